// The native screen's HTTP client towards the e-document manager server: its set-up from
// the company's (or the point of sale's) parameters, the requests and the reading of
// the replies.
//
// Values put in the cookie, in a query text or in a form field are written by
// CampoManager (percent-encoded one by one), so that a "&", ";" or "=" in a password or a
// justification cannot end a value or add a field; the e-mail request's two lines are
// encoded together, as one text. Every request goes to ServerURL;
// before the set-up there is none and a request fails without being sent.
#include "edoc/common/U_eDoc_ConfiguracoesManager.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "services/manager/U_ProtocoloManager.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/net/Http.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"

namespace {

// ASCII letters only upper-cased, as the manager's words are compared.
QString MaiusculasAsciiNativo(const QString& t)
{
    // Works on a copy and moves a to z by 32, as from 97 to 65. Accented letters stay: "não"
    // becomes "NãO", so a comparison with accented text must ignore case.
    QString r = t;
    for (QChar& c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
    return r;
}

} // namespace

// ---------------------------------------------------------------- set-up

void TF_eDoc_Nativo::setarParametrosEDocNFCe(int32_t empresa, TTipoConexao tipoConexao, double Sequencial_PDV,
                                             TOrigemEnvio_Log Origem_Envio_log)
{
    // Handed over before the queries run, so this happens even when the set-up stops further down
    // for lack of a parameter row or a setting.
    GuardaConfiguracaoCupons(empresa, tipoConexao, Sequencial_PDV, Origem_Envio_log);
    // Kept because cancelarNFCeManager later uses it to choose between the two parameter queries;
    // it has to agree with the one opened below.
    FtipoConexao = tipoConexao;
    TQuery* q = Q_Parametros;
    if (tipoConexao == tcDBE) {
        // Closed first so that Open runs again with the new parameters. Both queries stay open
        // after the set-up, since cancelling and voiding numbers read the CNPJ from them.
        Q_Parametros_NFCe_DBE->Close();
        Q_Parametros_NFCe_DBE->ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger(empresa);
        Q_Parametros_NFCe_DBE->ParamByName(QStringLiteral("SEQUENCIAL_PDV")).AsFloat(Sequencial_PDV);
        Q_Parametros_NFCe_DBE->Open();
        q = Q_Parametros_NFCe_DBE;
    } else {
        Q_Parametros->Close();
        Q_Parametros->ParamByName(QStringLiteral("codigo_empresa")).AsInteger(empresa);
        Q_Parametros->Open();
    }
    // Without a row nothing below is set. On a screen not set up before, ServerURL stays empty and
    // the request methods refuse to send.
    if (q->IsEmpty()) return;
    // The two queries need not have the same columns: an absent one reads as empty text, so the
    // check below reports it as a missing setting.
    auto texto = [q](const char* coluna) {
        TField* f = q->FindField(QString::fromLatin1(coluna));
        return f ? f->AsString() : QString();
    };
    // The first blank setting, one of spaces included, throws its own message. This runs before
    // the address, the cookie and the delimiter are assigned, so an incomplete row does not leave
    // them half changed.
    for (const TConfiguracaoManagerEDoc& c : kConfiguracoesManagerEDoc)
        if (texto(c.coluna).trimmed().isEmpty()) throw Exception(QString::fromUtf8(c.mensagem));
    ServerURL = EnderecoManagerEdoc(texto("EDOC_HOST"), texto("EDOC_PORTA"), texto("EDOC_SENHA"));
    IdHTTP1->BaseURL = ServerURL;
    // Cleared so that a second set-up replaces the cookie instead of adding another to it.
    IdHTTP1->Request.CustomHeaders.Clear();
    IdHTTP1->Request.CustomHeaders.Add(CookieManagerEdoc(texto("CNPJ"), texto("EDOC_GRUPO"), texto("EDOC_USUARIO"), texto("EDOC_SENHA")));
    // Kept exactly as stored, untrimmed, because the replies are cut at this very text.
    delimitador = texto("EDOC_DELIMITADOR");
    fOrigemEnvioNota = Origem_Envio_log;
}

QString TF_eDoc_Nativo::CampoManager(const QString& nome, const QString& valor) { return CampoManagerEdoc(nome, valor); }

// Callers pass only the path, beginning with "/", and encode the values they put in it themselves:
// nothing is encoded here.
QString TF_eDoc_Nativo::ManagerGet(const QString& caminho)
{
    if (ServerURL.isEmpty())
        throw Exception(QStringLiteral("O Manager e-Doc não está configurado para esta tela: ") + caminho + QStringLiteral(" não foi enviado."));
    return IdHTTP1->Get(ServerURL + caminho);
}

QString TF_eDoc_Nativo::ManagerPost(const QString& caminho, const std::vector<std::pair<QString, QString>>& campos)
{
    QStringList linhas;
    // Each pair is encoded by itself before the joining: a value "A&B" travels as "A%26B" and
    // remains one field.
    for (const auto& [nome, valor] : campos) linhas << CampoManager(nome, valor);
    return ManagerPostLinhas(caminho, linhas);
}

// The lines go as the form body as they are, joined with "&".
QString TF_eDoc_Nativo::ManagerPostLinhas(const QString& caminho, const QStringList& linhas)
{
    // ManagerPost and the e-mail request meet here, so this one test covers both.
    if (ServerURL.isEmpty())
        throw Exception(QStringLiteral("O Manager e-Doc não está configurado para esta tela: ") + caminho + QStringLiteral(" não foi enviado."));
    return IdHTTP1->Post(ServerURL + caminho, linhas);
}

// ---------------------------------------------------------------- requests

void TF_eDoc_Nativo::consultarNFCeManager(const QString& chave, bool nfe, TRetornoManager& retorno, double idCupom)
{
    // The order in Campos is a contract with lerRetornoConsultaManager, which assigns the fields
    // by position: a column added or moved here must be added or moved there too. xmldestinatario
    // has to stay last, because the XML is taken as all that remains of the reply. Filtro ends the
    // text so that the key can simply be appended.
    const QString caminho =
        nfe ? QStringLiteral("/ManagerAPIWeb/nfe/consulta?limite=1&Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario&Visao=TspdNFe&Filtro=chave=")
            : QStringLiteral("/ManagerAPIWeb/nfce/consulta?limite=1&Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario&Visao=TspdNFCe&Filtro=chave=");
    lerRetornoConsultaManager(ManagerGet(caminho + CodificaURL(chave)), retorno, idCupom);
    // Only the wording is replaced, after the reading has settled the situation. The code 100 may
    // arrive in the description as well as in the code field, so both are tested. With 150, an
    // NFC-e gets the text for authorisation after the deadline, while an NF-e gets its usual one.
    if (retorno.descricaoRetorno == QStringLiteral("100") || retorno.codigoRetorno == QStringLiteral("100")
        || retorno.codigoRetorno == QStringLiteral("150")) {
        if (nfe) retorno.descricaoRetorno = QStringLiteral("Autorizado o uso da NFe");
        else if (retorno.codigoRetorno == QStringLiteral("150"))
            retorno.descricaoRetorno = QStringLiteral("Autorizado o uso da NFCe, Autorização Fora Do Prazo");
        else retorno.descricaoRetorno = QStringLiteral("Autorizado o uso da NFCe");
    }
}

// Goes straight to ManagerPostLinhas, because ManagerPost would encode name and value apart and
// join the two lines with "&". The reply is returned without validaException, so judging it is
// left to the caller.
QString TF_eDoc_Nativo::enviarEmailManager(const QString& endereco, const QString& chave, bool nfe)
{
    // The manager takes the two lines encoded as one text, the line break included.
    return ManagerPostLinhas(nfe ? QStringLiteral("/ManagerAPIWeb/nfe/email") : QStringLiteral("/ManagerAPIWeb/nfce/email"),
                             {CodificaURL(QStringLiteral("EmailDestinatario=") + endereco + QStringLiteral("\r\nChaveNota=") + chave)});
}

QString TF_eDoc_Nativo::descartarNFCeManager(const QString& chave, bool nfe)
{
    try {
        const QString resposta = ManagerPost(nfe ? QStringLiteral("/ManagerAPIWeb/nfe/descarta") : QStringLiteral("/ManagerAPIWeb/nfce/descarta"),
                                             {{QStringLiteral("chaveNota"), chave}});
        // Inside the try, so an error found in the reply is logged and thrown again in the same
        // way as a request that failed.
        validaException(resposta);
        return resposta;
    } catch (const std::exception& e) {
        // FFitaCupom may be null: RegistrarLogNFCe then writes nothing and the exception below
        // still reports the failure.
        RegistrarLogNFCe(FFitaCupom, QStringLiteral("   ") + ExceptionText(e));
        throw Exception(QStringLiteral("Problemas ao descartar no Manager e-Doc! ") + ExceptionText(e));
    }
}

QString TF_eDoc_Nativo::resolverNFCeManager(const QString& chave, bool nfe)
{
    // The reply goes back as received; unlike descartarNFCeManager, no validaException is applied
    // to it.
    return ManagerPost(nfe ? QStringLiteral("/ManagerAPIWeb/nfe/resolve") : QStringLiteral("/ManagerAPIWeb/nfce/resolve"),
                       {{QStringLiteral("chaveNota"), chave}});
}

QString TF_eDoc_Nativo::inutilizarNFCeManager(const QString& serie, const QString& numeroInicial, const QString& numeroFinal,
                                              const QString& justificativa, bool nfe)
{
    // Two digits of the year, by the server's date and not the workstation's, so a wrong local
    // clock does not send another year.
    const QString ano = FormatDateTime(QStringLiteral("yy"), ServerDate());
    // The point of sale's row is preferred when it is open and filled, then the company's; with
    // neither, the CNPJ goes empty. What counts here is which query has a row, not FtipoConexao.
    const QString cnpj = Q_Parametros_NFCe_DBE->Active() && !Q_Parametros_NFCe_DBE->IsEmpty()
                             ? Q_Parametros_NFCe_DBE->FieldByName(QStringLiteral("CNPJ")).AsString()
                             : (Q_Parametros->Active() && !Q_Parametros->IsEmpty() ? Q_Parametros->FieldByName(QStringLiteral("CNPJ")).AsString()
                                                                                    : QString());
    return ManagerPost(nfe ? QStringLiteral("/ManagerAPIWeb/nfe/inutiliza") : QStringLiteral("/ManagerAPIWeb/nfce/inutiliza"),
                       {{QStringLiteral("Ano"), ano},
                        {QStringLiteral("Serie"), serie},
                        {QStringLiteral("NFIni"), numeroInicial},
                        {QStringLiteral("NFFin"), numeroFinal},
                        {QStringLiteral("CNPJ"), cnpj},
                        {QStringLiteral("Justificativa"), justificativa}});
}

QString TF_eDoc_Nativo::buscarXMLManager(const QString& chave, bool nfe)
{
    // Asks for the XML alone, so the reply needs no cutting at the delimiter.
    const QString caminho = nfe ? QStringLiteral("/ManagerAPIWeb/nfe/consulta?&Campos=xmldestinatario&Visao=TspdNFe&Filtro=chave=")
                                : QStringLiteral("/ManagerAPIWeb/nfce/consulta?&Campos=xmldestinatario&Visao=TspdNFCe&Filtro=chave=");
    // Only the key is encoded, since the rest of the text is the filter's own syntax. The filter
    // keeps authorised documents and the order puts the highest handle first.
    const QString resposta =
        ManagerGet(caminho + CodificaURL(chave) + QStringLiteral("+and+situacao=AUTORIZADA&Limite=100&Inicio=0&Ordem=handle desc"));
    // Must come before the extraction, which returns a reply without the CDATA marker unchanged:
    // an error text would otherwise be handed back as if it were the XML.
    validaException(resposta);
    return extrairXMLCDATA(resposta);
}

TRetornoManager TF_eDoc_Nativo::cancelarNFCeManager(const QString& justificativa, bool nfe)
{
    // The caller has to open Q_Cancelamento_NFCe on the coupon beforehand, because the key of the
    // document to cancel is read from its current row.
    if (!Q_Cancelamento_NFCe->Active() || Q_Cancelamento_NFCe->IsEmpty())
        throw Exception(QStringLiteral("O cupom a cancelar não foi encontrado: nada foi enviado ao Manager e-Doc."));
    // The point of sale's parameters; a screen set up from the company's reads that row.
    auto parametro = [this](const char* coluna) {
        TQuery* q = FtipoConexao == tcDBE ? static_cast<TQuery*>(Q_Parametros_NFCe_DBE) : Q_Parametros;
        // A closed or empty parameter query gives empty text instead of an attempt to read a field
        // that has no row.
        return q->Active() && !q->IsEmpty() ? q->FieldByName(QString::fromLatin1(coluna)).AsString() : QString();
    };
    const QString resposta = ManagerPost(nfe ? QStringLiteral("/ManagerAPIWeb/nfe/cancela") : QStringLiteral("/ManagerAPIWeb/nfce/cancela"),
                                         {{QStringLiteral("ChaveNota"), Q_Cancelamento_NFCe->FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString()},
                                          {QStringLiteral("Justificativa"), justificativa},
                                          {QStringLiteral("CNPJ"), parametro("CNPJ")},
                                          {QStringLiteral("Grupo"), parametro("EDOC_GRUPO")}});
    // Checked before the reading, so a reply rejected here is not turned into a cancellation
    // record.
    validaException(resposta);
    return lerRetornoCancelamento(resposta);
}

void TF_eDoc_Nativo::RegistrarLogNFCe(TMemo* mmFita, const QString& texto)
{
    // The memo is optional; without one the text is dropped.
    if (mmFita) mmFita->Lines().Add(texto);
}

TStatusNFCe TF_eDoc_Nativo::ConsultarStatusNFCe()
{
    QString resposta;
    // For callers that need only the parsed status; the raw reply is discarded.
    return ConsultarStatusNFCe(resposta);
}

TStatusNFCe TF_eDoc_Nativo::ConsultarStatusNFCe(QString& resposta)
{
    try {
        // The reply is stored in the caller's variable before it is parsed, so the raw text is
        // available even if the parsing throws.
        resposta = ManagerGet(QStringLiteral("/ManagerAPIWeb/nfce/status"));
        return ValidarStatusNFCe(resposta);
    } catch (const std::exception& e) {
        throw Exception(ExceptionText(e));
    }
}

bool TF_eDoc_Nativo::verificarManagerAtivoNFCe()
{
    // Inactive means that the manager answered with the word "exception", in upper or lower case.
    // A request that itself fails does not give false: its exception goes on to the caller.
    return !ManagerGet(QStringLiteral("/ManagerAPIWeb/nfce/modo")).toUpper().contains(QStringLiteral("EXCEPTION"));
}

QString TF_eDoc_Nativo::ConsultaFormaEmissaoNFCE() { return ManagerGet(QStringLiteral("/ManagerAPIWeb/nfce/modo?GetConfig=1")); }

void TF_eDoc_Nativo::SetarModoManagerNFCe(const QString& modo)
{
    QString codigo;
    // The screen's mode is translated into the manager's value: 1 goes as 1, 5 as FSDA and 9 as
    // 10.
    if (modo == QStringLiteral("1")) codigo = QStringLiteral("1");
    else if (modo == QStringLiteral("5")) codigo = QStringLiteral("FSDA");
    else if (modo == QStringLiteral("9")) codigo = QStringLiteral("10");
    try {
        ManagerGet(QStringLiteral("/ManagerAPIWeb/nfce/modo?modo=") + codigo);
    } catch (const std::exception& e) {
        // The failure ends in this dialog, so the caller receives no exception and cannot tell
        // from the call that the mode was not changed.
        MessageDlg(QStringLiteral("Problemas ao alterar Modo!\r") + ExceptionText(e), mtError, TMsgDlgButtons(mbOK));
    }
}

// ---------------------------------------------------------------- replies

void TF_eDoc_Nativo::lerRetornoConsultaManager(const QString& retorno, TRetornoManager& registro, double idCupom)
{
    // The reply is read into a fresh record that replaces the caller's only at the end: values of
    // an earlier reading do not survive, and an exception on the way leaves the caller's record as
    // it was.
    TRetornoManager r;
    r.id_documento = idCupom;
    QString resto = retorno;
    // Cuts the next field off the reply. When no delimiter is left it returns the rest, and later
    // calls give empty text: with "|", the reply "123|KEY|100" fills the protocol, the key and the
    // code and leaves the other nine fields empty. An empty delimiter counts as not found, because
    // indexOf would find it at 0 and the reply would never get shorter.
    auto proximo = [&resto, this]() {
        const int p = delimitador.isEmpty() ? -1 : resto.indexOf(delimitador);
        if (p < 0) {
            const QString campo = resto;
            resto.clear();
            return campo;
        }
        const QString campo = resto.left(p);
        resto = resto.mid(p + delimitador.size());
        return campo;
    };
    // Same order as Campos in consultarNFCeManager, without the XML that closes the reply.
    QString* campos[] = {&r.protocolo, &r.chaveAcesso, &r.codigoRetorno, &r.descricaoRetorno, &r.situacao, &r.eMailEnviado,
                         &r.destinatariosEmail, &r.dataCancelamento, &r.dataAutorizacao, &r.numero_documento,
                         &r.serie_documento, &r.protocoloCancelamento};
    for (QString* c : campos) *c = proximo();
    // Taken whole and not through proximo, so an XML that contains the delimiter is not cut.
    if (!resto.trimmed().isEmpty()) r.xmlDestinatario = resto;
    // The check digit is the key's last character; an empty key gives empty text.
    r.digitoChaveAcesso = r.chaveAcesso.right(1);
    const QString palavra = MaiusculasAsciiNativo(r.situacao);
    // The manager's word becomes the letter used by the tests below, so "Autorizada" gives A, and
    // rejected and voided both give D. A word outside this list stays as it came.
    if (palavra == QStringLiteral("AUTORIZADA")) r.situacao = QStringLiteral("A");
    else if (palavra == QStringLiteral("CANCELADA")) r.situacao = QStringLiteral("C");
    else if (palavra == QStringLiteral("DENEGADA")) r.situacao = QStringLiteral("G");
    else if (palavra == QStringLiteral("REJEITADA") || palavra == QStringLiteral("INUTILIZADA")) r.situacao = QStringLiteral("D");
    const QString motivo = MaiusculasAsciiNativo(r.descricaoRetorno);
    bool pendente = false;
    // One of these texts in the reason is enough for P, which overrides the letter found above, A
    // included. The SEFAZ sentence is listed twice because ignoring case does not make "A" equal
    // to "Ã".
    for (const char* m : {"INDEVIDO", "EXISTE NFe JA AUTORIZADO", "LOTE EM PROCESSAMENTO", "DUPLICIDADE", "INVALIDCONTENTTYPE",
                          "OPERATION TIMED OUT", "NAO CONSTA NA BASE DE DADOS DA SEFAZ", "NÃO CONSTA NA BASE DE DADOS DA SEFAZ",
                          "ENVIADA", "ENVIADO"})
        if (motivo.contains(QString::fromUtf8(m), Qt::CaseInsensitive)) {
            pendente = true;
            break;
        }
    // "NULL" in the reason is weaker than the texts above: it gives P only when the situation is
    // not already A, C or G. So D with a reason "null" becomes P, while A stays A.
    if (pendente) r.situacao = QStringLiteral("P");
    else if (motivo.contains(QStringLiteral("NULL")) && r.situacao != QStringLiteral("A") && r.situacao != QStringLiteral("C")
             && r.situacao != QStringLiteral("G"))
        r.situacao = QStringLiteral("P");
    // Looked up only now, when the letter is final, since each lookup runs a database query; an
    // empty situation needs none.
    if (!r.situacao.isEmpty()) r.descricaoSituacao = buscarDescricaoSituacaoNFCe(r.situacao);
    registro = r;
}

TRetornoManager TF_eDoc_Nativo::lerRetornoCancelamento(const QString& retorno)
{
    TRetornoManager r = ProtocoloCodigoDescricaoManager(retorno, delimitador);
    // The shared reader puts the number in protocolo, but in this reply it belongs to the
    // cancellation. It is moved and protocolo cleared, so that it is not taken for the number of
    // the authorisation.
    r.protocoloCancelamento = r.protocolo;
    r.protocolo.clear();
    return r;
}

// Here the number stays in protocolo, unlike in the reading of a cancellation.
TRetornoManager TF_eDoc_Nativo::lerRetornoInutilizacao(const QString& retorno) { return ProtocoloCodigoDescricaoManager(retorno, delimitador); }

TStatusNFCe TF_eDoc_Nativo::ValidarStatusNFCe(const QString& retorno)
{
    // A missing marker deletes nothing and yields an empty value.
    auto apos = [](const QString& t, const QString& marcador, int salto) {
        // Drops everything up to the marker, the marker itself and then salto more characters.
        const int p = t.indexOf(marcador);
        return p < 0 ? t : t.mid(p + marcador.size() + salto);
    };
    auto ate = [](const QString& t, const QString& marcador) {
        // Returns what stands before the marker, with "|" and ";" turned into spaces and the ends
        // trimmed.
        const int p = t.indexOf(marcador);
        QString v = p < 0 ? QString() : t.left(p);
        v.replace(QLatin1Char('|'), QLatin1Char(' ')).replace(QLatin1Char(';'), QLatin1Char(' '));
        return v.trimmed();
    };
    TStatusNFCe s;
    // Line breaks become spaces, so a value at the end of a line is trimmed like the others.
    QString t = QString(retorno).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).trimmed();
    // The text is consumed from left to right, so the markers must be looked for in the order the
    // reply has them. "AMBIENTE=X;MODOATUAL=Normal;SCAN=abcdY;NORMAL=efghZ;[Estatística]" gives
    // Ambiente X, Modo 0, SitScan Y and SitSefaz Z.
    t = apos(t, QStringLiteral("AMBIENTE="), 0);
    s.Ambiente = ate(t, QStringLiteral("MODOATUAL"));
    t = apos(t, QStringLiteral("MODOATUAL="), 0);
    // The mode runs to "NORMAL=", but the contingency status ("SCAN=") comes between
    // them in the reply: the mode ends where that begins.
    QString modo = ate(t, QStringLiteral("NORMAL="));
    if (const int p = modo.indexOf(QStringLiteral("SCAN=")); p >= 0) modo = modo.left(p).trimmed();
    // FSDA and FS share the number 1. The comparison is exact, case included, and another text
    // leaves Modo with the value the record was created with.
    if (modo == QStringLiteral("Normal")) s.Modo = 0;
    else if (modo == QStringLiteral("FSDA") || modo == QStringLiteral("FS")) s.Modo = 1;
    else if (modo == QStringLiteral("DPEC")) s.Modo = 2;
    else if (modo == QStringLiteral("SCAN")) s.Modo = 3;
    t = apos(t, QStringLiteral("SCAN="), 4);
    s.SitScan = ate(t, QStringLiteral("NORMAL="));
    t = apos(t, QStringLiteral("NORMAL="), 4);
    // Needs the statistics heading after it as an end; without that heading the value is empty.
    s.SitSefaz = ate(t, QStringLiteral("[Estatística]"));
    return s;
}

QString TF_eDoc_Nativo::extrairXMLCDATA(const QString& retorno)
{
    QString r = retorno;
    // A reply without a CDATA section that opens on a tag is returned unchanged.
    if (!r.toUpper().contains(QStringLiteral("<![CDATA[<"))) return r;
    // Nine characters is the length of "<![CDATA[", so the section has to stand at the very start
    // of the reply.
    r.remove(0, 9);
    const QString fim = QStringLiteral("\\\\linedelimiter]]>");
    int p = r.indexOf(fim);
    // The longer ending goes first, because it contains "]]>": removing the short one before it
    // would leave the delimiter's text at the end of the XML.
    if (p >= 0) r.remove(p, fim.size());
    p = r.indexOf(QStringLiteral("]]>"));
    // Handles the plain ending: "<![CDATA[<a/>]]>" comes out as "<a/>".
    if (p >= 0) r.remove(p, 3);
    return r;
}

QString TF_eDoc_Nativo::buscarDescricaoSituacaoNFCe(const QString& situacao)
{
    // A failed lookup ends in a warning and an empty description, so the reply being read still
    // keeps its situation letter.
    try {
        TQuery q(kDataBase);
        // The database function turns the letter into words, of which the first 100 characters are
        // kept; the letter itself goes as a parameter and not inside the SQL text.
        q.SQL.Add(QStringLiteral("SELECT SUBSTR(NORVA_PDV.DESCRICAO_SITUACAO(:SITUACAO), 1, 100) DESCRICAO FROM DUAL"));
        q.ParamByName(QStringLiteral("SITUACAO")).AsString(situacao);
        q.Open();
        return q.IsEmpty() ? QString() : q.Fields[0].AsString();
    } catch (const std::exception& e) {
        MessageDlg(QStringLiteral("Ocorreu o seguinte erro ao buscar a situação da NFCe:") + ExceptionText(e), mtWarning,
                   TMsgDlgButtons(mbOK));
        return QString();
    }
}
