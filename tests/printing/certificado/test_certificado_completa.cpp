// The full-layout certificates and guide (Fenwulo, Gramolt, Vistrano, Ambreth,
// FenwuloNorte) pressed through the form on the embedded stand-in, and every certificate
// and guide export of the module reaching a built edition.
#include "printing/certificado/EdicaoCompleta.h"
#include "shell/editions/EditionRegistry.h"
#include "tests/printing/certificado/CertificadoFixture.h"

namespace {

const QString kCertFenwulo = QStringLiteral("ex_impressao_certificado_sanitario_fenwulo");
const QString kCertGramolt = QStringLiteral("ex_impressao_certificado_sanitario_gramolt");
const QString kGuiaFenwulo = QStringLiteral("ex_impressao_guia_transito_fenwulo");
const QString kCertVistrano = QStringLiteral("ex_impressao_certificado_sanitario_vistrano");
const QString kCertAmbreth = QStringLiteral("ex_impressao_certificado_sanitario_ambreth");
const QString kCertFenwuloNorte = QStringLiteral("ex_impressao_certificado_sanitario_fenwulonorte");

class Completa : public CertificadoEmbutido {
protected:
    void SetUp() override
    {
        CertificadoEmbutido::SetUp();
        qputenv("NF_CERTIFICADO_FIRMA_VISTRANO", "VISTRANO CARNES");
        qputenv("NF_CERTIFICADO_REMETENTE_FENWULO_NORTE", "FENWULO NORTE ALIMENTOS LTDA");
    }
    void TearDown() override
    {
        for (const char* n : {"NF_CERTIFICADO_FIRMA_VISTRANO", "NF_CERTIFICADO_REMETENTE_FENWULO_NORTE", "NF_CERTIFICADO_CIDADE_FENWULO",
                              "NF_CERTIFICADO_FIRMA_FENWULO"})
            qunsetenv(n);
        CertificadoEmbutido::TearDown();
    }
    static QString Estrelas(int n) { return QString(n, QLatin1Char('*')); }
    TTipoChamada TipoEm(int pagina, int linha, int coluna) const
    {
        TTipoChamada r = tcLinhaH;
        for (const TRDChamada& c : gravador->Ultimo().paginas.at(pagina - 1).chamadas)
            if (c.linha == linha && c.coluna == coluna) r = c.tipo;
        return r;
    }
};

// ---------------------------------------------------------------- Fenwulo certificate

// Twelve products fill the area: no "*" line, no "CONTINUA..."; with remarks the page
// breaks with "CONTINUA..." on line 22 and the remarks start the next, whose block has
// zero totals; a thirteenth product goes alone on page 2 with the "*" line under it.
TEST_F(Completa, FenwuloCertificatePages)
{
    Itens(12);
    Imprime(1, kCertFenwulo);
    ASSERT_EQ(gravador->Paginas(), 1);
    EXPECT_EQ(Em(1, 22, 9), QStringLiteral("PRODUTO 12"));
    EXPECT_TRUE(Em(1, 22, 124).isEmpty());
    EXPECT_EQ(Em(1, 24, 76), Peso(PesoItens(1, 12)));
    EXPECT_EQ(Em(1, 24, 97), Qtd(QtdItens(1, 12)));

    Imprime(1, kCertFenwulo, QStringLiteral("CARGA LACRADA"));
    ASSERT_EQ(gravador->Paginas(), 2);
    EXPECT_EQ(Em(1, 22, 124), QStringLiteral("CONTINUA..."));
    EXPECT_EQ(Em(2, 11, 9), QStringLiteral("CARGA LACRADA"));
    EXPECT_EQ(Em(2, 24, 76), Peso(0));

    Itens(13);
    Imprime(1, kCertFenwulo);
    ASSERT_EQ(gravador->Paginas(), 2);
    EXPECT_EQ(Em(2, 11, 9), QStringLiteral("PRODUTO 13"));
    EXPECT_EQ(Em(2, 12, 9), Estrelas(73));
    EXPECT_EQ(FonteEm(2, 12, 9), TFonte(normal));
    EXPECT_EQ(Em(2, 24, 76), Peso(PesoItens(13, 13)));
    EXPECT_EQ(Em(2, 34, 126), QStringLiteral("26"));
    Ouro(QStringLiteral("fenwulo_certificado_pagina2"), 2);
}

// A one-character remark prints the "*" line only; beyond character 378 nothing prints.
TEST_F(Completa, FenwuloCertificateRemarkPieces)
{
    Itens(1);
    Imprime(1, kCertFenwulo, QStringLiteral("A"));
    EXPECT_EQ(Em(1, 12, 9), Estrelas(73));
    EXPECT_TRUE(Em(1, 13, 9).isEmpty());
    QString obs;
    for (int i = 0; i < 400; ++i) obs += QChar(u'a' + i % 26);
    Imprime(1, kCertFenwulo, obs);
    EXPECT_EQ(Em(1, 13, 9), obs.mid(0, 126));
    EXPECT_EQ(Em(1, 14, 9), obs.mid(126, 126));
    EXPECT_EQ(Em(1, 15, 9), obs.mid(252, 126));
    EXPECT_TRUE(Em(1, 16, 9).isEmpty());
}

// A sender that is the customer plant's town prints company 3 and the firm as shipper.
TEST_F(Completa, FenwuloSenderOfThePlantsTown)
{
    Itens(1);
    Imprime(1, kCertFenwulo);
    EXPECT_EQ(Em(1, 26, 86), QStringLiteral("FRIGORIFICO VALE DO CAPIM LTDA"));
    EXPECT_EQ(Em(1, 27, 86), QStringLiteral("SUPERMERCADO BOA COMPRA LTDA"));
    EXPECT_EQ(Em(1, 29, 29), QStringLiteral("CAMINHAO BAU - "));
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (3, 'FENWULO ALIMENTOS SA')"));
    qputenv("NF_CERTIFICADO_CIDADE_FENWULO", "FRIGORIFICO VALE DO CAPIM LTDA");
    qputenv("NF_CERTIFICADO_FIRMA_FENWULO", "FENWULO FRIGORIFICOS");
    Imprime(1, kCertFenwulo);
    EXPECT_EQ(Em(1, 26, 86), QStringLiteral("FENWULO ALIMENTOS SA"));
    EXPECT_EQ(Em(1, 28, 86), QStringLiteral("FENWULO FRIGORIFICOS"));
}

// ---------------------------------------------------------------- Gramolt certificate

// The observation buffer fills the last lines of the product area: ten products and two
// buffer lines end on lines 21 and 22; eleven put "CONTINUA..." on line 23 and the buffer
// again on page 2 after the eleventh, with "X" lines to 22. Always in the preview.
TEST_F(Completa, GramoltFillsItsAreaWithTheBuffer)
{
    Configura("IMPRIME_CERTIFICADO_INSPECAO", kCertGramolt);
    const QString obs = QStringLiteral("PRODUTO RESFRIADO");
    const QString linhaObs = QStringLiteral("Obs:") + obs + QString(126 - 4 - int(obs.size()), QLatin1Char('X'));
    int previas = 0;
    for (int n : {10, 11}) {
        Itens(n);
        auto f = Form();
        f->RDprint1.PreviewHook = [&](TRDprint&, const TPrintJob& job) {
            ++previas;
            const auto em = [&](int pagina, int linha, int coluna) {
                QString r;
                for (const TRDChamada& c : job.paginas.at(pagina - 1).chamadas)
                    if (c.linha == linha && c.coluna == coluna) r = c.texto;
                return r;
            };
            EXPECT_EQ(em(1, 21, 9), Estrelas(126)) << n;
            EXPECT_EQ(em(1, 22, 9), linhaObs) << n;
            if (n == 10) {
                EXPECT_EQ(job.paginas.size(), 1u);
                EXPECT_EQ(em(1, 20, 9), QStringLiteral("PRODUTO 10"));
                return;
            }
            ASSERT_EQ(job.paginas.size(), 2u);
            EXPECT_EQ(em(1, 23, 124), QStringLiteral("CONTINUA..."));
            EXPECT_EQ(em(2, 11, 9), QStringLiteral("PRODUTO 11"));
            EXPECT_EQ(em(2, 12, 9), Estrelas(126));
            EXPECT_EQ(em(2, 13, 9), linhaObs);
            for (int linha = 14; linha <= 22; ++linha) EXPECT_EQ(em(2, linha, 9), QString(126, QLatin1Char('X'))) << linha;
            EXPECT_TRUE(em(2, 23, 9).isEmpty());
        };
        f->Memo1->Lines().Text(obs);
        f->rgTipoDocumento->ItemIndex(1);
        f->B_Imprime->Click(); // the print button, and still the preview
        EXPECT_TRUE(gravador->trabalhos.empty());
    }
    EXPECT_EQ(previas, 2);
}

// Rows of another NOTAS start a page of their own without "CONTINUA...", the first page's
// block showing its own number; a range of numbers is compared as text and prints.
TEST_F(Completa, GramoltStartsAPageForEveryInvoiceNumber)
{
    auto f = Form();
    f->Q_Relatorio.SQL.Text(QStringLiteral(
        "SELECT 'PRODUTO A' DESCRICAO, 10 PESO, 1 QUANTIDADE, 'CX' NATUREZA_VOLUME, '1500' NOTAS, 'CLIENTE' CONSIGNATARIO,"
        " 'SANTOS - SP' DESTINO, 'REMETENTE' REMETENTE, 'EMBARCADOR' EMBARCADOR FROM DUAL"
        " UNION ALL SELECT 'PRODUTO B', 20, 2, 'CX', '1500', 'CLIENTE', 'SANTOS - SP', 'REMETENTE', 'EMBARCADOR' FROM DUAL"
        " UNION ALL SELECT 'PRODUTO C', 30, 3, 'CX', '1501 a 1502', 'CLIENTE', 'SANTOS - SP', 'REMETENTE', 'EMBARCADOR' FROM DUAL"));
    f->Q_Relatorio.Open();
    f->RDprint1.PreviewHook = [](TRDprint&, const TPrintJob&) {};
    f->RDprint1.Abrir();
    TF_Rel_Nota_Avulsa_Certificado_Inspecao* p = f.get();
    ImpressaoCertificadoSanitarioGramolt(p);
    const auto em = [&](int pagina, int linha, int coluna) {
        QString r;
        for (const TRDChamada& c : f->RDprint1.Chamadas())
            if (c.pagina == pagina && c.linha == linha && c.coluna == coluna) r = c.texto;
        return r;
    };
    EXPECT_EQ(em(1, 11, 9), QStringLiteral("PRODUTO A"));
    EXPECT_EQ(em(1, 12, 9), QStringLiteral("PRODUTO B"));
    EXPECT_EQ(em(1, 24, 22), QStringLiteral("1500"));
    EXPECT_EQ(em(1, 24, 76), Peso(30));
    EXPECT_EQ(em(2, 11, 9), QStringLiteral("PRODUTO C"));
    EXPECT_EQ(em(2, 24, 22), QStringLiteral("1501 a 1502"));
    EXPECT_EQ(em(2, 24, 76), Peso(30));
    for (const TRDChamada& c : f->RDprint1.Chamadas()) EXPECT_NE(c.texto, QStringLiteral("CONTINUA..."));
    f->RDprint1.Abortar();
}

// ---------------------------------------------------------------- Fenwulo guide

// The guide lists the products by code, wraps the form's statement once however often it
// prints, and a certificate printed afterwards from the same form keeps that order.
TEST_F(Completa, FenwuloGuideOrdersByProductCodeOnce)
{
    Itens(0);
    Executa(QStringLiteral("UPDATE NORVA_VEN.PRODUTO SET DESCRICAO_CERTIFICADO = NULL WHERE CODIGO_PRODUTO IN ('10310', '10010')"));
    Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, DESCRICAO, QUANTIDADE,"
                           " PESO, CODIGO_UNIDADE_MEDIDA, CODIGO_PRODUTO) VALUES (500001, 5000, 'ALCATRA', 1, 5, 'CX', 10310)"));
    Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, DESCRICAO, QUANTIDADE,"
                           " PESO, CODIGO_UNIDADE_MEDIDA, CODIGO_PRODUTO) VALUES (500002, 5000, 'PICANHA', 2, 7, 'CX', 10010)"));
    Configura("IMPRIME_GUIA_TRANSITO", kGuiaFenwulo);
    Configura("IMPRIME_CERTIFICADO_INSPECAO", kCertFenwulo);
    auto f = Form();
    f->rgTipoDocumento->ItemIndex(0);
    for (int vez = 0; vez < 2; ++vez) f->B_Imprime->Click();
    EXPECT_EQ(Em(1, 12, 5), QStringLiteral("PICANHA"));
    EXPECT_EQ(Em(1, 13, 5), QStringLiteral("ALCATRA"));
    EXPECT_EQ(f->Q_Relatorio.SQL.Text().count(QStringLiteral("ORDER BY PRODUTO")), 1);
    EXPECT_EQ(Em(1, 27, 76), Peso(12));
    EXPECT_EQ(Em(1, 27, 96), QStringLiteral("%1").arg(FormatFloat(QStringLiteral(",0.00"), 3), 9));
    EXPECT_EQ(Em(1, 31, 28), QStringLiteral("CARIMBO OFICIAL"));
    EXPECT_EQ(Em(1, 32, 35), QStringLiteral("FRIGOVALE - ENTREPOSTO RIBEIRAO PRETO"));
    EXPECT_EQ(Em(1, 35, 84), QStringLiteral("LAC-7781 / S.I.F 2245"));
    EXPECT_EQ(Em(1, 39, 128), QStringLiteral("2026"));
    EXPECT_EQ(Em(1, 14, 5), Estrelas(126));
    Ouro(QStringLiteral("fenwulo_guia"), 1);
    f->rgTipoDocumento->ItemIndex(1);
    f->B_Imprime->Click();
    EXPECT_EQ(Em(1, 11, 9), QStringLiteral("PICANHA"));
}

// Fifteen products fill the guide's page: no "*" line, the block at 27 to 39.
TEST_F(Completa, FenwuloGuideWithAFullPage)
{
    Itens(16);
    Imprime(0, kGuiaFenwulo);
    ASSERT_EQ(gravador->Paginas(), 2);
    EXPECT_EQ(Em(1, 26, 5), QStringLiteral("PRODUTO 15"));
    EXPECT_TRUE(Em(1, 26, 124).isEmpty());
    EXPECT_EQ(Em(1, 27, 76), Peso(PesoItens(1, 15)));
    EXPECT_EQ(Em(2, 12, 5), QStringLiteral("PRODUTO 16"));
    EXPECT_EQ(Em(2, 13, 5), Estrelas(126));
}

TEST_F(Completa, TheFullLayoutStatementsPrepareOnTheStandIn)
{
    auto f = Form();
    f->Q_Relatorio.ParamByName(QStringLiteral("NOTA_SAIDA")).AsFloat(5000);
    OrdenaRelatorioPorProduto(f->Q_Relatorio);
    EXPECT_TRUE(f->Q_Relatorio.Active());
    QStringList problemas;
    for (const QString& sql : {f->Q_Relatorio.SQL.Text(), QStringLiteral("Select Razao_Social\n  from norva_fis.empresa\n where codigo_empresa = 3")})
        for (const QString& e : conn_->Check(sql)) problemas << e;
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

// ---------------------------------------------------------------- without page totals

// Vistrano sets 44 lines of 94 columns at ten to the inch and writes in the default font
// but for the description (compressed, cut to 50); "CONTINUA..." goes a line below the
// last product.
TEST_F(Completa, VistranoGeometryAndFonts)
{
    Itens(11);
    Executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = 'PRODUTO 01 %1' WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 500001")
                .arg(QString(50, QLatin1Char('D'))));
    Imprime(1, kCertVistrano, QStringLiteral("LACRADO"));
    const TPrintPage& p = gravador->Ultimo().paginas.at(0);
    EXPECT_EQ(p.linhas, 44);
    EXPECT_EQ(p.colunas, 94);
    EXPECT_EQ(p.fontePadrao, S10cpp);
    ASSERT_EQ(gravador->Paginas(), 2);
    EXPECT_EQ(Em(1, 12, 4), (QStringLiteral("PRODUTO 01 ") + QString(50, QLatin1Char('D'))).left(50));
    EXPECT_EQ(TipoEm(1, 12, 4), tcImpF);
    EXPECT_EQ(Em(1, 12, 55), QStringLiteral("    11,000"));
    EXPECT_EQ(TipoEm(1, 12, 55), tcImp);
    EXPECT_EQ(Em(1, 12, 66), QStringLiteral("   1,00"));
    EXPECT_EQ(Em(1, 22, 4), QStringLiteral("CONTINUA..."));
    EXPECT_EQ(TipoEm(1, 22, 4), tcImp);
    EXPECT_EQ(Em(2, 12, 4), QStringLiteral("PRODUTO 11"));
    EXPECT_EQ(Em(2, 13, 3), Estrelas(90));
    EXPECT_EQ(Em(2, 14, 4), QStringLiteral("LACRADO"));
    EXPECT_EQ(Em(1, 27, 17), QStringLiteral("VISTRANO CARNES - SIF 2245"));
    EXPECT_EQ(Em(1, 26, 56), QStringLiteral("SUPERMERCADO BOA COMPRA LTDA"));
    EXPECT_EQ(Em(1, 32, 55), QStringLiteral("3"));
    EXPECT_EQ(Em(1, 34, 47), QStringLiteral("RIBEIRAO PRETO - SP"));
    EXPECT_EQ(TipoEm(1, 34, 47), tcImpF);
    EXPECT_EQ(Em(1, 30, 24), QStringLiteral("14:30:00"));
    Ouro(QStringLiteral("vistrano_pagina1"), 1);
}

// The remark slices: Vistrano 86 (the third past 173), the others 126 (past 253).
TEST_F(Completa, RemarkSlicesPerEdition)
{
    struct Caso {
        const char* nome;
        int tamanho, linhas, coluna, primeira;
    };
    const Caso casos[] = {
        {"ex_impressao_certificado_sanitario_vistrano", 86, 1, 4, 13}, {"ex_impressao_certificado_sanitario_vistrano", 87, 2, 4, 13},
        {"ex_impressao_certificado_sanitario_vistrano", 173, 2, 4, 13}, {"ex_impressao_certificado_sanitario_vistrano", 174, 3, 4, 13},
        {"ex_impressao_certificado_sanitario_ambreth", 126, 1, 6, 15},  {"ex_impressao_certificado_sanitario_ambreth", 253, 2, 6, 15},
        {"ex_impressao_certificado_sanitario_fenwulonorte", 254, 3, 9, 12}, {"ex_impressao_certificado_sanitario_fenwulonorte", 1, 0, 9, 12},
    };
    Itens(1);
    for (const Caso& c : casos) {
        Imprime(1, QString::fromLatin1(c.nome), QString(c.tamanho, QLatin1Char('R')));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Em(1, c.primeira + 1 + i, c.coluna).isEmpty(), i >= c.linhas) << c.nome << " " << c.tamanho << " line " << i;
    }
}

// Ambreth prints the brand in the blocks of pages closed before a product, not in the
// last page's; its seal time prints at zero, Vistrano's does not.
TEST_F(Completa, AmbrethBrandAndTheZeroSealTime)
{
    Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET MARCA = 'BOI BRAVO' WHERE SEQUENCIAL_NOTA_SAIDA = 5000"));
    Itens(11);
    Configura("IMPRIME_CERTIFICADO_INSPECAO", kCertAmbreth);
    auto f = Form();
    f->AdrockDateTimeEdit3->Time(TDateTime(0.0));
    f->rgTipoDocumento->ItemIndex(1);
    f->B_Imprime->Click();
    ASSERT_EQ(gravador->Paginas(), 2);
    EXPECT_EQ(Em(1, 23, 124), QStringLiteral("CONTINUA..."));
    EXPECT_EQ(Em(1, 27, 35), QStringLiteral("BOI BRAVO"));
    EXPECT_TRUE(Em(2, 27, 35).isEmpty());
    EXPECT_EQ(Em(2, 24, 110), QStringLiteral("Temp.: -18 GRAUS"));
    EXPECT_EQ(Em(2, 30, 35), QStringLiteral("00:00:00"));
    EXPECT_EQ(Em(2, 34, 55), QStringLiteral("RIBEIRAO PRETO,"));
    Ouro(QStringLiteral("ambreth_pagina2"), 2);

    Configura("IMPRIME_CERTIFICADO_INSPECAO", kCertVistrano);
    f->B_Imprime->Click();
    EXPECT_TRUE(Em(1, 30, 24).isEmpty());
}

// FenwuloNorte: the customer's sender, the first row's consignee, transport and plate.
TEST_F(Completa, FenwuloNorteBlock)
{
    Itens(2);
    auto f = Imprime(1, kCertFenwuloNorte);
    EXPECT_EQ(Em(1, 11, 9), QStringLiteral("PRODUTO 01"));
    EXPECT_EQ(Em(1, 13, 9), Estrelas(73));
    EXPECT_EQ(Em(1, 26, 86), QStringLiteral("FENWULO NORTE ALIMENTOS LTDA"));
    EXPECT_EQ(Em(1, 27, 86), QStringLiteral("SUPERMERCADO BOA COMPRA LTDA"));
    EXPECT_EQ(Em(1, 31, 61), QStringLiteral("03"));
    EXPECT_EQ(Em(1, 34, 126), QStringLiteral("26"));
}

// Every certificate and guide export of the module, pressed through the form, reaches a
// built edition and prints the invoice's products.
TEST_F(Completa, EveryCertificateAndGuideExportReachesAnEdition)
{
    Produtos(2);
    int exportes = 0;
    for (const EditionEntry& e : EditionRegistry::Entries()) {
        if (e.kind != EditionKind::ReportForm) continue;
        const QString nome = QString::fromLatin1(e.exportName);
        ASSERT_TRUE(EditionRegistry::Available(QString::fromLatin1(e.editionName))) << e.exportName;
        ++exportes;
        const int tipo = nome.contains(QStringLiteral("uia"), Qt::CaseInsensitive) ? 0 : 1;
        gravador = std::make_shared<TRDGravador>();
        Configura(tipo == 0 ? "IMPRIME_GUIA_TRANSITO" : "IMPRIME_CERTIFICADO_INSPECAO", nome);
        auto f = Form();
        bool produto = false;
        const auto procura = [&](const auto& paginas) {
            for (const TPrintPage& p : paginas)
                for (const TRDChamada& c : p.chamadas) produto = produto || c.texto == QStringLiteral("PRODUTO 01");
        };
        f->RDprint1.PreviewHook = [&](TRDprint&, const TPrintJob& job) { procura(job.paginas); };
        f->rgTipoDocumento->ItemIndex(tipo);
        f->B_Imprime->Click();
        if (!gravador->trabalhos.empty()) procura(gravador->Ultimo().paginas);
        EXPECT_TRUE(produto) << e.exportName;
    }
    EXPECT_EQ(exportes, 30);
    dialogs.VerifyAllUsed();
}

} // namespace
