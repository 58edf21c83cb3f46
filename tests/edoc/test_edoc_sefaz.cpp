// The taxpayer registration query: manager path, the one-day cache, the readings.
#include "edoc/common/U_SEFAZ.h"
#include "platform/ui/testing/GTest.h"
#include "support/ScriptedDatabase.h"
#include "tests/net/HttpTestServer.h"
#include <gtest/gtest.h>

namespace {

// Drives TF_SEFAZ::ConsultaCNPJ against a scripted database and a local HTTP server. The
// parameters row points the form at that server, the handler answers with resposta_, and the
// form's cache insert lands in cache_, which the cache query hands back on the next call. A test
// therefore sets resposta_ or cache_ first, makes the call, then checks the result (0 for cSit 1,
// 1 for cSit 2, -1 for no usable reply), XMLCadastro and the counts of requests and inserts.
TComponent* const kSemDonoSefaz = nullptr;
const QString kCnpjSefaz = QStringLiteral("11222333000181");

QString CadastroSefaz(const char* cStat, const QString& blocos)
{
    return QStringLiteral("<retConsCad><infCons><cStat>") + QString::fromLatin1(cStat)
           + QStringLiteral("</cStat><xMotivo>Consulta cadastro com uma ocorrencia</xMotivo>") + blocos
           + QStringLiteral("</infCons></retConsCad>");
}

// Tests vary the registration number, cSit, the name and the city name; the rest of the block is
// fixed. The name goes in unescaped, so a caller has to write an ampersand as an entity to keep
// the reply well-formed.
QString BlocoSefaz(const char* ie, const char* cSit, const char* nome, const char* xMun = "Campo Grande")
{
    return QStringLiteral("<infCad><IE>%1</IE><CNPJ>11222333000181</CNPJ><UF>MS</UF><cSit>%2</cSit><xNome>%3</xNome>"
                          "<ender><xLgr>Rua A</xLgr><nro>10</nro><xBairro>Centro</xBairro><cMun>5002704</cMun>"
                          "<xMun>%4</xMun><CEP>79002000</CEP></ender></infCad>")
        .arg(QString::fromLatin1(ie), QString::fromLatin1(cSit), QString::fromLatin1(nome), QString::fromLatin1(xMun));
}

class EdocSefazTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The port goes into the parameters row below, so the server must already be listening. A
        // failed assertion here also keeps the test body from running.
        ASSERT_TRUE(server_.Listen());
        server_.Handler = [this](const HttpTestRequest& r) {
            HttpTestResponse resp;
            // Compared whole, parameter order included. cnpj is the asking company's number from
            // the parameters row, CNPJConsCad the one asked about, and UF the argument of the call
            // (MS), not the company's own SP.
            const QByteArray alvo = "/ManagerAPIWeb/nfe/conscad?grupo=MATRIZ&cnpj=99888777000166&CNPJConsCad=" + kCnpjSefaz.toLatin1() + "&UF=MS";
            if (r.method != "GET" || r.target != alvo || r.Header("grupo") != "MATRIZ" || r.Header("cnpj") != "99888777000166"
                || !r.Header("authorization").startsWith("Basic ")) {
                resp.status = 404;
                return resp;
            }
            resp.body = resposta_.toUtf8();
            return resp;
        };
        db_->OnContaining("FROM NORVA_FIS.EMPRESA E, NORVA_NFE.PARAMETROS P")
            .Returns({"CGC", "UF", Col("CODIGO_EMPRESA", ftFloat), "EDOC_HOST", "EDOC_PORTA", "EDOC_GRUPO", "EDOC_USUARIO",
                      "EDOC_SENHA", "MENSAGEIRO", "CAMINHO_CERTIFICADO", "SENHA_CERTIFICADO"},
                     {{"99888777000166", "SP", 1.0, "127.0.0.1", QString::number(server_.Port()), "MATRIZ", "edoc", "s3nha",
                       "M", "", ""}});
        // Neither date nor CNPJ is looked at: a non-empty cache_ plays a row still within its day,
        // an empty one gives no rows.
        db_->OnContaining("FROM NORVA.CACHE_CADASTRO WHERE CNPJ").Do([this](const ExecutedStatement&) {
            ScriptRows linhas;
            if (!cache_.isEmpty()) linhas.push_back({cache_});
            return ScriptAnswer::MakeRows({Col("XML", ftString, 4000)}, linhas);
        });
        // Keeping the text lets the next cache query find it, and the counter tells a stored reply
        // from one that was only used.
        db_->OnContaining("INSERT INTO NORVA.CACHE_CADASTRO").Do([this](const ExecutedStatement& st) {
            cache_ = st.Param("XML").ToString();
            ++gravacoes_;
            return ScriptAnswer::MakeAffected(1);
        });
        db_->OnContaining("FROM NORVA_FIN.CIDADE").Do([](const ExecutedStatement& st) {
            EXPECT_EQ(st.Param("UF"), Variant("MS"));  // bound, never pasted
            return ScriptAnswer::MakeRows({Col("DESCRICAO", ftString, 60)}, {{"CAMPO GRANDE"}});
        });
        // The registration number on the customer's record, which decides between the blocks when
        // a reply brings several.
        db_->OnContaining("FROM NORVA_FIN.CLIENTE").Returns({Col("IE", ftString, 20)}, {{"283000002"}});
    }
    ScopedScriptedDatabase db_;
    HttpTestServer server_;
    QString resposta_;
    QString cache_;
    int gravacoes_ = 0;
};

} // namespace

TEST_F(EdocSefazTest, AnEnabledRegistrationIsReadAndCachedForADay)
{
    // The entity must come out decoded in Nome, while XML keeps the reply exactly as it was
    // received.
    resposta_ = CadastroSefaz("111", BlocoSefaz("283000001", "1", "Frigorifico A &amp; Filhos"));
    TF_SEFAZ f(kSemDonoSefaz);
    EXPECT_EQ(f.ConsultaCNPJ(1, kCnpjSefaz, QStringLiteral("MS")), 0);
    EXPECT_EQ(f.XMLCadastro.Nome, "Frigorifico A & Filhos");
    EXPECT_EQ(f.XMLCadastro.CEP, "79002-000");
    EXPECT_EQ(f.XMLCadastro.Cidade, "Campo Grande");
    EXPECT_EQ(f.XMLCadastro.XML, resposta_);
    EXPECT_EQ(f.LProgresso->Caption(), "Retorno: 111 - Consulta cadastro com uma ocorrencia");
    EXPECT_EQ(gravacoes_, 1);
    EXPECT_EQ(server_.Requests.size(), 1);
    // Within the day: the cached reply, no request, no new row.
    resposta_.clear();
    // With resposta_ emptied, a new request would bring no registration, so this 0 rests on the
    // copy in cache_.
    EXPECT_EQ(f.ConsultaCNPJ(1, kCnpjSefaz, QStringLiteral("MS")), 0);
    EXPECT_EQ(server_.Requests.size(), 1);
    EXPECT_EQ(gravacoes_, 1);
}

TEST_F(EdocSefazTest, RepliesThatAreNeitherReusedNorCached)
{
    cache_ = QStringLiteral("<retConsCad><xMotivo>sem codigo</xMotivo></retConsCad>");  // no cStat: not reused
    // The 4000 blanks push the reply past the cache limit without changing the registration in it.
    resposta_ = CadastroSefaz("111", BlocoSefaz("1", "1", "X") + QString(4000, QLatin1Char(' ')));
    TF_SEFAZ f(kSemDonoSefaz);
    EXPECT_EQ(f.ConsultaCNPJ(1, kCnpjSefaz, QStringLiteral("MS")), 0);  // used
    EXPECT_EQ(server_.Requests.size(), 1);
    EXPECT_EQ(gravacoes_, 0);  // longer than 4000: not cached
}

TEST_F(EdocSefazTest, TheCityComesFromItsCodeWhenTheNameIsADash)
{
    resposta_ = CadastroSefaz("111", BlocoSefaz("283000001", "2", "B", "-"));
    TF_SEFAZ f(kSemDonoSefaz);
    EXPECT_EQ(f.ConsultaCNPJ(1, kCnpjSefaz, QStringLiteral("MS")), 1);
    // The scripted table answers in capitals, so this value cannot be the helper's default city
    // name.
    EXPECT_EQ(f.XMLCadastro.Cidade, "CAMPO GRANDE");
}

TEST_F(EdocSefazTest, SeveralRegistrationsStopAtTheCustomersNumber)
{
    // The third block is enabled and would give 0. Getting 1 with the name Segundo shows that the
    // match on 283000002 ends the search before it.
    resposta_ = CadastroSefaz("112", BlocoSefaz("283000009", "2", "Primeiro") + BlocoSefaz("283000002", "2", "Segundo")
                                         + BlocoSefaz("283000003", "1", "Terceiro"));
    TF_SEFAZ f(kSemDonoSefaz);
    EXPECT_EQ(f.ConsultaCNPJ(1, kCnpjSefaz, QStringLiteral("MS")), 1);
    EXPECT_EQ(f.XMLCadastro.Nome, "Segundo");
    EXPECT_EQ(f.L_nome->Caption(), "Segundo");
}

TEST_F(EdocSefazTest, UnusableRepliesGiveMinusOneAndNeverRaise)
{
    struct Caso {
        QString resposta;
        const char* motivo;  // nullptr: not checked
    };
    const Caso casos[] = {
        {CadastroSefaz("112", QString()), nullptr},  // several, but no block at all
        {CadastroSefaz("259", QString()), nullptr},
        {QStringLiteral("EXCEPTION|EspdManNFeException|CNPJ invalido;"), "CNPJ invalido"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.resposta.toStdString());
        resposta_ = c.resposta;
        // A reply stored by the previous case could otherwise be reused, and this case's reply
        // would go unread.
        cache_.clear();
        TF_SEFAZ f(kSemDonoSefaz);
        EXPECT_EQ(f.ConsultaCNPJ(1, kCnpjSefaz, QStringLiteral("MS")), -1);
        if (c.motivo) EXPECT_EQ(f.XMLCadastro.MotivoRetorno, c.motivo);
    }
    // An unknown request (the fake answers 404): the client's error is the reason.
    TF_SEFAZ f(kSemDonoSefaz);
    EXPECT_EQ(f.ConsultaCNPJ(1, kCnpjSefaz, QStringLiteral("SP")), -1);
    EXPECT_FALSE(f.XMLCadastro.MotivoRetorno.isEmpty());
}

TEST_F(EdocSefazTest, WithoutParametersNothingIsAsked)
{
    // SetUp's rule matches the same statement, so it has to go before the one without rows can
    // answer.
    db_->ClearRules();
    db_->OnContaining("FROM NORVA_FIS.EMPRESA E, NORVA_NFE.PARAMETROS P").ReturnsNothing({"CGC"});
    TF_SEFAZ f(kSemDonoSefaz);
    EXPECT_EQ(f.ConsultaCNPJ(1, kCnpjSefaz, QStringLiteral("MS")), -1);
    EXPECT_EQ(f.XMLCadastro.MotivoRetorno, "Parametros NFE não configurado para a empresa");
    EXPECT_TRUE(server_.Requests.isEmpty());
}
