/*
 * Produces the TX2 text of one sample CT-e, a list of name=value lines with commands that open and
 * save each group. A test sets the public fields, adds head lines through `extras` if it needs
 * them, and takes the result as a list from Linhas() or as one text from Texto(). Both are built
 * anew on each call, with the access key worked out from the current fields.
 */
#pragma once
// A CT-e 4.00 as the native screen writes its TX2 text: the head of a road freight of
// frozen beef from the issuer to a customer in Rio, one NF-e carried, one service
// component, one cargo quantity, the vehicle's plate and the driver as remarks.
#include "platform/edoc/nfe/NFeChaveAcesso.h"
#include <QtCore/QStringList>

struct TExemploTx2CTe {
    // Used in the key and in nCT_12. The numeric code cCT is a field of its own, so a test that
    // changes one and wants the other to follow must set both.
    QString nCT = QStringLiteral("123");
    QString cCT = QStringLiteral("00000123");
    // Fills the issuer's name only; the sender and the recipient keep their fixed names.
    QString xNomeEmitente = QStringLiteral("FRIGORIFICO VALE DO CAPIM LTDA");
    // Goes to cUF_5 alone. The key always starts from 35, so another value here gives a head that
    // disagrees with its key.
    QString cUF = QStringLiteral("35");
    // Written to tpEmis_15 and used in the key, so the two stay in step.
    QString tpEmis = QStringLiteral("1");
    QStringList extras;  // lines added to the head

    QString Chave() const
    {
        return MontaChaveNFe({QStringLiteral("35"), QStringLiteral("2612"), QStringLiteral("11444777000161"), QStringLiteral("57"),
                              QStringLiteral("1"), nCT, tpEmis, cCT});
    }
    QStringList Linhas() const
    {
        // Gives the Id after its "CTe" prefix and, as its last digit, cDV_16.
        const QString chave = Chave();
        // The figures agree with each other: 12% of the 1500.00 base is the 180.00 of vICMS_612,
        // and the single component added below is worth the whole 1500.00 of vTPrest_228.
        QStringList l{QStringLiteral("Formato=tx2"), QStringLiteral("incluirCTe"), QStringLiteral("versao_2=4.00"), QStringLiteral("id_3=CTe") + chave,
                      QStringLiteral("cUF_5=") + cUF, QStringLiteral("cCT_6=") + cCT, QStringLiteral("CFOP_7=6353"),
                      QStringLiteral("natOp_8=PRESTACAO DE SERVICO DE TRANSPORTE"), QStringLiteral("mod_10=57"), QStringLiteral("serie_11=1"),
                      QStringLiteral("nCT_12=") + nCT, QStringLiteral("dhEmi_13=2026-12-17T10:00:00-03:00"), QStringLiteral("tpImp_14=1"),
                      QStringLiteral("tpEmis_15=") + tpEmis, QStringLiteral("cDV_16=") + chave.right(1), QStringLiteral("tpAmb_17=2"), QStringLiteral("tpCTE_18=0"),
                      QStringLiteral("procEmi_19=0"), QStringLiteral("verProc_20=NORVA 4.0"), QStringLiteral("cMunEnv_672=3550308"),
                      QStringLiteral("xMunEnv_673=SAO PAULO"), QStringLiteral("UFEnv_674=SP"), QStringLiteral("modal_25=01"), QStringLiteral("tpServ_26=0"),
                      QStringLiteral("cMunIni_27=3550308"), QStringLiteral("xMunIni_28=SAO PAULO"), QStringLiteral("UFini_29=SP"),
                      QStringLiteral("cMunFim_30=3304557"), QStringLiteral("xMunFim_31=RIO DE JANEIRO"), QStringLiteral("UFFim_32=RJ"),
                      QStringLiteral("retira_33=1"), QStringLiteral("indIEToma_1406=1"), QStringLiteral("toma_36=0"),
                      QStringLiteral("xObs_87=CARGA REFRIGERADA A -18 GRAUS"), QStringLiteral("cnpj_95=11444777000161"), QStringLiteral("ie_96=111222333444"),
                      QStringLiteral("xNome_97=") + xNomeEmitente, QStringLiteral("xLgr_100=RODOVIA SP 300"), QStringLiteral("nro_101=KM 12"),
                      QStringLiteral("xBairro_103=DISTRITO INDUSTRIAL"), QStringLiteral("cMun_104=3550308"), QStringLiteral("xMun_105=SAO PAULO"),
                      QStringLiteral("cep_106=01001000"), QStringLiteral("uf_107=SP"), QStringLiteral("fone_110=1133334444"), QStringLiteral("CRT_1573=3"),
                      QStringLiteral("cnpj_112=11444777000161"), QStringLiteral("ie_114=111222333444"),
                      QStringLiteral("xNome_115=FRIGORIFICO VALE DO CAPIM LTDA"), QStringLiteral("xLgr_119=RODOVIA SP 300"), QStringLiteral("nro_120=KM 12"),
                      QStringLiteral("xBairro_122=DISTRITO INDUSTRIAL"), QStringLiteral("cMun_123=3550308"), QStringLiteral("xMun_124=SAO PAULO"),
                      QStringLiteral("cep_125=01001000"), QStringLiteral("uf_126=SP"), QStringLiteral("cPais_127=1058"), QStringLiteral("xPais_128=BRASIL"),
                      QStringLiteral("cnpj_199=33000167000101"), QStringLiteral("ie_201=77654321"),
                      QStringLiteral("xNome_202=FRIGORIFICO VALE DO CAPIM LTDA"), QStringLiteral("xLgr_206=AVENIDA BRASIL"), QStringLiteral("nro_207=5000"),
                      QStringLiteral("xBairro_209=PENHA"), QStringLiteral("cMun_210=3304557"), QStringLiteral("xMun_211=RIO DE JANEIRO"),
                      QStringLiteral("cep_212=21012000"), QStringLiteral("uf_213=RJ"), QStringLiteral("cPais_214=1058"), QStringLiteral("xPais_215=BRASIL"),
                      QStringLiteral("vTPrest_228=1500.00"), QStringLiteral("vRec_229=1500.00"), QStringLiteral("cst_609=00"), QStringLiteral("vBC_610=1500.00"),
                      QStringLiteral("pICMS_611=12.00"), QStringLiteral("vICMS_612=180.00"), QStringLiteral("vCarga_671=45000.00"),
                      QStringLiteral("proPred_271=CARNE BOVINA CONGELADA"), QStringLiteral("versaoModal_636=4.00"), QStringLiteral("rntrc_305=12345678"),
                      QStringLiteral("CNPJ_471=11444777000161"), QStringLiteral("xContato_472=SUPORTE FISCAL"), QStringLiteral("email_473=fiscal@valedocapim.com.br"),
                      QStringLiteral("fone_474=1133334444")};
        // Must come before salvarCTe, which closes the head. A name already written above appears
        // a second time, as nothing is replaced.
        l << extras;
        // Each group stands between its own incluir and salvar lines, and the two remarks repeat
        // the same names in separate groups. The NF-e key is fixed text: model 55, series 001,
        // number 000001500, emission type 1, code 10001500 and check digit 3. The digit fits the
        // modulo 11 rule: the weighted sum is 492, which leaves 8, and 11 - 8 is 3.
        l << QStringLiteral("salvarCTe") << QStringLiteral("incluirInfNFe") << QStringLiteral("chave_156=35261211444777000161550010000015001100015003")
          << QStringLiteral("salvarInfNFe") << QStringLiteral("incluirComp") << QStringLiteral("xNome_231=FRETE PESO") << QStringLiteral("vComp_232=1500.00")
          << QStringLiteral("salvarComp") << QStringLiteral("incluirinfQ") << QStringLiteral("cUnid_274=01") << QStringLiteral("tpMed_275=PESO BRUTO")
          << QStringLiteral("qCarga_276=12000.0000") << QStringLiteral("salvarinfQ") << QStringLiteral("incluirObsCont") << QStringLiteral("xCampo_89=PLACA")
          << QStringLiteral("xTexto_90=ABC1D23") << QStringLiteral("placa_334=ABC1D23") << QStringLiteral("uf_342=SP") << QStringLiteral("salvarObsCont")
          << QStringLiteral("incluirObsCont") << QStringLiteral("xCampo_89=MOTORISTA") << QStringLiteral("xTexto_90=JOAO DA SILVA")
          << QStringLiteral("salvarObsCont");
        return l;
    }
    // The line breaks go between the lines, so the text ends with the last command and no break
    // after it.
    QString Texto() const { return Linhas().join(QStringLiteral("\r\n")); }
};
