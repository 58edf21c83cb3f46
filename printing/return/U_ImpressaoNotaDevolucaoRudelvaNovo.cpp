// The newer Rudelva return form, with each item's IPI rate and value; the run is the first
// layout's.
#include "printing/return/EdicaoNotaDevolucao.h"
#include "printing/return/ImpressaoNotaDevolucao.h"

void ImpressaoNotaDevolucaoRudelvaNovo(TComponent* owner, TRDprint* impressora) { ImprimeRudelvaDevolucao(owner, impressora, true); }
