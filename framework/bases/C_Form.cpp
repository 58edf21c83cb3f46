/*
 * Builds the older plain screen base and keeps the global FormularioAtual in step with it: the
 * name goes in at show and out at destroy. Both constructors share Monta.
 */
#include "framework/bases/C_Form.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {
const char* const kDescricaoSingleForm =
#include "framework/bases/C_Form.dfm.inc"
    ;
} // namespace

TF_Single_Form::TF_Single_Form(TComponent* owner) : TF_Global_Form(owner) { Monta(); }

TF_Single_Form::TF_Single_Form(TApplication* app) : TF_Global_Form(app) { Monta(); }

// Runs after the base constructor has finished, so the name given here replaces the one set there.
void TF_Single_Form::Monta()
{
    Name(QStringLiteral("F_Single_Form"));
    BorderStyle(bsSizeable);
    KeyPreview(true);
    DescreveTelaSimples(*this, kDescricaoSingleForm, QStringLiteral("framework/bases/C_Form.dfm"));
}

// The destroy handler runs while this part of the form still exists.
TF_Single_Form::~TF_Single_Form() { BeforeDestruction(); }

void TF_Single_Form::B_SairClick(TObject* Sender)
{
    TF_Global_Form::B_SairClick(Sender);
}

void TF_Single_Form::Sair1Click(TObject*)
{
    B_Sair->Click();
}

void TF_Single_Form::FormCreate(TObject*)
{
    Application->ProcessMessages();
}

void TF_Single_Form::FormShow(TObject*)
{
    FormularioAtual = Name();
}

// When this class's destructor triggers it, a descendant's override is out of reach, as that part
// of the object is already gone.
void TF_Single_Form::FormDestroy(TObject*)
{
    FormularioAtual.clear();
}

void TF_Single_Form::FormKeyPress(TObject*, QChar& Key)
{
    AplicaRegraEnter(*this, Key, TRegraEnter{false, true, false});
}
