// Emission modes, the service status, the EPEC control and the manager's reachability,
// against a loopback fake manager that answers only the requests it knows (404 otherwise).
#include "edoc/manager/U_eDoc.h"
#include "edoc/common/U_eDocContingenciaEPEC.h"
#include "platform/core/Timer.h"
#include "platform/db/Query.h"
#include "platform/ui/testing/GTest.h"
#include "support/ScriptedDatabase.h"
#include "tests/support/HttpTestServer.h"
#include <gtest/gtest.h>

namespace {

// Runs TF_eDoc between two fakes: a scripted database that recognises statements by a fragment of
// their text, and a loopback HTTP server that answers from the map respostas_. Each test calls
// Parametros, which points the form at the server's port, and then Tela, which builds the form and
// fills the modes, before it switches modes, reads a status or feeds in a reply line. Replies are
// looked up when a request arrives, so a test may add or replace one midway. Results are read from
// the form's controls, the expected dialogs and the requests the server recorded.
TComponent* const kSemDonoModos = nullptr;
// Must agree with the CNPJ, group, user and password in the row of Parametros. The server compares
// it whole, so any reply other than 404 also shows that the form built its login from those
// parameters.
const QByteArray kCookieModos = "ManagerAPIWeb=cnpj=12345678000199&grupo=MATRIZ&usuario=edoc&senha=s3nha;";
// %1 takes the current mode. The blocks are parted by the same "|" that Parametros gives as
// delimiter, and the SVC line ends in a semicolon that must not reach its label.
const QString kStatusModos = QStringLiteral(
    "AMBIENTE=2 - Homologação|\r\nMODOATUAL=%1|\r\nSCAN=107 Serviço SVC em Operação;\r\nNORMAL=107 Serviço em Operação|\r\n[Estatística]\r\nx=1");

class EdocModosTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The port exists only once the server listens, and Parametros puts it in the database
        // row, so this has to come first.
        ASSERT_TRUE(server_.Listen());
        server_.Handler = [this](const HttpTestRequest& r) {
            HttpTestResponse resp;
            // The key is the method, a blank and the target with its query string, for instance
            // "GET /ManagerAPIWeb/nfe/status". A different parameter is therefore a different
            // request.
            const auto it = respostas_.find(r.method + " " + r.target);
            if (it == respostas_.end() || r.Header("cookie") != kCookieModos) {
                resp.status = 404;
                resp.reason = "Not Found";
                return resp;
            }
            resp.body = it->second.toUtf8();
            return resp;
        };
        // The delivery list holds one selected invoice, number 10 of company 3. The same company
        // appears in the parameters row and in the EPEC count.
        db_->OnContaining("CI.CHAVE = 14) AND NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL")
            .Returns({Col("SEL", ftInteger), Col("ID_NOTA_FISCAL", ftFloat), Col("CODIGO_EMPRESA", ftFloat)}, {{1, 10.0, 3.0}});
        db_->OnContaining("NORVA_NFE.DESCRICAO_SITUACAO(:SITUACAO)").Returns({Col("DESCRICAO", ftString, 100)}, {{"Processamento"}});
        // Answered by a function and not by fixed rows, so a test can change pais_ after the form
        // is built and the next execution sees the new country.
        db_->OnContaining("SELECT CODIGO_PAIS_EMPRESA FROM NORVA.CONFIG_NORVA").Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("CODIGO_PAIS_EMPRESA", ftInteger)}, {{pais_}});
        });
    }
    // Called by each test before Tela, because setarParametrosEDoc reads this row. The SVC column
    // supplies the text of the third NF-e mode, and the two arguments govern the EPEC control,
    // which is off by default.
    void Parametros(int ativaEpec = 0, int intervalo = 0)
    {
        db_->OnContaining("FROM NORVA_NFE.PARAMETROS P, NORVA_FIS.EMPRESA E, NORVA_FIN.PARAMETROS PF")
            .Returns({Col("CODIGO_EMPRESA", ftFloat), Col("EDOC_HOST", ftString, 60), Col("EDOC_PORTA", ftString, 6),
                      Col("EDOC_GRUPO", ftString, 30), Col("EDOC_USUARIO", ftString, 30), Col("EDOC_SENHA", ftString, 30),
                      Col("EDOC_DELIMITADOR", ftString, 3), Col("CNPJ", ftString, 14), Col("SVC", ftString, 6),
                      Col("ATIVA_CONTROLE_EPEC", ftInteger), Col("CONTROLE_EPEC_INTERVALO", ftInteger)},
                     {{3.0, "127.0.0.1", QString::number(server_.Port()), "MATRIZ", "edoc", "s3nha", "|", "12345678000199",
                       "SVC-AN", ativaEpec, intervalo}});
    }
    // The order matters: the delivery list is opened and its tab made active before the parameters
    // are read, and the modes are filled after them because one entry takes its text from the
    // parameters. The form starts in the normal mode, without any request to the manager.
    std::unique_ptr<TF_eDoc> Tela()
    {
        auto f = std::make_unique<TF_eDoc>(kSemDonoModos);
        f->Q_Romaneio->Open();
        f->PageControl1->ActivePage(f->TabSheetRomaneio);
        f->setarParametrosEDoc();
        f->carregarModosNFe();
        f->comboModo->ItemIndex(0);
        return f;
    }
    // Compares the whole target, query string included, and counts repeats, so it can show that a
    // request was not sent a second time.
    int Pedidos(const QByteArray& alvo) const
    {
        int n = 0;
        for (const HttpTestRequest& r : server_.Requests) n += r.target == alvo;
        return n;
    }

    ScopedScriptedDatabase db_;
    DialogScript dialogs_;
    HttpTestServer server_;
    std::map<QByteArray, QString> respostas_;
    // With this country the status is requested; the throttling test sets another one to stand for
    // a company abroad.
    int pais_ = 1058;
};

} // namespace

TEST_F(EdocModosTest, TheSelectedModeByIndexAndText)
{
    Parametros();
    auto f = Tela();
    ASSERT_EQ(f->comboModo->Items().Count(), 4);
    EXPECT_EQ(f->comboModo->Items().Strings(2), "SVC-AN");  // the company's virtual SEFAZ
    struct Caso {
        int indice;
        int16_t codigo;
        const char* descricao;
    };
    // The emission code is not the position in the list: index 2 gives 6 and index 3 gives 4.
    for (const Caso c : {Caso{0, 1, "Normal"}, Caso{1, 5, "FS-DA"}, Caso{2, 6, "SVC-AN"}, Caso{3, 4, "EPEC"}}) {
        f->comboModo->ItemIndex(c.indice);
        EXPECT_EQ(f->formaEmissaoSelecionada().codigo, c.codigo);
        EXPECT_EQ(f->formaEmissaoSelecionada().descricao, c.descricao);
    }
    // Index 1 is FS-DA whatever its text says.
    f->comboModo->Items().Strings(1, QStringLiteral("Outro"));
    f->comboModo->ItemIndex(1);
    EXPECT_EQ(f->formaEmissaoSelecionada().codigo, 5);
    // The CT-e modes replace the NF-e ones in the same combo. Index 2 now means 7 where it meant
    // 6, so the selection must be read by the method that belongs to the list loaded.
    f->carregarModosCTe();
    for (const Caso c : {Caso{0, 1, "Normal"}, Caso{1, 5, "FS-DA"}, Caso{2, 7, "SVC-RS"}, Caso{3, 8, "SVC-SP"}}) {
        f->comboModo->ItemIndex(c.indice);
        EXPECT_EQ(f->obterFormaEmissaoCTe().codigo, c.codigo);
    }
}

TEST_F(EdocModosTest, StatusRepliesMoveTheComboAndFillTheLabels)
{
    Parametros();
    auto f = Tela();
    struct Caso {
        const char* modo;
        int indice;  // -1: unchanged
    };
    // Several words lead to one entry: FS and FSDA to index 1, SVCRS and SVCAN to index 2, even
    // though that entry reads SVC-AN here. An unknown word must leave the selection alone.
    for (const Caso c : {Caso{"Normal", 0}, Caso{"NORMAL", 0}, Caso{"FS", 1}, Caso{"FSDA", 1}, Caso{"SVCRS", 2},
                         Caso{"SVCAN", 2}, Caso{"EPEC", 3}, Caso{"OUTRO", -1}}) {
        SCOPED_TRACE(c.modo);
        // Starts from 3 in each round, so a case cannot pass on the selection left by the one
        // before it.
        f->comboModo->ItemIndex(3);
        EXPECT_EQ(f->validarStatus(kStatusModos.arg(QString::fromLatin1(c.modo))), c.modo);
        EXPECT_EQ(f->comboModo->ItemIndex(), c.indice < 0 ? 3 : c.indice);
        // For NF-e the reason box goes with any mode other than normal; for CT-e, below, only
        // FS-DA opens it.
        EXPECT_EQ(f->GroupBoxMotivoContingencia->Visible(), f->comboModo->ItemIndex() != 0);
    }
    EXPECT_EQ(f->lblAmbiente->Caption(), "2 - Homologação");
    // The status code 107 and the closing semicolon are cut off, while the environment label keeps
    // its "2 - ".
    EXPECT_EQ(f->lblScan->Caption(), "Serviço SVC em Operação");
    EXPECT_EQ(f->lblSefaz->Caption(), "Serviço em Operação");

    // The CT-e words as the manager writes them: "NORMAL" in capitals selects nothing.
    f->carregarModosCTe();
    for (const Caso c : {Caso{"Normal", 0}, Caso{"NORMAL", -1}, Caso{"FSDA", 1}, Caso{"SVCRS", 2}, Caso{"SVCSP", 3}}) {
        SCOPED_TRACE(c.modo);
        // With nothing selected beforehand, a word that selects nothing stays visible as -1.
        f->comboModo->ItemIndex(-1);
        f->validarStatusCTe(kStatusModos.arg(QString::fromLatin1(c.modo)));
        EXPECT_EQ(f->comboModo->ItemIndex(), c.indice);
        EXPECT_EQ(f->GroupBoxMotivoContingencia->Visible(), c.indice == 1);
    }
}

// A company that does not permit FS-DA gets that entry marked disabled whenever a mode
// list is filled, for CT-e and for NF-e.
TEST_F(EdocModosTest, FillingTheModesMarksFsdaDisabledWhenNotPermitted)
{
    Parametros();
    auto f = Tela();
    // The list was already filled by Tela with the mode permitted; the mark appears only when the
    // modes are loaded again.
    f->vPermiteContigenciaFSDA = false;
    f->carregarModosCTe();
    EXPECT_NE(f->comboModo->Items().Strings(1), QStringLiteral("FS-DA"));
    // The entry keeps its place and its first letters, so the lookup by index still works. The
    // wording of the mark itself is left open.
    EXPECT_TRUE(f->comboModo->Items().Strings(1).startsWith(QStringLiteral("FS-DA")));
    f->carregarModosNFe();
    EXPECT_NE(f->comboModo->Items().Strings(1), QStringLiteral("FS-DA"));
    f->vPermiteContigenciaFSDA = true;
    f->carregarModosCTe();
    EXPECT_EQ(f->comboModo->Items().Strings(1), QStringLiteral("FS-DA"));
}

TEST_F(EdocModosTest, ASwitchSendsTheManagersNameForTheMode)
{
    Parametros();
    // The screen says SVC-AN but the manager is sent SVCAN, without the hyphen. Any other spelling
    // would meet a 404.
    respostas_["GET /ManagerAPIWeb/nfe/modo?Modo=SVCAN"] = QStringLiteral("OK|Modo alterado para SVCAN");
    respostas_["GET /ManagerAPIWeb/nfe/modo?Modo=EPEC"] = QStringLiteral("OK|Modo alterado para EPEC");
    respostas_["GET /ManagerAPIWeb/nfe/modo?Modo=Normal"] = QStringLiteral("OK|Modo alterado para Normal");
    auto f = Tela();
    // Registered before the switch, because the dialog comes up inside alterarModoNFe.
    dialogs_.Expect(QStringLiteral("Modo de Emissão alterado com sucesso para Contingência SVC-AN\rInforme o Motivo da Contingência."));
    f->alterarModoNFe(QStringLiteral("SVC-AN"));
    EXPECT_TRUE(f->GroupBoxMotivoContingencia->Visible());
    const TRtfText log = f->RichProgresso->Content();
    // Three lines in the progress log, the third being the manager's own text with the "OK|"
    // removed.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[2][0].Text, "Modo alterado para SVCAN");
    dialogs_.Expect(QStringLiteral("Modo de Emissão alterado com sucesso para Contingência EPEC\rInforme o Motivo da Contingência."));
    f->alterarModoNFe(QStringLiteral("EPEC"));
    // Going back to normal asks for no reason, so the message is a single line and the reason box
    // closes.
    dialogs_.Expect(QStringLiteral("Modo de Emissão alterado com sucesso para Normal"));
    f->alterarModoNFe(QStringLiteral("Normal"));
    EXPECT_FALSE(f->GroupBoxMotivoContingencia->Visible());
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/modo?Modo=SVCAN"), 1);
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/modo?Modo=EPEC"), 1);
}

TEST_F(EdocModosTest, AFailedSwitchShowsTheErrorAndRereadsTheStatus)
{
    Parametros();
    // The class and the message of an EXCEPTION reply are joined by a blank in the dialog, without
    // the separators.
    respostas_["GET /ManagerAPIWeb/nfe/modo?Modo=SVCAN"] = QStringLiteral("EXCEPTION|EspdManNFeException|sem certificado");
    respostas_["GET /ManagerAPIWeb/nfe/status"] = kStatusModos.arg(QStringLiteral("Normal"));
    auto f = Tela();
    // Puts the combo where the user's choice would have left it. The switch then fails, so the
    // selection has to be brought back from 2 to the mode that the status reply names.
    f->comboModo->ItemIndex(2);
    dialogs_.Expect(QStringLiteral("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r"
                                   "EspdManNFeException sem certificado"));
    f->alterarModoNFe(QStringLiteral("SVC-AN"));
    EXPECT_EQ(f->comboModo->ItemIndex(), 0);  // the manager's real mode
    // Traces of the status reading: it disables the refresh button and starts the timer that ends
    // the pause.
    EXPECT_FALSE(f->btnAtualizaStatus->Enabled());
    EXPECT_TRUE(f->TimerAtualizaStatus->Enabled());
}

TEST_F(EdocModosTest, FsdaNotPermittedGoesBackToNormalWithoutARequest)
{
    Parametros();
    auto f = Tela();
    f->vPermiteContigenciaFSDA = false;
    f->comboModo->ItemIndex(1);
    dialogs_.Expect(QStringLiteral("O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais."));
    // Calls the combo's handler directly, as when the list closes after a choice.
    f->comboModo->OnCloseUp(f->comboModo);
    EXPECT_EQ(f->comboModo->ItemIndex(), 0);
    EXPECT_TRUE(server_.Requests.isEmpty());
}

TEST_F(EdocModosTest, AnUnreachableManagerShowsThePanelAndRefusesTheCommands)
{
    Parametros();
    auto f = Tela();
    f->verificarModoEmissao();  // 404 from the fake: the manager does not answer this
    EXPECT_TRUE(f->FSemControle);
    EXPECT_TRUE(f->pnlStatusComunicacaoManager->Visible());
    EXPECT_FALSE(f->GroupBoxProgresso->Visible());
    EXPECT_TRUE(f->MemoMensagemFalhaComunicacao->Text().contains(
        QStringLiteral("Atenção! Falha de comunicação com o Manager eDoc! Verifique se ele está ativo. [")));
    struct Caso {
        TButton* botao;
        const char* mensagem;
    };
    // With FSemControle set, each command shows its message and then raises EAbort, which ends it
    // before any work on the document.
    for (const Caso c : {Caso{f->btnEnvia, "Atenção! \"Não poder ser efetuado o Envio do Documento Fiscal\"! Processo sem Controle."},
                         Caso{f->btnResolve, "Atenção! \"Não poder ser efetuado o Evento de Resolver\"! Processo sem Controle."},
                         Caso{f->btnCancela,
                              "Atenção! \"Não poder ser efetuado o Cancelamento do Documento Fiscal\"! Processo sem Controle."}}) {
        dialogs_.Expect(QString::fromUtf8(c.mensagem));
        EXPECT_THROW(c.botao->OnClick(c.botao), EAbort);
    }
}

TEST_F(EdocModosTest, TheModeInForceWhenTheManagerAnswers)
{
    Parametros();
    // The configuration reply has one key and value per line, unlike the status. SVCRS again
    // selects index 2.
    respostas_["GET /ManagerAPIWeb/nfe/modo?getconfig"] = QStringLiteral("ModoOperacao=SVCRS\r\nNumeroAutomatico=0\r\n");
    auto f = Tela();
    f->verificarModoEmissao();
    EXPECT_FALSE(f->FSemControle);
    EXPECT_EQ(f->comboModo->ItemIndex(), 2);
    EXPECT_FALSE(f->pnlStatusComunicacaoManager->Visible());
}

// The CT-e operating mode: FS-DA is contingency, with the environment and the combo set;
// any other mode is normal and leaves the environment label alone.
TEST_F(EdocModosTest, TheCTeOperatingModeIsNormalUnlessFsda)
{
    Parametros();
    auto f = Tela();
    f->carregarModosCTe();
    // A marker text: if the label still reads this after the first call, the reply's environment
    // was ignored, although "Ambiente=2" was in it.
    f->lblAmbiente->Caption(QStringLiteral("antes"));
    respostas_["GET /ManagerAPIWeb/cte/modo?getconfig"] = QStringLiteral("Ambiente=2\r\nModoOperacao=SVCRS\r\n");
    EXPECT_EQ(f->retornaModoCTe(), "NORMAL");
    EXPECT_EQ(f->lblAmbiente->Caption(), "antes");
    // Replaces the reply for the same request. Only the mode differs, so the new label, selection
    // and reason box are due to FSDA alone.
    respostas_["GET /ManagerAPIWeb/cte/modo?getconfig"] = QStringLiteral("Ambiente=2\r\nModoOperacao=FSDA\r\n");
    EXPECT_EQ(f->retornaModoCTe(), "CONTINGENCIA");
    EXPECT_EQ(f->lblAmbiente->Caption(), QStringLiteral("Homologação"));
    EXPECT_EQ(f->comboModo->ItemIndex(), 1);
    EXPECT_TRUE(f->GroupBoxMotivoContingencia->Visible());
}

TEST_F(EdocModosTest, AnExpiredCertificateStopsTheStatusAndKeepsTheButtonDisabled)
{
    Parametros();
    respostas_["GET /ManagerAPIWeb/nfe/status"] = QStringLiteral("ERRO|Certificado vencido em 01/03/2026 - renove o certificado digital");
    auto f = Tela();
    // Stopped beforehand, so that finding it stopped afterwards means that the certificate error
    // did not start it. With the timer off, the button is not given back after a while.
    f->TimerAtualizaStatus->Enabled(false);
    f->atualizarStatusFacade(f->btnAtualizaStatus);
    EXPECT_FALSE(f->btnAtualizaStatus->Enabled());
    EXPECT_FALSE(f->TimerAtualizaStatus->Enabled());
    // The panel shows the reply without "ERRO|" and cut after 43 characters, which here ends at
    // the blank after "renove".
    EXPECT_EQ(f->MemoMensagemFalhaComunicacao->Text(), "\r\n\r\nAtenção! Certificado vencido em 01/03/2026 - renove ");
}

TEST_F(EdocModosTest, StatusIsThrottledAndSkippedAbroadOrInContingency)
{
    Parametros();
    respostas_["GET /ManagerAPIWeb/nfe/status"] = kStatusModos.arg(QStringLiteral("Normal"));
    auto f = Tela();
    f->atualizarStatusFacade(f->btnAtualizaStatus);
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/status"), 1);
    EXPECT_FALSE(f->btnAtualizaStatus->Enabled());
    f->atualizarStatusFacade(f->btnAtualizaStatus);  // still throttled
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/status"), 1);
    // Fires the timer by hand to end the pause. Otherwise the unchanged count below could be due
    // to the throttle and not to FS-DA.
    f->TimerAtualizaStatus->OnTimer();
    f->comboModo->ItemIndex(1);  // FS-DA: no status
    f->atualizarStatusFacade(f->btnAtualizaStatus);
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/status"), 1);
    f->comboModo->ItemIndex(0);
    // Back in the normal mode, only the country is left to stop the request.
    pais_ = 5860;
    f->atualizarStatusFacade(f->btnAtualizaStatus);
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/status"), 1);
    // A skipped status starts no pause, so the button stays usable after both skips.
    EXPECT_TRUE(f->btnAtualizaStatus->Enabled());
}

TEST_F(EdocModosTest, TheEpecStripCountsTheWaitingInvoices)
{
    Parametros(1, 5);
    int qtde = 3;
    // Reads qtde by reference at each execution, so the test can empty the queue without a new
    // script. It also checks that the count is limited to company 3.
    db_->OnContaining("SELECT COUNT(*) QTDE FROM NORVA_NFE.NOTA_FISCAL NF").Do([&](const ExecutedStatement& st) {
        EXPECT_EQ(st.Param("CODIGO_EMPRESA"), Variant(3.0));
        return ScriptAnswer::MakeRows({Col("QTDE", ftInteger)}, {{qtde}});
    });
    auto f = Tela();
    f->TrataIndicadoresContingencia(1);
    EXPECT_TRUE(f->pnlAlerta->Visible());
    EXPECT_EQ(f->lblTextoDocumentosPendentes->Caption(), "Documentos em Contingência não Autorizados: 3 (Transmitir)");
    // With 3 waiting the strip shows the number; with 0 it must disappear and not show a zero.
    qtde = 0;
    f->TrataIndicadoresContingencia(1);
    EXPECT_FALSE(f->pnlAlerta->Visible());
    f->HabilitarControleContingenciaEPEC(true);
    // The parameter is in minutes and the timer in milliseconds: 5 x 60 x 1000 = 300000.
    EXPECT_EQ(f->TimerStandBy->Interval(), 300000);
    EXPECT_TRUE(f->TimerStandBy->Enabled());
}

TEST_F(EdocModosTest, AZeroEpecIntervalStopsTheControl)
{
    Parametros(1, 0);
    auto f = Tela();
    // Started beforehand to show that the refusal stops a control that is already running and does
    // not merely fail to start one.
    f->TimerStandBy->Enabled(true);
    dialogs_.Expect(QStringLiteral("Intervalo para o Controle de Contingência EPEC não configurado nos Parametros da NFe. Por favor Verique!"));
    EXPECT_THROW(f->HabilitarControleContingenciaEPEC(true), EAbort);
    EXPECT_FALSE(f->TimerStandBy->Enabled());
}

TEST_F(EdocModosTest, ContingencyAcceptancesByMode)
{
    Parametros();
    auto f = Tela();
    const QString chave = QStringLiteral("35260312345678000199550010000012341000012345");
    struct Caso {
        const char* modo;
        const char* linha;
        const char* codigo;
        const char* situacao;
        const char* texto;
    };
    // The mode and the return code decide together. 999 under FS-DA and 124 under EPEC become "P"
    // with a text of their own, 100 becomes "A" even under FS-DA, and 999 without a mode keeps the
    // manager's word, REGISTRADA, and its text.
    const Caso casos[] = {
        {"FS-DA", "|%1|999|Registrada em contingencia|REGISTRADA|N||||1|1|", "999", "P", "NFe emitida em Contingência FS-DA"},
        {"EPEC", "|%1|124|EPEC enviado|RECEBIDA|N||||1|1|", "124", "P", "NFe emitida em Contingência EPEC"},
        {"FS-DA", "|%1|100|Autorizado o uso|AUTORIZADA|N||||1|1|", "100", "A", "Autorizado o uso"},
        {"", "|%1|999|Registrada|REGISTRADA|N||||1|1|", "999", "REGISTRADA", "Registrada"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha);
        // A fresh structure for each line, so no field can be left over from the case before.
        TRetornoManager r;
        f->montarRetornoManager(9, chave, r, false, QString::fromUtf8(c.modo), QString::fromUtf8(c.linha).arg(chave));
        EXPECT_EQ(r.id_documento, 9);
        EXPECT_EQ(r.codigoRetorno, c.codigo);
        EXPECT_EQ(r.situacao, c.situacao);
        EXPECT_EQ(r.descricaoRetorno, QString::fromUtf8(c.texto));
    }
    // A line without the fields is read as it comes: no situation, nothing raised.
    TRetornoManager r;
    EXPECT_NO_THROW(f->montarRetornoManager(9, chave, r, false, QString(), QStringLiteral("lixo")));
    EXPECT_EQ(r.situacao, "");
}

TEST_F(EdocModosTest, TheEpecListNeedsTheNormalMode)
{
    Parametros();
    auto f = Tela();
    // Any mode but normal is refused; SVC-AN serves as the example. The handler explains itself in
    // a dialog and ends in EAbort, so the list does not open.
    f->comboModo->ItemIndex(2);
    dialogs_.Expect(QStringLiteral("A forma de emissão deve estar no Modo Normal para realizar as transmissões. Por Favor Verifique"));
    EXPECT_THROW(f->btnContingencia->OnClick(f->btnContingencia), EAbort);
    f->comboModo->ItemIndex(0);
    // In the normal mode the shared EPEC list opens, resolving through this screen.
    db_->OnDataSet(QStringLiteral("Q_Nota")).Returns({Col("SEL", ftInteger), Col("ID_NOTA_FISCAL", ftFloat), Col("QTD_TOTAL", ftInteger)}, {});
    ModalScript modal;
    bool mostrou = false;
    // Runs while the list is open. Its owner must be this form, and its vTela must point to this
    // form's own query, since resolving an invoice from the list goes through it.
    modal.On(QStringLiteral("TF_eDocContingenciaEPEC"), [&](TForm& lista) {
        mostrou = true;
        EXPECT_EQ(lista.Owner(), f.get());
        EXPECT_EQ(static_cast<TF_eDocContingenciaEPEC&>(lista).vTela.Q_NFeSelecionada, f->Q_NFeSelecionada);
        return mrCancel;
    });
    f->btnContingencia->OnClick(f->btnContingencia);
    // The checks above sit in the modal handler, so this proves that the list was really shown.
    EXPECT_TRUE(mostrou);
}
