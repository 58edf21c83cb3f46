// The recipient manifestation from the browser's XML tab on the embedded demo database, with
// the e-document components scripted: the settings checked, the 1-to-50 rule, the events
// offered per species, the send loop and the history it writes.
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/U_Nota_Entrada_Novo_p.h"
#include "purchases/invoices/U_Notas_Destinadas_Mde.h"
#include "platform/core/Exceptions.h"
#include "platform/edoc/testing/EdocFake.h"
#include "platform/edoc/testing/RespostasSefaz.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Editors.h"
#include "platform/ui/StdCtrls.h"
#include "support/SalvaTela.h"
#include "tests/purchases/invoices/NotaEntradaDemo.h"
#include <QtCore/QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The tests share these keys, each the 44 digits of a Brazilian fiscal document; digits 21 and 22
// give the model, 55 for an NF-e and 57 for a CT-e. A test checks keys in the list with Marca,
// queues SEFAZ replies on the fake, registers a handler that plays the user in the modal dialog,
// then clicks b_mde. The outcome is read from three places: the arguments the fake recorded, the
// text and colour of the result pane, and the history rows in the database. Replies and handler
// must be in place before the click, because the whole exchange runs inside it.
const QString kNfe = QStringLiteral("35261233444555000166550010000088011000088013");     // 301, authorised
const QString kNfeCancelada = QStringLiteral("35261266777888000122550010000012341000012349"); // 303
const QString kCte = QStringLiteral("35261255666777000144570010000000771000000776");     // 302

// Fixture that leaves the form on its XML tab with complete e-document settings, so a test changes
// just what it is about. GoogleTest builds a new fixture object for each test, so the fake's list
// of calls covers a single test.
class ManifestacaoEmbutida : public NotaEntradaDemo {
protected:
    ScopedEdocFake sefaz;
    TcxGridDBBandedTableView* v = nullptr;

    // The base SetUp must run first, since it provides the demo database and the form used below.
    // The settings and the time zone are written before the form is shown.
    void SetUp() override
    {
        NotaEntradaDemo::SetUp();
        // A full set of connection settings for company 1; clearing some of them is how a later
        // test gets its refusal. The password is a recognisable word so that a test can search the
        // pane for it.
        demo.Executa(QStringLiteral("UPDATE NORVA_NFE.PARAMETROS SET XML_HOST = 'EDOC.LOCAL', XML_PORTA = '8080', XML_GRUPO = 'G1', "
                                    "XML_USUARIO = 'edoc', XML_SENHA = 'segredo' WHERE CODIGO_EMPRESA = 1"));
        // This offset comes back in the dialog's edFuso and in the events sent, which the tests
        // compare with -03:00.
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.ESTADO SET FUSO_HORARIO = '-03:00' WHERE UF = 'SP'"));
        f->Show();
        // The period starts ten days back, so rows that tests insert with SYSDATE fall after its
        // start.
        f->cxDataInicial->Date(demo.Hoje() - 10);
        f->pgPrincipal->ActivePage(f->tsImportacaoXML);
        // The page-change handler is called directly after the page is set, so the tab's own
        // preparation does not depend on the assignment raising the event.
        f->pgPrincipalChange(f->pgPrincipal);
        v = f->view_ImportacaoXml;
    }
    // Returns one string per history row of the key, as event|justification|user|first 12
    // characters of the reply, oldest id first. A row without justification therefore reads like
    // "4||NORVA|...", with two bars side by side. Rows with ids up to 3 are skipped, so the result
    // holds just what the test inserted or the form wrote.
    QStringList Historico(const QString& chave)
    {
        return demo.Valores(QStringLiteral("SELECT EVENTO || '|' || NVL(JUSTIFICATIVA, '') || '|' || USUARIO || '|' || SUBSTR(WEBSERVICE_RETORNO, 1, 12) "
                                           "FROM NORVA_NFE.HISTORICO_MANIFESTO WHERE CHAVE_ACESSO = '") +
                            chave + QStringLiteral("' AND ID_HISTORICO_MANIFESTO > 3 ORDER BY ID_HISTORICO_MANIFESTO"));
    }
};

} // namespace

TEST_F(ManifestacaoEmbutida, TheStatementsPrepare)
{
    // Check returns a list of problems, so an empty list means the statement prepares; the
    // statement text is printed on failure to tell which of the three broke.
    for (const QString& s : {NotaEntradaNovoSQL::ParametrosEDoc(), NotaEntradaNovoSQL::DataHoraEvento(), NotaEntradaNovoSQL::GravaHistoricoManifesto()})
        EXPECT_EQ(demo.Conexao->Check(s), QStringList()) << s.toStdString();
}

// Two refusals that come before the dialog, for which no handler is registered: an empty
// selection, told in red, and incomplete settings, told by pane lines plus an exception.
TEST_F(ManifestacaoEmbutida, NothingCheckedOrMissingSettingsStopBeforeTheDialog)
{
    f->b_mde->Click();
    EXPECT_EQ(Pane().last(), QStringLiteral("Nenhuma nota foi selecionada para Manifestar!"));
    EXPECT_EQ(Cor(Pane().size() - 1), clRed);
    // Host, group and password are cleared while port and user stay, so exactly three lines are
    // expected below.
    demo.Executa(QStringLiteral("UPDATE NORVA_NFE.PARAMETROS SET XML_HOST = NULL, XML_GRUPO = NULL, XML_SENHA = NULL WHERE CODIGO_EMPRESA = 1"));
    Marca(kNfe);
    // Clearing the pane drops the message of the first click, which lets the whole pane be
    // compared afterwards.
    f->redtResultado->Clear();
    // A try block instead of EXPECT_THROW, because the message is checked too. The exception names
    // the host alone, while the pane lists all three gaps, so the settings are all examined before
    // it is raised.
    try {
        f->b_mde->Click();
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Atenção! Host não configurado para CNPJ 11444777000161"));
    }
    EXPECT_EQ(Pane(), (QStringList{QStringLiteral("Atenção! Host não configurado!"), QStringLiteral("Atenção! Grupo não configurado!"),
                                   QStringLiteral("Atenção! Senha não configurada!")}));
    EXPECT_EQ(sefaz.Chamadas().size(), 0u);
}

TEST_F(ManifestacaoEmbutida, FiftyOneKeysAreRefused)
{
    // 48 new rows plus the three demo documents make 51, one over the limit. The 25 fixed digits
    // and the counter padded to 19 make a 44-digit key: i = 7 gives id 407 and a tail of eighteen
    // zeros and a 7, so no key repeats.
    for (int i = 0; i < 48; ++i)
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO, CODIGO_EMPRESA, CHAVE, TIPO_CONSULTA, "
                                    "SITUACAO_NFE, DHEMI, XML_DOWNLOAD, CIENCIAOPERACAO_CONFIRMADA) VALUES (%1, 1, '3526129999999900019955001%2', 'NFE', "
                                    "'AUTORIZADA', SYSDATE, 'N', 'N')")
                         .arg(400 + i)
                         .arg(i, 19, 10, QLatin1Char('0')));
    f->btnLocalizaClick(f->btnLocaliza);
    f->b_SelecionarTodos->Click();
    // Asserted before the click, so that a wrong row count shows up here and not as a puzzling
    // message later.
    ASSERT_EQ(f->ContarSelecionadas(), 51);
    f->b_mde->Click();
    EXPECT_EQ(Pane().last(), QStringLiteral("Selecione no mímino 1 chave e no máximo 50 chaves."));
    // Fifty go to the dialog.
    f->Q_ImportaXML.First();
    f->Q_ImportaXML.Edit();
    // Unchecking the first row through the dataset brings the selection from 51 to 50, the highest
    // count accepted.
    f->Q_ImportaXML.FieldByName(QStringLiteral("check")).AsInteger(0);
    f->Q_ImportaXML.Post();
    // Starts at zero, so the test also fails if the dialog does not open. The handler counts the
    // keys in Memo1 and cancels, so no SEFAZ reply has to be scripted.
    int chaves = 0;
    modal.On(QStringLiteral("TF_Notas_Destinadas_Mde"), [&](TForm& t) -> TModalResult {
        chaves = dynamic_cast<TF_Notas_Destinadas_Mde&>(t).Memo1->Lines().Count();
        return mrCancel;
    });
    f->b_mde->Click();
    EXPECT_EQ(chaves, 50);
}

// Two NF-e keys go through one confirmation with different outcomes, to show that a refusal of the
// first does not stop the second and that just the accepted one gets a history row.
TEST_F(ManifestacaoEmbutida, NfeEventsAreSentKeyByKeyAndEachAcceptedOneIsKept)
{
    Marca(kNfeCancelada);
    Marca(kNfe);
    // Replies are queued in sending order: the cancelled note's rejection first, then the
    // duplicate reply for the authorised one. Swapping them would pair each key with the other's
    // answer.
    sefaz.Responde(QStringLiteral("EnviarManifestacaoDestinatario"),
                   RespostaEvento(TDocumentoSefaz::dsNFe, kNfeCancelada, QString(), QString(), QStringLiteral("210240"), QStringLiteral("650"),
                                  QStringLiteral("Rejeicao: Evento nao permitido")));
    sefaz.Responde(QStringLiteral("EnviarManifestacaoDestinatario"),
                   RespostaEvento(TDocumentoSefaz::dsNFe, kNfe, QStringLiteral("135260000000001"), QStringLiteral("2026-12-17T11:00:00-03:00"),
                                  QStringLiteral("210240"), QStringLiteral("573"), QStringLiteral("Duplicidade de evento")));
    modal.On(QStringLiteral("TF_Notas_Destinadas_Mde"), [&](TForm& t) -> TModalResult {
        auto& d = dynamic_cast<TF_Notas_Destinadas_Mde&>(t);
        EXPECT_EQ(d.Caption(), QStringLiteral("Manifestação do Destinatário"));
        // The four NF-e events fill indexes 0 to 3; the CT-e disagreement sits at index 4 in its
        // own test.
        EXPECT_EQ(d.ComboBox1->Items().Count(), 4) << "no CT-e event for an NF-e";
        EXPECT_EQ(d.ComboBox1->ItemIndex(), 0);
        EXPECT_TRUE(d.ComboBox1->Enabled());
        EXPECT_EQ(d.Memo1->Lines().Text(), kNfeCancelada + QStringLiteral("\r\n") + kNfe + QStringLiteral("\r\n"));
        EXPECT_EQ(d.edFuso->Text(), QStringLiteral("-03:00"));
        d.ComboBox1->ItemIndex(3);  // "Operação não realizada"
        d.Memo2->Text(QStringLiteral("Mercadoria nunca chegou"));
        EXPECT_TRUE(SalvaTela(d.Widget()->grab().toImage(), QStringLiteral("notas_destinadas_mde.png")));
        return mrOk;
    });
    f->b_mde->Click();
    // Stops the test unless both keys were sent, which also guarantees that the pointer
    // dereferenced next is not null.
    ASSERT_EQ(sefaz.Contagem(QStringLiteral("EnviarManifestacaoDestinatario")), 2);
    const TChamadaEdoc& c = *sefaz.Ultima(QStringLiteral("EnviarManifestacaoDestinatario"));
    // The event code is not the list position: index 3 is sent as "4" here, while index 1 is sent
    // as "1" in the confirmation test.
    EXPECT_EQ(c.Argumento(QStringLiteral("aTpEvento")), QStringLiteral("4"));
    EXPECT_EQ(c.Argumento(QStringLiteral("aNotaID")), kNfe);
    EXPECT_EQ(c.Argumento(QStringLiteral("aJustificativa")), QStringLiteral("Mercadoria nunca chegou"));
    EXPECT_EQ(c.Argumento(QStringLiteral("aCOrgao")), QStringLiteral("91"));
    EXPECT_EQ(c.Argumento(QStringLiteral("aFusoHorario")), QStringLiteral("-03:00"));
    // For an NF-e the date and time carry no offset, as the closing anchor of the pattern
    // requires; the zone travels in aFusoHorario. The CT-e calls append it to the time instead.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$")).match(c.Argumento(QStringLiteral("aDataHoraEvento"))).hasMatch())
        << c.Argumento(QStringLiteral("aDataHoraEvento")).toStdString();
    // The rejection in red, the loop goes on; 573 counts as accepted, in green, with its row.
    const QStringList pane = Pane();
    ASSERT_GE(pane.size(), 7);
    EXPECT_EQ(pane.at(0), QString());
    EXPECT_EQ(pane.at(1), QStringLiteral("Chave: ") + kNfeCancelada);
    EXPECT_EQ(Cor(2), clBlue);
    EXPECT_EQ(pane.at(3), QStringLiteral("Manifesto da Chave ") + kNfeCancelada + QStringLiteral(" - Rejeicao: Evento nao permitido!"));
    EXPECT_EQ(Cor(3), clRed);
    EXPECT_EQ(pane.at(6), QStringLiteral("Manifesto da Chave ") + kNfe + QStringLiteral(" - Duplicidade de evento!"));
    EXPECT_EQ(Cor(6), clGreen);
    EXPECT_EQ(Historico(kNfeCancelada), QStringList());
    ASSERT_EQ(Historico(kNfe).size(), 1);
    EXPECT_TRUE(Historico(kNfe).front().startsWith(QStringLiteral("4||"))) << "the justification is sent, never stored";
    EXPECT_FALSE(f->ProgressBar1->Visible());
    EXPECT_TRUE(f->b_mde->Enabled());
    // The password reached no line of the pane.
    EXPECT_FALSE(f->redtResultado->Caption().contains(QStringLiteral("segredo")));
}

// The justification belongs to some events and not to others: text typed in the dialog must be
// dropped when the operation is confirmed.
TEST_F(ManifestacaoEmbutida, TheConfirmationSendsNoJustification)
{
    Marca(kNfe);
    sefaz.Responde(QStringLiteral("EnviarManifestacaoDestinatario"),
                   RespostaEvento(TDocumentoSefaz::dsNFe, kNfe, QStringLiteral("135260000000002"), QStringLiteral("2026-12-17T11:00:00-03:00"),
                                  QStringLiteral("210200"), QStringLiteral("135"), QStringLiteral("Evento registrado e vinculado a NF-e")));
    modal.On(QStringLiteral("TF_Notas_Destinadas_Mde"), [&](TForm& t) -> TModalResult {
        auto& d = dynamic_cast<TF_Notas_Destinadas_Mde&>(t);
        d.ComboBox1->ItemIndex(1);
        d.Memo2->Text(QStringLiteral("texto que nao vai"));
        return mrOk;
    });
    f->b_mde->Click();
    EXPECT_EQ(sefaz.Ultima(QStringLiteral("EnviarManifestacaoDestinatario"))->Argumento(QStringLiteral("aTpEvento")), QStringLiteral("1"));
    EXPECT_EQ(sefaz.Ultima(QStringLiteral("EnviarManifestacaoDestinatario"))->Argumento(QStringLiteral("aJustificativa")), QString());
    EXPECT_EQ(Historico(kNfe).size(), 1);
    // The list shows the new event once it is searched again.
    f->btnLocalizaClick(f->btnLocaliza);
    // The new search may leave the cursor on another row, so the key is located before its MDE
    // column is read.
    ASSERT_TRUE(f->Q_ImportaXML.Locate(QStringLiteral("CHAVE"), Variant(kNfe), {}));
    EXPECT_EQ(f->Q_ImportaXML.FieldByName(QStringLiteral("MDE")).AsString(), QStringLiteral("Sim/Confirmado"));
}

// A CT-e that has no disagreement yet opens the dialog on that event with the choice locked. The
// test clicks twice: a text that is too short raises an exception, then a valid one goes through.
TEST_F(ManifestacaoEmbutida, TheCteDisagreementIsPresetLockedAndCarriesTheZone)
{
    Marca(kCte);
    sefaz.Responde(QStringLiteral("EnviarDesacordo"),
                   RespostaEvento(TDocumentoSefaz::dsCTe, kCte, QStringLiteral("135260000000003"), QStringLiteral("2026-12-17T11:00:00-03:00"),
                                  QStringLiteral("610110"), QStringLiteral("631"), QStringLiteral("Duplicidade de evento")));
    QString observacao = QStringLiteral("curta demais!!!");  // 15 characters: the component refuses it
    // The handler captures observacao by reference, so it types whatever the variable holds when
    // the dialog opens.
    modal.On(QStringLiteral("TF_Notas_Destinadas_Mde"), [&](TForm& t) -> TModalResult {
        auto& d = dynamic_cast<TF_Notas_Destinadas_Mde&>(t);
        EXPECT_EQ(d.ComboBox1->ItemIndex(), 4);
        EXPECT_EQ(d.ComboBox1->Text(), QStringLiteral("Desacordo"));
        EXPECT_FALSE(d.ComboBox1->Enabled());
        d.Memo2->Text(observacao);
        return mrOk;
    });
    // The exception leaves the click handler, yet the progress bar must be hidden and the button
    // enabled again. Without that cleanup on the failing path the user could not try again.
    EXPECT_THROW(f->b_mde->Click(), Exception);
    EXPECT_EQ(Historico(kCte), QStringList());
    EXPECT_FALSE(f->ProgressBar1->Visible());
    EXPECT_TRUE(f->b_mde->Enabled());
    observacao = QStringLiteral("Servico prestado fora do combinado");
    modal.On(QStringLiteral("TF_Notas_Destinadas_Mde"), [&](TForm& t) -> TModalResult {
        dynamic_cast<TF_Notas_Destinadas_Mde&>(t).Memo2->Text(observacao);
        return mrOk;
    });
    f->b_mde->Click();
    const TChamadaEdoc& c = *sefaz.Ultima(QStringLiteral("EnviarDesacordo"));
    // The CT-e event takes the offset as part of the time, unlike the NF-e event, which receives
    // it as a separate argument.
    EXPECT_TRUE(c.Argumento(QStringLiteral("aDataHoraEvento")).endsWith(QStringLiteral("-03:00"))) << c.Argumento(QStringLiteral("aDataHoraEvento")).toStdString();
    EXPECT_EQ(c.Argumento(QStringLiteral("aSequenciaEvento")), QStringLiteral("01"));
    EXPECT_EQ(c.Argumento(QStringLiteral("aObservacao")), observacao);
    ASSERT_EQ(Historico(kCte).size(), 1);
    // A disagreement is recorded as event 'X'. The empty second field shows that the observation,
    // though sent, is not stored.
    EXPECT_TRUE(Historico(kCte).front().startsWith(QStringLiteral("X||")));
    EXPECT_EQ(Cor(Pane().size() - 1), clGreen);
}

// One CT-e with a disagreement and one without would need different events, so they cannot share a
// dialog. The second half covers a disagreement whose history row holds no reply.
TEST_F(ManifestacaoEmbutida, ACteSelectionMixingDisagreementsIsRefusedAndTheCancellationIsNotSentSilently)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO, CODIGO_EMPRESA, CHAVE, TIPO_CONSULTA, SITUACAO_NFE, "
                                "DHEMI, XML_DOWNLOAD, CIENCIAOPERACAO_CONFIRMADA) VALUES (305, 1, '35261255666777000144570010000000881000000883', 'CTE', "
                                "'AUTORIZADA', SYSDATE, 'N', 'N')"));
    // The row is inserted without WEBSERVICE_RETORNO, the column the disagreement's protocol is
    // read from.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_NFE.HISTORICO_MANIFESTO (ID_HISTORICO_MANIFESTO, CHAVE_ACESSO, DATA_EVENTO, EVENTO, USUARIO) "
                                "VALUES (20, '") + kCte + QStringLiteral("', SYSDATE, 'X', 'NORVA')"));
    // The list is searched again so that it picks up the new document and the new event before the
    // keys are checked.
    f->btnLocalizaClick(f->btnLocaliza);
    Marca(kCte);
    Marca(QStringLiteral("35261255666777000144570010000000881000000883"));
    f->b_mde->Click();
    EXPECT_EQ(Pane().last(), QStringLiteral("As chaves selecionadas estão com situação MDe Diferentes. Por favor verifique!"));
    // The disagreeing one alone opens on its cancellation; its history keeps no reply, so
    // there is no protocol to cancel by and nothing is sent.
    Marca(QStringLiteral("35261255666777000144570010000000881000000883"));
    modal.On(QStringLiteral("TF_Notas_Destinadas_Mde"), [&](TForm& t) -> TModalResult {
        auto& d = dynamic_cast<TF_Notas_Destinadas_Mde&>(t);
        EXPECT_EQ(d.ComboBox1->Text(), QStringLiteral("Cancelamento Desacordo"));
        EXPECT_FALSE(d.ComboBox1->Enabled());
        return mrOk;
    });
    f->b_mde->Click();
    // Covers the whole test: neither the mixed selection nor the cancellation without a protocol
    // reached the component.
    EXPECT_EQ(sefaz.Chamadas().size(), 0u);
    EXPECT_EQ(Cor(Pane().size() - 1), clRed);
    EXPECT_EQ(Pane().last(), QStringLiteral("Manifesto da Chave ") + kCte + QStringLiteral(" - Protocolo do Desacordo não encontrado no histórico da chave!"));
}

// The cancellation of a disagreement goes by the protocol of the disagreement's reply kept
// in the history; an accepted one is recorded as 'CX', a refused one only told in red.
TEST_F(ManifestacaoEmbutida, TheDisagreementIsCancelledByItsOwnProtocolAndRecordedAsCX)
{
    const QString desacordo = RespostaEvento(TDocumentoSefaz::dsCTe, kCte, QStringLiteral("135260000000077"), QStringLiteral("2026-12-17T11:00:00-03:00"),
                                             QStringLiteral("610110"), QStringLiteral("135"), QStringLiteral("Evento registrado e vinculado a CT-e"));
    TQuery grava(kDataBase);
    // The reply is bound as a parameter, so the quotes inside its XML need no escaping. Id 20 is
    // above 3, so Historico includes this row.
    grava.SQL.Text(QStringLiteral("INSERT INTO NORVA_NFE.HISTORICO_MANIFESTO (ID_HISTORICO_MANIFESTO, CHAVE_ACESSO, DATA_EVENTO, EVENTO, USUARIO, "
                                  "WEBSERVICE_RETORNO) VALUES (20, :CHAVE, SYSDATE, 'X', 'NORVA', :RETORNO)"));
    grava.ParamByName(QStringLiteral("CHAVE")).AsString(kCte);
    grava.ParamByName(QStringLiteral("RETORNO")).AsString(desacordo);
    grava.ExecSQL();
    f->btnLocalizaClick(f->btnLocaliza);
    // Registers the dialog handler and is called before each of the two clicks. It types nothing:
    // the cancellation is preset, and confirming is enough.
    const auto confirma = [&] {
        modal.On(QStringLiteral("TF_Notas_Destinadas_Mde"), [&](TForm& t) -> TModalResult {
            EXPECT_EQ(dynamic_cast<TF_Notas_Destinadas_Mde&>(t).ComboBox1->Text(), QStringLiteral("Cancelamento Desacordo"));
            return mrOk;
        });
    };
    confirma();
    // First SEFAZ refuses it: red, nothing recorded.
    sefaz.Responde(QStringLiteral("CancelarDesacordo"),
                   RespostaEvento(TDocumentoSefaz::dsCTe, kCte, QString(), QStringLiteral("2026-12-17T12:00:00-03:00"), QStringLiteral("610111"),
                                  QStringLiteral("494"), QStringLiteral("Rejeicao: Chave de Acesso inexistente")));
    Marca(kCte);
    f->b_mde->Click();
    // The seeded row alone remains, so the refusal wrote nothing; left(12) matches the 12
    // characters Historico takes from the reply.
    EXPECT_EQ(Historico(kCte), QStringList{QStringLiteral("X||NORVA|") + desacordo.left(12)});
    EXPECT_EQ(Cor(Pane().size() - 1), clRed);
    sefaz.Responde(QStringLiteral("CancelarDesacordo"),
                   RespostaEvento(TDocumentoSefaz::dsCTe, kCte, QStringLiteral("135260000000078"), QStringLiteral("2026-12-17T12:00:00-03:00"),
                                  QStringLiteral("610111"), QStringLiteral("135"), QStringLiteral("Evento registrado e vinculado a CT-e")));
    // The second attempt starts from a fresh search, after which the key is checked again.
    f->btnLocalizaClick(f->btnLocaliza);
    confirma();
    Marca(kCte);
    f->b_mde->Click();
    const TChamadaEdoc& c = *sefaz.Ultima(QStringLiteral("CancelarDesacordo"));
    EXPECT_EQ(c.Argumento(QStringLiteral("aChaveCTe")), kCte);
    // The protocol ending in 077 is the one inside the stored disagreement reply; 078 belongs to
    // the cancellation's own answer and must not appear here.
    EXPECT_EQ(c.Argumento(QStringLiteral("aProtocoloDesacordo")), QStringLiteral("135260000000077"));
    EXPECT_TRUE(c.Argumento(QStringLiteral("aDataHoraEvento")).endsWith(QStringLiteral("-03:00")));
    const QStringList historico = Historico(kCte);
    ASSERT_EQ(historico.size(), 2);
    // Rows come in ascending id, so last() is the cancellation as long as its id is above the
    // seeded 20.
    EXPECT_TRUE(historico.last().startsWith(QStringLiteral("CX||NORVA|")));
    EXPECT_EQ(Cor(Pane().size() - 1), clGreen);
}
