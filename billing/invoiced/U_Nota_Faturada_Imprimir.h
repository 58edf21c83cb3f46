#pragma once
// The print actions of the billed-invoice screen and of the billing screen's range
// printing: the exception of the configured print exports, the route an invoice print
// takes by the company's NF-e state, and the call of a configured export.
#include "platform/core/Exceptions.h"
#include "finance/boleto/U_MensagemNossoNumero.h"
#include "shell/editions/DespachoEdicoes.h"
#include <QtCore/QString>

class TDataSet;
class TF_Nota_Faturada;
class TRDprint;


// Calls the export named by the configuration column with the billed-invoice form;
// an export that cannot be called shows mensagem (error, OK) and returns false. Any
// other exception of the edition passes on.
bool ChamaEdicaoConfigurada(const QString& colunaConfiguracao, const QString& mensagem, TF_Nota_Faturada*& tela);

// The dot-matrix boletos' statement: one row per open collection title of the invoices
// the caller adds ("and nota_saida.sequencial_nota_saida in ..." and the ordering), with
// the first boleto number echoed; parameters numero_primeiro_boleto, banco (0: every
// bank) and data_base.
QString SqlImpressaoBoletoMatricial();

// The laser boletos of a load list's invoices: one row per open collection title with
// its account (the title's own, else the bank's default), correspondent account, payer
// and payee, wrapped so that the caller adds " WHERE t.sequencial_nota_saida in ..." and
// the ordering; parameters BANCO (0: every bank), DATA_BASE and OPCAO_VALOR.
QString SqlBoletoLaserNotas();

