#pragma once
// What the loose-invoice forms with a goods band and a services band (Nesquilo, Vistrano,
// Torvisca, Skelpo) share besides the band engine: their item and total statements, the
// count of a description's pieces and the voided boxes of a page that is left.
#include "printing/loose/EdicaoNotaAvulsa.h"
#include "printing/loose/FaixasNotaAvulsa.h"
#include <functional>
#include <tuple>
#include <vector>

class TRDprint;

// The invoice's items of one kind ('P' goods, 'S' services), in their order, parameter
// SEQ_NOTA. Goods join the product and its classification; services give 0 and '' in
// their place. `natureza`: the item's operation code as text and its key as text too.
QString SqlItensFaixa(const QString& etiqueta, char tipo, bool natureza);
// The services' total (valor_total_servico) and, with `aliquota`, their highest ISS rate
// (aliquota_iss), parameter Sequencial.
QString SqlTotalServicosFaixa(bool aliquota);
// The invoice's ISS (Valor_ISS), parameter Sequencial.
QString SqlIssFaixa();
// The goods' total (valor_total_produto), parameter Sequencial.
QString SqlTotalProdutosFaixa();
// The service row the services query stands on: its total, retained-tax rate and its
// description converted to plain letters and joined into one line.
TServicoFaixa ServicoFaixa(const TQuery& q);
// The started pieces of `largura` a text longer than it needs (at most `maximo`, 0: no
// cap); nothing for a text that fits.
int PecasDescricaoFaixa(int tamanho, int largura, int maximo = 0);
// One total of the invoice by one of the statements above.
double TotalFaixa(const QString& sql, const char* campo, double sequencial);
// The boxes (row, column, asterisks) of a page that is left, each voided unless a service
// line of that page stands on its row.
void AnulaCaixasFaixa(TRDprint& rd, const TFaixasNotaAvulsa& faixas, const std::vector<std::tuple<int, int, int>>& caixas);
// A text right-aligned in a width by blanks before it, never cut (the units' CompletaEspacos).
QString DireitaFaixa(const QString& texto, int largura);
// An amount in "###,###,##0.00".
QString ValorFaixa(double valor);
// A carrier's CNPJ masked; a document without any digit (".") as it is, as the mask
// would fail on it and end the run.
QString DocumentoTransportadoraFaixa(const QString& documento);
// The services' slices (the second through RemoveAcentos) and retained-tax lines of the
// forms that print them at column 8 in comp12 (Vistrano, Torvisca).
TFaixasNotaAvulsa::TFatia FatiaComp12Faixa(TRDprint& rd);
TFaixasNotaAvulsa::TRetido RetidoComp12Faixa(TRDprint& rd);
// The band engine of those forms: every cell through Imp, the slices and retained-tax
// lines as above, `troca` when a page is left.
TFaixasNotaAvulsa FaixasComp12(TRDprint& rd, const TRegrasFaixas& regras, TFaixasNotaAvulsa::TTroca troca);
// The further lines of a goods description printed as 27 characters and then pieces of
// 32 up to character 219.
int PecasBens27Faixa(qsizetype tamanho);
// The goods row's description as those forms print it (converted to plain letters and
// joined), its own line and up to four further pieces of 27 counted in `linhasAVir`.
QString DescricaoBem27Faixa(const TQuery& bens, int& linhasAVir);
// A goods row of those forms: through `imprime`, its code right-aligned in 5 at
// `colunaCodigo` (none when empty), its cells, and the description's first 27 characters at
// `colunaDescricao`, then its further pieces of 32 under them.
TBemFaixa Bem27Faixa(const QString& descricao, double total, const QString& codigo, std::vector<std::pair<int, QString>> celulas,
                     int colunaCodigo, int colunaDescricao, TFaixasNotaAvulsa::TImprime imprime);
// The services' rows of the query in their order, each one's further slices of 27
// counted in `linhasAVir`.
std::vector<TServicoFaixa> ServicosFaixa(TQuery& servicos, int& linhasAVir);
// Every title of the invoice, `datas.size()` to a line from `linha`: its due date and its
// value right-aligned in 10.
void ParcelasPorLinhaFaixa(TEdicaoNotaAvulsa& e, int linha, const std::vector<int>& datas, const std::vector<int>& valores);
// Boxes of `n` asterisks at these columns of one row.
std::vector<std::tuple<int, int, int>> CaixasLinhaFaixa(int linha, std::initializer_list<int> colunas, int n);

// Where the forms with the comp12 bands put the carrier's and the volumes' cells.
struct TTransporteFaixa {
    TPosicaoAvulsa razao, tipoFrete, placa, cnpj, endereco, cidade, uf, inscricao, volumes, especie, marca;
    TFonte fontePlaca = TFonte();
};
// The carrier (its CNPJ masked, left out when it has none) and the volumes' quantity,
// kind and mark.
void TransporteFaixa(TEdicaoNotaAvulsa& e, const TTransporteFaixa& p);

// What the forms with the comp12 bands (Vistrano, Torvisca) share: the invoice's edition,
// its band engine, the run and the item area. Each form gives its own form and what a
// page that is left prints.
class TEdicaoComp12Faixa {
public:
    TEdicaoComp12Faixa(TComponent* owner, TRDprint* impressora, const TLayoutNotaAvulsa& layout, const TRegrasFaixas& regras);
    virtual ~TEdicaoComp12Faixa();

    void Executa();

protected:
    // One invoice's form.
    virtual void Formulario() = 0;
    // The page is left (the bands' engine filled the services and carried the totals).
    virtual void ImprimeServicosNota() = 0;
    // The item area: each goods row as `bem` makes it from the query's current row, its
    // description (DescricaoBem27Faixa) and total, then every service.
    void Itens(TQuery& bens, TQuery& servicos, const std::function<TBemFaixa(const TQuery& bens, const QString& descricao, double total)>& bem);

    TEdicaoNotaAvulsa e;
    TFaixasNotaAvulsa faixas;
};
