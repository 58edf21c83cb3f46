/*
 * Voids a range of invoice numbers of one series and records the range once it is accepted.
 * "Gravar" asks for confirmation, then InutilizaFaixa checks the typed record and calls back
 * enviarInutilizacao, which reads the company's parameters and picks the manager server or the
 * opening screen's component. On either route the record is written with its protocol only after
 * acceptance, and AbreConsultas then refreshes the list and empties the record. The kind of
 * document is a file-wide value shared by every window, so it has to be set before the form is
 * shown: it decides the list, the route and the server path.
 */
#include "edoc/common/U_eDocTransacao.h"
#include "edoc/common/U_Inutilizacao_eDoc.h"
#include "platform/core/ExceptionText.h"
#include "xml/retornos/U_RetornoSefaz.h"
#include "edoc/common/IImplementsEdoc.h"
#include "services/manager/U_ProtocoloManager.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/edoc/EdocComponents.h"
#include "platform/net/Http.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <functional>

namespace {
const char* const kDescricaoInutilizacaoEDoc =
#include "edoc/common/U_Inutilizacao_eDoc.dfm.inc"
    ;

// The form opens this with a null id, so it returns no row and only supplies the fields that the
// typed range is entered in.
const char* const kSqlRegistro =
    "SELECT /*9037*/ NUMERO_INICIAL, NUMERO_FINAL, SUBSTR(MOTIVO, 1, 60) MOTIVO, SERIE, DATA_CRIACAO, NUMERO_PROTOCOLO, USUARIO_CRIACAO,\n"
    "       ID_INUTILIZACAO_NFE, CODIGO_EMPRESA, INDICADOR_OPERACAO\n"
    "  FROM NORVA_MAT.INUTILIZACAO_NFE\n"
    " WHERE ID_INUTILIZACAO_NFE = :id_inutilizacao_nfe";
// Creation date and user come from the database session, not from the record. The XML has no place
// here; gravarXMLInutilizacao adds it afterwards, to the row this statement created.
const char* const kSqlInsercao =
    "INSERT INTO NORVA_MAT.INUTILIZACAO_NFE (ID_INUTILIZACAO_NFE, SERIE, NUMERO_INICIAL, NUMERO_FINAL, DATA_CRIACAO, USUARIO_CRIACAO,\n"
    "       MOTIVO, CODIGO_EMPRESA, NUMERO_PROTOCOLO, INDICADOR_OPERACAO)\n"
    "VALUES (:ID_INUTILIZACAO_NFE, :SERIE, :NUMERO_INICIAL, :NUMERO_FINAL, SYSDATE, USER, :MOTIVO, :CODIGO_EMPRESA, :NUMERO_PROTOCOLO,\n"
    "        :INDICADOR_OPERACAO)";
// The NF-e voidings of the company, each with the company's messenger.
const char* const kSqlInutilizacoesNFe =
    "SELECT /*9037*/ I.ID_INUTILIZACAO_NFE, I.SERIE, I.NUMERO_INICIAL, I.NUMERO_FINAL, I.MOTIVO, SUBSTR(I.MOTIVO, 1, 250) MOTIVO_FORMATADO,\n"
    "       I.DATA_CRIACAO, I.NUMERO_PROTOCOLO, I.USUARIO_CRIACAO, I.INDICADOR_OPERACAO, P.MENSAGEIRO\n"
    "  FROM NORVA_MAT.INUTILIZACAO_NFE I, NORVA_NFE.PARAMETROS P\n"
    " WHERE I.CODIGO_EMPRESA = :codigo_empresa AND I.NUMERO_PROTOCOLO IS NOT NULL\n"
    "   AND P.CODIGO_EMPRESA(+) = I.CODIGO_EMPRESA\n"
    " ORDER BY I.DATA_CRIACAO DESC";
// The NFS-e voidings: those of the company's NFS-e series, always through the manager.
const char* const kSqlInutilizacoesNFSe =
    "SELECT /*9037*/ I.ID_INUTILIZACAO_NFE, I.SERIE, I.NUMERO_INICIAL, I.NUMERO_FINAL, I.MOTIVO, SUBSTR(I.MOTIVO, 1, 250) MOTIVO_FORMATADO,\n"
    "       I.DATA_CRIACAO, I.NUMERO_PROTOCOLO, I.USUARIO_CRIACAO, I.INDICADOR_OPERACAO, 'M' MENSAGEIRO\n"
    "  FROM NORVA_MAT.INUTILIZACAO_NFE I, NORVA_VEN.PARAMETROS PV\n"
    " WHERE I.CODIGO_EMPRESA = :codigo_empresa AND I.NUMERO_PROTOCOLO IS NOT NULL\n"
    "   AND PV.CODIGO_EMPRESA = I.CODIGO_EMPRESA AND I.SERIE = PV.SERIE_NFSE\n"
    " ORDER BY I.DATA_CRIACAO DESC";
// The year comes as two digits, and the join yields no row when the company has no parameters,
// which enviarInutilizacao reports as an error.
const char* const kSqlParametrosInutilizacao =
    "SELECT TO_CHAR(SYSDATE, 'YY') ANO, P.EDOC_USUARIO, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_SENHA,\n"
    "       NORVA.SO_NUMERO(E.CGC) CNPJ, P.MENSAGEIRO\n"
    "  FROM NORVA_NFE.PARAMETROS P, NORVA_FIS.EMPRESA E\n"
    " WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND P.CODIGO_EMPRESA = :codigo_empresa";

// Only the value 1 selects NFS-e; any other value takes the NF-e list and the NF-e path.
double gTipoInutilizacao = 0;
QString gProtocoloInutilizacao;
QString gRetornoInutilizacao;

// Everything up to and including the first comma removed.
QString AposVirgula(const QString& texto)
{
    // "a,b,c" gives "b,c"; a text without a comma comes back whole, so applying this twice to
    // "a,b" gives "b" and not an empty text.
    const int p = texto.indexOf(QLatin1Char(','));
    return p >= 0 ? texto.mid(p + 1) : texto;
}
} // namespace

void validaExceptionInutilizacao(const QString& retorno)
{
    // Ignoring case does not ignore accents, so the rejection word is looked for both with and
    // without them. "EXCEPTION" is matched in capitals only.
    const bool aceita = retorno.contains(QStringLiteral("|102|")) && !retorno.contains(QStringLiteral("EXCEPTION"))
                        && !retorno.contains(QStringLiteral("REJEICAO"), Qt::CaseInsensitive)
                        && !retorno.contains(QStringLiteral("Rejeição"), Qt::CaseInsensitive);
    if (aceita) return;
    // "EXCEPTION,Erro,Serie invalida" is raised as "Serie invalida"; commas after the second one
    // stay in the message.
    throw Exception(AposVirgula(AposVirgula(retorno)));
}

// ---------------------------------------------------------------- the unit's settings

void TF_Inutilizacao_eDoc::setarTipoInutilizacao(double pnota_servico_eletronica) { gTipoInutilizacao = pnota_servico_eletronica; }
void TF_Inutilizacao_eDoc::setarProtocolo(const QString& numero_protocolo) { gProtocoloInutilizacao = numero_protocolo; }
void TF_Inutilizacao_eDoc::setarRetorno(const QString& retorno_edoc) { gRetornoInutilizacao = retorno_edoc; }
double TF_Inutilizacao_eDoc::TipoInutilizacao() { return gTipoInutilizacao; }
QString TF_Inutilizacao_eDoc::Protocolo() { return gProtocoloInutilizacao; }
QString TF_Inutilizacao_eDoc::Retorno() { return gRetornoInutilizacao; }

// ---------------------------------------------------------------- the form

TF_Inutilizacao_eDoc::TF_Inutilizacao_eDoc(TComponent* owner, IImplementsEdoc* tela) : TF_DetailGrid5(owner), FTela(tela)
{
    IdHTTP1 = std::make_unique<TIdHTTP>();
    IdHTTP1->AllowCookies = true;
    Q_inutilizacaoEdoc = NovaConsultaNomeada(this, QStringLiteral("Q_inutilizacaoEdoc"), QString::fromUtf8(kSqlRegistro));
    // With cached updates a Post stays in memory; the row reaches the database only when
    // GravaProtocoloInutilizacao applies it. A refused voiding therefore leaves nothing stored.
    Q_inutilizacaoEdoc->CachedUpdates(true);
    upd_inutilizacaoEdoc = std::make_unique<TUpdateSQL>();
    upd_inutilizacaoEdoc->Name(QStringLiteral("upd_inutilizacaoEdoc"));
    // Only the insert statement is given, because this form adds voidings and does not change or
    // delete stored ones.
    upd_inutilizacaoEdoc->InsertSQL.Add(QString::fromUtf8(kSqlInsercao));
    Q_inutilizacaoEdoc->UpdateObject(upd_inutilizacaoEdoc.get());
    Q_inutilizacaoEdoc->AfterInsert = [this](TDataSet* ds) { Q_inutilizacaoEdocAfterInsert(ds); };
    Q_Inutilizacoes = NovaConsultaNomeada(this, QStringLiteral("Q_Inutilizacoes"));
    DS_inutilizacaoEdoc = NovaFonteNomeada(this, QStringLiteral("DS_inutilizacaoEdoc"), Q_inutilizacaoEdoc);
    DS_Inutilizacoes = NovaFonteNomeada(this, QStringLiteral("DS_Inutilizacoes"), Q_Inutilizacoes);
    // The edits, the combo and the grid are bare pointers until they are bound here, so the lines
    // that use cmbOperacao have to come after this.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoInutilizacaoEDoc), QStringLiteral("edoc/common/U_Inutilizacao_eDoc.dfm"))
        .BIND_MEMBER(edtSerie)
        .BIND_MEMBER(edtFaixaInicial)
        .BIND_MEMBER(edtFaixaFinal)
        .BIND_MEMBER(edtMotivo)
        .BIND_MEMBER(cmbOperacao)
        .BIND_MEMBER(cxGridInutilizacoes)
        .BIND_MEMBER(cxGridInutilizacoesDBTV);
    B_Novo->Visible(false);
    cmbOperacao->ItemIndex(1);
    cmbOperacao->OnKeyPress = [this](TObject* s, QChar& k) { cmbOperacaoKeyPress(s, k); };
    cmbOperacao->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { cmbOperacaoKeyDown(s, k, sh); };
}

// Runs here while the members of this class are still alive; by the time the base destructor runs,
// the HTTP client and the update object are already gone.
TF_Inutilizacao_eDoc::~TF_Inutilizacao_eDoc() { BeforeDestruction(); }

// Serves both the first display and the reset after an accepted voiding. The list's SQL is rebuilt
// on each call because the kind may have changed in the meantime.
void TF_Inutilizacao_eDoc::AbreConsultas()
{
    Q_Inutilizacoes->Close();
    Q_Inutilizacoes->SQL.Clear();
    Q_Inutilizacoes->SQL.Add(QString::fromUtf8(gTipoInutilizacao == 1 ? kSqlInutilizacoesNFSe : kSqlInutilizacoesNFe));
    ReabreConsulta(*Q_Inutilizacoes, {{"codigo_empresa", EmpresaAtual()}});
    // Drops whatever is still held in the cache before the record is reopened, so that an old
    // range cannot be applied along with the next one.
    Q_inutilizacaoEdoc->CancelUpdates();
    // Comparing an id with null matches no row in SQL, which leaves the record empty for the next
    // range.
    ReabreConsulta(*Q_inutilizacaoEdoc, {{"id_inutilizacao_nfe", Variant(Null)}});
}

void TF_Inutilizacao_eDoc::FormShow(TObject* Sender)
{
    TF_DetailGrid5::FormShow(Sender);
    AbreConsultas();
}

void TF_Inutilizacao_eDoc::Q_inutilizacaoEdocAfterInsert(TDataSet* DataSet)
{
    // The key is drawn from the sequence on insertion, so it is known before the row is stored and
    // can later address the row for its XML.
    DataSet->FieldByName(QStringLiteral("ID_INUTILIZACAO_NFE")).AsFloat(ProximoSequencial(QStringLiteral("NORVA_MAT.SQ_INUTILIZACAO_NFE")));
    DataSet->FieldByName(QStringLiteral("INDICADOR_OPERACAO")).AsInteger(cmbOperacao->ItemIndex());
}

// Together with the next handler this discards keystrokes, so typing and arrow keys cannot change
// the chosen operation.
void TF_Inutilizacao_eDoc::cmbOperacaoKeyPress(TObject*, QChar& Key) { Key = QChar(); }
void TF_Inutilizacao_eDoc::cmbOperacaoKeyDown(TObject*, Word& Key, TShiftState) { Key = 0; }

// The question comes before the range is checked, so an incomplete range is refused only after
// "Yes".
void TF_Inutilizacao_eDoc::B_GravaClick(TObject*)
{
    if (ConfirmaInutilizacao()) inutiliza();
}

bool ConfirmaInutilizacao()
{
    return MessageDlg(QStringLiteral("Deseja realmente Inutilizar essa faixa de numeração?"), mtConfirmation, mbYesNo) == mrYes;
}

void InutilizaFaixa(TQuery& r, bool exigeEmitente, const Variant& empresa, const TEnviaInutilizacao& envia)
{
    auto texto = [&r](const char* campo) { return TextoCampo(r, QString::fromLatin1(campo)).trimmed(); };
    ConfereFaixaInutilizacao(r, exigeEmitente);
    // Fields can be assigned only in edit or insert state; a record that is already being inserted
    // or edited keeps its state.
    if (r.State() == dsBrowse) r.Edit();
    r.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value(empresa);
    try {
        // The numbers and the series go out trimmed, while the reason is passed exactly as typed.
        envia(texto("NUMERO_INICIAL"), texto("NUMERO_FINAL"), empresa, texto("SERIE"), TextoCampo(r, QStringLiteral("MOTIVO")));
    } catch (const EAbort&) {
        // An abort follows a message already shown, so it passes on unchanged instead of being
        // wrapped in a second one.
        throw;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Problemas ao Inutilizar numeração!\r") + ExceptionText(e));
    }
}

void TF_Inutilizacao_eDoc::inutiliza()
{
    // No emitter is required here: the record's query has no ID_ENTIDADE_EMIT column, and passing
    // false keeps the check from reading it.
    InutilizaFaixa(*Q_inutilizacaoEdoc, false, EmpresaAtual(), std::bind_front(&TF_Inutilizacao_eDoc::enviarInutilizacao, this));
}

// Failures other than an abort are shown here and not passed on, so InutilizaFaixa sees a normal
// return. The record is not reset in that case and the typed range stays on the form.
void TF_Inutilizacao_eDoc::enviarInutilizacao(const QString& faixaInicial, const QString& faixaFinal, const Variant& empresa,
                                              const QString& serie, const QString& motivo)
{
    try {
        TQuery p(kDataBase);
        p.Name(QStringLiteral("Q_ParametrosInutilizacao"));
        ReabreConsulta(p, QString::fromUtf8(kSqlParametrosInutilizacao), {{"codigo_empresa", empresa}});
        if (p.IsEmpty())
            throw Exception(QStringLiteral("Parâmetros não cadastrados para empresa ") + empresa.ToString() + QStringLiteral("! Por Favor verifique!"));
        auto valor = [&p](const char* c) { return TextoCampo(p, QString::fromLatin1(c)); };
        // The path follows the company's own messenger: the voiding list carries it only
        // once something was voided, so a manager company's first voiding would go astray.
        const bool manager = gTipoInutilizacao == 1 || valor("MENSAGEIRO") == QStringLiteral("M");
        if (!manager) {
            if (!FTela) throw Exception(IImplementsEdoc::kTelaEdocInutilizacaoNaoAberta);
            // The final number goes before the initial one, the reverse of this method's own
            // parameters. All are strings, so the compiler would not notice a swap.
            const TRetornoManager r = FTela->InutilizarNFe(valor("ANO"), valor("CNPJ"), motivo, faixaFinal, faixaInicial, serie,
                                                           QStringLiteral("55"));
            MessageDlg(r.codigoRetorno + QStringLiteral(" - ") + r.descricaoRetorno, mtInformation, mbOK);
            // The answer has been shown either way; only code 102 goes on to write the record.
            if (r.codigoRetorno != QStringLiteral("102")) return;
            // The id is read while the record is still current, since AbreConsultas empties it.
            // The row has to be stored before the XML, which is written by an update on that id.
            const double id = NumeroCampo(*Q_inutilizacaoEdoc, QStringLiteral("ID_INUTILIZACAO_NFE"));
            GravaRegistro(r.protocolo);
            gravarXMLInutilizacao(id, r.XML ? r.XML->join(QStringLiteral("\r\n")) : QString());
            delete r.XML;
            AbreConsultas();
            return;
        }
        ServerURL = EnderecoManagerEdoc(valor("EDOC_HOST"), valor("EDOC_PORTA"), valor("EDOC_SENHA"));
        // The HTTP client lives as long as the form, so without clearing, a second voiding would
        // send the cookie of the first one too.
        IdHTTP1->Request.CustomHeaders.Clear();
        IdHTTP1->Request.CustomHeaders.Add(CookieManagerEdoc(valor("CNPJ"), valor("EDOC_GRUPO"), valor("EDOC_USUARIO"), valor("EDOC_SENHA")));
        IdHTTP1->Request.ContentType = QStringLiteral("application/x-www-form-urlencoded");
        // The year passes through a number and loses a leading zero: "09" is sent as "9", "24"
        // stays "24".
        const QStringList campos{CampoManagerEdoc(QStringLiteral("Grupo"), valor("EDOC_GRUPO")),
                                 CampoManagerEdoc(QStringLiteral("CNPJ"), valor("CNPJ")),
                                 CampoManagerEdoc(QStringLiteral("Ano"), QString::number(valor("ANO").toInt())),
                                 CampoManagerEdoc(QStringLiteral("Serie"), serie),
                                 CampoManagerEdoc(QStringLiteral("NFIni"), faixaInicial),
                                 CampoManagerEdoc(QStringLiteral("NFFin"), faixaFinal),
                                 CampoManagerEdoc(QStringLiteral("Justificativa"), motivo)};
        const QString caminho = gTipoInutilizacao == 1 ? QStringLiteral("/ManagerAPIWeb/nfse/inutiliza") : QStringLiteral("/ManagerAPIWeb/nfe/inutiliza");
        const QString retorno = IdHTTP1->Post(ServerURL + caminho, campos);
        // Has to come before the reply is taken apart: it throws on a refusal, and the next call
        // records whatever protocol it finds without checking again.
        validaException(retorno);
        validaRetornoInutilizacao(retorno);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MessageDlg(QStringLiteral("Problemas ao inutilizar faixa de numeração!\r") + ExceptionText(e), mtError, mbOK);
    }
}

void ConfereFaixaInutilizacao(TQuery& r, bool exigeEmitente)
{
    auto texto = [&r](const char* campo) { return TextoCampo(r, QString::fromLatin1(campo)).trimmed(); };
    if (texto("NUMERO_INICIAL").isEmpty()) Recusa(QStringLiteral("O Campo faixa inicial deve ser preenchido!"));
    if (texto("NUMERO_FINAL").isEmpty()) Recusa(QStringLiteral("O Campo faixa final deve ser preenchido!"));
    if (texto("SERIE").isEmpty()) Recusa(QStringLiteral("O Campo Série deve ser preenchido!"));
    if (exigeEmitente && NumeroCampo(r, QStringLiteral("ID_ENTIDADE_EMIT")) <= 0)
        Recusa(QStringLiteral("O Emitente deve ser preenchido!"));
    // Compared as numbers, so 9 to 10 is in order although "9" sorts after "10" as text. Equal
    // ends are accepted and void a single number.
    if (NumeroCampo(r, QStringLiteral("NUMERO_FINAL")) < NumeroCampo(r, QStringLiteral("NUMERO_INICIAL")))
        Recusa(QStringLiteral("O campo faixa inicial não pode ser maior que o campo faixa final!"), mtWarning);
    // Spaces at either end do not count; exactly 15 characters pass.
    if (texto("MOTIVO").size() < 15) Recusa(QStringLiteral("O Campo motivo deve ser preenchido e ter mais de 15 caracteres!"));
}

void GravaProtocoloInutilizacao(TQuery& r, const QString& protocolo)
{
    // The protocol is set before Post because the insert statement carries it; the Post fills the
    // cache and the last call writes it to the database.
    if (r.State() == dsBrowse) r.Edit();
    r.FieldByName(QStringLiteral("NUMERO_PROTOCOLO")).AsString(protocolo);
    r.Post();
    AplicaEmTransacao(r);
}

void TF_Inutilizacao_eDoc::GravaRegistro(const QString& protocolo) { GravaProtocoloInutilizacao(*Q_inutilizacaoEdoc, protocolo); }

// Expects a reply that validaException has accepted. "135|102|x,Homologada" becomes "135 102
// x,Homologada": the protocol is "135" and the answer shown is "Homologada". Without a comma,
// everything after the protocol is shown.
void TF_Inutilizacao_eDoc::validaRetornoInutilizacao(const QString& retorno)
{
    QString t = retorno.trimmed();
    t.replace(QLatin1Char('|'), QLatin1Char(' ')).replace(QLatin1Char(';'), QLatin1Char(' '));
    const int branco = t.indexOf(QLatin1Char(' '));
    const QString protocolo = branco >= 0 ? t.left(branco) : t;
    const QString resposta = branco >= 0 ? AposVirgula(t.mid(branco + 1)).trimmed() : QString();
    setarProtocolo(protocolo);
    setarRetorno(resposta);
    GravaRegistro(protocolo);
    MessageDlg(resposta, mtInformation, mbOK);
    AbreConsultas();
}

// Needs the row to be stored already, as an update on an unknown id changes nothing. It runs apart
// from the insert, and a failure is raised with its own heading for enviarInutilizacao to show.
void TF_Inutilizacao_eDoc::gravarXMLInutilizacao(double idInutilizacao, const QString& xml)
{
    TQuery q(kDataBase);
    q.Name(QStringLiteral("Q_XMLInutilizacao"));
    q.SQL.Add(QStringLiteral("UPDATE NORVA_MAT.INUTILIZACAO_NFE SET XML = :XML WHERE ID_INUTILIZACAO_NFE = :ID_INUTILIZACAO_NFE"));
    q.ParamByName(QStringLiteral("XML")).AsMemo(xml);
    q.ParamByName(QStringLiteral("ID_INUTILIZACAO_NFE")).AsFloat(idInutilizacao);
    try {
        ExecSQLOwnTransaction(q);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Problemas ao setar o XML da inutilizacao!\r") + ExceptionText(e));
    }
}

// The last statement repeats the text used in gravarXMLInutilizacao, so a change to one has to be
// made in the other.
QStringList TF_Inutilizacao_eDoc::SqlConsultas()
{
    return {QString::fromUtf8(kSqlRegistro), QString::fromUtf8(kSqlInsercao), QString::fromUtf8(kSqlInutilizacoesNFe),
            QString::fromUtf8(kSqlInutilizacoesNFSe), QString::fromUtf8(kSqlParametrosInutilizacao),
            QStringLiteral("UPDATE NORVA_MAT.INUTILIZACAO_NFE SET XML = :XML WHERE ID_INUTILIZACAO_NFE = :ID_INUTILIZACAO_NFE")};
}
