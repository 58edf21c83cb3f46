#pragma once
// TF_Titulo_Pagar_DataPagamento ("Informe a data"): the payment-date prompt of the payment
// receipts of payable titles, with the six receipt reports and their queries, and the
// receipts' rules: the layout the configuration chooses, the titles the command takes, the
// payment date proposed for the layouts that ask for it, and the texts a receipt prints
// (payment kind, closing clause, issue date, amount in words).
//
// The browser creates one prompt when it is created (F_Titulo_Pagar_DataPagamento) and
// releases it with itself; its "&Recibo" runs ImprimeRecibo.
#include "framework/bases/C_Filter.h"
#include "platform/core/DateTime.h"
#include "platform/db/Query.h"
#include "platform/print/Extenso.h"
#include "platform/report/PPReport.h"
#include "shell/routines/U_NORVA_BD.h"
#include <set>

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

// The statements of the receipts (the titles under key 0 of NORVA.CLAUSULA_IN).
namespace ReciboPagarSQL {
QStringList Empresa();            // Q_Empresa_Report: CODIGO_EMPRESA
QStringList Firma();              // Q_Firma: CODIGO_EMPRESA
QStringList Recibo();             // Q_Recibo: data, lista_valor_liquidado
QStringList Pagamento();          // Q_Pagamento: codigo_fornecedor, lista_valor_liquidado
QStringList FormaPagamento();     // Q_FormaPagamento: codigo_fornecedor, lista_valor_liquidado
QStringList HistoricoPagamento(); // Q_HistoricoPagamento: Data, CODIGO_FORNECEDOR
QStringList ReciboLayoutA();      // Q_Recibo_layoutA
} // namespace ReciboPagarSQL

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

    // ---- the receipts ----
    TQuery Q_Empresa_Report{kDataBase};
    TQuery Q_Firma{kDataBase};
    TQuery Q_Recibo{kDataBase};
    TQuery Q_Pagamento{kDataBase};
    TQuery Q_FormaPagamento{kDataBase};
    TQuery Q_HistoricoPagamento{kDataBase};
    TQuery Q_Recibo_layoutA{kDataBase};
    TppReport ppReport1;   // "LAYOUT_B"
    TppReport ppReport2;   // "LAYOUT_C"
    TppReport ppReport3;   // "LAYOUT_D"
    TppReport ppReport4;   // the standard layout
    TppReport ppReport5;   // "LAYOUT_E"
    TppReport ppRLayout_F; // "LAYOUT_F"

    // The receipt command of the browser: the selected titles in the configured layout,
    // on screen when Sender is the browser's "&Recibo", else on the printer.
    void ImprimeRecibo(TF_Titulo_Pagar& titulos, TObject* Sender);
    // Steps 3 to 8 of the command: the titles under key 0, the company, the layout's
    // queries; the report to print, or null when the command ends (after its message).
    TppReport* PreparaRecibo(TF_Titulo_Pagar& titulos, TLayoutRecibo layout);
    TppReport& RelatorioRecibo(TLayoutRecibo layout);

    void Q_ReciboBeforeOpen(TDataSet* DataSet);
    void Q_FormaPagamentoBeforeOpen(TDataSet* DataSet);
    // What was paid to a supplier for the titles of the receipt (valor_pago).
    void AbrePagamento(const Variant& fornecedor);
    // The payments of the prompt's date to a supplier.
    void AbreHistoricoPagamento(const Variant& fornecedor);
    // Every supplier of Q_Recibo was paid something; else the warning naming the titles
    // without payment (the browser's current title when there is no receipt row).
    bool VerificaPagamentos(TF_Titulo_Pagar& titulos);

private:
    void CriaConsultas();
    void MontaRelatorios();
    // The company's logo in a report's logo pictures, once per picture.
    void CarregaLogotipo(TppReport& relatorio);
    std::set<const TRpImage*> logosCarregados_;
    // Algorithm 3: the texts of the row being printed.
    void TextosValorPago(TppReport& relatorio);
    void TextosHistorico(TppReport& relatorio, TLayoutRecibo layout);
    void TextosLayoutF();
    void TextosPadrao();
};

extern TFormSlot<TF_Titulo_Pagar_DataPagamento> F_Titulo_Pagar_DataPagamento;
