// The instalments dialog: the number split and its counter, projected and fixed due
// dates, contract mode, the refusals of a bad count, and a clash that leaves nothing.
#include "finance/receivables/U_GerarParcelasContasReceber.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "support/SalvaTela.h"
#include "tests/finance/receivables/TituloReceberScript.h"
#include <gtest/gtest.h>

namespace {

// Opens the title list on one scripted title and leaves the dialog ready to be filled. The inserts
// found in the database's log are the result the tests examine.
class GerarParcelas : public TituloReceberTeste {
protected:
    // Read when the dialog asks for the source title. The slash differs from the company's
    // separator "-" on purpose, so the run also covers a number that has to be split at "/".
    QString numeroOrigem = QStringLiteral("123/2");
    // Consulted at each duplicate check, so a test can fill it after SetUp. The entries must have
    // the formatted form, such as "123-4".
    QStringList duplicados; // numbers that already exist

    void SetUp() override
    {
        script.Instala();
        // One title with key 501, value 250 and original due date 10/01/2025; the other columns
        // are null. The expected dates and the contract totals below are worked out from these
        // figures.
        db->OnDataSet(QStringLiteral("Q_Titulo_Receber")).Do([](const ExecutedStatement&) {
            const std::vector<Col> cols = TituloReceberScript::ColunasTitulo();
            std::vector<Variant> linha;
            for (const Col& c : cols) {
                if (c.Name == QLatin1String("CHAVE")) linha.push_back(501.0);
                else if (c.Name == QLatin1String("VALOR")) linha.push_back(250.0);
                else if (c.Name == QLatin1String("DATA_VENCIMENTO_ORIGINAL")) linha.push_back(Variant(EncodeDate(2025, 1, 10)));
                else linha.push_back(Variant(Null));
            }
            return ScriptAnswer::MakeRows(cols, {linha});
        });
        // The statement is recognised by the marker comment inside its SQL, so that marker must
        // stay in the production text.
        db->OnContaining(QStringLiteral("/*prg #6085*/")).Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("NUMERO_TITULO", ftString, 30), Col("SEPARADOR_SUFIXO_PARCELA", ftString, 1), Col("CODIGO_EMPRESA", ftFloat),
                                           Col("SEQUENCIAL_ESPECIE_TITULO", ftFloat), Col("DATA_EMISSAO", ftDateTime), Col("CODIGO_CLIENTE", ftFloat)},
                                          {{numeroOrigem, QStringLiteral("-"), 1.0, 8.0, Variant(EncodeDate(2025, 1, 2)), 101.0}});
        });
        // The package formats prefix and counter; here as prefix "-" counter.
        db->OnContaining(QStringLiteral("formatanumerotituloreceber")).Do([](const ExecutedStatement& st) {
            // For prefix "123" and counter 3 the answer is "123-3", the form that the duplicate
            // check and the insert then receive.
            return ScriptAnswer::MakeRows({Col("retorno", ftString, 30)},
                                          {{st.Param(QStringLiteral("p_numero_titulo")).ToString() + QLatin1Char('-') +
                                            st.Param(QStringLiteral("p_parcela")).ToString()}});
        });
        db->OnContaining(QStringLiteral("select count(*) n from norva_fin.titulo_receber")).Do([this](const ExecutedStatement& st) {
            return ScriptAnswer::MakeRows({Col("N", ftFloat)}, {{duplicados.contains(st.Param(QStringLiteral("NUMERO_TITULO")).ToString()) ? 1.0 : 0.0}});
        });
        db->OnContaining(QStringLiteral("insert into norva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo")).Affects(1);
        tela = std::make_unique<TF_Titulo_Receber_Novo>(nullptr);
        // Opened after all the rules are in place, so that the list has a current title when the
        // dialog runs; the key of that title is written as the origin of each instalment.
        tela->Q_Titulo_Receber.Open();
    }
    TF_GerarParcelasContasReceber& Dialogo() { return *tela->F_Titulo_Receber_Novo_Detalhe->F_GerarParcelasContasReceber; }
    // The dialog as the title window leaves it, with `parcelas` typed.
    TF_GerarParcelasContasReceber& Prepara(const QString& parcelas, bool projecao, double contrato = -1)
    {
        TF_GerarParcelasContasReceber& p = Dialogo();
        p.Edit1->Text(parcelas);
        p.AdrockRadioGroup1->ItemIndex(projecao ? 1 : 0);
        p.Edit2->Text(QStringLiteral("30"));
        // A negative amount means no contract, so 0 would still count as one. The labels are
        // switched together with the amount because contract mode is set up here by both.
        const bool contratoVisivel = contrato >= 0;
        for (TLabel* l : {p.Label5, p.Label6, p.Label8, p.DBText1}) l->Visible(contratoVisivel);
        p.valor_contrato = contratoVisivel ? contrato : 0;
        return p;
    }
    // Searches the log afresh on each call and gives the inserts in the order they ran. The log
    // covers the whole test, so a test with several runs has to subtract what was there before.
    std::vector<const ExecutedStatement*> Insercoes()
    {
        return db->FindAll(QStringLiteral("insert into norva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo"));
    }
    QStringList Vencimentos()
    {
        QStringList r;
        for (const ExecutedStatement* s : Insercoes()) r << s->Param(QStringLiteral("VENCIMENTO")).ToString();
        return r;
    }
    QStringList Numeros()
    {
        QStringList r;
        for (const ExecutedStatement* s : Insercoes()) r << s->Param(QStringLiteral("NUMERO_TITULO")).ToString();
        return r;
    }
};

} // namespace

TEST(DivideNumeroParcela, ThePrefixAndTheCounterComeFromTheCompanysSeparator)
{
    struct Caso {
        const char* numero;
        const char* separador;
        const char* prefixo;
        const char* sufixo;
        int contador;
    };
    // Each row gives the number, the company's separator, the expected prefix and suffix, and the
    // counter of the next instalment, which is one more than the instalment read.
    const Caso casos[] = {
        {"123/2", "-", "123", "", 3},      // "/" reads as the separator
        {"123", "-", "", "", 124},         // no separator: the whole number is the instalment
        {"ABC", "-", "", "", 1},           // letters: the counter starts at 1
        {"123-2-X", "-", "123", "X", 3},   // the suffix is not carried
        {"10/3", ".", "10", "", 4},        // another separator of the company
        {"123/", "-", "123", "", 2},       // an empty instalment counts as 1
        {"77- 4 ", "-", "77", "", 5},      // trimmed
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        const TNumeroParcela n = DivideNumeroParcela(QString::fromLatin1(c.numero), QString::fromLatin1(c.separador));
        EXPECT_EQ(n.prefixo, QString::fromLatin1(c.prefixo));
        EXPECT_EQ(n.sufixo, QString::fromLatin1(c.sufixo));
        EXPECT_EQ(n.ProximoContador(), c.contador);
    }
}

// Counting 30 days from 10/01 gives 09/02, then 11/03 because February 2025 has 28 days, then
// 10/04. The counter continues from the source number, so "123/2" is followed by 3, 4 and 5.
TEST_F(GerarParcelas, ProjectedInstalmentsFallDueEveryThirtyDaysEachCommittedAsMade)
{
    TF_GerarParcelasContasReceber& p = Prepara(QStringLiteral("3"), true);
    // The expected dialogs are queued before the click, because the handler opens them while it
    // runs. Their order is the question first and the success message last.
    dialogs.Expect(QStringLiteral("Confirma a criação das parcelas?"), mrYes);
    dialogs.Expect(QStringLiteral("Parcelas geradas com sucesso !"));
    p.B_OKClick(nullptr);
    EXPECT_EQ(Vencimentos(), (QStringList{QStringLiteral("09/02/2025"), QStringLiteral("11/03/2025"), QStringLiteral("10/04/2025")}));
    EXPECT_EQ(Numeros(), (QStringList{QStringLiteral("123-3"), QStringLiteral("123-4"), QStringLiteral("123-5")}));
    for (const ExecutedStatement* s : Insercoes()) {
        EXPECT_TRUE(s->Committed());
        EXPECT_EQ(s->Param(QStringLiteral("SEQUENCIAL_ORIGEM")).ToDouble(), 501.0);
    }
    // Stops the test here if the number is wrong, since back() on an empty vector is undefined.
    ASSERT_EQ(Insercoes().size(), 3u);
    // The dialog ends up holding the key of the last instalment it created.
    EXPECT_EQ(p.v_new_sequencial, Insercoes().back()->Param(QStringLiteral("SEQUENCIAL_NOVO")).ToDouble());
    EXPECT_EQ(db->Table(QStringLiteral("NORVA.CLAUSULA_IN")).Count(), 3) << "each instalment is kept under key 33 for the list";
    p.Show();
    EXPECT_TRUE(SalvaTela(p.Widget()->grab().toImage(), QStringLiteral("gerar_parcelas.png")));
    p.Hide();
}

// The source title counts as one of the four: 4 times 250 is 1000, which equals the contract, so
// three more are created. With a contract of 900 the totals differ and nothing is created.
TEST_F(GerarParcelas, AContractOfFourTimesTheValueGetsThreeMoreOnTheOriginalDueDate)
{
    struct Caso {
        double contrato;
        size_t criadas;
    };
    for (const Caso& c : {Caso{1000, 3}, Caso{900, 0}}) {
        SCOPED_TRACE(c.contrato);
        // Both cases share one log. The first goes from 0 to 3 inserts and the second stays at 3,
        // so the difference gives 3 and 0.
        const size_t antes = Insercoes().size();
        TF_GerarParcelasContasReceber& p = Prepara(QStringLiteral("4"), false, c.contrato);
        dialogs.Expect(QStringLiteral("Confirma a criação das parcelas?"), mrYes);
        // The question is expected in both cases, as the total is compared with the contract after
        // the user has confirmed.
        if (c.criadas) {
            dialogs.Expect(QStringLiteral("Parcelas geradas com sucesso !"));
            p.B_OKClick(nullptr);
        } else {
            dialogs.Expect(QStringLiteral("Valor total parcelas diferente do valor do contrato !"));
            EXPECT_THROW(p.B_OKClick(nullptr), EAbort);
        }
        ASSERT_EQ(Insercoes().size() - antes, c.criadas);
        for (size_t i = antes; i < Insercoes().size(); ++i)
            EXPECT_EQ(Insercoes()[i]->Param(QStringLiteral("VENCIMENTO")).ToString(), QStringLiteral("10/01/2025")) << "\"Fixo\"";
    }
}

// The run creates "123-3", finds "123-4" taken and stops, so "123-5" is not attempted. Each
// instalment is committed on its own, which is why the abort does not undo the first one.
TEST_F(GerarParcelas, AClashWithAnExistingTitleStopsTheRunAndKeepsTheInstalmentsMadeBeforeIt)
{
    duplicados << QStringLiteral("123-4");
    TF_GerarParcelasContasReceber& p = Prepara(QStringLiteral("3"), true);
    dialogs.Expect(QStringLiteral("Confirma a criação das parcelas?"), mrYes);
    dialogs.Expect(QStringLiteral("Operação não permitida! Já existe um título a receber com este mesmo número, cliente, data emissão, espécie e "
                                  "empresa!"));
    EXPECT_THROW(p.B_OKClick(nullptr), EAbort);
    ASSERT_EQ(Insercoes().size(), 1u) << "the first was written before the clash";
    EXPECT_TRUE(Insercoes().front()->Committed()) << "and stays";
    EXPECT_EQ(db->Table(QStringLiteral("NORVA.CLAUSULA_IN")).Count(), 1) << "kept under key 33 for the list";
}

// The cases run from the earliest refusal to the latest: an empty count, text that does not
// convert, a negative count that passes the question, and a refusal by the user. No insert may
// appear in the log after the last three groups.
TEST_F(GerarParcelas, ABadCountIsRefusedBeforeAnythingRuns)
{
    {
        TF_GerarParcelasContasReceber& p = Prepara(QString(), true);
        dialogs.Expect(QStringLiteral("Digite a quantidade de parcelas !"));
        EXPECT_THROW(p.B_OKClick(nullptr), EAbort);
    }
    // Not a whole number: the conversion error, before the question.
    for (const char* contagem : {"abc", "2.5"}) {
        SCOPED_TRACE(contagem);
        TF_GerarParcelasContasReceber& p = Prepara(QString::fromLatin1(contagem), true);
        // No dialog is queued for these counts, since the conversion fails before the question is
        // asked.
        EXPECT_THROW(p.B_OKClick(nullptr), EConvertError);
        EXPECT_TRUE(Insercoes().empty());
    }
    // A count below one makes no instalment, and says so as done.
    {
        TF_GerarParcelasContasReceber& p = Prepara(QStringLiteral("-1"), true);
        dialogs.Expect(QStringLiteral("Confirma a criação das parcelas?"), mrYes);
        dialogs.Expect(QStringLiteral("Parcelas geradas com sucesso !"));
        p.B_OKClick(nullptr);
        EXPECT_TRUE(Insercoes().empty());
    }
    // Answering No creates nothing and says nothing.
    TF_GerarParcelasContasReceber& p = Prepara(QStringLiteral("2"), true);
    dialogs.Expect(QStringLiteral("Confirma a criação das parcelas?"), mrNo);
    p.B_OKClick(nullptr);
    EXPECT_TRUE(Insercoes().empty());
}
