// The bank-movement and pre-dated cheque rows the settlement prompts fill: their update
// statements, the defaults of a new row and the keys looked up before a cheque is posted.
#include "finance/receivables/U_Recebimento_Titulo.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/DBCtrls.h"
#include "finance/receivables/U_Recebimento_Titulo_p.h"
#include "platform/ui/Editors.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <QtCore/QStringList>

using namespace recebimento_titulo;

namespace {
// Written on insert and on update alike. CODIGO_ESPECIE is absent because the row stores
// SEQUENCIAL_ESPECIE_TITULO, which Q_Cheque_PreBeforePost derives from it.
const char* const kColunasCheque[] = {"SEQUENCIAL_COBRANCA", "CODIGO_CLIENTE", "CODIGO_EMPENHO", "CODIGO_TIPO_BAIXA", "CODIGO_BANCO",
                                      "CODIGO_AGENCIA", "NUMERO_CONTA", "NUMERO_CHEQUE", "TIPO_PESSOA", "CPF", "VALOR", "DATA",
                                      "VENCIMENTO_ORIGINAL", "VENCIMENTO", "DATA_DEVOLUCAO", "NUMERO_COBRANCA", "ACRESCIMO", "DESCONTO",
                                      "SEQUENCIAL_AGENCIA", "PORTADOR", "CODIGO_REPRESENTANTE", "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_BARRA"};
// Only on insert: the key, the companies and the bank account.
const char* const kColunasChequeInsercao[] = {"SEQUENCIAL_CHEQUE_PRE", "CODIGO_EMPRESA", "CODIGO_EMPRESA_LOCAL", "SEQUENCIAL_CONTA_CORRENTE"};

// Gives the expression a cheque column is written with: the four dates lose their time, so
// VENCIMENTO gives TRUNC(:VENCIMENTO), while VALOR gives plain :VALOR.
QString ValorCheque(const QString& c, bool insercao)
{
    if (c == QLatin1String("DATA") || c == QLatin1String("VENCIMENTO_ORIGINAL") || c == QLatin1String("VENCIMENTO") ||
        c == QLatin1String("DATA_DEVOLUCAO"))
        return QStringLiteral("TRUNC(:%1)").arg(c);
    // Just a new cheque gets 0 for a missing NUMERO_COBRANCA; an update writes the null as it is.
    if (insercao && c == QLatin1String("NUMERO_COBRANCA")) return QStringLiteral("NVL(:NUMERO_COBRANCA, 0)");
    return QLatin1Char(':') + c;
}
} // namespace

Variant TF_Recebimento_Titulo::ValorTrabalho(const QString& campo) const
{
    // Null, rather than an error, when there is no work row: the defaults taken from here are then
    // null.
    if (!Q_Recebimento_Titulo.Active() || Q_Recebimento_Titulo.IsEmpty()) return Null;
    return Q_Recebimento_Titulo.FieldByName(campo).Value();
}

// Prepares both datasets as cached updates over generated statements: posted rows stay in memory
// until they are applied, and each bind takes the field of its name, the OLD_ ones the value the
// field had before the edit.
void TF_Recebimento_Titulo::MontaMovimentos()
{
    Q_Movimento.Name(QStringLiteral("Q_Movimento"));
    Q_Movimento.SQL.Text(QString::fromUtf8(kSQLMovimento));
    Upd_Movimento.Name(QStringLiteral("Upd_Movimento"));
    Upd_Movimento.InsertSQL.Text(SQLInsercaoMovimento());
    Upd_Movimento.ModifySQL.Text(SQLAlteracaoMovimento());
    Upd_Movimento.DeleteSQL.Text(SQLExclusaoMovimento());
    Q_Movimento.CachedUpdates(true);
    Q_Movimento.UpdateObject(&Upd_Movimento);
    // A new movement belongs to the company of the work row being settled.
    Q_Movimento.AfterInsert = [this](TDataSet* ds) {
        ds->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value(ValorTrabalho(QStringLiteral("CODIGO_EMPRESA")));
    };

    Q_Cheque_Pre.Name(QStringLiteral("Q_Cheque_Pre"));
    Q_Cheque_Pre.SQL.Text(QString::fromUtf8(kSQLChequePre));
    UpdateSQL3.Name(QStringLiteral("UpdateSQL3"));
    QStringList colunas, valores, sets;
    for (const char* c : kColunasChequeInsercao) {
        colunas << QLatin1String(c);
        valores << ValorCheque(QLatin1String(c), true);
    }
    // Names and values grow in step, so the n-th value belongs to the n-th column; sets is filled
    // here alone, which keeps the insert-only columns out of the UPDATE.
    for (const char* c : kColunasCheque) {
        colunas << QLatin1String(c);
        valores << ValorCheque(QLatin1String(c), true);
        sets << QLatin1String(c) + QStringLiteral(" = ") + ValorCheque(QLatin1String(c), false);
    }
    UpdateSQL3.InsertSQL.Text(QStringLiteral("INSERT INTO NORVA_FIN.CHEQUE_PRE (%1)\nVALUES (%2)").arg(colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))));
    UpdateSQL3.ModifySQL.Text(QStringLiteral("UPDATE NORVA_FIN.CHEQUE_PRE SET ") + sets.join(QStringLiteral(", ")) +
                              QStringLiteral("\n WHERE SEQUENCIAL_CHEQUE_PRE = :OLD_SEQUENCIAL_CHEQUE_PRE"));
    UpdateSQL3.DeleteSQL.Text(QStringLiteral("DELETE FROM NORVA_FIN.CHEQUE_PRE WHERE SEQUENCIAL_CHEQUE_PRE = :OLD_SEQUENCIAL_CHEQUE_PRE"));
    Q_Cheque_Pre.CachedUpdates(true);
    Q_Cheque_Pre.UpdateObject(&UpdateSQL3);
    // Both binds get a starting value. A mark of 0 lets any positive key pass, so a prompt that
    // wants just its own cheques has to raise the mark and set the day before opening the query.
    Q_Cheque_Pre.ParamByName(QStringLiteral("DATA")).AsDateTime(TDateTime());
    Q_Cheque_Pre.ParamByName(QStringLiteral("ultima_sequence")).AsFloat(0);
    DS_Cheque_Pre.DataSet(&Q_Cheque_Pre);
    Q_Cheque_Pre.BeforeInsert = [this](TDataSet* ds) { Q_Cheque_PreBeforeInsert(ds); };
    Q_Cheque_Pre.OnNewRecord = [this](TDataSet* ds) { Q_Cheque_PreNewRecord(ds); };
    Q_Cheque_Pre.BeforePost = [this](TDataSet* ds) { Q_Cheque_PreBeforePost(ds); };
}

// How many cheques the settlement already holds, before another one is added.
void TF_Recebimento_Titulo::Q_Cheque_PreBeforeInsert(TDataSet* ds)
{
    // Counted afresh before each insert by walking the open rows: with two cheques held, the third
    // insert finds 2. The new row is not in the count.
    v_total_cheques_inserido = 0;
    if (ds->IsEmpty()) return;
    for (ds->First(); !ds->Eof(); ds->Next()) v_total_cheques_inserido += 1;
}

void TF_Recebimento_Titulo::Q_Cheque_PreNewRecord(TDataSet* ds)
{
    const auto poe = [ds](const char* c, const Variant& v) { ds->FieldByName(QLatin1String(c)).Value(v); };
    poe("tipo_pessoa", QStringLiteral("F"));
    poe("codigo_empresa", EmpresaLocal());
    poe("codigo_empresa_local", EmpresaLocal());
    poe("numero_cobranca", 0.0);
    // The base date chosen on the screen, not today's date.
    poe("data", DataBase->Date());
    // The key is taken when the row is created, not when it is posted, so an abandoned row leaves
    // a gap in the sequence.
    poe("sequencial_cheque_pre", ProximoSequencial(QStringLiteral("norva_fin.sq_cheque_pre")));
    poe("codigo_representante", ValorTrabalho(QStringLiteral("CODIGO_REPRESENTANTE")));
    // The account the open cheque prompt accepted; its refusal abandons the new row
    // (the prompt then drops every pending change of the cheques).
    if (ContaChequeAtual) poe("sequencial_conta_corrente", ContaChequeAtual());
    // Proposes the species that the company's financial parameters set for cheques; a company
    // without one gets a blank code and description.
    const auto q = Consulta(QString::fromUtf8(kSQLEspecieCheque), {{"empresa", EmpresaLocal()}});
    poe("CODIGO_ESPECIE", q->Eof() ? Variant(QString()) : q->FieldByName(QStringLiteral("codigo_especie")).Value());
    poe("descricao_especie", q->Eof() ? Variant(QString()) : q->FieldByName(QStringLiteral("descricao")).Value());
}

void TF_Recebimento_Titulo::Q_Cheque_PreBeforePost(TDataSet* ds)
{
    // Runs on each post, edits included, so that a changed bank or agency code does not keep the
    // key of the old one. Both codes are needed, as two banks may use the same agency code.
    ds->FieldByName(QStringLiteral("sequencial_agencia"))
        .Value(ValorSQL(QString::fromUtf8(kSQLAgenciaCheque), {{QStringLiteral("agencia"), ds->FieldByName(QStringLiteral("CODIGO_AGENCIA")).Value()},
                                                               {QStringLiteral("banco"), ds->FieldByName(QStringLiteral("CODIGO_BANCO")).Value()}}));
    // This key is what the INSERT and UPDATE store; the species code itself is not written to the
    // table.
    ds->FieldByName(QStringLiteral("sequencial_especie_titulo"))
        .Value(ValorSQL(QString::fromUtf8(kSQLEspecieTituloCheque), {{QStringLiteral("especie"), ds->FieldByName(QStringLiteral("CODIGO_ESPECIE")).Value()}}));
}
