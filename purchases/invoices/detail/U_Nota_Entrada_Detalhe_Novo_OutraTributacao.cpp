// The taxes tab's other taxes and withholdings: the list of the invoice's taxed rows outside the
// ICMS/IPI/PIS/COFINS/ISS grid, its add, modify and delete through the "Detalhes Imposto"
// dialog, the checks a line passes before it is stored (type of the country and category, the
// withholding's retention code, a base not above the invoice), and the regeneration of the
// invoice's tax rows after it is stored.
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_p.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_SubDialogos_p.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace nesd = NotaEntradaSubDialogos;

namespace NotaEntradaOutraTributacaoSQL {

// An entry tax of the company's country allowed for the invoice's category; in Brazil the
// ICMS, IPI, PIS, COFINS and ICMS-ST rows are the tax grid's, and so is the ISS of an
// invoice that is not a freight.
QString TipoImpostoPermitido()
{
    // An empty PERMITIR_TODAS_CATEGORIAS counts as open to all categories; with 0 the invoice's
    // category must be listed for the tax. The excluded types apply to country 55 alone: type 11
    // passes there with :frete 1 and is refused with 0, while type 8 is refused either way. A null
    // :frete would satisfy neither branch, so the caller passes a number. A null country matches
    // no row, which refuses the line.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ T.CODIGO_TIPO_IMPOSTO\n"
        "  FROM NORVA_FIS.PAIS PA, NORVA_FIS.PAIS_TIPO_IMPOSTO PT, NORVA_FIS.TIPO_IMPOSTO T\n"
        " WHERE PT.ID_PAIS = PA.ID_PAIS\n"
        "   AND T.CODIGO_TIPO_IMPOSTO = PT.CODIGO_TIPO_IMPOSTO\n"
        "   AND PA.CODIGO_PAIS = :codigo_pais\n"
        "   AND T.ENTRADA = 1\n"
        "   AND T.CODIGO_TIPO_IMPOSTO = :codigo_tipo_imposto\n"
        "   AND (NVL(T.PERMITIR_TODAS_CATEGORIAS, 1) = 1\n"
        "        OR (NVL(T.PERMITIR_TODAS_CATEGORIAS, 1) = 0\n"
        "            AND EXISTS (SELECT 1 FROM NORVA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA TC\n"
        "                         WHERE TC.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO\n"
        "                           AND TC.SEQUENCIAL_CATEGORIA_ENTRADA = :sequencial_categoria_entrada)))\n"
        "   AND (NVL(:codigo_pais, 0) <> 55\n"
        "        OR (:frete <> 0 AND T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4, 8))\n"
        "        OR (:frete = 0 AND T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4, 8, 11)))");
}

QString RetencaoTipoImposto()
{
    // Empty flags come back as 0, so a tax with nothing set is neither a withholding nor free of
    // the limit on its base.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ NVL(RETENCAO_FONTE, 0) RETENCAO_FONTE, NVL(BASE_CALCULO_CUMULATIVA, 0) BASE_CALCULO_CUMULATIVA\n"
        "  FROM NORVA_FIS.TIPO_IMPOSTO\n"
        " WHERE CODIGO_TIPO_IMPOSTO = :codigo_tipo_imposto");
}

QString RetencaoPermitida()
{
    // A code may belong to several retention kinds allowed for the tax. The caller takes the first
    // row, so the sort makes the choice stable: with kinds 3 and 7 under one code, 3 is stored.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ TRI.ID_TIPO_RETENCAO_IRRF\n"
        "  FROM NORVA_FIS.TIPO_IMPOSTO_RET_PERMITIDO TIRP, NORVA_FIS.TIPO_RETENCAO_IRRF TRI\n"
        " WHERE TRI.ID_TIPO_RETENCAO_IRRF = TIRP.ID_TIPO_RETENCAO_IRRF\n"
        "   AND TRI.CODIGO_RETENCAO = :codigo_retencao\n"
        "   AND TIRP.CODIGO_TIPO_IMPOSTO = :codigo_tipo_imposto\n"
        " ORDER BY TRI.ID_TIPO_RETENCAO_IRRF");
}

} // namespace NotaEntradaOutraTributacaoSQL

namespace {
namespace otsql = NotaEntradaOutraTributacaoSQL;

// Gives Recusa the dialog control that goes with a refusal. The member pointer lets the caller
// name the control without touching the dialog, which may not have been created; the result is
// then null. The template accepts any control class that converts to TWinControl.
template <class C>
TWinControl* NoDialogo(C* TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::*controle)
{
    return F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo ? (*F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo).*controle : nullptr;
}
} // namespace

// Has to run before the list is first opened, since the number masks are set in its AfterOpen and
// the buttons' state in its AfterScroll.
void TF_Nota_Entrada_Detalhe_Novo::LigaOutraTributacao()
{
    DS_Outra_Tributacao.Name(QStringLiteral("DS_Outra_Tributacao"));
    DS_Outra_Tributacao.DataSet(&Q_Outra_Tributacao);
    view_OutrosImpostos->DataSource(&DS_Outra_Tributacao);
    Q_Outra_Tributacao.BeforePost = [this](TDataSet* d) { Q_Outra_TributacaoBeforePost(d); };
    Q_Outra_Tributacao.AfterPost = [this](TDataSet* d) { Q_Outra_TributacaoAfterPost(d); };
    Q_Outra_Tributacao.AfterScroll = [this](TDataSet* d) { Q_Outra_TributacaoAfterScroll(d); };
    Q_Outra_Tributacao.AfterOpen = [this](TDataSet* d) { Q_Outra_TributacaoAfterOpen(d); };
    b_add_tributacao->OnClick = [this](TObject* s) { b_add_tributacaoClick(s); };
    b_modifica_tributacao->OnClick = [this](TObject* s) { b_modifica_tributacaoClick(s); };
    b_del_tributacao->OnClick = [this](TObject* s) { b_del_tributacaoClick(s); };
    Adiciona5->OnClick = [this](TObject* s) { Adiciona5Click(s); };
    Modifica5->OnClick = [this](TObject* s) { Modifica5Click(s); };
    Exclui5->OnClick = [this](TObject* s) { Exclui5Click(s); };
    view_OutrosImpostos->OnDblClick = [this](TObject* s) { view_OutrosImpostosDblClick(s); };
}

// ---- the commands -----------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::b_add_tributacaoClick(TObject*)
{
    if (!b_add_tributacao->Enabled()) return;
    // The line belongs to a stored invoice.
    if (!Editando()) MainTable->Edit();
    // The record is put in edit before the save and again after it, as the save may end the edit.
    // A save that throws stops here, and no line is added to an invoice that was not stored.
    Grava();
    if (!Editando()) MainTable->Edit();
    if (!Q_Outra_Tributacao.Active()) AbreOutraTributacao();
    F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo->NovoRegistro(Q_Outra_Tributacao);
    // Storing a line regenerates the invoice's tax rows in Q_Outra_TributacaoAfterPost, so the
    // grids are read again once the dialog returns.
    AtualizaGradesTributacao();
}

void TF_Nota_Entrada_Detalhe_Novo::b_modifica_tributacaoClick(TObject*)
{
    if (!b_modifica_tributacao->Enabled() || !Q_Outra_Tributacao.Active() || Q_Outra_Tributacao.IsEmpty()) return;
    // ImportandoNota is cleared before the dialog opens and is not restored afterwards.
    ImportandoNota = false;
    F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo->AlteraRegistro(Q_Outra_Tributacao);
    AtualizaGradesTributacao();
}

void TF_Nota_Entrada_Detalhe_Novo::b_del_tributacaoClick(TObject*)
{
    if (!b_del_tributacao->Enabled() || !Q_Outra_Tributacao.Active() || Q_Outra_Tributacao.IsEmpty()) return;
    F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo->ExcluiRegistro(Q_Outra_Tributacao);
}

// The menu items click the buttons, so they pass through the same Enabled and empty-list tests as
// the buttons do.
void TF_Nota_Entrada_Detalhe_Novo::Adiciona5Click(TObject*) { b_add_tributacao->Click(); }
void TF_Nota_Entrada_Detalhe_Novo::Modifica5Click(TObject*) { b_modifica_tributacao->Click(); }
void TF_Nota_Entrada_Detalhe_Novo::Exclui5Click(TObject*) { b_del_tributacao->Click(); }

void TF_Nota_Entrada_Detalhe_Novo::view_OutrosImpostosDblClick(TObject*)
{
    // The button is disabled on rows whose ORIGEM is A, so a double click on one of those does
    // nothing.
    if (b_modifica_tributacao->Enabled()) b_modifica_tributacao->Click();
}

// ---- the list's events ------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoBeforePost(TDataSet*)
{
    // Each refusal has to leave by exception, which cancels the post. The checks also adjust the
    // row on the way: DESTACADO may be zeroed and ID_TIPO_RETENCAO_IRRF is set or cleared, so the
    // stored line can differ from what was typed.
    TQuery& t = Q_Outra_Tributacao;
    auto c = [&t](const char* n) -> TField& { return t.FieldByName(QLatin1String(n)); };
    // The country is the one the list was opened with. If the query has no such parameter, a null
    // goes into the check and the tax type is refused.
    const TParam* pais = t.Params.FindParam(QStringLiteral("codigo_pais"));
    // The tax kind must be allowed.
    auto tipo = Consulta(otsql::TipoImpostoPermitido(), {{"codigo_pais", pais ? pais->Value() : Variant(Null)},
                                                       {"codigo_tipo_imposto", c("CODIGO_TIPO_IMPOSTO").Value()},
                                                       {"sequencial_categoria_entrada", Campo("SEQUENCIAL_CATEGORIA_ENTRADA").Value()},
                                                       {"frete", Variant(nesd::Numero(Campo("EH_FRETE").Value()))}});
    if (tipo->IsEmpty()) Recusa(QStringLiteral("Tipo imposto inválido !"), mtError, NoDialogo(&TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit4));
    // A withholding is never shown on the document.
    auto retencao = Consulta(otsql::RetencaoTipoImposto(), {{"codigo_tipo_imposto", c("CODIGO_TIPO_IMPOSTO").Value()}});
    // Read here with the withholding flag but used in the last check, where it lifts the limit on
    // the base.
    const bool cumulativa = nesd::NumeroCampo(retencao.get(), "BASE_CALCULO_CUMULATIVA") != 0;
    if (nesd::NumeroCampo(retencao.get(), "RETENCAO_FONTE") == 1) c("DESTACADO").AsFloat(0);
    // A retention code where the panel asks for one.
    const bool painel = F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo && F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo->PanelCodigoRetencao->Visible();
    // The code is required only while the dialog exists and shows its retention panel. A line
    // posted without them may leave it blank, and a code that is present is checked in either
    // case.
    if (painel && c("CODIGO_RETENCAO").AsString().trimmed().isEmpty())
        Recusa(QStringLiteral("Atenção! É obrigatório informar o Código de Retenção. Por favor verifique."), mtWarning,
               NoDialogo(&TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit5));
    // The code's IRRF retention kind.
    if (c("CODIGO_RETENCAO").AsString().trimmed().isEmpty()) {
        // Clearing the kind keeps a line whose code was erased from holding on to the kind of the
        // earlier code.
        c("ID_TIPO_RETENCAO_IRRF").Clear();
    } else {
        auto permitida = Consulta(otsql::RetencaoPermitida(), {{"codigo_retencao", c("CODIGO_RETENCAO").Value()},
                                                             {"codigo_tipo_imposto", c("CODIGO_TIPO_IMPOSTO").Value()}});
        if (permitida->IsEmpty())
            Recusa(QStringLiteral("Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro de Tipo Imposto!"), mtWarning,
                   NoDialogo(&TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit5));
        c("ID_TIPO_RETENCAO_IRRF").Value(permitida->FieldByName(QStringLiteral("ID_TIPO_RETENCAO_IRRF")).Value());
    }
    // Only a cumulative base may pass the invoice's total.
    if (!cumulativa) {
        // Both sides are rounded to two places before they are compared, so fractions of a cent do
        // not refuse a line. Against a total of 1000.00, a base of 1000.004 becomes 1000.00 and
        // passes, and 1000.01 is refused. An equal base is accepted.
        const double base = ArredondaCasas(2, nesd::Numero(c("BASE_CALCULO").Value()));
        const double total = ArredondaCasas(2, nesd::Numero(Campo("VALOR_TOTAL").Value()));
        if (base > total)
            Recusa(QStringLiteral("ATENÇÃO: a base de cálculo informada (") + FormatFloat(QStringLiteral("#.00########"), base) +
                       QStringLiteral(") está maior que o total da nota (") + FormatFloat(QStringLiteral("#.00########"), total) + QStringLiteral(")"),
                   mtWarning, NoDialogo(&TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit1));
    }
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoAfterPost(TDataSet*)
{
    // The entry date stays locked once the cost system took over from that date.
    const Variant dataCusto = LeConfiguracao(QStringLiteral("Data_Sistema_Custo_NE"));
    const TField& entrada = Campo("DATA_ENTRADA");
    // The date is locked only if the configured date is strictly later than the entry date. Equal
    // dates leave it open, and so does either one being empty.
    DBDateEdit1->Enabled(!(!dataCusto.IsNullOrEmpty() && !entrada.IsNull() && dataCusto.ToDateTime() > entrada.AsDateTime()));
    // The items' taxes generated again.
    ExecutaTransacao(NotaEntradaDetalheSQL::GeraTributacaoItem(), {{"sequencial_nota", Chave()}});
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoAfterScroll(TDataSet*)
{
    // An empty ORIGEM counts as manual. On an empty list the modify button may therefore be
    // enabled, and its handler makes its own test for a row.
    const bool manual = Q_Outra_Tributacao.FieldByName(QStringLiteral("ORIGEM")).AsString() != QLatin1String("A");
    const QString situacao = Situacao();
    b_modifica_tributacao->Enabled(manual);
    // Situations C and F block deletion but not modification: a manual row can still be opened
    // there, while an A row allows neither.
    b_del_tributacao->Enabled(manual && situacao != QLatin1String("C") && situacao != QLatin1String("F"));
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoAfterOpen(TDataSet*)
{
    // FindField returns null for a column the query lacks, and that column is then skipped. The
    // edit mask is emptied so that no input template restricts typing in these numbers.
    for (const char* n : {"BASE_CALCULO", "IMPOSTO_CREDITADO"})
        if (TField* f = Q_Outra_Tributacao.FindField(QLatin1String(n))) {
            f->DisplayFormat(QStringLiteral("##,###,##0.00"));
            f->EditMask(QString());
        }
    if (TField* f = Q_Outra_Tributacao.FindField(QStringLiteral("ALIQUOTA"))) {
        // Rates keep four decimals where amounts show two: 1.65 appears as 1.6500.
        f->DisplayFormat(QStringLiteral("##,###,##0.0000"));
        f->EditMask(QString());
    }
}
