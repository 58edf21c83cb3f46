// Cancelling NF-e on the native screen: the event through the scripted component, the
// transaction kept only when SEFAZ says the invoice is cancelled, the consultation's
// fallback on the event's own registration, the event XML, the database call's
// parameters, the refusals of one invoice and the paper invoice.
#include "EnvioNativoTeste.h"
#include "edoc/native/U_eDocNFeCancelamento.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/ui/StdCtrls.h"
#include "shipping/U_ExportacaoProdutosExpedidos.h"
#include "support/SalvaTela.h"
#include <QtWidgets/QWidget>
#include <functional>
#include "platform/core/ExceptionText.h"
#include "platform/core/Exceptions.h"
#include <QtCore/QFile>

namespace {

// Differs from the protocol that authorised the invoice, so the assertions can tell which of the
// two was sent and which was stored.
const QString kProtocoloEvento = QStringLiteral("135260000099999");

// Adds the data that a cancellation reads: the invoice's row, its MDF-e, the server's clock and
// the devolution occurrences. Tests vary the case through the members at the end, which the
// lambdas read when a query opens, so a change also works between two cancellations in one test.
class CancelamentoNativo : public EnvioNativoTeste {
protected:
    void SetUp() override
    {
        EnvioNativoTeste::SetUp();
        // The base SetUp may have stopped at a failed assertion; returning here avoids building on
        // a half-prepared fixture.
        if (HasFatalFailure()) return;
        // The one invoice is 7001, whichever id the query is given. The dates are day counts with
        // the time as a fraction, so the stored cancellation date, ending in .25, falls at six in
        // the morning.
        db_->OnDataSet(QStringLiteral("Q_cancelamento")).Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows(
                {Col("CHAVE_ACESSO", ftString, 44), Col("ID_NOTA_FISCAL", ftFloat), Col("NUMERO_DOCUMENTO", ftFloat), Col("SERIE", ftFloat),
                 Col("SITUACAO", ftString, 1), Col("JUSTIFICATIVA_CANCELAMENTO", ftString, 255), Col("DATA_EMISSAO", ftDateTime),
                 Col("DATA_CANCELAMENTO_NFE", ftDateTime), Col("NUMERO_PROTOCOLO", ftString, 20), Col("FUSO_HORARIO", ftString, 6)},
                {{kChaveEnvioNativo, 7001.0, 1501.0, 1.0, situacaoNota_, justificativaGuardada_, TDateTime(46372.0),
                  TDateTime(46373.25), QStringLiteral("135260000012345"), QStringLiteral("-03:00")}});
        });
        db_->OnDataSet(QStringLiteral("Q_MDFeVinculado")).Do([this](const ExecutedStatement&) {
            ScriptRows linhas;
            // An empty situation means that the invoice is on no MDF-e. The description is the
            // same for every situation, which is why the refusal for E also says Autorizado.
            if (!situacaoMDFe_.isEmpty()) linhas.push_back({55.0, situacaoMDFe_, QStringLiteral("Autorizado")});
            return ScriptAnswer::MakeRows({Col("ID_MDFE", ftFloat), Col("SITUACAO_MDFE", ftString, 1), Col("DESCRICAO_SITUACAO", ftString, 60)},
                                          linhas);
        });
        // The server's clock stands at half a day, that is noon, and the event's time is expected
        // to be 12:00:00 for that reason.
        db_->OnContaining(QStringLiteral("SELECT SYSDATE")).Returns({Col("Data", ftDateTime)}, {{TDateTime(46373.5)}});
        db_->OnContaining(QStringLiteral("PKG_NOTA_FISCAL.CANCELAR_NFE")).Affects(1);
        db_->OnContaining(QStringLiteral("XML_CANCELAMENTO = :xml")).Affects(1);
        db_->OnDataSet(QStringLiteral("Q_VerificaBO")).Do([this](const ExecutedStatement& st) {
            ScriptRows linhas;
            // A row stands for an occurrence and comes back only for the chosen invoice. The
            // default 0 matches none of the invoices used here.
            if (st.Param(QStringLiteral("ID_NFe")).ToDouble() == notaComOcorrencia_) linhas.push_back({1});
            return ScriptAnswer::MakeRows({Col("1", ftInteger)}, linhas);
        });
    }

    // Prepares a screen up to the point where CancelarNFe can be called: parameters read,
    // selection open, and the dialog's answers filled in by hand. With confirmado false it stands
    // for a dialog that was not confirmed.
    std::unique_ptr<TF_eDoc_Nativo> TelaCancelamento(bool confirmado = true)
    {
        auto f = TelaEnvio();
        // The XML folder lies inside the test's temporary folder, so files written for one test
        // are not found by another.
        f->spdNFe->DiretorioXmlDestinatario = pasta_.filePath(QStringLiteral("xml"));
        f->abrirParametros();
        Selecao(*f);
        // The arguments are the justification, the reason, the reprint flag, the reception, the
        // destination order and the confirmation; zeros stand for fields left unfilled.
        f->dadosCancelamento(QStringLiteral("Cliente desistiu da compra inteira"), QStringLiteral("D"), 0, 0, 0, confirmado);
        return f;
    }
    // Scripts the reply of an accepted event. It is not part of SetUp because several tests need a
    // refused event or none.
    void EventoRegistrado()
    {
        sefaz_.Responde(QStringLiteral("CancelarNFeEvento"), RespostaEvento(TDocumentoSefaz::dsNFe, kChaveEnvioNativo, kProtocoloEvento));
    }
    // The statement that marks the invoice as cancelled, or null when it was not run. Tests use
    // the null to prove that an invoice was left unmarked.
    const ExecutedStatement* Cancelada() { return db_->Find(QStringLiteral("XML_CANCELAMENTO = :xml")); }

    QString situacaoNota_ = QStringLiteral("A");
    Variant justificativaGuardada_ = Variant(Null);
    QString situacaoMDFe_;
    double notaComOcorrencia_ = 0;
};

} // namespace

TEST_F(CancelamentoNativo, AConsultedCancellationRunsTheDatabaseCallBeforeTheEventAndAgainInTheMarking)
{
    // The event is accepted and the consultation then reports the invoice as cancelled. Grava
    // makes the fake leave the event's XML file behind, and the marking below is expected to store
    // that file's content.
    EventoRegistrado();
    sefaz_.Responde(QStringLiteral("ConsultarNF"),
                    RespostaConsultaCancelada(TDocumentoSefaz::dsNFe, {kChaveEnvioNativo, "100", "Autorizado o uso da NF-e", "135260000012345"},
                                              kProtocoloEvento, QStringLiteral("2026-12-17T11:00:00-03:00")))
        .Grava(kChaveEnvioNativo + QStringLiteral("-caneve.xml"), QStringLiteral("<procEventoNFe>cancelada</procEventoNFe>"));
    auto f = TelaCancelamento();
    f->CancelarNFe(7001);

    const TChamadaEdoc* evento = sefaz_.Ultima(QStringLiteral("CancelarNFeEvento"));
    // A fatal assertion, because the lines below read through the pointer.
    ASSERT_NE(evento, nullptr);
    EXPECT_EQ(evento->Argumento(QStringLiteral("aNotaID")), kChaveEnvioNativo);
    // The protocol sent is the invoice's authorisation, taken from its row; the event's own
    // protocol does not exist until SEFAZ replies.
    EXPECT_EQ(evento->Argumento(QStringLiteral("aNumProtocolo")), QStringLiteral("135260000012345"));
    EXPECT_EQ(evento->Argumento(QStringLiteral("aJustificativa")), QStringLiteral("Cliente desistiu da compra inteira"));
    // The time comes from the scripted database clock and not from the machine running the test.
    EXPECT_EQ(evento->Argumento(QStringLiteral("aDataHoraEvento")), QStringLiteral("2026-12-17T12:00:00"));
    EXPECT_EQ(evento->Argumento(QStringLiteral("aSequenciaEvento")), QStringLiteral("1"));
    EXPECT_EQ(evento->Argumento(QStringLiteral("aFusoHorario")), QStringLiteral("-03:00"));
    EXPECT_EQ(evento->Argumento(QStringLiteral("aIdLote")), QStringLiteral("1"));

    // The invoice goes to P before the event and to C after the confirmation, with no other
    // situation between.
    EXPECT_EQ(Situacoes(), std::vector<QString>({QStringLiteral("P"), QStringLiteral("C")}));
    // One call belongs to the transaction opened before the event, the other to the marking. Both
    // must be committed, or the invoice would be cancelled at SEFAZ and not in the database.
    const std::vector<const ExecutedStatement*> chamadas = db_->FindAll(QStringLiteral("PKG_NOTA_FISCAL.CANCELAR_NFE"));
    ASSERT_EQ(chamadas.size(), 2u) << db_->Describe().toStdString();
    for (const ExecutedStatement* c : chamadas) EXPECT_TRUE(c->Committed());
    ASSERT_NE(Cancelada(), nullptr);
    EXPECT_TRUE(Cancelada()->Committed());
    EXPECT_EQ(Cancelada()->Param(QStringLiteral("xml")).ToString(), QStringLiteral("<procEventoNFe>cancelada</procEventoNFe>"));
    // What is stored is the event's protocol, not the authorisation protocol that was sent.
    EXPECT_EQ(Cancelada()->Param(QStringLiteral("protocolo")).ToString(), kProtocoloEvento);
    EXPECT_FALSE(Cancelada()->Param(QStringLiteral("data_cancelamento")).ToString().isEmpty());
    EXPECT_EQ(CorDaLinhaNativo(*f, QStringLiteral("Configurando Cancelamento...")), clBlack);
}

TEST_F(CancelamentoNativo, AFailedConsultationFallsBackOnTheRegisteredEventWithoutXmlFile)
{
    EventoRegistrado();
    // The event was already registered when this call fails, so the cancellation has to be
    // completed from the event's reply.
    sefaz_.Falha(QStringLiteral("ConsultarNF"), QStringLiteral("EspdManNFeException: tempo esgotado"));
    auto f = TelaCancelamento();
    f->CancelarNFe(7001);

    ASSERT_NE(Cancelada(), nullptr) << db_->Describe().toStdString();
    EXPECT_EQ(Cancelada()->Param(QStringLiteral("protocolo")).ToString(), kProtocoloEvento);
    // The date is that of the event's registration, rewritten in the database's format, and not
    // the noon of the scripted clock.
    EXPECT_EQ(Cancelada()->Param(QStringLiteral("data_cancelamento")).ToString(), QStringLiteral("17/12/2026 11:00:00"));
    // No component wrote an XML file in this test, and the marking goes ahead without one.
    EXPECT_EQ(Cancelada()->Param(QStringLiteral("xml")).ToString(), QString());
    EXPECT_EQ(db_->Count(QStringLiteral("PKG_NOTA_FISCAL.CANCELAR_NFE")), 2);
    // The event's reason went into the situation's description; the green closing line is
    // the result's own return text, which the event reply does not give.
    EXPECT_FALSE(f->RichProgresso->Lines().Text().contains(QStringLiteral("Evento registrado e vinculado a NF-e"))) << f->RichProgresso->Lines().Text().toStdString();
}

// Neither a consultation that still answers 100 (authorised) nor a failed one, combined with an
// event refused with 573, may count as a cancellation. The database call made before the event is
// then rolled back.
TEST_F(CancelamentoNativo, ARefusedEventRollsBackAndLeavesTheInvoicePending)
{
    struct Caso {
        const char* nome;
        bool consultaFalha;
    };
    for (const Caso& c : {Caso{"consultation still authorised", false}, Caso{"consultation failed, no 135", true}}) {
        SCOPED_TRACE(c.nome);
        // The searches below go through the whole log, so statements of the previous case have to
        // be dropped first.
        db_->ClearLog();
        // Takes the place of the fixture's fake for one case, with its own replies and call
        // counts. The screen is declared later and is therefore destroyed before it.
        ScopedEdocFake sefaz;
        // A refused event: status 573 and no protocol to fall back on.
        sefaz.Responde(QStringLiteral("CancelarNFeEvento"),
                       RespostaEvento(TDocumentoSefaz::dsNFe, kChaveEnvioNativo, QString(), QStringLiteral("2026-12-17T11:00:00-03:00"),
                                      QStringLiteral("110111"), QStringLiteral("573"), QStringLiteral("Rejeicao: Duplicidade de evento")));
        if (c.consultaFalha)
            sefaz.Falha(QStringLiteral("ConsultarNF"), QStringLiteral("EspdManNFeException: tempo esgotado"));
        else
            sefaz.Responde(QStringLiteral("ConsultarNF"),
                           RespostaConsulta(TDocumentoSefaz::dsNFe, {kChaveEnvioNativo, "100", "Autorizado o uso da NF-e", "135260000012345"}));
        auto f = TelaCancelamento();
        f->CancelarNFe(7001);

        // The change to P was made apart from the rolled-back transaction, so it stays and shows
        // that the invoice still awaits a result.
        EXPECT_EQ(Situacoes(), std::vector<QString>({QStringLiteral("P")}));
        EXPECT_EQ(Cancelada(), nullptr);
        ASSERT_NE(db_->Find(QStringLiteral("PKG_NOTA_FISCAL.CANCELAR_NFE")), nullptr);
        // The call did run, ahead of the event; the refusal undoes it instead of preventing it.
        EXPECT_TRUE(db_->Find(QStringLiteral("PKG_NOTA_FISCAL.CANCELAR_NFE"))->RolledBack());
        EXPECT_EQ(CorDaLinhaNativo(*f, QStringLiteral("Rejeicao: Duplicidade de evento")), clRed);
    }
}

// Without the confirmation CancelarNFe stops after writing P. Neither the database's cancellation
// nor the event may follow.
TEST_F(CancelamentoNativo, WithoutTheConfirmationTheInvoiceOnlyGoesToProcessing)
{
    auto f = TelaCancelamento(false);
    f->CancelarNFe(7001);
    EXPECT_EQ(Situacoes(), std::vector<QString>({QStringLiteral("P")}));
    EXPECT_EQ(db_->Find(QStringLiteral("PKG_NOTA_FISCAL.CANCELAR_NFE")), nullptr);
    EXPECT_EQ(sefaz_.Contagem(QStringLiteral("CancelarNFeEvento")), 0);
}

TEST_F(CancelamentoNativo, AnInvoiceOutOfAuthorisationOrInAnOpenMdfeIsRefusedAlone)
{
    struct Caso {
        QString situacao;
        QString mdfe;
        QString aviso;  // empty: the cancellation goes ahead
    };
    const QString fora = QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Autorizada\"!");
    const QString ligada = QStringLiteral("Atenção! A Nota Fiscal não poderá ser cancelada pois está ligada a um MDFe que está com a situação \"Autorizado\"!");
    // An invoice in P is refused whatever its MDF-e. For an authorised one, an MDF-e in A or E
    // blocks the cancellation, while D and C let it through.
    for (const Caso& c : {Caso{"P", "", fora}, Caso{"A", "A", ligada}, Caso{"A", "E", ligada}, Caso{"A", "D", ""}, Caso{"A", "C", ""}}) {
        SCOPED_TRACE((c.situacao + "/" + c.mdfe).toStdString());
        db_->ClearLog();
        situacaoNota_ = c.situacao;
        situacaoMDFe_ = c.mdfe;
        ScopedEdocFake sefaz;
        sefaz.Responde(QStringLiteral("CancelarNFeEvento"), RespostaEvento(TDocumentoSefaz::dsNFe, kChaveEnvioNativo, kProtocoloEvento));
        sefaz.Falha(QStringLiteral("ConsultarNF"), QStringLiteral("EspdManNFeException: sem resposta"));
        // A script of its own for each case, so that VerifyAllUsed speaks of this case's warning
        // alone.
        DialogScript dialogs;
        // Without this line a warning in one of the accepted cases has no answer waiting, which is
        // how those cases show that no refusal came.
        if (!c.aviso.isEmpty()) dialogs.Expect(c.aviso);
        auto f = TelaCancelamento();
        f->CancelarNFe(7001);
        dialogs.VerifyAllUsed();
        EXPECT_EQ(sefaz.Contagem(QStringLiteral("CancelarNFeEvento")), c.aviso.isEmpty() ? 1 : 0);
        // A refusal comes before the first change of situation: the list is empty, without even
        // the P that an accepted cancellation writes.
        EXPECT_EQ(Situacoes(), c.aviso.isEmpty() ? std::vector<QString>({QStringLiteral("P"), QStringLiteral("C")}) : std::vector<QString>());
    }
}

TEST_F(CancelamentoNativo, AnEmptyJustificationTakesTheStoredOneOrTheDefault)
{
    struct Caso {
        QString informada;
        Variant guardada;
        QString enviada;
    };
    // Three blanks count as empty and give way to the stored text; with nothing stored either, the
    // fixed default is used. A justification typed by the user wins over a stored one.
    for (const Caso& c : {Caso{"   ", QStringLiteral("Pedido duplicado pelo vendedor"), "Pedido duplicado pelo vendedor"},
                          Caso{"", Variant(Null), "Erro na Digitação da Nota Fiscal"},
                          Caso{"Cliente desistiu da compra", QStringLiteral("Outra"), "Cliente desistiu da compra"}}) {
        SCOPED_TRACE(c.enviada.toStdString());
        db_->ClearLog();
        justificativaGuardada_ = c.guardada;
        ScopedEdocFake sefaz;
        sefaz.Responde(QStringLiteral("CancelarNFeEvento"), RespostaEvento(TDocumentoSefaz::dsNFe, kChaveEnvioNativo, kProtocoloEvento));
        sefaz.Falha(QStringLiteral("ConsultarNF"), QStringLiteral("EspdManNFeException: sem resposta"));
        auto f = TelaCancelamento();
        // Replaces the answers that TelaCancelamento has just filled in, of which the
        // justification alone differs.
        f->dadosCancelamento(c.informada, QStringLiteral("D"), 0, 0, 0, true);
        f->CancelarNFe(7001);
        ASSERT_NE(db_->Find(QStringLiteral("PKG_NOTA_FISCAL.CANCELAR_NFE")), nullptr);
        // The database and SEFAZ must receive the same text, so the choice has to be made once,
        // before both calls.
        EXPECT_EQ(db_->Find(QStringLiteral("PKG_NOTA_FISCAL.CANCELAR_NFE"))->Param(QStringLiteral("justificativa")).ToString(), c.enviada);
        EXPECT_EQ(sefaz.Ultima(QStringLiteral("CancelarNFeEvento"))->Argumento(QStringLiteral("aJustificativa")), c.enviada);
    }
}

// Calls the database step directly, without the event. In these cases the parameter is cleared
// when neither the dialog nor the row has a value; otherwise the row's value is used for several
// documents and the dialog's for one. So dialog 5 and row 9 give 9 with several and 5 with one.
TEST_F(CancelamentoNativo, TheReceptionAndDestinationFollowTheDialogOrTheDocumentRow)
{
    struct Caso {
        int recepcaoDialogo;
        Variant recepcaoLinha;
        bool varios;
        Variant esperada;  // Null: a cleared text parameter
    };
    for (const Caso& c : {Caso{0, Variant(Null), false, Variant(Null)}, Caso{0, 0, true, Variant(Null)}, Caso{5, Variant(Null), false, 5},
                          Caso{0, 9, false, 0}, Caso{0, 9, true, 9}, Caso{5, 9, true, 9}, Caso{5, 9, false, 5}}) {
        SCOPED_TRACE(testing::Message() << c.recepcaoDialogo << " / " << c.recepcaoLinha.ToString().toStdString() << " / " << c.varios);
        db_->ClearLog();
        // The row carries the same value in both columns, and the dialog passes the same value
        // twice, so one expected value serves both parameters below.
        db_->OnDataSet(QStringLiteral("Q_NFeSelecionada"))
            .Returns({Col("id_nota_fiscal", ftFloat), Col("CODIGO_EMPRESA", ftFloat), Col("situacao", ftString, 1),
                      Col("id_recepcao_produto", ftFloat), Col("sequencial_pedido_destino", ftFloat)},
                     {{7001.0, 1.0, "A", c.recepcaoLinha, c.recepcaoLinha}});
        auto f = TelaEnvio();
        Selecao(*f);
        f->dadosCancelamento(QStringLiteral("Cliente desistiu da compra"), QStringLiteral("N"), 1, c.recepcaoDialogo, c.recepcaoDialogo, true,
                             c.varios);
        f->Q_cancelamento->Close();
        f->registrarCancelamentoNFe(7001, TDateTime(46373.25));
        const ExecutedStatement* st = db_->Find(QStringLiteral("PKG_NOTA_FISCAL.CANCELAR_NFE"));
        ASSERT_NE(st, nullptr);
        for (const char* p : {"id_recepcao_fisica", "sequencia_pedido_destino"}) {
            const Variant v = st->Param(QString::fromLatin1(p));
            // Null is tested apart from 0 because the two differ here: dialog 0 with row 9 and a
            // single document must send a real 0, not a cleared parameter.
            if (c.esperada.IsNull())
                EXPECT_TRUE(v.IsNull()) << p;
            else
                EXPECT_EQ(v.ToInt(), c.esperada.ToInt()) << p;
        }
        EXPECT_EQ(st->Param(QStringLiteral("motivo_cancelamento")).ToString(), QStringLiteral("N"));
        EXPECT_EQ(st->Param(QStringLiteral("reimprime_nota")).ToInt(), 1);
    }
}

TEST_F(CancelamentoNativo, ADatabaseErrorRollsBackAndReachesTheCaller)
{
    // The database refuses the cancellation with its raw error. The second answer supplies the
    // readable message, and that is the text the caller must receive.
    db_->OnContaining(QStringLiteral("PKG_NOTA_FISCAL.CANCELAR_NFE")).Fails(QStringLiteral("ORA-20001: Nota com titulo baixado"));
    db_->OnContaining(QStringLiteral("pkg_erro.MENSAGEM_PKG")).Returns({Col("mensagem", ftString, 200)}, {{"Nota com título baixado"}});
    dialogs_.Expect(QStringLiteral("Ocorreu um erro durante o cancelamento da NFe.\rVerifique a mensagem destacada em vermelho no campo "
                                   "\"Progresso\" !"));
    auto f = TelaCancelamento();
    try {
        f->CancelarNFe(7001);
        // Reached when no exception came; without it the test would pass on a swallowed error.
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_EQ(ExceptionText(e), QStringLiteral("Nota com título baixado"));
    }
    dialogs_.VerifyAllUsed();
    // The database call comes before the event so that its refusal stops everything: SEFAZ is not
    // told of a cancellation that the database did not accept.
    EXPECT_EQ(sefaz_.Contagem(QStringLiteral("CancelarNFeEvento")), 0);
    EXPECT_EQ(Cancelada(), nullptr);
    EXPECT_TRUE(db_->TransactionLog().contains(QStringLiteral("ROLLBACK")));
}

TEST_F(CancelamentoNativo, APaperInvoiceIsCancelledInTheDatabaseOnly)
{
    // Set before the screen is built, because the parameters are read while it is being prepared.
    utilizaNFe_ = 0;
    notaComOcorrencia_ = 7002;
    quantidade_ = 2;
    auto f = TelaCancelamento();
    f->cancelarNFeSelecionadas(f->Q_NFeSelecionada);
    // The second invoice has devolution occurrences and stays out.
    const auto chamadas = db_->FindAll(QStringLiteral("PKG_NOTA_FISCAL.CANCELAR_NFE"));
    ASSERT_EQ(chamadas.size(), 1u) << db_->Describe().toStdString();
    // Of the selected 7001 and 7002, the second is left out, and the first is cancelled with a
    // single committed call since there is no event and no marking.
    EXPECT_EQ(chamadas[0]->Param(QStringLiteral("id_nota_fiscal")).ToDouble(), 7001.0);
    EXPECT_TRUE(chamadas[0]->Committed());
    EXPECT_EQ(sefaz_.Contagem(QStringLiteral("CancelarNFeEvento")), 0);
    // A paper invoice does not pass through the P and C situations of the electronic one.
    EXPECT_TRUE(Situacoes().empty());
}

TEST_F(CancelamentoNativo, AConsultationFindingTheInvoiceCancelledRunsTheDatabaseCallOnceInTheMarking)
{
    auto f = TelaCancelamento();
    // Enters at the marking, as a consultation does when it learns of a cancellation by itself.
    // The database's cancellation runs inside the marking, so one call is expected here against
    // two when the event is sent from the screen.
    f->setarSituacaoNFeCancelada(7001, kProtocoloEvento, QStringLiteral("17/12/2026 11:00:00"), QStringLiteral("<xml/>"));
    ASSERT_EQ(db_->Count(QStringLiteral("PKG_NOTA_FISCAL.CANCELAR_NFE")), 1);
    ASSERT_NE(Cancelada(), nullptr);
    EXPECT_TRUE(Cancelada()->Committed());
    EXPECT_TRUE(db_->Find(QStringLiteral("PKG_NOTA_FISCAL.CANCELAR_NFE"))->Committed());
}

// ---------------------------------------------------------------- through the dialog

namespace {

// Goes through the real dialog instead of filling in its answers. The selection's rows carry the
// order, the reception and the count of reader items, which decide the panels that the dialog
// shows.
class DialogoCancelamentoNativo : public CancelamentoNativo {
protected:
    void SetUp() override
    {
        CancelamentoNativo::SetUp();
        if (HasFatalFailure()) return;
        db_->OnDataSet(QStringLiteral("Q_NFeSelecionada")).Do([this](const ExecutedStatement&) {
            ScriptRows linhas;
            // Row i is invoice 7001 + i, number 1501 + i, order 3001 + i and note 5001 + i. Rows
            // beyond the end of leitor_ get 0 reader items, so an empty vector means that nothing
            // was shipped through the reader.
            for (int i = 0; i < quantidade_; ++i)
                linhas.push_back({7001.0 + i, 1.0, 1501.0 + i, "A", kChaveEnvioNativo, 0, 1, i < int(leitor_.size()) ? leitor_[i] : 0,
                                  Variant(Null), Variant(Null), 0, 3001.0 + i, 5001.0 + i});
            return ScriptAnswer::MakeRows({Col("id_nota_fiscal", ftFloat), Col("CODIGO_EMPRESA", ftFloat), Col("numero_documento", ftFloat),
                                           Col("situacao", ftString, 1), Col("chave_acesso", ftString, 44), Col("tipo_documento", ftInteger),
                                           Col("forma_emissao", ftInteger), Col("qtd_itens_leitor", ftInteger),
                                           Col("id_recepcao_produto", ftFloat), Col("sequencial_pedido_destino", ftFloat),
                                           Col("finalizada_tranferencia_pedido", ftInteger), Col("sequencial_pedido", ftFloat),
                                           Col("sequencial_nota", ftFloat)},
                                          linhas);
        });
    }
    // The screen's cancellation with the dialog answered by `responde`.
    // From billing (the load-list tab visible) the dialog may ask about the shipped goods.
    void Cancela(const std::function<void(TF_eDocNFeCancelamento&)>& responde, bool romaneio = false)
    {
        auto f = TelaEnvio();
        f->spdNFe->DiretorioXmlDestinatario = pasta_.filePath(QStringLiteral("xml"));
        f->abrirParametros();
        // Set before the cancellation starts, since the dialog receives the tab's visibility as
        // vTabRomaneioVisible.
        f->TabSheetRomaneio->TabVisible(romaneio);
        Selecao(*f);
        // Registered before gerenciaCancelamento, which blocks until the dialog is answered. The
        // handler runs inside that call, so capturing locals by reference is sound.
        modal_.On(QStringLiteral("TF_eDocNFeCancelamento"), [&](TForm& form) {
            auto& d = dynamic_cast<TF_eDocNFeCancelamento&>(form);
            EXPECT_EQ(d.Caption(), QStringLiteral("Cancelamento"));
            // The dialog works on the screen's own query and not on a copy: its filter and its
            // edits to the rows are what the cancellation sees afterwards.
            EXPECT_EQ(d.vQ_NFeSelecionada, f->Q_NFeSelecionada);
            EXPECT_EQ(d.vTabRomaneioVisible, romaneio);
            if (!romaneio) EXPECT_FALSE(d.pnlMotivoCancelamento->Visible()) << "not opened from billing: only the justification";
            responde(d);
            // Returns whatever the button clicked in responde has set, so the test acts through
            // the dialog's buttons and not by choosing a result.
            return d.ModalResult();
        });
        tela_ = f.get();
        f->gerenciaCancelamento(f->Q_NFeSelecionada);
        // The dialog's last report, when it went, is never a confirmation.
        EXPECT_FALSE(f->contextoCancelamento.cancelamento_nota);
        // The screen ends with this function, so the pointer is cleared before it would dangle.
        tela_ = nullptr;
    }
    std::vector<int> leitor_;  // qtd_itens_leitor of each selected row
    TF_eDoc_Nativo* tela_ = nullptr;
};

} // namespace

TEST_F(DialogoCancelamentoNativo, OkWithAJustificationCancelsTheSelection)
{
    // The consultation fails on purpose of the script, so the marking relies on the registered
    // event and no XML file is needed.
    EventoRegistrado();
    sefaz_.Falha(QStringLiteral("ConsultarNF"), QStringLiteral("EspdManNFeException: sem resposta"));
    Cancela([](TF_eDocNFeCancelamento& d) {
        d.MemoJustificativaCancelamento->Text(QStringLiteral("Cliente desistiu da compra"));
        // Saves a picture of the filled dialog and fails when it cannot be saved.
        EXPECT_TRUE(SalvaTela(d.Widget()->grab().toImage(), QStringLiteral("edoc_nativo_cancelamento.png")));
        d.SpeedButton3->Click();
    });
    ASSERT_NE(Cancelada(), nullptr) << db_->Describe().toStdString();
    const ExecutedStatement* banco = db_->Find(QStringLiteral("PKG_NOTA_FISCAL.CANCELAR_NFE"));
    EXPECT_EQ(banco->Param(QStringLiteral("justificativa")).ToString(), QStringLiteral("Cliente desistiu da compra"));
    // The reason panel is hidden outside billing, so the reason remains at D and no reception is
    // sent.
    EXPECT_EQ(banco->Param(QStringLiteral("motivo_cancelamento")).ToString(), QStringLiteral("D"));
    EXPECT_TRUE(banco->Param(QStringLiteral("id_recepcao_fisica")).IsNull());
}

TEST_F(DialogoCancelamentoNativo, AJustificationNeedsFifteenCharacters)
{
    EventoRegistrado();
    sefaz_.Falha(QStringLiteral("ConsultarNF"), QStringLiteral("EspdManNFeException: sem resposta"));
    dialogs_.Expect(QStringLiteral("A justificativa deve conter mais de 15 caracteres!"));
    Cancela([](TF_eDocNFeCancelamento& d) {
        d.MemoJustificativaCancelamento->Text(QStringLiteral("Cliente errado"));  // 14
        // The refusal aborts inside the click and leaves vConfirma false. The dialog stays usable,
        // and the second attempt corrects the text in the same instance.
        EXPECT_THROW(d.SpeedButton3->Click(), EAbort);
        EXPECT_FALSE(d.vConfirma);
        d.MemoJustificativaCancelamento->Text(QStringLiteral("Cliente errado!"));  // 15
        d.SpeedButton3->Click();
        EXPECT_TRUE(d.vConfirma);
    });
    EXPECT_NE(Cancelada(), nullptr);
}

TEST_F(DialogoCancelamentoNativo, LeavingTheDialogCancelsNothing)
{
    // The typed justification must be dropped with the dialog: not even the P situation is
    // written.
    Cancela([](TF_eDocNFeCancelamento& d) {
        d.MemoJustificativaCancelamento->Text(QStringLiteral("Cliente desistiu da compra"));
        d.B_Sair->Click();
    });
    EXPECT_TRUE(Situacoes().empty());
    EXPECT_EQ(db_->Find(QStringLiteral("PKG_NOTA_FISCAL.CANCELAR_NFE")), nullptr);
    EXPECT_EQ(sefaz_.Contagem(QStringLiteral("CancelarNFeEvento")), 0);
}

// The paper panel: "Formulário" asks for the form to be printed again, "Integral" does
// not, and an invoice sent electronically is never reprinted.
TEST_F(DialogoCancelamentoNativo, ThePaperPanelsReprintChoiceReachesTheDatabase)
{
    struct Caso {
        bool formulario;
        int utilizaNFe;
        int reimprime;
    };
    EventoRegistrado();
    sefaz_.Falha(QStringLiteral("ConsultarNF"), QStringLiteral("EspdManNFeException: sem resposta"));
    situacao_ = QStringLiteral("A");
    // No selected invoice carries devolution occurrences.
    db_->OnContaining(QStringLiteral("BOLETIM_OCORRENCIA_DEV_ITEM B, NORVA_MAT.NOTA_SAIDA NS")).Returns({Col("QTDE", ftInteger)}, {{0}});
    // The choice of the form counts for a paper company alone: the form with UTILIZA_NFE 0 sends
    // 1, the integral cancellation sends 0, and the form with UTILIZA_NFE 1 sends 0 as well.
    for (const Caso& c : {Caso{true, 0, 1}, Caso{false, 0, 0}, Caso{true, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << (c.formulario ? "Formulário" : "Integral") << " / UTILIZA_NFE " << c.utilizaNFe);
        db_->ClearLog();
        // Assigned before TelaEnvio and abrirParametros, which read the company's parameters.
        utilizaNFe_ = c.utilizaNFe;
        auto f = TelaEnvio();
        f->spdNFe->DiretorioXmlDestinatario = pasta_.filePath(QStringLiteral("xml"));
        f->abrirParametros();
        Selecao(*f);
        dialogs_.Expect(QStringLiteral("Deseja realmente Cancelar esta(s) Nota(s)?"), mrYes);
        // Registered in each pass, because one registration answers one showing of the dialog.
        modal_.On(QStringLiteral("TF_eDocNFeCancelamento"), [](TForm& form) {
            auto& d = dynamic_cast<TF_eDocNFeCancelamento&>(form);
            d.MemoJustificativaCancelamento->Text(QStringLiteral("Cliente desistiu da compra"));
            d.SpeedButton3->Click();
            return d.ModalResult();
        });
        // With the NF-e tab shown, a confirmed cancellation shows its group over the protocol.
        TTabSheet* ativa = f->PageControl1->ActivePage();
        f->TabSheetNFe->TabVisible(true);
        // Puts back the page that was active, so making the NF-e tab visible is the sole change to
        // the tabs.
        f->PageControl1->ActivePage(ativa);
        // Made visible beforehand, so the check that it is hidden after the cancellation means
        // something.
        f->PnlProtocolo->Visible(true);
        if (c.formulario)
            f->BtnCancelaFormularioClick(nullptr);
        else
            f->BtnCancelaIntegralClick(nullptr);
        dialogs_.VerifyAllUsed();
        EXPECT_TRUE(f->GroupCancelamento->Visible());
        EXPECT_FALSE(f->PnlProtocolo->Visible());
        const ExecutedStatement* banco = db_->Find(QStringLiteral("PKG_NOTA_FISCAL.CANCELAR_NFE"));
        ASSERT_NE(banco, nullptr) << db_->Describe().toStdString();
        EXPECT_EQ(banco->Param(QStringLiteral("reimprime_nota")).ToInt(), c.reimprime);
    }
}

// ---------------------------------------------------------------- shipped through the reader

namespace {

// Invoices whose orders were shipped through the reader, cancelled from billing: the
// dialog asks for the reason and the reception or destination order, and moves the
// shipped lots through the transfer form.
class DialogoLeitorNativo : public DialogoCancelamentoNativo {
protected:
    void SetUp() override
    {
        DialogoCancelamentoNativo::SetUp();
        if (HasFatalFailure()) return;
        // Shipping lends its transfer form to the dialog, as the module's start-up does.
        RegistraExportacaoProdutosCancelamento();
        EventoRegistrado();
        sefaz_.Falha(QStringLiteral("ConsultarNF"), QStringLiteral("EspdManNFeException: sem resposta"));
        // The first column decides whether a reception is required; it is read from the member
        // when the dialog opens its parameters.
        db_->OnDataSet(QStringLiteral("Q_ParametrosCancelamento")).Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("EXIGE_RECEPCAO_CANCELAMENTO", ftInteger), Col("REALIZA_RECEPCAO_AUTO", ftInteger)},
                                          {{exigeRecepcao_, 0}});
        });
        // Read again at each check, so a test can close the reception while the dialog is open.
        db_->OnDataSet(QStringLiteral("Q_ValidaRecepcaoFisica")).Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("QTDE", ftInteger)}, {{recepcaoEncerrada_ ? 1 : 0}});
        });
        db_->OnDataSet(QStringLiteral("Q_SituacaoPedido"))
            .Returns({Col("TOTAL", ftInteger), Col("EXPEDIDO", ftInteger), Col("EXPEDIDO_PEDIDO", ftInteger),
                      Col("EXPEDIDO_PEDIDO_ATUAL", ftInteger)},
                     {{1, 0, 0, 0}});
        // The transfer form finds both orders.
        db_->OnContaining(QStringLiteral("SELECT c.razao_social, p.codigo_empresa FROM NORVA_VEN.PEDIDO p"))
            .Returns({Col("RAZAO_SOCIAL", ftString, 60), Col("CODIGO_EMPRESA", ftFloat)}, {{"Cliente Demo", 1.0}});
        // An undo fails when the destination order keeps boxes of a similar product.
        db_->OnDataSet(QStringLiteral("Q_Verifica_Similar")).Do([this](const ExecutedStatement&) {
            ScriptRows linhas;
            // A row here makes the undo go on to look for boxes left on the destination, and the
            // answer below finds one. Without the flag there is no similar product and the undo
            // succeeds.
            if (desfazerFalha_) linhas.push_back({1});
            return ScriptAnswer::MakeRows({Col("1", ftInteger)}, linhas);
        });
        db_->OnContaining(QStringLiteral("SELECT 1 FROM NORVA_VEN.ITEM_PEDIDO_LOTE T, NORVA_VEN.ITEM_PEDIDO I")).Returns({Col("1", ftInteger)},
                                                                                                                   {{1}});
    }
    // The transfer form shown for a transfer: which orders it was given.
    void EsperaTransferencia()
    {
        // Serves one showing of the form, so a test calls this once for each transfer it expects.
        // The pair is recorded as origin>destination, for example 3001>4100.
        modal_.On(QStringLiteral("TF_ExportacaoProdutosExpedidos"), [this](TForm& form) {
            auto& t = dynamic_cast<TF_ExportacaoProdutosExpedidos&>(form);
            transferencias_ << t.nedtPedOrigem->Text() + QStringLiteral(">") + t.nedtPedDestino->Text();
            return mrOk;
        });
    }
    // Counts the transfer form's query on composite products. A growing number shows that the form
    // went to work again, even when it was not shown.
    int Composicoes() { return db_->Count(QStringLiteral("NVL(NORVA_MAT.COMPOSICAO_VIRTUAL(P.CODIGO_MATERIAL), 0) COMPOSICAO_VIRTUAL")); }
    // An electronic cancellation calls the database twice per invoice, before the event and
    // again in the marking, with the same values: one call per invoice is kept.
    std::vector<const ExecutedStatement*> Canceladas()
    {
        const auto todas = db_->FindAll(QStringLiteral("PKG_NOTA_FISCAL.CANCELAR_NFE"));
        // An odd number would mean that one of the two calls is missing. The loop's bound then
        // leaves out the unpaired last call instead of reading past the end.
        EXPECT_EQ(todas.size() % 2, 0u);
        std::vector<const ExecutedStatement*> uma;
        // Takes the calls in pairs, so four calls, two for each of two invoices, give the entries
        // at 0 and 2. This holds for electronic cancellations; a paper one makes a single call.
        for (size_t i = 0; i + 1 < todas.size(); i += 2) {
            for (const char* p : {"id_nota_fiscal", "motivo_cancelamento", "id_recepcao_fisica", "sequencia_pedido_destino"})
                EXPECT_EQ(todas[i]->Param(QString::fromLatin1(p)).ToString(), todas[i + 1]->Param(QString::fromLatin1(p)).ToString()) << p;
            uma.push_back(todas[i]);
        }
        return uma;
    }

    int exigeRecepcao_ = 1;
    bool recepcaoEncerrada_ = false;
    bool desfazerFalha_ = false;
    QStringList transferencias_;
};

// Ends inside the quotation on purpose of its users: one message continues with a full stop, the
// other closes the quote and goes on to name the destination orders.
const QString kRestaramItensNativo = QStringLiteral(
    "Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos para o Pedido de Destino! "
    "Por favor, clique novamente em \"Transferência Expedição");

} // namespace

// One invoice of two shipped through the reader, the reception required: the single
// fields, the selection narrowed to it; an empty reception and one not closed for this
// invoice are refused, a closed one goes to the cancellation.
TEST_F(DialogoLeitorNativo, OneReaderInvoiceNeedsAClosedReceptionOfItsOwn)
{
    quantidade_ = 2;
    // The first invoice has reader items and the second has none, so the dialog must count one and
    // narrow the shared selection to it.
    leitor_ = {1, 0};
    Cancela(
        [this](TF_eDocNFeCancelamento& d) {
            EXPECT_TRUE(d.vExistePedidoItensLeitor);
            EXPECT_EQ(d.vQtdNfeSelecComLeitor, 1);
            EXPECT_TRUE(d.pnlMotivoCancelamento->Visible());
            EXPECT_TRUE(d.pnlRecepcaoFisica->Visible());
            EXPECT_TRUE(d.edtRecepcaoFisica->Enabled());
            EXPECT_TRUE(d.pnlPedidoDestino->Visible());
            EXPECT_FALSE(d.pnlDocumentosItensLeitor->Visible());
            EXPECT_TRUE(d.vQ_NFeSelecionada->Filtered());
            EXPECT_EQ(d.vQ_NFeSelecionada->RecordCount(), 1) << "only the invoice with reader items";
            d.MemoJustificativaCancelamento->Text(QStringLiteral("Cliente desistiu da compra"));
            dialogs_.Expect(QStringLiteral("ATENÇÃO! Para o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física "
                                           "encerrada e a mesma se encontra sem preenchimento! Por favor, verifique!"));
            // With the reason left at D and the reception required, an empty reception stops OK
            // before anything is cancelled.
            EXPECT_THROW(d.SpeedButton3->Click(), EAbort);
            d.edtRecepcaoFisica->Text(QStringLiteral("77"));
            dialogs_.Expect(QStringLiteral("Não é possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por favor, "
                                           "verifique!"));
            // Leaving the field validates the number at once, without waiting for OK. The scripted
            // count is 0, so reception 77 does not count as closed.
            EXPECT_THROW(d.edtRecepcaoFisicaExit(d.edtRecepcaoFisica), EAbort);
            const ExecutedStatement* conta = db_->FindLast(QStringLiteral("NORVA_VEN.RECEPCAO_PRODUTO"));
            ASSERT_NE(conta, nullptr);
            // The look-up is tied to the invoice through its note number 5001, so a closed
            // reception that belongs to another invoice would not do.
            EXPECT_EQ(conta->Param(QStringLiteral("SEQUENCIAL_NOTA")).ToDouble(), 5001.0);
            EXPECT_EQ(conta->Param(QStringLiteral("ID_RECEPCAO_PRODUTO")).ToDouble(), 77.0);
            // From here on the same query counts 1, and leaving the field again accepts the same
            // 77.
            recepcaoEncerrada_ = true;
            d.edtRecepcaoFisicaExit(d.edtRecepcaoFisica);
            d.SpeedButton3->Click();
            // OK removes the filter. Otherwise the cancellation, which reads the same query, would
            // miss the invoice without reader items.
            EXPECT_FALSE(d.vQ_NFeSelecionada->Filtered());
        },
        true);
    // Two invoices are cancelled, one of them hidden while the dialog was open.
    const auto canceladas = Canceladas();
    ASSERT_EQ(canceladas.size(), 2u) << "both selected invoices";
    EXPECT_EQ(canceladas[0]->Param(QStringLiteral("motivo_cancelamento")).ToString(), QStringLiteral("D"));
    EXPECT_EQ(canceladas[0]->Param(QStringLiteral("id_recepcao_fisica")).ToInt(), 77);
}

// "Novo Faturamento" for one invoice: its own order is refused as the destination;
// another order's transfer checks the box and the cancellation names that order.
TEST_F(DialogoLeitorNativo, TheOwnOrderIsRefusedAndATransferToAnotherMarksTheBox)
{
    quantidade_ = 1;
    leitor_ = {1};
    // No reception is asked for, which leaves the destination order as the one thing that can
    // block OK.
    exigeRecepcao_ = 0;
    EsperaTransferencia();
    Cancela(
        [this](TF_eDocNFeCancelamento& d) {
            d.rdbNovoFaturamento->Checked(true);
            EXPECT_TRUE(d.edtPedidoDestino->Enabled());
            EXPECT_TRUE(d.btnTranferenciaExpedicao->Visible());
            EXPECT_TRUE(d.pnlRealizouTransferencia->Visible());
            d.MemoJustificativaCancelamento->Text(QStringLiteral("Pedido faturado para o cliente errado"));
            dialogs_.Expect(QStringLiteral("ATENÇÃO! Para o motivo \"Novo Faturamento\" é obrigatório informar uma Pedido de Destino e o mesmo "
                                           "se encontra sem preenchimento! Por favor, verifique!"));
            EXPECT_THROW(d.SpeedButton3->Click(), EAbort);
            // 3001 is the order of the selected row itself. The refusal shows a message without
            // aborting, and oldPedido stays 0 because the number was not accepted.
            d.edtPedidoDestino->Text(QStringLiteral("3001"));
            dialogs_.Expect(QStringLiteral("O Pedido de Destino informado não pode ser o mesmo que o Pedido Origem! "));
            d.edtPedidoDestinoExit(d.edtPedidoDestino);
            EXPECT_EQ(d.oldPedido, 0.0);
            d.edtPedidoDestino->Text(QStringLiteral("4100"));
            d.edtPedidoDestinoExit(d.edtPedidoDestino);
            EXPECT_EQ(d.oldPedido, 4100.0);
            // Not transferred yet: OK waits for it.
            dialogs_.Expect(QStringLiteral("ATENÇÃO!\r") + kRestaramItensNativo + QStringLiteral("."));
            // This refusal does not throw, unlike that of the empty field; the unchanged vConfirma
            // is what shows it.
            d.SpeedButton3->Click();
            EXPECT_FALSE(d.vConfirma);
            dialogs_.Expect(QStringLiteral("Transferência Concluída"));
            // The transfer form answers OK through EsperaTransferencia, and the dialog then ticks
            // the box that the next OK looks at.
            d.btnTranferenciaExpedicao->Click();
            EXPECT_TRUE(d.ckbRealizaTransferencia->Checked());
            d.SpeedButton3->Click();
            EXPECT_TRUE(d.vConfirma);
        },
        true);
    EXPECT_EQ(transferencias_, QStringList{"3001>4100"});
    const auto canceladas = Canceladas();
    ASSERT_EQ(canceladas.size(), 1u);
    EXPECT_EQ(canceladas[0]->Param(QStringLiteral("motivo_cancelamento")).ToString(), QStringLiteral("N"));
    EXPECT_EQ(canceladas[0]->Param(QStringLiteral("sequencia_pedido_destino")).ToInt(), 4100);
    // A reception is meaningless for this reason, and the check accepts it as null or as 0.
    EXPECT_TRUE(canceladas[0]->Param(QStringLiteral("id_recepcao_fisica")).IsNull() ||
                canceladas[0]->Param(QStringLiteral("id_recepcao_fisica")).ToInt() == 0);
}

// Several reader invoices and "Novo Faturamento": OK names the first row without a
// destination, then refuses until every row's transfer is done; each invoice is
// cancelled with its own row's destination.
TEST_F(DialogoLeitorNativo, SeveralReaderInvoicesWaitForEveryRowsTransfer)
{
    quantidade_ = 2;
    leitor_ = {1, 1};
    // Registered twice, because each of the two rows opens the transfer form once.
    EsperaTransferencia();
    EsperaTransferencia();
    Cancela(
        [this](TF_eDocNFeCancelamento& d) {
            EXPECT_TRUE(d.vVariosDocumentosComLeitor);
            EXPECT_TRUE(d.pnlDocumentosItensLeitor->Visible());
            d.rdbNovoFaturamento->Checked(true);
            EXPECT_TRUE(d.cxGrid2Level1NotasFatbotaoTranferenciaExpedicao->Visible());
            d.MemoJustificativaCancelamento->Text(QStringLiteral("Pedido faturado para o cliente errado"));
            dialogs_.Expect(QStringLiteral("ATENÇÃO!\rPara o motivo \"Novo Faturamento\" é obrigatório informar um Pedido de Destino para "
                                           "Documento Nº 1501,\r e o mesmo se encontra sem preenchimento! Por favor, verifique!"));
            // Neither row has a destination yet, and the message names 1501, the first one.
            EXPECT_THROW(d.SpeedButton3->Click(), EAbort);
            TQuery* q = d.vQ_NFeSelecionada;
            double destino = 4100;
            // Typed into the shared query as the grid would do: the first row gets 4100 and the
            // second 4200. Post stores the row before the cursor moves on.
            for (q->First(); !q->Eof(); q->Next()) {
                q->Edit();
                q->FieldByName(QStringLiteral("sequencial_pedido_destino")).AsFloat(destino);
                q->Post();
                destino += 100;
            }
            dialogs_.Expect(QStringLiteral("ATENÇÃO!\r") + kRestaramItensNativo + QStringLiteral("."));
            d.SpeedButton3->Click();
            EXPECT_FALSE(d.vConfirma);
            // The button acts on the query's current row, so the cursor has to be placed before
            // the click.
            q->First();
            dialogs_.Expect(QStringLiteral("Transferência Concluída"));
            d.cxGrid2Level1NotasFatbotaoTranferenciaExpedicaoPropertiesButtonClick(nullptr, 0);
            EXPECT_EQ(q->FieldByName(QStringLiteral("finalizada_tranferencia_pedido")).AsInteger(), 1);
            // One finished row is not enough: OK looks at the whole selection and repeats the
            // refusal.
            dialogs_.Expect(QStringLiteral("ATENÇÃO!\r") + kRestaramItensNativo + QStringLiteral("."));
            d.SpeedButton3->Click();
            EXPECT_FALSE(d.vConfirma) << "the second row is not transferred yet";
            q->Last();
            dialogs_.Expect(QStringLiteral("Transferência Concluída"));
            d.cxGrid2Level1NotasFatbotaoTranferenciaExpedicaoPropertiesButtonClick(nullptr, 0);
            d.SpeedButton3->Click();
            EXPECT_TRUE(d.vConfirma);
        },
        true);
    EXPECT_EQ(transferencias_, (QStringList{"3001>4100", "3002>4200"}));
    const auto canceladas = Canceladas();
    ASSERT_EQ(canceladas.size(), 2u);
    // Each invoice carries its own destination, so the values must differ here; one value taken
    // from the dialog would give the same order twice.
    EXPECT_EQ(canceladas[0]->Param(QStringLiteral("sequencia_pedido_destino")).ToInt(), 4100);
    EXPECT_EQ(canceladas[1]->Param(QStringLiteral("sequencia_pedido_destino")).ToInt(), 4200);
}

// "&Sair" after a transfer undoes it; an undo that fails keeps the dialog open on the
// reader invoices it showed, and nothing is cancelled.
TEST_F(DialogoLeitorNativo, SairUndoesTheTransferAndAFailedUndoKeepsTheDialogOpen)
{
    // Two invoices, one shipped through the reader: the dialog shows that one only.
    quantidade_ = 2;
    leitor_ = {1, 0};
    // The reception is not required, so the test concerns the transfer and its undo alone.
    exigeRecepcao_ = 0;
    EsperaTransferencia();
    // The transfer form's look at the origin order's composite products, so far.
    std::vector<int> vistas;
    Cancela(
        [&](TF_eDocNFeCancelamento& d) {
            d.rdbNovoFaturamento->Checked(true);
            d.edtPedidoDestino->Text(QStringLiteral("4100"));
            d.edtPedidoDestinoExit(d.edtPedidoDestino);
            dialogs_.Expect(QStringLiteral("Transferência Concluída"));
            d.btnTranferenciaExpedicao->Click();
            // The count after the transfer is the base for recognising the two undos that follow.
            vistas.push_back(Composicoes());
            // Makes the undo fail from here on, so the first Sair ends in the message below and
            // the dialog remains open.
            desfazerFalha_ = true;
            dialogs_.Expect(kRestaramItensNativo + QStringLiteral("\" de todos os Pedidos de Destino"));
            d.B_Sair->Click();
            // The dialog refuses to close: the next step finds it still open.
            modal_.On(QStringLiteral("TF_eDocNFeCancelamento"), [&](TForm& form) {
                // The same dialog object comes back, so its fields and the transfer made earlier
                // are still there.
                EXPECT_EQ(&form, &d);
                EXPECT_TRUE(d.vQ_NFeSelecionada->Filtered()) << "the dialog still open shows the reader invoices only";
                EXPECT_EQ(d.vQ_NFeSelecionada->RecordCount(), 1);
                vistas.push_back(Composicoes());
                // With the failure switched off, the second Sair can undo the transfer and close
                // the dialog.
                desfazerFalha_ = false;
                d.B_Sair->Click();
                return d.ModalResult();
            });
        },
        true);
    vistas.push_back(Composicoes());
    // Each undo went through the transfer form; only the failed one looked for boxes
    // left on the destination.
    ASSERT_EQ(vistas.size(), 3u);
    // Each step adds queries to the count: the failed undo raises it over the transfer's base, and
    // the successful one raises it again.
    EXPECT_GT(vistas[1], vistas[0]);
    EXPECT_GT(vistas[2], vistas[1]);
    EXPECT_EQ(db_->Count(QStringLiteral("SELECT 1 FROM NORVA_VEN.ITEM_PEDIDO_LOTE T, NORVA_VEN.ITEM_PEDIDO I")), 1) << "the failed undo's look";
    // Neither leaving nor undoing may reach the cancellation, in the database or at SEFAZ.
    EXPECT_EQ(db_->Find(QStringLiteral("PKG_NOTA_FISCAL.CANCELAR_NFE")), nullptr);
    EXPECT_EQ(sefaz_.Contagem(QStringLiteral("CancelarNFeEvento")), 0);
}

// On the native dialog both destination look-ups, the grid row's and the single field's,
// start their search on the second field (the customer); the reception's on the first.
TEST_F(DialogoLeitorNativo, TheDestinationLookupsStartOnTheCustomer)
{
    quantidade_ = 2;
    leitor_ = {1, 1};
    // The searches find no rows; it is enough that their columns are known, since the search form
    // offers them as fields.
    db_->OnContaining("FROM NORVA_VEN.PEDIDO P, NORVA_VEN.ENTIDADE E")
        .Returns({Col("Nº Pedido Destino", ftInteger), Col("Cliente", ftInteger), Col("Nome Fantasia", ftString, 60)}, {});
    db_->OnContaining("RP.DATA_RECEPCAO").Returns({Col("Nº Recepção Física", ftInteger), Col("Data Recepção", ftDateTime)}, {});
    QList<int> campos;
    const auto pesquisa = [&](TForm& t) {
        // The index counts from 0, so 1 is the second field, the customer.
        campos << static_cast<TF_PesquisaGlobal5&>(t).ComboBox1->ItemIndex();
        // Cancelling the search chooses nothing, so no destination or reception is filled in along
        // the way.
        return mrCancel;
    };
    // One registration for each of the three look-ups below.
    for (int i = 0; i < 3; ++i) modal_.On(QStringLiteral("TF_PesquisaGlobal5"), pesquisa);
    Cancela(
        [&](TF_eDocNFeCancelamento& d) {
            // The handlers are called directly with the column's button index, because a click in
            // a grid cell would first need the row to be in editing.
            d.cxGrid2Level1NotasFatRecepcaoFisica->Properties.OnButtonClick(d.cxGrid2Level1NotasFatRecepcaoFisica, 0);
            d.cxGrid2Level1NotasFatPedidoDestino->Properties.OnButtonClick(d.cxGrid2Level1NotasFatPedidoDestino, 0);
            d.spBtnPesquisaPedidoDestinoClick(d.spBtnPesquisaPedidoDestino);
            d.B_Sair->Click();
        },
        true);
    // The order is that of the calls: the reception starts on the first field, and the row's
    // destination and the single field's destination on the second.
    EXPECT_EQ(campos, (QList<int>{0, 1, 1}));
}
