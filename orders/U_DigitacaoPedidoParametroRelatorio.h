#pragma once
// TF_DigitacaoPedidoParametroRelatorio ("Impressão de Pedidos"): the order browser's print
// prompt. The orders under key 2 of NORVA.CLAUSULA_IN print as the sale, distribution or
// model-B page report (previewed or printed), or on the dot-matrix sale form.
#include "framework/dialogs/C_Print_Form5.h"
#include <memory>

class TQuery;
class TppReport;
class TRDprint;
class TLabel;
class TCheckBox;
class TRadioGroup;

class TF_DigitacaoPedidoParametroRelatorio : public TF_Print_Form5 {
    NF_CLASS(TF_DigitacaoPedidoParametroRelatorio, TF_Print_Form5)
public:
    // The report types of RadioGroup1 and the page layouts of RadioGroup2.
    enum TTipoRelatorio { trVenda = 0, trVendaMatricial = 1, trDistribuicao = 2 };
    enum TFormatoPagina { fpContinuo = 0, fpUmPorPagina = 1, fpDoisPorPagina = 2 };

    explicit TF_DigitacaoPedidoParametroRelatorio(TComponent* owner = nullptr);
    ~TF_DigitacaoPedidoParametroRelatorio() override;

    TLabel* Label2 = nullptr;
    TRadioGroup* RadioGroup1 = nullptr;
    TRadioGroup* RadioGroup2 = nullptr;
    TCheckBox* CheckBox2 = nullptr;
    std::unique_ptr<TQuery> Q_Pedidos;
    std::unique_ptr<TQuery> Q_ItemPedido;
    std::unique_ptr<TppReport> Report1;
    std::unique_ptr<TppReport> Report2;
    std::unique_ptr<TppReport> RepModeloB;

    // What the browser hands over before showing: the company label and its print model.
    QString vEmpresa;
    QString vModeloImpressao;
    int vQtdePedidos = 0;

    // The browser's list statement with "/*FILTRO*/" made the orders of key 2.
    static QString SqlPedidos(const QString& listaPedidos);

    void FormShow(TObject* Sender);
    void RadioGroup1Click(TObject* Sender);
    void RadioGroup2Click(TObject* Sender);
    void B_ImprimeClick(TObject* Sender) override;
    void B_VisualizaClick(TObject* Sender) override { B_ImprimeClick(Sender); }
    // One order on the dot-matrix form from line `inicio`; answers the page it ended on.
    void imprimePedidoMatricial(TRDprint& rd, int inicio);

    // The job the dot-matrix form writes to (replaceable so a caller records it).
    std::unique_ptr<TRDprint> RDprint1;

private:
    void AbreItens(const Variant& pedido);
    bool ItensComProblemaCadastral();
    void ImprimeRelatorio(TppReport& r, bool impressora);
    void ImprimeMatricial(bool impressora);
    void MarcaImpressos();
    // The three page reports share their header, page footer and paging rule.
    std::unique_ptr<TppReport> MontaRelatorio(int tipo);
    bool logoCarregado_ = false;
    bool divergencia_ = false;
};

extern TFormSlot<TF_DigitacaoPedidoParametroRelatorio> F_DigitacaoPedidoParametroRelatorio;
