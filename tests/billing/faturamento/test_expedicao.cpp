// The Expedição tab of the billing screen on the scripted database: finding an order and
// its refusals, typing shipped quantities (each written at once, the item back to not
// shipped), concluding, and opening the order in the order screens.
#include "billing/faturamento/U_Faturamento.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/testing/GTest.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "tests/billing/FaturamentoScript.h"
#include "tests/support/SalvaTela.h"
#include "tests/support/ScriptedDatabase.h"
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

namespace teste_expedicao {

// Tests the shipping tab against a scripted database by searching for an order, typing item
// quantities, concluding and opening the order for editing. The fixture scripts its answers in
// SetUp, Mostra then creates the screen and empties the statement log, and Procura types a key and
// clicks the search button. The order row is built from the fixture's fields when the query runs,
// so a test can change them after SetUp but must do so before it searches. Results are read from
// the statement log, the expected dialogs and the open datasets. The tag in this text tells the
// item's own update from the untagged one that concludes the order.
const QString kAtualizaItem = QStringLiteral("UPDATE /*PRG#4407*/ NORVA_VEN.ITEM_PEDIDO");

class Expedicao : public FaturamentoTeste {
public:
    // The order the search finds (none when pedido is 0).
    double pedido = 81;
    // Together with the numbers below, this describes an approved order with two items, none of
    // them shipped. The refusal cases overwrite these values one by one.
    QString situacao = QStringLiteral("A");
    double expedido = 0, itens = 2, itensExpedidos = 0;

    // Runs before the screen exists, because start-up reads the company parameters: without the
    // one set here the shipping tabs stay hidden and the screen opens on the load lists.
    void SetUp() override
    {
        s.Parametro("EXPEDICAO_MANUAL_SIMPLIFICADA", 1.0);
        // Answers by the parameters actually sent, not with a fixed row. A search for 82 while
        // pedido is 81, or one sent with a company other than 1, gets the columns but no row,
        // which the screen must report as an order not found.
        db->OnDataSet(QStringLiteral("Q_Pedido")).Do([this](const ExecutedStatement& st) {
            ScriptRows r;
            if (pedido != 0 && st.Param(QStringLiteral("SEQUENCIAL_PEDIDO")).ToDouble() == pedido &&
                st.Param(QStringLiteral("CODIGO_EMPRESA")).ToDouble() == 1)
                r.push_back({pedido, 5081.0, s.Hoje(), 4.0, QStringLiteral("VENDA"), 500.0, QStringLiteral("MERCADO CENTRAL"), situacao,
                             expedido, itens, itensExpedidos});
            // The columns are declared even when there are no rows, so an empty answer still has
            // its fields. The values pushed above follow this column order.
            return ScriptAnswer::MakeRows({Col("SEQUENCIAL_PEDIDO", ftFloat), Col("NUMERO_PEDIDO", ftFloat), Col("DATA_EMISSAO", ftDateTime),
                                           Col("SEQUENCIAL_CATEGORIA_PEDIDO", ftFloat), Col("DESCRICAO_CATEGORIA", ftString, 60),
                                           Col("CODIGO_CLIENTE", ftFloat), Col("NOME_CLIENTE", ftString, 60), Col("SITUACAO", ftString, 1),
                                           Col("EXPEDIDO", ftFloat), Col("QUANTIA_ITENS", ftFloat), Col("COUNT_EXPEDIDO", ftFloat)},
                                          r);
        });
        // The same two items come back whatever order is asked for. Item 901 starts with quantity
        // 10 and weight 12.5, and the typing test changes that first row.
        db->OnDataSet(QStringLiteral("Q_Item_Pedido"))
            .Returns({Col("SEQUENCIAL_ITEM_PEDIDO", ftFloat), Col("SEQUENCIAL_PEDIDO", ftFloat), Col("DATA_EMISSAO", ftDateTime),
                      Col("CODIGO_EMPRESA", ftFloat), Col("CODIGO_PRODUTO", ftString, 20), Col("DESCRICAO", ftString, 120),
                      Col("QUANTIDADE_UND_PEDIDO", ftFloat), Col("QUANTIDADE_PESO_PEDIDO", ftFloat), Col("QUANTIDADE_EXPEDIDO", ftFloat),
                      Col("QUANTIDADE_PESO", ftFloat), Col("QUANTIDADE_PESO_BRUTO", ftFloat), Col("NUMERO_LOTE_PRODUTO", ftString, 30)},
                     {{901.0, 81.0, FaturamentoScript::DefaultAgora(), 1.0, QStringLiteral("P-10"), QStringLiteral("PICANHA"), 10.0, 12.5, 10.0,
                       12.5, 13.0, QStringLiteral("L1")},
                      {902.0, 81.0, FaturamentoScript::DefaultAgora(), 1.0, QStringLiteral("P-11"), QStringLiteral("ALCATRA"), 4.0, 8.0, 4.0, 8.0,
                       8.5, QStringLiteral("L2")}});
        db->OnContaining(kAtualizaItem).Affects(1);
    }
    // The table-driven tests also call Destroi at the top of each round, before any screen has
    // been created in the first one, so it has to accept having nothing to destroy.
    void TearDown() override { s.Destroi(); }
    // The log is cleared after start-up so that later counts and look-ups see only what the test
    // itself caused. The pointer f is renewed here and must not be used after Destroi.
    void Mostra()
    {
        f = &s.CriaEMostra();
        db->ClearLog();
    }
    // Clicks the real button instead of calling a search method, and lets exceptions through, so
    // callers can expect EAbort or EConvertError around it.
    void Procura(const QString& chave)
    {
        f->edtPedidoExpedicao->Text(chave);
        f->btnLocalizaPedidos->Click();
    }
};

TEST_F(Expedicao, TheSearchRefusesInOrderAndClosesTheOrder)
{
    struct Caso {
        const char* nome;
        const char* chave;
        const char* situacao;
        double expedido, expedidos;
        const char* aviso;     // empty: the question answered No
    };
    // Several rows break more than one rule, which fixes the order of the checks. The billed order
    // is also shipped and not approved, yet only the billed notice may appear; the shipped order
    // in situation P gets the approval notice and not the question about changing its shipping.
    const Caso casos[] = {
        {"empty key", "  ", "A", 0, 0, "Informe o número do pedido!"},
        {"not found", "82", "A", 0, 0, "Pedido não encontrado!"},
        {"billed", "81", "F", 1, 2, "Pedido já faturado. Nenhuma alteração será permitida."},
        {"shipped, not approved", "81", "P", 1, 0, "Pedido deve estar com situação \"Aprovado\"."},
        {"not shipped, not approved", "81", "C", 0, 0, "Pedido deve estar com situação \"Aprovado\"."},
        {"shipped: the change is declined", "81", "A", 1, 2, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new screen for each case, so that no dataset or dialog state is carried over from the
        // refusal before it.
        s.Destroi();
        situacao = QString::fromLatin1(c.situacao);
        expedido = c.expedido;
        itensExpedidos = c.expedidos;
        Mostra();
        // An empty text has the terminator as its first character, so the test is false and the
        // case expects the question, answered No, in place of a notice.
        if (*c.aviso)
            dialogs.Expect(QString::fromUtf8(c.aviso));
        else
            dialogs.Expect(QStringLiteral("Pedido já foi expedido. Deseja alterar os dados de expedição?"), mrNo);
        EXPECT_THROW(Procura(QString::fromLatin1(c.chave)), EAbort);
        // A refused order must not stay on screen: both datasets have to be closed again, even
        // where the order was found and read before the refusal.
        EXPECT_FALSE(f->Q_Pedido.Active());
        EXPECT_FALSE(f->Q_Item_Pedido.Active());
    }
}

// A key that is not a number is no refusal: the conversion error goes on to the
// exception dialog, and no order is read.
TEST_F(Expedicao, AKeyThatIsNotANumberRaisesTheConversionError)
{
    Mostra();
    EXPECT_THROW(Procura(QStringLiteral("8l")), EConvertError);
    EXPECT_FALSE(f->Q_Pedido.Active());
}

TEST_F(Expedicao, TheCompanyBoxOnAllFindsNoOrder)
{
    Mostra();
    // Key 0 is the entry for all companies. Order 81 exists in the script only for company 1, so
    // the same number that is found elsewhere gives no row here.
    f->combo_empresas->EditValue(Variant(0));
    dialogs.Expect(QStringLiteral("Pedido não encontrado!"));
    EXPECT_THROW(Procura(QStringLiteral("81")), EAbort);
}

TEST_F(Expedicao, AnOrderShownWithItsItems)
{
    Mostra();
    Procura(QStringLiteral("81"));
    ASSERT_TRUE(f->Q_Item_Pedido.Active());
    EXPECT_EQ(f->Q_Item_Pedido.RecordCount(), 2);
    EXPECT_EQ(f->dbtDescClientePedidoExpedicao->Caption(), QStringLiteral("MERCADO CENTRAL"));
    // After a search the focus is already on the shipped quantity, so the user can type without
    // first choosing a column.
    EXPECT_EQ(f->viewPedidoExpedicao->Controller.FocusedColumn(), f->viewPedidoExpedicaoQUANTIDADE_EXPEDIDO);
    EXPECT_EQ(f->Q_Item_Pedido.FieldByName(QStringLiteral("QUANTIDADE_PESO")).DisplayFormat(), QStringLiteral(",0.000"));
    f->Show();
    f->pgcPrincipal->ActivePage(f->tbsExpedicao);
    EXPECT_TRUE(SalvaTela(f->Widget()->grab().toImage(), QStringLiteral("faturamento_expedicao.png")));
}

TEST_F(Expedicao, EachTypedValueIsWrittenAtOnceAndTheItemIsNoLongerShipped)
{
    struct Caso {
        const char* nome;
        Variant quantidade, peso;
        const char* aviso;   // empty: accepted
    };
    // The limit is below zero, so 0 passes while -1 and -0.5 are refused. A null quantity is
    // refused with the same text as a negative one and is not taken as 0.
    const Caso casos[] = {
        {"zero is accepted", Variant(0.0), Variant(12.5), ""},
        {"a new weight", Variant(10.0), Variant(11.75), ""},
        {"negative quantity", Variant(-1.0), Variant(12.5), "A \"quantidade\" não pode ser menor que zero!"},
        {"empty quantity", Variant(Null), Variant(12.5), "A \"quantidade\" não pode ser menor que zero!"},
        {"negative weight", Variant(10.0), Variant(-0.5), "O \"peso\" não pode ser menor zero!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        s.Destroi();
        Mostra();
        Procura(QStringLiteral("81"));
        db->ClearLog();
        TQuery& itens = f->Q_Item_Pedido;
        itens.Edit();
        itens.FieldByName(QStringLiteral("QUANTIDADE_EXPEDIDO")).Value(c.quantidade);
        itens.FieldByName(QStringLiteral("QUANTIDADE_PESO")).Value(c.peso);
        if (*c.aviso) {
            dialogs.Expect(QString::fromUtf8(c.aviso));
            EXPECT_THROW(itens.Post(), EAbort);
            // The refusal comes before anything is sent. The row is still being edited after the
            // failed Post, so the edit is cancelled before the next round.
            EXPECT_EQ(db->Count(kAtualizaItem), 0);
            itens.Cancel();
            continue;
        }
        itens.Post();
        const ExecutedStatement* st = db->FindLast(kAtualizaItem);
        ASSERT_NE(st, nullptr);
        EXPECT_TRUE(st->Committed());
        // Changing a value takes back the item's shipped mark in the same statement, so a changed
        // item cannot remain marked as shipped.
        EXPECT_TRUE(st->SQL.contains(QStringLiteral("EXPEDIDO = 0")));
        EXPECT_EQ(st->Param(QStringLiteral("OLD_SEQUENCIAL_ITEM_PEDIDO")).ToDouble(), 901.0);
        EXPECT_EQ(st->Param(QStringLiteral("QUANTIDADE_EXPEDIDO")).ToDouble(), c.quantidade.ToDouble());
        EXPECT_EQ(st->Param(QStringLiteral("QUANTIDADE_PESO")).ToDouble(), c.peso.ToDouble());
        // Post alone must send, commit and settle the cached change; nothing may be left waiting
        // for a later save.
        EXPECT_FALSE(itens.UpdatesPending());
    }
}

TEST_F(Expedicao, ConcludingMarksEveryItemShipped)
{
    Mostra();
    Procura(QStringLiteral("81"));
    db->ClearLog();
    db->AllowUnmatched(true);   // the dashboard and the billing-date control it refreshes
    dialogs.Expect(QStringLiteral("Deseja concluir a expedição do pedido?"), mrYes);
    f->btnConcluirExpedicao->Click();
    db->AllowUnmatched(false);
    // This text has no tag after UPDATE, so it cannot match the per-item update. It is keyed by
    // the order and so covers both items in one statement.
    const ExecutedStatement* st = db->FindLast(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET EXPEDIDO = 1"));
    ASSERT_NE(st, nullptr);
    EXPECT_TRUE(st->Committed());
    EXPECT_EQ(st->Param(QStringLiteral("SEQUENCIAL_PEDIDO")).ToDouble(), 81.0);
    EXPECT_FALSE(f->Q_Pedido.Active());
    EXPECT_TRUE(f->edtPedidoExpedicao->Text().isEmpty());
}

TEST_F(Expedicao, AFailedConclusionRollsBack)
{
    Mostra();
    Procura(QStringLiteral("81"));
    // Registered after the search, so only the concluding update fails. The error must reach the
    // caller, leave no transaction open and keep the order loaded for another try.
    db->OnContaining(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET EXPEDIDO = 1")).Fails(QStringLiteral("ORA-00060: deadlock"));
    dialogs.Expect(QStringLiteral("Deseja concluir a expedição do pedido?"), mrYes);
    EXPECT_ANY_THROW(f->btnConcluirExpedicaoClick(nullptr));
    EXPECT_TRUE(f->Q_Pedido.Active()) << "the order stays on screen";
    EXPECT_FALSE(db->InTransaction());
}

TEST_F(Expedicao, EditingTheOrderOpensItsDetailForThisOrderOnly)
{
    Mostra();
    Procura(QStringLiteral("81"));
    db->OnDataSet(QStringLiteral("MainTable"))
        .Returns({Col("SEQUENCIAL_PEDIDO", ftFloat), Col("NUMERO_PEDIDO", ftFloat), Col("DATA_ENTREGA", ftDateTime),
                  Col("OBSERVACAO_NOTA", ftString, 400), Col("SEQUENCIAL_PEDIDO_ORIGEM", ftFloat), Col("NOTA_DEVOLUCAO", ftFloat),
                  Col("NUMERO_LACRE", ftString, 20), Col("DESCRICAO_CATEGORIA", ftString, 60), Col("CODIGO_EQUIPE_VENDA", ftFloat)},
                 {{81.0, 5081.0, s.Hoje(), QStringLiteral("Doca 1"), Null, Null, Null, Null, Null}});
    // The order detail's own opening (its parameters, client and credit) answers with no rows here.
    db->AllowUnmatched(true);
    db->OnContaining(QStringLiteral("from norva_fin.cliente cl, norva_fin.local_entrega l"))
        .ReturnsNothing({"SEQUENCIAL_LOCAL_ENTREGA", "ENDERECO_LOCAL_ENTREGA"});
    db->OnContaining(QStringLiteral("desc_modalidade")).ReturnsNothing({"CODIGO_MODALIDADE_FRETE", "DESC_MODALIDADE"});
    db->OnContaining(QStringLiteral("(rownum - 1) num_linha")).ReturnsNothing({"SEQUENCIAL_ITEM_PEDIDO"});
    db->OnContaining(QStringLiteral("/*prg#295*/ empresa.codigo_empresa")).ReturnsNothing({"CODIGO_EMPRESA", "EMPRESA"});
    bool mostrou = false;
    // Runs in place of the modal loop. The checks inside count only if the screen is really
    // opened, which is why mostrou is tested afterwards.
    modal.On(QStringLiteral("TF_DigitacaoPedidoDetalhe"), [&](TForm& tela) {
        mostrou = true;
        auto& d = static_cast<TF_DigitacaoPedidoDetalhe&>(tela);
        EXPECT_EQ(d.FEdicaoDoRomaneio, 1);
        EXPECT_TRUE(d.B_Novo->Enabled()) << "opening an order of a load list leaves the editor's new-record button as the editor set it";
        EXPECT_EQ(d.MainTable->State(), dsEdit);
        const ExecutedStatement* st = db->FindLast(QStringLiteral("FROM NORVA_VEN.PEDIDO PEDIDO"));
        EXPECT_NE(st, nullptr);
        // A plain test of the pointer, since ASSERT_NE returns without a value and cannot be used
        // in a lambda that returns a modal result.
        if (st) {
            EXPECT_TRUE(st->SQL.contains(QStringLiteral(" AND PEDIDO.DATA_EMISSAO = :DATA ")));
            EXPECT_TRUE(st->SQL.contains(QStringLiteral(" AND PEDIDO.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO ")));
            EXPECT_EQ(st->Param(QStringLiteral("SEQUENCIAL_PEDIDO")).ToDouble(), 81.0);
            // The order is looked up by its day, so the time of the scripted clock must have been
            // cut off the date parameter.
            EXPECT_EQ(st->Param(QStringLiteral("DATA")).ToDateTime(), FaturamentoScript::DefaultAgora().DatePart());
            EXPECT_EQ(st->Param(QStringLiteral("CONSULTA")).ToDouble(), 0.0);
        }
        // Even a cancelled edit is followed by a new search, as the check after the click shows.
        return mrCancel;
    });
    f->btnEditarPedido->Click();
    EXPECT_TRUE(mostrou);
    EXPECT_TRUE(f->Q_Item_Pedido.Active()) << "the search ran again";
}

} // namespace teste_expedicao
