// The shipping tabs of the billing screen on the embedded stand-in: an order shipped by
// hand, a load list assembled from shipped orders with its transport data and stored,
// the delivery order reversed for a company that loads the last stop first, and the
// load lists offered in their order.
#include "billing/faturamento/U_Faturamento.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Application.h"
#include "platform/ui/testing/GTest.h"
#include "tests/support/DemoEmbutido.h"
#include "tests/support/SalvaTela.h"
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

namespace teste_monta_romaneio_embedded {

// Runs the shipping side of the billing form against an embedded database, with dialogs and
// look-up windows answered by script. SetUp seeds rows under fixed keys, the test body then opens
// the form through Tela, works its datasets, buttons and handlers, and checks both what the form
// shows and what SQL reads back through demo_. Data changed before the first Tela call is in place
// when the form opens; a later change is seen only when the form reads again. Scripted answers
// must be registered before the action that asks for them.
class EmbeddedMontaRomaneio : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Two shipped orders on no load list, a vehicle with its usual crew, and two load
        // lists of today not billed yet, numbered 99 and 100.
        for (const char* sql : {
                 "UPDATE NORVA_VEN.PARAMETROS SET EXPEDICAO_MANUAL_SIMPLIFICADA = 1, UTILIZA_ORDEM_ENTREGA = 1, "
                 "CONSULTAR_SEFAZ_FAT_SAIDA = 0, VALIDAR_TIPO_FRETE_ROMANEIO = 1, PESQUISA_AUTOMATICA_ROMANEIO = 0",
                 "INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO, "
                 "SITUACAO, DATA_EMISSAO, EXPEDIDO, CODIGO_MODALIDADE_FRETE, SEQUENCIAL_REGIAO_VENDA) "
                 "VALUES (2501, 48301, 1, 101, 1, 'A', TRUNC(SYSDATE), 1, 0, 1)",
                 "INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO, "
                 "SITUACAO, DATA_EMISSAO, EXPEDIDO, CODIGO_MODALIDADE_FRETE, SEQUENCIAL_REGIAO_VENDA) "
                 "VALUES (2502, 48302, 1, 101, 1, 'A', TRUNC(SYSDATE), 1, 0, 1)",
                 "INSERT INTO NORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, "
                 "QUANTIDADE_PESO, QUANTIDADE_FATURAR, VALOR_UNITARIO, EXPEDIDO, MODO_EMBARQUE) VALUES (3501, 2501, 1, 30, 30, 30, 62.9, 1, 'B')",
                 "INSERT INTO NORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, "
                 "QUANTIDADE_PESO, QUANTIDADE_FATURAR, VALOR_UNITARIO, EXPEDIDO, MODO_EMBARQUE) VALUES (3502, 2502, 1, 20, 20, 20, 62.9, 1, 'B')",
                 "UPDATE NORVA_RH.FUNCIONARIO SET NOME = 'JOAO MOTORISTA', ID_ENTIDADE = 1 WHERE CODIGO_FUNCIONARIO = 10",
                 "UPDATE NORVA_RH.FUNCIONARIO SET NOME = 'PEDRO ENTREGADOR', ID_ENTIDADE = 1 WHERE CODIGO_FUNCIONARIO = 11",
                 "UPDATE NORVA_FRO.EQUIPAMENTO SET NUMERO_PLACA = PLACA",
                 "INSERT INTO NORVA_VEN.PARAMETRO_EQUIPAMENTO (CODIGO_EQUIPAMENTO, CODIGO_EMPRESA, CODIGO_MOTORISTA, CODIGO_ENTREGADOR) "
                 "VALUES (1, 1, 10, 11)",
                 "INSERT INTO NORVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, SITUACAO) VALUES (99, 1, SYSDATE, 'A')",
                 "INSERT INTO NORVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, SITUACAO) VALUES (100, 1, SYSDATE, 'A')",
                 "INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_ROMANEIO) "
                 "VALUES (2599, 1, 101, 'A', 99)",
                 "INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_ROMANEIO) "
                 "VALUES (2600, 1, 101, 'A', 100)",
                 "INSERT INTO NORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, "
                 "QUANTIDADE_FATURAR) VALUES (3599, 2599, 1, 1, 1)",
                 "INSERT INTO NORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, "
                 "QUANTIDADE_FATURAR) VALUES (3600, 2600, 1, 1, 1)",
             })
            demo_.Executa(QString::fromUtf8(sql));
    }
    // Destroys the form while the database and the scripts it may still use exist.
    void TearDown() override { tela_.reset(); }
    // Builds and shows the form on the first call and returns that same form afterwards, so a test
    // can prepare more data before calling it. The reference is good until TearDown.
    TF_Faturamento& Tela()
    {
        if (!tela_) {
            tela_ = std::make_unique<TF_Faturamento>(Application);
            tela_->Show();
        }
        return *tela_;
    }
    // Ticks an order the way the grid would, by posting SELECIONA = 1 on its row, and leaves the
    // dataset's cursor moved.
    static void Marca(TDataSet& t, double pedido)
    {
        // A failed ASSERT returns from this helper only; the calling test goes on with the order
        // unmarked.
        ASSERT_TRUE(t.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), Variant(pedido))) << pedido;
        t.Edit();
        t.FieldByName(QStringLiteral("SELECIONA")).AsInteger(1);
        t.Post();
    }

    // Members are destroyed in reverse order, so the database, declared first, outlives the
    // scripts and the form. Keep it first.
    DemoEmbutido demo_;
    DialogScript dialogs;
    ModalScript modal;
    // Empty until Tela is first called.
    std::unique_ptr<TF_Faturamento> tela_;
};

// One load list is followed from offer to storage. The steps build on each other: the orders must
// be added before the header is filled, and the header posted before it is stored.
TEST_F(EmbeddedMontaRomaneio, ALoadListIsAssembledAndStoredLastStopFirst)
{
    TF_Faturamento& f = Tela();
    f.pgcPrincipal->SelectTab(f.tbsRomaneio);
    ASSERT_TRUE(f.Q_PedidosExpedidos.Active());
    // Collects the whole offer in dataset order, which also shows that 2599 and 2600, already on
    // load lists, are left out.
    std::vector<double> oferecidos;
    for (f.Q_PedidosExpedidos.First(); !f.Q_PedidosExpedidos.Eof(); f.Q_PedidosExpedidos.Next())
        oferecidos.push_back(f.Q_PedidosExpedidos.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat());
    EXPECT_EQ(oferecidos, (std::vector<double>{2502, 2501})) << "newest key first";
    // The walk above stopped at the last row, order 2501, whose only item weighs 30; order 2502
    // would give 20.
    EXPECT_EQ(f.Q_PedidosExpedidos.FieldByName(QStringLiteral("PESO_TOTAL_PEDIDO")).AsFloat(), 30.0);

    // "Novo" first, then today's load lists by their number as text: 99 before 100.
    QStringList oferecidas;
    // The key is read as text because the first row holds a word, not a number.
    for (f.Q_RomaneiosNaoFaturados.First(); !f.Q_RomaneiosNaoFaturados.Eof(); f.Q_RomaneiosNaoFaturados.Next())
        oferecidas << f.Q_RomaneiosNaoFaturados.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsString();
    // Guards first() below, which must not be called on an empty list. Other load lists may be
    // present too, hence a minimum and positions instead of an exact list.
    ASSERT_GE(oferecidas.size(), 3);
    EXPECT_EQ(oferecidas.first(), QStringLiteral("Novo"));
    // indexOf gives -1 for a missing entry, so this alone would pass without 99; the next check,
    // position above 0, rules that out and keeps 99 behind "Novo".
    EXPECT_LT(oferecidas.indexOf(QStringLiteral("99")), oferecidas.indexOf(QStringLiteral("100")));
    EXPECT_GT(oferecidas.indexOf(QStringLiteral("99")), 0);
    const QAbstractItemModel* lista = f.ComboRomaneio->Properties().Model();
    QStringList titulos;
    for (int c = 0; c < lista->columnCount(); ++c) titulos << lista->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("Número"), QStringLiteral("Data"), QStringLiteral("Qtde. Pedidos"),
                                    QStringLiteral("Observação")}));

    // Marked in the order they are offered, 2502 then 2501, which the stored loading order must
    // turn round.
    Marca(f.Q_PedidosExpedidos, 2502);
    Marca(f.Q_PedidosExpedidos, 2501);
    f.btnAdicionar->Click();
    ASSERT_EQ(f.Q_Pedido_RomaneioTMP.RecordCount(), 2);
    EXPECT_TRUE(f.Q_PedidosExpedidos.IsEmpty()) << "the orders on the load list are no longer offered";
    // Kept now because the screen returns to "Novo" after storing. It is later joined unquoted
    // into SQL, so it has to be a number.
    const QString chave = f.Q_RomaneioTMP.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsString();

    // Transport: the vehicle brings its usual crew and plate.
    f.Q_RomaneioTMP.Edit();
    f.Q_RomaneioTMP.FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).AsFloat(1);
    // Setting a field from code does not make the edit lose focus, so the exit handler that looks
    // up the name is called directly. The header stays in edit state until the Post below.
    f.DBEdit2Exit(f.DBEdit2);
    f.Q_RomaneioTMP.FieldByName(QStringLiteral("CODIGO_VEICULO")).AsFloat(1);
    // Vehicle 1 has driver 10 and deliverer 11 in PARAMETRO_EQUIPAMENTO, so this one exit has to
    // fill both names as well as the plate.
    f.DBEdit7Exit(f.DBEdit7);
    EXPECT_EQ(f.Q_RomaneioTMP.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString(), QStringLiteral("TRANSPORTES RODOFRIO LTDA"));
    EXPECT_EQ(f.Q_RomaneioTMP.FieldByName(QStringLiteral("MOTORISTA_NOME")).AsString(), QStringLiteral("JOAO MOTORISTA"));
    EXPECT_EQ(f.Q_RomaneioTMP.FieldByName(QStringLiteral("ENTREGADOR_NOME")).AsString(), QStringLiteral("PEDRO ENTREGADOR"));
    EXPECT_EQ(f.Q_RomaneioTMP.FieldByName(QStringLiteral("PLACA_VEICULO")).AsString(), QStringLiteral("FRG2B45"));
    f.Q_RomaneioTMP.FieldByName(QStringLiteral("NUMERO_LACRE")).AsString(QStringLiteral("LC-7781"));
    // TDateTime counts in days: 10.5 / 24 = 0.4375, which is 10:30 with no date part.
    f.Q_RomaneioTMP.FieldByName(QStringLiteral("HORARIO_LACRE")).AsDateTime(TDateTime(10.5 / 24));
    f.Q_RomaneioTMP.Post();
    f.pgcRomaneio->ActivePage(f.tbsDadosTransporte);
    EXPECT_TRUE(SalvaTela(f.Widget()->grab().toImage(), QStringLiteral("faturamento_monta_romaneio.png")));

    // Meanwhile another user puts 2501 on load list 99: the store takes it over.
    demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 99 WHERE SEQUENCIAL_PEDIDO = 2501"));
    // The question comes up inside the click, so its answer has to be waiting beforehand.
    dialogs.Expect(QStringLiteral("Deseja liberar o Romaneio para o Faturamento?"), mrYes);
    f.btnGravaRomaneio->Click();

    // On screen 2502 came first; the company loads the last stop first.
    EXPECT_EQ(demo_.Valores(QStringLiteral("SELECT SEQUENCIAL_PEDIDO FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = ") + chave +
                            QStringLiteral(" ORDER BY ORDEM_CARREGAMENTO")),
              (QStringList{QStringLiteral("2501"), QStringLiteral("2502")}));
    // The query above proves only the sequence; this one fixes the numbering. On screen 2502 is 1
    // and 2501 is 2, and stored they become 2501 = 1 and 2502 = 2.
    EXPECT_EQ(demo_.Valores(QStringLiteral("SELECT ORDEM_CARREGAMENTO FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2501")),
              QStringList{QStringLiteral("1")});
    // Joining the columns checks four header values of the row at once; the last, 10, is the
    // driver proposed by the vehicle.
    EXPECT_EQ(demo_.Valores(QStringLiteral("SELECT EXPEDIDO || '/' || NUMERO_LACRE || '/' || PLACA_VEICULO || '/' || CODIGO_MOTORISTA "
                                           "FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = ") + chave),
              QStringList{QStringLiteral("1/LC-7781/FRG2B45/10")});
    EXPECT_EQ(f.edtRomaneio->Text(), QStringLiteral("Novo"));
    // Editing off: every header and transport edit is cleared, the dates and the seal time too.
    for (TcxCustomEdit* e : std::initializer_list<TcxCustomEdit*>{f.deDataRomaneio, f.deDataSaida})
        EXPECT_TRUE(e->EditValue().IsNullOrEmpty()) << e->Name().toStdString();
    EXPECT_EQ(f.teHorarioLacre->EditValue().ToDouble(), 0.0) << "a cleared time edit shows midnight";
    EXPECT_TRUE(f.dbeLacre->Text().isEmpty());
}

// An available order's city is the one of its client's entity's postal code, and its
// district the entity's, whatever the client's own record says.
TEST_F(EmbeddedMontaRomaneio, AnOrdersCityAndDistrictAreThoseOfTheClientsEntity)
{
    demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.ENTIDADE SET CEP = '14160-000', BAIRRO = 'VILA DA ENTIDADE' WHERE ID_ENTIDADE = "
                                 "(SELECT C.ID_ENTIDADE FROM NORVA_FIN.CLIENTE C, NORVA_VEN.PEDIDO P "
                                 "WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE AND P.SEQUENCIAL_PEDIDO = 2502)"));
    // The client's own city and district get different texts, so a query reading them from the
    // client would fail the checks.
    demo_.Executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET CIDADE = 'CIDADE DO CLIENTE', BAIRRO = 'BAIRRO DO CLIENTE' WHERE CODIGO_CLIENTE = "
                                 "(SELECT CODIGO_CLIENTE FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2502)"));
    TF_Faturamento& f = Tela();
    f.pgcPrincipal->SelectTab(f.tbsRomaneio);
    // The two checks below read the current row, so the test stops here if the order is not
    // offered.
    ASSERT_TRUE(f.Q_PedidosExpedidos.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), Variant(2502.0)));
    EXPECT_EQ(f.Q_PedidosExpedidos.FieldByName(QStringLiteral("CIDADE")).AsString(), QStringLiteral("SERTAOZINHO"));
    EXPECT_EQ(f.Q_PedidosExpedidos.FieldByName(QStringLiteral("BAIRRO")).AsString(), QStringLiteral("VILA DA ENTIDADE"));
}

// Correcting an item's weight and concluding the shipment are separate steps: the first leaves
// EXPEDIDO at 0, the second sets it to 1.
TEST_F(EmbeddedMontaRomaneio, AnOrderIsShippedByHand)
{
    // SetUp inserts the item as already shipped; without this reset the final check for 1 would
    // prove nothing.
    demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET EXPEDIDO = 0 WHERE SEQUENCIAL_PEDIDO = 2501"));
    TF_Faturamento& f = Tela();
    // The search takes the order's key, 2501, not its number, 48301.
    f.edtPedidoExpedicao->Text(QStringLiteral("2501"));
    f.btnLocalizaPedidos->Click();
    ASSERT_TRUE(f.Q_Item_Pedido.Active());
    ASSERT_EQ(f.Q_Item_Pedido.RecordCount(), 1);
    EXPECT_EQ(f.Q_Item_Pedido.FieldByName(QStringLiteral("QUANTIDADE_PESO")).AsFloat(), 30.0);
    demo_.Executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET CGC_MATRIZ = '11.222.333/0001-81' WHERE CODIGO_CLIENTE = 101"));
    // An open dataset keeps the rows it has fetched, so it is reopened to pick up the client's
    // changed CNPJ.
    f.Q_Item_Pedido.Close();
    f.Q_Item_Pedido.Open();
    EXPECT_EQ(f.Q_Item_Pedido.FieldByName(QStringLiteral("CGC_MATRIZ")).AsString(), QStringLiteral("11.222.333/0001-81"))
        << "the client's head-office CNPJ comes with the items";
    f.Q_Item_Pedido.Edit();
    f.Q_Item_Pedido.FieldByName(QStringLiteral("QUANTIDADE_PESO")).AsFloat(29.5);
    f.Q_Item_Pedido.Post();
    // Read from the table, not the dataset, to show that Post has already written 29.5 while the
    // item is still unshipped.
    EXPECT_EQ(demo_.Valores(QStringLiteral("SELECT QUANTIDADE_PESO || '/' || EXPEDIDO FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = 3501")),
              QStringList{QStringLiteral("29.5/0")});
    dialogs.Expect(QStringLiteral("Deseja concluir a expedição do pedido?"), mrYes);
    f.btnConcluirExpedicao->Click();
    EXPECT_EQ(demo_.Valores(QStringLiteral("SELECT EXPEDIDO FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = 3501")),
              QStringList{QStringLiteral("1")});
}

// The usual crew is read with both employees joined: a vehicle with a usual driver and
// no deliverer finds no crew and proposes only its plate.
TEST_F(EmbeddedMontaRomaneio, AVehicleWithoutAUsualDelivererProposesOnlyItsPlate)
{
    // Only the deliverer is removed; the row still names driver 10, so an empty driver below comes
    // from the join and not from missing data.
    demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETRO_EQUIPAMENTO SET CODIGO_ENTREGADOR = NULL WHERE CODIGO_EQUIPAMENTO = 1"));
    TF_Faturamento& f = Tela();
    f.pgcPrincipal->SelectTab(f.tbsRomaneio);
    Marca(f.Q_PedidosExpedidos, 2502);
    f.btnAdicionar->Click();
    f.Q_RomaneioTMP.Edit();
    f.Q_RomaneioTMP.FieldByName(QStringLiteral("CODIGO_VEICULO")).AsFloat(1);
    f.DBEdit7Exit(f.DBEdit7);
    EXPECT_TRUE(f.Q_RomaneioTMP.FieldByName(QStringLiteral("CODIGO_MOTORISTA")).IsNull());
    EXPECT_TRUE(f.Q_RomaneioTMP.FieldByName(QStringLiteral("MOTORISTA_NOME")).AsString().isEmpty());
    // The plate arrives even though no crew was found, so it must not depend on the crew row.
    EXPECT_EQ(f.Q_RomaneioTMP.FieldByName(QStringLiteral("PLACA_VEICULO")).AsString(), QStringLiteral("FRG2B45"));
    // Drops the header edit, which this test never posts.
    f.Q_RomaneioTMP.Cancel();
}

// Each transport look-up runs its statement on the stand-in and brings back the row
// the user picks: the code lands in the header and its exit fills the name.
TEST_F(EmbeddedMontaRomaneio, TheTransportLookUpsRunOnTheStandInAndFillTheHeader)
{
    TF_Faturamento& f = Tela();
    f.pgcPrincipal->SelectTab(f.tbsRomaneio);
    Marca(f.Q_PedidosExpedidos, 2502);
    f.btnAdicionar->Click();
    ASSERT_EQ(f.Q_Pedido_RomaneioTMP.RecordCount(), 1);

    struct Caso {
        const char* nome;
        // Points to the key-down handler of one edit; all cases share this signature, so a single
        // loop can call them.
        void (TF_Faturamento::*tecla)(TObject*, Word&, TShiftState);
        const char* campo;
        // For the driver and the first deliverer this differs from what the vehicle proposed, 11
        // in place of 10 and 10 in place of 11, so a look-up that changed nothing would fail.
        double codigo;
        const char* campoNome;
        const char* nomeEsperado;
        bool filtro5;   // the vehicle goes through the filtering look-up
    };
    // The vehicle first: with no crew keyed yet it brings its usual crew and plate.
    const Caso casos[] = {
        {"vehicle", &TF_Faturamento::DBEdit7KeyDown, "CODIGO_VEICULO", 1, "MOTORISTA_NOME", "JOAO MOTORISTA", true},
        {"carrier", &TF_Faturamento::DBEdit2KeyDown, "SEQUENCIAL_TRANSPORTADORA", 1, "RAZAO_SOCIAL", "TRANSPORTES RODOFRIO LTDA", false},
        {"driver", &TF_Faturamento::DBEdit8KeyDown, "CODIGO_MOTORISTA", 11, "MOTORISTA_NOME", "PEDRO ENTREGADOR", false},
        {"first deliverer", &TF_Faturamento::DBEdit9KeyDown, "CODIGO_ENTREGADOR", 10, "ENTREGADOR_NOME", "JOAO MOTORISTA", false},
        {"second deliverer", &TF_Faturamento::DBE_Entregador2KeyDown, "CODIGO_ENTREGADOR2", 11, "ENTREGADOR_NOME2", "PEDRO ENTREGADOR", false},
    };
    // All cases work on the same header, each starting from what the previous ones filled in, so
    // their order matters.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Stays -1 if the look-up window never opens, and becomes 0 if its statement finds no
        // rows; the check after the key press rejects both.
        int linhas = -1;
        // The user searches with an empty word (every row) and picks the row of the
        // wanted code, whatever column shows it.
        const auto escolhe = [&](TF_PesquisaBase& p) {
            EXPECT_TRUE(p.Query->SQL.Text().contains(QStringLiteral("/*PRG#4407*/")));
            linhas = p.Query->RecordCount();
            // Compares as text: QString::number(11.0) gives "11", the same as a whole-number key
            // shows. The first row with any matching column is taken.
            const auto temCodigo = [&] {
                for (int i = 0; i < p.Query->FieldCount(); ++i)
                    if (p.Query->Fields[i].AsString() == QString::number(c.codigo)) return true;
                return false;
            };
            p.Query->First();
            while (!p.Query->Eof() && !temCodigo()) p.Query->Next();
            // Reaching Eof means no row matched; the window is then cancelled instead of returning
            // a wrong row.
            const bool achou = !p.Query->Eof();
            EXPECT_TRUE(achou) << "the code is offered";
            return achou ? mrOk : mrCancel;
        };
        // The two look-up windows are different classes that start their search differently, so
        // each gets its own script. The lambdas hold references to this iteration's locals, which
        // is sound because the window opens and closes within the key press below.
        if (c.filtro5)
            modal.On(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm& tela) {
                // The cast relies on the script being registered under this very class name.
                auto& p = static_cast<TF_PesquisaGlobal5&>(tela);
                p.Word_Search->Text(QString());
                p.Pesquisar();
                return escolhe(p);
            });
        else
            modal.On(QStringLiteral("TF_PesquisaGlobal"), [&](TForm& tela) {
                auto& p = static_cast<TF_PesquisaGlobal&>(tela);
                p.Word_Search->Text(QString());
                p.B_Pesquisa->Click();
                return escolhe(p);
            });
        // The handler takes the key by reference, so it needs a variable and not a literal.
        Word f3 = 114;
        (f.*c.tecla)(nullptr, f3, TShiftState());
        EXPECT_GT(linhas, 0) << "the statement ran on the stand-in";
        // The picked code must have reached the header field; the next check shows that the
        // matching name followed it.
        EXPECT_EQ(f.Q_RomaneioTMP.FieldByName(QString::fromLatin1(c.campo)).AsFloat(), c.codigo);
        EXPECT_EQ(f.Q_RomaneioTMP.FieldByName(QString::fromLatin1(c.campoNome)).AsString(), QString::fromUtf8(c.nomeEsperado));
        if (c.filtro5)
            EXPECT_FALSE(f.Q_RomaneioTMP.FieldByName(QStringLiteral("PLACA_VEICULO")).AsString().isEmpty()) << "the vehicle brings its plate";
    }
}

} // namespace teste_monta_romaneio_embedded
