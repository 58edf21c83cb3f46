// The native screen's manager client against a loopback fake manager that answers only
// the requests it knows, with the cookie it expects (404 otherwise), and the readers of
// the manager's replies.
#include "NativoTeste.h"
#include "services/manager/U_ProtocoloManager.h"
#include <QtCore/QRegularExpression>
#include "platform/core/Exceptions.h"
#include "platform/net/Http.h"
#include "platform/ui/StdCtrls.h"
#include "tests/support/HttpTestServer.h"

namespace {

// The set-up's password holds "&" and "=": encoded, they cannot end the value or add a field.
const QByteArray kCookieManager = "ManagerAPIWeb=cnpj=12345678000199&grupo=MATRIZ&usuario=edoc&senha=s3nha&x=1;";
// The key has 44 characters, the width of the CHAVE_ACESSO column, and ends in "1", the value the
// reply table expects in digitoChaveAcesso.
const QString kChaveManager = QStringLiteral("35261211444777000161650010000015011000015011");

// Fixture for the tests below. A test fills respostas_, opens a screen with Tela() or
// TelaConfigurada(), calls a method of it and then reads server_.Requests to see what was really
// sent.
class NativoManager : public NativoTeste {
protected:
    // The server has to be listening before its port is read, and porta_ has to hold that port
    // before a screen is set up, because the set-up builds ServerURL from it.
    void SetUp() override
    {
        NativoTeste::SetUp();
        ASSERT_TRUE(server_.Listen());
        porta_ = QString::number(server_.Port());
        server_.Handler = [this](const HttpTestRequest& r) {
            HttpTestResponse resp;
            // The key is the method, a space and the whole target with its query string. Parameter
            // order and letter case therefore count: "modo?modo=FSDA" and "modo?Modo=FSDA" are two
            // different entries.
            const auto it = respostas_.find(r.method + " " + r.target);
            // An unknown request and a wrong cookie both end as 404, so any test that gets its
            // reply from respostas_ has also proved that the cookie was sent.
            if (it == respostas_.end() || r.Header("cookie") != kCookieManager) {
                resp.status = 404;
                resp.reason = "Not Found";
                return resp;
            }
            // A marker and not a reply text: the request is accepted and recorded, but the client
            // is left waiting, which is how the read timeout is provoked.
            if (it->second == QStringLiteral("<silencio>")) resp.neverAnswer = true;
            resp.body = it->second.toUtf8();
            return resp;
        };
        // Stands in for the database function that describes a situation. It echoes the parameter,
        // so "A" comes back as "Situação A" and a test can see which code was asked for. The flag
        // is read when the statement runs, so a test may set it after SetUp.
        db_->OnContaining(QStringLiteral("NORVA_PDV.DESCRICAO_SITUACAO(:SITUACAO)")).Do([this](const ExecutedStatement& st) {
            if (falhaSituacao_) return ScriptAnswer::MakeError(QStringLiteral("ORA-00904: invalid identifier"), 904);
            return ScriptAnswer::MakeRows({Col("DESCRICAO", ftString, 100)}, {{QStringLiteral("Situação ") + st.Param(QStringLiteral("SITUACAO")).ToString()}});
        });
    }
    // A screen already set up for company 1, with address, cookie and delimiter in place. Tests
    // that need the state before the set-up, or that only parse replies, use Tela() instead.
    std::unique_ptr<TF_eDoc_Nativo> TelaConfigurada()
    {
        auto f = Tela();
        f->setarParametrosEDocNFCe(1, tcBDE, 0, oeGerenciadoreDOC);
        return f;
    }
    // The requests in the order they arrived, written like the keys of respostas_. Those answered
    // with 404 are included.
    QStringList Alvos() const
    {
        QStringList a;
        for (const HttpTestRequest& r : server_.Requests) a << QString::fromLatin1(r.method + " " + r.target);
        return a;
    }

    HttpTestServer server_;
    // Looked up at the moment of each request, so entries can be added or replaced between two
    // calls on the same screen.
    std::map<QByteArray, QString> respostas_;
    bool falhaSituacao_ = false;
};

} // namespace

TEST_F(NativoManager, SetUpChecksTheSixValuesInOrderAndKeepsThePreviousOne)
{
    // The first set-up succeeds and gives the state that each failed set-up below has to leave
    // untouched.
    auto f = TelaConfigurada();
    const QString url = f->ServerURL;
    EXPECT_EQ(url, QStringLiteral("http://127.0.0.1:") + porta_);
    EXPECT_EQ(f->delimitador, "|");
    const QStringList cookie = {f->IdHTTP1->Request.CustomHeaders.Text()};
    struct Caso {
        const char* host;
        const char* porta;
        const char* mensagem;
    };
    // In the first case both values are blank and the message names the host, which shows that the
    // host is checked before the port. Spaces alone count as not configured.
    for (const Caso& c : {Caso{" ", " ", "Atenção! Host não configurado!"}, Caso{"10.0.0.5", "  ", "Atenção! Porta não configurada!"}}) {
        SCOPED_TRACE(c.mensagem);
        host_ = QString::fromLatin1(c.host);
        porta_ = QString::fromLatin1(c.porta);
        try {
            f->setarParametrosEDocNFCe(2, tcBDE, 0, oePDV);
            FAIL() << "no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.mensagem));
        }
        // The failed call asked for company 2 and oePDV. Address, cookie and origin still being
        // those of company 1 shows that nothing is assigned before the checks have passed.
        EXPECT_EQ(f->ServerURL, url);
        EXPECT_EQ(QStringList{f->IdHTTP1->Request.CustomHeaders.Text()}, cookie);
        EXPECT_EQ(f->fOrigemEnvioNota, oeGerenciadoreDOC);
    }
    // A company without a parameter row changes nothing either.
    db_->OnContaining(kSqlParametrosNativo).WhenParam(QStringLiteral("codigo_empresa"), 3).ReturnsNothing({Col("EDOC_HOST", ftString, 60)});
    // Unlike a blank host or port, a missing row raises nothing: the call returns and the earlier
    // values stay, including the origin, although oePDV was asked for.
    f->setarParametrosEDocNFCe(3, tcBDE, 0, oePDV);
    EXPECT_EQ(f->ServerURL, url);
    EXPECT_EQ(f->fOrigemEnvioNota, oeGerenciadoreDOC);
}

TEST_F(NativoManager, ThePointOfSaleSetUpTakesTheFirstPDVWithZero)
{
    // Two rows are returned so that the choice shows: the values checked below come from the first
    // one, and "outro" with its "|" delimiter must not appear.
    db_->OnContaining(QStringLiteral("FROM NORVA_PDV.PARAMETROS P, NORVA_PDV.EMPRESA E, NORVA_PDV.PDV PDV"))
        .Returns({Col("EDOC_HOST", ftString, 60), Col("EDOC_PORTA", ftString, 6), Col("EDOC_GRUPO", ftString, 30),
                  Col("EDOC_USUARIO", ftString, 30), Col("EDOC_SENHA", ftString, 30), Col("EDOC_DELIMITADOR", ftString, 3),
                  Col("CNPJ", ftString, 14)},
                 {{"pdv.local", "8081", "LOJA", "caixa", "pw", ";", "98765432000110"}, {"outro", "1", "X", "y", "z", "|", "1"}});
    auto f = Tela();
    f->setarParametrosEDocNFCe(1, tcDBE, 0, oePDV);
    EXPECT_EQ(f->FtipoConexao, tcDBE);
    EXPECT_EQ(f->ServerURL, "https://pdv.local:8081");  // a host without a scheme means HTTPS
    EXPECT_EQ(f->delimitador, ";");
    EXPECT_EQ(f->fOrigemEnvioNota, oePDV);
    // This reads the most recent statement of the whole connection, so it works as long as the
    // parameter query is the last thing the set-up runs. The 0 passed as the third argument has to
    // arrive as SEQUENCIAL_PDV.
    const ExecutedStatement& st = db_->LastStatement();
    EXPECT_EQ(st.Param(QStringLiteral("SEQUENCIAL_PDV")).ToDouble(), 0.0);
    EXPECT_EQ(st.Param(QStringLiteral("CODIGO_EMPRESA")).ToInt(), 1);
}

TEST_F(NativoManager, BeforeTheSetUpNoRequestLeaves)
{
    auto f = Tela();
    EXPECT_TRUE(f->IdHTTP1->Request.CustomHeaders.Text().isEmpty());  // no built-in cookie
    // Two queries and one call that changes a document are tried. The empty request list below
    // shows that each of them is stopped before a connection is used, not by a failed reply.
    EXPECT_THROW(f->ConsultaFormaEmissaoNFCE(), Exception);
    EXPECT_THROW(f->retornaNumeroAutomatico(QStringLiteral("NFE")), Exception);
    EXPECT_THROW(f->resolverNFCeManager(kChaveManager, false), Exception);
    EXPECT_TRUE(server_.Requests.isEmpty());
    // Both limits are already positive on a screen that was never set up, so they do not depend on
    // the parameter row.
    EXPECT_GT(f->IdHTTP1->ConnectTimeout, 0);
    EXPECT_GT(f->IdHTTP1->ReadTimeout, 0);
}

TEST_F(NativoManager, EveryRequestGoesToItsPathWithTheCookie)
{
    auto f = TelaConfigurada();
    // The order of these names is the order of the fields in the reply. The reader works by
    // position, so nprotenvio comes back first, as protocolo, and xmldestinatario last, as the
    // thirteenth field.
    const QByteArray campos = "nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario";
    const QByteArray chave = kChaveManager.toLatin1();
    // Thirteen fields: after AUTORIZADA come four empty ones, then number 1, series 1 and two more
    // empty ones. Dropping a single delimiter would shift all the fields after it.
    respostas_["GET /ManagerAPIWeb/nfce/consulta?limite=1&Campos=" + campos + "&Visao=TspdNFCe&Filtro=chave=" + chave] =
        QStringLiteral("p|") + kChaveManager + QStringLiteral("|100|Autorizado|AUTORIZADA|||||1|1||");
    // Same layout for the NF-e, with code 150 and the reason "x". The text checked below therefore
    // comes from the client and not from the reply.
    respostas_["GET /ManagerAPIWeb/nfe/consulta?limite=1&Campos=" + campos + "&Visao=TspdNFe&Filtro=chave=" + chave] =
        QStringLiteral("p|") + kChaveManager + QStringLiteral("|150|x|AUTORIZADA|||||1|1||");
    // Compared as it travels, so the "&" right after "?", the "+and+" and the "%20" are part of
    // the contract. Tidying up the address in the client would turn this into a 404.
    respostas_["GET /ManagerAPIWeb/nfce/consulta?&Campos=xmldestinatario&Visao=TspdNFCe&Filtro=chave=" + chave
               + "+and+situacao=AUTORIZADA&Limite=100&Inicio=0&Ordem=handle%20desc"] = QStringLiteral("<![CDATA[<nfeProc/>]]>");
    // MODOATUAL=DPEC is what ConsultarStatusNFCe has to turn into Modo 2.
    respostas_["GET /ManagerAPIWeb/nfce/status"] =
        QStringLiteral("AMBIENTE=2|MODOATUAL=DPEC|SCAN=107 SVC ok|NORMAL=108 parado|[Estatística]");
    respostas_["GET /ManagerAPIWeb/nfce/modo"] = QStringLiteral("OK|modo Normal");
    // One configuration text per document type. retornaNumeroAutomatico picks the NumeroAutomatico
    // line out of it, giving "1" for the NFC-e and "0" for the NF-e, so a mix-up of the two paths
    // would show.
    respostas_["GET /ManagerAPIWeb/nfce/modo?GetConfig=1"] = QStringLiteral("Modo=Normal\r\nNumeroAutomatico=1\r\n");
    respostas_["GET /ManagerAPIWeb/nfe/modo?GetConfig=1"] = QStringLiteral("Modo=Normal\r\nNumeroAutomatico=0\r\n");
    respostas_["GET /ManagerAPIWeb/nfce/modo?modo=FSDA"] = QStringLiteral("OK");
    respostas_["POST /ManagerAPIWeb/nfce/resolve"] = QStringLiteral("OK|resolvida");
    respostas_["POST /ManagerAPIWeb/nfe/descarta"] = QStringLiteral("OK|descartada");
    // In the NF-e status thirteen characters stand before the text that is kept:
    // "1234567890123SVC" gives "SVC". The NFC-e reader cuts four, as in "107 SVC ok".
    respostas_["GET /ManagerAPIWeb/nfe/status"] = QStringLiteral("AMBIENTE=1|MODOATUAL=Normal|SCAN=1234567890123SVC|NORMAL=1234567890123Ok|[Estatística]");

    TRetornoManager r;
    // The boolean selects the NF-e path and view when true and those of the NFC-e when false. The
    // last argument is the document id, which is not sent to the manager.
    f->consultarNFCeManager(kChaveManager, false, r, 12);
    EXPECT_EQ(r.descricaoRetorno, "Autorizado o uso da NFCe");
    f->consultarNFCeManager(kChaveManager, true, r, 12);
    EXPECT_EQ(r.descricaoRetorno, "Autorizado o uso da NFe");
    EXPECT_EQ(f->buscarXMLManager(kChaveManager, false), "<nfeProc/>");
    const TStatusNFCe s = f->ConsultarStatusNFCe();
    EXPECT_EQ(s.Modo, 2);
    EXPECT_TRUE(f->verificarManagerAtivoNFCe());
    EXPECT_EQ(f->retornaNumeroAutomatico(QStringLiteral("NFCE")), "1");
    EXPECT_EQ(f->retornaNumeroAutomatico(QStringLiteral("NFE")), "0");
    EXPECT_EQ(f->retornaNumeroAutomatico(QStringLiteral("NFSE")), "");  // not asked
    // Mode "5" has to go out as FSDA, the one mode change for the NFC-e that the fake knows.
    f->SetarModoManagerNFCe(QStringLiteral("5"));
    EXPECT_EQ(f->resolverNFCeManager(kChaveManager, false), "OK|resolvida");
    EXPECT_EQ(f->descartarNFCeManager(kChaveManager, true), "OK|descartada");
    const TStatusNFCe n = f->ConsultarStatusNFe(nullptr);
    EXPECT_EQ(n.SitScan, "SVC");
    EXPECT_EQ(n.SitSefaz, "Ok");
    // One request for each call above except the NFSE one. A retry or an extra status query inside
    // a method would change this number.
    EXPECT_EQ(Alvos().size(), 11);
    for (const HttpTestRequest& req : server_.Requests) EXPECT_EQ(req.Header("cookie"), kCookieManager) << req.target.toStdString();
    // Every request with a body carries the encoding text the manager has always been sent.
    int comCorpo = 0;
    for (const HttpTestRequest& req : server_.Requests)
        if (req.method == "POST") {
            ++comCorpo;
            EXPECT_EQ(req.Header("content-encoding"), "UFT-8") << req.target.toStdString();
        }
    // Without this the loop would also pass if no POST had been recorded. Here there are two,
    // resolve and descarta.
    EXPECT_GT(comCorpo, 0);
}

// Form values are encoded one by one; the e-mail's two lines go encoded as one text, their
// "=" and line break with them.
TEST_F(NativoManager, FormValuesAreEncodedOneByOneAndTheMailLinesAsOneText)
{
    auto f = TelaConfigurada();
    respostas_["POST /ManagerAPIWeb/nfce/email"] = QStringLiteral("OK");
    respostas_["POST /ManagerAPIWeb/nfe/inutiliza"] = QStringLiteral("135|102|Inutilizado");
    // The address carries "&Copia=x" on purpose. In the body it has to appear as "%26Copia%3Dx",
    // so it stays part of the address and cannot become a field of its own.
    EXPECT_EQ(f->enviarEmailManager(QStringLiteral("compras@cliente.com.br&Copia=x"), kChaveManager, false), "OK");
    ASSERT_EQ(server_.Requests.size(), 1);
    // "%3D" after each name is the encoded "=", and "%0D%0A" is the line break between the two
    // lines. "@" and "." stay as they are.
    EXPECT_EQ(server_.Requests[0].body,
              "EmailDestinatario%3Dcompras@cliente.com.br%26Copia%3Dx%0D%0AChaveNota%3D" + kChaveManager.toLatin1());
    // Series, first number and last number are passed in that order and arrive as Serie, NFIni and
    // NFFin. The CNPJ is not an argument: it comes from the parameters read in the set-up.
    EXPECT_EQ(f->inutilizarNFCeManager(QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("12"),
                                       QStringLiteral("Falha & erro de numeração"), true),
              "135|102|Inutilizado");
    ASSERT_EQ(server_.Requests.size(), 2);
    const QByteArray corpo = server_.Requests[1].body;
    // The year is the server's, two digits.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Ano=\\d\\d&Serie=1&NFIni=10&NFFin=12&CNPJ=12345678000199&Justificativa=Falha\\+%26\\+erro\\+"))
                    .match(QString::fromLatin1(corpo)).hasMatch())
        << corpo.toStdString();
}

TEST_F(NativoManager, ThePasswordNeverReachesTheLog)
{
    auto f = TelaConfigurada();
    QStringList linhas;
    // Collects what the HTTP client logs during the request below, which carries the cookie.
    f->IdHTTP1->OnLog = [&](const QString& l) { linhas << l; };
    respostas_["GET /ManagerAPIWeb/nfce/modo?GetConfig=1"] = QStringLiteral("Modo=Normal");
    EXPECT_EQ(f->ConsultaFormaEmissaoNFCE(), "Modo=Normal");
    // Proves that something was logged at all. With an empty list the loop below would pass
    // without checking anything.
    ASSERT_FALSE(linhas.isEmpty());
    for (const QString& l : linhas) {
        EXPECT_FALSE(l.contains(QStringLiteral("s3nha"))) << l.toStdString();
        // The user is looked for as well as the password, so masking the password alone would not
        // be enough.
        EXPECT_FALSE(l.contains(QStringLiteral("usuario=edoc"))) << l.toStdString();
    }
}

TEST_F(NativoManager, AManagerThatDoesNotAnswerTimesOut)
{
    auto f = TelaConfigurada();
    respostas_["GET /ManagerAPIWeb/nfce/modo"] = QStringLiteral("<silencio>");
    // Milliseconds. Set after the set-up and kept short, so that the test ends quickly. The
    // connection itself succeeds, so it is the read limit that expires.
    f->IdHTTP1->ReadTimeout = 300;
    // The timeout reaches the caller with its own type. It is not turned into a plain "false" for
    // an inactive manager.
    EXPECT_THROW(f->verificarManagerAtivoNFCe(), EIdReadTimeout);
}

TEST_F(NativoManager, TheManagersModeRoutines)
{
    auto f = TelaConfigurada();
    // Fills the list of modes first, because retornaModoCTe selects an entry in it and the index
    // is checked below.
    f->carregarModosNFe();
    respostas_["GET /ManagerAPIWeb/nfe/modo?Modo=FSDA"] = QStringLiteral("OK");
    respostas_["GET /ManagerAPIWeb/cte/modo?getconfig"] = QStringLiteral("Ambiente=2\r\nModoOperacao=FSDA\r\n");
    // Dialogs are announced before the call that opens them. This one has to match as a whole, up
    // to the final "\r", while ExpectContaining accepts a part of the text.
    dialogs_.Expect(QStringLiteral("Modo de Emissão alterado com sucesso para Contingência FS-DA\r"));
    f->AlterarModoNFeParametros(QStringLiteral("FS-DA"));
    dialogs_.ExpectContaining(QStringLiteral("Problemas ao alterar Modo!\r"));
    // A refused change ends in the dialog announced above. It does not raise, so the next call
    // still runs.
    f->AlterarModoNFeParametros(QStringLiteral("Normal"));  // the fake does not know it: 404
    f->AlterarModoNFeParametros(QString());                   // nothing asked
    // FS-DA and Normal make two requests, and the empty mode adds none. The count is taken before
    // retornaModoCTe sends its own.
    EXPECT_EQ(server_.Requests.size(), 2);
    EXPECT_EQ(f->retornaModoCTe(), "CONTINGENCIA");
    // Reading the mode also updates the screen: Ambiente=2 becomes "Homologação", and FSDA selects
    // entry 1 and shows the group for the contingency reason.
    EXPECT_EQ(f->lblAmbiente->Caption(), "Homologação");
    EXPECT_EQ(f->comboModo->ItemIndex(), 1);
    EXPECT_TRUE(f->GroupBoxMotivoContingencia->Visible());
    // The part after the delimiter is written to the log without its surrounding spaces and
    // without the "OK".
    f->validarModo(QStringLiteral("OK| Modo alterado "));
    EXPECT_EQ(f->RichProgresso->Lines()[0], "Modo alterado");
}

TEST_F(NativoManager, TheCouponQueryReplyAsATableOfReplies)
{
    auto f = Tela();
    // The parser splits by this field, which is normally filled by the set-up. Tela() does not run
    // one, so it is set by hand.
    f->delimitador = QStringLiteral("|");
    struct Caso {
        QString resposta;
        const char* situacao;
        const char* descricaoSituacao;
    };
    // The thirteen fields of the query, with places for key (%1), reason (%2), situation (%3) and
    // XML (%4). The double "|" after the e-mail is the empty cancellation date.
    const QString base = QStringLiteral("135260000000001|%1|100|%2|%3|Sim|a@b.com||17/12/2026 10:00:00|15|1||%4");
    // The reason can outweigh the situation: "Duplicidade" with "autorizada", or a timeout with
    // "CANCELADA", gives P. Otherwise AUTORIZADA gives A, CANCELADA C, and REJEITADA and
    // INUTILIZADA D, while an unknown situation such as REGISTRADA passes through unchanged. With
    // no situation and the reason "null" the result is P. The last entry has just two fields.
    const std::vector<Caso> casos = {
        {base.arg(kChaveManager, QStringLiteral("Autorizado o uso da NF-e"), QStringLiteral("AUTORIZADA"), QStringLiteral("<nfeProc/>")), "A", "Situação A"},
        {base.arg(kChaveManager, QStringLiteral("Rejeicao: Duplicidade de NF-e"), QStringLiteral("autorizada"), QString()), "P", "Situação P"},
        {base.arg(kChaveManager, QStringLiteral("erro: operation timed out"), QStringLiteral("CANCELADA"), QString()), "P", "Situação P"},
        {base.arg(kChaveManager, QStringLiteral("EXISTE NFE JA AUTORIZADO"), QStringLiteral("DENEGADA"), QString()), "P", "Situação P"},
        {base.arg(kChaveManager, QStringLiteral("Em digitacao"), QStringLiteral("REGISTRADA"), QString()), "REGISTRADA", "Situação REGISTRADA"},
        {base.arg(kChaveManager, QStringLiteral("null"), QString(), QString()), "P", "Situação P"},
        {base.arg(kChaveManager, QStringLiteral("NULL"), QStringLiteral("CANCELADA"), QString()), "C", "Situação C"},
        {base.arg(kChaveManager, QStringLiteral("Rejeicao: schema"), QStringLiteral("REJEITADA"), QString()), "D", "Situação D"},
        {base.arg(kChaveManager, QStringLiteral("Inutilizado"), QStringLiteral("INUTILIZADA"), QString()), "D", "Situação D"},
        {QStringLiteral("135|%1").arg(kChaveManager), "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.resposta.toStdString());
        TRetornoManager r;
        // A leftover from an earlier use. The parser has to clear the whole record, including
        // fields the reply does not carry, so the old text must be gone afterwards.
        r.recibo = QStringLiteral("antigo");
        f->lerRetornoConsultaManager(c.resposta, r, 77);
        EXPECT_EQ(r.situacao, QString::fromLatin1(c.situacao));
        EXPECT_EQ(r.descricaoSituacao, QString::fromUtf8(c.descricaoSituacao));
        // The id comes from the caller and not from the reply. It ties the result to the local
        // document.
        EXPECT_EQ(r.id_documento, 77.0);
        EXPECT_EQ(r.chaveAcesso, kChaveManager);
        EXPECT_EQ(r.digitoChaveAcesso, "1");
        EXPECT_TRUE(r.recibo.isEmpty());  // handed back whole
    }
    TRetornoManager r;
    // The complete first reply is read field by field, to fix which position goes to which member.
    f->lerRetornoConsultaManager(casos[0].resposta, r, 77);
    EXPECT_EQ(r.protocolo, "135260000000001");
    EXPECT_EQ(r.codigoRetorno, "100");
    EXPECT_EQ(r.eMailEnviado, "Sim");
    EXPECT_EQ(r.destinatariosEmail, "a@b.com");
    // The empty eighth field stays empty, and the authorisation date after it is still read from
    // the ninth. Empty fields are counted, not skipped.
    EXPECT_EQ(r.dataCancelamento, "");
    EXPECT_EQ(r.dataAutorizacao, "17/12/2026 10:00:00");
    EXPECT_EQ(r.numero_documento, "15");
    EXPECT_EQ(r.serie_documento, "1");
    EXPECT_EQ(r.protocoloCancelamento, "");
    EXPECT_EQ(r.xmlDestinatario, "<nfeProc/>");
    // A short reply leaves the missing fields empty.
    f->lerRetornoConsultaManager(casos.back().resposta, r, 1);
    EXPECT_EQ(r.protocolo, "135");
    // The same record was filled by the complete reply just before, so these checks also show that
    // the code 100 and the XML from it do not survive.
    EXPECT_TRUE(r.codigoRetorno.isEmpty());
    EXPECT_TRUE(r.xmlDestinatario.isEmpty());
}

TEST_F(NativoManager, AuthorisedCodesRewriteTheReason)
{
    auto f = TelaConfigurada();
    struct Caso {
        const char* codigo;
        const char* motivo;
        bool nfe;
        const char* esperado;
    };
    const QByteArray campos = "nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario";
    // Code 150 adds the late-authorisation text when the reason says "fora de prazo", as shown for
    // the NFC-e. With reason "x" the NF-e gets the plain text. Code 204 with the reason "100" also
    // counts as authorised, whereas 204 with "Duplicidade" keeps its own reason.
    for (const Caso& c : {Caso{"150", "Autorizado fora de prazo", false, "Autorizado o uso da NFCe, Autorização Fora Do Prazo"},
                          Caso{"100", "x", false, "Autorizado o uso da NFCe"}, Caso{"150", "x", true, "Autorizado o uso da NFe"},
                          Caso{"204", "100", false, "Autorizado o uso da NFCe"}, Caso{"204", "Duplicidade", false, "Duplicidade"}}) {
        SCOPED_TRACE(std::string(c.codigo) + " " + c.motivo);
        const QByteArray tipo = c.nfe ? "nfe" : "nfce";
        const QByteArray visao = c.nfe ? "TspdNFe" : "TspdNFCe";
        // Path and view change together with the type. The NFC-e cases share one key, so each pass
        // overwrites the reply of the one before.
        respostas_["GET /ManagerAPIWeb/" + tipo + "/consulta?limite=1&Campos=" + campos + "&Visao=" + visao + "&Filtro=chave=" + kChaveManager.toLatin1()] =
            QStringLiteral("p|%1|%2|%3|AUTORIZADA|||||1|1||").arg(kChaveManager, QString::fromLatin1(c.codigo), QString::fromUtf8(c.motivo));
        TRetornoManager r;
        f->consultarNFCeManager(kChaveManager, c.nfe, r, 3);
        EXPECT_EQ(r.descricaoRetorno, QString::fromUtf8(c.esperado));
    }
}

TEST_F(NativoManager, StatusCancellationVoidingAndXMLReplies)
{
    auto f = Tela();
    f->delimitador = QStringLiteral("|");
    struct Status {
        const char* resposta;
        const char* ambiente;
        int modo;
        const char* scan;
        const char* sefaz;
    };
    // Markers are found by name, and "|", ";" and line breaks around the values are dropped. Four
    // characters are cut, so "1070ok" gives "ok". In the second case NORMAL has no "[Estatística]"
    // after it and SitSefaz stays empty. The third has no SCAN and yields "SVC". Without markers
    // everything is empty and Modo is 0.
    for (const Status& c : {Status{"AMBIENTE=2 - Homologação|\r\nMODOATUAL=FSDA|\r\nSCAN=107 SVC em operação;\r\nNORMAL=108 Paralisado|\r\n[Estatística]\r\nx=1",
                                   "2 - Homologação", 1, "SVC em operação", "Paralisado"},
                            Status{"AMBIENTE=1|MODOATUAL=SCAN|SCAN=1070ok|NORMAL=1070ok2", "1", 3, "ok", ""},
                            Status{"AMBIENTE=1|MODOATUAL=SVC|NORMAL=107 x|[Estatística]", "1", 0, "SVC", "x"},
                            Status{"sem marcadores", "", 0, "", ""}}) {
        SCOPED_TRACE(c.resposta);
        const TStatusNFCe s = f->ValidarStatusNFCe(QString::fromUtf8(c.resposta));
        EXPECT_EQ(s.Ambiente, QString::fromUtf8(c.ambiente));
        EXPECT_EQ(s.Modo, c.modo);
        EXPECT_EQ(s.SitScan, QString::fromUtf8(c.scan));
        EXPECT_EQ(s.SitSefaz, QString::fromUtf8(c.sefaz));
    }
    // The NF-e reader cuts thirteen characters, leaving "a". The "b" of NORMAL is not returned,
    // because the "[Estatística]" that closes the value is absent. EPEC is mode 4.
    const TStatusNFCe semEstatistica = f->ValidarStatusNFeParametros(QStringLiteral("AMBIENTE=1|MODOATUAL=EPEC|SCAN=1234567890123a|NORMAL=1234567890123b"));
    EXPECT_EQ(semEstatistica.Modo, 4);
    EXPECT_EQ(semEstatistica.SitScan, "a");
    EXPECT_TRUE(semEstatistica.SitSefaz.isEmpty());

    // Only the first two delimiters split. The third belongs to the description, so a reason that
    // contains "|" is not cut short.
    const TRetornoManager canc = f->lerRetornoCancelamento(QStringLiteral("135260000000009|135|Evento registrado|e vinculado"));
    EXPECT_EQ(canc.protocoloCancelamento, "135260000000009");
    EXPECT_EQ(canc.codigoRetorno, "135");
    EXPECT_EQ(canc.descricaoRetorno, "Evento registrado|e vinculado");
    // The protocol goes to protocolo here and to protocoloCancelamento in a cancellation, although
    // both replies have the same layout. A missing third field gives an empty description.
    const TRetornoManager inut = f->lerRetornoInutilizacao(QStringLiteral("135260000000010|102"));
    EXPECT_EQ(inut.protocolo, "135260000000010");
    EXPECT_EQ(inut.codigoRetorno, "102");
    EXPECT_TRUE(inut.descricaoRetorno.isEmpty());

    struct Xml {
        const char* resposta;
        const char* xml;
    };
    // The marker is recognised in any letter case, and what follows the XML, here two backslashes
    // and "linedelimiter", is cut off. Text without a wrapper comes back as it is, and so does a
    // wrapper with no XML inside, still wrapped.
    for (const Xml& c : {Xml{"<![CDATA[<nfeProc versao=\"4.00\"><NFe/></nfeProc>\\\\linedelimiter]]>", "<nfeProc versao=\"4.00\"><NFe/></nfeProc>"},
                         Xml{"<![cdata[<a/>]]>", "<a/>"}, Xml{"<a/>", "<a/>"}, Xml{"<![CDATA[texto]]>", "<![CDATA[texto]]>"}}) {
        SCOPED_TRACE(c.resposta);
        EXPECT_EQ(TF_eDoc_Nativo::extrairXMLCDATA(QString::fromLatin1(c.resposta)), QString::fromLatin1(c.xml));
    }
}

TEST_F(NativoManager, ASituationThatCannotBeReadIsAWarningAndAnEmptyText)
{
    falhaSituacao_ = true;
    auto f = Tela();
    // The database error is shown to the user, and the method still returns normally with an empty
    // text.
    dialogs_.ExpectContaining(QStringLiteral("Ocorreu o seguinte erro ao buscar a situação da NFCe:ORA-00904"));
    EXPECT_TRUE(f->buscarDescricaoSituacaoNFCe(QStringLiteral("A")).isEmpty());
}

TEST_F(NativoManager, ACouponIsCancelledWithItsKeyAndTheJustificationEncoded)
{
    auto f = TelaConfigurada();
    // The key is taken from the open coupon query. Without an open coupon the call has to fail
    // before anything is posted, which the empty request list confirms.
    EXPECT_THROW(f->cancelarNFCeManager(QStringLiteral("Erro de digitação"), false), Exception);  // no coupon open
    EXPECT_TRUE(server_.Requests.isEmpty());
    db_->OnContaining(QStringLiteral("FROM NORVA_PDV.CUPOM WHERE ID_CUPOM = :P_ID_CUPOM"))
        .Returns({Col("ID_CUPOM", ftFloat), Col("SITUACAO", ftString, 1), Col("CHAVE_ACESSO", ftString, 44)}, {{12.0, "A", kChaveManager}});
    // The parameter is set before Open, since the query is filtered by it.
    f->Q_Cancelamento_NFCe->ParamByName(QStringLiteral("P_ID_CUPOM")).AsFloat(12);
    f->Q_Cancelamento_NFCe->Open();
    respostas_["POST /ManagerAPIWeb/nfce/cancela"] = QStringLiteral("135260000000077|135|Evento registrado e vinculado a NFC-e");
    // The justification contains "& pediu=estorno" on purpose. In the body it has to stay inside
    // Justificativa and not become a field of its own.
    const TRetornoManager r = f->cancelarNFCeManager(QStringLiteral("Cliente desistiu & pediu=estorno"), false);
    EXPECT_EQ(r.protocoloCancelamento, "135260000000077");
    EXPECT_EQ(r.codigoRetorno, "135");
    EXPECT_EQ(r.descricaoRetorno, "Evento registrado e vinculado a NFC-e");
    ASSERT_EQ(server_.Requests.size(), 1);
    // A screen set up from the company's parameters sends that row's CNPJ and group.
    EXPECT_EQ(server_.Requests[0].body,
              "ChaveNota=" + kChaveManager.toLatin1() + "&Justificativa=Cliente+desistiu+%26+pediu%3Destorno&CNPJ=12345678000199&Grupo=MATRIZ");
    // Takes the place of the successful reply for the same path. An exception name in the second
    // field means failure whatever the first field holds, and the message raised is that name, a
    // space and the third field.
    respostas_["POST /ManagerAPIWeb/nfce/cancela"] = QStringLiteral("0|EspdManNFCeHandleNotFoundException|Documento não encontrado");
    try {
        f->cancelarNFCeManager(QStringLiteral("x"), false);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "EspdManNFCeHandleNotFoundException Documento não encontrado");
    }
}

TEST_F(NativoManager, AFailedDiscardIsLoggedOnTheTapeAndRaisedWithItsPrefix)
{
    auto f = TelaConfigurada();
    // Lives on the stack, so it is created without an owner. The cast gives the null pointer the
    // owner's type.
    TMemo fita(static_cast<TComponent*>(nullptr));
    f->FFitaCupom = &fita;
    try {
        f->descartarNFCeManager(kChaveManager, false);  // the fake does not know it: 404
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Problemas ao descartar no Manager e-Doc! "))) << e.what();
    }
    // Exactly one indented line for one failure. The exception is raised as well, so the tape does
    // not replace the report to the caller.
    ASSERT_EQ(fita.Lines().Count(), 1);
    EXPECT_TRUE(fita.Lines()[0].startsWith(QStringLiteral("   ")));
    EXPECT_EQ(server_.Requests.size(), 1);
}

// The printable's address comes from the manager's reply: one on the manager's own
// server is fetched with the cookie, one on any other server is refused before anything
// is sent there, so the manager's credentials never leave it.
TEST_F(NativoManager, DownloadsStayOnTheManagersServerAndTheCookieWithIt)
{
    HttpTestServer outro;
    ASSERT_TRUE(outro.Listen());
    // Answers any request with its own recognisable text, so a download from the wrong server
    // could not pass for the right file.
    outro.Handler = [](const HttpTestRequest&) {
        HttpTestResponse resp;
        resp.body = "%PDF-estranho";
        return resp;
    };
    // Replaces the fixture's handler, so respostas_ and its cookie check play no part in this
    // test. That is why the cookie is checked explicitly after each download.
    server_.Handler = [this, &outro](const HttpTestRequest& r) {
        HttpTestResponse resp;
        // The print request returns an address and not the file. The three forms are a bare path,
        // a full address on the same server and a full address on the other one.
        if (r.target == "/ManagerAPIWeb/nfe/imprime?proprio") resp.body = "/arquivos/danfe.pdf";
        else if (r.target == "/ManagerAPIWeb/nfe/imprime?absoluto") resp.body = (server_.BaseUrl() + "/arquivos/danfe.pdf").toUtf8();
        else if (r.target == "/ManagerAPIWeb/nfe/imprime?outro") resp.body = (outro.BaseUrl() + "/arquivos/danfe.pdf").toUtf8();
        else if (r.target == "/arquivos/danfe.pdf") resp.body = "%PDF-1.4 manager";
        return resp;
    };
    auto f = TelaConfigurada();
    const QString destino = pasta_.filePath(QStringLiteral("danfe.pdf"));
    struct Caso {
        const char* caminho;
        bool baixa;
    };
    for (const Caso& c : {Caso{"/ManagerAPIWeb/nfe/imprime?proprio", true}, Caso{"/ManagerAPIWeb/nfe/imprime?absoluto", true},
                          Caso{"/ManagerAPIWeb/nfe/imprime?outro", false}}) {
        SCOPED_TRACE(c.caminho);
        // Removes the file of the previous case. Otherwise the refused download would seem to have
        // written one.
        QFile::remove(destino);
        if (c.baixa) {
            EXPECT_EQ(f->baixarPdfManager(QString::fromLatin1(c.caminho), destino), destino);
            QFile arquivo(destino);
            ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
            EXPECT_EQ(arquivo.readAll(), "%PDF-1.4 manager");
            // The last request is the fetch of the file itself, after the print request that
            // supplied its address.
            EXPECT_EQ(server_.Requests.last().Header("cookie"), kCookieManager);
        } else {
            EXPECT_THROW(f->baixarPdfManager(QString::fromLatin1(c.caminho), destino), Exception);
            EXPECT_FALSE(QFile::exists(destino));
        }
    }
    // Refusing after a first contact would not be enough: no request at all may have reached the
    // other server.
    EXPECT_TRUE(outro.Requests.isEmpty());
}

// The cookie carries the manager's user and password: a host without a scheme means
// HTTPS (a manager on this machine keeps plain HTTP, nothing crosses a network), and an
// "http://" host elsewhere is refused, naming the setting, leaving the previous set-up.
TEST_F(NativoManager, TheManagersAddressIsHttpsAndPlainHttpWithThePasswordIsRefused)
{
    auto f = TelaConfigurada();
    const QString url = f->ServerURL;
    const QStringList cookie = {f->IdHTTP1->Request.CustomHeaders.Text()};
    struct Caso {
        const char* host;
        const char* endereco;  // empty: refused
    };
    // Without a scheme the result is HTTPS, except for localhost. Plain HTTP is accepted for the
    // loopback address and refused elsewhere, also when the scheme is written in capitals. The
    // port is appended in each accepted case.
    for (const Caso& c : {Caso{"gerenciador.norva", "https://gerenciador.norva:8080"}, Caso{"https://gerenciador.norva", "https://gerenciador.norva:8080"},
                          Caso{"localhost", "http://localhost:8080"}, Caso{"http://127.0.0.1", "http://127.0.0.1:8080"},
                          Caso{"http://gerenciador.norva", ""}, Caso{"HTTP://10.0.0.5", ""}}) {
        SCOPED_TRACE(c.host);
        host_ = QString::fromLatin1(c.host);
        porta_ = QStringLiteral("8080");
        if (*c.endereco) {
            f->setarParametrosEDocNFCe(1, tcBDE, 0, oeGerenciadoreDOC);
            EXPECT_EQ(f->ServerURL, QString::fromLatin1(c.endereco));
            // The free function gives the same address even with an empty password, so for these
            // hosts the result does not depend on it.
            EXPECT_EQ(EnderecoManagerEdoc(host_, porta_, QString()), QString::fromLatin1(c.endereco));
            continue;
        }
        // The accepted cases have changed ServerURL. Restoring a known value lets the check below
        // show that the refused set-up did not touch it.
        f->ServerURL = url;
        try {
            f->setarParametrosEDocNFCe(1, tcBDE, 0, oeGerenciadoreDOC);
            FAIL() << "no exception";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("somente por HTTPS"))) << e.Message().toStdString();
            // The message has to name the column to correct, not just the rule.
            EXPECT_TRUE(e.Message().contains(QStringLiteral("EDOC_HOST"))) << e.Message().toStdString();
        }
        EXPECT_EQ(f->ServerURL, url);
        // Without a password nothing secret goes, and the address stays as configured.
        EXPECT_EQ(EnderecoManagerEdoc(host_, porta_, QString()), host_ + QStringLiteral(":8080"));
    }
}

// A received NF-e previewed through the manager: a reply that reports an exception is the
// red line of the log, and the action stops there (no file is opened).
TEST_F(NativoManager, AReceivedDocumentsExceptionReplyIsTheRedLine)
{
    // One received NF-e with its key, which the preview needs to ask the manager for the
    // printable.
    db_->OnDataSet(QStringLiteral("Q_NotasDestinadas"))
        .Returns({Col("especie", ftString, 5), Col("nota_entrada", ftFloat), Col("chave_acesso_nfe", ftString, 44), Col("Importada", ftInteger)},
                 {{"NFE", 880.0, kChaveManager, 1}});
    // An exception name and a message in place of the address that a successful print request
    // returns.
    const QString resposta = QStringLiteral("EspdManNFeException|Nota não localizada no Manager");
    respostas_["GET /ManagerAPIWeb/nfe/imprime?ChaveNota=" + kChaveManager.toLatin1() + "&url=1&ModoImpressao=PDF"] = resposta;
    auto f = TelaConfigurada();
    f->Q_NotasDestinadas->ParamByName(QStringLiteral("id_nota_fiscal")).AsFloat(880.0);
    f->Q_NotasDestinadas->Open();
    // Selects the preview among the actions of processarDocumentoDFe.
    f->vTipo = QStringLiteral("Visualizar");
    // The manager's failure is reported in the log, so the routine has to return normally.
    EXPECT_NO_THROW(f->processarDocumentoDFe());
    auto linhas = f->RichProgresso->Lines();
    ASSERT_GT(linhas.Count(), 0);
    // The reply appears unchanged as the last line, with its delimiter. Nothing is written after
    // it, which shows that the action stopped there.
    EXPECT_EQ(linhas[linhas.Count() - 1].toStdString(), resposta.toStdString()) << linhas.Text().toStdString();
    const TRtfText cores = f->RichProgresso->Content();
    // Content() has to hold one entry per line. Only then is its last entry the line compared
    // above, and its first piece the one whose colour counts.
    ASSERT_EQ(cores.size(), size_t(linhas.Count()));
    ASSERT_FALSE(cores.back().empty());
    EXPECT_EQ(cores.back()[0].Color, clRed);
    // The text is compared letter by letter, so this check means something only while it matches
    // the wording the screen uses for success.
    EXPECT_FALSE(linhas.Text().contains(QStringLiteral("Donwload realizado com sucesso")));
}
