#pragma once
// The documents that go with the truck of a billed load, and the undo of that billing,
// as both e-document screens (the manager's and the native one) run them: the company's
// remittance kind that chooses between printing and the boleto registration service,
// the duplicata layout of the configuration, the split of the invoices into duplicatas
// (key 8) and boletos (key 9), the settled-titles and homologation checks, the selection
// check of authorised invoices, the return voucher, the pending-stub list, the pallet
// voucher, the named duplicata edition and the undo of one load-list row.
//
// Each screen keeps its own buttons, queries and names; the rules live here once.
#include "platform/core/Variant.h"
#include "finance/boleto/U_OperacaoBoleto.h"
#include "platform/report/PPReport.h"
#include "platform/ui/Types.h"
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>


class TQuery;
class TComponent;
class TF_Nota_Faturada;

// ---------------------------------------------------------------- remittance kind

// What "Documentos" does for the account's remittance kind: "PM", "PA" and "PG" go to the
// boleto registration service, "SM" prints, any other kind does nothing.
enum class TRotaRemessaDocumentos { PlugBoleto, Impressao, Nenhuma };
TRotaRemessaDocumentos RotaRemessaDocumentos(const QString& tipoRemessa);

// The remittance kind of a bank account: "PG" when the account is registered at the boleto
// registration service (ID_CONTA_PLUGBOLETO), else its TIPO_REMESSA, "SM" when that is
// empty or the account is unknown.
QString TipoRemessaContaCorrenteDocumentos(const Variant& sequencialContaCorrente);
QStringList SqlTipoRemessaContaDocumentos();

// ---------------------------------------------------------------- duplicatas

// The configured duplicata layout (IMPRIME_DUPLICATA), compared in capitals and trimmed.
enum class TLayoutDuplicataDocumentos { Nenhum, Padrao, Edicao, NaoHomologado };
TLayoutDuplicataDocumentos ClassificaLayoutDuplicata(const QString& configurado);
// "Layout de Duplicata (...) não homologado para o eDoc! ..."
QString MensagemLayoutDuplicataNaoHomologado(const QString& configurado);
extern const QString kFalhaImpressaoDuplicataDocumentos;

// The count, as MARCHANT, of the orders of the load list of NS whose representative is the
// client itself under a commission type of composition 'R' (a select-list item).
QStringList SqlMarchantCarga();
// The financial documents of the invoices under key 7 (newest outgoing invoice first).
QStringList SqlDocumentosFinanceiros();

// Keys 8 (duplicatas) and 9 (boletos) emptied and filled from the rows of the financial
// documents query (`duplicata` 'S' goes under 8).
struct TDocumentosFinanceirosCarga {
    bool duplicatas = false;
    bool boletos = false;
    Variant empresa;             // the company of the first row
    Variant romaneio;            // the first row's load list
    QString distribuir;          // and its distribution flag
    double marchant = 0;         // its orders of butcher representatives
};
TDocumentosFinanceirosCarga DistribuiDocumentosFinanceiros(TQuery& documentos);

// Which duplicata statement of the billed-invoice form a named edition reads: by the
// company's activity and the load list.
enum class TSqlDuplicataDocumentos { Impressao, Marchant, MetodoC, SemTitulo };
TSqlDuplicataDocumentos EscolheSqlDuplicataDocumentos(const QString& ramoAtividade, const TDocumentosFinanceirosCarga& docs,
                                                      bool romaneioComMarchantComissao3);

// The billed-invoice form, which every duplicata edition of the module runs on, belongs
// to billing, a floor above: billing lends these (at the module's start-up).
struct TFormDuplicataEdicaoCarga {
    // The form itself, which the edition is called with.
    TF_Nota_Faturada* form = nullptr;
    // Whether the load list has orders of a commission-3 marchant (the form's Q_VerificaMarchant).
    std::function<bool(double romaneio)> romaneioComMarchantComissao3;
    // The form's duplicata statement that the edition reads.
    std::function<void(TSqlDuplicataDocumentos sql)> usaSqlDuplicata;
    // The invoices' key list the edition reads, its special conditions to be checked again.
    std::function<void(const QString& clausulaIn)> usaClausulaIn;
};
// Gives the form, created when there is none yet.
using TAbreFormDuplicataEdicaoCarga = std::function<TFormDuplicataEdicaoCarga()>;
void RegistraFormDuplicataEdicaoCarga(TAbreFormDuplicataEdicaoCarga abre);

// Runs the named duplicata edition for the invoices under key 8. The name is looked up,
// in capitals, among the exports of the billed-invoice kind only; the edition gets that
// form (as every duplicata edition of the module expects), with the duplicata statement
// chosen for the load and the invoices under key 0 and in its key list. A name the
// module does not export (or whose edition is not built) raises ErroCarregandoDll with
// "erro tratado", and so does a module whose billed-invoice form was not lent.
void ImprimeDuplicataEdicaoDocumentos(const QString& nome, const TDocumentosFinanceirosCarga& docs);
// The standard duplicata of the boleto worker (its Q_Duplicata over key 8), previewed
// when it has rows.
void ImprimeDuplicataPadraoDocumentos(const Variant& empresa);

// The duplicata step of "Documentos" (the keys already split): empty layout prints
// nothing, "PADRAO" the standard report, a named edition through the export table (its
// failure is one error box and the run goes on), anything else a warning and an abort.
void ImprimeDuplicatasDocumentos(const TDocumentosFinanceirosCarga& docs);

// ---------------------------------------------------------------- boletos

// True when no receivable title of the outgoing invoices under key 9 is still open.
bool todosTitulosBaixados();
extern const QString kAvisoTitulosBaixadosDocumentos;

// The receivable titles of the invoices under key 7 grouped by collection kind, account
// and Supplier Pay authorisation, each with its account text.
QStringList SqlTitulosBoletoDocumentos();
// Walks the title groups (the query opened again): a Supplier Pay authorised group
// passes, any other one when its account passes the boleto homologation check (which
// shows its warning); the first failure gives false, and so does no group at all.
bool VerificaTitulosBoletoDocumentos(TQuery& grupos);

// ---------------------------------------------------------------- selection

// Walks the selection from its current row: a document that is not 'A' is refused when it
// is not 'D' or 'P', or is 'D' or 'P' in normal emission. Refused numbers: warning and
// abort; no row at all: warning and abort.
void VerificaSelecaoAutorizadaDocumentos(TQuery& selecao);

// ---------------------------------------------------------------- reports of the load

// The return vouchers not yet used of one invoice (:id_nota_fiscal).
QStringList SqlVoucherDocumentos();
// The pending stubs of the customers of the load lists under key 14.
QStringList SqlCanhotosPendentesDocumentos();
// The four copies of the pallet voucher of one invoice (:p_id_nota_fiscal).
QStringList SqlValePalletDocumentos();
std::unique_ptr<TppReport> MontaVoucherDocumentos(TQuery& q);
std::unique_ptr<TppReport> MontaCanhotosPendentesDocumentos(TQuery& q);
std::unique_ptr<TppReport> MontaValePalletDocumentos(TQuery& q);
// Opens the query (already parametrised) and, when it has rows, previews the report
// (built once into `relatorio`). False when there was nothing to show.
bool MostraRelatorioDocumentos(TComponent* dono, TQuery& q, std::unique_ptr<TppReport>& relatorio,
                               const std::function<std::unique_ptr<TppReport>(TQuery&)>& monta);
// The logo image of one of the three reports above (null when it has none), and their
// logo handlers, run before each print: the first time the report prints with its logo
// visible, the image receives the company's logo and stays loaded; a failure is ignored.
TRpImage* LogoRelatorioDocumentosCarga(const TRpReport& relatorio);
void ppVoucherBeforePrint(TppReport& ppVoucher);
void ppRelatorioBeforePrint(TppReport& ppRelatorio);
void ValePalletBeforePrint(TppReport& ValePallet);

// ---------------------------------------------------------------- undo billing

// Whether a row of the load list is exempt from the typing rule of the undo: an order
// billed in advance, a third party's CT-e or (when `reentregaIsenta`) a redelivery. A
// look-up that fails counts as not exempt.
bool LinhaIsentaDesfazerFaturamento(TQuery& linha, bool reentregaIsenta);

// The undo of the current row of a load-list query (Sequencial_romaneio,
// sequencial_pedido, SEQUENCIAL_NOTA_SAIDA, REENTREGA) in a transaction of its own: the
// package, the retained ICMS-ST units of a row that is no redelivery given back, and the
// reclassification webhook told last, before the commit, so that a failing webhook rolls
// the undo of that invoice back (its log rows stay: the webhook logs on its own connection).
using TWebhookDesfazerFaturamento = std::function<void(const QString& romaneio, const QString& operacao)>;
void DesfazerFaturamentoLinhaRomaneio(TQuery& romaneio, TQuery& verificaControle, const TWebhookDesfazerFaturamento& webhook);
QStringList SqlVerificaControleIcmsSt();

// ---------------------------------------------------------------- the screens' commands

// Whether the configuration's country (CODIGO_PAIS_EMPRESA 5860) locks the paper-invoice
// panel rather than the action buttons while "Documentos" runs.
bool PaisComPainelImpressaoDocumentos();

// Calls `bloqueia(false)` on creation and `bloqueia(true)` when it goes, whatever happened.
class TControlesBloqueadosDocumentos {
public:
    explicit TControlesBloqueadosDocumentos(std::function<void(bool)> habilita);
    ~TControlesBloqueadosDocumentos();
    TControlesBloqueadosDocumentos(const TControlesBloqueadosDocumentos&) = delete;
    TControlesBloqueadosDocumentos& operator=(const TControlesBloqueadosDocumentos&) = delete;

private:
    std::function<void(bool)> habilita_;
};

// What a screen hands to the NF-e branch of "Documentos".
struct TTelaDocumentosCarga {
    TComponent* dono = nullptr;
    std::function<TQuery*()> selecionarNFe;     // the ticked invoices of the visible tab (key 1)
    TQuery* documentosFinanceiros = nullptr;     // Q_Documentos_Financeiros
    std::function<bool()> verificaTitulosBoleto; // the boleto homologation of the titles of key 7
    TQuery* voucher = nullptr;                   // QVoucher (:id_nota_fiscal)
    std::unique_ptr<TppReport>* ppVoucher = nullptr;
    TQuery* relatorio = nullptr;                 // Q_Relatorio (pending stubs)
    std::unique_ptr<TppReport>* ppRelatorio = nullptr;
    TQuery* valePallet = nullptr;                // Q_ValePallet (:p_id_nota_fiscal)
    std::unique_ptr<TppReport>* ppValePallet = nullptr;
};

// The NF-e branch of "Documentos": the selection under key 7, the financial documents
// split under keys 8 and 9, the duplicatas, the check of authorised invoices, the
// boletos (settled titles only warn), the return voucher of the last selected invoice,
// the keys emptied, then the pending stubs and the pallet voucher (whose errors are
// ignored).
void ImprimeDocumentosNotasCarga(const TTelaDocumentosCarga& tela);

// The pallet voucher of one invoice previewed when it has one; a failure is ignored.
void MostraValePalletDocumentos(TComponent* dono, TQuery& valePallet, std::unique_ptr<TppReport>& relatorio, double idNotaFiscal);

// The invoice a certificate or transit guide is printed for, as the selection's row
// gives it: the certificate form and its editions read it there and nowhere else.
struct TNotaCertificadoCarga {
    Variant empresa;                // codigo_empresa: whose printing parameters apply
    double sequencialNotaSaida = 0; // sequencial_nota: the outgoing invoice's key
    double notaSaida = 0;           // numero_documento
    QString cidade;                 // the issuing company's town, " - ", its state
    QString nomeEmpresa;            // and its legal name
};
// The row the selection stands on, as the invoice in print.
TNotaCertificadoCarga NotaCertificadoDaSelecao(TQuery& selecao);

// The certificate form of one invoice, shown modally and freed. The form belongs to the
// printing of certificates, a floor above, which lends this (at the module's start-up).
using TMostraCertificadoCarga = std::function<void(const TNotaCertificadoCarga& nota)>;
void RegistraCertificadoCarga(TMostraCertificadoCarga mostra);

// "Certificados": the selection checked as for the documents, then the certificate form
// once per selected invoice, from the first, each handed its row (an error when no form
// was lent).
void ImprimeCertificadosCarga(TQuery& selecao);

// The CT-e of the selection (`id_cte`) under key 16 for the transport documents form;
// errors of the selection are ignored.
void ColocaCTeDocumentosCarga(const std::function<TQuery*()>& selecionarCTe);

// ---------------------------------------------------------------- boletos after sending

// The boletos of sent invoices by the account's remittance kind: "SM" generates them here
// (sent again when the first invoice's boleto already has a digitable line), "PM", "PA"
// and "PG" go to the registration service, any other kind issues nothing. The query is
// reopened first.
void GeraBoletosAposEnvioCarga(TQuery& selecao, const std::function<QString()>& tipoRemessa,
                               const std::function<void(TOperacaoBoleto)>& gerar, const std::function<void()>& registrar);

// The boletos of the authorised invoices of the selection: their ids under key 7, the
// outgoing invoices without a duplicata under key 9; with the kind "SM" and some boleto
// due, when the titles pass their check, the boleto worker generates and sends them for
// the company of the last financial row (logging start and outcome). Keys 7 and 9 are
// emptied afterwards; any error is one red log line.
struct TBoletosEnvioCarga {
    TQuery* documentosFinanceiros = nullptr;
    std::function<QString()> tipoRemessa;
    std::function<bool()> verificaTitulos;
    std::function<void(const QString&, TColor)> log;  // the calling screen's own log
};
void GeraBoletosNotasEnviadasCarga(TQuery& selecao, TOperacaoBoleto operacao, const TBoletosEnvioCarga& c);
