// The certificate expiry warning and the screen's small checks.
#include "edoc/manager/U_eDoc.h"
#include "platform/db/Query.h"
#include "platform/ui/testing/GTest.h"
#include "support/ScriptedDatabase.h"
#include "tests/support/HttpTestServer.h"
#include <gtest/gtest.h>

namespace {

TComponent* const kSemDonoVerificacoes = nullptr;

// The database and the server answer from vencimento_, dias_ and limite_ at the moment they are
// asked, so a test changes these fields and then runs the check. limite_ must be set before
// Tela(), which reads the settings; dias_ and vencimento_ only have to be set before
// VerificaVencimentoCertificado.
class EdocVerificacoesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server_.Listen());
        server_.Handler = [this](const HttpTestRequest& r) {
            HttpTestResponse resp;
            // The group and CNPJ must appear in the target as well as in the cookie. Other
            // requests, such as the same one for cte, get a 404, which serves as the failing
            // manager.
            if (r.target != "/ManagerAPIWeb/nfe/modo?GETVENCIMENTOCERTIFICADO&Grupo=MATRIZ&CNPJ=12345678000199"
                || r.Header("cookie") != "ManagerAPIWeb=cnpj=12345678000199&grupo=MATRIZ&usuario=edoc&senha=s3nha;") {
                resp.status = 404;
                return resp;
            }
            resp.body = vencimento_.toUtf8();
            return resp;
        };
        db_->OnContaining("CI.CHAVE = 14) AND NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL")
            .Returns({Col("SEL", ftInteger), Col("ID_NOTA_FISCAL", ftFloat), Col("CODIGO_EMPRESA", ftFloat)}, {{1, 10.0, 3.0}});
        // The row is built on each execution, so the limit and the port are current for every new
        // screen.
        db_->OnContaining("FROM NORVA_NFE.PARAMETROS P, NORVA_FIS.EMPRESA E, NORVA_FIN.PARAMETROS PF").Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows(
                {Col("CODIGO_EMPRESA", ftFloat), Col("EDOC_HOST", ftString, 60), Col("EDOC_PORTA", ftString, 6),
                 Col("EDOC_GRUPO", ftString, 30), Col("EDOC_USUARIO", ftString, 30), Col("EDOC_SENHA", ftString, 30),
                 Col("EDOC_DELIMITADOR", ftString, 3), Col("CNPJ", ftString, 14), Col("QTD_DIAS_NOTIFICACAO", ftInteger)},
                {{3.0, "127.0.0.1", QString::number(server_.Port()), "MATRIZ", "edoc", "s3nha", "|", "12345678000199", limite_}});
        });
        db_->OnContaining("SELECT CODIGO_PAIS_EMPRESA FROM NORVA.CONFIG_NORVA").Returns({Col("CODIGO_PAIS_EMPRESA", ftInteger)}, {{1058}});
        // The database counts the days left; the test says how many for the reply's date.
        db_->OnContaining("TRUNC(TO_DATE(:DATA_VENCIMENTO").Do([this](const ExecutedStatement& st) {
            // The reply's text must reach the database unchanged as the bind value. The check runs
            // only when the day count is queried.
            EXPECT_EQ(st.Param("DATA_VENCIMENTO").ToString(), vencimento_);
            return ScriptAnswer::MakeRows({Col("DIAS", ftInteger)}, {{dias_}});
        });
    }
    // The order matters: the load list supplies the company for the settings, and the settings
    // supply the address and cookie for the certificate request.
    std::unique_ptr<TF_eDoc> Tela()
    {
        auto f = std::make_unique<TF_eDoc>(kSemDonoVerificacoes);
        f->Q_Romaneio->Open();
        f->setarParametrosEDoc();
        return f;
    }

    ScopedScriptedDatabase db_;
    DialogScript dialogs_;
    HttpTestServer server_;
    QString vencimento_ = QStringLiteral("30/04/2026 23:59:00");
    int dias_ = 0;
    Variant limite_;  // null: 50 days
};

} // namespace


TEST_F(EdocVerificacoesTest, CertificateDaysTable)
{
    struct Caso {
        int dias;
        Variant limite;
        const char* mensagem;
        bool vermelho;
    };
    // The warning starts strictly below the limit: with the default of 50, 50 days are silent and
    // 49 warn. A limit of 15 from the settings replaces it, so 20 days are silent and 14 warn.
    // Zero and negative counts have texts of their own.
    const Caso casos[] = {
        {50, Variant(), "", false},
        {49, Variant(), "Faltam 49 Dia(s) para vencer o Certificado Digital!", true},
        {1, Variant(), "Faltam 1 Dia(s) para vencer o Certificado Digital!", true},
        {0, Variant(), "O Certificado Digital Vence Hoje!", true},
        {-1, Variant(), "O Certificado Digital expirou!", true},
        {20, Variant(15), "", false},
        {14, Variant(15), "Faltam 14 Dia(s) para vencer o Certificado Digital!", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dias);
        dias_ = c.dias;
        limite_ = c.limite;
        // A new screen for each case reads the new limit and carries over neither the caption nor
        // the red colour of the case before.
        auto f = Tela();
        f->VerificaVencimentoCertificado(QStringLiteral("nfe"));
        EXPECT_EQ(f->lblInfoCertificado->Caption(), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(f->lblInfoDataCertificado->Caption(), vencimento_);
        // Comparing both ways also fails when the date turns red without a warning.
        EXPECT_EQ(f->lblInfoDataCertificado->Font().Color() == clRed, c.vermelho);
    }
}

// Two failures are kept apart: an empty reply is explained in the caption, while a refused request
// is reported in a dialog. Neither raises to the caller.
TEST_F(EdocVerificacoesTest, NoDateOrNoManagerNeverStopsTheScreen)
{
    vencimento_.clear();
    auto f = Tela();
    f->VerificaVencimentoCertificado(QStringLiteral("nfe"));
    EXPECT_EQ(f->lblInfoCertificado->Caption(), "Data de Validade do Certificado não encontrada!");
    dialogs_.ExpectContaining(QStringLiteral("Não foi possível localizar o certificado digital. Favor verifique o cadastro no Manager eDoc!\r"));
    f->VerificaVencimentoCertificado(QStringLiteral("cte"));  // the fake knows no such request: 404
    // The caption left by the first call must be cleared, or it would describe the wrong failure.
    EXPECT_EQ(f->lblInfoCertificado->Caption(), "");
}

TEST_F(EdocVerificacoesTest, ThePanelTakesTheLogsPlaceAndHoldsTheCommands)
{
    auto f = Tela();
    f->exibirPainelComunicacao(true, QStringLiteral("Atenção! curto"));
    EXPECT_TRUE(f->pnlStatusComunicacaoManager->Visible());
    EXPECT_FALSE(f->GroupBoxProgresso->Visible());
    EXPECT_FALSE(f->GroupBoxEdoc->Visible());
    EXPECT_FALSE(f->btnEnvia->Enabled());
    EXPECT_TRUE(f->btnComprovante->Enabled());  // the auxiliary buttons stay usable
    // A short text is moved down by two blank lines and shown at size 12. The 120-character one
    // below gets no padding and size 8.
    EXPECT_EQ(f->MemoMensagemFalhaComunicacao->Text(), "\r\n\r\nAtenção! curto");
    EXPECT_EQ(f->MemoMensagemFalhaComunicacao->Font().Size(), 12);
    const QString longo(120, QLatin1Char('x'));
    f->exibirPainelComunicacao(true, longo);
    EXPECT_EQ(f->MemoMensagemFalhaComunicacao->Text(), longo);
    EXPECT_EQ(f->MemoMensagemFalhaComunicacao->Font().Size(), 8);
    // Hiding the panel must also give back the sending button that showing it had disabled.
    f->exibirPainelComunicacao(false, QString());
    EXPECT_FALSE(f->pnlStatusComunicacaoManager->Visible());
    EXPECT_TRUE(f->btnEnvia->Enabled());
}

// Codes of two letters written side by side start at odd positions, counted from 1, so a match at
// an even position would straddle two of them. Case does not matter, and an empty code is
// accepted.
TEST_F(EdocVerificacoesTest, AStateCodeIsFoundAtAnOddPositionOfTheCodes)
{
    // The first occurrence at an odd position counts: also "FN", "S" and "SPM".
    for (const char* uf : {"", "SP", "pr", "Df", "TO", "RO", "AC", "FN", "S", "SPM"}) EXPECT_TRUE(TF_eDoc::ufValida(QString::fromLatin1(uf))) << uf;
    for (const char* uf : {"GR", "JR", "EX", "XX", "P"}) EXPECT_FALSE(TF_eDoc::ufValida(QString::fromLatin1(uf))) << uf;
}

TEST_F(EdocVerificacoesTest, AParalysedServiceNeedsTheWord)
{
    auto f = Tela();
    // The number 108 alone is not enough. The word decides, in any mix of capitals, and the number
    // then selects the message.
    EXPECT_FALSE(f->verificaServicoParalisado(QStringLiteral("108 - servico fora")));
    EXPECT_TRUE(f->verificaServicoParalisado(QStringLiteral("108 - Servico Paralisado Momentaneamente")));
    EXPECT_TRUE(f->verificaServicoParalisado(QStringLiteral("109 - Servico PARALISADO sem previsao")));
    const TRtfText log = f->RichProgresso->Content();
    // Three calls leave two entries, so the refused one logged nothing. The check is fatal because
    // the entries are indexed next.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0][0].Text, "SEFAZ: Serviço paralizado Momentaneamente");
    EXPECT_EQ(log[1][0].Text, "SEFAZ: Serviço paralizado sem Previsão");
    EXPECT_EQ(log[1][0].Color, clRed);
}

TEST_F(EdocVerificacoesTest, DisablingAModeEntryOnce)
{
    auto f = Tela();
    f->carregarModosCTe();
    f->comboModo->ItemIndex(1);
    f->desabilitaItemCombo(f->comboModo, 1, true);  // FS-DA permitted: nothing
    EXPECT_EQ(f->comboModo->Items().Strings(1), "FS-DA");
    // The permission is on until this line, which is why the call above left the entry alone.
    f->vPermiteContigenciaFSDA = false;
    f->desabilitaItemCombo(f->comboModo, 1, true);
    // The repeated call must not append the suffix a second time.
    f->desabilitaItemCombo(f->comboModo, 1, true);
    f->desabilitaItemCombo(f->comboModo, 9, true);
    EXPECT_EQ(f->comboModo->Items().Strings(1), "FS-DA (Desabilitado)");
    EXPECT_EQ(f->comboModo->Tag(), -1);
}

TEST_F(EdocVerificacoesTest, RuralProducerSeries)
{
    // Both ends of the range are allowed, 920 and 969, and 970 is the first number refused above
    // it. With the flag false the range is not applied, so series 1 passes.
    EXPECT_NO_THROW(TF_eDoc::validaSerieProdutorRural(920, true));
    EXPECT_NO_THROW(TF_eDoc::validaSerieProdutorRural(969, true));
    EXPECT_NO_THROW(TF_eDoc::validaSerieProdutorRural(1, false));
    try {
        TF_eDoc::validaSerieProdutorRural(970, true);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Atenção! Série 970 não permitida para emitente Pessoa Física. Para este tipo de emitente utilize série entre 920 e 969");
    }
}
