#pragma once
#include "platform/ui/CxGrid.h"
#include "platform/ui/FormReader.h"

// The controls every import form's description holds under the same names: the document's
// header, the entry category and the purchase orders, the items' and the payable titles'
// grids, and the referenced documents' box. Each form binds the rest of its own.
template <class F> TFormBuilder& LigaControlesComunsImportacao(TFormBuilder&& b, F& f)
{
    return b.BIND_MEMBER_OF(f, L_Documento)
        .BIND_MEMBER_OF(f, L_Remetente)
        .BIND_MEMBER_OF(f, L_Valor)
        .BIND_MEMBER_OF(f, edt_DataEmi)
        .BIND_MEMBER_OF(f, edt_Data)
        .BIND_MEMBER_OF(f, edt_CategoriaEntrada)
        .BIND_MEMBER_OF(f, b_Pesquisa)
        .BIND_MEMBER_OF(f, lblCategoria)
        .BIND_MEMBER_OF(f, Memo_OrdemCompra)
        .BIND_MEMBER_OF(f, btnPreview)
        .BIND_MEMBER_OF(f, cxGrid1)
        .BIND_MEMBER_OF(f, cxGrid1DBBandedTableView1)
        .BIND_MEMBER_OF(f, cxGrid2)
        .BIND_MEMBER_OF(f, cxGrid2DBTableView1)
        .BIND_MEMBER_OF(f, pTituloPagar)
        .BIND_MEMBER_OF(f, sbInserirTitulo)
        .BIND_MEMBER_OF(f, sbExcluirTitulo)
        .BIND_MEMBER_OF(f, grpDocReferenciados)
        .BIND_MEMBER_OF(f, cxGrid3);
}

// The purchase-order controls of the first and second forms' header.
template <class F> TFormBuilder& LigaControlesOrdensImportacao(TFormBuilder& b, F& f)
{
    return b.BIND_MEMBER_OF(f, Panel_Dados)
        .BIND_MEMBER_OF(f, Label2)
        .BIND_MEMBER_OF(f, B_OrdemCompra)
        .BIND_MEMBER_OF(f, B_LimpaOC)
        .BIND_MEMBER_OF(f, cxGrid3DBTableView1);
}

// The item grid's keys and the checks every form runs as a line's codes are written: the
// conversion factor, the entry CFOP and the ICMS, IPI and PIS/COFINS situations.
template <class F> void LigaChecagensItensImportacao(F& f)
{
    f.cxGrid1DBBandedTableView1->OnEditKeyDown = [&f](TcxCustomGridTableView* s, TcxGridColumn* c, TcxGridInplaceEdit* e, Word& k, TShiftState sh) {
        f.cxGrid1DBBandedTableView1EditKeyDown(s, c, e, k, sh);
    };
    auto campo = [&f](const char* n) -> TField& { return f.RxMemoryData.FieldByName(QString::fromLatin1(n)); };
    campo("FatorConversao").OnChange = [&f](TField* c) { f.RxMemoryDataFatorConversaoChange(c); };
    campo("CfopPara").OnValidate = [&f](TField* c) { f.RxMemoryDataCfopParaValidate(c); };
    campo("IcmsPara").OnValidate = [&f](TField* c) { f.RxMemoryDataIcmsParaValidate(c); };
    campo("IpiPara").OnValidate = [&f](TField* c) { f.RxMemoryDataIpiParaValidate(c); };
    campo("CofinsPara").OnValidate = [&f](TField* c) { f.RxMemoryDataCofinsParaValidate(c); };
}

// The payable titles keyed by hand or not: the insert and delete buttons and the grid's
// editing, all at once.
template <class F> void TitulosEditaveis(F& f, bool sim)
{
    f.sbInserirTitulo->Enabled(sim);
    f.sbExcluirTitulo->Enabled(sim);
    f.cxGrid2DBTableView1->OptionsData.Inserting = sim;
    f.cxGrid2DBTableView1->OptionsData.Editing = sim;
    f.cxGrid2DBTableView1->OptionsData.Deleting = sim;
}

// The payable titles' insert and delete buttons and their supplier column. A refused code must
// not stay on the title: the check runs as the code is written and a refusal puts the previous
// supplier back; the column's button opens the suppliers' look-up.
template <class F> void LigaEventosTitulosImportacao(F& f)
{
    f.sbInserirTitulo->OnClick = [&f](TObject* s) { f.sbInserirTituloClick(s); };
    f.sbExcluirTitulo->OnClick = [&f](TObject* s) { f.sbExcluirTituloClick(s); };
    f.RxMTitulos.FieldByName(QStringLiteral("Fornecedor")).OnValidate = [&f](TField* c) { f.RxMTitulosFornecedorChange(c); };
    if (TcxGridColumn* c = f.cxGrid2DBTableView1->GetColumnByFieldName(QStringLiteral("Fornecedor"))) {
        c->Properties.Kind = ceButtonEdit;
        c->Properties.OnButtonClick = [&f](TObject* s, int b) { f.cxGrid2DBTableView1FornecedorPropertiesButtonClick(s, b); };
    }
}

// The category's button: the category chosen in its search is written and left as the user
// would leave the field.
template <class F> void PesquisaCategoriaImportacao(F& f, TObject* sender)
{
    if (sender != f.b_Pesquisa) return;
    const auto escolhida = f.EscolheCategoriaEntrada();
    if (escolhida.IsNullOrEmpty()) return;
    f.edt_CategoriaEntrada->Caption(escolhida.ToString());
    f.edt_CategoriaEntradaExit(f.b_Pesquisa);
}

// A column of the item grid opened by its button: the click goes to `clique`.
inline void BotaoColunaItens(TcxGridDBBandedTableView* v, const char* campo, TcxEditButtonClickEvent clique)
{
    TcxGridColumn* c = v->GetColumnByFieldName(QString::fromLatin1(campo));
    c->Properties.Kind = ceButtonEdit;
    c->Properties.OnButtonClick = std::move(clique);
}

// The second and third forms' look-ups of the item grid: the material, the PARA codes, the
// warehouse and the material's unit, each by its column's button handler.
template <class F> void LigaPesquisasColunasItens(F& f)
{
    TcxGridDBBandedTableView* v = f.cxGrid1DBBandedTableView1;
    BotaoColunaItens(v, "ProdutoPara", [&f](TObject* s, int b) { f.cxGrid1DBBandedTableView1ProdutoParaPropertiesButtonClick(s, b); });
    BotaoColunaItens(v, "CfopPara", [&f](TObject* s, int b) { f.cxGrid1DBBandedTableView1CfopParaPropertiesButtonClick(s, b); });
    BotaoColunaItens(v, "IcmsPara", [&f](TObject* s, int b) { f.cxGrid1DBBandedTableView1IcmsParaPropertiesButtonClick(s, b); });
    BotaoColunaItens(v, "IpiPara", [&f](TObject* s, int b) { f.cxGrid1DBBandedTableView1IpiParaPropertiesButtonClick(s, b); });
    BotaoColunaItens(v, "CofinsPara", [&f](TObject* s, int b) { f.cxGrid1DBBandedTableView1CofinsParaPropertiesButtonClick(s, b); });
    BotaoColunaItens(v, "CodigoAlmoxarifado",
                     [&f](TObject* s, int b) { f.cxGrid1DBBandedTableView1CodigoAlmoxarifadoPropertiesButtonClick(s, b); });
    BotaoColunaItens(v, "UnidadeMaterial",
                     [&f](TObject* s, int b) { f.cxGrid1DBBandedTableView1UnidadeMaterialPropertiesButtonClick(s, b); });
}
