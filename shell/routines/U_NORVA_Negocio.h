#pragma once
// Business questions that screens of several areas ask the same way: order category,
// CT-e right, weighing of a load list, SEFAZ registration query, entity state, region
// of a customer's state, outside-API configuration, due-date release and the
// receivable-title number. Each runs its own statement on "Data_Base".
#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"
#include <QtCore/QString>

class TQuery;

// A key of 0 passes without a query; an unknown or deactivated category is refused
// with its message (shown here) and false.
bool VerificaCategoriaPedido(double categoria);
// Returns when the user may manifest a CT-e; otherwise shows the warning and aborts
// the caller's operation silently.
void VerificaPermissaoCTe();
// The reasons, one per line, why the weighing cannot be attached to the load list;
// empty when it can.
void ValidaPesagemRomaneio(QString& mensagem, double pesagem, double romaneio);
// Whether the SEFAZ registration query applies to `processo` ("ENTIDADE", "PEDIDO",
// "ROMANEIO", "EXPEDICAO", "FATSAIDA", "OCORIGINACAO", "FATORIGINACAO") for the company
// (null or 0: the session's company) and the entity.
bool ConsultaSefazHabilitada(const QString& processo, const Variant& empresa, double entidade);
// False only for an entity marked to skip the query.
bool ConsultaSefazEntidade(double entidade);
int EntidadeAtiva(double entidade); // 0 when there is no such entity
QString RegiaoUFCliente(double cliente);
bool IntegracaoAPIConfigurada(const QString& nomeApi, const QString& nomeRecurso);
int VerificaLiberacaoVencimento(const QString& numeroTitulo, const QString& usuarioLiberado, double empresa,
                                double fornecedor, TDateTime vencimento);
QString FormataNumeroTituloReceber(const QString& numeroTitulo, const QString& separador, const QString& formato,
                                   double empresa, int parcela);

// The amount rounded to a whole number: ten-thousandths of 5000 or more round up,
// the rest is cut toward zero (so -2.5 gives -2).
Currency ArredondaInteiro(Currency valor);

// The retained ICMS-ST control of an outgoing invoice whose billing is undone: the units of
// the purchase items it used go back to the control rows of the other outgoing invoices
// of the same item (the item's quantity less what those still use, on the first of their
// rows), then its own rows are deleted. Each runs in the caller's transaction when one is
// open, else in its own.
void DevolveSaldoIcmsStRetido(const QString& sequencialNotaSaida);
void ExcluiControleIcmsStRetido(const QString& sequencialNotaSaida);

// Whether the invoice's order has items in a devolution occurrence (such an invoice is not
// cancelled).
bool NotaPossuiOcorrenciaDevolucao(double idNotaFiscal);
// What an e-document screen adds to the NF-e cancellation's selection check.
struct TRestricoesCancelamentoNFe {
    bool recusaScan = true;         // an invoice sent in SCAN refuses the screen's mode
    bool sigSifFechado = false;     // the cattle order's slaughter date is closed in the SIGSIF tally
    bool guiaRecolhimento = false;  // the settlement's entry invoices have ICMS collection guides
};
// The selection check before an NF-e cancellation (columns id_nota_fiscal,
// numero_documento, situacao, forma_emissao): an invoice with a devolution occurrence is
// announced and left out; then, each a warning and a silent abort, invoices not
// authorised (their numbers joined by ","), nothing left, a SCAN invoice, the closed
// SIGSIF tally, the collection guides.
void VerificaSelecaoCancelamentoNFe(TQuery& selecao, const TRestricoesCancelamentoNFe& restricoes);
