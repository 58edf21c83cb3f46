// The two boleto steps of the e-document screens: after sending a company's documents
// (generate and send, with the outcome in the screen's log) and when printing the
// selected documents (settled titles only warn). Each creates the worker into its
// global instance and releases it, with the hand-over keys cleared, whatever happens.
#include "shell/routines/U_NORVA_Consulta.h"
#include "finance/boleto/U_BoletoTelasEdoc.h"
#include "finance/boleto/U_eDocImpressaoBoleto.h"
#include "platform/core/Application.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_BD.h"
#include <initializer_list>
#include <vector>

namespace {

// The worker of one e-document step, in the global instance while it lives; on the way
// out the step's keys are cleared and the instance is released.
class TPassoBoletoEdoc {
public:
    TPassoBoletoEdoc(double empresa, std::initializer_list<int> chaves) : chaves_(chaves)
    {
        F_eDocImpressaoBoleto = new TF_eDocImpressaoBoleto(Application);
        F_eDocImpressaoBoleto->Empresa = empresa;
    }
    ~TPassoBoletoEdoc()
    {
        try {
            for (int c : chaves_) LimpaClausulaIn(c);
        } catch (...) {
            // The keys are cleared again by the next step that fills them.
        }
        TF_eDocImpressaoBoleto* t = F_eDocImpressaoBoleto.get();
        F_eDocImpressaoBoleto = nullptr;
        delete t;
    }
    TF_eDocImpressaoBoleto& Tela() const { return *F_eDocImpressaoBoleto.get(); }

private:
    std::vector<int> chaves_;
};

// True when no receivable title of the invoices under key 9 is still open.
bool TitulosDasNotasBaixados()
{
    auto q = Prepara(QStringLiteral("SELECT /*PRG# 9070*/ T.SEQUENCIAL_TITULO_RECEBER\n"
                                    "  FROM NORVA_FIN.TITULO_RECEBER T, NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
                                    " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
                                    "   AND R.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 9)\n"
                                    "   AND T.DATA_BAIXA IS NULL"));
    q->Open();
    return q->IsEmpty();
}

} // namespace

bool GeraBoletosEnvioEdoc(double Empresa, TOperacaoBoleto Operacao, const std::function<void(const QString&, TColor)>& log)
{
    const auto LogEdocBoleto = [&log](const QString& texto, TColor cor) { log ? log(texto, cor) : ::LogEdocBoleto(texto, cor); };
    TPassoBoletoEdoc passo(Empresa, {7, 9});
    passo.Tela().EnviaBoletoApenasSeNaoExistir(1);
    // The caller wrote the empty line before it checked the titles.
    LogEdocBoleto(QStringLiteral("Iniciando geração e envio dos Boletos..."), clBlack);
    bool ok = false;
    try {
        ok = passo.Tela().GerenciarGeracaoBoleto(Operacao, true, false);
    } catch (const EAbort&) {
        // The run has shown its refusal; for the log it is a failed sending.
        ok = false;
    }
    if (ok)
        LogEdocBoleto(QStringLiteral("Geração dos Boletos Concluída..."), clGreen);
    else
        LogEdocBoleto(QStringLiteral("Falha no Envio dos Boletos!"), clRed);
    return ok;
}

bool ImprimeBoletosDocumentosEdoc(double Empresa)
{
    TPassoBoletoEdoc passo(Empresa, {7, 8, 9});
    passo.Tela().EnviaBoletoApenasSeNaoExistir(0);
    if (TitulosDasNotasBaixados()) {
        MessageDlg(QStringLiteral("Os Títulos a Receber estão baixados! Para reimprimir os boletos precisa ser feito direto no programa de "
                                  "Títulos a Receber."),
                   mtWarning, mbOK);
        return false;
    }
    return passo.Tela().GerenciarGeracaoBoleto(opVisualizar, true, false);
}
