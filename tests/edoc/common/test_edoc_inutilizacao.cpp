// Voiding NF-e, NFS-e and CT-e numbers through the manager server with the scripted
// database and a loopback manager: the checks in their order, the replies accepted or
// refused, the protocol and answer splits of each form, and nothing recorded on refusal.
#include "edoc/common/U_Inutilizacao_CTe.h"
#include "edoc/common/U_Inutilizacao_eDoc.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "support/ScriptedDatabase.h"
#include "tests/edoc/manager/EnvioNFeScript.h"
#include "tests/support/HttpTestServer.h"
#include "support/CortesTela.h"
#include "platform/core/Application.h"
#include <gtest/gtest.h>

using envio_nfe_teste::CampoPost;

namespace {

// Shared setup for the voiding tests. The forms run their real code against a loopback server and
// scripted queries. A test picks the manager's reply through resposta_ and the company's messenger
// through mensageiro_, then keys a record with Form, queues the expected dialog and calls
// inutiliza. What was sent is read from server_.Requests and what was recorded from the statement
// log.
class InutilizacaoTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        EXPECT_TRUE(server_.Listen());
        // The reply is read when the request arrives, so a test may change resposta_ between
        // calls. A cookie that differs in any character gets status 403, which makes every
        // accepted voiding also a check of the login values. The password's ampersand is expected
        // raw here, unlike in the posted fields.
        server_.Handler = [this](const HttpTestRequest& r) {
            HttpTestResponse resp;
            resp.body = resposta_.toUtf8();
            if (r.Header("cookie") != "ManagerAPIWeb=cnpj=12345678000199&grupo=MATRIZ&usuario=edoc&senha=s&nha;") resp.status = 403;
            return resp;
        };
        // The first number handed out is the start value itself: the CT-e tests expect 60 on the
        // first record and 61 on the next.
        db_->SetSequence(QStringLiteral("NORVA_MAT.SQ_INUTILIZACAO_NFE"), 40);
        db_->SetSequence(QStringLiteral("NORVA_FIS.SQ_CTE_INUTILIZACAO"), 60);
        db_->OnContaining("NORVA.PKG_NORVA.Get_Empresa").Returns({Col("EMPRESA", ftInteger)}, {{1}});
        db_->OnContaining("SELECT CODIGO_PAIS_EMPRESA FROM NORVA.CONFIG_NORVA").Returns({Col("CODIGO_PAIS_EMPRESA", ftInteger)}, {{1058}});
        // Both parameter queries share one answer, built each time the query runs instead of once
        // here. That lets mensageiro_ be changed after SetUp, as long as it is set before the form
        // is made. The year is "06" on purpose, since the requests must carry "6".
        for (const char* q : {"Q_ParametrosInutilizacao", "Q_ParametrosInutilizacaoCTe"})
            db_->OnDataSet(QString::fromLatin1(q)).Do([this](const ExecutedStatement&) {
                return ScriptAnswer::MakeRows({Col("ANO", ftString, 2), Col("EDOC_USUARIO", ftString, 30), Col("EDOC_HOST", ftString, 60),
                                               Col("EDOC_PORTA", ftString, 10), Col("EDOC_GRUPO", ftString, 30), Col("EDOC_SENHA", ftString, 30),
                                               Col("CNPJ", ftString, 14), Col("MENSAGEIRO", ftString, 1)},
                                              {{"06", "edoc", "127.0.0.1", QString::number(server_.Port()), "MATRIZ", "s&nha", "12345678000199",
                                                mensageiro_}});
            });
        // Columns without rows: the form gets its field types and sizes but no existing voiding,
        // so whatever is recorded comes from the values keyed by the test.
        db_->OnDataSet("Q_inutilizacaoEdoc")
            .Returns({Col("NUMERO_INICIAL", ftInteger), Col("NUMERO_FINAL", ftInteger), Col("MOTIVO", ftString, 60), Col("SERIE", ftString, 3),
                      Col("DATA_CRIACAO", ftDateTime), Col("NUMERO_PROTOCOLO", ftString, 30), Col("USUARIO_CRIACAO", ftString, 30),
                      Col("ID_INUTILIZACAO_NFE", ftFloat), Col("CODIGO_EMPRESA", ftInteger), Col("INDICADOR_OPERACAO", ftInteger)},
                     {});
        db_->OnDataSet("Q_Inutilizacoes").Returns({Col("ID_INUTILIZACAO_NFE", ftFloat), Col("MENSAGEIRO", ftString, 1)}, {});
        db_->OnContaining("INSERT INTO NORVA_MAT.INUTILIZACAO_NFE").Affects(1);
        db_->OnContaining("INSERT INTO NORVA_FIS.CTE_INUTILIZACAO").Affects(1);
    }
    // The NF-e form shown, with a record keyed.
    std::unique_ptr<TF_Inutilizacao_eDoc> Form(double tipo, const std::vector<Variant>& valores)
    {
        // The kind belongs to the class, not to one form, so it survives from one form to the
        // next. Setting it on each call, before the form is built and shown, keeps a kind left by
        // an earlier case from leaking in.
        TF_Inutilizacao_eDoc::setarTipoInutilizacao(tipo);
        auto f = std::make_unique<TF_Inutilizacao_eDoc>(nullptr);
        f->FormShow(f.get());
        TQuery& r = *f->Q_inutilizacaoEdoc;
        r.Edit();
        // The order must match the values passed in: series, first number, last number, reason.
        // All four must be present, because the loop indexes the vector without checking its size.
        const char* campos[] = {"SERIE", "NUMERO_INICIAL", "NUMERO_FINAL", "MOTIVO"};
        for (int i = 0; i < 4; ++i)
            if (!valores[size_t(i)].IsNull()) r.FieldByName(QString::fromLatin1(campos[i])).Value(valores[size_t(i)]);
        return f;
    }
    // Gives the latest insert into the table, or null when the log holds none. Tests use the null
    // to prove that a refusal recorded nothing, so earlier inserts must be cleared from the log
    // first.
    const ExecutedStatement* Insercao(const char* tabela)
    {
        return db_->FindLast(QStringLiteral("INSERT INTO ") + QString::fromLatin1(tabela));
    }
    HttpTestServer server_;
    QString resposta_;
    QString mensageiro_ = QStringLiteral("M");
    // Declared after server_ and mensageiro_ because its scripted answers read both. Members are
    // destroyed in reverse order, so the scripts go before the values they use.
    ScopedScriptedDatabase db_;
    DialogScript dialogs_;
    ModalScript modal_;
};

} // namespace

// The checks in their order; a refused record sends and records nothing.
TEST_F(InutilizacaoTeste, TheChecksInTheirOrder)
{
    struct Caso {
        const char* nome;
        std::vector<Variant> valores;  // series, first, last, reason
        const char* mensagem;
    };
    // Each row spoils one value and leaves the others valid, so the dialog shown identifies the
    // check that stopped it. In the fourth row the range 12 to 10 is complete but reversed; in the
    // last the reason is one character short.
    const Caso casos[] = {
        {"no first", {Variant("1"), Variant(Null), Variant(12), Variant("Numeracao pulada no sistema")}, "O Campo faixa inicial deve ser preenchido!"},
        {"no last", {Variant("1"), Variant(10), Variant(Null), Variant("Numeracao pulada no sistema")}, "O Campo faixa final deve ser preenchido!"},
        {"no series", {Variant(Null), Variant(10), Variant(12), Variant("Numeracao pulada no sistema")}, "O Campo Série deve ser preenchido!"},
        {"last below first", {Variant("1"), Variant(12), Variant(10), Variant("Numeracao pulada no sistema")}, "O campo faixa inicial não pode ser maior que o campo faixa final!"},
        {"14 characters", {Variant("1"), Variant(10), Variant(12), Variant("12345678901234")}, "O Campo motivo deve ser preenchido e ter mais de 15 caracteres!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto f = Form(0, c.valores);
        // The dialog must be queued before the call, since inutiliza opens it while running. A
        // failed check shows its message and then raises EAbort, whereas a reply refused by the
        // manager returns normally.
        dialogs_.Expect(QString::fromUtf8(c.mensagem));
        EXPECT_THROW(f->inutiliza(), EAbort);
    }
    // Checked once for all five cases, as neither the requests nor the log are cleared in the
    // loop. It has to stay ahead of the valid record below, which does send a request.
    EXPECT_TRUE(server_.Requests.isEmpty());
    EXPECT_EQ(Insercao("NORVA_MAT.INUTILIZACAO_NFE"), nullptr);
    // 15 characters and a one-number range pass.
    resposta_ = QStringLiteral("135260000000001|102|Inutilizacao de numero homologado, ok");
    // Both limits at once: the range 10 to 10 holds a single number, and the reason has exactly 15
    // characters where 14 were refused above.
    auto f = Form(0, {Variant("1"), Variant(10), Variant(10), Variant("123456789012345")});
    // The reply's text is "Inutilizacao de numero homologado, ok", and what follows the comma is
    // shown without its leading blank.
    dialogs_.Expect(QStringLiteral("ok"));
    f->inutiliza();
    EXPECT_EQ(server_.Requests.size(), 1);
}

// The manager's replies: accepted ones record the protocol and show the answer after the
// comma; refused ones show the text after the second comma and record nothing.
TEST_F(InutilizacaoTeste, RepliesAndTheirSplits)
{
    struct Caso {
        const char* nome;
        const char* resposta;
        const char* protocolo;  // empty: refused
        const char* mensagem;
    };
    // An accepted reply needs "|102|" and no sign of rejection or exception. The second row starts
    // and ends with blanks, and both protocol and answer come out trimmed. Rejection is recognised
    // with or without accents and in lower case, even beside 102. When a refused reply has no
    // comma, as in the third and last rows, the whole reply is shown; "a,b,rejeicao 241 |102|"
    // loses "a,b,".
    const Caso casos[] = {
        {"accepted", "135260000000001|102|Inutilizacao de numero homologado, faixa 10 a 12", "135260000000001", "faixa 10 a 12"},
        {"semicolons become blanks", " 135260000000002|102|Homologado; faixa; 10, lote 3 ", "135260000000002", "lote 3"},
        {"rejected despite 102", "135260000000003|102|Rejeição: numero ja inutilizado", "",
         "Problemas ao inutilizar faixa de numeração!\r135260000000003|102|Rejeição: numero ja inutilizado"},
        {"exception", "EXCEPTION,EspdManNFeException,Certificado vencido |102|", "",
         "Problemas ao inutilizar faixa de numeração!\rCertificado vencido |102|"},
        {"REJEICAO in any case", "a,b,rejeicao 241 |102|", "", "Problemas ao inutilizar faixa de numeração!\rrejeicao 241 |102|"},
        {"no 102", "135260000000004|103|Lote em processamento", "", "Problemas ao inutilizar faixa de numeração!\r135260000000004|103|Lote em processamento"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Without this, the inserts of the two accepted rows would still be found by the refused
        // rows after them.
        db_->ClearLog();
        resposta_ = QString::fromUtf8(c.resposta);
        auto f = Form(0, {Variant("1"), Variant(10), Variant(12), Variant("Numeracao pulada no sistema")});
        dialogs_.Expect(QString::fromUtf8(c.mensagem));
        f->inutiliza();
        const ExecutedStatement* ins = Insercao("NORVA_MAT.INUTILIZACAO_NFE");
        // An empty protocol marks a refused row: its dialog has already been matched, so the only
        // thing left to prove is that no insert ran.
        if (QByteArray(c.protocolo).isEmpty()) {
            EXPECT_EQ(ins, nullptr);
            continue;
        }
        // Must stop the test on null, because the lines below read through the pointer.
        ASSERT_NE(ins, nullptr);
        EXPECT_TRUE(ins->Committed());
        EXPECT_EQ(ins->Param("NUMERO_PROTOCOLO"), Variant(QString::fromLatin1(c.protocolo)));
        EXPECT_EQ(ins->Param("CODIGO_EMPRESA").ToInt(), 1);
        EXPECT_EQ(ins->Param("INDICADOR_OPERACAO").ToInt(), 1);
        // The protocol also stays readable from the class after the voiding, without going through
        // the form or the database.
        EXPECT_EQ(TF_Inutilizacao_eDoc::Protocolo(), QString::fromLatin1(c.protocolo));
    }
}

// NF-e of a manager company go to the NF-e path, NFS-e always to theirs; every field
// encoded, the year without its leading zero.
TEST_F(InutilizacaoTeste, EachKindGoesToItsPath)
{
    resposta_ = QStringLiteral("135260000000001|102|Homologado, ok");
    for (double tipo : {0.0, 1.0}) {
        SCOPED_TRACE(tipo);
        server_.Requests.clear();
        // NFS-e is run with the messenger off the manager, which shows that its path does not
        // depend on that setting. It must be set before Form, where the parameters may already be
        // read.
        mensageiro_ = tipo == 1 ? QStringLiteral("N") : QStringLiteral("M");
        // The reason carries an ampersand and a fake CNPJ field. Sent unencoded, it would be cut
        // at the ampersand and add a second CNPJ to the body; the checks below expect the whole
        // reason and the real CNPJ.
        auto f = Form(tipo, {Variant("1"), Variant(10), Variant(12), Variant("Numeracao pulada & CNPJ=1")});
        dialogs_.Expect(QStringLiteral("ok"));
        f->inutiliza();
        ASSERT_EQ(server_.Requests.size(), 1);
        const HttpTestRequest& r = server_.Requests[0];
        EXPECT_EQ(r.target, tipo == 1 ? QByteArray("/ManagerAPIWeb/nfse/inutiliza") : QByteArray("/ManagerAPIWeb/nfe/inutiliza"));
        EXPECT_EQ(CampoPost(r.body, "Justificativa"), QStringLiteral("Numeracao pulada & CNPJ=1"));
        EXPECT_EQ(CampoPost(r.body, "CNPJ"), QStringLiteral("12345678000199"));
        EXPECT_EQ(CampoPost(r.body, "Ano"), QStringLiteral("6"));
        EXPECT_EQ(CampoPost(r.body, "NFIni"), QStringLiteral("10"));
        EXPECT_EQ(CampoPost(r.body, "NFFin"), QStringLiteral("12"));
        EXPECT_EQ(CampoPost(r.body, "Grupo"), QStringLiteral("MATRIZ"));
    }
}

// The answer's XML goes onto its voiding record in a unit of its own; a database failure
// is raised as the voiding's own problem with the database's text after it.
TEST_F(InutilizacaoTeste, TheAnswersXmlIsWrittenOntoItsRecord)
{
    db_->OnContaining("UPDATE NORVA_MAT.INUTILIZACAO_NFE SET XML").Affects(1);
    auto f = Form(0, {Variant("1"), Variant(10), Variant(12), Variant("Numeracao pulada no sistema")});
    // The record is chosen by the id passed in, not by the one keyed in the form: 41 goes straight
    // into the update's parameter.
    f->gravarXMLInutilizacao(41, QStringLiteral("<retInutNFe versao=\"4.00\"/>"));
    const ExecutedStatement* u = db_->FindLast(QStringLiteral("UPDATE NORVA_MAT.INUTILIZACAO_NFE SET XML"));
    ASSERT_NE(u, nullptr);
    EXPECT_TRUE(u->Committed());
    EXPECT_EQ(u->Param("XML").ToString(), QStringLiteral("<retInutNFe versao=\"4.00\"/>"));
    EXPECT_EQ(u->Param("ID_INUTILIZACAO_NFE").ToDouble(), 41.0);

    // Replaces the successful answer given above for the same statement, so the second write
    // fails.
    db_->OnContaining("UPDATE NORVA_MAT.INUTILIZACAO_NFE SET XML").Fails(QStringLiteral("ORA-00054: recurso ocupado"));
    try {
        f->gravarXMLInutilizacao(42, QStringLiteral("<retInutNFe/>"));
        // Reached only if no exception was raised; without it the test would pass on a silently
        // lost write.
        ADD_FAILURE() << "a failed write was taken as written";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Problemas ao setar o XML da inutilizacao!\r"))) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("ORA-00054"))) << e.Message().toStdString();
    }
}

// ---------------------------------------------------------------- CT-e

class InutilizacaoCTeTeste : public InutilizacaoTeste {
protected:
    // Builds on the shared setup by scripting the CT-e form's own queries, which must be in place
    // before FormShow looks up the company and its default issuer. It returns the form with series
    // 1, range 5 to 6 and a valid reason keyed. A test that changes mensageiro_ has to do so
    // before calling it.
    std::unique_ptr<TF_Inutilizacao_CTe> FormCTe()
    {
        db_->OnDataSet("Q_inutilizacaoCTe")
            .Returns({Col("ID_CTE_INUTILIZACAO", ftFloat), Col("SERIE", ftString, 3), Col("NUMERO_INICIAL", ftInteger),
                      Col("NUMERO_FINAL", ftInteger), Col("MOTIVO", ftString, 60), Col("CODIGO_EMPRESA", ftInteger),
                      Col("ID_ENTIDADE_EMIT", ftFloat), Col("NUMERO_PROTOCOLO", ftString, 30), Col("NOME", ftString, 60)},
                     {});
        db_->OnDataSet("Q_Empresa").Returns({Col("Empresa", ftInteger), Col("Razão Social", ftString, 70)}, {{1, "( 01) NORVA"}});
        // The default issuer has two numbers: 501 is the id that gets recorded, 77 the code shown
        // in the edit box.
        db_->OnDataSet("Q_EmitenteEmpresa").Returns({Col("ID_ENTIDADE", ftFloat), Col("CODIGO_ENTIDADE", ftInteger)}, {{501.0, 77}});
        db_->OnDataSet("Q_EmitentePorCodigo").Returns({Col("ID_ENTIDADE", ftFloat), Col("NOME", ftString, 60)}, {{501.0, "NORVA TRANSPORTES"}});
        // Same CNPJ as in the parameter row, so the CNPJ in the request does not tell which of the
        // two it came from.
        db_->OnDataSet("Q_BuscaEntidade").Returns({Col("CPF_CNPJ", ftString, 14), Col("NOME", ftString, 60)}, {{"12345678000199", "NORVA TRANSPORTES"}});
        auto f = std::make_unique<TF_Inutilizacao_CTe>(nullptr);
        f->FormShow(f.get());
        TQuery& r = *f->Q_inutilizacaoCTe;
        // Unlike Form, there is no Edit call here: the fields are written directly, relying on
        // FormShow to have left a record open for entry.
        r.FieldByName("SERIE").AsString("1");
        r.FieldByName("NUMERO_INICIAL").AsInteger(5);
        r.FieldByName("NUMERO_FINAL").AsInteger(6);
        r.FieldByName("MOTIVO").AsString("Falha na emissao do CTe");
        return f;
    }
};

// The default issuer is the company's own carrier; the reply's first word is the
// protocol, the second is dropped; the form is ready for the next range.
TEST_F(InutilizacaoCTeTeste, AnAcceptedVoidingIsRecordedAndTheFormStartsAgain)
{
    resposta_ = QStringLiteral("135260000000009|102|Inutilizacao de numero homologado");
    auto f = FormCTe();
    EXPECT_EQ(f->edtEmitente->Text(), QStringLiteral("77"));
    EXPECT_EQ(f->vEmitenteDefault, 501.0);
    // Here the answer is cut at the bars, not at a comma: "135260000000009|102|Inutilizacao de
    // numero homologado" leaves only the text after the second bar.
    dialogs_.Expect(QStringLiteral("Inutilizacao de numero homologado"));
    f->inutiliza();
    ASSERT_EQ(server_.Requests.size(), 1);
    const QByteArray corpo = server_.Requests[0].body;
    // CT-e sends one posted field holding all values as name=value lines, each ended by CR LF,
    // including the last. The order of the lines and the year without its zero are part of the
    // comparison.
    EXPECT_EQ(CampoPost(corpo, "arquivo"),
              QStringLiteral("Ano=6\r\ncnpj=12345678000199\r\nSerie=1\r\nCTIni=5\r\nCTFin=6\r\nJustificativa=Falha na emissao do CTe\r\n"));
    const ExecutedStatement* ins = Insercao("NORVA_FIS.CTE_INUTILIZACAO");
    ASSERT_NE(ins, nullptr);
    EXPECT_EQ(ins->Param("NUMERO_PROTOCOLO"), Variant("135260000000009"));
    EXPECT_EQ(ins->Param("ID_ENTIDADE_EMIT").ToDouble(), 501.0);
    EXPECT_EQ(ins->Param("CODIGO_EMPRESA").ToInt(), 1);
    EXPECT_EQ(ins->Param("ID_CTE_INUTILIZACAO").ToDouble(), 60.0);
    // The keyed values are gone, while the issuer and a new id are already filled in, so the next
    // range can be entered without reopening the form.
    EXPECT_TRUE(f->Q_inutilizacaoCTe->FieldByName("SERIE").IsNull());
    EXPECT_EQ(f->Q_inutilizacaoCTe->FieldByName("ID_ENTIDADE_EMIT").AsFloat(), 501.0) << "the issuer stays";
    EXPECT_EQ(f->Q_inutilizacaoCTe->FieldByName("ID_CTE_INUTILIZACAO").AsFloat(), 61.0) << "a fresh record";
}

// A company whose messenger is not the manager is told that SEFAZ stopped the service,
// whatever its voiding list holds; nothing is sent or recorded.
TEST_F(InutilizacaoCTeTeste, WithoutTheManagerNothingIsSent)
{
    // Set before the form is built, so that every read of the parameters sees a company off the
    // manager.
    mensageiro_ = QStringLiteral("N");
    auto f = FormCTe();
    dialogs_.Expect(QStringLiteral("Problemas ao inutilizar faixa de numeração!\rA partir de 24/04/2023 para ambientes de homologação e "
                                   "26/06/2023 para ambientes de produção o serviço de Inutilização de CT-e será desativado pela SEFAZ "
                                   "conforme Norma Técnica 2023.001"));
    // Returns normally after the dialog; this refusal does not raise EAbort as the field checks of
    // the other form do.
    f->inutiliza();
    EXPECT_TRUE(server_.Requests.isEmpty());
    EXPECT_EQ(Insercao("NORVA_FIS.CTE_INUTILIZACAO"), nullptr);
}

// Both voiding forms at the default font keep their captions and controls whole, at the
// size their description gives them (not the size fixed before it was read).
TEST_F(InutilizacaoCTeTeste, BothFormsKeepTheirCaptionsWhole)
{
    // The record only gives the controls some content. The voiding is never run, so no reply or
    // dialog needs to be prepared.
    auto nfe = Form(1, {Variant(QStringLiteral("1")), Variant(5), Variant(6), Variant(QStringLiteral("Falha na emissao da NFe"))});
    nfe->Show();
    // Pending window messages must be handled first, so that the controls have their final sizes
    // when they are measured.
    Application->ProcessMessages();
    // Lists the controls that do not fit; an empty list passes, and on failure the names are
    // printed one per line.
    const QStringList cortesNFe = ControlesCortados(nfe->Widget());
    EXPECT_TRUE(cortesNFe.isEmpty()) << "  " << cortesNFe.join(QLatin1String("\n  ")).toStdString();
    auto cte = FormCTe();
    cte->Show();
    Application->ProcessMessages();
    const QStringList cortesCTe = ControlesCortados(cte->Widget());
    EXPECT_TRUE(cortesCTe.isEmpty()) << "  " << cortesCTe.join(QLatin1String("\n  ")).toStdString();
}
