/*
 * Builds the text line by line from a handful of settable fields, so a test changes a field first
 * and then asks for the text. The key, the per-item amounts and the totals are derived again on
 * each call and nothing is cached, so a later change to a field shows up in the next text. The
 * access key comes from the same document number, emission type and issuer CNPJ that the lines
 * carry, which keeps key and fields in agreement. The groups follow a fixed order: identification,
 * parties and totals, billing, items, payment, mail data and the closing word.
 */
#pragma once
// A TX2 text of one NF-e written as the native screen writes it (field names of its tag
// queries, the groups in its order), for the NF-e component's tests and benchmark.
#include "platform/edoc/nfe/NFeChaveAcesso.h"
#include <QtCore/QString>
#include <QtCore/QStringList>

struct TExemploTx2NFe {
    // Drives both the number of item groups and the totals: 2 items give a total of 510.00 and an
    // ICMS of 61.20. With 0 no item group is written and the totals are 0.00.
    int itens = 2;
    QString nNF = QStringLiteral("1001");
    // Goes into the key as well as into tpEmis_B22, so changing it also changes the key and its
    // last digit.
    QString tpEmis = QStringLiteral("1");
    QString cnpjEmitente = QStringLiteral("12345678000190");
    QString xNomeDestinatario = QStringLiteral("CLIENTE DE TESTE LTDA");
    // When false only the ID_A03 line is left out; cDV_B23 still carries the last digit of the
    // key.
    bool comChave = true;

    QString Chave() const
    {
        // The literal parts repeat values that Linhas writes as literals too: 35 is cUF_B02, 2612
        // the year and month of dhEmi_B09, 55 mod_B06, 1 serie_B07 and 12345678 cNF_B03. A change
        // on one side needs the same change on the other, or the key stops matching its fields.
        TPartesChaveNFe p{QStringLiteral("35"), QStringLiteral("2612"), cnpjEmitente, QStringLiteral("55"),
                          QStringLiteral("1"),  nNF,                   tpEmis,       QStringLiteral("12345678")};
        return MontaChaveNFe(p);
    }

    QStringList Linhas() const
    {
        const QString chave = Chave();
        // The item groups below repeat these two figures as text (25.5000000000 and 10.0000), so
        // they change together. One item is worth 25.5 x 10 = 255.00 and its ICMS, at 12%, is
        // 30.60.
        const double unitario = 25.5, quantidade = 10.0;
        const double totalItem = unitario * quantidade, icmsItem = totalItem * 0.12;
        const double total = totalItem * itens, icms = icmsItem * itens;
        // Two decimals with a point, whatever the machine's locale, because QString::number
        // formats in the C locale.
        auto v2 = [](double v) { return QString::number(v, 'f', 2); };
        QStringList l;
        l << QStringLiteral("INCLUIR") << QStringLiteral("versao_A02=4.00");
        if (comChave) l << QStringLiteral("ID_A03=NFe") + chave;
        // The product total, the ICMS base and the note's total share one figure, since freight,
        // discount and the other additions are all zero. The gross weight follows the items: 2
        // items of 10 give 20.000.
        l << QStringLiteral("cUF_B02=35") << QStringLiteral("cNF_B03=12345678") << QStringLiteral("natOp_B04=VENDA DE PRODUCAO DO ESTABELECIMENTO")
          << QStringLiteral("mod_B06=55") << QStringLiteral("serie_B07=1") << QStringLiteral("nNF_B08=") + nNF
          << QStringLiteral("dhEmi_B09=2026-12-17T10:00:00-03:00") << QStringLiteral("tpNF_B11=1")
          << QStringLiteral("cMunFG_B12=3550308") << QStringLiteral("tpImp_B21=1") << QStringLiteral("tpEmis_B22=") + tpEmis
          << QStringLiteral("cDV_B23=") + chave.right(1) << QStringLiteral("tpAmb_B24=2") << QStringLiteral("finNFe_B25=1")
          << QStringLiteral("indFinal_B25a=0") << QStringLiteral("indPres_B25b=9") << QStringLiteral("procEmi_B26=0")
          << QStringLiteral("verProc_B27=NORVA 4.0") << QStringLiteral("CNPJ_C02=") + cnpjEmitente
          << QStringLiteral("xNome_C03=FRIGORIFICO TESTE S/A") << QStringLiteral("xFant_C04=FRIGORIFICO TESTE")
          << QStringLiteral("xLgr_C06=RODOVIA DAS CARNES KM 10") << QStringLiteral("nro_C07=SN")
          << QStringLiteral("xBairro_C09=ZONA RURAL") << QStringLiteral("cMun_C10=3550308") << QStringLiteral("xMun_C11=SAO PAULO")
          << QStringLiteral("UF_C12=SP") << QStringLiteral("CEP_C13=01001000") << QStringLiteral("cPais_C14=1058")
          << QStringLiteral("xPais_C15=BRASIL") << QStringLiteral("IE_C17=111222333444") << QStringLiteral("CRT_C21=3")
          << QStringLiteral("CNPJ_E02=98765432000198") << QStringLiteral("xNome_E04=") + xNomeDestinatario
          << QStringLiteral("indIEDest_E16a=1") << QStringLiteral("xLgr_E06=RUA DOS CLIENTES") << QStringLiteral("nro_E07=100")
          << QStringLiteral("xBairro_E09=CENTRO") << QStringLiteral("cMun_E10=3550308") << QStringLiteral("xMun_E11=SAO PAULO")
          << QStringLiteral("UF_E12=SP") << QStringLiteral("CEP_E13=01002000") << QStringLiteral("cPais_E14=1058")
          << QStringLiteral("xPais_E15=BRASIL") << QStringLiteral("IE_E17=555666777888")
          << QStringLiteral("email_E19=compras@cliente.com.br") << QStringLiteral("vBC_W03=") + v2(total)
          << QStringLiteral("vICMS_W04=") + v2(icms) << QStringLiteral("vICMSDeson_W04a=0.00") << QStringLiteral("vBCST_W05=0")
          << QStringLiteral("vST_W06=0") << QStringLiteral("vFCPST_W06a=0.00") << QStringLiteral("vFCPSTRet_W06b=0.00")
          << QStringLiteral("vProd_W07=") + v2(total) << QStringLiteral("vFrete_W08=0") << QStringLiteral("vSeg_W09=0")
          << QStringLiteral("vDesc_W10=0") << QStringLiteral("vII_W11=0") << QStringLiteral("vIPI_W12=0")
          << QStringLiteral("vIPIDevol_W12a=0") << QStringLiteral("vPIS_W13=0") << QStringLiteral("vCOFINS_W14=0")
          << QStringLiteral("vOutro_W15=0") << QStringLiteral("vNF_W16=") + v2(total) << QStringLiteral("vTotTrib_W16a=0")
          << QStringLiteral("modFrete_X02=0") << QStringLiteral("CNPJ_X04=11222333000144")
          << QStringLiteral("xNome_X06=TRANSPORTES TESTE LTDA") << QStringLiteral("placa_X19=ABC1D23")
          << QStringLiteral("UF_X20=SP") << QStringLiteral("pesoB_X32=") + QString::number(quantidade * itens, 'f', 3)
          << QStringLiteral("infCpl_Z03=PEDIDO 4711 - MERCADORIA RESFRIADA")
          << QStringLiteral("impressora=") << QStringLiteral("idDest_B11a=1") << QStringLiteral("vFCP_W04h=0.00")
          << QStringLiteral("CNPJ_ZD02=12345678000190") << QStringLiteral("XCONTATO_ZD04=SUPORTE FISCAL")
          << QStringLiteral("EMAIL_ZD05=fiscal@frigorifico.com.br") << QStringLiteral("FONE_ZD06=1133334444");
        // The first billing group is the invoice and the next one a single instalment. The
        // instalment is the full net amount, so the instalments add up to vLiq_Y06.
        l << QStringLiteral("INCLUIRCOBRANCA") << QStringLiteral("nFat_Y03=") + nNF << QStringLiteral("vOrig_Y04=") + v2(total)
          << QStringLiteral("vDesc_Y05=0.00") << QStringLiteral("vLiq_Y06=") + v2(total) << QStringLiteral("SALVARCOBRANCA");
        l << QStringLiteral("INCLUIRCOBRANCA") << QStringLiteral("nDup_Y08=001") << QStringLiteral("dVenc_Y09=2027-01-16")
          << QStringLiteral("vDup_Y10=") + v2(total) << QStringLiteral("SALVARCOBRANCA");
        // Numbering starts at 1, and product code, description and order item follow from it: item
        // 1 is product 1001 and order item 000001, padded to six digits.
        for (int i = 1; i <= itens; ++i) {
            l << QStringLiteral("INCLUIRITEM") << QStringLiteral("nItem_H02=") + QString::number(i)
              << QStringLiteral("cProd_I02=") + QString::number(1000 + i) << QStringLiteral("cEAN_I03=SEM GTIN")
              << QStringLiteral("xProd_I04=CARNE BOVINA RESFRIADA CORTE ") + QString::number(i)
              << QStringLiteral("NCM_I05=02013000") << QStringLiteral("CFOP_I08=5101") << QStringLiteral("uCom_I09=KG")
              << QStringLiteral("qCom_I10=10.0000") << QStringLiteral("vUnCom_I10a=25.5000000000")
              << QStringLiteral("vProd_I11=") + v2(totalItem) << QStringLiteral("cEANTrib_I12=SEM GTIN")
              << QStringLiteral("uTrib_I13=KG") << QStringLiteral("qTrib_I14=10.0000")
              << QStringLiteral("vUnTrib_I14a=25.5000000000") << QStringLiteral("indTot_I17b=1")
              << QStringLiteral("orig_N11=0") << QStringLiteral("CST_N12=00") << QStringLiteral("modBC_N13=3")
              << QStringLiteral("vBC_N15=") + v2(totalItem) << QStringLiteral("pICMS_N16=12.0000")
              << QStringLiteral("vICMS_N17=") + v2(icmsItem) << QStringLiteral("CST_Q06=07") << QStringLiteral("CST_S06=07")
              << QStringLiteral("xPED_I60=4711") << QStringLiteral("nItemPed_I61=") + QString::number(i).rightJustified(6, QLatin1Char('0'))
              << QStringLiteral("SALVARITEM");
        }
        // This group names itself on both its opening and its closing line, unlike the item and
        // billing groups. The payment is the note's total.
        l << QStringLiteral("INCLUIRPARTE=YA") << QStringLiteral("TPAG_YA02=15") << QStringLiteral("VPAG_YA03=") + v2(total)
          << QStringLiteral("SALVARPARTE=YA");
        // SALVAR closes the INCLUIR of the very first line, so it has to stay last, after the
        // nested groups and the mail data.
        l << QStringLiteral("EmailDestinatario=compras@cliente.com.br") << QStringLiteral("Assunto=NOTA FISCAL ELETRÔNICA : ") + nNF
          << QStringLiteral("Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica ") << QStringLiteral("AnexaPDF=1")
          << QStringLiteral("SALVAR");
        return l;
    }
    // CR LF stands between the lines only; the text has no line break after SALVAR.
    QString Texto() const { return Linhas().join(QStringLiteral("\r\n")); }
};
