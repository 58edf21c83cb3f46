/*
 * Builds the prompt that asks which delivery papers to produce and records the answer. The two
 * confirming buttons share confirmaEscolhaComprovantes and differ only in the value they leave in
 * vVisualiza. The form prints nothing: the opener reads the boxes and vVisualiza, which count only
 * after an OK.
 */
#include "edoc/common/U_eDoc_Impressao_Comprovantes.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"

TF_eDoc_Impressao_Comprovantes::TF_eDoc_Impressao_Comprovantes(TComponent* owner) : TF_Print_Form5(owner)
{
    Name(QStringLiteral("F_eDoc_Impressao_Comprovantes"));
    Caption(QStringLiteral("Impressão Comprovantes"));
    Width(300);
    Height(150);
    B_Visualiza->Caption(QStringLiteral("&Visualiza"));
    B_Imprime->Caption(QStringLiteral("Im&prime"));
    cbxComprovanteEntrega = new TCheckBox(this);
    cbxComprovanteEntrega->Name(QStringLiteral("cbxComprovanteEntrega"));
    cbxComprovanteEntrega->Parent(this);
    cbxComprovanteEntrega->SetBounds(24, 56, 240, 17);
    cbxComprovanteEntrega->Caption(QStringLiteral("Comprovante de Entrega"));
    // Both boxes start checked, so confirming at once asks for both papers.
    cbxComprovanteEntrega->Checked(true);
    cbxRelacaoCanhotos = new TCheckBox(this);
    cbxRelacaoCanhotos->Name(QStringLiteral("cbxRelacaoCanhotos"));
    cbxRelacaoCanhotos->Parent(this);
    cbxRelacaoCanhotos->SetBounds(24, 82, 240, 17);
    cbxRelacaoCanhotos->Caption(QStringLiteral("Relação de Canhotos"));
    cbxRelacaoCanhotos->Checked(true);
    B_Sair->OnClick = [this](TObject* s) { B_SairClick(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    // Comes last, when the boxes exist and the handlers are set.
    DoCreate();
}

void TF_eDoc_Impressao_Comprovantes::FormShow(TObject* Sender)
{
    TF_Print_Form::FormShow(Sender);
    // The answer stays "none" while the form is open (an answer set here would end the
    // modal run at once); closing it by its frame answers Cancel.
    vVisualiza = false;
}

void TF_eDoc_Impressao_Comprovantes::confirmaEscolhaComprovantes(bool visualiza)
{
    if (!cbxComprovanteEntrega->Checked() && !cbxRelacaoCanhotos->Checked()) {
        MessageDlg(QStringLiteral("Não foi selecionado uma opção para impressão!"), mtWarning, mbOK);
        // Abort raises a silent exception, so vVisualiza and ModalResult below stay unset and the
        // user can choose again.
        Abort();
    }
    vVisualiza = visualiza;
    ModalResult(mrOk);
}

void TF_eDoc_Impressao_Comprovantes::B_VisualizaClick(TObject*) { confirmaEscolhaComprovantes(true); }

void TF_eDoc_Impressao_Comprovantes::B_ImprimeClick(TObject*) { confirmaEscolhaComprovantes(false); }

// Any answer but OK makes ImprimeComprovantesSelecao return before it looks at the boxes.
void TF_eDoc_Impressao_Comprovantes::B_SairClick(TObject*) { ModalResult(mrCancel); }
