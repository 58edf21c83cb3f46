#pragma once
// What the loose-invoice forms with a goods band and a services band (Nesquilo, Vistrano,
// Torvisca, Skelpo) share besides the band engine: their item and total statements, the
// count of a description's pieces and the voided boxes of a page that is left.
#include "printing/loose/FaixasNotaAvulsa.h"
#include <tuple>
#include <vector>

class TEdicaoNotaAvulsa;
class TRDprint;
class TQuery;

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
// The further lines of a goods description printed as 27 characters and then pieces of
// 32 up to character 219.
int PecasBens27Faixa(qsizetype tamanho);
// Every title of the invoice, `datas.size()` to a line from `linha`: its due date and its
// value right-aligned in 10.
void ParcelasPorLinhaFaixa(TEdicaoNotaAvulsa& e, int linha, const std::vector<int>& datas, const std::vector<int>& valores);
// Boxes of `n` asterisks at these columns of one row.
std::vector<std::tuple<int, int, int>> CaixasLinhaFaixa(int linha, std::initializer_list<int> colunas, int n);
