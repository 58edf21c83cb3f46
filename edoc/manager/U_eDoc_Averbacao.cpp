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
    TAverbacaoCTeTela a;
    a.log = [this](const QString& texto, bool erro) { exibirLog(texto, erro ? clRed : clGreen); };
    AverbaCTesEdoc(*ctes, a);
}

void TF_eDoc::gravarRetornoAverbacao(const TXMLAverbacao& retorno, bool cancelamento, double ID_CTE)
{
    GravaRetornoAverbacaoCTeTela(retorno, cancelamento, ID_CTE);
}
