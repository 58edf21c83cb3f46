/*
 * Builds the boleto worker's form: both constructors run the same step, which lays the form out
 * from the description text compiled in from the .dfm.inc and then calls DoCreate. The queries get
 * their SQL later, in PreparaConsultas.
 */
#include "finance/boleto/U_eDocImpressaoBoleto.h"
#include "finance/boleto/U_MensagemNossoNumero.h"
#include "finance/boleto/gbCobranca.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/FormReader.h"
#include "shell/routines/U_NORVA_BD.h"

TFormSlot<TF_eDocImpressaoBoleto> F_eDocImpressaoBoleto;

namespace {
const char* const kDescricaoImpressaoBoleto =
#include "finance/boleto/U_eDocImpressaoBoleto.dfm.inc"
    ;
} // namespace

TF_eDocImpressaoBoleto::TF_eDocImpressaoBoleto(TComponent* owner) : TF_Single_Form(owner) { Monta(); }

TF_eDocImpressaoBoleto::TF_eDocImpressaoBoleto(TApplication* app) : TF_Single_Form(app) { Monta(); }

TF_eDocImpressaoBoleto::~TF_eDocImpressaoBoleto()
{
    // Runs while the object is still whole; the queries and other members are destroyed after this
    // body ends.
    BeforeDestruction();
}

void TF_eDocImpressaoBoleto::Monta()
{
    TFormBuilder(*this, QString::fromUtf8(kDescricaoImpressaoBoleto), QStringLiteral("finance/boleto/U_eDocImpressaoBoleto.dfm"));
    DoCreate();
}
