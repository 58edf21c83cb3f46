#pragma once
// The CF-e SAT of a point-of-sale coupon (a row of NORVA_PDV.CUPOM). The module never
// talks to the SAT device: every operation is an HTTP call to the e-document manager
// that fronts the device, at the address configured for the coupon's PDV. TSAT (one per
// operation) loads the coupon with its PDV's SAT settings, builds the TX2 text from tag
// queries, sends, consults, cancels and prints the coupon and writes the outcome back
// to the coupon; TF_SAT, never shown, holds its queries and its HTTP client.
#include "services/manager/U_ProtocoloManager.h"
#include "edoc/common/U_RegistrosCupom.h"
#include "platform/core/Component.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Forms.h"
#include "shell/routines/U_NORVA_Retorno.h"
#include "platform/core/Variant.h"
#include <exception>
#include <functional>
#include <initializer_list>
#include <vector>

class TDataSet;
class TFDConnection;
class TFDQuery;
class TIdHTTP;
class TQuery;
class TRichEdit;

// The manager knows no SAT coupon for the integration id asked for.
class TRegistroNaoEncontrado : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "TRegistroNaoEncontrado"; }
};

// The library's FireDAC connection (the data module's FDConnection1 once the host
// attached it; otherwise a connection of the coupon operations over the session of
// "Data_Base"). The coupon operations run their statements and transactions on it.
TFDConnection& ConexaoFireDACCupom();

// What a coupon operation does at its end, also after a failure or an abort.
class TAoFimCupom {
public:
    explicit TAoFimCupom(std::function<void()> f) : f_(std::move(f)) {}
    // A failure of the closing steps is raised unless another failure is already on its way.
    ~TAoFimCupom() noexcept(false)
    {
        if (std::uncaught_exceptions() == 0) {
            f_();
            return;
        }
        try {
            f_();
        } catch (...) {
        }
    }
    TAoFimCupom(const TAoFimCupom&) = delete;
    TAoFimCupom& operator=(const TAoFimCupom&) = delete;

private:
    std::function<void()> f_;
};

// A column of a settings row as text; empty when the row is closed or lacks the column
// (the screen's own manager settings carry no point-of-sale columns).
QString ValorParametroCupom(TDataSet* parametros, const char* coluna);

// A query of the coupon operations on that connection, owned by `dono`.
TFDQuery* NovaConsultaCupom(TComponent* dono, const char* nome, std::initializer_list<const char*> linhas = {});

// One write of a coupon on that connection (or on "Data_Base" with tcBDE): committed at
// once by its own transaction, or left to the caller's open one; a failure raises
// `falha` followed by the cause.
void ExecutaBlocoCupom(const QString& bloco, const std::vector<std::pair<QString, Variant>>& valores, const QString& falha,
                       TTipoConexao tipo = tcDBE);

// Runs a coupon cancellation in a FireDAC transaction of its own (one the caller already
// holds stays the caller's): confirmed when `cancela` returns true, rolled back when it
// returns false. A failure is shown, rolled back, handed to `registraFalha` and aborted.
void CancelaCupomEmTransacaoPropria(const std::function<bool()>& cancela, const std::function<void(const QString&)>& registraFalha);

// Downloads the PDF whose address a manager answered into the user's temporary folder as
// `arquivo` (through BaixaArquivoDoManager, so an address off the manager's own scheme,
// host and port is refused).
QString BaixarPdfDoManager(TIdHTTP& http, const QString& baseManager, const QString& endereco, const QString& arquivo);

class TF_SAT : public TForm {
    NF_CLASS(TF_SAT, TForm)
public:
    explicit TF_SAT(TComponent* owner = nullptr);
    ~TF_SAT() override;

    // The tag lines of the current row: columns up to the one named "FIM", null ones
    // left out, each value's characters replaced and its lines joined into one.
    void GerarTags(QStringList& arquivo, const TDataSet& Q_Tags);
    static QString ReplaceCaracteres(const QString& value);

    TFDQuery* Q_PDV_CUPOM;
    TQuery* Q_PDV_CUPOM_DBE;
    TFDQuery* Q_PARAMETRO_PDV;
    TFDQuery* Q_TagsSAT;
    TFDQuery* Q_TagsSatItem;
    TFDQuery* Q_TagsRecebCupom;
    TFDQuery* Q_TagsSAT_Soma_Totais;
    std::unique_ptr<TIdHTTP> IdHTTP1;
    QList<TQuery*> Consultas() const;
};

// The shared instance: made by the first TSAT that finds none, freed by TSAT's destructor.
extern TFormSlot<TF_SAT> F_SAT;

class TSAT {
public:
    // The coupon with its PDV's SAT settings, checked in order (the first failing
    // setting raises its message).
    TSAT(double id_cupom, TTipoConexao tipoConexao);
    // Only the communication settings of one PDV.
    explicit TSAT(double sequencialPDV);
    ~TSAT();
    TSAT(const TSAT&) = delete;
    TSAT& operator=(const TSAT&) = delete;

    TRetornoManager enviarCFESat(int vExisteCST900, TNFCe& rCFe, TDataSet* q_Parametros, TRichEdit* mmFita);
    void GerarTX2Sat(int vExisteCST900, TNFCe& rCFe, TDataSet* q_Parametros, TRichEdit* mmFita);
    TRetornoManager ConsultarCFeSAT();
    TRetornoManager CancelarCFESAT(const QString& Chave_Acesso, const QString& justificativa);
    QString ImprimirCFE(const QString& chaveAcesso);

    QString chave() const { return FChave; }
    QString descricao() const { return FDescricao; }
    QString numeroCupom() const { return FNumeroCupom; }
    QString protocolo() const { return FProtocolo; }
    QString delimitador() const { return FDelimitador; }
    QString Stat() const { return FStat; }
    QString NomeImpressora() const { return FNomeImpressora; }
    QString Serie() const { return FSerie; }
    QString BaseSAT() const;

private:
    void VerificarExcecao(const QString& retorno);
    void LerRetornoEnvio(const QString& retorno);
    void LerRetornoConsulta(const QString& retorno);
    void LerRetornoCancelamento(const QString& retorno);
    void GravarTX2(const QString& tx2);
    void AtualizarCupom(const QString& situacao);
    void PreparaCookie(const QString& cnpj, const QString& grupo, const QString& usuario, const QString& senha);
    QString Get(const QString& caminho);
    QString Post(const QString& caminho, const QString& linha);

    QString FPortaSat, FIpSat, FSerie;
    QString FSenhaSat;  // the cookie's: with it the SAT's address must be HTTPS off this machine
    double FSequencialPDV = 0;
    QString FIdCupom, FDelimitador, FDescricao, FChave, FNumeroCupom, FProtocolo, FStat, FNumeroCupomConsulta;
    QString FNomeImpressora, FFormaImpressao, FDataEmissao, FHoraEmissao;
};
