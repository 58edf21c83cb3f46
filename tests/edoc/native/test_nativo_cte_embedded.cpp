// The native screen's CT-e text over the embedded stand-in: the shared tag queries give,
// for a 4.00 CT-e, its plates and driver as remarks, and for a 2.00 CT-e at most four
// vehicle groups, heaviest type first.
#include "edoc/native/U_eDoc_Nativo.h"
#include "platform/core/Application.h"
#include "platform/db/Query.h"
#include "platform/edoc/testing/EdocFake.h"
#include "platform/ui/testing/GTest.h"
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
