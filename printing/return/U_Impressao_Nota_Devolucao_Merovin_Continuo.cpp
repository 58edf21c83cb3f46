// The Merovin continuous-form edition: the Tresova form for a return of company 4, the
// Brusvel form for any other.
#include "platform/ui/Forms.h"
#include "printing/return/EdicaoNotaDevolucao.h"
#include "printing/return/ImpressaoNotaDevolucao.h"
#include <cmath>

namespace {
int FormularioContinuo(int empresa) { return empresa == 4 ? 4 : 5; }
} // namespace

void ImpressaoNotaDevolucaoMerovinContinuo(TComponent* owner, TRDprint* impressora)
{
    int empresa = 0;
    try {
        bool lida = false;
        empresa = static_cast<int>(std::lround(EmpresaDevolucaoCorrente(owner, QStringLiteral("/*PRG #7956*/"), lida)));
    } catch (const Exception&) {
        // Without the company no form can be chosen: nothing is printed on a guess.
        MessageBox(QStringLiteral("Nota Fiscal não encontrada para impressão."), QStringLiteral(".:: Advertência ::."), MB_ICONWARNING);
        return;
    }
    ExigeUmFormulario(FormularioContinuo);
    if (FormularioContinuo(empresa) == 4)
        ImpressaoNotaDevolucaoLayoutMerovinTresova(owner, impressora);
    else
        ImpressaoNotaDevolucaoLayoutMerovinBrusvle(owner, impressora);
}
