/*
 * Registers scripted answers for the SQL that the screen runs, prepares the fake SEFAZ component
 * and hands tests a screen loaded with the run's certificate. The certificate is made once per
 * suite, while the scripts and the folder belong to one test. Answers given through Do read the
 * fixture's members when the statement runs, so a test changes the company's state by assigning a
 * member before the screen queries it. A derived fixture calls this SetUp first and then adds its
 * own answers.
 */
#pragma once
// What the native screen's tests share: the scripted database with the company's
// parameters, the scripted components, a certificate made for the run, a private host
// folder ("nfeConfig.ini") and temporary folder ("eDOC.ini"), and the printers.
#include "edoc/native/U_eDoc_Nativo.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/edoc/testing/EdocFake.h"
#include "platform/edoc/testing/RespostasSefaz.h"
#include "platform/os/Printers.h"
#include "platform/ui/testing/GTest.h"
#include "support/AmbienteTeste.h"
#include "support/ScriptedDatabase.h"
#include "tests/support/TestCerts.h"
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <memory>

// These fragments are matched against the text of the executed SQL, so a change to the FROM list
// or its spacing in the screen's query has to be repeated here.
inline const QString kSqlRomaneioNativo = QStringLiteral("FROM NORVA_MAT.NOTA_SAIDA NS, NORVA_NFE.NOTA_FISCAL NF, NORVA_VEN.PEDIDO PE");
inline const QString kSqlParametrosNativo = QStringLiteral("FROM NORVA_NFE.PARAMETROS P, NORVA_FIS.EMPRESA E, NORVA_FIN.PARAMETROS PF");
inline const QString kSqlVendasNativo = QStringLiteral("FROM NORVA_VEN.PARAMETROS PV, NORVA_FIS.EMPRESA E");
inline const QString kSqlDiasCertificadoNativo = QStringLiteral("TRUNC(:VALIDADE) - TRUNC(SYSDATE)");

// The order is a contract with NotasRomaneioNativo, which fills rows by position. Tests also write
// by index (6 is FORMA_EMISSAO) or append a tenth column, so a new column belongs at the end.
inline const std::vector<Col> kColunasRomaneioNativo = {
    Col("SEL", ftInteger),          Col("ID_NOTA_FISCAL", ftFloat),     Col("CODIGO_EMPRESA", ftFloat),
    Col("NUMERO_DOCUMENTO", ftFloat), Col("SEQUENCIAL_ROMANEIO", ftFloat), Col("SITUACAO", ftString, 1),
    Col("FORMA_EMISSAO", ftInteger), Col("REENTREGA", ftString, 3),     Col("NOME_DEST", ftString, 60)};

// n invoices of load list 900; the mark starts as the situation says (P and D: 1).
inline ScriptRows NotasRomaneioNativo(int n, const QString& situacao = QStringLiteral("D"))
{
    // With n = 2 and the default situation this gives invoices 7001 and 7002, numbered 1501 and
    // 1502, both ticked. With situation A the same rows come unticked, and n = 0 gives an empty
    // list.
    ScriptRows linhas;
    for (int i = 1; i <= n; ++i)
        linhas.push_back({situacao == QStringLiteral("P") || situacao == QStringLiteral("D") ? 1 : 0, 7000.0 + i, 1.0,
                          1500.0 + i, 900.0, situacao, 1, QStringLiteral("Não"), QStringLiteral("CLIENTE %1").arg(i)});
    return linhas;
}

class NativoTeste : public ::testing::Test {
protected:
    // Makes a self-signed certificate and its key, then packs both into the password-protected
    // file that the components load. The second step is skipped when the first reports an error,
    // so err keeps the first failure's text.
    static void SetUpTestSuite()
    {
        certificados_ = new QTemporaryDir;
        QString err = TestCerts::RunOpenssl(certificados_->path(),
                                            {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", "empresa.key", "-out",
                                             "empresa.crt", "-days", "30", "-subj", "/CN=FRIGORIFICO TESTE LTDA:12345678000199"});
        if (err.isEmpty())
            err = TestCerts::RunOpenssl(certificados_->path(), {"pkcs12", "-export", "-in", "empresa.crt", "-inkey", "empresa.key",
                                                               "-out", "empresa.pfx", "-passout", "pass:S3nh@-A1"});
        // The outcome is kept as a flag because SetUp asserts it, which makes a test fail at its
        // start instead of later on a certificate that is not there.
        certificadoPronto_ = err.isEmpty();
        if (!certificadoPronto_) fprintf(stderr, "openssl: %s\n", qPrintable(err));
    }
    static void TearDownTestSuite()
    {
        // Deleting the object also removes the folder with the generated key. The pointer goes
        // back to null because the next suite built on this fixture creates its own folder.
        delete certificados_;
        certificados_ = nullptr;
    }
    static QString Certificado() { return certificados_->filePath(QStringLiteral("empresa.pfx")); }

    void SetUp() override
    {
        // A failed ASSERT leaves this function but not a derived SetUp that called it, so derived
        // fixtures check HasFatalFailure before going on.
        ASSERT_TRUE(pasta_.isValid());
        ASSERT_TRUE(certificadoPronto_);
        hostNaPasta_.emplace(pasta_.path());
        impressoras_->Installed = {QStringLiteral("Expedicao"), QStringLiteral("Faturamento")};
        // Do runs the lambda at execution time and so sees the current pais_, whereas the rows
        // given to Returns are fixed when they are registered.
        db_->OnContaining(QStringLiteral("SELECT CODIGO_PAIS_EMPRESA FROM NORVA.CONFIG_NORVA")).Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("CODIGO_PAIS_EMPRESA", ftInteger)}, {{pais_}});
        });
        db_->OnContaining(QStringLiteral("FROM NORVA_RH.FUNCIONARIO WHERE UPPER(USERNAME)")).Returns({Col("ID_ENTIDADE", ftFloat)}, {{77.0}});
        db_->OnContaining(QStringLiteral("FROM NORVA.USUARIO_PREFERENCIAS"))
            .ReturnsNothing({Col("ID_USUARIO_PREFERENCIAS", ftFloat), Col("UTILIZA_IMPRESSAO_EDOC", ftInteger),
                             Col("IMPRESSORA", ftString, 100), Col("ID_ENTIDADE", ftFloat)});
        db_->OnContaining(QStringLiteral("SELECT NVL(permite_contigencia_FSDA, 1) PERMITE")).Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("PERMITE", ftInteger)}, {{permiteFSDA_}});
        });
        // The contingency reasons have blanks around the separator and a separator at the end: cut
        // at the semicolons they give two reasons and an empty piece. The password contains
        // characters that have a meaning in a query string.
        db_->OnContaining(kSqlParametrosNativo).Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows(
                {Col("CODIGO_EMPRESA", ftFloat), Col("EDOC_HOST", ftString, 60), Col("EDOC_PORTA", ftString, 6),
                 Col("EDOC_GRUPO", ftString, 30), Col("EDOC_USUARIO", ftString, 30), Col("EDOC_SENHA", ftString, 30),
                 Col("EDOC_DELIMITADOR", ftString, 3), Col("CNPJ", ftString, 14), Col("EDOC_MOTIVOS_CONTINGENCIA", ftString, 400),
                 Col("QTD_DIAS_NOTIFICACAO", ftInteger), Col("ATIVA_CONTROLE_EPEC", ftInteger),
                 Col("CONTROLE_EPEC_INTERVALO", ftInteger), Col("ARQUIVO_LOGO", ftString, 200), Col("ARQUIVO_RTM", ftString, 200)},
                {{1.0, host_, porta_, "MATRIZ", "edoc", "s3nha&x=1", "|", "12345678000199",
                  "Falha de comunicação; Sem internet ;", aviso_, ativaEpec_, intervaloEpec_, "", ""}});
        });
        db_->OnContaining(kSqlVendasNativo).Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("UTILIZA_MONITORAMENTO_VIAGEM", ftInteger), Col("UTILIZA_NFE", ftInteger),
                                           Col("INTEGRA_SAFE_TRACE", ftInteger)},
                                          {{0, utilizaNFe_, 0}});
        });
        // The days left come from dias_ and not from the generated certificate, which is made for
        // 30 days, so a test can move the expiry freely.
        db_->OnContaining(kSqlDiasCertificadoNativo).Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("DIAS", ftInteger)}, {{dias_}});
        });
        db_->OnContaining(QStringLiteral("SELECT COUNT(*) QTDE FROM NORVA_NFE.NOTA_FISCAL NF")).Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("QTDE", ftInteger)}, {{pendentesEpec_}});
        });
        db_->OnContaining(QStringLiteral("SELECT DISTINCT CV.ID_CTE_VIAGEM")).Returns({Col("ID_CTE_VIAGEM", ftFloat)}, {});
        db_->OnContaining(QStringLiteral("SELECT COUNT(*) QTDE FROM NORVA_FIS.MDFE M")).Returns({Col("QTDE", ftInteger)}, {{0}});
        db_->OnContaining(QStringLiteral("DELETE NORVA.CLAUSULA_IN WHERE CHAVE = :Chave")).Affects(0);
        db_->OnContaining(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN")).Affects(1);
        sefaz_.Responde(QStringLiteral("StatusDoServico"), RespostaStatusServico(TDocumentoSefaz::dsNFe));
        sefaz_.Responde(QStringLiteral("StatusDoServicoMDFe"), RespostaStatusServico(TDocumentoSefaz::dsMDFe));
    }
    // Releases the host folder while the scripts and pasta_ still exist; left to the destructors,
    // it would go after the scripts.
    void TearDown() override { hostNaPasta_.reset(); }

    // A screen as the dispatcher hands it out: its components with the company's
    // certificate and state.
    std::unique_ptr<TF_eDoc_Nativo> Tela(const QString& uf = QStringLiteral("SP"))
    {
        auto f = std::make_unique<TF_eDoc_Nativo>(static_cast<TComponent*>(nullptr));
        // The list's type is spelled out so that the three component pointers convert to their
        // common base and can share one loop.
        for (TspdComponenteEdoc* c : std::initializer_list<TspdComponenteEdoc*>{f->spdNFe.get(), f->spdCTe.get(), f->spdMDFe.get()}) {
            c->UF = uf;
            c->CaminhoCertificado = Certificado();
            c->SenhaCertificado = QStringLiteral("S3nh@-A1");
        }
        return f;
    }
    // A screen on its trip page alone, the trips read.
    std::unique_ptr<TF_eDoc_Nativo> TelaViagem()
    {
        auto f = Tela();
        for (TTabSheet* t : {f->TabSheetNFe, f->TabSheetCTe, f->TabSheetNFSe, f->TabSheetRomaneio, f->TabSheetOrdemCompra, f->TabSheetMDFe})
            t->TabVisible(false);
        f->TabSheetViagem->TabVisible(true);
        f->PageControl1->ActivePage(f->TabSheetViagem);
        // Closed and reopened so that the rows come from the answer registered now; ViagensDosCTes
        // therefore has to be called before this.
        f->Q_Viagem->Close();
        f->Q_Viagem->Open();
        return f;
    }
    // The trips' grid (Q_Viagem): one row a CT-e of `ctes` as they are when the grid opens,
    // ticked as the CT-e says, of trip 40 and company 1, numbered its id + `numero`.
    template <class CTe>
    void ViagensDosCTes(const std::vector<CTe>& ctes, double numero)
    {
        // The vector is captured by reference: it must outlive the last opening of the grid, and a
        // change to it shows at the next opening. A CT-e with id 10 and numero 500 gets document
        // number 510.
        db_->OnDataSet(QStringLiteral("Q_Viagem")).Do([&ctes, numero](const ExecutedStatement&) {
            ScriptRows l;
            for (const CTe& c : ctes) l.push_back({c.sel, c.id, 40.0, c.id + numero, 1.0});
            return ScriptAnswer::MakeRows({Col("SEL", ftInteger), Col("ID_CTE", ftFloat), Col("ID_CTE_VIAGEM", ftFloat),
                                           Col("NUMERO_DOCUMENTO", ftFloat), Col("CODIGO_EMPRESA", ftFloat)},
                                          l);
        });
    }
    void RomaneioCom(ScriptRows linhas)
    {
        db_->OnContaining(kSqlRomaneioNativo).Returns(kColunasRomaneioNativo, std::move(linhas));
    }

    static inline QTemporaryDir* certificados_ = nullptr;
    static inline bool certificadoPronto_ = false;
    // Declared before hostNaPasta_, which is given its path, so the folder is destroyed after it.
    QTemporaryDir pasta_;
    std::optional<HostNaPasta> hostNaPasta_;
    ScopedScriptedDatabase db_;
    DialogScript dialogs_;
    ModalScript modal_;
    ScopedEdocFake sefaz_;
    ScopedPrinterService impressoras_;
    int pais_ = 1058;
    // A Variant, so that a test can also script the column as null.
    Variant aviso_ = 50;
    int dias_ = 200;
    int utilizaNFe_ = 1;
    int permiteFSDA_ = 1;
    int ativaEpec_ = 0;
    int intervaloEpec_ = 0;
    int pendentesEpec_ = 0;
    QString host_ = QStringLiteral("127.0.0.1");
    QString porta_ = QStringLiteral("9");
};
