#pragma once
// The loose-invoice editions built here, each with the caller's owner and its printer
// component (the export table's OwnerPrinter kind).
class TComponent;
class TRDprint;

void ImpressaoNotaAvulsaLayoutMerovinTresova(TComponent* owner, TRDprint* impressora);
void ImpressaoNotaAvulsaLayoutMerovinBrusvel(TComponent* owner, TRDprint* impressora);
void ImpressaoNotaAvulsaDovrena(TComponent* owner, TRDprint* impressora);
