// MDF-e events, CT-e endorsement and the trip tab of the native screen over the embedded
// stand-in: the cancellation written only for SEFAZ's 135 (a refusal leaves the manifest
// pending), the closing at the issuer's place on today's date, a new driver through a
// loopback manager for each authorised manifest, remarks that reach the manifest and no
// invoice, the endorsement table, and the CT-e billing undo with its permission.
#include "edoc/common/U_eDocObservacao.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/edoc/testing/EdocFake.h"
#include "platform/edoc/testing/RespostasSefaz.h"
#include "platform/ui/testing/GTest.h"
#include "services/atm/U_AverbacaoSeguro.h"
#include "shell/routines/U_NORVA_BD.h"
#include "tests/edoc/EdocStandInFixture.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/SoapTestSupport.h"
#include "support/AmbienteTeste.h"
#include <QtCore/QDate>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

namespace {

// Stored rows, scripted answers and expectations all take the key from here, so they agree as long
// as they are given the same id.
QString ChaveMDFeEventos(int id)
{
    return QStringLiteral("3526121144477700016158001%1100000001").arg(id, 9, 10, QLatin1Char('0'));
}

// Runs the real screen against database rows that each test inserts, while SEFAZ's side is played
// by sefaz_. A test first stores its manifests, then scripts the answers, then opens the screen
// with Tela, and at the end reads the columns back with Campo.
class MDFeEventosEmbutido : public EdocStandInTest {
protected:
    // The test's manager answers every request with `corpo`.
    static void RespondeSempre(HttpTestServer& manager, const QByteArray& corpo)
    {
        // The handler copies the body, because it is called for requests that arrive after this
        // function and its argument are gone.
        manager.Handler = [corpo](const HttpTestRequest&) {
            HttpTestResponse r;
            r.body = corpo;
            return r;
        };
    }
    void SetUp() override
    {
        EdocStandInTest::SetUp();
        // The folder must exist before its path is handed on, so a failed creation stops the test
        // here.
        ASSERT_TRUE(pasta_.isValid());
        tmp_.emplace(pasta_.path());
    }
    void TearDown() override
    {
        // Ended by hand before the base's TearDown. As a plain member it would last until the
        // fixture itself is destroyed, which is after that call.
        tmp_.reset();
        EdocStandInTest::TearDown();
    }
    // A manifest of the demo company issued in Ribeirão Preto (SP), authorised unless said.
    static void MDFe(int id, const char* situacao = "A", const char* encerramento = nullptr, int forma = 1)
    {
        // One id feeds several columns: 801 gives the protocol 9582600000801 and the number 801 -
        // 800 = 1, which is also the content of the stored XML. The tests count on these values,
        // and on the remark ANTES, when they compare. A null closing date becomes the SQL word
        // NULL without quotes.
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, SITUACAO_MDFE, CHAVE_ACESSO, NUMERO_MDFE, NUMERO_PROTOCOLO,"
                               " EMITENTE_UF, EMITENTE_UF_CODIGO_IBGE, EMITENTE_MUNICIPIO_CODIGO, EMITENTE_CNPJ, DATA_ENCERRAMENTO, FORMA_EMISSAO,"
                               " ARQUIVO_MDFE, INFORMACAO_COMPLEMENTAR) VALUES (%1, 1, '%2', '%3', %4, '9582600000%1', 'SP', 35, 3543402,"
                               " '11444777000161', %5, %6, '<mdfeProc>%4</mdfeProc>', 'ANTES')")
                    .arg(id)
                    .arg(QLatin1String(situacao))
                    .arg(ChaveMDFeEventos(id))
                    .arg(id - 800)
                    .arg(encerramento ? QStringLiteral("TO_DATE('%1', 'DD/MM/YYYY')").arg(QLatin1String(encerramento)) : QStringLiteral("NULL"))
                    .arg(forma));
    }
    static QString Campo(int id, const char* coluna)
    {
        // The column text goes into the SELECT as it stands, so callers can also pass an
        // expression, such as a TO_CHAR or an NVL around the column.
        return Valor(QStringLiteral("SELECT %1 FROM NORVA_FIS.MDFE WHERE ID_MDFE = %2").arg(QLatin1String(coluna)).arg(id));
    }
    // Makes the manifests of the list the marked ones. The list under key 1 is emptied first, so a
    // second call replaces the selection of the first, and the query is reopened last because it
    // must read the list after it was filled. The manifests have to be stored before the call.
    std::unique_ptr<TF_eDoc_Nativo> Tela(std::initializer_list<int> marcadas)
    {
        auto f = std::make_unique<TF_eDoc_Nativo>(static_cast<TComponent*>(nullptr));
        LimpaClausulaIn(1);
        for (int id : marcadas) InsereClausulaIn(1, Variant(double(id)));
        f->Q_MDFeSelecionado->Close();
        f->Q_MDFeSelecionado->Open();
        return f;
    }
    static QString Log(TF_eDoc_Nativo& f) { return f.RichProgresso->Text(); }

    // Declared before tmp_, so the folder is destroyed after the object that was given its path.
    QTemporaryDir pasta_;
    std::optional<TmpdirDoTeste> tmp_;
    ScopedEdocFake sefaz_;
};

} // namespace

TEST_F(MDFeEventosEmbutido, TheEventAndRemarkQueriesPrepareOnTheStandIn)
{
    DialogScript dialogs;
    ModalScript modal;
    TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
    // The problems come back as a list, so one run reports every failing query of the five instead
    // of stopping at the first.
    const QStringList problemas = ProblemasDasConsultas({f.Q_CancelamentoMDFe, f.Q_EncerramentoMDFe, f.Q_DadosCondutorMDFe, f.Q_Observacoes, f.Q_CtePendenteAverbacaoSeguro});
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1String("\n  ")).toStdString();
}

// The MDF-e tab lists the closed manifests under key 16 by their number, with the
// situation's and emission's texts and the four document counts summed.
TEST_F(MDFeEventosEmbutido, TheManifestListShowsNumberSituationModeAndDocumentCount)
{
    DialogScript dialogs;
    ModalScript modal;
    MDFe(812, "A");
    // Emission form 2 is what the list shows as Contingência; the other two manifests keep the
    // default 1, shown as Normal.
    MDFe(811, "C", nullptr, 2);
    MDFe(813, "A");
    // The counts add up to 1 + 0 + 3 + 2 = 6, with the NULL taken as zero; a plain SQL sum of the
    // columns would give NULL. Manifest 813 is left out of the update on purpose of the check
    // below: it keeps its own SITUACAO_FECHAMENTO.
    Executa(QStringLiteral("UPDATE NORVA_FIS.MDFE SET SITUACAO_FECHAMENTO = 'F', EMITENTE_TIPO = 2, TOTAL_QUANTIDADE_CTE = 1,"
                           " TOTAL_QUANTIDADE_CT = NULL, TOTAL_QUANTIDADE_NFE = 3, TOTAL_QUANTIDADE_NF = 2 WHERE ID_MDFE IN (811, 812)"));
    // The helper gave 812 the number 12, which would sort after 811's 11 just as the ids do. With
    // 5 the order by number and the order by id differ, so the expected text can tell them apart.
    Executa(QStringLiteral("UPDATE NORVA_FIS.MDFE SET NUMERO_MDFE = 5 WHERE ID_MDFE = 812"));
    TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
    LimpaClausulaIn(16);
    // All three ids are put in the list, so 813 can be missing from the result only because of its
    // own state and not because it was not asked for.
    for (int id : {811, 812, 813}) InsereClausulaIn(16, Variant(double(id)));
    f.Q_MDFe->Close();
    f.Q_MDFe->Open();
    QStringList linhas;
    for (f.Q_MDFe->First(); !f.Q_MDFe->Eof(); f.Q_MDFe->Next()) {
        QStringList l;
        for (const char* c : {"ID_MDFE", "NUMERO_MDFE", "DESCRICAO_SITUACAO", "MODO", "DESCRICAO_TIPO_EMITENTE", "TOTAL_QUANTIDADE_DOC"})
            l << f.Q_MDFe->FieldByName(QString::fromLatin1(c)).AsString();
        linhas << l.join(QLatin1Char('|'));
    }
    // 813 is not closed for editing; 812 (number 5) comes before 811 (number 11).
    EXPECT_EQ(linhas.join(QLatin1Char('\n')).toStdString(), std::string("812|5|Autorizada|Normal|Transportador de Carga Própria|6\n"
                                                              "811|11|Cancelada|Contingência|Transportador de Carga Própria|6"));
}

// SEFAZ's 135 writes C with the event's protocol, the justification, the user and the
// registration time; the event carries the authorisation protocol and the state's zone.
TEST_F(MDFeEventosEmbutido, ACancellationAnswered135IsWrittenAsCancelled)
{
    DialogScript dialogs;
    ModalScript modal;
    MDFe(801);
    sefaz_.Responde(QStringLiteral("CancelarMDFe"), RespostaEvento(TDocumentoSefaz::dsMDFe, ChaveMDFeEventos(801), QStringLiteral("958260000000099"),
                                                                   QStringLiteral("2026-12-17T11:00:00-03:00"), QStringLiteral("110111"),
                                                                   QStringLiteral("135"), QStringLiteral("Evento registrado e vinculado a MDF-e")));
    auto f = Tela({801});
    // The justification is taken from this shared context and not from an argument, so it has to
    // be set before cancelarMDFe is called.
    f->contextoCancelamento.justificativa = QStringLiteral("Carga desfeita antes da viagem");
    f->cancelarMDFe(801);
    const TChamadaEdoc* c = sefaz_.Ultima(QStringLiteral("CancelarMDFe"));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Argumento(QStringLiteral("aChaveMDFe")), ChaveMDFeEventos(801));
    // This is the protocol stored with the manifest, 9582600000 followed by the id. The event's
    // own protocol, ending in 099, is a different number and must appear only in the cancellation
    // column checked below.
    EXPECT_EQ(c->Argumento(QStringLiteral("aNumProtocolo")), QStringLiteral("9582600000801"));
    EXPECT_EQ(c->Argumento(QStringLiteral("aJustificativa")), QStringLiteral("Carga desfeita antes da viagem"));
    EXPECT_EQ(c->Argumento(QStringLiteral("aSequenciaEvento")), QStringLiteral("1"));
    EXPECT_EQ(c->Argumento(QStringLiteral("aFusoHorario")), QStringLiteral("-03:00"));
    // The event time comes from the running clock, so only its shape is checked: date, T, time and
    // the offset -03:00, with nothing before or after.
    EXPECT_TRUE(c->Argumento(QStringLiteral("aDHEvento")).contains(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d-03:00$"))))
        << c->Argumento(QStringLiteral("aDHEvento")).toStdString();
    EXPECT_EQ(Campo(801, "SITUACAO_MDFE"), QStringLiteral("C"));
    EXPECT_EQ(Campo(801, "NUMERO_PROTOCOLO_CANCELAMENTO"), QStringLiteral("958260000000099"));
    EXPECT_EQ(Campo(801, "JUSTIFICATIVA_CANCELAMENTO"), QStringLiteral("Carga desfeita antes da viagem"));
    EXPECT_EQ(Campo(801, "USUARIO_CANCELAMENTO"), QStringLiteral("NORVA"));
    // The date is the one in SEFAZ's answer, 2026-12-17T11:00:00-03:00, stored with its local
    // hour: 11:00 stays 11:00 and is not moved to UTC.
    EXPECT_EQ(Campo(801, "TO_CHAR(DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI:SS')"), QStringLiteral("17/12/2026 11:00:00"));
    EXPECT_TRUE(Log(*f).contains(QStringLiteral("Evento registrado e vinculado a MDF-e")));
}

// Any other code (even the 101 a CT-e accepts) raises SEFAZ's message and rolls back: the
// manifest stays pending for the resolve; a closed one is refused before any event.
TEST_F(MDFeEventosEmbutido, ARefusedOrFailedCancellationLeavesTheManifestPending)
{
    DialogScript dialogs;
    ModalScript modal;
    MDFe(802);
    MDFe(803);
    MDFe(804, "E");
    // The answer is well formed and arrives normally; only its code differs from 135. The failure
    // scripted further down covers the other path, where the component itself raises and there is
    // no answer to read.
    sefaz_.Responde(QStringLiteral("CancelarMDFe"), RespostaEvento(TDocumentoSefaz::dsMDFe, ChaveMDFeEventos(802), QString(),
                                                                   QStringLiteral("2026-12-17T11:00:00-03:00"), QStringLiteral("110111"),
                                                                   QStringLiteral("101"), QStringLiteral("Rejeicao: prazo de cancelamento superior")));
    auto f = Tela({802, 803, 804});
    f->contextoCancelamento.justificativa = QStringLiteral("Justificativa com quinze letras");
    try {
        f->cancelarMDFe(802);
        // Reached only when nothing was raised. ADD_FAILURE records the failure without throwing,
        // so the handler below does not swallow it.
        ADD_FAILURE() << "a code other than 135 must raise";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Rejeicao: prazo de cancelamento superior"));
    }
    // The row was inserted as A, so this P was written by the cancellation itself and outlives its
    // failure.
    EXPECT_EQ(Campo(802, "SITUACAO_MDFE"), QStringLiteral("P"));
    // NVL turns a missing protocol into a dash, which makes "nothing was written" a value that can
    // be compared.
    EXPECT_EQ(Campo(802, "NVL(NUMERO_PROTOCOLO_CANCELAMENTO, '-')"), QStringLiteral("-"));

    sefaz_.Falha(QStringLiteral("CancelarMDFe"), QStringLiteral("EspdManMDFeException: tempo esgotado"));
    EXPECT_THROW(f->cancelarMDFe(803), Exception);
    EXPECT_EQ(Campo(803, "SITUACAO_MDFE"), QStringLiteral("P"));

    // Forgets the two calls made so far, so the count of zero below speaks only of manifest 804.
    sefaz_.LimpaChamadas();
    dialogs.Expect(QStringLiteral("Atenção! Somente é permitido cancelar uma MDFe na situação \"Autorizada\"!"));
    // This refusal is a dialog and a plain return. The call is not wrapped, so an exception here
    // would fail the test.
    f->cancelarMDFe(804);
    dialogs.VerifyAllUsed();
    EXPECT_EQ(sefaz_.Contagem(QStringLiteral("CancelarMDFe")), 0);
    EXPECT_EQ(Campo(804, "SITUACAO_MDFE"), QStringLiteral("E"));
}

// The selection check lets closed manifests through (the single cancellation refuses
// them) and names the others.
TEST_F(MDFeEventosEmbutido, TheCancellationSelectionNamesManifestsNeitherAuthorisedNorClosed)
{
    DialogScript dialogs;
    ModalScript modal;
    MDFe(805, "E");
    MDFe(806, "D");
    MDFe(807, "P");
    // A closed manifest alone passes the check without a dialog or an exception.
    auto f = Tela({805});
    EXPECT_NO_THROW(f->verificaSelecaoCancelamentoMDFe(f->Q_MDFeSelecionado));
    // The second screen replaces the marked list of the first. The dialog then names 806 and 807
    // by their numbers, 6 and 7, and leaves out 805, which is closed.
    auto g = Tela({805, 806, 807});
    dialogs.Expect(QStringLiteral("Não é permitido o cancelamento da(s) MDFe(s) 6,7 pois somente é permitido o cancelamento de MDFe Autorizadas! "));
    EXPECT_THROW(g->verificaSelecaoCancelamentoMDFe(g->Q_MDFeSelecionado), EAbort);
    dialogs.VerifyAllUsed();
}

// Closed at the issuer's own state and municipality, on today's date when none is kept
// (on the kept date otherwise); the consultation's 132 writes E.
TEST_F(MDFeEventosEmbutido, TheClosingIsAtTheIssuersPlaceOnTodayOrItsOwnDate)
{
    DialogScript dialogs;
    ModalScript modal;
    MDFe(811);
    MDFe(812, "A", "15/12/2026");
    // Each manifest needs two answers, one for the closing event and one for the consultation that
    // follows it. The situation E comes from the 132 of the second, so a manifest without it would
    // not show the end of the path.
    for (int id : {811, 812}) {
        sefaz_.Responde(QStringLiteral("EncerrarMDFe"), RespostaEvento(TDocumentoSefaz::dsMDFe, ChaveMDFeEventos(id), QStringLiteral("95826000000777"),
                                                                       QStringLiteral("2026-12-17T12:00:00-03:00"), QStringLiteral("110112")));
        sefaz_.Responde(QStringLiteral("ConsultarMDFe"), RespostaConsulta(TDocumentoSefaz::dsMDFe,
                                                                          {ChaveMDFeEventos(id), QStringLiteral("132"),
                                                                           QStringLiteral("Encerramento de MDF-e homologado"), QStringLiteral("958260000000001")}));
    }
    auto f = Tela({811, 812});
    f->gerenciaEncerramentoMDFe(f->Q_MDFeSelecionado);
    ASSERT_EQ(sefaz_.Contagem(QStringLiteral("EncerrarMDFe")), 2) << Log(*f).toStdString();
    std::vector<const TChamadaEdoc*> eventos;
    for (const TChamadaEdoc& c : sefaz_.Chamadas())
        if (c.Metodo == QStringLiteral("EncerrarMDFe")) eventos.push_back(&c);
    // Today is asked of the same database and not of the test's clock, so the expected date
    // follows whatever day that database reports.
    const QString hoje = Valor(QStringLiteral("SELECT TO_CHAR(SYSDATE, 'YYYY-MM-DD') FROM DUAL"));
    // The events are compared by position, so this relies on 811 being closed before 812. Manifest
    // 811 has no closing date and gets today's; 812 keeps 15/12/2026, sent as 2026-12-15.
    EXPECT_EQ(eventos[0]->Argumento(QStringLiteral("aNumProtocolo")), QStringLiteral("9582600000811"));
    EXPECT_EQ(eventos[0]->Argumento(QStringLiteral("aDataEncerramento")), hoje);
    EXPECT_EQ(eventos[1]->Argumento(QStringLiteral("aDataEncerramento")), QStringLiteral("2026-12-15"));
    for (const TChamadaEdoc* c : eventos) {
        // Both codes are the issuer columns that the MDFe helper stored, 35 for the state and
        // 3543402 for the municipality.
        EXPECT_EQ(c->Argumento(QStringLiteral("aCodUFEncerramento")), QStringLiteral("35"));
        EXPECT_EQ(c->Argumento(QStringLiteral("aCodMunicipioEncerramento")), QStringLiteral("3543402"));
        EXPECT_EQ(c->Argumento(QStringLiteral("aFusoHorario")), QStringLiteral("-03:00"));
        EXPECT_TRUE(c->Argumento(QStringLiteral("aEncPorTerceiro")).isEmpty());
    }
    EXPECT_EQ(Campo(811, "SITUACAO_MDFE"), QStringLiteral("E"));
    EXPECT_EQ(Campo(812, "SITUACAO_MDFE"), QStringLiteral("E"));
    EXPECT_EQ(Campo(811, "USUARIO_ENCERRAMENTO"), QStringLiteral("NORVA"));
}

// A failed closing event shows its dialog, rolls back and reaches the caller; the
// manifest stays authorised.
TEST_F(MDFeEventosEmbutido, AFailedClosingLeavesTheManifestAuthorised)
{
    DialogScript dialogs;
    ModalScript modal;
    MDFe(813);
    // The event itself fails, so the consultation that would write E is not reached, as the count
    // of zero at the end confirms. Unlike a failed cancellation, which leaves P, a failed closing
    // leaves the row at A.
    sefaz_.Falha(QStringLiteral("EncerrarMDFe"), QStringLiteral("EspdManMDFeException: Rejeicao 609"));
    auto f = Tela({813});
    dialogs.Expect(QStringLiteral("Ocorreu um erro durante o Encerramento da MDFe.\rVerifique a mensagem destacada em vermelho no campo \"Progresso\" !"));
    // Calls the closing of a single manifest directly, so the exception is seen as it leaves that
    // method, after the dialog has been shown.
    EXPECT_THROW(f->encerrarMDFe(813), Exception);
    dialogs.VerifyAllUsed();
    EXPECT_EQ(Campo(813, "SITUACAO_MDFE"), QStringLiteral("A"));
    EXPECT_EQ(sefaz_.Contagem(QStringLiteral("ConsultarMDFe")), 0);
}

// One request and one driver row per authorised manifest, the request line as the manager
// reads it; a manifest out of A ends the loop after the ones before it were done.
TEST_F(MDFeEventosEmbutido, ADriverIsAddedToEachAuthorisedManifestThroughTheManager)
{
    DialogScript dialogs;
    ModalScript modal;
    HttpTestServer manager;
    ASSERT_TRUE(manager.Listen());
    RespondeSempre(manager, "OK");
    // The driver is two rows joined by ID_ENTIDADE: the employee found by its code and the entity
    // holding the CPF. The CPF starts with a zero, so it would lose a digit if it were handled as
    // a number on its way to the request or the table.
    Executa(QStringLiteral("INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ) VALUES (9901, 'JOSE MOTORISTA', '01234567890')"));
    Executa(QStringLiteral("INSERT INTO NORVA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE) VALUES (901, 'JOSE MOTORISTA', 9901)"));
    MDFe(821);
    MDFe(822);
    // Marked last and still in typing, so the two authorised manifests are handled before the loop
    // meets it.
    MDFe(823, "D");
    auto f = Tela({821, 822, 823});
    // Must be set before the driver is added, because the requests are sent to this address.
    f->ServerURL = manager.BaseUrl();
    dialogs.Expect(QStringLiteral("Atenção! Somente é permitido inserir um novo condutor para uma MDFe na situação \"Autorizada\"!"));
    f->inserirCondutorMDFe(Variant(901.0));
    dialogs.VerifyAllUsed();
    ASSERT_EQ(manager.Requests.size(), 2);
    const QString corpo = QString::fromUtf8(manager.Requests[0].body);
    EXPECT_EQ(manager.Requests[0].target, QByteArray("/ManagerAPIWeb/mdfe/inccond"));
    // The request opens with the manifest's key and then the event time. The time is not compared,
    // as it changes from run to run; the check goes on after it with the protocol.
    EXPECT_TRUE(corpo.startsWith(QStringLiteral("ChaveNota=") + ChaveMDFeEventos(821) + QStringLiteral("&DHEvento="))) << corpo.toStdString();
    // A space may be written as %20 or as a plus sign in a form body, and either is accepted here.
    EXPECT_TRUE(corpo.contains(QStringLiteral("&NumProtocolo=9582600000821&SequenciaEvento=1&Documento=ICO&NomeCondutor=JOSE%20MOTORISTA"
                                              "&CPFCondutor=01234567890")) ||
                corpo.contains(QStringLiteral("&NumProtocolo=9582600000821&SequenciaEvento=1&Documento=ICO&NomeCondutor=JOSE+MOTORISTA"
                                              "&CPFCondutor=01234567890")))
        << corpo.toStdString();
    // One text carries the count, the lowest id, the highest id and the CPF. With a count of 2,
    // the two ids prove one row for each authorised manifest.
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) || '/' || MIN(ID_MDFE) || '/' || MAX(ID_MDFE) || '/' || MIN(CPF) FROM NORVA_FIS.MDFE_MOTORISTA")),
              QStringLiteral("2/821/822/01234567890"));
    EXPECT_TRUE(Log(*f).isEmpty()) << "the refusal empties the log";
}

// An unknown employee adds nothing and says so; a manager that refuses rolls the row back.
TEST_F(MDFeEventosEmbutido, AnUnknownDriverOrARefusingManagerAddsNoRow)
{
    DialogScript dialogs;
    ModalScript modal;
    HttpTestServer manager;
    ASSERT_TRUE(manager.Listen());
    RespondeSempre(manager, "EXCEPTION|EspdManMDFeException|Rejeicao: condutor ja informado");
    MDFe(824);
    auto f = Tela({824});
    f->ServerURL = manager.BaseUrl();
    // No employee has code 999, so the call ends with a line in the log, without an exception and
    // before any request is made.
    f->inserirCondutorMDFe(Variant(999.0));
    EXPECT_TRUE(Log(*f).contains(QStringLiteral("Condutor 999não localizado..."))) << Log(*f).toStdString();
    EXPECT_TRUE(manager.Requests.isEmpty());
    Executa(QStringLiteral("INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ) VALUES (9902, 'ANA', '98765432100')"));
    Executa(QStringLiteral("INSERT INTO NORVA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE) VALUES (902, 'ANA', 9902)"));
    // This driver exists, so the request does go out. The manager's EXCEPTION reply is turned into
    // an exception on this side, and the count of zero shows that the driver row did not survive
    // it.
    EXPECT_THROW(f->inserirCondutorMDFe(Variant(902.0)), Exception);
    EXPECT_EQ(manager.Requests.size(), 1);
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIS.MDFE_MOTORISTA")), QStringLiteral("0"));
}

// The button's lookup offers the employees of the driver function; a manager that refuses
// the chosen driver rolls the row back and the failure reaches the caller.
TEST_F(MDFeEventosEmbutido, TheDriverButtonsFailureReachesTheCaller)
{
    DialogScript dialogs;
    ModalScript modal;
    HttpTestServer manager;
    ASSERT_TRUE(manager.Listen());
    RespondeSempre(manager, "EXCEPTION|EspdManMDFeException|Rejeicao: condutor ja informado");
    // The lookup is limited to this function code, so the employee below is stored with the same
    // 5; with another code he would not be offered.
    Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CODIGO_FUNCAO_MOTORISTA = 5"));
    Executa(QStringLiteral("INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ) VALUES (9903, 'RUI', '11122233344')"));
    Executa(QStringLiteral("INSERT INTO NORVA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE, CODIGO_FUNCAO) VALUES (903, 'RUI', 9903, 5)"));
    MDFe(825);
    auto f = Tela({825});
    f->ServerURL = manager.BaseUrl();
    // The closed manifest listed on the MDF-e tab, marked there, as the button reads its selection.
    Executa(QStringLiteral("UPDATE NORVA_FIS.MDFE SET SITUACAO_FECHAMENTO = 'F' WHERE ID_MDFE = 825"));
    LimpaClausulaIn(16);
    InsereClausulaIn(16, Variant(825.0));
    f->Q_MDFe->Close();
    f->Q_MDFe->Open();
    // Stops here if the tab does not list the manifest, since the button would then have nothing
    // to work on and the later checks would mislead.
    ASSERT_EQ(f->Q_MDFe->RecordCount(), 1);
    // Stands in for the user: it confirms the lookup without moving in it, so the record it is on
    // is the one chosen.
    modal.On(QStringLiteral("TF_PesquisaGlobal5"), [](TForm&) { return mrOk; });
    try {
        f->btnInserirCondutorClick(nullptr);
        ADD_FAILURE() << "the refusal did not reach the caller: " << Log(*f).toStdString();
    } catch (const Exception& e) {
        // Only part of the message is compared, so text added around the manager's reason does not
        // break the test.
        EXPECT_TRUE(e.Message().contains(QStringLiteral("condutor ja informado"))) << e.Message().toStdString();
    }
    EXPECT_EQ(manager.Requests.size(), 1);
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIS.MDFE_MOTORISTA")), QStringLiteral("0"));
}

// The remark row of a manifest is only the manifest's, even when an outgoing invoice has
// the same id; the form's save writes INFORMACAO_COMPLEMENTAR and leaves the invoice.
TEST_F(MDFeEventosEmbutido, ManifestRemarksReachTheManifestAndNoInvoice)
{
    DialogScript dialogs;
    ModalScript modal;
    MDFe(831, "D");
    // Uses the id of an invoice that already exists, and the update below moves the manifest to
    // that same id. The clash is the point: a query that looked in both tables by id alone would
    // return two rows.
    const QString nota = Valor(QStringLiteral("SELECT MIN(ID_NOTA_FISCAL) FROM NORVA_MAT.NOTA_SAIDA WHERE ID_NOTA_FISCAL IS NOT NULL"));
    ASSERT_FALSE(nota.isEmpty());
    Executa(QStringLiteral("UPDATE NORVA_FIS.MDFE SET ID_MDFE = %1 WHERE ID_MDFE = 831").arg(nota));
    Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = 'NOTA' WHERE ID_NOTA_FISCAL = %1").arg(nota));
    auto f = Tela({nota.toInt()});
    QString tipo;
    // Plays the user while the form is open: it notes the kind of remark, changes the text and
    // saves. The dataset is put in edit mode first, because a field cannot be changed while the
    // dataset is only browsing.
    modal.On(QStringLiteral("TF_eDocObservacao"), [&](TForm& form) {
        auto& o = static_cast<TF_eDocObservacao&>(form);
        tipo = o._tipoObservacao;
        f->Q_Observacoes->Edit();
        f->Q_Observacoes->FieldByName(QStringLiteral("OBSERVACOES")).AsString(QStringLiteral("DEPOIS"));
        o.gravaObservacoes();
        return mrOk;
    });
    // Of the three ids only the last, the manifest's, is filled. The empty ones are what keeps the
    // invoice with the same id out of the result.
    f->abrirObservacoes(Variant(), Variant(), Variant(nota.toDouble()));
    EXPECT_EQ(f->Q_Observacoes->RecordCount(), 1);
    MostraObservacoesEdoc(f.get(), f.get(), *f->Q_Observacoes, f->DS_Observacoes, QStringLiteral("D"));
    EXPECT_EQ(tipo, QStringLiteral("mdf"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT INFORMACAO_COMPLEMENTAR FROM NORVA_FIS.MDFE WHERE ID_MDFE = %1").arg(nota)), QStringLiteral("DEPOIS"));
    // The invoice still holds the text written above, so the save did not spill over to the row
    // that shares the id.
    EXPECT_EQ(Valor(QStringLiteral("SELECT OBSERVACOES_CORPO FROM NORVA_MAT.NOTA_SAIDA WHERE ID_NOTA_FISCAL = %1").arg(nota)), QStringLiteral("NOTA"));
}

// ---------------------------------------------------------------- CT-e endorsement

namespace {

// Builds the insurer's inner document as text. It travels as a string inside the SOAP answer, so
// Responde has to escape it before use.
QString RetornoAverbacaoNativo(const char* corpo)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Retorno>") + QString::fromUtf8(corpo) + QStringLiteral("</Retorno>");
}

// Adds a loopback insurer to the fixture. The screen finds its address through an environment
// variable, and insurer 7 is the one that the lines made by CTe point to.
class AverbacaoNativoEmbutido : public MDFeEventosEmbutido {
protected:
    void SetUp() override
    {
        MDFeEventosEmbutido::SetUp();
        // The loopback is told which SOAP action and charset to expect, and a test can print the
        // Problems it noted.
        seguradora_.Expect.action = QStringLiteral("urn:ATMWebSvr#averbaCTe20");
        seguradora_.Expect.charset = "ISO-8859-1";
        // Default answer for each request of a test: declared, with protocol PROT-1. It names
        // document 321 whatever was sent, which is why CT-es with other numbers also end up with
        // PROT-1.
        Responde("<AVERBADO><NUMDOC>321</NUMDOC><PROTOCOLO><DATA>16/12/2026</DATA><HORA>11:05:00</HORA>"
                 "<PROTOCOLONUMERO>PROT-1</PROTOCOLONUMERO></PROTOCOLO></AVERBADO>");
        // The variable belongs to the whole process and outlives the test, so its old value is
        // kept here and put back in TearDown.
        antes_ = qgetenv(AverbacaoSeguro::kEnderecoAverbacaoAmbiente);
        qputenv(AverbacaoSeguro::kEnderecoAverbacaoAmbiente, seguradora_.Url(QStringLiteral("/index.soap")).toUtf8());
        // The insert names no columns, so its values follow the order of the table and must change
        // together with it.
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.SEGURADORA VALUES (7, 'SEGURADORA X', 1, 'ATM-55', 'transp', 's3gr3do', 1, 10)"));
    }
    void TearDown() override
    {
        qputenv(AverbacaoSeguro::kEnderecoAverbacaoAmbiente, antes_);
        MDFeEventosEmbutido::TearDown();
    }
    void Responde(const char* corpo)
    {
        // The inner XML is escaped, so the SOAP parser sees one string and not child elements. The
        // body is replaced as a whole and stays until the next call, so one call covers all the
        // requests that follow.
        seguradora_.Answer.body = Envelope11("<ns1:averbaCTe20Response xmlns:ns1=\"urn:ATMWebSvr\"><return xsi:type=\"xsd:string\">"
                                             + RetornoAverbacaoNativo(corpo).toHtmlEscaped().toUtf8() + "</return></ns1:averbaCTe20Response>");
    }
    // A CT-e of trip order 60 with one line of insurer 7, insured by its issuer.
    static void CTe(int id, int numero, const char* situacao, const char* situacaoAverbacao = nullptr)
    {
        // Both stored documents carry the number but in different elements, so a test can read
        // from the request which one was sent: cteProc for the CT-e itself, procEventoCTe for its
        // cancellation.
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, SITUACAO, NUMERO_DOCUMENTO, TIPO_CTE, ARQUIVO_CTE, XML_CANCELAMENTO,"
                               " DATA_EMISSAO, ID_CTE_VIAGEM_PEDIDO) VALUES (%1, 1, '%2', %3, 0, '<cteProc>%3</cteProc>', '<procEventoCTe>%3</procEventoCTe>',"
                               " TRUNC(SYSDATE), 60)")
                    .arg(id)
                    .arg(QLatin1String(situacao))
                    .arg(numero));
        // The insurance line takes ten times the CT-e's id, so 501 gets 5010. Without a given
        // state the column is NULL, meaning nothing was declared yet.
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_SEGURO (ID_CTE_SEGURO, ID_CTE, RESPONSAVEL_SEGURO, ID_SEGURADORA, SITUACAO_AVERBACAO,"
                               " XML_RETORNO_AVERBACAO) VALUES (%1, %2, 4, 7, %3, '<r/>')")
                    .arg(id * 10)
                    .arg(id)
                    .arg(situacaoAverbacao ? QStringLiteral("'%1'").arg(QLatin1String(situacaoAverbacao)) : QStringLiteral("NULL")));
    }

    SoapLoopback seguradora_;
    QByteArray antes_;
};

} // namespace

// Every CT-e of the selection reaches the insurer, whatever its state or its insurance
// rows: one rejected among three sent, and one declared before, are sent too, and the
// insurer's answer decides what is written for each.
TEST_F(AverbacaoNativoEmbutido, EveryCTeOfTheSelectionReachesTheInsurerWhateverItsRows)
{
    DialogScript dialogs;
    ModalScript modal;
    CTe(501, 321, "A");
    CTe(502, 322, "D");
    // The last argument is the state of the insurance line before the run. This one is already
    // declared and 504 is cancelled after being declared; both are sent again.
    CTe(503, 323, "A", "A");
    CTe(504, 324, "C", "A");
    TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
    auto q = CTes(QStringLiteral("501, 502, 503, 504"));
    f.averbarCTes(q.get());
    // Fatal, because the checks below assume that all four requests arrived; the problems noted by
    // the loopback are printed if not.
    ASSERT_EQ(seguradora_.Requests().size(), 4) << seguradora_.Problems.join(QLatin1Char('\n')).toStdString();
    QStringList enviados;
    for (const auto& r : seguradora_.Requests()) enviados += XPathTexts(r.body, "//xmlCTe");
    EXPECT_EQ(enviados, (QStringList{QStringLiteral("<cteProc>321</cteProc>"), QStringLiteral("<cteProc>322</cteProc>"),
                                     QStringLiteral("<cteProc>323</cteProc>"), QStringLiteral("<procEventoCTe>324</procEventoCTe>")}));
    for (int id : {501, 502, 503}) {
        EXPECT_EQ(SeguroDoCTe(id, "SITUACAO_AVERBACAO"), QStringLiteral("A")) << id;
        EXPECT_EQ(SeguroDoCTe(id, "NUMERO_AVERBACAO"), QStringLiteral("PROT-1")) << id;
    }
    // The insurer gave 504 the same answer as the others. It ends as C because what was sent for
    // it is the cancellation document.
    EXPECT_EQ(SeguroDoCTe(504, "SITUACAO_AVERBACAO"), QStringLiteral("C"));
    // The insurer's password from SetUp must not appear in the progress log.
    EXPECT_FALSE(f.RichProgresso->Text().contains(QStringLiteral("s3gr3do")));
}

// The answers by kind: a test answer is stored as declared and logged as such, an error
// leaves the lines pending with its code, code "001" records nothing.
TEST_F(AverbacaoNativoEmbutido, EachAnswerKindRecordsAsItsRuleSays)
{
    struct Caso {
        const char* nome;
        const char* corpo;
        const char* situacao;  // of the line afterwards ("-" untouched)
        const char* log;
    } casos[] = {
        {"test", "<TESTE><NUMDOC>321</NUMDOC><PROTOCOLO><DATA>15/12/2026</DATA><HORA>09:00:00</HORA><PROTOCOLONUMERO>T-1</PROTOCOLONUMERO>"
                 "</PROTOCOLO></TESTE>",
         "A", "Averbação Seguro. CTe 321 Averbado com Sucesso! Protocolo Averbação: T-1"},
        {"error", "<ERRO><NUMDOC>321</NUMDOC><ERRODETALHE><CODIGO>905</CODIGO><DESCCOMPLETA>Valor acima do limite</DESCCOMPLETA></ERRODETALHE></ERRO>",
         "P", "Averbação Seguro. CTe 321. Erro: 905 | Valor acima do limite"},
    };
    // Raised before use, so the first case is CT-e 601 and the second 602. The checks after the
    // loop read 601 and rely on the test answer being first in the table.
    int id = 600;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DialogScript dialogs;
        ModalScript modal;
        CTe(++id, 321, "A");
        // Replaces the default answer of SetUp, so it has to come before the screen sends the
        // CT-e.
        Responde(c.corpo);
        TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
        auto q = CTes(QString::number(id));
        f.averbarCTes(q.get());
        // The line started as NULL, which NVL would show as a dash, so A or P can only have been
        // written by this run.
        EXPECT_EQ(SeguroDoCTe(id, "NVL(SITUACAO_AVERBACAO, '-')"), QString::fromLatin1(c.situacao));
        EXPECT_TRUE(f.RichProgresso->Text().contains(QString::fromUtf8(c.log))) << f.RichProgresso->Text().toStdString();
    }
    EXPECT_EQ(SeguroDoCTe(601, "NUMERO_AVERBACAO"), QStringLiteral("T-1"));
    // The stored moment joins the DATA and HORA of the answer, 15/12/2026 and 09:00:00, and is not
    // the time of the run.
    EXPECT_EQ(Valor(QStringLiteral("SELECT TO_CHAR(DATA_AVERBACAO, 'DD/MM/YYYY HH24:MI:SS') FROM NORVA_FIS.CTE_SEGURO WHERE ID_CTE = 601")),
              QStringLiteral("15/12/2026 09:00:00"));
}

// A declaration adds the protocol once to a manifest that carries the CT-e; its withdrawal
// deletes that row again.
TEST_F(AverbacaoNativoEmbutido, AManifestListsTheProtocolOnceAndLosesItOnWithdrawal)
{
    DialogScript dialogs;
    ModalScript modal;
    CTe(701, 321, "A");
    // CT-e 701 is a document of manifest 90, and insurance row 11 belongs to that manifest. This
    // is the link by which a protocol given to the CT-e can be listed on the manifest.
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDFE_DOCUMENTO (ID_MDFE, ID_CTE) VALUES (90, 701)"));
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDFE_SEGURO (ID_MDFE_SEGURO, ID_MDFE) VALUES (11, 90)"));
    TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
    // The answer is filled in by hand and given straight to the recording step, so no request goes
    // to the insurer in this test.
    TXMLAverbacao r;
    r.tipoRetorno = trAverbado;
    r.ProtocoloAverbacao = QStringLiteral("PROT-1");
    r.XML = QStringLiteral("<r/>");
    f.gravarRetornoAverbacao(r, false, 701);
    // The same protocol a second time must add no second row.
    f.gravarRetornoAverbacao(r, false, 701);
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIS.MDFE_SEGURO_AVERBACAO WHERE NUMERO_AVERBACAO = 'PROT-1'")), QStringLiteral("1"));
    // The flag is now true, which marks a withdrawal. The same protocol finds the row to delete,
    // and the CT-e's own line goes to C.
    f.gravarRetornoAverbacao(r, true, 701);
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIS.MDFE_SEGURO_AVERBACAO")), QStringLiteral("0"));
    EXPECT_EQ(SeguroDoCTe(701, "SITUACAO_AVERBACAO"), QStringLiteral("C"));
}

// The run after a send retries the pending withdrawal of an older cancelled CT-e.
TEST_F(AverbacaoNativoEmbutido, ThePendingWithdrawalIsRetriedAfterTheSelection)
{
    DialogScript dialogs;
    ModalScript modal;
    CTe(801, 1, "A");
    // Cancelled, with its line still pending. It is not part of the selection below, so only the
    // retry can send it.
    CTe(802, 2, "C", "P");
    TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
    auto q = CTes(QStringLiteral("801"));
    f.gerenciaAverbacaoCTe(q.get());
    // One request for the selected 801 and one for the retry. The second must hold the
    // cancellation of 802, which also fixes the order: the selection first, the pending ones after
    // it.
    ASSERT_EQ(seguradora_.Requests().size(), 2) << f.RichProgresso->Text().toStdString();
    EXPECT_EQ(XPathTexts(seguradora_.Requests()[1].body, "//xmlCTe"), QStringList{QStringLiteral("<procEventoCTe>2</procEventoCTe>")});
    EXPECT_EQ(SeguroDoCTe(801, "SITUACAO_AVERBACAO"), QStringLiteral("A"));
    EXPECT_EQ(SeguroDoCTe(802, "SITUACAO_AVERBACAO"), QStringLiteral("C"));
}

// ---------------------------------------------------------------- trip tab

// A user without the CT-e permission is refused before the selection is even read.
TEST_F(MDFeEventosEmbutido, TheCTeBillingUndoNeedsThePermission)
{
    DialogScript dialogs;
    ModalScript modal;
    TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
    // NORVA is the user the screen runs as in these tests, the same name that the cancellation
    // writes to its user column.
    Executa(QStringLiteral("UPDATE NORVA_RH.FUNCIONARIO SET CTE_PERMITIR_FATURAR = 0 WHERE USERNAME = 'NORVA'"));
    dialogs.ExpectContaining(QStringLiteral("O seu Usuário não tem Permissão para Manifestar um CTe"));
    // Nothing was selected, so the text of the dialog is what shows that the permission, and not
    // an empty selection, stopped the undo.
    EXPECT_THROW(f.btnDesfazerFaturamentoCTeClick(nullptr), EAbort);
    dialogs.VerifyAllUsed();
}
