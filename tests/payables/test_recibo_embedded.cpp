// The payment receipts' prompt and rules on the embedded demo database: the layout chosen
// by the configuration, the selection the command needs and its titles under key 0, the
// payment date proposed for layouts C and D, the prompt's empty date, and the receipt texts.
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_DataPagamento.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Editors.h"
#include "platform/ui/testing/GTest.h"
#include "tests/support/DemoEmbutido.h"
#include <gtest/gtest.h>

TEST(ReciboPagar, LayoutChoiceAndFallback)
{
    struct Caso {
        const char* valor;
        TLayoutRecibo layout;
        bool pedeData;
    };
    for (const Caso& c : {Caso{"LAYOUT_B", TLayoutRecibo::B, false}, Caso{"LAYOUT_C", TLayoutRecibo::C, true},
                          Caso{"LAYOUT_D", TLayoutRecibo::D, true}, Caso{"LAYOUT_E", TLayoutRecibo::E, false},
                          Caso{"LAYOUT_F", TLayoutRecibo::F, false}, Caso{"", TLayoutRecibo::Padrao, false},
                          Caso{"LAYOUT_A", TLayoutRecibo::Padrao, false}, Caso{"layout_b", TLayoutRecibo::Padrao, false}}) {
        EXPECT_EQ(LayoutRecibo(QLatin1String(c.valor)), c.layout) << c.valor;
        EXPECT_EQ(LayoutPedeDataPagamento(LayoutRecibo(QLatin1String(c.valor))), c.pedeData) << c.valor;
    }
}

// Total for one payment on the settlement date, final for several, partial otherwise; the
// full-quittance clause only for settled titles; amounts in words in parentheses.
TEST(ReciboPagar, Texts)
{
    EXPECT_EQ(TextoPagamentoRecibo(1, true), QStringLiteral("referente ao pagamento total do(s):"));
    EXPECT_EQ(TextoPagamentoRecibo(1, false), QStringLiteral("referente ao pagamento parcial do(s):"));
    EXPECT_EQ(TextoPagamentoRecibo(2, true), QStringLiteral("referente ao pagamento final do(s):"));
    EXPECT_EQ(TextoPagamentoRecibo(3, false), QStringLiteral("referente ao pagamento parcial do(s):"));
    EXPECT_TRUE(TextoPagamentoRecibo(0, true).isEmpty());
    EXPECT_TRUE(TextoQuitacaoRecibo(true).contains(QString::fromUtf8("irrevogável quitação")));
    EXPECT_EQ(TextoQuitacaoRecibo(false), QStringLiteral("Por ser verdade, firmo o presente recibo. "));
    EXPECT_EQ(ValorExtensoRecibo(1), QStringLiteral("(um real)"));
    EXPECT_EQ(ValorExtensoRecibo(1234.78), QStringLiteral("(mil duzentos e trinta e quatro reais e setenta e oito centavos)"));
    EXPECT_EQ(DataEmissaoRecibo(TDateTime::FromQDateTime(QDateTime(QDate(2026, 3, 5), QTime(0, 0)))), QString::fromUtf8("05 de MARÇO de 2026"));
}

namespace {
class ReciboEmbutido : public ::testing::Test {
protected:
    DemoEmbutido demo;
    DialogScript dialogs;
    ModalScript modal;
    std::unique_ptr<TF_Titulo_Pagar> f;
    TF_Titulo_Pagar_DataPagamento prompt{nullptr};
    void SetUp() override
    {
        f = std::make_unique<TF_Titulo_Pagar>(nullptr);
        TQuery& q = f->Q_TituloPagar;
        q.Close();
        q.ParamByName(QStringLiteral("empresa")).AsFloat(0);
        q.ParamByName(QStringLiteral("Usuario")).AsString(QStringLiteral("NORVA"));
        q.ParamByName(QStringLiteral("Chave")).AsFloat(0);
        q.ParamByName(QStringLiteral("aberto")).AsString(QStringLiteral("S"));
        q.ParamByName(QStringLiteral("liquidado")).AsString(QStringLiteral("S"));
        q.ParamByName(QStringLiteral("vencido")).AsString(QStringLiteral("S"));
        q.Open();
    }
};
} // namespace

// Without a selection, or with the current row outside it, the command stops with its
// message; otherwise the selected titles go under key 0 and the current row stays.
TEST_F(ReciboEmbutido, SelectionGoesUnderKeyZero)
{
    TQuery& q = f->Q_TituloPagar;
    ASSERT_GE(q.RecordCount(), 2);
    const QString mensagem = QString::fromUtf8("ATENÇÃO: É necessário selecionar o(s) Título(s) !");
    dialogs.Expect(mensagem);
    EXPECT_FALSE(prompt.SelecionaTitulos(*f));
    q.First();
    f->DBGrid1->SelectedRows.CurrentRowSelected(true);
    const QString primeiro = q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsString();
    q.Next();
    dialogs.Expect(mensagem);
    EXPECT_FALSE(prompt.SelecionaTitulos(*f));
    f->DBGrid1->SelectedRows.CurrentRowSelected(true);
    const QString segundo = q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsString();
    EXPECT_TRUE(prompt.SelecionaTitulos(*f));
    EXPECT_EQ(q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsString(), segundo);
    QStringList chaves = demo.Valores("SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0");
    chaves.sort();
    QStringList esperadas{primeiro, segundo};
    esperadas.sort();
    EXPECT_EQ(chaves, esperadas);
}

// Layouts C and D propose the title's latest paying date (title or invoice payments whose
// settlement type pays); none is refused; an empty date stays in the prompt.
TEST_F(ReciboEmbutido, PaymentDateProposalAndEmptyDate)
{
    demo.Executa("INSERT INTO NORVA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, PAGAR) VALUES (201, 'CHEQUE', 'C', 1)");
    demo.Executa("INSERT INTO NORVA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, PAGAR) VALUES (202, 'DESCONTO', 'X', 1)");
    dialogs.Expect(QStringLiteral("Não existe Pagamento nesta data!"));
    EXPECT_FALSE(prompt.PropoeDataPagamento(8400));
    demo.Executa("INSERT INTO NORVA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, DATA, CODIGO_TIPO_BAIXA, VALOR_LIQUIDO)"
                 " VALUES (1, 8400, TO_DATE('2026-12-01', 'YYYY-MM-DD'), 201, 100)");
    demo.Executa("INSERT INTO NORVA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, DATA, CODIGO_TIPO_BAIXA, VALOR_LIQUIDO)"
                 " VALUES (2, 8400, TO_DATE('2026-12-09', 'YYYY-MM-DD'), 202, 5)");
    demo.Executa("INSERT INTO NORVA_FIN.PAGAMENTO_FATURA (ID_PAGAMENTO_FATURA, SEQUENCIAL_TITULO_PAGAR, DATA, CODIGO_TIPO_BAIXA, VALOR_LIQUIDO)"
                 " VALUES (1, 8400, TO_DATE('2026-12-04', 'YYYY-MM-DD'), 201, 50)");
    EXPECT_TRUE(prompt.PropoeDataPagamento(8400));
    EXPECT_EQ(prompt.data_pagamento->Date().ToQDateTime().date(), QDate(2026, 12, 4));

    modal.On(QStringLiteral("TF_Titulo_Pagar_DataPagamento"), [&](TForm&) {
        prompt.data_pagamento->Text(QString());
        dialogs.Expect(QString::fromUtf8("Informe uma data válida !"));
        prompt.B_OK->Click();
        EXPECT_FALSE(prompt.ModalResult() == mrOk);
        prompt.data_pagamento->Date(TDateTime::FromQDateTime(QDateTime(QDate(2026, 12, 4), QTime(0, 0))));
        prompt.B_OK->Click();
        return mrNone;
    });
    EXPECT_EQ(prompt.ShowModal(), mrOk);
    EXPECT_FALSE(prompt.DataRecibo().IsNull());
    prompt.data_pagamento->Date(TDateTime::FromQDateTime(QDateTime(QDate(1969, 12, 31), QTime(0, 0))));
    EXPECT_TRUE(prompt.DataRecibo().IsNull());
    EXPECT_EQ(prompt.v_lista_valor_liquidado, QStringLiteral("N"));
}
