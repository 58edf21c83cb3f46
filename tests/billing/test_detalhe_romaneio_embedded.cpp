// The load-list detail editor on the embedded demo database: opened from the billing
// screen on the demo load list, in shipping and in freight mode, its exits run and a
// seal, carrier and vehicle saved and read back by a new search.
#include "billing/U_Faturamento.h"
#include "platform/core/Application.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/testing/GTest.h"
#include "shipping/U_Faturamento_Detalhe_Romaneio.h"
#include "tests/support/DemoEmbutido.h"
#include <gtest/gtest.h>
#include <memory>

namespace teste_detalhe_romaneio_embedded {

class EmbeddedDetalheRomaneio : public ::testing::Test {
protected:
    TF_Faturamento& Tela()
    {
        if (!tela_) {
            tela_ = std::make_unique<TF_Faturamento>(Application);
            tela_->Show();
        }
        return *tela_;
    }
    bool VaiPara(double romaneio)
    {
        TF_Faturamento& f = Tela();
        return f.Q_Romaneio.Active() && f.Q_Romaneio.Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), Variant(romaneio));
    }
    DemoEmbutido demo_;
    DialogScript dialogs;
    ModalScript modal;
    std::unique_ptr<TF_Faturamento> tela_;
};

TEST_F(EmbeddedDetalheRomaneio, TheDemoLoadListIsEditedAndItsTransportHeaderSavedAndShownAgain)
{
    // The company's own carrier issues the MDF-e: the transport page follows for another carrier.
    demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.TRANSPORTADORA SET MDFE_GERAR = 1, GERA_MDFE_AUTOMATICO = 1 WHERE SEQUENCIAL_TRANSPORTADORA = 2"));
    TF_Faturamento& f = Tela();
    f.cbAptosFaturar->Checked(true);
    f.b_executaClick(nullptr);
    ASSERT_TRUE(VaiPara(1001));
    // The demo weighing is judged by the shared weighing check as the list opens; it only warns.
    dialogs.Allow(QStringLiteral("A Pesagem informada"));
    dialogs.Expect(QStringLiteral("Atenção! Pedido CT-e não cadastrado."));
    {
        TF_Faturamento_Detalhe_Romaneio ed(&f, &f);
        modal.On("TF_Faturamento_Detalhe_Romaneio", [&](TForm&) {
            EXPECT_EQ(ed.Caption(), QStringLiteral("Detalhes Romaneio"));
            EXPECT_TRUE(ed.Panel2->Visible()); // shipping mode
            EXPECT_FALSE(ed.TBS_frete->TabVisible());
            TQuery& r = f.Q_Romaneio;
            r.FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).AsFloat(1);
            ed.DBEdit2Exit(ed.DBEdit2);
            EXPECT_EQ(r.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString(), QStringLiteral("TRANSPORTES RODOFRIO LTDA"));
            EXPECT_TRUE(ed.TabTransporte->TabVisible());
            r.FieldByName(QStringLiteral("CODIGO_VEICULO")).AsFloat(2);
            ed.DBEdit7Exit(ed.DBEdit7);
            EXPECT_EQ(r.FieldByName(QStringLiteral("CAPACIDADE_CARGA")).AsFloat(), 4000.0);
            r.FieldByName(QStringLiteral("ID_CTE_PEDIDO")).AsFloat(99);
            EXPECT_THROW(ed.edtPedidoCTeExit(ed.edtPedidoCTe), EAbort);
            r.FieldByName(QStringLiteral("ID_CTE_PEDIDO")).Clear();
            r.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsFloat(10010);
            ed.DBEProdPredominanteExit(ed.DBEProdPredominante);
            EXPECT_EQ(r.FieldByName(QStringLiteral("DESC_PRODUTO")).AsString(), QStringLiteral("PICANHA BOVINA RESFRIADA"));
            if (TField* cep = r.FindField(QStringLiteral("CEP_FINAL"))) {
                cep->AsString(QStringLiteral("00000001"));
                dialogs.Expect(QStringLiteral("CEP Inexistente. Por Favor, verifique!"));
                EXPECT_THROW(ed.DBE_CEPFinalExit(ed.DBE_CEPFinal), EAbort);
            }
            ed.DBEdit15Exit(ed.DBEdit15);
            ed.DBEdit8Exit(ed.DBEdit8);
            r.FieldByName(QStringLiteral("NUMERO_LACRE")).AsString(QStringLiteral("L-2026"));
            ed.B_Grava->Click();
            return mrNone;
        });
        ed.AlteraRegistro(f.Q_Romaneio);
    }
    EXPECT_TRUE(f.grava_romaneio);
    f.b_executaClick(nullptr);
    ASSERT_TRUE(VaiPara(1001));
    EXPECT_EQ(f.Q_Romaneio.FieldByName(QStringLiteral("NUMERO_LACRE")).AsString(), QStringLiteral("L-2026"));
    EXPECT_EQ(f.Q_Romaneio.FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).AsFloat(), 1.0);
    EXPECT_EQ(f.Q_Romaneio.FieldByName(QStringLiteral("CODIGO_VEICULO")).AsFloat(), 2.0);

    // Freight mode on the same list: the freight page, no hooks and pallets.
    f.frete = true;
    TF_Faturamento_Detalhe_Romaneio ed(&f, &f);
    modal.On("TF_Faturamento_Detalhe_Romaneio", [&](TForm&) {
        EXPECT_TRUE(ed.TBS_frete->TabVisible());
        EXPECT_FALSE(ed.Panel2->Visible());
        EXPECT_EQ(ed.btnEncerrar->Caption(), QStringLiteral("&Reabrir Romaneio")); // sealed now
        return mrCancel;
    });
    ed.AlteraRegistro(f.Q_Romaneio);
    f.frete = false;
}
} // namespace teste_detalhe_romaneio_embedded
