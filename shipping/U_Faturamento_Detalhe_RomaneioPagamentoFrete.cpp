/*
 * Edits one freight payment held in the load-list editor's query, together with its grids of
 * components and instalments. The constructor binds widgets and wires events; FormShow then opens
 * the lookup lists and, through AbreFilhos, the two child queries filtered by the payment key.
 * Field exits keep dependent values in step: codes fetch names, bank details and CNPJ exclude each
 * other, and the payment type governs instalments and advance. Adding a child saves the payment
 * first, and the child grids are queried again after a child dialog. FormCloseQuery compares the
 * stored sums with the row and can keep the form open.
 */
#include "shipping/U_Faturamento_Detalhe_RomaneioPagamentoFrete.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Tela.h"
#include "shipping/U_Faturamento_Detalhe_Romaneio.h"
#include "shipping/U_Faturamento_Detalhe_RomaneioCompPagFrete.h"
#include "shipping/U_Faturamento_Detalhe_RomaneioInfoPagPrazo.h"
#include "shipping/U_Faturamento_Detalhe_Romaneio_Regras.h"
#include "shipping/U_Faturamento_Detalhe_Romaneio_p.h"
#include <memory>

namespace {
// The form description is pulled in as string literal text, so the include has to sit inside the
// initialiser, between the equals sign and the semicolon.
const char* const kDescricaoPagamentoFrete =
#include "shipping/U_Faturamento_Detalhe_RomaneioPagamentoFrete.dfm.inc"
    ;
// The aliases CODIGO and DESCRICAO are a contract with the combo setup in the constructor, which
// uses them as key and display fields. A code 1 described as X is shown as "1 - X".
const char* const kSqlTipoPagamentoFrete =
    "SELECT X.CODIGO,\n"
    "       X.CODIGO || ' - ' || X.DESCRICAO DESCRICAO\n"
    "  FROM NORVA_FIS.V_TIPO_PAGAMENTO_FRETE X\n"
    " ORDER BY X.CODIGO";
// A fixed list built from DUAL, with no table behind it. It keeps the same two column names as the
// payment type list so both combos can share one setup.
const char* const kSqlAntecipacaoPagamentoFrete =
    "SELECT '0' CODIGO, 'Não permite antecipar ' DESCRICAO FROM DUAL\n"
    "UNION ALL SELECT '1' CODIGO, 'Permite antecipar as parcelas' DESCRICAO FROM DUAL\n"
    "UNION ALL SELECT '2' CODIGO, 'Permite antecipar as parcelas mediante confirmação' DESCRICAO FROM DUAL";
// The left join keeps a component whose type is absent from the type view. Oracle concatenates a
// null as empty text, so an unmatched type 9 reads "9 - " instead of the row vanishing from the
// grid.
const char* const kSqlComponentesPagamentoFrete =
    "SELECT C.ID_ROM_COMPONENTES_PAG_FRETE, C.ID_ROMANEIO_PAGAMENTO_FRETE, C.TIPO_COMPONENTE, C.VALOR_COMPONENTE, C.DESCRICAO,\n"
    "       C.TIPO_COMPONENTE || ' - ' || T.DESCRICAO DESC_TIPO_COMPONENTE\n"
    "  FROM NORVA_FIS.ROM_COMPONENTES_PAG_FRETE C\n"
    "  LEFT JOIN NORVA_FIS.V_TIPO_COMPONENTE_FRETE T ON T.CODIGO = C.TIPO_COMPONENTE\n"
    " WHERE C.ID_ROMANEIO_PAGAMENTO_FRETE = :ID_ROMANEIO_PAGAMENTO_FRETE\n"
    " ORDER BY C.ID_ROM_COMPONENTES_PAG_FRETE";
// DESC_TIPO_COMPONENTE is left out because it comes from the join and is not a column of this
// table.
const char* const kSqlInsereComponentePagamentoFrete =
    "INSERT INTO NORVA_FIS.ROM_COMPONENTES_PAG_FRETE (ID_ROM_COMPONENTES_PAG_FRETE, ID_ROMANEIO_PAGAMENTO_FRETE, TIPO_COMPONENTE,\n"
    "       VALOR_COMPONENTE, DESCRICAO)\n"
    "VALUES (:ID_ROM_COMPONENTES_PAG_FRETE, :ID_ROMANEIO_PAGAMENTO_FRETE, :TIPO_COMPONENTE, :VALOR_COMPONENTE, :DESCRICAO)";
// The OLD_ parameter carries the key as it was read, so the row is located by its original key.
// Neither the key nor the link to the payment is ever rewritten here.
const char* const kSqlModificaComponentePagamentoFrete =
    "UPDATE NORVA_FIS.ROM_COMPONENTES_PAG_FRETE\n"
    "   SET TIPO_COMPONENTE = :TIPO_COMPONENTE, VALOR_COMPONENTE = :VALOR_COMPONENTE, DESCRICAO = :DESCRICAO\n"
    " WHERE ID_ROM_COMPONENTES_PAG_FRETE = :OLD_ID_ROM_COMPONENTES_PAG_FRETE";
const char* const kSqlExcluiComponentePagamentoFrete =
    "DELETE FROM NORVA_FIS.ROM_COMPONENTES_PAG_FRETE WHERE ID_ROM_COMPONENTES_PAG_FRETE = :OLD_ID_ROM_COMPONENTES_PAG_FRETE";
// The key is the second sort column so that instalments due on the same day keep a stable order
// between requeries.
const char* const kSqlPrazoPagamentoFrete =
    "SELECT P.ID_ROMANEIO_PAGAMENTO_PRAZO, P.ID_ROMANEIO_PAGAMENTO_FRETE, P.DATA_VENCIMENTO, P.VALOR_PARCELA\n"
    "  FROM NORVA_FIS.ROMANEIO_PAGAMENTO_PRAZO P\n"
    " WHERE P.ID_ROMANEIO_PAGAMENTO_FRETE = :ID_ROMANEIO_PAGAMENTO_FRETE\n"
    " ORDER BY P.DATA_VENCIMENTO, P.ID_ROMANEIO_PAGAMENTO_PRAZO";
const char* const kSqlInserePrazoPagamentoFrete =
    "INSERT INTO NORVA_FIS.ROMANEIO_PAGAMENTO_PRAZO (ID_ROMANEIO_PAGAMENTO_PRAZO, ID_ROMANEIO_PAGAMENTO_FRETE, DATA_VENCIMENTO,\n"
    "       VALOR_PARCELA)\n"
    "VALUES (:ID_ROMANEIO_PAGAMENTO_PRAZO, :ID_ROMANEIO_PAGAMENTO_FRETE, :DATA_VENCIMENTO, :VALOR_PARCELA)";
// Only the date and the value can change; an instalment cannot be moved to another payment through
// this statement.
const char* const kSqlModificaPrazoPagamentoFrete =
    "UPDATE NORVA_FIS.ROMANEIO_PAGAMENTO_PRAZO SET DATA_VENCIMENTO = :DATA_VENCIMENTO, VALOR_PARCELA = :VALOR_PARCELA\n"
    " WHERE ID_ROMANEIO_PAGAMENTO_PRAZO = :OLD_ID_ROMANEIO_PAGAMENTO_PRAZO";
const char* const kSqlExcluiPrazoPagamentoFrete =
    "DELETE FROM NORVA_FIS.ROMANEIO_PAGAMENTO_PRAZO WHERE ID_ROMANEIO_PAGAMENTO_PRAZO = :OLD_ID_ROMANEIO_PAGAMENTO_PRAZO";
// Another instalment of the payment falling due after this one.
const char* const kSqlParcelaPosteriorPagamentoFrete =
    "SELECT COUNT(1) POSTERIORES\n"
    "  FROM NORVA_FIS.ROMANEIO_PAGAMENTO_PRAZO cc\n"
    " WHERE cc.id_romaneio_pagamento_frete = :id_romaneio_pagamento_frete\n"
    "   AND cc.id_romaneio_pagamento_prazo <> :id_romaneio_pagamento_prazo\n"
    "    and cc.data_vencimento        > :data_vencimento        ";
// What the database holds of the payment's components and instalments.
const char* const kSqlSomasPagamentoFrete =
    "SELECT NVL((SELECT SUM(C.VALOR_COMPONENTE) FROM NORVA_FIS.ROM_COMPONENTES_PAG_FRETE C\n"
    "             WHERE C.ID_ROMANEIO_PAGAMENTO_FRETE = :ID_ROMANEIO_PAGAMENTO_FRETE), 0) SOMA_COMPONENTES,\n"
    "       (SELECT COUNT(1) FROM NORVA_FIS.ROMANEIO_PAGAMENTO_PRAZO P\n"
    "         WHERE P.ID_ROMANEIO_PAGAMENTO_FRETE = :ID_ROMANEIO_PAGAMENTO_FRETE) QUANTIDADE_PARCELAS,\n"
    "       NVL((SELECT SUM(P.VALOR_PARCELA) FROM NORVA_FIS.ROMANEIO_PAGAMENTO_PRAZO P\n"
    "             WHERE P.ID_ROMANEIO_PAGAMENTO_FRETE = :ID_ROMANEIO_PAGAMENTO_FRETE), 0) SOMA_PARCELAS\n"
    "  FROM DUAL";
const char* const kSqlPesquisaEntidadePagamentoFrete =
    "SELECT ID_ENTIDADE \"Código\", NOME \"Nome\", FANTASIA \"Nome Fantasia\" FROM NORVA_VEN.ENTIDADE "
    "WHERE NOME like :wordsearch ORDER BY ID_ENTIDADE";
const char* const kSqlPesquisaBancoPagamentoFrete =
    "SELECT CODIGO_BANCO \"Código\", NOME \"Nome\" FROM NORVA_FIN.BANCO WHERE NOME like :wordsearch ORDER BY CODIGO_BANCO";

// The menu colour of a disabled field.
constexpr TColor kCorDesabilitadoPagamento = static_cast<TColor>(0xFF000004);

// Trimming makes a field holding only blanks count as empty, which the emptiness tests on payer,
// bank and CNPJ below rely on.
QString TextoPagamento(const TDataSet& d, const char* c) { return TextoCampo(d, QString::fromUtf8(c)).trimmed(); }

// The colour is changed only for a TDBEdit; another kind of control is just enabled or disabled.
// The pointer must not be null.
void HabilitaCampoPagamento(TWinControl* c, bool habilita)
{
    c->Enabled(habilita);
    if (auto* e = dynamic_cast<TDBEdit*>(c)) e->Color(habilita ? clWindow : kCorDesabilitadoPagamento);
}

} // namespace

// Order matters here: widgets are bound first, then data sources and SQL, then events, and
// DoCreate runs last, when the form is fully wired.
TF_Faturamento_Detalhe_RomaneioPagamentoFrete::TF_Faturamento_Detalhe_RomaneioPagamentoFrete(TComponent* owner,
                                                                                             TF_Faturamento_Detalhe_Romaneio* editor)
    : TF_DetailGrid5(owner), Editor(editor)
{
    // The widget members are null until this chain has bound them, so no line that uses one may
    // move above it.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoPagamentoFrete), QStringLiteral("shipping/U_Faturamento_Detalhe_RomaneioPagamentoFrete.dfm"))
        .BIND_MEMBER(edtResponsavel)
        .BIND_MEMBER(btnResponsavel)
        .BIND_MEMBER(txtFantasia)
        .BIND_MEMBER(cmbTipoPagamento)
        .BIND_MEMBER(edtValorTotalFrete)
        .BIND_MEMBER(edtCnpjIpef)
        .BIND_MEMBER(edtBanco)
        .BIND_MEMBER(btnBanco)
        .BIND_MEMBER(txtNomeBanco)
        .BIND_MEMBER(edtAgencia)
        .BIND_MEMBER(edtDigito)
        .BIND_MEMBER(edtChavePix)
        .BIND_MEMBER(edtValorContrato)
        .BIND_MEMBER(edtValorAdiantamento)
        .BIND_MEMBER(chkAltoDesempenho)
        .BIND_MEMBER(chkPermiteAntecipar)
        .BIND_MEMBER(cmbAntecipacao)
        .BIND_MEMBER(pgcPagamento)
        .BIND_MEMBER(TabComponentes)
        .BIND_MEMBER(TabPrazo)
        .BIND_MEMBER(viewComponentes)
        .BIND_MEMBER(viewPrazo)
        .BIND_MEMBER(btnAddComponente)
        .BIND_MEMBER(btnModComponente)
        .BIND_MEMBER(btnExcComponente)
        .BIND_MEMBER(btnAddParcela)
        .BIND_MEMBER(btnModParcela)
        .BIND_MEMBER(btnExcParcela);
    // The payment is the editor's row; every field is bound to it (none without an editor).
    MainTable = Editor ? &Editor->Q_PagamentoFrete : nullptr;
    // The address of the editor's own data source, not a copy: what is typed here goes straight
    // into the editor's row. It stays null when the form is built without an editor.
    TDataSource* linha = Editor ? &Editor->DS_PagamentoFrete : nullptr;
    for (TDBEdit* e : ComponentsOf<TDBEdit>()) e->DataSource(linha);
    for (TDBText* t : ComponentsOf<TDBText>()) t->DataSource(linha);
    // The stored values must remain 1 and 0, because RegraAdiantamento tests
    // PERMITE_ANTECIPAR_ADIANTAMENTO against 1 and resets it to 0.
    for (TDBCheckBox* c : {chkAltoDesempenho, chkPermiteAntecipar}) {
        c->DataSource(linha);
        c->ValueChecked = QStringLiteral("1");
        c->ValueUnchecked = QStringLiteral("0");
    }
    // With no mask configured the field keeps the mask it already has instead of being given an
    // empty one.
    if (Editor && !Editor->MASK_CNPJ.isEmpty()) edtCnpjIpef->EditMask(Editor->MASK_CNPJ);
    Q_TipoPagamento.SQL.Text(QString::fromUtf8(kSqlTipoPagamentoFrete));
    DS_TipoPagamento.DataSet(&Q_TipoPagamento);
    Q_Antecipacao.SQL.Text(QString::fromUtf8(kSqlAntecipacaoPagamentoFrete));
    DS_Antecipacao.DataSet(&Q_Antecipacao);
    // Picking an entry writes its CODIGO into the payment field named by campo, while the combo
    // displays DESCRICAO. The lambda copies the linha pointer, which may be null.
    const auto lista = [linha](TDBLookupComboBox* c, const char* campo, TDataSource* ds) {
        c->DataSource(linha);
        c->DataField(QString::fromUtf8(campo));
        c->ListSource(ds);
        c->KeyField(QStringLiteral("CODIGO"));
        c->ListField(QStringLiteral("DESCRICAO"));
    };
    lista(cmbTipoPagamento, "TIPO_PAGAMENTO", &DS_TipoPagamento);
    lista(cmbAntecipacao, "ANTECIPACAO_PARCELA", &DS_Antecipacao);
    // Each child query is tied to its grid and its insert, update and delete statements here, but
    // it is opened only in AbreFilhos, once the payment key is known.
    romaneio::LigaGradeEditavel(Q_Componentes, Upd_Componentes, DS_Componentes, viewComponentes, nullptr, kSqlComponentesPagamentoFrete,
                                kSqlInsereComponentePagamentoFrete, kSqlModificaComponentePagamentoFrete, kSqlExcluiComponentePagamentoFrete);
    romaneio::LigaGradeEditavel(Q_Prazo, Upd_Prazo, DS_Prazo, viewPrazo, nullptr, kSqlPrazoPagamentoFrete, kSqlInserePrazoPagamentoFrete,
                                kSqlModificaPrazoPagamentoFrete, kSqlExcluiPrazoPagamentoFrete);
    // AfterInsert gives a new row its key and its link to the payment; BeforePost checks the row
    // before it is stored. Hooking the datasets covers posts made from the child dialogs as well,
    // since they work on these same queries.
    Q_Componentes.AfterInsert = [this](TDataSet* d) { Q_ComponentesAfterInsert(d); };
    Q_Componentes.BeforePost = [this](TDataSet* d) { Q_ComponentesBeforePost(d); };
    Q_Prazo.AfterInsert = [this](TDataSet* d) { Q_PrazoAfterInsert(d); };
    Q_Prazo.BeforePost = [this](TDataSet* d) { Q_PrazoBeforePost(d); };
    edtResponsavel->OnExit = [this](TObject* s) { edtResponsavelExit(s); };
    btnResponsavel->OnClick = [this](TObject* s) { btnResponsavelClick(s); };
    edtBanco->OnExit = [this](TObject* s) { edtBancoExit(s); };
    btnBanco->OnClick = [this](TObject* s) { btnBancoClick(s); };
    edtAgencia->OnExit = [this](TObject* s) { GrupoBancoExit(s); };
    edtDigito->OnExit = [this](TObject* s) { GrupoBancoExit(s); };
    edtCnpjIpef->OnExit = [this](TObject* s) { edtCnpjIpefExit(s); };
    // Both events are needed: closing the list applies a choice at once, and leaving the field
    // catches a change made without opening it. Running twice is harmless, since after the first
    // run either the instalments are gone or the type is back to 1, so the question is not
    // repeated.
    cmbTipoPagamento->OnCloseUp = [this](TObject* s) { TipoPagamentoAlterado(s); };
    cmbTipoPagamento->OnExit = [this](TObject* s) { TipoPagamentoAlterado(s); };
    // Passing true marks a real exit from the field, the one case in which focus may move on to
    // the checkbox.
    edtValorAdiantamento->OnExit = [this](TObject*) { RegraAdiantamento(true); };
    btnAddComponente->OnClick = [this](TObject* s) { btnAddComponenteClick(s); };
    btnModComponente->OnClick = [this](TObject* s) { btnModComponenteClick(s); };
    btnExcComponente->OnClick = [this](TObject* s) { btnExcComponenteClick(s); };
    btnAddParcela->OnClick = [this](TObject* s) { btnAddParcelaClick(s); };
    btnModParcela->OnClick = [this](TObject* s) { btnModParcelaClick(s); };
    btnExcParcela->OnClick = [this](TObject* s) { btnExcParcelaClick(s); };
    // A double click takes the same route as the modify button, but it can also arrive on an empty
    // grid, where that button is disabled.
    viewComponentes->OnDblClick = [this](TObject* s) { btnModComponenteClick(s); };
    viewPrazo->OnDblClick = [this](TObject* s) { btnModParcelaClick(s); };
    OnCloseQuery = [this](TObject* s, bool& pode) { FormCloseQuery(s, pode); };
    pgcPagamento->ActivePage(TabComponentes);
    FirstTabField = edtResponsavel;
    // Kept last so that the base class starts from a form whose fields, queries and handlers are
    // already in place.
    DoCreate();
}

// Returns the editor's live query by reference, without owning it. Editor is not checked, so it
// must be set before anything that reads the payment is called.
TQuery& TF_Faturamento_Detalhe_RomaneioPagamentoFrete::Linha() const { return Editor->Q_PagamentoFrete; }

// Guards the writes to the payment row: outside edit or insert state the exit handlers still look
// values up and adjust controls, but leave the row alone.
bool TF_Faturamento_Detalhe_RomaneioPagamentoFrete::Editando() const
{
    return Linha().State() == dsEdit || Linha().State() == dsInsert;
}

double TF_Faturamento_Detalhe_RomaneioPagamentoFrete::Pagamento() const
{
    return NumeroCampo(Linha(), QStringLiteral("ID_ROMANEIO_PAGAMENTO_FRETE"));
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::FormShow(TObject* Sender)
{
    // Closing before opening forces a fresh read, so lists changed elsewhere are current each time
    // the form is shown.
    for (TQuery* q : {&Q_TipoPagamento, &Q_Antecipacao}) {
        q->Close();
        q->Open();
    }
    if (!TextoPagamento(Linha(), "ID_RESPONSAVEL_PAGAMENTO").isEmpty()) edtResponsavelExit(edtResponsavel);
    // Has to precede TipoPagamentoAlterado, which looks at Q_Prazo to decide whether there are
    // instalments to ask about.
    AbreFilhos();
    TipoPagamentoAlterado(cmbTipoPagamento);
    // Called ahead of edtCnpjIpefExit so the bank fields already have their final state. That
    // method moves focus to the bank only when it sees the field go from disabled to enabled, so
    // showing the form does not steal focus.
    HabilitaGrupoBanco();
    // A payment with both the institution's CNPJ and bank details keeps the CNPJ.
    edtCnpjIpefExit(edtCnpjIpef);
    // On showing only the bank code decides (leaving a bank field looks at all three).
    HabilitaCampoPagamento(edtCnpjIpef, TextoPagamento(Linha(), "CODIGO_BANCO").isEmpty());
    TF_DetailGrid5::FormShow(Sender);
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::AbreFilhos()
{
    // The key is read again on every call, so the grids follow the payment even when it was saved
    // and numbered a moment earlier. Closing first makes the new parameter value take effect on
    // reopening.
    for (TQuery* q : {&Q_Componentes, &Q_Prazo}) {
        q->Close();
        q->ParamByName(QStringLiteral("ID_ROMANEIO_PAGAMENTO_FRETE")).AsFloat(Pagamento());
        q->Open();
    }
    HabilitaBotoesFilhos();
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::HabilitaBotoesFilhos()
{
    // Only modify and delete depend on there being a row; the add buttons are left as they are.
    // AbreFilhos calls this after opening both queries, so the emptiness tests see current data.
    btnModComponente->Enabled(!Q_Componentes.IsEmpty());
    btnExcComponente->Enabled(!Q_Componentes.IsEmpty());
    btnModParcela->Enabled(!Q_Prazo.IsEmpty());
    btnExcParcela->Enabled(!Q_Prazo.IsEmpty());
}

// ---- payer and bank ------------------------------------------------------------------------

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::edtResponsavelExit(TObject*)
{
    const QString codigo = TextoPagamento(Linha(), "ID_RESPONSAVEL_PAGAMENTO");
    if (codigo.isEmpty()) return;
    // The typed code is looked up as a number in ENTIDADE and its FANTASIA is brought back for
    // display beside the code.
    const Variant nome = BuscaValor(QStringLiteral("NORVA_VEN.ENTIDADE"), QStringLiteral("FANTASIA"), QStringLiteral("ID_ENTIDADE"), QString(),
                                    Variant(codigo.toDouble()));
    if (nome.IsNullOrEmpty()) {
        MessageDlg(QStringLiteral("Entidade não encontrada. Por favor, verifique!"), mtError, mbOK);
        if (edtResponsavel->CanFocus()) ActiveControl(edtResponsavel);
        // An unknown code is removed together with its name, so the row cannot keep a payer that
        // does not exist or a name left over from the previous one.
        if (Editando()) {
            Linha().FieldByName(QStringLiteral("ID_RESPONSAVEL_PAGAMENTO")).Clear();
            Linha().FieldByName(QStringLiteral("FANTASIA")).Clear();
        }
        return;
    }
    if (Editando()) Linha().FieldByName(QStringLiteral("FANTASIA")).Value(nome);
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::btnResponsavelClick(TObject*)
{
    const Variant v = F_PesquisaGlobal5->Open(QString::fromUtf8(kSqlPesquisaEntidadePagamentoFrete), 1, 2, 0, pgWordSearch);
    // A cancelled search, or a row that is not being edited, leaves the payment untouched.
    if (v.IsNullOrEmpty() || !Editando()) return;
    Linha().FieldByName(QStringLiteral("ID_RESPONSAVEL_PAGAMENTO")).Value(v);
    // Setting the field from code does not fire the edit's exit event, so the handler is called by
    // hand to validate the code and fill in the name.
    edtResponsavelExit(edtResponsavel);
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::edtBancoExit(TObject* Sender)
{
    // Blank code: the name is cleared. Known code: the name is filled in. Unknown code: both are
    // cleared and the handler aborts. Only the first two cases go on to GrupoBancoExit.
    const QString codigo = TextoPagamento(Linha(), "CODIGO_BANCO");
    if (codigo.isEmpty()) {
        if (Editando()) Linha().FieldByName(QStringLiteral("NOME_BANCO")).Clear();
    } else {
        const Variant nome = BuscaValor(QStringLiteral("NORVA_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"), QString(),
                                        Variant(codigo.toDouble()));
        if (nome.IsNullOrEmpty()) {
            MessageDlg(QStringLiteral("Banco não encontrado. Por favor, verifique!"), mtError, mbOK);
            if (edtBanco->CanFocus()) ActiveControl(edtBanco);
            if (Editando()) {
                Linha().FieldByName(QStringLiteral("CODIGO_BANCO")).Clear();
                Linha().FieldByName(QStringLiteral("NOME_BANCO")).Clear();
            }
            // Abort raises a silent exception, so the exclusion step below is skipped and a CNPJ
            // already in the row is not cleared because of a bank code that was rejected.
            Abort();
        }
        if (Editando()) Linha().FieldByName(QStringLiteral("NOME_BANCO")).Value(nome);
    }
    // Sender is passed on because GrupoBancoExit reads the field bound to whichever edit was left;
    // the search button passes edtBanco through for the same reason.
    GrupoBancoExit(Sender);
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::btnBancoClick(TObject*)
{
    const Variant v = F_PesquisaGlobal5->Open(QString::fromUtf8(kSqlPesquisaBancoPagamentoFrete), 1, 2, 0, pgWordSearch);
    if (v.IsNullOrEmpty() || !Editando()) return;
    Linha().FieldByName(QStringLiteral("CODIGO_BANCO")).Value(v);
    edtBancoExit(edtBanco);
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::HabilitaCnpj()
{
    // All three must be blank. An agency of 1234 with no bank code is enough to keep the CNPJ
    // field disabled.
    const bool semBanco = TextoPagamento(Linha(), "CODIGO_BANCO").isEmpty() && TextoPagamento(Linha(), "AGENCIA").isEmpty() &&
                          TextoPagamento(Linha(), "DIGITO_AGENCIA").isEmpty();
    HabilitaCampoPagamento(edtCnpjIpef, semBanco);
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::HabilitaGrupoBanco()
{
    // The mirror of HabilitaCnpj: a filled CNPJ locks bank, agency and digit, and also the search
    // button, which could otherwise still write a bank code.
    const bool semCnpj = TextoPagamento(Linha(), "CNPJ_EPEF").isEmpty();
    for (TWinControl* c : std::initializer_list<TWinControl*>{edtBanco, edtAgencia, edtDigito}) HabilitaCampoPagamento(c, semCnpj);
    btnBanco->Enabled(semCnpj);
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::GrupoBancoExit(TObject* Sender)
{
    // Bank details and the payment institution exclude each other.
    const auto* e = dynamic_cast<TDBEdit*>(Sender);
    // A Sender that is not a TDBEdit gives a null pointer here and counts as nothing filled in.
    const bool preenchido = e && !TextoCampo(Linha(), e->DataField()).trimmed().isEmpty();
    // The CNPJ gives way only when the field just left holds something. Leaving an empty agency
    // field clears nothing, while leaving it with 1234 clears the CNPJ.
    if (Editando() && preenchido && !TextoPagamento(Linha(), "CNPJ_EPEF").isEmpty()) Linha().FieldByName(QStringLiteral("CNPJ_EPEF")).Clear();
    HabilitaCnpj();
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::edtCnpjIpefExit(TObject*)
{
    const bool bancoVazio = TextoPagamento(Linha(), "CODIGO_BANCO").isEmpty() && TextoPagamento(Linha(), "AGENCIA").isEmpty() &&
                            TextoPagamento(Linha(), "DIGITO_AGENCIA").isEmpty();
    // Here the CNPJ wins and the bank details are dropped. NOME_BANCO goes with them although it
    // plays no part in the test, because it is only the name belonging to CODIGO_BANCO.
    if (Editando() && !TextoPagamento(Linha(), "CNPJ_EPEF").isEmpty() && !bancoVazio)
        for (const char* c : {"CODIGO_BANCO", "NOME_BANCO", "AGENCIA", "DIGITO_AGENCIA"}) Linha().FieldByName(QString::fromUtf8(c)).Clear();
    // Captured before HabilitaGrupoBanco overwrites the state. Focus moves to the bank only when
    // emptying the CNPJ has just unlocked it, not on every exit.
    const bool antes = edtBanco->Enabled();
    HabilitaGrupoBanco();
    if (!antes && edtBanco->Enabled() && edtBanco->CanFocus()) ActiveControl(edtBanco);
}

// ---- type and advance --------------------------------------------------------------------

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::TipoPagamentoAlterado(TObject*)
{
    // Type 1 shows the instalments tab and enables the advance. Type 0 also removes stored
    // instalments and the advance, after confirmation if instalments exist. Another code, or a
    // blank one, hides the tab and disables the advance but deletes nothing.
    TQuery& p = Linha();
    const bool prazo = TextoPagamento(p, "TIPO_PAGAMENTO") == QLatin1String("1");
    TabPrazo->TabVisible(prazo);
    HabilitaCampoPagamento(edtValorAdiantamento, prazo);
    if (TextoPagamento(p, "TIPO_PAGAMENTO") == QLatin1String("0") && Editando()) {
        if (Q_Prazo.Active() && !Q_Prazo.IsEmpty()) {
            if (MessageDlg(QStringLiteral("Deseja realmente Mudar o Tipo Pagamento? Pois Existe Lançamentos de Parcela. Se Continuar Será Apagada."),
                           mtConfirmation, mbYesNo) == mrYes) {
                // Each instalment goes at once; abandoning the payment afterwards does not
                // bring them back.
                while (!Q_Prazo.IsEmpty()) {
                    // After a delete the dataset stands on a remaining row, so repeating until it
                    // is empty removes them all without moving the cursor.
                    Q_Prazo.Delete();
                    AplicaEmTransacao(Q_Prazo);
                }
            } else {
                // Refusing puts the type back to 1. The tab and the advance field were already
                // switched off above for type 0, so they have to be switched on again here.
                p.FieldByName(QStringLiteral("TIPO_PAGAMENTO")).AsFloat(1);
                TabPrazo->TabVisible(true);
                HabilitaCampoPagamento(edtValorAdiantamento, true);
            }
        }
        // The type is read again because a refusal has just changed it. With an advance of 500,
        // confirming type 0 sets it to 0, while refusing leaves type 1 and the 500.
        if (TextoPagamento(p, "TIPO_PAGAMENTO") == QLatin1String("0") && NumeroCampo(p, QStringLiteral("VALOR_ADIANTAMENTO")) > 0)
            p.FieldByName(QStringLiteral("VALOR_ADIANTAMENTO")).AsFloat(0);
    }
    // Runs last so the checkbox follows the advance as it now stands, including one zeroed just
    // above. False keeps the focus where it is.
    RegraAdiantamento(false);
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::RegraAdiantamento(bool saindoDoCampo)
{
    TQuery& p = Linha();
    // The earlier state is needed below to tell a checkbox that has just become available from one
    // that already was.
    const bool antes = chkPermiteAntecipar->Enabled();
    const bool habilita = NumeroCampo(p, QStringLiteral("VALOR_ADIANTAMENTO")) > 0;
    chkPermiteAntecipar->Enabled(habilita);
    // Advancing an advance makes no sense without one: when VALOR_ADIANTAMENTO drops from 500 to
    // 0, a flag of 1 is reset to 0 along with the checkbox being disabled.
    if (!habilita && NumeroCampo(p, QStringLiteral("PERMITE_ANTECIPAR_ADIANTAMENTO")) == 1 && Editando())
        p.FieldByName(QStringLiteral("PERMITE_ANTECIPAR_ADIANTAMENTO")).AsFloat(0);
    if (saindoDoCampo && !antes && habilita && chkPermiteAntecipar->CanFocus()) ActiveControl(chkPermiteAntecipar);
}

// ---- components and instalments ----------------------------------------------------------------

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::GravaPagamentoEMantemEdicao()
{
    // New components and instalments carry the payment's key, so the payment is saved before one
    // is added. Saving can leave the row in browse state; it is put back into edit so the user can
    // go on changing it. A row not being edited is left alone.
    if (!Editando()) return;
    Grava();
    if (Linha().State() == dsBrowse) Linha().Edit();
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::Q_ComponentesAfterInsert(TDataSet*)
{
    // The key is taken as soon as the row is inserted, before the dialog's fields are filled, and
    // the link comes from the payment now on screen.
    Q_Componentes.FieldByName(QStringLiteral("ID_ROM_COMPONENTES_PAG_FRETE")).AsFloat(ProximoSequencial(QStringLiteral("NORVA_FIS.SQ_ROM_COMPONENTES_PAG_FRETE")));
    Q_Componentes.FieldByName(QStringLiteral("ID_ROMANEIO_PAGAMENTO_FRETE")).AsFloat(Pagamento());
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::Q_ComponentesBeforePost(TDataSet*)
{
    // The value goes in as the raw field value rather than a number, so an empty amount does not
    // have to look like 0 to the rule.
    const QString erro = ConsisteComponentePagamentoFrete(TextoPagamento(Q_Componentes, "TIPO_COMPONENTE"),
                                                          Q_Componentes.FieldByName(QStringLiteral("VALOR_COMPONENTE")).Value(),
                                                          TextoPagamento(Q_Componentes, "DESCRICAO"));
    if (!erro.isEmpty()) Recusa(erro, mtError);
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::Q_PrazoAfterInsert(TDataSet*)
{
    // Numbering the instalment at insert time matters to Q_PrazoBeforePost, which uses this key to
    // keep the row out of its own comparison.
    Q_Prazo.FieldByName(QStringLiteral("ID_ROMANEIO_PAGAMENTO_PRAZO")).AsFloat(ProximoSequencial(QStringLiteral("NORVA_FIS.SQ_ROMANEIO_PAGAMENTO_PRAZO")));
    Q_Prazo.FieldByName(QStringLiteral("ID_ROMANEIO_PAGAMENTO_FRETE")).AsFloat(Pagamento());
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::Q_PrazoBeforePost(TDataSet*)
{
    TField& vencimento = Q_Prazo.FieldByName(QStringLiteral("DATA_VENCIMENTO"));
    bool posterior = false;
    // The database is asked only when a due date is present, differs from the stored one and the
    // payment has a key. Changing just the value of an early instalment therefore leaves posterior
    // false.
    if (!vencimento.IsNull() && VarToStr(vencimento.Value()) != VarToStr(vencimento.OldValue()) && Pagamento() > 0) {
        TQuery q(kDataBase);
        q.SQL.Text(QString::fromUtf8(kSqlParcelaPosteriorPagamentoFrete));
        q.ParamByName(QStringLiteral("id_romaneio_pagamento_frete")).AsFloat(Pagamento());
        q.ParamByName(QStringLiteral("id_romaneio_pagamento_prazo")).AsFloat(NumeroCampo(Q_Prazo, QStringLiteral("ID_ROMANEIO_PAGAMENTO_PRAZO")));
        q.ParamByName(QStringLiteral("data_vencimento")).AsDateTime(vencimento.AsDateTime());
        q.Open();
        // With instalments due on days 10 and 20, moving a third to day 15 counts one later row
        // and gives true; day 25 counts none and gives false. An equal date does not count as
        // later.
        posterior = NumeroCampo(q, QStringLiteral("POSTERIORES")) > 0;
    }
    const QString erro = ConsisteParcelaPagamentoFrete(vencimento.Value(), Q_Prazo.FieldByName(QStringLiteral("VALOR_PARCELA")).Value(), posterior);
    if (!erro.isEmpty()) Recusa(erro, mtError);
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::btnAddComponenteClick(TObject*)
{
    GravaPagamentoEMantemEdicao();
    {
        // The inner block destroys the dialog before AbreFilhos closes and reopens the query that
        // the dialog is bound to.
        TF_Faturamento_Detalhe_RomaneioCompPagFrete d(this, &DS_Componentes);
        d.NovoRegistro(Q_Componentes);
    }
    AbreFilhos();
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::btnModComponenteClick(TObject*)
{
    // Needed for the double click, which reaches this handler even when the grid is empty. The
    // payment is not saved first, as an existing component already carries its key.
    if (Q_Componentes.IsEmpty()) return;
    {
        TF_Faturamento_Detalhe_RomaneioCompPagFrete d(this, &DS_Componentes);
        d.AlteraRegistro(Q_Componentes);
    }
    AbreFilhos();
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::btnExcComponenteClick(TObject*)
{
    if (Q_Componentes.IsEmpty()) return;
    {
        TF_Faturamento_Detalhe_RomaneioCompPagFrete d(this, &DS_Componentes);
        d.ExcluiRegistro(Q_Componentes);
    }
    AbreFilhos();
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::btnAddParcelaClick(TObject*)
{
    // Same sequence as for components: save the payment, run the dialog on a new row, then read
    // both child sets again.
    GravaPagamentoEMantemEdicao();
    {
        TF_Faturamento_Detalhe_RomaneioInfoPagPrazo d(this, &DS_Prazo);
        d.NovoRegistro(Q_Prazo);
    }
    AbreFilhos();
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::btnModParcelaClick(TObject*)
{
    if (Q_Prazo.IsEmpty()) return;
    {
        TF_Faturamento_Detalhe_RomaneioInfoPagPrazo d(this, &DS_Prazo);
        d.AlteraRegistro(Q_Prazo);
    }
    AbreFilhos();
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::btnExcParcelaClick(TObject*)
{
    // With no current instalment there is nothing to hand to the dialog for deletion.
    if (Q_Prazo.IsEmpty()) return;
    {
        TF_Faturamento_Detalhe_RomaneioInfoPagPrazo d(this, &DS_Prazo);
        d.ExcluiRegistro(Q_Prazo);
    }
    AbreFilhos();
}

// ---- closing -----------------------------------------------------------------------------

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::FormCloseQuery(TObject*, bool& CanClose)
{
    TQuery& p = Linha();
    // Sums and counts come from the database, while contract value, type and advance come from the
    // row on screen. Child rows are thus judged as stored, and the payment as currently typed.
    TQuery q(kDataBase);
    q.SQL.Text(QString::fromUtf8(kSqlSomasPagamentoFrete));
    q.ParamByName(QStringLiteral("ID_ROMANEIO_PAGAMENTO_FRETE")).AsFloat(Pagamento());
    q.Open();
    // Most arguments are plain numbers, so swapping two would still compile. The order is
    // component sum, contract value, type, instalment count, instalment sum, advance.
    const QString erro = ConsisteFechamentoPagamentoFrete(
        NumeroCampo(q, QStringLiteral("SOMA_COMPONENTES")), NumeroCampo(p, QStringLiteral("VALOR_CONTRATO")),
        static_cast<int>(NumeroCampo(p, QStringLiteral("TIPO_PAGAMENTO"))), static_cast<int>(NumeroCampo(q, QStringLiteral("QUANTIDADE_PARCELAS"))),
        NumeroCampo(q, QStringLiteral("SOMA_PARCELAS")), NumeroCampo(p, QStringLiteral("VALOR_ADIANTAMENTO")));
    if (erro.isEmpty()) return;
    MessageDlg(erro, mtError, mbOK);
    // The row returns to edit state so the mismatch can be corrected. The emptiness test matters
    // because Edit on an empty dataset starts an insert.
    if (!Editando() && p.Active() && !p.IsEmpty()) p.Edit();
    CanClose = false;
}

// Collects the SQL constants of this form without needing an instance; a constant added above has
// to be added to this list too.
QStringList TF_Faturamento_Detalhe_RomaneioPagamentoFrete::Comandos()
{
    QStringList l;
    for (const char* s : {kSqlTipoPagamentoFrete, kSqlAntecipacaoPagamentoFrete, kSqlComponentesPagamentoFrete, kSqlInsereComponentePagamentoFrete,
                          kSqlModificaComponentePagamentoFrete, kSqlExcluiComponentePagamentoFrete, kSqlPrazoPagamentoFrete,
                          kSqlInserePrazoPagamentoFrete, kSqlModificaPrazoPagamentoFrete, kSqlExcluiPrazoPagamentoFrete,
                          kSqlParcelaPosteriorPagamentoFrete, kSqlSomasPagamentoFrete, kSqlPesquisaEntidadePagamentoFrete,
                          kSqlPesquisaBancoPagamentoFrete})
        l << QString::fromUtf8(s);
    // The component dialog's type list is included because that dialog is opened from here.
    l << TF_Faturamento_Detalhe_RomaneioCompPagFrete::SqlTipoComponente();
    return l;
}
