// The item grid of the import form on the embedded demo: a material typed or chosen completes
// its row (units, factor, quantities, warehouse by the listed orders), the refresh of every
// mapped row, the PARA tax codes and the rates they open, the remittance note, the ICMS
// reduction, the column searches with their bound values and the order-number look-up.
#include "tests/purchases/import/ImportacaoXmlDemo.h"
#include "purchases/import/ImportacaoSQL.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_p.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "tests/support/SalvaTela.h"
#include "framework/dialogs/U_Preview.h"

namespace {
// The rows a search dialog lists (its first columns) and, when `escolha` is given, the row
// whose first column it is chosen; otherwise cancelled.
struct Pesquisa {
    // First-column values in the order the query returned them, so a test can check both the
    // contents and the sorting of a search.
    QStringList linhas;
    QStringList colunas;
    // Stays -1 until a dialog has been handled. Afterwards it holds the zero-based position
    // selected in the dialog's column box, so 2 means the third column listed.
    int colunaPadrao = -1;
    // Kept so that a test can show a value was bound: the number must not appear in this text.
    QString sql;  // the statement the dialog ran
};
} // namespace

// Shared setting for the item tests. The usual path is to seed extra rows, open the form with
// Pronta, act on the current record of RxMemoryData through Documento, Digita or a column button,
// and read the result back with Texto and Num. None of these helpers moves the record, so a test
// that wants another item must navigate first.
class ImportacaoXmlItens : public ImportacaoXmlDemo {
protected:
    void SetUp() override
    {
        // Has to run before the statements below: they go through the demo it prepares, and the
        // DELETE of IPI "000" is there to replace a row the demo already brings.
        ImportacaoXmlDemo::SetUp();
        // Executed one by one in list order, which matters for IPI "000": the old row must go
        // before the new one enters. Factors multiply the document's quantity, so 5 CX of 1234
        // become 5 × 12 = 60 KG. Material 1234 has stock in warehouses 1 and 7, both of company 1,
        // while 8 belongs to company 2; the warehouse tests rest on that difference.
        for (const char* s : {
                 // 1234 is kept in KG and bought in boxes of 12; 1235 by the piece of a third; 1236 is blocked.
                 "INSERT INTO NORVA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('CX', 'CAIXA')",
                 "INSERT INTO NORVA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('PC', 'PECA')",
                 "INSERT INTO NORVA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, NOME, CODIGO_UNIDADE_MEDIDA, TIPO_MATERIAL, SITUACAO, "
                 "CODIGO_ALMOXARIFADO, APLICACAO_DIRETA, CODIGO_PRODUTO_IMPORTACAO) VALUES (1234, 'CARNE CONGELADA', 'CARNE CONGELADA', 'KG', 'M', 'D', 1, 0, 'IMP-1234')",
                 "INSERT INTO NORVA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, NOME, CODIGO_UNIDADE_MEDIDA, TIPO_MATERIAL, SITUACAO, "
                 "CODIGO_ALMOXARIFADO, APLICACAO_DIRETA) VALUES (1235, 'TRIPA SALGADA', 'TRIPA SALGADA', 'KG', 'M', 'D', 1, 0)",
                 "INSERT INTO NORVA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, NOME, CODIGO_UNIDADE_MEDIDA, TIPO_MATERIAL, SITUACAO, "
                 "CODIGO_ALMOXARIFADO, APLICACAO_DIRETA) VALUES (1236, 'EMBALAGEM ANTIGA', 'EMBALAGEM ANTIGA', 'UN', 'M', 'B', 1, 0)",
                 "INSERT INTO NORVA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR) VALUES (1234, 'KG', 1)",
                 "INSERT INTO NORVA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR) VALUES (1234, 'CX', 12)",
                 "INSERT INTO NORVA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR) VALUES (1235, 'KG', 1)",
                 "INSERT INTO NORVA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR) VALUES (1235, 'PC', 0.3333)",
                 "INSERT INTO NORVA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES (1234, 1, 1)",
                 // A second warehouse of the company, and one of another company.
                 "INSERT INTO NORVA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, DESCRICAO) VALUES (7, 1, 'CAMARA FRIA')",
                 "INSERT INTO NORVA_MAT.V_ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) VALUES (7, 1, 'CAMARA FRIA')",
                 "INSERT INTO NORVA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, DESCRICAO) VALUES (8, 2, 'FILIAL')",
                 "INSERT INTO NORVA_MAT.V_ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) VALUES (8, 2, 'FILIAL')",
                 "INSERT INTO NORVA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES (1234, 7, 1)",
                 // Tax situations: ICMS "040" and "020", the other PIS/COFINS and IPI codes of the rate rules.
                 "INSERT INTO NORVA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, CODIGO_TIPO_TRIBUTACAO, CODIGO_TIPO_REDUCAO, "
                 "SUBSTITUICAO_TRIBUTARIA) VALUES ('040', 'ISENTA', 2, 0, 0)",
                 "INSERT INTO NORVA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, CODIGO_TIPO_TRIBUTACAO, CODIGO_TIPO_REDUCAO, "
                 "SUBSTITUICAO_TRIBUTARIA) VALUES ('020', 'COM REDUCAO DE BASE', 1, 1, 0)",
                 // IPI "000" as this suite defines it, over the demo's own.
                 "DELETE FROM NORVA_FIS.SITUACAO_TRIBUTARIA_IPI WHERE CODIGO_SITUACAO_IPI = '000'",
                 "INSERT INTO NORVA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, DESCRICAO, OPERACAO, "
                 "CODIGO_TIPO_TRIBUTACAO) VALUES ('000', 'ENTRADA COM CREDITO', 'E', 1)",
                 "INSERT INTO NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, DESCRICAO, "
                 "OPERACAO, CODIGO_TIPO_TRIBUTACAO, ALIQ_PIS_CUMULATIVO, ALIQ_COFINS_CUMULATIVO) VALUES ('51', 'CUMULATIVO', 'E', 1, 0.65, 3)",
             })
            demo.Executa(QString::fromUtf8(s));
    }

    // The form loaded and its category confirmed; the first item current.
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& Pronta()
    {
        // Rows a test wants the form to find while loading must be inserted before this call.
        // Several tests change the database after it on purpose, to tell what was loaded from what
        // a later refresh reads.
        auto& i = Abre();
        Confirma(i, demo.Hoje());
        // The helpers all work on the current record, so every test starts from a known one: the
        // screws, 9101, followed by the oil, 9102, and the gloves, 9131.
        i.RxMemoryData.First();
        return i;
    }
    // Looks the column up by its dataset field name, so the same string serves for the grid here
    // and for the record in Texto and Num.
    static TcxGridColumn* Col(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& i, const char* campo)
    {
        return i.cxGrid1DBBandedTableView1->GetColumnByFieldName(QString::fromLatin1(campo));
    }
    static QString Texto(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& i, const char* campo)
    {
        return i.RxMemoryData.FieldByName(QString::fromLatin1(campo)).AsString();
    }
    // Used for codes such as the warehouse as well as for amounts, which is why the tests compare
    // a warehouse with 1.0 or 7.0.
    static double Num(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& i, const char* campo)
    {
        return i.RxMemoryData.FieldByName(QString::fromLatin1(campo)).AsFloat();
    }
    // The current row's document unit and quantity, as a supplier could have written them.
    static void Documento(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& i, const QString& unidade, double qtde)
    {
        // Writes straight to the record and not through the grid. The tests call it before typing
        // the material, because completing the row reads this unit and quantity; set afterwards,
        // they would leave the row computed from the previous ones.
        i.RxMemoryData.Edit();
        i.RxMemoryData.FieldByName(QStringLiteral("UnidadeMedida")).AsString(unidade);
        i.RxMemoryData.FieldByName(QStringLiteral("ProdutoQtde")).AsFloat(qtde);
        i.RxMemoryData.Post();
    }
    // The user types into the current row's cell.
    static void Digita(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& i, const char* campo, const Variant& valor)
    {
        // Goes through the grid's editor and not through the field, so the column's own rules
        // apply too: a column closed to editing raises EInvalidOperation here, whereas a direct
        // AsString on the field would not meet that barrier. It writes to the focused row.
        TcxGridDBBandedTableView* v = i.cxGrid1DBBandedTableView1;
        v->SetEditValue(v->Controller.FocusedRowIndex(), Col(i, campo), valor);
    }
    // The next search dialog: its rows' first columns recorded, the row whose first column is
    // `escolha` chosen (cancelled when empty or absent).
    void ProximaPesquisa(Pesquisa& p, const QString& escolha = QString())
    {
        // Must be called before the action that opens the dialog. The record `p` is captured by
        // reference and filled only when the dialog shows, so it has to outlive that moment;
        // `escolha` is copied and may be a temporary.
        modal.On(QStringLiteral("TF_PesquisaGlobal5"), [&p, escolha](TForm& t) {
            auto& d = static_cast<TF_PesquisaGlobal5&>(t);
            // Emptied first so one Pesquisa can serve several dialogs in a test without mixing
            // their rows.
            p.linhas.clear();
            p.colunas.clear();
            for (int c = 0; c < d.Query->FieldCount(); ++c) p.colunas << d.Query->Fields[c].FieldName();
            p.colunaPadrao = d.ComboBox1->ItemIndex();
            p.sql = d.Query->SQL.Text();
            bool achou = false;
            // This pass runs to the end of the query and leaves no usable current row, hence the
            // second pass that positions it again.
            for (d.Query->First(); !d.Query->Eof(); d.Query->Next()) p.linhas << d.Query->Fields[0].AsString();
            // Stops on the first row whose first column matches and leaves the query standing
            // there, since the row current at mrOk is the user's choice. An empty `escolha` skips
            // the loop altogether and ends in a cancel.
            for (d.Query->First(); !escolha.isEmpty() && !d.Query->Eof(); d.Query->Next())
                if (d.Query->Fields[0].AsString() == escolha) {
                    achou = true;
                    break;
                }
            // A choice that is not listed also ends as a cancel, so a test expecting a selection
            // then fails on the unchanged field and not in this handler.
            return achou ? mrOk : mrCancel;
        });
    }
};

// ---- the product chain --------------------------------------------------------------------

TEST_F(ImportacaoXmlItens, MaterialDigitadoCompletaALinha)
{
    // The unit and quantity as the document brings them, then what the row must hold once the
    // material is typed: the stock unit, the purchase unit, its factor and the quantity converted
    // to the stock unit.
    struct Caso {
        const char* material;
        const char* unidadeDoc;
        double qtde;
        const char* estoque;
        const char* compra;
        double fator;
        double qtdeConvertida;
    };
    // Converted quantities by case: 5 × 12 = 60; 3 × 0.3333 = 0.9999, which to three decimals is
    // 1.000; 4 × 1 = 4. The second would fail against exactly 1.0 without the rounding.
    const Caso casos[] = {
        // The document's unit in lower case is a conversion unit of the material.
        {"1234", "cx", 5, "KG", "CX", 12, 60.0},
        // A third of a kilo a piece, to three decimals.
        {"1235", "PC", 3, "KG", "PC", 0.3333, 1.0},
        // No conversion for the document's unit: the main unit and its factor.
        {"1234", "UN", 4, "KG", "KG", 1, 4.0},
    };
    auto& i = Pronta();
    // The cases share one record, so each must overwrite what the previous one left. The last
    // proves it for the unit, which has to go from PC back to KG.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.material + std::string(" ") + c.unidadeDoc);
        Documento(i, QString::fromLatin1(c.unidadeDoc), c.qtde);
        Digita(i, "ProdutoPara", Variant(QString::fromLatin1(c.material)));
        EXPECT_EQ(Texto(i, "UnidadeEstoque"), QString::fromLatin1(c.estoque));
        EXPECT_EQ(Texto(i, "UnidadeMaterial"), QString::fromLatin1(c.compra));
        EXPECT_DOUBLE_EQ(Num(i, "FatorConversao"), c.fator);
        // The purchase quantity stays in the document's unit; only QuantidadeConvertida takes the
        // factor.
        EXPECT_DOUBLE_EQ(Num(i, "QuantidadeCompra"), c.qtde);
        EXPECT_DOUBLE_EQ(Num(i, "QuantidadeConvertida"), c.qtdeConvertida);
        EXPECT_DOUBLE_EQ(Num(i, "CodigoAlmoxarifado"), 1.0);
        EXPECT_EQ(i.RxMemoryData.State(), dsBrowse) << "the row is posted";
    }
    // Checked once, after the loop, when the record holds the last case's material, 1234.
    EXPECT_EQ(Texto(i, "DescricaoProdutoPara"), QStringLiteral("CARNE CONGELADA"));
}

// Contrasts with the "UN" case of the typed material, where the row falls back to the main unit:
// here AtualizaFatorConversao is called directly with a unit the material does not convert, and it
// must leave the row alone.
TEST_F(ImportacaoXmlItens, SemConversaoDaUnidadeAsQuantidadesFicam)
{
    // The oil converts only "LT": a document in "GL" keeps the factor and quantities the row had.
    auto& i = Pronta();
    i.RxMemoryData.Next();  // the oil, 9102 in LT, 20 of them
    // Read before the unit changes, so the comparison is with what loading the document produced
    // and not with fixed numbers.
    const double fator = Num(i, "FatorConversao"), convertida = Num(i, "QuantidadeConvertida");
    Documento(i, QStringLiteral("GL"), 20);
    i.AtualizaFatorConversao(QStringLiteral("9102"), QStringLiteral("GL"));
    EXPECT_DOUBLE_EQ(Num(i, "FatorConversao"), fator);
    EXPECT_DOUBLE_EQ(Num(i, "QuantidadeConvertida"), convertida);
}

// Assigning the field runs the material check at once, with no need to post. Two outcomes are told
// apart: a refused number raises the message and empties code and description, while text that is
// no number fails earlier, before the field is touched.
TEST_F(ImportacaoXmlItens, MaterialBloqueadoOuInexistenteEsvaziaALinha)
{
    auto& i = Pronta();
    // 1236 exists with situation 'B' and 99999 is in no table; both must give the same message.
    for (const char* m : {"1236", "99999"}) {
        SCOPED_TRACE(m);
        i.RxMemoryData.Edit();
        // A try block and not EXPECT_THROW, because the text of the message is part of what is
        // checked.
        try {
            i.RxMemoryData.FieldByName(QStringLiteral("ProdutoPara")).AsString(QString::fromLatin1(m));
            ADD_FAILURE() << "the material must be refused";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Material não existe ou está bloqueado!"));
        }
        EXPECT_EQ(Texto(i, "ProdutoPara"), QString());
        EXPECT_EQ(Texto(i, "DescricaoProdutoPara"), QString());
        // Undoes the emptied fields, so the next turn and the "12A" check below start again from
        // 9101.
        i.RxMemoryData.Cancel();
    }
    // A code that is not a number fails with the conversion error and changes nothing.
    i.RxMemoryData.Edit();
    EXPECT_THROW(i.RxMemoryData.FieldByName(QStringLiteral("ProdutoPara")).AsString(QStringLiteral("12A")), EConvertError);
    EXPECT_EQ(Texto(i, "ProdutoPara"), QStringLiteral("9101"));
    i.RxMemoryData.Cancel();
}

TEST_F(ImportacaoXmlItens, UnidadeDeCompraSemConversaoERecusada)
{
    auto& i = Pronta();  // the screws, 9101, bought in KG or UN
    i.RxMemoryData.Edit();
    // Registered before the assignment, because the message box opens inside it.
    dialogs.Expect(QStringLiteral("Unidade de Medida não cadastrada para este material!"));
    // The user has already read the reason in the dialog, so what follows is EAbort, the exception
    // that stops the operation without a second message.
    EXPECT_THROW(i.RxMemoryData.FieldByName(QStringLiteral("UnidadeMaterial")).AsString(QStringLiteral("LT")), EAbort);
    EXPECT_EQ(Texto(i, "UnidadeMaterial"), QStringLiteral("KG")) << "the refused unit is not taken";
    EXPECT_EQ(dialogs.Calls().back().caption, QStringLiteral("Atenção"));
    // The record is still in edit after the refusal, so a valid unit can be given straight away
    // without reopening it.
    i.RxMemoryData.FieldByName(QStringLiteral("UnidadeMaterial")).AsString(QStringLiteral("UN"));
    EXPECT_EQ(Texto(i, "UnidadeMaterial"), QStringLiteral("UN"));
    i.RxMemoryData.Cancel();
    // The save's check takes any case and refuses what does not exist.
    EXPECT_NO_THROW(i.validaUnidadeMedida(QStringLiteral("kg")));
    // Here the refusal is an ordinary Exception carrying its text, unlike the EAbort after a
    // dialog that the field's own check raises.
    try {
        i.validaUnidadeMedida(QStringLiteral("XX"));
        ADD_FAILURE() << "an unknown unit must be refused";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Unidade de Medida informada não existe! Por Favor verifique!"));
    }
}

// Covers the two column buttons that look up a value for a row whose material is already known.
// Each choice goes through the dialog handler and is then read from the record, including the
// quantities that depend on the chosen unit.
TEST_F(ImportacaoXmlItens, BotoesUndEAlmox)
{
    auto& i = Pronta();
    // 2 KG of 1234 start with factor 1, so the later change to boxes shows clearly: 2 × 12 = 24.
    Documento(i, QStringLiteral("KG"), 2);
    Digita(i, "ProdutoPara", Variant(QStringLiteral("1234")));
    TcxGridDBBandedTableView* v = i.cxGrid1DBBandedTableView1;
    const int linha = v->Controller.FocusedRowIndex();
    // "Und": the units the material converts; the box brings its factor.
    Pesquisa p;
    ProximaPesquisa(p, QStringLiteral("CX"));
    v->ClickEditButton(linha, Col(i, "UnidadeMaterial"));
    // Only the units with a conversion for 1234 appear. PC exists as a unit but converts only
    // 1235, so it stays out.
    EXPECT_EQ(p.linhas, QStringList({"CX", "KG"}));
    EXPECT_EQ(Texto(i, "UnidadeMaterial"), QStringLiteral("CX"));
    EXPECT_DOUBLE_EQ(Num(i, "FatorConversao"), 12.0);
    EXPECT_DOUBLE_EQ(Num(i, "QuantidadeConvertida"), 24.0);
    // Cancelled: nothing changes.
    ProximaPesquisa(p);
    v->ClickEditButton(linha, Col(i, "UnidadeMaterial"));
    EXPECT_EQ(Texto(i, "UnidadeMaterial"), QStringLiteral("CX"));
    // "Almox": the company's warehouses holding the material (not the other company's).
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES (1234, 8, 1)"));
    // Material 1234 has just been given stock in warehouse 8, so the absence of 8 from the list is
    // due to its company and not to a lack of stock.
    ProximaPesquisa(p, QStringLiteral("7"));
    v->ClickEditButton(linha, Col(i, "CodigoAlmoxarifado"));
    EXPECT_EQ(p.linhas, QStringList({"1", "7"}));
    EXPECT_DOUBLE_EQ(Num(i, "CodigoAlmoxarifado"), 7.0);
    // The button may leave the record in edit; posting it closes the row in either case.
    if (i.RxMemoryData.State() != dsBrowse) i.RxMemoryData.Post();
}

// ---- the warehouse by the listed purchase orders ------------------------------------------

TEST_F(ImportacaoXmlItens, AlmoxarifadoPelasOrdensListadas)
{
    for (const char* s : {
             "INSERT INTO NORVA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, NUMERO_ORDEM, CODIGO_EMPRESA, CODIGO_FORNECEDOR) "
             "VALUES (2026, 15, 'OC-15/26', 1, 504)",
             "INSERT INTO NORVA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, NUMERO_ORDEM, CODIGO_EMPRESA, CODIGO_FORNECEDOR) "
             "VALUES (2026, 16, 'OC-16/26', 2, 504)",
             "INSERT INTO NORVA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL) VALUES (501, 2026, 15, 1234)",
             "INSERT INTO NORVA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL) VALUES (502, 2026, 16, 1235)",
             // The request of the first order's line: an expense, received in the cold room.
             "INSERT INTO NORVA_MAT.SOLICITACAO_COMPRA (ID_ITEM_COMPRA, TIPO, CODIGO_ALMOXARIFADO) VALUES (501, 2, 7)",
             "INSERT INTO NORVA_MAT.SOLICITACAO_COMPRA (ID_ITEM_COMPRA, TIPO, CODIGO_ALMOXARIFADO) VALUES (502, 2, 8)",
             // A direct order: its line says the material is an expense; its request is not read.
             "INSERT INTO NORVA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, NUMERO_ORDEM, CODIGO_EMPRESA, CODIGO_FORNECEDOR, DIRETA) "
             "VALUES (2026, 17, 'OC-17/26', 1, 504, 1)",
             "INSERT INTO NORVA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, TIPO_APLICACAO) "
             "VALUES (503, 2026, 17, 1234, 'A')",
             "INSERT INTO NORVA_MAT.SOLICITACAO_COMPRA (ID_ITEM_COMPRA, TIPO, CODIGO_ALMOXARIFADO) VALUES (503, 1, 7)",
         })
        demo.Executa(QString::fromUtf8(s));
    auto& i = Pronta();
    // `ordens` is the text put in the orders memo, as year/number; the last two are the warehouse
    // and the direct-application flag the row must end with.
    struct Caso {
        const char* ordens;
        const char* material;
        double almoxarifado;
        int aplicacaoDireta;
    };
    // For 2026/17, taking the request would give warehouse 7 and flag 0; the expected 1 and 1 can
    // come only from the order line's 'A' and the material's own warehouse. The last case follows
    // one that set the flag, so it also shows the flag going back to 0.
    const Caso casos[] = {
        // No order listed: the material's own warehouse of the company.
        {"", "1234", 1, 0},
        // An order listed: its line's request decides both.
        {"2026/15", "1234", 7, 1},
        // The direct order's line: an expense in the material's own warehouse of the company.
        {"2026/17", "1234", 1, 1},
        // A material without a line among the orders keeps its own.
        {"2026/15", "1235", 1, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.ordens) + " " + c.material);
        // The orders must be in the memo before the material is typed, because the row looks for
        // its warehouse and flag among them at that moment.
        i.Memo_OrdemCompra->Lines().Text(QString::fromLatin1(c.ordens));
        Documento(i, QStringLiteral("KG"), 1);
        Digita(i, "ProdutoPara", Variant(QString::fromLatin1(c.material)));
        EXPECT_DOUBLE_EQ(Num(i, "CodigoAlmoxarifado"), c.almoxarifado);
        EXPECT_EQ(i.RxMemoryData.FieldByName(QStringLiteral("AplicacaoDireta")).AsInteger(), c.aplicacaoDireta);
    }
    // The refresh takes the flag always, the warehouse only of the company's own order:
    // 1235 on the other company's order 2026/16 keeps the warehouse it had.
    i.Memo_OrdemCompra->Lines().Text(QStringLiteral("2026/16"));
    i.atualizaMateriaisGrade();
    EXPECT_DOUBLE_EQ(Num(i, "CodigoAlmoxarifado"), 1.0);
    EXPECT_EQ(i.RxMemoryData.FieldByName(QStringLiteral("AplicacaoDireta")).AsInteger(), 1);
    EXPECT_TRUE(i.GBDistribuicao->Visible()) << "back on a row of direct application, its distribution shows";
}

// Here the material comes from the search dialog and not from typing. The two orders differ only
// in their supplier, 504 or 999, and process, so the flag on the row shows that the lookup filters
// by the supplier of the document.
TEST_F(ImportacaoXmlItens, MaterialEscolhidoDeAplicacaoDiretaPelaSolicitacaoDaOrdem)
{
    // Each request is tied to its order twice, by the process year and number and by the item id,
    // so either order would yield an expense if its supplier were not considered.
    for (const char* s : {
             // Order 2026/31 of the supplier and 2026/32 of another, each from a purchase process
             // whose request asks for 1234 as an expense (type 2).
             "INSERT INTO NORVA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, NUMERO_ORDEM, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
             "ANO_PROCESSO, NUMERO_PROCESSO) VALUES (2026, 31, 'OC-31', 1, 504, 2026, 901)",
             "INSERT INTO NORVA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, NUMERO_ORDEM, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
             "ANO_PROCESSO, NUMERO_PROCESSO) VALUES (2026, 32, 'OC-32', 1, 999, 2026, 902)",
             "INSERT INTO NORVA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL) VALUES (701, 2026, 31, 1234)",
             "INSERT INTO NORVA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL) VALUES (702, 2026, 32, 1234)",
             "INSERT INTO NORVA_MAT.SOLICITACAO_COMPRA (ANO_PROCESSO, NUMERO_PROCESSO, ID_ITEM_COMPRA, TIPO, CODIGO_ALMOXARIFADO) VALUES (2026, 901, 701, 2, 7)",
             "INSERT INTO NORVA_MAT.SOLICITACAO_COMPRA (ANO_PROCESSO, NUMERO_PROCESSO, ID_ITEM_COMPRA, TIPO, CODIGO_ALMOXARIFADO) VALUES (2026, 902, 702, 2, 7)",
         })
        demo.Executa(QString::fromUtf8(s));
    auto& i = Pronta();
    // This table holds order 31 in both turns and only the memo's text changes, so the different
    // flag comes from what the memo lists.
    i.RxMemoryOrdemCompra.Append();
    i.RxMemoryOrdemCompra.FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).AsString(QStringLiteral("31"));
    i.RxMemoryOrdemCompra.Post();
    TcxGridDBBandedTableView* v = i.cxGrid1DBBandedTableView1;
    // The other supplier's order goes first: the flag must stay 0 and then become 1 on the same
    // record, so the second result cannot be a leftover.
    const std::pair<const char*, int> casos[] = {{"2026/32", 0}, {"2026/31", 1}};
    for (const auto& [ordem, direta] : casos) {
        SCOPED_TRACE(ordem);
        i.Memo_OrdemCompra->Lines().Text(QString::fromLatin1(ordem));
        Pesquisa p;
        // Registered again in each turn because `p` is new each time and the handler keeps a
        // reference to it.
        ProximaPesquisa(p, QStringLiteral("1234"));
        v->ClickEditButton(v->Controller.FocusedRowIndex(), Col(i, "ProdutoPara"));
        EXPECT_EQ(Texto(i, "ProdutoPara"), QStringLiteral("1234"));
        EXPECT_EQ(i.RxMemoryData.FieldByName(QStringLiteral("AplicacaoDireta")).AsInteger(), direta)
            << "only the supplier's own order makes the material an expense";
        // The distribution group follows the flag of the current row, so it must change together
        // with the choice.
        EXPECT_EQ(i.GBDistribuicao->Visible(), direta == 1);
        EXPECT_EQ(i.RxMemoryData.State(), dsBrowse);
    }
}

// ---- the refresh of every mapped row -------------------------------------------------------

TEST_F(ImportacaoXmlItens, AtualizacaoPercorreTodasAsLinhasMapeadas)
{
    auto& i = Pronta();
    // The materials changed since: names, and the gloves now bought by the box.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.MATERIAL SET NOME = NOME || ' *' WHERE CODIGO_MATERIAL IN (9101, 9102, 9131)"));
    // Done with the form already open: the rows keep the loaded names and warehouses until the
    // refresh reads them again. Warehouse 7 belongs to the form's company, so it can be taken
    // over.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.MATERIAL SET CODIGO_ALMOXARIFADO = 7 WHERE CODIGO_MATERIAL IN (9101, 9102, 9131)"));
    // Stands on the second row on purpose. From the first one, a refresh that simply ended on the
    // first record would pass the position check below.
    i.RxMemoryData.First();
    i.RxMemoryData.Next();
    const int atual = i.RxMemoryData.RecNo();
    i.atualizaMateriaisGrade();
    EXPECT_EQ(i.RxMemoryData.RecNo(), atual) << "the current row is the same before and after";
    // Each row becomes its fields joined by a bar, with numbers to three decimals, so a factor of
    // 100 reads 100.000. All three rows carry the asterisk and warehouse 7, which shows the walk
    // did not stop at the current one.
    EXPECT_EQ(LinhasDe(i.RxMemoryData, {"ProdutoPara", "DescricaoProdutoPara", "UnidadeMaterial", "FatorConversao", "CodigoAlmoxarifado"}, 'f', 3),
              QStringList({"9101|PARAFUSO SEXTAVADO M8 *|KG|1.000|7.000", "9102|OLEO LUBRIFICANTE *|LT|1.000|7.000",
                           "9131|LUVA NITRILICA *|CX|100.000|7.000"}));
}

// An expense row needs its cost spread over accounts, and the refresh creates that distribution
// from the listed orders. As users may refresh repeatedly, running it again must not double the
// lines.
TEST_F(ImportacaoXmlItens, AtualizacaoDistribuiUmaVezAsLinhasDeAplicacaoDireta)
{
    // Two lines of one order ask for the same material with commitments 15 and 16, which produces
    // two accounts for a single row. The accounts' keys are 99015 and 99016 while their numbers
    // are 15 and 16, so the result below shows it is the number that the distribution stores.
    for (const char* s : {
             "INSERT INTO NORVA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, NUMERO_ORDEM, CODIGO_EMPRESA, CODIGO_FORNECEDOR, DIRETA) "
             "VALUES (2026, 41, 'OC-41', 1, 504, 0)",
             "INSERT INTO NORVA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, QUANTIDADE, VALOR_UNITARIO, "
             "VALOR_TOTAL) VALUES (801, 2026, 41, 9101, 10, 30, 300)",
             "INSERT INTO NORVA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, QUANTIDADE, VALOR_UNITARIO, "
             "VALOR_TOTAL) VALUES (802, 2026, 41, 9101, 10, 10, 100)",
             "INSERT INTO NORVA_MAT.SOLICITACAO_COMPRA (ID_ITEM_COMPRA, TIPO, CODIGO_EMPENHO) VALUES (801, 2, 15)",
             "INSERT INTO NORVA_MAT.SOLICITACAO_COMPRA (ID_ITEM_COMPRA, TIPO, CODIGO_EMPENHO) VALUES (802, 2, 16)",
             "INSERT INTO NORVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO) VALUES (99015, 1, 15, 'RECEITA DE VENDAS')",
             "INSERT INTO NORVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO) VALUES (99016, 1, 16, 'MATERIAL DE ESCRITORIO')",
         })
        demo.Executa(QString::fromUtf8(s));
    auto& i = Pronta();
    i.Memo_OrdemCompra->Lines().Text(QStringLiteral("2026/41"));
    // The screws' lines ask for them as an expense: the refresh makes the row direct and gives it
    // the orders' accounts; a second refresh adds nothing.
    i.atualizaMateriaisGrade();
    // An ASSERT, because every check after it reads the current record and would mean nothing on
    // another row.
    ASSERT_TRUE(i.RxMemoryData.Locate(QStringLiteral("ProdutoPara"), Variant(QStringLiteral("9101"))));
    EXPECT_EQ(i.RxMemoryData.FieldByName(QStringLiteral("AplicacaoDireta")).AsInteger(), 1);
    // The distribution is normally filtered to the current item; the filter is lifted to see the
    // lines of every row, which proves the other two items got none.
    i.RxMDistribuicaoCusto.Filtered(false);
    EXPECT_EQ(LinhasDe(i.RxMDistribuicaoCusto, {"ProdutoPara", "CodigoContaContabil"}, 'f', 3), QStringList({"9101|15.000", "9101|16.000"}));
    i.atualizaMateriaisGrade();
    // Needed again: the refresh moves through the items and the filter returns with them, so a
    // count taken without this line might cover one item only.
    i.RxMDistribuicaoCusto.Filtered(false);
    EXPECT_EQ(i.RxMDistribuicaoCusto.RecordCount(), 2);
    // Another row current: the group hides, the filter keeps that row's (none).
    i.RxMemoryData.Locate(QStringLiteral("ProdutoPara"), Variant(QStringLiteral("9102")));
    EXPECT_FALSE(i.GBDistribuicao->Visible());
    // Coming back to the screws must restore both the group and the filter, since each depends on
    // the record that is current and not on the last refresh.
    i.RxMemoryData.Locate(QStringLiteral("ProdutoPara"), Variant(QStringLiteral("9101")));
    EXPECT_TRUE(i.GBDistribuicao->Visible());
    EXPECT_TRUE(i.RxMDistribuicaoCusto.Filtered());
    EXPECT_EQ(LinhasDe(i.RxMDistribuicaoCusto, {"ProdutoPara"}, 'f', 3).size(), 2);
}

// The refresh looks at the current row first: when that one has no material, the whole refresh is
// skipped and the other mapped rows keep their old data as well.
TEST_F(ImportacaoXmlItens, AtualizacaoDeUmaLinhaSemProdutoNaoFazNada)
{
    auto& i = Pronta();
    // The last row's material taken away.
    i.RxMemoryData.Last();
    // Clearing the code leaves the record current, so the refresh below starts from a row without
    // a material.
    i.RxMemoryData.Edit();
    i.RxMemoryData.FieldByName(QStringLiteral("ProdutoPara")).Clear();
    i.RxMemoryData.Post();
    // Changed so that a refresh would be noticed: had the rows been walked, 9101 would show this
    // name at the end.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.MATERIAL SET NOME = 'OUTRO NOME' WHERE CODIGO_MATERIAL = 9101"));
    const int atual = i.RxMemoryData.RecNo();
    i.atualizaMateriaisGrade();
    EXPECT_EQ(i.RxMemoryData.RecNo(), atual);
    EXPECT_TRUE(i.RxMemoryData.Locate(QStringLiteral("ProdutoPara"), Variant(QStringLiteral("9101"))));
    EXPECT_EQ(Texto(i, "DescricaoProdutoPara"), QStringLiteral("PARAFUSO SEXTAVADO M8"));
}

// With ImportacaoAutomatica set nobody is there to answer a message box, so the refusal met while
// walking the rows has to travel up as an exception with its text.
TEST_F(ImportacaoXmlItens, AtualizacaoConduzidaPorCodigoLevantaOMaterialBloqueado)
{
    auto& i = Pronta();
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.MATERIAL SET SITUACAO = 'B' WHERE CODIGO_MATERIAL = 9102"));
    // A global, not a member of the form, so it must be put back to false at the end; otherwise it
    // would still hold for whatever runs next in the same process.
    ImportacaoAutomatica = true;
    try {
        i.atualizaMateriaisGrade();
        ADD_FAILURE() << "the refusal must reach the caller";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Material não existe ou está bloqueado!"));
    }
    ImportacaoAutomatica = false;
    // The exception alone is not enough: a message box on the way would halt an unattended import.
    EXPECT_TRUE(dialogs.Calls().empty());
}

// A return bulletin narrows which materials a row may hold, both in the search and in the refresh.
// The bulletin names products, and a product leads to its material, so 880 reaches 9101 through
// product 77001.
TEST_F(ImportacaoXmlItens, BoletimDeRetornoRestringeOsMateriais)
{
    auto& i = Pronta();
    for (const char* s : {"INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_MATERIAL) VALUES (77001, 9101)",
                          "INSERT INTO NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PRODUTO) VALUES (880, 77001)"})
        demo.Executa(QString::fromUtf8(s));
    // Both parts are needed: the flag that asks for a bulletin and a bulletin in RxMemoryBO.
    i.solicita_boletim_ocorrencia = 1;
    i.RxMemoryBO.Append();
    i.RxMemoryBO.FieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).AsFloat(880);
    i.RxMemoryBO.Post();
    // The material search lists the bulletin's materials only, with their import codes.
    Pesquisa p;
    ProximaPesquisa(p);
    // The dialog is cancelled by the handler, so the row keeps 9101 for the refresh that follows.
    i.cxGrid1DBBandedTableView1->ClickEditButton(i.cxGrid1DBBandedTableView1->Controller.FocusedRowIndex(), Col(i, "ProdutoPara"));
    EXPECT_EQ(p.linhas, QStringList{QStringLiteral("9101")});
    EXPECT_EQ(p.colunas.join(QLatin1Char('|')).toUpper(), QStringLiteral("Código Material|Código Produto|Descrição").toUpper());
    EXPECT_EQ(p.colunaPadrao, 2) << "the word search starts on the description";
    EXPECT_FALSE(p.sql.contains(QStringLiteral("880"))) << "the bulletin enters bound";
    // The refresh empties the oil's row, which is not the bulletin's, and keeps the screws.
    dialogs.Expect(QStringLiteral("Material não existe ou está bloqueado!"));
    // Expected twice because two rows are refused, the oil and the gloves, with one message box
    // each.
    dialogs.Expect(QStringLiteral("Material não existe ou está bloqueado!"));
    i.atualizaMateriaisGrade();
    // Three entries joined by commas: two emptied codes and the 9101 that remains. Unlike the run
    // driven by code, the refusal does not stop the walk at the first refused row.
    EXPECT_EQ(LinhasDe(i.RxMemoryData, {"ProdutoPara"}, 'f', 3).join(QLatin1Char(',')).toStdString(), ",,9101");
    EXPECT_EQ(dialogs.Calls().back().caption, QStringLiteral("Material"));
}

// ---- the tax codes and the rates they open -------------------------------------------------

TEST_F(ImportacaoXmlItens, CodigosFiscaisDesconhecidosSoComConfere)
{
    auto& i = Pronta();
    // The field, a code missing from its table, and the text and caption of the message it must
    // open.
    struct Caso {
        const char* campo;
        const char* codigo;
        const char* mensagem;
        const char* titulo;
    };
    const Caso casos[] = {
        {"IcmsPara", "999", "ICMS inválido.", "ICMS"},
        {"IpiPara", "999", "IPI inválido.", "IPI"},
        {"CofinsPara", "99", "PIS/Cofins inválido.", "PIS/Cofins"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        // Taken once by reference, so the same field is assigned and read back before and after
        // the check is switched off.
        TField& f = i.RxMemoryData.FieldByName(QString::fromLatin1(c.campo));
        const QString antes = f.AsString();
        i.RxMemoryData.Edit();
        dialogs.Expect(QString::fromUtf8(c.mensagem));
        // The check runs inside the assignment, before the new code is kept, which is why the
        // value saved in `antes` must still be there.
        EXPECT_THROW(f.AsString(QString::fromLatin1(c.codigo)), EAbort);
        EXPECT_EQ(f.AsString(), antes) << "the field keeps its value";
        EXPECT_EQ(dialogs.Calls().back().caption, QString::fromUtf8(c.titulo));
        // Before the document is loaded nothing is checked.
        i.Confere = false;
        f.AsString(QString::fromLatin1(c.codigo));
        EXPECT_EQ(f.AsString(), QString::fromLatin1(c.codigo));
        // Switched on again because the next case depends on the check; the Cancel then discards
        // the unknown code that was just accepted.
        i.Confere = true;
        i.RxMemoryData.Cancel();
    }
}

// Choosing a PIS/COFINS code writes both rates and, for a taxed code, the calculation bases. The
// same record goes through a taxed and an untaxed code to show what each one replaces.
TEST_F(ImportacaoXmlItens, CstDePisCofinsTrazAliquotaPadraoEBase)
{
    auto& i = Pronta();
    i.RxMemoryData.Edit();
    // Zeroed so that the 125 found later can come only from the code's handler and not from the
    // loaded document.
    i.RxMemoryData.FieldByName(QStringLiteral("BaseCalculoPIS")).AsFloat(0);
    i.RxMemoryData.FieldByName(QStringLiteral("BaseCalculoCofins")).AsFloat(0);
    // The cumulative rates of "51", its non-cumulative ones empty.
    i.RxMemoryData.FieldByName(QStringLiteral("CofinsPara")).AsString(QStringLiteral("51"));
    // Code "51" has only the cumulative columns filled, 0.65 and 3, so these values show the
    // fallback when the other pair is empty.
    EXPECT_DOUBLE_EQ(Num(i, "AliquotaPis"), 0.65);
    EXPECT_DOUBLE_EQ(Num(i, "AliquotaCofins"), 3.0);
    EXPECT_DOUBLE_EQ(Num(i, "BaseCalculoPIS"), 125.0) << "the net value of the item";
    // "70" is not taxed and has no rate: 0, the base as it was.
    i.RxMemoryData.FieldByName(QStringLiteral("CofinsPara")).AsString(QStringLiteral("70"));
    // The rate must drop from 0.65 to 0, and the base set by the previous code must survive.
    EXPECT_DOUBLE_EQ(Num(i, "AliquotaPis"), 0.0);
    EXPECT_DOUBLE_EQ(Num(i, "BaseCalculoPIS"), 125.0);
    i.RxMemoryData.Cancel();
}

// Each case assigns a code and then looks at two things: the value left in the rates and whether
// their columns accept typing. Both depend on the kind of document, on the code's type of taxation
// and, for PIS/COFINS, on permiteAlterarAliqPISCOFINS.
TEST_F(ImportacaoXmlItens, AliquotasEditaveisPeloDocumentoEPelaTributacao)
{
    auto& i = Pronta();
    // `permiteAlterar` feeds the form's flag of the same purpose; `editavel` applies to every rate
    // in the list.
    struct Caso {
        const char* documento;
        const char* campo;
        const char* codigo;
        bool permiteAlterar;
        std::vector<std::pair<const char*, double>> aliquotas;  // the rate and what it holds after
        bool editavel;
    };
    const Caso casos[] = {
        // An NF-e keeps the document's rates whatever the code...
        {"NFe", "IcmsPara", "000", false, {{"AliquotaIcms", 5}}, false},
        {"NFe", "IpiPara", "000", false, {{"AliquotaIPI", 5}}, false},
        {"NFe", "CofinsPara", "50", false, {{"AliquotaPis", 1.65}, {"AliquotaCofins", 7.6}}, false},
        // ...unless default PIS/COFINS rates were taken from the category.
        {"NFe", "CofinsPara", "50", true, {{"AliquotaPis", 1.65}, {"AliquotaCofins", 7.6}}, true},
        // A CT-e's rates are the user's only on a taxed situation; otherwise they become 0.
        {"CTe", "IcmsPara", "000", false, {{"AliquotaIcms", 5}}, true},
        {"CTe", "IcmsPara", "040", false, {{"AliquotaIcms", 0}}, false},
        {"CTe", "IpiPara", "000", false, {{"AliquotaIPI", 5}}, true},
        {"CTe", "IpiPara", "003", false, {{"AliquotaIPI", 0}}, false},
        {"CTe", "CofinsPara", "50", false, {{"AliquotaPis", 1.65}, {"AliquotaCofins", 7.6}}, true},
        {"CTe", "CofinsPara", "70", false, {{"AliquotaPis", 0}, {"AliquotaCofins", 0}}, false},
        {"CTe", "CofinsPara", "70", true, {{"AliquotaPis", 0}, {"AliquotaCofins", 0}}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.documento) + " " + c.campo + " " + c.codigo);
        // The handlers judge the kind of document the loader set.
        TipoDocumentoXML = QString::fromLatin1(c.documento);
        // Set before the code is assigned, because the handler of the code reads it at that moment
        // to open or close the columns.
        i.permiteAlterarAliqPISCOFINS = c.permiteAlterar;
        i.RxMemoryData.Edit();
        // Blanked first so that each case starts without a code, even when the previous one used
        // the same.
        i.RxMemoryData.FieldByName(QString::fromLatin1(c.campo)).AsString(QString());
        // The 5 is a marker, written after the blanking and before the code. Afterwards it tells
        // the outcomes apart: still 5 means the rate was kept, 0 that it was cleared, and 1.65 or
        // 7.6 that the code's own rates came in.
        for (const auto& [a, v] : c.aliquotas) i.RxMemoryData.FieldByName(QString::fromLatin1(a)).AsFloat(5);
        i.RxMemoryData.FieldByName(QString::fromLatin1(c.campo)).AsString(QString::fromLatin1(c.codigo));
        i.RxMemoryData.Post();
        for (const auto& [a, v] : c.aliquotas) {
            // Editing is a property of the column and not of the row, so it must be read right
            // after the case that set it.
            EXPECT_EQ(Col(i, a)->Options.Editing, c.editavel) << a;
            EXPECT_DOUBLE_EQ(Num(i, a), v) << a;
        }
    }
    // The kind of document is a global, so it is put back; the typing checks below also need an
    // NF-e.
    TipoDocumentoXML = QStringLiteral("NFe");
    // An editable rate is typed through the grid; a read-only one refuses the typing.
    i.permiteAlterarAliqPISCOFINS = true;
    i.RxMemoryData.Edit();
    // On an NF-e this closes the ICMS rate, while the next code opens the PIS one, since the flag
    // is on. One row thus offers a column of each sort.
    i.RxMemoryData.FieldByName(QStringLiteral("IcmsPara")).AsString(QStringLiteral("000"));
    i.RxMemoryData.FieldByName(QStringLiteral("CofinsPara")).AsString(QStringLiteral("50"));
    i.RxMemoryData.Post();
    Digita(i, "AliquotaPis", Variant(1.2));
    EXPECT_DOUBLE_EQ(Num(i, "AliquotaPis"), 1.2);
    // The grid itself refuses, before any rule of the field is asked.
    EXPECT_THROW(Digita(i, "AliquotaIcms", Variant(12.0)), EInvalidOperation);
}

// ---- the remittance note and the ICMS reduction --------------------------------------------

TEST_F(ImportacaoXmlItens, NotaRemessaPeloBotaoDasRemessasDoFornecedor)
{
    // Only notes 55 and 61 meet every condition. Of the others, 70 has situation 'A', 71 is in
    // category 992, which is not storage, 72 belongs to customer 99505 and 73 carries material
    // 9102. Each fails on one point only, so dropping any single filter would add its number to
    // the list.
    for (const char* s : {"INSERT INTO NORVA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, REMESSA_ARMAZENAGEM) VALUES (991, 1)",
                          "INSERT INTO NORVA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, REMESSA_ARMAZENAGEM) VALUES (992, 0)",
                          "INSERT INTO NORVA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (99504, 'PAMPA', 504)",
                          "INSERT INTO NORVA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (99505, 'OUTRO', 505)",
                          // Printed storage remittances of the supplier's entity, the newer first in the table.
                          "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SITUACAO, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO, "
                          "DATA_SAIDA) VALUES (99901, 61, 'I', 99504, 991, TO_DATE('2026-12-10', 'YYYY-MM-DD'))",
                          "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SITUACAO, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO, "
                          "DATA_SAIDA) VALUES (99902, 55, 'I', 99504, 991, TO_DATE('2026-11-02', 'YYYY-MM-DD'))",
                          // Not printed, not a storage remittance, another customer, another material.
                          "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SITUACAO, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO, "
                          "DATA_SAIDA) VALUES (99903, 70, 'A', 99504, 991, TO_DATE('2026-10-01', 'YYYY-MM-DD'))",
                          "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SITUACAO, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO, "
                          "DATA_SAIDA) VALUES (99904, 71, 'I', 99504, 992, TO_DATE('2026-10-01', 'YYYY-MM-DD'))",
                          "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SITUACAO, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO, "
                          "DATA_SAIDA) VALUES (99905, 72, 'I', 99505, 991, TO_DATE('2026-10-01', 'YYYY-MM-DD'))",
                          "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SITUACAO, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO, "
                          "DATA_SAIDA) VALUES (99906, 73, 'I', 99504, 991, TO_DATE('2026-10-01', 'YYYY-MM-DD'))",
                          "INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_MATERIAL) VALUES (99931, 9101)",
                          "INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_MATERIAL) VALUES (99932, 9102)"})
        demo.Executa(QString::fromUtf8(s));
    int item = 99940;
    // Five notes receive an item of product 99931, which is material 9101. The item id is raised
    // before use, so they run from 99941 to 99945 and stay clear of the 99950 used below.
    for (int nota : {99901, 99902, 99903, 99904, 99905})
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO) "
                                    "VALUES (%1, %2, 99931)")
                         .arg(++item)
                         .arg(nota));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO) "
                                "VALUES (99950, 99906, 99932)"));
    auto& i = Pronta();  // the screws, 9101
    // The flag has to be set before exibeColunaNotaRemessa is called, and the column made ready
    // before its button is clicked.
    i.vRealizaApontamentoRetornoNotaRemessa = 1;
    i.exibeColunaNotaRemessa();
    Pesquisa p;
    ProximaPesquisa(p, QStringLiteral("55"));
    i.cxGrid1DBBandedTableView1->ClickEditButton(i.cxGrid1DBBandedTableView1->Controller.FocusedRowIndex(), Col(i, "NotaRemessa"));
    EXPECT_EQ(p.linhas, QStringList({"55", "61"})) << "the supplier's storage remittances of the material, oldest first";
    EXPECT_FALSE(p.sql.contains(QStringLiteral("504")) || p.sql.contains(QStringLiteral("9101"))) << "supplier and material enter bound";
    EXPECT_EQ(Texto(i, "NotaRemessa"), QStringLiteral("55"));
    // The choice fills two fields: the number the user sees, 55, and the key of that note, 99902.
    EXPECT_EQ(i.RxMemoryData.FieldByName(QStringLiteral("SequencialNotaSaida")).AsInteger(), 99902);
    EXPECT_EQ(i.RxMemoryData.State(), dsBrowse);
    // A number typed that is no remittance of the material: refused, the field keeps its value.
    dialogs.Expect(QStringLiteral("Nota Remessa inválido ou não localizada."));
    // Note 73 does exist for this supplier, but with material 9102, so the refusal shows that
    // typing is held to the same limits as the search.
    EXPECT_THROW(Digita(i, "NotaRemessa", Variant(73)), EAbort);
    EXPECT_EQ(Texto(i, "NotaRemessa"), QStringLiteral("55"));
    EXPECT_EQ(dialogs.Calls().back().caption, QStringLiteral("Nota Remessa"));
    // A refused typing can leave the record in edit, and it is discarded before the picture is
    // taken.
    if (i.RxMemoryData.State() != dsBrowse) i.RxMemoryData.Cancel();
    EXPECT_TRUE(SalvaTela(i.Widget()->grab().toImage(), QStringLiteral("importacao_xml_itens_nota_remessa.png")));
}

// The reduction is judged at the moment it is typed, against the ICMS code of the same row. A
// refusal shows the reason, clears the reduction and moves the focus to the ICMS column, where the
// cause lies.
TEST_F(ImportacaoXmlItens, ReducaoSoParaIcms020Ou070)
{
    auto& i = Pronta();
    // Shown explicitly, so that the typing below happens in a visible column.
    Col(i, "ReducaoIcms")->Visible(true);
    // A null message marks the case where the reduction is accepted.
    struct Caso {
        const char* icms;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"", "Para informar uma % Redução é necessário informar o ICMS. Por Favor, Verifique!"},
        {"040", "Não é possível informar o % Redução para o ICMS Informado. Por Favor, Verifique!"},
        {"020", nullptr},
        {"000", "Não é possível informar o % Redução para o ICMS Informado. Por Favor, Verifique!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.icms);
        i.RxMemoryData.Edit();
        i.RxMemoryData.FieldByName(QStringLiteral("IcmsPara")).AsString(QString::fromLatin1(c.icms));
        // A previous value of 10 is posted so that the later IsNull proves an actual clearing and
        // not a field that was empty all along.
        i.RxMemoryData.FieldByName(QStringLiteral("ReducaoIcms")).AsFloat(10);
        i.RxMemoryData.Post();
        // Moves the focus away first, so finding it on IcmsPara afterwards can only be the work of
        // the refusal.
        i.cxGrid1DBBandedTableView1->Controller.FocusedColumn(Col(i, "ProdutoPara"));
        if (!c.mensagem) {
            Digita(i, "ReducaoIcms", Variant(33.33));
            EXPECT_DOUBLE_EQ(Num(i, "ReducaoIcms"), 33.33);
            continue;
        }
        dialogs.Expect(QString::fromUtf8(c.mensagem));
        EXPECT_THROW(Digita(i, "ReducaoIcms", Variant(33.33)), EAbort);
        EXPECT_TRUE(i.RxMemoryData.FieldByName(QStringLiteral("ReducaoIcms")).IsNull()) << "the reduction is cleared";
        EXPECT_EQ(i.cxGrid1DBBandedTableView1->Controller.FocusedColumn(), Col(i, "IcmsPara"));
        if (i.RxMemoryData.State() != dsBrowse) i.RxMemoryData.Post();
    }
    // Driven by code the refusal reaches the caller with its text.
    i.RxMemoryData.Edit();
    i.RxMemoryData.FieldByName(QStringLiteral("IcmsPara")).AsString(QStringLiteral("040"));
    i.RxMemoryData.Post();
    ImportacaoAutomatica = true;
    try {
        // The code "040" was posted just above, so this typing meets the same rule as in the loop;
        // only the way of reporting differs.
        Digita(i, "ReducaoIcms", Variant(5.0));
        ADD_FAILURE() << "the refusal must reach the caller";
    } catch (const EAbort&) {
        // The EAbort handler stands before the general one because only the first matching handler
        // runs; in the opposite order an EAbort would be taken for the expected exception and only
        // its text could give it away.
        ADD_FAILURE() << "not silently";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Não é possível informar o % Redução para o ICMS Informado. Por Favor, Verifique!"));
    }
    ImportacaoAutomatica = false;
}

// ---- the searches ---------------------------------------------------------------------------

TEST_F(ImportacaoXmlItens, PesquisaDeMateriaisComESemOrdens)
{
    // One line in each of two orders: 21 has material 1234 and 22 has 1235. Only 21 will be
    // listed, so 1235 must not appear a second time.
    for (const char* s : {"INSERT INTO NORVA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL) VALUES (601, 2026, 21, 1234)",
                          "INSERT INTO NORVA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL) VALUES (602, 2026, 22, 1235)"})
        demo.Executa(QString::fromUtf8(s));
    auto& i = Pronta();
    Pesquisa p;
    // No order: the materials in use with their import codes, the blocked one left out.
    ProximaPesquisa(p, QStringLiteral("1234"));
    // PesquisaCampo returns the first column of the chosen row, and an empty string when the
    // dialog is cancelled, as the second search below shows.
    EXPECT_EQ(i.PesquisaCampo(0), QStringLiteral("1234"));
    EXPECT_TRUE(p.linhas.contains(QStringLiteral("1235")));
    EXPECT_FALSE(p.linhas.contains(QStringLiteral("1236")));
    EXPECT_EQ(p.colunaPadrao, 2);
    // With an order listed its materials come first, under their order key.
    i.Memo_OrdemCompra->Lines().Text(QStringLiteral("2026/21"));
    ProximaPesquisa(p);
    EXPECT_EQ(i.PesquisaCampo(0), QString());
    // Stops here if the list is empty, before the checks on its contents.
    ASSERT_FALSE(p.linhas.isEmpty());
    EXPECT_EQ(p.colunas.join(QLatin1Char('|')).toUpper(), QStringLiteral("Código|Ordem Compra|Descrição").toUpper());
    // The listed orders' materials are added ahead of the general list and not taken out of it,
    // hence the two occurrences of 1234.
    EXPECT_EQ(p.linhas.count(QStringLiteral("1234")), 2) << "once under its order and once among all";
    EXPECT_EQ(p.linhas.value(0), QStringLiteral("1234")) << "the order's materials come first";
    EXPECT_EQ(p.linhas.count(QStringLiteral("1235")), 1) << "the other order is not listed";
    // With orders listed the default moves to the second column, the order key; without them it
    // was 2, the description.
    EXPECT_EQ(p.colunaPadrao, 1);
    // An index no column has answers empty without a dialog.
    EXPECT_EQ(i.PesquisaCampo(42), QString());
}

// Three searches on the same row, each cancelled, so only the list offered changes. 1949 is within
// the supplier's state and must be there from the start; 2102, an entry from another state, is the
// one the exception has to let in.
TEST_F(ImportacaoXmlItens, PesquisaDeCfopComAExcecaoDaCategoria)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, DESCRICAO, NOME, OPERACAO, TIPO_NATUREZA) "
                                "VALUES (1949, 'OUTRA ENTRADA', 'OUTRA ENTRADA', 'E', 'DE')"));
    auto& i = Pronta();
    // A document CFOP without a first-digit rule: the natures of the supplier's scope (both in SP).
    i.RxMemoryData.Edit();
    i.RxMemoryData.FieldByName(QStringLiteral("CfopDe")).AsString(QStringLiteral("1102"));
    i.RxMemoryData.Post();
    Pesquisa p;
    ProximaPesquisa(p);
    i.PesquisaCampo(1);
    EXPECT_TRUE(p.linhas.contains(QStringLiteral("1949")));
    EXPECT_FALSE(p.linhas.contains(QStringLiteral("2102")));
    // The category carries across states but has no exception for the company's state: the same.
    i.vPermiteTrasporteInterestadual = 1;
    // The flag alone must not widen the list; it takes effect only together with a matching row in
    // CATEGORIA_EXCECAO_UF_CFOP.
    ProximaPesquisa(p);
    i.PesquisaCampo(1);
    EXPECT_FALSE(p.linhas.contains(QStringLiteral("2102")));
    // With the exception every entry CFOP.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.CATEGORIA_EXCECAO_UF_CFOP (UF, SEQUENCIAL_CATEGORIA_ENTRADA) VALUES ('SP', 71)"));
    // The exception was inserted with the form already open, so its effect here shows that the
    // table is consulted at each search and not once on loading.
    ProximaPesquisa(p);
    i.PesquisaCampo(1);
    EXPECT_TRUE(p.linhas.contains(QStringLiteral("1949")));
    EXPECT_TRUE(p.linhas.contains(QStringLiteral("2102")));
}

// The code columns' buttons must finish the job: the chosen code is written and the row posted,
// with no further action from the user. When the entry taxes are automatic the click is refused
// before a dialog exists.
TEST_F(ImportacaoXmlItens, BotoesDosCodigosParaGravamALinha)
{
    auto& i = Pronta();
    TcxGridDBBandedTableView* v = i.cxGrid1DBBandedTableView1;
    const int linha = v->Controller.FocusedRowIndex();
    Pesquisa p;
    ProximaPesquisa(p, QStringLiteral("020"));
    v->ClickEditButton(linha, Col(i, "IcmsPara"));
    EXPECT_TRUE(p.linhas.contains(QStringLiteral("040")));
    EXPECT_EQ(Texto(i, "IcmsPara"), QStringLiteral("020"));
    EXPECT_EQ(i.RxMemoryData.State(), dsBrowse) << "the chosen code is posted";
    ProximaPesquisa(p, QStringLiteral("51"));
    v->ClickEditButton(linha, Col(i, "CofinsPara"));
    // The whole table in order: "51" comes from this fixture and the other two from the demo.
    EXPECT_EQ(p.linhas, QStringList({"50", "51", "70"}));
    EXPECT_EQ(Texto(i, "CofinsPara"), QStringLiteral("51"));
    // With the automatic entry taxes the codes are theirs: no search opens.
    i.vImpostoEntradaAutomatico = true;
    EXPECT_THROW(v->ClickEditButton(linha, Col(i, "IpiPara")), EAbort);
    // Still two, the ICMS and PIS/COFINS searches above, so the refused click opened nothing.
    EXPECT_EQ(modal.Shown().count(QStringLiteral("TF_PesquisaGlobal5")), 2);
}

// ---- the order number and the statements ----------------------------------------------------

TEST_F(ImportacaoXmlItens, NumeroDaOrdemPelaChave)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, NUMERO_ORDEM, CODIGO_EMPRESA) "
                                "VALUES (2026, 15, 'OC-15/26', 1)"));
    auto& i = Pronta();
    // The first four characters are the year and those from the sixth on the number: "2026-15"
    // gives 2026 and 15. An order that does not exist, a year that is no number and an empty key
    // all answer with an empty string and no exception.
    const std::pair<const char*, const char*> casos[] = {
        {"2026/15", "OC-15/26"},
        // The fifth character is skipped whatever it is.
        {"2026-15", "OC-15/26"},
        {"2026/16", ""},
        {"abcd/15", ""},
        {"", ""},
    };
    for (const auto& [chave, numero] : casos) EXPECT_EQ(i.retornaNumeroOrdem(QString::fromLatin1(chave)), QString::fromLatin1(numero)) << chave;
}

// AtualizaOrdensCompra depends on RxMemoryOrdemCompra: with no record there it returns without
// touching the memo, and with one it rebuilds the memo and then refreshes the item rows.
TEST_F(ImportacaoXmlItens, OrdensDaImportacaoRefazemOMemoEAsLinhas)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, NUMERO_ORDEM, CODIGO_EMPRESA) "
                                "VALUES (2026, 15, 'OC-15/26', 1)"));
    auto& i = Pronta();
    // Without orders on the import nothing changes.
    i.Memo_OrdemCompra->Lines().Text(QStringLiteral("2026/15"));
    // The import's order table is still empty at this point, so the memo must keep the line typed
    // into it.
    i.AtualizaOrdensCompra();
    EXPECT_EQ(i.Memo_OrdemCompra->Lines().List(), QStringList{QStringLiteral("2026/15")});
    i.RxMemoryOrdemCompra.Append();
    i.RxMemoryOrdemCompra.FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).AsString(QStringLiteral("2026/15"));
    i.RxMemoryOrdemCompra.Post();
    // The memo lists the key twice; each of the key and the order's number comes back once.
    i.Memo_OrdemCompra->Lines().Text(QStringLiteral("2026/15\r\n2026/15\r\n"));
    // Gives the refresh something to show: the row holds the name loaded earlier until the
    // materials are read again.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.MATERIAL SET NOME = 'PARAFUSO M8' WHERE CODIGO_MATERIAL = 9101"));
    i.AtualizaOrdensCompra();
    QStringList linhas = i.Memo_OrdemCompra->Lines().List();
    // Sorted so the check depends on the contents of the memo and not on the order in which its
    // lines are rebuilt.
    linhas.sort();
    EXPECT_EQ(linhas, QStringList({"2026/15", "OC-15/26"}));
    EXPECT_TRUE(i.RxMemoryData.Locate(QStringLiteral("ProdutoPara"), Variant(QStringLiteral("9101"))));
    EXPECT_EQ(Texto(i, "DescricaoProdutoPara"), QStringLiteral("PARAFUSO M8")) << "the mapped rows are read again";
}

// Calls the reader of an item's ICMS group directly, with small fragments. What it must settle is
// which group counts, how the code is formed and which elements each kind of group supplies.
TEST_F(ImportacaoXmlItens, GruposDeIcmsDoItemComSuasReducoes)
{
    auto& i = Pronta();
    struct Caso {
        const char* icms;
        const char* esperado;  // code|rate|base|value|ST rate|ST base|ST value|reduction|ST reduction
    };
    // The code joins origin and CST, so 0 and 70 give "070" and 1 and 40 give "140", while a CSOSN
    // is used alone. The ICMS00 fragment carries a pRedBC of 5 that must not be taken, as that
    // group has no reduction. In the pair ICMS10 and ICMS20 the values come from the second, and
    // the rate of 1 in the first must not leak into the result.
    const Caso casos[] = {
        {"<ICMS70><orig>0</orig><CST>70</CST><pRedBC>33.33</pRedBC><vBC>100.00</vBC><pICMS>12.00</pICMS><vICMS>12.00</vICMS>"
         "<pRedBCST>10.00</pRedBCST><vBCST>150.00</vBCST><pICMSST>18.00</pICMSST><vICMSST>15.00</vICMSST></ICMS70>",
         "070|12.00|100.00|12.00|18.00|150.00|15.00|33.33|10.00"},
        {"<ICMS00><orig>0</orig><CST>00</CST><vBC>125.00</vBC><pICMS>18.0000</pICMS><vICMS>22.50</vICMS><pRedBC>5</pRedBC></ICMS00>",
         "000|18.0000|125.00|22.50|||||"},
        // Exempt: the relieved value is the group's value.
        {"<ICMS40><orig>1</orig><CST>40</CST><vICMSDeson>7.20</vICMSDeson></ICMS40>", "140|||7.20|||||"},
        // A group without a code is passed over for the next.
        {"<ICMS10><orig></orig><CST></CST><pICMS>1</pICMS></ICMS10><ICMS20><orig>0</orig><CST>20</CST><pRedBC>41.67</pRedBC>"
         "<vBC>58.33</vBC><pICMS>12.00</pICMS><vICMS>7.00</vICMS></ICMS20>",
         "020|12.00|58.33|7.00||||41.67|"},
        // The simplified regime: its CSOSN and its credit.
        {"<ICMSSN101><orig>0</orig><CSOSN>101</CSOSN><pCredSN>2.56</pCredSN><vCredICMSSN>3.20</vCredICMSSN></ICMSSN101>",
         "101|2.56||3.20|||||"},
        {"<ICMSSN500><orig>0</orig><CSOSN>500</CSOSN><vBCSTRet>80.00</vBCSTRet><vICMSSTRet>9.60</vICMSSTRet></ICMSSN500>",
         "500||80.00|||9.60|||"},
    };
    for (const Caso& c : casos) {
        TXMLDocument d;
        // The fragments are wrapped in one root element because a case may hold more than one
        // group, and a document allows a single root.
        d.SetXML(QStringLiteral("<ICMS>") + QString::fromLatin1(c.icms) + QStringLiteral("</ICMS>"));
        d.SetActive(true);
        // Declared inside the loop, so each case starts with empty strings and an element that is
        // absent from the group reads as empty.
        QString aliq, cst, redST, red, vST, v, bST, b, aliqST;
        // Nine strings filled by reference, all of one type: a swapped pair would compile, so the
        // order must follow the method's signature exactly. The next line puts them in the order
        // used by `esperado`.
        i.LeIcmsItemNFe(d.DocumentElement(), aliq, cst, redST, red, vST, v, bST, b, aliqST);
        EXPECT_EQ(QStringList({cst, aliq, b, v, aliqST, bST, vST, red, redST}).join(QLatin1Char('|')).toStdString(), c.esperado);
    }
}

// The third form's hidden "&Imprimir Divergencias" shows the same report as the second's.
TEST_F(ImportacaoXmlItens, RelatorioDeDivergenciasDoDia)
{
    // Two divergences on the same day, alike but for the key and the company, 1 or 2, so the
    // report's filter by company can be seen in its text.
    for (const char* s : {"INSERT INTO NORVA_MAT.DIVERGENCIAS_SEFAZ (CODIGO_RETORNO_SEFAZ, DESCRICAO_SEFAZ) VALUES (217, 'NF-E NAO CONSTA NA BASE')",
                          "INSERT INTO NORVA_MAT.DIVERGENCIA_XML (DATA_IMPORTACAO, USUARIO_IMPORTACAO, CHAVE_NFE, CODIGO_EMPRESA, CODIGO_RETORNO_SEFAZ) "
                          "VALUES (SYSDATE, 'COMPRAS', '35261233444555000181550010000045211123456786', 1, 217)",
                          "INSERT INTO NORVA_MAT.DIVERGENCIA_XML (DATA_IMPORTACAO, USUARIO_IMPORTACAO, CHAVE_NFE, CODIGO_EMPRESA, CODIGO_RETORNO_SEFAZ) "
                          "VALUES (SYSDATE, 'COMPRAS', '35261233444555000181550010000077771123456786', 2, 217)"})
        demo.Executa(QString::fromLatin1(s));
    auto& i = Pronta();
    // The button is hidden, so the test calls its handler directly instead of clicking.
    EXPECT_FALSE(i.B_Novo->Visible());
    QString texto;
    // Registered before the handler runs, since the preview opens inside it; `texto` is captured
    // by reference and gathers the report's text while the dialog is up.
    modal.On(QStringLiteral("TF_Preview"), [&](TForm& t) {
        TRpReport& rel = *static_cast<TF_Preview&>(t).ppViewer1->Report();
        // The pages exist only after the report is prepared, so this comes before they are walked.
        rel.Prepare();
        for (const TRpPage& p : rel.Pages())
            for (const TRpItem& it : p.Items)
                if (it.kind == TRpItem::Text) texto += it.text + QLatin1Char('|');
        return mrOk;
    });
    i.B_Novo->OnClick(i.B_Novo);
    EXPECT_TRUE(texto.contains(QStringLiteral("NF-E NAO CONSTA NA BASE")));
    // Only the end of the key is looked for, which is enough to tell the two records apart:
    // 4521... against 7777...
    EXPECT_TRUE(texto.contains(QStringLiteral("45211123456786")));
    EXPECT_FALSE(texto.contains(QStringLiteral("77771123456786"))) << "another company's divergence";
    // The three items of the document, unchanged.
    EXPECT_EQ(i.RxMemoryData.RecordCount(), 3) << "the click inserts no item";
}

TEST_F(ImportacaoXmlItens, AsInstrucoesDaGradePreparamNoBanco)
{
    using namespace ImportacaoXmlSQL;
    using namespace ImportacaoSQL;
    // These statements are built by functions whose arguments change the text, so each relevant
    // form is listed. Checking them against the database finds a wrong table or column name even
    // where no other test runs that variant.
    QStringList todas{PesquisaMaterial(false, false), PesquisaMaterial(true, false), PesquisaMaterial(true, true), PesquisaMaterialOrdens(1),
                      PesquisaMaterialOrdens(3), PesquisaSituacaoIcms(), PesquisaSituacaoIpi(), PesquisaSituacaoPisCofins(),
                      PesquisaFornecedorTitulo(), PesquisaNotaRemessa(), FornecedorEntidadeCnpj(), NumeroOrdem(), SolicitacaoAplicacaoDireta(2), OrdensDaClausula()};
    for (bool maiuscula : {false, true})
        for (bool boletim : {false, true}) todas << MaterialGrade(maiuscula, boletim);
    // Three situations with and without the refresh give six statements; with the four of
    // MaterialGrade and the fourteen above, twenty-four are checked.
    for (auto s : {TSituacaoAlmoxarifado::OrdemDireta, TSituacaoAlmoxarifado::OrdemComSolicitacao, TSituacaoAlmoxarifado::SemOrdem})
        for (bool atualizacao : {false, true}) todas << AlmoxarifadoMaterial(s, atualizacao, 2);
    // Check answers with a list of errors, so an empty text means the statement was accepted. A
    // failure prints the statement itself, as the loop gives no other hint of which one it was.
    for (const QString& sql : todas) EXPECT_EQ(demo.Conexao->Check(sql).join(QLatin1Char('\n')).toStdString(), "") << sql.toStdString();
}
