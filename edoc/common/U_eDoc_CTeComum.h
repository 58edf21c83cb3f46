#pragma once
// What both e-document screens do alike with CT-e and MDF-e: the statements that write a
// transport document's state, its TX2 and its XML, the creation of the tag queries the
// screens hold under their own names, the checks of a selection, and the run that marks
// the selection again whatever happens. Each screen keeps its members and handlers and
// calls these; a screen is reached through the members it names (templates below) or
// through the few values an operation reads.
#include "edoc/common/U_TX2CTe.h"
#include "platform/core/Variant.h"
#include "platform/ui/Types.h"
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

struct TEmailSettings;
class TComponent;
class TDatabase;
class TOwnTransaction;
class TQuery;
struct TRetornoManager;

// ---- the resolve of one CT-e

// How a screen resolves one CT-e.
struct TResolveCTe {
    std::function<void(const QString&, TColor)> log;
    std::function<TRetornoManager()> consulta;                // the CT-e consulted
    std::function<bool(const TRetornoManager&)> pendente;     // whether that reply asks for the resolve
    std::function<bool(TRetornoManager& retorno)> resolve;    // false: the CT-e ends here, quietly
    std::function<void(const TRetornoManager&)> aplica;       // the situation written and shown
};
// The CT-e consulted, resolved while the reply leaves it pending (a settled one without a
// description is told to be corrected and sent again), then applied. An abort leaves; any
// other failure is a red line of its text.
void ResolveCTeEdoc(TRetornoManager& retorno, const TResolveCTe& r);

// ---- state writes

// `passos`; an abort leaves as it is, any other failure is raised again as `falha`
// followed by its text.
void ExecutaComFalha(const QString& falha, const std::function<void()>& passos);

// One PL/SQL block on the database, committed by its own transaction; a failure raises
// `falha` followed by the database's text.
void ExecutaPassoTransporte(const QString& bloco, const std::vector<std::pair<QString, Variant>>& valores, const QString& falha);
// The same for a block that binds only the document's key (`chave`), and for one that
// also binds a reply's date (`campoData`) and :protocolo.
void ExecutaPassoChave(const QString& bloco, const char* chave, double id, const QString& falha);
void ExecutaPassoRetorno(const QString& bloco, const char* chave, double id, const char* campoData, const QString& data, const QString& protocolo,
                         const QString& falha);

// The CT-e in processing, in typing, authorised (date and protocol of the reply), denied
// (the situation, then the package's cancellation with 'G').
void GravaCTeProcessamento(double id_cte);
void GravaCTeDigitacao(double id_cte);
void GravaCTeAutorizada(const TRetornoManager& retorno);
void GravaCTeDenegada(double id_cte, const QString& falha);

// The TX2 text stored in the document's row (`sql` binds :arquivo and the key); a text
// that cannot be stored is sent all the same, so only an abort leaves.
void GravaTX2Transporte(const QString& sql, const char* chave, int32_t id, const QStringList& tx2);
extern const QString kSqlGravaTX2CTe;
extern const QString kSqlGravaTX2MDFe;

// The document's XML in its row (`sql` binds :xml and the key), committed by its own
// transaction; a failure raises `falha` followed by the database's text.
void GravaXmlTransporte(const QString& sql, const char* chave, double id, const QString& xml, const QString& falha);
extern const QString kSqlGravaXmlCTe;
extern const QString kSqlGravaXmlMDFe;

// The cancellation SEFAZ accepted, written onto the transport document (`sql` binds
// :protocolo, :justificativa, the key `chave` and, when one is given, :data_cancelamento).
// It runs in whatever transaction is open; a failure raises as it comes.
void GravaCancelamentoTransporte(const QString& sql, const char* chave, double id, const QString& protocolo, const QString& justificativa,
                                 const std::optional<QString>& dataCancelamento = std::nullopt);

// An event of a document sent inside a transaction of its own on `db`: `passos` commit it
// when the event took; any failure rolls it back and, after `aviso` in an error dialog when
// there is one, is raised again with its text (an abort as it is).
void ExecutaEventoTransporte(TDatabase& db, const std::function<void(TOwnTransaction&)>& passos, const QString& aviso = QString());

// The error dialog of a CT-e cancellation that failed.
extern const QString kAvisoFalhaCancelamentoCTe;

// ---- e-mail of the native screen

// The document's XML (written) and its auxiliary PDF (to be made) under `pasta`, the
// user's temporary folder, named by the key; an empty folder or an XML that cannot be
// written raises.
struct TArquivosEmailTransporte {
    QString xml;
    QString pdf;
};
TArquivosEmailTransporte PreparaArquivosEmailTransporte(const QString& pasta, const QString& chave, const QStringList& xml);
// The component's mail settings from the current row of `q` (the company's SMTP and the
// address EMAIL), with no copies, the subject and the text.
void DefineEmailTransporte(TEmailSettings& m, TQuery& q, const QString& assunto, const QString& mensagem);

// ---- the screens' queries

// A query of the screen under its component name, its text from `sql` by that name.
struct TConsultaNomeada {
    TQuery*& q;
    const char* nome;
};
void CriaConsultasNomeadas(TComponent* dono, QStringList (*sql)(const QString&), std::initializer_list<TConsultaNomeada> consultas);
// One query of the screen `dono` on the ERP database under its component name `nome`,
// its text given line by line (C strings read as UTF-8) or as one text.
void CriaConsultaTransporte(TComponent* dono, TQuery*& q, const char* nome, const QStringList& linhas);
void CriaConsultaTransporte(TComponent* dono, TQuery*& q, const char* nome, std::initializer_list<const char*> linhas);
void CriaConsultaTransporte(TComponent* dono, TQuery*& q, const char* nome, const char* texto);
// A member of the screen `t` with its component name, named once.
#define NF_CONSULTA(t, membro) TConsultaNomeada{t.membro, #membro}

// The CT-e's tag queries of a screen that holds them under these names.
template <class TTela>
void CriaConsultasTagsCTe(TTela& t)
{
    CriaConsultasNomeadas(&t, sqlConsultaTX2CTe,
                          {NF_CONSULTA(t, Q_TagsCTe), NF_CONSULTA(t, Q_TagsCTeInfNFe), NF_CONSULTA(t, Q_TagsCTeInfOutros),
                           NF_CONSULTA(t, Q_TagsCTeCompPrest), NF_CONSULTA(t, Q_TagsCTeCarga), NF_CONSULTA(t, Q_TagsCTeSeguro),
                           NF_CONSULTA(t, Q_TagsCTeValePedagio), NF_CONSULTA(t, Q_TagsCTeVeiculos), NF_CONSULTA(t, Q_TagsCTeMotoristas),
                           NF_CONSULTA(t, Q_CTeDocAnteeriorEmissor), NF_CONSULTA(t, Q_CteDocAnterior), NF_CONSULTA(t, Q_TagsCTeDocMultimodal),
                           NF_CONSULTA(t, Q_TagsCTeComplemento), NF_CONSULTA(t, Q_TagsCTeComplementoCompPrest)});
}

// The access key the head tag query gives (ID_3 past its first `prefixo` characters), the
// query opened for the document `chave` = `id` without the technician's hash; a key
// that was not made closes the query and raises.
QString ChaveTagsTransporte(TQuery& cabecalho, const char* chave, const Variant& id, int prefixo);

// The check of a CT-e's tags on a screen with its log.
template <class TTela>
bool ValidaTagsCTeTela(TTela& t, const QString& chave, double id_cte, bool aliquotaAntesDoValorST = false)
{
    return ::validarTagsCTe(*t.Q_TagsCTeVeiculos, *t.Q_TagsCTe, chave, id_cte, [&t](const QString& texto, TColor cor) { t.exibirLog(texto, cor); },
                            aliquotaAntesDoValorST);
}

// ---- the selection

// `passos` run over the selection, which `remarca` marks again: afterwards whatever
// happened (Sempre), only on a failure (NaFalha), or only on a failure that is no abort
// (NaFalhaSemAbort). An abort leaves, any other failure goes to `log` in red.
enum class TRemarcacao { Sempre, NaFalha, NaFalhaSemAbort };
void ExecutaRemarcando(const std::function<void()>& passos, const std::function<void()>& remarca,
                       const std::function<void(const QString&, TColor)>& log, TRemarcacao quando = TRemarcacao::Sempre);
// The same with the screen's log.
template <class TTela>
void ExecutaRemarcandoNaTela(TTela& t, const std::function<void()>& passos, const std::function<void()>& remarca,
                             TRemarcacao quando = TRemarcacao::Sempre)
{
    ExecutaRemarcando(passos, remarca, [&t](const QString& texto, TColor cor) { t.exibirLog(texto, cor); }, quando);
}

// The CT-e still pending their endorsement under key 1, and the screen's selection query
// reopened over them (`reabre`).
TQuery* SelecionaCTeAverbacaoPendente(TQuery& pendentes, TQuery& selecao, const std::function<void(TQuery&)>& reabre);

// The numbers (`colunaNumero`) of the selection's rows whose situation (`colunaSituacao`)
// is not among `aceitas`.
QStringList ForaDasSituacoes(TQuery& selecao, const QString& colunaSituacao, const QString& colunaNumero, const QStringList& aceitas);

// The selection refused when a row is not among `aceitas` (antes, their numbers joined
// by ",", depois), then when it has no row (`vazia`).
void RecusaSelecaoForaDasSituacoes(TQuery& selecao, const QString& colunaSituacao, const QString& colunaNumero, const QStringList& aceitas,
                                   const QString& antes, const QString& depois, const QString& vazia);
extern const QString kSelecioneCTe;
extern const QString kSelecioneMDFe;

// What the check of a CT-e send or resolve reads on a screen: its selection, the CT-e of
// key 1 outside the operation (bound by :SITUACAO), the load list's trips (open when a
// load list is on view), the invoices of one CT-e (bound by :ID_CTE), the emission form
// and contingency reason chosen; `todasAsNotas` looks at every invoice of a CT-e, not
// only its first. `fechaConsultas` closes the queries it opened.
struct TVerificacaoEnvioCTe {
    TQuery& selecao;
    TQuery& foraDaOperacao;
    TQuery& viagens;
    TQuery& notasDoCTe;
    int formaEmissao;
    QString motivoContingencia;
    bool todasAsNotas;
    bool fechaConsultas;
};
// False, after a warning for each fault found, when the CT-e may not be sent ('E') or
// resolved ('R').
bool ValidaSelecaoEnvioCTe(QChar operacao, const TVerificacaoEnvioCTe& v);

// The undo of a billing refused: no row ("Selecione ..."), or a row neither exempt nor
// in typing ("Somente é permitido Desfazer ..."), each named by the tab on view.
void VerificaSelecaoDesfazerFaturamento(TQuery& selecao, bool abaMDFe, bool abaCTe, const std::function<QString(TQuery&)>& situacao);
