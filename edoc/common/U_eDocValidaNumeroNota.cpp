#include "edoc/common/U_eDocValidaNumeroNota.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"

namespace {
const char* const kDescricaoEDocValidaNumeroNota =
#include "edoc/common/U_eDocValidaNumeroNota.dfm.inc"
    ;
} // namespace

TF_eDocValidaNumeroNota::TF_eDocValidaNumeroNota(TComponent* owner) : TFilter5(owner)
{
    Name(QStringLiteral("F_eDocValidaNumeroNota"));
    TFormBuilder(*this, QString::fromUtf8(kDescricaoEDocValidaNumeroNota), QStringLiteral("edoc/common/U_eDocValidaNumeroNota.dfm"))
        .BIND_MEMBER(GroupBox1)
        .BIND_MEMBER(Label1)
        .BIND_MEMBER(Edit1);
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
