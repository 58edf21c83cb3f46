// Setting components up for a company: the ini file beside the executable, then the
// company's e-document parameters from the database.
#include "platform/core/Application.h"
#include "platform/edoc/EdocSetup.h"
#include "platform/edoc/testing/EdocFake.h"
#include "support/ScriptedDatabase.h"
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Statements are matched by this fragment, so the column list and the WHERE clause may change
// without touching the scripts, but the tables and their aliases may not.
const QString kSqlParametrosEdoc = QStringLiteral("FROM NORVA_NFE.PARAMETROS P, NORVA_FIS.EMPRESA E, NORVA_MAT.ESTADO ES");

// Gives each test its own executable folder and a scripted database with three companies: one
// complete, one without a logo and one without a row. The tests add the ini files they need, since
// a missing file is a case of its own.
class EdocSetupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The executable's name belongs to the whole process, so the former one is kept here for
        // TearDown to put back.
        exeAnterior_ = Application->ExeName();
        // The ini files are looked for beside this path. The file itself is never created; only
        // its folder counts.
        Application->ExeName(pasta_.filePath("norva_host"));
        // The values in the rows below follow this order, fifteen to a row; a column added here
        // needs a value in both rows.
        const std::vector<Col> colunas = {"UF", "CNPJ", "ARQUIVO_SERVIDORES_HOM", "ARQUIVO_SERVIDORES_PROD",
                                          "DIRETORIO_ESQUEMAS", "DIRETORIO_TEMPLATES", "DIRETORIO_LOG",
                                          "DIRETORIO_XML_DEST", "TIPO_CERTIFICADO", "CAMINHOCERTIFICADO",
                                          "SENHACERTIFICADO", "IDENTIFICACAO_AMBIENTE_NFE", "MENSAGEIRO",
                                          "FUSO_HORARIO", "ARQUIVO_LOGO"};
        // Company 1: a packer in SP with a logo; company 2: a branch in MS without one.
        db_->OnContaining(kSqlParametrosEdoc)
            .WhenParam("P_CODIGO_EMPRESA", 1.0)
            .Returns(colunas, {{"SP", "12345678000199", "hom.ini", "prod.ini", "/esquemas", "/templates/db", "/log",
                                "/xml/db", "A1", "/cert/empresa1.pfx", "Senha#Empresa1", "2", "N", "-03:00",
                                "/logos/empresa1.bmp"}});
        // The null logo is deliberate: it has to read as an empty text and leave the ini file's
        // logo in place.
        db_->OnContaining(kSqlParametrosEdoc)
            .WhenParam("P_CODIGO_EMPRESA", 2.0)
            .Returns(colunas, {{"MS", "98765432000155", "", "", "", "", "", "", "A1", "/cert/empresa2.pfx",
                                "Senha#Empresa2", "1", "M", "-04:00", Null}});
        db_->OnContaining(kSqlParametrosEdoc).WhenParam("P_CODIGO_EMPRESA", 3.0).ReturnsNothing(colunas);
    }
    void TearDown() override { Application->ExeName(exeAnterior_); }

    // Truncate lets a test replace an ini file it has already written. The assertion leaves only
    // this helper, so the test itself would go on after a failed open.
    void GravaIni(const char* nome, const QByteArray& texto)
    {
        QFile f(pasta_.filePath(QString::fromLatin1(nome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(texto);
    }
    void GravaTresIni()
    {
        // The CNPJ and the logo are there to be overruled by the company's, while Ambiente and the
        // folder differ from the database row so a test can tell which source won.
        GravaIni("nfeConfig.ini", "[NFe]\nIntervaloConsulta=5000\nAmbiente=0\nDiretorioXmlDestinatario=/xml/nfe\n"
                                  "CNPJ=00000000000000\nLogotipoEmitente=/logos/ini.bmp\n");
        GravaIni("cteConfig.ini", "[CTe]\nAmbiente=0\nDiretorioXmlTomadorServico=/xml/cte\nModoOperacao=1\n");
        GravaIni("mdfeConfig.ini", "[MDFe]\nDiretorioXmlDestinatario=/xml/mdfe\n");
    }

    // Members outlive TearDown, so the executable's name is restored before this folder is
    // removed.
    QTemporaryDir pasta_;
    ScopedScriptedDatabase db_;
    QString exeAnterior_;
};

} // namespace

TEST_F(EdocSetupTest, IniFirstThenTheCompanysParameters)
{
    GravaTresIni();
    auto nfe = CriaComponenteNFe(1);
    // The file's 0 means production here; the company's row says 2 and is not applied to the
    // component.
    EXPECT_EQ(nfe->Ambiente, TAmbiente::akProducao);              // from the ini file
    // The row holds /xml/db for this folder, so the file's value shows that the database does not
    // overrule it.
    EXPECT_EQ(nfe->DiretorioXmlDestinatario, "/xml/nfe");         // from the ini file
    EXPECT_EQ(nfe->CNPJ, "12345678000199");                       // the company's wins over the file's
    EXPECT_EQ(nfe->UF, "SP");
    EXPECT_EQ(nfe->CaminhoCertificado, "/cert/empresa1.pfx");
    EXPECT_EQ(nfe->SenhaCertificado, "Senha#Empresa1");
    EXPECT_EQ(nfe->DanfeSettings.LogotipoEmitente, "/logos/empresa1.bmp");
    // No ini file mentions this property and it starts out true, as a later test shows, so the
    // set-up itself turns it off.
    EXPECT_FALSE(nfe->AtualizarArquivoServidores);
    const ExecutedStatement* st = db_->Find("FROM NORVA_NFE.PARAMETROS");
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(st->Param("P_CODIGO_EMPRESA"), Variant(1.0));
    EXPECT_FALSE(st->SQL.contains("= 1"));  // bound, never pasted

    auto cte = CriaComponenteCTe(1);
    // The file's ModoOperacao=1 read as the CT-e's own enumeration.
    EXPECT_EQ(cte->ModoOperacao, TspdCTe::moFSDA);
    EXPECT_EQ(cte->GetDiretorioXmlTomadorServico(), "/xml/cte/");
    EXPECT_EQ(cte->CNPJ, "12345678000199");
    EXPECT_EQ(cte->DacteSettings.LogotipoEmitente, "/logos/empresa1.bmp");
}

// Two companies one after the other: each component carries its own company, and the
// process-wide parameters are the last company's.
TEST_F(EdocSetupTest, TwoCompaniesEachGetTheirOwn)
{
    GravaTresIni();
    auto nfe1 = CriaComponenteNFe(1);
    // Company 2 is loaded before company 1's component is checked, so a component that looked at
    // the shared parameters instead of its own copy would now show MS.
    auto nfe2 = CriaComponenteNFe(2);
    EXPECT_EQ(nfe1->CNPJ, "12345678000199");
    EXPECT_EQ(nfe1->UF, "SP");
    EXPECT_EQ(nfe2->CNPJ, "98765432000155");
    EXPECT_EQ(nfe2->UF, "MS");
    EXPECT_EQ(nfe2->CaminhoCertificado, "/cert/empresa2.pfx");
    EXPECT_EQ(nfe2->SenhaCertificado, "Senha#Empresa2");
    // No logo for company 2: the file's logo stays.
    EXPECT_EQ(nfe2->DanfeSettings.LogotipoEmitente, "/logos/ini.bmp");
    EXPECT_EQ(ParametrosEdoc().CNPJ, "98765432000155");
    EXPECT_EQ(ParametrosEdoc().MENSAGEIRO, "M");
    EXPECT_EQ(ParametrosEdoc().ARQUIVO_LOGO, "");
    // Company 1 is asked for while company 2 is the loaded one; the answer must come from the
    // database and not from the shared parameters.
    EXPECT_EQ(LeMensageiroEmpresa(1), "N");
    EXPECT_EQ(ParametrosEdoc().MENSAGEIRO, "M");  // LeMensageiroEmpresa does not touch them
}

// Without its ini file a component stays exactly as it was created, even though the
// company's parameters were read.
TEST_F(EdocSetupTest, WithoutTheIniFileTheComponentIsLeftAsItIs)
{
    // Only the NF-e's file is written, so the CT-e made next finds none.
    GravaIni("nfeConfig.ini", "[NFe]\nDiretorioXmlDestinatario=/xml/nfe\n");
    auto cte = CriaComponenteCTe(1);
    EXPECT_EQ(cte->CNPJ, "");
    EXPECT_EQ(cte->UF, "");
    EXPECT_EQ(cte->CaminhoCertificado, "");
    EXPECT_EQ(cte->SenhaCertificado, "");
    EXPECT_EQ(cte->DacteSettings.LogotipoEmitente, "");
    // Still at its starting value, which shows that the set-up stopped before changing anything,
    // not merely that the texts were empty.
    EXPECT_TRUE(cte->AtualizarArquivoServidores);
    EXPECT_EQ(ParametrosEdoc().CNPJ, "12345678000199");
}

TEST_F(EdocSetupTest, TheNativeScreensThreeComponents)
{
    GravaIni("nfeConfig.ini", "[NFe]\nDiretorioXmlDestinatario=/xml/nfe\n");
    // The CT-e in the middle has no file; it must be passed over without keeping the MDF-e after
    // it from being set up.
    GravaIni("mdfeConfig.ini", "[MDFe]\nDiretorioXmlDestinatario=/xml/mdfe\nModoOperacao=1\n");
    TspdNFe nfe;
    TspdCTe cte;
    TspdMDFe mdfe;
    configurarComponentesNativos(2, nfe, cte, mdfe);
    EXPECT_EQ(nfe.CNPJ, "98765432000155");
    EXPECT_EQ(nfe.DiretorioXmlDestinatario, "/xml/nfe");
    EXPECT_EQ(cte.CNPJ, "");  // no cteConfig.ini
    EXPECT_EQ(mdfe.CNPJ, "98765432000155");
    EXPECT_EQ(mdfe.UF, "MS");
    // The same 1 that is moFSDA for a CT-e is moContingencia for an MDF-e: the number has a
    // meaning only within its component.
    EXPECT_EQ(mdfe.ModoOperacao, TspdMDFe::moContingencia);
    EXPECT_EQ(mdfe.GetDiretorioXmlDestinatario(), "/xml/mdfe/");
    // The parameters are read once and shared by the three components, so they cannot end up with
    // different data.
    EXPECT_EQ(db_->Count("FROM NORVA_NFE.PARAMETROS"), 1);
}

TEST_F(EdocSetupTest, CompanyWithoutParametersGivesEmptyTexts)
{
    GravaTresIni();
    auto nfe = CriaComponenteNFe(3);
    // The file's CNPJ of zeros is overwritten with an empty text. Only the logo is treated
    // otherwise: an empty one leaves the file's value.
    EXPECT_EQ(nfe->CNPJ, "");
    EXPECT_EQ(nfe->UF, "");
    EXPECT_EQ(nfe->CaminhoCertificado, "");
    EXPECT_EQ(nfe->DiretorioXmlDestinatario, "/xml/nfe");
    EXPECT_EQ(ParametrosEdoc().MENSAGEIRO, "");
}

TEST_F(EdocSetupTest, DatabaseFailurePropagatesAndKeepsThePreviousParameters)
{
    GravaTresIni();
    // Company 1 is loaded first so there is something to lose when the next load fails.
    carregarParametrosEdoc(1);
    db_->OnContaining(kSqlParametrosEdoc).WhenParam("P_CODIGO_EMPRESA", 9.0).Fails("ORA-00942: table or view does not exist");
    EXPECT_THROW(CriaComponenteNFe(9), EDatabaseError);
    // The shared parameters may be replaced only after the query has succeeded; clearing them
    // beforehand would leave them empty here.
    EXPECT_EQ(ParametrosEdoc().CNPJ, "12345678000199");
}

// A set-up component forwards to the installed implementation with the company's data.
TEST_F(EdocSetupTest, ConfiguredComponentCallsTheInstalledImplementation)
{
    GravaTresIni();
    ScopedEdocFake sefaz;
    sefaz.Responde("ConsultarCT", "<retConsSitCTe/>");
    auto cte = CriaComponenteCTe(2);
    EXPECT_EQ(cte->ConsultarCT("50261298765432000155570010000000011000000010"), "<retConsSitCTe/>");
    const TChamadaEdoc* c = sefaz.Ultima("ConsultarCT");
    ASSERT_NE(c, nullptr);
    // Both sources meet in this text: Ambiente=0 and ModoOperacao=1 come from the ini file,
    // although the company's row says 1 for the environment, and the rest comes from the row.
    EXPECT_EQ(c->Configuracao,
              "CNPJ=98765432000155;UF=MS;Ambiente=0;ModoOperacao=1;CaminhoCertificado=/cert/empresa2.pfx;SenhaCertificado=****");
    EXPECT_FALSE(sefaz.Descreve().contains("Senha#Empresa2"));
}

TEST_F(EdocSetupTest, TimeZoneOfAState)
{
    // Unlike the parameters, this statement is matched by its text as a whole, so a change in its
    // wording has to be made here too.
    db_->On("select fuso_horario from norva_mat.estado where uf = :pUF").WhenParam("pUF", "MS").Returns({"FUSO_HORARIO"}, {{"-04:00"}});
    db_->On("select fuso_horario from norva_mat.estado where uf = :pUF").WhenParam("pUF", "XX").ReturnsNothing({"FUSO_HORARIO"});
    EXPECT_EQ(BuscaFusoHorarioUF("MS"), "-04:00");
    // An unknown state is not an error: no row gives an empty text, which the caller has to
    // expect.
    EXPECT_EQ(BuscaFusoHorarioUF("XX"), "");
}

// A component that cannot read its own ini file reaches the caller; nothing is set.
TEST_F(EdocSetupTest, BadIniFileReachesTheCaller)
{
    // 9 is no valid mode. The valid folder stands before it, so the test can see whether values
    // read ahead of the bad one were applied.
    GravaIni("cteConfig.ini", "[CTe]\nDiretorioXmlTomadorServico=/xml/cte\nModoOperacao=9\n");
    TspdCTe cte;
    // configurarCTeNativo takes no company and uses the parameters already loaded, so they must be
    // read first.
    carregarParametrosEdoc(1);
    try {
        configurarCTeNativo(cte);
        FAIL() << "no exception";
    } catch (const EspdComponentException& e) {
        EXPECT_TRUE(e.Message().contains("ModoOperacao")) << e.what();
        EXPECT_TRUE(e.Message().contains("cteConfig.ini")) << e.what();
    }
    // Company 1's CNPJ was loaded and ready, so an empty one shows that the failure came before
    // the company's data was applied.
    EXPECT_EQ(cte.CNPJ, "");
    EXPECT_EQ(cte.DiretorioXmlTomadorServico, "");
}
