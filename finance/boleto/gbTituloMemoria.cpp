// Where titles live. A return file makes a title per line, a hundred thousand of about
// 3 KB each, and frees them together: one allocation each from the general heap, every
// page of it faulted in fresh, was most of a return's reading. Titles are carved instead
// out of blocks of 2 MB of their own, each block one huge page where the system grants
// it, and a block goes back to the system as soon as its last title is freed (one empty
// block is kept for the next title). A freed place is taken again before a block's
// untouched rest, and blocks with a free place before a new block.
#include "finance/boleto/gbCobranca.h"
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <new>
#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

constexpr std::size_t kTamanhoBlocoTitulos = std::size_t(2) << 20;
constexpr std::size_t kLugarTitulo = (sizeof(TgbTitulo) + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);

struct MemoriaTitulos;

struct BlocoTitulos {
    MemoriaTitulos* dona; // the lists the block is kept in
    BlocoTitulos* anterior;
    BlocoTitulos* proximo;
    void* livres;   // freed places, each holding the next one in its first word
    char* intocado; // the first place never given
    std::size_t vivos;
    bool comLugar;  // in the list of blocks with a place
};

constexpr std::size_t kInicioLugares = (sizeof(BlocoTitulos) + 63) & ~std::size_t(63);
static_assert(kInicioLugares + kLugarTitulo <= kTamanhoBlocoTitulos);

// The blocks of one copy of this library. A block names its own, so that a title freed
// by another copy (a module linking the library in whole) goes back where it came from.
struct MemoriaTitulos {
    std::mutex trava;
    BlocoTitulos* comLugar = nullptr;
    BlocoTitulos* vazio = nullptr;
};
constinit MemoriaTitulos gMemoriaTitulos;

char* InicioLugares(BlocoTitulos* b) { return reinterpret_cast<char*>(b) + kInicioLugares; }
bool TemLugar(const BlocoTitulos* b)
{
    return b->livres || b->intocado + kLugarTitulo <= reinterpret_cast<const char*>(b) + kTamanhoBlocoTitulos;
}

void EntrarComLugar(BlocoTitulos* b)
{
    MemoriaTitulos& m = *b->dona;
    b->anterior = nullptr;
    b->proximo = m.comLugar;
    if (m.comLugar) m.comLugar->anterior = b;
    m.comLugar = b;
    b->comLugar = true;
}

void SairComLugar(BlocoTitulos* b)
{
    if (b->anterior) b->anterior->proximo = b->proximo;
    else b->dona->comLugar = b->proximo;
    if (b->proximo) b->proximo->anterior = b->anterior;
    b->comLugar = false;
}

// A block aligned on its size, so that a title finds its block from its own address.
void* ReservarBlocoTitulos()
{
#if defined(__linux__)
    void* m = mmap(nullptr, 2 * kTamanhoBlocoTitulos, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (m == MAP_FAILED) throw std::bad_alloc();
    const auto inicio = reinterpret_cast<std::uintptr_t>(m);
    const std::uintptr_t alinhado = (inicio + kTamanhoBlocoTitulos - 1) & ~(kTamanhoBlocoTitulos - 1);
    if (alinhado > inicio) munmap(m, alinhado - inicio);
    if (const std::uintptr_t sobra = inicio + 2 * kTamanhoBlocoTitulos - (alinhado + kTamanhoBlocoTitulos))
        munmap(reinterpret_cast<void*>(alinhado + kTamanhoBlocoTitulos), sobra);
    madvise(reinterpret_cast<void*>(alinhado), kTamanhoBlocoTitulos, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(alinhado);
#else
    return ::operator new(kTamanhoBlocoTitulos, std::align_val_t(kTamanhoBlocoTitulos));
#endif
}

void DevolverBlocoTitulos(BlocoTitulos* b)
{
#if defined(__linux__)
    munmap(b, kTamanhoBlocoTitulos);
#else
    ::operator delete(b, std::align_val_t(kTamanhoBlocoTitulos));
#endif
}

BlocoTitulos* NovoBlocoTitulos(MemoriaTitulos& m)
{
    BlocoTitulos* b = m.vazio;
    m.vazio = nullptr;
    if (!b) b = static_cast<BlocoTitulos*>(ReservarBlocoTitulos());
    b->dona = &m;
    b->livres = nullptr;
    b->intocado = InicioLugares(b);
    b->vivos = 0;
    EntrarComLugar(b);
    return b;
}

} // namespace

// A class derived from the title, of another size, takes the general heap.
void* TgbTitulo::operator new(std::size_t tamanho)
{
    if (tamanho != sizeof(TgbTitulo)) return ::operator new(tamanho);
    MemoriaTitulos& m = gMemoriaTitulos;
    const std::lock_guard<std::mutex> trava(m.trava);
    BlocoTitulos* b = m.comLugar ? m.comLugar : NovoBlocoTitulos(m);
    void* lugar;
    if (b->livres) {
        lugar = b->livres;
        b->livres = *static_cast<void**>(lugar);
    } else {
        lugar = b->intocado;
        b->intocado += kLugarTitulo;
    }
    ++b->vivos;
    if (!TemLugar(b)) SairComLugar(b);
    return lugar;
}

void TgbTitulo::operator delete(void* lugar, std::size_t tamanho) noexcept
{
    if (!lugar) return;
    if (tamanho != sizeof(TgbTitulo)) {
        ::operator delete(lugar);
        return;
    }
    auto* b = reinterpret_cast<BlocoTitulos*>(reinterpret_cast<std::uintptr_t>(lugar) & ~(kTamanhoBlocoTitulos - 1));
    MemoriaTitulos& m = *b->dona;
    const std::lock_guard<std::mutex> trava(m.trava);
    *static_cast<void**>(lugar) = b->livres;
    b->livres = lugar;
    if (!b->comLugar) EntrarComLugar(b);
    if (--b->vivos > 0) return;
    SairComLugar(b);
    if (m.vazio) DevolverBlocoTitulos(b);
    else m.vazio = b;
}
