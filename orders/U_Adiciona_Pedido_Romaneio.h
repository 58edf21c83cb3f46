#pragma once
// TF_AdicionaPedidoRomaneio ("Adiciona Pedido ao Romaneio"): the load-list builder. The
// left grid lists the closed orders that may still be loaded, the right grid the orders
// of the current load list in loading order. Orders are attached (">", ">>"), taken off
// ("<", "<<") and the list is sent to shipping. TF_AdicionaPedidoRomaneioCarregamento is
// the loading variant: the same screen under a policy that changes how a batch is
// numbered, whether the list is reversed when sent, whether SEFAZ is always asked and
// whether the screen may close with orders on its list.
#include "framework/bases/C_Form5.h"
#include "orders/U_DigitacaoPedidoSelecionaRomaneio.h"
#include <functional>
#include <memory>
#include <vector>

class TQuery;
class TDataSource;
class TDBGrid;
class TEdit;
class TGroupBox;
class TPanel;
class TCheckBox;
class TcxDateEdit;
class TButton;
class TRadioGroup;
class TColumn;

// What tells the loading variant apart from the plain builder.
struct TPoliticaRomaneio {
    bool ordemUnicaPorLote = false;        // every order of one action shares one loading order
    bool inverteOrdemAoEnviar = true;      // sending reverses the numbering under utiliza_ordem_entrega
    bool consultaSefazSempre = false;      // the SEFAZ client check runs whatever the parameters say
    bool fechaComPedidos = true;           // closing with orders asks to send or empty the list
    bool excluiSoSemItensRomaneio = false; // an emptied list goes only when no load-list item refers to it
    bool validaObjetoCusto = false;        // a batch must match the list's cost object
    bool listasCarregamento = false;       // the variant's own order lists, columns and weight
};

class TF_AdicionaPedidoRomaneio : public TF_Single_Form5, public TDestinoRomaneio {
    NF_CLASS(TF_AdicionaPedidoRomaneio, TF_Single_Form5)
public:
    explicit TF_AdicionaPedidoRomaneio(TComponent* owner = nullptr);
    ~TF_AdicionaPedidoRomaneio() override;

    TGroupBox* GroupBox1 = nullptr;   // "Pedidos"
    TGroupBox* GroupBox2 = nullptr;   // "Romaneio"
    TDBGrid* DBGrid1 = nullptr;
    TDBGrid* DBGrid2 = nullptr;
    TSpeedButton* b_Adiciona = nullptr;
    TSpeedButton* b_Adiciona_Todos = nullptr;
    TSpeedButton* b_Remove = nullptr;
    TSpeedButton* b_Remove_Todos = nullptr;
    TSpeedButton* b_Sobe = nullptr;
    TSpeedButton* b_Desce = nullptr;
    TSpeedButton* b_Romaneio = nullptr;
    TSpeedButton* b_enviar = nullptr;
    TLabel* Label4 = nullptr;   // order count
    TLabel* Label5 = nullptr;   // weight total
    TLabel* Label3 = nullptr;   // "Observações"
    TEdit* Edit1 = nullptr;     // observations
    // The filters and the client-name switch under the grids.
    TPanel* pnlFiltros = nullptr;
    TCheckBox* chkMeusPedidos = nullptr;
    TCheckBox* CHK_FiltroData = nullptr;
    TcxDateEdit* EDT_DataInicial = nullptr;
    TcxDateEdit* EDT_DataFinal = nullptr;
    TButton* B_Filtrar = nullptr;
    TRadioGroup* rdgNomeSocialRazaoSocial = nullptr;
    void chkMeusPedidosClick(TObject* Sender);
    void CHK_FiltroDataClick(TObject* Sender);
    void B_FiltrarClick(TObject* Sender);
    void rdgNomeSocialRazaoSocialPropertiesChange(TObject* Sender);
    // A title of the available grid orders the list by its column, ascending.
    void CliqueTitulo(TColumn* Column);
    void FormCanResize(TObject* Sender);
    void AjustaLayout();
    void Q_PedidosBeforeOpen();
    void Q_PedidosAfterOpen();
    void Q_Pedido_RomaneioAfterOpen();
    TQuery& PermissoesPedidos();
    void TrocaSqlPedidos(const QString& sql, const std::function<void()>& liga);
    std::unique_ptr<TQuery> Q_Pedidos;
    std::unique_ptr<TQuery> Q_Pedido_Romaneio;
    std::unique_ptr<TDataSource> DS_Pedidos;
    std::unique_ptr<TDataSource> DS_Pedido_Romaneio;

    QString vFiltro_digitacao_pedido = QStringLiteral("R");
    QString Q_PedidosEquipe, Q_PedidosRegiao;   // the plain statements, "/*FILTRO_PEDIDOS*/" inside
    QString Q_PedidoEquipeFiltroData, Q_PedidoRegiaoFiltroData; // by delivery date
    QString FSQLRomaneio;
    int vFiltrarData = 1;   // the plain list's FILTRAR_DATA, set at opening
    bool mantemOrdem_ = false;    // an attach keeps the loading order the order already took
    bool fimPeloCampo_ = false;   // the next binding takes the period's end from the browser's end-date field
    int FIsRegiao = 0, FIsEquipe = 0;
    double ordem_carregamento = 0;
    double codigo_empresa = 0;

    // The SEFAZ client check of a list before it is sent: false when it may not go (the
    // check has told the user why). Installed by the shipping module that owns the check.
    static std::function<bool(TForm& owner, double romaneio)> ConsultaClientesSefaz;

    void FormShow(TObject* Sender) override;
    void b_AdicionaClick(TObject* Sender);
    void b_Adiciona_TodosClick(TObject* Sender);
    void b_RemoveClick(TObject* Sender);
    void b_Remove_TodosClick(TObject* Sender);
    void b_EnviarClick(TObject* Sender);
    void b_RomaneioClick(TObject* Sender);
    void b_SobeClick(TObject* Sender);
    void b_DesceClick(TObject* Sender);
    void Q_Pedido_RomaneioAfterScroll();
    void FormCloseQuery(TObject* Sender, bool& CanClose);

    const TPoliticaRomaneio& Politica() const { return politica_; }
    // The list on screen opened again for the company and key, with its count.
    void AbreRomaneio();
    bool RomaneioNaTela() const;

protected:
    TF_AdicionaPedidoRomaneio(TComponent* owner, const TPoliticaRomaneio& politica);

private:
    struct TLinhaDisponivel {
        double pedido;
        bool marchant;
    };
    void Monta();
    void AtribuiParametrosPedidos();
    void AbrePedidos();
    // The new or chosen list of the available list's current order; false when the user cancelled.
    bool CriaRomaneio();
    void InsereRomaneio();
    Variant BuscaObjetoCustoPedido(double pedido) const;
    QString RoteirizadorBloqueado(double romaneio) const;
    void ValidaRomaneioRoteirizado(double romaneio);
    void HabilitaBotoesRoteirizacao(double romaneio);
    void ValidaObjetoCustoRomaneio(const std::vector<double>& lote, double romaneio);
    void HabilitaBotaoRomaneio();
    void MoveOrdemCarregamento(const char* procedimento);
    void ReposicionaRegistro();
    void AdicionaLote(const std::vector<TLinhaDisponivel>& linhas, bool todos = false);
    void AdicionaUmAUm(const std::vector<TLinhaDisponivel>& linhas);
    // Attaches the batch, numbered from ordem_carregamento as the policy says; all or nothing.
    void IncluiPedidosRomaneio(const std::vector<double>& sequencialPedidosIncluir, double romaneio);
    bool PassaProducao(double pedido);
    void RenumeraPorPosicao(double romaneio);
    void AtualizaOrdemCarregamento(double pedido, double ordem);
    double MaiorOrdemCarregamento(double romaneio) const;
    void AtualizaPeso();
    // "<" renumbers what is left of the list; "<<" leaves it as it is.
    void RemovePedidos(const std::vector<double>& pedidos, bool renumera);
    void VoltaSemRomaneio();
    std::vector<TLinhaDisponivel> Selecionados(TDBGrid& grid, bool todos);

    TPoliticaRomaneio politica_;
};

class TF_AdicionaPedidoRomaneioCarregamento : public TF_AdicionaPedidoRomaneio {
    NF_CLASS(TF_AdicionaPedidoRomaneioCarregamento, TF_AdicionaPedidoRomaneio)
public:
    explicit TF_AdicionaPedidoRomaneioCarregamento(TComponent* owner = nullptr);
};

extern TFormSlot<TF_AdicionaPedidoRomaneio> F_AdicionaPedidoRomaneio;
extern TFormSlot<TF_AdicionaPedidoRomaneioCarregamento> F_AdicionaPedidoRomaneioCarregamento;
