// The native screen's frame: entry operations, creation, log, certificate, result
// lines, the communication panel and the selection commands.
#include "NativoTeste.h"
#include "platform/core/IniFile.h"
#include "platform/core/Timer.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Rtf.h"
#include <functional>
#include "support/SalvaTela.h"
#include <QtCore/QFileInfo>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QTextDocument>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QWidget>
#include "platform/ui/Menus.h"

namespace {

// The refusal expected when an entry finds no own document. The table of empty entries further
// down spells its texts out, because the trip's warning lacks the "(Próprio)".
const QString kSemDocumentoTela = QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado");

// Counts statements, not occurrences: contains() gives true or false, which adds 1 or 0, so a
// statement holding the fragment twice still counts once. The match is case-sensitive and covers
// everything in the script's record so far.
int ExecutadasTela(ScriptedDatabase& db, const QString& trecho)
{
    int n = 0;
    for (const ExecutedStatement& st : db.Executed()) n += st.SQL.contains(trecho);
    return n;
}

// The marks of the load-list rows, by invoice id.
std::map<double, int> MarcasRomaneioTela(TQuery& q)
{
    // Walks the whole query, so the cursor is left past the last row and a caller that edits
    // afterwards must go back with First(). Two rows with the same id would collapse into one
    // entry, the later mark winning.
    std::map<double, int> m;
    for (q.First(); !q.Eof(); q.Next())
        m[q.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat()] = q.FieldByName(QStringLiteral("SEL")).AsInteger();
    return m;
}

// The load-list tab alone with its list open, as gerenciarRomaneio leaves it on screen.
void MostraSoRomaneioTela(TF_eDoc_Nativo& f)
{
    // The other tabs are hidden first, so the load list is the one visible tab when the query
    // opens and when the selection buttons are clicked later.
    for (TTabSheet* t : {f.TabSheetNFe, f.TabSheetCTe, f.TabSheetNFSe, f.TabSheetOrdemCompra, f.TabSheetViagem, f.TabSheetMDFe, f.TabSheetDFe})
        t->TabVisible(false);
    f.TabSheetRomaneio->TabVisible(true);
    f.PageControl1->ActivePage(f.TabSheetRomaneio);
    // Opened directly instead of through gerenciarRomaneio, so no modal screen runs and the test
    // keeps control of the form.
    f.Q_Romaneio->Open();
}

// Adds nothing to the base fixture. It gives these tests a suite name of their own, while Tela(),
// modal_, db_, dialogs_ and the rest come from NativoTeste.
class NativoTela : public NativoTeste {};

} // namespace

TEST_F(NativoTela, TheLoadListOpensOnItsTabWithTheNFeGroupPrepared)
{
    RomaneioCom(NotasRomaneioNativo(3));
    auto f = Tela();
    // The expectations below live inside the modal callback and run only if the screen is shown.
    // This flag, checked after the call, keeps the test from passing when the callback never ran.
    bool mostrou = false;
    // gerenciarRomaneio runs this in place of a user's session, once tabs, panels and captions are
    // prepared, and goes on after it returns mrCancel. The form is captured by reference, so it
    // must outlive the call.
    modal_.On("TF_eDoc_Nativo", [&](TForm&) {
        mostrou = true;
        EXPECT_TRUE(f->TabSheetRomaneio->TabVisible());
        for (TTabSheet* t : {f->TabSheetNFe, f->TabSheetCTe, f->TabSheetNFSe, f->TabSheetOrdemCompra, f->TabSheetMDFe, f->TabSheetDFe})
            EXPECT_FALSE(t->TabVisible()) << t->Name().toStdString();
        EXPECT_EQ(f->PageControl1->ActivePage(), f->TabSheetRomaneio);
        EXPECT_TRUE(f->Panel1->Visible());
        EXPECT_TRUE(f->Panel4->Visible());
        EXPECT_TRUE(f->btnExportaRomaneioExcel->Visible());
        EXPECT_FALSE(f->Pnl_Impressao->Visible());
        EXPECT_EQ(f->DBTVRomaneio->ViewData.RowCount(), 3);
        EXPECT_EQ(f->comboModo->Items().Text(), QStringLiteral("Normal\r\nFS-DA\r\nSVC-AN\r\nEPEC\r\n"));
        EXPECT_EQ(f->comboModo->ItemIndex(), 0);
        EXPECT_EQ(f->Label22->Caption(), "Situação SVC-AN");
        EXPECT_EQ(f->ComboBoxMotivoContingencia->Items().Count(), 2);
        EXPECT_EQ(f->lblSefaz->Caption(), "Serviço em operação");
        EXPECT_EQ(f->lblScan->Caption(), "Status do serviço não consultado - SEFAZ em Operação");
        EXPECT_EQ(f->lblAmbiente->Caption(), "Homologação");
        EXPECT_FALSE(f->GroupBoxMotivoContingencia->Visible());
        EXPECT_TRUE(f->lblInfoCertificado->Caption().isEmpty());  // 200 days left
        EXPECT_TRUE(f->btnTermoCompromisso->Visible());
        EXPECT_EQ(f->v_sequencial_romaneio_selecionado, 900);
        // Pending layout and paint events are handled before the grab, so that the picture shows
        // the finished screen.
        Application->ProcessMessages();
        EXPECT_TRUE(SalvaTela(f->Widget()->grab().toImage(), QStringLiteral("edoc_nativo_romaneio.png")));
        return mrCancel;
    });
    f->gerenciarRomaneio();
    EXPECT_TRUE(mostrou);
    EXPECT_EQ(sefaz_.Contagem(QStringLiteral("TspdNFe.StatusDoServico")), 1);  // "107": no contingency query
    // The loop keeps the last matching statement. The pointer refers into the script's own record,
    // so it is read before anything else is executed.
    const ExecutedStatement* apaga = nullptr;
    for (const ExecutedStatement& st : db_->Executed())
        if (st.SQL.contains(QStringLiteral("DELETE NORVA.CLAUSULA_IN"))) apaga = &st;
    ASSERT_NE(apaga, nullptr);
    EXPECT_EQ(apaga->Param(QStringLiteral("Chave")).ToInt(), 14);
    EXPECT_FALSE(f->Showing());  // closing hides
    EXPECT_EQ(f->RichProgresso->Lines().Count(), 0);
}

// Emptying the key does not depend on the screen having been shown. The service is not called at
// all, so its status is asked only once there is something to manage.
TEST_F(NativoTela, ALoadListWithoutInvoicesShowsNothingAndStillDeletesKey14)
{
    RomaneioCom({});
    auto f = Tela();
    f->gerenciarRomaneio();  // the modal script fails the test if anything is shown
    EXPECT_EQ(ExecutadasTela(db_.db(), QStringLiteral("DELETE NORVA.CLAUSULA_IN")), 1);
    EXPECT_EQ(sefaz_.Chamadas().size(), 0u);
}

TEST_F(NativoTela, ACompanyWithoutNFePrintsOnPaper)
{
    // Set before the form is built and the entry runs, since the choice between the electronic
    // panels and the paper one is made while the screen is prepared.
    utilizaNFe_ = 0;
    RomaneioCom(NotasRomaneioNativo(1));
    auto f = Tela();
    modal_.On("TF_eDoc_Nativo", [&](TForm&) {
        EXPECT_FALSE(f->Panel1->Visible());
        EXPECT_FALSE(f->pnlVerificaCertificado->Visible());
        EXPECT_TRUE(f->Pnl_Impressao->Visible());
        EXPECT_FALSE(f->BtnCancelaFormulario->Enabled());
        return mrCancel;
    });
    f->gerenciarRomaneio();
}

TEST_F(NativoTela, AnUnknownInvoiceWarnsAndLeavesTheResult)
{
    // The rule answers the query whose text holds this fragment with no rows. The columns are
    // still declared, so the fields exist on the empty set.
    db_->OnContaining(QStringLiteral("FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_NFE.VW_NFE2 V"))
        .ReturnsNothing({Col("ID_NOTA_FISCAL", ftFloat), Col("CODIGO_EMPRESA", ftFloat), Col("SITUACAO", ftString, 1)});
    dialogs_.Expect(kSemDocumentoTela);
    auto f = Tela();
    // A result from an earlier call, passed in as the second argument. Invoice 99 is asked for and
    // not found, so id 5 and situation "Z" must come back untouched instead of being cleared or
    // replaced by 99.
    TNFe antes;
    antes.id_nota = 5;
    antes.situacao = QStringLiteral("Z");
    const TNFe r = f->gerenciarNFe(99, antes);
    EXPECT_EQ(r.id_nota, 5);
    EXPECT_EQ(r.situacao, "Z");
    // The country is the configuration's, read by the query itself: only abroad (5860) is
    // VISUALIZAR not asked.
    const ExecutedStatement* q = nullptr;
    for (const ExecutedStatement& st : db_->Executed())
        if (st.SQL.contains(QStringLiteral("NORVA_NFE.VW_NFE2"))) q = &st;
    ASSERT_NE(q, nullptr);
    EXPECT_TRUE(q->SQL.contains(QStringLiteral("FROM NORVA.CONFIG_NORVA")));
    EXPECT_EQ(q->Param(QStringLiteral("id_nota_fiscal")).ToDouble(), 99.0);
}

// Here the returned values come from the row found: id 321, situation "C" and its description. The
// caller passes no earlier result, and the modal callback must return before gerenciarNFe can.
TEST_F(NativoTela, AnOwnInvoiceComesBackWithItsSituationAfterTheScreenCloses)
{
    db_->OnContaining(QStringLiteral("FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_NFE.VW_NFE2 V"))
        .Returns({Col("ID_NOTA_FISCAL", ftFloat), Col("CODIGO_EMPRESA", ftFloat), Col("SITUACAO", ftString, 1),
                  Col("SITUACAO_NOTA", ftString, 100), Col("ORIGEM", ftString, 2)},
                 {{321.0, 1.0, "C", "Cancelada", "A"}});
    auto f = Tela();
    modal_.On("TF_eDoc_Nativo", [&](TForm&) {
        EXPECT_TRUE(f->TabSheetNFe->TabVisible());
        EXPECT_TRUE(f->GroupCancelamento->Visible());
        EXPECT_FALSE(f->Panel4->Visible());
        EXPECT_TRUE(f->btnComprovante->Visible());
        EXPECT_FALSE(f->BtnCertificados->Visible());  // situation C
        return mrCancel;
    });
    const TNFe r = f->gerenciarNFe(321);
    EXPECT_EQ(r.id_nota, 321);
    EXPECT_EQ(r.situacao, "C");
    EXPECT_EQ(r.descricao_situacao, "Cancelada");
}

TEST_F(NativoTela, AnImportedCTeShowsThreeButtonsAndDACTE)
{
    // Two rules act together: the issued invoice query finds nothing, and the inbound invoice
    // query gives row 44 with the species "cte" in lower case, from which the tab gets its " CTe "
    // caption.
    db_->OnContaining(QStringLiteral("FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_NFE.VW_NFE2 V"))
        .ReturnsNothing({Col("ID_NOTA_FISCAL", ftFloat), Col("CODIGO_EMPRESA", ftFloat)});
    db_->OnContaining(QStringLiteral("FROM NORVA_MAT.NOTA_ENTRADA NE, NORVA_VEN.ENTIDADE EN"))
        .Returns({Col("ID_NOTA_FISCAL", ftFloat), Col("especie", ftString, 5), Col("IMPORTADA", ftInteger), Col("CODIGO_EMPRESA", ftFloat)},
                 {{44.0, "cte", 1, 1.0}});
    auto f = Tela();
    // Must come before gerenciarNFe, which is the same entry as for issued invoices. The
    // identifier tells it that 44 is an inbound invoice.
    f->fncSetIdentificador(kIdentificadorNotaEntrada);
    modal_.On("TF_eDoc_Nativo", [&](TForm&) {
        EXPECT_TRUE(f->TabSheetDFe->TabVisible());
        EXPECT_FALSE(f->TabSheetNFe->TabVisible());
        EXPECT_EQ(f->TabSheetDFe->Caption(), " CTe ");
        EXPECT_EQ(f->LblDanfeDacte->Caption(), "DACTE");
        EXPECT_FALSE(f->comboModo->Enabled());
        EXPECT_FALSE(f->GroupBoxEdoc->Visible());
        // Names are gathered in the order of this list, not by position on screen, so the
        // comparison proves which buttons show. Their left-to-right order is checked apart,
        // through Left().
        QStringList visiveis;
        for (TButton* b : {f->btnEnvia, f->btnResolve, f->btnCancela, f->btnEncerra, f->btnImprime, f->btnPreview, f->btnComprovante,
                           f->btnReenvia, f->btnExporta, f->btnInutiliza, f->btnDocumentos, f->BtnCertificados,
                           f->btnTermoCompromisso, f->BtnMonitoramento})
            if (b->Visible()) visiveis << b->Name();
        EXPECT_EQ(visiveis, QStringList({"btnImprime", "btnPreview", "btnExporta"}));
        EXPECT_LT(f->btnImprime->Left(), f->btnPreview->Left());
        EXPECT_LT(f->btnPreview->Left(), f->btnExporta->Left());
        EXPECT_TRUE(f->pnlVerificaCertificado->Visible());  // the company uses NF-e
        return mrCancel;
    });
    f->gerenciarNFe(44);
}

TEST_F(NativoTela, CreationReadsAndCompletesNfeConfigAndThePrinterChoice)
{
    {
        // The inner braces end this object's life before the form opens the same file. Only the
        // interval is written, so the number of attempts has to be completed by the form.
        TIniFile ini(pasta_.filePath(QStringLiteral("nfeConfig.ini")));
        ini.WriteString(QStringLiteral("NFe"), QStringLiteral("IntervaloConsulta"), QStringLiteral("7000"));
    }
    {
        auto f = Tela();
        EXPECT_EQ(f->FIntervaloConsultaSefaz, 7000);
        EXPECT_EQ(f->FNumeroTentativas, 2);
        // Two installed printers and one empty entry after them make three items, at 0, 1 and 2.
        // Index 2 is therefore the empty entry and index 1 is "Faturamento".
        EXPECT_EQ(f->cmbImpressoras->Items().Text(), QStringLiteral("Expedicao\r\nFaturamento\r\n\r\n"));
        EXPECT_EQ(f->cmbImpressoras->ItemIndex(), 2);  // no choice yet: the empty entry, the default printer
        f->cmbImpressoras->ItemIndex(1);
        // The handler is called directly, standing for the user closing the list after choosing.
        f->cmbImpressoras->OnCloseUp(f->cmbImpressoras);
        EXPECT_EQ(f->FNomeImpressora, "Faturamento");
    }
    // Read after the first form is gone: the existing 7000 was kept and the missing attempts were
    // added as 2, so creation fills gaps without overwriting.
    TIniFile ini(pasta_.filePath(QStringLiteral("nfeConfig.ini")));
    EXPECT_EQ(ini.ReadString(QStringLiteral("NFe"), QStringLiteral("IntervaloConsulta"), {}), "7000");
    EXPECT_EQ(ini.ReadString(QStringLiteral("NFe"), QStringLiteral("NumeroTentativas"), {}), "2");
    // The choice is kept in the user's private folder and chosen again next time.
    auto g = Tela();
    EXPECT_EQ(g->FNomeImpressora, "Faturamento");
    EXPECT_EQ(g->cmbImpressoras->ItemIndex(), 1);
    // The folder name ends with its separator, as eDOC.ini is appended to it directly further
    // down. The mask must give 0: the group and others cannot read the folder, and others cannot
    // write to it.
    const QFileInfo pasta(g->GetNomeDiretorioTemp());
    EXPECT_TRUE(g->GetNomeDiretorioTemp().startsWith(pasta_.path()));
    EXPECT_EQ(pasta.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther), 0);
    EXPECT_TRUE(QFileInfo::exists(g->GetNomeDiretorioTemp() + QStringLiteral("eDOC.ini")));
}

TEST_F(NativoTela, AMissingNfeConfigIsWrittenWithItsDefaults)
{
    // Cleared before the form is built, because the printer list is filled during creation.
    impressoras_->Installed.clear();
    auto f = Tela();
    EXPECT_EQ(f->FIntervaloConsultaSefaz, 5000);
    EXPECT_EQ(f->FNumeroTentativas, 2);
    EXPECT_EQ(f->cmbImpressoras->Items().Count(), 0);  // no printer: no empty entry either
    TIniFile ini(pasta_.filePath(QStringLiteral("nfeConfig.ini")));
    EXPECT_EQ(ini.ReadString(QStringLiteral("NFe"), QStringLiteral("IntervaloConsulta"), {}), "5000");
    EXPECT_EQ(ini.ReadString(QStringLiteral("NFe"), QStringLiteral("NumeroTentativas"), {}), "2");
}

TEST_F(NativoTela, ANonIntegerInNfeConfigFailsTheCreation)
{
    {
        TIniFile ini(pasta_.filePath(QStringLiteral("nfeConfig.ini")));
        ini.WriteString(QStringLiteral("NFe"), QStringLiteral("NumeroTentativas"), QStringLiteral("duas"));
    }
    // The exception leaves Tela() itself, so a word such as "duas" is not replaced by the default
    // of 2 and no form comes into being.
    EXPECT_THROW(Tela(), EConvertError);
}

TEST_F(NativoTela, CertificateDaysGiveTheirWarningLine)
{
    // One row per case: the days left on the certificate, the notice period in days, and the line
    // expected, where an empty text means no warning.
    struct Caso {
        int dias;
        Variant aviso;
        const char* texto;
    };
    // The warning starts strictly below the notice: with a notice of 50, 49 days warn and 50 do
    // not, and 30 days against a notice of 20 stay silent. Zero and negative days have texts of
    // their own instead of "Faltam 0" or "Faltam -3".
    for (const Caso& c : {Caso{-3, 50, "O Certificado Digital expirou!"}, Caso{0, 50, "O Certificado Digital Vence Hoje!"},
                          Caso{10, 50, "Faltam 10 Dia(s) para vencer o Certificado Digital!"}, Caso{50, 50, ""},
                          Caso{49, Variant(Null), "Faltam 49 Dia(s) para vencer o Certificado Digital!"}, Caso{30, 20, ""}}) {
        SCOPED_TRACE(c.dias);
        // Both values are set before the form is built, and each case builds a new one, so nothing
        // read for the previous case is carried over.
        dias_ = c.dias;
        aviso_ = c.aviso.IsNull() ? Variant(50) : c.aviso;  // the query gives 50 for a null notice
        auto f = Tela();
        f->VerificaVencimentoCertificado(QStringLiteral("nfe"));
        EXPECT_EQ(f->lblInfoCertificado->Caption(), QString::fromUtf8(c.texto));
        EXPECT_EQ(f->lblInfoDataCertificado->Caption(), DateToStr(f->spdNFe->VencimentoCertificado()));
        // The first character of the text decides: a line that is there makes the date red, an
        // empty one leaves it black.
        EXPECT_EQ(f->lblInfoDataCertificado->Font().Color(), *c.texto ? clRed : clBlack);
    }
}

TEST_F(NativoTela, NFSeHasNoCertificateDateAndAnUnreadableCertificateIsAnError)
{
    auto f = Tela();
    f->VerificaVencimentoCertificado(QStringLiteral("nfse"));
    EXPECT_EQ(f->lblInfoCertificado->Caption(), "Data de Validade do Certificado não encontrada!");
    // A wrong password makes the CT-e certificate unreadable. The message speaks of the
    // certificate's path, and the last check makes sure the password never reaches the user in a
    // dialog.
    f->spdCTe->SenhaCertificado = QStringLiteral("errada");
    dialogs_.ExpectContaining(
        QStringLiteral("Não foi possível localizar o certificado digital. Favor verifique o parâmetro \"caminho do certificado\"!\r"));
    f->VerificaVencimentoCertificado(QStringLiteral("cte"));
    EXPECT_FALSE(dialogs_.Messages().join(QString()).contains(QStringLiteral("errada")));
}

TEST_F(NativoTela, ResultLinesTakeTheirColourFromSituationAndMode)
{
    // Situation and mode go in; the colour comes out, along with whether the line also carries the
    // return code, which is the long form.
    struct Caso {
        const char* situacao;
        const char* modo;
        TColor cor;
        bool longa;
    };
    auto f = Tela();
    // "P" depends on the mode: red with the code in "Normal", green without it in the four other
    // modes listed. "D" stays red even in "EPEC". The unknown "X" takes black and still shows its
    // code, while "A" and "C" are green and short.
    for (const Caso& c : {Caso{"C", "Normal", clGreen, false}, Caso{"P", "FS-DA", clGreen, false}, Caso{"P", "EPEC", clGreen, false},
                          Caso{"P", "DPEC", clGreen, false}, Caso{"P", "SCAN", clGreen, false}, Caso{"P", "Normal", clRed, true},
                          Caso{"D", "EPEC", clRed, true}, Caso{"G", "Normal", clRed, true}, Caso{"X", "Normal", clBlack, true},
                          Caso{"A", "FS-DA", clGreen, false}}) {
        SCOPED_TRACE(std::string(c.situacao) + " " + c.modo);
        f->RichProgresso->Lines().Clear();
        TRetornoManager r;
        r.situacao = QString::fromLatin1(c.situacao);
        r.descricaoFormaEmissao = QString::fromLatin1(c.modo);
        r.numero_documento = QStringLiteral("1501");
        // The padding is deliberate. The long line must have one blank before 204 and two before
        // the description, so the exact spacing is pinned.
        r.codigoRetorno = QStringLiteral(" 204 ");
        r.descricaoRetorno = QStringLiteral("Duplicidade de NF-e");
        f->exibirRetornoDocumento(r, QStringLiteral("NFe"));
        // The content is a list of lines, each a list of runs. Only the first run is read for
        // colour and weight, which is why both levels are asserted to be non-empty first.
        const TRtfText linhas = f->RichProgresso->Content();
        ASSERT_EQ(linhas.size(), 1u);
        ASSERT_FALSE(linhas[0].empty());
        EXPECT_EQ(linhas[0][0].Color, c.cor);
        EXPECT_EQ(linhas[0][0].Bold, c.cor != clBlack);
        EXPECT_EQ(f->RichProgresso->Lines()[0], c.longa ? QStringLiteral("NFe: 1501 : Código 204  Duplicidade de NF-e")
                                                         : QStringLiteral("NFe: 1501 : Duplicidade de NF-e"));
    }
}

TEST_F(NativoTela, AbroadEveryLogLineIsAlsoADialog)
{
    auto f = Tela();
    // Changed after the form was created and still effective, so the country is looked up when a
    // line is logged and not fixed at creation.
    pais_ = 5860;
    dialogs_.Expect(QStringLiteral("Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro retornado.\rEnviando lote..."));
    f->exibirLog(QStringLiteral("Enviando lote..."), clBlack);
    // One dialog is expected for two calls, yet the log grows by two lines: an empty text counts
    // as a line but is never announced.
    f->exibirLog(QString(), clRed);  // an empty line stays in the log only
    EXPECT_EQ(f->RichProgresso->Lines().Count(), 2);
}

TEST_F(NativoTela, AnExpiredCertificateOnTheManagerShowsThePanelAndKeepsFiveButtons)
{
    auto f = Tela();
    // The panel takes the answer from "certificado vencido" up to the blank after the time, 43
    // characters in all. The exception name and "Erro: o " before it are dropped, as is "nao pode
    // assinar" after it, and a heading preceded by two line breaks is added.
    const QString resposta = QStringLiteral("EspdManNFeException|Erro: o certificado vencido em 10/12/2026 23:59:59 nao pode assinar");
    EXPECT_TRUE(f->verificarCertificadoVencido(resposta));
    EXPECT_TRUE(f->pnlStatusComunicacaoManager->Visible());
    EXPECT_EQ(f->MemoMensagemFalhaComunicacao->Text(), QStringLiteral("\r\n\r\nAtenção! certificado vencido em 10/12/2026 23:59:59 "))
        << f->MemoMensagemFalhaComunicacao->Text().toStdString();
    EXPECT_FALSE(f->GroupBoxProgresso->Visible());
    EXPECT_FALSE(f->GroupBoxEdoc->Visible());
    EXPECT_FALSE(f->btnEnvia->Enabled());
    EXPECT_FALSE(f->btnAtualizaStatus->Enabled());
    EXPECT_TRUE(f->btnComprovante->Enabled());
    EXPECT_TRUE(f->btnDocumentos->Enabled());
    // The function tests and also sets the state: an answer without the phrase returns false,
    // hides the panel and gives the buttons and the document group back.
    EXPECT_FALSE(f->verificarCertificadoVencido(QStringLiteral("OK|tudo certo")));
    EXPECT_FALSE(f->pnlStatusComunicacaoManager->Visible());
    EXPECT_TRUE(f->btnEnvia->Enabled());
    EXPECT_TRUE(f->GroupBoxEdoc->Visible());
    // Called directly, the panel shows the text as it is, with no heading or leading breaks. At
    // 120 characters it falls into the small type.
    const QString longa(120, QLatin1Char('x'));
    f->exibirPainelFalhaComunicacao(true, longa);
    EXPECT_EQ(f->MemoMensagemFalhaComunicacao->Text(), longa);
    EXPECT_EQ(f->MemoMensagemFalhaComunicacao->Font().Size(), 8);
}

TEST_F(NativoTela, ManagerExceptionsBecomeErrorsWithNameAndMessage)
{
    auto f = Tela();
    // The answer is split at this delimiter, so it is set before any check. "1|Name|message"
    // becomes "Name message": the leading part is dropped and a blank joins the other two.
    f->delimitador = QStringLiteral("|");
    try {
        f->validaException(QStringLiteral("1|EspdManNFCeStandByException|O manager está em stand-by"));
        // Without this the test would pass when nothing is thrown, since the check on the message
        // sits in the handler.
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "EspdManNFCeStandByException O manager está em stand-by");
    }
    EXPECT_NO_THROW(f->validaException(QStringLiteral("100|Autorizado")));
    // The variant that reports by its result instead of throwing. The word is recognised in lower
    // case too.
    EXPECT_TRUE(f->validaExceptionSemRetornarExcecao(QStringLiteral("x|exception|y")));
    EXPECT_FALSE(f->validaExceptionSemRetornarExcecao(QStringLiteral("x|y")));
}

TEST_F(NativoTela, SelectAllOn51LoadListRowsAsksAndMarksTheFirst50InViewOrder)
{
    ScriptRows linhas = NotasRomaneioNativo(51, QStringLiteral("A"));
    // Column 8 is the recipient's name, the field grouped on below. Indexes 0 to 50 alternate,
    // giving 26 rows of "A" with odd ids and 25 of "B" with even ids.
    for (size_t i = 0; i < linhas.size(); ++i) linhas[i][8] = (i % 2) ? QStringLiteral("B") : QStringLiteral("A");
    RomaneioCom(linhas);
    // Each answer gets its own form, whose query is opened anew, and its own expected dialog.
    for (int resposta : {mrYes, mrNo}) {
        SCOPED_TRACE(resposta);
        auto f = Tela();
        MostraSoRomaneioTela(*f);
        TcxGridColumn* nome = f->DBTVRomaneio->GetColumnByFieldName(QStringLiteral("NOME_DEST"));
        // Grouping, descending order and the collapse together make the view differ from the
        // query's order. Collapsed, it shows two group lines, yet the 50 must be counted in
        // invoice rows, including those folded away.
        nome->GroupIndex(0);
        f->DBTVRomaneio->GetColumnByFieldName(QStringLiteral("NUMERO_DOCUMENTO"))->SortOrder(soDescending);
        f->DBTVRomaneio->DataController.Groups.FullCollapse();
        dialogs_.Expect(QStringLiteral("Deseja selecionar apenas as 50 primeiras NFe´s ?"), resposta);
        f->b_SelecionarTodos->Click();
        const auto marcas = MarcasRomaneioTela(*f->Q_Romaneio);
        // Fifty-one entries also prove that the ids are distinct, as duplicates would merge in the
        // map. It is asserted because the lookups below need the keys to be there.
        ASSERT_EQ(marcas.size(), 51u);
        int marcadas = 0;
        for (const auto& [id, m] : marcas) marcadas += m;
        if (resposta == mrYes) {
            EXPECT_EQ(marcadas, 50);
            // Group "A" (ids 7001, 7003, ... 7051) comes first, each group by number downwards:
            // the last row of the view is the smallest of group "B".
            EXPECT_EQ(marcas.at(7002.0), 0);
            EXPECT_EQ(marcas.at(7051.0), 1);
        } else {
            EXPECT_EQ(marcadas, 51);
        }
        ASSERT_FALSE(dialogs_.Calls().empty());
        EXPECT_EQ(dialogs_.Calls().back().caption, "Atenção");
        // Empties the dialog record, so that the next round starts without this round's question.
        dialogs_.Clear();
    }
}

TEST_F(NativoTela, DeselectingAndInvertingMarks)
{
    ScriptRows linhas = NotasRomaneioNativo(3);
    // Column 0 is the mark. Inverting turns 0 into 1 and treats 2 like 0, so it becomes 1 as well;
    // computing 1 minus the mark would have given -1.
    linhas[2][0] = 2;  // neither 0 nor 1
    linhas[1][0] = 0;
    RomaneioCom(linhas);
    auto f = Tela();
    MostraSoRomaneioTela(*f);
    f->b_InverterSelecao->Click();  // no reopening: the odd mark turns into 1
    EXPECT_EQ(MarcasRomaneioTela(*f->Q_Romaneio), (std::map<double, int>{{7001.0, 0}, {7002.0, 1}, {7003.0, 1}}));
    f->b_DesmarcarTodos->Click();
    EXPECT_EQ(MarcasRomaneioTela(*f->Q_Romaneio), (std::map<double, int>{{7001.0, 0}, {7002.0, 0}, {7003.0, 0}}));
    // The ids the view shows ticked go under key 1.
    f->Q_Romaneio->First();
    // The cursor is back on 7001 after First(), since reading the marks had left it at the end.
    // The tick is posted through the dataset, making this the single ticked row.
    f->Q_Romaneio->Edit();
    f->Q_Romaneio->FieldByName(QStringLiteral("SEL")).AsInteger(1);
    f->Q_Romaneio->Post();
    db_->OnContaining(QStringLiteral("WHERE CI.CHAVE = 1)")).ReturnsNothing({Col("ID_NOTA_FISCAL", ftFloat)});
    f->selecionarNFe();
    // Filters by key as well as by statement, because the same table also serves other lists under
    // other keys. Only 7001 may appear: rows 7002 and 7003 were unticked above.
    QStringList chave1;
    for (const ExecutedStatement& st : db_->Executed())
        if (st.SQL.contains(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN")) && st.Param(QStringLiteral("CHAVE")).ToInt() == 1)
            chave1 << st.Param(QStringLiteral("DADOS")).ToString();
    EXPECT_EQ(chave1, QStringList({"7001"}));
}

TEST_F(NativoTela, TheNFeTabHasNoSelectionCommands)
{
    auto f = Tela();
    f->TabSheetRomaneio->TabVisible(false);
    f->TabSheetOrdemCompra->TabVisible(false);
    f->TabSheetViagem->TabVisible(false);
    f->TabSheetCTe->TabVisible(false);
    f->TabSheetMDFe->TabVisible(false);
    // The size is taken just before the clicks, so statements run by creating the form do not
    // count. Equal sizes afterwards mean that neither button touched the database.
    const size_t antes = db_->Executed().size();
    f->b_SelecionarTodos->Click();
    f->b_InverterSelecao->Click();
    EXPECT_EQ(db_->Executed().size(), antes);
}

TEST_F(NativoTela, TheStatusButtonComesBackAfterThreeMinutes)
{
    auto f = Tela();
    // 180000 ms are three minutes. Trigger() fires the timer at once instead of waiting; its
    // handler enables the button and stops the timer, so it works once per start.
    EXPECT_EQ(f->TimerAtualizaStatus->Interval(), 180000);
    EXPECT_TRUE(f->TimerAtualizaStatus->Enabled());
    f->btnAtualizaStatus->Enabled(false);
    f->TimerAtualizaStatus->Trigger();
    EXPECT_TRUE(f->btnAtualizaStatus->Enabled());
    EXPECT_FALSE(f->TimerAtualizaStatus->Enabled());
    EXPECT_FALSE(f->TimerStandBy->Enabled());
}

TEST_F(NativoTela, TheAccessKeyIsCopiedFromTheVisibleTab)
{
    db_->OnContaining(QStringLiteral("FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_NFE.VW_NFE2 V"))
        .Returns({Col("ID_NOTA_FISCAL", ftFloat), Col("CODIGO_EMPRESA", ftFloat), Col("CHAVE_ACESSO", ftString, 44)},
                 {{5.0, 1.0, "35261211444777000161550010000015001100015003"}});
    auto f = Tela();
    // The query is bound and opened by hand, without the entry operation. The menu item then needs
    // only the active tab and the open row to find the key.
    f->Q_NFe->ParamByName(QStringLiteral("id_nota_fiscal")).AsFloat(5);
    f->Q_NFe->Open();
    f->PageControl1->ActivePage(f->TabSheetNFe);
    EXPECT_EQ(f->CopiarChaveAcesso1->Caption(), "Copiar Chave Acesso");
    f->CopiarChaveAcesso1->Click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "35261211444777000161550010000015001100015003");
}

TEST_F(NativoTela, ScrollingToAnotherLoadListLinksItsTripAndManifestsOnce)
{
    ScriptRows linhas = NotasRomaneioNativo(3);
    // Column 4 is the load list's number. The first row keeps 900, so the rows belong to lists
    // 900, 901 and 901: one real change of list, then a move within the same one.
    linhas[1][4] = 901.0;
    linhas[2][4] = 901.0;
    RomaneioCom(linhas);
    auto f = Tela();
    // The manifests of a load list (or its master) are asked with the same condition as
    // their count; the count's rule comes last and so answers the count.
    db_->OnContaining(QStringLiteral("WHERE R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio)"))
        .Returns({Col("ID_MDFE", ftFloat), Col("NUMERO_MDFE", ftFloat), Col("SEL", ftInteger)}, {{9.0, 9.0, 1}});
    // Counters of how often each question reaches the database, raised inside the scripted
    // answers.
    int viagens = 0, manifestos = 0;
    // The answer depends on the parameter: list 901 has trip 55, and 900 gets an empty set with
    // the same column. The manifest count below follows the same split, 1 against 0.
    db_->OnContaining(QStringLiteral("SELECT DISTINCT CV.ID_CTE_VIAGEM")).Do([&](const ExecutedStatement& st) {
        ++viagens;
        const bool tem = st.Param(QStringLiteral("sequencial_romaneio")).ToInt() == 901;
        return tem ? ScriptAnswer::MakeRows({Col("ID_CTE_VIAGEM", ftFloat)}, {{Variant(55.0)}})
                   : ScriptAnswer::MakeRows({Col("ID_CTE_VIAGEM", ftFloat)}, {});
    });
    db_->OnContaining(QStringLiteral("SELECT COUNT(*) QTDE FROM NORVA_FIS.MDFE M")).Do([&](const ExecutedStatement& st) {
        ++manifestos;
        return ScriptAnswer::MakeRows({Col("QTDE", ftInteger)}, {{st.Param(QStringLiteral("sequencial_romaneio")).ToInt() == 901 ? 1 : 0}});
    });
    db_->OnContaining(QStringLiteral("VP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"))
        .Returns({Col("ID_CTE", ftFloat), Col("ID_NOTA_FISCAL", ftFloat), Col("ID_CTE_VIAGEM", ftFloat), Col("SEL", ftInteger)}, {{81.0, 81.0, 55.0, 1}});
    MostraSoRomaneioTela(*f);
    f->TabSheetViagem->TabVisible(false);
    f->TabSheetMDFe->TabVisible(false);
    f->v_sequencial_romaneio_selecionado = 900;
    f->Q_RomaneioAfterScroll(f->Q_Romaneio);  // as the screen is prepared: the first list once
    // The total so far, covering both the opening of the list and the explicit handler call. List
    // 900 has no trip, so its tab stays hidden.
    EXPECT_EQ(viagens, 1);
    EXPECT_FALSE(f->TabSheetViagem->TabVisible());
    // This time the handler is not called by the test: moving the cursor sets it off.
    f->Q_Romaneio->Next();
    EXPECT_EQ(f->v_sequencial_romaneio_selecionado, 901);
    EXPECT_EQ(f->v_id_viagem_romaneio, 55);
    EXPECT_EQ(f->v_sequencial_romaneio_viagem, 901);
    EXPECT_TRUE(f->TabSheetViagem->TabVisible());
    EXPECT_TRUE(f->TabSheetMDFe->TabVisible());
    EXPECT_TRUE(f->Q_Viagem->SQL.Text().contains(QStringLiteral("VP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA")));
    EXPECT_TRUE(f->Q_MDFe->SQL.Text().contains(QStringLiteral("SEQUENCIAL_ROMANEIO_MESTRE")));
    // Snapshot after the change to 901. The next row has the same number, so the count must stand
    // still, and the manifest count must equal it because both questions are asked together.
    const int depois = viagens;
    f->Q_Romaneio->Next();  // the same load list: nothing asked again
    EXPECT_EQ(viagens, depois);
    EXPECT_EQ(manifestos, depois);
    // The user's click on the trip tab reopens its CT-e for that load list.
    f->PageControl1->ActivePage(f->TabSheetViagem);
    // The change handler is called directly in place of the click, after the page has been made
    // active, since it works on the active page.
    f->PageControl1->OnChange(f->PageControl1);
    EXPECT_TRUE(f->btnInutiliza->Visible());
    EXPECT_FALSE(f->btnComprovante->Visible());
    EXPECT_EQ(f->LblDanfeDacte->Caption(), "DACTE");
    EXPECT_EQ(f->LblDanfeDacte->Left(), 273);
    // The print button is placed from the preview button's right edge plus a gap of 5, so the
    // check holds whatever the preview's width.
    EXPECT_EQ(f->btnImprime->Left(), f->btnPreview->Left() + f->btnPreview->Width() + 5);
    EXPECT_EQ(f->comboModo->Items().Count(), 5);  // the CT-e list
}

TEST_F(NativoTela, EmptyEntriesWarnWithTheirTextAndShowNothing)
{
    db_->OnContaining(QStringLiteral("FROM NORVA_FIS.CTE C")).ReturnsNothing({Col("ID_CTE", ftFloat), Col("SEL", ftInteger)});
    db_->OnContaining(QStringLiteral("FROM NORVA_FIS.MDFE M")).ReturnsNothing({Col("ID_MDFE", ftFloat), Col("SEL", ftInteger)});
    db_->OnContaining(QStringLiteral("FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_MAT.NOTA_SAIDA NS, NORVA_VEN.ENTIDADE EN"))
        .ReturnsNothing({Col("ID_NOTA_FISCAL", ftFloat), Col("SEL", ftInteger)});
    db_->OnContaining(QStringLiteral("NORVA_MAT.ENTRADA_NOTA_DEVOLUCAO ED")).ReturnsNothing({Col("ID_NOTA_FISCAL", ftFloat), Col("SEL", ftInteger)});
    auto f = Tela();
    // Each case pairs an entry operation with the tab it must leave active and its warning. The
    // operations capture the form by reference and all run on that one form, one after another.
    struct Caso {
        const char* nome;
        std::function<void()> entrada;
        TTabSheet* aba;
        const char* aviso;
    };
    const Caso casos[] = {
        {"CTe", [&] { f->gerenciarCTe(); }, f->TabSheetCTe, "Nenhum documento eletrônico (Próprio) a ser gerenciado"},
        {"Viagem", [&] { f->gerenciarViagem(); }, f->TabSheetViagem, "Nenhum documento eletrônico a ser gerenciado"},
        {"MDFe", [&] { f->gerenciarMDFe(); }, f->TabSheetMDFe, "Nenhum documento eletrônico (Próprio) a ser gerenciado"},
        {"NFSe", [&] { f->gerenciarNFSe(22); }, f->TabSheetNFSe, "Nenhum documento eletrônico (Próprio) a ser gerenciado"},
        {"OrdemCompra", [&] { f->gerenciarOrdemCompra(31); }, f->TabSheetOrdemCompra, "Nenhum documento eletrônico (Próprio) a ser gerenciado"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogs_.Expect(QString::fromUtf8(c.aviso));
        c.entrada();
        // The tab is prepared although the screen is never shown: the entry chooses its tab before
        // it finds out that the list is empty.
        EXPECT_TRUE(c.aba->TabVisible());
        EXPECT_EQ(f->PageControl1->ActivePage(), c.aba);
    }
    // These read what remains after all five entries on one form, so they depend on the order of
    // the cases.
    EXPECT_EQ(f->LblDanfeDacte->Caption(), "DAMDFE");
    EXPECT_TRUE(f->btnEncerra->Visible());
    EXPECT_EQ(sefaz_.Chamadas().size(), 0u);  // no status asked for an empty tab
}

TEST_F(NativoTela, NFSeHasNoCertificateDateAndOnlyTheNormalModeAfterwards)
{
    db_->OnContaining(QStringLiteral("FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_MAT.NOTA_SAIDA NS, NORVA_VEN.ENTIDADE EN"))
        .Returns({Col("ID_NOTA_FISCAL", ftFloat), Col("CODIGO_EMPRESA", ftFloat), Col("SEL", ftInteger)}, {{61.0, 1.0, 1}});
    auto f = Tela();
    modal_.On("TF_eDoc_Nativo", [&](TForm&) {
        EXPECT_TRUE(f->TabSheetNFSe->TabVisible());
        EXPECT_EQ(f->lblInfoCertificado->Caption(), "Data de Validade do Certificado não encontrada!");
        EXPECT_FALSE(f->btnComprovante->Visible());
        EXPECT_TRUE(f->Panel1->Visible());
        return mrCancel;
    });
    f->gerenciarNFSe(22);
    // Read after the screen has closed, as the mode list is not reset by closing.
    EXPECT_EQ(f->comboModo->Items().Text(), QStringLiteral("Normal\r\n"));
    // The argument of gerenciarNFSe is the key of the id list, so any query filtered by that key
    // must carry 22.
    for (const ExecutedStatement& st : db_->Executed())
        if (st.SQL.contains(QStringLiteral("CI.CHAVE = :chave"))) EXPECT_EQ(st.Param(QStringLiteral("chave")).ToInt(), 22);
}

TEST_F(NativoTela, AFailingLoadListStillEmptiesKey14AndReportsItsError)
{
    // The load-list query itself fails. The error must reach the caller as EDatabaseError, and the
    // DELETE must still run exactly once, so the clean-up also belongs to the failure path.
    db_->OnContaining(kSqlRomaneioNativo).Fails(QStringLiteral("ORA-00942: table or view does not exist"), 942);
    auto f = Tela();
    EXPECT_THROW(f->gerenciarRomaneio(), EDatabaseError);
    EXPECT_EQ(ExecutadasTela(db_.db(), QStringLiteral("DELETE NORVA.CLAUSULA_IN")), 1);
}

// The stub list shows its amounts as the screen's other lists of invoices do.
TEST_F(NativoTela, TheStubListShowsItsAmountsWithThousands)
{
    // This rule is tied to the dataset's name instead of a piece of its SQL. The value 3145.0 must
    // read "3.145,00", with a point for thousands, a comma and two decimals.
    db_->OnDataSet(QStringLiteral("Q_Canhotos")).Returns({Col("ID_NOTA_FISCAL", ftFloat), Col("VALOR_TOTAL", ftFloat)}, {{7000.0, 3145.0}});
    auto f = Tela();
    f->Q_Canhotos->Open();
    EXPECT_EQ(f->Q_Canhotos->FieldByName(QStringLiteral("VALOR_TOTAL")).DisplayText(), "3.145,00");
}

// The access key's labels carry the key menu, whose item copies the key of the tab shown.
TEST_F(NativoTela, TheAccessKeyLabelsCarryTheKeyMenu)
{
    auto f = Tela();
    for (const char* nome : {"DBText4", "DBText18"}) {
        // The labels are found by component name and cast to the common control type. A missing
        // name or another type gives null, and the assertion stops before it is used.
        auto* rotulo = dynamic_cast<TControl*>(f->FindComponent(QString::fromLatin1(nome)));
        ASSERT_NE(rotulo, nullptr) << nome;
        EXPECT_EQ(rotulo->PopupMenu(), f->ppChaveAcesso) << nome;
    }
}

// The failure panel centres a short message in large type and lays a long one from the
// left in small type.
TEST_F(NativoTela, TheFailurePanelCentresAShortMessageAndLaysALongOneFromTheLeft)
{
    auto f = Tela();
    // Reads the alignment from the Qt document, masked to its horizontal part. If the widget is
    // not a plain text editor the result is empty, which equals neither expected value, so the
    // check fails instead of passing by chance.
    auto alinhamento = [&f] {
        auto* m = qobject_cast<QPlainTextEdit*>(f->MemoMensagemFalhaComunicacao->Widget());
        return m ? m->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask : Qt::Alignment();
    };
    // This message has 42 characters and gets size 12, centred; the one below has 120 and gets
    // size 8, from the left. Both go to the same form, so the second call must undo the first
    // one's alignment and size.
    f->exibirPainelFalhaComunicacao(true, QStringLiteral("Atenção! certificado vencido em 10/12/2026"));
    EXPECT_EQ(alinhamento(), Qt::AlignHCenter);
    EXPECT_EQ(f->MemoMensagemFalhaComunicacao->Font().Size(), 12);
    f->exibirPainelFalhaComunicacao(true, QString(120, QLatin1Char('x')));
    EXPECT_EQ(alinhamento(), Qt::AlignLeft);
    EXPECT_EQ(f->MemoMensagemFalhaComunicacao->Font().Size(), 8);
}
