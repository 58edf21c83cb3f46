// Undoing the billing of a load list's invoices still in typing, from the load-list tab:
// the selection check, the database package per row in a transaction of its own, the
// retained ICMS-ST units given back and the reclassification webhook told of the undo.
#include "edoc/native/U_eDoc_Nativo.h"
#include "edoc/common/U_DocumentosCarga.h"
#include "edoc/common/U_eDoc_CTeComum.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "services/integrations/U_Reclassificacao.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Negocio.h"

namespace {

QString SituacaoDesfazerNativo(TQuery& q)
{
    TField* s = q.FindField(QStringLiteral("SITUACAO"));
    if (!s) s = q.FindField(QStringLiteral("SITUACAO_MDFE"));
    return s ? s->AsString() : QString();
}

} // namespace

void TF_eDoc_Nativo::verificaSelecaoFaturamento(TQuery* query)
{
    VerificaSelecaoDesfazerFaturamento(*query, abaMDFeAtiva(), abaCTeAtiva(), SituacaoDesfazerNativo);
}

void TF_eDoc_Nativo::btnDesfazerClick(TObject*)
{
    TQuery* selecao = selecionarNFe();
    verificaSelecaoFaturamento(selecao);
    // A failure leaves the buttons a failure keeps usable on.
    DesfazFaturamentoRomaneio(telaEdoc(), selecao, *Q_Romaneio, *Q_VerificaControle, V_QtdeReentradaSelecionado, true,
                              [this](const QString& romaneio, const QString& operacao) { postarReclassificacao(romaneio, operacao); });
}

void TF_eDoc_Nativo::recalcularIcmsStRetido(const QString& notaSaida) { DevolveSaldoIcmsStRetido(notaSaida); }

void TF_eDoc_Nativo::excluirControleIcmsStRetido(const QString& notaSaida) { ExcluiControleIcmsStRetido(notaSaida); }

void TF_eDoc_Nativo::postarReclassificacao(const QString& AId_Reclassificacao, const QString& AOperacao)
{
    // Whatever fails on the way to the webhook (also reading whether the load has
    // reclassified items) reaches the undo as a webhook error.
    const QString prefixo = QStringLiteral("Erro ao comunicar com o WebHooks ") + QChar(13);
    try {
        PostarReclassificacaoRomaneio(AId_Reclassificacao, AOperacao,
                                      [this](double romaneio) { return romaneioPossuiReclassificacao(romaneio); });
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        const QString texto = ExceptionText(e);
        if (texto.startsWith(prefixo)) throw;
        throw Exception(prefixo + texto);
    }
}

bool TF_eDoc_Nativo::romaneioPossuiReclassificacao(double romaneio) { return RomaneioPossuiReclassificacao(romaneio); }

void TF_eDoc_Nativo::criarConsultasDesfazer()
{
    Q_VerificaControle = NovaConsultaNomeada(this, QStringLiteral("Q_VerificaControle"), SqlVerificaControleIcmsSt());
}
