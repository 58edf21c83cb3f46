#pragma once
// TF_Faturamento_Detalhe_Romaneio: the load-list detail editor. The billing screen
// creates it into F_Faturamento_Detalhe_Romaneio around each closing or freight action
// and edits the current row of its Q_Romaneio with AlteraRegistro; every edit is bound
// to the billing screen's DS_Romaneio, so the screen's post rules judge what is typed
// here and focus DBEdit6 (seal) or edtPedidoCTe (CT-e order) when they refuse.
// The freight value itself is changed only through b_AlterarFrete, by a user whose
// confirmed login has the right to close sales freight.
#include "framework/bases/C_DetailGrid2.h"

class TF_Faturamento;
class TDBEdit;
class TDBText;
class TDataSource;
class TGroupBox;
class TLabel;
class TcxButton;

class TF_Faturamento_Detalhe_Romaneio : public TF_DetailGrid2 {
    NF_CLASS(TF_Faturamento_Detalhe_Romaneio, TF_DetailGrid2)
public:
    // The editor works on `faturamento` (the billing screen's global instance unless given).
    explicit TF_Faturamento_Detalhe_Romaneio(TComponent* owner = nullptr, TF_Faturamento* faturamento = nullptr);
    ~TF_Faturamento_Detalhe_Romaneio() override;

    TF_Faturamento* Faturamento = nullptr;

    TGroupBox* gbRomaneio = nullptr;        // "Romaneio"
    TDBText* txtRomaneio = nullptr;         // SEQUENCIAL_ROMANEIO
    TDBEdit* DBEdit6 = nullptr;             // NUMERO_LACRE
    TDBEdit* edtQuantidadeGancho = nullptr; // QUANTIDADE_GANCHO
    TDBEdit* edtQuantidadePallet = nullptr; // QUANTIDADE_PALLET
    TDBEdit* edtPesagem = nullptr;          // ID_PESAGEM
    TDBText* txtPesagem = nullptr;          // DESCRICAO_PESAGEM
    TDBEdit* edtSetorEntrega = nullptr;     // CODIGO_SETOR_ENTREGA
    TDBText* txtSetorEntrega = nullptr;     // DESCRICAO_SETOR_ENTREGA

    TGroupBox* gbTransporte = nullptr;      // "Transporte"
    TDBEdit* edtTransportadora = nullptr;   // SEQUENCIAL_TRANSPORTADORA
    TDBText* txtTransportadora = nullptr;   // RAZAO_SOCIAL
    TDBEdit* edtVeiculo = nullptr;          // CODIGO_VEICULO
    TDBText* txtVeiculo = nullptr;          // VEICULO_DESCRICAO
    TDBEdit* edtMotorista = nullptr;        // CODIGO_MOTORISTA
    TDBText* txtMotorista = nullptr;        // MOTORISTA_NOME
    TDBEdit* edtEntregador = nullptr;       // CODIGO_ENTREGADOR
    TDBText* txtEntregador = nullptr;       // ENTREGADOR_NOME
    TDBEdit* edtEntregador2 = nullptr;      // CODIGO_ENTREGADOR2
    TDBText* txtEntregador2 = nullptr;      // ENTREGADOR_NOME2
    TDBEdit* edtPedidoCTe = nullptr;        // ID_CTE_PEDIDO
    TDBEdit* edtTipoOperacao = nullptr;     // ID_TIPO_OPERACAO_TRANSP

    TGroupBox* gbFrete = nullptr;           // "Frete"
    TDBEdit* edtValorFrete = nullptr;       // VALOR_FRETE (read-only here)
    TDBEdit* edtJustificativa = nullptr;    // JUSTIFICATIVA_ALTERACAO_FRETE (read-only here)
    TcxButton* b_AlterarFrete = nullptr;    // "Alterar &Frete"

    // Posts a row being edited, asks a confirmed login and, for a user allowed to close
    // sales freight, edits the freight in TF_Faturamento_Detalhe_Romaneio_Frete; the row
    // is back in edit mode afterwards.
    void b_AlterarFreteClick(TObject* Sender);
    void FormShow(TObject* Sender) override;
};

// Set while the editor lives (from its creation to its release).
extern TFormSlot<TF_Faturamento_Detalhe_Romaneio> F_Faturamento_Detalhe_Romaneio;
