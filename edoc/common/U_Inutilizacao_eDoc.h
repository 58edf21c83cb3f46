#pragma once
// TF_Inutilizacao_eDoc: "Inutilização", the voiding of a range of NF-e or NFS-e numbers
// of one series of the current company. NFS-e always go through the manager server;
// NF-e through it when the company's messenger is the manager, else through the NF-e
// component of the screen that opened the form. An accepted voiding is recorded with its protocol; a refused
// one records nothing. The ranges voided before are listed.
#include "framework/bases/C_DetailGrid5.h"
#include "shell/routines/U_NORVA_Retorno.h"
#include <functional>
#include <memory>

class TQuery;
class TUpdateSQL;
class TDataSource;
class TDBEdit;
class TComboBox;
class TIdHTTP;
class TcxGrid;
class TcxGridDBTableView;
class IImplementsEdoc;

// What both voiding forms do with the manager's reply: accepted when it holds "|102|"
// and neither "EXCEPTION" nor a rejection; otherwise the text after its second comma is
// raised.
void validaExceptionInutilizacao(const QString& retorno);

// The voiding record takes the accepted protocol and is written in a transaction of its
// own (inside a caller's, the caller's).
void GravaProtocoloInutilizacao(TQuery& registro, const QString& protocolo);

// The typed range of a voiding record, checked in order (numbers, series, with
// `exigeEmitente` the emitter, the range's order, a reason of 15 characters); the first
// failure is shown and aborts.
void ConfereFaixaInutilizacao(TQuery& registro, bool exigeEmitente);

// The question both voiding forms ask before a range is voided; true on "Yes".
bool ConfirmaInutilizacao();

// What both voiding forms do on "Gravar": the typed range is checked, the company written
// on the record, and `envia` is given the range, the company, the series and the reason;
// a failure other than an abort is raised as the voiding's own problem.
using TEnviaInutilizacao = std::function<void(const QString& faixaInicial, const QString& faixaFinal, const Variant& empresa,
                                              const QString& serie, const QString& motivo)>;
void InutilizaFaixa(TQuery& registro, bool exigeEmitente, const Variant& empresa, const TEnviaInutilizacao& envia);

class TF_Inutilizacao_eDoc : public TF_DetailGrid5 {
    NF_CLASS(TF_Inutilizacao_eDoc, TF_DetailGrid5)
public:
    // `tela`: the e-document screen that opens the form, which voids through its NF-e
    // component (none: that path is refused).
    explicit TF_Inutilizacao_eDoc(TComponent* owner = nullptr, IImplementsEdoc* tela = nullptr);
    ~TF_Inutilizacao_eDoc() override;

    // Kept for the unit, not per window: the kind (0 NF-e, 1 NFS-e), the protocol and
    // answer of the last voiding.
    static void setarTipoInutilizacao(double pnota_servico_eletronica);
    static void setarProtocolo(const QString& numero_protocolo);
    static void setarRetorno(const QString& retorno_edoc);
    static double TipoInutilizacao();
    static QString Protocolo();
    static QString Retorno();

    void inutiliza();
    void enviarInutilizacao(const QString& faixaInicial, const QString& faixaFinal, const Variant& empresa, const QString& serie,
                            const QString& motivo);
    void validaException(const QString& retorno) { validaExceptionInutilizacao(retorno); }
    void validaRetornoInutilizacao(const QString& retorno);
    void gravarXMLInutilizacao(double idInutilizacao, const QString& xml);

    void FormShow(TObject* Sender) override;
    void B_GravaClick(TObject* Sender) override;
    void Q_inutilizacaoEdocAfterInsert(TDataSet* DataSet);
    void cmbOperacaoKeyPress(TObject* Sender, QChar& Key);
    void cmbOperacaoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);

    QString ServerURL;
    std::unique_ptr<TIdHTTP> IdHTTP1;
    TQuery* Q_inutilizacaoEdoc;
    std::unique_ptr<TUpdateSQL> upd_inutilizacaoEdoc;
    TQuery* Q_Inutilizacoes;
    TDataSource* DS_inutilizacaoEdoc;
    TDataSource* DS_Inutilizacoes;
    TDBEdit* edtSerie;
    TDBEdit* edtFaixaInicial;
    TDBEdit* edtFaixaFinal;
    TDBEdit* edtMotivo;
    TComboBox* cmbOperacao;
    TcxGrid* cxGridInutilizacoes;
    TcxGridDBTableView* cxGridInutilizacoesDBTV;

    // The statements of the form, for the stand-in's checks.
    static QStringList SqlConsultas();

private:
    IImplementsEdoc* FTela = nullptr;
    void AbreConsultas();
    // Writes the record with its protocol in a transaction of its own.
    void GravaRegistro(const QString& protocolo);
};
