/*
 * Builds the question from its form description and turns the answer into confirma and a modal
 * result. Prepara has to run before the window is shown: it decides whether the yes button is
 * visible, and FormKeyPress goes by that visibility. Each handler sets confirma and ModalResult
 * together, so both tell the caller the same answer.
 */
#include "billing/common/U_Faturamento_Mensagem.h"
#include "platform/core/Format.h"
#include "platform/ui/FormReader.h"

namespace {
const char* const kDescricaoFaturamentoMensagem =
#include "billing/common/U_Faturamento_Mensagem.dfm.inc"
    ;
} // namespace

TF_Faturamento_Mensagem::TF_Faturamento_Mensagem(TComponent* owner) : TForm(owner)
{
    TFormBuilder(*this, QString::fromUtf8(kDescricaoFaturamentoMensagem), QStringLiteral("billing/common/U_Faturamento_Mensagem.dfm"))
        .BIND_MEMBER(Panel1)
        .BIND_MEMBER(Label1)
        .BIND_MEMBER(Label2)
        .BIND_MEMBER(BitBtn3)
        .BIND_MEMBER(BitBtn2);
    // Lets the form see a key before the focused control does; FormKeyPress depends on it to catch
    // Enter.
    KeyPreview(true);
    BitBtn3->OnClick = [this](TObject* s) { BitBtn3Click(s); };
    BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
    OnKeyPress = [this](TObject* s, QChar& k) { FormKeyPress(s, k); };
    DoCreate();
}

// Called here because the members of this class still exist; in the base destructor they would be
// gone.
TF_Faturamento_Mensagem::~TF_Faturamento_Mensagem() { BeforeDestruction(); }

void TF_Faturamento_Mensagem::Prepara(const QString& pedido, double valorPedido, double valorTitulos, bool travar)
{
    const QString formato = QStringLiteral("###,###,##0.00");
    Label1->Caption(QStringLiteral("O Valor do Pedido ") + pedido + QStringLiteral(" (R$ ") + FormatFloat(formato, valorPedido) +
                    QStringLiteral(") não confere "));
    const QString titulos = QStringLiteral("com o valor do Título (R$ ") + FormatFloat(formato, valorTitulos);
    // Both branches set the same properties, so a window prepared once can be prepared again for
    // the other case.
    if (travar) {
        Label2->Caption(titulos + QStringLiteral(")!"));
        BitBtn3->Visible(false);
        BitBtn2->Caption(QStringLiteral("&Sair"));
        BitBtn2->Left(240);
        BitBtn2->Font().Color(clBlack);
    } else {
        Label2->Caption(titulos + QStringLiteral(")! Deseja continuar?"));
        BitBtn3->Visible(true);
        BitBtn2->Caption(QStringLiteral("&Não"));
        BitBtn2->Left(320);
        BitBtn2->Font().Color(clRed);
    }
}

void TF_Faturamento_Mensagem::BitBtn3Click(TObject*)
{
    confirma = true;
    ModalResult(mrOk);
}

void TF_Faturamento_Mensagem::BitBtn2Click(TObject*)
{
    confirma = false;
    ModalResult(mrCancel);
}

void TF_Faturamento_Mensagem::FormKeyPress(TObject*, QChar& Key)
{
    if (Key == QChar(u'\r') && !BitBtn3->Visible()) {
        confirma = false;
        ModalResult(mrCancel);
    }
}
