// The native screen on the embedded stand-in database with its demo data (not the
// scripted one): its statements are checked there, its small reads run, and the billed
// demo load list of a company whose messenger is not "M" walks through the dispatcher
// as the billing screen's "&eDoc" hands it over.
#include "edoc/common/IImplementsEdoc.h"
#include "edoc/U_ControleTipoDocumento.h"
#include "edoc/common/U_eDocContingenciaEPEC.h"
#include "edoc/common/U_PlugBoletoCarga.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "edoc/manager/U_eDoc.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/core/Timer.h"
#include "platform/db/Db.h"
#include "platform/db/Query.h"
#include "platform/edoc/testing/EdocFake.h"
#include "platform/edoc/testing/RespostasSefaz.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/embedded/SqliteFunctions.h"
#include "platform/embedded/StandIn.h"
#include "platform/os/Printers.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/testing/GTest.h"
#include "support/SalvaTela.h"
#include "support/CortesTela.h"
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QWidget>
#include "tests/edoc/EdocStandInFixture.h"
#include "platform/report/PPReport.h"
#include <gtest/gtest.h>

namespace {

// Fixture for tests that run the native screen's own SQL. A test writes its rows with Executa,
// builds or fetches a TF_eDoc_Nativo, then reads the outcome from the screen's datasets or
// straight from the tables through Conta. Googletest builds a new fixture object for each test, so
// the fake service and the printers below are not shared between tests.
class NativoEmbutido : public EdocStandInNaPastaTest {
protected:
    void SetUp() override
    {
        EdocStandInNaPastaTest::SetUp();
        // StatusDoServico is the one service reply scripted for every test here. The load-list
        // test depends on it: lblSefaz shows "Serviço em operação" from this answer.
        sefaz_.Responde(QStringLiteral("StatusDoServico"), RespostaStatusServico(TDocumentoSefaz::dsNFe));
    }
    // Key 14 of CLAUSULA_IN carries the load lists that Q_Romaneio reads. Tests call this before
    // inserting their own number, since a row left under the key would bring another load list's
    // invoices into the tab.
    void LimpaClausulaInEmbutido() { Executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 14")); }
    // Returns the first column of the first row as an integer, so it serves for a COUNT(*) and
    // also for reading one numeric column, as done with FORMA_EMISSAO. It opens a query of its
    // own, so it reports what reached the tables and not what a dataset of the screen still holds
    // in memory.
    int Conta(const QString& sql)
    {
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Add(sql);
        q.Open();
        return q.Fields[0].AsInteger();
    }

    // Members are built before SetUp runs, so the fake exists by the time its status reply is
    // scripted, and both services last until the fixture is destroyed after the test.
    ScopedEdocFake sefaz_;
    ScopedPrinterService impressoras_;
};

} // namespace

TEST_F(NativoEmbutido, TheScreensQueriesPrepareOnTheStandIn)
{
    DialogScript dialogs;
    ModalScript modal;
    TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
    // Owned by f but also a local: locals are destroyed in reverse order, so epec goes first,
    // while its owner is still alive. Declaring it before f would turn that order round.
    TF_eDocContingenciaEPEC epec(&f);
    std::vector<TQuery*> consultas = f.ComponentsOf<TQuery>();
    // The contingency dialog's Q_Nota is added by hand, so that its SQL is checked together with
    // that of the screen's own queries.
    consultas.push_back(epec.Q_Nota);
    const QStringList problemas = ProblemasDasConsultas(QList<TQuery*>(consultas.begin(), consultas.end()));
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1String("\n  ")).toStdString();
    // Guards against an empty success: a search that found no queries would also report no
    // problems. The floor of 22 includes the dialog's query added above.
    EXPECT_GE(consultas.size(), 22u);
}

// The billing screen's "&eDoc" on the billed demo load list: key 14 holds it, the
// dispatcher picks the native screen (the demo company's messenger is "N") and the
// load-list tab shows its invoice.
TEST_F(NativoEmbutido, TheBilledDemoLoadListOpensTheNativeScreenOnRomaneio)
{
    // The scripts are created before the screen, so messages and modal forms raised while it is
    // being built or used already meet them.
    DialogScript dialogs;
    ModalScript modal;
    LimpaClausulaInEmbutido();
    Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, 1000)"));
    // The demo company's certificate file is not on this machine.
    dialogs.ExpectContaining(QStringLiteral("Não foi possível localizar o certificado digital."));
    IImplementsEdoc* tela = nullptr;
    // Chooses the manager screen, creates it in the global F_eDoc_Nativo and hands it back through
    // tela. The next check is an ASSERT because the lines after it dereference that global.
    obterGerenciadorEdoc(0, tela, 1);
    ASSERT_NE(F_eDoc_Nativo.get(), nullptr);
    // The interface must be the very object held by the global. The cast matters: comparing
    // through the interface type lets the compiler adjust the pointer to the right base subobject.
    ASSERT_EQ(tela, static_cast<IImplementsEdoc*>(F_eDoc_Nativo.get()));
    TF_eDoc_Nativo& f = *F_eDoc_Nativo;
    // The checks on the screen live inside the modal handler, which runs only if the form is
    // shown. Without this flag a run that never opened the screen would skip them all and still
    // pass.
    bool mostrou = false;
    modal.On("TF_eDoc_Nativo", [&](TForm&) {
        mostrou = true;
        ConfereRomaneioDemoNaAba(f);
        EXPECT_EQ(f.Q_Romaneio->FieldByName(QStringLiteral("SITUACAO_NOTA")).AsString(), "Autorizada");
        EXPECT_EQ(f.Q_Romaneio->FieldByName(QStringLiteral("SEL")).AsInteger(), 0);  // authorised: not marked
        // The charge species and bank of the invoice's titles; the order is charged in carteira.
        EXPECT_EQ(f.Q_Romaneio->FieldByName(QStringLiteral("ESPECIE_COBRANCA")).AsString(), "CARTEIRA");
        // The bank and the "S" for DUPLICATA are taken from the invoice's titles, so these columns
        // also show that the load-list query reaches the receivables of the demo invoice.
        EXPECT_EQ(f.Q_Romaneio->FieldByName(QStringLiteral("BANCO")).AsInteger(), 1);
        EXPECT_EQ(f.Q_Romaneio->FieldByName(QStringLiteral("DUPLICATA")).AsString(), "S");
        EXPECT_EQ(f.Q_Romaneio->FieldByName(QStringLiteral("REENTREGA")).AsString(), "Não");
        EXPECT_EQ(f.DBTVRomaneio->ViewData.RowCount(), 1);
        EXPECT_TRUE(f.Panel1->Visible());
        EXPECT_EQ(f.ComboBoxMotivoContingencia->Items().Count(), 2);
        EXPECT_EQ(f.comboModo->Items().Count(), 4);
        EXPECT_EQ(f.lblSefaz->Caption(), "Serviço em operação");
        // Pending events are handled before the picture is taken, so that the saved image shows
        // the screen after its layout and painting.
        Application->ProcessMessages();
        EXPECT_TRUE(SalvaTela(f.Widget()->grab().toImage(), QStringLiteral("edoc_nativo_romaneio_demo.png")));
        return mrCancel;
    });
    // Shows the screen modally, so the handler above runs within this call. What it needs, the row
    // under key 14 and the expected certificate message, has to be in place by now.
    tela->gerenciarRomaneio();
    EXPECT_TRUE(mostrou);
    // Managing the load list uses up its key: one row was inserted before the call and none may
    // remain, otherwise the next opening would pick up this load list again.
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) N FROM NORVA.CLAUSULA_IN WHERE CHAVE = 14")), 0);
    // The screen is a global created by the dispatcher, so it outlives the test unless freed here.
    // The reference f is dead from this point on.
    FreeAndNil(F_eDoc_Nativo);
}

// Outside country 5860 an invoice the view does not mark "visualizar" is not shown.
TEST_F(NativoEmbutido, AnInvoiceNotToBeViewedIsShownOnlyAbroad)
{
    DialogScript dialogs;
    ModalScript modal;
    // VISUALIZAR 0 is the flag under test. The same invoice is asked for twice below and this row
    // stays as it is, so the country code alone accounts for the different result.
    Executa(QStringLiteral("INSERT INTO NF_VW_NFE2 (ID_NOTA_FISCAL, VISUALIZAR) VALUES (7000, 0)"));
    // The number and time set here are what the PROTOCOLO column later joins with " - ".
    Executa(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET NUMERO_PROTOCOLO = '135260000000001',"
                           " DATA_AUTORIZACAO = TO_DATE('16/12/2026 10:20:30', 'dd/mm/yyyy HH24:MI:SS') WHERE ID_NOTA_FISCAL = 7000"));
    TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
    dialogs.Expect(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"));
    // An id_nota of 0 in the returned record means that no invoice was managed. It comes with the
    // "Nenhum documento" message, which has to be expected before the call.
    EXPECT_EQ(f.gerenciarNFe(7000).id_nota, 0);
    // There is no WHERE clause, so every configuration row changes country. From here on the
    // invoice with VISUALIZAR 0 is shown.
    Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CODIGO_PAIS_EMPRESA = 5860"));
    dialogs.Allow(QStringLiteral("Ocorreu um erro ao tentar executar o processo solicitado."));
    dialogs.ExpectContaining(QStringLiteral("Não foi possível localizar o certificado digital."));
    modal.On("TF_eDoc_Nativo", [&](TForm&) {
        EXPECT_EQ(f.Q_NFe->FieldByName(QStringLiteral("TIPO")).AsString(), "Saída");
        EXPECT_EQ(f.Q_NFe->FieldByName(QStringLiteral("SITUACAO_NOTA")).AsString(), "Autorizada");
        EXPECT_EQ(f.Q_NFe->FieldByName(QStringLiteral("PROTOCOLO")).AsString(), "135260000000001 - 16/12/2026 10:20:30");
        // The cancellation column is joined in the same way as the protocol. This invoice was not
        // cancelled, so both halves are empty and the separator is left alone; the column is not
        // null.
        EXPECT_EQ(f.Q_NFe->FieldByName(QStringLiteral("PROTOCOLO_CANCELAMENTO")).AsString(), " - ");
        return mrCancel;
    });
    // Now the screen opens, and the record returned after it closes carries the invoice's id and
    // its situation, "A" for authorised.
    const TNFe r = f.gerenciarNFe(7000);
    EXPECT_EQ(r.id_nota, 7000);
    EXPECT_EQ(r.situacao, "A");
}

// The screen's own small reads and writes, each with a result that shows it touched
// the right row.
TEST_F(NativoEmbutido, TheSmallReadsAndWritesRunOnTheStandIn)
{
    DialogScript dialogs;
    TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
    // Only company 2 is denied the FS-DA contingency. Asking for companies 1 and 2 in turn shows
    // that the permission is read by company: a query without that filter could not give both
    // answers.
    Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET PERMITE_CONTIGENCIA_FSDA = 0 WHERE CODIGO_EMPRESA = 2"));
    EXPECT_TRUE(f.permiteContingenciaFSDA(Variant(1.0)));
    EXPECT_FALSE(f.permiteContingenciaFSDA(Variant(2.0)));

    // The contingency reason is taken from this combo. It has to be filled and selected before
    // setarFormaEmissaoCTe, whose update stores the text "Sem internet" as the justification.
    f.ComboBoxMotivoContingencia->Items().Add(QStringLiteral("Sem internet"));
    f.ComboBoxMotivoContingencia->ItemIndex(0);
    // The modes are loaded before one is picked, because comboModo's positions have a meaning only
    // within the list just loaded. The same combo is refilled for the CT-e further down.
    f.carregarModosNFe();
    f.comboModo->ItemIndex(1);  // FS-DA
    f.setarFormaEmissaoNFe(7000, 5);
    EXPECT_EQ(Conta(QStringLiteral("SELECT FORMA_EMISSAO FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7000")), 5);
    // The row starts with emission form 1 and no contingency data, so the values counted below can
    // come only from the setter.
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, SITUACAO, FORMA_EMISSAO) VALUES (41, 1, 'D', 1)"));
    f.carregarModosCTe();
    f.comboModo->ItemIndex(1);
    // The setter finds the CT-e by its id; the other fields of the record keep their initial
    // values here.
    TCTe cte;
    cte.id_cte = 41;
    f.setarFormaEmissaoCTe(cte);
    // One count covers three columns of the same row: position 1 of the CT-e modes became form 5,
    // the contingency time was filled and the chosen reason was stored. If one of them is wrong
    // the count drops to 0.
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIS.CTE WHERE ID_CTE = 41 AND FORMA_EMISSAO = 5 "
                                   "AND CONTINGENCIA_DATA IS NOT NULL AND CONTINGENCIA_JUSTIFICATIVA = 'Sem internet'")),
              1);

    // Turns on the EPEC control of company 1 with an interval of 5. It is done before Q_Parametros
    // is opened, because the dataset would otherwise hold the row as it was.
    Executa(QStringLiteral("UPDATE NORVA_NFE.PARAMETROS SET ATIVA_CONTROLE_EPEC = 1, CONTROLE_EPEC_INTERVALO = 5 WHERE CODIGO_EMPRESA = 1"));
    // This invoice, in situation "P" with emission form 4, is the one pending document that the
    // caption below counts.
    Executa(QStringLiteral("INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, FORMA_EMISSAO, CHAVE_ACESSO) "
                           "VALUES (7100, 1, 'P', 4, '35261211444777000161550010000015024000015020')"));
    f.Q_Parametros->ParamByName(QStringLiteral("codigo_empresa")).AsInteger(1);
    f.Q_Parametros->Open();
    f.carregarModosNFe();
    f.comboModo->ItemIndex(0);
    // The emission form follows from the mode selected in the combo, and the pending documents are
    // counted for that form. The selection therefore has to come before this call.
    f.TrataIndicadoresContingencia(f.retornaFormaEmissaoNFe());
    EXPECT_EQ(f.lblTextoDocumentosPendentes->Caption(), "Documentos em Contingência não Autorizados: 1 (Transmitir)");
    f.HabilitarControleContingenciaEPEC(true);
    // The parameter is in minutes and the timer in milliseconds: 5 x 60 x 1000 = 300000.
    EXPECT_EQ(f.TimerStandBy->Interval(), 300000);

    f.Registra_Log_Retorno(QStringLiteral("TF_eDoc_Nativo"), QStringLiteral("Envia"), QStringLiteral("lote 15"));
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM NORVA.LOG_NORVA WHERE FORM = 'TF_eDoc_Nativo' AND ACTION = 'Envia' "
                                   "AND OBSERVACAO = 'lote 15'")),
              1);
    EXPECT_EQ(DateToStr(f.ServerDate()), "16/12/2026");

    // With the e-Doc manager as origin the server address comes from the demo data. The call for
    // the point of sale further down replaces the same ServerURL with the one built from the point
    // of sale's own tables.
    f.setarParametrosEDocNFCe(1, tcBDE, 0, oeGerenciadoreDOC);
    EXPECT_EQ(f.ServerURL, "http://127.0.0.1:9");
    Executa(QStringLiteral("INSERT INTO NORVA_PDV.PARAMETROS (CODIGO_EMPRESA, EDOC_USUARIO, EDOC_HOST, EDOC_PORTA, EDOC_GRUPO, "
                           "EDOC_SENHA, EDOC_DELIMITADOR) VALUES (1, 'caixa', 'pdv.local', '8081', 'LOJA', 'pw', ';')"));
    // The point of sale keeps its own company, terminal and sale parameter tables. The tax number
    // is stored with its punctuation, which the query is expected to remove.
    Executa(QStringLiteral("INSERT INTO NORVA_PDV.EMPRESA (CODIGO_EMPRESA, CGC) VALUES (1, '11.444.777/0001-61')"));
    Executa(QStringLiteral("INSERT INTO NORVA_PDV.PDV (SEQUENCIAL_PDV, CODIGO_EMPRESA) VALUES (3, 1)"));
    Executa(QStringLiteral("INSERT INTO NORVA_PDV.PARAMETROS_VENDA (CODIGO_EMPRESA, SERIE) VALUES (1, 2)"));
    // Host and port are separate columns and the address is put together from them, so both had to
    // be stored before this call.
    f.setarParametrosEDocNFCe(1, tcDBE, 0, oePDV);
    EXPECT_EQ(f.ServerURL, "https://pdv.local:8081");  // a host without a scheme means HTTPS
    // The dots, the slash and the dash are gone and 14 digits remain.
    EXPECT_EQ(f.Q_Parametros_NFCe_DBE->FieldByName(QStringLiteral("CNPJ")).AsString(), "11444777000161");
    // None of the rows inserted above names a contingency type, so the 9 does not come from this
    // test's own values.
    EXPECT_EQ(f.Q_Parametros_NFCe_DBE->FieldByName(QStringLiteral("TIPO_EMISSAO_CONTINGENCIA")).AsInteger(), 9);
    EXPECT_EQ(f.buscarDescricaoSituacaoNFCe(QStringLiteral("C")), "Cancelada");
}

// A received document is shown only to a user whose permitted companies hold its company.
TEST_F(NativoEmbutido, AReceivedDocumentOfACompanyNotPermittedIsNotShown)
{
    DialogScript dialogs;
    TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
    // The demo's permissions are cleared first, so that company 1 is the only one permitted and
    // company 2 is certainly not.
    Executa(QStringLiteral("DELETE FROM NORVA.EMPRESAS_PERMITIDAS"));
    Executa(QStringLiteral("INSERT INTO NORVA.EMPRESAS_PERMITIDAS (CODIGO_EMPRESA) VALUES (1)"));
    // The two received documents are alike but for their numbers and their company, 1 here and 2
    // in the next row. The company is thus the one difference that can hide the second.
    Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA, ID_NOTA_FISCAL, "
                           "IMPORTADA, ESPECIE, SITUACAO) VALUES (96001, 501, 1, 96001, 1, 'NFE', 'A')"));
    Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA, ID_NOTA_FISCAL, "
                           "IMPORTADA, ESPECIE, SITUACAO) VALUES (96002, 502, 2, 96002, 1, 'NFE', 'A')"));
    const struct {
        double id;
        bool mostrada;
    } casos[] = {{96001, true}, {96002, false}};
    for (const auto& c : casos) {
        // A dataset that is already open keeps the rows of its last parameter value. It is closed,
        // given the new id and opened again for each case.
        f.Q_NotasDestinadas->Close();
        f.Q_NotasDestinadas->ParamByName(QStringLiteral("id_nota_fiscal")).AsFloat(c.id);
        f.Q_NotasDestinadas->Open();
        EXPECT_EQ(!f.Q_NotasDestinadas->IsEmpty(), c.mostrada) << c.id;
    }
}

// A cattle order's invoices and its slaughter and guide checks.
TEST_F(NativoEmbutido, APurchaseOrdersChecksRunOnTheStandIn)
{
    DialogScript dialogs;
    ModalScript modal;
    // First links of the chain from the order to its invoice: order 31 has settlement 5, the
    // settlement holds entry 610, and the entry points to invoice 7000. The grid's single row
    // below is that invoice.
    Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, ID_NOTA_FISCAL) VALUES (610, 1, 7000)"));
    Executa(QStringLiteral("INSERT INTO NORVA_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA) VALUES (5, 610)"));
    // The guide check needs two things: the company's parameter that asks for the guide, and a
    // guide recorded for order 31. Together they set V_ExistGuiaRecolhimento.
    Executa(QStringLiteral("INSERT INTO NORVA_PEC.PARAMETRO_ORDEM_COMPRA_GADO (CODIGO_EMPRESA, INFORMAR_GUIA_RECOLHIMENTO) VALUES (1, 1)"));
    Executa(QStringLiteral("INSERT INTO NORVA_PEC.ORDEM_COMPRA_GUIA_REC_ICMS (ID_ORDEM_COMPRA_GADO, NUMERO_GUIA) VALUES (31, 'G-1')"));
    Executa(QStringLiteral("INSERT INTO NORVA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, ENCERRADO) VALUES (5, 31, 1)"));
    // The slaughter check goes from settlement 5 to lot 8 and on to the SIGSIF record that lists
    // this lot. That record has a closing time and situation "F", so
    // V_ValidaSigSifApuracaoFechamentoAbate becomes true.
    Executa(QStringLiteral("INSERT INTO NORVA_PEC.ACERTO_LOTE (ID_ACERTO, ID_LOTE_ABATE) VALUES (5, 8)"));
    Executa(QStringLiteral("INSERT INTO NORVA_PEC.LOTE_ABATE (ID_LOTE_ABATE, DATA_ABATE) VALUES (8, TO_DATE('10/12/2026', 'dd/mm/yyyy'))"));
    Executa(QStringLiteral("INSERT INTO NORVA_PCP.SIGSIF_APURACAO_ABATE (ID_SIGSIF_APURACAO_ABATE, DATA_ABATE, FECHAMENTO_DATA, SITUACAO) "
                           "VALUES (2, TO_DATE('10/12/2026', 'dd/mm/yyyy'), TO_DATE('11/12/2026', 'dd/mm/yyyy'), 'F')"));
    Executa(QStringLiteral("INSERT INTO NORVA_PCP.SIGSIF_APURACAO_ABATE_LOTE (ID_SIGSIF_APURACAO_ABATE, ID_LOTE_ABATE) VALUES (2, 8)"));
    TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
    dialogs.ExpectContaining(QStringLiteral("Não foi possível localizar o certificado digital."));
    bool mostrou = false;
    modal.On("TF_eDoc_Nativo", [&](TForm&) {
        mostrou = true;
        EXPECT_TRUE(f.TabSheetOrdemCompra->TabVisible());
        EXPECT_EQ(f.DBTVOrdemCompra->ViewData.RowCount(), 1);
        // Both flags hold only while gerenciarOrdemCompra is running, so they have to be read
        // here, with the screen open. After the call they are false again.
        EXPECT_TRUE(f.V_ValidaSigSifApuracaoFechamentoAbate);
        EXPECT_TRUE(f.V_ExistGuiaRecolhimento);
        return mrCancel;
    });
    f.gerenciarOrdemCompra(31);
    EXPECT_TRUE(mostrou);
    EXPECT_FALSE(f.V_ValidaSigSifApuracaoFechamentoAbate);  // cleared on return
    EXPECT_FALSE(f.V_ExistGuiaRecolhimento);
}

// The purchase-order tab lists the order's invoices through its settlements: the entry
// invoices each settlement holds with their supplier and category, then the exit invoices
// returning them with their customer; an invoice of a settlement not yet closed shows only
// once SEFAZ has answered it.
TEST_F(NativoEmbutido, APurchaseOrderListsItsSettlementsEntryAndReturnInvoices)
{
    DialogScript dialogs;
    Executa(QStringLiteral("INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME) VALUES (9201, 'FAZENDA BOA VISTA'), (9202, 'PECUARISTA RETORNO')"));
    Executa(QStringLiteral("INSERT INTO NORVA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO) VALUES (41, 'COMPRA DE GADO')"));
    // The invoice names its recipient: the supplier on an entry, the customer on an exit.
    for (const auto& [id, situacao] : {std::pair{7101, "D"}, std::pair{7102, "A"}, std::pair{7103, "D"}, std::pair{7104, "C"}, std::pair{7105, "P"}})
        Executa(QStringLiteral("INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, NUMERO_DOCUMENTO, ID_ENTIDADE_DEST, NOME_DEST)"
                               " VALUES (%1, 1, '%2', %3, %4, '%5')")
                    .arg(id)
                    .arg(QLatin1String(situacao))
                    .arg(id - 7000)
                    .arg(id == 7104 ? 9202 : 9201)
                    .arg(id == 7104 ? QStringLiteral("PECUARISTA RETORNO") : QStringLiteral("FAZENDA BOA VISTA")));
    // Settlement 6 is closed, 7 is not; 8 belongs to another order.
    Executa(QStringLiteral("INSERT INTO NORVA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, ENCERRADO) VALUES (6, 32, 1), (7, 32, 0), (8, 33, 1)"));
    // Entries 711, 712, 713 and 715 stand for invoices 7101, 7102, 7103 and 7105. All share
    // supplier and category, so a row missing from the result is missing because of its settlement
    // or its situation.
    Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, ID_NOTA_FISCAL, CODIGO_FORNECEDOR,"
                           " SEQUENCIAL_CATEGORIA_ENTRADA) VALUES (711, 1, 7101, 9201, 41), (712, 1, 7102, 9201, 41), (713, 1, 7103, 9201, 41),"
                           " (715, 1, 7105, 9201, 41)"));
    // Settlement 6 holds entry 711, the open settlement 7 holds 712 and 713, and settlement 8,
    // which belongs to order 33, holds 715.
    Executa(QStringLiteral("INSERT INTO NORVA_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA) VALUES (6, 711), (7, 712), (7, 713), (8, 715)"));
    // The exit invoice 7104 returns the closed settlement's entry 711; 7106 is the open
    // settlement's own exit invoice, already answered (A).
    Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL, CODIGO_CLIENTE) VALUES (714, 7104, 9202)"));
    Executa(QStringLiteral("INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, NUMERO_DOCUMENTO, ID_ENTIDADE_DEST, NOME_DEST)"
                           " VALUES (7106, 1, 'A', 106, 9202, 'PECUARISTA RETORNO')"));
    // Unlike 7104, this exit invoice names its settlement directly in ID_ACERTO and returns no
    // entry. The query has to find exit invoices by both routes.
    Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL, CODIGO_CLIENTE, ID_ACERTO) VALUES (716, 7106, 9202, 7)"));
    // This row ties exit 714 to the entry 711 it returns. Invoice 7104 reaches order 32 only
    // through it, because its exit row has no settlement.
    Executa(QStringLiteral("INSERT INTO NORVA_MAT.ENTRADA_NOTA_DEVOLUCAO (ID_NOTA_DEVOLUCAO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_NOTA_ENTRADA) VALUES (1, 714, 711)"));
    TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
    f.Q_OrdemCompra->Close();
    f.Q_OrdemCompra->ParamByName(QStringLiteral("id_ordem_compra_gado")).AsInteger(32);
    f.Q_OrdemCompra->Open();
    // Each record becomes one text line, so a single comparison checks the rows, their order and
    // the columns. A failure prints the whole list.
    QStringList linhas;
    for (f.Q_OrdemCompra->First(); !f.Q_OrdemCompra->Eof(); f.Q_OrdemCompra->Next()) {
        QStringList l;
        for (const char* c : {"TIPO", "ID_NOTA_FISCAL", "SEL", "ID_ENTIDADE_DEST", "NOME_DEST", "CATEGORIA"})
            l << f.Q_OrdemCompra->FieldByName(QString::fromLatin1(c)).AsString();
        linhas << l.join(QLatin1Char('|'));
    }
    // Invoice 7103 is absent because it is still "D" in the open settlement, and 7105 because its
    // settlement belongs to another order. SEL is 1 only for 7101, the one listed invoice still in
    // typing. Exit invoices have no entry category, so their last column is empty.
    EXPECT_EQ(linhas.join(QLatin1Char('\n')).toStdString(), std::string("E|7101|1|9201|FAZENDA BOA VISTA|COMPRA DE GADO\n"
                                                              "E|7102|0|9201|FAZENDA BOA VISTA|COMPRA DE GADO\n"
                                                              "S|7104|0|9202|PECUARISTA RETORNO|\n"
                                                              "S|7106|0|9202|PECUARISTA RETORNO|"));
}

// The load-list tab: the model is the invoice's EFD model, else its order category's; a
// redelivery order's invoice shows only when its closed delivery control names this load
// list; MARCHANT counts the load's orders whose representative is the client itself under
// a commission of composition 'R'.
TEST_F(NativoEmbutido, TheLoadListTabTakesTheEfdModelTheRedeliveriesOfThisLoadAndTheMarchantCount)
{
    DialogScript dialogs;
    // Two models make the source visible: 901 with code 55 is given to one invoice, 902 with code
    // 01 to the order category. The code in the result tells which of them was used.
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO) VALUES (901, '55'), (902, '01')"));
    Executa(QStringLiteral("INSERT INTO NORVA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ID_MODELO_DOCUMENTO_EFD) VALUES (931, 'VENDA', 902)"));
    Executa(QStringLiteral("INSERT INTO NORVA_FIN.TIPO_COMISSAO (ID_TIPO_COMISSAO, COMPOSICAO) VALUES (941, 'R'), (942, 'P')"));
    // Client 951 and representative 961 share entity 9301, and 952 and 962 share 9302, so in both
    // pairs the client is its own representative. They differ in the commission: only 961 has
    // composition "R".
    Executa(QStringLiteral("INSERT INTO NORVA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE) VALUES (951, 9301), (952, 9302)"));
    Executa(QStringLiteral("INSERT INTO NORVA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE, ID_TIPO_COMISSAO) VALUES (961, 9301, 941), (962, 9302, 942)"));
    // Orders 971 (its own representative, composition R), 972 (composition P), 973 and 974
    // redeliveries: 973's control names load 4601 and is closed, 974's is still open.
    Executa(QStringLiteral("INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, CODIGO_REPRESENTANTE, SEQUENCIAL_ROMANEIO, REENTREGA) VALUES "
                           "(971, 951, 961, 4601, 0), (972, 952, 962, 4601, 0), (973, 952, 962, 4500, 1), (974, 952, 962, 4500, 1)"));
    // Both controls name load 4601. Only their situation differs, "F" for order 973 and "A" for
    // 974, so the closing alone decides which redelivery is shown.
    Executa(QStringLiteral("INSERT INTO NORVA_VEN.CONTROLE_PEDIDO_ENTREGAS (SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO_REENTREGA, SITUACAO) VALUES "
                           "(973, 4601, 'F'), (974, 4601, 'A')"));
    // The loop makes invoices 7201 to 7204 for orders 971 to 974. Only the first has a model of
    // its own; the others leave it null and fall back on the category.
    for (int i = 1; i <= 4; ++i) {
        Executa(QStringLiteral("INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, NUMERO_DOCUMENTO, ID_MODELO_DOCUMENTO_EFD)"
                               " VALUES (%1, 1, 'D', %2, %3)")
                    .arg(7200 + i)
                    .arg(i)
                    .arg(i == 1 ? QStringLiteral("901") : QStringLiteral("NULL")));
        // All four exit rows carry load 4601, even for orders 973 and 974, whose own load is 4500.
        // The invoice of the open redelivery therefore cannot be left out merely by its load
        // number.
        Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO,"
                               " SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE) VALUES (%1, %2, 4601, %3, 931, 951)")
                    .arg(7300 + i)
                    .arg(7200 + i)
                    .arg(970 + i));
    }
    LimpaClausulaInEmbutido();
    Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, 4601)"));
    TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
    f.Q_Romaneio->Close();
    f.Q_Romaneio->Open();
    QStringList linhas;
    for (f.Q_Romaneio->First(); !f.Q_Romaneio->Eof(); f.Q_Romaneio->Next())
        linhas << QStringLiteral("%1|%2|%3|%4")
                      .arg(f.Q_Romaneio->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsString(), f.Q_Romaneio->FieldByName(QStringLiteral("MODELO")).AsString(),
                           f.Q_Romaneio->FieldByName(QStringLiteral("REENTREGA")).AsString(), f.Q_Romaneio->FieldByName(QStringLiteral("MARCHANT")).AsString());
    // 7201 shows its own model 55 and the others the category's 01. 7204 is missing because its
    // control is still open. MARCHANT is a count over the whole load, so the 1 that order 971 adds
    // appears on every row.
    EXPECT_EQ(linhas.join(QLatin1Char('\n')).toStdString(), std::string("7201|55|Não|1\n7202|01|Não|1\n7203|01|Sim|1"));
}

// The user's printing preferences: opened for the employee's entity when the screen is
// shown, and a change posted is written at once.
TEST_F(NativoEmbutido, TheUsersPreferencesAreWrittenWhenPosted)
{
    DialogScript dialogs;
    // The preferences are found through the entity of the logged-on user's employee record, so
    // this link must exist before FormShow looks for the row with entity 77.
    Executa(QStringLiteral("UPDATE NORVA_RH.FUNCIONARIO SET ID_ENTIDADE = 77 WHERE USERNAME = 'NORVA'"));
    Executa(QStringLiteral("INSERT INTO NORVA.USUARIO_PREFERENCIAS (ID_USUARIO_PREFERENCIAS, UTILIZA_IMPRESSAO_EDOC, IMPRESSORA, ID_ENTIDADE) "
                           "VALUES (3, 0, 'Expedicao', 77)"));
    TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
    // The event is called directly, with no window shown: it is the step that opens the
    // preferences for the user.
    f.FormShow(&f);
    ASSERT_EQ(f.Q_UsuarioPreferencias->RecordCount(), 1);
    // The row is already in edit state, so a control bound to it, or the assignments below, can
    // change a field without calling Edit first.
    EXPECT_EQ(f.Q_UsuarioPreferencias->State(), dsEdit);
    f.Q_UsuarioPreferencias->FieldByName(QStringLiteral("impressora")).AsString(QStringLiteral("Faturamento"));
    f.Q_UsuarioPreferencias->FieldByName(QStringLiteral("utiliza_impressao_edoc")).AsInteger(1);
    f.Q_UsuarioPreferencias->Post();
    // The stored row is read back through a separate query. The values in the dataset's own buffer
    // would not prove that Post had written them.
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM NORVA.USUARIO_PREFERENCIAS WHERE ID_USUARIO_PREFERENCIAS = 3 "
                                   "AND IMPRESSORA = 'Faturamento' AND UTILIZA_IMPRESSAO_EDOC = 1")),
              1);
    // A user without a row gets one, its id from the sequence.
    Executa(QStringLiteral("DELETE FROM NORVA.USUARIO_PREFERENCIAS"));
    // The second call has to read the table again: the dataset still holds the row from before the
    // delete and would otherwise stay in its old state.
    f.FormShow(&f);
    ASSERT_EQ(f.Q_UsuarioPreferencias->State(), dsInsert);  // opened as a new row at once
    // The id is already there before Post, together with the entity. The user's edits fill in only
    // the preferences themselves.
    EXPECT_FALSE(f.Q_UsuarioPreferencias->FieldByName(QStringLiteral("id_usuario_preferencias")).IsNull());
    EXPECT_EQ(f.Q_UsuarioPreferencias->FieldByName(QStringLiteral("id_entidade")).AsInteger(), 77);
    f.Q_UsuarioPreferencias->FieldByName(QStringLiteral("impressora")).AsString(QStringLiteral("Expedicao"));
    f.Q_UsuarioPreferencias->Post();
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM NORVA.USUARIO_PREFERENCIAS WHERE ID_ENTIDADE = 77 AND IMPRESSORA = 'Expedicao' "
                                   "AND ID_USUARIO_PREFERENCIAS IS NOT NULL")),
              1);
}

// An invoice of a cattle settlement ('FE') finds its order and the order's guides; the
// MDF-e mode and the certificate's days left are written and counted by the database.
TEST_F(NativoEmbutido, TheSettlementInvoiceTheManifestModeAndTheCertificateDaysRun)
{
    DialogScript dialogs;
    ModalScript modal;
    Executa(QStringLiteral("INSERT INTO NF_VW_NFE2 (ID_NOTA_FISCAL, VISUALIZAR) VALUES (7000, 1)"));
    // An invoice of origin "FE" is traced by its SEQUENCIAL_NOTA: 610 is the entry held by
    // settlement 5, which belongs to order 31, which has the guide. If one of these links were
    // missing, V_ExistGuiaRecolhimento would stay false.
    Executa(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET ORIGEM = 'FE', SEQUENCIAL_NOTA = 610 WHERE ID_NOTA_FISCAL = 7000"));
    Executa(QStringLiteral("INSERT INTO NORVA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, ENCERRADO) VALUES (5, 31, 1)"));
    Executa(QStringLiteral("INSERT INTO NORVA_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA) VALUES (5, 610)"));
    Executa(QStringLiteral("INSERT INTO NORVA_PEC.PARAMETRO_ORDEM_COMPRA_GADO (CODIGO_EMPRESA, INFORMAR_GUIA_RECOLHIMENTO) VALUES (1, 1)"));
    Executa(QStringLiteral("INSERT INTO NORVA_PEC.ORDEM_COMPRA_GUIA_REC_ICMS (ID_ORDEM_COMPRA_GADO, NUMERO_GUIA) VALUES (31, 'G-1')"));
    TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
    dialogs.ExpectContaining(QStringLiteral("Não foi possível localizar o certificado digital."));
    // The flag is copied while the screen is open, because gerenciarNFe clears it before
    // returning. Starting from false also makes the later check fail if the screen never opened.
    bool guia = false;
    modal.On("TF_eDoc_Nativo", [&](TForm&) {
        guia = f.V_ExistGuiaRecolhimento;
        return mrCancel;
    });
    EXPECT_EQ(f.gerenciarNFe(7000).id_nota, 7000);
    EXPECT_TRUE(guia);
    EXPECT_FALSE(f.V_ExistGuiaRecolhimento);  // cleared on return

    Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, SITUACAO_MDFE, FORMA_EMISSAO) VALUES (8, 1, 'D', 1)"));
    // The reasons arrive as one text separated by semicolons. The first part becomes item 0 of the
    // combo, which is the justification "Sem sinal" found in the table below.
    CarregaMotivosContingencia(f.telaEdoc(), QStringLiteral("Sem sinal; Estrada sem cobertura"));
    f.ComboBoxMotivoContingencia->ItemIndex(0);
    f.carregarModosMDFe();
    // Position 1 means a different form for each kind of document: here it is stored as 2, while
    // the same position in the CT-e list was stored as 5. The MDF-e modes therefore have to be
    // loaded just before.
    f.comboModo->ItemIndex(1);
    TMDFe mdfe;
    mdfe.id_mdfe = 8;
    f.setarFormaEmissaoMDFe(mdfe);
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIS.MDFE WHERE ID_MDFE = 8 AND FORMA_EMISSAO = 2 "
                                   "AND CONTINGENCIA_JUSTIFICATIVA = 'Sem sinal'")),
              1);
    EXPECT_TRUE(conn_->Check(QStringLiteral("SELECT TRUNC(:VALIDADE) - TRUNC(SYSDATE) DIAS FROM DUAL")).isEmpty());
}

// The conference form's header names the demo invoice's payment from its indicator.
TEST_F(NativoEmbutido, TheConferenceNamesTheInvoicesPayment)
{
    DialogScript dialogs;
    ModalScript modal;
    // The conference query has no parameter set here: it takes its invoice from key 5, cleared
    // first so that 7000 is the only one.
    Executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 5"));
    Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (5, 7000)"));
    TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
    struct Caso {
        // Null stands for an invoice with no row in the view at all, not for a row with an empty
        // indicator.
        const char* indicador;
        const char* texto;
    };
    for (const Caso& c : {Caso{nullptr, "OUTROS"}, Caso{"0", "PAGAMENTO A VISTA"}, Caso{"1", "PAGAMENTO A PRAZO"}}) {
        SCOPED_TRACE(c.texto);
        // The row of the previous case is removed, otherwise the next insert would leave two rows
        // for the invoice, and the null case needs none.
        Executa(QStringLiteral("DELETE FROM NF_VW_NFE2 WHERE ID_NOTA_FISCAL = 7000"));
        if (c.indicador)
            Executa(QStringLiteral("INSERT INTO NF_VW_NFE2 (ID_NOTA_FISCAL, VISUALIZAR, INDPAG_B05) VALUES (7000, 1, %1)")
                        .arg(QString::fromLatin1(c.indicador)));
        f.Q_DanfeConferencia->Close();
        f.Q_DanfeConferencia->Open();
        // One record is required in the null case too: an invoice without a row in the view must
        // still appear, with "OUTROS" as its payment.
        ASSERT_EQ(f.Q_DanfeConferencia->RecordCount(), 1);
        EXPECT_EQ(f.Q_DanfeConferencia->FieldByName(QStringLiteral("PAGAMENTO")).AsString(), QString::fromUtf8(c.texto));
    }
}

// The conference form of an invoice not yet authorised: its taxes less their poverty-fund
// parts, the recipient's phone, the load list's exit time, the carrier's data and the
// volumes, and the items of a value-only return without quantity.
TEST_F(NativoEmbutido, TheConferenceGivesTheTaxesLessTheFundTheCarrierAndTheVolumes)
{
    // The values are chosen so that each result below has one possible source: every tax differs
    // from its fund part, and the carrier, volume and exit data are recognisable texts. The
    // statements run in order, and the last two put the invoice under key 5.
    for (const char* sql : {
             "UPDATE NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'D', VALOR_ICMS = 100, VALOR_FCP = 10, VALOR_ICMS_ST = 50, VALOR_FCPST = 5, "
             "VALOR_FCPSTRET = 2, FONE_DEST = '1633221100', PESO_LIQUIDO = 480.5, SEQUENCIAL_TRANSPORTADORA = 1, TIPO_DEVOLUCAO = 'V', "
             "BASE_ICMS = 1000, DESPESAS_ACESSORIAS = 15.5, CODIGO_MODALIDADE_FRETE = 2 "
             "WHERE ID_NOTA_FISCAL = 7000",
             "UPDATE NORVA_VEN.TRANSPORTADORA SET CIDADE = 'ARARAQUARA', ENDERECO = 'RUA DO FRIO', NUMERO = '80', INSCRICAO_ESTADUAL = '181222333110' "
             "WHERE SEQUENCIAL_TRANSPORTADORA = 1",
             "UPDATE NORVA_MAT.NOTA_SAIDA SET ESPECIE_VOLUMES = 'CAIXA', MARCA = 'FRIGOVALE', QUANTIDADE_VOLUMES = 50 WHERE ID_NOTA_FISCAL = 7000",
             "UPDATE NORVA_VEN.ROMANEIO SET DATA_SAIDA = TO_DATE('18/12/2026 14:35:00', 'DD/MM/YYYY HH24:MI:SS') WHERE SEQUENCIAL_ROMANEIO = 1000",
             "UPDATE NORVA_NFE.ITEM_NOTA SET ALIQUOTA_ICMS = 12, PERC_FCP = 2, VALOR_ICMS = 120, VALOR_FCP = 20 WHERE ID_NOTA_FISCAL = 7000",
             "DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 5", "INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (5, 7000)"})
        Executa(QString::fromUtf8(sql));
    TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
    TQuery* q = f.Q_DanfeConferencia;
    q->Open();
    ASSERT_EQ(q->RecordCount(), 1);
    const auto valor = [&](const char* c) { return q->FieldByName(QLatin1String(c)).AsFloat(); };
    // ICMS of 100 less its fund part of 10.
    EXPECT_EQ(valor("VALOR_ICMS"), 90);
    // ICMS-ST of 50 less both of its fund parts, 5 and 2. Subtracting only the first would give
    // 45.
    EXPECT_EQ(valor("VALOR_ICMS_ST"), 43);
    EXPECT_EQ(valor("BASE_ICMS"), 1000);
    EXPECT_EQ(valor("DESPESAS_ACESSORIAS"), 15.5);
    // The freight code stored as 2 comes out with its description, ready to print.
    EXPECT_EQ(q->FieldByName(QStringLiteral("FRETE")).AsString(), QStringLiteral("2-Terceiros"));
    EXPECT_EQ(q->FieldByName(QStringLiteral("TELEFONE_DEST")).AsString(), QStringLiteral("1633221100"));
    // Only the time of the load list's exit is shown, with its seconds; the date part is dropped.
    EXPECT_EQ(q->FieldByName(QStringLiteral("HORA_SAIDA")).AsString(), QStringLiteral("14:35:00"));
    EXPECT_EQ(valor("VOLUMES"), 50);
    EXPECT_EQ(q->FieldByName(QStringLiteral("ESPECIE_VOLUMES")).AsString(), QStringLiteral("CAIXA"));
    EXPECT_EQ(q->FieldByName(QStringLiteral("MARCA_VOL")).AsString(), QStringLiteral("FRIGOVALE"));
    EXPECT_EQ(valor("PESO_LIQUIDO"), 480.5);
    EXPECT_EQ(q->FieldByName(QStringLiteral("CNPJ_TRANSPORTADORA")).AsString(), QStringLiteral("66.999.222/0001-02"));
    // Street and number are separate columns of the carrier and are joined by a comma.
    EXPECT_EQ(q->FieldByName(QStringLiteral("ENDERECO_TRANSPORTADORA")).AsString(), QStringLiteral("RUA DO FRIO, 80"));
    EXPECT_EQ(q->FieldByName(QStringLiteral("CIDADE_TRANSPORTADORA")).AsString(), QStringLiteral("ARARAQUARA"));
    EXPECT_EQ(q->FieldByName(QStringLiteral("UF_TRANSPORTADORA")).AsString(), QStringLiteral("SP"));
    EXPECT_EQ(q->FieldByName(QStringLiteral("IE_TRANSPORTADORA")).AsString(), QStringLiteral("181222333110"));
    // For these fields only their presence in the result is checked. FindField gives null for an
    // unknown name where FieldByName would raise an error, so each missing column is reported by
    // name.
    for (const char* c : {"BASE_ST", "IEST_DEST", "INFORMACOES_FISCO"})
        EXPECT_NE(q->FindField(QLatin1String(c)), nullptr) << c;
    // Without the load list's exit the time is the current one.
    Executa(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO SET DATA_SAIDA = NULL WHERE SEQUENCIAL_ROMANEIO = 1000"));
    q->Close();
    q->Open();
    // The current time cannot be known in advance, so only its form is checked: eight characters,
    // as in hh:mm:ss, and different from the exit time that was just removed.
    EXPECT_EQ(q->FieldByName(QStringLiteral("HORA_SAIDA")).AsString().size(), 8);
    EXPECT_NE(q->FieldByName(QStringLiteral("HORA_SAIDA")).AsString(), QStringLiteral("14:35:00"));

    TQuery* itens = f.Q_DanfeConferenciaItem;
    itens->ParamByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat(7000);
    itens->Open();
    ASSERT_EQ(itens->RecordCount(), 1);
    // TIPO_DEVOLUCAO "V" marks a return of value only. The item keeps its stored quantity, as the
    // later reading of 50 shows, but prints 0.
    EXPECT_EQ(itens->FieldByName(QStringLiteral("QCOM_I10")).AsString(), QStringLiteral("0")) << "a value-only return";
    // The item's rate loses its fund percentage in the same way, 12 - 2 = 10, and its tax amount
    // is 120 - 20 = 100. Both come as texts with a fixed number of decimals.
    EXPECT_EQ(itens->FieldByName(QStringLiteral("PICMS_N16")).AsString(), QStringLiteral("10.0000"));
    EXPECT_EQ(itens->FieldByName(QStringLiteral("VICMS_N17")).AsString(), QStringLiteral("100.00"));
    EXPECT_NE(itens->FindField(QStringLiteral("VOLUMES")), nullptr);
    // Without the return type the same item shows its real quantity, so the 0 above was caused by
    // the type and not by missing data.
    Executa(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET TIPO_DEVOLUCAO = NULL WHERE ID_NOTA_FISCAL = 7000"));
    itens->Close();
    itens->Open();
    EXPECT_EQ(itens->FieldByName(QStringLiteral("QCOM_I10")).AsString(), QStringLiteral("50.0000"));
    // The form prints every box of the invoice.
    ASSERT_EQ(f.Relatorio->Prepare(), 1);
    // All texts of the page are joined into one, so each search below is independent of where the
    // box stands on the form.
    const QString textos = f.Relatorio->PageAt(1).Texts().join(QLatin1Char('|'));
    for (const char* t : {"CAIXA", "FRIGOVALE", "1633221100", "Hora Saída", "RESERVADO AO FISCO"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t << " in " << textos.toStdString();
    EXPECT_TRUE(SalvaTela(f.Relatorio->PageImage(1, 96), QStringLiteral("edoc_nativo_danfe_conferencia.png")));
}

// The digitable line that the invoice tab and the action's selection show is that of the
// invoice's boleto as the package gives it, never a line left in the invoice's own column.
TEST_F(NativoEmbutido, TheDigitableLineIsTheBoletosFromThePackage)
{
    // The old line is put in the invoice's own column on purpose: if a query read that column,
    // this text would appear in the results below.
    Executa(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET SEQUENCIAL_NOTA = 5000, LINHA_DIGITAVEL = 'LINHA ANTIGA' WHERE ID_NOTA_FISCAL = 7000"));
    Executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 1"));
    // Q_NFeSelecionada takes its invoices from key 1, while Q_NFe receives the id as a parameter.
    // Both are prepared so that they show the same invoice.
    Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 7000)"));
    TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
    struct Caso {
        const char* titulo;  // the title's digitable line
        const char* mostrada;
    };
    // The second case leaves the title without a line. The expected result is then empty, which
    // shows that the invoice's old line is not used as a fallback.
    for (const Caso& c : {Caso{"34191.79001 01043.510047 91020.150008 1 96610000314500", "34191.79001 01043.510047 91020.150008 1 96610000314500"},
                          Caso{nullptr, ""}}) {
        SCOPED_TRACE(c.mostrada);
        Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET LINHA_DIGITAVEL_BOLETO = %1 WHERE SEQUENCIAL_TITULO_RECEBER = 8000")
                    .arg(c.titulo ? QStringLiteral("'%1'").arg(QString::fromLatin1(c.titulo)) : QStringLiteral("NULL")));
        f.Q_NFe->Close();
        f.Q_NFe->ParamByName(QStringLiteral("id_nota_fiscal")).AsFloat(7000);
        f.Q_NFe->Open();
        ASSERT_EQ(f.Q_NFe->RecordCount(), 1);
        EXPECT_EQ(f.Q_NFe->FieldByName(QStringLiteral("LINHA_DIGITAVEL")).AsString(), QString::fromLatin1(c.mostrada));
        // The query gives the boleto's line under the same name as a column of the invoice.
        // Reading another column checks that the rest of the invoice still comes along.
        EXPECT_EQ(f.Q_NFe->FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsInteger(), 1500) << "the invoice's own columns follow";
        f.Q_NFeSelecionada->Close();
        f.Q_NFeSelecionada->Open();
        ASSERT_EQ(f.Q_NFeSelecionada->RecordCount(), 1);
        EXPECT_EQ(f.Q_NFeSelecionada->FieldByName(QStringLiteral("linha_digitavel")).AsString(), QString::fromLatin1(c.mostrada));
    }
}

// Paper invoices on the stand-in: the invoice's print row with its category's layout, the
// print check over the selection and the printed mark.
TEST_F(NativoEmbutido, APaperInvoicesPrintStatementsRunOnTheStandIn)
{
    DialogScript dialogs;
    TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.LAYOUT_NOTA_FISCAL (ID_LAYOUT_NOTA_FISCAL, DESCRICAO) VALUES (3, 'NOTA PAPEL')"));
    // The layout is reached in steps: the invoice's exit row names category 9901, and the category
    // names layout 3. An invoice has no layout of its own.
    Executa(QStringLiteral("INSERT INTO NORVA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ID_LAYOUT_NOTA_FISCAL) VALUES (9901, 'VENDA PAPEL', 3)"));
    Executa(QStringLiteral("INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, NUMERO_DOCUMENTO, TIPO_DOCUMENTO) "
                           "VALUES (7200, 1, 'D', 880, 1)"));
    Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL, SEQUENCIAL_CATEGORIA_PEDIDO) VALUES (97200, 7200, 9901)"));
    // An item of 30 at a rate of 10 has to count in the base for 10 and leave the base for 5 at
    // zero.
    Executa(QStringLiteral("INSERT INTO NORVA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, QUANTIDADE, VALOR_TOTAL, ALIQUOTA_ICMS) VALUES (97201, 7200, 2, 30, 10)"));
    f.Q_NotaFiscal->ParamByName(QStringLiteral("id_nota_fiscal")).AsFloat(7200);
    f.Q_NotaFiscal->Open();
    ASSERT_FALSE(f.Q_NotaFiscal->IsEmpty());
    EXPECT_EQ(f.Q_NotaFiscal->FieldByName(QStringLiteral("ID_LAYOUT_NOTA_FISCAL")).AsInteger(), 3);
    EXPECT_EQ(f.Q_NotaFiscal->FieldByName(QStringLiteral("DESC_CATEGORIA")).AsString(), "VENDA PAPEL");
    // The print row marks the direction with an "X" in a box of its own; this invoice has
    // TIPO_DOCUMENTO 1.
    EXPECT_EQ(f.Q_NotaFiscal->FieldByName(QStringLiteral("SAIDA")).AsString(), "X");
    f.Q_ItemNota->ParamByName(QStringLiteral("id_nota_fiscal")).AsFloat(7200);
    f.Q_ItemNota->Open();
    EXPECT_DOUBLE_EQ(f.Q_ItemNota->FieldByName(QStringLiteral("BASE_IVA_10")).AsFloat(), 30.0);
    EXPECT_DOUBLE_EQ(f.Q_ItemNota->FieldByName(QStringLiteral("BASE_IVA_5")).AsFloat(), 0.0);

    Executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 1"));
    Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 7200)"));
    f.Q_NFeSelecionada->Open();
    // The invoice is still "D", so the check lets the selection through without a message.
    EXPECT_TRUE(f.verificaSelecaoImpressao());
    f.setarSituacaoNotaImpressa(7200);
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7200 AND SITUACAO = 'A'")), 1);
    dialogs.Expect(QStringLiteral("Atenção! Somente é permitido imprimir Notas em Digitação!"));
    // The selection is the same, but the invoice is now "A", so it is refused. The check therefore
    // has to see the situation written by the mark and not the one from when the selection was
    // first opened.
    EXPECT_FALSE(f.verificaSelecaoImpressao());
}

// A printed paper invoice's data on the stand-in: the recipient's town, the amounts as
// texts, the load list's carrier and driver, the export order of the order's container
// (ship, incoterms, invoice, advance) and the nature of operation split in two; its items
// with the shipped quantity of a kilo item, the commercial quantity and the tax totals.
TEST_F(NativoEmbutido, APrintedPaperInvoicesDataCarriesTheLoadAndTheExportOrder)
{
    DialogScript dialogs;
    TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
    // The rows form one chain. Invoice 7210 leads to exit 97210, then to order 9915 and load 9914,
    // with its carrier and driver. Container 9919 ties the same order to export invoice 9918,
    // sales order 9917 and its incoterm. Number 9916 is used twice, for the driver's entity and
    // the incoterm, in different tables.
    for (const char* sql : {
             "INSERT INTO NORVA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ID_LAYOUT_NOTA_FISCAL) VALUES (9911, 'EXPORTACION', 4)",
             "INSERT INTO NORVA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, CIDADE) VALUES (9912, 'TRANSPORTES CHACO', '80012345-6', 'LUQUE')",
             "INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, RG_INSCRICAO, ENDERECO) VALUES (9916, 'JUAN BENITEZ', '4455667', 'RUTA 2 KM 30')",
             "INSERT INTO NORVA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE) VALUES (9913, 'JUAN BENITEZ', 9916)",
             "INSERT INTO NORVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, SEQUENCIAL_TRANSPORTADORA, CODIGO_MOTORISTA, MARCA_VEICULO) VALUES (9914, 9912, 9913, 'SCANIA')",
             "INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, FRETE_BASE_ICMS_RETENCAO, FRETE_ALIQUOTA_ICMS_RETENCAO) VALUES (9915, 9914, 800, 12)",
             "INSERT INTO NORVA_VEN.INCOTERMS (ID_INCOTERMS, CODIGO, DESCRICAO) VALUES (9916, 'FOB', 'FREE ON BOARD')",
             "INSERT INTO NORVA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, DESCRICAO, VALOR_ADIANTAMENTO, NOME_NAVIO, ID_INCOTERMS) VALUES (9917, 'OV CHILE', 200, 'MSC ASUNCION', 9916)",
             "INSERT INTO NORVA_VEN.INVOICE (ID_INVOICE, ID_ORDEM_VENDA, NUMERO_INVOICE) VALUES (9918, 9917, 'INV-77')",
             "INSERT INTO NORVA_VEN.CONTAINER (ID_CONTAINER, SEQUENCIAL_PEDIDO, NUMERO_CONTAINER, ID_INVOICE) VALUES (9919, 9915, 'MSCU1234567', 9918)",
             "INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, NUMERO_DOCUMENTO, TIPO_DOCUMENTO, VALOR_TOTAL, VALOR_PRODUTOS, "
             "MUNICIPIO_DEST, LOGRADOURO_DEST, NUMERO_DEST, NATUREZA_OPERACAO) VALUES (7210, 1, 'D', 881, 1, 1234.5, 1234.5, 'VILLA HAYES', "
             "'AV. ESPANA', '123', '7101 VENTA EXPORTACION')",
             "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL, SEQUENCIAL_CATEGORIA_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO) "
             "VALUES (97210, 7210, 9911, 9915, 9914)",
             "INSERT INTO NORVA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, QUANTIDADE, PESO) VALUES (97220, 97210, 4, 50.25)",
             "INSERT INTO NORVA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, QUANTIDADE, UNIDADE_MEDIDA, VALOR_TOTAL, ALIQUOTA_ICMS, ID_ITEM_SAIDA_PRODUTO) "
             "VALUES (97211, 7210, 50.25, 'KG', 1000, 10, 97220)",
             "INSERT INTO NORVA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, QUANTIDADE, UNIDADE_MEDIDA, VALOR_TOTAL, ALIQUOTA_ICMS) "
             "VALUES (97212, 7210, 3, 'UN', 234.5, 5)",
         })
        Executa(QString::fromUtf8(sql));
    // The report is created first, since the pipelines of the invoice are attached to the current
    // report. The second call also opens Q_NotaFiscal and Q_ItemNota for 7210, which is why the
    // test reads them without opening them.
    f.CriaNovoReport();
    f.criarPipelinesNota(7210);
    TQuery& nf = *f.Q_NotaFiscal;
    ASSERT_EQ(nf.RecordCount(), 1);
    // Most values are texts ready to print, hence 1234.5 as "1234,50". The arrival point joins
    // street, number and town. The nature of operation is cut after its four-digit code, so the
    // description keeps the space that stood between them.
    const struct {
        const char* campo;
        const char* valor;
    } campos[] = {
        {"DESC_CATEGORIA", "EXPORTACION"},
        {"MUNICIPIO_DEST", "VILLA HAYES"},
        {"PONTO_CHEGADA", "AV. ESPANA, 123 - VILLA HAYES"},
        {"TOTAL_PRODUTOS", "1234,50"},
        {"TRANSP_BASE_ICMS_RETENCAO", "800,00"},
        {"TRANSP_ALIQUOTA_ICMS_RETENCAO", "12,00"},
        {"RAZAO_SOCIAL_TRANSP", "TRANSPORTES CHACO"},
        {"CNPJ_TRANSP", "80012345-6"},
        {"DESC_MARCA_VEICULO", "SCANIA"},
        {"NOME_MOTORISTA", "JUAN BENITEZ"},
        {"RG_MOTORISTA", "4455667"},
        {"ENDERECO_MOTORISTA", "RUTA 2 KM 30"},
        {"NOME_NAVIO", "MSC ASUNCION"},
        {"CODIGO_INCOTERMS", "FOB"},
        {"DESC_INCOTERMS", "FREE ON BOARD"},
        {"NUMERO_CONTAINER", "MSCU1234567"},
        {"NUMERO_INVOICE", "INV-77"},
        {"DESC_ORDEM_VENDA", "OV CHILE"},
        {"CODIGO_NATUREZA_OPERACAO", "7101"},
        {"DESC_NATUREZA_OPERACAO", " VENTA EXPORTACION"},
    };
    for (const auto& c : campos) EXPECT_EQ(nf.FieldByName(QString::fromLatin1(c.campo)).AsString(), QString::fromUtf8(c.valor)) << c.campo;
    EXPECT_DOUBLE_EQ(nf.FieldByName(QStringLiteral("VALOR_ADIANTAMENTO")).AsFloat(), 200);
    // The net amount is the invoice total less the advance of the sales order: 1234.5 - 200 =
    // 1034.5.
    EXPECT_DOUBLE_EQ(nf.FieldByName(QStringLiteral("VALOR_LIQUIDO")).AsFloat(), 1034.5);

    TQuery& it = *f.Q_ItemNota;
    ASSERT_EQ(it.RecordCount(), 2);
    // The kilo item: four boxes shipped, 50.25 kg sold.
    EXPECT_DOUBLE_EQ(it.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(), 4);
    EXPECT_DOUBLE_EQ(it.FieldByName(QStringLiteral("PESO")).AsFloat(), 50.25);
    // Sold by the kilo, this item gives its commercial quantity from the invoice item, 50.25,
    // whereas QUANTIDADE comes from the shipped item. Reading both from the same place would lose
    // either the boxes or the kilos.
    EXPECT_DOUBLE_EQ(it.FieldByName(QStringLiteral("QUANTIDADECOMERCIAL")).AsFloat(), 50.25);
    EXPECT_EQ(it.FieldByName(QStringLiteral("TOTAL_ITEM")).AsString(), QStringLiteral("1000,00000"));
    // These totals cover the whole invoice and are read here on the first item: 1000 is the item
    // at 10, and 234.5 belongs to the second item, at 5.
    EXPECT_DOUBLE_EQ(it.FieldByName(QStringLiteral("TOTAL_IVA_10")).AsFloat(), 1000);
    EXPECT_DOUBLE_EQ(it.FieldByName(QStringLiteral("TOTAL_IVA_5")).AsFloat(), 234.5);
    EXPECT_DOUBLE_EQ(it.FieldByName(QStringLiteral("TOTAL_IVA_ISENTAS")).AsFloat(), 0);
    it.Next();
    // The second item has no shipped item linked to it, so its quantity is its own 3 and the query
    // must not drop it.
    EXPECT_DOUBLE_EQ(it.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(), 3);
    EXPECT_DOUBLE_EQ(it.FieldByName(QStringLiteral("BASE_IVA_5")).AsFloat(), 234.5);
}

// The MDF-e tab: the closed manifests under key 16 in the order of their numbers, their
// situation described from SITUACAO_MDFE and the count of their documents summed.
TEST_F(NativoEmbutido, TheManifestTabListsTheClosedManifestsByNumber)
{
    DialogScript dialogs;
    ModalScript modal;
    // The NF count is null here. Adding null gives null in SQL, so the total of 3 (1 + 2 +
    // nothing) requires missing counts to be taken as zero. The next manifest leaves two of the
    // three counts out.
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, NUMERO_MDFE, SITUACAO_MDFE, SITUACAO_FECHAMENTO, "
                           "TOTAL_QUANTIDADE_CTE, TOTAL_QUANTIDADE_NFE, TOTAL_QUANTIDADE_NF) VALUES (91, 1, 46, 'E', 'F', 1, 2, NULL)"));
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, NUMERO_MDFE, SITUACAO_MDFE, SITUACAO_FECHAMENTO, "
                           "TOTAL_QUANTIDADE_NFE) VALUES (92, 1, 45, 'A', 'F', 3)"));
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, NUMERO_MDFE, SITUACAO_MDFE, SITUACAO_FECHAMENTO) "
                           "VALUES (93, 1, 44, 'D', 'A')"));  // still open for editing
    Executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 16"));
    // All three manifests are under the key, so 93 is left out by its closing situation "A" alone.
    // Manifest 91 has number 46 and 92 has 45, so sorting by id would give the opposite order to
    // the one expected.
    for (int id : {91, 92, 93}) Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (16, %1)").arg(id));
    TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
    f.Q_MDFe->Open();
    ASSERT_EQ(f.Q_MDFe->RecordCount(), 2);
    EXPECT_EQ(f.Q_MDFe->FieldByName(QStringLiteral("NUMERO_MDFE")).AsInteger(), 45);
    EXPECT_EQ(f.Q_MDFe->FieldByName(QStringLiteral("DESCRICAO_SITUACAO")).AsString(), QStringLiteral("Autorizada"));
    EXPECT_EQ(f.Q_MDFe->FieldByName(QStringLiteral("TOTAL_QUANTIDADE_DOC")).AsInteger(), 3);
    f.Q_MDFe->Next();
    EXPECT_EQ(f.Q_MDFe->FieldByName(QStringLiteral("NUMERO_MDFE")).AsInteger(), 46);
    EXPECT_EQ(f.Q_MDFe->FieldByName(QStringLiteral("DESCRICAO_SITUACAO")).AsString(), QStringLiteral("Encerrado"));
    EXPECT_EQ(f.Q_MDFe->FieldByName(QStringLiteral("TOTAL_QUANTIDADE_DOC")).AsInteger(), 3);
}

// A boleto title to register: the minimum amount and the extra fee are its species', the
// boleto kind and the protest code its wallet's at the title's bank, and the Julian date is
// that of the due date it prints (the original one when the species says 'O').
TEST_F(NativoEmbutido, ABoletoTitleTakesItsSpeciesAmountsItsWalletAndItsPrintedDueDate)
{
    // The company's own minimum and fee are set to values that must not appear: 999 or 99 in the
    // result would mean that the species' 15 and 2.5 were passed over.
    Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET VALOR_MINIMO_BOLETO = 999, TAXA_ADICIONAL = 99"));
    // The species also carries a boleto kind "XX" and a protest code 9, which must lose to the
    // wallet's values. The "O" selects the original due date for printing.
    Executa(QStringLiteral("INSERT INTO NORVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, CARTEIRA, ESPECIE_BOLETO,"
                           " CODIGO_PROTESTO, IMPRESSAO_VENCIMENTO_FAT, VALOR_MINIMO_BOLETO, TAXA_ADICIONAL)"
                           " VALUES (880, 'BOLETO', 'CO', '17', 'XX', '9', 'O', 15, 2.5)"));
    // Wallet 17 exists at two banks with different values. The title is at bank 1, so "DM" and "1"
    // are right; matching by wallet number alone would also find the row of bank 237.
    Executa(QStringLiteral("INSERT INTO NORVA_FIN.CARTEIRA (CODIGO_BANCO, CARTEIRA, ESPECIE_BOLETO, CODIGO_PROTESTO) VALUES (1, '17', 'DM', '1')"));
    Executa(QStringLiteral("INSERT INTO NORVA_FIN.CARTEIRA (CODIGO_BANCO, CARTEIRA, ESPECIE_BOLETO, CODIGO_PROTESTO) VALUES (237, '17', 'NP', '3')"));
    // The two due dates lie in different years, so both the printed date and the Julian code show
    // which one was used.
    Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE, NUMERO_TITULO, VALOR,"
                           " DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, ID_ESPECIE_COBRANCA, CODIGO_BANCO)"
                           " VALUES (88001, 1, 1, '1501-1', 100, TO_DATE('01/12/2026', 'DD/MM/YYYY'), TO_DATE('20/01/2027', 'DD/MM/YYYY'),"
                           " TO_DATE('05/02/2026', 'DD/MM/YYYY'), 880, 1)"));
    Executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 10"));
    Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (10, 88001)"));
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Assign(SqlParametrosPlugBoletoCarga());
    // This changes the text of the statement by choosing its criterion section, so it comes after
    // the SQL is assigned and before parameters are set and the query is opened.
    HabilitaTrechosSQL(q, {QStringLiteral("CRITERIO-01")}, false);
    q.ParamByName(QStringLiteral("OPCAO_VALOR")).AsInteger(0);
    q.ParamByName(QStringLiteral("DATA_BASE")).AsDateTime(EncodeDate(2026, 12, 16));
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR_MINIMO_BOLETO")).AsFloat(), 15.0);
    EXPECT_EQ(q.FieldByName(QStringLiteral("TAXA_ADICIONAL")).AsFloat(), 2.5);
    EXPECT_EQ(q.FieldByName(QStringLiteral("ESPECIE_BOLETO")).AsString(), QStringLiteral("DM"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("codigo_protesto")).AsString(), QStringLiteral("1"));
    EXPECT_EQ(DateToStr(q.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime()), QStringLiteral("05/02/2026"));
    // The original due date is day 36 of a year ending in 6, which gives 036 and 6. The other due
    // date, day 20 of a year ending in 7, would give 0207.
    EXPECT_EQ(q.FieldByName(QStringLiteral("VENCIMENTO_JULIANO")).AsString(), QStringLiteral("0366"));
}

// The boletos of the sent invoices write into this screen's log even while the manager
// screen also exists (it is the first one the boleto worker would otherwise find).
TEST_F(NativoEmbutido, TheBoletoLinesGoToThisScreensLogBesideTheManagers)
{
    DialogScript dialogs;
    ModalScript modal;
    Executa(QStringLiteral("UPDATE NORVA_FIN.ESPECIE_COBRANCA SET TIPO = 'CO'"));
    // The manager is created first on purpose, so that it comes before the native screen among the
    // components of Application.
    F_eDoc = new TF_eDoc(Application);
    F_eDoc_Nativo = new TF_eDoc_Nativo(Application);
    TQuery selecao(QStringLiteral("Data_Base"));
    // A hand-made selection with the three columns given to the boleto step: an authorised invoice
    // without a digitable line, so that a boleto still has to be made for it.
    selecao.SQL.Add(QStringLiteral("SELECT 'A' SITUACAO, 7000 ID_NOTA_FISCAL, NULL LINHA_DIGITAVEL FROM DUAL"));
    selecao.Open();
    // The manager's log may already have lines from its creation, so its count is compared with
    // this one and not with zero.
    const int antes = F_eDoc->RichProgresso->Lines().Count();
    // The demo title's account is not homologated: the check refuses after the empty line.
    dialogs.ExpectContaining(QStringLiteral("Não está homologada a impressão de boleto"));
    F_eDoc_Nativo->gerarBoletosNotas(&selecao, 0);
    // The empty line written before the refusal is the one line expected, and it has to be in this
    // screen's log.
    EXPECT_EQ(F_eDoc_Nativo->RichProgresso->Lines().Count(), 1) << F_eDoc_Nativo->RichProgresso->Lines().Text().toStdString();
    EXPECT_EQ(F_eDoc->RichProgresso->Lines().Count(), antes);
    // Both screens are freed by hand and their globals cleared, so code that looks for an open
    // screen through them does not find a deleted one.
    delete F_eDoc_Nativo.get();
    F_eDoc_Nativo = nullptr;
    delete F_eDoc.get();
    F_eDoc = nullptr;
}

// The delivery receipt's totals of the demo's invoice 1500 (50 kg of picanha at 62,90):
// the weight its item was billed with and the total that weight gives, as the receipt
// prints them, and the payment receipt's sentence with the amount.
TEST_F(NativoEmbutido, TheDeliveryReceiptTotalsTheDemoInvoicesWeightAndValue)
{
    DialogScript dialogs;
    ModalScript modal;
    TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
    TQuery& total = *f.Q_ComprovanteTotal;
    total.Close();
    total.ParamByName(QStringLiteral("id_nota_fiscal")).AsFloat(7000);
    total.Open();
    ASSERT_FALSE(total.IsEmpty());
    EXPECT_DOUBLE_EQ(total.FieldByName(QStringLiteral("PESO")).AsFloat(), 50.0);
    // 50 kg at 62.90 give 3145.00.
    EXPECT_DOUBLE_EQ(total.FieldByName(QStringLiteral("VALOR_TOTAL_GERAL")).AsFloat(), 3145.0);
    // Only the end of the sentence is compared, so the names and texts before the amount are free
    // to change. The amount is written the Brazilian way, with a point for thousands and a comma
    // for cents.
    EXPECT_TRUE(total.FieldByName(QStringLiteral("dados_recibo")).AsString().endsWith(QStringLiteral("a importância de R$ 3.145,00")))
        << total.FieldByName(QStringLiteral("dados_recibo")).AsString().toStdString();
}

// The native screen at the default font, on the billed demo load list: every tab keeps its
// captions and controls whole (nothing cut, out of its parent or drawn over another).
TEST_F(NativoEmbutido, EveryTabOfTheScreenKeepsItsCaptionsWhole)
{
    DialogScript dialogs;
    ModalScript modal;
    LimpaClausulaInEmbutido();
    Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, 1000)"));
    dialogs.ExpectContaining(QStringLiteral("Não foi possível localizar o certificado digital."));
    IImplementsEdoc* tela = nullptr;
    obterGerenciadorEdoc(0, tela, 1);
    ASSERT_NE(F_eDoc_Nativo.get(), nullptr);
    TF_eDoc_Nativo& f = *F_eDoc_Nativo;
    // The findings are gathered over all tabs and checked once at the end, so a failure lists
    // every cut control and not just those of the first tab.
    QStringList cortes;
    modal.On("TF_eDoc_Nativo", [&](TForm&) {
        for (int i = 0; i < f.PageControl1->PageCount(); ++i) {
            TTabSheet* aba = f.PageControl1->Pages(i);
            const bool visivel = aba->TabVisible();
            // Tabs hidden for this load list are shown for a moment so that their controls are
            // laid out and measured too. The earlier state is put back at the end of the round.
            aba->TabVisible(true);
            f.PageControl1->ActivePage(aba);
            // A newly active tab gets its final sizes only when the pending events are handled.
            // Measuring before that would judge the old layout.
            Application->ProcessMessages();
            for (const QString& c : ControlesCortados(f.Widget())) cortes << aba->Caption() + QStringLiteral(": ") + c;
            aba->TabVisible(visivel);
        }
        return mrCancel;
    });
    tela->gerenciarRomaneio();
    // Each finding starts with its tab's caption, so a control outside the tabs is still listed
    // once per caption; only exact repeats are merged.
    cortes.removeDuplicates();
    EXPECT_TRUE(cortes.isEmpty()) << "  " << cortes.join(QLatin1String("\n  ")).toStdString();
    FreeAndNil(F_eDoc_Nativo);
}
