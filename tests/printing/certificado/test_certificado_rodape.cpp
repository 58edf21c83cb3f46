// The Cruvessa certificate and guide and the Tasquel Mirabol guide, whose footer blocks
// are their own, pressed through the form on the embedded stand-in.
#include "tests/printing/certificado/CertificadoFixture.h"

namespace {

const QString kCertCruvessa = QStringLiteral("ex_impressao_certificado_sanitario_cruvessa");
const QString kGuiaCruvessa = QStringLiteral("ex_ImpressaoGuiaTransitoCruvessa");
const QString kGuiaMirabol = QStringLiteral("ex_impressao_guia_transito_tasquel_mirabol");
const QString kCertCelvino = QStringLiteral("ex_impressao_certificado_sanitario_cel_vino");
const QString kGuiaCelvino = QStringLiteral("ex_impressao_guia_transito_cel_vino");
const QString kCertOstrane = QStringLiteral("ex_impressao_certificado_sanitario_avulso_ostrane");
const QString kGuiaOstrane = QStringLiteral("ex_impressao_guia_transito_avulso_ostrane");
const QString kCertQuelbra = QStringLiteral("ex_impressao_certificado_sanitario_quel_bra");
const QString kGuiaQuelbra = QStringLiteral("ex_impressao_guia_transito_quel_bra");

class Rodape : public CertificadoEmbutido {
protected:
    void SetUp() override
    {
        CertificadoEmbutido::SetUp();
        qputenv("NF_CERTIFICADO_REGISTRO_CRUVESSA", "S.I.F. 0777");
        qputenv("NF_CERTIFICADO_REGISTRO_CELVINO", "SIF 0912");
    }
    void TearDown() override
    {
        qunsetenv("NF_CERTIFICADO_REGISTRO_CRUVESSA");
        qunsetenv("NF_CERTIFICADO_REGISTRO_CELVINO");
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

// ---------------------------------------------------------------- Celvino, Ostrane, Quelbra

// Celvino certificate: sixteen products fill one page with no fill line; a seventeenth
// breaks it with "CONTINUA..." on the sixteenth's line and the sixteen's sums; the next
// page holds it, fill lines of 132 "*" and its own sums.
TEST_F(Rodape, CelvinoCertificatePagesAndSums)
{
    Produtos(16);
    Imprime(1, kCertCelvino);
    ASSERT_EQ(gravador->Paginas(), 1);
    EXPECT_EQ(Em(1, 14, 5), QStringLiteral("PRODUTO 01"));
    EXPECT_EQ(Em(1, 29, 5), QStringLiteral("PRODUTO 16"));
    EXPECT_TRUE(Em(1, 29, 125).isEmpty());
    EXPECT_EQ(Em(1, 31, 22), QStringLiteral("1500"));
    EXPECT_EQ(Em(1, 44, 120), QStringLiteral("26"));
    EXPECT_EQ(Em(1, 35, 34), QStringLiteral("SIF 0912")); // no brand: the plant's registration

    Produtos(17);
    Imprime(1, kCertCelvino);
    ASSERT_EQ(gravador->Paginas(), 2);
    EXPECT_EQ(Em(1, 29, 125), QStringLiteral("CONTINUA..."));
    EXPECT_EQ(Em(1, 31, 76), Peso(PesoItens(1, 16)));
    EXPECT_EQ(Em(1, 31, 97), QStringLiteral("%1").arg(FormatFloat(QStringLiteral(",0.000"), QtdItens(1, 16)), 9));
    EXPECT_EQ(Em(2, 14, 5), QStringLiteral("PRODUTO 17"));
    for (int linha = 15; linha <= 29; ++linha) EXPECT_EQ(Em(2, linha, 5), Estrelas(132)) << linha;
    EXPECT_EQ(Em(2, 31, 76), Peso(PesoItens(17, 17)));
    Ouro(QStringLiteral("celvino_certificado_pagina2"), 2);
}

// Sixteen products and a remark: the certificate breaks at its first remark line with
// "CONTINUA..." on line 33 and prints zero sums under the remarks; the guide breaks before
// them without it at the remarks and repeats the first page's sums.
TEST_F(Rodape, CelvinoRemarkBreaksByDocument)
{
    Produtos(16);
    Imprime(1, kCertCelvino, QStringLiteral("CARGA LACRADA"));
    ASSERT_EQ(gravador->Paginas(), 2);
    EXPECT_EQ(Em(1, 33, 125), QStringLiteral("CONTINUA..."));
    EXPECT_TRUE(Em(1, 29, 125).isEmpty());
    EXPECT_EQ(Em(2, 14, 5), QStringLiteral("OBS: CARGA LACRADA") + Estrelas(132 - 18));
    EXPECT_EQ(Em(2, 15, 5), Estrelas(132));
    EXPECT_EQ(Em(2, 31, 76), Peso(0));

    Imprime(0, kGuiaCelvino, QStringLiteral("CARGA LACRADA"));
    ASSERT_EQ(gravador->Paginas(), 2);
    EXPECT_EQ(Em(1, 29, 125), QStringLiteral("CONTINUA..."));
    EXPECT_TRUE(Em(1, 33, 125).isEmpty());
    EXPECT_EQ(Em(2, 14, 5), QStringLiteral("OBS: CARGA LACRADA") + Estrelas(132 - 18));
    EXPECT_EQ(Em(2, 31, 76), Peso(PesoItens(1, 16)));
    EXPECT_EQ(Em(2, 31, 97), Qtd(QtdItens(1, 16)));
    EXPECT_EQ(Em(2, 44, 39), QStringLiteral("          RIBEIRAO PRETO,"));

    // A remarks box of blanks on a full guide page still breaks it: the next page holds
    // only fill lines and the block.
    Imprime(0, kGuiaCelvino, QStringLiteral("   "));
    ASSERT_EQ(gravador->Paginas(), 2);
    EXPECT_EQ(Em(2, 14, 5), Estrelas(132));
}

// A remark that finds the certificate's page full of products breaks it with "CONTINUA..."
// on the line the block leaves: 33 for Celvino, 25 for Ostrane and Quelbra; the next page
// starts with the remark and its block shows zero sums.
TEST_F(Rodape, ACertificateRemarkBreakContinuesBelowTheBlock)
{
    struct Caso {
        QString nome;
        int produtos, primeira, linhaContinua, colunaObs, colunaPeso, linhaBloco;
    };
    const Caso casos[] = {
        {kCertCelvino, 16, 14, 33, 5, 76, 31},
        {kCertOstrane, 10, 14, 25, 5, 78, 24},
        {kCertQuelbra, 11, 12, 25, 7, 75, 24},
    };
    for (const Caso& c : casos) {
        Produtos(c.produtos);
        Imprime(1, c.nome, QStringLiteral("CARGA LACRADA"));
        ASSERT_EQ(gravador->Paginas(), 2) << c.nome.toStdString();
        EXPECT_EQ(Em(1, c.linhaContinua, 125), QStringLiteral("CONTINUA...")) << c.nome.toStdString();
        // Not on the last product line: that one is the break after products.
        EXPECT_TRUE(Em(1, c.primeira + c.produtos - 1, 125).isEmpty()) << c.nome.toStdString();
        EXPECT_TRUE(Em(2, c.primeira, c.colunaObs).startsWith(QStringLiteral("OBS: CARGA LACRADA*"))) << c.nome.toStdString();
        EXPECT_EQ(Em(2, c.linhaBloco, c.colunaPeso), Peso(0)) << c.nome.toStdString();
        EXPECT_TRUE(Em(2, c.linhaContinua, 125).isEmpty()) << c.nome.toStdString();
    }
}

// The Ostrane guide by the form's edible check: edible products get the tall page of 63
// lines, twelve products from 16 with the packing at 114 and the tall block down to 49;
// others nine from 15, packing at 110, the compact block down to 36 on 44 lines.
TEST_F(Rodape, OstraneGuideTallOrCompact)
{
    Produtos(1, 1);
    auto f = Imprime(0, kGuiaOstrane);
    EXPECT_EQ(f->layout_comestivel, 1);
    const TPrintPage& alta = gravador->Ultimo().paginas.at(0);
    EXPECT_EQ(alta.linhas, 63);
    EXPECT_EQ(alta.colunas, 140);
    EXPECT_EQ(Em(1, 16, 8), QStringLiteral("PRODUTO 01"));
    EXPECT_EQ(Em(1, 16, 114), QStringLiteral("CAIXA"));
    EXPECT_EQ(Em(1, 27, 8), Estrelas(128));
    EXPECT_EQ(Em(1, 29, 32), QStringLiteral("1500"));
    EXPECT_EQ(Em(1, 49, 134), QStringLiteral("26"));
    EXPECT_LE(49, alta.linhas);
    Ouro(QStringLiteral("ostrane_guia_alta"), 1);

    Produtos(10, 0);
    f = Imprime(0, kGuiaOstrane);
    EXPECT_EQ(f->layout_comestivel, 0);
    const TPrintPage& compacta = gravador->Ultimo().paginas.at(0);
    EXPECT_EQ(compacta.linhas, 44);
    ASSERT_EQ(gravador->Paginas(), 2);
    EXPECT_EQ(Em(1, 23, 8), QStringLiteral("PRODUTO 09"));
    EXPECT_EQ(Em(1, 23, 110), QStringLiteral("CAIXA"));
    EXPECT_EQ(Em(1, 23, 125), QStringLiteral("CONTINUA..."));
    EXPECT_EQ(Em(1, 36, 134), QStringLiteral("26"));
    EXPECT_EQ(Em(2, 15, 8), QStringLiteral("PRODUTO 10"));
    EXPECT_EQ(Em(2, 28, 30), QStringLiteral(" ")); // the brand as stored, blank
}

// The Quelbra editions keep the consignee at 34 characters and the form compares that cut
// with the rows' whole consignees, so the destinations decide.
TEST_F(Rodape, QuelbraCutsTheConsigneeAndTheFormComparesTheWholeOnes)
{
    const QString longo = QStringLiteral("SUPERMERCADO BOA COMPRA LTDA FILIAL CENTRO");
    Executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET RAZAO_SOCIAL = '%1' WHERE CODIGO_CLIENTE ="
                           " (SELECT CODIGO_CLIENTE FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 5000)").arg(longo));
    Produtos(2);
    auto f = Imprime(1, kCertQuelbra);
    EXPECT_EQ(Em(1, 27, 89), longo.left(34));
    EXPECT_EQ(Em(1, 12, 7), QStringLiteral("PRODUTO 01"));
    EXPECT_EQ(Em(1, 24, 25), QStringLiteral("1500"));
    EXPECT_EQ(f->Consignatario_Ini, longo.left(34));
    // Another destination and the same consignee: "DIVERSOS", the cut first consignee
    // never being the row's whole one; the same destination: not.
    f->Q_Relatorio.First();
    f->Destino_Ini = QStringLiteral("SANTOS - SP");
    f->ChecouDiversos = false;
    f->VerificaDiversos();
    EXPECT_TRUE(f->ImprimeDiversos);
    f->Destino_Ini = f->Destino_Fim;
    f->ChecouDiversos = false;
    f->VerificaDiversos();
    EXPECT_FALSE(f->ImprimeDiversos);

    Imprime(0, kGuiaQuelbra, QString(130, QLatin1Char('Q')));
    EXPECT_EQ(Em(1, 26, 104), longo.left(34));
    EXPECT_EQ(Em(1, 14, 13), QStringLiteral("OBS: ") + QString(120, QLatin1Char('Q')));
    EXPECT_EQ(Em(1, 15, 13), QString(10, QLatin1Char('Q')) + Estrelas(115));
    EXPECT_EQ(Em(1, 24, 33), QStringLiteral("1500"));
    EXPECT_EQ(Em(1, 33, 38), QStringLiteral("          RIBEIRAO PRETO,"));
}

// The guarded editions refuse an invoice without products before printing.
TEST_F(Rodape, TheGuardedEditionsRefuseAnInvoiceWithoutProducts)
{
    Itens(3);
    for (const auto& [tipo, nome] : {std::pair{1, kCertCelvino}, std::pair{0, kGuiaCelvino}, std::pair{1, kCertOstrane}, std::pair{1, kCertQuelbra}}) {
        dialogs.Expect(kSemProdutos);
        EXPECT_THROW(Imprime(tipo, nome), EAbort) << nome.toStdString();
        dialogs.VerifyAllUsed();
        EXPECT_TRUE(gravador->trabalhos.empty());
    }
}

} // namespace
