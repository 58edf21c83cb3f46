// The titles list's search: the status table, one title by its key, operators, case
// and wildcards, the ordering rewrite, the status boxes and the invoice links.
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CxGrid.h"
#include "platform/core/DateTime.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "tests/finance/receivables/TituloReceberScript.h"
#include <gtest/gtest.h>

using namespace titulo_receber;

namespace {

// Runs the list window against a scripted database, so these tests look at the statement text and
// the parameters sent and not at the rows found.
class PesquisaTitulos : public TituloReceberTeste {
protected:
    void SetUp() override
    {
        script.Instala();
        // The list query returns its columns but no rows, which lets the window open it and work
        // with its fields without any title.
        db->OnDataSet(QStringLiteral("Q_Titulo_Receber")).ReturnsNothing(TituloReceberScript::ColunasTitulo());
        // Built after the script is installed, so that what the window asks while being created is
        // already answered. The pointer lets a test destroy the window before its end.
        tela = std::make_unique<TF_Titulo_Receber_Novo>(nullptr);
    }
    // The list statement sent by the last open.
    QString Enviado()
    {
        // This join serves as the fingerprint of the list statement among all those executed. The
        // text is empty if the list was never sent.
        const ExecutedStatement* st = db->FindLast(QStringLiteral("JOIN NORVA.EMPRESAS_PERMITIDAS PERM"));
        return st ? st->SQL : QString();
    }
    static bool Ligado(const QString& sql, const QString& trecho) { return sql.contains(QStringLiteral("/*") + trecho + QStringLiteral("(I)*/")); }
    // Fills in the search as a user would and presses the button. The order matters: the change
    // handler prepares the operators of the chosen field, so it must run before the operator is
    // looked up in that list. `caixa` 0 turns text criteria to upper case.
    void Busca(const QString& campo, const QString& operador, const QString& texto, int caixa = 0)
    {
        tela->cbCampo->ItemIndex(tela->cbCampo->Items().IndexOf(campo));
        tela->cbCampoChange(nullptr);
        tela->cbOperador->ItemIndex(tela->cbOperador->Items().IndexOf(operador));
        tela->Word_Search->Text(texto);
        tela->rgCaixa->ItemIndex(caixa);
        tela->B_PesquisaClick(nullptr);
    }
};

} // namespace

TEST(StatusTitulos, EachCombinationOfTheThreeBoxesSwitchesItsStretches)
{
    struct Caso {
        bool a, l, v;
        QStringList trechos;
    };
    // Only open titles gives A and B, only overdue ones gives A and C. All boxes and no box both
    // give an empty list, that is, no status restriction. The lists are compared in order, so the
    // order of the names counts too.
    const Caso casos[] = {
        {true, false, false, {"CRITERIO-A", "CRITERIO-B"}}, {true, true, false, {"CRITERIO-F"}}, {true, false, true, {"CRITERIO-A"}},
        {false, true, false, {"CRITERIO-D"}},               {false, true, true, {"CRITERIO-C"}}, {false, false, true, {"CRITERIO-A", "CRITERIO-C"}},
        {true, true, true, {}},                             {false, false, false, {}},
    };
    for (const Caso& c : casos) EXPECT_EQ(TrechosStatus(c.a, c.l, c.v), c.trechos) << c.a << c.l << c.v;
}

TEST_F(PesquisaTitulos, TheBoxesPickTheStatusStretchesOfTheStatement)
{
    // Abertos is ticked before Liquidados is cleared, because clearing the last ticked box makes
    // the window tick another one.
    tela->cbAbertos->Checked(true);
    tela->cbLiquidados->Checked(false);
    tela->cbVencidos->Checked(true);
    tela->B_PesquisaClick(nullptr);
    const QString sql = Enviado();
    // Open and overdue together need A alone: B, which goes with open titles only, has to stay
    // off.
    EXPECT_TRUE(Ligado(sql, QStringLiteral("CRITERIO-A")));
    for (const char* t : {"CRITERIO-B", "CRITERIO-C", "CRITERIO-D", "CRITERIO-F", "CRITERIO-01", "CRITERIO-E"})
        EXPECT_FALSE(Ligado(sql, QString::fromLatin1(t))) << t;
    EXPECT_FALSE(Ligado(sql, QStringLiteral("CRITERIO-U"))) << "the user may see every title";
}

TEST_F(PesquisaTitulos, AKeyShowsThatTitleWhateverTheStatusAndTheScreensOperator)
{
    // The user's permission to see every title is answered with 0, which is what brings in
    // CRITERIO-U below.
    db->OnContaining(QStringLiteral("select visualizar_titulo_receber from norva_rh.funcionario")).Returns({"V"}, {{0.0}});
    tela->cbCampo->ItemIndex(0);
    tela->cbCampoChange(nullptr);
    // "Contendo" is left on the screen on purpose: the search by key must not take it over, and
    // the box has to end up showing "=".
    tela->cbOperador->ItemIndex(tela->cbOperador->Items().IndexOf(QStringLiteral("Contendo")));
    TQuery& q = tela->Q_Titulo_Receber;
    // The query is opened directly, without the search button, by setting its parameters while it
    // is closed. A key of 8000 is what asks for that single title.
    q.Close();
    q.ParamByName(QStringLiteral("EMPRESA")).AsFloat(2);
    q.ParamByName(QStringLiteral("CHAVE")).AsFloat(8000);
    for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"}) q.ParamByName(QString::fromLatin1(p)).AsString(QStringLiteral("N"));
    // Open titles are asked for, and still no status stretch may be switched on, since the key
    // takes precedence over the status.
    q.ParamByName(QStringLiteral("ABERTO")).AsString(QStringLiteral("S"));
    q.Open();
    const QString sql = Enviado();
    EXPECT_TRUE(Ligado(sql, QStringLiteral("CRITERIO-01")));
    EXPECT_TRUE(sql.contains(QStringLiteral("T.SEQUENCIAL_TITULO_RECEBER = :CHAVE"))) << "the key compares with \"=\"";
    for (const char* t : {"CRITERIO-A", "CRITERIO-B", "CRITERIO-C", "CRITERIO-D", "CRITERIO-F", "CRITERIO-00"})
        EXPECT_FALSE(Ligado(sql, QString::fromLatin1(t))) << t;
    EXPECT_TRUE(Ligado(sql, QStringLiteral("CRITERIO-U"))) << "the user restriction still applies";
    EXPECT_TRUE(Ligado(sql, QStringLiteral("CRITERIO-E"))) << "the company still applies";
    EXPECT_EQ(tela->cbOperador->Text(), QStringLiteral("="));
    // The key reaches the database as a number, unchanged by the search on the screen.
    EXPECT_EQ(db->FindLast(QStringLiteral("JOIN NORVA.EMPRESAS_PERMITIDAS PERM"))->Param(QStringLiteral("CHAVE")), Variant(8000.0));
}

TEST(CriterioTitulos, OperatorsCaseAndWildcards)
{
    struct Caso {
        const char* campo;
        const char* texto;
        int caixa;
        const char* operador;
        const char* esperado;
    };
    // Case 0 gives upper, 1 lower, 2 the text as typed. " abc " with "Contendo" is trimmed, raised
    // and wrapped to "%ABC%"; "Iniciado" adds the wildcard at the end and "Finalizado" at the
    // start. "=" and "<>" add none. "Boleto Gerado" ignores the case choice, so "Não" stays "Não".
    const Caso casos[] = {
        {"Favorecido", " abc ", 0, "Contendo", "%ABC%"}, {"Favorecido", "abc", 1, "Iniciado", "abc%"},
        {"Favorecido", "AbC", 2, "Finalizado", "%AbC"},  {"Favorecido", "AbC", 2, "=", "AbC"},
        {"Favorecido", "abc", 1, "<>", "abc"},           {"Boleto Gerado", "Não", 0, "Contendo", "%Não%"},
        {"Boleto Gerado", "Sim", 1, "=", "Sim"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TextoCriterio(QString::fromUtf8(c.campo), QString::fromUtf8(c.texto), c.caixa, QString::fromUtf8(c.operador)),
                  QString::fromUtf8(c.esperado))
            << c.campo << " " << c.texto << " " << c.operador;
    for (const char* p : {"Contendo", "Iniciado", "Finalizado"}) EXPECT_EQ(OperadorSQL(QString::fromLatin1(p)), QStringLiteral("LIKE"));
    EXPECT_EQ(OperadorSQL(QStringLiteral("<=")), QStringLiteral("<="));
    // The first operator differs by field: "=" for an amount, "Contendo" for a name. A period
    // offers "Entre" alone.
    EXPECT_EQ(OperadoresDoCampo(QStringLiteral("Valor")).first(), QStringLiteral("="));
    EXPECT_EQ(OperadoresDoCampo(QStringLiteral("Favorecido")).first(), QStringLiteral("Contendo"));
    EXPECT_EQ(OperadoresDoCampo(QStringLiteral("Data Vencimento (Período)")), QStringList{QStringLiteral("Entre")});
}

TEST(CriterioTitulos, BoletoGeradoIsNormalisedAnyCase)
{
    // "nao" without its accent also becomes "Não", while a word that is neither yes nor no comes
    // back untouched.
    const std::pair<const char*, const char*> casos[] = {{"sim", "Sim"}, {"SIM", "Sim"}, {"nao", "Não"}, {"NÃO", "Não"},
                                                         {"Não", "Não"}, {"talvez", "talvez"}};
    for (const auto& [de, para] : casos) EXPECT_EQ(NormalizaBoletoGerado(QString::fromUtf8(de)), QString::fromUtf8(para)) << de;
}

TEST_F(PesquisaTitulos, ATypedCriterionGetsItsOperatorAndItsTypedParameter)
{
    Busca(QStringLiteral("Favorecido"), QStringLiteral("Contendo"), QStringLiteral("abc"));
    // Fetched again after each search, since each one sends a new statement and this pointer would
    // still show the former.
    const ExecutedStatement* st = db->FindLast(QStringLiteral("JOIN NORVA.EMPRESAS_PERMITIDAS PERM"));
    ASSERT_NE(st, nullptr);
    EXPECT_TRUE(st->SQL.contains(QStringLiteral("CLI.RAZAO_SOCIAL LIKE :FAVORECIDO")));
    EXPECT_EQ(st->Param(QStringLiteral("FAVORECIDO")), Variant(QStringLiteral("%ABC%")));

    // The typed "nao" is normalised for the parameter and also written back to the edit, as the
    // last check of this step shows.
    Busca(QStringLiteral("Boleto Gerado"), QStringLiteral("="), QStringLiteral("nao"));
    st = db->FindLast(QStringLiteral("JOIN NORVA.EMPRESAS_PERMITIDAS PERM"));
    EXPECT_EQ(st->Param(QStringLiteral("GERADO")), Variant(QStringLiteral("Não")));
    EXPECT_EQ(tela->Word_Search->Text(), QStringLiteral("Não"));

    // The comma is the decimal separator, so "1234,50" is bound as the number 1234.5 and not as
    // text.
    Busca(QStringLiteral("Valor"), QStringLiteral(">="), QStringLiteral("1234,50"));
    st = db->FindLast(QStringLiteral("JOIN NORVA.EMPRESAS_PERMITIDAS PERM"));
    EXPECT_TRUE(st->SQL.contains(QStringLiteral("T.VALOR >= :VALOR")));
    EXPECT_EQ(st->Param(QStringLiteral("VALOR")), Variant(1234.5));

    // Read as day/month/year: 05/03/2026 is 5 March.
    Busca(QStringLiteral("Data Vencimento"), QStringLiteral("<"), QStringLiteral("05/03/2026"));
    st = db->FindLast(QStringLiteral("JOIN NORVA.EMPRESAS_PERMITIDAS PERM"));
    EXPECT_EQ(st->Param(QStringLiteral("DATA_VENCIMENTO")).ToDateTime().value, EncodeDate(2026, 3, 5).value);

    Busca(QStringLiteral("Borderô"), QStringLiteral("="), QStringLiteral("x1"));
    st = db->FindLast(QStringLiteral("JOIN NORVA.EMPRESAS_PERMITIDAS PERM"));
    EXPECT_EQ(st->Param(QStringLiteral("BORDERO")), Variant(0.0)) << "a bordereau that is not a number searches 0";
}

TEST_F(PesquisaTitulos, AKeyOrDateThatDoesNotConvertStopsTheOpen)
{
    // Counted before the searches, so that statements sent earlier do not matter; the same count
    // at the end shows that conversion fails before anything is sent.
    const int antes = db->Count(QStringLiteral("JOIN NORVA.EMPRESAS_PERMITIDAS PERM"));
    // A key with a letter, a day that February does not have and an amount in words: one case for
    // each kind of conversion.
    for (const auto& [campo, texto] : std::vector<std::pair<QString, QString>>{{QStringLiteral("Chave"), QStringLiteral("12a")},
                                                                              {QStringLiteral("Data Baixa"), QStringLiteral("31/02/2026")},
                                                                              {QStringLiteral("Valor"), QStringLiteral("dez")}}) {
        EXPECT_THROW(Busca(campo, QStringLiteral("="), texto), EConvertError) << campo.toStdString();
        // The query stays closed after the error, so no list from an earlier search is left
        // standing as the answer to this one.
        EXPECT_FALSE(tela->Q_Titulo_Receber.Active());
        EXPECT_EQ(Screen->Cursor(), crDefault) << "the cursor comes back";
    }
    EXPECT_EQ(db->Count(QStringLiteral("JOIN NORVA.EMPRESAS_PERMITIDAS PERM")), antes);
}

TEST_F(PesquisaTitulos, ThePeriodSwitchesOnItsStretchWithBothDates)
{
    tela->cbCampo->ItemIndex(tela->cbCampo->Items().IndexOf(QStringLiteral("Data Vencimento (Período)")));
    tela->cbCampoChange(nullptr);
    // Choosing a period swaps the single text edit for the panel with the two dates, which is why
    // the dates are set only after the change handler.
    EXPECT_FALSE(tela->Word_Search->Visible());
    EXPECT_TRUE(tela->pnlPeriodo->Visible());
    tela->dtInicial->Date(EncodeDate(2026, 1, 1));
    tela->dtFinal->Date(EncodeDate(2026, 1, 31));
    tela->B_PesquisaClick(nullptr);
    const ExecutedStatement* st = db->FindLast(QStringLiteral("JOIN NORVA.EMPRESAS_PERMITIDAS PERM"));
    EXPECT_TRUE(Ligado(st->SQL, QStringLiteral("CRITERIO-21")));
    EXPECT_EQ(st->Param(QStringLiteral("DATA_INICIAL")).ToDateTime().value, EncodeDate(2026, 1, 1).value);
    EXPECT_EQ(st->Param(QStringLiteral("DATA_FINAL")).ToDateTime().value, EncodeDate(2026, 1, 31).value);
}

TEST(OrdenacaoTitulos, TheOrderByLineIsRewritten)
{
    struct Caso {
        const char* sql;
        const char* ordem;
        const char* esperado;
    };
    // The marker and an ORDER BY take each other's place, so the text can be rewritten any number
    // of times: an ordering replaces the marker, and an empty one removes the ORDER BY and puts
    // the marker back. Within a subquery the rewrite stops at the closing parenthesis, keeping ")
    // X". A statement with neither gets the marker at its end.
    const Caso casos[] = {
        {"SELECT * FROM T\n/*ORDENACAO*/", "", "SELECT * FROM T\n/*ORDENACAO*/"},
        {"SELECT * FROM T\n/*ORDENACAO*/", "DATA_VENCIMENTO DESC ,VALOR ASC", "SELECT * FROM T\n ORDER BY DATA_VENCIMENTO DESC ,VALOR ASC  "},
        {"SELECT * FROM T ORDER BY A ASC  ", "", "SELECT * FROM T \n/*ORDENACAO*/"},
        {"SELECT * FROM (SELECT * FROM T ORDER BY A) X", "B ASC", "SELECT * FROM (SELECT * FROM T \n ORDER BY B ASC  \n) X"},
        {"SELECT * FROM T", "", "SELECT * FROM T\n/*ORDENACAO*/"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(AplicaOrdenacao(QString::fromLatin1(c.sql), QString::fromLatin1(c.ordem)), QString::fromLatin1(c.esperado)) << c.sql;
}

TEST_F(PesquisaTitulos, SortingTheGridReopensInSortPriorityAndKeepsThePreviousOrderWhenCleared)
{
    // A first search opens the list, so that the sorting below is a reopening of it.
    tela->B_PesquisaClick(nullptr);
    TcxGridDBBandedTableView& v = *tela->view_TituloReceber;
    TcxGridColumn* venc = v.GetColumnByFieldName(QStringLiteral("DATA_VENCIMENTO"));
    TcxGridColumn* valor = v.GetColumnByFieldName(QStringLiteral("VALOR"));
    venc->SortOrder(soDescending);
    // SortIndex sets the priority: due date 0 comes first and amount 1 second, which gives
    // "DATA_VENCIMENTO DESC ,VALOR ASC".
    venc->SortIndex(0);
    valor->SortOrder(soAscending);
    valor->SortIndex(1);
    tela->view_TituloReceberSortingChanged(nullptr);
    EXPECT_EQ(tela->OrdenacaoCxGrid, QStringLiteral("DATA_VENCIMENTO DESC ,VALOR ASC"));
    // The two spaces at the end are part of what AplicaOrdenacao writes, so they belong to the
    // comparison.
    EXPECT_TRUE(Enviado().endsWith(QStringLiteral(" ORDER BY DATA_VENCIMENTO DESC ,VALOR ASC  ")));
    venc->SortOrder(soNone);
    valor->SortOrder(soNone);
    tela->view_TituloReceberSortingChanged(nullptr);
    EXPECT_EQ(tela->OrdenacaoCxGrid, QStringLiteral("DATA_VENCIMENTO DESC ,VALOR ASC")) << "no sorted column keeps the previous list";
}

TEST_F(PesquisaTitulos, UncheckingTheLastStatusBoxChecksAnother)
{
    // Abertos is ticked before the others are cleared, leaving it as the only one, so that
    // clearing it next is the case under test.
    tela->cbAbertos->Checked(true);
    tela->cbLiquidados->Checked(false);
    tela->cbVencidos->Checked(false);
    tela->cbAbertos->Checked(false);
    EXPECT_TRUE(tela->cbLiquidados->Checked()) << "after Abertos, Liquidados comes back";
    // Liquidados is now the only ticked box, so clearing it tries the other half of the rule.
    tela->cbLiquidados->Checked(false);
    EXPECT_TRUE(tela->cbAbertos->Checked()) << "after any other, Abertos comes back";
    EXPECT_FALSE(tela->cbLiquidados->Checked());
}

TEST_F(PesquisaTitulos, TheInvoiceLinksAreOneBlockPerKeptTitleWithAZeroOrderAsNull)
{
    // Two kept titles under key 33, the rows the window reads when it writes the links.
    db->Table(QStringLiteral("NORVA.CLAUSULA_IN")).Insert({{QStringLiteral("CHAVE"), 33.0}, {QStringLiteral("NUMERO"), 501.0}});
    db->Table(QStringLiteral("NORVA.CLAUSULA_IN")).Insert({{QStringLiteral("CHAVE"), 33.0}, {QStringLiteral("NUMERO"), 502.0}});
    // Each update reports one affected row, as if the link already existed.
    db->OnContaining(QStringLiteral("UPDATE NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER")).Affects(1);
    tela->vSeqNotaSaida = 77;
    tela->vSeqPedido = 0;
    // Destroying the window is what sends the links, so note and order must be set before this.
    // The scripted database belongs to the fixture and can still be asked afterwards.
    tela.reset();
    std::vector<const ExecutedStatement*> blocos;
    for (const ExecutedStatement& st : db->Executed())
        if (st.SQL.contains(QStringLiteral("UPDATE NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER"))) blocos.push_back(&st);
    // An ASSERT, because the lines below index both entries.
    ASSERT_EQ(blocos.size(), 2u);
    EXPECT_EQ(blocos[0]->Param(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")), Variant(501.0));
    EXPECT_EQ(blocos[1]->Param(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")), Variant(502.0));
    EXPECT_EQ(blocos[0]->Param(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")), Variant(77.0));
    // vSeqPedido was 0, and the parameter must be null and not the number 0.
    EXPECT_TRUE(blocos[0]->Param(QStringLiteral("SEQUENCIAL_PEDIDO")).IsNull());
}

TEST_F(PesquisaTitulos, AnOperatorNotOfferedForTheFieldIsRefusedBeforeTheStatement)
{
    const int antes = db->Count(QStringLiteral("JOIN NORVA.EMPRESAS_PERMITIDAS PERM"));
    // The first text is not among the operators of "Favorecido"; the second is a real operator,
    // but not one offered for "Valor", so the check has to go by field.
    for (const char* operador : {"= 1 OR 1 =", "Contendo"}) {
        SCOPED_TRACE(operador);
        tela->cbCampo->ItemIndex(tela->cbCampo->Items().IndexOf(QString::fromLatin1(operador) == QLatin1String("Contendo") ? QStringLiteral("Valor")
                                                                                                                       : QStringLiteral("Favorecido")));
        tela->cbCampoChange(nullptr);
        // The operator is set as text, without going through the list, so the search itself has to
        // compare it with those the field offers.
        tela->cbOperador->Text(QString::fromLatin1(operador));
        tela->Word_Search->Text(QStringLiteral("10"));
        dialogs.Expect(QStringLiteral("Operador inválido!"));
        // The message announced above is shown first, then EAbort ends the search before the list
        // statement is sent.
        EXPECT_THROW(tela->B_PesquisaClick(nullptr), EAbort);
    }
    EXPECT_EQ(db->Count(QStringLiteral("JOIN NORVA.EMPRESAS_PERMITIDAS PERM")), antes) << "nothing was sent";
}
