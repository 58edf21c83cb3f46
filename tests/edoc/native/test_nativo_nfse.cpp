// NFS-e on the native screen against a loopback manager: the send and its reply lines,
// the discard of what the manager holds as registered, the resolve in two consultations
// and the reading of a reply line.
#include "EnvioNativoTeste.h"
#include "platform/core/Exceptions.h"
#include "tests/support/HttpTestServer.h"
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>

namespace {

struct TRegraManagerNFSe {
    QByteArray metodo;
    QString trecho;  // a part of the decoded target
    QString corpo;
};

class NFSeNativo : public EnvioNativoTeste {
protected:
    void SetUp() override
    {
        EnvioNativoTeste::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(server_.Listen());
        porta_ = QString::number(server_.Port());
        server_.Handler = [this](const HttpTestRequest& r) {
            HttpTestResponse resp;
            const QString alvo = QUrl::fromPercentEncoding(r.target);
            for (auto it = regras_.rbegin(); it != regras_.rend(); ++it)
                if (it->metodo == r.method && alvo.contains(it->trecho)) {
                    resp.body = it->corpo.toUtf8();
                    return resp;
                }
            resp.status = 404;
            resp.reason = "Not Found";
            return resp;
        };
        db_->OnContaining(kSqlParametrosNativo).Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("CODIGO_EMPRESA", ftFloat), Col("EDOC_HOST", ftString, 60), Col("EDOC_PORTA", ftString, 6),
                                           Col("EDOC_GRUPO", ftString, 30), Col("EDOC_USUARIO", ftString, 30), Col("EDOC_SENHA", ftString, 30),
                                           Col("EDOC_DELIMITADOR", ftString, 3), Col("CNPJ", ftString, 14), Col("CIDADE", ftString, 60)},
                                          {{1.0, host_, porta_, "MATRIZ", "edoc", "s3nha", "|", "12345678000199", cidade_}});
        });
        db_->OnDataSet(QStringLiteral("Q_DadosImpressaoNFSe")).Returns({Col("QTDE_TITULOS", ftInteger)}, {{0}});
    }
    // A handled reply line asks for the key once.
    void EsperaChave()
    {
        modal_.On("TF_eDocSetaChaveNFSe", [this](TForm&) {
            ++chaves_;
            return mrOk;
        });
    }
    std::unique_ptr<TF_eDoc_Nativo> TelaNFSe()
    {
        auto f = TelaEnvio();
        f->TabSheetNFe->TabVisible(false);
        f->TabSheetNFSe->TabVisible(true);
        f->PageControl1->ActivePage(f->TabSheetNFSe);
        f->setarParametrosEDocNFCe(1, tcBDE, 0, oeGerenciadoreDOC);
        f->abrirParametros();
        return f;
    }
    QStringList Pedidos() const
    {
        QStringList a;
        for (const HttpTestRequest& r : server_.Requests)
            a << QString::fromLatin1(r.method) + QLatin1Char(' ') + QUrl::fromPercentEncoding(r.target).section(QLatin1Char('?'), 0, 0);
        return a;
    }
    static QString Linha(const char* situacao, const char* motivo = "Processado")
    {
        return QStringLiteral("PROT77|7001|%1|%2|0||||1501|1|").arg(QString::fromUtf8(motivo), QString::fromUtf8(situacao));
    }

    HttpTestServer server_;
    std::vector<TRegraManagerNFSe> regras_;
    QString cidade_ = QStringLiteral("ARAÇATUBA");
    int chaves_ = 0;
};

} // namespace

// The batch starts with its format lines; a line with a handle asks for the key, is
// resolved and consulted by its handle; a line without a delimiter ends the reply, so
// the line after it is never handled.
TEST_F(NFSeNativo, TheSendHandlesItsLinesUntilOneWithoutHandle)
{
    regras_ = {{"POST", QStringLiteral("/ManagerAPIWeb/nfse/envia"), QStringLiteral("H1|ok\r\nsem delimitador\r\nH2|ok")},
               {"POST", QStringLiteral("/ManagerAPIWeb/nfse/resolve"), QStringLiteral("OK")},
               {"GET", QStringLiteral("Filtro=handle=H1"), Linha("AUTORIZADA")}};
    EsperaChave();
    auto f = TelaNFSe();
    f->processarEnvioNFSe(Selecao(*f));
    EXPECT_EQ(Pedidos(), QStringList({"POST /ManagerAPIWeb/nfse/envia", "POST /ManagerAPIWeb/nfse/resolve", "GET /ManagerAPIWeb/nfse/consulta"}))
        << Log(*f).toStdString();
    EXPECT_EQ(chaves_, 1);
    EXPECT_EQ(Situacoes(), (std::vector<QString>{"P", "A"}));
    const QString lote = QUrl::fromPercentEncoding(server_.Requests.at(0).body).replace(QLatin1Char('+'), QLatin1Char(' '));
    EXPECT_TRUE(lote.contains(QStringLiteral("formato=tx2\r\npadrao=TecnoNFSe\r\nnomecidade=ARAÇATUBA"))) << lote.toStdString();
    EXPECT_TRUE(lote.contains(QStringLiteral("INCLUIRRPS")));
    EXPECT_TRUE(Log(*f).contains(QStringLiteral("NFSe 1501 adicionada ao lote.")));
    // The resolve after the send names the manager's fixed city, not the company's.
    EXPECT_EQ(QUrl::fromPercentEncoding(server_.Requests.at(1).body), QStringLiteral("NomeCidade=BiriguiSP&Handle=H1"));
}

// A company in Birigui sends no "padrao=" line; an RPS the manager has already is
// followed up by its number and series.
TEST_F(NFSeNativo, BiriguiSendsNoPatternAndAnExistingRpsIsConsultedByNumber)
{
    cidade_ = QStringLiteral("BIRIGUI");
    regras_ = {{"POST", QStringLiteral("/ManagerAPIWeb/nfse/envia"), QStringLiteral("EspdManNFSeJaExiste: rps(1501) série(1) já existe")},
               {"GET", QStringLiteral("+and+nrps=1501+and+serie=1"), Linha("CANCELADA")}};
    db_->OnContaining(QStringLiteral("setarsituacaonfecancelada")).Affects(1);
    auto f = TelaNFSe();
    f->processarEnvioNFSe(Selecao(*f));
    const QString lote = QUrl::fromPercentEncoding(server_.Requests.at(0).body);
    EXPECT_FALSE(lote.contains(QStringLiteral("padrao="))) << lote.toStdString();
    EXPECT_EQ(Pedidos(), QStringList({"POST /ManagerAPIWeb/nfse/envia", "GET /ManagerAPIWeb/nfse/consulta"}));
    EXPECT_TRUE(QUrl::fromPercentEncoding(server_.Requests.at(1).target).contains(QStringLiteral("Filtro=cnpj=12345678000199+and+nrps=1501")));
    EXPECT_EQ(chaves_, 0);
}

// A manager state of "REGISTRADA": the NFS-e is discarded at the manager by its handle
// and goes back to typing.
TEST_F(NFSeNativo, ARegisteredNfseIsDiscardedAndGoesBackToTyping)
{
    regras_ = {{"POST", QStringLiteral("/ManagerAPIWeb/nfse/envia"), QStringLiteral("H1|ok")},
               {"POST", QStringLiteral("/ManagerAPIWeb/nfse/resolve"), QStringLiteral("OK")},
               {"GET", QStringLiteral("Filtro=handle=H1"), Linha("REGISTRADA", "")},
               {"GET", QStringLiteral("Campos=handle"), QStringLiteral("H1")},
               {"POST", QStringLiteral("/ManagerAPIWeb/nfse/descarta"), QStringLiteral("OK")}};
    EsperaChave();
    auto f = TelaNFSe();
    f->processarEnvioNFSe(Selecao(*f));
    EXPECT_EQ(Pedidos().mid(3), QStringList({"GET /ManagerAPIWeb/nfse/consulta", "POST /ManagerAPIWeb/nfse/descarta"})) << Log(*f).toStdString();
    EXPECT_EQ(QUrl::fromPercentEncoding(server_.Requests.back().body), QStringLiteral("NomeCidade=Birigui&handle=H1"));
    EXPECT_EQ(Situacoes(), (std::vector<QString>{"P", "D"}));
    EXPECT_TRUE(Log(*f).contains(QStringLiteral("REGISTRADA"))) << "an empty reason takes the state";
}

// The NFS-e actions take every ticked row of the NFS-e grid, in the grid's order, under
// key 1; the current row alone is not the selection.
TEST_F(NFSeNativo, TheSelectionIsEveryTickedRowOfTheGrid)
{
    db_->OnDataSet(QStringLiteral("Q_NFSe"))
        .Returns({Col("SEL", ftInteger), Col("ID_NOTA_FISCAL", ftFloat), Col("NUMERO_DOCUMENTO", ftFloat), Col("SEQUENCIAL_TITULO_RECEBER", ftFloat)},
                 {{1, 7001.0, 1501.0, 91.0}, {0, 7002.0, 1502.0, 92.0}, {1, 7003.0, 1503.0, 93.0}});
    auto f = TelaNFSe();
    f->Q_NFSe->Close();
    f->Q_NFSe->ParamByName(QStringLiteral("chave")).AsInteger(1);
    f->Q_NFSe->Open();
    f->Q_NFSe->Last();
    db_->ClearLog();
    EXPECT_EQ(f->selecionarNFSe(), f->Q_NFeSelecionada);
    QStringList chave1;
    for (const ExecutedStatement* st : db_->FindAll(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN")))
        if (st->Param(QStringLiteral("CHAVE")).ToInt() == 1) chave1 << st->Param(QStringLiteral("DADOS")).ToString();
    EXPECT_EQ(chave1, (QStringList{"7001", "7003"}));
}

// Resolve: not found by integration id, found by RPS and settled from that reply; found
// by neither, back to typing with the line that asks to send it again.
TEST_F(NFSeNativo, ResolveTriesTheIntegrationIdThenTheRps)
{
    situacao_ = QStringLiteral("P");
    regras_ = {{"GET", QStringLiteral("Filtro=idintegracao=7001"), QStringLiteral("Nenhum registro encontrado")},
               {"GET", QStringLiteral("+and+nrps=1501"), Linha("AUTORIZADA")}};
    {
        auto f = TelaNFSe();
        f->processarResolucaoNFSe(Selecao(*f));
        EXPECT_EQ(Situacoes(), std::vector<QString>{"A"}) << Log(*f).toStdString();
        EXPECT_TRUE(Log(*f).contains(QStringLiteral("Consultando segunda tentativa......")));
    }
    db_->ClearLog();
    regras_.back().corpo = QStringLiteral("Nenhum registro encontrado");
    auto f = TelaNFSe();
    f->processarResolucaoNFSe(Selecao(*f));
    EXPECT_EQ(Situacoes(), std::vector<QString>{"D"});
    EXPECT_TRUE(Log(*f).contains(QStringLiteral("  NFSe não localizada, envie-a novamente...")));
}

// The reply line's fields in the order asked; "PENDENTE" is a discard; the integration
// id is the invoice.
TEST_F(NFSeNativo, AReplyLineReadsIntoTheResult)
{
    auto f = TelaNFSe();
    const TRetornoManager r = f->lerRetornoNFSe(QStringLiteral("P1|7003||PENDENTE|1|a@b|||88|2|PC9"));
    EXPECT_EQ(r.id_documento, 7003.0);
    EXPECT_EQ(r.situacao, QStringLiteral("D"));
    EXPECT_EQ(r.descricaoRetorno, QStringLiteral("PENDENTE"));
    EXPECT_EQ(r.numero_documento, QStringLiteral("88"));
    EXPECT_EQ(r.protocoloCancelamento, QStringLiteral("PC9"));
    EXPECT_FALSE(f->encontrouNFSe(QStringLiteral("nenhum registro")));
}

// The XML export of an NFS-e asks the manager under its fixed city, whatever the
// company's own, and downloads the address it answers into the folder, named after the
// number.
TEST_F(NFSeNativo, TheXmlExportAsksTheManagerUnderItsFixedCity)
{
    db_->OnDataSet(QStringLiteral("Q_cancelamento"))
        .Returns({Col("ID_NOTA_FISCAL", ftFloat), Col("NUMERO_DOCUMENTO", ftFloat), Col("DATA_EMISSAO", ftDateTime)},
                 {{7001.0, 1501.0, Variant(TDateTime(EncodeDate(2026, 12, 16)))}});
    regras_ = {{"POST", QStringLiteral("/ManagerAPIWeb/nfse/exportaxml"), QStringLiteral("/ManagerAPIWeb/arquivos/1501.xml")},
               {"GET", QStringLiteral("/ManagerAPIWeb/arquivos/1501.xml"), QStringLiteral("<CompNfse>1501</CompNfse>")}};
    QTemporaryDir destino;
    ASSERT_TRUE(destino.isValid());
    auto f = TelaNFSe();
    f->exportarXML(QString(), destino.path(), 7001.0);
    ASSERT_GE(server_.Requests.size(), 1) << Log(*f).toStdString();
    const QString corpo = QUrl::fromPercentEncoding(server_.Requests.at(0).body);
    EXPECT_TRUE(corpo.contains(QStringLiteral("NomeCidade=BIRIGUI&"))) << corpo.toStdString();
    EXPECT_FALSE(corpo.contains(cidade_)) << corpo.toStdString();
    EXPECT_TRUE(corpo.contains(QStringLiteral("NInicial=1501&NFinal=1501&Tipo=EMISSAO"))) << corpo.toStdString();
    EXPECT_TRUE(QFile::exists(destino.filePath(QStringLiteral("1501.xml"))));
}
