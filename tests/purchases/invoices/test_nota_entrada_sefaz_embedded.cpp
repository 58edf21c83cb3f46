// The typed access key of a new purchase invoice checked at the company's XML storage and
// synchronised through the e-document manager, on the embedded demo database: a loopback
// SOAP server stands in for the storage and a loopback HTTP server for the manager.
#include "services/manager/U_ProtocoloManager.h"
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Timer.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "services/kvt/U_KVT.h"
#include "support/SalvaTela.h"
#include "tests/purchases/invoices/NotaEntradaDemo.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/SoapTestSupport.h"
#include <functional>
#include <gtest/gtest.h>

namespace {

using Janela = TF_Nota_Entrada_Detalhe_Novo;
// It has 44 characters, all digits. The refused key in later tests is the same text with its last
// digit replaced by a letter.
const QString kChave = QStringLiteral("35261211222333000181550010000041011000041014");

// Both texts go into the XML without escaping, so pass only text that is valid there. The NS2
// prefix is declared by the wrapper in Notas, so an item is usable only inside it.
QByteArray Item(const QString& chave, const QString& situacao)
{
    return ("<item xsi:type=\"NS2:NFeStruct\"><chave>" + chave + "</chave><situacao>" + situacao + "</situacao></item>").toUtf8();
}
// The array's declared size is taken from the list: two items give NFeStruct[2], and an empty list
// gives NFeStruct[0] with no elements, which is how the storage says it knows no such invoice.
QByteArray Notas(const QList<QByteArray>& itens)
{
    return Envelope11("<NS1:ConsultaNotasDestinadasResponse xmlns:NS1=\"urn:U_KVT-IKVT\" xmlns:NS2=\"urn:U_KVT\" "
                      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\">"
                      "<return xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"NS2:NFeStruct[" +
                      QByteArray::number(itens.size()) + "]\">" + itens.join() + "</return></NS1:ConsultaNotasDestinadasResponse>");
}

// Fixture that points the purchase invoice form at two loopback servers. Tests script the storage
// through armazenamento.Answer and the manager through respostaGerenciador, then drive the detail
// window with ComChave.
class Sefaz : public NotaEntradaDemo {
protected:
    // The order matters: the base prepares the demo database and the form, the manager must listen
    // before its port can be written to the parameters, and the form is shown only once the
    // settings are in place.
    void SetUp() override
    {
        NotaEntradaDemo::SetUp();
        ASSERT_TRUE(gerenciador.Listen());
        // The handler reads respostaGerenciador at the moment of each request, so a test changes
        // the next reply just by assigning the member, even with the window already open.
        gerenciador.Handler = [this](const HttpTestRequest&) {
            HttpTestResponse r;
            r.body = respostaGerenciador;
            return r;
        };
        armazenamento.Expect.action = QStringLiteral("urn:U_KVT-IKVT#ConsultaNotasDestinadas");
        // Unless a test sets another answer, every key is unknown to the storage; the test of the
        // missing key depends on this default.
        armazenamento.Answer.body = Notas({});
        // This variable belongs to the whole process, not to the fixture, so TearDown has to
        // remove it again.
        qputenv("NORVA_ARMAZENAMENTO_XML", armazenamento.Url(QString()).toUtf8());
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA_PARAMETROS SET CONSULTA_CHAVE_ACESSO_SEFAZ = 1"));
        // XML_HOST has no scheme, which for this machine yields a plain http address. The
        // delimiter is the character that separates the parts of the manager's replies, as in
        // 137|Sincronizado.
        demo.Executa(QStringLiteral("UPDATE NORVA_NFE.PARAMETROS SET XML_HOST = '127.0.0.1', XML_PORTA = '%1', XML_GRUPO = 'GRUPO1', "
                                    "XML_USUARIO = 'compras', XML_SENHA = 's3gr3d0', EDOC_DELIMITADOR = '|'")
                         .arg(gerenciador.Port()));
        f->Show();
    }
    // Without the unset, later tests in the same process would inherit the address of this test's
    // storage server.
    void TearDown() override
    {
        qunsetenv("NORVA_ARMAZENAMENTO_XML");
        NotaEntradaDemo::TearDown();
    }
    // Reads and writes the form's own dataset, the record the detail window is editing, so setting
    // a field here stands for typing in the window.
    TField& Campo(const char* c) { return f->Q_Nota_Entrada.FieldByName(QLatin1String(c)); }
    // A new NF-e of the demo company, its key typed and the key's edit left; the body runs then.
    void ComChave(const QString& chave, const std::function<void(Janela&)>& antes, const std::function<void(Janela&)>& corpo)
    {
        // The handler is only registered here; it runs inside the B_NovoClick call below, when the
        // detail window opens. That is why capturing the arguments by reference works: they
        // outlive the modal call.
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
            auto& d = static_cast<Janela&>(tela);
            d.PausaResultadoSefazMs = 0;
            // Assigning a field does not leave its edit, so the exit handlers are called by hand,
            // in the order a user would fill the window: category, then model, after which the key
            // panel must be visible.
            Campo("SEQUENCIAL_CATEGORIA_ENTRADA").AsFloat(71);
            d.DBEdit28->OnExit(d.DBEdit28);
            Campo("CODIGO_MODELO_DOCUMENTO").AsString(QStringLiteral("55"));
            d.DBEdtModeloDocumento->OnExit(d.DBEdtModeloDocumento);
            EXPECT_TRUE(d.PnConsultaChaveAcesso->Visible());
            // Runs before the key is typed, so that dates set here already count in the query
            // started by leaving the key. It may be null; corpo is called unchecked and must be
            // given.
            if (antes) antes(d);
            Campo("CHAVE_ACESSO_NFE").AsString(chave);
            // Leaving the edit starts the check, so by the time corpo runs a well-formed key has
            // already caused requests. A body that counts requests must allow for them or take a
            // starting value.
            d.DBEdit_ChaveAcessoNFe->OnExit(d.DBEdit_ChaveAcessoNFe);
            corpo(d);
            // The body may leave the new record in insert or edit state; it is dropped here so
            // that the test stores no invoice.
            if (f->Q_Nota_Entrada.State() != dsBrowse) f->Q_Nota_Entrada.Cancel();
            return mrCancel;
        });
        f->B_NovoClick(f->B_Novo);
    }
    // Looks at the last request only. After two queries it shows the second one's values.
    QStringList Enviado(const char* xpath) { return XPathTexts(armazenamento.LastBody(), xpath); }
    HttpTestServer gerenciador;
    QByteArray respostaGerenciador = "137|Sincronizado";
    SoapLoopback armazenamento;
};

} // namespace

// The first query runs on leaving the key, with both dates set; the later ones come from clicks in
// the same window, so each step starts from the marks and situation the previous one left.
TEST_F(Sefaz, AnAuthorisedKeyLeavesNoObjectionAndAnotherSituationIsShownWithItsText)
{
    // The cancelled invoice comes first and has another key, so taking the first element blindly
    // would fail. The wanted key carries a leading blank and must still match.
    armazenamento.Answer.body = Notas({Item(QStringLiteral("999"), QStringLiteral("CANCELADA")), Item(QStringLiteral(" ") + kChave, QStringLiteral("AUTORIZADA"))});
    ComChave(
        kChave,
        [&](Janela&) {
            Campo("DATA_ENTRADA").AsDateTime(TDateTime::FromQDate(QDate(2026, 12, 10)));
            Campo("DATA_EMISSAO").AsDateTime(TDateTime::FromQDate(QDate(2026, 12, 2)));
        },
        [&](Janela& d) {
            // A failing ASSERT returns from this lambda only; ComChave still cancels the record
            // and closes the window.
            ASSERT_TRUE(armazenamento.Problems.isEmpty()) << armazenamento.Problems.join(QLatin1Char('\n')).toStdString();
            ASSERT_EQ(armazenamento.Requests().size(), 1);
            EXPECT_EQ(Enviado("//grupo"), QStringList{"GRUPO1"});
            // The storage is asked with the manager's login, as the manager is (loopback here).
            EXPECT_EQ(armazenamento.Requests().value(0).Header("authorization"), "Basic " + QByteArray("compras:s3gr3d0").toBase64());
            EXPECT_EQ(Enviado("//cnpj").size(), 1);
            EXPECT_FALSE(Enviado("//cnpj").value(0).isEmpty()) << "the company's CNPJ";
            EXPECT_EQ(Enviado("//datainicial"), QStringList{"02/12/2026"}) << "from the issue date";
            EXPECT_EQ(Enviado("//datafinal"), QStringList{"10/12/2026"});
            EXPECT_EQ(Enviado("//limit"), QStringList{"50"});
            EXPECT_EQ(Enviado("//customwhere"), QStringList{QStringLiteral(" chave like '") + kChave + QStringLiteral("'")})
                << "the key as stored, matched against the service's trimmed key";
            EXPECT_EQ(d.ErroChaveAcessoSefaz, QStringLiteral("N"));
            EXPECT_TRUE(d.SBResultadoSefazOk->Visible());
            EXPECT_FALSE(d.SBResultadoSefazErro->Visible());
            EXPECT_TRUE(d.TimerSefaz->Enabled()) << "the timer runs again after the query";
            // The storage knew the key at once, so no synchronisation was needed.
            EXPECT_EQ(gerenciador.Requests.size(), 0);
            EXPECT_TRUE(SalvaTela(d.Widget()->grab().toImage(), QStringLiteral("nota_entrada_sefaz_autorizada.png")));

            // The same key denied: its situation is kept and named, the mark turns to error.
            armazenamento.Answer.body = Notas({Item(kChave, QStringLiteral("DENEGADA"))});
            // Announced before the click, because the dialog opens while the click is being
            // handled.
            dialogs.Expect(QStringLiteral("Não é permitido gravar essa Nota pois ela se encontra DENEGADA na SEFAZ! Por favor, verifique!"));
            // This button asks the storage again and sends nothing to the manager, as the count at
            // the end of the test confirms. SBConsultaSEFAZ, used in the reply code test, is the
            // one that goes to the manager first.
            d.SBSinconizaSEFAZ->Click();
            EXPECT_EQ(d.ErroChaveAcessoSefaz, QStringLiteral("DENEGADA"));
            EXPECT_EQ(d.LblResultadoSefaz->Caption(), QStringLiteral("Nota Cancelada na SEFAZ!"));
            EXPECT_TRUE(d.SBResultadoSefazErro->Visible());
            EXPECT_FALSE(d.SBResultadoSefazOk->Visible());
            // The timer's tick hides the label and leaves the marks.
            d.TimerSefaz->Trigger();
            EXPECT_FALSE(d.LblResultadoSefaz->Visible());
            EXPECT_TRUE(d.LblResultadoSefaz->Caption().isEmpty());
            EXPECT_TRUE(d.SBResultadoSefazErro->Visible());
            // Elements of other keys change nothing.
            armazenamento.Answer.body = Notas({Item(QStringLiteral("111"), QStringLiteral("CANCELADA"))});
            // The query returns an element, but for key 111. The earlier DENEGADA must survive it,
            // so a refused invoice does not become acceptable through an unrelated answer.
            d.SBSinconizaSEFAZ->Click();
            EXPECT_EQ(d.ErroChaveAcessoSefaz, QStringLiteral("DENEGADA"));
            EXPECT_EQ(gerenciador.Requests.size(), 0);
        });
}

// Path under test: leaving the key queries the storage, the empty answer triggers a request to the
// manager, its 137 reply leads to a second query, and that one's empty answer ends in the dialog
// and the error mark.
TEST_F(Sefaz, AMissingKeyAsksForOneSynchronisationAndASecondMissEndsNotLocated)
{
    // The dialog appears while the key is being left, inside ComChave, so it is expected
    // beforehand. The carriage returns are part of the compared text.
    dialogs.Expect(QStringLiteral("Nota não localizada na SEFAZ! Pode ser que existam Documentos que não foram sincronizados!\r"
                                  "Por favor, informe a Data de Entrada e Emissão da nota, verifique clicando no botão\r"
                                  "\"Sincronizar com SEFAZ\" e repita a operação! "));
    // The issue date is cleared so that the period has to come from the entry date alone: 20/12
    // less 15 days gives 05/12.
    ComChave(
        kChave, [&](Janela&) { Campo("DATA_ENTRADA").AsDateTime(TDateTime::FromQDate(QDate(2026, 12, 20))); Campo("DATA_EMISSAO").Clear(); },
        [&](Janela& d) {
            ASSERT_EQ(gerenciador.Requests.size(), 1) << "one request to the manager";
            const HttpTestRequest& r = gerenciador.Requests[0];
            EXPECT_EQ(r.method, QByteArray("POST"));
            EXPECT_EQ(r.target, QByteArray("/ManagerAPIWeb/nfe/envia"));
            EXPECT_EQ(r.version, QByteArray("HTTP/1.0"));
            // Form encoding: %3D is an equals sign, so there is one field, arquivo, whose value is
            // Documento=dfe.
            EXPECT_EQ(r.body, QByteArray("arquivo=Documento%3Ddfe"));
            EXPECT_TRUE(r.Header("cookie").startsWith("ManagerAPIWeb=cnpj="));
            EXPECT_TRUE(r.Header("cookie").contains("&grupo=GRUPO1&usuario=compras&senha=s3gr3d0;"));
            EXPECT_EQ(armazenamento.Requests().size(), 2) << "queried before and once after the synchronisation";
            EXPECT_EQ(Enviado("//datainicial"), QStringList{"05/12/2026"}) << "only the entry date: the 15 days before it";
            EXPECT_EQ(Enviado("//datafinal"), QStringList{"20/12/2026"});
            EXPECT_EQ(d.ErroChaveAcessoSefaz, QStringLiteral("NÃO LOCALIZADA"));
            // After the automatic run the flag is 0, while a click on SBConsultaSEFAZ leaves it at
            // 1, as the next test checks.
            EXPECT_EQ(d.SincronizaTecnoSpeed, 0);
            EXPECT_EQ(d.LblResultadoSefaz->Caption(), QStringLiteral("Nota não localizada na SEFAZ! Tente a opção Sincronizar!"));
            EXPECT_TRUE(d.SBResultadoSefazErro->Visible());
            EXPECT_FALSE(d.LblResultadoSefaz->Caption().contains(QStringLiteral("s3gr3d0")));
        });
}

TEST_F(Sefaz, TheManagersReplyCodesDecideWhatFollows)
{
    // One manager reply and its outcome. The label and the error mark are compared only in rows
    // with no storage query; the others are judged by the situation the query finds.
    struct Caso {
        QByteArray resposta;
        QString rotulo;
        int consultas;  // storage queries after the click
        bool marcaErro;
    };
    // A reply holding 137 leads to a query, also when 138 follows it or cStat= precedes it; 138
    // alone does not. 656 stops without the error mark. An unknown code is shown whole with each
    // delimiter turned into a carriage return, and an EXCEPTION reply shows its last
    // comma-separated part.
    const Caso casos[] = {
        {"137|ok|138|mais", QStringLiteral("Existem mais documentos, por favor repita a operação."), 1, false},
        {"cStat=137|ok", QStringLiteral("Sincronismo OK. Não existem mais documentos para sincronizar."), 1, false},
        {"656|Consumo", QStringLiteral("Consumo indevido, tente mais tarde."), 0, false},
        {"EXCEPTION,EspdAPIWebAuthenticationException,Usuário inválido", QStringLiteral("Usuário inválido"), 0, true},
        {"999|Falha|geral", QStringLiteral("999\rFalha\rgeral"), 0, true},
        {"138", QStringLiteral("138"), 0, true},
    };
    // The storage knows the key throughout, so whether a row ends located depends only on whether
    // the manager's reply lets the query happen.
    armazenamento.Answer.body = Notas({Item(kChave, QStringLiteral("AUTORIZADA"))});
    ComChave(kChave, nullptr, [&](Janela& d) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.resposta.toStdString());
            respostaGerenciador = c.resposta;
            // Leaving the key and the earlier rows have already queried the storage, so only the
            // difference counts.
            const qsizetype antes = armazenamento.Requests().size();
            d.SBConsultaSEFAZ->Click();
            EXPECT_EQ(armazenamento.Requests().size() - antes, c.consultas);
            EXPECT_EQ(d.SincronizaTecnoSpeed, 1);
            if (c.consultas == 0) {
                EXPECT_EQ(d.LblResultadoSefaz->Caption(), c.rotulo);
                // The previous situation is not kept: the click discards an N from an earlier row
                // even though the storage still holds the key.
                EXPECT_EQ(d.ErroChaveAcessoSefaz, QStringLiteral("NÃO LOCALIZADA")) << "no later query found it";
                EXPECT_EQ(d.SBResultadoSefazErro->Visible(), c.marcaErro);
            } else {
                EXPECT_EQ(d.ErroChaveAcessoSefaz, QStringLiteral("N")) << "the query after the synchronisation found it";
            }
            EXPECT_TRUE(d.TimerSefaz->Enabled());
        }
    });
}

TEST_F(Sefaz, AKeyThatIsNoAccessKeyOrMissingParametersSendNothing)
{
    // The length is right at 44, so it is the final letter that makes the key unacceptable.
    ComChave(QStringLiteral("3526121122233300018155001000004101100004101A"), nullptr, [&](Janela& d) {
        EXPECT_EQ(armazenamento.Requests().size(), 0);
        EXPECT_EQ(gerenciador.Requests.size(), 0);
        EXPECT_FALSE(d.SBResultadoSefazErro->Visible()) << "a key that is not sent is not judged";
        // A key with a blank inside neither.
        Campo("CHAVE_ACESSO_NFE").AsString(QStringLiteral("3526 1211"));
        d.SBSinconizaSEFAZ->Click();
        EXPECT_EQ(armazenamento.Requests().size(), 0);

        // The host missing: the label names it, the error names the company's CNPJ.
        demo.Executa(QStringLiteral("UPDATE NORVA_NFE.PARAMETROS SET XML_HOST = NULL"));
        Campo("CHAVE_ACESSO_NFE").AsString(kChave);
        // Caught by hand rather than with EXPECT_THROW because the message is examined: the fixed
        // text must be followed by something more, the CNPJ, which the label leaves out.
        try {
            d.SBConsultaSEFAZ->Click();
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Atenção! Host não configurado para CNPJ ")));
            EXPECT_GT(e.Message().size(), QStringLiteral("Atenção! Host não configurado para CNPJ ").size());
        }
        EXPECT_EQ(d.LblResultadoSefaz->Caption(), QStringLiteral("Atenção! Host não configurado!"));
        // Several missing: the last one named stays.
        demo.Executa(QStringLiteral("UPDATE NORVA_NFE.PARAMETROS SET XML_HOST = '127.0.0.1', XML_GRUPO = NULL, EDOC_DELIMITADOR = NULL"));
        EXPECT_THROW(d.SBConsultaSEFAZ->Click(), Exception);
        EXPECT_EQ(d.LblResultadoSefaz->Caption(), QStringLiteral("Atenção! Delimitador não configurado!"));
        EXPECT_EQ(gerenciador.Requests.size(), 0);
        // The parameters are the company's with its state's: a state the table lacks gives none.
        demo.Executa(QStringLiteral("UPDATE NORVA_NFE.PARAMETROS SET XML_GRUPO = 'GRUPO1', EDOC_DELIMITADOR = '|'"));
        // The state is read before being overwritten so that it can be put back at the end. The
        // checks in between are EXPECT ones, which carry on after a failure and let the restore
        // run.
        const QString uf = demo.Valores(QStringLiteral("SELECT UF FROM NORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1")).value(0);
        demo.Executa(QStringLiteral("UPDATE NORVA_FIS.EMPRESA SET UF = 'ZZ' WHERE CODIGO_EMPRESA = 1"));
        EXPECT_THROW(d.SBConsultaSEFAZ->Click(), Exception);
        // The group and delimiter are filled in again by now, yet the delimiter is reported: with
        // no parameter row every setting counts as missing, and the last one checked keeps the
        // label.
        EXPECT_EQ(d.LblResultadoSefaz->Caption(), QStringLiteral("Atenção! Delimitador não configurado!"));
        EXPECT_EQ(gerenciador.Requests.size(), 0);
        demo.Executa(QStringLiteral("UPDATE NORVA_FIS.EMPRESA SET UF = '%1' WHERE CODIGO_EMPRESA = 1").arg(uf));
    });
}

// The manager's cookie carries its password: a host without a scheme is reached by https
// unless it is this machine, and an http host off this machine is refused naming the
// setting, with nothing sent (not even through a proxy that would carry it).
TEST_F(Sefaz, TheManagersPasswordGoesOverPlainHttpOnlyOnThisMachine)
{
    // Serves as the proxy of the window's HTTP client, so a request meant for a host off this
    // machine would be recorded here instead of leaving unnoticed.
    HttpTestServer proxy;
    ASSERT_TRUE(proxy.Listen());
    // The key ends in a letter, so leaving it sends nothing and the window opens without a query
    // or synchronisation of its own.
    ComChave(QStringLiteral("3526121122233300018155001000004101100004101A"), nullptr, [&](Janela& d) {
        const int antes = gerenciador.Requests.size();
        d.CarregaParametrosXml();
        EXPECT_EQ(d.ServerURL, QStringLiteral("http://127.0.0.1:%1").arg(gerenciador.Port()));
        Campo("CHAVE_ACESSO_NFE").AsString(kChave);
        d.IdHTTP1->ProxyServer = QStringLiteral("127.0.0.1:%1").arg(proxy.Port());
        // Three ways to miss the rule: an ordinary name, a scheme in capitals, and a name that
        // merely starts with 127. without being a loopback address.
        for (const char* host : {"http://gerenciador.example", "HTTP://10.0.0.5", "http://127.attacker.example"}) {
            SCOPED_TRACE(host);
            demo.Executa(QStringLiteral("UPDATE NORVA_NFE.PARAMETROS SET XML_HOST = '%1'").arg(QString::fromLatin1(host)));
            try {
                d.SBConsultaSEFAZ->Click();
                ADD_FAILURE() << "no error";
            } catch (const Exception& e) {
                // The user must learn the reason and which setting to correct, but the message may
                // not repeat the password.
                EXPECT_TRUE(e.Message().contains(QStringLiteral("somente por HTTPS"))) << e.Message().toStdString();
                EXPECT_TRUE(e.Message().contains(QStringLiteral("XML_HOST"))) << e.Message().toStdString();
                EXPECT_FALSE(e.Message().contains(QStringLiteral("s3gr3d0")));
            }
        }
        EXPECT_TRUE(proxy.Requests.isEmpty());
        EXPECT_EQ(gerenciador.Requests.size(), antes);
        // Without a scheme a host off this machine is https; the cookie is the shared one.
        demo.Executa(QStringLiteral("UPDATE NORVA_NFE.PARAMETROS SET XML_HOST = 'gerenciador.example'"));
        d.CarregaParametrosXml();
        EXPECT_EQ(d.ServerURL, QStringLiteral("https://gerenciador.example:%1").arg(gerenciador.Port()));
        // The expected value is built by the shared function from the same four settings, so a
        // change to the cookie's format has to be made there. The trim ignores the line end around
        // the header text.
        EXPECT_EQ(d.IdHTTP1->Request.CustomHeaders.Text().trimmed(),
                  CookieManagerEdoc(d.Q_ParametrosEDoc.FieldByName(QStringLiteral("CNPJ")).AsString(), QStringLiteral("GRUPO1"), QStringLiteral("compras"),
                                    QStringLiteral("s3gr3d0")));
    });
}

// Needs no form or database: GetIKVT only fills in the object it is given. False sets the URL,
// true sets the WSDL location with service and port, and an explicit address is used exactly as
// passed.
TEST(Kvt, TheDefaultEndpointHasTheServicesPathInEachForm)
{
    // The trailing slash is deliberate input: the paths joined to it must not end up with a double
    // slash.
    qputenv("NORVA_ARMAZENAMENTO_XML", "https://armazem.example:8443/");
    auto rio = std::make_shared<THTTPRIO>();
    GetIKVT(false, QString(), rio);
    EXPECT_EQ(rio->URL, QStringLiteral("https://armazem.example:8443/XmlDbWS.dll/soap/IKVT"));
    // Each call gets a new object, so a property left by an earlier form cannot satisfy a later
    // check.
    auto rio2 = std::make_shared<THTTPRIO>();
    GetIKVT(true, QString(), rio2);
    EXPECT_EQ(rio2->WSDLLocation, QStringLiteral("https://armazem.example:8443/XmlDbWS.dll/wsdl/IKVT"));
    EXPECT_EQ(rio2->Service, QStringLiteral("IKVTservice"));
    EXPECT_EQ(rio2->Port, QStringLiteral("IKVTPort"));
    auto rio3 = std::make_shared<THTTPRIO>();
    // The variable is still set at this point, which shows that a given address takes precedence
    // over it and gets no service path appended.
    GetIKVT(false, QStringLiteral("http://outro:1/x"), rio3);
    EXPECT_EQ(rio3->URL, QStringLiteral("http://outro:1/x"));
    qunsetenv("NORVA_ARMAZENAMENTO_XML");
}
