#pragma once
// Operations both e-document screens run alike, over the little each needs of the screen
// that calls them (TTelaEdoc, which the screen fills from its own members): the manager's
// CT-e mode and automatic numbering, the contingency reasons, the reply of a contingency
// send, the resolve's mode check, the NF-e's stored TX2, a situation's description and
// the undo of a load list's billing. Each screen keeps its handlers and calls these.
#include "platform/ui/Types.h"
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>

class Variant;

class IImplementsEdoc;
class TComboBox;
class TComponent;
class TDataSource;
class TGroupBox;
class TLabel;
class TQuery;
class TRichEdit;
struct TNFe;
struct TRetornoManager;

// What the shared operations need of the screen that calls them.
struct TTelaEdoc {
    std::function<void(const QString&, TColor)> exibirLog;
    // The operation buttons on or off; `excecao` keeps the ones a failure leaves usable.
    std::function<void(bool habilitar, bool excecao)> habilitarBotoes;
    // The paper-invoice panel's controls on or off (`excecao` as for the buttons).
    std::function<void(bool habilitar, bool excecao)> habilitarImpressao;
    // The selection's ticks given back to the list on view.
    std::function<void(TQuery*)> remarcarSelecao;
    // The manager server's reply to a GET of `caminho` (transport errors raise), and the
    // check that raises on a reply that carries an exception.
    std::function<QString(const QString&)> managerGet;
    std::function<void(const QString&)> validaException;
    TRichEdit* RichProgresso = nullptr;
    TLabel* lblAmbiente = nullptr;
    TComboBox* comboModo = nullptr;
    TGroupBox* GroupBoxMotivoContingencia = nullptr;
    TComboBox* ComboBoxMotivoContingencia = nullptr;
};

// The context of a screen whose members bear these names (its log, manager client, paper
// panel and mode widgets); the screen adds its buttons and its selection's marking.
template <class Tela>
TTelaEdoc TelaEdocDosMembros(Tela& t)
{
    TTelaEdoc c;
    c.exibirLog = [&t](const QString& texto, TColor cor) { t.exibirLog(texto, cor); };
    c.managerGet = [&t](const QString& caminho) { return t.ManagerGet(caminho); };
    c.validaException = [&t](const QString& retorno) { t.validaException(retorno); };
    c.habilitarImpressao = [&t](bool habilitar, bool excecao) { t.habilitaControlesImpressao(habilitar, excecao); };
    c.RichProgresso = t.RichProgresso;
    c.lblAmbiente = t.lblAmbiente;
    c.comboModo = t.comboModo;
    c.GroupBoxMotivoContingencia = t.GroupBoxMotivoContingencia;
    c.ComboBoxMotivoContingencia = t.ComboBoxMotivoContingencia;
    return c;
}

// ---- the log of the manager's replies

// How a line of the log commits.
enum class TConfirmacaoLogEdoc {
    // By a transaction of its own only outside the caller's (inside one it goes with the
    // caller's work); a failure of the statement is raised.
    TransacaoPropria,
    // By a COMMIT inside its block, whatever the caller has open; nothing is ever raised.
    NoBloco,
};
// A line of NORVA.LOG_NORVA (the session's user, now, the form, the action and the remark);
// the block swallows the insert's own failure.
void RegistraLogRetornoEdoc(const QString& form, const QString& action, const QString& obs, TConfirmacaoLogEdoc confirmacao);

// The context of such a screen with its buttons' switch and its selection's marking, its
// members of its own names.
template <class Tela>
TTelaEdoc TelaEdocComBotoes(Tela& t, void (Tela::*habilitar)(bool, bool), void (Tela::*remarcar)(TQuery*))
{
    TTelaEdoc c = TelaEdocDosMembros(t);
    c.habilitarBotoes = [&t, habilitar](bool habilitado, bool excecao) { (t.*habilitar)(habilitado, excecao); };
    c.remarcarSelecao = [&t, remarcar](TQuery* selecao) { (t.*remarcar)(selecao); };
    return c;
}

// ---- the opening: modes and numbering of the manager

// The CT-e mode the manager is in: "NORMAL", or "CONTINGENCIA" for FS-DA, which also shows
// the manager's environment, picks the contingency mode and shows the reason's box.
QString ModoCTeManager(const TTelaEdoc& tela);
// The manager's "NumeroAutomatico" setting of the kind `tipo` (NFCE, NFE, CTE, MDFE); empty
// for another kind or a setting the manager does not send.
QString NumeroAutomaticoManager(const TTelaEdoc& tela, const QString& tipo);
// The contingency reasons of the company's settings (`motivos`, split by ";", blanks left
// out) as the reason box's items, none chosen.
void CarregaMotivosContingencia(const TTelaEdoc& tela, const QString& motivos);
// The database's description of a document situation letter; empty when it gives none.
QString DescricaoSituacaoEdoc(const QString& situacao);

// ---- the reply of a send in contingency

// Whether the reply text `texto` tells that the document was taken in the mode `modo`
// (capitals: FS-DA, CONTINGENCIA, DPEC, EPEC).
bool ContingenciaRegistrada(const QString& modo, const QString& texto);
// The reply read for a send in the mode `modo` (capitals; `formaEmissao` as the screen
// names it): an EPEC refused with 468 tells the user to wait for its sharing; a document
// taken in contingency (`registrada`) is in processing under the mode's code and text.
void AjustaRetornoContingencia(TRetornoManager& retorno, const QString& modo, const QString& formaEmissao, bool registrada);

// ---- the send of the ticked NF-e

// What a screen does around the send of its ticked invoices.
struct TEnvioNFeTela {
    bool romaneio = false;                      // the load list's tab is on view
    std::function<bool()> antesDoRomaneio;      // the load list's payment checks; false stops quietly
    std::function<void()> enviaLote;
    std::function<void()> depoisDoRomaneio;     // the load list's payment services
    std::function<void()> depoisDoEnvio;        // boletos, pallet voucher, ticks, trip monitoring
    std::function<void(const QString&)> logaFalha;
};
// The send of the selection `selecao`: a refusal (EAbort, the user was told already) only
// gives the ticks back; another failure gives them back, then a blank red line and the
// failure's text (`logaFalha`).
void EnviaNFeSelecionadasEdoc(const TTelaEdoc& tela, TQuery* selecao, const TEnvioNFeTela& envio);

// How a screen puts one invoice of a lot in order.
struct TLoteNFeTela {
    std::function<void(TNFe&)> aplicaFormaEmissao; // an invoice in the normal mode takes the screen's
    std::function<void(double)> processamento;     // the invoice in processing
    std::function<void(TQuery&)> numera;           // its number and key given back to the selection
    std::function<void(TNFe&)> geraTX2;
    bool chaveDaSelecao = false;                   // the invoice starts with the selection's key
    QString prefixoLog;                            // what the line of each added invoice starts with
};
// Each invoice of the selection `sel` appended to the lot `lote`: its mode applied when it
// is in the normal one, put in processing, the carrier rule checked, numbered, its text
// written and logged. Answers how many went in.
int MontaLoteNFeEdoc(const TTelaEdoc& tela, TQuery& sel, QStringList& lote, const TLoteNFeTela& l);

// ---- the checks before sending

// The item tag query of the NF-e `id_nota` (model, environment letter and company bound)
// opened again.
void AbreTagsItensNFe(TQuery& itens, double id_nota, const QString& modelo, const QString& ambiente, const Variant& empresa);

// The resolve runs only in the Normal mode (emission code 1): the progress log is cleared,
// then any other mode is refused with a warning (false).
bool PermiteResolveNoModoNormal(const TTelaEdoc& tela, int formaEmissao);

// The statement a screen stores an NF-e's TX2 text with, and the names it binds the text
// and the invoice by.
struct TGravacaoTX2NFe {
    const char* sql;
    const char* campoTexto;
    const char* campoNota;
};
// The NF-e's TX2 text stored in its row. The stored copy is for consultation only: a text
// that cannot be stored is sent all the same, so only an abort leaves.
void GravaTX2NFe(const TNFe& nfe, const TGravacaoTX2NFe& gravacao);

// ---- the remarks and the CT-e's billing

// The remark form over the remark row the screen opened (`observacoes`, its source `ds`),
// handed the document's situation (a cancelled document's text is locked) and the screen.
void MostraObservacoesEdoc(TComponent* dono, IImplementsEdoc* tela, TQuery& observacoes, TDataSource* ds, const QString& situacao);

// The package's undo of a CT-e's billing, committed by its own transaction: from a load
// list (`romaneio`) by the CT-e alone, otherwise the trip's (`viagem`). `nome` names the
// statement's query.
void DesfaturaCTe(bool romaneio, const Variant& viagem, const Variant& idCte, const QString& nome = QString());

// How a screen undoes the billing of its ticked CT-e.
struct TDesfazFaturamentoCTeTela {
    std::function<TQuery*()> lista;               // the trip list the ticks were made on (none: nothing to undo)
    std::function<void(TQuery& linha)> desfaz;    // one ticked row undone
    std::function<void()> remarca;                // the CT-e selection marked again
    std::function<void()> conclui;                // after the closing message
    bool excecao = false;                         // the buttons a failure leaves usable, as at the end
};
// "Desfazer Faturamento" of the ticked CT-e (the selection checked already): confirmed (else
// aborted), the buttons locked meanwhile, each ticked row of the list undone; a failure
// gives the buttons back, marks the selection again and is raised; at the end "Processamento
// Concluído!", then `conclui` and the buttons back.
void DesfazFaturamentoCTeEdoc(const TTelaEdoc& tela, const TDesfazFaturamentoCTeTela& d);

// ---- the load's documents and boletos

// "Documentos" by the remittance kind of the titles' default account (`tipoRemessa`): the
// boleto registration service (`registraPlugBoleto`), nothing, or the documents printed
// (`imprime`) with the paper-invoice panel (in the country that has it) or else the
// buttons locked meanwhile.
void DocumentosCargaEdoc(const TTelaEdoc& tela, const QString& tipoRemessa, const std::function<void()>& registraPlugBoleto,
                         const std::function<void()>& imprime);

// ---- the load's documents: the undo of a load list's billing

// "Desfazer Faturamento" of the ticked invoices of the load list `romaneio` (the selection
// `selecao` checked already): confirmed, then (when the load list has redeliveries not all
// selected, `reentregasSelecionadas`) confirmed again; each ticked row undone in its own
// transaction (`verificaControle`, the webhook `webhook(romaneio, operacao)`). A failure
// gives the buttons back (`excecaoNaFalha` as the screen leaves them), marks the selection
// again and is raised; at the end "Processamento Concluído!".
void DesfazFaturamentoRomaneio(const TTelaEdoc& tela, TQuery* selecao, TQuery& romaneio, TQuery& verificaControle, int reentregasSelecionadas,
                               bool excecaoNaFalha, const std::function<void(const QString&, const QString&)>& webhook);
