// Reopening the divergences of a workflow request, and sending a divergent purchase invoice to the purchasing department's divergence console for
// analysis (situation O, the old letter kept) and taking it back while the console has not
// handled any of its divergences.
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_p.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace NotaEntradaDetalheSQL {

QString EnviaAnalise()
{
    return QStringLiteral(
        "update NORVA_MAT.NOTA_ENTRADA set SITUACAO_ANTERIOR = SITUACAO, SITUACAO = 'O' where sequencial_nota_entrada = :id_nota_entrada");
}

QString DesfazEnvioAnalise()
{
    return QStringLiteral(
        "update NORVA_MAT.NOTA_ENTRADA set SITUACAO = SITUACAO_ANTERIOR, SITUACAO_ANTERIOR = '' where sequencial_nota_entrada = :id_nota_entrada");
}

// A divergence the console already handled: any whose situation is not pending.
QString DivergenciaTratada()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ COUNT(*) QUANTIDADE FROM NORVA_MAT.NOTA_ENTRADA_DIVERGENCIA\n"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :id_nota_entrada AND NVL(SITUACAO, ' ') <> 'P'");
}

// The database's validation of the invoice, which records its divergences again.
QString ValidarNota()
{
    return QStringLiteral("BEGIN\n  NORVA_MAT.PKG_NOTA_ENTRADA.VALIDAR_NOTA(:SEQUENCIAL_NOTA);\nEND;");
}

} // namespace NotaEntradaDetalheSQL

// The way back from a workflow request: the invoice is validated again and the window takes
// the state of its latest request.
void TF_Nota_Entrada_Detalhe_Novo::b_reabrirClick(TObject*)
{
    Executa(NotaEntradaDetalheSQL::ValidarNota(), {{"SEQUENCIAL_NOTA", Campo("SEQUENCIAL_NOTA_ENTRADA").Value()}});
    verificaWorkflow();
}

void TF_Nota_Entrada_Detalhe_Novo::b_EnviarAnaliseClick(TObject*)
{
    const Variant chave = Campo("SEQUENCIAL_NOTA_ENTRADA").Value();
    const QString legenda = b_EnviarAnalise->Caption();
    if (legenda == QStringLiteral("Enviar para Análise")) {
        if (MessageDlg(QStringLiteral("Confirma o envio das divergências da Nota Fiscal de Entrada para Análise?"), mtConfirmation, mbYesNo, 0) !=
            mrYes)
            return;
        Executa(NotaEntradaDetalheSQL::EnviaAnalise(), {{"id_nota_entrada", chave}});
        b_EnviarAnalise->Caption(QStringLiteral("Desfazer Envio"));
        RecarregaNota();
        HabilitaTelaAnalise(false);
        ativaDesativaTela(false);
    } else if (legenda == QLatin1String("Desfazer Envio")) {
        if (MessageDlg(QStringLiteral("Deseja \"desfazer\" o envio das divergências da Nota Fiscal de Entrada para Análise?"), mtConfirmation,
                       mbYesNo, 0) != mrYes)
            return;
        auto tratadas = Consulta(NotaEntradaDetalheSQL::DivergenciaTratada(), {{"id_nota_entrada", chave}});
        if (tratadas->FieldByName(QStringLiteral("QUANTIDADE")).AsFloat() > 0) {
            MessageDlg(QStringLiteral("É necessário desfazer a Resolução no Console de Divergências Compras Suprimentos antes de Desfazer o Envio!"),
                       mtError, mbOK, 0);
            return;
        }
        Executa(NotaEntradaDetalheSQL::DesfazEnvioAnalise(), {{"id_nota_entrada", chave}});
        b_EnviarAnalise->Caption(QStringLiteral("Enviar para Análise"));
        RecarregaNota();
        HabilitaTelaAnalise(true);
        ativaDesativaTela(true);
    }
    b_conferir_nota->Caption(QStringLiteral("&Fechar Nota"));
    FecharNota1->Caption(QStringLiteral("Fechar Nota"));
}
