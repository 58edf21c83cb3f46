/*
 * Sets up the "5" plain screen after its base is built, closes it from the button or the menu
 * item, and records its name in the shared FormularioAtual from show until destroy.
 */
#include "framework/bases/C_Form5.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {
const char* const kDescricaoSingleForm5 =
#include "framework/bases/C_Form5.dfm.inc"
    ;
} // namespace

TF_Single_Form5::TF_Single_Form5(TComponent* owner) : TF_Global_Form5(owner)
{
    Name(QStringLiteral("F_Single_Form5"));
    BorderStyle(bsSizeable);
    KeyPreview(true);
    Font().Color(clBlack);
    DescreveTelaSimples(*this, kDescricaoSingleForm5, QStringLiteral("framework/bases/C_Form5.dfm"));
}

// The destroy handler runs while this part of the form still exists.
TF_Single_Form5::~TF_Single_Form5() { BeforeDestruction(); }

void TF_Single_Form5::B_SairClick(TObject*)
{
    Close();
}

// Goes through the button instead of calling Close, so a handler placed on B_Sair also serves the
// menu item.
void TF_Single_Form5::Sair1Click(TObject*)
{
    B_Sair->Click();
}

void TF_Single_Form5::FormCreate(TObject*)
{
    Application->ProcessMessages();
}

void TF_Single_Form5::FormShow(TObject*)
{
    FormularioAtual = Name();
}

void TF_Single_Form5::FormDestroy(TObject*)
{
    FormularioAtual.clear();
}

void TF_Single_Form5::FormKeyPress(TObject*, QChar& Key)
{
    // The first flag leaves Enter to a memo; the older base passes false there.
    AplicaRegraEnter(*this, Key, TRegraEnter{true, true, false});
}
