// Point-of-sale coupons through the native screen, over the scripted database and a
// loopback fake manager: the screen hands each coupon operation to the coupon work it
// shares with the manager screen, set up by its own setarParametrosEDocNFCe. The send's
// outcomes, the re-send's reconciliation, a resolve whose request gets no answer, the
// cash-closing refusal of a cancellation and the print forms.
#include "NativoTeste.h"
#include "edoc/manager/U_eDoc_CuponsNativo.h"
#include "platform/core/Clock.h"
#include "platform/net/Http.h"
#include "platform/ui/ComCtrls.h"
#include "tests/edoc/manager/EnvioNFeScript.h"

namespace {

const QByteArray kCookieCupomNativo = "ManagerAPIWeb=cnpj=12345678000199&grupo=LOJA&usuario=pdv&senha=s3&nha;;";
const QString kChaveCupomNativo = QStringLiteral("35261212345678000199650010000001231000001236");

const QString kConsultaCupomNativo = QStringLiteral(
    "/ManagerAPIWeb/nfce/consulta?limite=1&Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,"
    "nnf,serie,nprotcanc,xmldestinatario&Visao=TspdNFCe&Filtro=chave=") + kChaveCupomNativo;
const QString kConsultaEnvioCupomNativo = QStringLiteral(
    "/ManagerAPIWeb/nfce/consulta?&Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nnf,"
    "serie,nprotcanc,xmldestinatario&Visao=TspdNFCe&Filtro=chave=") + kChaveCupomNativo + "&Ordem=handle%20desc";

class NativoCupom : public NativoTeste {
protected:
    void SetUp() override
    {
        NativoTeste::SetUp();
        // The manager screen lends its coupon work, as the module's start-up does.
        RegistraCuponsManagerEdoc();
        manager_.cookie = kCookieCupomNativo;
        manager_.Reinicia();
        db_->OnDataSet("Q_Parametros_NFCe_DBE").Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows(envio_nfe_teste::ColunasParametrosNFCe(),
                                          envio_nfe_teste::ParametrosNFCeDaLoja(manager_.server.Port(), formaImpressao_));
        });
        envio_nfe_teste::SituacaoDoCupomSegueAsEscritas(db_, situacao_);
        db_->OnDataSet("Q_NFCe").Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("SITUACAO", ftString, 1), Col("CHAVE_ACESSO", ftString, 44), Col("TIPO_EMISSAO_NFCE", ftInteger),
                                           Col("SITUACAO_CUPOM_IGNORADO", ftString, 1)},
                                          {{situacao_, kChaveCupomNativo, tipoEmissao_, ignorado_}});
        });
        for (const char* passo : {"SET SITUACAO = :SITUACAO", "SET TXT2", "SET LOG_OPERACAO", "SET XML_SEFAZ", "SET DATA_EMISSAO",
                                  "SET CANCELAMENTO_PROTOCOLO", "SET TIPO_EMISSAO_NFCE"})
            db_->OnContaining(QString::fromLatin1(passo)).Affects(1);
        db_->OnDataSet("Q_existeCST900_NFCe").Returns({Col("EXISTE", ftFloat)}, {{Variant(Null)}});
        db_->OnContaining("NORVA_PDV.DESCRICAO_SITUACAO(:SITUACAO)").Do([](const ExecutedStatement& st) {
            return ScriptAnswer::MakeRows({Col("DESCRICAO", ftString, 100)}, {{"Desc " + st.Param("SITUACAO").ToString()}});
        });
    }

    std::unique_ptr<TF_eDoc_Nativo> TelaCupom()
    {
        auto f = Tela();
        f->setarParametrosEDocNFCe(1, tcDBE, 3, oePDV);
        fita_ = new TRichEdit(f.get());
        return f;
    }
    // The tag queries of the TX2 text, each with one field, for a send that reaches the manager.
    void ScriptTextoCupom() { envio_nfe_teste::ScriptTextoCupom(db_, manager_); }
    bool Escreveu(const QString& trecho, size_t desde)
    {
        for (size_t i = desde; i < db_->Executed().size(); ++i)
            if (db_->Executed()[i].Normalized.contains(trecho)) return true;
        return false;
    }

    envio_nfe_teste::FakeManagerNFe manager_;
    TRichEdit* fita_ = nullptr;
    QString situacao_ = QStringLiteral("D");
    QString ignorado_ = QStringLiteral("S");
    QString formaImpressao_ = QStringLiteral("E");
    int tipoEmissao_ = 1;
};

} // namespace

// The send decides by the situation written after the manager's answer and by the
// emission: authorised is true, still processing is false in the normal mode and true in
// contingency; a coupon not in typing is refused before anything is sent.
TEST_F(NativoCupom, SendingACouponByItsOutcome)
{
    ScriptTextoCupom();
    struct Caso {
        const char* nome;
        QString situacaoCupom;
        TFormaEmissao forma;
        QString resposta;
        bool resultado;
        int envios;
        QString situacaoFinal;
    };
    const Caso casos[] = {
        {"authorised", "D", {1, "Normal", ""}, "135|" + kChaveCupomNativo + "|100|Autorizado|AUTORIZADA||||17/12/2026 10:00:00|123|1|", true, 1, "A"},
        {"normal mode, still processing", "D", {1, "Normal", ""}, "135|" + kChaveCupomNativo + "|105|Lote em processamento|ENVIADA||||||1|", false, 1, "P"},
        // Registered in FS-DA: true, and written back as typed.
        {"FS-DA registered", "D", {5, "FS-DA", "Sem internet"}, "135|" + kChaveCupomNativo + "|999|Registrada|REGISTRADA||||||1|", true, 1, "D"},
        {"already processing", "P", {1, "Normal", ""}, "", false, 0, "P"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        manager_.server.Requests.clear();
        manager_.Substitui("GET", kConsultaEnvioCupomNativo, c.resposta);
        manager_.Substitui("GET", kConsultaCupomNativo, c.resposta);
        situacao_ = c.situacaoCupom;
        tipoEmissao_ = c.forma.codigo;
        if (!c.envios)
            dialogs_.Expect(QStringLiteral("Atenção! Somente é permitido enviar NFCe em Digitação!\rUtilize o botão resolver caso tenha NFCe em Processamento."));
        auto f = TelaCupom();
        EXPECT_EQ(f->EnviarNFCe(77, fita_, c.forma, teNFCE), c.resultado);
        EXPECT_EQ(manager_.Pedidos("POST", "/ManagerAPIWeb/nfce/envia").size(), c.envios);
        EXPECT_EQ(situacao_, c.situacaoFinal);
        if (c.envios) {
            const QStringList tx2 = envio_nfe_teste::LinhasArquivo(manager_.Pedidos("POST", "/ManagerAPIWeb/nfce/envia")[0].body);
            EXPECT_EQ(tx2.mid(0, 3), (QStringList{"Formato=tx2", "NumLote=40", "INCLUIR"}));
            EXPECT_EQ(manager_.Pedidos("POST", "/ManagerAPIWeb/nfce/envia")[0].Header("cookie"), kCookieCupomNativo);
        }
        db_->SetSequence("NORVA_PDV.SQ_NUMERO_LOTE_NFCE", 40);
    }
}

// The re-send brings the coupon in line with the manager: authorised there while "P" here
// writes "A" and is true; unknown there while ignored ("I" with "N") is annulled ("B")
// without a send; unknown and typed is sent.
TEST_F(NativoCupom, ResendingReconcilesWithTheManager)
{
    ScriptTextoCupom();
    struct Caso {
        const char* nome;
        QString situacao;
        QString ignorado;
        QString consulta;
        bool resultado;
        int envios;
        QString situacaoFinal;
    };
    const Caso casos[] = {
        {"authorised at the manager", "P", "S", "135|" + kChaveCupomNativo + "|100|Autorizado|AUTORIZADA||||17/12/2026 10:00:00|123|1|", true, 0, "A"},
        {"unknown, ignored", "I", "N", "", false, 0, "B"},
        {"unknown, typed", "D", "S", "", false, 1, "D"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        manager_.server.Requests.clear();
        manager_.Substitui("GET", kConsultaCupomNativo, c.consulta);
        manager_.Substitui("GET", kConsultaEnvioCupomNativo, c.consulta);
        situacao_ = c.situacao;
        ignorado_ = c.ignorado;
        auto f = TelaCupom();
        const size_t antes = db_->Executed().size();
        EXPECT_EQ(f->ReenviarNFCe(77, fita_, {1, "Normal", ""}, "caixa", teNFCE, 0), c.resultado);
        EXPECT_EQ(manager_.Pedidos("POST", "/ManagerAPIWeb/nfce/envia").size(), c.envios);
        if (c.situacaoFinal != c.situacao || c.envios) EXPECT_EQ(situacao_, c.situacaoFinal);
        if (c.situacaoFinal == QStringLiteral("B")) {
            EXPECT_TRUE(Escreveu(QStringLiteral("SET SITUACAO = 'B'"), antes));
            EXPECT_TRUE(fita_->Lines().Text().contains(QStringLiteral("Documento Não encontrado. Cupom foi ANULADA")));
        }
        if (c.situacaoFinal == QStringLiteral("A"))
            EXPECT_EQ(db_->FindLast("SET SITUACAO = 'A'")->Param("PROTOCOLO").ToString(), "135");
        db_->SetSequence("NORVA_PDV.SQ_NUMERO_LOTE_NFCE", 40);
    }
}

// Every kind other than the NFC-e is written as an NF-e, a SAT coupon without payments.
TEST_F(NativoCupom, ASatCouponsTextIsAnNfesWithoutPayments)
{
    ScriptTextoCupom();
    auto f = TelaCupom();
    TNFCe sat;
    sat.id_NFCe = 77;
    sat.TipoEnvio = TeCFE;
    f->gerarTX2NFCe(sat, fita_);
    ASSERT_NE(db_->FindLast("NORVA_PDV.FORMAT_DATE_NFCE"), nullptr);
    EXPECT_EQ(db_->FindLast("NORVA_PDV.FORMAT_DATE_NFCE")->Param("PTIPO_ENVIO").ToString(), "NFE");
    EXPECT_FALSE(sat.NFCe.contains(QStringLiteral("INCLUIRPARTE=YA"))) << sat.NFCe.join('\n').toStdString();
}

// A coupon that the manager reports authorised without a date is authorised at the
// workstation's time.
TEST_F(NativoCupom, AnAuthorisationWithoutDateTakesTheWorkstationsTime)
{
    ScopedClock relogio(std::make_shared<FakeClock>(EncodeDate(2026, 12, 17) + EncodeTime(9, 45, 30, 0).value));
    manager_.Substitui("GET", kConsultaCupomNativo, "135|" + kChaveCupomNativo + "|100|Autorizado|AUTORIZADA||||||1|");
    situacao_ = QStringLiteral("P");
    auto f = TelaCupom();
    EXPECT_TRUE(f->ReenviarNFCe(77, fita_, {1, "Normal", ""}, "caixa", teNFCE, 0));
    ASSERT_NE(db_->FindLast("SET SITUACAO = 'A'"), nullptr);
    EXPECT_EQ(db_->FindLast("SET SITUACAO = 'A'")->Param("DATA_AUTORIZACAO").ToString(), "17/12/2026 09:45:30");
}

// A resolve never leaves a coupon in processing after a failure: a request that gets no
// answer and a manager's refusal both discard it and take it back to typing.
TEST_F(NativoCupom, AFailedResolveDiscardsAndTypesTheCouponAgain)
{
    manager_.Substitui("GET", kConsultaCupomNativo, "135|" + kChaveCupomNativo + "|105|Lote em processamento|P||||||1|");
    manager_.Responde("POST", "/ManagerAPIWeb/nfce/descarta", "OK");
    manager_.Responde("POST", "/ManagerAPIWeb/nfce/descarta", "OK");
    situacao_ = QStringLiteral("P");
    auto f = TelaCupom();
    // No answer is scripted for the resolve: the manager answers 404.
    size_t antes = db_->Executed().size();
    EXPECT_EQ(f->ResolverNFCe(77, kChaveCupomNativo, fita_, teNFCE), QString());
    EXPECT_EQ(manager_.Pedidos("POST", "/ManagerAPIWeb/nfce/resolve").size(), 1);
    EXPECT_EQ(manager_.Pedidos("POST", "/ManagerAPIWeb/nfce/descarta").size(), 1);
    EXPECT_TRUE(Escreveu(QStringLiteral("SET SITUACAO = 'D'"), antes));
    EXPECT_EQ(situacao_, "D");

    manager_.Substitui("POST", "/ManagerAPIWeb/nfce/resolve", "EXCEPTION|EspdManNFCeException|Falha");
    antes = db_->Executed().size();
    f->ResolverNFCe(77, kChaveCupomNativo, fita_, teNFCE);
    EXPECT_EQ(manager_.Pedidos("POST", "/ManagerAPIWeb/nfce/descarta").size(), 2);
    EXPECT_TRUE(Escreveu(QStringLiteral("SET SITUACAO = 'D'"), antes));
}

// The resolve's lines go to the caller's control only: nothing of them is stored with the
// coupon, even for a point-of-sale caller.
TEST_F(NativoCupom, TheResolvesLinesStayInTheControl)
{
    manager_.Substitui("GET", kConsultaCupomNativo, "135|" + kChaveCupomNativo + "|105|Lote em processamento|P||||||1|");
    manager_.Responde("POST", "/ManagerAPIWeb/nfce/resolve", "Resolvido");
    situacao_ = QStringLiteral("P");
    auto f = TelaCupom();
    const size_t antes = db_->Executed().size();
    f->ResolverNFCe(77, kChaveCupomNativo, fita_, teNFCE);
    EXPECT_EQ(manager_.Pedidos("POST", "/ManagerAPIWeb/nfce/resolve").size(), 1);
    EXPECT_TRUE(fita_->Lines().Text().contains(QStringLiteral("Resolvendo..."))) << fita_->Lines().Text().toStdString();
    EXPECT_FALSE(Escreveu(QStringLiteral("SET LOG_OPERACAO"), antes));
}

// A cash closing after the sale refuses the cancellation before the manager is asked:
// the coupon stays authorised and the transaction is rolled back.
TEST_F(NativoCupom, ALaterCashClosingKeepsTheCouponAuthorised)
{
    db_->OnDataSet("Q_Cancelamento_NFCe").Returns({Col("SITUACAO", ftString, 1), Col("CHAVE_ACESSO", ftString, 44)}, {{"A", kChaveCupomNativo}});
    db_->OnContaining("SELECT SYSDATE \"Data\" FROM DUAL").Returns({Col("Data", ftDateTime)}, {{Variant(EncodeDate(2026, 12, 17))}});
    db_->OnContaining("FROM NORVA_PDV.FECHAMENTO F").Returns({Col("QTDE", ftInteger)}, {{1}});
    manager_.Responde("POST", "/ManagerAPIWeb/nfce/cancela", "135260000077777|135|Evento registrado");
    situacao_ = QStringLiteral("A");
    dialogs_.Expect(QStringLiteral("Ocorreu um erro durante o cancelamento do Cupom! Fechamento de caixa já realizado."));
    auto f = TelaCupom();
    const size_t antes = db_->Executed().size();
    EXPECT_THROW(f->CancelarNFCe(77, kChaveCupomNativo, "Desistencia", fita_, "caixa", teNFCE), EAbort);
    EXPECT_EQ(manager_.Pedidos("POST", "/ManagerAPIWeb/nfce/cancela").size(), 0);
    EXPECT_FALSE(Escreveu(QStringLiteral("SET SITUACAO = 'C'"), antes));
    EXPECT_EQ(situacao_, "A");
}

// The print form of the point of sale against the print kind: "E" and "P" print only a
// second copy (the first one the manager prints by itself), "L" fetches the PDF for both.
TEST_F(NativoCupom, ThePrintFormsAgainstFirstPrintAndReprint)
{
    const QString segundaViaE = QStringLiteral("/ManagerAPIWeb/nfce/imprime?ChaveNota=") + kChaveCupomNativo
                                + "&Url=0&ModoImpressao=impressora&Impressora=Caixa+1&quantidade=1&TextoLivre=SEGUNDA%20VIA";
    const QString pdfL = QStringLiteral("/ManagerAPIWeb/nfce/imprime?chavenota=") + kChaveCupomNativo + "&url=1";
    struct Caso {
        const char* forma;
        const char* tipo;
        QString metodo;
        QString alvo;  // the one request made; empty: none
    };
    const Caso casos[] = {
        {"E", "I", "", ""},
        {"E", "R", "GET", segundaViaE},
        {"P", "I", "", ""},
        {"P", "R", "POST", "/ManagerAPIWeb/printmanager"},
        {"L", "I", "GET", pdfL},
        {"L", "R", "GET", pdfL + "&TextoLivre=SEGUNDA%20VIA"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.forma) + c.tipo);
        manager_.Reinicia();
        formaImpressao_ = QString::fromLatin1(c.forma);
        manager_.Responde("GET", segundaViaE, "OK impresso");
        manager_.Responde("POST", "/ManagerAPIWeb/printmanager", "OK fila");
        // The PDF's address is refused by the manager: the print stops with its message.
        manager_.Responde("GET", pdfL, "EXCEPTION|EspdManNFCeException|Sem PDF");
        manager_.Responde("GET", pdfL + "&TextoLivre=SEGUNDA%20VIA", "EXCEPTION|EspdManNFCeException|Sem PDF");
        auto f = TelaCupom();
        manager_.server.Requests.clear();
        QString resultado;
        bool falhou = false;
        try {
            resultado = f->ImprimirNFe_NFCeManagerEdoc(QStringLiteral("77"), kChaveCupomNativo, teNFCE, QString::fromLatin1(c.tipo));
        } catch (const Exception&) {
            falhou = true;
        }
        QStringList pedidos;
        for (const HttpTestRequest& r : manager_.server.Requests) pedidos << QString::fromLatin1(r.method + " " + r.target);
        if (c.alvo.isEmpty()) {
            EXPECT_TRUE(pedidos.isEmpty()) << pedidos.join(", ").toStdString();
            EXPECT_EQ(resultado, QString());
            continue;
        }
        ASSERT_FALSE(pedidos.isEmpty());
        EXPECT_EQ(pedidos[0], c.metodo + " " + c.alvo);
        EXPECT_EQ(falhou, QLatin1String(c.forma) == QLatin1String("L"));
        if (QLatin1String(c.forma) == QLatin1String("E")) EXPECT_EQ(resultado, "OK impresso");
        if (QLatin1String(c.forma) == QLatin1String("P")) {
            EXPECT_EQ(resultado, "OK fila");
            const QByteArray corpo = manager_.server.Requests[0].body;
            EXPECT_EQ(envio_nfe_teste::CampoPost(corpo, "chave"), kChaveCupomNativo);
            EXPECT_EQ(envio_nfe_teste::CampoPost(corpo, "grupo"), "LOJA");
        }
    }
}

// This screen's own coupon calls: without a key the XML retrieval writes nothing in the
// coupon's log and asks the manager nothing, and a reprint is the second copy's request
// alone, with no print lines of the manager screen's in the log.
TEST_F(NativoCupom, TheXmlRetrievalWithoutAKeyAndTheReprintWriteNoLogLines)
{
    formaImpressao_ = QStringLiteral("E");
    const QString segundaViaE = QStringLiteral("/ManagerAPIWeb/nfce/imprime?ChaveNota=") + kChaveCupomNativo
                                + "&Url=0&ModoImpressao=impressora&Impressora=Caixa+1&quantidade=1&TextoLivre=SEGUNDA%20VIA";
    manager_.Responde("GET", segundaViaE, "OK impresso");
    auto f = TelaCupom();
    manager_.server.Requests.clear();
    const size_t antes = db_->Executed().size();
    f->RecuperarXMLNFCe(QStringLiteral("   "), nullptr, 77, teNFCE);
    EXPECT_TRUE(manager_.server.Requests.isEmpty());
    EXPECT_FALSE(Escreveu(QStringLiteral("LOG_OPERACAO"), antes));
    f->ImprimirNFCe(kChaveCupomNativo, fita_);
    QStringList pedidos;
    for (const HttpTestRequest& r : manager_.server.Requests) pedidos << QString::fromLatin1(r.method + " " + r.target);
    EXPECT_EQ(pedidos, QStringList{QStringLiteral("GET ") + segundaViaE});
    EXPECT_FALSE(Escreveu(QStringLiteral("LOG_OPERACAO"), antes));
    EXPECT_FALSE(fita_->Text().contains(QStringLiteral("Imprimindo")));
}

// Means of payment 16 to 19 before the technical note's date: the red line goes to this
// screen's log and names its environment's text as it stands (its label's, else "P" when
// the manager's status names none); the environment's letter follows the same text.
TEST_F(NativoCupom, TheIntermediaryPaymentLineNamesThisScreensEnvironmentInItsLog)
{
    db_->OnContaining("FROM NORVA_PDV.CUPOM C, NORVA_PDV.MODELO_DOCUMENTO_EFD M").Returns({Col("CODIGO_EMPRESA", ftInteger), Col("CODIGO", ftString, 2)}, {{1, "65"}});
    db_->OnContaining("datavigencianotatecnica(:CODTECNICO").Returns({Col("DATA_VIGENCIA", ftDateTime)}, {{Variant(EncodeDate(2099, 1, 1))}});
    db_->OnContaining("SEQUENCIAL_CATEGORIA_PEDIDO VALOR FROM NORVA_PDV.CUPOM").Returns({Col("VALOR", ftString, 10)}, {{"7"}});
    db_->OnContaining("FROM NORVA_PDV.CATEGORIA_PEDIDO WHERE").Returns({Col("VALOR", ftString, 20)}, {{"99888777000166"}});
    db_->OnDataSet("Q_ParteNFCe").Returns({Col("tPag_YA02", ftString, 2), Col("vPag_YA03", ftString, 10), Col("ID_CUPOM", ftFloat)},
                                          {{"17", "10.00", 77.0}});
    const struct {
        const char* rotulo;
        const char* nome;
        const char* letra;
    } casos[] = {{"homologação 2", "homologação 2", "H"}, {"", "P", "P"}};
    for (const auto& c : casos) {
        auto f = TelaCupom();
        f->lblAmbiente->Caption(QString::fromUtf8(c.rotulo));
        QStringList tx2{"INCLUIR"};
        EXPECT_THROW(f->gerarTX2PagamentoNFCe(tx2, 77), EAbort) << c.rotulo;
        const QString linha = QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia "
                                             "01/01/2099 00:00:00 para o ambiente de ")
                              + QString::fromUtf8(c.nome) + QStringLiteral(".");
        EXPECT_TRUE(f->RichProgresso->Lines().Text().contains(linha)) << f->RichProgresso->Lines().Text().toStdString();
        EXPECT_EQ(CorDaLinhaNativo(*f, linha), clRed) << c.rotulo;
        const auto partes = db_->ByDataSet("Q_ParteNFCe");
        ASSERT_FALSE(partes.empty());
        EXPECT_EQ(partes.back()->Param("AMBIENTE").ToString(), QString::fromLatin1(c.letra)) << c.rotulo;
    }
}

// A CF-e send from this screen leaves the coupon and the SAT untouched; its cancellation
// asks for the SAT client only after the cash-closing check and the coupon's write, so a
// SAT without its set-up comes through the cancellation's error dialog and is undone.
TEST_F(NativoCupom, ACfeSendDoesNothingAndTheSatsSetUpFailsInsideTheCancellation)
{
    auto f = TelaCupom();
    db_->ClearLog();
    const TRetornoManager r = f->EnviarCFeSAT(77, fita_, {1, "Normal", ""}, TeCFE);
    EXPECT_TRUE(r.situacao.isEmpty());
    EXPECT_TRUE(db_->ByDataSet(QStringLiteral("Q_PDV_CUPOM")).empty());
    EXPECT_EQ(db_->Find(QStringLiteral("SET SITUACAO")), nullptr);

    db_->OnDataSet("Q_Cancelamento_NFCe").Returns({Col("SITUACAO", ftString, 1), Col("CHAVE_ACESSO", ftString, 44)}, {{"A", kChaveCupomNativo}});
    db_->OnContaining("FROM NORVA_PDV.FECHAMENTO F").Returns({Col("QTDE", ftInteger)}, {{0}});
    db_->OnContaining("SET SITUACAO = 'C'").Affects(1);
    // The PDV has no SAT address.
    db_->OnDataSet("Q_PDV_CUPOM").Returns({Col("SEQUENCIAL_PDV", ftFloat), Col("NUMERO_CUPOM", ftString, 10), Col("SAT_PORTA", ftString, 6),
                                           Col("SAT_IP", ftString, 100), Col("SAT_DELIMITADOR", ftString, 3)},
                                          {{3.0, "123", "", "", "|"}});
    dialogs_.ExpectContaining(QStringLiteral("Ocorreu um erro durante o cancelamento do Cupom! "));
    EXPECT_THROW(f->CancelarCFe(77, kChaveCupomNativo, "Desistencia", fita_, "caixa", TeCFE), EAbort);
    dialogs_.VerifyAllUsed();
    const ExecutedStatement* cancela = db_->Find(QStringLiteral("SET SITUACAO = 'C'"));
    ASSERT_NE(cancela, nullptr);
    EXPECT_TRUE(cancela->RolledBack());
    EXPECT_TRUE(fita_->Lines().Text().contains(QStringLiteral("Cancelando CFe..."))) << fita_->Lines().Text().toStdString();
}

// Every kind of coupon other than the NFC-e prints as an NF-e: its PDF's address is asked
// of the NF-e path, whatever the point of sale's print form.
TEST_F(NativoCupom, EveryKindOtherThanTheNfcePrintsAsAnNfe)
{
    const QString pdfNFe = QStringLiteral("/ManagerAPIWeb/nfe/imprime?chavenota=") + kChaveCupomNativo + "&url=1&ModoImpressao=PDF";
    for (TTipoEnvioNFCe tipo : {TeNFE, TeCFE}) {
        manager_.Reinicia();
        formaImpressao_ = QStringLiteral("E");
        manager_.Responde("GET", pdfNFe, "EXCEPTION|EspdManNFeException|Sem PDF");
        auto f = TelaCupom();
        manager_.server.Requests.clear();
        EXPECT_THROW(f->ImprimirNFe_NFCeManagerEdoc(QStringLiteral("77"), kChaveCupomNativo, tipo, QStringLiteral("R")), Exception);
        ASSERT_FALSE(manager_.server.Requests.isEmpty()) << int(tipo);
        EXPECT_EQ(QString::fromLatin1(manager_.server.Requests[0].method + " " + manager_.server.Requests[0].target), "GET " + pdfNFe) << int(tipo);
    }
}

// Every manager request of the coupon operations leaves through this screen's own client,
// with its address and cookie: the header added to this screen's client travels with each
// of them, and the cancellation sends the key of the coupon that this screen read.
TEST_F(NativoCupom, TheCouponsManagerRequestsGoThroughThisScreensClient)
{
    db_->OnDataSet("Q_Cancelamento_NFCe").Returns({Col("SITUACAO", ftString, 1), Col("CHAVE_ACESSO", ftString, 44)}, {{"A", kChaveCupomNativo}});
    db_->OnContaining("SELECT SYSDATE \"Data\" FROM DUAL").Returns({Col("Data", ftDateTime)}, {{Variant(EncodeDate(2026, 12, 17))}});
    db_->OnContaining("FROM NORVA_PDV.FECHAMENTO F").Returns({Col("QTDE", ftInteger)}, {{0}});
    const QString xml = QStringLiteral(
        "/ManagerAPIWeb/nfce/consulta?&Campos=xmldestinatario&Visao=TspdNFCe&Filtro=chave=") + kChaveCupomNativo
        + "+and+situacao=AUTORIZADA&Limite=100&Inicio=0&Ordem=handle%20desc";
    manager_.Substitui("GET", kConsultaCupomNativo, "135|" + kChaveCupomNativo + "|135|Cancelado|CANCELADA||||||1|135260000077777");
    manager_.Substitui("POST", "/ManagerAPIWeb/nfce/cancela", "135260000077777|135|Evento registrado");
    manager_.Substitui("POST", "/ManagerAPIWeb/nfce/descarta", "OK");
    manager_.Substitui("POST", "/ManagerAPIWeb/nfce/inutiliza", "135260000088888|102|Inutilizado");
    manager_.Substitui("POST", "/ManagerAPIWeb/nfce/email", "Enviado");
    manager_.Substitui("GET", xml, " ");
    manager_.Substitui("GET", "/ManagerAPIWeb/nfce/status", "AMBIENTE=Homologacao|MODOATUAL=FSDA|SCAN=....Inativo|NORMAL=....Ativo|[Estatística]");
    situacao_ = QStringLiteral("A");
    auto f = TelaCupom();
    f->IdHTTP1->Request.CustomHeaders.Add(QStringLiteral("X-Tela: nativa"));
    manager_.server.Requests.clear();

    EXPECT_EQ(f->ConsultarNFCe(77, kChaveCupomNativo, fita_, teNFCE).situacao, "C");
    f->DescartarNFCe(77, kChaveCupomNativo, fita_, teNFCE);
    const TRetornoManager inutilizacao = f->InutilizarNFCe("1", "5", "7", "Quebra de sequencia", false, teNFCE);
    EXPECT_EQ(inutilizacao.protocolo, "135260000088888");
    f->EnviarEmailNFCe(77, QStringLiteral("cliente@exemplo.com.br"), kChaveCupomNativo, fita_, teNFCE);
    f->RecuperarXMLNFCe(kChaveCupomNativo, fita_, 77, teNFCE);
    EXPECT_EQ(f->ConsultarStatusNFCe(fita_).Modo, 1);
    f->CancelarNFCe(77, QString(), "Desistencia", fita_, "caixa", teNFCE);

    QStringList alvos;
    for (const HttpTestRequest& r : manager_.server.Requests) {
        alvos << QString::fromLatin1(r.method + " " + r.target);
        EXPECT_EQ(r.Header("x-tela"), "nativa") << r.target.toStdString();
    }
    for (const QString& esperado : {"GET " + kConsultaCupomNativo, QStringLiteral("POST /ManagerAPIWeb/nfce/descarta"),
                                    QStringLiteral("POST /ManagerAPIWeb/nfce/inutiliza"), QStringLiteral("POST /ManagerAPIWeb/nfce/email"),
                                    "GET " + xml, QStringLiteral("GET /ManagerAPIWeb/nfce/status"), QStringLiteral("POST /ManagerAPIWeb/nfce/cancela")})
        EXPECT_TRUE(alvos.contains(esperado)) << esperado.toStdString() << "\n" << alvos.join('\n').toStdString();
    ASSERT_EQ(manager_.Pedidos("POST", "/ManagerAPIWeb/nfce/cancela").size(), 1);
    EXPECT_TRUE(manager_.Pedidos("POST", "/ManagerAPIWeb/nfce/cancela")[0].body.startsWith("ChaveNota=" + kChaveCupomNativo.toLatin1() + "&"));
    EXPECT_EQ(situacao_, "C");
    EXPECT_EQ(db_->FindLast("SET CANCELAMENTO_PROTOCOLO")->Param("PROTOCOLO").ToString(), "135260000077777");
}
