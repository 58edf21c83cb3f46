#pragma once
// TF_Solicita_Alteracao_Limite_Credito_Detalhe ("Detalhes Solicitação de Limite de
// Crédito"): the record editor of the credit-limit change requests, bound to the browser's
// query, with the customer's credit position beside the request. A sales order asks for a
// change through DadosCliente alone.
#include "framework/bases/C_DetailGrid5.h"
#include "platform/db/Query.h"
#include <memory>

class TDBEdit;
class TDBMemo;
class TDBText;
class TGroupBox;
class TLabel;
class TF_Solicita_Alteracao_Limite_Credito;

class TF_Solicita_Alteracao_Limite_Credito_Detalhe : public TF_DetailGrid5 {
    NF_CLASS(TF_Solicita_Alteracao_Limite_Credito_Detalhe, TF_DetailGrid5)
public:
    explicit TF_Solicita_Alteracao_Limite_Credito_Detalhe(TComponent* owner = nullptr);
    ~TF_Solicita_Alteracao_Limite_Credito_Detalhe() override;

    TDBEdit* DBE_Codigo = nullptr;        // CODIGO_CLIENTE
    TSpeedButton* B_ProcuraCliente = nullptr;
    TLabel* lblDocumento = nullptr;       // "CNPJ " / "CPF "
    TDBEdit* DBE_CGC = nullptr;
    TLabel* lblNome = nullptr;            // "Razão Social " / "Nome "
    TDBEdit* DBE_RazaoSocial = nullptr;
    TDBEdit* DBE_ValorSolicitado = nullptr;
    TDBMemo* DBM_Motivo = nullptr;
    TGroupBox* gbSituacaoCliente = nullptr;
    TDBText* dbtInfoSituacao = nullptr;
    std::unique_ptr<TQuery> Q_Situacao_Cliente;
    std::unique_ptr<TDataSource> DS_MainTable, DS_Situacao_Cliente;

    // The browser whose MainTable this editor edits; set by the browser that creates it.
    TF_Solicita_Alteracao_Limite_Credito* Solicitacoes = nullptr;

    // A new request of origin AOrigem ("PD" from an order) for the customer, shown modally;
    // it is written only when the user saves it.
    void DadosCliente(const QString& AOrigem, double ACodigoCliente);
    void DBE_CodigoExit(TObject* Sender);
    void B_ProcuraClienteClick(TObject* Sender);
    void ConfiguraTipoPessoa(const QString& tipoPessoa);
    // The two labels and the edit mask of the request's CGC field.
    void ConfiguraRotulosDocumento(const QString& rotuloDocumento, const QString& mascara, const QString& rotuloNome);
    // The requested value shown with thousands separators in its edit.
    void ConfiguraMascaraValorSolicitado();
    // The "Rede" column only for a customer of a network.
    void ExibeValoresRede();
    void Q_Situacao_ClienteAfterOpen(TDataSet* DataSet);
    void FormShow(TObject* Sender) override;
    void FormClose(TObject* Sender, TCloseAction& Action) override;

private:
    void HabilitaCliente(bool habilita);
};

// The customer look-up of the requests (result: the customer's code; Null without a choice).
Variant PesquisaClienteSolicitacao();

// The text an origin code of a request is shown with ("PD": "Pedido Desktop"); empty for an
// unknown code.
QString TextoOrigemSolicitacao(const QString& origem);
