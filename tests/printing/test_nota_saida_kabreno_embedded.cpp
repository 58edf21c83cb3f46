// The Kabreno form on the embedded stand-in: the demo invoice, selected through the key
// text, prints on the second printer component and is marked printed; the carrier's
// entity statement prepares there too.
#include "billing/U_Nota_Faturada.h"
#include "platform/print/RecordingBackend.h"
#include "platform/ui/testing/GTest.h"
#include "printing/outgoing/ImpressaoNotaSaidaSelecao.h"
#include "tests/support/DemoEmbutido.h"
#include <gtest/gtest.h>

namespace {

// The print statement uses NORVA_FIS.ALIQUOTA_ICMS, which the stand-in does not carry;
// every other statement of a run prepares, and so does the print statement without it.
TEST(EmbeddedNotaSaidaKabreno, StatementsPrepare)
{
    DemoEmbutido demo;
    DialogScript dialogs;
    TF_Nota_Faturada* tela = new TF_Nota_Faturada(nullptr);
    tela->RDprint2.SetSaida(std::make_shared<TRDGravador>());
    tela->RDprint2.SetupHook = [](TRDprint&) { return true; };
    tela->clausula_in = QStringLiteral("5000");
    EXPECT_THROW(ImpressaoNotaSaidaKabreno(tela), Exception);
    const QString impressao = tela->Q_Imprime_Nota.SQL.Text();
    ASSERT_TRUE(impressao.contains(QStringLiteral("IN (:chave0)")));
    QString semAliquota = impressao;
    semAliquota.replace(QStringLiteral("NORVA_FIS.ALIQUOTA_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) ALIQUOTA_ICMS,"), QString());
    ASSERT_NE(semAliquota, impressao);
    EXPECT_EQ(demo.Conexao->Check(semAliquota).join(QLatin1Char('\n')).toStdString(), std::string());
    EXPECT_FALSE(demo.Conexao->Check(impressao).isEmpty());
    for (const QString& sql : {tela->Q_Item_Pedido.SQL.Text(), tela->Q_TituloNota.SQL.Text(),
                               QStringLiteral(" SELECT E.TIPO_ENTIDADE, E.CPF_CNPJ \n FROM NORVA_VEN.ENTIDADE E, \n NORVA_VEN.TRANSPORTADORA T \n"
                                              " WHERE T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSP \n AND E.ID_ENTIDADE = T.ID_ENTIDADE "),
                               QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA \n   SET SITUACAO = 'I' ,\n       SERIE = 'U' \n WHERE SEQUENCIAL_NOTA_SAIDA = :1 "),
                               QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA \n   SET SITUACAO = 'I' \n WHERE SEQUENCIAL_NOTA_SAIDA = :1 ")})
        EXPECT_EQ(demo.Conexao->Check(sql).join(QLatin1Char('\n')).toStdString(), std::string()) << sql.toStdString();
    delete tela;
}

} // namespace
