// Invoices printed on paper from the native screen's panel: the print check, the form
// number confirmation, one print per invoice with its category's stored layout over the
// pipelines the layout names, the printed mark, a missing layout that stops the run, and
// the panel's controls.
#include "EnvioNativoTeste.h"
#include "edoc/common/U_eDocValidaNumeroNota.h"
#include "platform/report/PPReport.h"
#include "platform/report/Template.h"
#include "support/SalvaTela.h"

namespace {

class NativoPapel : public EnvioNativoTeste {
protected:
    void SetUp() override
    {
        EnvioNativoTeste::SetUp();
        if (HasFatalFailure()) return;
        impressoras_->Default = QStringLiteral("Faturamento");
        db_->OnContaining(QStringLiteral("AND NVL(NF.SITUACAO, ' ') <> 'D'")).Do([this](const ExecutedStatement&) {
            ScriptRows fora;
            if (situacao_ != QStringLiteral("D")) fora.push_back({7001.0});
            return ScriptAnswer::MakeRows({Col("ID_NOTA_FISCAL", ftFloat)}, fora);
        });
        db_->OnDataSet(QStringLiteral("Q_NotaFiscal")).Do([this](const ExecutedStatement& st) {
            const double id = st.Param(QStringLiteral("id_nota_fiscal")).ToDouble();
            const auto it = layouts_.find(id);
            return ScriptAnswer::MakeRows({Col("ID_NOTA_FISCAL", ftFloat), Col("NUMERO_DOCUMENTO", ftFloat), Col("RAZAO_SOCIAL_DEST", ftString, 60),
                                           Col("ID_LAYOUT_NOTA_FISCAL", ftFloat), Col("DESC_CATEGORIA", ftString, 60)},
                                          {{id, id - 5500.0, QStringLiteral("CLIENTE %1").arg(id), it == layouts_.end() ? 5.0 : it->second,
                                            "VENDA BALCAO"}});
        });
        db_->OnDataSet(QStringLiteral("Q_ItemNota"))
            .Returns({Col("ID_ITEM_NOTA", ftFloat), Col("DESCRICAO", ftString, 60), Col("TOTAL_ITEM", ftString, 20)},
                     {{9001.0, "PICANHA", "100.00000"}});
        db_->OnDataSet(QStringLiteral("ppQ_Reports")).Returns({Col("DESCRICAO", ftString, 100)}, {{"NOTA PAPEL"}});
        db_->OnContaining(QStringLiteral("SELECT LAYOUT FROM NORVA_FIS.LAYOUT_NOTA_FISCAL WHERE DESCRICAO = :NOME")).Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("LAYOUT", ftBlob)}, {{Variant(modelo_)}});
        });
        db_->OnContaining(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'A'")).Affects(1);
        modelo_ = Modelo();
    }
    // A layout that prints the recipient of the invoice pipeline and the item descriptions.
    static QByteArray Modelo()
    {
        TppReport rep;
        rep.Name(QStringLiteral("NOTA PAPEL"));
        rep.DataPipelineName = QStringLiteral("RBpp_ItemNota");
        TRpBand* cab = rep.AddHeaderBand();
        auto* nome = cab->Create<TppDBText>(0, 0, 100, 6);
        nome->DataPipelineName = QStringLiteral("RBpp_NotaFiscal");
        nome->DataField = QStringLiteral("RAZAO_SOCIAL_DEST");
        rep.AddDetailBand()->Create<TppDBText>(0, 0, 60, 5)->DataField = QStringLiteral("DESCRICAO");
        return RpSaveTemplate(rep);
    }
    // The confirmation form typed with the number and confirmed; a refused number then cancels.
    void ConfirmaNumero(const QString& numero)
    {
        modal_.On(QStringLiteral("TF_eDocValidaNumeroNota"), [numero](TForm& f) {
            auto& v = static_cast<TF_eDocValidaNumeroNota&>(f);
            v.Edit1->Text(numero);
            v.SpeedButton2->Click();
            return v.ModalResult();
        });
    }
    std::vector<double> Impressas()
    {
        std::vector<double> ids;
        for (const ExecutedStatement* e : db_->FindAll(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'A'")))
            ids.push_back(e->Param(QStringLiteral("ID_NOTA_FISCAL")).ToDouble());
        return ids;
    }

    std::map<double, double> layouts_;
    QByteArray modelo_;
};

} // namespace

// The check: none selected warns, 51 are refused, an invoice out of typing is refused;
// 50 in typing go on to the number confirmation.
TEST_F(NativoPapel, ThePrintCheck)
{
    struct Caso {
        const char* nome;
        int quantidade;
        QString situacao;
        QString aviso;
        bool confirma;
    };
    const Caso casos[] = {
        {"none", 0, "D", "Atenção! Selecione uma nota para prosseguir! ", false},
        {"51", 51, "D", "Atenção! Envio não permitido, selecione no máximo 50 Notas", false},
        {"authorised", 1, "A", "Atenção! Somente é permitido imprimir Notas em Digitação!", false},
        {"50 in typing", 50, "D", "", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        quantidade_ = c.quantidade;
        situacao_ = c.situacao;
        if (!c.aviso.isEmpty()) dialogs_.Expect(c.aviso);
        if (c.confirma)
            modal_.On(QStringLiteral("TF_eDocValidaNumeroNota"), [](TForm&) { return mrCancel; });
        auto f = TelaEnvio();
        f->imprimirNotas(Selecao(*f));
        EXPECT_EQ(modal_.Shown().count(QStringLiteral("TF_eDocValidaNumeroNota")), c.confirma ? 1 : 0);
        EXPECT_TRUE(Impressas().empty());
    }
}

// A confirmed number prints each invoice with its layout, on the 18x18 form, and marks it
// printed; a wrong number is an error that keeps the form open, and nothing prints.
TEST_F(NativoPapel, PrintsEachInvoiceAfterTheNumberIsConfirmed)
{
    quantidade_ = 2;
    {
        dialogs_.Expect(QStringLiteral("O Número de Documento informado (1502) não corresponde com a Sequencia correta de Numeração das Notas (1501). Por favor, verifique!"));
        modal_.On(QStringLiteral("TF_eDocValidaNumeroNota"), [](TForm& f) {
            auto& v = static_cast<TF_eDocValidaNumeroNota&>(f);
            v.Edit1->Text(QStringLiteral("1502"));
            v.SpeedButton2->Click();
            EXPECT_EQ(v.ModalResult(), mrNone);  // the wrong number keeps the form open
            v.SpeedButton1->Click();
            return v.ModalResult();
        });
        auto f = TelaEnvio();
        f->imprimirNotas(Selecao(*f));
        EXPECT_TRUE(Impressas().empty());
        EXPECT_TRUE(impressoras_->Jobs.empty());
    }
    ConfirmaNumero(QStringLiteral("1501"));
    auto f = TelaEnvio();
    f->imprimirNotas(Selecao(*f));
    EXPECT_EQ(Impressas(), (std::vector<double>{7001.0, 7002.0}));
    ASSERT_EQ(impressoras_->Jobs.size(), 2u);
    EXPECT_EQ(impressoras_->Jobs[0].Job.Printer, "Faturamento");
    EXPECT_EQ(PrinterService().SelectedForm(QStringLiteral("Faturamento")).Name, "Custom");
    EXPECT_DOUBLE_EQ(PrinterService().SelectedForm(QStringLiteral("Faturamento")).WidthMm, 180.0);
    // The last invoice's pipelines are the ones the layout printed from.
    ASSERT_NE(f->CurrentReport, nullptr);
    EXPECT_NE(f->CurrentReport->Pipeline(QStringLiteral("RBpp_NotaFiscal")), nullptr);
    EXPECT_TRUE(f->CurrentReport->PageAt(1).Texts().contains(QStringLiteral("CLIENTE 7002")));
    EXPECT_TRUE(f->CurrentReport->PageAt(1).Texts().contains(QStringLiteral("PICANHA")));
}

// An invoice whose category has no layout stops the run with the category named; the
// invoices printed before it stay printed. A template in the old tool's format stops it
// with a red line naming the template.
TEST_F(NativoPapel, AMissingLayoutStopsTheRunAfterThePrintedOnes)
{
    quantidade_ = 3;
    layouts_[7002.0] = 0;
    dialogs_.Expect(QStringLiteral("Layout não cadastrado na Categoria VENDA BALCAO! Por favor, verifique!"));
    ConfirmaNumero(QStringLiteral("1501"));
    auto f = TelaEnvio();
    f->imprimirNotas(Selecao(*f));
    EXPECT_EQ(Impressas(), (std::vector<double>{7001.0}));
    EXPECT_EQ(impressoras_->Jobs.size(), 1u);

    modelo_ = QByteArray("TPF0\x0bTppReport");
    layouts_.clear();
    ConfirmaNumero(QStringLiteral("1501"));
    f->RichProgresso->Clear();
    f->imprimirNotas(Selecao(*f));
    EXPECT_EQ(Impressas().size(), 1u);
    EXPECT_TRUE(Log(*f).contains(QStringLiteral("NOTA PAPEL"))) << Log(*f).toStdString();
}

// "Formulário" is enabled only on the load-list tab; "Integral" on every tab; an error
// keeps the panel's receipt and documents buttons usable.
TEST_F(NativoPapel, ThePanelControls)
{
    auto f = TelaEnvio();
    f->habilitaControlesImpressao(true, false);
    EXPECT_TRUE(f->BtnCancelaIntegral->Enabled());
    EXPECT_FALSE(f->BtnCancelaFormulario->Enabled());
    f->TabSheetRomaneio->TabVisible(true);
    f->PageControl1->ActivePage(f->TabSheetRomaneio);
    f->habilitaControlesImpressao(true, false);
    EXPECT_TRUE(f->BtnCancelaFormulario->Enabled());
    f->habilitaControlesImpressao(false, true);
    EXPECT_FALSE(f->BtnCancelaIntegral->Enabled());
    EXPECT_FALSE(f->BtnCancelaFormulario->Enabled());
    EXPECT_TRUE(f->btnComprovantePy->Enabled());
    EXPECT_TRUE(f->btnDocumentosPy->Enabled());
    TF_eDocValidaNumeroNota confirmacao(f.get());
    confirmacao.v_numero_nota = 1501;
    confirmacao.Edit1->Text(QStringLiteral("1501"));
    EXPECT_TRUE(SalvaTela(confirmacao.Widget()->grab().toImage(), QStringLiteral("edoc_nativo_valida_numero_nota.png")));
}
