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

} // namespace

TReclassificacao::TReclassificacao(TComponent* owner) : TComponent(owner)
{
    Name(QStringLiteral("Reclassificacao"));
    // Goods shipped on a load list: one head row per order of the load list that has an
    // item taken from a stock entry whose product's material has an EFD item type and
    // which has shipped batches.
    Q_Reclassificacao = Prepara(QStringLiteral("SELECT P.CODIGO_EMPRESA \"codigo_empresa\",\n"
                                               "       P.DATA_EMISSAO \"data\",\n"
                                               "       'ROM' || RO.SEQUENCIAL_ROMANEIO \"documento\"\n"
                                               "  FROM NORVA_VEN.ROMANEIO RO,\n"
                                               "       NORVA_VEN.PEDIDO P\n"
                                               " WHERE :tipo = 'FAT'\n"
                                               "   AND RO.SEQUENCIAL_ROMANEIO = :id_reclassificacao\n"
                                               "   AND P.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO\n"
                                               "   AND EXISTS (SELECT 1\n"
                                               "                 FROM NORVA_VEN.ITEM_PEDIDO IP,\n"
                                               "                      NORVA_VEN.CONTA_CORRENTE_PRODUTO CCP,\n"
                                               "                      NORVA_VEN.PRODUTO PR,\n"
                                               "                      NORVA_MAT.MATERIAL M,\n"
                                               "                      NORVA_FIS.TIPO_ITEM_EFD TE\n"
                                               "                WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
                                               "                  AND CCP.SEQUENCIAL_CONTA_CORRENTE = IP.SEQ_CONTA_CORRENTE_ENTRADA\n"
                                               "                  AND PR.SEQUENCIAL_PRODUTO = CCP.SEQUENCIAL_PRODUTO\n"
                                               "                  AND M.CODIGO_MATERIAL = PR.CODIGO_MATERIAL\n"
                                               "                  AND TE.ID_TIPO_ITEM_EFD = M.ID_TIPO_ITEM_EFD\n"
                                               "                  AND EXISTS (SELECT 1\n"
                                               "                                FROM NORVA_VEN.ITEM_PEDIDO_LOTE IL\n"
                                               "                               WHERE IL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO))\n"
                                               " ORDER BY 2, 3"));
    // Its items: per shipped batch product, stock entry product and location, the
    // number of batches and their weight; a batch of the entry's own product moves
    // nothing and is left out.
    TItemReclassificacao = Prepara(QStringLiteral("SELECT PO.CODIGO_PRODUTO \"codigo_produto_origem\",\n"
                                                   "       IL.CODIGO_ALMOXARIFADO \"codigo_almoxarifado_origem\",\n"
                                                   "       ' ' \"id_endereco_origem\",\n"
                                                   "       PD.CODIGO_PRODUTO \"codigo_produto_destino\",\n"
                                                   "       IL.CODIGO_ALMOXARIFADO \"codigo_almoxarifado_destino\",\n"
                                                   "       ' ' \"id_endereco_destino\",\n"
                                                   "       COUNT(*) \"quantidade\",\n"
                                                   "       SUM(NVL(IL.PESO, 0)) \"peso\"\n"
                                                   "  FROM NORVA_VEN.PEDIDO P,\n"
                                                   "       NORVA_VEN.ITEM_PEDIDO IP,\n"
                                                   "       NORVA_VEN.ITEM_PEDIDO_LOTE IL,\n"
                                                   "       NORVA_VEN.PRODUTO PO,\n"
                                                   "       NORVA_VEN.CONTA_CORRENTE_PRODUTO CCP,\n"
                                                   "       NORVA_VEN.PRODUTO PD,\n"
                                                   "       NORVA_MAT.MATERIAL M,\n"
                                                   "       NORVA_FIS.TIPO_ITEM_EFD TE\n"
                                                   " WHERE :tipo = 'FAT'\n"
                                                   "   AND P.SEQUENCIAL_ROMANEIO = :id_reclassificacao\n"
                                                   "   AND IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
                                                   "   AND IL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO\n"
                                                   "   AND PO.SEQUENCIAL_PRODUTO = IL.SEQUENCIAL_PRODUTO\n"
                                                   "   AND CCP.SEQUENCIAL_CONTA_CORRENTE = IP.SEQ_CONTA_CORRENTE_ENTRADA\n"
                                                   "   AND PD.SEQUENCIAL_PRODUTO = CCP.SEQUENCIAL_PRODUTO\n"
                                                   "   AND M.CODIGO_MATERIAL = PD.CODIGO_MATERIAL\n"
                                                   "   AND TE.ID_TIPO_ITEM_EFD = M.ID_TIPO_ITEM_EFD\n"
                                                   "   AND PO.CODIGO_PRODUTO <> PD.CODIGO_PRODUTO\n"
                                                   " GROUP BY PO.CODIGO_PRODUTO, PD.CODIGO_PRODUTO, IL.CODIGO_ALMOXARIFADO\n"
                                                   " ORDER BY 1, 4"));
}

TReclassificacao::~TReclassificacao() = default;

void TReclassificacao::Post_Reclassificacao(const QString& AId_Reclassificacao, const QString& AOperacao, QString& Result,
                                            const QString& AJsonRetorno, const QString& ATipoReclassificacao)
{
    Result = QStringLiteral("OK");
    TConexao conexao(nullptr);
    conexao.ConnectTimeout = ConnectTimeout;
    conexao.ReadTimeout = ReadTimeout;
    conexao.Prazo = Prazo;
    if (!conexao.RecursoHabilitado(kApi, kRecurso)) return;
    try {
        const double id = TextoParaValor(AId_Reclassificacao, 0);
        for (TQuery* q : {Q_Reclassificacao.get(), TItemReclassificacao.get()}) {
            q->Close();
            q->ParamByName(QStringLiteral("id_reclassificacao")).AsFloat(id);
            q->ParamByName(QStringLiteral("tipo")).AsString(ATipoReclassificacao);
        }
        Q_Reclassificacao->Open();
        if (Q_Reclassificacao->IsEmpty()) return;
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

void PostarReclassificacaoRomaneio(const QString& romaneio, const QString& operacao)
{
    if (!RomaneioPossuiReclassificacao(TextoParaValor(romaneio, 0))) return;
    if (!IntegracaoAPIConfigurada(kApi, kRecurso)) return;
    try {
        QString resultado;
        TReclassificacao cliente(nullptr);
        cliente.Post_Reclassificacao(romaneio, operacao, resultado, QStringLiteral("N"), QStringLiteral("FAT"));
        if (resultado != QLatin1String("OK")) throw Exception(resultado);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("Erro ao comunicar com o WebHooks ") + QChar(13) + e.Message());
    }
}
