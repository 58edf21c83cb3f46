// One file attached to a purchase invoice: the file picked and its description.
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Anexos_Novo.h"
#include "platform/db/Query.h"
#include "platform/os/Files.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_Tela.h"

TFormSlot<TF_Nota_Entrada_Detalhe_Anexos_Novo> F_Nota_Entrada_Detalhe_Anexos_Novo;

namespace {
const char* const kDescricaoNotaEntradaDetalheAnexosNovo =
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Anexos_Novo.dfm.inc"
    ;
constexpr Word kF3Anexo = 114;
} // namespace

TF_Nota_Entrada_Detalhe_Anexos_Novo::TF_Nota_Entrada_Detalhe_Anexos_Novo(TComponent* owner) : TF_DetailGrid5(owner)
{
    DS_NotaEntradaAnexos.Name(QStringLiteral("DS_NotaEntradaAnexos"));
    TFormBuilder(*this, QString::fromUtf8(kDescricaoNotaEntradaDetalheAnexosNovo), QStringLiteral("purchases/invoices/detail/U_Nota_Entrada_Detalhe_Anexos_Novo.dfm"),
                 {{QStringLiteral("DS_NotaEntradaAnexos"), &DS_NotaEntradaAnexos}})
        .BIND_MEMBER(edtArquivo)
        .BIND_MEMBER(B_Anexo)
        .BIND_MEMBER(edtDescricao);
    OpenDialogAnexo = new TOpenDialog(this);
    OpenDialogAnexo->Name(QStringLiteral("OpenDialogAnexo"));
    OpenDialogAnexo->Filter(QStringLiteral("*.*"));
    B_Anexo->OnClick = [this](TObject* s) { B_AnexoClick(s); };
    edtArquivo->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { edtArquivoKeyDown(s, k, sh); };
    DoCreate();
}

TF_Nota_Entrada_Detalhe_Anexos_Novo::~TF_Nota_Entrada_Detalhe_Anexos_Novo() { BeforeDestruction(); }

void TF_Nota_Entrada_Detalhe_Anexos_Novo::FormShow(TObject* Sender)
{
    DS_NotaEntradaAnexos.DataSet(MainTable);
    arquivoAnexado.clear();
    FirstTabField = edtArquivo;
    TF_DetailGrid5::FormShow(Sender);
}

// A cancelled pick changes neither the row nor the kept path.
void TF_Nota_Entrada_Detalhe_Anexos_Novo::B_AnexoClick(TObject*)
{
    if (!OpenDialogAnexo->Execute()) return;
    arquivoAnexado = OpenDialogAnexo->FileName();
    if (!EmEdicao(MainTable)) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString(ExtractFileName(arquivoAnexado));
    FocaControle(*edtDescricao);
}

void TF_Nota_Entrada_Detalhe_Anexos_Novo::edtArquivoKeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == kF3Anexo) B_Anexo->Click();
}

void TF_Nota_Entrada_Detalhe_Anexos_Novo::B_NovoClick(TObject* Sender)
{
    FocaControle(*edtArquivo);
    TF_DetailGrid5::B_NovoClick(Sender);
}
