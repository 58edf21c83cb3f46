#pragma once
// TF_Notas_Destinadas_Mde ("Manifestação do Destinatário"): the keys chosen on the
// browser's XML tab, the event to send for them and its justification. "Envia" closes it
// with OK; the browser sends the events.
#include "framework/bases/C_Filter.h"

class TMemo;
class TComboBox;
class TEdit;
class TcxDateEdit;

class TF_Notas_Destinadas_Mde : public TFilter5 {
    NF_CLASS(TF_Notas_Destinadas_Mde, TFilter5)
public:
    explicit TF_Notas_Destinadas_Mde(TComponent* owner);

    TMemo* Memo1 = nullptr;      // "Chaves", one per line
    TcxDateEdit* cxDataEvento = nullptr;
    TComboBox* ComboBox1 = nullptr; // "Evento"
    TMemo* Memo2 = nullptr;      // "Justificativa"
    TEdit* edFuso = nullptr;     // "Fuso"
};

// The events of ComboBox1 by position: the NF-e's four, then the CT-e's disagreement and
// its cancellation.
QStringList EventosManifestacao();
