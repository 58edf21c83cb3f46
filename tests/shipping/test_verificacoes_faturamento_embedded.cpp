// The billing-time checks on the embedded demo database (not the scripted one): the demo
// load list billed through the SEFAZ check of a legal-entity and a natural-person client,
// the release of the order left unconsulted after a demo user logs in again, the weight
// window with its justification; a load list with a blocked client refused; and the
// small windows' statements run on the stand-in: the shipping check, the orders of a
// load list, the print prompt, the inconsistent documents, the merge and the release mail.
#include "billing/faturamento/U_Faturamento.h"
#include "framework/dialogs/U_Verifica_Senha.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/testing/GTest.h"
#include "platform/db/Database.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "shipping/U_DocumentosInconsistentes.h"
#include "shipping/U_ExpedicaoLogin.h"
#include "shipping/U_FaturamentoAntecipadoContainer.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "shipping/U_ExpedicaoNovoConsultaClienteSefaz.h"
#include "shipping/U_FaturamentoConsultaClienteSefaz.h"
#include "shipping/U_Faturamento_Agrupar_Romaneios.h"
#include "shipping/U_Faturamento_Detalhe.h"
#include "shipping/U_Faturamento_Impressao_Parametros.h"
#include "shipping/U_VerificaPeso.h"
#include "support/SalvaTela.h"
#include "tests/support/HttpTestServer.h"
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

// The orders each check takes from the demo load list 1001, with 1002 merged under it:
// billing takes the merged list and the remittance client by default; shipping only the
// list's own orders, not an entity marked to be ignored, on a list shipped from 'M' only
// the orders shipped from 'L', the remittance client only when the category asks.
TEST_F(VerificacoesEmbutidas, EachCheckTakesItsOwnOrdersOfTheLoadList)
{
    ConsultaNoFaturamento();
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO SET SEQUENCIAL_ROMANEIO_MESTRE = 1001 WHERE SEQUENCIAL_ROMANEIO = 1002"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET CODIGO_CLIENTE_REMESSA = 103 WHERE SEQUENCIAL_PEDIDO = 2001"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.CATEGORIA_PEDIDO SET GERAR_NOTA_REMESSA = NULL"));
    struct Caso {
        const char* nome;
        bool expedicao;
        const char* preparo; // nullptr: nothing
        QStringList linhas;  // order-client of each row
    };
    const Caso casos[] = {
        {"billing", false, nullptr, {"2001-101", "2001-103", "2002-102", "2003-103"}},
        {"shipping", true, nullptr, {"2001-101", "2002-102"}},
        {"shipping, entity ignored", true, "UPDATE NORVA_VEN.ENTIDADE SET IGNORAR_CONSULTA_SEFAZ = 1 WHERE ID_ENTIDADE = 102", {"2001-101"}},
        {"shipping from M", true,
         "UPDATE NORVA_VEN.ROMANEIO SET LOCAL_EXPEDICAO = 'M' WHERE SEQUENCIAL_ROMANEIO = 1001; "
         "UPDATE NORVA_VEN.ENTIDADE SET IGNORAR_CONSULTA_SEFAZ = 0; "
         "UPDATE NORVA_VEN.PEDIDO SET LOCAL_EXPEDICAO = 'L' WHERE SEQUENCIAL_PEDIDO = 2002",
         {"2002-102"}},
        {"shipping, remittance asked", true,
         "UPDATE NORVA_VEN.ROMANEIO SET LOCAL_EXPEDICAO = 'N' WHERE SEQUENCIAL_ROMANEIO = 1001; "
         "UPDATE NORVA_VEN.CATEGORIA_PEDIDO SET GERAR_NOTA_REMESSA = 1",
         {"2001-101", "2001-103", "2002-102"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.preparo)
            for (const QString& sql : QString::fromLatin1(c.preparo).split(QStringLiteral("; "))) demo.Executa(sql);
        std::unique_ptr<TF_FaturamentoConsultaClienteSefaz> f;
        if (c.expedicao) f = std::make_unique<TF_ExpedicaoNovoConsultaClienteSefaz>();
        else f = std::make_unique<TF_FaturamentoConsultaClienteSefaz>();
        modal.On(f->ClassName(), [](TForm&) { return mrCancel; });
        f->gerenciaConsultaClienteSefaz(1001);
        QStringList linhas;
        for (const QString& l : f->redtResultado->Lines().Text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            if (l.startsWith(QLatin1Char('|')) && !l.contains(QStringLiteral("PEDIDO")))
                linhas << l.mid(1, 8).trimmed() + QLatin1Char('-') + l.mid(10, 8).trimmed();
        EXPECT_EQ(linhas, c.linhas);
        EXPECT_FALSE(f->bloqueado);
        EXPECT_EQ(f->qtdeNaoConsultado, 0);
    }
    // Each check wrote its own status column.
    EXPECT_EQ(Valores(QStringLiteral("SELECT SEQUENCIAL_PEDIDO, SITUACAO_SEFAZ_FATURAMENTO, SITUACAO_SEFAZ_EXPEDICAO, SITUACAO_SEFAZ_REMESSA "
                                     "FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO IN (2001, 2002, 2003) ORDER BY 1")),
              (QStringList{QStringLiteral("2001|H|H|H"), QStringLiteral("2002|H|H|"), QStringLiteral("2003|H||")}));
}

// The orders of a master load list with the ones attached to it, each with its own load
// list, its agent and the situation in words; one goes back to shipping.
TEST_F(VerificacoesEmbutidas, TheOrdersOfAMasterLoadListAndTheReturnToShipping)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO SET SEQUENCIAL_ROMANEIO_MESTRE = 1001 WHERE SEQUENCIAL_ROMANEIO = 1002"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, NOME, RAZAO_SOCIAL) "
                                "VALUES (7, 'CENTRO OESTE', 'REPRESENTACOES CENTRO OESTE LTDA')"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = 7 WHERE SEQUENCIAL_PEDIDO IN (2001, 2003)"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = NULL WHERE SEQUENCIAL_PEDIDO = 2002"));
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET FORMA_FATURAMENTO = 'P'"));
    TF_Faturamento_Detalhe d(nullptr);
    d.Q_Pedido.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(1001);
    d.Q_Pedido.Open();
    modal.On(QStringLiteral("TF_Faturamento_Detalhe"), [&](TForm&) {
        QStringList linhas;
        for (d.Q_Pedido.First(); !d.Q_Pedido.Eof(); d.Q_Pedido.Next())
            linhas << d.Q_Pedido.FieldByName(QStringLiteral("sequencial_romaneio")).AsString() + QLatin1Char('|') +
                          d.Q_Pedido.FieldByName(QStringLiteral("sequencial_pedido")).AsString() + QLatin1Char('|') +
                          d.Q_Pedido.FieldByName(QStringLiteral("razao_social_representante")).AsString() + QLatin1Char('|') +
                          d.Q_Pedido.FieldByName(QStringLiteral("SITUACAO_PEDIDO")).AsString();
        // 2002 has no agent and is not listed.
        EXPECT_EQ(linhas, (QStringList{QStringLiteral("1001|2001|REPRESENTACOES CENTRO OESTE LTDA|ABERTO"),
                                       QStringLiteral("1002|2003|REPRESENTACOES CENTRO OESTE LTDA|ABERTO")}));
        EXPECT_TRUE(SalvaTela(d.Widget()->grab().toImage(), QStringLiteral("faturamento_detalhe_demo.png")));
        EXPECT_TRUE(d.b_volta_expedicao->Visible());
        EXPECT_TRUE(d.Q_Pedido.Locate(QStringLiteral("sequencial_pedido"), Variant(2003.0)));
        EXPECT_TRUE(d.b_volta_expedicao->Enabled());
        d.b_volta_expedicao->Click();
        EXPECT_EQ(d.Q_Pedido.FieldByName(QStringLiteral("sequencial_pedido")).AsFloat(), 2003.0);
        EXPECT_FALSE(d.b_volta_expedicao->Enabled());
        return mrCancel;
    });
    d.ShowModal();
    EXPECT_EQ(Valores(QStringLiteral("SELECT EXPEDIDO FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2003")), QStringList{QStringLiteral("0")});
}

// The return to shipping commits itself even while the session has work of its own open:
// that work is rolled back afterwards and the order stays back in shipping.
TEST_F(VerificacoesEmbutidas, TheReturnToShippingIsCommittedByItsOwnBlock)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, NOME, RAZAO_SOCIAL) "
                                "VALUES (7, 'CENTRO OESTE', 'REPRESENTACOES CENTRO OESTE LTDA')"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = 7, EXPEDIDO = 1, SITUACAO = 'A' WHERE SEQUENCIAL_PEDIDO = 2001"));
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET FORMA_FATURAMENTO = 'P'"));
    TF_Faturamento_Detalhe d(nullptr);
    d.Q_Pedido.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(1001);
    d.Q_Pedido.Open();
    modal.On(QStringLiteral("TF_Faturamento_Detalhe"), [&](TForm&) {
        EXPECT_TRUE(d.Q_Pedido.Locate(QStringLiteral("sequencial_pedido"), Variant(2001.0)));
        EXPECT_TRUE(d.b_volta_expedicao->Enabled());
        TDatabase& banco = *TDatabase::FindDatabase(kDataBase);
        banco.StartTransaction();
        d.b_volta_expedicao->Click();
        banco.Rollback();
        return mrCancel;
    });
    d.ShowModal();
    EXPECT_EQ(Valores(QStringLiteral("SELECT EXPEDIDO FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2001")), QStringList{QStringLiteral("0")});
}

// The print prompt's base date follows the price tables of the range's orders.
TEST_F(VerificacoesEmbutidas, TheBaseDateFollowsThePriceTablesOfTheRange)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, CODIGO_EMPRESA, CODIGO_INDICE) "
                                "VALUES (40, 'T-DOLAR', 1, 2)"));
    TF_Faturamento_Impressao_Parametros p(nullptr);
    p.Show();
    const auto saida = [&](double de, double ate) {
        p.Romaneio_Inicial->Value(de);
        p.Romaneio_Final->Value(ate);
        p.Romaneio_FinalExit(p.Romaneio_Final);
        return p.AdrockDateTimeEdit1->Enabled();
    };
    EXPECT_FALSE(saida(1000, 1002));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET SEQUENCIAL_TABELA_PRECO = 40 WHERE SEQUENCIAL_PEDIDO = 2003"));
    EXPECT_FALSE(saida(1000, 1001));
    EXPECT_TRUE(saida(1001, 1002));
    EXPECT_EQ(p.AdrockDateTimeEdit1->Date(), demo.Hoje());

    // The bank look-up and the bank's name run on the stand-in too.
    int bancos = -1;
    modal.On(QStringLiteral("TF_PesquisaGlobal"), [&](TForm& form) {
        auto& g = static_cast<TF_PesquisaGlobal&>(form);
        bancos = g.Query->Active() ? g.Query->RecordCount() : -1;
        return mrOk;
    });
    p.MostraCamposBoleto(true);
    p.b_banco->Click();
    EXPECT_GT(bancos, 0);
    EXPECT_GT(p.CurrencyEdit1->Value(), 0);
    EXPECT_NE(p.Label5->Caption(), QStringLiteral("<Todos>"));
    EXPECT_FALSE(p.Label5->Caption().isEmpty());
}

// The dashboard's documents of yesterday's authorised invoice, every criterion set used.
TEST_F(VerificacoesEmbutidas, TheInconsistentDocumentsRunWithEveryCriterionSet)
{
    const std::vector<QStringList> conjuntos = {
        {}, {"CRITERIO-DATA-SAIDA", "CRITERIO-EMISSAO-NORMAL"},
        {"CRITERIO-CONTINGENCIA-ANTERIORES", "CRITERIO-CONTINGENCIA", "CRITERIO-EMISSAO-CONTINGENCIA", "CRITERIO-PROCESSAMENTO"},
        {"CRITERIO-FATURADO", "CRITERIO-FATURADO-02", "CRITERIO-AUTORIZADO", "CRITERIO-DIGITACAO", "CRITERIO-DENEGADO", "CRITERIO-CANCELADA"},
    };
    for (const QStringList& ligados : conjuntos) {
        SCOPED_TRACE(ligados.join(QLatin1Char(',')).toStdString());
        TF_DocumentosInconsistentes f;
        TQuery& q = *f.Q_DocumentosInconsistentes;
        HabilitaTrechosSQL(q, TF_DocumentosInconsistentes::Criterios(), false);
        HabilitaTrechosSQL(q, ligados, true);
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(1);
        if (q.HasParam(QStringLiteral("DATA_FATURAMENTO"))) q.ParamByName(QStringLiteral("DATA_FATURAMENTO")).AsDateTime(demo.Hoje());
        EXPECT_NO_THROW(q.Open());
        if (ligados.isEmpty()) {
            ASSERT_FALSE(q.IsEmpty());
            EXPECT_EQ(q.FieldByName(QStringLiteral("sequencial_romaneio")).AsFloat(), 1000.0);
            EXPECT_EQ(q.FieldByName(QStringLiteral("reentrega")).AsString(), QStringLiteral("Não"));
            EXPECT_GE(q.FieldByName(QStringLiteral("notas_fiscais")).AsFloat(), 1.0);
            EXPECT_FALSE(q.FieldByName(QStringLiteral("nome_dest")).AsString().isEmpty());
        }
    }
}

// The merge on the demo: the lowest load list takes the other's orders after its own and
// its invoices, in one transaction.
TEST_F(VerificacoesEmbutidas, TheMergeMovesOrdersAfterTheTargetsOwn)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = 3 WHERE SEQUENCIAL_PEDIDO = 2001"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, 1002)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, 1001)"));
    tela = std::make_unique<TF_Faturamento>(Application);
    tela->Show();
    // The rows the billing screen hands over (their contents do not choose the target).
    tela->Q_AgruparRomaneios.Close();
    tela->Q_AgruparRomaneios.CopyStructure(tela->Q_Romaneio);
    tela->Q_AgruparRomaneios.CreateDataSet();
    tela->Q_AgruparRomaneios.AppendFrom(tela->Q_Romaneio);
    {
        TF_Faturamento_Agrupar_Romaneios g(tela.get());
        dialogs.Expect(QStringLiteral("Deseja agrupar os romaneios? Esse processo não poderá ser desfeito."), mrYes);
        g.Grava();
    }
    EXPECT_EQ(Valores(QStringLiteral("SELECT SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, SEQUENCIAL_ROMANEIO_ANTERIOR, ORDEM_CARREGAMENTO "
                                     "FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO IN (2001, 2002, 2003) ORDER BY 1")),
              (QStringList{QStringLiteral("2001|1001||3"), QStringLiteral("2002|1001||"), QStringLiteral("2003|1001|1002|4")}));
    EXPECT_FALSE(demo.Banco().InTransaction());
}

// The release mail on the demo: the company's settings and the 'PE' addresses of the
// superiors of the user who released.
TEST_F(VerificacoesEmbutidas, TheReleaseMailGoesToTheSuperiorsOfTheReleasingUser)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_FIS.EMPRESA SET SMTP = 'smtp.frigovale.com.br', POP3 = 110, PORTA = 587, "
                                "MAIL_FATURAMENTO_SAIDA = 'faturamento@frigovale.com.br', SENHA_FATURAMENTO = 'x9', "
                                "POSSUI_CONEXAO_SEGURA_SSL = 1, UTILIZA_AUTENTICACAO_SERVIDOR = 1 WHERE CODIGO_EMPRESA = 1"));
    demo.Executa(QStringLiteral("UPDATE NORVA_RH.FUNCIONARIO SET ID_ENTIDADE = 1 WHERE CODIGO_FUNCIONARIO = 1"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_RH.FUNCIONARIO_SUBORDINADO (CODIGO_FUNCIONARIO, CODIGO_SUBORDINADO) VALUES (1, 2)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, EMAIL, TIPO_MAIL) "
                                "VALUES (1, 1, 'diretoria@frigovale.com.br', 'PE')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, EMAIL, TIPO_MAIL) "
                                "VALUES (2, 1, 'compras@frigovale.com.br', 'CO')"));
    TF_PesagemJustificativaDivergenciaCarregamento j;
    j.dadosJustificativa.codigoEmpresa = 1;
    j.dadosJustificativa.idPesagem = 501;
    j.dadosJustificativa.romaneio = QStringLiteral("1001");
    j.dadosJustificativa.usuario = QStringLiteral("DEMO");
    QString destinatarios;
    int ssl = -1;
    j.EnviarEmail = [&](const QString&, int, const QString&, const QString&, const QString&, int, const QString&, const QString&,
                        const QString&, const QString&, const QString& para, const QString&, const QString&, const QString&, int,
                        int seguro, const QString&, int, int) {
        destinatarios = para;
        ssl = seguro;
        return 0;
    };
    j.memoJustificativa->Text(QStringLiteral("Balança reaferida"));
    j.btnGravarClick(nullptr);
    EXPECT_EQ(j.ModalResult(), mrOk);
    EXPECT_EQ(destinatarios, QStringLiteral("diretoria@frigovale.com.br;"));
    EXPECT_EQ(ssl, 1);
}

// The body of the release mail as the database writes it: its date and number masks, a
// carriage return alone between lines, the justification trimmed and taken as typed.
TEST_F(VerificacoesEmbutidas, TheReleaseMailBodyIsWrittenByTheDatabase)
{
    TF_PesagemJustificativaDivergenciaCarregamento j;
    TDadosJustificativa& d = j.dadosJustificativa;
    d.pesagem1 = 8765.5;
    d.pesagem2 = 10000;
    d.diferenca = -1234.5;
    d.romaneio = QStringLiteral("77, 78");
    d.usuario = QStringLiteral("SUPERVISOR");
    d.strJustificativa = QStringLiteral("Balança 2 em aferição, ver :USUARIO' || chr(10) --");
    EXPECT_EQ(j.CorpoNotificacao(TDateTime::FromQDateTime(QDateTime(QDate(2026, 12, 16), QTime(14, 5, 9)))),
              QStringLiteral("Em 16/12/2026 14:05:09 o usuário SUPERVISOR, liberou para faturamento o romaneio 77, 78 que apresenta "
                             "uma diferença de pesagem no Balanção de   -1234,500 kg. \r\r"
                             "Peso Balanção:        8766 kg \r"
                             "Peso Carregamento:   10000,000 kg \r\r"
                             "Justificativa da liberação: Balança 2 em aferição, ver :USUARIO' || chr(10) --\r\r"
                             "Para maiores detalhes sobre as diferenças apresentadas, utilizar o  "
                             "\"Relatório de Divergências Balanção X Carregamento\""));
}

// The advance-billing look-up lists the candidates under "Nota Saída" and "Data Saída":
// yesterday's authorised invoice of the demo load list's client.
TEST_F(VerificacoesEmbutidas, TheAdvanceInvoiceLookUpListsItsCandidatesByNumberAndDate)
{
    TF_Faturamento& f = SelecionaDemo();
    TF_FaturamentoAntecipadoContainer a(&f);
    QStringList colunas;
    int linhas = -1;
    modal.On(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm& form) {
        auto& p = static_cast<TF_PesquisaGlobal5&>(form);
        for (int i = 0; i < p.Query->FieldCount(); ++i) colunas << p.Query->Fields[i].FieldName();
        linhas = p.Query->RecordCount();
        return mrOk;
    });
    modal.On(QStringLiteral("TF_FaturamentoAntecipadoContainer"), [&](TForm&) {
        a.ckbPeriodo->Checked(false);
        a.ckbPeriodo->OnClick(a.ckbPeriodo);
        a.btnNotaFiscal->Click();
        return mrCancel;
    });
    a.ShowModal();
    ASSERT_GE(colunas.size(), 2);
    // (the stand-in gives quoted names back in upper case)
    EXPECT_EQ(colunas[0].compare(QStringLiteral("Nota Saída"), Qt::CaseInsensitive), 0) << colunas[0].toStdString();
    EXPECT_EQ(colunas[1].compare(QStringLiteral("Data Saída"), Qt::CaseInsensitive), 0) << colunas[1].toStdString();
    EXPECT_GE(linhas, 1);
    const QStringList esperado = Valores(QStringLiteral("SELECT NS.NOTA_SAIDA FROM NORVA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_ROMANEIO = 1000"));
    ASSERT_FALSE(esperado.isEmpty());
    EXPECT_TRUE(a.txtNotaFiscal->Caption().startsWith(esperado.first() + QLatin1Char('-'))) << a.txtNotaFiscal->Caption().toStdString();
}

} // namespace teste_verificacoes_embedded
