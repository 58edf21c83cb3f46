#pragma once
// TF_GerarFrete: "Gerar Frete", the road freight bills (CTRC) of the invoices selected
// on the billed-invoice screen, for the billing screen's load list. The form gathers
// the sender, the price entry or the freight type, the cargo nature, the payer, the
// carrier, the weights and an observation, and hands them with the invoices to the
// freight package; the freight-bill browser then shows what it wrote. In automatic
// mode (the company computes the freight from its orders) the weight and freight come
// from the load list's orders.
#include "framework/bases/C_Form.h"
#include "platform/db/Query.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"

class TF_GerarFrete : public TF_Single_Form {
    NF_CLASS(TF_GerarFrete, TF_Single_Form)
public:
    explicit TF_GerarFrete(TComponent* owner = nullptr);
    ~TF_GerarFrete() override;

    // Created into F_GerarFrete, shown modally and released.
    static void Executa();

    bool automatico = false; // calcula_frete_automatico not 0

    TQuery Q_Parametros{kDataBase};            // :codigo_empresa
    TQuery Q_Peso{kDataBase};                  // :sequencial_nota_saida
    TQuery Q_FretePedidoAutomatico{kDataBase}; // :sequencial_romaneio
    TQuery Q_Transportadora{kDataBase};        // :sequencial_transportadora
    TQuery Q_Observacao{kDataBase};            // :sequencial_romaneio
    TQuery Q_Observacao_CTRC{kDataBase};       // :codigo_empresa
    TQuery Q_Remetente{kDataBase};             // :codigo_empresa
    TQuery Q_Entidade{kDataBase};              // :id_entidade
    TQuery Q_PrecoFrete{kDataBase};            // :id_preco_frete, :codigo_empresa
    TQuery Q_GeraFrete{kDataBase};

    TGroupBox* gb_Remetente = nullptr;
    TEdit* ed_Entidade = nullptr;
    TSpeedButton* b_Entidade = nullptr;
    TLabel* l_NomeEntidade = nullptr;
    TLabel* l_UFEntidade = nullptr;
    TGroupBox* gb_Manual = nullptr;
    TEdit* ed_PrecoFrete = nullptr;
    TSpeedButton* b_PrecoFrete = nullptr;
    TLabel* l_PrecoFrete = nullptr;
    TLabel* l_TipoFrete = nullptr;
    TEdit* ed_ValorTonelada = nullptr;   // "Valor / Tonelada"
    TEdit* ed_NaturezaManual = nullptr;
    TSpeedButton* b_NaturezaManual = nullptr;
    TLabel* l_NaturezaManual = nullptr;
    TEdit* ed_PesoNotas = nullptr;       // "Peso Notas"
    TEdit* ed_ConsiderarPeso = nullptr;  // "Considerar Peso"
    TEdit* ed_QtdeItens = nullptr;       // "Qtde Itens"
    TEdit* ed_Transportadora = nullptr;
    TSpeedButton* b_Transportadora = nullptr;
    TLabel* l_Transportadora = nullptr;
    TRadioGroup* rg_QuemPaga = nullptr;  // "Pago" / "A Pagar"
    TGroupBox* gb_Automatico = nullptr;
    TRadioGroup* rg_TipoFrete = nullptr; // "Carne", "Farinha", "Sebo"
    TEdit* ed_NaturezaAutomatico = nullptr;
    TSpeedButton* b_NaturezaAutomatico = nullptr;
    TLabel* l_NaturezaAutomatico = nullptr;
    TGroupBox* gb_Observacoes = nullptr;
    TMemo* m_Observacao = nullptr;
    TButton* b_ObservacaoPadrao = nullptr;
    TButton* b_ObservacaoTransporte = nullptr;
    TButton* b_GerarFrete = nullptr;

    void FormShow(TObject* Sender) override;
    void EntidadeExit();
    void PrecoFreteExit();
    void NaturezaExit(TEdit* campo, TLabel* descricao);
    void TransportadoraExit();
    void b_ObservacaoPadraoClick();
    void b_ObservacaoTransporteClick();
    void b_GerarFreteClick(TObject* Sender);

private:
    double Empresa() const;
    double Romaneio() const;
    void AbreAutomatico();
    void AbreManual();
    void FixaRemetente();
    double NumeroDe(TEdit* campo) const;
    QString ValorTexto(double v, int casas) const;
};

extern TFormSlot<TF_GerarFrete> F_GerarFrete;
