// The item grid of the import: what happens when a field of an item changes, by the mapping
// or by the user. The chosen material brings its name, units, factor, quantities, warehouse
// and direct-application flag; the purchase unit and the factor keep the stock quantity
// right; the PARA tax codes are tested against the tax tables and decide which rates may be
// edited; a remittance note is tested against the supplier's storage remittances. Also the
// grid's searches and buttons, the refresh of every mapped row and the order-number look-up.
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchases/import/ImportacaoSQL.h"
#include "purchases/import/C_Importacao_DE_PARA_Controles.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_p.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Rounding.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace {
// Kept as UTF-8 bytes, so each use goes through fromUtf8; fromLatin1 would garble the accents. The
// product change and the refresh of the rows refuse a material with this same text.
const char* const kMaterialBloqueado = "Material não existe ou está bloqueado!";

// A situation's taxation type as its table keeps it ("1" taxed).
bool Tributado(const TQuery& q, const char* coluna)
{
    // No row found counts as untaxed. The comparison is of text, so "1" passes and "01" would not.
    return !q.IsEmpty() && TextoCampo(q, QString::fromLatin1(coluna)) == QLatin1String("1");
}
} // namespace

// ---- binding ------------------------------------------------------------------------------

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::LigaEventosItens()
{
    // The handlers sit at two levels. Those set on a grid column answer what is done in the grid;
    // those set on a RxMemoryData field also answer values that code writes to it, which is how
    // one assignment in a handler below sets off further look-ups.
    TcxGridDBBandedTableView* v = cxGrid1DBBandedTableView1;
    // The searches of the columns, by their button or F3.
    LigaPesquisasColunasItens(*this);
    BotaoColunaItens(v, "NotaRemessa", [this](TObject* s, int b) { cxGrid1DBBandedTableView1NotaRemessaPropertiesButtonClick(s, b); });
    v->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { cxGrid1DBBandedTableView1KeyDown(s, k, sh); };
    // A typed material first refreshes every mapped row.
    v->GetColumnByFieldName(QStringLiteral("ProdutoPara"))->Properties.OnValidate = [this](TObject*, Variant&, QString&, bool&) {
        atualizaMateriaisGrade();
    };
    // The reduction is tested on the column and not on the field, so a value written by code does
    // not pass through this test.
    v->GetColumnByFieldName(QStringLiteral("ReducaoIcms"))->Properties.OnValidate = [this](TObject* s, Variant& d, QString& e, bool& f) {
        cxGrid1DBBandedTableView1ReducaoIcmsPropertiesValidate(s, d, e, f);
    };

    TField& produto = RxMemoryData.FieldByName(QStringLiteral("ProdutoPara"));
    produto.OnValidate = [this](TField* f) { RxMemoryDataProdutoParaValidate(f); };
    produto.OnChange = [this](TField* f) { RxMemoryDataProdutoParaChange(f); };
    RxMemoryData.FieldByName(QStringLiteral("FatorConversao")).OnChange = [this](TField* f) { RxMemoryDataFatorConversaoChange(f); };
    RxMemoryData.FieldByName(QStringLiteral("UnidadeMaterial")).OnValidate = [this](TField* f) { RxMemoryDataUnidadeMaterialValidate(f); };
    RxMemoryData.FieldByName(QStringLiteral("CfopPara")).OnValidate = [this](TField* f) { RxMemoryDataCfopParaValidate(f); };
    TField& icms = RxMemoryData.FieldByName(QStringLiteral("IcmsPara"));
    icms.OnValidate = [this](TField* f) { RxMemoryDataIcmsParaValidate(f); };
    icms.OnChange = [this](TField* f) { RxMemoryDataIcmsParaChange(f); };
    TField& ipi = RxMemoryData.FieldByName(QStringLiteral("IpiPara"));
    ipi.OnValidate = [this](TField* f) { RxMemoryDataIpiParaValidate(f); };
    ipi.OnChange = [this](TField* f) { RxMemoryDataIpiParaChange(f); };
    TField& cofins = RxMemoryData.FieldByName(QStringLiteral("CofinsPara"));
    cofins.OnValidate = [this](TField* f) { RxMemoryDataCofinsParaValidate(f); };
    cofins.OnChange = [this](TField* f) { RxMemoryDataCofinsParaChange(f); };
    RxMemoryData.FieldByName(QStringLiteral("NotaRemessa")).OnValidate = [this](TField* f) { RxMemoryDataNotaRemessaValidate(f); };
    // Moving to another row must also bring the cost distribution panel into line with that row.
    RxMemoryData.AfterScroll = [this](TDataSet* d) { RxMemoryDataAfterScroll(d); };
    RxMemoryData.BeforeInsert = [this](TDataSet* d) { RxMemoryDataBeforeInsert(d); };
    RxMemoryData.BeforeEdit = [this](TDataSet* d) { RxMemoryDataBeforeEdit(d); };
    RxMemoryData.BeforeDelete = [this](TDataSet* d) { RxMemoryDataBeforeDelete(d); };
}

// ---- the product and its units ------------------------------------------------------------

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AplicaRegraDistribuicao()
{
    // The emptiness test comes first, so the flag is read only when there is a row; an empty grid
    // counts as not direct and hides the panel.
    const bool direta = !RxMemoryData.IsEmpty() && NumeroCampo(RxMemoryData, QStringLiteral("AplicacaoDireta")) == 1;
    if (direta) {
        // The distribution's own filter keeps the current item's product; switched on again
        // so that it is read anew for this row.
        RxMDistribuicaoCusto.Filtered(false);
        RxMDistribuicaoCusto.Filtered(true);
    }
    // For an item that is not direct the filter is left as it was; hiding the panel is what keeps
    // the shares of another row out of sight.
    GBDistribuicao->Visible(direta);
}

// Reads the material's direct-application flag while the code is being validated, then shows or
// hides the panel by it. When the product's change is completed by rxmDataProdutoChange, the flag
// is written again from the warehouse query, and that later value stands.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataProdutoParaValidate(TField* Sender)
{
    // Emptying the product leaves the flag and the panel as they were.
    if (Sender->AsString().isEmpty()) return;
    // Only a browsing dataset is put into edit; a row already being edited or inserted keeps its
    // state. The same guard stands before the other writes because posting, here or in a field's
    // handler, returns the dataset to browse.
    if (RxMemoryData.State() == dsBrowse) RxMemoryData.Edit();
    // Not a number: the conversion error refuses the text.
    auto q = Consulta(ImportacaoSQL::AplicacaoDireta(), {{QStringLiteral("CODIGO_MATERIAL"), Variant(ValorDocumentoExigido(Sender->AsString()))}});
    RxMemoryData.FieldByName(QStringLiteral("AplicacaoDireta")).AsInteger(static_cast<int>(NumeroCampo(*q, QStringLiteral("APLICACAO_DIRETA"))));
    AplicaRegraDistribuicao();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataAfterScroll(TDataSet*)
{
    AplicaRegraDistribuicao();
}

// Looks up the material of the current row, so the caller must already stand on that row with
// ProdutoPara filled. The product change asks for it without the bulletin limit, the refresh of
// the rows with it.
std::unique_ptr<TQuery> TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ConsultaMaterialGrade(bool maiuscula, bool restringeBoletim)
{
    const QString unidadeDoc = TextoCampo(RxMemoryData, QStringLiteral("UnidadeMedida"));
    // A return bulletin chosen on the import keeps its own materials only.
    const double boletim = restringeBoletim && solicita_boletim_ocorrencia == 1 && !RxMemoryBO.IsEmpty()
                               ? NumeroCampo(RxMemoryBO, QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"))
                               : 0;
    // The document's unit is bound under two names, both with the same value. A product text that
    // gives no number is searched as 0.
    TVinculosPesquisa v{{QStringLiteral("UNIDADE"), Variant(unidadeDoc)},
                        {QStringLiteral("UNIDADE2"), Variant(unidadeDoc)},
                        {QStringLiteral("CODIGO_MATERIAL"), Variant(ValorDocumento(TextoCampo(RxMemoryData, QStringLiteral("ProdutoPara")), 0))}};
    // The same test, boletim > 0, chooses the statement and adds its parameter; the two must
    // change together, or the statement and its bindings no longer match. A bulletin with id 0
    // counts as none.
    if (boletim > 0) v.emplace_back(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"), Variant(boletim));
    return Consulta(ImportacaoXmlSQL::MaterialGrade(maiuscula, boletim > 0), v);
}

// Finds the material's warehouse and direct-application flag by one of three statements, chosen by
// the orders listed in the memo and by ordemCompraDireta. The bindings follow the choice: without
// orders the company goes in twice, with a direct order once beside the orders, and otherwise the
// orders go in alone.
std::unique_ptr<TQuery> TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ConsultaAlmoxarifadoMaterial(double material, bool atualizacao)
{
    using ImportacaoXmlSQL::TSituacaoAlmoxarifado;
    const QStringList ordens = OrdensListadas();
    const TSituacaoAlmoxarifado situacao = ordens.isEmpty()        ? TSituacaoAlmoxarifado::SemOrdem
                                           : ordemCompraDireta == 1 ? TSituacaoAlmoxarifado::OrdemDireta
                                                                    : TSituacaoAlmoxarifado::OrdemComSolicitacao;
    TVinculosPesquisa v{{QStringLiteral("CODIGO_MATERIAL"), Variant(material)}};
    if (situacao == TSituacaoAlmoxarifado::SemOrdem) {
        v.emplace_back(QStringLiteral("CODIGO_EMPRESA"), Variant(CodigoEmpresa));
        v.emplace_back(QStringLiteral("CODIGO_EMPRESA2"), Variant(CodigoEmpresa));
    } else {
        if (situacao == TSituacaoAlmoxarifado::OrdemDireta) v.emplace_back(QStringLiteral("CODIGO_EMPRESA"), Variant(CodigoEmpresa));
        // One parameter for each listed order, numbered from 0: two orders give ORDEM0 and ORDEM1.
        // The statement is built with the same ordens.size(), so the list must not change between
        // the two.
        for (int i = 0; i < ordens.size(); ++i) v.emplace_back(QStringLiteral("ORDEM%1").arg(i), Variant(ordens[i]));
    }
    return Consulta(ImportacaoXmlSQL::AlmoxarifadoMaterial(situacao, atualizacao, ordens.size()), v);
}

// Writes the name and units of a material already found to the current row, for both the product
// change and the refresh. The row may come back posted or still in edit, depending on whether a
// conversion factor was found, so callers test the state again before writing more.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::EscreveMaterialLinha(const TQuery& material, const QString& produto)
{
    if (RxMemoryData.State() == dsBrowse) RxMemoryData.Edit();
    RxMemoryData.FieldByName(QStringLiteral("DescricaoProdutoPara")).AsString(TextoCampo(material, QStringLiteral("NOME")));
    RxMemoryData.FieldByName(QStringLiteral("UnidadeEstoque")).AsString(TextoCampo(material, QStringLiteral("UNIDADE_MEDIDA_PRINCIPAL")));
    const QString unidadeCompra = TextoCampo(material, QStringLiteral("CODIGO_UNIDADE_MEDIDA"));
    // This assignment fires RxMemoryDataUnidadeMaterialValidate, which tests the unit against the
    // row's ProdutoPara; the product must therefore be in the row before its unit is written.
    RxMemoryData.FieldByName(QStringLiteral("UnidadeMaterial")).AsString(unidadeCompra);
    // Without a purchase unit there is nothing to convert by, and the factor already in the row
    // stays.
    if (!unidadeCompra.isEmpty()) AtualizaFatorConversao(produto, unidadeCompra);
    verificaOrdemCompraDireta();
}

// Completes the row after its product changes. The order matters: the material is confirmed before
// anything is written, and the factor is set twice, first by the material's purchase unit and last
// by the document's unit, so that the document's conversion wins.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::rxmDataProdutoChange(TField* Sender)
{
    // The code is copied first, since the steps below write to the row, post it and may clear this
    // very field.
    const QString produto = Sender->AsString();
    if (produto.isEmpty()) return;
    // 1. The material's name and units.
    auto m = ConsultaMaterialGrade(true, false);
    // 2. The row keeps no material the company cannot use.
    if (m->IsEmpty()) {
        // Code and name are both cleared before the exception, so a caller that catches it does
        // not find a refused material in the row.
        RxMemoryData.FieldByName(QStringLiteral("ProdutoPara")).Clear();
        RxMemoryData.FieldByName(QStringLiteral("DescricaoProdutoPara")).Clear();
        throw Exception(QString::fromUtf8(kMaterialBloqueado));
    }
    // 3. and 4.
    EscreveMaterialLinha(*m, produto);
    // 5. The warehouse and direct application.
    auto a = ConsultaAlmoxarifadoMaterial(ValorDocumento(produto, 0), false);
    // EscreveMaterialLinha may have posted the row while setting the factor, so it is opened again
    // here.
    if (RxMemoryData.State() == dsBrowse) RxMemoryData.Edit();
    RxMemoryData.FieldByName(QStringLiteral("CodigoAlmoxarifado")).AsFloat(NumeroCampo(*a, QStringLiteral("CODIGO_ALMOXARIFADO")));
    // Replaces the flag that the validation of the product took from the other look-up.
    RxMemoryData.FieldByName(QStringLiteral("AplicacaoDireta")).AsInteger(static_cast<int>(NumeroCampo(*a, QStringLiteral("APLICACAO_DIRETA"))));
    // 6. A conversion for the document's own unit, when there is one, sets the factor last.
    RxMemoryData.Post();
    // With 24 units on the document, a purchase-unit factor of 12 first gives a converted quantity
    // of 288; a factor of 1 for the document's unit then brings it to 24. If the document's unit
    // has no conversion, the 288 stays.
    AtualizaFatorConversao(produto, TextoCampo(RxMemoryData, QStringLiteral("UnidadeMedida")));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::atualizaMateriaisGrade()
{
    // 1. Nothing to refresh without a mapped row.
    if (RxMemoryData.IsEmpty() || TextoCampo(RxMemoryData, QStringLiteral("ProdutoPara")).isEmpty()) return;
    // The loop moves the cursor through the whole grid, so the user's row is marked before it
    // starts.
    const TBookmark atual = RxMemoryData.GetBookmark();
    // 2. Every mapped row, each with its own statements.
    for (RxMemoryData.First(); !RxMemoryData.Eof(); RxMemoryData.Next()) {
        const QString produto = TextoCampo(RxMemoryData, QStringLiteral("ProdutoPara"));
        if (produto.isEmpty()) continue;
        // The row is marked as well, because the writes and look-ups below run handlers of their
        // own; the cursor is put back on it before the costs are distributed.
        const TBookmark linha = RxMemoryData.GetBookmark();
        auto m = ConsultaMaterialGrade(false, true);
        if (m->IsEmpty()) {
            // A multiple CT-e import stops at the first refused material: the rows before it are
            // already refreshed and the cursor stays on the refused one. In the other imports the
            // user is told, the row loses its product and the loop goes on.
            if (ImportacaoMultiCTe) throw Exception(QString::fromUtf8(kMaterialBloqueado));
            MessageBox(QString::fromUtf8(kMaterialBloqueado), QStringLiteral("Material"), MB_OK | MB_ICONINFORMATION);
            if (RxMemoryData.State() == dsBrowse) RxMemoryData.Edit();
            RxMemoryData.FieldByName(QStringLiteral("ProdutoPara")).Clear();
            RxMemoryData.FieldByName(QStringLiteral("DescricaoProdutoPara")).Clear();
            // Only the code and the name are cleared; units, factor and quantities stay in the
            // row. It is posted before the loop moves on.
            RxMemoryData.Post();
            cxGrid1DBBandedTableView1->Refresh();
            continue;
        }
        EscreveMaterialLinha(*m, produto);
        auto a = ConsultaAlmoxarifadoMaterial(ValorDocumento(produto, 0), true);
        if (RxMemoryData.State() == dsBrowse) RxMemoryData.Edit();
        // The flag is taken whatever the warehouse's company. The warehouse itself is taken only
        // when the company matches; otherwise the row keeps the one it had.
        RxMemoryData.FieldByName(QStringLiteral("AplicacaoDireta")).AsInteger(static_cast<int>(NumeroCampo(*a, QStringLiteral("APLICACAO_DIRETA"))));
        // A warehouse of another company is not this import's to take.
        if (!a->IsEmpty() && NumeroCampo(*a, QStringLiteral("CODIGO_EMPRESA")) == CodigoEmpresa)
            RxMemoryData.FieldByName(QStringLiteral("CodigoAlmoxarifado")).AsFloat(NumeroCampo(*a, QStringLiteral("CODIGO_ALMOXARIFADO")));
        // Closes the edit opened above, so that the factor's update starts from a posted row and
        // opens its own edit.
        if (RxMemoryData.State() != dsBrowse) RxMemoryData.Post();
        AtualizaFatorConversao(produto, TextoCampo(RxMemoryData, QStringLiteral("UnidadeMedida")));
        RxMemoryData.GotoBookmark(linha);
        // The flag is read after returning to the marked row, so it is this item's own; only
        // direct items have their costs distributed.
        if (RxMemoryData.FieldByName(QStringLiteral("AplicacaoDireta")).AsInteger() == 1) distribuiCustoOrdemCompra(ValorDocumento(produto, 0));
    }
    // 3. Back on the row the user was on.
    if (RxMemoryData.BookmarkValid(atual)) RxMemoryData.GotoBookmark(atual);
}

// Sets the row's factor from the conversion between a material and a unit. When there is no such
// conversion the row is left alone, which lets rxmDataProdutoChange and the refresh call this
// twice, the second call overriding the first only if it finds something.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AtualizaFatorConversao(const QString& material, const QString& unidade)
{
    auto q = Consulta(ImportacaoXmlSQL::FatorConversao(), {{QStringLiteral("CODIGO_MATERIAL"), Variant(ValorDocumento(material, 0))},
                                                                {QStringLiteral("UNIDADE_MEDIDA_CONVERSAO"), Variant(unidade)}});
    if (q->IsEmpty()) return;
    if (RxMemoryData.State() == dsBrowse) RxMemoryData.Edit();
    // The assignment fires RxMemoryDataFatorConversaoChange, which recalculates the quantities and
    // may post the row itself.
    RxMemoryData.FieldByName(QStringLiteral("FatorConversao")).AsFloat(NumeroCampo(*q, QStringLiteral("FATOR_CONVERSAO")));
    // Tested again because the change handler may already have posted. A row being inserted is
    // left open for the code that inserts it.
    if (RxMemoryData.State() == dsEdit) RxMemoryData.Post();
}

// Recalculates the quantities from the new factor. The base is always the document's ProdutoQtde
// and not the quantity converted before, so successive factors do not multiply one another.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataFatorConversaoChange(TField* Sender)
{
    // An emptied factor leaves both quantities as they were.
    if (Sender->AsString().isEmpty()) return;
    if (RxMemoryData.State() == dsBrowse) RxMemoryData.Edit();
    const double qtde = NumeroCampo(RxMemoryData, QStringLiteral("ProdutoQtde"));
    RxMemoryData.FieldByName(QStringLiteral("QuantidadeCompra")).AsFloat(qtde);
    // Rounded to three places: a factor of 0.3333 on a quantity of 7 is 2.3331 and is kept as
    // 2.333.
    RxMemoryData.FieldByName(QStringLiteral("QuantidadeConvertida")).AsFloat(Arredonda(3, Sender->AsFloat() * qtde));
    if (RxMemoryData.State() == dsEdit) RxMemoryData.Post();
}

// Accepts a purchase unit only if the row's material has a conversion registered for it; that the
// unit exists by itself is not enough. The test therefore depends on ProdutoPara and is not
// repeated here when the product changes later.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataUnidadeMaterialValidate(TField* Sender)
{
    auto q = Consulta(ImportacaoXmlSQL::ConversaoMaterial(),
                           {{QStringLiteral("CODIGO_MATERIAL"), Variant(ValorDocumento(TextoCampo(RxMemoryData, QStringLiteral("ProdutoPara")), 0))},
                            {QStringLiteral("UNIDADE_MEDIDA_CONVERSAO"), Variant(Sender->AsString())}});
    if (!q->IsEmpty()) return;
    Recusa(QStringLiteral("Unidade de Medida não cadastrada para este material!"), QStringLiteral("Atenção"));
}

// Tests only that the unit exists, without regard to a material, and refuses with an exception
// rather than through Recusa.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::validaUnidadeMedida(const QString& unidade)
{
    auto q = Consulta(ImportacaoXmlSQL::UnidadeMedida(), {{QStringLiteral("unidade"), Variant(unidade)}});
    if (q->IsEmpty()) throw Exception(QStringLiteral("Unidade de Medida informada não existe! Por Favor verifique!"));
}

QString TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::retornaNumeroOrdem(const QString& chave)
{
    // "2026/15": the year is the first four characters and the number what follows the
    // fifth, whatever the fifth is.
    const double ano = TextoParaValor(chave.left(4), 0);
    // A key with nothing after its fifth character, such as "2026/", gives the number 0.
    const double numero = TextoParaValor(chave.mid(5), 0);
    // Year and number are bound as numbers, so "2026/0015" finds the same order as "2026/15".
    auto q = Consulta(ImportacaoXmlSQL::NumeroOrdem(), {{QStringLiteral("ano_ordem_compra"), Variant(ano)},
                                                             {QStringLiteral("Numero_Ordem_Compra"), Variant(numero)}});
    // An order that is not found gives an empty text and not an exception; the caller has to test
    // for it.
    return q->IsEmpty() ? QString() : TextoCampo(*q, QStringLiteral("Numero_Ordem"));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AtualizaOrdensCompra()
{
    // 1-5. The memo's keys and the orders' numbers meet in the session's list, so that a key
    // and its number appear once.
    QStringList linhas = OrdensListadas();
    // The list is passed to be rebuilt in place. When the result is false, the memo keeps its
    // lines and the materials are not refreshed.
    if (!ReconstroiOrdensCompra(linhas, [this](const QString& chave) { return retornaNumeroOrdem(chave); },
                                ImportacaoXmlSQL::OrdensDaClausula()))
        return;
    // The memo is rewritten before the materials are refreshed, because
    // ConsultaAlmoxarifadoMaterial reads its orders from the memo; in the other order the refresh
    // would still work with the old ones.
    Memo_OrdemCompra->Lines().Clear();
    for (const QString& l : linhas) Memo_OrdemCompra->Lines().Add(l);
    // 6. The materials refreshed by the orders.
    atualizaMateriaisGrade();
}

// ---- the tax codes -----------------------------------------------------------------------

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::EditaAliquota(const char* campo, bool edita)
{
    // The option belongs to the column and not to a row, and it holds until the next call for the
    // same column.
    cxGrid1DBBandedTableView1->GetColumnByFieldName(QString::fromLatin1(campo))->Options.Editing = edita;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataIcmsParaValidate(TField* Sender)
{
    // With Confere off no code is tested, and an emptied code is accepted.
    if (!Confere || Sender->AsString().isEmpty()) return;
    auto q = Consulta(ImportacaoXmlSQL::SituacaoTributaria(), {{QStringLiteral("SITUACAO_ICMS"), Variant(Sender->AsString())}});
    if (q->IsEmpty()) Recusa(QStringLiteral("ICMS inválido."), QStringLiteral("ICMS"));
}

// Decides whether the ICMS rate may be typed. On a CT-e, a situation of type "1" keeps its rate
// and opens the column; any other, or one that is not found, sets the rate to 0 and locks it.
// Confere plays no part here, unlike in the IPI's change.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataIcmsParaChange(TField* Sender)
{
    // An NF-e keeps the document's rate; a CT-e's rate is the user's only when the situation is taxed.
    if (TipoDocumentoXML != QLatin1String("CTe")) {
        EditaAliquota("AliquotaIcms", false);
        return;
    }
    auto q = Consulta(ImportacaoXmlSQL::SituacaoTributaria(), {{QStringLiteral("SITUACAO_ICMS"), Variant(Sender->AsString())}});
    const bool tributado = Tributado(*q, "TIPO_TRIBUTACAO_ICMS");
    if (!tributado) RxMemoryData.FieldByName(QStringLiteral("AliquotaIcms")).AsFloat(0);
    EditaAliquota("AliquotaIcms", tributado);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataIpiParaValidate(TField* Sender)
{
    if (!Confere || Sender->AsString().isEmpty()) return;
    auto q = Consulta(ImportacaoXmlSQL::SituacaoIpi(), {{QStringLiteral("CODIGO_SITUACAO_IPI"), Variant(Sender->AsString())}});
    if (q->IsEmpty()) Recusa(QStringLiteral("IPI inválido."), QStringLiteral("IPI"));
}

// Works as the ICMS change does, except that with Confere off it leaves both the rate and the
// column as they are.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataIpiParaChange(TField* Sender)
{
    if (!Confere) return;
    auto q = Consulta(ImportacaoXmlSQL::SituacaoIpi(), {{QStringLiteral("CODIGO_SITUACAO_IPI"), Variant(Sender->AsString())}});
    // The code is tested again after the validation, this time with an exception. An emptied code
    // passes and, on a CT-e, goes on as untaxed: rate 0 and column locked.
    if (q->IsEmpty() && !Sender->AsString().isEmpty()) throw Exception(QStringLiteral("IPI inválido."));
    if (TipoDocumentoXML != QLatin1String("CTe")) {
        EditaAliquota("AliquotaIPI", false);
        return;
    }
    const bool tributado = Tributado(*q, "CODIGO_TIPO_TRIBUTACAO");
    if (!tributado) RxMemoryData.FieldByName(QStringLiteral("AliquotaIPI")).AsFloat(0);
    EditaAliquota("AliquotaIPI", tributado);
}

// One code serves both PIS and Cofins, and its validation also fills in their rates. An empty code
// is looked up like any other instead of returning early, since emptying it has to bring the rates
// to 0.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataCofinsParaValidate(TField* Sender)
{
    if (!Confere) return;
    auto q = Consulta(ImportacaoXmlSQL::SituacaoPisCofins(), {{QStringLiteral("CODIGO_SITUACAO_PIS_COFINS"), Variant(Sender->AsString())}});
    if (q->IsEmpty() && !Sender->AsString().isEmpty()) Recusa(QStringLiteral("PIS/Cofins inválido."), QStringLiteral("PIS/Cofins"));
    // The situation's default rate: its non-cumulative one, else its cumulative one, else
    // none for a taxed situation and 0 for any other; an emptied code is no taxed situation,
    // so its rates are 0.
    const bool tributado = NumeroCampo(*q, QStringLiteral("CODIGO_TIPO_TRIBUTACAO")) == 1;
    // With a rate of 2, a base of 0 and a net value of 1000, the row gets rate 2 and base 1000; a
    // base of 900 already there stays 900. A taxed situation without a rate leaves the row's rate
    // alone, and a rate of 0 does not touch the base.
    auto padrao = [&](const char* coluna, const char* aliq, const char* base) {
        const TField& f = q->FieldByName(QString::fromLatin1(coluna));
        if (f.IsNull() && tributado) return;
        const double a = f.IsNull() ? 0 : f.AsFloat();
        RxMemoryData.FieldByName(QString::fromLatin1(aliq)).AsFloat(a);
        if (NumeroCampo(RxMemoryData, QString::fromLatin1(base)) == 0 && a > 0)
            RxMemoryData.FieldByName(QString::fromLatin1(base)).AsFloat(NumeroCampo(RxMemoryData, QStringLiteral("ProdutoValorLiquido")));
    };
    padrao("ALIQ_PIS", "AliquotaPis", "BaseCalculoPIS");
    padrao("ALIQ_COFINS", "AliquotaCofins", "BaseCalculoCofins");
}

// Opens or locks the two rate columns together, since the one code governs both. Outside a CT-e
// the rates themselves are not changed here.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataCofinsParaChange(TField* Sender)
{
    bool edita = false;
    if (TipoDocumentoXML == QLatin1String("CTe")) {
        auto q = Consulta(ImportacaoXmlSQL::SituacaoPisCofins(), {{QStringLiteral("CODIGO_SITUACAO_PIS_COFINS"), Variant(Sender->AsString())}});
        edita = Tributado(*q, "CODIGO_TIPO_TRIBUTACAO");
        // The rates are set to 0 before the flag below is looked at, so an untaxed CT-e starts
        // from 0 even when the user may then edit them.
        if (!edita) {
            RxMemoryData.FieldByName(QStringLiteral("AliquotaCofins")).AsFloat(0);
            RxMemoryData.FieldByName(QStringLiteral("AliquotaPis")).AsFloat(0);
        }
    }
    // Default rates taken from the category's pairs are the user's to correct, whatever the document.
    if (permiteAlterarAliqPISCOFINS) edita = true;
    EditaAliquota("AliquotaPis", edita);
    EditaAliquota("AliquotaCofins", edita);
}

// ---- the remittance note and the ICMS reduction -------------------------------------------

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataNotaRemessaValidate(TField* Sender)
{
    // SequencialNotaSaida is the key of the note typed in NotaRemessa. The two must agree, so
    // every way out of this method either sets the key or clears it.
    TField& saida = RxMemoryData.FieldByName(QStringLiteral("SequencialNotaSaida"));
    if (Sender->IsNull() || Sender->AsInteger() == 0) {
        saida.Clear();
        return;
    }
    // Note, supplier and material must all match, so the product has to be mapped before its
    // remittance note can be accepted.
    auto q = Consulta(ImportacaoXmlSQL::NotaRemessa(),
                           {{QStringLiteral("NOTA_SAIDA"), Variant(Sender->AsFloat())},
                            {QStringLiteral("CODIGO_FORNECEDOR"), Variant(codigo_fornecedor)},
                            {QStringLiteral("CODIGO_MATERIAL"), Variant(ValorDocumento(TextoCampo(RxMemoryData, QStringLiteral("ProdutoPara")), 0))}});
    if (!q->IsEmpty()) {
        saida.AsFloat(NumeroCampo(*q, QStringLiteral("SEQUENCIAL_NOTA_SAIDA")));
        return;
    }
    saida.Clear();
    Recusa(QStringLiteral("Nota Remessa inválido ou não localizada."), QStringLiteral("Nota Remessa"));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1DBBandedTableView1ReducaoIcmsPropertiesValidate(TObject*, Variant& DisplayValue, QString&,
                                                                                                     bool&)
{
    // An empty or blank reduction needs no ICMS code and is accepted.
    if (DisplayValue.IsNullOrEmpty() || DisplayValue.ToString().trimmed().isEmpty()) return;
    const QString icms = TextoCampo(RxMemoryData, QStringLiteral("IcmsPara"));
    QString texto;
    // The code is compared as a whole text of three characters: "020" and "070" admit a reduction,
    // while "000" and also "20" do not.
    if (icms.isEmpty())
        texto = QStringLiteral("Para informar uma % Redução é necessário informar o ICMS. Por Favor, Verifique!");
    else if (icms != QLatin1String("020") && icms != QLatin1String("070"))
        texto = QStringLiteral("Não é possível informar o % Redução para o ICMS Informado. Por Favor, Verifique!");
    if (texto.isEmpty()) return;
    // An automatic import receives the text as an exception and the field is left as it was. With
    // a user, the text is shown, the reduction cleared and the cursor taken to the ICMS code.
    if (ImportacaoAutomatica) throw Exception(texto);
    MessageDlg(texto, mtError, mbOK);
    if (RxMemoryData.State() == dsBrowse) RxMemoryData.Edit();
    RxMemoryData.FieldByName(QStringLiteral("ReducaoIcms")).Clear();
    cxGrid1DBBandedTableView1->Controller.FocusedColumn(cxGrid1DBBandedTableView1->GetColumnByFieldName(QStringLiteral("IcmsPara")));
    // Abort raises a silent exception, so the typed value is not accepted and no second message
    // appears.
    Abort();
}

// ---- the grid's searches -------------------------------------------------------------------

QStringList TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::OrdensListadas() const
{
    // Blank lines are dropped and the rest trimmed, so the size of this list is exactly the number
    // of order parameters the statements need. A repeated line is kept and counts twice.
    QStringList ordens;
    for (const QString& l : Memo_OrdemCompra->Lines().List())
        if (!l.trimmed().isEmpty()) ordens << l.trimmed();
    return ordens;
}

// Opens the search for a column's index and returns the chosen code; the callers take an empty
// text as nothing chosen. What is not resolved here goes on to the base form with the same index.
QString TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::PesquisaCampo(int indice)
{
    const Variant material(ValorDocumento(TextoCampo(RxMemoryData, QStringLiteral("ProdutoPara")), 0));
    switch (indice) {
    case 0: {
        // With orders listed, the base form's search of materials is used instead, and the
        // bulletin's limit does not enter.
        if (!OrdensListadas().isEmpty()) break;
        // With a return bulletin chosen, only its materials; the bulletin enters bound.
        const double boletim = solicita_boletim_ocorrencia == 1 && !RxMemoryBO.IsEmpty()
                                   ? NumeroCampo(RxMemoryBO, QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"))
                                   : 0;
        TVinculosPesquisa v;
        if (boletim > 0) v.emplace_back(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"), Variant(boletim));
        return AbrePesquisa(ImportacaoSQL::PesquisaMaterial(true, boletim > 0), 3, v);
    }
    case 1: {
        auto f = Consulta(ImportacaoXmlSQL::FornecedorEntidadeCnpj(), {{QStringLiteral("CPF_CNPJ"), Variant(CNPJEmitente)}});
        // Runs before ExisteRegraNFE and SQLRegraCFOPNFE are read. When a rule exists, its own
        // statement is the whole search and the states are not compared.
        defineRegraCFOP();
        if (ExisteRegraNFE) return AbrePesquisa(SQLRegraCFOPNFE);
        // The category that carries across states lifts the limit for the company's state.
        bool livre = false;
        // The exception is looked up only when the category's flag is 1; a row for the recipient's
        // state and the typed category is enough to open the unrestricted list.
        if (vPermiteTrasporteInterestadual == 1)
            livre = !Consulta(ImportacaoXmlSQL::ExcecaoUfCfop(),
                                   {{QStringLiteral("UF"), Variant(UfDestinatario)},
                                    {QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), Variant(edt_CategoriaEntrada->Text().trimmed())}})
                         ->IsEmpty();
        if (livre) return AbrePesquisa(ImportacaoSQL::PesquisaCfopEscopo(false));
        auto e = Consulta(ImportacaoSQL::UfEmpresa(), {{QStringLiteral("CODIGO_EMPRESA"), Variant(CodigoEmpresa)}});
        // The supplier's state is compared with the company's: SP and SP search with "DE", MG and
        // SP with "FE".
        const bool dentro = TextoCampo(*f, QStringLiteral("UF")) == TextoCampo(*e, QStringLiteral("UF"));
        return AbrePesquisa(ImportacaoSQL::PesquisaCfopEscopo(true), 2,
                            {{QStringLiteral("TIPO_NATUREZA"), Variant(dentro ? QStringLiteral("DE") : QStringLiteral("FE"))}});
    }
    case 8:
    case 9:
        return pesquisaCodigoDistribuicao(indice);
    case 10:
        return AbrePesquisa(ImportacaoXmlSQL::PesquisaNotaRemessa(), 2,
                            {{QStringLiteral("CODIGO_FORNECEDOR"), Variant(codigo_fornecedor)}, {QStringLiteral("CODIGO_MATERIAL"), material}});
    default:
        break;
    }
    return TF_Importacao_DE_PARA::PesquisaCampo(indice);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1DBBandedTableView1KeyDown(TObject*, Word& Key, TShiftState)
{
    // The searches serve an NF-e whose taxes are the user's to choose.
    if (Key != VK_F3 || TipoDocumentoXML != QLatin1String("NFe") || vImpostoEntradaAutomatico) return;
    TcxGridColumn* c = cxGrid1DBBandedTableView1->Controller.FocusedColumn();
    // Goes on only for a column that has a search button with a handler, so F3 on any other column
    // does nothing.
    if (!c || c->Properties.Kind != ceButtonEdit || !c->Properties.OnButtonClick) return;
    // Calls the column's own button handler, so key and mouse follow one path and a change to the
    // button's handler serves both.
    c->Properties.OnButtonClick(c, 0);
}

// Puts the material chosen in the search into the row, then settles its direct application in
// steps: first by the material itself, then by the supplier's orders. The costs and the panel come
// last because they depend on the final flag.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1DBBandedTableView1ProdutoParaPropertiesButtonClick(TObject*, int)
{
    if (RxMemoryData.IsEmpty()) return;
    const QString codigo = PesquisaCampo(0);
    if (codigo.isEmpty()) return;
    // 1. The material's change completes the row.
    if (RxMemoryData.State() == dsBrowse) RxMemoryData.Edit();
    // The assignment runs the product's validation and change handlers. They may refuse the code
    // with an exception, which skips the steps below, or leave the row posted, which is why the
    // state is tested again before the flag is written.
    RxMemoryData.FieldByName(QStringLiteral("ProdutoPara")).AsString(codigo);
    // 2. The chosen material's direct application.
    auto q = Consulta(ImportacaoSQL::AplicacaoDireta(), {{QStringLiteral("CODIGO_MATERIAL"), Variant(ValorDocumentoExigido(codigo))}});
    if (RxMemoryData.State() == dsBrowse) RxMemoryData.Edit();
    RxMemoryData.FieldByName(QStringLiteral("AplicacaoDireta")).AsInteger(static_cast<int>(NumeroCampo(*q, QStringLiteral("APLICACAO_DIRETA"))));
    // 3. A material the supplier's order was requested for as an expense is applied at once.
    const QStringList ordens = OrdensListadas();
    // The orders can only raise the flag from 0 to 1; a material that is already direct is not
    // searched again.
    if (RxMemoryData.FieldByName(QStringLiteral("AplicacaoDireta")).AsInteger() == 0 && !RxMemoryOrdemCompra.IsEmpty() && !ordens.isEmpty()) {
        TVinculosPesquisa v{{QStringLiteral("CODIGO_MATERIAL"), Variant(ValorDocumentoExigido(codigo))},
                            {QStringLiteral("CODIGO_FORNECEDOR"), Variant(codFornec)}};
        for (int i = 0; i < ordens.size(); ++i) v.emplace_back(QStringLiteral("ORDEM%1").arg(i), Variant(ordens[i]));
        if (!Consulta(ImportacaoXmlSQL::SolicitacaoAplicacaoDireta(ordens.size()), v)->IsEmpty())
            RxMemoryData.FieldByName(QStringLiteral("AplicacaoDireta")).AsInteger(1);
    }
    // The flag is posted before the costs are loaded and the panel is decided by it.
    if (RxMemoryData.State() != dsBrowse) RxMemoryData.Post();
    // 4. A direct item takes its costs from the listed orders' shares.
    if (RxMemoryData.FieldByName(QStringLiteral("AplicacaoDireta")).AsInteger() == 1 && !RxMemoryOrdemCompra.IsEmpty())
        CarregaDistribuicaoOrdemCompra(codigo);
    // 5. The distribution shown or hidden.
    AplicaRegraDistribuicao();
}

// Shared by the four tax-code buttons. The index picks the search and the name the field that
// receives the code, so the two must belong together: 1 with CfopPara, 2 with IcmsPara, 3 with
// IpiPara and 4 with CofinsPara.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::EscolheCodigoPara(int indice, const char* campo)
{
    // While the automatic entry taxes are in force the codes are theirs.
    if (vImpostoEntradaAutomatico) Abort();
    if (RxMemoryData.IsEmpty()) return;
    const QString codigo = PesquisaCampo(indice);
    if (codigo.isEmpty()) return;
    if (RxMemoryData.State() == dsBrowse) RxMemoryData.Edit();
    // Writing the code fires the field's validation and, where one is bound, its change handler,
    // so a code picked from the search is tested just like a typed one.
    RxMemoryData.FieldByName(QString::fromLatin1(campo)).AsString(codigo);
    if (RxMemoryData.State() != dsBrowse) RxMemoryData.Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1DBBandedTableView1CfopParaPropertiesButtonClick(TObject*, int)
{
    EscolheCodigoPara(1, "CfopPara");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1DBBandedTableView1IcmsParaPropertiesButtonClick(TObject*, int)
{
    EscolheCodigoPara(2, "IcmsPara");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1DBBandedTableView1IpiParaPropertiesButtonClick(TObject*, int)
{
    EscolheCodigoPara(3, "IpiPara");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1DBBandedTableView1CofinsParaPropertiesButtonClick(TObject*, int)
{
    EscolheCodigoPara(4, "CofinsPara");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1DBBandedTableView1CodigoAlmoxarifadoPropertiesButtonClick(TObject*, int)
{
    if (RxMemoryData.IsEmpty()) return;
    const QString almoxarifado = PesquisaCampo(5);
    if (almoxarifado.isEmpty()) return;
    if (RxMemoryData.State() == dsBrowse) RxMemoryData.Edit();
    // The row stays in edit here, unlike in the other searches; the warehouse is kept when the row
    // is next posted.
    RxMemoryData.FieldByName(QStringLiteral("CodigoAlmoxarifado")).AsFloat(ValorDocumento(almoxarifado, 0));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1DBBandedTableView1UnidadeMaterialPropertiesButtonClick(TObject*, int)
{
    if (RxMemoryData.IsEmpty()) return;
    const QString unidade = PesquisaCampo(7);
    if (unidade.isEmpty()) return;
    if (RxMemoryData.State() == dsBrowse) RxMemoryData.Edit();
    RxMemoryData.FieldByName(QStringLiteral("UnidadeMaterial")).AsString(unidade);
    const QString produto = TextoCampo(RxMemoryData, QStringLiteral("ProdutoPara"));
    // The new unit needs its own factor, and setting it recalculates the quantities. Without a
    // product there is no conversion to look for.
    if (!produto.isEmpty()) AtualizaFatorConversao(produto, unidade);
    // Posts only if the factor's update has not done so already, as happens when there is no
    // product or no conversion is found.
    if (RxMemoryData.State() == dsEdit) RxMemoryData.Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1DBBandedTableView1NotaRemessaPropertiesButtonClick(TObject*, int)
{
    if (RxMemoryData.IsEmpty()) return;
    const QString nota = PesquisaCampo(10);
    if (nota.isEmpty()) return;
    if (RxMemoryData.State() == dsBrowse) RxMemoryData.Edit();
    // The assignment fires RxMemoryDataNotaRemessaValidate, which finds the note's key, so
    // SequencialNotaSaida is already in the row when it is posted.
    RxMemoryData.FieldByName(QStringLiteral("NotaRemessa")).AsInteger(static_cast<int>(ValorDocumento(nota, 0)));
    RxMemoryData.Post();
}
