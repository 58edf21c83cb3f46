/*
 * Copies a bar-code type with its layout lines to another bank, and holds the queries on layout
 * lines and modality columns that the layout line dialog shares. In the copy dialog, the look-up
 * and the typed code both go through edtBancoDestinoExit, which shows the bank's name. B_OKClick
 * checks the bank again and passes the origin type, which must be set before the dialog is shown,
 * to CopiaTipoCodBar.
 */
#include "finance/payables/banks/U_Copia_Config_Boleto.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace {
const char* const kDescricaoCopiaConfigBoleto =
#include "finance/payables/banks/U_Copia_Config_Boleto.dfm.inc"
    ;
const QString kAdvertenciaCodBar = QStringLiteral(".:: Advertência ::.");
} // namespace

double CopiaTipoCodBar(double idTipoCodBarOrigem, double codigoBancoDestino)
{
    auto origem = Prepara(QStringLiteral("SELECT DESCRICAO FROM NORVA_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR"));
    origem->ParamByName(QStringLiteral("ID_TIPO_CODBAR")).AsFloat(idTipoCodBarOrigem);
    origem->Open();
    // Tested before any transaction is started, so a missing origin type returns 0 with nothing to
    // undo.
    if (origem->IsEmpty()) return 0;
    // A transaction is started unless one is active, and whatever transaction is still
    // active at the end is committed; a failure rolls it back.
    TDatabase& db = origem->Database();
    if (!db.InTransaction()) db.StartTransaction();
    try {
        // The key is drawn first because the type and each of its lines are stored with it.
        const double novo = ProximoSequencial(QStringLiteral("NORVA_FIN.SQ_TIPO_CODBAR"));
        auto tipo = Prepara(QStringLiteral("INSERT INTO NORVA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO)\n"
                                                  "VALUES (:ID_TIPO_CODBAR, :CODIGO_BANCO, :DESCRICAO)"));
        tipo->ParamByName(QStringLiteral("ID_TIPO_CODBAR")).AsFloat(novo);
        tipo->ParamByName(QStringLiteral("CODIGO_BANCO")).AsFloat(codigoBancoDestino);
        tipo->ParamByName(QStringLiteral("DESCRICAO")).AsString(origem->Fields[0].AsString());
        tipo->ExecSQL();
        // New keys are drawn in reading order, so sorting by the old key keeps the lines in
        // sequence: lines with keys 12, 15 and 20 are inserted in that order.
        auto linhas = Prepara(QStringLiteral("SELECT ORDEM, DESCRICAO, NOME_CAMPO, POSICAO, TAMANHO, TIPO FROM NORVA_FIN.CONFIG_BOLETO\n"
                                                    " WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR ORDER BY SEQUENCIAL_CONFIG_BOLETO"));
        linhas->ParamByName(QStringLiteral("ID_TIPO_CODBAR")).AsFloat(idTipoCodBarOrigem);
        linhas->Open();
        // Prepared once and run for each line; every parameter is set again on each pass, so no
        // value carries over from the line before.
        auto insere = Prepara(QStringLiteral(
            "INSERT INTO NORVA_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR, CODIGO_BANCO, ORDEM, DESCRICAO, NOME_CAMPO, POSICAO, TAMANHO, TIPO)\n"
            "VALUES (:SEQUENCIAL_CONFIG_BOLETO, :ID_TIPO_CODBAR, :CODIGO_BANCO, :ORDEM, :DESCRICAO, :NOME_CAMPO, :POSICAO, :TAMANHO, :TIPO)"));
        for (linhas->First(); !linhas->Eof(); linhas->Next()) {
            insere->ParamByName(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO")).AsFloat(ProximoSequencial(QStringLiteral("NORVA_FIN.SQ_CONFIG_BOLETO")));
            insere->ParamByName(QStringLiteral("ID_TIPO_CODBAR")).AsFloat(novo);
            insere->ParamByName(QStringLiteral("CODIGO_BANCO")).AsFloat(codigoBancoDestino);
            // Each name serves as both the source column and the parameter. A column added to the
            // layout has to enter this list, the SELECT and the INSERT together. The key, type and
            // bank are left out because they differ in the copy.
            for (const char* c : {"ORDEM", "DESCRICAO", "NOME_CAMPO", "POSICAO", "TAMANHO", "TIPO"})
                insere->ParamByName(QLatin1String(c)).Value(linhas->FieldValues(QLatin1String(c)));
            insere->ExecSQL();
        }
        if (db.InTransaction()) db.Commit();
        return novo;
    } catch (...) {
        // The rollback comes before the rethrow, so the caller receives the original exception
        // once the partial copy has been undone.
        RollbackKeepingCause(db);
        throw;
    }
}

int ProximaOrdemConfigBoleto(double idTipoCodBar)
{
    // With lines of TIPO 0 at ORDEM 1, 2 and 5 and one of TIPO 1 at 9, the result is 6. MAX
    // without GROUP BY returns one row even when no line matches, so Fields[0] can be read without
    // an IsEmpty test; NVL then turns the null into 0 and the result is 1.
    auto q = Prepara(QStringLiteral("SELECT NVL(MAX(ORDEM), 0) + 1 ORDEM FROM NORVA_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR AND TIPO = 0"));
    q->ParamByName(QStringLiteral("ID_TIPO_CODBAR")).AsFloat(idTipoCodBar);
    q->Open();
    return q->Fields[0].AsInteger();
}

QString SqlCamposModalidade()
{
    // ALL_TAB_COLUMNS lists only tables the connected user can access, so without rights on this
    // table the look-up is empty and CampoModalidadeValido refuses every name. Oracle keeps
    // unquoted names in upper case, hence the upper-case literals.
    return QStringLiteral("SELECT COLUMN_NAME \"Nome do Campo\" FROM ALL_TAB_COLUMNS\n"
                          " WHERE OWNER = 'NORVA_FIN' AND TABLE_NAME = 'TITULO_PAGAR_MODALIDADE' AND COLUMN_NAME LIKE :wordsearch\n"
                          " ORDER BY 1");
}

bool CampoModalidadeValido(const QString& nomeCampo)
{
    auto q = Prepara(QStringLiteral("SELECT COLUMN_NAME FROM ALL_TAB_COLUMNS WHERE OWNER = 'NORVA_FIN' AND TABLE_NAME = 'TITULO_PAGAR_MODALIDADE'\n"
                                           "   AND UPPER(COLUMN_NAME) = UPPER(:NOME_CAMPO)"));
    q->ParamByName(QStringLiteral("NOME_CAMPO")).AsString(nomeCampo.trimmed());
    q->Open();
    // A row means the column exists; its content is not used.
    return !q->IsEmpty();
}

TF_Copia_Config_Boleto::TF_Copia_Config_Boleto(TComponent* owner) : TFilter(owner)
{
    TFormBuilder(*this, QString::fromUtf8(kDescricaoCopiaConfigBoleto), QStringLiteral("finance/payables/banks/U_Copia_Config_Boleto.dfm"))
        .BIND_MEMBER(L_BancoOrigem)
        .BIND_MEMBER(L_TipoCodBarOrigem)
        .BIND_MEMBER(edtBancoDestino)
        .BIND_MEMBER(btnBancoDestino)
        .BIND_MEMBER(lbNomeBancoDestino);
    Name(QStringLiteral("F_Copia_Config_Boleto"));
    edtBancoDestino->OnExit = [this](TObject* s) { edtBancoDestinoExit(s); };
    btnBancoDestino->OnClick = [this](TObject* s) { btnBancoDestinoClick(s); };
    edtBancoDestino->OnKeyDown = [this](TObject*, Word& k, TShiftState) { PressionaBotaoPesquisaF3(k, btnBancoDestino); };
}

void TF_Copia_Config_Boleto::btnBancoDestinoClick(TObject*)
{
    // The 2 selects the second column, CODIGO_BANCO, as the result; the name in the first is what
    // the user searches by.
    const Variant banco =
        AbrePesquisaGlobal(QStringLiteral("SELECT NOME \"Nome\", CODIGO_BANCO \"Código\" FROM NORVA_FIN.BANCO WHERE NOME LIKE :wordsearch ORDER BY 1"), 2, true);
    if (banco.IsNullOrEmpty()) return;
    edtBancoDestino->Text(banco.ToString());
    // Setting the text does not leave the edit, so the exit handler is called directly to refresh
    // the bank's name.
    edtBancoDestinoExit(edtBancoDestino);
}

void TF_Copia_Config_Boleto::edtBancoDestinoExit(TObject*)
{
    // Empty or non-numeric text becomes 0, which blanks the name without a database search.
    const double codigo = StrToFloatDef(edtBancoDestino->Text().trimmed(), 0);
    lbNomeBancoDestino->Caption(codigo == 0 ? QString()
                                            : BuscaValor(QStringLiteral("NORVA_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"), QString(),
                                                         Variant(codigo))
                                                  .ToString());
}

void TF_Copia_Config_Boleto::B_OKClick(TObject*)
{
    // The typed text is kept for the message, since the number loses it: "abc" is searched as bank
    // 0, but the warning still quotes "abc".
    const QString digitado = edtBancoDestino->Text().trimmed();
    const double destino = StrToFloatDef(digitado, 0);
    if (BuscaValor(QStringLiteral("NORVA_FIN.BANCO"), QStringLiteral("CODIGO_BANCO"), QStringLiteral("CODIGO_BANCO"), QString(), Variant(destino)).IsNullOrEmpty()) {
        MessageBox(QStringLiteral("Banco Destino informado (%1) não encontrado !\nInforme um Banco válido!").arg(digitado), kAdvertenciaCodBar,
                   MB_OK | MB_ICONWARNING);
        // A refused bank also closes the dialog, so another attempt means opening it again.
        Close();
        return;
    }
    try {
        CopiaTipoCodBar(idTipoCodBarOrigem, destino);
    } catch (const Exception& e) {
        // By now CopiaTipoCodBar has rolled back, so the message only reports the cause.
        MessageBox(QStringLiteral("Problemas ao Copiar Tipo. Processo Cancelado!\n\n") + e.Message(), kAdvertenciaCodBar, MB_OK | MB_ICONWARNING);
    }
    // Reached after a copy and after a reported error alike.
    Close();
}
