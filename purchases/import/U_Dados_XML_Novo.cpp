/*
 * Obtains the XML of a supplier's NF-e or CT-e, checks it and hands it to the import form chosen
 * by its layout version. ImportaXML loads the company's parameters, address and login and shows
 * the form; B_ImportaClick then runs the import. An NF-e comes from the manager by its key, or
 * from a file in developer mode, and passes duplicate, recipient and supplier checks. A CT-e comes
 * from a picked file or a searched folder, without those three checks. The later steps read the
 * company, group and address that ImportaXML stored, so it has to run first.
 */
#include "purchases/import/U_Dados_XML_Novo.h"
#include "platform/os/Files.h"
#include "purchases/import/ImportacaoSQL.h"
#include "purchases/common/ContextoNotaEntrada.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Registry.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "services/ConfiancaServicos.h"
#include "shell/routines/Rotinas.h"
#include "xml/recebidos/U_DocumentoRecebido.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QUrl>
#include <QtWidgets/QWidget>

// AbreDanfeImportacao falls back on this slot when it is given no fetch form and there is no
// browser context, and it tests the slot for null first.
TFormSlot<TF_Dados_XML_Novo> F_Dados_XML_Novo;
// Filled by ImportaXML at each opening. The value "1" is what turns on the recipient check in
// ConfereDocumentoImportado; with any other value, or before ImportaXML has run, that check is
// skipped.
QString IdentificacaoAmbienteNFe;

namespace {
const char* const kDescricaoDadosXmlNovo =
#include "purchases/import/U_Dados_XML_Novo.dfm.inc"
    ;
// Two values live under this key: "caminho" for the source path and "caminhoBackup" for the backup
// folder.
const QString kChaveRegistro = QStringLiteral("Software\\Vantorel\\preferencias\\NotaEntradaImportacaoXML");

// Adds the extension only when the name has none: "nota" becomes "nota.xml" and "nota.txt" stays.
// Applying it twice changes nothing, which matters because both the field's exit and the import
// button call it.
QString ComXml(const QString& caminho) { return QFileInfo(caminho).suffix().isEmpty() ? caminho + QStringLiteral(".xml") : caminho; }

void Aviso(const QString& texto) { MessageDlg(texto, mtWarning, mbOK); }

// pasta works both ways: it is the folder the dialog starts in and, only when the user confirms,
// the folder chosen. On cancel it keeps its value and the result is false.
bool EscolhePasta(QString& pasta)
{
    TSelectFolderDialog d(nullptr);
    d.Caption = QStringLiteral("Selecione uma pasta");
    d.Directory = pasta;
    if (!d.Execute()) return false;
    pasta = d.Directory;
    return true;
}

QString Campo(TQuery& q, const char* c) { return q.FieldByName(QString::fromLatin1(c)).AsString(); }

// The duplicate, recipient and supplier checks run once the NF-e's form is loaded, after the
// fetch's protected step: their own box has told the user why, and the command stops there
// silently, without the step's error box.
class ERecusaAposEtapa : public EAbort {};
[[noreturn]] void RecusaAposEtapa() { throw ERecusaAposEtapa(); }

} // namespace

TF_Dados_XML_Novo::TF_Dados_XML_Novo(TComponent* owner) : TF_Single_Form(owner)
{
    // This step creates the controls from the embedded description and ties them to the members.
    // The handlers and captions set further down go through those pointers, so it has to come
    // first.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoDadosXmlNovo), QStringLiteral("purchases/import/U_Dados_XML_Novo.dfm"))
        .BIND_MEMBER(RGPTIPO)
        .BIND_MEMBER(RGTipoImportacao)
        .BIND_MEMBER(lblComando)
        .BIND_MEMBER(edt_ChaveAcesso)
        .BIND_MEMBER(lblChaveAcesso)
        .BIND_MEMBER(edtChaveAcesso)
        .BIND_MEMBER(lblCaminhoBackup)
        .BIND_MEMBER(edtCaminhoBackup)
        .BIND_MEMBER(b_arquivo)
        .BIND_MEMBER(btnImportacaoPasta)
        .BIND_MEMBER(btnCaminhoBackup)
        .BIND_MEMBER(B_Importa)
        .BIND_MEMBER(Importar1);
    Name(QStringLiteral("F_Dados_XML_Novo"));
    OpenDialog1 = new TOpenDialog(this);
    OpenDialog1->Filter(QStringLiteral("xml|*.xml"));
    Q_ParametrosEDoc.Name(QStringLiteral("Q_ParametrosEDoc"));
    Q_ParametrosEDoc.SQL.Text(ImportacaoSQL::ParametrosEDoc());
    Q_ConsultaNota.Name(QStringLiteral("Q_ConsultaNota"));
    Q_ConsultaNota.SQL.Text(ImportacaoSQL::ConsultaNota());
    Q_CNPJDestinatario.Name(QStringLiteral("Q_CNPJDestinatario"));
    Q_CNPJDestinatario.SQL.Text(ImportacaoSQL::CNPJDestinatario());
    IdHTTP1.ProtocolVersion = pv1_0;
    IdHTTP1.AllowCookies = true;
    // The manager's reply is a document from outside: no larger than a picked file may be.
    IdHTTP1.MaxResponseSize = kPickedFileLimit;
    AplicaConfiancaIntegracoes(IdHTTP1.SSLOptions);
    // The form sees the keys before the focused control does; FormKeyDown needs this for F3 and
    // Ctrl+Shift+M to work from inside the edits.
    KeyPreview(true);
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    B_Importa->OnClick = [this](TObject* s) { B_ImportaClick(s); };
    Importar1->OnClick = [this](TObject* s) { B_ImportaClick(s); };
    RGPTIPO->OnClick = [this](TObject* s) { rdgTipoDocumentoClick(s); };
    RGTipoImportacao->OnClick = [this](TObject* s) { RGTipoImportacaoClick(s); };
    b_arquivo->OnClick = [this](TObject* s) { b_arquivoClick(s); };
    btnImportacaoPasta->OnClick = [this](TObject* s) { btnImportacaoPastaClick(s); };
    btnCaminhoBackup->OnClick = [this](TObject* s) { btnCaminhoBackupClick(s); };
    edt_ChaveAcesso->OnExit = [this](TObject* s) { edt_ChaveAcessoExit(s); };
    // Both key fields share one exit handler, and it looks only at edt_ChaveAcesso, whichever of
    // the two was left.
    edtChaveAcesso->OnExit = [this](TObject* s) { edt_ChaveAcessoExit(s); };
    edtCaminhoBackup->OnExit = [this](TObject* s) { edtCaminhoBackupExit(s); };
    // FormCreate.
    edt_ChaveAcesso->Caption(QString());
    edtChaveAcesso->Caption(QString());
    edtCaminhoBackup->Caption(QString());
    DoCreate();
}

// Called here because this class's members still exist at this point; in a base class destructor
// they would already be gone.
TF_Dados_XML_Novo::~TF_Dados_XML_Novo() { BeforeDestruction(); }

// Builds the base address that ObtemXmlNFe extends. A stored host without a scheme gets https, so
// "manager" with port 8443 is reached over https on that port. A stored scheme is kept, and plain
// http to another machine raises an exception.
QString TF_Dados_XML_Novo::MontaServerURL(const QString& hostGravado, const QString& porta)
{
    const QString host = hostGravado.trimmed();
    // The manager receives the company's login with every request: it is spoken to over
    // verified https, and over plain http only on this machine.
    QString base = host.startsWith(QLatin1String("http"), Qt::CaseInsensitive) ? host : QStringLiteral("https://") + host;
    // The port goes at the very end, so the stored host must come without a port, a path or a
    // trailing slash of its own.
    base += QLatin1Char(':') + porta.trimmed();
    const QUrl url(base);
    if (url.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0) {
        // QUrl gives an IPv6 host without its brackets, which is why the loopback is compared as
        // "::1".
        const QString h = url.host().toLower();
        if (h != QLatin1String("127.0.0.1") && h != QLatin1String("localhost") && h != QLatin1String("::1"))
            throw Exception(QStringLiteral("Atenção! O e-Doc Manager ") + host
                            + QStringLiteral(" deve ser acessado por https; http só é aceito nesta máquina (xml_host)."));
    }
    return base;
}

// Tests the settings in table order and calls falta once for each one missing. A callback that
// returns lets the caller collect them all and get false at the end; one that throws, as
// ImportaXML's does, stops at the first.
bool ParametrosXmlCompletos(const TDataSet& parametros, const std::function<void(const QString&)>& falta)
{
    static const std::pair<const char*, const char*> exigidos[] = {
        {"XML_HOST", "Atenção! Host não configurado!"},   {"XML_PORTA", "Atenção! Porta não configurada!"},
        {"XML_GRUPO", "Atenção! Grupo não configurado!"}, {"XML_USUARIO", "Atenção! Usuario não configurado!"},
        {"XML_SENHA", "Atenção! Senha não configurada!"}, {"EDOC_DELIMITADOR", "Atenção! Delimitador não configurado!"}};
    bool completo = true;
    // IsEmpty is tested before the field is read: with no row for the company there is no value to
    // ask for, and every setting is reported as missing.
    for (const auto& [campo, aviso] : exigidos)
        if (parametros.IsEmpty() || parametros.FieldByName(QString::fromLatin1(campo)).IsNull()) {
            falta(QString::fromUtf8(aviso));
            completo = false;
        }
    return completo;
}

// Opens the fetch form for one company. Settings, address and login are all settled before
// ShowModal, so a missing setting or a refused address raises an exception and the form never
// appears.
void TF_Dados_XML_Novo::ImportaXML(TObject*, const Variant& CodigoEmpresa)
{
    // 1. The company's e-document parameters.
    codEmpresa = CodigoEmpresa;
    ReabreConsulta(Q_ParametrosEDoc, {{"codigo_empresa", CodigoEmpresa}});
    // 2. The first missing setting is named.
    ParametrosXmlCompletos(Q_ParametrosEDoc, [](const QString& aviso) { throw Exception(aviso); });
    // 3. The delimiter and the environment.
    delimitador = Campo(Q_ParametrosEDoc, "EDOC_DELIMITADOR");
    IdentificacaoAmbienteNFe = Campo(Q_ParametrosEDoc, "IDENTIFICACAO_AMBIENTE_NFE");
    // 4. The manager's address.
    ServerURL = MontaServerURL(Campo(Q_ParametrosEDoc, "XML_HOST"), Campo(Q_ParametrosEDoc, "XML_PORTA"));
    // 5. Three headers of our own and the login by Basic authentication, never logged.
    grupo = Campo(Q_ParametrosEDoc, "XML_GRUPO");
    cnpjEmpresa = Campo(Q_ParametrosEDoc, "CNPJ");
    // The request is cleared before the headers and the login go in, so that those of an earlier
    // opening, perhaps for another company, do not stay in it.
    IdHTTP1.Request.Clear();
    IdHTTP1.Request.CustomHeaders.AddValue(QStringLiteral("encode"), QStringLiteral("true"));
    IdHTTP1.Request.CustomHeaders.AddValue(QStringLiteral("cnpj"), cnpjEmpresa);
    IdHTTP1.Request.CustomHeaders.AddValue(QStringLiteral("grupo"), grupo);
    IdHTTP1.Request.BasicAuthentication = true;
    IdHTTP1.Request.Username = Campo(Q_ParametrosEDoc, "XML_USUARIO");
    IdHTTP1.Request.Password = Campo(Q_ParametrosEDoc, "XML_SENHA");
    // 6. The kind the browser asks for.
    if (FNotaEntradaNovo) {
        // Index 1 is the CT-e. The group is locked on it here, while in the other branch the form
        // starts on the NF-e and the user may switch.
        RGPTIPO->ItemIndex(1);
        RGPTIPO->Enabled(false);
    } else {
        RGPTIPO->ItemIndex(0);
        RGPTIPO->Enabled(true);
    }
    // Called directly so that the fields match the kind chosen above, whether or not setting
    // ItemIndex raises a click. The handler ignores its argument.
    rdgTipoDocumentoClick(RGPTIPO);
    // 7. Shown.
    ShowModal();
}

void TF_Dados_XML_Novo::FormShow(TObject* Sender)
{
    TF_Single_Form::FormShow(Sender);
    if (Widget()->isVisible() && edt_ChaveAcesso->CanFocus()) edt_ChaveAcesso->SetFocus();
    // Developer mode ends each time the form is shown, and the caption is reset with it so that
    // the title never claims a mode that is off.
    vAtivaModoDesenvolvedor = false;
    Caption(QStringLiteral("Dados XML"));
}

void TF_Dados_XML_Novo::FormKeyDown(TObject*, Word& Key, TShiftState Shift)
{
    // Key holds a virtual key code, which for a letter is its capital, so the test does not depend
    // on Caps Lock.
    if (Key == 'M' && (Shift & ssCtrl) && (Shift & ssShift)) {
        // While the flag is on, ObtemXmlNFe reads a local file named by the key field instead of
        // asking the manager. Only the NF-e route looks at it.
        vAtivaModoDesenvolvedor = !vAtivaModoDesenvolvedor;
        Caption(vAtivaModoDesenvolvedor ? QStringLiteral("Dados XML - Modo Desenvolvedor Ativado") : QStringLiteral("Dados XML"));
        return;
    }
    if (Key == VK_F3) {
        // The visibility tests keep F3 from opening a chooser that the current kind of import
        // hides.
        if ((ActiveControl() == edt_ChaveAcesso || ActiveControl() == edtChaveAcesso) && b_arquivo->Visible()) b_arquivo->Click();
        else if (ActiveControl() == edtCaminhoBackup && btnCaminhoBackup->Visible()) btnCaminhoBackup->Click();
    }
}

// Sets the screen for one of three modes: NF-e by key, CT-e from a file, CT-e from a folder. It
// also rewrites the edits, so what was typed before a change of kind is lost; in folder mode the
// two paths come back from the registry.
void TF_Dados_XML_Novo::rdgTipoDocumentoClick(TObject*)
{
    // Anything but index 1 counts as an NF-e, a group with nothing selected (-1) included.
    // B_ImportaClick makes the same test, so the screen and the import agree on the mode.
    const bool nfe = RGPTIPO->ItemIndex() != 1;
    const bool pasta = !nfe && RGTipoImportacao->ItemIndex() == 1;
    lblComando->Caption(nfe ? QStringLiteral("Chave de Acesso") : QStringLiteral("Arquivo XML"));
    // A key has 44 digits; a file's or folder's path is as long as it is.
    edt_ChaveAcesso->MaxLength(nfe ? 44 : 0);
    b_arquivo->Visible(!nfe && !pasta);
    RGTipoImportacao->Enabled(!nfe);
    for (TControl* c : std::initializer_list<TControl*>{btnImportacaoPasta, lblChaveAcesso, edtChaveAcesso, lblCaminhoBackup, edtCaminhoBackup,
                                                        btnCaminhoBackup})
        c->Visible(pasta);
    if (pasta) {
        edt_ChaveAcesso->Caption(carregarRegistro(QStringLiteral("caminho")));
        edtCaminhoBackup->Caption(carregarRegistro(QStringLiteral("caminhoBackup")));
    } else {
        edt_ChaveAcesso->Caption(QString());
    }
    edtChaveAcesso->Caption(QString());
}

void TF_Dados_XML_Novo::RGTipoImportacaoClick(TObject* Sender)
{
    // This call has to come first: it writes "Arquivo XML" into the label for every CT-e, and the
    // next line replaces that with "Caminho" in folder mode.
    rdgTipoDocumentoClick(Sender);
    if (RGPTIPO->ItemIndex() == 1 && RGTipoImportacao->ItemIndex() == 1) lblComando->Caption(QStringLiteral("Caminho"));
}

void TF_Dados_XML_Novo::b_arquivoClick(TObject*)
{
    if (!OpenDialog1->Execute()) return;
    // In folder mode the edit holds a folder, so a picked file must not replace it.
    if (RGTipoImportacao->ItemIndex() == 1) return;
    edt_ChaveAcesso->Caption(ComXml(OpenDialog1->FileName()));
}

void TF_Dados_XML_Novo::btnImportacaoPastaClick(TObject*)
{
    QString pasta = carregarRegistro(QStringLiteral("caminho"));
    if (!EscolhePasta(pasta)) return;
    edt_ChaveAcesso->Caption(pasta);
    // Saved at once, because the exit handler that also saves runs only when the user leaves the
    // field. A cancelled dialog has already returned, so the stored folder stays.
    salvarRegistro(pasta, QStringLiteral("caminho"));
}

void TF_Dados_XML_Novo::btnCaminhoBackupClick(TObject*)
{
    QString pasta = carregarRegistro(QStringLiteral("caminhoBackup"));
    if (!EscolhePasta(pasta)) return;
    edtCaminhoBackup->Caption(pasta);
    salvarRegistro(pasta, QStringLiteral("caminhoBackup"));
}

void TF_Dados_XML_Novo::edt_ChaveAcessoExit(TObject*)
{
    // An NF-e key is never stored; only the CT-e's path is remembered, and an empty edit does not
    // overwrite the last one.
    if (edt_ChaveAcesso->Caption().isEmpty() || RGPTIPO->ItemIndex() != 1) return;
    // Index 0 is a single file, which gets its extension. A folder's path must stay as typed,
    // since ".xml" would make it name something else.
    if (RGTipoImportacao->ItemIndex() == 0) edt_ChaveAcesso->Caption(ComXml(edt_ChaveAcesso->Caption()));
    salvarRegistro(edt_ChaveAcesso->Caption(), QStringLiteral("caminho"));
}

void TF_Dados_XML_Novo::edtCaminhoBackupExit(TObject*)
{
    if (!edtCaminhoBackup->Caption().isEmpty() && RGPTIPO->ItemIndex() == 1)
        salvarRegistro(edtCaminhoBackup->Caption(), QStringLiteral("caminhoBackup"));
}

void TF_Dados_XML_Novo::salvarRegistro(const QString& dir, const QString& campo)
{
    TRegistry r;
    // The key is created when it does not exist yet. If it cannot be opened nothing is saved and
    // nothing is reported, as the path is only a convenience.
    if (r.OpenKey(kChaveRegistro, true)) r.WriteString(campo, dir);
}

// Returns an empty text for a missing key, a missing value or any exception while reading, so an
// unreadable preference leaves the edit blank instead of stopping the form.
QString TF_Dados_XML_Novo::carregarRegistro(const QString& campo)
{
    try {
        TRegistry r;
        if (!r.OpenKeyReadOnly(kChaveRegistro) || !r.ValueExists(campo)) return QString();
        return r.ReadString(campo);
    } catch (...) {
        return QString();
    }
}

QString TF_Dados_XML_Novo::retiraCaracteres(const QString& retorno)
{
    static const std::pair<const char*, const char*> kTrocas[] = {
        {"Á", "A"}, {"À", "A"}, {"Â", "A"}, {"Ä", "A"}, {"Ã", "A"}, {"á", "a"}, {"à", "a"}, {"â", "a"}, {"ä", "a"}, {"ã", "a"},
        {"É", "E"}, {"È", "E"}, {"Ê", "E"}, {"Ë", "E"}, {"é", "e"}, {"è", "e"}, {"ê", "e"}, {"ë", "e"}, {"Í", "I"}, {"Ì", "I"},
        {"Î", "I"}, {"Ï", "I"}, {"í", "i"}, {"ì", "i"}, {"î", "i"}, {"ï", "i"}, {"Ó", "O"}, {"Ò", "O"}, {"Ô", "O"}, {"Ö", "O"},
        {"Õ", "O"}, {"ó", "o"}, {"ò", "o"}, {"ô", "o"}, {"ö", "o"}, {"õ", "o"}, {"Ú", "U"}, {"Ù", "U"}, {"Û", "U"}, {"Ü", "U"},
        {"ú", "u"}, {"ù", "u"}, {"û", "u"}, {"ü", "u"}, {"Ç", "C"}, {"ç", "c"}, {"ý", "y"}, {"Ý", "Y"}, {"%", "e"}, {"$", "s"},
        {"&", "e"}, {"#", "e"}, {"@", "a"}, {"°", ""}, {"#", "e"}, {"º", ""}, {"ª", ""}, {"^", ""}, {"~", ""}, {"´", ""},
        {"`", ""}, {"Å", "A"}, {"Æ", "A"}, {"Ð", "D"}, {"Ò", "O"}, {"Ø", "O"}, {"Ý", "Y"}, {"Þ", "P"}, {"ß", "B"}, {"ð", "O"},
        {"ø", "O"}, {"ý", "y"}, {"þ", "P"}, {"ÿ", "y"}, {"Ã‡Ãƒ", "CA"}, {"*", ""}, {"A‡", "C"}, {"i»¿", ""}, {"¿", ""}, {"A§", "C"},
        {"A£", "a"}, {"‡", ""}, {"A£o", "ao"}, {"A©", "e"}, {"§", ""}, {"£", ""}, {"‡", ""}, {"£", ""}, {"©", ""}};
    QString s = retorno;
    // The pairs run in table order over the whole text, each one on the result of those before it,
    // so moving a pair can change the outcome. "Peças & Cia " ends as "Pecas e Cia", the last
    // space removed by the trim.
    for (const auto& [de, para] : kTrocas) s.replace(QString::fromUtf8(de), QString::fromUtf8(para));
    return s.trimmed();
}

// Returns normally when the text holds no error and throws otherwise, so ImportaNFe goes on to the
// document check only with a reply that passed here.
void TF_Dados_XML_Novo::verificaErroRetorno(const QString& texto)
{
    // The manager answers an error as text naming its exception; the word anywhere in the
    // reply, a document's own descriptions included, is taken as one.
    const QString maiusculo = texto.toUpper();
    if (!maiusculo.contains(QLatin1String("EXCEPTION"))) return;
    if (maiusculo.contains(QLatin1String("ESPDMANNFEHANDLENOTFOUNDEXCEPTION"))) {
        const QString mensagem = QStringList{QStringLiteral("Nota Fiscal não encontrada! "), QStringLiteral("Por favor, verifique estes passos:"),
                                             QString(), QStringLiteral("1) Integridade do XML ( Pode estar corrompido)."),
                                             QStringLiteral("2) Está salvo em formato ANSI."), QStringLiteral("Caso afirmativo siga os seguintes passos:"),
                                             QStringLiteral("1) Descarte o XML enviado pelo fornecedor."),
                                             QStringLiteral("2) Efetue o download do XML no site da receita federal utilizando a chave de acesso da nota e o Certificado Digital."),
                                             QStringLiteral("3) Salve em formato ANSI."), QStringLiteral("4) Importe novamente na pasta do edoc."),
                                             QStringLiteral("5) Tente novamente.")}
                                     .join(QStringLiteral("\r\n"));
        Aviso(mensagem);
        throw Exception(mensagem);
    }
    QString resto = texto;
    // Drops what stands before the first two delimiters and keeps the rest as the message. With
    // ";" the text "1;Exception;Nota recusada" leaves "Nota recusada". When there are fewer
    // delimiters, or none is configured, whatever remains is shown.
    for (int i = 0; i < 2; ++i) {
        const int p = delimitador.isEmpty() ? -1 : resto.indexOf(delimitador);
        if (p >= 0) resto = resto.mid(p + 1);
    }
    throw Exception(resto);
}

// Finds the layout version in one of two ways: for a CT-e from the root element's attribute, for
// an NF-e by searching the text. retorno is the answer when nothing is found; the callers pass an
// empty text, which matches none of the versions they test.
QString TF_Dados_XML_Novo::retornaVersao(const QStringList& sfile, const QString& retorno)
{
    QString versao = retorno;
    if (RGPTIPO->ItemIndex() == 1) {
        // The document is closed before it takes the new text and opened again afterwards, because
        // the root can be asked for only once this text is the active one.
        XMLDocument1.SetActive(false);
        XMLDocument1.SetXML(sfile.join(QLatin1Char('\n')));
        XMLDocument1.SetActive(true);
        // An empty or blank text has no element to ask.
        const IXMLNodePtr raiz = XMLDocument1.DocumentElement();
        return raiz ? raiz->Attributes(QStringLiteral("versao")) : versao;
    }
    const QString texto = sfile.join(QLatin1Char('\n'));
    // The search covers the whole text, not only the root, and wants double quotes. Version 2.00
    // wins at once; if both 3.10 and 4.00 occur, the later test makes it 4.00. The XML declaration
    // does not match, as its attribute is "version".
    if (texto.contains(QLatin1String("versao=\"2.00\""))) return QStringLiteral("2.00");
    if (texto.contains(QLatin1String("versao=\"3.10\""))) versao = QStringLiteral("3.10");
    if (texto.contains(QLatin1String("versao=\"4.00\""))) versao = QStringLiteral("4.00");
    return versao;
}

QString TF_Dados_XML_Novo::ObtemXmlNFe(const QString& chave)
{
    if (vAtivaModoDesenvolvedor) return LeArquivoDocumentoRecebido(ComXml(chave));
    // Each value is percent-encoded so that a character such as "&" or "+" in the group cannot
    // break the query apart.
    auto q = [](const QString& v) { return QString::fromUtf8(QUrl::toPercentEncoding(v)); };
    return IdHTTP1.Get(ServerURL + QStringLiteral("/ManagerAPIWeb/nfe/xml?ChaveNota=") + q(chave) + QStringLiteral("&encode=true&grupo=") + q(grupo)
                       + QStringLiteral("&cnpj=") + q(cnpjEmpresa));
}

namespace {
// The import forms' shared variable for the form being opened.
TFormSlot<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>& Variavel(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo*)
{
    // The argument serves only to pick the overload by its type and is not read. The templates
    // below need one such overload for every form class they are used with.
    return F_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
}
TFormSlot<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>& Variavel(TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo*)
{
    return F_Nota_Entrada_DE_PARA_Produtos_V2_Novo;
}
// The NF-e 3.10 form keeps no written invoice's key; its folder file stays where it is.

// Released when it closes, also when its save fails; the variable let go first.
template <class F> struct LiberaImportacao {
    F* f;
    ~LiberaImportacao()
    {
        // The variable is cleared only if it still points to this form, so a form that has taken
        // the slot meanwhile is not forgotten.
        if (Variavel(f).get() == f) Variavel(f) = nullptr;
        f->Free();
    }
};
} // namespace

// Takes a reply through the error test, the document check and the version test, in that order,
// and then to the form for that version. Anything thrown on the way reaches B_ImportaClick, which
// tells the user.
void TF_Dados_XML_Novo::ImportaNFe(const QString& textoRecebido, const QString& chave)
{
    QString texto = textoRecebido;
    texto.remove(QLatin1Char('|'));
    verificaErroRetorno(texto);
    // The supplier's document is checked before any form reads it.
    ConfereDocumentoRecebido(texto, vAtivaModoDesenvolvedor ? ComXml(chave) : QStringLiteral("e-Doc Manager"));
    const QString versao = retornaVersao({texto}, QString());
    if (versao == QLatin1String("4.00") || versao == QLatin1String("3.00")) {
        ImportaNFeNoFormulario<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(texto, chave);
        return;
    }
    if (versao == QLatin1String("3.10")) {
        ImportaNFeNoFormulario<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(texto, chave);
        return;
    }
    if (versao == QLatin1String("2.00") || versao == QLatin1String("2.0")) {
        ImportaNoPrimeiroFormulario(texto, chave);
        return;
    }
    Aviso(QStringLiteral("Versão de XML não suportada! Apenas permitida versão 2.00, 3.10 e 4.00 do layout da NFe!"));
    // Abort raises an exception, so an unsupported version ends the command as a failure instead
    // of returning as if the import were done.
    Abort();
}

// Runs after the form has loaded the document and before it is shown. Each refusal tells the user,
// calls descarta and throws. descarta may free the form, and with it the text destinatario refers
// to, so neither may be touched after that call. On success the form is left with its supplier
// code.
void TF_Dados_XML_Novo::ConfereDocumentoImportado(TF_Importacao_DE_PARA& form, const QString& chave, const QString& destinatario,
                                                  const std::function<void()>& descarta)
{
    // 1. Duplicate.
    ReabreConsulta(Q_ConsultaNota, {{"codigo_empresa", codEmpresa}, {"chave_acesso", Variant(chave)}});
    if (!Q_ConsultaNota.IsEmpty()) {
        MessageDlg(QStringLiteral("Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\r\rDocumento: ")
                       + Campo(Q_ConsultaNota, "NOTA_ENTRADA") + QStringLiteral("\rData de Entrada: ") + Campo(Q_ConsultaNota, "DATA_ENTRADA"),
                   mtError, mbOK);
        descarta();
        RecusaAposEtapa();
    }
    // 2. Recipient, in production only; the company's CNPJ compared by its digits, the way
    // the document writes it.
    if (IdentificacaoAmbienteNFe == QLatin1String("1")) {
        ReabreConsulta(Q_CNPJDestinatario, {{"codigo_empresa", codEmpresa}});
        // Only the digits are compared, so a CNPJ stored as "11.222.333/0001-44" matches
        // "11222333000144" in the document.
        if (ExtraiDigitos(destinatario) != ExtraiDigitos(Campo(Q_CNPJDestinatario, "CGC"))) {
            MessageBox(QStringLiteral("CNPJ do Destinatário da Nota não confere com a Empresa selecionada."), QStringLiteral("Erro"), MB_OK | MB_ICONERROR);
            descarta();
            RecusaAposEtapa();
        }
    }
    // 3. Supplier.
    TQuery f(kDataBase);
    f.SQL.Text(ImportacaoSQL::FornecedorCGC());
    // The issuer's CNPJ is taken from the form, which is why the document must already be loaded
    // when this method is called.
    f.ParamByName(QStringLiteral("CGC")).AsString(form.CNPJEmitente);
    f.Open();
    if (f.IsEmpty()) {
        MessageBox(QStringLiteral("Fornecedor não cadastrado"), QStringLiteral("Importação XML"), MB_OK | MB_ICONINFORMATION);
        descarta();
        RecusaAposEtapa();
    }
    form.codigo_fornecedor = f.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsFloat();
}

// Serves two callers: ImportaNFe for layout 2.00, with a key, and inicializaDePara for CT-e 1.04,
// with an empty one. The kind selected on screen decides whether the key is handed over and the
// three checks run.
void TF_Dados_XML_Novo::ImportaNoPrimeiroFormulario(const QString& texto, const QString& chave)
{
    const bool nfe = RGPTIPO->ItemIndex() == 0;
    auto* form = new TF_Nota_Entrada_DE_PARA_Produtos(this, this);
    F_Nota_Entrada_DE_PARA_Produtos = form;
    // Guards the form from the moment it exists, so a failed load, a refusal and a normal close
    // all release it in the same place.
    struct Libera {
        TF_Nota_Entrada_DE_PARA_Produtos* f;
        ~Libera()
        {
            if (F_Nota_Entrada_DE_PARA_Produtos.get() == f) F_Nota_Entrada_DE_PARA_Produtos = nullptr;
            f->Free();
        }
    } libera{form};
    if (nfe) form->SetChaveNFe(chave.trimmed());
    form->nChaveAcesso = chave.trimmed();
    form->XMLDocument1.SetActive(false);
    form->XMLDocument1.SetXML(texto);
    // A text that is not a document of the layout fails here, before anything is shown.
    form->ExecutaWS();
    // The discard step is empty because libera already frees the form when the refusal unwinds;
    // freeing it here too would do so twice.
    if (nfe) ConfereDocumentoImportado(*form, chave, FCNPJDestinatario, [] {});
    form->ShowModal();
    if (Widget()->isVisible() && edt_ChaveAcesso->CanFocus()) edt_ChaveAcesso->SetFocus();
}

// Ownership of the form changes hands here: until the checks pass, descarta frees it on a failed
// load or a refusal; after that, libera does.
template <class F> void TF_Dados_XML_Novo::ImportaNFeNoFormulario(const QString& texto, const QString& chave)
{
    // A stopped import leaves no form behind: the next one could not take its name.
    auto* form = new F(this);
    Variavel(form) = form;
    auto descarta = [form] {
        Variavel(form) = nullptr;
        form->Free();
    };
    // A company that is null or empty becomes 0 instead of going through the conversion.
    form->CodigoEmpresa = codEmpresa.IsNullOrEmpty() ? 0 : codEmpresa.ToDouble();
    form->nEspecie = QStringLiteral("NFE");
    form->nChaveAcesso = chave.trimmed();
    {
        TQuery uf(kDataBase);
        ReabreConsulta(uf, ImportacaoSQL::UfEmpresa(), {{"CODIGO_EMPRESA", Variant(form->CodigoEmpresa)}});
        // A company without a row leaves the state empty and does not stop the import.
        form->UfEmpresa = uf.IsEmpty() ? QString() : uf.FieldByName(QStringLiteral("UF")).AsString();
    }
    form->XMLDocument1.SetActive(false);
    form->XMLDocument1.SetXML(texto);
    try {
        form->ExecutaWS(QStringLiteral("NFE"));
    } catch (...) {
        // The form is freed before the exception goes on, since no guard holds it yet.
        descarta();
        throw;
    }
    ConfereDocumentoImportado(*form, chave, form->CNPJDestinatario, descarta);
    // Created only once the checks have passed. Earlier, a refusal would free the form through
    // descarta and then again through this guard.
    LiberaImportacao<F> libera{form};
    form->ShowModal();
    if (Widget()->isVisible() && edt_ChaveAcesso->CanFocus()) edt_ChaveAcesso->SetFocus();
}

// Picks the CT-e's form by the version in the root element: 3.00 and 4.00 go to the third form,
// 1.04 to the first, and anything else to the second, a document without the attribute included.
void TF_Dados_XML_Novo::inicializaDePara(const QStringList& sXML, const QString& sEspecie)
{
    const QString versao = retornaVersao(sXML, QString());
    if (versao == QLatin1String("3.00") || versao == QLatin1String("4.00")) {
        inicializaDeParaNoFormulario<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(sXML, sEspecie);
        return;
    }
    // CT-e 1.04 is the first form's; every other layout the second form's.
    if (versao == QLatin1String("1.04")) {
        ImportaNoPrimeiroFormulario(sXML.join(QLatin1Char('\n')), QString());
        return;
    }
    inicializaDeParaNoFormulario<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(sXML, sEspecie);
}

template <class F> void TF_Dados_XML_Novo::inicializaDeParaNoFormulario(const QStringList& sXML, const QString& sEspecie)
{
    auto* form = new F(this);
    Variavel(form) = form;
    // Unlike in ImportaNFeNoFormulario, the guard can stand from the start: no check here discards
    // the form, so this is the one place that frees it, even when ExecutaWS throws.
    LiberaImportacao<F> libera{form};
    form->CodigoEmpresa = codEmpresa.IsNullOrEmpty() ? 0 : codEmpresa.ToDouble();
    form->nEspecie = sEspecie;
    {
        TQuery uf(kDataBase);
        ReabreConsulta(uf, ImportacaoSQL::UfEmpresa(), {{"CODIGO_EMPRESA", Variant(form->CodigoEmpresa)}});
        form->UfEmpresa = uf.IsEmpty() ? QString() : uf.FieldByName(QStringLiteral("UF")).AsString();
    }
    form->XMLDocument1.SetActive(false);
    form->XMLDocument1.SetXML(sXML.join(QLatin1Char('\n')));
    form->ExecutaWS(sEspecie);
    form->ShowModal();
}

// Moves the file found by the last folder search to the backup folder. It works from R and the two
// paths B_ImportaClick stored, and does nothing outside folder mode, when no file was found or
// when the file is no longer there.
void TF_Dados_XML_Novo::moverXML()
{
    if (RGPTIPO->ItemIndex() != 1 || RGTipoImportacao->ItemIndex() != 1 || R.isEmpty()) return;
    const QString origem = QDir(CaminhoChaveAcesso).filePath(R);
    if (!QFile::exists(origem)) return;
    // QFile::copy does not overwrite, so a backup of the same name has to go first or the copy
    // would fail.
    QFile::remove(QDir(CaminhoChaveAcessoBackup).filePath(R));
    // The source is removed only after the copy reports success; if it fails, the file stays in
    // its folder.
    if (QFile::copy(origem, QDir(CaminhoChaveAcessoBackup).filePath(R))) QFile::remove(origem);
}

// Checks the fields for the current mode, gets the XML and passes it on. A missing or wrong field
// gives a message and a plain return; failures in reading or importing are thrown on to the
// caller.
void TF_Dados_XML_Novo::B_ImportaClick(TObject*)
{
    const bool nfe = RGPTIPO->ItemIndex() != 1;
    const bool pasta = !nfe && RGTipoImportacao->ItemIndex() == 1;
    // 1. A key is required.
    if (edt_ChaveAcesso->Caption().trimmed().isEmpty()) {
        Aviso(nfe     ? QStringLiteral("É necessário informar uma chave de acesso! Por favor Verifique!")
              : pasta ? QStringLiteral("É necessário informar o caminho! Por favor Verifique!")
                      : QStringLiteral("É necessário informar um arquivo XML CTe válido! Por favor Verifique!"));
        return;
    }
    // 2. The backup folder, when reading from one.
    if (pasta) {
        if (edtCaminhoBackup->Caption().trimmed().isEmpty()) {
            Aviso(QStringLiteral("É necessário informar o caminho de backup dos arquivos! Por favor Verifique!"));
            return;
        }
        if (edtChaveAcesso->Caption().trimmed().isEmpty()) {
            Aviso(QStringLiteral("É necessário informar a chave a ser localizada! Por favor Verifique!"));
            return;
        }
        // Only the length is tested here. The full 44 characters are wanted because the folder
        // search looks for this text inside the file names, and a shorter piece could match
        // several documents.
        if (edtChaveAcesso->Caption().size() != 44) {
            Aviso(QStringLiteral("Informe uma chave válida! Por favor Verifique!"));
            return;
        }
    }
    // 3. A CT-e key read from the manager carries its XML.
    if (!nfe && !pasta) {
        // The extension is added again because the import can be started without the edit having
        // lost the focus, so its exit handler may not have run.
        edt_ChaveAcesso->Caption(ComXml(edt_ChaveAcesso->Caption()));
        if (!QFile::exists(edt_ChaveAcesso->Caption())) {
            MessageDlg(QStringLiteral("Arquivo Inexistente !"), mtError, mbOK);
            return;
        }
    }
    if (nfe) {
        const QString chave = edt_ChaveAcesso->Caption();
        try {
            ImportaNFe(ObtemXmlNFe(chave), chave);
        } catch (const ERecusaAposEtapa&) {
            // This handler has to stand before the general one: the refusal is an Exception too,
            // and the user would get a second box for something already told.
            throw;
        } catch (const Exception& e) {
            // Every failure of the step, a refusal's silent stop included, is told in the box.
            MessageBox(e.Message(), QStringLiteral("Erro ao importar XML"), MB_OK | MB_ICONERROR);
            throw;
        }
        return;
    }
    // The file picked, or in folder mode the file enumerated last whose name holds the key;
    // read, then checked as a carrier's document, before any form reads it.
    QString arquivo = edt_ChaveAcesso->Caption();
    if (pasta) {
        const QString dir = edt_ChaveAcesso->Caption();
        // Emptied before the search, because R also tells whether a file was found: a name left
        // from the last import would hide a failed search and be the one moverXML moves.
        R.clear();
        arquivo.clear();
        // Names come sorted and each match replaces the one before, so if "a-KEY.xml" and
        // "b-KEY.xml" both hold the key, the second is imported.
        for (const QFileInfo& fi : QDir(dir).entryInfoList({QStringLiteral("*.xml")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
            if (!fi.fileName().contains(edtChaveAcesso->Caption()) || !fi.exists() || !fi.isReadable()) continue;
            // The backup folder is created only once a matching file is found, so a search without
            // result creates nothing.
            QDir().mkpath(edtCaminhoBackup->Caption());
            CaminhoChaveAcesso = dir;
            CaminhoChaveAcessoBackup = edtCaminhoBackup->Caption();
            R = fi.fileName();
            arquivo = fi.filePath();
        }
        if (R.isEmpty()) {
            Aviso(QStringLiteral("Arquivo xml não encontrado!"));
            return;
        }
    }
    QStringList texto;
    try {
        texto << LeArquivoDocumentoRecebido(arquivo);
        ConfereDocumentoRecebido(texto.first(), arquivo);
        if (!pasta) {
            // In file mode the form runs inside the try, so its failures get the box below as
            // well. In folder mode only the reading and the document check do, as the form is
            // opened after the try.
            inicializaDePara(texto, QStringLiteral("CTE"));
            return;
        }
    } catch (const Exception& e) {
        MessageBox(e.Message(), QStringLiteral("Erro ao Recuperar XML do Cte! "), MB_OK | MB_ICONERROR);
        throw;
    }
    inicializaDePara(texto, QStringLiteral("CTE"));
}

// Chooses the HTTP client and address for the DANFE in order of preference: the fetch form passed
// in, then the browser's context, then the shared fetch form. The last is also what serves when
// busca is null and no browser is open.
void AbreDanfeImportacao(TF_Importacao_DE_PARA& form, TF_Dados_XML_Novo* busca, bool silenciosa)
{
    TIdHTTP* cliente = nullptr;
    QString servidor;
    TF_Dados_XML_Novo* fonte = busca ? busca : static_cast<TF_Dados_XML_Novo*>(F_Dados_XML_Novo);
    ContextoNotaEntradaNavegador* browser = busca ? nullptr : ContextoNavegadorEntrada();
    if (browser) cliente = &browser->ClienteManager(servidor);
    else if (fonte && !fonte->ServerURL.isEmpty()) {
        cliente = &fonte->IdHTTP1;
        servidor = fonte->ServerURL;
    }
    // Called even when no source was found, with a null client and an empty address, so AbreDanfe
    // has to cope with both.
    form.AbreDanfe(cliente, servidor, silenciosa);
}
