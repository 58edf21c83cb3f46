// The manager screen's NFS-e, trips, printing and paper-invoice paths on the embedded
// stand-in with its demo data: their statements run on rows there, not on a scripted
// database that answers any text.
#include "edoc/common/U_DocumentosCarga.h"
#include "edoc/manager/U_eDoc.h"
#include "platform/ui/ComCtrls.h"
#include "platform/core/Application.h"
#include "platform/db/Query.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "tests/edoc/EdocStandInFixture.h"
#include <gtest/gtest.h>

namespace {

using AbasEmbedded = EdocStandInTest;

// NORVA (the demo's user) is employee 1; entity 77 is made its own, 78 another user's.
void PreferenciasDoUsuario(int utiliza, const char* impressora)
{
    SqlTeste::Executa(QStringLiteral("UPDATE NORVA_RH.FUNCIONARIO SET ID_ENTIDADE = 77 WHERE CODIGO_FUNCIONARIO = 1"));
    SqlTeste::Executa(QStringLiteral("UPDATE NORVA_RH.FUNCIONARIO SET ID_ENTIDADE = 78 WHERE CODIGO_FUNCIONARIO = 2"));
    EdocStandInTest::ManagerDaEmpresa(9);
    SqlTeste::Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, 1000)"));
    SqlTeste::Executa(QStringLiteral("UPDATE NORVA_NFE.PARAMETROS SET IMPRESSORAS_EDOC = 'Padrao; Faturamento ;Expedicao;' WHERE CODIGO_EMPRESA = 1"));
    SqlTeste::Executa(QStringLiteral("INSERT INTO NORVA.USUARIO_PREFERENCIAS (ID_USUARIO_PREFERENCIAS, UTILIZA_IMPRESSAO_EDOC, IMPRESSORA, ID_ENTIDADE) "
                                     "VALUES (1, 2, 'Outro', 78)"));
    SqlTeste::Executa(QStringLiteral("INSERT INTO NORVA.USUARIO_PREFERENCIAS (ID_USUARIO_PREFERENCIAS, UTILIZA_IMPRESSAO_EDOC, IMPRESSORA, ID_ENTIDADE) "
                                     "VALUES (2, %1, '%2', 77)")
                          .arg(utiliza)
                          .arg(QLatin1String(impressora)));
}

QString LinhaImpressora(const QStringList& l)
{
    for (const QString& x : l)
        if (x.startsWith(QLatin1String("IMPRESSORA="), Qt::CaseInsensitive)) return x.mid(11);
    return QStringLiteral("<none>");
}

// The NF-e and NFS-e texts name the printer of the user's own row as the screen holds it:
// the saved one, then the one chosen in this session; the list's first entry (the
// manager's default) names none.
TEST_F(AbasEmbedded, TheTextsNameThePrinterOfTheUsersPreferenceAsTheScreenHoldsIt)
{
    DialogScript dialogs;
    ModalScript modal;
    PreferenciasDoUsuario(1, "Faturamento");
    TF_eDoc f(Application);
    f.Q_Romaneio->Open();
    f.setarParametrosEDoc();
    f.carregaPreferenciasImpressao();
    ASSERT_TRUE(f.CheckUtilizaImpressaoEdoc->Checked());
    ASSERT_EQ(f.ComboBoxImpressoras->Items().Count(), 3);
    EXPECT_EQ(f.ComboBoxImpressoras->Text(), QStringLiteral("Faturamento"));
    auto texto = [&f](bool nfse) {
        TNFe nfe;
        nfe.id_nota = 7000;
        if (nfse) f.gerarNFSe(nfe);
        else f.gerarTX2NFe(nfe);
        return LinhaImpressora(nfe.NFe);
    };
    EXPECT_EQ(texto(false), QStringLiteral("Faturamento"));
    EXPECT_EQ(texto(true), QStringLiteral("Faturamento"));
    f.ComboBoxImpressoras->ItemIndex(2);
    f.ComboBoxImpressorasCloseUp(f.ComboBoxImpressoras);
    EXPECT_EQ(texto(false), QStringLiteral("Expedicao")) << "the printer chosen in this session";
    EXPECT_EQ(texto(true), QStringLiteral("Expedicao"));
    f.ComboBoxImpressoras->ItemIndex(0);
    f.ComboBoxImpressorasCloseUp(f.ComboBoxImpressoras);
    EXPECT_EQ(texto(false), QStringLiteral("<none>"));
    EXPECT_EQ(texto(true), QStringLiteral("<none>"));
}

// Unchecking the box in this session, a row with the flag 0 and a user without a row name
// no printer.
TEST_F(AbasEmbedded, NoPrinterWithoutTheBoxOrTheRow)
{
    DialogScript dialogs;
    ModalScript modal;
    for (int caso = 0; caso < 3; ++caso) {
        SqlTeste::Executa(QStringLiteral("DELETE FROM NORVA.USUARIO_PREFERENCIAS"));
        SqlTeste::Executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN"));
        PreferenciasDoUsuario(caso == 1 ? 0 : 1, "Faturamento");
        if (caso == 2) SqlTeste::Executa(QStringLiteral("DELETE FROM NORVA.USUARIO_PREFERENCIAS WHERE ID_ENTIDADE = 77"));
        TF_eDoc f(Application);
        f.Q_Romaneio->Open();
        f.setarParametrosEDoc();
        f.carregaPreferenciasImpressao();
        if (caso == 0) {
            ASSERT_TRUE(f.CheckUtilizaImpressaoEdoc->Checked());
            f.CheckUtilizaImpressaoEdoc->Checked(false);
        }
        EXPECT_FALSE(f.CheckUtilizaImpressaoEdoc->Checked()) << caso;
        TNFe nfe;
        nfe.id_nota = 7000;
        f.gerarTX2NFe(nfe);
        EXPECT_EQ(LinhaImpressora(nfe.NFe), QStringLiteral("<none>")) << caso;
    }
}

// Moving to a load list lists the CT-e of the trip orders behind its invoices with the
// trip, the category's manual flag and the described situation, and shows the trips tab.
TEST_F(AbasEmbedded, ALoadListsCTeFillTheTripsTabWithTheirTrip)
{
    DialogScript dialogs;
    ModalScript modal;
    SqlTeste::Executa(QStringLiteral("INSERT INTO NORVA_FIS.CATEGORIA_CTE (ID_CATEGORIA_CTE, DESCRICAO, DOCUMENTO_MANUAL) VALUES (4, 'Manual', 1)"));
    SqlTeste::Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_VIAGEM_PEDIDO (ID_CTE_VIAGEM_PEDIDO, ID_CTE_VIAGEM, SEQUENCIAL_NOTA_SAIDA) VALUES (9100, 901, 5000)"));
    SqlTeste::Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, SITUACAO, FECHADO, ID_CTE_VIAGEM_PEDIDO, ID_CATEGORIA_CTE, "
                                     "ESPECIE, SERIE, NUMERO_DOCUMENTO, VALOR_TOTAL_CARGA) VALUES (65, 1, 'D', 1, 9100, 4, 'CTe', 1, 77, 1234.5)"));
    TF_eDoc f(Application);
    f.TabSheetViagem->TabVisible(false);
    f.habilitaEdoc_Nfe_Cte(1000);
    ASSERT_EQ(f.Q_Viagem->RecordCount(), 1);
    EXPECT_TRUE(f.TabSheetViagem->TabVisible());
    EXPECT_EQ(f.Q_Viagem->FieldByName(QStringLiteral("ID_CTE")).AsInteger(), 65);
    EXPECT_EQ(f.Q_Viagem->FieldByName(QStringLiteral("ID_CTE_VIAGEM")).AsInteger(), 901);
    EXPECT_EQ(f.Q_Viagem->FieldByName(QStringLiteral("DOCUMENTO_MANUAL")).AsInteger(), 1);
    EXPECT_EQ(f.Q_Viagem->FieldByName(QStringLiteral("SEL")).AsInteger(), 0) << "a manual document starts unmarked";
    EXPECT_EQ(f.Q_Viagem->FieldByName(QStringLiteral("SITUACAO")).AsString(),
              SqlTeste::Texto(QStringLiteral("SELECT NORVA_FIS.PKG_CTE.DESCRICAO_SITUACAO('D') FROM DUAL"), QString()));
    EXPECT_EQ(f.Q_Viagem->FieldByName(QStringLiteral("VALOR_TOTAL_CARGA")).DisplayFormat(), QStringLiteral("#,0.00"));
}

// The CT-e tab lists the closed CT-e handed over under key 15 with the package's
// descriptions, the type, the protocol texts, the category's manual flag and the first
// insurance line the issuer is responsible for (4); an open CT-e stays out.
TEST_F(AbasEmbedded, TheCTeTabListsTheClosedCTeWithTheirDescriptionsAndEndorsement)
{
    DialogScript dialogs;
    ModalScript modal;
    SqlTeste::Executa(QStringLiteral("INSERT INTO NORVA_FIS.CATEGORIA_CTE (ID_CATEGORIA_CTE, DESCRICAO, DOCUMENTO_MANUAL) VALUES (4, 'Manual', 1)"));
    SqlTeste::Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, SITUACAO, FECHADO, ID_CATEGORIA_CTE, ESPECIE, SERIE, NUMERO_DOCUMENTO,"
                                     " TIPO_CTE, FORMA_EMISSAO, NUMERO_PROTOCOLO, DATA_AUTORIZACAO, VALOR_TOTAL_CARGA, CTE_IMPORTADO_TERCEIRO)"
                                     " VALUES (66, 1, 'A', 1, 4, 'CTe', 1, 78, 1, 1, '135260000011111',"
                                     " TO_DATE('17/12/2026 10:05:00', 'DD/MM/YYYY HH24:MI:SS'), 1234.5, 1)"));
    SqlTeste::Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, SITUACAO, FECHADO, NUMERO_DOCUMENTO) VALUES (67, 1, 'D', 0, 79)"));
    SqlTeste::Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_SEGURO (ID_CTE_SEGURO, ID_CTE, RESPONSAVEL_SEGURO, NUMERO_AVERBACAO, SITUACAO_AVERBACAO)"
                                     " VALUES (660, 66, '0', 'DO-REMETENTE', 'P')"));
    SqlTeste::Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_SEGURO (ID_CTE_SEGURO, ID_CTE, RESPONSAVEL_SEGURO, NUMERO_AVERBACAO, SITUACAO_AVERBACAO)"
                                     " VALUES (661, 66, '4', 'AVB-66', 'A')"));
    for (int id : {66, 67}) SqlTeste::Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (15, %1)").arg(id));
    TF_eDoc f(Application);
    f.Q_Cte->Open();
    ASSERT_EQ(f.Q_Cte->RecordCount(), 1) << "the open CT-e stays out";
    auto texto = [&f](const char* c) { return f.Q_Cte->FieldByName(QString::fromLatin1(c)).AsString(); };
    EXPECT_EQ(texto("NUMERO_AVERBACAO"), QStringLiteral("AVB-66"));
    EXPECT_EQ(texto("SITUACAO_AVERBACAO"), QStringLiteral("Aut"));
    EXPECT_EQ(texto("DESCRICAO_TIPO_CTE"), QStringLiteral("Complemento de Valores"));
    EXPECT_EQ(texto("PROTOCOLO_TEXTO"), QStringLiteral("135260000011111 - 17/12/2026 10:05:00"));
    EXPECT_EQ(texto("SITUACAO_NOTA"), SqlTeste::Texto(QStringLiteral("SELECT NORVA_FIS.PKG_CTE.DESCRICAO_SITUACAO('A') FROM DUAL"), QString()));
    EXPECT_EQ(texto("MODO"), SqlTeste::Texto(QStringLiteral("SELECT NORVA_FIS.PKG_CTE.DESCRICAO_FORMA_EMISSAO(1) FROM DUAL"), QString()));
    EXPECT_EQ(f.Q_Cte->FieldByName(QStringLiteral("DOCUMENTO_MANUAL")).AsInteger(), 1);
    EXPECT_EQ(f.Q_Cte->FieldByName(QStringLiteral("SEL")).AsInteger(), 0);
    EXPECT_EQ(f.Q_Cte->FieldByName(QStringLiteral("CTE_IMPORTADO_TERCEIRO")).AsInteger(), 1) << "a CT-e imported from a third party";
    EXPECT_EQ(f.Q_Cte->FieldByName(QStringLiteral("VALOR_TOTAL_CARGA")).DisplayFormat(), QStringLiteral("#,0.00"));
    // Selected for an action, it carries the same mark (which lets its billing be undone
    // though it is authorised); the CT-e without one reads 0.
    for (int id : {66, 67}) SqlTeste::Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, %1)").arg(id));
    f.Q_CTeSelecionado->Open();
    ASSERT_EQ(f.Q_CTeSelecionado->RecordCount(), 2);
    EXPECT_EQ(f.Q_CTeSelecionado->FieldByName(QStringLiteral("ID_CTE")).AsInteger(), 66);
    EXPECT_EQ(f.Q_CTeSelecionado->FieldByName(QStringLiteral("CTE_IMPORTADO_TERCEIRO")).AsInteger(), 1);
    f.Q_CTeSelecionado->Next();
    EXPECT_EQ(f.Q_CTeSelecionado->FieldByName(QStringLiteral("CTE_IMPORTADO_TERCEIRO")).AsInteger(), 0);
}

// The boletos of the sent invoices: the empty log line comes before the titles are
// checked, so it is there also when the check refuses them.
TEST_F(AbasEmbedded, TheEmptyLogLineComesBeforeTheTitleCheck)
{
    DialogScript dialogs;
    ModalScript modal;
    F_eDoc = new TF_eDoc(Application);
    TQuery selecao(QStringLiteral("Data_Base"));
    selecao.SQL.Add(QStringLiteral("SELECT 'A' SITUACAO, 7000 ID_NOTA_FISCAL FROM DUAL"));
    selecao.Open();
    TQuery documentos(QStringLiteral("Data_Base"));
    documentos.SQL.Add(QStringLiteral("SELECT 'N' DUPLICATA, 5000 SEQUENCIAL_NOTA_SAIDA, 1 CODIGO_EMPRESA FROM DUAL"));
    TBoletosEnvioCarga c;
    c.documentosFinanceiros = &documentos;
    c.tipoRemessa = [] { return QStringLiteral("SM"); };
    int linhasNaVerificacao = -1;
    c.verificaTitulos = [&] {
        linhasNaVerificacao = F_eDoc->RichProgresso->Lines().Count();
        return false;
    };
    c.log = [](const QString& t, TColor cor) {
        if (cor == clRed) ADD_FAILURE() << t.toStdString();
        F_eDoc->exibirLog(t, cor);
    };
    GeraBoletosNotasEnviadasCarga(selecao, opEnviar, c);
    EXPECT_EQ(linhasNaVerificacao, 1);
    EXPECT_EQ(F_eDoc->RichProgresso->Lines().Count(), 1);
    EXPECT_EQ(SqlTeste::Texto(QStringLiteral("SELECT COUNT(*) FROM NORVA.CLAUSULA_IN WHERE CHAVE IN (7, 9)"), QString()), QStringLiteral("0"));
    delete F_eDoc.get();
    F_eDoc = nullptr;
}

// The CT-e's vehicles: the first four rows as the database made them, then the traction
// units first; in "4.00" each is a remark with the plate alone, in an older layout the
// owner's state goes only with a third party's vehicle.
TEST_F(AbasEmbedded, TheCTeVehiclesAreTheFirstFourAndTheRemarksCarryOnlyThePlate)
{
    DialogScript dialogs;
    ModalScript modal;
    for (const auto& [id, versao] : {std::pair{9701, "4.00"}, std::pair{9702, "2.00"}})
        SqlTeste::Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, SITUACAO, TIPO_CTE, VERSAO_MODAL, FECHADO) "
                                         "VALUES (%1, 1, 'D', 0, '%2', 1)")
                              .arg(id)
                              .arg(QLatin1String(versao)));
    // Five vehicles of the 4.00 CT-e: the traction unit ('00') is the fifth made.
    for (int i = 1; i <= 5; ++i)
        SqlTeste::Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_VEICULO (ID_CTE_VEICULO, ID_CTE, TIPO_RODADO, PLACA, UF, CAPACIDADE_KG, "
                                         "PROPRIETARIO_UF) VALUES (%1, 9701, '%2', 'PLC000%1', 'SP', 28000, 'MG')")
                              .arg(i)
                              .arg(i == 5 ? QStringLiteral("00") : QStringLiteral("03")));
    SqlTeste::Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_VEICULO (ID_CTE_VEICULO, ID_CTE, TIPO_RODADO, PLACA, UF, TIPO_PROPRIEDADE_VEICULO, "
                                     "PROPRIETARIO_UF) VALUES (11, 9702, '03', 'OWN0001', 'SP', 'P', 'MG')"));
    SqlTeste::Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_VEICULO (ID_CTE_VEICULO, ID_CTE, TIPO_RODADO, PLACA, UF, TIPO_PROPRIEDADE_VEICULO, "
                                     "PROPRIETARIO_UF) VALUES (12, 9702, '00', 'TER0001', 'SP', 'T', 'PR')"));
    TF_eDoc f(Application);
    TQuery* veiculos = nullptr;
    for (TQuery* q : f.ConsultasTX2CTe())
        if (q->Name() == QLatin1String("Q_TagsCTeVeiculos")) veiculos = q;
    ASSERT_NE(veiculos, nullptr);
    auto linhas = [veiculos](int id) {
        QStringList r;
        veiculos->Close();
        veiculos->ParamByName(QStringLiteral("id_cte")).AsInteger(id);
        veiculos->Open();
        for (veiculos->First(); !veiculos->Eof(); veiculos->Next()) {
            QStringList campos;
            for (const char* c : {"xCampo_89", "xTexto_90", "placa_334", "capKG_336", "tpVeic_339", "uf_342", "UF_349"})
                campos << veiculos->FieldByName(QString::fromLatin1(c)).AsString();
            r << campos.join(QLatin1Char('|'));
        }
        return r;
    };
    EXPECT_EQ(linhas(9701), (QStringList{"PLACA|PLC0001|||||", "PLACA|PLC0002|||||", "PLACA|PLC0003|||||", "PLACA|PLC0004|||||"}));
    EXPECT_EQ(linhas(9702), (QStringList{"||TER0001||1|SP|PR", "||OWN0001||0|SP|"}));
}

} // namespace
