#pragma once
// The loose-invoice editions built here, each with the caller's owner and its printer
// component (the export table's OwnerPrinter kind).
#include <QtCore/QStringList>

class TComponent;
class TRDprint;

void ImpressaoNotaAvulsaLayoutMerovinTresova(TComponent* owner, TRDprint* impressora);
void ImpressaoNotaAvulsaLayoutMerovinBrusvel(TComponent* owner, TRDprint* impressora);
void ImpressaoNotaAvulsaDovrena(TComponent* owner, TRDprint* impressora);
void ImpressaoNotaAvulsaMerovin(TComponent* owner, TRDprint* impressora);
// Company 6's form, after the loose-invoice screen's print dialog; no export of its own.
void ImpressaoNotaAvulsaEmpresa6(TComponent* owner, TRDprint* impressora);
// The Ambreth form; a selection whose highest company is 6 goes whole to company 6's form.
void ImpressaoNotaAvulsaAmbreth(TComponent* owner, TRDprint* impressora);
// The AmbrethCP form, whatever the selection's companies.
void ImpressaoNotaAvulsaAmbrethCP(TComponent* owner, TRDprint* impressora);
void ImpressaoNotaAvulsaGorlanta(TComponent* owner, TRDprint* impressora);
// The Fenwulo, FenwuloNorte and Gramolt continued forms, after the print dialog.
void ImpressaoNotaAvulsaFenwulo(TComponent* owner, TRDprint* impressora);
void ImpressaoNotaAvulsaFenwuloNorte(TComponent* owner, TRDprint* impressora);
void ImpressaoNotaAvulsaGramolt(TComponent* owner, TRDprint* impressora);
// The Nesquilo form with its goods and services bands, after the loose-invoice screen's
// print dialog; also company 3's layout of the Halderim, Pemblo and Parvelo editions.
void ImpressaoNotaAvulsaNesquilo(TComponent* owner, TRDprint* impressora);
// The Kabreno form: every selected loose invoice with its own number.
void ImpressaoNotaAvulsaKabreno(TComponent* owner, TRDprint* impressora);
// Its statements: the head, items and titles queries.
QStringList SqlNotaAvulsaKabreno();
// The Vistrano form with its goods and services bands, to the preview.
void ImpressaoNotaAvulsaVistrano(TComponent* owner, TRDprint* impressora);
// The Rudelva forms, the first and the newer layout, numbered under the sequence lock.
void ImpressaoNotaAvulsaRudelva(TComponent* owner, TRDprint* impressora);
void ImpressaoNotaAvulsaRudelvaNovo(TComponent* owner, TRDprint* impressora);
// The Torvisca form with its goods and services bands, after the print dialog.
void ImpressaoNotaAvulsaTorvisca(TComponent* owner, TRDprint* impressora);
// The Vintaro form: every selected loose invoice written to the print file and sent to
// the port "PRN"; the printer component is not used.
void ImpressaoNotaAvulsaVintaro(TComponent* owner, TRDprint* impressora);
// Its statements: the head and lines queries and the two marks.
QStringList SqlNotaAvulsaVintaro();
// The Skelpo form with its goods and services bands, after the print dialog.
void ImpressaoNotaAvulsaSkelpo(TComponent* owner, TRDprint* impressora);
// The Dremoca form, after the print dialog, always into the preview, on the page the
// caller's component is set to.
void ImpressaoNotaAvulsaDremoca(TComponent* owner, TRDprint* impressora);
// Its statements: head, parameters, items, freight parameters, settlement, company 6's base.
QStringList SqlNotaAvulsaDremoca();
// The Lisquena forms: company 3's and company 7's layouts, and the edition, which hands a
// selection whose highest company is 3 or 7 whole to that layout (then the silent abort)
// and prints any other on the firm's own form.
void ImpressaoNotaAvulsaLisquenaEmpresa3(TComponent* owner, TRDprint* impressora);
void ImpressaoNotaAvulsaLisquenaEmpresa7(TComponent* owner, TRDprint* impressora);
void ImpressaoNotaAvulsaLisquena(TComponent* owner, TRDprint* impressora);
// The Halderim, Pemblo and Parvelo forms, one page per invoice; a selection whose highest
// company is 3 goes whole to the Nesquilo form (then the silent abort).
void ImpressaoNotaAvulsaHalderim(TComponent* owner, TRDprint* impressora);
void ImpressaoNotaAvulsaPemblo(TComponent* owner, TRDprint* impressora);
void ImpressaoNotaAvulsaParvelo(TComponent* owner, TRDprint* impressora);

// The continuous forms of 88 lines whose body goes on over further forms with the total
// carried: the Merovin continuous form and the Wendaro and Colbera plants' (a selection of
// company 4 or 5 goes to the plants' layouts), and the Ulmatro Yelkona form.
void ImpressaoNotaAvulsaMerovinContinuo(TComponent* owner, TRDprint* impressora);
void ImpressaoNotaAvulsaMerovinWendaro(TComponent* owner, TRDprint* impressora);
void ImpressaoNotaAvulsaMerovinColbera(TComponent* owner, TRDprint* impressora);
void ImpressaoNotaAvulsaUlmatroYelkona(TComponent* owner, TRDprint* impressora);

// The Merovin plants' forms: a selection whose greatest company is 4 goes whole to the
// Tresova form and one whose greatest is 5 to the Brusvel form, each followed by the
// silent abort; any other comes back for the caller's own form.
void DelegaPlantaMerovinAvulsa(TComponent* owner, TRDprint* impressora);
