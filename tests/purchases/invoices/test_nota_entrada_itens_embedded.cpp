// The purchase-invoice detail window's items tab and tax rows by CFOP on the embedded demo
// database: the marks stay in the cache, the marked items go with their dependent rows in one
// transaction after the confirmations, an item's save regenerates the generated tax rows, the
// search and the purchase-order history; the CFOP box against the invoice's states, "Processar"
// keeping the typed rows, a typed row through the tax dialog and its deletion, with pictures.
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_Itens_p.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_OC_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Tributacao_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "support/SalvaTela.h"
#include "tests/purchases/invoices/NotaEntradaDemo.h"
#include "tests/support/DemoEmbutido.h"
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

class NotaEntradaItensEmbutida : public NotaEntradaDemo {
protected:
    void SetUp() override
    {
        NotaEntradaDemo::SetUp();
        f->Show();
        // Invoice 7101 (company 1 and supplier 501, both in SP) typed by hand, with three items.
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET IMPORTADA = 0 WHERE SEQUENCIAL_NOTA_ENTRADA = 7101"));
        demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101"));
        demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101"));
        // The taxes are typed here; the entry-tax rules have a suite of their own.
        demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET INICIO_IMPOSTO_ENTRADA_AUTO = NULL"));
        for (const auto& [m, nome] : {std::pair{99801, "PARAFUSO SEXTAVADO"}, std::pair{99802, "ARRUELA LISA"}, std::pair{99803, "PORCA"}})
            demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, NOME) VALUES (%1, '%2', '%2')").arg(m).arg(QLatin1String(nome)));
        for (const auto& [cfop, tipo] : {std::pair{"1.102", "DE"}, std::pair{"1.556", "DE"}, std::pair{"2.102", "FE"}, std::pair{"3.102", "EI"}})
            demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO, TIPO_NATUREZA) "
                                        "VALUES (%1, 'COMPRA %2', 'E', '%2')")
                             .arg(QLatin1String(cfop), QLatin1String(tipo)));
        for (const auto& [chave, material, cfop, icms] :
             {std::tuple{99811, 99801, "1.102", 18.0}, std::tuple{99812, 99802, "1.102", 6.0}, std::tuple{99813, 99803, "1.556", 12.0}})
            demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, "
                                        "CODIGO_ALMOXARIFADO, QUANTIDADE, QUANTIDADE_CONVERSAO, QUANTIDADE_UND, VALOR_UNITARIO_ITEM, VALOR_MERCADORIA, "
                                        "VALOR_TOTAL, CODIGO_NATUREZA_OPERACAO, VALOR_ICMS, VALOR_FRETE, VALOR_DESCONTO_ITEM) "
                                        "VALUES (%1, 7101, %2, 1, 10, 10, 10, 10, 100, 100, '%3', %4, 2, 0)")
                             .arg(chave)
                             .arg(material)
                             .arg(QLatin1String(cfop))
                             .arg(icms));
        // The screw and the nut have stock in the demo's warehouse 1 (the washer gets its own where a test adds it).
        for (int m : {99801, 99803})
            demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES (%1, 1, '1')").arg(m));
        ListaTodasEPosiciona(7101.0);
    }
    TField& Campo(const char* c) { return f->Q_Nota_Entrada.FieldByName(QLatin1String(c)); }
    // The detail window opened on invoice 7101 as the browser's change command does.
    void NaNota(const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& passos) { AbreNota(7101.0, passos); }
    QString Itens() { return Um(QStringLiteral("SELECT SEQUENCIAL_ITEM_ENTRADA FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101 ORDER BY 1")); }
    QString Tributacao()
    {
        return Um(QStringLiteral("SELECT NVL(ORIGEM, '-') || ':' || CODIGO_NATUREZA_OPERACAO || '=' || IMPOSTO_CREDITADO FROM NORVA_MAT.TRIBUTACAO_ENTRADA "
                                 "WHERE SEQUENCIAL_NOTA_ENTRADA = 7101 ORDER BY 1"));
    }
    // The user's click on an item's mark.
    static void Marca(TF_Nota_Entrada_Detalhe_Novo& d, double item)
    {
        ASSERT_TRUE(d.Q_Item_Entrada.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), Variant(item), {}));
        d.grd_ItensEntrada->ClickCell(d.Q_Item_Entrada.RecNo() - 1, 0);
    }
    static void VaiParaAba(TF_Nota_Entrada_Detalhe_Novo& d, TTabSheet* aba)
    {
        d.PageControl1->ActivePage(aba);
        d.PageControl1->OnChange(d.PageControl1);
    }
};

} // namespace

TEST_F(NotaEntradaItensEmbutida, EveryStatementPrepares)
{
    using namespace NotaEntradaItensSQL;
    for (const QString& sql :
         {GridTributacao(), GridTributacaoInclusao(), GridTributacaoAlteracao(), GridTributacaoExclusao(), NaturezaOperacao(), PesquisaNaturezaOperacao(QString()),
          PesquisaNaturezaOperacao(QStringLiteral("DE")), ExcluiTributacaoAutomatica(), ObservacaoImposto(), ValorNotaTransferenciaICMS(),
          GeraTituloPagarDifal(), ExcluiTitulosPagarDifal(), ItensOrdemCompra(), MaterialEmOrdemCompra(), LoteValidadeImpresso(), AjusteRecepcaoFisica(),
          ExcluiAdicoesItem(), ExcluiBensItem(), ExcluiLocalizacaoBensItem(), NotasItemOrdemCompra()})
        EXPECT_EQ(demo.Conexao->Check(sql), QStringList()) << sql.toStdString();
}

TEST_F(NotaEntradaItensEmbutida, TheItemsCarryTheirMaterialWarehouseCodesAndCreditsAndOnlyExistingOnesAreListed)
{
    // An item without warehouse and one of a material that does not exist are not listed.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE) "
                                "VALUES (99815, 7101, 99802, 1)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, "
                                "QUANTIDADE) VALUES (99816, 7101, 99899, 1, 1)"));
    for (const char* codigo : {"PS-10", "PS-20"})
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.MATERIAL_FORNECEDOR (CODIGO_MATERIAL, CODIGO_FORNECEDOR, CODIGO_MATERIAL_FORNECEDOR) "
                                    "VALUES (99801, 501, '%1')").arg(QLatin1String(codigo)));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.MATERIAL_FORNECEDOR (CODIGO_MATERIAL, CODIGO_FORNECEDOR, CODIGO_MATERIAL_FORNECEDOR) "
                                "VALUES (99801, 502, 'PS-99')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_MATERIAL, INDICE_MISTURA) VALUES (99821, 99802, 0.27)"));
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.MATERIAL SET UNIDADE_ESTOQUE = 'KG', UTILIZA_LOTE_VALIDADE = 'S' WHERE CODIGO_MATERIAL = 99802"));
    // The item's asset, aggregated to another one, with its category, brand, model, cost object and location.
    for (const auto& [id, codigo, descricao] : {std::tuple{99861, 7001, "EMPILHADEIRA"}, std::tuple{99862, 7002, "GALPAO 2"}})
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.BEM (CODIGO_BEM, ID_BEM, DESCRICAO) VALUES (%1, %2, '%3')").arg(codigo).arg(id).arg(QLatin1String(descricao)));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.CATEGORIA (ID_CATEGORIA, DESCRICAO, CALCULAR_DEPRECIACAO) VALUES (91, 'MAQUINAS', 1)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.MARCA_BEM (CODIGO_MARCA_BEM, ID_MARCA_BEM, DESCRICAO) VALUES (31, 92, 'TOYOTA')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.MODELO_BEM (ID_MODELO_BEM, CODIGO_MODELO_BEM, ID_MARCA_BEM, DESCRICAO) VALUES (93, 41, 92, '8FGU25')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (94, 'EXPEDICAO', 1)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.LOCAL (ID_LOCAL, DESCRICAO) VALUES (95, 'DOCA 1')"));
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_ENTRADA SET ID_BEM = 99861, ID_CATEGORIA_BEM = 91, ID_MARCA_BEM = 92, ID_MODELO_BEM = 93, "
                                "CODIGO_OBJETO_CUSTO_BEM = 94, ID_LOCAL_BEM = 95, ID_AGREGADO = 99862 WHERE SEQUENCIAL_ITEM_ENTRADA = 99813"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE) VALUES (99821, 99821, 1)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.V_NOTA_ENTRADA_PIS_COFINS (ID_ITEM_NOTA, BASE_PIS_MI, BASE_PIS_NT, BASE_PIS_EX, VALOR_PIS_MI, "
                                "VALOR_PIS_NT) VALUES (99811, 60, 30, 10, 1, 0.65)"));
    for (const auto& [id, conta] : {std::pair{2, 3101}, std::pair{1, 4101}})
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA) VALUES (%1, 1, %2)").arg(99830 + id).arg(conta));
    for (int id : {2, 1})
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_CONTA_CONTABIL, VALOR) "
                                    "VALUES (%1, 7101, %2, 10)").arg(99840 + id).arg(99830 + id));
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_ENTRADA SET DIFERENCIAL_ALIQUOTA = 6, ALIQUOTA_ICMS_INTERNO = 18 WHERE SEQUENCIAL_ITEM_ENTRADA = 99812"));
    // The PIS/COFINS credit base and type of an item, by their descriptions.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.BASE_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES (1, 'AQUISICAO DE BENS PARA REVENDA')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.TIPO_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES (101, 'RECEITA TRIBUTADA NO MERCADO INTERNO')"));
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_ENTRADA SET CODIGO_BASE_CREDITO = 1, CODIGO_TIPO_CREDITO = 101 WHERE SEQUENCIAL_ITEM_ENTRADA = 99812"));
    // The IPI and PIS/COFINS situations of an item, by their own codes, with the PIS/COFINS
    // situation's base flags.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS SET DEDUZ_ICMS_BASE_PIS = 1, "
                                "DEDUZ_FECP_BASE_COFINS = 1 WHERE CODIGO_SITUACAO_PIS_COFINS = '70'"));
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_ENTRADA SET SITUACAO_TRIBUTARIA_IPI = '003', SITUACAO_TRIBUTARIA_PIS = '70' WHERE SEQUENCIAL_ITEM_ENTRADA = 99812"));
    // A return bulletin of the invoice: the returned products keep the names they were sold with.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO, OPERACAO, "
                                "SEQUENCIAL_NOTA_ENTRADA) VALUES (99850, 77001, 'P', 7101)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_MATERIAL, DESCRICAO_FATURAMENTO, DESCRICAO_EXPORTACAO) "
                                "VALUES (99822, 99803, 'PORCA FATURADA', 'NUT EXPORTED')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO) "
                                "VALUES (99850, 77001, 99822)"));
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TQuery& q = d.Q_Item_Entrada;
        QStringList itens;
        for (q.First(); !q.Eof(); q.Next()) itens << q.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).AsString();
        itens.sort();
        EXPECT_EQ(itens, (QStringList{"99811", "99812", "99813"}));
        auto linha = [&](double item, std::initializer_list<const char*> campos) {
            EXPECT_TRUE(q.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), Variant(item), {}));
            QStringList l;
            for (const char* c : campos) l << q.FieldByName(QLatin1String(c)).AsString();
            return l.join(QLatin1Char('|'));
        };
        EXPECT_EQ(linha(99811, {"MATERIAL", "ALMOXARIFADO", "NOME_MATERIAL", "CODIGO_MATERIAL_FORNECEDOR", "BASE_CREDITO_PIS", "POSSUI_COMPOSICAO",
                                "CODIGO_CONTA_CONTABIL", "CODIGO_EMPRESA", "TOTAL_PRODUTOS_NOTA", "ALIQUOTAESTADOORIGEM"}),
                  QStringLiteral("099801 - PARAFUSO SEXTAVADO|0001 - ALMOXARIFADO CENTRAL|PARAFUSO SEXTAVADO|PS-20|100|0|4101|1|1250|"));
        EXPECT_EQ(linha(99812, {"POSSUI_COMPOSICAO", "INDICE_MISTURA", "ALIQUOTAESTADOORIGEM", "BASE_CREDITO_PIS", "PREV_TOTAL_GERAL",
                                "UNIDADE_ESTOQUE", "UTILIZA_LOTE_VALIDADE"}),
                  QStringLiteral("1|0,27|12|0|0|KG|S"));
        EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR_PIS_NT")).AsFloat(), 0);
        EXPECT_EQ(linha(99812, {"descricao_Base_credito", "descricao_tipo_credito"}),
                  QStringLiteral("AQUISICAO DE BENS PARA REVENDA|RECEITA TRIBUTADA NO MERCADO INTERNO"));
        EXPECT_EQ(linha(99811, {"descricao_Base_credito", "descricao_tipo_credito"}), QStringLiteral("|"));
        EXPECT_EQ(linha(99812, {"DESCRICAO_SITUACAO_IPI", "descricao_situacao_pis_cofins", "DEDUZ_ICMS_BASE_PIS",
                                "DEDUZ_ICMS_BASE_COFINS", "DEDUZ_FECP_BASE_PIS", "DEDUZ_FECP_BASE_COFINS"})
                      .toStdString(),
                  "ENTRADA NAO TRIBUTADA|SEM CREDITO|1|0|0|1");
        // The tax bands show bases with two places and rates with four.
        EXPECT_TRUE(q.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), Variant(99811.0), {}));
        EXPECT_EQ(q.FieldByName(QStringLiteral("BASE_PIS_MI")).DisplayText(), QStringLiteral("60,00"));
        EXPECT_EQ(q.FieldByName(QStringLiteral("BASE_PIS_MI")).DisplayFormat(), QStringLiteral(",0.00;-,0.00"));
        EXPECT_FALSE(q.FieldByName(QStringLiteral("ALIQUOTA_PERCENTUAL_PIS")).DisplayFormat().isEmpty());
        // The credit of a PIS part missing counts the whole credit as 0.
        EXPECT_EQ(linha(99811, {"VALOR_CREDITO_PIS"}), QStringLiteral("0"));
        EXPECT_EQ(linha(99813, {"NOME_MATERIAL", "DESC_BOLETIM"}), QStringLiteral("PORCA FATURADA|Pedido: 77001 - Parcial"));
        EXPECT_EQ(linha(99813, {"CODIGO_BEM", "DESC_CATEGORIA", "CALCULAR_DEPRECIACAO", "CODIGO_MARCA_BEM", "DESC_MARCA_BEM", "CODIGO_MODELO_BEM",
                                "DESC_MODELO_BEM", "DESC_OBJETO_CUSTO", "DESC_LOCAL", "CODIGO_AGREGADO", "DESC_AGREGADO"}),
                  QStringLiteral("7001|MAQUINAS|1|31|TOYOTA|41|8FGU25|EXPEDICAO|DOCA 1|7002|GALPAO 2"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.CONTAINER (ID_CONTAINER, SEQUENCIAL_PEDIDO) VALUES (1, 77001)"));
        d.Q_Item_Entrada.Close();
        d.Q_Item_Entrada.Open();
        EXPECT_EQ(linha(99813, {"NOME_MATERIAL"}), QStringLiteral("NUT EXPORTED"));
        // The average cost of the material over the company's entries up to today.
        EXPECT_EQ(linha(99811, {"CUSTO_MEDIO"}), QStringLiteral("10"));
    });
}

TEST_F(NotaEntradaItensEmbutida, MarksStayInTheCacheWriteNothingAndAreGoneAfterAReopen)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, "
                                "CODIGO_NATUREZA_OPERACAO, IMPOSTO_CREDITADO, ORIGEM) VALUES (7101, 1, 1, '9.999', 1, 'A')"));
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        ASSERT_EQ(d.Q_Item_Entrada.RecordCount(), 3);
        // Someone changes a stored item meanwhile: a written mark would put the old value back.
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_ENTRADA SET VALOR_TOTAL = 55 WHERE SEQUENCIAL_ITEM_ENTRADA = 99812"));
        d.b_MarcarTodos->Click();
        EXPECT_EQ(d.QuantidadeItensSelecionados(), 3);
        Marca(d, 99812);
        EXPECT_EQ(d.QuantidadeItensSelecionados(), 2);
        EXPECT_FALSE(d.vSelecao);
        EXPECT_EQ(Um(QStringLiteral("SELECT VALOR_TOTAL FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = 99812")), QStringLiteral("55"));
        EXPECT_EQ(Tributacao(), QStringLiteral("A:9.999=1")) << "no item save ran";
        d.b_DesmarcarTodos->Click();
        EXPECT_EQ(d.QuantidadeItensSelecionados(), 0);
        d.b_MarcarTodos->Click();
        VaiParaAba(d, d.TabSheetItens);
        EXPECT_EQ(d.QuantidadeItensSelecionados(), 0) << "the reopened items carry no marks";
    });
}

TEST_F(NotaEntradaItensEmbutida, DeletingAsksFirstAndTakesTheMarkedItemsWithTheirRows)
{
    for (int item : {99811, 99812}) {
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA_ADICAO (ID_ITEM_ENTRADA_ADICAO, SEQUENCIAL_ITEM_ENTRADA) VALUES (%1, %1)").arg(item));
        for (const char* t : {"NORVA_MAT.ITEM_ENTRADA_BEM", "NORVA_FIS.LOCALIZACAO_BEM", "NORVA_MAT.ITEM_ENTRADA_BEM_CIAP"})
            demo.Executa(QStringLiteral("INSERT INTO %1 (SEQUENCIAL_ITEM_ENTRADA) VALUES (%2)").arg(QLatin1String(t)).arg(item));
    }
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.LOTE_VALIDADE (SEQUENCIAL_ITEM_ENTRADA, ETIQUETA_IMPRESSA) VALUES (99811, 1)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.CONTA_CORRENTE_ESTOQUE_AJUSTE (CODIGO_MATERIAL, SEQUENCIAL_NOTA_ENTRADA) VALUES (99801, 7101)"));
    auto dependentes = [&] {
        QStringList l;
        for (const char* t : {"NORVA_MAT.ITEM_ENTRADA_ADICAO", "NORVA_MAT.ITEM_ENTRADA_BEM", "NORVA_FIS.LOCALIZACAO_BEM", "NORVA_MAT.ITEM_ENTRADA_BEM_CIAP"})
            l << Um(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SEQUENCIAL_ITEM_ENTRADA IN (99811, 99812)").arg(QLatin1String(t)));
        return l.join(QLatin1Char('/'));
    };
    const char* const kLote = "Atenção!Existem etiquetas impressas para o lote de validade!Se confirmar a exclusão as etiquetas deverão ser substituídas!"
                              "Deseja continuar?";
    const char* const kAjuste = "Atenção! Este item possui ajuste de recepção física, e caso seja excluído o ajuste será excluído também. Deseja Continuar?";
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // Nothing marked.
        dialogs.Expect(QStringLiteral("Não há ítens selecionados!"));
        d.b_exclui_item->Click();
        Marca(d, 99811);
        Marca(d, 99812);
        // No to the question, then No to each confirmation in its turn: every row stays.
        dialogs.Expect(QStringLiteral("Deseja excluir todos os registros selecionados?"), mrNo);
        d.b_exclui_item->Click();
        EXPECT_EQ(d.QuantidadeItensSelecionados(), 2) << "still marked";
        dialogs.Expect(QStringLiteral("Deseja excluir todos os registros selecionados?"), mrYes);
        dialogs.Expect(QString::fromUtf8(kLote), mrNo);
        EXPECT_THROW(d.b_exclui_item->Click(), EAbort);
        EXPECT_EQ(Itens(), QStringLiteral("99811,99812,99813"));
        EXPECT_EQ(dependentes(), QStringLiteral("2/2/2/2"));
        Marca(d, 99811);
        Marca(d, 99812);
        dialogs.Expect(QStringLiteral("Deseja excluir todos os registros selecionados?"), mrYes);
        dialogs.Expect(QString::fromUtf8(kLote), mrYes);
        dialogs.Expect(QString::fromUtf8(kAjuste), mrNo);
        EXPECT_THROW(d.b_exclui_item->Click(), EAbort);
        EXPECT_EQ(Itens(), QStringLiteral("99811,99812,99813"));
        EXPECT_EQ(dependentes(), QStringLiteral("2/2/2/2"));
        // Yes to everything: both marked items go with their rows; the unmarked one stays.
        Marca(d, 99811);
        Marca(d, 99812);
        dialogs.Expect(QStringLiteral("Deseja excluir todos os registros selecionados?"), mrYes);
        dialogs.Expect(QString::fromUtf8(kLote), mrYes);
        dialogs.Expect(QString::fromUtf8(kAjuste), mrYes);
        d.b_exclui_item->Click();
        EXPECT_EQ(Itens(), QStringLiteral("99813"));
        EXPECT_EQ(dependentes(), QStringLiteral("0/0/0/0"));
        EXPECT_EQ(d.Q_Item_Entrada.RecordCount(), 1);
        EXPECT_EQ(d.QuantidadeItensSelecionados(), 0);
    });
}

TEST_F(NotaEntradaItensEmbutida, AnImportedInvoiceDeletesOnlyAllItemsAtOnce)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET IMPORTADA = 1 WHERE SEQUENCIAL_NOTA_ENTRADA = 7101"));
    f->btnLocalizaClick(f->btnLocaliza);
    ASSERT_TRUE(f->Q_Nota_Entrada.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant(7101.0), {}));
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        Marca(d, 99811);
        dialogs.Expect(QStringLiteral("Atenção! \r\nSelecione Todos os itens para realizar a exclusão.\r\nNão é permitido excluir itens individuais quando a "
                                      "Nota Fiscal for importada por XML"));
        EXPECT_THROW(d.b_exclui_item->Click(), EAbort);
        EXPECT_EQ(Itens(), QStringLiteral("99811,99812,99813"));
        d.b_MarcarTodos->Click();
        dialogs.Expect(QStringLiteral("Deseja excluir todos os registros selecionados?"), mrYes);
        d.b_exclui_item->Click();
        EXPECT_EQ(Itens(), QString());
    });
}

TEST_F(NotaEntradaItensEmbutida, TheLastItemTakesTheDifalTitlesOnlyWhenTheCompanyGeneratesThem)
{
    // A DIFAL row of the invoice with its title, and another title of the invoice.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, "
                                "CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, DIFERENCIAL_ALIQUOTA, ORIGEM) VALUES (99890, 7101, 1, 4, '2.102', 6, 'M')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, SEQUENCIAL_NOTA_ENTRADA, "
                                "SEQUENCIAL_TRIBUTACAO_ENTRADA) VALUES (99891, 1, 7101, 99890)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, SEQUENCIAL_NOTA_ENTRADA) VALUES (99892, 1, 7101)"));
    const QString titulos = QStringLiteral("SELECT SEQUENCIAL_TITULO_PAGAR FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR IN (99891, 99892) ORDER BY 1");
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA, GERAR_TITULO_PAGAR_DIFAL) VALUES (1, 0)"));
    for (int gera : {0, 1}) {
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.PARAMETRO_MATERIAIS SET GERAR_TITULO_PAGAR_DIFAL = %1 WHERE CODIGO_EMPRESA = 1").arg(gera));
        NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
            if (gera == 0) {
                // Not the last item: the titles stay whatever the company says.
                Marca(d, 99811);
                dialogs.Expect(QStringLiteral("Deseja excluir todos os registros selecionados?"), mrYes);
                d.b_exclui_item->Click();
                EXPECT_EQ(demo.Valores(titulos), (QStringList{"99891", "99892"}));
            }
            d.b_MarcarTodos->Click();
            dialogs.Expect(QStringLiteral("Deseja excluir todos os registros selecionados?"), mrYes);
            d.b_exclui_item->Click();
            EXPECT_EQ(Itens(), QString());
            EXPECT_EQ(demo.Valores(titulos), gera == 1 ? QStringList{"99892"} : (QStringList{"99891", "99892"})) << gera;
        });
        if (gera == 0)
            demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, "
                                        "CODIGO_ALMOXARIFADO, QUANTIDADE) VALUES (99814, 7101, 99801, 1, 1)"));
    }
}

TEST_F(NotaEntradaItensEmbutida, AFailedItemDeleteKeepsItsRowsStopsTheWalkAndRaisesTheDatabasesError)
{
    for (int item : {99811, 99812})
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA_ADICAO (ID_ITEM_ENTRADA_ADICAO, SEQUENCIAL_ITEM_ENTRADA) VALUES (%1, %1)").arg(item));
    ASSERT_EQ(sqlite3_exec(demo.Conexao->Handle(),
                           "CREATE TRIGGER FALHA_ITEM BEFORE DELETE ON \"NORVA_MAT.ITEM_ENTRADA\" WHEN OLD.SEQUENCIAL_ITEM_ENTRADA = 99812 "
                           "BEGIN SELECT RAISE(ABORT, 'ORA-02292: integrity constraint violated - child record found'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.b_MarcarTodos->Click();
        dialogs.Expect(QStringLiteral("Deseja excluir todos os registros selecionados?"), mrYes);
        EXPECT_THROW(
            try { d.b_exclui_item->Click(); } catch (const EDatabaseError& e) {
                EXPECT_TRUE(e.Message().contains(QStringLiteral("ORA-02292"))) << e.Message().toStdString();
                throw;
            },
            EDatabaseError);
        // The first item went; the failing one keeps its additions; the walk stopped before the third.
        EXPECT_EQ(Itens(), QStringLiteral("99812,99813"));
        EXPECT_EQ(Um(QStringLiteral("SELECT SEQUENCIAL_ITEM_ENTRADA FROM NORVA_MAT.ITEM_ENTRADA_ADICAO ORDER BY 1")), QStringLiteral("99812"));
        EXPECT_EQ(d.Q_Item_Entrada.RecordCount(), 2);
    });
}

TEST_F(NotaEntradaItensEmbutida, AnItemSavedRegeneratesTheTaxRowsAndOnlyAPricedOneIsWrittenAndSummed)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, "
                                "CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, IMPOSTO_CREDITADO, ORIGEM) VALUES (99895, 7101, 2, 2, '1.102', 7, 'M')"));
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET FRETE = 0 WHERE SEQUENCIAL_NOTA_ENTRADA = 7101"));
    const QString item =
        QStringLiteral("SELECT NVL(VALOR_ICMS_NFE, VALOR_ICMS) || '/' || VALOR_UNITARIO_ITEM FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = 99813");
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TQuery& q = d.Q_Item_Entrada;
        ASSERT_TRUE(q.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), Variant(99813.0), {}));
        // Unit value 0: the tax rows are regenerated, the item is not written, the sums not copied.
        q.Edit();
        q.FieldByName(QStringLiteral("VALOR_ICMS_NFE")).AsFloat(30);
        q.FieldByName(QStringLiteral("VALOR_UNITARIO_ITEM")).AsFloat(0);
        q.Post();
        EXPECT_EQ(Um(item), QStringLiteral("12/10"));
        EXPECT_EQ(Tributacao(), QStringLiteral("A:1.102=24,A:1.556=12,M:1.102=7"));
        EXPECT_EQ(Campo("FRETE").AsFloat(), 0);
        q.CancelUpdates();
        // Priced: written, the invoice takes the items' sums and saves, and the rows follow the item.
        ASSERT_TRUE(q.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), Variant(99813.0), {}));
        q.Edit();
        q.FieldByName(QStringLiteral("VALOR_ICMS_NFE")).AsFloat(30);
        q.Post();
        EXPECT_EQ(Um(item), QStringLiteral("30/10"));
        EXPECT_EQ(Tributacao(), QStringLiteral("A:1.102=24,A:1.556=30,M:1.102=7"));
        EXPECT_EQ(Campo("FRETE").AsFloat(), 6);
        EXPECT_EQ(Um(QStringLiteral("SELECT FRETE FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101")), QStringLiteral("6"));
        EXPECT_TRUE(EmEdicao(&f->Q_Nota_Entrada));
    });
}

TEST_F(NotaEntradaItensEmbutida, AnItemIsAddedAndChangedThroughTheItemWindowAndTheListIsReadAgain)
{
    // A new item runs the item window's CFOP exit on the last item's CFOP, which the demo's
    // CFOPs do not all pass; what it says of them is no matter here.
    dialogs.Allow(QStringLiteral("CFOP"));
    // The washer is kept in the demo's warehouse 1, where it has stock.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.MATERIAL SET CODIGO_ALMOXARIFADO = 1 WHERE CODIGO_MATERIAL = 99802"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES (99802, 1, '1')"));
    // Without stock and without a purchase order to demand, the items are kept by their value
    // alone: the window clears their quantities and the item gate asks for none.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET OBRIGATORIO_ORDEM_COMPRA = 0 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71"));
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TQuery& q = d.Q_Item_Entrada;
        Campo("OBSERVACOES").AsString(QStringLiteral("ANTES DO ITEM"));
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm& tela) {
            auto& item = static_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(tela);
            EXPECT_EQ(item.MainTable, &q);
            EXPECT_EQ(q.State(), dsInsert);
            for (const auto& [c, v] : {std::pair{"CODIGO_MATERIAL", 99802.0}, std::pair{"CODIGO_ALMOXARIFADO", 1.0}, std::pair{"QUANTIDADE", 5.0},
                                       std::pair{"VALOR_UNITARIO_ITEM", 4.0}, std::pair{"VALOR_MERCADORIA", 20.0}, std::pair{"VALOR_FRETE", 3.0}})
                q.FieldByName(QLatin1String(c)).AsFloat(v);
            item.B_Grava->Click();
            return mrOk;
        });
        d.b_add_item->Click();
        // The invoice was saved before the item, and the new item is stored and listed.
        EXPECT_EQ(Um(QStringLiteral("SELECT OBSERVACOES FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101")), QStringLiteral("ANTES DO ITEM"));
        EXPECT_EQ(q.RecordCount(), 4);
        EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101")), QStringLiteral("4"));
        EXPECT_EQ(Campo("FRETE").AsFloat(), 9) << "the items' freight summed into the invoice";
        // A change keeps the product.
        ASSERT_TRUE(q.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), Variant(99811.0), {}));
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm& tela) {
            auto& item = static_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(tela);
            EXPECT_EQ(q.State(), dsEdit);
            EXPECT_TRUE(q.FieldByName(QStringLiteral("CODIGO_MATERIAL")).ReadOnly());
            EXPECT_FALSE(item.b_fornecedor->Enabled());
            // The items tab opened the warehouse; the window's opening locks a stored item's
            // warehouse again when the category asks for no bulletin.
            EXPECT_FALSE(item.DBEdit11->Enabled());
            q.FieldByName(QStringLiteral("VALOR_UNITARIO_ITEM")).AsFloat(11);
            item.B_Grava->Click();
            return mrOk;
        });
        d.b_modifica_item->Click();
        EXPECT_FALSE(ImportandoNota);
        EXPECT_EQ(Um(QStringLiteral("SELECT VALOR_UNITARIO_ITEM FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = 99811")), QStringLiteral("11"));
    });
}

TEST_F(NotaEntradaItensEmbutida, TheSearchFindsByCodeOrNameAndACodeWithLettersMovesNowhere)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        auto atual = [&] { return d.Q_Item_Entrada.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).AsString(); };
        d.cbCampoPesq->ItemIndex(0);
        d.cbCampoPesq->OnClick(d.cbCampoPesq);
        d.edtPesq->Text(QStringLiteral("99802"));
        EXPECT_EQ(atual(), QStringLiteral("99812"));
        dialogs.Expect(QStringLiteral("O valor inserido não é válido. Por favor, insira um número ou escolha a opção \"DESCRIÇÃO\" no campo de Pesquisa"));
        d.edtPesq->Text(QStringLiteral("99x"));
        EXPECT_EQ(atual(), QStringLiteral("99812"));
        d.cbCampoPesq->ItemIndex(1);
        d.cbCampoPesq->OnClick(d.cbCampoPesq);
        EXPECT_EQ(d.edtPesq->Text(), QString());
        d.edtPesq->Text(QStringLiteral("porc"));
        EXPECT_EQ(atual(), QStringLiteral("99813"));
    });
}

TEST_F(NotaEntradaItensEmbutida, TheHistoryButtonFollowsTheItemsOrdersAndShowsTheOrdersInvoices)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA) VALUES (7101, 2026, 88)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, NUMERO_ORDEM, CODIGO_EMPRESA, CODIGO_FORNECEDOR) "
                                "VALUES (2026, 88, '88', 1, 501)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, QUANTIDADE, "
                                "QUANTIDADE_RECEBIDA, CODIGO_UNIDADE_MEDIDA, VALOR_UNITARIO, VALOR_ICMS_ST, VALOR_IPI, VALOR_TOTAL) "
                                "VALUES (1, 2026, 88, 99802, 50, 10, 'UN', 10, 1.5, 2, 503.5)"));
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        VaiParaAba(d, d.TabSheetItens);
        ASSERT_TRUE(d.Q_Item_Entrada.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), Variant(99811.0), {}));
        EXPECT_FALSE(d.b_Historico_OC->Visible()) << "material on no delivered order";
        ASSERT_TRUE(d.Q_Item_Entrada.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), Variant(99812.0), {}));
        EXPECT_TRUE(d.b_Historico_OC->Visible());
        QString material, notas;
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_OC_Novo"), [&](TForm& tela) {
            auto& oc = static_cast<TF_Nota_Entrada_Detalhe_OC_Novo&>(tela);
            material = oc.DBText3->Caption();
            for (oc.Q_Notas.First(); !oc.Q_Notas.Eof(); oc.Q_Notas.Next()) notas += oc.Q_Notas.FieldByName(QStringLiteral("NOTA_ENTRADA")).AsString();
            EXPECT_TRUE(SalvaTela(tela.Widget()->grab().toImage(), QStringLiteral("nota_entrada_historico_oc.png")));
            return mrOk;
        });
        d.b_Historico_OC->Click();
        EXPECT_EQ(material, QStringLiteral("99802 - ARRUELA LISA"));
        EXPECT_EQ(notas, QStringLiteral("4101"));
        TQuery& oc = d.Q_ItensOrdemCompra;
        EXPECT_EQ((oc.FieldByName(QStringLiteral("ANO_NUMERO_ORDEM_COMPRA")).AsString() + QLatin1Char(' ') +
                   oc.FieldByName(QStringLiteral("QUANTIDADE_SALDO")).AsString() + QLatin1Char(' ') + oc.FieldByName(QStringLiteral("VALOR_IMPOSTOS")).AsString()),
                  QStringLiteral("2026/88 40 3,5"));
        EXPECT_EQ(oc.FieldByName(QStringLiteral("QUANTIDADE")).DisplayFormat(), QStringLiteral("#,###,###,##0.0000 UN"));
        // Under the items, the order items of the material last asked for, read-only.
        TDBGrid& nivel = *d.view_ItensOrdemCompra;
        QStringList titulos;
        for (int i = 0; i < nivel.Columns.Count(); ++i) titulos << nivel.Columns[i]->Title.Caption;
        EXPECT_EQ(titulos, (QStringList{"Ano/OC", "Ítem OC", "Material", "Nome", "Qtd. Solicitada", "Qtd. Recebida", "Und.",
                                        "Vl. Unitário", "Frete", "Impostos", "Desconto", "Acréscimo", "Total"}));
        EXPECT_EQ(nivel.CellText(0, 0), QStringLiteral("2026/88"));
        EXPECT_EQ(nivel.CellText(0, 3), QStringLiteral("ARRUELA LISA"));
        EXPECT_TRUE(nivel.ReadOnly());
        d.Show();
        EXPECT_TRUE(SalvaTela(nivel.Widget()->grab().toImage(), QStringLiteral("nota_entrada_itens_ordem_compra.png")));
        d.view_ItensEntradaGroupRowCollapsed(d.grd_ItensEntrada);
        EXPECT_FALSE(d.b_Historico_OC->Visible());
    });
}

// ---- the tax rows by CFOP -------------------------------------------------------------------------

TEST_F(NotaEntradaItensEmbutida, TheCfopBoxChecksTheStatesAndProcessarFollowsIt)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        VaiParaAba(d, d.TabSheetImpostos);
        d.Show();
        auto sai = [&](const QString& texto) {
            d.Edit1->Text(texto);
            d.Edit1->OnExit(d.Edit1);
        };
        sai(QString());
        EXPECT_FALSE(d.b_gera_tributacao->Enabled());
        // The box's design value is no CFOP.
        dialogs.Expect(QStringLiteral("CFOP inexistente !"));
        EXPECT_THROW(sai(QStringLiteral("0")), EAbort);
        EXPECT_FALSE(d.b_gera_tributacao->Enabled());
        sai(QStringLiteral("1.102"));
        EXPECT_TRUE(d.b_gera_tributacao->Enabled());
        EXPECT_EQ(d.Label32->Caption(), QStringLiteral("COMPRA DE"));
        // Supplier and company both in SP: an out-of-state or import CFOP is refused and flagged.
        d.encontrouDivergencia = false;
        dialogs.Expect(QStringLiteral("Não pode utilizar esta CFOP, pois não é de Dentro do Estado!"));
        EXPECT_THROW(sai(QStringLiteral("2.102")), EAbort);
        EXPECT_TRUE(d.encontrouDivergencia);
        dialogs.Expect(QStringLiteral("CFOP inexistente !"));
        EXPECT_THROW(sai(QStringLiteral("7.777")), EAbort);
        // A company of country 5860 takes any CFOP.
        demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CODIGO_PAIS_EMPRESA = 5860"));
        f->Q_ConfigNorva.Close();
        f->Q_ConfigNorva.Open();
        sai(QStringLiteral("2.102"));
        EXPECT_EQ(d.Label32->Caption(), QStringLiteral("COMPRA FE"));
        EXPECT_EQ(d.Q_Grid_Tributacao.FieldByName(QStringLiteral("TIPO_IMPOSTO")).AsString(), QStringLiteral("IVA"));
    });
}

TEST_F(NotaEntradaItensEmbutida, TheCfopSearchOffersTheEntryCfopsOfThePartnersStateAndChecksTheChosenOne)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        VaiParaAba(d, d.TabSheetImpostos);
        d.Show();
        QStringList oferecidas;
        modal.On(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm& p) {
            auto& pesquisa = static_cast<TF_PesquisaFiltro&>(p);
            if (!pesquisa.Query->Active()) pesquisa.Query->Open();
            for (pesquisa.Query->First(); !pesquisa.Query->Eof(); pesquisa.Query->Next())
                oferecidas << pesquisa.Query->FieldByName(QStringLiteral("Descrição")).AsString();
            EXPECT_TRUE(pesquisa.Query->Locate(QStringLiteral("Descrição"), Variant(QStringLiteral("COMPRA DE")), {}));
            EXPECT_TRUE(pesquisa.Query->Locate(QStringLiteral("Código"), Variant(1.556), {}));
            return mrOk;
        });
        Word f3 = 114;
        d.Edit1->OnKeyDown(d.Edit1, f3, 0);
        // Supplier and company in SP: only the CFOPs of within the state (the demo's 1102, 1101 and
        // its customer return's 1201 among them; its 2102 of another state is not offered).
        EXPECT_EQ(oferecidas, (QStringList{"COMPRA DE", "COMPRA DE", "COMPRA PARA COMERCIALIZACAO", "COMPRA PARA INDUSTRIALIZACAO",
                                           "DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABELECIMENTO"}));
        EXPECT_EQ(d.Edit1->Text(), QStringLiteral("1.556"));
        EXPECT_EQ(d.Label32->Caption(), QStringLiteral("COMPRA DE"));
        EXPECT_TRUE(d.b_gera_tributacao->Enabled());
    });
}

TEST_F(NotaEntradaItensEmbutida, ANewItemOpensTheProductAndWarehouseOfTheItemWindow)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& item = *F_Nota_Entrada_Detalhe_Item_Novo;
        for (TControl* c : std::initializer_list<TControl*>{item.b_fornecedor, item.DBEdit11, item.b_almoxarifado, item.DBEdit1}) c->Enabled(false);
        d.Q_Item_Entrada.Append();
        for (TControl* c : std::initializer_list<TControl*>{item.b_fornecedor, item.DBEdit11, item.b_almoxarifado, item.DBEdit1})
            EXPECT_TRUE(c->Enabled()) << c->Name().toStdString();
        EXPECT_FALSE(d.Q_Item_Entrada.FieldByName(QStringLiteral("CODIGO_MATERIAL")).ReadOnly());
        d.Q_Item_Entrada.Cancel();
    });
}

TEST_F(NotaEntradaItensEmbutida, AFreightInvoiceTakesAnyCfopAndListsNoIss)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET FRETE = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71"));
    for (const auto& [tipo, chave] : {std::pair{1, 99881}, std::pair{4, 99882}, std::pair{11, 99883}})
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, "
                                    "CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, IMPOSTO_CREDITADO, ORIGEM) VALUES (%1, 7101, %2, 1, '3.102', 1, 'A')")
                         .arg(chave)
                         .arg(tipo));
    f->btnLocalizaClick(f->btnLocaliza);
    ASSERT_TRUE(f->Q_Nota_Entrada.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant(7101.0), {}));
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        ASSERT_EQ(Campo("EH_FRETE").AsFloat(), 1);
        VaiParaAba(d, d.TabSheetImpostos);
        d.Show();
        d.Edit1->Text(QStringLiteral("3.102"));
        d.Edit1->OnExit(d.Edit1);
        QStringList tipos;
        for (d.Q_Grid_Tributacao.First(); !d.Q_Grid_Tributacao.Eof(); d.Q_Grid_Tributacao.Next())
            tipos << d.Q_Grid_Tributacao.FieldByName(QStringLiteral("TIPO_IMPOSTO")).AsString();
        EXPECT_EQ(tipos, (QStringList{"COFINS", "ICMS"}));
    });
}

TEST_F(NotaEntradaItensEmbutida, ProcessarKeepsTypedRowsAndATypedRowIsAddedAndDeletedThroughTheDialog)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.OBSERVACAO_IMPOSTO (SEQUENCIAL_NATUREZA_OPERACAO, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, "
                                "CODIGO_EMPRESA, OBSERVACAO) VALUES (1.102, 2, 2, NULL, 'IPI ISENTO CONFORME RIPI')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.OBSERVACAO_IMPOSTO (SEQUENCIAL_NATUREZA_OPERACAO, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, "
                                "CODIGO_EMPRESA, OBSERVACAO) VALUES (1.102, 1, 3, 2, 'SO DA EMPRESA 2')"));
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // The tab generates the rows of an invoice that has none.
        VaiParaAba(d, d.TabSheetImpostos);
        d.Show();
        EXPECT_EQ(Tributacao(), QStringLiteral("A:1.102=24,A:1.556=12"));
        EXPECT_EQ(d.Edit1->Text(), QStringLiteral("1.102"));
        // A typed IPI row: exempt by default, with the remark configured for every company.
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Tributacao_Novo"), [&](TForm& tela) {
            auto& t = static_cast<TF_Nota_Entrada_Detalhe_Tributacao_Novo&>(tela);
            EXPECT_TRUE(t.DBEdit1->Enabled());
            EXPECT_FALSE(t.DBEdit2->Enabled());
            EXPECT_FALSE(t.cx->ItemEnabled(0)) << "taxed rows come from the items";
            EXPECT_TRUE(t.cx->ItemEnabled(2));
            EXPECT_EQ(t.TipoTributacaoEscolhido(), 2);
            t.rtipoimposto->ClickItem(1);
            t.MainTable->FieldByName(QStringLiteral("BASE_CALCULO")).AsFloat(300);
            t.cx->OnExit(t.cx);
            t.B_Grava->Click();
            return mrOk;
        });
        d.b_adiciona_tributacao->Click();
        EXPECT_EQ(Um(QStringLiteral("SELECT ORIGEM || ' ' || CODIGO_TIPO_IMPOSTO || ' ' || CODIGO_TIPO_TRIBUTACAO || ' ' || BASE_CALCULO || ' ' || "
                                    "OBSERVACOES FROM NORVA_MAT.TRIBUTACAO_ENTRADA WHERE ORIGEM = 'M'")),
                  QStringLiteral("M 2 2 300 IPI ISENTO CONFORME RIPI"));
        EXPECT_EQ(d.Observacao_Imposto(1.102, 1, 3, 1).ToString(), QString()) << "configured for another company";
        EXPECT_EQ(d.Observacao_Imposto(1.102, 1, 3, 2).ToString(), QStringLiteral("SO DA EMPRESA 2"));
        // "Processar" replaces the generated rows from the items and keeps the typed one.
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_ENTRADA SET VALOR_ICMS = 1 WHERE SEQUENCIAL_ITEM_ENTRADA = 99813"));
        d.b_gera_tributacao->Click();
        EXPECT_EQ(Tributacao(), QStringLiteral("A:1.102=24,A:1.556=1,M:1.102=0"));
        EXPECT_DOUBLE_EQ(d.ValorNotaTransferenciaICMS(7101), 25);
        EXPECT_EQ(d.ValorNotaTransferenciaICMS(0), 0);
        // With the items tab visible a generated row cannot be deleted; the typed one can.
        ASSERT_TRUE(d.Q_Grid_Tributacao.Locate(QStringLiteral("ORIGEM"), Variant(QStringLiteral("A")), {}));
        EXPECT_FALSE(d.b_exclui_tributacao->Enabled());
        ASSERT_TRUE(d.Q_Grid_Tributacao.Locate(QStringLiteral("ORIGEM"), Variant(QStringLiteral("M")), {}));
        EXPECT_TRUE(d.b_exclui_tributacao->Enabled());
        // Without the items tab (a category that keeps no items) any row may be deleted.
        d.TabSheetItens->TabVisible(false);
        ASSERT_TRUE(d.Q_Grid_Tributacao.Locate(QStringLiteral("ORIGEM"), Variant(QStringLiteral("A")), {}));
        EXPECT_TRUE(d.b_exclui_tributacao->Enabled());
        d.TabSheetItens->TabVisible(true);
        ASSERT_TRUE(d.Q_Grid_Tributacao.Locate(QStringLiteral("ORIGEM"), Variant(QStringLiteral("M")), {}));
        d.Width(1000);
        d.Height(760);
        EXPECT_TRUE(SalvaTela(d.Widget()->grab().toImage(), QStringLiteral("nota_entrada_tributacao.png")));
        dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrYes);
        d.b_exclui_tributacao->Click();
        EXPECT_EQ(Tributacao(), QStringLiteral("A:1.102=24,A:1.556=1"));
        // A typed row needs a CFOP.
        d.Edit1->Text(QString());
        dialogs.Expect(QStringLiteral("Informe a Natureza de Operação!"));
        EXPECT_THROW(d.b_adiciona_tributacao->Click(), EAbort);
    });
}

// A new item starts from the last stored item's CFOP, taken by the item window's CFOP exit as if
// the user had typed it: here the exit refuses it for its missing credit parameters, and the new
// item is still there to take another.
TEST_F(NotaEntradaItensEmbutida, ANewItemTakesTheLastItemsCfopThroughTheItemWindowsCfopExit)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        double saida = -1, cfop = -1;
        bool mostrada = false;
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm& tela) {
            auto& j = static_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(tela);
            mostrada = true;
            saida = j.CFOP_new;
            cfop = j.MainTable->FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).AsFloat();
            return mrCancel;
        });
        dialogs.Allow(QStringLiteral("Dados alterados"), mrNo);
        dialogs.Expect(QString::fromUtf8("É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de Natureza de Operação, para o "
                                         "CFOP 1,556! Por favor, verifique!"));
        d.b_add_item->Click();
        EXPECT_TRUE(mostrada);
        EXPECT_DOUBLE_EQ(cfop, 1.556);
        EXPECT_DOUBLE_EQ(saida, 1.556) << "the CFOP exit ran on it";
    });
}
