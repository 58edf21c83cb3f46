// How the freight of a load list is paid and the toll vouchers bought for the trip:
// child rows of the list, keyed in their dialogs and checked here before they are
// written.
#include "shipping/U_Faturamento_Detalhe_Romaneio.h"
#include "shipping/ContextoRomaneio.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Fiscal.h"
#include "shell/routines/U_NORVA_Tela.h"
#include "shipping/U_Faturamento_Detalhe_RomaneioPagamentoFrete.h"
#include "shipping/U_Faturamento_Detalhe_RomaneioValePedagio.h"
#include "shipping/U_Faturamento_Detalhe_Romaneio_Regras.h"
#include "shipping/U_Faturamento_Detalhe_Romaneio_p.h"
#include <memory>

namespace {
// Both joins are left joins, so a payment whose payer or bank finds no match still appears, with
// FANTASIA or NOME_BANCO null. DECODE has no default: type 0 or 1 gets its text, while a null type
// or, say, 2 gives a null DESC_PAGAMENTO. Those three columns are for display; neither the insert
// nor the update writes them.
const char* const kSqlPagamentoFreteRomaneio =
    "SELECT RPF.ID_ROMANEIO_PAGAMENTO_FRETE, RPF.SEQUENCIAL_ROMANEIO, RPF.ID_RESPONSAVEL_PAGAMENTO, RPF.TIPO_PAGAMENTO,\n"
    "       DECODE(RPF.TIPO_PAGAMENTO, 0, 'Pagamento a Vista', 1, 'Pagamento a Prazo') DESC_PAGAMENTO, RPF.VALOR_TOTAL_FRETE,\n"
    "       RPF.CNPJ_EPEF, RPF.CODIGO_BANCO, RPF.AGENCIA, RPF.DIGITO_AGENCIA, RPF.CHAVE_PIX, RPF.VALOR_CONTRATO,\n"
    "       RPF.VALOR_ADIANTAMENTO, RPF.TRANSPORTE_ALTO_DESEMPENHO, RPF.PERMITE_ANTECIPAR_ADIANTAMENTO, RPF.ANTECIPACAO_PARCELA,\n"
    "       E.FANTASIA, B.NOME NOME_BANCO\n"
    "  FROM NORVA_FIS.ROMANEIO_PAGAMENTO_FRETE RPF\n"
    "  LEFT JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = RPF.ID_RESPONSAVEL_PAGAMENTO\n"
    "  LEFT JOIN NORVA_FIN.BANCO B ON B.CODIGO_BANCO = RPF.CODIGO_BANCO\n"
    " WHERE RPF.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    " ORDER BY RPF.ID_ROMANEIO_PAGAMENTO_FRETE";
// NVL stores 0 for the contract value, the advance and the three flags when they arrive null.
// VALOR_TOTAL_FRETE has no such fallback, so a missing total reaches the table as null unless the
// check before posting refuses it.
const char* const kSqlInserePagamentoFreteRomaneio =
    "INSERT INTO NORVA_FIS.ROMANEIO_PAGAMENTO_FRETE (ID_ROMANEIO_PAGAMENTO_FRETE, SEQUENCIAL_ROMANEIO, ID_RESPONSAVEL_PAGAMENTO,\n"
    "       TIPO_PAGAMENTO, VALOR_TOTAL_FRETE, CNPJ_EPEF, CODIGO_BANCO, AGENCIA, DIGITO_AGENCIA, CHAVE_PIX, VALOR_CONTRATO,\n"
    "       VALOR_ADIANTAMENTO, TRANSPORTE_ALTO_DESEMPENHO, PERMITE_ANTECIPAR_ADIANTAMENTO, ANTECIPACAO_PARCELA)\n"
    "VALUES (:ID_ROMANEIO_PAGAMENTO_FRETE, :SEQUENCIAL_ROMANEIO, :ID_RESPONSAVEL_PAGAMENTO, :TIPO_PAGAMENTO, :VALOR_TOTAL_FRETE,\n"
    "       :CNPJ_EPEF, :CODIGO_BANCO, :AGENCIA, :DIGITO_AGENCIA, :CHAVE_PIX, NVL(:VALOR_CONTRATO, 0), NVL(:VALOR_ADIANTAMENTO, 0),\n"
    "       NVL(:TRANSPORTE_ALTO_DESEMPENHO, 0), NVL(:PERMITE_ANTECIPAR_ADIANTAMENTO, 0), NVL(:ANTECIPACAO_PARCELA, 0))";
// The row is found by the key it had before the edit, hence the OLD_ parameter.
// SEQUENCIAL_ROMANEIO is not in the SET list, so an edit cannot move a payment to another load
// list.
const char* const kSqlModificaPagamentoFreteRomaneio =
    "UPDATE NORVA_FIS.ROMANEIO_PAGAMENTO_FRETE\n"
    "   SET ID_RESPONSAVEL_PAGAMENTO = :ID_RESPONSAVEL_PAGAMENTO, TIPO_PAGAMENTO = :TIPO_PAGAMENTO,\n"
    "       VALOR_TOTAL_FRETE = :VALOR_TOTAL_FRETE, CNPJ_EPEF = :CNPJ_EPEF, CODIGO_BANCO = :CODIGO_BANCO, AGENCIA = :AGENCIA,\n"
    "       DIGITO_AGENCIA = :DIGITO_AGENCIA, CHAVE_PIX = :CHAVE_PIX, VALOR_CONTRATO = NVL(:VALOR_CONTRATO, 0),\n"
    "       VALOR_ADIANTAMENTO = NVL(:VALOR_ADIANTAMENTO, 0), TRANSPORTE_ALTO_DESEMPENHO = NVL(:TRANSPORTE_ALTO_DESEMPENHO, 0),\n"
    "       PERMITE_ANTECIPAR_ADIANTAMENTO = NVL(:PERMITE_ANTECIPAR_ADIANTAMENTO, 0), ANTECIPACAO_PARCELA = NVL(:ANTECIPACAO_PARCELA, 0)\n"
    " WHERE ID_ROMANEIO_PAGAMENTO_FRETE = :OLD_ID_ROMANEIO_PAGAMENTO_FRETE";
// Removes just the payment row; Q_PagamentoFreteBeforeDelete clears its components and instalments
// beforehand with the two statements below.
const char* const kSqlExcluiPagamentoFreteRomaneio =
    "DELETE FROM NORVA_FIS.ROMANEIO_PAGAMENTO_FRETE WHERE ID_ROMANEIO_PAGAMENTO_FRETE = :OLD_ID_ROMANEIO_PAGAMENTO_FRETE";
// This delete and the next take the plain parameter name, not an OLD_ one, because
// ExecutaPagamentoRomaneio binds the value itself. Renaming the parameter in one place breaks the
// other.
const char* const kSqlExcluiComponentesPagamentoRomaneio =
    "DELETE FROM NORVA_FIS.ROM_COMPONENTES_PAG_FRETE WHERE ID_ROMANEIO_PAGAMENTO_FRETE = :ID_ROMANEIO_PAGAMENTO_FRETE";
const char* const kSqlExcluiParcelasPagamentoRomaneio =
    "DELETE FROM NORVA_FIS.ROMANEIO_PAGAMENTO_PRAZO WHERE ID_ROMANEIO_PAGAMENTO_FRETE = :ID_ROMANEIO_PAGAMENTO_FRETE";

// The eight columns read here are the same eight the insert writes, so a new voucher column has to
// be added to the select, insert and update together.
const char* const kSqlValePedagioRomaneio =
    "SELECT V.ID_ROMANEIO_VALE_PEDAGIO, V.SEQUENCIAL_ROMANEIO, V.FORNECEDOR_CNPJ, V.NUM_COMPROVANTE, V.RESPONSAVEL_CNPJ,\n"
    "       V.VALOR, V.TIPO, V.COMBINACAO_VEICULAR\n"
    "  FROM NORVA_FIS.ROMANEIO_VALE_PEDAGIO V\n"
    " WHERE V.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    " ORDER BY V.ID_ROMANEIO_VALE_PEDAGIO";
// There is no NVL here, unlike the payment insert: a value left empty is stored as null, not as 0.
const char* const kSqlInsereValePedagioRomaneio =
    "INSERT INTO NORVA_FIS.ROMANEIO_VALE_PEDAGIO (ID_ROMANEIO_VALE_PEDAGIO, SEQUENCIAL_ROMANEIO, FORNECEDOR_CNPJ, NUM_COMPROVANTE,\n"
    "       RESPONSAVEL_CNPJ, VALOR, TIPO, COMBINACAO_VEICULAR)\n"
    "VALUES (:ID_ROMANEIO_VALE_PEDAGIO, :SEQUENCIAL_ROMANEIO, :FORNECEDOR_CNPJ, :NUM_COMPROVANTE, :RESPONSAVEL_CNPJ, :VALOR, :TIPO,\n"
    "       :COMBINACAO_VEICULAR)";
// As with payments, the link to the load list stays out of the SET list and the row is located by
// its old key.
const char* const kSqlModificaValePedagioRomaneio =
    "UPDATE NORVA_FIS.ROMANEIO_VALE_PEDAGIO\n"
    "   SET FORNECEDOR_CNPJ = :FORNECEDOR_CNPJ, NUM_COMPROVANTE = :NUM_COMPROVANTE, RESPONSAVEL_CNPJ = :RESPONSAVEL_CNPJ,\n"
    "       VALOR = :VALOR, TIPO = :TIPO, COMBINACAO_VEICULAR = :COMBINACAO_VEICULAR\n"
    " WHERE ID_ROMANEIO_VALE_PEDAGIO = :OLD_ID_ROMANEIO_VALE_PEDAGIO";
const char* const kSqlExcluiValePedagioRomaneio =
    "DELETE FROM NORVA_FIS.ROMANEIO_VALE_PEDAGIO WHERE ID_ROMANEIO_VALE_PEDAGIO = :OLD_ID_ROMANEIO_VALE_PEDAGIO";

// Runs one of the child deletes for a payment. It uses a query of its own, so Q_PagamentoFrete
// stays on the row being deleted. The statement passed in must have the parameter
// ID_ROMANEIO_PAGAMENTO_FRETE. When the payment has no child rows the delete affects nothing,
// which is not an error.
void ExecutaPagamentoRomaneio(const char* sql, const Variant& pagamento)
{
    TQuery q(kDataBase);
    q.SQL.Text(QString::fromUtf8(sql));
    q.ParamByName(QStringLiteral("ID_ROMANEIO_PAGAMENTO_FRETE")).Value(pagamento);
    q.ExecSQL();
}


// Active is tested first, so a query that was never opened counts as empty and IsEmpty is not
// asked of a closed one.
bool VaziaPagamento(const TQuery& q) { return !q.Active() || q.IsEmpty(); }
} // namespace

// Ties each grid to its query and four statements, then attaches the row events and the buttons.
// From then on a button opens a dialog on the query, the query's events fill in and check the row,
// and AbrePagamentosFrete reads both grids again. It has to run before AbrePagamentosFrete, which
// binds a parameter of these selects.
void TF_Faturamento_Detalhe_Romaneio::CriaPagamentos()
{
    romaneio::LigaGradeEditavel(Q_PagamentoFrete, Upd_PagamentoFrete, DS_PagamentoFrete, viewPagamentoFrete, "Q_PagamentoFrete",
                                kSqlPagamentoFreteRomaneio, kSqlInserePagamentoFreteRomaneio, kSqlModificaPagamentoFreteRomaneio,
                                kSqlExcluiPagamentoFreteRomaneio);
    Q_PagamentoFrete.AfterInsert = [this](TDataSet* d) { Q_PagamentoFreteAfterInsert(d); };
    Q_PagamentoFrete.BeforePost = [this](TDataSet* d) { Q_PagamentoFreteBeforePost(d); };
    // Payments alone get a BeforeDelete handler, because they have child rows to clear; a voucher
    // goes with its own delete statement.
    Q_PagamentoFrete.BeforeDelete = [this](TDataSet* d) { Q_PagamentoFreteBeforeDelete(d); };
    romaneio::LigaGradeEditavel(Q_CteValePedagio, Upd_CteValePedagio, DS_CteValePedagio, viewValePedagio, "Q_CteValePedagio",
                                kSqlValePedagioRomaneio, kSqlInsereValePedagioRomaneio, kSqlModificaValePedagioRomaneio,
                                kSqlExcluiValePedagioRomaneio);
    Q_CteValePedagio.AfterInsert = [this](TDataSet* d) { Q_CteValePedagioAfterInsert(d); };
    Q_CteValePedagio.BeforePost = [this](TDataSet* d) { Q_CteValePedagioBeforePost(d); };
    B_AddPagFrete->OnClick = [this](TObject* s) { B_AddPagFreteClick(s); };
    B_ModPagFrete->OnClick = [this](TObject* s) { B_ModPagFreteClick(s); };
    B_ExcluiPagFrete->OnClick = [this](TObject* s) { B_ExcluiPagFreteClick(s); };
    btnInserirValePedagio->OnClick = [this](TObject* s) { btnInserirValePedagioClick(s); };
    btnAlterarValePedagio->OnClick = [this](TObject* s) { btnAlterarValePedagioClick(s); };
    btnExcluirValePedagio->OnClick = [this](TObject* s) { btnExcluirValePedagioClick(s); };
    // A double click on a row changes it, as its change button does.
    viewPagamentoFrete->OnDblClick = [this](TObject*) { B_ModPagFreteClick(B_ModPagFrete); };
    // The handler itself returns when there is no row, so a double click on an empty grid opens
    // nothing.
    viewValePedagio->OnDblClick = [this](TObject*) { btnAlterarValePedagioClick(btnAlterarValePedagio); };
}

// Loads the payments and vouchers of the current load list and brings the edit and delete buttons
// in line with the result. It is called again after each dialog, so the grids show what the
// database holds, including the joined payer and bank names.
void TF_Faturamento_Detalhe_Romaneio::AbrePagamentosFrete()
{
    const double romaneio = NumeroRomaneio("SEQUENCIAL_ROMANEIO");
    for (TQuery* q : {&Q_PagamentoFrete, &Q_CteValePedagio}) {
        // The parameter takes effect when the query opens, so an open query must be closed first;
        // otherwise the rows of the previous list would stay on show.
        q->Close();
        q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(romaneio);
        q->Open();
    }
    // Amounts as money; the CNPJs with the configured mask.
    for (const char* c : {"VALOR_TOTAL_FRETE", "VALOR_CONTRATO", "VALOR_ADIANTAMENTO"})
        if (auto* f = dynamic_cast<TNumericField*>(Q_PagamentoFrete.FindField(QString::fromLatin1(c)))) f->DisplayFormat(QStringLiteral(",0.00"));
    // FindField gives null for an absent field, and dynamic_cast gives null for null or for a
    // field that is not numeric, so either case just skips the format. It changes the display
    // alone: 1234.5 shows as 1,234.50, with the separators of the locale.
    if (auto* f = dynamic_cast<TNumericField*>(Q_CteValePedagio.FindField(QStringLiteral("VALOR")))) f->DisplayFormat(QStringLiteral("#,0.00"));
    for (TField* f : {Q_PagamentoFrete.FindField(QStringLiteral("CNPJ_EPEF")), Q_CteValePedagio.FindField(QStringLiteral("FORNECEDOR_CNPJ")),
                      Q_CteValePedagio.FindField(QStringLiteral("RESPONSAVEL_CNPJ"))})
        if (f) f->EditMask(MASK_CNPJ);
    // Recomputed on each load: once the last payment is deleted both buttons go grey, and they
    // come back when one is added. The add button does not depend on the rows.
    B_ModPagFrete->Enabled(!VaziaPagamento(Q_PagamentoFrete));
    B_ExcluiPagFrete->Enabled(!VaziaPagamento(Q_PagamentoFrete));
    btnAlterarValePedagio->Enabled(!VaziaPagamento(Q_CteValePedagio));
    btnExcluirValePedagio->Enabled(!VaziaPagamento(Q_CteValePedagio));
}

// ---- rows ------------------------------------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::Q_PagamentoFreteAfterInsert(TDataSet*)
{
    TQuery& p = Q_PagamentoFrete;
    // The key is set as soon as the row is inserted, before the dialog's values are posted, so the
    // insert statement has its id ready.
    p.FieldByName(QStringLiteral("ID_ROMANEIO_PAGAMENTO_FRETE")).AsFloat(ProximoSequencial(QStringLiteral("NORVA_FIS.SQ_ROMANEIO_PAGAMENTO_FRETE")));
    // This number is what the select filters on; without it the new payment would not appear under
    // its list after the reload.
    p.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(NumeroRomaneio("SEQUENCIAL_ROMANEIO"));
    // These are the five columns the insert also guards with NVL. Setting them here makes the new
    // row start with 0 in place of blanks. The total and the payment type stay null until they are
    // keyed.
    for (const char* c : {"VALOR_CONTRATO", "VALOR_ADIANTAMENTO", "TRANSPORTE_ALTO_DESEMPENHO", "PERMITE_ANTECIPAR_ADIANTAMENTO", "ANTECIPACAO_PARCELA"})
        p.FieldByName(QString::fromUtf8(c)).AsFloat(0);
}

// Runs before a new or changed payment is written. It copies the row into a plain structure, so
// the rules in ConsistePagamentoFrete work without the dataset. An empty result means the row is
// accepted; any text goes to Recusa as an error.
void TF_Faturamento_Detalhe_Romaneio::Q_PagamentoFreteBeforePost(TDataSet*)
{
    TQuery& p = Q_PagamentoFrete;
    PagamentoFreteDigitado d;
    // Payer, type and amounts travel as Variants, so a value never filled in stays null and can be
    // told apart from a keyed 0.
    d.Responsavel = p.FieldByName(QStringLiteral("ID_RESPONSAVEL_PAGAMENTO")).Value();
    d.Tipo = p.FieldByName(QStringLiteral("TIPO_PAGAMENTO")).Value();
    d.ValorTotal = p.FieldByName(QStringLiteral("VALOR_TOTAL_FRETE")).Value();
    d.ValorContrato = p.FieldByName(QStringLiteral("VALOR_CONTRATO")).Value();
    d.Banco = TextoCampo(p, QStringLiteral("CODIGO_BANCO"));
    d.Agencia = TextoCampo(p, QStringLiteral("AGENCIA"));
    d.CnpjIpef = TextoCampo(p, QStringLiteral("CNPJ_EPEF"));
    d.ChavePix = TextoCampo(p, QStringLiteral("CHAVE_PIX"));
    // The CNPJ test is handed in as a function, so the rule calls ValidaCNPJ through this
    // argument. The advance, the branch digit and the three flags are not passed, so a rule on
    // them would need new members in the structure.
    const QString erro = ConsistePagamentoFrete(d, &ValidaCNPJ);
    if (!erro.isEmpty()) Recusa(erro, mtError);
}

// Child rows go before the payment itself, so that none is left pointing at a deleted payment. The
// id is read while the row is still current. The order of the two child deletes does not matter,
// as neither statement looks at the other table.
void TF_Faturamento_Detalhe_Romaneio::Q_PagamentoFreteBeforeDelete(TDataSet*)
{
    // Runs inside the deletion's unit of work: a failure keeps the payment and its rows.
    const Variant pagamento = Q_PagamentoFrete.FieldByName(QStringLiteral("ID_ROMANEIO_PAGAMENTO_FRETE")).Value();
    ExecutaPagamentoRomaneio(kSqlExcluiComponentesPagamentoRomaneio, pagamento);
    ExecutaPagamentoRomaneio(kSqlExcluiParcelasPagamentoRomaneio, pagamento);
}

// Sets the link to the load list and the key. Unlike a payment, a voucher gets no zero defaults,
// so its amount and type stay null until the dialog fills them.
void TF_Faturamento_Detalhe_Romaneio::Q_CteValePedagioAfterInsert(TDataSet*)
{
    Q_CteValePedagio.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(NumeroRomaneio("SEQUENCIAL_ROMANEIO"));
    Q_CteValePedagio.FieldByName(QStringLiteral("ID_ROMANEIO_VALE_PEDAGIO")).AsFloat(ProximoSequencial(QStringLiteral("norva_fis.sq_ROMANEIO_VALE_PEDAGIO")));
}

// Covers inserts and edits alike, since both end in a post. VALOR is passed as a Variant to keep
// null distinct from 0; TIPO and COMBINACAO_VEICULAR take no part in this check.
void TF_Faturamento_Detalhe_Romaneio::Q_CteValePedagioBeforePost(TDataSet*)
{
    TQuery& v = Q_CteValePedagio;
    const QString erro = ConsisteValePedagio(TextoCampo(v, QStringLiteral("FORNECEDOR_CNPJ")), TextoCampo(v, QStringLiteral("NUM_COMPROVANTE")),
                                             TextoCampo(v, QStringLiteral("RESPONSAVEL_CNPJ")), v.FieldByName(QStringLiteral("VALOR")).Value());
    if (!erro.isEmpty()) Recusa(erro, mtError);
}

// ---- buttons -----------------------------------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::B_AddPagFreteClick(TObject*)
{
    if (!B_AddPagFrete->Enabled()) return;
    // The load list is saved before the payment is entered, because the new row carries its
    // SEQUENCIAL_ROMANEIO.
    GravaRomaneioEMantemEdicao();
    {
        // The inner block destroys the dialog before AbrePagamentosFrete closes and reopens the
        // query the dialog was working on. Keep the reload outside the braces.
        auto d = std::make_unique<TF_Faturamento_Detalhe_RomaneioPagamentoFrete>(this, this);
        d->NovoRegistro(Q_PagamentoFrete);
    }
    AbrePagamentosFrete();
}

void TF_Faturamento_Detalhe_Romaneio::B_ModPagFreteClick(TObject*)
{
    // The double click calls this handler directly, so the button state and the presence of a row
    // are tested here and not left to the button.
    if (!B_ModPagFrete->Enabled() || VaziaPagamento(Q_PagamentoFrete)) return;
    {
        auto d = std::make_unique<TF_Faturamento_Detalhe_RomaneioPagamentoFrete>(this, this);
        d->AlteraRegistro(Q_PagamentoFrete);
    }
    AbrePagamentosFrete();
}

void TF_Faturamento_Detalhe_Romaneio::B_ExcluiPagFreteClick(TObject*)
{
    if (!B_ExcluiPagFrete->Enabled() || VaziaPagamento(Q_PagamentoFrete)) return;
    {
        auto d = std::make_unique<TF_Faturamento_Detalhe_RomaneioPagamentoFrete>(this, this);
        // Deleting the row fires Q_PagamentoFreteBeforeDelete, which clears the components and
        // instalments first.
        d->ExcluiRegistro(Q_PagamentoFrete);
    }
    AbrePagamentosFrete();
}

// Follows the same steps as adding a payment: save the list, run the dialog in its own block,
// reload. Q_CteValePedagioAfterInsert supplies the key and the list number.
void TF_Faturamento_Detalhe_Romaneio::btnInserirValePedagioClick(TObject*)
{
    GravaRomaneioEMantemEdicao();
    {
        auto d = std::make_unique<TF_Faturamento_Detalhe_RomaneioValePedagio>(this, this);
        d->NovoRegistro(Q_CteValePedagio);
    }
    AbrePagamentosFrete();
}

// The list is not saved first, as it is on insertion, since a voucher that can be changed already
// belongs to a list.
void TF_Faturamento_Detalhe_Romaneio::btnAlterarValePedagioClick(TObject*)
{
    if (VaziaPagamento(Q_CteValePedagio)) return;
    {
        auto d = std::make_unique<TF_Faturamento_Detalhe_RomaneioValePedagio>(this, this);
        d->AlteraRegistro(Q_CteValePedagio);
    }
    AbrePagamentosFrete();
}

// The reload at the end also greys the change and delete buttons when the last voucher is gone.
void TF_Faturamento_Detalhe_Romaneio::btnExcluirValePedagioClick(TObject*)
{
    if (VaziaPagamento(Q_CteValePedagio)) return;
    {
        auto d = std::make_unique<TF_Faturamento_Detalhe_RomaneioValePedagio>(this, this);
        d->ExcluiRegistro(Q_CteValePedagio);
    }
    AbrePagamentosFrete();
}

// Returns the text of the ten statements above, payments first and then vouchers, without touching
// the database. The list is kept by hand, so a new statement must be added here or callers will
// not see it.
QStringList TF_Faturamento_Detalhe_Romaneio::ComandosPagamento()
{
    QStringList l;
    for (const char* s : {kSqlPagamentoFreteRomaneio, kSqlInserePagamentoFreteRomaneio, kSqlModificaPagamentoFreteRomaneio,
                          kSqlExcluiPagamentoFreteRomaneio, kSqlExcluiComponentesPagamentoRomaneio, kSqlExcluiParcelasPagamentoRomaneio,
                          kSqlValePedagioRomaneio, kSqlInsereValePedagioRomaneio, kSqlModificaValePedagioRomaneio, kSqlExcluiValePedagioRomaneio})
        l << QString::fromUtf8(s);
    return l;
}
