#pragma once
// The suite's loose-invoice screen (TF_Nota_Avulsa, global F_Nota_Avulsa) is not part of
// this module; several loose-invoice editions read two things of it: its print dialog,
// which the user confirms before the job opens, and the rural property chosen on it.
// Both come from the context the caller hands over as the owner (the host and the tests
// fill it). Without a screen's dialog there the edition shows a print dialog of its own,
// so the user still confirms once; without a chosen property it gives the key no
// property has.
#include <utility>

class TComponent;
class TContextoImpressao;

class TF_Nota_Avulsa {
public:
    explicit TF_Nota_Avulsa(TComponent* owner);

    class TDialogoImpressao {
    public:
        explicit TDialogoImpressao(const TContextoImpressao* contexto) : contexto_(contexto) {}
        // True when the user confirms.
        bool Execute() const;

    private:
        const TContextoImpressao* contexto_;
    };

    TDialogoImpressao PrintDialog1;
    double PropriedadeRural() const;

private:
    const TContextoImpressao* contexto_;
};

// The screen as the caller's owner lends it; never a null one.
TF_Nota_Avulsa F_Nota_Avulsa(TComponent* owner);

// An edition built over the caller's owner, run once the user confirms the screen's print
// dialog: the user confirms once, before the job opens; a cancelled dialog prints and
// writes nothing. An edition that reads its invoices before the dialog (AbreSelecao) does
// so first.
template <class Edicao, class... Argumentos>
void ExecutaAposDialogo(TComponent* owner, Argumentos&&... argumentos)
{
    Edicao edicao(owner, std::forward<Argumentos>(argumentos)...);
    if constexpr (requires { edicao.AbreSelecao(); }) edicao.AbreSelecao();
    if (!F_Nota_Avulsa(owner).PrintDialog1.Execute()) return;
    edicao.Executa();
}
