// The native screen's CT-e text over the embedded stand-in: the shared tag queries give,
// for a 4.00 CT-e, its plates and driver as remarks, and for a 2.00 CT-e at most four
// vehicle groups, heaviest type first.
#include "edoc/native/U_eDoc_Nativo.h"
#include "platform/core/Application.h"
#include "platform/db/Query.h"
#include "platform/edoc/testing/EdocFake.h"
#include "platform/ui/testing/GTest.h"
#include "shell/routines/U_NORVA_BD.h"
#include "tests/edoc/EdocStandInFixture.h"

namespace {

class CTeNativoEmbutido : public EdocStandInTest {
protected:
    // One CT-e of the demo company in typing, of the layout given, with n vehicles (the
    // first on dual wheels) and one driver.
    void CTeCom(int id, const char* versao, int veiculos)
    {
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, SITUACAO, TIPO_CTE, TIPO_SERVICO, VERSAO_MODAL, CHAVE_ACESSO, FECHADO)"
                               " VALUES (%1, 1, 'D', 0, 0, '%2', '3526121144477700016157001000000%1100000001', 1)")
                    .arg(id)
                    .arg(QString::fromLatin1(versao)));
        for (int v = 1; v <= veiculos; ++v)
            Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_VEICULO (ID_CTE_VEICULO, ID_CTE, TIPO_RODADO, PLACA, UF) VALUES (%1, %2, '%3', 'ABC1D%4', 'SP')")
                        .arg(id * 10 + v)
                        .arg(id)
                        .arg(v == 1 ? QStringLiteral("01") : QStringLiteral("00"))
                        .arg(v, 2, 10, QLatin1Char('0')));
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_MOTORISTA (ID_CTE_MOTORISTA, NOME, CPF, ID_CTE) VALUES (%1, 'JOAO DA SILVA', '012.345.678-90', %2)")
                    .arg(id * 10)
                    .arg(id));
    }
    // The TX2 text the screen builds of CT-e `id` (a layout `versao`, `veiculos`
    // vehicles), in capitals.
    QString TextoCTe(int id, const char* versao, int veiculos)
    {
        CTeCom(id, versao, veiculos);
        TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
        TCTe cte;
        cte.id_cte = id;
        f.montarTX2CTe(cte);
        return cte.CTe.join(QLatin1Char('\n')).toUpper();
    }
    ScopedEdocFake sefaz_;
};

} // namespace

TEST_F(CTeNativoEmbutido, A400CTeWritesTwoPlatesAndTheDriverAsRemarks)
{
    DialogScript dialogs;
    ModalScript modal;
    const QString t = TextoCTe(9101, "4.00", 2);
    EXPECT_EQ(t.count(QStringLiteral("INCLUIROBSCONT")), 3) << t.toStdString();
    EXPECT_EQ(t.count(QStringLiteral("XCAMPO_89=PLACA")), 2);
    EXPECT_TRUE(t.contains(QStringLiteral("XCAMPO_89=MOTORISTA\nXTEXTO_90=JOAO DA SILVA\nSALVAROBSCONT")));
    // A vehicle's remark is its plate alone: no vehicle field goes into the group.
    EXPECT_TRUE(t.contains(QStringLiteral("INCLUIROBSCONT\nXCAMPO_89=PLACA\nXTEXTO_90=ABC1D01\nSALVAROBSCONT"))) << t.toStdString();
    for (const char* campo : {"PLACA_334", "CAPKG_336", "TPVEIC_339", "UF_342", "UF_349"}) EXPECT_FALSE(t.contains(QLatin1String(campo))) << campo;
    EXPECT_FALSE(t.contains(QStringLiteral("INCLUIRVEIC")));
    EXPECT_FALSE(t.contains(QStringLiteral("INCLUIRMOTO")));
    EXPECT_TRUE(t.contains(QStringLiteral("VERSAO_2=4.00")));
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIS.CTE WHERE ID_CTE = 9101 AND ARQUIVO_TX2 IS NOT NULL")), QStringLiteral("1"));
}

TEST_F(CTeNativoEmbutido, A200CTeWritesAtMostFourVehicles)
{
    DialogScript dialogs;
    ModalScript modal;
    const QString t = TextoCTe(9102, "2.00", 5);
    EXPECT_EQ(t.count(QStringLiteral("INCLUIRVEIC")), 4) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("INCLUIRMOTO\nXNOME_354=JOAO DA SILVA\nCPF_355=01234567890\nSALVARMOTO")));
    EXPECT_FALSE(t.contains(QStringLiteral("OBSCONT")));
    EXPECT_TRUE(t.contains(QStringLiteral("VERSAO_2=2.00")));
}

namespace {

QStringList LinhasDe(TQuery& q, std::initializer_list<const char*> colunas)
{
    QStringList linhas;
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList l;
        for (const char* c : colunas) l << q.FieldByName(QString::fromLatin1(c)).AsString();
        linhas << l.join(QLatin1Char('|'));
    }
    return linhas;
}

} // namespace

// The CT-e tab lists the closed CT-e of key 15 by number, with the issuer's CNPJ and name,
// the category's manual flag and the first insurance row the issuer answers for (4).
TEST_F(CTeNativoEmbutido, TheCTeListCarriesTheIssuerAndTheIssuersInsuranceRow)
{
    DialogScript dialogs;
    Executa(QStringLiteral("INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ) VALUES (9101, 'TRANSPORTES ALFA', '11444777000161')"));
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.CATEGORIA_CTE (ID_CATEGORIA_CTE, DESCRICAO, DOCUMENTO_MANUAL) VALUES (91, 'MANUAL', 1)"));
    for (int id : {9501, 9502, 9503}) CTeCom(id, "4.00", 0);
    Executa(QStringLiteral("UPDATE NORVA_FIS.CTE SET EMITENTE_ID_ENTIDADE = 9101, NUMERO_DOCUMENTO = ID_CTE - 9000 WHERE ID_CTE IN (9501, 9502, 9503)"));
    Executa(QStringLiteral("UPDATE NORVA_FIS.CTE SET ID_CATEGORIA_CTE = 91 WHERE ID_CTE = 9502"));
    Executa(QStringLiteral("UPDATE NORVA_FIS.CTE SET FECHADO = 0 WHERE ID_CTE = 9503"));
    // 9501: a row of the taker (responsible 1) first, then two of the issuer; the first of
    // the issuer's is shown.
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_SEGURO (ID_CTE_SEGURO, ID_CTE, RESPONSAVEL_SEGURO, NUMERO_AVERBACAO, SITUACAO_AVERBACAO) VALUES "
                           "(1, 9501, 1, 'TOMADOR', 'A'), (2, 9501, 4, 'AV-2', 'P'), (3, 9501, 4, 'AV-3', 'A'), (4, 9502, 4, 'AV-4', 'C')"));
    TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
    LimpaClausulaIn(15);
    for (int id : {9502, 9501, 9503}) InsereClausulaIn(15, Variant(double(id)));
    f.Q_Cte->Close();
    f.Q_Cte->Open();
    EXPECT_EQ(LinhasDe(*f.Q_Cte, {"ID_CTE", "SEL", "NUMERO_DOCUMENTO", "CNPJ", "NOME", "DOCUMENTO_MANUAL", "NUMERO_AVERBACAO", "SITUACAO_AVERBACAO",
                                  "DESCRICAO_TIPO_CTE"})
                  .join(QLatin1Char('\n'))
                  .toStdString(),
              std::string("9501|1|501|11444777000161|TRANSPORTES ALFA|0|AV-2|Proc|Normal\n"
                          "9502|0|502|11444777000161|TRANSPORTES ALFA|1|AV-4|Canc|Normal"));
}

// The trip tab lists the trip's CT-e linked through its order rows or held by a row
// directly, only those whose issuer has the trip issuer's CNPJ; a load list whose invoices
// have no CT-e has no trip at all.
TEST_F(CTeNativoEmbutido, TheTripListTakesTheTripIssuersCTeThroughItsRows)
{
    DialogScript dialogs;
    Executa(QStringLiteral("INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ) VALUES (9101, 'TRANSPORTES ALFA', '11444777000161'), "
                           "(9102, 'TRANSPORTES ALFA FILIAL', '11444777000161'), (9103, 'OUTRA', '33000167000101')"));
    for (int id : {9601, 9602, 9603}) CTeCom(id, "4.00", 0);
    Executa(QStringLiteral("UPDATE NORVA_FIS.CTE SET EMITENTE_ID_ENTIDADE = 9102, NUMERO_DOCUMENTO = ID_CTE - 9000 WHERE ID_CTE IN (9601, 9602)"));
    Executa(QStringLiteral("UPDATE NORVA_FIS.CTE SET EMITENTE_ID_ENTIDADE = 9103, NUMERO_DOCUMENTO = 603, ID_CTE_VIAGEM_PEDIDO = 72 WHERE ID_CTE = 9603"));
    Executa(QStringLiteral("UPDATE NORVA_FIS.CTE SET ID_CTE_VIAGEM_PEDIDO = 71 WHERE ID_CTE = 9601"));
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, ID_EMITENTE) VALUES (70, 9101)"));
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_VIAGEM_PEDIDO (ID_CTE_VIAGEM_PEDIDO, ID_CTE_VIAGEM, ID_CTE, SEQUENCIAL_NOTA_SAIDA) VALUES "
                           "(71, 70, NULL, 881), (72, 70, NULL, 882), (73, 70, 9602, NULL)"));
    TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
    LimpaClausulaIn(14);
    InsereClausulaIn(14, Variant(70.0));
    f.Q_Viagem->Close();
    f.Q_Viagem->Open();
    EXPECT_EQ(LinhasDe(*f.Q_Viagem, {"ID_CTE", "ID_CTE_VIAGEM", "CNPJ", "NOME"}).join(QLatin1Char('\n')).toStdString(),
              std::string("9601|70|11444777000161|TRANSPORTES ALFA FILIAL\n"
                          "9602|70|11444777000161|TRANSPORTES ALFA FILIAL"));

    // The load list's invoices: 881 has a CT-e on its trip order row, 882's row has none.
    Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_ROMANEIO) VALUES (881, 4401), (882, 4402)"));
    Executa(QStringLiteral("UPDATE NORVA_FIS.CTE SET ID_CTE_VIAGEM_PEDIDO = NULL WHERE ID_CTE = 9603"));
    for (const auto& [romaneio, viagens] : {std::pair{4401, 1}, std::pair{4402, 0}}) {
        f.Q_VerificaFat_NFe_CTe->Close();
        f.Q_VerificaFat_NFe_CTe->ParamByName(QStringLiteral("sequencial_romaneio")).AsInteger(romaneio);
        f.Q_VerificaFat_NFe_CTe->Open();
        EXPECT_EQ(f.Q_VerificaFat_NFe_CTe->RecordCount(), viagens) << romaneio;
    }
    f.Q_ViagemCteNfe->Close();
    f.Q_ViagemCteNfe->ParamByName(QStringLiteral("sequencial_romaneio")).AsInteger(4401);
    f.Q_ViagemCteNfe->Open();
    EXPECT_EQ(LinhasDe(*f.Q_ViagemCteNfe, {"ID_CTE", "ID_CTE_VIAGEM", "NOME"}).join(QLatin1Char('\n')).toStdString(),
              std::string("9601|70|TRANSPORTES ALFA FILIAL"));
}
