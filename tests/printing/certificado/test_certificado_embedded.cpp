// The certificate and guide form on the embedded stand-in with the demo invoice (outgoing
// invoice 5000, number 1500, of the demo company; its items of NORVA_MAT.ITEM_NOTA_SERVICO
// replaced by each test): the page tables, the show, the dispatch and its messages, the
// refusals before a job opens, a failing edition's job discarded, the edible check by
// the invoice's key, and the line-printer editions' pages on a recording printer.
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/print/RecordingBackend.h"
#include "platform/ui/testing/GTest.h"
#include "printing/certificado/EdicaoCertificado.h"
#include "printing/certificado/EdicaoCompleta.h"
#include "printing/certificado/RegrasCertificado.h"
#include "printing/certificado/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "shell/editions/EditionRegistry.h"
#include "support/PaginaOuro.h"
#include "tests/edoc/EdocStandInFixture.h"
#include <gtest/gtest.h>
#include <memory>

#include "tests/printing/certificado/CertificadoFixture.h"

namespace {

// ---------------------------------------------------------------- the page tables

struct CasoPagina {
    bool guia;
    const char* nome;
    int comestivel;
    int linhas, colunas;
    TLPP lpp;
    TFonteTamanho fonte;
};

// On a new form's page (142 columns, Seis, S17cpp) after the guide's 44 by 136.
TEST(PaginasCertificado, EachNameGetsItsRowAndAnUnknownOneTheLast)
{
    const CasoPagina casos[] = {
        {true, "ex_impressao_guia_transito_merovin", 0, 57, 155, Oito, S20cpp},
        {true, "ex_impressao_guia_transito_xalupe", 0, 44, 136, Seis, S20cpp},
        {true, "ex_impressao_guia_transito_orquedo", 0, 64, 160, Oito, S17cpp},
        {true, "ex_impressao_guia_transito_helvarde", 0, 51, 136, Seis, S17cpp},
        {true, "ex_impressao_guia_transito_tasquel_mirabol", 0, 48, 136, Seis, S17cpp},
        {true, "ex_impressao_guia_transito_ost_rane", 1, 63, 140, Oito, S17cpp},
        {true, "ex_impressao_guia_transito_avulso_ostrane", 0, 44, 136, Seis, S17cpp},
        {true, "ex_ImpressaoGuiaTransitoCruvessa", 0, 48, 133, Seis, S17cpp},
        {true, "EX_IMPRESSAO_GUIA_TRANSITO_MEROVIN", 0, 44, 136, Seis, S17cpp},
        {true, "ex_impressaoGuiaTransitoTasquel", 0, 44, 136, Seis, S17cpp},
        {false, "ex_impressao_certificado_sanitario_polvenca", 0, 57, 155, Oito, S20cpp},
        {false, "ex_impressao_certificado_sanitario_sabulino", 0, 51, 142, Seis, S17cpp},
        {false, "ex_impressao_certificado_sanitario_quel_bra", 0, 48, 136, Seis, S17cpp},
        {false, "ex_impressao_certificado_sanitario_cruvessa", 0, 48, 133, Seis, S17cpp},
        {false, "ex_impressao_certificado_sanitario_dremoca", 0, 44, 142, Seis, S17cpp},
    };
    for (const CasoPagina& c : casos) {
        TRDprint rd;
        rd.TamanhoQteColunas = 142;
        rd.TamanhoQteLPP = Seis;
        rd.FonteTamanhoPadrao = S17cpp;
        if (c.guia) {
            rd.TamanhoQteLinhas = 44;
            rd.TamanhoQteColunas = 136;
        }
        const QString nome = QString::fromLatin1(c.nome);
        AplicaPaginaCertificado(rd, c.guia ? PaginaGuiaTransito(nome) : PaginaCertificadoSanitario(nome), c.comestivel);
        EXPECT_EQ(rd.TamanhoQteLinhas, c.linhas) << c.nome;
        EXPECT_EQ(rd.TamanhoQteColunas, c.colunas) << c.nome;
        EXPECT_EQ(rd.TamanhoQteLPP, c.lpp) << c.nome;
        EXPECT_EQ(rd.FonteTamanhoPadrao, c.fonte) << c.nome;
    }
    EXPECT_TRUE(PaginaGuiaTransito(QStringLiteral("ex_impressao_guia_transito_quel_bra")).verificaComestivel);
    EXPECT_FALSE(PaginaGuiaTransito(QStringLiteral("ex_impressao_guia_transito_helvarde")).verificaComestivel);
}

TEST(RemoveCharCertificado, LineBreaksWithinTheTrimmedLengthBecomeBlanks)
{
    const std::pair<QString, QString> casos[] = {
        {QStringLiteral("AB\r\nCD"), QStringLiteral("AB  CD")},
        {QStringLiteral("   A\rB"), QStringLiteral("   A\rB")},
        {QStringLiteral("AB\r\n"), QStringLiteral("AB\r\n")},
        {QStringLiteral("A\nB\nC"), QStringLiteral("A B C")},
        {QString(), QString()},
    };
    for (const auto& [entrada, saida] : casos) EXPECT_EQ(TF_Rel_Nota_Avulsa_Certificado_Inspecao::RemoveChar(entrada), saida);
}

// ---------------------------------------------------------------- show

TEST_F(CertificadoEmbutido, ShowReadsTheCompanysParametersAndTheSessionsSif)
{
    {
        auto f = Form();
        EXPECT_EQ(f->edSerie->Text(), QStringLiteral("1"));
        EXPECT_EQ(f->edGrau1->Text(), QStringLiteral("-18"));
        EXPECT_EQ(f->edGrau2->Text(), QStringLiteral("GRAUS"));
        EXPECT_EQ(f->edVias->Value(), 3);
        EXPECT_TRUE(f->EdtSif->Visible());
        EXPECT_EQ(f->EdtSif->Text(), QStringLiteral("2245"));
        EXPECT_TRUE(f->Q_Verifica_Imprime_Dados.Active());
        EXPECT_FALSE(f->Q_Parametro_Impressao.Active());
    }
    Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET INFORMAR_NUMERO_SIF = 0, VIAS_CERTIFICADO = NULL WHERE CODIGO_EMPRESA = 1"));
    {
        auto f = Form();
        EXPECT_FALSE(f->EdtSif->Visible());
        EXPECT_FALSE(f->LblSIF->Visible());
        EXPECT_TRUE(f->EdtSif->Text().isEmpty());
        EXPECT_EQ(f->edVias->Value(), 3); // NVL to three copies
    }
    // A company without parameters leaves the three fields empty.
    auto f = std::make_unique<TF_Rel_Nota_Avulsa_Certificado_Inspecao>(nullptr);
    f->NotaEmImpressao.empresa = Variant(9);
    f->FormShow(f.get());
    EXPECT_TRUE(f->edSerie->Text().isEmpty());
    EXPECT_TRUE(f->edGrau1->Text().isEmpty());
    EXPECT_FALSE(f->EdtSif->Visible());
}

// ---------------------------------------------------------------- refusals before a job

TEST_F(CertificadoEmbutido, NoDocumentTypeAsksForOneAndOpensNothing)
{
    auto f = Form();
    dialogs.Expect(QStringLiteral("Informe o tipo de Documento para imprimir!"));
    f->B_Imprime->Click();
    dialogs.VerifyAllUsed();
    EXPECT_FALSE(f->Q_Relatorio.Active());
    EXPECT_TRUE(gravador->eventos.isEmpty());
}

TEST_F(CertificadoEmbutido, AnInvoiceWithoutProductsOrNotInIPrintsNothing)
{
    for (const char* caso : {"sem itens", "situacao G"}) {
        Itens(3);
        if (QLatin1String(caso) == QLatin1String("sem itens")) Itens(0);
        else Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET SITUACAO = 'G' WHERE SEQUENCIAL_NOTA_SAIDA = 5000"));
        auto f = Form();
        f->rgTipoDocumento->ItemIndex(1);
        dialogs.Expect(kSemProdutos);
        EXPECT_THROW(f->B_Imprime->Click(), EAbort) << caso;
        dialogs.VerifyAllUsed();
        EXPECT_TRUE(gravador->eventos.isEmpty()) << caso;
        EXPECT_FALSE(f->BotaoClicado);
    }
}

// The edible check reads the invoices by their number alone: another company's invoice
// numbered 1500 takes part, one numbered 1501 does not.
TEST_F(CertificadoEmbutido, TheEdibleCheckReadsEveryInvoiceOfTheNumber)
{
    Configura("IMPRIME_GUIA_TRANSITO", QStringLiteral("ex_impressao_guia_transito_quel_bra"));
    Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO)"
                           " VALUES (6000, 1501, 1, 2, 101, 'I')"));
    Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, DESCRICAO, QUANTIDADE,"
                           " PESO, CODIGO_PRODUTO) VALUES (600001, 6000, 'PICANHA', 1, 1, 10010)"));
    Executa(QStringLiteral("UPDATE NORVA_VEN.PRODUTO SET COMESTIVEL = 1 WHERE CODIGO_PRODUTO = '10010'"));
    Itens(2); // no product: nothing of its own for the check
    auto f = Form();
    f->rgTipoDocumento->ItemIndex(0);
    dialogs.Expect(kSemProdutos);
    EXPECT_THROW(f->B_Imprime->Click(), EAbort);
    dialogs.VerifyAllUsed();
    EXPECT_TRUE(gravador->eventos.isEmpty());

    // The other company's invoice numbered 1500 too: its edible product decides.
    Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET NOTA_SAIDA = 1500 WHERE SEQUENCIAL_NOTA_SAIDA = 6000"));
    EXPECT_EQ(f->VerificaProdutoComestivelNaoComestivel(), 1);
    f->B_Imprime->Click(); // the Quelbra guide prints
    ASSERT_EQ(gravador->trabalhos.size(), 1u);
    dialogs.VerifyAllUsed();
}

// ---------------------------------------------------------------- dispatch

TEST_F(CertificadoEmbutido, ANameTheModuleCannotRunIsTheDocumentsMessageAndAnEmptyJob)
{
    struct Caso {
        int tipo;
        const char* coluna;
        QString nome;
        QString mensagem;
    };
    const Caso casos[] = {
        {1, "IMPRIME_CERTIFICADO_INSPECAO", QString(), kMsgCertificado},
        {1, "IMPRIME_CERTIFICADO_INSPECAO", QStringLiteral("EX_IMPRESSAO_CERTIFICADO_SANITARIO_DREMOCA"), kMsgCertificado},
        {1, "IMPRIME_CERTIFICADO_INSPECAO", QStringLiteral("ex_impressao_nota_saida_dremoca"), kMsgCertificado}, // another kind
        {1, "IMPRIME_CERTIFICADO_INSPECAO", QStringLiteral("ex_impressao_certificado_sanitario_gramolt"), kMsgCertificado}, // unbound below
        {0, "IMPRIME_GUIA_TRANSITO", QStringLiteral("printf"), kMsgGuia},
    };
    // An export whose edition the module does not hold: its routine taken out for the test.
    EditionRegistry::Unbind("ImpressaoCertificadoSanitarioGramolt");
    struct Religa {
        ~Religa() { EditionRegistry::Bind<EditionKind::ReportForm>("ImpressaoCertificadoSanitarioGramolt", &ImpressaoCertificadoSanitarioGramolt); }
    } religa;
    Itens(2);
    for (const Caso& c : casos) {
        Configura(c.coluna, c.nome);
        gravador = std::make_shared<TRDGravador>();
        auto f = Form();
        f->rgTipoDocumento->ItemIndex(c.tipo);
        dialogs.Expect(c.mensagem);
        f->B_Imprime->Click();
        dialogs.VerifyAllUsed();
        EXPECT_EQ(gravador->eventos, QStringList({QStringLiteral("Abrir"), QStringLiteral("Fechar"), QStringLiteral("Impresso")})) << c.nome.toStdString();
        ASSERT_EQ(gravador->trabalhos.size(), 1u);
        EXPECT_TRUE(gravador->Ultimo().Chamadas().empty());
        // A name in another case matches no row: the last row's 44 lines keep 142 columns.
        if (c.tipo == 1) EXPECT_EQ(gravador->Ultimo().paginas.at(0).colunas, 142);
    }
}

namespace {
int gChamadasFalha = 0;
void EdicaoQueFalhaNoMeio(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form)
{
    ++gChamadasFalha;
    form->RDprint1.ImpF(12, 15, QStringLiteral("MEIA PAGINA"), comp17);
    throw Exception(QStringLiteral("falha da impressora"));
}
} // namespace

// An edition that fails half-way leaves no job open: the job is dropped, nothing reaches
// the printer, the error passes on, and the next print opens its own job.
TEST_F(CertificadoEmbutido, AJobWhoseEditionFailsIsDiscarded)
{
    Itens(2);
    Configura("IMPRIME_CERTIFICADO_INSPECAO", QStringLiteral("ex_impressao_certificado_sanitario_fenwulo"));
    EditionRegistry::Bind<EditionKind::ReportForm>("ImpressaoCertificadoSanitarioFenwulo", &EdicaoQueFalhaNoMeio);
    struct Desfaz {
        ~Desfaz() { EditionRegistry::Bind<EditionKind::ReportForm>("ImpressaoCertificadoSanitarioFenwulo", &ImpressaoCertificadoSanitarioFenwulo); }
    } desfaz;
    auto f = Form();
    f->rgTipoDocumento->ItemIndex(1);
    EXPECT_THROW(f->B_Imprime->Click(), Exception);
    EXPECT_EQ(gChamadasFalha, 1);
    EXPECT_FALSE(f->RDprint1.Aberto());
    EXPECT_FALSE(f->BotaoClicado);
    EXPECT_TRUE(gravador->trabalhos.empty());
    EXPECT_TRUE(gravador->eventos.contains(QStringLiteral("Descartado"))) << gravador->eventos.join(',').toStdString();

    // The configured name is trimmed before the tables and the look-up.
    Configura("IMPRIME_CERTIFICADO_INSPECAO", QStringLiteral("  ex_impressao_certificado_sanitario_dremoca "));
    f->B_Imprime->Click();
    ASSERT_EQ(gravador->trabalhos.size(), 1u);
    EXPECT_EQ(Em(1, 12, 15), QStringLiteral("PRODUTO 01"));
}

// The preview button previews, the print button prints, whatever the last print did.
TEST_F(CertificadoEmbutido, PreviewBySenderAndThePageStaysForTheNextPrint)
{
    Itens(2);
    Configura("IMPRIME_GUIA_TRANSITO", QStringLiteral("ex_impressao_guia_transito_merovin"));
    Configura("IMPRIME_CERTIFICADO_INSPECAO", QStringLiteral("ex_impressao_certificado_sanitario_fenwulo"));
    auto f = Form();
    int previas = 0;
    f->RDprint1.PreviewHook = [&](TRDprint& rd, const TPrintJob&) {
        ++previas;
        EXPECT_TRUE(rd.OpcoesPreview.Preview);
    };
    f->rgTipoDocumento->ItemIndex(0);
    Executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_NOTA_SERVICO SET CODIGO_PRODUTO = 10310 WHERE SEQUENCIAL_NOTA_SAIDA = 5000"));
    f->B_Visualiza->Click(); // the Merovin guide, on the screen
    EXPECT_EQ(previas, 1);
    EXPECT_EQ(f->RDprint1.TamanhoQteColunas, 155);
    // A certificate under a name no row holds (Fenwulo) keeps the guide's columns, pitch
    // and spacing.
    f->rgTipoDocumento->ItemIndex(1);
    f->B_Imprime->Click();
    dialogs.VerifyAllUsed();
    EXPECT_FALSE(f->RDprint1.OpcoesPreview.Preview);
    ASSERT_EQ(gravador->trabalhos.size(), 1u);
    const TPrintPage& p = gravador->Ultimo().paginas.at(0);
    EXPECT_EQ(p.linhas, 44);
    EXPECT_EQ(p.colunas, 155);
    EXPECT_EQ(p.lpp, Oito);
    EXPECT_EQ(p.fontePadrao, S20cpp);
}

// With the Xalupe guide configured every print of the form runs the alternative text,
// which the stand-in runs with its product-and-SIF column.
TEST_F(CertificadoEmbutido, TheXalupeGuideMakesTheFormReadTheAlternativeText)
{
    Configura("IMPRIME_GUIA_TRANSITO", kGuiaTransitoXalupe);
    auto f = Form();
    f->rgTipoDocumento->ItemIndex(1);
    f->B_Imprime->Click();
    EXPECT_TRUE(f->Q_Relatorio.SQL.Text().contains(QStringLiteral("CODIGO_PRODUTO_SIF")));
    f->Q_Relatorio.First();
    EXPECT_EQ(f->Q_Relatorio.FieldByName(QStringLiteral("CODIGO_PRODUTO_SIF")).AsString(), QStringLiteral("10310/2245"));
    EXPECT_EQ(f->Q_Relatorio.FindField(QStringLiteral("DATA_EMISSAO")), nullptr);
}

// The report query on the demo invoice: one row per product with its certificate
// description, the sums, the shared columns.
TEST_F(CertificadoEmbutido, TheReportQueryGivesOneRowPerProduct)
{
    auto f = Form();
    f->Q_Relatorio.ParamByName(QStringLiteral("NOTA_SAIDA")).AsFloat(5000);
    f->Q_Relatorio.Open();
    ASSERT_EQ(f->Q_Relatorio.RecordCount(), 2);
    const auto c = [&](const char* n) { return f->Q_Relatorio.FieldByName(QString::fromLatin1(n)).AsString(); };
    EXPECT_EQ(c("DESCRICAO"), QStringLiteral("CARNE BOVINA CONGELADA - COSTELA"));
    EXPECT_EQ(c("NOTAS"), QStringLiteral("1500"));
    EXPECT_EQ(c("PONTO_EMBARQUE"), QStringLiteral("RIBEIRAO PRETO - SP"));
    EXPECT_EQ(c("CONSIGNATARIO"), QStringLiteral("SUPERMERCADO BOA COMPRA LTDA"));
    EXPECT_EQ(c("DESTINO"), QStringLiteral("RIBEIRAO PRETO - SP"));
    EXPECT_EQ(c("NATUREZA_VOLUME"), QStringLiteral("CAIXA"));
    EXPECT_EQ(c("ESTABELECIMENTO_ORIGEM"), QStringLiteral("FRIGOVALE - ENTREPOSTO RIBEIRAO PRETO"));
    EXPECT_DOUBLE_EQ(f->Q_Relatorio.FieldByName(QStringLiteral("PESO")).AsFloat(), 30);
    EXPECT_DOUBLE_EQ(f->Q_Relatorio.FieldByName(QStringLiteral("PESO_TOTAL")).AsFloat(), 50);
    EXPECT_EQ(f->Q_Relatorio.FieldByName(QStringLiteral("QUANTIDADE_TOTAL")).AsInteger(), 2);
    EXPECT_EQ(c("MARCA"), QStringLiteral(" "));
}

TEST_F(CertificadoEmbutido, EveryStatementOfTheFormPreparesOnTheStandIn)
{
    auto f = Form();
    QStringList problemas;
    const std::pair<const char*, QString> textos[] = {
        {"Q_Relatorio", f->Q_Relatorio.SQL.Text()},
        {"Q_RelatorioTasquel", f->Q_RelatorioTasquel.SQL.Text()},
        {"Q_Verifica_Imprime_Dados", f->Q_Verifica_Imprime_Dados.SQL.Text()},
        {"Q_Parametro_Impressao", f->Q_Parametro_Impressao.SQL.Text()},
        {"SIF", QString::fromUtf8(kSqlSifEmpresa)},
        {"comestivel", QString::fromUtf8(kSqlProdutoComestivel)},
    };
    for (const auto& [nome, sql] : textos)
        for (const QString& e : conn_->Check(sql)) problemas << QString::fromLatin1(nome) + QStringLiteral(": ") + e;
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

// "DIVERSOS" is decided once: both the consignee and the destination must differ from the
// first row's, and the form keeps the verdict for its later prints.
TEST_F(CertificadoEmbutido, DiverseNeedsBothToDifferAndIsKeptForTheFormsLaterPrints)
{
    auto f = Form();
    f->Q_Relatorio.ParamByName(QStringLiteral("NOTA_SAIDA")).AsFloat(5000);
    f->Q_Relatorio.Open();
    f->Consignatario_Ini = QStringLiteral("OUTRO CLIENTE");
    f->Destino_Ini = QStringLiteral("RIBEIRAO PRETO - SP");
    f->VerificaDiversos();
    EXPECT_FALSE(f->ImprimeDiversos);
    EXPECT_TRUE(f->ChecouDiversos);
    f->Destino_Ini = QStringLiteral("SANTOS - SP");
    f->VerificaDiversos(); // decided already
    EXPECT_FALSE(f->ImprimeDiversos);
    EXPECT_EQ(f->Consignatario_Fim, QStringLiteral("SUPERMERCADO BOA COMPRA LTDA"));

    f->ChecouDiversos = false;
    f->VerificaDiversos();
    EXPECT_TRUE(f->ImprimeDiversos);
    // A print from the same form repeats that verdict rather than deciding again.
    f->rgTipoDocumento->ItemIndex(1);
    f->B_Imprime->Click();
    EXPECT_TRUE(f->ChecouDiversos);
    EXPECT_TRUE(f->ImprimeDiversos);
}

// The blocks print what the form holds at the call: "DIVERSOS" at its own places in the
// certificate block; the Mirabol block's names cut to 35, the road in front of the
// transport under company data and a two-digit year under METODO_C.
TEST_F(CertificadoEmbutido, TheBlocksPutDiverseAndTheirCutsAtTheirPlaces)
{
    auto f = Form();
    f->Q_Relatorio.ParamByName(QStringLiteral("NOTA_SAIDA")).AsFloat(5000);
    f->Q_Relatorio.Open();
    const auto em = [&](int linha, int coluna) {
        QString r;
        for (const TRDChamada& c : f->RDprint1.Chamadas())
            if (c.linha == linha && c.coluna == coluna) r = c.texto;
        return r;
    };
    f->ImprimeDiversos = true;
    f->Consignatario_Ini = QStringLiteral("PRIMEIRO CLIENTE");
    f->RDprint1.Abrir();
    f->ImprimeTotaisCertificadoSanitario();
    EXPECT_EQ(em(27, 103), QStringLiteral("DIVERSOS"));
    EXPECT_EQ(em(29, 96), QStringLiteral("DIVERSOS"));
    EXPECT_TRUE(em(26, 95).isEmpty());
    EXPECT_EQ(em(29, 35), QStringLiteral("CAMINHAO BAU"));
    f->RDprint1.Abortar();

    Configura("CALCULO_FATURAMENTO", QStringLiteral("METODO_C"));
    Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET IMPRIME_DADOS_CERTIFICADO = 1 WHERE CODIGO_EMPRESA = 1"));
    f->FormShow(f.get());
    f->NotaEmImpressao.nomeEmpresa = QString(40, QLatin1Char('N'));
    f->RDprint1.Abrir();
    f->ImprimeTotaisGuiaTransitoTasquelMirabol();
    EXPECT_EQ(em(34, 117), QStringLiteral("26"));
    EXPECT_EQ(em(28, 103), QString(35, QLatin1Char('N')));
    EXPECT_EQ(em(28, 87), QStringLiteral("FRIGORIFICO VALE DO CAPIM LTDA"));
    EXPECT_EQ(em(27, 90), QStringLiteral("DIVERSOS"));
    EXPECT_EQ(em(29, 26), QStringLiteral("Rodoviário - CAMINHAO BAU"));
    EXPECT_EQ(em(24, 55), QStringLiteral("1"));
    f->RDprint1.Abortar();
}

// ---------------------------------------------------------------- editions

// Dremoca with eleven products and 300 characters of remarks: the first page closes after
// ten products with "CONTINUA..." and the sums of the ten; the second holds the eleventh,
// the separator, three remark slices (1-126, 127-252, 253-300) and its own sums.
TEST_F(CertificadoEmbutido, DremocaOverflowsIntoASecondPageWithItsOwnSums)
{
    Itens(11);
    auto f = Form();
    const QString obs = QString(126, QLatin1Char('A')) + QString(126, QLatin1Char('B')) + QStringLiteral("C\r\n") + QString(45, QLatin1Char('D'));
    f->Memo1->Lines().Text(obs);
    f->rgTipoDocumento->ItemIndex(1);
    f->B_Imprime->Click();
    ASSERT_EQ(gravador->Paginas(), 2);
    EXPECT_EQ(Em(1, 21, 125), QStringLiteral("CONTINUA..."));
    EXPECT_EQ(Em(1, 23, 76), QStringLiteral("        155,000")); // 11 + ... + 20 kg
    EXPECT_EQ(Em(1, 23, 97), QStringLiteral("     55,00"));
    EXPECT_EQ(Em(2, 12, 15), QStringLiteral("PRODUTO 11"));
    EXPECT_EQ(Em(2, 13, 15), QString(70, QLatin1Char('*')));
    EXPECT_EQ(Em(2, 14, 15), QString(126, QLatin1Char('A')));
    EXPECT_EQ(Em(2, 15, 15), QString(126, QLatin1Char('B')));
    EXPECT_EQ(Em(2, 16, 15), QStringLiteral("C  ") + QString(45, QLatin1Char('D')));
    EXPECT_EQ(Em(2, 23, 76), QStringLiteral("         21,000"));
    EXPECT_EQ(Em(2, 34, 106), QStringLiteral("Março"));
    Ouro(QStringLiteral("dremoca_pagina1"), 1);
    Ouro(QStringLiteral("dremoca_pagina2"), 2);
}

// Ten products and a remark: the page full of products closes at the remarks, which
// start the next page without a separator; the second block repeats the first's sums.
TEST_F(CertificadoEmbutido, DremocaClosesAFullPageOnlyWhenRemarksFollow)
{
    Itens(10);
    {
        auto f = Form();
        f->rgTipoDocumento->ItemIndex(1);
        f->B_Imprime->Click();
        EXPECT_EQ(gravador->Paginas(), 1);
        EXPECT_EQ(Em(1, 21, 15), QStringLiteral("PRODUTO 10"));
        EXPECT_TRUE(Em(1, 22, 15).isEmpty());
    }
    auto f = Form();
    f->Memo1->Lines().Text(QStringLiteral("CARGA LACRADA"));
    f->rgTipoDocumento->ItemIndex(1);
    f->B_Imprime->Click();
    ASSERT_EQ(gravador->Paginas(), 2);
    EXPECT_EQ(Em(1, 21, 125), QStringLiteral("CONTINUA..."));
    EXPECT_EQ(Em(2, 12, 15), QStringLiteral("CARGA LACRADA"));
    EXPECT_EQ(Em(2, 23, 76), Em(1, 23, 76));
}

// With METODO_C the Dremoca lines start a line lower and ten columns to the left, and
// the block prints the shipping point, sender and shipper.
TEST_F(CertificadoEmbutido, DremocaUnderMetodoCMovesItsColumns)
{
    Configura("CALCULO_FATURAMENTO", QStringLiteral("METODO_C"));
    Itens(1);
    auto f = Form();
    f->rgTipoDocumento->ItemIndex(1);
    f->B_Imprime->Click();
    EXPECT_EQ(Em(1, 13, 5), QStringLiteral("PRODUTO 01"));
    EXPECT_EQ(Em(1, 13, 103), QStringLiteral("CX"));
    EXPECT_EQ(Em(1, 23, 24), QStringLiteral("1500"));
    EXPECT_EQ(Em(1, 26, 31), QStringLiteral("RIBEIRAO PRETO - SP"));
    EXPECT_EQ(Em(1, 28, 97), QStringLiteral("FRIGORIFICO VALE DO CAPIM LTDA"));
    Ouro(QStringLiteral("dremoca_metodo_c"), 1);
}

// Company data: the invoice's company from the screen, the plant's SIF and the road.
TEST_F(CertificadoEmbutido, CompanyDataAddsTheIssuersLinesToTheBlock)
{
    Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET IMPRIME_DADOS_CERTIFICADO = 1 WHERE CODIGO_EMPRESA = 1"));
    Itens(1);
    auto f = Form();
    f->NotaEmImpressao.nomeEmpresa = QStringLiteral("EMPRESA DA TELA");
    f->rgTipoDocumento->ItemIndex(1);
    f->B_Imprime->Click();
    EXPECT_EQ(Em(1, 26, 103), QStringLiteral("EMPRESA DA TELA"));
    EXPECT_EQ(Em(1, 26, 37), QStringLiteral("RIBEIRAO PRETO - SP"));
    EXPECT_EQ(Em(1, 28, 47), QStringLiteral("S.I.F. 2245"));
    EXPECT_EQ(Em(1, 29, 39), QStringLiteral("Rodoviário - CAMINHAO BAU"));
    EXPECT_TRUE(Em(1, 29, 35).isEmpty());
}

// Tasquel without METODO_C: twelve product lines from 12, the last on line 23 where the
// block prints the invoice numbers.
TEST_F(CertificadoEmbutido, TasquelFillsLinesTwelveToTwentyThree)
{
    Configura("IMPRIME_GUIA_TRANSITO", QStringLiteral("ex_impressaoGuiaTransitoTasquel"));
    Itens(12);
    auto f = Form();
    f->rgTipoDocumento->ItemIndex(0);
    f->B_Imprime->Click();
    ASSERT_EQ(gravador->Paginas(), 1);
    EXPECT_EQ(Em(1, 23, 15), QStringLiteral("PRODUTO 12"));
    EXPECT_EQ(Em(1, 23, 32), QStringLiteral("1500"));
    EXPECT_EQ(Em(1, 29, 96), QStringLiteral("RIBEIRAO PRETO - SP"));
    Ouro(QStringLiteral("tasquel"), 1);
}

// Helvarde: a page closed before the first remark line has its "CONTINUA..." at column
// 97; remarks in slices of 119; the block dated by the invoice's issue.
TEST_F(CertificadoEmbutido, HelvardeSlicesItsRemarksAt119)
{
    Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET DATA_EMISSAO = TO_DATE('2026-07-05', 'YYYY-MM-DD') WHERE SEQUENCIAL_NOTA_SAIDA = 5000"));
    Itens(9);
    auto f = Form();
    f->Memo1->Lines().Text(QString(119, QLatin1Char('X')) + QString(119, QLatin1Char('Y')) + QString(62, QLatin1Char('Z')));
    f->rgTipoDocumento->ItemIndex(0);
    f->B_Imprime->Click();
    ASSERT_EQ(gravador->Paginas(), 2);
    EXPECT_EQ(Em(1, 23, 5), QString(74, QLatin1Char('*')));
    EXPECT_EQ(Em(1, 22, 97), QStringLiteral("CONTINUA..."));
    EXPECT_EQ(Em(2, 14, 12), QString(119, QLatin1Char('X')));
    EXPECT_EQ(Em(2, 15, 12), QString(119, QLatin1Char('Y')));
    EXPECT_EQ(Em(2, 16, 12), QString(62, QLatin1Char('Z')));
    EXPECT_EQ(Em(2, 35, 96), QStringLiteral("Julho"));
    EXPECT_EQ(Em(2, 28, 26), QStringLiteral("HELVARDE CARNES - S.I.F.: 3310"));
    Ouro(QStringLiteral("helvarde_pagina1"), 1);
    Ouro(QStringLiteral("helvarde_pagina2"), 2);
}

// Orquedo: the remark behind "OBS: " filled with asterisks to 150, the product area of
// the last page filled; no remark, no "OBS: " line.
TEST_F(CertificadoEmbutido, OrquedoFillsItsRemarkAndProductArea)
{
    Configura("IMPRIME_CERTIFICADO_INSPECAO", QStringLiteral("ex_impressao_certificado_sanitario_orquedo"));
    Itens(2);
    {
        auto f = Form();
        f->Memo1->Lines().Text(QStringLiteral("ABC"));
        f->rgTipoDocumento->ItemIndex(1);
        f->B_Imprime->Click();
        ASSERT_EQ(gravador->Paginas(), 1);
        EXPECT_EQ(Em(1, 17, 7), QStringLiteral("OBS: ABC") + QString(142, QLatin1Char('*')));
        EXPECT_EQ(Em(1, 36, 7), QString(150, QLatin1Char('*')));
        EXPECT_EQ(Em(1, 38, 25), QStringLiteral("1500"));
        EXPECT_EQ(Em(1, 15, 93), QStringLiteral("         11,000"));
        const TPrintPage& p = gravador->Ultimo().paginas.at(0);
        EXPECT_EQ(p.linhas, 64);
        EXPECT_EQ(p.colunas, 160);
        Ouro(QStringLiteral("orquedo_certificado"), 1);
    }
    auto f = Form();
    f->rgTipoDocumento->ItemIndex(1);
    f->B_Imprime->Click();
    EXPECT_EQ(Em(1, 17, 7), QString(150, QLatin1Char('*')));
}

// 22 products and a remark: the guide closes the first page at once with "CONTINUA...",
// the certificate only at its first remark line and without it.
TEST_F(CertificadoEmbutido, OrquedoGuideAndCertificateCloseAFullPageDifferently)
{
    Itens(22);
    Configura("IMPRIME_GUIA_TRANSITO", QStringLiteral("ex_impressao_guia_transito_orquedo"));
    Configura("IMPRIME_CERTIFICADO_INSPECAO", QStringLiteral("ex_impressao_certificado_sanitario_orquedo"));
    for (int tipo : {0, 1}) {
        auto f = Form();
        f->Memo1->Lines().Text(QString(200, QLatin1Char('R')));
        f->rgTipoDocumento->ItemIndex(tipo);
        f->B_Imprime->Click();
        ASSERT_EQ(gravador->Paginas(), 2) << tipo;
        EXPECT_EQ(Em(1, 36, 120), tipo == 0 ? QStringLiteral("CONTINUA...") : QString()) << tipo;
        EXPECT_EQ(Em(2, 15, 7), QStringLiteral("OBS: ") + QString(145, QLatin1Char('R')));
        EXPECT_EQ(Em(2, 16, 7), QString(55, QLatin1Char('R')) + QString(95, QLatin1Char('*')));
        EXPECT_EQ(Em(1, 38, 25), QStringLiteral("1500"));
    }
}

} // namespace
