#pragma once
// The statements of the purchase-invoice detail window's Conferência tab: its divergences, the
// reception check and the clearing of the warnings; every value is a bound parameter.
#include <QtCore/QString>

namespace NotaEntradaConferenciaSQL {
QString Compra();                      // Q_Compra (parameters SEQUENCIAL_NOTA_ENTRADA, console)
QString DivergenciaCompra();           // Q_DivergenciaCompra
QString ItensOcorencias();             // Q_ItensOcorencias
QString DivergenciaRecepcaoFisica();   // Q_DivergenciaRecepcaoFisica (P_SEQUENCIAL_NOTA_ENTRADA)
QString DivergenciaRecepcaoFisicaDet(); // Q_DivergenciaRecepcaoFisicaDet (p_sequencial_nota)
QString Divergencias();                // Q_Divergencias
QString PermissaoBaixarDivergencias(); // Q_PermissaoBaixarDivergencias (CODIGO_EMPRESA, USUARIO)
QString PermiteBaixarDivergencia();
QString DivergenciasDoTipo();
QString UsuarioDataServidor();
QString InsereWorkflow();
} // namespace NotaEntradaConferenciaSQL
