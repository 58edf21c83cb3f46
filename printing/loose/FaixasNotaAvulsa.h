#pragma once
// The two item bands of the loose-invoice forms that sell goods and services together
// (Nesquilo, Vistrano, Torvisca, Skelpo): on every page a goods band from one line down
// and a services band from another, each with its own carried total. The goods print
// first; the services band fills once the goods are done or the goods band is full; a
// service whose description does not fit the band goes on on the next page before the
// next service. A page that is left gets "A TRANSPORTAR" with each band's total, the
// form's voided boxes and its head again; the next page opens each band with
// "DE TRANSPORTE" and the total.
//
// The last goods row waits for the last page while more service passes than the form's
// threshold are to come. Taken alone that rule can leave neither band able to move (the
// goods band not full and the row held back): the services band then fills as if the
// goods band were full, so the page closes with both totals and the run always goes on.
//
// The engine only counts and places: the forms give it their rows already read and print
// each cell through the calls they hand over, so it reads no database.
#include <QtCore/QString>
#include <functional>
#include <set>
#include <vector>

// One row of the goods band.
struct TBemFaixa {
    double total = 0;  // carried in the goods total
    bool conta = true; // counts as a goods line of the page (a discount or remark row does not)
    int pecas = 0;     // further lines of its description, each on the next goods line
    // Prints the row's own line (peca 0) or a further piece of its description.
    std::function<void(int peca, int linha)> imprime;
};

// One row of the services band.
struct TServicoFaixa {
    double total = 0; // carried in the services total
    double irrf = 0;  // the income tax retained on it, a percentage
    QString descricao; // as it prints (converted and joined), sliced by the band's width
    // The row's values on the line of its first slice.
    std::function<void(int linha)> valores;
    // A row printed whole on its own line in one pass, nothing carried (a discount).
    std::function<void(int linha)> linhaUnica;
};

struct TRegrasFaixas {
    int linhaBens = 25, linhaServicos = 39; // each band's first line on every page
    int linhaBensSeguinte = 0;              // the goods band's first line on a continued page (0: linhaBens)
    int capacidadeBens = 10;                // goods lines on a page before the services band fills
    int capacidadeServicos = 5;             // service lines a page's band holds
    int retencao = 12;                      // the last goods row waits while more passes than this are to come
    int larguraServico = 27;                // the slices of a service description
    int colunaATransportar = 28, colunaDeTransporteBens = 8, colunaDeTransporteServicos = 2;
};

class TFaixasNotaAvulsa {
public:
    using TImprime = std::function<void(int linha, int coluna, const QString& texto)>;
    // A slice of a service description; `segunda` for the second line of a pass.
    using TFatia = std::function<void(int linha, const QString& fatia, bool segunda)>;
    // The retained-tax line under a pass of a taxed service, with that service's rate, its
    // own tax and the invoice's retained total so far, this service counted once (null:
    // the form prints none).
    using TRetido = std::function<void(int linha, double taxa, double imposto, double totalRetido)>;
    // The page is left: the form's voided boxes and foot, the new page and its head.
    using TTroca = std::function<void()>;

    TFaixasNotaAvulsa(TRegrasFaixas regras, TImprime imprime, TFatia fatia, TRetido retido, TTroca troca);

    // One invoice's item area; `linhasAVir` is the form's own count of the goods lines to
    // come, lowered by one for every goods row printed. Every count and total starts afresh.
    void Imprime(const std::vector<TBemFaixa>& bens, const std::vector<TServicoFaixa>& servicos, int linhasAVir);

    // Whether the page being written has a service line (or its retained-tax line) on
    // `linha`: the voided boxes leave those lines readable.
    bool LinhaDeServico(int linha) const { return ocupadas_.count(linha) > 0; }
    // Whether, by the hold-back rule taken alone, neither band could move: goods rows left,
    // the last one held back and the goods band not full.
    static bool Travaria(const TRegrasFaixas& r, bool bensRestam, int linhasAVir, int passesAVir, int bensNaPagina);

    int linhaBens = 0, linhaServicos = 0;
    double totalBens = 0, totalServicos = 0, totalRetido = 0;
    int paginas = 1;     // pages the invoice took
    int destravadas = 0; // times the services band filled for a held-back goods row

private:
    void ImprimeBem();
    void Servicos(bool forcada);
    void TrocaPagina();
    bool BensRestam() const { return iBem_ < bens_->size(); }
    bool ServicosRestam() const { return iServico_ < servicos_->size(); }

    TRegrasFaixas r_;
    TImprime imprime_;
    TFatia fatia_;
    TRetido retido_;
    TTroca troca_;
    const std::vector<TBemFaixa>* bens_ = nullptr;
    const std::vector<TServicoFaixa>* servicos_ = nullptr;
    size_t iBem_ = 0, iServico_ = 0;
    int linhasAVir_ = 0, passes_ = 0, bensNaPagina_ = 0, servicosNaPagina_ = 0;
    QString pendente_;
    bool emAndamento_ = false;
    std::set<int> ocupadas_;
};
