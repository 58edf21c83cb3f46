// The purchase-invoice browser on the host's road: the host's demo database and hand-over
// rows, the module's start-up and DBSync, then the shipper-load CT-e import's use of the
// browser as that caller drives it: created by a screen, shown unseen, a new invoice saved
// through the detail window, opened again for change, an invoice with a purchase order
// kept, the browser released.
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "tests/purchases/invoices/NotaImportadaAberta.h"
#include "host/HostSession.h"
#include "module/U_Library.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Db.h"
#include "platform/edoc/testing/EdocFake.h"
#include "platform/edoc/testing/RespostasSefaz.h"
#include "platform/embedded/SqliteFunctions.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_TelaTitulos.h"
#include "platform/ui/ComCtrls.h"
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/RegrasPesquisaNotaEntrada.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Editors.h"
#include "support/BancoEmbutido.h"
#include "support/ModuloNoDemo.h"
#include "tests/purchases/invoices/ConsultaSefaz.h"
#include "tests/purchases/invoices/PesquisaCategoria.h"
#include "support/SalvaTela.h"
#include "tests/support/DocumentosRecebidosTeste.h"
#include "tests/support/Paths.h"
#include <QtCore/QDateTime>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>

namespace {

QStringList Valores(const QString& sql) { return SqlTeste::Valores(sql); }

void Executa(const QString& sql) { SqlTeste::Executa(sql); }

// The rows of a statement, one a line, as text the failure message shows.
std::string Junta(const QString& sql) { return SqlTeste::Valores(sql).join(QLatin1Char('\n')).toStdString(); }

// A value keyed into an edit as the user keys it: the edit entered, the value typed, left.
void Digita(TDBEdit* e, const Variant& v)
{
    if (e->OnEnter) e->OnEnter(e);
    e->Field()->Value(v);
    if (e->OnExit) e->OnExit(e);
}

// A tab of the browser brought to the front as its page control does it.
void MostraAba(TF_Nota_Entrada_Novo& f, TTabSheet* aba)
{
    f.pgPrincipal->ActivePage(aba);
    f.pgPrincipalChange(f.pgPrincipal);
}

// The invoice tab searched for an access key with the "=" operator.
void ProcuraPelaChave(TF_Nota_Entrada_Novo& f, const QString& chave)
{
    MostraAba(f, f.tsNotasEntrada);
    f.ComboCampo->ItemIndex(CamposPesquisaNotaEntrada().indexOf(QStringLiteral("Chave de Acesso")));
    f.ComboOperador->ItemIndex(OperadoresPesquisaNotaEntrada().indexOf(QStringLiteral("=")));
    f.Word_Search->Caption(chave);
    f.btnLocalizaClick(f.btnLocaliza);
}

// SEFAZ (scripted) answers the NF-e's consultation with its authorisation and the recipient's
// confirmation (210200) with its event protocol.
void AutorizaEConfirma(ScopedEdocFake& sefaz, const QString& chave, const QString& protocolo, const QString& protocoloEvento,
                       const QString& dataEvento)
{
    RespondeConsulta(sefaz, QStringLiteral("ConsultarNF"), TDocumentoSefaz::dsNFe, chave, QStringLiteral("100"), QStringLiteral("Autorizado o uso da NF-e"),
                     protocolo);
    sefaz.Responde(QStringLiteral("EnviarManifestacaoDestinatario"),
                   RespostaEvento(TDocumentoSefaz::dsNFe, chave, protocoloEvento, dataEvento, QStringLiteral("210200")));
}

// The host's start as the demo's script runs it: the demo database and the hand-over rows,
// then the module's main block and DBSync; the clock at today noon.
class NotaEntradaRoad : public ::testing::Test {
protected:
    // The demo's trust folder, as the demo's script sets it: its own authority.
    ComConferenciaRecebidos conferencia{SourcePath(QStringLiteral("platform/embedded/standin/confianca"))};
    QTemporaryDir dir;
    TDateTime hoje{std::floor(TDateTime::FromQDateTime(QDateTime::currentDateTime()).value)};
    ScopedClock relogio{std::make_shared<FakeClock>(TDateTime(hoje.value + 0.5))};

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        EmbeddedSql::Session().sysdate = [t = hoje.value + 10.5 / 24] { return t; };
        CarregaModuloNoDemo(dir.filePath(QStringLiteral("norva-demo.sqlite")));
    }
    void TearDown() override { EmbeddedSql::Session().sysdate = nullptr; }

    // The browser as a screen of the host opens it: owned by that screen, the unit-wide form,
    // shown.
    static TF_Nota_Entrada_Novo& MostraNavegador(TForm& dono)
    {
        F_Nota_Entrada_Novo = new TF_Nota_Entrada_Novo(&dono);
        F_Nota_Entrada_Novo->Show();
        return *F_Nota_Entrada_Novo;
    }
};

} // namespace

TEST_F(NotaEntradaRoad, TheCteImportDrivesTheBrowserUnseenThroughTheModule)
{
    // The module's start-up lent the browser the e-document screen.
    EXPECT_TRUE(static_cast<bool>(TF_Nota_Entrada_Novo::GerenciaNFe));

    DialogScript dialogs;
    ModalScript modal;
    // The import's screen owns the browser; the browser is the unit-wide form.
    auto tela = std::make_unique<TForm>(static_cast<TComponent*>(nullptr));
    F_Nota_Entrada_Novo = new TF_Nota_Entrada_Novo(tela.get());
    TF_Nota_Entrada_Novo& f = *F_Nota_Entrada_Novo;
    f.FormShow(nullptr);
    EXPECT_FALSE(f.Widget() && f.Widget()->isVisible());
    EXPECT_EQ(f.EmpresaSelecionada(), 1);
    EXPECT_EQ(f.Q_Nota_Entrada.RecordCount(), 7) << "the open invoices of the demo";
    ASSERT_NE(F_Nota_Entrada_Detalhe_Novo.get(), nullptr);

    modal.Always(QStringLiteral("TF_Consulta_Divergencia_Detalhe_Novo"), [](TForm&) { return mrOk; });
    // The imported invoice's taxes are generated at its close; the demo registers no CFOP.
    dialogs.Allow(QStringLiteral("CFOP inexistente !"));
    // A new invoice of the CT-e's carrier, saved through the detail window.
    const QString chave = QStringLiteral("35261255666777000144570010000000771000000776");
    double nova = 0;
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& d) {
        TQuery& n = f.Q_Nota_Entrada;
        EXPECT_EQ(n.State(), dsInsert);
        nova = n.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat();
        n.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).AsFloat(73);
        n.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsFloat(503); // the CT-e's issuer
        n.FieldByName(QStringLiteral("NOTA_ENTRADA")).AsFloat(77);
        n.FieldByName(QStringLiteral("SERIE")).AsString(QStringLiteral("1"));
        n.FieldByName(QStringLiteral("ESPECIE")).AsString(QStringLiteral("CTE"));
        n.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime(EncodeDate(2026, 12, 10)); // the key's month
        n.FieldByName(QStringLiteral("CHAVE_ACESSO_NFE")).AsString(chave);
        // The CT-e's model and route, as the window's fields take them.
        n.FieldByName(QStringLiteral("ID_MODELO_DOCUMENTO_EFD")).AsFloat(3);
        n.FieldByName(QStringLiteral("CODIGO_MODELO_DOCUMENTO")).AsString(QStringLiteral("57"));
        n.FieldByName(QStringLiteral("UF_CLIENTE_FORNECEDOR")).AsString(QStringLiteral("SP"));
        n.FieldByName(QStringLiteral("ORIGEM_FRETE")).AsFloat(3551702);
        n.FieldByName(QStringLiteral("DESTINO_FRETE")).AsFloat(3543402);
        n.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(1830.55);
        n.FieldByName(QStringLiteral("IMPORTADA")).AsFloat(1);
        // The save closes the invoice it stores; a warning of its validation keeps it open.
        Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA_DIVERGENCIA (ID_NOTA_ENTRADA_DIVERGENCIA, SEQUENCIAL_NOTA_ENTRADA, DESCRICAO, TIPO, SITUACAO) "
                               "VALUES (9634, %1, 'FRETE SEM CONHECIMENTO', 'A', 'P')")
                    .arg(nova));
        static_cast<TF_Nota_Entrada_Detalhe_Novo&>(d).B_Grava->Click();
        return mrOk;
    });
    f.B_NovoClick(f.B_Novo);
    EXPECT_GE(nova, 7200);
    EXPECT_EQ(Valores(QStringLiteral("SELECT CHAVE_ACESSO_NFE || '|' || SITUACAO || '|' || IMPORTADA || '|' || SEQUENCIAL_CATEGORIA_ENTRADA "
                                     "FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = %1")
                          .arg(nova)),
              QStringList{chave + QStringLiteral("|V|1|73")});

    // Opened again by its key, changed: the imported key stays as stored.
    TQuery& n = f.Q_Nota_Entrada;
    n.Close();
    n.ParamByName(QStringLiteral("CHAVE")).AsFloat(nova);
    n.Open();
    ASSERT_EQ(n.RecordCount(), 1);
    EXPECT_EQ(n.FieldByName(QStringLiteral("MULTICTE")).AsString(), QStringLiteral("Sim"));
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& d) {
        auto& detalhe = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(d);
        EXPECT_EQ(detalhe.DBEdit1->DataField(), QStringLiteral("CODIGO_FORNECEDOR"));
        EXPECT_FALSE(detalhe.DBEdit5->Enabled());
        // Another key, one that agrees with the invoice, typed over it.
        n.FieldByName(QStringLiteral("CHAVE_ACESSO_NFE")).AsString(QStringLiteral("35261255666777000144570010000000771000000997"));
        n.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(1900);
        detalhe.B_Grava->Click();
        return mrOk;
    });
    f.B_AlteraClick(f.B_Altera);
    EXPECT_EQ(Valores(QStringLiteral("SELECT VALOR_TOTAL || '|' || CHAVE_ACESSO_NFE FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = %1")
                          .arg(nova)),
              QStringList{QStringLiteral("1900|") + chave});

    // The closed invoice with its purchase order is kept (the key lifts the period, not the
    // statuses).
    n.Close();
    n.ParamByName(QStringLiteral("CHAVE")).AsFloat(7106);
    n.Open();
    EXPECT_EQ(n.RecordCount(), 0);
    n.Close();
    n.ParamByName(QStringLiteral("FECHADA")).AsString(QStringLiteral("S"));
    n.Open();
    ASSERT_EQ(n.RecordCount(), 1);
    dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrYes);
    dialogs.Expect(QStringLiteral("NÃO FOI POSSÍVEL EXCLUIR A NOTA PORQUE POSSUI ORDEM DE COMPRA. EXCLUA A ORDEM DE COMPRA ANTES DE EXCLUIR A NOTA"));
    EXPECT_THROW(f.B_ExcluiClick(f.B_Exclui), EAbort);
    EXPECT_EQ(Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7106")), QStringList{"1"});

    // Released with its screen: the detail window goes with it.
    tela.reset();
    EXPECT_EQ(F_Nota_Entrada_Novo.get(), nullptr);
    EXPECT_EQ(F_Nota_Entrada_Detalhe_Novo.get(), nullptr);
}

// The host's entry: the module's export opens the browser as a window of its own, with its
// commands and the demo's open invoices; a second call finds the one already open, and the
// module's exit frees it.
TEST_F(NotaEntradaRoad, TheHostsEntryShowsTheBrowserAsAWindowWithItsCommandsAndRows)
{
    executa_nota_entrada(nullptr, 0);
    ASSERT_NE(F_Nota_Entrada_Novo.get(), nullptr);
    TF_Nota_Entrada_Novo* aberto = F_Nota_Entrada_Novo.get();
    ASSERT_TRUE(aberto->Widget() && aberto->Widget()->isVisible());
    EXPECT_TRUE(aberto->Widget()->isWindow());
    EXPECT_EQ(aberto->Q_Nota_Entrada.RecordCount(), 7) << "the open invoices of the demo";
    EXPECT_TRUE(aberto->B_Novo->Visible() && aberto->B_Novo->Enabled());
    Application->ProcessMessages();
    EXPECT_TRUE(SalvaTela(aberto->Widget()->grab().toImage(), QStringLiteral("nota_entrada_host.png")));
    executa_nota_entrada(nullptr, 0);
    EXPECT_EQ(F_Nota_Entrada_Novo.get(), aberto);
    FreeAndNil(F_Nota_Entrada_Novo);
}

// The purchase invoice's main road with the module loaded as the host loads it: the browser
// shown, a new invoice given its category through the lookup, saved by "&Novo", which starts
// the next one, and a demo invoice opened, pictured and left with "&Sair".
TEST_F(NotaEntradaRoad, TheBrowserOpensANewAndADemoInvoiceChoosesACategorySavesStartsAnotherAndCloses)
{
    DialogScript dialogs;
    ModalScript modal;
    auto tela = std::make_unique<TForm>(static_cast<TComponent*>(nullptr));
    TF_Nota_Entrada_Novo& f = MostraNavegador(*tela);
    TQuery& n = f.Q_Nota_Entrada;
    double primeira = 0, segunda = 0;
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
        auto& d = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(tela);
        primeira = n.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat();
        EscolheCategoriaNaPesquisa(modal, d, 71);
        EXPECT_EQ(n.FieldByName(QStringLiteral("NOME_CATEGORIA")).AsString(), QStringLiteral("COMPRA DE MATERIAIS DE PRODUCAO"));
        // The supplier typed into its code edit and the edit left.
        n.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsFloat(501);
        d.DBEdit1->OnExit(d.DBEdit1);
        n.FieldByName(QStringLiteral("NOTA_ENTRADA")).AsFloat(4501);
        n.FieldByName(QStringLiteral("SERIE")).AsString(QStringLiteral("1"));
        n.FieldByName(QStringLiteral("ESPECIE")).AsString(QStringLiteral("NFE"));
        n.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime(TDateTime(hoje.value - 1));
        n.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(640.2);
        d.B_Novo->Click();
        segunda = n.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat();
        EXPECT_EQ(n.State(), dsInsert);
        return mrCancel;
    });
    dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    f.B_NovoClick(f.B_Novo);
    EXPECT_NE(segunda, primeira);
    EXPECT_EQ(Valores(QStringLiteral("SELECT NOTA_ENTRADA || '|' || SEQUENCIAL_CATEGORIA_ENTRADA || '|' || VALOR_TOTAL || '|' || SITUACAO "
                                     "FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = %1")
                          .arg(primeira)),
              QStringList{"4501|71|640.2|F"})
        << "the new command closes the invoice it stores, and its validation found nothing";
    EXPECT_EQ(Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = %1").arg(segunda)),
              QStringList{"0"});

    // The demo invoice with three items of the demo's meat in a warehouse of its company.
    Executa(QStringLiteral("INSERT INTO NORVA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, DESCRICAO) VALUES (91, 1, 'CAMARA FRIA')"));
    for (int i = 1; i <= 3; ++i)
        Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, "
                               "CODIGO_ALMOXARIFADO, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL) VALUES (%1, 7101, %2, 91, %3, 25, %4)")
                    .arg(99600 + i)
                    .arg(i)
                    .arg(i * 10)
                    .arg(i * 250));
    ASSERT_TRUE(n.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant(7101.0), {}));
    bool fotografada = false;
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
        auto& d = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(tela);
        EXPECT_EQ(d.DBEdit1->Text().toStdString(), "501");
        EXPECT_EQ(d.Q_Item_Entrada.RecordCount(), 3);
        EXPECT_EQ(d.b_conferir_nota->Caption(), QStringLiteral("&Fechar Nota"));
        Application->ProcessMessages();
        fotografada = SalvaTela(d.Widget()->grab().toImage(), QStringLiteral("nota_entrada_detalhe_modulo.png"));
        d.B_Sair->Click();
        return mrCancel;
    });
    f.B_AlteraClick(f.B_Altera);
    EXPECT_TRUE(fotografada);
    EXPECT_EQ(n.State(), dsBrowse);
    tela.reset();
    EXPECT_EQ(F_Nota_Entrada_Detalhe_Novo.get(), nullptr);
}

// The demo invoice opened from the browser takes a due date on its financial tab: the module's
// start-up lent the window the payables screen, whose detail opens on the prepared title; the
// title is changed and deleted through the tab's buttons.
TEST_F(NotaEntradaRoad, ADemoInvoiceTakesChangesAndDeletesATitleOnThePayablesScreenTheModuleLends)
{
    ASSERT_TRUE(static_cast<bool>(TelaTitulosNotaEntrada().Adiciona));
    DialogScript dialogs;
    ModalScript modal;
    auto tela = std::make_unique<TForm>(static_cast<TComponent*>(nullptr));
    TF_Nota_Entrada_Novo& f = MostraNavegador(*tela);
    ASSERT_TRUE(f.Q_Nota_Entrada.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant(7101.0), {}));
    const auto titulos = [] {
        return Valores(QStringLiteral("SELECT NUMERO_TITULO || '|' || VALOR || '|' || TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY') FROM NORVA_FIN.TITULO_PAGAR "
                                      "WHERE SEQUENCIAL_NOTA_ENTRADA = 7101"));
    };
    const auto data = [this](int dias) { return TDateTime(hoje.value + dias).ToQDateTime().toString(QStringLiteral("dd/MM/yyyy")); };
    bool fotografada = false;
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& t) {
        auto& d = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(t);
        d.PageControl1->ActivePage(d.TabSheetCusto);
        d.PageControl1Change(d.PageControl1);
        modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [&](TForm& det) {
            auto& r = static_cast<TF_DetailGrid2&>(det);
            TQuery& q = *r.MainTable;
            EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR")).AsFloat(), 1250);
            q.FieldByName(QStringLiteral("CODIGO_ESPECIE")).AsString(QStringLiteral("NF"));
            q.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).AsDateTime(TDateTime(hoje.value + 30));
            q.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime(TDateTime(hoje.value + 30));
            r.B_Grava->Click();
            return mrOk;
        });
        d.b_add_vencimento->Click();
        EXPECT_EQ(titulos(), QStringList{QStringLiteral("4101|1250|") + data(30)});
        Application->ProcessMessages();
        fotografada = SalvaTela(d.Widget()->grab().toImage(), QStringLiteral("nota_entrada_financeiro_modulo.png"));
        modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [&](TForm& det) {
            auto& r = static_cast<TF_DetailGrid2&>(det);
            r.MainTable->FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime(TDateTime(hoje.value + 40));
            r.B_Grava->Click();
            return mrOk;
        });
        d.b_modifica_vencimento->Click();
        EXPECT_EQ(titulos(), QStringList{QStringLiteral("4101|1250|") + data(40)});
        dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrYes);
        d.b_exclui_vencimento->Click();
        EXPECT_EQ(titulos(), QStringList());
        d.B_Sair->Click();
        return mrCancel;
    });
    dialogs.Allow(QStringLiteral("Dados alterados"), mrNo);
    f.B_AlteraClick(f.B_Altera);
    EXPECT_TRUE(fotografada);
    tela.reset();
}

TEST_F(NotaEntradaRoad, AnItemIsKeyedInItsWindowFromTheItemsTabOfADemoInvoice)
{
    DialogScript dialogs;
    ModalScript modal;
    auto tela = std::make_unique<TForm>(static_cast<TComponent*>(nullptr));
    TF_Nota_Entrada_Novo& f = MostraNavegador(*tela);
    TQuery& n = f.Q_Nota_Entrada;
    // The demo's category moves stock; invoice 7101 was typed by hand, and so are the item's
    // taxes (the entry-tax rules have a road of their own).
    Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71"));
    Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET IMPORTADA = 0 WHERE SEQUENCIAL_NOTA_ENTRADA = 7101"));
    Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET INICIO_IMPOSTO_ENTRADA_AUTO = NULL"));
    f.btnLocalizaClick(f.btnLocaliza);
    ASSERT_TRUE(n.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant(7101.0), {}));
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
        auto& d = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(tela);
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm& janela) {
            auto& j = static_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(janela);
            // The demo's screw, bought by the unit: twenty to the kilo.
            Digita(j.DBEdit1, Variant(9101.0));
            EXPECT_EQ(j.MainTable->FieldByName(QStringLiteral("NOME_MATERIAL")).AsString(), QStringLiteral("PARAFUSO SEXTAVADO M8"));
            EXPECT_EQ(j.MainTable->FieldByName(QStringLiteral("NOME_ALMOXARIFADO")).AsString(), QStringLiteral("ALMOXARIFADO CENTRAL"));
            j.MainTable->FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).AsString(QStringLiteral("UN"));
            Digita(j.DBEdit13, Variant(400.0));
            Digita(j.DBEdit3, Variant(0.35));
            Digita(j.DBEdit15, Variant(14.0));
            Application->ProcessMessages();
            EXPECT_TRUE(SalvaTela(janela.Widget()->grab().toImage(), QStringLiteral("nota_entrada_item_modulo.png")));
            j.B_Grava->Click();
            return mrOk;
        });
        d.b_add_item->Click();
        d.B_Sair->Click();
        return mrCancel;
    });
    dialogs.Allow(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    f.B_AlteraClick(f.B_Altera);
    // 400 units are 20 kg; 400 x 0.35 = 140.00 of goods, 154.00 with the IPI, and a kilo
    // costs what the invoice's goods share carries over the 20 kg.
    const QStringList item = Valores(QStringLiteral("SELECT QUANTIDADE_CONVERSAO || '|' || QUANTIDADE_UND || '|' || VALOR_MERCADORIA || '|' || VALOR_TOTAL "
                                                    "|| '|' || ROUND(VALOR_UNITARIO, 4) FROM NORVA_MAT.ITEM_ENTRADA "
                                                    "WHERE SEQUENCIAL_NOTA_ENTRADA = 7101 AND CODIGO_MATERIAL = 9101"));
    EXPECT_EQ(item, QStringList{"400|20|140|154|7.7"});
    tela.reset();
}

// With the demo's automatic entry taxes on, the product keyed in a demo invoice's item takes
// the category's rules: the ICMS rule's in-state CFOP, 1101, is one the demo registers with its
// credit base and type. The demo's screw is given the NCM its IPI and PIS/COFINS rules name,
// and the credit codes those rules give are registered here.
TEST_F(NotaEntradaRoad, AnItemKeyedOnADemoInvoiceWithAutomaticTaxesTakesTheDemosRules)
{
    for (const char* s : {
             "UPDATE NORVA_MAT.MATERIAL SET ID_CLASSIFICACAO_FISCAL = 1 WHERE CODIGO_MATERIAL = 9101",
             "INSERT INTO NORVA_FIS.BASE_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES (1, 'AQUISICAO DE BENS PARA REVENDA')",
             "INSERT INTO NORVA_FIS.TIPO_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES (101, 'ALIQUOTA BASICA')",
         })
        Executa(QString::fromUtf8(s));
    DialogScript dialogs;
    ModalScript modal;
    auto tela = std::make_unique<TForm>(static_cast<TComponent*>(nullptr));
    TF_Nota_Entrada_Novo& f = MostraNavegador(*tela);
    TQuery& n = f.Q_Nota_Entrada;
    Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET IMPORTADA = 0 WHERE SEQUENCIAL_NOTA_ENTRADA = 7101"));
    f.btnLocalizaClick(f.btnLocaliza);
    ASSERT_TRUE(n.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant(7101.0), {}));
    bool aberta = false;
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
        auto& d = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(tela);
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm& janela) {
            auto& j = static_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(janela);
            aberta = true;
            Digita(j.DBEdit1, Variant(9101.0));
            TQuery& i = *j.MainTable;
            EXPECT_EQ(i.FieldByName(QStringLiteral("CODIGO_MATERIAL")).AsInteger(), 9101);
            EXPECT_EQ(i.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).AsInteger(), 1101);
            EXPECT_EQ(i.FieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).AsString(), QStringLiteral("000"));
            EXPECT_DOUBLE_EQ(i.FieldByName(QStringLiteral("ICMS")).AsFloat(), 18);
            EXPECT_EQ(i.FieldByName(QStringLiteral("ID_PARAMETRO_IMP_ENT_ICMS")).AsInteger(), 9001);
            EXPECT_FALSE(j.DBEdit18->Enabled()) << "the rule's CFOP is locked";
            i.Cancel();
            return mrCancel;
        });
        d.b_add_item->Click();
        d.B_Sair->Click();
        return mrCancel;
    });
    dialogs.Allow(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    f.B_AlteraClick(f.B_Altera);
    EXPECT_TRUE(aberta);
    tela.reset();
}

// The main road of a close with the module loaded as the host loads it: a demo invoice opened
// from the browser is closed after SEFAZ (scripted) authorised its key and took the recipient's
// confirmation, pictured closed, and reopened.
TEST_F(NotaEntradaRoad, ADemoInvoiceIsClosedThroughSefazAndReopenedFromTheBrowser)
{
    const QString chave = QStringLiteral("35261211222333000181550010000041011000041014");
    Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET VALIDA_SITUACAO_NE_FECHAMENTO = 1"));
    Executa(QStringLiteral("DELETE FROM NORVA_NFE.HISTORICO_MANIFESTO WHERE EVENTO = '1' AND CHAVE_ACESSO = '%1'").arg(chave));
    ScopedEdocFake sefaz;
    AutorizaEConfirma(sefaz, chave, QStringLiteral("135260000000001"), QStringLiteral("135260000000009"), QStringLiteral("2026-12-17T11:00:00-03:00"));
    DialogScript dialogs;
    ModalScript modal;
    // The imported invoice's taxes are generated at its close; the demo registers no CFOP.
    dialogs.Allow(QStringLiteral("CFOP inexistente !"));
    auto tela = std::make_unique<TForm>(static_cast<TComponent*>(nullptr));
    TF_Nota_Entrada_Novo& f = MostraNavegador(*tela);
    ASSERT_TRUE(f.Q_Nota_Entrada.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant(7101.0), {}));
    const auto situacao = [] { return Valores(QStringLiteral("SELECT SITUACAO FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101")); };
    bool fotografada = false;
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& t) {
        auto& d = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(t);
        d.FecharNota1->Click();
        EXPECT_EQ(situacao(), QStringList{"F"});
        EXPECT_EQ(d.b_conferir_nota->Caption(), QStringLiteral("&Reabrir Nota"));
        EXPECT_EQ(Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_NFE.HISTORICO_MANIFESTO WHERE EVENTO = '1' AND CHAVE_ACESSO = '%1'").arg(chave)),
                  QStringList{"1"});
        Application->ProcessMessages();
        fotografada = SalvaTela(d.Widget()->grab().toImage(), QStringLiteral("nota_entrada_fechada_modulo.png"));
        d.b_conferir_nota->Click();
        EXPECT_EQ(situacao(), QStringList{"A"});
        EXPECT_EQ(d.b_conferir_nota->Caption(), QStringLiteral("&Fechar Nota"));
        d.B_Sair->Click();
        return mrCancel;
    });
    dialogs.Allow(QStringLiteral("Dados alterados"), mrNo);
    f.B_AlteraClick(f.B_Altera);
    EXPECT_TRUE(fotografada);
    EXPECT_EQ(sefaz.Metodos(), QStringList({QStringLiteral("TspdNFe.ConsultarNF"), QStringLiteral("TspdNFe.EnviarManifestacaoDestinatario")}));
    tela.reset();
}

// The destined NF-e of the demo (number 4521 of the packaging supplier, its processed XML
// stored) with the module loaded as the host loads it: ticked on the browser's XML list,
// "Gerar Nota Entrada" asks SEFAZ (scripted) as the issuer, opens the import form on the
// stored document, the user confirms date and category and imports it, and the new invoice is
// found in the browser's list by its key.
TEST_F(NotaEntradaRoad, TheDemosDestinedNfeBecomesAPurchaseInvoiceListedInTheBrowser)
{
    const QString chave = QStringLiteral("35261233444555000181550010000045211123456786");
    // The category's DE/PARA pairs map the items: the automatic entry-tax rules go by the
    // items' fiscal classification, which the demo's materials do not carry.
    Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET INICIO_IMPOSTO_ENTRADA_AUTO = NULL"));
    ScopedEdocFake sefaz;
    AutorizaEConfirma(sefaz, chave, QStringLiteral("135260000012345"), QStringLiteral("135260000099999"), QStringLiteral("2026-12-20T10:30:00-03:00"));
    DialogScript dialogs;
    ModalScript modal;
    auto tela = std::make_unique<TForm>(static_cast<TComponent*>(nullptr));
    TF_Nota_Entrada_Novo& f = MostraNavegador(*tela);
    f.cxDataInicial->Date(TDateTime(hoje.value - 20));
    MostraAba(f, f.tsImportacaoXML);
    TcxGridDBBandedTableView* v = f.view_ImportacaoXml;
    const int col = v->GetColumnByFieldName(QStringLiteral("CHAVE"))->Index();
    int linha = -1;
    for (int r = 0; r < v->ViewData.RowCount(); ++r)
        if (v->ViewData.Rows(r)->Values(col).ToString() == chave) linha = r;
    ASSERT_GE(linha, 0) << "the demo's destined NF-e is listed";
    v->ToggleCheck(linha, v->GetColumnByFieldName(QStringLiteral("check")));
    bool importada = false;
    modal.On(QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"), [&](TForm& t) -> TModalResult {
        auto& i = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo&>(t);
        EXPECT_EQ(i.nChaveAcesso, chave);
        EXPECT_EQ(i.nEspecie, QStringLiteral("NFE"));
        EXPECT_EQ(i.codigo_fornecedor, 504);
        i.edt_Data->Date(hoje);
        i.edt_CategoriaEntrada->Caption(QStringLiteral("71"));
        i.edt_CategoriaEntradaExit(i.edt_CategoriaEntrada);
        EXPECT_EQ(i.RxMemoryData.RecordCount(), 3) << "the document's three items, mapped by the category";
        Application->ProcessMessages();
        EXPECT_TRUE(SalvaTela(t.Widget()->grab().toImage(), QStringLiteral("nota_entrada_gerada_destinada_modulo.png")));
        dialogs.Expect(QStringLiteral("Documento 4521 - Dados Importados com sucesso."));
        i.B_Grava->Click();
        importada = true;
        return mrOk;
    });
    // The save opens the new invoice in the detail window; the user leaves it.
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [](TForm&) { return mrCancel; });
    f.b_importa_nota->Click();
    ASSERT_TRUE(importada);
    const TChamadaEdoc* c = sefaz.Ultima(QStringLiteral("ConsultarNF"));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Argumento(QStringLiteral("aNotaID")), chave);
    EXPECT_EQ(sefaz.Contagem(QStringLiteral("ConsultarDistribuicaoDFeChave")), 0) << "the demo holds the document's XML";
    EXPECT_EQ(Valores(QStringLiteral("SELECT NOTA_ENTRADA || '/' || ESPECIE || '/' || CODIGO_FORNECEDOR || '/' || VALOR_TOTAL || '/' || IMPORTADA "
                                     "FROM NORVA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = '%1'")
                          .arg(chave)),
              QStringList{"4521/NFe/504/600/1"});
    // Looked for by its key on the invoice tab, whatever its entry date and situation.
    ProcuraPelaChave(f, chave);
    ASSERT_EQ(f.Q_Nota_Entrada.RecordCount(), 1);
    EXPECT_EQ(f.Q_Nota_Entrada.FieldByName(QStringLiteral("CHAVE_ACESSO_NFE")).AsString(), chave);
    EXPECT_EQ(f.Q_Nota_Entrada.FieldByName(QStringLiteral("NOTA_ENTRADA")).AsFloat(), 4521);
    tela.reset();
}

// The demo's shipper-platform CT-e 77 with the module loaded as the host loads it: the company
// turns the Multi CTe integration on, the CT-e is imported from the browser's Multi CTe tab
// without a dialog by the demo's settings (category 71 and its CT-e parameter, the platform's
// account, the automatic entry-tax rules), the new invoice opens in the detail window until the
// user closes it, and the saved freight invoice of carrier 503 is listed on the invoice tab by
// its key.
TEST_F(NotaEntradaRoad, TheDemosShipperCteIsImportedUnattendedAndItsInvoiceIsListed)
{
    const QString chave = QStringLiteral("35261255666777000144570010000000771000000776");
    Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET ATIVAR_INTEGRACAO_MULTI_CTE = 1 WHERE CODIGO_EMPRESA = 1"));
    DialogScript dialogs;
    ModalScript modal;
    auto tela = std::make_unique<TForm>(static_cast<TComponent*>(nullptr));
    TF_Nota_Entrada_Novo& f = MostraNavegador(*tela);
    ASSERT_TRUE(f.tsMultiCte->TabVisible());
    f.cxDataInicialMultiCTE->Date(TDateTime(hoje.value - 10));
    MostraAba(f, f.tsMultiCte);
    ASSERT_TRUE(f.Q_MultiCTE.Locate(QStringLiteral("CTE_CHAVE_ACESSO"), Variant(chave), {}));
    EXPECT_TRUE(f.Q_MultiCTE.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).IsNull());
    NotaImportadaAberta janela;
    janela.FechaCadaUma(modal, dialogs);
    f.btnImportarMultiCTE->Click();
    EXPECT_EQ(modal.Shown(), QStringList{QStringLiteral("TF_Nota_Entrada_Detalhe_Novo")}) << "only the new invoice's window is shown";
    EXPECT_TRUE(dialogs.Calls().empty()) << "nothing is asked";
    EXPECT_EQ(Valores(QStringLiteral("SELECT NVL(CTE_LOG_ERROS, '-') FROM NORVA_VEN.ITEM_MULTICTE WHERE ID_ITEM_MULTICTE = 1")), QStringList{"-"});
    const QStringList nota = Valores(QStringLiteral("SELECT SEQUENCIAL_NOTA_ENTRADA FROM NORVA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = '%1'").arg(chave));
    ASSERT_EQ(nota.size(), 1);
    EXPECT_EQ(janela.notas, QList<double>{nota.front().toDouble()});
    EXPECT_EQ(Valores(QStringLiteral("SELECT NOTA_ENTRADA || '/' || ESPECIE || '/' || CODIGO_FORNECEDOR || '/' || VALOR_TOTAL FROM NORVA_MAT.NOTA_ENTRADA "
                                     "WHERE SEQUENCIAL_NOTA_ENTRADA = %1")
                          .arg(nota.front())),
              QStringList{"77/CTe/503/450"});
    EXPECT_EQ(Valores(QStringLiteral("SELECT CODIGO_MATERIAL || ':' || CODIGO_NATUREZA_OPERACAO FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = %1")
                          .arg(nota.front())),
              QStringList{"9251:1101"})
        << "the freight mapped by the category's CT-e parameter, its CFOP by the automatic rules";
    // The list searched again shows the CT-e with its invoice; the invoice tab finds it by key.
    ASSERT_TRUE(f.Q_MultiCTE.Locate(QStringLiteral("CTE_CHAVE_ACESSO"), Variant(chave), {}));
    EXPECT_EQ(f.Q_MultiCTE.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsString(), nota.front());
    ProcuraPelaChave(f, chave);
    ASSERT_EQ(f.Q_Nota_Entrada.RecordCount(), 1);
    EXPECT_EQ(f.Q_Nota_Entrada.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsString(), nota.front());
    Application->ProcessMessages();
    EXPECT_TRUE(SalvaTela(f.Widget()->grab().toImage(), QStringLiteral("nota_entrada_multicte_importada_modulo.png")));
    tela.reset();
}

// The demo's purchase road as it stands: the destined NF-e 7301 of the demo's supplier in
// RS (two items, ICMS 00 and ICMS 20 with IPI, PIS and COFINS, freight, a discount, two
// instalments) imported from the browser's XML tab with the demo's own registers and its
// automatic entry-tax rules, each supplier product mapped on the form, the invoice saved
// closed with its payable titles; every stored value as the document gives it.
TEST_F(NotaEntradaRoad, TheDemosSupplierNfeIsMappedImportedClosedAndLeavesItsTwoInstalments)
{
    const QString chave = QStringLiteral("43261277338899000181550010000073011730173010");
    ScopedEdocFake sefaz;
    AutorizaEConfirma(sefaz, chave, QStringLiteral("143260000073011"), QStringLiteral("143260000099999"), QStringLiteral("2026-12-17T12:00:00-03:00"));
    DialogScript dialogs;
    ModalScript modal;
    auto tela = std::make_unique<TForm>(static_cast<TComponent*>(nullptr));
    TF_Nota_Entrada_Novo& f = MostraNavegador(*tela);
    f.cxDataInicial->Date(TDateTime(hoje.value - 20));
    MostraAba(f, f.tsImportacaoXML);
    TcxGridDBBandedTableView* v = f.view_ImportacaoXml;
    const int col = v->GetColumnByFieldName(QStringLiteral("CHAVE"))->Index();
    int linha = -1;
    for (int r = 0; r < v->ViewData.RowCount(); ++r)
        if (v->ViewData.Rows(r)->Values(col).ToString() == chave) linha = r;
    ASSERT_GE(linha, 0) << "the demo's destined NF-e is listed";
    v->ToggleCheck(linha, v->GetColumnByFieldName(QStringLiteral("check")));
    bool importada = false;
    modal.On(QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"), [&](TForm& t) -> TModalResult {
        auto& i = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo&>(t);
        EXPECT_EQ(i.codigo_fornecedor, 580);
        i.edt_Data->Date(hoje);
        i.edt_CategoriaEntrada->Caption(QStringLiteral("71"));
        i.edt_CategoriaEntradaExit(i.edt_CategoriaEntrada);
        EXPECT_EQ(i.RxMemoryData.RecordCount(), 2);
        // The supplier's codes are new to the company: the user names the material of each.
        const std::pair<const char*, double> mapa[] = {{"MG-100", 9141}, {"MG-200", 9142}};
        for (const auto& [de, para] : mapa) {
            EXPECT_TRUE(i.RxMemoryData.Locate(QStringLiteral("ProdutoDe"), Variant(QString::fromLatin1(de)), {})) << de;
            i.RxMemoryData.Edit();
            i.RxMemoryData.FieldByName(QStringLiteral("ProdutoPara")).AsFloat(para);
            i.RxMemoryData.Post();
        }
        Application->ProcessMessages();
        EXPECT_TRUE(SalvaTela(t.Widget()->grab().toImage(), QStringLiteral("nota_entrada_road_7301.png")));
        dialogs.Expect(QStringLiteral("Documento 7301 - Dados Importados com sucesso."));
        i.B_Grava->Click();
        importada = true;
        return mrOk;
    });
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [](TForm&) { return mrCancel; });
    f.b_importa_nota->Click();
    ASSERT_TRUE(importada);
    const QStringList nota = Valores(QStringLiteral("SELECT SEQUENCIAL_NOTA_ENTRADA FROM NORVA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = '%1'").arg(chave));
    ASSERT_EQ(nota.size(), 1);
    const QString n = nota.front();
    // The header as the document gives it: number, series, species, the supplier found by its
    // CNPJ, the currency, emission, goods, freight, discount, IPI and total, the freight by the
    // issuer (C), saved and closed; its key, category and entry date.
    EXPECT_EQ(Junta(QStringLiteral("SELECT NOTA_ENTRADA || '|' || SERIE || '|' || ESPECIE || '|' || CODIGO_FORNECEDOR || '|' || CODIGO_INDICE || '|' || "
                                   "TO_CHAR(DATA_EMISSAO, 'DD/MM/YYYY') || '|' || TOTAL_PRODUTOS || '|' || FRETE || '|' || DESCONTOS || '|' || VALOR_IPI || '|' || "
                                   "VALOR_TOTAL || '|' || TIPO_FRETE || '|' || SITUACAO || '|' || IMPORTADA || '|' || SEQUENCIAL_CATEGORIA_ENTRADA || '|' || "
                                   "CODIGO_EMPRESA || '|' || CASE WHEN TRUNC(DATA_ENTRADA) = TRUNC(SYSDATE) THEN 'hoje' END "
                                   "FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = %1").arg(n)),
              "7301|1|NFe|580|1|17/12/2026|1500|60|40|30|1550|C|F|1|71|1|hoje");
    // Each line as the document gives it (quantity, unit, goods net of its discount, its
    // freight and discount shares, the ICMS base) and as the demo's entry-tax rules for RS to SP
    // treat it: CFOP 2102, ICMS 000 at 12%, IPI 49, PIS/COFINS 50 at 1.65% and 7.6% of the net goods.
    EXPECT_EQ(Junta(QStringLiteral("SELECT CODIGO_MATERIAL || '|' || QUANTIDADE || '|' || CODIGO_UNIDADE_MEDIDA || '|' || VALOR_MERCADORIA || '|' || "
                                   "VALOR_FRETE || '|' || VALOR_DESCONTO_ITEM || '|' || CODIGO_NATUREZA_OPERACAO || '|' || CODIGO_SITUACAO_TRIBUTARIA || '|' || "
                                   "BASE_CALCULO_ICMS || '|' || SITUACAO_TRIBUTARIA_IPI || '|' || SITUACAO_TRIBUTARIA_PIS || '|' || SITUACAO_TRIBUTARIA_COFINS || '|' || "
                                   "ALIQUOTA_PERCENTUAL_PIS || '|' || ALIQUOTA_PERCENTUAL_COFINS || '|' || ROUND(VALOR_PIS_NFE, 2) || '|' || ROUND(VALOR_COFINS_NFE, 2) || '|' || "
                                   "ID_PARAMETRO_IMP_ENT_ICMS || '|' || ID_PARAMETRO_IMP_ENT_IPI || '|' || ID_PARAMETRO_IMP_ENT_PISCOFINS "
                                   "FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = %1 ORDER BY CODIGO_MATERIAL").arg(n)),
              "9141|20|UN|876|36|24|2102|000|912|49|50|50|1.65|7.6|14.45|66.58|9003|9102|9202\n"
              "9142|10|UN|584|24|16|2102|000|608|49|50|50|1.65|7.6|9.64|44.38|9003|9102|9202");
    // The two instalments of the document, payable to the supplier.
    EXPECT_EQ(Junta(QStringLiteral("SELECT NUMERO_TITULO || '|' || VALOR || '|' || TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY') || '|' || CODIGO_FORNECEDOR "
                                   "FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = %1 ORDER BY NUMERO_TITULO").arg(n)),
              "7301-1|775|21/01/2027|580\n7301-2|775|20/02/2027|580");
    // The form learned the supplier's codes (their digits, as it keeps them).
    EXPECT_EQ(Junta(QStringLiteral("SELECT CODIGO_MATERIAL_FORNECEDOR || '>' || CODIGO_MATERIAL FROM NORVA_MAT.MATERIAL_FORNECEDOR "
                                   "WHERE CODIGO_FORNECEDOR = 580 ORDER BY CODIGO_MATERIAL")),
              "100>9141\n200>9142");
    ProcuraPelaChave(f, chave);
    ASSERT_EQ(f.Q_Nota_Entrada.RecordCount(), 1);
    tela.reset();
}

// A freight invoice's cities are kept as the CT-e import and the detail window write them (the
// city's ID_CIDADE): the browser's list names them so, whatever the city's own code.
TEST_F(NotaEntradaRoad, TheBrowserNamesAFreightInvoicesCitiesByTheIdsTheImportWrites)
{
    // Sertãozinho is city 3 (code 3551702), Ribeirão Preto city 2 (code 3543402).
    Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET ORIGEM_FRETE = 3, DESTINO_FRETE = 2 WHERE SEQUENCIAL_NOTA_ENTRADA = 7101"));
    DialogScript dialogs;
    ModalScript modal;
    auto tela = std::make_unique<TForm>(static_cast<TComponent*>(nullptr));
    TF_Nota_Entrada_Novo& f = MostraNavegador(*tela);
    ASSERT_TRUE(f.Q_Nota_Entrada.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant(7101.0), {}));
    EXPECT_EQ(f.Q_Nota_Entrada.FieldByName(QStringLiteral("MUNICIPIO_ORIGEM_FRETE")).AsString(), QStringLiteral("SERTAOZINHO"));
    EXPECT_EQ(f.Q_Nota_Entrada.FieldByName(QStringLiteral("MUNICIPIO_DESTINO_FRETE")).AsString(), QStringLiteral("RIBEIRAO PRETO"));
    EXPECT_EQ(f.Q_Nota_Entrada.FieldByName(QStringLiteral("CID_ORIG_DESC")).AsString(), QStringLiteral("SERTAOZINHO"));
    tela.reset();
}

// The demo's carrier's CT-e 781 of NF-e 7301 (TRANSPORTES SERRA GAUCHA, from Caxias do Sul, RS,
// to Ribeirão Preto, SP), imported after its NF-e from the browser's XML tab on the freight
// category 73 by the demo's own rules: the user maps the freight to the freight service, and
// the saved freight invoice carries its cities, its CFOP and ICMS by the category's rules for
// the carrier's state, its title and its link to the NF-e it carried; the browser lists both
// with their cities, and the detail and item windows open on them. Every stored value is the
// document's or the rules'.
TEST_F(NotaEntradaRoad, TheDemosCarrierCteIsImportedAfterItsNfeLinkedToItWithItsCities)
{
    const QString nfe = QStringLiteral("43261277338899000181550010000073011730173010");
    const QString cte = QStringLiteral("43261288776655000105570010000007811000007810");
    ScopedEdocFake sefaz;
    AutorizaEConfirma(sefaz, nfe, QStringLiteral("143260000073011"), QStringLiteral("143260000099999"), QStringLiteral("2026-12-17T12:00:00-03:00"));
    RespondeConsulta(sefaz, QStringLiteral("ConsultarCT"), TDocumentoSefaz::dsCTe, cte, QStringLiteral("100"), QStringLiteral("Autorizado o uso do CT-e"),
                     QStringLiteral("143260000007811"));
    DialogScript dialogs;
    ModalScript modal;
    // The import opens the invoice it wrote in the detail window, shown; the user leaves it.
    const auto deixaDetalhe = [](TForm& t) {
        Application->ProcessMessages();
        static_cast<TF_Nota_Entrada_Detalhe_Novo&>(t).B_Sair->Click();
        return mrCancel;
    };
    auto tela = std::make_unique<TForm>(static_cast<TComponent*>(nullptr));
    TF_Nota_Entrada_Novo& f = MostraNavegador(*tela);
    f.cxDataInicial->Date(TDateTime(hoje.value - 20));
    // The document ticked on the XML tab, as the user ticks it.
    const auto marca = [&](const QString& chave) {
        MostraAba(f, f.tsImportacaoXML);
        TcxGridDBBandedTableView* v = f.view_ImportacaoXml;
        const int col = v->GetColumnByFieldName(QStringLiteral("CHAVE"))->Index();
        for (int r = 0; r < v->ViewData.RowCount(); ++r)
            if (v->ViewData.Rows(r)->Values(col).ToString() == chave) {
                v->ToggleCheck(r, v->GetColumnByFieldName(QStringLiteral("check")));
                return true;
            }
        return false;
    };
    ASSERT_TRUE(marca(nfe)) << "the demo's destined NF-e is listed";
    modal.On(QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"), [&](TForm& t) -> TModalResult {
        auto& i = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo&>(t);
        i.edt_Data->Date(hoje);
        i.edt_CategoriaEntrada->Caption(QStringLiteral("71"));
        i.edt_CategoriaEntradaExit(i.edt_CategoriaEntrada);
        const std::pair<const char*, double> mapa[] = {{"MG-100", 9141}, {"MG-200", 9142}};
        for (const auto& [de, para] : mapa) {
            EXPECT_TRUE(i.RxMemoryData.Locate(QStringLiteral("ProdutoDe"), Variant(QString::fromLatin1(de)), {})) << de;
            i.RxMemoryData.Edit();
            i.RxMemoryData.FieldByName(QStringLiteral("ProdutoPara")).AsFloat(para);
            i.RxMemoryData.Post();
        }
        dialogs.Expect(QStringLiteral("Documento 7301 - Dados Importados com sucesso."));
        i.B_Grava->Click();
        return mrOk;
    });
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), deixaDetalhe);
    f.b_importa_nota->Click();
    const QString notaNfe = Valores(QStringLiteral("SELECT SEQUENCIAL_NOTA_ENTRADA FROM NORVA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = '%1'").arg(nfe)).value(0);
    ASSERT_FALSE(notaNfe.isEmpty());

    // The CT-e, on the list searched again: its carrier found by its CNPJ, the freight line
    // mapped by the user to the demo's freight service.
    f.btnLocalizaClick(f.btnLocaliza);
    ASSERT_TRUE(marca(cte)) << "the demo's destined CT-e is listed";
    bool importado = false;
    modal.On(QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"), [&](TForm& t) -> TModalResult {
        auto& i = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo&>(t);
        EXPECT_EQ(i.nChaveAcesso, cte);
        EXPECT_EQ(i.nEspecie, QStringLiteral("CTE"));
        EXPECT_EQ(i.codigo_fornecedor, 585);
        i.edt_Data->Date(hoje);
        i.edt_CategoriaEntrada->Caption(QStringLiteral("73"));
        i.edt_CategoriaEntradaExit(i.edt_CategoriaEntrada);
        EXPECT_EQ(i.RxMemoryData.RecordCount(), 1) << "the CT-e's one component";
        i.RxMemoryData.First();
        if (i.RxMemoryData.State() == dsBrowse) i.RxMemoryData.Edit();
        i.RxMemoryData.FieldByName(QStringLiteral("ProdutoPara")).AsFloat(9251);
        i.RxMemoryData.Post();
        EXPECT_TRUE(SalvaTela(t.Widget()->grab().toImage(), QStringLiteral("nota_entrada_road_cte_781.png")));
        dialogs.Expect(QStringLiteral("Documento 781 - Dados Importados com sucesso."));
        i.B_Grava->Click();
        importado = true;
        return mrOk;
    });
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), deixaDetalhe);
    f.b_importa_nota->Click();
    ASSERT_TRUE(importado);
    const QString notaCte = Valores(QStringLiteral("SELECT SEQUENCIAL_NOTA_ENTRADA FROM NORVA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = '%1'").arg(cte)).value(0);
    ASSERT_FALSE(notaCte.isEmpty());
    // The header as the CT-e gives it: number, series, species, the carrier by its CNPJ, the
    // emission, the service's total, the route by the cities' ids (Caxias do Sul 5, Ribeirão
    // Preto 2), the category, saved and closed.
    EXPECT_EQ(Junta(QStringLiteral("SELECT NOTA_ENTRADA || '|' || SERIE || '|' || ESPECIE || '|' || CODIGO_FORNECEDOR || '|' || "
                                   "TO_CHAR(DATA_EMISSAO, 'DD/MM/YYYY') || '|' || VALOR_TOTAL || '|' || ORIGEM_FRETE || '|' || DESTINO_FRETE || '|' || "
                                   "SEQUENCIAL_CATEGORIA_ENTRADA || '|' || SITUACAO || '|' || IMPORTADA || '|' || CODIGO_EMPRESA "
                                   "FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = %1")
                        .arg(notaCte)),
              "781|1|CTe|585|17/12/2026|240|5|2|73|F|1|1");
    // The freight service, one unit of the service's value, its CFOP and ICMS by the freight
    // category's rule for RS to SP (2352, 000 at 12% of the whole value), IPI and PIS/COFINS by
    // the carrier's own rules.
    EXPECT_EQ(Junta(QStringLiteral("SELECT CODIGO_MATERIAL || '|' || QUANTIDADE || '|' || VALOR_MERCADORIA || '|' || CODIGO_NATUREZA_OPERACAO || '|' || "
                                   "CODIGO_SITUACAO_TRIBUTARIA || '|' || BASE_CALCULO_ICMS || '|' || ICMS || '|' || "
                                   "SITUACAO_TRIBUTARIA_IPI || '|' || SITUACAO_TRIBUTARIA_PIS || '|' || ID_PARAMETRO_IMP_ENT_ICMS || '|' || "
                                   "ID_PARAMETRO_IMP_ENT_IPI || '|' || ID_PARAMETRO_IMP_ENT_PISCOFINS FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = %1")
                        .arg(notaCte)),
              "9251|1|240|2352|000|240|12|49|50|9004|9103|9203");
    // Under automatic entry taxes the document's ICMS value is not copied into the line: the
    // rule's rate over the base gives it at the close.
    EXPECT_EQ(Valores(QStringLiteral("SELECT NVL(VALOR_ICMS_NFE, 0) FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = %1").arg(notaCte)).value(0).toDouble(), 0.0);
    // Its one instalment, payable to the carrier.
    EXPECT_EQ(Junta(QStringLiteral("SELECT NUMERO_TITULO || '|' || VALOR || '|' || TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY') || '|' || CODIGO_FORNECEDOR "
                                   "FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = %1")
                        .arg(notaCte)),
              "781-1|240|16/01/2027|585");
    // Linked to the NF-e it carried by the key in its documents, the key of the purchase invoice
    // just imported (a supplier's NF-e is no electronic document of the company's own, so the
    // link is of kind "I", by key).
    EXPECT_EQ(Junta(QStringLiteral("SELECT D.TIPO || '|' || D.MODELO || '|' || N.SEQUENCIAL_NOTA_ENTRADA FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D "
                                   "JOIN NORVA_MAT.NOTA_ENTRADA N ON N.CHAVE_ACESSO_NFE = D.CHAVE_ACESSO WHERE D.SEQUENCIAL_NOTA_ENTRADA = %1")
                        .arg(notaCte)),
              QStringLiteral("I|NFE|%1").arg(notaNfe).toStdString());
    // The category learned the freight: the next CT-e of it is mapped alone.
    EXPECT_EQ(Junta(QStringLiteral("SELECT MATERIAL_DESCRICAO_DE || '>' || CODIGO_MATERIAL FROM NORVA_MAT.PARAMETRO_IMPORT_XML_CTE "
                                   "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 73")),
              "FRETE>9251");

    // The browser lists both, the CT-e with its cities' names; the detail window opens on each,
    // and the item window on its first line.
    const auto abre = [&](const QString& chave, const QString& nota, int itens, const QString& material) {
        ProcuraPelaChave(f, chave);
        ASSERT_EQ(f.Q_Nota_Entrada.RecordCount(), 1) << chave.toStdString();
        bool aberta = false;
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& t) {
            auto& d = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(t);
            EXPECT_EQ(d.Q_Item_Entrada.RecordCount(), itens);
            modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm& janela) {
                auto& j = static_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(janela);
                EXPECT_EQ(j.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsString(), nota);
                EXPECT_EQ(j.MainTable->FieldByName(QStringLiteral("CODIGO_MATERIAL")).AsString(), material);
                aberta = true;
                j.B_Sair->Click();
                return mrCancel;
            });
            d.b_modifica_item->Click();
            d.B_Sair->Click();
            return mrCancel;
        });
        dialogs.Allow(QStringLiteral("Dados alterados"), mrNo);
        f.B_AlteraClick(f.B_Altera);
        EXPECT_TRUE(aberta) << chave.toStdString();
    };
    abre(cte, notaCte, 1, QStringLiteral("9251"));
    ProcuraPelaChave(f, cte);
    EXPECT_EQ(f.Q_Nota_Entrada.FieldByName(QStringLiteral("MUNICIPIO_ORIGEM_FRETE")).AsString(), QStringLiteral("CAXIAS DO SUL"));
    EXPECT_EQ(f.Q_Nota_Entrada.FieldByName(QStringLiteral("MUNICIPIO_DESTINO_FRETE")).AsString(), QStringLiteral("RIBEIRAO PRETO"));
    EXPECT_TRUE(SalvaTela(f.Widget()->grab().toImage(), QStringLiteral("nota_entrada_road_cte_listado.png")));
    abre(nfe, notaNfe, 2, QStringLiteral("9141"));
    tela.reset();
}
