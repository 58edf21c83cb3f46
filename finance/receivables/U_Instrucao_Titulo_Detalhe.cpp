// The instruction detail dialog: the server's date, and the complement checked by the
// instruction's complement type before the row is taken.
#include "finance/receivables/U_Instrucao_Titulo_Detalhe.h"
#include "finance/receivables/U_Instrucao_Titulo.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace {
// The included file supplies the initialiser, so it must expand to text that fits between the
// equals sign and the lone semicolon below it.
const char* const kDescricaoInstrucaoTituloDetalhe =
#include "finance/receivables/U_Instrucao_Titulo_Detalhe.dfm.inc"
    ;
const char* const kSQLTipoComplementoDetalhe =
    "SELECT TIPO_COMPLEMENTO FROM NORVA_FIN.INSTRUCAO_COBRANCA WHERE CODIGO_INSTRUCAO_COBRANCA = :codigo";
const char* const kSQLDataDual = "select :data from dual";
} // namespace

// Passes the screen's own DS_Instrucao to the form builder, so the bound edits work on the
// screen's current instruction row and not on a copy. The screen is kept by reference and must
// outlive the dialog.
TF_Instrucao_Titulo_Detalhe::TF_Instrucao_Titulo_Detalhe(TComponent* owner, TF_Instrucao_Titulo& tela) : TFilter(owner), tela_(tela)
{
    TFormBuilder(*this, QString::fromUtf8(kDescricaoInstrucaoTituloDetalhe), QStringLiteral("finance/receivables/U_Instrucao_Titulo_Detalhe.dfm"),
                 {{QStringLiteral("DS_Instrucao"), &tela.DS_Instrucao}})
        .BIND_MEMBER(DBEdit1)
        .BIND_MEMBER(DBEdit2)
        .BIND_MEMBER(DBMemo1)
        .BIND_MEMBER(OK1)
        .BIND_MEMBER(Cancela1);
    Name(QStringLiteral("F_Instrucao_Titulo_Detalhe"));
    OnShow = [this](TObject* s) { FormShow(s); };
    // The menu items go through the buttons, so a disabled button blocks its menu item too.
    OK1->OnClick = [this](TObject*) {
        if (B_OK->Enabled()) B_OK->Click();
    };
    Cancela1->OnClick = [this](TObject*) {
        if (B_Cancela->Enabled()) B_Cancela->Click();
    };
    DoCreate();
}

std::vector<std::pair<QString, QString>> TF_Instrucao_Titulo_Detalhe::Instrucoes()
{
    return {{QStringLiteral("tipo complemento"), QString::fromUtf8(kSQLTipoComplementoDetalhe)},
            {QStringLiteral("data"), QString::fromUtf8(kSQLDataDual)}};
}

void TF_Instrucao_Titulo_Detalhe::FormShow(TObject*)
{
    if (DBEdit2->CanFocus()) ActiveControl(DBEdit2);
    // Each showing overwrites the row's DATA with the server's day, without the time of day; the
    // edit is then disabled so the user cannot change it.
    tela_.Q_Instrucao.FieldByName(QStringLiteral("DATA")).AsDateTime(DataServidor().DatePart());
    DBEdit1->Enabled(false);
}

// Never returns, so a refused complement cannot reach the mrOk at the end of B_OKClick.
void TF_Instrucao_Titulo_Detalhe::RecusaComplemento(const QString& mensagem)
{
    Recusa(mensagem, mtError, DBEdit2);
}

// Looks up the complement type by the code in the screen's instruction edit. Only N (a number,
// zero allowed) and D (a date) are checked; any other type, or a code without a row, accepts the
// text as typed.
void TF_Instrucao_Titulo_Detalhe::B_OKClick(TObject*)
{
    TField& complemento = tela_.Q_Instrucao.FieldByName(QStringLiteral("COMPLEMENTO"));
    const auto tipo = Consulta(QString::fromUtf8(kSQLTipoComplementoDetalhe), {{"codigo", tela_.edInstrucao->Text().trimmed().toDouble()}});
    const QString tipoComplemento = tipo->Eof() ? QString() : tipo->FieldByName(QStringLiteral("TIPO_COMPLEMENTO")).AsString();
    const QString texto = DBEdit2->Text().trimmed();
    if (tipoComplemento == QLatin1String("N")) {
        // Text that is no number stops here with the conversion's own error.
        if (StrToFloat(texto) < 0) RecusaComplemento(QStringLiteral("Não são permitidos valores negativos!"));
    } else if (tipoComplemento == QLatin1String("D")) {
        // A text that does not convert and a statement that fails both end in the same refusal. It
        // is raised from the handler, outside the try, so this catch cannot swallow it.
        try {
            TQuery data(kDataBase);
            data.SQL.Text(QString::fromUtf8(kSQLDataDual));
            data.ParamByName(QStringLiteral("data")).AsDateTime(StrToDate(texto));
            data.Open();
        } catch (const Exception&) {
            RecusaComplemento(QStringLiteral("Data inválida. Por favor, verifique!"));
        }
    }
    // With two or more titles marked, the edit's text is written to the field here, untrimmed
    // although the checks used the trimmed text. With one or none, the field is left to the bound
    // edit.
    if (tela_.DBGrid1->SelectedRows.Count() > 1) complemento.AsString(DBEdit2->Text());
    ModalResult(mrOk);
}
