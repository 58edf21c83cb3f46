#include "shipping/U_DistribuicaoMarchant.h"
#include "billing/U_Faturamento.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"

TFormSlot<TF_DistribuicaoMarchant> F_DistribuicaoMarchant;
TFormSlot<TF_DistribuicaoMarchantPeso> F_DistribuicaoMarchantPeso;

namespace {

// The billing screen's current load list, which both distributions work on.
double RomaneioAtualDistribuicao()
{
    if (!F_Faturamento || !F_Faturamento->Q_Romaneio.Active() || F_Faturamento->Q_Romaneio.IsEmpty()) return 0;
    return NumeroCampo(F_Faturamento->Q_Romaneio, QStringLiteral("SEQUENCIAL_ROMANEIO"));
}

const char* const kDescricaoDistribuicaoMarchant =
#include "shipping/U_DistribuicaoMarchant.dfm.inc"
    ;

// Both distributions read the one description, then take their own names.
TLabel* MontaTelaDistribuicao(TForm& form)
{
    TLabel* l = nullptr;
    TFormBuilder(form, QString::fromUtf8(kDescricaoDistribuicaoMarchant), QStringLiteral("shipping/U_DistribuicaoMarchant.dfm"))
        .Bind(QStringLiteral("lblRomaneio"), l);
    l->Caption(QStringLiteral("Romaneio: ") + QString::number(RomaneioAtualDistribuicao(), 'f', 0));
    return l;
}

} // namespace

TF_DistribuicaoMarchant::TF_DistribuicaoMarchant(TApplication* app) : TF_Single_Form(app)
{
    lblRomaneio = MontaTelaDistribuicao(*this);
    DoCreate();
}

TF_DistribuicaoMarchant::~TF_DistribuicaoMarchant() { BeforeDestruction(); }

double TF_DistribuicaoMarchant::SequencialRomaneio() const { return RomaneioAtualDistribuicao(); }

TF_DistribuicaoMarchantPeso::TF_DistribuicaoMarchantPeso(TApplication* app) : TF_Single_Form(app)
{
    lblRomaneio = MontaTelaDistribuicao(*this);
    Name(QStringLiteral("F_DistribuicaoMarchantPeso"));
    DoCreate();
}

TF_DistribuicaoMarchantPeso::~TF_DistribuicaoMarchantPeso() { BeforeDestruction(); }

double TF_DistribuicaoMarchantPeso::SequencialRomaneio() const { return RomaneioAtualDistribuicao(); }
