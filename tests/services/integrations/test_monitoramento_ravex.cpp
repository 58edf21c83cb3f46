// The trip-monitoring screen under layout "X" (Ravex) on the demo database, against a
// loopback HTTPS Ravex: "Envia Pedidos" registers an order's client type, state, city,
// client, products, the order and its items, each once, storing the ids Ravex returns;
// the reply is accepted only on 200 with "success" "true"; a run that stopped is taken up
// where it stopped.
#include "platform/core/Format.h"
#include "tests/support/BancoEmbutido.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "tests/services/integrations/MonitoramentoTeste.h"
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <ctime>

namespace {

// Presses the monitoring screen's buttons against a scripted loopback server and judges the
// outcome in three places: the requests the server recorded, the lines of the screen's memo and
// the rows left in the database. SetUp seeds the tables, registers the resource paths and loads
// the default replies; a test then overrides single replies or rows, opens a screen and clicks.
// Replies are matched by method and encoded target, so overrides must be in place before the click
// that needs them. The ids stored by one click decide what the next one sends, and several tests
// press twice for that reason. MonitoramentoRavexViagem adds a billed load list on top of the same
// base.
class MonitoramentoRavex : public SuiteMonitoramento<MonitoramentoRavex> {
protected:
    // TZ as it was before the test. A null value means the variable was not set at all, which
    // differs from set but empty, and TearDown needs that difference to put the environment back
    // exactly.
    QByteArray tzAntes;
    void SetUp() override
    {
        // A zone away from UTC, so that a moment converted on the way would show.
        tzAntes = qgetenv("TZ");
        qputenv("TZ", "America/Campo_Grande");
        // The C library keeps its own copy of the zone, and changing the variable alone need not
        // refresh it. TearDown repeats the call for the same reason after putting the old value
        // back.
        tzset();
        Sobe();
        // A fatal assertion inside Sobe leaves only Sobe, not SetUp. Without this check the
        // seeding would go on against a database or server that never came up.
        if (HasFatalFailure()) return;
        // 50 is the row of INTEGRACAO_API whose address and credentials the tests change later; 77
        // comes back as "unidadeId" in the order and trip bodies. The layout 'X' is what makes the
        // screen show its Ravex buttons and open the Ravex queries.
        Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = 'X', ID_API_RAVEX = 50, ID_EMPRESA_RAVEX = 77 WHERE CODIGO_EMPRESA = 1"));
        // Each resource name maps to a path under /api. A ":name" part is replaced by a value,
        // percent-encoded, and an empty value leaves a double slash: the city path gives
        // /api/estados/12/cidades/Campo%20Grande, or /api/estados//cidades/Campo%20Grande without
        // a state id. Paths ending in "/" get the id appended, as in /pontos/7001, and "/rotas?"
        // gets the period as its query. In localizarEntrega the last part receives the client's
        // reference point id, not the order's id.
        RegistraApi("Ravex", QStringLiteral("norva"), QStringLiteral("s3nha"),
                    {{QStringLiteral("Authenticate"), QStringLiteral("/auth")},
                     {QStringLiteral("enviarGrupoReferencia"), QStringLiteral("/grupos")},
                     {QStringLiteral("obterEstado"), QStringLiteral("/estados/:sigla/:pais")},
                     {QStringLiteral("obterCidade"), QStringLiteral("/estados/:estadoId/cidades/:nome")},
                     {QStringLiteral("enviarPontoReferencia"), QStringLiteral("/pontos")},
                     {QStringLiteral("enviarProdutos"), QStringLiteral("/produtos")},
                     {QStringLiteral("enviarPedido"), QStringLiteral("/pedidos")},
                     {QStringLiteral("enviarItensPedido"), QStringLiteral("/pedidos/:id_pedido/itens")},
                     {QStringLiteral("alterarPontoReferencia"), QStringLiteral("/pontos/")},
                     {QStringLiteral("enviarTipoVeiculo"), QStringLiteral("/tiposVeiculo")},
                     {QStringLiteral("localizarTransportadora"), QStringLiteral("/transportadoras/documento/")},
                     {QStringLiteral("enviarVeiculo"), QStringLiteral("/veiculos")},
                     {QStringLiteral("alterarVeiculo"), QStringLiteral("/veiculos/")},
                     {QStringLiteral("localizarViagemFaturadaIdentificador"), QStringLiteral("/viagens/identificador/")},
                     {QStringLiteral("enviarViagemFaturada"), QStringLiteral("/viagens")},
                     {QStringLiteral("localizarEntrega"), QStringLiteral("/viagens/:id_viagem_monitoramento/entregas/:id_integracao_ravex_pedido")},
                     {QStringLiteral("enviarEntregas"), QStringLiteral("/viagens/:id_viagem_monitoramento/entregas")},
                     {QStringLiteral("enviarNotasFiscais"), QStringLiteral("/viagens/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas")},
                     {QStringLiteral("enviarItensNotasFiscais"),
                      QStringLiteral("/viagens/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas/:id_integracao_monitoramento_nota/itens")},
                     {QStringLiteral("cancelarViagemFaturada"), QStringLiteral("/viagens/:id_viagem_monitoramento/cancelar")},
                     {QStringLiteral("obterRotas"), QStringLiteral("/rotas?")},
                     {QStringLiteral("obterItensRota"), QStringLiteral("/rotas/:id_rota/itens")},
                     {QStringLiteral("cancelarRota"), QStringLiteral("/roteiros/:roteiro_integracao_ravex/cancelar")},
                     {QStringLiteral("cancelarPedido"), QStringLiteral("/roteiros/:roteiro_integracao_ravex/pedidos/cancelar")}});
        // One order of a new client type and client, a unit-counted and a weighed item.
        Executa(QStringLiteral("INSERT INTO NORVA_FIN.TIPO_CLIENTE (SEQUENCIAL_TIPO_CLIENTE, DESCRICAO) VALUES (90, 'Varejo')"));
        // The client row below points to this entity through ID_ENTIDADE 93001. The telephone is
        // written with punctuation on purpose of the check on the reference point, which expects
        // the digits alone: "6733334444".
        Executa(QStringLiteral("INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, TELEFONE) VALUES (93001, 'Mercado São Jorge', '(67) 3333-4444')"));
        // No Ravex id is set on the client, so the state, the city and the reference point are all
        // still to be obtained. The document keeps its punctuation in the body sent, while the
        // postal code 79000-100 loses its hyphen.
        Executa(QStringLiteral("INSERT INTO NORVA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CGC, INSCRICAO_ESTADUAL, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP, "
                               "ID_ENTIDADE, SEQUENCIAL_TIPO_CLIENTE, E_MAIL, CONTATO, LATITUDE, LONGITUDE) VALUES (3001, 'Mercado São Jorge', "
                               "'12.345.678/0001-90', '283.111.222', 'Rua das Flores', '10', 'Centro', 'Campo Grande', 'MS', '79000-100', 93001, 90, "
                               "'compras@saojorge.com.br', 'Ana', -20.45, -54.61)"));
        // The two moments carry a time of day because a conversion from Campo Grande to UTC would
        // shift 08:30 and 14:00, and the bodies are expected to hold them unchanged.
        Executa(QStringLiteral("INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO, DATA_EMISSAO, DATA_ENTREGA, VALOR, "
                               "OBSERVACAO) VALUES (3000, 1, 3001, 'F', TO_DATE('2026-12-18 08:30:00', 'YYYY-MM-DD HH24:MI:SS'), "
                               "TO_DATE('2026-12-21 14:00:00', 'YYYY-MM-DD HH24:MI:SS'), 1234.5, 'Entregar cedo')"));
        // The first product has weights with decimals and the second has none, so the two product
        // bodies show both the decimal comma ("1,5") and what a NULL weight becomes, an empty text
        // and not a zero.
        Executa(QStringLiteral("INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, UNIDADE_MEDIDA_INDEA, PESO_LIQUIDO, PESO_BRUTO) "
                               "VALUES (3100, 'P31', 'Picanha bovina', 'CX', 1.5, 1.75), (3101, 'P32', 'Costela bovina', 'KG', NULL, NULL)"));
        // Item 3200 is counted, 10 units at a mean stock weight of 1.6, which gives the order its
        // 10 x 1.6 = 16.00. Item 3201 is weighed, has no mean weight and a fractional quantity,
        // 20.25, that shows how a decimal is written in an item's body.
        Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, "
                               "TIPO_UNIDADE_MEDIDA, EXPEDIDO, PESO_MEDIO_ESTOQUE) VALUES (3200, 3000, 3100, 10, 12.5, 'u', 0, 1.6), (3201, 3000, 3101, 20.25, 30, 'k', 0, NULL)"));
        // The orders to send are taken from this list under key 1. A row under another key is not
        // picked up, which NothingListedOrNoCredentialsSendsNoOrder relies on.
        Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 3000)"));
        // The load list's vehicle (1), its type and owner; a second vehicle of that type is heavier.
        Executa(QStringLiteral("UPDATE NORVA_FRO.TIPO_FROTA SET CODIGO_TIPO = 5, CAPACIDADE_KG = 12000, CAPACIDADE_M3 = 30, DESCRICAO = 'TRUCK REFRIGERADO'"));
        // The document keeps its punctuation in the look-up path, so its slash travels as %2F:
        // 11.222.333%2F0001-44. The scripted reply must be registered in that encoded form or it
        // would not match.
        Executa(QStringLiteral("INSERT INTO NORVA_FRO.PROPRIETARIO (CODIGO_PROPRIETARIO, DESCRICAO, CNPJ_CPF) VALUES (70, 'Transportes Pantanal', '11.222.333/0001-44')"));
        // Vehicle 1 belongs to load list 1000. Its own tare, 7350.5, goes in the vehicle's body,
        // and it differs from vehicle 2's 8100 so that a test can tell which tare was used for the
        // type and which for the vehicle.
        Executa(QStringLiteral("UPDATE NORVA_FRO.EQUIPAMENTO SET CODIGO_TIPO = 5, CODIGO_PROPRIETARIO = 70, NUMERO_PATRIMONIO = 'F-12', NUMERO_PLACA = 'FRG2B45', "
                               "TARA_KG = 7350.5, TIPO_RODADO = '02' WHERE CODIGO_EQUIPAMENTO = 1"));
        Executa(QStringLiteral("UPDATE NORVA_FRO.EQUIPAMENTO SET CODIGO_TIPO = 5, CODIGO_PROPRIETARIO = 70, TARA_KG = 8100, TIPO_RODADO = '01' "
                               "WHERE CODIGO_EQUIPAMENTO = 2"));
        // Loaded last, and before any test body runs, so a test only has to name the replies that
        // differ from a run in which Ravex accepts the requests.
        RespostasPadrao();
    }
    // The server and the database come down while the test's zone still holds; only then is the
    // environment restored for the tests that follow in this process.
    void TearDown() override
    {
        Desce();
        // A null value has to remove the variable. Writing it back as an empty text would leave TZ
        // set, which the C library reads as UTC and not as the system's default zone.
        if (tzAntes.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", tzAntes);
        tzset();
    }
    // Sets the replies for a run in which registrations succeed. Tests also call it halfway, to
    // undo an override before the next press or the next case. Keys are the method, a space and
    // the target exactly as received, percent-encoding included.
    void RespostasPadrao()
    {
        // The token in this reply is what the later requests must show as "Bearer tk-ravex".
        Responde("POST /api/auth", 200, R"({"access_token":"tk-ravex","token_type":"bearer"})");
        Responde("POST /api/grupos", 200, R"({"success":true,"data":501})");
        // The id comes in three shapes across the replies: a bare number in "data" for the client
        // type, an object here, and a one-element array for the city. The screen has to read each
        // of them; the delivery-place test also answers the city as an object.
        Responde("GET /api/estados/MS/Brasil", 200, R"({"success":true,"data":{"id":12,"sigla":"MS"}})");
        // The city's id is read with the state id the order's row had when it was opened.
        Responde("GET /api/estados//cidades/Campo%20Grande", 200, R"({"success":false,"message":"estado"})");
        // This path matches only once the state id 12 is stored and read again, so it is reached
        // on a second press and not on the first.
        Responde("GET /api/estados/12/cidades/Campo%20Grande", 200, R"({"success":true,"data":[{"id":340,"nome":"Campo Grande"}]})");
        Responde("POST /api/pontos", 200, R"({"success":true,"data":7001})");
        // One target has one reply, so two posts to it receive the same id. Both products
        // therefore end up with 8001, and both items with 9001, which is why the checks on those
        // rows expect equal values.
        Responde("POST /api/produtos", 200, R"({"success":true,"data":8001})");
        // The id 4711 becomes part of the next path, /pedidos/4711/itens. A test that changes the
        // order's id here must register the item reply under the new path as well.
        Responde("POST /api/pedidos", 200, R"({"success":true,"data":4711})");
        Responde("POST /api/pedidos/4711/itens", 200, R"({"success":true,"data":9001})");
        Responde("POST /api/tiposVeiculo", 200, R"({"success":true,"data":601})");
        Responde("GET /api/transportadoras/documento/11.222.333%2F0001-44", 200, R"({"success":true,"data":{"id":55,"nome":"Pantanal"}})");
        Responde("POST /api/veiculos", 200, R"({"success":true,"data":901})");
    }
    // Forgets the requests and memo lines of earlier presses, so that what a test reads afterwards
    // belongs to this press alone. The database is deliberately left as it is: the ids already
    // stored are what lets a second press continue where the first stopped.
    void Aperta(TF_IntegracaoMonitoramentoViagens& t)
    {
        servidor.Requests.clear();
        t.memoRetorno->Lines().Clear();
        t.btnEnviaPedidos->Click();
    }
    // Returns the recorded requests in order with the logins taken out, however many there were.
    // Where a test must show that not even a login went out, it uses Pedidos() instead.
    QList<QByteArray> SemLogin() const
    {
        QList<QByteArray> l = Pedidos();
        l.removeAll("POST /api/auth");
        return l;
    }
    // Finds the body of the request with this method and target; ordem counts from 0 among the
    // matching ones only, since n++ is reached only after the key compares equal. With two posts
    // to the item path, ordem 1 is the second item. A missing request records a non-fatal failure
    // and returns an empty object. A body that is empty or not a JSON object also gives an empty
    // object, but without a failure.
    QJsonObject Corpo(const QByteArray& chave, int ordem = 0) const
    {
        int n = 0;
        for (const HttpTestRequest& r : servidor.Requests)
            if (r.method + ' ' + r.target == chave && n++ == ordem) return QJsonDocument::fromJson(r.body).object();
        ADD_FAILURE() << "no request " << chave.toStdString();
        return {};
    }
    // Takes the first value of the result. When there is no row, value(0) yields an empty QString,
    // so a comparison with QString() does not tell a missing row from an empty column; the tests
    // use it on rows they know to exist.
    QString Um(const QString& sql) { return Valores(sql).value(0); }
    // Fifteen significant digits print a whole key held in a double without a decimal part or an
    // exponent: 1001.0 becomes "1001". QString::number does not follow the locale, so no grouping
    // marks appear.
    static QString TextoChave(double v) { return QString::number(v, 'g', 15); }
    // Writes an object as compact JSON so that a failed comparison shows both bodies in full.
    // QJsonObject keeps its keys sorted, so this text says nothing about the order of members on
    // the wire; that has to be checked on the raw body.
    static std::string Texto(const QJsonObject& o) { return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString(); }
};

// A whole order reaches Ravex in the dispatcher's order; every request carries the
// bearer token and its body as Ravex reads it; each id lands on its own row.
TEST_F(MonitoramentoRavex, SendsAnOrderWithEverythingItNeedsOnce)
{
    // The same screen serves all three presses. The progress between them is read from the
    // database, because Aperta clears only the request list and the memo.
    auto t = Tela();
    EXPECT_TRUE(t->btnEnviaPedidos->Visible());
    EXPECT_TRUE(t->btnProcessaRetorno->Visible());
    Aperta(*t);
    // First run: the state is found, but the city is asked with the state id the order's
    // row was opened with, so the client cannot become a reference point yet.
    EXPECT_EQ(SemLogin(), (QList<QByteArray>{"POST /api/grupos", "GET /api/estados/MS/Brasil", "GET /api/estados//cidades/Campo%20Grande"}));
    // The client type's id is kept although the run stopped later at the city. If it were lost
    // with the rest, the second press would post the group again.
    EXPECT_EQ(Um(QStringLiteral("SELECT ID_INTEGRACAO_RAVEX FROM NORVA_FIN.TIPO_CLIENTE WHERE SEQUENCIAL_TIPO_CLIENTE = 90")), QStringLiteral("501"));
    // The state id is stored at once, but the row already open still holds the empty one. This
    // stored 12 is what the second press puts in the city's path.
    EXPECT_EQ(Um(QStringLiteral("SELECT ID_UF_RAVEX FROM NORVA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 3001")), QStringLiteral("12"));
    // Linhas puts a letter before each memo line for its style, such as "R:" for the red lines and
    // "H:" for the highlighted ones, so a check covers both the wording and the style.
    const QStringList l1 = Linhas(*t);
    EXPECT_TRUE(l1.contains(QStringLiteral("H:Cidade não encontrada"))) << l1.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(l1.contains(QStringLiteral("R:cidadeId não encontrada, verifique se a cidade informada do cliente possui cadastro na plataforma Ravex e envie "
                                           "novamente.")));
    // Ids and texts apart, the group body is the description of client type 90 and nothing else:
    // an extra member would make the objects differ.
    EXPECT_EQ(Corpo("POST /api/grupos"), QJsonDocument::fromJson(R"({"nome":"Varejo"})").object());
    for (const HttpTestRequest& r : servidor.Requests)
        if (r.target != "/api/auth") EXPECT_EQ(r.Header("authorization"), QByteArray("Bearer tk-ravex")) << r.target.toStdString();

    // The next press goes on where the first stopped: nothing registered goes again.
    Aperta(*t);
    // Each step feeds the next one: the city id goes into the reference point, the point's id 7001
    // into the order, the order's id 4711 into the item path, and the products' ids into the
    // items. Products and items appear twice because the order has two of each. The group and the
    // state are absent, being stored already.
    EXPECT_EQ(SemLogin(), (QList<QByteArray>{"GET /api/estados/12/cidades/Campo%20Grande", "POST /api/pontos", "POST /api/produtos", "POST /api/produtos",
                                             "POST /api/pedidos", "POST /api/pedidos/4711/itens", "POST /api/pedidos/4711/itens"}));
    // Numbers and ids travel as texts here, even the coordinates, which use a decimal point.
    // Street and number are joined as "Rua das Flores, 10", and a missing complement is sent as an
    // empty text instead of being left out.
    EXPECT_EQ(Texto(Corpo("POST /api/pontos")),
              Texto(QJsonDocument::fromJson(R"({"codigo":"3001","tipoPessoa":"F","cnPjCpf":"12.345.678/0001-90","numeroIdentificacao":"283.111.222",
                  "nome":"Mercado São Jorge","telefone":"6733334444","email":"compras@saojorge.com.br","contato":"Ana",
                  "endereco":"Rua das Flores, 10","complemento":"","bairro":"Centro","cep":"79000100","latitude":"-20.45",
                  "longitude":"-54.61","grupoReferenciaId":"501","cidadeId":"340"})")
                  .object()));
    // Members keep their order as Ravex documents them.
    for (const HttpTestRequest& r : servidor.Requests)
        if (r.target == "/api/pontos") EXPECT_TRUE(r.body.startsWith(R"({"codigo":"3001","tipoPessoa":"F",)")) << r.body.toStdString();
    // The weights carry a decimal comma, unlike the order's weight and value below, which carry a
    // point. The two notations belong to different requests and must not be made uniform by a
    // shared formatter.
    EXPECT_EQ(Corpo("POST /api/produtos", 0),
              QJsonDocument::fromJson(R"({"codigo":"P31","descricao":"Picanha bovina","unidade":"CX","pesoLiquido":"1,5","pesoBruto":"1,75"})").object());
    EXPECT_EQ(Corpo("POST /api/produtos", 1),
              QJsonDocument::fromJson(R"({"codigo":"P32","descricao":"Costela bovina","unidade":"KG","pesoLiquido":"","pesoBruto":""})").object());
    // The first product group, 10 units of 1.6 kg in stock, weighs the order, gross and
    // net; the value and the unit price with a point; the stored moments with the letter
    // Z, not converted.
    EXPECT_EQ(Corpo("POST /api/pedidos"),
              QJsonDocument::fromJson(R"({"numero":"3000","estimativaEntrega":"2026-12-21T14:00:00.000Z","dataPedido":"2026-12-18T08:30:00.000Z",
                  "pesoBruto":"16.00","pesoLiquido":"16.00","valorPedido":"1234.5","observacoes":"Entregar cedo","unidadeId":"77",
                  "pontoReferenciaId":"7001"})")
                  .object());
    // One body mixes both notations: the quantity of the weighed item is "20,25" with a comma,
    // while the unit price "12.5" has a point. Whole numbers carry no decimals, so 10 stays "10"
    // and 30 stays "30".
    EXPECT_EQ(Corpo("POST /api/pedidos/4711/itens", 0), QJsonDocument::fromJson(R"({"quantidade":"10","valorUnitario":"12.5","produtoId":"8001"})").object());
    EXPECT_EQ(Corpo("POST /api/pedidos/4711/itens", 1), QJsonDocument::fromJson(R"({"quantidade":"20,25","valorUnitario":"30","produtoId":"8001"})").object());
    // The city id comes from inside an array reply, while the client's own id 7001 comes from a
    // bare number. Each lands in its own column; a mix-up between the two would show in these two
    // checks.
    EXPECT_EQ(Um(QStringLiteral("SELECT ID_CIDADE_RAVEX FROM NORVA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 3001")), QStringLiteral("340"));
    EXPECT_EQ(Um(QStringLiteral("SELECT ID_INTEGRACAO_RAVEX FROM NORVA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 3001")), QStringLiteral("7001"));
    EXPECT_EQ(Valores(QStringLiteral("SELECT ID_INTEGRACAO_RAVEX FROM NORVA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO IN (3100, 3101) ORDER BY 1")),
              (QStringList{QStringLiteral("8001"), QStringLiteral("8001")}));
    EXPECT_EQ(Um(QStringLiteral("SELECT ID_INTEGRACAO_RAVEX FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 3000")), QStringLiteral("4711"));
    EXPECT_EQ(Valores(QStringLiteral("SELECT ID_INTEGRACAO_RAVEX FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 3000")),
              (QStringList{QStringLiteral("9001"), QStringLiteral("9001")}));
    // The joined text reads: order 3000, its status F copied from the order, integration status E,
    // and "API" in the place of a file name. There is one such row for the order, not one for each
    // item.
    EXPECT_EQ(Valores(QStringLiteral("SELECT SEQUENCIAL_PEDIDO || ' ' || SITUACAO_PEDIDO || ' ' || SITUACAO_INTEGRACAO || ' ' || NOME_ARQUIVO "
                                     "FROM NORVA_VEN.PEDIDO_INTEGRACAO WHERE SEQUENCIAL_PEDIDO = 3000")),
              QStringList{QStringLiteral("3000 F E API")});
    const QStringList l2 = Linhas(*t);
    EXPECT_TRUE(l2.contains(QStringLiteral("G:Pedido 3000 integrado com sucesso..."))) << l2.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(l2.contains(QStringLiteral("G:Itens do Pedido: 3201 enviado com sucesso...")));
    // The log row of a sent order has the id Ravex gave, 4711, as its key and not the order number
    // 3000. The suffix INCLUSÃO is part of the stored identifier.
    EXPECT_EQ(Um(QStringLiteral("SELECT CHAVE FROM NORVA_MAT.INTEGRACAO_LOG WHERE IDENTIFICADOR = 'Confirmação de Envio do Pedido Concluído INCLUSÃO'")),
              QStringLiteral("4711"));

    // A third press sends nothing but the login; the record stays as it is.
    Aperta(*t);
    // With each id in place no step has anything to send. The order still reports success below,
    // so that line means the order is complete at Ravex, not that this press sent it.
    EXPECT_TRUE(SemLogin().isEmpty()) << SemLogin().size();
    EXPECT_TRUE(Linhas(*t).contains(QStringLiteral("G:Pedido 3000 integrado com sucesso...")));
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.PEDIDO_INTEGRACAO WHERE SEQUENCIAL_PEDIDO = 3000")), QStringLiteral("1"));
}

// The reply is accepted only on 200 with "success" "true"; the order's send fails on
// anything else, leaves its failure record and stops the run before the items.
TEST_F(MonitoramentoRavex, TheOrderIsAcceptedOnlyOnTwoHundredWithSuccess)
{
    // The client type, client and products are given ids beforehand so that the order is the first
    // thing sent after the login. Any difference between the cases then comes from the order's
    // reply alone.
    Executa(QStringLiteral("UPDATE NORVA_FIN.TIPO_CLIENTE SET ID_INTEGRACAO_RAVEX = '501'"));
    Executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET ID_UF_RAVEX = '12', ID_CIDADE_RAVEX = '340', ID_INTEGRACAO_RAVEX = '7001' WHERE CODIGO_CLIENTE = 3001"));
    Executa(QStringLiteral("UPDATE NORVA_VEN.PRODUTO SET ID_INTEGRACAO_RAVEX = '8001' WHERE SEQUENCIAL_PRODUTO IN (3100, 3101)"));
    struct Caso {
        const char* nome;
        int status;
        const char* corpo;
        bool semResposta;
        const char* id;  // stored afterwards ("" none)
    };
    // Status and "success" are varied separately: 201 with a true success fails on the status, 200
    // with false or "yes" fails on the flag. The refused replies among these still carry
    // "data":4711, so an id stored without checking both conditions would be noticed.
    const Caso casos[] = {
        {"201 is not 200", 201, R"({"success":true,"data":4711})", false, ""},
        {"success false", 200, R"({"success":false,"data":4711})", false, ""},
        {"success as a text", 200, R"({"success":"yes","data":4711})", false, ""},
        {"server error", 500, R"({"erro":"interno"})", false, ""},
        {"never answers", 200, "", true, ""},
        {"accepted", 200, R"({"success":true,"data":4711})", false, "4711"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Undoes what the previous case stored for the order. The item ids are not reset: only the
        // accepted case stores them, and a second accepted case after it would find the items
        // already sent and post none.
        Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET ID_INTEGRACAO_RAVEX = NULL WHERE SEQUENCIAL_PEDIDO = 3000"));
        Executa(QStringLiteral("DELETE FROM NORVA_VEN.PEDIDO_INTEGRACAO"));
        Responde("POST /api/pedidos", c.status, c.corpo);
        // Set in every round, after Responde, so the silence of the "never answers" case does not
        // reach the "accepted" case that follows it.
        respostas["POST /api/pedidos"].neverAnswer = c.semResposta;
        auto t = Tela();
        // Keeps the case without a reply short. It is a field of the screen, so it has to be set
        // again for each new Tela() and before the press.
        t->vTempoResposta = 500;
        Aperta(*t);
        const QStringList linhas = Linhas(*t);
        EXPECT_EQ(Um(QStringLiteral("SELECT ID_INTEGRACAO_RAVEX FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 3000")), QString::fromLatin1(c.id));
        const bool aceito = QByteArray(c.id).size() > 0;
        // An item request shows that the run went past the order. It must appear exactly when the
        // order was accepted, since the item path needs the order's id.
        EXPECT_EQ(SemLogin().contains("POST /api/pedidos/4711/itens"), aceito);
        // After an accepted order the run goes on to the items, so the failure fields checked
        // below apply only to the refused cases, where the order was the last operation.
        if (aceito) continue;
        EXPECT_EQ(t->vRecurso, QStringLiteral("enviarPedido"));
        EXPECT_EQ(t->vIdentificador, QStringLiteral("Envio de Pedido Pendente"));
        // No reply means no HTTP status, and the field then holds 0. For the other cases it keeps
        // the status as received, also the 200 of a reply refused for its "success".
        EXPECT_EQ(t->vStatusCode, c.semResposta ? 0 : c.status);
        // The body sent is kept for the failure record. "pontoReferenciaId" belongs to the order's
        // body and not to a group, product or item, which shows that the kept text is that of the
        // operation that failed.
        EXPECT_TRUE(QJsonDocument::fromJson(t->vJsonEnvio.toUtf8()).object().contains(QStringLiteral("pontoReferenciaId")));
        // The reply's text stands unchanged in the middle of the red line. With no reply that part
        // is empty and the fixed texts meet directly: "Falha no Envio do Pedido - , ...".
        const QString vermelha = QStringLiteral("R:Atenção! Falha no Envio do Pedido - ") + (c.semResposta ? QString() : QString::fromUtf8(c.corpo))
                                 + QStringLiteral(", verique no console de integração");
        EXPECT_TRUE(linhas.contains(vermelha)) << linhas.join(QLatin1Char('\n')).toStdString();
        // A row here would mark the order as sent, so a refused order must leave none. The next
        // press can then treat it as still to do.
        EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.PEDIDO_INTEGRACAO")), QStringLiteral("0"));
    }
}

// The three endings of a refused or failed reply, operation by operation: the client
// type's quiet refusal goes on; the reference point's failure stops the run with the
// failure row; the product's failure stops it without one.
TEST_F(MonitoramentoRavex, EachOperationEndsAsItsRuleSays)
{
    struct Caso {
        const char* nome;
        const char* chave;
        int status;
        const char* corpo;
        QList<QByteArray> esperados;  // after the login
        const char* linhaVermelha;   // "" none
        const char* linhaFalhaBotao;  // the failure row's identificador, "" none
    };
    // For both operations a refusal (200 with success false) and a failure (a 5xx status) are told
    // apart. A refused client type lets the run go on to the state, while a 503 ends it after the
    // group. A refused state still lets the city be asked, with an empty state id in the path; a
    // 502 on the state stops before the city.
    const Caso casos[] = {
        {"client type refused: quiet, the run goes on",
         "POST /api/grupos",
         200,
         R"({"success":false})",
         {"POST /api/grupos", "GET /api/estados/MS/Brasil", "GET /api/estados//cidades/Campo%20Grande"},
         "",
         ""},
        {"client type fails: raise",
         "POST /api/grupos",
         503,
         R"({"erro":"fora"})",
         {"POST /api/grupos"},
         "R:Atenção! Falha no Envio do Grupo de Referência - {\"erro\":\"fora\"}, verifique no console de integração",
         "Envio de Grupo de Referência Pendente INCLUSÃO"},
        {"state not found: a highlight line, the city still asked",
         "GET /api/estados/MS/Brasil",
         200,
         R"({"success":false})",
         {"POST /api/grupos", "GET /api/estados/MS/Brasil", "GET /api/estados//cidades/Campo%20Grande"},
         "",
         ""},
        {"state fails: flagged, the city not asked",
         "GET /api/estados/MS/Brasil",
         502,
         R"(fora)",
         {"POST /api/grupos", "GET /api/estados/MS/Brasil"},
         "R:Atenção! Falha no ObterEstado - fora, verifique no console de integração",
         ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Ids stored by the previous case would make the run skip the very request under test. The
        // log is emptied below as well, so a failure row that is found must come from the current
        // case.
        Executa(QStringLiteral("UPDATE NORVA_FIN.TIPO_CLIENTE SET ID_INTEGRACAO_RAVEX = NULL"));
        Executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET ID_UF_RAVEX = NULL, ID_CIDADE_RAVEX = NULL WHERE CODIGO_CLIENTE = 3001"));
        Executa(QStringLiteral("DELETE FROM NORVA_MAT.INTEGRACAO_LOG"));
        // The defaults come first and the case's own reply second. In the other order the override
        // would be lost; without the defaults, the reply changed by the previous case would
        // remain.
        RespostasPadrao();
        Responde(c.chave, c.status, c.corpo);
        auto t = Tela();
        Aperta(*t);
        EXPECT_EQ(SemLogin(), c.esperados);
        const QStringList linhas = Linhas(*t);
        // An empty expected text means that nothing is checked here, not that no red line
        // appeared. The same holds for the log identifier below.
        if (*c.linhaVermelha) EXPECT_TRUE(linhas.contains(QString::fromUtf8(c.linhaVermelha))) << linhas.join(QLatin1Char('\n')).toStdString();
        const QStringList ids = Valores(QStringLiteral("SELECT IDENTIFICADOR FROM NORVA_MAT.INTEGRACAO_LOG"));
        if (*c.linhaFalhaBotao) EXPECT_TRUE(ids.contains(QString::fromUtf8(c.linhaFalhaBotao))) << ids.join(QLatin1Char('|')).toStdString();
    }
}

// The state and city ids go to the delivery place when the place's own state is set,
// else to the client (whose other address members still come from the place).
TEST_F(MonitoramentoRavex, TheAddressIdsGoWhereTheStateWasRead)
{
    // With the client type registered, the presses start at the state.
    Executa(QStringLiteral("UPDATE NORVA_FIN.TIPO_CLIENTE SET ID_INTEGRACAO_RAVEX = '501'"));
    // The place has its own street, city, state and postal code but no number or district. The
    // missing members show where the client's data fills in and where it does not.
    Executa(QStringLiteral("INSERT INTO NORVA_FIN.LOCAL_ENTREGA (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP) "
                           "VALUES (3300, 3001, 'Av. Afonso Pena', NULL, NULL, 'Dourados', 'MS', '79800-000')"));
    Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET SEQUENCIAL_LOCAL_ENTREGA = 3300 WHERE SEQUENCIAL_PEDIDO = 3000"));
    // The city asked for is the place's, Dourados, not the client's Campo Grande. As in the first
    // test, the first press asks with an empty state id and gets no city.
    Responde("GET /api/estados//cidades/Dourados", 200, R"({"success":false})");
    auto t = Tela();
    Aperta(*t);
    // The state was read from the place, so its id 12 belongs on the place's row. The client's
    // column staying empty is the other half of the rule: writing it there too would mark the
    // client's own address as resolved.
    EXPECT_EQ(Um(QStringLiteral("SELECT ID_UF_RAVEX FROM NORVA_FIN.LOCAL_ENTREGA WHERE SEQUENCIAL_LOCAL_ENTREGA = 3300")), QStringLiteral("12"));
    EXPECT_EQ(Um(QStringLiteral("SELECT ID_UF_RAVEX FROM NORVA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 3001")), QString());
    Responde("GET /api/estados/12/cidades/Dourados", 200, R"({"success":true,"data":{"id":341}})");
    Aperta(*t);
    EXPECT_EQ(Um(QStringLiteral("SELECT ID_CIDADE_RAVEX FROM NORVA_FIN.LOCAL_ENTREGA WHERE SEQUENCIAL_LOCAL_ENTREGA = 3300")), QStringLiteral("341"));
    const QJsonObject ponto = Corpo("POST /api/pontos");
    SCOPED_TRACE(Texto(ponto));
    // The street is the place's, and with no number of its own it goes without one: the client's
    // number 10 is not added. The district is missing on the place and falls back to the client's
    // "Centro", while postal code and city id are the place's.
    EXPECT_EQ(ponto.value(QStringLiteral("endereco")).toString(), QStringLiteral("Av. Afonso Pena"));
    EXPECT_EQ(ponto.value(QStringLiteral("bairro")).toString(), QStringLiteral("Centro"));
    EXPECT_EQ(ponto.value(QStringLiteral("cep")).toString(), QStringLiteral("79800000"));
    EXPECT_EQ(ponto.value(QStringLiteral("cidadeId")).toString(), QStringLiteral("341"));

    // A place without a state of its own: the ids go to the client.
    Executa(QStringLiteral("UPDATE NORVA_FIN.LOCAL_ENTREGA SET UF = NULL, ID_UF_RAVEX = NULL, ID_CIDADE_RAVEX = NULL WHERE SEQUENCIAL_LOCAL_ENTREGA = 3300"));
    // The second press registered the client, and a registered client is not sent again. Clearing
    // its id makes the run go through the address once more, now that the place has no state.
    Executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET ID_INTEGRACAO_RAVEX = NULL WHERE CODIGO_CLIENTE = 3001"));
    Aperta(*t);
    EXPECT_EQ(Um(QStringLiteral("SELECT ID_UF_RAVEX FROM NORVA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 3001")), QStringLiteral("12"));
    EXPECT_EQ(Um(QStringLiteral("SELECT ID_UF_RAVEX FROM NORVA_FIN.LOCAL_ENTREGA WHERE SEQUENCIAL_LOCAL_ENTREGA = 3300")), QString());
}

// Every client goes as a person ("F"), a CPF as a CNPJ (the order's client above).
TEST_F(MonitoramentoRavex, EveryClientGoesAsAPerson)
{
    Executa(QStringLiteral("UPDATE NORVA_FIN.TIPO_CLIENTE SET ID_INTEGRACAO_RAVEX = '501'"));
    // With both address ids already set, neither the state nor the city is asked and the run goes
    // straight to the reference point. The line starting with "B:" below reports exactly that
    // shortcut.
    Executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET CGC = '123.456.789-09', ID_UF_RAVEX = '12', ID_CIDADE_RAVEX = '340' WHERE CODIGO_CLIENTE = 3001"));
    auto t = Tela();
    Aperta(*t);
    EXPECT_EQ(Corpo("POST /api/pontos").value(QStringLiteral("tipoPessoa")).toString(), QStringLiteral("F"));
    EXPECT_TRUE(Linhas(*t).contains(QStringLiteral("B:Cidade e Estado já parametrizados...")));
}

// A change of a registered client goes to its own reference point, without the city, and
// keeps the id Ravex answers.
TEST_F(MonitoramentoRavex, AChangedClientGoesToItsOwnReferencePoint)
{
    // The client has a city id, so its absence from the body of the change is a rule of that
    // operation and not the result of an empty column.
    Executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET ID_INTEGRACAO_RAVEX = '7001', ID_CIDADE_RAVEX = '340' WHERE CODIGO_CLIENTE = 3001"));
    // The reply to a change holds the id inside an object, whereas the creation returns a bare
    // number. It is 7002 and not 7001 so that the last check can tell the answered id from the one
    // that was already stored.
    Responde("PUT /api/pontos/7001", 200, R"({"success":true,"data":{"id":7002}})");
    auto t = Tela();
    t->btnEnviaPedidos->Click();  // the login, so the change carries the bearer token
    // The order number must be set before openQuerys, which opens the order's query for that
    // number. alterarPontoReferencia then takes the client's data from the open row.
    t->vSequencialPedido = 3000;
    t->openQuerys(QStringLiteral("EnviaPedidoRavex"));
    servidor.Requests.clear();
    // The arguments are the INTEGRACAO_API row and the resource name registered in SetUp, whose
    // path "/pontos/" receives the client's id.
    EXPECT_TRUE(t->alterarPontoReferencia(50, QStringLiteral("alterarPontoReferencia")));
    // Pedidos() also counts logins, so this shows that the change makes one request only and
    // reuses the token of the press above.
    EXPECT_EQ(Pedidos(), QList<QByteArray>{"PUT /api/pontos/7001"});
    const QJsonObject corpo = Corpo("PUT /api/pontos/7001");
    EXPECT_FALSE(corpo.contains(QStringLiteral("cidadeId")));
    // The expected id is read from the table because the press made for the login also registers
    // client type 90.
    EXPECT_EQ(corpo.value(QStringLiteral("grupoReferenciaId")).toString(), Um(QStringLiteral("SELECT ID_INTEGRACAO_RAVEX FROM NORVA_FIN.TIPO_CLIENTE WHERE SEQUENCIAL_TIPO_CLIENTE = 90")));
    EXPECT_EQ(servidor.Requests.value(0).Header("authorization"), QByteArray("Bearer tk-ravex"));
    EXPECT_EQ(Um(QStringLiteral("SELECT ID_INTEGRACAO_RAVEX FROM NORVA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 3001")), QStringLiteral("7002"));
}

// Resuming: an item that failed is the only thing the next press sends.
TEST_F(MonitoramentoRavex, AFailedItemIsTheOnlyThingSentAgain)
{
    Executa(QStringLiteral("UPDATE NORVA_FIN.TIPO_CLIENTE SET ID_INTEGRACAO_RAVEX = '501'"));
    Executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET ID_UF_RAVEX = '12', ID_CIDADE_RAVEX = '340' WHERE CODIGO_CLIENTE = 3001"));
    // Item 3201 already has an id, so only item 3200 is left to send, and it is the one refused by
    // the next line.
    Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET ID_INTEGRACAO_RAVEX = '9000' WHERE SEQUENCIAL_ITEM_PEDIDO = 3201"));
    Responde("POST /api/pedidos/4711/itens", 200, R"({"success":false,"message":"produto"})");
    auto t = Tela();
    Aperta(*t);
    // The products and the order are sent and stored before the item fails. A single item request
    // appears, as 3201 is skipped.
    EXPECT_EQ(SemLogin(), (QList<QByteArray>{"POST /api/pontos", "POST /api/produtos", "POST /api/produtos", "POST /api/pedidos", "POST /api/pedidos/4711/itens"}));
    // The order itself was accepted, yet there is no record: the "E" row waits until the items
    // have gone as well.
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.PEDIDO_INTEGRACAO")), QStringLiteral("0"));
    // An earlier record that is not "E" yet is brought to "E", not doubled.
    Executa(QStringLiteral("INSERT INTO NORVA_VEN.PEDIDO_INTEGRACAO (ID_PEDIDO_INTEGRACAO, SEQUENCIAL_PEDIDO, SITUACAO_INTEGRACAO) VALUES (1, 3000, 'P')"));
    // Puts the accepting item reply back. Everything else already has its id, so the press below
    // sends item 3200 alone.
    RespostasPadrao();
    Aperta(*t);
    EXPECT_EQ(SemLogin(), QList<QByteArray>{"POST /api/pedidos/4711/itens"});
    // The joined text "1E" is row id 1 followed by status E. A second row would make the list
    // longer, so this check covers both the update and the absence of a duplicate.
    EXPECT_EQ(Valores(QStringLiteral("SELECT ID_PEDIDO_INTEGRACAO || SITUACAO_INTEGRACAO FROM NORVA_VEN.PEDIDO_INTEGRACAO")), QStringList{QStringLiteral("1E")});
}

// No order listed: only the login; credentials missing: no request at all.
TEST_F(MonitoramentoRavex, NothingListedOrNoCredentialsSendsNoOrder)
{
    Executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN"));
    // The order is listed, but under key 2. The run must read its own key only, otherwise it would
    // send orders that belong to another list.
    Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (2, 3000)"));
    auto t = Tela();
    Aperta(*t);
    EXPECT_TRUE(SemLogin().isEmpty());
    EXPECT_FALSE(Linhas(*t).join(QLatin1Char('\n')).contains(QStringLiteral("Integrando Pedido")));

    // The order is listed under key 1 again, so the lack of requests below can come only from the
    // missing password and not from an empty list.
    Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 3000)"));
    Executa(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_API SET SENHA = NULL WHERE ID_INTEGRACAO_API = 50"));
    Aperta(*t);
    // Not even a login may go out, hence Pedidos() and not SemLogin(), which would hide one.
    EXPECT_TRUE(Pedidos().isEmpty());
    EXPECT_TRUE(Linhas(*t).contains(QStringLiteral("R:Atenção, recurso login não parametrizado no Console de Integração")));
}

// The password grant is asked only over TLS off this machine: a plain http address sends
// nothing, not even through a proxy that would carry it.
TEST_F(MonitoramentoRavex, ThePasswordGrantNeverGoesOverPlainHttpOffThisMachine)
{
    // A second loopback server plays the proxy. It would record a plain HTTP request meant for the
    // remote address, one that the main test server could not see.
    HttpTestServer proxy;
    // If the proxy did not listen, its empty request list would prove nothing, so the test ends
    // here in that case.
    ASSERT_TRUE(proxy.Listen());
    // Names under .example are reserved and belong to no real host. The address has to be outside
    // this machine, since the rule under test applies there.
    Executa(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_API SET URL = 'http://ravex.example/api' WHERE ID_INTEGRACAO_API = 50"));
    auto t = Tela();
    // The proxy is a setting of this screen's own HTTP client, so it can be given only after the
    // screen exists and must be in place before the press.
    t->restClient.Http().ProxyServer = QStringLiteral("127.0.0.1:%1").arg(proxy.Port());
    Aperta(*t);
    // Both servers must stay empty: the proxy shows that nothing left in plain text, and the main
    // server that no other address was tried in its place. The token column checked at the end
    // must be empty too, as no grant was obtained.
    EXPECT_TRUE(proxy.Requests.isEmpty());
    EXPECT_TRUE(Pedidos().isEmpty());
    EXPECT_TRUE(Linhas(*t).join(QLatin1Char('\n')).contains(QStringLiteral("somente por HTTPS"))) << Linhas(*t).join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Valores(QStringLiteral("SELECT TOKEN FROM NORVA_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = 50")).value(0).isEmpty());
}

// The route planner's buttons are Ravex's: hidden under any other layout, where the
// query opener opens nothing.
TEST_F(MonitoramentoRavex, TheRoutePlannerBelongsToLayoutX)
{
    Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = 'P' WHERE CODIGO_EMPRESA = 1"));
    auto t = Tela();
    // The four buttons are checked on a screen opened while the layout was already 'P'.
    for (TButton* b : {t->btnEnviaCarga, t->btnEnviaPedidos, t->btnProcessaRetorno, t->btnCancelaRota}) EXPECT_FALSE(b->Visible());
    t->vSequencialPedido = 3000;
    t->openQuerys(QStringLiteral("EnviaPedidoRavex"));
    // openQuerys returns without opening anything under another layout. Code that goes on to read
    // Q_Pedido after the call must not take an open query for granted.
    EXPECT_FALSE(t->Q_Pedido->Active());
    Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = 'X' WHERE CODIGO_EMPRESA = 1"));
    // A new screen is opened after the layout has changed back, so it starts under 'X' from the
    // beginning.
    auto x = Tela();
    x->vSequencialPedido = 3000;
    x->openQuerys(QStringLiteral("EnviaPedidoRavex"));
    // Besides opening the queries, the call copies the client 3001 and its type 90 from the
    // order's row into fields of the screen.
    EXPECT_EQ(x->vCodigoCliente, 3001);
    EXPECT_EQ(x->vSequencialTipoCliente, 90);
    // A name the opener does not know changes nothing: the query opened by the previous call stays
    // open.
    x->openQuerys(QStringLiteral("outro"));
    EXPECT_TRUE(x->Q_Pedido->Active());
}

// The three order checks the route return uses, each with its red line.
TEST_F(MonitoramentoRavex, TheOrderChecksRefuseWhatMustNotJoinALoadList)
{
    auto t = Tela();
    struct Caso {
        const char* nome;
        const char* preparo;
        bool fora, vinculado, cancelado;
    };
    // The cases run in this order on one order row and build on each other. "on a load list" also
    // sets the company back to 1; "on a cancelled load list" needs the link to 1000 made just
    // before; "cancelled" removes that link, and "refused" counts on its being gone. Moving or
    // removing a case changes what the later ones test.
    const Caso casos[] = {
        {"free order", "UPDATE NORVA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = NULL, SITUACAO = 'F' WHERE SEQUENCIAL_PEDIDO = 3000", false, false, false},
        {"another company", "UPDATE NORVA_VEN.PEDIDO SET CODIGO_EMPRESA = 2 WHERE SEQUENCIAL_PEDIDO = 3000", true, false, false},
        {"on a load list", "UPDATE NORVA_VEN.PEDIDO SET CODIGO_EMPRESA = 1, SEQUENCIAL_ROMANEIO = 1000 WHERE SEQUENCIAL_PEDIDO = 3000", false, true, false},
        {"on a cancelled load list", "UPDATE NORVA_VEN.ROMANEIO SET SITUACAO = 'C' WHERE SEQUENCIAL_ROMANEIO = 1000", false, false, false},
        {"cancelled", "UPDATE NORVA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = NULL, SITUACAO = 'C' WHERE SEQUENCIAL_PEDIDO = 3000", false, false, true},
        {"refused", "UPDATE NORVA_VEN.PEDIDO SET SITUACAO = 'R' WHERE SEQUENCIAL_PEDIDO = 3000", false, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Executa(QString::fromLatin1(c.preparo));
        // The memo is compared as a whole below, so lines of the previous case would make this one
        // fail.
        t->memoRetorno->Lines().Clear();
        EXPECT_EQ(t->PedidoForaDaEmpresa(1, 3000), c.fora);
        EXPECT_EQ(t->PedidoVinculadoRomaneio(1, 3000), c.vinculado);
        // The status alone decides the result, and 'C' and 'R' both count as cancelled. The load
        // list number 1500 need not exist for this check; it appears in the red line.
        EXPECT_EQ(t->PedidoCancelado(1, 3000, 1500), c.cancelado);
        QStringList esperadas;
        if (c.fora) esperadas << QStringLiteral("R:Pedido não é da empresa corrente");
        if (c.vinculado) esperadas << QStringLiteral("R:Pedido já está vinculado a um romaneio");
        if (c.cancelado) esperadas << QStringLiteral("R:O Pedido 3000 está cancelado e não será vinculado ao Romaneio 1500");
        // The whole list is compared, so a check that answers false must also stay silent. A free
        // order, for example, leaves the memo empty.
        EXPECT_EQ(Linhas(*t), esperadas);
    }
}

// An order the order query does not return (another company's) and a vehicle without a
// type or owner are not refused: the steps run on what the queries hold.
TEST_F(MonitoramentoRavex, WhatTheQueriesDoNotReturnIsSentAsItStands)
{
    // The order stays listed under key 1, but the order query looks only at the current company
    // and returns no row for it. The run goes on with empty values.
    Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET CODIGO_EMPRESA = 2 WHERE SEQUENCIAL_PEDIDO = 3000"));
    // With no row, the state's and the city's parts of the path are empty. These replies are
    // registered under the resulting paths, and the second one ends at "cidades" without a
    // trailing slash.
    Responde("GET /api/estados//Brasil", 200, R"({"success":false})");
    Responde("GET /api/estados//cidades", 200, R"({"success":false})");
    auto t = Tela();
    Aperta(*t);
    // Ends the test when nothing was sent, because first() on an empty list is undefined.
    ASSERT_FALSE(SemLogin().isEmpty());
    EXPECT_EQ(SemLogin().first(), QByteArray("POST /api/grupos"));
    EXPECT_EQ(Corpo("POST /api/grupos"), QJsonDocument::fromJson(R"({"nome":""})").object());
    for (const QString& l : Linhas(*t)) EXPECT_FALSE(l.contains(QStringLiteral("não será integrado"))) << l.toStdString();

    // No vehicle type has code 99, so the vehicle's type is not found. As with the order, the
    // first request still goes out and no refusal line is written.
    Executa(QStringLiteral("UPDATE NORVA_FRO.EQUIPAMENTO SET CODIGO_TIPO = 99 WHERE CODIGO_EQUIPAMENTO = 1"));
    servidor.Requests.clear();
    t->memoRetorno->Lines().Clear();
    t->btnEnviaCarga->Click();
    ASSERT_FALSE(SemLogin().isEmpty());
    EXPECT_EQ(SemLogin().first(), QByteArray("POST /api/tiposVeiculo"));
    for (const QString& l : Linhas(*t)) EXPECT_FALSE(l.contains(QStringLiteral("sem tipo de frota"))) << l.toStdString();
}

// "Envia Carga" registers the load list's vehicle: its type (with the heaviest tare of
// its kind), its carrier looked up by document, then the vehicle for that carrier.
TEST_F(MonitoramentoRavex, TheLoadListsVehicleGoesWithItsTypeAndCarrier)
{
    auto t = Tela();
    servidor.Requests.clear();
    t->btnEnviaCarga->Click();
    // The order of the three matters: the vehicle's body needs the type's id 601 and the carrier's
    // id 55, which the first two replies supply.
    EXPECT_EQ(SemLogin(), (QList<QByteArray>{"POST /api/tiposVeiculo", "GET /api/transportadoras/documento/11.222.333%2F0001-44", "POST /api/veiculos"}));
    // The type goes under the owner's name, not under its own description. Its tare is the
    // greatest among the vehicles of type 5: of 7350.5 and 8100 it takes 8100, although the load
    // list's vehicle is the lighter one.
    EXPECT_EQ(Texto(Corpo("POST /api/tiposVeiculo")),
              Texto(QJsonDocument::fromJson(R"({"nome":"Transportes Pantanal","peso":"30","cubagem":"12000","tara":"8100","descricao":"","ehCavalo":false})")
                        .object()));
    // The type's capacities go crosswise: cubic metres as the weight, kilograms as the
    // cubage; the tare with a point; wheels "02" make two axles.
    EXPECT_EQ(Texto(Corpo("POST /api/veiculos")),
              Texto(QJsonDocument::fromJson(R"({"transportadoraId":"55","tipoVeiculoId":"601","frota":"F-12","placa":"FRG2B45","peso":"30",
                  "cubagem":"12000","tara":"7350.5","eixos":"2","spot":false,"estrangeiro":false})")
                        .object()));
    for (const HttpTestRequest& r : servidor.Requests)
        if (r.target != "/api/auth") EXPECT_EQ(r.Header("authorization"), QByteArray("Bearer tk-ravex")) << r.target.toStdString();
    EXPECT_EQ(Um(QStringLiteral("SELECT ID_INTEGRACAO_RAVEX FROM NORVA_FRO.TIPO_FROTA WHERE CODIGO_TIPO = 5")), QStringLiteral("601"));
    EXPECT_EQ(Um(QStringLiteral("SELECT ID_INTEGRACAO_RAVEX FROM NORVA_FRO.PROPRIETARIO WHERE CODIGO_PROPRIETARIO = 70")), QStringLiteral("55"));
    EXPECT_EQ(Um(QStringLiteral("SELECT ID_INTEGRACAO_RAVEX FROM NORVA_FRO.EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = 1")), QStringLiteral("901"));
    // The columns are the other way round from the order's log row: here the identifier holds the
    // Ravex id 901 and the key is the vehicle's own code, 1.
    EXPECT_EQ(Um(QStringLiteral("SELECT CHAVE FROM NORVA_MAT.INTEGRACAO_LOG WHERE IDENTIFICADOR = '901 INCLUSÃO'")), QStringLiteral("1"));
    const QStringList linhas = Linhas(*t);
    EXPECT_TRUE(linhas.contains(QStringLiteral("G:Veículo enviado com sucesso..."))) << linhas.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(linhas.contains(QStringLiteral("H:Transportadora não localizada")));

    // Once registered, only the carrier is looked up again.
    servidor.Requests.clear();
    t->btnEnviaCarga->Click();
    // The type and the vehicle are skipped because their ids are stored. The carrier is asked
    // every time, even though its id 55 is stored too.
    EXPECT_EQ(SemLogin(), QList<QByteArray>{"GET /api/transportadoras/documento/11.222.333%2F0001-44"});

    // A change addresses the vehicle by its own Ravex id.
    Responde("PUT /api/veiculos/901", 200, R"({"success":true,"data":901})");
    servidor.Requests.clear();
    // The id 901 for the path is the one stored by the first press. The token is also reused:
    // Pedidos() below would show a second login.
    EXPECT_TRUE(t->alterarVeiculoRavex(50, QStringLiteral("alterarVeiculo")));
    EXPECT_EQ(Pedidos(), QList<QByteArray>{"PUT /api/veiculos/901"});
    // A change sends "spot" as true, while the creation above sent false. The difference belongs
    // to the two operations and does not come from the vehicle's data.
    EXPECT_EQ(Corpo("PUT /api/veiculos/901").value(QStringLiteral("spot")), QJsonValue(true));
}

// A carrier Ravex does not know is no failure: a notice, and no vehicle for it; only a
// failed look-up stops with its red line and the failure row.
TEST_F(MonitoramentoRavex, AnUnknownCarrierGetsNoVehicle)
{
    struct Caso {
        const char* nome;
        int status;
        const char* corpo;
        bool falha;
    };
    // Ravex may say "unknown" in two ways, a 404 or a 200 with success false, and both count as an
    // answer. Only the 500 is a failed look-up.
    const Caso casos[] = {
        {"404", 404, R"({"message":"not found"})", false},
        {"success false", 200, R"({"success":false})", false},
        {"server error", 500, R"(erro)", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Executa(QStringLiteral("DELETE FROM NORVA_MAT.INTEGRACAO_LOG"));
        Responde("GET /api/transportadoras/documento/11.222.333%2F0001-44", c.status, c.corpo);
        auto t = Tela();
        servidor.Requests.clear();
        t->btnEnviaCarga->Click();
        // Only the vehicle's request is checked and not the whole list, because the first round
        // stores the type's id and later rounds no longer send the type.
        EXPECT_FALSE(SemLogin().contains("POST /api/veiculos"));
        EXPECT_FALSE(t->vExisteTransportadora);
        const QStringList linhas = Linhas(*t);
        // The notice and the red line exclude each other: for a 404 the first must be there and
        // the second must not, and for a 500 the reverse. The log row follows the red line.
        EXPECT_EQ(linhas.contains(QStringLiteral("H:Transportadora não localizada")), !c.falha) << linhas.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(linhas.contains(QStringLiteral("R:Atenção! Falha na Consulta da Transportadora - ") + QString::fromUtf8(c.corpo)
                                  + QStringLiteral(", verifique no console de integração")),
                  c.falha);
        EXPECT_EQ(Valores(QStringLiteral("SELECT IDENTIFICADOR FROM NORVA_MAT.INTEGRACAO_LOG")).contains(QStringLiteral("Consulta de Transportadora Pendente INCLUSÃO")),
                  c.falha);
        // None of the three replies brings a carrier id, so the owner's column must stay empty, or
        // a later vehicle would be registered for a carrier that does not exist at Ravex.
        EXPECT_EQ(Um(QStringLiteral("SELECT ID_INTEGRACAO_RAVEX FROM NORVA_FRO.PROPRIETARIO WHERE CODIGO_PROPRIETARIO = 70")), QString());
    }
}

// The billed load list 1000: order 2000 of client 101 with two invoices, the first with
// two items and a CT-e, the second already at Ravex with one item sent and one not.
class MonitoramentoRavexViagem : public MonitoramentoRavex {
protected:
    // Adds the billed trip to the rows of the base class, so the base must run first: product
    // 3101, the carrier and the vehicle are updated here, not created. Their Ravex ids are set
    // directly, which lets the trip be sent without pressing "Envia Carga" before.
    void SetUp() override
    {
        MonitoramentoRavex::SetUp();
        if (HasFatalFailure()) return;
        Executa(QStringLiteral("UPDATE NORVA_FRO.PROPRIETARIO SET ID_INTEGRACAO_RAVEX = '55'"));
        Executa(QStringLiteral("UPDATE NORVA_FRO.EQUIPAMENTO SET ID_INTEGRACAO_RAVEX = '901' WHERE CODIGO_EQUIPAMENTO = 1"));
        // 66 is expected as "embarcadorId" in the trip and as "remetenteId" in the invoice.
        Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET ID_EMBARCADOR_RAVEX = 66 WHERE CODIGO_EMPRESA = 1"));
        Executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET ID_INTEGRACAO_RAVEX = '7101' WHERE CODIGO_CLIENTE = 101"));
        // These are the first invoice's shares of the trip's totals. With the second invoice
        // below, the gross weight is 50.5 + 10 = 60.5 and the volumes are 6 + 1 = 7.
        Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET QUANTIDADE_VOLUMES = 6, PESO_BRUTO = 50.5 WHERE SEQUENCIAL_NOTA_SAIDA = 5000"));
        // The net weight 48.25 differs from the gross 50.5 on the outgoing note, so the invoice's
        // body shows which of the two was taken.
        Executa(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET PESO_LIQUIDO = 48.25, QUANTIDADE_VOLUMES = 6 WHERE ID_NOTA_FISCAL = 7000"));
        // An item in KG: its 50 is already a weight and goes as both gross and net. The 5 volumes
        // are there to show that they are not what is multiplied or sent as weight.
        Executa(QStringLiteral("UPDATE NORVA_NFE.ITEM_NOTA SET CODIGO_PRODUTO = 'P31', UNIDADE_MEDIDA = 'KG', QUANTIDADE = 50, QUANTIDADE_VOLUMES = 5, "
                               "VALOR_UNITARIO = 62.9, DESCRICAO = 'Picanha' WHERE ID_ITEM_NOTA = 6999"));
        // For the item in boxes below, the product's gross weight counts: 4 x 2.5 = 10. The net
        // weight of 2 would give 8, so the value sent shows which one was used.
        Executa(QStringLiteral("UPDATE NORVA_VEN.PRODUTO SET PESO_BRUTO = 2.5, PESO_LIQUIDO = 2, ID_INTEGRACAO_RAVEX = '8002' WHERE SEQUENCIAL_PRODUTO = 3101"));
        Executa(QStringLiteral("INSERT INTO NORVA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, UNIDADE_MEDIDA, QUANTIDADE, QUANTIDADE_VOLUMES, "
                               "VALOR_UNITARIO, DESCRICAO) VALUES (6998, 7000, 'P32', 'CX', 4, 1, 30, 'Costela')"));
        // This invoice already has the id 811, so it must not be posted again. Its items are still
        // gone through, one by one.
        Executa(QStringLiteral("INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, NUMERO_DOCUMENTO, SERIE, SITUACAO, PESO_BRUTO, PESO_LIQUIDO, "
                               "VALOR_TOTAL, QUANTIDADE_VOLUMES, ID_INTEGRACAO_MONITORAMENTO) VALUES (7001, 1, 1501, 1, 'A', 10, 10, 500, 1, '811')"));
        Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, ID_NOTA_FISCAL, "
                               "PESO_BRUTO, PESO_LIQUIDO, VALOR_TOTAL, QUANTIDADE_VOLUMES) VALUES (5001, 1, 2000, 1000, 7001, 10, 10, 500, 1)"));
        // Item 6996 has an id and 6997 has none. Only 6997 may go, under the invoice's stored id
        // 811.
        Executa(QStringLiteral("INSERT INTO NORVA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, UNIDADE_MEDIDA, QUANTIDADE, QUANTIDADE_VOLUMES, "
                               "VALOR_UNITARIO, DESCRICAO, ID_INTEGRACAO_MONITORAMENTO) VALUES (6996, 7001, 'P31', 'KG', 10, 1, 50, 'Picanha', '930'), "
                               "(6997, 7001, 'P31', 'KG', 12, 1, 50, 'Picanha', NULL)"));
        // The cargo value 3145.5 has decimals that set it apart from the round totals, so
        // "valorCte" can be traced to this row. The rows below tie the document to invoice 7000
        // only.
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, SITUACAO, NUMERO_DOCUMENTO, DATA_EMISSAO, VALOR_TOTAL_CARGA) "
                               "VALUES (900, 1, 'A', 321, TO_DATE('2026-12-18 10:15:00', 'YYYY-MM-DD HH24:MI:SS'), 3145.5)"));
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, ID_CTE, SEQUENCIAL_ROMANEIO) VALUES (910, 900, 1000)"));
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_VIAGEM_PEDIDO (ID_CTE_VIAGEM, ID_CTE, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL) "
                               "VALUES (910, 900, 2000, 5000, 7000)"));
        // Trip and delivery are looked up before they are created, and both look-ups answer that
        // nothing was found. The ids 3300, 440 and 810 returned by the posts build the paths of
        // the replies that follow.
        Responde("GET /api/viagens/identificador/1000", 200, R"({"success":false})");
        Responde("POST /api/viagens", 200, R"({"success":true,"data":3300})");
        Responde("GET /api/viagens/3300/entregas/7101", 200, R"({"success":false})");
        Responde("POST /api/viagens/3300/entregas", 200, R"({"success":true,"data":440})");
        Responde("POST /api/viagens/3300/entregas/440/notas", 200, R"({"success":true,"data":810})");
        Responde("POST /api/viagens/3300/entregas/440/notas/810/itens", 200, R"({"success":true,"data":920})");
        // Items of the two invoices have separate paths and separate ids, 920 and 921, so the
        // stored ids show under which invoice an item was sent.
        Responde("POST /api/viagens/3300/entregas/440/notas/811/itens", 200, R"({"success":true,"data":921})");
        Responde("PUT /api/viagens/3300/cancelar", 200, R"({"success":true})");
    }
};

// "Envia" walks the billed trip: the trip, its delivery, the invoice not yet sent with
// its items under the invoice's own ids, and the pending item of the invoice already
// sent; "Cancela" clears every id again.
TEST_F(MonitoramentoRavexViagem, TheBilledTripGoesWithDeliveriesInvoicesAndItems)
{
    auto t = Tela();
    servidor.Requests.clear();
    t->btn_Envia->Click();
    const QStringList linhas = Linhas(*t);
    // The walk goes from the outside in, as each path contains the id of the level above: trip
    // 3300, delivery 440, invoice 810, then its two items. The last request is the pending item of
    // invoice 811, which itself is not posted.
    EXPECT_EQ(SemLogin(), (QList<QByteArray>{"GET /api/viagens/identificador/1000", "POST /api/viagens", "GET /api/viagens/3300/entregas/7101",
                                             "POST /api/viagens/3300/entregas", "POST /api/viagens/3300/entregas/440/notas",
                                             "POST /api/viagens/3300/entregas/440/notas/810/itens", "POST /api/viagens/3300/entregas/440/notas/810/itens",
                                             "POST /api/viagens/3300/entregas/440/notas/811/itens"}))
        << linhas.join(QLatin1Char('\n')).toStdString();
    for (const HttpTestRequest& r : servidor.Requests)
        if (r.target != "/api/auth") EXPECT_EQ(r.Header("authorization"), QByteArray("Bearer tk-ravex")) << r.target.toStdString();
    const QJsonObject viagem = Corpo("POST /api/viagens");
    EXPECT_EQ(viagem.value(QStringLiteral("identificador")).toString(), QStringLiteral("1000"));
    // The trip's totals cover both invoices, also the one already at Ravex: 60.5 in weight, 7
    // volumes, and a value of 3645 that includes the 500 of the second invoice.
    EXPECT_EQ(viagem.value(QStringLiteral("pesoBrutoTotal")).toString(), QStringLiteral("60.5"));
    EXPECT_EQ(viagem.value(QStringLiteral("valor")).toString(), QStringLiteral("3645"));
    EXPECT_EQ(viagem.value(QStringLiteral("quantidadeCaixas")).toString(), QStringLiteral("7"));
    EXPECT_EQ(viagem.value(QStringLiteral("embarcadorId")).toString(), QStringLiteral("66"));
    EXPECT_EQ(viagem.value(QStringLiteral("unidadeId")).toString(), QStringLiteral("77"));
    EXPECT_EQ(viagem.value(QStringLiteral("transportadoraId")).toString(), QStringLiteral("55"));
    // The carrier's id 55 is sent twice, as carrier and as cooperative.
    EXPECT_EQ(viagem.value(QStringLiteral("cooperativaId")).toString(), QStringLiteral("55"));
    EXPECT_EQ(viagem.value(QStringLiteral("veiculoId")).toString(), QStringLiteral("901"));
    EXPECT_EQ(viagem.value(QStringLiteral("computarIndicador")), QJsonValue(true));
    // Only the ending is checked: the seeding in this class does not set the trip's starting
    // moment.
    EXPECT_TRUE(viagem.value(QStringLiteral("estimativaInicio")).toString().endsWith(QStringLiteral(".000Z")))
        << viagem.value(QStringLiteral("estimativaInicio")).toString().toStdString();
    const QJsonObject entrega = Corpo("POST /api/viagens/3300/entregas");
    EXPECT_EQ(entrega.value(QStringLiteral("pontoReferenciaId")).toString(), QStringLiteral("7101"));
    EXPECT_EQ(entrega.value(QStringLiteral("pesoBruto")).toString(), QStringLiteral("60.5"));
    // Zero goes as a JSON number and the missing appointment as null, unlike the surrounding
    // members, which are texts. A text "0" would not compare equal.
    EXPECT_EQ(entrega.value(QStringLiteral("cubagem")), QJsonValue(0));
    EXPECT_EQ(entrega.value(QStringLiteral("agendamentoDataHora")), QJsonValue(QJsonValue::Null));
    const QJsonObject nota = Corpo("POST /api/viagens/3300/entregas/440/notas");
    EXPECT_EQ(nota.value(QStringLiteral("numero")).toString(), QStringLiteral("1500"));
    EXPECT_EQ(nota.value(QStringLiteral("pesoLiquido")).toString(), QStringLiteral("48.25"));
    EXPECT_EQ(nota.value(QStringLiteral("numeroCte")).toString(), QStringLiteral("321"));
    EXPECT_EQ(nota.value(QStringLiteral("dataEmissaoCte")).toString(), QStringLiteral("2026-12-18T10:15:00.000Z"));
    EXPECT_EQ(nota.value(QStringLiteral("valorCte")).toString(), QStringLiteral("3145.5"));
    EXPECT_EQ(nota.value(QStringLiteral("remetenteId")).toString(), QStringLiteral("66"));
    // Despite its name, this member holds the delivery's id 440 and not the order number 2000.
    EXPECT_EQ(nota.value(QStringLiteral("numeroPedido")).toString(), QStringLiteral("440"));
    // A kilogram item weighs its quantity; a box item its quantity times the product's gross
    // weight, net as gross.
    const QJsonObject cx = Corpo("POST /api/viagens/3300/entregas/440/notas/810/itens", 0);
    const QJsonObject kg = Corpo("POST /api/viagens/3300/entregas/440/notas/810/itens", 1);
    // The members are joined to check them at once: "P31", then gross 50, net 50 and unit price
    // 62.9 give "P3150/50/62.9". For the box item, "P32" with 10, 10 and product id 8002 gives
    // "P3210/10/8002".
    EXPECT_EQ(kg.value(QStringLiteral("referenciaItem")).toString() + kg.value(QStringLiteral("pesoBruto")).toString() + QLatin1Char('/')
                  + kg.value(QStringLiteral("pesoLiquido")).toString() + QLatin1Char('/') + kg.value(QStringLiteral("valorUnitario")).toString(),
              QStringLiteral("P3150/50/62.9"));
    EXPECT_EQ(cx.value(QStringLiteral("referenciaItem")).toString() + cx.value(QStringLiteral("pesoBruto")).toString() + QLatin1Char('/')
                  + cx.value(QStringLiteral("pesoLiquido")).toString() + QLatin1Char('/') + cx.value(QStringLiteral("produtoId")).toString(),
              QStringLiteral("P3210/10/8002"));
    EXPECT_TRUE(linhas.contains(QStringLiteral("H:Viagem Faturada não encontrada")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("H:Nota Fiscal Documento: 1501 Série: 1 já está integrado com Ravex")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("H:Item Nota Fiscal: 6996 já está integrado com Ravex")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("G:Notas Fiscal Concluída")));
    EXPECT_EQ(Um(QStringLiteral("SELECT ID_VIAGEM_MONITORAMENTO FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 1000")), QStringLiteral("3300"));
    EXPECT_EQ(Um(QStringLiteral("SELECT ID_ENTREGA_MONITORAMENTO FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2000")), QStringLiteral("440"));
    // 810 is new, while 811 must still be the id the second invoice had from the start.
    EXPECT_EQ(Valores(QStringLiteral("SELECT ID_INTEGRACAO_MONITORAMENTO FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL IN (7000, 7001) ORDER BY ID_NOTA_FISCAL")),
              (QStringList{QStringLiteral("810"), QStringLiteral("811")}));
    // In the order of the item ids: 6996 keeps its 930, 6997 gets 921 from the second invoice's
    // path, and 6998 and 6999 both get 920 from the first one's.
    EXPECT_EQ(Valores(QStringLiteral("SELECT ID_INTEGRACAO_MONITORAMENTO FROM NORVA_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL IN (7000, 7001) ORDER BY ID_ITEM_NOTA")),
              (QStringList{QStringLiteral("930"), QStringLiteral("921"), QStringLiteral("920"), QStringLiteral("920")}));

    // A second press: the trip is there, only what lacks an id would go.
    servidor.Requests.clear();
    t->btn_Envia->Click();
    // The look-ups still answer that nothing is found, yet nothing is created: the ids stored in
    // the tables decide, not the reply of the look-up.
    EXPECT_EQ(SemLogin(), (QList<QByteArray>{"GET /api/viagens/identificador/1000", "GET /api/viagens/3300/entregas/7101"}));
    EXPECT_TRUE(Linhas(*t).contains(QStringLiteral("H:Viagem já está integrado com Ravex")));
    EXPECT_TRUE(Linhas(*t).contains(QStringLiteral("H:Entrega do pedido: 2000 já está integrado com Ravex")));

    // The cancellation: the reason 20020, and every id cleared.
    DialogScript dialogs;
    // The answer to the confirmation has to be scripted before the click that opens the question.
    dialogs.Expect(QStringLiteral("Atenção! Confirma o cancelamento?!"), mrYes);
    servidor.Requests.clear();
    t->btnCancela->Click();
    EXPECT_EQ(SemLogin(), QList<QByteArray>{"PUT /api/viagens/3300/cancelar"});
    EXPECT_EQ(Corpo("PUT /api/viagens/3300/cancelar"), QJsonDocument::fromJson(R"({"motivoId":20020})").object());
    EXPECT_EQ(Um(QStringLiteral("SELECT ID_VIAGEM_MONITORAMENTO FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 1000")), QString());
    EXPECT_EQ(Um(QStringLiteral("SELECT ID_ENTREGA_MONITORAMENTO FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2000")), QString());
    // The cancellation also clears 811 and 930, which were there before "Envia" was pressed. The
    // whole trip can then be sent again from the beginning.
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_NFE.NOTA_FISCAL WHERE ID_INTEGRACAO_MONITORAMENTO IS NOT NULL AND ID_NOTA_FISCAL IN (7000, 7001)")),
              QStringLiteral("0"));
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_NFE.ITEM_NOTA WHERE ID_INTEGRACAO_MONITORAMENTO IS NOT NULL AND ID_NOTA_FISCAL IN (7000, 7001)")),
              QStringLiteral("0"));
    EXPECT_TRUE(Linhas(*t).contains(QStringLiteral("G:Viagem Faturada cancelada com sucesso")));
    // Its log row carries no key.
    EXPECT_EQ(Um(QStringLiteral("SELECT NVL(CHAVE, '-') FROM NORVA_MAT.INTEGRACAO_LOG WHERE IDENTIFICADOR = 'Cancelamento Viagem Faturada Concluído INCLUSÃO'")),
              QStringLiteral("-"));
}

// A refusal of the trip shows the reply in red and stops before the deliveries; a refused
// cancellation keeps every id.
TEST_F(MonitoramentoRavexViagem, RefusalsStopTheTripAndKeepTheIds)
{
    Responde("POST /api/viagens", 200, R"({"success":false,"message":"veiculo"})");
    auto t = Tela();
    servidor.Requests.clear();
    t->btn_Envia->Click();
    EXPECT_EQ(SemLogin(), (QList<QByteArray>{"GET /api/viagens/identificador/1000", "POST /api/viagens"}));
    // The raw reply is the red line here, without the surrounding text that the order's failures
    // have.
    EXPECT_TRUE(Linhas(*t).contains(QStringLiteral(R"(R:{"success":false,"message":"veiculo"})")));
    EXPECT_EQ(Um(QStringLiteral("SELECT ID_VIAGEM_MONITORAMENTO FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 1000")), QString());

    // The refused trip stored no id, and the cancellation needs one for its path, so it is set by
    // hand.
    Executa(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO SET ID_VIAGEM_MONITORAMENTO = 3300 WHERE SEQUENCIAL_ROMANEIO = 1000"));
    Responde("PUT /api/viagens/3300/cancelar", 200, R"({"success":false,"message":"em curso"})");
    DialogScript dialogs;
    dialogs.Expect(QStringLiteral("Atenção! Confirma o cancelamento?!"), mrYes);
    t->btnCancela->Click();
    EXPECT_TRUE(Linhas(*t).contains(QStringLiteral(R"(R:{"success":false,"message":"em curso"})")));
    // The ids are cleared only after Ravex confirms. If they went on a refusal, the trip would
    // still run at Ravex while this side could no longer address it.
    EXPECT_EQ(Um(QStringLiteral("SELECT ID_VIAGEM_MONITORAMENTO FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 1000")), QStringLiteral("3300"));
    EXPECT_EQ(Um(QStringLiteral("SELECT ID_INTEGRACAO_MONITORAMENTO FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7001")), QStringLiteral("811"));
}

// "Processa Retorno": a day's two routes become two load lists with their return rows,
// each finding its vehicle by a plate written either way and taking its orders; the
// period is the pointer's local reading with the letter Z, and the pointer moves to now.
TEST_F(MonitoramentoRavex, TwoRoutesBecomeTwoLoadListsWithTheirOrders)
{
    // The clock stands at 9 March 2024, 07:45:10, until the test ends. The pointer's new value is
    // taken from it, so the last check can name an exact moment.
    ScopedClock relogio(std::make_shared<FakeClock>(EncodeDate(2024, 3, 9) + EncodeTime(7, 45, 10, 0).value));
    // The pointer is stored as text, day first. It is read as local time and sent with a Z but
    // without conversion: 05/03/2024 14:30 becomes 2024-03-05T14:30:00.000Z.
    Executa(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = '05/03/2024 14:30:00' WHERE NOME_RECURSO = 'obterRotas'"));
    // The plate is stored with a space, the route writes it with a hyphen, "ABC-1234", and the two
    // must still match.
    Executa(QStringLiteral("UPDATE NORVA_FRO.EQUIPAMENTO SET NUMERO_PLACA = 'ABC 1234', ATIVO_INATIVO = 'A' WHERE CODIGO_EQUIPAMENTO = 2"));
    Executa(QStringLiteral("UPDATE NORVA_FRO.EQUIPAMENTO SET ATIVO_INATIVO = 'A' WHERE CODIGO_EQUIPAMENTO = 1"));
    Executa(QStringLiteral("INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO) VALUES (3001, 1, 3001, 'F'), "
                           "(3002, 1, 3001, 'C'), (3003, 2, 3001, 'F')"));
    // The period is one day counted from the pointer and does not reach up to the clock's 9 March.
    // The distance comes in metres: 15300 is stored as 15.3 km.
    Responde("GET /api/rotas?pDataInicial=2024-03-05T14%3A30%3A00.000Z&pDataFinal=2024-03-06T14%3A30%3A00.000Z", 200,
             R"({"success":true,"id":"lote-9","data":[{"id":"R1","distanciaAjustadaemMetros":15300,"veiculo":{"Placa":"ABC-1234"}},
                 {"id":"R2","distanciaAjustadaemMetros":2000,"veiculo":{"Placa":"FRG2B45"}}]})");
    Responde("GET /api/rotas/R1/itens", 200,
             R"({"success":true,"data":[{"pedido":{"numero":3000,"ordemCarregamento":2}},{"pedido":{"numero":3002,"ordemCarregamento":1}}]})");
    // A null loading position is stored as 0, not refused.
    Responde("GET /api/rotas/R2/itens", 200, R"({"success":true,"data":[{"pedido":{"numero":3001,"ordemCarregamento":null}}]})");
    auto t = Tela();
    EXPECT_TRUE(t->btnProcessaRetorno->Visible());
    servidor.Requests.clear();
    t->btnProcessaRetorno->Click();
    const QStringList linhas = Linhas(*t);
    // One request for the period and one for the items of each of the two routes.
    EXPECT_EQ(SemLogin().size(), 3) << linhas.join(QLatin1Char('\n')).toStdString();
    // Each text reads: route id, vehicle code, final distance, total distance, released 1 and
    // dispatched 0 joined as "10", and the transport type. R1 finds vehicle 2 by its plate and R2
    // finds vehicle 1.
    EXPECT_EQ(Valores(QStringLiteral("SELECT ID_INTEGRACAO_RAVEX || ' ' || CODIGO_VEICULO || ' ' || KM_FINAL || ' ' || KM_TOTAL_VIAGEM_ROTEIRIZACAO || ' ' || "
                                     "LIBERADO || EXPEDIDO || ' ' || TIPO_TRANSPORTE FROM NORVA_VEN.ROMANEIO WHERE ID_RETORNO_ROTEIRIZADOR IS NOT NULL "
                                     "ORDER BY SEQUENCIAL_ROMANEIO")),
              (QStringList{QStringLiteral("R1 2 15.3 15.3 10 PR"), QStringLiteral("R2 1 2 2 10 PR")}));
    EXPECT_EQ(Valores(QStringLiteral("SELECT NOME_ARQUIVO || ' ' || SITUACAO FROM NORVA_VEN.RETORNO_ROTEIRIZADOR")),
              (QStringList{QStringLiteral("Retorno Integração RAVEX F"), QStringLiteral("Retorno Integração RAVEX F")}));
    // The cancelled order stays out; the others join their route's load list.
    EXPECT_EQ(Valores(QStringLiteral("SELECT RP.SEQUENCIAL_PEDIDO || ' ' || RP.PLACA || ' ' || RP.ORDEM_CARREGAMENTO || ' ' || "
                                     "(P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) FROM NORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO RP "
                                     "JOIN NORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = RP.SEQUENCIAL_PEDIDO "
                                     "JOIN NORVA_VEN.ROMANEIO R ON R.ID_RETORNO_ROTEIRIZADOR = RP.ID_RETORNO_ROTEIRIZADOR ORDER BY 1")),
              (QStringList{QStringLiteral("3000 ABC-1234 2 1"), QStringLiteral("3001 FRG2B45 0 1")}));
    EXPECT_TRUE(Um(QStringLiteral("SELECT SEQUENCIAL_ROMANEIO FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 3002")).isEmpty());
    // After the run the field holds the number of the last load list, the one made for R2. The
    // cancelled order was in R1, whose list was created just before, hence the number less one.
    EXPECT_TRUE(linhas.contains(QStringLiteral("R:O Pedido 3002 está cancelado e não será vinculado ao Romaneio ") + TextoChave(t->vSequencialRomaneio - 1)))
        << linhas.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(linhas.contains(QStringLiteral("G:Roteirização id: R2 concluída...")));
    // The pointer takes the clock's present moment, not the end of the period that was asked,
    // 06/03/2024 14:30.
    EXPECT_EQ(Um(QStringLiteral("SELECT PONTEIRO_INTEGRACAO FROM NORVA_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO = 'obterRotas'")),
              QStringLiteral("09/03/2024 07:45:10"));
}

// A route whose plate names no vehicle: an inconsistency row, nothing of that route
// written, routes before it kept, and the pointer where it was; another company's order
// stops the run after its route.
TEST_F(MonitoramentoRavex, AMissingVehicleOrAForeignOrderStopsTheRun)
{
    Executa(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = '05/03/2024 14:30:00' WHERE NOME_RECURSO = 'obterRotas'"));
    Executa(QStringLiteral("UPDATE NORVA_FRO.EQUIPAMENTO SET ATIVO_INATIVO = 'A', NUMERO_PLACA = 'FRG2B45' WHERE CODIGO_EQUIPAMENTO = 1"));
    Executa(QStringLiteral("INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO) VALUES (3003, 2, 3001, 'F')"));
    // The same target serves both runs below: the first leaves the pointer alone, so the second
    // asks for the same period.
    const char* rotas = "GET /api/rotas?pDataInicial=2024-03-05T14%3A30%3A00.000Z&pDataFinal=2024-03-06T14%3A30%3A00.000Z";
    Responde(rotas, 200,
             R"({"success":true,"data":[{"id":"R1","distanciaAjustadaemMetros":1000,"veiculo":{"Placa":"FRG2B45"}},
                 {"id":"R2","distanciaAjustadaemMetros":2000,"veiculo":{"Placa":"abc1234"}}]})");
    Responde("GET /api/rotas/R1/itens", 200, R"({"success":true,"data":[{"pedido":{"numero":3000,"ordemCarregamento":1}}]})");
    auto t = Tela();
    t->btnProcessaRetorno->Click();
    // The routes are written one at a time. R1 was complete before R2 failed, and it stays.
    EXPECT_EQ(Valores(QStringLiteral("SELECT ID_INTEGRACAO_RAVEX FROM NORVA_VEN.ROMANEIO WHERE ID_RETORNO_ROTEIRIZADOR IS NOT NULL")), QStringList{QStringLiteral("R1")});
    // The row names the plate as the route wrote it. The order number is 0 because the route
    // failed at its vehicle, before any order was involved.
    EXPECT_EQ(Valores(QStringLiteral("SELECT DESCRICAO_INCONSISTENCIA || ' ' || PLACA || ' ' || SEQUENCIAL_PEDIDO FROM NORVA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS")),
              QStringList{QStringLiteral("Veículo não cadastrado. abc1234 0")});
    EXPECT_TRUE(Linhas(*t).contains(QStringLiteral("R:Atenção! Veículo não cadastrado, verifique no console de integração")));
    EXPECT_TRUE(Linhas(*t).contains(QStringLiteral("R:Atenção! Falha na Atualização de Rotas")));
    // With the pointer unmoved, the next press asks for the same period again. Advancing it here
    // would skip the route whose vehicle was missing.
    EXPECT_EQ(Um(QStringLiteral("SELECT PONTEIRO_INTEGRACAO FROM NORVA_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO = 'obterRotas'")),
              QStringLiteral("05/03/2024 14:30:00"));

    // Another company's order: refused with its line and row; no later route is read.
    Executa(QStringLiteral("DELETE FROM NORVA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS"));
    // New route ids with a plate that is registered, so this run gets past the vehicle and the
    // foreign order 3003 is what stops it.
    Responde(rotas, 200, R"({"success":true,"data":[{"id":"R3","distanciaAjustadaemMetros":1000,"veiculo":{"Placa":"FRG2B45"}},
                 {"id":"R4","distanciaAjustadaemMetros":2000,"veiculo":{"Placa":"FRG2B45"}}]})");
    Responde("GET /api/rotas/R3/itens", 200, R"({"success":true,"data":[{"pedido":{"numero":3003,"ordemCarregamento":1}}]})");
    servidor.Requests.clear();
    t->btnProcessaRetorno->Click();
    // R4 comes after the failing route and would have been valid, so the absence of its request
    // shows that the run stopped and did not merely skip the order.
    EXPECT_FALSE(SemLogin().contains("GET /api/rotas/R4/itens"));
    EXPECT_TRUE(Linhas(*t).contains(QStringLiteral("R:Pedido não é da empresa corrente")));
    EXPECT_TRUE(Valores(QStringLiteral("SELECT IDENTIFICADOR FROM NORVA_MAT.INTEGRACAO_LOG")).contains(QStringLiteral("Atualização de Ítens Rotas Pendente INCLUSÃO")));
    EXPECT_EQ(Um(QStringLiteral("SELECT PONTEIRO_INTEGRACAO FROM NORVA_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO = 'obterRotas'")),
              QStringLiteral("05/03/2024 14:30:00"));
}

// A route reply without "data", or refused: nothing written, the pointer where it was.
TEST_F(MonitoramentoRavex, ARouteReplyWithoutDataWritesNothing)
{
    Executa(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = '05/03/2024 14:30:00' WHERE NOME_RECURSO = 'obterRotas'"));
    // The first body claims success but has no "data"; the second has "data" but refuses. Each
    // lacks one of the two things needed, and both must end in the same way.
    for (const char* corpo : {R"({"success":true})", R"({"success":false,"data":[]})"}) {
        SCOPED_TRACE(corpo);
        Responde("GET /api/rotas?pDataInicial=2024-03-05T14%3A30%3A00.000Z&pDataFinal=2024-03-06T14%3A30%3A00.000Z", 200, corpo);
        auto t = Tela();
        t->btnProcessaRetorno->Click();
        EXPECT_TRUE(Linhas(*t).contains(QStringLiteral("R:Atenção! Falha na Atualização de Rotas")));
        EXPECT_EQ(t->vIdentificador, QStringLiteral("Atualização de Rotas Pendente"));
        EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.RETORNO_ROTEIRIZADOR")), QStringLiteral("0"));
        EXPECT_EQ(Um(QStringLiteral("SELECT PONTEIRO_INTEGRACAO FROM NORVA_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO = 'obterRotas'")),
                  QStringLiteral("05/03/2024 14:30:00"));
    }
}

// "Cancelar Rotas" cancels the route and then its orders at Ravex, by the return row's id.
TEST_F(MonitoramentoRavex, CancellingARouteCancelsItsOrdersToo)
{
    Responde("PUT /api/roteiros/812/cancelar", 200, R"({"success":true,"data":"rota 812"})");
    Responde("PUT /api/roteiros/812/pedidos/cancelar", 200, R"({"success":true,"data":"pedidos 812"})");
    auto t = Tela();
    // Stands for the opener that names the route. A value here is used in the path directly, and
    // the screen's load list is not consulted.
    t->vidRetornoRoteirizador = 812;
    servidor.Requests.clear();
    t->btnCancelaRota->Click();
    EXPECT_EQ(SemLogin(), (QList<QByteArray>{"PUT /api/roteiros/812/cancelar", "PUT /api/roteiros/812/pedidos/cancelar"}));
    // Corpo gives an empty object both for "{}" and for an empty body, so this checks only that no
    // members are sent. A request that never went would be reported by Corpo itself.
    EXPECT_EQ(Corpo("PUT /api/roteiros/812/cancelar"), QJsonObject());
    EXPECT_TRUE(Linhas(*t).contains(QStringLiteral("G:Roteirização Cancelada com sucesso...")));
    // The text in "data" becomes the identifier of the log row, with the suffix INCLUSÃO. Sorted
    // by row id the orders' row comes first, although the route's request was sent first.
    EXPECT_EQ(Valores(QStringLiteral("SELECT IDENTIFICADOR FROM NORVA_MAT.INTEGRACAO_LOG WHERE IDENTIFICADOR LIKE '%812%' ORDER BY ID_INTEGRACAO_LOG")),
              (QStringList{QStringLiteral("pedidos 812 INCLUSÃO"), QStringLiteral("rota 812 INCLUSÃO")}));
}

// Without a route named by its opener, "Cancelar Rotas" cancels the route the screen's
// load list came from; with the load's vehicle query open, the rows carry the vehicle.
TEST_F(MonitoramentoRavex, CancellingTheLoadListsRouteTakesItsReturnRow)
{
    // The field vidRetornoRoteirizador is left untouched in this test, so the number 813 in the
    // paths can come only from this link on the load list.
    Executa(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO SET ID_RETORNO_ROTEIRIZADOR = 813 WHERE SEQUENCIAL_ROMANEIO = 1000"));
    Responde("PUT /api/roteiros/813/cancelar", 200, R"({"success":true,"data":"rota 813"})");
    Responde("PUT /api/roteiros/813/pedidos/cancelar", 200, R"({"success":true,"data":"pedidos 813"})");
    auto t = Tela();
    servidor.Requests.clear();
    t->btnCancelaRota->Click();
    EXPECT_EQ(SemLogin(), (QList<QByteArray>{"PUT /api/roteiros/813/cancelar", "PUT /api/roteiros/813/pedidos/cancelar"}));
    // Without an open vehicle query the key of both log rows is the route's return id.
    EXPECT_EQ(Valores(QStringLiteral("SELECT CHAVE FROM NORVA_MAT.INTEGRACAO_LOG WHERE IDENTIFICADOR LIKE '%813%' ORDER BY ID_INTEGRACAO_LOG")),
              (QStringList{QStringLiteral("813"), QStringLiteral("813")}));

    Executa(QStringLiteral("DELETE FROM NORVA_MAT.INTEGRACAO_LOG"));
    // A parameter takes effect when the query is opened, so the query is closed, given vehicle 2
    // and opened again. Both log rows must then have 2 as their key instead of 813.
    t->Q_Veiculo->Close();
    t->Q_Veiculo->ParamByName(QStringLiteral("CODIGO_EQUIPAMENTO")).AsFloat(2);
    t->Q_Veiculo->Open();
    t->btnCancelaRota->Click();
    EXPECT_EQ(Valores(QStringLiteral("SELECT CHAVE FROM NORVA_MAT.INTEGRACAO_LOG WHERE IDENTIFICADOR LIKE '%813%' ORDER BY ID_INTEGRACAO_LOG")),
              (QStringList{QStringLiteral("2"), QStringLiteral("2")}));
}

// Uses no fixture, so neither the screen nor the server is started: only the embedded demo
// database is opened and each statement listed by ComandosRavex is checked on it. The problems are
// gathered first and reported together, each with the first 120 characters of its statement, so
// one run shows them all.
TEST(MonitoramentoRavexEmbutido, EveryStatementPreparesOnTheStandIn)
{
    // Declared before the connection on purpose of lifetime: locals are destroyed in reverse
    // order, so the connection goes before the directory that holds its file is removed.
    QTemporaryDir dir;
    auto conn = AbreDemoEmbutido(dir.filePath(QStringLiteral("demo.sqlite")));
    QStringList problemas;
    for (const QString& sql : MonitoramentoViagens::ComandosRavex())
        for (const QString& p : conn->Check(sql)) problemas << p + QStringLiteral("\n    in: ") + sql.left(120);
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1String("\n  ")).toStdString();
}

}  // namespace
