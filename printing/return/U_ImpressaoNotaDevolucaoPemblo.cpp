// The Pemblo firm's return form: the Halderim form's decisions at the Pemblo form's places.
#include "printing/return/EdicaoNotaDevolucao.h"
#include "printing/return/ImpressaoNotaDevolucao.h"
#include "printing/return/LayoutsHalderimPemblo.h"

void ImpressaoNotaDevolucaoPemblo(TComponent* owner, TRDprint* impressora)
{
    static const TLayoutNotaDevolucao layout = LayoutPemblo();
    ImprimeHalderimPemblo(owner, impressora, layout);
}
