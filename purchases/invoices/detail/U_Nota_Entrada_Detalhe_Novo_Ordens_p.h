#pragma once
// The statements of the detail window's purchase, cattle and supply orders
// (U_Nota_Entrada_Detalhe_Novo_Ordens.cpp), for the tests that prepare them on the stand-in.
#include <QtCore/QString>

namespace NotaEntradaDetalheSQL {
QString ItensDaNota();
QString PermiteVariasOrdens();
QString OrdemJaEntregue();
QString OrdemDoFornecedor();
QString OrdensCompraGado();
QString OrdensAbastecimentoLivres();
QString AtribuiOrdemAbastecimento();
QString LiberaOrdemAbastecimento();
} // namespace NotaEntradaDetalheSQL
