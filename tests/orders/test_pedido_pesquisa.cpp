// The browser's search: each field's condition at its marker with the value bound, the
// periods counted from today, the situation and production boxes.
#include "tests/orders/PedidoTeste.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"

namespace {
QString U8P(const char* s) { return QString::fromUtf8(s); }
} // namespace

// The tests judge a search by the statement it ran and the values bound to it, both taken from the
// log of db, and not by the rows that come back.
class PesquisaPedidos : public PedidoTeste {
protected:
    // The statement of the last search.
    const ExecutedStatement& Lista()
    {
        // The tagged opening of the list's statement tells it from the other statements in the
        // log.
        const ExecutedStatement* st = db->FindLast(QStringLiteral("select /*prg# 0263*/ y.*"));
        EXPECT_NE(st, nullptr);
        // Without a match the expectation has already failed; the empty statement lets the caller
        // go on instead of following a null pointer.
        static ExecutedStatement vazio;
        return st ? *st : vazio;
    }
    void Pesquisa(int campo, const char* operador, const char* valor)
    {
        // The field comes first, since a change of field can clear the value and set the operator
        // back to "=".
        f->ComboCampo->ItemIndex(campo);
        // An operator text that is not in the list would give -1, which means no operator, and the
        // search would run without the condition.
        f->ComboOperador->ItemIndex(f->ComboOperador->Items().IndexOf(QString::fromLatin1(operador)));
        f->Word_Search->Caption(U8P(valor));
        f->B_LocalizaClick(nullptr);
    }
};

// The operator list is fixed; without a chosen operator the value gives no condition and
// the search runs without a message.
TEST_F(PesquisaPedidos, WithoutAnOperatorTheValueGivesNoCondition)
{
    Abre();
    f->ComboCampo->ItemIndex(1);
    // Field and value are both given, so only the missing operator can be the reason why the
    // statement has no condition.
    f->ComboOperador->ItemIndex(-1);
    f->Word_Search->Caption(QStringLiteral("3"));
    f->B_LocalizaClick(nullptr);
    const ExecutedStatement& st = Lista();
    EXPECT_FALSE(st.SQL.contains(QStringLiteral(":VALOR_PESQUISA")));
    EXPECT_TRUE(f->MainTable->Active());
}

TEST_F(PesquisaPedidos, EachFieldPutsItsConditionAtItsMarkerWithTheValueBound)
{
    struct Caso {
        int campo;
        const char* operador;
        const char* valor;
        const char* condicao;
        // Compared as a Variant, so a number and the same digits as text can be told apart.
        Variant ligado;
        bool periodo;   // the period and situations still apply
    };
    // Wildcards go into the bound value and not into the statement: "Contendo" 482 binds %482%,
    // "Iniciado" 10 binds 10% and "Finalizado" 0001-27 binds %0001-27. The comparisons on fields
    // 1, 2, 5 and 6 bind a number, those on 0 and 4 the text as typed.
    const Caso casos[] = {
        {0, "=", "48215", " AND PEDIDO.NUMERO_PEDIDO = :VALOR_PESQUISA ", QStringLiteral("48215"), false},
        {0, "Contendo", "482", " AND PEDIDO.NUMERO_PEDIDO LIKE :VALOR_PESQUISA ", QStringLiteral("%482%"), false},
        {2, ">=", "1001", " AND ROM.SEQUENCIAL_ROMANEIO >= :VALOR_PESQUISA ", 1001.0, false},
        {1, "<>", "3", " AND Y.SEQUENCIAL_CATEGORIA_PEDIDO <> :VALOR_PESQUISA ", 3.0, true},
        {3, "Iniciado", "10", " AND Y.CODIGO_CLIENTE LIKE :VALOR_PESQUISA ", QStringLiteral("10%"), true},
        {4, "=", "33.666.999/0001-27", " AND Y.CGC_CLIENTE = :VALOR_PESQUISA ", QStringLiteral("33.666.999/0001-27"), true},
        {4, "Finalizado", "0001-27", " AND Y.CGC_CLIENTE LIKE :VALOR_PESQUISA ", QStringLiteral("%0001-27"), true},
        {5, "=", "EQ-12", " AND Y.CODIGO_EQUIPE_VENDA = :VALOR_PESQUISA ", 12.0, true},   // digits only
        {6, "<", "7", " AND Y.SEQUENCIAL_REGIAO_VENDA < :VALOR_PESQUISA ", 7.0, true},
    };
    Abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.condicao);
        Pesquisa(c.campo, c.operador, c.valor);
        const ExecutedStatement& st = Lista();
        EXPECT_TRUE(st.SQL.contains(QString::fromLatin1(c.condicao))) << st.SQL.toStdString().substr(0, 200);
        // A short value such as 3 may occur in the fixed text of the statement anyway, and then
        // finding it proves nothing, so such values are left out of this check.
        if (!f->MainTableOriginal.contains(QString::fromUtf8(c.valor)))
            EXPECT_FALSE(st.SQL.contains(QString::fromUtf8(c.valor))) << "the value is never pasted into the text";
        EXPECT_EQ(st.Param(QStringLiteral("VALOR_PESQUISA")), c.ligado);
        // An order number or a load list number is searched over all dates; the other fields keep
        // the period.
        EXPECT_EQ(st.SQL.contains(QStringLiteral("TRUNC(PEDIDO.DATA_EMISSAO) BETWEEN")), c.periodo);
    }
    // The marker of an order number is in both branches.
    Pesquisa(0, "=", "48215");
    // With the condition in one branch only, the other would still bring orders of any number.
    EXPECT_EQ(Lista().SQL.count(QStringLiteral("PEDIDO.NUMERO_PEDIDO = :VALOR_PESQUISA")), 2);
}

TEST_F(PesquisaPedidos, ANonNumericValueForANumberFieldIsRefusedBeforeTheListIsOpened)
{
    Abre();
    // Opening the form may already have run statements, so the log is emptied and a list statement
    // found later could come only from this search.
    db->ClearLog();
    const size_t mensagens = dialogs.Calls().size();
    try {
        Pesquisa(3, "=", "ABC");
        ADD_FAILURE() << "a customer code of letters was searched";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'ABC' is not a valid floating point value"));
    }
    EXPECT_EQ(dialogs.Calls().size(), mensagens) << "no message of the screen's own";
    // Asked of the log directly, because Lista would report the missing statement as a failure and
    // here it is the expected result.
    EXPECT_EQ(db->FindLast(QStringLiteral("select /*prg# 0263*/ y.*")), nullptr);
}

TEST_F(PesquisaPedidos, PeriodsAreCountedFromTodayWithWeeksFromMonday)
{
    struct Caso {
        TDateTime hoje;
        int indice;
        TDateTime inicio, fim;
    };
    // 17 December 2026 is a Thursday and the 14th the Monday of its week, so the week periods are
    // tried from the middle of a week and from its first day.
    const TDateTime qui = EncodeDate(2026, 12, 17), seg = EncodeDate(2026, 12, 14), jan = EncodeDate(2027, 1, 12);
    // From Thursday the 17th, period 2 runs from Monday the 14th to today and period 3 from Monday
    // the 7th to Sunday the 13th. Period 6 gives back the two dates passed in, which the others
    // ignore.
    const Caso casos[] = {
        {qui, 0, qui, qui},
        {qui, 1, EncodeDate(2026, 12, 16), EncodeDate(2026, 12, 16)},
        {qui, 2, seg, qui},
        {qui, 3, EncodeDate(2026, 12, 7), EncodeDate(2026, 12, 13)},
        {seg, 3, EncodeDate(2026, 12, 7), EncodeDate(2026, 12, 13)},   // on a Monday: the whole last week
        {seg, 2, seg, seg},
        {qui, 4, EncodeDate(2026, 12, 1), qui},
        {jan, 5, EncodeDate(2026, 12, 1), EncodeDate(2026, 12, 31)},   // January: December of last year
        {qui, 6, EncodeDate(2026, 11, 3), EncodeDate(2026, 11, 9)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.indice);
        // The fractions 0.4 and 0.7 are times of day and have to be cut off, as the limits are
        // expected as whole days.
        const auto p = TF_DigitacaoPedido::PeriodoPesquisa(c.indice, TDateTime(c.hoje.value + 0.4), EncodeDate(2026, 11, 3),
                                                           TDateTime(EncodeDate(2026, 11, 9).value + 0.7));
        EXPECT_EQ(p.inicio, c.inicio);
        EXPECT_EQ(p.fim, c.fim);
    }
}

TEST_F(PesquisaPedidos, OneToSevenSituationsNarrowTheListNoneOrAllDoNot)
{
    Abre();
    const auto caixas = f->CaixasSituacao();
    for (TcxCheckBox* c : caixas) c->Checked(false);
    f->B_LocalizaClick(nullptr);
    // With no box checked the condition is left out altogether, since an empty IN list would not
    // be a valid statement.
    EXPECT_FALSE(Lista().SQL.contains(QStringLiteral("Y.SITUACAO_PED IN")));
    f->cbExpedidos->Checked(true);
    f->cbFaturados->Checked(true);
    f->B_LocalizaClick(nullptr);
    // One parameter is made for each checked box, numbered in the order of the boxes: two boxes
    // give SITUACAO_1 and SITUACAO_2.
    EXPECT_TRUE(Lista().SQL.contains(QStringLiteral(" AND Y.SITUACAO_PED IN (:SITUACAO_1, :SITUACAO_2) ")));
    EXPECT_EQ(Lista().Param(QStringLiteral("SITUACAO_1")), Variant(QStringLiteral("Expedido")));
    EXPECT_EQ(Lista().Param(QStringLiteral("SITUACAO_2")), Variant(QStringLiteral("Faturado")));
    for (TcxCheckBox* c : caixas) c->Checked(true);
    f->B_LocalizaClick(nullptr);
    EXPECT_FALSE(Lista().SQL.contains(QStringLiteral("Y.SITUACAO_PED IN")));
}

TEST_F(PesquisaPedidos, TheMasterSituationBoxFollowsItsEightBoxesWithoutRunningItsHandler)
{
    Abre();
    f->cbAprovados->Toggle();   // unchecked by the user
    EXPECT_FALSE(f->cbSituacoes->Checked());
    for (TcxCheckBox* c : f->CaixasSituacao()) {
        if (c != f->cbAprovados) EXPECT_TRUE(c->Checked()) << "the master box's handler would have unchecked all";
    }
    f->cbAprovados->Toggle();
    EXPECT_TRUE(f->cbSituacoes->Checked());
    // Here the user clicks the master box itself, so its handler does run and clears the eight
    // boxes.
    f->cbSituacoes->Toggle();
    for (TcxCheckBox* c : f->CaixasSituacao()) EXPECT_FALSE(c->Checked());
}

TEST_F(PesquisaPedidos, TheLastProductionBoxCannotBeUncheckedAndTheFilterAppliesToAnOrderNumber)
{
    Abre();
    const auto caixas = f->CaixasProducao();
    // Unchecking one by one: the last one clicked hands over to the next round the cycle.
    for (int i = 0; i < 4; ++i) caixas[i]->Toggle();
    int marcadas = 0;
    for (TcxCheckBox* c : caixas) marcadas += c->Checked() ? 1 : 0;
    // The first three clicks clear their boxes. The fourth would leave none checked, so its box
    // passes the check on to the first one.
    EXPECT_EQ(marcadas, 1);
    EXPECT_TRUE(caixas[0]->Checked()) << "Estoque gives Planejamento";
    // Box 0 is now the only one checked, so clearing it checks box 1.
    caixas[0]->Toggle();
    EXPECT_TRUE(caixas[1]->Checked()) << "Planejamento gives Produzindo";

    // Shown before the search, so that the production boxes on this panel take part in it.
    f->pnlProducaoEncomenda->Visible(true);
    Pesquisa(0, "=", "48215");
    EXPECT_TRUE(Lista().SQL.contains(QStringLiteral(" AND Y.DESCRICAO_SITUACAO_PRODUCAO IN (:PRODUCAO_1) ")));
    EXPECT_EQ(Lista().Param(QStringLiteral("PRODUCAO_1")), Variant(QStringLiteral("Produzindo")));
    // The order number drops the period, yet the production condition above stays.
    EXPECT_FALSE(Lista().SQL.contains(QStringLiteral("TRUNC(PEDIDO.DATA_EMISSAO) BETWEEN")));
}

TEST_F(PesquisaPedidos, AnOrderNumberTypedDisablesThePeriodAndSituationControls)
{
    Abre();
    f->ComboCampo->ItemIndex(0);
    // The controls react to the text itself, before any search is run.
    f->Word_Search->Caption(QStringLiteral("48215"));
    EXPECT_FALSE(f->ComboPeriodo->Enabled());
    EXPECT_FALSE(f->gbSituacoes->Enabled());
    // The box is disabled itself, not only through the group it stands in.
    EXPECT_FALSE(f->cbPendentes->Enabled());
    f->ComboCampo->SelectItem(3);   // another field: cleared and enabled again
    EXPECT_TRUE(f->Word_Search->Caption().isEmpty());
    EXPECT_TRUE(f->ComboPeriodo->Enabled());
    // Changing the field also brings the operator back to "=".
    EXPECT_EQ(f->ComboOperador->Caption(), QStringLiteral("="));
    // The date panel appears with the custom period, the one that needs the two dates.
    f->ComboPeriodo->SelectItem(6);
    EXPECT_TRUE(f->pnData->Visible());
}
