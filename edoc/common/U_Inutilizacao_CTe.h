#pragma once
// TF_Inutilizacao_CTe: "Inutilização CTe", the voiding of a range of CT-e numbers of one
// series for one issuing carrier, through the manager server. An accepted voiding is
// recorded with its protocol and the form is ready for the next range; the ranges voided
// before for the issuer are listed.
#include "framework/bases/C_DetailGrid5.h"
#include <memory>

class TQuery;
class TUpdateSQL;
class TDataSource;
class TDBEdit;
class TComboBox;
class TEdit;
class TIdHTTP;
class TcxGrid;
class TcxGridDBTableView;

class TF_Inutilizacao_CTe : public TF_DetailGrid5 {
    NF_CLASS(TF_Inutilizacao_CTe, TF_DetailGrid5)
public:
    explicit TF_Inutilizacao_CTe(TComponent* owner = nullptr);
    ~TF_Inutilizacao_CTe() override;

    void inutiliza();
    void enviarInutilizacaoCTe(const QString& faixaInicial, const QString& faixaFinal, const Variant& empresa, const QString& serie,
                               const QString& motivo);
    void validaException(const QString& retorno);
    void validaRetornoInutilizacao(const QString& retorno);
    void setarProtocolo(const QString& numero_protocolo) { vProtocolo = numero_protocolo; }
    void setarRetorno(const QString& retorno_edoc) { vRetorno = retorno_edoc; }
    void atualizaGrid();
    void setarEmitenteDefault();

    void FormShow(TObject* Sender) override;
    void B_GravaClick(TObject* Sender) override;
    void Q_inutilizacaoCTeAfterInsert(TDataSet* DataSet);
    void Q_inutilizacaoCTeBeforePost(TDataSet* DataSet);
    void sbEmitenteClick(TObject* Sender);
    void edtEmitenteExit(TObject* Sender);
    void edtEmitenteKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBLookupComboBox1CloseUp(TObject* Sender);

    // The company chosen in the drop-down (Null when none).
    Variant EmpresaEscolhida() const;

    QString ServerURL;
    QString vProtocolo;
    QString vRetorno;
    double vEmitenteDefault = 0;
    std::unique_ptr<TIdHTTP> IdHTTP1;
    TQuery* Q_inutilizacaoCTe;
    std::unique_ptr<TUpdateSQL> upd_inutilizacaoCTe;
    TQuery* Q_Inutilizacoes;
    TQuery* Q_Empresa;
    TQuery* Q_BuscaEntidade;
    TDataSource* DS_inutilizacaoCTe;
    TDataSource* DS_Inutilizacoes;
    TDBEdit* edtSerie;
    TDBEdit* edtFaixaInicial;
    TDBEdit* edtFaixaFinal;
    TDBEdit* edtMotivo;
    TComboBox* DBLookupComboBox1;
    TEdit* edtEmitente;
    TSpeedButton* sbEmitente;
    TLabel* lblNomeEmitente;
    TcxGrid* cxGridInutilizacoes;
    TcxGridDBTableView* cxGridInutilizacoesDBTV;

    static QStringList SqlConsultas();

private:
    std::vector<Variant> empresas_;
    void GravaRegistro(const QString& protocolo);
};
