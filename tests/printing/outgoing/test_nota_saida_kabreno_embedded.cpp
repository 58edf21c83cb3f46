// The Kabreno form on the embedded stand-in: the demo invoice, selected through the key
// text, prints on the second printer component and is marked printed; the carrier's
// entity statement prepares there too.
#include "billing/invoiced/U_Nota_Faturada.h"
#include "platform/print/RecordingBackend.h"
#include "platform/ui/testing/GTest.h"
#include "printing/outgoing/ImpressaoNotaSaidaSelecao.h"
#include "tests/support/DemoEmbutido.h"
#include <gtest/gtest.h>

namespace {

// Every statement of a run prepares on the stand-in, the print statement with the
// invoice's ICMS rate function included.
TEST(EmbeddedNotaSaidaKabreno, StatementsPrepare)
{
    DemoEmbutido demo;
    DialogScript dialogs;
    TF_Nota_Faturada* tela = new TF_Nota_Faturada(nullptr);
    // Recorder and hook go on RDprint2, the component this form prints on. The recorder takes the
    // printed output, and the hook accepts the set-up so that the run goes on without a user.
    tela->RDprint2.SetSaida(std::make_shared<TRDGravador>());
    tela->RDprint2.SetupHook = [](TRDprint&) { return true; };
    tela->clausula_in = QStringLiteral("5000");
    // The run has to come before the checks, since they read the SQL text that it leaves in the
    // form's queries.
    ImpressaoNotaSaidaKabreno(tela);
    const QString impressao = tela->Q_Imprime_Nota.SQL.Text();
    // These two conditions stop the test if the run did not build the expected statement;
    // otherwise an empty or older text could be checked in its place. One key in the list gives
    // one parameter, :chave0.
    ASSERT_TRUE(impressao.contains(QStringLiteral("IN (:chave0)")));
    ASSERT_TRUE(impressao.contains(QStringLiteral("NORVA_FIS.ALIQUOTA_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) ALIQUOTA_ICMS,")));
    // Check returns a list of messages, and an empty list means the statement prepared. Joining
    // the list puts the messages themselves into the test output on failure.
    EXPECT_EQ(demo.Conexao->Check(impressao).join(QLatin1Char('\n')).toStdString(), std::string());
    // The first two texts come from the form after the run, while the other three are written out
    // here and must be kept in step with the printing code by hand. Both marking updates are
    // listed, with and without SERIE, because an invoice is marked with one or the other depending
    // on how its number was chosen.
    for (const QString& sql : {tela->Q_Item_Pedido.SQL.Text(), tela->Q_TituloNota.SQL.Text(),
                               QStringLiteral(" SELECT E.TIPO_ENTIDADE, E.CPF_CNPJ \n FROM NORVA_VEN.ENTIDADE E, \n NORVA_VEN.TRANSPORTADORA T \n"
                                              " WHERE T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSP \n AND E.ID_ENTIDADE = T.ID_ENTIDADE "),
                               QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA \n   SET SITUACAO = 'I' ,\n       SERIE = 'U' \n WHERE SEQUENCIAL_NOTA_SAIDA = :1 "),
                               QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA \n   SET SITUACAO = 'I' \n WHERE SEQUENCIAL_NOTA_SAIDA = :1 ")})
        EXPECT_EQ(demo.Conexao->Check(sql).join(QLatin1Char('\n')).toStdString(), std::string()) << sql.toStdString();
    // The form was created without an owner, so the test deletes it itself.
    delete tela;
}

} // namespace

namespace {

// The Lisquena statements: the print statement, the index factor, the carrier's entity
// and the after-print block.
TEST(EmbeddedNotaSaidaLisquena, StatementsPrepare)
{
    DemoEmbutido demo;
    DialogScript dialogs;
    TF_Nota_Faturada* tela = new TF_Nota_Faturada(nullptr);
    // This form prints on RDprint3, so the recorder and the hook must be set there; setting them
    // on RDprint2 as in the Kabreno test would leave this run without them.
    tela->RDprint3.SetSaida(std::make_shared<TRDGravador>());
    tela->RDprint3.SetupHook = [](TRDprint&) { return true; };
    tela->clausula_in = QStringLiteral("5000");
    ImpressaoNotaSaidaLisquena(tela);
    const QString impressao = tela->Q_Imprime_Nota.SQL.Text();
    // Checked first, so that the statement prepared next is known to hold the bound key and not
    // the key text.
    ASSERT_TRUE(impressao.contains(QStringLiteral("IN (:chave0)")));
    EXPECT_EQ(demo.Conexao->Check(impressao).join(QLatin1Char('\n')).toStdString(), std::string());
    // Only the first text is read from the form; the other two are copies kept by hand. The index
    // query goes from the invoice through its order and the title relation to the receivable
    // title. The final block marks the invoice and then writes :nota_saida into the account row of
    // each lot of its order. It goes as one statement, so its loop and its repeated
    // :sequencial_nota_saida are checked together.
    for (const QString& sql : {tela->Q_Obs_Dranto.SQL.Text(),
                               QStringLiteral("SELECT /*PRG #6467*/ norva_fin.valor_indice( t.codigo_indice, :p_data_base) valor_indice,\n"
                                              "       i.descricao\n  FROM norva_fin.titulo_receber t,\n       norva_mat.nota_saida n,\n"
                                              "       norva_ven.pedido p,\n       norva_fin.indice i,\n       norva_fin.relacionamento_titulo_receber r\n"
                                              " WHERE t.sequencial_titulo_receber = r.sequencial_titulo_receber\n"
                                              "   AND r.sequencial_pedido         = p.sequencial_pedido\n"
                                              "   AND p.sequencial_pedido         = n.sequencial_pedido\n"
                                              "   AND t.codigo_indice             = i.codigo_indice\n"
                                              "   AND n.sequencial_nota_saida     = :p_sequencial_nota_saida"),
                               QStringLiteral("BEGIN\nUPDATE NORVA_MAT.NOTA_SAIDA \n   SET SITUACAO = 'I' \n WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida; \n"
                                              "FOR reg IN (\n SELECT l.sequencial_conta_corrente\n   FROM norva_ven.item_pedido_lote l, \n"
                                              "        norva_ven.item_pedido i,      \n        norva_mat.nota_saida n        \n"
                                              "  WHERE l.sequencial_item_pedido = i.sequencial_item_pedido \n"
                                              "    AND i.sequencial_pedido      = n.sequencial_pedido      \n"
                                              "    AND n.sequencial_nota_saida  = :sequencial_nota_saida  ) LOOP \n"
                                              "    UPDATE norva_ven.conta_corrente_produto         \n"
                                              "       SET documento = :nota_saida                                \n"
                                              "     WHERE sequencial_conta_corrente = reg.sequencial_conta_corrente;  \n"
                                              "END LOOP;\nEND;")})
        EXPECT_EQ(demo.Conexao->Check(sql).join(QLatin1Char('\n')).toStdString(), std::string()) << sql.toStdString();
    delete tela;
}

} // namespace
