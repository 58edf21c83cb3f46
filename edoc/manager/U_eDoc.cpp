#include "edoc/manager/U_eDoc.h"

TFormSlot<TF_eDoc> F_eDoc;

TF_eDoc::TF_eDoc(TComponent* owner) : TF_Single_Form(owner) { Monta(); }

TF_eDoc::TF_eDoc(TApplication* app) : TF_Single_Form(app) { Monta(); }

TF_eDoc::~TF_eDoc()
{
    BeforeDestruction();
}

void TF_eDoc::Monta()
{
    Name(QStringLiteral("F_eDoc"));
    Caption(QStringLiteral("eDoc"));
    SetBounds(0, 0, 1024, 700);
    DoCreate();
}
