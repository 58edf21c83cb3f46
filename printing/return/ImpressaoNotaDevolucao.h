#pragma once
// The return-invoice editions built here, each with the caller's owner (carrying the
// caller's context) and its printer component (the export table's OwnerPrinter kind).
class TComponent;
class TRDprint;

void ImpressaoNotaDevolucaoLayoutMerovinTresova(TComponent* owner, TRDprint* impressora);
void ImpressaoNotaDevolucaoLayoutMerovinBrusvle(TComponent* owner, TRDprint* impressora);
void ImpressaoNotaDevolucaoMerovin(TComponent* owner, TRDprint* impressora);
void ImpressaoNotaDevolucaoMerovinContinuo(TComponent* owner, TRDprint* impressora);
void ImpressaoNotaDevolucaoMerovinWendaro(TComponent* owner, TRDprint* impressora);
void ImpressaoNotaDevolucaoMerovinColbera(TComponent* owner, TRDprint* impressora);
void ImpressaoNotaDevolucaoHalderim(TComponent* owner, TRDprint* impressora);
void ImpressaoNotaDevolucaoPemblo(TComponent* owner, TRDprint* impressora);
void ImpressaoNotaDevolucaoDovrena(TComponent* owner, TRDprint* impressora);
void ImpressaoNotaDevolucaoEmpresa6(TComponent* owner, TRDprint* impressora);
void ImpressaoNotaDevolucaoAmbreth(TComponent* owner, TRDprint* impressora);
void ImpressaoNotaDevolucaoAmbrethCP(TComponent* owner, TRDprint* impressora);
void ImpressaoNotaDevolucaoGorlanta(TComponent* owner, TRDprint* impressora);
void ImpressaoNotaDevolucaoKabrenoe(TComponent* owner, TRDprint* impressora);
void ImpressaoNotaDevolucaoTorvisca(TComponent* owner, TRDprint* impressora);
void ImpressaoNotaDevolucaoRudelva(TComponent* owner, TRDprint* impressora);
void ImpressaoNotaDevolucaoRudelvaNovo(TComponent* owner, TRDprint* impressora);
void ImpressaoNotaDevolucaoFenwuloNorte(TComponent* owner, TRDprint* impressora);
void ImpressaoNotaDevolucaoDremoca(TComponent* owner, TRDprint* impressora);
void ImpressaoNotaDevolucaoVistrano(TComponent* owner, TRDprint* impressora);
void ImpressaoNotaDevolucaoLisquena(TComponent* owner, TRDprint* impressora);

// The Merovin plants' forms: a return of company 4 goes to the Tresova form and one of
// company 5 to the Brusvel form, each followed by the silent abort; any other company
// comes back for the caller's own form.
void DelegaPlantaMerovin(int empresa, TComponent* owner, TRDprint* impressora);
