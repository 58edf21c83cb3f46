// Emission modes, the manager's service status and the EPEC stand-by control.
#include "edoc/manager/U_eDoc.h"
#include "edoc/common/U_eDocContingenciaEPEC.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StringList.h"
#include "platform/core/Timer.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_BD.h"
#include "services/manager/U_ProtocoloManager.h"

namespace {

// Company country code for which neither the NF-e status reading nor the screen's status command
// asks the manager; both return before any request when CODIGO_PAIS_EMPRESA holds it.
constexpr int kPaisSemStatusEDoc = 5860;

// The readings both status replies share: environment, then (after the caller's mode)
// the contingency and the SEFAZ service texts.
struct TStatusManagerEDoc {
    // modo is not a finished word: it holds everything that follows MODOATUAL=, the SCAN and
    // NORMAL parts included, and each caller cuts its own mode out of it. The other three are
    // already cut and cleaned for the labels.
    QString ambiente, modo, scan, sefaz;
};

// Walks the reply from left to right, dropping the text before each marker once its value is
// taken, so the markers must come in the order AMBIENTE, MODOATUAL, SCAN, NORMAL, [Estatística].
// Changing the order of the cuts would make a later value be searched for in text already thrown
// away.
TStatusManagerEDoc LeStatusManagerEDoc(const QString& retorno)
{
    TStatusManagerEDoc s;
    // Line breaks become spaces first, so that a value and the marker after it are on one line
    // whatever way the manager splits its reply.
    QString t = QString(retorno).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).trimmed();
    t = AposMarcadorManager(t, QStringLiteral("AMBIENTE="));
    s.ambiente = LimpaStatusManager(AteMarcadorManager(t, QStringLiteral("MODOATUAL")));
    t = AposMarcadorManager(t, QStringLiteral("MODOATUAL="));
    // Taken before the cut at SCAN=, because the two callers find the end of the mode differently:
    // one stops at the next marker, the other takes a fixed number of letters.
    s.modo = t;
    t = AposMarcadorManager(t, QStringLiteral("SCAN="), 4);
    s.scan = LimpaStatusManager(AteMarcadorManager(t, QStringLiteral("NORMAL=")));
    t = AposMarcadorManager(t, QStringLiteral("NORMAL="), 4);
    s.sefaz = LimpaStatusManager(AteMarcadorManager(t, QStringLiteral("[Estatística]")));
    return s;
}

} // namespace

QString TF_eDoc::retornaModoCTe() { return ModoCTeManager(telaEdoc()); }

TTabSheet* TF_eDoc::AbaVisivel() const { return PageControl1->ActivePage(); }

// Reads one numeric setting and opens the settings first if they are closed. A closed query, no
// row, an unknown column and a null all give 0, so a switch compared with 1 counts as off and an
// interval counts as not configured.
int TF_eDoc::parametroInteiro(const char* coluna)
{
    if (!Q_Parametros->Active()) setarParametrosEDoc();
    TField* f = Q_Parametros->Active() ? Q_Parametros->FindField(QString::fromLatin1(coluna)) : nullptr;
    return f && !f->IsNull() && !Q_Parametros->IsEmpty() ? f->AsInteger() : 0;
}

// Turns the combo into the emission code used by the status reading and the EPEC control. FS-DA is
// found by its position, 1, and the contingency services by their text, since position 2 holds
// whichever SVC the company uses. A text not listed here, or an empty combo, gives Normal with
// code 1.
TFormaEmissao TF_eDoc::formaEmissaoSelecionada() const
{
    TFormaEmissao f;
    const QString texto = comboModo->Text();
    if (comboModo->ItemIndex() == 1) f = {5, QStringLiteral("FS-DA"), {}};
    else if (texto == QStringLiteral("SVC-AN")) f = {6, texto, {}};
    else if (texto == QStringLiteral("SVC-RS")) f = {7, texto, {}};
    else if (texto == QStringLiteral("EPEC")) f = {4, texto, {}};
    else f = {1, QStringLiteral("Normal"), {}};
    // The reason is filled in for every mode, Normal too; the branches above leave it empty.
    f.MotivoContingencia = motivoContingenciaSelecionado();
    return f;
}

QString TF_eDoc::motivoContingenciaSelecionado() const { return ComboBoxMotivoContingencia->Text(); }

// The order of the items is a contract: obterFormaEmissaoCTe and validarStatusCTe work with the
// positions 0 Normal, 1 FS-DA, 2 SVC-RS and 3 SVC-SP. A new mode put in the middle would shift the
// codes sent for the ones after it.
void TF_eDoc::carregarModosCTe()
{
    comboModo->Items().Clear();
    for (const char* m : {"Normal", "FS-DA", "SVC-RS", "SVC-SP"}) comboModo->Items().Add(QString::fromLatin1(m));
    desabilitaItemCombo(comboModo, 1, !vPermiteContigenciaFSDA);
}

// The company's settings are read again for the documents on the screen (for its virtual
// contingency service); the manager client is left as it is.
void TF_eDoc::carregarModosNFe()
{
    // The parameter changes only while the query is closed, and the reopening fetches the row of
    // the current document's company. With no current document the company is null.
    Q_Parametros->Close();
    TQuery* doc = queryDocumentoAtual();
    Q_Parametros->ParamByName(QStringLiteral("codigo_empresa")).Value(doc ? doc->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsVariant() : Variant());
    Q_Parametros->Open();
    PreencheModosNFe();
}

// The NF-e modes from the settings already read (the SVC of the company's state).
void TF_eDoc::PreencheModosNFe()
{
    comboModo->Items().Clear();
    comboModo->Items().Add(QStringLiteral("Normal"));
    comboModo->Items().Add(QStringLiteral("FS-DA"));
    TField* svc = Q_Parametros->Active() && !Q_Parametros->IsEmpty() ? Q_Parametros->FindField(QStringLiteral("SVC")) : nullptr;
    // Without an open settings row or an SVC column the third item is SVC-RS. The four positions
    // stay the same in either case, which is what lets validarStatus choose by index.
    comboModo->Items().Add(svc ? svc->AsString() : QStringLiteral("SVC-RS"));
    comboModo->Items().Add(QStringLiteral("EPEC"));
    desabilitaItemCombo(comboModo, 1, !vPermiteContigenciaFSDA);
}

// Works by position, unlike formaEmissaoSelecionada, so it is valid only while the combo holds the
// CT-e list. There position 3 is SVC-SP with code 8, where the NF-e list has EPEC. Any other
// index, -1 included, gives Normal.
TFormaEmissao TF_eDoc::obterFormaEmissaoCTe() const
{
    switch (comboModo->ItemIndex()) {
    case 1: return {5, QStringLiteral("FS-DA"), motivoContingenciaSelecionado()};
    case 2: return {7, QStringLiteral("SVC-RS"), motivoContingenciaSelecionado()};
    case 3: return {8, QStringLiteral("SVC-SP"), motivoContingenciaSelecionado()};
    default: return {1, QStringLiteral("Normal"), motivoContingenciaSelecionado()};
    }
}

// Shows an NF-e status reply on the screen and returns the mode word, which
// atualizarStatusServicoNFe uses to tell EPEC from the rest. The combo must already hold the NF-e
// list, because the word is turned into a position.
QString TF_eDoc::validarStatus(const QString& retorno)
{
    const TStatusManagerEDoc s = LeStatusManagerEDoc(retorno);
    lblAmbiente->Caption(s.ambiente);
    const QString modo = LimpaStatusManager(AteMarcadorManager(s.modo, QStringLiteral("SCAN=")));
    const QString m = modo.toUpper();
    // The manager writes the modes without the hyphen. SVCAN and SVCRS share position 2, as the
    // list carries just one of them. A word not known here leaves the selection as it was.
    if (m == QStringLiteral("NORMAL")) comboModo->ItemIndex(0);
    else if (m == QStringLiteral("FSDA") || m == QStringLiteral("FS")) comboModo->ItemIndex(1);
    else if (m == QStringLiteral("SVCAN") || m == QStringLiteral("SVCRS")) comboModo->ItemIndex(2);
    else if (m == QStringLiteral("EPEC")) comboModo->ItemIndex(3);
    GroupBoxMotivoContingencia->Visible(comboModo->ItemIndex() != 0);
    lblScan->Caption(s.scan);
    lblSefaz->Caption(s.sefaz);
    return modo;
}

// CT-e counterpart of validarStatus. The mode is recognised in the first ten characters and then
// cut by its known length: "SVCRS SCAN=..." gives "SVCRS SCAN", which contains SVCRS, so the first
// five letters are the word. The combo must hold the CT-e list.
void TF_eDoc::validarStatusCTe(const QString& retorno)
{
    const TStatusManagerEDoc s = LeStatusManagerEDoc(retorno);
    lblAmbiente->Caption(s.ambiente);
    const QString inicio = s.modo.left(10).toUpper();
    QString palavra;
    if (inicio.contains(QStringLiteral("NORMAL"))) palavra = s.modo.left(6).trimmed();
    else if (inicio.contains(QStringLiteral("FSDA"))) palavra = s.modo.left(4).trimmed();
    else if (inicio.contains(QStringLiteral("SVCRS")) || inicio.contains(QStringLiteral("SVCSP"))) palavra = s.modo.left(5).trimmed();
    // The words as the manager writes them: "NORMAL" in capitals selects nothing.
    if (palavra == QStringLiteral("Normal")) comboModo->ItemIndex(0);
    else if (palavra == QStringLiteral("FSDA")) comboModo->ItemIndex(1);
    else if (palavra == QStringLiteral("SVCRS")) comboModo->ItemIndex(2);
    else if (palavra == QStringLiteral("SVCSP")) comboModo->ItemIndex(3);
    // For the CT-e the reason is asked only in FS-DA; the SVC modes hide the group, as
    // alterarModoCTe also does.
    GroupBoxMotivoContingencia->Visible(comboModo->ItemIndex() == 1);
    lblScan->Caption(s.scan);
    lblSefaz->Caption(s.sefaz);
}

// Asks the manager to change the NF-e mode and then asks the user for the reason if it is a
// contingency. A failure is reported here and doesn't reach the caller, which goes on to the EPEC
// control; an abort does pass through.
void TF_eDoc::alterarModoNFe(const QString& descricao)
{
    // The manager's names have no hyphen, so the three hyphenated modes are translated. Normal and
    // EPEC go out as they stand in the combo.
    QString nome = descricao;
    if (descricao == QStringLiteral("FS-DA")) nome = QStringLiteral("FSDA");
    else if (descricao == QStringLiteral("SVC-AN")) nome = QStringLiteral("SVCAN");
    else if (descricao == QStringLiteral("SVC-RS")) nome = QStringLiteral("SVCRS");
    try {
        RichProgresso->Clear();
        exibirLog(QStringLiteral("Solicitando alteração de modo ..."), clBlack);
        const QString retorno = ManagerGet(QStringLiteral("/ManagerAPIWeb/nfe/modo?") + CampoManager(QStringLiteral("Modo"), nome));
        exibirLog(QStringLiteral("recuperando retorno ..."), clBlack);
        // The reply is checked before anything tells the user that the mode changed; an exception
        // from either check jumps over the success message.
        validaException(retorno);
        validarModo(retorno);
        if (descricao.toUpper() != QStringLiteral("NORMAL")) {
            GroupBoxMotivoContingencia->Visible(true);
            MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para Contingência ") + descricao
                           + QStringLiteral("\rInforme o Motivo da Contingência."),
                       mtInformation, mbOK);
        } else {
            GroupBoxMotivoContingencia->Visible(false);
            MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para ") + descricao, mtInformation, mbOK);
        }
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        exibirLog(e.Message(), clRed);
        MessageDlg(QStringLiteral("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r") + e.Message(),
                   mtError, mbOK);
        // The reading takes the mode from the manager again, since the combo still shows the
        // choice that was not accepted. It asks nothing while the combo is on FS-DA or EPEC.
        atualizarStatusServicoNFe();
    }
}

// Changes the CT-e mode. Unlike the NF-e, removing the hyphen is enough for every name here:
// "SVC-RS" becomes "SVCRS" and "FS-DA" becomes "FSDA". The messages keep the hyphenated text the
// user chose.
void TF_eDoc::alterarModoCTe(const QString& modo)
{
    try {
        RichProgresso->Clear();
        exibirLog(QStringLiteral("Solicitando alteração de modo ..."), clBlack);
        const QString nome = QString(modo).remove(QLatin1Char('-')).trimmed();
        const QString retorno = ManagerGet(QStringLiteral("/ManagerAPIWeb/cte/modo?") + CampoManager(QStringLiteral("Modo"), nome));
        exibirLog(QStringLiteral("recuperando retorno ..."), clBlack);
        validaException(retorno);
        validarModo(retorno);
        // In FS-DA no status is asked for. In the other modes the reply also sets the combo and
        // the reason group, so the group's visibility below has to be decided after this call.
        if (comboModo->ItemIndex() != 1) consultarStatusCTe();
        if (modo.toUpper() != QStringLiteral("FS-DA")) {
            GroupBoxMotivoContingencia->Visible(false);
            MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para ") + modo, mtInformation, mbOK);
        } else {
            GroupBoxMotivoContingencia->Visible(true);
            MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para Contingência ") + modo
                           + QStringLiteral("\rInforme o Motivo da Contingência."),
                       mtInformation, mbOK);
        }
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        MessageDlg(QStringLiteral("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r") + e.Message(),
                   mtError, mbOK);
    }
}

// Sends the change to the manager module of the visible tab. Trip and CT-e share the CT-e modes,
// and a tab that is neither of these nor MDF-e is treated as NF-e.
void TF_eDoc::alterarModoFacade()
{
    TTabSheet* aba = AbaVisivel();
    if (aba == TabSheetCTe || aba == TabSheetViagem) {
        alterarModoCTe(obterFormaEmissaoCTe().descricao);
        return;
    }
    if (abaMDFeVisivel()) {
        alterarModoMDFe(obterFormaEmissaoMDFe().descricao);
        return;
    }
    alterarModoNFe(comboModo->Text());
    // Follows every NF-e change, so that the stand-by timer takes the interval currently in the
    // settings. With the control on and no interval it warns and aborts, after the mode request
    // has already gone out.
    HabilitarControleContingenciaEPEC(true);
}

void TF_eDoc::comboModoCloseUp(TObject*)
{
    // Disabling the item does not replace this test, which puts the combo back on Normal before
    // anything is sent. The MDF-e tab is left out, because its position 1 isn't governed by the
    // FS-DA permission.
    if (!vPermiteContigenciaFSDA && !abaMDFeVisivel() && comboModo->ItemIndex() == 1) {
        comboModo->ItemIndex(0);
        MessageDlg(QStringLiteral("O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais."), mtWarning, mbOK);
        return;
    }
    if (MessageDlg(QStringLiteral("Deseja realmente mudar o Modo de Transmissão?"), mtConfirmation, mbYesNo) == mrYes)
        alterarModoFacade();
}

// Reads the NF-e service status and refills the combo from fresh settings. The button doubles as
// the throttle: while it is disabled a further call returns at once.
void TF_eDoc::atualizarStatusServicoNFe()
{
    const Variant pais = LeConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA"));
    if (!pais.IsNullOrEmpty() && pais.ToInt() == kPaisSemStatusEDoc) return;
    if (!btnAtualizaStatus->Enabled()) return;
    const int16_t forma = formaEmissaoSelecionada().codigo;
    // Code 5 is FS-DA and 4 is EPEC: in these two modes the service is not queried and the labels
    // keep their last texts.
    if (forma == 5 || forma == 4) return;
    btnAtualizaStatus->Enabled(false);
    exibirLog(QStringLiteral("Consultando Status do Serviço..."), clBlack);
    const QString retorno = ManagerGet(QStringLiteral("/ManagerAPIWeb/nfe/status"));
    if (verificarCertificadoVencido(retorno)) return;
    btnAtualizaStatus->Enabled(false);  // hiding the panel freed the buttons; the throttle holds this one
    // Refilling clears the combo and with it the selection, so the index is kept and put back. It
    // matters when the reply's mode is not recognised, as validarStatus then leaves the selection
    // alone.
    const int anterior = comboModo->ItemIndex();
    carregarModosNFe();
    comboModo->ItemIndex(anterior);
    const QString modo = validarStatus(retorno);
    // The labels are filled before the reply is checked, so an error reply is still shown in part
    // before it raises. In EPEC the reply isn't checked at all and the timer stays off.
    if (modo.toUpper() != QStringLiteral("EPEC")) {
        validaException(retorno);
        TimerAtualizaStatus->Enabled(true);
    } else {
        TimerAtualizaStatus->Enabled(false);
    }
    RichProgresso->Clear();
}

// Here the reply is checked before it is shown, the reverse of the NF-e, so an error leaves the
// combo and labels untouched. An expired certificate ends the reading earlier, with the warning
// panel up.
void TF_eDoc::consultarStatusCTe()
{
    if (!btnAtualizaStatus->Enabled()) return;
    btnAtualizaStatus->Enabled(false);
    exibirLog(QStringLiteral("Consultando Status do Serviço..."), clBlack);
    const QString retorno = ManagerGet(QStringLiteral("/ManagerAPIWeb/cte/status"));
    if (verificarCertificadoVencido(retorno)) return;
    btnAtualizaStatus->Enabled(false);  // hiding the panel freed the buttons; the throttle holds this one
    validaException(retorno);
    validarStatusCTe(retorno);
    RichProgresso->Clear();
    TimerAtualizaStatus->Enabled(true);
}

// Entry point of the status button and the place where reading errors stop: they are logged in red
// and not raised again. Aborts still go through.
void TF_eDoc::atualizarStatusFacade(TObject*)
{
    const Variant pais = LeConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA"));
    if (!pais.IsNullOrEmpty() && pais.ToInt() == kPaisSemStatusEDoc) return;
    try {
        TTabSheet* aba = AbaVisivel();
        if (aba == TabSheetCTe || aba == TabSheetViagem) consultarStatusCTe();
        else if (aba == TabSheetNFSe) consultarStatusNFSe();
        else if (aba == TabSheetMDFe) consultarStatusMDFe();
        else atualizarStatusServicoNFe();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        exibirLog(e.Message(), clRed);
    }
}

// Answers whether the reply reports an expired certificate, and always updates the panel: it shows
// it when the phrase is found and hides it otherwise. Callers rely on the hiding too, even with an
// empty text.
bool TF_eDoc::verificarCertificadoVencido(const QString& retorno)
{
    const int p = retorno.toUpper().indexOf(QStringLiteral("CERTIFICADO VENCIDO EM"));
    if (p < 0) {
        exibirPainelComunicacao(false, QString());
        return false;
    }
    // The 43 characters start at the phrase itself: 22 are "CERTIFICADO VENCIDO EM" and the
    // remaining 21 are what the manager writes after it. A shorter reply simply gives what there
    // is.
    exibirPainelComunicacao(true, QStringLiteral("Atenção! ") + retorno.mid(p, 43));
    return true;
}


// Brings the combo in line with the mode set in the manager when the screen opens. It also serves
// as the connection test: a failure doesn't leave here but marks the screen as without control.
void TF_eDoc::verificarModoEmissao()
{
    try {
        TTabSheet* aba = AbaVisivel();
        // The modes must be in the combo before the manager's mode can be chosen in it
        // (from the settings already read: reading them again would repeat their messages).
        if (comboModo->Items().Count() == 0) {
            if (aba == TabSheetCTe || aba == TabSheetViagem) carregarModosCTe();
            else PreencheModosNFe();
        }
        QString valor;
        if (aba == TabSheetCTe || aba == TabSheetViagem) {
            valor = retornaModoCTe();
        } else {
            TStringList linhas;
            linhas.Text(ManagerGet(aba == TabSheetMDFe ? QStringLiteral("/ManagerAPIWeb/mdfe/modo?getconfig")
                                                       : QStringLiteral("/ManagerAPIWeb/nfe/modo?getconfig")));
            // The configuration comes as name=value lines; for the CT-e, retornaModoCTe returns
            // the value directly. An unknown or empty value leaves the selection unchanged.
            valor = linhas.Values(QStringLiteral("ModoOperacao"));
        }
        const QString v = valor.trimmed().toUpper();
        if (v == QStringLiteral("NORMAL")) comboModo->ItemIndex(0);
        else if (v == QStringLiteral("FSDA") || v == QStringLiteral("FS")) comboModo->ItemIndex(1);
        else if (v == QStringLiteral("SVCAN") || v == QStringLiteral("SVCRS")) comboModo->ItemIndex(2);
        else if (v == QStringLiteral("EPEC")) comboModo->ItemIndex(3);
        GroupBoxMotivoContingencia->Visible(comboModo->ItemIndex() != 0);
        exibirPainelComunicacao(false, QString());
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // ExigeControleManager looks at this flag and refuses its operations once it is set.
        FSemControle = true;
        // The platform's exceptions carry their text in Message(); for other standard exceptions
        // what() is used, read as UTF-8.
        const auto* x = dynamic_cast<const Exception*>(&e);
        exibirPainelComunicacao(true, QStringLiteral("Atenção! Falha de comunicação com o Manager eDoc! Verifique se ele está ativo. [")
                                + (x ? x->Message() : QString::fromUtf8(e.what())) + QStringLiteral("]"));
    }
}

// Counts the company's NF-e issued in EPEC and still pending, and shows the alert when there are
// some. It runs only in Normal mode, the one in which btnContingenciaClick lets them be
// transmitted; in other modes the alert stays as it was.
void TF_eDoc::TrataIndicadoresContingencia(int16_t Forma_Emissao)
{
    // parametroInteiro also opens the settings if needed, which the company code read further down
    // depends on.
    if (Forma_Emissao != 1 || parametroInteiro("ATIVA_CONTROLE_EPEC") != 1) return;
    TQuery q(kDataBase);
    q.SQL.Add(QStringLiteral("SELECT COUNT(*) QTDE FROM NORVA_NFE.NOTA_FISCAL NF"));
    // Positions 21 and 22 of the access key hold the document model, after the state (2), the year
    // and month (4) and the CNPJ (14); 55 is the NF-e. Form '4' is the EPEC code of
    // formaEmissaoSelecionada.
    q.SQL.Add(QStringLiteral(" WHERE NF.CODIGO_EMPRESA = :CODIGO_EMPRESA AND SUBSTR(NF.CHAVE_ACESSO, 21, 2) = '55'"));
    q.SQL.Add(QStringLiteral("   AND NF.SITUACAO = 'P' AND NF.FORMA_EMISSAO = '4'"));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(Q_Parametros->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsVariant());
    q.Open();
    const int qtde = q.FieldByName(QStringLiteral("QTDE")).AsInteger();
    lblTextoDocumentosPendentes->Caption(
        QStringLiteral("Documentos em Contingência não Autorizados: %s (Transmitir)").replace(QStringLiteral("%s"), QString::number(qtde)));
    pnlAlerta->Visible(qtde > 0);
    pnlAlerta->Enabled(qtde > 0);
}

// Starts or stops the periodic recount. With the control off the timer is stopped whatever was
// asked; a zero interval stops it, warns and aborts, so callers that must go on have to catch
// EAbort.
void TF_eDoc::HabilitarControleContingenciaEPEC(bool Habilitar)
{
    if (parametroInteiro("ATIVA_CONTROLE_EPEC") != 1) {
        TimerStandBy->Enabled(false);
        return;
    }
    const int intervalo = parametroInteiro("CONTROLE_EPEC_INTERVALO");
    if (intervalo == 0) {
        TimerStandBy->Enabled(false);
        MessageDlg(QStringLiteral("Intervalo para o Controle de Contingência EPEC não configurado nos Parametros da NFe. Por favor Verique!"),
                   mtWarning, mbOK);
        Abort();
    }
    // The setting is in minutes and the timer in milliseconds: 5 gives 300000.
    TimerStandBy->Interval(intervalo * 60000);
    TimerStandBy->Enabled(Habilitar);
}

void TF_eDoc::TimerStandByTimer(TObject*) { TrataIndicadoresContingencia(formaEmissaoSelecionada().codigo); }

// Fills retorno from the reply line or, when reconsultar is set, from a new consultation by key.
// The id goes in first, so it is there even if the reading fails.
void TF_eDoc::montarRetornoManager(double id, const QString& chave, TRetornoManager& retorno, bool reconsultar,
                                   const QString& formaEmissao, const QString& linha)
{
    try {
        retorno.id_documento = id;
        const QString modo = formaEmissao.toUpper();
        // Decided from the original line, because after a new consultation the reading no longer
        // tells whether that line registered the contingency.
        const bool aceita = ContingenciaRegistrada(modo, linha);
        const TRetornoManager lido = reconsultar ? consultarDocumentoAba(chave, id) : lerRetornoManager(linha, id);
        // The assignment of the whole structure would overwrite the caller's XML list pointer and
        // receipt, so both are set aside and put back.
        QStringList* xml = retorno.XML;
        const QString recibo = retorno.recibo;
        retorno = lido;
        retorno.XML = xml;
        retorno.recibo = recibo;
        AjustaRetornoContingencia(retorno, modo, formaEmissao, aceita);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("Atenção! O Manager eDoc encontrou problemas com esta NFe! Verifique! \r") + e.Message());
    }
}

// Guard for operations that need the manager: it returns quietly while there is control, otherwise
// warns and aborts, so the caller needs no test of its own.
void TF_eDoc::ExigeControleManager(const QString& evento)
{
    if (!FSemControle) return;
    MessageDlg(QStringLiteral("Atenção! \"Não poder ser efetuado ") + evento + QStringLiteral("\"! Processo sem Controle."), mtWarning, mbOK);
    Abort();
}

// The EPEC list, shared with the native screen, resolves through this screen.
void TF_eDoc::btnContingenciaClick(TObject*)
{
    if (formaEmissaoSelecionada().descricao.toUpper() != QStringLiteral("NORMAL")) {
        MessageDlg(QStringLiteral("A forma de emissão deve estar no Modo Normal para realizar as transmissões. Por Favor Verifique"),
                   mtWarning, mbOK);
        Abort();
    }
    // The list is modal and local, so this screen outlives the function it passes in, which
    // captures it.
    TF_eDocContingenciaEPEC f(this, {[this](TQuery* q) { resolverNFeFacade(q); }, Q_NFeSelecionada, RichProgresso});
    f.ShowModal();
}

// True only for an incoming note whose current row is marked as imported; a closed or empty query
// is tested first, so no field is read from it.
bool TF_eDoc::documentoImportado() const
{
    return Q_NotasDestinadas->Active() && !Q_NotasDestinadas->IsEmpty()
                           && NumeroCampo(*Q_NotasDestinadas, QStringLiteral("Importada")) == 1 && vIdentificador == kIdentificadorNotaEntrada;
}

void TF_eDoc::FormShow(TObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    pnlAlerta->Visible(false);
    pnlAlerta->Enabled(false);
    carregaPreferenciasImpressao();
    // Must come before the EPEC control below, which takes the emission form from the combo that
    // this call fills and selects.
    verificarModoEmissao();
    const bool importado = documentoImportado();
    if (importado) {
        // An imported document has no emission to manage: the rest of the setup, the stand-by
        // timer and the FS-DA permission included, is skipped.
        GroupBoxEdoc->Visible(false);
        return;
    }
    const bool nfe = TabSheetNFe->TabVisible();
    BtnCertificados->Visible(nfe && Q_NFe->Active() && !Q_NFe->IsEmpty() && TextoCampo(*Q_NFe, QStringLiteral("ORIGEM")) == QStringLiteral("A")
                             && TextoCampo(*Q_NFe, QStringLiteral("SITUACAO")) == QStringLiteral("A"));
    btnDocumentos->Visible(nfe || TabSheetRomaneio->TabVisible() || TabSheetViagem->TabVisible() || TabSheetCTe->TabVisible()
                           || TabSheetNFSe->TabVisible());
    btnTermoCompromisso->Visible(TabSheetRomaneio->TabVisible());
    carregaPreferenciasImpressao();
    btnImprimeNota->Enabled(true);
    BtnMonitoramento->Visible(utilizaSistemaMonitoramento);
    // The EPEC stand-by runs from the show on; a company without an interval is warned
    // and goes without it, and the screen still opens.
    try {
        HabilitarControleContingenciaEPEC(true);
        TrataIndicadoresContingencia(formaEmissaoSelecionada().codigo);
    } catch (const EAbort&) {
    }
    // The company's sales parameters are already open for the documents on the screen; a
    // null permission counts as permitted.
    const TField* fsda = Q_ParametrosVendas->Active() ? Q_ParametrosVendas->FindField(QStringLiteral("PERMITE_CONTIGENCIA_FSDA")) : nullptr;
    vPermiteContigenciaFSDA = !fsda || fsda->IsNull() || fsda->AsInteger() == 1;
    // The combo was filled earlier with the previous permission, so the item's state is applied
    // again with the value just read.
    desabilitaItemCombo(comboModo, 1, !vPermiteContigenciaFSDA);
}
