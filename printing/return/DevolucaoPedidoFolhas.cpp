/*
 * Prints a return's item rows over as many sheets as they need, leaving the look of each sheet to
 * a derived form's virtual methods. Imprime prints the head, reads the item query once for the
 * carried values and again for the rows, then hands over to the last-sheet method. The paginator
 * in folhas_ tracks the current row and calls back at a sheet change, where the old sheet's foot
 * comes before the new page and the head after it. Static helpers prepare the edition's settings
 * and the paging rules.
 */
#include "printing/return/DevolucaoPedidoFolhas.h"
#include "platform/core/Format.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_SQL.h"

// The page callback calls pure virtual methods through this, so it must not fire until the derived
// object is fully built.
TDevolucaoPedidoFolhas::TDevolucaoPedidoFolhas(TEdicaoNotaDevolucao& e, const TRegrasFolhas& regras)
    : e_(e),
      folhas_(
          regras, [this](int linha, int coluna, const QString& texto, TFonte) { e_.rd.Imp(linha, coluna, texto); },
          [this](int folha, int folhas) {
              FechaFolha(folha, folhas);
              e_.rd.Novapagina();
              Cabecalho();
          })
{
}

TDevolucaoPedidoFolhas::~TDevolucaoPedidoFolhas() = default;

void TDevolucaoPedidoFolhas::Imprime()
{
    Cabecalho();
    TQuery& q = e_.Itens();
    std::vector<double> totais;
    for (q.First(); !q.Eof(); q.Next()) totais.push_back(Transportado(q));
    // This hook may move the query's cursor, since the loop below rewinds with First().
    AntesDasLinhas(q);
    folhas_.Inicia(totais);
    for (q.First(); !q.Eof(); q.Next()) {
        folhas_.AntesDaLinha();
        // The row number is passed by value, so a row taking several lines has to advance
        // folhas_.linha itself before DepoisDaLinha runs.
        Linha(q, folhas_.linha);
        folhas_.DepoisDaLinha(Transportado(q));
    }
    UltimaFolha();
}

void TDevolucaoPedidoFolhas::Configura(TEdicaoNotaDevolucao& e, const QString& ordem)
{
    TColunasDevolucao colunas;
    colunas.horaEntrada = colunas.tipoNota = colunas.substituicao = false;
    colunas.observacaoDevolucao = colunas.validadeSuframa = true;
    // Replaces the edition's whole column set, so columns chosen earlier are lost; a form's own
    // changes belong after this call.
    e.colunas = colunas;
    e.sqlItensProprio = TEdicaoNotaDevolucao::SqlItensDoPedido(ordem);
    e.ordemItens.clear();
    e.campoMarca = "SITUACAO";
}

TRegrasFolhas TDevolucaoPedidoFolhas::Regras(int capacidade, int reducaoTransporte, int linhaInicial)
{
    TRegrasFolhas r;
    r.capacidade = capacidade;
    r.reducaoTransporte = reducaoTransporte;
    r.linhaInicial = linhaInicial;
    // The forms are the rows over the capacity; a return of more rows than a form holds
    // changes a full form after its last row too, the last form then holding the head and
    // the last-form blocks only.
    r.trocaPorRestantes = true;
    // With a capacity of 20, exactly 20 rows stay on one sheet, because the change after a full
    // last row needs more than 20.
    r.trocaComMaisDe = capacidade;
    r.linhasPorFolhaContada = capacidade;
    // The text is 13 letters and spaces plus 43 dots, 56 characters, so from column 8 it ends at
    // column 63.
    r.aTransportar = {QStringLiteral("A TRANSPORTAR") + QString(43, QLatin1Char('.')), 8, QStringLiteral("##,###,##0.00"), 66, 9};
    r.deTransporte = {QStringLiteral("DE TRANSPORTE") + QString(43, QLatin1Char('.')), 8, QStringLiteral("###,###,##0.00"), 65, 10};
    return r;
}

double TDevolucaoPedidoFolhas::Transportado(const TQuery& q) { return NumeroCampo(q, QStringLiteral("VALOR_TOTAL_PRODUTO")); }

QString TDevolucaoPedidoFolhas::Numero() const { return FormatFloat(QStringLiteral("000000"), e_.Numero()); }

bool TDevolucaoPedidoFolhas::Estrangeiro() const { return e_.Texto("TIPO_PESSOA") == QLatin1String("E"); }

QString TDevolucaoPedidoFolhas::DocumentoCliente() const
{
    return Estrangeiro() ? QStringLiteral("00.000.000/0000-00") : TEdicaoNotaDevolucao::MascaraDocumento(e_.Texto("CGC_CLIENTE"), e_.Texto("TIPO_PESSOA"));
}

QString TDevolucaoPedidoFolhas::InscricaoCliente() const
{
    return Estrangeiro() ? QStringLiteral("ISENTO") : e_.Texto("INSCRICAO_ESTADUAL_CLIENTE");
}

void TDevolucaoPedidoFolhas::Anula(const std::vector<std::tuple<int, int, int>>& caixas)
{
    for (const auto& [linha, coluna, n] : caixas) e_.rd.Imp(linha, coluna, RepeteCaractere(QLatin1Char('*'), n));
}

// Rows {10, 12}, columns {5, 20} and n = 6 give boxes at (10, 5), (10, 20), (12, 5) and (12, 20),
// followed by the extra boxes unchanged.
std::vector<std::tuple<int, int, int>> TDevolucaoPedidoFolhas::Caixas(std::initializer_list<int> linhas, std::initializer_list<int> colunas, int n,
                                                                      std::initializer_list<std::tuple<int, int, int>> outras)
{
    std::vector<std::tuple<int, int, int>> r;
    for (int linha : linhas)
        for (int coluna : colunas) r.emplace_back(linha, coluna, n);
    r.insert(r.end(), outras.begin(), outras.end());
    return r;
}
