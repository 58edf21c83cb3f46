// The taxpayer registration query: manager path, the one-day cache, the readings.
#include "edoc/common/U_SEFAZ.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/edoc/testing/EdocFake.h"
#include "services/cep/U_CEP.h"
#include "support/SalvaTela.h"
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>
#include "platform/ui/testing/GTest.h"
#include "support/ScriptedDatabase.h"
#include "tests/support/HttpTestServer.h"
#include <gtest/gtest.h>

namespace {

// The forms in these tests are local variables destroyed at the end of their scope, so they are
// created without an owner.
TComponent* const kSemDonoSefaz = nullptr;
const QString kCnpjSefaz = QStringLiteral("11222333000181");

// The registrations follow the status inside infCons, so blocos may hold none, one or several
// blocks; an empty string gives a reply with a status and no registration.
QString CadastroSefaz(const char* cStat, const QString& blocos)
{
    return QStringLiteral("<retConsCad><infCons><cStat>") + QString::fromLatin1(cStat)
           + QStringLiteral("</cStat><xMotivo>Consulta cadastro com uma ocorrencia</xMotivo>") + blocos
           + QStringLiteral("</infCons></retConsCad>");
}

// Values go into the XML unescaped, so a caller has to pass an ampersand already written as an
// entity. The city code is the same in all blocks; only its name can be varied.
QString BlocoSefaz(const char* ie, const char* cSit, const char* nome, const char* xMun = "Campo Grande")
{
    return QStringLiteral("<infCad><IE>%1</IE><CNPJ>11222333000181</CNPJ><UF>MS</UF><cSit>%2</cSit><xNome>%3</xNome>"
                          "<ender><xLgr>Rua A</xLgr><nro>10</nro><xBairro>Centro</xBairro><cMun>5002704</cMun>"
                          "<xMun>%4</xMun><CEP>79002000</CEP></ender></infCad>")
        .arg(QString::fromLatin1(ie), QString::fromLatin1(cSit), QString::fromLatin1(nome), QString::fromLatin1(xMun));
}

// The fixture closes a loop around the form: the parameter row points it at the local server, the
// server answers with resposta_, and the scripted INSERT puts the reply into cache_, where the
// next SELECT finds it. A test sets resposta_ before it queries, and clears cache_ when it needs a
// new request.
class EdocSefazTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The server has to be listening before the parameter row below is built, because that row
        // contains its port.
        ASSERT_TRUE(server_.Listen());
        server_.Handler = [this](const HttpTestRequest& r) {
            HttpTestResponse resp;
            // The address holds two numbers: cnpj is the company that asks and CNPJConsCad the
            // taxpayer asked about. UF is fixed to MS, so a query for another state ends in the
            // 404 below.
            const QByteArray alvo = "/ManagerAPIWeb/nfe/conscad?grupo=MATRIZ&cnpj=99888777000166&CNPJConsCad=" + kCnpjSefaz.toLatin1() + "&UF=MS";
            if (r.method != "GET" || r.target != alvo || r.Header("grupo") != "MATRIZ" || r.Header("cnpj") != "99888777000166"
                || !r.Header("authorization").startsWith("Basic ")) {
                resp.status = 404;
                return resp;
            }
            // The member is read when a request arrives, so a test can change the reply between
            // two queries of one form.
            resp.body = resposta_.toUtf8();
            return resp;
        };
        // MENSAGEIRO "M" sends the query through the manager, while "N" in a later test selects
        // the component. The company's own UF is SP and the state asked is MS, so a mix-up of the
        // two shows.
        db_->OnContaining("FROM NORVA_FIS.EMPRESA E, NORVA_NFE.PARAMETROS P")
            .Returns({"CGC", "UF", Col("CODIGO_EMPRESA", ftFloat), "EDOC_HOST", "EDOC_PORTA", "EDOC_GRUPO", "EDOC_USUARIO",
                      "EDOC_SENHA", "MENSAGEIRO", "CAMINHO_CERTIFICADO", "SENHA_CERTIFICADO"},
                     {{"99888777000166", "SP", 1.0, "127.0.0.1", QString::number(server_.Port()), "MATRIZ", "edoc", "s3nha",
                       "M", "", ""}});
        db_->OnContaining("FROM NORVA.CACHE_CADASTRO WHERE CNPJ").Do([this](const ExecutedStatement&) {
            ScriptRows linhas;
            // An empty cache_ returns no row at all, which the form sees as a miss, rather than a
            // row with an empty text.
            if (!cache_.isEmpty()) linhas.push_back({cache_});
            return ScriptAnswer::MakeRows({Col("XML", ftString, 4000)}, linhas);
        });
        db_->OnContaining("INSERT INTO NORVA.CACHE_CADASTRO").Do([this](const ExecutedStatement& st) {
            // The stored text is what the SELECT above returns from now on; the counter lets a
            // test tell a new row from a reused one.
            cache_ = st.Param("XML").ToString();
            ++gravacoes_;
            return ScriptAnswer::MakeAffected(1);
        });
        db_->OnContaining("FROM NORVA_FIN.CIDADE").Do([](const ExecutedStatement& st) {
            EXPECT_EQ(st.Param("UF"), Variant("MS"));  // bound, never pasted
            return ScriptAnswer::MakeRows({Col("DESCRICAO", ftString, 60)}, {{"CAMPO GRANDE"}});
        });
        // This is the customer's registration number that the tests with several blocks match
        // against; 283000002 is the second block there.
        db_->OnContaining("FROM NORVA_FIN.CLIENTE").Returns({Col("IE", ftString, 20)}, {{"283000002"}});
    }
    // The postal-code look-up finds the city and the postal code already in the local tables.
    // A fresh query of the registry: the city and postal code known, the postal-code
    // service failing or not, this reply, nothing cached.
    template <class Cep>
    void NovaConsulta(Cep& cep, bool falhaCep, const QString& resposta)
    {
        // The service is a template parameter because its class is defined further down, after
        // this fixture.
        ConheceCidadeECep();
        cep.falha = falhaCep;
        resposta_ = resposta;
        // Without this, a reply stored by the previous case of a loop would answer the next one,
        // and the new resposta_ would never be requested.
        cache_.clear();
    }
    void ConheceCidadeECep()
    {
        db_->OnContaining("from norva_fin.cidade where").Returns({Col("ID_CIDADE", ftFloat)}, {{1.0}});
        db_->OnContaining("from norva_fin.cep where").Returns({Col("CEP", ftString, 9)}, {{"79002-000"}});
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
    // The name is written with an entity here and must reach the form as a plain ampersand.
    resposta_ = CadastroSefaz("111", BlocoSefaz("283000001", "1", "Frigorifico A &amp; Filhos"));
    TF_SEFAZ f(kSemDonoSefaz);
    // Result 0 stands for an enabled registration (cSit 1); the tests that pass cSit 2 get 1.
    EXPECT_EQ(f.ConsultaCNPJ(1, kCnpjSefaz, QStringLiteral("MS")), 0);
    EXPECT_EQ(f.XMLCadastro.Nome, "Frigorifico A & Filhos");
    // The reply carries 79002000; the hyphen is added on reading.
    EXPECT_EQ(f.XMLCadastro.CEP, "79002-000");
    EXPECT_EQ(f.XMLCadastro.Cidade, "Campo Grande");
    EXPECT_EQ(f.XMLCadastro.XML, resposta_);
    EXPECT_EQ(f.LProgresso->Caption(), "Retorno: 111 - Consulta cadastro com uma ocorrencia");
    EXPECT_EQ(gravacoes_, 1);
    EXPECT_EQ(server_.Requests.size(), 1);
    // Within the day: the cached reply, no request, no new row.
    resposta_.clear();
    // The server would now answer with an empty body, so a result of 0 can only come from the
    // stored reply.
    EXPECT_EQ(f.ConsultaCNPJ(1, kCnpjSefaz, QStringLiteral("MS")), 0);
    EXPECT_EQ(server_.Requests.size(), 1);
    EXPECT_EQ(gravacoes_, 1);
}

TEST_F(EdocSefazTest, RepliesThatAreNeitherReusedNorCached)
{
    cache_ = QStringLiteral("<retConsCad><xMotivo>sem codigo</xMotivo></retConsCad>");  // no cStat: not reused
    // The padding follows the closing root tag, where XML allows blanks, so the reply still parses
    // and is used although it is too long for the column.
    resposta_ = CadastroSefaz("111", BlocoSefaz("1", "1", "X") + QString(4000, QLatin1Char(' ')));
    TF_SEFAZ f(kSemDonoSefaz);
    EXPECT_EQ(f.ConsultaCNPJ(1, kCnpjSefaz, QStringLiteral("MS")), 0);  // used
    EXPECT_EQ(server_.Requests.size(), 1);
    EXPECT_EQ(gravacoes_, 0);  // longer than 4000: not cached
}

TEST_F(EdocSefazTest, TheCityComesFromItsCodeWhenTheNameIsADash)
{
    // The block keeps its city code 5002704 while the name is a dash, so the name has to come from
    // the scripted city table, recognisable by its capitals.
    resposta_ = CadastroSefaz("111", BlocoSefaz("283000001", "2", "B", "-"));
    TF_SEFAZ f(kSemDonoSefaz);
    EXPECT_EQ(f.ConsultaCNPJ(1, kCnpjSefaz, QStringLiteral("MS")), 1);
    EXPECT_EQ(f.XMLCadastro.Cidade, "CAMPO GRANDE");
}

TEST_F(EdocSefazTest, SeveralRegistrationsStopAtTheCustomersNumber)
{
    // The walk passes 283000009 and stops at 283000002. The third block is the only enabled one,
    // so running on to the end would give result 0 and "Terceiro" instead of 1 and "Segundo".
    resposta_ = CadastroSefaz("112", BlocoSefaz("283000009", "2", "Primeiro") + BlocoSefaz("283000002", "2", "Segundo")
                                         + BlocoSefaz("283000003", "1", "Terceiro"));
    TF_SEFAZ f(kSemDonoSefaz);
    EXPECT_EQ(f.ConsultaCNPJ(1, kCnpjSefaz, QStringLiteral("MS")), 1);
    EXPECT_EQ(f.XMLCadastro.Nome, "Segundo");
    EXPECT_EQ(f.L_nome->Caption(), "Segundo");
}

// A customer without a state registration matches a block without one: the walk stops there.
TEST_F(EdocSefazTest, SeveralRegistrationsStopAtABlockWithoutNumberForACustomerWithout)
{
    // The empty number has to take precedence over the row from SetUp: no block below carries
    // 283000002, so that row could not stop the walk at the second one.
    db_->OnContaining("FROM NORVA_FIN.CLIENTE").Returns({Col("IE", ftString, 20)}, {{""}});
    resposta_ = CadastroSefaz("112", BlocoSefaz("283000009", "2", "Primeiro") + BlocoSefaz("", "2", "Sem numero")
                                         + BlocoSefaz("283000003", "2", "Terceiro"));
    TF_SEFAZ f(kSemDonoSefaz);
    // All three blocks are not enabled, so the result is 1 wherever the walk stops; only the name
    // checked next shows the place.
    EXPECT_EQ(f.ConsultaCNPJ(1, kCnpjSefaz, QStringLiteral("MS")), 1);
    EXPECT_EQ(f.XMLCadastro.Nome, "Sem numero");
}

TEST_F(EdocSefazTest, UnusableRepliesGiveMinusOneFailuresNineAndNeverRaise)
{
    struct Caso {
        QString resposta;
        int resultado;
        const char* motivo;  // nullptr: not checked
    };
    // A status that gives no usable registration is -1, while 9 means no answer from the state was
    // obtained. In the manager's failure text the reason is the third field between bars, without
    // the closing semicolon.
    const Caso casos[] = {
        {CadastroSefaz("112", QString()), -1, nullptr},  // several, but no block at all
        {CadastroSefaz("259", QString()), -1, nullptr},
        // The manager's own failure is no reply of the state: not consulted.
        {QStringLiteral("EXCEPTION|EspdManNFeException|CNPJ invalido;"), 9, "CNPJ invalido"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.resposta.toStdString());
        resposta_ = c.resposta;
        cache_.clear();
        TF_SEFAZ f(kSemDonoSefaz);
        EXPECT_EQ(f.ConsultaCNPJ(1, kCnpjSefaz, QStringLiteral("MS")), c.resultado);
        if (c.motivo) EXPECT_EQ(f.XMLCadastro.MotivoRetorno, c.motivo);
    }
    // An unknown request (the fake answers 404): no reply, the client's error is the reason.
    TF_SEFAZ f(kSemDonoSefaz);
    // SP is the only difference from the address the handler accepts.
    EXPECT_EQ(f.ConsultaCNPJ(1, kCnpjSefaz, QStringLiteral("SP")), 9);
    EXPECT_FALSE(f.XMLCadastro.MotivoRetorno.isEmpty());
}

TEST_F(EdocSefazTest, WithoutParametersNothingIsAsked)
{
    // All the rules of SetUp go, and the parameter query then returns no row. The form has to stop
    // there with its own reason, before any request.
    db_->ClearRules();
    db_->OnContaining("FROM NORVA_FIS.EMPRESA E, NORVA_NFE.PARAMETROS P").ReturnsNothing({"CGC"});
    TF_SEFAZ f(kSemDonoSefaz);
    EXPECT_EQ(f.ConsultaCNPJ(1, kCnpjSefaz, QStringLiteral("MS")), 9);
    EXPECT_EQ(f.XMLCadastro.MotivoRetorno, "Parametros NFE não configurado para a empresa");
    EXPECT_TRUE(server_.Requests.isEmpty());
}

// ---------------------------------------------------------------- interactive use

namespace {

// The postal-code service of the interactive tests: the addresses it knows, or a failure.
class ServicoCepSefazTeste : public IServicoCep {
public:
    // The previous service is kept and put back by the destructor, so instances must end in
    // reverse order of creation. The tests declare the service before the form, which keeps it
    // installed for the form's whole life.
    ServicoCepSefazTeste() { anterior_ = IServicoCep::Install(this); }
    ~ServicoCepSefazTeste() override { IServicoCep::Install(anterior_); }
    QList<TDadosCEP> ConsultaCep(const QString& oitoDigitos) override
    {
        // The request is recorded before the failure is raised, so failed look-ups count as well.
        pedidos << oitoDigitos;
        // A raised exception and an empty list are different outcomes for the form: the first ends
        // as result 9, the second as 3, a postal code that does not exist.
        if (falha) throw Exception(QStringLiteral("sem rede"));
        if (oitoDigitos != QStringLiteral("79002000")) return {};
        // No house number is filled in, which is why confirming this address later leaves Numero
        // empty.
        TDadosCEP d;
        d.CodigoMunicipio = QStringLiteral("5002704");
        d.CEP = oitoDigitos;
        d.Endereco = QStringLiteral("Avenida Afonso Pena");
        d.UF = QStringLiteral("MS");
        d.Municipio = QStringLiteral("CAMPO GRANDE");
        d.Bairro = QStringLiteral("Centro");
        return {d};
    }
    QStringList pedidos;
    bool falha = false;

private:
    IServicoCep* anterior_ = nullptr;
};

QString BlocoComCepSefaz(const char* cSit, const char* cep)
{
    QString b = BlocoSefaz("283000001", cSit, "Frigorifico A");
    // The replacement needs the exact fragment BlocoSefaz writes. If that default postal code
    // changes, nothing matches here and the cases keep it instead of the one passed in.
    return b.replace(QStringLiteral("<CEP>79002000</CEP>"), QStringLiteral("<CEP>%1</CEP>").arg(QString::fromLatin1(cep)));
}

} // namespace

// "Prosseguir": the registration, then its postal code; what the form offers next.
TEST_F(EdocSefazTest, ProsseguirChecksThePostalCodeAndOffersTheAddresses)
{
    struct Caso {
        const char* nome;
        QString resposta;
        bool falhaCep;
        int resultado;
        bool painel;           // the address choice is shown
        const char* progresso;
        const char* endereco2; // caption of the postal code's address
        bool endereco2Ativo;
        int pedidosCep;
    };
    // After the registration is read, the postal-code step decides the result: a code that is
    // found gives 0 even for cSit 2, and an unknown one gives 3. With an empty code no look-up is
    // made, so the registration's own 1 remains and the caption stays at the validating message.
    const Caso casos[] = {
        {"enabled, postal code found", CadastroSefaz("111", BlocoComCepSefaz("1", "79002000")), false, 0, true,
         "Escolha o endereço e clique em \"Confirmar\".", "Avenida Afonso Pena Centro CAMPO GRANDE-MS", true, 1},
        {"not enabled, postal code found", CadastroSefaz("111", BlocoComCepSefaz("2", "79002000")), false, 0, true,
         "Escolha o endereço e clique em \"Confirmar\".", "Avenida Afonso Pena Centro CAMPO GRANDE-MS", true, 1},
        {"postal code unknown", CadastroSefaz("111", BlocoComCepSefaz("1", "79999999")), false, 3, true,
         "CEP não encontrado!", "CEP não encontrado!", false, 1},
        {"no postal code", CadastroSefaz("111", BlocoComCepSefaz("2", "")), false, 1, true, "Validando CEP...", "", false, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DialogScript dialogs;
        ServicoCepSefazTeste cep;
        NovaConsulta(cep, c.falhaCep, c.resposta);
        TF_SEFAZ f(kSemDonoSefaz);
        // ConsultaNovoCNPJ is bypassed here, so the document is set and FormShow is called by hand
        // before the button is pressed.
        f._Documento = kCnpjSefaz;
        f.cmbUF->ItemIndex(f.cmbUF->Items().IndexOf(QStringLiteral("MS")));
        f.FormShow(&f);
        // The form opens shortened by the height of the hidden address panel and returns to
        // v_Height once the query has run.
        EXPECT_EQ(f.Height(), f.v_Height - f.Panel1->Height());
        f.cxButton1->Click();
        EXPECT_EQ(f._Resultado, c.resultado);
        EXPECT_EQ(f.Panel1->Visible(), c.painel);
        EXPECT_EQ(f.b_confirmar->Enabled(), c.painel);
        EXPECT_EQ(f.Height(), f.v_Height);
        EXPECT_EQ(f.LProgresso->Caption(), QString::fromUtf8(c.progresso));
        EXPECT_EQ(f.R_endereco2->Caption(), QString::fromUtf8(c.endereco2));
        EXPECT_EQ(f.R_endereco2->Enabled(), c.endereco2Ativo);
        // The registration's own address is preselected, even when the postal code offers a second
        // one.
        EXPECT_TRUE(f.R_endereco1->Checked());
        // The query must not close the dialog; that is left to the confirm button.
        EXPECT_EQ(f.ModalResult(), mrNone);
        EXPECT_EQ(cep.pedidos.size(), c.pedidosCep);
        // The expected code is derived from the reply of the case. The check is skipped when no
        // look-up was made, because first() needs a list that is not empty.
        if (c.pedidosCep) EXPECT_EQ(cep.pedidos.first(), QString::fromLatin1(c.resposta.contains(QStringLiteral("79999999")) ? "79999999" : "79002000"));
    }
}

// Nothing usable or the postal-code service down: another query (the form stays, the UF
// list takes the focus) or give up (the dialog closes cancelled).
TEST_F(EdocSefazTest, AFailedQueryAsksWhetherToTryAgain)
{
    struct Caso {
        const char* nome;
        QString resposta;
        bool falhaCep;
        int resultado;
        int resposta_dialogo;
        TModalResult modal;
        const char* progresso;
    };
    // The first two cases share a reply and differ only in the user's answer: yes leaves the modal
    // result at mrNone, no sets mrCancel. In the third the registration itself is good, but the
    // failed postal-code look-up turns the result into 9.
    const Caso casos[] = {
        {"unusable reply, try again", CadastroSefaz("259", QString()), false, -1, mrYes, mrNone, nullptr},
        {"unusable reply, give up", CadastroSefaz("259", QString()), false, -1, mrNo, mrCancel, nullptr},
        {"postal-code service down", CadastroSefaz("111", BlocoComCepSefaz("1", "79002000")), true, 9, mrNo, mrCancel,
         "Problema de comunicação com WebService CEP. Verifique sua conexão com a Internet e tente consultar novamente."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DialogScript dialogs;
        ModalScript modal;
        // The answer is queued before the dialog runs, because the question comes up inside the
        // button click.
        dialogs.Expect(QStringLiteral("Deseja efetuar nova consulta?"), c.resposta_dialogo);
        ServicoCepSefazTeste cep;
        NovaConsulta(cep, c.falhaCep, c.resposta);
        TF_SEFAZ f(kSemDonoSefaz);
        // The callback plays the user while the form is shown modally, so the checks in it see the
        // form before ConsultaNovoCNPJ returns.
        modal.On(QStringLiteral("TF_SEFAZ"), [&](TForm&) {
            f.cmbUF->ItemIndex(f.cmbUF->Items().IndexOf(QStringLiteral("MS")));
            f.cxButton1->Click();
            EXPECT_EQ(f._Resultado, c.resultado);
            EXPECT_FALSE(f.Panel1->Visible());
            EXPECT_FALSE(f.b_confirmar->Enabled());
            EXPECT_EQ(f.ModalResult(), c.modal);
            if (c.modal == mrNone) EXPECT_EQ(f.ActiveControl(), f.cmbUF);
            if (c.progresso) EXPECT_EQ(f.LProgresso->Caption(), QString::fromUtf8(c.progresso));
            // Returning mrNone leaves the result the form has already set; mrCancel is needed only
            // where the form is still open.
            return f.ModalResult() == mrNone ? mrCancel : mrNone;  // after "try again" the user closes
        });
        // The return value is the outcome of the query, not the way the dialog was closed.
        EXPECT_EQ(f.ConsultaNovoCNPJ(1, kCnpjSefaz), c.resultado);
    }
}

// The whole dialog: the UF is picked from the list (typed keys are dropped), the postal
// code's address is chosen and confirmed.
TEST_F(EdocSefazTest, ConsultaNovoCNPJTakesTheChosenAddress)
{
    struct Caso {
        bool enderecoCep;
        const char* endereco;
        const char* numero;
        const char* bairro;
        const char* cidade;
    };
    // The city's spelling tells the sources apart, capitals from the postal-code service and mixed
    // case from the registration. The missing number in the first case shows that the chosen
    // address replaces the old one whole, instead of leaving "10" behind.
    const Caso casos[] = {
        {true, "Avenida Afonso Pena", "", "Centro", "CAMPO GRANDE"},
        {false, "Rua A", "10", "Centro", "Campo Grande"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.enderecoCep ? "postal code's address" : "registration's address");
        DialogScript dialogs;
        ModalScript modal;
        ServicoCepSefazTeste cep;
        ConheceCidadeECep();
        resposta_ = CadastroSefaz("111", BlocoComCepSefaz("1", "79002000"));
        cache_.clear();
        TF_SEFAZ f(kSemDonoSefaz);
        modal.On(QStringLiteral("TF_SEFAZ"), [&](TForm&) {
            EXPECT_EQ(f.LTipoDocumento->Caption(), "CNPJ");
            EXPECT_EQ(f.edDocumento->Text(), kCnpjSefaz);
            EXPECT_FALSE(f.Panel1->Visible());
            f.cmbUF->ItemIndex(f.cmbUF->Items().IndexOf(QStringLiteral("MS")));
            // The handler receives the key by reference and drops it by setting it to null, so
            // typing cannot move the list away from the chosen MS.
            QChar tecla(QLatin1Char('S'));
            f.cmbUF->OnKeyPress(f.cmbUF, tecla);
            EXPECT_TRUE(tecla.isNull());
            EXPECT_EQ(f.cmbUF->Text(), "MS");
            f.cxButton1->Click();
            // The second address has to be picked explicitly; the other case confirms the
            // preselected one untouched.
            if (c.enderecoCep) f.R_endereco2->Checked(true);
            if (c.enderecoCep) {
                // The picture is taken before confirming, while the address panel is on show.
                const QImage img = f.Widget()->grab().toImage();
                EXPECT_TRUE(SalvaTela(img, QStringLiteral("sefaz_consulta_cadastro.png")));
            }
            f.b_confirmar->Click();
            return mrNone;
        });
        // The scripted parameter row answers for whatever company is asked, so 7 can be used here
        // to prove that the code passed in reaches _CodigoEmpresa.
        EXPECT_EQ(f.ConsultaNovoCNPJ(7, kCnpjSefaz), 0);
        EXPECT_EQ(f.ModalResult(), mrOk);
        EXPECT_EQ(f._CodigoEmpresa, 7);
        EXPECT_EQ(f.XMLCadastro.Endereco, QString::fromUtf8(c.endereco));
        EXPECT_EQ(f.XMLCadastro.Numero, QString::fromUtf8(c.numero));
        EXPECT_EQ(f.XMLCadastro.Bairro, QString::fromUtf8(c.bairro));
        EXPECT_EQ(f.XMLCadastro.Cidade, QString::fromUtf8(c.cidade));
        EXPECT_EQ(f.XMLCadastro.UF, "MS");
    }
}

// A company without the manager ("N") asks the NF-e component: configured from
// "nfeConfig.ini" and the company (its own UF, not the one asked) only when the file is
// beside the program; the component's reply is read and kept like the manager's.
// The manager's user and password go as Basic: an http host off this machine is refused
// with nothing sent and nothing cached, the reason in the reply's text.
TEST_F(EdocSefazTest, TheManagersBasicLoginGoesOverPlainHttpOnlyOnThisMachine)
{
    // The hosts cover a plain name, a scheme in capitals with a private address, and a name that
    // merely begins with 127. The last must not count as this machine, so comparing the first
    // characters of the host is not enough.
    for (const char* host : {"http://gerenciador.example", "HTTP://10.0.0.5", "http://127.attacker.example"}) {
        SCOPED_TRACE(host);
        db_->OnContaining("FROM NORVA_FIS.EMPRESA E, NORVA_NFE.PARAMETROS P")
            .Returns({"CGC", "UF", Col("CODIGO_EMPRESA", ftFloat), "EDOC_HOST", "EDOC_PORTA", "EDOC_GRUPO", "EDOC_USUARIO",
                      "EDOC_SENHA", "MENSAGEIRO", "CAMINHO_CERTIFICADO", "SENHA_CERTIFICADO"},
                     {{"99888777000166", "SP", 1.0, QString::fromLatin1(host), QString::number(server_.Port()), "MATRIZ", "edoc", "s3nha",
                       "M", "", ""}});
        // This reply would give result 0 if a request got through, so any other result shows that
        // the query stopped earlier.
        resposta_ = CadastroSefaz("111", BlocoSefaz("283000001", "1", "Frigorifico A"));
        TF_SEFAZ f(kSemDonoSefaz);
        EXPECT_NE(f.ConsultaCNPJ(1, kCnpjSefaz, QStringLiteral("MS")), 0);
        TXMLCadastro c;
        // The inner method is called directly as well, to read the reason from a fresh record.
        f.ConsultaCadastroContribuinte(kCnpjSefaz, QStringLiteral("MS"), c);
        EXPECT_TRUE(c.MotivoRetorno.contains(QStringLiteral("somente por HTTPS"))) << c.MotivoRetorno.toStdString();
        // The reason can be shown to the user, so it must not contain the password from the
        // parameter row.
        EXPECT_FALSE(c.MotivoRetorno.contains(QStringLiteral("s3nha")));
    }
    // Checked after the loop, so one request for any of the three hosts would fail the test.
    EXPECT_TRUE(server_.Requests.isEmpty());
    EXPECT_EQ(gravacoes_, 0);
}

TEST_F(EdocSefazTest, WithoutTheManagerTheComponentAnswers)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    // The form looks for the ini file beside the program, so the program's name is pointed into an
    // empty temporary folder. The name is shared by the whole process and is put back at the end.
    const QString exeAnterior = Application->ExeName();
    Application->ExeName(pasta.filePath(QStringLiteral("norva_host")));
    db_->ClearRules();  // the company works without the manager
    // The manager's fields are empty and MENSAGEIRO is "N". The certificate path and password are
    // given so that the checks below can tell which of them appears in the component's
    // configuration.
    db_->OnContaining("FROM NORVA_FIS.EMPRESA E, NORVA_NFE.PARAMETROS P")
        .Returns({"CGC", "UF", Col("CODIGO_EMPRESA", ftFloat), "EDOC_HOST", "EDOC_PORTA", "EDOC_GRUPO", "EDOC_USUARIO",
                  "EDOC_SENHA", "MENSAGEIRO", "CAMINHO_CERTIFICADO", "SENHA_CERTIFICADO"},
                 {{"99888777000166", "SP", 1.0, "", "", "", "", "", "N", "/cert/a1.pfx", "s3cr3t"}});
    // The cache always misses, so both passes have to ask the component and store its reply, which
    // makes two rows in the end.
    db_->OnContaining("FROM NORVA.CACHE_CADASTRO WHERE CNPJ").ReturnsNothing({Col("XML", ftString, 4000)});
    db_->OnContaining("INSERT INTO NORVA.CACHE_CADASTRO").Do([this](const ExecutedStatement&) {
        ++gravacoes_;
        return ScriptAnswer::MakeAffected(1);
    });
    // The pass without the file must come first, because the file stays in the folder once
    // written.
    for (bool comIni : {false, true}) {
        SCOPED_TRACE(comIni ? "with nfeConfig.ini" : "without nfeConfig.ini");
        if (comIni) {
            // The file object ends with this block, which closes it and flushes the text before
            // the form looks for it.
            QFile ini(pasta.filePath(QStringLiteral("nfeConfig.ini")));
            ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
            ini.write("[NFe]\nAmbiente=0\n");
        }
        // A fresh fake for each pass keeps the last recorded call from being one of the previous
        // pass.
        ScopedEdocFake sefaz;
        sefaz.Responde(QStringLiteral("ConsultarCadastro"), CadastroSefaz("111", BlocoSefaz("283000001", "1", "Componente")));
        TF_SEFAZ f(kSemDonoSefaz);
        EXPECT_EQ(f.ConsultaCNPJ(1, kCnpjSefaz, QStringLiteral("MS")), 0) << f.XMLCadastro.MotivoRetorno.toStdString();
        EXPECT_EQ(f.XMLCadastro.Nome, "Componente");
        const TChamadaEdoc* c = sefaz.Ultima(QStringLiteral("ConsultarCadastro"));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Argumento(QStringLiteral("aDocumento")), kCnpjSefaz);
        EXPECT_EQ(c->Argumento(QStringLiteral("aTipoDocumento")), "CNPJ");
        EXPECT_EQ(c->Argumento(QStringLiteral("aUF")), "MS");
        // Comparing with comIni checks both directions: the company's number and its UF, SP, are
        // present with the file and absent without it.
        EXPECT_EQ(c->Configuracao.contains(QStringLiteral("CNPJ=99888777000166;UF=SP;")), comIni) << c->Configuracao.toStdString();
        EXPECT_EQ(c->Configuracao.contains(QStringLiteral("CaminhoCertificado=/cert/a1.pfx")), comIni);
        // The certificate's password must not appear in the recorded configuration in either pass.
        EXPECT_FALSE(c->Configuracao.contains(QStringLiteral("s3cr3t")));
    }
    EXPECT_TRUE(server_.Requests.isEmpty());
    EXPECT_EQ(gravacoes_, 2);
    Application->ExeName(exeAnterior);
}

// The postal-code form belongs to the application: made with the query's form and freed with
// it, or forgotten when the application frees it first.
TEST_F(EdocSefazTest, ThePostalCodeFormLivesWithTheQueryForm)
{
    // The count is compared with its value before the form exists, so components already held by
    // the application do not matter.
    const int antes = Application->ComponentCount();
    {
        TF_SEFAZ f(kSemDonoSefaz);
        ASSERT_NE(f._F_CEP.get(), nullptr);
        // The query form is a local without an owner while this one belongs to the application, so
        // it goes away in time only if the query form's destructor frees it.
        EXPECT_TRUE(Application->Owns(f._F_CEP.get()));
    }
    EXPECT_EQ(Application->ComponentCount(), antes);
    {
        TF_SEFAZ f(kSemDonoSefaz);
        // Freeing it from outside must clear the stored pointer; otherwise the query form's
        // destructor would free the same object a second time.
        f._F_CEP->Free();  // as the application does at its end
        EXPECT_EQ(f._F_CEP.get(), nullptr);
    }
    EXPECT_EQ(Application->ComponentCount(), antes);
}
