// "Certificados" of the native screen with the scripted database: the certificate form is
// opened once per selected invoice, each handed its own row of the selection (company,
// key, number, town and name), and shows that company's printing parameters.
#include "NativoTeste.h"
#include "printing/certificado/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace {

// The selection and the printing parameters are answered by dataset name. The two invoices differ
// in id, company, numbers, town and name, so a form that keeps a value from the previous row shows
// up in the compared text.
class CertificadoNativo : public NativoTeste {
protected:
    void SetUp() override
    {
        NativoTeste::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so this check is what
        // stops the derived set-up as well.
        if (HasFatalFailure()) return;
        RegistraCertificadoInspecaoDocumentosCarga();
        db_->AllowUnmatched(true);
        db_->OnDataSet(QStringLiteral("Q_NFeSelecionada"))
            .Returns({Col("ID_NOTA_FISCAL", ftFloat), Col("CODIGO_EMPRESA", ftFloat), Col("SEQUENCIAL_NOTA", ftFloat), Col("NUMERO_DOCUMENTO", ftFloat),
                      Col("SITUACAO", ftString, 1), Col("FORMA_EMISSAO", ftInteger), Col("CIDADE", ftString, 60), Col("NOME_EMPRESA", ftString, 60)},
                     {{7001.0, 1.0, 5001.0, 1501.0, "A", 1, "RIBEIRAO PRETO - SP", "FRIGORIFICO UM LTDA"},
                      {7002.0, 2.0, 5002.0, 1502.0, "A", 1, "BELO HORIZONTE - MG", "DISTRIBUIDORA DOIS LTDA"}});
        // The answer depends on the company bound to the query: company 1 gets series "1" and any
        // other gets "7". Parameters left over from the first company would therefore make the
        // second form show series 1.
        db_->OnDataSet(QStringLiteral("Q_Parametro_Impressao")).Do([](const ExecutedStatement& st) {
            const double empresa = st.Param(QStringLiteral("CODIGO_EMPRESA")).ToDouble();
            return ScriptAnswer::MakeRows({Col("SERIE", ftString, 5), Col("GRAUS", ftString, 10), Col("VIAS", ftFloat), Col("INFORMAR_NUMERO_SIF", ftFloat)},
                                          {{empresa == 1 ? "1" : "7", "0", 3.0, 0.0}});
        });
    }
};

} // namespace

TEST_F(CertificadoNativo, EachSelectedInvoiceGetsItsOwnForm)
{
    auto f = Tela();
    QStringList vistos;
    // Runs while each form is open. It checks that the form passed in is the one held by the
    // global pointer, notes its row and ends the modal call with mrCancel.
    const auto anota = [&](TForm& form) {
        auto& c = static_cast<TF_Rel_Nota_Avulsa_Certificado_Inspecao&>(form);
        EXPECT_EQ(&c, F_Rel_Nota_Avulsa_Certificado_Inspecao.get());
        vistos << QStringLiteral("%1 %2 %3 %4 %5 serie %6")
                      .arg(c.NotaEmImpressao.empresa.ToString())
                      .arg(c.NotaEmImpressao.sequencialNotaSaida)
                      .arg(c.NotaEmImpressao.notaSaida)
                      .arg(c.NotaEmImpressao.cidade, c.NotaEmImpressao.nomeEmpresa, c.edSerie->Text());
        return mrCancel;
    };
    // One handler per expected opening, since two invoices are selected.
    modal_.On(QStringLiteral("TF_Rel_Nota_Avulsa_Certificado_Inspecao"), anota);
    modal_.On(QStringLiteral("TF_Rel_Nota_Avulsa_Certificado_Inspecao"), anota);
    f->BtnCertificados->Click();
    // Comparing the whole list also fixes the number of openings and their order, which follows
    // the selection.
    EXPECT_EQ(vistos, QStringList({QStringLiteral("1 5001 1501 RIBEIRAO PRETO - SP FRIGORIFICO UM LTDA serie 1"),
                                   QStringLiteral("2 5002 1502 BELO HORIZONTE - MG DISTRIBUIDORA DOIS LTDA serie 7")}));
    EXPECT_EQ(F_Rel_Nota_Avulsa_Certificado_Inspecao.get(), nullptr);
}
