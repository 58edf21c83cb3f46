// Company 6's return form: 66 lines of 96 columns at six per inch, after the return browse
// screen's print dialog; 14 item-query rows on a return's first form, 13 once a carried-in
// line stands on one. The returned invoices' body remarks print among the rows. No export
// reaches it: the Ambreth edition hands it company 6's returns.
#include "printing/return/DevolucaoContinuada.h"
#include "printing/return/ImpressaoNotaDevolucao.h"

void ImpressaoNotaDevolucaoEmpresa6(TComponent* owner, TRDprint* impressora)
{
    static const TFormaDevolucaoContinuada forma = FormaDevolucaoEmpresa6();
    ImprimeDevolucaoContinuada(owner, impressora, forma);
}
