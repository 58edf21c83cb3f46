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
    TAverbacaoCTeTela a;
    a.log = [this](const QString& texto, bool erro) { exibirLog(texto, erro ? clRed : clGreen); };
    a.linhaAntesDeGravar = true;
    a.erro001SemGravar = true;
    AverbaCTesEdoc(*ctes, a);
}

void TF_eDoc_Nativo::gravarRetornoAverbacao(const TXMLAverbacao& retorno, bool cancelamento, double id_cte)
{
    GravaRetornoAverbacaoCTeTela(retorno, cancelamento, id_cte);
}
