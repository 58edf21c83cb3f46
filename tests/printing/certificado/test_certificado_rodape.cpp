// The Cruvessa certificate and guide and the Tasquel Mirabol guide, whose footer blocks
// are their own, pressed through the form on the embedded stand-in.
#include "tests/printing/certificado/CertificadoFixture.h"

namespace {

const QString kCertCruvessa = QStringLiteral("ex_impressao_certificado_sanitario_cruvessa");
const QString kGuiaCruvessa = QStringLiteral("ex_ImpressaoGuiaTransitoCruvessa");
const QString kGuiaMirabol = QStringLiteral("ex_impressao_guia_transito_tasquel_mirabol");

class Rodape : public CertificadoEmbutido {
protected:
    void SetUp() override
    {
        CertificadoEmbutido::SetUp();
        qputenv("NF_CERTIFICADO_REGISTRO_CRUVESSA", "S.I.F. 0777");
    }
    void TearDown() override
    {
        qunsetenv("NF_CERTIFICADO_REGISTRO_CRUVESSA");
        CertificadoEmbutido::TearDown();
    }
    static QString Estrelas(int n) { return QString(n, QLatin1Char('*')); }
};

// Ten products fill the guide's page: without remarks one page and one block; with a
// remark the page breaks with "CONTINUA..." at 139, the next holds the remark, is filled
// with "*" to line 24 and repeats the first page's totals.
TEST_F(Rodape, CruvessaGuideBreaksBeforeItsRemarks)
{
    Produtos(10);
    Imprime(0, kGuiaCruvessa);
    ASSERT_EQ(gravador->Paginas(), 1);
    EXPECT_EQ(Em(1, 24, 4), QStringLiteral("PRODUTO 10"));
    EXPECT_TRUE(Em(1, 24, 139).isEmpty());
    EXPECT_EQ(Em(1, 26, 19), QStringLiteral("1500"));
    EXPECT_EQ(Em(1, 26, 76), Peso(PesoItens(1, 10)));
    EXPECT_EQ(Em(1, 26, 96), Qtd(QtdItens(1, 10)));

    Imprime(0, kGuiaCruvessa, QStringLiteral("CARGA\nLACRADA"));
    ASSERT_EQ(gravador->Paginas(), 2);
    EXPECT_EQ(Em(1, 24, 139), QStringLiteral("CONTINUA..."));
    const QString obs = QStringLiteral("OBS: CARGA LACRADA");
    EXPECT_EQ(Em(2, 15, 4), obs + Estrelas(133 - int(obs.size())));
    for (int linha = 16; linha <= 24; ++linha) EXPECT_EQ(Em(2, linha, 4), Estrelas(133)) << linha;
    EXPECT_EQ(Em(2, 26, 76), Peso(PesoItens(1, 10)));
    Ouro(QStringLiteral("cruvessa_guia_pagina2"), 2);

    // Eleven products: "CONTINUA..." at 124 on the tenth's line, the eleventh's own sums.
    Produtos(11);
    Imprime(0, kGuiaCruvessa);
    ASSERT_EQ(gravador->Paginas(), 2);
    EXPECT_EQ(Em(1, 24, 124), QStringLiteral("CONTINUA..."));
    EXPECT_EQ(Em(2, 15, 4), QStringLiteral("PRODUTO 11"));
    EXPECT_EQ(Em(2, 26, 76), Peso(PesoItens(11, 11)));
}

// The certificate's edible flag moves its product area, shifts three columns and decides
// which block rows print.
TEST_F(Rodape, CruvessaCertificateFollowsItsEdibleFlag)
{
    Produtos(1, 1);
    Imprime(1, kCertCruvessa);
    EXPECT_EQ(Em(1, 15, 4), QStringLiteral("PRODUTO 01"));
    EXPECT_EQ(Em(1, 15, 72), Peso(11));
    EXPECT_EQ(Em(1, 15, 92), Qtd(1));
    EXPECT_EQ(Em(1, 15, 109), QStringLiteral("CAIXA"));
    EXPECT_EQ(Em(1, 16, 4), Estrelas(132));
    EXPECT_EQ(Em(1, 25, 22), QStringLiteral("1500"));
    EXPECT_EQ(Em(1, 25, 72), Peso(11));
    EXPECT_EQ(Em(1, 25, 92), QStringLiteral("    1,000"));
    EXPECT_EQ(Em(1, 27, 33), QStringLiteral("RIBEIRAO PRETO - SP"));
    EXPECT_EQ(Em(1, 28, 33), QStringLiteral("S.I.F. 0777")); // no brand: the plant's registration
    EXPECT_EQ(Em(1, 29, 33), QStringLiteral("FRIGOVALE - ENTREPOSTO RIBEIRAO PRETO- S.I.F 2245"));
    EXPECT_EQ(Em(1, 33, 71), QStringLiteral("03"));
    EXPECT_EQ(Em(1, 35, 62), QStringLiteral("%1").arg(QStringLiteral("RIBEIRAO PRETO,"), 30));
    EXPECT_EQ(Em(1, 35, 94), QStringLiteral("16"));
    EXPECT_EQ(Em(1, 35, 107), QStringLiteral("Março"));
    EXPECT_EQ(Em(1, 35, 130), QStringLiteral("26"));
    Ouro(QStringLiteral("cruvessa_certificado_comestivel"), 1);

    Produtos(1, 0);
    Imprime(1, kCertCruvessa);
    EXPECT_EQ(Em(1, 12, 4), QStringLiteral("PRODUTO 01"));
    EXPECT_EQ(Em(1, 12, 76), Peso(11));
    EXPECT_EQ(Em(1, 12, 113), QStringLiteral("CAIXA"));
    EXPECT_EQ(Em(1, 23, 4), Estrelas(132));
    EXPECT_EQ(Em(1, 25, 22), QStringLiteral("1500"));
    EXPECT_EQ(Em(1, 25, 76), Peso(11));
    EXPECT_TRUE(Em(1, 27, 33).isEmpty());
    EXPECT_TRUE(Em(1, 33, 71).isEmpty());
    EXPECT_TRUE(Em(1, 35, 62).isEmpty());
    EXPECT_EQ(Em(1, 27, 89), QStringLiteral("FRIGORIFICO VALE DO CAPIM LTDA"));
    EXPECT_EQ(Em(1, 35, 75), QStringLiteral("16"));
    EXPECT_EQ(Em(1, 35, 103), QStringLiteral("Março"));
    EXPECT_EQ(Em(1, 35, 121), QStringLiteral("26"));
}

// The certificate's remarks behind "OBS: " in slices of 132 filled with "*"; a page full
// of products breaks at its first remark line with "CONTINUA..." on the block's line 25.
TEST_F(Rodape, CruvessaCertificateRemarks)
{
    Produtos(1, 1);
    QString obs;
    for (int i = 0; i < 300; ++i) obs += QChar(u'a' + i % 26);
    Imprime(1, kCertCruvessa, obs);
    const QString texto = QStringLiteral("OBS: ") + obs;
    EXPECT_EQ(Em(1, 16, 4), texto.mid(0, 132));
    EXPECT_EQ(Em(1, 17, 4), texto.mid(132, 132));
    EXPECT_EQ(Em(1, 18, 4), texto.mid(264) + Estrelas(91));
    EXPECT_EQ(Em(1, 19, 4), Estrelas(132));

    Imprime(1, kCertCruvessa, QStringLiteral("   \n  "));
    EXPECT_EQ(Em(1, 16, 4), Estrelas(132));

    Produtos(10, 1);
    Imprime(1, kCertCruvessa, QStringLiteral("LACRE"));
    ASSERT_EQ(gravador->Paginas(), 2);
    EXPECT_EQ(Em(1, 25, 124), QStringLiteral("CONTINUA..."));
    EXPECT_EQ(Em(2, 15, 4), QStringLiteral("OBS: LACRE") + Estrelas(122));
}

// The transport line of the Cruvessa blocks: data switch by means of transport by plate.
TEST_F(Rodape, CruvessaTransportLine)
{
    struct Caso {
        int dados;
        const char* meio;
        const char* placa;
        const char* linha;
    };
    const Caso casos[] = {
        {1, "", "", "RODOVIARIO"},
        {1, "CARRETA", "", "RODOVIARIO - CARRETA"},
        {1, "  ", "ABC1D23", "RODOVIARIO - ABC1D23"},
        {1, "CARRETA", "ABC1D23", "RODOVIARIO - CARRETA - ABC1D23"},
        {0, "", "", ""},
        {0, "CARRETA", "", "CARRETA"},
        {0, "  ", "ABC1D23", "RODOVIARIO - ABC1D23"},
        {0, "CARRETA", "ABC1D23", "CARRETA - ABC1D23"},
    };
    Produtos(1);
    Configura("IMPRIME_GUIA_TRANSITO", kGuiaCruvessa);
    for (const Caso& c : casos) {
        Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET IMPRIME_DADOS_CERTIFICADO = %1 WHERE CODIGO_EMPRESA = 1").arg(c.dados));
        gravador = std::make_shared<TRDGravador>();
        auto f = Form();
        f->edMeioTransporte->Text(QString::fromLatin1(c.meio));
        f->edPlaca->Text(QString::fromLatin1(c.placa));
        f->AdrockDateTimeEdit3->Time(TDateTime(0.0));
        f->rgTipoDocumento->ItemIndex(0);
        f->B_Imprime->Click();
        EXPECT_EQ(Em(1, 31, 33), QString::fromLatin1(c.linha)) << c.dados << c.meio << c.placa;
        // With company data the inspection line is the brand's and the plant's SIF.
        EXPECT_EQ(Em(1, 30, 33), c.dados ? QStringLiteral("  - S.I.F 2245") : QStringLiteral("FRIGOVALE - ENTREPOSTO RIBEIRAO PRETO- S.I.F 2245"));
        EXPECT_TRUE(Em(1, 32, 33).isEmpty()); // no seal time
        EXPECT_EQ(Em(1, 32, 89), QStringLiteral("LAC-7781"));
    }
    Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET MARCA = 'BOI BRAVO' WHERE SEQUENCIAL_NOTA_SAIDA = 5000"));
    Imprime(0, kGuiaCruvessa);
    EXPECT_EQ(Em(1, 29, 33), QStringLiteral("BOI BRAVO"));
}

// Tasquel Mirabol: a one-character remark prints only the separator; 400 characters
// three slices of 126 (the rest dropped); twelve products and no remark neither.
TEST_F(Rodape, TasquelMirabolRemarksAndBlock)
{
    Produtos(2);
    Imprime(0, kGuiaMirabol, QStringLiteral("A"));
    ASSERT_EQ(gravador->Paginas(), 1);
    EXPECT_EQ(Em(1, 11, 2), QStringLiteral("PRODUTO 01"));
    EXPECT_EQ(Em(1, 11, 68), Peso(11));
    EXPECT_EQ(Em(1, 11, 92), Qtd(1));
    EXPECT_EQ(Em(1, 11, 108), QStringLiteral("CAIXA"));
    EXPECT_EQ(Em(1, 13, 3), Estrelas(70));
    EXPECT_EQ(FonteEm(1, 13, 3), TFonte(normal));
    EXPECT_TRUE(Em(1, 14, 10).isEmpty());

    QString obs;
    for (int i = 0; i < 400; ++i) obs += QChar(u'a' + i % 26);
    Imprime(0, kGuiaMirabol, obs);
    EXPECT_EQ(Em(1, 14, 10), obs.mid(0, 126));
    EXPECT_EQ(Em(1, 15, 10), obs.mid(126, 126));
    EXPECT_EQ(Em(1, 16, 10), obs.mid(252, 126));
    EXPECT_TRUE(Em(1, 17, 10).isEmpty());
    // The block, seal time at zero printed as such.
    EXPECT_EQ(Em(1, 24, 20), QStringLiteral("1500"));
    EXPECT_EQ(Em(1, 24, 68), Peso(PesoItens(1, 2)));
    EXPECT_EQ(Em(1, 24, 91), Qtd(QtdItens(1, 2)));
    EXPECT_EQ(Em(1, 27, 20), QStringLiteral("FRIGOVALE ALIMENTOS"));
    EXPECT_EQ(Em(1, 27, 85), QStringLiteral("SUPERMERCADO BOA COMPRA LTDA"));
    EXPECT_EQ(Em(1, 29, 21), QStringLiteral("CAMINHAO BAU"));
    EXPECT_EQ(Em(1, 34, 20), QStringLiteral("          RIBEIRAO PRETO,"));
    EXPECT_EQ(Em(1, 34, 115), QStringLiteral("26"));
    Ouro(QStringLiteral("tasquel_mirabol"), 1);

    Produtos(12);
    Imprime(0, kGuiaMirabol);
    ASSERT_EQ(gravador->Paginas(), 1);
    EXPECT_EQ(Em(1, 22, 2), QStringLiteral("PRODUTO 12"));
    EXPECT_TRUE(Em(1, 23, 3).isEmpty());

    // Company data: the road and the plate; the seal time printed even at zero.
    Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET IMPRIME_DADOS_CERTIFICADO = 1 WHERE CODIGO_EMPRESA = 1"));
    Configura("IMPRIME_GUIA_TRANSITO", kGuiaMirabol);
    auto f = Form();
    f->edPlaca->Text(QStringLiteral("ABC1D23"));
    f->AdrockDateTimeEdit3->Time(TDateTime(0.0));
    f->rgTipoDocumento->ItemIndex(0);
    f->B_Imprime->Click();
    EXPECT_EQ(Em(1, 29, 21), QStringLiteral("Rodoviário - ABC1D23"));
    EXPECT_EQ(Em(1, 30, 31), QStringLiteral("00:00:00"));
    EXPECT_EQ(Em(1, 28, 32), QStringLiteral("RIBEIRAO PRETO - SP"));
}

// The Cruvessa editions refuse an invoice without products before printing.
TEST_F(Rodape, CruvessaRefusesAnInvoiceWithoutProducts)
{
    Itens(3);
    for (const auto& [tipo, nome] : {std::pair{1, kCertCruvessa}, std::pair{0, kGuiaCruvessa}}) {
        dialogs.Expect(kSemProdutos);
        EXPECT_THROW(Imprime(tipo, nome), EAbort);
        dialogs.VerifyAllUsed();
        EXPECT_TRUE(gravador->trabalhos.empty());
    }
}

} // namespace
