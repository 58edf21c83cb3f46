#pragma once
// The outgoing-invoice editions built here, each with the billed-invoice screen by
// reference (the export table's BilledInvoiceForm kind).
#include <QtCore/QString>

class TF_Nota_Faturada;

// What the Dremoca forms (the billed and the loose invoice) share: the legal name of the
// firm responsible for the retained freight ICMS (the setting
// impressao/ResponsavelIcmsDremoca), and company 6's ICMS base of an invoice
// (:sequencial_nota_saida), a row only when its tax is above zero.
QString ResponsavelIcmsDremoca();
QString SqlBaseIcmsEmpresa6Dremoca();

void ImpressaoNotaSaidaHalderim(TF_Nota_Faturada*& tela);
void ImpressaoNotaSaidaPemblo(TF_Nota_Faturada*& tela);
void ImpressaoNotaSaidaParvelo(TF_Nota_Faturada*& tela);
void ImpressaoNotaSaidaSabulino(TF_Nota_Faturada*& tela);
void ImpressaoNotaSaidaDremoca(TF_Nota_Faturada*& tela);
void ImpressaoNotaSaidaLayoutMerovinTresova(TF_Nota_Faturada*& tela);
void ImpressaoNotaSaidaLayoutMerovinBrusvel(TF_Nota_Faturada*& tela);
void ImpressaoNotaSaidaMerovin(TF_Nota_Faturada*& tela);
void ImpressaoNotaSaidaMerovinContinuo(TF_Nota_Faturada*& tela);
void ImpressaoNotaSaidaMerovinWendaro(TF_Nota_Faturada*& tela);
void ImpressaoNotaSaidaDovrena(TF_Nota_Faturada*& tela);
void ImpressaoNotaSaidaFenwulo(TF_Nota_Faturada*& tela);
void ImpressaoNotaSaidaFenwuloNorte(TF_Nota_Faturada*& tela);
void ImpressaoNotaSaidaGorlanta(TF_Nota_Faturada*& tela);
void ImpressaoNotaSaidaRudelva(TF_Nota_Faturada*& tela);
void ImpressaoNotaSaidaRudelvaNovo(TF_Nota_Faturada*& tela);

// The caller's object of a service invoice: the invoices (Nota), the items of one invoice
// (Itens, parameter sequencial_nota_saida) and its tax line (Impostos, the same). Any
// component whose children carry those names serves as well.
#include "platform/db/Database.h"
#include "shell/routines/U_NORVA_BD.h"
class TRDprint;
class TFonteNotaServico : public TComponent {
public:
    explicit TFonteNotaServico(TComponent* owner = nullptr);
    TQuery Nota{kDataBase};
    TQuery Itens{kDataBase};
    TQuery Impostos{kDataBase};
};
void ImpressaoNotaSaidaAvulsaServicoUlmatro(TComponent* fonte, TRDprint* impressora);

// The firm named on the Dremoca form after "RESPONSAVEL PELO ICMS - ": the configuration
// column RESPONSAVEL_ICMS_DREMOCA of NORVA.CONFIG_NORVA when the table has it.
