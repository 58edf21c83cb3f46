#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"

TFormSlot<TF_Nota_Entrada_Detalhe_Novo> F_Nota_Entrada_Detalhe_Novo;
bool NotaEntradaImportada = false;

namespace {
const char* const kDescricaoNotaEntradaDetalhe =
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.dfm.inc"
    ;
} // namespace

TF_Nota_Entrada_Detalhe_Novo::TF_Nota_Entrada_Detalhe_Novo(TComponent* owner) : TF_DetailGrid2(owner)
{
    DS_Nota_Entrada.Name(QStringLiteral("DS_Nota_Entrada"));
    TFormBuilder(*this, QString::fromUtf8(kDescricaoNotaEntradaDetalhe), QStringLiteral("purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.dfm"),
                 {{QStringLiteral("DS_Nota_Entrada"), &DS_Nota_Entrada}})
        .BIND_MEMBER(Label1)
        .BIND_MEMBER(DBEdit1)
        .BIND_MEMBER(DBEdtCNPJPessoa)
        .BIND_MEMBER(DBText1)
        .BIND_MEMBER(b_fornecedor)
        .BIND_MEMBER(DBEdit2)
        .BIND_MEMBER(DBEdit3)
        .BIND_MEMBER(DBEdit4)
        .BIND_MEMBER(DBEdit5)
        .BIND_MEMBER(b_empresa)
        .BIND_MEMBER(DBDateEdit1)
        .BIND_MEMBER(dbDataEmissao)
        .BIND_MEMBER(DBEdit28)
        .BIND_MEMBER(b_categoria)
        .BIND_MEMBER(DBEdtModeloDocumento)
        .BIND_MEMBER(DBEdit_ChaveAcessoNFe)
        .BIND_MEMBER(DBEdit6)
        .BIND_MEMBER(imgChaveValidaSefaz)
        .BIND_MEMBER(PageControl1)
        .BIND_MEMBER(TabSheetItens)
        .BIND_MEMBER(tsDocumentosRelacionados)
        .BIND_MEMBER(b_conferir_nota)
        .BIND_MEMBER(Edit1);
    FirstTabField = DBEdit28;
    DoCreate();
}

TF_Nota_Entrada_Detalhe_Novo::~TF_Nota_Entrada_Detalhe_Novo() { BeforeDestruction(); }

void TF_Nota_Entrada_Detalhe_Novo::HabilitaFornecedorOuCliente(int Devolucao)
{
    const bool cliente = Devolucao == 1;
    Label1->Caption(cliente ? QStringLiteral("Cliente") : QStringLiteral("Fornecedor"));
    DBEdit1->DataField(cliente ? QStringLiteral("CODIGO_CLIENTE") : QStringLiteral("CODIGO_FORNECEDOR"));
    DBEdtCNPJPessoa->DataField(cliente ? QStringLiteral("CGC_CLIENTE") : QStringLiteral("CGC_FORNECEDOR"));
    DBText1->DataField(cliente ? QStringLiteral("RAZAO_SOCIAL_CLIENTE") : QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"));
}

void TF_Nota_Entrada_Detalhe_Novo::FormShow(TObject* Sender)
{
    // The controls follow whichever query the window was handed to edit.
    DS_Nota_Entrada.DataSet(MainTable);
    TF_DetailGrid2::FormShow(Sender);
}
