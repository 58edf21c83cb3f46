// The advance and contract titles a purchase invoice can take into its due dates.
#include "purchases/invoices/detail/dialogs/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"
#include "framework/bases/C_EntryGrid2.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "shell/routines/U_NORVA_Consulta.h"

TFormSlot<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento> F_Nota_Entrada_Detalhe_Titulo_Adiantamento;

namespace {
// The included file supplies the form description as string literal text, which becomes the
// initializer; the semicolon after the include ends the declaration.
const char* const kDescricaoTituloAdiantamento =
#include "purchases/invoices/detail/dialogs/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.dfm.inc"
    ;
} // namespace

// The order matters: the query and its data source are set up first because the form description
// refers to the source by name, the builder then fills the control pointers, and only after that
// can handlers be attached to them. The query is not opened here, and FormShow copes with it being
// closed.
TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::TF_Nota_Entrada_Detalhe_Titulo_Adiantamento(TComponent* owner) : TF_Single_Form(owner)
{
    Q_Titulo_Adiantamento.Name(QStringLiteral("Q_Titulo_Adiantamento"));
    Q_Titulo_Adiantamento.SQL.Text(SqlTituloAdiantamento());
    // Runs after each opening, so the formats are applied again when SpeedButton1Click reopens the
    // query. A column missing from the result is skipped. With this format 1234.5 shows with a
    // thousands separator and two decimals.
    Q_Titulo_Adiantamento.AfterOpen = [this](TDataSet*) {
        for (const char* c : {"VALOR", "VALOR_ABERTO", "RESSARCIMENTO_ABERTO"})
            if (TField* f = Q_Titulo_Adiantamento.FindField(QLatin1String(c))) f->DisplayFormat(QStringLiteral(",0.00"));
    };
    DS_Titulo_Adiantamento.Name(QStringLiteral("DS_Titulo_Adiantamento"));
    DS_Titulo_Adiantamento.DataSet(&Q_Titulo_Adiantamento);
    // The name given in the list must be the one the form description uses for the grid's data
    // source, and BIND_MEMBER likewise ties each pointer to the control of the same name.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoTituloAdiantamento),
                 QStringLiteral("purchases/invoices/detail/dialogs/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.dfm"),
                 {{QStringLiteral("DS_Titulo_Adiantamento"), &DS_Titulo_Adiantamento}})
        .BIND_MEMBER(grd_Titulo_Adiantamento)
        .BIND_MEMBER(SpeedButton1);
    // These pointers are usable only once the builder above has bound them.
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    grd_Titulo_Adiantamento->OnTitleClick = [this](TColumn* c) { grd_Titulo_AdiantamentoTitleClick(c); };
    // Comes last, when query, controls and handlers are all in place.
    DoCreate();
}

// Called in the destructor's body, while the members of this class still exist.
TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::~TF_Nota_Entrada_Detalhe_Titulo_Adiantamento() { BeforeDestruction(); }

// Titles of origin 'A' (advance) or 'T' (contract) of the supplier group of the CNPJ (its own,
// those sharing its head office, the head office itself and its branches) in the company, its
// branches and their head offices; each with what is still open of it (its value less what
// invoices' due dates paid of it, less what was offset, less what its advance was reimbursed)
// and what the reimbursing receivables still owe. A title is offered while it is used by no
// invoice, or while its value exceeds what was used and reimbursed, and something is open.
QString TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::SqlTituloAdiantamento()
{
    // The amounts are computed in the inner SELECT so that the outer one can use them by name.
    // With VALOR 1000, USADO 300, COMPENSADO 100 and RESSARCIDO 50, VALOR_ABERTO is 550 and the
    // title is offered; with COMPENSADO 650 it is 0 and the title is left out. Each NVL matters:
    // one null amount would make the whole difference null and drop the title. The outer join to
    // the advance keeps titles that have none, whose OC is then null. OC is also null when the
    // order's year or number is 0.
    return QString::fromUtf8(
        "SELECT /*PRG 1766*/ X.*, X.VALOR - X.USADO - X.COMPENSADO - X.RESSARCIDO VALOR_ABERTO\n"
        "  FROM (SELECT TP.CODIGO_EMPRESA, TP.SEQUENCIAL_TITULO_PAGAR, TP.DATA_EMISSAO, TP.NUMERO_TITULO, TP.DATA_VENCIMENTO, TP.VALOR,\n"
        "               TP.DATA_BAIXA, TP.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR, TP.ORIGEM, TP.SEQUENCIAL_NOTA_ENTRADA,\n"
        "               DECODE(TP.ORIGEM, 'M', 'Materiais', 'T', 'Contratos', 'A', 'Adiantamento', 'D', 'Diversos', 'P', 'Previsões') DESCRICAO_ORIGEM,\n"
        "               CASE WHEN NVL(AF.ANO_ORDEM_COMPRA, 0) <> 0 AND NVL(AF.NUMERO_ORDEM_COMPRA, 0) <> 0\n"
        "                    THEN AF.ANO_ORDEM_COMPRA || '/' || AF.NUMERO_ORDEM_COMPRA END OC,\n"
        "               AF.ANO_ORDEM_COMPRA, AF.NUMERO_ORDEM_COMPRA,\n"
        "               NVL((SELECT SUM(VN.VALOR_PAGO) FROM NORVA_MAT.VENCIMENTOS_NOTA VN\n"
        "                     WHERE VN.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR), 0) USADO,\n"
        "               NVL(NORVA_FIN.PKG_TITULO_PAGAR.VALORCOMPENSACAOADIANTAMENTO(TP.SEQUENCIAL_TITULO_PAGAR), 0) COMPENSADO,\n"
        "               NVL(NORVA_FIN.PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO(AF.ID_ADIANTAMENTO_FORNECEDOR), 0) RESSARCIDO,\n"
        "               NVL((SELECT SUM(NORVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(AR.SEQUENCIAL_TITULO_RECEBER, SYSDATE))\n"
        "                      FROM NORVA_FIN.ADIANTAMENTO_RESARCIMENTO AR\n"
        "                     WHERE AR.ID_ADIANTAMENTO_FORNECEDOR = AF.ID_ADIANTAMENTO_FORNECEDOR), 0) RESSARCIMENTO_ABERTO\n"
        "          FROM NORVA_FIN.TITULO_PAGAR TP\n"
        "          JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = TP.CODIGO_FORNECEDOR\n"
        "          LEFT JOIN NORVA_FIN.ADIANTAMENTO_FORNECEDOR AF ON AF.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR\n"
        "         WHERE TP.ORIGEM IN ('A', 'T')\n"
        "           AND (F.CGC = :CGC_FORNECEDOR\n"
        "                OR F.CGC_MATRIZ IN (SELECT F2.CGC_MATRIZ FROM NORVA_MAT.FORNECEDOR F2 WHERE F2.CGC = :CGC_FORNECEDOR)\n"
        "                OR F.CGC IN (SELECT F3.CGC_MATRIZ FROM NORVA_MAT.FORNECEDOR F3 WHERE F3.CGC = :CGC_FORNECEDOR)\n"
        "                OR F.CGC_MATRIZ = :CGC_FORNECEDOR)\n"
        "           AND (TP.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "                OR TP.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA_FILIAL FROM NORVA_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA = :CODIGO_EMPRESA)\n"
        "                OR TP.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL FI\n"
        "                                          WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA\n"
        "                                             OR FI.CODIGO_EMPRESA_FILIAL IN (SELECT FI2.CODIGO_EMPRESA_FILIAL FROM NORVA_FIS.FILIAL FI2\n"
        "                                                                               WHERE FI2.CODIGO_EMPRESA = :CODIGO_EMPRESA)))) X\n"
        " WHERE ((NOT EXISTS (SELECT 1 FROM NORVA_MAT.VENCIMENTOS_NOTA VN2 WHERE VN2.SEQUENCIAL_TITULO_PAGAR = X.SEQUENCIAL_TITULO_PAGAR)\n"
        "         AND X.SEQUENCIAL_NOTA_ENTRADA IS NULL)\n"
        "        OR X.VALOR > X.USADO + X.RESSARCIDO)\n"
        "   AND X.VALOR - X.USADO - X.COMPENSADO - X.RESSARCIDO > 0\n"
        " ORDER BY X.ANO_ORDEM_COMPRA, X.NUMERO_ORDEM_COMPRA");
}

// Works on one title per execution, found by its key; SpeedButton1Click runs it once for each
// chosen row.
QString TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::SqlVinculaTitulo()
{
    return QStringLiteral("UPDATE NORVA_FIN.TITULO_PAGAR\n"
                          "   SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                          " WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR");
}

// Shows the OC column only if at least one title comes from a purchase order. With a closed query
// or an empty list comOrdem stays false and the column is hidden.
void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::FormShow(TObject* Sender)
{
    TF_Single_Form::FormShow(Sender);
    bool comOrdem = false;
    // The whole list has to be walked, since a single title with an order is enough to need the
    // column; once one is found, the texts of the rest are no longer read.
    if (Q_Titulo_Adiantamento.Active())
        for (Q_Titulo_Adiantamento.First(); !Q_Titulo_Adiantamento.Eof(); Q_Titulo_Adiantamento.Next())
            comOrdem = comOrdem || !TextoCampo(Q_Titulo_Adiantamento, QStringLiteral("OC")).trimmed().isEmpty();
    // The column is looked up by field name rather than by position, so it is found wherever it
    // stands in the grid.
    for (int i = 0; i < grd_Titulo_Adiantamento->Columns.Count(); ++i)
        if (TColumn* c = grd_Titulo_Adiantamento->Columns.Items(i); c->FieldName() == QLatin1String("OC")) c->Visible(comOrdem);
    // The walk above ends past the last row, so the cursor goes back to the first title for the
    // user.
    if (Q_Titulo_Adiantamento.Active()) Q_Titulo_Adiantamento.First();
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::grd_Titulo_AdiantamentoTitleClick(TColumn* Column) { OrdenaGridPorColuna(Column); }

// The chosen titles are tied as the list is walked, each on its own: one not settled yet is
// named and ends the walk, the ones tied before it stay tied and the list is not read again.
void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::SpeedButton1Click(TObject*)
{
    // Abort raises the silent exception, so nothing below it runs and no further message appears.
    // With no row selected, the handler ends before any title is touched.
    TBookmarkList& escolhidos = grd_Titulo_Adiantamento->SelectedRows;
    if (escolhidos.Count() == 0) {
        MessageDlg(QString::fromUtf8("ATENÇÃO: É necessário selecionar o(s) Titulo(s) !"), mtError, mbOK);
        if (grd_Titulo_Adiantamento->CanFocus()) grd_Titulo_Adiantamento->SetFocus();
        Abort();
    }
    // The invoice window must exist here: its current invoice gives the key the titles are tied to
    // and, further down, the supplier and company for reading the list again.
    TQuery& nota = F_Nota_Entrada_Novo->Q_Nota_Entrada;
    const Variant chave = nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value();
    // CurrentRowSelected answers for the row the cursor is on, so the selection is found by moving
    // through the query. Titles are therefore tied in list order, not in the order they were
    // clicked.
    for (Q_Titulo_Adiantamento.First(); !Q_Titulo_Adiantamento.Eof(); Q_Titulo_Adiantamento.Next()) {
        if (!escolhidos.CurrentRowSelected()) continue;
        // A null DATA_BAIXA means the title is not settled. With three titles chosen and the
        // second one unsettled, the first is tied, the second is named in the message and the
        // third is not reached.
        if (Q_Titulo_Adiantamento.FieldByName(QStringLiteral("DATA_BAIXA")).IsNull()) {
            MessageDlg(QString::fromUtf8("O adiantamento não está liquidado! Efetue a liquidação deste título (") +
                           TextoCampo(Q_Titulo_Adiantamento, QStringLiteral("NUMERO_TITULO")) +
                           QString::fromUtf8(") para poder inclui-lo nos Vencimentos desta Nota!"),
                       mtError, mbOK);
            // Leaves the handler with the cursor on the title that was named.
            Abort();
        }
        // The parameter names must match those in SqlVinculaTitulo. The call is made inside the
        // loop, so there is no single transaction around the whole selection.
        ExecutaTransacao(SqlVinculaTitulo(), {{"SEQUENCIAL_NOTA_ENTRADA", chave},
                                              {"SEQUENCIAL_TITULO_PAGAR", Q_Titulo_Adiantamento.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value()}});
    }
    Q_Titulo_Adiantamento.First();
    // The query is closed before its parameters change and opened again with the current invoice's
    // supplier CNPJ and company, so that the amounts are computed afresh after the updates.
    Q_Titulo_Adiantamento.Close();
    Q_Titulo_Adiantamento.ParamByName(QStringLiteral("CGC_FORNECEDOR")).AsString(nota.FieldByName(QStringLiteral("CGC_FORNECEDOR")).AsString());
    Q_Titulo_Adiantamento.ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(nota.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    Q_Titulo_Adiantamento.Open();
    // The detail window may not be open, so its slot is tested before its query is touched.
    // Closing and opening that query makes it read its rows again; otherwise it would keep showing
    // those from before the titles were tied. Its parameters are left as they are.
    if (F_Nota_Entrada_Detalhe_Novo) {
        TQuery& pagar = F_Nota_Entrada_Detalhe_Novo->Q_Titulo_Pagar;
        pagar.Close();
        pagar.Open();
    }
}
