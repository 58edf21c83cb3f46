// The Halderim firm's return form: 86 lines of 160 columns, the incoming invoice's own
// number, no "XX" mark, at most 20 item lines, the ICMS substitution and insurance cells
// always "0,00".
#include "printing/return/EdicaoNotaDevolucao.h"
#include "printing/return/ImpressaoNotaDevolucao.h"
#include "printing/return/LayoutsHalderimPemblo.h"

void ImpressaoNotaDevolucaoHalderim(TComponent* owner, TRDprint* impressora)
{
    static const TLayoutNotaDevolucao layout = LayoutHalderim();
    ImprimeHalderimPemblo(owner, impressora, layout);
}
