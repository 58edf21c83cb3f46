// Emission modes and contingency of the native screen: the lists per kind and state, the
// mode put into the component, the mode written into a document, the status of service,
// the "Atualiza" button and the EPEC control.
#include "NativoTeste.h"
#include "edoc/common/U_eDocContingenciaEPEC.h"
#include "platform/core/Timer.h"
#include <QtGui/QImage>
#include <QtGui/QPainter>

namespace {

// Tests the native screen by picking an entry in comboModo, running a handler or method, and
// checking where the mode lands: in a component's ModoOperacao, in the parameters of the statement
// db_ recorded, or in the calls sefaz_ recorded. The list has to be loaded for the right document
// kind first, because the codes are looked up from the combo's text. Dialogs, replies and
// statements are scripted before the action that uses them. Fixture fields such as permiteFSDA_
// and intervaloEpec_ are set before the screen is built.
const QString kConfirmaModo = QStringLiteral("Deseja realmente mudar o Modo de Transmissão?");

class NativoModos : public NativoTeste {
protected:
    // The screen on the load-list tab with the company's parameters open.
    std::unique_ptr<TF_eDoc_Nativo> TelaRomaneio(const QString& uf = QStringLiteral("SP"))
    {
        // The rows have to be scripted before Q_Romaneio is opened below.
        RomaneioCom(NotasRomaneioNativo(2));
        auto f = Tela(uf);
        // Hides the seven other document tabs. A test for CT-e or MDF-e makes its tab visible
        // again before activating it.
        for (TTabSheet* t : {f->TabSheetNFe, f->TabSheetCTe, f->TabSheetNFSe, f->TabSheetOrdemCompra, f->TabSheetViagem,
                             f->TabSheetMDFe, f->TabSheetDFe})
            t->TabVisible(false);
        // The active tab decides which component a mode change reaches: on the load list it is
        // spdNFe, on the CT-e tab spdCTe.
        f->PageControl1->ActivePage(f->TabSheetRomaneio);
        f->Q_Romaneio->Open();
        f->abrirParametros();
        return f;
    }
    // Picks by text because positions shift: a state without a contingency server has one entry
    // less before EPEC. Only the selection changes here; a test that wants the mode applied calls
    // OnCloseUp itself.
    static int Escolhe(TComboBox& c, const QString& texto)
    {
        for (int i = 0; i < c.Items().Count(); ++i)
            if (c.Items()[i] == texto) {
                c.ItemIndex(i);
                return i;
            }
        // ADD_FAILURE and not FAIL, since FAIL returns without a value and cannot be used in a
        // function returning int. The test goes on with the previous selection, so later failures
        // may follow from this one.
        ADD_FAILURE() << "no entry " << texto.toStdString();
        return -1;
    }
};

} // namespace

TEST_F(NativoModos, NFeListsAndCodesByState)
{
    struct Caso {
        const char* uf;
        const char* svc;  // empty: no contingency server
        const char* legenda;
    };
    for (const Caso& c : {Caso{"BA", "SVC-RS", "Situação SVC-RS"}, Caso{"SP", "SVC-AN", "Situação SVC-AN"}, Caso{"EX", "", ""}}) {
        SCOPED_TRACE(c.uf);
        auto f = Tela(QString::fromLatin1(c.uf));
        // Taken before the list is loaded, because a state without a contingency server must leave
        // the caption untouched.
        const QString antes = f->Label22->Caption();
        f->carregarModosNFe();
        // Order counts in the comparison: the state's server stands between FS-DA and EPEC.
        QStringList esperado = {"Normal", "FS-DA"};
        if (*c.svc) esperado << QString::fromLatin1(c.svc);
        esperado << "EPEC";
        QStringList itens;
        for (int i = 0; i < f->comboModo->Items().Count(); ++i) itens << f->comboModo->Items()[i];
        EXPECT_EQ(itens, esperado);
        EXPECT_EQ(f->Label22->Caption(), *c.legenda ? QString::fromUtf8(c.legenda) : antes);
    }
    auto f = Tela(QStringLiteral("BA"));
    f->carregarModosNFe();
    struct Codigo {
        const char* texto;
        int16_t codigo;
    };
    // The code comes from the text and not from the position: FS-DA is entry 1 and gives 5, EPEC
    // is entry 3 and gives 4.
    for (const Codigo& c : {Codigo{"Normal", 1}, Codigo{"FS-DA", 5}, Codigo{"SVC-RS", 7}, Codigo{"EPEC", 4}}) {
        Escolhe(*f->comboModo, QString::fromLatin1(c.texto));
        EXPECT_EQ(f->retornaFormaEmissaoNFe().codigo, c.codigo) << c.texto;
        EXPECT_EQ(f->retornaFormaEmissaoNFe().descricao, QString::fromLatin1(c.texto));
    }
    // For BA the list is Normal 0, FS-DA 1, SVC-RS 2, EPEC 3, so this overwrites EPEC. The lookup
    // then falls back to Normal for both code and description.
    f->comboModo->Items().Strings(3, QStringLiteral("Outro"));
    f->comboModo->ItemIndex(3);
    EXPECT_EQ(f->retornaFormaEmissaoNFe().codigo, 1);  // a text the table does not know
    EXPECT_EQ(f->retornaFormaEmissaoNFe().descricao, "Normal");
}

TEST_F(NativoModos, CTeInSaoPauloHasFiveEntriesAndSVCSPIsCode8)
{
    auto f = TelaRomaneio();
    f->TabSheetCTe->TabVisible(true);
    f->PageControl1->ActivePage(f->TabSheetCTe);
    f->carregarModosCTe();
    // Text() ends each entry with CR LF, the last one included.
    EXPECT_EQ(f->comboModo->Items().Text(), QStringLiteral("Normal\r\nFS-DA\r\nSVC-SP\r\nEPEC\r\nNFF\r\n"));
    EXPECT_EQ(f->Label22->Caption(), "Situação SVC-SP");
    struct Codigo {
        const char* texto;
        int16_t codigo;
        // The component's own enum is checked apart from the numeric code, as the two come from
        // different calls: retornaFormaEmissaoCTe and the close-up handler.
        TModoOperacaoCTe modo;
    };
    // The order makes the reason box change both ways: shown for SVC-SP, hidden for FS-DA, shown
    // for EPEC and NFF, hidden again for Normal. A box left over from the previous entry would be
    // noticed.
    for (const Codigo& c : {Codigo{"SVC-SP", 8, TspdCTe::moSVCSP}, Codigo{"FS-DA", 5, TspdCTe::moFSDA}, Codigo{"EPEC", 4, TspdCTe::moEPEC},
                            Codigo{"NFF", 3, TspdCTe::moNFF}, Codigo{"Normal", 1, TspdCTe::moNormal}}) {
        SCOPED_TRACE(c.texto);
        Escolhe(*f->comboModo, QString::fromLatin1(c.texto));
        EXPECT_EQ(f->retornaFormaEmissaoCTe().codigo, c.codigo);
        // Two dialogs per change, in this order: the confirmation, then the success message, whose
        // text differs between Normal and a contingency.
        dialogs_.Expect(kConfirmaModo, mrYes);
        if (c.modo == TspdCTe::moNormal)
            dialogs_.Expect(QStringLiteral("Modo de Emissão alterado com sucesso para Normal"));
        else
            dialogs_.Expect(QStringLiteral("Modo de Emissão alterado com sucesso para Contingência ") + QString::fromLatin1(c.texto)
                            + QStringLiteral("\rInforme o Motivo da Contingência."));
        f->comboModo->OnCloseUp(f->comboModo);
        EXPECT_EQ(f->spdCTe->ModoOperacao, c.modo);
        // FS-DA needs no reason; the other contingencies do.
        EXPECT_EQ(f->GroupBoxMotivoContingencia->Visible(), c.modo != TspdCTe::moNormal && c.modo != TspdCTe::moFSDA);
    }
    EXPECT_EQ(f->spdNFe->ModoOperacao, TspdNFe::moNormal);  // the CT-e tab changes only the CT-e component
}

TEST_F(NativoModos, NFeFSDAKeepsTheComponentsModeAndTheDocumentGetsCode5)
{
    auto f = TelaRomaneio();
    f->carregarModosNFe();
    // Starts from a mode other than the initial moNormal, so that "left alone" can be told from
    // "reset to Normal".
    f->spdNFe->ModoOperacao = TspdNFe::moSVCAN;
    f->ComboBoxMotivoContingencia->Items().Add(QStringLiteral("Sem internet"));
    f->ComboBoxMotivoContingencia->ItemIndex(0);
    Escolhe(*f->comboModo, QStringLiteral("FS-DA"));
    dialogs_.Expect(kConfirmaModo, mrYes);
    dialogs_.Expect(QStringLiteral("Modo de Emissão alterado com sucesso para Contingência FS-DA\rInforme o Motivo da Contingência."));
    f->comboModo->OnCloseUp(f->comboModo);
    // Unlike the CT-e, where FS-DA puts moFSDA into the component.
    EXPECT_EQ(f->spdNFe->ModoOperacao, TspdNFe::moSVCAN);
    db_->OnContaining(QStringLiteral("NORVA_NFE.PKG_NOTA_FISCAL.SETARFORMAEMISSAO")).Affects(1).CommitsItself();
    TNFe nfe;
    nfe.id_nota = 7001;
    // The code is taken from the combo and not from the component, which is still in moSVCAN while
    // the statement gets 5.
    f->aplicarFormaEmissaoNFe(nfe);
    EXPECT_EQ(nfe.descricaoFormaEmissao, "FS-DA");
    const ExecutedStatement& st = db_->LastStatement();
    EXPECT_EQ(st.Param(QStringLiteral("p_id_nota")).ToInt(), 7001);
    EXPECT_EQ(st.Param(QStringLiteral("p_forma_emissao")).ToInt(), 5);
    EXPECT_EQ(st.Param(QStringLiteral("p_justificativa")).ToString(), "Sem internet");
}

TEST_F(NativoModos, AnsweringNoKeepsTheComponentsMode)
{
    auto f = TelaRomaneio();
    f->carregarModosNFe();
    Escolhe(*f->comboModo, QStringLiteral("EPEC"));
    // Only the confirmation is scripted: after No there is no success message.
    dialogs_.Expect(kConfirmaModo, mrNo);
    f->comboModo->OnCloseUp(f->comboModo);
    EXPECT_EQ(f->spdNFe->ModoOperacao, TspdNFe::moNormal);
    EXPECT_EQ(f->comboModo->Text(), "EPEC");  // the combo shows the new entry
    // Yes puts EPEC into the component and switches the EPEC control on.
    dialogs_.Expect(kConfirmaModo, mrYes);
    dialogs_.Expect(QStringLiteral("Modo de Emissão alterado com sucesso para Contingência EPEC\rInforme o Motivo da Contingência."));
    // The entry is not picked again. The combo still holds EPEC after the No, and closing it once
    // more repeats the question.
    f->comboModo->OnCloseUp(f->comboModo);
    EXPECT_EQ(f->spdNFe->ModoOperacao, TspdNFe::moEPEC);
    EXPECT_TRUE(f->GroupBoxMotivoContingencia->Visible());
}

TEST_F(NativoModos, FSDANotAllowedIsGreyAndRefusedAtCloseUp)
{
    permiteFSDA_ = 0;
    auto f = TelaRomaneio();
    // Called by hand because the checks that follow need what it sets: the FS-DA permission flag
    // and the owner-drawn style, without which OnDrawItem could not colour a single entry.
    f->FormShow(f.get());
    EXPECT_FALSE(f->vPermiteContigenciaFSDA);
    EXPECT_EQ(f->comboModo->Style(), csOwnerDrawFixed);
    f->carregarModosNFe();
    // The forbidden entry stays in the list and can be picked; the refusal comes only when the
    // combo closes.
    Escolhe(*f->comboModo, QStringLiteral("FS-DA"));
    dialogs_.Expect(QStringLiteral("O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais."));
    f->comboModo->OnCloseUp(f->comboModo);  // no confirmation follows
    // A refusal goes back to Normal, whereas answering No to the confirmation keeps the picked
    // entry.
    EXPECT_EQ(f->comboModo->ItemIndex(), 0);
    EXPECT_EQ(f->spdNFe->ModoOperacao, TspdNFe::moNormal);
    // Drawn in grey (the others in black, white when selected).
    QImage img(120, 20, QImage::Format_ARGB32);
    QPainter p(&img);
    f->comboModo->Canvas().Painter = &p;
    f->comboModo->OnDrawItem(f->comboModo, 1, QRect(0, 0, 120, 20), 0);
    EXPECT_EQ(f->comboModo->Canvas().Font.Color(), clGray);
    f->comboModo->OnDrawItem(f->comboModo, 0, QRect(0, 0, 120, 20), odSelected);
    EXPECT_EQ(f->comboModo->Canvas().Font.Color(), clWhite);
    // Entry 0 again, now unselected: the colour must be set anew on each draw, or the white of the
    // previous call would remain.
    f->comboModo->OnDrawItem(f->comboModo, 0, QRect(0, 0, 120, 20), 0);
    EXPECT_EQ(f->comboModo->Canvas().Font.Color(), clBlack);
    // p and img are declared after f and so destroyed before it. Without this the canvas would
    // keep a dangling pointer while the screen is torn down.
    f->comboModo->Canvas().Painter = nullptr;
    // The MDF-e contingency is no FS-DA: it stays available.
    f->TabSheetMDFe->TabVisible(true);
    f->PageControl1->ActivePage(f->TabSheetMDFe);
    f->carregarModosMDFe();
    // The same index as the FS-DA refused above, so a refusal based on position alone would show
    // up here.
    f->comboModo->ItemIndex(1);
    dialogs_.Expect(kConfirmaModo, mrYes);
    dialogs_.Expect(QStringLiteral("Modo de Emissão alterado com sucesso para Contingência CONTINGENCIA\rInforme o Motivo da Contingência."));
    f->comboModo->OnCloseUp(f->comboModo);
    EXPECT_EQ(f->spdMDFe->ModoOperacao, TspdMDFe::moContingencia);
}

TEST_F(NativoModos, TheModeIsWrittenIntoCTeAndMDFe)
{
    auto f = TelaRomaneio();
    db_->OnContaining(QStringLiteral("UPDATE NORVA_FIS.CTE SET forma_emissao")).Affects(1).CommitsItself();
    // Matches only the MDF-e update, so the CT-e loop runs undisturbed and the failure waits for
    // the last part of the test.
    db_->OnContaining(QStringLiteral("UPDATE NORVA_FIS.MDFE SET forma_emissao")).Fails(QStringLiteral("ORA-00942: table or view does not exist"), 942);
    f->carregarModosCTe();
    f->ComboBoxMotivoContingencia->Items().Add(QStringLiteral("Sem internet"));
    f->ComboBoxMotivoContingencia->ItemIndex(0);
    // The contingencies FS-DA and EPEC carry their date and reason into the CT-e (dhCont,
    // xJust); any other mode clears them.
    struct Caso {
        const char* modo;
        int codigo;
        bool contingencia;
    };
    // The reason stays selected for the whole loop. The nulls expected for Normal, SVC-SP and NFF
    // therefore come from the mode and not from a missing reason.
    for (const Caso& c : {Caso{"FS-DA", 5, true}, Caso{"EPEC", 4, true}, Caso{"Normal", 1, false}, Caso{"SVC-SP", 8, false}, Caso{"NFF", 3, false}}) {
        SCOPED_TRACE(c.modo);
        Escolhe(*f->comboModo, QString::fromLatin1(c.modo));
        TCTe cte;
        cte.id_cte = 41;
        // Works from the combo alone: the load-list tab is still active and OnCloseUp has not run.
        f->setarFormaEmissaoCTe(cte);
        const ExecutedStatement& st = db_->LastStatement();
        EXPECT_EQ(cte.descricaoFormaEmissao, QString::fromLatin1(c.modo));
        EXPECT_EQ(st.Param(QStringLiteral("p_id_cte")).ToInt(), 41);
        EXPECT_EQ(st.Param(QStringLiteral("p_forma_emissao")).ToInt(), c.codigo);
        EXPECT_EQ(st.Param(QStringLiteral("p_data")).IsNull(), !c.contingencia);
        if (c.contingencia) EXPECT_EQ(st.Param(QStringLiteral("p_justificativa")).ToString(), QStringLiteral("Sem internet"));
        else EXPECT_TRUE(st.Param(QStringLiteral("p_justificativa")).IsNull());
    }
    f->carregarModosMDFe();
    f->comboModo->ItemIndex(1);
    TMDFe mdfe;
    mdfe.id_mdfe = 8;
    // Caught by hand rather than with EXPECT_THROW, to check that the message joins the screen's
    // own prefix with the database error.
    try {
        f->setarFormaEmissaoMDFe(mdfe);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Problemas ao setar a forma de Emissão do MDFe! "))) << e.what();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("ORA-00942")));
    }
}

TEST_F(NativoModos, StatusOfServiceAsksTheContingencyServerOnlyWithout107)
{
    auto f = TelaRomaneio(QStringLiteral("BA"));
    // Starts in EPEC so that both the switch to mode 0 for the first query and the return
    // afterwards can be seen.
    f->spdNFe->ModoOperacao = TspdNFe::moEPEC;
    // Replies are used in the order they are queued: 108 answers the normal server, the next one
    // the contingency server.
    sefaz_.Responde(QStringLiteral("TspdNFe.StatusDoServico"),
                    RespostaStatusServico(TDocumentoSefaz::dsNFe, QStringLiteral("108"), QStringLiteral("Servico Paralisado Momentaneamente")));
    sefaz_.Responde(QStringLiteral("TspdNFe.StatusDoServico"), RespostaStatusServico(TDocumentoSefaz::dsNFe));
    f->consultarStatusServicoNFe();
    EXPECT_EQ(f->lblSefaz->Caption(), "Servico Paralisado Momentaneamente");
    EXPECT_EQ(f->lblScan->Caption(), "Serviço em operação");
    // ASSERT, because the lines below index the first two recorded calls.
    ASSERT_EQ(sefaz_.Contagem(QStringLiteral("TspdNFe.StatusDoServico")), 2);
    EXPECT_TRUE(sefaz_.Chamadas()[0].Configuracao.contains(QStringLiteral("ModoOperacao=0")));
    EXPECT_TRUE(sefaz_.Chamadas()[1].Configuracao.contains(QStringLiteral("ModoOperacao=2")));  // SVC-RS for BA
    EXPECT_EQ(f->spdNFe->ModoOperacao, TspdNFe::moEPEC);  // put back

    // Without clearing, the count below would include the two calls above and be 4.
    sefaz_.LimpaChamadas();
    // One scripted failure serves both queries: a failed first query still leads to the
    // contingency server, and the mode is restored after errors too.
    sefaz_.Falha(QStringLiteral("TspdNFe.StatusDoServico"), QStringLiteral("tempo esgotado"));
    f->consultarStatusServicoNFe();
    EXPECT_EQ(f->lblSefaz->Caption(), "Não foi possível verificar o status do serviço");
    EXPECT_EQ(f->lblScan->Caption(), "Não foi possível verificar o status do serviço");
    EXPECT_EQ(sefaz_.Contagem(QStringLiteral("TspdNFe.StatusDoServico")), 2);
    EXPECT_EQ(f->spdNFe->ModoOperacao, TspdNFe::moEPEC);
}

TEST_F(NativoModos, CTeAndMDFeStatusUseTheirContingencyServers)
{
    auto f = TelaRomaneio(QStringLiteral("EX"));
    f->consultarStatusServicoCTe();
    EXPECT_EQ(f->lblSefaz->Caption(), "Serviço em operação");
    EXPECT_EQ(f->lblScan->Caption(), "UF não possui servidor de SCAN");
    // The component's UF decides whether there is a contingency server, so changing it is enough;
    // the screen is not rebuilt.
    f->spdCTe->UF = QStringLiteral("RS");
    f->consultarStatusServicoCTe();  // asked whatever the first answer
    // One call for EX plus two for RS, normal and contingency, makes 3.
    EXPECT_EQ(sefaz_.Contagem(QStringLiteral("TspdCTe.StatusDoServico")), 3);
    EXPECT_TRUE(sefaz_.Ultima(QStringLiteral("TspdCTe.StatusDoServico"))->Configuracao.contains(QStringLiteral("ModoOperacao=2")));
    EXPECT_EQ(f->spdCTe->ModoOperacao, TspdCTe::moNormal);
    f->spdMDFe->ModoOperacao = TspdMDFe::moContingencia;
    f->consultarStatusServicoMDFe();
    ASSERT_EQ(sefaz_.Contagem(QStringLiteral("TspdMDFe.StatusDoServicoMDFe")), 2);
    EXPECT_EQ(f->lblScan->Caption(), "Serviço em operação");
    EXPECT_EQ(f->spdMDFe->ModoOperacao, TspdMDFe::moContingencia);
}

TEST_F(NativoModos, TwoUpdatesWithinThreeMinutesMakeOneQuery)
{
    auto f = TelaRomaneio();
    f->carregarModosNFe();
    f->comboModo->ItemIndex(0);
    f->btnAtualizaStatus->Click();
    f->btnAtualizaStatus->Click();
    EXPECT_EQ(sefaz_.Contagem(QStringLiteral("TspdNFe.StatusDoServico")), 1);
    EXPECT_FALSE(f->btnAtualizaStatus->Enabled());
    EXPECT_TRUE(f->TimerAtualizaStatus->Enabled());
    // Fires the timer's handler at once instead of waiting; the next click gets through only
    // because this enables the button again.
    f->TimerAtualizaStatus->Trigger();  // three minutes later
    f->btnAtualizaStatus->Click();
    // One call per click, as the normal server answers that it is running and the contingency
    // server is not asked.
    EXPECT_EQ(sefaz_.Contagem(QStringLiteral("TspdNFe.StatusDoServico")), 2);
    // In EPEC or FS-DA the NF-e status is not asked; abroad nothing is asked.
    f->TimerAtualizaStatus->Trigger();
    Escolhe(*f->comboModo, QStringLiteral("EPEC"));
    f->btnAtualizaStatus->Click();
    pais_ = 5860;
    f->comboModo->ItemIndex(0);
    f->btnAtualizaStatus->Click();
    EXPECT_EQ(sefaz_.Contagem(QStringLiteral("TspdNFe.StatusDoServico")), 2);
}

TEST_F(NativoModos, EPECControlTimerAndIndicator)
{
    ativaEpec_ = 1;
    intervaloEpec_ = 10;
    pendentesEpec_ = 3;
    auto f = TelaRomaneio();
    f->HabilitarControleContingenciaEPEC(true);
    // The interval is configured in minutes and the timer takes milliseconds: 10 × 60 × 1000 =
    // 600000.
    EXPECT_EQ(f->TimerStandBy->Interval(), 600000);
    EXPECT_TRUE(f->TimerStandBy->Enabled());
    f->HabilitarControleContingenciaEPEC(false);
    EXPECT_FALSE(f->TimerStandBy->Enabled());
    f->carregarModosNFe();
    f->comboModo->ItemIndex(0);
    // Trigger runs the handler although the timer has just been switched off, so the indicator is
    // tested apart from the switch.
    f->TimerStandBy->Trigger();
    EXPECT_EQ(f->lblTextoDocumentosPendentes->Caption(), "Documentos em Contingência não Autorizados: 3 (Transmitir)");
    EXPECT_TRUE(f->pnlDocumentoContingencia->Visible());
    // In another mode the indicator stays as it was.
    pendentesEpec_ = 0;
    // With nothing pending, a refresh would hide the panel. That it stays visible shows that the
    // handler leaves it alone in EPEC.
    Escolhe(*f->comboModo, QStringLiteral("EPEC"));
    f->TimerStandBy->Trigger();
    EXPECT_TRUE(f->pnlDocumentoContingencia->Visible());
    f->comboModo->ItemIndex(0);
    f->TimerStandBy->Trigger();
    EXPECT_FALSE(f->pnlDocumentoContingencia->Visible());
}

TEST_F(NativoModos, AnEPECControlWithoutIntervalWarnsAndAborts)
{
    ativaEpec_ = 1;
    intervaloEpec_ = 0;
    auto f = TelaRomaneio();
    // Switched on beforehand, so the last check proves that the timer was stopped and not merely
    // never started.
    f->TimerStandBy->Enabled(true);
    dialogs_.Expect(
        QStringLiteral("Intervalo para o Controle de Contingência EPEC não configurado nos Parametros da NFe. Por favor Verique!"));
    // By VCL convention EAbort ends an operation silently, so the user learns the cause only from
    // the dialog before it.
    EXPECT_THROW(f->HabilitarControleContingenciaEPEC(true), EAbort);
    EXPECT_FALSE(f->TimerStandBy->Enabled());
}

TEST_F(NativoModos, PendingEPECDocumentsAreShownOnlyInNormalMode)
{
    auto f = TelaRomaneio();
    f->carregarModosNFe();
    Escolhe(*f->comboModo, QStringLiteral("EPEC"));
    // In EPEC the click ends with this message. The handler for the list form is registered only
    // further down, for the click in Normal mode.
    dialogs_.Expect(QStringLiteral("A forma de emissão deve estar no Modo Normal para realizar as transmissões. Por Favor Verifique"));
    f->btnContingencia->Click();
    f->comboModo->ItemIndex(0);
    db_->OnContaining(QStringLiteral("/*9038*/"))
        .Returns({Col("SEL", ftInteger), Col("ID_NOTA_FISCAL", ftFloat), Col("NUMERO_DOCUMENTO", ftFloat), Col("CHAVE_ACESSO", ftString, 44),
                  Col("QTD_ERROS", ftInteger), Col("QTD_AUTORIZADOS", ftInteger), Col("QTD_TOTAL", ftInteger)},
                 {{1, 7001.0, 1501.0, "35261211444777000161550010000015011400015013", 1, 0, 1}});
    // The checks on the form sit inside the callback and would be skipped unnoticed if it never
    // opened; this flag catches that.
    bool mostrou = false;
    modal_.On("TF_eDocContingenciaEPEC", [&](TForm& form) {
        mostrou = true;
        auto& epec = dynamic_cast<TF_eDocContingenciaEPEC&>(form);
        EXPECT_EQ(epec.Caption(), "Documentos em Contingência EPEC não Autorizados");
        EXPECT_EQ(epec.Owner(), f.get());
        EXPECT_EQ(epec.Q_Nota->RecordCount(), 1);
        EXPECT_EQ(epec.vTela.Q_NFeSelecionada, f->Q_NFeSelecionada) << "the list resolves through the screen that opened it";
        return mrCancel;
    });
    f->btnContingencia->Click();
    EXPECT_TRUE(mostrou);
    // The screen owns the form, so it would still be found by name here if it had only been closed
    // and not freed.
    EXPECT_EQ(f->FindComponent(QStringLiteral("F_eDocContingenciaEPEC")), nullptr);  // released
}
