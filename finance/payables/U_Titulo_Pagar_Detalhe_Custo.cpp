// The cost-allocation row dialog: its set-up by chart mode and row origin, the account
// rule of a commitment, the look-ups and exits of commitment, cost object and history
// (codes always bound), and saving and closing in either mode.
#include "finance/payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_p.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "shell/routines/U_NORVA_Tela.h"
#include "shell/routines/U_NORVA_Consulta.h"

// Lets the user edit one cost-allocation row of a payable title, held in MainTable. FormShow reads
// the chart setting and the row's origin, and from them decides which controls are open. A code
// that is typed or picked ends in the same exit handler, which checks it with the look-up's own
// statement narrowed to that code. Under the unified chart verifica_conta_contabil runs before the
// object statements are built, because it loads Q_ContaContabil, which they read. Saving runs the
// pending exits first, and closing reopens the detail's cost total.
TFormSlot<TF_Titulo_Pagar_Detalhe_Custo> F_Titulo_Pagar_Detalhe_Custo;

namespace {
// The included file must expand to string literals, because the declaration is closed by the lone
// semicolon below it.
const char* const kDescricaoDetalheCusto =
#include "finance/payables/U_Titulo_Pagar_Detalhe_Custo.dfm.inc"
    ;

// The account is the one whose CONTA equals the commitment code, held by the company or by a
// company that has it as a branch. The object code comes back only when exactly one object is
// linked: links to object 7 alone give count 1 and code 7, links to 7 and 9 give count 2 and NULL.
// The left join keeps the row in that second case.
const char* const kSQLContaContabil =
    "SELECT /*PRG #4044*/ X.CODIGO_EMPENHO, X.POSSUI_CENTRO_CUSTO, X.POSSUI_OBJETO_CUSTO, X.CODIGO_OBJETO_CUSTO, X.CODIGO_CONTA_CONTABIL,\n"
    "       X.CONTA, O.DESCRICAO\n"
    "  FROM (SELECT E.CODIGO_EMPENHO, C.POSSUI_CENTRO_CUSTO, C.CODIGO_CONTA_CONTABIL, C.CONTA,\n"
    "               (SELECT COUNT(*) FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
    "                 WHERE CO.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO,\n"
    "               (SELECT DECODE(COUNT(*), 1, MAX(CO.CODIGO_OBJETO_CUSTO), NULL) FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
    "                 WHERE CO.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) CODIGO_OBJETO_CUSTO\n"
    "          FROM NORVA_GER.EMPENHO E\n"
    "          JOIN NORVA_FIS.CONTA_CONTABIL C ON C.CONTA = E.CODIGO_EMPENHO\n"
    "         WHERE E.CODIGO_EMPENHO = :codigo_empenho\n"
    "           AND (C.CODIGO_EMPRESA = :codigo_empresa\n"
    "                OR C.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA_FILIAL = :codigo_empresa))) X\n"
    "  LEFT JOIN NORVA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = X.CODIGO_OBJETO_CUSTO";

// The commitments and accounts offered, by chart mode; the exits restrict them to the
// typed code.
const char* const kSQLContasUnificado =
    "SELECT DISTINCT /*PRG #4044*/ E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Conta Contábil\"\n"
    "  FROM NORVA_GER.EMPENHO E\n"
    "  JOIN NORVA_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO\n"
    "  JOIN NORVA_FIS.CONTA_CONTABIL CC ON CC.CONTA = E.CODIGO_EMPENHO\n"
    " WHERE G.TIPO IN ('D', 'I') AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1\n"
    "   AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "        OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))\n"
    "   AND NORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0";
// Lists a commitment only if the database user is attached to one of its cost objects in this
// company. DISTINCT is needed because several such objects would repeat the commitment. Column
// order matters: the exits use the first column as the result, the look-ups ask for the second,
// the code.
const char* const kSQLEmpenhos =
    "SELECT DISTINCT /*PRG #4044*/ E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código Empenho\"\n"
    "  FROM NORVA_GER.EMPENHO E\n"
    "  JOIN NORVA_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO\n"
    "  JOIN NORVA_GER.EMPENHO_CONTA EC ON EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO\n"
    "  JOIN NORVA_GER.OBJETO_CUSTO_FUNCIONARIO OCF ON OCF.CODIGO_OBJETO_CUSTO = EC.CODIGO_OBJETO_CUSTO\n"
    "  JOIN NORVA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO\n"
    " WHERE F.USERNAME = USER AND EC.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND G.TIPO IN ('D', 'I') AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1";
// Ends inside an open WHERE, so each fragment below can be appended as a further AND condition on
// alias O.
const char* const kSQLObjetosUnificado =
    "SELECT DISTINCT /*PRG #4044*/ O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\"\n"
    "  FROM NORVA_GER.OBJETO_CUSTO O\n"
    "  JOIN NORVA_GER.OBJETO_CUSTO_FUNCIONARIO OCF ON OCF.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
    "  JOIN NORVA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO\n"
    " WHERE F.USERNAME = USER AND O.ATIVO = 1";
// Appended only when the account has more than one linked object. It needs the account's key as
// well as its CONTA, so Q_ContaContabil must already be loaded.
const char* const kSQLObjetosDaConta =
    "\n   AND O.CODIGO_OBJETO_CUSTO IN (SELECT CO.CODIGO_OBJETO_CUSTO FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
    "                                    JOIN NORVA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = CO.CODIGO_CONTA_CONTABIL\n"
    "                                   WHERE CO.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL AND CC.CONTA = :CODIGO_EMPENHO)";
// The counterpart for the chart by commitments: the objects linked to the commitment within the
// title's company.
const char* const kSQLObjetosDoEmpenho =
    "\n   AND O.CODIGO_OBJETO_CUSTO IN (SELECT EC.CODIGO_OBJETO_CUSTO FROM NORVA_GER.EMPENHO_CONTA EC\n"
    "                                   WHERE EC.CODIGO_EMPENHO = :CODIGO_EMPENHO AND EC.CODIGO_EMPRESA = :CODIGO_EMPRESA)";
// Goes last on a statement that exposes alias E. It turns the offered list into a check of one
// code, where no row means the code is refused.
const char* const kUmEmpenho = "\n   AND E.CODIGO_EMPENHO = :CODIGO_DIGITADO";
const char* const kUmObjeto = "\n   AND O.CODIGO_OBJETO_CUSTO = :CODIGO_DIGITADO";
// Leaves the choice of the account to the database function, whereas the next statement demands an
// exact link of commitment, company and object and returns nothing without one.
const char* const kSQLContaDoObjeto =
    "SELECT /*PRG #4044*/ C.CONTA || ' - ' || C.DESCRICAO CONTA FROM NORVA_FIS.CONTA_CONTABIL C\n"
    " WHERE C.CONTA = NORVA_FIN.PROCURA_CONTA_EMPENHO(:CODIGO_EMPENHO, :CODIGO_EMPRESA, :CODIGO_OBJETO_CUSTO)";
const char* const kSQLContaDoVinculo =
    "SELECT /*PRG #4044*/ C.CONTA || ' - ' || C.DESCRICAO CONTA FROM NORVA_GER.EMPENHO_CONTA EC\n"
    "  JOIN NORVA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = EC.CODIGO_CONTA_CONTABIL\n"
    " WHERE EC.CODIGO_EMPENHO = :CODIGO_EMPENHO AND EC.CODIGO_EMPRESA = :CODIGO_EMPRESA AND EC.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO";
// Here the code is the first column, so this look-up asks for result 1 where the others ask for 2.
const char* const kSQLHistoricos =
    "SELECT /*PRG #6101*/ H.CODIGO_HISTORICO \"Código\", H.DESCRICAO \"Descrição\" FROM NORVA_FIS.HISTORICO H ORDER BY H.DESCRICAO";
const char* const kSQLVisualizaHistorico =
    "SELECT /*PRG #6101*/ h.valor_n visualiza\n  FROM NORVA_FIS.PARAMETRO_CONTABIL h\n WHERE h.nome = 'p$_visualiza_historico_titulo_pagar'";

using TituloPagarSQL::PrimeiroValor;
} // namespace

TF_Titulo_Pagar_Detalhe_Custo::TF_Titulo_Pagar_Detalhe_Custo(TComponent* owner) : TF_DetailGrid2(owner)
{
    // The query gets its text here but stays closed until verifica_conta_contabil opens it. Under
    // the chart by commitments it may never open, hence the Active() tests further down.
    Q_ContaContabil.Name(QStringLiteral("Q_ContaContabil"));
    Q_ContaContabil.SQL.Text(QString::fromUtf8(kSQLContaContabil));
    TFormBuilder(*this, QString::fromUtf8(kDescricaoDetalheCusto), QStringLiteral("finance/payables/U_Titulo_Pagar_Detalhe_Custo.dfm"),
                 {{QStringLiteral("DS_Custo"), &DS_Custo}})
        .BIND_MEMBER(L_Distribuido)
        .BIND_MEMBER(L_A_Distribuir)
        .BIND_MEMBER(Label_Empenho)
        .BIND_MEMBER(L_Conta_Contabil)
        .BIND_MEMBER(DBEdit1)
        .BIND_MEMBER(DBEdit2)
        .BIND_MEMBER(DBEdit3)
        .BIND_MEMBER(DBEdit4)
        .BIND_MEMBER(b_objeto)
        .BIND_MEMBER(b_empenho)
        .BIND_MEMBER(btn_historico)
        .BIND_MEMBER(DBMemo1)
        .BIND_MEMBER(gbDestino)
        .BIND_MEMBER(Panelhistorico);
    Name(QStringLiteral("F_Titulo_Pagar_Detalhe_Custo"));
    // Handlers can be attached only after the builder has bound the members, which are null
    // pointers until then.
    b_objeto->OnClick = [this](TObject* s) { b_objetoClick(s); };
    b_empenho->OnClick = [this](TObject* s) { b_empenhoClick(s); };
    btn_historico->OnClick = [this](TObject* s) { btn_historicoClick(s); };
    DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
    DBEdit3->OnExit = [this](TObject* s) { DBEdit3Exit(s); };
    DBEdit4->OnExit = [this](TObject* s) { DBEdit4Exit(s); };
    DBEdit2->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit2KeyDown(s, k, sh); };
    DBEdit3->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit3KeyDown(s, k, sh); };
    DBEdit4->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit4KeyDown(s, k, sh); };
    FirstTabField = DBEdit1;
    // Runs last, so the creation step finds the controls, handlers and first tab field in place.
    DoCreate();
}

// Called here because the members of this class still exist at this point; by the time the base
// destructor runs they are already gone.
TF_Titulo_Pagar_Detalhe_Custo::~TF_Titulo_Pagar_Detalhe_Custo() { BeforeDestruction(); }

// Builds the commitment and object statements in their longest form, with the typed-code condition
// appended, so the joins between base text and fragments are covered too.
QStringList TF_Titulo_Pagar_Detalhe_Custo::Sentencas()
{
    const QString objetos = QString::fromUtf8(kSQLObjetosUnificado);
    return {QString::fromUtf8(kSQLContaContabil),
            QString::fromUtf8(kSQLContasUnificado) + QString::fromUtf8(kUmEmpenho),
            QString::fromUtf8(kSQLEmpenhos) + QString::fromUtf8(kUmEmpenho),
            objetos + QString::fromUtf8(kSQLObjetosDaConta) + QString::fromUtf8(kUmObjeto),
            objetos + QString::fromUtf8(kSQLObjetosDoEmpenho) + QString::fromUtf8(kUmObjeto),
            QString::fromUtf8(kSQLContaDoObjeto),
            QString::fromUtf8(kSQLContaDoVinculo),
            QString::fromUtf8(kSQLHistoricos),
            QString::fromUtf8(kSQLVisualizaHistorico)};
}

// Without a title form there is no return mode, so the pointer is tested first. EmpresaTitulo
// makes no such test and needs the title form to be open.
bool TF_Titulo_Pagar_Detalhe_Custo::DevolucaoAtiva() const { return F_Titulo_Pagar && F_Titulo_Pagar->utiliza_devolucao == 1; }
Variant TF_Titulo_Pagar_Detalhe_Custo::EmpresaTitulo() const
{
    return F_Titulo_Pagar->Q_TituloPagar.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
}
TField& TF_Titulo_Pagar_Detalhe_Custo::Campo(const char* nome) const { return MainTable->FieldByName(QLatin1String(nome)); }

void TF_Titulo_Pagar_Detalhe_Custo::MostraTotais(const TDataSet& total, const QString& aDistribuir)
{
    // FindField lets a total query without this column through, and an empty one gives a blank
    // caption. DisplayText keeps the field's own display format, while the second text arrives
    // already formatted.
    const TField* distribuido = total.FindField(QStringLiteral("VALOR_DISTRIBUIDO"));
    L_Distribuido->Caption(distribuido && !total.IsEmpty() ? distribuido->DisplayText() : QString());
    L_A_Distribuir->Caption(aDistribuir);
}

// ---- showing and closing -----------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Custo::FormShow(TObject* Sender)
{
    // The table is handed over from outside and may differ between showings, so the data source is
    // connected again each time, before the inherited set-up runs.
    DS_Custo.DataSet(MainTable);
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
    B_Grava->Enabled(true);
    Grava1->Enabled(true);
    // Return mode edits the row at hand, so no further row can be started from here.
    B_Novo->Enabled(!DevolucaoAtiva());
    // An empty setting is the chart by commitments.
    const Variant unificado = LeConfiguracao(QStringLiteral("plano_contas_unificado"));
    // Unificado() tests for exactly 1, so an empty setting, 0 or any other number means the chart
    // by commitments.
    plano_contas_unificado = unificado.IsNullOrEmpty() ? 0 : unificado.ToInt();
    // A title of another origin than allocation ("A") has its commitment and object typed here.
    const bool livre = TextoCampo(*MainTable, QStringLiteral("ORIGEM")) != QLatin1String("A");
    // This must precede the DBEdit2Exit call below, which looks at whether DBEdit2 is enabled to
    // choose between just showing the account and validating the object.
    for (TControl* c : std::initializer_list<TControl*>{DBEdit2, DBEdit3, b_objeto, b_empenho}) c->Enabled(livre);
    // A stored row shows its object's account, and under the unified chart its cost rules.
    if (MainTable->State() == dsInsert) {
        L_Conta_Contabil->Caption(QString());
    } else {
        // Called directly because no control loses focus while the form is being shown.
        DBEdit2Exit(nullptr);
        // DBEdit2Exit returns before the account rule when the object is locked or empty, so the
        // rule is applied here for those rows as well. It also puts the table into edit mode.
        if (Unificado()) verifica_conta_contabil(NumeroCampo(*MainTable, QStringLiteral("CODIGO_EMPENHO")));
    }
    Label_Empenho->Caption(Unificado() ? QString::fromUtf8("Conta Contábil") : QStringLiteral("Empenho"));
    L_Conta_Contabil->Visible(!Unificado());
    // The history panel shows where the company's setting asks for it.
    const Variant visualiza = PrimeiroValor(QString::fromUtf8(kSQLVisualizaHistorico), {});
    // A missing, empty or other value than 1 keeps the panel hidden.
    Panelhistorico->Visible(!visualiza.IsNullOrEmpty() && visualiza.ToDouble() == 1);
    // A closed invoice's row is only shown.
    if (F_Titulo_Pagar_Detalhe && F_Titulo_Pagar_Detalhe->v_nota_entrada_fechado) {
        // Comes after the set-up above so that it overrides the save controls enabled at the
        // start. DBEdit1 is switched separately in both branches.
        HabilitaControles(*gbDestino, false);
        DBEdit1->Enabled(false);
        for (TControl* c : std::initializer_list<TControl*>{B_Novo, B_Grava}) c->Enabled(false);
        Novo1->Enabled(false);
        Grava1->Enabled(false);
    } else {
        HabilitaControles(*gbDestino, true);
        DBEdit1->Enabled(true);
        // Enabling the whole group has just reopened these four, so the lock of an allocated row
        // has to be put back.
        if (!livre)
            for (TControl* c : std::initializer_list<TControl*>{DBEdit2, DBEdit3, b_objeto, b_empenho}) c->Enabled(false);
    }
}

void TF_Titulo_Pagar_Detalhe_Custo::FormClose(TObject* Sender, TCloseAction& Action)
{
    // In return mode the inherited closing is skipped and the row is written here if the user
    // agrees. The order is fixed: Post moves the edit into the cached updates, ApplyUpdates sends
    // them to the database and CommitUpdates empties the cache. Answering no writes nothing.
    if (!DevolucaoAtiva()) {
        TF_DetailGrid2::FormClose(Sender, Action);
    } else if (EmEdicao(MainTable) && RegistroAlterado(MainTable) &&
               MessageDlg(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mtConfirmation, mbYesNo) == mrYes) {
        MainTable->Post();
        MainTable->ApplyUpdates();
        MainTable->CommitUpdates();
    }
    // Done in both modes, since a saved row changes the distributed total. The detail may be
    // absent when the dialog was opened directly.
    if (F_Titulo_Pagar_Detalhe)
        ReabreConsulta(F_Titulo_Pagar_Detalhe->Q_Total_Custo,
                       {{"SEQUENCIAL_TITULO_PAGAR", F_Titulo_Pagar->Q_TituloPagar.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value()}});
}

// The exits run before the check, so a code that was typed but not yet left is validated too.
// Nothing returns after Recusa, so the method counts on Recusa itself to leave it; otherwise the
// save below would go on.
void TF_Titulo_Pagar_Detalhe_Custo::B_GravaClick(TObject* Sender)
{
    // A cost row needs a valid commitment.
    ExecutaOnExit();
    if (TextoCampo(*MainTable, QStringLiteral("CODIGO_EMPENHO")).isEmpty()) {
        // The edit is disabled on a row that came from the allocation, and focusing a disabled
        // control raises an error of its own.
        if (DBEdit3->CanFocus()) FocaControle(*DBEdit3);
        Recusa(QString::fromUtf8("Cadastre um empenho válido!"), mtInformation);
    }
    // In return mode the row is written at once, in a unit of work of its own when
    // none is open.
    if (DevolucaoAtiva()) {
        TOwnTransaction tx(MainTable->Database());
        try {
            if (EmEdicao(MainTable)) MainTable->Post();
            MainTable->ApplyUpdates();
            // The database commit precedes CommitUpdates, so the cached change is dropped only
            // once it is stored. If the commit fails, the cache still holds the row.
            tx.Commit();
            MainTable->CommitUpdates();
        } catch (...) {
            tx.Rollback();
            // The row goes back to edit mode so the user can correct it and save again; the
            // rethrow passes the error on.
            if (!EmEdicao(MainTable)) MainTable->Edit();
            throw;
        }
        // The row is no longer in edit mode, so FormClose does not ask whether to save it.
        Close();
        return;
    }
    TF_DetailGrid2::B_GravaClick(Sender);
}

// ---- the account rule ---------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Custo::TravaObjeto(bool trava)
{
    // The edit becomes read-only but stays enabled, because DBEdit2Exit takes a disabled edit as a
    // row that is only shown.
    b_objeto->Enabled(!trava);
    DBEdit2->ReadOnly(trava);
}

// Leaves Q_ContaContabil open on the account, and the object look-up and exit read their link
// count from it. With a centre, 1 linked object is filled in and locked, while 3 leave the field
// open for typing. Without a centre the object is cleared and locked.
void TF_Titulo_Pagar_Detalhe_Custo::verifica_conta_contabil(double codigo_empenho)
{
    // The account's cost rules: a centre and objects, a centre only, or neither.
    ReabreConsulta(Q_ContaContabil, {{"codigo_empenho", Variant(codigo_empenho)}, {"codigo_empresa", EmpresaTitulo()}});
    // The branches below may write the object fields, which needs an editable table.
    if (!EmEdicao(MainTable)) MainTable->Edit();
    const double centro = NumeroCampo(Q_ContaContabil, QStringLiteral("possui_centro_custo"));
    const double objetos = NumeroCampo(Q_ContaContabil, QStringLiteral("possui_objeto_custo"));
    // A centre with one object takes that object.
    if (centro == 1 && objetos == 1) {
        // The query supplies this code only for a single link, which is exactly the case tested
        // above.
        Campo("CODIGO_OBJETO_CUSTO").Value(Q_ContaContabil.FieldByName(QStringLiteral("codigo_objeto_custo")).Value());
        Campo("DESCRICAO_OBJETO_CUSTO").AsString(TextoCampo(Q_ContaContabil, QStringLiteral("descricao")));
        TravaObjeto(true);
        return;
    }
    // A centre leaves the object to be typed, unless the allocation fixed it.
    if (centro != 0) {
        // For an allocated row the lock is left as it stands.
        if (TextoCampo(*MainTable, QStringLiteral("ORIGEM")) != QLatin1String("A")) TravaObjeto(false);
        return;
    }
    // No centre: no object, and none can be typed.
    Campo("CODIGO_OBJETO_CUSTO").Clear();
    Campo("DESCRICAO_OBJETO_CUSTO").Clear();
    TravaObjeto(true);
}

// ---- look-ups ---------------------------------------------------------------------------------------

Variant TF_Titulo_Pagar_Detalhe_Custo::Pesquisa(const QString& sql, int resultado, std::initializer_list<std::pair<const char*, Variant>> vinculos)
{
    // Created on first use, owned by Application and shared from then on.
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = new TF_PesquisaGlobal2(Application);
    // Callers may offer more names than the statement uses, and only those found in it are bound.
    // The test is a case-sensitive substring search, so a name passed here must not be the
    // beginning of another parameter's name.
    for (const auto& [nome, valor] : vinculos)
        if (sql.contains(QLatin1Char(':') + QLatin1String(nome))) F_PesquisaGlobal2->Vincula(QLatin1String(nome), valor);
    return F_PesquisaGlobal2->Open(sql, resultado, 1, 1, pgWordSearch);
}

// A cancelled look-up returns before the row is touched.
void TF_Titulo_Pagar_Detalhe_Custo::b_empenhoClick(TObject*)
{
    FocaControle(*DBEdit3);
    const QString sql = QString::fromUtf8(Unificado() ? kSQLContasUnificado : kSQLEmpenhos);
    const Variant escolhido = Pesquisa(sql, 2, {{"CODIGO_EMPRESA", EmpresaTitulo()}});
    if (escolhido.IsNullOrEmpty()) return;
    if (!EmEdicao(MainTable)) MainTable->Edit();
    Campo("CODIGO_EMPENHO").AsFloat(escolhido.ToDouble());
    // Assigning a field in code does not fire the control's exit event, so the check and the
    // description are run by hand.
    DBEdit3Exit(nullptr);
}

void TF_Titulo_Pagar_Detalhe_Custo::b_objetoClick(TObject*)
{
    FocaControle(*DBEdit2);
    const Variant empenho = Campo("CODIGO_EMPENHO").Value();
    QString sql;
    if (Unificado()) {
        verifica_conta_contabil(empenho.ToDouble());
        sql = QString::fromUtf8(kSQLObjetosUnificado);
        // With no link or just one, the account does not narrow the list and the user's active
        // objects are offered.
        if (NumeroCampo(Q_ContaContabil, QStringLiteral("possui_objeto_custo")) > 1) sql += QString::fromUtf8(kSQLObjetosDaConta);
    } else {
        sql = QString::fromUtf8(kSQLObjetosUnificado) + QString::fromUtf8(kSQLObjetosDoEmpenho);
    }
    // Under the chart by commitments the account query may be closed; the Null passed then is not
    // bound, as that statement has no such parameter.
    const Variant escolhido =
        Pesquisa(sql, 2, {{"CODIGO_EMPRESA", EmpresaTitulo()}, {"CODIGO_EMPENHO", empenho},
                          {"CODIGO_CONTA_CONTABIL", Q_ContaContabil.Active() ? Q_ContaContabil.FieldByName(QStringLiteral("codigo_conta_contabil")).Value() : Variant(Null)}});
    if (escolhido.IsNullOrEmpty()) return;
    if (!EmEdicao(MainTable)) MainTable->Edit();
    Campo("CODIGO_OBJETO_CUSTO").AsFloat(escolhido.ToDouble());
    DBEdit2Exit(nullptr);
}

void TF_Titulo_Pagar_Detalhe_Custo::btn_historicoClick(TObject*)
{
    const Variant escolhido = Pesquisa(QString::fromUtf8(kSQLHistoricos), 1, {});
    if (escolhido.IsNullOrEmpty()) return;
    if (!EmEdicao(MainTable)) MainTable->Edit();
    Campo("CODIGO_HISTORICO").Value(escolhido);
    // The row keeps both the code the user sees and the internal identifier found from it.
    Campo("ID_HISTORICO").Value(BuscaValor(QStringLiteral("NORVA_FIS.HISTORICO"), QStringLiteral("ID_HISTORICO"), QStringLiteral("CODIGO_HISTORICO"),
                                           QString(), escolhido));
    DBEdit4Exit(nullptr);
}

void TF_Titulo_Pagar_Detalhe_Custo::DBEdit2KeyDown(TObject*, Word& Key, TShiftState)
{
    // Testing the button keeps a locked object from being replaced through the keyboard.
    if (Key == 114 && b_objeto->Enabled()) b_objeto->Click();
}
void TF_Titulo_Pagar_Detalhe_Custo::DBEdit3KeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == 114) b_empenho->Click();
}
void TF_Titulo_Pagar_Detalhe_Custo::DBEdit4KeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == 114 && btn_historico->Enabled()) btn_historico->Click();
}

// ---- exits --------------------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Custo::DBEdit3Exit(TObject*)
{
    // A disabled edit or an empty code is not checked here; B_GravaClick is what refuses the empty
    // one.
    const Variant empenho = Campo("CODIGO_EMPENHO").Value();
    if (!DBEdit3->Enabled() || empenho.IsNullOrEmpty()) return;
    if (Unificado()) verifica_conta_contabil(empenho.ToDouble());
    // The commitment (or account, under the unified chart) must be one of the company's.
    const QString sql = QString::fromUtf8(Unificado() ? kSQLContasUnificado : kSQLEmpenhos) + QString::fromUtf8(kUmEmpenho);
    // The look-up's statement plus the typed code, so typing and picking pass the same filters.
    if (PrimeiroValor(sql, {{"CODIGO_EMPRESA", EmpresaTitulo()}, {"CODIGO_DIGITADO", empenho}}).IsNull()) {
        // Focus moves before the refusal, because nothing after Recusa is meant to run.
        FocaControle(*DBEdit3);
        Recusa(Unificado() ? QString::fromUtf8("Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar "
                                                        "marcada como visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!")
                                    : QString::fromUtf8("Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não "
                                                        "estar ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!"),
                        mtWarning);
    }
    // Builds the shown text from code and name: code 310 named Frete becomes "(310) Frete".
    Campo("DESCRICAO_EMPENHO")
        .Value(BuscaValor(QStringLiteral("NORVA_GER.Empenho"), QStringLiteral("'('||trim(Codigo_Empenho)||') '||trim(Descricao)"),
                          QStringLiteral("Codigo_Empenho"), QString(), empenho));
}

void TF_Titulo_Pagar_Detalhe_Custo::MostraContaDoObjeto(bool exigeVinculo)
{
    // With exigeVinculo set, an account shows only if the exact link exists. No account blanks the
    // label instead of leaving the previous one.
    const Variant conta = PrimeiroValor(QString::fromUtf8(exigeVinculo ? kSQLContaDoVinculo : kSQLContaDoObjeto),
                                        {{"CODIGO_EMPENHO", Campo("CODIGO_EMPENHO").Value()},
                                         {"CODIGO_EMPRESA", EmpresaTitulo()},
                                         {"CODIGO_OBJETO_CUSTO", Campo("CODIGO_OBJETO_CUSTO").Value()}});
    L_Conta_Contabil->Caption(conta.IsNull() ? QString() : conta.ToString());
}

void TF_Titulo_Pagar_Detalhe_Custo::DBEdit2Exit(TObject*)
{
    const Variant objeto = Campo("CODIGO_OBJETO_CUSTO").Value();
    // A locked object is only shown with its account.
    if (!DBEdit2->Enabled()) {
        MostraContaDoObjeto(true);
        return;
    }
    // An empty object is accepted without a check and the account label keeps its text.
    if (objeto.IsNullOrEmpty()) return;
    // The object must be one of the commitment's (or of the account's, when it has several).
    const Variant empenho = Campo("CODIGO_EMPENHO").Value();
    QString sql = QString::fromUtf8(kSQLObjetosUnificado);
    if (Unificado()) {
        verifica_conta_contabil(empenho.ToDouble());
        if (NumeroCampo(Q_ContaContabil, QStringLiteral("possui_objeto_custo")) > 1) sql += QString::fromUtf8(kSQLObjetosDaConta);
    } else {
        sql += QString::fromUtf8(kSQLObjetosDoEmpenho);
    }
    sql += QString::fromUtf8(kUmObjeto);
    // The first column of the object statement is the description, so one query both validates the
    // code and supplies its text.
    const Variant descricao = PrimeiroValor(
        sql, {{"CODIGO_EMPRESA", EmpresaTitulo()}, {"CODIGO_EMPENHO", empenho}, {"CODIGO_DIGITADO", objeto},
              {"CODIGO_CONTA_CONTABIL", Q_ContaContabil.Active() ? Q_ContaContabil.FieldByName(QStringLiteral("codigo_conta_contabil")).Value() : Variant(Null)}});
    if (descricao.IsNull()) {
        FocaControle(*DBEdit2);
        Recusa(Unificado() ? QString::fromUtf8("Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, "
                                                        "pode não estar ativo ou não pertencer a esta conta contábil! Verifique no cadastro de Conta Contábil!")
                                    : QString::fromUtf8("Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, "
                                                        "pode não estar ativo ou não pertencer a este empenho! Verifique no cadastro de empenho!"),
                        mtWarning);
    }
    // FormShow calls this on a stored row that may only be browsed; then the account label alone
    // is refreshed.
    if (EmEdicao(MainTable)) Campo("DESCRICAO_OBJETO_CUSTO").AsString(descricao.ToString());
    MostraContaDoObjeto(false);
}

void TF_Titulo_Pagar_Detalhe_Custo::DBEdit4Exit(TObject*)
{
    // An unknown code is not refused here: whatever the look-up returns becomes the description.
    const Variant descricao = BuscaValor(QStringLiteral("NORVA_FIS.HISTORICO"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_HISTORICO"),
                                         QString(), Variant(TextoCampo(*MainTable, QStringLiteral("CODIGO_HISTORICO"))));
    if (EmEdicao(MainTable)) Campo("DESCRICAO_HISTORICO").Value(descricao);
}
