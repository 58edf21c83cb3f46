#pragma once
// The laser boletos of the billing screen's range: the laser statements on the screen's
// queries and the run over the range's titles, each filled by PreencheBoletoLaser.
#include "billing/common/U_BoletoLaserTitulo.h"

class TF_Faturamento;
class TF_Faturamento_Impressao_Parametros;
// The laser statements and the look-ups of the filling, on the screen's queries.
void MontaConsultasBoletoLaser(TF_Faturamento& tela);
// The laser boletos of the invoices under key 1 for the dialog's bank and base date.
void ImprimeBoletosLaser(TF_Faturamento& tela, TF_Faturamento_Impressao_Parametros& p);
