// The taxes tab's rows by CFOP: the grid of the invoice's ICMS, IPI, PIS, COFINS and ISS rows,
// the CFOP box checked against the invoice's states, "Processar" regenerating the rows the
// database builds from the items, the rows typed by hand through the tax dialog, and the tax
// routines other areas call (the configured remark, the credited ICMS, the DIFAL titles).
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_Itens_p.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_p.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Tributacao_Novo.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace {
// The CFOP typed or chosen in the box; CFOPs are written with a point ("1.102").
bool NumeroCfop(const QString& texto, double& numero)
{
    // The C locale fixes the point as the decimal separator whatever the machine's settings, so
    // "1.102" reads as 1.102. When the text is no number the result is false and numero is
    // overwritten with 0, so callers must test the result before using it.
    bool ok = false;
    numero = QLocale::c().toDouble(texto.trimmed(), &ok);
    return ok;
}

// Neither empty nor the box's design value.
bool CfopInformada(const QString& texto)
{
    // This is a test on the text alone: it tells that something was entered, not that it is a
    // number or an existing CFOP. Edit1Exit settles those two by looking the code up.
    const QString t = texto.trimmed();
    return !t.isEmpty() && t != QLatin1String("0");
}

// The company's country, from the configuration row the browser keeps.
double PaisEmpresaTributacao()
{
    // Without the browser form or the column the answer is 0, which differs from 5860, so
    // Edit1Exit then applies its state check as usual.
    if (!F_Nota_Entrada_Novo) return 0;
    const TField* f = F_Nota_Entrada_Novo->Q_ConfigNorva.FindField(QStringLiteral("CODIGO_PAIS_EMPRESA"));
    return f ? NumeroOuZero(f->Value()) : 0;
}
} // namespace

// Connects the taxes tab to its data and handlers. It has to run before the other methods here
// touch the two speed buttons or open the grid, because the buttons' pointers, the query's text
// and its events are all set here.
void TF_Nota_Entrada_Detalhe_Novo::CriaAbaTributacao()
{
    using namespace NotaEntradaItensSQL;
    SpeedButton1 = ComponenteDaTela<TSpeedButton>(*this, "SpeedButton1");
    b_gera_tributacao = ComponenteDaTela<TSpeedButton>(*this, "b_gera_tributacao");
    Q_Grid_Tributacao.Name(QStringLiteral("Q_Grid_Tributacao"));
    Q_Grid_Tributacao.SQL.Text(GridTributacao());
    // With cached updates a posted row waits in memory, and UpdateSQL1 supplies the insert, update
    // and delete statements used when the cache is applied. A column added to the grid's query
    // therefore has to be considered in those three statements too.
    Q_Grid_Tributacao.CachedUpdates(true);
    UpdateSQL1.InsertSQL.Text(GridTributacaoInclusao());
    UpdateSQL1.ModifySQL.Text(GridTributacaoAlteracao());
    UpdateSQL1.DeleteSQL.Text(GridTributacaoExclusao());
    Q_Grid_Tributacao.UpdateObject(&UpdateSQL1);
    ds_grid_tributacao.Name(QStringLiteral("ds_grid_tributacao"));
    ds_grid_tributacao.DataSet(&Q_Grid_Tributacao);
    view_Tributacao->DataSource(&ds_grid_tributacao);
    Q_Grid_Tributacao.AfterInsert = [this](TDataSet* d) { Q_Grid_TributacaoAfterInsert(d); };
    Q_Grid_Tributacao.BeforePost = [this](TDataSet* d) { Q_Grid_TributacaoBeforePost(d); };
    Q_Grid_Tributacao.AfterOpen = [this](TDataSet* d) { Q_Grid_TributacaoAfterOpen(d); };
    ds_grid_tributacao.OnDataChange = [this](TDataSource* s, TField* f) { ds_grid_tributacaoDataChange(s, f); };
    Edit1->OnExit = [this](TObject* s) { Edit1Exit(s); };
    Edit1->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { Edit1KeyDown(s, k, sh); };
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    b_gera_tributacao->OnClick = [this](TObject* s) { b_gera_tributacaoClick(s); };
    b_adiciona_tributacao->OnClick = [this](TObject* s) { b_adiciona_tributacaoClick(s); };
    b_exclui_tributacao->OnClick = [this](TObject* s) { b_exclui_tributacaoClick(s); };
    MenuItem1->OnClick = [this](TObject* s) { MenuItem1Click(s); };
    MenuItem3->OnClick = [this](TObject* s) { MenuItem3Click(s); };
    view_Tributacao->OnCellClick = [this](TColumn*) { view_TributacaoCellClick(view_Tributacao); };
}

// The key of the invoice whose rows are generated: an XML import builds one under its own key.
double TF_Nota_Entrada_Detalhe_Novo::ChaveTributacao() const
{
    return ImportandoNota ? SequenceNotaEntradaImportacao : NumeroOuZero(Chave());
}

// ---- the grid ---------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::Q_Grid_TributacaoAfterOpen(TDataSet*)
{
    // Runs on each open, whoever triggers it. FindField gives null for a column the query doesn't
    // bring, and that column is then skipped.
    for (const char* c : {"ALIQUOTA", "ALIQUOTA_ICMS_CORRESP"})
        if (TField* f = Q_Grid_Tributacao.FindField(QLatin1String(c))) f->DisplayFormat(QStringLiteral("#,###,###,##0.0000"));
}

namespace {
// The formats change only what is displayed: a base of 1234.5 keeps its value in the field. They
// are set again after each reopening by ReabreGradeTributacao.
void FormatosGradeTributacao(TQuery& q)
{
    for (const char* c : {"BASE_CALCULO", "IMPOSTO_CREDITADO"})
        if (TField* f = q.FindField(QLatin1String(c))) f->DisplayFormat(QStringLiteral("#,###,###,##0.00"));
    if (TField* f = q.FindField(QStringLiteral("ALIQUOTA"))) f->DisplayFormat(QStringLiteral("#,###,###,##0.0000"));
}

// The one way this file reopens the tax grid. Closing first makes Open run the query again with
// the new key and freight flag, and a null flag is sent as 0. The cursor does not stay on the row
// the user had selected.
void ReabreGradeTributacao(TQuery& q, const Variant& chave, const Variant& frete)
{
    q.Close();
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value(chave);
    q.ParamByName(QStringLiteral("frete")).AsFloat(NumeroOuZero(frete));
    q.Open();
    FormatosGradeTributacao(q);
}
} // namespace

void TF_Nota_Entrada_Detalhe_Novo::AbreGradeTributacao()
{
    ReabreGradeTributacao(Q_Grid_Tributacao, Chave(), Campo("EH_FRETE").Value());
}

// The other taxes with the company's country and the invoice's freight flag.
void TF_Nota_Entrada_Detalhe_Novo::AbreOutraTributacao()
{
    // The country is looked up from the invoice's own company, while PaisEmpresaTributacao reads
    // it from the browser's configuration row. The two sources serve different steps, so a change
    // to one does not reach the other.
    const Variant pais = BuscaValor(QStringLiteral("norva_fis.pais, norva_fis.empresa"), QStringLiteral("pais.codigo_pais"),
                                    QStringLiteral("empresa.codigo_empresa"), QStringLiteral("pais.id_pais = empresa.id_pais"),
                                    Campo("CODIGO_EMPRESA").Value());
    Q_Outra_Tributacao.Close();
    Q_Outra_Tributacao.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value(Chave());
    Q_Outra_Tributacao.ParamByName(QStringLiteral("codigo_pais")).Value(pais);
    Q_Outra_Tributacao.ParamByName(QStringLiteral("frete")).AsFloat(NumeroOuZero(Campo("EH_FRETE").Value()));
    Q_Outra_Tributacao.Open();
}

void TF_Nota_Entrada_Detalhe_Novo::AtualizaGradesTributacao()
{
    // With an empty box nothing is refreshed: both grids and the state of the "Processar" button
    // stay as they were.
    if (Edit1->Text().trimmed().isEmpty()) return;
    const Variant frete = Campo("EH_FRETE").Value();
    ReabreGradeTributacao(Q_Grid_Tributacao, Chave(), frete);
    AbreOutraTributacao();
    b_gera_tributacao->Enabled(CfopInformada(Edit1->Text()));
    if (!Q_Grid_Tributacao.IsEmpty()) {
        // The first row decides the CFOP shown, replacing what was typed: with "1.101" in the box
        // and a first row of 1.102, the box ends at 1.102. Assigning the text is not leaving the
        // box, so the exit check is called by hand.
        Q_Grid_Tributacao.First();
        Edit1->Text(Q_Grid_Tributacao.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).AsString());
        Edit1Exit(Edit1);
    }
    // Needed for a grid without rows, where the typed CFOP still has to be checked and its name
    // shown. The text is tested again because the block above may have replaced it with an empty
    // CFOP from the row.
    if (!Edit1->Text().trimmed().isEmpty()) Edit1Exit(Edit1);
}

void TF_Nota_Entrada_Detalhe_Novo::ds_grid_tributacaoDataChange(TDataSource*, TField*)
{
    // The event also comes while the grid is closed, so Active is tested before anything is read
    // from the dataset.
    const bool vazia = !Q_Grid_Tributacao.Active() || Q_Grid_Tributacao.IsEmpty();
    // While the items tab is visible, deletion depends on the current row's origin. "A" blocks it,
    // any other value, even an empty one, allows it, and an empty grid disables both the button
    // and the menu item.
    if (TabSheetItens->TabVisible()) {
        // A generated row is replaced by "Processar", never deleted by hand.
        const bool manual = !vazia && Q_Grid_Tributacao.FieldByName(QStringLiteral("ORIGEM")).AsString() != QLatin1String("A");
        b_exclui_tributacao->Enabled(manual);
        MenuItem3->Enabled(manual);
        return;
    }
    // Without the items tab the origin no longer matters and any row may be deleted. An empty grid
    // also enables the commands that add a row; deletion stays enabled there and ends in the
    // warning of b_exclui_tributacaoClick.
    if (!vazia) {
        b_exclui_tributacao->Enabled(true);
        MenuItem3->Enabled(true);
    } else {
        for (TSpeedButton* b : {b_adiciona_tributacao, b_exclui_tributacao}) b->Enabled(true);
        for (TMenuItem* m : {MenuItem1, MenuItem3}) m->Enabled(true);
    }
}

void TF_Nota_Entrada_Detalhe_Novo::view_TributacaoCellClick(TObject*)
{
    if (!Q_Grid_Tributacao.Active() || Q_Grid_Tributacao.IsEmpty()) return;
    const TField& cfop = Q_Grid_Tributacao.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"));
    if (cfop.IsNull() || cfop.AsString().trimmed().isEmpty()) return;
    // The codes are compared as numbers, so "1.41" in the box and "1.410" in the row count as the
    // same CFOP and nothing changes. A box that can't be read counts as 0.
    double atual = 0;
    if (!NumeroCfop(Edit1->Text(), atual)) atual = 0;
    if (atual == cfop.AsFloat()) return;
    // Only the code and its name are copied to the box. Edit1Exit is left out on purpose of this
    // path: it would reopen the grid under the click and lose the selected row.
    Edit1->Text(cfop.AsString());
    Label32->Caption(BuscaValor(QStringLiteral("NORVA_MAT.Natureza_Operacao"), QStringLiteral("NOME"), QStringLiteral("CODIGO_NATUREZA_OPERACAO"),
                                QString(), Variant(cfop.AsFloat()))
                         .ToString());
}

// ---- the CFOP box -----------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::Edit1Exit(TObject*)
{
    // The command by the CFOP; an empty one has nothing to check.
    b_gera_tributacao->Enabled(CfopInformada(Edit1->Text()));
    if (Edit1->Text().trimmed().isEmpty()) return;
    // A refusal keeps the focus in the box when it can take it; on a hidden tab the flow goes on.
    // The box lies on the taxes tab: it takes the focus only while that tab is the one shown.
    const bool podeFocar = Edit1->CanFocus() && PageControl1->ActivePage() == TabSheetImpostos;
    // Marks the divergence, then takes one of two ways. If the box can't take the focus, the
    // message is shown and false is returned, so Edit1Exit goes on to the name and the grid.
    // Otherwise Recusa ends the whole handler: the lambda has no value to return after it and
    // relies on Recusa not coming back, so the name and the grid stay untouched.
    auto recusa = [this, podeFocar](const QString& texto, bool trazAba) {
        encontrouDivergencia = true;
        if (!podeFocar) {
            MessageDlg(texto, mtError, mbOK, 0);
            return false;
        }
        if (trazAba) PageControl1->ActivePage(TabSheetImpostos);
        Recusa(texto, mtError, Edit1);
    };
    // The CFOP's nature.
    double cfop = 0;
    std::unique_ptr<TQuery> natureza;
    // Text that is no number leaves natureza null, and the next test treats it like a code the
    // table doesn't have, with the same message.
    if (NumeroCfop(Edit1->Text(), cfop)) natureza = Consulta(NotaEntradaItensSQL::NaturezaOperacao(), {{"CODIGO_NATUREZA_OPERACAO", Variant(cfop)}});
    if (!natureza || natureza->IsEmpty()) {
        recusa(QStringLiteral("CFOP inexistente !"), false);
    } else {
        // Freight invoices and companies of country 5860 take any CFOP.
        const QString tipo = natureza->FieldByName(QStringLiteral("TIPO_NATUREZA")).AsString().trimmed();
        const QString ufEmpresa = Campo("UF_EMPRESA").AsString().trimmed();
        const QString ufParceiro = Campo("UF_CLIENTE_FORNECEDOR").AsString().trimmed();
        bool segue = true;
        if (NumeroOuZero(Campo("EH_FRETE").Value()) == 0 && PaisEmpresaTributacao() != 5860) {
            // Equal states are tested first, so the order matters. A company in SP with a supplier
            // in SP needs "DE", with a supplier in "EX" it needs "EI", and with one in RJ it needs
            // "FE". SpeedButton1Click picks its filter by the same order, and the two should
            // change together.
            if (ufEmpresa == ufParceiro) {
                if (tipo != QLatin1String("DE")) segue = recusa(QStringLiteral("Não pode utilizar esta CFOP, pois não é de Dentro do Estado!"), false);
            } else if (ufParceiro == QLatin1String("EX")) {
                if (tipo != QLatin1String("EI")) segue = recusa(QStringLiteral("Não pode utilizar esta CFOP, pois não é Exportação/Importação !"), false);
            } else if (tipo != QLatin1String("FE")) {
                segue = recusa(QStringLiteral("Não pode utilizar esta CFOP, pois não é Fora do Estado!"), true);
            }
        }
        // Its name.
        (void)segue;
        // Also reached after a refusal on a hidden tab: the CFOP exists, so its name is shown even
        // when its type doesn't suit the states.
        Label32->Caption(natureza->FieldByName(QStringLiteral("NOME")).AsString());
    }
    // The tax grid again.
    ReabreGradeTributacao(Q_Grid_Tributacao, Chave(), Campo("EH_FRETE").Value());
}

void TF_Nota_Entrada_Detalhe_Novo::Edit1KeyDown(TObject*, Word& Key, TShiftState)
{
    // The key follows the button's state, so disabling SpeedButton1 also closes the search to the
    // keyboard.
    if (Key == 114 && SpeedButton1->Enabled()) SpeedButton1->Click();
}

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton1Click(TObject*)
{
    FocaSeVisivel(Edit1);
    // The type stays empty for a freight invoice, and the search then gets no link on
    // TIPO_NATUREZA. Otherwise it is chosen from the two states as in Edit1Exit.
    QString tipo;
    if (NumeroOuZero(Campo("EH_FRETE").Value()) != 1) {
        const QString ufEmpresa = Campo("UF_EMPRESA").AsString().trimmed();
        const QString ufParceiro = Campo("UF_CLIENTE_FORNECEDOR").AsString().trimmed();
        tipo = ufEmpresa == ufParceiro ? QStringLiteral("DE") : ufParceiro == QLatin1String("EX") ? QStringLiteral("EI") : QStringLiteral("FE");
    }
    // The search form is created on first use, owned by Application, and kept for later searches.
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = new TF_PesquisaGlobal5(Application);
    if (!tipo.isEmpty()) F_PesquisaGlobal5->Vincula(QStringLiteral("TIPO_NATUREZA"), Variant(tipo));
    const Variant codigo = F_PesquisaGlobal5->Open(NotaEntradaItensSQL::PesquisaNaturezaOperacao(tipo), 2, 1, 1, pgWordSearch, QStringLiteral("Descrição"));
    // Leaving the search without a choice keeps the box as it was.
    if (codigo.IsNullOrEmpty()) return;
    // The chosen code is written the way CFOPs are kept, with a point.
    Edit1->Text(QString::number(codigo.ToDouble(), 'g', 10));
    // The code was written without trailing zeros, so 1.410 appears as "1.41"; the check reads it
    // as a number and finds the same CFOP. It is called here because assigning the text doesn't
    // fire the exit event.
    Edit1Exit(Edit1);
}

// ---- "Processar", manual rows and deletion ----------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::b_gera_tributacaoClick(TObject*)
{
    // The handler can also be called directly, so the enabled state set from the CFOP box is
    // checked here as well.
    if (!b_gera_tributacao->Enabled()) return;
    const Variant chave(ChaveTributacao());
    // The typed rows stay; the generation is a unit of its own.
    ExecutaTransacao(NotaEntradaItensSQL::ExcluiTributacaoAutomatica(), {{"SEQUENCIAL_NOTA_ENTRADA", chave}});
    // Runs after the automatic rows were removed, so pressing the button again doesn't pile new
    // rows on the earlier ones. Both statements use the key read once above, and so act on the
    // same invoice.
    ExecutaTransacao(NotaEntradaDetalheSQL::GeraTributacaoItem(), {{"sequencial_nota", chave}});
    // The tax grids again.
    AtualizaGradesTributacao();
}

void TF_Nota_Entrada_Detalhe_Novo::b_adiciona_tributacaoClick(TObject*)
{
    // A CFOP first.
    if (Edit1->Text().trimmed().isEmpty()) Recusa(QStringLiteral("Informe a Natureza de Operação!"), mtError, Edit1);
    // The invoice saved, kept in edit.
    if (!Editando()) MainTable->Edit();
    // The invoice is saved first because the new tax row takes its key in
    // Q_Grid_TributacaoAfterInsert. Saving may end the edit state, hence the second test after it.
    Grava();
    if (!Editando()) MainTable->Edit();
    // The new row in its dialog.
    if (!Q_Grid_Tributacao.Active()) ReabreGradeTributacao(Q_Grid_Tributacao, Chave(), Campo("EH_FRETE").Value());
    // The dialog is a shared form, so the tax type and the panel are set again in case an earlier
    // use left them disabled or hidden. The row it inserts in this grid passes through the
    // AfterInsert and BeforePost handlers below.
    TF_Nota_Entrada_Detalhe_Tributacao_Novo& dialogo = *F_Nota_Entrada_Detalhe_Tributacao_Novo;
    dialogo.rtipoimposto->Enabled(true);
    dialogo.PnlTributacao->Visible(true);
    dialogo.NovoRegistro(Q_Grid_Tributacao);
    // The tab again.
    PageControl1Change(PageControl1);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Grid_TributacaoAfterInsert(TDataSet*)
{
    auto c = [this](const char* n) -> TField& { return Q_Grid_Tributacao.FieldByName(QLatin1String(n)); };
    c("SEQUENCIAL_TRIBUTACAO_ENTRADA").AsFloat(ProximoSequencial(QStringLiteral("NORVA_MAT.SQ_TRIBUTACAO_ENTRADA")));
    c("SEQUENCIAL_NOTA_ENTRADA").Value(Chave());
    // The amounts start at zero rather than null, so a row posted with some of them untouched
    // still carries numbers.
    for (const char* n : {"IMPOSTO_CREDITADO", "ALIQUOTA", "BASE_CALCULO", "REDUCAO_BASE_ICMS", "IMPOSTO_CALCULADO"}) c(n).AsFloat(0);
    // Any origin other than "A" leaves the row open to deletion by hand in
    // ds_grid_tributacaoDataChange.
    c("ORIGEM").AsString(QStringLiteral("M"));
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Grid_TributacaoBeforePost(TDataSet*)
{
    auto c = [this](const char* n) -> TField& { return Q_Grid_Tributacao.FieldByName(QLatin1String(n)); };
    // A row stored without its CFOP could never be found by the tab again.
    double cfop = 0;
    // Runs for edited rows as well as new ones, so each posted row takes the CFOP then in the box,
    // not the one it had before. Text that is no number and a plain 0 are both refused, which
    // stops the post.
    if (!NumeroCfop(Edit1->Text(), cfop) || cfop == 0) Recusa(QStringLiteral("Informe a Natureza de Operação!"), mtError, Edit1);
    c("CODIGO_NATUREZA_OPERACAO").AsString(Edit1->Text().trimmed());
    c("DESCRICAO_NATUREZA_OPERACAO").AsString(Label32->Caption());
    static const char* const kTributacoes[] = {"Tributado", "Isentas", "Outras", "Diferença"};
    const int kind = static_cast<int>(NumeroOuZero(c("CODIGO_TIPO_TRIBUTACAO").Value()));
    // Types 1 to 4 map to positions 0 to 3, so 1 gives "Tributado" and 4 gives "Diferença". Any
    // other type, or a null read as 0, leaves TRIBUTACAO as it is. The text is decoded as UTF-8
    // because of the accented name.
    if (kind >= 1 && kind <= 4) c("TRIBUTACAO").AsString(QString::fromUtf8(kTributacoes[kind - 1]));
    // The configured remark fills only a new row whose remark is blank, so typed text is kept and
    // a remark cleared in a later edit stays cleared. The tax and taxation types come from the
    // dialog's choices, which is why the dialog must exist when a row is inserted.
    if (Q_Grid_Tributacao.State() == dsInsert && c("OBSERVACOES").AsString().trimmed().isEmpty()) {
        const TF_Nota_Entrada_Detalhe_Tributacao_Novo& dialogo = *F_Nota_Entrada_Detalhe_Tributacao_Novo;
        c("OBSERVACOES").Value(Observacao_Imposto(cfop, dialogo.TipoImpostoEscolhido(), dialogo.TipoTributacaoEscolhido(),
                                                  NumeroOuZero(Campo("CODIGO_EMPRESA").Value())));
    }
}

void TF_Nota_Entrada_Detalhe_Novo::b_exclui_tributacaoClick(TObject*)
{
    // Deletion can be enabled over an empty grid, so the absence of a row is answered here before
    // the dialog is asked to delete one.
    if (!Q_Grid_Tributacao.Active() || Q_Grid_Tributacao.IsEmpty()) {
        MessageBox(QStringLiteral("Não existe Tributação gerada para ser removida!"), QStringLiteral(".:: Advertência ::."), MB_ICONWARNING | MB_OK);
        return;
    }
    F_Nota_Entrada_Detalhe_Tributacao_Novo->ExcluiRegistro(Q_Grid_Tributacao);
    // The grid is read again from the database after the deletion, and the tab's change handler
    // then brings the rest of the page up to date.
    ReabreGradeTributacao(Q_Grid_Tributacao, Chave(), Campo("EH_FRETE").Value());
    PageControl1Change(PageControl1);
}

// ---- the routines other areas call --------------------------------------------------------------

Variant TF_Nota_Entrada_Detalhe_Novo::Observacao_Imposto(double CFOP, double Tipo_Imposto, double Tipo_Tributacao, double Codigo_empresa)
{
    // The parameter is named as a sequential, but it receives the CFOP number itself, such as
    // 1.102.
    auto q = Consulta(NotaEntradaItensSQL::ObservacaoImposto(), {{"SEQUENCIAL_NATUREZA_OPERACAO", Variant(CFOP)},
                                                                 {"CODIGO_TIPO_IMPOSTO", Variant(Tipo_Imposto)},
                                                                 {"CODIGO_TIPO_TRIBUTACAO", Variant(Tipo_Tributacao)},
                                                                 {"CODIGO_EMPRESA", Variant(Codigo_empresa)}});
    // With no configured remark the result is an empty string rather than null, and BeforePost
    // writes it to the row unchanged.
    return Variant(q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("OBSERVACAO")).AsString());
}

double TF_Nota_Entrada_Detalhe_Novo::ValorNotaTransferenciaICMS(double SequencialNotaEntrada)
{
    // A key of zero or below belongs to no stored invoice and returns 0 without a query; a missing
    // row or a null value also gives 0.
    if (SequencialNotaEntrada <= 0) return 0;
    auto q = Consulta(NotaEntradaItensSQL::ValorNotaTransferenciaICMS(), {{"SEQUENCIAL_NOTA_ENTRADA", Variant(SequencialNotaEntrada)}});
    return q->IsEmpty() ? 0 : NumeroOuZero(q->FieldByName(QStringLiteral("VALOR")).Value());
}

void TF_Nota_Entrada_Detalhe_Novo::ExcluiTitulosPagarDifal(double sequencialNotaEntrada, double codigoEmpresa)
{
    auto p = Consulta(NotaEntradaItensSQL::GeraTituloPagarDifal(), {{"CODIGO_EMPRESA", Variant(codigoEmpresa)}});
    // The titles are removed only when the company's setting is exactly 1. With no row, a null or
    // another value the routine ends and leaves the invoice's titles in place.
    if (p->IsEmpty() || NumeroOuZero(p->FieldByName(QStringLiteral("GERAR_TITULO_PAGAR_DIFAL")).Value()) != 1) return;
    Executa(NotaEntradaItensSQL::ExcluiTitulosPagarDifal(), {{"SEQUENCIAL_NOTA_ENTRADA", Variant(sequencialNotaEntrada)}});
}
