// The pure rules of a payment modality: the bank tabs, the favoured-party check by bank
// and kind, the same-bank rules, the PIX-key and QR-code checks and the Banco do Brasil
// kinds.
#include "finance/payables/RegrasModalidadePagamento.h"
#include <gtest/gtest.h>

// The layout text counts only for bank 237, and only as an exact match: "CNAB 240" picks its own
// tab, while "CNAB 400" and the same text with two spaces both fall to "TabBradesco". Bank 104 is
// given "CNAB 240" too and still gets an empty name, the answer for a bank with no tab.
TEST(ModalidadePagamento, EachPayingBankShowsItsOwnTabAndBradescoFollowsItsLayout)
{
    struct Caso {
        int banco;
        const char* leiaute;
        const char* aba;
    };
    // QString comparison is case-sensitive, so the mixed prefixes (Tab, tab, TbS) are part of what
    // is checked and must stay as they are.
    for (const Caso& c : {Caso{1, "", "TabBrasil"}, Caso{33, "", "TabSantander"}, Caso{41, "", "tabBanrisul"},
                          Caso{237, "CNAB 240", "TabBradescoCNAB240"}, Caso{237, "CNAB 400", "TabBradesco"},
                          Caso{237, "CNAB  240", "TabBradesco"}, Caso{341, "", "TabItau"}, Caso{356, "", "TabReal"},
                          Caso{399, "", "TabHSBC"}, Caso{409, "", "TabUnibanco"}, Caso{422, "", "tabSafra"},
                          Caso{637, "", "tabSofisa"}, Caso{745, "", "TabCitibank"}, Caso{756, "", "TbSSicoob"},
                          Caso{104, "CNAB 240", ""}, Caso{0, "", ""}})
        EXPECT_EQ(AbaDoBancoModalidade(c.banco, QLatin1String(c.leiaute)), QLatin1String(c.aba)) << c.banco << " " << c.leiaute;
    // Twelve banks in the cases have a tab and 237 has two, which makes the thirteen. A new tab
    // needs both a case above and a new count here.
    EXPECT_EQ(AbasBancoModalidade().size(), 13u);
}

TEST(ModalidadePagamento, TheFavouredPartyIsCheckedByBankAndKind)
{
    // The two results are independent. The PIX form follows the bank alone (237 gives Bradesco for
    // "01" as for "45"), while the favoured-party check also looks at the kind: 341 with "28"
    // skips it and still gets the Itau form.
    struct Caso {
        int banco;
        const char* modalidade;
        const char* finalidade;
        bool valida;
        TFormaPixModalidade pix;
    };
    using P = TFormaPixModalidade;
    // The third text matters in the two rows of bank 399: kind "01" is not checked with "22" but
    // is checked with "20".
    for (const Caso& c : {Caso{237, "01", "", true, P::Bradesco}, Caso{237, "45", "", true, P::Bradesco},
                          Caso{399, "01", "22", false, P::Nenhuma}, Caso{399, "01", "20", true, P::Nenhuma},
                          Caso{1, "11", "", false, P::Nenhuma}, Caso{1, "01", "", true, P::Nenhuma},
                          Caso{1, "24", "", false, P::Nenhuma}, Caso{275, "27", "", false, P::Nenhuma},
                          Caso{275, "11", "", true, P::Nenhuma}, Caso{409, "05", "", false, P::Nenhuma},
                          Caso{409, "03", "", true, P::Nenhuma}, Caso{341, "28", "", false, P::Itau},
                          Caso{341, "45", "", true, P::Itau}, Caso{756, "01", "", false, P::Nenhuma},
                          Caso{33, "01", "", false, P::Nenhuma}}) {
        const TChecagemBancoModalidade r = ChecagemBancoModalidade(c.banco, QLatin1String(c.modalidade), QLatin1String(c.finalidade));
        // The two 399 rows print the same "399 01" on failure; the expected value tells them
        // apart.
        EXPECT_EQ(r.ValidaFavorecido, c.valida) << c.banco << " " << c.modalidade;
        EXPECT_EQ(r.Pix, c.pix) << c.banco << " " << c.modalidade;
    }
}

// An empty text means the payment is allowed. The first argument is the paying bank and the last
// the bank of the other account: 399 with "01" is refused towards 341 and allowed towards 399, and
// "03" works the other way round.
TEST(ModalidadePagamento, SameBankAndOtherBankKinds)
{
    const QString mesmo = QString::fromUtf8("Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco");
    const QString outro = QString::fromUtf8("Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes");
    const QString unibanco = QString::fromUtf8("Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!.");
    EXPECT_EQ(RegraMesmoBancoModalidade(399, QStringLiteral("01"), 341), mesmo);
    EXPECT_EQ(RegraMesmoBancoModalidade(399, QStringLiteral("01"), 399), QString());
    EXPECT_EQ(RegraMesmoBancoModalidade(399, QStringLiteral("03"), 399), outro);
    EXPECT_EQ(RegraMesmoBancoModalidade(399, QStringLiteral("31"), 1), QString());
    EXPECT_EQ(RegraMesmoBancoModalidade(409, QStringLiteral("04"), 1), unibanco);
    EXPECT_EQ(RegraMesmoBancoModalidade(409, QStringLiteral("05"), 1), QString());
    // Kind "03" is refused within bank 399 but not within 341, so the rule belongs to the paying
    // bank and not to the kind alone.
    EXPECT_EQ(RegraMesmoBancoModalidade(341, QStringLiteral("03"), 341), QString());
}

// The fields of the data are, in order, the key kind, the key, the account kind, the service kind
// and the QR code. In the first case the empty key would also break the mandatory-field rule, so
// the text expected there shows that the key check runs first.
TEST(ModalidadePagamento, PixKeyChecksInTheirOrderForEachForm)
{
    using P = TFormaPixModalidade;
    // The check may rewrite its data and so needs a variable to work on. The by-value parameter
    // supplies one for each braced list, and the rewritten copy is lost when the lambda returns.
    const auto confere = [](P forma, TDadosPixModalidade d) { return ConfereChavePixModalidade(forma, d); };
    // A key kind without a key.
    EXPECT_EQ(confere(P::Bradesco, {"02", "", "1", "20", ""}).Mensagem,
              QString::fromUtf8("O tipo de chave está marcado, necessário informar a chave pix."));
    // E-mail without an at sign, CPF/CNPJ of another length: errors.
    const TRecusaModalidade email = confere(P::Bradesco, {"02", "fulano.banco.com", "1", "20", ""});
    EXPECT_TRUE(email.Erro);
    EXPECT_EQ(email.Mensagem, QString::fromUtf8("O padrão do Tipo Chave E-mail está incorreto\nFavor verificar."));
    for (const char* chave : {"123456789012", "1234567890"})
        EXPECT_TRUE(confere(P::Itau, {"03", chave, "", "20", ""}).Erro) << chave;
    // Only the length decides between 11 and 14 digits. The check digits are not verified: a CPF
    // starting with 123456789 would end in 09, yet 12345678901 passes.
    for (const char* chave : {"12345678901", "12345678000199"})
        EXPECT_FALSE(confere(P::Itau, {"03", chave, "", "20", ""}).Recusa()) << chave;
    // Bradesco needs the kind of account, Itaú does not.
    EXPECT_EQ(confere(P::Bradesco, {"04", "abc", "", "20", ""}).Mensagem,
              QString::fromUtf8("Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 45.\n"
                                "Favor Verificar!"));
    EXPECT_FALSE(confere(P::Itau, {"04", "abc", "", "20", ""}).Recusa());
    // Account and service are both blank here, but the Itau text names only the service.
    EXPECT_EQ(confere(P::Itau, {"04", "abc", "", "", ""}).Mensagem,
              QString::fromUtf8("Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a modalidade 45.\nFavor Verificar!"));
    // The kind of account takes two digits.
    TDadosPixModalidade d{"04", "abc", "2", "20", ""};
    // Called without the lambda, because the padded account kind has to be read back from the same
    // variable.
    EXPECT_FALSE(ConfereChavePixModalidade(P::Bradesco, d).Recusa());
    EXPECT_EQ(d.TipoConta, QStringLiteral("02"));
}

TEST(ModalidadePagamento, QRCodeChecksForEachForm)
{
    using P = TFormaPixModalidade;
    // The key kind and the key stay blank: a QR code payment does not need them. The account kind
    // is padded here too, "1" becoming "01".
    TDadosPixModalidade d{"", "", "1", "20", "00020126..."};
    EXPECT_FALSE(ConfereQRCodePixModalidade(P::Bradesco, d).Recusa());
    EXPECT_EQ(d.TipoConta, QStringLiteral("01"));
    TDadosPixModalidade semConta{"", "", "", "20", "00020126..."};
    EXPECT_EQ(ConfereQRCodePixModalidade(P::Bradesco, semConta).Mensagem,
              QString::fromUtf8("Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 47.\nFavor Verificar!"));
    // The same data that the Bradesco form has just refused for its blank account passes in the
    // Itau form.
    EXPECT_FALSE(ConfereQRCodePixModalidade(P::Itau, semConta).Recusa());
    TDadosPixModalidade semCodigo{"", "", "", "20", ""};
    EXPECT_EQ(ConfereQRCodePixModalidade(P::Itau, semCodigo).Mensagem,
              QString::fromUtf8("Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.\nFavor Verificar!"));
}

TEST(ModalidadePagamento, BancoDoBrasilKindsAreSixteenItemsInTheirOrder)
{
    const auto& f = FormasLancamentoBB();
    // Fatal on purpose, since the fixed positions 5 and 11 are read further down.
    ASSERT_EQ(f.size(), 16u);
    QStringList modalidades;
    for (const TFormaLancamentoBB& i : f) modalidades << QLatin1String(i.modalidade);
    // The order is not numeric: 30 and 31 come before 11. Counting from zero, position 5 is
    // therefore kind "10" and position 11 is kind "18", the two examined below.
    EXPECT_EQ(modalidades.join(QLatin1Char(',')), QStringLiteral("01,02,03,04,05,10,30,31,11,16,17,18,21,22,23,24"));
    EXPECT_EQ(QString::fromUtf8(f[5].texto), QString::fromUtf8("OP à disposição"));
    EXPECT_EQ(f[5].efeito, TEfeitoFormaBB::OrdemPagamento);
    EXPECT_EQ(f[11].efeito, TEfeitoFormaBB::DarfSimples);
}
