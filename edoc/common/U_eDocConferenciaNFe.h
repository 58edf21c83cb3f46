#pragma once
// The boxes both screens' conference forms (the DANFE for checking and its NFS-e twin)
// print alike in a document's group header: the recipient (or service taker), the tax
// totals and the carrier, under the emitter's lines each screen writes itself.
#include <QtCore/QString>

class TComponent;
class TppReport;
class TQuery;
class TRpBand;
class TRpGroupBand;
class TRpImage;
class TRpLabel;

// A conference form of `dono` over `documentos`, one page group per document (the group
// named `nomeGrupo`, 78 mm high), with the issuer's logo and name at its head.
struct TConferenciaNFe {
    TppReport* relatorio = nullptr;
    TRpGroupBand* grupo = nullptr;
    TRpImage* logo = nullptr;
};
TConferenciaNFe NovaConferenciaNFe(TComponent* dono, const QString& nome, TQuery* documentos, const QString& nomeGrupo, bool servico);

// The three title lines at the head's right ("Documento", "para", "Conferência"), given to
// `titulos` for the NF-e form (the NFS-e form keeps its own); with `nomeia` each line is
// named ppLabelTitulo1 to 3.
void TitulosConferenciaNFe(TRpBand* grupo, TRpLabel** const (&titulos)[3], bool servico, bool nomeia);

// From the recipient's title at 30 mm down to the carrier's boxes, which end at 76 mm.
void CaixasDestinatarioConferenciaNFe(TRpBand* grupo, bool servico);
