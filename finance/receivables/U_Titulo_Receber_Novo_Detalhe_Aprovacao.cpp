// The title window's approval request: the command and the status panel of a
// hand-keyed title of a company that requires approval, coloured by its situation.
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/U_Titulo_Receber_Novo_p.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_SQL.h"
#include <cmath>

using namespace titulo_receber;
using TF = TF_Titulo_Receber_Novo_Detalhe;

namespace {
// The two captions also carry state: the click handler compares the button's caption with kEnviar
// to tell sending from taking back. Any other text on the button, even a small variation, would be
// read as a return to edition.
const QString kEnviar = QStringLiteral("Enviar Aprovação");
const QString kRetornar = QStringLiteral("Retornar Edição");
const QString kDicaEnviar = QStringLiteral("Enviar Título para Aprovação");
const QString kDicaRetornar = QStringLiteral("Retornar Enviar Título Edição");

// The panel's colour and the users box's label by situation (empty counts as pending).
struct TCorSituacao {
    // The situation code is compared as Latin-1 text, while the users label is decoded from UTF-8
    // because it holds accented letters.
    const char* situacao;
    TColor fundo;
    TColor fonte;
    const char* usuarios;
};
const TCorSituacao kCores[] = {
    {"N", clYellow, clBlack, "Aprovação"},
    {"A", TColor(RGB(0, 158, 15)), clWhite, "Aprovação"},
    {"R", clRed, clWhite, "Reprovação"},
};
// Used when no row of kCores matches, so an unknown code is painted like a pending title. Its own
// code "P" is not compared with anything.
const TCorSituacao kCorPendente{"P", TColor(RGB(43, 120, 228)), clWhite, "Aprovação"};

// The COMMIT inside the block ends the session's transaction, so the change stands without a save
// of the title, and work still open on the same session is committed with it.
const char* const kSQLSituacaoAprovacao =
    "BEGIN \n"
    "  UPDATE NORVA_FIN.TITULO_RECEBER T \n"
    "     SET T.SITUACAO_APROVACAO = :SITUACAO_APROVACAO, \n"
    "         T.DATA_APROVACAO = :DATA_APROVACAO, \n"
    "         T.USUARIO_APROVACAO = :USUARIO_APROVACAO \n"
    "   WHERE T.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER; \n"
    "  COMMIT; \n"
    "END; ";
} // namespace

const char* TF::SQLSituacaoAprovacao() { return kSQLSituacaoAprovacao; }

void TF::B_EnviarAprovacaoClick(TObject*)
{
    TQuery& t = tela_.Q_Titulo_Receber;
    // Pending edits are saved first, so that what is sent is what the user sees.
    if (t.State() == dsEdit || t.State() == dsInsert) {
        // The save comes before the settled and situation checks, so these read the row as saved.
        // It is skipped during a goods return or when nothing changed.
        if (!titulo_devolucao() && RegistroAlterado(&t)) Grava();
        // A save may take the dataset out of editing; it is put back so the user can go on in the
        // same row.
        if (t.State() != dsEdit && t.State() != dsInsert) t.Edit();
    }
    // Settled titles and titles waiting for the approvers are refused.
    if (!Vazio(t.FieldValues(QStringLiteral("DATA_BAIXA"))))
        Recusa(QStringLiteral("Operação não permitida! O Título já foi baixado."), mtError);
    const QString situacao = TextoCampo(t, QStringLiteral("SITUACAO_APROVACAO"));
    if (situacao == QLatin1String("N"))
        Recusa(QStringLiteral("Existem Solicitações Pendentes de Aprovação para este Título! Aguarde passar pelo processo de "
                                       "Aprovação para Reabrir e realizar novas alterações!."),
                        mtError);
    // The direction and its question.
    const bool envia = B_EnviarAprovacao->Caption() == kEnviar;
    // An approved title gets its own question whichever way the button points. A rejected one,
    // "R", with the button on return, gets the general question with "Retornar para Edição".
    const QString pergunta = situacao == QLatin1String("A") ? QStringLiteral("Título a Receber já Aprovado! Deseja Deseja remover a aprovação?")
                                      : QStringLiteral("Deseja ") +
                                            (envia ? QStringLiteral("Enviar para Aprovação") : QStringLiteral("Retornar para Edição")) +
                                            QStringLiteral(" o Título à Receber?");
    // Declining leaves the situation untouched, but edits saved above stay saved.
    if (MessageDlg(pergunta, mtConfirmation, mbYesNo) != mrYes) return;
    try {
        // The situation changes at once, whatever later happens to the other edits.
        TQuery bloco(kDataBase);
        bloco.SQL.Text(QString::fromUtf8(kSQLSituacaoAprovacao));
        bloco.ParamByName(QStringLiteral("SITUACAO_APROVACAO")).AsString(envia ? QStringLiteral("N") : QStringLiteral("P"));
        // The type is set before clearing so that the null is bound as a date. Both directions
        // clear date and user, so a title sent again carries no earlier approval in these columns.
        bloco.ParamByName(QStringLiteral("DATA_APROVACAO")).DataType(ftDateTime);
        bloco.ParamByName(QStringLiteral("DATA_APROVACAO")).Clear();
        bloco.ParamByName(QStringLiteral("USUARIO_APROVACAO")).DataType(ftString);
        bloco.ParamByName(QStringLiteral("USUARIO_APROVACAO")).Clear();
        bloco.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value(t.FieldValues(QStringLiteral("CHAVE")));
        bloco.ExecSQL();
        // A sent title's sheet is stored with it for the approvers.
        if (envia) tela_.GeraRelatorio(NumeroCampo(t, QStringLiteral("CHAVE")), TDateTime(std::floor(DataServidor().Days())), true);
        // The command turns.
        B_EnviarAprovacao->Caption(envia ? kRetornar : kEnviar);
        B_EnviarAprovacao->Hint(envia ? kDicaRetornar : kDicaEnviar);
        // The list's row follows without a reload.
        const QString nova = envia ? QStringLiteral("N") : QStringLiteral("P");
        // The row must carry the new code and description before the panel is painted, since
        // PintaSituacaoAprovacao reads both from it.
        GravaCampo(t, QStringLiteral("SITUACAO_APROVACAO"), nova);
        GravaCampo(t, QStringLiteral("DESCRICAO_SITUACAO_APROVACAO"),
                   envia ? QStringLiteral("Aguardando Aprovação") : QStringLiteral("Pendente"));
        for (const char* c : {"USUARIO_APROVA", "DATA_APROVA"}) GravaCampo(t, QString::fromLatin1(c), Null);
        // This column is optional in the list's query, hence the test with FindField.
        if (t.FindField(QStringLiteral("SITUACAO_APROVA"))) GravaCampo(t, QStringLiteral("SITUACAO_APROVA"), nova);
        // Colours and locks.
        PintaSituacaoAprovacao();
        if (envia)
            AplicaTravaAprovacao();
        else
            LiberaTravaAprovacao();
    } catch (const EAbort&) {
        // EAbort is caught ahead of the general handler, which would otherwise show a cancelled
        // operation as an error message.
        throw;
    } catch (const Exception& e) {
        // What the block committed stays; the user learns what failed.
        MessageDlg(QStringLiteral("Falha ao enviar o Título à Receber para Aprovação. Erro: ") + e.Message(), mtError, mbOK);
    }
}

void TF::LayoutAprovacao()
{
    TQuery& t = tela_.Q_Titulo_Receber;
    // All three conditions must hold. With the parameter at 1 and MANUAL at 1 but the third origin
    // chosen (ItemIndex 2), the button and panel are both hidden.
    const bool exige = NumeroCampo(Q_Parametros, QStringLiteral("OBRIG_APROV_RECEBER_MANUAIS")) == 1 &&
                       NumeroCampo(t, QStringLiteral("MANUAL")) == 1 && AdrockDBRadioGroup1->ItemIndex() == 0;
    B_EnviarAprovacao->Visible(exige);
    pnlSituacaoAprovacao->Visible(exige);
    if (!exige) return;
    PintaSituacaoAprovacao();
    const bool pendente = TextoCampo(t, QStringLiteral("SITUACAO_APROVACAO")) == QLatin1String("P");
    // This caption sets the direction the next click takes: "P" offers sending, while "A" or "R"
    // offers the return to edition.
    B_EnviarAprovacao->Caption(pendente ? kEnviar : kRetornar);
    B_EnviarAprovacao->Hint(pendente ? kDicaEnviar : kDicaRetornar);
}

void TF::PintaSituacaoAprovacao()
{
    TQuery& t = tela_.Q_Titulo_Receber;
    const QString situacao = TextoCampo(t, QStringLiteral("SITUACAO_APROVACAO"));
    // Starts from the pending colours and is replaced only on a match: "R" gives red with white
    // text and the label "Reprovação".
    const TCorSituacao* cor = &kCorPendente;
    for (const TCorSituacao& c : kCores)
        if (situacao == QLatin1String(c.situacao)) cor = &c;
    pnlSituacaoAprovacao->Color(cor->fundo);
    lbSituacaoAprovacao->Font().Color(cor->fonte);
    lbSituacaoAprovacao->Caption(TextoCampo(t, QStringLiteral("DESCRICAO_SITUACAO_APROVACAO")));
    lbUsuariosAprovacao->Caption(QString::fromUtf8(cor->usuarios));
}
