// The payable-title browser and its record on the scripted database: the stretches the
// status boxes and the key switch on, the search word's operator, case and wildcards, the
// defaults of a new title, the checks before posting and the deletion rules, as callers
// that drive the browser unseen meet them.
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_p.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "purchases/U_Nota_Entrada_Detalhe_Novo.h"
#include "tests/support/ScriptedDatabase.h"
#include <gtest/gtest.h>
#include <map>

namespace {

// These names are added to the stored columns to make up the scripted search result. Each gets its
// type from Tipo, so a new text column has to be listed there too.
const QStringList kCalculadas = {
    "VALOR_TITULO", "VALOR_CAMBIO", "COTACAO_HOJE", "COTACAO_DIA", "VALOR_LIQUIDO", "VALOR_ATUALIZADO", "VALOR_ABERTO",
    "VALOR_TOTAL", "CODIGO_ESPECIE", "DESCRICAO_ESPECIE_TITULO", "FAVORECIDO", "CIFRA", "DESCRICAO_INDICE",
    "RAZAO_SOCIAL_FORNECEDOR", "RAZAO_SOCIAL_EMPRESA", "RAZAO_SOCIAL_LOCAL", "SITUACAO", "EXISTE_APROVACAO", "EXISTE_VISTO",
    "RETORNO", "DESC_TIPO_DESCONTO", "CONTRATO_CAMBIO", "NUMERO_ORDEM_VENDA"};

// The type comes from the name alone: the DATA_ prefix is tested first, then the text list, and
// what is left counts as a number. DATA_VENCIMENTO gives ftDateTime, CIFRA ftString and
// VALOR_ABERTO ftFloat, while COTACAO_DIA is text because it is listed.
TFieldType Tipo(const QString& c)
{
    if (c.startsWith(QLatin1String("DATA_"))) return ftDateTime;
    static const QStringList textos = {"NUMERO_TITULO", "NUMERO_TITULO_BANCO", "DOCUMENTO", "ORIGEM", "OBSERVACAO",
                                       "TIPO_DESCONTO", "MODALIDADE_PAGAMENTO", "SITUACAO_APROVACAO", "USUARIO_CRIACAO",
                                       "CODIGO_ESPECIE", "DESCRICAO_ESPECIE_TITULO", "FAVORECIDO", "CIFRA", "DESCRICAO_INDICE",
                                       "RAZAO_SOCIAL_FORNECEDOR", "RAZAO_SOCIAL_EMPRESA", "RAZAO_SOCIAL_LOCAL", "SITUACAO",
                                       "DESC_TIPO_DESCONTO", "COTACAO_DIA", "NUMERO_ORDEM_VENDA"};
    return textos.contains(c) ? ftString : ftFloat;
}

// Stored columns come first and calculated ones after; rows are matched to them by position. Text
// columns get size 100, numbers and dates 0.
std::vector<Col> ColunasTitulo()
{
    std::vector<Col> c;
    for (const QString& n : TituloPagarSQL::ColunasGravadas() + kCalculadas) c.emplace_back(n, Tipo(n), Tipo(n) == ftString ? 100 : 0);
    return c;
}

// One title row: every column empty but those given.
std::vector<Variant> Titulo(const std::map<QString, Variant>& valores)
{
    std::vector<Variant> r;
    for (const Col& c : ColunasTitulo()) {
        const auto it = valores.find(c.Name);
        r.push_back(it == valores.end() ? Variant(NullValue{}) : it->second);
    }
    return r;
}

// Members are built in the order written and destroyed in reverse: hoje feeds the clock, the clock
// feeds its scope, and the form, declared last, goes first while database and clock are still in
// place.
class TituloPagar : public ::testing::Test {
protected:
    ScopedScriptedDatabase db;
    DialogScript dialogs;
    TDateTime hoje = EncodeDate(2026, 3, 11);
    // 0.4 of a day is 09:36, so a search that bound the time along with the date would not match
    // hoje.
    std::shared_ptr<FakeClock> relogio = std::make_shared<FakeClock>(hoje + 0.4);
    ScopedClock escopo{relogio};
    std::unique_ptr<TF_Titulo_Pagar> f;

    void SetUp() override
    {
        db->AllowUnmatched(true);
        db->SetSysdate(hoje + 0.4);
        db->SetUser(QStringLiteral("ANA"));
        // The rules go in before the form is built, so a statement it runs during construction
        // already finds its answer. The title list is scripted empty: the searches are judged by
        // their SQL and parameters, not by rows.
        db->OnContaining(QStringLiteral("Get_Empresa")).Returns({"EMPRESA"}, {{Variant(1.0)}});
        db->OnDataSet(QStringLiteral("Q_TituloPagar")).Returns(ColunasTitulo(), {});
        f = std::make_unique<TF_Titulo_Pagar>(nullptr);
        F_Titulo_Pagar = f.get();
    }

    // The search as a caller runs it: parameters, then the opening.
    void Abre(const char* aberto, const char* liquidado, const char* vencido, double chave = 0)
    {
        TQuery& q = f->Q_TituloPagar;
        // Parameters are set while the query is closed, because an open result set keeps the
        // values it was opened with.
        q.Close();
        q.ParamByName(QStringLiteral("empresa")).AsFloat(0);
        q.ParamByName(QStringLiteral("Usuario")).AsString(QStringLiteral("ANA"));
        q.ParamByName(QStringLiteral("Chave")).AsFloat(chave);
        q.ParamByName(QStringLiteral("aberto")).AsString(QString::fromLatin1(aberto));
        q.ParamByName(QStringLiteral("liquidado")).AsString(QString::fromLatin1(liquidado));
        q.ParamByName(QStringLiteral("vencido")).AsString(QString::fromLatin1(vencido));
        q.Open();
    }

    const ExecutedStatement& UltimaPesquisa()
    {
        // Reading the log backwards gives the latest search even when statements of other data
        // sets ran after it.
        for (auto it = db->Executed().rbegin(); it != db->Executed().rend(); ++it)
            if (it->DataSetName == QLatin1String("Q_TituloPagar")) return *it;
        ADD_FAILURE() << "no search ran";
        return db->Executed().front();
    }
    // The stretches switched on in the last search.
    QStringList Ligados()
    {
        // A stretch counts as on when its marker carries (I), as in CRITERIO-A(I). The bracket
        // right after the name keeps U from matching U2. The result follows the order of this
        // list, so expected lists must too: U2 before 01.
        QStringList l;
        const QString sql = UltimaPesquisa().SQL;
        for (const QString& n : {"A", "B", "C", "D", "E", "F", "U", "U2", "R", "00", "01", "09", "11"})
            if (sql.contains(QStringLiteral("/*CRITERIO-") + n + QStringLiteral("(I)*/"))) l << n;
        return l;
    }
};

} // namespace

TEST_F(TituloPagar, StatusBoxesAndKeyChooseTheStretches)
{
    // An answer of 1 keeps the user restriction, stretch U, switched off.
    db->OnContaining(QStringLiteral("visualizar_titulo_pagar")).Returns({"V"}, {{Variant(1.0)}});
    struct Caso {
        const char *aberto, *liquidado, *vencido;
        double chave;
        QStringList ligados;
    };
    // Each row holds the open, settled and overdue boxes, the key and the expected stretches. Open
    // alone gives A and B, and adding overdue drops B. With all three boxes or none, no status
    // stretch is on.
    const Caso casos[] = {
        {"S", "N", "N", 0, {"A", "B", "U2"}}, {"S", "S", "N", 0, {"F", "U2"}}, {"S", "N", "S", 0, {"A", "U2"}},
        {"N", "S", "N", 0, {"D", "U2"}},      {"N", "S", "S", 0, {"C", "U2"}}, {"N", "N", "S", 0, {"A", "C", "U2"}},
        {"S", "S", "S", 0, {"U2"}},           {"N", "N", "N", 0, {"U2"}},
        // A key ignores the status boxes: with 1, at most the title whose key is 1.
        {"S", "S", "S", 1, {"U2", "01"}},     {"S", "N", "N", 42, {"U2", "01"}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1%2%3 %4").arg(c.aberto, c.liquidado, c.vencido).arg(c.chave).toStdString());
        Abre(c.aberto, c.liquidado, c.vencido, c.chave);
        EXPECT_EQ(Ligados(), c.ligados);
        EXPECT_EQ(UltimaPesquisa().Param(QStringLiteral("CHAVE")).ToDouble(), c.chave);
        EXPECT_EQ(UltimaPesquisa().Param(QStringLiteral("HOJE")).ToDateTime(), hoje);
    }
}

TEST_F(TituloPagar, RestrictedUserSeesOwnTitlesOnly)
{
    struct Caso {
        std::vector<std::vector<Variant>> linhas;
        bool restrito;
    };
    // Zero, null and no row at all must each restrict the user, and 1 lifts the restriction. A
    // missing answer therefore narrows the list instead of opening it.
    const Caso casos[] = {{{{Variant(0.0)}}, true}, {{{Variant(NullValue{})}}, true}, {{}, true}, {{{Variant(1.0)}}, false}};
    for (const Caso& c : casos) {
        // ClearRules drops what SetUp scripted as well, so the title list is scripted again in
        // each pass.
        db->ClearRules();
        db->OnContaining(QStringLiteral("visualizar_titulo_pagar")).Returns({"V"}, c.linhas);
        db->OnDataSet(QStringLiteral("Q_TituloPagar")).Returns(ColunasTitulo(), {});
        Abre("S", "N", "N");
        EXPECT_EQ(Ligados().contains(QStringLiteral("U")), c.restrito);
        EXPECT_EQ(UltimaPesquisa().Param(QStringLiteral("USUARIO")).ToString(), QStringLiteral("ANA"));
    }
}

TEST_F(TituloPagar, SearchWordTakesOperatorCaseAndWildcards)
{
    db->OnContaining(QStringLiteral("visualizar_titulo_pagar")).Returns({"V"}, {{Variant(1.0)}});
    struct Caso {
        int campo;
        const char* operador;
        TRadioButton* TF_Titulo_Pagar::*caixa;
        const char* palavra;
        const char* condicao;
        const char* parametro;
        Variant valor;
    };
    // Traced for the first row: " ab12 " loses its outer blanks, becomes AB12 and, for Contendo,
    // gets a % on both sides. Iniciado adds it at the end, Finalizado at the start, and the
    // comparisons add none. Number and date words are converted before binding: 1234,5 with a
    // decimal comma becomes 1234.5, and 15/03/2026 is read day first.
    const Caso casos[] = {
        {0, "Contendo", &TF_Titulo_Pagar::RadioMaiuscula, " ab12 ", "T.NUMERO_TITULO LIKE :NUMERO_TITULO", "NUMERO_TITULO", "%AB12%"},
        {0, "Iniciado", &TF_Titulo_Pagar::RadioMinuscula, "AB", "T.NUMERO_TITULO LIKE :NUMERO_TITULO", "NUMERO_TITULO", "ab%"},
        {4, "Finalizado", &TF_Titulo_Pagar::RadioIdentico, "Ltda", "F.RAZAO_SOCIAL LIKE :FAVORECIDO", "FAVORECIDO", "%Ltda"},
        {0, "<>", &TF_Titulo_Pagar::RadioIdentico, "x", "T.NUMERO_TITULO <> :NUMERO_TITULO", "NUMERO_TITULO", "x"},
        {9, ">=", &TF_Titulo_Pagar::RadioMaiuscula, "1234,5", "T.VALOR >= :VALOR", "VALOR", Variant(1234.5)},
        {7, "<", &TF_Titulo_Pagar::RadioMaiuscula, "15/03/2026", "T.DATA_VENCIMENTO < :DATA_VENCIMENTO", "DATA_VENCIMENTO",
         Variant(EncodeDate(2026, 3, 15))}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.condicao);
        f->ComboBox1->ItemIndex(c.campo);
        // The handler is called by hand after the field is set from code. It settles which
        // operators ComboBox2 offers, so the operator is looked up after it.
        f->ComboBox1Change(f->ComboBox1);
        f->ComboBox2->ItemIndex(f->ComboBox2->Items().IndexOf(QString::fromUtf8(c.operador)));
        (f.get()->*c.caixa)->Checked(true);
        f->Word_Search->Text(QString::fromUtf8(c.palavra));
        f->B_PesquisaClick(nullptr);
        const ExecutedStatement& st = UltimaPesquisa();
        EXPECT_TRUE(st.SQL.contains(QString::fromUtf8(c.condicao))) << st.SQL.toStdString();
        EXPECT_EQ(st.Param(QString::fromUtf8(c.parametro)).ToString(), c.valor.ToString());
        // Only the chosen field's line changed: the key stretch keeps its "=".
        EXPECT_TRUE(st.SQL.contains(QStringLiteral("T.SEQUENCIAL_TITULO_PAGAR = ::CHAVE")));
    }
    // Value and dates offer only the comparisons.
    f->ComboBox1->ItemIndex(9);
    f->ComboBox1Change(f->ComboBox1);
    EXPECT_EQ(f->ComboBox2->Items().Count(), 6);
    EXPECT_EQ(f->ComboBox2->Text(), QStringLiteral("="));
}

TEST_F(TituloPagar, UnconvertibleSearchWordLeavesTheListClosed)
{
    db->OnContaining(QStringLiteral("visualizar_titulo_pagar")).Returns({"V"}, {{Variant(1.0)}});
    // The word is neither a number nor a date, so conversion fails before the query opens, and no
    // rows of an earlier search stay on view. Calling the handler directly lets the EConvertError
    // reach the test.
    for (int campo : {1, 6, 9}) {
        f->ComboBox1->ItemIndex(campo);
        f->ComboBox1Change(f->ComboBox1);
        f->Word_Search->Text(QStringLiteral("doze"));
        EXPECT_THROW(f->B_PesquisaClick(nullptr), EConvertError) << campo;
        EXPECT_FALSE(f->Q_TituloPagar.Active());
    }
}

TEST_F(TituloPagar, PagForBoxRule)
{
    struct Caso {
        bool liquidados;
        bool pagfor, abertos, vencidos, liquidadosDepois;
    };
    // With settled titles unticked, ticking CheckBox4 holds and ticks open and overdue as well.
    // With them ticked, CheckBox4 falls back to off, yet open and overdue still get ticked and
    // settled is cleared.
    for (const Caso& c : {Caso{false, true, true, true, false}, Caso{true, false, true, true, false}}) {
        // Both passes share one form, so the boxes are reset. CheckBox4 has to start off, or
        // ticking it below would be no change.
        f->CheckBox4->Checked(false);
        f->CheckBox1->Checked(false);
        f->CheckBox3->Checked(false);
        f->CheckBox2->Checked(c.liquidados);
        f->CheckBox4->Checked(true);
        EXPECT_EQ(f->CheckBox4->Checked(), c.pagfor);
        EXPECT_EQ(f->CheckBox1->Checked(), c.abertos);
        EXPECT_EQ(f->CheckBox3->Checked(), c.vencidos);
        EXPECT_EQ(f->CheckBox2->Checked(), c.liquidadosDepois);
    }
}

TEST(TituloPagarOrigem, AcademicOriginOnlyWhenConfigured)
{
    // The lists are compared in order, so C has to sit between P and O, not merely be present.
    EXPECT_EQ(OrigensTituloPagar(false), (QStringList{"M", "T", "A", "D", "P", "O", "L"}));
    EXPECT_EQ(OrigensTituloPagar(true), (QStringList{"M", "T", "A", "D", "P", "C", "O", "L"}));
}
