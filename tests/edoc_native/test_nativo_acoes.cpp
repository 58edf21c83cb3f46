// The operations panel of the native screen: each button routes to the kind of the
// visible tab, checks the billing date first and leaves the buttons enabled.
#include "EnvioNativoTeste.h"
#include "platform/core/Exceptions.h"

using AcoesNativo = EnvioNativoTeste;

// The route is read from the text that comes back: a kind without the operation is refused with
// its name in the message, while the NF-e sends get as far as asking for a note.
TEST_F(AcoesNativo, EachButtonRoutesToTheVisibleTabsKind)
{
    enum Botao { Envia, Resolve, Cancela };
    struct Caso {
        const char* aba;
        Botao botao;
        const char* esperado;  // the refusal raised or logged, or the NF-e warning
    };
    // Both tests that expect the warning to select a note set quantidade_ to zero first.
    quantidade_ = 0;
    // Some rows cross kinds: Viagem sends as CT-e, Romaneio sends as NF-e, and cancelling on the
    // NFSe tab ends in the NF-e refusal.
    for (const Caso& c : {Caso{"MDFe", Envia, "de envio de MDF-e"}, Caso{"MDFe", Resolve, "de resolução de MDF-e"},
                          Caso{"MDFe", Cancela, "de cancelamento de MDF-e"}, Caso{"CTe", Envia, "de envio de CT-e"},
                          Caso{"CTe", Resolve, "de resolução de CT-e"}, Caso{"CTe", Cancela, "de cancelamento de CT-e"},
                          Caso{"Viagem", Envia, "de envio de CT-e"}, Caso{"NFSe", Envia, "de envio de NFS-e"},
                          Caso{"NFSe", Resolve, "de resolução de NFS-e"}, Caso{"NFSe", Cancela, "de cancelamento de NF-e"},
                          Caso{"NFe", Envia, "Atenção! Selecione uma nota para prosseguir! "},
                          Caso{"NFe", Resolve, "Atenção! Selecione uma nota para prosseguir! "},
                          Caso{"NFe", Cancela, "de cancelamento de NF-e"},
                          Caso{"Romaneio", Envia, "Atenção! Selecione uma nota para prosseguir! "}}) {
        SCOPED_TRACE(std::string(c.aba) + " " + std::to_string(int(c.botao)));
        auto f = TelaEnvio();
        // The last branch catches every other name, so a misspelt aba in a row would run as NFe
        // without a failure here.
        TTabSheet* aba = QString::fromLatin1(c.aba) == QStringLiteral("MDFe")     ? f->TabSheetMDFe
                         : QString::fromLatin1(c.aba) == QStringLiteral("CTe")    ? f->TabSheetCTe
                         : QString::fromLatin1(c.aba) == QStringLiteral("Viagem") ? f->TabSheetViagem
                         : QString::fromLatin1(c.aba) == QStringLiteral("NFSe")   ? f->TabSheetNFSe
                         : QString::fromLatin1(c.aba) == QStringLiteral("Romaneio") ? f->TabSheetRomaneio
                                                                                    : f->TabSheetNFe;
        // Hides the other six tabs, TabSheetOrdemCompra among them, before the page is activated,
        // so that the visible tab and the active one agree.
        for (TTabSheet* t : {f->TabSheetNFe, f->TabSheetCTe, f->TabSheetNFSe, f->TabSheetRomaneio, f->TabSheetOrdemCompra,
                             f->TabSheetViagem, f->TabSheetMDFe})
            t->TabVisible(t == aba);
        f->PageControl1->ActivePage(aba);
        const QString esperado = QString::fromUtf8(c.esperado);
        // The opening word of the expected text picks the check: a dialog for the warning, a
        // raised or logged refusal for the rest.
        const bool aviso = esperado.startsWith(QStringLiteral("Atenção!"));
        // Has to be scripted before the click, because the dialog opens while the handler runs.
        if (aviso) dialogs_.Expect(esperado);
        QString falha;
        try {
            if (c.botao == Envia) f->btnEnviaClick(f->btnEnvia);
            if (c.botao == Resolve) f->btnResolveClick(f->btnResolve);
            if (c.botao == Cancela) f->btnCancelaClick(f->btnCancela);
        } catch (const Exception& e) {
            // Kept rather than checked here, since some refusals are raised and others go to the
            // log. The two are joined below, for example into "A operação de envio de MDF-e ainda
            // não está disponível".
            falha = e.Message();
        }
        if (aviso) {
            dialogs_.VerifyAllUsed();
        } else {
            EXPECT_TRUE((falha + Log(*f)).contains(QStringLiteral("A operação ") + esperado + QStringLiteral(" ainda não está disponível")))
                << (falha + Log(*f)).toStdString();
        }
        // Checked on both ways out, so a handler that disables the buttons and then raises must
        // enable them again.
        EXPECT_TRUE(f->btnEnvia->Enabled());
        EXPECT_TRUE(f->btnResolve->Enabled());
        EXPECT_EQ(sefaz_.Contagem(QStringLiteral("EnviarNF")), 0);
    }
}

// The billing date is 17/12/2026 in all six rows. A later exit date (18/12) and an earlier one
// (16/12) give different messages, F and P refuse even an equal date, and forma 4 lets through the
// same 18/12 that forma 1 refuses.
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
        db_->OnContaining(QStringLiteral("FROM NORVA_FIS.CONTROLE_DATA_FATURAMENTO"))
            .Returns({Col("SITUACAO", ftString, 1)}, {{QString::fromLatin1(c.situacao)}});
        // A copy, so that the extra column does not reach the shared list. The column and the
        // row's value are both appended last and must stay in step.
        std::vector<Col> colunas = kColunasRomaneioNativo;
        colunas.push_back(Col("DATA_SAIDA_ENTRADA", ftString, 10));
        ScriptRows linhas = NotasRomaneioNativo(1);
        linhas[0][6] = c.forma;
        linhas[0].push_back(QString::fromLatin1(c.saida));
        db_->OnContaining(kSqlRomaneioNativo).Returns(colunas, linhas);
        auto f = TelaEnvio();
        f->parametroControleDataFaturamento(1, QStringLiteral("17/12/2026"), 1);
        f->Q_Romaneio->Open();
        if (*c.erro) {
            dialogs_.Expect(QString::fromUtf8(c.erro));
            // The user has already seen the message in the dialog; EAbort then ends the click
            // without a second text.
            EXPECT_THROW(f->btnEnviaClick(f->btnEnvia), EAbort);
            // No query for the selected note was run, which shows that the date check comes before
            // the notes are read.
            EXPECT_TRUE(db_->ByDataSet(QStringLiteral("Q_NFeSelecionada")).empty());
        } else {
            // With the date accepted, the send shows that it went on by reaching the next
            // obstacle, the missing selection.
            quantidade_ = 0;
            dialogs_.Expect(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "));
            f->btnEnviaClick(f->btnEnvia);
        }
        dialogs_.VerifyAllUsed();
        EXPECT_EQ(sefaz_.Chamadas().size(), 0u);
    }
}

// The notice replaces the voiding: after the dialog, inutilizarFacade ends without a call to the
// service.
TEST_F(AcoesNativo, VoidingOnTheCteTabShowsTheTechnicalNote)
{
    auto f = TelaEnvio();
    f->TabSheetNFe->TabVisible(false);
    f->TabSheetCTe->TabVisible(true);
    f->PageControl1->ActivePage(f->TabSheetCTe);
    dialogs_.Expect(QStringLiteral("A partir de 24/04/2023 para ambientes de homologação e 26/06/2023 para ambientes de produção o "
                                   "serviço de Inutilização de CT-e será desativado pela SEFAZ conforme Norma Técnica 2023.001"));
    f->inutilizarFacade();
    EXPECT_EQ(sefaz_.Chamadas().size(), 0u);
}
