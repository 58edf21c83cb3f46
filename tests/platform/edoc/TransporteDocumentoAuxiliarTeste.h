/*
 * Builds the XML of an authorized CT-e and of the MDF-e that carries it, as text for tests that
 * print or read them. A test changes the few public fields and calls Xml(), which derives the
 * access key from them and repeats it wherever the document needs it. Nothing is stored between
 * calls, so a field changed later shows in the next Xml(). The manifest takes the CT-e's key from
 * a default TCTeDacteTeste, which ties the two samples together.
 */
#pragma once
// A processed CT-e and a processed MDF-e written out in full for the DACTE's and the
// DAMDFE's tests: a road freight of frozen beef from the issuer's plant in São Paulo to
// a customer in Rio, two NF-e carried, three components of the value, two quantities;
// and the manifest of that trip with its vehicle, trailer, driver and documents.
#include "platform/edoc/nfe/NFeChaveAcesso.h"
#include <QtCore/QString>

// The CT-e sample. It has no signature and its digVal is just "x", so it suits code that reads the
// content and not a check of the signature.
struct TCTeDacteTeste {
    // Goes to three places that must agree: the identification, the QR code address and the
    // protocol. It is not part of the key, so changing it leaves Chave() as it was.
    QString tpAmb = QStringLiteral("1");
    // Written to the protocol only. The reason text beside it stays the one for an authorized CT-e
    // whatever the status is.
    QString cStat = QStringLiteral("100");
    // Goes into both the key and the identification, so they agree after a change. The numeric
    // code 00000321 is fixed in both places and does not follow it.
    QString nCT = QStringLiteral("321");

    QString Chave() const
    {
        // The parts go in the order of the key: state, year and month, CNPJ, model 57, series,
        // number, emission type and numeric code. The check digit comes last in the result, where
        // Xml() reads it back.
        return MontaChaveNFe({QStringLiteral("35"), QStringLiteral("2612"), QStringLiteral("11444777000161"), QStringLiteral("57"),
                              QStringLiteral("1"), nCT, QStringLiteral("1"), QStringLiteral("00000321")});
    }
    static QString NFe(int i)
    {
        // For i = 1 the number is 1501 and the code 10001501. Keep i from 0 to 9: the code has
        // eight digits, seven of them fixed, so 10 would make it nine digits long. The model is
        // 55, since these are the NF-e carried.
        return MontaChaveNFe({QStringLiteral("35"), QStringLiteral("2612"), QStringLiteral("11444777000161"), QStringLiteral("55"),
                              QStringLiteral("1"), QString::number(1500 + i), QStringLiteral("1"), QStringLiteral("1000150") + QString::number(i)});
    }
    // Writes one party of the CT-e; `grupo` and `endereco` name the outer and the address
    // elements, each used to open and to close. The texts go in unescaped, so an ampersand in a
    // name must already be written as its entity. Phone, street number and country are the same
    // for every party.
    static QString Parte(const char* grupo, const char* endereco, const QString& cnpj, const QString& ie, const QString& nome, const QString& lgr,
                         const QString& bairro, const QString& cMun, const QString& mun, const QString& cep, const QString& uf)
    {
        // The first call fills %1 to %9 in one pass; %10 and %11 are then the lowest left and take
        // cep and uf. A text given to the first call must not hold a percent sign followed by a
        // digit, because the second call would take it for a place to fill.
        return QStringLiteral("<%1><CNPJ>%3</CNPJ><IE>%4</IE><xNome>%5</xNome><fone>2133334444</fone><%2><xLgr>%6</xLgr><nro>100</nro>"
                              "<xBairro>%7</xBairro><cMun>%8</cMun><xMun>%9</xMun><CEP>%10</CEP><UF>%11</UF><cPais>1058</cPais>"
                              "<xPais>BRASIL</xPais></%2></%1>")
            .arg(QString::fromLatin1(grupo), QString::fromLatin1(endereco), cnpj, ie, nome, lgr, bairro, cMun, mun)
            .arg(cep, uf);
    }
    QString Xml() const
    {
        // One value serves the Id after its "CTe" prefix, the cDV as its last digit, the QR code
        // address and the protocol, so the four cannot disagree.
        const QString chave = Chave();
        // The amounts fit together and should be changed together: 1200.00 + 180.00 + 120.00 gives
        // the 1500.00 of vTPrest and vRec, and 12% of 1500.00 gives the 180.00 of ICMS. The
        // ampersand of the QR code address is already escaped in the literal.
        return QStringLiteral("<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><CTe><infCte Id=\"CTe") + chave +
               QStringLiteral("\" versao=\"4.00\"><ide><cUF>35</cUF><cCT>00000321</cCT><CFOP>6353</CFOP><natOp>PRESTACAO DE SERVICO DE TRANSPORTE</natOp>"
                              "<mod>57</mod><serie>1</serie><nCT>") + nCT +
               QStringLiteral("</nCT><dhEmi>2026-12-17T10:00:00-03:00</dhEmi><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>") + chave.right(1) +
               QStringLiteral("</cDV><tpAmb>") + tpAmb +
               QStringLiteral("</tpAmb><tpCTe>0</tpCTe><procEmi>0</procEmi><verProc>NORVA 4.0</verProc><cMunEnv>3550308</cMunEnv>"
                              "<xMunEnv>SAO PAULO</xMunEnv><UFEnv>SP</UFEnv><modal>01</modal><tpServ>0</tpServ><cMunIni>3550308</cMunIni>"
                              "<xMunIni>SAO PAULO</xMunIni><UFIni>SP</UFIni><cMunFim>3304557</cMunFim><xMunFim>RIO DE JANEIRO</xMunFim>"
                              "<UFFim>RJ</UFFim><retira>1</retira><indIEToma>1</indIEToma><toma3><toma>0</toma></toma3></ide>"
                              "<compl><xObs>CARGA REFRIGERADA A -18 GRAUS</xObs><ObsCont xCampo=\"PLACA\"><xTexto>ABC1D23</xTexto></ObsCont>"
                              "<ObsCont xCampo=\"MOTORISTA\"><xTexto>JOAO DA SILVA</xTexto></ObsCont></compl>"
                              "<emit><CNPJ>11444777000161</CNPJ><IE>111222333444</IE><xNome>FRIGORIFICO VALE DO CAPIM LTDA</xNome>"
                              "<enderEmit><xLgr>RODOVIA SP 300</xLgr><nro>KM 12</nro><xBairro>DISTRITO INDUSTRIAL</xBairro><cMun>3550308</cMun>"
                              "<xMun>SAO PAULO</xMun><CEP>01001000</CEP><UF>SP</UF><fone>1133334444</fone></enderEmit><CRT>3</CRT></emit>") +
               Parte("rem", "enderReme", QStringLiteral("11444777000161"), QStringLiteral("111222333444"), QStringLiteral("FRIGORIFICO VALE DO CAPIM LTDA"),
                     QStringLiteral("RODOVIA SP 300"), QStringLiteral("DISTRITO INDUSTRIAL"), QStringLiteral("3550308"), QStringLiteral("SAO PAULO"),
                     QStringLiteral("01001000"), QStringLiteral("SP")) +
               Parte("dest", "enderDest", QStringLiteral("33000167000101"), QStringLiteral("77654321"), QStringLiteral("DISTRIBUIDORA CARIOCA DE CARNES LTDA"),
                     QStringLiteral("AVENIDA BRASIL"), QStringLiteral("PENHA"), QStringLiteral("3304557"), QStringLiteral("RIO DE JANEIRO"),
                     QStringLiteral("21012000"), QStringLiteral("RJ")) +
               QStringLiteral("<vPrest><vTPrest>1500.00</vTPrest><vRec>1500.00</vRec><Comp><xNome>FRETE PESO</xNome><vComp>1200.00</vComp></Comp>"
                              "<Comp><xNome>PEDAGIO</xNome><vComp>180.00</vComp></Comp><Comp><xNome>GRIS</xNome><vComp>120.00</vComp></Comp></vPrest>"
                              "<imp><ICMS><ICMS00><CST>00</CST><vBC>1500.00</vBC><pICMS>12.00</pICMS><vICMS>180.00</vICMS></ICMS00></ICMS></imp>"
                              "<infCTeNorm><infCarga><vCarga>45000.00</vCarga><proPred>CARNE BOVINA CONGELADA</proPred><xOutCat>REFRIGERADA</xOutCat>"
                              "<infQ><cUnid>01</cUnid><tpMed>PESO BRUTO</tpMed><qCarga>12000.0000</qCarga></infQ>"
                              "<infQ><cUnid>03</cUnid><tpMed>CAIXAS</tpMed><qCarga>600.0000</qCarga></infQ></infCarga><infDoc><infNFe><chave>") +
               NFe(1) + QStringLiteral("</chave></infNFe><infNFe><chave>") + NFe(2) +
               QStringLiteral("</chave></infNFe></infDoc><infModal versaoModal=\"4.00\"><rodo><RNTRC>12345678</RNTRC></rodo></infModal></infCTeNorm>"
                              "</infCte><infCTeSupl><qrCodCTe>https://nfe.fazenda.sp.gov.br/CTeConsulta/qrCode?chCTe=") +
               chave + QStringLiteral("&amp;tpAmb=") + tpAmb +
               QStringLiteral("</qrCodCTe></infCTeSupl></CTe><protCTe versao=\"4.00\"><infProt><tpAmb>") + tpAmb +
               QStringLiteral("</tpAmb><verAplic>SP-CTe</verAplic><chCTe>") + chave +
               QStringLiteral("</chCTe><dhRecbto>2026-12-17T10:02:00-03:00</dhRecbto><nProt>135260000777888</nProt><digVal>x</digVal><cStat>") + cStat +
               QStringLiteral("</cStat><xMotivo>Autorizado o uso do CT-e</xMotivo></infProt></protCTe></cteProc>");
    }
};

// The manifest sample. Its protocol status is fixed at 100, with no field to change it, and like
// the CT-e it has no signature.
struct TMDFeDamdfeTeste {
    // Goes to the identification, the protocol and, through QrCode(), the QR code address.
    QString tpAmb = QStringLiteral("1");
    // Part of the key and of the identification; cMDF stays 00000077 in both when this changes.
    QString nMDF = QStringLiteral("77");

    QString Chave() const
    {
        // Same order of parts as the CT-e's key, with model 58 for the manifest.
        return MontaChaveNFe({QStringLiteral("35"), QStringLiteral("2612"), QStringLiteral("11444777000161"), QStringLiteral("58"),
                              QStringLiteral("1"), nMDF, QStringLiteral("1"), QStringLiteral("00000077")});
    }
    QString QrCode() const
    {
        // Holds a plain ampersand, as the address reads once an XML parser has decoded it, so a
        // test can compare it with what was read from Xml().
        return QStringLiteral("https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode?chMDFe=") + Chave() + QStringLiteral("&tpAmb=") + tpAmb;
    }
    QString Xml() const
    {
        const QString chave = Chave();
        QString qr = QrCode();
        // A bare ampersand would make the document ill-formed. Only this copy is escaped; QrCode()
        // itself keeps the plain address.
        qr.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
        // The cargo repeats the CT-e's figures: one CT-e, 45000.00 in value, 12000.0000 in weight
        // and a toll voucher of 180.00 like its PEDAGIO component. The chCTe is the key of a CT-e
        // with default fields, so a test that changes nCT on its own TCTeDacteTeste does not
        // change the document listed here.
        return QStringLiteral("<mdfeProc xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"3.00\"><MDFe><infMDFe Id=\"MDFe") + chave +
               QStringLiteral("\" versao=\"3.00\"><ide><cUF>35</cUF><tpAmb>") + tpAmb +
               QStringLiteral("</tpAmb><tpEmit>2</tpEmit><mod>58</mod><serie>1</serie><nMDF>") + nMDF +
               QStringLiteral("</nMDF><cMDF>00000077</cMDF><cDV>") + chave.right(1) +
               QStringLiteral("</cDV><modal>1</modal><dhEmi>2026-12-17T11:00:00-03:00</dhEmi><tpEmis>1</tpEmis><procEmi>0</procEmi>"
                              "<verProc>NORVA 4.0</verProc><UFIni>SP</UFIni><UFFim>RJ</UFFim><infMunCarrega><cMunCarrega>3550308</cMunCarrega>"
                              "<xMunCarrega>SAO PAULO</xMunCarrega></infMunCarrega><infPercurso><UFPer>MG</UFPer></infPercurso>"
                              "<dhIniViagem>2026-12-17T12:00:00-03:00</dhIniViagem></ide>"
                              "<emit><CNPJ>11444777000161</CNPJ><IE>111222333444</IE><xNome>FRIGORIFICO VALE DO CAPIM LTDA</xNome>"
                              "<enderEmit><xLgr>RODOVIA SP 300</xLgr><nro>KM 12</nro><xBairro>DISTRITO INDUSTRIAL</xBairro><cMun>3550308</cMun>"
                              "<xMun>SAO PAULO</xMun><CEP>01001000</CEP><UF>SP</UF><fone>1133334444</fone></enderEmit></emit>"
                              "<infModal versaoModal=\"3.00\"><rodo><infANTT><RNTRC>12345678</RNTRC><infCIOT><CIOT>123456789012</CIOT>"
                              "<CNPJ>11444777000161</CNPJ></infCIOT><valePed><disp><CNPJForn>22333444000155</CNPJForn><CNPJPg>11444777000161</CNPJPg>"
                              "<nCompra>998877</nCompra><vValePed>180.00</vValePed></disp></valePed></infANTT>"
                              "<veicTracao><cInt>1</cInt><placa>ABC1D23</placa><RENAVAM>123456789</RENAVAM><tara>8000</tara><capKG>25000</capKG>"
                              "<condutor><xNome>JOAO DA SILVA</xNome><CPF>12345678909</CPF></condutor><tpRod>03</tpRod><tpCar>02</tpCar><UF>SP</UF>"
                              "</veicTracao><veicReboque><cInt>2</cInt><placa>XYZ9K87</placa><RENAVAM>987654321</RENAVAM><tara>6000</tara>"
                              "<capKG>30000</capKG><tpCar>02</tpCar><UF>SP</UF></veicReboque></rodo></infModal>"
                              "<infDoc><infMunDescarga><cMunDescarga>3304557</cMunDescarga><xMunDescarga>RIO DE JANEIRO</xMunDescarga>"
                              "<infCTe><chCTe>") +
               TCTeDacteTeste().Chave() +
               QStringLiteral("</chCTe></infCTe></infMunDescarga></infDoc>"
                              "<prodPred><tpCarga>05</tpCarga><xProd>CARNE BOVINA CONGELADA</xProd><NCM>02023000</NCM></prodPred>"
                              "<tot><qCTe>1</qCTe><vCarga>45000.00</vCarga><cUnid>01</cUnid><qCarga>12000.0000</qCarga></tot>"
                              "<lacres><nLacre>L-5544</nLacre></lacres><infAdic><infCpl>CARGA REFRIGERADA A -18 GRAUS</infCpl></infAdic>"
                              "</infMDFe><infMDFeSupl><qrCodMDFe>") +
               qr +
               QStringLiteral("</qrCodMDFe></infMDFeSupl></MDFe><protMDFe versao=\"3.00\"><infProt><tpAmb>") + tpAmb +
               QStringLiteral("</tpAmb><verAplic>RS20261217</verAplic><chMDFe>") + chave +
               QStringLiteral("</chMDFe><dhRecbto>2026-12-17T11:01:00-03:00</dhRecbto><nProt>958260000112233</nProt><digVal>x</digVal>"
                              "<cStat>100</cStat><xMotivo>Autorizado o uso do MDF-e</xMotivo></infProt></protMDFe></mdfeProc>");
    }
};
