// The Romaneio tab of the billing screen on the scripted database: adding, removing and
// moving orders, the marchant question, the new header, storing (overdue clients, one
// freight modality, the parameters row) and the immediate
// writes on an existing load list.
#include "billing/faturamento/U_Faturamento.h"
#include "framework/dialogs/U_Login_Confirmacao.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/testing/GTest.h"
#include "shipping/U_ExpedicaoNovoConsultaClienteSefaz.h"
#include "tests/billing/FaturamentoScript.h"
#include "tests/support/ScriptedDatabase.h"
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace teste_monta_romaneio {

// One shipped order offered on the left.
struct Disponivel {
    // Key of the order, and the value the tests pass around. NUMERO_PEDIDO is scripted as this key
    // plus 1000, so 11 is shown as 1011 and a mix-up of the two columns gives a different number.
    double pedido;
    double cliente = 500;
    // Freight modality of the order. With Variant(Null) the new header has to fall back to the
    // company's default in fretePadrao.
    Variant modalidade = Variant(1.0);
    // Together with qtdeMarchant this describes a marchant order: the marchant test gives order 13
    // "R" and 1, while the defaults here describe an ordinary order.
    QString composicao = QString();
    double qtdeMarchant = 0;
};

// Beginning of the update that ties an order to a load list. Attaching and detaching share it, so
// a search for this text finds both; the removal test tells them apart by "sequencial_romaneio =
// null".
const QString kAtualizaPedido = QStringLiteral("update /*PRG# 0231*/ norva_ven.pedido set");
const QString kInsereRomaneio = QStringLiteral("insert /*PRG# 0231*/ into norva_ven.romaneio");
const QString kPerguntaGrava = QStringLiteral("Deseja liberar o Romaneio para o Faturamento?");

// Fixture for a new load list. The handlers registered in SetUp capture this object and read the
// fields below when a statement runs, so a test changes the database's answer by assigning a field
// and need not register the statement again.
class MontaRomaneio : public FaturamentoTeste {
public:
    // Orders that can be offered on the left, in view order. Assign it before Entra, since the
    // list is read while the screen opens.
    std::vector<Disponivel> disponiveis{{11}, {12}, {13}};
    // Rows of the company's default freight. An empty list means there is no parameters row at
    // all, which the header test expects to end as freight 0.
    ScriptRows fretePadrao{{QStringLiteral("2")}};
    // Answer to the permission query. At 1 the insert of the load list carries the seal columns,
    // at 0 it is the shorter one.
    double alterarPedidos = 0;
    // Highest loading position already stored for the load list. Zero makes the first added order
    // number 1; RomaneioExistente sets 1, so its next order becomes 2.
    double ordemExistente = 0;
    // Sales parameter for the delivery order: 0 stores the order as it stands, 1 also runs
    // Q_Inverte_Ordem, and an empty list makes the store fail for want of configuration.
    ScriptRows utilizaOrdem{{0.0}};
    // Clients with an overdue title. The store asks about a client in this set; for the others the
    // title query returns no row.
    std::set<double> clientesVencidos;
    // Number reported as Registros by the freight modality query. With VALIDAR_TIPO_FRETE_ROMANEIO
    // on, 2 makes the store refuse the load list as mixed.
    double registrosModalidade = 1;

    void SetUp() override
    {
        s.Parametro("EXPEDICAO_MANUAL_SIMPLIFICADA", 1.0);
        // The first key drawn is 700, which some tests expect literally. Tests that open the
        // screen several times and compare the key read it from the header row instead.
        db->SetSequence(QStringLiteral("NORVA_VEN.SQ_ROMANEIO"), 700);
        db->OnDataSet(QStringLiteral("Q_PedidosExpedidos")).Do([this](const ExecutedStatement& st) {
            // Plays the part of the NOT IN condition: the keys bound in PEDIDOS_ROMANEIO are left
            // out of the answer. With 11 and 12 bound, the default list shrinks to 13; without the
            // condition in the statement the whole list comes back.
            std::set<double> fora;
            if (st.SQL.contains(QStringLiteral("PEDIDOS_ROMANEIO")))
                for (const Variant& v : st.ParamList(QStringLiteral("PEDIDOS_ROMANEIO"))) fora.insert(v.ToDouble());
            // Yesterday's issue date and region 3 are fixed here because the header test expects
            // exactly these values in the new load list. The loading position is Null, as an
            // offered order has none yet.
            ScriptRows linhas;
            for (const Disponivel& d : disponiveis)
                if (!fora.count(d.pedido))
                    linhas.push_back({0, 1.0, d.pedido, d.pedido + 1000, s.Hoje() - 1, d.cliente, d.modalidade, 3.0, Variant(Null),
                                      100.0, 1000.0, QStringLiteral("CLIENTE %1").arg(d.cliente), d.composicao, d.qtdeMarchant});
            // The values above are matched to these columns by position, so a column added or
            // moved here needs the same change in the row.
            return ScriptAnswer::MakeRows({Col("SELECIONA", ftInteger), Col("CODIGO_EMPRESA", ftFloat), Col("SEQUENCIAL_PEDIDO", ftFloat),
                                           Col("NUMERO_PEDIDO", ftFloat), Col("DATA_EMISSAO", ftDateTime), Col("CODIGO_CLIENTE", ftFloat),
                                           Col("CODIGO_MODALIDADE_FRETE", ftFloat), Col("SEQUENCIAL_REGIAO_VENDA", ftFloat),
                                           Col("ORDEM_CARREGAMENTO", ftFloat), Col("PESO_TOTAL_PEDIDO", ftFloat), Col("VALOR_TOTAL", ftFloat),
                                           Col("NOME_CLIENTE", ftString, 60), Col("COMPOSICAO", ftString, 1), Col("QTDE_MARCHANT", ftFloat)},
                                          linhas);
        });
        db->OnContaining(QStringLiteral("C.CODIGO_OBJETO_CUSTO         IS NOT NULL")).ReturnsNothing({Col("CODIGO_OBJETO_CUSTO", ftFloat)});
        db->OnContaining(QStringLiteral("P.FRETE_PADRAO FROM NORVA_VEN.PARAMETROS")).Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("FRETE_PADRAO", ftString, 1)}, fretePadrao);
        });
        db->OnDataSet(QStringLiteral("Q_UltimaOrdemCarregamento")).Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("ORDEM", ftFloat)}, {{ordemExistente}});
        });
        db->OnContaining(kAtualizaPedido).Affects(1);
        db->OnDataSet(QStringLiteral("Q_VerificaPermissao")).Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("ALTERAR_PEDIDOS", ftFloat)}, {{alterarPedidos}});
        });
        db->OnContaining(kInsereRomaneio).Affects(1);
        // A client in clientesVencidos gets one title, ten days overdue. Its RAZAO_SOCIAL appears
        // in the question of the store, where client 502 is announced as "502 - MERCADO DEVEDOR".
        db->OnContaining(QStringLiteral("ORDER BY TMP.DATA_VENCIMENTO ASC")).Do([this](const ExecutedStatement& st) {
            const double cliente = st.Param(QStringLiteral("CODIGO_CLIENTE")).ToDouble();
            ScriptRows linhas;
            if (clientesVencidos.count(cliente))
                linhas.push_back({cliente, QStringLiteral("MERCADO DEVEDOR"), QStringLiteral("T-1"), s.Hoje() - 10, 50.0});
            return ScriptAnswer::MakeRows({Col("CODIGO_CLIENTE", ftFloat), Col("RAZAO_SOCIAL", ftString, 60), Col("NUMERO_TITULO", ftString, 60),
                                           Col("DATA_VENCIMENTO", ftDateTime), Col("VALOR", ftFloat)},
                                          linhas);
        });
        // One row with modality 1 is returned whatever the orders hold; the count alone decides. A
        // test for mixed freight therefore sets registrosModalidade and not the modality of its
        // orders.
        db->OnContaining(QStringLiteral("count(*) over() Registros")).Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("CODIGO_MODALIDADE_FRETE", ftFloat), Col("Registros", ftFloat)}, {{1.0, registrosModalidade}});
        });
        // All switches are off, so the store skips the Sefaz check of the clients. The test of
        // that check registers its own answer with CONSULTAR_SEFAZ_FAT_SAIDA at 1.
        db->OnContaining(QStringLiteral("CONSULTAR_SEFAZ_FAT_SAIDA"))
            .Returns({Col("CONSULTAR_SEFAZ_CADASTRO", ftFloat), Col("CONSULTAR_SEFAZ_PEDIDO", ftFloat), Col("CONSULTAR_SEFAZ_ROMANEIO", ftFloat),
                      Col("CONSULTAR_SEFAZ_EXPEDICAO", ftFloat), Col("CONSULTAR_SEFAZ_FAT_SAIDA", ftFloat),
                      Col("CONSULTAR_SEFAZ_OC_ORIGINACAO", ftFloat), Col("CONSULTAR_SEFAZ_FAT_ORIGINACAO", ftFloat)},
                     {{0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}});
        db->OnContaining(QStringLiteral("utiliza_ordem_entrega  from norva_ven.parametros")).Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("utiliza_ordem_entrega", ftFloat)}, utilizaOrdem);
        });
        db->OnDataSet(QStringLiteral("Q_Inverte_Ordem")).Affects(0);
        db->OnDataSet(QStringLiteral("Q_AtualizaRomaneio")).Affects(1);
    }
    // Closes the screen while the scripted database and the fields read by its handlers still
    // exist.
    void TearDown() override { s.Destroi(); }

    // Opens a new screen on the Romaneio tab. The log is cleared last, so later counts and
    // searches leave out the statements of opening. A test that calls it in a loop first calls
    // s.Destroi to drop the previous screen.
    void Entra()
    {
        f = &s.CriaEMostra();
        f->pgcPrincipal->SelectTab(f->tbsRomaneio);
        db->ClearLog();
    }
    // Ticks orders as the user would in the grid. An order must be in the given table at that
    // moment: one already on the load list is no longer found on the left. It returns void because
    // ASSERT_TRUE needs that, and a failed assertion leaves this helper but not its caller.
    void Marca(TDataSet& t, std::initializer_list<double> pedidos)
    {
        for (double p : pedidos) {
            ASSERT_TRUE(t.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), Variant(p))) << p;
            // A field can be written only while the row is in edit state, and Post puts the tick
            // into the row before the next Locate moves the cursor.
            t.Edit();
            t.FieldByName(QStringLiteral("SELECIONA")).AsInteger(1);
            t.Post();
        }
    }
    // All given orders are ticked first and then added by one click, so they form a single
    // addition. Any message the click brings up must be expected before the call.
    void Adiciona(std::initializer_list<double> pedidos)
    {
        Marca(f->Q_PedidosExpedidos, pedidos);
        f->btnAdicionar->Click();
    }
    // Counterpart of Adiciona on the right-hand table. On an existing load list the click also
    // writes to the database at once.
    void Remove(std::initializer_list<double> pedidos)
    {
        Marca(f->Q_Pedido_RomaneioTMP, pedidos);
        f->btnRemover->Click();
    }
    // The buttons move the order under the cursor, not the ticked ones, hence the Locate before
    // the click. sobe chooses the button for an earlier position.
    void Move(double pedido, bool sobe)
    {
        ASSERT_TRUE(f->Q_Pedido_RomaneioTMP.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), Variant(pedido)));
        (sobe ? f->btnOrdemUp : f->btnOrdemDown)->Click();
    }
    // Loading position by order key. Because the result is a map, a comparison checks the
    // positions and not the sequence of rows. Reading moves the cursor to the end of the table, so
    // a move has to locate its order again.
    std::map<double, int> Ordens()
    {
        std::map<double, int> m;
        TMemTable& t = f->Q_Pedido_RomaneioTMP;
        // The table is closed until a first order is added and again after a store; both count as
        // an empty load list.
        if (!t.Active()) return m;
        for (t.First(); !t.Eof(); t.Next())
            m[t.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat()] = t.FieldByName(QStringLiteral("ORDEM_CARREGAMENTO")).AsInteger();
        return m;
    }
    // Keys offered on the left, in view order, so a comparison with a vector also checks the
    // sequence. The cursor is left at the end.
    std::vector<double> Oferecidos()
    {
        std::vector<double> v;
        for (f->Q_PedidosExpedidos.First(); !f->Q_PedidosExpedidos.Eof(); f->Q_PedidosExpedidos.Next())
            v.push_back(f->Q_PedidosExpedidos.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat());
        return v;
    }
};

// ---------------------------------------------------------------- delivery order

TEST_F(MontaRomaneio, AddRemoveAndMovesGiveTheDeliveryOrder)
{
    // One user action. Additions and removals take the whole list of orders, while a move uses its
    // first entry only.
    struct Passo {
        char acao;                       // a add, r remove, u up, d down
        std::initializer_list<double> pedidos;
    };
    struct Caso {
        const char* nome;
        std::vector<Passo> passos;
        std::map<double, int> esperado;
    };
    // Positions are numbered from 1 without gaps. Moving 13 up from 11, 12, 13 swaps it with 12
    // and gives 11, 13, 12. In the later-add case 12 is moved before 11, but adding 13 numbers
    // everything in view order again, so 12 returns to position 2.
    const Caso casos[] = {
        {"add in view order", {{'a', {11, 12, 13}}}, {{11, 1}, {12, 2}, {13, 3}}},
        {"the first one up: nothing", {{'a', {11, 12, 13}}, {'u', {11}}}, {{11, 1}, {12, 2}, {13, 3}}},
        {"the last one down: nothing", {{'a', {11, 12, 13}}, {'d', {13}}}, {{11, 1}, {12, 2}, {13, 3}}},
        {"the last one up", {{'a', {11, 12, 13}}, {'u', {13}}}, {{11, 1}, {13, 2}, {12, 3}}},
        {"the first one down", {{'a', {11, 12, 13}}, {'d', {11}}}, {{12, 1}, {11, 2}, {13, 3}}},
        {"a later add drops an earlier move", {{'a', {11, 12}}, {'u', {12}}, {'a', {13}}}, {{11, 1}, {12, 2}, {13, 3}}},
        {"remove renumbers", {{'a', {11, 12, 13}}, {'r', {12}}}, {{11, 1}, {13, 2}}},
        {"one order: neither move", {{'a', {11}}, {'u', {11}}, {'d', {11}}}, {{11, 1}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case needs a new screen, since the load list of the previous case is still being
        // edited on the old one.
        s.Destroi();
        Entra();
        for (const Passo& p : c.passos) {
            if (p.acao == 'a') Adiciona(p.pedidos);
            if (p.acao == 'r') Remove(p.pedidos);
            if (p.acao == 'u') Move(*p.pedidos.begin(), true);
            if (p.acao == 'd') Move(*p.pedidos.begin(), false);
        }
        EXPECT_EQ(Ordens(), c.esperado);
        // The orders on the load list are no longer offered, and their keys went bound.
        std::vector<double> oferecidos = Oferecidos();
        for (const auto& [pedido, ordem] : c.esperado)
            EXPECT_EQ(std::count(oferecidos.begin(), oferecidos.end(), pedido), 0) << pedido;
        // The last statement with NOT IN is the reload of the offered orders after the final step,
        // so its parameter list must match the load list as it now stands.
        const ExecutedStatement* ultima = db->FindLast(QStringLiteral("NOT IN"));
        ASSERT_NE(ultima, nullptr);
        EXPECT_FALSE(ultima->SQL.contains(QStringLiteral("NOT IN ( 11"))) << "keys pasted into the statement";
        // After 12 is removed from 11, 12, 13 the list must hold two keys. A key left over from
        // before the removal would keep 12 hidden on the left.
        EXPECT_EQ(ultima->ParamList(QStringLiteral("PEDIDOS_ROMANEIO")).size(), c.esperado.size());
    }
}

// Both buttons stop with a message and EAbort when no row is ticked, and neither the load list nor
// the key sequence may be touched.
TEST_F(MontaRomaneio, NothingTickedIsRefusedAndChangesNothing)
{
    Entra();
    dialogs.Expect(QStringLiteral("Não foi selecionado nenhum pedido para adicionar o Romaneio."));
    EXPECT_THROW(f->btnAdicionar->Click(), EAbort);
    EXPECT_TRUE(Ordens().empty());
    // Zero here means that no key has been drawn yet, although the sequence is set to begin at
    // 700.
    EXPECT_EQ(db->SequenceCurrent(QStringLiteral("NORVA_VEN.SQ_ROMANEIO")), 0) << "no key reserved";
    Adiciona({11});
    // Order 11 was ticked on the left when it was added. The refusal shows that this tick does not
    // travel with it, otherwise the remove button would take it off.
    dialogs.Expect(QStringLiteral("Não foi selecionado um pedido para remover do Romaneio."));
    EXPECT_THROW(f->btnRemover->Click(), EAbort);
    EXPECT_EQ(Ordens(), (std::map<double, int>{{11, 1}}));
}

// Marchant orders are kept out of a load list that is being made with other orders. Refusing the
// question cancels the whole addition; accepting it adds the rest and leaves the marchant orders
// on offer.
TEST_F(MontaRomaneio, MarchantOrdersNeedALoadListOfTheirOwn)
{
    // Only 13 has the marchant values, so it is the one order the question names.
    disponiveis = {{11}, {12}, {13, 500, Variant(1.0), QStringLiteral("R"), 1}};
    const QString pergunta = QStringLiteral(
        "É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant. Ao continuar, os pedidos 13 "
        "não serão incluidos no romaneio. Deseja Continuar?");
    Entra();
    dialogs.Expect(pergunta, mrNo);
    // Answering no also keeps 11 and 12 off the list, although the question is about 13.
    EXPECT_THROW(Adiciona({11, 12, 13}), EAbort);
    EXPECT_TRUE(Ordens().empty());

    dialogs.Expect(pergunta, mrYes);
    // The button is clicked without ticking again: the ticks set before the refusal are still
    // there, and 11 and 12 take positions 1 and 2.
    f->btnAdicionar->Click();
    EXPECT_EQ(Ordens(), (std::map<double, int>{{11, 1}, {12, 2}}));
    EXPECT_EQ(Oferecidos(), (std::vector<double>{13}));
}

// ---------------------------------------------------------------- the new header

TEST_F(MontaRomaneio, ANewLoadListTakesItsFreightFromTheFirstOrder)
{
    // The freight is looked for in three places: the modality of the order, then the company's
    // default, then 0.
    struct Caso {
        const char* nome;
        Variant modalidade;
        ScriptRows padrao;
        const char* frete;
    };
    // The first case keeps a default of 2 beside modality 1, so a result of 1 proves that the
    // order goes before the default. In the second the modality is Null and 2 is taken; in the
    // third there is no default row either.
    const Caso casos[] = {
        {"the order's modality", Variant(1.0), {{QStringLiteral("2")}}, "1"},
        {"the company's default", Variant(Null), {{QStringLiteral("2")}}, "2"},
        {"no parameters row", Variant(Null), {}, "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        s.Destroi();
        // Both the order and the default are set before the screen opens, because the offered
        // orders are read then.
        disponiveis = {{11, 500, c.modalidade}};
        fretePadrao = c.padrao;
        Entra();
        Adiciona({11});
        const TMemTable& h = f->Q_RomaneioTMP;
        EXPECT_EQ(h.FieldByName(QStringLiteral("FRETE")).AsString(), QString::fromLatin1(c.frete));
        // Departure date and sales region are expected to equal the scripted order's issue date
        // and region.
        EXPECT_EQ(h.FieldByName(QStringLiteral("DATA_SAIDA")).AsDateTime(), s.Hoje() - 1);
        EXPECT_EQ(h.FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).AsFloat(), 3.0);
        EXPECT_EQ(f->lblNumeroRomaneio->Caption(), QStringLiteral("&Romaneio  - %1").arg(h.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsString()));
        EXPECT_EQ(db->Count(kAtualizaPedido), 0) << "a new load list writes nothing before it is stored";
    }
}

// ---------------------------------------------------------------- storing

TEST_F(MontaRomaneio, StoringWritesTheLoadListInOneTransaction)
{
    // The two passes differ in the ALTER permission alone, which decides between the short and the
    // full insert. Everything else that is written must be the same in both.
    for (double alterar : {0.0, 1.0}) {
        SCOPED_TRACE(alterar);
        s.Destroi();
        alterarPedidos = alterar;
        Entra();
        Adiciona({11, 12});
        // The key is read before storing, because afterwards the screen has gone back to a new
        // load list.
        const double chave = f->Q_RomaneioTMP.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat();
        // The question opens inside the click, so its answer has to be scripted beforehand.
        dialogs.Expect(kPerguntaGrava, mrYes);
        f->btnGravaRomaneio->Click();

        const ExecutedStatement* insere = db->FindLast(kInsereRomaneio);
        ASSERT_NE(insere, nullptr);
        EXPECT_TRUE(insere->Committed());
        EXPECT_EQ(insere->SQL.contains(QStringLiteral("numero_lacre")), alterar == 1) << "full insert only with ALTERAR_PEDIDOS";
        EXPECT_EQ(insere->Param(QStringLiteral("Sequencial_Romaneio")).ToDouble(), chave);
        const auto vinculos = db->FindAll(kAtualizaPedido);
        ASSERT_EQ(vinculos.size(), 2u);
        // The orders are attached in delivery order: the first update carries order 11 with
        // position 1, the second order 12 with position 2.
        for (size_t i = 0; i < vinculos.size(); ++i) {
            EXPECT_TRUE(vinculos[i]->Committed());
            EXPECT_EQ(vinculos[i]->Param(QStringLiteral("sequencial_pedido")).ToDouble(), 11.0 + i);
            EXPECT_EQ(vinculos[i]->Param(QStringLiteral("ordem_carregamento")).ToDouble(), 1.0 + i);
            // Without an overdue client the user recorded on the order is the one logged in; an
            // authorising login replaces it.
            EXPECT_EQ(vinculos[i]->Param(QStringLiteral("usuario_inclusao_romaneio")).ToString(), db->User());
        }
        const auto atualiza = db->ByDataSet(QStringLiteral("Q_AtualizaRomaneio"));
        ASSERT_EQ(atualiza.size(), 1u);
        EXPECT_TRUE(atualiza[0]->Committed());
        EXPECT_TRUE(atualiza[0]->Param(QStringLiteral("HORARIO_LACRE")).IsNull()) << "an empty seal time is stored as NULL";
        EXPECT_TRUE(atualiza[0]->Param(QStringLiteral("NUMERO_LACRE")).IsNull());
        // utilizaOrdem is 0 in this test, so the stored positions stay as they were written.
        EXPECT_EQ(db->ByDataSet(QStringLiteral("Q_Inverte_Ordem")).size(), 0u);
        EXPECT_EQ(f->edtRomaneio->Text(), QStringLiteral("Novo"));
        EXPECT_FALSE(f->btnGravaRomaneio->Enabled());
    }
}

// Cancelling the login drops the order of the overdue client only. The store goes on with the
// others and commits them.
TEST_F(MontaRomaneio, AnOverdueClientWithoutAuthorisingLoginIsLeftOff)
{
    // Order 12 stands between two orders of client 500, so the test also shows that the loop over
    // the orders continues after a refused one.
    disponiveis = {{11, 500}, {12, 502}, {13, 500}};
    clientesVencidos = {502};
    Entra();
    Adiciona({11, 12, 13});
    dialogs.Expect(kPerguntaGrava, mrYes);
    // Only the beginning of the message is compared, because a date follows it that changes from
    // day to day. Answering yes leads to the login window.
    dialogs.ExpectContaining(QStringLiteral("O cliente \"502 - MERCADO DEVEDOR\" possui título vencido desde "), IDYES);
    db->OnContaining(QStringLiteral("/*PRG #4760*/ * FROM DUAL")).Returns({Col("DUMMY", ftString, 1)}, {{QStringLiteral("X")}});
    modal.On(QStringLiteral("TF_Login_Confirmacao"), [](TForm&) { return mrCancel; });
    f->btnGravaRomaneio->Click();
    std::vector<double> vinculados;
    for (const ExecutedStatement* st : db->FindAll(kAtualizaPedido)) {
        EXPECT_TRUE(st->Committed());
        vinculados.push_back(st->Param(QStringLiteral("sequencial_pedido")).ToDouble());
    }
    EXPECT_EQ(vinculados, (std::vector<double>{11, 13}));
    EXPECT_TRUE(db->FindLast(kInsereRomaneio)->Committed());
    // The list is read again before the screen lets go of the stored orders: the one
    // left off is not offered until the next reload.
    const auto listas = db->ByDataSet(QStringLiteral("Q_PedidosExpedidos"));
    ASSERT_FALSE(listas.empty());
    // 11, 12 and 13 are all still bound although just two were stored, so the handler in SetUp
    // filters out 12 as well and the left side is empty.
    EXPECT_EQ(listas.back()->ParamList(QStringLiteral("PEDIDOS_ROMANEIO")).size(), 3u);
    EXPECT_TRUE(Oferecidos().empty());
    EXPECT_FALSE(f->Q_Pedido_RomaneioTMP.Active());
}

// A valid login is not enough by itself: the user must also hold the right to put defaulting
// clients on a load list. With the right, the order is attached under that user's name; without
// it, a message follows and the order is left off.
TEST_F(MontaRomaneio, AnOverdueClientGoesOnTheLoadListWithTheAuthorisingUser)
{
    // The login window checks the name and password typed below against the scripted users, so
    // both places must agree.
    db->AddUser(QStringLiteral("GERENTE"), QStringLiteral("segredo"));
    db->OnContaining(QStringLiteral("/*PRG #4760*/ * FROM DUAL")).Returns({Col("DUMMY", ftString, 1)}, {{QStringLiteral("X")}});
    for (double direito : {1.0, 0.0}) {
        SCOPED_TRACE(direito);
        s.Destroi();
        disponiveis = {{11, 502}};
        clientesVencidos = {502};
        // Registered anew in each pass because the answer holds a copy of direito rather than
        // reading a field of the fixture.
        db->OnContaining(QStringLiteral("SELECT PERMITE_CLIENTE_DEV_ROMANEIO FROM NORVA_RH.FUNCIONARIO"))
            .Returns({Col("PERMITE_CLIENTE_DEV_ROMANEIO", ftFloat)}, {{direito}});
        Entra();
        Adiciona({11});
        dialogs.Expect(kPerguntaGrava, mrYes);
        dialogs.ExpectContaining(QStringLiteral("possui título vencido desde "), IDYES);
        if (direito != 1)
            dialogs.Expect(QStringLiteral("O usuário informado não possue permissão para incluir Cliente Inadimplente na Montagem de Romaneio!"));
        // The handler fills in the real window and presses its button instead of just returning a
        // result, so the window's own check of the user takes part in the test.
        modal.On(QStringLiteral("TF_Login_Confirmacao"), [](TForm& tela) {
            auto& login = static_cast<TF_Login_Confirmacao&>(tela);
            login.Usuario->Text(QStringLiteral("GERENTE"));
            login.Senha->Text(QStringLiteral("segredo"));
            login.B_OK->Click();
            return mrNone;
        });
        f->btnGravaRomaneio->Click();
        // Entra cleared the log in this pass, so an attachment made in the first pass cannot be
        // counted in the second.
        const auto vinculos = db->FindAll(kAtualizaPedido);
        if (direito == 1) {
            ASSERT_EQ(vinculos.size(), 1u);
            EXPECT_EQ(vinculos[0]->Param(QStringLiteral("usuario_inclusao_romaneio")).ToString(), QStringLiteral("GERENTE"));
            EXPECT_TRUE(vinculos[0]->Committed());
        } else {
            EXPECT_TRUE(vinculos.empty()) << "the order stays off the new load list";
        }
    }
}

// Both failures come after the load list was inserted and its orders attached. The store must undo
// all of that and leave the screen as it was, ready for another attempt.
TEST_F(MontaRomaneio, AFailedStoreRollsBackAndKeepsEditing)
{
    // prepara changes the fixture before the screen opens, and espera scripts the message that the
    // failure brings up after the question of the store.
    struct Caso {
        const char* nome;
        std::function<void(MontaRomaneio&)> prepara;
        std::function<void(DialogScript&)> espera;
    };
    const Caso casos[] = {
        {"mixed freight modalities",
         [](MontaRomaneio& t) {
             t.s.Parametro("VALIDAR_TIPO_FRETE_ROMANEIO", 1.0);
             t.registrosModalidade = 2;
         },
         [](DialogScript& d) {
             d.Expect(QStringLiteral("Atenção!\rNão podem ser misturados em um mesmo Romaneio pedidos com Modalidades de Frete diferentes. Verifique!"));
         }},
        {"no sales parameters row for the screen's company",
         [](MontaRomaneio& t) { t.utilizaOrdem = {}; },
         [](DialogScript& d) {
             d.Expect(QStringLiteral("É necessário configurar o tipo da ordem do romaneio \rno programa de parâmetros de vendas. "));
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        s.Destroi();
        // Both fields return to their good values before a case changes one of them. Without this
        // the second case would still report two modalities and could stop at the freight check
        // instead of at the missing parameters row.
        registrosModalidade = 1;
        utilizaOrdem = {{0.0}};
        c.prepara(*this);
        Entra();
        Adiciona({11, 12});
        dialogs.Expect(kPerguntaGrava, mrYes);
        // The question of the store was scripted first, since it appears before the message of the
        // failure.
        c.espera(dialogs);
        EXPECT_THROW(f->btnGravaRomaneio->Click(), EAbort);
        for (const QString& trecho : {kInsereRomaneio, kAtualizaPedido}) {
            const auto feitos = db->FindAll(trecho);
            // The statements must have been executed at all; with an empty list the loop below
            // would check nothing and pass.
            EXPECT_FALSE(feitos.empty()) << trecho.toStdString();
            for (const ExecutedStatement* st : feitos) EXPECT_TRUE(st->RolledBack()) << trecho.toStdString();
        }
        // This update belongs to a later step of the store and must not be reached after a
        // failure.
        EXPECT_EQ(db->ByDataSet(QStringLiteral("Q_AtualizaRomaneio")).size(), 0u);
        EXPECT_TRUE(f->btnGravaRomaneio->Enabled()) << "editing stays on";
        // The orders and their positions are still on the screen, so the user can correct the
        // cause and store again.
        EXPECT_EQ(Ordens(), (std::map<double, int>{{11, 1}, {12, 2}}));
        EXPECT_EQ(f->edtRomaneio->Text(), QStringLiteral("Novo"));
    }
}

// With the parameter at 1 the positions are written as usual and then turned round by one block in
// the same store, which has to be committed with the rest.
TEST_F(MontaRomaneio, LoadingLastStopFirstReversesTheStoredOrder)
{
    utilizaOrdem = {{1.0}};
    Entra();
    Adiciona({11, 12});
    dialogs.Expect(kPerguntaGrava, mrYes);
    f->btnGravaRomaneio->Click();
    const auto inverte = db->ByDataSet(QStringLiteral("Q_Inverte_Ordem"));
    ASSERT_EQ(inverte.size(), 1u);
    EXPECT_TRUE(inverte[0]->Committed());
    // 700 is the first key of the sequence, and this test draws no other.
    EXPECT_EQ(inverte[0]->Param(QStringLiteral("p_sequencial_romaneio")).ToDouble(), 700.0);
    // In a statement text searched for :name parameters, the colon of the PL/SQL assignment is
    // doubled so that it is not taken for the start of a parameter.
    EXPECT_TRUE(inverte[0]->SQL.contains(QStringLiteral("v_nova_ordem ::= v_nova_ordem + 1")));
}

// The button is disabled while there are no orders, so the handler is called directly to reach its
// own check, which must refuse before anything is inserted.
TEST_F(MontaRomaneio, NoOrdersToStoreIsRefused)
{
    Entra();
    EXPECT_FALSE(f->btnGravaRomaneio->Enabled());
    dialogs.Expect(QStringLiteral("Não há pedidos selecionados."));
    EXPECT_THROW(f->btnGravaRomaneioClick(nullptr), EAbort);
    EXPECT_EQ(db->Count(kInsereRomaneio), 0);
}

// The check runs after the insert and the attachments but before the commit. A blocked client
// refuses the store outright, while orders that could not be consulted leave the decision to the
// user, who answers no here.
TEST_F(MontaRomaneio, TheSefazCheckOfTheClientsCanRefuseTheStore)
{
    struct Caso {
        const char* nome;
        bool bloqueado;
        double naoConsultados;
        const char* mensagem;
        int resposta;
    };
    // The text after the line break in the first message is what the window left in sMsg, and 700
    // is the key of this first load list. The second case has no blocked client but two orders not
    // consulted, which brings up the question instead.
    const Caso casos[] = {
        {"a blocked client", true, 0, "OPERAÇÃO NÃO PERMITIDA! O Romaneio (700) possui Cliente(s) Bloqueado(s). \rcliente 500", mrOk},
        {"orders not consulted, not released", false, 2,
         "Existem pedidos que não puderam ser consultados na Sefaz. Deseja Liberar o Romaneio para Expedição?", mrNo},
    };
    // Both variables live outside the loop because the handler registered below captures them by
    // reference and serves every case.
    bool dentro = false;
    double chave = 0;
    db->OnContaining(QStringLiteral("CONSULTAR_SEFAZ_FAT_SAIDA"))
        .Returns({Col("CONSULTAR_SEFAZ_CADASTRO", ftFloat), Col("CONSULTAR_SEFAZ_PEDIDO", ftFloat), Col("CONSULTAR_SEFAZ_ROMANEIO", ftFloat),
                  Col("CONSULTAR_SEFAZ_EXPEDICAO", ftFloat), Col("CONSULTAR_SEFAZ_FAT_SAIDA", ftFloat),
                  Col("CONSULTAR_SEFAZ_OC_ORIGINACAO", ftFloat), Col("CONSULTAR_SEFAZ_FAT_ORIGINACAO", ftFloat)},
                 {{0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0}});
    db->OnContaining(QStringLiteral("select ignorar_consulta_sefaz")).Returns({Col("ignorar_consulta_sefaz", ftFloat)}, {{0.0}});
    // The window sees the attached orders: it runs inside the store's transaction.
    db->OnContaining(QStringLiteral("SUM(NVL(CP.CONSULTA_SIT_CLIENTE_SEFAZ, 1)) QTDE")).Do([&](const ExecutedStatement& st) {
        // True only if the count ran inside an open transaction and for the load list being
        // stored. Outside the transaction the newly attached orders could not be seen by another
        // session.
        dentro = st.InTransaction && st.Param(QStringLiteral("SEQUENCIAL_ROMANEIO")).ToDouble() == chave;
        return ScriptAnswer::MakeRows({Col("QTDE", ftFloat)}, {{1.0}});
    });
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        s.Destroi();
        dentro = false;
        Entra();
        Adiciona({11});
        // Must be set before the click, as the handler compares the bound key with it during the
        // store.
        chave = f->Q_RomaneioTMP.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat();
        db->AllowUnmatched(true);   // the window's own consultation
        // The result fields are filled in directly, so the outcome depends on the case and not on
        // a consultation. The store reads them once the window has closed.
        modal.On(QStringLiteral("TF_ExpedicaoNovoConsultaClienteSefaz"), [&c](TForm& tela) {
            auto& consulta = static_cast<TF_ExpedicaoNovoConsultaClienteSefaz&>(tela);
            consulta.bloqueado = c.bloqueado;
            consulta.sMsg = QStringLiteral("cliente 500");
            consulta.qtdeNaoConsultado = c.naoConsultados;
            return mrOk;
        });
        dialogs.Expect(kPerguntaGrava, mrYes);
        dialogs.Expect(QString::fromUtf8(c.mensagem), c.resposta);
        EXPECT_THROW(f->btnGravaRomaneio->Click(), EAbort);
        // Strict matching is restored right after the click, so the next case opens its screen
        // under the usual rule for statements without a script.
        db->AllowUnmatched(false);
        EXPECT_TRUE(dentro);
        EXPECT_TRUE(db->FindLast(kInsereRomaneio)->RolledBack());
        EXPECT_TRUE(db->FindLast(kAtualizaPedido)->RolledBack());
        EXPECT_TRUE(f->btnGravaRomaneio->Enabled());
    }
}

// ---------------------------------------------------------------- an existing load list

class RomaneioExistente : public MontaRomaneio {
public:
    // Extends the fixture with load list 1234, already stored and holding order 90 at position 1.
    // On such a list adding and removing write at once, whereas a new list writes nothing until it
    // is stored.
    void SetUp() override
    {
        MontaRomaneio::SetUp();
        // The key column is text because the first row of the choice is the word "Novo"; stored
        // load lists follow with their number as text.
        db->OnDataSet(QStringLiteral("Q_RomaneiosNaoFaturados"))
            .Returns({Col("SEQUENCIAL_ROMANEIO", ftString, 40), Col("DATA_ROMANEIO", ftDateTime), Col("PEDIDOS", ftFloat),
                      Col("OBSERVACOES", ftString, 400), Col("CODIGO_EMPRESA", ftFloat)},
                     {{QStringLiteral("Novo"), Variant(Null), Variant(Null), Variant(Null), Variant(Null)},
                      {QStringLiteral("1234"), s.Hoje(), 1.0, QStringLiteral("Doca 3"), 1.0}});
        db->OnDataSet(QStringLiteral("Q_BuscaRomaneio"))
            .Returns({Col("SEQUENCIAL_ROMANEIO", ftFloat), Col("CODIGO_EMPRESA", ftFloat), Col("DATA", ftDateTime),
                      Col("NUMERO_LACRE", ftString, 60), Col("RAZAO_SOCIAL", ftString, 60)},
                     {{1234.0, 1.0, s.Hoje(), QStringLiteral("LC-9"), QStringLiteral("TRANSPORTES UNIAO")}});
        // Order 90 is not among the offered ones, so it can reach the right-hand table only
        // through this query.
        db->OnDataSet(QStringLiteral("Q_BuscaPedidosRomaneio"))
            .Returns({Col("SEQUENCIAL_PEDIDO", ftFloat), Col("CODIGO_EMPRESA", ftFloat), Col("CODIGO_CLIENTE", ftFloat),
                      Col("ORDEM_CARREGAMENTO", ftFloat), Col("SELECIONA", ftInteger)},
                     {{90.0, 1.0, 500.0, 1.0, 0}});
        // Agrees with the position of order 90 above; the two must be changed together, or the
        // next addition would get a wrong number.
        ordemExistente = 1;
    }
    // Chooses load list 1234 as the user would. The log is cleared afterwards, so the tests see
    // only what happens once it is loaded.
    void Escolhe()
    {
        Entra();
        ASSERT_TRUE(f->Q_RomaneiosNaoFaturados.Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), Variant(QStringLiteral("1234"))));
        f->ComboRomaneio->EditValue(Variant(QStringLiteral("1234")));
        // Setting the value does not replace the closing of the list, which is the event that
        // loads the header and the orders, so its handler is called here.
        f->ComboRomaneioPropertiesCloseUp(f->ComboRomaneio);
        db->ClearLog();
    }
};

TEST_F(RomaneioExistente, ChoosingLoadsItsHeaderAndOrders)
{
    Escolhe();
    EXPECT_EQ(f->edtRomaneio->Text(), QStringLiteral("1234"));
    EXPECT_EQ(f->Q_RomaneioTMP.FieldByName(QStringLiteral("NUMERO_LACRE")).AsString(), QStringLiteral("LC-9"));
    EXPECT_EQ(Ordens(), (std::map<double, int>{{90, 1}}));
    EXPECT_TRUE(f->btnGravaRomaneio->Enabled());
}

// An addition to a stored load list is its own committed write outside any transaction of the
// screen. Cancelling therefore resets the screen but has nothing to roll back.
TEST_F(RomaneioExistente, AddsAreWrittenAtOnceAndSurviveCancelling)
{
    Escolhe();
    Adiciona({11});
    EXPECT_EQ(Ordens(), (std::map<double, int>{{90, 1}, {11, 2}}));
    const ExecutedStatement* vinculo = db->FindLast(kAtualizaPedido);
    ASSERT_NE(vinculo, nullptr);
    EXPECT_TRUE(vinculo->Committed());
    EXPECT_FALSE(vinculo->InTransaction);
    EXPECT_EQ(vinculo->Param(QStringLiteral("sequencial_romaneio")).ToDouble(), 1234.0);
    // The highest stored position is 1, held by order 90, so order 11 is written with 2.
    EXPECT_EQ(vinculo->Param(QStringLiteral("ordem_carregamento")).ToDouble(), 2.0);

    dialogs.Expect(QStringLiteral("Deseja cancelar a liberação do Romaneio?"), mrYes);
    f->btnCancelaRomaneio->Click();
    EXPECT_EQ(f->edtRomaneio->Text(), QStringLiteral("Novo"));
    EXPECT_TRUE(vinculo->Committed()) << "the attach made on adding stays";
    EXPECT_EQ(db->TransactionLog().filter(QStringLiteral("ROLLBACK"), Qt::CaseInsensitive).size(), 0);
}

// The database error does not leave the click as an exception. Each order that could not be
// attached is reported and taken off the right-hand table again, which leaves order 90 alone.
TEST_F(RomaneioExistente, AFailingAttachDropsTheRowAndWarns)
{
    Escolhe();
    db->OnContaining(kAtualizaPedido).Fails(QStringLiteral("ORA-00054: resource busy"));
    // Two messages are expected, one for 11 and one for 12: the first failure does not stop the
    // second attempt.
    dialogs.ExpectContaining(QStringLiteral("ORA-00054"));
    dialogs.ExpectContaining(QStringLiteral("ORA-00054"));
    Adiciona({11, 12});
    EXPECT_EQ(Ordens(), (std::map<double, int>{{90, 1}}));
}

// The order is detached by an update that sets its load list to null, without waiting for a store.
TEST_F(RomaneioExistente, RemovingDetachesAtOnce)
{
    Escolhe();
    Remove({90});
    const ExecutedStatement* st = db->FindLast(kAtualizaPedido);
    ASSERT_NE(st, nullptr);
    EXPECT_TRUE(st->SQL.contains(QStringLiteral("sequencial_romaneio = null")));
    EXPECT_TRUE(st->Committed());
    EXPECT_TRUE(Ordens().empty());
    EXPECT_FALSE(f->btnGravaRomaneio->Enabled()) << "a load list without orders cannot be stored";
}

// ---------------------------------------------------------------- transport data

// Employees, entities and vehicles the exits read.
class TransporteRomaneio : public MontaRomaneio {
public:
    // A vehicle with its usual crew and plate. One entry feeds the vehicle check, the crew queries
    // and the plate query, so the answers agree with each other.
    struct Veiculo {
        double codigo;
        QString ativo;
        // A Null driver means that the crew queries return no row for the vehicle, even if a
        // deliverer were given.
        Variant motorista, entregador;   // usual crew (Null: none)
        QString placa;
    };
    // Vehicle 5 has a full crew, 6 a driver only, 7 no crew, and 8 is inactive. A crew code used
    // here needs an entry in nomes, because the lookup with [] would otherwise add an empty name
    // to the map.
    std::vector<Veiculo> veiculos{{5, "A", Variant(21.0), Variant(22.0), "ABC1D23"},
                                  {6, "A", Variant(21.0), Variant(Null), "DEF4G56"},
                                  {7, "A", Variant(Null), Variant(Null), "GHI7J89"},
                                  {8, "I", Variant(Null), Variant(Null), "JKL0M12"}};
    std::map<double, QString> nomes{{21, "JOAO MOTORISTA"}, {22, "PEDRO ENTREGADOR"}, {23, "ANA INATIVA"}};
    // Entity ids, not employee or carrier codes: 1023 belongs to employee 23 by the rule of 1000
    // plus the code, and 2009 is the entity of carrier 9.
    std::set<double> entidadesInativas{1023, 2009};

    void SetUp() override
    {
        MontaRomaneio::SetUp();
        db->OnContaining(QStringLiteral("SELECT NOME FROM NORVA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = :1")).Do([this](const ExecutedStatement& st) {
            ScriptRows r;
            // Going through text reads the key whether it was bound as a number or as a string. An
            // unknown employee gives no row.
            auto it = nomes.find(st.Param(QStringLiteral("1")).ToString().toDouble());
            if (it != nomes.end()) r.push_back({it->second});
            return ScriptAnswer::MakeRows({Col("NOME", ftString, 60)}, r);
        });
        db->OnContaining(QStringLiteral("SELECT ID_ENTIDADE FROM NORVA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = :1")).Do([](const ExecutedStatement& st) {
            // Derives the entity from the employee code, so employee 23 becomes 1023, the id
            // listed in entidadesInativas, while 21 and 22 become active entities.
            return ScriptAnswer::MakeRows({Col("ID_ENTIDADE", ftFloat)}, {{1000 + st.Param(QStringLiteral("1")).ToString().toDouble()}});
        });
        db->OnContaining(QStringLiteral(" select ativa ")).Do([this](const ExecutedStatement& st) {
            const double e = st.Param(QStringLiteral("id_entidade")).ToDouble();
            return ScriptAnswer::MakeRows({Col("ativa", ftFloat)}, {{entidadesInativas.count(e) ? 0.0 : 1.0}});
        });
        db->OnContaining(QStringLiteral("e.capacidade_carga, e.ativo_inativo")).Do([this](const ExecutedStatement& st) {
            ScriptRows r;
            for (const Veiculo& v : veiculos)
                if (v.codigo == st.Param(QStringLiteral("codigo")).ToDouble()) r.push_back({QStringLiteral("TRUCK %1").arg(v.codigo), 12000.0, v.ativo});
            return ScriptAnswer::MakeRows({Col("Descricao", ftString, 30), Col("capacidade_carga", ftFloat), Col("ativo_inativo", ftString, 1)}, r);
        });
        // Crew reads: with both, driver only, plate only.
        db->OnContaining(QStringLiteral("FROM NORVA_VEN.PARAMETRO_EQUIPAMENTO pe")).Do([this](const ExecutedStatement& st) {
            // The two crew statements are told apart by whether they mention CODIGO_ENTREGADOR;
            // the answer must have the columns of the one that was asked.
            const bool soMotorista = !st.SQL.contains(QStringLiteral("CODIGO_ENTREGADOR"));
            ScriptRows r;
            for (const Veiculo& v : veiculos)
                if (v.codigo == st.Param(QStringLiteral("codigo")).ToDouble() && !v.motorista.IsNull()) {
                    // In the wider row a missing deliverer is 0 with a Null name. For vehicle 6
                    // the screen must not show that 0: the test expects both deliverer fields
                    // empty.
                    if (soMotorista)
                        r.push_back({v.motorista, nomes[v.motorista.ToDouble()], v.placa, QStringLiteral("SP"), 12000.0});
                    else
                        r.push_back({v.motorista, nomes[v.motorista.ToDouble()], v.entregador.IsNull() ? Variant(0.0) : v.entregador,
                                     v.entregador.IsNull() ? Variant(Null) : Variant(nomes[v.entregador.ToDouble()]), v.placa,
                                     QStringLiteral("SP"), 12000.0});
                }
            if (soMotorista)
                return ScriptAnswer::MakeRows({Col("CODIGO_MOTORISTA", ftFloat), Col("MOTORISTA_NOME", ftString, 60), Col("PLACA", ftString, 8),
                                               Col("uf_placa", ftString, 2), Col("CAPACIDADE_CARGA", ftFloat)},
                                              r);
            return ScriptAnswer::MakeRows({Col("CODIGO_MOTORISTA", ftFloat), Col("MOTORISTA_NOME", ftString, 60), Col("CODIGO_ENTREGADOR", ftFloat),
                                           Col("ENTREGADOR_NOME", ftString, 60), Col("PLACA", ftString, 8), Col("uf_placa", ftString, 2),
                                           Col("CAPACIDADE_CARGA", ftFloat)},
                                          r);
        });
        // Plate without a crew. Vehicle 7 depends on it, since the crew queries find nothing for a
        // vehicle without a driver.
        db->OnContaining(QStringLiteral("nvl(e.placa_carreta,e.numero_placa)  PLACA, e.uf_placa")).Do([this](const ExecutedStatement& st) {
            ScriptRows r;
            for (const Veiculo& v : veiculos)
                if (v.codigo == st.Param(QStringLiteral("codigo")).ToDouble()) r.push_back({v.placa, QStringLiteral("PR")});
            return ScriptAnswer::MakeRows({Col("PLACA", ftString, 8), Col("uf_placa", ftString, 2)}, r);
        });
        db->OnContaining(QStringLiteral("t.gerar_conhecimento_transporte, t.id_entidade")).Do([](const ExecutedStatement& st) {
            ScriptRows r;
            // Two carriers exist: 9 with the inactive entity 2009, and 4 with 2004, which counts
            // as active. Other keys give no row.
            const double t = st.Param(QStringLiteral("sequencial_transportadora")).ToDouble();
            if (t == 9) r.push_back({QStringLiteral("TRANSPORTES UNIAO"), 0.0, 2009.0});
            if (t == 4) r.push_back({QStringLiteral("RODOVIARIO SUL"), 0.0, 2004.0});
            return ScriptAnswer::MakeRows({Col("razao_social", ftString, 60), Col("gerar_conhecimento_transporte", ftFloat), Col("id_entidade", ftFloat)}, r);
        });
    }
    // A new load list with its header row in edit state.
    void Cabecalho()
    {
        Entra();
        Adiciona({11});
        // The tests write fields with Define and call the exit handlers directly, so the row must
        // already be in edit state.
        f->Q_RomaneioTMP.Edit();
    }
    // A Null field reads as empty text, which is why the expected values below use "" for a field
    // without a value.
    QString Campo(const char* nome) { return f->Q_RomaneioTMP.FieldByName(QString::fromLatin1(nome)).AsString(); }
    // Writes to the header row without leaving a control, so the matching exit handler has to be
    // called afterwards. The row must be in edit state.
    void Define(const char* nome, const Variant& v) { f->Q_RomaneioTMP.FieldByName(QString::fromLatin1(nome)).Value(v); }
};

// Leaving the vehicle field fills in driver, deliverer and plate from the vehicle's usual data,
// but respects what the user has typed.
TEST_F(TransporteRomaneio, LeavingTheVehicleProposesItsUsualCrewAndPlate)
{
    struct Caso {
        const char* nome;
        double veiculo;
        const char* placaDigitada;
        const char* motoristaDigitado;
        const char* motorista;
        const char* motoristaNome;
        const char* entregador;
        const char* entregadorNome;
        const char* placa;
    };
    // A typed plate protects only itself: the crew of vehicle 5 is still proposed. A typed driver
    // stops the whole proposal, so with 22 typed the deliverer and even the plate stay empty.
    const Caso casos[] = {
        {"driver and deliverer", 5, "", "", "21", "JOAO MOTORISTA", "22", "PEDRO ENTREGADOR", "ABC1D23"},
        {"a typed plate is kept", 5, "XYZ9K88", "", "21", "JOAO MOTORISTA", "22", "PEDRO ENTREGADOR", "XYZ9K88"},
        {"driver only", 6, "", "", "21", "JOAO MOTORISTA", "", "", "DEF4G56"},
        {"no usual crew: the plate only", 7, "", "", "", "", "", "", "GHI7J89"},
        {"a typed driver is never replaced", 5, "", "22", "22", "PEDRO ENTREGADOR", "", "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        s.Destroi();
        Cabecalho();
        Define("PLACA_VEICULO", *c.placaDigitada ? Variant(QString::fromLatin1(c.placaDigitada)) : Variant(Null));
        // The driver is entered and left before the vehicle, as a user would do it. The exit
        // handler supplies the name that the case expects beside the code.
        if (*c.motoristaDigitado) {
            Define("CODIGO_MOTORISTA", Variant(QString::fromLatin1(c.motoristaDigitado).toDouble()));
            f->DBEdit8Exit(f->DBEdit8);
        }
        Define("CODIGO_VEICULO", Variant(c.veiculo));
        f->DBEdit7Exit(f->DBEdit7);
        EXPECT_EQ(Campo("VEICULO_DESCRICAO"), QStringLiteral("TRUCK %1").arg(c.veiculo));
        EXPECT_EQ(Campo("CODIGO_MOTORISTA"), QString::fromLatin1(c.motorista));
        EXPECT_EQ(Campo("MOTORISTA_NOME"), QString::fromLatin1(c.motoristaNome));
        EXPECT_EQ(Campo("CODIGO_ENTREGADOR"), QString::fromLatin1(c.entregador));
        EXPECT_EQ(Campo("ENTREGADOR_NOME"), QString::fromLatin1(c.entregadorNome));
        EXPECT_EQ(Campo("PLACA_VEICULO"), QString::fromLatin1(c.placa));
        // The screen remembers the last vehicle it checked; the next test relies on this to skip
        // the check when the code has not changed.
        EXPECT_EQ(f->vCodigoVeiculoOld, c.veiculo);
    }
}

TEST_F(TransporteRomaneio, TheSameVehicleAgainSkipsItsChecksButStillProposesTheCrew)
{
    Cabecalho();
    Define("CODIGO_VEICULO", Variant(5.0));
    f->DBEdit7Exit(f->DBEdit7);
    // A driver still in the row would stop the proposal, so the crew and the plate are emptied
    // before the field is left a second time.
    for (const char* c : {"CODIGO_MOTORISTA", "CODIGO_ENTREGADOR", "PLACA_VEICULO"}) Define(c, Variant(Null));
    // Drops the vehicle check of the first exit, so the count below covers only the second one.
    db->ClearLog();
    f->DBEdit7Exit(f->DBEdit7);
    EXPECT_EQ(db->Count(QStringLiteral("e.capacidade_carga, e.ativo_inativo")), 0);
    EXPECT_EQ(Campo("CODIGO_MOTORISTA"), QStringLiteral("21"));
    EXPECT_EQ(Campo("PLACA_VEICULO"), QStringLiteral("ABC1D23"));
}

// Each exit handler shows its message and then raises EAbort, which keeps the focus in the field.
// The refused value is not cleared.
TEST_F(TransporteRomaneio, AnInactiveOrUnknownEntityKeepsTheFocus)
{
    struct Caso {
        const char* nome;
        const char* campo;
        Variant valor;
        // Exit handler of the field under test, held as a member pointer so that one loop can
        // serve different fields.
        void (TF_Faturamento::*saida)(TObject*);
        const char* aviso;
    };
    // Employee 23 is used for the driver and both deliverers, so the same inactive entity 1023 is
    // found each time and only the role named in the message differs.
    const Caso casos[] = {
        {"vehicle not found", "CODIGO_VEICULO", Variant(99.0), &TF_Faturamento::DBEdit7Exit, "Atenção! Veículo não localizado. Verifique!"},
        {"inactive vehicle", "CODIGO_VEICULO", Variant(8.0), &TF_Faturamento::DBEdit7Exit,
         "Atenção! Veículo encontra-se Inativo no sistema. Verifique!"},
        {"inactive carrier", "SEQUENCIAL_TRANSPORTADORA", Variant(9.0), &TF_Faturamento::DBEdit2Exit,
         "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
        {"inactive driver", "CODIGO_MOTORISTA", Variant(23.0), &TF_Faturamento::DBEdit8Exit,
         "Atenção! Esse Motorista encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
        {"inactive first deliverer", "CODIGO_ENTREGADOR", Variant(23.0), &TF_Faturamento::DBEdit9Exit,
         "Atenção! Esse Entregador 1 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
        {"inactive second deliverer", "CODIGO_ENTREGADOR2", Variant(23.0), &TF_Faturamento::DBE_Entregador2Exit,
         "Atenção! Esse Entregador 2 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        s.Destroi();
        Cabecalho();
        Define(c.campo, c.valor);
        dialogs.Expect(QString::fromUtf8(c.aviso));
        EXPECT_THROW((f->*c.saida)(nullptr), EAbort);
        EXPECT_EQ(f->Q_RomaneioTMP.FieldByName(QString::fromLatin1(c.campo)).Value(), c.valor) << "the wrong value stays to be corrected";
    }
}

// The name of the carrier and the freight bill order depend on the carrier, so emptying its code
// must empty both.
TEST_F(TransporteRomaneio, ClearingTheCarrierClearsTheFreightBillOrder)
{
    Cabecalho();
    Define("SEQUENCIAL_TRANSPORTADORA", Variant(4.0));
    f->DBEdit2Exit(f->DBEdit2);
    EXPECT_EQ(Campo("RAZAO_SOCIAL"), QStringLiteral("RODOVIARIO SUL"));
    EXPECT_EQ(f->DBText5->Caption(), QStringLiteral("RODOVIARIO SUL"));
    // Set after the carrier was accepted, so that there is a value for the second exit to clear.
    Define("ID_CTE_PEDIDO", Variant(77.0));
    Define("SEQUENCIAL_TRANSPORTADORA", Variant(Null));
    f->DBEdit2Exit(f->DBEdit2);
    EXPECT_EQ(Campo("RAZAO_SOCIAL"), QString());
    EXPECT_TRUE(f->Q_RomaneioTMP.FieldByName(QStringLiteral("ID_CTE_PEDIDO")).IsNull());
}

TEST_F(TransporteRomaneio, F3InTheSecondDelivererOpensItsLookUp)
{
    Cabecalho();
    f->Q_RomaneioTMP.Post();   // the button puts the row in edit mode itself
    // The search returns the name first and the code second; both must reach the header, the code
    // as the value and the name beside it.
    db->OnContaining(QStringLiteral("f.nome like :wordsearch"))
        .Returns({Col("Nome", ftString, 60), Col("Código", ftFloat)}, {{QStringLiteral("PEDRO ENTREGADOR"), 22.0}});
    // Stands in for the user choosing a row. The query is opened if the window has not done so,
    // because the current row is what the screen takes over on mrOk.
    modal.On(QStringLiteral("TF_PesquisaGlobal"), [](TForm& tela) {
        auto& p = static_cast<TF_PesquisaGlobal&>(tela);
        EXPECT_TRUE(p.Query->SQL.Text().contains(QStringLiteral("/*PRG#4407*/")));
        if (!p.Query->Active()) p.Query->Open();
        return mrOk;
    });
    // 114 is the virtual key code of F3. It is held in a variable because a key handler receives
    // the key by reference and may change it.
    Word tecla = 114;
    f->DBE_Entregador2KeyDown(f->DBE_Entregador2, tecla, TShiftState());
    EXPECT_EQ(Campo("CODIGO_ENTREGADOR2"), QStringLiteral("22"));
    EXPECT_EQ(Campo("ENTREGADOR_NOME2"), QStringLiteral("PEDRO ENTREGADOR"));
    EXPECT_EQ(f->DBText13->Caption(), QStringLiteral("PEDRO ENTREGADOR"));
    EXPECT_TRUE(Campo("CODIGO_ENTREGADOR").isEmpty()) << "the first deliverer is another field";
}

} // namespace teste_monta_romaneio
