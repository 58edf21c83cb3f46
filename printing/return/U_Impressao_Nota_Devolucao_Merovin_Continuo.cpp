// The Merovin continuous-form edition: the Tresova form for a return of company 4, the
// Brusvel form for any other.
#include "printing/return/EdicaoNotaDevolucao.h"
#include "printing/return/ImpressaoNotaDevolucao.h"

namespace {
int FormularioContinuo(int empresa) { return empresa == 4 ? 4 : 5; }
} // namespace

void ImpressaoNotaDevolucaoMerovinContinuo(TComponent* owner, TRDprint* impressora)
{
    bool lida = false;
    // A company that cannot be read counts as 0 after the warning: the Brusvel form.
    const int empresa = EmpresaDevolucaoCorrenteOuAviso(owner, QStringLiteral("/*PRG #7956*/"), lida);
    if (FormularioContinuo(empresa) == 4)
        ImpressaoNotaDevolucaoLayoutMerovinTresova(owner, impressora);
    else
        ImpressaoNotaDevolucaoLayoutMerovinBrusvle(owner, impressora);
}
