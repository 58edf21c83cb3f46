#pragma once
// NotaSaidaTeste: the billed-invoice screen on the scripted database, ready for an
// outgoing-invoice edition. The fixture answers every query of a run by its dataset:
//   - the print query Q_Imprime_Nota from Notas (one NotaTeste per invoice, any column
//     overridden through its `campos`);
//   - the item rows (Q_Item_Nota) of each invoice from Itens[seq];
//   - the titles (Q_Fatura), remarks (Q_Observacao), ICMS summary (Q_Resumo), the
//     fiscal price table and prices, the NCM codes, weights, freight and parameters;
//   - the numbering: the lock block and Max + 1 from Sequencia, which the closing
//     updates advance as the sequence table would.
// The page goes to a recording output; the set-up dialog is accepted; a preview is
// kept in Previews.
#include "billing/invoiced/U_Nota_Faturada.h"
#include "platform/print/RecordingBackend.h"
#include "platform/ui/testing/GTest.h"
#include "tests/support/ScriptedDatabase.h"
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

struct NotaTeste {
    double seq = 1;
    double nota = 100;
    QString situacao = QStringLiteral("G");
    double empresa = 1;
    std::map<QString, Variant> campos; // overrides of the print query's columns
};

// A row of Q_Item_Nota_Frig: a product line, a description line or a remark line.
ScriptRows::value_type ItemProduto(double codigo, const char* descricao, double quantidade, double peso, double unitario,
                                   double aliquota = 12, double tipoFrete = 1);
ScriptRows::value_type ItemDescricao(const char* descricao, double total);
ScriptRows::value_type ItemObservacao(const QString& texto, double descontoSuframa = 0);
const std::vector<Col>& ColunasItemNota();

class NotaSaidaTeste : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs an edition routine as the screen's print button does (through the registry's
    // guard of the connection).
    void Imprime(void (*rotina)(TF_Nota_Faturada*&));
    // The text of the call at that place of page `pagina` of job `trabalho` (from 0; -1 the
    // last), or a null text when nothing was placed there.
    QString Em(int linha, int coluna, int pagina = 1, int trabalho = -1) const;
    // Page of a job as text lines (the recorder's grid).
    QStringList Pagina(int pagina = 1, int trabalho = -1) const;
    const TPrintJob& Trabalho(int trabalho) const;
    // Statements of the closing update blocks that ran, in order.
    std::vector<const ExecutedStatement*> Atualizacoes(const char* dataset) const;
    // The form numbers those blocks stored, in order.
    std::vector<double> NumerosGravados(const char* bloco) const;
    // The sample invoice 1 (number 100): two products, a discount line, a body remark, one
    // remark, the given titles (100-1, 100-2... of `valor`, due on the 15th of months 1,
    // 2...), and the load list's driver JOAO DA SILVA.
    void NotaExemplo(int titulos, double valor);
    // Invoices 1, 2... of n product lines each, numbered 101, 102..., without remarks.
    void NotasComLinhas(std::vector<int> linhas);
    // The page against tests/printing/outgoing/golden/<nome>.txt; NF_ATUALIZA_OURO=1 writes it anew.
    static void ComparaComOuro(const QString& nome, const QStringList& pagina);

    ScopedScriptedDatabase db;
    DialogScript dialogs;
    TF_Nota_Faturada* tela = nullptr;
    std::shared_ptr<TRDGravador> gravador;
    std::vector<TPrintJob> previews;

    std::vector<NotaTeste> Notas;
    std::map<double, ScriptRows> Itens;
    std::map<double, ScriptRows> Titulos;   // NUMERO_TITULO, DATA_VENCIMENTO, VALOR
    std::map<double, QStringList> Remarks;  // OBSERVACAO rows
    double Sequencia = 500;                 // Max(sequencia_nota) of the company
    double EmpresaFocada = -1;              // company of the list's current invoice (< 0: the first invoice's)
    QString UfEmpresaFocada = QStringLiteral("SP"); // that company's state
    QString Metodo = QStringLiteral("METODO_A");
    std::map<QString, Variant> Parametros;  // Q_Parametros columns
    double TipoFreteTabela = 1;
};

// The forms that print the order's rows (Q_Item_Pedido) and the invoice's titles
// (Q_TituloNota): both answered by the invoice's key from Pedido and ParcelasNota, the
// rows with the form's own columns.
class NotaSaidaPedidoTeste : public NotaSaidaTeste {
protected:
    void RespondePedidos(const std::vector<Col>& colunasItem);
    // `n` titles of invoice `seq` of `valor` each, numbered 100-1, 100-2... (99 + seq) and
    // due on the 15th of months 1, 2...
    void ParcelasDe(double seq, int n, double valor);
    // Invoices 1, 2... with these order rows and one title each of `valor`, numbered 101,
    // 102...; `campos` overrides each one's print columns.
    void NotasDosPedidos(std::vector<ScriptRows> pedidos, double valor, const std::map<QString, Variant>& campos = {});
    // Pages of the last job.
    int Paginas() const { return gravador->trabalhos.empty() ? 0 : int(gravador->Ultimo().paginas.size()); }

    std::map<double, ScriptRows> Pedido, ParcelasNota;
};
