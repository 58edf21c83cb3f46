/*
 * Puts an exception in front of the user. Translate chooses the route from the message alone: a
 * text containing CTB_ONLINE has the accounting inconsistencies recorded, listed in a second form
 * and wiped again, and other texts go to the database for a readable wording shown in this form.
 * The technical text stays in sMensagemTecnica so that the copy command can join it to the
 * displayed one. TraduzMensagemErro offers a similar lookup without a dialog.
 */
#include "shell/U_Erro.h"
#include "platform/db/Query.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "shell/U_ProcessarContabilizacaoInconsistencia.h"
#include "shell/routines/U_NORVA_Consulta.h"

TFormSlot<TF_Erro> F_Erro;

namespace {
const char* const kDescricaoErro =
#include "shell/U_Erro.dfm.inc"
    ;
} // namespace

TF_Erro::TF_Erro(TApplication* app) : TForm(app)
{
    Build();
}

TF_Erro::TF_Erro(TComponent* owner) : TForm(owner)
{
    Build();
}

void TF_Erro::Build()
{
    TFormBuilder(*this, QString::fromUtf8(kDescricaoErro), QStringLiteral("shell/U_Erro.dfm"))
        .BIND_MEMBER(Image1)
        .BIND_MEMBER(Image2)
        .BIND_MEMBER(PopupMenu1)
        .BIND_MEMBER(Copiarinformaestcnicas1)
        .BIND_MEMBER(Fechar1)
        .BIND_MEMBER(Memo1)
        .BIND_MEMBER(SpeedButton1);
    Copiarinformaestcnicas1->OnClick = [this](TObject* s) { Copiarinformaestcnicas1Click(s); };
    Fechar1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
}

void TF_Erro::Translate(TObject* Sender, const Exception& E)
{
    const QString message = E.Message();
    // The marker may stand anywhere in the message, but its case must match.
    if (!message.contains(QLatin1String("CTB_ONLINE"))) {
        // Stored before ShowModal, because the copy command reads it while the dialog is open.
        sMensagemTecnica = message;
        // The database decides the user's text; when it cannot answer (its function
        // missing, the connection lost) that failure leaves the handler and this
        // dialog shows nothing.
        Memo1->Text(Consulta(QStringLiteral("select norva.pkg_erro.mensagem_erro(:1) mensagem from dual"), {{"1", message}})
                        ->FieldByName(QStringLiteral("mensagem"))
                        .AsString());
        ShowModal();
        return;
    }

    auto run = [](const QString& block) { Executa(block); };
    // The pieces are joined without line breaks, so the two leading spaces are what separates
    // BEGIN from the call.
    run(QStringLiteral("BEGIN") + QStringLiteral("  NORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;") + QStringLiteral("END;"));
    // Declared outside the try so that clear can release it; it stays null when the constructor
    // throws.
    TF_ProcessarContabilizacaoInconsistencia* form = nullptr;
    auto clear = [&] {
        if (form) form->Release();
        run(QStringLiteral("BEGIN") + QStringLiteral("  NORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;") +
            QStringLiteral("  DELETE NORVA_FIS.INCONSISTENCIA_CONTABILIZACAO;") + QStringLiteral("END;"));
    };
    try {
        form = new TF_ProcessarContabilizacaoInconsistencia(Application);
        // The constructor has already opened this query; closing and opening it reads the rows
        // again.
        form->Q_Inconsistencia->Close();
        form->Q_Inconsistencia->Open();
        if (!form->Q_Inconsistencia->IsEmpty()) form->ShowModal();
    } catch (...) {
        clear();
        throw;
    }
    clear();
}

void TF_Erro::SpeedButton1Click(TObject* Sender)
{
    // Setting the result ends a modal run; a form shown without ShowModal has to be closed
    // explicitly.
    ModalResult(mrOk);
    if (!Modal()) Close();
}

void TF_Erro::Copiarinformaestcnicas1Click(TObject* Sender)
{
    const QStringList lines = {QStringLiteral("****** Mensagem Exibida ******"), Memo1->Text(), QString(),
                               QStringLiteral("****** Mensagem Técnica ******"), sMensagemTecnica};
    QString text;
    for (const QString& l : lines) text += l + QStringLiteral("\r\n");
    Clipboard()->AsText(text);
}

QString TraduzMensagemErro(const QString& Texto)
{
    const QString m = Consulta(QStringLiteral("select norva.pkg_erro.MENSAGEM_PKG(:mensagem) mensagem from dual"),
                               {{"mensagem", Texto}})
                          ->FieldByName(QStringLiteral("mensagem"))
                          .AsString();
    // A blank answer falls back to the original text, while any other answer is returned
    // untrimmed.
    return m.trimmed().isEmpty() ? Texto : m;
}
