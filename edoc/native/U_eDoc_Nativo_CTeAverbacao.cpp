// Cargo insurance endorsement of CT-e on the native screen: after a send, a resolve or a
// cancellation, and on the "Averbar Seguro" buttons, every CT-e of the selection goes to
// its insurer (a cancelled one as a withdrawal) whatever its insurance rows say: the
// insurer's answer decides what is stored, then the withdrawals still pending are retried. The insurer's client is services/atm; the storing of its
// answer is shared with the manager screen (edoc/common/U_AverbacaoCTe).
#include "edoc/common/U_AverbacaoCTe.h"
#include "edoc/common/U_eDoc_CTeComum.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

void TF_eDoc_Nativo::criarConsultasAverbacao()
{
    Q_CtePendenteAverbacaoSeguro = NovaConsultaNomeada(this, QStringLiteral("Q_CtePendenteAverbacaoSeguro"), SqlCtePendenteAverbacaoSeguro());
}

void TF_eDoc_Nativo::btnAverbarSeguroClick(TObject*)
{
    try {
        RichProgresso->Clear();
        exibirLog(QStringLiteral("Iniciando processo de Averbação Seguro CTe..."), clBlack);
        gerenciaAverbacaoCTe(selecionarCTe());
    } catch (...) {
        // The run wrote its failure in the log; the button says nothing more.
    }
}

void TF_eDoc_Nativo::gerenciaAverbacaoCTe(TQuery* selecao)
{
    ExecutaRemarcandoNaTela(
        *this, [&] {
            averbarCTes(selecao);
            averbarCTes(selecionarCTeAverbacaoPendente());
        },
        [&] { remarcarSelecaoCTe(selecao); });
}

TQuery* TF_eDoc_Nativo::selecionarCTeAverbacaoPendente()
{
    return SelecionaCTeAverbacaoPendente(*Q_CtePendenteAverbacaoSeguro, *Q_CTeSelecionado, [this](TQuery& q) { ReabreSelecao(q); });
}

void TF_eDoc_Nativo::averbarCTes(TQuery* ctes)
{
    for (ctes->First(); !ctes->Eof(); ctes->Next()) {
        const bool cancelamento = ctes->FieldByName(QStringLiteral("SITUACAO")).AsString() == QStringLiteral("C");
        const QString rotulo = cancelamento ? QStringLiteral("Cancelamento Averbação") : QStringLiteral("Averbado");
        const double id = ctes->FieldByName(QStringLiteral("ID_CTE")).AsFloat();
        const TXMLAverbacao retorno = averbarCTeATM(cancelamento, id);
        const QString inicio = QStringLiteral("Averbação Seguro. CTe ");
        switch (retorno.tipoRetorno) {
        case trAverbado:
            exibirLog(QString(), clGreen);
            gravarRetornoAverbacao(retorno, cancelamento, id);
            exibirLog(inicio + retorno.NumDoc + QLatin1Char(' ') + rotulo + QStringLiteral(" com Sucesso! Protocolo Averbação: ")
                          + retorno.ProtocoloAverbacao,
                      clGreen);
            break;
        case trErroAverbacao:
            exibirLog(QString(), clRed);
            if (retorno.CodigoErro == QStringLiteral("001")) {
                exibirLog(inicio + retorno.NumDoc + QStringLiteral(". Erro: ") + retorno.CodigoErro + QStringLiteral(" | ") + retorno.DescCompletaErro,
                          clRed);
                break;
            }
            gravarRetornoAverbacao(retorno, cancelamento, id);
            exibirLog(inicio + ctes->FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString() + QStringLiteral(". Erro: ") + retorno.CodigoErro
                          + QStringLiteral(" | ") + retorno.DescCompletaErro,
                      clRed);
            break;
        case trTeste:
            exibirLog(QString(), clGreen);
            gravarRetornoAverbacao(retorno, cancelamento, id);
            exibirLog(inicio + retorno.NumDoc + QStringLiteral(" Averbado com Sucesso! Protocolo Averbação: ") + retorno.ProtocoloAverbacao, clGreen);
            break;
        case trNaoUtilizaWebService:
        case trNaoPossuiSeguradora:
            break;
        }
    }
}

void TF_eDoc_Nativo::gravarRetornoAverbacao(const TXMLAverbacao& retorno, bool cancelamento, double id_cte)
{
    const bool aceito = retorno.tipoRetorno == trAverbado || retorno.tipoRetorno == trTeste;
    GravaRetornoAverbacaoCTe(retorno, !aceito ? QLatin1Char('P') : cancelamento ? QLatin1Char('C') : QLatin1Char('A'), id_cte);
}
