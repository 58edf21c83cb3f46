/*
 * Form that voids a range of CT-e numbers for an issuing carrier and lists the ranges already
 * voided. FormShow opens an empty record and the list of companies; the company suggests an
 * issuer, and the issuer kept in ID_ENTIDADE_EMIT of that record drives both the grid and the
 * request. On saving, InutilizaFaixa is given enviarInutilizacaoCTe as its sender, which posts the
 * range to the manager service and passes the reply on to be checked, split and recorded. The
 * screen then starts again with a new record for the same issuer.
 */
#include "edoc/common/U_Inutilizacao_CTe.h"
#include "platform/core/ExceptionText.h"
#include "edoc/common/U_Inutilizacao_eDoc.h"
#include "services/manager/U_ProtocoloManager.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/net/Http.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <functional>

namespace {
// The included file must consist of string literals only, since it stands as the initialiser of
// this constant.
const char* const kDescricaoInutilizacaoCTe =
#include "edoc/common/U_Inutilizacao_CTe.dfm.inc"
    ;

// The form opens this with a null id, which matches no row, to get the fields of an empty record
// to edit. The outer joins keep a record that has no company or no issuer.
const char* const kSqlRegistroCTe =
    "SELECT C.ID_CTE_INUTILIZACAO, C.SERIE, C.NUMERO_INICIAL, C.NUMERO_FINAL, SUBSTR(C.MOTIVO, 1, 60) MOTIVO, C.CODIGO_EMPRESA,\n"
    "       C.ID_ENTIDADE_EMIT, C.NUMERO_PROTOCOLO, C.DATA_CRIACAO, C.USUARIO_CRIACAO, EM.RAZAO_SOCIAL, EN.NOME,\n"
    "       NORVA.SO_NUMERO(EN.CPF_CNPJ) CNPJ_EMITENTE\n"
    "  FROM NORVA_FIS.CTE_INUTILIZACAO C, NORVA_FIS.EMPRESA EM, NORVA_VEN.ENTIDADE EN\n"
    " WHERE C.ID_CTE_INUTILIZACAO = :id_cte_inutilizacao\n"
    "   AND EM.CODIGO_EMPRESA(+) = C.CODIGO_EMPRESA AND EN.ID_ENTIDADE(+) = C.ID_ENTIDADE_EMIT";
// The binds carry the names of the record's fields, which is how the update object fills them. The
// date and the user come from the database, and the joined columns such as NOME and RAZAO_SOCIAL
// are not written.
const char* const kSqlInsercaoCTe =
    "INSERT INTO NORVA_FIS.CTE_INUTILIZACAO (ID_CTE_INUTILIZACAO, SERIE, NUMERO_INICIAL, NUMERO_FINAL, DATA_CRIACAO, USUARIO_CRIACAO,\n"
    "       MOTIVO, CODIGO_EMPRESA, NUMERO_PROTOCOLO, ID_ENTIDADE_EMIT)\n"
    "VALUES (:ID_CTE_INUTILIZACAO, :SERIE, :NUMERO_INICIAL, :NUMERO_FINAL, SYSDATE, USER, :MOTIVO, :CODIGO_EMPRESA, :NUMERO_PROTOCOLO,\n"
    "        :ID_ENTIDADE_EMIT)";
// Selects by issuer and not by company, so voidings recorded without a company are listed too.
// Rows without a protocol are left out.
const char* const kSqlInutilizacoesCTe =
    "SELECT C.ID_CTE_INUTILIZACAO, C.SERIE, C.NUMERO_INICIAL, C.NUMERO_FINAL, SUBSTR(C.MOTIVO, 1, 250) MOTIVO_FORMATADO,\n"
    "       C.DATA_CRIACAO, C.NUMERO_PROTOCOLO, C.USUARIO_CRIACAO\n"
    "  FROM NORVA_FIS.CTE_INUTILIZACAO C\n"
    " WHERE C.ID_ENTIDADE_EMIT = :id_entidade_emit AND C.NUMERO_PROTOCOLO IS NOT NULL\n"
    " ORDER BY C.DATA_CRIACAO DESC";
// FormShow reads the columns by position: 0 is the code and 1 the text shown. That text starts
// with the code padded to two digits, for instance "( 05) " for company 5, so sorting by it puts
// the companies in order of code.
const char* const kSqlEmpresas =
    "SELECT E.CODIGO_EMPRESA \"Empresa\", '(' || TO_CHAR(E.CODIGO_EMPRESA, '09') || ') ' || E.RAZAO_SOCIAL \"Razão Social\"\n"
    "  FROM NORVA_FIS.EMPRESA E, NORVA.EMPRESAS_PERMITIDAS EP\n"
    " WHERE EP.CODIGO_EMPRESA = E.CODIGO_EMPRESA\n"
    " ORDER BY 2";
const char* const kSqlBuscaEntidade =
    "SELECT NORVA.SO_NUMERO(EN.CPF_CNPJ) CPF_CNPJ, EN.NOME FROM NORVA_VEN.ENTIDADE EN WHERE EN.ID_ENTIDADE = :id_entidade";
// The carriers that issue CT-e.
const char* const kCondicaoEmitente =
    "  FROM NORVA_VEN.ENTIDADE EN, NORVA_VEN.TRANSPORTADORA T\n"
    " WHERE T.ID_ENTIDADE = EN.ID_ENTIDADE AND T.GERAR_CONHECIMENTO_TRANSPORTE = 1\n";
// The two tables are not joined to each other; each is narrowed to its own key. If either side is
// missing, including when the issuer is null, no row comes back at all.
const char* const kSqlParametrosCTe =
    "SELECT TO_CHAR(SYSDATE, 'YY') ANO, P.EDOC_USUARIO, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_SENHA, P.MENSAGEIRO,\n"
    "       NORVA.SO_NUMERO(EN.CPF_CNPJ) CNPJ\n"
    "  FROM NORVA_NFE.PARAMETROS P, NORVA_VEN.ENTIDADE EN\n"
    " WHERE P.CODIGO_EMPRESA = :codigo_empresa AND EN.ID_ENTIDADE = :id_entidade_emit";

// The shared condition ends in a line break after its last AND term, so a further AND can be
// appended directly.
QString SqlEmitentePorCodigo()
{
    return QStringLiteral("SELECT EN.ID_ENTIDADE, EN.NOME\n") + QString::fromUtf8(kCondicaoEmitente)
           + QStringLiteral("   AND EN.CODIGO_ENTIDADE = :codigo_entidade");
}
// Finds the carrier that is the company itself by comparing the two registration numbers, both
// passed through the same function so that they are in the same form. No row means that the
// company has no CT-e carrier of its own.
QString SqlEmitenteDaEmpresa()
{
    return QStringLiteral("SELECT EN.ID_ENTIDADE, EN.CODIGO_ENTIDADE\n") + QString::fromUtf8(kCondicaoEmitente)
           + QStringLiteral("   AND NORVA.SO_NUMERO(EN.CPF_CNPJ) = (SELECT NORVA.SO_NUMERO(E.CGC) FROM NORVA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :codigo_empresa)");
}
QString SqlPesquisaEmitente()
{
    return QStringLiteral("SELECT EN.CODIGO_ENTIDADE \"Emitente\", EN.NOME \"Razão Social\", EN.ID_ENTIDADE\n") + QString::fromUtf8(kCondicaoEmitente)
           + QStringLiteral(" ORDER BY EN.NOME");
}
} // namespace

// The queries and data sources are created first, then the description is read. The control events
// come last because BIND_MEMBER is what sets the control pointers they are attached to.
TF_Inutilizacao_CTe::TF_Inutilizacao_CTe(TComponent* owner) : TF_DetailGrid5(owner)
{
    IdHTTP1 = std::make_unique<TIdHTTP>();
    Q_inutilizacaoCTe = NovaConsultaNomeada(this, QStringLiteral("Q_inutilizacaoCTe"), QString::fromUtf8(kSqlRegistroCTe));
    Q_Inutilizacoes = NovaConsultaNomeada(this, QStringLiteral("Q_Inutilizacoes"), QString::fromUtf8(kSqlInutilizacoesCTe));
    Q_Empresa = NovaConsultaNomeada(this, QStringLiteral("Q_Empresa"), QString::fromUtf8(kSqlEmpresas));
    Q_BuscaEntidade = NovaConsultaNomeada(this, QStringLiteral("Q_BuscaEntidade"), QString::fromUtf8(kSqlBuscaEntidade));
    // Posting keeps the record in memory, and the insert statement of the update object is what
    // writes it. This is needed because the record comes from a join. Only an insert statement is
    // given: this form adds voidings and does not change or delete them.
    Q_inutilizacaoCTe->CachedUpdates(true);
    upd_inutilizacaoCTe = std::make_unique<TUpdateSQL>();
    upd_inutilizacaoCTe->Name(QStringLiteral("upd_inutilizacaoCTe"));
    upd_inutilizacaoCTe->InsertSQL.Add(QString::fromUtf8(kSqlInsercaoCTe));
    Q_inutilizacaoCTe->UpdateObject(upd_inutilizacaoCTe.get());
    Q_inutilizacaoCTe->AfterInsert = [this](TDataSet* ds) { Q_inutilizacaoCTeAfterInsert(ds); };
    Q_inutilizacaoCTe->BeforePost = [this](TDataSet* ds) { Q_inutilizacaoCTeBeforePost(ds); };
    DS_inutilizacaoCTe = NovaFonteNomeada(this, QStringLiteral("DS_inutilizacaoCTe"), Q_inutilizacaoCTe);
    DS_Inutilizacoes = NovaFonteNomeada(this, QStringLiteral("DS_Inutilizacoes"), Q_Inutilizacoes);
    TFormBuilder(*this, QString::fromUtf8(kDescricaoInutilizacaoCTe), QStringLiteral("edoc/common/U_Inutilizacao_CTe.dfm"))
        .BIND_MEMBER(edtSerie)
        .BIND_MEMBER(edtFaixaInicial)
        .BIND_MEMBER(edtFaixaFinal)
        .BIND_MEMBER(edtMotivo)
        .BIND_MEMBER(DBLookupComboBox1)
        .BIND_MEMBER(edtEmitente)
        .BIND_MEMBER(sbEmitente)
        .BIND_MEMBER(lblNomeEmitente)
        .BIND_MEMBER(cxGridInutilizacoes)
        .BIND_MEMBER(cxGridInutilizacoesDBTV);
    B_Novo->Visible(false);
    sbEmitente->OnClick = [this](TObject* s) { sbEmitenteClick(s); };
    edtEmitente->OnExit = [this](TObject* s) { edtEmitenteExit(s); };
    edtEmitente->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { edtEmitenteKeyDown(s, k, sh); };
    DBLookupComboBox1->OnCloseUp = [this](TObject* s) { DBLookupComboBox1CloseUp(s); };
}

// Called in this destructor because the members of this class are still alive here; they are gone
// by the time the base destructor runs.
TF_Inutilizacao_CTe::~TF_Inutilizacao_CTe() { BeforeDestruction(); }

// Turns the position in the combo into a company code. It works only while empresas_ and the
// combo's items are in the same order; with nothing chosen the index is -1 and the result is Null.
Variant TF_Inutilizacao_CTe::EmpresaEscolhida() const
{
    const int i = DBLookupComboBox1->ItemIndex();
    return i >= 0 && size_t(i) < empresas_.size() ? empresas_[size_t(i)] : Variant(Null);
}

void TF_Inutilizacao_CTe::FormShow(TObject* Sender)
{
    TF_DetailGrid5::FormShow(Sender);
    ReabreConsulta(*Q_inutilizacaoCTe, {{"id_cte_inutilizacao", Variant(Null)}});
    ReabreConsulta(*Q_Empresa, {});
    DBLookupComboBox1->Items().Clear();
    // Cleared together with the combo's items, since both are filled again below and the index of
    // one is used in the other.
    empresas_.clear();
    const Variant atual = EmpresaAtual();
    for (Q_Empresa->First(); !Q_Empresa->Eof(); Q_Empresa->Next()) {
        empresas_.push_back(Q_Empresa->Fields[0].AsVariant());
        DBLookupComboBox1->Items().Add(Q_Empresa->Fields[1].AsString());
        // Marks the current company as chosen. If it is not among the permitted ones, the combo is
        // left without a choice.
        if (!atual.IsNullOrEmpty() && Q_Empresa->Fields[0].AsFloat() == atual.ToDouble())
            DBLookupComboBox1->ItemIndex(DBLookupComboBox1->Items().Count() - 1);
    }
    // Edit on an empty dataset starts an insert, and the AfterInsert handler then gives the record
    // its id.
    Q_inutilizacaoCTe->Edit();
    if (NumeroCampo(*Q_inutilizacaoCTe, QStringLiteral("ID_ENTIDADE_EMIT")) > 0) atualizaGrid();
    // Comes last because it reads the company chosen in the combo and writes to the record opened
    // just above.
    setarEmitenteDefault();
}

// The id is taken as soon as the record is started and not when it is saved, so a record that is
// abandoned leaves its number unused.
void TF_Inutilizacao_CTe::Q_inutilizacaoCTeAfterInsert(TDataSet* DataSet)
{
    DataSet->FieldByName(QStringLiteral("ID_CTE_INUTILIZACAO")).AsFloat(ProximoSequencial(QStringLiteral("NORVA_FIS.SQ_CTE_INUTILIZACAO")));
}

// A company without a carrier entity of its own records its voidings without a company.
void TF_Inutilizacao_CTe::Q_inutilizacaoCTeBeforePost(TDataSet* DataSet)
{
    // The test looks at the carrier of the chosen company, not at the issuer typed. With another
    // issuer in the box the company is still recorded, as long as it has a carrier of its own.
    if (vEmitenteDefault == 0) DataSet->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Clear();
}

// A null issuer matches no row, so the grid empties when the code typed is unknown.
void TF_Inutilizacao_CTe::atualizaGrid()
{
    ReabreConsulta(*Q_Inutilizacoes, {{"id_entidade_emit", Q_inutilizacaoCTe->FieldByName(QStringLiteral("ID_ENTIDADE_EMIT")).AsVariant()}});
}

void TF_Inutilizacao_CTe::setarEmitenteDefault()
{
    // Reset before the lookup, so that the early return leaves 0 and the next post clears the
    // company, instead of keeping the carrier of the company chosen before.
    vEmitenteDefault = 0;
    TQuery q(kDataBase);
    q.Name(QStringLiteral("Q_EmitenteEmpresa"));
    ReabreConsulta(q, SqlEmitenteDaEmpresa(), {{"codigo_empresa", EmpresaEscolhida()}});
    if (q.IsEmpty()) return;
    TQuery& r = *Q_inutilizacaoCTe;
    // Fields can be written only in edit or insert state. A record already being inserted must be
    // left alone, so Edit is called only from browse.
    if (r.State() == dsBrowse) r.Edit();
    r.FieldByName(QStringLiteral("ID_ENTIDADE_EMIT")).AsFloat(q.FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat());
    vEmitenteDefault = q.FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat();
    // Fills the box only when it holds no number; a code already there stays. The exit handler
    // below then looks up whatever is in the box, so a code typed earlier replaces the issuer set
    // above, while vEmitenteDefault still holds the carrier of the company.
    if (TextoParaValor(edtEmitente->Text(), 0) == 0) edtEmitente->Text(q.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsString());
    edtEmitenteExit(edtEmitente);
}

// Single place where the code in the box becomes the issuer of the record. The search button, the
// company default and the reset after a voiding all call it by hand, because setting the text from
// code does not leave the control.
void TF_Inutilizacao_CTe::edtEmitenteExit(TObject*)
{
    // Text that is empty or not a number counts as 0, and the name label is then blank.
    const double codigo = TextoParaValor(edtEmitente->Text(), 0);
    TQuery q(kDataBase);
    q.Name(QStringLiteral("Q_EmitentePorCodigo"));
    ReabreConsulta(q, SqlEmitentePorCodigo(), {{"codigo_entidade", Variant(codigo)}});
    lblNomeEmitente->Caption(codigo != 0 ? TextoCampo(q, QStringLiteral("NOME")) : QString());
    TQuery& r = *Q_inutilizacaoCTe;
    if (r.State() == dsBrowse) r.Edit();
    // An unknown code clears the issuer instead of keeping the last one, so a range cannot go out
    // under an issuer that is no longer shown.
    if (q.IsEmpty()) r.FieldByName(QStringLiteral("ID_ENTIDADE_EMIT")).Clear();
    else r.FieldByName(QStringLiteral("ID_ENTIDADE_EMIT")).AsFloat(q.FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat());
    r.FieldByName(QStringLiteral("NOME")).AsString(TextoCampo(q, QStringLiteral("NOME")));
    atualizaGrid();
}

void TF_Inutilizacao_CTe::edtEmitenteKeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == VK_F3) sbEmitente->Click();
}

void TF_Inutilizacao_CTe::sbEmitenteClick(TObject*)
{
    if (edtEmitente->CanFocus()) edtEmitente->SetFocus();
    // The search form is created on first use and shared through its global pointer; it belongs to
    // Application, so this form must not free it.
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = new TF_PesquisaGlobal5(Application);
    // The value returned goes into the box as CODIGO_ENTIDADE, the first column of the search.
    // When nothing is chosen, the code already in the box is kept and simply looked up again.
    const Variant codigo = F_PesquisaGlobal5->Open(SqlPesquisaEmitente(), 1, 2, 3, pgWordSearch);
    if (!codigo.IsNullOrEmpty()) edtEmitente->Text(codigo.ToString());
    edtEmitenteExit(edtEmitente);
}

void TF_Inutilizacao_CTe::DBLookupComboBox1CloseUp(TObject*)
{
    // Shows the issuer the record has now. If the new company has a carrier, setarEmitenteDefault
    // refreshes the grid again through the exit handler; if not, this listing is the one that
    // stays.
    atualizaGrid();
    setarEmitenteDefault();
}

void TF_Inutilizacao_CTe::B_GravaClick(TObject*)
{
    if (ConfirmaInutilizacao()) inutiliza();
}

// InutilizaFaixa gets the record, the company and a callback bound to this form, and calls back
// with the range, the series and the reason. The issuer is not among those arguments: the sender
// reads it from the record, which must still be the current one at that moment.
void TF_Inutilizacao_CTe::inutiliza() { InutilizaFaixa(*Q_inutilizacaoCTe, true, EmpresaEscolhida(), std::bind_front(&TF_Inutilizacao_CTe::enviarInutilizacaoCTe, this)); }

// Looks up the parameters, builds the request, posts it and handles the reply. Each std::exception
// other than EAbort ends in the dialog below, so the caller sees a normal return even when the
// voiding failed.
void TF_Inutilizacao_CTe::enviarInutilizacaoCTe(const QString& faixaInicial, const QString& faixaFinal, const Variant& empresa,
                                                const QString& serie, const QString& motivo)
{
    try {
        const Variant emitente = Q_inutilizacaoCTe->FieldByName(QStringLiteral("ID_ENTIDADE_EMIT")).AsVariant();
        TQuery p(kDataBase);
        p.Name(QStringLiteral("Q_ParametrosInutilizacaoCTe"));
        ReabreConsulta(p, QString::fromUtf8(kSqlParametrosCTe), {{"codigo_empresa", empresa}, {"id_entidade_emit", emitente}});
        // Also reached when the record has no issuer, since the query needs both the company's
        // parameters and the issuer's entity.
        if (p.IsEmpty())
            throw Exception(QStringLiteral("Parâmetros não cadastrados para empresa ") + empresa.ToString() + QStringLiteral("! Por Favor verifique!"));
        auto valor = [&p](const char* c) { return TextoCampo(p, QString::fromLatin1(c)); };
        ReabreConsulta(*Q_BuscaEntidade, {{"id_entidade", emitente}});
        const QString cnpj = TextoCampo(*Q_BuscaEntidade, QStringLiteral("CPF_CNPJ"));
        // The company's own messenger decides; the voiding list carries none.
        if (valor("MENSAGEIRO") != QStringLiteral("M"))
            throw Exception(QStringLiteral("A partir de 24/04/2023 para ambientes de homologação e 26/06/2023 para ambientes de produção o "
                                           "serviço de Inutilização de CT-e será desativado pela SEFAZ conforme Norma Técnica 2023.001"));
        // The HTTP object lives as long as the form, so without this the cookie of an earlier
        // call, perhaps for another issuer, would be sent along with the new one.
        IdHTTP1->Request.CustomHeaders.Clear();
        IdHTTP1->Request.CustomHeaders.Add(CookieManagerEdoc(cnpj, valor("EDOC_GRUPO"), valor("EDOC_USUARIO"), valor("EDOC_SENHA")));
        ServerURL = EnderecoManagerEdoc(valor("EDOC_HOST"), valor("EDOC_PORTA"), valor("EDOC_SENHA"));
        // These pairs go out twice, each as a field of its own and together as the lines of the
        // field arquivo, for instance "CTIni=10" and "CTFin=15", each followed by CR LF. The year
        // has two digits and loses a leading zero through toInt: "07" is sent as 7.
        const std::vector<std::pair<QString, QString>> pares{{QStringLiteral("Ano"), QString::number(valor("ANO").toInt())},
                                                             {QStringLiteral("cnpj"), cnpj},
                                                             {QStringLiteral("Serie"), serie},
                                                             {QStringLiteral("CTIni"), faixaInicial},
                                                             {QStringLiteral("CTFin"), faixaFinal},
                                                             {QStringLiteral("Justificativa"), motivo}};
        QStringList campos;
        QString arquivo;
        for (const auto& [nome, v] : pares) {
            campos << CampoManagerEdoc(nome, v);
            arquivo += nome + QStringLiteral("=") + v + QStringLiteral("\r\n");
        }
        // Added after the loop, once the text holds all the pairs.
        campos << CampoManagerEdoc(QStringLiteral("arquivo"), arquivo);
        const QString retorno = IdHTTP1->Post(ServerURL + QStringLiteral("/ManagerAPIWeb/cte/inutiliza"), campos);
        // Must come before the reply is split: an error text would otherwise have its first word
        // taken as a protocol and recorded.
        validaException(retorno);
        validaRetornoInutilizacao(retorno);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MessageDlg(QStringLiteral("Problemas ao inutilizar faixa de numeração!\r") + ExceptionText(e), mtError, mbOK);
    }
}

void TF_Inutilizacao_CTe::validaException(const QString& retorno) { validaExceptionInutilizacao(retorno); }

void TF_Inutilizacao_CTe::GravaRegistro(const QString& protocolo) { GravaProtocoloInutilizacao(*Q_inutilizacaoCTe, protocolo); }

// Takes the reply as words separated by '|', ';' or blanks. "123|100;Faixa homologada" becomes
// "123 100 Faixa homologada": the protocol is "123", the second word is dropped and the message is
// "Faixa homologada". A reply with fewer words gives empty strings, because value and mid do not
// fail past the end.
void TF_Inutilizacao_CTe::validaRetornoInutilizacao(const QString& retorno)
{
    QString t = retorno.trimmed();
    t.replace(QLatin1Char('|'), QLatin1Char(' ')).replace(QLatin1Char(';'), QLatin1Char(' '));
    QStringList palavras = t.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString protocolo = palavras.value(0);
    const QString resposta = palavras.mid(2).join(QLatin1Char(' '));
    setarProtocolo(protocolo);
    setarRetorno(resposta);
    // Has to run before the query is opened again, since that discards the current record and the
    // range in it.
    GravaRegistro(protocolo);
    // Ready for the next range: a fresh record with the issuer kept in its field.
    TQuery& r = *Q_inutilizacaoCTe;
    ReabreConsulta(r, {{"id_cte_inutilizacao", Variant(Null)}});
    r.Edit();
    MessageDlg(resposta, mtInformation, mbOK);
    // Clears what belongs to one range only, so that the user types the next one from the start.
    for (const char* c : {"SERIE", "NUMERO_INICIAL", "NUMERO_FINAL", "MOTIVO"}) r.FieldByName(QString::fromLatin1(c)).Clear();
    // The new record has no issuer yet; this sets it from the code still in the box. It also reads
    // the grid again, which brings in the range just recorded.
    edtEmitenteExit(edtEmitente);
}

// Gives the SQL texts of this form. Those built in code come from the same functions the form
// runs, so the two cannot differ, but a new statement has to be added here by hand.
QStringList TF_Inutilizacao_CTe::SqlConsultas()
{
    return {QString::fromUtf8(kSqlRegistroCTe), QString::fromUtf8(kSqlInsercaoCTe), QString::fromUtf8(kSqlInutilizacoesCTe),
            QString::fromUtf8(kSqlEmpresas), QString::fromUtf8(kSqlBuscaEntidade), SqlEmitentePorCodigo(), SqlEmitenteDaEmpresa(),
            SqlPesquisaEmitente(), QString::fromUtf8(kSqlParametrosCTe)};
}
