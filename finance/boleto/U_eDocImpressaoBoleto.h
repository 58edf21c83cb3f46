#pragma once
// TF_eDocImpressaoBoleto: the boleto generation worker. Callers create it (into
// F_eDocImpressaoBoleto), set a few fields, put the keys of their invoices (key 9) or
// titles (key 10) into NORVA.CLAUSULA_IN, call one operation and release it; it is never
// shown. Each boleto it generates is filled from the boleto query, checked against the
// account's homologated parameters, rendered to a PDF in the user's private temporary
// folder, stored with its title (NORVA_FIN.TITULO_RECEBER_BOLETO, the digitable line in
// NORVA_FIN.TITULO_RECEBER.LINHA_DIGITAVEL_BOLETO), notified and, at the end of the run,
// merged and printed unless billing called.
//
// Failures are reported by one convention (Reporta): raised as exceptions when a
// receivable screen drives the worker (ImpressaoBoletoPelaTelaTituloReceber), else
// shown as an error dialog followed by a silent abort.
#include "finance/boleto/U_BoletoPreenchimento.h"
#include "finance/boleto/gbCobranca.h"
#include "framework/bases/C_Form.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Variant.h"
#include "platform/db/Query.h"
#include "platform/report/PPReport.h"
#include "shell/routines/U_NORVA_BD.h"
#include <array>
#include <functional>
#include <memory>

class TQuery;
class IComponenteBoleto;


#include "finance/boleto/U_OperacaoBoleto.h"

class TF_eDocImpressaoBoleto : public TF_Single_Form {
    NF_CLASS(TF_eDocImpressaoBoleto, TF_Single_Form)
public:
    explicit TF_eDocImpressaoBoleto(TComponent* owner = nullptr);
    explicit TF_eDocImpressaoBoleto(TApplication* app);
    ~TF_eDocImpressaoBoleto() override;

    // ---- state fields ----
    int Faturamento = 0;          // 1: billing calls; the run's boletos are not printed at its end
    Variant Empresa = 0.0;        // the company of the run
    int Imprimir = 1;             // 1 print, 0 preview or open
    double ID_SERASA_PEFIN_ITEM = 0;
    bool ImpressaoBoletoPelaTelaTituloReceber = false;
    bool VDivergenciaHomologacao = false;
    int EnviaBoletoApenasSeNaoExistir() const { return FEnviaBoletoApenasSeNaoExistir; }
    void EnviaBoletoApenasSeNaoExistir(int v) { FEnviaBoletoApenasSeNaoExistir = v; }
    void SetEnviaBoletoApenasSeNaoExistir(int v) { EnviaBoletoApenasSeNaoExistir(v); }

    // The boleto data of the selected titles, and its variant through the invoices.
    TQuery Q_Impressao_Boleto_Laser{kDataBase};
    TQuery Q_Impressao_Boleto_Avulsa_Laser{kDataBase};
    TQuery Q_Parametros{kDataBase};
    TQuery Q_DadosCedente{kDataBase};
    TQuery Q_Observacao_Banco{kDataBase};
    TQuery Q_AgenciaBoleto{kDataBase};
    TQuery Q_ParametrosFinanceiro{kDataBase};
    TQuery qryDadosEmail{kDataBase};
    TQuery qryEntidade{kDataBase};
    TQuery Q_Duplicata{kDataBase};
    QString sql_boleto_laser, sql_boleto_avulso;
    QString V_DadosAgenciaBoleto, V_PostoAgencia, V_ObservacaoBoleto;
    Variant Banco_Correspondente, conta_correspondente;
    double banco_NN = 0, sequencial_conta = 0;
    // The boleto of the title in hand.
    TgbTitulo gbBoleto;

    // Generation with the origin and operation its caller's situation asks for: the
    // result of GerarBoleto.
    bool GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar, bool SomenteLinhaDigitavel);
    // Origem "A": the titles of the invoices under key 9; else those under key 10.
    // Operacao "N" generate and send, "I" print, "V" preview.
    bool GerarBoleto(const QString& Origem, const QString& Operacao, int OpcaoValor, TDateTime DataBase,
                     const QString& Justificativa, bool regerar, bool Enviar, bool SomenteLinhaDigitavel);

    // ---- stored boletos ----
    bool GravaBoletoGerado(const QString& Caminho, const QString& Origem, const QStringList& Mensagem,
                           const QString& LocalPagamento, const std::array<QString, 8>& Linhas, const QString& LinhaDigitavel,
                           const QString& Justificativa, double Valor, double SequencialTitulo);
    static bool ExisteBoletoGerado(double SequencialTitulo);
    // The newest stored boleto of the title written to the temporary folder; "" when
    // there is none or it cannot be written. Never raises.
    static QString carregarBoleto(double SequencialTitulo);
    static QString NomeArquivoBoleto(double SequencialTitulo);
    bool ImprimeBoletoGerado(double SequencialTitulo, bool Visualizar);
    bool ImprimeBoletosGerados(const QStringList& Boletos);

    // ---- notification ----
    bool GerarNotificacaoEnvioBoleto(double SequencialTitulo, const QString& Caminho, bool Enviar);
    bool GerarNotificacaoEnvioBoleto(double SequencialTitulo, bool Enviar) { return GerarNotificacaoEnvioBoleto(SequencialTitulo, QString(), Enviar); }
    QString EmailsEntidade(const Variant& idEntidade);

    // The observation with the title's values (the current row of the boleto query).
    QString SubstituiVariaveisObservacao(const QString& texto, int gerarObsPadrao, int opcaoValor);

    // ---- the standard duplicata report of the invoices under key 8 ----
    std::unique_ptr<TppReport> ppRpDuplicata;
    // Sets Q_Duplicata's statement and lays the report out over it (open the query to print).
    void MontaRelatorioDuplicata();

    // ---- the optional boleto component of an account ----
    void ImprimeBoletoComponente();
    void ConfiguraContaComponente(IComponenteBoleto& cbx);
    void PreencheDocumentoComponente(IComponenteBoleto& cbx);
    static QString HtmlReciboBanco(double banco);
    Variant CaminhoExe;

    // The hidden "&Impressão" action: prints the boletos of the invoices under key 9 on
    // the laser printer (or previews them when Imprimir is 0), storing nothing.
    void B_ImpressaoLaserClick(TObject* Sender);

    // The reporting convention: raises on the receivable screens, else an error dialog
    // and a silent abort.
    [[noreturn]] void Reporta(const QString& mensagem);

private:
    int FEnviaBoletoApenasSeNaoExistir = 0;
    QString Calculo_Mora, Calculo_Multa, Metodo_Faturamento;
    QString NumeroBoletoTitulo;
    double Seq_Titulo = 0, Codigo_Banco = 0;
    int ObservacaoValorAbatimento = 0, ObservacaoDiasProtesto = 0;
    bool consultasPreparadas_ = false;

    void PreparaConsultas();
    void PreparaDuplicata();
    void LeConfiguracaoBoleto();
    void EscolheTextoBoleto(const QString& Origem);
    void VerificaBancoEConta();
    void VerificaJuntadorPdf();
    void AbreParametrosDaExecucao();
    QString GeraNossoNumeroTitulo();
    void VerificaFaixaDoTitulo();
    void CarregaCamposTitulo();
    void ReabreAgenciaBoleto();
    TEntradaBoleto EntradaDoTitulo(int OpcaoValor);
    QString GeraBoletoTitulo(const QString& Origem, int OpcaoValor, const QString& Justificativa, bool envia,
                             bool& resultado, bool& imprimeNoFim);
    TObservacaoBoleto ObservacaoDoTitulo(int OpcaoValor);

private:
    void Monta();
};

extern TFormSlot<TF_eDocImpressaoBoleto> F_eDocImpressaoBoleto;

// The e-document screens' boleto step after sending a company's documents (keys 7 and
// 9 of NORVA.CLAUSULA_IN set by the screen, its title check passed): logs the start,
// generates and sends the boletos of titles without one (opEnviar, or opReenviar), logs
// the outcome in the calling screen's log (without one, the first e-document screen's),
// clears keys 7 and 9 and releases the worker, also when the run failed. A refusal inside
// the run is its failure.
bool GeraBoletosEnvioEdoc(double Empresa, TOperacaoBoleto Operacao,
                          const std::function<void(const QString&, TColor)>& log = {});
// The e-document screens' boleto printing of the selected documents (invoices under key
// 9): settled titles only warn, else every boleto is produced and shown; keys 7, 8 and
// 9 are cleared and the worker freed afterwards.
bool ImprimeBoletosDocumentosEdoc(double Empresa);

// Clears the flag that keeps the notification's missing-address warnings to one per
// worker (a new worker logs them again).
void ReiniciaAvisoNotificacaoBoleto();
