// The due-date steps the purchase-invoice detail window drives on this screen: each creates
// the payables screen (owned by the step, as the application would hold it) into F_Titulo_Pagar, runs the caller rows and
// frees it, also when a step fails.
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Chamadores.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_TelaTitulos.h"
#include "shell/routines/U_NORVA_BD.h"
#include <memory>

namespace ChamadaTituloPagar {

namespace {
// The screen for one step; its global instance is cleared when it goes.
struct TTelaDoPasso {
    std::unique_ptr<TF_Titulo_Pagar> tela;
    TTelaDoPasso() : tela(new TF_Titulo_Pagar(nullptr)) { F_Titulo_Pagar = tela.get(); }
    ~TTelaDoPasso()
    {
        tela.reset();
        F_Titulo_Pagar = nullptr;
    }
};

// A due date of an invoice is neither a new title nor of another origin.
void TravaNovoEOrigem(TF_Titulo_Pagar_Detalhe& d)
{
    d.B_Novo->Visible(false);
    d.Novo1->Visible(false);
    d.Novo1->Enabled(false);
    d.Novo1->ShortCut(scNone);
    d.RG_Origem->ReadOnly(true);
    d.RG_Origem->Enabled(false);
}

bool VisivelNaTela(TF_Titulo_Pagar& b, double chave)
{
    return b.Q_TituloPagar.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), Variant(chave), {});
}
} // namespace

void RegistraTelaTitulosNotaEntrada()
{
    TTelaTitulosNotaEntrada passos;
    passos.Adiciona = [](const std::function<void(TQuery&)>& preenche, const std::function<void(double)>& gravado) {
        TTelaDoPasso passo;
        TF_Titulo_Pagar_Detalhe& d = *F_Titulo_Pagar_Detalhe;
        d.AtivaOuDesativa = true;
        TravaNovoEOrigem(d);
        return AdicionaVencimentoNota(*passo.tela, preenche, gravado);
    };
    passos.Altera = [](double chave, bool notaFechada) {
        TTelaDoPasso passo;
        AbreParaNotaEntrada(*passo.tela, chave);
        if (!VisivelNaTela(*passo.tela, chave)) {
            MessageDlg(QStringLiteral("Usuário não possui direitos para alterar este vencimento !"), mtInformation, mbOK);
            return false;
        }
        TF_Titulo_Pagar_Detalhe& d = *F_Titulo_Pagar_Detalhe;
        TravaNovoEOrigem(d);
        d.v_nota_entrada_fechado = notaFechada;
        passo.tela->B_Altera->Click();
        return true;
    };
    passos.Exclui = [](double chave, TQuery& titulos) {
        TTelaDoPasso passo;
        TF_Titulo_Pagar& b = *passo.tela;
        // The deletion skips the search the invoice's window holds.
        ChamadaTituloPagar::AbreTitulosNotaEntrada(b, chave);
        if (!VisivelNaTela(b, chave)) {
            MessageDlg(QStringLiteral("Usuário não possui direitos para excluir este vencimento !"), mtInformation, mbOK);
            return false;
        }
        b.v_origem = QStringLiteral("O");
        F_Titulo_Pagar_Detalhe->ExcluiRegistro(titulos);
        return true;
    };
    ::RegistraTelaTitulosNotaEntrada(std::move(passos));
}

} // namespace ChamadaTituloPagar
