#include "platform/edoc/sefaz/ServidorHttpsLocal.h"
#include <QtCore/QFile>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QSslKey>
#include <QtNetwork/QSslServer>
#include <QtNetwork/QSslSocket>

namespace {
// A request larger than this is not an NF-e lot (50 documents of 500 kB at most).
constexpr qsizetype kMaximoRequisicao = 32 * 1024 * 1024;
}

TServidorHttpsLocal::TServidorHttpsLocal() = default;

TServidorHttpsLocal::~TServidorHttpsLocal()
{
    // The sockets die with the server; they must not call back into this object.
    for (QTcpSocket* s : buffers_.keys()) QObject::disconnect(s, nullptr, nullptr, nullptr);
    if (servidor_) servidor_->close();
    servidor_.reset();
}

bool TServidorHttpsLocal::Abre(const QString& certificado, const QString& chave, const QString& certificadoCliente, quint16 porta,
                               QString& erro)
{
    const auto certs = QSslCertificate::fromPath(certificado, QSsl::Pem);
    const auto clientes = certificadoCliente.isEmpty() ? QList<QSslCertificate>() : QSslCertificate::fromPath(certificadoCliente, QSsl::Pem);
    QFile kf(chave);
    if (certs.isEmpty() || !kf.open(QIODevice::ReadOnly)) {
        erro = QStringLiteral("certificado ou chave do servidor ilegível: %1").arg(certificado);
        return false;
    }
    if (!certificadoCliente.isEmpty() && clientes.isEmpty()) {
        erro = QStringLiteral("certificado do cliente ilegível: %1").arg(certificadoCliente);
        return false;
    }
    QSslConfiguration cfg = QSslConfiguration::defaultConfiguration();
    cfg.setLocalCertificate(certs.first());
    cfg.setPrivateKey(QSslKey(&kf, QSsl::Rsa, QSsl::Pem));
    // A stand-in of a service that identifies its callers by login, not by certificate,
    // asks for none.
    if (certificadoCliente.isEmpty()) {
        cfg.setPeerVerifyMode(QSslSocket::VerifyNone);
    } else {
        cfg.setCaCertificates(clientes);
        cfg.setPeerVerifyMode(QSslSocket::VerifyPeer);
    }
    servidor_ = std::make_unique<QSslServer>();
    servidor_->setSslConfiguration(cfg);
    servidor_->setHandshakeTimeout(5000);
    QObject::connect(servidor_.get(), &QTcpServer::pendingConnectionAvailable, servidor_.get(), [this] { Aceita(); });
    if (!servidor_->listen(QHostAddress::LocalHost, porta)) {
        erro = QStringLiteral("não foi possível escutar em 127.0.0.1:%1: %2").arg(porta).arg(servidor_->errorString());
        return false;
    }
    return true;
}

quint16 TServidorHttpsLocal::Porta() const { return servidor_ ? servidor_->serverPort() : 0; }

void TServidorHttpsLocal::Aceita()
{
    while (QTcpSocket* s = servidor_->nextPendingConnection()) {
        buffers_[s] = QByteArray();
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { Le(s); });
        QObject::connect(s, &QTcpSocket::disconnected, s, [this, s] {
            buffers_.remove(s);
            QObject::disconnect(s, nullptr, nullptr, nullptr);
            s->deleteLater();
        });
        if (s->bytesAvailable() > 0) Le(s);
    }
}

void TServidorHttpsLocal::Le(QTcpSocket* s)
{
    QByteArray& buf = buffers_[s];
    buf += s->readAll();
    if (buf.size() > kMaximoRequisicao) {
        s->abort();
        return;
    }
    const int fim = buf.indexOf("\r\n\r\n");
    if (fim < 0) return;
    TRequisicaoHttpsLocal r;
    const QList<QByteArray> linhas = buf.left(fim).split('\n');
    const QList<QByteArray> primeira = linhas.value(0).trimmed().split(' ');
    r.metodo = primeira.value(0);
    r.caminho = primeira.value(1);
    if (auto* tls = qobject_cast<QSslSocket*>(s)) r.clienteCN = tls->peerCertificate().subjectInfo(QSslCertificate::CommonName).value(0);
    for (int i = 1; i < linhas.size(); ++i) {
        const QByteArray l = linhas[i].trimmed();
        const int c = l.indexOf(':');
        if (c > 0) r.cabecalhos.insert(l.left(c).trimmed().toLower(), l.mid(c + 1).trimmed());
    }
    const qsizetype tamanho = r.cabecalhos.value("content-length").toLongLong();
    if (tamanho < 0 || tamanho > kMaximoRequisicao) {
        s->abort();
        return;
    }
    if (buf.size() < fim + 4 + tamanho) return;
    r.corpo = buf.mid(fim + 4, tamanho);
    buf.clear();
    TRespostaHttpsLocal resposta;
    if (Tratador) resposta = Tratador(r);
    else resposta.status = 500;
    const QByteArray razao = resposta.status < 300   ? " OK"
                             : resposta.status < 500 ? " Bad Request"
                                                     : " Internal Server Error";
    QByteArray saida = "HTTP/1.1 " + QByteArray::number(resposta.status) + razao +
                       "\r\nContent-Type: " + resposta.tipo + "\r\nContent-Length: " + QByteArray::number(resposta.corpo.size()) +
                       "\r\nConnection: close\r\n\r\n" + resposta.corpo;
    s->write(saida);
    s->flush();
    s->disconnectFromHost();
}
