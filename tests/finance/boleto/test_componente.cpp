// The optional boleto component: "not installed" says so on every use, and the
// recording double keeps what each print carried.
#include "finance/boleto/ComponenteBoleto.h"
#include <gtest/gtest.h>

namespace {
// Sets the registered component for the length of one test. The factory captures this scope's
// address, so the scope must stay where it was built and outlive the components made through it;
// the tests declare it first for that reason.
struct ComponenteScope {
    std::vector<TComponenteBoletoGravador::TImpressao> impressoes;
    explicit ComponenteScope(bool instalado)
    {
        // With false nothing is registered, and the test relies on the registration being empty
        // already, which the destructor of an earlier scope leaves behind.
        if (instalado)
            RegistraComponenteBoleto([this] {
                // Each call builds a new recorder, but they all write to the scope's one vector.
                auto g = std::make_unique<TComponenteBoletoGravador>();
                g->Mascara = "0000000";
                g->Impressoes = &impressoes;
                return g;
            });
    }
    // Runs before impressoes is destroyed, so no factory stays registered with a pointer to a dead
    // vector.
    ~ComponenteScope() { RegistraComponenteBoleto(nullptr); }
};
}  // namespace

TEST(ComponenteBoleto, NotInstalledRefusesEveryUseNamingTheComponent)
{
    ComponenteScope sem(false);
    EXPECT_FALSE(ComponenteBoletoInstalado());
    auto c = CriaComponenteBoleto();
    // Filling in properties and documents must work without the component; just the mask and the
    // print are expected to throw.
    c->CodigoAgencia = "1234-5";
    c->DocumentosCobranca.Add().NossoNumero = "123";
    // Each use gets its own try block, so the exception of the first does not skip the second.
    const std::function<void()> usos[] = {[&] { (void)c->MascaraNossoNumero(); }, [&] { c->ImprimeBoletosSemPreview(); }};
    for (const auto& uso : usos) {
        try {
            uso();
            ADD_FAILURE() << "the missing component answered";
        } catch (const EComponenteBoletoAusente& e) {
            EXPECT_TRUE(e.Message().contains("CobreBemX.ContaCorrente")) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains("não está instalado")) << e.Message().toStdString();
        }
    }
}

TEST(ComponenteBoleto, RecordingDoubleKeepsEachPrintAsItWasGiven)
{
    ComponenteScope com(true);
    ASSERT_TRUE(ComponenteBoletoInstalado());
    auto c = CriaComponenteBoleto();
    EXPECT_EQ(c->MascaraNossoNumero(), "0000000");
    c->CodigoAgencia = "1234-5";
    c->NumeroContaCorrente = "98765-0";
    c->PadroesBoleto.PadroesBoletoImpresso.ArquivoLogotipo = "C:\\Imagens\\BannerCBX.gif";
    c->PadroesBoleto.PadroesBoletoImpresso.LayoutBoleto = "CarnetReciboTopo";
    c->PadroesBoleto.PadroesBoletoEmail.PadroesEmail.EmailFrom.Nome = "Frigorífico Modelo";
    // d points into the document list and is not used after the Clear() below.
    TCbxDocumento& d = c->DocumentosCobranca.Add();
    d.NumeroDocumento = "000123-1";
    d.ValorDocumento = 1500.75;
    d.EnderecosEmailSacado.Add().Nome = "Açougue Central";
    d.NossoNumero = "123";
    d.CalculaDacNossoNumero = true;
    c->ImprimeBoletosSemPreview();
    // A second run clears the documents and prints another one.
    c->DocumentosCobranca.Clear();
    c->DocumentosCobranca.Add().NumeroDocumento = "000124-1";
    // Changed on the same component after its first print: the first recording must still show the
    // old layout, which proves it is a copy and not a view of the live settings.
    c->PadroesBoleto.PadroesBoletoImpresso.LayoutBoleto = "PadraoReciboPersonalizado";
    c->ImprimeBoletosSemPreview();

    ASSERT_EQ(com.impressoes.size(), 2u);
    const auto& p1 = com.impressoes[0];
    EXPECT_EQ(p1.CodigoAgencia, "1234-5");
    EXPECT_EQ(p1.PadroesBoleto.PadroesBoletoImpresso.LayoutBoleto, "CarnetReciboTopo");  // as it was at that print
    EXPECT_EQ(p1.PadroesBoleto.PadroesBoletoEmail.PadroesEmail.EmailFrom.Nome, "Frigorífico Modelo");
    ASSERT_EQ(p1.Documentos.size(), 1u);
    EXPECT_EQ(p1.Documentos[0].NumeroDocumento, "000123-1");
    EXPECT_DOUBLE_EQ(p1.Documentos[0].ValorDocumento, 1500.75);
    EXPECT_EQ(p1.Documentos[0].EnderecosEmailSacado[0].Nome, "Açougue Central");
    EXPECT_TRUE(p1.Documentos[0].CalculaDacNossoNumero);
    const auto& p2 = com.impressoes[1];
    // A size of 1 shows that the document cleared after the first print did not come along.
    ASSERT_EQ(p2.Documentos.size(), 1u);
    EXPECT_EQ(p2.Documentos[0].NumeroDocumento, "000124-1");
    EXPECT_EQ(p2.PadroesBoleto.PadroesBoletoImpresso.LayoutBoleto, "PadraoReciboPersonalizado");

    c->DocumentosCobranca.Clear();
    EXPECT_THROW(c->ImprimeBoletosSemPreview(), Exception);  // nothing to print is not a print
    // Built directly and not through the factory, so it is not tied to the scope's vector. It gets
    // a document so that an empty list is not the reason for the throw.
    auto falha = std::make_unique<TComponenteBoletoGravador>();
    falha->FalhaAoImprimir = "Impressora fora de linha";
    falha->DocumentosCobranca.Add();
    EXPECT_THROW(falha->ImprimeBoletosSemPreview(), Exception);
    // The refused empty print left no recording behind.
    EXPECT_EQ(com.impressoes.size(), 2u);
}
