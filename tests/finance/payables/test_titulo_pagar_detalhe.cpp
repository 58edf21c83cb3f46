// The payable-title detail on the scripted database: the closing questions and checks,
// the set-up's enabling tables as snapshots, the field rules and the origin choice.
#include "tests/finance/payables/TituloPagarTeste.h"
#include "platform/db/MemTable.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "shell/routines/U_NORVA_Arquivos.h"
#include "shell/routines/U_NORVA_BD.h"
#include <QFile>
#include <QFileInfo>
#include <functional>

namespace {

// The title's columns with those of its favoured party and supplier the rules write.
std::vector<Col> ColunasDetalhe()
{
    // Starts from the shared title columns, so a column added to ColunasTitulo() reaches the
    // detail's rows as well. The names appended below are plain strings of width 100, including
    // codes such as CODIGO_BANCO_FAVORECIDO_CCE, so a test that compares them reads text rather
    // than numbers.
    std::vector<Col> c = ColunasTitulo();
    for (const char* n : {"RAZAO_FAVORECIDO", "CGC_FAVORECIDO", "BANCO_FAV", "CODIGO_AGENCIA_FAV", "CONTA_CORRENTE_FAV",
                          "CODIGO_BANCO_FAVORECIDO_CCE", "TIPO_PESSOA_FAVORECIDO_CCE", "CONTA_FAVORECIDO_CCE", "DIGITO_CONTA_FAVORECIDO_CCE",
                          "AGENCIA_FAVORECIDO_CCE", "DIGITO_AGENCIA_CCE", "CGC_FORNECEDOR", "TIPO_PESSOA_FORNECEDOR", "NOME_BANCO"})
        c.emplace_back(n, ftString, 100);
    return c;
}
// Walks ColunasDetalhe() in order and takes the value for that name from the map, because the
// scripted rows are matched to their columns by position. A column without an entry becomes Null.
// A key that names no column is dropped without an error, so a misspelt key in a test shows up as
// a Null field and not as a failure here.
std::vector<Variant> LinhaDetalhe(const std::map<QString, Variant>& valores)
{
    std::vector<Variant> r;
    for (const Col& c : ColunasDetalhe()) {
        const auto it = valores.find(c.Name);
        r.push_back(it == valores.end() ? Variant(NullValue{}) : it->second);
    }
    return r;
}

// A control's state as the snapshots read it: e enabled / - disabled, r read-only
// (edits), h hidden.
QString Estado(TControl* c)
{
    // The letters are appended in a fixed order: the enabled mark first, then r, then h. A
    // disabled read-only edit therefore reads "-r", an enabled read-only one "er" and a hidden
    // enabled button "eh". A control that is no TCustomEdit fails the cast and cannot carry the r.
    QString s = c->Enabled() ? QStringLiteral("e") : QStringLiteral("-");
    if (auto* ed = dynamic_cast<TCustomEdit*>(c); ed && ed->ReadOnly()) s += QLatin1Char('r');
    if (!c->Visible()) s += QLatin1Char('h');
    return s;
}

// The fixture for the detail screen. A test changes linha and the scripted answers first, then
// calls Mostra(), which builds the row, opens the browser's list and runs the detail's set-up. A
// later change to linha has no effect until the next Mostra(). Googletest creates a new fixture
// object for each test, so edits to linha do not leak from one test to another, though they do
// carry over between the passes of a loop inside a test.
class DetalheTituloPagar : public TituloPagarTeste {
protected:
    // The base title, whose numbers the tests rely on: key 300, supplier 9, title number 55 and
    // value 100, which is what a discarded change returns to. DATA_BAIXA is absent and so Null,
    // which makes the title unsettled; that is why merely showing it saves a portfolio value and
    // leaves it in edit. A test that needs a quiet showing sets DATA_BAIXA first.
    std::map<QString, Variant> linha = {{"SEQUENCIAL_TITULO_PAGAR", Variant(300.0)}, {"CODIGO_EMPRESA", Variant(1.0)},
                                        {"CODIGO_EMPRESA_LOCAL", Variant(1.0)}, {"ORIGEM", Variant("D")},
                                        {"VALOR", Variant(100.0)}, {"NUMERO_TITULO", Variant("55")},
                                        {"CODIGO_ESPECIE", Variant("DUP")}, {"CODIGO_FORNECEDOR", Variant(9.0)},
                                        {"RAZAO_SOCIAL_FORNECEDOR", Variant("FORNECEDOR NOVE")}, {"CODIGO_INDICE", Variant(1.0)},
                                        {"VALOR_FECHAMENTO_CAMBIO", Variant(0.0)}};
    // Dereferences the global on each call and keeps no copy, so it yields the detail form that
    // the global names at that moment and needs that form to exist.
    TF_Titulo_Pagar_Detalhe& d() { return *F_Titulo_Pagar_Detalhe; }

    // The match text is the column name directly followed by FROM, so it answers a select in which
    // this column stands last before the FROM. Call it before Mostra() when the set-up is what
    // reads the parameter.
    void Config(const char* coluna, const Variant& valor)
    {
        db->OnContaining(QString::fromLatin1(coluna) + QStringLiteral(" FROM NORVA.CONFIG_NORVA")).Returns({coluna}, {{valor}});
    }
    // The title in the browser's list, in the state asked, and the detail's set-up run.
    void Mostra(TDataSetState estado = dsEdit)
    {
        // The title's companies are the user's: the save its showing makes runs the exit
        // of the company field in focus.
        db->OnContaining(QStringLiteral("from NORVA.empresas_permitidas")).Returns({"codigo_empresa"}, {{Variant(1.0)}});
        // The answer is scripted before Abre() opens the list, and from linha as it stands now, so
        // calling Mostra() again in a loop shows the row with the loop's latest values.
        db->OnDataSet(QStringLiteral("Q_TituloPagar")).Returns(ColunasDetalhe(), {LinhaDetalhe(linha)});
        Abre("S", "S", "S", 300);
        // With dsBrowse neither call is made and the title stays as the list opened it until the
        // set-up runs. Insert() starts a new record, so the values in linha do not land in its
        // fields by themselves; tests of a new title set the fields they need after
        // Mostra(dsInsert).
        if (estado == dsEdit) f->Q_TituloPagar.Edit();
        if (estado == dsInsert) f->Q_TituloPagar.Insert();
        // The set-up handler is called directly, so its effects can be checked without putting the
        // window on screen.
        d().FormShow(nullptr);
    }
    // The states come out in the order of the list passed in, separated by one blank, and the
    // expected strings of the case tables depend on that order. Adding or moving a control at a
    // call means editing the string of each case in that table.
    QString Retrato(std::initializer_list<TControl*> controles)
    {
        QStringList l;
        for (TControl* c : controles) l << Estado(c);
        return l.join(QLatin1Char(' '));
    }
    TCloseAction Fecha()
    {
        // The action starts as caHide, so a caNone afterwards can only have been written by
        // FormClose. That is how the tests tell a refused closing from one that goes ahead, and
        // why the accepting cases compare with "not caNone" instead of one particular action.
        TCloseAction acao = caHide;
        d().FormClose(nullptr, acao);
        return acao;
    }
};

} // namespace

// ---- closing -------------------------------------------------------------------------------------

TEST_F(DetalheTituloPagar, ClosingWithChangesAsksYesNoOrCancel)
{
    Mostra();
    // What the showing itself saved (the portfolio value) is left out of the counts below.
    const int salvos = db->Count(QStringLiteral("update /*PRG #4043*/ NORVA_FIN.TITULO_PAGAR"));
    // The stored value is 100, so 250 gives the closing a real difference to ask about. The answer
    // is queued before Fecha() because the dialog is raised and answered while FormClose is still
    // running.
    Campo("VALOR").AsFloat(250);
    dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrCancel);
    EXPECT_EQ(Fecha(), caNone) << "Cancel keeps the form open";
    EXPECT_EQ(f->Q_TituloPagar.State(), dsEdit);
    EXPECT_EQ(Num("VALOR"), 250) << "and the change";
    // Compares the whole button set, so it also proves that Cancel is offered here; in return mode
    // the same question comes with mbYesNo.
    EXPECT_EQ(dialogs.Calls().back().buttons, unsigned(mbYesNoCancel));

    dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    EXPECT_NE(Fecha(), caNone);
    EXPECT_TRUE(d().nao_gravou);
    EXPECT_EQ(Num("VALOR"), 100) << "No discards the change";
    EXPECT_EQ(db->Count(QStringLiteral("update /*PRG #4043*/ NORVA_FIN.TITULO_PAGAR")), salvos);

    // The answer No left this flag true on the form, which outlives the closing. It is reset by
    // hand so that the false checked at the end of the test speaks for the Yes path and not for a
    // leftover.
    d().nao_gravou = false;
    Mostra();
    // A different number from the 250 above, so the 260 found in the update's parameter can only
    // come from this second change and not from the one discarded before.
    Campo("VALOR").AsFloat(260);
    dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrYes);
    EXPECT_NE(Fecha(), caNone);
    const ExecutedStatement* gravou = db->FindLast(QStringLiteral("update /*PRG #4043*/ NORVA_FIN.TITULO_PAGAR"));
    ASSERT_NE(gravou, nullptr) << "Yes saves";
    EXPECT_EQ(gravou->Param(QStringLiteral("VALOR")).ToDouble(), 260);
    EXPECT_TRUE(gravou->Committed());
    EXPECT_FALSE(d().nao_gravou);
}

TEST_F(DetalheTituloPagar, ReturnModeAsksOnlyYesOrNoAndYesSavesOnce)
{
    // Return mode is switched on in the browser form, and before Mostra(), because the set-up
    // copies these values into the new title. The 80 checked below comes from v_ValorDevolucao;
    // linha would have given 100.
    f->utiliza_devolucao = 1;
    f->v_EmpresaDevolucao = 1;
    f->v_ClienteDevolucao = 9;
    f->v_ValorDevolucao = 80;
    for (int resposta : {mrNo, mrYes}) {
        SCOPED_TRACE(resposta);
        Mostra(dsInsert);
        EXPECT_EQ(Num("VALOR"), 80);
        Preenche();
        // Counted anew in each pass, so the difference below belongs to this closing alone: 0
        // inserts after No and exactly 1 after Yes. A second insert from a later step of the
        // closing would make it 2 and fail.
        const int antes = db->Count(QStringLiteral("insert /*PRG #4043*/ into NORVA_FIN.TITULO_PAGAR"));
        dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), resposta);
        EXPECT_NE(Fecha(), caNone);
        EXPECT_EQ(dialogs.Calls().back().buttons, unsigned(mbYesNo));
        const int inclusoes = db->Count(QStringLiteral("insert /*PRG #4043*/ into NORVA_FIN.TITULO_PAGAR")) - antes;
        EXPECT_EQ(inclusoes, resposta == mrYes ? 1 : 0);
        if (resposta == mrYes) {
            // Applied on the connection as it stands, outside a transaction of the screen's own.
            const ExecutedStatement* inclusao = db->FindLast(QStringLiteral("insert /*PRG #4043*/ into NORVA_FIN.TITULO_PAGAR"));
            EXPECT_TRUE(inclusao->Committed());
            EXPECT_FALSE(inclusao->InTransaction);
        }
        // Whatever the answer, the closing must leave the list in browse: No by dropping the new
        // record, Yes by having applied it. The next pass opens another new title on the same
        // form.
        EXPECT_EQ(f->Q_TituloPagar.State(), dsBrowse);
    }
}

TEST_F(DetalheTituloPagar, TheMinimumTermKeepsATitleOpenUnlessAConversionMadeIt)
{
    // One row of the minimum-term table. The title's own term is scripted as 30 days throughout;
    // the company's minimum and the commitment's minimum vary around it, and fecha says whether
    // the form may close.
    struct Caso {
        double minimoEmpresa;
        Variant minimoEmpenho;  // Null: no commitment row
        bool conversao;
        bool fecha;
    };
    const Caso casos[] = {
        {40, Variant(NullValue{}), false, false},  // the company's minimum: 30 days are too few
        {20, Variant(NullValue{}), false, true},   // enough
        {20, Variant(45.0), false, false},         // the commitment's minimum replaces it
        {40, Variant(10.0), false, true},          // also downwards
        {40, Variant(-1.0), false, false},         // no commitment minimum: the company's stays
        {40, Variant(NullValue{}), true, true},    // a conversion's destination is exempt
    };
    // The row as the checks before posting leave it, so that posting changes only the value.
    for (const auto& [coluna, valor] : std::map<QString, Variant>{{"FAVORECIDO", Variant("FORNECEDOR NOVE - 100")},
                                                                  {"SEQUENCIAL_ESPECIE_TITULO", Variant(11.0)}, {"TIPO_DESCONTO", Variant("P")},
                                                                  {"DESC_TIPO_DESCONTO", Variant("%")}, {"MODALIDADE_PAGAMENTO", Variant("00")},
                                                                  {"ABATIMENTO", Variant(0.0)}})
        linha[coluna] = valor;
    for (const Caso& c : casos) {
        // Folds the case into one number for the failure message: company minimum, plus a hundred
        // times the commitment's, plus 1 for a conversion. The case {20, 45, false} traces as
        // 4520, {40, -1, false} as -60 and the conversion case as 41.
        SCOPED_TRACE(c.minimoEmpresa + (c.minimoEmpenho.IsNullOrEmpty() ? 0 : c.minimoEmpenho.ToDouble()) * 100 + c.conversao);
        db->OnContaining(QStringLiteral("dias_vencimento_futuro_pagar, dias_minimo_vencimento"))
            .Returns({"dias_vencimento_futuro_pagar", "dias_minimo_vencimento", "dias"}, {{Variant(0.0), Variant(c.minimoEmpresa), Variant(30.0)}});
        // Both branches script an answer, also when there is no row to give, so a case does not
        // lean on what the previous one left. The conversion answer below is handled the same way.
        if (c.minimoEmpenho.IsNullOrEmpty())
            db->OnContaining(QStringLiteral("norva_fin.parametros_empenho")).ReturnsNothing({"dias_minimo_vencimento"});
        else
            db->OnContaining(QStringLiteral("norva_fin.parametros_empenho")).Returns({"dias_minimo_vencimento"}, {{c.minimoEmpenho}});
        if (c.conversao) db->OnDataSet(QStringLiteral("Q_Conversao")).Returns({"SEQUENCIAL_CONVERSAO"}, {{Variant(7.0)}});
        else db->OnDataSet(QStringLiteral("Q_Conversao")).ReturnsNothing({"SEQUENCIAL_CONVERSAO"});
        // A change posted and pending in the cache, the record on screen back as stored.
        Mostra();
        Campo("VALOR").AsFloat(120);
        f->Q_TituloPagar.Post();
        f->Q_TituloPagar.Edit();
        Campo("VALOR").AsFloat(100);
        d().NO_Update = true;  // no saving question: the term alone decides
        // The dialog must quote the minimum that really applied: the commitment's when there is
        // one and it is not negative, otherwise the company's. So {20, 45} expects 45 days, while
        // {40, Null} and {40, -1} expect 40. A case that closes queues no dialog.
        if (!c.fecha)
            dialogs.Expect(QStringLiteral("O prazo de vencimento deve ser maior que ") +
                           QString::number(c.minimoEmpenho.IsNullOrEmpty() || c.minimoEmpenho.ToDouble() < 0 ? int(c.minimoEmpresa)
                                                                                                             : c.minimoEmpenho.ToInt()) +
                           QStringLiteral(" dias!"));
        // Puts another tab in front first. Without this the check below could pass simply because
        // the first tab was active from the start, and would not show that the refusal brings the
        // user back to it.
        d().PageControl1->ActivePage(d().TabSheet4);
        EXPECT_EQ(Fecha() == caNone, !c.fecha);
        if (!c.fecha) EXPECT_EQ(d().PageControl1->ActivePage(), d().TabSheet1);
        // The form and the list serve all the passes. The flag is put back so that the saving
        // question is alive again, and the cached change of 120 is dropped so that the next case
        // starts from the stored row.
        d().NO_Update = false;
        f->Q_TituloPagar.CancelUpdates();
    }
}

TEST_F(DetalheTituloPagar, InstalmentsMadeTheBrowserRepeatItsSearchOnClosing)
{
    Mostra();
    // Sets up a search that the closing has to overwrite: the second box checked and a text typed.
    // Afterwards the first box must be the one checked, the text empty and the key parameter 0, so
    // the repeated search does not depend on what the user had entered.
    f->CheckBox2->Checked(true);
    f->Word_Search->Text(QStringLiteral("xyz"));
    d().gerou_parcela = 1;
    // Taken just before closing, because opening the list in Mostra() has already run this select.
    // Only a count above this one shows that the closing searched again.
    const int buscas = db->Count(QStringLiteral("FROM NORVA_FIN.TITULO_PAGAR T"));
    Fecha();
    EXPECT_TRUE(f->CheckBox1->Checked());
    EXPECT_FALSE(f->CheckBox2->Checked());
    EXPECT_FALSE(f->CheckBox3->Checked());
    EXPECT_EQ(f->Word_Search->Text(), QString());
    EXPECT_GT(db->Count(QStringLiteral("FROM NORVA_FIN.TITULO_PAGAR T")), buscas);
    EXPECT_EQ(UltimaPesquisa().Param(QStringLiteral("chave")).ToDouble(), 0);
}

// ---- the set-up's tables ------------------------------------------------------------------------

TEST_F(DetalheTituloPagar, StateAndApprovalDecideWhatOpens)
{
    Config("APROVACAO_PAGAMENTO", Variant(1.0));
    // The contract title names a contract of its supplier: the save its showing makes passes.
    db->OnContaining(QStringLiteral("FROM NORVA_FIN.contrato C")).Returns({"id_contrato"}, {{Variant(5.0)}});
    // The contract is given to all the cases, although only the row with origin T is a contract
    // title. The other origins show that a filled ID_CONTRATO does not by itself change what
    // opens.
    linha["ID_CONTRATO"] = Variant(5.0);
    struct Caso {
        const char* situacao;
        const char* origem;
        const char* esperado;  // species, number, issue date, original due date, value, supplier, discount, local, purchase tab
        bool abaNota;
    };
    // Read the strings by position. From the first row to the second only the sixth mark changes,
    // the supplier. The third mark, the issue date, is closed in all five rows. The last row keeps
    // species, original due date and value open in spite of the approval, but locks supplier and
    // discount. The tab flag is not decided by origin alone: origin D hides the purchase tab while
    // the title is at N and shows it at A.
    const Caso casos[] = {
        {"N", "D", "e e - e e e e e", false},
        {"N", "M", "e e - e e - e e", true},     // a purchase invoice's supplier stays locked
        {"A", "D", "- e - - - - - e", true},     // approved: only the number (the enabling routine opens the local company)
        {"V", "T", "- e - - - - - e", true},
        {"A", "P", "e e - e e - - e", false},    // an approved forecast stays open
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.situacao) + c.origem);
        linha["SITUACAO_APROVACAO"] = Variant(c.situacao);
        linha["ORIGEM"] = Variant(c.origem);
        Mostra();
        EXPECT_EQ(Retrato({d().DBEdit15, d().DBEdit1, d().DBDateEdit1, d().DBDateEdit2, d().DBEdit7, d().DBEdit2, d().AdrockDBCalcEdit4,
                           d().DBEdit13}),
                  QString::fromLatin1(c.esperado));
        EXPECT_EQ(d().TabSheet6->TabVisible(), c.abaNota);
        // Showing an unsettled title ends in edit, so the pass drops that state before the next
        // case reopens the list with another row.
        f->Q_TituloPagar.Cancel();
    }
}

// A new title under the integration method keeps the local company as the set-up left it:
// only a stored integration number or an edit decides it there.
TEST_F(DetalheTituloPagar, ANewIntegratedTitleKeepsItsLocalCompanyAsSetUp)
{
    Mostra(dsInsert);
    // The reference snapshot, taken without the integration method. It is compared with the one
    // after METODO_C is configured, and then itself checked to be "e e", since two equal snapshots
    // of locked controls would prove nothing.
    const QString antes = Retrato({d().DBEdit13, d().B_Local});
    f->Q_TituloPagar.Cancel();
    Config("CALCULO_FATURAMENTO", Variant("METODO_C"));
    Mostra(dsInsert);
    // The changed caption shows that the set-up did take the path of the integration method;
    // without it an unchanged snapshot could just mean that the parameter was not read.
    EXPECT_EQ(d().Label6->Caption(), QStringLiteral("Movimento"));
    EXPECT_EQ(Retrato({d().DBEdit13, d().B_Local}), antes);
    EXPECT_EQ(antes, QStringLiteral("e e"));
    f->Q_TituloPagar.Cancel();
}

TEST_F(DetalheTituloPagar, TheLockedViewFollowsTheCompanysChangeParameter)
{
    struct Caso {
        Variant alteraTitulo;
        bool ativa;
        const char* esperado;  // species, value, number, index, fine, issue date, "&Novo", note, electronic-payment note
    };
    // In the active view the parameter changes nothing and just the issue date is closed. In the
    // locked view the parameter at 1 leaves species, value, number and the note open, while at 0
    // they close too. Notes are locked by making them read-only while still enabled, "er", so
    // their text can still be scrolled and copied.
    const Caso casos[] = {
        {Variant(0.0), true, "e e e e e - e e e"},
        {Variant(1.0), false, "e e e - - - - e er"},
        {Variant(0.0), false, "- - - - - - - er er"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.alteraTitulo.ToString().toStdString() + (c.ativa ? "a" : "l"));
        db->OnDataSet(QStringLiteral("Q_BloqueiaAlteracaoTitulo")).Returns({"ALTERA_TITULO_PAGAR"}, {{c.alteraTitulo}});
        // The query may already be open with the previous case's answer, and a new script is read
        // when it opens. Closing and reopening it makes this pass see its own parameter value.
        f->Q_BloqueiaAlteracaoTitulo.Close();
        f->Q_BloqueiaAlteracaoTitulo.Open();
        // Set before Mostra(), as the set-up decides by this flag which controls it opens. The
        // locked view is also shown from browse, the active one from edit.
        d().AtivaOuDesativa = c.ativa;
        Mostra(c.ativa ? dsEdit : dsBrowse);
        EXPECT_EQ(Retrato({d().DBEdit15, d().DBEdit7, d().DBEdit1, d().DBEdit4, d().DBEdit8, d().DBDateEdit1, d().B_Novo, d().edmObservacao,
                           d().edmObservacaoPagEletronico}),
                  QString::fromLatin1(c.esperado));
        // Unsettled and in the national currency, the locked view too ends in edit: its
        // modality list takes the portfolio value and its exchange closing is cleared.
        EXPECT_EQ(f->Q_TituloPagar.State(), dsEdit);
        f->Q_TituloPagar.Cancel();
    }
}

TEST_F(DetalheTituloPagar, ReplicationLocksTheCompanyOfStoredTitlesOnly)
{
    // Runs with replication off and then on. The new title is the control in both passes: its
    // company field reads "e" either way, so the "-r" of the stored title at "1" comes from the
    // title being stored and not from the parameter alone.
    for (const char* replica : {"0", "1"}) {
        Config("utiliza_replicacao_dados", Variant(QString::fromLatin1(replica)));
        Mostra(dsInsert);
        EXPECT_EQ(Estado(d().DBEdit20), QStringLiteral("e")) << replica << ": a new title's company is free";
        f->Q_TituloPagar.Cancel();
        Mostra(dsEdit);
        EXPECT_EQ(Estado(d().DBEdit20), QLatin1String(replica) == QLatin1String("1") ? QStringLiteral("-r") : QStringLiteral("e")) << replica;
        EXPECT_EQ(d().b_Empresa->Enabled(), QLatin1String(replica) != QLatin1String("1"));
        f->Q_TituloPagar.Cancel();
    }
}

TEST_F(DetalheTituloPagar, AClosedInvoiceLocksTheTitleButItsExceptions)
{
    struct Caso {
        bool fechada;
        Variant tributacao;
        const char* esperado;  // value, carrier bank button, cost change, modality change, cost add, modality delete, discount, note, occurrence add
    };
    // Two different causes lock the title: the form's closed-invoice flag and a filled tax key in
    // the row. Both make the value read-only and close the bank button and the adding of cost
    // rows, and both leave changing cost rows and modalities open. The flag goes further: it also
    // closes modality deletion, the note and new occurrences, and disables the discount, which the
    // tax key merely makes read-only.
    const Caso casos[] = {
        {true, Variant(NullValue{}), "er - e e - - -r - -"},
        {false, Variant(77.0), "er - e e - e er e e"},
        {false, Variant(NullValue{}), "e e e e e e e e e"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.fechada ? "fechada" : "") + c.tributacao.ToString().toStdString());
        // The flag lives on the form and not in the row, so it is set on each pass, also to false,
        // and before the set-up that reads it.
        d().v_nota_entrada_fechado = c.fechada;
        linha["SEQUENCIAL_TRIBUTACAO_ENTRADA"] = c.tributacao;
        Mostra();
        EXPECT_EQ(Retrato({d().DBEdit7, d().b_Banco, d().b_modifica, d().SpeedButton2, d().b_adiciona, d().SpeedButton3, d().AdrockDBCalcEdit4,
                           d().edmObservacao, d().b_adiciona_ocorrencia}),
                  QString::fromLatin1(c.esperado));
        f->Q_TituloPagar.Cancel();
        Fecha();
    }
    d().v_nota_entrada_fechado = false;
}

TEST_F(DetalheTituloPagar, AContractTitleHasNoNovoAndItsButtonsMoveLeft)
{
    // The contract title names a contract of its supplier: the save its showing makes passes.
    db->OnContaining(QStringLiteral("FROM NORVA_FIN.contrato C")).Returns({"id_contrato"}, {{Variant(5.0)}});
    linha["ID_CONTRATO"] = Variant(5.0);
    for (const char* origem : {"D", "T"}) {
        linha["ORIGEM"] = Variant(origem);
        Mostra();
        const bool contrato = QLatin1String(origem) == QLatin1String("T");
        EXPECT_EQ(d().B_Novo->Visible(), !contrato);
        EXPECT_EQ(d().Novo1->Visible(), !contrato);
        // The menu item must lose its shortcut along with its visibility, so that the key cannot
        // start a new title while the command is hidden.
        EXPECT_EQ(d().Novo1->ShortCut() == TShortCut(0), contrato);
        // With the button for a new title gone, its width of 76 is taken off each of the others:
        // 76, 152, 228 and 236 become 0, 76, 152 and 160. The gap of 8 between the last two is
        // kept. The plain title comes first in the loop, the contract title second, so the shift
        // is measured on a form that had the button before.
        const std::vector<int> lados = {d().B_Grava->Left(), d().B_Sair->Left(), d().ToolButton1->Left(), d().b_parcela->Left()};
        EXPECT_EQ(lados, contrato ? std::vector<int>({0, 76, 152, 160}) : std::vector<int>({76, 152, 228, 236}));
        f->Q_TituloPagar.Cancel();
    }
}

// ---- field rules ---------------------------------------------------------------------------------

TEST_F(DetalheTituloPagar, TheFineFollowsItsPercentageAndTheValue)
{
    Mostra();
    Campo("VALOR").AsFloat(1500);
    Campo("JUROS_MULTA").AsFloat(2);
    // The exit handlers are called by hand, since setting a field from code moves no focus. Here 2
    // percent of 1500 gives 30. Leaving the value field after it becomes 3000 recomputes from the
    // stored percentage and gives 60, without the percentage being typed again.
    d().dbMultaPercExit(nullptr);
    EXPECT_DOUBLE_EQ(Num("MULTA"), 30);
    Campo("VALOR").AsFloat(3000);
    d().DBEdit7Exit(nullptr);
    EXPECT_DOUBLE_EQ(Num("MULTA"), 60);
}

TEST_F(DetalheTituloPagar, InterestAndDiscountsExcludeEachOtherTheLastTypedWins)
{
    Mostra();
    // Daily interest, then an interest value: the daily interest and its percentage go.
    Campo("JUROS_MORA").AsFloat(1);
    // The title's value is still 100, so a percentage and its daily amount are the same number
    // here: 1 gives 1, and the 2 typed further down gives 2. Use another value if a test has to
    // tell the two fields apart.
    d().dbMoraPercExit(nullptr);
    EXPECT_DOUBLE_EQ(Num("MORA_DIARIA"), 1);
    Campo("VALOR_JUROS").AsFloat(12);
    d().DBEdit12Exit(nullptr);
    EXPECT_EQ(std::vector<double>({Num("MORA_DIARIA"), Num("JUROS_MORA"), Num("VALOR_JUROS")}), std::vector<double>({0, 0, 12}));
    // The reverse: the interest value goes.
    Campo("JUROS_MORA").AsFloat(2);
    d().dbMoraPercExit(nullptr);
    EXPECT_EQ(std::vector<double>({Num("MORA_DIARIA"), Num("VALOR_JUROS")}), std::vector<double>({2, 0}));

    // A fixed discount, then a daily one: the fixed one and its date go.
    Campo("DESCONTO").AsFloat(5);
    // The date is filled in before the discount's exit to show that a discount above zero leaves
    // it enabled. It is also what the daily discount below has to clear together with the fixed
    // one.
    Campo("DATA_DESCONTO").AsDateTime(hoje + 3);
    d().AdrockDBCalcEdit4Exit(nullptr);
    EXPECT_TRUE(d().DBDateEdit4->Enabled());
    Campo("DESCONTO_DIARIO").AsFloat(0.5);
    d().DBEdit16Exit(nullptr);
    EXPECT_EQ(Num("DESCONTO"), 0);
    EXPECT_TRUE(Campo("DATA_DESCONTO").IsNull());
    // The reverse: the daily one goes; a discount of 0 clears and locks the date.
    Campo("DESCONTO").AsFloat(7);
    d().AdrockDBCalcEdit4Exit(nullptr);
    EXPECT_EQ(Num("DESCONTO_DIARIO"), 0);
    Campo("DATA_DESCONTO").AsDateTime(hoje + 3);
    Campo("DESCONTO").AsFloat(0);
    d().AdrockDBCalcEdit4Exit(nullptr);
    EXPECT_TRUE(Campo("DATA_DESCONTO").IsNull());
    EXPECT_FALSE(d().DBDateEdit4->Enabled());
    // A zero discount has nothing left to qualify, so this combo closes together with the date.
    EXPECT_FALSE(d().DBComboBox1->Enabled());
}

TEST_F(DetalheTituloPagar, TheSupplierIsRefusedWhenInactiveOrBlockedAndClearedWhenUnknown)
{
    Mostra();
    const std::vector<Col> colunas = {Col("codigo_fornecedor", ftFloat), Col("razao_social", ftString, 60), Col("cgc", ftString, 20),
                                      Col("situacao", ftString, 1), Col("tipo_pessoa", ftString, 1), Col("id_entidade", ftFloat)};
    // An inactive entity.
    db->OnContaining(QStringLiteral("NORVA_MAT.SITUACAO_FORNECEDOR"))
        .Returns(colunas, {{Variant(9.0), Variant("FORNECEDOR NOVE"), Variant("1"), Variant("A"), Variant("J"), Variant(4.0)}});
    // The entity is looked up because the supplier row carries an entity key, 4. Its status in the
    // row is "A", so the refusal comes from the entity being inactive and not from the supplier's
    // own status. The cases below have a Null entity key and rest on the status alone.
    db->OnContaining(QStringLiteral("from norva_ven.entidade")).Returns({"ativa"}, {{Variant(0.0)}});
    dialogs.Expect(QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
    // The refusals of this screen mostly follow this pattern: a message first, then EAbort, the
    // silent exception that stops the action without a second message. That is why the test queues
    // the dialog and also expects the throw.
    EXPECT_THROW(d().DBEdit2Exit(nullptr), EAbort);
    EXPECT_EQ(dialogs.Calls().back().type, int(mtError));
    // A blocked one.
    db->OnContaining(QStringLiteral("NORVA_MAT.SITUACAO_FORNECEDOR"))
        .Returns(colunas, {{Variant(9.0), Variant("FORNECEDOR NOVE"), Variant("1"), Variant("B"), Variant("J"), Variant(NullValue{})}});
    dialogs.Expect(QStringLiteral("Não é possível realizar esta operação com um fornecedor bloqueado"));
    EXPECT_THROW(d().DBEdit2Exit(nullptr), EAbort);
    EXPECT_EQ(dialogs.Calls().back().caption, QStringLiteral("Fornecedor bloqueado"));
    // An active one fills its name, document and kind.
    db->OnContaining(QStringLiteral("NORVA_MAT.SITUACAO_FORNECEDOR"))
        .Returns(colunas, {{Variant(9.0), Variant("FORNECEDOR NOVE"), Variant("12.345"), Variant("A"), Variant("F"), Variant(NullValue{})}});
    d().DBEdit2Exit(nullptr);
    // Joins the two fields so that one comparison covers both: document "12.345" followed by kind
    // "F". The kind differs from the "J" of the refused rows, so it must have come from this
    // answer.
    EXPECT_EQ(Txt("CGC_FORNECEDOR") + Txt("TIPO_PESSOA_FORNECEDOR"), QStringLiteral("12.345F"));
    // An unknown one clears the name and refuses nothing.
    db->OnContaining(QStringLiteral("NORVA_MAT.SITUACAO_FORNECEDOR")).ReturnsNothing(colunas);
    // With no row found the exit returns normally. The supplier's code is not a reason to abort
    // here; the old name is cleared so that it does not stay beside a code it does not belong to.
    d().DBEdit2Exit(nullptr);
    EXPECT_TRUE(Campo("RAZAO_SOCIAL_FORNECEDOR").IsNull());
}

TEST_F(DetalheTituloPagar, ASpeciesNotAllowedIsClearedAndRefused)
{
    Mostra();
    db->OnContaining(QStringLiteral("E.Descricao FROM NORVA_FIN.ESPECIE_TITULO E")).ReturnsNothing({"Descricao"});
    dialogs.Expect(QStringLiteral("Espécie de título não permitida para o usuário! Por favor, verifique!"));
    EXPECT_THROW(d().DBEdit15Exit(nullptr), EAbort);
    EXPECT_TRUE(Campo("CODIGO_ESPECIE").IsNull());
    EXPECT_TRUE(Campo("DESCRICAO_ESPECIE_TITULO").IsNull());
    // The user's species takes its description.
    Campo("CODIGO_ESPECIE").AsString(QStringLiteral("DUP"));
    db->OnContaining(QStringLiteral("E.Descricao FROM NORVA_FIN.ESPECIE_TITULO E")).Returns({"Descricao"}, {{Variant("DUPLICATA")}});
    d().DBEdit15Exit(nullptr);
    EXPECT_EQ(Txt("DESCRICAO_ESPECIE_TITULO"), QStringLiteral("DUPLICATA"));
    EXPECT_EQ(db->FindLast(QStringLiteral("E.Descricao FROM NORVA_FIN.ESPECIE_TITULO E"))->Param(QStringLiteral("usuario")).ToString(),
              QStringLiteral("ANA"));
}

TEST_F(DetalheTituloPagar, TheContractIsCheckedOnlyForContractTitles)
{
    for (const char* origem : {"D", "T"}) {
        linha["ORIGEM"] = Variant(origem);
        linha["ID_CONTRATO"] = Variant(5.0);
        // The stored contract is the supplier's when the title is shown (its showing saves
        // it); then the field names one of another supplier.
        db->OnContaining(QStringLiteral("FROM NORVA_FIN.contrato C")).Returns({"id_contrato"}, {{Variant(5.0)}});
        Mostra();
        db->OnContaining(QStringLiteral("from norva_fin.contrato C")).ReturnsNothing({"id_contrato"});
        // For the other origin the test asks more than that nothing is raised: the count must not
        // move, so the check is skipped before it reaches the database. For the contract title the
        // query must carry supplier 9, the one in the row.
        const int antes = db->Count(QStringLiteral("from norva_fin.contrato C"));
        const bool contrato = QLatin1String(origem) == QLatin1String("T");
        if (contrato) {
            dialogs.Expect(QStringLiteral("Este contrato não pertence a este fornecedor !"));
            EXPECT_THROW(d().DBEdit18Exit(nullptr), EAbort);
            EXPECT_EQ(db->FindLast(QStringLiteral("from norva_fin.contrato C"))->Param(QStringLiteral("p_fornecedor")).ToDouble(), 9);
        } else {
            EXPECT_NO_THROW(d().DBEdit18Exit(nullptr));
            EXPECT_EQ(db->Count(QStringLiteral("from norva_fin.contrato C")), antes);
        }
        f->Q_TituloPagar.Cancel();
    }
}

TEST_F(DetalheTituloPagar, BadInputGetsAClearErrorAndNothingHalfWritten)
{
    Mostra();
    // A company the user may not use.
    db->OnContaining(QStringLiteral("from NORVA.empresas_permitidas")).ReturnsNothing({"codigo_empresa"});
    Campo("CODIGO_EMPRESA").AsFloat(7);
    // This refusal carries its text in the exception itself and queues no dialog, unlike the
    // EAbort refusals further down. The try block is there to read the message, and the failure
    // inside it catches the case where nothing is raised.
    try {
        d().DBEdit20Exit(d().DBEdit20);
        ADD_FAILURE() << "a company not permitted passed";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Empresa não permitida!"));
    }
    EXPECT_NE(Txt("RAZAO_SOCIAL_EMPRESA"), QStringLiteral("EMPRESA")) << "no name taken for a refused company";
    // An empty due date.
    Campo("DATA_VENCIMENTO").Clear();
    dialogs.Expect(QStringLiteral("Atenção! Informe a data de vencimento! "));
    EXPECT_THROW(d().DBDateEdit3Exit(nullptr), EAbort);
    // A discount date after the due date is cleared, on each of the three fields.
    for (auto saida : {&TF_Titulo_Pagar_Detalhe::DBDateEdit3Exit, &TF_Titulo_Pagar_Detalhe::DBEdit8Exit}) {
        // Probes both sides of the limit. A discount date one day past the due date, 11 against
        // 10, brings the message and is cleared; one on the due date, 10 against 10, stays. A
        // single dialog is queued for the two calls, so the second one has to pass silently.
        Campo("DATA_VENCIMENTO").AsDateTime(hoje + 10);
        Campo("DATA_DESCONTO").AsDateTime(hoje + 11);
        dialogs.Expect(QStringLiteral("ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!"));
        (d().*saida)(nullptr);
        EXPECT_TRUE(Campo("DATA_DESCONTO").IsNull());
        Campo("DATA_DESCONTO").AsDateTime(hoje + 10);
        (d().*saida)(nullptr);
        EXPECT_FALSE(Campo("DATA_DESCONTO").IsNull()) << "the due date itself is allowed";
    }
    // An invalid favoured party: its columns are cleared.
    Campo("CODIGO_FAVORECIDO").AsFloat(31);
    // Old values are planted so that the checks after the refusal prove a clearing; fields that
    // were empty from the start would pass without one.
    Campo("RAZAO_FAVORECIDO").AsString(QStringLiteral("ANTIGO"));
    Campo("BANCO_FAV").AsString(QStringLiteral("1-BANCO"));
    db->OnContaining(QStringLiteral("NORVA_FIN.CONTA_CORRENTE_ENTIDADE CCE")).ReturnsNothing({"ID_ENTIDADE"});
    dialogs.Expect(QStringLiteral("Favorecido inválido, ou não ativo no Sistema!"));
    EXPECT_THROW(d().edtFavorecidoExit(nullptr), EAbort);
    EXPECT_TRUE(Campo("RAZAO_FAVORECIDO").IsNull());
    EXPECT_TRUE(Campo("BANCO_FAV").IsNull());
    const ExecutedStatement* fav = db->FindLast(QStringLiteral("NORVA_FIN.CONTA_CORRENTE_ENTIDADE CCE"));
    // The look-up is bound to both the supplier, 9, and the favoured party, 31, so a party is
    // valid for this title's supplier and not in general.
    EXPECT_EQ(fav->Param(QStringLiteral("CODIGO_FORNECEDOR")).ToDouble(), 9);
    EXPECT_EQ(fav->Param(QStringLiteral("CODIGO_FAVORECIDO")).ToDouble(), 31);
}

TEST_F(DetalheTituloPagar, AValidFavouredPartyFillsItsAccountAndMask)
{
    Mostra();
    Campo("CODIGO_FAVORECIDO").AsFloat(31);
    db->OnContaining(QStringLiteral("NORVA_FIN.CONTA_CORRENTE_ENTIDADE CCE"))
        .Returns({"ID_ENTIDADE", "RAZAO_SOCIAL", "CGC", "TIPO_PESSOA", "CODIGO_BANCO", "AGENCIA", "DIGITO_AGENCIA", "CONTA", "DIGITO_CONTA",
                  "NOME_BANCO", "TIPO_PESSOA_FAVORECIDO"},
                 {{Variant(3.0), Variant("FAVORECIDO"), Variant("123"), Variant("F"), Variant(341.0), Variant("0001"), Variant("9"),
                   Variant("5566"), Variant("7"), Variant("ITAU"), Variant("F")}});
    // Answers only when the query is sent the kind "F", so the mask arrives just if the exit
    // passed on the kind found with the account.
    db->OnDataSet(QStringLiteral("Q_Aux")).WhenParam(QStringLiteral("TIPO_ENTIDADE"), Variant("F")).Returns({"MASCARA"}, {{Variant("999.999.999-99;0")}});
    d().edtFavorecidoExit(nullptr);
    // The three display columns are put together from parts: bank code and name, branch and its
    // digit, account and its digit, each pair joined by a hyphen. So branch "0001" with digit "9"
    // reads "0001-9", and the leading zeros survive because the parts are text.
    EXPECT_EQ(Txt("BANCO_FAV") + QLatin1Char('|') + Txt("CODIGO_AGENCIA_FAV") + QLatin1Char('|') + Txt("CONTA_CORRENTE_FAV"),
              QStringLiteral("341-ITAU|0001-9|5566-7"));
    EXPECT_EQ(d().lblCNPJ->Caption(), QStringLiteral("CPF"));
    EXPECT_EQ(d().DBEdit_CGCFavorecido->EditMask(), QStringLiteral("999.999.999-99;0"));
}

// ---- origin ----------------------------------------------------------------------------------------

TEST_F(DetalheTituloPagar, LeavingThePurchaseInvoiceOriginUnlinksItsInvoicesAtOnce)
{
    db->OnDataSet(QStringLiteral("Q_NotaEntrada")).Returns({"SEQUENCIAL_NOTA_ENTRADA", "NOTA_ENTRADA"}, {{Variant(77.0), Variant(4455.0)}});
    linha["ORIGEM"] = Variant("M");
    linha["SEQUENCIAL_NOTA_ENTRADA"] = Variant(77.0);
    const QString pergunta = QStringLiteral("As notas relacionadas ao título serão excluidas!\nConfirma a exclusão?");
    // No: back to "Notas de Entradas", nothing written.
    Mostra();
    const int salvos = db->Count(QStringLiteral("update /*PRG #4043*/ NORVA_FIN.TITULO_PAGAR"));
    // The enter handler is called before the first click, as it would run when the group takes the
    // focus. After the answer No the group must be back on item 0 and the row back on "M".
    d().RG_OrigemEnter(nullptr);
    dialogs.Expect(pergunta, mrNo);
    d().RG_Origem->ClickItem(3);
    EXPECT_EQ(d().RG_Origem->ItemIndex(), 0);
    EXPECT_EQ(Txt("ORIGEM"), QStringLiteral("M"));
    EXPECT_TRUE(d().TabSheet6->TabVisible());
    EXPECT_EQ(db->Find(QStringLiteral("DELETE FROM NORVA_MAT.VENCIMENTOS_NOTA")), nullptr);
    // Between invoice origins nothing is asked.
    d().RG_Origem->ClickItem(1);
    d().RG_Origem->ClickItem(0);
    // Yes: both statements are written and committed at once, before any save, and the
    // invoice list is read again.
    const size_t aberturas = db->ByDataSet(QStringLiteral("Q_NotaEntrada")).size();
    dialogs.Expect(pergunta, mrYes);
    d().RG_Origem->ClickItem(3);
    EXPECT_EQ(Txt("ORIGEM"), QStringLiteral("D"));
    EXPECT_FALSE(d().TabSheet6->TabVisible());
    const ExecutedStatement* nota = db->FindLast(QStringLiteral("SET SEQUENCIAL_NOTA_ENTRADA = NULL"));
    const ExecutedStatement* vencimentos = db->FindLast(QStringLiteral("DELETE FROM NORVA_MAT.VENCIMENTOS_NOTA"));
    ASSERT_TRUE(nota && vencimentos);
    EXPECT_EQ(db->Count(QStringLiteral("update /*PRG #4043*/ NORVA_FIN.TITULO_PAGAR")), salvos) << "no save of the title";
    // Both statements are committed while the number of title saves has not moved. Cancelling the
    // title afterwards therefore does not bring the links back, which is why the question is asked
    // before anything is written.
    for (const ExecutedStatement* s : {nota, vencimentos}) EXPECT_TRUE(s->Committed());
    EXPECT_EQ(vencimentos->Param(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).ToDouble(), 300);
    EXPECT_GT(db->ByDataSet(QStringLiteral("Q_NotaEntrada")).size(), aberturas);
    // The row drops the invoice too, so that its save does not link it back.
    EXPECT_TRUE(Campo("SEQUENCIAL_NOTA_ENTRADA").IsNull());
    // The origin and the invoice key in the row have changed and are not saved yet, so the closing
    // still asks. The answer No ends the test without writing the title.
    dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    Fecha();
}

TEST_F(DetalheTituloPagar, TypedAndForecastTitlesOfferOnlyOtherExpenses)
{
    db->OnDataSet(QStringLiteral("Q_Empresa")).Returns({"CODIGO_EMPRESA", "RAZAO_SOCIAL"}, {{Variant(1.0), Variant("(01) EMPRESA")}});
    f->Show();
    for (const char* origem : {"D", "P", "M"}) {
        SCOPED_TRACE(origem);
        linha["ORIGEM"] = Variant(origem);
        Mostra();
        // Collects the stored letters of the enabled items in list order, so one string shows
        // which origins can be chosen. The typed title and the forecast both give "D", the
        // purchase invoice "MTDP". Note that a forecast may become another expense but cannot be
        // set back to "P" from here.
        QString livres;
        for (int i = 0; i < d().RG_Origem->Items().Count(); ++i)
            if (d().RG_Origem->ItemEnabled(i)) livres += d().RG_Origem->Values()[i];
        // "Adiantamento" waits for a caller to allow it, "Conversão" and "Folha Pagamento"
        // are never chosen here; the seventh item stays as the list has it.
        EXPECT_EQ(livres, QLatin1String(origem) == QLatin1String("M") ? QStringLiteral("MTDP") : QStringLiteral("D"));
        f->Q_TituloPagar.Cancel();
    }
    f->Close();
}

TEST_F(DetalheTituloPagar, TheExchangeRateKeepsAContractsOwnValue)
{
    // The contract title names a contract of its supplier: the save its showing makes passes.
    db->OnContaining(QStringLiteral("FROM NORVA_FIN.contrato C")).Returns({"id_contrato"}, {{Variant(5.0)}});
    linha["ID_CONTRATO"] = Variant(5.0);
    for (const char* origem : {"T", "D"}) {
        SCOPED_TRACE(origem);
        linha["ORIGEM"] = Variant(origem);
        linha["VALOR_CAMBIO"] = Variant(5.25);
        linha["CODIGO_INDICE"] = Variant(3.0);
        linha["DATA_EMISSAO"] = Variant(hoje - 2);
        // The script answers from what it is sent: for origin T it echoes the VALOR parameter, for
        // others it returns 4.9. The contract's 5.25 can come back only if the screen bound both
        // the origin and the rate already stored, so the test covers the binding as well as the
        // result.
        db->OnDataSet(QStringLiteral("Q_Cotacao")).Do([](const ExecutedStatement& s) {
            const double cambio = s.Param(QStringLiteral("ORIGEM")).ToString() == QLatin1String("T") ? s.Param(QStringLiteral("VALOR")).ToDouble() : 4.9;
            return ScriptAnswer::MakeRows({Col("VALOR_CAMBIO", ftFloat), Col("COTACAO_HOJE", ftFloat)}, {{Variant(cambio), Variant(4.9)}});
        });
        Mostra();
        const ExecutedStatement* cotacao = db->FindLast(QStringLiteral("COTACAO_HOJE FROM DUAL"));
        ASSERT_NE(cotacao, nullptr);
        EXPECT_EQ(cotacao->Param(QStringLiteral("ORIGEM")).ToString(), QString::fromLatin1(origem));
        EXPECT_EQ(cotacao->Param(QStringLiteral("CODIGO_INDICE")).ToDouble(), 3);
        // The quotation date sent is the title's issue date, two days back, although the parameter
        // is called HOJE. DatePart() leaves out a time of day, which does not matter here.
        EXPECT_EQ(cotacao->Param(QStringLiteral("HOJE")).ToDateTime().DatePart(), hoje - 2);
        EXPECT_DOUBLE_EQ(Num("VALOR_CAMBIO"), QLatin1String(origem) == QLatin1String("T") ? 5.25 : 4.9);
        EXPECT_DOUBLE_EQ(Num("COTACAO_HOJE"), 4.9);
        f->Q_TituloPagar.Cancel();
    }
}

TEST_F(DetalheTituloPagar, TheOriginChoiceListsSevenOrEightOrigins)
{
    for (const char* academico : {"0", "1"}) {
        Config("utiliza_academico", Variant(QString::fromLatin1(academico)));
        TF_Titulo_Pagar b(nullptr);
        // The global is pointed at this local browser for the length of the pass, after the
        // parameter has been scripted, so the origin list is the one made for that parameter.
        F_Titulo_Pagar = &b;
        // With the parameter at "1" a "C" is inserted after the "P", giving eight origins in place
        // of seven. The items behind it move down by one, so item 5 is "Acadêmico" in one list and
        // "Conversão" in the other. Code that works with item numbers above 4 has to go through
        // the values list.
        EXPECT_EQ(F_Titulo_Pagar_Detalhe->RG_Origem->Values().Text().simplified(),
                  QLatin1String(academico) == QLatin1String("1") ? QStringLiteral("M T A D P C O L") : QStringLiteral("M T A D P O L"));
        EXPECT_EQ(F_Titulo_Pagar_Detalhe->RG_Origem->Items()[5], QLatin1String(academico) == QLatin1String("1") ? QStringLiteral("Acadêmico")
                                                                                                               : QStringLiteral("Conversão"));
        EXPECT_FALSE(F_Titulo_Pagar_Detalhe->RG_Origem->ItemEnabled(2)) << "no caller allows advances";
    }
    // The browser built in the loop is destroyed at the end of each pass, which would leave the
    // global pointing at a dead object. It is set back to the fixture's own form before the
    // tear-down and other code use it.
    F_Titulo_Pagar = f.get();
}

TEST_F(DetalheTituloPagar, TheConversionGridsMarkTheTitlesOwnRow)
{
    // A table in memory with a single CHAVE column is enough, because the colour rule reads just
    // the row's key and compares it with the title's. No grid or query has to be open.
    TMemTable linhas;
    linhas.FieldDefs.Add(QStringLiteral("CHAVE"), ftFloat);
    linhas.CreateDataSet();
    linhas.Append();
    linhas.FieldByName(QStringLiteral("CHAVE")).AsFloat(300);
    linhas.Post();
    TColor cor = clNone;
    bool negrito = false;
    TF_Titulo_Pagar_Detalhe::CorLinhaConversao(linhas, 300, false, cor, negrito);
    EXPECT_EQ(cor, clNavy);
    EXPECT_TRUE(negrito);
    TF_Titulo_Pagar_Detalhe::CorLinhaConversao(linhas, 300, true, cor, negrito);
    EXPECT_EQ(cor, clWhite) << "a selected cell of the focused grid";
    // Colour and bold are passed in and out, and the same variables go through the three calls. At
    // this point they still hold earlier results, so black and not bold prove that the rule resets
    // both for a row of another title.
    TF_Titulo_Pagar_Detalhe::CorLinhaConversao(linhas, 301, false, cor, negrito);
    EXPECT_EQ(cor, clBlack);
    EXPECT_FALSE(negrito);
}

// ---- rights of the distribution --------------------------------------------------------------------

TEST_F(DetalheTituloPagar, DistributionCommandsFollowTheUsersRights)
{
    Config("APROVACAO_PAGAMENTO", Variant(1.0));
    struct Caso {
        Variant exclui;   // PERMITE_EXCLUIR_DISTRIB_FIN; Null: no employee row
        Variant altera;   // ALTERAR_DISTRIBUICAO
        const char* situacao;
        const char* origem;
        const char* recusa;  // empty: allowed
    };
    // Two rights are checked in order. Without the first, whether its row is missing or holds 0,
    // the user is refused even with the second. The second matters only for an approved or
    // endorsed title: the same rights 1 and 0 pass at "N", are refused at "A" with origin D, and
    // pass again at "V" for a forecast.
    const Caso casos[] = {
        {Variant(NullValue{}), Variant(1.0), "N", "D", "Usuário não possui permissão para alterar a Distribuição Financeira !"},
        {Variant(0.0), Variant(1.0), "N", "D", "Usuário não possui permissão para alterar a Distribuição Financeira !"},
        {Variant(1.0), Variant(0.0), "N", "D", ""},
        {Variant(1.0), Variant(0.0), "A", "D",
         "Usuário não possui permissão para alterar a Distribuição Financeira de Títulos Aprovados ou Vistados !"},
        {Variant(1.0), Variant(0.0), "V", "P", ""},
        {Variant(1.0), Variant(1.0), "A", "D", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.situacao) + c.origem + c.exclui.ToString().toStdString() + c.altera.ToString().toStdString());
        if (c.exclui.IsNullOrEmpty()) db->OnContaining(QStringLiteral("PERMITE_EXCLUIR_DISTRIB_FIN")).ReturnsNothing({"PERMITE_EXCLUIR_DISTRIB_FIN"});
        else db->OnContaining(QStringLiteral("PERMITE_EXCLUIR_DISTRIB_FIN")).Returns({"PERMITE_EXCLUIR_DISTRIB_FIN"}, {{c.exclui}});
        db->OnContaining(QStringLiteral("SELECT /*PRG #4044*/ ALTERAR_DISTRIBUICAO")).Returns({"ALTERAR_DISTRIBUICAO"}, {{c.altera}});
        linha["SITUACAO_APROVACAO"] = Variant(c.situacao);
        linha["ORIGEM"] = Variant(c.origem);
        // Shown from browse, with the rights scripted beforehand, since the check asks the
        // database when it is called and not during the set-up.
        Mostra(dsBrowse);
        if (*c.recusa) {
            dialogs.Expect(QString::fromUtf8(c.recusa));
            EXPECT_THROW(d().Verifica_Permissao_Distribuicao(1), EAbort);
        } else {
            EXPECT_TRUE(d().Verifica_Permissao_Distribuicao(1));
        }
    }
}

// ---- look-ups --------------------------------------------------------------------------------------

TEST_F(DetalheTituloPagar, ALookUpWritesTheChosenRowAndRunsTheFieldsExit)
{
    // Scripts the answers to modal forms by class name, so a look-up opened by a click returns at
    // once and does not wait for a user. A later On() for the same class replaces the answer, as
    // this test does between its cancelled and its chosen look-up.
    ModalScript modal;
    Mostra();
    db->OnContaining(QStringLiteral("\"Nome Fantasia\"")).Returns({Col("Nome", ftString, 60), Col(QString::fromUtf8("Código"), ftFloat)},
                                                                   {{Variant("OUTRO"), Variant(12.0)}});
    db->OnContaining(QStringLiteral("NORVA_MAT.SITUACAO_FORNECEDOR"))
        .Returns({Col("codigo_fornecedor", ftFloat), Col("razao_social", ftString, 60), Col("cgc", ftString, 20), Col("situacao", ftString, 1),
                  Col("tipo_pessoa", ftString, 1), Col("id_entidade", ftFloat)},
                 {{Variant(12.0), Variant("OUTRO FORNECEDOR"), Variant("9"), Variant("A"), Variant("J"), Variant(NullValue{})}});
    // Cancelled: nothing written.
    modal.On(QStringLiteral("TF_PesquisaGlobal5"), [](TForm&) { return mrCancel; });
    d().b_Fornecedor->Click();
    EXPECT_EQ(Num("CODIGO_FORNECEDOR"), 9);
    // Chosen through F3 in the field: the code, then the supplier's exit.
    modal.On(QStringLiteral("TF_PesquisaGlobal5"), [](TForm& tela) {
        // Stands for the user picking the first row of the result, code 12. The cast holds because
        // the handler is registered for a search form of this family; registering it for another
        // class would make the cast wrong.
        static_cast<TF_PesquisaFiltro&>(tela).Query->First();
        return mrOk;
    });
    Word f3 = 114;
    d().DBEdit2->OnKeyDown(d().DBEdit2, f3, TShiftState());
    EXPECT_EQ(Num("CODIGO_FORNECEDOR"), 12);
    // The look-up's row says "OUTRO" while the supplier query says "OUTRO FORNECEDOR". Finding the
    // longer name proves that the field's exit ran after the code was written, and that the name
    // was not just copied from the chosen row.
    EXPECT_EQ(Txt("RAZAO_SOCIAL_FORNECEDOR"), QStringLiteral("OUTRO FORNECEDOR"));
    // The species list is the user's, bound.
    modal.On(QStringLiteral("TF_PesquisaGlobal"), [](TForm&) { return mrCancel; });
    d().B_Especie->Click();
    EXPECT_EQ(db->FindLast(QStringLiteral("\"Descrição\", E.CODIGO_ESPECIE"))->Param(QStringLiteral("USUARIO")).ToString(), QStringLiteral("ANA"));
}

TEST_F(DetalheTituloPagar, TheFavouredPartyLookUpNeedsASupplierAndF3AnEnabledButton)
{
    ModalScript modal;
    // A missing key becomes Null in LinhaDetalhe(), which gives a title without a supplier.
    linha.erase("CODIGO_FORNECEDOR");
    Mostra();
    dialogs.Expect(QStringLiteral("Informe o Fornecedor!"));
    EXPECT_THROW(d().btnFavorecido->Click(), EAbort);
    EXPECT_EQ(db->Find(QStringLiteral("F2.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR")), nullptr) << "no dialog opened";
    d().btnFavorecido->Enabled(false);
    Word f3 = 114;
    // The supplier is still empty at this point, so if the key did get past the disabled button it
    // would ask for the supplier and abort as the click above did. No dialog is queued and no
    // exception is expected.
    d().edtFavorecido->OnKeyDown(d().edtFavorecido, f3, TShiftState());  // nothing: the button is disabled
    Campo("CODIGO_FORNECEDOR").AsFloat(9);
    d().btnFavorecido->Enabled(true);
    db->OnContaining(QStringLiteral("F2.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"))
        .Returns({Col(QString::fromUtf8("Código"), ftFloat), Col(QString::fromUtf8("Razão Social"), ftString, 60), Col("Conta", ftString, 20),
                  Col(QString::fromUtf8("Agência"), ftString, 20), Col("CNPJ", ftString, 20)},
                 {});
    modal.On(QStringLiteral("TF_PesquisaGlobal5"), [](TForm&) { return mrCancel; });
    d().edtFavorecido->OnKeyDown(d().edtFavorecido, f3, TShiftState());
    // The list is restricted to the supplier typed a moment ago, 9, read from the row at the time
    // of the key press and not from the title as it was shown.
    EXPECT_EQ(db->FindLast(QStringLiteral("F2.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"))->Param(QStringLiteral("CODIGO_FORNECEDOR")).ToDouble(), 9);
}

// ---- computed values and the distribution table -------------------------------------------------------

TEST_F(DetalheTituloPagar, ANewTitlesValueIsConvertedByItsIndex)
{
    db->OnContaining(QStringLiteral("SELECT NORVA_FIN.VALOR_INDICE(:INDICE, :DATA) FROM DUAL")).Returns({"V"}, {{Variant(5.0)}});
    db->OnDataSet(QStringLiteral("Q_Cotacao")).Returns({Col("VALOR_CAMBIO", ftFloat), Col("COTACAO_HOJE", ftFloat)}, {{Variant(5.0), Variant(5.0)}});
    struct Caso {
        double indice;
        double total, titulo;
    };
    // The rate is 5 and the typed value 200. With index 1 the title's value stays 200 and the
    // total becomes 200 x 5 = 1000; with index 3 it is the other way round, total 200 and title
    // value 1000. The updated value is 1000 and the open value 200 in both, so only the first two
    // columns depend on the index.
    for (const Caso& c : {Caso{1, 1000, 200}, Caso{3, 200, 1000}}) {
        SCOPED_TRACE(c.indice);
        linha["CODIGO_INDICE"] = Variant(c.indice);
        Mostra(dsInsert);
        // Set on the record itself as well, because the row in linha belongs to the stored title
        // and the one under test has just been inserted.
        Campo("CODIGO_INDICE").AsFloat(c.indice);
        Campo("VALOR").AsFloat(200);
        d().DBEdit7Exit(nullptr);
        EXPECT_EQ(std::vector<double>({Num("VALOR_TOTAL"), Num("VALOR_TITULO"), Num("VALOR_ATUALIZADO"), Num("VALOR_ABERTO"), Num("VALOR_CAMBIO")}),
                  std::vector<double>({c.total, c.titulo, 1000, 200, 5}));
        f->Q_TituloPagar.Cancel();
    }
    // A stored title's value leaves the conversions alone.
    Mostra();
    Campo("VALOR").AsFloat(300);
    d().DBEdit7Exit(nullptr);
    // The row has no VALOR_TOTAL, so a Null after the exit shows that the conversion did not run
    // for a title that is already stored.
    EXPECT_TRUE(Campo("VALOR_TOTAL").IsNull());
}

TEST_F(DetalheTituloPagar, TheNetValueIsWrittenOnlyWhileTheTitleIsEdited)
{
    db->OnDataSet(QStringLiteral("Q_ValorAtualizado")).Returns({Col("valor_atualizado", ftFloat)}, {{Variant(111.0)}});
    Mostra();
    Campo("VALOR").AsFloat(100);
    Campo("TAXA_BOLETO").AsFloat(2.5);
    d().dbEdtTaxaBoletoExit(nullptr);
    // The slip's fee is added to the value: 100 + 2.5 = 102.5. The updated value of 111 is
    // unrelated to that sum; it is whatever the database function answers for title 300, which
    // shows that the screen asks for it and does not compute it.
    EXPECT_DOUBLE_EQ(Num("VALOR_LIQUIDO"), 102.5);
    EXPECT_DOUBLE_EQ(Num("VALOR_ATUALIZADO"), 111);
    EXPECT_EQ(db->FindLast(QStringLiteral("PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR"))->Param(QStringLiteral("sequencial_titulo_pagar")).ToDouble(),
              300);
    f->Q_TituloPagar.Cancel();
    // A title in browse: the net value writes nothing.
    Mostra(dsBrowse);
    // Showing an unsettled title from browse ends in edit, because the portfolio value is taken.
    // The edit is cancelled so that the call below really meets a title in browse, where it must
    // neither enter edit nor leave a pending change.
    if (EmEdicao(&f->Q_TituloPagar)) f->Q_TituloPagar.Cancel();
    d().Calcula_Valor_Liquido();
    EXPECT_EQ(f->Q_TituloPagar.State(), dsBrowse);
    EXPECT_FALSE(f->Q_TituloPagar.UpdatesPending());
}

TEST_F(DetalheTituloPagar, ATitleInTheNationalCurrencyGoesIntoEditToClearItsExchangeClosing)
{
    db->OnContaining(QStringLiteral("SELECT moeda_nacional FROM NORVA.config_norva")).Returns({"moeda_nacional"}, {{Variant(1.0)}});
    linha["DATA_FECHAMENTO_CAMBIO"] = Variant(hoje);
    linha["VALOR_FECHAMENTO_CAMBIO"] = Variant(4.5);
    struct Caso {
        double indice;
        bool painel;
    };
    // The national currency is scripted as 1. Index 1 therefore hides the closing panel, empties
    // the date and sets the closing value to 0, which needs the title in edit. Index 3 shows the
    // panel and leaves the 4.5 and the browse state alone.
    for (const Caso& c : {Caso{1, false}, Caso{3, true}}) {
        SCOPED_TRACE(c.indice);
        linha["CODIGO_INDICE"] = Variant(c.indice);
        // A settled title, so that the modality list takes no portfolio value: the showing
        // of a title in browse runs the rule: in the national currency the title ends in
        // edit with its closing cleared; in another it is left as it was.
        linha["DATA_BAIXA"] = Variant(hoje);
        Mostra(dsBrowse);
        EXPECT_EQ(d().pnlFechamentoCambio->Visible(), c.painel);
        EXPECT_EQ(f->Q_TituloPagar.State(), c.painel ? dsBrowse : dsEdit);
        EXPECT_EQ(Campo("DATA_FECHAMENTO_CAMBIO").IsNull(), !c.painel);
        EXPECT_DOUBLE_EQ(Num("VALOR_FECHAMENTO_CAMBIO"), c.painel ? 4.5 : 0);
        // The two cases end in different states, so the cancel is conditional; with index 3 there
        // is no edit to cancel.
        if (EmEdicao(&f->Q_TituloPagar)) f->Q_TituloPagar.Cancel();
    }
}

TEST_F(DetalheTituloPagar, TheDistributionTableRunsItsBlockThatCommitsItself)
{
    Mostra();
    // The chosen table is held as text on the form: the key in this control, its name in the
    // label. The key must reach the block as the number 4, and the name is quoted in the question.
    d().Edit2->Caption(QStringLiteral("4"));
    d().Label44->Caption(QStringLiteral("RATEIO PADRAO"));
    // Saved first (the title is in edit and not settled), then asked, then the block.
    for (bool falha : {false, true}) {
        SCOPED_TRACE(falha);
        if (falha) db->OnContaining(QStringLiteral("incluir_custo_titulo_pagar")).Fails(QStringLiteral("ORA-20001: tabela sem itens"));
        dialogs.Expect(QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela RATEIO PADRAO?"), mrYes);
        if (falha) EXPECT_THROW(d().SpeedButton5Click(nullptr), Exception);
        else d().SpeedButton5Click(nullptr);
        const ExecutedStatement* bloco = db->FindLast(QStringLiteral("incluir_custo_titulo_pagar"));
        ASSERT_NE(bloco, nullptr);
        EXPECT_EQ(bloco->SQL, QStringLiteral("begin NORVA_GER.pkg_tabela_rateio_item.incluir_custo_titulo_pagar(:p_id_tabela_rateio, "
                                             ":p_sequencial_titulo_pagar); commit; end;"));
        // The commit is part of the block's own text, so the connection does not send one of its
        // own. When the procedure raises, the commit behind it is not reached, which is why the
        // second pass finds the block uncommitted.
        EXPECT_TRUE(bloco->SelfCommitting);
        EXPECT_EQ(bloco->Param(QStringLiteral("p_id_tabela_rateio")).ToDouble(), 4);
        EXPECT_EQ(bloco->Param(QStringLiteral("p_sequencial_titulo_pagar")).ToDouble(), 300);
        EXPECT_EQ(bloco->Committed(), !falha);
        EXPECT_EQ(f->Q_TituloPagar.State(), dsEdit) << "the title stays in edit after its save";
    }
    // Declined: no block.
    const int blocos = db->Count(QStringLiteral("incluir_custo_titulo_pagar"));
    dialogs.Expect(QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela RATEIO PADRAO?"), mrNo);
    d().SpeedButton5Click(nullptr);
    EXPECT_EQ(db->Count(QStringLiteral("incluir_custo_titulo_pagar")), blocos);
}

// ---- the tabs: cost rows, the sum check, attachments -----------------------------------------------

namespace {
// The order matters, since the tests below give cost rows by position: twelve values, with the
// commitment fourth, the value fifth and the origin sixth. A column added in the middle shifts the
// rows written out there.
std::vector<Col> ColunasCusto()
{
    return {Col("ID_CUSTO_TITULO_PAGAR", ftFloat), Col("SEQUENCIAL_TITULO_PAGAR", ftFloat), Col("CODIGO_OBJETO_CUSTO", ftFloat),
            Col("CODIGO_EMPENHO", ftFloat),        Col("VALOR", ftFloat),                   Col("ORIGEM", ftString, 1),
            Col("OBSERVACAO", ftString, 500),      Col("ID_HISTORICO", ftFloat),            Col("DESCRICAO_OBJETO_CUSTO", ftString, 80),
            Col("DESCRICAO_EMPENHO", ftString, 80), Col("CODIGO_HISTORICO", ftString, 10),  Col("DESCRICAO_HISTORICO", ftString, 80)};
}
} // namespace

TEST_F(DetalheTituloPagar, ACostRowPassesItsChecksInOrderUnifiedChartOrNot)
{
    // The answers of a row that passes every check of the chart by commitments.
    const auto passa = [&] {
        // Scripts an answer for each check a row goes through. It runs again before each case, and
        // the case then spoils a single answer, so a refusal points to one check.
        db->OnContaining(QStringLiteral("WHERE F.USERNAME = USER AND EC.CODIGO_EMPENHO")).Returns({"X"}, {{Variant(1.0)}});
        db->OnContaining(QStringLiteral("E.TIPO_EMPENHO_FINANCEIRO = 1")).Returns({"X"}, {{Variant(1.0)}});
        db->OnContaining(QStringLiteral("G.TIPO FROM NORVA_GER.EMPENHO")).Returns({"TIPO"}, {{Variant("D")}});
        db->OnContaining(QStringLiteral("TRUNC(:DATA_VENCIMENTO) - TRUNC(:DATA_EMISSAO) DIAS"))
            .Returns({Col("DIAS_MINIMO_VENCIMENTO", ftFloat), Col("DIAS", ftFloat)}, {{Variant(0.0), Variant(30.0)}});
        db->OnContaining(QStringLiteral("FROM NORVA_FIN.PARAMETROS_EMPENHO E")).Returns({Col("DIAS_MINIMO_VENCIMENTO", ftFloat)}, {{Variant(-1.0)}});
        // The key found for the typed history code. A kept row must end with 700 in ID_HISTORICO;
        // the unknown-history case gets no row here, and the cost row is still kept with the key
        // Null.
        db->OnContaining(QStringLiteral("ID_HISTORICO FROM NORVA_FIS.HISTORICO")).Returns({"ID_HISTORICO"}, {{Variant(700.0)}});
    };
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        const char* recusa;  // empty: the row is kept
        bool semHistorico = false;  // kept without a history
    };
    const Caso casos[] = {
        {"passes", [] {}, ""},
        {"no right to the commitment",
         [&] { db->OnContaining(QStringLiteral("WHERE F.USERNAME = USER AND EC.CODIGO_EMPENHO")).ReturnsNothing({"X"}); },
         "Empenho Inexistente ou não permitido para o usuário!"},
        {"commitment not for the object",
         [&] { db->OnContaining(QStringLiteral("E.TIPO_EMPENHO_FINANCEIRO = 1")).ReturnsNothing({"X"}); },
         "Empenho não cadastrado ou não permitido para o objeto de custo!"},
        {"revenue group",
         [&] { db->OnContaining(QStringLiteral("G.TIPO FROM NORVA_GER.EMPENHO")).Returns({"TIPO"}, {{Variant("R")}}); },
         "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !"},
        {"company term",
         [&] {
             db->OnContaining(QStringLiteral("TRUNC(:DATA_VENCIMENTO) - TRUNC(:DATA_EMISSAO) DIAS"))
                 .Returns({Col("DIAS_MINIMO_VENCIMENTO", ftFloat), Col("DIAS", ftFloat)}, {{Variant(10.0), Variant(5.0)}});
         },
         "O prazo de vencimento deve ser maior que 10 dias!"},
        {"the commitment's own term wins",
         [&] {
             // On the company's terms this row would fail as in the case before, 5 days against a
             // minimum of 10. The commitment's own minimum of 0 takes its place and 5 days are
             // enough. The usual answer of -1 means that the commitment sets none.
             db->OnContaining(QStringLiteral("TRUNC(:DATA_VENCIMENTO) - TRUNC(:DATA_EMISSAO) DIAS"))
                 .Returns({Col("DIAS_MINIMO_VENCIMENTO", ftFloat), Col("DIAS", ftFloat)}, {{Variant(10.0), Variant(5.0)}});
             db->OnContaining(QStringLiteral("FROM NORVA_FIN.PARAMETROS_EMPENHO E")).Returns({Col("DIAS_MINIMO_VENCIMENTO", ftFloat)}, {{Variant(0.0)}});
         },
         ""},
        {"unknown history",
         [&] { db->OnContaining(QStringLiteral("ID_HISTORICO FROM NORVA_FIS.HISTORICO")).ReturnsNothing({"ID_HISTORICO"}); },
         "", true},
        {"unified: no right to the account",
         [&] {
             // Switches to the unified chart, and the shared answers do not switch it back. The
             // next case relies on this setting and on the account scripted below, so the two must
             // stay together, in this order, at the end of the table.
             Config("plano_contas_unificado", Variant("1"));
             db->OnContaining(QStringLiteral("X.POSSUI_CENTRO_CUSTO, X.POSSUI_OBJETO_CUSTO"))
                 .Returns({Col("CODIGO_EMPENHO", ftFloat), Col("POSSUI_CENTRO_CUSTO", ftFloat), Col("POSSUI_OBJETO_CUSTO", ftFloat),
                           Col("CODIGO_OBJETO_CUSTO", ftFloat), Col("CODIGO_CONTA_CONTABIL", ftFloat), Col("CONTA", ftString, 20),
                           Col("DESCRICAO", ftString, 60)},
                          {{Variant(15.0), Variant(1.0), Variant(2.0), Variant(NullValue{}), Variant(40.0), Variant("15"), Variant(NullValue{})}});
             db->OnContaining(QStringLiteral("O.ATIVO = 1 AND CC.CONTA")).ReturnsNothing({"X"});
         },
         "Conta Contábil Inexistente ou não permitida para o usuário!"},
        {"unified: account not for the object",
         [&] { db->OnContaining(QStringLiteral("O.ATIVO = 1 AND CC.CONTA")).Returns({"X"}, {{Variant(1.0)}}); },
         "Conta Contábil não cadastrada ou não permitida para o objeto de custo!"},
    };
    db->OnDataSet(QStringLiteral("Q_Custo_Titulo_Pagar")).Returns(ColunasCusto(), {});
    Config("plano_contas_unificado", Variant("0"));
    passa();
    Mostra();
    TQuery& c = d().Q_Custo_Titulo_Pagar;
    // The cost dialog is not opened here, so its table is assigned by hand; posting the row then
    // runs the dialog's checks on this query.
    F_Titulo_Pagar_Detalhe_Custo->MainTable = &c;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        passa();
        caso.prepara();
        c.Append();
        c.FieldByName(QStringLiteral("CODIGO_EMPENHO")).AsFloat(15);
        c.FieldByName(QStringLiteral("VALOR")).AsFloat(100);
        c.FieldByName(QStringLiteral("CODIGO_HISTORICO")).AsString(QStringLiteral("77"));
        if (*caso.recusa) {
            dialogs.Expect(QString::fromUtf8(caso.recusa));
            EXPECT_THROW(c.Post(), EAbort);
            // A refused post must not lose what was typed. The row is still in edit, and the test
            // cancels it itself before going on.
            EXPECT_TRUE(EmEdicao(&c)) << "the row stays to be mended";
            c.Cancel();
        } else {
            c.Post();
            if (caso.semHistorico)
                EXPECT_TRUE(c.FieldByName(QStringLiteral("ID_HISTORICO")).IsNull());
            else
                EXPECT_EQ(c.FieldByName(QStringLiteral("ID_HISTORICO")).AsFloat(), 700);
            // A kept row is just in the query's cache. Dropping it gives the next case an empty
            // list, and fits the last check of the test, that no insert was sent.
            c.CancelUpdates();
        }
    }
    // No commitment at all: the checks of the commitment refuse it with their own message.
    Config("plano_contas_unificado", Variant("0"));
    passa();
    db->OnContaining(QStringLiteral("WHERE F.USERNAME = USER AND EC.CODIGO_EMPENHO")).ReturnsNothing({"X"});
    c.Append();
    c.FieldByName(QStringLiteral("VALOR")).AsFloat(100);
    dialogs.Expect(QString::fromUtf8("Empenho Inexistente ou não permitido para o usuário!"));
    EXPECT_THROW(c.Post(), EAbort);
    c.Cancel();
    EXPECT_EQ(db->Find(QStringLiteral("INTO NORVA_FIN.CUSTO_TITULO_PAGAR")), nullptr) << "a row is written only with the title";
}

TEST_F(DetalheTituloPagar, AnInvoicesDistributionLocksTheDestinationOfItsTitlesCostRows)
{
    linha["ORIGEM"] = Variant("M");
    linha["SEQUENCIAL_NOTA_ENTRADA"] = Variant(9100.0);
    // The rule depends on two dates: the distribution by invoice started 100 days ago and the
    // invoice was entered 10 days ago, so this invoice falls under it. The three answers after the
    // invoice's let the ordinary commitment checks pass, so that the refusals below come from the
    // lock.
    Config("Data_Sistema_Custo_NE", Variant(hoje - 100));
    db->OnContaining(QStringLiteral("N.ORIGEM, N.DATA_ENTRADA FROM NORVA_MAT.NOTA_ENTRADA"))
        .Returns({Col("ORIGEM", ftString, 1), Col("DATA_ENTRADA", ftDateTime)}, {{Variant("M"), Variant(hoje - 10)}});
    db->OnContaining(QStringLiteral("WHERE F.USERNAME = USER AND EC.CODIGO_EMPENHO")).Returns({"X"}, {{Variant(1.0)}});
    db->OnContaining(QStringLiteral("E.TIPO_EMPENHO_FINANCEIRO = 1")).Returns({"X"}, {{Variant(1.0)}});
    db->OnContaining(QStringLiteral("G.TIPO FROM NORVA_GER.EMPENHO")).Returns({"TIPO"}, {{Variant("D")}});
    db->OnDataSet(QStringLiteral("Q_Custo_Titulo_Pagar"))
        .Returns(ColunasCusto(), {{Variant(1.0), Variant(300.0), Variant(NullValue{}), Variant(15.0), Variant(100.0), Variant("M"), Variant(NullValue{}),
                                   Variant(NullValue{}), Variant(NullValue{}), Variant("(15) VENDA"), Variant(NullValue{}), Variant(NullValue{})}});
    Mostra();
    TQuery& c = d().Q_Custo_Titulo_Pagar;
    F_Titulo_Pagar_Detalhe_Custo->MainTable = &c;
    const QString trava = QString::fromUtf8("Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas de Entrada, "
                                            "é necessário ajustar a Distribuição Financeira da Nota!");
    // The value and the observation may change.
    c.Edit();
    // A change that leaves the destination alone is accepted, so the lock compares the commitment
    // and does not simply refuse edits. The next edit changes the commitment from 15 to 16 and is
    // refused.
    c.FieldByName(QStringLiteral("VALOR")).AsFloat(90);
    c.FieldByName(QStringLiteral("OBSERVACAO")).AsString(QStringLiteral("ajuste"));
    c.Post();
    // The commitment may not; nor a new row, nor a deletion.
    c.Edit();
    c.FieldByName(QStringLiteral("CODIGO_EMPENHO")).AsFloat(16);
    dialogs.Expect(trava);
    EXPECT_THROW(c.Post(), EAbort);
    c.Cancel();
    c.Append();
    c.FieldByName(QStringLiteral("CODIGO_EMPENHO")).AsFloat(15);
    dialogs.Expect(trava);
    EXPECT_THROW(c.Post(), EAbort);
    c.Cancel();
    dialogs.Expect(trava);
    EXPECT_THROW(c.Delete(), EAbort);
    // The refused insert and the refused deletion must leave the list as it was, with its one row.
    EXPECT_EQ(c.RecordCount(), 1);
}

// An invoice's title: its stored value and the title are written and committed before the
// database generates the distribution; a failing generation leaves them written.
TEST_F(DetalheTituloPagar, TheInvoicesDistributionIsGeneratedAfterTheTitleIsWritten)
{
    linha["ORIGEM"] = Variant("M");
    linha["SEQUENCIAL_NOTA_ENTRADA"] = Variant(9100.0);
    linha["DATA_EMISSAO"] = Variant(hoje - 2);
    Config("Data_Sistema_Custo_NE", Variant(hoje - 100));
    db->OnDataSet(QStringLiteral("Q_Custo_Titulo_Pagar")).Returns(ColunasCusto(), {});
    Mostra();
    // The failing pass comes second and on the same title. In both passes the value's update must
    // be committed, the generating block must carry invoice 9100, and the title must be back in
    // edit, so that the user can go on after an error.
    for (bool falha : {false, true}) {
        SCOPED_TRACE(falha);
        if (falha) db->OnContaining(QStringLiteral("GERA_CUSTO_TITULO_PAGAR")).Fails(QStringLiteral("ORA-20002: nota sem rateio"));
        if (falha) EXPECT_THROW(d().GeraCustoTituloPagar(), Exception);
        else d().GeraCustoTituloPagar();
        const ExecutedStatement* valor = db->FindLast(QStringLiteral("SET VALOR = :VALOR WHERE SEQUENCIAL_TITULO_PAGAR"));
        const ExecutedStatement* bloco = db->FindLast(QStringLiteral("GERA_CUSTO_TITULO_PAGAR"));
        ASSERT_NE(valor, nullptr);
        ASSERT_NE(bloco, nullptr);
        EXPECT_TRUE(valor->Committed());
        EXPECT_EQ(bloco->Param(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).ToDouble(), 9100);
        EXPECT_EQ(bloco->Committed(), !falha);
        EXPECT_EQ(f->Q_TituloPagar.State(), dsEdit);
    }
}

TEST_F(DetalheTituloPagar, TheCostSumIsComparedToTheCentAsTheScreenShowsIt)
{
    db->OnContaining(QStringLiteral("E.OBRIGATORIO_RATEIO_CUSTO_PAGAR FROM NORVA_FIN.ESPECIE_TITULO"))
        .Returns({Col("OBRIGATORIO_RATEIO_CUSTO_PAGAR", ftFloat)}, {{Variant(1.0)}});
    Mostra();
    // The sum and the title's value are compared after rounding to two decimals. 99.995 and
    // 100.004 both show as 100,00 and pass, while 99.99 differs by a cent and is refused, with
    // both amounts quoted in the message.
    for (double soma : {100.0, 99.995, 100.004}) {
        SCOPED_TRACE(soma);
        db->OnContaining(QStringLiteral("NVL(SUM(C.VALOR), 0) VALOR FROM NORVA_FIN.CUSTO_TITULO_PAGAR")).Returns({Col("VALOR", ftFloat)}, {{Variant(soma)}});
        EXPECT_NO_THROW(d().Verifica_Rateio());
    }
    db->OnContaining(QStringLiteral("NVL(SUM(C.VALOR), 0) VALOR FROM NORVA_FIN.CUSTO_TITULO_PAGAR")).Returns({Col("VALOR", ftFloat)}, {{Variant(99.99)}});
    dialogs.Expect(QString::fromUtf8("O total do rateio custo ( 99,99 ) não confere com o \nvalor do título ( 100,00 ) !"));
    EXPECT_THROW(d().Verifica_Rateio(), EAbort);
    EXPECT_EQ(f->Q_TituloPagar.State(), dsEdit);
    // A species that does not ask for it is not checked.
    db->OnContaining(QStringLiteral("E.OBRIGATORIO_RATEIO_CUSTO_PAGAR FROM NORVA_FIN.ESPECIE_TITULO"))
        .Returns({Col("OBRIGATORIO_RATEIO_CUSTO_PAGAR", ftFloat)}, {{Variant(0.0)}});
    EXPECT_NO_THROW(d().Verifica_Rateio());
}

TEST_F(DetalheTituloPagar, ACostRowWithoutACommitmentIsRefusedByItsDialog)
{
    ModalScript modal;
    // A new cost row takes its key from this sequence, so it must be scripted before the row is
    // begun.
    db->SetSequence(QStringLiteral("NORVA_FIN.SQ_CUSTO_TITULO_PAGAR"), 1);
    db->OnDataSet(QStringLiteral("Q_Custo_Titulo_Pagar")).Returns(ColunasCusto(), {});
    Mostra();
    TQuery& c = d().Q_Custo_Titulo_Pagar;
    // This body runs while NovoRegistro() has the dialog open and the new row is in insert state.
    // The save button is pressed from inside it, because that is the moment the check protects.
    // The row is then cancelled so that the dialog can end without a pending record.
    modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe_Custo"), [&](TForm&) {
        c.FieldByName(QStringLiteral("VALOR")).AsFloat(100);
        dialogs.Expect(QString::fromUtf8("Cadastre um empenho válido!"));
        EXPECT_THROW(F_Titulo_Pagar_Detalhe_Custo->B_GravaClick(nullptr), EAbort);
        EXPECT_EQ(c.State(), dsInsert) << "nothing posted";
        c.Cancel();
        return mrCancel;
    });
    F_Titulo_Pagar_Detalhe_Custo->NovoRegistro(c);
    EXPECT_EQ(db->Find(QStringLiteral("INTO NORVA_FIN.CUSTO_TITULO_PAGAR")), nullptr);
}

TEST_F(DetalheTituloPagar, ANewTitleIsSavedBeforeItsFirstAttachment)
{
    ModalScript modal;
    db->OnDataSet(QStringLiteral("Q_TituloPagarAnexos"))
        .Returns({Col("ID_TITULO_PAGAR_ANEXOS", ftFloat), Col("SEQUENCIAL_TITULO_PAGAR", ftFloat), Col("DESCRICAO", ftString, 250),
                  Col("NOME_ARQUIVO", ftString, 260)},
                 {});
    Mostra(dsInsert);
    Preenche();
    d().tabAnexosShow(nullptr);
    bool gravadoAntes = false;
    modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe_Anexos"), [&](TForm&) {
        // Looked up at the moment the attachment dialog opens. A search after the whole call would
        // also find a title saved too late and would not prove the order. The attachment row needs
        // the key of a title that is already stored.
        gravadoAntes = db->Find(QStringLiteral("/*PRG #4043*/ into NORVA_FIN.TITULO_PAGAR")) != nullptr;
        d().Q_TituloPagarAnexos.Cancel();
        return mrCancel;
    });
    d().B_AdicionaAnexosClick(nullptr);
    EXPECT_TRUE(gravadoAntes);
    // The new title has become a stored one and goes on in edit, so a later save updates it and
    // does not insert it a second time.
    EXPECT_EQ(f->Q_TituloPagar.State(), dsEdit);
}

TEST(AnexoParaAbrir, OnlyABaseNameOfASafeTypeIsWrittenInAPrivateFolder)
{
    const QString pasta = QStringLiteral("norva-anexos-teste");
    // Names with either kind of slash, the parent folder, an empty name and script or program
    // types are refused with an exception. The backslash counts on platforms where it is no
    // separator too, since the name may have been stored from another one.
    for (const char* nome : {"../x.sh", "a/b.pdf", "a\\b.pdf", "..", "", "x.sh", "setup.exe", "macro.bat"}) {
        SCOPED_TRACE(nome);
        EXPECT_THROW(GravaAnexoParaAbrir(pasta, QString::fromLatin1(nome), QByteArray("x")), Exception);
    }
    const QString caminho = GravaAnexoParaAbrir(pasta, QStringLiteral("boleto.pdf"), QByteArray("%PDF"));
    const QFileInfo info(caminho);
    // The last ten characters are compared, the length of "boleto.pdf", so the function is free to
    // put something in front of the name. The extension has to survive at the end, as the system
    // chooses the program by it.
    EXPECT_EQ(info.fileName().right(10), QStringLiteral("boleto.pdf"));
    // Masks the folder's permissions with the group and other bits and expects nothing left: only
    // the owner may read, write or enter it.
    EXPECT_EQ(QFileInfo(info.absolutePath()).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther |
                                                             QFile::ExeGroup | QFile::ExeOther),
              QFile::Permissions());
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("%PDF"));
    // A second file of the same name never overwrites the first.
    const QString outro = GravaAnexoParaAbrir(pasta, QStringLiteral("boleto.pdf"), QByteArray("outro"));
    EXPECT_NE(outro, caminho);
    // The function leaves its files in place for the program that opens them, so the test removes
    // both itself.
    QFile::remove(caminho);
    QFile::remove(outro);
}

// ---- the tabs: occurrences and the payment summary -------------------------------------------------

TEST_F(DetalheTituloPagar, AnOccurrencesTypeDecidesItsComplement)
{
    linha["NUMERO_TITULO_BANCO"] = Variant("BCO-9");
    db->SetSequence(QStringLiteral("norva_fin.sq_historico_ocorrencia"), 1);
    db->OnDataSet(QStringLiteral("Q_HistoricoOcorrencia"))
        .Returns({Col("ID_HISTORICO_OCORRENCIA", ftFloat), Col("ID_OCORRENCIA_PAGAR", ftFloat), Col("SEQUENCIAL_TITULO_PAGAR", ftFloat),
                  Col("DATA", ftDateTime), Col("USUARIO", ftString, 30), Col("COMPLEMENTO", ftString, 100), Col("OBSERVACAO", ftString, 1024),
                  Col("DATA_CRIACAO", ftDateTime), Col("DESCRICAO_OCORRENCIA", ftString, 60)},
                 {});
    Mostra();
    TQuery& h = d().Q_HistoricoOcorrencia;
    TF_Titulo_Pagar_Detalhe_Ocorrencia& o = *F_Titulo_Pagar_Detalhe_Ocorrencia;
    // Assigned by hand because the first half of the test drives the dialog's handlers directly;
    // NovoRegistro() at the end goes the regular way.
    o.MainTable = &h;
    struct Caso {
        const char* tipo;       // TIPO_COMPLEMENTO
        const char* campo;      // CAMPO_MODIFICACAO
        double temComplemento;  // COMPLEMENTO of the type
        const char* esperado;   // mask|text|enabled|complement
    };
    // Read each result as mask|text|enabled|complement. Type D gets a date mask and an empty
    // enabled box. Type C fills in the title's own number, 55, or its bank number, BCO-9,
    // depending on the field. Where there is nothing to fill in the box is disabled and the
    // complement is stored as ".". The last row shows that a type without a complement overrides
    // "C" and "U".
    const Caso casos[] = {
        {"D", "V", 1, "!99/99/0000;0;||e|"},  {"C", "U", 1, "|55|e|55"},      {"C", "R", 1, "|BCO-9|e|BCO-9"},
        {"C", "G", 1, "|.|-|."},              {"V", "V", 1, "||-|."},           {"C", "U", 0, "||-|."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + c.campo + std::to_string(c.temComplemento));
        db->OnContaining(QStringLiteral("O.TIPO_COMPLEMENTO, O.DESCRICAO, O.CAMPO_MODIFICACAO"))
            .Returns({Col("TIPO_COMPLEMENTO", ftString, 1), Col("DESCRICAO", ftString, 60), Col("CAMPO_MODIFICACAO", ftString, 1),
                      Col("TEM_COMPLEMENTO", ftFloat), Col("ATUALIZA_TITULO", ftFloat), Col("PERMISSAO_USUARIO", ftFloat)},
                     {{Variant(c.tipo), Variant("TIPO"), Variant(c.campo), Variant(c.temComplemento), Variant(0.0), Variant(1.0)}});
        h.Append();
        // Run in each pass so that the mask and text of the previous type are gone before the next
        // is chosen; the type is then set and its exit called, as if it had been typed.
        o.FormShow(nullptr);
        h.FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).AsFloat(3);
        o.DBEdit1Exit(nullptr);
        const QString visto = o.AdrockMaskEdit1->EditMask() + QLatin1Char('|') + o.AdrockMaskEdit1->Text() + QLatin1Char('|') +
                              (o.AdrockMaskEdit1->Enabled() ? QStringLiteral("e") : QStringLiteral("-")) + QLatin1Char('|') +
                              h.FieldByName(QStringLiteral("COMPLEMENTO")).AsString();
        EXPECT_EQ(visto.toStdString(), c.esperado);
        EXPECT_EQ(h.FieldByName(QStringLiteral("DESCRICAO_OCORRENCIA")).AsString(), QStringLiteral("TIPO"));
        h.Cancel();
    }
    // The next show empties the complement and leaves it as the last type left it.
    h.Append();
    o.FormShow(nullptr);
    EXPECT_TRUE(o.AdrockMaskEdit1->Text().isEmpty());
    EXPECT_TRUE(o.AdrockMaskEdit1->EditMask().isEmpty());
    // The last case in the table had no complement and left the box disabled. The show empties
    // text and mask but does not enable it, so this check depends on which case ends the table.
    EXPECT_FALSE(o.AdrockMaskEdit1->Enabled());
    h.Cancel();
    // A type the user may not use is refused; a row without its complement is not kept.
    const auto tipo = [&](double permissao) {
        db->OnContaining(QStringLiteral("O.TIPO_COMPLEMENTO, O.DESCRICAO, O.CAMPO_MODIFICACAO"))
            .Returns({Col("TIPO_COMPLEMENTO", ftString, 1), Col("DESCRICAO", ftString, 60), Col("CAMPO_MODIFICACAO", ftString, 1),
                      Col("TEM_COMPLEMENTO", ftFloat), Col("ATUALIZA_TITULO", ftFloat), Col("PERMISSAO_USUARIO", ftFloat)},
                     {{Variant("D"), Variant("PRORROGA"), Variant("V"), Variant(1.0), Variant(1.0), Variant(permissao)}});
    };
    ModalScript modal;
    modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe_Ocorrencia"), [&](TForm&) {
        h.FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).AsFloat(3);
        // The permission is asked again when the row is posted. The first post is refused for the
        // user's right; with that granted, the second goes on to the next check and is refused for
        // the missing complement. Neither post ends the row, so one record serves both.
        tipo(0);
        dialogs.Expect(TF_Titulo_Pagar_Detalhe_Ocorrencia::MensagemSemPermissao(QStringLiteral("PRORROGA")));
        EXPECT_THROW(h.Post(), EAbort);
        tipo(1);
        dialogs.Expect(QStringLiteral("Por Favor informe o Complemento!"));
        EXPECT_THROW(h.Post(), EAbort);
        h.Cancel();
        return mrCancel;
    });
    o.NovoRegistro(h);
    EXPECT_EQ(db->Find(QStringLiteral("INTO NORVA_FIN.HISTORICO_OCORRENCIA")), nullptr);
}

TEST_F(DetalheTituloPagar, ThePaymentSummaryShowsALineForEachCurrencyInUse)
{
    Config("MOEDA_NACIONAL", Variant(1.0));
    // The symbol depends on the currency code sent, 2 or 3, so a line that asked for the wrong
    // currency would show the other symbol or none.
    db->OnContaining(QStringLiteral("SELECT CIFRA FROM NORVA_FIN.INDICE WHERE CODIGO_INDICE")).WhenParam(QStringLiteral("CODIGO_MOEDA"), Variant(2.0))
        .Returns({"CIFRA"}, {{Variant("US$")}});
    db->OnContaining(QStringLiteral("SELECT CIFRA FROM NORVA_FIN.INDICE WHERE CODIGO_INDICE")).WhenParam(QStringLiteral("CODIGO_MOEDA"), Variant(3.0))
        .Returns({"CIFRA"}, {{Variant("EUR")}});
    Mostra();
    struct Caso {
        bool cifras;            // the settings' row exists
        const char* estrangeira1;
        double contaInternacional;
        Variant moeda1, moeda2;  // the title's first two international currencies
        const char* esperado;    // line 1 | line 2 ("-" hidden)
    };
    // The first line needs a foreign symbol in the settings. The second needs the international
    // account switched on and a second currency in the title as well: with the account at 0 or the
    // second currency Null it stays hidden. The cases run on one form and alternate between shown
    // and hidden, so a line must also be taken away again.
    const Caso casos[] = {
        {true, "", 0, Variant(NullValue{}), Variant(NullValue{}), "-|-"},
        {true, "US$", 1, Variant(2.0), Variant(3.0), "Liquidado (US$) |Liquidado (EUR) "},
        {false, "", 0, Variant(NullValue{}), Variant(NullValue{}), "-|Liquidado"},  // no settings: only line 1 goes
        {true, "US$", 0, Variant(NullValue{}), Variant(NullValue{}), "Liquidado (US$) |-"},
        {true, "US$", 1, Variant(2.0), Variant(NullValue{}), "Liquidado (US$) |-"},
        {true, "US$", 1, Variant(2.0), Variant(3.0), "Liquidado (US$) |Liquidado (EUR) "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.estrangeira1) + std::to_string(c.contaInternacional) + c.moeda2.ToString().toStdString());
        const std::vector<Col> colunasCifras = {Col("CIFRA_NACIONAL", ftString, 5), Col("CIFRA_ESTRANGEIRA1", ftString, 5),
                                                Col("CONTA_MOEDA_INTERNACIONAL", ftFloat)};
        if (c.cifras)
            db->OnContaining(QStringLiteral("CIFRA_NACIONAL")).Returns(colunasCifras, {{Variant("R$"), Variant(c.estrangeira1), Variant(c.contaInternacional)}});
        else db->OnContaining(QStringLiteral("CIFRA_NACIONAL")).ReturnsNothing(colunasCifras);
        db->OnDataSet(QStringLiteral("Q_ConfigNorva"))
            .Returns({Col("CONTA_MOEDA_INTERNACIONAL", ftFloat), Col("MOEDA_INTERNACIONAL1", ftFloat), Col("MOEDA_INTERNACIONAL2", ftFloat)},
                     {{Variant(c.contaInternacional), c.moeda1, c.moeda2}});
        d().ResumoHistoricoPagamento();
        const auto linhaVista = [](TLabel* l) { return l->Visible() ? l->Caption() : QStringLiteral("-"); };
        EXPECT_EQ(linhaVista(d().LbEstrangeira1) + QLatin1Char('|') + linhaVista(d().LbEstrangeira2), QString::fromLatin1(c.esperado));
        EXPECT_EQ(d().lbMoedaNacional->Caption(), c.cifras ? QStringLiteral("Moeda Nacional (R$) ") : QStringLiteral("Moeda Nacional () "));
        // "Em Aberto" sits right below the last line shown.
        const int linhas = (d().LbEstrangeira1->Visible() ? 1 : 0) + (d().LbEstrangeira2->Visible() ? 1 : 0);
        EXPECT_EQ(d().lbEmAberto->Top(), d().LbNacional->Top() + 16 + 16 * linhas);
    }
}

TEST_F(DetalheTituloPagar, InReturnModeADeletedCostRowIsWrittenAtOnce)
{
    Config("APROVACAO_PAGAMENTO", Variant(1.0));
    db->OnContaining(QStringLiteral("PERMITE_EXCLUIR_DISTRIB_FIN")).Returns({"PERMITE_EXCLUIR_DISTRIB_FIN"}, {{Variant(1.0)}});
    db->OnContaining(QStringLiteral("SELECT /*PRG #4044*/ ALTERAR_DISTRIBUICAO")).Returns({"ALTERAR_DISTRIBUICAO"}, {{Variant(1.0)}});
    db->OnDataSet(QStringLiteral("Q_Total_Custo"))
        .Returns({Col("VALOR_DISTRIBUIDO", ftFloat), Col("A_DISTRIBUIR", ftFloat)}, {{Variant(100.0), Variant(0.0)}});
    db->OnDataSet(QStringLiteral("Q_Custo_Titulo_Pagar"))
        .Returns(ColunasCusto(), {{Variant(1.0), Variant(300.0), Variant(NullValue{}), Variant(15.0), Variant(100.0), Variant("D"), Variant(NullValue{}),
                                   Variant(NullValue{}), Variant(NullValue{}), Variant("(15) VENDA"), Variant(NullValue{}), Variant(NullValue{})}});
    // Return mode is set before the showing. The user's rights are scripted as granted above, so
    // that the deletion is not stopped by the permission check.
    f->utiliza_devolucao = 1;
    Mostra();
    d().b_excluiClick(nullptr);
    const ExecutedStatement* exclusao = db->FindLast(QStringLiteral("FROM NORVA_FIN.CUSTO_TITULO_PAGAR WHERE ID_CUSTO_TITULO_PAGAR"));
    ASSERT_NE(exclusao, nullptr);
    EXPECT_TRUE(exclusao->Committed()) << "not left in the cache for the next reading to bring back";
    EXPECT_FALSE(d().Q_Custo_Titulo_Pagar.UpdatesPending());
    // A failed deletion leaves the row in the list and nothing pending.
    db->OnContaining(QStringLiteral("FROM NORVA_FIN.CUSTO_TITULO_PAGAR WHERE ID_CUSTO_TITULO_PAGAR")).Fails(QStringLiteral("ORA-02292: filho encontrado"));
    // Reads the list again, and the scripted answer brings the same single row back, so there is
    // something to delete in the failing attempt.
    ReabreConsulta(d().Q_Custo_Titulo_Pagar, {{"SEQUENCIAL_TITULO_PAGAR", Variant(300.0)}});
    EXPECT_THROW(d().b_excluiClick(nullptr), Exception);
    EXPECT_EQ(d().Q_Custo_Titulo_Pagar.RecordCount(), 1);
    // The failed deletion must not stay in the cache either; otherwise a later apply would send it
    // again although the user still sees the row.
    EXPECT_FALSE(d().Q_Custo_Titulo_Pagar.UpdatesPending());
}

// ---- the portfolio value taken when the modality list opens --------------------------------------

TEST_F(DetalheTituloPagar, ShowingAnUnsettledStoredTitleTakesItsPortfolioValueAndSavesIt)
{
    const QString alteracao = QStringLiteral("update /*PRG #4043*/ NORVA_FIN.TITULO_PAGAR");
    // In edit and in browse alike: the list opens empty while the screen is set up, the
    // title takes its net value as portfolio and is saved at once, then back in edit.
    for (TDataSetState estado : {dsEdit, dsBrowse}) {
        SCOPED_TRACE(int(estado));
        const int antes = db->Count(alteracao);
        Mostra(estado);
        // Exactly one update for one showing. A second would mean that the set-up saves the title
        // again after going back into edit.
        EXPECT_EQ(db->Count(alteracao) - antes, 1);
        // The portfolio value is 100 because the title has no fee, discount or interest, so its
        // net value equals its value.
        EXPECT_DOUBLE_EQ(db->FindLast(alteracao)->Param(QStringLiteral("VALOR_CARTEIRA")).ToDouble(), 100);
        EXPECT_DOUBLE_EQ(Num("VALOR_CARTEIRA"), 100);
        EXPECT_EQ(f->Q_TituloPagar.State(), dsEdit);
        f->Q_TituloPagar.Cancel();
    }
    // A settled title takes nothing and is not saved.
    linha["DATA_BAIXA"] = Variant(hoje);
    // Counted again after the two passes above, which have both saved. With DATA_BAIXA filled in
    // the count must not move at all.
    const int antes = db->Count(alteracao);
    Mostra(dsBrowse);
    EXPECT_EQ(db->Count(alteracao), antes);
    if (EmEdicao(&f->Q_TituloPagar)) f->Q_TituloPagar.Cancel();
}
