/*
 * Builds the "7" base form, routes its key presses to the Enter rule, and sets provider flags on
 * the fields of a dataset passed in by the caller.
 */
#include "framework/bases/C_Global_Form7.h"
#include "platform/db/DataSet.h"

namespace {
const char* const kDescricaoGlobalForm7 =
#include "framework/bases/C_Global_Form7.dfm.inc"
    ;
} // namespace

TCF_Global_Form7::TCF_Global_Form7(TComponent* owner) : TForm(owner)
{
    Name(QStringLiteral("CF_Global_Form7"));
    AplicaModeloTela(*this);
    MontaBarraFerramentasTela(*this);
    DescreveBase(*this, kDescricaoGlobalForm7, QStringLiteral("framework/bases/C_Global_Form7.dfm"))
        .BIND_MEMBER(Template_Separator1);
    OnKeyPress = [this](TObject* s, QChar& k) { FormKeyPress(s, k); };
}

void TCF_Global_Form7::FormKeyPress(TObject*, QChar& Key)
{
    AplicaRegraEnter(*this, Key, TRegraEnter{false, true, false});
}

// Overwrites flags set earlier, so order counts: giving ID only pfInUpdate here and then naming it
// in SetFlagKey leaves it all three key flags, while the reverse order leaves pfInUpdate alone.
void TCF_Global_Form7::SetFlagField(TDataSet& DataSet, const QStringList& Field, TProviderFlags Flags)
{
    for (const QString& nome : Field) {
        TField* f = DataSet.FindField(nome.trimmed());
        if (!f) continue;
        f->ProviderFlags(Flags);
        f->Required(false);
    }
}

void TCF_Global_Form7::SetFlagKey(TDataSet& DataSet, const QStringList& Keys)
{
    QStringList chaves;
    // Both sides are compared in upper case, so " id " matches field ID. With no keys, every field
    // loses pfInWhere.
    for (const QString& k : Keys) chaves << k.trimmed().toUpper();
    for (TField* f : DataSet.Fields) {
        if (chaves.contains(f->FieldName().toUpper())) {
            f->ProviderFlags(TProviderFlags{pfInUpdate, pfInWhere, pfInKey});
        } else {
            TProviderFlags fl = f->ProviderFlags();
            fl.Exclude(pfInWhere);
            f->ProviderFlags(fl);
        }
    }
}
