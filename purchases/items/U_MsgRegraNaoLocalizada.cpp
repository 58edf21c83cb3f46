/*
 * Fills and shows the warning about a purchase item's missing entry-tax rules. The constructor
 * builds the window from its embedded description, gives it an icon and wires the button;
 * ChamaTela does the rest in one pass. It reads the browser's current invoice row and the item row
 * of the window that asked, copies them into plain edits, hides the groups whose rule was found,
 * restacks the others and blocks until the user closes the window. Nothing is written back to
 * either row.
 */
#include "purchases/items/U_MsgRegraNaoLocalizada.h"
#include "platform/core/Format.h"
#include <QtCore/QBuffer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/common/ContextoNotaEntrada.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "shell/routines/U_NORVA_BD.h"

TFormSlot<TF_MsgRegraNaoLocalizada> F_MsgRegraNaoLocalizada;

namespace {
// The included file must expand to a string literal, because it stands here as the pointer's
// initializer.
const char* const kDescricaoMsgRegraNaoLocalizada =
#include "purchases/items/U_MsgRegraNaoLocalizada.dfm.inc"
    ;
// The space between the groups and around the window's panels.
constexpr int kMargem = 4;
} // namespace

TF_MsgRegraNaoLocalizada::TF_MsgRegraNaoLocalizada(TComponent* owner) : TForm(owner)
{
    TFormBuilder(*this, QString::fromUtf8(kDescricaoMsgRegraNaoLocalizada), QStringLiteral("purchases/items/U_MsgRegraNaoLocalizada.dfm"))
        .BIND_MEMBER(pnTop).BIND_MEMBER(Image1).BIND_MEMBER(lblMensagem).BIND_MEMBER(gbItem).BIND_MEMBER(edtDataEntrada).BIND_MEMBER(edtCategoria)
        .BIND_MEMBER(edtNomeCategoria).BIND_MEMBER(edtProduto).BIND_MEMBER(edtNomeProduto)
        .BIND_MEMBER(gbICMS).BIND_MEMBER(edtUFOrigem).BIND_MEMBER(edtUFDestino).BIND_MEMBER(DBEdit6).BIND_MEMBER(DBEdit7).BIND_MEMBER(edtNCMICMS)
        .BIND_MEMBER(gbIPI).BIND_MEMBER(edtFornecedorIPI).BIND_MEMBER(edtRazaoSocialIPI).BIND_MEMBER(edtNCMIPI)
        .BIND_MEMBER(gbPISCOFINS).BIND_MEMBER(edtFornecedorPISCOFINS).BIND_MEMBER(edtRazaoSocialPISCOFINS).BIND_MEMBER(edtNCMPISCOFINS)
        .BIND_MEMBER(DBEdit15).BIND_MEMBER(pnBotoes).BIND_MEMBER(cxButton1);
    // The window system's own warning icon.
    {
        // The icon reaches the image control as bytes, so the pixmap is first written as PNG into
        // memory. If the style yields no pixmap, the array stays empty and the image is left as
        // built.
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32).save(&buffer, "PNG");
        if (!png.isEmpty()) Image1->LoadFromBytes(png);
    }
    cxButton1->Default(true);
    cxButton1->OnClick = [this](TObject* s) { cxButton1Click(s); };
    // Comes last, so that whatever creation work it starts finds the controls bound and the click
    // handler set.
    DoCreate();
}

TF_MsgRegraNaoLocalizada::~TF_MsgRegraNaoLocalizada() { BeforeDestruction(); }

QString TF_MsgRegraNaoLocalizada::TextoNatureza(int natureza)
{
    // A code outside 1 to 4 gives a blank text, and so does the 0 that ChamaTela passes when there
    // is no invoice row.
    switch (natureza) {
    case 1: return QStringLiteral("Distribuidor");
    case 2: return QStringLiteral("Fabricante");
    case 3: return QStringLiteral("Operador Logístico");
    case 4: return QStringLiteral("Importador");
    default: return QString();
    }
}

QString TF_MsgRegraNaoLocalizada::TextoEnquadramento(int enquadramento)
{
    switch (enquadramento) {
    case 1: return QStringLiteral("Consumidor");
    case 2: return QStringLiteral("Simples Nacional");
    default: return QString();
    }
}

void TF_MsgRegraNaoLocalizada::ChamaTela(bool FaltaICMS, bool FaltaIPI, bool FaltaPISCOFINS)
{
    // The invoice is the browser's current row; the item, the row of the window that asked.
    const TDataSet* nota = ContextoNavegadorEntrada() ? &ContextoNavegadorEntrada()->Q_Nota_Entrada : nullptr;
    // The cast gives null when the owner is absent or is another kind of window; the global item
    // window then stands in. If that is null too, the item edits are simply filled with blanks.
    auto* janela = dynamic_cast<TF_Nota_Entrada_Detalhe_Item_Novo*>(Owner());
    if (!janela) janela = F_Nota_Entrada_Detalhe_Item_Novo;
    const TDataSet* item = janela ? janela->MainTable : nullptr;
    // Both readers accept a null row, giving an empty text or 0, so the lines below need no checks
    // of their own.
    auto texto = [](const TDataSet* d, const char* c) { return d ? TextoCampo(*d, QLatin1String(c)) : QString(); };
    auto numero = [](const TDataSet* d, const char* c) { return d ? int(NumeroCampo(*d, QLatin1String(c))) : 0; };

    // Without an invoice or an entry date the edit is not touched, so no date is made out of a
    // null field.
    if (nota && !nota->FieldByName(QStringLiteral("DATA_ENTRADA")).IsNull())
        edtDataEntrada->Text(DateToStr(nota->FieldByName(QStringLiteral("DATA_ENTRADA")).AsDateTime()));
    edtCategoria->Text(texto(nota, "SEQUENCIAL_CATEGORIA_ENTRADA"));
    edtNomeCategoria->Text(texto(nota, "NOME_CATEGORIA"));
    edtProduto->Text(texto(item, "CODIGO_MATERIAL"));
    edtNomeProduto->Text(texto(item, "NOME_MATERIAL"));
    edtUFOrigem->Text(texto(nota, "UF_CLIENTE_FORNECEDOR"));
    edtUFDestino->Text(texto(nota, "UF_EMPRESA"));
    DBEdit6->Text(TextoNatureza(numero(nota, "NATUREZA_ESTABELECIMENTO")));
    const QString enquadramento = TextoEnquadramento(numero(nota, "ENQUADRAMENTO"));
    DBEdit7->Text(enquadramento);
    DBEdit15->Text(enquadramento);
    const QString ncm = texto(item, "CODIGO_NCM");
    for (TEdit* e : {edtNCMICMS, edtNCMIPI, edtNCMPISCOFINS}) e->Text(ncm);
    for (TEdit* e : {edtFornecedorIPI, edtFornecedorPISCOFINS}) e->Text(texto(nota, "CODIGO_FORNECEDOR"));
    for (TEdit* e : {edtRazaoSocialIPI, edtRazaoSocialPISCOFINS}) e->Text(texto(nota, "RAZAO_SOCIAL_FORNECEDOR"));

    // The groups of the rules found are left out and the window closes up around the others:
    // the top panel, the groups shown one under the other, the button panel.
    int topo = pnTop->Height();
    // With a top panel 50 high, ICMS (80) and PIS/COFINS (70) missing and IPI found, ICMS goes to
    // 50, PIS/COFINS to 134, and the buttons to 212.
    for (const auto& [grupo, falta] : {std::pair{gbICMS, FaltaICMS}, {gbIPI, FaltaIPI}, {gbPISCOFINS, FaltaPISCOFINS}}) {
        grupo->Visible(falta);
        if (!falta) continue;
        grupo->Top(topo);
        topo += grupo->Height() + kMargem;
    }
    pnBotoes->Top(topo + kMargem);
    // Must follow the loop, since the height is taken from where the button panel ended up.
    Height(pnBotoes->Top() + pnBotoes->Height());
    // A window that cannot be resized keeps the size it had when its border was set.
    BorderStyle(bsDialog);
    ShowModal();
}

// Setting a modal result ends ShowModal, which lets ChamaTela return.
void TF_MsgRegraNaoLocalizada::cxButton1Click(TObject*) { ModalResult(mrOk); }
