/*
 * Turns a rejected RPS into a sent one in the manager's table, from a key and a number typed by
 * the user. B_OKClick checks the input, gets the connection from Database1 and runs one UPDATE; it
 * reaches the base class's OK only when a row changed, and leaves by Abort when the input is
 * refused or nothing matched.
 */
#include "edoc/common/U_eDocSetaChaveNFSe.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/ModuleSettings.h"

namespace {
const char* const kDescricaoSetaChaveNFSe =
#include "edoc/common/U_eDocSetaChaveNFSe.dfm.inc"
    ;
const QString kBaseEdocNFSe = QStringLiteral("EdocNFSe");
} // namespace

TF_eDocSetaChaveNFSe::TF_eDocSetaChaveNFSe(TComponent* owner) : TFilter(owner)
{
    // The three controls are bound from the embedded form text before DoCreate runs, so the order
    // of these two steps matters.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoSetaChaveNFSe), QStringLiteral("edoc/common/U_eDocSetaChaveNFSe.dfm"))
        .BIND_MEMBER(edChave)
        .BIND_MEMBER(edNFSe)
        .BIND_MEMBER(lblExplicacao);
    DoCreate();
}

TF_eDocSetaChaveNFSe::~TF_eDocSetaChaveNFSe() { BeforeDestruction(); }

TDatabase& TF_eDocSetaChaveNFSe::Database1()
{
    // A database already registered under this name is used first. Otherwise the one made here
    // belongs to the form and is freed with it, so a caller must not keep the reference longer
    // than the form.
    if (TDatabase* existente = TDatabase::FindDatabase(kBaseEdocNFSe)) return *existente;
    if (!database_) {
        database_ = std::make_unique<TDatabase>(kBaseEdocNFSe);
        database_->DriverName(ModuleSettings::Value(QStringLiteral("edoc/NFSeDriver"), QStringLiteral("ODBC")));
        database_->LoginPrompt(false);
        database_->Params.Add(QStringLiteral("SERVER NAME=") + ModuleSettings::Value(QStringLiteral("edoc/NFSeServidor"), QStringLiteral("EdocNFSe")));
        database_->Params.Add(QStringLiteral("USER NAME=") + ModuleSettings::Value(QStringLiteral("edoc/NFSeUsuario")));
        // The password is a secret of the installation: read, used, never shown.
        database_->Params.Add(QStringLiteral("PASSWORD=")
                              + ModuleSettings::Value(QStringLiteral("edoc/NFSeSenha"), QString(), "NORVA_EDOC_NFSE_SENHA"));
    }
    return *database_;
}

void TF_eDocSetaChaveNFSe::B_OKClick(TObject* Sender)
{
    const QString chave = edChave->Text();
    const QString numero = edNFSe->Text().trimmed();
    // The key is measured as typed, blanks included, while the number is trimmed first: a key of 7
    // characters or a number made of spaces stops here, before the connection is opened.
    if (chave.size() < 8 || numero.isEmpty()) {
        MessageDlg(QStringLiteral("Informe a chave!"), mtWarning, mbOK);
        Abort();
    }
    TDatabase& banco = Database1();
    if (!banco.Connected()) banco.Open();
    // Read once, so the protocol text and the authorisation date carry the same day even when the
    // click falls around midnight.
    const TDateTime hoje = Date();
    TQuery Q_SetaChave;
    Q_SetaChave.Name(QStringLiteral("Q_SetaChave"));
    Q_SetaChave.Database(&banco);
    Q_SetaChave.SQL.Add(QStringLiteral("UPDATE \"TspdNFSe\" SET nprotocolo = :nprotocolo, dtautorizacao = :dtautorizacao, nnota = :nnota,"));
    Q_SetaChave.SQL.Add(QStringLiteral("       codverificacao = :codverificacao, situacao = :situacao"));
    Q_SetaChave.SQL.Add(QStringLiteral(" WHERE nrps = :nrps AND situacao = :rejeitada"));
    // Key ABCD1234 becomes ABCD1234_ followed by the day as dd/mm/yyyy and the fixed tail.
    Q_SetaChave.ParamByName(QStringLiteral("nprotocolo"))
        .AsString(chave + QStringLiteral("_") + FormatDateTime(QStringLiteral("dd/mm/yyyy"), hoje) + QStringLiteral(" 00:00:00_1_2705101"));
    Q_SetaChave.ParamByName(QStringLiteral("dtautorizacao")).AsDateTime(hoje.DatePart());
    Q_SetaChave.ParamByName(QStringLiteral("nnota")).AsString(numero);
    Q_SetaChave.ParamByName(QStringLiteral("codverificacao")).AsString(QString());
    Q_SetaChave.ParamByName(QStringLiteral("situacao")).AsString(QStringLiteral("ENVIADA"));
    Q_SetaChave.ParamByName(QStringLiteral("nrps")).AsString(numero);
    // Matching on the old situation keeps rows in another state untouched. Once the update has run
    // the row is ENVIADA, so repeating OK with the same number finds nothing and ends in the
    // warning below.
    Q_SetaChave.ParamByName(QStringLiteral("rejeitada")).AsString(QStringLiteral("REJEITADA"));
    Q_SetaChave.ExecSQL();
    // No rejected RPS of that number: nothing changed, and the user is told so.
    if (Q_SetaChave.RowsAffected() == 0) {
        MessageDlg(QStringLiteral("Nenhum RPS rejeitado de número ") + numero + QStringLiteral(" foi encontrado: nada foi alterado."), mtWarning,
                   mbOK);
        Abort();
    }
    MessageDlg(QStringLiteral("Ok, chave aplicada!"), mtInformation, mbOK);
    TFilter::B_OKClick(Sender);
}
