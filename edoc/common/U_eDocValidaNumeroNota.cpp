#include "edoc/common/U_eDocValidaNumeroNota.h"
#include "platform/core/Format.h"
#include "platform/ui/Dialogs.h"

TF_eDocValidaNumeroNota::TF_eDocValidaNumeroNota(TComponent* owner) : TForm(owner)
{
    Name(QStringLiteral("F_eDocValidaNumeroNota"));
    Caption(QStringLiteral("Formulário de Confirmação"));
    Width(300);
    Height(150);
    GroupBox1 = new TGroupBox(this);
    GroupBox1->Name(QStringLiteral("GroupBox1"));
    GroupBox1->Parent(this);
    GroupBox1->Caption(QStringLiteral("Informe o Número da Nota"));
    GroupBox1->SetBounds(8, 8, 276, 64);
    Label1 = new TLabel(this);
    Label1->Name(QStringLiteral("Label1"));
    Label1->Parent(GroupBox1);
    Label1->Caption(QStringLiteral("Número"));
    Label1->SetBounds(12, 28, 50, 16);
    edtNumeroNota = new TEdit(this);
    edtNumeroNota->Name(QStringLiteral("edtNumeroNota"));
    edtNumeroNota->Parent(GroupBox1);
    edtNumeroNota->SetBounds(70, 24, 190, 22);
    btnOK = new TButton(this);
    btnOK->Name(QStringLiteral("btnOK"));
    btnOK->Parent(this);
    btnOK->Caption(QStringLiteral("OK"));
    btnOK->SetBounds(128, 84, 75, 25);
    btnCancelar = new TButton(this);
    btnCancelar->Name(QStringLiteral("btnCancelar"));
    btnCancelar->Parent(this);
    btnCancelar->Caption(QStringLiteral("Cancelar"));
    btnCancelar->SetBounds(208, 84, 75, 25);
    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
    btnCancelar->OnClick = [this](TObject*) { ModalResult(mrCancel); };
}

void TF_eDocValidaNumeroNota::btnOKClick(TObject*)
{
    const QString digitado = edtNumeroNota->Text().trimmed();
    if (digitado.isEmpty()) {
        MessageDlg(QStringLiteral("É necessário informar o número da Nota!"), mtError, mbOK);
        return;
    }
    bool ok = false;
    const double numero = digitado.toDouble(&ok);
    if (!ok || numero != v_numero_nota) {
        MessageDlg(QStringLiteral("O Número de Documento informado (") + digitado
                       + QStringLiteral(") não corresponde com a Sequencia correta de Numeração das Notas (") + FloatToStr(v_numero_nota)
                       + QStringLiteral("). Por favor, verifique!"),
                   mtError, mbOK);
        return;
    }
    ModalResult(mrOk);
}
