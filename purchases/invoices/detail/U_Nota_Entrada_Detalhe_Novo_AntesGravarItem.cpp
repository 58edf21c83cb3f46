// The gate of the invoice's items: every post of Q_Item_Entrada, from the item window, the items
// grid, the XML import or the re-costing walk, checks the item against the invoice, its category,
// the fiscal tables and the stock tables and completes its derived columns. A refusal shows its
// message and aborts the post, so the item stays in edit as the user typed it; while the
// shipper-platform batch import drives the window the marked checks raise the batch's error
// instead, so that the batch stops on the first inconsistent document.
#include "platform/core/Exceptions.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/detail/RegrasNotaEntrada.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchases/items/NotaEntradaValidacaoTributos.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Tela.h"
#include "shell/routines/U_NORVA_Tributos.h"

namespace NotaEntradaAntesGravarItemSQL {

QString Categoria()
{
    // The whole row is read, although ConfereRateioCategoria looks only at
    // objeto_custo_item_nota_entrada. It fetches that column by name through NumeroPortao, so a
    // renamed column would read as 0 and the category would stop asking for the split without any
    // error.
    return QStringLiteral(
        "select /*PRG #1754*/ * from norva_mat.categoria_nota_entrada\n"
        "where sequencial_categoria_entrada = :sequencial_categoria_entrada");
}

QString CategoriaImportacao()
{
    // A null flag comes back as 0, so a category that never had it filled in counts as not
    // importing.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ nvl(importacao,0) importacao "
        "  FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA "
        " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA ");
}

// The return reason of the bulletin line of the item's material: whether it is a weight loss.
QString QuebraPesoBoletim()
{
    // The joins are all inner ones: the row exists only if the invoice has a bulletin, the
    // bulletin has an item whose product carries this material, and the bulletin's return reason
    // exists. ConfereBoletimOcorrencia reads an empty result as a material outside the bulletin,
    // so an added join or filter here also adds refusals. The caller uses just the first row.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ M.QUEBRA_PESO \n"
        "  FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM I, NORVA_VEN.BOLETIM_OCORRENCIA_DEV B,\n"
        "       NORVA_VEN.PRODUTO P, NORVA_VEN.MOTIVO_DEVOLUCAO_VENDA M\n"
        " WHERE M.CODIGO_MOTIVO_DEVOLUCAO_VENDA = B.CODIGO_MOTIVO_DEVOLUCAO_VENDA\n"
        "   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
        "   AND B.ID_BOLETIM_OCORRENCIA_DEV = I.ID_BOLETIM_OCORRENCIA_DEV\n"
        "   AND P.CODIGO_MATERIAL = :CODIGO_MATERIAL\n"
        "   AND B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA");
}

QString SituacaoTributaria()
{
    // Answers two questions for ConfereSituacaoIcms: whether the code exists at all, by the row
    // being there, and which reduction type it has, by CODIGO_TIPO_REDUCAO.
    return QStringLiteral(
        "SELECT * "
        "  FROM NORVA_FIS.Situacao_Tributaria "
        " WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO_SITUACAO_TRIBUTARIA");
}

QString QuantidadeConvertida()
{
    // The conversion is the database package's own, and it is given the material, the quantity and
    // the unit it was entered in. BeforePostItemEntrada accepts only a positive result.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ NORVA_MAT.PKG_CONTA_CORRENTE_ESTOQUE.QUANTIDADE_CONVERTIDA(:MATERIAL,:QUANTIDADE,:UNIDADE) QTDE FROM DUAL");
}

QString RessarcimentoSt()
{
    return QStringLiteral(
        "select ressarcimento_st from norva_mat.categoria_nota_entrada "
        " where sequencial_categoria_entrada = :sequencial_categoria_entrada");
}

QString SubstituicaoTributaria()
{
    // A null or unknown situation matches no row, and the caller then treats the item as one
    // without tax substitution.
    return QStringLiteral(
        " select st.substituicao_tributaria "
        "   from norva_fis.situacao_tributaria st "
        " where st.codigo_situacao_tributaria = :situacao_icms ");
}

QString ModeloBem()
{
    return QStringLiteral(
        "SELECT ID_MODELO_BEM FROM NORVA_FIS.MODELO_BEM WHERE CODIGO_MODELO_BEM = :CODIGO_MODELO_BEM AND ID_MARCA_BEM = :ID_MARCA_BEM");
}

} // namespace NotaEntradaAntesGravarItemSQL

namespace {
using Janela = TF_Nota_Entrada_Detalhe_Item_Novo;

// Kept as UTF-8 bytes because of its accented letters, so each use goes through QString::fromUtf8.
// It serves both as the text of the exception that stops the batch and as the line written to the
// batch's log.
const char* const kInconsistenciaMultiCte = "Multi CTe importado com inconsistências.";

double NumeroPortao(const TDataSet& q, const char* coluna)
{
    // A closed dataset or a column that the query does not bring reads as 0 and raises nothing.
    // Tests such as \"== 1\" are then simply not met, while tests such as \"<= 0\" are, so a
    // check's direction decides whether a missing column lets the item through or refuses it.
    const TField* f = q.Active() ? q.FindField(QLatin1String(coluna)) : nullptr;
    return f ? NumeroOuZero(f->Value()) : 0;
}
bool Nulo(const TDataSet& q, const char* coluna)
{
    // An absent column counts as null, so a required column dropped from the item's query makes
    // the check refuse. The number 0 is not null here, since its text is \"0\".
    const TField* f = q.FindField(QLatin1String(coluna));
    return !f || f->IsNull() || f->AsString().isEmpty();
}

// The refusal of a marked check: unattended it raises the batch's error, otherwise its message.
void AvisaRecusa(const QString& texto, TMsgDlgType tipo, bool levantaSemUsuario = true)
{
    // The exception leaves the calling step at once, so during the batch neither the focus change
    // nor the Abort after the call is reached. With levantaSemUsuario false the message is shown
    // in the batch too. In both attended and such unmarked cases this function returns normally,
    // so the caller must still call Abort itself or the item would be posted.
    if (levantaSemUsuario && ImportandoMultiCte) throw Exception(QString::fromUtf8(kInconsistenciaMultiCte));
    MessageDlg(texto, tipo, mbOK, 0);
}

// The offending field brought into view while the item window is on screen.
void Foca(TWinControl* controle)
{
    const Janela* janela = F_Nota_Entrada_Detalhe_Item_Novo;
    // A null, hidden or disabled control is passed over, so callers can hand in the result of a
    // lookup without testing it. The focus is a convenience here and the refusal does not depend
    // on it.
    if (controle && janela && janela->NaTela && controle->Visible() && controle->Enabled()) FocaControle(*controle);
}

// A control of the item window by its name, else the window's control of the same column. Where
// the window has neither, the check reads the column through a control of that name kept out of
// sight on its tab, until the tab carries one of its own.
template <class T> T* ControleDaJanela(Janela& janela, const char* nome, const char* campo, TWinControl* aba, T* mesmaColuna = nullptr)
{
    // The order matters: a control of that exact name wins, then the one showing the same column,
    // and only with neither is one created. The new control is given the searched name, so the
    // next post finds it here instead of creating another.
    if (T* c = janela.Find<T>(QLatin1String(nome))) return c;
    if (mesmaColuna) return mesmaColuna;
    // The item window is the owner, so the control is freed together with it and callers must not
    // delete the pointer.
    auto* c = new T(&janela);
    c->Name(QLatin1String(nome));
    c->Parent(aba);
    c->Visible(false);
    c->DataSource(&janela.DS_Item_Entrada);
    c->DataField(QLatin1String(campo));
    return c;
}

// An edit the window has under its own name, else the one that shows the same column.
TWinControl* EditDaJanela(Janela& janela, const char* nome, TWinControl* alternativa)
{
    // Unlike ControleDaJanela this creates nothing and may return null, which Foca accepts.
    if (TWinControl* c = janela.Find<TWinControl>(QLatin1String(nome))) return c;
    return alternativa;
}
} // namespace

// The gate's steps, in their order, over what they share: the item, the item window when it
// edits this item, and the item's CFOP as the gate found it.
struct PortaoItemEntrada {
    using Tela = TF_Nota_Entrada_Detalhe_Novo;
    // Lives for a single post. The window pointer can be set while naJanela is false, when the
    // window is bound to another dataset, so steps test naJanela before they touch the window and
    // not the pointer alone. The cfop is a copy taken before the first step, and it does not
    // follow a later change of the column.
    struct TPortaoItem {
        TQuery& item;
        TF_Nota_Entrada_Detalhe_Item_Novo* janela;
        bool naJanela;
        double cfop;
    };
    // The steps share one signature so that the handler can keep them in an array of function
    // pointers. A new step needs its declaration here and also an entry in that array, or it is
    // never run.
    static void ConfereQuantidadeEstoque(Tela& t, TPortaoItem& g);
    static void ConfereTributosCfop(Tela& t, TPortaoItem& g);
    static void ConfereParcelasCiap(Tela& t, TPortaoItem& g);
    static void ConfereUfDesembaraco(Tela& t, TPortaoItem& g);
    static void RecalculaItemNaJanela(Tela& t, TPortaoItem& g);
    static void ConfereRateioCategoria(Tela& t, TPortaoItem& g);
    static void CompletaAgregado(Tela& t, TPortaoItem& g);
    static void ConfereImportacao(Tela& t, TPortaoItem& g);
    static void ConfereCustoUnitario(Tela& t, TPortaoItem& g);
    static void CompletaColunasDerivadas(Tela& t, TPortaoItem& g);
    static void ConfereBoletimOcorrencia(Tela& t, TPortaoItem& g);
    static void ConfereCiap(Tela& t, TPortaoItem& g);
    static void ConfereObservacaoLivros(Tela& t, TPortaoItem& g);
    static void ConfereQuantidadeCaixa(Tela& t, TPortaoItem& g);
    static void CompletaAlmoxarifado(Tela& t, TPortaoItem& g);
    static void ConfereIntermediador(Tela& t, TPortaoItem& g);
    static void ConfereNotaRemessa(Tela& t, TPortaoItem& g);
    static void CompletaOperacaoDief(Tela& t, TPortaoItem& g);
    static void ConfereSituacaoIcms(Tela& t, TPortaoItem& g);
    static void ConfereAliquotaInterna(Tela& t, TPortaoItem& g);
    static void GravaBensDoItem(Tela& t, TPortaoItem& g);
};

void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaBeforePost(TDataSet*)
{
    // As the dataset's BeforePost handler this runs while the row is still in its edit buffer, and
    // an exception from any step prevents the post. Columns that earlier steps already filled keep
    // their new values in the buffer, so a second post after a correction starts from those and
    // each step must stand being repeated.
    TQuery& item = Q_Item_Entrada;
    // campo raises an error when the column does not exist, while n reads such a column as 0. Use
    // campo to write or to tell null from zero, and n for a check where the two mean the same.
    auto campo = [&item](const char* c) -> TField& { return item.FieldByName(QLatin1String(c)); };
    auto n = [&item](const char* c) { return NumeroPortao(item, c); };
    auto texto = [&item](const char* c) { return TextoCampo(item, QLatin1String(c)); };
    Janela* janela = F_Nota_Entrada_Detalhe_Item_Novo;
    // The window's routines read the item through their MainTable, also when no user opened it.
    if (janela && !janela->MainTable) {
        // The binding is not undone afterwards. Once it is made, naJanela is true for this and
        // later posts, so the steps that depend on the window also run for items posted by the
        // import or the re-costing walk whenever the window object exists.
        janela->MainTable = &item;
        janela->DS_Item_Entrada.DataSet(&item);
    }
    // False when there is no window or when it works on another dataset; the steps then judge the
    // item by its columns alone.
    const bool naJanela = janela && janela->MainTable == &item;

    // An item without a use is one of consumption.
    if (texto("UTILIZACAO").isEmpty()) campo("UTILIZACAO").AsString(QStringLiteral("C"));
    // Ticking the row is only a selection, and a row without a material is not judged yet.
    if (const TField* marca = item.FindField(QStringLiteral("SELECIONADO"))) {
        // The mark is compared with its value when the edit began. Going from 0 to 1 differs, so
        // the post passes without any step; 1 that stayed 1 means the edit was about something
        // else and the steps run. With no value remembered, a mark that is not null counts as a
        // tick. A null mark goes on to the steps.
        if (!marca->IsNull() && (selecionadoAoEditar.IsNullOrEmpty() || NumeroOuZero(selecionadoAoEditar) != marca->AsFloat())) return;
    }
    // UTILIZACAO is filled in before these early returns, so rows that are not judged receive the
    // default as well.
    if (vSelecao || campo("CODIGO_MATERIAL").IsNull()) return;

    using Passos = PortaoItemEntrada;
    Passos::TPortaoItem portao{item, janela, naJanela, n("codigo_natureza_operacao")};
    using Passo = void (*)(Passos::Tela&, Passos::TPortaoItem&);
    // The order carries dependencies. RecalculaItemNaJanela must precede ConfereCustoUnitario,
    // which judges the unit cost; ConfereBoletimOcorrencia sets the weight-loss flag that
    // ConfereQuantidadeCaixa reads; CompletaColunasDerivadas may zero the ST value that
    // CompletaOperacaoDief adds up; and GravaBensDoItem stays last because it acts on the assets.
    static constexpr Passo passos[] = {
        &Passos::ConfereQuantidadeEstoque,
        &Passos::ConfereTributosCfop,
        &Passos::ConfereParcelasCiap,
        &Passos::ConfereUfDesembaraco,
        &Passos::RecalculaItemNaJanela,
        &Passos::ConfereRateioCategoria,
        &Passos::CompletaAgregado,
        &Passos::ConfereImportacao,
        &Passos::ConfereCustoUnitario,
        &Passos::CompletaColunasDerivadas,
        &Passos::ConfereBoletimOcorrencia,
        &Passos::ConfereCiap,
        &Passos::ConfereObservacaoLivros,
        &Passos::ConfereQuantidadeCaixa,
        &Passos::CompletaAlmoxarifado,
        &Passos::ConfereIntermediador,
        &Passos::ConfereNotaRemessa,
        &Passos::CompletaOperacaoDief,
        &Passos::ConfereSituacaoIcms,
        &Passos::ConfereAliquotaInterna,
        &Passos::GravaBensDoItem,
    };
    // The steps return nothing, so the only way for one to stop the rest is an exception, be it
    // from Abort or from the batch.
    for (Passo passo : passos) passo(*this, portao);
}

// The stock quantity of an item that moves stock, an order or a contract.
void PortaoItemEntrada::ConfereQuantidadeEstoque(TF_Nota_Entrada_Detalhe_Novo& t, TPortaoItem& g)
{
    TQuery& item = g.item;
    auto n = [&item](const char* c) { return NumeroPortao(item, c); };
    Janela* janela = g.janela;
    const bool naJanela = g.naJanela;
    // Any one of the three flags is enough to demand a quantity. The exemption for complement and
    // ICMS transfer categories is read from the window's Q_Categoria, so an item posted without
    // the window gets no exemption: quantity 0 on an item that moves stock is refused there even
    // under such a category. A closed Q_Categoria reads as 0 and exempts nothing either.
    if (n("QUANTIDADE_UND") <= 0 && (t.Estoque != 0 || t.obriga_ordem_compra != 0 || t.contrato_despesa != 0) &&
        (!naJanela || (NumeroPortao(janela->Q_Categoria, "NOTA_COMPLEMENTO") == 0 && NumeroPortao(janela->Q_Categoria, "NOTA_TRANSFERENCIA_ICMS") == 0))) {
        AvisaRecusa(QStringLiteral("Quantidade de estoque deve ser maior que ZERO!\rVerifique a quantidade de compra ou o fator de conversão(Cadastro do "
                              "Material) da unidade de medida informada!"),
               mtError);
        if (naJanela) Foca(janela->DBEdit13);
        Abort();
    }
}

// In Brazil: the entry CFOP, the deferred share, the credit base and kind and the three CSTs.
void PortaoItemEntrada::ConfereTributosCfop(TF_Nota_Entrada_Detalhe_Novo& t, TPortaoItem& g)
{
    TQuery& item = g.item;
    auto n = [&item](const char* c) { return NumeroPortao(item, c); };
    auto texto = [&item](const char* c) { return TextoCampo(item, QLatin1String(c)); };
    auto nota = [&t](const char* c) { return NumeroPortao(*t.MainTable, c); };
    Janela* janela = g.janela;
    const bool naJanela = g.naJanela;
    const double cfop = g.cfop;
    // For an invoice from any other country the whole block is skipped, including the three CST
    // checks. ConfereSituacaoIcms and ConfereAliquotaInterna further down do not look at the
    // country.
    if (nota("codigo_pais") == 55) {
        // The batch import skips the CFOP check altogether; the other checks of this block still
        // apply to it.
        if (!ImportandoMultiCte && !ValidaCfopEntrada(cfop)) Abort();
        const double diferido = n("ICMS_DIFERIDO");
        // Both ends are allowed: 0 and 100 pass, 100.5 and -1 are refused, and a null share reads
        // as 0 and passes.
        if (diferido > 100 || diferido < 0) {
            // The batch's error is raised here directly because this refusal uses a MessageBox
            // with its own title and does not go through AvisaRecusa.
            if (ImportandoMultiCte) throw Exception(QString::fromUtf8(kInconsistenciaMultiCte));
            MessageBox(diferido > 100 ? QStringLiteral("Atenção! O Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!")
                                      : QStringLiteral("Atenção! O Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!"),
                       QStringLiteral("Atenção"), MB_OK | MB_ICONERROR);
            Abort();
        }
        // Without the window these stay null, and the checks below are still called, with null in
        // place of each control.
        TDBText* DBText14 = nullptr;
        TDBText* DBText15 = nullptr;
        TDBEdit *DBEdit5 = nullptr, *DBEdit48 = nullptr, *DBEdit53 = nullptr, *DBEdit56 = nullptr, *DBEdit54 = nullptr, *DBEdit57 = nullptr;
        if (naJanela) {
            DBText14 = ControleDaJanela<TDBText>(*janela, "DBText14", "DESCRICAO_BASE_CREDITO", janela->TSPISCOFINS, janela->DBTextBaseCredito);
            DBText15 = ControleDaJanela<TDBText>(*janela, "DBText15", "DESCRICAO_TIPO_CREDITO", janela->TSPISCOFINS, janela->DBTextTipoCredito);
            // No control of the same column is offered for this one, nor for DBEdit53 and
            // DBEdit54, so if the window has none by that name a hidden one is created on the tab.
            DBEdit5 = ControleDaJanela<TDBEdit>(*janela, "DBEdit5", "IPI", janela->TSIPI);
            DBEdit48 = ControleDaJanela<TDBEdit>(*janela, "DBEdit48", "VALOR_IPI_NFE", janela->TSIPI, janela->Edt_ValorIpiNfe);
            DBEdit53 = ControleDaJanela<TDBEdit>(*janela, "DBEdit53", "ALIQUOTA_PERCENTUAL_PIS", janela->TSPISCOFINS);
            DBEdit56 = ControleDaJanela<TDBEdit>(*janela, "DBEdit56", "VALOR_PIS_NFE", janela->TSPISCOFINS, janela->Edt_ValorPisNfe);
            DBEdit54 = ControleDaJanela<TDBEdit>(*janela, "DBEdit54", "ALIQUOTA_PERCENTUAL_COFINS", janela->TSPISCOFINS);
            DBEdit57 = ControleDaJanela<TDBEdit>(*janela, "DBEdit57", "VALOR_COFINS_NFE", janela->TSPISCOFINS, janela->Edt_ValorCofinsNfe);
        }
        if (!ValidaBaseCreditoCfop(DBText14, cfop, n("codigo_base_credito"))) Abort();
        if (!ValidaTipoCreditoCfop(DBText15, cfop, n("codigo_tipo_credito"))) Abort();
        // Fifteen digits are asked for because the default of six would switch to an exponent: key
        // 1234567 would become \"1.23457e+06\" instead of \"1234567\", and the check would receive
        // a text that is no key.
        const QString categoria = QString::number(nota("SEQUENCIAL_CATEGORIA_ENTRADA"), 'g', 15);
        if (!ValidaSituacaoTributariaIcms(texto("CODIGO_SITUACAO_TRIBUTARIA"), true, naJanela ? janela->DBEdit4 : nullptr, t.NFE_transferenciaICMS,
                                          naJanela ? janela->DBEdit44 : nullptr, nullptr, categoria, 0))
            Abort();
        if (!ValidaSituacaoTributariaIpi(texto("SITUACAO_TRIBUTARIA_IPI"), true, DBEdit5, DBEdit48, nullptr)) Abort();
        // One situation is checked with the controls of both taxes, since BeforePostItemEntrada
        // later copies the PIS situation to COFINS. The value of SITUACAO_TRIBUTARIA_COFINS before
        // that copy plays no part.
        if (!ValidaSituacaoTributariaPisCofins(texto("SITUACAO_TRIBUTARIA_PIS"), true, DBEdit53, DBEdit56, DBEdit54, DBEdit57, nullptr, nullptr))
            Abort();
        if (!ValidaSituacaoPisCofinsPessoaFisica(texto("SITUACAO_TRIBUTARIA_PIS"), nota("codigo_fornecedor"))) Abort();
    }
}

// The instalments are checked here; the assets are written only once every check passed.
void PortaoItemEntrada::ConfereParcelasCiap(TF_Nota_Entrada_Detalhe_Novo& t, TPortaoItem& g)
{
    Janela* janela = g.janela;
    const bool naJanela = g.naJanela;
    // The sum is checked by the window's own routine, so an item posted without the window is not
    // checked for it.
    if (naJanela && !janela->validaSomaParcelaCIAPBem()) Abort();
}

// The clearance state of an import is never EX.
void PortaoItemEntrada::ConfereUfDesembaraco(TF_Nota_Entrada_Detalhe_Novo& t, TPortaoItem& g)
{
    TQuery& item = g.item;
    auto texto = [&item](const char* c) { return TextoCampo(item, QLatin1String(c)); };
    Janela* janela = g.janela;
    const bool naJanela = g.naJanela;
    // Only the exact text EX is refused; an empty state passes this step.
    if (texto("UF_DESEMBARACO") == QLatin1String("EX")) {
        AvisaRecusa(QStringLiteral("UF do desembaraço deve ser diferente de EX!"), mtWarning);
        if (naJanela) {
            // The tab is brought to the front first, because a control on a page that is not
            // showing cannot take the focus.
            janela->PageControl1->ActivePage(janela->TS_Importacao);
            Foca(janela->DBEdit66);
        }
        Abort();
    }
}

// The window's unit cost and taxes brought into line before the checks that read them.
void PortaoItemEntrada::RecalculaItemNaJanela(TF_Nota_Entrada_Detalhe_Novo& t, TPortaoItem& g)
{
    TQuery& item = g.item;
    auto texto = [&item](const char* c) { return TextoCampo(item, QLatin1String(c)); };
    Janela* janela = g.janela;
    const bool naJanela = g.naJanela;
    if (naJanela) {
        // This changes the item's buffer, not just the screen. An item posted without the window
        // is not recalculated, and ConfereCustoUnitario then judges the unit cost it arrived with.
        janela->Valor_Unitario();
        janela->verifica_situacao(texto("CODIGO_SITUACAO_TRIBUTARIA"), texto("SITUACAO_TRIBUTARIA_IPI"), texto("SITUACAO_TRIBUTARIA_PIS"), false, false,
                                  false, false, false, false, false, false, false, false, false);
    }
}

// A category or item that splits its cost needs the split to add up.
void PortaoItemEntrada::ConfereRateioCategoria(TF_Nota_Entrada_Detalhe_Novo& t, TPortaoItem& g)
{
    using namespace NotaEntradaAntesGravarItemSQL;
    TQuery& item = g.item;
    auto n = [&item](const char* c) { return NumeroPortao(item, c); };
    // The category comes from the invoice and not from the window, so this check also holds for
    // items posted without it.
    auto cat = Consulta(Categoria(), {{"sequencial_categoria_entrada", t.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).Value()}});
    // Verifica_RateioItem runs only when the category or the item asks for the split; any other
    // item passes without the call.
    if ((NumeroPortao(*cat, "objeto_custo_item_nota_entrada") == 1 || n("APLICACAO_DIRETA") == 1) && !t.Verifica_RateioItem()) Abort();
}

// The aggregate asset's description and key, or none.
void PortaoItemEntrada::CompletaAgregado(TF_Nota_Entrada_Detalhe_Novo& t, TPortaoItem& g)
{
    TQuery& item = g.item;
    auto campo = [&item](const char* c) -> TField& { return item.FieldByName(QLatin1String(c)); };
    Janela* janela = g.janela;
    const bool naJanela = g.naJanela;
    // The null test comes first so that removing the code also removes the description and key
    // that went with it. With a code but without the window both columns stay as they are, since
    // the lookup uses the window's query.
    if (campo("CODIGO_AGREGADO").IsNull()) {
        campo("DESC_AGREGADO").AsString(QString());
        campo("ID_AGREGADO").Clear();
    } else if (naJanela) {
        TQuery& bem = janela->Q_Bem;
        // An open query keeps its old rows when a parameter changes, so it must be closed and
        // opened again to look for the new code.
        bem.Close();
        bem.ParamByName(QStringLiteral("CODIGO_BEM")).Value(campo("CODIGO_AGREGADO").Value());
        bem.Open();
        if (!bem.IsEmpty()) {
            campo("DESC_AGREGADO").Value(bem.FieldByName(QStringLiteral("DESCRICAO")).Value());
            campo("ID_AGREGADO").Value(bem.FieldByName(QStringLiteral("ID_BEM")).Value());
        }
    }
}

// An import category's item data.
void PortaoItemEntrada::ConfereImportacao(TF_Nota_Entrada_Detalhe_Novo& t, TPortaoItem& g)
{
    using namespace NotaEntradaAntesGravarItemSQL;
    const bool naJanela = g.naJanela;
    auto imp = Consulta(CategoriaImportacao(), {{"SEQUENCIAL_CATEGORIA_ENTRADA", t.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).Value()}});
    // The result of validaDadosImportacao is not tested, so only an exception coming out of it can
    // stop the post. Without the window the import data is not checked here.
    if (!imp->IsEmpty() && NumeroPortao(*imp, "importacao") == 1 && naJanela) t.validaDadosImportacao();
}

// The average unit cost is never negative.
void PortaoItemEntrada::ConfereCustoUnitario(TF_Nota_Entrada_Detalhe_Novo& t, TPortaoItem& g)
{
    TQuery& item = g.item;
    auto n = [&item](const char* c) { return NumeroPortao(item, c); };
    // Zero and null pass, and -0.01 is already refused.
    if (n("VALOR_UNITARIO") < 0) {
        AvisaRecusa(QStringLiteral("O Custo Médio Unitário não pode ficar negativo!  Por favor, verifique se o o valor de desconto do item não está maior que o "
                              "Total de Produtos/Serviços!"),
               mtWarning);
        Abort();
    }
}

// The derived columns and the ICMS-ST checks.
void PortaoItemEntrada::CompletaColunasDerivadas(TF_Nota_Entrada_Detalhe_Novo& t, TPortaoItem& g)
{
    // This step can end the gate too, since the batch quantity and ICMS-ST refusals abort from
    // inside it. The steps after it see the columns it has rewritten.
    t.BeforePostItemEntrada();
}

// On a bulletin the material must be in it; its weight-loss flag.
void PortaoItemEntrada::ConfereBoletimOcorrencia(TF_Nota_Entrada_Detalhe_Novo& t, TPortaoItem& g)
{
    using namespace NotaEntradaAntesGravarItemSQL;
    TQuery& item = g.item;
    auto campo = [&item](const char* c) -> TField& { return item.FieldByName(QLatin1String(c)); };
    // The flag is a member of the invoice window and outlives the post. Without this reset, a
    // weight-loss item would leave its 1 behind and the next item would escape the box count check
    // in ConfereQuantidadeCaixa.
    t.quebraPeso = 0;
    if (t.solicita_boletim_ocorrencia == 1) {
        auto bo = Consulta(QuebraPesoBoletim(), {{"CODIGO_MATERIAL", campo("CODIGO_MATERIAL").Value()}, {"SEQUENCIAL_NOTA_ENTRADA", t.Chave()}});
        if (bo->IsEmpty()) {
            AvisaRecusa(QStringLiteral("O Material deverá pertencer ao Boletim de Ocorrência selecionado! "), mtError);
            Abort();
        }
        t.quebraPeso = int(NumeroPortao(*bo, "QUEBRA_PESO"));
    }
}

// The CIAP original value by the asset operation.
void PortaoItemEntrada::ConfereCiap(TF_Nota_Entrada_Detalhe_Novo& t, TPortaoItem& g)
{
    TQuery& item = g.item;
    auto campo = [&item](const char* c) -> TField& { return item.FieldByName(QLatin1String(c)); };
    auto n = [&item](const char* c) { return NumeroPortao(item, c); };
    Janela* janela = g.janela;
    const bool naJanela = g.naJanela;
    // Without the window the control is 0 and the operation is empty, so an item that generates
    // CIAP matches neither branch below and keeps its original value unchecked.
    const int controle = naJanela ? janela->controle_patrimonial : 0;
    const QString operacao = naJanela ? janela->vOperacaoControlePatrimonial : QString();
    // An item that generates no CIAP cannot keep an original value typed earlier; it is set back
    // to 0 on each post.
    if (n("GERAR_CIAP_BEM") != 1) {
        campo("valor_original_ciap_bem").AsFloat(0);
    } else if (controle == 1 && (operacao == QLatin1String("A") || operacao == QLatin1String("R"))) {
        // For operations A and R the original value is not the user's to choose: whatever was
        // typed is replaced by the base value.
        campo("VALOR_ORIGINAL_CIAP_BEM").Value(campo("VALOR_BASE_CIAP_BEM").Value());
    } else if (controle == 1 && operacao == QLatin1String("T")) {
        if (n("VALOR_ORIGINAL_CIAP_BEM") == 0) {
            AvisaRecusa(QStringLiteral("Por Favor Informe o Valor Original do CIAP!"), mtError);
            Abort();
        }
        // With 36 instalments and a base of 1000, an original value of 1000 is refused and 1500
        // passes. With 48 instalments the two values are not compared. An original value of 0
        // never gets here, as the test above has refused it.
        if (n("NUMERO_PARCELA_CIAP_BEM") < 48 && n("VALOR_BASE_CIAP_BEM") >= n("VALOR_ORIGINAL_CIAP_BEM")) {
            // The value is cleared before the refusal, so posting again without a new one meets
            // the \"Informe o Valor Original\" refusal above.
            campo("VALOR_ORIGINAL_CIAP_BEM").AsFloat(0);
            AvisaRecusa(QStringLiteral("O Valor Original do CIAP tem que ser maior que o Valor Base do Ciap, pois a Quantidade de Parcelas é menor que 48. Por "
                                  "Favor Verifique!"),
                   mtError);
            Abort();
        }
    }
}

// The books' observation needs the supplier's ICMS columns.
void PortaoItemEntrada::ConfereObservacaoLivros(TF_Nota_Entrada_Detalhe_Novo& t, TPortaoItem& g)
{
    TQuery& item = g.item;
    auto n = [&item](const char* c) { return NumeroPortao(item, c); };
    if (n("IMPRIME_OBS_LIVROS") == 1) {
        bool falta = false;
        for (const char* c : {"IMPRIME_OBS_CST_ICMS_NOTA", "IMPRIME_OBS_ALIQUOTA_ICMS", "IMPRIME_OBS_ALIQUOTA_REDUCAO", "IMPRIME_OBS_BASE_CALCULO_ICMS",
                              "IMPRIME_OBS_VALOR_ICMS"})
            falta = falta || Nulo(item, c);
        if (falta) {
            // Passing false shows the message even during the batch import; the Abort below then
            // stops the post, not the batch's own error.
            AvisaRecusa(QStringLiteral("Após marcar a opção \"Imprime na OBS. dos Livros\" é obrigatório preencher os campos referente ao ICMS da nota do "
                                  "fornecedor!"),
                   mtError, false);
            Abort();
        }
    }
}

// The box count where the category asks for it.
void PortaoItemEntrada::ConfereQuantidadeCaixa(TF_Nota_Entrada_Detalhe_Novo& t, TPortaoItem& g)
{
    TQuery& item = g.item;
    auto n = [&item](const char* c) { return NumeroPortao(item, c); };
    // quebraPeso was set for this very item by ConfereBoletimOcorrencia, so that step has to run
    // first. A weight loss returns no boxes to count and is therefore exempt.
    if (t.quebraPeso == 0 && t.utilizaQuantidadeCaixa == 1) {
        bool exige = true;
        if (t.vInformarQtdeAuxMovEstoque == 1) {
            t.Q_ItemPedidoBO.Close();
            // FindParam gives null when the query has no such parameter, so the query may or may
            // not filter by the invoice; ParamByName would raise an error instead.
            if (TParam* p = t.Q_ItemPedidoBO.Params.FindParam(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))) p->Value(t.Chave());
            t.Q_ItemPedidoBO.Open();
            // With vInformarQtdeAuxMovEstoque at 1 the count is demanded only if this query finds
            // a row. With any other value it is demanded from every item that reaches this point.
            exige = !t.Q_ItemPedidoBO.IsEmpty();
        }
        // A null count reads as 0 and is refused like a typed 0 or a negative.
        if (exige && n("QUANTIDADE_CAIXA") <= 0) {
            AvisaRecusa(t.solicita_boletim_ocorrencia == 1
                       ? QStringLiteral("Não é permitido informar \"Quantidade Caixas / Peças\" igual a zero se o Motivo da Devolução informado neste Item "
                                        "do B.O. não estiver configurado como Quebra de Peso! ")
                       : QStringLiteral("A quantidade de \"Quantidade Caixas / Peças\" deve ser maior que zero!"),
                   mtError, false);
            Abort();
        }
    }
}

// The warehouse must take the material; its name.
void PortaoItemEntrada::CompletaAlmoxarifado(TF_Nota_Entrada_Detalhe_Novo& t, TPortaoItem& g)
{
    TQuery& item = g.item;
    auto campo = [&item](const char* c) -> TField& { return item.FieldByName(QLatin1String(c)); };
    auto n = [&item](const char* c) { return NumeroPortao(item, c); };
    auto nota = [&t](const char* c) { return NumeroPortao(*t.MainTable, c); };
    const QString nome = t.ValidaAlmoxarifado(n("CODIGO_ALMOXARIFADO"), nota("codigo_empresa"), n("CODIGO_MATERIAL"));
    // An empty name is the sole sign of refusal that comes back, so ValidaAlmoxarifado must not
    // return one for a warehouse it accepts.
    if (nome.isEmpty()) Abort();
    campo("NOME_ALMOXARIFADO").AsString(nome);
}

// An intermediated sale names its intermediary.
void PortaoItemEntrada::ConfereIntermediador(TF_Nota_Entrada_Detalhe_Novo& t, TPortaoItem& g)
{
    TQuery& item = g.item;
    auto campo = [&item](const char* c) -> TField& { return item.FieldByName(QLatin1String(c)); };
    Janela* janela = g.janela;
    const bool naJanela = g.naJanela;
    // Only the options at index 1 and 2 demand an intermediary. Index 0, or -1 with nothing
    // chosen, does not, and the choice is known only to the window, so other posts are not
    // checked.
    if (naJanela && (janela->rgTipoIntermediador->ItemIndex() == 1 || janela->rgTipoIntermediador->ItemIndex() == 2) &&
        campo("IMPORT_ID_ENTIDADE_INTER").IsNull()) {
        AvisaRecusa(QStringLiteral("Campo Intermediador não informado.(Aba Importação / Intermediador) \rPor favor, verifique!"), mtWarning, false);
        Foca(janela->DBIntermediador);
        Abort();
    }
}

// A category that books returns by shipment note needs one; otherwise none.
void PortaoItemEntrada::ConfereNotaRemessa(TF_Nota_Entrada_Detalhe_Novo& t, TPortaoItem& g)
{
    TQuery& item = g.item;
    auto campo = [&item](const char* c) -> TField& { return item.FieldByName(QLatin1String(c)); };
    auto n = [&item](const char* c) { return NumeroPortao(item, c); };
    Janela* janela = g.janela;
    const bool naJanela = g.naJanela;
    if (t.vRealizaApontamentoRetornoNotaRemessa == 1) {
        // A null and a 0 both count as no shipment note.
        if (n("SEQUENCIAL_NOTA_SAIDA") == 0) {
            AvisaRecusa(QStringLiteral("Operação não permitida! A Categoria Nota Entrada está configurada para Realizar apontamento de Retorno por Nota de "
                                  "Remessa, portanto, torna-se obrigatório o preenchimento da Nota Remessa!"),
                   mtError, false);
            if (naJanela) Foca(janela->edtNotaRemessa);
            Abort();
        }
    } else {
        // The link is cleared on each post, so a shipment note filled in under a category that
        // does not book returns is not kept.
        campo("SEQUENCIAL_NOTA_SAIDA").Clear();
    }
}

// A changed CFOP with an unchanged DIEF operation takes the CFOP's.
void PortaoItemEntrada::CompletaOperacaoDief(TF_Nota_Entrada_Detalhe_Novo& t, TPortaoItem& g)
{
    TQuery& item = g.item;
    auto campo = [&item](const char* c) -> TField& { return item.FieldByName(QLatin1String(c)); };
    auto n = [&item](const char* c) { return NumeroPortao(item, c); };
    const double cfop = g.cfop;
    TField& natureza = campo("codigo_natureza_operacao");
    TField& dief = campo("operacao_st_dief");
    // Empty counts as 0; the operation is a code of letters, compared as its text.
    auto texto0 = [](const Variant& v) { return v.IsNullOrEmpty() ? QStringLiteral("0") : v.ToString(); };
    // If the CFOP goes from 1102 to 1403 and the operation was not touched, the operation is
    // looked up again; if the user changed both, the typed operation stays. On a new item the old
    // values are empty and count as 0, so a CFOP together with an empty operation gets one filled
    // in.
    if (NumeroOuZero(natureza.OldValue()) != NumeroOuZero(natureza.Value()) && texto0(dief.OldValue()) == texto0(dief.Value()))
        dief.Value(BuscaOperacaoSTDief(QStringLiteral("'DE','FE'"), n("valor_icms_st") + n("valor_icms_st_retido"), cfop));
}

// The ICMS CST exists and its reduction has a rate.
void PortaoItemEntrada::ConfereSituacaoIcms(TF_Nota_Entrada_Detalhe_Novo& t, TPortaoItem& g)
{
    using namespace NotaEntradaAntesGravarItemSQL;
    TQuery& item = g.item;
    auto campo = [&item](const char* c) -> TField& { return item.FieldByName(QLatin1String(c)); };
    auto n = [&item](const char* c) { return NumeroPortao(item, c); };
    Janela* janela = g.janela;
    const bool naJanela = g.naJanela;
    // An item without a CST passes this step; the existence check is only for a code that was
    // given.
    if (!campo("CODIGO_SITUACAO_TRIBUTARIA").IsNull()) {
        auto st = Consulta(SituacaoTributaria(), {{"CODIGO_SITUACAO_TRIBUTARIA", campo("CODIGO_SITUACAO_TRIBUTARIA").Value()}});
        if (st->IsEmpty()) {
            AvisaRecusa(QStringLiteral("Código Situação Tributária ICMS inválido!"), mtError);
            Abort();
        }
        // The reduction type belongs to the CST's own row and the rate to the item, which is why
        // the row read above is needed for more than the existence check.
        if (RegrasNotaEntrada::FaltaReducaoIcms(NumeroPortao(*st, "CODIGO_TIPO_REDUCAO"), n("REDUCAO_ICMS"))) {
            AvisaRecusa(QStringLiteral("Atenção! Para CST de ICMS que utilize Redução da Base de Cálculo, é necessário informar a Aliquota de Redução."),
                   mtError);
            if (naJanela) Foca(janela->DBEdit16);
            Abort();
        }
    }
}

// The double DIFAL base needs the internal rate.
void PortaoItemEntrada::ConfereAliquotaInterna(TF_Nota_Entrada_Detalhe_Novo& t, TPortaoItem& g)
{
    TQuery& item = g.item;
    auto n = [&item](const char* c) { return NumeroPortao(item, c); };
    Janela* janela = g.janela;
    const bool naJanela = g.naJanela;
    // The calculation form is a column of the invoice, while the differential and the internal
    // rate are the item's, so changing the form on the invoice can make an item that used to pass
    // be refused at its next post.
    if (RegrasNotaEntrada::FaltaAliquotaInterna(TextoCampo(*t.MainTable, QStringLiteral("FORMA_CALCULO_DIFAL")), n("DIFERENCIAL_ALIQUOTA"),
                                                n("ALIQUOTA_ICMS_INTERNO"))) {
        AvisaRecusa(QStringLiteral("Atenção! Para Forma de Base Calculo Dupla é necessário Informar a Aliquota Interna referente ao Diferencial de Alíquota."),
               mtError);
        if (naJanela) {
            TWinControl* DBEdit37 = EditDaJanela(*janela, "DBEdit37", janela->DBEdit37);
            Foca(DBEdit37);
        }
        Abort();
    }
}

// The item's assets follow it only now that nothing refuses it any more.
void PortaoItemEntrada::GravaBensDoItem(TF_Nota_Entrada_Detalhe_Novo& t, TPortaoItem& g)
{
    TQuery& item = g.item;
    Janela* janela = g.janela;
    const bool naJanela = g.naJanela;
    // In BeforePost the dataset still reports whether the row is being edited or inserted, which
    // decides between updating the existing assets and generating new ones. The item's own row is
    // not written yet at this point. Without the window no assets are touched.
    if (naJanela) {
        if (item.State() == dsEdit)
            janela->atualizaDadosBemPatrimonio();
        else if (item.State() == dsInsert)
            janela->GerarBem();
    }
}

void TF_Nota_Entrada_Detalhe_Novo::BeforePostItemEntrada()
{
    using namespace NotaEntradaAntesGravarItemSQL;
    TQuery& item = Q_Item_Entrada;
    auto campo = [&item](const char* c) -> TField& { return item.FieldByName(QLatin1String(c)); };
    auto n = [&item](const char* c) { return NumeroPortao(item, c); };
    auto texto = [&item](const char* c) { return TextoCampo(item, QLatin1String(c)); };
    Janela* janela = F_Nota_Entrada_Detalhe_Item_Novo;
    // Worked out again here because the method receives nothing from the gate; it must stay the
    // same test as in Q_Item_EntradaBeforePost.
    const bool naJanela = janela && janela->MainTable == &item;
    const Variant categoria = MainTable->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).Value();

    // The stock quantity in the material's unit.
    {
        auto q = Consulta(QuantidadeConvertida(), {{"MATERIAL", campo("CODIGO_MATERIAL").Value()},
                                                  {"QUANTIDADE", campo("QUANTIDADE_UND").Value()},
                                                  {"UNIDADE", campo("UNIDADE_ENTRADA").Value()}});
        const double qtde = q->IsEmpty() ? 0 : NumeroPortao(*q, "QTDE");
        // If 10 entered units convert to 120, QUANTIDADE becomes 120. If the package gives 0, null
        // or no row, the item's QUANTIDADE_CONVERSAO is used instead, so a material without a
        // usable conversion still gets its quantity from the item.
        campo("QUANTIDADE").Value(qtde > 0 ? Variant(qtde) : campo("QUANTIDADE_CONVERSAO").Value());
    }
    // A batch-controlled item's batches must match its quantity.
    if (texto("UTILIZA_LOTE_VALIDADE") == QLatin1String("S") && item.State() == dsEdit && naJanela && !janela->ClickAdiciona &&
        janela->TotalLote() != n("QUANTIDADE_UND")) {
        // Unattended, the divergence is a line of the batch's log and the item goes on.
        if (ImportandoMultiCte) {
            // The log line needs the integration protocol of the document being imported, which is
            // the current row of Q_MultiCTE. If that query is closed or empty nothing is logged,
            // and the item goes on all the same.
            if (F_Nota_Entrada_Novo && F_Nota_Entrada_Novo->Q_MultiCTE.Active() && !F_Nota_Entrada_Novo->Q_MultiCTE.IsEmpty())
                F_Nota_Entrada_Novo->GravaLogErroMultiCTE(F_Nota_Entrada_Novo->Q_MultiCTE.FieldByName(QStringLiteral("PROTOCOLO_INTEGRACAO")).AsInteger(),
                                                          QString::fromUtf8(kInconsistenciaMultiCte));
        } else {
            // The two totals are compared without a tolerance: batches adding up to 99.5 against a
            // quantity of 100 are refused. Items being inserted are not compared, as the condition
            // asks for an edit.
            MessageDlg(QStringLiteral("Quantidade da Nota divergente da Quantidade do Lote!"), mtError, mbOK, 0);
            if (!EmEdicao(&item)) item.Edit();
            Abort();
        }
    }
    // The asset's brand and model keys.
    if (!campo("CODIGO_MARCA_BEM").IsNull())
        campo("ID_MARCA_BEM").Value(BuscaValor(QStringLiteral("NORVA_FIS.MARCA_BEM"), QStringLiteral("ID_MARCA_BEM"), QStringLiteral("CODIGO_MARCA_BEM"),
                                               QString(), campo("CODIGO_MARCA_BEM").Value()));
    // The model is looked up within the brand, whose id is bound; without a brand there is none.
    if (!campo("CODIGO_MODELO_BEM").IsNull() && !campo("ID_MARCA_BEM").IsNull()) {
        // The brand key written just above is what is bound here, so the brand has to be resolved
        // first. A model code that does not exist under that brand stores null, so a model key of
        // a previous brand is not left behind.
        auto modelo = Consulta(ModeloBem(), {{"CODIGO_MODELO_BEM", campo("CODIGO_MODELO_BEM").Value()}, {"ID_MARCA_BEM", campo("ID_MARCA_BEM").Value()}});
        campo("ID_MODELO_BEM").Value(modelo->IsEmpty() ? Variant() : modelo->FieldByName(QStringLiteral("ID_MODELO_BEM")).Value());
    }
    // An item with an asset keeps it.
    if (naJanela && janela->controle_patrimonial == 1) {
        // The code, its search button and the colour go together: with an asset set the field is
        // locked and greyed, and without one it is open for typing.
        const bool semBem = campo("CODIGO_BEM").IsNull();
        janela->DBEdit29->Enabled(semBem);
        janela->SpeedButton8->Enabled(semBem);
        janela->DBEdit29->Color(semBem ? clWindow : clMenu);
        if (!campo("id_categoria_bem").IsNull())
            campo("calcular_depreciacao").Value(BuscaValor(QStringLiteral("norva_fis.categoria"), QStringLiteral("calcular_depreciacao"),
                                                           QStringLiteral("id_categoria"), QString(), campo("id_categoria_bem").Value()));
        // This is the counterpart of ConfereCiap, which runs later and zeroes the original value,
        // so an item that generates no CIAP keeps neither amount.
        if (n("gerar_ciap_bem") == 0) campo("valor_base_ciap_bem").AsFloat(0);
    }
    // Without ST refund, the ST values by the situation.
    auto ressarcimento = Consulta(RessarcimentoSt(), {{"sequencial_categoria_entrada", categoria}});
    // If the category is not found or does refund ST, none of the ST columns below are checked or
    // cleared.
    if (!ressarcimento->IsEmpty() && NumeroPortao(*ressarcimento, "ressarcimento_st") == 0) {
        auto st = Consulta(SubstituicaoTributaria(), {{"situacao_icms", campo("CODIGO_SITUACAO_TRIBUTARIA").Value()}});
        // The field is focused by its name, else by the window's edit of the same column.
        auto recusaSt = [&](const QString& mensagem, const char* controle, TWinControl* mesmaColuna) {
            // The message is shown directly, so it appears during the batch import as well. The
            // Abort at the end raises, so the first missing field ends the checks and the ones
            // after it are reported only on a later post.
            MessageDlg(mensagem, mtError, mbOK, 0);
            if (naJanela) {
                // The ST page must be in front before the focus goes to one of its fields.
                janela->PageControl4->ActivePage(janela->TSICMSST);
                Foca(EditDaJanela(*janela, controle, mesmaColuna));
            }
            Abort();
        };
        auto zeroOuNulo = [&](const char* c) { return campo(c).IsNull() || n(c) == 0; };
        if (!st->IsEmpty() && NumeroPortao(*st, "substituicao_tributaria") == 1) {
            // With tax substitution the base, the rate and the value are demanded in this order,
            // and a 0 is as good as missing for each.
            if (zeroOuNulo("BASE_CALCULO_ICMS_ST"))
                recusaSt(QStringLiteral("Informe Base Calculo ICMS ST "), "DbEdtBaseCalculoAproveitamentoICMSST", naJanela ? janela->DbEdtBaseCalculoAproveitamentoICMSST : nullptr);
            if (zeroOuNulo("ALIQUOTA_ICMS_ST"))
                recusaSt(QStringLiteral("Informe Aliquota ICMS ST "), "DbEdtAliquotaAproveitamentoICMSST", naJanela ? janela->DbEdtAliquotaAproveitamentoICMSST : nullptr);
            if (zeroOuNulo("VALOR_ICMS_ST"))
                recusaSt(QStringLiteral("Informe Valor ICMS ST "), "DbEdtValorAproveitamentoICMSST", naJanela ? janela->DbEdtValorAproveitamentoICMSST : nullptr);
            // An item with credit for its ST does not keep the format, base and rates of withheld
            // ST, which belong to the other branch.
            campo("FORMATO_ICMS_ST_RETIDO").Clear();
            for (const char* c : {"BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO"}) campo(c).AsFloat(0);
        } else {
            // The base and the rates are cleared but not the ST value, which may still stand under
            // format 1 and is dealt with on its own below.
            for (const char* c : {"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST"}) campo(c).AsFloat(0);
            const double formato = n("FORMATO_ICMS_ST_RETIDO");
            // Under format 2 the ST value is dropped before the next test reads it, and a null
            // becomes 0 under any format.
            if (formato == 2 || campo("VALOR_ICMS_ST").IsNull()) campo("VALOR_ICMS_ST").AsFloat(0);
            const char* const combo = "DBLCBFormatoICMSST";
            // An ST value of 50 with no format is refused. With format 1 it passes here but still
            // needs VALOR_ICMS_ST_RETIDO below. A value of 0 needs no format.
            if (n("VALOR_ICMS_ST") > 0 && formato != 1 && formato != 2)
                recusaSt(QStringLiteral("Quando ICMS ST Sem Aproveitamento de Crédito e for informado o valor de ICMS ST, é Obrigatório Informar o Formato!"),
                         combo, nullptr);
            // Only format 2 needs the withheld base and rate; the value is left to the next test,
            // which covers both formats. Base 200 and rate 18 with no value therefore pass here
            // and are refused there.
            if (formato == 2 && (zeroOuNulo("BASE_CALCULO_ICMS_ST_RETIDO") || zeroOuNulo("ALIQUOTA_ICMS_ST_RETIDO")))
                recusaSt(QStringLiteral("Quando ICMS ST Sem Aproveitamento de Crédito e Formato ICMS/ST Apurado no Momento da Entrada no Estabecimento, é "
                                        "Obrigatório Informar Base de Calculo, Aliquota e Valor!"),
                         combo, nullptr);
            if ((formato == 1 || formato == 2) && zeroOuNulo("VALOR_ICMS_ST_RETIDO"))
                recusaSt(QStringLiteral("Quando ICMS ST Sem Aproveitamento de Crédito e for informado o Formato, é Obrigatório Informar o valor de ICMS ST!"),
                         combo, nullptr);
        }
    }
    // COFINS follows PIS; the rates as keyed.
    campo("SITUACAO_TRIBUTARIA_COFINS").Value(campo("SITUACAO_TRIBUTARIA_PIS").Value());
    // ALIQUOTA_PIS and ALIQUOTA_COFINS are overwritten on each judged post, so a rate has to be
    // changed in its ALIQUOTA_PERCENTUAL column to last.
    campo("ALIQUOTA_PIS").Value(campo("ALIQUOTA_PERCENTUAL_PIS").Value());
    campo("ALIQUOTA_COFINS").Value(campo("ALIQUOTA_PERCENTUAL_COFINS").Value());
    // Without highlighted ICMS, a null included, COFINS takes the PIS base. With it, the COFINS
    // base keeps the value it already has.
    if (n("VALOR_ICMS_DESTACADO_NFE") == 0) campo("BASE_CALCULO_COFINS").Value(campo("BASE_CALCULO_PIS").Value());
}
