// The title window's approval request: the command and the status panel of a
// hand-keyed title of a company that requires approval, coloured by its situation.
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/U_Titulo_Receber_Novo_p.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"

using namespace titulo_receber;
using TF = TF_Titulo_Receber_Novo_Detalhe;

namespace {
const QString kEnviar = QStringLiteral("Enviar Aprovação");
const QString kRetornar = QStringLiteral("Retornar Edição");
const QString kDicaEnviar = QStringLiteral("Enviar Título para Aprovação");
const QString kDicaRetornar = QStringLiteral("Retornar Enviar Título Edição");

// The panel's colour and the users box's label by situation (empty counts as pending).
struct TCorSituacao {
    const char* situacao;
    TColor fundo;
    TColor fonte;
    const char* usuarios;
};
const TCorSituacao kCores[] = {
    {"N", clYellow, clBlack, "Aprovação"},
    {"A", TColor(RGB(0, 158, 15)), clWhite, "Aprovação"},
    {"R", clRed, clWhite, "Reprovação"},
};
const TCorSituacao kCorPendente{"P", TColor(RGB(43, 120, 228)), clWhite, "Aprovação"};
} // namespace

void TF::LayoutAprovacao()
{
    TQuery& t = tela_.Q_Titulo_Receber;
    const bool exige = NumeroCampo(Q_Parametros, QStringLiteral("OBRIG_APROV_RECEBER_MANUAIS")) == 1 &&
                       NumeroCampo(t, QStringLiteral("MANUAL")) == 1 && AdrockDBRadioGroup1->ItemIndex() == 0;
    B_EnviarAprovacao->Visible(exige);
    pnlSituacaoAprovacao->Visible(exige);
    if (!exige) return;
    PintaSituacaoAprovacao();
    const bool pendente = TextoCampo(t, QStringLiteral("SITUACAO_APROVACAO")) == QLatin1String("P");
    B_EnviarAprovacao->Caption(pendente ? kEnviar : kRetornar);
    B_EnviarAprovacao->Hint(pendente ? kDicaEnviar : kDicaRetornar);
}

void TF::PintaSituacaoAprovacao()
{
    TQuery& t = tela_.Q_Titulo_Receber;
    const QString situacao = TextoCampo(t, QStringLiteral("SITUACAO_APROVACAO"));
    const TCorSituacao* cor = &kCorPendente;
    for (const TCorSituacao& c : kCores)
        if (situacao == QLatin1String(c.situacao)) cor = &c;
    pnlSituacaoAprovacao->Color(cor->fundo);
    lbSituacaoAprovacao->Font().Color(cor->fonte);
    lbSituacaoAprovacao->Caption(TextoCampo(t, QStringLiteral("DESCRICAO_SITUACAO_APROVACAO")));
    lbUsuariosAprovacao->Caption(QString::fromUtf8(cor->usuarios));
}
