#include "edoc/common/U_eDocValidaNumeroNota.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Dialogs.h"

TF_eDocValidaNumeroNota::TF_eDocValidaNumeroNota(TComponent* owner) : TFilter5(owner)
{
    Name(QStringLiteral("F_eDocValidaNumeroNota"));
    Caption(QStringLiteral("Formulário de Confirmação"));
    Width(260);
    Height(150);
    GroupBox1 = new TGroupBox(this);
    GroupBox1->Name(QStringLiteral("GroupBox1"));
    GroupBox1->Parent(this);
    GroupBox1->SetBounds(8, 44, 236, 60);
    GroupBox1->Caption(QStringLiteral("Informe o Número da Nota"));
    Label1 = new TLabel(GroupBox1);
    Label1->Name(QStringLiteral("Label1"));
    Label1->Parent(GroupBox1);
    Label1->SetBounds(12, 26, 50, 15);
    Label1->Caption(QStringLiteral("Número"));
    Edit1 = new TEdit(GroupBox1);
    Edit1->Name(QStringLiteral("Edit1"));
    Edit1->Parent(GroupBox1);
    Edit1->SetBounds(66, 22, 150, 21);
    DoCreate();
}

void TF_eDocValidaNumeroNota::SpeedButton2Click(TObject* Sender)
{
    const QString texto = Edit1->Text().trimmed();
    if (texto.isEmpty()) {
        MessageDlg(QStringLiteral("É necessário informar o número da Nota!"), mtError, mbOK);
        ActiveControl(Edit1);
        return;
    }
    if (StrToFloat(texto) != v_numero_nota) {
        MessageDlg(QStringLiteral("O Número de Documento informado (") + texto +
                       QStringLiteral(") não corresponde com a Sequencia correta de Numeração das Notas (") +
                       FormatFloat(QStringLiteral("0"), v_numero_nota) + QStringLiteral("). Por favor, verifique!"),
                   mtError, mbOK);
        return;
    }
    TFilter5::SpeedButton2Click(Sender);
}
