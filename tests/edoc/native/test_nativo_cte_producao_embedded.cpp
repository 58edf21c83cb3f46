// The native screen's CT-e and MDF-e through the production components and the SEFAZ
// homologation stand-in, over the embedded database: a CT-e sent from the CT-e tab is
// authorised with its protocol and processed XML stored, then cancelled by its event; a
// CT-e whose text lacks a required field is refused by the component before anything is
// sent, stays in processing with the field named in its log line, and goes out once
// mended and resolved; two MDF-e sent from the MDF-e tab are authorised, then one closed
// and the other cancelled by their events.
#include "edoc/native/U_eDocNFeCancelamento.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "platform/core/Application.h"
#include "platform/db/Query.h"
#include "platform/edoc/cte/CTeProducao.h"
#include "platform/edoc/cte/ProducaoDocumento.h"
#include "platform/edoc/mdfe/MDFeProducao.h"
#include "platform/edoc/nfe/NFeChaveAcesso.h"
#include "platform/edoc/sefaz/SefazHomologacao.h"
#include "platform/os/Printers.h"
#include "platform/os/Shell.h"
#include "platform/report/Report.h"
#include "platform/ui/testing/GTest.h"
#include "tests/edoc/EdocStandInFixture.h"
#include "tests/platform/edoc/LeituraPdfTeste.h"
#include "tests/support/TestCerts.h"
#include "support/AmbienteTeste.h"
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <sqlite3.h>

namespace {

// The files the screen opens ("open" of the desktop), kept instead of started.
class TAbridorProducaoNativo : public IShellRunner {
public:
    QStringList abertos;
    bool StartDetached(const TShellCommand& c) override
    {
        if (!c.Arguments.isEmpty()) abertos << c.Arguments.back();
        return true;
    }
    int RunAndWait(const TShellCommand&, int, QString*) override { return 0; }
};

// The preview of the screen: the merged PDF it opens, read back.
template <class F>
QString PreviewProducaoNativo(F&& preview)
{
    auto abridor = std::make_shared<TAbridorProducaoNativo>();
    SetShellRunner(abridor);
    preview();
    SetShellRunner(nullptr);
    return abridor->abertos.size() == 1 ? TextoPdfTeste(abridor->abertos[0]) : QStringLiteral("aberto(s): ") + abridor->abertos.join(QLatin1Char(','));
}

QString ChaveEmGruposProducaoNativo(const QString& chave)
{
    QStringList grupos;
    for (int i = 0; i < chave.size(); i += 4) grupos << chave.mid(i, 4);
    return grupos.join(QLatin1Char(' '));
}

const int kIdCTeProducao = 9301;

class ProducaoNativoEmbutido : public EdocStandInTest {
protected:
    void SetUp() override
    {
        EdocStandInTest::SetUp();
        const QString p = pasta_.path();
        QString erro = TestCerts::MakeSelfSigned(p, QStringLiteral("servidor"));
        if (erro.isEmpty())
            erro = TestCerts::RunOpenssl(p, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "a1.key", "-out", "a1.crt", "-days", "2",
                                             "-subj", "/CN=FRIGORIFICO VALE DO CAPIM LTDA:11444777000161"});
        if (erro.isEmpty())
            erro = TestCerts::RunOpenssl(p, {"pkcs12", "-export", "-in", "a1.crt", "-inkey", "a1.key", "-out", "a1.pfx", "-passout", "pass:cert1234"});
        if (!erro.isEmpty()) GTEST_SKIP() << erro.toStdString();
        sefaz_ = std::make_unique<TSefazHomologacao>(pasta_.filePath(QStringLiteral("servidor.crt")), pasta_.filePath(QStringLiteral("servidor.key")),
                                                     pasta_.filePath(QStringLiteral("a1.crt")));
        ASSERT_TRUE(sefaz_->Abre()) << sefaz_->ErroAbertura().toStdString();
        QFile s(pasta_.filePath(QStringLiteral("servidores.ini")));
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        s.write(sefaz_->TextoServidores(pasta_.filePath(QStringLiteral("servidor.crt"))).toUtf8());
        tmp_.emplace(pasta_.path());
    }
    void TearDown() override
    {
        tmp_.reset();
        EdocStandInTest::TearDown();
    }
    // The company's settings of a component, as the dispatcher sets them from the ini
    // file and the e-document parameters.
    void Configura(TspdComponenteEdoc& c) const
    {
        Executa(QStringLiteral("UPDATE NORVA_NFE.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFE = 2 WHERE CODIGO_EMPRESA = 1"));
        c.CNPJ = QStringLiteral("11444777000161");
        c.UF = QStringLiteral("SP");
        c.Ambiente = TAmbiente::akHomologacao;
        c.CaminhoCertificado = pasta_.filePath(QStringLiteral("a1.pfx"));
        c.SenhaCertificado = QStringLiteral("cert1234");
        c.ArquivoServidoresHom = pasta_.filePath(QStringLiteral("servidores.ini"));
    }
    // The key carries the emission form the CT-e is issued in (`tpEmisChave_`).
    QString ChaveCTe() const
    {
        return MontaChaveNFe({QStringLiteral("35"), QStringLiteral("2612"), QStringLiteral("11444777000161"), QStringLiteral("57"), QStringLiteral("1"),
                              QStringLiteral("123"), tpEmisChave_, QStringLiteral("00000123")});
    }
    // One typed, closed CT-e 4.00 of the demo company with its cargo, a vehicle and a
    // driver, and the CT-e view answering its head as the suite's view does for such a
    // row (the stand-in's view carries only the CT-e table's own columns). `semRemetente`
    // leaves the sender's name out (a required field of the layout).
    void CTe(bool semRemetente = false)
    {
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, SITUACAO, TIPO_CTE, TIPO_SERVICO, VERSAO_MODAL, CHAVE_ACESSO, FECHADO,"
                               " NUMERO_CTE, NUMERO_DOCUMENTO, SERIE, MODELO_DOCUMENTO_FISCAL, FORMA_EMISSAO, TOMADOR_PAPEL, ICMS_BASE_CALCULO,"
                               " ICMS_ALIQUOTA, ICMS_VALOR, VALOR_TOTAL_CARGA, VALOR_PRESTACAO_SERVICO_TOTAL, VALOR_PRESTACAO_SERV_RECEBER)"
                               " VALUES (%1, 1, 'D', 0, 0, '4.00', '%2', 1, 123, 123, 1, '57', 1, 0, 1500, 12, 180, 45000, 1500, 1500)")
                    .arg(kIdCTeProducao)
                    .arg(ChaveCTe()));
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_CARGA (ID_CTE_CARGA, ID_CTE, CODIGO_UNIDADE_MEDIDA, TIPO_MEDIDA, QUANTIDADE)"
                               " VALUES (1, %1, '01', 'PESO BRUTO', 12000)")
                    .arg(kIdCTeProducao));
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_VEICULO (ID_CTE_VEICULO, ID_CTE, TIPO_RODADO, PLACA, UF) VALUES (1, %1, '03', 'ABC1D23', 'SP')")
                    .arg(kIdCTeProducao));
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_MOTORISTA (ID_CTE_MOTORISTA, NOME, CPF, ID_CTE) VALUES (1, 'JOAO DA SILVA', '01234567890', %1)")
                    .arg(kIdCTeProducao));
        Vista(semRemetente);
    }
    void Vista(bool semRemetente)
    {
        if (!original_.isEmpty()) {
            ASSERT_EQ(sqlite3_exec(conn_->Handle(), "DROP VIEW \"NORVA_FIS.V_CTE\"", nullptr, nullptr, nullptr), SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(conn_->Handle(), original_.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        }
        const std::pair<const char*, QString> colunas[] = {
            {"EMITENTE_UF_CODIGO_IBGE", "35"}, {"CCT", "00000123"}, {"CFOP", "6353"}, {"CFOP_DESCRICAO", "PRESTACAO DE SERVICO DE TRANSPORTE"},
            {"DATA_EMISSAO_FORMATADA", "2026-12-16T10:00:00"}, {"FUSO_HORARIO", "-03:00"}, {"TIPO_IMPRESSAO", "1"},
            {"CHAVE_ACESSO_DV", ChaveCTe().right(1)}, {"TIPO_AMBIENTE", "2"}, {"PROCESSO_EMISSAO_CTE", "0"},
            {"PROCESSO_EMISSAO_CTE_VERSAO", "NORVA 4.0"}, {"EMITENTE_CIDADE_COD_IBGE", "3550308"}, {"EMITENTE_CIDADE", "SAO PAULO"},
            {"EMITENTE_UF", "SP"}, {"MODAL", "01"}, {"CIDADE_INI_CMUN", "3550308"}, {"CIDADE_INI_XMUN", "SAO PAULO"}, {"CIDADE_INI_UF", "SP"},
            {"CIDADE_FIM_CMUN", "3304557"}, {"CIDADE_FIM_XMUN", "RIO DE JANEIRO"}, {"CIDADE_FIM_UF", "RJ"}, {"RETIRA", "1"},
            {"REM_NAOCONTRIBUINTE_ICMS", "0"}, {"REMETENTE_INSCRICAO_ESTADUAL", "111222333444"}, {"EMITENTE_CNPJ", "11444777000161"},
            {"EMITENTE_INSCRICAO_ESTADUAL", "111222333444"}, {"EMITENTE_RAZAO_SOCIAL", "FRIGORIFICO VALE DO CAPIM LTDA"},
            {"EMITENTE_ENDERECO", "RODOVIA SP 300"}, {"EMITENTE_NUMERO", "KM 12"}, {"EMITENTE_BAIRRO", "DISTRITO INDUSTRIAL"},
            {"EMITENTE_CEP", "01001000"}, {"REGIME_TRIBUTARIO", "3"}, {"REMETENTE_CNPJ", "11444777000161"},
            {"REMETENTE_RAZAO_SOCIAL", semRemetente ? QString() : QStringLiteral("FRIGORIFICO VALE DO CAPIM LTDA")},
            {"REMETENTE_ENDERECO", "RODOVIA SP 300"}, {"REMETENTE_NUMERO", "KM 12"}, {"REMETENTE_BAIRRO", "DISTRITO INDUSTRIAL"},
            {"REMETENTE_CIDADE_COD_IBGE", "3550308"}, {"REMETENTE_CIDADE", "SAO PAULO"}, {"REMETENTE_UF", "SP"},
            {"DESTINATARIO_CNPJ", "33000167000101"}, {"DESTINATARIO_INSCRI_ESTADUAL", "77654321"}, {"DESTINATARIO_ENDERECO", "AVENIDA BRASIL"},
            {"DESTINATARIO_NUMERO", "5000"}, {"DESTINATARIO_BAIRRO", "PENHA"}, {"DESTINATARIO_CIDADE_COD_IBGE", "3304557"},
            {"DESTINATARIO_CIDADE", "RIO DE JANEIRO"}, {"DESTINATARIO_UF", "RJ"}, {"ICMS_SIMPLES_NACIONAL", "0"}, {"ICMS_CST", "00"},
            {"PRODUTO_PREDOMINANTE", "CARNE BOVINA CONGELADA"}, {"MRODO_RNTRC", "12345678"},
        };
        sqlite3* db = conn_->Handle();
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE name = 'NORVA_FIS.V_CTE'", -1, &st, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        QString sql = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        original_ = sql;
        for (const auto& [coluna, valor] : colunas) {
            // An empty column, or one the stand-in's view looks up (the places of the service).
            const QRegularExpression nulo(QStringLiteral("(?:\\bNULL|\\(SELECT [^\\n]*\\)) %1\\b").arg(QLatin1String(coluna)));
            ASSERT_TRUE(sql.contains(nulo)) << coluna;
            sql.replace(nulo, (valor.isEmpty() ? QStringLiteral("NULL") : QLatin1Char('\'') + valor + QLatin1Char('\'')) + QLatin1Char(' ') + QLatin1String(coluna));
        }
        ASSERT_EQ(sqlite3_exec(db, "DROP VIEW \"NORVA_FIS.V_CTE\"", nullptr, nullptr, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sql.toStdString();
    }
    static QString CampoCTe(const char* coluna)
    {
        return Valor(QStringLiteral("SELECT %1 FROM NORVA_FIS.CTE WHERE ID_CTE = %2").arg(QLatin1String(coluna)).arg(kIdCTeProducao));
    }
    // The screen on the CT-e tab with the CT-e listed (and ticked, as a typed one is).
    std::unique_ptr<TF_eDoc_Nativo> TelaCTe()
    {
        auto f = std::make_unique<TF_eDoc_Nativo>(static_cast<TComponent*>(nullptr));
        Configura(*f->spdCTe);
        f->spdCTe->DiretorioXmlTomadorServico = pasta_.filePath(QStringLiteral("xml"));
        LimpaClausulaIn(15);
        InsereClausulaIn(15, Variant(double(kIdCTeProducao)));
        f->TabSheetCTe->TabVisible(true);
        f->PageControl1->ActivePage(f->TabSheetCTe);
        f->Q_Cte->Close();
        f->Q_Cte->Open();
        return f;
    }

    // A closed MDF-e of the demo company in typing (its id is its numeric code): São Paulo
    // to Rio, one NF-e unloaded in Rio, the traction vehicle and one driver.
    static QString ChaveMDFe(int id)
    {
        return MontaChaveNFe({QStringLiteral("35"), QStringLiteral("2612"), QStringLiteral("11444777000161"), QStringLiteral("58"), QStringLiteral("1"),
                              QString::number(id - 9400), QStringLiteral("1"), QString::number(id)});
    }
    static void MDFe(int id)
    {
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, SITUACAO_MDFE, SITUACAO_FECHAMENTO, CHAVE_ACESSO, CHAVE_ACESSO_DIGITO,"
                               " NUMERO_MDFE, SERIE, MODELO_CODIGO_DOCUMENTO, MODAL, DATA_EMISSAO, FORMA_EMISSAO, PROCESSO_EMISSAO, PROCESSO_EMISSAO_VERSAO,"
                               " EMITENTE_TIPO, EMITENTE_CNPJ, EMITENTE_INSCRICAO_ESTADUAL, EMITENTE_RAZAO_SOCIAL, EMITENTE_ENDERECO, EMITENTE_NUMERO,"
                               " EMITENTE_BAIRRO, EMITENTE_MUNICIPIO_CODIGO, EMITENTE_MUNICIPIO, EMITENTE_CEP, EMITENTE_UF, EMITENTE_UF_CODIGO_IBGE,"
                               " TOTAL_QUANTIDADE_NFE, TOTAL_VALOR_MERCADORIA_TRANSP, TOTAL_UNIDADE_MEDIDA_CARGA, TOTAL_PESO_BRUTO_CARGA,"
                               " VEICULO1_CODIGO, VEICULO1_PLACA, VEICULO1_TARA, VEICULO1_CAPACIDADE_KG, VEICULO1_TIPO_RODADO, VEICULO1_TIPO_CARROCERIA,"
                               " VEICULO1_UF) VALUES (%1, 1, 'D', 'F', '%2', '%3', %4, 1, '58', 1, TO_DATE('16/12/2026 09:00:00', 'DD/MM/YYYY HH24:MI:SS'),"
                               " 1, 0, '3.00', 2, '11444777000161', '111222333444', 'FRIGORIFICO VALE DO CAPIM LTDA', 'RODOVIA SP 300', 'KM 12',"
                               " 'DISTRITO INDUSTRIAL', 3550308, 'SAO PAULO', '01001-000', 'SP', 35, 1, 45000, '01', 12000, '7', 'ABC1D23', 9000, 23000,"
                               " '03', '02', 'SP')")
                    .arg(id)
                    .arg(ChaveMDFe(id))
                    .arg(ChaveMDFe(id).right(1))
                    .arg(id - 9400));
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.V_MDFE (ID_MDFE, CODIGO_EMPRESA, TIPO_CARGA, PRODUTO_PREDOMINANTE,"
                               " RNTRC, CEP_INICIAL, CEP_FINAL) VALUES (%1, 1, '5', 'CARNE BOVINA CONGELADA', '12345678', '01001-000', '21012-000')")
                    .arg(id));
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDFE_LOCAL_CARREGAMENTO (ID_MDFE, MUNICIPIO_ID) VALUES (%1, 99501)").arg(id));
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDFE_DOCUMENTO (ID_MDFE, MODELO_TIPO, CHAVE_ACESSO, MUNICIPIO_DESCARREGAMENTO_ID)"
                               " VALUES (%1, 3, '35261211444777000161550010000015001100015003', 99502)")
                    .arg(id));
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDFE_MOTORISTA (ID_MDFE_MOTORISTA, ID_MDFE, NOME, CPF) VALUES (%1, %1, 'JOAO DA SILVA', '012.345.678-90')")
                    .arg(id));
    }
    static QString CampoMDFe(int id, const char* coluna)
    {
        return Valor(QStringLiteral("SELECT %1 FROM NORVA_FIS.MDFE WHERE ID_MDFE = %2").arg(QLatin1String(coluna)).arg(id));
    }
    // The screen with the MDF-e listed on the MDF-e tab and selected.
    std::unique_ptr<TF_eDoc_Nativo> TelaMDFe(std::initializer_list<int> ids)
    {
        auto f = std::make_unique<TF_eDoc_Nativo>(static_cast<TComponent*>(nullptr));
        Configura(*f->spdMDFe);
        f->spdMDFe->DiretorioXmlDestinatario = pasta_.filePath(QStringLiteral("xml"));
        LimpaClausulaIn(16);
        LimpaClausulaIn(1);
        for (int id : ids) {
            InsereClausulaIn(16, Variant(double(id)));
            InsereClausulaIn(1, Variant(double(id)));
        }
        f->Q_MDFe->Close();
        f->Q_MDFe->Open();
        f->Q_MDFeSelecionado->Close();
        f->Q_MDFeSelecionado->Open();
        return f;
    }

    // The cancellation dialog over the screen's selection, answered with the justification
    // and "&OK", as the user confirms it.
    static void ConfirmaCancelamento(ModalScript& modal, const QString& justificativa)
    {
        modal.On(QStringLiteral("TF_eDocNFeCancelamento"), [justificativa](TForm& form) {
            auto& d = dynamic_cast<TF_eDocNFeCancelamento&>(form);
            d.MemoJustificativaCancelamento->Text(justificativa);
            d.SpeedButton3->Click();
            return d.ModalResult();
        });
    }

    QTemporaryDir pasta_;
    QString tpEmisChave_ = QStringLiteral("1");
    std::optional<TmpdirDoTeste> tmp_;
    QString original_;  // the stand-in's own view
    std::unique_ptr<TSefazHomologacao> sefaz_;
    ScopedImplementacaoEdoc producao_{TImplementacaoEdoc{{}, CriaCTeProducao, CriaMDFeProducao}};
    ScopedPrinterService impressoras_;
};

} // namespace

TEST_F(ProducaoNativoEmbutido, ACTeSentFromTheScreenIsAuthorisedStoredAndThenCancelled)
{
    DialogScript dialogs;
    ModalScript modal;
    dialogs.Allow(QStringLiteral("Ocorreu um erro ao tentar executar o processo solicitado."));
    CTe();
    auto f = TelaCTe();
    f->gerenciaEnvioCTe(f->selecionarCTe());
    const QString log = f->RichProgresso->Lines().Text();
    EXPECT_EQ(CampoCTe("SITUACAO"), QStringLiteral("A")) << log.toStdString() << sefaz_->Problemas().join('\n').toStdString();
    const QString protocolo = CampoCTe("NUMERO_PROTOCOLO");
    EXPECT_EQ(protocolo.size(), 15) << log.toStdString();
    EXPECT_FALSE(CampoCTe("DATA_AUTORIZACAO").isEmpty());
    EXPECT_TRUE(CampoCTe("ARQUIVO_CTE").contains(QStringLiteral("<cteProc"))) << CampoCTe("ARQUIVO_CTE").left(200).toStdString();
    EXPECT_TRUE(CampoCTe("ARQUIVO_TX2").contains(QStringLiteral("incluirCTe")));
    EXPECT_TRUE(log.contains(QStringLiteral("Autorizado o uso do CT-e"))) << log.toStdString();
    EXPECT_TRUE(sefaz_->Problemas().isEmpty()) << sefaz_->Problemas().join('\n').toStdString();

    // "Imprime" prints the DACTE of the authorised CT-e from its stored XML.
    std::vector<QString> impressos;
    TRpReport::SetPrintHook([&](TRpReport& r) { impressos.push_back(r.ReportTitle); });
    dialogs.Allow(QStringLiteral("Documentos impressos na impressora padrão!"));
    auto impressao = TelaCTe();
    impressao->marcarCTe(1);  // the user ticks it
    impressao->imprimirCTeSelecionados();
    TRpReport::SetPrintHook(nullptr);
    ASSERT_EQ(impressos.size(), 1u) << impressao->RichProgresso->Lines().Text().toStdString();
    EXPECT_EQ(impressos[0], QStringLiteral("DACTE ") + CampoCTe("CHAVE_ACESSO"));
    // The preview opens the DACTE exported from the stored XML as one PDF.
    if (FaltaLeituraPdfTeste().isEmpty()) {
        const QString texto = PreviewProducaoNativo([&] { impressao->previewCTe(); });
        EXPECT_TRUE(texto.contains(ChaveEmGruposProducaoNativo(CampoCTe("CHAVE_ACESSO")))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(protocolo)) << texto.toStdString();
    }

    // The cancellation by event, with the authorisation's protocol, through the dialog
    // over the ticked CT-e.
    ConfirmaCancelamento(modal, QStringLiteral("Frete contratado em duplicidade"));
    f = TelaCTe();
    f->marcarCTe(1);
    f->gerenciaCancelamentoCTe(f->selecionarCTe());
    EXPECT_EQ(CampoCTe("SITUACAO"), QStringLiteral("C")) << f->RichProgresso->Lines().Text().toStdString();
    EXPECT_EQ(CampoCTe("NUMERO_PROTOCOLO_CANCELAMENTO").size(), 15);
    EXPECT_EQ(CampoCTe("JUSTIFICATIVA_CANCELAMENTO"), QStringLiteral("Frete contratado em duplicidade"));
    EXPECT_TRUE(sefaz_->Problemas().isEmpty()) << sefaz_->Problemas().join('\n').toStdString();
}

TEST_F(ProducaoNativoEmbutido, ACTeLackingARequiredFieldIsNotSentAndGoesOutOnceMended)
{
    DialogScript dialogs;
    ModalScript modal;
    dialogs.Allow(QStringLiteral("Ocorreu um erro ao tentar executar o processo solicitado."));
    CTe(true);
    auto f = TelaCTe();
    f->gerenciaEnvioCTe(f->selecionarCTe());
    const QString log = f->RichProgresso->Lines().Text();
    // In homologation the 4.00 issuer's name is the sender's: the issuer group lacks it.
    EXPECT_TRUE(log.contains(QStringLiteral("TX2 do CT-e recusado: campo obrigatório ausente no grupo emit: um de IEST, xNome"))) << log.toStdString();
    EXPECT_EQ(CampoCTe("SITUACAO"), QStringLiteral("P"));
    EXPECT_TRUE(CampoCTe("NUMERO_PROTOCOLO").isEmpty());
    EXPECT_TRUE(CampoCTe("ARQUIVO_CTE").isEmpty());

    // Mended, resolved (SEFAZ does not know it: back to typing) and sent again.
    Vista(false);
    f->gerenciaResolveCTe(f->selecionarCTe());
    EXPECT_EQ(CampoCTe("SITUACAO"), QStringLiteral("D")) << f->RichProgresso->Lines().Text().toStdString();
    f->Q_Cte->Close();
    f->Q_Cte->Open();
    f->gerenciaEnvioCTe(f->selecionarCTe());
    EXPECT_EQ(CampoCTe("SITUACAO"), QStringLiteral("A")) << f->RichProgresso->Lines().Text().toStdString();
    EXPECT_EQ(CampoCTe("NUMERO_PROTOCOLO").size(), 15);
}

// The user chooses "EPEC" on the CT-e tab, confirms, gives the reason and sends: the
// screen writes the EPEC form with its date and reason into the CT-e, the component
// registers the EPEC at the contingency SVC in place of the CT-e, and the reply 124 leaves
// the CT-e pending. The SVC takes one EPEC per key: sent again, the duplicate is refused
// and the CT-e is not marked authorised.
TEST_F(ProducaoNativoEmbutido, ACTeSentInEpecFromTheScreenIsRegisteredAtTheSvcAndLeftPending)
{
    DialogScript dialogs;
    ModalScript modal;
    dialogs.Allow(QStringLiteral("Ocorreu um erro ao tentar executar o processo solicitado."));
    tpEmisChave_ = QStringLiteral("4");  // the key of a CT-e issued in EPEC
    CTe();
    auto f = TelaCTe();
    f->carregarModosCTe();
    int epec = -1;
    for (int i = 0; i < f->comboModo->Items().Count(); ++i)
        if (f->comboModo->Items()[i] == QStringLiteral("EPEC")) epec = i;
    ASSERT_GE(epec, 0) << f->comboModo->Items().Text().toStdString();
    f->comboModo->ItemIndex(epec);
    dialogs.Expect(QStringLiteral("Deseja realmente mudar o Modo de Transmissão?"), mrYes);
    dialogs.Expect(QStringLiteral("Modo de Emissão alterado com sucesso para Contingência EPEC\rInforme o Motivo da Contingência."));
    f->comboModo->OnCloseUp(f->comboModo);
    ASSERT_EQ(f->spdCTe->ModoOperacao, TspdCTe::moEPEC);
    EXPECT_TRUE(f->GroupBoxMotivoContingencia->Visible());
    f->ComboBoxMotivoContingencia->Items().Add(QStringLiteral("SEFAZ AUTORIZADORA FORA DO AR"));
    f->ComboBoxMotivoContingencia->ItemIndex(f->ComboBoxMotivoContingencia->Items().Count() - 1);

    f->gerenciaEnvioCTe(f->selecionarCTe());
    const QString log = f->RichProgresso->Lines().Text();
    EXPECT_TRUE(sefaz_->Problemas().isEmpty()) << sefaz_->Problemas().join('\n').toStdString();
    EXPECT_EQ(CampoCTe("FORMA_EMISSAO"), QStringLiteral("4")) << log.toStdString();
    EXPECT_FALSE(CampoCTe("CONTINGENCIA_DATA").isEmpty());
    EXPECT_EQ(CampoCTe("CONTINGENCIA_JUSTIFICATIVA"), QStringLiteral("SEFAZ AUTORIZADORA FORA DO AR"));
    EXPECT_EQ(CampoCTe("SITUACAO"), QStringLiteral("P")) << log.toStdString();
    EXPECT_TRUE(CampoCTe("NUMERO_PROTOCOLO").isEmpty()) << "an EPEC is no authorisation";
    EXPECT_TRUE(CampoCTe("DATA_AUTORIZACAO").isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral("124"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("emitida em Contingência EPEC"))) << log.toStdString();
    // The registered event, with the CT-e's reason, kept beside the CT-e's files.
    QFile evento(pasta_.filePath(QStringLiteral("xml/") + ChaveCTe() + QStringLiteral("-epec.xml")));
    ASSERT_TRUE(evento.open(QIODevice::ReadOnly)) << evento.fileName().toStdString() << log.toStdString();
    const QString textoEvento = QString::fromUtf8(evento.readAll());
    EXPECT_TRUE(textoEvento.contains(QStringLiteral("<tpEvento>110113</tpEvento>"))) << textoEvento.toStdString();
    EXPECT_TRUE(textoEvento.contains(QStringLiteral("<xJust>SEFAZ AUTORIZADORA FORA DO AR</xJust>"))) << textoEvento.toStdString();

    // Put back to typing and sent again in EPEC: the SVC refuses the second EPEC of the key.
    Executa(QStringLiteral("UPDATE NORVA_FIS.CTE SET SITUACAO = 'D' WHERE ID_CTE = %1").arg(kIdCTeProducao));
    f->Q_Cte->Close();
    f->Q_Cte->Open();
    f->RichProgresso->Clear();
    f->gerenciaEnvioCTe(f->selecionarCTe());
    const QString repetido = f->RichProgresso->Lines().Text();
    EXPECT_TRUE(repetido.contains(QStringLiteral("Duplicidade de evento"))) << repetido.toStdString();
    EXPECT_NE(CampoCTe("SITUACAO"), QStringLiteral("A")) << repetido.toStdString();
    EXPECT_TRUE(CampoCTe("NUMERO_PROTOCOLO").isEmpty());
}

TEST_F(ProducaoNativoEmbutido, MDFeSentFromTheScreenAreAuthorisedThenOneClosedAndAnotherCancelled)
{
    DialogScript dialogs;
    ModalScript modal;
    Executa(QStringLiteral("INSERT INTO NORVA_FIN.CIDADE (CODIGO_CIDADE, ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES (99501, 99501, 'SAO PAULO', 'SP', 3550308)"));
    Executa(QStringLiteral("INSERT INTO NORVA_FIN.CIDADE (CODIGO_CIDADE, ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES (99502, 99502, 'RIO DE JANEIRO', 'RJ', 3304557)"));
    MDFe(9445);
    MDFe(9446);
    auto f = TelaMDFe({9445, 9446});
    f->processarEnvioMDFe(f->Q_MDFeSelecionado);
    const QString log = f->RichProgresso->Lines().Text();
    for (int id : {9445, 9446}) {
        EXPECT_EQ(CampoMDFe(id, "SITUACAO_MDFE"), QStringLiteral("A")) << log.toStdString() << sefaz_->Problemas().join('\n').toStdString();
        EXPECT_EQ(CampoMDFe(id, "NUMERO_PROTOCOLO").size(), 15);
        EXPECT_TRUE(CampoMDFe(id, "ARQUIVO_MDFE").contains(QStringLiteral("<mdfeProc")));
        // Loaded in São Paulo, unloaded in Rio: the trip's states follow the municipalities.
        EXPECT_TRUE(CampoMDFe(id, "ARQUIVO_MDFE").contains(QStringLiteral("<UFIni>SP</UFIni>"))) << CampoMDFe(id, "ARQUIVO_MDFE").left(2000).toStdString();
        EXPECT_TRUE(CampoMDFe(id, "ARQUIVO_MDFE").contains(QStringLiteral("<UFFim>RJ</UFFim>")));
    }
    // "Imprime" prints the DAMDFE of both from their stored XML.
    std::vector<QString> impressos;
    TRpReport::SetPrintHook([&](TRpReport& r) { impressos.push_back(r.ReportTitle); });
    dialogs.Allow(QStringLiteral("Documentos impressos na impressora padrão!"));
    f->imprimirMDFeSelecionados();
    TRpReport::SetPrintHook(nullptr);
    ASSERT_EQ(impressos.size(), 2u) << f->RichProgresso->Lines().Text().toStdString();
    EXPECT_TRUE(impressos[0].startsWith(QStringLiteral("DAMDFE 35"))) << impressos[0].toStdString();
    // The preview opens both DAMDFE in one PDF.
    if (FaltaLeituraPdfTeste().isEmpty()) {
        const QString texto = PreviewProducaoNativo([&] { f->previewMDFe(); });
        for (int id : {9445, 9446})
            EXPECT_TRUE(texto.contains(ChaveEmGruposProducaoNativo(CampoMDFe(id, "CHAVE_ACESSO")))) << id << texto.toStdString();
    }
    // The closing at the issuer's place, then the consultation gives it closed.
    f = TelaMDFe({9445});
    f->encerrarMDFe(9445);
    EXPECT_EQ(CampoMDFe(9445, "SITUACAO_MDFE"), QStringLiteral("E")) << f->RichProgresso->Lines().Text().toStdString()
                                                                     << sefaz_->Problemas().join('\n').toStdString();
    EXPECT_EQ(CampoMDFe(9445, "NUMERO_PROTOCOLO_ENCERRAMENTO").size(), 15);
    // The cancellation of the other by its event.
    f = TelaMDFe({9446});
    ConfirmaCancelamento(modal, QStringLiteral("Viagem desfeita antes da saida"));
    f->gerenciaCancelamentoMDFe(f->Q_MDFeSelecionado);
    EXPECT_EQ(CampoMDFe(9446, "SITUACAO_MDFE"), QStringLiteral("C")) << f->RichProgresso->Lines().Text().toStdString();
    EXPECT_EQ(CampoMDFe(9446, "NUMERO_PROTOCOLO_CANCELAMENTO").size(), 15);
    EXPECT_EQ(CampoMDFe(9446, "JUSTIFICATIVA_CANCELAMENTO"), QStringLiteral("Viagem desfeita antes da saida"));
    EXPECT_TRUE(sefaz_->Problemas().isEmpty()) << sefaz_->Problemas().join('\n').toStdString();
}
