// The MDF-e component's production path: the screen's TX2 to a signed, schema-valid
// MDF-e 3.00 with its key, and the services through the SEFAZ homologation stand-in
// (status, synchronous send, consultation, closing, cancellation), the DAMDFE of the
// authorised MDF-e read back from its PDF, and the failures that leave nothing authorised.
#include "LeituraPdfTeste.h"
#include "ProducaoSefazTeste.h"
#include "platform/edoc/cte/ProducaoDocumento.h"
#include "platform/edoc/mdfe/MDFeProducao.h"
#include "platform/edoc/mdfe/MDFeTx2.h"
#include "platform/edoc/nfe/NFeChaveAcesso.h"
#include "platform/edoc/sefaz/SefazHomologacao.h"
#include "platform/xml/sig/XmlSignature.h"
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One MDF-e of a road trip from São Paulo to Rio with one CT-e and one NF-e unloaded in
// Rio, as the native screen writes its text.
struct TExemploTx2MDFe {
    // nMDF and tpEmis go both into the key and into their own text fields, so a test that changes
    // one keeps key and text consistent. With nMDF "46" both nMDF_10 and the key change, while
    // cMDF stays 00000045.
    QString nMDF = QStringLiteral("45");
    QString tpEmis = QStringLiteral("1");
    // Further text lines, one field per entry, that Texto places after the header fields and
    // before the block is saved.
    QStringList extras;

    // Builds the key from the same literals that Texto writes: UF 35, year and month 2612 for the
    // emission of 2026-12-17, the issuer's CNPJ, model 58 and series 1. Changing one of them in
    // Texto alone would leave the id, the check digit and the fields disagreeing.
    QString Chave() const
    {
        return MontaChaveNFe({QStringLiteral("35"), QStringLiteral("2612"), QStringLiteral("11444777000161"), QStringLiteral("58"),
                              QStringLiteral("1"), nMDF, tpEmis, QStringLiteral("00000045")});
    }
    // Each list entry becomes one line of the text, so an entry's position is the line number that
    // a conversion error reports. The order matters: every incluir marker opens a block that its
    // salvar marker closes.
    QString Texto() const
    {
        // The key is computed once and used twice: whole after the "MDFe" prefix in id_3, and its
        // last digit as cDV_12.
        const QString chave = Chave();
        QStringList l{
            QStringLiteral("Formato=tx2"), QStringLiteral("incluirenviMDFe"), QStringLiteral("idLote=17"), QStringLiteral("versao=3.00"),
            QStringLiteral("versao_2=3.00"), QStringLiteral("id_3=MDFe") + chave, QStringLiteral("cUF_5=35"), QStringLiteral("tpAmb_6=2"),
            QStringLiteral("tpEmit_7=2"), QStringLiteral("mod_8=58"), QStringLiteral("serie_9=1"), QStringLiteral("nMDF_10=") + nMDF,
            QStringLiteral("cMDF_11=00000045"), QStringLiteral("cDV_12=") + chave.right(1), QStringLiteral("modal_13=1"),
            QStringLiteral("dhEmi_14=2026-12-17T08:00:00-03:00"), QStringLiteral("tpEmis_15=") + tpEmis, QStringLiteral("procEmi_16=0"),
            QStringLiteral("verProc_17=NORVA 4.0"), QStringLiteral("UFIni_18=SP"), QStringLiteral("UFFim_19=RJ"), QStringLiteral("CNPJ_26=11444777000161"),
            QStringLiteral("IE_27=111222333444"), QStringLiteral("xNome_28=FRIGORIFICO VALE DO CAPIM LTDA"), QStringLiteral("xLgr_31=RODOVIA SP 300"),
            QStringLiteral("nro_32=KM 12"), QStringLiteral("xBairro_34=DISTRITO INDUSTRIAL"), QStringLiteral("cMun_35=3550308"),
            QStringLiteral("xMun_36=SAO PAULO"), QStringLiteral("CEP_37=01001000"), QStringLiteral("UF_38=SP"), QStringLiteral("versaoModal_42=3.00"),
            QStringLiteral("qCTe_69=1"), QStringLiteral("qNFe_71=1"), QStringLiteral("vCarga_73=45000.00"), QStringLiteral("cUnid_74=01"),
            QStringLiteral("qCarga_75=12000.0001"), QStringLiteral("tpCarga_200=05"), QStringLiteral("xProd_201=CARNE BOVINA CONGELADA"),
            QStringLiteral("NCM_203=02023000"), QStringLiteral("CEP_204=01001000"), QStringLiteral("CEP_207=21012000")};
        l << extras;
        // The repeated groups come after the header block is saved. infCTe and infNFe are opened
        // before infMunDescarga is saved, which places both documents under that unloading city.
        l << QStringLiteral("salvarenviMDFe") << QStringLiteral("incluirinfMunCarrega") << QStringLiteral("cMunCarrega_21=3550308")
          << QStringLiteral("xMunCarrega_22=SAO PAULO") << QStringLiteral("salvarinfMunCarrega") << QStringLiteral("incluirinfPercurso")
          << QStringLiteral("UFPer_24=MG") << QStringLiteral("salvarinfPercurso") << QStringLiteral("incluirinfMunDescarga")
          << QStringLiteral("cMunDescarga_46=3304557") << QStringLiteral("xMunDescarga_47=RIO DE JANEIRO") << QStringLiteral("incluirinfCTe")
          << QStringLiteral("chCTe_49=35261211444777000161570010000001231000001230") << QStringLiteral("salvarinfCTe") << QStringLiteral("incluirinfNFe")
          << QStringLiteral("chNFe_58=35261211444777000161550010000015001100015003") << QStringLiteral("salvarinfNFe")
          << QStringLiteral("salvarinfMunDescarga") << QStringLiteral("incluirlacres") << QStringLiteral("nLacre_77=778899")
          << QStringLiteral("salvarlacres") << QStringLiteral("incluirRodo") << QStringLiteral("RNTRC_rodo_2=12345678")
          << QStringLiteral("cInt_rodo_5=7") << QStringLiteral("placa_rodo_6=ABC1D23") << QStringLiteral("tara_rodo_7=9000")
          << QStringLiteral("capKG_rodo_8=23000") << QStringLiteral("tpRod_rodo_34=03") << QStringLiteral("tpCar_rodo_35=02")
          << QStringLiteral("UF_rodo_36=SP") << QStringLiteral("salvarRodo") << QStringLiteral("incluircondutor")
          << QStringLiteral("xNome_rodo_13=JOAO DA SILVA") << QStringLiteral("CPF_rodo_14=01234567890") << QStringLiteral("salvarcondutor")
          << QStringLiteral("incluirseg") << QStringLiteral("respSeg_153=1") << QStringLiteral("CNPJ_154=11444777000161")
          << QStringLiteral("xSeg_156=SEGURADORA DO VALE") << QStringLiteral("CNPJ_157=33000167000101") << QStringLiteral("nApol_158=APL-2026-1")
          << QStringLiteral("INCLUIRNAVER") << QStringLiteral("nAver_159=AV0001") << QStringLiteral("SALVARNAVER") << QStringLiteral("salvarseg");
        // Lines are joined with CR LF and no line break follows the last one. A test that removes
        // a line has to remove its CR LF with it.
        return l.join(QStringLiteral("\r\n"));
    }
};

// Joins the component under test to what the base fixture prepares: the test certificate, the list
// of service addresses and the folder for the stored XML. Every test gets a new component, so no
// setting carries over from one to the next.
class MDFeProducaoTeste : public ProducaoSefazTeste {
protected:
    MDFeProducaoTeste() : ProducaoSefazTeste(QStringLiteral("servidores-mdfe.ini")) {}
    void SetUp() override
    {
        ProducaoSefazTeste::SetUp();
        // A fatal failure or a skip inside the base SetUp returns only from that function, so this
        // one has to ask whether the base is ready before it uses the base's files.
        if (!Pronto()) return;
        mdfe_.CNPJ = QStringLiteral("11444777000161");
        mdfe_.UF = QStringLiteral("SP");
        // The environment and the server list go together: homologation is chosen here, and the
        // addresses are given in ArquivoServidoresHom, the file that the failure test rewrites.
        mdfe_.Ambiente = TAmbiente::akHomologacao;
        mdfe_.CaminhoCertificado = base_.Arquivo(QStringLiteral("a1.pfx"));
        mdfe_.SenhaCertificado = QStringLiteral("cert1234");
        mdfe_.ArquivoServidoresHom = ArquivoServidores();
        // What the component stores goes to the fixture's own folder, which is where the tests
        // look for the processed documents and events through ArquivoXml.
        mdfe_.DiretorioXmlDestinatario = base_.PastaXml();
    }

    // Declared before mdfe_ so that the MDF-e implementation is registered before the component is
    // built and stays registered until after it is destroyed, since members are destroyed in
    // reverse order. The other two slots stay empty because these tests use only the MDF-e.
    ScopedImplementacaoEdoc producao_{TImplementacaoEdoc{{}, {}, CriaMDFeProducao}};
    TspdMDFe mdfe_;
    TExemploTx2MDFe exemplo_;
};

} // namespace

TEST_F(MDFeProducaoTeste, TheScreensTextBecomesASignedValidMDFeWithItsKey)
{
    // Conversion and signing are separate steps, and signing takes the converter's output. The
    // checks below therefore cover the result of both.
    const QString assinado = mdfe_.AssinarMDFe(mdfe_.ConverterTx2ParaXml(exemplo_.Texto()));
    const auto erros = TEsquemasNFe::Leiaute(PastaEsquemasMDFe(QString()), {QStringLiteral("xmldsig-core-schema_v1.01.xsd")},
                                             QStringLiteral("SignatureType"), QStringLiteral("Signature"))
                           .ValidaTexto(assinado, QStringLiteral("mdfe_v3.00.xsd"));
    EXPECT_TRUE(erros.empty()) << TextoErrosEsquemaNFe(erros).toStdString() << "\n" << assinado.toStdString();
    // The signature is checked against a1.crt, while the component signed with a1.pfx, so the two
    // files must belong to the same certificate.
    const TXmlVerifyResult v = VerifyXmlSignature(assinado, {base_.Arquivo(QStringLiteral("a1.crt"))});
    EXPECT_TRUE(v.Valid) << v.Reason.toStdString();
    // Comparing the whole list, not just searching it, requires exactly one signed reference, and
    // that it points to the id made of "MDFe" and the key.
    EXPECT_EQ(v.ReferenceIds, QStringList{QStringLiteral("MDFe") + exemplo_.Chave()});
    // The road modal's groups where its own schema puts them, the documents under their
    // unloading place, the insurance's endorsement in its policy.
    const QString rodo = ElementoXmlEdoc(assinado, "rodo");
    // The exact run of tags checks order as well as content: infANTT must close directly before
    // veicTracao, with cInt and placa first inside it.
    EXPECT_TRUE(rodo.contains(QStringLiteral("<infANTT><RNTRC>12345678</RNTRC></infANTT><veicTracao><cInt>7</cInt><placa>ABC1D23</placa>")))
        << rodo.toStdString();
    // The text gives the driver after tpRod_rodo_34, yet condutor must come before tpRod in the
    // XML. This shows that the order comes from the layout and not from the order of the lines.
    EXPECT_TRUE(rodo.contains(QStringLiteral("<condutor><xNome>JOAO DA SILVA</xNome><CPF>01234567890</CPF></condutor><tpRod>03</tpRod>")));
    // The rodo element is cut out and validated as a document of its own against the road modal's
    // schema, in addition to the check of the whole MDF-e above.
    const auto rodoErros = TEsquemasNFe::Leiaute(PastaEsquemasMDFe(QString()), {QStringLiteral("xmldsig-core-schema_v1.01.xsd")},
                                                 QStringLiteral("SignatureType"), QStringLiteral("Signature"))
                               .ValidaTexto(rodo, QStringLiteral("mdfeModalRodoviario_v3.00.xsd"));
    EXPECT_TRUE(rodoErros.empty()) << TextoErrosEsquemaNFe(rodoErros).toStdString();
    // The endorsement's markers are written in capitals in the text (INCLUIRNAVER), unlike the
    // other groups, and nAver must still end up inside seg, right after the policy number.
    EXPECT_TRUE(assinado.contains(QStringLiteral("<nApol>APL-2026-1</nApol><nAver>AV0001</nAver></seg>")));
    EXPECT_TRUE(assinado.contains(QStringLiteral("<infMunDescarga><cMunDescarga>3304557</cMunDescarga>")));
    // The text has no field for the QR code, so the element can only have been added during
    // conversion or signing.
    EXPECT_TRUE(assinado.contains(QStringLiteral("<qrCodMDFe>")));
    // A field of the road modal that has no place there is named with its line.
    TExemploTx2MDFe errado;
    errado.extras << QStringLiteral("placa_rodo_6=ABC1D23");
    const QString erro = Falha([&] { mdfe_.ConverterTx2ParaXml(errado.Texto()); });
    EXPECT_TRUE(erro.contains(QStringLiteral("linha 43: campo \"placa_rodo_6\": o leiaute não tem placa em ide"))) << erro.toStdString();
    // A character no XML document may hold is refused with its line, whatever the field.
    TExemploTx2MDFe controle;
    // The hexadecimal escape ends at the N because N is not a hexadecimal digit. A following
    // letter from A to F would be read as part of the escape and give another character.
    controle.extras << QStringLiteral("xObs_999=VIAGEM\x07NOTURNA");
    const QString recusa = Falha([&] { mdfe_.ConverterTx2ParaXml(controle.Texto()); });
    EXPECT_TRUE(recusa.contains(QStringLiteral("linha 43: o caractere de código 7 não cabe num XML"))) << recusa.toStdString();
}

// Issued in contingency (tpEmis 2) the QR code carries the key signed with the company's
// key; issued normally it carries none.
TEST_F(MDFeProducaoTeste, AContingencyMDFesQrCodeCarriesItsKeySignedByTheCompany)
{
    TExemploTx2MDFe e;
    // This changes the tpEmis_15 field and also the key, which carries the emission type, so
    // e.Chave() differs from the key of the normal example.
    e.tpEmis = QStringLiteral("2");
    const QString assinado = mdfe_.AssinarMDFe(mdfe_.ConverterTx2ParaXml(e.Texto()));
    // The first section takes what follows the opening tag and the second cuts it at the closing
    // tag. The result is raw XML text, still escaped, which is why the expected prefix spells its
    // separators as &amp;.
    const QString qr = assinado.section(QStringLiteral("<qrCodMDFe>"), 1, 1).section(QStringLiteral("</qrCodMDFe>"), 0, 0);
    const QString prefixo = sefaz_->Base() + QStringLiteral("/mdfe/qrCode?chMDFe=") + e.Chave() + QStringLiteral("&amp;tpAmb=2&amp;sign=");
    // This has to stop the test, because the signature is read by skipping prefixo.size()
    // characters. With another beginning the remainder would not be the signature.
    ASSERT_TRUE(qr.startsWith(prefixo)) << qr.toStdString();
    const QByteArray esperada = base_.AssinaturaA1(e.Chave());
    // Guards the comparison that follows: with an empty expected signature, a QR code that ends
    // right after "sign=" would decode to nothing and pass as equal.
    ASSERT_FALSE(esperada.isEmpty());
    // The decoded bytes are compared, not the Base64 text. Equality requires a signature scheme
    // that gives the same bytes for the same key and content.
    EXPECT_EQ(QByteArray::fromBase64(qr.mid(prefixo.size()).toLatin1()), esperada);
    const auto erros = TEsquemasNFe::Leiaute(PastaEsquemasMDFe(QString()), {QStringLiteral("xmldsig-core-schema_v1.01.xsd")},
                                             QStringLiteral("SignatureType"), QStringLiteral("Signature"))
                           .ValidaTexto(assinado, QStringLiteral("mdfe_v3.00.xsd"));
    EXPECT_TRUE(erros.empty()) << TextoErrosEsquemaNFe(erros).toStdString();
    // The counterpart: the normal example, with tpEmis 1, must have no signature parameter
    // anywhere in its converted XML.
    EXPECT_FALSE(mdfe_.ConverterTx2ParaXml(exemplo_.Texto()).contains(QStringLiteral("sign=")));
}

TEST_F(MDFeProducaoTeste, TheStandInAuthorisesClosesAndCancels)
{
    EXPECT_TRUE(mdfe_.StatusDoServicoMDFe().contains(QStringLiteral("<cStat>107</cStat>")));
    const QString chave = exemplo_.Chave();
    const QString envio = mdfe_.EnviarMDFeSincrono(mdfe_.AssinarMDFe(mdfe_.ConverterTx2ParaXml(exemplo_.Texto())));
    ASSERT_TRUE(envio.contains(QStringLiteral("<cStat>100</cStat>"))) << envio.toStdString() << sefaz_->Problemas().join('\n').toStdString();
    // The stored file must begin the processed document with the signed MDFe directly inside
    // mdfeProc, without an XML declaration or anything else between the two tags.
    EXPECT_TRUE(ArquivoXml(NomeArquivoXmlMDFe(chave)).contains(QStringLiteral("<mdfeProc xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"3.00\"><MDFe")));
    const QString protocolo = TextoXmlEdoc(envio, "nProt");
    // Date, time and zone offset are given explicitly here. The second closing below leaves them
    // empty and still gets as far as a reply from the service.
    const QString encerramento = mdfe_.EncerrarMDFe(chave, protocolo, QStringLiteral("2026-12-18T09:00:00"), QStringLiteral("1"),
                                                    QStringLiteral("2026-12-18"), QStringLiteral("35"), QStringLiteral("3550308"),
                                                    QStringLiteral("-03:00"), QString());
    EXPECT_TRUE(encerramento.contains(QStringLiteral("<cStat>135</cStat>"))) << encerramento.toStdString() << sefaz_->Problemas().join('\n').toStdString();
    EXPECT_TRUE(ArquivoXml(chave + QStringLiteral("-enceve.xml")).contains(QStringLiteral("<evEncMDFe")));
    EXPECT_TRUE(mdfe_.ConsultarMDFe(chave).contains(QStringLiteral("<cStat>132</cStat>")));
    // A closed MDF-e is not closed again; a second one is cancelled by its protocol.
    EXPECT_TRUE(mdfe_.EncerrarMDFe(chave, protocolo, QString(), QStringLiteral("1"), QStringLiteral("2026-12-18"), QStringLiteral("35"),
                                   QStringLiteral("3550308"), QString(), QString())
                    .contains(QStringLiteral("<cStat>609</cStat>")));
    TExemploTx2MDFe outro;
    // Only the number changes, which is enough for a different key. The first MDF-e is already
    // closed, so the cancellation needs a document of its own.
    outro.nMDF = QStringLiteral("46");
    const QString envio2 = mdfe_.EnviarMDFeSincrono(mdfe_.AssinarMDFe(mdfe_.ConverterTx2ParaXml(outro.Texto())));
    ASSERT_TRUE(envio2.contains(QStringLiteral("<cStat>100</cStat>"))) << envio2.toStdString();
    // The protocol must be the one from this document's own send, envio2. The first MDF-e's
    // protocol belongs to another key.
    const QString cancelamento = mdfe_.CancelarMDFe(outro.Chave(), TextoXmlEdoc(envio2, "nProt"), QStringLiteral("Viagem nao realizada pelo cliente"),
                                                    QStringLiteral("2026-12-18T09:00:00"), QStringLiteral("1"), QStringLiteral("-03:00"));
    EXPECT_TRUE(cancelamento.contains(QStringLiteral("<cStat>135</cStat>"))) << cancelamento.toStdString();
    EXPECT_TRUE(mdfe_.ConsultarMDFe(outro.Chave()).contains(QStringLiteral("<cStat>101</cStat>")));
    // Its DAMDFE, printed again from the processed MDF-e, reads cancelled; the closed one does not.
    if (FaltaLeituraPdfTeste().isEmpty()) {
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath(QStringLiteral("damdfe-cancelado.pdf"));
        mdfe_.ExportarMDFe(ArquivoXml(NomeArquivoXmlMDFe(outro.Chave())), QString(), pdf, 1);
        EXPECT_TRUE(TextoPdfTeste(pdf).contains(QStringLiteral("MDF-e CANCELADO")));
        // The same PDF path is used again, so the export must replace the cancelled DAMDFE. If the
        // old file stayed, the next expectation would still find the word and fail.
        mdfe_.ExportarMDFe(ArquivoXml(NomeArquivoXmlMDFe(chave)), QString(), pdf, 1);
        EXPECT_FALSE(TextoPdfTeste(pdf).contains(QStringLiteral("CANCELADO")));
    }
    EXPECT_TRUE(sefaz_->Problemas().isEmpty()) << sefaz_->Problemas().join('\n').toStdString();
}

namespace {
// The official processed-document schema of the MDF-e 3.00 (the module's copy of it).
std::vector<TErroEsquemaNFe> ErrosProcMDFe(const QString& texto)
{
    // Uses the same folder and signature schema as the validation of the signed MDF-e. Only the
    // top schema differs, so what is checked here is the envelope of document and protocol.
    return TEsquemasNFe::Leiaute(PastaEsquemasMDFe(QString()), {QStringLiteral("xmldsig-core-schema_v1.01.xsd")}, QStringLiteral("SignatureType"),
                                 QStringLiteral("Signature"))
        .ValidaTexto(texto, QStringLiteral("procMDFe_v3.00.xsd"));
}

// The shared production steps of the MDF-e, reached as a send reaches them: a document
// signed here and a reply's protocol made into the stored processed document.
class ProcessadoMDFe : public TProducaoDocumento {
public:
    // The descriptor is a positional list of strings: name, root element, signed element,
    // namespace, version, document schema and processed schema. Swapping two of them still
    // compiles, so the order has to be kept by hand.
    ProcessadoMDFe(TspdMDFe& c, QString pasta)
        : TProducaoDocumento(c,
                             {QStringLiteral("MDF-e"), QStringLiteral("MDFe"), QStringLiteral("infMDFe"), QStringLiteral("http://www.portalfiscal.inf.br/mdfe"),
                              QStringLiteral("3.00"), QStringLiteral("mdfe_v3.00.xsd"), QStringLiteral("procMDFe_v3.00.xsd")},
                             PastaEsquemasMDFe(QString())),
          pasta_(std::move(pasta))
    {
    }
    // Performs the storing step without a network call, so a test can pass in a reply of its own
    // making. It fails with the error that the shared code raises.
    void Guarda(const QString& chave, const QString& assinado, const QString& resposta)
    {
        // The signed text must be registered under its key first, because GuardaProcessado
        // receives only the reply and the file suffix. The XML declaration is dropped since the
        // text goes inside another element, where a declaration is not allowed.
        assinados_[chave] = SemDeclaracaoXmlEdoc(assinado);
        GuardaProcessado(resposta, QStringLiteral("-mdfe.xml"));
    }

protected:
    QString PastaXml() const override { return pasta_; }

private:
    // Initialised after the base constructor has finished, so PastaXml gives a usable folder only
    // once the whole object is built.
    QString pasta_;
};
} // namespace

// The authorised MDF-e is stored as its processed document, valid by the official schema
// (the stand-in answers the MDF-e's protocol in its own layout, 3.00); a protocol that
// makes it invalid (another layout's version) is not stored and says why.
TEST_F(MDFeProducaoTeste, TheStoredProcessedMDFeIsValidByItsSchemaOrNotStored)
{
    const QString chave = exemplo_.Chave();
    // The signed text is kept in a variable because it is used three times: in the real send and
    // in both calls to Guarda. Those calls then differ only in the reply.
    const QString assinado = mdfe_.AssinarMDFe(mdfe_.ConverterTx2ParaXml(exemplo_.Texto()));
    const QString envio = mdfe_.EnviarMDFeSincrono(assinado);
    ASSERT_TRUE(envio.contains(QStringLiteral("<cStat>100</cStat>"))) << envio.toStdString() << sefaz_->Problemas().join('\n').toStdString();
    const QString guardado = ArquivoXml(NomeArquivoXmlMDFe(chave));
    ASSERT_FALSE(guardado.isEmpty());
    const auto erros = ErrosProcMDFe(guardado);
    EXPECT_TRUE(erros.empty()) << TextoErrosEsquemaNFe(erros).toStdString() << "\n" << guardado.toStdString();
    EXPECT_TRUE(mdfe_.ConsultarMDFe(chave).contains(QStringLiteral("<protMDFe versao=\"3.00\">"))) << mdfe_.ConsultarMDFe(chave).toStdString();

    // A folder apart from the one the component writes to, so that the file left by the real send
    // cannot be mistaken for one written by Guarda.
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    ProcessadoMDFe producao(mdfe_, pasta.path() + QLatin1Char('/'));
    const QString protocolo = ElementoXmlEdoc(envio, "protMDFe");
    ASSERT_FALSE(protocolo.isEmpty());
    // The protocol is lifted from a real reply and given a new root. The namespace declared there
    // also applies to protMDFe as a default when the text is parsed.
    const QString resposta = QStringLiteral("<retMDFe xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"3.00\">") + protocolo + QStringLiteral("</retMDFe>");
    producao.Guarda(chave, assinado, resposta);
    const QString arquivo = pasta.filePath(NomeArquivoXmlMDFe(chave));
    EXPECT_TRUE(ErrosProcMDFe(ArquivoPastaSefazTeste(pasta.path() + QLatin1Char('/'), NomeArquivoXmlMDFe(chave))).empty());
    // Removing the file proves that the first call stored it in this place, and clears the way for
    // the last check, where a file could only come from the second call.
    ASSERT_TRUE(QFile::remove(arquivo));

    QString outraVersao = resposta;
    // The search starts at protMDFe because the retMDFe root carries the same versao="3.00"
    // earlier in the text. Searching from the start would change the wrapper and leave the
    // protocol as it was.
    const qsizetype versao = outraVersao.indexOf(QStringLiteral("versao=\"3.00\""), outraVersao.indexOf(QStringLiteral("<protMDFe")));
    ASSERT_GT(versao, 0);
    outraVersao.replace(versao, QStringLiteral("versao=\"3.00\"").size(), QStringLiteral("versao=\"4.00\""));
    ASSERT_NE(outraVersao, resposta);
    const QString erro = Falha([&] { producao.Guarda(chave, assinado, outraVersao); });
    EXPECT_TRUE(erro.contains(QStringLiteral("procMDFe_v3.00.xsd"))) << erro.toStdString();
    EXPECT_TRUE(erro.contains(QStringLiteral("não foi guardada"))) << erro.toStdString();
    // The message alone is not enough: the invalid processed document must not stay on disk under
    // the name of an authorised one.
    EXPECT_FALSE(QFile::exists(arquivo));
}

TEST_F(MDFeProducaoTeste, TheDamdfeOfTheAuthorisedMDFeReadsBackItsKeyQrCodeAndTrip)
{
    // Every check after the send reads the PDF, so without the tools the whole test is skipped,
    // unlike the cancellation test, which leaves out only one part.
    if (!FaltaLeituraPdfTeste().isEmpty()) GTEST_SKIP() << FaltaLeituraPdfTeste().toStdString() << " missing";
    const QString envio = mdfe_.EnviarMDFeSincrono(mdfe_.AssinarMDFe(mdfe_.ConverterTx2ParaXml(exemplo_.Texto())));
    ASSERT_TRUE(envio.contains(QStringLiteral("<cStat>100</cStat>"))) << envio.toStdString();
    const QString chave = exemplo_.Chave();
    const QString proc = ArquivoXml(NomeArquivoXmlMDFe(chave));
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("damdfe.pdf"));
    mdfe_.ExportarMDFe(proc, QString(), pdf, 1);
    const QString texto = TextoPdfTeste(pdf);
    QStringList grupos;
    // The 44 digits make eleven groups of four, as printed on the page. This key starts with 3526
    // 1211 4447.
    for (int i = 0; i < chave.size(); i += 4) grupos << chave.mid(i, 4);
    EXPECT_TRUE(texto.contains(grupos.join(QLatin1Char(' ')))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("DAMDFE")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Nº 45")));
    EXPECT_TRUE(texto.contains(TextoXmlEdoc(envio, "nProt")));
    EXPECT_TRUE(texto.contains(QStringLiteral("45.000,00")));    // the cargo's value
    // The text gives 12000.0001. All four decimals must survive, with a dot for thousands and a
    // comma for decimals, so rounding to two places would fail here.
    EXPECT_TRUE(texto.contains(QStringLiteral("12.000,0001")));  // its weight
    EXPECT_TRUE(texto.contains(QStringLiteral("ABC1D23")));
    // The CPF is given as 01234567890. Its leading zero must be kept when it is punctuated, which
    // would not happen if it were handled as a number.
    EXPECT_TRUE(texto.contains(QStringLiteral("JOAO DA SILVA")) && texto.contains(QStringLiteral("012.345.678-90")));
    EXPECT_TRUE(texto.contains(QStringLiteral("3526 1211 4447 7700 0161 5700 1000 0001 2310 0000 1230")));  // the CT-e unloaded
    EXPECT_TRUE(texto.contains(QStringLiteral("RIO DE JANEIRO")));
    EXPECT_TRUE(texto.contains(QStringLiteral("LACRES: 778899")));
    const QString codigos = CodigosPdfTeste(pdf, QDir(pasta.path()));
    EXPECT_TRUE(codigos.contains(QStringLiteral("CODE-128:") + chave)) << codigos.toStdString();
    // The address read from the picture is compared with the one in the stored XML, so the printed
    // QR code and the document cannot drift apart.
    EXPECT_TRUE(codigos.contains(QStringLiteral("QR-Code:") + TextoXmlEdoc(proc, "qrCodMDFe"))) << codigos.toStdString();
    EXPECT_TRUE(Falha([&] { mdfe_.ExportarMDFe(QStringLiteral("<retConsSitMDFe/>"), QString(), pdf, 1); }).contains(QStringLiteral("não é um MDF-e")));
}

TEST_F(MDFeProducaoTeste, FailuresNameWhatFailedLeaveNothingAuthorisedAndTheMDFeGoesOutAfter)
{
    // Signed once, before any failure. The two failed sends and the final one use this same text,
    // so success at the end shows that a failed send does not spoil the document.
    const QString assinado = mdfe_.AssinarMDFe(mdfe_.ConverterTx2ParaXml(exemplo_.Texto()));
    const QString chave = exemplo_.Chave();
    const QString servidores = mdfe_.ArquivoServidoresHom;
    // Rewrites the server list that the component is already set to use, so the component has to
    // read the file again for the next send. The QFile is closed when the lambda ends, which puts
    // the content on disk before that send.
    auto escreve = [&](const QString& texto) {
        QFile f(servidores);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto.toUtf8());
    };
    // A required field left out is named before anything is signed.
    QString semEmitente = exemplo_.Texto();
    // Removes the complete line with its CR LF, so the field is absent rather than present with an
    // empty value.
    semEmitente.replace(QStringLiteral("xNome_28=FRIGORIFICO VALE DO CAPIM LTDA\r\n"), QString());
    EXPECT_TRUE(Falha([&] { mdfe_.ConverterTx2ParaXml(semEmitente); }).contains(QStringLiteral("xNome")));
    // An unreachable server, then a reply that does not parse.
    escreve(QStringLiteral("[Transporte]\nArquivoCA=%1\nTempoConexao=2000\n[SVRS]\nMDFeRecepcaoSinc=https://127.0.0.1:1/ws/MDFeRecepcaoSinc.asmx\n")
                .arg(base_.Arquivo(QStringLiteral("servidor.crt"))));
    const QString inalcancavel = Falha([&] { mdfe_.EnviarMDFeSincrono(assinado); });
    EXPECT_TRUE(inalcancavel.contains(QStringLiteral("Não foi possível comunicar com o serviço MDFeRecepcaoSinc (SVRS)"))) << inalcancavel.toStdString();
    escreve(QStringLiteral("[Transporte]\nArquivoCA=%1\n[SVRS]\nMDFeRecepcaoSinc=%2/ws/MDFeRecepcaoSinc.asmx\n")
                .arg(base_.Arquivo(QStringLiteral("servidor.crt")), base_.Base()));
    // The status is 200 and the HTML is left unclosed, so the send cannot fail on the HTTP status.
    // It has to notice that the body is not a usable reply.
    base_.RespondeBruto(200, "<html><body>Servico indisponivel");
    const QString malformada = Falha([&] { mdfe_.EnviarMDFeSincrono(assinado); });
    EXPECT_TRUE(malformada.contains(QStringLiteral("Resposta inválida do serviço MDFeRecepcaoSinc (SVRS)"))) << malformada.toStdString();
    // Covers both failed sends at once: neither may leave a processed document under this key.
    EXPECT_TRUE(ArquivoXml(NomeArquivoXmlMDFe(chave)).isEmpty());
    // After the failures the same MDF-e is authorised.
    escreve(sefaz_->TextoServidores(base_.Arquivo(QStringLiteral("servidor.crt"))));
    EXPECT_TRUE(mdfe_.EnviarMDFeSincrono(assinado).contains(QStringLiteral("<cStat>100</cStat>")));
    EXPECT_TRUE(ArquivoXml(NomeArquivoXmlMDFe(chave)).contains(QStringLiteral("<cStat>100</cStat>")));
}

TEST_F(MDFeProducaoTeste, ADriverJoinsAnOpenMDFeAndTheUnclosedOnesAreListedUntilClosed)
{
    // The listing and the driver's inclusion are called on the production object itself, while
    // sending and closing go through the component it was given.
    TMDFeProducao producao(mdfe_);
    // Run before anything is sent, this fixes the reply for an empty list. The same 112 after the
    // closing then means that the MDF-e has left it.
    EXPECT_TRUE(producao.ConsultarNaoEncerrados(QString()).contains(QStringLiteral("<cStat>112</cStat>")));
    const QString envio = mdfe_.EnviarMDFeSincrono(mdfe_.AssinarMDFe(mdfe_.ConverterTx2ParaXml(exemplo_.Texto())));
    ASSERT_TRUE(envio.contains(QStringLiteral("<cStat>100</cStat>"))) << envio.toStdString();
    const QString chave = exemplo_.Chave();
    const QString protocolo = TextoXmlEdoc(envio, "nProt");
    const QString abertos = producao.ConsultarNaoEncerrados(QString());
    EXPECT_TRUE(abertos.contains(QStringLiteral("<cStat>111</cStat>"))) << abertos.toStdString() << sefaz_->Problemas().join('\n').toStdString();
    // Key and protocol must be next to each other in one infMDFe entry, which ties the listed
    // protocol to this document.
    EXPECT_TRUE(abertos.contains(QStringLiteral("<infMDFe><chMDFe>") + chave + QStringLiteral("</chMDFe><nProt>") + protocolo));
    // The driver's inclusion, registered and kept with its event.
    const QString condutor = producao.IncluirCondutor(chave, QStringLiteral("MARIA DE SOUZA"), QStringLiteral("529.982.247-25"),
                                                      QStringLiteral("2026-12-18T08:00:00"), QStringLiteral("1"), QStringLiteral("-03:00"));
    EXPECT_TRUE(condutor.contains(QStringLiteral("<cStat>135</cStat>"))) << condutor.toStdString() << sefaz_->Problemas().join('\n').toStdString();
    EXPECT_TRUE(condutor.contains(QStringLiteral("<tpEvento>110114</tpEvento>")));
    // The number at the end of the file name is the fifth argument of IncluirCondutor, so events
    // with different numbers do not overwrite each other.
    const QString arquivo = ArquivoXml(chave + QStringLiteral("-inccondutor-1.xml"));
    EXPECT_TRUE(arquivo.contains(QStringLiteral("<condutor><xNome>MARIA DE SOUZA</xNome><CPF>52998224725</CPF></condutor>"))) << arquivo.toStdString();
    // A driver without a name is refused before anything is sent.
    EXPECT_TRUE(Falha([&] { producao.IncluirCondutor(chave, QString(), QStringLiteral("52998224725"), QString(), QStringLiteral("2"), QString()); })
                    .contains(QStringLiteral("evIncCondutorMDFe_v3.00.xsd")));
    // Closed, it leaves the list and takes no more drivers.
    ASSERT_TRUE(mdfe_.EncerrarMDFe(chave, protocolo, QString(), QStringLiteral("1"), QStringLiteral("2026-12-18"), QStringLiteral("35"),
                                   QStringLiteral("3550308"), QString(), QString())
                    .contains(QStringLiteral("<cStat>135</cStat>")));
    EXPECT_TRUE(producao.ConsultarNaoEncerrados(QString()).contains(QStringLiteral("<cStat>112</cStat>")));
    // A refusal by the service comes back as a reply and is not raised as an error, unlike the
    // missing name above. The number 2 is free, as that earlier attempt registered nothing.
    EXPECT_TRUE(producao.IncluirCondutor(chave, QStringLiteral("JOSE"), QStringLiteral("52998224725"), QString(), QStringLiteral("2"), QString())
                    .contains(QStringLiteral("<cStat>609</cStat>")));
    // Neither attempt with number 2 may leave a file: one failed before sending and the other was
    // refused by the service.
    EXPECT_TRUE(ArquivoXml(chave + QStringLiteral("-inccondutor-2.xml")).isEmpty());
    // An empty argument is accepted in the calls above, but a value that is neither a CNPJ nor a
    // CPF is refused with a message.
    EXPECT_TRUE(Falha([&] { producao.ConsultarNaoEncerrados(QStringLiteral("123")); }).contains(QStringLiteral("CNPJ ou CPF do emitente inválido")));
    EXPECT_TRUE(sefaz_->Problemas().isEmpty()) << sefaz_->Problemas().join('\n').toStdString();
}
