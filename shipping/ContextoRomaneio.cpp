#include "shipping/ContextoRomaneio.h"
#include "platform/core/Component.h"

namespace {
// A shared slot on the billing screen, as the screen's own global: it lets go when the
// screen is freed and when the slots are reset, so the context is never out-lived.
class TSlotContextoRomaneio : public TSharedSlot {
public:
    void Publica(TComponent* tela, ContextoRomaneio* contexto)
    {
        Hold(tela);
        contexto_ = tela ? contexto : nullptr;
    }
    ContextoRomaneio* Atual() const { return held_ ? contexto_ : nullptr; }

private:
    ContextoRomaneio* contexto_ = nullptr;
};

TSlotContextoRomaneio slotContextoRomaneio;
} // namespace

ContextoRomaneio* ContextoRomaneioAtual() { return slotContextoRomaneio.Atual(); }

void PublicaContextoRomaneio(TComponent& tela, ContextoRomaneio& contexto) { slotContextoRomaneio.Publica(&tela, &contexto); }

void RetiraContextoRomaneio(const ContextoRomaneio& contexto)
{
    if (slotContextoRomaneio.Atual() == &contexto) slotContextoRomaneio.Publica(nullptr, nullptr);
}
