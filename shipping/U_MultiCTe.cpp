/*
 * Builds a small centred form in code and writes the load list number on it when shown.
 */
#include "shipping/U_MultiCTe.h"
#include "platform/ui/StdCtrls.h"

TF_MultiCTe::TF_MultiCTe(TComponent* owner) : TF_Single_Form(owner)
{
    Name(QStringLiteral("F_MultiCTe"));
    Caption(QStringLiteral("Multi CTe"));
    Position(poScreenCenter);
    SetBounds(0, 0, 640, 360);
    lblRomaneio = new TLabel(this);
    lblRomaneio->Name(QStringLiteral("lblRomaneio"));
    lblRomaneio->Parent(this);
    lblRomaneio->SetBounds(12, 48, 400, 17);
    DoCreate();
}

TF_MultiCTe::~TF_MultiCTe() { BeforeDestruction(); }

void TF_MultiCTe::FormShow(TObject* Sender)
{
    TF_Single_Form::FormShow(Sender);
    // Read here, not in the constructor, so that a number set after construction is the one
    // displayed.
    lblRomaneio->Caption(QStringLiteral("Romaneio: ") + QString::number(FSequencialRomaneio, 'f', 0));
}
