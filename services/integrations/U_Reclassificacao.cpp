#include "services/integrations/U_Reclassificacao.h"
#include "services/integrations/U_DataSetConverter.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/net/Http.h"
#include "platform/net/Json.h"
#include "shell/ModuleSettings.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Negocio.h"

namespace {

const QString kApi = QStringLiteral("VantorelWebhooks");
const QString kRecurso = QStringLiteral("Reclassificacao");


// The head of a reclassification, one branch per kind; only the branch of :tipo returns
// rows. "OP": a reclassification production table ('C') with a production order whose
// product's material has an EFD item type, a table item and an entry batch of it. "NF": a
// purchase invoice one of whose received items (the receptions of its number, series and
// supplier's entity) is a product of a composition, as parent or child, whose parent's
// material is an item of the invoice. "FAT": per order of the load list, one that has an
// item taken from a stock entry whose product's material has an EFD item type and has
// shipped batches. "EP": a production table with a production order weighed in the
// deboning for a product that has a composition.
const char* const kCabecalhoReclassificacao = R"SQL(SELECT TP.CODIGO_EMPRESA "codigo_empresa",
       TP.DATA_CRIACAO "data",
       'OP' || TP.ID_TABELA_PCP "documento"
  FROM NORVA_PCP.TABELA_PCP TP
 WHERE :tipo = 'OP'
   AND TP.ID_TABELA_PCP = :id_reclassificacao
   AND TP.OPERACAO = 'C'
   AND EXISTS (SELECT 1
                 FROM NORVA_PCP.ORDEM_PRODUCAO OP,
                      NORVA_PCP.ITEM_TABELA_PCP IT,
                      NORVA_PCP.LOTE_ENTRADA LE,
                      NORVA_VEN.PRODUTO PR,
                      NORVA_MAT.MATERIAL M,
                      NORVA_FIS.TIPO_ITEM_EFD TE
                WHERE OP.ID_TABELA_PCP = TP.ID_TABELA_PCP
                  AND IT.ID_TABELA_PCP = TP.ID_TABELA_PCP
                  AND LE.ID_ITEM_TABELA_PCP = IT.ID_ITEM_TABELA_PCP
                  AND PR.SEQUENCIAL_PRODUTO = OP.SEQUENCIAL_PRODUTO
                  AND M.CODIGO_MATERIAL = PR.CODIGO_MATERIAL
                  AND TE.ID_TIPO_ITEM_EFD = M.ID_TIPO_ITEM_EFD)
UNION ALL
SELECT NE.CODIGO_EMPRESA "codigo_empresa",
       NE.DATA_ENTRADA "data",
       'NE' || NE.SEQUENCIAL_NOTA_ENTRADA "documento"
  FROM NORVA_MAT.NOTA_ENTRADA NE
 WHERE :tipo = 'NF'
   AND NE.SEQUENCIAL_NOTA_ENTRADA = :id_reclassificacao
   AND EXISTS (SELECT 1
                 FROM NORVA_VEN.RECEPCAO_PRODUTO RP,
                      NORVA_VEN.ITEM_RECEPCAO_PRODUTO IR,
                      NORVA_VEN.COMPOSICAO C,
                      NORVA_VEN.PRODUTO PP,
                      NORVA_MAT.ITEM_ENTRADA IE
                WHERE RP.NUMERO_NOTA_ENTRADA = NE.NOTA_ENTRADA
                  AND RP.SERIE = NE.SERIE
                  AND RP.ID_ENTIDADE = (SELECT F.ID_ENTIDADE FROM NORVA_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR)
                  AND IR.ID_RECEPCAO_PRODUTO = RP.ID_RECEPCAO_PRODUTO
                  AND (C.SEQUENCIAL_PRODUTO = IR.SEQUENCIAL_PRODUTO OR C.SEQUENCIAL_PRODUTO_FILHO = IR.SEQUENCIAL_PRODUTO)
                  AND PP.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO
                  AND IE.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA
                  AND IE.CODIGO_MATERIAL = PP.CODIGO_MATERIAL)
UNION ALL
SELECT P.CODIGO_EMPRESA "codigo_empresa",
       P.DATA_EMISSAO "data",
       'ROM' || RO.SEQUENCIAL_ROMANEIO "documento"
  FROM NORVA_VEN.ROMANEIO RO,
       NORVA_VEN.PEDIDO P
 WHERE :tipo = 'FAT'
   AND RO.SEQUENCIAL_ROMANEIO = :id_reclassificacao
   AND P.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO
   AND EXISTS (SELECT 1
                 FROM NORVA_VEN.ITEM_PEDIDO IP,
                      NORVA_VEN.CONTA_CORRENTE_PRODUTO CCP,
                      NORVA_VEN.PRODUTO PR,
                      NORVA_MAT.MATERIAL M,
                      NORVA_FIS.TIPO_ITEM_EFD TE
                WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
                  AND CCP.SEQUENCIAL_CONTA_CORRENTE = IP.SEQ_CONTA_CORRENTE_ENTRADA
                  AND PR.SEQUENCIAL_PRODUTO = CCP.SEQUENCIAL_PRODUTO
                  AND M.CODIGO_MATERIAL = PR.CODIGO_MATERIAL
                  AND TE.ID_TIPO_ITEM_EFD = M.ID_TIPO_ITEM_EFD
                  AND EXISTS (SELECT 1
                                FROM NORVA_VEN.ITEM_PEDIDO_LOTE IL
                               WHERE IL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO))
UNION ALL
SELECT TP.CODIGO_EMPRESA "codigo_empresa",
       TP.DATA_CRIACAO "data",
       'EP' || TP.ID_TABELA_PCP "documento"
  FROM NORVA_PCP.TABELA_PCP TP
 WHERE :tipo = 'EP'
   AND TP.ID_TABELA_PCP = :id_reclassificacao
   AND EXISTS (SELECT 1
                 FROM NORVA_PCP.ORDEM_PRODUCAO OP,
                      NORVA_PEC.PESAGEM_DESOSSA PD,
                      NORVA_VEN.COMPOSICAO C
                WHERE OP.ID_TABELA_PCP = TP.ID_TABELA_PCP
                  AND PD.ID_ORDEM_PRODUCAO = OP.ID_ORDEM_PRODUCAO
                  AND C.SEQUENCIAL_PRODUTO = OP.SEQUENCIAL_PRODUTO)
 ORDER BY 2, 3)SQL";

// Its items, one branch per kind, each grouped by origin product, destination product and
// stock location (the same location on both sides, a blank address); an item whose two
// products are the same moves nothing and is left out.
//   "OP"  the production order's product into the table item's product: the entry batches
//         (their number and weight) at the batch's location;
//   "NF"  the highest material code of the composition parents that are items of the
//         invoice into the received product's material code: the received items' weight,
//         and per item the sum of its composition's quantities when it is carried as a
//         composition, else 1 when it is not tallied by shipped quantity, else its quantity
//         (1 when none), at the received item's location;
//   "FAT" the shipped batch's product into the product of the item's stock entry: the
//         batches (their number and weight) at the batch's location;
//   "EP"  the composition child's material into the production order's product: the
//         deboning weighings of the child's stock movements of a 'R' movement type, operation
//         'S', both quantities above 0, under the production table, at the order's
//         product's location.
const char* const kItensReclassificacao = R"SQL(SELECT PO.CODIGO_PRODUTO "codigo_produto_origem",
       LE.CODIGO_ALMOXARIFADO "codigo_almoxarifado_origem",
       ' ' "id_endereco_origem",
       PD.CODIGO_PRODUTO "codigo_produto_destino",
       LE.CODIGO_ALMOXARIFADO "codigo_almoxarifado_destino",
       ' ' "id_endereco_destino",
       COUNT(*) "quantidade",
       SUM(NVL(LE.PESO, 0)) "peso"
  FROM NORVA_PCP.TABELA_PCP TP,
       NORVA_PCP.ORDEM_PRODUCAO OP,
       NORVA_VEN.PRODUTO PO,
       NORVA_PCP.ITEM_TABELA_PCP IT,
       NORVA_VEN.PRODUTO PD,
       NORVA_PCP.LOTE_ENTRADA LE
 WHERE :tipo = 'OP'
   AND TP.ID_TABELA_PCP = :id_reclassificacao
   AND TP.OPERACAO = 'C'
   AND OP.ID_TABELA_PCP = TP.ID_TABELA_PCP
   AND PO.SEQUENCIAL_PRODUTO = OP.SEQUENCIAL_PRODUTO
   AND IT.ID_TABELA_PCP = TP.ID_TABELA_PCP
   AND PD.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO
   AND LE.ID_ITEM_TABELA_PCP = IT.ID_ITEM_TABELA_PCP
   AND PO.CODIGO_PRODUTO <> PD.CODIGO_PRODUTO
 GROUP BY PO.CODIGO_PRODUTO, PD.CODIGO_PRODUTO, LE.CODIGO_ALMOXARIFADO
UNION ALL
SELECT X.ORIGEM "codigo_produto_origem",
       X.CODIGO_ALMOXARIFADO "codigo_almoxarifado_origem",
       ' ' "id_endereco_origem",
       X.DESTINO "codigo_produto_destino",
       X.CODIGO_ALMOXARIFADO "codigo_almoxarifado_destino",
       ' ' "id_endereco_destino",
       SUM(X.QUANTIDADE) "quantidade",
       SUM(X.PESO) "peso"
  FROM (SELECT TO_CHAR((SELECT MAX(PP.CODIGO_MATERIAL)
                          FROM NORVA_VEN.COMPOSICAO C,
                               NORVA_VEN.PRODUTO PP,
                               NORVA_MAT.ITEM_ENTRADA IE
                         WHERE (C.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO OR C.SEQUENCIAL_PRODUTO_FILHO = PR.SEQUENCIAL_PRODUTO)
                           AND PP.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO
                           AND IE.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA
                           AND IE.CODIGO_MATERIAL = PP.CODIGO_MATERIAL)) ORIGEM,
               TO_CHAR(PR.CODIGO_MATERIAL) DESTINO,
               IR.CODIGO_ALMOXARIFADO,
               NVL(IR.PESO, 0) PESO,
               CASE WHEN PR.ROMANEIO_COMPOSICAO = 1
                    THEN (SELECT NVL(SUM(CQ.QUANTIDADE), 0) FROM NORVA_VEN.COMPOSICAO CQ WHERE CQ.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO)
                    WHEN NVL(PR.APURACAO_QUANTIDADE_EXPEDIDA, 0) = 0 THEN 1
                    WHEN NVL(IR.QUANTIDADE, 0) = 0 THEN 1
                    ELSE IR.QUANTIDADE END QUANTIDADE
          FROM NORVA_MAT.NOTA_ENTRADA NE,
               NORVA_VEN.RECEPCAO_PRODUTO RP,
               NORVA_VEN.ITEM_RECEPCAO_PRODUTO IR,
               NORVA_VEN.PRODUTO PR
         WHERE :tipo = 'NF'
           AND NE.SEQUENCIAL_NOTA_ENTRADA = :id_reclassificacao
           AND RP.NUMERO_NOTA_ENTRADA = NE.NOTA_ENTRADA
           AND RP.SERIE = NE.SERIE
           AND RP.ID_ENTIDADE = (SELECT F.ID_ENTIDADE FROM NORVA_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR)
           AND IR.ID_RECEPCAO_PRODUTO = RP.ID_RECEPCAO_PRODUTO
           AND PR.SEQUENCIAL_PRODUTO = IR.SEQUENCIAL_PRODUTO) X
 WHERE X.ORIGEM IS NOT NULL
   AND X.ORIGEM <> X.DESTINO
 GROUP BY X.ORIGEM, X.DESTINO, X.CODIGO_ALMOXARIFADO
UNION ALL
SELECT PO.CODIGO_PRODUTO "codigo_produto_origem",
       IL.CODIGO_ALMOXARIFADO "codigo_almoxarifado_origem",
       ' ' "id_endereco_origem",
       PD.CODIGO_PRODUTO "codigo_produto_destino",
       IL.CODIGO_ALMOXARIFADO "codigo_almoxarifado_destino",
       ' ' "id_endereco_destino",
       COUNT(*) "quantidade",
       SUM(NVL(IL.PESO, 0)) "peso"
  FROM NORVA_VEN.PEDIDO P,
       NORVA_VEN.ITEM_PEDIDO IP,
       NORVA_VEN.ITEM_PEDIDO_LOTE IL,
       NORVA_VEN.PRODUTO PO,
       NORVA_VEN.CONTA_CORRENTE_PRODUTO CCP,
       NORVA_VEN.PRODUTO PD,
       NORVA_MAT.MATERIAL M,
       NORVA_FIS.TIPO_ITEM_EFD TE
 WHERE :tipo = 'FAT'
   AND P.SEQUENCIAL_ROMANEIO = :id_reclassificacao
   AND IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
   AND IL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO
   AND PO.SEQUENCIAL_PRODUTO = IL.SEQUENCIAL_PRODUTO
   AND CCP.SEQUENCIAL_CONTA_CORRENTE = IP.SEQ_CONTA_CORRENTE_ENTRADA
   AND PD.SEQUENCIAL_PRODUTO = CCP.SEQUENCIAL_PRODUTO
   AND M.CODIGO_MATERIAL = PD.CODIGO_MATERIAL
   AND TE.ID_TIPO_ITEM_EFD = M.ID_TIPO_ITEM_EFD
   AND PO.CODIGO_PRODUTO <> PD.CODIGO_PRODUTO
 GROUP BY PO.CODIGO_PRODUTO, PD.CODIGO_PRODUTO, IL.CODIGO_ALMOXARIFADO
UNION ALL
SELECT TO_CHAR(PF.CODIGO_MATERIAL) "codigo_produto_origem",
       PO.CODIGO_ALMOXARIFADO "codigo_almoxarifado_origem",
       ' ' "id_endereco_origem",
       PO.CODIGO_PRODUTO "codigo_produto_destino",
       PO.CODIGO_ALMOXARIFADO "codigo_almoxarifado_destino",
       ' ' "id_endereco_destino",
       COUNT(*) "quantidade",
       SUM(NVL(PDS.PESO, 0)) "peso"
  FROM NORVA_PCP.TABELA_PCP TP,
       NORVA_PCP.ORDEM_PRODUCAO OP,
       NORVA_VEN.PRODUTO PO,
       NORVA_VEN.COMPOSICAO C,
       NORVA_VEN.PRODUTO PF,
       NORVA_VEN.CONTA_CORRENTE_PRODUTO CCP,
       NORVA_VEN.TIPO_MOVIMENTO TM,
       NORVA_PEC.PESAGEM_DESOSSA PDS
 WHERE :tipo = 'EP'
   AND TP.ID_TABELA_PCP = :id_reclassificacao
   AND OP.ID_TABELA_PCP = TP.ID_TABELA_PCP
   AND PO.SEQUENCIAL_PRODUTO = OP.SEQUENCIAL_PRODUTO
   AND C.SEQUENCIAL_PRODUTO = PO.SEQUENCIAL_PRODUTO
   AND PF.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO_FILHO
   AND CCP.SEQUENCIAL_PRODUTO = PF.SEQUENCIAL_PRODUTO
   AND CCP.DOCUMENTO = TO_CHAR(TP.ID_TABELA_PCP)
   AND CCP.OPERACAO = 'S'
   AND CCP.QUANTIDADE > 0
   AND CCP.QUANTIDADE_PESO > 0
   AND TM.ID_TIPO_MOVIMENTO = CCP.ID_TIPO_MOVIMENTO
   AND TM.CLASSIFICACAO = 'R'
   AND PDS.SEQUENCIAL_CONTA_CORRENTE = CCP.SEQUENCIAL_CONTA_CORRENTE
   AND TO_CHAR(PF.CODIGO_MATERIAL) <> PO.CODIGO_PRODUTO
 GROUP BY TO_CHAR(PF.CODIGO_MATERIAL), PO.CODIGO_PRODUTO, PO.CODIGO_ALMOXARIFADO
 ORDER BY 1, 4)SQL";
} // namespace

TReclassificacao::TReclassificacao(TComponent* owner) : TComponent(owner)
{
    Name(QStringLiteral("Reclassificacao"));
    Q_Reclassificacao = Prepara(QString::fromUtf8(kCabecalhoReclassificacao));
    TItemReclassificacao = Prepara(QString::fromUtf8(kItensReclassificacao));
}

TReclassificacao::~TReclassificacao() = default;

QStringList TReclassificacao::Comandos()
{
    return {QString::fromUtf8(kCabecalhoReclassificacao), QString::fromUtf8(kItensReclassificacao)};
}

QString TReclassificacao::Post_Reclassificacao(const QString& AId_Reclassificacao, const QString& AOperacao,
                                               const QString& ATipoReclassificacao, const QString& AJsonRetorno)
{
    QString Result = QStringLiteral("OK");
    TConexao conexao(nullptr);
    conexao.ConnectTimeout = ConnectTimeout;
    conexao.ReadTimeout = ReadTimeout;
    conexao.Prazo = Prazo;
    if (!conexao.RecursoHabilitado(kApi, kRecurso)) return Result;
    try {
        const double id = TextoParaValor(AId_Reclassificacao, 0);
        for (TQuery* q : {Q_Reclassificacao.get(), TItemReclassificacao.get()}) {
            q->Close();
            q->ParamByName(QStringLiteral("id_reclassificacao")).AsFloat(id);
            q->ParamByName(QStringLiteral("tipo")).AsString(ATipoReclassificacao);
        }
        Q_Reclassificacao->Open();
        if (Q_Reclassificacao->IsEmpty()) return Result;
        TItemReclassificacao->Open();
        if (TItemReclassificacao->IsEmpty())
            throw Exception(QStringLiteral("Não foi encontrado o item para a Reclassificacao informada: ") + AId_Reclassificacao);

        const QString operacao = RetornaOperacao(AOperacao);
        const QString caminho = conexao.RetornaNomeServico(kApi, kRecurso);

        const auto conversor = TConverter::New();
        std::unique_ptr<TJSONObject> dados = conversor->DataSetConverter(Q_Reclassificacao.get())->RecordToObject();
        std::unique_ptr<TJSONArray> itens = conversor->DataSetConverter(TItemReclassificacao.get())->RecordsToArray();
        dados->AddPair(QStringLiteral("itens"), *itens);
        TJSONObject mensagem;
        mensagem.AddPair(QStringLiteral("documento"), QStringLiteral("Reclassificacao"));
        mensagem.AddPair(QStringLiteral("operacao"), operacao);
        // The id travels as a number with its own digits; an id that is no number
        // travels as the text it is, so the message stays valid JSON.
        double numero = 0;
        if (TryStrToFloat(AId_Reclassificacao.trimmed(), numero))
            mensagem.AddPair(QStringLiteral("id_integracao"), numero);
        else
            mensagem.AddPair(QStringLiteral("id_integracao"), AId_Reclassificacao);
        mensagem.AddPair(QStringLiteral("dados"), *dados);

        int status = 0;
        Result = conexao.RequestJson(kApi, QStringLiteral("I"), caminho, AId_Reclassificacao, mensagem, status, AOperacao, AJsonRetorno);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        Result = e.Message();
    }
    return Result;
}

// ---------------------------------------------------------------- load lists

bool RomaneioPossuiReclassificacao(double romaneio)
{
    auto q = Consulta(QStringLiteral("SELECT COUNT(1) QUANTIDADE\n"
                                     "  FROM NORVA_VEN.PEDIDO P,\n"
                                     "       NORVA_VEN.ITEM_PEDIDO IP,\n"
                                     "       NORVA_VEN.CONTA_CORRENTE_PRODUTO CCP,\n"
                                     "       NORVA_VEN.PRODUTO PR,\n"
                                     "       NORVA_MAT.MATERIAL M,\n"
                                     "       NORVA_FIS.TIPO_ITEM_EFD TE\n"
                                     " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
                                     "   AND IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
                                     "   AND CCP.SEQUENCIAL_CONTA_CORRENTE = IP.SEQ_CONTA_CORRENTE_ENTRADA\n"
                                     "   AND PR.SEQUENCIAL_PRODUTO = CCP.SEQUENCIAL_PRODUTO\n"
                                     "   AND M.CODIGO_MATERIAL = PR.CODIGO_MATERIAL\n"
                                     "   AND TE.ID_TIPO_ITEM_EFD = M.ID_TIPO_ITEM_EFD\n"
                                     "   AND EXISTS (SELECT 1\n"
                                     "                 FROM NORVA_VEN.ITEM_PEDIDO_LOTE IL,\n"
                                     "                      NORVA_VEN.PRODUTO PL\n"
                                     "                WHERE IL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO\n"
                                     "                  AND PL.SEQUENCIAL_PRODUTO = IL.SEQUENCIAL_PRODUTO)"),
                     {{"SEQUENCIAL_ROMANEIO", romaneio}});
    return !q->IsEmpty() && q->FieldByName(QStringLiteral("QUANTIDADE")).AsFloat() > 0;
}

void PostarReclassificacaoRomaneio(const QString& romaneio, const QString& operacao,
                                   const std::function<bool(double)>& possuiReclassificacao)
{
    if (!possuiReclassificacao(TextoParaValor(romaneio, 0))) return;
    if (!IntegracaoAPIConfigurada(kApi, kRecurso)) return;
    try {
        TReclassificacao cliente(nullptr);
        const QString resultado = cliente.Post_Reclassificacao(romaneio, operacao, QStringLiteral("FAT"), QStringLiteral("N"));
        if (resultado != QLatin1String("OK")) throw Exception(resultado);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("Erro ao comunicar com o WebHooks ") + QChar(13) + e.Message());
    }
}
