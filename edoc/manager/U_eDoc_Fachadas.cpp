// The row of action buttons shared by the tabs: print, preview, e-mail, XML export and
// number voiding. Each finds the document kind of the visible tab, checks the selection
// and runs the kind's own operation document by document. Print and preview errors and
// the manager's print refusals are reported in the log (never taken for printed).
#include "edoc/manager/U_eDoc.h"
#include "edoc/common/U_SAT.h"
#include "platform/core/ExceptionText.h"
#include "edoc/common/U_Inutilizacao_CTe.h"
#include "edoc/common/U_Inutilizacao_eDoc.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/net/Http.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_Arquivos.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QUrl>

namespace {
// Routes each button to the code of the visible tab. Print, preview and export first ask whether
// an imported purchase document is meant, then test for MDF-e and CT-e, and leave the rest to NF-e
// and NFS-e. A selection query supplies the documents, and those the manager can render go to it
// over HTTP, either as a direct print or as a PDF to download. Others are collected by id under a
// numbered IN-clause key for the local conference reports, so a key has to be cleared before a run
// fills it. vAcaoDocumentoImportado tells gerenciaDocumentoImportado which action to take and must
// be set before the call.
const QString kNenhumParaImprimir = QStringLiteral("Nenhum Documento Selecionado para ser Impresso!");

// The action buttons come back whatever happened.
class BotoesDesabilitados {
public:
    // The guard works by scope and keeps no count. If two were nested, the end of the inner one
    // would enable the buttons while the outer one still lives, so the methods below close one
    // guard's block before opening the next.
    explicit BotoesDesabilitados(TF_eDoc& tela) : tela_(tela) { tela_.habilitaBotoesOperacao(false, false); }
    ~BotoesDesabilitados() { tela_.habilitaBotoesOperacao(true, false); }

private:
    // A reference, not an owner: the screen has to outlive the guard, which holds because guards
    // are locals of the screen's own methods.
    TF_eDoc& tela_;
};

// A document the manager prints: authorised, or issued in a contingency mode.
bool ImprimivelPeloManager(TQuery& q)
{
    // Either condition is enough. A document in situation "C" with form 1 fails both and is left
    // to the other paths, while one with form 2 passes whatever its situation is.
    return q.FieldByName(QStringLiteral("situacao")).AsString() == QStringLiteral("A")
           || q.FieldByName(QStringLiteral("forma_emissao")).AsInteger() != 1;
}

// The closing message of a print run: nothing printed, some, or everything.
void MensagemImpressao(const QStringList& naoImpressos, bool algumImpresso)
{
    // The text is built up front because two of the three outcomes use it. With 12 and 15 refused
    // and 13 printed, the warning names "12, 15" and adds that the others were printed; with
    // nothing printed, the addition is left out.
    const QString texto = QStringLiteral("Os Documentos ") + naoImpressos.join(QStringLiteral(", "))
                          + QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");
    if (!algumImpresso)
        MessageDlg(texto, mtWarning, mbOK);
    else if (!naoImpressos.isEmpty())
        MessageDlg(texto + QStringLiteral("\rOS outros Documentos Selecionados foram impressos!"), mtWarning, mbOK);
    else
        MessageDlg(QStringLiteral("Documentos impressos na impressora padrão!"), mtInformation, mbOK);
}

QString NomeArquivoJuncao(const QString& prefixo)
{
    // In this mask nn stands for minutes, since mm is already the month. The stamp goes down to
    // seconds, so two joins with the same prefix get different names unless they fall within the
    // same second.
    return prefixo + FormatDateTime(QStringLiteral("ddmmyyyyhhnnss"), Now()) + QStringLiteral(".pdf");
}

// One file as it is; several joined in selection order.
QString JuntaDownloads(const QStringList& arquivos, const QString& prefixo)
{
    // Callers check that the list is not empty first; an empty one would go straight to the join.
    // A single download keeps its own path and name, and the prefix is then not used.
    return arquivos.size() == 1 ? arquivos.first() : JuntaArquivosPDF(arquivos, NomeArquivoJuncao(prefixo));
}

} // namespace

// ---------------------------------------------------------------- shared pieces

void TF_eDoc::CriaComponentesFachadas()
{
    // The IS NOT NULL condition added below lets gerenciaDocumentoImportado treat an empty result
    // as "no XML yet" without looking at the column itself.
    Q_XMLMDeExportados = NovaConsultaNomeada(this, QStringLiteral("Q_XMLMDeExportados"), QStringLiteral("SELECT X.ARQUIVO_XML, X.ARQUIVO_ZIP_NOME FROM NORVA_FIS.MDE_XMLNFE X"));
    Q_XMLMDeExportados->SQL.Add(QStringLiteral(" WHERE X.CHAVE = :CHAVE AND X.ARQUIVO_XML IS NOT NULL"));
    siSelecionaPasta = new TSelectFolderDialog(this);
    siSelecionaPasta->Name(QStringLiteral("siSelecionaPasta"));
    SalvarXMLDFe = new TSaveDialog(this);
    SalvarXMLDFe->Name(QStringLiteral("SalvarXMLDFe"));
}

QString TF_eDoc::impressoraEdocSelecionada() const
{
    // Index 0 counts as no choice, just like -1 for nothing selected, so a real printer starts at
    // index 1. The name is returned already encoded for a URL; callers append it as it is and must
    // not encode it again.
    if (!CheckUtilizaImpressaoEdoc->Checked() || ComboBoxImpressoras->ItemIndex() <= 0) return QString();
    return CodificaURL(ComboBoxImpressoras->Text());
}

QString TF_eDoc::GetNomeDiretorioTemp() const { return PastaTemporaria(); }

QString TF_eDoc::baixarPdfManager(const QString& pedido, const QString& arquivo)
{
    // The first request does not return the PDF itself but a reply from which the file is then
    // fetched. The reply is checked before that, because an error text must not be taken for a
    // file location.
    const QString resposta = ManagerGet(pedido).trimmed();
    validaException(resposta);
    // Only the last part of the name is kept, so the file lands directly in the temporary folder:
    // a document number such as 12/15 gives "12/15.pdf" and is saved as "15.pdf".
    return baixarArquivoManager(resposta, QDir(GetNomeDiretorioTemp()).filePath(QFileInfo(arquivo).fileName()));
}

QString TF_eDoc::baixarArquivoManager(const QString& resposta, const QString& destino)
{
    // Passes on the screen's HTTP component and the configured server address, so downloads use
    // the same connection object and the same base address as set on the screen.
    return BaixaArquivoDoManager(*IdHTTP1, ServerURL, resposta, destino);
}

// ---------------------------------------------------------------- buttons

void TF_eDoc::btnImprimeClick(TObject*) { imprimeFacade(); }
void TF_eDoc::btnPreviewClick(TObject*) { previewFacade(); }
void TF_eDoc::btnExportaClick(TObject*) { exportarXmlFacade(); }
// On the load-list tab the carrier's e-mail and the expedition files follow the facade,
// whatever was answered to its questions.
void TF_eDoc::btnReenviaClick(TObject*)
{
    // An empty or refused selection ends in Abort inside this call. The exception then leaves the
    // handler, and neither the carrier's e-mail nor the expedition files are started. Answering no
    // merely returns, and both still follow.
    reenviarEmailFacade();
    if (AbaVisivel() == TabSheetRomaneio) {
        // The selection is queried again for each of the two steps, so neither depends on where
        // the previous step left the cursor.
        EnviarEmailTransportadora(selecionarNFe());
        enviarArquivoExpedicao(selecionarNFe());
    }
}

void TF_eDoc::btnInutilizaClick(TObject*)
{
    RichProgresso->Clear();
    inutilizarFacade();
}

// ---------------------------------------------------------------- print

void TF_eDoc::imprimeFacade()
{
    const bool importado = documentoImportado();
    if (importado) {
        // The action has to be set before the call, because gerenciaDocumentoImportado takes no
        // argument and decides by this member alone.
        vAcaoDocumentoImportado = QStringLiteral("Imprimir");
        try {
            gerenciaDocumentoImportado();
        } catch (const EAbort&) {
            // An abort is a deliberate, silent stop. It is passed on ahead of the general handler,
            // which would otherwise write it to the log as an error.
            throw;
        } catch (const std::exception& e) {
            exibirLog(ExceptionText(e), clRed);
        }
        return;
    }
    if (abaMDFeVisivel()) {
        imprimirMDFe();
        return;
    }
    if (abaCTeAtiva()) {
        imprimirCTe();
        return;
    }
    // Key 5 is shared with the previews, and previewCTe even puts CT-e ids there. Without clearing
    // it, the conference report would pick up documents of an earlier run.
    LimpaClausulaIn(5);
    BotoesDesabilitados botoes(*this);
    try {
        TQuery* sel = selecionarNFe();
        if (sel->IsEmpty()) {
            MessageDlg(kNenhumParaImprimir, mtWarning, mbOK);
            return;
        }
        informaUnidadeTributadaManager();
        const bool nfse = abaNFSeVisivel();
        // Read once before the loop, from the row the cursor is on, so the whole run either
        // collects PDFs or prints directly; the two ways are not mixed.
        const bool pdf = NumeroCampo(*sel, QStringLiteral("imprime_documento_pdf")) != 0;
        const QString impressora = impressoraEdocSelecionada();
        const QString cidade = CodificaURL(TextoCampo(*Q_Parametros, QStringLiteral("CIDADE")));
        QStringList naoImpressos, arquivos;
        bool impresso = false;
        for (sel->First(); !sel->Eof(); sel->Next()) {
            // This copy of the key is encoded for the request only. The file name further down
            // uses the raw field, so that no percent sequences end up in it.
            const QString chave = CodificaURL(sel->FieldByName(QStringLiteral("chave_acesso")).AsString());
            const QString numero = sel->FieldByName(QStringLiteral("numero_documento")).AsString();
            const QString serie = sel->FieldByName(QStringLiteral("serie")).AsString();
            const bool imprimivel = ImprimivelPeloManager(*sel);
            if (pdf) {
                if (!imprimivel) {
                    InsereClausulaIn(5, sel->FieldByName(QStringLiteral("id_nota_fiscal")).AsVariant());
                } else if (nfse) {
                    arquivos << baixarPdfManager(QStringLiteral("/ManagerAPIWeb/nfse/imprime?NomeCidade=") + cidade + QStringLiteral("&NumRPS=") + numero
                                                     + QStringLiteral("&SerieRPS=") + serie + QStringLiteral("&ChaveNota=") + chave + QStringLiteral("&url=1"),
                                                 numero + QStringLiteral(".pdf"));
                } else {
                    // With url=1 and the PDF mode the manager prints nothing and the file is
                    // fetched. The printing itself happens once after the loop, when all the files
                    // have been joined.
                    arquivos << baixarPdfManager(QStringLiteral("/ManagerAPIWeb/nfe/imprime?ChaveNota=") + chave + QStringLiteral("&url=1&ModoImpressao=PDF"),
                                                 sel->FieldByName(QStringLiteral("chave_acesso")).AsString() + QStringLiteral(".pdf"));
                }
                continue;
            }
            if (imprimivel) {
                const QString pedido = nfse ? QStringLiteral("/ManagerAPIWeb/nfse/imprime?NomeCidade=") + cidade + QStringLiteral("&NumRPS=") + numero
                                                  + QStringLiteral("&SerieRPS=") + serie + QStringLiteral("&ChaveNota=") + chave
                                            : QStringLiteral("/ManagerAPIWeb/nfe/imprime?ChaveNota=") + chave;
                const QString resposta =
                    ManagerGet(pedido + QStringLiteral("&Impressora=") + impressora + QStringLiteral("&ModoImpressao=Impressora&quantidade=1&Url=0"));
                // A refusal of the manager is said and the document counts as not printed.
                if (validaExceptionSemRetornarExcecao(resposta)) {
                    exibirLog(numero + QStringLiteral(": ") + resposta.trimmed(), clRed);
                    naoImpressos << numero;
                } else {
                    impresso = true;
                }
            } else if (sel->FieldByName(QStringLiteral("situacao")).AsString() == QStringLiteral("C")
                       && NumeroCampo(*sel, QStringLiteral("nfe_tarja_cancelada")) == 1) {
                // The manager does not print this cancelled note, but its setting allows a copy
                // marked as cancelled. The id waits under key 5 for the conference report after
                // the loop, and the note already counts as printed for the closing message.
                InsereClausulaIn(5, sel->FieldByName(QStringLiteral("id_nota_fiscal")).AsVariant());
                impresso = true;
            } else {
                naoImpressos << numero;
            }
        }
        if (pdf && !arquivos.isEmpty()) {
            const QString junto = JuntaDownloads(arquivos, QStringLiteral("Danfe"));
            // A failed print goes to the handler below, so the error is logged and the closing
            // message, which would speak of printed documents, is not shown.
            if (!ImprimeArquivo(junto)) throw Exception(QStringLiteral("Não foi possível imprimir o arquivo ") + junto);
            impresso = true;
        }
        MensagemImpressao(naoImpressos, impresso);
        // The loop left the cursor past the end, so it is moved back to a row before the fields
        // are read. It is this last row that decides whether the report runs.
        sel->Last();
        if (sel->FieldByName(QStringLiteral("situacao")).AsString() == QStringLiteral("C")
            && NumeroCampo(*sel, QStringLiteral("nfe_tarja_cancelada")) == 1) {
            ReabreConsulta(*Q_DanfeConferencia, {});
            if (!Q_DanfeConferencia->IsEmpty()) {
                setarTitulosConferencia(QStringLiteral("Documento"), QStringLiteral(" "), QStringLiteral("Cancelado"));
                imprimirRelatorioConferencia(Relatorio);
            }
        }
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        exibirLog(ExceptionText(e), clRed);
    }
}

// A manifest authorised, closed, cancelled or sent in contingency is printed by the
// manager; a manager error stops the run at that manifest.
void TF_eDoc::imprimirMDFe()
{
    BotoesDesabilitados botoes(*this);
    TQuery* sel = selecionarMDFe();
    if (sel->IsEmpty()) {
        MessageDlg(kNenhumParaImprimir, mtWarning, mbOK);
        return;
    }
    QStringList naoImpressos;
    bool impresso = false;
    const QString impressora = impressoraEdocSelecionada();
    for (sel->First(); !sel->Eof(); sel->Next()) {
        const QString s = sel->FieldByName(QStringLiteral("SITUACAO_MDFE")).AsString();
        // Any of the three situations is enough, and so is any issue form other than 1. Only a
        // manifest that is in none of these situations and has form 1 ends up in the list of those
        // not printed.
        if (s == QStringLiteral("E") || s == QStringLiteral("A") || s == QStringLiteral("C") || sel->FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger() != 1) {
            // A refusal raises here, unlike in the NF-e loop, where it is logged and the next
            // document follows. The closing message is then skipped, but the guard still restores
            // the buttons on the way out.
            validaException(ManagerGet(QStringLiteral("/ManagerAPIWeb/mdfe/imprime?ChaveNota=") + CodificaURL(sel->FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString())
                                       + QStringLiteral("&Impressora=") + impressora + QStringLiteral("&ModoImpressao=Impressora&quantidade=1&Url=0")));
            impresso = true;
        } else {
            naoImpressos << sel->FieldByName(QStringLiteral("NUMERO_MDFE")).AsString();
        }
    }
    MensagemImpressao(naoImpressos, impresso);
}

// A CT-e authorised, cancelled or sent in a contingency mode is printed by the manager;
// a manager error stops the run at that CT-e.
void TF_eDoc::imprimirCTe()
{
    BotoesDesabilitados botoes(*this);
    TQuery* sel = selecionarCTe();
    if (sel->IsEmpty()) {
        MessageDlg(kNenhumParaImprimir, mtWarning, mbOK);
        return;
    }
    QStringList naoImpressos;
    bool impresso = false;
    for (sel->First(); !sel->Eof(); sel->Next()) {
        const QString s = sel->FieldByName(QStringLiteral("SITUACAO")).AsString();
        if (s == QStringLiteral("A") || s == QStringLiteral("C") || sel->FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger() != 1) {
            // The printer chosen on the screen plays no part here: the Impressora parameter is
            // sent empty.
            validaException(ManagerGet(QStringLiteral("/ManagerAPIWeb/cte/imprime?ChaveNota=") + CodificaURL(sel->FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString())
                                       + QStringLiteral("&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1")));
            impresso = true;
        } else {
            naoImpressos << sel->FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString();
        }
    }
    MensagemImpressao(naoImpressos, impresso);
}

// ---------------------------------------------------------------- preview

void TF_eDoc::previewFacade()
{
    const bool importado = documentoImportado();
    try {
        // The imported document is handled inside the try block, so its errors reach the log
        // through the same handler as those of the four previews.
        if (importado) {
            vAcaoDocumentoImportado = QStringLiteral("Visualizar");
            gerenciaDocumentoImportado();
            return;
        }
        if (abaMDFeVisivel()) previewMDFe();
        else if (abaCTeAtiva()) previewCTe();
        else if (abaNFSeVisivel()) previewNFSe();
        else previewNFe();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        exibirLog(ExceptionText(e), clRed);
    }
}

// The CT-e the manager prints come as one joined PDF; the others go to the conference
// report (key 5) or, when typed by hand, to the freight receipt (key 25).
void TF_eDoc::previewCTe()
{
    LimpaClausulaIn(5);
    LimpaClausulaIn(25);
    // Declared outside the block below, so they survive an error in it. If the third download
    // fails, CT-e already collected under the keys are still shown, while rows after the failing
    // one are not reached.
    bool conferencia = false, manual = false;
    {
        BotoesDesabilitados botoes(*this);
        try {
            TQuery* sel = selecionarCTe();
            if (sel->IsEmpty()) {
                MessageDlg(kNenhumParaImprimir, mtWarning, mbOK);
                return;
            }
            QStringList arquivos;
            for (sel->First(); !sel->Eof(); sel->Next()) {
                const QString s = sel->FieldByName(QStringLiteral("SITUACAO")).AsString();
                const QString chave = sel->FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString();
                // Form 5 is the only issue form that qualifies by itself here, whereas imprimirCTe
                // accepts any form other than 1. The test for manual documents comes second, so an
                // authorised manual CT-e is still fetched from the manager.
                if (s == QStringLiteral("A") || s == QStringLiteral("C") || sel->FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger() == 5) {
                    arquivos << baixarPdfManager(QStringLiteral("/ManagerAPIWeb/cte/imprime?ChaveNota=") + CodificaURL(chave) + QStringLiteral("&url=1"),
                                                 chave + QStringLiteral(".pdf"));
                } else if (NumeroCampo(*sel, QStringLiteral("DOCUMENTO_MANUAL")) != 0) {
                    InsereClausulaIn(25, sel->FieldByName(QStringLiteral("ID_CTE")).AsVariant());
                    manual = true;
                } else {
                    InsereClausulaIn(5, sel->FieldByName(QStringLiteral("ID_CTE")).AsVariant());
                    conferencia = true;
                }
            }
            if (!arquivos.isEmpty()) {
                const QString junto = JuntaDownloads(arquivos, QStringLiteral("Dactes"));
                if (!AbreArquivo(junto)) throw Exception(QStringLiteral("Não foi possível abrir o arquivo ") + junto);
            }
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception&) {
            // Fetching and opening end silently; what went under the keys is shown below.
        }
    }
    // Both reports read the same query, and the parameter chooses between typed (1) and other (0)
    // documents. An empty result shows nothing. The guard is created only after that test, and the
    // page counter is set back so that each report starts from zero.
    const auto mostrar = [this](int manualParam, TppReport* relatorio) {
        ReabreConsulta(*Q_DacteConferencia, {{"manual", Variant(manualParam)}});
        if (Q_DacteConferencia->IsEmpty()) return;
        BotoesDesabilitados botoes(*this);
        contadorPaginaDacte = 0;
        mostrarRelatorioConferencia(relatorio);
    };
    // The query is reopened for the second report, so the order matters: the first one has to be
    // finished with its rows before the second call replaces them.
    if (conferencia) mostrar(0, DacteConferencia);
    if (manual) mostrar(1, ppRCT);
}

void TF_eDoc::previewNFe()
{
    const bool nfse = abaNFSeVisivel();
    LimpaClausulaIn(5);
    // Kept outside the block because the conference part needs it again. It stays null if the
    // selection itself raises, and the test after the block then ends the method.
    TQuery* sel = nullptr;
    {
        BotoesDesabilitados botoes(*this);
        try {
            sel = selecionarNFe();
            if (sel->IsEmpty()) {
                MessageDlg(kNenhumParaImprimir, mtWarning, mbOK);
                return;
            }
            informaUnidadeTributadaManager();
            if (!nfse) exibirLog(QStringLiteral("Buscando documentos eletrônicos..."), clBlack);
            const QString cidade = CodificaURL(TextoCampo(*Q_Parametros, QStringLiteral("CIDADE")));
            QStringList arquivos;
            for (sel->First(); !sel->Eof(); sel->Next()) {
                const QString chave = sel->FieldByName(QStringLiteral("chave_acesso")).AsString();
                const QString numero = sel->FieldByName(QStringLiteral("numero_documento")).AsString();
                if (!ImprimivelPeloManager(*sel)) {
                    InsereClausulaIn(5, sel->FieldByName(QStringLiteral("id_nota_fiscal")).AsVariant());
                } else if (nfse) {
                    arquivos << baixarPdfManager(QStringLiteral("/ManagerAPIWeb/nfse/imprime?NomeCidade=") + cidade + QStringLiteral("&NumRPS=") + numero
                                                     + QStringLiteral("&SerieRPS=") + sel->FieldByName(QStringLiteral("serie")).AsString()
                                                     + QStringLiteral("&ChaveNota=") + CodificaURL(chave) + QStringLiteral("&url=1"),
                                                 numero + QStringLiteral(".pdf"));
                } else {
                    exibirLog(QStringLiteral("Realizando download da NF-e ") + numero + QStringLiteral(" ..."), clBlack);
                    arquivos << baixarPdfManager(QStringLiteral("/ManagerAPIWeb/nfe/imprime?ChaveNota=") + CodificaURL(chave)
                                                     + QStringLiteral("&url=1&ModoImpressao=PDF"),
                                                 chave + QStringLiteral(".pdf"));
                }
                // Lets the window redraw, so that the log lines appear between downloads. It also
                // delivers clicks, which is why the buttons have to be disabled while this loop
                // runs.
                if (!nfse) Application->ProcessMessages();
            }
            if (!arquivos.isEmpty()) {
                if (!nfse) exibirLog(QStringLiteral("Donwload realizado com sucesso, abrindo arquivo ..."), clBlack);
                const QString junto = JuntaDownloads(arquivos, QStringLiteral("Danfe"));
                if (!AbreArquivo(junto)) throw Exception(QStringLiteral("Não foi possível abrir o arquivo ") + junto);
            }
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& e) {
            // The fetch ends here, said in the log; the conference preview still follows.
            exibirLog(ExceptionText(e), clRed);
        }
    }
    // The documents the manager does not print come out of the conference report.
    if (!sel || !sel->Active()) return;
    // From here on the documents collected under key 5 are previewed, with a query and a report of
    // their own for NFS-e.
    TQuery* conferencia = nfse ? Q_DanfeConferenciaNFSe : Q_DanfeConferencia;
    ReabreConsulta(*conferencia, {});
    if (conferencia->IsEmpty()) return;
    sel->Last();
    // The situation comes from a different place for each kind: from the conference query for
    // NFS-e, and from the last selected row for the other notes.
    const bool cancelada = (nfse ? conferencia->FieldByName(QStringLiteral("SITUACAO")).AsString()
                                 : sel->FieldByName(QStringLiteral("situacao")).AsString())
                           == QStringLiteral("C");
    // A cancelled note is shown only if its setting allows the marked copy. Situation "C" with the
    // setting at 0 gets this warning; with 1 the NF-e report is titled "Cancelado", and any other
    // situation gives "para Conferência".
    if (cancelada && NumeroCampo(*sel, QStringLiteral("nfe_tarja_cancelada")) == 0) {
        MessageDlg(QStringLiteral("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!"), mtWarning, mbOK);
        return;
    }
    // The guard of the download block has already ended, so the buttons need to be disabled anew
    // while the report is open.
    BotoesDesabilitados botoes(*this);
    try {
        if (!nfse)
            setarTitulosConferencia(QStringLiteral("Documento"), cancelada ? QStringLiteral(" ") : QStringLiteral("para"),
                                    cancelada ? QStringLiteral("Cancelado") : QStringLiteral("Conferência"));
        mostrarRelatorioConferencia(nfse ? RelatorioNFSe : Relatorio);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        exibirLog(ExceptionText(e), clRed);
    }
}

// The manifests the manager prints come as one joined PDF, fetched only from the
// manager's own address; the others are named in the closing warning.
void TF_eDoc::previewMDFe()
{
    BotoesDesabilitados botoes(*this);
    TQuery* sel = selecionarMDFe();
    if (sel->IsEmpty()) {
        MessageDlg(kNenhumParaImprimir, mtWarning, mbOK);
        return;
    }
    QStringList excluidos, arquivos;
    for (sel->First(); !sel->Eof(); sel->Next()) {
        const QString s = sel->FieldByName(QStringLiteral("SITUACAO_MDFE")).AsString();
        // The exact reverse of the test in imprimirMDFe. A change to one has to be made to the
        // other, or the two buttons will accept different manifests.
        if (s != QStringLiteral("E") && s != QStringLiteral("A") && s != QStringLiteral("C") && sel->FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger() == 1) {
            excluidos << sel->FieldByName(QStringLiteral("NUMERO_MDFE")).AsString();
            continue;
        }
        const QString chave = sel->FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString();
        arquivos << baixarPdfManager(QStringLiteral("/ManagerAPIWeb/mdfe/imprime?ChaveNota=") + CodificaURL(chave) + QStringLiteral("&Url=1"),
                                     chave + QStringLiteral(".pdf"));
    }
    const QString aviso = QStringLiteral("Os Documentos ") + excluidos.join(QStringLiteral(", "))
                          + QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");
    // Leaving here also keeps an empty list away from the join below.
    if (arquivos.isEmpty()) {
        MessageDlg(aviso, mtWarning, mbOK);
        return;
    }
    if (!excluidos.isEmpty()) MessageDlg(aviso + QStringLiteral("\rOS outros Documentos Selecionados foram impressos!"), mtWarning, mbOK);
    // The join is called directly, so even a single manifest is opened under the stamped MDFe name
    // and not under its access key. A failure to open is raised to previewFacade, which logs it.
    const QString junto = JuntaArquivosPDF(arquivos, NomeArquivoJuncao(QStringLiteral("MDFe")));
    if (!AbreArquivo(junto)) throw Exception(QStringLiteral("Não foi possível abrir o arquivo ") + junto);
}

// The NFS-e tab's preview is the NF-e one over the tab's selection.
void TF_eDoc::previewNFSe() { previewNFe(); }

// ---------------------------------------------------------------- imported purchase documents

void TF_eDoc::gerenciaDocumentoImportado()
{
    RichProgresso->Clear();
    // Works on the row where the cursor of the destined-notes query stands, so one call handles
    // exactly one document.
    const QString chave = TextoCampo(*Q_NotasDestinadas, QStringLiteral("chave_acesso_nfe"));
    if (vAcaoDocumentoImportado == QStringLiteral("Exportar")) {
        // The export takes the XML stored in the database and does not ask the manager. It comes
        // before the check of the document kind, so that check does not apply to it.
        ReabreConsulta(*Q_XMLMDeExportados, {{"CHAVE", Variant(chave)}});
        if (Q_XMLMDeExportados->IsEmpty()) {
            exibirLog(QStringLiteral("Documento eletrônico ainda não disponibilizado pela Sefaz..."), clRed);
            return;
        }
        SalvarXMLDFe->Filter(QStringLiteral("Xml Files (.xml)|.xml"));
        SalvarXMLDFe->FileName(TextoCampo(*Q_XMLMDeExportados, QStringLiteral("ARQUIVO_ZIP_NOME")) + QStringLiteral(".xml"));
        // Cancelling the dialog ends the action with neither a file nor a message.
        if (!SalvarXMLDFe->Execute()) return;
        QFile arquivo(SalvarXMLDFe->FileName());
        // Truncate makes an existing file of the chosen name be replaced as a whole; a shorter XML
        // leaves no tail of the old one behind.
        if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + arquivo.fileName());
        arquivo.write(TextoCampo(*Q_XMLMDeExportados, QStringLiteral("ARQUIVO_XML")).toUtf8());
        exibirLog(QStringLiteral("Documento eletrônico salvo na pasta selecionada..."), clGreen);
        return;
    }
    const QString especie = TextoCampo(*Q_NotasDestinadas, QStringLiteral("especie")).toUpper();
    const bool cte = especie == QStringLiteral("CTE");
    // The kind is compared in capitals, so "nfe" and "NFe" both pass. Any other kind ends here
    // before the log announces a download.
    if (!cte && especie != QStringLiteral("NFE")) return;
    const QString tipo = cte ? QStringLiteral("cte") : QStringLiteral("nfe");
    exibirLog(QStringLiteral("Buscando documento eletrônico..."), clBlack);
    exibirLog((cte ? QStringLiteral("Realizando download da CT-e ") : QStringLiteral("Realizando download da NF-e "))
                  + TextoCampo(*Q_NotasDestinadas, QStringLiteral("nota_entrada")) + QStringLiteral(" ..."),
              clBlack);
    // Every reply of the manager is looked at: an exception is said and ends the action.
    auto confere = [this](const QString& resposta) {
        // The word is looked for anywhere in the reply and in any case: "Erro: Exception no
        // servico" is logged and gives false, while a reply without it gives true and writes
        // nothing.
        if (!resposta.toUpper().contains(QStringLiteral("EXCEPTION"))) return true;
        exibirLog(resposta, clRed);
        return false;
    };
    if (vAcaoDocumentoImportado == QStringLiteral("Visualizar")) {
        const QString pedido = QStringLiteral("/ManagerAPIWeb/") + tipo + QStringLiteral("/imprime?ChaveNota=") + CodificaURL(chave)
                               + (cte ? QStringLiteral("&url=1") : QStringLiteral("&url=1&ModoImpressao=PDF"));
        QString arquivo;
        try {
            arquivo = baixarPdfManager(pedido, chave + QStringLiteral(".pdf"));
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& e) {
            // Only the logging is wanted here and the result is ignored. The error is raised again
            // so that the success line below is not reached, and the calling facade ends the
            // action.
            confere(ExceptionText(e));
            throw;
        }
        exibirLog(QStringLiteral("Donwload realizado com sucesso, abrindo arquivo ..."), clGreen);
        if (!AbreArquivo(arquivo)) throw Exception(QStringLiteral("Não foi possível abrir o arquivo ") + arquivo);
    } else if (vAcaoDocumentoImportado == QStringLiteral("Imprimir")) {
        const QString pedido = cte ? QStringLiteral("/ManagerAPIWeb/cte/imprime?ChaveNota=") + CodificaURL(chave)
                                         + QStringLiteral("&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1")
                                   : QStringLiteral("/ManagerAPIWeb/nfe/imprime?ChaveNota=") + CodificaURL(chave) + QStringLiteral("&Impressora=")
                                         + impressoraEdocSelecionada() + QStringLiteral("&ModoImpressao=Impressora&quantidade=1&Url=0");
        // In contrast to the preview, a refusal is not raised: it is logged by confere, and the
        // return keeps the success message from appearing.
        if (!confere(ManagerGet(pedido))) return;
        MessageDlg(QStringLiteral("Documento impresso na impressora padrão!"), mtInformation, mbOK);
    }
}

// ---------------------------------------------------------------- e-mail

void TF_eDoc::verificaSelecaoReenviarEmail(TQuery* selecao)
{
    if (selecao->IsEmpty()) {
        MessageDlg(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "), mtWarning, mbOK);
        // Abort raises a silent exception, so the caller needs no result to test: its question and
        // its sending are simply never reached.
        Abort();
    }
    QStringList recusadas;
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
        const QString s = selecao->FieldByName(QStringLiteral("situacao")).AsString();
        // One refused note blocks the whole selection. With notes 10 in "A", 11 in "P" and 12 in
        // "C", the message names 11 and nothing is sent for 10 or 12 either. All rows are walked
        // first, so that the message lists every refused note at once.
        if (!s.startsWith(QLatin1Char('A')) && !s.startsWith(QLatin1Char('C')))
            recusadas << selecao->FieldByName(QStringLiteral("numero_documento")).AsString();
    }
    if (recusadas.isEmpty()) return;
    MessageDlg(QStringLiteral("Para a(s) nota(s) ") + recusadas.join(QLatin1Char(','))
                   + QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de notas fiscais "
                                    "Autorizadas ou Canceladas! "),
               mtWarning, mbOK);
    Abort();
}

void TF_eDoc::gerenciaReenvioemails(TQuery* selecao)
{
    // Starts again from the first row, because the check that ran before it has left the cursor at
    // the end of the selection.
    for (selecao->First(); !selecao->Eof(); selecao->Next())
        enviarEmailNFe(selecao->FieldByName(QStringLiteral("chave_acesso")).AsString(), selecao->FieldByName(QStringLiteral("nome_dest")).AsString(),
                       selecao->FieldByName(QStringLiteral("numero_documento")).AsString(),
                       selecao->FieldByName(QStringLiteral("id_entidade_dest")).AsFloat());
}

void TF_eDoc::reenviarEmailFacade()
{
    TTabSheet* aba = AbaVisivel();
    if (abaMDFeVisivel()) {
        TQuery* selecao = selecionarMDFe();
        verificaSelecaoReenviarEmailMDFe(selecao);
        if (MessageDlg(QStringLiteral("Deseja reenviar o email da MDFe?"), mtConfirmation, mbYesNo) != mrYes) return;
        // The log is cleared and the buttons disabled only after a yes, so a refusal leaves the
        // earlier log readable. The CT-e and NF-e paths keep the same order.
        RichProgresso->Clear();
        BotoesDesabilitados botoes(*this);
        gerenciaReenvioEmailsMDFe(selecao);
        return;
    }
    if (abaCTeAtiva()) {
        TQuery* selecao = selecionarCTe();
        verificaSelecaoReenviarEmailCTe(selecao);
        if (MessageDlg(QStringLiteral("Deseja reenviar o email da CTe?"), mtConfirmation, mbYesNo) != mrYes) return;
        RichProgresso->Clear();
        BotoesDesabilitados botoes(*this);
        gerenciaReenvioEmailsCte(selecao);
        return;
    }
    if (aba == TabSheetNFSe) {
        // This tab asks no question and checks no selection at this point; both are left to the
        // called method.
        gerenciaReenvioemailsNFSe(selecionarNFe());
        return;
    }
    TQuery* selecao = selecionarNFe();
    verificaSelecaoReenviarEmail(selecao);
    if (MessageDlg(QStringLiteral("Deseja reenviar o email da nota Fiscal eletrônica?"), mtConfirmation, mbYesNo) == mrYes) {
        RichProgresso->Clear();
        BotoesDesabilitados botoes(*this);
        gerenciaReenvioemails(selecao);
    }
    // This question does not depend on the answer to the one before, so the payment slips can be
    // sent again without the notes. It is asked only when the parameter is 1. The guard above has
    // ended with its block, and the selection is queried afresh for this step.
    if (NumeroCampo(*Q_Parametros, QStringLiteral("ENVIAR_EMAIL_BOLETO")) == 1
        && MessageDlg(QStringLiteral("Deseja reenviar o email dos boletos das nota Fiscal eletrônica?"), mtConfirmation, mbYesNo) == mrYes) {
        RichProgresso->Clear();
        BotoesDesabilitados botoes(*this);
        gerarBoletosDocumentos(selecionarNFe(), opReenviar);
    }
}

// ---------------------------------------------------------------- XML export

void TF_eDoc::gerenciaExportacao(TQuery* selecao, const QString& pasta)
{
    // The tab is read once, before the loop, so all rows go to the same export. The field names
    // follow the selection query of that tab, and the id is passed on only for NF-e and NFS-e.
    const bool mdfe = abaMDFeVisivel();
    const bool cte = abaCTeAtiva();
    for (selecao->First(); !selecao->Eof(); selecao->Next())
        if (mdfe) exportarXmlMDFe(selecao->FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString(), pasta);
        else if (cte) exportarXmlCTe(selecao->FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString(), pasta);
        else exportarXml(selecao->FieldByName(QStringLiteral("chave_acesso")).AsString(), pasta,
                    selecao->FieldByName(QStringLiteral("id_nota_fiscal")).AsFloat());
}

void TF_eDoc::exportarXmlFacade()
{
    const bool importado = documentoImportado();
    BotoesDesabilitados botoes(*this);
    try {
        if (importado) {
            vAcaoDocumentoImportado = QStringLiteral("Exportar");
            gerenciaDocumentoImportado();
            return;
        }
        TQuery* selecao = nullptr;
        if (abaMDFeVisivel()) {
            selecao = selecionarMDFe();
            // The result of this check is not looked at, and neither is that of the CT-e one, so a
            // refusal has to arrive as an exception. The NF-e check returns a bool instead and is
            // turned into an abort here.
            verificaSelecaoExportaXMLMDFe(selecao);
        } else if (abaCTeAtiva()) {
            selecao = selecionarCTe();
            verificaSelecaoExportaXMLCTe(selecao);
        } else {
            selecao = selecionarNFe();
            if (!verificaSelecaoExportacao(selecao)) Abort();
        }
        if (MessageDlg(QStringLiteral("Deseja realmente Exportar o XML?"), mtConfirmation, mbYesNo) != mrYes) return;
        // Saying no to the question or cancelling the folder dialog ends the export before the log
        // is cleared, and the guard gives the buttons back.
        if (!siSelecionaPasta->Execute()) return;
        RichProgresso->Clear();
        // An exception from one document leaves the loop, so the rows after it are not exported
        // and the success lines below are skipped in favour of the error in the log.
        gerenciaExportacao(selecao, siSelecionaPasta->Directory);
        exibirLog(QString(), clGreen);
        exibirLog(QStringLiteral("Xml gerado com Sucesso no caminho: ") + siSelecionaPasta->Directory, clGreen);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        exibirLog(QStringLiteral(" "), clBlack);
        exibirLog(ExceptionText(e), clRed);
    }
}

// ---------------------------------------------------------------- number voiding

void TF_eDoc::inutilizarFacade()
{
    TTabSheet* aba = AbaVisivel();
    if (aba == TabSheetMDFe) {
        MessageDlg(QStringLiteral("Falta Desenvolver!"), mtWarning, mbOK);
        return;
    }
    if (aba == TabSheetCTe || aba == TabSheetViagem) {
        // The form lives on the stack, which works because ShowModal returns only after it has
        // been closed.
        TF_Inutilizacao_CTe f(this);
        f.ShowModal();
        return;
    }
    TF_Inutilizacao_eDoc f(this, this);
    // The kind has to be set before the form is shown: 1 on the NFS-e tab, 0 on the others that
    // get this far.
    f.setarTipoInutilizacao(abaNFSeVisivel() ? 1 : 0);
    f.ShowModal();
}
