// The load-list detail editor as it opens (modes and locks against the list, the company
// and the user), its save refusals, and the exits of the transport header.
#include "DetalheRomaneioScript.h"
#include "tests/billing/FaturamentoScript.h"
#include "framework/bases/C_BaseTela.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shipping/U_Faturamento_Detalhe_Romaneio.h"
#include "tests/support/SalvaTela.h"
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

namespace {
using CamposRomaneioDetalhe = std::vector<std::pair<QString, Variant>>;

// Opens the detail editor on variations of one load list and checks what it shows, refuses and
// writes. Lista builds the row, the members of abertura hold the editor's other opening data, and
// Abre installs them, shows the editor, runs a step inside it and cancels. A test therefore sets
// the list and abertura first and calls Abre last; answers changed inside the step affect only
// what happens after the opening. Since Abre ends in a cancel, a step that leaves the row changed
// must have the save question scripted.
struct AberturaRomaneio : FaturamentoTeste {
    AberturaDetalhe abertura;

    void SetUp() override
    {
        db->On(QString::fromUtf8(kSQLDireitosTela))
            .Returns({Col("NO_INSERT", ftFloat), Col("NO_UPDATE", ftFloat), Col("NO_DELETE", ftFloat)}, {{0.0, 0.0, 0.0}});
        db->OnContaining("UPDATE NORVA_VEN.ROMANEIO").Affects(1);
        db->OnContaining("SELECT id_entidade FROM NORVA_VEN.transportadora").Returns({"ID_ENTIDADE"}, {{70.0}});
        db->OnContaining("AND NOT EXISTS (SELECT 1 FROM NORVA_FIS.EMPRESA e").ReturnsNothing({"1"});
        db->OnContaining("SELECT gerar_conhecimento_transporte").Returns({"GERAR_CONHECIMENTO_TRANSPORTE"}, {{0.0}});
        s.Parametro(QStringLiteral("PESQUISA_AUTOMATICA_ROMANEIO"), 0);
        // The screen does not exist yet, so this call only scripts the row that CriaEMostra will
        // open.
        Lista({});
        f = &s.CriaEMostra();
        ASSERT_TRUE(f->Q_Romaneio.Active());
    }
    void TearDown() override { s.Destroi(); }

    // The list 501 with a carrier, a vehicle, a driver and a plate, changed by `campos`.
    void Lista(const CamposRomaneioDetalhe& campos)
    {
        // The base row is an open list of modality 0 with its carrier, vehicle and driver filled
        // in, so it meets the issuer-freight check until a test blanks one of them.
        CamposRomaneioDetalhe linha = {{"SEQUENCIAL_ROMANEIO", 501.0}, {"CODIGO_EMPRESA", 1.0}, {"CODIGO_MODALIDADE_FRETE", 0.0},
                                       {"SEQUENCIAL_TRANSPORTADORA", 7.0}, {"RAZAO_SOCIAL", QStringLiteral("TRANSPORTES SUL")},
                                       {"CODIGO_VEICULO", 30.0}, {"CODIGO_MOTORISTA", 40.0}, {"PLACA_VEICULO", QStringLiteral("ABC1D23")},
                                       {"UF_PLACA", QStringLiteral("PR")}, {"NUMERO_LACRE", Variant(Null)}};
        // A change to a field of the base row replaces its value, and any other field is appended.
        // NUMERO_LACRE, for example, overwrites the null seal, while NOTAS_FISCAIS adds a column.
        // If a field is given twice, the later value wins.
        for (const auto& [k, v] : campos) {
            bool achou = false;
            for (auto& [k2, v2] : linha)
                if (k2 == k) { v2 = v; achou = true; }
            // Appending after the inner loop has ended keeps its iterators valid.
            if (!achou) linha.push_back({k, v});
        }
        s.Romaneios({linha});
        // Once the screen exists its query still holds the previous row, so it has to be reopened
        // for the new one to be seen.
        if (f) {
            f->Q_Romaneio.Close();
            f->Q_Romaneio.Open();
        }
    }
    // Shows the editor, runs `passo` while it is open and cancels it.
    void Abre(TF_Faturamento_Detalhe_Romaneio& ed, const std::function<void()>& passo)
    {
        // Installed at each opening, so the current members of abertura count, even when they were
        // set after the editor was built.
        abertura.Instala(db);
        // The step is run before Abre returns, which is why references to it and to the caller's
        // locals can be captured.
        modal.On("TF_Faturamento_Detalhe_Romaneio", [&](TForm&) {
            passo();
            // The cancel is returned also after a step that has saved; the row then has no pending
            // change to ask about.
            return mrCancel;
        });
        ed.AlteraRegistro(f->Q_Romaneio);
    }
};

// ---- opening --------------------------------------------------------------------------

struct CasoAbertura {
    const char* nome;
    bool frete;
    CamposRomaneioDetalhe campos;
    // In these cases 55 goes with the plate mask and 1058 without it.
    double pais;
    // Type of the second of two clients; the first is always "F", so a single "E" among them is
    // enough to drop the mask.
    QString tipoEntidade;
    // Empty stands for a setting that is null, not for an empty text.
    QString paisEmpresa;
    // what the editor shows
    bool painelTransporte, paginaFrete, painelGanchos, encerrarHabilitado;
    const char* encerrar;
    bool controlePallet;
    // An empty mask also means that the editor is expected to treat the list as an export, so
    // v_pedido_exportacao is checked from this same value.
    const char* mascara;
    bool painelContainer;
    bool lacreEditavel;
};

TEST_F(AberturaRomaneio, TheOpeningFollowsTheModeTheListTheCompanyAndTheClients)
{
    // The first case is the plain opening, and the others depart from it in one input each. A
    // difference in the expected values can so be put down to that input: a seal changes the
    // button's caption and locks DBEdit6, while a billing date only disables the button.
    const std::vector<CasoAbertura> casos = {
        {"shipping mode, open list", false, {}, 55, "F", "", true, false, true, true, "&Fechar Romaneio", false, "lll 9a99", false, true},
        {"freight mode", true, {}, 55, "F", "", true, true, false, true, "&Fechar Romaneio", false, "lll 9a99", false, true},
        {"invoices issued", false, {{"NOTAS_FISCAIS", 2.0}}, 55, "F", "", false, false, true, true, "&Fechar Romaneio", false, "lll 9a99",
         false, true},
        {"sealed list", false, {{"NUMERO_LACRE", QStringLiteral("L-1")}}, 55, "F", "", true, false, true, true, "&Reabrir Romaneio", false,
         "lll 9a99", false, false},
        {"billed list", false, {{"DATA_FATURAMENTO", Variant(46000.0)}}, 55, "F", "", true, false, true, false, "&Fechar Romaneio", false,
         "lll 9a99", false, true},
        {"pallet control", false, {{"ATIVAR_CONTROLE_PALLET", 1.0}}, 55, "F", "", true, false, true, true, "&Fechar Romaneio", true,
         "lll 9a99", false, true},
        {"company outside Brazil", false, {}, 1058, "F", "", true, false, true, true, "&Fechar Romaneio", false, "", false, true},
        {"foreign client", false, {}, 55, "E", "", true, false, true, true, "&Fechar Romaneio", false, "", false, true},
        {"company of country 5860", false, {}, 55, "F", "5860", true, false, true, true, "&Fechar Romaneio", false, "lll 9a99", true, true},
    };
    for (const CasoAbertura& c : casos) {
        SCOPED_TRACE(c.nome);
        Lista(c.campos);
        f->frete = c.frete;
        abertura.CodigoPais = c.pais;
        abertura.TiposEntidade = {QStringLiteral("F"), c.tipoEntidade};
        // The empty text of the table is turned into Null here; 5860 alone makes the container
        // panel visible and leaves the plate mask as it is.
        s.Configuracao[QStringLiteral("CODIGO_PAIS_EMPRESA")] = c.paisEmpresa.isEmpty() ? Variant(Null) : Variant(c.paisEmpresa);
        // A new editor for each case, so that locks and captions set by the previous list cannot
        // carry over.
        TF_Faturamento_Detalhe_Romaneio ed(f, &f->Contexto);
        Abre(ed, [&] {
            EXPECT_EQ(ed.Caption(), QStringLiteral("Detalhes Romaneio"));
            EXPECT_EQ(ed.WindowState(), wsMaximized);
            EXPECT_EQ(ed.Panel1->Enabled(), c.painelTransporte);
            EXPECT_EQ(ed.TBS_frete->TabVisible(), c.paginaFrete);
            EXPECT_FALSE(ed.btnCalcularFrete->Visible()) << "the company prices the freight by hand: no calculation";
            EXPECT_FALSE(ed.btnImportarPesos->Visible()) << "the weight import needs items; the list has none";
            // The hooks panel and the client-situation box disappear in freight mode, where the
            // pages TBS_frete and TabSheet2 appear instead.
            EXPECT_EQ(ed.Panel2->Visible(), c.painelGanchos);
            EXPECT_EQ(ed.gbSituacaoCliente->Visible(), !c.frete);
            EXPECT_EQ(ed.btnEncerrar->Enabled(), c.encerrarHabilitado);
            EXPECT_EQ(ed.btnEncerrar->Caption(), QString::fromUtf8(c.encerrar));
            EXPECT_EQ(ed.btnControlePallet->Visible(), c.controlePallet);
            EXPECT_EQ(ed.DBEdit1->EditMask(), QString::fromUtf8(c.mascara));
            EXPECT_EQ(ed.v_pedido_exportacao, QString::fromUtf8(c.mascara).isEmpty());
            EXPECT_EQ(ed.Panel5->Visible(), c.painelContainer);
            EXPECT_EQ(!ed.DBEdit6->ReadOnly(), c.lacreEditavel);
            // Invoices grey the header's edits, not the delivery sector's own panel.
            EXPECT_EQ(ed.DBEdit2->Color(), c.painelTransporte ? clWindow : clMenu);
            EXPECT_NE(ed.DBEdit15->Color(), clMenu);
            EXPECT_TRUE(ed.Q_PedidoFrete.Active()) << "the freight per order is read in both modes";
            // The freight payment and the toll vouchers show whatever the carrier, so the
            // lower page control stays, and the window keeps its full height.
            EXPECT_TRUE(ed.TabPagamentoFrete->TabVisible());
            EXPECT_TRUE(ed.TabValePedagio->TabVisible());
            EXPECT_FALSE(ed.TabTransporte->TabVisible());
            EXPECT_TRUE(ed.PageControl1->Visible());
            EXPECT_EQ(ed.TabSheet2->TabVisible(), c.frete);
            EXPECT_EQ(ed.AlturaJanela(), 770);
        });
    }
}

TEST_F(AberturaRomaneio, AContainerOfTheOrdersFillsTheListAndTheRightsLockHooksAndPallets)
{
    // A number made of hyphens counts as not filled in, so the container found in the orders takes
    // its place during the opening.
    Lista({{"NUMERO_CONTAINER", QStringLiteral("--------------------")}});
    abertura.Containers = {QStringLiteral("MSCU1234567")};
    abertura.PermiteGanchos = 0;
    // The opening itself has changed the row by filling in the container, so the cancel asks about
    // saving although nobody typed anything.
    dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    TF_Faturamento_Detalhe_Romaneio ed(f, &f->Contexto);
    Abre(ed, [&] {
        EXPECT_TRUE(ed.Panel5->Visible());
        EXPECT_EQ(f->Q_Romaneio.FieldByName("NUMERO_CONTAINER").AsString(), QStringLiteral("MSCU1234567"));
        // The missing right disables this edit alone; DBEdit5 stays enabled.
        EXPECT_FALSE(ed.DBEdit4->Enabled());
        EXPECT_TRUE(ed.DBEdit5->Enabled());
        // Unlike the freight change, this right belongs to the session user, with no login in
        // between.
        EXPECT_EQ(db->FindLast("PERMITE_INF_QTDE_GANCHOS_ROMAN")->Param("USUARIO"), Variant(UsuarioAtual()));
        // the screen, with its list, for the record
        EXPECT_TRUE(SalvaTela(ed.Widget()->grab().toImage(), QStringLiteral("detalhe_romaneio.png")));
    });
    EXPECT_EQ(f->Q_Romaneio.FieldByName("NUMERO_CONTAINER").AsString(), QStringLiteral("--------------------")); // cancelled
}

TEST_F(AberturaRomaneio, ASealLocksTheDataAndABlankSealUnlocksExactlyWhatItLocked)
{
    TF_Faturamento_Detalhe_Romaneio ed(f, &f->Contexto);
    Abre(ed, [&] {
        // Disabling the button before the lock shows that the editor must remember what it locked
        // itself: a plain "enable all" on unlocking would wrongly bring this button back.
        ed.btn_pesagem->Enabled(false); // disabled for another reason: must stay so
        ed.BloqueiaRomaneioEncerrado(QStringLiteral("L-9"));
        EXPECT_TRUE(ed.DBEdit2->ReadOnly());
        EXPECT_FALSE(ed.b_transportadora->Enabled());
        EXPECT_FALSE(ed.btnFecharFrete->Enabled());
        EXPECT_FALSE(ed.btnControlePallet->Enabled());
        EXPECT_EQ(ed.btnEncerrar->Caption(), QStringLiteral("&Reabrir Romaneio"));
        // A seal made only of blanks counts as no seal, so this call takes the unlocking path.
        ed.BloqueiaRomaneioEncerrado(QStringLiteral("  "));
        EXPECT_FALSE(ed.DBEdit2->ReadOnly());
        EXPECT_TRUE(ed.b_transportadora->Enabled());
        EXPECT_FALSE(ed.btn_pesagem->Enabled());
        EXPECT_TRUE(ed.btnControlePallet->Enabled());
        EXPECT_EQ(ed.btnEncerrar->Caption(), QStringLiteral("&Fechar Romaneio"));
    });
}

// ---- saving ---------------------------------------------------------------------------

struct CasoGravacao {
    const char* nome;
    // The monitoring checks need both the layout "T" and a route in POLYLINE_ROTEIRIZADOR; the
    // case with layout "A" and a route is saved.
    QString layout;
    // 1 turns on the check of carrier, vehicle and driver, and 0 turns it off. The cases show it
    // applied to modalities 0 and 3 and not to 1 and 9.
    double validarTipoFrete;
    CamposRomaneioDetalhe campos;
    QString mensagem; // empty: saved
};

// Several cases break more than one rule, and the message shows which is tested first. The first
// case lacks carrier and driver and has the issuer check on, yet only the carrier message of the
// monitoring comes. The second lacks the driver alone and gets the monitoring message, not the
// issuer one. So the order is monitoring carrier, monitoring driver, issuer freight.
TEST_F(AberturaRomaneio, TheSaveRefusalsComeInOrderAndARefusedSaveWritesNothing)
{
    const QString monitoramentoTransportadora =
        QStringLiteral("Atenção! É Necessário selecionar a Transportadora para a utilização do Monitoramento de Viagens Trafegus!");
    const QString monitoramentoMotorista =
        QStringLiteral("Atenção! É Necessário selecionar o Motorista para a utilização do Monitoramento de Viagens Trafegus!");
    const QString emitente = QStringLiteral("Atenção!\nO Frete deste Romaneio está configurado como \"Emitente \"\nNeste caso, os "
                                            "campos, Motorista, Veículo e Transportadora são Obrigatórios. Verifique!");
    const std::vector<CasoGravacao> casos = {
        {"routed list without carrier", "T", 1,
         {{"POLYLINE_ROTEIRIZADOR", QStringLiteral("abc")}, {"SEQUENCIAL_TRANSPORTADORA", Variant(Null)}, {"CODIGO_MOTORISTA", Variant(Null)}},
         monitoramentoTransportadora},
        {"routed list without driver", "T", 1, {{"POLYLINE_ROTEIRIZADOR", QStringLiteral("abc")}, {"CODIGO_MOTORISTA", Variant(Null)}},
         monitoramentoMotorista},
        {"route not used by another layout", "A", 0, {{"POLYLINE_ROTEIRIZADOR", QStringLiteral("abc")}, {"CODIGO_MOTORISTA", Variant(Null)}},
         QString()},
        {"issuer freight without driver", "", 1, {{"CODIGO_MOTORISTA", Variant(Null)}}, emitente},
        {"modality 3 without vehicle", "", 1, {{"CODIGO_MODALIDADE_FRETE", 3.0}, {"CODIGO_VEICULO", Variant(Null)}}, emitente},
        {"modality 1 is not checked", "", 1, {{"CODIGO_MODALIDADE_FRETE", 1.0}, {"CODIGO_MOTORISTA", Variant(Null)}}, QString()},
        {"modality 9 is not checked", "", 1, {{"CODIGO_MODALIDADE_FRETE", 9.0}, {"CODIGO_VEICULO", Variant(Null)}}, QString()},
        {"check switched off", "", 0, {{"CODIGO_MOTORISTA", Variant(Null)}}, QString()},
    };
    for (const CasoGravacao& c : casos) {
        SCOPED_TRACE(c.nome);
        Lista(c.campos);
        // The whole set is replaced for each case, so no parameter is left over from the one
        // before.
        abertura.Parametros = {{QStringLiteral("LAYOUT_INTEGRACAO"), Variant(c.layout)},
                               {QStringLiteral("VALIDAR_TIPO_FRETE_ROMANEIO"), Variant(c.validarTipoFrete)}};
        // a vehicle given by the list is known and active (its exit runs on save)
        db->OnContaining("NORVA_FRO.DESCRICAO_EQUIPAMENTO(E.CODIGO_EQUIPAMENTO)")
            .Returns({Col("DESCRICAO", ftString, 30), Col("CAPACIDADE_CARGA", ftFloat), Col("ATIVO_INATIVO", ftString, 1)},
                     {{QStringLiteral("TRUCK"), 12000.0, QStringLiteral("A")}});
        db->OnContaining("norva_fro.descricao_equipamento(:codigo)")
            .Returns({Col("DESCRICAO", ftString, 30), Col("CAPACIDADE_CARGA", ftFloat), Col("ATIVO_INATIVO", ftString, 1)},
                     {{QStringLiteral("TRUCK"), 12000.0, QStringLiteral("A")}});
        db->ClearLog();
        // Reset before each case, because the check in the refused path needs to find it still
        // false.
        f->grava_romaneio = false;
        TF_Faturamento_Detalhe_Romaneio ed(f, &f->Contexto);
        if (!c.mensagem.isEmpty()) {
            // The order matters: the refusal comes at the click, and the save question follows
            // when Abre cancels the row that is still changed.
            dialogs.Expect(c.mensagem);
            dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
        }
        Abre(ed, [&] {
            // Any harmless change will do: it gives the accepted cases something to write and the
            // refused ones something to lose.
            f->Q_Romaneio.FieldByName("CODIGO_ENTREGADOR2").AsFloat(5);
            if (c.mensagem.isEmpty()) {
                ed.B_Grava->Click();
                return;
            }
            EXPECT_THROW(ed.B_Grava->Click(), EAbort);
            EXPECT_EQ(f->Q_Romaneio.State(), dsEdit);
            EXPECT_FALSE(f->grava_romaneio); // refused before the save began
        });
        // An accepted case writes exactly once, so the cancel that follows the save adds no second
        // UPDATE.
        EXPECT_EQ(db->Count("UPDATE NORVA_VEN.ROMANEIO"), c.mensagem.isEmpty() ? 1 : 0);
        // Nothing left pending means that the refusal and the save question were both really
        // shown.
        EXPECT_TRUE(dialogs.Pending().isEmpty());
    }
}

// ---- transport header -----------------------------------------------------------------

TEST(MascaraPlacaDetalhe, BrazilianStatesHaveTheBlankAfterTheLetters)
{
    // MascaraPlaca is static, so neither the screen nor the database is needed. The list holds the
    // 26 states and the federal district, and each must be matched.
    for (const char* uf : {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PA",
                           "PB", "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"})
        EXPECT_EQ(TF_Faturamento_Detalhe_Romaneio::MascaraPlaca(QString::fromUtf8(uf)), QStringLiteral("lll 9a99")) << uf;
    // The match is exact: lower-case "pr" and the single letter "P" are not taken for a state and
    // get the mask without the blank, as an empty state does.
    for (const char* uf : {"", "EX", "XX", "pr", "P"})
        EXPECT_EQ(TF_Faturamento_Detalhe_Romaneio::MascaraPlaca(QString::fromUtf8(uf)), QStringLiteral("lll9a99")) << uf;
}

struct CasoPedidoCTe {
    const char* nome;
    // No row at all stands for an order that does not exist.
    ScriptRows linha; // SITUACAO, SEQUENCIAL_TRANSPORTADORA, SALDO
    QString mensagem;
};

TEST_F(AberturaRomaneio, TheCTeOrderIsRefusedWithItsOwnMessageInOrder)
{
    // The rows overlap so that they fix the order of the checks, the list's carrier being 7. The
    // row F, 8, 0 is wrong in three ways and is refused for its carrier. F, 7, 0 is refused as
    // closed before its balance is looked at, and A, 7, 0 for its balance. P, 7, 150 passes.
    const std::vector<CasoPedidoCTe> casos = {
        {"unknown", {}, QStringLiteral("Atenção! Pedido CT-e não cadastrado.")},
        {"other carrier, closed", {{QStringLiteral("F"), 8.0, 0.0}},
         QStringLiteral("Atenção! O emitente do Pedido CT-e é diferente da transportadora informada.")},
        {"closed without balance", {{QStringLiteral("F"), 7.0, 0.0}}, QStringLiteral("Atenção! O Pedido CT-e informado já está Fechado.")},
        {"cancelled", {{QStringLiteral("C"), 7.0, 10.0}}, QStringLiteral("Atenção! O Pedido CT-e informado foi Cancelado.")},
        {"no balance", {{QStringLiteral("A"), 7.0, 0.0}}, QStringLiteral("Atenção! O Saldo do Pedido CT-e deve ser maior que zero.")},
        {"accepted", {{QStringLiteral("P"), 7.0, 150.0}}, QString()},
    };
    // Without this the editor hides the CT-e order edit and the assertion inside the step would
    // stop the test.
    abertura.GerarConhecimento = 1;
    TF_Faturamento_Detalhe_Romaneio ed(f, &f->Contexto);
    Abre(ed, [&] {
        ASSERT_TRUE(ed.edtPedidoCTe->Visible());
        f->Q_Romaneio.FieldByName("ID_CTE_PEDIDO").AsFloat(77);
        for (const CasoPedidoCTe& c : casos) {
            SCOPED_TRACE(c.nome);
            // The answer is replaced in the open editor, so all cases run through the same exit
            // with the same order number 77.
            db->OnContaining("FROM NORVA_FIS.CTE_PEDIDO CP")
                .Returns({Col("SITUACAO", ftString, 1), Col("SEQUENCIAL_TRANSPORTADORA", ftFloat), Col("SALDO", ftFloat)}, c.linha);
            if (c.mensagem.isEmpty()) {
                EXPECT_NO_THROW(ed.edtPedidoCTeExit(ed.edtPedidoCTe));
            } else {
                dialogs.Expect(c.mensagem);
                EXPECT_THROW(ed.edtPedidoCTeExit(ed.edtPedidoCTe), EAbort);
            }
            EXPECT_EQ(db->FindLast("FROM NORVA_FIS.CTE_PEDIDO CP")->Param("ID_CTE_PEDIDO"), Variant(77.0));
        }
        // Scripted after the loop because it belongs to the cancel, which comes after all the
        // refusals.
        dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    });
}

TEST_F(AberturaRomaneio, AnInactiveCarrierKeepsTheFocusAndNoCarrierHidesTheCTeOrder)
{
    TF_Faturamento_Detalhe_Romaneio ed(f, &f->Contexto);
    abertura.GerarConhecimento = 1;
    dialogs.Expect(QStringLiteral("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "));
    dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    Abre(ed, [&] {
        EXPECT_TRUE(ed.edtPedidoCTe->Visible());
        // Changed only after the opening, which has to find the carrier active. From here on the
        // carrier's exit refuses it.
        db->OnContaining("select ativa from norva_ven.entidade").Returns({"ATIVA"}, {{0.0}});
        ed.DBEdit2->SetFocus();
        ed.DBEdit2->Text(QStringLiteral("8"));
        // Moving the focus away runs the exit of DBEdit2, and its EAbort stops the move, so the
        // focus is still on the carrier.
        EXPECT_THROW(ed.DBEdit8->SetFocus(), EAbort);
        EXPECT_EQ(ed.ActiveControl(), ed.DBEdit2);

        // The carrier is active again, so what follows comes from the empty field and not from the
        // refusal above.
        db->OnContaining("select ativa from norva_ven.entidade").Returns({"ATIVA"}, {{1.0}});
        f->Q_Romaneio.FieldByName("SEQUENCIAL_TRANSPORTADORA").Clear();
        // An order number is put in so that its removal can be seen: with no carrier the exit
        // clears what depended on it, both the order and the carrier's name, and hides the edit.
        f->Q_Romaneio.FieldByName("ID_CTE_PEDIDO").AsFloat(5);
        ed.DBEdit2Exit(ed.DBEdit2);
        EXPECT_FALSE(ed.edtPedidoCTe->Visible());
        EXPECT_TRUE(f->Q_Romaneio.FieldByName("ID_CTE_PEDIDO").IsNull());
        EXPECT_TRUE(f->Q_Romaneio.FieldByName("RAZAO_SOCIAL").IsNull());
        EXPECT_FALSE(ed.TabTransporte->TabVisible());
    });
}

struct CasoMDFe {
    const char* nome;
    double transportadora;
    // Null stands for a company without a carrier of its own, and 0 for one whose carrier does not
    // issue the document.
    Variant propria;
    bool transporte;
};

TEST_F(AberturaRomaneio, TheTransportPageFollowsTheCarrierOrTheCompanysOwnCarrier)
{
    // Either source is enough to show the page: 1 with Null and 0 with 1 both show it, 0 with 0
    // and 0 with Null do not.
    const std::vector<CasoMDFe> casos = {
        {"carrier issues MDF-e", 1, Variant(Null), true},
        {"own carrier issues it", 0, Variant(1.0), true},
        {"neither", 0, Variant(0.0), false},
        {"no own carrier", 0, Variant(Null), false},
    };
    db->OnContaining("SELECT P.DESCRICAO, P.SEQUENCIAL_PRODUTO").Returns({"DESCRICAO", "SEQUENCIAL_PRODUTO"}, {{QStringLiteral("BOI"), 3.0}});
    for (const CasoMDFe& c : casos) {
        SCOPED_TRACE(c.nome);
        abertura.TransportadoraMDFe = c.transportadora;
        abertura.PropriaMDFe = c.propria;
        TF_Faturamento_Detalhe_Romaneio ed(f, &f->Contexto);
        Abre(ed, [&] {
            EXPECT_EQ(ed.TabTransporte->TabVisible(), c.transporte);
            // The payment and voucher pages do not follow the transport page.
            EXPECT_TRUE(ed.TabPagamentoFrete->TabVisible());
            EXPECT_TRUE(ed.TabValePedagio->TabVisible());
            EXPECT_TRUE(ed.PageControl1->Visible());
            EXPECT_EQ(ed.AlturaJanela(), 770);
            EXPECT_TRUE(ed.Q_TipoCarga.Active()) << "the carrier's exit opens the load types whatever the carrier";
            if (c.transporte) {
                // When the transport page is available it is also the one brought to the front.
                EXPECT_EQ(ed.PageControl1->ActivePage(), ed.TabTransporte);
                EXPECT_TRUE(db->Count("SELECT * FROM NORVA_FIS.V_TIPO_CARGA") > 0);
            }
        });
        // The company's own carrier is looked up only if the list's carrier does not issue the
        // document itself, so the first case expects no such read and the second and third expect
        // one. The last case, with neither, is left out of this check.
        if (!c.propria.IsNull() || c.transportadora == 1)
            EXPECT_EQ(db->Count("JOIN NORVA_FIS.EMPRESA E ON E.CGC = T.CGC") > 0, c.transportadora != 1);
        // Emptied at the end of the pass, so the next case counts only its own reads.
        db->ClearLog();
    }
}

// A list saved with a predominant product shows its NCM and GTIN on the transport page as
// soon as the editor opens, without the product being keyed again.
TEST_F(AberturaRomaneio, ASavedPredominantProductShowsItsNcmAndGtinOnOpening)
{
    Lista({{"CODIGO_PRODUTO", QStringLiteral("P7")}});
    // The NCM and GTIN labels are on the transport page, which is shown because the carrier issues
    // MDF-e.
    abertura.TransportadoraMDFe = 1;
    db->OnContaining("SELECT CF.CODIGO_NCM").Returns({Col("CODIGO_NCM", ftString, 8)}, {{QStringLiteral("02013000")}});
    db->OnContaining("/*DB# 9944*/").Returns({Col("CODIGO_GTIN", ftString, 14)}, {{QStringLiteral("7891000000017")}});
    TF_Faturamento_Detalhe_Romaneio ed(f, &f->Contexto);
    Abre(ed, [&] {
        ASSERT_TRUE(ed.TabTransporte->TabVisible());
        EXPECT_EQ(ed.lblNCM->Caption(), QStringLiteral("02013000"));
        EXPECT_EQ(ed.lblGTIN->Caption(), QStringLiteral("7891000000017"));
        // The saved product code P7 is the key of the read, which shows that the captions come
        // from the row and not from something typed.
        EXPECT_EQ(db->FindLast("SELECT CF.CODIGO_NCM")->Param("CODIGO_PRODUTO"), Variant(QStringLiteral("P7")));
    });
}

// The batch number of an item is keyed for a foreign client's list; a company outside
// Brazil drops the plate masks but does not open the batch number.
TEST_F(AberturaRomaneio, TheBatchNumberIsKeyedOnlyForForeignClients)
{
    struct Caso {
        const char* nome;
        double pais;
        const char* tipoEntidade;
        bool lote;
    };
    // The first two cases both set v_pedido_exportacao, but only the foreign client opens the
    // batch number. The column must therefore not be tied to that flag.
    const Caso casos[] = {{"company outside Brazil", 1058, "F", false}, {"foreign client", 55, "E", true}, {"home", 55, "F", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        abertura.CodigoPais = c.pais;
        abertura.TiposEntidade = {QStringLiteral("F"), QString::fromUtf8(c.tipoEntidade)};
        TF_Faturamento_Detalhe_Romaneio ed(f, &f->Contexto);
        Abre(ed, [&] {
            // Reads as "if the batch number is open, the list is an export"; the reverse is not
            // required, as the company outside Brazil shows.
            EXPECT_TRUE(ed.v_pedido_exportacao || !c.lote);
            EXPECT_EQ(ed.viewItemPedidoNUMERO_LOTE_PRODUTO->Options.Editing, c.lote);
        });
    }
}

TEST_F(AberturaRomaneio, AVehicleIsReadOnlyWhenItChangesAndItsCrewFillsOnlyEmptyEdits)
{
    // Scripts the vehicle as found, with the given state: "A" is accepted and "I" is refused as
    // inactive.
    const auto equipamento = [this](const QString& ativo) {
        db->OnContaining("NORVA_FRO.DESCRICAO_EQUIPAMENTO(E.CODIGO_EQUIPAMENTO)")
            .Returns({Col("DESCRICAO", ftString, 30), Col("CAPACIDADE_CARGA", ftFloat), Col("ATIVO_INATIVO", ftString, 1)},
                     {{QStringLiteral("TRUCK 3/4"), 8000.0, ativo}});
    };
    // The vehicle's defaults name driver 41 and a deliverer 0. The zero means none: the
    // deliverer's field must stay null and not receive a 0.
    db->OnContaining("NORVA_VEN.PARAMETRO_EQUIPAMENTO PE")
        .Returns({Col("CODIGO_MOTORISTA", ftFloat), Col("CODIGO_ENTREGADOR", ftFloat), Col("NOME_MOTORISTA", ftString, 40),
                  Col("NOME_ENTREGADOR", ftString, 40), Col("PLACA", ftString, 8)},
                 {{41.0, 0.0, QStringLiteral("JOAO"), Variant(Null), QStringLiteral("XYZ9K88")}});
    db->OnContaining("SELECT F.NOME, F.ID_ENTIDADE").Returns({"NOME", "ID_ENTIDADE"}, {{QStringLiteral("JOAO"), 90.0}});
    // Driver and plate are blanked so that the defaults have something to fill, and there is no
    // weighing, since a weighing supplies the plate itself.
    Lista({{"CODIGO_MOTORISTA", Variant(Null)}, {"PLACA_VEICULO", Variant(Null)}, {"ID_PESAGEM", Variant(Null)}});
    TF_Faturamento_Detalhe_Romaneio ed(f, &f->Contexto);
    dialogs.Expect(QStringLiteral("Atenção! Veículo não localizado. Verifique!"));
    dialogs.Expect(QStringLiteral("Atenção! Veículo encontra-se Inativo no sistema. Verifique!"));
    dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    Abre(ed, [&] {
        // The opening has taken vehicle 30 as read; 31 differs from it, so the exit has to look
        // the vehicle up.
        f->Q_Romaneio.FieldByName("CODIGO_VEICULO").AsFloat(31);
        db->OnContaining("NORVA_FRO.DESCRICAO_EQUIPAMENTO(E.CODIGO_EQUIPAMENTO)")
            .ReturnsNothing({Col("DESCRICAO", ftString, 30), Col("CAPACIDADE_CARGA", ftFloat), Col("ATIVO_INATIVO", ftString, 1)});
        EXPECT_THROW(ed.DBEdit7Exit(ed.DBEdit7), EAbort);
        equipamento(QStringLiteral("I"));
        EXPECT_THROW(ed.DBEdit7Exit(ed.DBEdit7), EAbort);
        // Were the refused 31 remembered here, the next exit would see no change and let an
        // unknown or inactive vehicle through.
        EXPECT_EQ(ed.vCodigoVeiculoOld, 30.0); // a refused vehicle is not taken as read

        equipamento(QStringLiteral("A"));
        ed.DBEdit7Exit(ed.DBEdit7);
        EXPECT_EQ(ed.vCodigoVeiculoOld, 31.0);
        EXPECT_EQ(f->Q_Romaneio.FieldByName("VEICULO_DESCRICAO").AsString(), QStringLiteral("TRUCK 3/4"));
        EXPECT_EQ(f->Q_Romaneio.FieldByName("CAPACIDADE_CARGA").AsFloat(), 8000.0);
        EXPECT_EQ(f->Q_Romaneio.FieldByName("CODIGO_MOTORISTA").AsFloat(), 41.0);
        EXPECT_EQ(f->Q_Romaneio.FieldByName("MOTORISTA_NOME").AsString(), QStringLiteral("JOAO"));
        EXPECT_TRUE(f->Q_Romaneio.FieldByName("CODIGO_ENTREGADOR").IsNull());
        EXPECT_EQ(f->Q_Romaneio.FieldByName("PLACA_VEICULO").AsString(), QStringLiteral("XYZ9K88"));

        // The same vehicle again is not read again; a keyed driver keeps the defaults away.
        const int leituras = db->Count("NORVA_FRO.DESCRICAO_EQUIPAMENTO(E.CODIGO_EQUIPAMENTO)");
        const int padroes = db->Count("NORVA_VEN.PARAMETRO_EQUIPAMENTO PE");
        f->Q_Romaneio.FieldByName("CODIGO_MOTORISTA").AsFloat(45);
        ed.DBEdit7Exit(ed.DBEdit7);
        EXPECT_EQ(db->Count("NORVA_FRO.DESCRICAO_EQUIPAMENTO(E.CODIGO_EQUIPAMENTO)"), leituras);
        EXPECT_EQ(db->Count("NORVA_VEN.PARAMETRO_EQUIPAMENTO PE"), padroes);
        EXPECT_EQ(f->Q_Romaneio.FieldByName("CODIGO_MOTORISTA").AsFloat(), 45.0);
    });
}

TEST_F(AberturaRomaneio, AWeighingOfAnotherListOnlyWarnsAndAnAcceptedOneFillsThePlate)
{
    Lista({{"ID_PESAGEM", Variant(Null)}, {"PLACA_VEICULO", Variant(Null)}, {"UF_PLACA", Variant(Null)}});
    // The weighing is scripted as belonging to list 488, the number that the warning must name.
    abertura.PesagemEmOutroRomaneio = 488;
    TF_Faturamento_Detalhe_Romaneio ed(f, &f->Contexto);
    dialogs.Expect(QStringLiteral("A Pesagem informada já está relacionada ao Romaneio: 488. Verifique!\n"));
    dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    Abre(ed, [&] {
        EXPECT_FALSE(ed.DBEdit1->ReadOnly()); // no weighing: the plate is keyed
        f->Q_Romaneio.FieldByName("ID_PESAGEM").AsFloat(900);
        // The warning does not raise EAbort, so the user can leave the field, but the plate is not
        // taken from that weighing.
        EXPECT_NO_THROW(ed.DBEdit13Exit(ed.DBEdit13));
        EXPECT_TRUE(f->Q_Romaneio.FieldByName("PLACA_VEICULO").IsNull());

        abertura.PesagemEmOutroRomaneio = 0;
        // The member was changed while the editor is open, so the answers have to be installed
        // again for the next exit to see it.
        abertura.Instala(db);
        ed.DBEdit13Exit(ed.DBEdit13);
        EXPECT_EQ(f->Q_Romaneio.FieldByName("PLACA_VEICULO").AsString(), QStringLiteral("ABC1D23"));
        EXPECT_EQ(f->Q_Romaneio.FieldByName("UF_PLACA").AsString(), QStringLiteral("PR"));
        // A plate that came from the weighing can no longer be keyed, and its mask follows the
        // state PR that arrived with it.
        EXPECT_TRUE(ed.DBEdit1->ReadOnly());
        EXPECT_EQ(ed.DBEdit1->EditMask(), QStringLiteral("lll 9a99"));
    });
}

TEST_F(AberturaRomaneio, AnUnknownProductOrPostalCodeIsClearedAndRefused)
{
    Lista({{"CEP_FINAL", QStringLiteral("00000000")}});
    TF_Faturamento_Detalhe_Romaneio ed(f, &f->Contexto);
    dialogs.Expect(QStringLiteral("Produto não encontrado. Por favor, verifique!"));
    dialogs.Expect(QStringLiteral("CEP Inexistente. Por Favor, verifique!"));
    dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    Abre(ed, [&] {
        // An empty answer makes the product unknown. The exit then shows its message, clears the
        // field and raises EAbort, so the bad code cannot stay in the row; the NCM caption falls
        // back to a hyphen.
        db->OnContaining("SELECT P.DESCRICAO, P.SEQUENCIAL_PRODUTO").ReturnsNothing({"DESCRICAO", "SEQUENCIAL_PRODUTO"});
        f->Q_Romaneio.FieldByName("CODIGO_PRODUTO").AsFloat(999);
        EXPECT_THROW(ed.DBEProdPredominanteExit(ed.DBEProdPredominante), EAbort);
        EXPECT_TRUE(f->Q_Romaneio.FieldByName("CODIGO_PRODUTO").IsNull());
        EXPECT_EQ(ed.lblNCM->Caption(), QStringLiteral("-"));

        // The postal code follows the same pattern as the product: message, field cleared, EAbort.
        db->OnContaining("FROM NORVA_FIN.CEP C").ReturnsNothing({"CEP"});
        f->Q_Romaneio.FieldByName("CEP_FINAL").AsString(QStringLiteral("85800000"));
        EXPECT_THROW(ed.DBE_CEPFinalExit(ed.DBE_CEPFinal), EAbort);
        EXPECT_TRUE(f->Q_Romaneio.FieldByName("CEP_FINAL").IsNull());
    });
}

TEST_F(AberturaRomaneio, UnderPalletControlTheQuantityComesOnlyFromTheCallback)
{
    Lista({{"ATIVAR_CONTROLE_PALLET", 1.0}});
    TF_Faturamento_Detalhe_Romaneio ed(f, &f->Contexto);
    dialogs.Expect(QStringLiteral("Atenção! O controle de pallet está ativo, informe a quantidade de pallets clicando no botão Controle "
                                  "Pallet! "));
    dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    Abre(ed, [&] {
        QChar k = QLatin1Char('5');
        // The key is passed by reference, and the handler swallows it by setting it to null, so
        // the 5 never reaches the edit.
        ed.DBEdit5KeyPress(ed.DBEdit5, k);
        EXPECT_TRUE(k.isNull());
        // The callback writes the field directly and so is not stopped by the blocked keyboard: 12
        // arrives in the row.
        ed.prc_atualizaQtde(12);
        EXPECT_EQ(f->Q_Romaneio.FieldByName("QUANTIDADE_PALLET").AsInteger(), 12);
    });
}
// With the replicated credit limits the client's history is refreshed at most three times,
// each try in a transaction of its own that is committed after the try, also after a
// try that failed.
TEST_F(AberturaRomaneio, EachTryOfTheReplicatedCreditHistoryIsCommittedAlsoWhenItFailed)
{
    abertura.Itens = {AberturaDetalhe::Item(11, "10", 1, 10, 1)};
    // Installed here and not through Abre, which would install the answers once more after the
    // special ones below have been set.
    abertura.Instala(db);
    db->AllowUnmatched(true);
    db->OnContaining("utiliza_limite_credito_rpl").Returns({Col("UTILIZA_LIMITE_CREDITO_RPL", ftFloat)}, {{1.0}});
    db->OnContaining("SELECT C.CODIGO_CLIENTE, C.TIPO_LIMITE_PEDIDO FROM NORVA_FIN.CLIENTE C")
        .Returns({Col("CODIGO_CLIENTE", ftFloat), Col("TIPO_LIMITE_PEDIDO", ftString, 1)}, {{101.0, QStringLiteral("P")}});
    // The first try fails and the second reports P_ATUALIZOU as 1, so the procedure must be called
    // exactly twice and the third try must not happen.
    db->OnContaining("ATUALIZA_HIST_CREDITO_CLIENTE").Fails(QStringLiteral("ORA-00054: resource busy")).Then().Out(QStringLiteral("P_ATUALIZOU"), 1.0);
    dialogs.Allow(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    dialogs.Allow(QStringLiteral("A Pesagem informada"));
    TF_Faturamento_Detalhe_Romaneio ed(f, &f->Contexto);
    // Marks the end of the log so far, so that only transactions begun by this opening are
    // examined.
    const qsizetype antes = db->TransactionLog().size();
    modal.On("TF_Faturamento_Detalhe_Romaneio", [&](TForm&) {
        EXPECT_TRUE(ed.vExecutouAtualizacaoLimiteCredCliente);
        return mrCancel;
    });
    ed.AlteraRegistro(f->Q_Romaneio);
    EXPECT_EQ(db->Count(QStringLiteral("ATUALIZA_HIST_CREDITO_CLIENTE")), 2) << "a second try after the failed one, none after success";
    const QStringList log = db->TransactionLog().mid(antes);
    EXPECT_FALSE(log.contains(QStringLiteral("ROLLBACK"))) << log.join(QLatin1Char(' ')).toStdString();
    // At least two commits, one for each try; other work of the opening may commit as well, so the
    // count is not exact.
    EXPECT_GE(log.count(QStringLiteral("COMMIT")), 2) << log.join(QLatin1Char(' ')).toStdString();
}

// F3 in each header field opens its own look-up; the chosen value goes into the row and
// the field's exit runs. The second deliverer's F3 opens the second deliverer's look-up
// (not the first one's), so a pick never lands in the other field.
TEST_F(AberturaRomaneio, F3InEachFieldOpensItsOwnLookUpAndTheChoiceRunsTheExit)
{
    struct Caso {
        const char* nome;
        // A pointer to member lets the table name an edit before any editor exists; it is joined
        // to the editor at the call below.
        TDBEdit* TF_Faturamento_Detalhe_Romaneio::*edicao;
        const char* dialogo;
        const char* marca;      // a piece of the look-up's statement
        const char* campo;
        double escolhido;
    };
    // Three cases share the same dialog and the same statement, so only the field and the distinct
    // choices 41, 42 and 43 can show a pick that lands in the wrong place.
    const Caso casos[] = {
        {"driver", &TF_Faturamento_Detalhe_Romaneio::DBEdit8, "TF_PesquisaGlobal", "f.nome like :wordsearch", "CODIGO_MOTORISTA", 41},
        {"first deliverer", &TF_Faturamento_Detalhe_Romaneio::DBEdit9, "TF_PesquisaGlobal", "f.nome like :wordsearch", "CODIGO_ENTREGADOR", 42},
        {"second deliverer", &TF_Faturamento_Detalhe_Romaneio::DBE_Entregador2, "TF_PesquisaGlobal", "f.nome like :wordsearch",
         "CODIGO_ENTREGADOR2", 43},
        {"sector", &TF_Faturamento_Detalhe_Romaneio::DBEdit15, "TF_PesquisaGlobal", "s.descricao LIKE :wordsearch", "CODIGO_SETOR_ENTREGA", 5},
        {"weighing", &TF_Faturamento_Detalhe_Romaneio::DBEdit13, "TF_PesquisaGlobal5", "p.data_criacao >= :DATA_INICIAL", "ID_PESAGEM", 900},
    };
    TF_Faturamento_Detalhe_Romaneio ed(f, &f->Contexto);
    dialogs.Allow(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    dialogs.Allow(QStringLiteral("A Pesagem informada"));
    Abre(ed, [&] {
        // What the exits read afterwards is tested with each exit; here only the way in.
        db->AllowUnmatched(true);
        db->OnContaining("SELECT F.NOME, F.ID_ENTIDADE").Returns({"NOME", "ID_ENTIDADE"}, {{QStringLiteral("JOAO"), 90.0}});
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            // Scripted again for each case because the marker is shared. The chosen code stands in
            // both numeric columns, so the row serves a look-up that takes it from either of them.
            db->OnContaining(QString::fromUtf8(c.marca))
                .Returns({Col("A", ftString, 30), Col("B", ftFloat), Col("C", ftFloat)},
                         {{QStringLiteral("ESCOLHA"), c.escolhido, c.escolhido}});
            modal.On(QString::fromLatin1(c.dialogo), [&](TForm& tela) {
                // Both look-up dialogs are reached through their common base, which holds the
                // query.
                auto& p = static_cast<TF_PesquisaBase&>(tela);
                EXPECT_TRUE(p.Query->SQL.Text().contains(QString::fromUtf8(c.marca))) << p.Query->SQL.Text().toStdString();
                // A look-up may appear with its query still closed; it must be open for a row to
                // be chosen.
                if (!p.Query->Active()) p.Query->Open();
                return mrOk;
            });
            // 114 is the key code of F3; a variable is used because the handler takes the key by
            // reference.
            Word f3 = 114;
            (ed.*c.edicao)->OnKeyDown(ed.*c.edicao, f3, TShiftState());
            EXPECT_EQ(f->Q_Romaneio.FieldByName(QString::fromLatin1(c.campo)).AsFloat(), c.escolhido);
        }
        // Checked after the loop, when 43 has already been picked for the second deliverer: the
        // first must still hold 42.
        EXPECT_EQ(f->Q_Romaneio.FieldByName("CODIGO_ENTREGADOR").AsFloat(), 42.0) << "the second deliverer's pick left the first alone";
    });
}

} // namespace
