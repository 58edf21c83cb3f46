/*
 * Builds the XML of a note and of its cancellation as plain text, so tests need no stored samples.
 * A test sets the public fields it cares about and then calls Xml() or Cancelamento(), which read
 * the fields afresh on every call. Both take the access key from Chave(), so the note, its
 * protocol and its cancellation agree as long as the fields do not change between the calls. The
 * amounts come from fixed values per item multiplied by the item count, and the totals,
 * instalments and payment are derived from the same helpers.
 */
#pragma once
// A processed NF-e written out in full for the DANFE's tests: issuer, recipient with exit
// date and time, items with ICMS, IPI and (every other item) additional information,
// totals with FCP and approximate taxes, carrier with address, IE, plate, RNTC and
// volumes, invoice with its instalments (or only the payment), the additional data and
// the protocol; and the cancellation event of the note as the component keeps it.
#include "platform/edoc/nfe/NFeChaveAcesso.h"
#include <QtCore/QDate>
#include <cmath>
#include <QtCore/QString>
#include <QtCore/QStringList>

struct TNotaDanfeTeste {
    // Scales the whole note: products, taxes, volumes and weights are all multiples of this count.
    int itens = 1;
    int duplicatas = 1; // 0: no invoice, the payment only
    QString tpAmb = QStringLiteral("1");
    // Part of the access key as well as of the header, so changing it changes the key. Any value
    // but 1 also adds the contingency time and reason.
    QString tpEmis = QStringLiteral("1");
    QString tpImp = QStringLiteral("1");  // 3: the simplified DANFE
    // Goes to the protocol only; the reason text beside it stays the same whatever the code.
    QString cStat = QStringLiteral("100");
    QString nNF = QStringLiteral("4321");
    QString infCpl = QStringLiteral("PEDIDO 4711 - MERCADORIA RESFRIADA");

    QString Chave() const
    {
        // The parts go in the order of the key: state, year and month, issuer, model, series,
        // number, emission type and numeric code. All but the number and emission type are written
        // again as literals in Xml(), so they must change together: 2612 goes with an issue date
        // in December 2026.
        return MontaChaveNFe({QStringLiteral("35"), QStringLiteral("2612"), QStringLiteral("12345678000190"), QStringLiteral("55"),
                              QStringLiteral("2"), nNF, tpEmis, QStringLiteral("87654321")});
    }
    // QString::number ignores the locale, so the decimal separator is a point, as the XML needs.
    static QString V2(double v) { return QString::number(v, 'f', 2); }
    // The value goes in as it is, without escaping, so a text with & or < must come already
    // escaped. Both arguments are replaced in one pass, so a %1 inside the value is left alone.
    static QString Tag(const char* nome, const QString& valor)
    {
        return QStringLiteral("<%1>%2</%1>").arg(QString::fromLatin1(nome), valor);
    }
    // Each item is 12.5 KG at 30.00, which makes 375.00; its IPI of 5 % makes the 18.75 below.
    // These must follow the literals in the item loop.
    double TotalProdutos() const { return 375.0 * itens; }
    double TotalIpi() const { return 18.75 * itens; }
    // IPI is added on top of the products, while ICMS is already inside the price and is not. One
    // item gives 393.75.
    double TotalNota() const { return TotalProdutos() + TotalIpi(); }
    // The instalments' values: the total split evenly, the last one taking the cents left.
    double ValorDuplicata(int i) const
    {
        // Rounds down to whole cents, so the last instalment is never smaller than the others. For
        // 393.75 in two: 39375 / 2 is cut to 19687, giving 196.87, and the last takes 196.88. It
        // divides by the instalment count, so it must not be called when that is zero.
        const double parte = std::floor(TotalNota() * 100 / duplicatas) / 100;
        return i + 1 < duplicatas ? parte : TotalNota() - parte * (duplicatas - 1);
    }
    // The index starts at zero: the first falls due on 2027-01-16, 30 days after the issue date,
    // the second on 2027-02-15.
    static QString Vencimento(int i) { return QDate(2027, 1, 16).addDays(30 * i).toString(QStringLiteral("yyyy-MM-dd")); }

    QString Xml() const
    {
        // Computed once and used for the Id, the check digit and the protocol, which must all name
        // the same note. The groups that follow are appended in the order the NF-e layout fixes,
        // so a new one has to go in its place, not at the end.
        const QString chave = Chave();
        QString x = QStringLiteral("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><NFe><infNFe Id=\"NFe") + chave +
                    QStringLiteral("\" versao=\"4.00\"><ide>") + Tag("cUF", QStringLiteral("35")) + Tag("cNF", QStringLiteral("87654321")) +
                    Tag("natOp", QStringLiteral("VENDA DE PRODUCAO DO ESTABELECIMENTO")) + Tag("mod", QStringLiteral("55")) +
                    Tag("serie", QStringLiteral("2")) + Tag("nNF", nNF) + Tag("dhEmi", QStringLiteral("2026-12-17T10:00:00-03:00")) +
                    Tag("dhSaiEnt", QStringLiteral("2026-12-17T14:30:00-03:00")) + Tag("tpNF", QStringLiteral("1")) +
                    Tag("idDest", QStringLiteral("1")) + Tag("cMunFG", QStringLiteral("3550308")) + Tag("tpImp", tpImp) +
                    Tag("tpEmis", tpEmis) + Tag("cDV", chave.right(1)) + Tag("tpAmb", tpAmb) + Tag("finNFe", QStringLiteral("1")) +
                    Tag("indFinal", QStringLiteral("0")) + Tag("indPres", QStringLiteral("9")) + Tag("procEmi", QStringLiteral("0")) +
                    Tag("verProc", QStringLiteral("NORVA 4.0"));
        // Contingency data belongs inside ide, so it is added before that group is closed.
        if (tpEmis != QLatin1String("1"))
            x += Tag("dhCont", QStringLiteral("2026-12-17T09:40:00-03:00")) + Tag("xJust", QStringLiteral("SEFAZ DO ESTADO FORA DO AR DESDE AS 09H"));
        x += QStringLiteral("</ide><emit>") + Tag("CNPJ", QStringLiteral("12345678000190")) + Tag("xNome", QStringLiteral("FRIGORIFICO TESTE S/A")) +
             Tag("xFant", QStringLiteral("FRIGORIFICO TESTE")) + QStringLiteral("<enderEmit>") + Tag("xLgr", QStringLiteral("RODOVIA DAS CARNES KM 10")) +
             Tag("nro", QStringLiteral("SN")) + Tag("xBairro", QStringLiteral("ZONA RURAL")) + Tag("cMun", QStringLiteral("3550308")) +
             Tag("xMun", QStringLiteral("SAO PAULO")) + Tag("UF", QStringLiteral("SP")) + Tag("CEP", QStringLiteral("01001000")) +
             Tag("cPais", QStringLiteral("1058")) + Tag("xPais", QStringLiteral("BRASIL")) + Tag("fone", QStringLiteral("1133334444")) +
             QStringLiteral("</enderEmit>") + Tag("IE", QStringLiteral("111222333444")) + Tag("IEST", QStringLiteral("222333444555")) +
             Tag("IM", QStringLiteral("9876543")) + Tag("CRT", QStringLiteral("3")) + QStringLiteral("</emit><dest>") +
             Tag("CNPJ", QStringLiteral("98765432000198")) + Tag("xNome", QStringLiteral("SUPERMERCADO BOM PRECO LTDA")) + QStringLiteral("<enderDest>") +
             Tag("xLgr", QStringLiteral("RUA DOS CLIENTES")) + Tag("nro", QStringLiteral("100")) + Tag("xBairro", QStringLiteral("CENTRO")) +
             Tag("cMun", QStringLiteral("3509502")) + Tag("xMun", QStringLiteral("CAMPINAS")) + Tag("UF", QStringLiteral("SP")) +
             Tag("CEP", QStringLiteral("13010000")) + Tag("cPais", QStringLiteral("1058")) + Tag("xPais", QStringLiteral("BRASIL")) +
             Tag("fone", QStringLiteral("1932325566")) + QStringLiteral("</enderDest>") + Tag("indIEDest", QStringLiteral("1")) +
             Tag("IE", QStringLiteral("555666777888")) + QStringLiteral("</dest>");
        // Counts from 1, as nItem does, and pads the product code to four digits: P0001. Every
        // item has the same amounts, so the totals can be simple products.
        for (int i = 1; i <= itens; ++i) {
            x += QStringLiteral("<det nItem=\"%1\"><prod>").arg(i) + Tag("cProd", QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0'))) +
                 Tag("cEAN", QStringLiteral("SEM GTIN")) + Tag("xProd", QStringLiteral("CARNE BOVINA RESFRIADA CORTE %1").arg(i)) +
                 Tag("NCM", QStringLiteral("02013000")) + Tag("CFOP", QStringLiteral("5101")) + Tag("uCom", QStringLiteral("KG")) +
                 Tag("qCom", QStringLiteral("12.5000")) + Tag("vUnCom", QStringLiteral("30.0000000000")) + Tag("vProd", QStringLiteral("375.00")) +
                 Tag("cEANTrib", QStringLiteral("SEM GTIN")) + Tag("uTrib", QStringLiteral("KG")) + Tag("qTrib", QStringLiteral("12.5000")) +
                 Tag("vUnTrib", QStringLiteral("30.0000000000")) + Tag("indTot", QStringLiteral("1")) + QStringLiteral("</prod><imposto><ICMS><ICMS00>") +
                 Tag("orig", QStringLiteral("0")) + Tag("CST", QStringLiteral("00")) + Tag("modBC", QStringLiteral("3")) +
                 Tag("vBC", QStringLiteral("375.00")) + Tag("pICMS", QStringLiteral("12.0000")) + Tag("vICMS", QStringLiteral("45.00")) +
                 QStringLiteral("</ICMS00></ICMS><IPI>") + Tag("cEnq", QStringLiteral("999")) + QStringLiteral("<IPITrib>") + Tag("CST", QStringLiteral("50")) +
                 Tag("vBC", QStringLiteral("375.00")) + Tag("pIPI", QStringLiteral("5.0000")) + Tag("vIPI", QStringLiteral("18.75")) +
                 QStringLiteral("</IPITrib></IPI></imposto>");
            // Only odd items get the extra text, so with three items the first and third have it
            // and the second does not, which exercises rows of both heights.
            if (i % 2 == 1) x += Tag("infAdProd", QStringLiteral("LOTE L%1 VALIDADE 20/01/2027").arg(i, 3, 10, QLatin1Char('0')));
            x += QStringLiteral("</det>");
        }
        // 45.00 is 12 % of the 375.00 base, as written in each item.
        const double icms = 45.0 * itens;
        // Amounts the note does not use are still written as 0.00. The FCP of 3.75 an item is 1 %
        // of its 375.00.
        x += QStringLiteral("<total><ICMSTot>") + Tag("vBC", V2(TotalProdutos())) + Tag("vICMS", V2(icms)) + Tag("vICMSDeson", V2(0)) +
             Tag("vFCP", V2(3.75 * itens)) + Tag("vBCST", V2(0)) + Tag("vST", V2(0)) + Tag("vFCPST", V2(0)) + Tag("vFCPSTRet", V2(0)) +
             Tag("vProd", V2(TotalProdutos())) + Tag("vFrete", V2(0)) + Tag("vSeg", V2(0)) + Tag("vDesc", V2(0)) + Tag("vII", V2(0)) +
             Tag("vIPI", V2(TotalIpi())) + Tag("vIPIDevol", V2(0)) + Tag("vPIS", V2(0)) + Tag("vCOFINS", V2(0)) + Tag("vOutro", V2(0)) +
             Tag("vNF", V2(TotalNota())) + Tag("vTotTrib", V2(61.25 * itens)) + QStringLiteral("</ICMSTot></total>");
        // Ten boxes an item, so two items give 20 volumes numbered 1-20. The net weight repeats
        // the 12.5 KG sold per item.
        x += QStringLiteral("<transp>") + Tag("modFrete", QStringLiteral("0")) + QStringLiteral("<transporta>") +
             Tag("CNPJ", QStringLiteral("11222333000144")) + Tag("xNome", QStringLiteral("TRANSPORTES RODOVIA LTDA")) +
             Tag("IE", QStringLiteral("123456789012")) + Tag("xEnder", QStringLiteral("AV DOS CAMINHOES 500")) +
             Tag("xMun", QStringLiteral("JUNDIAI")) + Tag("UF", QStringLiteral("SP")) + QStringLiteral("</transporta><veicTransp>") +
             Tag("placa", QStringLiteral("ABC1D23")) + Tag("UF", QStringLiteral("SP")) + Tag("RNTC", QStringLiteral("12345678")) +
             QStringLiteral("</veicTransp><vol>") + Tag("qVol", QString::number(10 * itens)) + Tag("esp", QStringLiteral("CAIXA")) +
             Tag("marca", QStringLiteral("FRIGOTESTE")) + Tag("nVol", QStringLiteral("1-%1").arg(10 * itens)) +
             Tag("pesoL", QString::number(12.5 * itens, 'f', 3)) + Tag("pesoB", QString::number(13.75 * itens, 'f', 3)) +
             QStringLiteral("</vol></transp>");
        // With no instalments the whole billing group is left out, invoice included.
        if (duplicatas > 0) {
            x += QStringLiteral("<cobr><fat>") + Tag("nFat", nNF) + Tag("vOrig", V2(TotalNota())) + Tag("vDesc", V2(0)) + Tag("vLiq", V2(TotalNota())) +
                 QStringLiteral("</fat>");
            // Instalments are numbered from 001, while the due date and value helpers take the
            // index from zero.
            for (int i = 0; i < duplicatas; ++i)
                x += QStringLiteral("<dup>") + Tag("nDup", QString::number(i + 1).rightJustified(3, QLatin1Char('0'))) + Tag("dVenc", Vencimento(i)) +
                     Tag("vDup", V2(ValorDuplicata(i))) + QStringLiteral("</dup>");
            x += QStringLiteral("</cobr>");
        }
        // Written with or without instalments, for the full total.
        x += QStringLiteral("<pag><detPag>") + Tag("tPag", QStringLiteral("15")) + Tag("vPag", V2(TotalNota())) + QStringLiteral("</detPag></pag>");
        // Closes the note itself; the protocol that follows is a sibling of NFe, not a part of it.
        x += QStringLiteral("<infAdic>") + Tag("infAdFisco", QStringLiteral("ICMS RECOLHIDO CONFORME REGULAMENTO")) +
             Tag("infCpl", infCpl) + QStringLiteral("</infAdic></infNFe></NFe>");
        // The protocol number is quoted again in the cancellation, so the two literals must stay
        // equal.
        x += QStringLiteral("<protNFe versao=\"4.00\"><infProt>") + Tag("tpAmb", tpAmb) + Tag("verAplic", QStringLiteral("SP_NFE")) +
             Tag("chNFe", chave) + Tag("dhRecbto", QStringLiteral("2026-12-17T10:05:00-03:00")) + Tag("nProt", QStringLiteral("135260000123456")) +
             Tag("cStat", cStat) + Tag("xMotivo", QStringLiteral("Autorizado o uso da NF-e")) + QStringLiteral("</infProt></protNFe></nfeProc>");
        return x;
    }

    // The cancellation kept as <key>-caneve.xml: the event and its registration.
    QString Cancelamento(const QString& cStatEvento = QStringLiteral("135")) const
    {
        // The same fields give the same key, so the event refers to the note that Xml() writes.
        const QString chave = Chave();
        // The Id joins the event type 110111, the key and the sequence as two digits, and must
        // agree with tpEvento, chNFe and nSeqEvento. The status passed in goes only to the
        // registration part. There are two protocol numbers: the one inside detEvento is the
        // note's authorisation, the last one belongs to the event.
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><procEventoNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\">"
                              "<evento versao=\"1.00\"><infEvento Id=\"ID110111") + chave + QStringLiteral("01\">") + Tag("cOrgao", QStringLiteral("35")) +
               Tag("tpAmb", tpAmb) + Tag("CNPJ", QStringLiteral("12345678000190")) + Tag("chNFe", chave) +
               Tag("dhEvento", QStringLiteral("2026-12-17T11:00:00-03:00")) + Tag("tpEvento", QStringLiteral("110111")) +
               Tag("nSeqEvento", QStringLiteral("1")) + Tag("verEvento", QStringLiteral("1.00")) +
               QStringLiteral("<detEvento versao=\"1.00\"><descEvento>Cancelamento</descEvento><nProt>135260000123456</nProt>"
                              "<xJust>Pedido cancelado pelo cliente antes da saida</xJust></detEvento></infEvento></evento>"
                              "<retEvento versao=\"1.00\"><infEvento>") +
               Tag("tpAmb", tpAmb) + Tag("verAplic", QStringLiteral("SP_NFE")) + Tag("cOrgao", QStringLiteral("35")) + Tag("cStat", cStatEvento) +
               Tag("xMotivo", QStringLiteral("Evento registrado e vinculado a NF-e")) + Tag("chNFe", chave) +
               Tag("tpEvento", QStringLiteral("110111")) + Tag("nSeqEvento", QStringLiteral("1")) +
               Tag("dhRegEvento", QStringLiteral("2026-12-17T11:00:05-03:00")) + Tag("nProt", QStringLiteral("135260000123999")) +
               QStringLiteral("</infEvento></retEvento></procEventoNFe>");
    }
};
