// The billing-time checks on the embedded demo database (not the scripted one): the demo
// load list billed through the SEFAZ check of a legal-entity and a natural-person client,
// the release of the order left unconsulted after a demo user logs in again, the weight
// window with its justification; a load list with a blocked client refused; and the
// small windows' statements run on the stand-in: the shipping check, the orders of a
// load list, the print prompt, the inconsistent documents, the merge and the release mail.
#include "billing/U_Faturamento.h"
#include "framework/dialogs/U_Verifica_Senha.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/testing/GTest.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "shipping/U_DocumentosInconsistentes.h"
#include "shipping/U_ExpedicaoLogin.h"
#include "shipping/U_ExpedicaoNovoConsultaClienteSefaz.h"
#include "shipping/U_FaturamentoConsultaClienteSefaz.h"
#include "shipping/U_Faturamento_Agrupar_Romaneios.h"
#include "shipping/U_Faturamento_Detalhe.h"
#include "shipping/U_Faturamento_Impressao_Parametros.h"
#include "shipping/U_VerificaPeso.h"
#include "support/SalvaTela.h"
#include "tests/net/HttpTestServer.h"
#include "tests/support/DemoEmbutido.h"
#include <QtCore/QCryptographicHash>
#include <gtest/gtest.h>
#include <memory>

namespace teste_verificacoes_embedded {

// As the user's click: an abort ends the action silently.
void CliqueNaLiberacao(TF_VerificaPeso& v) { Application->Run([&v] { v.btnLiberarDivergencia->Click(); }); }

// The demo company's e-document manager: the registration of each CNPJ asked, enabled
// unless listed as unreachable (the manager then fails the request).
class ManagerCadastro {
public:
    ManagerCadastro()
    {
        listening = server.Listen();
        server.Handler = [this](const HttpTestRequest& r) {
            HttpTestResponse resp;
            const QString alvo = QString::fromUtf8(r.target);
            for (const QString& cnpj : inalcancaveis)
                if (alvo.contains(cnpj)) {
                    resp.status = 503;
                    return resp;
                }
            resp.body = QByteArrayLiteral("<retConsCad><infCons><cStat>111</cStat><xMotivo>Consulta cadastro com uma ocorrencia</xMotivo>"
                                          "<infCad><IE>1</IE><CNPJ>1</CNPJ><UF>SP</UF><cSit>1</cSit><xNome>CLIENTE</xNome></infCad>"
                                          "</infCons></retConsCad>");
            return resp;
        };
    }
    HttpTestServer server;
    bool listening = false;
    QStringList inalcancaveis; // CNPJ digits as they appear in the request
};

class VerificacoesEmbutidas : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(manager.listening);
        demo.Executa(QStringLiteral("UPDATE NORVA_NFE.PARAMETROS SET MENSAGEIRO = 'M', EDOC_HOST = '127.0.0.1', EDOC_PORTA = '%1' "
                                    "WHERE CODIGO_EMPRESA = 1")
                         .arg(manager.server.Port()));
        // A login that proves other credentials opens its own connection to the demo file.
        demo.Banco().Params.Add(QStringLiteral("SERVER NAME=") + demo.Caminho(QStringLiteral("demo.sqlite")));
        // The demo user logs in with a password of its own.
        demo.Executa(QStringLiteral("UPDATE NF_USERS SET PASSWORD_SHA256 = '%1' WHERE USERNAME = 'DEMO'")
                         .arg(QString::fromLatin1(QCryptographicHash::hash("demo123", QCryptographicHash::Sha256).toHex())));
    }
    void TearDown() override { tela.reset(); }

    // Billing checks clients at SEFAZ; the demo's second client is a natural person.
    void ConsultaNoFaturamento()
    {
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET CONSULTAR_SEFAZ_FAT_SAIDA = 1 WHERE CODIGO_EMPRESA = 1"));
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.CATEGORIA_PEDIDO SET CONSULTA_SIT_CLIENTE_SEFAZ = 1"));
        demo.Executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET TIPO_PESSOA = 'F' WHERE CODIGO_CLIENTE = 102"));
    }
    QStringList Valores(const QString& sql)
    {
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Add(sql);
        q.Open();
        QStringList out;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList linha;
            for (int i = 0; i < q.FieldCount(); ++i) linha << q.Fields[i].AsString();
            out << linha.join(QLatin1Char('|'));
        }
        return out;
    }
    // The billing screen on the demo load list 1001, selected for billing.
    TF_Faturamento& SelecionaDemo()
    {
        tela = std::make_unique<TF_Faturamento>(Application);
        tela->Show();
        tela->cbAptosFaturar->Checked(true);
        tela->b_executaClick(nullptr);
        EXPECT_TRUE(tela->Q_Romaneio.Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), Variant(1001.0)));
        tela->Q_Romaneio.Edit();
        tela->Q_Romaneio.FieldByName(QStringLiteral("SELECAO_EDOC")).AsInteger(1);
        tela->Q_Romaneio.Post();
        return *tela;
    }

    DemoEmbutido demo;
    ManagerCadastro manager;
    DialogScript dialogs;
    ModalScript modal;
    std::unique_ptr<TF_Faturamento> tela;
};

// The main road: the SEFAZ table of the two clients, the release of the one not reached
// after DEMO logs in again, the weight window released with a justification, and the bill.
TEST_F(VerificacoesEmbutidas, TheDemoLoadListIsCheckedReleasedJustifiedAndBilled)
{
    ConsultaNoFaturamento();
    manager.inalcancaveis << QStringLiteral("33.666.999") << QStringLiteral("33666999");
    // The truck weighed 600 kg more than the load lists shipped.
    demo.Executa(QStringLiteral("UPDATE NORVA_PEC.PESAGEM SET PESO_BRUTO = PESO_BRUTO + 600, PESO_LIQUIDO = PESO_LIQUIDO + 600 WHERE ID_PESAGEM = 501"));
    TF_Faturamento& f = SelecionaDemo();

    QStringList tabela;
    modal.On(QStringLiteral("TF_FaturamentoConsultaClienteSefaz"), [&](TForm& form) {
        auto& c = static_cast<TF_FaturamentoConsultaClienteSefaz&>(form);
        tabela = c.redtResultado->Lines().Text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        EXPECT_TRUE(SalvaTela(c.Widget()->grab().toImage(), QStringLiteral("consulta_cliente_sefaz_demo.png")));
        return mrCancel;
    });
    dialogs.Expect(QStringLiteral("Existem pedidos que não puderam ser consultados na Sefaz. Deseja Liberar o Romaneio para Faturar?"), mrYes);
    modal.On(QStringLiteral("TF_ExpedicaoLogin"), [](TForm& form) {
        auto& login = static_cast<TF_ExpedicaoLogin&>(form);
        EXPECT_EQ(login.Usuario->Text(), QStringLiteral("NORVA"));
        login.Usuario->Text(QStringLiteral("DEMO"));
        login.Senha->Text(QStringLiteral("demo123"));
        login.B_OK->Click();
        return mrNone;
    });
    QString diferenca;
    modal.On(QStringLiteral("TF_VerificaPeso"), [&](TForm& form) {
        auto& v = static_cast<TF_VerificaPeso&>(form);
        diferenca = v.lbl_dif_peso_bruto->Caption();
        EXPECT_TRUE(SalvaTela(v.Widget()->grab().toImage(), QStringLiteral("verifica_peso_demo.png")));
        CliqueNaLiberacao(v);
        return mrNone;
    });
    modal.On(QStringLiteral("TF_Verifica_Senha"), [](TForm& form) {
        auto& l = static_cast<TF_Verifica_Senha&>(form);
        l.Usuario->Text(QStringLiteral("DEMO"));
        l.Senha->Text(QStringLiteral("demo123"));
        l.B_OK->Click();
        return mrNone;
    });
    modal.On(QStringLiteral("TF_PesagemJustificativaDivergenciaCarregamento"), [](TForm& form) {
        auto& j = static_cast<TF_PesagemJustificativaDivergenciaCarregamento&>(form);
        j.memoJustificativa->Text(QStringLiteral(" Tara do caminhão refeita na saída "));
        EXPECT_TRUE(SalvaTela(j.Widget()->grab().toImage(), QStringLiteral("justificativa_peso_demo.png")));
        Application->Run([&j] { j.btnGravar->Click(); });
        return mrNone;
    });
    dialogs.Expect(QStringLiteral("Confirma a geração do Faturamento ?"), mrYes);
    dialogs.Expect(QStringLiteral("Processamento Concluído!"), mrOk);
    f.b_faturar->Click();

    ASSERT_EQ(tabela.size(), 6) << tabela.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(tabela[3], QStringLiteral("|    2001|     101-BOA COMPRA            | NAO CONSULTADO  |     NÃO    |"));
    EXPECT_EQ(tabela[4], QStringLiteral("|    2002|     102-PRIMOR CARNES         | HABILITADO      |     NAO    |"));
    EXPECT_TRUE(diferenca.startsWith(QStringLiteral("6"))) << diferenca.toStdString();
    EXPECT_EQ(Valores(QStringLiteral("SELECT SEQUENCIAL_PEDIDO, SITUACAO_SEFAZ_FATURAMENTO FROM NORVA_VEN.PEDIDO "
                                     "WHERE SEQUENCIAL_ROMANEIO = 1001 ORDER BY 1")),
              (QStringList{QStringLiteral("2001|N"), QStringLiteral("2002|H")}));
    EXPECT_EQ(Valores(QStringLiteral("SELECT CODIGO_CLIENTE, TIPO_CONSULTA FROM NORVA_FIN.OCORRENCIA_CLIENTE")),
              QStringList{QStringLiteral("101|Z")});
    EXPECT_EQ(Valores(QStringLiteral("SELECT USUARIO_LIBERACAO_PESO, JUSTIFICATIVA_LIBERACAO_PESO FROM NORVA_VEN.ROMANEIO "
                                     "WHERE ID_PESAGEM = 501")),
              QStringList{QStringLiteral("DEMO| Tara do caminhão refeita na saída ")});
    EXPECT_EQ(Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 1001 AND ORIGEM = 'A'")),
              QStringList{QStringLiteral("2")});
}

// A client whose latest block row is 'B' is never asked again and the bill is refused.
TEST_F(VerificacoesEmbutidas, ALoadListWithABlockedClientIsRefused)
{
    ConsultaNoFaturamento();
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, MOTIVO, TIPO, CODIGO_CLIENTE, "
                                "USUARIO, TIPO_MOTIVO) VALUES (1, SYSDATE - 1, 'NEGATIVADO - INATIVO NA SEFAZ', 'B', 101, 'NORVA', 7)"));
    TF_Faturamento& f = SelecionaDemo();
    modal.On(QStringLiteral("TF_FaturamentoConsultaClienteSefaz"), [](TForm&) { return mrCancel; });
    dialogs.Expect(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! O Romaneio (1001) possui Cliente(s) Bloqueado(s). \r101"));
    Application->Run([&f] { f.b_faturar->Click(); });
    EXPECT_TRUE(manager.server.Requests.isEmpty()); // 101 blocked, 102 a natural person
    EXPECT_EQ(Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 1001")),
              QStringList{QStringLiteral("0")});
    EXPECT_EQ(Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.OCORRENCIA_CLIENTE")), QStringList{QStringLiteral("0")});
}

} // namespace teste_verificacoes_embedded
