#include "printing/loose/FaixasNotaAvulsa.h"
#include "platform/core/Format.h"

TFaixasNotaAvulsa::TFaixasNotaAvulsa(TRegrasFaixas regras, TImprime imprime, TFatia fatia, TRetido retido, TTroca troca)
    : r_(regras), imprime_(std::move(imprime)), fatia_(std::move(fatia)), retido_(std::move(retido)), troca_(std::move(troca))
{
}

bool TFaixasNotaAvulsa::Travaria(const TRegrasFaixas& r, bool bensRestam, int linhasAVir, int passesAVir, int bensNaPagina)
{
    return bensRestam && linhasAVir == 1 && passesAVir > r.retencao && bensNaPagina < r.capacidadeBens;
}

void TFaixasNotaAvulsa::Imprime(const std::vector<TBemFaixa>& bens, const std::vector<TServicoFaixa>& servicos, int linhasAVir)
{
    bens_ = &bens;
    servicos_ = &servicos;
    iBem_ = iServico_ = 0;
    linhasAVir_ = linhasAVir;
    passes_ = static_cast<int>(servicos.size());
    bensNaPagina_ = servicosNaPagina_ = 0;
    linhaBens = r_.linhaBens;
    linhaServicos = r_.linhaServicos;
    totalBens = totalServicos = totalRetido = 0;
    paginas = 1;
    destravadas = 0;
    pendente_.clear();
    emAndamento_ = false;
    ocupadas_.clear();
    while (BensRestam() || ServicosRestam()) {
        // The last goods row waits while more passes than the threshold are to come.
        const bool retido = BensRestam() && linhasAVir_ == 1 && passes_ > r_.retencao;
        if (BensRestam() && !retido) ImprimeBem();
        // A held-back row with the goods band not full would stop both bands: the services
        // band fills instead (passes above the threshold mean services are left to print).
        const bool forcada = Travaria(r_, BensRestam(), linhasAVir_, passes_, bensNaPagina_);
        if (forcada) ++destravadas;
        Servicos(forcada);
    }
}

void TFaixasNotaAvulsa::ImprimeBem()
{
    const TBemFaixa& b = (*bens_)[iBem_];
    totalBens += b.total;
    if (b.conta) ++bensNaPagina_;
    if (b.imprime) b.imprime(0, linhaBens);
    for (int k = 1; k <= b.pecas; ++k) {
        ++linhaBens;
        ++bensNaPagina_;
        // The services of the page may fill and the page change before the piece.
        Servicos(false);
        if (b.imprime) b.imprime(k, linhaBens);
    }
    ++iBem_;
    ++linhaBens;
    --linhasAVir_;
}

void TFaixasNotaAvulsa::Servicos(bool forcada)
{
    if (BensRestam() && bensNaPagina_ < r_.capacidadeBens && !forcada) return;
    servicosNaPagina_ = 0;
    const int largura = r_.larguraServico;
    while (ServicosRestam() && servicosNaPagina_ < r_.capacidadeServicos) {
        // The last service waits for the page of the last goods row.
        if (BensRestam() && passes_ == 1) break;
        ++servicosNaPagina_;
        const TServicoFaixa& s = (*servicos_)[iServico_];
        if (s.linhaUnica) {
            s.linhaUnica(linhaServicos);
            ocupadas_.insert(linhaServicos);
            ++iServico_;
            ++linhaServicos;
            --passes_;
            continue;
        }
        if (!emAndamento_) {
            totalServicos += s.total;
            totalRetido += s.total * s.irrf / 100;
            if (s.valores) s.valores(linhaServicos);
            pendente_ = s.descricao;
            emAndamento_ = true;
        }
        fatia_(linhaServicos, pendente_.left(largura), false);
        ocupadas_.insert(linhaServicos);
        pendente_.remove(0, largura);
        if (pendente_.size() > 1) {
            if (servicosNaPagina_ >= r_.capacidadeServicos) {
                // The rest waits for the next page; the carried-out line goes below it.
                ++linhaServicos;
                break;
            }
            ++linhaServicos;
            ++servicosNaPagina_;
            fatia_(linhaServicos, pendente_.left(largura), true);
            ocupadas_.insert(linhaServicos);
            pendente_.remove(0, largura);
        }
        if (s.irrf > 0 && retido_) {
            // The service's tax is counted once for the row, whatever its passes.
            ++linhaServicos;
            retido_(linhaServicos, s.irrf, s.total * s.irrf / 100, totalRetido);
            ocupadas_.insert(linhaServicos);
        }
        if (pendente_.isEmpty()) {
            emAndamento_ = false;
            ++iServico_;
        }
        ++linhaServicos;
        --passes_;
    }
    if (BensRestam() || ServicosRestam() || !pendente_.isEmpty()) TrocaPagina();
}

void TFaixasNotaAvulsa::TrocaPagina()
{
    if (totalBens > 0)
        imprime_(linhaBens, r_.colunaATransportar, QStringLiteral("A TRANSPORTAR....    ") + FormatFloat(QStringLiteral("##,###,##0.00"), totalBens));
    if (totalServicos > 0)
        imprime_(linhaServicos, r_.colunaATransportar,
                 QStringLiteral("A TRANSPORTAR....    ") + FormatFloat(QStringLiteral("##,###,##0.00"), totalServicos));
    if (troca_) troca_();
    ++paginas;
    ocupadas_.clear();
    linhaBens = r_.linhaBensSeguinte > 0 ? r_.linhaBensSeguinte : r_.linhaBens;
    linhaServicos = r_.linhaServicos;
    // A band without a carried-in line starts the new page empty.
    bensNaPagina_ = servicosNaPagina_ = 0;
    if (totalBens > 0) {
        imprime_(linhaBens, r_.colunaDeTransporteBens,
                 QStringLiteral("DE TRANSPORTE ..... ") + FormatFloat(QStringLiteral("###,###,##0.00"), totalBens));
        bensNaPagina_ = 1;
        ++linhaBens;
    }
    if (totalServicos > 0) {
        imprime_(linhaServicos, r_.colunaDeTransporteServicos,
                 QStringLiteral("DE TRANSPORTE ..... ") + FormatFloat(QStringLiteral("###,###,##0.00"), totalServicos));
        servicosNaPagina_ = 1;
        ++linhaServicos;
        ocupadas_.insert(linhaServicos - 1);
    }
}
