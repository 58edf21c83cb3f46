// What is done with a coupon's NFC-e (or NF-e) that the manager already holds: cancel,
// void, discard, print, preview, e-mail and its XML; and the point of sale's emission
// modes: the manager's status and mode, the emission type of the company's PDVs and the
// log of every change.
#include "services/manager/U_ProtocoloManager.h"
#include "edoc/common/U_SAT.h"
#include "edoc/manager/U_eDoc.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/net/Http.h"
#include "platform/os/Shell.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_Arquivos.h"
#include "shell/routines/U_NORVA_SQL.h"
#include <QtCore/QDir>
#include <QtCore/QFile>

namespace {

const QString kTracoAcaoCupom = QStringLiteral("----------------------------------------");

// Any kind other than TeNFE takes the NFC-e route. The trailing slash is part of the root, so
// callers append the bare action: "cancela" becomes /ManagerAPIWeb/nfce/cancela.
QString RaizCupom(TTipoEnvioNFCe tipo) { return tipo == TeNFE ? QStringLiteral("/ManagerAPIWeb/nfe/") : QStringLiteral("/ManagerAPIWeb/nfce/"); }

QString PalavraTipoCupom(TTipoEnvioNFCe tipo) { return tipo == TeNFE ? QStringLiteral("NFe") : QStringLiteral("NFCe"); }

// Protocol, code and description (the rest of the reply) of a cancel or void reply.
TRetornoManager ProtocoloCodigoDescricaoCupom(const QString& retorno, const QString& delimitador)
{
    return ProtocoloCodigoDescricaoManager(retorno, delimitador);
}

// "AMBIENTE=", "MODOATUAL=", "SCAN=", "NORMAL=": the markers of a status reply. A marker
// that is missing removes nothing and its value is empty.
QString AteMarcadorCupom(const QString& t, const QString& marcador)
{
    return LimpaStatusManager(AteMarcadorManager(t, marcador, true));
}

// Names are compared whole, so their order here does not matter. Different names may share a
// value: FSDA and FS are both 1, SVCAN and EPEC both 4. Values above 3 are accepted only when an
// NF-e reply is read.
const std::pair<const char*, int> kModosStatusCupom[] = {
    {"Normal", 0}, {"FSDA", 1}, {"FS", 1}, {"DPEC", 2}, {"SCAN", 3}, {"SVCAN", 4}, {"EPEC", 4}, {"SVCRS", 5},
};

// Reads the reply from left to right, cutting off the text up to each marker before looking for
// the next. The fields must therefore be read in the order environment, mode, SCAN, NORMAL; moving
// one of these steps would search text that has already been cut away.
TStatusNFCe LeStatusCupom(const QString& retorno, bool nfe)
{
    TStatusNFCe s;
    // The pair \r\n is replaced first so that it becomes one space; replacing \n first would leave
    // a stray \r inside the values. After this the reply is a single line.
    QString t = QString(retorno).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QLatin1Char('\n'), QLatin1Char(' ')).trimmed();
    t = AposMarcadorManager(t, QStringLiteral("AMBIENTE="));
    s.Ambiente = AteMarcadorCupom(t, QStringLiteral("MODOATUAL"));
    t = AposMarcadorManager(t, QStringLiteral("MODOATUAL="));
    // In the NF-e reply the mode ends at "SCAN=", in the NFC-e reply at "NORMAL=".
    QString modo = AteMarcadorCupom(t, nfe ? QStringLiteral("SCAN=") : QStringLiteral("NORMAL="));
    // The NFC-e reply carries the contingency status ("SCAN=") between the mode and
    // "NORMAL=": the mode's name ends where that begins.
    if (const int p = modo.indexOf(QStringLiteral("SCAN=")); p >= 0) modo = modo.left(p).trimmed();
    // The comparison is exact, including case, and an unknown name leaves Modo as TStatusNFCe
    // initialises it. "EPEC" gives 4 for an NF-e; for an NFC-e the test 4 <= 3 fails and Modo
    // stays untouched.
    for (const auto& [nome, valor] : kModosStatusCupom)
        if (modo == QLatin1String(nome) && (nfe || valor <= 3)) s.Modo = valor;
    const int salto = nfe ? 13 : 4;
    t = AposMarcadorManager(t, QStringLiteral("SCAN="), salto);
    s.SitScan = AteMarcadorCupom(t, QStringLiteral("NORMAL="));
    t = AposMarcadorManager(t, QStringLiteral("NORMAL="), salto);
    s.SitSefaz = AteMarcadorCupom(t, QStringLiteral("[Estatística]"));
    return s;
}

} // namespace

// ---------------------------------------------------------------- cancel, void, discard

void TF_eDoc::CancelarNFCe(double id_Cupom, const QString&, const QString& Justificativa, TRichEdit* mmFita, const QString& UserName,
                           TTipoEnvioNFCe TipoEnvio)
{
    const QString tipo = PalavraTipoCupom(TipoEnvio);
    // Writes the closing rule when the method is left, so the early return below, for a coupon
    // that is not authorised, also ends its block in the log.
    TAoFimCupom fim([&] { RegistrarLogCorNFCe(kTracoAcaoCupom, mmFita, id_Cupom, clBlack); });
    RegistrarLogNFCe(kTracoAcaoCupom, mmFita, id_Cupom);
    RegistrarLogNFCe(QStringLiteral("Cancelando ") + tipo + QStringLiteral("..."), mmFita, id_Cupom);
    abrirCupom(Q_Cancelamento_NFCe, id_Cupom);
    // Only the exact value "A" goes on. Anything else, an empty field included, shows the warning
    // and returns without an exception, so the caller is not told that nothing was cancelled.
    if (Q_Cancelamento_NFCe->FieldByName(QStringLiteral("SITUACAO")).AsString() != QStringLiteral("A")) {
        MessageDlg(QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal de consumidor eletrônica na situação \"Autorizada\"!"),
                   mtWarning, mbOK);
        return;
    }
    // The key is copied out of the query before the work starts. The request, the lookup and the
    // recording of the protocol below all use this one value, whatever happens to the query
    // meanwhile.
    const QString chave = Q_Cancelamento_NFCe->FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString();
    // The first function does the work and answers whether the cancellation was confirmed: true
    // only after the lookup shows "C" and the protocol is recorded. The second one writes a
    // failure's message to the tape in red.
    CancelaCupomEmTransacaoPropria(
        [&] {
            // Checked before anything is written or sent: once the cash closing exists, the
            // exception leaves the function with both the coupon and the manager untouched.
            if (existeFechamentoCaixa(id_Cupom)) throw Exception(QStringLiteral("Fechamento de caixa já realizado."));
            // The coupon is marked as cancelled here before the manager is asked. If this write
            // throws, no cancellation request goes out for the document.
            setarSituacaoCupomCancelado(FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), fDataServidor()), Justificativa, UserName,
                                        id_Cupom);
            // The text of the cancel reply serves only for the red line in the log. Whether the
            // document is cancelled is decided by the lookup below, for the native request and for
            // the manager's alike.
            const QString descricao =
                requisicoesNativas.cancelar
                    ? requisicoesNativas.cancelar(id_Cupom, Justificativa, TipoEnvio == TeNFE).descricaoRetorno
                    : ProtocoloCodigoDescricaoCupom(cancelarDocumentoManager(chave, Justificativa, TipoEnvio), delimitador).descricaoRetorno;
            const TRetornoManager consulta = consultarDocumentoPorChave(chave, TipoEnvio, id_Cupom);
            // Any situation other than "C" counts as not cancelled, even if the cancel request
            // itself raised nothing. The protocol that is recorded also comes from this lookup and
            // not from the cancel reply.
            if (consulta.situacao != QStringLiteral("C")) {
                RegistrarLogCorNFCe(QStringLiteral("   ") + descricao, mmFita, id_Cupom, clRed);
                return false;
            }
            gravarProtocoloCancelamentoCupom(chave, consulta.protocoloCancelamento, id_Cupom);
            RegistrarLogCorNFCe(QStringLiteral("   Evento Registrado e Vinculado a ") + tipo + QStringLiteral("!"), mmFita, id_Cupom, clGreen);
            return true;
        },
        [&](const QString& mensagem) { RegistrarLogCorNFCe(QStringLiteral("   ") + mensagem, mmFita, id_Cupom, clRed); });
}

// Returns the manager's raw text, which CancelarNFCe splits with delimitador. validaException sees
// the reply first, so what it raises on never reaches that split.
QString TF_eDoc::cancelarDocumentoManager(const QString& chave, const QString& justificativa, TTipoEnvioNFCe TipoEnvio)
{
    TQuery* parametros = ParametrosCupom();
    const QString resposta = ManagerPost(RaizCupom(TipoEnvio) + QStringLiteral("cancela"),
                                         {CampoManager(QStringLiteral("ChaveNota"), chave), CampoManager(QStringLiteral("Justificativa"), justificativa),
                                          CampoManager(QStringLiteral("CNPJ"), parametros->FieldByName(QStringLiteral("CNPJ")).AsString()),
                                          CampoManager(QStringLiteral("Grupo"), parametros->FieldByName(QStringLiteral("EDOC_GRUPO")).AsString())});
    validaException(resposta);
    return resposta;
}

// When a native discard is set it replaces the request completely and its reply goes back
// unchecked from here; DescartarNFCe runs validaException on whatever it receives, which covers
// both routes.
QString TF_eDoc::descartarDocumentoManager(const QString& chave, TTipoEnvioNFCe TipoEnvio)
{
    if (requisicoesNativas.descartar) return requisicoesNativas.descartar(chave, TipoEnvio == TeNFE);
    const QString resposta = ManagerPost(RaizCupom(TipoEnvio) + QStringLiteral("descarta"), {CampoManager(QStringLiteral("chaveNota"), chave)});
    validaException(resposta);
    return resposta;
}

TRetornoManager TF_eDoc::InutilizarNFCe(const QString& Serie, const QString& NotaIni, const QString& NotaFin, const QString& motivo,
                                        bool MostrarExcecao, TTipoEnvioNFCe TipoEnvio)
{
    // Voids the range from NotaIni to NotaFin of one series. The year goes out with two digits and
    // is taken from ServerDate, not from the documents: in 2031 it would be "31". The native
    // request receives no year or CNPJ from here.
    const QString resposta =
        requisicoesNativas.inutilizar
            ? requisicoesNativas.inutilizar(Serie, NotaIni, NotaFin, motivo, TipoEnvio == TeNFE)
            : ManagerPost(RaizCupom(TipoEnvio) + QStringLiteral("inutiliza"),
                                         {CampoManager(QStringLiteral("Ano"), FormatDateTime(QStringLiteral("yy"), ServerDate())),
                                          CampoManager(QStringLiteral("Serie"), Serie), CampoManager(QStringLiteral("NFIni"), NotaIni),
                                          CampoManager(QStringLiteral("NFFin"), NotaFin),
                                          CampoManager(QStringLiteral("CNPJ"), ParametrosCupom()->FieldByName(QStringLiteral("CNPJ")).AsString()),
                                          CampoManager(QStringLiteral("Justificativa"), motivo)});
    TRetornoManager r = ProtocoloCodigoDescricaoCupom(resposta, delimitador);
    // The untouched reply travels with the parsed one. With MostrarExcecao false a refusal raises
    // nothing here, so such a caller has to look at the result itself.
    r.retorno_completo = resposta;
    // A reply with the status 102 is raised too: the caller that asks for exceptions
    // shows SEFAZ's text of it.
    const bool recusa = resposta.contains(QStringLiteral("EXCEPTION")) || resposta.contains(QStringLiteral("REJEICAO"), Qt::CaseInsensitive)
                        || resposta.contains(QStringLiteral("Rejeição"), Qt::CaseInsensitive) || resposta.contains(QStringLiteral("|102|"));
    if (MostrarExcecao && recusa) {
        QString resto = resposta;
        // Drops the protocol and the code so that only the description is raised. With "|" as the
        // delimiter, "77|999|Texto" becomes "999|Texto" after the first pass and "Texto" after the
        // second. With an empty delimiter the loop does not run and the whole reply is raised.
        for (int i = 0; i < 2 && !delimitador.isEmpty(); ++i) {
            const int p = resto.indexOf(delimitador);
            resto = p < 0 ? QString() : resto.mid(p + delimitador.size());
        }
        throw Exception(resto);
    }
    return r;
}

void TF_eDoc::DescartarNFCe(double id_cupom, const QString& chave_Acesso, TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio)
{
    RegistrarLogNFCe(kTracoAcaoCupom, mmFita, id_cupom);
    RegistrarLogNFCe(QStringLiteral("   Descartando ") + PalavraTipoCupom(TipoEnvio) + QStringLiteral("..."), mmFita, id_cupom);
    QString resposta;
    try {
        resposta = descartarDocumentoManager(chave_Acesso, TipoEnvio);
    } catch (const EAbort&) {
        // An abort passes through unchanged, so it is neither logged nor turned into an error
        // message. This handler has to stand before the general one, which could otherwise take
        // it.
        throw;
    } catch (const std::exception& e) {
        // The lending screen's discard raises its failure with the prefix already.
        const QString mensagem = requisicoesNativas.descartar ? ExceptionText(e)
                                                              : QStringLiteral("Problemas ao descartar no Manager e-Doc! ") + ExceptionText(e);
        // The tape is not passed for this line; the text reaches the caller through the exception
        // raised next.
        RegistrarLogNFCe(QStringLiteral("   ") + mensagem, nullptr, id_cupom);
        throw Exception(mensagem);
    }
    // The reply is logged before it is checked, so that a reply refused by validaException can
    // still be read in the log. The closing rule below is then written only after a discard that
    // passed the check.
    RegistrarLogNFCe(QStringLiteral("   ") + resposta, mmFita, id_cupom);
    validaException(resposta);
    RegistrarLogNFCe(kTracoAcaoCupom, mmFita, id_cupom);
}

// ---------------------------------------------------------------- print, e-mail, XML

QString TF_eDoc::ImprimirNFe_NFCeManagerEdoc(double, const QString& chave_acesso, TTipoEnvioNFCe TipoEnvio, const QString& TipoImpressao)
{
    // A blank key makes no request and returns an empty text, the same result as the branches that
    // only open or print a PDF.
    if (chave_acesso.trimmed().isEmpty()) return QString();
    try {
        // The encoded key is for the query strings only. The PDF's name and the posted fields use
        // the key as it was given.
        const QString chave = CodificaURL(chave_acesso);
        const QString arquivo = chave_acesso + QStringLiteral(".pdf");
        // On the native screen every kind other than the NFC-e prints as an NF-e.
        if (textoCupomNativo ? TipoEnvio != teNFCE : TipoEnvio == TeNFE) {
            // An NF-e is opened as a PDF whatever FORMA_IMPRESSAO and TipoImpressao say; both are
            // looked at only for the NFC-e.
            ShellOpenFile(baixarPdfManager(QStringLiteral("/ManagerAPIWeb/nfe/imprime?chavenota=") + chave + QStringLiteral("&url=1&ModoImpressao=PDF"),
                                           arquivo));
            return QString();
        }
        // How the PDV prints is a point-of-sale setting.
        TQuery* parametros = Q_Parametros_NFCe_DBE;
        // "E" prints through the manager's printer route and "P" through its printmanager route,
        // both only for a reprint. "L" downloads the PDF and prints it from this computer, reprint
        // or not. So "E" with a TipoImpressao other than "R" falls through to the end and prints
        // nothing here.
        const QString forma = ValorParametroCupom(parametros, "FORMA_IMPRESSAO");
        const bool reimpressao = TipoImpressao == QStringLiteral("R");
        if (forma == QStringLiteral("E") && reimpressao) {
            const QString impressora = ValorParametroCupom(parametros, "NFCE_IMPRESSORA");
            QString caminho = QStringLiteral("/ManagerAPIWeb/nfce/imprime?ChaveNota=") + chave + QStringLiteral("&Url=0&ModoImpressao=impressora");
            // Without a configured printer the parameter is left out altogether instead of being
            // sent empty.
            if (!impressora.isEmpty()) caminho += QStringLiteral("&Impressora=") + CodificaURL(impressora);
            return ManagerGet(caminho + QStringLiteral("&quantidade=1&TextoLivre=SEGUNDA%20VIA"));
        }
        if (forma == QStringLiteral("P") && reimpressao)
            return ManagerPost(QStringLiteral("/ManagerAPIWeb/printmanager"),
                               {CampoManager(QStringLiteral("chave"), chave_acesso), CampoManager(QStringLiteral("Visao"), QStringLiteral("TspdNFCe")),
                                QStringLiteral("sincronizadopm=0"),
                                CampoManager(QStringLiteral("cnpj"), ValorParametroCupom(parametros, "CNPJ")),
                                CampoManager(QStringLiteral("grupo"), ValorParametroCupom(parametros, "EDOC_GRUPO"))});
        if (forma == QStringLiteral("L")) {
            // Only a reprint carries the text "SEGUNDA VIA". The document goes to the shell and
            // not to the manager, so there is no reply and the method returns an empty text.
            ShellPrintFile(baixarPdfManager(QStringLiteral("/ManagerAPIWeb/nfce/imprime?chavenota=") + chave + (reimpressao ? QStringLiteral("&url=1&TextoLivre=SEGUNDA%20VIA") : QStringLiteral("&url=1")),
                                            arquivo));
        }
        return QString();
    } catch (const std::exception& e) {
        throw Exception(ExceptionText(e));
    }
}

// Always asks for the kind "R", so the NFC-e follows the reprint rules of the shared method. No
// coupon number is received, hence the 0 in the log, and the manager's reply is not used.
void TF_eDoc::ImprimirNFCe(const QString& chave_acesso, TRichEdit*)
{
    RegistrarLogNFCe(kTracoAcaoCupom, nullptr, 0);
    RegistrarLogNFCe(QStringLiteral("  Imprimindo..."), nullptr, 0);
    ImprimirNFe_NFCeManagerEdoc(0, chave_acesso, teNFCE, QStringLiteral("R"));
}

void TF_eDoc::PreviewNFCe(const QString& chave_acesso, TRichEdit* mmFita)
{
    RegistrarLogNFCe(kTracoAcaoCupom, mmFita, 0);
    RegistrarLogNFCe(QStringLiteral("  Gerando PDF..."), mmFita, 0);
    // baixarPdfManager checks the manager's reply for an exception before it downloads.
    ShellOpenFile(baixarPdfManager(QStringLiteral("/ManagerAPIWeb/nfe/imprime?chavenota=") + CodificaURL(chave_acesso)
                                       + QStringLiteral("&url=1&ModoImpressao=PDF"),
                                   chave_acesso + QStringLiteral(".pdf")));
    RegistrarLogNFCe(kTracoAcaoCupom, mmFita, 0);
}

void TF_eDoc::EnviarEmailNFCe(double idCupom, const QString& Emails, const QString& Chave_Acesso, TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio)
{
    if (Emails.isEmpty()) return;
    RegistrarLogNFCe(kTracoAcaoCupom, mmFita, idCupom);
    RegistrarLogNFCe(QStringLiteral("Enviando e-mail..."), mmFita, idCupom);
    QString resposta;
    // The function captures resposta by reference and runs on leaving the method, so it logs the
    // reply assigned further down. resposta must stay declared before fim: locals are destroyed in
    // reverse order, and it has to outlive the function that reads it.
    TAoFimCupom fim([&] {
        RegistrarLogNFCe(QStringLiteral("   ") + resposta, mmFita, idCupom);
        RegistrarLogNFCe(QStringLiteral("   E-mail enviado para: ") + Emails, mmFita, idCupom);
        RegistrarLogNFCe(kTracoAcaoCupom, mmFita, idCupom);
    });
    resposta = requisicoesNativas.email
                   ? requisicoesNativas.email(Emails, Chave_Acesso, TipoEnvio == TeNFE)
                   : IdHTTP1->Post(ServerURL + RaizCupom(TipoEnvio) + QStringLiteral("email"),
                                   QStringList{CodificaURL(QStringLiteral("EmailDestinatario=") + Emails + QStringLiteral("\r\nChaveNota=") + Chave_Acesso)});
    validaException(resposta);
}

void TF_eDoc::RecuperarXMLNFCe(const QString& chave_acesso, TRichEdit* mmFita, double id_Cupom, TTipoEnvioNFCe TipoEnvio)
{
    if (chave_acesso.trimmed().isEmpty()) {
        RegistrarLogNFCe(QStringLiteral("Não existe chave gerada para recuperar o xml."), nullptr, id_Cupom);
        return;
    }
    RegistrarLogNFCe(kTracoAcaoCupom, mmFita, id_Cupom);
    RegistrarLogNFCe(QStringLiteral("Recuperando o xml..."), mmFita, id_Cupom);
    // Both sources signal "not found" with a blank text, which ends in the log line of the else
    // branch and not in an exception.
    const QString xml = requisicoesNativas.buscarXML ? requisicoesNativas.buscarXML(chave_acesso, TipoEnvio == TeNFE)
                                                     : buscarXMLDocumentoManager(chave_acesso, TipoEnvio);
    if (!xml.trimmed().isEmpty()) {
        // fileName keeps only the last part of the path, so the file lands directly in the
        // temporary directory: a key "a/b" would give "b.xml". Fetching the same key again
        // overwrites the earlier file.
        const QString arquivo = QDir(GetNomeDiretorioTemp()).filePath(QFileInfo(chave_acesso + QStringLiteral(".xml")).fileName());
        QFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw Exception(QStringLiteral("Não foi possível gravar ") + arquivo);
        f.write(xml.toUtf8());
        // Closing flushes the text to disk before the shell may open the file; a viewer started
        // earlier could read an incomplete XML.
        f.close();
        RegistrarLogNFCe(QStringLiteral("   Arquivo xml gerado em: ") + arquivo, mmFita, id_Cupom);
        if (MessageDlg(QStringLiteral("Deseja visualizar o arquivo XML referente ao cupom nº ") + FloatToStr(id_Cupom) + QStringLiteral("?"),
                       mtConfirmation, TMsgDlgButtons(mbYes) | mbNo) == mrYes)
            ShellOpenFile(arquivo);
    } else {
        RegistrarLogNFCe(QStringLiteral("  Não foi possível recuperar o xml."), mmFita, id_Cupom);
    }
    RegistrarLogNFCe(kTracoAcaoCupom, mmFita, id_Cupom);
}

QString TF_eDoc::buscarXMLDocumentoManager(const QString& chave, TTipoEnvioNFCe TipoEnvio)
{
    const QString caminho = TipoEnvio == TeNFE ? QStringLiteral("/ManagerAPIWeb/nfe/consulta?&Campos=xmldestinatario&Visao=TspdNFe&Filtro=chave=")
                                               : QStringLiteral("/ManagerAPIWeb/nfce/consulta?&Campos=xmldestinatario&Visao=TspdNFCe&Filtro=chave=");
    // Only the key is encoded, because the rest of the filter is already written in URL form, with
    // "+" and "%20" for its spaces. The filter accepts authorised documents alone and asks for the
    // highest handle first.
    const QString resposta =
        ManagerGet(caminho + CodificaURL(chave) + QStringLiteral("+and+situacao=AUTORIZADA&Limite=100&Inicio=0&Ordem=handle%20desc"));
    validaException(resposta);
    return extrairXMLRetorno(resposta);
}

// ---------------------------------------------------------------- status and modes

TStatusNFCe TF_eDoc::statusCupomManager(QString& resposta)
{
    // resposta is an output: it carries the raw text that ConsultarStatusNFCe logs beside the
    // parsed status. The native request gets the same reference and replaces both the call and the
    // parsing.
    if (requisicoesNativas.status) return requisicoesNativas.status(resposta);
    resposta = ManagerGet(QStringLiteral("/ManagerAPIWeb/nfce/status"));
    return ValidarStatusNFCe(resposta);
}

TStatusNFCe TF_eDoc::ValidarStatusNFCe(const QString& retorno) { return LeStatusCupom(retorno, false); }

TStatusNFCe TF_eDoc::ValidarStatusNFeParametros(const QString& retorno) { return LeStatusCupom(retorno, true); }

TStatusNFCe TF_eDoc::ConsultarStatusNFCe(TRichEdit* mmFita)
{
    try {
        RegistrarLogNFCe(QStringLiteral("Consultando Status do Serviço..."), mmFita, 0);
        QString retorno;
        const TStatusNFCe s = statusCupomManager(retorno);
        RegistrarLogNFCe(QStringLiteral("   ") + retorno, mmFita, 0);
        return s;
    } catch (const std::exception& e) {
        throw Exception(ExceptionText(e));
    }
}

// An expired certificate is not raised as an error: the panel shows it and the reply is returned
// before validaException is reached. Callers must look for the same text themselves before
// parsing, as ConsultarStatusNFe does.
QString TF_eDoc::ConsultarStatusNFeParametros()
{
    const QString retorno = ManagerGet(QStringLiteral("/ManagerAPIWeb/nfe/status"));
    // The search runs on an upper-case copy, so the reply's casing does not matter, while the
    // panel's text is cut from the original at the same position.
    const int p = retorno.toUpper().indexOf(QStringLiteral("CERTIFICADO VENCIDO EM"));
    if (p >= 0) {
        // The marker takes 22 of the 43 characters, which leaves 21 for what follows it. A shorter
        // reply simply gives what there is.
        pnlStatusComunicacaoManager->Caption(QStringLiteral("Atenção! ") + retorno.mid(p, 43));
        pnlStatusComunicacaoManager->Visible(true);
        return retorno;
    }
    // Hidden before the check, so that an earlier certificate warning disappears even when
    // validaException raises something else.
    pnlStatusComunicacaoManager->Visible(false);
    validaException(retorno);
    return retorno;
}

TStatusNFCe TF_eDoc::ConsultarStatusNFe(TRichEdit* mmFita)
{
    try {
        RegistrarLogNFCe(QStringLiteral("Consultando Status do Serviço..."), nullptr, 0);
        const QString retorno = ConsultarStatusNFeParametros();
        TStatusNFCe s;
        // With an expired certificate the reply is not parsed and s keeps its initial values; the
        // raw text is still logged and tells the user why.
        if (!retorno.toUpper().contains(QStringLiteral("CERTIFICADO VENCIDO EM"))) s = ValidarStatusNFeParametros(retorno);
        RegistrarLogNFCe(QStringLiteral("   ") + retorno, mmFita, 0);
        return s;
    } catch (const std::exception& e) {
        throw Exception(ExceptionText(e));
    }
}

// Searches the reply for "EXCEPTION" in any casing. An exception thrown by the request itself is
// not caught here and reaches the caller.
bool TF_eDoc::verificarManagerAtivoNFCe()
{
    return !ManagerGet(QStringLiteral("/ManagerAPIWeb/nfce/modo")).toUpper().contains(QStringLiteral("EXCEPTION"));
}

QString TF_eDoc::ConsultaFormaEmissaoNFCE() { return ManagerGet(QStringLiteral("/ManagerAPIWeb/nfce/modo?GetConfig=1")); }

QString TF_eDoc::ConsultaFormaEmissaoNFE() { return ManagerGet(QStringLiteral("/ManagerAPIWeb/nfe/modo?GetConfig=1")); }

void TF_eDoc::SetarModoManagerNFCe(const QString& modo)
{
    // Translates the emission type into the name the manager's route takes: "5" goes out as
    // modo=FSDA, "9" as modo=10, and "1" stays as it is.
    const QString nome = modo == QStringLiteral("1") ? QStringLiteral("1")
                         : modo == QStringLiteral("5") ? QStringLiteral("FSDA")
                         : modo == QStringLiteral("9") ? QStringLiteral("10")
                                                       : QString();
    try {
        ManagerGet(QStringLiteral("/ManagerAPIWeb/nfce/modo?modo=") + CodificaURL(nome));
    } catch (const std::exception& e) {
        // The failure ends in this message and is not raised again, so the caller continues in the
        // same way as after a change that worked.
        MessageDlg(QStringLiteral("Problemas ao alterar Modo!\r") + ExceptionText(e), mtError, mbOK);
    }
}

void TF_eDoc::AlterarModoNFeParametros(const QString& modo)
{
    if (modo.isEmpty()) return;
    // Only "FS-DA" is renamed; every other mode is sent as received. The message uses the renamed
    // value too, so "FS-DA" is announced as "Contingência FSDA", while "Normal" in any casing is
    // announced without the word "Contingência".
    const QString nome = modo == QStringLiteral("FS-DA") ? QStringLiteral("FSDA") : modo;
    try {
        ManagerGet(QStringLiteral("/ManagerAPIWeb/nfe/modo?Modo=") + CodificaURL(nome));
        if (nome.toUpper() != QStringLiteral("NORMAL"))
            MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para Contingência ") + nome + QStringLiteral("\r"), mtInformation, mbOK);
        else
            MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para ") + nome, mtInformation, mbOK);
    } catch (const std::exception& e) {
        MessageDlg(QStringLiteral("Problemas ao alterar Modo!\r") + ExceptionText(e), mtError, mbOK);
    }
}

void TF_eDoc::AtualizarTipoEmissaoPDVs(const QString& TipoEmissao, TTipoConexao TipoConexao, int32_t Codigo_Empresa,
                                       const QString& Motivo_Contingencia, TDateTime Data_Contingencia)
{
    // A date of zero means no contingency and is bound as null. Oracle's DECODE treats two nulls
    // as equal, so the statement then clears CONTINGENCIA_DATA instead of calling FORMAT_DATE_PDV.
    // A real date travels as text in this layout, which that function has to understand.
    const Variant data = Data_Contingencia.value > 0 ? Variant(FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), Data_Contingencia)) : Variant(Null);
    // One statement changes every active PDV of the company, not just the one where the change was
    // made; inactive ones keep their type. The reason is overwritten each time, also when the date
    // is cleared.
    ExecutaBlocoCupom(
                    QStringLiteral("BEGIN UPDATE NORVA_PDV.PDV SET TIPO_EMISSAO = :TIPO_EMISSAO,"
                                   " CONTINGENCIA_DATA = DECODE(:DATA_CONTINGENCIA, NULL, NULL, NORVA_PDV.FORMAT_DATE_PDV(:DATA_CONTINGENCIA)),"
                                   " CONTINGENCIA_MOTIVO = :MOTIVO WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND ATIVO = 1; END;"),
                    {{QStringLiteral("TIPO_EMISSAO"), Variant(TipoEmissao)},
                     {QStringLiteral("DATA_CONTINGENCIA"), data},
                     {QStringLiteral("MOTIVO"), Variant(Motivo_Contingencia)},
                     {QStringLiteral("CODIGO_EMPRESA"), Variant(Codigo_Empresa)}},
                      QString(), TipoConexao);
}

void TF_eDoc::InserirLogTipoEmissao(double SequencialPDV, double TipoEmissao, double IdUsuario, double CodigoEmpresa, const QString& Motivo,
                                    const QString& Usuario, const QString& ContingenciaForma, TTipoConexao TipoConexao)
{
    // Inserts a row for each active ONLINE PDV of the company. DATA is read from the PDV's own
    // CONTINGENCIA_DATA, so the PDVs must be updated first for the log to carry the new date. If
    // PDV 12 changes with the reason "Sem rede", its row holds just that, while PDV 13 gets "Tipo
    // Emissão Alterado pelo PDV:  12 Motivo: Sem rede", cut at 256 characters. The number is bound
    // twice, as a number to compare and as text to join.
    ExecutaBlocoCupom(
                    QStringLiteral("BEGIN INSERT INTO NORVA_PDV.PDV_LOG_TIPO_EMISSAO (ID_PDV_LOG_TIPO_EMISSAO, SEQUENCIAL_PDV, DATA, MOTIVO,"
                                   " TIPO_EMISSAO, USUARIO, ID_USUARIO, CONTINGENCIA_FORMA)"
                                   " SELECT NORVA_PDV.SQ_PDV_LOG_TIPO_EMISSAO.NEXTVAL, P.SEQUENCIAL_PDV, NVL(P.CONTINGENCIA_DATA, CURRENT_TIMESTAMP),"
                                   " CASE WHEN P.SEQUENCIAL_PDV = :SEQUENCIAL_PDV THEN :MOTIVO"
                                   " ELSE SUBSTR('Tipo Emissão Alterado pelo PDV:  ' || :PDV_ALTERACAO || ' Motivo: ' || :MOTIVO, 1, 256) END,"
                                   " :TIPO_EMISSAO, :USUARIO, :ID_USUARIO, :CONTINGENCIA_FORMA"
                                   " FROM NORVA_PDV.PDV P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND P.ATIVO = 1"
                                   " AND P.MODO_INTEGRACAO = 'ONLINE'; END;"),
                    {{QStringLiteral("SEQUENCIAL_PDV"), Variant(SequencialPDV)},
                     {QStringLiteral("PDV_ALTERACAO"), Variant(FloatToStr(SequencialPDV))},
                     {QStringLiteral("MOTIVO"), Variant(Motivo)},
                     {QStringLiteral("TIPO_EMISSAO"), Variant(static_cast<int>(TipoEmissao))},
                     {QStringLiteral("USUARIO"), Variant(Usuario)},
                     {QStringLiteral("ID_USUARIO"), Variant(IdUsuario)},
                     {QStringLiteral("CONTINGENCIA_FORMA"), Variant(ContingenciaForma)},
                     {QStringLiteral("CODIGO_EMPRESA"), Variant(CodigoEmpresa)}},
                      QString(), TipoConexao);
}

void TF_eDoc::CarregarMotivosContingenciaNFCe(TComboBox* Combo)
{
    TQuery* q = ParametrosCupom();
    if (!q->Active()) q->Open();
    // The reasons are stored in one field, separated by semicolons. Blank pieces are dropped and
    // the others trimmed, so "A; B;;" adds "A" and "B". They are appended to whatever the combo
    // already holds.
    for (const QString& motivo : q->FieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA")).AsString().split(QLatin1Char(';')))
        if (!motivo.trimmed().isEmpty()) Combo->Items().Add(motivo.trimmed());
    // Leaves no reason selected, so the first one in the list is not taken as the user's choice.
    Combo->ItemIndex(-1);
}
