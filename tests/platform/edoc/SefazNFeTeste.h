/*
 * Plays the tax authority's side in tests of the NF-e component. TSefazNFeTeste makes certificates
 * in a temporary folder, starts a TLS server and writes the servers file that leads the component
 * to it. A test looks at ErroPreparo first, queues replies by the root name of the message, sets
 * up a TspdNFe with Configura and then runs it. Requests arrive in Atende, which serves raw
 * answers first, then silences, then the queued replies. Faults found in a request go to a list
 * and not to the client, so a test has to look at Problemas as well as at the component's result.
 */
#pragma once
// A SEFAZ stand-in for the NF-e component's production path: HTTPS on 127.0.0.1 that
// requires the company's client certificate (made at test time), checks every request
// (SOAP 1.2 envelope and action, the body valid by its published schema, the
// signature valid against the test certificate) and answers with the reply texts
// queued per message ("enviNFe", "consReciNFe", ...) in the published shapes.
#include "tests/support/HttpTestServer.h"
#include "tests/support/TestCerts.h"
#include "platform/edoc/nfe/NFeEsquema.h"
#include "platform/edoc/nfe/NFeProducao.h"
#include "platform/edoc/nfe/NFeSefaz.h"
#include "platform/edoc/testing/RespostasSefaz.h"
#include "platform/xml/sig/XmlSignature.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <deque>
#include <map>

// The text of a file the component wrote into the folder ("" when it is not there).
inline QString ArquivoPastaSefazTeste(const QString& pasta, const QString& nome)
{
    // An empty file, a missing one and one that cannot be opened all give "", so a test that needs
    // to tell them apart must look at the folder itself.
    QFile f(pasta + QLatin1Char('/') + nome);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The message of the failure of a call, "" when it did not fail.
template <class F>
QString FalhaSefazTeste(F&& chamada)
{
    // Only EspdComponentException is turned into text. Another type of exception passes through
    // and reaches the test, so it is not mistaken for a failure the component reported.
    try {
        chamada();
    } catch (const EspdComponentException& e) {
        return e.Message();
    }
    return QString();
}

// One request as Atende understood it. For a raw answer raiz and mensagem stay empty, because that
// path returns before the envelope is opened.
struct TRequisicaoSefazTeste {
    QString raiz;       // "enviNFe"
    QString mensagem;   // the message document
    QString acao;       // the action of the content type
    QString clienteCN;  // the client certificate's common name
};

// The server's handler captures this object, so it must stay where it was built while the server
// runs. Replies can be queued at any point before the request that needs them.
class TSefazNFeTeste {
public:
    TSefazNFeTeste()
    {
        // Each step runs only while erro is empty, so ErroPreparo gives the first failure and the
        // server is not opened with certificates that were not made.
        QString erro = TestCerts::MakeSelfSigned(pasta_.path(), QStringLiteral("servidor"));
        if (erro.isEmpty()) erro = FazCertificado(QStringLiteral("a1"), QStringLiteral("cert1234"), false);
        if (erro.isEmpty()) erro = FazCertificado(QStringLiteral("vencido"), QStringLiteral("cert1234"), true);
        erroPreparo_ = erro;
        // The A1 certificate is self-signed, so it serves as its own authority here. The "vencido"
        // one has another key and is not in this file.
        servidor_.ClientCaPem = Arquivo(QStringLiteral("a1.crt"));
        servidor_.Handler = [this](const HttpTestRequest& r) { return Atende(r); };
        if (erro.isEmpty() && !servidor_.ListenTls(Arquivo(QStringLiteral("servidor.crt")), Arquivo(QStringLiteral("servidor.key"))))
            erroPreparo_ = QStringLiteral("o servidor TLS não abriu");
        // Comes after ListenTls because the file needs the address of the open server. It is
        // written even when the preparation failed, so the file's presence proves nothing;
        // ErroPreparo does.
        EscreveServidores(servidor_.BaseUrl());
    }

    QString ErroPreparo() const { return erroPreparo_; }
    // The signature openssl makes of a text with the A1 certificate's key (RSA-SHA1), empty
    // when it cannot.
    QByteArray AssinaturaA1(const QString& texto) const
    {
        // The input and output names are fixed, so each call overwrites the files of the one
        // before. The input is closed before openssl runs so that all its bytes are on disk.
        QFile entrada(Arquivo(QStringLiteral("assinar.txt")));
        if (!entrada.open(QIODevice::WriteOnly)) return {};
        entrada.write(texto.toLatin1());
        entrada.close();
        if (!TestCerts::RunOpenssl(pasta_.path(), {"dgst", "-sha1", "-sign", "a1.key", "-out", "assinatura.bin", "assinar.txt"}).isEmpty()) return {};
        QFile saida(Arquivo(QStringLiteral("assinatura.bin")));
        return saida.open(QIODevice::ReadOnly) ? saida.readAll() : QByteArray();
    }
    QString Base() const { return servidor_.BaseUrl(); }
    // The path of the last request ("/SVCAN/ws/NFeAutorizacao4.asmx").
    QString UltimoEndereco() const { return ultimoEndereco_; }
    QString Arquivo(const QString& nome) const { return pasta_.filePath(nome); }
    QString PastaXml() const { return pasta_.filePath(QStringLiteral("xml")); }
    QString Servidores() const { return Arquivo(QStringLiteral("servidores.ini")); }

    // The [Transporte] section the servers file is written with (ArquivoCA empty: the
    // stand-in's own certificate).
    struct TTransporte {
        QString ArquivoCA;
        int TempoResposta = 5000;
        int Tentativas = 2;
    };
    // The constructor has already written the file with the defaults. A change made here reaches
    // it only through another EscreveServidores call, usually with Base().
    TTransporte Transporte;

    // The servers file pointing every service of SP, SVC-AN, SVC-RS and AN at `base`.
    void EscreveServidores(const QString& base, const QString& extra = QString())
    {
        QString texto = QStringLiteral("[Transporte]\nArquivoCA=%1\nTempoConexao=3000\nTempoResposta=%2\nTentativas=%3\n")
                            .arg(Transporte.ArquivoCA.isEmpty() ? Arquivo(QStringLiteral("servidor.crt")) : Transporte.ArquivoCA)
                            .arg(Transporte.TempoResposta)
                            .arg(Transporte.Tentativas);
        for (const char* autorizador : {"SP", "SVCAN", "SVCRS", "AN"}) {
            texto += QStringLiteral("[%1]\n").arg(QString::fromLatin1(autorizador));
            // Both %1 take the service name: for SP and authorization the line is NFeAutorizacao4,
            // an equals sign, then base followed by /SP/ws/NFeAutorizacao4.asmx. The authorizer in
            // the path lets UltimoEndereco show which section the component chose.
            for (TServicoNFe s : {TServicoNFe::snAutorizacao, TServicoNFe::snRetAutorizacao, TServicoNFe::snConsultaProtocolo,
                                  TServicoNFe::snStatusServico, TServicoNFe::snRecepcaoEvento, TServicoNFe::snInutilizacao,
                                  TServicoNFe::snConsultaCadastro, TServicoNFe::snDistribuicaoDFe})
                texto += QStringLiteral("%1=%2/%3/ws/%1.asmx\n").arg(NomeServicoNFe(s), base, QString::fromLatin1(autorizador));
        }
        // The whole file is replaced. `extra` lands after the [AN] section, so lines that belong
        // elsewhere must bring their own section header.
        QFile f(Servidores());
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write((texto + extra).toUtf8());
    }

    // The component of the company with this stand-in's certificate and servers.
    void Configura(TspdNFe& c, bool vencido = false) const
    {
        c.CNPJ = QStringLiteral("12345678000190");
        c.UF = QStringLiteral("SP");
        c.Ambiente = TAmbiente::akHomologacao;
        c.CaminhoCertificado = Arquivo(vencido ? QStringLiteral("vencido.pfx") : QStringLiteral("a1.pfx"));
        // Must stay equal to the password the constructor gives FazCertificado, for both the A1
        // and the expired file.
        c.SenhaCertificado = QStringLiteral("cert1234");
        c.ArquivoServidoresHom = Servidores();
        c.DiretorioXmlDestinatario = PastaXml();
    }

    // Answers for a message, in order; the last one repeats.
    void Responde(const QString& raiz, const QString& resposta) { respostas_[raiz].push_back(resposta); }
    // Forgets the answers queued for a message and answers this one from now on.
    void RespondeSempre(const QString& raiz, const QString& resposta) { respostas_[raiz] = {resposta}; }
    // A raw HTTP answer for the next request (malformed replies, faults).
    void RespondeBruto(int status, const QByteArray& corpo) { brutos_.push_back({status, corpo}); }
    // The next n requests are read and counted but never answered (the client's read
    // time-out ends them).
    void Silencia(int n) { silencios_ = n; }

    // Each request adds one entry, whether it was answered, silenced, given a raw answer or
    // refused, so a retry by the client shows up as a further entry.
    const std::vector<TRequisicaoSefazTeste>& Requisicoes() const { return requisicoes_; }
    // What the stand-in found wrong in the requests; empty when all were sound.
    const QStringList& Problemas() const { return problemas_; }

    static QByteArray EnvelopeResposta(const QString& servico, const QString& resposta)
    {
        QString corpo = resposta;
        // An XML declaration is allowed only at the very start of a document, so a reply that has
        // one loses everything up to and including its "?>" before it goes inside the envelope.
        if (corpo.startsWith(QLatin1String("<?xml"))) corpo = corpo.mid(corpo.indexOf(QLatin1String("?>")) + 2);
        // Distribution is the one service here whose reply sits in a response element and a result
        // element; the others share nfeResultMsg, with the service name ending its namespace.
        if (servico == QLatin1String("NFeDistribuicaoDFe"))
            return (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\">"
                                   "<soap:Body><nfeDistDFeInteresseResponse xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeDistribuicaoDFe\">"
                                   "<nfeDistDFeInteresseResult>") +
                    corpo + QStringLiteral("</nfeDistDFeInteresseResult></nfeDistDFeInteresseResponse></soap:Body></soap:Envelope>"))
                .toUtf8();
        return (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\">"
                               "<soap:Body><nfeResultMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/") +
                servico + QStringLiteral("\">") + corpo + QStringLiteral("</nfeResultMsg></soap:Body></soap:Envelope>"))
            .toUtf8();
    }

private:
    // Makes nome.key, nome.crt and nome.pfx in the folder and returns "" or the first openssl
    // error. The valid certificate lasts two days. The expired one goes through a signing request
    // and is then signed by its own key with -1 days, which puts its end one day in the past.
    QString FazCertificado(const QString& nome, const QString& senha, bool vencido)
    {
        QString erro;
        if (!vencido)
            erro = TestCerts::RunOpenssl(pasta_.path(), {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", nome + ".key", "-out",
                                                         nome + ".crt", "-days", "2", "-subj", "/CN=FRIGORIFICO TESTE S A:12345678000190"});
        else {
            erro = TestCerts::RunOpenssl(pasta_.path(), {"req", "-new", "-newkey", "rsa:2048", "-nodes", "-keyout", nome + ".key", "-out",
                                                         nome + ".csr", "-subj", "/CN=FRIGORIFICO TESTE S A:12345678000190"});
            if (erro.isEmpty())
                erro = TestCerts::RunOpenssl(pasta_.path(), {"x509", "-req", "-in", nome + ".csr", "-signkey", nome + ".key", "-days", "-1",
                                                             "-out", nome + ".crt"});
        }
        if (erro.isEmpty())
            erro = TestCerts::RunOpenssl(pasta_.path(), {"pkcs12", "-export", "-in", nome + ".crt", "-inkey", nome + ".key", "-out",
                                                         nome + ".pfx", "-passout", "pass:" + senha});
        return erro;
    }

    // What is expected of a message with this root: its schema, the service it must be sent to and
    // whether it has to be signed.
    struct TEsquemaDaMensagem {
        const char* raiz;
        const char* esquema;
        const char* servico;
        bool assinada;
    };

    HttpTestResponse Atende(const HttpTestRequest& r)
    {
        static const TEsquemaDaMensagem kMensagens[] = {
            {"enviNFe", "enviNFe_v4.00.xsd", "NFeAutorizacao4", true},
            {"consReciNFe", "consReciNFe_v4.00.xsd", "NFeRetAutorizacao4", false},
            {"consSitNFe", "consSitNFe_v4.00.xsd", "NFeConsultaProtocolo4", false},
            {"consStatServ", "consStatServ_v4.00.xsd", "NFeStatusServico4", false},
            {"envEvento", "envEventoCancNFe_v1.00.xsd", "NFeRecepcaoEvento4", true},
            {"inutNFe", "inutNFe_v4.00.xsd", "NFeInutilizacao4", true},
            {"ConsCad", "consCad_v2.00.xsd", "CadConsultaCadastro4", false},
            {"distDFeInt", "distDFeInt_v1.01.xsd", "NFeDistribuicaoDFe", false},
        };
        ultimoEndereco_ = QString::fromUtf8(r.target);
        TRequisicaoSefazTeste req;
        req.clienteCN = r.clientCertificateCN;
        const QString tipo = QString::fromUtf8(r.Header("content-type"));
        // Takes what stands between action=" and the next quote. A content type with no action
        // gives "", which the check of the action further down reports.
        req.acao = tipo.section(QStringLiteral("action=\""), 1).section(QLatin1Char('"'), 0, 0);
        // Problems are noted and the request goes on, so one bad request can leave several entries
        // and still receive its queued reply.
        if (r.method != "POST") problemas_ << QStringLiteral("método ") + QString::fromLatin1(r.method);
        if (!tipo.startsWith(QLatin1String("application/soap+xml"))) problemas_ << QStringLiteral("content-type ") + tipo;
        if (req.clienteCN.isEmpty()) problemas_ << QStringLiteral("sem certificado de cliente");
        // Raw answers leave before the body is read, so they do not use up a silence or a queued
        // reply.
        if (!brutos_.empty()) {
            const auto [status, corpo] = brutos_.front();
            brutos_.pop_front();
            requisicoes_.push_back(req);
            HttpTestResponse resposta;
            resposta.status = status;
            resposta.reason = status == 200 ? "OK" : "Internal Server Error";
            resposta.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/soap+xml; charset=utf-8")));
            resposta.body = corpo;
            return resposta;
        }
        // The path has to decide, since the envelope is not open yet and distribution wraps its
        // message one level deeper.
        const bool distribuicao = r.target.contains("NFeDistribuicaoDFe");
        // A bad envelope leaves mensagem empty. Unless a silence is pending, the empty root then
        // matches nothing, so a second problem is noted and the answer is a 500.
        try {
            req.mensagem = ConteudoEnvelopeSoapNFe(r.body, distribuicao ? QStringLiteral("nfeDistDFeInteresse/nfeDadosMsg") : QStringLiteral("nfeDadosMsg"));
        } catch (const Exception& e) {
            problemas_ << QStringLiteral("envelope: ") + e.Message();
        }
        // Cuts out the root name: the text after the first "<", then up to a space or a ">". A
        // root enviNFe with attributes gives "enviNFe". The message must begin with its root, as a
        // leading XML declaration would give "?xml".
        req.raiz = req.mensagem.section(QLatin1Char('<'), 1, 1).section(QLatin1Char(' '), 0, 0).section(QLatin1Char('>'), 0, 0);
        if (silencios_ > 0) {
            --silencios_;
            requisicoes_.push_back(req);
            HttpTestResponse mudo;
            mudo.neverAnswer = true;
            return mudo;
        }
        requisicoes_.push_back(req);
        const TEsquemaDaMensagem* m = nullptr;
        for (const auto& k : kMensagens)
            if (req.raiz == QLatin1String(k.raiz)) m = &k;
        if (!m) {
            problemas_ << QStringLiteral("mensagem desconhecida: ") + req.raiz;
            return {500, "Internal Server Error", {}, "?", false};
        }
        // Roots and services must pair up. NFeRetAutorizacao4 does not contain NFeAutorizacao4, so
        // a receipt query and a submission sent to each other's address are both caught.
        if (!r.target.contains(m->servico)) problemas_ << QStringLiteral("%1 enviado a %2").arg(req.raiz, QString::fromUtf8(r.target));
        if (!req.acao.endsWith(QLatin1String(m->servico) + QLatin1Char('/') + OperacaoServicoNFe(ServicoDe(m->servico))))
            problemas_ << QStringLiteral("ação ") + req.acao;
        // EPEC and the recipient's manifestations are event batches with their own schemas.
        QString esquema = QString::fromLatin1(m->esquema);
        if (req.raiz == QLatin1String("envEvento") && req.mensagem.contains(QLatin1String("<tpEvento>110140</tpEvento>")))
            esquema = QStringLiteral("envEPEC_v1.00.xsd");
        // Compares only the first four digits of the event type, so 210200 and 210240 both take
        // this schema. An event that fits neither test keeps the cancellation schema from the
        // table.
        if (req.raiz == QLatin1String("envEvento") && req.mensagem.contains(QLatin1String("<tpEvento>2102")))
            esquema = QStringLiteral("envConfRecebto_v1.00.xsd");
        const auto erros = TEsquemasNFe::Da(QString()).ValidaTexto(req.mensagem, esquema);
        if (!erros.empty()) problemas_ << QStringLiteral("%1 inválido: %2").arg(req.raiz, TextoErrosEsquemaNFe(erros));
        if (m->assinada) {
            // Checked against the A1 certificate alone, so a message signed with the expired one's
            // key is noted as a problem.
            const TXmlVerifyResult v = VerifyXmlSignature(req.mensagem, {Arquivo(QStringLiteral("a1.crt"))});
            if (!v.Valid) problemas_ << QStringLiteral("assinatura de %1: %2").arg(req.raiz, v.Reason);
        }
        auto& fila = respostas_[req.raiz];
        if (fila.empty()) {
            problemas_ << QStringLiteral("sem resposta para ") + req.raiz;
            return {500, "Internal Server Error", {}, "?", false};
        }
        // Copied before the pop, which destroys the element. The last reply stays in the queue:
        // with A and B queued, three requests get A, B and B.
        const QString texto = fila.front();
        if (fila.size() > 1) fila.pop_front();
        HttpTestResponse resposta;
        resposta.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/soap+xml; charset=utf-8")));
        resposta.body = EnvelopeResposta(QString::fromLatin1(m->servico), texto);
        return resposta;
    }

    static TServicoNFe ServicoDe(const char* nome)
    {
        // Finds the enum value by comparing names, so that OperacaoServicoNFe can be asked for the
        // operation. A name without a match gives snAutorizacao.
        for (TServicoNFe s : {TServicoNFe::snAutorizacao, TServicoNFe::snRetAutorizacao, TServicoNFe::snConsultaProtocolo,
                              TServicoNFe::snStatusServico, TServicoNFe::snRecepcaoEvento, TServicoNFe::snInutilizacao,
                              TServicoNFe::snConsultaCadastro, TServicoNFe::snDistribuicaoDFe})
            if (NomeServicoNFe(s) == QLatin1String(nome)) return s;
        return TServicoNFe::snAutorizacao;
    }

    // Declared before the server, so it is destroyed after it and the certificate files outlast
    // the server that was opened with them.
    QTemporaryDir pasta_;
    HttpTestServer servidor_;
    QString erroPreparo_;
    QString ultimoEndereco_;
    std::map<QString, std::deque<QString>> respostas_;
    std::deque<std::pair<int, QByteArray>> brutos_;
    int silencios_ = 0;
    std::vector<TRequisicaoSefazTeste> requisicoes_;
    QStringList problemas_;
};
