// The newer Rudelva loose-invoice form: 80 columns, each item's description in slices of 40
// from column 33 and the property's registration or producer registration; the run is the
// first layout's.
#include "printing/loose/AvulsaSequencia.h"
#include "printing/loose/ImpressaoNotaAvulsa.h"

void ImpressaoNotaAvulsaRudelvaNovo(TComponent* owner, TRDprint* impressora) { ImprimeRudelvaAvulsa(owner, impressora, true); }
