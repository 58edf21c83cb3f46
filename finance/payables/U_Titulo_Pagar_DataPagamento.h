#pragma once
// TF_Titulo_Pagar_DataPagamento ("Informe a data"): the payment-date prompt of the payment
// receipts of payable titles, and the receipts' rules: the layout the configuration
// chooses, the titles the command takes, the payment date proposed for the layouts that
// ask for it, and the texts a receipt prints (payment kind, closing clause, issue date,
// amount in words).
#include "framework/bases/C_Filter.h"
#include "platform/core/DateTime.h"
#include "platform/print/Extenso.h"

class TDateEdit;
class TLabel;
class TF_Titulo_Pagar;

// The receipt layouts, by the configuration value "IMPRIME_RECIBO_PAGAR".
enum class TLayoutRecibo { Padrao, B, C, D, E, F };
// Tested in the order "LAYOUT_B", "LAYOUT_F", "LAYOUT_E", "LAYOUT_C", "LAYOUT_D"; any other
// value (null included) is the standard layout.
TLayoutRecibo LayoutRecibo(const QString& configuracao);
// Layouts C and D ask for the payment date and print only titles paid on it.
bool LayoutPedeDataPagamento(TLayoutRecibo layout);

// "referente ao pagamento total/parcial/final do(s):" from the title's count of payment rows
// and whether its settlement date is the payment date; empty for no rows.
QString TextoPagamentoRecibo(int qtdBaixas, bool baixaNaDataPagamento);
// The closing clause: the full quittance only for a settled title.
QString TextoQuitacaoRecibo(bool baixaLiquidada);
// The issue date as "17 de DEZEMBRO de 2026"; a null date is today.
QString DataEmissaoRecibo(TDateTime data);
// "(" + the amount in words + ")".
QString ValorExtensoRecibo(double valor);

class TF_Titulo_Pagar_DataPagamento : public TFilter {
    NF_CLASS(TF_Titulo_Pagar_DataPagamento, TFilter)
public:
    explicit TF_Titulo_Pagar_DataPagamento(TComponent* owner = nullptr);

    TLabel* Label1 = nullptr;           // "Data Pagamento"
    TDateEdit* data_pagamento = nullptr;
    TExtenso Extenso1;
    // The receipts' statements always run in their "N" mode.
    QString v_lista_valor_liquidado = QStringLiteral("N");
    double v_valor_titulo = 0;

    // An empty date is refused and the prompt stays open.
    void B_OKClick(TObject* Sender) override;
    void B_CancelaClick(TObject* Sender) override { ModalResult(mrCancel); }
    // The prompt's date as the receipts' statements take it: null outside 1970 to
    // today + 3650 days.
    Variant DataRecibo() const;

    // The titles selected in the browser under key 0 of NORVA.CLAUSULA_IN; false (after the
    // message) when none is selected or the current row is not among them.
    bool SelecionaTitulos(TF_Titulo_Pagar& titulos);
    // The latest payment date of a title (settlement types paying 'B', 'C' or 'D') proposed
    // in the prompt; false after "Não existe Pagamento nesta data!" when there is none.
    bool PropoeDataPagamento(double sequencialTituloPagar);
};
