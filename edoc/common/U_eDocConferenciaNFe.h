#pragma once
// The boxes both screens' conference forms (the DANFE for checking and its NFS-e twin)
// print alike in a document's group header: the recipient (or service taker), the tax
// totals and the carrier, under the emitter's lines each screen writes itself.
class TRpBand;

// From the recipient's title at 30 mm down to the carrier's boxes, which end at 76 mm.
void CaixasDestinatarioConferenciaNFe(TRpBand* grupo, bool servico);
