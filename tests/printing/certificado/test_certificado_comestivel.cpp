// The edible and inedible certificates and guides pressed through the form on the
// embedded stand-in: the layout the invoice's products choose, the remark area at the
// foot of the product area, the pages and their own totals, each edition's rules.
#include "printing/certificado/EdicaoComestivel.h"
#include "shell/editions/EditionRegistry.h"
#include "tests/printing/certificado/CertificadoFixture.h"

namespace {

const QString kCertMerovin = QStringLiteral("ex_impressao_certificado_sanitario_merovin");

using Comestivel = CertificadoEmbutido;

// The remarks take r lines of 120 at the foot of the edible Merovin product area (lines 16
// to 33): R = 34 - r; the lines between the product and R are filled with "x".
TEST_F(Comestivel, RemarksTakeTheLastLinesOfTheProductArea)
{
    struct Caso {
        int tamanho, r;
    };
    Produtos(1);
    for (const Caso c : {Caso{0, 0}, Caso{1, 1}, Caso{120, 1}, Caso{121, 2}, Caso{960, 8}}) {
        QString obs;
        for (int i = 0; i < c.tamanho; ++i) obs += QChar(u'A' + (i / 120));
        Imprime(1, kCertMerovin, obs);
        ASSERT_EQ(gravador->Paginas(), 1) << c.tamanho;
        EXPECT_EQ(Em(1, 16, 8), QStringLiteral("PRODUTO 01"));
        const int R = 34 - c.r;
        for (int linha = 17; linha <= 33; ++linha) {
            const QString esperado = linha < R ? QString(120, QLatin1Char('x')) : obs.mid((linha - R) * 120, 120);
            EXPECT_EQ(Em(1, linha, 8), esperado) << c.tamanho << " line " << linha;
        }
        EXPECT_TRUE(Em(1, 34, 8).isEmpty());
    }
}

// A remark longer than the eight lines is refused before anything prints.
TEST_F(Comestivel, ARemarkOverEightLinesIsRefused)
{
    Produtos(3);
    dialogs.Expect(QStringLiteral("As observações passam de 960 caracteres e não cabem no documento: reduza o texto para imprimir."));
    EXPECT_THROW(Imprime(1, kCertMerovin, QString(961, QLatin1Char('A'))), EAbort);
    dialogs.VerifyAllUsed();
    EXPECT_TRUE(gravador->trabalhos.empty());
    // 1048 fit the Ulmatra guide's lines of 131, 1049 do not.
    Imprime(0, QStringLiteral("ex_impressao_guia_transito_ulmatra"), QString(1048, QLatin1Char('A')));
    EXPECT_EQ(gravador->Paginas(), 1);
    dialogs.Expect(QStringLiteral("As observações passam de 1048 caracteres e não cabem no documento: reduza o texto para imprimir."));
    EXPECT_THROW(Imprime(0, QStringLiteral("ex_impressao_guia_transito_ulmatra"), QString(1049, QLatin1Char('A'))), EAbort);
    dialogs.VerifyAllUsed();
}

// 20 products, 200 characters of remarks: page 1 holds 16 products and the two remark
// lines; page 2 the other 4, fill lines 20 to 31 and the remarks again; each footer its
// own page's totals.
TEST_F(Comestivel, TwentyProductsShowTheRemarksOnTheFirstAndTheLastPage)
{
    Produtos(20);
    const QString obs = QString(120, QLatin1Char('R')) + QString(80, QLatin1Char('S'));
    Imprime(1, kCertMerovin, obs);
    ASSERT_EQ(gravador->Paginas(), 2);
    EXPECT_EQ(Em(1, 31, 8), QStringLiteral("PRODUTO 16"));
    for (int p : {1, 2}) {
        EXPECT_EQ(Em(p, 32, 8), QString(120, QLatin1Char('R'))) << p;
        EXPECT_EQ(Em(p, 33, 8), QString(80, QLatin1Char('S'))) << p;
    }
    EXPECT_EQ(Em(2, 16, 8), QStringLiteral("PRODUTO 17"));
    EXPECT_EQ(Em(2, 19, 8), QStringLiteral("PRODUTO 20"));
    for (int linha = 20; linha <= 31; ++linha) EXPECT_EQ(Em(2, linha, 8), QString(120, QLatin1Char('x'))) << linha;
    EXPECT_EQ(Em(1, 35, 80), Peso(PesoItens(1, 16)));
    EXPECT_EQ(Em(1, 35, 103), Qtd(QtdItens(1, 16)));
    EXPECT_EQ(Em(2, 35, 80), Peso(PesoItens(17, 20)));
    EXPECT_EQ(Em(2, 35, 103), Qtd(QtdItens(17, 20)));
    Ouro(QStringLiteral("merovin_certificado_pagina2"), 2);
}

// 34 products: page 2 is full of products 17 to 34; the remarks need a third page of
// fill lines and remarks whose footer shows zero totals.
TEST_F(Comestivel, ThirtyFourProductsPutTheRemarksOnAPageWithZeroTotals)
{
    Produtos(34);
    Imprime(1, kCertMerovin, QString(200, QLatin1Char('R')));
    ASSERT_EQ(gravador->Paginas(), 3);
    EXPECT_EQ(Em(2, 16, 8), QStringLiteral("PRODUTO 17"));
    EXPECT_EQ(Em(2, 33, 8), QStringLiteral("PRODUTO 34"));
    EXPECT_EQ(Em(2, 35, 80), Peso(PesoItens(17, 34)));
    for (int linha = 16; linha <= 31; ++linha) EXPECT_EQ(Em(3, linha, 8), QString(120, QLatin1Char('x'))) << linha;
    EXPECT_EQ(Em(3, 32, 8), QString(120, QLatin1Char('R')));
    EXPECT_EQ(Em(3, 33, 8), QString(80, QLatin1Char('R')));
    EXPECT_EQ(Em(3, 35, 80), Peso(0));
    EXPECT_EQ(Em(3, 35, 103), Qtd(0));
    EXPECT_EQ(Em(3, 35, 30), QStringLiteral("1500"));

    // Exactly B - r products: the remarks follow them once, no fill lines.
    Produtos(16);
    Imprime(1, kCertMerovin, QString(200, QLatin1Char('R')));
    ASSERT_EQ(gravador->Paginas(), 1);
    EXPECT_EQ(Em(1, 31, 8), QStringLiteral("PRODUTO 16"));
    EXPECT_EQ(Em(1, 32, 8), QString(120, QLatin1Char('R')));
}

// The edibility of this invoice's products chooses the layout; an invoice of another
// number has no say.
TEST_F(Comestivel, TheInvoicesProductsChooseTheEdibleOrInedibleLayout)
{
    Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO)"
                           " VALUES (6000, 1501, 1, 2, 101, 'I')"));
    Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, DESCRICAO, QUANTIDADE,"
                           " PESO, CODIGO_PRODUTO) VALUES (600001, 6000, 'PICANHA', 1, 1, 10010)"));
    Executa(QStringLiteral("UPDATE NORVA_VEN.PRODUTO SET COMESTIVEL = 1 WHERE CODIGO_PRODUTO = '10010'"));
    struct Caso {
        int comestivel;
        int linhaProduto, linhaNotas;
    };
    for (const Caso c : {Caso{1, 16, 35}, Caso{0, 19, 34}, Caso{-1, 19, 34}}) {
        Produtos(1, c.comestivel);
        Imprime(1, kCertMerovin);
        EXPECT_EQ(Em(1, c.linhaProduto, 8), QStringLiteral("PRODUTO 01")) << c.comestivel;
        EXPECT_EQ(Em(1, c.linhaNotas, 30), QStringLiteral("1500")) << c.comestivel;
    }
    // The Merovin guide: 18 product lines edible, 17 inedible.
    Produtos(18, 1);
    Imprime(0, QStringLiteral("ex_impressao_guia_transito_merovin"));
    EXPECT_EQ(gravador->Paginas(), 1);
    EXPECT_EQ(Em(1, 34, 8), QStringLiteral("PRODUTO 18"));
    Produtos(18, 0);
    Imprime(0, QStringLiteral("ex_impressao_guia_transito_merovin"));
    EXPECT_EQ(gravador->Paginas(), 2);
    EXPECT_EQ(Em(2, 17, 8), QStringLiteral("PRODUTO 18"));
}

// Without a product of the invoice the edition refuses before printing anything.
TEST_F(Comestivel, NoProductIsRefusedAndTheJobDiscarded)
{
    Itens(2);
    dialogs.Expect(kSemProdutos);
    EXPECT_THROW(Imprime(1, kCertMerovin), EAbort);
    dialogs.VerifyAllUsed();
    EXPECT_TRUE(gravador->trabalhos.empty());
    EXPECT_TRUE(gravador->eventos.contains(QStringLiteral("Descartado")));
}

// The series, the year and the missing seal time per edition (edible products, series
// "1", no seal time, degrees "0").
TEST_F(Comestivel, SeriesYearAndSealRulesPerEdition)
{
    struct Caso {
        int tipo;
        const char* nome;
        int linhaSerie, colunaSerie;
        const char* serie;
        int linhaAno, colunaAno;
        const char* ano;
        int linhaHora, colunaHora;
        const char* hora;
        int linhaGraus, colunaGraus;
    };
    const Caso casos[] = {
        {1, "ex_impressao_certificado_sanitario_merovin", 35, 60, "1", 50, 150, "2026", 45, 49, "", 35, 122},
        {1, "ex_impressao_certificado_sanitario_merovin_wendaro", 29, 60, "1", 47, 150, "2026", 41, 49, "", 29, 132},
        {1, "ex_impressao_certificado_sanitario_merovin_colbera", 38, 60, "1", 53, 150, "26", 48, 49, "XXXXXX", 38, 130},
        {1, "ex_ImpressaoCertificadoSanitarioMerovinXalupe", 35, 60, "1", 50, 150, "2026", 45, 49, "", 35, 122},
        {1, "ex_impressao_certificado_sanitario_polvenca", 35, 64, "1", 49, 146, "2026", 45, 53, "", 35, 126},
        {0, "ex_impressao_guia_transito_merovin", 36, 60, "3", 51, 150, "2026", 46, 49, "", 36, 122},
        {0, "ex_impressao_guia_transito_ulmatra", 33, 41, "1", 49, 123, "2026", 44, 42, "", 33, 115},
        {0, "ex_impressao_guia_transito_merovin_wendaro", 29, 60, "3", 47, 150, "2026", 41, 49, "", 29, 132},
        {0, "ex_ImpressaoGuiaTransitoMerovinXalupe", 35, 60, "1", 50, 150, "2026", 45, 49, "", 35, 122},
        {0, "ex_impressao_guia_transito_xalupe", 27, 53, "3", 40, 143, "26", 33, 40, "", 27, 116},
    };
    Produtos(2);
    for (const Caso& c : casos) {
        Configura(c.tipo == 0 ? "IMPRIME_GUIA_TRANSITO" : "IMPRIME_CERTIFICADO_INSPECAO", QString::fromLatin1(c.nome));
        gravador = std::make_shared<TRDGravador>();
        auto f = Form();
        f->AdrockDateTimeEdit3->Time(TDateTime(0.0));
        f->rgTipoDocumento->ItemIndex(c.tipo);
        f->B_Imprime->Click();
        ASSERT_EQ(gravador->trabalhos.size(), 1u) << c.nome;
        EXPECT_EQ(Em(1, c.linhaSerie, c.colunaSerie), QString::fromLatin1(c.serie)) << c.nome;
        EXPECT_EQ(Em(1, c.linhaAno, c.colunaAno), QString::fromLatin1(c.ano)) << c.nome;
        EXPECT_EQ(Em(1, c.linhaHora, c.colunaHora), QString::fromLatin1(c.hora)) << c.nome;
        EXPECT_EQ(Em(1, c.linhaGraus, c.colunaGraus), QStringLiteral("-18 GRAUS")) << c.nome;
        // A series other than exactly "1", degrees "0": printed as typed, and none.
        f->edSerie->Text(QStringLiteral("01"));
        f->edGrau1->Text(QStringLiteral("0"));
        f->B_Imprime->Click();
        EXPECT_EQ(Em(1, c.linhaSerie, c.colunaSerie), QStringLiteral("01")) << c.nome;
        EXPECT_TRUE(Em(1, c.linhaGraus, c.colunaGraus).isEmpty()) << c.nome;
    }
}

// The inspection number and the transport: "SIF - " and the typed SIF or the plant's,
// the means typed or "ROD: " and the plate; the Xalupe guide never reads the typed SIF
// and prints the brand in the firm's place.
TEST_F(Comestivel, InspectionNumberAndTransportFallBack)
{
    struct Caso {
        const char* sif;
        const char* meio;
        const char* sifEsperado;
        const char* transporte;
    };
    Produtos(1);
    Configura("IMPRIME_CERTIFICADO_INSPECAO", kCertMerovin);
    Configura("IMPRIME_GUIA_TRANSITO", QStringLiteral("ex_impressao_guia_transito_xalupe"));
    for (const Caso c : {Caso{"9999", "", "SIF - 9999", "ROD: ABC1D23"}, Caso{"   ", "  ", "SIF - 2245", "  "},
                         Caso{"", "CARRETA", "SIF - 2245", "CARRETA"}}) {
        for (int tipo : {1, 0}) {
            gravador = std::make_shared<TRDGravador>();
            auto f = Form();
            f->EdtSif->Text(QString::fromLatin1(c.sif));
            f->edMeioTransporte->Text(QString::fromLatin1(c.meio));
            f->edPlaca->Text(QStringLiteral("ABC1D23"));
            f->rgTipoDocumento->ItemIndex(tipo);
            f->B_Imprime->Click();
            if (tipo == 1) {
                EXPECT_EQ(Em(1, 41, 49), QString::fromLatin1(c.sifEsperado)) << c.sif;
                EXPECT_EQ(Em(1, 43, 36), QString::fromLatin1(c.transporte)) << c.meio;
                EXPECT_EQ(Em(1, 39, 37), QStringLiteral("MEROVIN"));
                EXPECT_EQ(Em(1, 39, 106), QStringLiteral("SUPERMERCADO BOA COMPRA LTDA"));
            } else {
                EXPECT_EQ(Em(1, 31, 40), QStringLiteral("SIF - 2245")) << c.sif;
                EXPECT_EQ(Em(1, 32, 40), QString::fromLatin1(c.transporte)) << c.meio;
                EXPECT_EQ(Em(1, 30, 40), QStringLiteral(" ")); // the invoice has no brand
            }
        }
    }
}

// Where the footer of a page closed by a further product differs: the Merovin Xalupe
// guide's consignee a column right; the Xalupe guide's series "3" at 60 and its date line
// normal only at the end (edible), normal except at the end (inedible).
TEST_F(Comestivel, FootersThatMoveWithTheirOccasion)
{
    Produtos(19);
    Imprime(0, QStringLiteral("ex_ImpressaoGuiaTransitoMerovinXalupe"));
    ASSERT_EQ(gravador->Paginas(), 2);
    EXPECT_EQ(Em(1, 39, 107), QStringLiteral("SUPERMERCADO BOA COMPRA LTDA"));
    EXPECT_EQ(Em(1, 37, 106), QStringLiteral("FRIGORIFICO VALE DO CAPIM LTDA"));
    EXPECT_EQ(Em(2, 39, 106), QStringLiteral("SUPERMERCADO BOA COMPRA LTDA"));
    EXPECT_TRUE(Em(2, 39, 107).isEmpty());
    Produtos(19, 0);
    Imprime(0, QStringLiteral("ex_ImpressaoGuiaTransitoMerovinXalupe"));
    EXPECT_EQ(Em(1, 37, 107), QStringLiteral("FRIGORIFICO VALE DO CAPIM LTDA"));
    EXPECT_EQ(Em(2, 37, 106), QStringLiteral("FRIGORIFICO VALE DO CAPIM LTDA"));

    // Xalupe: twelve products a page on lines 15 to 26, above the footer's line 27.
    const QString xalupe = QStringLiteral("ex_impressao_guia_transito_xalupe");
    Produtos(13, 1);
    Imprime(0, xalupe);
    ASSERT_EQ(gravador->Paginas(), 2);
    EXPECT_EQ(Em(1, 26, 20), QStringLiteral("PRODUTO 12"));
    EXPECT_EQ(Em(1, 26, 7), QStringLiteral("10310/2245"));
    EXPECT_EQ(Em(1, 27, 60), QStringLiteral("3"));
    EXPECT_EQ(Em(2, 27, 53), QStringLiteral("3"));
    EXPECT_EQ(FonteEm(1, 40, 143), TFonte(comp17));
    EXPECT_EQ(FonteEm(2, 40, 143), TFonte(normal));
    EXPECT_EQ(Em(2, 34, 89), QStringLiteral("03"));
    Produtos(13, 0);
    Imprime(0, xalupe);
    EXPECT_EQ(Em(1, 27, 53), QStringLiteral("3"));
    EXPECT_EQ(FonteEm(1, 40, 143), TFonte(normal));
    EXPECT_EQ(FonteEm(2, 40, 143), TFonte(comp17));
    EXPECT_EQ(Em(1, 34, 89), QStringLiteral("03"));
    EXPECT_EQ(Em(2, 34, 104), QStringLiteral("03"));
    Ouro(QStringLiteral("xalupe_guia"), 2);
}

// The Ulmatra guide sets 48 lines at eight to the inch on the open job, also when it then
// refuses; its remark lines are 131 wide from the first column.
TEST_F(Comestivel, UlmatraSetsItsPageAndPrintsRemarksOf131)
{
    const QString ulmatra = QStringLiteral("ex_impressao_guia_transito_ulmatra");
    Produtos(1);
    const QString obs = QString(131, QLatin1Char('U')) + QStringLiteral("V");
    Imprime(0, ulmatra, obs);
    const TPrintPage& p = gravador->Ultimo().paginas.at(0);
    EXPECT_EQ(p.linhas, 48);
    EXPECT_EQ(p.colunas, 136);
    EXPECT_EQ(p.lpp, Oito);
    EXPECT_EQ(p.fontePadrao, S17cpp);
    EXPECT_EQ(Em(1, 28, 1), QString(131, QLatin1Char('x')));
    EXPECT_EQ(Em(1, 29, 1), QString(131, QLatin1Char('U')));
    EXPECT_EQ(Em(1, 30, 1), QStringLiteral("V"));
    EXPECT_EQ(Em(1, 38, 22), QStringLiteral("ULMATRA"));
    Ouro(QStringLiteral("ulmatra_guia"), 1);

    Itens(1);
    Configura("IMPRIME_GUIA_TRANSITO", ulmatra);
    auto f = Form();
    f->rgTipoDocumento->ItemIndex(0);
    dialogs.Expect(kSemProdutos);
    EXPECT_THROW(f->B_Imprime->Click(), EAbort);
    dialogs.VerifyAllUsed();
    EXPECT_EQ(f->RDprint1.TamanhoQteLinhas, 48);
    EXPECT_EQ(f->RDprint1.TamanhoQteLPP, Oito);
}

// Each edition of this family is behind its export: pressed through the form it prints.
TEST_F(Comestivel, EveryExportOfTheFamilyReachesItsEdition)
{
    Produtos(2);
    const std::pair<int, const char*> exportes[] = {
        {1, "ex_impressao_certificado_sanitario_merovin"},     {1, "ex_impressao_certificado_sanitario_merovin_wendaro"},
        {1, "ex_impressao_certificado_sanitario_merovin_colbera"}, {1, "ex_ImpressaoCertificadoSanitarioMerovinXalupe"},
        {1, "ex_impressao_certificado_sanitario_polvenca"},     {0, "ex_impressao_guia_transito_merovin"},
        {0, "ex_impressao_guia_transito_ulmatra"},             {0, "ex_impressao_guia_transito_merovin_wendaro"},
        {0, "ex_ImpressaoGuiaTransitoMerovinXalupe"},          {0, "ex_impressao_guia_transito_xalupe"},
    };
    for (const auto& [tipo, nome] : exportes) {
        Imprime(tipo, QString::fromLatin1(nome));
        ASSERT_EQ(gravador->trabalhos.size(), 1u) << nome;
        bool produto = false;
        for (const TRDChamada& c : gravador->Ultimo().Chamadas()) produto = produto || c.texto == QStringLiteral("PRODUTO 01");
        EXPECT_TRUE(produto) << nome;
    }
    dialogs.VerifyAllUsed();
}

TEST_F(Comestivel, TheEdibilityStatementsPrepareOnTheStandIn)
{
    QStringList problemas;
    for (const char* tag : {"", "/*PRG#8276*/", "/*PRG#8156*/", "/*PRG#8275*/", "/*PRG#8938*/", "/*PRG#8939*/", "/*PRG#8990*/"})
        for (const QString& e : conn_->Check(SqlComestivelEdicao(QString::fromLatin1(tag)).join(QLatin1Char('\n'))))
            problemas << QString::fromLatin1(tag) + QStringLiteral(": ") + e;
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

} // namespace
