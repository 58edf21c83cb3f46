// The purchase invoice's reclassification post: the save's commit hook tells the webhook
// receiver that a closed (or reopened) invoice reclassified its composed items.
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/core/Exceptions.h"
#include "services/integrations/U_Reclassificacao.h"
#include "shell/routines/U_NORVA_Negocio.h"

// The hook runs inside the save's transaction: a failure raises and the save is rolled back.
void TF_Nota_Entrada_Detalhe_Novo::EnviaReclassificacaoNota(uint8_t operacao)
{
    TF_Nota_Entrada_Detalhe_Novo& janela = F_Nota_Entrada_Detalhe_Novo ? *F_Nota_Entrada_Detalhe_Novo.get() : *this;
    if (operacao != 0) return;
    if (!IntegracaoAPIConfigurada(QStringLiteral("VantorelWebhooks"), QStringLiteral("Reclassificacao"))) return;
    if (janela.Tipo_Operacao != QLatin1String("I") && janela.Tipo_Operacao != QLatin1String("D")) return;
    if (janela.EnviaWebHooks != QLatin1String("S")) return;
    const Variant chave = janela.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value();
    if (!janela.ExisteDecomposicaoItemComposto(chave.IsNullOrEmpty() ? 0 : chave.ToDouble())) return;
    try {
        TReclassificacao cliente(nullptr);
        const QString resultado = cliente.Post_Reclassificacao(chave.ToString(), janela.Tipo_Operacao, QStringLiteral("NF"), QStringLiteral("N"));
        if (resultado != QLatin1String("OK")) throw Exception(resultado);
        janela.EnviaWebHooks = QStringLiteral("N");
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("Erro ao comunicar com o WebHooks ") + e.Message());
    }
}
