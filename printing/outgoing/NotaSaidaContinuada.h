#pragma once
// The Ambreth family of forms (the Ambreth and AmbrethCP forms and the company-6 layout):
// one job per invoice on 66 lines at six per inch, the invoice's own number, items over
// continued sheets with carried totals, the NCM line and grid, the ICMS summary and the
// fiscal price list of a domestic client or the export block of a foreign one, the
// series check and the marking. Each form is a table of places (TLayoutContinuada); the
// steps are the same for all three.
//
// Writing: the marking block of an invoice commits by itself, so a preview, printed or only
// looked at, keeps the invoice marked; an error or refusal before it drops the job and
// leaves the invoice unmarked. Invoices printed before stay printed and marked.
#include "printing/outgoing/EdicaoNotaSaida.h"
#include "printing/outgoing/FolhasContinuadas.h"
#include <vector>

class TF_Nota_Faturada;

struct TTextoFixo {
    int linha = 0, coluna = 0;
    const char* texto = "";
};

struct TLayoutContinuada {
    QString etiqueta;          // change tag of the form's own statements
    int colunas = 96;
    bool gerenciador = false;  // UsaGerenciadorImpr
    bool dialogo = false;      // the print dialog once before the selection
    bool portaPorFaturamento = false;
    bool setupPorNota = false;

    // A. head
    TPosicao marca, numero, natureza, cfop;
    TLayoutDestinatario destinatario;
    TPosicao selo;

    // B. items
    TRegrasFolhas folhas;
    bool pulaLacreVazio = false; // the seal row of a load list without seal is neither printed nor counted
    int colCodigo = 0, colDescricao = 0, colPeso = 0, colClassificacao = 0, colSituacao = 0, colUnidade = 0,
        colQuantidade = 0, colUnitario = 0, colTotal = 0, colAliquota = 0, colAliquotaIpi = 0, colValorIpi = 0;
    QString formatoAliquota = QStringLiteral("#0.0");
    int colTextoDescricao = 12, colTextoTotal = 120;
    int colTextoLinhas = 2;
    // ImprimeObservacoes: slice width, column of the first two slices and of the third.
    int larguraObservacao = 143, colObservacao = 2, colTerceiraObservacao = 2;

    // Remarks
    int linhaObservacoes = 34;
    bool observacoesProprias = false;      // the layout's own texts, else the screen's
    bool observacoesSoComReducao = false;  // only when total_produtos differs from BASE_ICMS
    int linhaCorpo = 36, larguraCorpo = 85;
    TPosicao emissaoAutorizada;            // with more than one sheet

    // C, D
    TLayoutTotais totais;
    TLayoutTransporte transporte;
    TLayoutVolumes volumes;
    TPosicao marcaVolumes, pedido;

    // E. domestic client
    TPosicao cabecalhoResumo;
    int linhaPauta = 52;                    // H: this row, or the next when line stands on it
    int fimPautaUmaFolha = 56, fimPautaVariasFolhas = 55;
    bool enderecoNovoNs99 = false;          // "NS"/99 invoices: the plant's new address instead of the list
    TPosicao vencimentos;                   // due-date text (row 0: none)
    int linhaAposNacional = 56;

    // Export client
    int linhaExportacao = 50;
    TPosicao contrato;
    int linhaObservacaoExportacao = 50, fatiasExportacao = 3;
    TPosicao cotacao;
    int linhaAposExportacao = 58;

    // Last sheet
    TPosicao rotuloFolhas;                 // row 0: on column `coluna` of line
    int linhaGradeNcm = 0;                 // 0: the line after the label
    int colunasNcm[4] = {2, 18, 34, 50};

    // F, G: feet
    std::vector<TTextoFixo> estrelas;
    TPosicao rotuloContinua;
    TPosicao rodapeCliente;
    int larguraCliente = 60;
    TPosicao rodapeTotal, rodapeEntrega, rodapeNumero;
    QString rotuloTotalFinal = QStringLiteral("Valor Total: ");
};

// The three tables.
const TLayoutContinuada& LayoutEmpresa6();
const TLayoutContinuada& LayoutAmbreth();
const TLayoutContinuada& LayoutAmbrethCP();

// Prints the selection on that form.
void ExecutaEdicaoContinuada(TF_Nota_Faturada*& tela, const TLayoutContinuada& layout);

// One job per invoice of the print query: antesDoTrabalho before Abrir, the set-up dialog
// after it when asked, the invoice's stored number, porNota, Fechar. What porNota wrote and
// did not commit itself is committed after Fechar, or, with `marcaAntesDeFechar`, before it,
// whatever the preview does with the job; an error drops the job, undoes what the invoice
// wrote and did not commit, and leaves the run.
void ExecutaTrabalhosMarcados(TEdicaoNotaSaida& e, bool setup, const std::function<void()>& antesDoTrabalho,
                              const std::function<void()>& porNota, bool marcaAntesDeFechar = false);

// The company of the invoice on which the screen's list stands (0 without one): editions
// whose firm has forms per company hand the whole run over by it.
double EmpresaDaNotaFocada(TF_Nota_Faturada& tela);

// The billing type whose port prints the invoice: 4 for "NS" of category "99", 5 for "NA"
// of category "150", 3 for every other invoice.
int TipoFaturamentoNotaSaida(const QString& especie, const QString& categoria);

// The printer port of the invoice's billing type (NORVA_VEN.TIPO_FATURAMENTO), a key of
// the port settings: none registered gives the warning and the silent abort, an unknown
// key a clear error, before anything of the invoice is printed. An empty etiqueta leaves
// the statement untagged.
QString PortaDaNota(const TEdicaoNotaSaida& e, const QString& etiqueta);

// Marks the invoice under the edition printed with its series and stamps its order's
// print date, in the run's transaction; `etiqueta` tags the statements ("/*PRG#...*/").
void MarcaNotaImpressa(TEdicaoNotaSaida& e, const QString& serie, const QString& etiqueta = QString());

