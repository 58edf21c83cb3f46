#pragma once
// TF_DigitacaoPedidoConsultaSaldo ("Consulta Saldo Estoque"): for the company and the date
// of the order browser, how much of each product was allotted for sale to a sales region
// or a sales team, how much was sold and what is left; printed through the preview.
#include "framework/bases/C_Form5.h"
#include <memory>

class TQuery;
class TDataSource;
class TDBGrid;
class TppReport;

class TF_DigitacaoPedidoConsultaSaldo : public TF_Single_Form5 {
    NF_CLASS(TF_DigitacaoPedidoConsultaSaldo, TF_Single_Form5)
public:
    explicit TF_DigitacaoPedidoConsultaSaldo(TComponent* owner = nullptr);
    ~TF_DigitacaoPedidoConsultaSaldo() override;

    TSpeedButton* SpeedButton1 = nullptr;
    TDBGrid* DBGrid1 = nullptr;
    std::unique_ptr<TQuery> Q_ConsultaEstoqueR;
    std::unique_ptr<TQuery> Q_ConsultaEstoqueE;
    std::unique_ptr<TDataSource> DS_ConsultaEstoque;
    std::unique_ptr<TppReport> RB_RelatorioR;
    std::unique_ptr<TppReport> RB_RelatorioE;

    QString vFiltro_digitacao_pedido;   // "R": allotments by sales region; "E": by sales team

    void FormShow(TObject* Sender) override;
    void SpeedButton1Click(TObject* Sender);

private:
    // The report of one mode over its statement, titled by its group column.
    std::unique_ptr<TppReport> MontaRelatorio(TQuery& q, const QString& rotuloGrupo, const char* colunaGrupo);
    bool logoCarregado_ = false;
};
