// One document a purchase invoice references: the tab of its kind, the look-ups that fill the
// row, and the clean-up of an outgoing invoices' save.
#include "purchases/invoices/detail/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Tela.h"

// Edits one row of the documents a purchase invoice references, working on the MainTable of the
// base grid and on the invoice held by F_Nota_Entrada_Novo. FormShow picks the tab from the
// invoice's kind and the keys in the row. On a tab, a button runs b_pesquisaClick, which writes
// the chosen value into the edit's field and calls that edit's exit handler; typing a value
// reaches the same handler, which queries the database and fills the dependent fields. Enter
// handlers remember the former value, so an exit can tell a change from a mere pass through the
// field. The tabs share row fields, so changing tabs clears them.
TFormSlot<TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo> F_Nota_entrada_Detalhe_Documento_Referenciados_Novo;

using namespace DocumentosReferenciadosSQL;

namespace {
// The included file supplies the string literal of the form's layout and the semicolon below ends
// the declaration, so that file must hold nothing but literals. The constructor reads the text as
// UTF-8.
const char* const kDescricaoDocumentoReferenciados =
#include "purchases/invoices/detail/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.dfm.inc"
    ;
constexpr Word kF3Documentos = 114;

// The shared look-up carries the caption of this use only.
struct TituloPesquisa {
    QString anterior;
    // Creates the shared look-up on first use, owned by Application so that it outlives this form,
    // and keeps its caption before setting the new one.
    explicit TituloPesquisa(const QString& titulo)
    {
        if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = new TF_PesquisaGlobal2(Application);
        anterior = F_PesquisaGlobal2->Caption();
        F_PesquisaGlobal2->Caption(titulo);
    }
    // Puts the caption back on leaving the scope, also when the look-up ends with an exception.
    // The slot is tested again because the dialog may be gone by then.
    ~TituloPesquisa()
    {
        if (F_PesquisaGlobal2) F_PesquisaGlobal2->Caption(anterior);
    }
};

// A key of zero counts as no key: Null, blanks, "0" and " 0 " are empty, while "10" is not. The
// comparison is on text, so "00" would count as filled.
bool CampoVazio(const Variant& v) { return v.IsNullOrEmpty() || v.ToString().trimmed().isEmpty() || v.ToString().trimmed() == QLatin1String("0"); }
// Turns blank text into Null for a query parameter and trims the rest: "   " gives Null, " 31 "
// gives "31". Unlike CampoVazio it keeps "0" as a value.
Variant NuloSeVazio(const QString& s) { return s.trimmed().isEmpty() ? Variant(Null) : Variant(s.trimmed()); }
} // namespace

// Builds the form in a fixed order. Data sources and queries are named and given their SQL first,
// because the builder receives the sources to attach the controls to. BIND_MEMBER then fills the
// control pointers, the events are connected through those pointers, and DoCreate comes last, when
// the whole form is ready.
TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo(TComponent* owner) : TF_DetailGrid5(owner)
{
    DS_Documentos.Name(QStringLiteral("DS_Documentos"));
    Q_BuscaNota.Name(QStringLiteral("Q_BuscaNota"));
    // The variant with true takes the typed number as the parameter nota_entrada, set in
    // edtNumeroNEExit. The look-up button uses the variant with false, which lists the invoices to
    // choose from.
    Q_BuscaNota.SQL.Text(NotasEntrada(true));
    Q_modeloDocumentoFiscal.Name(QStringLiteral("Q_modeloDocumentoFiscal"));
    Q_modeloDocumentoFiscal.SQL.Text(ModelosDocumentoFiscal());
    DS_modeloDocumentoFiscal.Name(QStringLiteral("DS_modeloDocumentoFiscal"));
    DS_modeloDocumentoFiscal.DataSet(&Q_modeloDocumentoFiscal);
    TFormBuilder(*this, QString::fromUtf8(kDescricaoDocumentoReferenciados),
                 QStringLiteral("purchases/invoices/detail/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.dfm"),
                 {{QStringLiteral("DS_Documentos"), &DS_Documentos}, {QStringLiteral("DS_modeloDocumentoFiscal"), &DS_modeloDocumentoFiscal}})
        .BIND_MEMBER(pc_Notas).BIND_MEMBER(ts_nota_entrada).BIND_MEMBER(ts_nota_saida).BIND_MEMBER(TabNFP).BIND_MEMBER(TabNP)
        .BIND_MEMBER(TabCTe)
        .BIND_MEMBER(edtCnpjNE).BIND_MEMBER(b_cnpjNE).BIND_MEMBER(txtClienteFornecedorNE).BIND_MEMBER(edtNumeroNE).BIND_MEMBER(b_numeroNE)
        .BIND_MEMBER(edtSerieNE).BIND_MEMBER(edtEspecieNE).BIND_MEMBER(edtChaveNE).BIND_MEMBER(edtDataEntradaNE).BIND_MEMBER(lblValorRateio)
        .BIND_MEMBER(edtValorRateio)
        .BIND_MEMBER(edtRomaneio).BIND_MEMBER(b_romaneio).BIND_MEMBER(edtNumeroNS).BIND_MEMBER(b_numeroNS).BIND_MEMBER(txtClienteNS)
        .BIND_MEMBER(edtSerieNS).BIND_MEMBER(edtEspecieNS).BIND_MEMBER(edtChaveNS)
        .BIND_MEMBER(edtFornecedorRG).BIND_MEMBER(b_fornecedorRG).BIND_MEMBER(txtFornecedorRG).BIND_MEMBER(edtNotaRG).BIND_MEMBER(b_notaRG)
        .BIND_MEMBER(txtNotaRG).BIND_MEMBER(edtRecebimento).BIND_MEMBER(b_recebimento).BIND_MEMBER(edtSerieRG).BIND_MEMBER(edtValorRG)
        .BIND_MEMBER(edtFreteRG)
        .BIND_MEMBER(cbModelo).BIND_MEMBER(cbEspecieNP).BIND_MEMBER(edtChaveNP).BIND_MEMBER(edtNumeroNP).BIND_MEMBER(edtSerieNP)
        .BIND_MEMBER(edtPecuarista).BIND_MEMBER(b_pecuarista).BIND_MEMBER(txtPecuarista).BIND_MEMBER(edtPropriedade).BIND_MEMBER(b_propriedade)
        .BIND_MEMBER(txtPropriedade).BIND_MEMBER(edtDataEmissaoNP)
        .BIND_MEMBER(edtCte).BIND_MEMBER(b_cte).BIND_MEMBER(edtEspecieCT).BIND_MEMBER(edtSerieCT).BIND_MEMBER(edtDataCT).BIND_MEMBER(edtChaveCT);
    // From here on the control pointers are used, so these lines must stay below the builder;
    // before it they do not yet point to the controls.
    pc_Notas->OnChange = [this](TObject* s) { pc_NotasChange(s); };
    const auto liga = [](TSpeedButton* b, std::function<void(TObject*)> f) { b->OnClick = std::move(f); };
    liga(b_cnpjNE, [this](TObject* s) { b_cnpjNEClick(s); });
    liga(b_numeroNE, [this](TObject* s) { b_numeroNEClick(s); });
    liga(b_romaneio, [this](TObject* s) { b_romaneioClick(s); });
    liga(b_numeroNS, [this](TObject* s) { b_numeroNSClick(s); });
    liga(b_fornecedorRG, [this](TObject* s) { b_fornecedorRGClick(s); });
    liga(b_notaRG, [this](TObject* s) { b_notaRGClick(s); });
    liga(b_recebimento, [this](TObject* s) { b_recebimentoClick(s); });
    liga(b_pecuarista, [this](TObject* s) { b_pecuaristaClick(s); });
    liga(b_propriedade, [this](TObject* s) { b_propriedadeClick(s); });
    liga(b_cte, [this](TObject* s) { b_cteClick(s); });
    edtCnpjNE->OnEnter = [this](TObject* s) { edtCnpjNEEnter(s); };
    edtCnpjNE->OnExit = [this](TObject* s) { edtCnpjNEExit(s); };
    edtNumeroNE->OnEnter = [this](TObject* s) { edtNumeroNEEnter(s); };
    edtNumeroNE->OnExit = [this](TObject* s) { edtNumeroNEExit(s); };
    edtRomaneio->OnEnter = [this](TObject* s) { edtRomaneioEnter(s); };
    edtRomaneio->OnExit = [this](TObject* s) { edtRomaneioExit(s); };
    edtNumeroNS->OnEnter = [this](TObject* s) { edtNumeroNSEnter(s); };
    edtNumeroNS->OnExit = [this](TObject* s) { edtNumeroNSExit(s); };
    edtFornecedorRG->OnExit = [this](TObject* s) { edtFornecedorRGExit(s); };
    edtNotaRG->OnExit = [this](TObject* s) { edtNotaRGExit(s); };
    edtRecebimento->OnExit = [this](TObject* s) { edtRecebimentoExit(s); };
    cbModelo->OnCloseUp = [this](TObject* s) { cbModeloCloseUp(s); };
    // Leaving the combo runs the same handler as closing its list, so a model changed from the
    // keyboard without opening the list also sets the species and the access key.
    cbModelo->OnExit = [this](TObject* s) { cbModeloCloseUp(s); };
    edtPecuarista->OnEnter = [this](TObject* s) { edtPecuaristaEnter(s); };
    edtPecuarista->OnExit = [this](TObject* s) { edtPecuaristaExit(s); };
    edtPropriedade->OnExit = [this](TObject* s) { edtPropriedadeExit(s); };
    edtCte->OnEnter = [this](TObject* s) { edtCteEnter(s); };
    edtCte->OnExit = [this](TObject* s) { edtCteExit(s); };
    // F3 in a field with a look-up clicks its button.
    const std::pair<TDBEdit*, TSpeedButton*> pesquisas[] = {{edtCnpjNE, b_cnpjNE},           {edtNumeroNE, b_numeroNE},       {edtRomaneio, b_romaneio},
                                                           {edtNumeroNS, b_numeroNS},       {edtFornecedorRG, b_fornecedorRG}, {edtNotaRG, b_notaRG},
                                                           {edtRecebimento, b_recebimento}, {edtPecuarista, b_pecuarista}, {edtPropriedade, b_propriedade},
                                                           {edtCte, b_cte}};
    // The button pointer is copied into the lambda by an init-capture: the array is local to the
    // constructor, while the handler lives as long as the edit.
    for (const auto& [e, b] : pesquisas)
        e->OnKeyDown = [b = b](TObject*, Word& k, TShiftState) {
            if (k == kF3Documentos) b->Click();
        };
    DoCreate();
}

TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::~TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo() { BeforeDestruction(); }

// The row's field by name, looked up in the current MainTable at each call. Use it for fields the
// row must have; Limpa goes through FindField instead and passes over names the table lacks.
TField& TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::Campo(const char* campo) const { return MainTable->FieldByName(QLatin1String(campo)); }

// Reads the purchase invoice through the detail window's slot, so F_Nota_Entrada_Novo must exist
// while this form is shown or saved.
TField& TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::Nota(const char* campo) const
{
    return F_Nota_Entrada_Novo->Q_Nota_Entrada.FieldByName(QLatin1String(campo));
}

// Clears the named fields, first putting the row into edit state, since a field can't be changed
// while browsing. A row already being edited or inserted is left in its state.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::Limpa(std::initializer_list<const char*> campos)
{
    if (!EmEdicao(MainTable)) MainTable->Edit();
    for (const char* c : campos)
        if (TField* f = MainTable->FindField(QLatin1String(c))) f->Clear();
}

// The focus goes back to the field being left (focusing it again from elsewhere would run its exit
// once more).
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::VoltaPara(TWinControl* campo)
{
    if (ActiveControl() != campo && campo->CanFocus()) FocaControle(*campo);
}

// Enables or locks an edit together with its look-up button and colours the edit to match. Either
// pointer may be null, and the other control is then handled alone.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::Liga(TWinControl* edit, TSpeedButton* botao, bool habilitado)
{
    if (edit) {
        edit->Enabled(habilitado);
        edit->Color(habilitado ? clWindow : clMenu);
    }
    if (botao) botao->Enabled(habilitado);
}

// ---- show and tabs ------------------------------------------------------------------------------------

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::FormShow(TObject* Sender)
{
    // The source is attached to MainTable before the base class shows the form, so the controls
    // are already connected when the base show works with the row.
    DS_Documentos.DataSet(MainTable);
    TF_DetailGrid5::FormShow(Sender);
    TTabSheet* abas[] = {ts_nota_entrada, ts_nota_saida, TabNFP, TabNP, TabCTe};
    // The tab of the document's kind.
    for (TTabSheet* t : abas) t->TabVisible(false);
    const QString tipo = Nota("TIPO_DOCUMENTOS_RELACIONADOS").AsString();
    const bool novo = MainTable->State() == dsInsert;
    TTabSheet* visivel = nullptr;
    // An existing row gets a tab here when exactly one of its three keys is filled. With
    // NOTA_SAIDA_RELACIONADA 815 and the other two Null or 0, the outgoing-invoice tab is chosen.
    // With two keys, or with none, a tab comes from this block just for the kind NP.
    if (!novo) {
        // The tab follows the keys the row holds.
        const bool produtor = !CampoVazio(Campo("ID_NOTA_FISCAL_PRODUTOR").Value());
        const bool saida = !CampoVazio(Campo("NOTA_SAIDA_RELACIONADA").Value());
        const bool entrada = !CampoVazio(Campo("NOTA_ENTRADA_RELACIONADA").Value());
        if (produtor && !saida && !entrada) {
            visivel = TabNFP;
            B_Grava->Enabled(true);
            B_Novo->Enabled(true);
        } else if (saida && !produtor && !entrada) {
            visivel = ts_nota_saida;
            // An outgoing invoice already recorded is for viewing: saving and adding are off, and
            // the load list and the number are locked along with their buttons.
            B_Grava->Enabled(false);
            B_Novo->Enabled(false);
            Liga(edtRomaneio, b_romaneio, false);
            Liga(edtNumeroNS, b_numeroNS, false);
        } else if (entrada && !produtor && !saida) {
            visivel = ts_nota_entrada;
            // An incoming invoice already recorded keeps its partner and number locked, but
            // B_Grava is not touched here, so its state is the one the base show gave it.
            B_Novo->Enabled(false);
            Liga(edtCnpjNE, b_cnpjNE, false);
            Liga(edtNumeroNE, b_numeroNE, false);
        } else if (tipo == QLatin1String("NP")) {
            visivel = TabNP;
            B_Grava->Enabled(true);
            B_Novo->Enabled(true);
        }
        if (visivel) visivel->TabVisible(true);
    } else {
        // A new document may be of any kind.
        for (TTabSheet* t : {ts_nota_entrada, ts_nota_saida, TabNFP}) t->TabVisible(true);
        B_Grava->Enabled(true);
        B_Novo->Enabled(true);
        // Control states last from one show to the next, so a new row has to undo the locks that
        // showing a recorded invoice may have set.
        Liga(edtCnpjNE, b_cnpjNE, true);
        Liga(edtNumeroNE, b_numeroNE, true);
        Liga(edtRomaneio, b_romaneio, true);
        Liga(edtNumeroNS, b_numeroNS, true);
        Liga(edtFornecedorRG, b_fornecedorRG, true);
        Liga(edtNotaRG, b_notaRG, true);
        Liga(edtRecebimento, b_recebimento, true);
        Limpa({"ID_NOTA_FISCAL_PRODUTOR", "NUMERO_DOCUMENTO", "SEQUENCIAL_ROMANEIO", "CODIGO_FORNECEDOR", "SERIE", "CHAVE_ACESSO", "ESPECIE"});
        visivel = ts_nota_entrada;
    }
    // The invoice's kind decides the one visible tab.
    TTabSheet* daEspecie = nullptr;
    // This second choice has the last word on the tabs. For a new row of kind RG, three tabs were
    // made visible above and just TabNFP remains. An empty or unknown kind leaves daEspecie null
    // and the earlier choice stands. The button and lock states set above are not revised here.
    if (tipo == QLatin1String("NE")) daEspecie = ts_nota_entrada;
    else if (tipo == QLatin1String("NS")) daEspecie = ts_nota_saida;
    else if (tipo == QLatin1String("RG")) daEspecie = TabNFP;
    else if (tipo == QLatin1String("NP")) daEspecie = TabNP;
    else if (tipo == QLatin1String("CT")) daEspecie = TabCTe;
    if (daEspecie) {
        for (TTabSheet* t : abas) t->TabVisible(t == daEspecie);
        visivel = daEspecie;
    }
    // The apportioned value can be seen and typed just when the invoice is marked for manual
    // apportionment.
    const bool rateio = Nota("RATEIO_MANUAL").AsString() == QLatin1String("1");
    lblValorRateio->Visible(rateio);
    edtValorRateio->Visible(rateio);
    if (visivel) pc_Notas->ActivePage(visivel);
    // A producer's invoice's models.
    if (tipo == QLatin1String("NP")) {
        Q_modeloDocumentoFiscal.Close();
        Q_modeloDocumentoFiscal.Open();
        vPecuaristaOld = 0;
        if (novo) {
            // These defaults agree with cbModeloCloseUp: model 4 is none of 5, 6 and 7, so the
            // species is NFP and the access key is locked. Change one place and the other must
            // follow.
            Campo("DATA_EMISSAO").AsDateTime(DataServidor().DatePart());
            Campo("NP_MODELO_DOCUMENTO_FISCAL").AsFloat(4);
            Campo("ESPECIE").AsString(QStringLiteral("NFP"));
            edtChaveNP->Enabled(false);
        } else {
            // For a recorded row the species tells whether the key is open, because
            // cbModeloCloseUp writes NFe for model 5 and no other.
            edtChaveNP->Enabled(Campo("ESPECIE").AsString() == QLatin1String("NFe"));
            if (!EmEdicao(MainTable)) MainTable->Edit();
        }
    }
    // The focus on the tab's first field.
    TDBEdit* primeiro = visivel == ts_nota_entrada ? edtCnpjNE : visivel == ts_nota_saida ? edtRomaneio : visivel == TabNFP ? edtFornecedorRG : nullptr;
    // The producer's-invoice and CT-e tabs give no first field, and a locked field is passed over;
    // the focus then stays where it was.
    if (primeiro && primeiro->Enabled() && primeiro->CanFocus()) ActiveControl(primeiro);
}

// The tabs reuse the same row fields with different meanings. CODIGO_FORNECEDOR holds a CGC on the
// incoming-invoice tab and a supplier code on the cattle-receipt tab, so a value carried from one
// tab to the other would be searched as the wrong thing.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::pc_NotasChange(TObject*) { limparCampos(); }

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::limparCampos()
{
    Limpa({"ID_NOTA_FISCAL_PRODUTOR", "NUMERO_DOCUMENTO", "SEQUENCIAL_ROMANEIO", "CODIGO_FORNECEDOR", "SERIE", "CHAVE_ACESSO", "ESPECIE",
           "ID_RECEBIMENTO_GADO", "DESCRICAO_FORNECEDOR", "DESCRICAO_NOTA", "VALOR_FRETE", "CLIENTE_FORNECEDOR", "DATA_ENTRADA", "ID_CTE"});
    // The two related keys are kept in members outside the row's fields, so clearing the fields
    // does not reach them; they must be reset together or the old document would stay linked.
    nota_entrada_relacionada = Variant(Null);
    nota_saida_relacionada = Variant(Null);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::B_NovoClick(TObject* Sender)
{
    TTabSheet* a = pc_Notas->ActivePage();
    // The producer's-invoice tab is the fallback of this chain, so a new tab needs its own case
    // before edtPecuarista.
    TDBEdit* primeiro = a == ts_nota_entrada ? edtCnpjNE : a == ts_nota_saida ? edtRomaneio : a == TabNFP ? edtFornecedorRG : a == TabCTe ? edtCte : edtPecuarista;
    // The focus moves before the base class starts the new record, so the exit handler of the
    // field being left still works on the present row.
    if (primeiro->CanFocus()) FocaControle(*primeiro);
    TF_DetailGrid5::B_NovoClick(Sender);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::B_GravaClick(TObject* Sender)
{
    const bool limpaSaidas = Nota("TIPO_DOCUMENTOS_RELACIONADOS").AsString() == QLatin1String("NS");
    // The key is read before the save and captured by value, so the clean-up does not depend on
    // where the invoice query stands when the commit handler runs.
    const Variant nota = Nota("SEQUENCIAL_NOTA_ENTRADA").Value();
    // A load list's save leaves only the rows of its outgoing invoices: the clean-up runs in the
    // save's own transaction, so a failed save removes nothing.
    const TOnCommit anterior = OnCommit;
    // The former handler is chained first and the clean-up follows, for operation 0 alone.
    // Invoices of another kind keep their handler as it was.
    if (limpaSaidas)
        OnCommit = [anterior, nota](uint8_t operacao) {
            if (anterior) anterior(operacao);
            if (operacao == 0) Executa(LimpaSemNotaSaida(), {{"sequencial_nota_entrada", nota}});
        };
    // Restores the handler when the method ends, also if the save throws. Without it each save
    // would wrap the wrapper of the one before, and the third save would run the clean-up three
    // times.
    struct TRestaura {
        TF_DetailGrid5* f;
        TOnCommit o;
        ~TRestaura() { f->OnCommit = o; }
    } restaura{this, anterior};
    TF_DetailGrid5::B_GravaClick(Sender);
}

// ---- the look-up --------------------------------------------------------------------------------------

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_pesquisaClick(TDBEdit* edit, const QString& statement, TObject* sender, int resultColumn,
                                                                          const std::vector<std::pair<QString, Variant>>& vinculos, int defaultOperator,
                                                                          int defaultField)
{
    // Common path of the look-up buttons. The value of resultColumn goes into the field the edit
    // is bound to, and the edit's own exit handler then fills the rest, so a chosen value and a
    // typed one share the same code. The member result keeps the choice for exit handlers that
    // need to know it was a key.
    sql_busca = statement;
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = new TF_PesquisaGlobal2(Application);
    // Callers may pass parameters that just some variants of a statement use: b_numeroNSClick
    // passes romaneio even when it is Null and the variant without it is chosen. A name that does
    // not appear in the text is not bound.
    for (const auto& [nome, valor] : vinculos)
        if (statement.contains(QLatin1Char(':') + nome)) F_PesquisaGlobal2->Vincula(nome, valor);
    // Open takes the field before the operator, the reverse of this method's parameters. The 3, 2
    // passed by b_pecuaristaClick is operator 3 and field 2, and arrives here as 2, 3.
    result = F_PesquisaGlobal2->Open(statement, resultColumn, defaultField, defaultOperator, pgWordSearch);
    if (!EmEdicao(MainTable)) MainTable->Edit();
    TField& campo = Campo(edit->DataField().toLatin1().constData());
    // An empty result clears the field and ends here, without running the exit handler, so the
    // dependent fields are not touched at this point.
    if (result.IsNullOrEmpty()) {
        campo.Clear();
        return;
    }
    campo.Value(result);
    // The sender matters: the two invoice-number handlers compare it with their button to learn
    // that the field holds a key instead of a number.
    if (edit->OnExit) edit->OnExit(sender);
}

// ---- "Nota Entrada" ------------------------------------------------------------------------------------

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_cnpjNEClick(TObject*)
{
    // On this tab CODIGO_FORNECEDOR holds the partner's CGC, despite its name: column 2 of the
    // look-up is written there and edtCnpjNEExit searches by it.
    b_pesquisaClick(edtCnpjNE, PesquisaCnpj(), edtCnpjNE, 2);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtCnpjNEEnter(TObject*)
{
    cgc_anterior = edtCnpjNE->Text();
    result = Variant(Null);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtCnpjNEExit(TObject*)
{
    cgc_atual = Campo("CODIGO_FORNECEDOR").AsString();
    // An unchanged CGC stops here; otherwise merely passing through the field would wipe the
    // invoice already chosen.
    if (cgc_atual == cgc_anterior) return;
    cgc_anterior = cgc_atual;
    // The invoice details belong to the former partner, so they go before the new name is
    // searched. An unknown CGC stays in the field with an empty name and no message.
    Limpa({"CLIENTE_FORNECEDOR", "NUMERO_DOCUMENTO", "SERIE", "ESPECIE", "CHAVE_ACESSO", "DATA_ENTRADA"});
    nota_entrada_relacionada = Variant(Null);
    if (cgc_atual.trimmed().isEmpty()) return;
    auto q = Consulta(RazaoSocialCnpj(), {{"cgc", Variant(cgc_atual.trimmed())}});
    if (!q->IsEmpty()) Campo("CLIENTE_FORNECEDOR").Value(q->FieldByName(QStringLiteral("RAZAO_SOCIAL")).Value());
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_numeroNEClick(TObject*)
{
    // Column 5 is the invoice's key, and it lands in NUMERO_DOCUMENTO for a moment. Passing the
    // button as sender makes edtNumeroNEExit replace it with the invoice's number.
    b_pesquisaClick(edtNumeroNE, NotasEntrada(false), b_numeroNE, 5,
                    {{QStringLiteral("sequencial_nota_entrada"), Nota("SEQUENCIAL_NOTA_ENTRADA").Value()},
                     {QStringLiteral("cgc"), NuloSeVazio(Campo("CODIGO_FORNECEDOR").AsString())}});
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtNumeroNEEnter(TObject*)
{
    seq_anterior = edtNumeroNE->Text();
    // Forgets the key of an earlier look-up; otherwise the exit would use that key in place of the
    // number now typed.
    result = Variant(Null);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtNumeroNEExit(TObject* Sender)
{
    // From the look-up the field holds the invoice's key; typed, the number is searched.
    Variant chave = result;
    // Two routes lead to the key. If the look-up returned 5021, the field and result both hold
    // 5021 and no search is needed. If 778 is typed, result is Null and Q_BuscaNota looks for
    // number 778 with the CGC, Null when blank, taking Sequencial from the first row found.
    const QString digitado = Campo("NUMERO_DOCUMENTO").AsString().trimmed();
    if (chave.IsNullOrEmpty() && !digitado.isEmpty()) {
        Q_BuscaNota.Close();
        Q_BuscaNota.ParamByName(QStringLiteral("sequencial_nota_entrada")).Value(Nota("SEQUENCIAL_NOTA_ENTRADA").Value());
        Q_BuscaNota.ParamByName(QStringLiteral("cgc")).Value(NuloSeVazio(Campo("CODIGO_FORNECEDOR").AsString()));
        Q_BuscaNota.ParamByName(QStringLiteral("nota_entrada")).Value(Variant(digitado));
        Q_BuscaNota.Open();
        if (!Q_BuscaNota.IsEmpty()) chave = Q_BuscaNota.FieldByName(QString::fromUtf8("Sequencial")).Value();
        Q_BuscaNota.Close();
    }
    seq_atual = chave.IsNullOrEmpty() ? digitado : chave.ToString();
    // From the button the work goes on even with an equal value, because the field then holds a
    // key that has still to be turned back into a number.
    if (seq_atual == seq_anterior && Sender != b_numeroNE) return;
    seq_anterior = seq_atual;
    nota_entrada_relacionada = chave;
    // With no invoice found the typed number stays in the row, but its details are cleared and the
    // related key remains Null.
    if (chave.IsNullOrEmpty()) {
        Limpa({"SERIE", "ESPECIE", "CHAVE_ACESSO", "DATA_ENTRADA"});
        return;
    }
    auto q = Consulta(NotaEntradaPorChave(), {{"chave", chave}});
    if (q->IsEmpty()) {
        nota_entrada_relacionada = Variant(Null);
        Limpa({"SERIE", "ESPECIE", "CHAVE_ACESSO", "DATA_ENTRADA"});
        return;
    }
    if (!EmEdicao(MainTable)) MainTable->Edit();
    // The partner is taken from the invoice, so an invoice found without a CGC fills it in.
    // Updating cgc_anterior keeps edtCnpjNEExit from taking this for a change by the user and
    // clearing the invoice again.
    Campo("CODIGO_FORNECEDOR").Value(q->FieldByName(QStringLiteral("CGC")).Value());
    cgc_anterior = Campo("CODIGO_FORNECEDOR").AsString();
    Campo("CLIENTE_FORNECEDOR").Value(q->FieldByName(QStringLiteral("RAZAO_SOCIAL")).Value());
    // Puts the invoice's own number in the field, in place of the key a look-up left there.
    Campo("NUMERO_DOCUMENTO").Value(q->FieldByName(QStringLiteral("NOTA_ENTRADA")).Value());
    for (const char* c : {"SERIE", "ESPECIE", "CHAVE_ACESSO", "DATA_ENTRADA"}) Campo(c).Value(q->FieldByName(QLatin1String(c)).Value());
}

// ---- "Nota Saída" --------------------------------------------------------------------------------------

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_romaneioClick(TObject*)
{
    b_pesquisaClick(edtRomaneio, Romaneios(false), edtRomaneio, 1, {{QStringLiteral("codigo_fornecedor"), Nota("CODIGO_FORNECEDOR").Value()}});
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtRomaneioEnter(TObject*) { rom_anterior = edtRomaneio->Text(); }

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtRomaneioExit(TObject*)
{
    rom_atual = Campo("SEQUENCIAL_ROMANEIO").AsString().trimmed();
    if (!rom_atual.isEmpty()) {
        // A load list is verified against the invoice's supplier at each exit with a value, before
        // the test for a change. A number not found is cleared before the refusal is reported, so
        // it does not remain in the row.
        auto q = Consulta(Romaneios(true), {{"codigo_fornecedor", Nota("CODIGO_FORNECEDOR").Value()}, {"romaneio", Variant(rom_atual)}});
        if (q->IsEmpty()) {
            Limpa({"SEQUENCIAL_ROMANEIO"});
            Recusa(QString::fromUtf8("O Romaneio informado não foi transportado pela transportadora informada na nota \rou não possue nenhum nota saída "
                                     "para o fornecedor informado na nota! Por Favor verifique!"),
                   mtError, edtRomaneio->CanFocus() ? edtRomaneio : nullptr);
        }
    }
    if (rom_atual == rom_anterior) return;
    rom_anterior = rom_atual;
    // Another load list, or none, makes the outgoing invoice chosen before no longer valid, so its
    // details and its key are dropped together.
    Limpa({"NUMERO_DOCUMENTO", "CLIENTE_FORNECEDOR", "SERIE", "ESPECIE"});
    nota_saida_relacionada = Variant(Null);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_numeroNSClick(TObject*)
{
    // A filled load list selects the statement limited to it; a blank one selects the statement by
    // supplier. The second argument of NotasSaida is 0 for the list here, 1 for a search by key
    // and 2 for a search by number. Column 6 is the key.
    const Variant romaneio = NuloSeVazio(Campo("SEQUENCIAL_ROMANEIO").AsString());
    b_pesquisaClick(edtNumeroNS, NotasSaida(!romaneio.IsNull(), 0), b_numeroNS, 6,
                    {{QStringLiteral("codigo_fornecedor"), Nota("CODIGO_FORNECEDOR").Value()},
                     {QStringLiteral("romaneio"), romaneio},
                     {QStringLiteral("sequencial_nota_entrada"), Nota("SEQUENCIAL_NOTA_ENTRADA").Value()}});
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtNumeroNSEnter(TObject*)
{
    seq_anterior = edtNumeroNS->Text();
    result = Variant(Null);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtNumeroNSExit(TObject* Sender)
{
    const QString digitado = Campo("NUMERO_DOCUMENTO").AsString().trimmed();
    const bool daPesquisa = Sender == b_numeroNS;
    // A typed number that did not change needs no work. From the button the field holds the key,
    // so the handler must go on and replace it with the number.
    if (!daPesquisa && digitado == seq_anterior) return;
    if (digitado.isEmpty()) {
        Limpa({"SERIE", "ESPECIE", "CLIENTE_FORNECEDOR"});
        nota_saida_relacionada = Variant(Null);
        return;
    }
    const Variant romaneio = NuloSeVazio(Campo("SEQUENCIAL_ROMANEIO").AsString());
    const bool porChave = daPesquisa && !result.IsNullOrEmpty();
    TListaValoresSql valores;
    // Binds one filter for the origin and one for the invoice, matching the statement variant
    // chosen below. Load list 31 with the typed number 900 gives romaneio 31, numero 900 and mode
    // 2; a look-up without load list gives codigo_fornecedor, chave and mode 1.
    if (romaneio.IsNull()) valores.emplace_back(QStringLiteral("codigo_fornecedor"), Nota("CODIGO_FORNECEDOR").Value());
    else valores.emplace_back(QStringLiteral("romaneio"), romaneio);
    if (porChave) valores.emplace_back(QStringLiteral("chave"), result);
    else valores.emplace_back(QStringLiteral("numero"), Variant(digitado));
    auto q = Consulta(NotasSaida(!romaneio.IsNull(), porChave ? 1 : 2), valores);
    if (q->IsEmpty()) {
        nota_saida_relacionada = Variant(Null);
        Limpa({"SERIE", "ESPECIE", "CLIENTE_FORNECEDOR", "CHAVE_ACESSO"});
        return;
    }
    if (!EmEdicao(MainTable)) MainTable->Edit();
    nota_saida_relacionada = q->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value();
    // The invoice brings its own load list, so one found by supplier alone fills that field too.
    // Without updating rom_anterior, edtRomaneioExit could see a change and clear the invoice just
    // found.
    Campo("SEQUENCIAL_ROMANEIO").Value(q->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).Value());
    rom_anterior = Campo("SEQUENCIAL_ROMANEIO").AsString();
    Campo("NUMERO_DOCUMENTO").Value(q->FieldByName(QStringLiteral("NOTA_SAIDA")).Value());
    for (const char* c : {"SERIE", "ESPECIE", "CHAVE_ACESSO"}) Campo(c).Value(q->FieldByName(QLatin1String(c)).Value());
    Campo("CLIENTE_FORNECEDOR").Value(q->FieldByName(QStringLiteral("RAZAO_SOCIAL")).Value());
    // Remembers the number in place of the key, so that the next exit with the same number ends at
    // once.
    seq_anterior = Campo("NUMERO_DOCUMENTO").AsString();
}

// ---- "Recebimento de Gado" ------------------------------------------------------------------------------

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_fornecedorRGClick(TObject*)
{
    b_pesquisaClick(edtFornecedorRG, PesquisaFornecedores(), edtFornecedorRG, 1);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtFornecedorRGExit(TObject*)
{
    const QString codigo = Campo("CODIGO_FORNECEDOR").AsString().trimmed();
    if (!EmEdicao(MainTable)) MainTable->Edit();
    if (codigo.isEmpty() || codigo == QLatin1String("0")) {
        Campo("CODIGO_FORNECEDOR").AsString(QStringLiteral("0"));
        Campo("DESCRICAO_FORNECEDOR").AsString(QStringLiteral("<Todos>"));
        return;
    }
    Campo("DESCRICAO_FORNECEDOR")
        .Value(BuscaValor(QStringLiteral("NORVA_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_FORNECEDOR"), QString(), Variant(codigo)));
}

namespace {
Variant CodigoFornecedorRG(const QString& texto)
{
    const QString t = texto.trimmed();
    return Variant(t.isEmpty() ? 0.0 : t.toDouble());
}
} // namespace

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_notaRGClick(TObject*)
{
    // The receipt and the producer's invoice narrow each other: a receipt already filled limits
    // the invoices here, and an invoice already filled limits the receipts in b_recebimentoClick.
    const Variant recebimento = NuloSeVazio(Campo("ID_RECEBIMENTO_GADO").AsString());
    b_pesquisaClick(edtNotaRG, NotasProdutor(!recebimento.IsNull()), edtNotaRG, 1,
                    {{QStringLiteral("fornecedor"), CodigoFornecedorRG(Campo("CODIGO_FORNECEDOR").AsString())},
                     {QStringLiteral("recebimento"), recebimento},
                     {QStringLiteral("sequencial_nota_entrada"), Nota("SEQUENCIAL_NOTA_ENTRADA").Value()}});
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtNotaRGExit(TObject*)
{
    const QString id = Campo("ID_NOTA_FISCAL_PRODUTOR").AsString().trimmed();
    if (id.isEmpty()) return;
    auto q = Consulta(NotaProdutor(), {{"id", Variant(id)}});
    // An id that isn't found leaves the row as it is, as does an empty one.
    if (q->IsEmpty()) return;
    if (!EmEdicao(MainTable)) MainTable->Edit();
    Campo("ID_NOTA_FISCAL_PRODUTOR").Value(q->FieldByName(QStringLiteral("ID_NOTA_FISCAL_PRODUTOR")).Value());
    Campo("DESCRICAO_NOTA").AsString(TextoCampo(*q, QStringLiteral("NUMERO_NOTA_FISCAL_PRODUTOR")) + QStringLiteral(" - ") +
                                     q->FieldByName(QStringLiteral("DATA_EMISSAO")).AsString());
    Campo("SERIE").Value(q->FieldByName(QStringLiteral("SERIE")).Value());
    Campo("VALOR_TOTAL").Value(q->FieldByName(QStringLiteral("VALOR_TOTAL")).Value());
    Campo("VALOR_FRETE").Value(q->FieldByName(QStringLiteral("VALOR_FRETE")).Value());
    // A receipt the user chose first is kept; the invoice's receipt is used when the field is
    // empty or 0.
    if (CampoVazio(Campo("ID_RECEBIMENTO_GADO").Value())) Campo("ID_RECEBIMENTO_GADO").Value(q->FieldByName(QStringLiteral("ID_RECEBIMENTO_GADO")).Value());
    // Series, value and receipt now come from the invoice, so they are closed to change. The
    // receipt button opens again when FormShow prepares a new row.
    edtSerieRG->Enabled(false);
    edtValorRG->Enabled(false);
    b_recebimento->Enabled(false);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_recebimentoClick(TObject*)
{
    const Variant nota = NuloSeVazio(Campo("ID_NOTA_FISCAL_PRODUTOR").AsString());
    b_pesquisaClick(edtRecebimento, Recebimentos(!nota.IsNull()), edtRecebimento, 1, {{QStringLiteral("nota"), nota}});
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtRecebimentoExit(TObject*)
{
    const QString id = Campo("ID_RECEBIMENTO_GADO").AsString().trimmed();
    if (id.isEmpty()) return;
    auto q = Consulta(FreteRecebimento(), {{"recebimento", Variant(id)}});
    if (!EmEdicao(MainTable)) MainTable->Edit();
    // The receipt's freight replaces the one brought by the invoice, and a receipt without a
    // freight row sets it to Null. Leaving the receipt empty keeps the present freight.
    Campo("VALOR_FRETE").Value(q->IsEmpty() ? Variant(Null) : q->FieldByName(QStringLiteral("VALOR_FRETE")).Value());
}

// ---- "Nota Fiscal Produtor" ---------------------------------------------------------------------------

// The model sets the species and the access key: 5 (NF-e) opens the key, every other model clears
// and locks it; a model other than 5, 6 and 7 counts as a producer's invoice.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::cbModeloCloseUp(TObject*)
{
    if (!EmEdicao(MainTable)) MainTable->Edit();
    const int modelo = static_cast<int>(Campo("NP_MODELO_DOCUMENTO_FISCAL").AsFloat());
    if (modelo == 5) {
        Campo("ESPECIE").AsString(QStringLiteral("NFe"));
        edtChaveNP->Enabled(true);
        if (edtChaveNP->CanFocus()) FocaControle(*edtChaveNP);
        // Returns before the key is cleared, so leaving the combo again with model 5 keeps an
        // access key already typed.
        return;
    }
    Campo("ESPECIE").AsString(modelo == 6 ? QStringLiteral("NF") : modelo == 7 ? QStringLiteral("GTA") : QStringLiteral("NFP"));
    Campo("CHAVE_ACESSO").Clear();
    edtChaveNP->Enabled(false);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_pecuaristaClick(TObject*)
{
    // Must be a named local: it has to live until the look-up closes, and an unnamed temporary
    // would put the old caption back before the dialog opens.
    TituloPesquisa titulo(QString::fromUtf8("Pesquisa Proprietários"));
    b_pesquisaClick(edtPecuarista, Pecuaristas(), edtPecuarista, 1, {}, 3, 2);
}

// The code on entering is compared at the exit, where a changed code in a new row proposes a
// property.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtPecuaristaEnter(TObject*) { vPecuaristaOld = Campo("CODIGO_ENTIDADE").AsFloat(); }

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtPecuaristaExit(TObject*)
{
    if (!EmEdicao(MainTable)) MainTable->Edit();
    const double codigo = Campo("CODIGO_ENTIDADE").AsFloat();
    // Code 0 means no rancher: the name is emptied and the handler ends without a message, so the
    // field can be left blank.
    if (codigo == 0) {
        Campo("CLIENTE_FORNECEDOR").Clear();
        return;
    }
    auto q = Consulta(Pecuarista(), {{"codigo", Variant(codigo)}});
    if (q->IsEmpty()) {
        Campo("CLIENTE_FORNECEDOR").Clear();
        MessageDlg(QString::fromUtf8("O Código selecionado não é um pecuarista válido! "), mtInformation, mbOK);
        VoltaPara(edtPecuarista);
        return;
    }
    Campo("CLIENTE_FORNECEDOR").Value(q->FieldByName(QStringLiteral("NOME")).Value());
    const Variant entidade = q->FieldByName(QStringLiteral("ID_ENTIDADE")).Value();
    // The entity's id must be stored before the property is handled: b_propriedadeClick and
    // edtPropriedadeExit filter by it, not by the code the user types.
    Campo("NP_ID_ENTIDADE").Value(entidade);
    // Just a new row with a changed code gets the rancher's first property. Entering with code 12
    // and leaving with 12, or editing a recorded row, keeps the property already chosen.
    if (MainTable->State() != dsInsert || codigo == vPecuaristaOld) return;
    auto p = Consulta(PrimeiraPropriedade(), {{"entidade", entidade}});
    if (p->IsEmpty()) {
        MessageDlg(QString::fromUtf8("Não existe Propriedade Rural cadastrada para o Pecuarista! "), mtInformation, mbOK);
        VoltaPara(edtPecuarista);
        // A rancher without a property can't complete the row: the name and property are emptied
        // while the code stays in the field for correction.
        for (const char* c : {"CLIENTE_FORNECEDOR", "NP_ID_PROPRIEDADE_RURAL", "DESC_PROPRIEDADE_RURAL"}) Campo(c).Clear();
        return;
    }
    Campo("NP_ID_PROPRIEDADE_RURAL").Value(p->FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).Value());
    Campo("DESC_PROPRIEDADE_RURAL").Value(p->FieldByName(QStringLiteral("DESCRICAO")).Value());
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_propriedadeClick(TObject*)
{
    TituloPesquisa titulo(QStringLiteral("Pesquisa Propriedades Rurais"));
    // The list is limited to the entity stored by edtPecuaristaExit, so the rancher has to be
    // filled before this look-up.
    b_pesquisaClick(edtPropriedade, Propriedades(), edtPropriedade, 1, {{QStringLiteral("entidade"), Campo("NP_ID_ENTIDADE").Value()}}, 3, 2);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtPropriedadeExit(TObject*)
{
    if (!EmEdicao(MainTable)) MainTable->Edit();
    // Property and entity are searched as a pair, so another rancher's property gives no row and
    // its description becomes Null, while the typed id stays.
    auto q = Consulta(PropriedadeDoPecuarista(), {{"propriedade", Campo("NP_ID_PROPRIEDADE_RURAL").Value()}, {"entidade", Campo("NP_ID_ENTIDADE").Value()}});
    Campo("DESC_PROPRIEDADE_RURAL").Value(q->IsEmpty() ? Variant(Null) : q->FieldByName(QStringLiteral("DESCRICAO")).Value());
}

// ---- "CT-e" --------------------------------------------------------------------------------------------

namespace {
// The invoice's partner entity: its supplier's, else its customer's, else 0.
Variant EntidadeParceiro(const TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo& d)
{
    // The supplier comes first: the customer's entity is used when the invoice has no supplier
    // code above 0.
    if (d.Nota("CODIGO_FORNECEDOR").AsFloat() > 0)
        return BuscaValor(QStringLiteral("NORVA_MAT.FORNECEDOR"), QStringLiteral("ID_ENTIDADE"), QStringLiteral("CODIGO_FORNECEDOR"), QString(),
                          d.Nota("CODIGO_FORNECEDOR").Value());
    if (d.Nota("CODIGO_CLIENTE").AsFloat() > 0)
        return BuscaValor(QStringLiteral("NORVA_FIN.CLIENTE"), QStringLiteral("ID_ENTIDADE"), QStringLiteral("CODIGO_CLIENTE"), QString(),
                          d.Nota("CODIGO_CLIENTE").Value());
    // A number is returned even without a partner, so the parameter entidade of the CT-e
    // statements still has a value.
    return Variant(0.0);
}
} // namespace

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_cteClick(TObject*)
{
    b_pesquisaClick(edtCte, Ctes(), edtCte, 1,
                    {{QStringLiteral("entidade"), EntidadeParceiro(*this)}, {QStringLiteral("sequencial_nota_entrada"), Nota("SEQUENCIAL_NOTA_ENTRADA").Value()}});
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtCteEnter(TObject*) { cte_anterior_ = edtCte->Text(); }

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtCteExit(TObject*)
{
    const QString cte = Campo("ID_CTE").AsString().trimmed();
    // Compares with the value kept on entering or by the last exit, so passing through the field
    // does not query the CT-e again.
    if (cte == cte_anterior_) return;
    cte_anterior_ = cte;
    if (!EmEdicao(MainTable)) MainTable->Edit();
    if (cte.isEmpty()) {
        for (const char* c : {"SERIE", "ESPECIE", "CHAVE_ACESSO", "DATA_EMISSAO", "TIPO"}) Campo(c).Clear();
        return;
    }
    // Repeats the entity and invoice filters of the look-up, so a typed id is held to the same two
    // parameters as one chosen from the list.
    auto q = Consulta(Cte(), {{"entidade", EntidadeParceiro(*this)}, {"sequencial_nota_entrada", Nota("SEQUENCIAL_NOTA_ENTRADA").Value()}, {"cte", Variant(cte)}});
    if (q->IsEmpty()) return;
    // The columns are read by their display captions, accents included, so changing a caption in
    // the statement requires the same change here. The accented names go through fromUtf8.
    Campo("CLIENTE_FORNECEDOR").Value(q->FieldByName(QStringLiteral("Fornecedor/Cliente")).Value());
    Campo("NUMERO_DOCUMENTO").Value(q->FieldByName(QString::fromUtf8("Número Documento")).Value());
    Campo("SERIE").Value(q->FieldByName(QString::fromUtf8("Série")).Value());
    Campo("ESPECIE").Value(q->FieldByName(QString::fromUtf8("Espécie")).Value());
    Campo("CHAVE_ACESSO").Value(q->FieldByName(QStringLiteral("Chave Acesso")).Value());
    Campo("DATA_EMISSAO").Value(q->FieldByName(QString::fromUtf8("Data Emissão")).Value());
    // Marks the row as filled from a CT-e; emptying the CT-e field clears this mark along with the
    // other details.
    Campo("TIPO").AsString(QStringLiteral("C"));
}
