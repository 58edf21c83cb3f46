/*
 * Spreads invoice rows over numbered sheets and carries a running total across the changes. Inicia
 * resets the counters and sets the sheet count; the caller then puts each row between
 * AntesDaLinha, which advances linha, and DepoisDaLinha, which adds the total and may close the
 * sheet. Both DepoisDaLinha and Troca end in FechaFolha, which calls the caller's change function
 * and puts linha back to the top. For rows with totals the count comes from a dry run of this same
 * machine.
 */
#include "printing/outgoing/FolhasContinuadas.h"
#include "platform/core/Format.h"
#include "shell/routines/Rotinas.h"

TFolhasContinuadas::TFolhasContinuadas(TRegrasFolhas regras, TImprime imprime, TTrocaFolha troca)
    : regras_(std::move(regras)), imprime_(std::move(imprime)), troca_(std::move(troca))
{
}

int TFolhasContinuadas::ContaFolhas(const TRegrasFolhas& r, int linhas)
{
    if (linhas <= r.capacidade) return 1;
    // Later sheets lose the rows given up to the carried-in line but keep at least one, so the
    // division stays valid. With capacity 15 and reduction 1, 29 rows give 1 + 27 / 14 = 2 sheets
    // and 30 rows give 1 + 28 / 14 = 3.
    const int seguintes = std::max(1, r.capacidade - r.reducaoTransporte);
    return 1 + (linhas - r.capacidade + seguintes - 1) / seguintes;
}

namespace {
int Linhas(const std::vector<double>& totais, const std::vector<int>& pesos)
{
    int n = 0;
    for (size_t i = 0; i < totais.size(); ++i) n += i < pesos.size() ? pesos[i] : 1;
    return n;
}
} // namespace

int TFolhasContinuadas::ContaFolhas(const TRegrasFolhas& r, const std::vector<double>& totais, const std::vector<int>& pesos)
{
    int trocas = 0;
    TFolhasContinuadas f(r, [](int, int, const QString&, TFonte) {}, [&trocas](int, int) { ++trocas; });
    // The int form is needed: without trocaPorRestantes the vector form calls this function again
    // and would never end.
    f.Inicia(Linhas(totais, pesos));
    for (size_t i = 0; i < totais.size(); ++i) {
        f.AntesDaLinha();
        f.DepoisDaLinha(totais[i], i < pesos.size() ? pesos[i] : 1);
    }
    return trocas + 1;
}

void TFolhasContinuadas::Inicia(const std::vector<double>& totais, const std::vector<int>& pesos)
{
    // A form that counts its sheets from its rows changes by that count, whatever the rows carry.
    if (regras_.trocaPorRestantes) {
        Inicia(Linhas(totais, pesos));
        return;
    }
    const int folhas = ContaFolhas(regras_, totais, pesos);
    Inicia(Linhas(totais, pesos));
    // Set last, because Inicia(int) has just stored a count based on the number of lines alone.
    folhas_ = restantes_ = folhas;
}

void TFolhasContinuadas::Inicia(int linhas)
{
    linhas_ = linhas;
    feitas_ = 0;
    naFolha_ = 0;
    folha_ = 1;
    const int porFolha = regras_.linhasPorFolhaContada > 0 ? regras_.linhasPorFolhaContada : regras_.capacidade;
    folhas_ = regras_.trocaPorRestantes ? std::max(1, (linhas + porFolha - 1) / porFolha) : ContaFolhas(regras_, linhas);
    restantes_ = folhas_;
    total_ = 0;
    pendente_ = false;
    recebido_ = false;
    linha = regras_.linhaInicial;
}

void TFolhasContinuadas::ImprimeTransporte(const TTextoTransporte& t)
{
    QString valor = FormatFloat(t.formato, total_);
    if (t.larguraValor > 0) valor = AlinhaDireita(valor, t.larguraValor);
    if (t.colunaValor > 0) {
        imprime_(linha, t.coluna, t.texto, t.fonte);
        imprime_(linha, t.colunaValor, valor, t.fonte);
    } else {
        imprime_(linha, t.coluna, t.texto + valor, t.fonte);
    }
}

void TFolhasContinuadas::AntesDaLinha()
{
    ++linha;
    // With nothing carried and deTransporteSempre off, recebido_ stays false and the sheet keeps
    // its full capacity. Once set, it holds until the next Inicia, so later sheets keep the
    // shorter one.
    if (pendente_ && (total_ > 0 || regras_.deTransporteSempre)) {
        ImprimeTransporte(regras_.deTransporte);
        recebido_ = true;
        pendente_ = false;
        ++linha;
    }
}

void TFolhasContinuadas::DepoisDaLinha(double total, int peso)
{
    feitas_ += peso;
    naFolha_ += peso;
    total_ += total;
    if (naFolha_ < CapacidadeAtual()) return;
    if (regras_.trocaPorRestantes) {
        const int minimo = regras_.trocaComMaisDe > 0 ? regras_.trocaComMaisDe : regras_.capacidade - 1;
        if (linhas_ <= minimo) return;
        if (regras_.trocaAbaixoDoTotal && naFolha_ >= linhas_) return;
    } else if (feitas_ >= linhas_ || linhas_ <= regras_.umaFolhaAte) {
        return;
    }
    pendente_ = true;
    linha += regras_.linhasAteTransportar;
    ImprimeTransporte(regras_.aTransportar);
    if (regras_.trocaPorRestantes) {
        // An exhausted count leaves the carried-out line printed but the sheet open.
        if (restantes_ == 0) return;
        --restantes_;
    }
    FechaFolha();
}

void TFolhasContinuadas::Troca()
{
    pendente_ = true;
    linha += regras_.linhasAteTransportar;
    ImprimeTransporte(regras_.aTransportar);
    folhas_ = std::max(folhas_, folha_ + 1);
    FechaFolha();
}

void TFolhasContinuadas::FechaFolha()
{
    troca_(folha_, folhas_);
    ++folha_;
    linha = regras_.linhaInicialSeguinte > 0 ? regras_.linhaInicialSeguinte : regras_.linhaInicial;
    naFolha_ = 0;
}

void TransportePontilhado(TRegrasFolhas& r, int colunaA, int colunaDe)
{
    r.aTransportar = {QStringLiteral("A TRANSPORTAR....    "), colunaA, QStringLiteral("##,###,##0.00")};
    r.deTransporte = {QStringLiteral("DE TRANSPORTE .....  "), colunaDe, QStringLiteral("###,###,##0.00")};
}
