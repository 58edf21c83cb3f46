// The hand-over of the settlements whose prompts this build does not carry yet: the
// user is told so and nothing is written beyond the work rows.
#include "finance/receivables/U_Recebimento_Titulo.h"
#include "platform/ui/Dialogs.h"

namespace {
[[noreturn]] void SemPrompt(const char* tipo)
{
    MessageDlg(QStringLiteral("A baixa por %1 ainda não está disponível nesta instalação.").arg(QString::fromUtf8(tipo)), mtWarning, mbOK);
    Abort();
}
} // namespace

void TF_Recebimento_Titulo::EntregaBaixaConversao() { SemPrompt("conversão"); }
