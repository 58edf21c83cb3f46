// The manager screen's frame: entry operations, log, buttons, billing-date control and
// the selection buttons, over the scripted database and dialogs.
#include "edoc/manager/U_eDoc.h"
#include "platform/ui/CxGrid.h"
#include "platform/core/Format.h"
#include "platform/core/Timer.h"
#include "platform/db/Query.h"
#include "platform/ui/testing/GTest.h"
#include "support/ScriptedDatabase.h"
#include "tests/edoc/manager/EnvioNFeScript.h"
#include <gtest/gtest.h>

namespace {

// Typed as TComponent* so it can stand in for the owner argument. Each form in these cases is a
// local with no owner, so leaving the scope is what destroys it.
TComponent* const kSemDonoEDoc = nullptr;

// A fragment for OnContaining, so it has to stay part of the text of the screen's own country
// query.
const QString kSqlPaisEDoc = QStringLiteral("SELECT CODIGO_PAIS_EMPRESA FROM NORVA.CONFIG_NORVA");
// The column order is a contract: the row literals of NotasRomaneioEDoc fill these by position.
// The redelivery case copies the list and appends to it, so a column inserted in the middle would
// shift both.
const std::vector<Col> kColunasRomaneioEDoc = {Col("SEL", ftInteger),          Col("ID_NOTA_FISCAL", ftFloat),
                                               Col("CODIGO_EMPRESA", ftFloat),  Col("NUMERO_DOCUMENTO", ftFloat),
                                               Col("SITUACAO", ftString, 1),    Col("FORMA_EMISSAO", ftInteger),
                                               Col("DATA_SAIDA_ENTRADA", ftDateTime)};

// Builds n load-list rows that all start ticked (SEL = 1). With n = 3 the ids run from 1001 to
// 1003 and the document numbers from 501 to 503. Cases about dates vary movimento, which lands in
// DATA_SAIDA_ENTRADA, and forma, which lands in FORMA_EMISSAO.
ScriptRows NotasRomaneioEDoc(int n, const QString& movimento = QStringLiteral("10/03/2026"), int forma = 1)
{
    ScriptRows linhas;
    // Counting starts at 1 because i is added to both bases. With 51 rows the numbers end at 551,
    // which the sorted-grid case relies on.
    for (int i = 1; i <= n; ++i)
        linhas.push_back({1, 1000.0 + i, 1.0, 500.0 + i, "D", forma, Variant(StrToDate(movimento))});
    return linhas;
}

// Shared ground for the cases, which work in one order: script the database, construct TF_eDoc,
// then call one of its entry operations or handlers. Entry operations show the screen modally, so
// checks on the open screen live in a modal_ callback that runs while it is up and returns
// mrCancel to close it. Dialog expectations are registered before the action that raises them.
// What must hold after closing is checked once the entry operation has returned.
class EdocManagerTest : public ::testing::Test {
protected:
    // Showing the screen loads the user's printer preference and closing it saves it:
    // by default the user (entity 1) has no row yet, and the row closing creates is accepted.
    EdocManagerTest() { PreferenciaVazia(); }
    void PreferenciaVazia() { envio_nfe_teste::ScriptPreferenciaImpressaoVazia(db_.db()); }
    // A fresh script for the next round of a case, with the preference defaults again.
    void LimpaRegras()
    {
        // The clearing must come first, or it would also drop the preference rules just installed.
        // Only the database script is reset here; dialogs_ and modal_ carry on from the previous
        // round.
        db_->ClearRules();
        PreferenciaVazia();
    }
    // Answers the country query with a single row. The code decides whether log lines also come up
    // as warnings.
    void Pais(int codigo) { db_->OnContaining(kSqlPaisEDoc).Returns({Col("CODIGO_PAIS_EMPRESA", ftInteger)}, {{codigo}}); }
    // Scripts both parameter queries for company 1. The argument is UTILIZA_NFE, a Variant so that
    // null can be tried too; with 1 the call also registers one certificate dialog, so call it
    // once per opening of the screen.
    void ParametrosVendas(const Variant& utilizaNfe)
    {
        db_->OnContaining("FROM NORVA_NFE.PARAMETROS P, NORVA_FIS.EMPRESA E, NORVA_FIN.PARAMETROS PF").Returns({Col("CODIGO_EMPRESA", ftFloat), Col("EDOC_HOST", ftString, 60), Col("EDOC_PORTA", ftString, 6),
                      Col("EDOC_GRUPO", ftString, 30), Col("EDOC_USUARIO", ftString, 30), Col("EDOC_SENHA", ftString, 30),
                      Col("EDOC_DELIMITADOR", ftString, 3), Col("CNPJ", ftString, 14),
                      Col("EDOC_MOTIVOS_CONTINGENCIA", ftString, 400)},
                     {{1.0, "127.0.0.1", "9", "MATRIZ", "edoc", "segredo", "|", "12345678000199",
                       "Falha SEFAZ;Sem internet"}});
        // The 1 after utilizaNfe is the monitoring flag, which the load-list case reads back as
        // utilizaSistemaMonitoramento.
        db_->OnContaining("FROM NORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA")
            .Returns({Col("UTILIZA_NFE", ftInteger), Col("UTILIZA_MONITORAMENTO_VIAGEM", ftInteger),
                      Col("INTEGRA_SAFE_TRACE", ftInteger), Col("LAYOUT_INTEGRACAO", ftString, 1)},
                     {{utilizaNfe, 1, 0, "R"}});
        // Nobody listens on port 9: the certificate check reports it and the screen goes on.
        if (!utilizaNfe.IsNullOrEmpty() && utilizaNfe.ToInt() == 1)
            dialogs_.ExpectContaining(QStringLiteral("Não foi possível localizar o certificado digital. Favor verifique o cadastro no Manager eDoc!\r"));
    }
    // Matches the load-list query by its join on key 14 of the IN-clause table. It must be
    // registered before Q_Romaneio opens, whether directly or through gerenciarRomaneio.
    void Romaneio(ScriptRows linhas) { db_->OnContaining("CI.CHAVE = 14) AND NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL").Returns(kColunasRomaneioEDoc, std::move(linhas)); }
    // Adds up SEL over all rows, which equals the number of ticked rows because SEL is 0 or 1. It
    // leaves the dataset at its end, so a caller that then wants a certain row has to Locate it.
    int Selecionadas(TQuery& q)
    {
        int n = 0;
        for (q.First(); !q.Eof(); q.Next()) n += q.FieldByName(QStringLiteral("SEL")).AsInteger();
        return n;
    }

    // Members outlive the form, which is a local of the test body. Closing a form can therefore
    // still save the printer preference through the scripted database.
    ScopedScriptedDatabase db_;
    DialogScript dialogs_;
    ModalScript modal_;
};

} // namespace

// Looks at the form just after construction, before any entry operation runs. The
// pending-documents caption therefore still holds its raw %s.
TEST_F(EdocManagerTest, TheDescriptionMakesEveryNamedControlOnce)
{
    TF_eDoc f(kSemDonoEDoc);
    EXPECT_EQ(f.Caption(), "Gerenciador e-Doc");
    EXPECT_EQ(f.lblTextoDocumentosPendentes->Caption(), "Documentos em Contingência não Autorizados: %s (Transmitir)");
    EXPECT_EQ(f.b_InverterSelecao->Caption(), "Inverter Seleção");
    EXPECT_EQ(f.btnAtualizaStatus->Hint(), "Consulta e Atualiza Status Serviço");
    EXPECT_EQ(f.ComboBoxImpressoras->Items().Strings(0), "Impressora Padrão eDoc");
    EXPECT_EQ(f.TabSheetDFe->Caption(), " DFe ");
    EXPECT_FALSE(f.TabSheetDFe->TabVisible());  // hidden at creation
    EXPECT_FALSE(f.pnlAlerta->Visible());
    // The interval is in milliseconds, so this is three minutes.
    EXPECT_EQ(f.TimerAtualizaStatus->Interval(), 180000);
    EXPECT_TRUE(f.TimerAtualizaStatus->Enabled());
    EXPECT_FALSE(f.TimerStandBy->Enabled());
    EXPECT_EQ(f.PageControl1->PageCount(), 8);
    // At creation the field holds the same text as the query's SQL.
    EXPECT_EQ(f.FSQLPlugBoleto, f.Q_PlugBoleto->SQL.Text());
}

// The two document grids come from the description: each over its tab's data source, on
// its tab, with the tick the only editable column.
TEST_F(EdocManagerTest, EveryDocumentGridComesFromTheDescription)
{
    TF_eDoc f(kSemDonoEDoc);
    // One grid with what it should be wired to, its column count, and a sample column with the
    // caption expected for it. A null oculto means the hidden-column check is skipped for that
    // grid.
    struct Caso {
        TcxGridDBTableView* visao;
        TDataSource* dados;
        TTabSheet* aba;
        int colunas;
        const char* campo;
        const char* titulo;
        const char* oculto;  // a column kept for the commands but not shown
    };
    const Caso casos[] = {
        {f.DBTVRomaneio, f.DS_Romaneio, f.TabSheetRomaneio, 23, "SEQUENCIAL_ROMANEIO", "Romaneio", nullptr},
        {f.DBTVOrdemCompra, f.DS_OrdemCompra, f.TabSheetOrdemCompra, 17, "CHAVE_ACESSO", "Chave Acesso", nullptr},
        {f.cxGridDBTCTeAvulso, f.DS_Cte, f.TabSheetCTe, 18, "VALOR_PRESTACAO_SERVICO_TOTAL", "Valor Total", "ID_CTE"},
        {f.cxGridNFSeDBTb, f.DS_NFSe, f.TabSheetNFSe, 14, "NOME_DEST", "Razão Social", "ID_NOTA_FISCAL"},
        {f.cxGridDBTViagem, f.DS_Viagem, f.TabSheetViagem, 19, "ID_CTE_VIAGEM", "Viagem", "ID_CTE"},
        {f.cxGridDBTVMDFe, f.DS_MDFe, f.TabSheetMDFe, 19, "TOTAL_QUANTIDADE_DOC", "Qtd Doc.", "EMITENTE_ID_ENTIDADE"},
    };
    for (const Caso& c : casos) {
        // The null checks are ASSERTs because the lines after them dereference the pointers. A
        // failed ASSERT leaves the whole test, so the grids further down the table then go
        // unchecked.
        ASSERT_NE(c.visao, nullptr);
        SCOPED_TRACE(c.visao->Name().toStdString());
        EXPECT_EQ(c.visao->DataController.DataSource(), c.dados);
        ASSERT_NE(c.visao->Control(), nullptr);
        EXPECT_EQ(c.visao->Control()->Parent(), c.aba);
        EXPECT_FALSE(c.visao->OptionsView.GroupByBox);
        ASSERT_EQ(c.visao->ColumnCount(), c.colunas);
        // The tick has to be column 0: the loop below starts at 1 and demands that the remaining
        // columns are read-only.
        TcxGridColumn* tick = c.visao->Columns(0);
        EXPECT_EQ(tick->DataBinding.FieldName, "SEL");
        EXPECT_EQ(tick->Properties.Kind, ceCheckBox);
        // The checkbox writes 1 and 0, the same integers that SEL carries in the rows.
        EXPECT_EQ(tick->Properties.ValueChecked, Variant(1));
        EXPECT_EQ(tick->Properties.ValueUnchecked, Variant(0));
        EXPECT_TRUE(tick->Options.Editing);
        for (int i = 1; i < c.visao->ColumnCount(); ++i) EXPECT_FALSE(c.visao->Columns(i)->Options.Editing) << i;
        TcxGridColumn* col = c.visao->GetColumnByFieldName(QString::fromLatin1(c.campo));
        ASSERT_NE(col, nullptr);
        // Captions are decoded as UTF-8 because some have accents, such as "Razão Social"; the
        // field names are plain ASCII, so Latin-1 is enough for them.
        EXPECT_EQ(col->Caption(), QString::fromUtf8(c.titulo));
        EXPECT_TRUE(col->Visible());
        const int serie = c.visao == f.DBTVOrdemCompra ? 4 : 3;  // the purchase order's grid opens with the type
        EXPECT_EQ(c.visao->Columns(serie)->Caption(), "Série");    // accents read from the description
        if (c.oculto) {
            // The hidden column must still be found by its field name; only its Visible flag is
            // off.
            TcxGridColumn* o = c.visao->GetColumnByFieldName(QString::fromLatin1(c.oculto));
            ASSERT_NE(o, nullptr);
            EXPECT_FALSE(o->Visible());
        }
    }
}

// Calls the handler directly instead of waiting out the interval. The timer is running from
// creation, so finding it disabled afterwards shows that the handler stops it.
TEST_F(EdocManagerTest, TheStatusTimerFreesTheButtonOnceAndStops)
{
    TF_eDoc f(kSemDonoEDoc);
    f.btnAtualizaStatus->Enabled(false);
    f.TimerAtualizaStatus->OnTimer();
    EXPECT_TRUE(f.btnAtualizaStatus->Enabled());
    EXPECT_FALSE(f.TimerAtualizaStatus->Enabled());
}

// Abroad every non-empty line also comes as a warning, a progress line as well as an error.
TEST_F(EdocManagerTest, TheLogColoursBoldsAndWarnsAbroadForEveryNonEmptyLine)
{
    // Pairs a country code with whether log lines should also raise a dialog there. 1058 is the
    // home case and 5860 the one abroad.
    struct Caso {
        int pais;
        bool aviso;
    };
    for (const Caso c : {Caso{1058, false}, Caso{5860, true}}) {
        SCOPED_TRACE(c.pais);
        // Without the reset the first round's country rule would still be in the script when the
        // second form asks.
        LimpaRegras();
        Pais(c.pais);
        TF_eDoc f(kSemDonoEDoc);
        if (c.aviso) {
            dialogs_.Expect(QStringLiteral("Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro retornado.\rEnviando lote"));
            dialogs_.Expect(QStringLiteral("Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro retornado.\rRejeitada"));
        }
        f.exibirLog(QStringLiteral("Enviando lote"), clBlack);
        // The empty line is still written to the log, which is why three entries are expected
        // below and the red text sits at index 2.
        f.exibirLog(QString(), clRed);  // an empty line never warns
        f.exibirLog(QStringLiteral("Rejeitada"), clRed);
        const TRtfText log = f.RichProgresso->Content();
        ASSERT_EQ(log.size(), 3u);
        // Guards the [0][0] access, since a line may hold no text runs at all.
        ASSERT_FALSE(log[0].empty());
        EXPECT_EQ(log[0][0].Text, "Enviando lote");
        EXPECT_FALSE(log[0][0].Bold);
        ASSERT_FALSE(log[2].empty());
        EXPECT_EQ(log[2][0].Color, clRed);
        EXPECT_TRUE(log[2][0].Bold);
    }
}

// The first argument governs the ten main buttons and the second can keep five more alive without
// them. The extras come out enabled for (false, true) and (true, false), and btnComprovante goes
// off with (false, false).
TEST_F(EdocManagerTest, TheAuxiliaryFlagKeepsTheFiveExtrasEnabled)
{
    TF_eDoc f(kSemDonoEDoc);
    f.habilitaBotoesOperacao(false, true);
    for (TControl* b : std::initializer_list<TControl*>{f.btnEnvia, f.btnResolve, f.btnCancela, f.btnImprime, f.btnPreview,
                                                       f.btnReenvia, f.btnExporta, f.btnInutiliza, f.btnEncerra,
                                                       f.btnAtualizaStatus})
        EXPECT_FALSE(b->Enabled()) << b->Name().toStdString();
    for (TControl* b : std::initializer_list<TControl*>{f.btnObservacoesRomaneio, f.btnDocumentos, f.btnTermoCompromisso,
                                                       f.btnObservacoesOrdemCompra, f.btnComprovante})
        EXPECT_TRUE(b->Enabled()) << b->Name().toStdString();
    f.habilitaBotoesOperacao(false, false);
    EXPECT_FALSE(f.btnComprovante->Enabled());
    // The second argument is false here, yet btnComprovante must come on: the first argument alone
    // is enough to enable it.
    f.habilitaBotoesOperacao(true, false);
    EXPECT_TRUE(f.btnEnvia->Enabled());
    EXPECT_TRUE(f.btnComprovante->Enabled());
}

TEST_F(EdocManagerTest, ContingencyReasonsAreCutTrimmedAndNoneChosen)
{
    TF_eDoc f(kSemDonoEDoc);
    // Split at the semicolons, this gives " Falha na SEFAZ ", an empty piece, a lone space, "Sem
    // internet" and a last empty piece. Trimming and dropping the blanks leaves two.
    CarregaMotivosContingencia(f.telaEdoc(), QStringLiteral(" Falha na SEFAZ ;; ;Sem internet;"));
    ASSERT_EQ(f.ComboBoxMotivoContingencia->Items().Count(), 2);
    EXPECT_EQ(f.ComboBoxMotivoContingencia->Items().Strings(0), "Falha na SEFAZ");
    EXPECT_EQ(f.ComboBoxMotivoContingencia->Items().Strings(1), "Sem internet");
    // -1 means nothing is preselected, so the first reason is never taken by default.
    EXPECT_EQ(f.ComboBoxMotivoContingencia->ItemIndex(), -1);
}

// Runs validarDataFaturamentoRomaneio over one invoice per round with 10/03/2026 as the chosen
// billing date. The date's own status and the invoice's movement date can each refuse it, with
// different messages.
TEST_F(EdocManagerTest, BillingDateControlTable)
{
    struct Caso {
        const char* situacaoControle;  // nullptr: no row for the date
        const char* movimento;
        int forma;
        const char* mensagem;          // nullptr: passes
    };
    // No row, a blank status and "P" all read as not opened, while "F" has its own message. With
    // "A" the invoice's date decides: 09/03 and 11/03 are both refused, in different words. The
    // 11/03 date passes with form 5 and fails with form 1.
    const Caso casos[] = {
        {"A", "10/03/2026", 1, nullptr},
        {"A", "10/03/2026", 4, nullptr},
        {"A", "11/03/2026", 5, nullptr},  // contingency invoices are not checked
        {nullptr, "10/03/2026", 1, "Operação não permitida! A Data de Faturamento escolhida não foi aberta! "},
        {"", "10/03/2026", 1, "Operação não permitida! A Data de Faturamento escolhida não foi aberta! "},
        {"P", "10/03/2026", 1, "Operação não permitida! A Data de Faturamento escolhida não foi aberta! "},
        {"F", "10/03/2026", 1, "Operação não permitida! A Data de Faturamento escolhida está Fechada! "},
        {"A", "09/03/2026", 1,
         "Operação não permitida! A nota selecionada não pertence a mesma data de faturamento escolhida na tela principal! "
         "(Data Saída Nota: 09/03/2026 Data de Faturamento: 10/03/2026)"},
        {"A", "11/03/2026", 1, "A Data Movimento 11/03/2026 maior que a Data do Faturamento 10/03/2026"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.movimento) + " " + (c.situacaoControle ? c.situacaoControle : "-"));
        LimpaRegras();
        Romaneio(NotasRomaneioEDoc(1, QString::fromLatin1(c.movimento), c.forma));
        const std::vector<Col> col = {Col("SITUACAO", ftString, 1)};
        // ReturnsNothing still supplies the column, so the query opens as an empty result; that is
        // how a date without a row is played.
        if (c.situacaoControle)
            db_->OnContaining("FROM NORVA_FIS.CONTROLE_DATA_FATURAMENTO").Returns(col, {{QString::fromLatin1(c.situacaoControle)}});
        else
            db_->OnContaining("FROM NORVA_FIS.CONTROLE_DATA_FATURAMENTO").ReturnsNothing(col);
        TF_eDoc f(kSemDonoEDoc);
        // The arguments are the switch (1 is on), the chosen date and the company. They must be
        // set before the validation that uses them.
        f.parametroControleDataFaturamento(1, QStringLiteral("10/03/2026"), 7);
        // Opened directly, without gerenciarRomaneio, so no modal screen or parameter script is
        // needed here.
        f.Q_Romaneio->Open();
        if (c.mensagem) {
            dialogs_.Expect(QString::fromUtf8(c.mensagem));
            // A refusal shows its message and then raises EAbort, which stops the calling
            // operation.
            EXPECT_THROW(f.validarDataFaturamentoRomaneio(), EAbort);
        } else {
            EXPECT_NO_THROW(f.validarDataFaturamentoRomaneio());
        }
        // The statement is looked up only for form 1, the form whose check depends on it. The
        // invoice row carries company 1, so finding 7 in the parameter shows that the company
        // comes from parametroControleDataFaturamento.
        if (c.forma == 1) {
            const ExecutedStatement* st = db_->Find("FROM NORVA_FIS.CONTROLE_DATA_FATURAMENTO");
            ASSERT_NE(st, nullptr);
            EXPECT_EQ(st->Param("CODIGO_EMPRESA"), Variant(7.0));
        }
    }
}

// The invoice's date is years away from the chosen one, so it would be refused if the control were
// on. With the switch at 0 it passes, and the control table is not even queried.
TEST_F(EdocManagerTest, WithoutTheControlNothingIsChecked)
{
    Romaneio(NotasRomaneioEDoc(1, QStringLiteral("01/01/2020")));
    TF_eDoc f(kSemDonoEDoc);
    f.parametroControleDataFaturamento(0, QStringLiteral("10/03/2026"), 7);
    f.Q_Romaneio->Open();
    EXPECT_NO_THROW(f.validarDataFaturamentoRomaneio());
    EXPECT_EQ(db_->Find("CONTROLE_DATA_FATURAMENTO"), nullptr);
}

// Follows gerenciarRomaneio from opening to clean-up. Key 14 holds the load list's invoice ids,
// and key 1 is put beside it to show that the clean-up is limited to one key.
TEST_F(EdocManagerTest, LoadListShowsTheTabAndAlwaysEmptiesKey14)
{
    ParametrosVendas(1);
    Romaneio(NotasRomaneioEDoc(3));
    TF_eDoc f(kSemDonoEDoc);
    db_->Table("NORVA.CLAUSULA_IN").Insert({{"CHAVE", 14}, {"NUMERO", 77}});
    db_->Table("NORVA.CLAUSULA_IN").Insert({{"CHAVE", 1}, {"NUMERO", 5}});
    // Checks inside a callback that never runs cannot fail. This flag proves that the screen was
    // really shown.
    bool mostrou = false;
    modal_.On("TF_eDoc", [&](TForm&) {
        mostrou = true;
        EXPECT_TRUE(f.TabSheetRomaneio->TabVisible());
        EXPECT_FALSE(f.TabSheetNFe->TabVisible());
        EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheetRomaneio);
        EXPECT_TRUE(f.Panel1->Visible());
        EXPECT_FALSE(f.Pnl_Impressao->Visible());
        EXPECT_EQ(f.Height(), 600);
        EXPECT_TRUE(f.utilizaSistemaMonitoramento);
        EXPECT_EQ(f.queryDocumentoAtual(), f.Q_Romaneio);
        EXPECT_EQ(f.ServerURL, "http://127.0.0.1:9");  // the manager settings were read
        EXPECT_EQ(f.ComboBoxMotivoContingencia->Items().Count(), 2);
        return mrCancel;
    });
    f.gerenciarRomaneio();
    EXPECT_TRUE(mostrou);
    EXPECT_TRUE(db_->ClausulaIn(14).empty());
    EXPECT_EQ(db_->ClausulaIn(1).size(), 1u);  // only key 14
    // The query is closed on the way out, so its rows can be read only while the screen is up.
    EXPECT_FALSE(f.Q_Romaneio->Active());
}

// The load-list query itself fails here. The error must reach the caller, and key 14 must be
// emptied all the same, or the ids left behind would be picked up by the next query that joins on
// that key.
TEST_F(EdocManagerTest, LoadListEmptiesKey14AlsoOnError)
{
    db_->OnContaining("CI.CHAVE = 14) AND NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL").Fails("ORA-01013: user requested cancel", 1013);
    TF_eDoc f(kSemDonoEDoc);
    db_->Table("NORVA.CLAUSULA_IN").Insert({{"CHAVE", 14}, {"NUMERO", 77}});
    EXPECT_ANY_THROW(f.gerenciarRomaneio());
    EXPECT_TRUE(db_->ClausulaIn(14).empty());
}

TEST_F(EdocManagerTest, PaperCompaniesGetThePaperPanel)
{
    // Only UTILIZA_NFE = 1 means electronic invoices; 0, 2 and null must all lead to the paper
    // layout.
    for (const Variant& utiliza : {Variant(0), Variant(2), Variant()}) {
        LimpaRegras();
        ParametrosVendas(utiliza);
        Romaneio(NotasRomaneioEDoc(1));
        TF_eDoc f(kSemDonoEDoc);
        modal_.On("TF_eDoc", [&](TForm&) {
            EXPECT_FALSE(f.Panel1->Visible());
            EXPECT_TRUE(f.Pnl_Impressao->Visible());
            EXPECT_FALSE(f.BtnCancelaFormulario->Enabled());
            // The form gives up exactly the height of the hidden Panel1. The expected value is
            // computed from the panel, so resizing the panel does not break the case.
            EXPECT_EQ(f.Height(), 607 - f.Panel1->Height());
            return mrCancel;
        });
        f.gerenciarRomaneio();
    }
}

// The call asks for invoice 99 while the caller's record holds 42 and "X". With no row found, that
// record comes back untouched, and the statement's parameter shows that 99 was what got searched
// for.
TEST_F(EdocManagerTest, AnInvoiceWithoutARowWarnsAndKeepsTheCallersRecord)
{
    Pais(1058);
    db_->OnContaining("FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_NFE.VW_NFE2 V")
        .ReturnsNothing({Col("ID_NOTA_FISCAL", ftFloat), Col("SITUACAO", ftString, 1)});
    dialogs_.Expect(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"));
    TF_eDoc f(kSemDonoEDoc);
    TNFe antes;
    antes.id_nota = 42;
    antes.situacao = QStringLiteral("X");
    const TNFe r = f.gerenciarNFe(99, antes);
    EXPECT_EQ(r.id_nota, 42);
    EXPECT_EQ(r.situacao, "X");
    const ExecutedStatement* st = db_->Find("NORVA_NFE.VW_NFE2");
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(st->Param("ID_NOTA_FISCAL"), Variant(99.0));
}

// The opposite path: a row is found, the screen opens, and the returned record is filled from that
// row. The second argument is left out, so no earlier record is involved.
TEST_F(EdocManagerTest, AnInvoiceComesBackWithItsSituationAfterTheScreenCloses)
{
    Pais(1058);
    ParametrosVendas(1);
    db_->OnContaining("FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_NFE.VW_NFE2 V")
        .Returns({Col("ID_NOTA_FISCAL", ftFloat), Col("CODIGO_EMPRESA", ftFloat), Col("SITUACAO", ftString, 1),
                  Col("SITUACAO_NOTA", ftString, 100)},
                 {{321.0, 1.0, "C", "Cancelada"}});
    TF_eDoc f(kSemDonoEDoc);
    modal_.On("TF_eDoc", [&](TForm&) {
        EXPECT_TRUE(f.TabSheetNFe->TabVisible());
        EXPECT_FALSE(f.TabSheetRomaneio->TabVisible());
        EXPECT_FALSE(f.Panel4->Visible());
        EXPECT_TRUE(f.GroupCancelamento->Visible());  // situation C
        EXPECT_EQ(f.Height(), 605);
        return mrCancel;
    });
    const TNFe r = f.gerenciarNFe(321);
    EXPECT_EQ(r.id_nota, 321);
    EXPECT_EQ(r.situacao, "C");
    EXPECT_EQ(r.descricao_situacao, "Cancelada");
    EXPECT_FALSE(f.V_ExistGuiaRecolhimento);
}

// 51 rows is one more than the 50 on offer, so the two answers differ by a single row.
TEST_F(EdocManagerTest, SelectAllOnALongLoadListOffersTheFirstFifty)
{
    for (const int resposta : {mrYes, mrNo}) {
        SCOPED_TRACE(resposta);
        LimpaRegras();
        ParametrosVendas(1);
        Romaneio(NotasRomaneioEDoc(51));
        TF_eDoc f(kSemDonoEDoc);
        modal_.On("TF_eDoc", [&](TForm&) {
            dialogs_.Expect(QStringLiteral("Deseja selecionar apenas as 50 primeiras NFe´s ?"), resposta);
            f.b_SelecionarTodos->Click();
            // The rows arrive ticked, so after Yes the button must also have unticked the 51st
            // row, not merely ticked the first 50.
            EXPECT_EQ(Selecionadas(*f.Q_Romaneio), resposta == mrYes ? 50 : 51);
            f.b_InverterSelecao->Click();
            // Inverting swaps the counts: 50 of 51 leaves 1, and 51 of 51 leaves 0.
            EXPECT_EQ(Selecionadas(*f.Q_Romaneio), resposta == mrYes ? 1 : 0);
            f.b_DesmarcarTodos->Click();
            EXPECT_EQ(Selecionadas(*f.Q_Romaneio), 0);
            return mrCancel;
        });
        f.gerenciarRomaneio();
    }
}

// The selection buttons act on the first visible tab in the order purchase order, load list,
// trips, CT-e, manifests: on the load-list screen they mark the load list also while the
// manifests' tab is the one shown.
TEST_F(EdocManagerTest, TheSelectionButtonsFollowTheOrderOfTheVisibleTabs)
{
    ParametrosVendas(1);
    Romaneio(NotasRomaneioEDoc(2));
    TF_eDoc f(kSemDonoEDoc);
    modal_.On("TF_eDoc", [&](TForm&) {
        // The manifests' tab is made visible and active by hand to set it against the load list,
        // which is also visible and comes earlier in the order.
        f.TabSheetMDFe->TabVisible(true);
        f.PageControl1->ActivePage(f.TabSheetMDFe);
        f.b_DesmarcarTodos->Click();
        // Both rows start ticked, so clearing gives 0 and inverting brings back 2. Either count
        // would be off if the buttons acted on another dataset.
        EXPECT_EQ(Selecionadas(*f.Q_Romaneio), 0);
        f.b_InverterSelecao->Click();
        EXPECT_EQ(Selecionadas(*f.Q_Romaneio), 2);
        EXPECT_FALSE(f.Q_MDFe->Active()) << "the manifests are not marked";
        return mrCancel;
    });
    f.gerenciarRomaneio();
}

// The selection buttons walk the rows in the grid's order: with the grid sorted by number
// from the highest down, "the first 50" are the 50 highest numbers.
TEST_F(EdocManagerTest, TheFirstFiftyAreTheGridsFirstRows)
{
    ParametrosVendas(1);
    Romaneio(NotasRomaneioEDoc(51));
    TF_eDoc f(kSemDonoEDoc);
    modal_.On("TF_eDoc", [&](TForm&) {
        TcxGridColumn* numero = f.DBTVRomaneio->GetColumnByFieldName(QStringLiteral("NUMERO_DOCUMENTO"));
        // An EXPECT with an early return takes the place of ASSERT_NE, because gtest's fatal
        // assertions need a function returning void and this callback returns a modal result.
        EXPECT_NE(numero, nullptr);
        if (!numero) return mrCancel;
        // Descending by number, the grid runs from 551 down to 501. The first 50 are therefore 551
        // to 502, and 501 is the one left out.
        numero->SortOrder(soDescending);
        dialogs_.Expect(QStringLiteral("Deseja selecionar apenas as 50 primeiras NFe´s ?"), mrYes);
        f.b_SelecionarTodos->Click();
        EXPECT_EQ(Selecionadas(*f.Q_Romaneio), 50);
        // Locate repositions the dataset, which the counting on the line above left at its end.
        EXPECT_TRUE(f.Q_Romaneio->Locate(QStringLiteral("NUMERO_DOCUMENTO"), Variant(501.0)));
        EXPECT_EQ(f.Q_Romaneio->FieldByName(QStringLiteral("SEL")).AsInteger(), 0) << "the lowest number is the grid's last row";
        EXPECT_TRUE(f.Q_Romaneio->Locate(QStringLiteral("NUMERO_DOCUMENTO"), Variant(551.0)));
        EXPECT_EQ(f.Q_Romaneio->FieldByName(QStringLiteral("SEL")).AsInteger(), 1);
        return mrCancel;
    });
    f.gerenciarRomaneio();
}

// "Desfazer Faturamento" counts the ticked redelivery rows from the grid's Reentrega column:
// a load list with two redelivery orders of which one is ticked asks before going on (No
// stops with nothing undone); with both ticked it asks nothing.
TEST_F(EdocManagerTest, UndoingBillingAsksWhenARedeliveryIsLeftUnticked)
{
    for (const bool ambas : {false, true}) {
        SCOPED_TRACE(ambas);
        LimpaRegras();
        db_->AllowUnmatched(true);  // the trips and manifests of the list are not this test's
        ParametrosVendas(1);
        // A copy, so the shared column list stays as it is for the other cases.
        std::vector<Col> colunas = kColunasRomaneioEDoc;
        for (const char* c : {"REENTREGA", "SEQUENCIAL_ROMANEIO", "SEQUENCIAL_PEDIDO", "SEQUENCIAL_NOTA_SAIDA"}) colunas.push_back(Col(c, ftString, 10));
        colunas.push_back(Col("QTDE_REENTREGA", ftInteger));
        ScriptRows linhas;
        // Rows 1 and 2 are redeliveries ("Sim") and row 3 is not, while QTDE_REENTREGA says 2 on
        // every row. With all ticked, 2 of 2 are selected and nothing is asked; with 1002 unticked
        // it is 1 of 2, and the question comes even though row 3 is still ticked.
        for (int i = 1; i <= 3; ++i)
            linhas.push_back({1, 1000.0 + i, 1.0, 500.0 + i, "D", 1, Variant(StrToDate(QStringLiteral("10/03/2026"))), i < 3 ? "Sim" : "Não",
                              "77", QString::number(2000 + i), QString::number(5000 + i), 2});
        db_->OnContaining("CI.CHAVE = 14) AND NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL").Returns(colunas, linhas);
        db_->OnDataSet("Q_NFeSelecionada").Returns({Col("id_nota_fiscal", ftFloat), Col("situacao", ftString, 1)}, {{1001.0, "D"}});
        db_->OnContaining("SEQUENCIAL_PEDIDO_FATURADO").Returns({Col("SEQUENCIAL_PEDIDO_FATURADO", ftFloat)}, {});
        TF_eDoc f(kSemDonoEDoc);
        modal_.On("TF_eDoc", [&](TForm&) {
            if (!ambas) {
                // The second redelivery row is unticked on the screen.
                EXPECT_TRUE(f.Q_Romaneio->Locate(QStringLiteral("ID_NOTA_FISCAL"), Variant(1002.0)));
                // A dataset's field can be changed only between Edit and Post, which is also how a
                // tick made by hand reaches the row.
                f.Q_Romaneio->Edit();
                f.Q_Romaneio->FieldByName(QStringLiteral("SEL")).AsInteger(0);
                f.Q_Romaneio->Post();
            }
            // This general confirmation comes first in both rounds; the redelivery question
            // follows only after Yes.
            dialogs_.Expect(QStringLiteral("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?"), mrYes);
            if (!ambas) {
                dialogs_.Expect(QStringLiteral("Atenção! Este Romaneio possui pedidos de Reentrega que não foram selecionados. Deseja continuar?"),
                                mrNo);
                EXPECT_THROW(f.btnDesfazerClick(f.btnDesfazerFaturamento), EAbort);
                // The No has to take effect before the database procedure is called, so no trace
                // of that call may exist.
                EXPECT_EQ(db_->Find(QStringLiteral("PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO")), nullptr);
            } else {
                // The procedure is scripted only in this round, since the other one must stop
                // before reaching it.
                db_->OnContaining("PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO").Affects(1);
                db_->OnDataSet("Q_VerificaControle").Returns({Col("ID_CONTROLE_ICMSST_RETIDO", ftFloat)}, {});
                dialogs_.Allow(QString());
                // How the run ends is deliberately ignored. The check after it asks only whether
                // the undo procedure was reached, which needs the redelivery question not to have
                // stood in the way.
                try {
                    f.btnDesfazerClick(f.btnDesfazerFaturamento);
                } catch (const std::exception&) {
                    // the webhook and the rest of the run are not this test's
                }
                EXPECT_NE(db_->Find(QStringLiteral("PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO")), nullptr) << "no redelivery question";
            }
            return mrCancel;
        });
        f.gerenciarRomaneio();
    }
}

// The parameter rules are written out here instead of using ParametrosVendas, because that helper
// supplies a host and expects the certificate dialog. Here the null host is reported instead, and
// ServerURL stays empty.
TEST_F(EdocManagerTest, AMissingManagerSettingIsShownAndTheScreenStillOpens)
{
    db_->OnContaining("FROM NORVA_NFE.PARAMETROS P, NORVA_FIS.EMPRESA E, NORVA_FIN.PARAMETROS PF")
        .Returns({Col("CODIGO_EMPRESA", ftFloat), Col("EDOC_HOST", ftString, 60)}, {{1.0, Null}});
    db_->OnContaining("FROM NORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA").Returns({Col("UTILIZA_NFE", ftInteger)}, {{1}});
    Romaneio(NotasRomaneioEDoc(2));
    dialogs_.Expect(QStringLiteral("Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.\r"
                                   "Atenção! Host não configurado!"));
    TF_eDoc f(kSemDonoEDoc);
    bool mostrou = false;
    modal_.On("TF_eDoc", [&](TForm&) {
        mostrou = true;
        return mrCancel;
    });
    f.gerenciarRomaneio();
    // The settings error is reported but not fatal: the load list must still open.
    EXPECT_TRUE(mostrou);
    EXPECT_TRUE(f.ServerURL.isEmpty());
}
