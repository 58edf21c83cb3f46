// The route planner and fleet tracker of layout "X" (Ravex): the one shape of every
// Ravex operation (a request whose reply is accepted only on 200 with "success" "true",
// the id it returns stored on its own row), the dispatchers of the route planner's
// buttons, and the operations that register an order's client type, state, city, client,
// products, the order and its items. Each thing keeps the id Ravex gave it, so a run that
// stopped halfway is taken up where it stopped by the next press.
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/net/Http.h"
#include "platform/net/Json.h"
#include "services/ConfiancaServicos.h"
#include "services/integrations/U_IntegracaoMonitoramentoViagens.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "platform/db/Database.h"
#include <QtCore/QDateTime>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

namespace RavexSQL {
// Gives one row for an order of one company. The client is the consignee (codigo_cliente_remessa)
// when the order names one, else the buyer, so later writes to CLIENTE go to that same client.
// Most place columns fall back one by one from delivery place to client, but the street is taken
// whole from the place once one exists: 'RUA A' with number 12 gives 'RUA A, 12'. identificaUF
// records which of the two gave the state, and GravaLocalRavex relies on it. A client without a
// type drops out through the inner join, leaving no row.
const char* const kPedido =
    "SELECT P.SEQUENCIAL_PEDIDO, P.DATA_ENTREGA, P.DATA_EMISSAO, P.VALOR, P.OBSERVACAO,\n"
    "       C.CODIGO_CLIENTE, C.CGC, C.INSCRICAO_ESTADUAL, C.RAZAO_SOCIAL, C.e_mail, C.CONTATO,\n"
    "       SUBSTR(NORVA.SO_NUMERO(NORVA_VEN.PKG_ENTIDADE.TELEFONE_ENTIDADE(C.ID_ENTIDADE, NULL)), 1, 20) TELEFONE,\n"
    "       CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL\n"
    "            THEN CASE WHEN L.NUMERO IS NOT NULL THEN L.ENDERECO || ', ' || L.NUMERO ELSE L.ENDERECO END\n"
    "            ELSE CASE WHEN C.NUMERO IS NOT NULL THEN C.ENDERECO || ', ' || C.NUMERO ELSE C.ENDERECO END END ENDERECO,\n"
    "       NVL(NVL(L.BAIRRO, C.BAIRRO), ' ') BAIRRO,\n"
    "       SUBSTR(NORVA.SO_NUMERO(NVL(L.CEP, C.CEP)), 1, 10) CEP,\n"
    "       NVL(NVL(L.LONGITUDE, C.LONGITUDE), 0) LONGITUDE, NVL(NVL(L.LATITUDE, C.LATITUDE), 0) LATITUDE,\n"
    "       NVL(L.UF, C.UF) UF, NVL(L.CIDADE, C.CIDADE) CIDADE,\n"
    "       CASE WHEN L.UF IS NOT NULL THEN 'localEntrega' ELSE 'cliente' END identificaUF,\n"
    "       NVL(L.id_cidade_ravex, C.id_cidade_ravex) id_cidade_Ravex, NVL(L.id_uf_ravex, C.id_uf_ravex) id_uf_ravex,\n"
    "       L.SEQUENCIAL_LOCAL_ENTREGA, T.id_integracao_ravex GRUPOREFERENCIAID, C.id_integracao_ravex PONTOREFERENCIAID,\n"
    "       P.id_integracao_ravex ped_integracao_ravex\n"
    "  FROM NORVA_VEN.PEDIDO P\n"
    "  JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NVL(P.codigo_cliente_remessa, P.CODIGO_CLIENTE)\n"
    "  JOIN NORVA_FIN.TIPO_CLIENTE T ON T.SEQUENCIAL_TIPO_CLIENTE = C.SEQUENCIAL_TIPO_CLIENTE\n"
    "  LEFT JOIN NORVA_FIN.LOCAL_ENTREGA L ON L.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA\n"
    " WHERE P.CODIGO_EMPRESA = :codigo_empresa AND P.SEQUENCIAL_PEDIDO = :sequencial_pedido";
// Run for the client code that kPedido resolved, so it follows the consignee as well. A null
// tipo_cliente_integracao_ravex or cliente_integracao_ravex is the signal for OperacaoEnviaPedido
// to register the type or the client; both are seen filled only after the query is opened again.
const char* const kValidaClienteRavex =
    "SELECT C.CODIGO_CLIENTE, T.SEQUENCIAL_TIPO_CLIENTE, C.id_integracao_ravex cliente_integracao_ravex,\n"
    "       T.id_integracao_ravex tipo_cliente_integracao_ravex, T.DESCRICAO DESCRICAO_TIPO_CLIENTE\n"
    "  FROM NORVA_FIN.CLIENTE C\n"
    "  JOIN NORVA_FIN.TIPO_CLIENTE T ON T.SEQUENCIAL_TIPO_CLIENTE = C.SEQUENCIAL_TIPO_CLIENTE\n"
    " WHERE C.CODIGO_CLIENTE = :codigo_cliente";
// Carries the Ravex ids of the order, the product and the item on one row, since sending an item
// needs the first two and is skipped when the third is there. COUNT(*) OVER () repeats the number
// of rows on each of them: an order of three items shows total_registro 3 three times, which the
// dispatcher compares with its own count.
const char* const kItemPedido =
    "SELECT I.QUANTIDADE, I.VALOR_UNITARIO, I.SEQUENCIAL_ITEM_PEDIDO, I.id_integracao_ravex item_integracao_ravex,\n"
    "       P.id_integracao_ravex ped_integracao_ravex, PR.id_integracao_ravex prod_integracao_ravex, PR.CODIGO_PRODUTO,\n"
    "       PR.SEQUENCIAL_PRODUTO, PR.DESCRICAO, PR.unidade_medida_indea, PR.PESO_BRUTO, PR.PESO_LIQUIDO, PR.preco_venda,\n"
    "       COUNT(*) OVER () total_registro\n"
    "  FROM NORVA_VEN.ITEM_PEDIDO I\n"
    "  JOIN NORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "  JOIN NORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO\n"
    " WHERE P.CODIGO_EMPRESA = :codigo_empresa AND I.SEQUENCIAL_PEDIDO = :sequencial_pedido\n"
    " ORDER BY I.SEQUENCIAL_ITEM_PEDIDO";
// One row per product group of the order: its weight and boxes as the expedition counts
// them.
const char* const kPeso =
    "SELECT PR.CODIGO_PRODUTO,\n"
    "       ROUND(SUM(CASE WHEN I.EXPEDIDO = 1 AND NVL(I.MODO_EMBARQUE, ' ') <> 'b'\n"
    "                      THEN CASE WHEN NVL(I.QUANTIDADE_EXPEDIDO, 0) = 0 THEN I.QUANTIDADE ELSE I.QUANTIDADE_EXPEDIDO END\n"
    "                      WHEN I.TIPO_UNIDADE_MEDIDA = 'u' THEN NVL(I.QUANTIDADE, 1)\n"
    "                      WHEN NVL(I.QUANTIDADE, 0) / NULLIF(NVL(I.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO), 0) >= 1\n"
    "                      THEN I.QUANTIDADE / NVL(I.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO)\n"
    "                      ELSE 1 END)) quantidade_caixa,\n"
    "       SUM(CASE WHEN I.EXPEDIDO = 1 AND NVL(I.MODO_EMBARQUE, ' ') <> 'b'\n"
    "                THEN CASE WHEN NVL(I.QUANTIDADE_PESO, 0) = 0 THEN I.QUANTIDADE ELSE I.QUANTIDADE_PESO END\n"
    "                WHEN I.TIPO_UNIDADE_MEDIDA = 'u' THEN I.QUANTIDADE * NVL(NVL(I.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO), 0)\n"
    "                ELSE NVL(I.QUANTIDADE, 0) END) PESO_BRUTO,\n"
    "       0 VOLUME\n"
    "  FROM NORVA_VEN.ITEM_PEDIDO I\n"
    "  JOIN NORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "  JOIN NORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO\n"
    " WHERE P.CODIGO_EMPRESA = :codigo_empresa AND I.SEQUENCIAL_PEDIDO = :sequencial_pedido\n"
    " GROUP BY PR.CODIGO_PRODUTO, PR.PESO_BRUTO, PR.quantidade_caixa\n"
    " ORDER BY PR.CODIGO_PRODUTO";
// Read once the items of an order have gone through, to choose between the two writes below: no
// row leads to the insert, a row in a state other than 'E' to the update, and a row already in 'E'
// to neither.
const char* const kPedidoIntegracao =
    "SELECT id_pedido_integracao, situacao_integracao FROM NORVA_VEN.PEDIDO_INTEGRACAO WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido";
// Takes the orders to send from the work table CLAUSULA_IN under key 1, which has to be filled
// before OperacaoEnviaPedido starts. The IN test yields an order once even if its number was
// listed twice, and with no listed number the run has nothing to do.
const char* const kPedidosClausula =
    "SELECT P.SEQUENCIAL_PEDIDO FROM NORVA_VEN.PEDIDO P\n"
    " WHERE P.SEQUENCIAL_PEDIDO IN (SELECT CI.NUMERO FROM NORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 1)\n"
    " ORDER BY P.SEQUENCIAL_PEDIDO";
// Moves an existing row to 'E', the same state the insert below writes directly, so both ways end
// alike and a later press recognises the order by it.
const char* const kPedidoIntegradoAtualiza =
    "UPDATE NORVA_VEN.PEDIDO_INTEGRACAO SET situacao_integracao = 'E' WHERE id_pedido_integracao = :id_pedido_integracao";
// The key comes from the sequence norva_ven.sq_pedido_integracao and is bound by the caller. A
// first registration is written in its final state 'E', so no update has to follow the insert.
const char* const kPedidoIntegradoInsere =
    "INSERT INTO NORVA_VEN.PEDIDO_INTEGRACAO (id_pedido_integracao, SEQUENCIAL_PEDIDO, situacao_pedido, situacao_integracao, nome_arquivo)\n"
    "VALUES (:id_pedido_integracao, :sequencial_pedido, 'F', 'E', 'API')";
// Shape shared by the id updates of this namespace: :id takes the text Ravex returned, passed
// through IdRavex, and the other placeholder names the row. The placeholder names must match the
// keys given to Executa. The type belongs to many clients, so an id stored here spares the send
// for the next client of the same type.
const char* const kTipoClienteId = "UPDATE NORVA_FIN.TIPO_CLIENTE SET id_integracao_ravex = :id WHERE SEQUENCIAL_TIPO_CLIENTE = :sequencial_tipo_cliente";
// One of two targets for the state id; GravaLocalRavex picks between this and kClienteUf. As
// kPedido reads the place's id first and the client's second, an id stored on the place covers
// that place alone, while one on the client also serves places that have none.
const char* const kLocalEntregaUf = "UPDATE NORVA_FIN.LOCAL_ENTREGA SET id_uf_ravex = :id WHERE SEQUENCIAL_LOCAL_ENTREGA = :sequencial_local_entrega";
const char* const kClienteUf = "UPDATE NORVA_FIN.CLIENTE SET id_uf_ravex = :id WHERE CODIGO_CLIENTE = :codigo_cliente";
// City counterpart of kLocalEntregaUf, chosen by the same test, so that the state and city ids
// found for an order land on the same row.
const char* const kLocalEntregaCidade =
    "UPDATE NORVA_FIN.LOCAL_ENTREGA SET id_cidade_ravex = :id WHERE SEQUENCIAL_LOCAL_ENTREGA = :sequencial_local_entrega";
const char* const kClienteCidade = "UPDATE NORVA_FIN.CLIENTE SET id_cidade_ravex = :id WHERE CODIGO_CLIENTE = :codigo_cliente";
// Used when a client is created at Ravex and again when it is altered. kPedido then returns the id
// as PONTOREFERENCIAID, which the order body, and through the client row the deliveries, refer to.
const char* const kClienteId = "UPDATE NORVA_FIN.CLIENTE SET id_integracao_ravex = :id WHERE CODIGO_CLIENTE = :codigo_cliente";
// The id sits on the product and not on the order item, so an order sent later finds the product
// registered and skips it.
const char* const kProdutoId = "UPDATE NORVA_VEN.PRODUTO SET id_integracao_ravex = :id WHERE SEQUENCIAL_PRODUTO = :sequencial_produto";
const char* const kPedidoId = "UPDATE NORVA_VEN.PEDIDO SET id_integracao_ravex = :id WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido";
// Written item by item as each is accepted. If the run stops at the third of five items, the first
// two keep their ids and the next press starts from the third.
const char* const kItemPedidoId =
    "UPDATE NORVA_VEN.ITEM_PEDIDO SET id_integracao_ravex = :id WHERE SEQUENCIAL_ITEM_PEDIDO = :sequencial_item_pedido";
// A COUNT without GROUP BY returns one row even when nothing matches, so ContaRavex can read QTDE
// with no test for an empty result. An order that exists under another company counts 0 here.
const char* const kPedidoDaEmpresa =
    "SELECT COUNT(*) QTDE FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido AND CODIGO_EMPRESA = :codigo_empresa";
// A cancelled load list ('C') holds no order any more.
const char* const kPedidoEmRomaneio =
    "SELECT COUNT(*) QTDE FROM NORVA_VEN.PEDIDO P\n"
    "  JOIN NORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO\n"
    " WHERE P.SEQUENCIAL_PEDIDO = :sequencial_pedido AND P.CODIGO_EMPRESA = :codigo_empresa AND NVL(R.SITUACAO, ' ') <> 'C'";
// Treats both 'C' and 'R' as cancelled. A null SITUACAO does not satisfy the IN test, so an order
// without a state is not taken for a cancelled one.
const char* const kPedidoCancelado =
    "SELECT COUNT(*) QTDE FROM NORVA_VEN.PEDIDO\n"
    " WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido AND CODIGO_EMPRESA = :codigo_empresa AND SITUACAO IN ('C', 'R')";
// The vehicle, its type and its owner. Ravex reads `peso` as kilograms and `cubagem` as
// cubic metres: the type's kilogram capacity goes as the weight, its cubic metres as the
// cubage.
const char* const kTipoVeiculo =
    "SELECT PR.CNPJ_CPF cnpj_cpf, PR.id_integracao_ravex transportadorid, T.id_integracao_ravex tipoVeiculoId,\n"
    "       T.id_integracao_ravex Id_Integracao_Ravex, V.numero_patrimonio frota, V.numero_placa,\n"
    "       T.CAPACIDADE_M3 peso, T.CAPACIDADE_KG cubagem,\n"
    "       (SELECT MAX(X.tara_kg) FROM NORVA_FRO.V_EQUIPAMENTO X WHERE X.CODIGO_TIPO = V.CODIGO_TIPO) tara,\n"
    "       T.codigo_tipo, PR.descricao nome, PR.codigo_proprietario\n"
    "  FROM NORVA_FRO.V_EQUIPAMENTO V\n"
    "  JOIN NORVA_FRO.TIPO_FROTA T ON T.CODIGO_TIPO = V.CODIGO_TIPO\n"
    "  JOIN NORVA_FRO.PROPRIETARIO PR ON PR.CODIGO_PROPRIETARIO = V.CODIGO_PROPRIETARIO\n"
    " WHERE V.CODIGO_EQUIPAMENTO = :CODIGO_EQUIPAMENTO";
// Reads the vehicle together with the Ravex ids of its carrier and its type, which is why it must
// be opened again after either id was stored. The tare is the vehicle's own, where kTipoVeiculo
// takes the highest one of the type. tipo_rodado '02' and '05' become 2 and other values, null
// included, become 3; that number goes out as the axles. A null equipamentoId means the vehicle
// itself is still to be registered.
const char* const kVeiculo =
    "SELECT PR.id_integracao_ravex transportadorid, T.id_integracao_ravex tipoVeiculoId, V.numero_patrimonio frota,\n"
    "       V.numero_placa placa, T.CAPACIDADE_M3 peso, T.CAPACIDADE_KG cubagem, V.tara_kg tara,\n"
    "       CASE WHEN V.tipo_rodado IN ('02', '05') THEN 2 ELSE 3 END tipo_rodado,\n"
    "       PR.codigo_proprietario, PR.CNPJ_CPF, V.codigo_equipamento, V.id_integracao_ravex equipamentoId\n"
    "  FROM NORVA_FRO.V_EQUIPAMENTO V\n"
    "  JOIN NORVA_FRO.TIPO_FROTA T ON T.CODIGO_TIPO = V.CODIGO_TIPO\n"
    "  JOIN NORVA_FRO.PROPRIETARIO PR ON PR.CODIGO_PROPRIETARIO = V.CODIGO_PROPRIETARIO\n"
    " WHERE V.CODIGO_EQUIPAMENTO = :CODIGO_EQUIPAMENTO";
const char* const kTipoFrotaId = "UPDATE NORVA_FRO.TIPO_FROTA SET id_integracao_ravex = :id WHERE codigo_tipo = :codigo_tipo";
const char* const kProprietarioId = "UPDATE NORVA_FRO.PROPRIETARIO SET id_integracao_ravex = :id WHERE codigo_proprietario = :codigo_proprietario";
// Writes the table EQUIPAMENTO, while kVeiculo reads the id back through the view V_EQUIPAMENTO
// under the name equipamentoId.
const char* const kEquipamentoId = "UPDATE NORVA_FRO.EQUIPAMENTO SET id_integracao_ravex = :id WHERE codigo_equipamento = :codigo_equipamento";
// The billed trip of a load list (company 0: any company); a transshipment, a cancelled
// load list or one with a returned invoice has none.
const char* const kViagemFaturada =
    "SELECT R.SEQUENCIAL_ROMANEIO identificador, R.DATA_SAIDA estimativainicio, R.DATA_SAIDA + 1 estimativafim,\n"
    "       0 temperaturaminima, 0 temperaturamaxima, 'DIS' tipo,\n"
    "       (SELECT SUM(NS.PESO_BRUTO) FROM NORVA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) pesobrutototal,\n"
    "       (SELECT SUM(NS.PESO_LIQUIDO) FROM NORVA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) pesoliquidototal,\n"
    "       (SELECT SUM(NS.VALOR_TOTAL) FROM NORVA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) valor,\n"
    "       (SELECT SUM(NS.QUANTIDADE_VOLUMES) FROM NORVA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) quantidadecaixas,\n"
    "       R.km_final kmestimado, 0 possuemordemespecial, 0 divisaoempresarial, 0 origemid, 0 destinoid, 0 tabelafreteid,\n"
    "       0 motoristaid, 0 viagemplanejadaid, 0 projetoid, PV.id_embarcador_ravex, PV.id_empresa_ravex unidadeid,\n"
    "       PR.id_integracao_ravex cooperativaid, PR.id_integracao_ravex transportadoraid, E.id_integracao_ravex veiculoid,\n"
    "       NVL(R.id_viagem_monitoramento, 0) id_monitoramento\n"
    "  FROM NORVA_VEN.ROMANEIO R\n"
    "  JOIN NORVA_VEN.PARAMETROS PV ON PV.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
    "  LEFT JOIN NORVA_FRO.EQUIPAMENTO E ON E.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO\n"
    "  LEFT JOIN NORVA_FRO.PROPRIETARIO PR ON PR.CODIGO_PROPRIETARIO = E.CODIGO_PROPRIETARIO\n"
    " WHERE R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio AND (R.CODIGO_EMPRESA = :codigo_empresa OR :codigo_empresa = 0)\n"
    "   AND NVL(R.TRANSBORDO_CARGA, 0) = 0 AND UPPER(NVL(R.SITUACAO, ' ')) <> 'C'\n"
    "   AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_SAIDA NS\n"
    "                     JOIN NORVA_MAT.NOTA_DEVOLUCAO ND ON ND.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
    "                     JOIN NORVA_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
    "                    WHERE PE.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO)\n"
    " ORDER BY R.DATA, R.SEQUENCIAL_ROMANEIO DESC";
// One row per order of the load list, in the reverse of the loading order, since what was loaded
// last is unloaded first. Orders loaded as 1, 2 and 3 get sequencia 3, 2 and 1. ROW_NUMBER and the
// final ORDER BY use the same keys, so rows arrive in the order they are numbered. An order
// without a client or a delivery place still appears, because those joins are outer.
// id_entrega_monitoramento is null until the delivery was accepted.
const char* const kEntregas =
    "SELECT ROW_NUMBER() OVER (ORDER BY P.ORDEM_CARREGAMENTO DESC, P.SEQUENCIAL_PEDIDO) sequencia, 1 quantidadeestimadanotasfiscais,\n"
    "       NVL(L.LATITUDE, C.LATITUDE) latitude, NVL(L.LONGITUDE, C.LONGITUDE) longitude,\n"
    "       NULL dataestimadainicioentrega, NULL dataestimadafimentrega, NULL agendamentodatahora,\n"
    "       (SELECT SUM(NS.PESO_BRUTO) FROM NORVA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) peso_bruto,\n"
    "       (SELECT SUM(NS.PESO_LIQUIDO) FROM NORVA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) peso_liquido,\n"
    "       0 cubagem, T.DESCRICAO tipocliente, NVL(L.CIDADE, C.CIDADE) || '/' || NVL(L.UF, C.UF) cidade,\n"
    "       NVL(L.BAIRRO, C.BAIRRO) bairro, C.id_integracao_ravex pontoreferenciaid, P.sequencial_pedido, P.id_entrega_monitoramento\n"
    "  FROM NORVA_VEN.PEDIDO P\n"
    "  JOIN NORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO\n"
    "  LEFT JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
    "  LEFT JOIN NORVA_FIN.TIPO_CLIENTE T ON T.SEQUENCIAL_TIPO_CLIENTE = C.SEQUENCIAL_TIPO_CLIENTE\n"
    "  LEFT JOIN NORVA_FIN.LOCAL_ENTREGA L ON L.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA\n"
    " WHERE R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio AND (R.CODIGO_EMPRESA = :codigo_empresa OR :codigo_empresa = 0)\n"
    "   AND UPPER(NVL(R.SITUACAO, ' ')) <> 'C'\n"
    " ORDER BY P.ORDEM_CARREGAMENTO DESC, P.SEQUENCIAL_PEDIDO";
// Authorised invoices of the load list with the ids their addresses need: the trip from the load
// list and, under the name numeroPedido, the delivery from the order. Both are columns written by
// earlier steps, so the query has to be opened after the trip and the deliveries are stored. The
// CT-e columns are filled only for an authorised CT-e tied to a trip; its conditions stand in the
// outer join and not in WHERE, so an invoice without one is kept with a null numeroCte.
const char* const kNotasFiscais =
    "SELECT 1 Sequencia, 'E' tipoOcorrencia, NF.NUMERO_DOCUMENTO numero, NF.SERIE serie,\n"
    "       SUM(NF.PESO_BRUTO) pesoBruto, SUM(NF.PESO_LIQUIDO) pesoLiquido, SUM(NF.VALOR_TOTAL) valor,\n"
    "       SUM(NF.QUANTIDADE_VOLUMES) quantidadeCaixas, CT.NUMERO_DOCUMENTO numeroCte, CT.DATA_EMISSAO dataEmissaoCte,\n"
    "       NVL(CT.VALOR_TOTAL_CARGA, 0) valorCte, PV.id_embarcador_ravex remetendeId, SUM(NF.QUANTIDADE_VOLUMES) quantidadeEstimadaItens,\n"
    "       R.id_viagem_monitoramento, NS.sequencial_nota_saida, P.id_entrega_monitoramento numeroPedido,\n"
    "       NF.id_integracao_monitoramento id_monitoramento_nota, NF.id_nota_fiscal\n"
    "  FROM NORVA_MAT.NOTA_SAIDA NS\n"
    "  JOIN NORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL\n"
    "  JOIN NORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO AND P.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO\n"
    "  JOIN NORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO\n"
    "  JOIN NORVA_VEN.PARAMETROS PV ON PV.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
    "  LEFT JOIN NORVA_FIS.CTE_VIAGEM_PEDIDO CVP ON CVP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
    "  LEFT JOIN NORVA_FIS.CTE_VIAGEM CV ON CV.ID_CTE_VIAGEM = CVP.ID_CTE_VIAGEM\n"
    "  LEFT JOIN NORVA_FIS.CTE CT ON CT.ID_CTE = CVP.ID_CTE AND CT.SITUACAO = 'A' AND CV.ID_CTE_VIAGEM IS NOT NULL\n"
    " WHERE NS.SEQUENCIAL_ROMANEIO = :sequencial_romaneio AND (R.CODIGO_EMPRESA = :codigo_empresa OR :codigo_empresa = 0)\n"
    "   AND NF.SITUACAO = 'A' AND UPPER(NVL(R.SITUACAO, ' ')) <> 'C'\n"
    " GROUP BY NF.NUMERO_DOCUMENTO, NF.SERIE, CT.NUMERO_DOCUMENTO, CT.DATA_EMISSAO, CT.VALOR_TOTAL_CARGA, PV.id_embarcador_ravex,\n"
    "          R.id_viagem_monitoramento, NS.sequencial_nota_saida, P.id_entrega_monitoramento, NF.id_integracao_monitoramento,\n"
    "          NF.id_nota_fiscal\n"
    " ORDER BY NS.sequencial_nota_saida";
// Weights of an item, gross and net alike: a kilogram item weighs its quantity; any other
// its quantity times the product's gross weight.
const char* const kItensNotasFiscais =
    "SELECT ROW_NUMBER() OVER (ORDER BY NS.SEQUENCIAL_NOTA_SAIDA, I.ID_ITEM_NOTA) sequencia,\n"
    "       ROW_NUMBER() OVER (ORDER BY NS.SEQUENCIAL_NOTA_SAIDA, I.ID_ITEM_NOTA) prioridade,\n"
    "       I.codigo_produto referenciaitem, I.descricao descricaoitem, I.unidade_medida unidade, I.valor_unitario valorunitario,\n"
    "       I.quantidade_volumes quantidade,\n"
    "       CASE WHEN I.unidade_medida = 'KG' THEN I.quantidade ELSE I.quantidade * PR.peso_bruto END pesobruto,\n"
    "       CASE WHEN I.unidade_medida = 'KG' THEN I.quantidade ELSE I.quantidade * PR.peso_bruto END pesoliquido,\n"
    "       I.id_item_nota, I.id_integracao_monitoramento, I.id_nota_fiscal, PR.id_integracao_ravex produtoId\n"
    "  FROM NORVA_NFE.ITEM_NOTA I\n"
    "  JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = I.ID_NOTA_FISCAL\n"
    "  JOIN NORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO\n"
    "  JOIN NORVA_VEN.PRODUTO PR ON PR.CODIGO_PRODUTO = I.CODIGO_PRODUTO\n"
    " WHERE I.ID_NOTA_FISCAL = :id_nota_fiscal AND NS.SEQUENCIAL_ROMANEIO = :sequencial_romaneio\n"
    "   AND (R.CODIGO_EMPRESA = :codigo_empresa OR :codigo_empresa = 0) AND UPPER(NVL(R.SITUACAO, ' ')) <> 'C'\n"
    " ORDER BY NS.SEQUENCIAL_NOTA_SAIDA, I.ID_ITEM_NOTA";
// The four updates from here on hold the trip's progress, one per level: load list, order, invoice
// and item. The send fills them from the top down, and cancelarViagemFaturada binds null in all
// four to empty them again.
const char* const kRomaneioViagemId = "UPDATE NORVA_VEN.ROMANEIO SET id_viagem_monitoramento = :id WHERE sequencial_romaneio = :sequencial_romaneio";
const char* const kPedidoEntregaId = "UPDATE NORVA_VEN.PEDIDO SET id_entrega_monitoramento = :id WHERE sequencial_pedido = :sequencial_pedido";
// Binds the invoice's own key, so several outgoing notes that share one electronic invoice also
// share its Ravex id.
const char* const kNotaFiscalId = "UPDATE NORVA_NFE.NOTA_FISCAL SET id_integracao_monitoramento = :id WHERE id_nota_fiscal = :id_nota_fiscal";
const char* const kItemNotaId = "UPDATE NORVA_NFE.ITEM_NOTA SET id_integracao_monitoramento = :id WHERE id_item_nota = :id_item_nota";
// Finds the pointer row of one resource of one API, comparing the resource name without regard to
// case. The pointer is a text; obterRotas parses it and refuses to go on when it is missing or
// unreadable.
const char* const kPonteiroRotas =
    "SELECT IR.ID_INTEGRACAO_RECURSO, IR.PONTEIRO_INTEGRACAO dataInicial FROM NORVA_MAT.INTEGRACAO_RECURSO IR\n"
    " WHERE IR.ID_INTEGRACAO_API = :id_integracao_api AND UPPER(IR.NOME_RECURSO) = UPPER(:nome_recurso)";
// Addresses the row by the key that kPonteiroRotas returned, so the pointer moved is the very one
// the run started from.
const char* const kMovePonteiroRotas =
    "UPDATE NORVA_MAT.INTEGRACAO_RECURSO SET ponteiro_integracao = :ponteiro_integracao WHERE id_integracao_recurso = :id_integracao_recurso";
// Leads from a load list back to the route return it was created from. The column is null for a
// load list that did not come out of a route.
const char* const kRetornoDoRomaneio =
    "SELECT ID_RETORNO_ROTEIRIZADOR FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :sequencial_romaneio";
const char* const kFretePadrao = "SELECT FRETE_PADRAO FROM NORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :codigo_empresa";
// Parent record of one imported route. Its key is drawn before the insert, because the load list
// and the order rows written after it carry the same number.
const char* const kInsereRetorno =
    "INSERT INTO NORVA_VEN.RETORNO_ROTEIRIZADOR (id_retorno_roteirizador, codigo_empresa, data_importacao, nome_arquivo, situacao)\n"
    "VALUES (:id_retorno_roteirizador, :codigo_empresa, :data_importacao, 'Retorno Integração RAVEX', 'F')";
// Creates the load list of one route, with the route's Ravex id and the key of its return row. The
// three groups of literals and placeholders in VALUES follow the column list by position only, so
// a column added or moved needs its value at the same place. The distance is bound twice, as the
// final kilometres over an initial 0 and as the planned total.
const char* const kInsereRomaneioRota =
    "INSERT INTO NORVA_VEN.ROMANEIO (ID_INTEGRACAO_RAVEX, ID_RETORNO_ROTEIRIZADOR, SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, EXPORTACAO, TIPO_TRANSPORTE,\n"
    "  EXPEDIDO, LIBERADO, VALOR_FRETE, LOCAL_EXPEDICAO, POSSUI_ROMANEIO_TRANSBORDO, CODIGO_MODALIDADE_FRETE, FRETE, DATA, DATA_SAIDA, KM_FINAL,\n"
    "  KM_INICIAL, VALE, SOBRA, EM_EXPEDICAO, IMPRESSO_FATURAMENTO, IMPRESSO_ESTOQUE, NAO_POSSUI_BO, NAO_POSSUI_CHEQUE, PAGAR_DESCARGA,\n"
    "  PAGAR_ENTREGA, DESPESA_ADICIONAL_FRETE, EXPEDICAO_PALM, USUARIO_VISTO, CODIGO_VEICULO, VALOR_PEDAGIO, KM_TOTAL_VIAGEM_ROTEIRIZACAO)\n"
    "VALUES (:id_integracao_ravex, :id_retorno_roteirizador, :sequencial_romaneio, :codigo_empresa, 0, 'PR', 0, 1, 0, 'L', 0,\n"
    "  :codigo_modalidade_frete, 'E', :data, :data_saida, :km_final, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, :usuario_visto, :codigo_veiculo, 0,\n"
    "  :km_total_viagem_roteirizacao)";
// Keeps what the route said about an order, its plate and loading position, apart from the order
// itself, which kPedidoNoRomaneio updates next.
const char* const kInsereRetornoPedido =
    "INSERT INTO NORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO (id_retorno_roteirizador_pedido, id_retorno_roteirizador, codigo_empresa, placa,\n"
    "  ordem_carregamento, sequencial_pedido)\n"
    "VALUES (:id_retorno_roteirizador_pedido, :id_retorno_roteirizador, :codigo_empresa, :placa, :ordem_carregamento, :sequencial_pedido)";
// Ties the order to the new load list. From then on kPedidoEmRomaneio counts it, so another route,
// or the same one read again, cannot take it to a second list unless the first is cancelled.
const char* const kPedidoNoRomaneio =
    "UPDATE NORVA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = :sequencial_romaneio, USUARIO_INCLUSAO_ROMANEIO = :usuario,\n"
    "  DATA_INCLUSAO_ROMANEIO = :data WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido";
// The plate with hyphens turned into blanks and every blank removed, letters as written.
const char* const kVeiculoPlaca =
    "SELECT E.CODIGO_EQUIPAMENTO FROM NORVA_FRO.EQUIPAMENTO E\n"
    " WHERE E.ATIVO_INATIVO = 'A'\n"
    "   AND REPLACE(TRIM(REPLACE(E.NUMERO_PLACA, '-', ' ')), ' ', '') = REPLACE(TRIM(REPLACE(:placa, '-', ' ')), ' ', '')\n"
    " ORDER BY E.CODIGO_EQUIPAMENTO";
// Written for a plate that matches no active vehicle. The load list number it records was drawn
// from the sequence, but its load list is not inserted, because the vehicle is looked up first. No
// order is concerned yet, hence the fixed 0.
const char* const kInsereInconsistencia =
    "INSERT INTO NORVA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS (id_inconsistencia, sequencial_romaneio, descricao_inconsistencia, codigo_empresa,\n"
    "  data_importacao, sequencial_pedido, placa)\n"
    "VALUES (:id_inconsistencia, :sequencial_romaneio, 'Veículo não cadastrado.', :codigo_empresa, :data_importacao, 0, :placa)";
}  // namespace RavexSQL

namespace MonitoramentoViagens {
// Hands out the statements of RavexSQL as plain texts, in the order they are declared. The list is
// written by hand: a statement added to the namespace does not show up here until its name is
// added too.
QStringList ComandosRavex()
{
    using namespace RavexSQL;
    QStringList l;
    for (const char* s : {kPedido, kValidaClienteRavex, kItemPedido, kPeso, kPedidoIntegracao, kPedidosClausula, kPedidoIntegradoAtualiza,
                          kPedidoIntegradoInsere, kTipoClienteId, kLocalEntregaUf, kClienteUf, kLocalEntregaCidade, kClienteCidade, kClienteId,
                          kProdutoId, kPedidoId, kItemPedidoId, kPedidoDaEmpresa, kPedidoEmRomaneio, kPedidoCancelado, kTipoVeiculo, kVeiculo,
                          kTipoFrotaId, kProprietarioId, kEquipamentoId, kViagemFaturada, kEntregas, kNotasFiscais, kItensNotasFiscais,
                          kRomaneioViagemId, kPedidoEntregaId, kNotaFiscalId, kItemNotaId, kPonteiroRotas, kMovePonteiroRotas, kRetornoDoRomaneio, kFretePadrao,
                          kInsereRetorno, kInsereRomaneioRota, kInsereRetornoPedido, kPedidoNoRomaneio, kVeiculoPlaca, kInsereInconsistencia})
        l << QString::fromUtf8(s);
    // The sequence read behind the key of PEDIDO_INTEGRACAO has no constant of its own, so its
    // text is spelled out here.
    l << QStringLiteral("SELECT norva_ven.sq_pedido_integracao.NEXTVAL SEQUENCIAL FROM DUAL");
    return l;
}
}  // namespace MonitoramentoViagens

namespace {
// Keys travel through the queries as doubles. Fifteen significant digits print a whole key in
// full, as 1234567 gives "1234567"; Qt's default of six would turn it into "1.23457e+06" and spoil
// both addresses and log keys.
QString TextoChaveRavex(double valor) { return QString::number(valor, 'g', 15); }

// One test for three situations: the query is closed, it has no row, or the field is null. The
// order matters, since a field is looked up only on an open query with a row. Callers use it to
// ask whether an id is still missing, so a row that was not found reads as not registered.
bool VazioRavex(TQuery* q, const char* campo) { return !q->Active() || q->IsEmpty() || q->FieldByName(QString::fromLatin1(campo)).IsNull(); }

// A field's text as Ravex gets it: the database layer's text, empty when null.
QString CampoRavex(TQuery* q, const char* campo)
{
    // Also shields the callers that run before a query was opened: they get an empty text and no
    // exception.
    if (VazioRavex(q, campo)) return {};
    return q->FieldByName(QString::fromLatin1(campo)).AsString();
}

// A number with a point for its decimals, whatever the regional settings wrote.
QString ComPontoRavex(QString texto)
{
    // Turns the first comma only, so "1234,56" becomes "1234.56". The text must therefore come
    // without thousands separators. An empty text or one that already has a point passes
    // unchanged.
    const int i = texto.indexOf(QLatin1Char(','));
    if (i >= 0) texto[i] = QLatin1Char('.');
    return texto;
}

// A stored moment as Ravex takes it: the local reading as it is kept, with milliseconds
// and the letter Z, no zone conversion.
QString IsoRavex(const QDateTime& d) { return d.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QLatin1Char('Z'); }
QString DataRavex(TQuery* q, const char* campo)
{
    // A null date goes as an empty text, so that no default moment is sent as if it had been
    // entered.
    if (VazioRavex(q, campo)) return {};
    return IsoRavex(q->FieldByName(QString::fromLatin1(campo)).AsDateTime().ToQDateTime());
}

// An id as it is stored: an empty text is the database's null, so the thing goes again.
Variant IdRavex(const QString& id) { return id.isEmpty() ? Variant(Null) : Variant(id); }

// A placeholder's value in an address: percent-encoded, so that a name or a code can
// never change the address's path or query.
QString TrocaRavex(QString endereco, const QString& marcador, const QString& valor)
{
    // Replaces each occurrence of the marker. An address without the marker comes back unchanged,
    // and an empty value simply removes the marker.
    return endereco.replace(marcador, UrlEncode(valor));
}
}  // namespace

// ---------------------------------------------------------------- the shape of an operation

struct TF_IntegracaoMonitoramentoViagens::TOperacaoRavex {
    // A description of one request. An operation fills it, passes it to OperacaoRavex and drops
    // it; the functions in it run before that call returns, so they may use this and the queries.
    // Each default is the strictest choice: a POST whose refusal counts as a failure and whose
    // failure aborts.
    QString inicio;                  // start line (black); empty: none
    bool inicioAposChecagens = false;  // shown only once the checks passed (and vErro is clear)
    QString nome;                    // what vRecurso records
    bool checagemMarca = false;      // flag style: the checks set vErro instead of aborting
    bool enviaMesmoAssim = false;    // flag style that still sends when a check failed
    TRESTRequestMethod metodo = TRESTRequestMethod::rmPOST;
    // Left empty when the registered address is used as it stands. Otherwise it gets that address
    // and returns the final one, by replacing markers or by adding an id at the end.
    std::function<QString(const QString&)> endereco;  // from the resource's address
    // Called after the request was prepared and before the guarded part of OperacaoRavex. An Abort
    // raised in it goes straight to the caller, without the operation's failure line and without
    // touching vErro.
    std::function<QString()> corpo;                   // the request text ("{}" without members)
    QString chave = QStringLiteral("data");           // where the reply holds the id
    // Runs only for an accepted reply, before the success line and the log row. The id may be an
    // empty text, which IdRavex stores as null. An exception in it is handled like a failed send.
    std::function<void(const QString& id)> grava;
    QString linhaSucesso;
    QString textoLog;
    // Gives the key of the log row and is called after grava. Without it the row is keyed by the
    // id from the reply.
    std::function<QString(const QString& id)> chaveLog;
    // What to do with a reply that arrived but was not accepted: handle it as a failure, show a
    // line, or say nothing. With the last two the result is resultadoRecusa, and none of the
    // failure fields is used.
    enum { Falha, Linha, Quieto } recusa = Falha;
    QString linhaRecusa;
    bool linhaRecusaResposta = false;  // the refusal's line is the reply, in red
    bool marcaNaRecusa = true;         // ... and sets vErro
    // True lets the calling dispatcher carry on after a refusal. enviarItensPedido sets it to
    // false, so there a refusal stops the run just as a failure would.
    bool resultadoRecusa = true;
    QString textoFalha;  // vIdentificador of the failure (empty: left as it is)
    // The failure line is mensagemFalha, then the text of the reply, then caudaFalha, so whatever
    // Ravex answered stands in the middle.
    QString mensagemFalha, caudaFalha;
    // How a failure ends once it has been shown: Levanta aborts through the callers, Marca sets
    // vErro and returns false, Retorna returns false alone. A dispatcher has to test the result of
    // operations that use the last two.
    enum { Levanta, Marca, Retorna } fim = Levanta;
};

// Runs one request from check to log: checks the registry row, prepares the request, builds the
// body, sends it, and on acceptance stores the id, shows the success line and writes the log row.
// True means accepted, or a refusal the operation tolerates, or, in flag style, that nothing was
// sent because an earlier step had already set vErro. So true alone does not prove that an id was
// stored; callers that need to know test vErro, vStatusCode or a flag set in grava.
bool TF_IntegracaoMonitoramentoViagens::OperacaoRavex(int AIdAPI, const QString& ARecurso, const TOperacaoRavex& o)
{
    if (!o.inicio.isEmpty() && !o.inicioAposChecagens) exibirLog(o.inicio, clBlack);
    bool preparado = false;
    // Flag style does by itself the checks that PreparaRequisicao otherwise makes, because here a
    // missing setting must set vErro and let the caller decide, not abort. The parameters are
    // bound anew, since the query is shared by all resources.
    if (o.checagemMarca) {
        Q_ParametrosIntegracao->Close();
        Q_ParametrosIntegracao->ParamByName(QStringLiteral("nome_recurso")).AsString(ARecurso);
        Q_ParametrosIntegracao->ParamByName(QStringLiteral("id_integracao_api")).AsInteger(AIdAPI);
        Q_ParametrosIntegracao->Open();
        bool proprias = true;
        // Leaves the trace of a request that was not sent normally: the body is cleared because
        // none was built yet. It may run twice in one call. With no registry row at all, both the
        // login and the resource line appear, and vIdentificador ends as "Recurso Pendente".
        auto recusa = [&](const QString& identificador, const QString& linha) {
            vStatusCode = 999;
            vRecurso = o.nome;
            vJsonEnvio.clear();
            vIdentificador = identificador;
            exibirLog(linha, clRed);
            vErro = true;
            proprias = false;
        };
        if (VazioRavex(Q_ParametrosIntegracao, "USUARIO") || VazioRavex(Q_ParametrosIntegracao, "SENHA"))
            recusa(QStringLiteral("Autenticação Pendente"), QStringLiteral("Atenção, recurso login não parametrizado no Console de Integração"));
        // The registry's name is expected in capitals, as the comparison is made with ARecurso in
        // capitals: obterEstado must come back as OBTERESTADO. An absent row gives an empty text
        // and is refused as well.
        if (CampoRavex(Q_ParametrosIntegracao, "NOME_RECURSO") != ARecurso.toUpper())
            recusa(QStringLiteral("Recurso Pendente"), QStringLiteral("Atenção, recurso ") + ARecurso + QStringLiteral(" não parametrizado na API ")
                                                           + QString::number(AIdAPI) + QStringLiteral(", verifique no console de Integração."));
        // Nothing goes out while an earlier step failed; only this call's own refusal is false.
        if (!o.enviaMesmoAssim && vErro) return proprias;
        if (!proprias) {
            // The request still goes, to whatever address the registry holds (none when
            // the resource is missing, so the send fails and takes the failure path).
            const QString recurso = CampoRavex(Q_ParametrosIntegracao, "RECURSO");
            // The authenticator is set aside and put back because the reset returns the client to
            // its defaults; without this the request would lose the login made by Autenticacao.
            const TCustomAuthenticator* autenticador = restClient.Authenticator;
            restClient.ResetToDefaults();
            restClient.Authenticator = autenticador;
            // Has to follow ResetToDefaults, or the reset would undo the trust settings. The
            // timeout further down is set after its own reset for the same reason.
            AplicaConfiancaIntegracoes(restClient.SSLOptions);
            restClient.BaseURL = o.endereco ? o.endereco(recurso) : recurso;
            restRequest.ResetToDefaults();
            restRequest.Timeout = vTempoResposta;
            restResponse.ResetToDefaults();
            // Keeps PreparaRequisicao from running after this branch, as its own refusals would
            // stop the request that is meant to go out.
            preparado = true;
        }
    }
    // In flag style the checks have passed here, so the preparation's own refusals cannot fire.
    if (!preparado) PreparaRequisicao(AIdAPI, ARecurso, o.nome, o.endereco);
    if (!o.inicio.isEmpty() && o.inicioAposChecagens) exibirLog(o.inicio, clBlack);
    // The body is built before the try, so a precondition that fails inside corpo is not reported
    // as a failed send. Its text is kept, because the log row and the failure record both quote
    // it.
    const QString envio = o.corpo ? o.corpo() : QStringLiteral("{}");
    QString texto;
    int status = 0;
    bool resultado = true;
    try {
        try {
            // An inner try is needed because a send that throws may not have filled texto and
            // status. They are then taken from the response component, so the outer handler can
            // show what the server said, and the exception goes on.
            Envia(o.metodo, envio, texto, status);
        } catch (...) {
            texto = restResponse.Content;
            status = restResponse.StatusCode;
            throw;
        }
        // Both conditions count. A 200 whose body says "success" "false" is a refusal, and so is
        // another status that comes back without an exception.
        if (status == 200 && getCamposJsonString(texto, QStringLiteral("success")) == QLatin1String("true")) {
            vStatusCode = 200;
            const QString id = getCamposJsonString(texto, o.chave);
            // The id is stored before anything is shown or logged. If the write fails, control
            // goes to the handler below, no success line appears, and the row keeps its missing
            // id.
            if (o.grava) o.grava(id);
            if (!o.linhaSucesso.isEmpty()) exibirLog(o.linhaSucesso, clGreen);
            // Without a text of its own the row names the id.
            GravaLogIntegracao(ARecurso, 0, o.textoLog.isEmpty() ? id : o.textoLog, texto, envio, o.chaveLog ? o.chaveLog(id) : id, vStatusCode, AIdAPI);
        } else if (o.recusa == TOperacaoRavex::Falha) {
            // Leaves through the exception handler below, so that a refusal is shown and recorded
            // exactly like a send that failed.
            Abort();
        } else {
            if (o.recusa == TOperacaoRavex::Linha && o.linhaRecusaResposta) {
                exibirLog(texto, clRed);
                // vErro outlives this call. In the trip's send it makes the dispatcher stop
                // although the operation returned true.
                if (o.marcaNaRecusa) vErro = true;
            } else if (o.recusa == TOperacaoRavex::Linha) {
                exibirLog(o.linhaRecusa, clHighlight);
            }
            resultado = o.resultadoRecusa;
        }
    } catch (const std::exception&) {
        // Records what was attempted before any way out is taken, so the details are in place even
        // when Abort follows. The status is the one received, or 0 if no answer came and the
        // response component held none.
        vStatusCode = status;
        vRecurso = o.nome;
        vJsonEnvio = envio;
        // Operations without a text of their own keep the identifier that was there before the
        // call.
        if (!o.textoFalha.isEmpty()) vIdentificador = o.textoFalha;
        exibirLog(o.mensagemFalha + texto + o.caudaFalha, clRed);
        // This Abort is outside the try and therefore reaches the caller. When the operation was
        // itself started from another one's grava, the outer operation catches it and reports a
        // failure of its own.
        if (o.fim == TOperacaoRavex::Levanta) Abort();
        if (o.fim == TOperacaoRavex::Marca) vErro = true;
        return false;
    }
    return resultado;
}

// ---------------------------------------------------------------- construction and queries

void TF_IntegracaoMonitoramentoViagens::MontaRavex()
{
    using namespace RavexSQL;
    // Pairs the address of each member with its component name and its SQL, so that one loop can
    // create the queries and assign the members. It has to run before the operations of this
    // layout, which use these members without a test for null. Q_ParametrosIntegracao,
    // Q_Parametros and Q_Romaneio are also used by the operations but are not created here.
    const std::pair<TQuery**, std::pair<const char*, const char*>> consultas[] = {
        {&Q_Pedido, {"Q_Pedido", kPedido}},
        {&Q_ValidaClienteRavex, {"Q_ValidaClienteRavex", kValidaClienteRavex}},
        {&Q_ItemPedido, {"Q_ItemPedido", kItemPedido}},
        {&Q_Peso, {"Q_Peso", kPeso}},
        {&Q_PedidoIntegracao, {"Q_PedidoIntegracao", kPedidoIntegracao}},
        {&Q_TipoVeiculo, {"Q_TipoVeiculo", kTipoVeiculo}},
        {&Q_Veiculo, {"Q_Veiculo", kVeiculo}},
        {&Q_ViagemFaturada, {"Q_ViagemFaturada", kViagemFaturada}},
        {&Q_Entregas, {"Q_Entregas", kEntregas}},
        {&Q_NotasFiscais, {"Q_NotasFiscais", kNotasFiscais}},
        {&Q_ItensNotasFiscais, {"Q_ItensNotasFiscais", kItensNotasFiscais}},
    };
    // The texts are split at their line breaks because the query takes its SQL as a list of lines.
    for (const auto& [q, c] : consultas)
        *q = NovaConsultaNomeada(this, QString::fromLatin1(c.first), QString::fromUtf8(c.second).split(QLatin1Char('\n')));
}

// Opens, by the name of the process, the group of queries that belong together, always from the
// current member keys. Calling it again is how a step sees ids that a previous step stored. It
// also puts the reopened queries back on their first row, so it must not be called for a query
// that is being walked at that moment.
void TF_IntegracaoMonitoramentoViagens::openQuerys(const QString& vProcesso)
{
    // Under another layout the call does nothing, and the queries stay as they were.
    if (LayoutIntegracao() != QLatin1String("X")) return;
    if (vProcesso == QLatin1String("EnviaPedidoRavex")) {
        Q_Pedido->Close();
        Q_Pedido->ParamByName(QStringLiteral("codigo_empresa")).AsInteger(vCodigoEmpresa);
        Q_Pedido->ParamByName(QStringLiteral("sequencial_pedido")).AsFloat(vSequencialPedido);
        Q_Pedido->Open();
        Q_ValidaClienteRavex->Close();
        // The client code comes from the order row just opened, so the order query has to go
        // first. An order that was not found binds 0, which avoids reading a field of an empty
        // result.
        Q_ValidaClienteRavex->ParamByName(QStringLiteral("codigo_cliente")).AsInteger(
            VazioRavex(Q_Pedido, "CODIGO_CLIENTE") ? 0 : Q_Pedido->FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsInteger());
        Q_ValidaClienteRavex->Open();
        // vCodigoCliente and vSequencialTipoCliente are refreshed here for the operations that
        // store ids: enviarPontoReferencia and enviarGrupoReferencia write to the rows these two
        // name. Both fall back to 0, so no key of the previous order in the list is left behind.
        vCodigoCliente = VazioRavex(Q_ValidaClienteRavex, "CODIGO_CLIENTE") ? 0 : Q_ValidaClienteRavex->FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat();
        vSequencialTipoCliente = VazioRavex(Q_ValidaClienteRavex, "SEQUENCIAL_TIPO_CLIENTE")
                                     ? 0
                                     : Q_ValidaClienteRavex->FieldByName(QStringLiteral("SEQUENCIAL_TIPO_CLIENTE")).AsFloat();
    }
    if (vProcesso == QLatin1String("MonitoramentoRavex"))
        for (TQuery* q : {Q_ViagemFaturada, Q_Entregas, Q_NotasFiscais}) {
            // The three queries share the load list and company keys and are moved together, so
            // trip, deliveries and invoices show the same state of the tables. Q_ItensNotasFiscais
            // is left out because it also needs an invoice key, which its users bind themselves.
            q->Close();
            q->ParamByName(QStringLiteral("sequencial_romaneio")).AsFloat(vSequencialRomaneio);
            q->ParamByName(QStringLiteral("codigo_empresa")).AsInteger(vCodigoEmpresa);
            q->Open();
        }
}

// ---------------------------------------------------------------- order checks

namespace {
// Works for the count statements that have exactly these two placeholders and a QTDE column, and
// tells whether at least one row matched.
bool ContaRavex(const char* sql, int empresa, double pedido)
{
    const auto q = Consulta(QString::fromUtf8(sql), {{"sequencial_pedido", pedido}, {"codigo_empresa", empresa}});
    return q->FieldByName(QStringLiteral("QTDE")).AsInteger() > 0;
}
}  // namespace

// True means the order must be refused. The two tests after it follow the same sense, so a caller
// can join them with || and each prints its own reason.
bool TF_IntegracaoMonitoramentoViagens::PedidoForaDaEmpresa(int codigoEmpresa, double sequencialPedido)
{
    if (ContaRavex(RavexSQL::kPedidoDaEmpresa, codigoEmpresa, sequencialPedido)) return false;
    exibirLog(QStringLiteral("Pedido não é da empresa corrente"), clRed);
    return true;
}

// An order on a cancelled load list is free again and passes. The test is made before the order is
// attached, or the list being built would count against it.
bool TF_IntegracaoMonitoramentoViagens::PedidoVinculadoRomaneio(int codigoEmpresa, double sequencialPedido)
{
    if (!ContaRavex(RavexSQL::kPedidoEmRomaneio, codigoEmpresa, sequencialPedido)) return false;
    exibirLog(QStringLiteral("Pedido já está vinculado a um romaneio"), clRed);
    return true;
}

// The load list number serves the message only; the test looks at the order alone.
bool TF_IntegracaoMonitoramentoViagens::PedidoCancelado(int codigoEmpresa, double sequencialPedido, double sequencialRomaneio)
{
    if (!ContaRavex(RavexSQL::kPedidoCancelado, codigoEmpresa, sequencialPedido)) return false;
    exibirLog(QStringLiteral("O Pedido ") + TextoChaveRavex(sequencialPedido) + QStringLiteral(" está cancelado e não será vinculado ao Romaneio ")
                  + TextoChaveRavex(sequencialRomaneio),
              clRed);
    return true;
}

// ---------------------------------------------------------------- dispatchers

QString TF_IntegracaoMonitoramentoViagens::OperacaoEnviaPedido(int AIdAPI, const QString& AIntegracao)
{
    // Sends each listed order in the sequence its references demand: client type, state and city,
    // client, products, the order, then its items. A step whose id is already stored is skipped,
    // and the queries are opened again between steps so the next one sees the ids just written.
    // The returned text is empty on every way out; the outcome is in the log lines and the stored
    // ids.
    if (!ValidaParametrizacao(AIdAPI, AIntegracao)) return {};
    // The login must come before the first request, as the operations below reuse the
    // authenticator held by the client.
    if (!Autenticacao(AIdAPI, QStringLiteral("Authenticate"))) return {};
    const auto pedidos = Consulta(QString::fromUtf8(RavexSQL::kPedidosClausula));
    std::vector<double> lista;
    // The keys are copied out first, so the loop below does not depend on this cursor while the
    // sends run their own queries and updates.
    for (; !pedidos->Eof(); pedidos->Next()) lista.push_back(pedidos->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat());
    // Opened twice for each order: once to register missing products, and once more because the
    // item bodies need the product ids and the order id that were stored in between.
    auto abreItens = [this] {
        Q_ItemPedido->Close();
        Q_ItemPedido->ParamByName(QStringLiteral("codigo_empresa")).AsInteger(vCodigoEmpresa);
        Q_ItemPedido->ParamByName(QStringLiteral("sequencial_pedido")).AsFloat(vSequencialPedido);
        Q_ItemPedido->Open();
    };
    // A step that returns false ends the whole run and not just this order, so the orders after it
    // are not tried. On the next press the finished ones pass quickly, since their ids are in
    // place.
    for (const double pedido : lista) {
        vSequencialPedido = pedido;
        const QString numero = TextoChaveRavex(pedido);
        exibirLog(QStringLiteral("Integrando Pedido ") + numero + QStringLiteral("..."), clBlack);
        // Sets vCodigoCliente and vSequencialTipoCliente for this order. Without it the first id
        // would be written to the type of the previous order's client.
        openQuerys(QStringLiteral("EnviaPedidoRavex"));
        if (VazioRavex(Q_ValidaClienteRavex, "tipo_cliente_integracao_ravex") && !enviarGrupoReferencia(AIdAPI, QStringLiteral("enviarGrupoReferencia")))
            return {};
        // The type's id may have been stored a moment ago, and the client body sends it as
        // grupoReferenciaId from Q_Pedido.
        openQuerys(QStringLiteral("EnviaPedidoRavex"));
        if (VazioRavex(Q_Pedido, "id_cidade_Ravex")) {
            if (VazioRavex(Q_Pedido, "id_uf_ravex") && !ObterEstado(AIdAPI, QStringLiteral("obterEstado"))) return {};
            if (!ObterCidade(AIdAPI, QStringLiteral("obterCidade"))) return {};
        } else {
            exibirLog(QStringLiteral("Cidade e Estado já parametrizados..."), clBlack);
        }
        if (VazioRavex(Q_ValidaClienteRavex, "cliente_integracao_ravex")) {
            // Needed because ObterCidade stored the city id in the table only.
            // enviarPontoReferencia reads it from Q_Pedido and aborts when it is missing there.
            openQuerys(QStringLiteral("EnviaPedidoRavex"));
            if (!enviarPontoReferencia(AIdAPI, QStringLiteral("enviarPontoReferencia"))) return {};
        }
        abreItens();
        for (; !Q_ItemPedido->Eof(); Q_ItemPedido->Next()) {
            // Set before the send because enviarProdutos uses it for its messages and for the row
            // that takes the id, while the body is read from the current row of Q_ItemPedido.
            vSequencialProduto = Q_ItemPedido->FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat();
            if (VazioRavex(Q_ItemPedido, "prod_integracao_ravex") && !enviarProdutos(AIdAPI, QStringLiteral("enviarProdutos"))) return {};
        }
        // Brings in the client's new id, which the order body sends as pontoReferenciaId.
        openQuerys(QStringLiteral("EnviaPedidoRavex"));
        if (VazioRavex(Q_Pedido, "ped_integracao_ravex") && !enviarPedido(AIdAPI, QStringLiteral("enviarPedido"))) return {};
        abreItens();
        // The expected number is read from the first row before the loop moves on, and an empty
        // result has no row to read it from, hence the 0.
        const int total = Q_ItemPedido->IsEmpty() ? 0 : Q_ItemPedido->FieldByName(QStringLiteral("total_registro")).AsInteger();
        int contados = 0;
        for (; !Q_ItemPedido->Eof(); Q_ItemPedido->Next()) {
            ++contados;
            vSequencialItemPedido = Q_ItemPedido->FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).AsFloat();
            if (VazioRavex(Q_ItemPedido, "item_integracao_ravex") && !enviarItensPedido(AIdAPI, QStringLiteral("enviarItensPedido"))) return {};
        }
        // An item that fails or is refused has already left the function, so the order is marked
        // as integrated only after its whole list was walked.
        if (contados == total) {
            Q_PedidoIntegracao->Close();
            Q_PedidoIntegracao->ParamByName(QStringLiteral("sequencial_pedido")).AsFloat(pedido);
            Q_PedidoIntegracao->Open();
            // Keeps one record per order across repeated presses: it is created the first time,
            // moved to 'E' if it was in another state, and left untouched otherwise.
            if (Q_PedidoIntegracao->IsEmpty())
                Executa(QString::fromUtf8(RavexSQL::kPedidoIntegradoInsere),
                        {{"id_pedido_integracao", Sequence(QStringLiteral("norva_ven.sq_pedido_integracao"))}, {"sequencial_pedido", pedido}});
            else if (CampoRavex(Q_PedidoIntegracao, "situacao_integracao") != QLatin1String("E"))
                Executa(QString::fromUtf8(RavexSQL::kPedidoIntegradoAtualiza),
                        {{"id_pedido_integracao", Q_PedidoIntegracao->FieldByName(QStringLiteral("id_pedido_integracao")).AsFloat()}});
            exibirLog(QStringLiteral("Pedido ") + numero + QStringLiteral(" integrado com sucesso..."), clGreen);
        }
        exibirLog(QStringLiteral("...................................."), clBlack);
    }
    return {};
}

QString TF_IntegracaoMonitoramentoViagens::OperacaoEnviaCarga(int AIdAPI, const QString& AIntegracao)
{
    // Registers what a load needs at Ravex before it can go: the vehicle's type, then its carrier,
    // then the vehicle itself, which refers to both. The ids are stored in three tables, so the
    // vehicle query is opened again before the last step.
    if (!ValidaParametrizacao(AIdAPI, AIntegracao)) return {};
    if (!Autenticacao(AIdAPI, QStringLiteral("Authenticate"))) return {};
    // The load goes on the load list's own vehicle.
    if (VazioRavex(Q_Romaneio, "CODIGO_VEICULO")) {
        // Q_Romaneio must stand on the load list to send. A closed query and a list without a
        // vehicle both end here, before any request about the load is made.
        exibirLog(QStringLiteral("Romaneio sem veículo informado"), clRed);
        return {};
    }
    const double veiculo = Q_Romaneio->FieldByName(QStringLiteral("CODIGO_VEICULO")).AsFloat();
    // Both vehicle queries take the same single key, so one helper reopens either of them. It
    // holds the vehicle code by value and does not depend on Q_Romaneio staying on its row.
    auto abre = [veiculo](TQuery* q) {
        q->Close();
        q->ParamByName(QStringLiteral("CODIGO_EQUIPAMENTO")).AsFloat(veiculo);
        q->Open();
    };
    abre(Q_TipoVeiculo);
    if (VazioRavex(Q_TipoVeiculo, "Id_Integracao_Ravex") && !enviarTipoVeiculo(AIdAPI, QStringLiteral("enviarTipoVeiculo"))) return {};
    // Opened ahead of the carrier search because localizarTransportadora reads the owner's code
    // from this query when it stores the carrier's id.
    abre(Q_Veiculo);
    // The flag, not the result, tells whether a carrier was found: the search returns true for a
    // refused reply as well. An owner without a document skips the search and leaves it false,
    // which ends the run just below.
    vExisteTransportadora = false;
    if (!VazioRavex(Q_TipoVeiculo, "CNPJ_CPF") && !localizarTransportadora(AIdAPI, QStringLiteral("localizarTransportadora"))) return {};
    // Ravex takes a vehicle only for a carrier it knows.
    if (!vExisteTransportadora) {
        exibirLog(QStringLiteral("Transportadora não localizada"), clHighlight);
        return {};
    }
    // Read again: the carrier's and the type's ids were just stored.
    abre(Q_Veiculo);
    // The last step, so its result is not needed; a failure in it aborts by itself. A vehicle that
    // already has an id is left as it is at Ravex.
    if (VazioRavex(Q_Veiculo, "equipamentoId")) enviarVeiculoRavex(AIdAPI, QStringLiteral("enviarVeiculo"));
    return {};
}
QString TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorRetorno(int AIdAPI, const QString& AIntegracao)
{
    if (!ValidaParametrizacao(AIdAPI, AIntegracao)) return {};
    if (!Autenticacao(AIdAPI, QStringLiteral("Authenticate"))) return {};
    // The result is not used: obterRotas reports by itself and returns false only when the pointer
    // is missing or unreadable.
    obterRotas(AIdAPI, QStringLiteral("obterRotas"));
    return {};
}

QString TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorCancelaRotas(int AIdAPI, const QString& AIntegracao)
{
    if (!ValidaParametrizacao(AIdAPI, AIntegracao)) return {};
    if (!Autenticacao(AIdAPI, QStringLiteral("Authenticate"))) return {};
    // The route to cancel is the one its opener names; else the one the screen's load list
    // was made from.
    if (vidRetornoRoteirizador == 0 && vSequencialRomaneio != 0) {
        // A route already named in vidRetornoRoteirizador takes precedence, and the load list is
        // consulted only when that is 0. A load list without a route leaves the 0 in place.
        const auto r = Consulta(QString::fromUtf8(RavexSQL::kRetornoDoRomaneio), {{"sequencial_romaneio", vSequencialRomaneio}});
        if (!VazioRavex(r.get(), "ID_RETORNO_ROTEIRIZADOR")) vidRetornoRoteirizador = r->FieldByName(QStringLiteral("ID_RETORNO_ROTEIRIZADOR")).AsFloat();
    }
    // One call is enough for route and orders, as cancelarRota starts the cancellation of the
    // orders itself once Ravex has accepted its own.
    cancelarRota(AIdAPI, QStringLiteral("cancelarRota"));
    return {};
}
// Nothing calls it: the orders leave the route planner with their route's cancellation.
QString TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorCancelaPedidos(int, const QString&) { return {}; }

// ---------------------------------------------------------------- the order's registrations

bool TF_IntegracaoMonitoramentoViagens::enviarGrupoReferencia(int AIdAPI, const QString& ARecurso)
{
    const QString antes = CampoRavex(Q_ValidaClienteRavex, "tipo_cliente_integracao_ravex");
    // A description placed in the member beats the one stored for the type. It is copied now, so
    // the body does not depend on a later change of either.
    const QString nome = vDescricaoTipoCliente.isEmpty() ? CampoRavex(Q_ValidaClienteRavex, "DESCRICAO_TIPO_CLIENTE") : vDescricaoTipoCliente;
    TOperacaoRavex o;
    o.inicio = QStringLiteral("Enviando Tipo de Cliente...");
    o.nome = QStringLiteral("enviarGrupoReferencia");
    o.corpo = [nome] {
        TJSONObject b;
        b.AddPair(QStringLiteral("nome"), nome);
        return b.ToString();
    };
    // Writes to the type that openQuerys put in vSequencialTipoCliente, so the query group must
    // have been opened for this order beforehand.
    o.grava = [this](const QString& id) {
        Executa(QString::fromUtf8(RavexSQL::kTipoClienteId), {{"id", IdRavex(id)}, {"sequencial_tipo_cliente", vSequencialTipoCliente}});
    };
    o.linhaSucesso = QStringLiteral("Tipo de Cliente enviado com sucesso...");
    o.textoLog = QStringLiteral("Confirmação de Envio do Grupo de Referência Concluído");
    o.chaveLog = [antes](const QString&) { return antes; };
    // A refused type is passed over without a line and the dispatcher goes on; the type keeps its
    // null id and is tried again on the next press. A send that fails does abort.
    o.recusa = TOperacaoRavex::Quieto;
    o.textoFalha = QStringLiteral("Envio de Grupo de Referência Pendente");
    o.mensagemFalha = QStringLiteral("Atenção! Falha no Envio do Grupo de Referência - ");
    o.caudaFalha = QStringLiteral(", verifique no console de integração");
    o.fim = TOperacaoRavex::Levanta;
    return OperacaoRavex(AIdAPI, ARecurso, o);
}

namespace {
// The state and city ids go to the delivery place when its own state is set, else to the client.
void GravaLocalRavex(TQuery* pedido, const char* sqlLocal, const char* sqlCliente, const QString& id)
{
    // Follows kPedido, which labels the row 'localEntrega' only if the state came from the
    // delivery place. A place without a state of its own sends the id to the client, whose state
    // was the one searched.
    if (CampoRavex(pedido, "identificaUF") == QLatin1String("localEntrega") && !VazioRavex(pedido, "SEQUENCIAL_LOCAL_ENTREGA"))
        Executa(QString::fromUtf8(sqlLocal),
                {{"id", IdRavex(id)}, {"sequencial_local_entrega", pedido->FieldByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).AsFloat()}});
    else
        Executa(QString::fromUtf8(sqlCliente), {{"id", IdRavex(id)}, {"codigo_cliente", pedido->FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat()}});
}
}  // namespace

bool TF_IntegracaoMonitoramentoViagens::ObterEstado(int AIdAPI, const QString& ARecurso)
{
    // Looks a state up by its abbreviation within Brazil. For the UF 'SP' the marker :sigla
    // becomes SP and :pais becomes Brasil. A state Ravex does not know prints a line and still
    // returns true; only a failed send or a refused check returns false.
    TOperacaoRavex o;
    o.inicio = QStringLiteral("Buscando Estado...");
    o.nome = QStringLiteral("ObterEstado");
    o.checagemMarca = true;
    o.metodo = TRESTRequestMethod::rmGET;
    const QString uf = CampoRavex(Q_Pedido, "UF");
    o.endereco = [uf](const QString& r) { return TrocaRavex(TrocaRavex(r, QStringLiteral(":sigla"), uf), QStringLiteral(":pais"), QStringLiteral("Brasil")); };
    // The id is read from the member "id" here, as in the other searches that store one, whereas
    // the registrations find the new id under "data".
    o.chave = QStringLiteral("id");
    // The id goes to the delivery place or the client depending on the row of Q_Pedido, which
    // therefore has to stay on this order until the reply has been handled.
    o.grava = [this](const QString& id) { GravaLocalRavex(Q_Pedido, RavexSQL::kLocalEntregaUf, RavexSQL::kClienteUf, id); };
    o.linhaSucesso = QStringLiteral("Estado encontrado com sucesso...");
    o.textoLog = QStringLiteral("ObterEstado");
    const QString chave = CampoRavex(Q_Pedido, "SEQUENCIAL_PEDIDO");
    o.chaveLog = [chave](const QString&) { return chave; };
    o.recusa = TOperacaoRavex::Linha;
    o.linhaRecusa = QStringLiteral("Estado não encontrada");
    o.textoFalha = QStringLiteral("Localiza ObterEstado Pendente");
    o.mensagemFalha = QStringLiteral("Atenção! Falha no ObterEstado - ");
    o.caudaFalha = QStringLiteral(", verifique no console de integração");
    o.fim = TOperacaoRavex::Marca;
    return OperacaoRavex(AIdAPI, ARecurso, o);
}

bool TF_IntegracaoMonitoramentoViagens::ObterCidade(int AIdAPI, const QString& ARecurso)
{
    // Searches the city by name inside a state. It shares ObterEstado's flag style, so an earlier
    // vErro makes it return true without sending. A city that is not found also returns true;
    // enviarPontoReferencia then stops the run, because its body cannot do without the city id.
    TOperacaoRavex o;
    o.inicio = QStringLiteral("Buscando Cidade...");
    // The start line waits for the checks, so no search is announced when the login or the
    // resource is not set up.
    o.inicioAposChecagens = true;
    o.nome = QStringLiteral("obterCidade");
    o.checagemMarca = true;
    o.metodo = TRESTRequestMethod::rmGET;
    const QString estado = CampoRavex(Q_Pedido, "id_uf_ravex");
    const QString cidade = CampoRavex(Q_Pedido, "CIDADE");
    // Names with blanks or accents are common here, so the value has to be encoded before it
    // enters the address.
    o.endereco = [estado, cidade](const QString& r) { return TrocaRavex(TrocaRavex(r, QStringLiteral(":estadoId"), estado), QStringLiteral(":nome"), cidade); };
    o.chave = QStringLiteral("id");
    o.grava = [this](const QString& id) { GravaLocalRavex(Q_Pedido, RavexSQL::kLocalEntregaCidade, RavexSQL::kClienteCidade, id); };
    o.linhaSucesso = QStringLiteral("Cidade encontrado com sucesso...");
    o.textoLog = QStringLiteral("ObterCidade");
    const QString chave = CampoRavex(Q_Pedido, "SEQUENCIAL_PEDIDO");
    o.chaveLog = [chave](const QString&) { return chave; };
    o.recusa = TOperacaoRavex::Linha;
    o.linhaRecusa = QStringLiteral("Cidade não encontrada");
    o.fim = TOperacaoRavex::Marca;
    return OperacaoRavex(AIdAPI, ARecurso, o);
}

namespace {
// The client as a reference point, from the order's row; the city's id last when asked.
TJSONObject CorpoPontoReferencia(TQuery* q)
{
    // Used for creating and for altering a client, so a field changed here affects both. Values go
    // as texts and a null column as an empty one. The caller must have Q_Pedido open on the order
    // whose client is meant.
    TJSONObject b;
    b.AddPair(QStringLiteral("codigo"), CampoRavex(q, "CODIGO_CLIENTE"));
    b.AddPair(QStringLiteral("tipoPessoa"), QStringLiteral("F"));
    b.AddPair(QStringLiteral("cnPjCpf"), CampoRavex(q, "CGC"));
    b.AddPair(QStringLiteral("numeroIdentificacao"), CampoRavex(q, "INSCRICAO_ESTADUAL"));
    b.AddPair(QStringLiteral("nome"), CampoRavex(q, "RAZAO_SOCIAL"));
    b.AddPair(QStringLiteral("telefone"), CampoRavex(q, "TELEFONE"));
    b.AddPair(QStringLiteral("email"), CampoRavex(q, "e_mail"));
    b.AddPair(QStringLiteral("contato"), CampoRavex(q, "CONTATO"));
    b.AddPair(QStringLiteral("endereco"), CampoRavex(q, "ENDERECO"));
    b.AddPair(QStringLiteral("complemento"), QString());
    b.AddPair(QStringLiteral("bairro"), CampoRavex(q, "BAIRRO"));
    b.AddPair(QStringLiteral("cep"), CampoRavex(q, "CEP"));
    b.AddPair(QStringLiteral("latitude"), CampoRavex(q, "LATITUDE"));
    b.AddPair(QStringLiteral("longitude"), CampoRavex(q, "LONGITUDE"));
    b.AddPair(QStringLiteral("grupoReferenciaId"), CampoRavex(q, "GRUPOREFERENCIAID"));
    return b;
}
}  // namespace

bool TF_IntegracaoMonitoramentoViagens::enviarPontoReferencia(int AIdAPI, const QString& ARecurso)
{
    // Creates the client of the current order at Ravex and stores the returned id on CLIENTE,
    // under the code openQuerys set. Without that id the order has no pontoReferenciaId to name,
    // which is why a failure or a refusal aborts the whole run.
    TOperacaoRavex o;
    o.inicio = QStringLiteral("Enviando Ponto de Referencia...");
    o.nome = QStringLiteral("enviarPontoReferencia");
    // The missing city is checked here because the body is the first place that needs it. The
    // Abort comes before the send and outside the failure handling, so the user sees the line
    // about the city only.
    o.corpo = [this] {
        TJSONObject b = CorpoPontoReferencia(Q_Pedido);
        if (VazioRavex(Q_Pedido, "id_cidade_Ravex")) {
            exibirLog(QStringLiteral("cidadeId não encontrada, verifique se a cidade informada do cliente possui cadastro na plataforma Ravex e envie novamente."),
                      clRed);
            Abort();
        }
        // Added here and not in the shared builder, since altering a client sends no city.
        b.AddPair(QStringLiteral("cidadeId"), CampoRavex(Q_Pedido, "id_cidade_Ravex"));
        return b.ToString();
    };
    o.grava = [this](const QString& id) { Executa(QString::fromUtf8(RavexSQL::kClienteId), {{"id", IdRavex(id)}, {"codigo_cliente", vCodigoCliente}}); };
    o.linhaSucesso = QStringLiteral("Ponto de Referência enviado com sucesso...");
    o.textoLog = QStringLiteral("Envio de Ponto de Referência Concluído");
    o.textoFalha = QStringLiteral("Envio de Ponto de Referência Pendente");
    o.mensagemFalha = QStringLiteral("Atenção! Falha no Envio do Ponto de Referência - ");
    o.caudaFalha = QStringLiteral(", verifique no console de integração");
    o.fim = TOperacaoRavex::Levanta;
    return OperacaoRavex(AIdAPI, ARecurso, o);
}

bool TF_IntegracaoMonitoramentoViagens::alterarPontoReferencia(int AIdAPI, const QString& ARecurso)
{
    // Sends the client's current data over its existing Ravex entry. Q_Pedido supplies both the
    // entry's id and the body, and vCodigoCliente names the row that takes the id from the reply.
    TOperacaoRavex o;
    o.inicio = QStringLiteral("Alterando Ponto de Referência...");
    o.nome = QStringLiteral("AlterarPontoReferencia");
    o.metodo = TRESTRequestMethod::rmPUT;
    const QString ponto = CampoRavex(Q_Pedido, "PONTOREFERENCIAID");
    // The id is appended directly, so the registered address has to end where the id belongs, with
    // its slash.
    o.endereco = [ponto](const QString& r) { return r + UrlEncode(ponto); };
    o.corpo = [this] { return CorpoPontoReferencia(Q_Pedido).ToString(); };
    o.chave = QStringLiteral("id");
    o.grava = [this](const QString& id) { Executa(QString::fromUtf8(RavexSQL::kClienteId), {{"id", IdRavex(id)}, {"codigo_cliente", vCodigoCliente}}); };
    o.linhaSucesso = QStringLiteral("Ponto de Referência alterado com sucesso...");
    o.textoLog = QStringLiteral("Update de Ponto de Referência Concluído");
    // The failure is identified by the load list's key, taken when the operation is described and
    // not when it fails.
    o.textoFalha = ChaveRomaneio();
    o.mensagemFalha = QStringLiteral("Atenção! Falha na Alteração do Ponto de Referência - ");
    o.fim = TOperacaoRavex::Levanta;
    return OperacaoRavex(AIdAPI, ARecurso, o);
}

bool TF_IntegracaoMonitoramentoViagens::enviarProdutos(int AIdAPI, const QString& ARecurso)
{
    // Sends the product on the current row of Q_ItemPedido; the caller sets vSequencialProduto
    // from the same row, and the two must agree or the id lands on another product. A failure or a
    // refusal returns false and leaves it to the dispatcher to stop.
    const QString produto = TextoChaveRavex(vSequencialProduto);
    TOperacaoRavex o;
    o.inicio = QStringLiteral("Enviando Produto: ") + produto;
    o.nome = QStringLiteral("enviarProdutos");
    o.corpo = [this] {
        TJSONObject b;
        b.AddPair(QStringLiteral("codigo"), CampoRavex(Q_ItemPedido, "CODIGO_PRODUTO"));
        b.AddPair(QStringLiteral("descricao"), CampoRavex(Q_ItemPedido, "DESCRICAO"));
        b.AddPair(QStringLiteral("unidade"), CampoRavex(Q_ItemPedido, "unidade_medida_indea"));
        // The product's weights go as the fields' texts, with the regional decimal comma.
        b.AddPair(QStringLiteral("pesoLiquido"), CampoRavex(Q_ItemPedido, "PESO_LIQUIDO"));
        b.AddPair(QStringLiteral("pesoBruto"), CampoRavex(Q_ItemPedido, "PESO_BRUTO"));
        return b.ToString();
    };
    // The number that chooses the row is the member, read when the reply arrives; the messages and
    // the log key use the copy made at the start.
    o.grava = [this](const QString& id) { Executa(QString::fromUtf8(RavexSQL::kProdutoId), {{"id", IdRavex(id)}, {"sequencial_produto", vSequencialProduto}}); };
    o.linhaSucesso = QStringLiteral("Produto: ") + produto + QStringLiteral(" enviado com sucesso!");
    o.textoLog = QStringLiteral("Envio de Produto Concluído");
    o.chaveLog = [produto](const QString&) { return produto; };
    o.textoFalha = QStringLiteral("Envio de Produto Pendente");
    o.mensagemFalha = QStringLiteral("Atenção! Falha no Envio do Produto - ");
    o.caudaFalha = QStringLiteral(", verifique no console de integração");
    o.fim = TOperacaoRavex::Retorna;
    return OperacaoRavex(AIdAPI, ARecurso, o);
}

bool TF_IntegracaoMonitoramentoViagens::enviarPedido(int AIdAPI, const QString& ARecurso)
{
    // The start line is shown by hand because the weight query runs before the request is
    // described.
    exibirLog(QStringLiteral("Enviando Pedido"), clBlack);
    // Q_Peso is opened for this order alone, as openQuerys does not cover it. If it yields no row,
    // the weight goes as an empty text.
    Q_Peso->Close();
    Q_Peso->ParamByName(QStringLiteral("codigo_empresa")).AsInteger(vCodigoEmpresa);
    Q_Peso->ParamByName(QStringLiteral("sequencial_pedido")).AsFloat(vSequencialPedido);
    Q_Peso->Open();
    // Both weights of the order are the first product group's weight: the groups carry no
    // net weight of their own.
    const QString peso = VazioRavex(Q_Peso, "PESO_BRUTO") ? QString() : QString::number(Q_Peso->FieldByName(QStringLiteral("PESO_BRUTO")).AsFloat(), 'f', 2);
    // Moments are turned into text before the request is prepared, and the body captures the
    // finished texts.
    const QString estimativa = DataRavex(Q_Pedido, "DATA_ENTREGA");
    const QString dataPedido = DataRavex(Q_Pedido, "DATA_EMISSAO");
    TOperacaoRavex o;
    o.nome = QStringLiteral("enviarPedido");
    // Copies the prepared texts and reads the rest from Q_Pedido when called. The dispatcher
    // opened that query again after the client was registered, so pontoReferenciaId is present
    // even when the client was new.
    o.corpo = [=, this] {
        TJSONObject b;
        b.AddPair(QStringLiteral("numero"), CampoRavex(Q_Pedido, "SEQUENCIAL_PEDIDO"));
        b.AddPair(QStringLiteral("estimativaEntrega"), estimativa);
        b.AddPair(QStringLiteral("dataPedido"), dataPedido);
        b.AddPair(QStringLiteral("pesoBruto"), peso);
        b.AddPair(QStringLiteral("pesoLiquido"), peso);
        b.AddPair(QStringLiteral("valorPedido"), ComPontoRavex(CampoRavex(Q_Pedido, "VALOR")));
        b.AddPair(QStringLiteral("observacoes"), CampoRavex(Q_Pedido, "OBSERVACAO"));
        // The unit comes from the company's parameters and not from the order, so Q_Parametros has
        // to be open.
        b.AddPair(QStringLiteral("unidadeId"), CampoRavex(Q_Parametros, "id_empresa_ravex"));
        b.AddPair(QStringLiteral("pontoReferenciaId"), CampoRavex(Q_Pedido, "PONTOREFERENCIAID"));
        return b.ToString();
    };
    o.grava = [this](const QString& id) { Executa(QString::fromUtf8(RavexSQL::kPedidoId), {{"id", IdRavex(id)}, {"sequencial_pedido", vSequencialPedido}}); };
    // No success line is set here; the dispatcher announces the order once its items are through
    // as well. The log row is still written, keyed by the new id.
    o.textoLog = QStringLiteral("Confirmação de Envio do Pedido Concluído");
    o.textoFalha = QStringLiteral("Envio de Pedido Pendente");
    o.mensagemFalha = QStringLiteral("Atenção! Falha no Envio do Pedido - ");
    o.caudaFalha = QStringLiteral(", verique no console de integração");
    o.fim = TOperacaoRavex::Retorna;
    return OperacaoRavex(AIdAPI, ARecurso, o);
}

bool TF_IntegracaoMonitoramentoViagens::enviarItensPedido(int AIdAPI, const QString& ARecurso)
{
    // Sends one item beneath its order. The current row of Q_ItemPedido must already show the
    // Ravex ids of the order and the product, which is the case only after the dispatcher's second
    // opening of the items.
    const QString item = TextoChaveRavex(vSequencialItemPedido);
    TOperacaoRavex o;
    o.inicio = QStringLiteral("Enviando Item: ") + item;
    o.nome = QStringLiteral("enviarItensPedido");
    const QString pedidoRavex = CampoRavex(Q_ItemPedido, "ped_integracao_ravex");
    // The order's Ravex id takes the place of :id_pedido. It is copied from the item's row, so
    // order and item cannot drift apart.
    o.endereco = [pedidoRavex](const QString& r) { return TrocaRavex(r, QStringLiteral(":id_pedido"), pedidoRavex); };
    o.corpo = [this] {
        TJSONObject b;
        b.AddPair(QStringLiteral("quantidade"), CampoRavex(Q_ItemPedido, "QUANTIDADE"));
        b.AddPair(QStringLiteral("valorUnitario"), ComPontoRavex(CampoRavex(Q_ItemPedido, "VALOR_UNITARIO")));
        b.AddPair(QStringLiteral("produtoId"), CampoRavex(Q_ItemPedido, "prod_integracao_ravex"));
        return b.ToString();
    };
    o.grava = [this](const QString& id) {
        Executa(QString::fromUtf8(RavexSQL::kItemPedidoId), {{"id", IdRavex(id)}, {"sequencial_item_pedido", vSequencialItemPedido}});
    };
    o.linhaSucesso = QStringLiteral("Itens do Pedido: ") + item + QStringLiteral(" enviado com sucesso...");
    o.textoLog = QStringLiteral("Confirmação de Envio de Itens do Pedido Concluído");
    o.chaveLog = [item](const QString&) { return item; };
    // A refused item prints nothing but returns false, so the dispatcher stops before it marks the
    // order as integrated. The items accepted earlier keep their ids.
    o.recusa = TOperacaoRavex::Quieto;
    o.resultadoRecusa = false;
    o.textoFalha = QStringLiteral("Envio de Itens do Pedido Pendente");
    o.mensagemFalha = QStringLiteral("Atenção! Falha no Envio de Itens do Pedido - ");
    o.caudaFalha = QStringLiteral(", verifique no console de integração");
    o.fim = TOperacaoRavex::Retorna;
    return OperacaoRavex(AIdAPI, ARecurso, o);
}

// ---------------------------------------------------------------- vehicles, their types and carriers

bool TF_IntegracaoMonitoramentoViagens::enviarTipoVeiculo(int AIdAPI, const QString& ARecurso)
{
    // Uses the strict defaults: a refusal is handled as a failure, and a failure aborts. The
    // vehicle cannot be registered without its type's id, so nothing later in the load's send
    // should run after one.
    TOperacaoRavex o;
    o.inicio = QStringLiteral("Enviando Tipo Veículo...");
    o.nome = QStringLiteral("enviarTipoVeiculo");
    o.corpo = [this] {
        TJSONObject b;
        b.AddPair(QStringLiteral("nome"), CampoRavex(Q_TipoVeiculo, "nome"));
        b.AddPair(QStringLiteral("peso"), CampoRavex(Q_TipoVeiculo, "peso"));
        b.AddPair(QStringLiteral("cubagem"), CampoRavex(Q_TipoVeiculo, "cubagem"));
        b.AddPair(QStringLiteral("tara"), CampoRavex(Q_TipoVeiculo, "tara"));
        b.AddPair(QStringLiteral("descricao"), QString());
        b.AddPair(QStringLiteral("ehCavalo"), false);
        return b.ToString();
    };
    // The type's code is copied as text before the send and serves both as the row to update and
    // as the key of the log row.
    const QString tipo = CampoRavex(Q_TipoVeiculo, "codigo_tipo");
    // The id belongs to the type, so other vehicles of the same type find it and skip this send.
    o.grava = [tipo](const QString& id) { Executa(QString::fromUtf8(RavexSQL::kTipoFrotaId), {{"id", IdRavex(id)}, {"codigo_tipo", tipo}}); };
    o.linhaSucesso = QStringLiteral("Tipo Veículo enviado com sucesso...");
    o.textoLog = QStringLiteral("Envio de Tipo Veículo Concluído");
    o.chaveLog = [tipo](const QString&) { return tipo; };
    o.textoFalha = QStringLiteral("Envio de Tipo Veículo Pendente");
    o.mensagemFalha = QStringLiteral("Atenção! Falha no Envio do Tipo Veículo - ");
    o.caudaFalha = QStringLiteral(", verifique no console de integração");
    return OperacaoRavex(AIdAPI, ARecurso, o);
}

bool TF_IntegracaoMonitoramentoViagens::localizarTransportadora(int AIdAPI, const QString& ARecurso)
{
    // Asks Ravex for a carrier by the owner's document and keeps the id it returns. It has three
    // outcomes: found sets vExisteTransportadora, not found returns true with the flag still
    // false, and a failed send aborts. The caller must test the flag to tell the first two apart.
    TOperacaoRavex o;
    o.inicio = QStringLiteral("Localizando Transportadora...");
    o.nome = QStringLiteral("localizarTransportadora");
    o.metodo = TRESTRequestMethod::rmGET;
    const QString documento = CampoRavex(Q_TipoVeiculo, "CNPJ_CPF");
    // The document is added to the end of the registered address and encoded, as a CNPJ may be
    // stored with its slash, which would otherwise read as another part of the path.
    o.endereco = [documento](const QString& r) { return r + UrlEncode(documento); };
    o.chave = QStringLiteral("id");
    // The owner's code is taken from Q_Veiculo while the document comes from Q_TipoVeiculo; both
    // have to be open on the same vehicle.
    const QString proprietario = CampoRavex(Q_Veiculo, "codigo_proprietario");
    // The flag is raised first, then the id is stored. As this runs only for an accepted reply,
    // the flag cannot be true without an answer from Ravex.
    o.grava = [this, proprietario](const QString& id) {
        vExisteTransportadora = true;
        Executa(QString::fromUtf8(RavexSQL::kProprietarioId), {{"id", IdRavex(id)}, {"codigo_proprietario", proprietario}});
    };
    o.linhaSucesso = QStringLiteral("Atualização Transportadora enviado com sucesso...");
    o.chaveLog = [proprietario](const QString&) { return proprietario; };
    o.recusa = TOperacaoRavex::Quieto;
    o.textoFalha = QStringLiteral("Consulta de Transportadora Pendente");
    o.mensagemFalha = QStringLiteral("Atenção! Falha na Consulta da Transportadora - ");
    o.caudaFalha = QStringLiteral(", verifique no console de integração");
    // Cleared before the request, so a carrier found for an earlier vehicle does not count for
    // this one, whoever calls the search.
    vExisteTransportadora = false;
    return OperacaoRavex(AIdAPI, ARecurso, o);
}

bool TF_IntegracaoMonitoramentoViagens::enviarVeiculoRavex(int AIdAPI, const QString& ARecurso)
{
    // Registers the vehicle under the Ravex ids of its carrier and type, both read from Q_Veiculo.
    // OperacaoEnviaCarga opens that query again just before this call, since an earlier opening
    // would lack ids stored in the meantime. The strict defaults apply: a refusal or a failure
    // aborts.
    TOperacaoRavex o;
    o.inicio = QStringLiteral("Enviando Veículo");
    o.nome = QStringLiteral("enviarVeiculo");
    o.corpo = [this] {
        TJSONObject b;
        b.AddPair(QStringLiteral("transportadoraId"), CampoRavex(Q_Veiculo, "transportadorid"));
        b.AddPair(QStringLiteral("tipoVeiculoId"), CampoRavex(Q_Veiculo, "tipoVeiculoId"));
        b.AddPair(QStringLiteral("frota"), CampoRavex(Q_Veiculo, "frota"));
        b.AddPair(QStringLiteral("placa"), CampoRavex(Q_Veiculo, "placa"));
        b.AddPair(QStringLiteral("peso"), ComPontoRavex(CampoRavex(Q_Veiculo, "peso")));
        b.AddPair(QStringLiteral("cubagem"), CampoRavex(Q_Veiculo, "cubagem"));
        b.AddPair(QStringLiteral("tara"), ComPontoRavex(CampoRavex(Q_Veiculo, "tara")));
        b.AddPair(QStringLiteral("eixos"), CampoRavex(Q_Veiculo, "tipo_rodado"));
        b.AddPair(QStringLiteral("spot"), false);
        b.AddPair(QStringLiteral("estrangeiro"), false);
        return b.ToString();
    };
    // Copied before the send, so the id is stored on the vehicle that was described even if the
    // query moves.
    const QString equipamento = CampoRavex(Q_Veiculo, "CODIGO_EQUIPAMENTO");
    o.grava = [equipamento](const QString& id) {
        Executa(QString::fromUtf8(RavexSQL::kEquipamentoId), {{"id", IdRavex(id)}, {"codigo_equipamento", equipamento}});
    };
    o.linhaSucesso = QStringLiteral("Veículo enviado com sucesso...");
    o.chaveLog = [equipamento](const QString&) { return equipamento; };
    o.textoFalha = QStringLiteral("Envio de Veículo Pendente");
    o.mensagemFalha = QStringLiteral("Atenção! Falha no Envio do Veículo - ");
    o.caudaFalha = QStringLiteral(", verifique no console de integração");
    return OperacaoRavex(AIdAPI, ARecurso, o);
}

bool TF_IntegracaoMonitoramentoViagens::alterarVeiculoRavex(int AIdAPI, const QString& ARecurso)
{
    // Updates a vehicle that Ravex already knows, with a PUT to its own entry. The plate and the
    // carrier are not part of this body. Q_Veiculo must show an equipamentoId, because the address
    // is formed from it.
    TOperacaoRavex o;
    o.inicio = QStringLiteral("Enviando Atualização Veículo...");
    o.nome = QStringLiteral("alterarVeiculo");
    o.metodo = TRESTRequestMethod::rmPUT;
    // The vehicle is addressed by its own Ravex id.
    const QString veiculoRavex = CampoRavex(Q_Veiculo, "equipamentoId");
    o.endereco = [veiculoRavex](const QString& r) { return r + UrlEncode(veiculoRavex); };
    o.corpo = [this] {
        TJSONObject b;
        b.AddPair(QStringLiteral("tipoVeiculoId"), CampoRavex(Q_Veiculo, "tipoVeiculoId"));
        b.AddPair(QStringLiteral("frota"), CampoRavex(Q_Veiculo, "frota"));
        b.AddPair(QStringLiteral("peso"), CampoRavex(Q_Veiculo, "peso"));
        b.AddPair(QStringLiteral("cubagem"), CampoRavex(Q_Veiculo, "cubagem"));
        b.AddPair(QStringLiteral("tara"), CampoRavex(Q_Veiculo, "tara"));
        b.AddPair(QStringLiteral("spot"), true);
        return b.ToString();
    };
    const QString equipamento = CampoRavex(Q_Veiculo, "CODIGO_EQUIPAMENTO");
    // The id in the reply is written back over the stored one, by the same update that a first
    // registration uses.
    o.grava = [equipamento](const QString& id) {
        Executa(QString::fromUtf8(RavexSQL::kEquipamentoId), {{"id", IdRavex(id)}, {"codigo_equipamento", equipamento}});
    };
    o.linhaSucesso = QStringLiteral("Veículo enviado com sucesso...");
    o.chaveLog = [equipamento](const QString&) { return equipamento; };
    o.textoFalha = QStringLiteral("Atualização de Veículo Pendente");
    o.mensagemFalha = QStringLiteral("Atenção! Falha na Atualização do Veículo - ");
    o.caudaFalha = QStringLiteral(", verifique no console de integração");
    return OperacaoRavex(AIdAPI, ARecurso, o);
}

// ---------------------------------------------------------------- the billed trip

namespace {
// A moment of the database as Ravex reads it (see IsoRavex).
QString MomentoRavex(TDateTime t) { return IsoRavex(t.ToQDateTime()); }
}  // namespace

void TF_IntegracaoMonitoramentoViagens::PosicionaNotaRavex(double idNotaFiscal)
{
    // Opens the invoices afresh and walks to the one asked for. If it is no longer among them, the
    // query ends at Eof, so a caller that cannot be sure of finding it has to test Eof before
    // reading a field.
    Q_NotasFiscais->Close();
    Q_NotasFiscais->ParamByName(QStringLiteral("sequencial_romaneio")).AsFloat(vSequencialRomaneio);
    Q_NotasFiscais->ParamByName(QStringLiteral("codigo_empresa")).AsInteger(vCodigoEmpresa);
    Q_NotasFiscais->Open();
    while (!Q_NotasFiscais->Eof() && Q_NotasFiscais->FieldByName(QStringLiteral("id_nota_fiscal")).AsFloat() != idNotaFiscal) Q_NotasFiscais->Next();
}

void TF_IntegracaoMonitoramentoViagens::OperacaoEnviaViagemRavex(int AIdAPI)
{
    // Sends a load list's billed trip from the top down: the trip, its deliveries, its invoices
    // and their items. Each level's address contains the ids of the levels above, so the queries
    // are opened again between levels. Levels already registered are passed over, which lets a
    // later press finish an interrupted send. vErro stops the run between levels when an operation
    // returned true but left the flag set.
    Q_ViagemFaturada->Close();
    Q_ViagemFaturada->ParamByName(QStringLiteral("sequencial_romaneio")).AsFloat(vSequencialRomaneio);
    Q_ViagemFaturada->ParamByName(QStringLiteral("codigo_empresa")).AsInteger(vCodigoEmpresa);
    Q_ViagemFaturada->Open();
    // The search stores nothing; whether the trip has to be sent is decided by the id on the load
    // list. It returns false on a failed send, while a trip that is not found only prints a line.
    if (!localizarViagemFaturadaIdentificador(AIdAPI, QStringLiteral("localizarViagemFaturadaIdentificador"))) return;
    // kViagemFaturada turns a missing trip id into 0, so 0 means not yet sent. The null test also
    // covers a load list for which the query gave no row.
    const bool semViagem = VazioRavex(Q_ViagemFaturada, "id_monitoramento") || Q_ViagemFaturada->FieldByName(QStringLiteral("id_monitoramento")).AsFloat() == 0;
    if (semViagem) {
        if (!enviarViagemFaturada(AIdAPI, QStringLiteral("enviarViagemFaturada"))) return;
    } else {
        exibirLog(QStringLiteral("Viagem já está integrado com Ravex"), clHighlight);
    }
    // A trip that Ravex refuses returns true from enviarViagemFaturada but sets vErro. Without
    // this test the deliveries would be sent with no trip to belong to.
    if (vErro) return;
    // Reads the trip id that was just stored, which localizarEntrega and enviarEntrega put into
    // their addresses, and opens the deliveries and invoices with it.
    openQuerys(QStringLiteral("MonitoramentoRavex"));
    // The deliveries, as the trip now stands at Ravex.
    for (; !Q_Entregas->Eof(); Q_Entregas->Next()) {
        // Names the order on which enviarEntrega stores the delivery's id, so it has to follow the
        // cursor row by row.
        vSequencialPedido = Q_Entregas->FieldByName(QStringLiteral("sequencial_pedido")).AsFloat();
        const QString pedido = TextoChaveRavex(vSequencialPedido);
        exibirLog(QStringLiteral("Localizando Entrega: ") + pedido, clBlack);
        // A delivery that Ravex does not have yet returns true here, as that is the normal case
        // before the first send; only a failed send or a refused check ends the run.
        if (!localizarEntrega(AIdAPI, QStringLiteral("localizarEntrega"))) return;
        exibirLog(QStringLiteral("Enviando Entrega"), clBlack);
        if (VazioRavex(Q_Entregas, "id_entrega_monitoramento") && !vErro) {
            exibirLog(QStringLiteral("Entrega do pedido: ") + pedido, clBlack);
            if (!enviarEntrega(AIdAPI, QStringLiteral("enviarEntregas"))) return;
        } else if (vSequencialPedido == 0) {
            exibirLog(QStringLiteral("Entrega já está integrado com Ravex"), clHighlight);
        } else {
            exibirLog(QStringLiteral("Entrega do pedido: ") + pedido + QStringLiteral(" já está integrado com Ravex"), clHighlight);
        }
    }
    // Invoices are filed under their deliveries, so none is sent after a delivery was refused.
    if (vErro) return;
    // Opened again so the invoices show the delivery ids stored in the loop above, which they
    // carry as numeroPedido.
    openQuerys(QStringLiteral("MonitoramentoRavex"));
    exibirLog(QStringLiteral("Enviando Notas Fiscais"), clBlack);
    // The invoices by their keys: each send reopens the queries, and each invoice is
    // read again on its own row.
    std::vector<double> notas;
    // An invoice shared by two outgoing notes appears twice in this list. On the second pass its
    // id is already there, so only its items are checked and it is not sent again.
    for (; !Q_NotasFiscais->Eof(); Q_NotasFiscais->Next()) notas.push_back(Q_NotasFiscais->FieldByName(QStringLiteral("id_nota_fiscal")).AsFloat());
    for (const double nota : notas) {
        PosicionaNotaRavex(nota);
        // An invoice that left the result since the list was made, for instance because it is no
        // longer authorised, is passed over.
        if (Q_NotasFiscais->Eof()) continue;
        // enviarNotasFiscais stores the new id by this key and uses it to find its row again, so
        // it is set before the call.
        vSequencialNota = nota;
        const QString documento = QStringLiteral("Nota Fiscal Documento: ") + CampoRavex(Q_NotasFiscais, "numero") + QStringLiteral(" Série: ")
                                  + CampoRavex(Q_NotasFiscais, "serie");
        if (VazioRavex(Q_NotasFiscais, "id_monitoramento_nota")) {
            exibirLog(documento, clBlack);
            if (!enviarNotasFiscais(AIdAPI, QStringLiteral("enviarNotasFiscais"))) return;
            // The items of a new invoice are sent inside enviarNotasFiscais; the check further
            // down is for invoices registered in an earlier run.
            continue;
        }
        exibirLog(documento + QStringLiteral(" já está integrado com Ravex"), clHighlight);
        // An invoice can have its id while some items have none, if an earlier run stopped between
        // them. The items are therefore read and checked one by one even though the invoice is not
        // sent again.
        Q_ItensNotasFiscais->Close();
        Q_ItensNotasFiscais->ParamByName(QStringLiteral("id_nota_fiscal")).AsFloat(nota);
        Q_ItensNotasFiscais->ParamByName(QStringLiteral("sequencial_romaneio")).AsFloat(vSequencialRomaneio);
        Q_ItensNotasFiscais->ParamByName(QStringLiteral("codigo_empresa")).AsInteger(vCodigoEmpresa);
        Q_ItensNotasFiscais->Open();
        exibirLog(QStringLiteral("Verificando Itens Pendentes de Nota Fiscal Integrada"), clBlack);
        for (; !Q_ItensNotasFiscais->Eof(); Q_ItensNotasFiscais->Next()) {
            const QString item = CampoRavex(Q_ItensNotasFiscais, "id_item_nota");
            if (VazioRavex(Q_ItensNotasFiscais, "id_integracao_monitoramento")) {
                // Tells enviarItensNotasFiscais which row takes the id. The body comes from the
                // current row, and the invoice ids from Q_NotasFiscais, which still stands on this
                // invoice.
                vSequencialItemNota = Q_ItensNotasFiscais->FieldByName(QStringLiteral("id_item_nota")).AsFloat();
                exibirLog(QStringLiteral("Item Nota Fiscal: ") + item, clBlack);
                // False means the send failed, and the run ends; a refused item returns true and
                // the next one is tried.
                if (!enviarItensNotasFiscais(AIdAPI, QStringLiteral("enviarItensNotasFiscais"))) return;
            } else {
                exibirLog(QStringLiteral("Item Nota Fiscal: ") + item + QStringLiteral(" já está integrado com Ravex"), clHighlight);
            }
        }
    }
    exibirLog(QStringLiteral("Notas Fiscal Concluída"), clGreen);
}

bool TF_IntegracaoMonitoramentoViagens::localizarViagemFaturadaIdentificador(int AIdAPI, const QString& ARecurso)
{
    // Asks Ravex for the trip by the load list's number. It is in the flag style that sends even
    // if a check failed, so a missing setting leaves vErro set and the request is still attempted.
    // Nothing is stored from the reply; an accepted answer only shows its line and writes a log
    // row keyed by the load list.
    TOperacaoRavex o;
    o.inicio = QStringLiteral("Localizando Viagem Faturada");
    o.nome = QStringLiteral("localizarViagemFaturadaIdentificador");
    o.checagemMarca = true;
    o.enviaMesmoAssim = true;
    o.metodo = TRESTRequestMethod::rmGET;
    const QString identificador = CampoRavex(Q_ViagemFaturada, "identificador");
    // An empty address stays empty; adding the number to it would produce an address made of the
    // number alone.
    o.endereco = [identificador](const QString& r) { return r.isEmpty() ? r : r + UrlEncode(identificador); };
    o.linhaSucesso = QStringLiteral("Viagem Faturada encontrada");
    o.textoLog = QStringLiteral("Localiza Viagem Faturada");
    o.chaveLog = [identificador](const QString&) { return identificador; };
    // A trip that is not found is no error: the line is shown, vErro is left alone, and the
    // dispatcher can go on to create the trip.
    o.recusa = TOperacaoRavex::Linha;
    o.linhaRecusa = QStringLiteral("Viagem Faturada não encontrada");
    o.textoFalha = QStringLiteral("Localiza Viagem Faturada Pendente");
    o.mensagemFalha = QStringLiteral("Atenção! Falha no Localiza Viagem Faturada - ");
    o.caudaFalha = QStringLiteral(", verifique no console de integração");
    o.fim = TOperacaoRavex::Marca;
    return OperacaoRavex(AIdAPI, ARecurso, o);
}

bool TF_IntegracaoMonitoramentoViagens::enviarViagemFaturada(int AIdAPI, const QString& ARecurso)
{
    // The trip is planned from now to a day ahead, by the server's clock.
    const TDateTime agora = DataServidor();
    const QString inicio = MomentoRavex(agora);
    // TDateTime counts in days, so 1.0 is exactly one day. Both ends are worked out before the
    // request, and the DATA_SAIDA estimates that the query also offers are not used.
    const QString fim = MomentoRavex(DataServidor() + 1.0);
    TOperacaoRavex o;
    o.inicio = QStringLiteral("Enviando Viagem Faturada");
    o.nome = QStringLiteral("enviarViagemFaturada");
    o.checagemMarca = true;
    o.enviaMesmoAssim = true;
    // Reads the single row of Q_ViagemFaturada. Weights and the value go through ComPontoRavex
    // because the database layer may write them with a comma, as in "1520,75", which is sent as
    // "1520.75".
    o.corpo = [this, inicio, fim] {
        TQuery* q = Q_ViagemFaturada;
        TJSONObject b;
        b.AddPair(QStringLiteral("identificador"), CampoRavex(q, "identificador"));
        b.AddPair(QStringLiteral("estimativaInicio"), inicio);
        b.AddPair(QStringLiteral("estimativaFim"), fim);
        b.AddPair(QStringLiteral("temperaturaMinima"), CampoRavex(q, "temperaturaminima"));
        b.AddPair(QStringLiteral("temperaturaMaxima"), CampoRavex(q, "temperaturamaxima"));
        b.AddPair(QStringLiteral("produto"), QString());
        b.AddPair(QStringLiteral("observacoes"), QString());
        b.AddPair(QStringLiteral("tipo"), CampoRavex(q, "tipo"));
        b.AddPair(QStringLiteral("pesoBrutoTotal"), ComPontoRavex(CampoRavex(q, "pesobrutototal")));
        b.AddPair(QStringLiteral("pesoLiquidoTotal"), ComPontoRavex(CampoRavex(q, "pesoliquidototal")));
        b.AddPair(QStringLiteral("valor"), ComPontoRavex(CampoRavex(q, "valor")));
        b.AddPair(QStringLiteral("numeroOrdemCarregamento"), QString());
        b.AddPair(QStringLiteral("kmEstimado"), CampoRavex(q, "kmestimado"));
        b.AddPair(QStringLiteral("quantidadeCaixas"), CampoRavex(q, "quantidadecaixas"));
        b.AddPair(QStringLiteral("possuiOrdemEspecial"), false);
        b.AddPair(QStringLiteral("divisaoEmpresarial"), CampoRavex(q, "divisaoempresarial"));
        b.AddPair(QStringLiteral("computarIndicador"), true);
        b.AddPair(QStringLiteral("origemId"), CampoRavex(q, "origemid"));
        b.AddPair(QStringLiteral("destinoId"), CampoRavex(q, "destinoid"));
        b.AddPair(QStringLiteral("tabelaFreteId"), CampoRavex(q, "tabelafreteid"));
        b.AddPair(QStringLiteral("motoristaId"), CampoRavex(q, "motoristaid"));
        b.AddPair(QStringLiteral("embarcadorId"), CampoRavex(q, "Id_Embarcador_Ravex"));
        b.AddPair(QStringLiteral("unidadeId"), CampoRavex(q, "unidadeid"));
        b.AddPair(QStringLiteral("cooperativaId"), CampoRavex(q, "cooperativaid"));
        b.AddPair(QStringLiteral("transportadoraId"), CampoRavex(q, "transportadoraid"));
        b.AddPair(QStringLiteral("veiculoId"), CampoRavex(q, "veiculoid"));
        b.AddPair(QStringLiteral("viagemPlanejadaId"), CampoRavex(q, "viagemplanejadaid"));
        b.AddPair(QStringLiteral("projetoId"), CampoRavex(q, "projetoID"));
        return b.ToString();
    };
    // The trip's id goes on the load list, where kViagemFaturada shows it as id_monitoramento and
    // kNotasFiscais as id_viagem_monitoramento.
    o.grava = [this](const QString& id) {
        Executa(QString::fromUtf8(RavexSQL::kRomaneioViagemId), {{"id", IdRavex(id)}, {"sequencial_romaneio", vSequencialRomaneio}});
    };
    o.linhaSucesso = QStringLiteral("Viagem Faturada enviada com sucesso");
    o.textoLog = QStringLiteral("Confirmação de Envio de Viagem Faturada Concluído");
    o.chaveLog = [](const QString&) { return QString(); };
    o.recusa = TOperacaoRavex::Linha;
    // A refusal shows the reply itself and sets vErro, yet returns true. The caller therefore has
    // to look at vErro before it goes on to the deliveries.
    o.linhaRecusaResposta = true;
    o.textoFalha = QStringLiteral("Envio de Viagem Faturada Pendente");
    o.mensagemFalha = QStringLiteral("Atenção! Falha no Envio de Viagem Faturada - ");
    o.caudaFalha = QStringLiteral(", verique no console de integração");
    o.fim = TOperacaoRavex::Marca;
    return OperacaoRavex(AIdAPI, ARecurso, o);
}

bool TF_IntegracaoMonitoramentoViagens::localizarEntrega(int AIdAPI, const QString& ARecurso)
{
    // Searches the delivery by the trip's Ravex id and the client's reference point. It reads the
    // current row of Q_Entregas and the trip from Q_ViagemFaturada, which must have been opened
    // after the trip id was stored. Nothing is saved from the reply, and a delivery that is not
    // found still returns true.
    TOperacaoRavex o;
    o.nome = QStringLiteral("localizarEntrega");
    o.checagemMarca = true;
    o.enviaMesmoAssim = true;
    o.metodo = TRESTRequestMethod::rmGET;
    const QString viagem = CampoRavex(Q_ViagemFaturada, "id_monitoramento");
    const QString ponto = CampoRavex(Q_Entregas, "pontoReferenciaID");
    // Neither marker is the beginning of the other, so the order of the two replacements does not
    // change the address.
    o.endereco = [viagem, ponto](const QString& r) {
        return TrocaRavex(TrocaRavex(r, QStringLiteral(":id_viagem_monitoramento"), viagem), QStringLiteral(":id_integracao_ravex_pedido"), ponto);
    };
    o.linhaSucesso = QStringLiteral("Entrega encontrada");
    o.textoLog = QStringLiteral("Localiza Entrega");
    const QString chave = CampoRavex(Q_ViagemFaturada, "identificador");
    o.chaveLog = [chave](const QString&) { return chave; };
    o.recusa = TOperacaoRavex::Linha;
    o.linhaRecusa = QStringLiteral("Entrega não encontrada");
    o.textoFalha = QStringLiteral("Localiza Entrega Pendente");
    o.mensagemFalha = QStringLiteral("Atenção! Falha no Localiza Entrega - ");
    o.caudaFalha = QStringLiteral(", verifique no console de integração");
    o.fim = TOperacaoRavex::Marca;
    return OperacaoRavex(AIdAPI, ARecurso, o);
}

bool TF_IntegracaoMonitoramentoViagens::enviarEntrega(int AIdAPI, const QString& ARecurso)
{
    // Creates the delivery of the current order beneath the trip and stores its id on PEDIDO by
    // vSequencialPedido. A refusal sets vErro and returns true, which lets the dispatcher finish
    // its walk and then stop before the invoices.
    TOperacaoRavex o;
    o.nome = QStringLiteral("enviarEntrega");
    o.checagemMarca = true;
    o.enviaMesmoAssim = true;
    const QString viagem = CampoRavex(Q_ViagemFaturada, "id_monitoramento");
    o.endereco = [viagem](const QString& r) { return TrocaRavex(r, QStringLiteral(":id_viagem_monitoramento"), viagem); };
    o.corpo = [this] {
        TQuery* q = Q_Entregas;
        TJSONObject b;
        b.AddPair(QStringLiteral("sequencia"), CampoRavex(q, "sequencia"));
        b.AddPair(QStringLiteral("quantidadeEstimadaNotasFiscais"), CampoRavex(q, "quantidadeestimadanotasfiscais"));
        b.AddPair(QStringLiteral("latitude"), CampoRavex(q, "latitude"));
        b.AddPair(QStringLiteral("longitude"), CampoRavex(q, "longitude"));
        // The estimates are sent as JSON nulls and not as empty texts, so the members are present
        // but hold no date.
        b.AddPair(QStringLiteral("dataEstimadaInicioEntrega"), QJsonValue(QJsonValue::Null));
        b.AddPair(QStringLiteral("dataEstimadaFimEntrega"), QJsonValue(QJsonValue::Null));
        // The weights are sums over the order's invoices and are null, hence sent as empty texts,
        // when the order has none.
        b.AddPair(QStringLiteral("pesoBruto"), ComPontoRavex(CampoRavex(q, "peso_bruto")));
        b.AddPair(QStringLiteral("pesoLiquido"), ComPontoRavex(CampoRavex(q, "peso_liquido")));
        b.AddPair(QStringLiteral("cubagem"), 0);
        b.AddPair(QStringLiteral("tipoCliente"), CampoRavex(q, "tipocliente"));
        b.AddPair(QStringLiteral("cidade"), CampoRavex(q, "cidade"));
        b.AddPair(QStringLiteral("bairro"), CampoRavex(q, "bairro"));
        b.AddPair(QStringLiteral("pontoReferenciaId"), CampoRavex(q, "pontoReferenciaID"));
        b.AddPair(QStringLiteral("agendamentoDataHora"), QJsonValue(QJsonValue::Null));
        return b.ToString();
    };
    o.grava = [this](const QString& id) {
        Executa(QString::fromUtf8(RavexSQL::kPedidoEntregaId), {{"id", IdRavex(id)}, {"sequencial_pedido", vSequencialPedido}});
    };
    o.linhaSucesso = QStringLiteral("Entrega enviada com sucesso");
    o.textoLog = QStringLiteral("Confirmação de Envio de Entrega Concluído");
    // Taken from the member the caller has just set, so the log row of a delivery is keyed by our
    // order number and not by the Ravex id.
    const QString pedido = TextoChaveRavex(vSequencialPedido);
    o.chaveLog = [pedido](const QString&) { return pedido; };
    o.recusa = TOperacaoRavex::Linha;
    o.linhaRecusaResposta = true;
    o.textoFalha = QStringLiteral("Envio de Entrega Pendente");
    o.mensagemFalha = QStringLiteral("Atenção! Falha no Envio de Entrega - ");
    o.caudaFalha = QStringLiteral(", verique no console de integração");
    o.fim = TOperacaoRavex::Marca;
    return OperacaoRavex(AIdAPI, ARecurso, o);
}

bool TF_IntegracaoMonitoramentoViagens::enviarNotasFiscais(int AIdAPI, const QString& ARecurso)
{
    // Works in two stages: it sends the invoice and stores its id, then reads its row again and
    // sends the items beneath it. False means that the invoice itself did not go. Trouble with an
    // item still returns true, because the invoice is registered by then and its remaining items
    // can be taken up by a later press.
    TOperacaoRavex o;
    o.nome = QStringLiteral("enviarNotasFiscais");
    // The invoice goes under its own trip and its own order's delivery.
    const QString viagem = CampoRavex(Q_NotasFiscais, "id_viagem_monitoramento");
    const QString entrega = CampoRavex(Q_NotasFiscais, "numeroPedido");
    o.endereco = [viagem, entrega](const QString& r) {
        return TrocaRavex(TrocaRavex(r, QStringLiteral(":id_viagem_monitoramento"), viagem), QStringLiteral(":id_entrega_monitoramento"), entrega);
    };
    // Reads the current row of Q_NotasFiscais, on which PosicionaNotaRavex has placed it. Column
    // names and JSON members differ in places, as tipoOcorrencia goes out as tipoOperacao, so a
    // rename in the SQL has to be followed here.
    o.corpo = [this] {
        TQuery* q = Q_NotasFiscais;
        TJSONObject b;
        b.AddPair(QStringLiteral("sequencia"), CampoRavex(q, "Sequencia"));
        b.AddPair(QStringLiteral("numero"), CampoRavex(q, "numero"));
        b.AddPair(QStringLiteral("serie"), CampoRavex(q, "serie"));
        b.AddPair(QStringLiteral("tipoOperacao"), CampoRavex(q, "tipoOcorrencia"));
        b.AddPair(QStringLiteral("estimativaInicio"), QJsonValue(QJsonValue::Null));
        b.AddPair(QStringLiteral("estimativaFim"), QJsonValue(QJsonValue::Null));
        b.AddPair(QStringLiteral("pesoBruto"), ComPontoRavex(CampoRavex(q, "pesoBruto")));
        b.AddPair(QStringLiteral("pesoLiquido"), ComPontoRavex(CampoRavex(q, "pesoLiquido")));
        b.AddPair(QStringLiteral("cubagem"), 0);
        b.AddPair(QStringLiteral("valor"), ComPontoRavex(CampoRavex(q, "valor")));
        b.AddPair(QStringLiteral("quantidadeCaixas"), ComPontoRavex(CampoRavex(q, "quantidadeCaixas")));
        b.AddPair(QStringLiteral("observacoes"), QJsonValue(QJsonValue::Null));
        b.AddPair(QStringLiteral("numeroOrdem"), QJsonValue(QJsonValue::Null));
        b.AddPair(QStringLiteral("ordemEspecial"), false);
        // The three CT-e members go together or not at all. Without the test an invoice that has
        // no CT-e would send an empty number and date beside the value 0 that the query supplies.
        if (!VazioRavex(q, "numeroCte")) {
            b.AddPair(QStringLiteral("numeroCte"), CampoRavex(q, "numeroCte"));
            b.AddPair(QStringLiteral("dataEmissaoCte"), DataRavex(q, "dataEmissaoCte"));
            b.AddPair(QStringLiteral("valorCte"), ComPontoRavex(CampoRavex(q, "valorCte")));
        }
        // The column is spelled remetendeId in kNotasFiscais while the JSON member is remetenteId.
        // Both spellings have to stay as they are for the lookup and for the request.
        b.AddPair(QStringLiteral("remetenteId"), CampoRavex(q, "remetendeId"));
        b.AddPair(QStringLiteral("quantidadeEstimadaItens"), ComPontoRavex(CampoRavex(q, "quantidadeEstimadaItens")));
        b.AddPair(QStringLiteral("gerenteId"), 0);
        b.AddPair(QStringLiteral("supervisorId"), 0);
        b.AddPair(QStringLiteral("vendedorId"), 0);
        b.AddPair(QStringLiteral("numeroPedido"), CampoRavex(q, "numeroPedido"));
        return b.ToString();
    };
    o.grava = [this](const QString& id) {
        Executa(QString::fromUtf8(RavexSQL::kNotaFiscalId), {{"id", IdRavex(id)}, {"id_nota_fiscal", vSequencialNota}});
    };
    o.linhaSucesso = QStringLiteral("Nota Fiscal enviada com sucesso");
    o.textoLog = QStringLiteral("Confirmação de Envio de Nota Fiscal Concluído");
    const QString nota = TextoChaveRavex(vSequencialNota);
    o.chaveLog = [nota](const QString&) { return nota; };
    o.textoFalha = QStringLiteral("Envio de Notas Fiscais Pendente");
    o.mensagemFalha = QStringLiteral("Atenção! Falha no Envio de Notas Fiscais - ");
    o.caudaFalha = QStringLiteral(", verique no console de integração");
    o.fim = TOperacaoRavex::Retorna;
    // Cleared so that a 200 left by the previous request cannot be taken for this one's in the
    // test after the send.
    vStatusCode = 0;
    if (!OperacaoRavex(AIdAPI, ARecurso, o)) return false;
    if (vStatusCode != 200 || VazioRavex(Q_NotasFiscais, "id_nota_fiscal")) return true;
    // The items go under the invoice just sent: its row is read again with its new id.
    openQuerys(QStringLiteral("MonitoramentoRavex"));
    // openQuerys has put the invoices back on the first row. Without this step the items would be
    // addressed under that row's delivery and invoice; it also brings in the invoice id stored a
    // moment ago.
    PosicionaNotaRavex(vSequencialNota);
    // The item query is not part of openQuerys, because it needs the invoice key besides the load
    // list and the company, so its three parameters are bound here.
    Q_ItensNotasFiscais->Close();
    Q_ItensNotasFiscais->ParamByName(QStringLiteral("id_nota_fiscal")).AsFloat(vSequencialNota);
    Q_ItensNotasFiscais->ParamByName(QStringLiteral("sequencial_romaneio")).AsFloat(vSequencialRomaneio);
    Q_ItensNotasFiscais->ParamByName(QStringLiteral("codigo_empresa")).AsInteger(vCodigoEmpresa);
    Q_ItensNotasFiscais->Open();
    exibirLog(QStringLiteral("Enviando Itens da Nota Fiscal"), clBlack);
    for (; !Q_ItensNotasFiscais->Eof(); Q_ItensNotasFiscais->Next()) {
        const QString item = CampoRavex(Q_ItensNotasFiscais, "id_item_nota");
        if (VazioRavex(Q_ItensNotasFiscais, "id_integracao_monitoramento")) {
            vSequencialItemNota = Q_ItensNotasFiscais->FieldByName(QStringLiteral("id_item_nota")).AsFloat();
            exibirLog(QStringLiteral("Item Nota Fiscal: ") + item, clBlack);
            // A failed item ends this invoice's items only. The function still returns true and
            // the dispatcher goes on with the next invoice; the items left without an id are found
            // by the pending check of a later press.
            if (!enviarItensNotasFiscais(AIdAPI, QStringLiteral("enviarItensNotasFiscais"))) break;
        } else {
            exibirLog(QStringLiteral("Item Nota Fiscal: ") + item + QStringLiteral(" já está integrado com Ravex"), clHighlight);
        }
    }
    return true;
}

bool TF_IntegracaoMonitoramentoViagens::enviarItensNotasFiscais(int AIdAPI, const QString& ARecurso)
{
    // Sends one item beneath trip, delivery and invoice. Two queries must be in position:
    // Q_NotasFiscais on the item's invoice, with its new id already read, and Q_ItensNotasFiscais
    // on the item. The id is stored by vSequencialItemNota, which the caller sets from that same
    // row.
    TOperacaoRavex o;
    o.nome = QStringLiteral("enviarItensNotasFiscais");
    // Under the trip, delivery and invoice ids of the item's own invoice.
    const QString viagem = CampoRavex(Q_NotasFiscais, "id_viagem_monitoramento");
    const QString entrega = CampoRavex(Q_NotasFiscais, "numeroPedido");
    const QString nota = CampoRavex(Q_NotasFiscais, "id_monitoramento_nota");
    // The three markers differ from their beginnings on, so none of the replacements can hit part
    // of another. The ids are copied beforehand and do not depend on the cursor during the send.
    o.endereco = [viagem, entrega, nota](const QString& r) {
        return TrocaRavex(TrocaRavex(TrocaRavex(r, QStringLiteral(":id_viagem_monitoramento"), viagem), QStringLiteral(":id_entrega_monitoramento"), entrega),
                          QStringLiteral(":id_integracao_monitoramento_nota"), nota);
    };
    // The product is named twice: by our own code as referenciaItem and by its Ravex id as
    // produtoId, which goes as an empty text for a product that was not registered.
    o.corpo = [this] {
        TQuery* q = Q_ItensNotasFiscais;
        TJSONObject b;
        b.AddPair(QStringLiteral("sequencia"), CampoRavex(q, "sequencia"));
        b.AddPair(QStringLiteral("referenciaItem"), CampoRavex(q, "referenciaitem"));
        b.AddPair(QStringLiteral("descricaoItem"), CampoRavex(q, "descricaoitem"));
        b.AddPair(QStringLiteral("unidade"), CampoRavex(q, "unidade"));
        b.AddPair(QStringLiteral("valorUnitario"), ComPontoRavex(CampoRavex(q, "valorunitario")));
        b.AddPair(QStringLiteral("quantidade"), ComPontoRavex(CampoRavex(q, "quantidade")));
        b.AddPair(QStringLiteral("pesoBruto"), ComPontoRavex(CampoRavex(q, "pesobruto")));
        b.AddPair(QStringLiteral("pesoLiquido"), ComPontoRavex(CampoRavex(q, "pesoliquido")));
        b.AddPair(QStringLiteral("prioridade"), CampoRavex(q, "prioridade"));
        b.AddPair(QStringLiteral("validoAte"), QJsonValue(QJsonValue::Null));
        b.AddPair(QStringLiteral("dataFabricacao"), QJsonValue(QJsonValue::Null));
        b.AddPair(QStringLiteral("produtoId"), CampoRavex(q, "produtoId"));
        return b.ToString();
    };
    o.grava = [this](const QString& id) {
        Executa(QString::fromUtf8(RavexSQL::kItemNotaId), {{"id", IdRavex(id)}, {"id_item_nota", vSequencialItemNota}});
    };
    o.linhaSucesso = QStringLiteral("Itens da Nota Fiscal enviado com sucesso...");
    o.textoLog = QStringLiteral("Envio Itens da Nota Fiscal Concluído");
    const QString item = TextoChaveRavex(vSequencialItemNota);
    o.chaveLog = [item](const QString&) { return item; };
    o.recusa = TOperacaoRavex::Linha;
    o.linhaRecusaResposta = true;
    // A refused item shows the reply in red but leaves vErro clear and returns true, so one bad
    // item does not keep the rest of the invoice from going.
    o.marcaNaRecusa = false;
    o.textoFalha = QStringLiteral("Envio de Itens da Nota Fiscal Pendente");
    o.mensagemFalha = QStringLiteral("Atenção! Falha no Envio de Itens da Nota Fiscal - ");
    o.caudaFalha = QStringLiteral(", verique no console de integração");
    // A failed send returns false with no flag set; the two callers react differently, one leaving
    // the item loop and the other ending the whole run.
    o.fim = TOperacaoRavex::Retorna;
    return OperacaoRavex(AIdAPI, ARecurso, o);
}

bool TF_IntegracaoMonitoramentoViagens::cancelarViagemFaturada(int AIdAPI, const QString& ARecurso)
{
    // Cancels the trip at Ravex and, once that is accepted, empties the ids on the load list, its
    // orders, its invoices and their items. It does not go through OperacaoRavex, as there is no
    // id to store but four levels to clear. False means an exception during the send or the
    // clearing; a refused cancellation shows the reply and returns true, with the ids kept.
    exibirLog(QStringLiteral("Cancelando Viagem Faturada"), clBlack);
    Q_ViagemFaturada->Close();
    Q_ViagemFaturada->ParamByName(QStringLiteral("sequencial_romaneio")).AsFloat(vSequencialRomaneio);
    Q_ViagemFaturada->ParamByName(QStringLiteral("codigo_empresa")).AsInteger(vCodigoEmpresa);
    Q_ViagemFaturada->Open();
    // Read before anything is cleared, since the address needs the trip's id and the column is
    // emptied further down.
    const QString viagem = CampoRavex(Q_ViagemFaturada, "id_monitoramento");
    // Stands outside the try, so a refusal by the preparation goes to the caller without the
    // failure line below.
    PreparaRequisicao(AIdAPI, ARecurso, QStringLiteral("cancelarViagemFaturada"),
                      [viagem](const QString& r) { return TrocaRavex(r, QStringLiteral(":id_viagem_monitoramento"), viagem); });
    TJSONObject corpo;
    corpo.AddPair(QStringLiteral("motivoId"), 20020);
    const QString envio = corpo.ToString();
    QString texto;
    int status = 0;
    try {
        try {
            Envia(TRESTRequestMethod::rmPUT, envio, texto, status);
        } catch (...) {
            texto = restResponse.Content;
            status = restResponse.StatusCode;
            throw;
        }
        // Kept in a variable because it is looked at twice: "true" with a 200 clears the ids,
        // "false" shows the reply.
        const QString sucesso = getCamposJsonString(texto, QStringLiteral("success"));
        if (status == 200 && sucesso == QLatin1String("true")) {
            vStatusCode = 200;
            // Every id of the trip goes, so the next send registers it from the start.
            Executa(QString::fromUtf8(RavexSQL::kRomaneioViagemId), {{"id", Variant(Null)}, {"sequencial_romaneio", vSequencialRomaneio}});
            // The deliveries and invoices are found by load list and company, not by their Ravex
            // ids, so they still appear although the trip id has just been removed.
            openQuerys(QStringLiteral("MonitoramentoRavex"));
            for (; !Q_Entregas->Eof(); Q_Entregas->Next()) {
                vSequencialPedido = Q_Entregas->FieldByName(QStringLiteral("sequencial_pedido")).AsFloat();
                Executa(QString::fromUtf8(RavexSQL::kPedidoEntregaId), {{"id", Variant(Null)}, {"sequencial_pedido", vSequencialPedido}});
            }
            for (; !Q_NotasFiscais->Eof(); Q_NotasFiscais->Next()) {
                vSequencialNota = Q_NotasFiscais->FieldByName(QStringLiteral("id_nota_fiscal")).AsFloat();
                Executa(QString::fromUtf8(RavexSQL::kNotaFiscalId), {{"id", Variant(Null)}, {"id_nota_fiscal", vSequencialNota}});
                // Opened for each invoice in turn, on a query of its own, so the walk over
                // Q_NotasFiscais keeps its place.
                Q_ItensNotasFiscais->Close();
                Q_ItensNotasFiscais->ParamByName(QStringLiteral("id_nota_fiscal")).AsFloat(vSequencialNota);
                Q_ItensNotasFiscais->ParamByName(QStringLiteral("sequencial_romaneio")).AsFloat(vSequencialRomaneio);
                Q_ItensNotasFiscais->ParamByName(QStringLiteral("codigo_empresa")).AsInteger(vCodigoEmpresa);
                Q_ItensNotasFiscais->Open();
                for (; !Q_ItensNotasFiscais->Eof(); Q_ItensNotasFiscais->Next()) {
                    vSequencialItemNota = Q_ItensNotasFiscais->FieldByName(QStringLiteral("id_item_nota")).AsFloat();
                    Executa(QString::fromUtf8(RavexSQL::kItemNotaId), {{"id", Variant(Null)}, {"id_item_nota", vSequencialItemNota}});
                }
            }
            exibirLog(QStringLiteral("Viagem Faturada cancelada com sucesso"), clGreen);
            GravaLogIntegracao(ARecurso, 0, QStringLiteral("Cancelamento Viagem Faturada Concluído"), texto, envio, QString(), vStatusCode, AIdAPI);
        } else if (sucesso == QLatin1String("false")) {
            exibirLog(texto, clRed);
        }
    } catch (const std::exception&) {
        vStatusCode = status;
        vJsonEnvio = envio;
        exibirLog(QStringLiteral("Atenção! Falha no Cancelamento da Viagem Faturada - ") + texto + QStringLiteral(", verique no console de integração"),
                  clRed);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- planned routes into load lists

namespace {
// Throws when the connection is not registered, so the callers get a reference they can use
// without a test.
TDatabase& BaseRavex()
{
    TDatabase* base = TDatabase::FindDatabase(kDataBase);
    if (!base) throw Exception(QStringLiteral("Banco de dados não conectado"));
    return *base;
}
// Does nothing when no transaction is open, so it can be called twice for one failure:
// obterItensRota rolls back first, and the handler in obterRotas calls it again.
void DesfazRavex()
{
    TDatabase& b = BaseRavex();
    if (b.InTransaction()) b.Rollback();
}
}  // namespace

int TF_IntegracaoMonitoramentoViagens::LocalizaVeiculoPlaca(const QString& APlaca, int codigo_empresa, double sequencial_romaneio)
{
    // Turns a plate into a vehicle code, comparing without hyphens and blanks: "ABC-1234" finds
    // "ABC 1234". It never returns without a code: for an unknown plate it records the
    // inconsistency and aborts, which ends the import.
    const auto q = Consulta(QString::fromUtf8(RavexSQL::kVeiculoPlaca), {{"placa", APlaca}});
    // The rows are sorted by code, so if two active vehicles bear the same plate the lowest code
    // is taken on each run.
    if (!q->IsEmpty()) return q->FieldByName(QStringLiteral("CODIGO_EQUIPAMENTO")).AsInteger();
    // The route's own writes go; the inconsistency stays.
    DesfazRavex();
    Executa(QString::fromUtf8(RavexSQL::kInsereInconsistencia), {{"id_inconsistencia", Sequence(QStringLiteral("NORVA_VEN.SQ_RETORNO_ROTEIRIZADOR_INCON"))},
                                                                 {"sequencial_romaneio", sequencial_romaneio},
                                                                 {"codigo_empresa", codigo_empresa},
                                                                 {"data_importacao", DataServidor()},
                                                                 {"placa", APlaca}});
    exibirLog(QStringLiteral("Atenção! Veículo não cadastrado, verifique no console de integração"), clRed);
    Abort();
}

bool TF_IntegracaoMonitoramentoViagens::obterRotas(int AIdAPI, const QString& ARecurso)
{
    // Imports the planned routes of one day counted from the resource's pointer. For each route it
    // finds the vehicle, opens a transaction, writes the return row and the load list, has
    // obterItensRota attach the orders, and commits. Routes are committed one by one, so a failure
    // undoes the current route and keeps those before it.
    exibirLog(QStringLiteral("Localizando Rotas"), clBlack);
    const auto ponteiro = Consulta(QString::fromUtf8(RavexSQL::kPonteiroRotas), {{"id_integracao_api", AIdAPI}, {"nome_recurso", ARecurso}});
    // The pointer is text in this one format. A missing row gives an empty text, and like any
    // other text that does not fit it yields an invalid moment, which is refused below.
    const QDateTime inicio = QDateTime::fromString(ponteiro->IsEmpty() ? QString() : ponteiro->FieldByName(QStringLiteral("dataInicial")).AsString(),
                                                   QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    PreparaRequisicao(AIdAPI, ARecurso, QStringLiteral("obterRotas"));
    // Tested after the preparation, so a missing login or resource is reported before a missing
    // pointer. Without a start there is no period to ask for, and no request is sent.
    if (!inicio.isValid()) {
        exibirLog(QStringLiteral("Atenção, ponteiro de integração do recurso obterRotas não informado"), clRed);
        return false;
    }
    // The period covers exactly one day: a pointer at 08:00 asks up to 08:00 of the following day.
    const QDateTime fim = inicio.addDays(1);
    // The parameters are appended to the address already prepared, which therefore has to end
    // where its query begins. The moments are encoded because they contain colons.
    restClient.BaseURL = restClient.BaseURL + QStringLiteral("pDataInicial=") + UrlEncode(MomentoRavex(TDateTime::FromQDateTime(inicio)))
                         + QStringLiteral("&pDataFinal=") + UrlEncode(MomentoRavex(TDateTime::FromQDateTime(fim)));
    // The row exists at this point, as an empty result gave an invalid start and has already
    // returned. The key is kept for moving the pointer at the end.
    const double idRecurso = ponteiro->FieldByName(QStringLiteral("ID_INTEGRACAO_RECURSO")).AsFloat();
    QString texto;
    int status = 0;
    try {
        try {
            Envia(TRESTRequestMethod::rmGET, QStringLiteral("{}"), texto, status);
        } catch (...) {
            texto = restResponse.Content;
            status = restResponse.StatusCode;
            throw;
        }
        if (!(status == 200 && getCamposJsonString(texto, QStringLiteral("success")) == QLatin1String("true"))) Abort();
        vStatusCode = 200;
        const TJSONObject resposta = TJSONObject::Parse(texto);
        // Tells a reply without the member from one with an empty list. The first is a failure and
        // leaves the pointer where it was; the second is a normal day without routes, and the run
        // completes.
        if (!resposta.Contains(QStringLiteral("data"))) throw Exception(QStringLiteral("A resposta de obterRotas não traz o membro data"));
        const QJsonArray rotas = QJsonDocument::fromJson(texto.toUtf8()).object().value(QStringLiteral("data")).toArray();
        QString resumo;
        if (rotas.isEmpty()) {
            exibirLog(QStringLiteral("Nenhuma Roteirização Disponível..."), clHighlight);
            resumo = QStringLiteral("Roteirização id: ") + vIdRota + QStringLiteral(" concluída...");
        } else {
            exibirLog(QStringLiteral("Rotas Localizadas"), clBlack);
            const auto frete = Consulta(QString::fromUtf8(RavexSQL::kFretePadrao), {{"codigo_empresa", vCodigoEmpresa}});
            QString modalidade = frete->IsEmpty() ? QString() : frete->FieldByName(QStringLiteral("FRETE_PADRAO")).AsString();
            // A company with no default freight mode gets "0", so the load list is not inserted
            // with an empty mode.
            if (modalidade.isEmpty()) modalidade = QStringLiteral("0");
            for (const QJsonValue& r : rotas) {
                exibirLog(QStringLiteral("Iniciando Roteirização"), clBlack);
                const QString rota = QString::fromUtf8(QJsonDocument(r.toObject()).toJson(QJsonDocument::Compact));
                // The vehicle is cut out as a text of its own, so the search for the plate looks
                // only inside it and not in the rest of the route.
                const QString veiculo = QString::fromUtf8(QJsonDocument(r.toObject().value(QStringLiteral("veiculo")).toObject()).toJson(QJsonDocument::Compact));
                // Drawn before the vehicle is looked up, because an unknown plate is recorded
                // together with this number. obterItensRota later attaches the orders to the load
                // list that the member names.
                vSequencialRomaneio = Sequence(QStringLiteral("NORVA_VEN.SQ_ROMANEIO"));
                const QString placa = getCamposJsonString(veiculo, QStringLiteral("Placa"));
                // Ravex gives metres and the load list keeps kilometres: 125400 becomes 125.4. A
                // distance that is not a number raises an exception here, before anything of this
                // route was written.
                const double km = StrToFloat(getCamposJsonString(rota, QStringLiteral("distanciaAjustadaemMetros"))) / 1000.0;
                // Called ahead of the transaction, so an unknown plate leaves neither a return row
                // nor a load list behind. It does not come back in that case.
                const int codigoVeiculo = LocalizaVeiculoPlaca(placa, vCodigoEmpresa, vSequencialRomaneio);
                // obterItensRota takes the route from this member for its address, so it must be
                // set before that call.
                vIdRota = getCamposJsonString(rota, QStringLiteral("id"));
                const double idRetorno = Sequence(QStringLiteral("NORVA_VEN.SQ_RETORNO_ROTEIRIZADOR"));
                // The route's return row, load list and orders are written together or not at all.
                if (!BaseRavex().InTransaction()) BaseRavex().StartTransaction();
                const TDateTime agora = DataServidor();
                Executa(QString::fromUtf8(RavexSQL::kInsereRetorno),
                        {{"id_retorno_roteirizador", idRetorno}, {"codigo_empresa", vCodigoEmpresa}, {"data_importacao", agora}});
                // Carries the key of the return row just inserted, which is how
                // OperacaoRoteirizadorCancelaRotas finds the route of a load list again.
                Executa(QString::fromUtf8(RavexSQL::kInsereRomaneioRota), {{"id_integracao_ravex", vIdRota},
                                                                           {"id_retorno_roteirizador", idRetorno},
                                                                           {"sequencial_romaneio", vSequencialRomaneio},
                                                                           {"codigo_empresa", vCodigoEmpresa},
                                                                           {"codigo_modalidade_frete", modalidade},
                                                                           {"data", agora},
                                                                           {"data_saida", DataServidor()},
                                                                           {"km_final", km},
                                                                           {"usuario_visto", UsuarioAtual()},
                                                                           {"codigo_veiculo", codigoVeiculo},
                                                                           {"km_total_viagem_roteirizacao", km}});
                // Runs inside the open transaction. A failure there rolls the route back and
                // aborts; false only means that some orders were refused while the others were
                // attached.
                const bool todos = obterItensRota(AIdAPI, QStringLiteral("obterItensRota"), placa, idRetorno);
                // Commits in both cases, so a route with refused orders still gets its load list
                // with the orders that could be attached.
                if (BaseRavex().InTransaction()) BaseRavex().Commit();
                // A refused order stops the run after its route; the same day is asked again.
                if (!todos) return true;
                resumo = QStringLiteral("Roteirização id: ") + vIdRota + QStringLiteral(" concluída...");
                exibirLog(resumo, clGreen);
            }
        }
        // Reached only if no route was cut short. The row holds the whole reply and, as its text,
        // the message of the last route.
        GravaLogIntegracao(ARecurso, 0, resumo, texto, QStringLiteral("{}"), getCamposJsonString(texto, QStringLiteral("id")), vStatusCode, AIdAPI);
        // A complete run moves the pointer to now: the next run asks for the day from now.
        Executa(QString::fromUtf8(RavexSQL::kMovePonteiroRotas),
                {{"ponteiro_integracao", FormatDateTime(QString::fromLatin1(MonitoramentoViagens::kFormatoPonteiro), Now())},
                 {"id_integracao_recurso", idRecurso}});
    } catch (const std::exception&) {
        // Undoes the route in progress, if its transaction is still open. The earlier routes were
        // committed and keep their load lists.
        DesfazRavex();
        vStatusCode = status;
        vRecurso = QStringLiteral("obterRotas");
        vJsonEnvio = QStringLiteral("{}");
        vIdentificador = QStringLiteral("Atualização de Rotas Pendente");
        exibirLog(QStringLiteral("Atenção! Falha na Atualização de Rotas"), clRed);
        Abort();
    }
    return true;
}

bool TF_IntegracaoMonitoramentoViagens::obterItensRota(int AIdAPI, const QString& ARecurso, const QString& APlaca, double idRetornoRoterizador)
{
    // Reads the orders of the route in vIdRota and attaches each to the load list in
    // vSequencialRomaneio. It expects the caller's transaction to be open and leaves the commit to
    // the caller. False says that at least one order belonged to another company or already had a
    // load list; a failed request or an unusable item does not return but rolls back and aborts.
    exibirLog(QStringLiteral("Localizando Ítens Rotas..."), clBlack);
    const QString rota = vIdRota;
    PreparaRequisicao(AIdAPI, ARecurso, QStringLiteral("obterItensRotas"), [rota](const QString& r) { return TrocaRavex(r, QStringLiteral(":id_rota"), rota); });
    QString texto;
    int status = 0;
    bool resultado = true;
    try {
        try {
            Envia(TRESTRequestMethod::rmGET, QStringLiteral("{}"), texto, status);
        } catch (...) {
            texto = restResponse.Content;
            status = restResponse.StatusCode;
            throw;
        }
        // A refused reply is treated as a failure, since a load list without its orders must not
        // be committed.
        if (!(status == 200 && getCamposJsonString(texto, QStringLiteral("success")) == QLatin1String("true"))) Abort();
        vStatusCode = 200;
        const QString chave = getCamposJsonString(texto, QStringLiteral("id"));
        const QJsonArray itens = QJsonDocument::fromJson(texto.toUtf8()).object().value(QStringLiteral("data")).toArray();
        // Declared outside the loop, so an item without a position takes the one before it, and 0
        // if there was none: positions 3, absent, 5 are stored as 3, 3, 5.
        double ordem = 0;
        for (const QJsonValue& i : itens) {
            const QJsonObject pedidoJson = i.toObject().value(QStringLiteral("pedido")).toObject();
            // An item without an order number makes the route incomplete, so the exception
            // discards the whole route and not just this item.
            if (!pedidoJson.contains(QStringLiteral("numero"))) throw Exception(QStringLiteral("Item de rota sem pedido"));
            const QJsonValue numero = pedidoJson.value(QStringLiteral("numero"));
            // The number may arrive as a JSON number or as a text, and both give the same key.
            // Fifteen digits keep a long number from being shortened or written with an exponent.
            const double pedido = StrToFloat(numero.isString() ? numero.toString() : QString::number(numero.toDouble(), 'g', 15));
            const QJsonValue posicao = pedidoJson.value(QStringLiteral("ordemCarregamento"));
            if (!posicao.isNull() && !posicao.isUndefined())
                ordem = StrToFloat(posicao.isString() ? posicao.toString() : QString::number(posicao.toDouble(), 'g', 15));
            // The company is tested first, and an order that fails there is not tested for a load
            // list, so one reason is shown for each order. The remaining items are still handled.
            if (PedidoForaDaEmpresa(vCodigoEmpresa, pedido) || PedidoVinculadoRomaneio(vCodigoEmpresa, pedido)) {
                resultado = false;
                GravaLogIntegracao(ARecurso, 0, QStringLiteral("Atualização de Ítens Rotas Pendente"), texto, QStringLiteral("{}"), chave, vStatusCode, AIdAPI);
                continue;
            }
            // A cancelled order is left out and logged but does not change the result. It would be
            // cancelled on the next run too, so stopping the import for it would gain nothing.
            if (PedidoCancelado(vCodigoEmpresa, pedido, vSequencialRomaneio)) {
                GravaLogIntegracao(ARecurso, 0,
                                   QStringLiteral("O Pedido ") + TextoChaveRavex(pedido) + QStringLiteral(" está cancelado e não será vinculado ao Romaneio ")
                                       + TextoChaveRavex(vSequencialRomaneio),
                                   texto, QStringLiteral("{}"), chave, vStatusCode, AIdAPI);
                continue;
            }
            // Both writes belong together: this one keeps the route's view of the order, the next
            // puts the order on the load list. They share the caller's transaction, so a failure
            // between them leaves neither.
            Executa(QString::fromUtf8(RavexSQL::kInsereRetornoPedido),
                    {{"id_retorno_roteirizador_pedido", Sequence(QStringLiteral("NORVA_VEN.SQ_RETORNO_ROTEIRIZADOR_PEDIDO"))},
                     {"id_retorno_roteirizador", idRetornoRoterizador},
                     {"codigo_empresa", vCodigoEmpresa},
                     {"placa", APlaca},
                     {"ordem_carregamento", ordem},
                     {"sequencial_pedido", pedido}});
            Executa(QString::fromUtf8(RavexSQL::kPedidoNoRomaneio),
                    {{"sequencial_romaneio", vSequencialRomaneio}, {"usuario", UsuarioAtual()}, {"data", DataServidor()}, {"sequencial_pedido", pedido}});
            GravaLogIntegracao(ARecurso, 0, QStringLiteral("Atualização de Ítens Rotas Concluído"), texto, QStringLiteral("{}"), chave, vStatusCode, AIdAPI);
        }
    } catch (const std::exception&) {
        vStatusCode = status;
        vRecurso = QStringLiteral("obterRotas");
        vJsonEnvio = QStringLiteral("{}");
        vIdentificador = QStringLiteral("Atualização de Ítens Rotas Pendente");
        exibirLog(QStringLiteral("Atenção! Falha na Atualização de Ítens Rotas - ") + texto + QStringLiteral(", verifique no console de integração"), clRed);
        // The rollback comes before the Abort, so the route's return row and load list, written by
        // obterRotas, are undone too. Its handler then finds no open transaction.
        DesfazRavex();
        Abort();
    }
    return resultado;
}

// The cancellation rows are keyed by the vehicle of the load's send when its query is open;
// otherwise by the route's return row.
QString TF_IntegracaoMonitoramentoViagens::ChaveCancelamentoRota(const QString& retorno) const
{
    // Gives the log key only; the address of the cancellation is formed from the return row's key
    // in both cases.
    return Q_Veiculo->Active() && !Q_Veiculo->IsEmpty() ? CampoRavex(Q_Veiculo, "CODIGO_EQUIPAMENTO") : retorno;
}

bool TF_IntegracaoMonitoramentoViagens::cancelarPedido(int AIdAPI, const QString& ARecurso)
{
    // Cancels the orders of a route with a PUT that carries no data beyond the key in the address.
    // It is started from cancelarRota after the route itself was accepted. With the default
    // settings a refusal or a failure aborts.
    TOperacaoRavex o;
    o.inicio = QStringLiteral("Cancelando Pedidos...");
    o.nome = QStringLiteral("cancelarPedido");
    o.metodo = TRESTRequestMethod::rmPUT;
    const QString retorno = TextoChaveRavex(vidRetornoRoteirizador);
    o.endereco = [retorno](const QString& r) { return TrocaRavex(r, QStringLiteral(":roteiro_integracao_ravex"), retorno); };
    // The empty object is what OperacaoRavex would send without a body function; it is spelled out
    // because the address alone says what to cancel.
    o.corpo = [] { return QStringLiteral("{}"); };
    o.linhaSucesso = QStringLiteral("Roteirização Cancelada com sucesso...");
    o.chaveLog = [this, retorno](const QString&) { return ChaveCancelamentoRota(retorno); };
    o.textoFalha = QStringLiteral("Cancelamento da Roteirização Pendente");
    o.mensagemFalha = QStringLiteral("Atenção! Falha no Cancelamento da Roteirização - ");
    o.caudaFalha = QStringLiteral(", verifique no console de integração");
    return OperacaoRavex(AIdAPI, ARecurso, o);
}

bool TF_IntegracaoMonitoramentoViagens::cancelarRota(int AIdAPI, const QString& ARecurso)
{
    // Cancels the route in vidRetornoRoteirizador and then its orders, in that order, so the
    // orders are not touched when Ravex refuses the route.
    TOperacaoRavex o;
    o.inicio = QStringLiteral("Cancelando Rota...");
    o.nome = QStringLiteral("cancelarRota");
    o.metodo = TRESTRequestMethod::rmPUT;
    const QString retorno = TextoChaveRavex(vidRetornoRoteirizador);
    o.endereco = [retorno](const QString& r) { return TrocaRavex(r, QStringLiteral(":roteiro_integracao_ravex"), retorno); };
    o.corpo = [] { return QStringLiteral("{}"); };
    // There is no id to store, so the step after acceptance is used to start the second
    // cancellation. If that one aborts, the handler of this operation catches it: the failure line
    // appears a second time, no log row is written for the route, and the Abort goes on to the
    // dispatcher.
    o.grava = [this, AIdAPI](const QString&) { cancelarPedido(AIdAPI, QStringLiteral("cancelarPedido")); };
    o.chaveLog = [this, retorno](const QString&) { return ChaveCancelamentoRota(retorno); };
    o.textoFalha = QStringLiteral("Cancelamento da Roteirização Pendente");
    o.mensagemFalha = QStringLiteral("Atenção! Falha no Cancelamento da Roteirização - ");
    o.caudaFalha = QStringLiteral(", verifique no console de integração");
    return OperacaoRavex(AIdAPI, ARecurso, o);
}
