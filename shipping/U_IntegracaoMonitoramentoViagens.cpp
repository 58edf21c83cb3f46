#include "shipping/U_IntegracaoMonitoramentoViagens.h"
#include "platform/ui/StdCtrls.h"

TF_IntegracaoMonitoramentoViagens::TF_IntegracaoMonitoramentoViagens(TApplication* app) : TF_Single_Form(app)
{
    Name(QStringLiteral("F_IntegracaoMonitoramentoViagens"));
    Caption(QStringLiteral("Integração Monioramento de Viagem"));
    Position(poScreenCenter);
    SetBounds(0, 0, 640, 360);
    lblRomaneio = new TLabel(this);
    lblRomaneio->Name(QStringLiteral("lblRomaneio"));
    lblRomaneio->Parent(this);
    lblRomaneio->SetBounds(12, 48, 400, 17);
    btnCorrige = new TButton(this);
    btnCorrige->Name(QStringLiteral("btnCorrige"));
    btnCorrige->Parent(this);
    btnCorrige->SetBounds(8, 300, 70, 25);
    btnCorrige->Caption(QStringLiteral("Corrige"));
    btnCancela = new TButton(this);
    btnCancela->Name(QStringLiteral("btnCancela"));
    btnCancela->Parent(this);
    btnCancela->SetBounds(154, 300, 70, 25);
    btnCancela->Caption(QStringLiteral("Cancela"));
    btnCancela->OnClick = [this](TObject*) { ModalResult(mrCancel); };
    DoCreate();
}

TF_IntegracaoMonitoramentoViagens::~TF_IntegracaoMonitoramentoViagens() { BeforeDestruction(); }

void TF_IntegracaoMonitoramentoViagens::FormShow(TObject* Sender)
{
    TF_Single_Form::FormShow(Sender);
    lblRomaneio->Caption(QStringLiteral("Empresa: %1   Romaneio: %2").arg(vCodigoEmpresa).arg(QString::number(vSequencialRomaneio, 'f', 0)));
}
