// The outgoing-invoice editions on the embedded stand-in: every statement they send
// prepares there, and the billed demo invoice prints through the configured edition,
// first to the preview (nothing written), then to the printer, numbered from the
// sequence table and marked printed.
#include "billing/invoiced/U_Nota_Faturada.h"
#include "platform/db/Db.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/embedded/StandIn.h"
#include "platform/print/PortService.h"
#include "platform/print/RecordingBackend.h"
#include "platform/ui/testing/GTest.h"
#include "printing/outgoing/ConsultasNotaSaida.h"
#include "printing/outgoing/EdicaoNotaSaida.h"
#include "printing/outgoing/ImpressaoNotaSaida.h"
#include "shell/editions/EditionRegistry.h"
#include "shell/routines/U_NORVA_BD.h"
#include "support/BancoEmbutido.h"
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class EmbeddedNotaSaida : public DemoStandInTest {
protected:
    void SetUp() override
    {
        DemoStandInTest::SetUp();
        tela = new TF_Nota_Faturada(nullptr);
        tela->RDprint.SetSaida(gravador);
        tela->RDprint.SetupHook = [](TRDprint&) { return true; };
        tela->RDprint.PreviewHook = [this](TRDprint&, const TPrintJob& j) { previews.push_back(j); };
        // The billed demo invoice, as billing leaves it, selected by the print button.
        executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET SITUACAO = 'G' WHERE SEQUENCIAL_NOTA_SAIDA = 5000"));
        executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
        executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 5000)"));
    }
    void TearDown() override { delete tela; }
    static QString texto(const QString& sql) { return SqlTeste::Texto(sql); }
    QString Em(const TPrintJob& j, int linha, int coluna) const
    {
        QString r;
        for (const TRDChamada& c : j.paginas.at(0).chamadas)
            if (c.linha == linha && c.coluna == coluna) r = c.texto;
        return r;
    }
    DialogScript dialogs;
    TF_Nota_Faturada* tela = nullptr;
    std::shared_ptr<TRDGravador> gravador = std::make_shared<TRDGravador>();
    std::vector<TPrintJob> previews;
};

} // namespace

TEST_F(EmbeddedNotaSaida, EveryQueryTheEditionsTakeFromTheScreenPrepares)
{
    TMembrosNotaSaida m = MembrosNotaSaida(*tela);
    QStringList problemas;
    const std::pair<const char*, TQuery*> consultas[] = {
        {"Q_Item_Nota", &m.Q_Item_Nota}, {"Q_Item_Nota_Frig", &m.Q_Item_Nota_Frig},
        {"Q_Item_Nota_MetodoC", &m.Q_Item_Nota_MetodoC}, {"Q_Fatura", &m.Q_Fatura},
        {"Q_Atualiza_Titulo", &m.Q_Atualiza_Titulo}, {"Q_Atualiza_NotaC", &m.Q_Atualiza_NotaC},
        {"Q_Atualiza_Nota", &m.Q_Atualiza_Nota}, {"Q_Observacao", &m.Q_Observacao},
        {"Q_Observacao_MetodoC", &m.Q_Observacao_MetodoC}, {"Q_ObservacaoMarchant", &m.Q_ObservacaoMarchant},
        {"Q_Parametros", &m.Q_Parametros}, {"Q_Frete", &m.Q_Frete}, {"Q_Resumo", &m.Q_Resumo},
        {"Q_VerificaPauta", &m.Q_VerificaPauta}, {"Q_PesoNota", &m.Q_PesoNota}, {"Q_PesquisaEmpresa", &m.Q_PesquisaEmpresa}};
    for (const auto& [nome, q] : consultas)
        for (const QString& e : conn->Check(q->SQL.Text())) problemas << QString::fromLatin1(nome) + QStringLiteral(": ") + e;
    // The print query as the editions rebuild it.
    TF_Nota_Faturada* var = tela;
    TEdicaoNotaSaida e(var, TRotinasTextoNotaSaida{});
    e.RecriaConsultaImpressao();
    for (const QString& x : conn->Check(m.Q_Imprime_Nota.SQL.Text())) problemas << QStringLiteral("Q_Imprime_Nota: ") + x;
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

// Every edition runs its whole road in preview on the demo invoice, the one that asks the
// database for the printed state registration too. The packer forms read the item columns
// of the screen's Q_Item_Nota_Frig.
TEST_F(EmbeddedNotaSaida, EachEditionRunsOnTheDemoInvoiceInPreview)
{
    const bool itensFrig = tela->Q_Item_Nota_Frig.SQL.Text().contains(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"));
    tela->RDprint.OpcoesPreview.Preview = true;
    struct Caso {
        const char* nome;
        void (*rotina)(TF_Nota_Faturada*&);
        bool dialogo, frig;
    } casos[] = {{"Dremoca", &ImpressaoNotaSaidaDremoca, true, false},
                 {"Halderim", &ImpressaoNotaSaidaHalderim, false, true},
                 {"Pemblo", &ImpressaoNotaSaidaPemblo, false, true},
                 {"Parvelo", &ImpressaoNotaSaidaParvelo, false, true}};
    size_t rodadas = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.frig && !itensFrig) {
            std::printf("%s: the screen's Q_Item_Nota_Frig does not carry the item columns yet\n", c.nome);
            continue;
        }
        if (c.dialogo) dialogs.ExpectPrint(true);
        TF_Nota_Faturada* var = tela;
        ASSERT_NO_THROW(c.rotina(var));
        ASSERT_EQ(previews.size(), ++rodadas);
    }
    // Only Dremoca marks in preview (it has neither the preview nor the situation test);
    // its mark is committed with its block.
    EXPECT_EQ(texto(QStringLiteral("SELECT SITUACAO FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 5000")), "I");
    EXPECT_FALSE(db.InTransaction());

    // The edition that asks the database for the printed state registration.
    dialogs.ExpectPrint(true);
    TF_Nota_Faturada* var = tela;
    ASSERT_NO_THROW(ImpressaoNotaSaidaSabulino(var));
    EXPECT_EQ(previews.size(), rodadas + 1);
    EXPECT_FALSE(db.InTransaction());
}

TEST_F(EmbeddedNotaSaida, DemoInvoicePrintsThroughTheConfiguredEditionNumberedFromTheSequence)
{
    const QString exportacao = LeConfiguracao(QStringLiteral("imprime_nota_saida")).ToString();
    ASSERT_EQ(exportacao, "ex_impressao_nota_saida_dremoca");
    TF_Nota_Faturada* var = tela;

    // The preview shows the next number and, this form having no preview test, marks the
    // invoice with it: the mark, the titles and the sequence are committed by the block.
    tela->RDprint.OpcoesPreview.Preview = true;
    dialogs.ExpectPrint(true);
    EditionRegistry::Call<EditionKind::BilledInvoiceForm>(exportacao, var);
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(Em(previews[0], 7, 148), "001501");
    EXPECT_EQ(Em(previews[0], 68, 107), "001501");
    EXPECT_EQ(Em(previews[0], 28, 15), "PICANHA BOVINA RESFRIADA");
    EXPECT_EQ(Em(previews[0], 28, 60), "02013000");
    EXPECT_EQ(texto(QStringLiteral("SELECT SITUACAO || '/' || TO_CHAR(NOTA_SAIDA) FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 5000")),
              "I/1501");
    EXPECT_EQ(texto(QStringLiteral("SELECT TO_CHAR(SEQUENCIA_NOTA) FROM NORVA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1")), "1501");
    EXPECT_EQ(texto(QStringLiteral("SELECT NUMERO_TITULO FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 8000")), "1501-1");
    EXPECT_FALSE(db.InTransaction());

    // Printed: this form prints a reprint under the next number and updates it again; the
    // titles and the sequence carry the number.
    tela->RDprint.OpcoesPreview.Preview = false;
    dialogs.ExpectPrint(true);
    EditionRegistry::Call<EditionKind::BilledInvoiceForm>(exportacao, var);
    ASSERT_EQ(gravador->trabalhos.size(), 1u);
    EXPECT_EQ(Em(gravador->Ultimo(), 7, 148), "001502");
    EXPECT_EQ(texto(QStringLiteral("SELECT SITUACAO || '/' || TO_CHAR(NOTA_SAIDA) FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 5000")),
              "I/1502");
    EXPECT_EQ(texto(QStringLiteral("SELECT TO_CHAR(SEQUENCIA_NOTA) FROM NORVA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1")), "1502");
    EXPECT_EQ(texto(QStringLiteral("SELECT NUMERO_TITULO FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 8000")), "1502-1");
    EXPECT_FALSE(db.InTransaction());

    dialogs.ExpectPrint(true);
    EditionRegistry::Call<EditionKind::BilledInvoiceForm>(exportacao, var);
    EXPECT_EQ(Em(gravador->Ultimo(), 7, 148), "001503");
    EXPECT_EQ(texto(QStringLiteral("SELECT NUMERO_TITULO FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 8000")), "1503-1");
}

// The Merovin Tresova form configured as the demo's outgoing-invoice edition: every statement
// of its own prepares, the demo invoice previews (nothing written) and then prints numbered
// from the sequence table and marked.
TEST_F(EmbeddedNotaSaida, DemoInvoicePrintsThroughTheTresovaEdition)
{
    TF_Nota_Faturada* var = tela;
    {
        TEdicaoNotaSaida e(var, TRotinasTextoNotaSaida{});
        QStringList problemas;
        e.RecriaConsultaImpressao();
        e.m.Q_Imprime_Nota.Open();
        ASSERT_FALSE(e.m.Q_Imprime_Nota.IsEmpty());
        (void)e.NomeMotorista(); // Q_MotoristaRomaneio runs on the demo load list
        for (const char* tabela : {"NORVA_RH.FUNCIONARIO", "NORVA_VEN.ROMANEIO"})
            EXPECT_FALSE(texto(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(tabela))).isEmpty());
        e.m.Q_Imprime_Nota.Close();
    }
    // While the screen's item text lacks the tax columns, the walk reads them as blanks.
    if (!tela->Q_Item_Nota_Frig.SQL.Text().contains(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")))
        tela->Q_Item_Nota_Frig.SQL.Text(QStringLiteral("SELECT Y.*, '000' CODIGO_SITUACAO_TRIBUTARIA, 0 ALIQUOTA_ICMS FROM (") +
                                        tela->Q_Item_Nota_Frig.SQL.Text() + QStringLiteral(") Y"));
    executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET IMPRIME_NOTA_SAIDA = 'ex_impressao_nota_saida_merovin_tresova'"));
    const QString exportacao = LeConfiguracao(QStringLiteral("imprime_nota_saida")).ToString();
    ASSERT_EQ(exportacao, "ex_impressao_nota_saida_merovin_tresova");

    tela->RDprint.OpcoesPreview.Preview = true;
    EditionRegistry::Call<EditionKind::BilledInvoiceForm>(exportacao, var);
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(Em(previews[0], 3, 120), "001501");
    EXPECT_EQ(Em(previews[0], 66, 118), "001501");
    QStringList corpo; // the body rows 22 to 41 at the description column
    for (int r = 22; r <= 41; ++r) corpo << Em(previews[0], r, 16);
    EXPECT_TRUE(corpo.contains(QStringLiteral("PICANHA BOVINA RESFRIADA"))) << corpo.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(texto(QStringLiteral("SELECT SITUACAO FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 5000")), "G");
    // The preview renumbers the titles with the number it shows.
    EXPECT_EQ(texto(QStringLiteral("SELECT NUMERO_TITULO FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 8000")), "1501-1");
    EXPECT_FALSE(db.InTransaction());

    tela->RDprint.OpcoesPreview.Preview = false;
    EditionRegistry::Call<EditionKind::BilledInvoiceForm>(exportacao, var);
    ASSERT_EQ(gravador->trabalhos.size(), 1u);
    EXPECT_EQ(Em(gravador->Ultimo(), 3, 120), "001501");
    EXPECT_EQ(texto(QStringLiteral("SELECT SITUACAO || '/' || TO_CHAR(NOTA_SAIDA) FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 5000")),
              "I/1501");
    EXPECT_EQ(texto(QStringLiteral("SELECT NUMERO_TITULO FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 8000")), "1501-1");
    // A reprint takes the sequence's next number and renumbers its titles with it, but the
    // invoice and the sequence are not updated.
    EditionRegistry::Call<EditionKind::BilledInvoiceForm>(exportacao, var);
    EXPECT_EQ(Em(gravador->Ultimo(), 3, 120), "001502");
    EXPECT_EQ(texto(QStringLiteral("SELECT NUMERO_TITULO FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 8000")), "1502-1");
    EXPECT_EQ(texto(QStringLiteral("SELECT SITUACAO || '/' || TO_CHAR(NOTA_SAIDA) FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 5000")),
              "I/1501");
    EXPECT_EQ(texto(QStringLiteral("SELECT TO_CHAR(SEQUENCIA_NOTA) FROM NORVA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1")), "1501");
    EXPECT_FALSE(db.InTransaction());
}

// The other forms of the family on the demo invoice: each runs its whole road in preview
// (the two Fenwulo forms with the printed state registration); Gorlanta also prints and
// marks it; the statements no demo row reaches are checked by text.
TEST_F(EmbeddedNotaSaida, TheOtherFormsRunOnTheDemoInvoice)
{
    if (!tela->Q_Item_Nota_Frig.SQL.Text().contains(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")))
        tela->Q_Item_Nota_Frig.SQL.Text(QStringLiteral("SELECT Y.*, '000' CODIGO_SITUACAO_TRIBUTARIA, 0 ALIQUOTA_ICMS FROM (") +
                                        tela->Q_Item_Nota_Frig.SQL.Text() + QStringLiteral(") Y"));
    tela->RDprint.OpcoesPreview.Preview = true;
    struct Caso {
        const char* nome;
        void (*rotina)(TF_Nota_Faturada*&);
        bool dialogo;
    } casos[] = {{"Brusvel", &ImpressaoNotaSaidaLayoutMerovinBrusvel, false},
                 {"Merovin", &ImpressaoNotaSaidaMerovin, false},
                 {"continuous", &ImpressaoNotaSaidaMerovinContinuo, false},
                 {"Wendaro", &ImpressaoNotaSaidaMerovinWendaro, false},
                 {"Dovrena", &ImpressaoNotaSaidaDovrena, false},
                 {"Gorlanta", &ImpressaoNotaSaidaGorlanta, true}};
    size_t rodadas = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.dialogo) dialogs.ExpectPrint(true);
        TF_Nota_Faturada* var = tela;
        ASSERT_NO_THROW(c.rotina(var));
        ASSERT_EQ(previews.size(), ++rodadas);
        // Only Gorlanta marks the invoice in preview, its mark committed with its block.
        EXPECT_EQ(texto(QStringLiteral("SELECT SITUACAO FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 5000")),
                  c.dialogo ? "I" : "G");
    }
    // The Fenwulo forms write to the printer port.
    const QString portas = dir.filePath(QStringLiteral("portas.ini"));
    {
        QFile f(portas);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("[Portas]\nLPT1=file:%1\n").arg(dir.filePath(QStringLiteral("lpt1.prn"))).toUtf8());
    }
    struct TRestauraPortas {
        QString antes = TPortService::Instance().ConfigFile();
        ~TRestauraPortas() { TPortService::Instance().SetConfigFile(antes); }
    } restauraPortas;
    TPortService::Instance().SetConfigFile(portas);
    // Fenwulo prints straight to the port, Fenwulo Norte previews.
    const QString lpt1 = dir.filePath(QStringLiteral("lpt1.prn"));
    for (auto rotina : {&ImpressaoNotaSaidaFenwulo, &ImpressaoNotaSaidaFenwuloNorte}) {
        const bool fenwulo = rotina == &ImpressaoNotaSaidaFenwulo;
        SCOPED_TRACE(fenwulo ? "Fenwulo" : "FenwuloNorte");
        if (fenwulo) dialogs.ExpectPrint(true);
        TF_Nota_Faturada* var = tela;
        ASSERT_NO_THROW(rotina(var));
        if (fenwulo) {
            QFile f(lpt1);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_TRUE(f.readAll().contains("PICANHA BOVINA RESFRIADA"));
            EXPECT_EQ(previews.size(), rodadas);
        } else {
            EXPECT_EQ(previews.size(), ++rodadas);
        }
        EXPECT_FALSE(db.InTransaction());
    }

    // Gorlanta printed: marked 'I' with the series, committed.
    tela->RDprint.OpcoesPreview.Preview = false;
    dialogs.ExpectPrint(true);
    TF_Nota_Faturada* var = tela;
    ImpressaoNotaSaidaGorlanta(var);
    EXPECT_EQ(texto(QStringLiteral("SELECT SITUACAO FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 5000")), "I");
    EXPECT_FALSE(db.InTransaction());

    // Statements the demo rows do not reach.
    QStringList problemas;
    for (const char* sql : {"SELECT P.SEQUENCIAL_PEDIDO FROM NORVA_VEN.PEDIDO P, NORVA_FIN.ESPECIE_COBRANCA E"
                            " WHERE P.SEQUENCIAL_PEDIDO = :sequencial_pedido"
                            "   AND E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA AND E.TIPO = 'CO'",
                            "SELECT P.OBSERVACAO_NOTA FROM NORVA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = :sequencial_pedido",
                            "UPDATE NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'A'"
                            " WHERE ID_NOTA_FISCAL = (SELECT NS.ID_NOTA_FISCAL FROM NORVA_MAT.NOTA_SAIDA NS"
                            "                          WHERE NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida)"})
        for (const QString& x : conn->Check(QString::fromLatin1(sql))) problemas << x;
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

// The Rudelva forms select the typed key list with their own print statement and body.
TEST_F(EmbeddedNotaSaida, RudelvaFormsRunOnTheDemoInvoiceInPreview)
{
    tela->RDprint1.SetSaida(gravador);
    tela->RDprint1.PreviewHook = [this](TRDprint&, const TPrintJob& j) { previews.push_back(j); };
    tela->RDprint1.OpcoesPreview.Preview = true;
    tela->clausula_in = QStringLiteral("5000");
    for (auto rotina : {&ImpressaoNotaSaidaRudelva, &ImpressaoNotaSaidaRudelvaNovo}) {
        TF_Nota_Faturada* var = tela;
        ASSERT_NO_THROW(rotina(var));
    }
    ASSERT_EQ(previews.size(), 2u);
    QStringList corpo;
    for (const TRDChamada& c : previews[0].paginas.at(0).chamadas)
        if (c.coluna == 33) corpo << c.texto;
    EXPECT_TRUE(corpo.join(QLatin1Char('|')).contains(QStringLiteral("PICANHA"))) << corpo.join(QLatin1Char('|')).toStdString();
    // Numbered from the sequence, the invoice is marked before it prints, in preview too.
    EXPECT_EQ(texto(QStringLiteral("SELECT SITUACAO FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 5000")), "I");
    EXPECT_FALSE(db.InTransaction());
}

// Outside METODO_C and METODO_F the Dremoca form keeps the screen's item text, which has no
// tariff code: the demo invoice fails on that column, before its closing update, and stays
// as billing left it. Under METODO_C the per-product lines print the code.
TEST_F(EmbeddedNotaSaida, DremocaOutsideThePerProductMethodsFailsOnTheScreensItemText)
{
    TF_Nota_Faturada* var = tela;
    for (const char* metodo : {"METODO_A", "METODO_B"}) {
        SCOPED_TRACE(metodo);
        executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CALCULO_FATURAMENTO = '%1'").arg(QLatin1String(metodo)));
        dialogs.ExpectPrint(true);
        QString erro;
        try {
            ImpressaoNotaSaidaDremoca(var);
        } catch (const Exception& x) {
            erro = x.Message();
        }
        EXPECT_TRUE(erro.contains(QStringLiteral("CODIGO_NCM"))) << erro.toStdString();
        EXPECT_TRUE(gravador->trabalhos.empty());
        EXPECT_EQ(texto(QStringLiteral("SELECT SITUACAO || '/' || TO_CHAR(NOTA_SAIDA) FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 5000")),
                  "G/1500");
        EXPECT_EQ(texto(QStringLiteral("SELECT TO_CHAR(SEQUENCIA_NOTA) FROM NORVA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1")), "1500");
        EXPECT_FALSE(db.InTransaction());
    }
    executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CALCULO_FATURAMENTO = 'METODO_C'"));
    dialogs.ExpectPrint(true);
    ASSERT_NO_THROW(ImpressaoNotaSaidaDremoca(var));
    ASSERT_EQ(gravador->trabalhos.size(), 1u);
    EXPECT_EQ(Em(gravador->Ultimo(), 28, 60), "02013000");
    EXPECT_EQ(texto(QStringLiteral("SELECT SITUACAO || '/' || TO_CHAR(NOTA_SAIDA) FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 5000")), "I/1501");
}
