// The import form's linked documents and cost distribution on the embedded demo database: the
// panel each entry category selects, the purchase orders of the supplier's family, return
// bulletins, cattle orders and the expense contract's instalment, each linked once; the
// distribution's rows by hand, their checks and filter, and the save's proposals from the
// orders' shares, the shipper-load account and the category's freight.
#include "tests/purchases/import/ImportacaoXmlDemo.h"
#include "tests/support/SalvaTela.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_p.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_Paineis_p.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_Cabecalho_p.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/embedded/PlsqlRunner.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Editors.h"
#include "platform/ui/StdCtrls.h"
#include <QtWidgets/QWidget>


namespace {
// Flattens the rows of a dataset into one string so a whole table can be compared in one check:
// fields joined by ':' and rows by '|', as in "15:36,75|16:12,25". Values come through AsString,
// so decimals carry a comma and an empty field leaves nothing between its colons. With a filter
// on, just the rows in view are listed, and an empty dataset gives "".
std::string Tabela(TDataSet& t, const QStringList& campos)
{
    QStringList l;
    // The walk moves the dataset's own cursor and leaves it past the last row. A caller that needs
    // a current row afterwards has to position it again.
    for (t.First(); !t.Eof(); t.Next()) {
        QStringList v;
        for (const QString& c : campos) v << t.FieldByName(c).AsString();
        l << v.join(QLatin1Char(':'));
    }
    return l.join(QLatin1Char('|')).toStdString();
}

// Lists the first column of a search's result, which tells what the user was offered. Like Tabela
// it leaves the cursor at the end, so the search handlers below call Locate or First after it,
// before answering mrOk.
QStringList Primeiras(TDataSet& q)
{
    QStringList l;
    for (q.First(); !q.Eof(); q.Next()) l << q.Fields[0].AsString();
    return l;
}

// Two open orders of the supplier (2026/501: 300 and 100 of the bolt on the accounts 15 and
// 16, whose descriptions the rows take from the accounts of the orders; 2026/502, direct, with its own cost split) and one of a supplier outside its family.
const char* const kOrdens[] = {
    "INSERT INTO NORVA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, NUMERO_ORDEM, CODIGO_EMPRESA, CODIGO_FORNECEDOR, DATA_EMISSAO, "
    "VALOR_TOTAL, ENVIADA, APROVADO, CODIGO_EMPENHO, DIRETA) VALUES (2026, 501, '2026/501', 1, 504, TO_DATE('2026-12-01', 'YYYY-MM-DD'), 400, 1, 'S', 16, 0)",
    "INSERT INTO NORVA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, NUMERO_ORDEM, CODIGO_EMPRESA, CODIGO_FORNECEDOR, DATA_EMISSAO, "
    "VALOR_TOTAL, ENVIADA, APROVADO, CODIGO_EMPENHO, DIRETA) VALUES (2026, 502, '2026/502', 1, 504, TO_DATE('2026-12-02', 'YYYY-MM-DD'), 80, 1, 'S', 15, 1)",
    "INSERT INTO NORVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC) VALUES (99777, 'OUTRO FORNECEDOR', '77666555000144')",
    "INSERT INTO NORVA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, NUMERO_ORDEM, CODIGO_EMPRESA, CODIGO_FORNECEDOR, DATA_EMISSAO, "
    "VALOR_TOTAL, ENVIADA, APROVADO, DIRETA) VALUES (2026, 503, '2026/503', 1, 99777, TO_DATE('2026-12-02', 'YYYY-MM-DD'), 50, 1, 'S', 0)",
    "INSERT INTO NORVA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, QUANTIDADE, QUANTIDADE_RECEBIDA, "
    "VALOR_UNITARIO, VALOR_TOTAL, APROVADO) VALUES (90501, 2026, 501, 9101, 10, 0, 30, 300, 1)",
    "INSERT INTO NORVA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, QUANTIDADE, QUANTIDADE_RECEBIDA, "
    "VALOR_UNITARIO, VALOR_TOTAL, APROVADO) VALUES (90502, 2026, 501, 9101, 10, 0, 10, 100, 1)",
    "INSERT INTO NORVA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, QUANTIDADE, QUANTIDADE_RECEBIDA, "
    "VALOR_UNITARIO, VALOR_TOTAL, APROVADO) VALUES (90503, 2026, 502, 9101, 8, 0, 10, 80, 1)",
    "INSERT INTO NORVA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, QUANTIDADE, QUANTIDADE_RECEBIDA, "
    "VALOR_UNITARIO, VALOR_TOTAL, APROVADO) VALUES (90504, 2026, 503, 9101, 5, 0, 10, 50, 1)",
    "INSERT INTO NORVA_MAT.SOLICITACAO_COMPRA (ID_ITEM_COMPRA, CODIGO_EMPENHO) VALUES (90501, 15)",
    "INSERT INTO NORVA_MAT.SOLICITACAO_COMPRA (ID_ITEM_COMPRA, CODIGO_EMPENHO) VALUES (90502, 16)",
    "INSERT INTO NORVA_MAT.ITEM_COMPRA_CUSTO (ID_ITEM_COMPRA, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR) VALUES (90503, 15, 7001, 60)",
    "INSERT INTO NORVA_MAT.ITEM_COMPRA_CUSTO (ID_ITEM_COMPRA, CODIGO_EMPENHO, VALOR) VALUES (90503, 16, 20)",
    "INSERT INTO NORVA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (7001, 'MANUTENCAO', 1)",
    "INSERT INTO NORVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO) VALUES (99015, 1, 15, 'RECEITA DE VENDAS')",
    "INSERT INTO NORVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO) VALUES (99016, 1, 16, 'MATERIAL DE ESCRITORIO')",
};

// Fixture for the panels and the distribution. It adds the purchase orders to the demo data, opens
// the form in a known state and wraps the steps the tests repeat: choosing an order, making an
// item direct and confirming a category with chosen flags.
class ImportacaoPaineis : public ImportacaoXmlDemo {
protected:
    void SetUp() override
    {
        // The base prepares the demo database that the inserts below write to, so it has to run
        // first.
        ImportacaoXmlDemo::SetUp();
        // The statements run in array order, so supplier 99777 exists before order 2026/503 names
        // it. Order 2026/501 reaches its accounts through SOLICITACAO_COMPRA, while 2026/502 has
        // no request and gets them from ITEM_COMPRA_CUSTO, 60 on account 15 and 20 on 16. That
        // difference is what tells the two ways of apportioning apart.
        for (const char* s : kOrdens) demo.Executa(QString::fromUtf8(s));
    }
    // The form with the category 71 confirmed and every item of stock (no distribution).
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& Pronta()
    {
        auto& i = Abre();
        Confirma(i, demo.Hoje());
        // Every item is turned into a stock one so that none asks for a cost distribution. A test
        // that needs a direct item makes one with ItemDireto, and the save tests can go through
        // without any distribution row.
        for (i.RxMemoryData.First(); !i.RxMemoryData.Eof(); i.RxMemoryData.Next()) {
            i.RxMemoryData.Edit();
            i.RxMemoryData.FieldByName(QStringLiteral("AplicacaoDireta")).AsInteger(0);
            i.RxMemoryData.Post();
        }
        // The loop ends past the last row, so the cursor goes back to the first item, which the
        // tests then take as current.
        i.RxMemoryData.First();
        return i;
    }
    // The order search of "+" chooses the row whose first column is `ordem`, listing what it offers.
    void EscolheOrdem(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& i, const QString& ordem, QStringList* listadas = nullptr)
    {
        // The handler is registered before the click because the search runs modally inside it.
        // `ordem` and the pointer are captured by value, as the handler is kept by `modal` after
        // the registering statement is done.
        modal.On(QStringLiteral("TF_PesquisaGlobal"), [ordem, listadas](TForm& t) {
            auto& p = static_cast<TF_PesquisaGlobal&>(t);
            if (listadas) *listadas = Primeiras(*p.Query);
            // Locate follows the listing, which left the cursor at the end, and puts it on the row
            // the form will take. When the order is not among those offered, the search is
            // cancelled and the form gets no choice.
            return p.Query->Locate(QStringLiteral("Ordem Compra"), Variant(ordem)) ? mrOk : mrCancel;
        });
        i.b_add_ordem->Click();
    }
    // The first item as a direct-application one of 50.00 with 1.00 discount.
    static void ItemDireto(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& i, double ipi = 0, double st = 0)
    {
        i.RxMemoryData.First();
        i.RxMemoryData.Edit();
        i.RxMemoryData.FieldByName(QStringLiteral("AplicacaoDireta")).AsInteger(1);
        i.RxMemoryData.FieldByName(QStringLiteral("ProdutoValor")).AsFloat(50);
        i.RxMemoryData.FieldByName(QStringLiteral("DescontoItem")).AsFloat(1);
        // Accessory expenses and freight are set to zero so that values read from the imported
        // document cannot change the base the expected shares are worked out from.
        i.RxMemoryData.FieldByName(QStringLiteral("DespesasAcessorias")).AsFloat(0);
        i.RxMemoryData.FieldByName(QStringLiteral("ValorFrete")).AsFloat(0);
        i.RxMemoryData.FieldByName(QStringLiteral("ValorIPI")).AsFloat(ipi);
        i.RxMemoryData.FieldByName(QStringLiteral("VALOR_ICMS_ST_RETIDO")).AsFloat(st);
        i.RxMemoryData.Post();
    }
    // Category 73 with the given link flags, confirmed after 71.
    void Categoria73(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& i, int bo, int contrato, int animais)
    {
        // All three flags are written on each call, so a case inherits nothing from the one before
        // it. The update precedes Confirma because the form takes the flags from the category when
        // it is confirmed.
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET SOLICITAR_BOLETIM_OCORRENCIA = %1, CONTRATO_DESPESA = %2, "
                                    "EXIGE_ORDEM_COMPRA_ANIMAIS = %3 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 73")
                         .arg(bo)
                         .arg(contrato)
                         .arg(animais));
        Confirma(i, demo.Hoje(), QStringLiteral("73"));
    }
};

// Names the link panels that are visible, in the fixed order of the list and not in screen order,
// so that a case can state its expectation as one text such as "bo,regra". No visible panel gives
// an empty list.
QStringList Visiveis(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& i)
{
    QStringList v;
    for (auto [nome, g] : std::initializer_list<std::pair<const char*, TGroupBox*>>{{"ordens", i.gbOrdemCompra},
                                                                                   {"bo", i.gbBoletimOcorrencia},
                                                                                   {"regra", i.GRB_RegraFinanceira},
                                                                                   {"animais", i.gbOrdemCompraAnimais},
                                                                                   {"contrato", i.gbContratoDespesas}})
        if (g->Visible()) v << QString::fromLatin1(nome);
    return v;
}
} // namespace

// Each case sets the configuration, the document type and the category's flags, confirms the
// category again and compares the visible panels and the three flags the form keeps. The same form
// serves all cases, so the run also shows that a panel or flag of one case does not linger in the
// next.
TEST_F(ImportacaoPaineis, CadaCategoriaMostraOPainelQueExige)
{
    auto& i = Pronta();
    // `visiveis` is the text Visiveis should give, joined by commas. The last three numbers are
    // the flags kept by the form, which can differ from those of the category: bulletin and cattle
    // together go in as 1 and 1 and come out as 0 and 1.
    struct Caso {
        const char* nome;
        int bo, contrato, animais;
        bool cte, novaDevolucao;
        const char* visiveis;
        int flagBo, flagContrato, flagAnimais;
    };
    const Caso casos[] = {
        {"nothing asked, NF-e", 0, 0, 0, false, false, "ordens", 0, 0, 0},
        {"nothing asked, CT-e: never orders", 0, 0, 0, true, false, "", 0, 0, 0},
        {"bulletin, old financial return", 1, 0, 0, false, false, "bo", 1, 0, 0},
        {"bulletin, new financial return in force", 1, 0, 0, false, true, "bo,regra", 1, 0, 0},
        {"contract", 0, 1, 0, false, false, "contrato", 0, 1, 0},
        {"contract and cattle: cattle alone, the contract flag stays", 0, 1, 1, false, false, "animais", 0, 1, 1},
        {"bulletin and cattle: cattle alone, no bulletin asked", 1, 0, 1, false, false, "animais", 0, 0, 1},
        {"cattle on a CT-e", 0, 0, 1, true, false, "animais", 0, 0, 1},
    };
    for (const Caso& c : casos) {
        // A null start date leaves the new financial return off. A start in 2020 lies before the
        // entry date, so the rule is in force and its panel joins the bulletin's.
        demo.Executa(c.novaDevolucao ? QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET INICIO_NOVA_DEV_FINANCEIRA = TO_DATE('2020-01-01', 'YYYY-MM-DD')")
                                     : QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET INICIO_NOVA_DEV_FINANCEIRA = NULL"));
        // The document type is a global read at the confirmation, so it is set before Categoria73.
        TipoDocumentoXML = c.cte ? QStringLiteral("CTe") : QStringLiteral("NFe");
        Categoria73(i, c.bo, c.contrato, c.animais);
        EXPECT_EQ(Visiveis(i).join(QLatin1Char(',')).toStdString(), c.visiveis) << c.nome;
        EXPECT_EQ(i.solicita_boletim_ocorrencia, c.flagBo) << c.nome;
        EXPECT_EQ(i.contrato_despesa, c.flagContrato) << c.nome;
        EXPECT_EQ(i.ordem_compra_animais, c.flagAnimais) << c.nome;
    }
    // The global outlives the form and the test, so it is put back by hand. The checks in the loop
    // are EXPECT, which do not leave the test on a failure, so a failed case still gets here.
    TipoDocumentoXML = QStringLiteral("NFe");
}

// Follows the list of orders through choosing, repeating and deleting, checking OrdensListadas and
// the direct-order flag against the rows as they change.
TEST_F(ImportacaoPaineis, OrdensDaFamiliaDoFornecedorCadaEscolhaUmaLinha)
{
    auto& i = Pronta();
    QStringList listadas;
    EscolheOrdem(i, QStringLiteral("2026/501"), &listadas);
    EXPECT_EQ(listadas, QStringList({"2026/501", "2026/502"})) << "the order of a supplier outside the family is not offered";
    // The 16 is the account in the order's own header, although its two items were requested on 15
    // and 16.
    EXPECT_EQ(Tabela(i.RxMemoryOrdemCompra, {"ANO_ORDEM_COMPRA", "NUMERO_ORDEM_COMPRA", "CODIGO_EMPENHO"}), "2026:501:16");
    EXPECT_EQ(i.OrdensListadas(), QStringList{"2026/501"});
    // The same order chosen again is appended again; the list names it twice.
    EscolheOrdem(i, QStringLiteral("2026/501"));
    EXPECT_EQ(i.RxMemoryOrdemCompra.RecordCount(), 2);
    EXPECT_EQ(i.OrdensListadas(), QStringList({"2026/501", "2026/501"}));
    dialogs.Expect(QStringLiteral("Confirma exclusão do registro selecionado?"), mrYes);
    // One of the two equal rows goes, and adding 2026/502 after it leaves the list as 501, 502.
    // The later steps depend on that order.
    i.b_exclui_ordem->Click();
    EscolheOrdem(i, QStringLiteral("2026/502"));
    EXPECT_EQ(i.OrdensListadas(), QStringList({"2026/501", "2026/502"}));
    ASSERT_TRUE(i.gbOrdemCompra->Visible());
    EXPECT_EQ(i.cxGridOrdemCompraDBTableView1->ViewData.RowCount(), 2);
    EXPECT_TRUE(SalvaTela(i.pnTopoDireito->Widget()->grab().toImage(), QStringLiteral("importacao_xml_v3_ordens.png")));
    // The first order listed decides whether the orders are direct.
    i.verificaOrdemCompraDireta();
    EXPECT_EQ(i.ordemCompraDireta, 0);
    // Delete asks first; No keeps the row.
    i.RxMemoryOrdemCompra.First();
    dialogs.Expect(QStringLiteral("Confirma exclusão do registro selecionado?"), mrNo);
    i.b_exclui_ordem->Click();
    EXPECT_EQ(i.RxMemoryOrdemCompra.RecordCount(), 2);
    dialogs.Expect(QStringLiteral("Confirma exclusão do registro selecionado?"), mrYes);
    i.b_exclui_ordem->Click();
    EXPECT_EQ(i.OrdensListadas(), QStringList{"2026/502"}) << "the list follows every delete";
    i.verificaOrdemCompraDireta();
    EXPECT_EQ(i.ordemCompraDireta, 1);
    // A chosen document that is no order's year and number appends nothing.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.ORDEM_COMPRA SET NUMERO_ORDEM = 'OC-77' WHERE NUMERO_ORDEM_COMPRA = 501"));
    EscolheOrdem(i, QStringLiteral("2026/501"));
    EXPECT_EQ(i.RxMemoryOrdemCompra.RecordCount(), 1);
}

// Checks the money columns of the order search: the total and the pending value converted by the
// order's index, next to the value before conversion. The search is cancelled, so it also shows
// that looking at the orders links none.
TEST_F(ImportacaoPaineis, ValoresDaOrdemPeloIndiceNaDataDeEntrada)
{
    // Order 2026/501 gets an index worth 5.5, and 4 of the 10 units of its first item are marked
    // as received, so its total and pending values differ. Order 2026/502 stays as it was, for
    // comparison.
    for (const char* s : {"INSERT INTO NORVA_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (9901, 'DOLAR')",
                          "INSERT INTO NF_INDICE_VALOR (CODIGO_INDICE, DATA, VALOR) VALUES (9901, TO_DATE('2026-12-01', 'YYYY-MM-DD'), 5.5)",
                          "UPDATE NORVA_MAT.ORDEM_COMPRA SET CODIGO_INDICE = 9901 WHERE NUMERO_ORDEM_COMPRA = 501",
                          "UPDATE NORVA_MAT.ITEM_COMPRA SET QUANTIDADE_RECEBIDA = 4 WHERE ID_ITEM_COMPRA = 90501"})
        demo.Executa(QString::fromUtf8(s));
    auto& i = Pronta();
    QStringList linha501, linha502;
    modal.On(QStringLiteral("TF_PesquisaGlobal"), [&](TForm& t) {
        TQuery& q = *static_cast<TF_PesquisaGlobal&>(t).Query;
        for (q.First(); !q.Eof(); q.Next()) {
            // Whatever row is not 2026/501 is collected as 2026/502. Should a third order be
            // offered, its columns would lengthen linha502 and the comparison below would fail.
            QStringList& l = q.FieldByName(QStringLiteral("Ordem Compra")).AsString() == QLatin1String("2026/501") ? linha501 : linha502;
            // The captions hold accented letters, hence fromUtf8 for the lookup. The values are
            // trimmed because a number formatted by TO_CHAR comes padded with blanks.
            for (const char* c : {"Valor", "Vr.Pendente", "Índice", "Valor Índice"})
                l << q.FieldByName(QString::fromUtf8(c)).AsString().trimmed();
        }
        return mrCancel;
    });
    i.b_add_ordem->Click();
    // The expected amounts are formatted by the database with a mask of the same kind, so the
    // check does not depend on which decimal and thousands signs the session uses.
    auto formato = [this](const char* v) { return Um(QStringLiteral("SELECT TRIM(TO_CHAR(%1, '999G999G999G999D99')) FROM DUAL").arg(QLatin1String(v))); };
    // 400 at 5.5; pending (10 - 4) x 30 + 10 x 10 = 280 at 5.5; an order without index counts 1.
    EXPECT_EQ(linha501, QStringList({formato("2200"), formato("1540"), QStringLiteral("DOLAR"), formato("400")}));
    EXPECT_EQ(linha502, QStringList({formato("80"), formato("80"), QString(), formato("80")}));
    EXPECT_TRUE(i.RxMemoryOrdemCompra.IsEmpty()) << "cancelled: nothing listed";
}

// Apportions one direct item by the listed orders and checks accounts, cost objects and values,
// and the keys that tie the rows to the item. A second call then has to leave the rows as they
// are.
TEST_F(ImportacaoPaineis, RateioPelasOrdensArredondaCadaParcela)
{
    struct Caso {
        const char* nome;
        double ipi, st;
        bool direta;
        std::string esperado;
    };
    // The shares of 2026/501 are 300/400 and 100/400: 49 gives 36.75 and 12.25, and 52 gives 39
    // and 13. The direct order splits 60/80 and 20/80, the same proportions, but its first part
    // also carries cost object 7001. Account 15 is expected as VENDA DE PRODUTOS and not as the
    // RECEITA DE VENDAS inserted in CONTA_CONTABIL, which shows where the description is taken
    // from.
    const Caso casos[] = {
        {"requests' accounts, 300/100 of 50.00 less 1.00", 0, 0, false, "15:VENDA DE PRODUTOS::36,75|16:MATERIAL DE ESCRITORIO::12,25"},
        {"the item's IPI and retained ST share too", 2, 1, false, "15:VENDA DE PRODUTOS::39|16:MATERIAL DE ESCRITORIO::13"},
        {"a direct order's own cost split", 0, 0, true, "15:VENDA DE PRODUTOS:7001:36,75|16:MATERIAL DE ESCRITORIO::12,25"},
    };
    for (const Caso& c : casos) {
        // A new form is opened for each case because rateiaCustoOrdemCompra does not apportion
        // again when rows are already there. Reusing the form would leave the first case's rows in
        // place for the others.
        auto& i = Pronta();
        EscolheOrdem(i, c.direta ? QStringLiteral("2026/502") : QStringLiteral("2026/501"));
        // The direct flag is brought up to date before the apportioning, since the orders are
        // split by their requests in one case and by their own cost rows in the other.
        i.verificaOrdemCompraDireta();
        ItemDireto(i, c.ipi, c.st);
        i.rateiaCustoOrdemCompra();
        // Tabela sees just the rows in view, so the filter has to be off for the comparison below
        // to cover the whole distribution.
        EXPECT_FALSE(i.RxMDistribuicaoCusto.Filtered()) << c.nome;
        EXPECT_EQ(Tabela(i.RxMDistribuicaoCusto, {"CodigoContaContabil", "ContaContabil", "CodigoObjetoCusto", "Valor"}), c.esperado) << c.nome;
        // Both parts carry the same product, item number and warehouse. These keys tie them to the
        // item they were split from.
        EXPECT_EQ(Tabela(i.RxMDistribuicaoCusto, {"ProdutoPara", "id_item", "CodigoAlmoxarifado"}), "9101:1:1|9101:1:1") << c.nome;
        // The condition holds for the first case alone, so the picture is taken once.
        if (!c.direta && c.ipi == 0) {
            i.GBDistribuicao->Visible(true);
            EXPECT_EQ(i.cxGridDBDistribuicaoFinanceira->ViewData.RowCount(), 2);
            // Showing the form would load the document again: the picture is taken of it unshown.
            i.Widget()->setMinimumSize(1280, 860);
            i.Widget()->resize(1280, 860);
            i.cxGrid1->Height(150);
            EXPECT_TRUE(SalvaTela(i.Widget()->grab().toImage(), QStringLiteral("importacao_xml_v3_distribuicao.png")));
        }
        // A distribution already there (kept by hand) is not apportioned again.
        i.rateiaCustoOrdemCompra();
        EXPECT_EQ(i.RxMDistribuicaoCusto.RecordCount(), 2) << c.nome;
        // Releases this case's form before the next one is opened. The reference `i` must not be
        // used after it.
        i.Free();
    }
}

// Goes from no orders, where a direct item gets no rows, to the loading of a single item's rows by
// its material, which must not double them when repeated.
TEST_F(ImportacaoPaineis, SemOrdensNaoHaRateioEOItemCarregaOsSeus)
{
    auto& i = Pronta();
    ItemDireto(i);
    i.rateiaCustoOrdemCompra();
    EXPECT_TRUE(i.RxMDistribuicaoCusto.IsEmpty()) << "without orders no direct item is apportioned";
    // The material button of a direct item loads its rows from the orders, once.
    EscolheOrdem(i, QStringLiteral("2026/501"));
    // Choosing the order does not decide which item is current, so the direct item is selected
    // before its rows are loaded.
    i.RxMemoryData.First();
    i.CarregaDistribuicaoOrdemCompra(QStringLiteral("9101"));
    EXPECT_EQ(Tabela(i.RxMDistribuicaoCusto, {"CodigoContaContabil", "Valor"}), "15:36,75|16:12,25");
    i.CarregaDistribuicaoOrdemCompra(QStringLiteral("9101"));
    // With the filter on, rows outside the current item would be out of view and a duplicate could
    // go unnoticed. It is taken off so that the count covers every row.
    i.RxMDistribuicaoCusto.Filtered(false);
    EXPECT_EQ(i.RxMDistribuicaoCusto.RecordCount(), 2);
}

// Enters a distribution row by hand and drives each check in turn, then the filters of the two
// tables, the context menu and the account search. The steps build on one another: the row that is
// finally posted is the one the filter checks look for.
TEST_F(ImportacaoPaineis, LinhasManuaisChecamContaObjetoEValor)
{
    auto& i = Pronta();
    ItemDireto(i);
    // The filter is on before the row is added, so the count of 1 also shows that the new row
    // carries the keys of the current item. A row without them would be out of view.
    i.RxMDistribuicaoCusto.Filtered(true);
    i.BIncluirDistribuicao->Click();
    TRxMemoryData& d = i.RxMDistribuicaoCusto;
    ASSERT_EQ(d.RecordCount(), 1);
    EXPECT_EQ(Tabela(d, {"ProdutoPara", "id_item", "CodigoAlmoxarifado", "Valor"}), "9101:1:1:0") << "a row without account may keep 0";
    d.Edit();
    // The check runs on the assignment itself and not at Post. ADD_FAILURE is reached just when
    // nothing is thrown, and the row stays in edit afterwards, so the next assignment needs no new
    // Edit.
    try {
        d.FieldByName(QStringLiteral("CodigoContaContabil")).AsFloat(99999);
        ADD_FAILURE() << "an unknown account must be refused";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message().toStdString(), "Conta Contábil não existe!");
    }
    d.FieldByName(QStringLiteral("CodigoContaContabil")).AsFloat(16);
    // Assigning a known account also fills in its description, and the cost object below does the
    // same with ObjetoCusto.
    EXPECT_EQ(d.FieldByName(QStringLiteral("ContaContabil")).AsString(), QStringLiteral("MATERIAL DE ESCRITORIO"));
    try {
        d.FieldByName(QStringLiteral("CodigoObjetoCusto")).AsString(QStringLiteral("7999"));
        ADD_FAILURE() << "an unknown cost object must be refused";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message().toStdString(), "Objeto de Custo não existe!");
    }
    d.FieldByName(QStringLiteral("CodigoObjetoCusto")).AsString(QStringLiteral("7001"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("ObjetoCusto")).AsString(), QStringLiteral("MANUTENCAO"));
    // With an account in the row, 0 is no longer accepted, though the same 0 was fine while the
    // account was empty. This check waits for Post, as account and value are typed one after the
    // other.
    d.FieldByName(QStringLiteral("Valor")).AsFloat(0);
    try {
        d.Post();
        ADD_FAILURE() << "an account without value must be refused";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message().toStdString(), "É necessário informar o Valor! ");
    }
    // The refused Post left the row in edit, so the value can be corrected and posted without
    // starting over. The 49 is the item's 50 less its discount of 1.
    d.FieldByName(QStringLiteral("Valor")).AsFloat(49);
    d.Post();
    // The filter follows the current item: another item's rows are out of view.
    i.RxMemoryData.Next();
    // Moving to another item does not by itself run the filter over the rows again. Switching it
    // off and on does, here and after the return to the first item.
    d.Filtered(false);
    d.Filtered(true);
    EXPECT_TRUE(d.IsEmpty());
    i.RxMemoryData.First();
    d.Filtered(false);
    d.Filtered(true);
    EXPECT_EQ(d.RecordCount(), 1);
    // The scratch twin keeps the material the save reads.
    i.RxMDistribuicaoCustoAux.Append();
    i.RxMDistribuicaoCustoAux.FieldByName(QStringLiteral("ProdutoPara")).AsString(QStringLiteral("9101"));
    i.RxMDistribuicaoCustoAux.Post();
    // The twin table is filtered by CodigoProdutoAux and not by the current item. With 9102 its
    // row of 9101 is out of view, and with 9101 it comes back once the filter is switched again.
    i.CodigoProdutoAux = 9102;
    i.RxMDistribuicaoCustoAux.Filtered(true);
    EXPECT_TRUE(i.RxMDistribuicaoCustoAux.IsEmpty());
    i.CodigoProdutoAux = 9101;
    i.RxMDistribuicaoCustoAux.Filtered(false);
    i.RxMDistribuicaoCustoAux.Filtered(true);
    EXPECT_EQ(i.RxMDistribuicaoCustoAux.RecordCount(), 1);
    // The context menu deletes without asking.
    i.PopupMenuDistribuicao->Items(1)->Click();
    EXPECT_TRUE(d.IsEmpty());
    i.BExcluirDistribuicao->Click();
    EXPECT_TRUE(d.IsEmpty()) << "deleting with no row does nothing";
    // Adds a fresh row with no account, which the account search below needs in order to show that
    // cancelling leaves the field null.
    i.PopupMenuDistribuicao->Items(0)->Click();
    EXPECT_EQ(d.RecordCount(), 1);
    // The account's button offers the accounts the material's group allows.
    QStringList listadas;
    modal.On(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm& t) {
        listadas = Primeiras(*static_cast<TF_PesquisaGlobal5&>(t).Query);
        return mrCancel;
    });
    // The handler is called directly, without a sender, in place of a click on the button inside
    // the grid cell.
    i.cxGrid5DBCodigoContaContabilPropertiesButtonClick(nullptr, 0);
    EXPECT_TRUE(d.FieldByName(QStringLiteral("CodigoContaContabil")).IsNull()) << "cancelled: nothing changes";
}

// Walks one category through the ways its freight can be proposed: on the category's own account,
// on the accounts of a referenced document, and with the freight flag off. The category is
// confirmed again after each change so that the form takes the new settings.
TEST_F(ImportacaoPaineis, FreteDaCategoriaVaiParaOPrimeiroItem)
{
    auto& i = Pronta();
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET FRETE = 1, EMPENHO_FRETE = 16, OBJETO_CUSTO_FRETE = 7001, "
                                "OBTER_CONTA_DOC_REFERENCIADO = 0 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 73"));
    Confirma(i, demo.Hoje(), QStringLiteral("73"));
    // The last item is made current on purpose. The proposal still has to land on the first one,
    // 9101 with item number 1.
    i.RxMemoryData.Last();
    i.distribuiCustoFrete();
    EXPECT_EQ(Tabela(i.RxMDistribuicaoCusto, {"ProdutoPara", "id_item", "CodigoContaContabil", "CodigoObjetoCusto", "Valor"}),
              "9101:1:16:7001:600")
        << "the whole of the items' net value, on the first item whatever item is current";
    // Asked to take the referenced document's accounts, a document that is not an entry gives no row.
    i.RxMDistribuicaoCusto.EmptyTable();
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET OBTER_CONTA_DOC_REFERENCIADO = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 73"));
    Confirma(i, demo.Hoje(), QStringLiteral("73"));
    i.RxMemoryDocRelacionados.Append();
    i.RxMemoryDocRelacionados.FieldByName(QStringLiteral("tipo_doc")).AsString(QStringLiteral("S"));
    i.RxMemoryDocRelacionados.Post();
    // The category still has account 16 for freight, but it is not used as a fallback: when the
    // accounts are to come from a referenced document and none qualifies, no row is made.
    i.distribuiCustoFrete();
    EXPECT_TRUE(i.RxMDistribuicaoCusto.IsEmpty());
    // Without freight nothing is proposed.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET FRETE = 0 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 73"));
    Confirma(i, demo.Hoje(), QStringLiteral("73"));
    i.distribuiCustoFrete();
    EXPECT_TRUE(i.RxMDistribuicaoCusto.IsEmpty());
}

// Splits the freight by the items of a referenced entry invoice. Each of its items leads through
// the material's family and group to a stock account of the invoice's company, and takes a share
// equal to its part of the invoice's total.
TEST_F(ImportacaoPaineis, FreteNasContasDeEstoqueDaNotaReferenciada)
{
    // The accounts in CONTA_ESTOQUE are keys of CONTA_CONTABIL: 99015 stands for account 15 and
    // 99016 for 16. Group 2 has a second row, for company 2, that points to 99015. Were the
    // company ignored, part of the freight of material 9102 would go to account 15 and the
    // expected rows would not match.
    for (const char* s : {
             "INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, VALOR_TOTAL) VALUES (99801, 1, 1000)",
             "INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, VALOR_TOTAL) VALUES (998011, 99801, 9101, 250)",
             "INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, VALOR_TOTAL) VALUES (998012, 99801, 9102, 750)",
             "INSERT INTO NORVA_MAT.GRUPO_CONTA_CONTABIL (CODIGO_FAMILIA, CODIGO_GRUPO, CODIGO_EMPRESA, CONTA_ESTOQUE) VALUES (991, 1, 1, 99015)",
             "INSERT INTO NORVA_MAT.GRUPO_CONTA_CONTABIL (CODIGO_FAMILIA, CODIGO_GRUPO, CODIGO_EMPRESA, CONTA_ESTOQUE) VALUES (991, 2, 1, 99016)",
             "INSERT INTO NORVA_MAT.GRUPO_CONTA_CONTABIL (CODIGO_FAMILIA, CODIGO_GRUPO, CODIGO_EMPRESA, CONTA_ESTOQUE) VALUES (991, 2, 2, 99015)",
             "UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET FRETE = 1, OBTER_CONTA_DOC_REFERENCIADO = 1, OBJETO_CUSTO_FRETE = NULL "
             "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 73",
         })
        demo.Executa(QString::fromUtf8(s));
    auto& i = Pronta();
    // The materials are put in groups 1 and 2 of family 991, which is what links the invoice's
    // items to the stock accounts inserted above.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.MATERIAL SET CODIGO_FAMILIA = 991, CODIGO_GRUPO = 1 WHERE CODIGO_MATERIAL = 9101"));
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.MATERIAL SET CODIGO_FAMILIA = 991, CODIGO_GRUPO = 2 WHERE CODIGO_MATERIAL = 9102"));
    Confirma(i, demo.Hoje(), QStringLiteral("73"));
    i.RxMemoryDocRelacionados.Append();
    // With the type "Entrada" and the key of invoice 99801 the document counts as an entry. The
    // type "S" of the previous test gave no row.
    i.RxMemoryDocRelacionados.FieldByName(QStringLiteral("tipo_doc")).AsString(QStringLiteral("Entrada"));
    i.RxMemoryDocRelacionados.FieldByName(QStringLiteral("sequencial_nota")).AsFloat(99801);
    i.RxMemoryDocRelacionados.Post();
    i.distribuiCustoFrete();
    // 600 of items in the referenced invoice's shares, on its company's stock accounts, all on the first item.
    EXPECT_EQ(Tabela(i.RxMDistribuicaoCusto, {"ProdutoPara", "id_item", "CodigoContaContabil", "CodigoObjetoCusto", "Valor"}),
              "9101:1:15::150|9101:1:16::450");
}

// Proposes the distribution from the account and cost object held in the form's MultiCte_ fields.
// The proposal depends on the global ImportacaoMultiCTe, so the test runs it with the flag off,
// with it on, and with it on but without a valid account.
TEST_F(ImportacaoPaineis, ContaDaPlataformaDeCargasNoPrimeiroItem)
{
    auto& i = Pronta();
    i.MultiCte_CONTA = 15;
    i.MultiCte_DESCR_CONTA_CONTABIL_MC = QStringLiteral("FRETES");
    i.MultiCte_OBJETO_CUSTO = QStringLiteral("7001");
    i.MultiCte_DESCR_OBJETO_CUSTO_MC = QStringLiteral("MANUTENCAO");
    i.distribuiCustoMultiCTe();
    EXPECT_TRUE(i.RxMDistribuicaoCusto.IsEmpty()) << "only while the shipper-load import drives the form";
    ImportacaoMultiCTe = true;
    i.RxMemoryData.Last();
    i.distribuiCustoMultiCTe();
    // The flag is a global that other forms and tests would see, so it is reset right after the
    // call, before any check.
    ImportacaoMultiCTe = false;
    EXPECT_EQ(Tabela(i.RxMDistribuicaoCusto, {"ProdutoPara", "CodigoContaContabil", "ContaContabil", "CodigoObjetoCusto", "Valor"}),
              "9101:15:FRETES:7001:125");
    // A settings' account without its number is still proposed, and its check refuses it.
    i.MultiCte_CONTA = 0;
    ImportacaoMultiCTe = true;
    try {
        i.distribuiCustoMultiCTe();
        ADD_FAILURE() << "an account of no number is not taken silently";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Conta Contábil não existe!"));
    }
    ImportacaoMultiCTe = false;
    // The one row left is the proposal accepted earlier. The row that was being added when the
    // check threw has been dropped and does not stay half filled.
    EXPECT_EQ(i.RxMDistribuicaoCusto.RecordCount(), 1) << "the refused row is not kept";
}

// Finds the customer that shares the supplier's entity, lists that customer's bulletins and links
// the chosen ones. It ends with the two refusals: a bulletin without items, and a supplier that
// has no customer.
TEST_F(ImportacaoPaineis, BoletinsDoClienteDoFornecedorCadaEscolhaUmaLinha)
{
    // Customer 99504 is tied to the supplier through entity 504. Bulletin 7701 has an item and an
    // invoice, 7702 belongs to company 2 and so is not offered, and 7703 is offered but has no
    // item, which is noticed when it is chosen.
    for (const char* s : {
             "INSERT INTO NORVA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, ID_ENTIDADE, CGC) VALUES (99504, 'PAMPA', 504, '33444555000181')",
             "INSERT INTO NORVA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO, OPERACAO, DATA, CODIGO_EMPRESA, "
             "CODIGO_CLIENTE, NOTA_ENTRADA, GERA_RECEPCAO_FISICA) VALUES (7701, 88001, 'P', TO_DATE('2026-12-10', 'YYYY-MM-DD'), 1, 99504, 0, 1)",
             "INSERT INTO NORVA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO, OPERACAO, DATA, CODIGO_EMPRESA, "
             "CODIGO_CLIENTE, NOTA_ENTRADA) VALUES (7702, 88002, 'I', TO_DATE('2026-12-10', 'YYYY-MM-DD'), 2, 99504, 0)",
             "INSERT INTO NORVA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO, OPERACAO, DATA, CODIGO_EMPRESA, "
             "CODIGO_CLIENTE, NOTA_ENTRADA) VALUES (7703, 88003, 'I', TO_DATE('2026-12-10', 'YYYY-MM-DD'), 1, 99504, 0)",
             "INSERT INTO NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO) VALUES (7701, 88001)",
             "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO) VALUES (99881, 321, 88001)",
         })
        demo.Executa(QString::fromUtf8(s));
    auto& i = Pronta();
    QStringList listados;
    auto escolhe = [&](const char* bo) {
        modal.On(QStringLiteral("TF_PesquisaGlobal5"), [&listados, bo](TForm& t) {
            auto& p = static_cast<TF_PesquisaGlobal5&>(t);
            listados = Primeiras(*p.Query);
            // The column is numeric, so the text is turned into a number for Locate to find it.
            return p.Query->Locate(QStringLiteral("Número"), Variant(QString::fromLatin1(bo).toDouble())) ? mrOk : mrCancel;
        });
        i.btnAdicionaBO->Click();
    };
    escolhe("7701");
    EXPECT_EQ(listados, QStringList({"7701", "7703"})) << "the company's bulletins of the customer only";
    // One row gathers several sources: "Sim" from GERA_RECEPCAO_FISICA = 1, 321 from the outgoing
    // invoice of order 88001, and "Parcial" from the operation 'P'.
    EXPECT_EQ(Tabela(i.RxMemoryBO, {"ID_BOLETIM_OCORRENCIA_DEV", "SEQUENCIAL_PEDIDO", "DESC_RECEPCAO_FISICA", "NF", "TIPO_DEVOLUCAO"}),
              "7701:88001:Sim:321:Parcial");
    // The same bulletin chosen again is appended again.
    escolhe("7701");
    EXPECT_EQ(Tabela(i.RxMemoryBO, {"ID_BOLETIM_OCORRENCIA_DEV"}), "7701|7701");
    dialogs.Expect(QStringLiteral("Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. "));
    // The message is shown first and the EAbort then stops the click. Nothing is appended, so the
    // list keeps its two rows of 7701.
    EXPECT_THROW(escolhe("7703"), EAbort);
    EXPECT_EQ(i.RxMemoryBO.RecordCount(), 2);
    // A supplier that is no customer has no bulletins to return.
    i.IdEntidade = 0;
    dialogs.Expect(QStringLiteral("Cliente não encontrado! "));
    EXPECT_THROW(i.btnAdicionaBO->Click(), EAbort);
    EXPECT_DOUBLE_EQ(i.ClienteBOCodigo, 0);
}

// Links a bulletin whose order was paid by card, picks another financial rule by hand and saves.
// The save has to replace the rule with the refund in the invoice and on screen, and to tie the
// bulletin to the new invoice.
TEST_F(ImportacaoPaineis, BoletimDePedidoPagoComCartaoFixaOReembolso)
{
    // The save sends the recipient's manifestation, so an answer for this document's key is
    // prepared before it.
    sefaz.Responde(QStringLiteral("EnviarManifestacaoDestinatario"),
                   RespostaEvento(TDocumentoSefaz::dsNFe, kChaveImportacao, QStringLiteral("135260000099999"),
                                  QStringLiteral("2026-12-20T10:30:00-03:00"), QStringLiteral("210200")));
    // Order 88001 reaches a payment kind of type 'CT', which marks it as paid by card. The last
    // two updates put the new financial return in force and make category 71 ask for a bulletin.
    // They run before Pronta, which confirms 71 and so decides whether the rule panel shows.
    for (const char* s : {
             "INSERT INTO NORVA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, ID_ENTIDADE, CGC) VALUES (99504, 'PAMPA', 504, '33444555000181')",
             "INSERT INTO NORVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (9971, 'CARTAO', 'CT')",
             "INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, ID_ESPECIE_COBRANCA) VALUES (88001, 9971)",
             "INSERT INTO NORVA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO, OPERACAO, DATA, CODIGO_EMPRESA, "
             "CODIGO_CLIENTE, NOTA_ENTRADA) VALUES (7701, 88001, 'I', TO_DATE('2026-12-10', 'YYYY-MM-DD'), 1, 99504, 0)",
             "INSERT INTO NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO) VALUES (7701, 88001)",
             "UPDATE NORVA.CONFIG_NORVA SET INICIO_NOVA_DEV_FINANCEIRA = TO_DATE('2020-01-01', 'YYYY-MM-DD')",
             "UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET SOLICITAR_BOLETIM_OCORRENCIA = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71",
         })
        demo.Executa(QString::fromUtf8(s));
    auto& i = Pronta();
    ASSERT_TRUE(i.GRB_RegraFinanceira->Visible());
    modal.On(QStringLiteral("TF_PesquisaGlobal5"), [](TForm& t) {
        static_cast<TF_PesquisaGlobal5&>(t).Query->First();
        return mrOk;
    });
    i.btnAdicionaBO->Click();
    ASSERT_EQ(i.RxMemoryBO.RecordCount(), 1);
    // The user's choice is "C" on purpose: the "R" expected after the save cannot be a value left
    // from the screen.
    i.cxDB_RegraFinanceira->EditValue(Variant(QStringLiteral("C")));
    dialogs.Expect(QStringLiteral("Documento 4521 - Dados Importados com sucesso."));
    // The save opens the detail form of the new invoice. It is closed at once so that the click
    // can return.
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [](TForm&) { return mrCancel; });
    i.B_GravaClick(i.B_Grava);
    // ASSERT stops the test here when nothing was saved, because the queries below are built with
    // the invoice's number.
    ASSERT_GT(i.NotaGravada, 0);
    // The number is held as a double. Formatting it with 'f' and no decimals keeps it in plain
    // digits, where the default format would turn 1234567 into 1.23457e+06 and spoil the SQL.
    const QString n = QString::number(i.NotaGravada, 'f', 0);
    EXPECT_EQ(Um(QStringLiteral("SELECT REGRA_FINANCEIRA_DEVOLUCAO FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = ") + n), QStringLiteral("R"));
    EXPECT_EQ(Um(QStringLiteral("SELECT SEQUENCIAL_NOTA_ENTRADA FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV WHERE ID_BOLETIM_OCORRENCIA_DEV = 7701")), n);
    EXPECT_EQ(i.cxDB_RegraFinanceira->EditValue().ToString(), QStringLiteral("R"));
    EXPECT_FALSE(i.cxDB_RegraFinanceira->Enabled());
}

// Links cattle orders found through the supplier's rural property. The list behaves like that of
// the purchase orders: a repeated choice is a second row, and the delete asks first and removes
// one row.
TEST_F(ImportacaoPaineis, OrdensDeGadoCadaEscolhaUmaLinha)
{
    // Both orders belong to the same property and entity and differ in value and date. With 3302
    // worth 0, its absence from the search can be put down to the value.
    for (const char* s : {
             "INSERT INTO NORVA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, DESCRICAO) VALUES (9961, 504, 'FAZENDA BOA VISTA')",
             "INSERT INTO NORVA_PEC.PECUARISTA (ID_ENTIDADE, ID_PECUARISTA) VALUES (504, 8504)",
             "INSERT INTO NORVA_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, ID_PROPRIEDADE_RURAL, VALOR_TOTAL, DATA_EMISSAO) VALUES (3301, 9961, 12500.5, TO_DATE('2026-12-01', 'YYYY-MM-DD'))",
             "INSERT INTO NORVA_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, ID_PROPRIEDADE_RURAL, VALOR_TOTAL, DATA_EMISSAO) VALUES (3302, 9961, 0, TO_DATE('2026-12-05', 'YYYY-MM-DD'))",
         })
        demo.Executa(QString::fromUtf8(s));
    auto& i = Pronta();
    QStringList listadas;
    auto escolhe = [&] {
        modal.On(QStringLiteral("TF_PesquisaGlobal5"), [&listadas](TForm& t) {
            auto& p = static_cast<TF_PesquisaGlobal5&>(t);
            listadas = Primeiras(*p.Query);
            p.Query->First();
            return mrOk;
        });
        i.btnAdicionaOcAnimais->Click();
    };
    escolhe();
    EXPECT_EQ(listadas, QStringList{"3301"}) << "an order worth nothing is not offered";
    EXPECT_EQ(Tabela(i.RxMemoryOcAnimais, {"ID_ORDEM_COMPRA_GADO", "PROPRIEDADE", "VALOR_TOTAL"}), "3301:FAZENDA BOA VISTA:12500,5");
    // The same order chosen again is appended again.
    escolhe();
    EXPECT_EQ(i.RxMemoryOcAnimais.RecordCount(), 2);
    dialogs.Expect(QStringLiteral("Confirma exclusão do registro selecionado?"), mrYes);
    i.btnExcluiOcAnimais->Click();
    EXPECT_EQ(i.RxMemoryOcAnimais.RecordCount(), 1);
}

// Goes through the contract panel in the order a user would: the refusals when the supplier or the
// contract is not there yet, the searches for contract and instalment, the due date against the
// entry date, and last a contract typed by hand.
TEST_F(ImportacaoPaineis, ContratoDoFornecedorEParcelaComVencimento)
{
    // Each contract has an open instalment, so both have something pending. Contract 9002 differs
    // in its supplier, which is why the search is expected to offer 9001 alone.
    for (const char* s : {
             "INSERT INTO NORVA_FIN.TIPO_CONTRATO (ID_TIPO_CONTRATO, DESCRICAO) VALUES (91, 'LOCACAO')",
             "INSERT INTO NORVA_FIN.CONTRATO (ID_CONTRATO, ID_TIPO_CONTRATO, CODIGO_FORNECEDOR, DESCRICAO) VALUES (9001, 91, 504, 'ALUGUEL DO GALPAO')",
             "INSERT INTO NORVA_FIN.CONTRATO (ID_CONTRATO, ID_TIPO_CONTRATO, CODIGO_FORNECEDOR, DESCRICAO) VALUES (9002, 91, 99777, 'OUTRO')",
             "INSERT INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, ID_CONTRATO, DATA_VENCIMENTO, VALOR) "
             "VALUES (99001, 1, 'ALG-1', 9001, TO_DATE('2026-12-30', 'YYYY-MM-DD'), 1500)",
             "INSERT INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, ID_CONTRATO, DATA_VENCIMENTO, VALOR) "
             "VALUES (99002, 1, 'OUT-1', 9002, TO_DATE('2026-12-30', 'YYYY-MM-DD'), 10)",
         })
        demo.Executa(QString::fromUtf8(s));
    auto& i = Pronta();
    Categoria73(i, 0, 1, 0);
    // F3 in the contract edit is its button; without a supplier nothing is searched.
    {
        // The supplier is taken away for this check and put back after it, since the searches that
        // follow need it.
        const double fornecedor = i.codFornec;
        i.codFornec = 0;
        dialogs.Expect(QStringLiteral("É necessário informar o fornecedor!"));
        // The key is passed in a variable because a VCL key handler takes it by reference.
        Word f3 = VK_F3;
        EXPECT_THROW(i.edtContrato->OnKeyDown(i.edtContrato, f3, 0), EAbort);
        i.codFornec = fornecedor;
    }
    // Without a contract no instalment is searched, by the button or by F3.
    {
        // The contract search above was aborted, so the contract is still empty and both ways into
        // the instalment search end in the same message.
        dialogs.Expect(QStringLiteral("É necessário informar o contrato antes de pesquisar a parcela!"));
        Word f3 = VK_F3;
        EXPECT_THROW(i.edtParcela->OnKeyDown(i.edtParcela, f3, 0), EAbort);
    }
    dialogs.Expect(QStringLiteral("É necessário informar o contrato antes de pesquisar a parcela!"));
    EXPECT_THROW(i.btnParcela->Click(), EAbort);
    // The list holds the supplier's contracts with something pending.
    QStringList listados;
    modal.On(QStringLiteral("TF_PesquisaGlobal5"), [&listados](TForm& t) {
        auto& p = static_cast<TF_PesquisaGlobal5&>(t);
        listados = Primeiras(*p.Query);
        p.Query->First();
        return mrOk;
    });
    i.btnContrato->Click();
    EXPECT_EQ(listados, QStringList{"9001"});
    EXPECT_EQ(i.edtContrato->Text(), QStringLiteral("9001"));
    EXPECT_EQ(i.txtContrato->Caption(), QStringLiteral("ALUGUEL DO GALPAO"));
    modal.On(QStringLiteral("TF_PesquisaGlobal5"), [&listados](TForm& t) {
        auto& p = static_cast<TF_PesquisaGlobal5&>(t);
        listados = Primeiras(*p.Query);
        p.Query->First();
        return mrOk;
    });
    // The instalments are limited to the chosen contract: 99001 is listed, and 99002, of contract
    // 9002, is not. The choice fills the key, number, value and due date that are checked below.
    i.btnParcela->Click();
    EXPECT_EQ(listados, QStringList{"99001"});
    EXPECT_DOUBLE_EQ(i.SeqTituloPagar, 99001);
    EXPECT_EQ(i.NumeroTitulo, QStringLiteral("ALG-1"));
    EXPECT_EQ(i.edtParcela->Text(), QStringLiteral("ALG-1"));
    EXPECT_EQ(i.txtValor->Caption(), QStringLiteral("1.500,00"));
    // Only the date parts are compared, so a time of day in the field would not matter.
    EXPECT_EQ(i.edtDataVencimento->Date().DatePart().value, TDateTime::FromQDate(QDate(2026, 12, 30)).value);
    // Due dates against the entry date: before is refused, the same day accepted.
    i.edt_Data->Date(TDateTime::FromQDate(QDate(2026, 12, 20)));
    // The entry date is 20 December. Due on the 19th is refused with a message and an EAbort, and
    // due on the 20th passes, so the limit itself is allowed.
    i.edtDataVencimento->Date(TDateTime::FromQDate(QDate(2026, 12, 19)));
    dialogs.Expect(QStringLiteral("Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título do contrato!"));
    EXPECT_THROW(i.edtDataVencimentoExit(i.edtDataVencimento), EAbort);
    i.edtDataVencimento->Date(TDateTime::FromQDate(QDate(2026, 12, 20)));
    EXPECT_NO_THROW(i.edtDataVencimentoExit(i.edtDataVencimento));
    // A typed contract of another supplier is described like the supplier's own.
    i.edtContrato->Caption(QStringLiteral("9002"));
    // The exit handler is called directly, as leaving the field would do, and fills in the
    // description that the search button would otherwise bring.
    EXPECT_NO_THROW(i.edtContratoExit(i.edtContrato));
    EXPECT_EQ(i.edtContrato->Text(), QStringLiteral("9002"));
    EXPECT_EQ(i.txtContrato->Caption(), QStringLiteral("OUTRO"));
    // A contract typed as text that is no number clears everything, asking nothing.
    i.edtContrato->Caption(QStringLiteral("9001 OR 1=1"));
    i.edtContratoExit(i.edtContrato);
    EXPECT_EQ(i.edtContrato->Text(), QString());
    // Without the supplier no contract is taken.
    i.codFornec = 0;
    i.edtContrato->Caption(QStringLiteral("9001"));
    dialogs.Expect(QStringLiteral("É necessário informar o fornecedor!"));
    EXPECT_THROW(i.edtContratoExit(i.edtContrato), EAbort);
    EXPECT_EQ(i.edtContrato->Text(), QString());
}

// Saves with two orders linked and checks both effects: a delivery row for each order in
// ORDEM_COMPRA_ENTREGUE and a call of the procedure that updates the order.
TEST_F(ImportacaoPaineis, GravacaoEntregaAsOrdensListadas)
{
    sefaz.Responde(QStringLiteral("EnviarManifestacaoDestinatario"),
                   RespostaEvento(TDocumentoSefaz::dsNFe, kChaveImportacao, QStringLiteral("135260000099999"),
                                  QStringLiteral("2026-12-20T10:30:00-03:00"), QStringLiteral("210200")));
    int chamadas = 0;
    // The database procedure is replaced by a counter, which makes the calls of the save visible.
    // Calls with another number of arguments than one are not counted, so a wrong call would show
    // up as a missing one.
    EmbeddedSql::RegisterProcedure(QStringLiteral("NORVA_MAT.PKG_NOTA_ENTRADA.ATUALIZAORDEMCOMPRA"), [&chamadas](EmbeddedSql::ProcedureCall& c) {
        if (c.args.size() == 1) ++chamadas;
    });
    auto& i = Pronta();
    EscolheOrdem(i, QStringLiteral("2026/501"));
    EscolheOrdem(i, QStringLiteral("2026/502"));
    dialogs.Expect(QStringLiteral("Documento 4521 - Dados Importados com sucesso."));
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [](TForm&) { return mrCancel; });
    i.B_GravaClick(i.B_Grava);
    // The counter refers to the local `chamadas`, while the registration is global and outlives
    // the test. It is replaced by an empty procedure before the ASSERT below, which could leave
    // the test early.
    EmbeddedSql::RegisterProcedure(QStringLiteral("NORVA_MAT.PKG_NOTA_ENTRADA.ATUALIZAORDEMCOMPRA"), [](EmbeddedSql::ProcedureCall&) {});
    ASSERT_GT(i.NotaGravada, 0);
    // Um joins the rows it reads with commas, so both orders come back as one text, and ORDER BY 1
    // fixes their sequence.
    EXPECT_EQ(Um(QStringLiteral("SELECT ANO_ORDEM_COMPRA || '/' || NUMERO_ORDEM_COMPRA FROM NORVA_MAT.ORDEM_COMPRA_ENTREGUE WHERE SEQUENCIAL_NOTA_ENTRADA = ")
                 + QString::number(i.NotaGravada, 'f', 0) + QStringLiteral(" ORDER BY 1")),
              QStringLiteral("2026/501,2026/502"));
    EXPECT_EQ(chamadas, 2) << "without a start of closing by invoice every delivery updates its order";
}

// The counterpart of the previous test: with closing by invoice already started, the delivery is
// still recorded but the order is not updated by the save.
TEST_F(ImportacaoPaineis, EntradaDepoisDoInicioDaBaixaSoRegistraAEntrega)
{
    sefaz.Responde(QStringLiteral("EnviarManifestacaoDestinatario"),
                   RespostaEvento(TDocumentoSefaz::dsNFe, kChaveImportacao, QStringLiteral("135260000099999"),
                                  QStringLiteral("2026-12-20T10:30:00-03:00"), QStringLiteral("210200")));
    // The start in 2020 lies before the entry date of the form, so the entry falls in the period
    // in which the closing updates the orders.
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET INICIO_BAIXA_OC_FECHAMENTO = TO_DATE('2020-01-01', 'YYYY-MM-DD')"));
    int chamadas = 0;
    // Here every call counts, whatever its arguments, because none at all is expected.
    EmbeddedSql::RegisterProcedure(QStringLiteral("NORVA_MAT.PKG_NOTA_ENTRADA.ATUALIZAORDEMCOMPRA"),
                                   [&chamadas](EmbeddedSql::ProcedureCall&) { ++chamadas; });
    auto& i = Pronta();
    EscolheOrdem(i, QStringLiteral("2026/501"));
    dialogs.Expect(QStringLiteral("Documento 4521 - Dados Importados com sucesso."));
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [](TForm&) { return mrCancel; });
    i.B_GravaClick(i.B_Grava);
    EmbeddedSql::RegisterProcedure(QStringLiteral("NORVA_MAT.PKG_NOTA_ENTRADA.ATUALIZAORDEMCOMPRA"), [](EmbeddedSql::ProcedureCall&) {});
    ASSERT_GT(i.NotaGravada, 0);
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.ORDEM_COMPRA_ENTREGUE WHERE SEQUENCIAL_NOTA_ENTRADA = ")
                 + QString::number(i.NotaGravada, 'f', 0)),
              QStringLiteral("1"));
    EXPECT_EQ(chamadas, 0) << "an entry on or after the start of closing by invoice leaves the order to the closing";
}

// Has the embedded database check the panels' and the distribution's statements without running
// the form's steps, so that a misspelt table or column is found even in a statement the other
// tests do not reach.
TEST_F(ImportacaoPaineis, AsInstrucoesDosPaineisEDaDistribuicaoPreparamNoBanco)
{
    using namespace ImportacaoPaineisSQL;
    using namespace ImportacaoDistribuicaoSQL;
    // Statements built from a parameter are taken in a concrete form: OrdemCompraDireta for 2 and
    // PesquisaObjetoCusto with both values of its switch.
    const QStringList todas{PesquisaOrdemCompra(), OrdemCompraEscolhida(), OrdemCompraDireta(2), ObrigatorioOrdemCompra(), ClienteBO(), PesquisaBO(),
                            BOEscolhido(), BoletimPedidoCartao(), PesquisaOcAnimais(), OcAnimaisEscolhida(), RegraFinanceiraReembolso(), ContaContabil(), ObjetoCusto(),
                            ContasDocumentoReferenciado(), PesquisaConta(), ContaContabilObjetos(), PesquisaObjetoCusto(true), PesquisaObjetoCusto(false),
                            NotaEntradaCabecalhoSQL::PesquisaContrato(), NotaEntradaCabecalhoSQL::ContratoPendente(),
                            NotaEntradaCabecalhoSQL::PesquisaParcela(), NotaEntradaCabecalhoSQL::Parcela()};
    // Check returns the problems it finds, so an empty text means the statement was accepted.
    // EXPECT lets the loop go on, so all failing statements are reported in one run, each with its
    // SQL.
    for (const QString& sql : todas) EXPECT_EQ(demo.Conexao->Check(sql).join(QLatin1Char('\n')).toStdString(), "") << sql.toStdString();
    auto& i = Pronta();
    // RateioCusto builds its query by itself, so both values of its switch are opened on the form
    // in place of a check of their text.
    EXPECT_TRUE(i.RateioCusto(QStringLiteral("9101"), true)->Active());
    EXPECT_TRUE(i.RateioCusto(QStringLiteral("9101"), false)->Active());
    // The last two calls run lookups that are expected to answer no: category 71 does not demand
    // an order, and no bulletin numbered 1 paid by card was set up here.
    EXPECT_FALSE(i.verificaObrigatorioOrdemCompra(71));
    EXPECT_FALSE(i.boletimPedidoCartao(1));
}
