#include "services/integrations/U_IntegracaoMonitoramentoViagens.h"
#include "platform/ui/FormReader.h"
#include "platform/db/Query.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "services/integrations/U_MonitoramentoViagem.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace {
const char* const kDescricaoMonitoramentoViagens =
#include "services/integrations/U_IntegracaoMonitoramentoViagens.dfm.inc"
    ;
} // namespace

TF_IntegracaoMonitoramentoViagens::TF_IntegracaoMonitoramentoViagens(TApplication* app) : TF_Single_Form(app)
{
    TFormBuilder(*this, QString::fromUtf8(kDescricaoMonitoramentoViagens), QStringLiteral("services/integrations/U_IntegracaoMonitoramentoViagens.dfm"))
        .BIND_MEMBER(lblRomaneio)
        .BIND_MEMBER(btnCorrige)
        .BIND_MEMBER(btnCancela)
        .BIND_MEMBER(btn_Envia)
        .BIND_MEMBER(memoRetorno);
    btnCancela->OnClick = [this](TObject*) { ModalResult(mrCancel); };
    btn_Envia->OnClick = [this](TObject* s) { btn_EnviaClick(s); };
    DoCreate();
}

TF_IntegracaoMonitoramentoViagens::~TF_IntegracaoMonitoramentoViagens() { BeforeDestruction(); }

void TF_IntegracaoMonitoramentoViagens::FormShow(TObject* Sender)
{
    TF_Single_Form::FormShow(Sender);
    lblRomaneio->Caption(QStringLiteral("Empresa: %1   Romaneio: %2").arg(vCodigoEmpresa).arg(QString::number(vSequencialRomaneio, 'f', 0)));
}

// The trip to the service of the company's layout; the answer stays in memoRetorno.
void TF_IntegracaoMonitoramentoViagens::btn_EnviaClick(TObject*)
{
    vViagemFaturada = false;
    memoRetorno->Lines().Clear();
    // The company's layout, read at the first send unless the caller gave it.
    if (vLayoutIntegracao.isEmpty()) {
        auto q = Consulta(QStringLiteral("SELECT NVL(PV.LAYOUT_INTEGRACAO, 'X') LAYOUT_INTEGRACAO FROM NORVA_VEN.PARAMETROS PV WHERE PV.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                          {{"CODIGO_EMPRESA", vCodigoEmpresa}});
        vLayoutIntegracao = q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("LAYOUT_INTEGRACAO")).AsString().trimmed();
    }
    if (vLayoutIntegracao != QStringLiteral("T") && vLayoutIntegracao != QStringLiteral("A")) {
        EscreveLogMonitoramento(memoRetorno, QStringLiteral("Layout de integração de monitoramento não configurado para a empresa!"), clRed);
        return;
    }
    const TResultadoIntegracaoViagem r = EnviaViagemIntegracao(vLayoutIntegracao, vSequencialRomaneio, vCodigoEmpresa);
    vViagemFaturada = r.aceita;
    EscreveLogMonitoramento(memoRetorno, r.mensagem, r.aceita ? clGreen : clRed);
}
