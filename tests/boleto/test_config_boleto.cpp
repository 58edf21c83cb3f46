// The bar-code layouts of the banks on the embedded demo database: the copy of a type
// with its lines to another bank (all or nothing, refused for a bank that does not
// exist), the order of a new line and the field-name check against the modality record.
#include "finance/boleto/U_Copia_Config_Boleto.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "support/DemoEmbutido.h"
#include "support/SalvaTela.h"
#include <gtest/gtest.h>

namespace {

class ConfigBoletoDemo : public ::testing::Test {
protected:
    DemoEmbutido demo;
    DialogScript dialogs;
    void SetUp() override
    {
        demo.Executa("INSERT INTO NORVA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO) VALUES (5, 1, 'Boleto BB', 1)");
        for (const char* linha : {"(51, 5, 1, 1, 'Banco', 'CODIGO_BANCO', 1, 3, 0)", "(52, 5, 1, 2, 'Valor', 'VALOR_DOCUMENTO', 10, 10, 0)",
                                  "(53, 5, 1, 5, 'Valor', 'VALOR_DOCUMENTO', 38, 10, 1)"})
            demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR, CODIGO_BANCO, ORDEM, DESCRICAO,"
                                        " NOME_CAMPO, POSICAO, TAMANHO, TIPO) VALUES ") + QLatin1String(linha));
    }
    QStringList Linhas(const char* banco)
    {
        return demo.Valores(QStringLiteral("SELECT T.DESCRICAO || '|' || T.CODIGO_BARRA_PADRAO || '|' || C.ORDEM || '|' || C.NOME_CAMPO || '|' || C.POSICAO"
                                           " || '|' || C.TAMANHO || '|' || C.TIPO || '|' || C.CODIGO_BANCO FROM NORVA_FIN.TIPO_CODBAR T, NORVA_FIN.CONFIG_BOLETO C"
                                           " WHERE C.ID_TIPO_CODBAR = T.ID_TIPO_CODBAR AND T.CODIGO_BANCO = %1 ORDER BY C.TIPO, C.ORDEM")
                                .arg(QLatin1String(banco)));
    }
};

} // namespace

// Three lines to bank 341: one new type, three new lines with the positions of the
// origin; "Padrão" is not copied.
TEST_F(ConfigBoletoDemo, CopiesATypeWithItsLines)
{
    TF_Copia_Config_Boleto f(nullptr);
    f.codigoBancoOrigem = 1;
    f.idTipoCodBarOrigem = 5;
    f.edtBancoDestino->Text(QStringLiteral("341"));
    f.edtBancoDestinoExit(&f);
    EXPECT_EQ(f.lbNomeBancoDestino->Caption(), QStringLiteral("ITAU UNIBANCO S.A."));
    EXPECT_TRUE(SalvaTela(f.Widget()->grab().toImage(), QStringLiteral("copia_config_boleto.png")));
    f.B_OK->Click();
    EXPECT_EQ(Linhas("341"), (QStringList{QStringLiteral("Boleto BB||1|CODIGO_BANCO|1|3|0|341"), QStringLiteral("Boleto BB||2|VALOR_DOCUMENTO|10|10|0|341"),
                                          QStringLiteral("Boleto BB||5|VALOR_DOCUMENTO|38|10|1|341")}));
    EXPECT_EQ(demo.Valores("SELECT COUNT(*) FROM NORVA_FIN.CONFIG_BOLETO WHERE SEQUENCIAL_CONFIG_BOLETO IN (51, 52, 53)"), QStringList{QStringLiteral("3")});
}

// A destination bank that does not exist is told and nothing is copied; a copy that
// fails half-way leaves no type behind.
TEST_F(ConfigBoletoDemo, RefusalsCopyNothing)
{
    TF_Copia_Config_Boleto f(nullptr);
    f.idTipoCodBarOrigem = 5;
    f.edtBancoDestino->Text(QStringLiteral("999"));
    dialogs.Expect(QStringLiteral("Banco Destino informado (999) não encontrado !\nInforme um Banco válido!"));
    f.B_OK->Click();
    EXPECT_EQ(demo.Valores("SELECT COUNT(*) FROM NORVA_FIN.TIPO_CODBAR"), QStringList{QStringLiteral("1")});

    demo.Executa("DELETE FROM NF_SEQUENCES WHERE NAME = 'NORVA_FIN.SQ_CONFIG_BOLETO'");
    f.edtBancoDestino->Text(QStringLiteral("341"));
    dialogs.ExpectContaining(QStringLiteral("Problemas ao Copiar Tipo. Processo Cancelado!\n\nSequence NORVA_FIN.SQ_CONFIG_BOLETO não existe!"));
    f.B_OK->Click();
    EXPECT_EQ(demo.Valores("SELECT COUNT(*) FROM NORVA_FIN.TIPO_CODBAR"), QStringList{QStringLiteral("1")});
    EXPECT_EQ(CopiaTipoCodBar(99, 341), 0);  // an origin type that is gone copies nothing
}

// A new line's order follows the bar-code lines only; the field name is checked against
// the modality record's columns, letter case ignored.
TEST_F(ConfigBoletoDemo, NewLineOrderAndFieldName)
{
    EXPECT_EQ(ProximaOrdemConfigBoleto(5), 3);
    EXPECT_EQ(ProximaOrdemConfigBoleto(6), 1);
    EXPECT_TRUE(CampoModalidadeValido(QStringLiteral("valor_documento")));
    EXPECT_TRUE(CampoModalidadeValido(QStringLiteral("DATA_VENCIMENTO")));
    EXPECT_FALSE(CampoModalidadeValido(QStringLiteral("NAO_EXISTE")));
}
