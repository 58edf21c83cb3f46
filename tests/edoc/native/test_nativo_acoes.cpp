// The operations panel of the native screen: each button routes to the kind of the
// visible tab, checks the billing date first and leaves the buttons enabled.
#include "EnvioNativoTeste.h"
#include "platform/core/Exceptions.h"
#include "tests/edoc/TelasEdocTeste.h"

using AcoesNativo = EnvioNativoTeste;

// The selection is empty, so an operation stops at its own warning, and the wording of that
// warning shows where the click was routed. The MDF-e cases tell sending from cancelling by the
// article (um or uma), and the trip tab answers with the CT-e warning because it sends CT-es.
TEST_F(AcoesNativo, EachButtonRoutesToTheVisibleTabsKind)
{
    enum Botao { Envia, Resolve, Cancela };
    struct Caso {
        const char* aba;
        Botao botao;
        const char* esperado;  // the refusal raised or logged, or the warning of the empty selection
    };
    // No selected document: the operations get as far as their selection check and no further.
    quantidade_ = 0;
    for (const Caso& c : {Caso{"MDFe", Envia, "Atenção! Selecione um MDFe para prosseguir! "},
                          Caso{"MDFe", Resolve, "Atenção! Selecione um MDFe para prosseguir! "},
                          Caso{"MDFe", Cancela, "Atenção! Selecione uma MDFe para prosseguir! "}, Caso{"CTe", Envia, "Atenção! Selecione um CTe para prosseguir! "},
                          Caso{"CTe", Resolve, "Atenção! Selecione um CTe para prosseguir! "},
                          Caso{"CTe", Cancela, "Atenção! Selecione uma CTe para prosseguir! "},
                          Caso{"Viagem", Envia, "Atenção! Selecione um CTe para prosseguir! "}, Caso{"NFSe", Envia, "Atenção! Selecione uma nota para prosseguir! "},
                          Caso{"NFSe", Resolve, "Atenção! Selecione uma nota para prosseguir! "},
                          Caso{"NFSe", Cancela, "Atenção! Selecione uma nota para prosseguir! "},
                          Caso{"NFe", Envia, "Atenção! Selecione uma nota para prosseguir! "},
                          Caso{"NFe", Resolve, "Atenção! Selecione uma nota para prosseguir! "},
                          Caso{"NFe", Cancela, "Atenção! Selecione uma nota para prosseguir! "},
                          Caso{"Romaneio", Envia, "Atenção! Selecione uma nota para prosseguir! "}}) {
        // Names the tab and the button's enum value in a failure, since the cases share the
        // assertions below.
        SCOPED_TRACE(std::string(c.aba) + " " + std::to_string(int(c.botao)));
        // A new screen for each case, so that buttons, log and tabs left by one click cannot
        // influence the next.
        auto f = TelaEnvio();
        // A name that is not matched falls through to the NF-e tab, so a case for another tab
        // needs its own arm here.
        TTabSheet* aba = QString::fromLatin1(c.aba) == QStringLiteral("MDFe")     ? f->TabSheetMDFe
                         : QString::fromLatin1(c.aba) == QStringLiteral("CTe")    ? f->TabSheetCTe
                         : QString::fromLatin1(c.aba) == QStringLiteral("Viagem") ? f->TabSheetViagem
                         : QString::fromLatin1(c.aba) == QStringLiteral("NFSe")   ? f->TabSheetNFSe
                         : QString::fromLatin1(c.aba) == QStringLiteral("Romaneio") ? f->TabSheetRomaneio
                                                                                    : f->TabSheetNFe;
        // Visibility decides the route, so exactly one tab stays visible. The page is activated
        // afterwards, once it can be shown.
        for (TTabSheet* t : {f->TabSheetNFe, f->TabSheetCTe, f->TabSheetNFSe, f->TabSheetRomaneio, f->TabSheetOrdemCompra,
                             f->TabSheetViagem, f->TabSheetMDFe})
            t->TabVisible(t == aba);
        f->PageControl1->ActivePage(aba);
        const QString esperado = QString::fromUtf8(c.esperado);
        const bool aviso = esperado.startsWith(QStringLiteral("Atenção!"));
        if (aviso) dialogs_.Expect(esperado);
        QString falha;
        // A refusal may end in an exception or in a plain return. Keeping the message lets the
        // same checks run after both endings.
        try {
            if (c.botao == Envia) f->btnEnviaClick(f->btnEnvia);
            if (c.botao == Resolve) f->btnResolveClick(f->btnResolve);
            if (c.botao == Cancela) f->btnCancelaClick(f->btnCancela);
        } catch (const Exception& e) {
            falha = e.Message();
        }
        if (aviso) {
            dialogs_.VerifyAllUsed();
        } else {
            EXPECT_TRUE((falha + Log(*f)).contains(QStringLiteral("A operação ") + esperado + QStringLiteral(" ainda não está disponível")))
                << (falha + Log(*f)).toStdString();
        }
        // The click disables nothing for good: the buttons must be usable again even when the
        // operation was refused.
        EXPECT_TRUE(f->btnEnvia->Enabled());
        EXPECT_TRUE(f->btnResolve->Enabled());
        EXPECT_EQ(sefaz_.Contagem(QStringLiteral("EnviarNF")), 0);
    }
}

// The billing date is fixed, and the invoice's exit date, the date's situation and the emission
// form vary. With form 1, an exit one day later or one day earlier is refused, each with its own
// text; a closed or unopened date is refused even when both dates agree. With form 4 the later
// exit passes, as does form 1 on the same day.
TEST_F(AcoesNativo, TheBillingDateIsCheckedBeforeAnySend)
{
    struct Caso {
        const char* situacao;  // of the controlled billing date
        const char* saida;     // the invoice's exit date
        int forma;
        const char* erro;      // empty: the send goes on
    };
    for (const Caso& c : {Caso{"A", "18/12/2026", 1, "A Data Movimento 18/12/2026 maior que a Data do Faturamento 17/12/2026"},
                          Caso{"A", "16/12/2026", 1,
                               "Operação não permitida! A nota selecionada não pertence a mesma data de faturamento escolhida na tela "
                               "principal! (Data Saída Nota: 16/12/2026 Data de Faturamento: 17/12/2026)"},
                          Caso{"F", "17/12/2026", 1, "Operação não permitida! A Data de Faturamento escolhida está Fechada! "},
                          Caso{"P", "17/12/2026", 1, "Operação não permitida! A Data de Faturamento escolhida não foi aberta! "},
                          Caso{"A", "18/12/2026", 4, ""}, Caso{"A", "17/12/2026", 1, ""}}) {
        SCOPED_TRACE(c.erro);
        // Registered again in each case; the test relies on the latest answer for a fragment
        // replacing the earlier one.
        db_->OnContaining(QStringLiteral("FROM NORVA_FIS.CONTROLE_DATA_FATURAMENTO"))
            .Returns({Col("SITUACAO", ftString, 1)}, {{QString::fromLatin1(c.situacao)}});
        // A copy of the shared columns with the exit date added at the end. The row below gets its
        // value in the same last position.
        std::vector<Col> colunas = kColunasRomaneioNativo;
        colunas.push_back(Col("DATA_SAIDA_ENTRADA", ftString, 10));
        ScriptRows linhas = NotasRomaneioNativo(1);
        // Index 6 is FORMA_EMISSAO in kColunasRomaneioNativo.
        linhas[0][6] = c.forma;
        linhas[0].push_back(QString::fromLatin1(c.saida));
        db_->OnContaining(kSqlRomaneioNativo).Returns(colunas, linhas);
        auto f = TelaEnvio();
        // The controlled date has to be set and the load list opened before the click, because the
        // check compares the two.
        f->parametroControleDataFaturamento(1, QStringLiteral("17/12/2026"), 1);
        f->Q_Romaneio->Open();
        if (*c.erro) {
            dialogs_.Expect(QString::fromUtf8(c.erro));
            EXPECT_THROW(f->btnEnviaClick(f->btnEnvia), EAbort);
            // The selection query was not opened, which shows that the date check comes first. The
            // log is not cleared between cases, so the refused cases must stay ahead of those that
            // go on to the selection.
            EXPECT_TRUE(db_->ByDataSet(QStringLiteral("Q_NFeSelecionada")).empty());
        } else {
            // An accepted date is recognised by the next obstacle, the empty selection's warning,
            // so nothing is transmitted in these cases either.
            quantidade_ = 0;
            dialogs_.Expect(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "));
            f->btnEnviaClick(f->btnEnvia);
        }
        dialogs_.VerifyAllUsed();
        EXPECT_EQ(sefaz_.Chamadas().size(), 0u);
    }
}

// After the invoices' e-mail, the boletos' e-mail is offered when the company's e-document
// parameters say so.
TEST_F(AcoesNativo, TheBoletosMailIsOfferedByTheEdocParameters)
{
    situacao_ = QStringLiteral("A");
    // One authorised invoice with its XML and recipient, so that the resend passes the situation
    // check and gets to its question.
    db_->OnDataSet(QStringLiteral("Q_NFeSelecionada"))
        .Returns({Col("id_nota_fiscal", ftFloat), Col("CODIGO_EMPRESA", ftFloat), Col("serie", ftFloat), Col("numero_documento", ftFloat),
                  Col("situacao", ftString, 1), Col("chave_acesso", ftString, 44), Col("id_entidade_dest", ftFloat), Col("nome_dest", ftString, 60),
                  Col("arquivo_nfe", ftMemo), Col("tipo_documento", ftInteger), Col("forma_emissao", ftInteger)},
                 {{7001.0, 1.0, 1.0, 1501.0, "A", kChaveEnvioNativo, 55.0, "CLIENTE TESTE", "<nfeProc/>", 1, 1}});
    auto f = TelaEnvio();
    // Replaces the parameters after the screen was built; abrirParametros then reads them again.
    // Without that second reading the screen would keep the earlier row, which has no
    // ENVIAR_EMAIL_BOLETO column.
    db_->OnContaining(kSqlParametrosNativo).Returns({Col("CODIGO_EMPRESA", ftFloat), Col("ENVIAR_EMAIL_BOLETO", ftInteger)}, {{1.0, 1}});
    f->abrirParametros();
    // The result of the mailing itself is not under test, so its error dialog may appear or not,
    // while the two questions below must both be asked.
    dialogs_.Allow(QStringLiteral("Ocorreu um erro ao tentar executar o processo solicitado."));
    dialogs_.Expect(QStringLiteral("Deseja reenviar o email da nota Fiscal eletrônica?"), mrYes);
    // Answering No ends the test at the offer, without going into the sending of the boletos.
    dialogs_.Expect(QStringLiteral("Deseja reenviar o email dos boletos das nota Fiscal eletrônica?"), mrNo);
    try {
        f->btnReenviaClick(f->btnReenvia);
    } catch (const EAbort&) {
    }
    dialogs_.VerifyAllUsed();
    // The finance parameters were not consulted, so the offer can have come only from the
    // e-document parameters scripted above.
    EXPECT_EQ(db_->Find(QStringLiteral("FROM NORVA_FIN.PARAMETROS WHERE")), nullptr);
}

TEST_F(AcoesNativo, VoidingOnTheCteTabShowsTheTechnicalNote)
{
    auto f = TelaEnvio();
    // The NF-e tab is hidden first, because the kind of document follows the visible tab.
    f->TabSheetNFe->TabVisible(false);
    f->TabSheetCTe->TabVisible(true);
    f->PageControl1->ActivePage(f->TabSheetCTe);
    dialogs_.Expect(QStringLiteral("A partir de 24/04/2023 para ambientes de homologação e 26/06/2023 para ambientes de produção o "
                                   "serviço de Inutilização de CT-e será desativado pela SEFAZ conforme Norma Técnica 2023.001"));
    f->inutilizarFacade();
    // Showing the note is the whole effect: no request goes to the component.
    EXPECT_EQ(sefaz_.Chamadas().size(), 0u);
}

// Close, preview, resend and export: the kind of the visible tab, the question asked
// first (No changes nothing) and the operation reached, whose refusal is raised or
// logged; the buttons are enabled again in every case.
TEST_F(AcoesNativo, TheOtherButtonsAskFirstAndRouteByTab)
{
    enum Botao { Encerra, Preview, Reenvia, Exporta };
    struct Caso {
        const char* aba;
        Botao botao;
        const char* pergunta; // the confirmation asked, or the refusal of an empty selection, or none
        int resposta;
        const char* esperado; // the operation reached ("=" and a text: what it wrote), or none
    };
    // The enum values are Encerra 0 to Exporta 3 in the trace. A null pergunta means that no
    // dialog may be needed, and a null esperado that nothing may be raised or logged. The NFS-e
    // and NF-e resend rows name 1501 because the selected invoice is neither authorised nor
    // cancelled.
    const Caso casos[] = {
        {"MDFe", Encerra, "Deseja realmente Encerrar esta(s) MDFe(s)?", mrYes, nullptr},
        {"MDFe", Encerra, "Deseja realmente Encerrar esta(s) MDFe(s)?", mrNo, nullptr},
        {"NFe", Encerra, nullptr, 0, nullptr},
        {"CTe", Preview, "Nenhum Documento Selecionado para ser Impresso!", mrOk, nullptr},
        {"Viagem", Preview, "Nenhum Documento Selecionado para ser Impresso!", mrOk, nullptr},
        {"MDFe", Preview, "Nenhum Documento Selecionado para ser Impresso!", mrOk, nullptr},
        {"NFSe", Preview, nullptr, 0, nullptr},
        {"NFe", Preview, nullptr, 0, "=Buscando documentos eletrônicos..."},
        {"MDFe", Reenvia, "Atenção! Selecione uma MDFe para prosseguir! ", mrOk, nullptr},
        {"CTe", Reenvia, "Atenção! Selecione uma CTe para prosseguir! ", mrOk, nullptr},
        {"NFSe", Reenvia,
         "Para a(s) NFSe(s) 1501 selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de NFSes Autorizadas ou "
         "Canceladas! ",
         mrOk, nullptr},
        {"NFe", Reenvia,
         "Para a(s) nota(s) 1501 selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de notas fiscais "
         "Autorizadas ou Canceladas! ",
         mrOk, nullptr},
        {"MDFe", Exporta, "Atenção! Selecione uma MDFe para prosseguir! ", mrOk, nullptr},
        {"CTe", Exporta, "Atenção! Selecione uma CTe para prosseguir! ", mrOk, nullptr},
        {"NFSe", Exporta,
         "A(s) nota(s) 1501 selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de notas fiscais Autorizadas ou "
         "Canceladas! ",
         mrOk, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.aba) + " " + std::to_string(int(c.botao)) + " " + std::to_string(c.resposta));
        // Built anew, so that Log below holds the text of this case's click alone.
        auto f = TelaEnvio();
        // The load-list tab has no arm here, so a case naming it would run on the NF-e tab.
        TTabSheet* aba = QString::fromLatin1(c.aba) == QStringLiteral("MDFe")     ? f->TabSheetMDFe
                         : QString::fromLatin1(c.aba) == QStringLiteral("CTe")    ? f->TabSheetCTe
                         : QString::fromLatin1(c.aba) == QStringLiteral("Viagem") ? f->TabSheetViagem
                         : QString::fromLatin1(c.aba) == QStringLiteral("NFSe")   ? f->TabSheetNFSe
                                                                                  : f->TabSheetNFe;
        for (TTabSheet* t : {f->TabSheetNFe, f->TabSheetCTe, f->TabSheetNFSe, f->TabSheetRomaneio, f->TabSheetOrdemCompra,
                             f->TabSheetViagem, f->TabSheetMDFe})
            t->TabVisible(t == aba);
        f->PageControl1->ActivePage(aba);
        // Registered before the click, since the dialog is answered while the handler is still
        // running.
        if (c.pergunta) dialogs_.Expect(QString::fromUtf8(c.pergunta), c.resposta);
        QString falha;
        try {
            if (c.botao == Encerra) f->btnEncerraClick(f->btnEncerra);
            if (c.botao == Preview) f->btnPreviewClick(f->btnPreview);
            if (c.botao == Reenvia) f->btnReenviaClick(f->btnReenvia);
            if (c.botao == Exporta) f->btnExportaClick(f->btnExporta);
        } catch (const EAbort&) {
            // a refusal's silent abort: the dialog said it all
        } catch (const Exception& e) {
            falha = e.Message();
        }
        // Comes before the text checks, so a question that was not asked is reported as such and
        // not as a missing log line.
        dialogs_.VerifyAllUsed();
        // Raised and logged text are joined because an operation may report in either way.
        const QString visto = falha + Log(*f);
        // "=" and a text: what the operation reached wrote or raised.
        if (c.esperado && c.esperado[0] == '=')
            EXPECT_TRUE(visto.contains(QString::fromUtf8(c.esperado + 1))) << visto.toStdString();
        else if (c.esperado)
            EXPECT_TRUE(visto.contains(QStringLiteral("A operação ") + QString::fromUtf8(c.esperado) + QStringLiteral(" ainda não está disponível")))
                << visto.toStdString();
        else
            EXPECT_TRUE(visto.isEmpty()) << visto.toStdString();
        // Checked after refusals, a No and completed operations alike; the handlers must restore
        // the buttons on each of these paths.
        EXPECT_TRUE(f->btnEnvia->Enabled());
        EXPECT_TRUE(f->btnExporta->Enabled());
    }
}


// The undo's selection check: rows out of typing refuse it unless their order was billed
// in advance or they are a redelivery; an empty selection asks for one; an order whose
// billed-in-advance look-up fails counts as not exempt.
TEST_F(AcoesNativo, TheUndoAcceptsTypingAndTheExemptRowsOnly)
{
    struct Caso {
        std::vector<std::tuple<double, const char*, const char*>> linhas;  // invoice, situation, redelivery
        const char* aviso;                                                   // nullptr: passes
    };
    // The invoice number decides the answer: 8002 has a billed-in-advance order (77), 8003 makes
    // the query fail, and the others get 0, which means no such order.
    db_->OnContaining(QStringLiteral("SEQUENCIAL_PEDIDO_FATURADO")).Do([](const ExecutedStatement& st) {
        const QString nota = st.Param(QStringLiteral("1")).ToString();
        if (nota == QStringLiteral("8003")) return ScriptAnswer::MakeError(QStringLiteral("ORA-00942: table or view does not exist"));
        return ScriptAnswer::MakeRows({Col("SEQUENCIAL_PEDIDO_FATURADO", ftFloat)}, {{nota == QStringLiteral("8002") ? 77.0 : 0.0}});
    });
    const char* recusa = "Somente é permitido Desfazer o faturamento de notas fiscais em digitaçao!";
    // In the first case 8001 passes as typing, 8002 through its order 77 and 8004 as a redelivery.
    // In the second, 8005 is authorised with no exemption, and that one row refuses the whole
    // selection. In the third, the failed look-up of 8003 leads to the same refusal.
    for (const Caso& c : {Caso{{{8001, "D", "Não"}, {8002, "A", "Não"}, {8004, "A", "Sim"}}, nullptr},
                          Caso{{{8001, "D", "Não"}, {8005, "A", "Não"}}, recusa}, Caso{{{8003, "A", "Não"}}, recusa},
                          Caso{{}, "Selecione uma nota para prosseguir!"}}) {
        SCOPED_TRACE(c.linhas.size());
        ScriptRows linhas;
        for (const auto& [id, situacao, reentrega] : c.linhas) linhas.push_back({id, situacao, reentrega});
        // The quoted literal makes this text unique, so the answer reaches the test's own query
        // and none of the screen's.
        db_->OnContaining(QStringLiteral("SELECT 'selecao desfazer'"))
            .Returns({Col("ID_NOTA_FISCAL", ftFloat), Col("SITUACAO", ftString, 1), Col("REENTREGA", ftString, 3)}, linhas);
        auto f = TelaEnvio();
        // The check is run as from billing, with the load-list tab visible and active.
        f->TabSheetRomaneio->TabVisible(true);
        f->PageControl1->ActivePage(f->TabSheetRomaneio);
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Add(QStringLiteral("SELECT 'selecao desfazer' FROM DUAL"));
        q.Open();
        // A null warning asks for the selection to be accepted; otherwise the text is the refusal
        // to expect.
        ConfereSelecaoFaturamento(*f, q, c.aviso, dialogs_);
    }
}

// The NF-e cancellation's selection check on this screen: an invoice with a devolution
// occurrence is announced (number in eight digits) and left out; invoices not authorised
// are named; a SCAN invoice is refused in any of the screen's modes.
TEST_F(AcoesNativo, TheCancellationChecksItsSelectionFirst)
{
    // The warnings are listed in the order in which they must appear. The list cannot be empty,
    // because the trace below reads its last element.
    struct Caso {
        std::vector<std::tuple<double, double, const char*, int>> linhas;  // invoice, number, situation, emission
        std::vector<double> comOcorrencia;
        std::vector<QString> avisos;
    };
    for (const Caso& c :
         {Caso{{{8001, 1501, "A", 1}, {8002, 1502, "A", 1}}, {8001},
               {QStringLiteral("Nota fiscal [00001501] \rcontem Ocorrencia de Devolução não podendo ser cancelada!")}},
          Caso{{{8001, 1501, "D", 1}, {8002, 1502, "P", 1}}, {},
               {QStringLiteral("Não é permitido o cancelamento da(s) nota(s) 1501,1502 pois somente é permitido o cancelamento de notas "
                               "fiscais Autorizadas! ")}},
          Caso{{{8001, 1501, "A", 3}}, {},
               {QStringLiteral("Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe NFe selecionada transmitida em "
                               "Contigência SCAN ")}},
          Caso{{{8001, 1501, "A", 1}}, {8001},
               {QStringLiteral("Nota fiscal [00001501] \rcontem Ocorrencia de Devolução não podendo ser cancelada!"),
                QStringLiteral("Atenção! Selecione uma nota para prosseguir! ")}}}) {
        SCOPED_TRACE(c.avisos.back().toStdString());
        ScriptRows linhas;
        for (const auto& [id, numero, situacao, forma] : c.linhas) linhas.push_back({id, numero, situacao, forma});
        db_->OnContaining(QStringLiteral("SELECT 'selecao cancelamento'"))
            .Returns({Col("id_nota_fiscal", ftFloat), Col("numero_documento", ftFloat), Col("situacao", ftString, 1),
                      Col("forma_emissao", ftInteger)},
                     linhas);
        // Copied into the lambda by value, because the answer stays registered after the case that
        // created it has ended.
        const std::vector<double> ocorrencias = c.comOcorrencia;
        db_->OnContaining(QStringLiteral("FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM")).Do([ocorrencias](const ExecutedStatement& st) {
            const double id = st.Param(QStringLiteral("ID_NOTA_FISCAL")).ToDouble();
            const bool tem = std::find(ocorrencias.begin(), ocorrencias.end(), id) != ocorrencias.end();
            // The count is 1 for an invoice on the case's list and 0 for the others. The row
            // exists in both situations, as with a real COUNT.
            return ScriptAnswer::MakeRows({Col("QTDE", ftInteger)}, {{tem ? 1 : 0}});
        });
        auto f = TelaEnvio();
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Add(QStringLiteral("SELECT 'selecao cancelamento' FROM DUAL"));
        q.Open();
        for (const QString& a : c.avisos) dialogs_.Expect(a);
        // One warning that starts with the invoice's announcement means that other rows remain and
        // the check passes. In the last case 8001 is the sole row: leaving it out empties the
        // selection, a second warning follows and the check aborts.
        const bool passa = c.avisos.size() == 1 && c.avisos[0].startsWith(QStringLiteral("Nota fiscal ["));
        if (passa) EXPECT_NO_THROW(f->verificaSelecaoCancelamento(&q));
        else EXPECT_THROW(f->verificaSelecaoCancelamento(&q), EAbort);
        dialogs_.VerifyAllUsed();
    }
}
