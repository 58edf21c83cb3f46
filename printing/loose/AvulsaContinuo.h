#pragma once
// The continuous loose-invoice forms of 88 lines by 165 columns (the Merovin continuous
// form, the Wendaro and Colbera plants' forms and the Ulmatro Yelkona form): no line limit,
// a body that runs over as many forms as it needs. A full form closes with
// "A TRANSPORTAR...." and the items' total so far, its total, carrier and volume cells
// crossed out; the next repeats the head and opens with "DE TRANSPORTE...." and the same
// total. The page state is the billed invoices' continuous forms' (TPaginaContinua); each
// form has its own table of places.
#include "printing/loose/EdicaoNotaAvulsa.h"
#include "printing/outgoing/PaginaContinua.h"
#include <tuple>
#include <vector>

struct TFormaAvulsaContinua {
    // Every one of these forms: the page of 88 lines by 165 columns, no line limit on the
    // head's layout, the substitution ICMS column and the forms' change tag.
    TFormaAvulsaContinua();

    // The page and the head query's choices (the places of the head and carrier cells
    // are taken from here too).
    TLayoutNotaAvulsa l;
    QString etiqueta; // the change tag of the form's statements
    // A selection whose greatest company is 4 or 5 goes to the Merovin plants' forms.
    bool plantasMerovin = true;

    // the head: the row ImprimeCabecalhoNota leaves the line on, the nature's style
    int linhaCabecalho = 27;
    TFonte fonteNatureza = TFonte();
    // the body lines a form holds before its break
    int limite = 25;

    // total in words from the row after this one, 80 characters a row at column 17
    // (0: none); extensoMaiusculo: the whole text in capitals (else only the letters a to z)
    int linhaExtenso = 19;
    bool extensoMaiusculo = false;
    // instalments: the first row, how many, the number, due date and value columns
    int linhaParcelas = 21, parcelas = 4;
    int colunasParcelas[3] = {107, 130, 149};

    // item line columns (0: not printed) and the masks
    int cCodigo = 2, cDescricao = 14, cQuantidade = 61, cClassificacao = 71, cSituacao = 79, cUnidade = 89, cPeso = 100,
        cUnitario = 120, cTotal = 140, cIcms = 153, cIpi = 157;
    QString formatoQuantidade = QStringLiteral("00#.###");
    // body remarks (slices of 150) and ICMS remarks (slices of 145)
    int colunaCorpo = 7, colunaIcms = 14;
    // the CIF freight text as the body's last line (0: none)
    int colunaFrete = 11;

    // totals: two rows, five columns each
    int linhaTotais1 = 57, linhaTotais2 = 59;
    int colunasTotais1[5] = {19, 50, 85, 115, 145};
    int colunasTotais2[5] = {19, 50, 85, 115, 145};
    // producer line (row 0: none); produtorMerovin: never without a SIF, not for company
    // 15, the set names for companies 2 and 6 (and 9 with produtorEmpresa9), else the
    // issuing company's name
    TPosicaoAvulsa produtor{71, 3};
    bool produtorMerovin = true, produtorEmpresa9 = false;
    // additional remarks: two rows of 70 from this row
    TPosicaoAvulsa adicionais{72, 3};
    // tax lines: the first row and the columns (row 0: none)
    int linhaTributos = 72;
    int colunasTributos[5] = {87, 93, 110, 125, 143};
    // classifications: first row, columns (one a row when porLinha is 1; row 0: none)
    int linhaClassificacoes = 76, porLinha = 4;
    int colunasClassificacao[4] = {88, 104, 120, 136};
    // receipt line: row, the customer's and the total's columns
    int linhaCanhoto = 85, colunaCliente = 40, colunaTotal = 108;
    // the form number once more on the last form (row 0: none)
    TPosicaoAvulsa numeroFinal;
    // the crossed-out cells of a form that continues: row, column, text
    std::vector<std::tuple<int, int, const char*>> riscadas;
};

// One invoice over its forms.
class TNotaAvulsaContinua {
public:
    TNotaAvulsaContinua(TEdicaoNotaAvulsa& e, const TFormaAvulsaContinua& f);

    void Imprime();

    // The head and customer block of the current form; the line left on the form's head row.
    void ImprimeCabecalhoNota();
    // The crossed-out total, carrier and volume cells of a form that continues.
    void ImprimeRodapeNota();
    // The break, when the form's body lines passed its limit.
    void QuebraPaginaNota();
    // A new body line: the line and the form's count moved on, then the break.
    void NovaLinha();

    double Transportado() const { return pagina_.Total(); }

private:
    void Extenso();
    void Corpo();
    void Totais();
    void Produtor();
    int Adicionais();
    int Tributos(int primeira);
    void Classificacoes(int primeira);

    TEdicaoNotaAvulsa& e_;
    const TFormaAvulsaContinua& f_;
    TPaginaContinua pagina_;
};

// The form's run: the plants' hand-over where the form has it, then every selected
// invoice over its forms, marked after its last one.
void ImprimeAvulsaContinua(TComponent* owner, TRDprint* impressora, const TFormaAvulsaContinua& forma);
