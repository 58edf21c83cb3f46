// The order browser's commands on the scripted database: the change rights, the buttons
// as the user moves, the print marks, the footer and row colours, the cancellation with
// its card void, the move guards and the checks the load-list builders call.
#include "tests/orders/PedidoTeste.h"
#include "framework/dialogs/U_Login_Confirmacao.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "orders/U_DigitacaoPedidoCancelamento.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "orders/U_DigitacaoPedidoMover.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "services/integrations/U_CieloCheckout.h"

namespace {
// Decodes the accented texts, which are UTF-8 in the source; plain ASCII texts go through
// QStringLiteral.
QString U8N(const char* s) { return QString::fromUtf8(s); }
using Linha = std::map<QString, Variant>;

// The columns the browser's commands read beside the record's.
const std::vector<Col> kColunasComandos{
    Col("CATG_NECESSITA_APROVACAO", ftString, 1), Col("ID_CONTRATO", ftFloat),        Col("ROM_EXPEDIDO", ftFloat),
    Col("SITUACAO_PEDIDO", ftString, 2),          Col("RAZAO_SOCIAL_EMPRESA", ftString, 60),
    Col("NOME_FANTASIA_CLIENTE", ftString, 60),   Col("VALOR_TOTAL_GRID", ftFloat)};

// The acquirer as a test scripts it: each operation's answer and reply, and the calls made.
struct TCieloRoteiro {
    QString consulta = QStringLiteral("OK"), jsonConsulta, cancela = QStringLiteral("OK"), exclui = QStringLiteral("OK");
    QStringList chamadas;
};
// Overrides the three operations a cancellation uses. It keeps a reference to the script, so a
// change the test makes after the screen is created still counts, and the calls of several
// instances end up in one list.
class TCieloTeste : public TCieloCheckout {
public:
    explicit TCieloTeste(TCieloRoteiro& r) : r_(r) {}
    QString ConsultarPagamentoIDLink(const QString& id, QString& json) override
    {
        r_.chamadas << QStringLiteral("ConsultarPagamentoIDLink ") + id;
        // The reply is handed over even when the answer is a failure, which lets a test check that
        // the content of a failed query is not used.
        json = r_.jsonConsulta;
        return r_.consulta;
    }
    QString CancelarTransacao(const QString& id, QString&) override
    {
        r_.chamadas << QStringLiteral("CancelarTransacao ") + id;
        return r_.cancela;
    }
    QString ExcluirLinkPagamento(const QString& id, QString&) override
    {
        r_.chamadas << QStringLiteral("ExcluirLinkPagamento ") + id;
        return r_.exclui;
    }

private:
    TCieloRoteiro& r_;
};
} // namespace

class NavegadorPedidos : public PedidoTeste {
protected:
    ModalScript modais;
    TCieloRoteiro cielo;
    QStringList detalhes;   // the detail screen's openings: "novo" or "altera"

    // The factory captures the fixture, so every cancellation screen of the test gets its own
    // checkout object on the same `cielo` script.
    void SetUp() override
    {
        PedidoTeste::SetUp();
        TF_DigitacaoPedidoCancelamento::CriaCheckout = [this] { return std::make_unique<TCieloTeste>(cielo); };
    }
    void TearDown() override
    {
        // The factory is static. Left as it was, it would point to a destroyed fixture in the next
        // test.
        TF_DigitacaoPedidoCancelamento::CriaCheckout = [] { return std::make_unique<TCieloCheckout>(); };
        PedidoTeste::TearDown();
    }
    // The browser on the given orders (each overrides the demo order's values).
    void Lista(const std::vector<Linha>& linhas)
    {
        if (!f) Abre();
        std::vector<Col> colunas = ColunasPedido();
        colunas.insert(colunas.end(), kColunasComandos.begin(), kColunasComandos.end());
        ScriptRows rows;
        for (const Linha& l : linhas) {
            // Each row starts as a copy of the demo order, so {} is that order unchanged and
            // {{"ID_CONTRATO", 9.0}} differs in one field.
            Linha v = pedido;
            for (const auto& [k, x] : l) v[k] = x;
            std::vector<Variant> r;
            for (const Col& c : colunas) r.push_back(v.count(c.Name) ? v[c.Name] : Variant(Null));
            rows.push_back(r);
        }
        // Tied to MainTable, so another dataset that runs the same text does not receive these
        // rows.
        db->OnContaining(QStringLiteral("select /*prg# 0263*/ y.*")).ForDataSet(QStringLiteral("MainTable")).Returns(colunas, rows);
        // The static functions of the browser work on this global pointer.
        F_DigitacaoPedido = f.get();
        // Stands in for showing the detail screen: no window opens, and the test reads from
        // `detalhes` which way it was called.
        f->MostraDetalhe = [this](TF_DigitacaoPedidoDetalhe&, bool novo) {
            detalhes << (novo ? QStringLiteral("novo") : QStringLiteral("altera"));
        };
        // The new rows arrive only with a new run of the query, so the table has to be closed and
        // opened.
        f->MainTable->Close();
        f->MainTable->Open();
    }
    // The viewing rights are granted throughout; a test chooses the rights to change, to change an
    // approved order and to cancel. The order of the values follows the column list.
    void Direitos(double alterar, double aprovado, double cancelar)
    {
        if (!f) Abre();
        db->OnContaining(QStringLiteral("from norva_rh.funcionario f where f.username like"))
            .Returns({"VISUALIZAR_PEDIDOS", "VISUALIZA_PEDIDOS_USUARIO", "ALTERAR_PEDIDOS", "ALTERA_PEDIDO_APROVADO",
                      "CANCELAR_PEDIDO", "VISUALIZAR_REGIOES"},
                     {{1.0, 1.0, alterar, aprovado, cancelar, 1.0}});
    }
    // Counts the listings still in the log, so a test takes the number before a command and
    // compares the difference.
    int Listagens() { return int(db->FindAll(QStringLiteral("select /*prg# 0263*/ y.*")).size()); }
};

// ---- change rights -------------------------------------------------------------------------

TEST_F(NavegadorPedidos, TheChangeRightsFollowTheShippedStateTheShippingModeAndTheApproval)
{
    const QString expedido = U8N("ATENÇÃO! Usuário sem permissão para alterar pedido Expedido! Verifique as permissões do funcionário!");
    const QString aprovado = U8N("ATENÇÃO! Usuário sem permissão para alterar pedido Aprovado! Verifique as permissões do funcionário!");
    struct Caso {
        const char* condicao;
        double modoEmbarque;
        const char* necessitaAprovacao;
        const char* situacaoPed;
        double alterar, alteraAprovado;
        QString recusa;
    };
    // Traced: shipping mode 2 with condition "ABERTO" is refused like "EXPEDIDO". "Aprovado" in a
    // category with "S" is refused with rights 1 and 0 and allowed with 0 and 1, so one right does
    // not replace the other. With "N" the approval has no effect.
    const Caso casos[] = {
        {"ABERTO", 0, "N", "Pendente", 0, 0, QString()},
        {"EXPEDIDO", 0, "N", "Expedido", 0, 1, expedido},
        {"EXPEDIDO", 0, "N", "Expedido", 1, 0, QString()},
        {"ABERTO", 2, "N", "Pendente", 0, 1, expedido},           // an item of mode 'B' counts as shipped
        {"ABERTO", 0, "S", "Aprovado", 1, 0, aprovado},
        {"ABERTO", 0, "S", "Aprovado", 0, 1, QString()},
        {"EXPEDIDO", 0, "S", "Aprovado", 1, 0, QString()},        // shipped: the approval right no longer counts
        {"ABERTO", 0, "S", "Pendente", 0, 0, QString()},
        {"ABERTO", 0, "N", "Aprovado", 0, 0, QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.condicao) + " " + c.necessitaAprovacao + " " + c.situacaoPed);
        Direitos(c.alterar, c.alteraAprovado, 1);
        Lista({{{"CONDICAO_PEDIDO", c.condicao}, {"MODO_EMBARQUE", c.modoEmbarque},
                {"CATG_NECESSITA_APROVACAO", c.necessitaAprovacao}, {"SITUACAO_PED", c.situacaoPed}, {"SITUACAO", "A"}}});
        // Only this origin is subject to the rights; the next test runs the others.
        f->origem = QStringLiteral("CA");
        f->BuscaPermissaoUsuario();
        // The function returns the message itself, and an empty text means that the change is
        // allowed.
        EXPECT_EQ(f->RecusaAlteracao(), c.recusa);
        detalhes.clear();
        const int antes = Listagens();
        if (!c.recusa.isEmpty()) dialogs.Expect(c.recusa);
        // Switched on first, so that the disabled button expected after a refusal is the command's
        // own doing.
        f->B_Altera->Enabled(true);
        f->B_AlteraClick(nullptr);
        EXPECT_EQ(detalhes, c.recusa.isEmpty() ? QStringList{QStringLiteral("altera")} : QStringList{});
        EXPECT_EQ(f->B_Altera->Enabled(), c.recusa.isEmpty());
        EXPECT_EQ(Listagens(), antes + 1) << "the list is searched again either way";
        // The new search must leave the list on the order the user was working with.
        EXPECT_EQ(f->MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(), 1001.0);
    }
}

// The change rights belong to the browser opened as a screen ("CA"); opened for re-billing
// or for consultation it changes the order at once.
TEST_F(NavegadorPedidos, TheRightsHoldOnlyForTheBrowserOpenedAsAScreen)
{
    // No change right at all, and the order is shipped, so "CA" is sure to be refused and the
    // other origins pass only because the rights are not asked.
    Direitos(0, 0, 1);
    for (const char* origem : {"BO", "CO", "CA"}) {
        SCOPED_TRACE(origem);
        Lista({{{"CONDICAO_PEDIDO", "EXPEDIDO"}}});
        f->origem = QString::fromLatin1(origem);
        detalhes.clear();
        const bool tela = f->origem == QStringLiteral("CA");
        if (tela) dialogs.ExpectContaining(U8N("sem permissão para alterar pedido Expedido"));
        f->B_Altera->Enabled(true);
        f->B_AlteraClick(nullptr);
        EXPECT_EQ(detalhes, tela ? QStringList{} : QStringList{QStringLiteral("altera")});
    }
}

TEST_F(NavegadorPedidos, TheChangeCommandWritesTheAuditTextOfTheOrder)
{
    Direitos(1, 1, 1);
    Lista({{{"NUMERO_PEDIDO", "1001"}, {"CODIGO_ENTIDADE_CLIENTE", 110.0}, {"NOME_FANTASIA_CLIENTE", "Mercado"},
            {"CODIGO_CONDICAO_PAGAMENTO", "30D"}, {"DESCRICAO_CONDICAO_PAGAMENTO", "Trinta dias"}}});
    f->B_AlteraClick(nullptr);
    // The audit text is compared in pieces, because the user's name and other parts between them
    // depend on the base fixture.
    EXPECT_TRUE(f->Log.startsWith(U8N("(Alteração): Pedido: 1001 - Usuário: "))) << f->Log.toStdString();
    EXPECT_TRUE(f->Log.contains(QStringLiteral("; Cliente: 110-Mercado; Agente: 120-"))) << f->Log.toStdString();
    EXPECT_TRUE(f->Log.contains(QStringLiteral("; Cond Pagto: 30D-Trinta dias; Peso: "))) << f->Log.toStdString();
    EXPECT_TRUE(f->Log.endsWith(QStringLiteral("; Categoria Pedido: 5"))) << f->Log.toStdString();
    EXPECT_TRUE(f->altera);
}

// The new order is inserted while its detail screen exists: the record's new-record event
// enables the detail's agent field, and the detail is let go when it closes.
TEST_F(NavegadorPedidos, ANewOrderEnablesTheAgentFieldOfItsDetail)
{
    Direitos(1, 1, 1);
    Lista({{}});
    // The sequence parameter is null, so the insert below does not depend on a configured sequence
    // name.
    db->OnContaining(QStringLiteral("select /*prg# 0263*/ sq_pedido from norva_ven.parametros"))
        .Returns({Col("sq_pedido", ftString, 30)}, {{Null}});
    bool habilitado = false, alcancado = false;
    // Replaces the recorder set by Lista. It runs while the detail exists, the only time at which
    // the link between browser and detail can be observed.
    f->MostraDetalhe = [&](TF_DigitacaoPedidoDetalhe& d, bool) {
        alcancado = f->Detalhe == &d;
        // Disabled on purpose, so that the enabled state read after Insert can come only from the
        // new-record event.
        d.DBEdit1->Enabled(false);
        f->MainTable->Insert();
        habilitado = d.DBEdit1->Enabled();
        // Gives the new record up again, so that nothing is pending when the command goes on.
        f->MainTable->Cancel();
    };
    f->B_NovoClick(nullptr);
    EXPECT_TRUE(alcancado);
    EXPECT_TRUE(habilitado);
    // After closing, the pointer must be null: a later new record would otherwise reach for a
    // detail that has been destroyed.
    EXPECT_EQ(f->Detalhe, nullptr);
}

TEST_F(NavegadorPedidos, ANewOrderOpensTheDetailAndTheListIsSearchedAgain)
{
    Direitos(1, 1, 1);
    Lista({{}});
    const int antes = Listagens();
    f->B_NovoClick(nullptr);
    EXPECT_EQ(detalhes, QStringList{QStringLiteral("novo")});
    EXPECT_TRUE(f->novo);
    EXPECT_FALSE(f->altera);
    EXPECT_EQ(Listagens(), antes + 1);
    // While this flag is set, Enter in the search box opens nothing, so it must not stay on after
    // the command.
    EXPECT_FALSE(f->ChamadaTelaDetalhe);
}

// ---- buttons as the user moves -----------------------------------------------------------------

TEST_F(NavegadorPedidos, TheButtonsFollowTheFocusedOrder)
{
    struct Caso {
        const char* situacao;
        const char* situacaoPedido;
        const char* condicao;
        Variant romaneio, romExpedido, contrato;
        double cancelar;
        bool cancela, carregamento, altera;
    };
    // Cancelling needs the right and an order that is not cancelled, which means "C", "CA" and
    // "CANCELADO" together: "C" with "E" and "ABERTO" still counts as live. Loading is off for a
    // cancelled order and on a load list already shipped; list 77 with 0 leaves it on. A contract
    // number blocks the change button alone.
    const Caso casos[] = {
        {"A", "C", "ABERTO", Null, Null, Null, 1, true, true, true},
        {"A", "C", "ABERTO", Null, Null, Null, 0, false, true, true},
        {"A", "C", "EXPEDIDO", 77.0, 1.0, Null, 1, true, false, true},     // on a shipped load list
        {"A", "C", "EXPEDIDO", 77.0, 0.0, Null, 1, true, true, true},
        {"C", "CA", "CANCELADO", Null, Null, Null, 1, false, false, true},
        {"C", "E", "ABERTO", Null, Null, Null, 1, true, true, true},       // not all three: not cancelled
        {"A", "C", "ABERTO", Null, Null, 9.0, 1, true, true, false},       // a contract order
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.situacao) + c.condicao + " " + c.contrato.ToString().toStdString());
        Direitos(1, 1, c.cancelar);
        Lista({{{"SITUACAO", c.situacao}, {"SITUACAO_PEDIDO", c.situacaoPedido}, {"CONDICAO_PEDIDO", c.condicao},
                {"SEQUENCIAL_ROMANEIO", c.romaneio}, {"ROM_EXPEDIDO", c.romExpedido}, {"ID_CONTRATO", c.contrato}}});
        // The event is called directly, because reading the list anew does not by itself stand for
        // the user moving to a row.
        f->view_PedidoFocusedRecordChanged();
        EXPECT_EQ(f->B_Cancela->Enabled(), c.cancela);
        EXPECT_EQ(f->B_Carregamento->Enabled(), c.carregamento);
        EXPECT_EQ(f->B_Altera->Enabled(), c.altera);
    }
}

// The menu entry follows the change button; a double click on the row changes the order
// whatever the button's state, a contract's order included.
TEST_F(NavegadorPedidos, AContractOrderIsNotChangedByTheMenuButIsByADoubleClick)
{
    Direitos(1, 1, 1);
    Lista({{{"ID_CONTRATO", 9.0}}});
    f->view_PedidoFocusedRecordChanged();
    ASSERT_FALSE(f->B_Altera->Enabled());
    // The entry is clicked while the change button is disabled, and no detail opens.
    f->Altera1->Click();
    EXPECT_TRUE(detalhes.isEmpty());
    // Works the button state out again, so the double click is tried with the button in its
    // disabled state.
    f->view_PedidoFocusedRecordChanged();
    f->view_Pedido->DblClickCell(0, f->view_Pedido->GetColumnByFieldName(QStringLiteral("NUMERO_PEDIDO")));
    EXPECT_EQ(detalhes, QStringList{QStringLiteral("altera")});
}

// The pop-up menu's "Localiza" searches as the button does.
TEST_F(NavegadorPedidos, ThePopupMenuSearches)
{
    Direitos(1, 1, 1);
    Lista({{}});
    ASSERT_NE(f->Localiza1, nullptr);
    EXPECT_EQ(f->Localiza1->Caption(), QStringLiteral("Localiza"));
    // The search is recognised by one more listing in the log.
    const int antes = Listagens();
    f->Localiza1->Click();
    EXPECT_EQ(Listagens(), antes + 1);
}

// Enter searches and, if exactly one order is found, opens it for change. The flag covers the
// Enter key that has just closed a detail, which would otherwise open the same order again.
TEST_F(NavegadorPedidos, EnterOnAnOrderNumberFoundOnceOpensItUnlessTheDetailJustClosed)
{
    Direitos(1, 1, 1);
    Lista({{}});
    f->ComboCampo->ItemIndex(0);
    // The position is looked up by its text, so the test does not depend on the order of the
    // operators in the box.
    f->ComboOperador->ItemIndex(f->ComboOperador->Items().IndexOf(QStringLiteral("=")));
    f->Word_Search->Caption(QStringLiteral("1001"));
    Word enter = VK_RETURN;
    f->Word_SearchKeyDown(nullptr, enter, 0);
    EXPECT_EQ(detalhes, QStringList{QStringLiteral("altera")});
    detalhes.clear();
    f->ChamadaTelaDetalhe = true;
    f->Word_SearchKeyDown(nullptr, enter, 0);
    EXPECT_TRUE(detalhes.isEmpty());
    f->ChamadaTelaDetalhe = false;
    // {} keeps the demo order 1001 as the first row, and 1002 is the second.
    Lista({{}, {{"SEQUENCIAL_PEDIDO", 1002.0}, {"NUMERO_PEDIDO", "1002"}}});   // two found: nothing opens
    f->Word_SearchKeyDown(nullptr, enter, 0);
    EXPECT_TRUE(detalhes.isEmpty());
}

// ---- print marks -------------------------------------------------------------------------------

TEST_F(NavegadorPedidos, TheMarksWalkTheRowsTheGridShowsWithoutTheRecordChecks)
{
    Direitos(1, 1, 1);
    Lista({{{"SELECIONA", 0.0}}, {{"SEQUENCIAL_PEDIDO", 1002.0}, {"SELECIONA", 1.0}}, {{"SEQUENCIAL_PEDIDO", 1003.0}, {"SELECIONA", 0.0}}});
    // Reads the marks from the table and not from the grid, so the hidden third order is included.
    // It leaves the table at its end, which is why First is called before the next command.
    const auto marcas = [this] {
        QStringList m;
        for (f->MainTable->First(); !f->MainTable->Eof(); f->MainTable->Next())
            m << f->MainTable->FieldByName(QStringLiteral("SELECIONA")).AsString();
        return m;
    };
    // The grid hides the third order: its mark is left alone.
    TcxGridColumn* chave = f->view_Pedido->CreateColumn(QStringLiteral("colChave"), QStringLiteral("SEQUENCIAL_PEDIDO"), QStringLiteral("Chave"));
    f->view_Pedido->DataController.Filter.AddItem(chave, foNotEqual, 1003.0);
    f->view_Pedido->DataController.Filter.Active(true);
    f->MainTable->RecNo(2);
    // The category query stands for the order's checks; the number is taken here and must be the
    // same after all the marking.
    const int verificacoes = int(db->FindAll(QStringLiteral("ativa from norva_ven.categoria_pedido")).size());
    f->marcaPedidos(1);
    EXPECT_EQ(f->MainTable->RecNo(), 2) << "the current row comes back";
    // 1003 is filtered out and keeps its 0, while 1001 and 1002 are marked.
    EXPECT_EQ(marcas(), (QStringList{"1", "1", "0"}));
    EXPECT_EQ(f->contaPedidosMarcados(), 2);
    // Both visible marks are 1 and turn to 0. The hidden order's 0 does not become 1, so it was
    // not inverted.
    f->invertePedidosMarcados();
    EXPECT_EQ(marcas(), (QStringList{"0", "0", "0"}));
    f->MainTable->First();
    f->b_InverterSelecao->Click();
    // The button inverts as well: 0 and 0 turn back into 1 and 1, again without the third order.
    EXPECT_EQ(marcas(), (QStringList{"1", "1", "0"}));
    f->b_DesmarcarTodos->Click();
    EXPECT_EQ(marcas(), (QStringList{"0", "0", "0"}));
    EXPECT_EQ(int(db->FindAll(QStringLiteral("ativa from norva_ven.categoria_pedido")).size()), verificacoes)
        << "posting a mark runs none of the order's checks";
    // The flag belongs to the marking itself; left on, it would make a later real change look like
    // a mark.
    EXPECT_FALSE(f->vSelecao);
    // A mark clicked in the grid is a selection too.
    f->view_Pedido->ToggleCheck(0, f->view_Pedido->GetColumnByFieldName(QStringLiteral("SELECIONA")));
    f->MainTable->First();
    EXPECT_EQ(f->MainTable->FieldByName(QStringLiteral("SELECIONA")).AsString(), QStringLiteral("1"));
    EXPECT_EQ(int(db->FindAll(QStringLiteral("ativa from norva_ven.categoria_pedido")).size()), verificacoes);
}

// ---- grid --------------------------------------------------------------------------------------

TEST_F(NavegadorPedidos, TheFooterCountsOrdersAndTheRowsTakeTheirSituationsColour)
{
    // With no orders the footer stays empty and does not say "0 Pedidos".
    EXPECT_EQ(TF_DigitacaoPedido::TextoQuantidadePedidos(QStringLiteral("0")), QString());
    EXPECT_EQ(TF_DigitacaoPedido::TextoQuantidadePedidos(QStringLiteral("3")), QStringLiteral("3 Pedidos"));
    Direitos(1, 1, 1);
    Lista({{{"SITUACAO_PED", "Cancelado"}}, {{"SEQUENCIAL_PEDIDO", 1002.0}, {"SITUACAO_PED", "Faturado"}}});
    auto& rodape = f->view_Pedido->DataController.Summary;
    EXPECT_EQ(rodape.FooterSummaryTexts(0), QStringLiteral("Quantidade->"));
    EXPECT_EQ(rodape.FooterSummaryTexts(1), QStringLiteral("2 Pedidos"));
    struct Cor {
        const char* situacao;
        TColor cor;
    };
    // The text of the situation chooses the colour, so the accent in "Em Expedição" counts and the
    // name has to go through U8N.
    const Cor cores[] = {{"Incompleto", RGB(255, 0, 0)},  {"Pendente", RGB(30, 144, 255)}, {"Aprovado", RGB(0, 0, 255)},
                         {"Em Expedição", RGB(0, 255, 128)}, {"Faturado", RGB(128, 128, 128)}, {"Cancelado", RGB(140, 0, 140)},
                         {"Reprovado", RGB(255, 111, 40)}, {"Expedido", RGB(0, 128, 0)}};
    for (const Cor& c : cores) EXPECT_EQ(f->CorSituacao(U8N(c.situacao)), c.cor) << c.situacao;
    // The colour lives in the box: changing the box changes the rows.
    f->cbFaturados->Font().Color(clOlive);
    TcxGridColumn* nome = f->view_Pedido->GetColumnByFieldName(QStringLiteral("NOME_CLIENTE"));
    // Focuses the first row, so that row 1, the "Faturado" one, is drawn in its situation's colour
    // and not in that of the selection.
    f->view_Pedido->Controller.FocusedRowIndex(0);
    EXPECT_EQ(f->view_Pedido->CellStyle(1, nome).FontColor, clOlive);
    // Starts from an empty selection, so the click selects row 0 alone.
    f->view_Pedido->Controller.ClearSelection();
    f->view_Pedido->ClickCell(0, nome);
    const TCellStyle selecionada = f->view_Pedido->CellStyle(0, nome);
    // A selected row gives up its situation's colour: white on dark blue, whatever the order's
    // state.
    EXPECT_EQ(selecionada.FontColor, clWhite);
    EXPECT_EQ(selecionada.BrushColor, RGB(10, 36, 106));
}

TEST_F(NavegadorPedidos, TheBandsKeepTheKeyColumnsLeftAndThePrintMarkRight)
{
    Abre();
    // Goes from the field to its column and from there to the band the column lies in, so the
    // checks do not depend on the number or order of the bands.
    const auto banda = [this](const char* campo) {
        return f->view_Pedido->Bands(f->view_Pedido->GetColumnByFieldName(QString::fromLatin1(campo))->Position.BandIndex);
    };
    EXPECT_EQ(banda("NUMERO_PEDIDO")->FixedKind, fkLeft);
    EXPECT_EQ(banda("SITUACAO_PED")->FixedKind, fkLeft);
    EXPECT_EQ(banda("SELECIONA")->FixedKind, fkRight);
    EXPECT_EQ(banda("DESCRICAO_TABELA_PRECO")->Caption, U8N("Condições Comerciais"));
    EXPECT_EQ(banda("NR_NF")->Caption, QStringLiteral("Faturamento"));
    EXPECT_EQ(banda("USUARIO_CANCELAMENTO")->Caption, QStringLiteral("Cancelamento"));
}

// ---- cancellation ------------------------------------------------------------------------------

class CancelamentoPedidos : public NavegadorPedidos {
protected:
    void SetUp() override
    {
        NavegadorPedidos::SetUp();
        Direitos(1, 1, 1);
        db->OnContaining(QStringLiteral("from norva_ven.boletim_pedido_refaturado b")).ReturnsNothing({Col("ID_BOLETIM_OCORRENCIA_DEV", ftFloat)});
        db->OnContaining(QStringLiteral("from norva_ven.retorno_roteirizador_pedido r"))
            .ReturnsNothing({Col("ID_RETORNO_ROTEIRIZADOR", ftFloat), Col("ID_RETORNO_ROTEIRIZADOR_PEDIDO", ftFloat)});
        // The blank reason with key 0 is the first row, as Motivo checks; the refusal of a blank
        // reason depends on that 0.
        db->OnContaining(QStringLiteral("from norva_ven.motivo_cancelamento m"))
            .Returns({Col("SEQUENCIAL_MOTIVO_CANCELAMENTO", ftFloat), Col("DESCRICAO", ftString, 60)},
                     {{0.0, " "}, {2.0, "CLIENTE DESISTIU"}});
        CartaoPedido("BO", 0, "", "");
        db->OnContaining(QStringLiteral("norva_ven.pkg_pedido.cancelar")).Affects(1);
    }
    // Scripts what the card void reads: the link, the number of the order paid through it, the
    // kind of charge and its integration. Empty texts stand for "no link" and "no payment known".
    void CartaoPedido(const char* tipo, double integracao, const char* link, const char* numero)
    {
        db->OnContaining(QStringLiteral("select /*prg# 0263*/ p.id_link, p.order_number_link"))
            .Returns({Col("ID_LINK", ftString, 40), Col("ORDER_NUMBER_LINK", ftString, 40), Col("TIPO", ftString, 2),
                      Col("TIPO_INTEGRACAO_API", ftFloat)},
                     {{QString::fromLatin1(link), QString::fromLatin1(numero), QString::fromLatin1(tipo), integracao}});
    }
    // The reason dialog: the reason chosen (0: the blank one), then confirmed.
    void Motivo(double motivo)
    {
        modais.On(QStringLiteral("TF_DigitacaoPedidoCancelamento"), [motivo](TForm& tela) {
            auto& d = static_cast<TF_DigitacaoPedidoCancelamento&>(tela);
            EXPECT_EQ(d.cmbMotivo->EditValue().ToDouble(), 0.0) << "the blank reason comes first";
            d.cmbMotivo->EditValue(motivo);
            // A refused reason raises EAbort, which in the running program ends the click quietly;
            // here it has to be caught so that the script can go on.
            try {
                d.btnConfirmar->Click();
            } catch (const EAbort&) {
            }
            // The dialog answers mrOk even after a refusal, so a test has to judge by the
            // statements and not by the dialog's result.
            return mrOk;
        });
    }
    std::vector<const ExecutedStatement*> Cancelamentos() { return db->FindAll(QStringLiteral("norva_ven.pkg_pedido.cancelar")); }
};

TEST_F(CancelamentoPedidos, AnOrderIsCancelledWithTheChosenReasonAndTheListIsReread)
{
    Lista({{{"CONDICAO_PEDIDO", "ABERTO"}}});
    dialogs.Expect(QStringLiteral("Deseja cancelar o pedido selecionado ?"), mrYes);
    Motivo(2);
    const int antes = Listagens();
    f->B_Cancela->Click();
    const auto c = Cancelamentos();
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0]->Param(QStringLiteral("SEQUENCIAL_PEDIDO")).ToDouble(), 1001.0);
    EXPECT_EQ(c[0]->Param(QStringLiteral("SEQUENCIAL_MOTIVO_CANCELAMENTO")).ToDouble(), 2.0);
    // The date of the cancellation is the database's clock and not that of the workstation.
    EXPECT_EQ(c[0]->Param(QStringLiteral("DATA")).ToDateTime(), db->Sysdate());
    // The cancel statement is committed by the program itself, with no save following it.
    EXPECT_TRUE(c[0]->Committed());
    EXPECT_EQ(Listagens(), antes + 1);
    EXPECT_TRUE(cielo.chamadas.isEmpty()) << "a payment slip has no card to void";
}

TEST_F(CancelamentoPedidos, RefusalsCancelNothing)
{
    // "No" to the first question.
    Lista({{}});
    dialogs.Expect(QStringLiteral("Deseja cancelar o pedido selecionado ?"), mrNo);
    f->B_CancelaClick(nullptr);
    // An order tied to a re-billing bulletin.
    db->OnContaining(QStringLiteral("from norva_ven.boletim_pedido_refaturado b")).Returns({Col("ID_BOLETIM_OCORRENCIA_DEV", ftFloat)}, {{55.0}});
    dialogs.Expect(QStringLiteral("Deseja cancelar o pedido selecionado ?"), mrYes);
    // The user is asked first and the bulletin checked afterwards, so both dialogs are expected in
    // this order.
    dialogs.Expect(U8N("Não é possivel Cancelar o Pedido 1001, ele esta vinculado ao Boletim de Ocorrencia 55"));
    EXPECT_THROW(f->B_CancelaClick(nullptr), EAbort);
    EXPECT_TRUE(Cancelamentos().empty());
    // Neither refusal gets as far as the reason dialog.
    EXPECT_TRUE(modais.Shown().isEmpty());
}

// The first half has one live invoice and stops before the reason. The second has none left and
// goes on, at the price of a second confirmation that an order not yet billed does not need.
TEST_F(CancelamentoPedidos, ABilledOrderIsCancelledOnlyWithoutLiveInvoices)
{
    Lista({{{"CONDICAO_PEDIDO", "FATURADO"}}});
    db->OnContaining(QStringLiteral("count(1) notas from norva_mat.nota_saida n")).Returns({"NOTAS"}, {{1.0}});
    dialogs.Expect(QStringLiteral("Deseja cancelar o pedido selecionado ?"), mrYes);
    dialogs.Expect(U8N("É necessário cancelar a(s) nota(s) referente(s) a este pedido! "));
    EXPECT_THROW(f->B_CancelaClick(nullptr), EAbort);
    EXPECT_TRUE(modais.Shown().isEmpty());
    EXPECT_TRUE(Cancelamentos().empty());

    // Only cancelled invoices: a second question, then the reason.
    db->OnContaining(QStringLiteral("count(1) notas from norva_mat.nota_saida n")).Returns({"NOTAS"}, {{0.0}});
    dialogs.Expect(QStringLiteral("Deseja cancelar o pedido selecionado ?"), mrYes);
    dialogs.Expect(QStringLiteral("Confirma o cancelamento do pedido?"), mrYes);
    Motivo(2);
    f->B_CancelaClick(nullptr);
    EXPECT_EQ(Cancelamentos().size(), 1u);
    const ExecutedStatement* notas = db->FindLast(QStringLiteral("count(1) notas from norva_mat.nota_saida n"));
    ASSERT_NE(notas, nullptr);
    // The scripted count cannot show which invoices were counted, so the condition is looked for
    // in the statement's own text.
    EXPECT_TRUE(notas->Normalized.contains(QStringLiteral("<> 'c'"), Qt::CaseInsensitive)) << "cancelled invoices do not count";
}

TEST_F(CancelamentoPedidos, TheRoutePlannerQuestionIsAskedOnlyForALinkedOrder)
{
    Lista({{}});
    db->OnContaining(QStringLiteral("from norva_ven.retorno_roteirizador_pedido r"))
        .Returns({Col("ID_RETORNO_ROTEIRIZADOR", ftFloat), Col("ID_RETORNO_ROTEIRIZADOR_PEDIDO", ftFloat)}, {{31.0, 310.0}});
    // The ids come back in this record: 31 is the route planner shown to the user, 310 the row
    // that links the order to it.
    TRetornoPedido r;
    f->verificaPedidoTemRoteirizador(1, 1001, r);
    EXPECT_EQ(r.idRoteirizador, 31);
    EXPECT_EQ(r.idRoteirizadorPedido, 310);
    const ExecutedStatement* st = db->FindLast(QStringLiteral("from norva_ven.retorno_roteirizador_pedido r"));
    EXPECT_EQ(st->Param(QStringLiteral("CODIGO_EMPRESA")).ToDouble(), 1.0);
    dialogs.Expect(U8N("O pedido que está tentando cancelar está vinculado ao roteirizador 31, deseja realmente cancelar o pedido?"), mrNo);
    // Enters below the button, so the general question "Deseja cancelar..." is not asked and the
    // route planner's is the first dialog.
    f->Cancela_Pedido(1001);
    // "No" ends the cancellation before the reason dialog.
    EXPECT_TRUE(modais.Shown().isEmpty());
}

TEST_F(CancelamentoPedidos, ABlankReasonIsRefusedAndNothingIsCancelled)
{
    Lista({{}});
    dialogs.Expect(QStringLiteral("Deseja cancelar o pedido selecionado ?"), mrYes);
    dialogs.Expect(U8N("É Necessário Informar o Motivo de Cancelamento!"));
    // Reason 0 is the blank row. The confirmation is refused inside the dialog, so the cancel
    // block is never run.
    Motivo(0);
    f->B_CancelaClick(nullptr);
    EXPECT_TRUE(Cancelamentos().empty());
}

// Calls the void on its own. True lets the cancellation go on, false stops it without an error,
// and an exception stops it with the acquirer's answer.
TEST_F(CancelamentoPedidos, TheCardVoidDecidesWhetherTheCancellationGoesOn)
{
    struct Caso {
        const char* tipo;
        double integracao;
        const char* link;
        const char* numero;
        QString consulta, json, cancela, exclui;
        QStringList chamadas;
        int resultado;   // 1 true, 0 false, -1 raises
        QString erro;
    };
    const QString ok = QStringLiteral("OK");
    const QString c = QStringLiteral("ConsultarPagamentoIDLink 1001"), v = QStringLiteral("CancelarTransacao 1001"),
                  e = QStringLiteral("ExcluirLinkPagamento 1001");
    // With the paid order's number already stored, the payment is voided without a query. Without
    // it the link is consulted first, and only a paid order in the reply leads to a void. The link
    // is deleted last, so a refused void leaves it in place: the calls are then just {v}.
    const Caso casos[] = {
        {"BO", 0, "L1", "N1", ok, "", ok, ok, {}, 1, {}},
        {"CT", 0, "L1", "N1", ok, "", ok, ok, {}, 0, {}},           // a card kind outside the checkout
        {"CT", 1, "", "", ok, "", ok, ok, {}, 1, {}},               // no payment link
        {"CT", 1, "L1", "N1", ok, "", ok, ok, {v, e}, 1, {}},
        {"CT", 1, "L1", "", ok, R"({"orders":[{"orderNumber":"N9","payment":{"status":"Paid"}}]})", ok, ok, {c, v, e}, 1, {}},
        {"CT", 1, "L1", "", ok, R"({"orders":[]})", ok, ok, {c, e}, 1, {}},   // nothing paid: the link goes
        // No payment found on the link: no void, the link goes and the cancellation runs.
        {"CT", 1, "L1", "", "Falha 500", R"({"orders":[{"orderNumber":"N9"}]})", ok, ok, {c, e}, 1, {}},
        {"CT", 1, "L1", "N1", ok, "", "Recusado", ok, {v}, -1, QStringLiteral("Erro cancelamento Cielo (CancelarTransacao) \rRecusado")},
        {"CT", 1, "L1", "N1", ok, "", ok, "Sem link", {v, e}, -1, QStringLiteral("Erro cancelamento Cielo(ExcluirLinkPagamento) \rSem link")},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.tipo) + " " + k.link + " " + k.numero + " " + k.consulta.toStdString() + k.cancela.toStdString());
        CartaoPedido(k.tipo, k.integracao, k.link, k.numero);
        // Replaces the whole script, which also empties the list of calls from the case before.
        cielo = TCieloRoteiro{k.consulta, k.json, k.cancela, k.exclui, {}};
        // The form is created but never shown; the method needs only the scripted database and
        // checkout. As a local object it is destroyed at the end of each case.
        TF_DigitacaoPedidoCancelamento d(nullptr);
        if (k.resultado < 0) {
            try {
                d.cancelaPagamentoCartao(QStringLiteral("1001"));
                ADD_FAILURE() << "no error";
            } catch (const Exception& ex) {
                EXPECT_EQ(ex.Message(), k.erro);
            }
        } else {
            EXPECT_EQ(d.cancelaPagamentoCartao(QStringLiteral("1001")), k.resultado == 1);
        }
        // Compared as a list, so the order of the calls counts as well as which ones were made.
        EXPECT_EQ(cielo.chamadas, k.chamadas);
    }
}

TEST_F(CancelamentoPedidos, AnAcquirerFailureCancelsNothing)
{
    Lista({{}});
    CartaoPedido("CT", 1, "L1", "N1");
    cielo.cancela = QStringLiteral("Transação não encontrada");
    dialogs.Expect(QStringLiteral("Deseja cancelar o pedido selecionado ?"), mrYes);
    // Motivo is not used here because it lets only EAbort pass; the acquirer's failure is an
    // ordinary Exception and is checked inside the dialog, where the user would see it.
    modais.On(QStringLiteral("TF_DigitacaoPedidoCancelamento"), [](TForm& tela) {
        auto& d = static_cast<TF_DigitacaoPedidoCancelamento&>(tela);
        d.cmbMotivo->EditValue(2.0);
        EXPECT_THROW(d.btnConfirmar->Click(), Exception);
        // Leaves the dialog the way a user does who gives up after the error.
        return mrCancel;
    });
    f->B_CancelaClick(nullptr);
    // The void comes before the cancel block, so an order is not cancelled here while its card
    // payment still stands.
    EXPECT_TRUE(Cancelamentos().empty());
    EXPECT_EQ(cielo.chamadas, QStringList{QStringLiteral("CancelarTransacao 1001")}) << "the link stays while its payment lives";
}

// ---- move --------------------------------------------------------------------------------------

TEST_F(NavegadorPedidos, TheMoveGuardsRunInTheirOrder)
{
    const QString romaneio = U8N("Atenção! Não é possível mover este pedido pois o mesmo já foi adicionado no Romaneio 77! Por favor verifique.");
    const QString cancelado = U8N("Atenção! Não é possível mover este pedido pois o mesmo encontra-se cancelado! Por favor verifique.");
    const QString aberto = U8N("Atenção! Não é possível mover este pedido pois o mesmo encontra-se aberto! Por favor verifique.");
    struct Caso {
        Variant romaneio;
        const char* condicao;
        double fechado;
        QString recusa;
    };
    // The first row meets all three refusals and gets that of load list 77, so the list is checked
    // first; the second is cancelled and not closed and is refused as cancelled. A load list of 0
    // counts as none, like null. The last row is closed and passes.
    const Caso casos[] = {
        {77.0, "CANCELADO", 0, romaneio}, {Null, "CANCELADO", 0, cancelado}, {0.0, "ABERTO", 0, aberto}, {Null, "ABERTO", 1, QString()}};
    Direitos(1, 1, 1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.recusa.toStdString());
        Lista({{{"SEQUENCIAL_ROMANEIO", c.romaneio}, {"CONDICAO_PEDIDO", c.condicao}, {"FECHADO", c.fechado}}});
        if (!c.recusa.isEmpty()) {
            dialogs.Expect(c.recusa);
            // The refusal shows its message and then aborts, so the move dialog is never opened
            // for these rows.
            EXPECT_THROW(f->B_MoverPedidoClick(nullptr), EAbort);
            continue;
        }
        db->OnContaining(QStringLiteral("from norva.empresas_permitidas ep"))
            .Returns({Col("CODIGO_EMPRESA", ftFloat), Col("EMPRESA", ftString, 60)}, {{2.0, "(02) SERRA AZUL"}});
        db->OnContaining(QStringLiteral("norva_ven.pkg_pedido.mover_pedido_empresa")).Affects(1);
        modais.On(QStringLiteral("TF_DigitacaoPedidoMover"), [this](TForm& tela) {
            auto& d = static_cast<TF_DigitacaoPedidoMover&>(tela);
            EXPECT_EQ(d.txtPedido->Caption(), QStringLiteral("1001"));
            EXPECT_TRUE(d.txtAgente->Caption().startsWith(QStringLiteral("120 - ")));
            // The only company offered is already chosen when the dialog opens.
            EXPECT_EQ(d.ComboEmpresa->EditValue().ToDouble(), 2.0);
            const ExecutedStatement* empresas = db->FindLast(QStringLiteral("from norva.empresas_permitidas ep"));
            EXPECT_EQ(empresas->Param(QStringLiteral("CODIGO_EMPRESA_ORIGEM")).ToDouble(), 1.0) << "the order's own company is left out";
            dialogs.Expect(U8N("O Pedido 1001 será cancelado na Empresa 1 e será movido para a Empresa 2. Confirma a operação?"), mrNo);
            d.B_Confirmar->Click();
            // Checked before the second click: the statement must be missing after "No", not
            // merely run once in the end.
            EXPECT_TRUE(db->FindAll(QStringLiteral("mover_pedido_empresa")).empty()) << "No leaves the dialog open";
            dialogs.ExpectContaining(U8N("será movido para a Empresa 2"), mrYes);
            d.B_Confirmar->Click();
            return mrOk;
        });
        f->B_MoverPedidoClick(nullptr);
        const auto movido = db->FindAll(QStringLiteral("mover_pedido_empresa"));
        // One statement for two clicks, the one answered with "Yes".
        ASSERT_EQ(movido.size(), 1u);
        EXPECT_EQ(movido[0]->Param(QStringLiteral("SEQUENCIAL_PEDIDO_ORIGEM")).ToDouble(), 1001.0);
        EXPECT_EQ(movido[0]->Param(QStringLiteral("CODIGO_EMPRESA_DESTINO")).ToDouble(), 2.0);
        EXPECT_TRUE(movido[0]->Committed());
    }
}

// ---- deletion ------------------------------------------------------------------------------------

TEST_F(NavegadorPedidos, AnOrderIsDeletedItemsAndIntegrationRowsFirstEachBlockCommitted)
{
    Abre();
    // One rule serves the three deletions; their order is read from the log afterwards.
    db->OnContaining(QStringLiteral("delete /*prg# 0263*/ from")).Affects(1);
    f->excluiPedido(1, 1001);
    const auto apagados = db->FindAll(QStringLiteral("delete /*prg# 0263*/ from"));
    ASSERT_EQ(apagados.size(), 3u);
    // The rows that belong to the order go before the order itself, so no step leaves items or
    // integration rows behind without their order.
    EXPECT_TRUE(apagados[0]->Normalized.contains(QStringLiteral("norva_ven.item_pedido"), Qt::CaseInsensitive));
    EXPECT_TRUE(apagados[1]->Normalized.contains(QStringLiteral("norva_ven.pedido_integracao"), Qt::CaseInsensitive));
    // The word "where" after the table name sets pedido apart from pedido_integracao, whose name
    // begins the same way.
    EXPECT_TRUE(apagados[2]->Normalized.contains(QStringLiteral("norva_ven.pedido where"), Qt::CaseInsensitive));
    EXPECT_EQ(apagados[2]->Param(QStringLiteral("CODIGO_EMPRESA")).ToDouble(), 1.0);
    for (const ExecutedStatement* a : apagados) EXPECT_TRUE(a->Committed());
    // Goes by the link row's own id, 310 in this example, and not by the order's number.
    f->excluiPedidoRoteirizador(1, 310);
    const ExecutedStatement* rot = db->FindLast(QStringLiteral("norva_ven.retorno_roteirizador_pedido"));
    EXPECT_EQ(rot->Param(QStringLiteral("ID_RETORNO_ROTEIRIZADOR_PEDIDO")).ToDouble(), 310.0);
}

// ---- checks of the load-list builders -----------------------------------------------------------

TEST_F(NavegadorPedidos, TheFreightModalitiesOfALoadListMustNotMix)
{
    struct Caso {
        double valida;
        int grupos;
        bool passa;
    };
    // With the switch off two modalities pass. With it on, an empty list and a single modality
    // pass and two are refused.
    const Caso casos[] = {{0, 2, true}, {1, 0, true}, {1, 1, true}, {1, 2, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.grupos);
        parametros["VALIDAR_TIPO_FRETE_ROMANEIO"] = c.valida;
        // The parameters are scripted before a new browser is opened, so the switch of the case
        // before cannot survive in the old one.
        f.reset();
        Abre();
        f->AbreParametrosEmpresa();
        ScriptRows grupos;
        // The query groups by modality, so one row stands for one modality and the number of rows
        // is what the check depends on.
        for (int i = 0; i < c.grupos; ++i) grupos.push_back({double(i)});
        db->OnContaining(QStringLiteral("group by p.codigo_modalidade_frete")).Returns({Col("CODIGO_MODALIDADE_FRETE", ftFloat)}, grupos);
        if (!c.passa) dialogs.ExpectContaining(U8N("Não podem ser misturados em um mesmo Romaneio pedidos com Modalidades de Frete diferentes. Verifique!"));
        db->ClearLog();
        EXPECT_EQ(f->ValidaTipoFretePedidoRomaneio(77), c.passa);
        const ExecutedStatement* st = db->FindLast(QStringLiteral("group by p.codigo_modalidade_frete"));
        EXPECT_EQ(st != nullptr, c.valida == 1) << "without the switch the list is not read";
        // Guarded, because with the switch off there is no statement to look at.
        if (st) EXPECT_EQ(st->Param(QStringLiteral("SEQUENCIAL_ROMANEIO")).ToDouble(), 77.0);
    }
    EXPECT_EQ(dialogs.Calls().back().caption, U8N("Atenção"));
}

// Three ways to an answer: no overdue title lets the order in under the current user, "No" keeps
// it out, and "Yes" asks for the login of someone who holds the right.
TEST_F(NavegadorPedidos, AnOverdueCustomerNeedsAnAuthorisedLogin)
{
    Abre();
    db->AddUser(QStringLiteral("GERENTE"), QStringLiteral("segredo"));
    db->OnContaining(QStringLiteral("/*PRG #4760*/ * FROM DUAL")).Returns({Col("DUMMY", ftString, 1)}, {{QStringLiteral("X")}});
    const std::vector<Col> debitos{Col("CODIGO_CLIENTE", ftFloat), Col("RAZAO_SOCIAL", ftString, 60), Col("NUMERO_TITULO", ftString, 20),
                                   Col("DATA_VENCIMENTO", ftDateTime)};
    // No debt: the user himself includes the order.
    db->OnContaining(QStringLiteral("from norva_fin.titulo_receber t, norva_fin.cliente c")).ReturnsNothing(debitos);
    EXPECT_TRUE(f->validaClienteInadimplenteRomaneio(1, 10));
    EXPECT_EQ(f->usuarioInclusaoRomaneio, db->User());
    const ExecutedStatement* st = db->FindLast(QStringLiteral("from norva_fin.titulo_receber t, norva_fin.cliente c"));
    EXPECT_EQ(st->Param(QStringLiteral("CODIGO_CLIENTE")).ToDouble(), 10.0);
    // The oldest title must come first, because the question names the date since which the
    // customer is overdue.
    EXPECT_TRUE(st->Normalized.contains(QStringLiteral("order by d.data_vencimento"), Qt::CaseInsensitive));

    db->OnContaining(QStringLiteral("from norva_fin.titulo_receber t, norva_fin.cliente c"))
        .Returns(debitos, {{10.0, "MERCADO LTDA", "T1", EncodeDate(2026, 11, 2)}});
    // Code, name and due date come from the scripted row, the date in day/month/year order: the
    // 2nd of November gives 02/11/2026.
    const QString pergunta = U8N("O cliente \"10 - MERCADO LTDA\" possui título vencido desde 02/11/2026. Confirma a inclusão deste pedido no Romaneio?");
    // "No".
    dialogs.Expect(pergunta, IDNO);
    EXPECT_FALSE(f->validaClienteInadimplenteRomaneio(1, 10));
    struct Caso {
        bool conecta;
        double direito;
        bool passa;
    };
    // The three cases are a login with the right, a login without it and a login given up. In the
    // last one the scripted right of 1 makes no difference, because nobody was identified.
    for (const Caso c : {Caso{true, 1, true}, Caso{true, 0, false}, Caso{false, 1, false}}) {
        SCOPED_TRACE(c.conecta * 10 + c.direito);
        // Emptied first, so that an empty value after a refusal means that the login did not write
        // its user.
        f->usuarioInclusaoRomaneio.clear();
        db->OnContaining(QStringLiteral("SELECT PERMITE_CLIENTE_DEV_ROMANEIO FROM NORVA_RH.FUNCIONARIO"))
            .Returns({Col("PERMITE_CLIENTE_DEV_ROMANEIO", ftFloat)}, {{c.direito}});
        dialogs.Expect(pergunta, IDYES);
        // The message about the missing right belongs to a completed login; giving the login up
        // ends without one.
        if (c.conecta && !c.passa)
            dialogs.Expect(U8N("O usuário informado não possue permissão para incluir Cliente Inadimplente na Montagem de Romaneio!"));
        modais.On(QStringLiteral("TF_Login_Confirmacao"), [c](TForm& tela) {
            if (!c.conecta) return mrCancel;
            auto& login = static_cast<TF_Login_Confirmacao&>(tela);
            login.Usuario->Text(QStringLiteral("GERENTE"));
            login.Senha->Text(QStringLiteral("segredo"));
            login.B_OK->Click();
            return mrNone;
        });
        EXPECT_EQ(f->validaClienteInadimplenteRomaneio(1, 10), c.passa);
        // The user recorded for the inclusion is the one who authorised it, not the one at the
        // screen, and stays empty when the order is kept out.
        EXPECT_EQ(f->usuarioInclusaoRomaneio, c.passa ? QStringLiteral("GERENTE") : QString());
    }
    // Goes through every dialog of the test: the password typed in the login must not turn up in a
    // message.
    for (const auto& chamada : dialogs.Calls()) EXPECT_FALSE(chamada.text.contains(QStringLiteral("segredo")));
}

TEST_F(NavegadorPedidos, TheViewOnlyFlagAndTheFilterReachTheDetail)
{
    Abre();
    // Set by hand because this test does not call Lista, which otherwise does it; the static
    // functions below need it.
    F_DigitacaoPedido = f.get();
    f->origem = QStringLiteral("CA");
    TF_DigitacaoPedido::visualizaPedido(false);
    EXPECT_FALSE(TF_DigitacaoPedido::PedidoSomenteVisualizacao());
    f->origem = QStringLiteral("CO");
    // Origin "CO" is enough for view-only, with the flag still false. Under "CA" it is the flag
    // that decides.
    EXPECT_TRUE(TF_DigitacaoPedido::PedidoSomenteVisualizacao());
    f->origem = QStringLiteral("CA");
    TF_DigitacaoPedido::visualizaPedido(true);
    EXPECT_TRUE(TF_DigitacaoPedido::PedidoSomenteVisualizacao());
    // Takes the flag back, since it was set through a static function and could otherwise reach
    // other tests.
    TF_DigitacaoPedido::visualizaPedido(false);
    f->setFiltroDigitacaoPedido(QStringLiteral("R"));
    EXPECT_EQ(f->vFiltro_digitacao_pedido, QStringLiteral("R"));
}

TEST_F(NavegadorPedidos, TheLookupOfARegionOffersAllFirstAndFillsTheValueAndItsName)
{
    Direitos(1, 1, 1);
    Lista({{}});
    for (int campo = 0; campo < 7; ++campo) {
        f->ComboCampo->SelectItem(campo);
        // Only the fields at 3, 5 and 6 offer the lookup button. The loop ends on 6, and that is
        // the field the search below works with.
        EXPECT_EQ(f->btnPesquisaCampo->Visible(), campo == 3 || campo == 5 || campo == 6) << campo;
    }
    db->OnContaining(QStringLiteral("'< todas >'"))
        .Returns({Col(U8N("Código"), ftFloat), Col(U8N("Descrição"), ftString, 60)}, {{0.0, "< Todas >"}, {4.0, "NORTE"}});
    db->OnContaining(QStringLiteral("select rv.descricao from norva_fin.regiao_venda rv")).Returns({Col("DESCRICAO", ftString, 60)}, {{"NORTE"}});
    modais.On(QStringLiteral("TF_PesquisaGlobal5"), [](TForm& tela) {
        // Moves to the last row, so NORTE with code 4 is taken and not the "< Todas >" entry at
        // the top.
        static_cast<TF_PesquisaFiltro&>(tela).Query->Last();
        return mrOk;
    });
    f->btnPesquisaCampo->Click();
    EXPECT_EQ(f->Word_Search->Caption(), QStringLiteral("4"));
    // The name is not taken from the lookup but read by a query of its own for code 4, as the last
    // check confirms.
    EXPECT_EQ(f->lbRegiaoVenda->Caption(), QStringLiteral("NORTE"));
    const ExecutedStatement* lista = db->FindLast(QStringLiteral("'< todas >'"));
    ASSERT_NE(lista, nullptr);
    // The regions on offer depend on the user's viewing right, which Direitos sets to 1.
    EXPECT_EQ(lista->Param(QStringLiteral("VISUALIZAR_PEDIDOS")).ToDouble(), 1.0);
    EXPECT_EQ(db->FindLast(QStringLiteral("select rv.descricao from norva_fin.regiao_venda rv"))->Param(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).ToDouble(), 4.0);
}

TEST_F(NavegadorPedidos, OneItemStatementServesEveryListedOrderWithTheLastOrdersCurrencyIndex)
{
    Direitos(1, 1, 1);
    // Stands for a browser already on display; the flag is set before Lista so that the listing
    // also reads the items.
    f->vTelaMostrada = true;
    db->ClearLog();
    // Two orders have index 3 and the last has 8, so the parameter tells which order supplied it:
    // with the first or the most frequent one it would be 3.
    Lista({{{"CODIGO_INDICE", 3.0}}, {{"SEQUENCIAL_PEDIDO", 1002.0}, {"CODIGO_INDICE", 3.0}}, {{"SEQUENCIAL_PEDIDO", 1003.0}, {"CODIGO_INDICE", 8.0}}});
    const auto itens = db->FindAll(QStringLiteral("from norva_ven.item_pedido i, norva_ven.produto pr, norva_ven.pedido p"));
    ASSERT_EQ(itens.size(), 1u);
    EXPECT_EQ(itens[0]->Param(QStringLiteral("CODIGO_INDICE")).ToDouble(), 8.0) << "the index of the last listed order";
    // The orders are passed through this table, one row for each of the three, which is how a
    // single statement can serve them all.
    EXPECT_EQ(db->Table(QStringLiteral("NORVA.CLAUSULA_IN")).Count(), 3);
    // The listed orders are walked to collect their keys, and the user must find the list on its
    // first row afterwards.
    EXPECT_EQ(f->MainTable->RecNo(), 1);
}
