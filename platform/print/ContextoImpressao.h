#pragma once
// What the caller's screen hands to a print edition besides the owner and the printer:
// the rural property chosen for the printing, the screen's print dialog and the return
// on which its browse list stands. The caller makes it the owner (or one of the owner's
// components), so nested editions called with the same owner see the same context.
#include "platform/core/Component.h"
#include <functional>

class TContextoImpressao : public TComponent {
public:
    explicit TContextoImpressao(TComponent* owner = nullptr) : TComponent(owner) {}

    // The key of the chosen rural property; no property chosen: a value no property has.
    double PropriedadeRural = -1;
    // PrintDialog1.Execute of the caller's screen: whether the user confirmed. A screen
    // without one confirms.
    std::function<bool()> PrintDialog1;
    // ID_DEVOLUCAO_CLIENTE of the current row of the return browse list (Q_Devolucao);
    // a caller without a list gives none.
    std::function<double()> DevolucaoCorrente;

    bool ConfirmaImpressao() const { return !PrintDialog1 || PrintDialog1(); }

    // The context the owner is, or the first one it owns; null when it carries none.
    static TContextoImpressao* De(TComponent* owner)
    {
        if (!owner) return nullptr;
        if (auto* c = dynamic_cast<TContextoImpressao*>(owner)) return c;
        const auto filhos = owner->ComponentsOf<TContextoImpressao>();
        return filhos.empty() ? nullptr : filhos.front();
    }
};
