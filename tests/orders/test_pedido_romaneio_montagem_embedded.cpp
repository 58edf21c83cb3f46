// The load-list builders on the embedded demo database: the Marchant rules, the loading
// order of a batch on a new, a chosen and a variant list, the refusals that leave nothing
// half-written, the removal with its renumbering and deletion, and the sending.
#include "orders/U_Adiciona_Pedido_Romaneio.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/dialogs/NumEdit.h"
#include "orders/U_DigitacaoPedido.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/embedded/PlsqlRunner.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Editors.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "tests/support/DemoEmbutido.h"
#include "support/DemoEmbutidoTeste.h"
#include "tests/support/SalvaTela.h"
#include <gtest/gtest.h>
#include <cmath>
#include <sqlite3.h>

namespace {
QString U8M(const char* s) { return QString::fromUtf8(s); }
const char* const kMarchantSozinho = " É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant ! ";
} // namespace

class MontagemRomaneio : public DemoEmbutidoTest {
protected:
    ModalScript modais;
    std::unique_ptr<TF_DigitacaoPedido> pedidos;
    std::unique_ptr<TF_AdicionaPedidoRomaneio> f;

    void SetUp() override
    {
        // Orders 2001, 2002 and 2003 of company 1 closed and on no list; 2000 stays billed on list 1000.
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = NULL, FECHADO = 1, SITUACAO = 'A', "
                                    "ORDEM_CARREGAMENTO = 0 WHERE SEQUENCIAL_PEDIDO IN (2001, 2002, 2003)"));
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET UTILIZA_ORDEM_ENTREGA = 0, VALIDA_CLIENTE_DEV_ROMANEIO = 0"));
        demo.Executa(QStringLiteral("UPDATE NORVA_RH.FUNCIONARIO SET ALTERAR_PEDIDOS = 0"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TIPO_COMISSAO (ID_TIPO_COMISSAO, DESCRICAO, COMPOSICAO) VALUES (5, 'REPASSE', 'R')"));
        pedidos = std::make_unique<TF_DigitacaoPedido>(nullptr);
        F_DigitacaoPedido = pedidos.get();
        pedidos->CodigoEmpresa = 1;
        pedidos->Show();
        pedidos->Data->Date(TDateTime(demo.Hoje().value - 5));
        pedidos->DataFinal->Date(demo.Hoje());
    }
    void TearDown() override
    {
        f.reset();
        F_DigitacaoPedido = nullptr;
        pedidos.reset();
    }
    // The order's client becomes its own representative under a passed-on commission.
    void Marchant(int pedido, int representante)
    {
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, NOME, ID_ENTIDADE, ID_TIPO_COMISSAO) "
                                    "SELECT %1, 'MARCHANT', C.ID_ENTIDADE, 5 FROM NORVA_FIN.CLIENTE C, NORVA_VEN.PEDIDO P "
                                    "WHERE P.SEQUENCIAL_PEDIDO = %2 AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE")
                         .arg(representante)
                         .arg(pedido));
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = %1 WHERE SEQUENCIAL_PEDIDO = %2").arg(representante).arg(pedido));
    }
    void Abre(bool carregamento = false)
    {
        if (carregamento)
            f = std::make_unique<TF_AdicionaPedidoRomaneioCarregamento>(nullptr);
        else
            f = std::make_unique<TF_AdicionaPedidoRomaneio>(nullptr);
        f->vFiltro_digitacao_pedido = QStringLiteral("R");
        f->Widget()->resize(1200, 640);
        f->Show();
    }
    void Seleciona(TDBGrid* grid, std::initializer_list<double> chaves)
    {
        TDataSet& q = *grid->DataSource()->DataSet();
        grid->SelectedRows.Clear();
        for (double c : chaves) {
            ASSERT_TRUE(q.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), c, {})) << c;
            grid->SelectedRows.CurrentRowSelected(true);
        }
    }
    bool Adiciona(std::initializer_list<double> chaves)
    {
        Seleciona(f->DBGrid1, chaves);
        try {
            f->b_AdicionaClick(nullptr);
        } catch (const EAbort&) {
            return false;
        }
        return true;
    }
    // "order:loading order" of the list's orders, by key.
    QStringList Lista(const QString& romaneio)
    {
        return demo.Valores(QStringLiteral("SELECT SEQUENCIAL_PEDIDO || ':' || ORDEM_CARREGAMENTO FROM NORVA_VEN.PEDIDO "
                                           "WHERE SEQUENCIAL_ROMANEIO = %1 ORDER BY SEQUENCIAL_PEDIDO")
                                .arg(romaneio));
    }
    int Romaneios() { return demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.ROMANEIO"))[0].toInt(); }
    // The browser lists the last five days' orders, all of one team of the user's, and may
    // hand them to the builder.
    void ListaPorEquipe()
    {
        pedidos->ComboPeriodo->SelectItem(6);   // "Periodo Personalizado"
        pedidos->Data->Date(TDateTime(demo.Hoje().value - 5));
        pedidos->DataFinal->Date(demo.Hoje());
        pedidos->B_LocalizaClick(nullptr);
        // The company selects by team: the listed orders belong to one.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.EQUIPE_VENDA (ID_EQUIPE_VENDA, CODIGO_EQUIPE_VENDA, DESCRICAO) VALUES (77, 'E77', 'EQUIPE')"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.EQUIPE_VENDA_USUARIO (ID_EQUIPE_VENDA, USERNAME) VALUES (77, 'NORVA')"));
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET ID_EQUIPE_VENDA = 77 WHERE SEQUENCIAL_PEDIDO IN (2001, 2002, 2003)"));
        pedidos->B_Carregamento->Enabled(true);
    }
    // Asked for a new list, the user declines and picks the existing list 1500.
    void EscolheORomaneio1500()
    {
        dialogs.Expect(QStringLiteral("Deseja gerar um novo romaneio? "), mrNo);
        modais.On(QStringLiteral("TF_DigitacaoPedidoSelecionaRomaneio"), [](TForm& tela) {
            auto& d = static_cast<TF_DigitacaoPedidoSelecionaRomaneio&>(tela);
            d.NumEdit1->Value(1500);
            d.B_SairClick(nullptr);
            return mrOk;
        });
    }
};

TEST_F(MontagemRomaneio, ANewListNumbersItsOrdersByPositionAndShowsThemWithTheirWeight)
{
    Abre();
    ASSERT_EQ(f->Q_Pedidos->RecordCount(), 3);
    const int antes = Romaneios();
    ASSERT_TRUE(Adiciona({2003, 2001, 2002}));
    EXPECT_EQ(Romaneios(), antes + 1);
    const QString chave = f->sequencial_romaneio;
    EXPECT_EQ(Lista(chave), (QStringList{QStringLiteral("2001:1"), QStringLiteral("2002:2"), QStringLiteral("2003:3")}));
    // The shipped flag is not written by the builder: the stand-in, without a default, keeps it null.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT USUARIO_VISTO || '/' || NVL(TO_CHAR(EXPEDIDO), '-') || '/' || CODIGO_EMPRESA "
                                          "FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = %1").arg(chave)),
              QStringList{QStringLiteral("NORVA/-/1")});
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT DISTINCT USUARIO_INCLUSAO_ROMANEIO FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = %1").arg(chave)),
              QStringList{QStringLiteral("NORVA")});
    EXPECT_EQ(f->GroupBox2->Caption(), QStringLiteral(" Romaneio Número - ") + chave);
    EXPECT_EQ(f->Label4->Caption(), QStringLiteral("3"));
    EXPECT_TRUE(f->Label5->Caption().endsWith(QStringLiteral(" KG")));
    EXPECT_TRUE(f->Q_Pedidos->IsEmpty());
    EXPECT_FALSE(f->B_Sair->Enabled());
    EXPECT_TRUE(f->b_enviar->Enabled());
    EXPECT_TRUE(SalvaTela(f->Widget()->grab().toImage(), QStringLiteral("pedido_romaneio_montagem.png")));
}

// The builder's writes are not grouped: a database error on the second order of a batch
// keeps the new list and the first order on it.
TEST_F(MontagemRomaneio, AnErrorMidBatchKeepsTheNewListAndTheOrdersAttachedBeforeIt)
{
    // Another session holds order 2002: its update fails.
    ASSERT_EQ(sqlite3_exec(demo.Conexao->Handle(),
                           "CREATE TRIGGER \"NORVA_VEN.PEDIDO_TRAVADO\" BEFORE UPDATE OF SEQUENCIAL_ROMANEIO ON \"NORVA_VEN.PEDIDO\" "
                           "WHEN NEW.SEQUENCIAL_PEDIDO = 2002 AND NEW.SEQUENCIAL_ROMANEIO IS NOT NULL "
                           "BEGIN SELECT RAISE(ABORT, 'ORA-00054: resource busy'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    Abre();
    const int antes = Romaneios();
    Seleciona(f->DBGrid1, {2001, 2002, 2003});
    EXPECT_ANY_THROW(f->b_AdicionaClick(nullptr));
    EXPECT_EQ(Romaneios(), antes + 1) << "the new list stays";
    const QString chave = f->sequencial_romaneio;
    ASSERT_FALSE(chave.isEmpty());
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT SEQUENCIAL_PEDIDO FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = %1").arg(chave)),
              QStringList{QStringLiteral("2001")});
}

TEST_F(MontagemRomaneio, TheMarchantRulesOfANewList)
{
    Marchant(2002, 21);
    Marchant(2003, 22);
    Abre();
    const int antes = Romaneios();
    // Two Marchant orders alone: refused, nothing created.
    dialogs.Expect(U8M(kMarchantSozinho));
    EXPECT_FALSE(Adiciona({2002, 2003}));
    EXPECT_EQ(Romaneios(), antes);
    // A Marchant order among others: announced and left out.
    dialogs.Expect(U8M(" É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant! Os pedidos: 2002, "
                       "não serão incluidos no romaneio!"));
    ASSERT_TRUE(Adiciona({2001, 2002}));
    EXPECT_EQ(Lista(f->sequencial_romaneio), QStringList{QStringLiteral("2001:1")});
    // The list on screen takes no Marchant order.
    dialogs.Expect(U8M(" É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant! Os pedidos: 2003, "
                       "não serão incluidos no romaneio!"));
    EXPECT_FALSE(Adiciona({2003}));
    EXPECT_EQ(Lista(f->sequencial_romaneio), QStringList{QStringLiteral("2001:1")});
    // Emptied, the screen makes the single Marchant order a list of its own.
    f->b_Remove_TodosClick(nullptr);
    ASSERT_TRUE(Adiciona({2003}));
    EXPECT_EQ(Lista(f->sequencial_romaneio), QStringList{QStringLiteral("2003:1")});
    dialogs.Expect(U8M("O Romaneio já possui um representante Marchant. Crie um novo Romaneio!! "));
    EXPECT_FALSE(Adiciona({2001}));
}

// On a list already on screen the row the user stands on decides the Marchant announcement:
// a Marchant order selected elsewhere is left out silently; standing on one announces it.
TEST_F(MontagemRomaneio, OnAListOnScreenTheCurrentRowDecidesTheMarchantAnnouncement)
{
    Marchant(2002, 21);
    Abre();
    ASSERT_TRUE(Adiciona({2001}));
    const QString chave = f->sequencial_romaneio;
    // Standing on 2003, with the Marchant order 2002 selected too: no message, 2003 joins.
    ASSERT_TRUE(Adiciona({2002, 2003}));
    EXPECT_EQ(Lista(chave), (QStringList{QStringLiteral("2001:1"), QStringLiteral("2003:2")}));
    // Standing on the Marchant order 2002 alone: announced, and nothing else to attach.
    dialogs.Expect(U8M(" É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant! Os pedidos: 2002, "
                       "não serão incluidos no romaneio!"));
    EXPECT_FALSE(Adiciona({2002}));
    EXPECT_EQ(Lista(chave), (QStringList{QStringLiteral("2001:1"), QStringLiteral("2003:2")}));
}

TEST_F(MontagemRomaneio, AChosenListContinuesItsNumberingAndTheVariantGivesTheBatchOneNumber)
{
    // List 1500 of the user in region 1 already holds order 2000 at loading order 4.
    demo.Executa(QStringLiteral("UPDATE NORVA_RH.FUNCIONARIO SET ALTERAR_PEDIDOS = 1"));
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.REGIAO_VENDA SET NOME = 'RP'"));
    for (const bool carregamento : {false, true}) {
        SCOPED_TRACE(carregamento);
        demo.Executa(QStringLiteral("DELETE FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 1500"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, SEQUENCIAL_REGIAO_VENDA, "
                                    "USUARIO_VISTO, EXPEDIDO) VALUES (1500, 1, SYSDATE, 1, 'NORVA', 0)"));
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = NULL, ORDEM_CARREGAMENTO = 0 WHERE SEQUENCIAL_PEDIDO IN (2001, 2002, 2003)"));
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 1500, ORDEM_CARREGAMENTO = 4 WHERE SEQUENCIAL_PEDIDO = 2000"));
        Abre(carregamento);
        EscolheORomaneio1500();
        ASSERT_TRUE(Adiciona({2001, 2002, 2003}));
        EXPECT_EQ(f->sequencial_romaneio, QStringLiteral("1500"));
        EXPECT_EQ(f->existe_romaneio, 1);
        const QStringList esperado = carregamento ? QStringList{QStringLiteral("2000:4"), QStringLiteral("2001:7"), QStringLiteral("2002:7"), QStringLiteral("2003:7")}
                                                  : QStringList{QStringLiteral("2000:4"), QStringLiteral("2001:5"), QStringLiteral("2002:6"), QStringLiteral("2003:7")};
        EXPECT_EQ(Lista(QStringLiteral("1500")), esperado);
        f.reset();
    }
}

TEST_F(MontagemRomaneio, NoSelectionAttachesNothingAndAConcurrentAttachIsWonByTheLastUpdate)
{
    Abre();
    const int antes = Romaneios();
    f->DBGrid1->SelectedRows.Clear();
    dialogs.Expect(U8M("Selecione o(s) pedido(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !"));
    EXPECT_THROW(f->b_AdicionaClick(nullptr), EAbort);
    EXPECT_EQ(Romaneios(), antes);
    // Another user puts 2002 on list 1001 after this screen listed it: this attach, the
    // later one, takes it.
    Seleciona(f->DBGrid1, {2001, 2002});
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 1001 WHERE SEQUENCIAL_PEDIDO = 2002"));
    f->b_AdicionaClick(nullptr);
    EXPECT_EQ(Romaneios(), antes + 1);
    EXPECT_EQ(Lista(f->sequencial_romaneio), (QStringList{QStringLiteral("2001:1"), QStringLiteral("2002:2")}));
}

// An order the production check leaves out keeps its place in the numbering of a chosen list.
TEST_F(MontagemRomaneio, AnOrderLeftOutOfABatchKeepsItsPlaceInTheNumbering)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_RH.FUNCIONARIO SET ALTERAR_PEDIDOS = 1"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, SEQUENCIAL_REGIAO_VENDA, "
                                "USUARIO_VISTO, EXPEDIDO) VALUES (1500, 1, SYSDATE, 1, 'NORVA', 0)"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 1500, ORDEM_CARREGAMENTO = 4 WHERE SEQUENCIAL_PEDIDO = 2000"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_PCP.PARAMETROS (CODIGO_EMPRESA, UTILIZA_PRODUCAO_ENCOMENDA) VALUES (1, 1)"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET SITUACAO_PRODUCAO = 'PR' WHERE SEQUENCIAL_PEDIDO = 2002"));
    Abre();
    EscolheORomaneio1500();
    dialogs.Expect(U8M("Atenção! Pedido 2002 está em produção! É necessário fazer a Liberação para Expedição antes de incluir no Romaneio."));
    ASSERT_TRUE(Adiciona({2001, 2002, 2003}));
    EXPECT_EQ(Lista(QStringLiteral("1500")), (QStringList{QStringLiteral("2000:4"), QStringLiteral("2001:5"), QStringLiteral("2003:7")}));
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT NVL(SEQUENCIAL_ROMANEIO, 0) || ':' || ORDEM_CARREGAMENTO FROM NORVA_VEN.PEDIDO "
                                          "WHERE SEQUENCIAL_PEDIDO = 2002")),
              QStringList{QStringLiteral("0:6")})
        << "numbered with its batch before its checks left it out";
}

// The variant's ">>" refuses only when the current row counts several Marchant orders;
// otherwise every row goes, a Marchant order among the others included.
TEST_F(MontagemRomaneio, TheVariantsAddAllChecksOnlyTheCurrentRowsMarchantCount)
{
    Marchant(2002, 21);
    Abre(true);
    const int antes = Romaneios();
    ASSERT_TRUE(f->Q_Pedidos->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 2002.0, {}));
    ASSERT_EQ(f->Q_Pedidos->FieldByName(QStringLiteral("QTDE_MARCHANT")).AsInteger(), 1);
    f->b_Adiciona_TodosClick(nullptr);
    EXPECT_EQ(Romaneios(), antes + 1);
    EXPECT_EQ(Lista(f->sequencial_romaneio), (QStringList{QStringLiteral("2001:1"), QStringLiteral("2002:2"), QStringLiteral("2003:3")}));
    // Two Marchant orders of the same day and region: the current row counts two.
    f.reset();
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = NULL, ORDEM_CARREGAMENTO = 0 WHERE SEQUENCIAL_PEDIDO IN (2001, 2002, 2003)"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET DATA_EMISSAO = (SELECT DATA_EMISSAO FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2002), "
                                "SEQUENCIAL_REGIAO_VENDA = (SELECT SEQUENCIAL_REGIAO_VENDA FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2002) "
                                "WHERE SEQUENCIAL_PEDIDO = 2003"));
    Marchant(2003, 22);
    Abre(true);
    const int depois = Romaneios();
    ASSERT_TRUE(f->Q_Pedidos->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 2002.0, {}));
    ASSERT_EQ(f->Q_Pedidos->FieldByName(QStringLiteral("QTDE_MARCHANT")).AsInteger(), 2);
    dialogs.Expect(U8M(kMarchantSozinho));
    EXPECT_THROW(f->b_Adiciona_TodosClick(nullptr), EAbort);
    EXPECT_EQ(Romaneios(), depois);
}

// The variant's ">>" counts the Marchant orders of the row the user stands on, not of the
// first row the list shows once it is read again.
TEST_F(MontagemRomaneio, TheVariantsAddAllCountsTheMarchantOrdersOfTheRowTheUserStandsOn)
{
    struct Caso {
        int marchant1, marchant2;   // the two Marchant orders, issued on the same day
        int outro;                  // the order of another day
        double atual;               // the row the user stands on
        bool recusa;
    };
    for (const Caso& c : {Caso{2002, 2003, 2001, 2002, true}, Caso{2001, 2002, 2003, 2003, false}}) {
        SCOPED_TRACE(c.atual);
        f.reset();
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = NULL, ORDEM_CARREGAMENTO = 0, "
                                    "CODIGO_REPRESENTANTE = (SELECT CODIGO_REPRESENTANTE FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2000), "
                                    "SEQUENCIAL_REGIAO_VENDA = 1 WHERE SEQUENCIAL_PEDIDO IN (2001, 2002, 2003)"));
        demo.Executa(QStringLiteral("DELETE FROM NORVA_FIN.REPRESENTANTE WHERE CODIGO_REPRESENTANTE IN (21, 22)"));
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET DATA_EMISSAO = TRUNC(SYSDATE) - 2 WHERE SEQUENCIAL_PEDIDO IN (%1, %2)")
                         .arg(c.marchant1)
                         .arg(c.marchant2));
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET DATA_EMISSAO = TRUNC(SYSDATE) - 1 WHERE SEQUENCIAL_PEDIDO = %1").arg(c.outro));
        Marchant(c.marchant1, 21);
        Marchant(c.marchant2, 22);
        Abre(true);
        const int antes = Romaneios();
        ASSERT_EQ(f->Q_Pedidos->RecordCount(), 3);
        f->Q_Pedidos->First();
        ASSERT_EQ(f->Q_Pedidos->FieldByName(QStringLiteral("QTDE_MARCHANT")).AsInteger(), c.recusa ? 0 : 2) << "the first row";
        ASSERT_TRUE(f->Q_Pedidos->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), c.atual, {}));
        ASSERT_EQ(f->Q_Pedidos->FieldByName(QStringLiteral("QTDE_MARCHANT")).AsInteger(), c.recusa ? 2 : 0) << "the current row";
        if (c.recusa) {
            dialogs.Expect(U8M(kMarchantSozinho));
            EXPECT_THROW(f->b_Adiciona_TodosClick(nullptr), EAbort);
            EXPECT_EQ(Romaneios(), antes);
        } else {
            f->b_Adiciona_TodosClick(nullptr);
            EXPECT_EQ(Romaneios(), antes + 1);
            EXPECT_EQ(Lista(f->sequencial_romaneio).size(), 3);
        }
    }
}

// The variant's ">>" onto the list on screen attaches order by order: a cost-object refusal
// stops the walk and the orders before it stay attached.
TEST_F(MontagemRomaneio, TheVariantsAddAllOntoAListOnScreenKeepsWhatItAttachedBeforeARefusal)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.CATEGORIA_PEDIDO SET CODIGO_OBJETO_CUSTO = NULL WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.CATEGORIA_PEDIDO SET CODIGO_OBJETO_CUSTO = 77 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 2"));
    Abre(true);
    ASSERT_TRUE(Adiciona({2001}));
    const QString chave = f->sequencial_romaneio;
    ASSERT_EQ(Lista(chave), QStringList{QStringLiteral("2001:1")});
    ASSERT_EQ(f->Q_Pedidos->RecordCount(), 2);
    dialogs.Expect(U8M("A categoria do pedido (2003) não possui o mesmo objeto de custo do romaneio!"));
    EXPECT_THROW(f->b_Adiciona_TodosClick(nullptr), EAbort);
    EXPECT_EQ(Lista(chave), (QStringList{QStringLiteral("2001:1"), QStringLiteral("2002:2")}));
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2003 AND SEQUENCIAL_ROMANEIO IS NULL")),
              QStringList{QStringLiteral("1")});
}

// The variant's ">" onto a new list on screen gives the batch the list's order count.
TEST_F(MontagemRomaneio, TheVariantsBatchOntoAListOnScreenTakesTheListsOrderCount)
{
    Abre(true);
    ASSERT_TRUE(Adiciona({2001}));
    const QString chave = f->sequencial_romaneio;
    ASSERT_TRUE(Adiciona({2002, 2003}));
    EXPECT_EQ(Lista(chave), (QStringList{QStringLiteral("2001:1"), QStringLiteral("2002:3"), QStringLiteral("2003:3")}));
}

// The variant's ">" onto a list holding a Marchant order is refused while the current
// available row is of a passed-on commission, whatever rows are selected.
TEST_F(MontagemRomaneio, TheVariantRefusesAddingToAMarchantListWhileTheCurrentRowIsOfAPassedOnCommission)
{
    Marchant(2003, 22);
    // Order 2002 goes through the same passed-on representative.
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = 22 WHERE SEQUENCIAL_PEDIDO = 2002"));
    Abre(true);
    ASSERT_TRUE(Adiciona({2003}));
    const QString chave = f->sequencial_romaneio;
    struct Caso {
        double atual;
        bool recusa;
    };
    for (const Caso& c : {Caso{2002, true}, Caso{2001, false}}) {
        SCOPED_TRACE(c.atual);
        Seleciona(f->DBGrid1, {2001});
        ASSERT_TRUE(f->Q_Pedidos->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), c.atual, {}));
        if (c.recusa) {
            dialogs.Expect(U8M("O Romaneio já possui um represente Marchant. Crie um novo Romaneio!! "));
            EXPECT_THROW(f->b_AdicionaClick(nullptr), EAbort);
            EXPECT_EQ(Lista(chave).size(), 1);
        } else {
            f->b_AdicionaClick(nullptr);
            EXPECT_EQ(Lista(chave).size(), 2);
        }
    }
}

TEST_F(MontagemRomaneio, ARoutedListRefusesAUserWithoutThePermission)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_RH.FUNCIONARIO SET ALTERAR_PEDIDOS = 1, PERMITE_ALTERAR_ROM_INTEGRADO = 0"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET LAYOUT_EXPORTACAO_DADOS = 3 WHERE CODIGO_EMPRESA = 1"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, SEQUENCIAL_REGIAO_VENDA, "
                                "USUARIO_VISTO, EXPEDIDO) VALUES (1500, 1, SYSDATE, 1, 'NORVA', 0)"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 1500, ORDEM_CARREGAMENTO = 1 WHERE SEQUENCIAL_PEDIDO = 2000"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.PEDIDO_INTEGRACAO (ID_PEDIDO_INTEGRACAO, SEQUENCIAL_PEDIDO, SITUACAO_INTEGRACAO) VALUES (9, 2000, 'E')"));
    Abre();
    EscolheORomaneio1500();
    dialogs.Expect(U8M("Atenção! Usuário sem permissão para alterar a carga de um romaneio que já foi integrado no Pathfind! Verifique!"));
    EXPECT_FALSE(Adiciona({2001}));
    EXPECT_EQ(Lista(QStringLiteral("1500")), QStringList{QStringLiteral("2000:1")});
}

// Removals take effect statement by statement: when the emptied list cannot be deleted,
// the orders are off it all the same.
TEST_F(MontagemRomaneio, AnErrorDeletingTheEmptiedListKeepsTheOrdersTakenOff)
{
    Abre();
    ASSERT_TRUE(Adiciona({2001}));
    const QString chave = f->sequencial_romaneio;
    ASSERT_EQ(sqlite3_exec(demo.Conexao->Handle(),
                           "CREATE TRIGGER \"NORVA_VEN.ROMANEIO_TRAVADO\" BEFORE DELETE ON \"NORVA_VEN.ROMANEIO\" "
                           "BEGIN SELECT RAISE(ABORT, 'ORA-00054: resource busy'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    Seleciona(f->DBGrid2, {2001});
    EXPECT_ANY_THROW(f->b_RemoveClick(nullptr));
    EXPECT_TRUE(Lista(chave).isEmpty()) << "the order is off the list";
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = %1").arg(chave)),
              QStringList{QStringLiteral("1")});
}

TEST_F(MontagemRomaneio, RemovalRefusesABilledOrderRenumbersAndDeletesTheEmptiedList)
{
    Abre();
    ASSERT_TRUE(Adiciona({2001, 2002, 2003}));
    const QString chave = f->sequencial_romaneio;
    // A billed order among the selection refuses the whole removal.
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET SITUACAO = 'F' WHERE SEQUENCIAL_PEDIDO = 2003"));
    f->AbreRomaneio();
    Seleciona(f->DBGrid2, {2001, 2003});
    dialogs.Expect(U8M("Operação não Permitida! O Pedido (2003), está Faturado!"));
    EXPECT_THROW(f->b_RemoveClick(nullptr), EAbort);
    EXPECT_EQ(Lista(chave).size(), 3);
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET SITUACAO = 'A' WHERE SEQUENCIAL_PEDIDO = 2003"));
    f->AbreRomaneio();
    // "<" on the first leaves the other two numbered 1 and 2; the orders taken off pass under
    // key 0 of the hand-over table, which an earlier hand-over's row does not survive.
    demo.Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 2000)"));
    Seleciona(f->DBGrid2, {2001});
    f->b_RemoveClick(nullptr);
    EXPECT_EQ(Lista(chave), (QStringList{QStringLiteral("2002:1"), QStringLiteral("2003:2")}));
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT SEQUENCIAL_ROMANEIO FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2000")),
              QStringList{QStringLiteral("1000")}) << "the stale key takes nothing off";
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT ORDEM_CARREGAMENTO FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2001")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(f->Label4->Caption(), QStringLiteral("2"));
    // A shipped lot on any order of the list disables "<" and "<<".
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, QUANTIDADE) VALUES (1, 3004, 1)"));
    f->AbreRomaneio();
    f->Q_Pedido_Romaneio->First();
    EXPECT_FALSE(f->b_Remove->Enabled());
    EXPECT_FALSE(f->b_Remove_Todos->Enabled());
    demo.Executa(QStringLiteral("DELETE FROM NORVA_VEN.ITEM_PEDIDO_LOTE WHERE ID_ITEM_PEDIDO_LOTE = 1"));
    f->AbreRomaneio();
    EXPECT_TRUE(f->b_Remove->Enabled());
    // Emptied, the list this user made goes.
    Seleciona(f->DBGrid2, {2002, 2003});
    f->b_RemoveClick(nullptr);
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = %1").arg(chave)), QStringList{QStringLiteral("0")});
    EXPECT_EQ(f->Label4->Caption(), QStringLiteral("0"));
    EXPECT_EQ(f->Label5->Caption(), QStringLiteral("0.000"));
    EXPECT_EQ(f->GroupBox2->Caption(), QStringLiteral("Romaneio"));
    EXPECT_TRUE(f->B_Sair->Enabled());
    EXPECT_FALSE(f->b_enviar->Enabled());
}

TEST_F(MontagemRomaneio, SendingReversesUnderTheDeliveryOrderAndRollsBackWithoutParameters)
{
    struct Caso {
        const char* quadro;   // how the parameters stand
        bool carregamento;
        QStringList esperado;
        bool enviado;
    };
    const Caso casos[] = {
        {"reverse", false, {QStringLiteral("2001:3"), QStringLiteral("2002:2"), QStringLiteral("2003:1")}, true},
        {"keep", false, {QStringLiteral("2001:1"), QStringLiteral("2002:2"), QStringLiteral("2003:3")}, true},
        {"reverse", true, {QStringLiteral("2001:1"), QStringLiteral("2002:2"), QStringLiteral("2003:3")}, true},
        {"none", false, {QStringLiteral("2001:1"), QStringLiteral("2002:2"), QStringLiteral("2003:3")}, false},
    };
    int sefaz = 0;
    TF_AdicionaPedidoRomaneio::ConsultaClientesSefaz = [&sefaz](TForm&, double) { return ++sefaz > 0; };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.quadro) + (c.carregamento ? " variant" : ""));
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = NULL, ORDEM_CARREGAMENTO = 0 WHERE SEQUENCIAL_PEDIDO IN (2001, 2002, 2003)"));
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET UTILIZA_ORDEM_ENTREGA = %1").arg(QString::fromLatin1(c.quadro) == QLatin1String("reverse") ? 1 : 0));
        Abre(c.carregamento);
        ASSERT_TRUE(Adiciona({2001, 2002, 2003}));
        const QString chave = f->sequencial_romaneio;
        if (QString::fromLatin1(c.quadro) == QLatin1String("none")) {
            demo.Executa(QStringLiteral("DELETE FROM NORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1"));
            dialogs.Expect(U8M("É necessário configurar o tipo da ordem do romaneio \nno programa de parâmetros de vendas. "));
        }
        const int consultas = sefaz;
        f->Edit1->Text(QStringLiteral("doca 3"));
        try {
            f->b_EnviarClick(nullptr);
        } catch (const EAbort&) {
        }
        EXPECT_EQ(Lista(chave), c.esperado);
        EXPECT_EQ(demo.Valores(QStringLiteral("SELECT NVL(EXPEDIDO, 0) || '/' || NVL(OBSERVACOES, '-') FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = %1").arg(chave)),
                  QStringList{c.enviado ? QStringLiteral("1/doca 3") : QStringLiteral("0/-")});
        EXPECT_EQ(sefaz - consultas, c.carregamento ? 1 : 0) << "only the variant always asks SEFAZ here";
        EXPECT_EQ(f->RomaneioNaTela(), !c.enviado);
        f.reset();
    }
    TF_AdicionaPedidoRomaneio::ConsultaClientesSefaz = nullptr;
}

TEST_F(MontagemRomaneio, ClosingWithOrdersAsksOrIsRefusedByTheVariant)
{
    Abre();
    ASSERT_TRUE(Adiciona({2001}));
    const QString chave = f->sequencial_romaneio;
    dialogs.Expect(U8M("Deseja enviar o romaneio gerado para expedição ?"), mrNo);
    bool pode = true;
    f->FormCloseQuery(nullptr, pode);
    EXPECT_TRUE(pode);
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = %1").arg(chave)), QStringList{QStringLiteral("0")})
        << "No empties the list, which this user made";
    f.reset();
    Abre(true);
    ASSERT_TRUE(Adiciona({2002}));
    pode = true;
    f->FormCloseQuery(nullptr, pode);
    EXPECT_FALSE(pode);
}

TEST_F(MontagemRomaneio, TheBrowserHandsItsListedOrdersToTheBuilderOfItsCompanysKind)
{
    ListaPorEquipe();
    ASSERT_GE(pedidos->MainTable->RecordCount(), 3);
    // Without the right nothing is handed over.
    demo.Executa(QStringLiteral("UPDATE NORVA_RH.FUNCIONARIO SET PERMITE_GERAR_ROM_TELA_PEDIDO = 0"));
    dialogs.Expect(U8M("Atenção! Usuário sem permissão para gerar romaneio! Verifique!"));
    EXPECT_THROW(pedidos->B_CarregamentoClick(nullptr), EAbort);
    demo.Executa(QStringLiteral("UPDATE NORVA_RH.FUNCIONARIO SET PERMITE_GERAR_ROM_TELA_PEDIDO = 1"));
    struct Caso {
        int parametro;
        const char* classe;
    };
    for (const Caso& c : {Caso{0, "TF_AdicionaPedidoRomaneio"}, Caso{1, "TF_AdicionaPedidoRomaneioCarregamento"}}) {
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET UTILIZA_ORDEM_CARREGAMENTO = %1 WHERE CODIGO_EMPRESA = 1").arg(c.parametro));
        QStringList listados;
        QString texto;
        modais.On(QString::fromLatin1(c.classe), [&](TForm& tela) {
            auto& b = static_cast<TF_AdicionaPedidoRomaneio&>(tela);
            texto = b.Q_Pedidos->SQL.Text();
            for (b.Q_Pedidos->First(); !b.Q_Pedidos->Eof(); b.Q_Pedidos->Next())
                listados << b.Q_Pedidos->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsString();
            EXPECT_EQ(F_AdicionaPedidoRomaneio.get() != nullptr || F_AdicionaPedidoRomaneioCarregamento.get() != nullptr, true);
            return mrOk;
        });
        pedidos->B_CarregamentoClick(nullptr);
        EXPECT_EQ(listados, (QStringList{QStringLiteral("2001"), QStringLiteral("2002"), QStringLiteral("2003")})) << c.classe;
        // The builder narrows its list to the handed orders and the user's own; its loading
        // variant's statements carry neither.
        EXPECT_EQ(texto.contains(QStringLiteral("C.CHAVE = 2")), c.parametro == 0) << c.classe;
        EXPECT_EQ(texto.contains(QStringLiteral(":VISUALIZA_PEDIDOS_USUARIO")), c.parametro == 0) << c.classe;
        EXPECT_FALSE(texto.contains(QStringLiteral("/*FILTRO_PEDIDOS*/"))) << c.classe;
        EXPECT_EQ(F_AdicionaPedidoRomaneio.get(), nullptr);
        EXPECT_EQ(F_AdicionaPedidoRomaneioCarregamento.get(), nullptr);
    }
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA.CLAUSULA_IN WHERE CHAVE = 2 AND NUMERO IN (2000, 2001, 2002, 2003)")),
              QStringList{QStringLiteral("4")});
}

// Date fields changed after the search do not move the builder's period: it lists over the
// last search's. The loading variant takes the fields as they show now.
TEST_F(MontagemRomaneio, TheBuilderListsOverTheLastSearchsPeriodTheVariantOverTheFieldsShownNow)
{
    ListaPorEquipe();
    ASSERT_GE(pedidos->MainTable->RecordCount(), 3);
    const double hoje = demo.Hoje().value;
    pedidos->Data->Date(TDateTime(hoje - 40));   // changed, not searched again
    pedidos->DataFinal->Date(TDateTime(hoje - 30));
    demo.Executa(QStringLiteral("UPDATE NORVA_RH.FUNCIONARIO SET PERMITE_GERAR_ROM_TELA_PEDIDO = 1"));
    struct Caso {
        int parametro;
        const char* classe;
        double inicio, fim;
    };
    for (const Caso& c : {Caso{0, "TF_AdicionaPedidoRomaneio", hoje - 5, hoje}, Caso{1, "TF_AdicionaPedidoRomaneioCarregamento", hoje - 40, hoje - 30}}) {
        SCOPED_TRACE(c.classe);
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET UTILIZA_ORDEM_CARREGAMENTO = %1 WHERE CODIGO_EMPRESA = 1").arg(c.parametro));
        double inicio = 0, fim = 0;
        modais.On(QString::fromLatin1(c.classe), [&](TForm& tela) {
            auto& b = static_cast<TF_AdicionaPedidoRomaneio&>(tela);
            inicio = std::floor(b.Q_Pedidos->ParamByName(QStringLiteral("DATA_INICIAL")).AsDateTime().value);
            fim = std::floor(b.Q_Pedidos->ParamByName(QStringLiteral("DATA_FINAL")).AsDateTime().value);
            return mrOk;
        });
        pedidos->B_CarregamentoClick(nullptr);
        EXPECT_DOUBLE_EQ(inicio, std::floor(c.inicio));
        EXPECT_DOUBLE_EQ(fim, std::floor(c.fim));
    }
}

// ">>" onto a list on screen numbers each order after the list's last row as it stands, one
// by one, without renumbering the list; an order the production check leaves out has already
// taken its number.
TEST_F(MontagemRomaneio, AddingAllOntoAListOnScreenNumbersEachOrderAfterTheListsLastRow)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_PCP.PARAMETROS (CODIGO_EMPRESA, UTILIZA_PRODUCAO_ENCOMENDA) VALUES (1, 1)"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET SITUACAO_PRODUCAO = 'PR' WHERE SEQUENCIAL_PEDIDO = 2003"));
    Abre();
    ASSERT_TRUE(Adiciona({2001}));
    const QString chave = f->sequencial_romaneio;
    ASSERT_EQ(f->existe_romaneio, 0);
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = 5 WHERE SEQUENCIAL_PEDIDO = 2001"));
    dialogs.Expect(U8M("Atenção! Pedido 2003 está em produção! É necessário fazer a Liberação para Expedição antes de incluir no Romaneio."));
    f->b_Adiciona_TodosClick(nullptr);
    EXPECT_EQ(Lista(chave), (QStringList{QStringLiteral("2001:5"), QStringLiteral("2002:6")}));
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT NVL(SEQUENCIAL_ROMANEIO, 0) || ':' || ORDEM_CARREGAMENTO FROM NORVA_VEN.PEDIDO "
                                          "WHERE SEQUENCIAL_PEDIDO = 2003")),
              QStringList{QStringLiteral("0:7")});
    EXPECT_FALSE(f->B_Sair->Enabled());
    EXPECT_TRUE(f->b_enviar->Enabled());
}

// The loading variant may be left while its list on screen holds no order: a batch whose
// every order is refused leaves "Sair" usable; a list with orders locks it.
TEST_F(MontagemRomaneio, TheVariantMayBeLeftWhileItsListOnScreenHoldsNoOrder)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_PCP.PARAMETROS (CODIGO_EMPRESA, UTILIZA_PRODUCAO_ENCOMENDA) VALUES (1, 1)"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET SITUACAO_PRODUCAO = 'PR' WHERE SEQUENCIAL_PEDIDO = 2002"));
    Abre(true);
    dialogs.Expect(U8M("Atenção! Pedido 2002 está em produção! É necessário fazer a Liberação para Expedição antes de incluir no Romaneio."));
    ASSERT_TRUE(Adiciona({2002}));
    ASSERT_TRUE(f->Q_Pedido_Romaneio->Active());
    EXPECT_TRUE(f->Q_Pedido_Romaneio->IsEmpty());
    EXPECT_TRUE(f->B_Sair->Enabled());
    EXPECT_FALSE(f->b_Remove->Enabled());
    ASSERT_TRUE(Adiciona({2001}));
    EXPECT_FALSE(f->B_Sair->Enabled());
    EXPECT_TRUE(f->b_Remove->Enabled());
}

// After ">>" onto a list on screen the available list ends its period at the browser's
// end-date field; any other reload ends it where the browser's last search did.
TEST_F(MontagemRomaneio, TheReloadAfterAddingAllOntoAListOnScreenEndsAtTheBrowsersEndDateField)
{
    ListaPorEquipe();
    const double hoje = demo.Hoje().value;
    pedidos->DataFinal->Date(TDateTime(hoje - 1));   // changed, not searched again
    Abre();
    const auto fim = [this] { return std::floor(f->Q_Pedidos->ParamByName(QStringLiteral("DATA_FINAL")).AsDateTime().value); };
    ASSERT_TRUE(Adiciona({2001}));
    EXPECT_DOUBLE_EQ(fim(), std::floor(hoje)) << "the add of the selected orders reloads over the last search";
    f->b_Adiciona_TodosClick(nullptr);
    EXPECT_DOUBLE_EQ(fim(), std::floor(hoje - 1));
}

TEST_F(MontagemRomaneio, TheRomaneioButtonReopensAnUnsentListOfTheUserAndLocksARoutedOne)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, USUARIO_VISTO, EXPEDIDO) "
                                "VALUES (1500, 1, SYSDATE, 'NORVA', 0)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, USUARIO_VISTO, EXPEDIDO) "
                                "VALUES (1501, 1, SYSDATE, 'NORVA', 1)"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 1500, ORDEM_CARREGAMENTO = 1 WHERE SEQUENCIAL_PEDIDO = 2001"));
    Abre();
    EXPECT_TRUE(f->b_Romaneio->Enabled());
    QStringList oferecidos;
    QString operador, campo;
    modais.Always(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm& tela) {
        auto& pesquisa = static_cast<TF_PesquisaFiltro&>(tela);
        operador = pesquisa.ComboBox2->Caption();
        campo = pesquisa.ComboBox1->Caption();
        TQuery& q = *pesquisa.Query;
        oferecidos.clear();
        for (q.First(); !q.Eof(); q.Next()) oferecidos << q.Fields[0].AsString();
        q.Locate(QStringLiteral("Romaneio"), 1500.0, {});
        return mrOk;
    });
    f->b_RomaneioClick(nullptr);
    EXPECT_FALSE(oferecidos.contains(QStringLiteral("1501"))) << "a sent list is not offered";
    EXPECT_TRUE(oferecidos.contains(QStringLiteral("1500")));
    EXPECT_EQ(operador, QStringLiteral("Iniciado"));
    EXPECT_EQ(campo.toUpper(), QStringLiteral("ROMANEIO"));
    EXPECT_EQ(f->sequencial_romaneio, QStringLiteral("1500"));
    EXPECT_EQ(f->Label4->Caption(), QStringLiteral("1"));
    EXPECT_EQ(f->GroupBox2->Caption(), QStringLiteral(" Romaneio Número - 1500"));
    EXPECT_TRUE(f->b_Adiciona->Enabled());
    EXPECT_FALSE(f->B_Sair->Enabled());
    // Integrated with a routing system, the list reopened by a user who may change it keeps its buttons;
    // without the permission the user is stopped.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.PEDIDO_INTEGRACAO (ID_PEDIDO_INTEGRACAO, SEQUENCIAL_PEDIDO, SITUACAO_INTEGRACAO) VALUES (9, 2001, 'R')"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET LAYOUT_EXPORTACAO_DADOS = 1 WHERE CODIGO_EMPRESA = 1"));
    demo.Executa(QStringLiteral("UPDATE NORVA_RH.FUNCIONARIO SET PERMITE_ALTERAR_ROM_INTEGRADO = 1"));
    f->b_RomaneioClick(nullptr);
    EXPECT_TRUE(f->b_Adiciona_Todos->Enabled());
    demo.Executa(QStringLiteral("UPDATE NORVA_RH.FUNCIONARIO SET PERMITE_ALTERAR_ROM_INTEGRADO = 0"));
    dialogs.Expect(U8M("Atenção! Usuário sem permissão para alterar a carga de um romaneio que já foi integrado no Roteirizador! Verifique!"));
    EXPECT_THROW(f->b_RomaneioClick(nullptr), EAbort);
}

TEST_F(MontagemRomaneio, TheVariantRefusesABatchOfAnotherCostObjectWholeAndKeepsTheListItMade)
{
    // Order 2003's category (2) carries cost object 77; the list made from 2001 (category 1) has none.
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.CATEGORIA_PEDIDO SET CODIGO_OBJETO_CUSTO = NULL WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.CATEGORIA_PEDIDO SET CODIGO_OBJETO_CUSTO = 77 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 2"));
    Abre(true);
    const int antes = Romaneios();
    Seleciona(f->DBGrid1, {2001, 2003});
    f->Q_Pedidos->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 2001.0, {});
    dialogs.Expect(U8M("A categoria do pedido (2003) não possui o mesmo objeto de custo do romaneio!"));
    EXPECT_THROW(f->b_AdicionaClick(nullptr), EAbort);
    // The writes are not grouped: the list created for the batch stays, empty.
    EXPECT_EQ(Romaneios(), antes + 1);
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO IN (2001, 2003) AND SEQUENCIAL_ROMANEIO IS NULL")),
              QStringList{QStringLiteral("2")});
    // The plain builder does not look at the cost object.
    f.reset();
    Abre(false);
    EXPECT_TRUE(Adiciona({2001, 2003}));
}

TEST_F(MontagemRomaneio, UpAndDownMoveTheCurrentOrderThroughThePackageAndStayOnIt)
{
    // The package lives outside the module: here it swaps the order with its neighbour.
    QStringList chamadas;
    auto troca = [&chamadas](int passo, const char* nome) {
        return [&chamadas, passo, nome](EmbeddedSql::ProcedureCall& c) {
            chamadas << QString::fromLatin1(nome) + QLatin1Char(' ') + c.args[0].ToString() + QLatin1Char(' ') + c.args[1].ToString();
            const auto ordem = c.Query(QStringLiteral("SELECT ORDEM_CARREGAMENTO FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"),
                                       {{QStringLiteral("P"), c.args[1]}});
            const double atual = ordem[0][QStringLiteral("ORDEM_CARREGAMENTO")].ToDouble();
            c.Exec(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = :A WHERE SEQUENCIAL_ROMANEIO = :R AND ORDEM_CARREGAMENTO = :N"),
                   {{QStringLiteral("A"), atual}, {QStringLiteral("R"), c.args[0]}, {QStringLiteral("N"), atual + passo}});
            c.Exec(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = :N WHERE SEQUENCIAL_PEDIDO = :P"),
                   {{QStringLiteral("N"), atual + passo}, {QStringLiteral("P"), c.args[1]}});
        };
    };
    EmbeddedSql::RegisterProcedure(QStringLiteral("NORVA_VEN.PKG_PEDIDO.ADIANTA_ORDEM_CARREGAMENTO"), troca(-1, "ADIANTA"));
    EmbeddedSql::RegisterProcedure(QStringLiteral("NORVA_VEN.PKG_PEDIDO.RETARDA_ORDEM_CARREGAMENTO"), troca(1, "RETARDA"));
    Abre();
    ASSERT_TRUE(Adiciona({2001, 2002, 2003}));
    const QString chave = f->sequencial_romaneio;
    TQuery& r = *f->Q_Pedido_Romaneio;
    ASSERT_TRUE(r.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 2001.0, {}));
    EXPECT_FALSE(f->b_Sobe->Enabled()) << "the first order cannot go up";
    EXPECT_TRUE(f->b_Desce->Enabled());
    f->b_Desce->Click();
    EXPECT_EQ(chamadas, QStringList{QStringLiteral("RETARDA ") + chave + QStringLiteral(" 2001")});
    EXPECT_EQ(r.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsInteger(), 2001) << "the screen stays on the moved order";
    EXPECT_EQ(Lista(chave), (QStringList{QStringLiteral("2001:2"), QStringLiteral("2002:1"), QStringLiteral("2003:3")}));
    ASSERT_TRUE(r.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 2003.0, {}));
    EXPECT_FALSE(f->b_Desce->Enabled()) << "the last order cannot go down";
    f->b_Sobe->Click();
    EXPECT_EQ(Lista(chave), (QStringList{QStringLiteral("2001:3"), QStringLiteral("2002:1"), QStringLiteral("2003:2")}));
    // Nothing of this test is left behind for the next one.
    for (const char* nome : {"NORVA_VEN.PKG_PEDIDO.ADIANTA_ORDEM_CARREGAMENTO", "NORVA_VEN.PKG_PEDIDO.RETARDA_ORDEM_CARREGAMENTO"})
        EmbeddedSql::RegisterProcedure(QString::fromLatin1(nome), [](EmbeddedSql::ProcedureCall&) {
            throw std::runtime_error("no stand-in for this procedure");
        });
}

TEST_F(MontagemRomaneio, TheVariantsTakeAllOffLeavesOrdersWithShippedLotsAndKeepsAListWithItems)
{
    Abre(true);
    ASSERT_TRUE(Adiciona({2001, 2002, 2003}));
    const QString chave = f->sequencial_romaneio;
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, QUANTIDADE) VALUES (1, 3004, 1)"));
    f->AbreRomaneio();
    f->b_Remove_TodosClick(nullptr);
    EXPECT_EQ(Lista(chave), QStringList{QStringLiteral("2003:3")}) << "the order with a shipped lot stays with its loading order";
    EXPECT_FALSE(f->RomaneioNaTela());
    EXPECT_TRUE(f->B_Sair->Enabled());
    // Emptied while a load-list item still refers to it, the list row stays.
    demo.Executa(QStringLiteral("DELETE FROM NORVA_VEN.ITEM_PEDIDO_LOTE WHERE ID_ITEM_PEDIDO_LOTE = 1"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_ROMANEIO (SEQUENCIAL_ROMANEIO) VALUES (%1)").arg(chave));
    f->sequencial_romaneio = chave;
    f->AbreRomaneio();
    f->b_Remove_TodosClick(nullptr);
    EXPECT_TRUE(Lista(chave).isEmpty());
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = %1").arg(chave)), QStringList{QStringLiteral("1")});
}

// The available list's filters and presentation: an order below its collection kind's
// minimum waits unless its client has that one kind; the delivery-date filter; a title
// orders the list until the plain list comes back; the client-name switch; a user who
// sees only his own orders cannot untick the box.
TEST_F(MontagemRomaneio, TheAvailableListFiltersOrdersAndShowsTheClientsName)
{
    auto chaves = [this] {
        QStringList v;
        for (f->Q_Pedidos->First(); !f->Q_Pedidos->Eof(); f->Q_Pedidos->Next())
            v << f->Q_Pedidos->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsString();
        return v;
    };
    // Order 2002 is worth 10 and its representative's collection kind asks for 100.
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET TIPO_UNIDADE_MEDIDA = 'P', VALOR_UNITARIO = 1, QUANTIDADE = 10 "
                                "WHERE SEQUENCIAL_PEDIDO = 2002"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.ESPECIE_COBRANCA_REPRES (CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA, PEDIDO_MINIMO) "
                                "SELECT CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA, 100 FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2002"));
    Abre();
    EXPECT_FALSE(chaves().contains(QStringLiteral("2002")));
    demo.Executa(QStringLiteral("DELETE FROM NORVA_FIN.ESPECIE_COBRANCA_CLIENTE WHERE CODIGO_CLIENTE = (SELECT CODIGO_CLIENTE FROM "
                                "NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2002)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.ESPECIE_COBRANCA_CLIENTE (CODIGO_CLIENTE, ID_ESPECIE_COBRANCA) SELECT CODIGO_CLIENTE, "
                                "ID_ESPECIE_COBRANCA FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2002"));
    f->chkMeusPedidosClick(f->chkMeusPedidos);
    EXPECT_TRUE(chaves().contains(QStringLiteral("2002"))) << "a client of one collection kind";

    // Delivery dates: only 2003 is delivered tomorrow.
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET DATA_ENTREGA = TRUNC(SYSDATE) + 1 WHERE SEQUENCIAL_PEDIDO = 2003"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET DATA_ENTREGA = TRUNC(SYSDATE) + 5 WHERE SEQUENCIAL_PEDIDO IN (2001, 2002)"));
    EXPECT_FALSE(f->B_Filtrar->Enabled());
    f->CHK_FiltroData->Checked(true);
    f->CHK_FiltroDataClick(f->CHK_FiltroData);
    EXPECT_TRUE(f->B_Filtrar->Enabled());
    f->EDT_DataInicial->Date(TDateTime(demo.Hoje().value + 1));
    f->EDT_DataFinal->Date(TDateTime(demo.Hoje().value + 1));
    f->B_FiltrarClick(f->B_Filtrar);
    EXPECT_EQ(chaves(), QStringList{QStringLiteral("2003")});
    f->CHK_FiltroData->Checked(false);
    f->CHK_FiltroDataClick(f->CHK_FiltroData);
    EXPECT_FALSE(f->EDT_DataInicial->Enabled());
    EXPECT_TRUE(f->EDT_DataInicial->EditValue().IsNull());

    // A title orders the list by its column; the plain list puts the key order back.
    f->chkMeusPedidosClick(f->chkMeusPedidos);
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET TIPO_UNIDADE_MEDIDA = 'P', VALOR_UNITARIO = 1, QUANTIDADE = 500 "
                                "WHERE SEQUENCIAL_PEDIDO = 2001"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET TIPO_UNIDADE_MEDIDA = 'P', VALOR_UNITARIO = 1, QUANTIDADE = 300 "
                                "WHERE SEQUENCIAL_PEDIDO = 2003"));
    f->chkMeusPedidosClick(f->chkMeusPedidos);
    const QStringList porChave = chaves();
    EXPECT_EQ(porChave, (QStringList{QStringLiteral("2001"), QStringLiteral("2002"), QStringLiteral("2003")}));
    f->CliqueTitulo(f->DBGrid1->Columns[3]);  // "Valor"
    EXPECT_EQ(chaves(), (QStringList{QStringLiteral("2002"), QStringLiteral("2003"), QStringLiteral("2001")}));
    EXPECT_TRUE(f->Q_Pedidos->SQL.Text().contains(QStringLiteral("ORDER BY \"VALOR_TOTAL\"")));
    f->CliqueTitulo(f->DBGrid1->Columns[0]);  // "Pedido": the earlier ordering goes
    EXPECT_EQ(f->Q_Pedidos->SQL.Text().count(QStringLiteral("/* Clausula ORDER BY */")), 1);
    f->chkMeusPedidosClick(f->chkMeusPedidos);
    EXPECT_EQ(chaves(), porChave);

    // The client-name switch.
    f->rdgNomeSocialRazaoSocial->ClickItem(1);
    for (TDBGrid* g : {f->DBGrid1, f->DBGrid2}) {
        EXPECT_EQ(g->Columns[5]->FieldName(), "RAZAO_SOCIAL_CLIENTE");
        EXPECT_EQ(g->Columns[5]->Title.Caption, U8M("Razão Social"));
    }
    EXPECT_TRUE(SalvaTela(f->Widget()->grab().toImage(), QStringLiteral("romaneio_pedidos_filtros.png")));
    f.reset();

    // Only his own orders.
    demo.Executa(QStringLiteral("UPDATE NORVA_RH.FUNCIONARIO SET VISUALIZA_PEDIDOS_USUARIO = 1"));
    pedidos->Q_VerificaPermissao->Close();
    Abre();
    EXPECT_TRUE(f->chkMeusPedidos->Checked());
    EXPECT_FALSE(f->chkMeusPedidos->Enabled());
}

// The loading variant's lists: every order but a cancelled one, closed or not, over the
// browser's dates; the client's situation is needed; no own-orders box; Marchant orders
// are counted by company, region and emission date. Its load list puts an order without
// loading order first, counts each order's own shipped lots, and its weight is the items'
// own: a line sold by weight its quantity, another its quantity times the gross weight.
TEST_F(MontagemRomaneio, TheVariantListsEveryOrderButACancelledOneAndWeighsItsListByTheItems)
{
    auto chaves = [this](TQuery& q) {
        QStringList v;
        for (q.First(); !q.Eof(); q.Next()) v << q.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsString();
        return v;
    };
    struct Caso {
        const char* situacao;
        int fechado;
        bool noBuilder, naVariante;
    };
    // Order 2002 takes each state in turn.
    for (const Caso& c : {Caso{"A", 1, true, true}, Caso{"A", 0, false, true}, Caso{"R", 1, false, true}, Caso{"E", 1, false, true},
                          Caso{"C", 1, false, false}}) {
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET SITUACAO = '%1', FECHADO = %2 WHERE SEQUENCIAL_PEDIDO = 2002")
                         .arg(QLatin1String(c.situacao))
                         .arg(c.fechado));
        for (bool carregamento : {false, true}) {
            Abre(carregamento);
            EXPECT_EQ(chaves(*f->Q_Pedidos).contains(QStringLiteral("2002")), carregamento ? c.naVariante : c.noBuilder)
                << c.situacao << c.fechado << carregamento;
            f.reset();
        }
    }
    // The browser's orders handed over widen the builder's period, never the variant's.
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET SITUACAO = 'A', FECHADO = 1, DATA_EMISSAO = TRUNC(SYSDATE) - 30 "
                                "WHERE SEQUENCIAL_PEDIDO = 2002"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (2, 2002)"));
    Abre();
    EXPECT_TRUE(chaves(*f->Q_Pedidos).contains(QStringLiteral("2002")));
    f.reset();
    Abre(true);
    EXPECT_EQ(chaves(*f->Q_Pedidos), (QStringList{QStringLiteral("2001"), QStringLiteral("2003")}));
    EXPECT_FALSE(f->chkMeusPedidos->Visible());
    EXPECT_EQ(f->Q_Pedidos->FindField(QStringLiteral("DESCRICAO_COMPOSICAO")), nullptr);
    // Its columns: delivery before emission, the freight's text, no commission type.
    QStringList colunas;
    for (int i = 0; i < f->DBGrid1->Columns.Count(); ++i) colunas << f->DBGrid1->Columns[i]->FieldName();
    EXPECT_EQ(colunas.mid(0, 3), (QStringList{QStringLiteral("NUMERO_PEDIDO"), QStringLiteral("DATA_ENTREGA"), QStringLiteral("DATA_EMISSAO")}));
    EXPECT_EQ(colunas[7], QStringLiteral("FRETE"));
    EXPECT_EQ(f->DBGrid2->Columns[7]->FieldName(), QStringLiteral("FRETE"));
    f.reset();
    // A client without a known situation keeps its orders off the variant's list.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET SEQUENCIAL_SITUACAO_CLIENTE = 999 WHERE CODIGO_CLIENTE = "
                                "(SELECT CODIGO_CLIENTE FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2003)"));
    Abre(true);
    EXPECT_FALSE(chaves(*f->Q_Pedidos).contains(QStringLiteral("2003")));
    f.reset();
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET SEQUENCIAL_SITUACAO_CLIENTE = (SELECT MIN(SEQUENCIAL_SITUACAO_CLIENTE) "
                                "FROM NORVA_FIN.SITUACAO_CLIENTE) WHERE CODIGO_CLIENTE = "
                                "(SELECT CODIGO_CLIENTE FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2003)"));

    // Weight: 2001 sold by weight (40), 2003 by unit, 3 units of gross weight 2.5.
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET TIPO_UNIDADE_MEDIDA = 'P', QUANTIDADE = 40 WHERE SEQUENCIAL_PEDIDO = 2001"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET TIPO_UNIDADE_MEDIDA = 'U', QUANTIDADE = 3 WHERE SEQUENCIAL_PEDIDO = 2003"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PRODUTO SET PESO_BRUTO = 2.5 WHERE SEQUENCIAL_PRODUTO IN "
                                "(SELECT SEQUENCIAL_PRODUTO FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 2003)"));
    const double itens2001 = demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 2001"))[0].toDouble();
    const double itens2003 = demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 2003"))[0].toDouble();
    // The load list: 2003 carries no loading order and shows first; 2001 has a shipped lot,
    // which 2003 does not share.
    Abre(true);
    ASSERT_TRUE(Adiciona({2001, 2003}));
    EXPECT_EQ(f->Label5->Caption(), FormatFloat(QStringLiteral("###,###,##0.000"), 40 * itens2001 + 7.5 * itens2003) + QStringLiteral(" KG"));
    const QString chave = f->sequencial_romaneio;
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = 0 WHERE SEQUENCIAL_PEDIDO = 2003"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, QUANTIDADE) "
                                "SELECT 1, MIN(SEQUENCIAL_ITEM_PEDIDO), 1 FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 2001"));
    f->AbreRomaneio();
    EXPECT_EQ(chaves(*f->Q_Pedido_Romaneio), (QStringList{QStringLiteral("2003"), QStringLiteral("2001")}));
    f->Q_Pedido_Romaneio->First();
    EXPECT_EQ(f->Q_Pedido_Romaneio->FieldByName(QStringLiteral("QDTE_EXPEDIDO")).AsInteger(), 0);
    EXPECT_EQ(f->Q_Pedido_Romaneio->FindField(QStringLiteral("ID_ENTIDADE_CLIENTE")), nullptr);
}

// The observations follow the load-list group on every resize.
TEST_F(MontagemRomaneio, TheObservationsFollowTheLoadListGroup)
{
    Abre();
    for (int largura : {1200, 1500}) {
        f->Widget()->resize(largura, 640);
        f->FormCanResize(nullptr);
        EXPECT_EQ(f->Label3->Left(), f->GroupBox2->Left()) << largura;
        EXPECT_EQ(f->Edit1->Left(), f->Label3->Left() + f->Label3->Width() + 2) << largura;
        EXPECT_EQ(f->Edit1->Left() + f->Edit1->Width(), f->GroupBox2->Left() + f->GroupBox2->Width()) << largura;
    }
}
