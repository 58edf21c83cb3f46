#pragma once
// The delivery receipts both e-document screens print for their selected invoices: which
// invoices may have one, the prompt that picks the papers, and the parts of the receipt
// that read the same on both (each screen lays out the rest of its own report).
#include "edoc/common/U_eDoc_Impressao_Comprovantes.h"
#include "platform/core/Variant.h"
#include "platform/ui/Forms.h"
#include "shell/routines/U_NORVA_BD.h"
#include <QtCore/QList>
#include <QtCore/QString>
#include <functional>
#include <memory>

class TQuery;
class TRpBand;
class TRpGroupBand;
class TRpLabel;
class TppReport;

// The item lines of one receipt.
constexpr int kLinhasComprovanteEntrega = 13;

// The statements both screens run for the receipts.
extern const char* const kSqlSemValidadeFiscalComprovante;
extern const char* const kSqlComprovanteTitulos;

// GERA_DOC_SEM_VALIDADE_FISCAL of the order category of the outgoing invoice; 0 without one.
short GeraDocumentoSemValidadeFiscal(double idNotaFiscal);

// The invoices of the selection that may have a receipt in `mantidos`: an invoice neither
// authorised nor cancelled, in normal emission, whose category makes no document without
// fiscal validity is left out, and the ones left out are named in a warning. False when
// nothing is left to print; when some were left out, key 1 holds only the others.
bool SeparaComprovantesImprimiveis(TQuery& selecao, const std::function<short(double)>& semValidade, QList<Variant>& mantidos);

// A receipt report's page margins and title, printed without the print dialog.
void PreparaRelatorioComprovante(TppReport& r, const QString& titulo);

// The stub list's bands: the title "Relação de Canhotos", the group by load list with its
// caption "Romaneio:" (`romaneio`, for the caller's value) and the framed stub of
// `altura` with its captions, returned for the invoice's values.
TRpBand* BandasRelacaoCanhotos(TppReport& r, double altura, TRpGroupBand*& romaneio);

// The receivable titles of the receipt's invoice, "number dd/mm/yyyy R$ value" joined by
// "; ", in `rotulo` when it prints.
void PreencheVencimentosComprovante(TRpLabel* rotulo, TQuery* titulos);

// The receipts of a screen's selection: the printable invoices are kept, key 13 emptied,
// and the prompt's choices printed by the screen's own reports.
template <class TTela>
void ImprimeComprovantesSelecao(TTela& t, TQuery& selecao)
{
    QList<Variant> mantidos;
    if (!SeparaComprovantesImprimiveis(selecao, [&t](double id) { return t.geraDocumentoSemValidadeFiscal(id); }, mantidos)) return;
    t.vComprovantesSelecionados = mantidos;
    LimpaClausulaIn(13);
    auto prompt = std::make_unique<TF_eDoc_Impressao_Comprovantes>(&t);
    if (prompt->ShowModal() != mrOk) return;
    if (prompt->cbxComprovanteEntrega->Checked()) t.imprimeComprovante(kLinhasComprovanteEntrega, prompt->vVisualiza);
    if (prompt->cbxRelacaoCanhotos->Checked()) t.imprimeRelacaoCanhotos(prompt->vVisualiza);
}
