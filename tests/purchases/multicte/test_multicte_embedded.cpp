// The shipper-load screen on the embedded demo database, opened from the billing screen's
// "&Multi CTe" for the demo load list, with a loopback server standing in for the shipper
// platform's cargo service: every statement prepares, the header and the invoice list,
// the caption and enabling by the load's state, the selection, the send with what it
// writes (order and load rows, the integration log without the token) and its refusals,
// and a picture of the screen with rows.
#include "billing/faturamento/U_Faturamento.h"
#include "purchases/multicte/U_MultiCTe.h"
#include "purchases/multicte/U_MultiCTe_p.h"
#include "purchases/multicte/U_MultiCTeMotivoCancelamento.h"
#include "purchases/import/C_Importacao_DE_PARA.h"
#include "purchases/invoices/RegrasPesquisaNotaEntrada.h"
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "shell/routines/U_NORVA_Arquivos.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Editors.h"
#include "platform/ui/StdCtrls.h"
#include "platform/os/Printers.h"
#include "platform/os/Shell.h"
#include "platform/ui/testing/GTest.h"
#include "support/SalvaTela.h"
#include "tests/services/cargo/CargoProxySupport.h"
#include "tests/purchases/invoices/NotaImportadaAberta.h"
#include "tests/purchases/multicte/MensagensMultiCTe.h"
#include "tests/support/DemoEmbutido.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/SoapTestSupport.h"
#include "tests/support/DocumentosRecebidosTeste.h"
#include <gtest/gtest.h>

#include <array>
#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <functional>

namespace {

using CargoProxyTest::CargoReply;
using CargoProxyTest::CargoXPath;
using CargoProxyTest::CargoXPathCount;

const QString kToken = QStringLiteral("tok-SEGREDO-123");
const char* const kCarga = "/s11:Envelope/s11:Body/tns:AdicionarCarga/tns:cargaIntegracao";

// The platform's replies: AdicionarCarga by a code and protocols the test sets per call,
// BuscarSituacaoCarga with the situation the test sets.
struct PlataformaTeste {
    HttpTestServer server;
    QList<QByteArray> cargas;  // the AdicionarCarga requests, in order
    int situacoes = 0;         // BuscarSituacaoCarga requests
    std::function<int(int)> codigo = [](int) { return 200; };
    QByteArray situacao = "NaLogistica";
    // The cancellation: the requests, the reply codes and what the consultation reports.
    QList<QByteArray> cancelamentos, consultas;
    int codigoCancelamento = 200, codigoConsulta = 200;
    QByteArray situacaoCancelamento = "EmCancelamento", dataCancelamento = "19/12/2026 10:30:00", rejeicao;
    // Resolve: the uploads and integrations received, their reply codes, and the documents the
    // fetches return (members of the page, as the test writes them).
    QList<QByteArray> envios, integracoes;
    int codigoEnvio = 200, codigoIntegracao = 200, codigoBuscaCTe = 200, buscasCTe = 0, buscasMDFe = 0;
    bool envioSemResultado = false;  // the upload's reply holds its wrapper only
    QByteArray paginaCTe = "<a:Itens/><a:NumeroTotalDeRegistro>0</a:NumeroTotalDeRegistro>";
    QByteArray paginaMDFe = "<a:Itens/><a:NumeroTotalDeRegistro>0</a:NumeroTotalDeRegistro>";
    PlataformaTeste()
    {
        server.Handler = [this](const HttpTestRequest& r) {
            HttpTestResponse resp;
            resp.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("text/xml; charset=utf-8")));
            const auto codigoMensagem = [](int c, const char* recusa) {
                return "<a:CodigoMensagem>" + QByteArray::number(c) + "</a:CodigoMensagem><a:Mensagem>" +
                       (c == 200 ? QByteArray() : QByteArray(recusa)) + "</a:Mensagem>";
            };
            if (r.body.contains("<EnviarArquivoXMLNFe")) {
                envios.append(r.body);
                if (envioSemResultado) {
                    resp.body = Envelope11("<EnviarArquivoXMLNFeResponse xmlns=\"http://tempuri.org/\"/>");
                    return resp;
                }
                resp.body = CargoReply(QStringLiteral("EnviarArquivoXMLNFe"),
                                       codigoMensagem(codigoEnvio, "Falha interna") + "<a:Objeto>TK-" + QByteArray::number(envios.size()) + "</a:Objeto>");
                return resp;
            }
            if (r.body.contains("<IntegrarNotasFiscais")) {
                integracoes.append(r.body);
                resp.body = CargoReply(QStringLiteral("IntegrarNotasFiscais"), codigoMensagem(codigoIntegracao, "Falha interna") + "<a:Objeto>true</a:Objeto>");
                return resp;
            }
            if (r.body.contains("<BuscarCTesPorCarga")) {
                ++buscasCTe;
                resp.body = CargoReply(QStringLiteral("BuscarCTesPorCarga"), codigoMensagem(codigoBuscaCTe, "Carga desconhecida") + "<a:Objeto>" + paginaCTe + "</a:Objeto>");
                return resp;
            }
            if (r.body.contains("<BuscarMDFesPorCarga")) {
                ++buscasMDFe;
                resp.body = CargoReply(QStringLiteral("BuscarMDFesPorCarga"), codigoMensagem(200, "") + "<a:Objeto>" + paginaMDFe + "</a:Objeto>");
                return resp;
            }
            if (r.body.contains("<SolicitarCancelamentoDaCarga")) {
                cancelamentos.append(r.body);
                resp.body = CargoReply(QStringLiteral("SolicitarCancelamentoDaCarga"),
                                       "<a:CodigoMensagem>" + QByteArray::number(codigoCancelamento) + "</a:CodigoMensagem><a:Mensagem>" +
                                           (codigoCancelamento == 200 ? QByteArray() : QByteArray("Carga em transporte")) +
                                           "</a:Mensagem><a:Objeto>EmCancelamento</a:Objeto>");
                return resp;
            }
            if (r.body.contains("<ConsultarDetalhesCancelamentoDaCarga")) {
                consultas.append(r.body);
                resp.body = CargoReply(QStringLiteral("ConsultarDetalhesCancelamentoDaCarga"),
                                       "<a:CodigoMensagem>" + QByteArray::number(codigoConsulta) + "</a:CodigoMensagem><a:Mensagem>" +
                                           (codigoConsulta == 200 ? QByteArray() : QByteArray("Consulta recusada")) +
                                           "</a:Mensagem><a:Objeto xmlns:b=\"http://schemas.datacontract.org/2004/07/"
                                           "Dominio.ObjetosDeValor.WebService.Carga\"><b:DataCancelamento>" +
                                           dataCancelamento + "</b:DataCancelamento><b:MotivoCancelamento>Pedido desistiu da compra</b:MotivoCancelamento>"
                                           "<b:MotivoRejeicaoCancelamento>" + rejeicao + "</b:MotivoRejeicaoCancelamento>"
                                           "<b:SituacaoCancelamento>" + situacaoCancelamento + "</b:SituacaoCancelamento>"
                                           "<b:UsuarioERP>NORVA_DEMO</b:UsuarioERP></a:Objeto>");
                return resp;
            }
            if (r.body.contains("<BuscarSituacaoCarga")) {
                ++situacoes;
                // A load the platform does not know has no situation.
                if (r.body.contains(">0</protocoloIntegracaoCarga>")) {
                    resp.body = CargoReply(QStringLiteral("BuscarSituacaoCarga"), "<a:CodigoMensagem>404</a:CodigoMensagem>");
                    return resp;
                }
                resp.body = CargoReply(QStringLiteral("BuscarSituacaoCarga"),
                                       "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto xmlns:b=\"http://schemas.datacontract.org/2004/07/"
                                       "Dominio.ObjetosDeValor.WebService.Carga\"><b:CargaSituacao><b:SituacaoCarga>" +
                                           situacao + "</b:SituacaoCarga></b:CargaSituacao></a:Objeto>");
                return resp;
            }
            cargas.append(r.body);
            const int n = static_cast<int>(cargas.size());
            const int c = codigo(n);
            resp.body = CargoReply(QStringLiteral("AdicionarCarga"),
                                   "<a:CodigoMensagem>" + QByteArray::number(c) + "</a:CodigoMensagem><a:Mensagem>" +
                                       (c == 200 ? QByteArray() : QByteArray("Recusada ") + QByteArray::number(n)) +
                                       "</a:Mensagem><a:Objeto xmlns:b=\"http://schemas.datacontract.org/2004/07/"
                                       "Dominio.ObjetosDeValor.WebService.Carga\"><b:protocoloIntegracaoCarga>7700</b:protocoloIntegracaoCarga>"
                                       "<b:protocoloIntegracaoPedido>" +
                                       QByteArray::number(8800 + n) + "</b:protocoloIntegracaoPedido></a:Objeto>");
            return resp;
        };
        server.Listen();
    }
    QString Url() const { return server.BaseUrl() + QStringLiteral("/SGT.WebService"); }
};

class MultiCTeEmbutido : public ::testing::Test {
protected:
    DemoEmbutido demo;
    DialogScript dialogs;
    ModalScript modal;
    PlataformaTeste plataforma;
    std::unique_ptr<TF_Faturamento> faturamento;

    void SetUp() override
    {
        // The company integrates with the platform; the registry's entry and its resource.
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET ATIVAR_INTEGRACAO_MULTI_CTE = 1, ID_INTEGRACAO_API_MULTI_CTE = 40, "
                                    "CODIGO_FILIAL_INTEG_MULTI_CTE = 101 WHERE CODIGO_EMPRESA = 1"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA, TOKEN) "
                                    "VALUES (40, 'MultiCTe', '%1', 'integra', 'senha-secreta', '%2')")
                         .arg(plataforma.Url(), kToken));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO) "
                                    "VALUES (41, 40, 'adicionarcarga')"));
        // The demo load list is today's.
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO SET DATA = TRUNC(SYSDATE) + 0.3 WHERE SEQUENCIAL_ROMANEIO = 1000"));
        // The demo invoice's recipient, the load list's trailers, operation and distance.
        demo.Executa(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET ID_ENTIDADE_DEST = 101, NOME_DEST = 'SUPERMERCADO BOA COMPRA LTDA', "
                                    "CNPJ_CPF_DEST = '33666999000127', LOGRADOURO_DEST = ' RUA DAS PALMEIRAS ', NUMERO_DEST = '250', "
                                    "BAIRRO_DEST = 'CENTRO', CEP_DEST = '14010000', CODIGO_MUNICIPIO_DEST = 3543402, "
                                    "MUNICIPIO_DEST = 'RIBEIRAO PRETO', INSCRICAO_ESTADUAL_DEST = '797000111', TIPO_DEST = 'J', "
                                    "PESO_BRUTO = 50.125, PESO_LIQUIDO = 48.5 WHERE ID_NOTA_FISCAL = 7000"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.TIPO_OPERACAO_TRANSP (ID_TIPO_OPERACAO_TRANSP, CODIGO_INTEGRACAO_MULTICTE, DESCRICAO) "
                                    "VALUES (90, 'VENDA', 'VENDA DIRETA')"));
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO SET PLACA_CARRETA = 'CRT1A11', PLACA_CARRETA2 = 'CRT2B22', TIPO_TRANSPORTE = 'PR', "
                                    "ID_TIPO_OPERACAO_TRANSP = 90, KM_INICIAL = 1000, KM_FINAL = 1350 WHERE SEQUENCIAL_ROMANEIO = 1000"));
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.TRANSPORTADORA SET RNTRC = '01234567', LIBERACAO_PAGAMENTO = 1 WHERE SEQUENCIAL_TRANSPORTADORA = 1"));
        // The fleet: tractor, first trailer, second trailer (registered with a hyphen).
        const char* const frota[][4] = {{"91", "7", "CAVALO", "FRG2B45"}, {"92", "8", "CARRETA", "CRT1A11"}, {"93", "9", "CARRETA LS", "CRT-2B22"}};
        for (const auto& f : frota) {
            demo.Executa(QStringLiteral("INSERT INTO NORVA_FRO.TIPO_FROTA (ID_TIPO_FROTA, CODIGO_TIPO, DESCRICAO) VALUES (%1, %2, '%3')")
                             .arg(QLatin1String(f[0]), QLatin1String(f[1]), QLatin1String(f[2])));
            demo.Executa(QStringLiteral("INSERT INTO NORVA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO, NUMERO_PLACA, UF_PLACA, CAPACIDADE_CARGA, "
                                        "RENAVAM, RNTRC, TIPO_RODADO, TIPO_CARROCERIA, CODIGO_TIPO) "
                                        "VALUES (%1, '%3', '%4', 'SP', 27000, 'R%1', 'T%1', '04', '05', %2)")
                             .arg(QLatin1String(f[0]), QLatin1String(f[1]), QLatin1String(f[2]), QLatin1String(f[3])));
        }
        // The invoice's item: its material, group and conservation.
        demo.Executa(QStringLiteral("UPDATE NORVA_NFE.ITEM_NOTA SET CODIGO_PRODUTO = '10010', DESCRICAO = 'PICANHA BOVINA RESFRIADA', "
                                    "UNIDADE_MEDIDA = 'KG' WHERE ID_ITEM_NOTA = 6999"));
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.MATERIAL SET PESO_LIQUIDO = 1, PESO_BRUTO = 1.05, CODIGO_FAMILIA = 1, CODIGO_GRUPO = 2 "
                                    "WHERE CODIGO_MATERIAL = 1"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, NOME) VALUES (1, 2, 'CARNES BOVINAS')"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.TIPO_CONSERVACAO (ID_TIPO_CONSERVACAO, DESCRICAO) VALUES (90, 'Resfriado')"));
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PRODUTO SET ID_TIPO_CONSERVACAO = 90 WHERE SEQUENCIAL_PRODUTO = 1"));
    }
    void TearDown() override { faturamento.reset(); }

    // A second invoice of the demo load list (an order of its own), in situation `situacao`.
    void OutraNota(int n, const char* situacao, const char* tipoDest = "J")
    {
        const int pedido = 2600 + n, nota = 7600 + n;
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                                    "SEQUENCIAL_ROMANEIO, SEQUENCIAL_CATEGORIA_PEDIDO, REENTREGA) VALUES (%1, %2, 1, 102, 1000, 1, 0)")
                         .arg(pedido)
                         .arg(49000 + n));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, MODELO, SERIE, NUMERO_DOCUMENTO, SITUACAO, "
                                    "ID_ENTIDADE_DEST, NOME_DEST, TIPO_DEST, PESO_BRUTO, PESO_LIQUIDO, VALOR_TOTAL) "
                                    "VALUES (%1, 1, '55', 1, %2, '%3', 102, 'ACOUGUE PRIMOR EIRELI', '%4', 10, 9, 100)")
                         .arg(nota)
                         .arg(1600 + n)
                         .arg(QLatin1String(situacao), QLatin1String(tipoDest)));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO, "
                                    "SEQUENCIAL_ROMANEIO, ID_NOTA_FISCAL, SITUACAO) VALUES (%1, %2, 1, 1, %3, 1000, %4, 'I')")
                         .arg(5600 + n)
                         .arg(1600 + n)
                         .arg(pedido)
                         .arg(nota));
    }

    // The billing screen lists the authorised load lists, the demo one ticked; its
    // "&Multi CTe" opens the shipper-load screen, where `passos` plays the user.
    void AbreMultiCTe(const std::function<void(TF_MultiCTe&)>& passos)
    {
        faturamento = std::make_unique<TF_Faturamento>(Application);
        faturamento->Show();
        for (TcxCheckBox* c : {faturamento->cbPendentes, faturamento->cbAptosFaturar, faturamento->cbFaturados, faturamento->cbAutorizados})
            c->Checked(true);
        faturamento->b_executaClick(nullptr);
        ASSERT_TRUE(faturamento->Q_Romaneio.Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), Variant(1000.0)));
        ASSERT_EQ(faturamento->Q_Romaneio.FieldByName(QStringLiteral("TIPO_ROMANEIO")).AsString(), QStringLiteral("I"));
        faturamento->Q_Romaneio.Edit();
        faturamento->Q_Romaneio.FieldByName(QStringLiteral("SELECAO_EDOC")).AsInteger(1);
        faturamento->Q_Romaneio.Post();
        bool aberta = false;
        modal.On(QStringLiteral("TF_MultiCTe"), [&](TForm& tela) {
            aberta = true;
            passos(static_cast<TF_MultiCTe&>(tela));
            return mrCancel;
        });
        faturamento->b_MultiCTe->Click();
        EXPECT_TRUE(aberta);
    }
    QStringList Linhas(TF_MultiCTe& t)
    {
        QStringList l;
        for (int i = 0; i < t.RichProgresso->Lines().Count(); ++i) l << t.RichProgresso->Lines()[i];
        return l;
    }
    // The box's plain text, its lines joined by line breaks.
    QString Texto(TF_MultiCTe& t) { return Linhas(t).join(QLatin1Char('\n')); }
    QStringList Log(const char* coluna) { return demo.Valores(QStringLiteral("SELECT %1 FROM NORVA_MAT.INTEGRACAO_LOG ORDER BY ID_INTEGRACAO_LOG").arg(QLatin1String(coluna))); }
};

}  // namespace

TEST_F(MultiCTeEmbutido, EveryStatementPreparesOnTheStandIn)
{
    const std::pair<const char*, QString> textos[] = {
        {"Romaneio", MultiCTeSQL::Romaneio()},
        {"NotasFiscais", MultiCTeSQL::NotasFiscais()},
        {"ItemMultiCTe", MultiCTeSQL::ItemMultiCTe()},
        {"ItemMultiCTeInsere", MultiCTeSQL::ItemMultiCTeInsere()},
        {"ItemMultiCTeAltera", MultiCTeSQL::ItemMultiCTeAltera()},
        {"RomaneioMultiCTe", MultiCTeSQL::RomaneioMultiCTe()},
        {"RomaneioMultiCTeInsere", MultiCTeSQL::RomaneioMultiCTeInsere()},
        {"RomaneioMultiCTeAltera", MultiCTeSQL::RomaneioMultiCTeAltera()},
        {"DadosAPI", MultiCTeSQL::DadosAPI()},
        {"Remetente", MultiCTeSQL::Remetente()},
        {"Transportadora", MultiCTeSQL::Transportadora()},
        {"Veiculo", MultiCTeSQL::Veiculo()},
        {"ItensNotaFiscal", MultiCTeSQL::ItensNotaFiscal()},
        {"RecursoIntegracao", MultiCTeSQL::RecursoIntegracao()},
        {"LogAberto", MultiCTeSQL::LogAberto()},
        {"LogAltera", MultiCTeSQL::LogAltera()},
        {"LogInsere", MultiCTeSQL::LogInsere()},
        {"LogErroMultiCTE", MultiCTeSQL::LogErroMultiCTE()},
        {"ArquivoNFe", MultiCTeSQL::ArquivoNFe()},
        {"AtualizaCTe", MultiCTeSQL::AtualizaCTe()},
        {"AtualizaMDFe", MultiCTeSQL::AtualizaMDFe()},
        {"PdfCTe", MultiCTeSQL::PdfCTe()},
        {"PdfMDFe", MultiCTeSQL::PdfMDFe()},
        {"ParametroMultiCte", MultiCTeSQL::ParametroMultiCte()},
        {"ParametrosEDoc", MultiCTeSQL::ParametrosEDoc()},
        {"ContaCTeRegistrado", MultiCTeSQL::ContaCTeRegistrado()},
        {"RegistraCTe", MultiCTeSQL::RegistraCTe()},
    };
    for (const auto& [nome, sql] : textos) EXPECT_EQ(demo.Conexao->Check(sql), QStringList()) << nome;
}

// The demo load list from the billing screen: the header, its one invoice with its
// platform columns, "Envia" with Resolve and Cancela off; and the picture.
TEST_F(MultiCTeEmbutido, OpensFromTheBillingScreenForTheDemoLoadList)
{
    OutraNota(1, "C");
    AbreMultiCTe([&](TF_MultiCTe& t) {
        EXPECT_EQ(t.FSequencialRomaneio, 1000.0);
        ASSERT_FALSE(t.Q_Romaneio.IsEmpty());
        EXPECT_EQ(t.Q_Romaneio.FieldByName(QStringLiteral("DESCRICAO_TRANSPORTADOR")).AsString(), QStringLiteral("1 - TRANSPORTES RODOFRIO LTDA"));
        EXPECT_EQ(t.Q_Romaneio.FieldByName(QStringLiteral("TIPO_OPERACAO")).AsString(), QStringLiteral("VENDA"));
        EXPECT_EQ(t.Q_Romaneio.FieldByName(QStringLiteral("TIPO_TRANSPORTE")).AsInteger(), 0);
        EXPECT_EQ(t.Q_Romaneio.FieldByName(QStringLiteral("DESCR_SIT_CARGA_MULTICTE")).AsString(), QStringLiteral("Aguardando Envio"));
        EXPECT_EQ(t.Q_Romaneio.FieldByName(QStringLiteral("MDFE_DESCRICAO_SITUACAO")).AsString(), QStringLiteral("Não Emitido"));
        ASSERT_EQ(t.Q_NotasFiscais.RecordCount(), 2);
        t.Q_NotasFiscais.First();
        EXPECT_EQ(t.Q_NotasFiscais.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsInteger(), 1500);
        EXPECT_EQ(t.Q_NotasFiscais.FieldByName(QStringLiteral("CTE_INTEGRADO")).AsString(), QStringLiteral("NÃO"));
        EXPECT_EQ(t.Q_NotasFiscais.FieldByName(QStringLiteral("LOGRADOURO_DEST")).AsString(), QStringLiteral("RUA DAS PALMEIRAS"));
        EXPECT_EQ(t.Q_NotasFiscais.FieldByName(QStringLiteral("TOTAL_KM")).AsFloat(), 350.0);
        EXPECT_EQ(t.Q_NotasFiscais.FieldByName(QStringLiteral("TOTAL_NAO_INTEGRADO")).AsInteger(), 2);
        EXPECT_EQ(t.Q_NotasFiscais.FieldByName(QStringLiteral("NOME_MOTORISTA")).AsString(), QStringLiteral("JOAO BATISTA DE SOUZA"));
        EXPECT_EQ(t.btnEnviarNFe->Caption(), QStringLiteral("Envia"));
        EXPECT_FALSE(t.btnResolveNFe->Enabled());
        EXPECT_FALSE(t.btnCancelaNFe->Enabled());
        EXPECT_FALSE(t.btnVisualizaCTe->Enabled());
        EXPECT_FALSE(t.btnVisualizaMDFe->Enabled());
        EXPECT_EQ(t.QuantidadeSelecionada(), 0);
        t.exibirLog(QStringLiteral("Iniciando o Envio da Carga."), clBlack);
        t.exibirLog(QStringLiteral("Validação da situação das NFe(s) concluída."), clGreen);
        EXPECT_TRUE(SalvaTela(t.Widget()->grab().toImage(), QStringLiteral("multicte.png")));
    });
}

// The caption and the commands follow the load row: none or without situation "Envia"
// with Resolve and Cancela off, any situation "Reenvia" with both on; a load cancelled
// leaves the header empty and its order rows out of the list.
TEST_F(MultiCTeEmbutido, CaptionAndCommandsFollowTheLoadState)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_MULTICTE (ID_ITEM_MULTICTE, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, INTEGRADO, "
                                "PROTOCOLO_INTEGRACAO_CARGA, CTE_SITUACAO) VALUES (60, 1000, 2000, 1, 7001, 'A')"));
    const struct {
        const char* situacao;   // SITUACAO_CARGA_MULTICTE; nullptr: no load row
        const char* cancelada;  // SITUACAO_CANCELAMENTO
        const char* legenda;
        bool cabecalho;
    } casos[] = {
        {nullptr, "", "Envia", true}, {"", "", "Envia", true}, {"EmTransporte", "", "Reenvia", true},
        {"AgNFe", "R", "Reenvia", true}, {"NaLogistica", "C", "Envia", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.situacao ? c.situacao : "(none)");
        demo.Executa(QStringLiteral("DELETE FROM NORVA_VEN.ROMANEIO_MULTICTE"));
        if (c.situacao)
            demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ROMANEIO_MULTICTE (ID_ROMANEIO_MULTICTE, SEQUENCIAL_ROMANEIO, PROTOCOLO_INTEGRACAO, "
                                        "SITUACAO_CARGA_MULTICTE, SITUACAO_CANCELAMENTO, MDFE_SITUACAO) VALUES (1, 1000, 7001, '%1', '%2', 'A')")
                             .arg(QLatin1String(c.situacao), QLatin1String(c.cancelada)));
        AbreMultiCTe([&](TF_MultiCTe& t) {
            EXPECT_EQ(!t.Q_Romaneio.IsEmpty(), c.cabecalho);
            EXPECT_EQ(t.btnEnviarNFe->Caption(), QLatin1String(c.legenda));
            const bool enviada = QLatin1String(c.legenda) == QLatin1String("Reenvia");
            // Without a header the commands stay as they were.
            if (c.cabecalho) {
                EXPECT_EQ(t.btnResolveNFe->Enabled(), enviada);
                EXPECT_EQ(t.btnCancelaNFe->Enabled(), enviada);
            }
            ASSERT_EQ(t.Q_NotasFiscais.RecordCount(), 1);
            // A cancelled load's order rows drop out of the list.
            EXPECT_EQ(t.Q_NotasFiscais.FieldByName(QStringLiteral("CTE_INTEGRADO")).AsString(),
                      QString::fromUtf8(c.cabecalho ? "SIM" : "NÃO"));
            if (c.cabecalho) {
                EXPECT_TRUE(t.btnVisualizaCTe->Enabled());
                EXPECT_EQ(t.btnVisualizaMDFe->Enabled(), c.situacao != nullptr);
            }
        });
        faturamento.reset();
    }
}

// Selecting all of 51 invoices asks first: Yes marks exactly the first 50, No all 51;
// unselecting never asks; inverting twice gives the marks back.
TEST_F(MultiCTeEmbutido, SelectionOfFiftyOneInvoices)
{
    for (int n = 1; n <= 50; ++n) OutraNota(n, "A");
    AbreMultiCTe([&](TF_MultiCTe& t) {
        ASSERT_EQ(t.Q_NotasFiscais.RecordCount(), 51);
        dialogs.Expect(QString::fromUtf8("Deseja selecionar apenas as 50 primeiras NFe´s ?"), IDYES);
        t.b_SelecionarTodos->Click();
        EXPECT_EQ(t.QuantidadeSelecionada(), 50);
        t.Q_NotasFiscais.Last();
        EXPECT_EQ(t.Q_NotasFiscais.FieldByName(QStringLiteral("SEL")).AsInteger(), 0);
        dialogs.Expect(QString::fromUtf8("Deseja selecionar apenas as 50 primeiras NFe´s ?"), IDNO);
        t.b_SelecionarTodos->Click();
        EXPECT_EQ(t.QuantidadeSelecionada(), 51);
        t.b_DesmarcarTodos->Click();
        EXPECT_EQ(t.QuantidadeSelecionada(), 0);
        t.Q_NotasFiscais.First();
        t.Q_NotasFiscais.Edit();
        t.Q_NotasFiscais.FieldByName(QStringLiteral("SEL")).AsInteger(1);
        t.Q_NotasFiscais.Post();
        t.b_InverterSelecao->Click();
        EXPECT_EQ(t.QuantidadeSelecionada(), 50);
        t.b_InverterSelecao->Click();
        EXPECT_EQ(t.QuantidadeSelecionada(), 1);
    });
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.ITEM_MULTICTE WHERE SEQUENCIAL_ROMANEIO = 1000")), QStringList{"0"});
}

// "Envia" sends the authorised invoices one by one, closes the load on the last one not
// integrated, writes the order and load rows and the load's situation, logs each call
// without the token, and the caption becomes "Reenvia".
TEST_F(MultiCTeEmbutido, SendWritesTheRowsAndTheLog)
{
    OutraNota(1, "A", "X");
    AbreMultiCTe([&](TF_MultiCTe& t) {
        t.btnEnviarNFe->Click();
        const QStringList linhas = Linhas(t);
        EXPECT_TRUE(linhas.contains(QStringLiteral("NFe: 1500 adicionada a carga com sucesso!"))) << linhas.join('\n').toStdString();
        EXPECT_TRUE(linhas.contains(QStringLiteral("NFe: 1601 adicionada a carga com sucesso!")));
        EXPECT_EQ(t.btnEnviarNFe->Caption(), QStringLiteral("Reenvia"));
        EXPECT_TRUE(t.btnResolveNFe->Enabled());
        EXPECT_EQ(t.Q_Romaneio.FieldByName(QStringLiteral("DESCR_SIT_CARGA_MULTICTE")).AsString(), QStringLiteral("Na Logística"));
    });
    ASSERT_EQ(plataforma.cargas.size(), 2);
    EXPECT_EQ(plataforma.situacoes, 1);
    // Only the last invoice not integrated closes the load.
    const QString fechar = QString::fromLatin1(kCarga) + QStringLiteral("/carga:FecharCargaAutomaticamente");
    EXPECT_EQ(CargoXPath(plataforma.cargas[0], fechar), QStringList{"false"});
    EXPECT_EQ(CargoXPath(plataforma.cargas[1], fechar), QStringList{"true"});
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT SEQUENCIAL_PEDIDO || ':' || INTEGRADO || ':' || PROTOCOLO_INTEGRACAO || ':' || PROTOCOLO_INTEGRACAO_CARGA "
                                          "FROM NORVA_VEN.ITEM_MULTICTE WHERE SEQUENCIAL_ROMANEIO = 1000 ORDER BY SEQUENCIAL_PEDIDO")),
              (QStringList{"2000:0:8801:7700", "2601:0:8802:7700"}));
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT PROTOCOLO_INTEGRACAO || ':' || SITUACAO_CARGA_MULTICTE FROM NORVA_VEN.ROMANEIO_MULTICTE "
                                          "WHERE SEQUENCIAL_ROMANEIO = 1000")),
              QStringList{"7700:NaLogistica"});
    EXPECT_EQ(Log("SITUACAO"), (QStringList{QStringLiteral("Integração Concluída"), QStringLiteral("Integração Concluída")}));
    EXPECT_EQ(Log("IDENTIFICADOR"), (QStringList{QStringLiteral("Adicionar Cargar: Romaneio(1000) Nota Fiscal (1500) Protocolo Integracao (8801)"),
                                                 QStringLiteral("Adicionar Cargar: Romaneio(1000) Nota Fiscal (1601) Protocolo Integracao (8802)")}));
    EXPECT_EQ(Log("CHAVE"), (QStringList{"7000", "7601"}));
    // The token goes to the platform in its header, and never into the log.
    EXPECT_TRUE(plataforma.cargas[0].contains("<Token xmlns=\"Token\">" + kToken.toUtf8() + "</Token>"));
    for (const QString& envio : Log("JSON_ENVIO")) {
        EXPECT_FALSE(envio.contains(kToken));
        EXPECT_TRUE(envio.contains(QStringLiteral("<Token xmlns=\"Token\">***</Token>")));
        EXPECT_TRUE(envio.contains(QStringLiteral("AdicionarCarga")));
    }
    for (const QString& retorno : Log("JSON_RETORNO")) EXPECT_TRUE(retorno.contains(QStringLiteral("AdicionarCargaResponse")));
}

// What one invoice's request carries: only the members set; the tractor with both
// trailers and the last trailer's model; body type '05' as Sider; the driver; the
// products with the cargo kind; a recipient abroad for a kind other than F or J.
TEST_F(MultiCTeEmbutido, RequestCarriesTheInvoiceTheVehiclesAndTheProducts)
{
    OutraNota(1, "A", "X");
    AbreMultiCTe([&](TF_MultiCTe& t) { t.btnEnviarNFe->Click(); });
    ASSERT_EQ(plataforma.cargas.size(), 2);
    const QByteArray& primeira = plataforma.cargas[0];
    const QString c = QString::fromLatin1(kCarga);
    QStringList membros;
    for (int i = 1; i <= CargoXPathCount(primeira, c + QStringLiteral("/*")); ++i) membros << CargoXPath(primeira, QStringLiteral("name(%1/*[%2])").arg(c).arg(i));
    EXPECT_EQ(membros, (QStringList{"Destinatario", "Distancia", "FecharCargaAutomaticamente", "Filial", "ModeloVeicular", "Motoristas",
                                    "NumeroCarga", "NumeroPedidoEmbarcador", "OrdemEntrega", "PesoBruto", "PesoLiquido", "Produtos",
                                    "Remetente", "TipoCargaEmbarcador", "TipoOperacao", "TipoPagamento", "TipoTomador",
                                    "TransportadoraEmitente", "Veiculo"}));
    const struct {
        const char* caminho;
        QStringList esperado;
    } casos[] = {
        {"/carga:NumeroCarga", {"1000"}},
        {"/carga:NumeroPedidoEmbarcador", {"2000"}},
        {"/carga:PesoBruto", {"50.125"}},
        {"/carga:PesoLiquido", {"48.5"}},
        {"/carga:Distancia", {"350"}},
        {"/carga:Filial/filial:CodigoIntegracao", {"101"}},
        {"/carga:TipoOperacao/*[local-name()='CodigoIntegracao']", {"VENDA"}},
        {"/carga:TipoCargaEmbarcador/*[local-name()='CodigoIntegracao']", {"1"}},
        {"/carga:TipoCargaEmbarcador/*[local-name()='Descricao']", {"RESFRIADO"}},
        {"/carga:Motoristas/*/*[local-name()='CPF']", {"12345678909"}},
        {"/carga:Destinatario/*[local-name()='TipoPessoa']", {"Juridica"}},
        {"/carga:Destinatario/*[local-name()='ClienteExterior']", {"false"}},
        {"/carga:Destinatario/*[local-name()='CodigoAtividade']", {"3"}},
        {"/carga:Destinatario/*[local-name()='Endereco']/*[local-name()='Logradouro']", {"RUA DAS PALMEIRAS"}},
        {"/carga:TransportadoraEmitente/*[local-name()='LiberacaoParaPagamentoAutomatico']", {"true"}},
        {"/carga:TransportadoraEmitente/*[local-name()='RNTRC']", {"01234567"}},
        {"/carga:Veiculo/*[local-name()='Placa']", {"FRG2B45"}},
        {"/carga:Veiculo/*[local-name()='TipoCarroceria']", {"Sider"}},
        {"/carga:Veiculo/*[local-name()='TipoPropriedadeVeiculo']", {"Proprio"}},
        {"/carga:Veiculo/*[local-name()='Reboques']/*/*[local-name()='Placa']", {"CRT1A11", "CRT2B22"}},
        {"/carga:Veiculo/*[local-name()='Reboques']/*/*[local-name()='ModeloVeicular']/*[local-name()='TipoModeloVeicular']",
         {"Reboque", "Reboque"}},
        {"/carga:Veiculo/*[local-name()='ModeloVeicular']/*[local-name()='CodigoIntegracao']", {"9"}},
        {"/carga:Veiculo/*[local-name()='ModeloVeicular']/*[local-name()='TipoModeloVeicular']", {"Reboque"}},
        {"/carga:ModeloVeicular/*", {"9"}},
        {"/carga:Produtos/*/*[local-name()='CodigoProduto']", {"10010"}},
        {"/carga:Produtos/*/*[local-name()='CodigoGrupoProduto']", {"2"}},
        {"/carga:Produtos/*/*[local-name()='PesoUnitario']", {"1.05"}},
        {"/carga:Produtos/*/*[local-name()='Quantidade']", {"50"}},
    };
    for (const auto& k : casos)
        EXPECT_EQ(CargoXPath(primeira, c + QLatin1String(k.caminho)), k.esperado) << k.caminho;
    // The second invoice: its own recipient abroad, the same vehicles, no products of the first.
    const QByteArray& segunda = plataforma.cargas[1];
    EXPECT_EQ(CargoXPath(segunda, c + QStringLiteral("/carga:Destinatario/*[local-name()='ClienteExterior']")), QStringList{"true"});
    EXPECT_EQ(CargoXPath(segunda, c + QStringLiteral("/carga:Destinatario/*[local-name()='TipoPessoa']")), QStringList{"Juridica"});
    EXPECT_EQ(CargoXPathCount(segunda, c + QStringLiteral("/carga:Produtos/*")), 0);
    EXPECT_EQ(CargoXPathCount(segunda, c + QStringLiteral("/carga:Veiculo/*[local-name()='Reboques']/*")), 2);
}

// The cargo kind of an item is counted over every product of its material: a material that is
// also sold frozen makes its item mixed, and the item goes once per product.
TEST_F(MultiCTeEmbutido, CargoKindIsCountedOverTheProductsOfTheItemsMaterial)
{
    const struct {
        const char* nome;
        const char* conservacao;  // of the material's second product; nullptr: none
        QStringList codigos;
        const char* tipo;
        const char* descricao;
    } casos[] = {
        {"one chilled product", nullptr, {"10010"}, "1", "RESFRIADO"},
        {"a second product, chilled too", "RESFRIADO", {"10010", "10011"}, "1", "RESFRIADO"},
        {"a second product, frozen", "CONGELADO", {"10010", "10011"}, "3", "MISTA"},
    };
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.TIPO_CONSERVACAO (ID_TIPO_CONSERVACAO, DESCRICAO) VALUES (91, 'Congelado')"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        demo.Executa(QStringLiteral("DELETE FROM NORVA_VEN.ROMANEIO_MULTICTE"));
        demo.Executa(QStringLiteral("DELETE FROM NORVA_VEN.ITEM_MULTICTE"));
        demo.Executa(QStringLiteral("DELETE FROM NORVA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = 95"));
        if (c.conservacao)
            demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL, ID_TIPO_CONSERVACAO) "
                                        "VALUES (95, '10011', 'PICANHA BOVINA', 1, %1)")
                             .arg(QLatin1String(c.conservacao) == QLatin1String("CONGELADO") ? 91 : 90));
        plataforma.cargas.clear();
        AbreMultiCTe([&](TF_MultiCTe& t) { t.btnEnviarNFe->Click(); });
        faturamento.reset();
        ASSERT_EQ(plataforma.cargas.size(), 1);
        const QString carga = QString::fromLatin1(kCarga);
        // Each row carries the invoice's own item; the products' count is the rows'.
        EXPECT_EQ(CargoXPathCount(plataforma.cargas[0], carga + QStringLiteral("/carga:Produtos/*")), c.codigos.size());
        EXPECT_EQ(CargoXPath(plataforma.cargas[0], carga + QStringLiteral("/carga:TipoCargaEmbarcador/*[local-name()='CodigoIntegracao']")),
                  QStringList{QLatin1String(c.tipo)});
        EXPECT_EQ(CargoXPath(plataforma.cargas[0], carga + QStringLiteral("/carga:TipoCargaEmbarcador/*[local-name()='Descricao']")),
                  QStringList{QLatin1String(c.descricao)});
    }
}

// A second trailer that is no registered equipment is not sent; without a tractor no
// vehicle, trailer or model goes; without a driver no drivers.
TEST_F(MultiCTeEmbutido, UnregisteredSecondTrailerAndMissingTractorOrDriver)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO SET PLACA_CARRETA2 = 'ZZZ9Z99' WHERE SEQUENCIAL_ROMANEIO = 1000"));
    AbreMultiCTe([&](TF_MultiCTe& t) { t.btnEnviarNFe->Click(); });
    ASSERT_EQ(plataforma.cargas.size(), 1);
    const QString c = QString::fromLatin1(kCarga);
    EXPECT_EQ(CargoXPath(plataforma.cargas[0], c + QStringLiteral("/carga:Veiculo/*[local-name()='Reboques']/*/*[local-name()='Placa']")),
              QStringList{"CRT1A11"});
    EXPECT_EQ(CargoXPath(plataforma.cargas[0], c + QStringLiteral("/carga:ModeloVeicular/*")), QStringList{"8"});
    faturamento.reset();
    plataforma.cargas.clear();
    demo.Executa(QStringLiteral("DELETE FROM NORVA_VEN.ROMANEIO_MULTICTE"));
    demo.Executa(QStringLiteral("DELETE FROM NORVA_VEN.ITEM_MULTICTE"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO SET PLACA_VEICULO = NULL, CODIGO_MOTORISTA = NULL WHERE SEQUENCIAL_ROMANEIO = 1000"));
    AbreMultiCTe([&](TF_MultiCTe& t) { t.btnEnviarNFe->Click(); });
    ASSERT_EQ(plataforma.cargas.size(), 1);
    for (const char* m : {"Veiculo", "ModeloVeicular", "Motoristas"})
        EXPECT_EQ(CargoXPathCount(plataforma.cargas[0], c + QStringLiteral("/carga:") + QLatin1String(m)), 0) << m;
}

// A refused reply ends the run with its code and message; the invoices sent before keep
// their rows and the refused one is logged pending.
TEST_F(MultiCTeEmbutido, RefusedReplyEndsTheRunAndKeepsWhatWasSent)
{
    OutraNota(1, "A");
    plataforma.codigo = [](int n) { return n == 1 ? 200 : 412; };
    AbreMultiCTe([&](TF_MultiCTe& t) {
        t.btnEnviarNFe->Click();
        EXPECT_TRUE(Texto(t).endsWith(QStringLiteral("\nErro no envio da Carga. (\nCódigo Retorno: 412 Mensagem: Recusada 2)")))
            << Texto(t).toStdString();
        EXPECT_EQ(t.btnEnviarNFe->Caption(), QStringLiteral("Envia"));
    });
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT SEQUENCIAL_PEDIDO FROM NORVA_VEN.ITEM_MULTICTE WHERE SEQUENCIAL_ROMANEIO = 1000")),
              QStringList{"2000"});
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.ROMANEIO_MULTICTE")), QStringList{"0"});
    EXPECT_EQ(Log("CHAVE"), (QStringList{"7000", "7601"}));
    EXPECT_EQ(Log("RESOLVE_INTEGRACAO"), (QStringList{"0", "1"}));
    EXPECT_EQ(Log("SITUACAO"), (QStringList{QStringLiteral("Integração Concluída"), QStringLiteral("Integração Pendente")}));
    EXPECT_EQ(Log("MENSAGEM_RETORNO"), (QStringList{QStringLiteral("200 - Integração realizada com sucesso!"), QStringLiteral("412 - Recusada 2")}));
    EXPECT_EQ(Log("IDENTIFICADOR").last(), QStringLiteral("Adicionar Cargar: Romaneio(1000) Nota Fiscal (1601) )"));
}

// A reply code 500 to the load's send counts as a success: the invoice is added with the
// reply's protocols, its log row is concluded with the reply's message, and the last one
// closes the load.
TEST_F(MultiCTeEmbutido, SendTakesCode500AsSuccess)
{
    OutraNota(1, "A");
    plataforma.codigo = [](int n) { return n == 1 ? 200 : 500; };
    AbreMultiCTe([&](TF_MultiCTe& t) {
        t.btnEnviarNFe->Click();
        EXPECT_TRUE(Linhas(t).contains(QStringLiteral("NFe: 1601 adicionada a carga com sucesso!"))) << Texto(t).toStdString();
        EXPECT_FALSE(Texto(t).contains(QStringLiteral("Erro no envio"))) << Texto(t).toStdString();
        EXPECT_EQ(t.btnEnviarNFe->Caption(), QStringLiteral("Reenvia"));
    });
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT SEQUENCIAL_PEDIDO || ':' || PROTOCOLO_INTEGRACAO || ':' || PROTOCOLO_INTEGRACAO_CARGA "
                                          "FROM NORVA_VEN.ITEM_MULTICTE WHERE SEQUENCIAL_ROMANEIO = 1000 ORDER BY SEQUENCIAL_PEDIDO")),
              (QStringList{"2000:8801:7700", "2601:8802:7700"}));
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT PROTOCOLO_INTEGRACAO FROM NORVA_VEN.ROMANEIO_MULTICTE WHERE SEQUENCIAL_ROMANEIO = 1000")),
              QStringList{"7700"});
    EXPECT_EQ(Log("RESOLVE_INTEGRACAO"), (QStringList{"0", "0"}));
    EXPECT_EQ(Log("MENSAGEM_RETORNO"), (QStringList{QStringLiteral("200 - Integração realizada com sucesso!"), QStringLiteral("500 - Recusada 2")}));
    EXPECT_EQ(Log("IDENTIFICADOR").last(), QStringLiteral("Adicionar Cargar: Romaneio(1000) Nota Fiscal (1601) Protocolo Integracao (8802)"));
}

// The log's rows of one invoice: a first failure inserts a pending row, a second one
// updates it, a success closes it, and a further success (the resend) inserts a new row.
TEST_F(MultiCTeEmbutido, LogRowOfAnInvoiceThroughFailuresAndSuccesses)
{
    const struct {
        int codigo;
        QStringList resolve, mensagens;
        const char* legendaDepois;
    } passos[] = {
        {400, {"1"}, {QStringLiteral("400 - Recusada 1")}, "Envia"},
        {412, {"1"}, {QStringLiteral("412 - Recusada 2")}, "Envia"},
        {200, {"0"}, {QStringLiteral("200 - Integração realizada com sucesso!")}, "Reenvia"},
        {200, {"0", "0"}, {QStringLiteral("200 - Integração realizada com sucesso!"), QStringLiteral("200 - Integração realizada com sucesso!")},
         "Reenvia"},
    };
    for (const auto& p : passos) {
        SCOPED_TRACE(p.codigo);
        plataforma.codigo = [c = p.codigo](int) { return c; };
        AbreMultiCTe([&](TF_MultiCTe& t) {
            t.btnEnviarNFe->Click();
            EXPECT_EQ(t.btnEnviarNFe->Caption(), QLatin1String(p.legendaDepois));
        });
        faturamento.reset();
        EXPECT_EQ(Log("RESOLVE_INTEGRACAO"), p.resolve);
        EXPECT_EQ(Log("MENSAGEM_RETORNO"), p.mensagens);
        EXPECT_EQ(Log("CHAVE"), QStringList(p.resolve.size(), QStringLiteral("7000")));
    }
    // The resend overwrote the order's protocols and kept INTEGRADO at 0.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT INTEGRADO || ':' || PROTOCOLO_INTEGRACAO FROM NORVA_VEN.ITEM_MULTICTE WHERE SEQUENCIAL_ROMANEIO = 1000")),
              QStringList{"0:8804"});
}

// Bad settings or an invoice not authorised stop the send before anything goes, with
// the check's own text as the error line.
TEST_F(MultiCTeEmbutido, SettingsAndSituationsRefuseTheSend)
{
    const struct {
        const char* preparo;
        QString erro;
    } casos[] = {
        {"UPDATE NORVA_VEN.PARAMETROS SET ID_INTEGRACAO_API_MULTI_CTE = NULL WHERE CODIGO_EMPRESA = 1",
         QStringLiteral("Processo abortado! É necessário configurar a API de Integração Multi CTe.")},
        {"UPDATE NORVA_VEN.PARAMETROS SET CODIGO_FILIAL_INTEG_MULTI_CTE = 0 WHERE CODIGO_EMPRESA = 1",
         QStringLiteral("Processo abortado! É necessário configurar o Código Filial da Integração Multi CTe.")},
        {"UPDATE NORVA_MAT.INTEGRACAO_API SET TOKEN = NULL WHERE ID_INTEGRACAO_API = 40",
         QStringLiteral("Processo abortado! É necessário configurar o Token de Integração Multi CTe na API MultiCTe.")},
        {"UPDATE NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'V' WHERE ID_NOTA_FISCAL = 7000",
         QStringLiteral("Existe(m) Nota(s) com a situação \"%1\". Para o envio do Multi CTe todas as notas deverão estar com a situação "
                        "\"Autorizada\".")},
        {"UPDATE NORVA_MAT.INTEGRACAO_API SET URL = 'http://multicte.example.com/SGT.WebService' WHERE ID_INTEGRACAO_API = 40",
         QStringLiteral("O endereço da API MultiCTe deve usar https.")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.preparo);
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET ID_INTEGRACAO_API_MULTI_CTE = 40, CODIGO_FILIAL_INTEG_MULTI_CTE = 101"));
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_API SET TOKEN = '%1', URL = '%2'").arg(kToken, plataforma.Url()));
        demo.Executa(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = 7000"));
        demo.Executa(QString::fromUtf8(c.preparo));
        AbreMultiCTe([&](TF_MultiCTe& t) {
            const QString situacao = t.Q_NotasFiscais.FieldByName(QStringLiteral("SITUACAO_NOTA")).AsString();
            t.btnEnviarNFe->Click();
            const QString esperado = c.erro.contains(QLatin1String("%1")) ? c.erro.arg(situacao) : c.erro;
            EXPECT_TRUE(Texto(t).endsWith(QStringLiteral("\nErro no envio da Carga. (\n") + esperado + QStringLiteral(")")))
                << Texto(t).toStdString();
        });
        faturamento.reset();
        EXPECT_TRUE(plataforma.cargas.isEmpty());
    }
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.ITEM_MULTICTE WHERE SEQUENCIAL_ROMANEIO = 1000")), QStringList{"0"});
}

// A resource missing from the registry writes the log's error into the progress box and
// the send stands.
TEST_F(MultiCTeEmbutido, MissingLogResourceIsOnlyNoted)
{
    demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.INTEGRACAO_RECURSO"));
    AbreMultiCTe([&](TF_MultiCTe& t) {
        t.btnEnviarNFe->Click();
        EXPECT_TRUE(Texto(t).contains(QStringLiteral(" \nErro na Geração do Log. (\nNão foi possível gerar log do recurso:AdicionarCarga. "
                                                     "Verifique se está cadastrado no Console de Integração.\n)")))
            << Texto(t).toStdString();
    });
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.ITEM_MULTICTE WHERE SEQUENCIAL_ROMANEIO = 1000")), QStringList{"1"});
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.INTEGRACAO_LOG")), QStringList{"0"});
}

// Each call's transport: SOAP 1.2 options, the rewriting and capture hooks, the token read
// at that moment in its own header; the service address is the registry's URL and the
// file name, as given (a final slash stays). The registry's password is not read.
TEST_F(MultiCTeEmbutido, TransportOfEachCallAndTheServiceAddress)
{
    AbreMultiCTe([&](TF_MultiCTe& t) {
        EXPECT_EQ(t.Q_DadosAPI.FindField(QStringLiteral("SENHA")), nullptr);
        EXPECT_EQ(t.URLServico(smCargas), plataforma.Url() + QStringLiteral("/Cargas.svc"));
        EXPECT_EQ(t.URLServico(smMDFe), plataforma.Url() + QStringLiteral("/MDFe.svc"));
        auto rio = t.CriaHTTPRIO();
        EXPECT_EQ(rio->Converter.Options, unsigned(soSendMultiRefObj | soTryAllSchema | soRootRefNodesToBody | soCacheMimeResponse |
                                                   soUTF8EncodeXML | soSOAP12));
        EXPECT_EQ(rio->HTTPWebNode.InvokeOptions, unsigned(wnoSOAP12));
        ASSERT_EQ(rio->SOAPHeaders.Count(), 1);
        auto* credenciais = dynamic_cast<TSOAPCredentials*>(rio->SOAPHeaders.Items().front().get());
        ASSERT_NE(credenciais, nullptr);
        EXPECT_EQ(credenciais->Token(), kToken);
        TSOAPHeaderElement header(QStringLiteral("Header"), QString(), true);
        const TSOAPHeaderElement& token = credenciais->ObjectToSOAP(header);
        EXPECT_EQ(token.Name(), QStringLiteral("Token"));
        EXPECT_EQ(token.Text(), kToken);
        EXPECT_EQ(header.Children().size(), 1u);
        // The hooks rewrite what is sent and keep both texts.
        QByteArray pedido = "<SOAP-ENV:Token>x</SOAP-ENV:Token>", resposta = "<r/>";
        rio->OnBeforeExecute(QStringLiteral("AdicionarCarga"), pedido);
        rio->OnAfterExecute(QStringLiteral("AdicionarCarga"), resposta);
        EXPECT_EQ(pedido, QByteArray("<Token xmlns=\"Token\">x</Token>"));
        EXPECT_EQ(*t.FXMLRequest, pedido);
        EXPECT_EQ(*t.FXMLResponse, QByteArray("<r/>"));
        // Two calls never share a transport.
        EXPECT_NE(t.CriaHTTPRIO().get(), rio.get());
    });
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_API SET URL = '%1/' WHERE ID_INTEGRACAO_API = 40").arg(plataforma.Url()));
    faturamento.reset();
    AbreMultiCTe([&](TF_MultiCTe& t) { EXPECT_EQ(t.URLServico(smCTe), plataforma.Url() + QStringLiteral("//CTe.svc")); });
}

// The import's error note goes to the order rows of the protocol; an empty one clears it.
TEST_F(MultiCTeEmbutido, ErrorNoteOfAnOrder)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_MULTICTE (ID_ITEM_MULTICTE, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, INTEGRADO, "
                                "PROTOCOLO_INTEGRACAO, PROTOCOLO_INTEGRACAO_CARGA) VALUES (61, 1000, 2000, 1, 8801, 7700)"));
    AbreMultiCTe([&](TF_MultiCTe& t) {
        t.NotificarErroMultiCTE(nullptr, Exception(QStringLiteral("Categoria não informada")));
        EXPECT_EQ(demo.Valores(QStringLiteral("SELECT CTE_LOG_ERROS FROM NORVA_VEN.ITEM_MULTICTE WHERE ID_ITEM_MULTICTE = 61")),
                  QStringList{QStringLiteral("Categoria não informada")});
        t.GravaLogErroMultiCTE(8801, QString());
        EXPECT_EQ(demo.Valores(QStringLiteral("SELECT NVL(CTE_LOG_ERROS, '(vazio)') FROM NORVA_VEN.ITEM_MULTICTE WHERE ID_ITEM_MULTICTE = 61")),
                  QStringList{QStringLiteral("(vazio)")});
    });
}

// ---- the cancellation ---------------------------------------------------------------------

namespace {
// The demo load list sent to the platform under load protocol 7700, with its order row.
void CargaEnviada(DemoEmbutido& demo)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ROMANEIO_MULTICTE (ID_ROMANEIO_MULTICTE, SEQUENCIAL_ROMANEIO, PROTOCOLO_INTEGRACAO, "
                                "SITUACAO_CARGA_MULTICTE) VALUES (1, 1000, 7700, 'NaLogistica')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_MULTICTE (ID_ITEM_MULTICTE, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, INTEGRADO, "
                                "PROTOCOLO_INTEGRACAO, PROTOCOLO_INTEGRACAO_CARGA) VALUES (60, 1000, 2000, 1, 8801, 7700)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO) "
                                "VALUES (42, 40, 'SolicitarCancelamentoDaCarga')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO) "
                                "VALUES (43, 40, 'ConsultarDetalhesCancelamentoDaCarga')"));
}

// The reason dialog answered: `motivo` typed and "&Confirmar" clicked, or "&Sair" when empty.
ModalScript::Step Motivo(const QString& motivo)
{
    return [motivo](TForm& tela) {
        auto& d = static_cast<TF_MultiCTeMotivoCancelamento&>(tela);
        EXPECT_TRUE(d.edtMotivo->Lines().Text().isEmpty()) << "the memo starts empty";
        if (motivo.isEmpty()) {
            d.B_Sair->Click();
            return d.ModalResult();
        }
        d.edtMotivo->Lines().Text(motivo);
        d.B_Confirmar->Click();
        return d.ModalResult();
    };
}
}  // namespace

// "Cancela": the reason goes to the platform with the load's protocol and the user; the
// consultation's state is stored by the platform's answer, and only a rejection keeps a reason.
TEST_F(MultiCTeEmbutido, CancellationStoresThePlatformsAnswer)
{
    CargaEnviada(demo);
    const struct {
        const char* situacao;
        const char* rejeicao;
        const char* gravado;  // SITUACAO_CANCELAMENTO : MOTIVO_REJEICAO_CANCELAMENTO
        bool cabecalho;       // the load still in the header
    } casos[] = {
        {"EmCancelamento", "", "E:-", true},
        {"AguardandoAprovacao", "", "E:-", true},
        {"CancelamentoRejeitado", "Carga ja em transporte", "R:Carga ja em transporte", true},
        {"Cancelada", "", "C:-", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.situacao);
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO_MULTICTE SET SITUACAO_CANCELAMENTO = NULL, MOTIVO_REJEICAO_CANCELAMENTO = 'antigo'"));
        plataforma.situacaoCancelamento = c.situacao;
        plataforma.rejeicao = c.rejeicao;
        const int situacoes = plataforma.situacoes;
        modal.On(QStringLiteral("TF_MultiCTeMotivoCancelamento"), Motivo(QStringLiteral("Pedido desistiu da compra")));
        AbreMultiCTe([&](TF_MultiCTe& t) {
            t.btnCancelaNFe->Click();
            const QString texto = Texto(t);
            EXPECT_TRUE(texto.contains(QStringLiteral("Iniciando o Cancelamento da Carga.\nCancelamento de Carga realizada com sucesso!\n \n"
                                                      "Iniciando a Consulta do Cancelamento da Carga.\n"
                                                      "Consulta do Cancelamento de Carga realizada com sucesso!")))
                << texto.toStdString();
            EXPECT_EQ(t.Q_Romaneio.IsEmpty(), !c.cabecalho) << "a cancelled load leaves the header";
        });
        faturamento.reset();
        EXPECT_EQ(demo.Valores(QStringLiteral("SELECT SITUACAO_CANCELAMENTO || ':' || NVL(MOTIVO_REJEICAO_CANCELAMENTO, '-') || ':' || "
                                              "USUARIO_CANCELAMENTO || ':' || MOTIVO_CANCELAMENTO || ':' || TO_CHAR(DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI') "
                                              "FROM NORVA_VEN.ROMANEIO_MULTICTE")),
                  QStringList{QLatin1String(c.gravado) + QStringLiteral(":NORVA_DEMO:Pedido desistiu da compra:19/12/2026 10:30")});
        EXPECT_EQ(plataforma.situacoes, situacoes + 1) << "the load's status is asked after the command";
    }
    // What the request carries: the load's protocol, the reason as typed with its line break, the user.
    ASSERT_EQ(plataforma.cancelamentos.size(), 4);
    const QByteArray& pedido = plataforma.cancelamentos.front();
    EXPECT_EQ(CargoXPath(pedido, QStringLiteral("/s11:Envelope/s11:Body/tns:SolicitarCancelamentoDaCarga/tns:protocoloIntegracaoCarga")),
              QStringList{"7700"});
    EXPECT_EQ(CargoXPath(pedido, QStringLiteral("/s11:Envelope/s11:Body/tns:SolicitarCancelamentoDaCarga/tns:motivoDoCancelamento")).value(0).trimmed(),
              QStringLiteral("Pedido desistiu da compra"));
    EXPECT_EQ(CargoXPath(pedido, QStringLiteral("/s11:Envelope/s11:Body/tns:SolicitarCancelamentoDaCarga/tns:usuarioERPSolicitouCancelamento")),
              demo.Valores(QStringLiteral("SELECT USER FROM DUAL")));
    EXPECT_EQ(CargoXPath(plataforma.consultas.front(),
                         QStringLiteral("/s11:Envelope/s11:Body/tns:ConsultarDetalhesCancelamentoDaCarga/tns:protocoloIntegracaoCarga")),
              QStringList{"7700"});
    // Each concluded call its own log row, under the load's protocol.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT ID_INTEGRACAO_RECURSO || ':' || CHAVE || ':' || SITUACAO || ':' || COUNT(*) FROM NORVA_MAT.INTEGRACAO_LOG "
                                          "WHERE ID_INTEGRACAO_RECURSO IN (42, 43) GROUP BY ID_INTEGRACAO_RECURSO, CHAVE, SITUACAO ORDER BY 1")),
              (QStringList{QStringLiteral("42:1000:Integração Concluída:4"), QStringLiteral("43:1000:Integração Concluída:4")}));
}

// The reason needs 20 characters, its line break counted: 17 on one line is refused and the
// dialog stays open, 18 passes. Closing it requests nothing, but the status and search still run.
TEST_F(MultiCTeEmbutido, TheReasonNeedsTwentyCharactersAndClosingRequestsNothing)
{
    CargaEnviada(demo);
    int recusas = 0;
    modal.On(QStringLiteral("TF_MultiCTeMotivoCancelamento"), [&](TForm& tela) {
        auto& d = static_cast<TF_MultiCTeMotivoCancelamento&>(tela);
        for (const QString& m : {QString(), QStringLiteral("12345678901234567")}) {
            d.edtMotivo->Lines().Text(m);
            dialogs.Expect(QStringLiteral("O Motivo cancelamento da Carga MultiCTe deverá possir ao menos 20 caracteres."));
            d.B_Confirmar->Click();
            dialogs.VerifyAllUsed();
            if (d.ModalResult() == mrNone) ++recusas;
        }
        d.edtMotivo->Lines().Text(QStringLiteral("123456789012345678"));
        d.B_Confirmar->Click();
        EXPECT_TRUE(SalvaTela(d.Widget()->grab().toImage(), QStringLiteral("multicte_motivo_cancelamento.png")));
        return d.ModalResult();
    });
    AbreMultiCTe([&](TF_MultiCTe& t) { t.btnCancelaNFe->Click(); });
    faturamento.reset();
    EXPECT_EQ(recusas, 2);
    ASSERT_EQ(plataforma.cancelamentos.size(), 1);
    EXPECT_EQ(CargoXPath(plataforma.cancelamentos[0], QStringLiteral("/s11:Envelope/s11:Body/tns:SolicitarCancelamentoDaCarga/tns:motivoDoCancelamento"))
                  .value(0)
                  .trimmed(),
              QStringLiteral("123456789012345678"));
    // Closed with "&Sair": no request, but the status is asked and the list searched again.
    const int situacoes = plataforma.situacoes;
    modal.On(QStringLiteral("TF_MultiCTeMotivoCancelamento"), Motivo(QString()));
    AbreMultiCTe([&](TF_MultiCTe& t) {
        t.btnCancelaNFe->Click();
        EXPECT_TRUE(Texto(t).isEmpty());
    });
    EXPECT_EQ(plataforma.cancelamentos.size(), 1);
    EXPECT_EQ(plataforma.situacoes, situacoes + 1);
}

// A refused request or consultation, or a date out of format, leaves the row as it was and is
// shown in the box; the refused call's log row stays pending.
TEST_F(MultiCTeEmbutido, ARefusedCancellationLeavesTheLoadAsItWas)
{
    CargaEnviada(demo);
    const struct {
        const char* nome;
        int pedido, consulta;
        const char* data;
        const char* situacao;  // stored afterwards
        const char* erro;
    } casos[] = {
        {"request refused", 400, 200, "19/12/2026 10:30:00", "-", "Código Retorno: 400 Mensagem: Carga em transporte"},
        {"platform failure on the request", 500, 200, "19/12/2026 10:30:00", "-", "Código Retorno: 500 Mensagem: Carga em transporte"},
        {"consultation refused", 200, 404, "19/12/2026 10:30:00", "E", "Código Retorno: 404 Mensagem: Consulta recusada"},
        {"date out of format", 200, 200, "2026-12-19T10:30:00", "E", "não é uma data e hora válida"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO_MULTICTE SET SITUACAO_CANCELAMENTO = NULL, MOTIVO_CANCELAMENTO = NULL"));
        plataforma.codigoCancelamento = c.pedido;
        plataforma.codigoConsulta = c.consulta;
        plataforma.dataCancelamento = c.data;
        modal.On(QStringLiteral("TF_MultiCTeMotivoCancelamento"), Motivo(QStringLiteral("Pedido desistiu da compra")));
        AbreMultiCTe([&](TF_MultiCTe& t) {
            t.btnCancelaNFe->Click();
            const QString texto = Texto(t);
            EXPECT_TRUE(texto.contains(QStringLiteral("\nErro no cancelamento da Carga. (\n"))) << texto.toStdString();
            EXPECT_TRUE(texto.contains(QString::fromUtf8(c.erro))) << texto.toStdString();
            EXPECT_TRUE(texto.endsWith(QStringLiteral("\n)")));
        });
        faturamento.reset();
        EXPECT_EQ(demo.Valores(QStringLiteral("SELECT NVL(SITUACAO_CANCELAMENTO, '-') || ':' || NVL(MOTIVO_CANCELAMENTO, '-') FROM NORVA_VEN.ROMANEIO_MULTICTE")),
                  QStringList{QLatin1String(c.situacao) + QStringLiteral(":-")});
    }
    // The two refused requests share one pending row, which the next success closes; that
    // success and the last one are concluded rows.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT SITUACAO || ':' || SUBSTR(MENSAGEM_RETORNO, 1, 3) FROM NORVA_MAT.INTEGRACAO_LOG "
                                          "WHERE ID_INTEGRACAO_RECURSO = 42 ORDER BY ID_INTEGRACAO_LOG")),
              (QStringList{QStringLiteral("Integração Concluída:200"), QStringLiteral("Integração Concluída:200")}));
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT SITUACAO FROM NORVA_MAT.INTEGRACAO_LOG WHERE ID_INTEGRACAO_RECURSO = 43")),
              QStringList{QStringLiteral("Integração Concluída")});
}

// ---- Resolve and the documents ----------------------------------------------------------------

namespace {
#define NF_WS "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService."
// A page of the CT-e fetch: the demo order's CT-e 77, authorised, and one without an order
// protocol; the page claims more entries than it holds.
const QByteArray kPaginaCTe =
    "<a:Itens xmlns:b=\"" NF_WS "CTe\"><b:CTe><b:Chave>35261299888777000166570010000000771000000771</b:Chave>"
    "<b:DataEmissao>19/12/2026 08:15:00</b:DataEmissao><b:Numero>77</b:Numero><b:PDF>" +
    QByteArray("%PDF-1.4 cte 77").toBase64() +
    "</b:PDF><b:ProtocolosDePedidos xmlns:c=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\"><c:int>8801</c:int></b:ProtocolosDePedidos>"
    "<b:Serie>1</b:Serie><b:SituacaoCTeSefaz>Autorizada</b:SituacaoCTeSefaz><b:XML>&lt;cteProc versao=\"3.00\"/&gt;</b:XML></b:CTe>"
    "<b:CTe><b:Chave>X</b:Chave><b:DataEmissao>19/12/2026 08:15:00</b:DataEmissao><b:Numero>78</b:Numero><b:Serie>1</b:Serie>"
    "<b:SituacaoCTeSefaz>Cancelada</b:SituacaoCTeSefaz></b:CTe></a:Itens><a:NumeroTotalDeRegistro>5</a:NumeroTotalDeRegistro>";
const QByteArray kPaginaMDFe =
    "<a:Itens xmlns:b=\"" NF_WS "MDFe\"><b:MDFe><b:Chave>35261299888777000166580010000000121000000121</b:Chave>"
    "<b:DataEmissao>19/12/2026 09:00:00</b:DataEmissao><b:Numero>12</b:Numero><b:PDF>" +
    QByteArray("%PDF-1.4 mdfe 12").toBase64() +
    "</b:PDF><b:Serie>1</b:Serie><b:StatusMDFe>Encerrado</b:StatusMDFe></b:MDFe></a:Itens>"
    "<a:NumeroTotalDeRegistro>1</a:NumeroTotalDeRegistro>";
#undef NF_WS
const QString kXmlNFe = QString::fromUtf8("<nfeProc><infNFe>Açougue €</infNFe></nfeProc>");

// The demo invoice's XML as the billing stored it.
void GuardaXmlNFe()
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET ARQUIVO_NFE = :x WHERE ID_NOTA_FISCAL = 7000"));
    q.ParamByName(QStringLiteral("x")).AsMemo(kXmlNFe);
    q.ExecSQL();
}

// The demo load list on the platform with its order not yet integrated and the invoice's XML stored.
void CargaParaResolver(DemoEmbutido& demo)
{
    CargaEnviada(demo);
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_MULTICTE SET INTEGRADO = 0 WHERE ID_ITEM_MULTICTE = 60"));
    GuardaXmlNFe();
    for (int i = 0; i < 4; ++i)
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO) VALUES (%1, 40, '%2')")
                         .arg(44 + i)
                         .arg(QLatin1String(std::array<const char*, 4>{"EnviarArquivoXMLNFe", "IntegrarNotasFiscais", "BuscarCTesPorCarga",
                                                                       "BuscarMDFesPorCarga"}[static_cast<size_t>(i)])));
}

QByteArray ElementoMultiCTe(const QByteArray& xml, const QByteArray& nome)
{
    const int i = xml.indexOf(">", xml.indexOf("<" + nome)) + 1;
    return xml.mid(i, xml.indexOf("</" + nome, i) - i);
}
}  // namespace

// "Resolve": the invoice's XML goes up as UTF-16LE bytes, its token is integrated with the
// order's protocols, the CT-e and MDF-e come back and are stored; a second Resolve only fetches.
TEST_F(MultiCTeEmbutido, ResolveUploadsIntegratesAndStoresTheDocuments)
{
    CargaParaResolver(demo);
    plataforma.paginaCTe = kPaginaCTe;
    plataforma.paginaMDFe = kPaginaMDFe;
    AbreMultiCTe([&](TF_MultiCTe& t) {
        ASSERT_TRUE(t.btnResolveNFe->Enabled());
        t.btnResolveNFe->Click();
        const QString texto = Texto(t);
        for (const char* linha : {"Envio do XML da NFe: 1500 realizado com sucesso!", "Token NFe integrado com sucesso!", "Iniciando Busca de CTEs por Carga.",
                                  "Busca de CTEs por Carga realizada com sucesso!", "Busca de MDFes por Carga realizada com sucesso!"})
            EXPECT_TRUE(texto.contains(QLatin1String(linha))) << linha << "\n" << texto.toStdString();
        EXPECT_FALSE(texto.contains(QStringLiteral("Erro"))) << texto.toStdString();
        EXPECT_TRUE(t.btnVisualizaMDFe->Enabled()) << "the closed MDF-e reads as authorised";
        t.btnResolveNFe->Click();
    });
    ASSERT_EQ(plataforma.envios.size(), 1) << "an integrated invoice is not uploaded again";
    EXPECT_EQ(QByteArray::fromBase64(ElementoMultiCTe(plataforma.envios[0], "arquivo")),
              QByteArray(reinterpret_cast<const char*>(kXmlNFe.utf16()), static_cast<int>(kXmlNFe.size() * 2)));
    ASSERT_EQ(plataforma.integracoes.size(), 1);
    EXPECT_EQ(ElementoMultiCTe(plataforma.integracoes[0], "protocoloIntegracaoCarga"), QByteArray("7700"));
    EXPECT_EQ(ElementoMultiCTe(plataforma.integracoes[0], "protocoloIntegracaoPedido"), QByteArray("8801"));
    EXPECT_TRUE(plataforma.integracoes[0].contains(">TK-1<"));
    EXPECT_TRUE(plataforma.integracoes[0].contains(">Faturamento<"));
    EXPECT_EQ(plataforma.buscasCTe, 2);
    EXPECT_EQ(plataforma.buscasMDFe, 2);
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT INTEGRADO || ':' || TOKEN_NF || ':' || CTE_NUMERO || ':' || CTE_SERIE || ':' || CTE_SITUACAO || ':' || "
                                          "TO_CHAR(CTE_DATA_EMISSAO, 'DD/MM/YYYY HH24:MI') || ':' || CTE_CHAVE_ACESSO || ':' || CTE_XML "
                                          "FROM NORVA_VEN.ITEM_MULTICTE WHERE ID_ITEM_MULTICTE = 60")),
              QStringList{QStringLiteral("1:TK-1:77:1:A:19/12/2026 00:00:35261299888777000166570010000000771000000771:<cteProc versao=\"3.00\"/>")});
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT MDFE_NUMERO || ':' || MDFE_SERIE || ':' || MDFE_SITUACAO || ':' || TO_CHAR(MDFE_DATA_EMISSAO, 'DD/MM/YYYY') "
                                          "FROM NORVA_VEN.ROMANEIO_MULTICTE")),
              QStringList{QStringLiteral("12:1:A:19/12/2026")});
    // The fetches' log rows keep the request only: the documents never reach the log.
    for (const QString& retorno : demo.Valores(QStringLiteral("SELECT JSON_RETORNO FROM NORVA_MAT.INTEGRACAO_LOG WHERE ID_INTEGRACAO_RECURSO IN (46, 47)")))
        EXPECT_EQ(retorno, QStringLiteral(" "));
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.INTEGRACAO_LOG WHERE ID_INTEGRACAO_RECURSO IN (44, 45, 46, 47)")),
              QStringList{QStringLiteral("6")});
}

// A pending cancellation: Resolve only consults it, nothing goes up and nothing is fetched.
TEST_F(MultiCTeEmbutido, ResolveWithAPendingCancellationOnlyConsultsIt)
{
    CargaParaResolver(demo);
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO_MULTICTE SET SITUACAO_CANCELAMENTO = 'E'"));
    plataforma.situacaoCancelamento = "Cancelada";
    AbreMultiCTe([&](TF_MultiCTe& t) {
        t.btnResolveNFe->Click();
        EXPECT_TRUE(Texto(t).contains(QStringLiteral("Consulta do Cancelamento de Carga realizada com sucesso!")));
    });
    EXPECT_EQ(plataforma.consultas.size(), 1);
    EXPECT_TRUE(plataforma.envios.isEmpty());
    EXPECT_EQ(plataforma.buscasCTe + plataforma.buscasMDFe, 0);
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT SITUACAO_CANCELAMENTO FROM NORVA_VEN.ROMANEIO_MULTICTE")), QStringList{QStringLiteral("C")});
}

// What stops the first part: no stored XML, a refused reply to the upload (no token) or to
// the integration (nothing integrated), an upload reply without its result; the order row
// keeps what it had, the upload logs no success and nothing is fetched.
TEST_F(MultiCTeEmbutido, ResolveStopsAtAMissingXmlOrAFailedReply)
{
    CargaParaResolver(demo);
    const struct {
        const char* nome;
        const char* preparo;
        int envio, integracao;
        const char* erro;
        const char* linha;  // INTEGRADO : TOKEN_NF
    } casos[] = {
        {"no stored XML", "UPDATE NORVA_NFE.NOTA_FISCAL SET ARQUIVO_NFE = NULL WHERE ID_NOTA_FISCAL = 7000", 200, 200,
         "Não encontrado o Arquivo XML para a NFe: 1500", "0:-"},
        {"upload refused with 300", nullptr, 300, 200, "Código Retorno: 300 Mensagem: Falha interna", "0:-"},
        {"upload refused with 501", nullptr, 501, 200, "Código Retorno: 501 Mensagem: Falha interna", "0:-"},
        {"integration refused with 0", nullptr, 200, 0, "Código Retorno: 0 Mensagem: Falha interna", "0:TK-"},
        {"integration refused with 499", nullptr, 200, 499, "Código Retorno: 499 Mensagem: Falha interna", "0:TK-"},
        {"upload reply without its result", nullptr, -1, 200,
         "A resposta do serviço não trouxe o objeto lido (elemento ausente ou nulo)", "0:-"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.preparo) demo.Executa(QString::fromUtf8(c.preparo));
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_MULTICTE SET TOKEN_NF = NULL"));
        const int logs = demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.INTEGRACAO_LOG WHERE ID_INTEGRACAO_RECURSO = 44 "
                                                     "AND RESOLVE_INTEGRACAO = 0")).value(0).toInt();
        plataforma.envioSemResultado = c.envio < 0;
        plataforma.codigoEnvio = c.envio;
        plataforma.codigoIntegracao = c.integracao;
        AbreMultiCTe([&](TF_MultiCTe& t) {
            t.btnResolveNFe->Click();
            const QString texto = Texto(t);
            EXPECT_TRUE(texto.contains(QStringLiteral("Erro ao resolver a Carga. (\n") + QString::fromUtf8(c.erro) + QStringLiteral("\n)")))
                << texto.toStdString();
            EXPECT_FALSE(texto.contains(QStringLiteral("Token NFe integrado com sucesso!"))) << texto.toStdString();
            EXPECT_EQ(texto.contains(QStringLiteral("Envio do XML da NFe: 1500 realizado com sucesso!")), c.envio == 200 && c.preparo == nullptr);
        });
        faturamento.reset();
        const QString linha = demo.Valores(QStringLiteral("SELECT INTEGRADO || ':' || NVL(TOKEN_NF, '-') FROM NORVA_VEN.ITEM_MULTICTE WHERE ID_ITEM_MULTICTE = 60")).value(0);
        EXPECT_TRUE(linha.startsWith(QLatin1String(c.linha))) << linha.toStdString();
        EXPECT_EQ(plataforma.buscasCTe + plataforma.buscasMDFe, 0);
        EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.INTEGRACAO_LOG WHERE ID_INTEGRACAO_RECURSO = 44 "
                                              "AND RESOLVE_INTEGRACAO = 0")).value(0).toInt(),
                  logs + (c.envio == 200 && c.preparo == nullptr ? 1 : 0))
            << "only an accepted upload logs a success";
        if (c.preparo) GuardaXmlNFe();
    }
    plataforma.envioSemResultado = false;
}

// A reply code 500 is a success of both calls: the upload's token is integrated, though
// the upload logs nothing, writes no line and stores no token; the integration logs its
// call as concluded and marks the order integrated, and the documents are fetched.
TEST_F(MultiCTeEmbutido, ResolveTakesCode500AsSuccess)
{
    CargaParaResolver(demo);
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_MULTICTE SET TOKEN_NF = NULL"));
    plataforma.codigoEnvio = 500;
    plataforma.codigoIntegracao = 500;
    AbreMultiCTe([&](TF_MultiCTe& t) {
        t.btnResolveNFe->Click();
        const QString texto = Texto(t);
        EXPECT_FALSE(texto.contains(QStringLiteral("Erro"))) << texto.toStdString();
        EXPECT_FALSE(texto.contains(QStringLiteral("Envio do XML da NFe: 1500 realizado com sucesso!"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("Token NFe integrado com sucesso!"))) << texto.toStdString();
    });
    ASSERT_EQ(plataforma.integracoes.size(), 1);
    EXPECT_TRUE(plataforma.integracoes[0].contains(">TK-1<")) << "the token of the 500 reply is integrated";
    EXPECT_EQ(plataforma.buscasCTe, 1);
    EXPECT_EQ(plataforma.buscasMDFe, 1);
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT INTEGRADO || ':' || NVL(TOKEN_NF, '-') FROM NORVA_VEN.ITEM_MULTICTE WHERE ID_ITEM_MULTICTE = 60")),
              QStringList{QStringLiteral("1:-")});
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.INTEGRACAO_LOG WHERE ID_INTEGRACAO_RECURSO = 44")),
              QStringList{QStringLiteral("0")});
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT SITUACAO || ':' || MENSAGEM_RETORNO FROM NORVA_MAT.INTEGRACAO_LOG WHERE ID_INTEGRACAO_RECURSO = 45")),
              QStringList{QString::fromUtf8("Integração Concluída:500 - Falha interna")});
}

// Each call of "Resolve" and "Cancela" is logged under its own key (the invoice for the upload,
// the order for the integration, the load list for the fetches and the cancellation) and named
// by its operation; a refused fetch keeps the platform's reply in its pending row, and an
// accepted one drops it.
TEST_F(MultiCTeEmbutido, EachCallIsLoggedUnderItsKeyAndName)
{
    CargaParaResolver(demo);
    plataforma.codigoBuscaCTe = 404;
    AbreMultiCTe([&](TF_MultiCTe& t) {
        t.btnResolveNFe->Click();
        EXPECT_TRUE(Texto(t).contains(QStringLiteral("Código Retorno: 404 Mensagem: Carga desconhecida"))) << Texto(t).toStdString();
    });
    faturamento.reset();
    const QStringList pendente = demo.Valores(QStringLiteral("SELECT CHAVE || '|' || RESOLVE_INTEGRACAO || '|' || JSON_RETORNO FROM NORVA_MAT.INTEGRACAO_LOG "
                                                             "WHERE ID_INTEGRACAO_RECURSO = 46"));
    ASSERT_EQ(pendente.size(), 1);
    EXPECT_TRUE(pendente[0].startsWith(QStringLiteral("1000|1|"))) << pendente[0].toStdString();
    EXPECT_TRUE(pendente[0].contains(QStringLiteral("Carga desconhecida"))) << "the refused reply is kept";
    plataforma.codigoBuscaCTe = 200;
    modal.On(QStringLiteral("TF_MultiCTeMotivoCancelamento"), Motivo(QStringLiteral("Pedido desistiu da compra")));
    AbreMultiCTe([&](TF_MultiCTe& t) {
        t.btnResolveNFe->Click();
        ASSERT_TRUE(t.btnCancelaNFe->Enabled());
        t.btnCancelaNFe->Click();
    });
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT ID_INTEGRACAO_RECURSO || '|' || CHAVE || '|' || IDENTIFICADOR || '|' || RESOLVE_INTEGRACAO || '|' || "
                                          "JSON_RETORNO FROM NORVA_MAT.INTEGRACAO_LOG WHERE ID_INTEGRACAO_RECURSO <> 41 ORDER BY ID_INTEGRACAO_LOG")),
              (QStringList{QStringLiteral("44|7000|EnviarArquivoXMLNFe: Romaneio(1000) Nota Fiscal(1500)|0|") + demo.Valores(QStringLiteral(
                               "SELECT JSON_RETORNO FROM NORVA_MAT.INTEGRACAO_LOG WHERE ID_INTEGRACAO_RECURSO = 44")).value(0),
                           QStringLiteral("45|2000|IntegrarNotasFiscais: Romaneio(1000) Pedido(2000) Protocolo Integracao (8801)|0|") + demo.Valores(QStringLiteral(
                               "SELECT JSON_RETORNO FROM NORVA_MAT.INTEGRACAO_LOG WHERE ID_INTEGRACAO_RECURSO = 45")).value(0),
                           QStringLiteral("46|1000|BuscarCTesPorCarga: Romaneio(1000) Protocolo Integracao (7700)|0| "),
                           QStringLiteral("47|1000|BuscarMDFesPorCarga: Romaneio(1000) Protocolo Integracao (7700)|0| "),
                           QStringLiteral("42|1000|SolicitarCancelamentoDaCarga: Romaneio(1000) Protocolo Integracao (7700)|0|") + demo.Valores(QStringLiteral(
                               "SELECT JSON_RETORNO FROM NORVA_MAT.INTEGRACAO_LOG WHERE ID_INTEGRACAO_RECURSO = 42")).value(0),
                           QStringLiteral("43|1000|ConsultarDetalhesCancelamentoDaCarga: Romaneio(1000) Protocolo Integracao (7700)|0|") + demo.Valores(QStringLiteral(
                               "SELECT JSON_RETORNO FROM NORVA_MAT.INTEGRACAO_LOG WHERE ID_INTEGRACAO_RECURSO = 43")).value(0)}));
}

namespace {
// A one-page PDF saying `texto`.
QByteArray PdfMultiCTe(const QString& texto)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    {
        QPdfWriter escritor(&b);
        QPainter pintor(&escritor);
        pintor.drawText(100, 100, texto);
    }
    return b.data();
}

// The programs the desktop would be asked to start.
class ComandosMultiCTe : public IShellRunner {
public:
    std::vector<TShellCommand> iniciados;
    bool StartDetached(const TShellCommand& c) override
    {
        iniciados.push_back(c);
        return true;
    }
    int RunAndWait(const TShellCommand& c, int, QString*) override
    {
        iniciados.push_back(c);
        return 0;
    }
};

void GuardaPdf(const QString& sql, const QByteArray& pdf)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(sql);
    q.ParamByName(QStringLiteral("p")).AsBlob(pdf);
    q.ExecSQL();
}
}  // namespace

// The document commands: the marked rows' CT-e or the load's MDF-e written to the temporary
// folder, merged into Merge.pdf and printed or opened; no mark is reported, a document stored
// without its PDF is an empty file the merge refuses, and nothing is opened.
TEST_F(MultiCTeEmbutido, DocumentsAreMergedAndOpenedOrPrinted)
{
    CargaEnviada(demo);
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_MULTICTE SET CTE_NUMERO = 77, CTE_SITUACAO = 'A' WHERE ID_ITEM_MULTICTE = 60"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO_MULTICTE SET MDFE_NUMERO = 12, MDFE_SITUACAO = 'A'"));
    GuardaPdf(QStringLiteral("UPDATE NORVA_VEN.ITEM_MULTICTE SET CTE_PDF = :p WHERE ID_ITEM_MULTICTE = 60"), PdfMultiCTe(QStringLiteral("CT-e 77")));
    GuardaPdf(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO_MULTICTE SET MDFE_PDF = :p"), PdfMultiCTe(QStringLiteral("MDF-e 12")));
    auto comandos = std::make_shared<ComandosMultiCTe>();
    SetShellRunner(comandos);
    struct Restaura {
        ~Restaura() { SetShellRunner(nullptr); }
    } restaura;
    ScopedPrinterService impressoras;
    impressoras->Installed = {QStringLiteral("HP_Expedicao")};
    impressoras->Default = QStringLiteral("HP_Expedicao");
    AbreMultiCTe([&](TF_MultiCTe& t) {
        ASSERT_TRUE(t.btnVisualizaCTe->Enabled());
        t.MarcaSelecao(0);
        t.btnVisualizaCTe->Click();
        EXPECT_EQ(Texto(t), QStringLiteral(" \nErro ao Visualizar CTe. (\nNão foi selecionado nenhum CTe para está operação. Por favor selecione ao menos um CTe\n)"));
        EXPECT_TRUE(comandos->iniciados.empty());
        t.RichProgresso->Clear();
        t.MarcaSelecao(1);
        t.btnImprimeCTe->Click();
        EXPECT_TRUE(comandos->iniciados.empty()) << Texto(t).toStdString();
        ASSERT_EQ(impressoras->Jobs.size(), 1u) << Texto(t).toStdString();
        const QString unido = QDir(PastaTemporaria()).filePath(QStringLiteral("Merge.pdf"));
        EXPECT_TRUE(impressoras->Jobs[0].Job.FilePath.endsWith(QStringLiteral("Merge.pdf")));
        EXPECT_TRUE(impressoras->Jobs[0].Bytes.startsWith("%PDF"));
        EXPECT_TRUE(QFile::exists(QDir(PastaTemporaria()).filePath(QStringLiteral("CTe_77.PDF"))));
        t.btnVisualizaMDFe->Click();
        ASSERT_EQ(comandos->iniciados.size(), 1u) << Texto(t).toStdString();
        EXPECT_EQ(comandos->iniciados[0].Program, ShellOpenCommand(unido).Program);
        EXPECT_TRUE(QFile::exists(QDir(PastaTemporaria()).filePath(QStringLiteral("MDFe_12.PDF"))));
        EXPECT_TRUE(Texto(t).isEmpty());
        // A CT-e stored without its PDF gives an empty file, which goes to the merge like any
        // other: the merge names it.
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_MULTICTE SET CTE_PDF = NULL WHERE ID_ITEM_MULTICTE = 60"));
        t.btnVisualizaCTe->Click();
        const QString vazio = QDir(PastaTemporaria()).filePath(QStringLiteral("CTe_77.PDF"));
        EXPECT_TRUE(QFile::exists(vazio));
        EXPECT_EQ(QFileInfo(vazio).size(), 0);
        EXPECT_TRUE(Texto(t).startsWith(QStringLiteral(" \nErro ao Visualizar CTe. (\n")));
        EXPECT_TRUE(Texto(t).contains(QStringLiteral("CTe_77.PDF"))) << Texto(t).toStdString();
        EXPECT_EQ(comandos->iniciados.size(), 1u);
        EXPECT_EQ(impressoras->Jobs.size(), 1u);
    });
}

// ---- the load's CT-e imported as purchase invoices -----------------------------------------------

namespace {
// The demo carrier's CT-e 3.00 number 77 (TRANSPORTES RODOFRIO LTDA, 450.00), as the demo stores it.
const QString kChaveCTe77 = QStringLiteral("35261255666777000144570010000000771000000776");
// A second order's CT-e of the same load.
const QString kChaveCTe78 = QStringLiteral("35261255666777000144570010000000781000000781");

// A key of 43 digits completed with its check digit (modulo 11, weights 2 to 9 from the right).
QString ChaveCTe(const QString& digitos)
{
    int soma = 0;
    for (int i = static_cast<int>(digitos.size()) - 1, peso = 2; i >= 0; --i, peso = peso == 9 ? 2 : peso + 1) soma += digitos[i].digitValue() * peso;
    const int resto = soma % 11;
    return digitos + QString::number(resto < 2 ? 0 : 11 - resto);
}

QString XmlCTe77(DemoEmbutido& demo) { return demo.Valores(QStringLiteral("SELECT CTE_XML FROM NORVA_VEN.ITEM_MULTICTE WHERE ID_ITEM_MULTICTE = 1")).value(0); }

// The order row's CT-e as the fetch stores it: authorised, issued today, with `xml` (none when null).
void GuardaCTe(int item, const QString& chave, int numero, const QString& xml)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("UPDATE NORVA_VEN.ITEM_MULTICTE SET CTE_NUMERO = :n, CTE_SERIE = '1', CTE_CHAVE_ACESSO = :c, CTE_DATA_EMISSAO = TRUNC(SYSDATE), "
                             "CTE_SITUACAO = 'A', CTE_XML = :x WHERE ID_ITEM_MULTICTE = :i"));
    q.ParamByName(QStringLiteral("n")).AsInteger(numero);
    q.ParamByName(QStringLiteral("c")).AsString(chave);
    if (xml.isNull())
        q.ParamByName(QStringLiteral("x")).Clear();
    else
        q.ParamByName(QStringLiteral("x")).AsMemo(xml);
    q.ParamByName(QStringLiteral("i")).AsInteger(item);
    q.ExecSQL();
}

// The demo load list on the platform with its order integrated; the automatic entry-tax rules in
// force since `inicio` days ago (none when null).
void CargaComCTe(DemoEmbutido& demo, const QString& xml, const char* inicio = "60")
{
    CargaEnviada(demo);
    for (int i = 0; i < 4; ++i)
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO) VALUES (%1, 40, '%2')")
                         .arg(44 + i)
                         .arg(QLatin1String(std::array<const char*, 4>{"EnviarArquivoXMLNFe", "IntegrarNotasFiscais", "BuscarCTesPorCarga",
                                                                       "BuscarMDFesPorCarga"}[static_cast<size_t>(i)])));
    GuardaCTe(60, kChaveCTe77, 77, xml);
    // The demo registers its CT-e 77 among the documents addressed to the company: here it comes first from the load.
    demo.Executa(QStringLiteral("DELETE FROM NORVA_FIS.MDE_CONSULTARETORNO WHERE CHAVE = '") + kChaveCTe77 + QLatin1Char('\''));
    demo.Executa(inicio ? QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET INICIO_IMPOSTO_ENTRADA_AUTO = TRUNC(SYSDATE) - %1").arg(QLatin1String(inicio))
                        : QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET INICIO_IMPOSTO_ENTRADA_AUTO = NULL"));
}

QString NotaCTe(DemoEmbutido& demo, int item)
{
    return demo.Valores(QStringLiteral("SELECT NVL(CTE_LOG_ERROS, '-') FROM NORVA_VEN.ITEM_MULTICTE WHERE ID_ITEM_MULTICTE = %1").arg(item)).value(0);
}
int Contagem(DemoEmbutido& demo, const QString& sql) { return demo.Valores(sql).value(0).toInt(); }
int NotasEntrada(DemoEmbutido& demo, const QString& chave)
{
    return Contagem(demo, QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = '%1'").arg(chave));
}
int Registros(DemoEmbutido& demo, const QString& chave)
{
    return Contagem(demo, QStringLiteral("SELECT COUNT(*) FROM NORVA_FIS.MDE_CONSULTARETORNO WHERE CHAVE = '%1'").arg(chave));
}
}  // namespace

// The road: the platform issues the CT-e 3.00 of the demo load's order on the day the automatic
// entry-tax rules start; "Resolve" fetches it and imports it through the third import form
// without a dialog, the new invoice opened in the detail window until the user closes it; the
// CT-e is registered under the company that sent the load with the outgoing invoice's total, the
// purchase-invoice browser lists the new invoice, and a second "Resolve" leaves it alone.
TEST_F(MultiCTeEmbutido, ResolveImportsTheLoadsCTeAsAPurchaseInvoice)
{
    // The automatic entry-tax rules start on the day the CT-e is issued.
    CargaComCTe(demo, QString(), "0");
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_MULTICTE SET CTE_SITUACAO = NULL, CTE_CHAVE_ACESSO = NULL WHERE ID_ITEM_MULTICTE = 60"));
    plataforma.paginaCTe = "<a:Itens xmlns:b=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe\"><b:CTe><b:Chave>" +
                           kChaveCTe77.toLatin1() + "</b:Chave><b:DataEmissao>" +
                           demo.Hoje().ToQDateTime().toString(QStringLiteral("dd/MM/yyyy")).toLatin1() +
                           " 07:10:00</b:DataEmissao><b:Numero>77</b:Numero><b:ProtocolosDePedidos "
                           "xmlns:c=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\"><c:int>8801</c:int></b:ProtocolosDePedidos>"
                           "<b:Serie>1</b:Serie><b:SituacaoCTeSefaz>Autorizada</b:SituacaoCTeSefaz><b:XML>" +
                           XmlCTe77(demo).toHtmlEscaped().toUtf8() + "</b:XML></b:CTe></a:Itens><a:NumeroTotalDeRegistro>1</a:NumeroTotalDeRegistro>";
    bool anterior = false;
    Application->OnException = [&](const Exception&) { anterior = true; };
    NotaImportadaAberta janela;
    janela.FechaCadaUma(modal, dialogs);
    AbreMultiCTe([&](TF_MultiCTe& t) {
        t.btnResolveNFe->Click();
        const QString texto = Texto(t);
        EXPECT_TRUE(texto.contains(QStringLiteral("Busca de CTEs por Carga realizada com sucesso!"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("Iniciando importação da Nota Fiscal de Entrada.\n \nNota Fiscal de Entrada importada com sucesso.\n ")))
            << texto.toStdString();
        EXPECT_FALSE(texto.contains(QStringLiteral("inconsistências"))) << texto.toStdString();
        // The check form, the import form and the browser are gone with the import.
        for (int i = 0; i < t.ComponentCount(); ++i) {
            EXPECT_EQ(dynamic_cast<TF_Importacao_DE_PARA*>(t.Components(i)), nullptr) << i;
            EXPECT_EQ(dynamic_cast<TF_Nota_Entrada_Novo*>(t.Components(i)), nullptr) << i;
        }
        EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo.get(), nullptr);
        EXPECT_EQ(F_Nota_Entrada_Novo.get(), nullptr);
        EXPECT_TRUE(SalvaTela(t.Widget()->grab().toImage(), QStringLiteral("multicte_importacao.png")));
        // A second "Resolve": the CT-e is registered, nothing is imported again.
        t.RichProgresso->Clear();
        t.btnResolveNFe->Click();
        EXPECT_FALSE(Texto(t).contains(QStringLiteral("Iniciando importação"))) << Texto(t).toStdString();
    });
    EXPECT_EQ(modal.Shown(), (QStringList{QStringLiteral("TF_MultiCTe"), QStringLiteral("TF_Nota_Entrada_Detalhe_Novo")}))
        << "of the import only the new invoice's detail window is shown";
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << dialogs.Messages().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(NotaCTe(demo, 60), QStringLiteral("-"));
    ASSERT_EQ(NotasEntrada(demo, kChaveCTe77), 1);
    EXPECT_EQ(janela.notas, QList<double>{demo.Valores(QStringLiteral("SELECT SEQUENCIAL_NOTA_ENTRADA FROM NORVA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = '") +
                                                       kChaveCTe77 + QLatin1Char('\'')).value(0).toDouble()});
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT ESPECIE || '/' || CODIGO_FORNECEDOR || '/' || VALOR_TOTAL FROM NORVA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = '") +
                           kChaveCTe77 + QLatin1Char('\'')),
              QStringList{QStringLiteral("CTe/503/450")});
    // The registration names the company and the outgoing invoice's total, confirmed, downloaded
    // and exported.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT CODIGO_EMPRESA || '|' || TO_CHAR(DHEMI, 'DD/MM/YYYY HH24:MI') || '|' || TIPO_CONSULTA || '|' || SERIE || '|' || "
                                          "NNF || '|' || SITUACAO_NFE || '|' || VALOR_TOTAL || '|' || CNPJ_EMITENTE || '|' || NOME_EMITENTE || '|' || "
                                          "CIENCIAOPERACAO_CONFIRMADA || XML_DOWNLOAD || XML_EXPORTADO || ARQUIVO_XML_INVALIDO || CHAVE_IMPORTADAMANUAL || '|' || "
                                          "WEBSERVICE_RETORNO || '|' || TO_CHAR(DATA_HORA_CRIACAO, 'HH24:MI') || '|' || NVL(ID_MDECONSULTARETORNO, 0) "
                                          "FROM NORVA_FIS.MDE_CONSULTARETORNO WHERE CHAVE = '") +
                           kChaveCTe77 + QLatin1Char('\'')),
              QStringList{demo.Hoje().ToQDateTime().toString(QStringLiteral("1|dd/MM/yyyy 00:00")) +
                          QStringLiteral("|CTE|1|77|A|3145|11.444.777/0001-61|FRIGORIFICO VALE DO CAPIM LTDA|SSSNN|Inserção Multi Cte|10:30|") +
                          demo.Valores(QStringLiteral("SELECT MAX(ID_MDECONSULTARETORNO) FROM NORVA_FIS.MDE_CONSULTARETORNO")).value(0)});
    // The module's handler is the one it had before the import.
    ASSERT_TRUE(Application->OnException);
    Application->OnException(Exception(QStringLiteral("x")));
    EXPECT_TRUE(anterior);
    Application->OnException = nullptr;
    EXPECT_FALSE(ImportacaoAutomatica);
    // The purchase-invoice browser lists the new invoice when the user looks for the key.
    TF_Nota_Entrada_Novo navegador(nullptr);
    F_Nota_Entrada_Novo = &navegador;
    navegador.Show();
    navegador.ComboCampo->ItemIndex(CamposPesquisaNotaEntrada().indexOf(QStringLiteral("Chave de Acesso")));
    navegador.ComboOperador->ItemIndex(OperadoresPesquisaNotaEntrada().indexOf(QStringLiteral("=")));
    navegador.Word_Search->Caption(kChaveCTe77);
    navegador.btnLocalizaClick(navegador.btnLocaliza);
    ASSERT_EQ(navegador.Q_Nota_Entrada.RecordCount(), 1);
    EXPECT_EQ(navegador.Q_Nota_Entrada.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsFloat(), 503);
    F_Nota_Entrada_Novo = nullptr;
}

namespace {

// A second order of the demo load list with its own CT-e 78, authorised, and an earlier note.
void SegundoCTe(DemoEmbutido& demo, const QString& xml = QString())
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_MULTICTE (ID_ITEM_MULTICTE, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, INTEGRADO, "
                                "PROTOCOLO_INTEGRACAO, PROTOCOLO_INTEGRACAO_CARGA) VALUES (61, 1000, 2601, 1, 8802, 7700)"));
    GuardaCTe(61, kChaveCTe78, 78, xml);
}
}  // namespace

// The settings are checked in their order before each CT-e; the first refusal is the order's note
// and ends "Resolve" (the second order is not tried, the load's status is still asked); a CT-e
// issued on the day the automatic rules start passes, and a cost object is required only of an
// account with cost centres. Each CT-e is registered before its settings are checked.
TEST_F(MultiCTeEmbutido, EachSettingRefusesInItsOrderAndEndsTheCommand)
{
    OutraNota(1, "A");
    CargaComCTe(demo, QString());
    SegundoCTe(demo);
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, POSSUI_CENTRO_CUSTO, DESCRICAO, ATIVA) "
                                "VALUES (9152, 1, 3310102, 1, 'FRETES COM CENTRO DE CUSTO', 1)"));
    const struct {
        const char* nome;
        const char* preparo;
        const QString* recusa;  // nullptr: every check passes
    } casos[] = {
        {"rules off", "UPDATE NORVA.CONFIG_NORVA SET INICIO_IMPOSTO_ENTRADA_AUTO = NULL", &kSemRegras},
        {"issued the day before the rules start", "UPDATE NORVA.CONFIG_NORVA SET INICIO_IMPOSTO_ENTRADA_AUTO = TRUNC(SYSDATE) + 1 + 0.4", &kAnterior},
        {"issued on the day the rules start", "UPDATE NORVA.CONFIG_NORVA SET INICIO_IMPOSTO_ENTRADA_AUTO = TRUNC(SYSDATE) + 0.4", nullptr},
        {"no category", "UPDATE NORVA_VEN.PARAMETROS SET MULTICTE_CATEGORIA = NULL WHERE CODIGO_EMPRESA = 1", &kSemCategoria},
        {"no account", "UPDATE NORVA_VEN.PARAMETROS SET MULTICTE_CONTA_CONTABIL = 0 WHERE CODIGO_EMPRESA = 1", &kSemConta},
        {"cost centres without a cost object", "UPDATE NORVA_VEN.PARAMETROS SET MULTICTE_CONTA_CONTABIL = 9152 WHERE CODIGO_EMPRESA = 1", &kSemObjeto},
        {"cost centres with a cost object",
         "UPDATE NORVA_VEN.PARAMETROS SET MULTICTE_CONTA_CONTABIL = 9152, MULTICTE_OBJETO_CUSTO = 5 WHERE CODIGO_EMPRESA = 1", nullptr},
        {"no cost centres and no cost object", nullptr, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET MULTICTE_CATEGORIA = 71, MULTICTE_CONTA_CONTABIL = 9151, MULTICTE_OBJETO_CUSTO = 0 "
                                    "WHERE CODIGO_EMPRESA = 1"));
        demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET INICIO_IMPOSTO_ENTRADA_AUTO = TRUNC(SYSDATE) - 60"));
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_MULTICTE SET CTE_LOG_ERROS = 'anterior' WHERE ID_ITEM_MULTICTE IN (60, 61)"));
        demo.Executa(QStringLiteral("DELETE FROM NORVA_FIS.MDE_CONSULTARETORNO WHERE CHAVE IN ('%1', '%2')").arg(kChaveCTe77, kChaveCTe78));
        if (c.preparo) demo.Executa(QString::fromUtf8(c.preparo));
        const int situacoes = plataforma.situacoes;
        AbreMultiCTe([&](TF_MultiCTe& t) {
            t.btnResolveNFe->Click();
            const QString texto = Texto(t);
            EXPECT_EQ(texto.count(QStringLiteral("Iniciando importação da Nota Fiscal de Entrada.")), c.recusa ? 1 : 2) << texto.toStdString();
            EXPECT_FALSE(texto.contains(QStringLiteral("inconsistências"))) << texto.toStdString();
            EXPECT_FALSE(texto.contains(QStringLiteral("importada com sucesso"))) << texto.toStdString();
        });
        faturamento.reset();
        EXPECT_GT(plataforma.situacoes, situacoes) << "the load's status is asked in every case";
        if (c.recusa) {
            EXPECT_EQ(NotaCTe(demo, 60), *c.recusa);
            EXPECT_EQ(NotaCTe(demo, 61), QStringLiteral("anterior")) << "the command ended at the first order";
        } else {
            // Past the checks, both orders are tried: neither has its XML stored.
            EXPECT_EQ(NotaCTe(demo, 60), SemXml(kChaveCTe77));
            EXPECT_EQ(NotaCTe(demo, 61), SemXml(kChaveCTe78));
        }
        EXPECT_EQ(Registros(demo, kChaveCTe77), 1) << "registered before its checks";
        EXPECT_EQ(Registros(demo, kChaveCTe78), c.recusa ? 0 : 1);
    }
}

// The layout version picks the import form: 3.00 and 4.00 the third, 2.00 the second; each writes
// the purchase invoice, the third with the platform's account as the freight's cost, and opens it
// in the detail window until the user closes it; the second also tells its success.
TEST_F(MultiCTeEmbutido, TheVersionPicksTheImportForm)
{
    CargaComCTe(demo, QString());
    // The second form maps each component of the freight by its name ("FRETE PESO"), the third the
    // whole service: the category knows both.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, SEQUENCIAL_CATEGORIA_ENTRADA, "
                                "MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA) VALUES (9002, 71, 'FRETE PESO', 9251, 'UN')"));
    const QString xml = XmlCTe77(demo);
    NotaImportadaAberta janela;
    janela.FechaCadaUma(modal, dialogs);
    int n = 0;
    for (const char* versao : {"3.00", "4.00", "2.00"}) {
        SCOPED_TRACE(versao);
        // Each run its own CT-e, so that none is found registered or imported.
        const int numero = 900 + ++n;
        const QString chave = ChaveCTe(kChaveCTe77.left(25) + QStringLiteral("%1").arg(numero, 9, 10, QLatin1Char('0')) + QStringLiteral("100000") +
                                       QString::number(numero));
        QString documento = xml;
        documento.replace(kChaveCTe77, chave)
            .replace(QStringLiteral("<nCT>77</nCT>"), QStringLiteral("<nCT>%1</nCT>").arg(numero))
            .replace(QStringLiteral("versao=\"3.00\""), QStringLiteral("versao=\"%1\"").arg(QLatin1String(versao)));
        GuardaCTe(60, chave, numero, AssinadoPeloEmitente(documento));
        const bool terceiro = QLatin1String(versao) != QLatin1String("2.00");
        if (!terceiro) dialogs.Expect(QStringLiteral("Documento %1 - Dados Importados com sucesso.").arg(numero));
        const int mensagens = static_cast<int>(dialogs.Messages().size());
        AbreMultiCTe([&](TF_MultiCTe& t) {
            EXPECT_EQ(t.VersaoDocumento(documento.split(QLatin1Char('\n')), QStringLiteral("CTE")), QLatin1String(versao));
            t.btnResolveNFe->Click();
            EXPECT_TRUE(Texto(t).contains(QStringLiteral("Nota Fiscal de Entrada importada com sucesso."))) << Texto(t).toStdString();
        });
        faturamento.reset();
        EXPECT_EQ(NotaCTe(demo, 60), QStringLiteral("-"));
        EXPECT_EQ(demo.Valores(QStringLiteral("SELECT ESPECIE || '/' || CODIGO_FORNECEDOR || '/' || VALOR_TOTAL FROM NORVA_MAT.NOTA_ENTRADA "
                                              "WHERE CHAVE_ACESSO_NFE = '") + chave + QLatin1Char('\'')),
                  QStringList{QStringLiteral("CTe/503/450")});
        EXPECT_EQ(Registros(demo, chave), 1);
        EXPECT_FALSE(ImportacaoAutomatica);
        EXPECT_EQ(dialogs.Messages().size() - mensagens, terceiro ? 0 : 1) << "only the second form tells its success";
        const double nota = demo.Valores(QStringLiteral("SELECT SEQUENCIAL_NOTA_ENTRADA FROM NORVA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = '") + chave +
                                         QLatin1Char('\'')).value(0).toDouble();
        ASSERT_EQ(janela.notas.size(), n);
        EXPECT_EQ(janela.notas.back(), nota) << "the detail window opened on the new invoice";
        // Only the third form is handed the platform's account: its invoice's cost lies on it.
        EXPECT_EQ(demo.Valores(QStringLiteral("SELECT O.CODIGO_EMPENHO || ':' || NVL(O.CODIGO_OBJETO_CUSTO, 0) || ':' || O.VALOR "
                                              "FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O JOIN NORVA_MAT.NOTA_ENTRADA N "
                                              "ON N.SEQUENCIAL_NOTA_ENTRADA = O.SEQUENCIAL_NOTA_ENTRADA WHERE N.CHAVE_ACESSO_NFE = '") + chave + QLatin1Char('\'')),
                  terceiro ? QStringList{QStringLiteral("3310101:0:450")} : QStringList());
    }
}

// What cannot be imported leaves its reason on the order row and no invoice: no stored XML, a
// broken XML, the import form's refusal (a carrier the company does not know), each with the
// application's handler back as it was. The CT-e is registered all the same, so the next "Resolve"
// passes it over even with its document in order; only without its registration is it imported.
TEST_F(MultiCTeEmbutido, ARefusedCTeKeepsItsReasonAndIsNotTriedAgain)
{
    CargaComCTe(demo, QString());
    NotaImportadaAberta janela;
    janela.FechaCadaUma(modal, dialogs);
    const QString xml = XmlCTe77(demo);
    QString desconhecido = xml;
    desconhecido = AssinadoPeloEmitente(desconhecido.replace(QStringLiteral("<CNPJ>55666777000144</CNPJ>"), QStringLiteral("<CNPJ>99888777000155</CNPJ>")));
    const struct {
        const char* nome;
        QString documento;
        QString nota;   // the note's beginning
        bool vermelho;  // "Houveram inconsistências" in red
    } casos[] = {
        {"no stored XML", QString(), SemXml(kChaveCTe77), false},
        {"a broken XML", QStringLiteral("<cteProc versao=\"3.00\"><CTe>"), QStringLiteral("Erro ao importar XML: "), false},
        {"a carrier the company does not know", desconhecido, QString(), true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        GuardaCTe(60, kChaveCTe77, 77, c.documento);
        demo.Executa(QStringLiteral("DELETE FROM NORVA_FIS.MDE_CONSULTARETORNO WHERE CHAVE = '%1'").arg(kChaveCTe77));
        bool anterior = false;
        Application->OnException = [&](const Exception&) { anterior = true; };
        AbreMultiCTe([&](TF_MultiCTe& t) {
            t.btnResolveNFe->Click();
            const QString texto = Texto(t);
            EXPECT_TRUE(texto.contains(QStringLiteral("Iniciando importação da Nota Fiscal de Entrada."))) << texto.toStdString();
            EXPECT_EQ(texto.contains(QStringLiteral("Houveram inconsistências na importação da Nota Fiscal de Entrada.")), c.vermelho) << texto.toStdString();
            EXPECT_FALSE(texto.contains(QStringLiteral("importada com sucesso"))) << texto.toStdString();
        });
        faturamento.reset();
        const QString nota = NotaCTe(demo, 60);
        EXPECT_TRUE(nota.startsWith(c.nota)) << nota.toStdString();
        EXPECT_NE(nota, QStringLiteral("-"));
        if (c.documento.startsWith(QLatin1String("<cteProc versao")))
            EXPECT_TRUE(nota.endsWith(QStringLiteral(" - Chave de Acesso: ") + kChaveCTe77)) << nota.toStdString();
        EXPECT_EQ(NotasEntrada(demo, kChaveCTe77), 0);
        EXPECT_EQ(Registros(demo, kChaveCTe77), 1);
        ASSERT_TRUE(Application->OnException);
        Application->OnException(Exception(QStringLiteral("x")));
        EXPECT_TRUE(anterior) << "the handler in force before the import is back";
        Application->OnException = nullptr;
        EXPECT_FALSE(ImportacaoAutomatica);
    }
    // The document in order: the registered key is passed over, its last note kept.
    GuardaCTe(60, kChaveCTe77, 77, xml);
    const QString ultima = NotaCTe(demo, 60);
    AbreMultiCTe([&](TF_MultiCTe& t) {
        t.btnResolveNFe->Click();
        EXPECT_FALSE(Texto(t).contains(QStringLiteral("Iniciando importação"))) << Texto(t).toStdString();
    });
    faturamento.reset();
    EXPECT_EQ(NotaCTe(demo, 60), ultima);
    EXPECT_EQ(NotasEntrada(demo, kChaveCTe77), 0);
    EXPECT_EQ(Registros(demo, kChaveCTe77), 1);
    // Without its registration it is imported.
    demo.Executa(QStringLiteral("DELETE FROM NORVA_FIS.MDE_CONSULTARETORNO WHERE CHAVE = '%1'").arg(kChaveCTe77));
    AbreMultiCTe([&](TF_MultiCTe& t) {
        t.btnResolveNFe->Click();
        EXPECT_TRUE(Texto(t).contains(QStringLiteral("Nota Fiscal de Entrada importada com sucesso."))) << Texto(t).toStdString();
    });
    EXPECT_EQ(NotaCTe(demo, 60), QStringLiteral("-"));
    EXPECT_EQ(NotasEntrada(demo, kChaveCTe77), 1);
    EXPECT_EQ(Registros(demo, kChaveCTe77), 1);
    EXPECT_EQ(janela.notas.size(), 1) << "only the imported CT-e's invoice is opened";
}

// An advance the carrier was already paid is offered to the user also while its CT-e is
// imported by code; declined, the CT-e is imported with its own title.
TEST_F(MultiCTeEmbutido, TheCarriersAdvanceIsOfferedAlsoToTheImportByCode)
{
    CargaComCTe(demo, QString());
    NotaImportadaAberta janela;
    janela.FechaCadaUma(modal, dialogs);
    GuardaCTe(60, kChaveCTe77, 77, XmlCTe77(demo));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, VALOR, ORIGEM, CODIGO_FORNECEDOR, "
                                "DATA_BAIXA, DATA_VENCIMENTO, SITUACAO_APROVACAO) VALUES (9301, 1, 'ADT-9301', 100, 'A', 503, SYSDATE - 5, SYSDATE, 'A')"));
    dialogs.Expect(QStringLiteral("Foi localizado um título de adiantamento lançado para esse fornecedor. Deseja adicionar esse título na Nota Entrada?"), mrNo);
    AbreMultiCTe([&](TF_MultiCTe& t) {
        t.btnResolveNFe->Click();
        EXPECT_TRUE(Texto(t).contains(QStringLiteral("Nota Fiscal de Entrada importada com sucesso."))) << Texto(t).toStdString();
    });
    EXPECT_EQ(NotasEntrada(demo, kChaveCTe77), 1);
    EXPECT_EQ(Contagem(demo, QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 9301 AND SEQUENCIAL_NOTA_ENTRADA IS NULL")), 1);
}

// A CT-e already among the documents addressed to the company is passed over: no import line,
// its note and the documents as they were; the load's other CT-e is imported.
TEST_F(MultiCTeEmbutido, ARegisteredCTeIsPassedOver)
{
    OutraNota(1, "A");
    CargaComCTe(demo, QString());
    NotaImportadaAberta janela;
    janela.FechaCadaUma(modal, dialogs);
    GuardaCTe(60, kChaveCTe78, 78, QString());
    SegundoCTe(demo, XmlCTe77(demo));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_MULTICTE SET CTE_CHAVE_ACESSO = '%1', CTE_NUMERO = 77 WHERE ID_ITEM_MULTICTE = 61").arg(kChaveCTe77));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_MULTICTE SET CTE_LOG_ERROS = 'anterior' WHERE ID_ITEM_MULTICTE = 60"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO, CODIGO_EMPRESA, CHAVE, TIPO_CONSULTA) VALUES (990, 1, '%1', 'CTE')")
                     .arg(kChaveCTe78));
    AbreMultiCTe([&](TF_MultiCTe& t) {
        t.btnResolveNFe->Click();
        const QString texto = Texto(t);
        EXPECT_EQ(texto.count(QStringLiteral("Iniciando importação da Nota Fiscal de Entrada.")), 1) << texto.toStdString();
        EXPECT_EQ(texto.count(QStringLiteral("Nota Fiscal de Entrada importada com sucesso.")), 1) << texto.toStdString();
    });
    EXPECT_EQ(NotaCTe(demo, 60), QStringLiteral("anterior"));
    EXPECT_EQ(Registros(demo, kChaveCTe78), 1);
    EXPECT_EQ(NotasEntrada(demo, kChaveCTe78), 0);
    EXPECT_EQ(NotasEntrada(demo, kChaveCTe77), 1);
    EXPECT_EQ(Registros(demo, kChaveCTe77), 1);
    EXPECT_EQ(janela.notas.size(), 1) << "the passed-over CT-e opens no window";
}

// The import follows the first part whatever it did: after a pending cancellation's consultation
// alone, and after a first part stopped by a failed upload, the CT-e already stored is imported.
TEST_F(MultiCTeEmbutido, TheStoredCTeIsImportedAfterAConsultationOrAFailedFirstPart)
{
    CargaComCTe(demo, QString());
    NotaImportadaAberta janela;
    janela.FechaCadaUma(modal, dialogs);
    const QString xml = XmlCTe77(demo);
    GuardaXmlNFe();
    for (const char* caso : {"pending cancellation", "failed upload"}) {
        SCOPED_TRACE(caso);
        const bool cancelamento = QLatin1String(caso) == QLatin1String("pending cancellation");
        demo.Executa(QStringLiteral("DELETE FROM NORVA_FIS.MDE_CONSULTARETORNO WHERE CHAVE = '%1'").arg(kChaveCTe77));
        demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = '%1'").arg(kChaveCTe77));
        demo.Executa(cancelamento ? QStringLiteral("UPDATE NORVA_VEN.ROMANEIO_MULTICTE SET SITUACAO_CANCELAMENTO = 'E'")
                                  : QStringLiteral("UPDATE NORVA_VEN.ROMANEIO_MULTICTE SET SITUACAO_CANCELAMENTO = NULL"));
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_MULTICTE SET INTEGRADO = %1 WHERE ID_ITEM_MULTICTE = 60").arg(cancelamento ? 1 : 0));
        GuardaCTe(60, kChaveCTe77, 77, xml);
        plataforma.situacaoCancelamento = "EmCancelamento";
        plataforma.codigoEnvio = cancelamento ? 200 : 400;
        const int buscas = plataforma.buscasCTe;
        AbreMultiCTe([&](TF_MultiCTe& t) {
            t.btnResolveNFe->Click();
            const QString texto = Texto(t);
            EXPECT_EQ(texto.contains(QStringLiteral("Erro ao resolver a Carga. (")), !cancelamento) << texto.toStdString();
            EXPECT_TRUE(texto.contains(QStringLiteral("Nota Fiscal de Entrada importada com sucesso."))) << texto.toStdString();
        });
        faturamento.reset();
        EXPECT_EQ(plataforma.buscasCTe, buscas) << "nothing was fetched";
        EXPECT_EQ(NotasEntrada(demo, kChaveCTe77), 1);
        EXPECT_EQ(Registros(demo, kChaveCTe77), 1);
    }
}

// The platform hands on the carrier's CT-e: "Resolve" makes it a purchase invoice with its
// payable title only as the carrier signed it under a trusted authority; a changed or unsigned
// one is the order's note, naming it and why, and no invoice or title is written (the key is
// registered before the check, as every CT-e the command meets).
TEST_F(MultiCTeEmbutido, OnlyTheCTeItsCarrierSignedBecomesAPurchaseInvoice)
{
    static CertificadosRecebidos certs;
    ASSERT_TRUE(certs.Ok()) << certs.Erro().toStdString();
    NotaImportadaAberta janela;
    janela.FechaCadaUma(modal, dialogs);
    ComConferenciaRecebidos conferencia(certs.Pasta());
    CargaComCTe(demo, QString());
    const QList<TCasoRecebido> casos = CasosRecebidos(certs, XmlCTe77(demo), QStringLiteral("55666777000144"), kChaveCTe77,
                                                      QStringLiteral("<vTPrest>450.00</vTPrest>"), QStringLiteral("<vTPrest>4500.00</vTPrest>"));
    // The refusals first, the signed one last.
    for (const TCasoRecebido* c : {&casos[1], &casos[2], &casos[0]}) {
        SCOPED_TRACE(c->nome);
        GuardaCTe(60, kChaveCTe77, 77, QString::fromUtf8(c->bytes));
        demo.Executa(QStringLiteral("DELETE FROM NORVA_FIS.MDE_CONSULTARETORNO WHERE CHAVE = '%1'").arg(kChaveCTe77));
        const int titulos = Contagem(demo, QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.TITULO_PAGAR"));
        AbreMultiCTe([&](TF_MultiCTe& t) { t.btnResolveNFe->Click(); });
        faturamento.reset();
        if (c->trecho.isEmpty()) {
            EXPECT_EQ(NotaCTe(demo, 60), QStringLiteral("-"));
            EXPECT_EQ(NotasEntrada(demo, kChaveCTe77), 1);
            EXPECT_EQ(Contagem(demo, QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.TITULO_PAGAR")), titulos + 1);
            continue;
        }
        const QString nota = NotaCTe(demo, 60);
        EXPECT_TRUE(nota.startsWith(QStringLiteral("Erro ao importar XML: A CT-e ") + kChaveCTe77)) << nota.toStdString();
        EXPECT_TRUE(nota.contains(c->trecho)) << nota.toStdString();
        EXPECT_EQ(NotasEntrada(demo, kChaveCTe77), 0);
        EXPECT_EQ(Registros(demo, kChaveCTe77), 1);
        EXPECT_EQ(Contagem(demo, QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.TITULO_PAGAR")), titulos);
    }
}

// The demo company integrates with the shipper platform as it is delivered: on the billing
// screen "&Multi CTe" shows, and a user who lists yesterday's authorised load list, ticks it and
// presses it reaches the shipper-load screen on that load list, its company's invoices listed.
TEST(MultiCTeNoDemo, TheBillingScreensMultiCteReachesTheShipperLoadScreenOnTheDemoCompany)
{
    DemoEmbutido demo;
    DialogScript dialogs;
    ModalScript modal;
    auto faturamento = std::make_unique<TF_Faturamento>(Application);
    faturamento->Show();
    ASSERT_TRUE(faturamento->b_MultiCTe->Visible()) << "the demo company's settings turn the shipper platform on";
    // Yesterday's load lists, authorised ones among them.
    faturamento->ComboPeriodo->ItemIndex(1);
    faturamento->ComboPeriodoCloseUp(faturamento->ComboPeriodo);
    faturamento->cbAutorizados->Checked(true);
    faturamento->b_executaClick(nullptr);
    ASSERT_TRUE(faturamento->Q_Romaneio.Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), Variant(1000.0)));
    ASSERT_EQ(faturamento->Q_Romaneio.FieldByName(QStringLiteral("TIPO_ROMANEIO")).AsString(), QStringLiteral("I"));
    faturamento->Q_Romaneio.Edit();
    faturamento->Q_Romaneio.FieldByName(QStringLiteral("SELECAO_EDOC")).AsInteger(1);
    faturamento->Q_Romaneio.Post();
    bool aberta = false;
    modal.On(QStringLiteral("TF_MultiCTe"), [&](TForm& t) {
        auto& tela = static_cast<TF_MultiCTe&>(t);
        aberta = true;
        EXPECT_EQ(tela.SequencialRomaneio(), 1000);
        EXPECT_FALSE(tela.Q_Romaneio.IsEmpty());
        EXPECT_EQ(tela.Q_Romaneio.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger(), 1);
        EXPECT_GT(tela.Q_NotasFiscais.RecordCount(), 0) << "the load list's invoices";
        EXPECT_EQ(tela.btnEnviarNFe->Caption(), QStringLiteral("Envia"));
        Application->ProcessMessages();
        EXPECT_TRUE(SalvaTela(t.Widget()->grab().toImage(), QStringLiteral("multicte_demo.png")));
        return mrCancel;
    });
    faturamento->b_MultiCTe->Click();
    EXPECT_TRUE(aberta);
    faturamento.reset();
}
