// The native screen's NF-e text over the embedded stand-in, read from the invoice views:
// an invoice of three items with ICMS 00 and ICMS 10 with ST, IPI, PIS, COFINS and each
// item's freight, insurance, other charges and discount becomes a signed NF-e 4.00 that
// the SEFAZ homologation stand-in authorises; every total is the sum of its items and the
// note's total its formula; a value changed in the database changes the sent text, field
// by field over the groups the layout fills.
#include "AssinaturaNFeTeste.h"
#include "edoc/common/U_TX2.h"
#include "edoc/manager/U_eDoc.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "platform/core/Application.h"
#include "platform/edoc/nfe/NFeEsquema.h"
#include "platform/edoc/nfe/NFeProducao.h"
#include "platform/edoc/sefaz/SefazHomologacao.h"
#include "platform/edoc/testing/EdocFake.h"
#include "platform/ui/testing/GTest.h"
#include "tests/edoc/EdocStandInFixture.h"
#include "tests/support/TestCerts.h"
#include <cmath>

namespace {

// Prepares one invoice whose figures agree with each other and offers helpers to build its text on
// either screen and to read fields back. The tests change rows and build again, so a difference
// between two texts comes from the database alone.
class TX2NFeNativoEmbutido : public EdocStandInTest {
protected:
    void SetUp() override
    {
        EdocStandInTest::SetUp();
        // The demo invoice 7000 in typing, with what an issued note needs, and three items
        // in place of its own one (same product and operation).
        Executa(QStringLiteral("INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA, CPF_CNPJ) VALUES (9100, 'MERCADO BOM PRECO LTDA', 1,"
                               " '33.000.167/0001-01')"));
        // VALOR_TOTAL is stored, not computed from the items, and has to be kept in step with the
        // item table below by hand: products 2000 - discount 40 + ST 66 + freight 20 + insurance
        // 10 + other charges 4 + IPI 100 = 2160.
        Executa(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'D', NUMERO_PROTOCOLO = NULL, CODIGO_MUNICIPIO_EMITENTE = '3543402',"
                               " ID_ENTIDADE_DEST = 9100, LOGRADOURO_DEST = 'AV PRESIDENTE VARGAS', NUMERO_DEST = '1200',"
                               " BAIRRO_DEST = 'JARDIM AMERICA', CODIGO_MUNICIPIO_DEST = '3543402', CEP_DEST = '14020-260',"
                               " VALOR_TOTAL = 2160 WHERE ID_NOTA_FISCAL = 7000"));
        Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET REGIME_TRIBUTARIO = 3 WHERE CODIGO_EMPRESA = 1"));
        Executa(QStringLiteral("UPDATE NORVA_NFE.PARAMETROS SET VERSAO_PROCEDIMENTO = 'NORVA 4.0' WHERE CODIGO_EMPRESA = 1"));
        // The receivable feeds the bill group, so it is given the same 2160 as the invoice.
        Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET VALOR = 2160 WHERE SEQUENCIAL_TITULO_RECEBER = 8000"));
        // item, CST, quantity, unit price, ICMS base, ST base, ST value, freight, insurance,
        // other charges, discount
        struct Item {
            int id;
            // Three digits as the database keeps them. The text shows the last two: "010" comes
            // out as CST_N12=10.
            const char* cst;
            double qtd, unitario, base, baseST, st, frete, seguro, outras, desconto;
        };
        // The second item alone has ST, and its 66 follows from the rates inserted below: 18% of
        // 700 is 126, less the item's own ICMS of 12% of 500, which is 60. The charges differ from
        // item to item, so a value written under the wrong item is noticed.
        for (const Item& i : {Item{7101, "000", 10, 100, 1000, 0, 0, 10, 5, 2, 20}, Item{7102, "010", 5, 100, 500, 700, 66, 6, 3, 1, 15},
                              Item{7103, "000", 2, 250, 500, 0, 0, 4, 2, 1, 5}}) {
            // Gives 1000, 500 and 500. This is also the base of IPI, PIS and COFINS, so the
            // invoice totals of those taxes come to 100, 33 and 152.
            const double total = i.qtd * i.unitario;
            // Product and CFOP are copied from item 6999; the rest comes from the table. Each
            // arg() call fills the lowest marker still open, in all its places, so %4 serves the
            // item's total and three tax bases, and the calls must keep the order of the numbers.
            // A new marker in the middle shifts the ones after it. Items without ST get NULL for
            // the ST mode and margin but 0 for its base, rate and value.
            Executa(QStringLiteral("INSERT INTO NORVA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO,"
                                   " VALOR_TOTAL, NUMERO_ITEM, CFOP, UNIDADE_MEDIDA, CST_ICMS, MODALIDADE_ICMS, BASE_ICMS, ALIQUOTA_ICMS, VALOR_ICMS,"
                                   " MODALIDADE_ICMS_ST, MARGEM_LUCRO, BASE_CALCULO_ST, ALIQUOTA_ICMS_ST, VALOR_ICMS_ST, IPI_CST, TAG_IPI,"
                                   " CODIGO_ENQUADRAMENTO_IPI, BASE_IPI, ALIQUOTA_IPI, VALOR_IPI, PIS_CST, BASE_PIS, ALIQUOTA_PIS, VALOR_PIS,"
                                   " COFINS_CST, BASE_COFINS, ALIQUOTA_COFINS, VALOR_COFINS, VALOR_FRETE, VALOR_SEGURO, DESPESAS_ACESSORIAS,"
                                   " VALOR_DESCONTO)"
                                   " SELECT %1, 7000, SEQUENCIAL_PRODUTO, %2, %3, %4, %5, CFOP, 'KG', '%6', 3, %7, 12, %8, %9, %10, %11, %12, %13,"
                                   " '50', '07', '999', %4, 5, %14, '01', %4, 1.65, %15, '01', %4, 7.6, %16, %17, %18, %19, %20"
                                   " FROM NORVA_NFE.ITEM_NOTA WHERE ID_ITEM_NOTA = 6999")
                        .arg(i.id)
                        .arg(i.qtd)
                        .arg(i.unitario)
                        .arg(total)
                        .arg(i.id - 7100)
                        .arg(QString::fromLatin1(i.cst))
                        .arg(i.base)
                        .arg(i.base * 0.12)
                        .arg(i.baseST > 0 ? QStringLiteral("4") : QStringLiteral("NULL"))
                        .arg(i.baseST > 0 ? QStringLiteral("40") : QStringLiteral("NULL"))
                        .arg(i.baseST)
                        .arg(i.baseST > 0 ? 18 : 0)
                        .arg(i.st)
                        .arg(total * 0.05)
                        .arg(std::round(total * 1.65) / 100)
                        .arg(std::round(total * 7.6) / 100)
                        .arg(i.frete)
                        .arg(i.seguro)
                        .arg(i.outras)
                        .arg(i.desconto));
        }
        // Has to come after the loop: the inserts select from this row, and with it gone they
        // would add no rows and raise no error.
        Executa(QStringLiteral("DELETE FROM NORVA_NFE.ITEM_NOTA WHERE ID_ITEM_NOTA = 6999"));
    }

    // Builds the native text with a new screen on each call, so nothing read for an earlier text
    // is carried over and a row changed in between shows up.
    static QStringList Texto(double id_nota = 7000)
    {
        DialogScript dialogs;
        TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
        f.lblAmbiente->Caption(QStringLiteral("Homologação"));
        TNFe nfe;
        nfe.id_nota = id_nota;
        f.gerarTX2NFe(nfe);
        return nfe.NFe;
    }
    // The same invoice's text on the manager screen.
    static QStringList TextoGerenciador()
    {
        // Unlike the native screen in Texto, this one has its parameters query opened for company
        // 1 before the build. The environment label is the same in both helpers, which keeps the
        // two texts comparable.
        DialogScript dialogs;
        TF_eDoc f(Application);
        f.lblAmbiente->Caption(QStringLiteral("Homologação"));
        f.Q_Parametros->ParamByName(QStringLiteral("codigo_empresa")).AsInteger(1);
        f.Q_Parametros->Open();
        TNFe nfe;
        nfe.id_nota = 7000;
        f.gerarTX2NFe(nfe);
        return nfe.NFe;
    }
    static QString Campo(const QStringList& l, const QString& nome) { return valorCampoTX2(l, nome); }
    // The value of one field in every item group, in item order ("<none>" where the item has
    // no such line).
    static QStringList DosItens(const QStringList& l, const QString& nome)
    {
        QStringList r;
        for (const QString& linha : l) {
            // Until the first INCLUIRITEM the list is empty and the head's lines are passed over.
            // The end of an item is not looked at, so a line of the same name after the last item
            // would replace that item's value: ask for names that occur in items alone. Names are
            // compared without case.
            if (linha == QLatin1String("INCLUIRITEM")) r << QStringLiteral("<none>");
            else if (!r.isEmpty() && linha.section(QLatin1Char('='), 0, 0).compare(nome, Qt::CaseInsensitive) == 0)
                r.last() = linha.section(QLatin1Char('='), 1);
        }
        return r;
    }
    // The head's (or any) line of that name, "<none>" without one.
    static QString Linha(const QStringList& l, const QString& nome)
    {
        // The first match wins and names are compared without case. Section 1 onwards keeps any
        // further "=" that is part of the value.
        for (const QString& linha : l)
            if (linha.section(QLatin1Char('='), 0, 0).compare(nome, Qt::CaseInsensitive) == 0) return linha.section(QLatin1Char('='), 1);
        return QStringLiteral("<none>");
    }
    static double Soma(const QStringList& valores)
    {
        double s = 0;
        for (const QString& v : valores)
            if (v != QLatin1String("<none>")) s += v.toDouble();
        return s;
    }
    // A member and not a local, so it lasts for the whole test and serves the screens of both
    // helpers.
    ScopedEdocFake componentes_;
};

} // namespace

// The three items' text, each total the sum of its items and the note's total its formula,
// the note built and signed by the production component, valid by the schema, and
// authorised by the SEFAZ stand-in.
TEST_F(TX2NFeNativoEmbutido, ThreeItemsWithEveryChargeAreAuthorisedWithTotalsThatAreTheirSums)
{
    // Goes from the text through signature and schema to the SEFAZ verdict, so the arithmetic is
    // checked first and the later steps work on the very same lines.
    const QStringList l = Texto();
    // Stops here when the number of items is wrong, since the sums and lists below assume three.
    ASSERT_EQ(l.count(QStringLiteral("INCLUIRITEM")), 3);
    struct Total {
        const char* total;
        const char* item;
        const char* esperado;
    };
    // Each total is checked twice. The literal would catch a charge lost from head and items
    // alike, where both sides would be 0 and still agree; the sum ties the head to the item lines.
    // For the discount that is 20 + 15 + 5 = 40.00.
    for (const Total& t : {Total{"vBC_W03", "vBC_N15", "2000.00"}, Total{"vICMS_W04", "vICMS_N17", "240.00"},
                           Total{"vBCST_W05", "vBCST_N21", "700.00"}, Total{"vST_W06", "vICMSST_N23", "66.00"},
                           Total{"vProd_W07", "vProd_I11", "2000.00"}, Total{"vFrete_W08", "vFrete_I15", "20.00"},
                           Total{"vSeg_W09", "vSeg_I16", "10.00"}, Total{"vDesc_W10", "vDesc_I17", "40.00"},
                           Total{"vIPI_W12", "vIPI_O14", "100.00"}, Total{"vPIS_W13", "vPIS_Q09", "33.00"},
                           Total{"vCOFINS_W14", "vcofins_S11", "152.00"}, Total{"vOutro_W15", "vOutro_I17a", "4.00"}}) {
        const QString total = Campo(l, QString::fromLatin1(t.total));
        EXPECT_EQ(total, QString::fromLatin1(t.esperado)) << t.total;
        EXPECT_DOUBLE_EQ(total.toDouble(), Soma(DosItens(l, QString::fromLatin1(t.item)))) << t.total << " against " << t.item;
    }
    EXPECT_EQ(DosItens(l, QStringLiteral("vDesc_I17")), (QStringList{"20.00", "15.00", "5.00"}));
    EXPECT_EQ(DosItens(l, QStringLiteral("CST_N12")), (QStringList{"00", "10", "00"}));
    auto t = [&](const char* nome) { return Campo(l, QString::fromLatin1(nome)).toDouble(); };
    // With this invoice's numbers: 2000 - 40 + 66 + 20 + 10 + 4 + 0 + 100 + 0 = 2160. Import tax
    // and returned IPI are zero here but stay in the formula.
    EXPECT_DOUBLE_EQ(t("vNF_W16"), t("vProd_W07") - t("vDesc_W10") + t("vST_W06") + t("vFrete_W08") + t("vSeg_W09") + t("vOutro_W15") +
                                       t("vII_W11") + t("vIPI_W12") + t("vIPIDevol_W12a"));
    EXPECT_EQ(Campo(l, QStringLiteral("vNF_W16")), "2160.00");

    const QString pasta = dir_.path();
    // An empty erro means the step worked, and each later step runs just in that case, so the
    // first message is the one reported. This step leaves servidor.crt and servidor.key in the
    // folder, where the SEFAZ object reads them further down.
    QString erro = TestCerts::MakeSelfSigned(pasta, QStringLiteral("servidor"));
    // The signer's subject ends with the issuer's CNPJ, the same number as in the invoice, after
    // the colon.
    if (erro.isEmpty())
        erro = TestCerts::RunOpenssl(pasta, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "a1.key", "-out", "a1.crt", "-days", "2",
                                             "-subj", "/CN=FRIGORIFICO VALE DO CAPIM LTDA:11444777000161"});
    // Packs the key and certificate just made into the a1.pfx container.
    if (erro.isEmpty())
        erro = TestCerts::RunOpenssl(pasta, {"pkcs12", "-export", "-in", "a1.crt", "-inkey", "a1.key", "-out", "a1.pfx", "-passout", "pass:cert1234"});
    // If the certificates cannot be made, the signing part is skipped rather than failed. The
    // checks on the totals have already run by then.
    if (!erro.isEmpty()) GTEST_SKIP() << erro.toStdString();
    QString recusa;
    // recusa receives the reason when the component declines to build or sign the text; with a
    // reason there is no note worth validating.
    const QString assinada = AssinaTx2NFeTeste(dir_.path(), textoTX2(l), recusa);
    if (!recusa.isEmpty()) FAIL() << recusa.toStdString();
    // The schema comes before the SEFAZ step, so a malformed field is reported with the
    // validator's own messages and not just as a rejection code.
    const auto erros = TEsquemasNFe::Da(QString()).ValidaTexto(assinada, QStringLiteral("nfe_v4.00.xsd"));
    EXPECT_TRUE(erros.empty()) << TextoErrosEsquemaNFe(erros).toStdString();
    TSefazHomologacao sefaz(dir_.filePath(QStringLiteral("servidor.crt")), dir_.filePath(QStringLiteral("servidor.key")), dir_.filePath(QStringLiteral("a1.crt")));
    const TVeredictoSefaz v = sefaz.AvaliaNFe(assinada);
    // Status 100 is the authorisation; on any other the reason text is printed.
    EXPECT_EQ(v.cStat, "100") << v.xMotivo.toStdString();
}

// One item's discount changed in the database: the item's line and the totals that follow
// it change in the next text, and the unchanged ones stay.
TEST_F(TX2NFeNativoEmbutido, AnItemsDiscountChangedInTheDatabaseChangesTheSentTotals)
{
    // The second item's discount goes from 15 to 25, so the total becomes 20 + 25 + 5 = 50. The
    // note's own total is not compared: it comes from the invoice row's VALOR_TOTAL, which this
    // update leaves at 2160.
    const QStringList antes = Texto();
    Executa(QStringLiteral("UPDATE NORVA_NFE.ITEM_NOTA SET VALOR_DESCONTO = 25 WHERE ID_ITEM_NOTA = 7102"));
    const QStringList depois = Texto();
    EXPECT_EQ(Campo(antes, QStringLiteral("vDesc_W10")), "40.00");
    EXPECT_EQ(Campo(depois, QStringLiteral("vDesc_W10")), "50.00");
    EXPECT_EQ(DosItens(depois, QStringLiteral("vDesc_I17")), (QStringList{"20.00", "25.00", "5.00"}));
    EXPECT_EQ(Campo(depois, QStringLiteral("vProd_W07")), Campo(antes, QStringLiteral("vProd_W07")));
    EXPECT_EQ(Campo(depois, QStringLiteral("vFrete_W08")), Campo(antes, QStringLiteral("vFrete_W08")));
}

// The groups the layout fills against the database values they come from: each case
// changes one value and the named field of the head, an item, the transport, the bill or
// the payment must show it, so that a constant in place of the view's column fails.
TEST_F(TX2NFeNativoEmbutido, EachGroupsFieldFollowsItsColumnInTheViews)
{
    // The invoice goes by the demo's outside carrier.
    Executa(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET SEQUENCIAL_TRANSPORTADORA = 1 WHERE ID_NOTA_FISCAL = 7000"));
    // An imported entry item, for the cases that make the first item its NF-e item.
    Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, BASE_CALCULO_IMPORTACAO, DESPESAS_ADUANEIRAS,"
                           " VALOR_IMPOSTO_IMPORTACAO, IOF) VALUES (96001, 100, 5, 12.34, 1.5)"));
    // One changed value and one field to look at. A statement that moves several fields is
    // repeated in the table, once for each of them.
    struct Caso {
        // Serves the failure message alone; the lookup does not use it.
        const char* grupo;
        const char* sql;
        const char* campo;
        bool doItem;  // the first item's field, else the head's
        const char* esperado;
    };
    // Expected totals are the changed item plus the two untouched ones: PIS 20 + 8.25 + 8.25 =
    // 36.50, COFINS 80 + 38 + 38 = 156, insurance 9 + 3 + 2 = 14, other charges 7 + 1 + 1 = 9. A
    // discount of 60 on the receivable leaves 2160 - 60 = 2100 net. A freight of 0 removes the
    // line instead of writing 0.00. The item cases change item 7101 because the loop reads the
    // first item.
    const Caso casos[] = {
        // The import taxes are those of the entry item the NF-e item was made from.
        {"totals", "UPDATE NORVA_NFE.ITEM_NOTA SET SEQUENCIAL_ITEM_ENTRADA = 96001 WHERE ID_ITEM_NOTA = 7101", "vII_W11", false, "12.34"},
        {"item", "UPDATE NORVA_NFE.ITEM_NOTA SET SEQUENCIAL_ITEM_ENTRADA = 96001 WHERE ID_ITEM_NOTA = 7101", "vBC_P02", true, "100.00"},
        {"item", "UPDATE NORVA_NFE.ITEM_NOTA SET SEQUENCIAL_ITEM_ENTRADA = 96001 WHERE ID_ITEM_NOTA = 7101", "vDespAdu_P03", true, "5.00"},
        {"item", "UPDATE NORVA_NFE.ITEM_NOTA SET SEQUENCIAL_ITEM_ENTRADA = 96001 WHERE ID_ITEM_NOTA = 7101", "vII_P04", true, "12.34"},
        {"item", "UPDATE NORVA_NFE.ITEM_NOTA SET SEQUENCIAL_ITEM_ENTRADA = 96001 WHERE ID_ITEM_NOTA = 7101", "vIOF_P05", true, "1.50"},
        {"totals", "UPDATE NORVA_NFE.ITEM_NOTA SET VALOR_IPI_DEVOLUCAO = 3.21 WHERE ID_ITEM_NOTA = 7103", "vIPIDevol_W12a", false, "3.21"},
        {"totals", "UPDATE NORVA_NFE.ITEM_NOTA SET VALOR_PIS = 20 WHERE ID_ITEM_NOTA = 7101", "vPIS_W13", false, "36.50"},
        {"totals", "UPDATE NORVA_NFE.ITEM_NOTA SET VALOR_COFINS = 80 WHERE ID_ITEM_NOTA = 7101", "vCOFINS_W14", false, "156.00"},
        {"totals", "UPDATE NORVA_NFE.ITEM_NOTA SET VALOR_SEGURO = 9 WHERE ID_ITEM_NOTA = 7101", "vSeg_W09", false, "14.00"},
        {"totals", "UPDATE NORVA_NFE.ITEM_NOTA SET DESPESAS_ACESSORIAS = 7 WHERE ID_ITEM_NOTA = 7101", "vOutro_W15", false, "9.00"},
        {"totals", "UPDATE NORVA_NFE.ITEM_NOTA SET VALOR_ICMS_ST = 70 WHERE ID_ITEM_NOTA = 7102", "vST_W06", false, "70.00"},
        {"totals", "UPDATE NORVA_NFE.ITEM_NOTA SET BASE_CALCULO_ST = 750 WHERE ID_ITEM_NOTA = 7102", "vBCST_W05", false, "750.00"},
        {"totals", "UPDATE NORVA_NFE.NOTA_FISCAL SET VALOR_TOTAL = 2170 WHERE ID_NOTA_FISCAL = 7000", "vNF_W16", false, "2170.00"},
        {"item", "UPDATE NORVA_NFE.ITEM_NOTA SET VALOR_FRETE = 11 WHERE ID_ITEM_NOTA = 7101", "vFrete_I15", true, "11.00"},
        {"item", "UPDATE NORVA_NFE.ITEM_NOTA SET VALOR_FRETE = 0 WHERE ID_ITEM_NOTA = 7101", "vFrete_I15", true, "<none>"},
        {"item", "UPDATE NORVA_NFE.ITEM_NOTA SET VALOR_SEGURO = 6 WHERE ID_ITEM_NOTA = 7101", "vSeg_I16", true, "6.00"},
        {"item", "UPDATE NORVA_NFE.ITEM_NOTA SET DESPESAS_ACESSORIAS = 8 WHERE ID_ITEM_NOTA = 7101", "vOutro_I17a", true, "8.00"},
        {"item", "UPDATE NORVA_NFE.ITEM_NOTA SET CODIGO_CEST = '0300100' WHERE ID_ITEM_NOTA = 7101", "CEST_I05c", true, "0300100"},
        {"item", "UPDATE NORVA_NFE.ITEM_NOTA SET CODIGO_CEST = '0300100' WHERE ID_ITEM_NOTA = 7101", "indEscala_I05d", true, "S"},
        {"item", "UPDATE NORVA_NFE.ITEM_NOTA SET CODIGO_BENEFICIO = 'SP850010' WHERE ID_ITEM_NOTA = 7101", "cBenef_I05f", true, "SP850010"},
        {"item", "UPDATE NORVA_NFE.ITEM_NOTA SET PERC_DEVOLUCAO = 50 WHERE ID_ITEM_NOTA = 7101", "pDevol_UA02", true, "50.00"},
        {"item", "UPDATE NORVA_NFE.ITEM_NOTA SET VALOR_IPI_DEVOLUCAO = 4.5 WHERE ID_ITEM_NOTA = 7101", "vIPIDevol_UA04", true, "4.50"},
        {"item", "UPDATE NORVA_NFE.ITEM_NOTA SET INFORMACAO_ADICIONAL = 'LOTE 12' WHERE ID_ITEM_NOTA = 7101", "infAdProd_V01", true, "LOTE 12"},
        {"transport", "UPDATE NORVA_VEN.TRANSPORTADORA SET INSCRICAO_ESTADUAL = '123456789' WHERE SEQUENCIAL_TRANSPORTADORA = "
                      "1", "IE_X07", false, "123456789"},
        {"transport", "UPDATE NORVA_VEN.TRANSPORTADORA SET CIDADE = 'SERTAOZINHO' WHERE SEQUENCIAL_TRANSPORTADORA = "
                      "1", "xMun_X09", false, "SERTAOZINHO"},
        {"transport", "UPDATE NORVA_VEN.TRANSPORTADORA SET UF = 'MG' WHERE SEQUENCIAL_TRANSPORTADORA = "
                      "1", "UF_X10", false, "MG"},
        {"transport", "UPDATE NORVA_MAT.NOTA_SAIDA SET QUANTIDADE_VOLUMES = 42 WHERE ID_NOTA_FISCAL = 7000", "qVol_X27", false, "42"},
        {"bill", "UPDATE NORVA_FIN.TITULO_RECEBER SET VALOR = 2100 WHERE SEQUENCIAL_TITULO_RECEBER = 8000", "vDup_Y10", false, "2100.00"},
        {"bill", "UPDATE NORVA_FIN.TITULO_RECEBER SET VALOR = 2100 WHERE SEQUENCIAL_TITULO_RECEBER = 8000", "vOrig_Y04", false, "2100.00"},
        {"bill", "UPDATE NORVA_FIN.TITULO_RECEBER SET DESCONTO = 60 WHERE SEQUENCIAL_TITULO_RECEBER = 8000", "vDesc_Y05", false, "60.00"},
        {"bill", "UPDATE NORVA_FIN.TITULO_RECEBER SET DESCONTO = 60 WHERE SEQUENCIAL_TITULO_RECEBER = 8000", "vLiq_Y06", false, "2100.00"},
        {"payment", "UPDATE NORVA_NFE.NOTA_FISCAL SET VALOR_TOTAL = 2170 WHERE ID_NOTA_FISCAL = 7000", "VPAG_YA03", false, "2170.00"},
        {"payment", "UPDATE NORVA_NFE.NOTA_FISCAL SET FORMA_PGTO_SEFAZ = '01' WHERE ID_NOTA_FISCAL = 7000", "TPAG_YA02", false, "01"},
    };
    for (const Caso& c : casos) {
        // Each case starts from the fixture's figures, since the rollback at the end of the round
        // undoes its change. Otherwise the changes would pile up and the expected sums would no
        // longer hold. The carrier and the entry item were set before the savepoint and stay for
        // all cases.
        Executa(QStringLiteral("SAVEPOINT caso"));
        Executa(QString::fromLatin1(c.sql));
        const QStringList l = Texto();
        const QString nome = QString::fromLatin1(c.campo);
        const QString valor = c.doItem ? DosItens(l, nome).value(0) : Linha(l, nome);
        // An EXPECT and not an ASSERT: the loop must reach the rollback after a failure, and the
        // remaining cases are still reported.
        EXPECT_EQ(valor, QString::fromLatin1(c.esperado)) << c.grupo << ": " << c.sql;
        Executa(QStringLiteral("ROLLBACK TO caso"));
    }
}

// The duplicates are numbered by their order, whatever the view numbers them; each item
// carries its number in the customer's order, six digits, its row number when the order
// gives none, also without a customer's order number.
TEST_F(TX2NFeNativoEmbutido, DuplicatesAndOrderItemsAreNumberedInTheirOrder)
{
    // The numbers 007 and 005 are out of sequence and their due dates run the other way round, so
    // a number copied from the view would be visible in the result.
    Executa(QStringLiteral("INSERT INTO NF_VW_FATURA2 (ID_NOTA_FISCAL, NDUP, VDUP, DVENC) VALUES (7000, '007', 40, '2027-03-01')"));
    Executa(QStringLiteral("INSERT INTO NF_VW_FATURA2 (ID_NOTA_FISCAL, NDUP, VDUP, DVENC) VALUES (7000, '005', 0, '2027-02-01')"));
    const QStringList l = Texto();
    QStringList duplicatas;
    // Cuts off the nine characters of "nDup_Y08=" and keeps the number as text, so its leading
    // zeros are compared too.
    for (const QString& linha : l)
        if (linha.startsWith(QLatin1String("nDup_Y08="), Qt::CaseInsensitive)) duplicatas << linha.mid(9);
    EXPECT_EQ(duplicatas, (QStringList{QStringLiteral("001"), QStringLiteral("002")})) << l.join('\n').toStdString();
    // This invoice has no customer's order number, and the item numbers must be written all the
    // same: row 1 becomes 000001.
    EXPECT_EQ(Linha(l, QStringLiteral("xPED_I60")), QStringLiteral("<none>"));
    EXPECT_EQ(DosItens(l, QStringLiteral("nItemPed_I61")),
              (QStringList{QStringLiteral("000001"), QStringLiteral("000002"), QStringLiteral("000003")}));
}

// The manager screen's text of the same invoice: the same totals, each the sum of its
// items, and the items' charges.
TEST_F(TX2NFeNativoEmbutido, TheManagersTextOfTheSameInvoiceHasTheSameTotalsAndCharges)
{
    // Both texts are built from the same unchanged rows, so a difference between them comes from
    // the screens.
    const QStringList nativo = Texto();
    const QStringList l = TextoGerenciador();
    ASSERT_EQ(l.count(QStringLiteral("INCLUIRITEM")), 3);
    // No literal column here: the native text is the reference, and its values are checked against
    // literals in the test of the three items.
    struct Total {
        const char* total;
        const char* item;
    };
    for (const Total& t : {Total{"vBC_W03", "vBC_N15"}, Total{"vICMS_W04", "vICMS_N17"}, Total{"vBCST_W05", "vBCST_N21"},
                           Total{"vST_W06", "vICMSST_N23"}, Total{"vProd_W07", "vProd_I11"}, Total{"vFrete_W08", "vFrete_I15"},
                           Total{"vSeg_W09", "vSeg_I16"}, Total{"vDesc_W10", "vDesc_I17"}, Total{"vIPI_W12", "vIPI_O14"},
                           Total{"vPIS_W13", "vPIS_Q09"}, Total{"vCOFINS_W14", "vcofins_S11"}, Total{"vOutro_W15", "vOutro_I17a"}}) {
        const QString total = Linha(l, QString::fromLatin1(t.total));
        // Compared as text, so the number of decimals has to match as well as the amount.
        EXPECT_EQ(total, Linha(nativo, QString::fromLatin1(t.total))) << t.total;
        EXPECT_DOUBLE_EQ(total.toDouble(), Soma(DosItens(l, QString::fromLatin1(t.item)))) << t.total << " against " << t.item;
    }
    EXPECT_EQ(Linha(l, QStringLiteral("vNF_W16")), "2160.00");
    EXPECT_EQ(DosItens(l, QStringLiteral("vDesc_I17")), (QStringList{"20.00", "15.00", "5.00"}));
    EXPECT_EQ(DosItens(l, QStringLiteral("vFrete_I15")), (QStringList{"10.00", "6.00", "4.00"}));
}

// The item's presumed credit (once its note is in force), the fuel origins of the item's
// product and the invoice's place of departure, the same in both screens' texts.
TEST_F(TX2NFeNativoEmbutido, PresumedCreditFuelOriginsAndDepartureComeFromTheirRowsOnBothScreens)
{
    // The presumed credit depends on this row, which puts note 2019.001 in force for company 1,
    // model 55 and environment 'H'. Removing it at the end of the test shows the other side of the
    // rule.
    Executa(QStringLiteral("INSERT INTO NF_VIGENCIA_NOTA_TECNICA (CODIGO, CODIGO_EMPRESA, MODELO, VERSAO, AMBIENTE, DATA_VIGENCIA) "
                           "VALUES ('2019.001', 1, '55', 1.62, 'H', TO_DATE('01/04/2019', 'DD/MM/YYYY'))"));
    Executa(QStringLiteral("UPDATE NORVA_NFE.ITEM_NOTA SET CODIGO_CREDITO_PRESUMIDO = 'SP000201', PERC_CREDITO_PRESUMIDO = 2.5,"
                           " VALOR_CREDITO_PRESUMIDO = 12.75 WHERE ID_ITEM_NOTA = 7101"));
    // The third item has a credit code but a value of 0, and must get no credit group: the code
    // alone is not enough.
    Executa(QStringLiteral("UPDATE NORVA_NFE.ITEM_NOTA SET CODIGO_CREDITO_PRESUMIDO = 'SP000202', VALOR_CREDITO_PRESUMIDO = 0"
                           " WHERE ID_ITEM_NOTA = 7103"));
    // The import indicator is left NULL and must come out as 0. The row hangs on the product and
    // not on the item, and the fixture's three items share one product.
    Executa(QStringLiteral("INSERT INTO NORVA_VEN.PRODUTO_ORIGEM_COMBUSTIVEL (SEQUENCIAL_PRODUTO, INDICADOR_IMPORTACAO, CODIGO_UF_ORIGEM,"
                           " PERCENTUAL_ORIGEM) SELECT SEQUENCIAL_PRODUTO, NULL, '35', 60 FROM NORVA_NFE.ITEM_NOTA WHERE ID_ITEM_NOTA = 7101"));
    Executa(QStringLiteral("INSERT INTO NORVA_NFE.VW_COMERCIO_EXTERIOR2 (ID_NOTA_FISCAL, UF_EMBARQUE, LOCAL_EMBARQUE)"
                           " VALUES (7000, 'SP', 'PORTO DE SANTOS')"));
    const QStringList nativo = Texto();
    const QStringList gerenciador = TextoGerenciador();
    // The same expectations run over both texts. Percentages carry four decimals (2.5 gives
    // 2.5000) and amounts two (12.75).
    for (const QStringList* l : {&nativo, &gerenciador}) {
        EXPECT_EQ(DosItens(*l, QStringLiteral("cCredPresumido_I05h")).value(0), "SP000201");
        EXPECT_EQ(DosItens(*l, QStringLiteral("pCredPresumido_I05i")).value(0), "2.5000");
        EXPECT_EQ(DosItens(*l, QStringLiteral("vCredPresumido_I05j")).value(0), "12.75");
        EXPECT_EQ(DosItens(*l, QStringLiteral("cCredPresumido_I05h")).value(2), "<none>");
        EXPECT_EQ(DosItens(*l, QStringLiteral("indImport_LA19")).value(0), "0");
        EXPECT_EQ(DosItens(*l, QStringLiteral("cUFOrig_LA20")).value(0), "35");
        EXPECT_EQ(DosItens(*l, QStringLiteral("pOrig_LA21")).value(0), "60.0000");
        EXPECT_EQ(Linha(*l, QStringLiteral("UFSaidaPais_ZA02")), "SP");
        EXPECT_EQ(Linha(*l, QStringLiteral("xLocExporta_ZA03")), "PORTO DE SANTOS");
    }
    // Before the note the group is not written.
    Executa(QStringLiteral("DELETE FROM NF_VIGENCIA_NOTA_TECNICA WHERE CODIGO = '2019.001'"));
    // Searches the whole text and not just the first item, so no item may carry the code once the
    // note is gone.
    EXPECT_EQ(Linha(Texto(), QStringLiteral("cCredPresumido_I05h")), "<none>");
}

// The demo's load list billed on the stand-in: each invoice's items carry PIS and COFINS of
// taxation 01 over the item's value, and the text's totals are their sums.
TEST_F(TX2NFeNativoEmbutido, TheBilledLoadListsInvoicesCarryPisAndCofinsInTheirTotals)
{
    // Here the billing procedure itself creates the invoices and their taxes, so none of the
    // figures come from this fixture's item table.
    Executa(QStringLiteral("BEGIN NORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(1001); END;"));
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("SELECT NS.ID_NOTA_FISCAL FROM NORVA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_ROMANEIO = 1001"
                             " ORDER BY NS.ID_NOTA_FISCAL"));
    q.Open();
    // The ids are gathered first and the texts built afterwards, so the query is not being walked
    // while the screens run.
    std::vector<double> notas;
    for (; !q.Eof(); q.Next()) notas.push_back(q.Fields[0].AsFloat());
    ASSERT_EQ(notas.size(), 2u);
    for (double id : notas) {
        const QStringList l = Texto(id);
        const QStringList pis = DosItens(l, QStringLiteral("vPIS_Q09"));
        const QStringList cofins = DosItens(l, QStringLiteral("vCOFINS_S11"));
        // The checks on the lists below are loops, and over an empty list they would pass without
        // testing anything.
        ASSERT_FALSE(pis.isEmpty());
        for (const QString& cst : DosItens(l, QStringLiteral("CST_Q06"))) EXPECT_EQ(cst, "01");
        for (const QString& cst : DosItens(l, QStringLiteral("CST_S06"))) EXPECT_EQ(cst, "01");
        for (const QString& p : DosItens(l, QStringLiteral("pPIS_Q08"))) EXPECT_DOUBLE_EQ(p.toDouble(), 1.65);
        for (const QString& p : DosItens(l, QStringLiteral("pCOFINS_S08"))) EXPECT_DOUBLE_EQ(p.toDouble(), 7.6);
        EXPECT_GT(Linha(l, QStringLiteral("vPIS_W13")).toDouble(), 0);
        EXPECT_DOUBLE_EQ(Linha(l, QStringLiteral("vPIS_W13")).toDouble(), Soma(pis));
        EXPECT_DOUBLE_EQ(Linha(l, QStringLiteral("vCOFINS_W14")).toDouble(), Soma(cofins));
        // PIS is rounded item by item, so its sum can drift from 1.65% of the products' total by
        // up to half a cent an item; 0.02 leaves room for four of them.
        EXPECT_NEAR(Linha(l, QStringLiteral("vPIS_W13")).toDouble(), Linha(l, QStringLiteral("vProd_W07")).toDouble() * 0.0165, 0.02);
    }
}

// An entry invoice's items made from import items: the declaration and its additions come
// from the entry item, on both screens; the same items on an outgoing invoice carry none.
TEST_F(TX2NFeNativoEmbutido, TheImportDeclarationAndItsAdditionsAreTheEntryItemsOnBothScreens)
{
    // This entity acts as exporter and as manufacturer, and its id 9510 is what the text must show
    // in both codes.
    Executa(QStringLiteral("INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA, CPF_CNPJ, UF) VALUES (9510, 'EXPORT CORP', 1,"
                           " '11.444.777/0001-61', 'EX')"));
    Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, NUMERO_DI, DATA_REGISTRO_DI, LOCAL_DESEMBARACO,"
                           " UF_DESEMBARACO, DATA_DESEMBARACO, TPVIA_TRANSPORTE_INTERMEDIARIO, IMPORT_TIPO_INTERMEDIADOR,"
                           " ID_ENTIDADE_EXPORTADOR, NUMERO_ACDRAW) VALUES (9501, '2612345678', TO_DATE('02/03/2026', 'DD/MM/YYYY'),"
                           " 'PORTO DE SANTOS', 'SP', TO_DATE('05/03/2026', 'DD/MM/YYYY'), 4, 1, 9510, '20260001')"));
    // An entry item without a declaration number. The second invoice item points to it and must
    // get no DI group.
    Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA) VALUES (9502)"));
    // Addition 2 is inserted before addition 1, so the order 1, 2 in the text cannot come from the
    // order of insertion. Its discount of 0 must leave out the vDescDI_I29 line, while the 12.5 of
    // the other is written as 12.50.
    Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA_ADICAO (ID_ITEM_ENTRADA_ADICAO, SEQUENCIAL_ITEM_ENTRADA, NUMERO_ADICAO,"
                           " CODIGO_FABRICANTE, DESCONTO) VALUES (2, 9501, '2', 9510, 0)"));
    Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA_ADICAO (ID_ITEM_ENTRADA_ADICAO, SEQUENCIAL_ITEM_ENTRADA, NUMERO_ADICAO,"
                           " CODIGO_FABRICANTE, DESCONTO) VALUES (1, 9501, '1', 9510, 12.5)"));
    Executa(QStringLiteral("UPDATE NORVA_NFE.ITEM_NOTA SET SEQUENCIAL_ITEM_ENTRADA = 9501 WHERE ID_ITEM_NOTA = 7101"));
    Executa(QStringLiteral("UPDATE NORVA_NFE.ITEM_NOTA SET SEQUENCIAL_ITEM_ENTRADA = 9502 WHERE ID_ITEM_NOTA = 7102"));
    // Built while the invoice is still an outgoing one, with the items already linked to their
    // entry items: the link alone must not bring the declaration in.
    const QStringList saida = Texto();
    EXPECT_FALSE(saida.contains(QStringLiteral("INCLUIRPARTE=DI"))) << "an outgoing invoice has no import declaration";

    // Document type 0 makes it an entry invoice; nothing else changes between this text and the
    // one above.
    Executa(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET TIPO_DOCUMENTO = 0 WHERE ID_NOTA_FISCAL = 7000"));
    const QStringList nativo = Texto();
    const QStringList gerenciador = TextoGerenciador();
    for (const QStringList* l : {&nativo, &gerenciador}) {
        // Only the first item's entry item has a DI number.
        EXPECT_EQ(l->count(QStringLiteral("INCLUIRPARTE=DI")), 1);
        // The group must lie between the first INCLUIRITEM and the first SALVARITEM, that is,
        // inside the first item. An index of -1, for a missing group, stops at the first of the
        // two assertions.
        const qsizetype di = l->indexOf(QStringLiteral("INCLUIRPARTE=DI"));
        ASSERT_GT(di, l->indexOf(QStringLiteral("INCLUIRITEM")));
        ASSERT_LT(di, l->indexOf(QStringLiteral("SALVARITEM")));
        // Names as the database returns them: compared without case.
        const QString parte = l->mid(di, l->indexOf(QStringLiteral("SALVARPARTE=DI")) - di + 1).join(QLatin1Char('\n')).toUpper();
        // The additions are nested: each ADI opens and closes before SALVARPARTE=DI. The drawback
        // number belongs to the entry item and is repeated in every addition, and dates are
        // written year first.
        EXPECT_EQ(parte, (QStringList{"INCLUIRPARTE=DI", "nDI_I19=2612345678", "dDI_I20=2026-03-02", "xLocDesemb_I21=PORTO DE SANTOS",
                                      "UFDesemb_I22=SP", "dDesemb_I23=2026-03-05", "tpViaTransp_I23a=4", "tpIntermedio_I23c=1",
                                      "cExportador_I24=9510",
                                      "INCLUIRPARTE=ADI", "nAdicao_I26=1", "nSeqAdic_I27=1", "cFabricante_I28=9510",
                                      "vDescDI_I29=12.50", "nDraw_I29a=20260001", "SALVARPARTE=ADI",
                                      "INCLUIRPARTE=ADI", "nAdicao_I26=2", "nSeqAdic_I27=2", "cFabricante_I28=9510",
                                      "nDraw_I29a=20260001", "SALVARPARTE=ADI", "SALVARPARTE=DI"})
                             .join(QLatin1Char('\n'))
                             .toUpper())
            << (l == &nativo ? "native" : "manager");
    }
}

// The printer of the session user's preference goes in the head only when the preference
// prints through the component (a value other than 0 and 1).
TEST_F(TX2NFeNativoEmbutido, TheHeadsPrinterIsTheSessionUsersPreference)
{
    // Links the session's employee to entity 77, the key by which the preference row is found. The
    // steps below build on each other, without a rollback between them.
    Executa(QStringLiteral("UPDATE NORVA_RH.FUNCIONARIO SET ID_ENTIDADE = 77 WHERE CODIGO_FUNCIONARIO = 1"));
    EXPECT_EQ(Linha(Texto(), QStringLiteral("impressora")), "<none>") << "no preference row";
    Executa(QStringLiteral("INSERT INTO NORVA.USUARIO_PREFERENCIAS (ID_USUARIO_PREFERENCIAS, UTILIZA_IMPRESSAO_EDOC, IMPRESSORA, ID_ENTIDADE)"
                           " VALUES (1, 1, 'Faturamento', 77)"));
    // A preference row exists and names a printer, but with the value 1 the line must still be
    // missing.
    EXPECT_EQ(Linha(Texto(), QStringLiteral("impressora")), "<none>");
    // With 2 the printer goes in, though the printer's name itself was not touched.
    Executa(QStringLiteral("UPDATE NORVA.USUARIO_PREFERENCIAS SET UTILIZA_IMPRESSAO_EDOC = 2"));
    EXPECT_EQ(Linha(Texto(), QStringLiteral("impressora")), "Faturamento");
    // The row keeps its value 2 and its printer and changes just its owner, so the missing line
    // can come from nothing but the user.
    Executa(QStringLiteral("UPDATE NORVA.USUARIO_PREFERENCIAS SET ID_ENTIDADE = 78"));
    EXPECT_EQ(Linha(Texto(), QStringLiteral("impressora")), "<none>") << "another user's row";
}
