// Cargo insurance endorsement on the manager screen: every CT-e passed in is endorsed (or,
// when cancelled, its endorsement withdrawn) with the insurer, the outcome stored on the
// CT-e's insurance lines, on its trip orders' insurance and on the MDF-e that carry it, and
// each run retries the withdrawals still pending for cancelled CT-e.
#include "edoc/common/U_AverbacaoCTe.h"
#include "edoc/common/U_eDoc_CTeComum.h"
#include "edoc/manager/U_eDoc.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

void TF_eDoc::CriaConsultasAverbacao()
{
    Q_CtePendenteAverbacaoSeguro = NovaConsultaNomeada(this, QStringLiteral("Q_CtePendenteAverbacaoSeguro"), SqlCtePendenteAverbacaoSeguro());
    Q_insereAverbacao = NovaConsultaNomeada(this, QStringLiteral("Q_insereAverbacao"), SqlInsereAverbacaoMDFe());
    Q_ExcluiAverbacao = NovaConsultaNomeada(this, QStringLiteral("Q_ExcluiAverbacao"));
    Q_ExcluiAverbacao->SQL.Text(SqlExcluiAverbacaoMDFe());
}

void TF_eDoc::btnAverbarSeguroClick(TObject*)
{
    if (FSemControle)
        Recusa(QStringLiteral("Atenção! \"Não poder ser efetuada a Averbação do Documento Fiscal\"! Processo sem Controle."), mtWarning);
    try {
        RichProgresso->Clear();
        exibirLog(QStringLiteral("Iniciando processo de Averbação Seguro CTe..."), clBlack);
        processarAverbacaoSeguro(selecionarCTe(), false);
    } catch (...) {
        // The run wrote its failure in the log; nothing more to say here.
    }
}

void TF_eDoc::processarAverbacaoSeguro(TQuery* ctes, bool consultarStatus)
{
    ExecutaRemarcandoNaTela(
        *this, [&] {
            if (consultarStatus && !ctes->IsEmpty()) consultarStatusCTe();
            averbarSeguroCTe(ctes);
            averbarSeguroCTe(selecionarCTeAverbacaoPendente());
        },
        [&] { remarcarSelecaoCTe(ctes); });
}

TQuery* TF_eDoc::selecionarCTeAverbacaoPendente()
{
    return SelecionaCTeAverbacaoPendente(*Q_CtePendenteAverbacaoSeguro, *Q_CTeSelecionado, [](TQuery& q) {
        q.Close();
        q.Open();
    });
}

void TF_eDoc::averbarSeguroCTe(TQuery* ctes)
{
    for (ctes->First(); !ctes->Eof(); ctes->Next()) {
        const bool cancelamento = ctes->FieldByName(QStringLiteral("SITUACAO")).AsString() == QStringLiteral("C");
        const QString rotulo = cancelamento ? QStringLiteral("Cancelamento Averbação") : QStringLiteral("Averbado");
        const double id = ctes->FieldByName(QStringLiteral("ID_CTE")).AsFloat();
        const TXMLAverbacao retorno = averbarCTeATM(cancelamento, id);
        switch (retorno.tipoRetorno) {
        case trAverbado:
            gravarRetornoAverbacao(retorno, cancelamento, id);
            exibirLog(QString(), clGreen);
            exibirLog(QStringLiteral("Averbação Seguro. CTe ") + retorno.NumDoc + QLatin1Char(' ') + rotulo
                          + QStringLiteral(" com Sucesso! Protocolo Averbação: ") + retorno.ProtocoloAverbacao,
                      clGreen);
            break;
        case trErroAverbacao:
            gravarRetornoAverbacao(retorno, cancelamento, id);
            exibirLog(QString(), clRed);
            exibirLog(QStringLiteral("Averbação Seguro. CTe ") + ctes->FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString()
                          + QStringLiteral(". Erro: ") + retorno.CodigoErro + QStringLiteral(" | ") + retorno.DescCompletaErro,
                      clRed);
            break;
        case trTeste:
            // The insurer's test answer counts as endorsed (or withdrawn), logged as an endorsement.
            gravarRetornoAverbacao(retorno, cancelamento, id);
            exibirLog(QString(), clGreen);
            exibirLog(QStringLiteral("Averbação Seguro. CTe ") + retorno.NumDoc + QStringLiteral(" Averbado com Sucesso! Protocolo Averbação: ")
                          + retorno.ProtocoloAverbacao,
                      clGreen);
            break;
        case trNaoUtilizaWebService:
        case trNaoPossuiSeguradora:
            break;
        }
    }
}

// An endorsed or test answer is stored as endorsed (withdrawn for a cancelled CT-e); any
// other leaves the lines pending (the storing itself is shared with the native screen).
void TF_eDoc::gravarRetornoAverbacao(const TXMLAverbacao& retorno, bool cancelamento, double ID_CTE)
{
    const bool sucesso = retorno.tipoRetorno == trAverbado || retorno.tipoRetorno == trTeste;
    const QChar situacao = !sucesso ? QLatin1Char('P') : cancelamento ? QLatin1Char('C') : QLatin1Char('A');
    GravaRetornoAverbacaoCTe(retorno, situacao, ID_CTE);
}
