/*
 * Lets the user choose which stores of the client's network share an order, and writes that choice
 * into the numbered store columns of the order's distribution rows. Showing the form loads the
 * network's stores, with those already in a column ticked, and takes the starting count from the
 * same query. Each tick or untick then adjusts the count in memory, and a blocked store or one
 * beyond the limit is refused. Confirming compares each row's present tick with its loaded one and
 * sends just the differences to the database, then closes the form.
 */
#include "orders/U_DigitacaoPedidoDetalhesRedeLojas.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "orders/U_DigitacaoPedido_p.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "shell/routines/U_NORVA_BD.h"
#include <map>

namespace {
// The included file supplies the initializer itself, so it must expand to string literals and
// nothing else. The text is decoded as UTF-8 when the form is built.
const char* const kDescricaoRedeLojas =
#include "orders/U_DigitacaoPedidoDetalhesRedeLojas.dfm.inc"
    ;
inline QString LojasCampo(const char* c) { return QString::fromLatin1(c); }
// Must match the table's columns CODIGO_CLIENTE_1 to CODIGO_CLIENTE_50, since the SQL is generated
// from it. The refusal text in the tick handler spells out 50 by itself and has to change along
// with it.
constexpr int kLojasColunas = 50;

// The stores of the order's distribution: for each store column n, the store the order's
// distribution rows hold in it (one store per column in every row), with n as COLUNA; an
// empty column gives an empty store.
QString LojasDaDistribuicao()
{
    QStringList partes;
    // MIN without GROUP BY returns one row even when nothing matches, which is how an empty column
    // still yields its number with a null store. One arg(n) fills every %1 in the text, so for n =
    // 3 the column number and both CODIGO_CLIENTE_3 names agree.
    for (int n = 1; n <= kLojasColunas; ++n)
        partes << QStringLiteral("SELECT %1 COLUNA, MIN(PDR.CODIGO_CLIENTE_%1) CODIGO_CLIENTE FROM NORVA_VEN.PEDIDO_DISTRIBUICAO_REDE PDR, NORVA_VEN.ITEM_PEDIDO IT "
                                 "WHERE IT.SEQUENCIAL_ITEM_PEDIDO = PDR.SEQUENCIAL_ITEM_PEDIDO AND IT.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO "
                                 "AND PDR.CODIGO_CLIENTE_%1 IS NOT NULL")
                      .arg(n);
    return partes.join(QStringLiteral("\n UNION ALL\n"));
}

// Lists the stores whose CGC_MATRIZ equals that of the order's client, or the client's own CGC
// when it has none. QTDE_ADICIONADA repeats on every row and counts the filled columns, as COUNT
// skips the null stores. The block status is the history entry with the latest date, the highest
// id deciding between equal dates, and 'D' when there is no history. Stores that already hold a
// column sort first, which the saving loop benefits from.
QString LojasSqlRedes()
{
    const QString cla = LojasDaDistribuicao();
    return QStringLiteral(
               "SELECT TMP.*, DECODE(TMP.COLUNA, NULL, 0, 1) SELECIONADO, DECODE(TMP.COLUNA, NULL, 0, 1) OLD_SELECAO,\n"
               "       DECODE(TMP.SITUACAO_CLIENTE, 'B', 'Bloqueado', 'Desbloqueado') DESCRICAO_SIT_CLIENTE\n"
               "  FROM (SELECT (SELECT COUNT(CODIGO_CLIENTE) FROM (") +
           cla +
           QStringLiteral(")) QTDE_ADICIONADA,\n"
                          "               (SELECT MIN(CLA.COLUNA) FROM (") +
           cla +
           QStringLiteral(") CLA WHERE CLA.CODIGO_CLIENTE = CL.CODIGO_CLIENTE) COLUNA,\n"
                          "               CL.CODIGO_CLIENTE, CL.CGC, CL.NOME_FANTAZIA, CL.RAZAO_SOCIAL,\n"
                          "               NVL((SELECT H.TIPO FROM NORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE H\n"
                          "                     WHERE H.ID_HISTORICO_BLOQUEIO = (SELECT MAX(H2.ID_HISTORICO_BLOQUEIO) FROM NORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE H2\n"
                          "                                                       WHERE H2.CODIGO_CLIENTE = CL.CODIGO_CLIENTE\n"
                          "                                                         AND H2.DATA = (SELECT MAX(H3.DATA) FROM NORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE H3\n"
                          "                                                                         WHERE H3.CODIGO_CLIENTE = CL.CODIGO_CLIENTE))), 'D') SITUACAO_CLIENTE\n"
                          "          FROM NORVA_FIN.CLIENTE CL, NORVA_FIN.CLIENTE CLM, NORVA_VEN.PEDIDO P\n"
                          "         WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
                          "           AND CLM.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
                          "           AND CL.CGC_MATRIZ = NVL(CLM.CGC_MATRIZ, CLM.CGC)) TMP\n"
                          " ORDER BY NVL(TMP.COLUNA, 9999) ASC, TMP.RAZAO_SOCIAL ASC, TMP.CODIGO_CLIENTE ASC");
}

// Gives the columns that hold one store, lowest first; no row means that the store is in none of
// them.
QString LojasSqlLocalizaColuna()
{
    return QStringLiteral("SELECT CLA.COLUNA FROM (") + LojasDaDistribuicao() +
           QStringLiteral(") CLA\n WHERE CLA.CODIGO_CLIENTE = :CODIGO_CLIENTE\n ORDER BY CLA.COLUNA");
}

// Starts with a space because it is appended straight after a table name or a SET clause. Each
// statement that uses it must bind :SEQUENCIAL_PEDIDO.
const char* const kLojasItensDoPedido =
    " WHERE SEQUENCIAL_ITEM_PEDIDO IN (SELECT SEQUENCIAL_ITEM_PEDIDO FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)";
} // namespace

// The detail form becomes the owner, and its MainTable is dereferenced at once, so it must already
// exist.
TF_DigitacaoPedidoDetalhesRedeLojas::TF_DigitacaoPedidoDetalhesRedeLojas(TF_DigitacaoPedidoDetalhe& detalhe)
    : TF_DigitacaoPedidoDetalhesRedeLojas(&detalhe, *detalhe.MainTable)
{
}

// The order's dataset is kept by reference and must outlive this form. The data source is created
// before the builder runs because the builder receives its pointer, and the grid can be touched
// only after BIND_MEMBER has filled the members.
TF_DigitacaoPedidoDetalhesRedeLojas::TF_DigitacaoPedidoDetalhesRedeLojas(TComponent* owner, TDataSet& pedido) : TF_Single_Form5(owner), pedido_(pedido)
{
    Name(QStringLiteral("F_DigitacaoPedidoDetalhesRedeLojas"));
    Q_RedesLojas = PreparaNomeada(QStringLiteral("Q_RedesLojas"), LojasSqlRedes());
    // The ticks stay in memory until "Confirmar".
    Q_RedesLojas->CachedUpdates(true);
    Q_LocalizaColuna = PreparaNomeada(QStringLiteral("Q_LocalizaColuna"), LojasSqlLocalizaColuna());
    DS_RedesLojas = std::make_unique<TDataSource>(Q_RedesLojas.get());
    TFormBuilder(*this, QString::fromUtf8(kDescricaoRedeLojas), QStringLiteral("orders/U_DigitacaoPedidoDetalhesRedeLojas.dfm"),
                 {{QStringLiteral("DS_RedesLojas"), DS_RedesLojas.get()}})
        .BIND_MEMBER(cxGridRedesLojas)
        .BIND_MEMBER(cxGridRedesLojasDBTV)
        .BIND_MEMBER(ToolButton1)
        .BIND_MEMBER(B_Adicionar);
    TcxGridDBTableView& v = *cxGridRedesLojasDBTV;
    for (int i = 0; i < v.ColumnCount(); ++i) {
        TcxGridColumn* c = v.Columns(i);
        c->Options.Filtering = false;
        c->Options.Moving = false;
        // Only the first column accepts edits; the others are for reading.
        c->Options.Editing = i == 0;
    }
    TcxGridColumn* marca = v.GetColumnByFieldName(LojasCampo("SELECIONADO"));
    // These values match the 1 and 0 that the query's DECODE gives and that the handler and the
    // saving loop compare against.
    marca->Properties.ValueChecked = Variant(1.0);
    marca->Properties.ValueUnchecked = Variant(0.0);
    // The change handler reads the tick from the dataset and not from the editor, so the new value
    // has to be posted at once.
    marca->Properties.ImmediatePost = true;
    marca->Properties.OnEditValueChanged = [this](TObject* s) { cxGridRedesLojasDBTVSELECIONADOPropertiesChange(s); };
    v.OnCustomDrawCell = [this](TcxCustomGridTableView* s, TCanvas& c, TcxGridTableDataCellViewInfo& i, bool& d) {
        cxGridRedesLojasDBTVCustomDrawCell(s, c, i, d);
    };
    B_Adicionar->OnClick = [this](TObject* s) { B_AdicionarClick(s); };
    // Runs last, when the controls are bound and the handlers are in place.
    DoCreate();
}

TF_DigitacaoPedidoDetalhesRedeLojas::~TF_DigitacaoPedidoDetalhesRedeLojas() { BeforeDestruction(); }

// Reads the order dataset's current row on each call, so the result follows that dataset if it
// moves.
double TF_DigitacaoPedidoDetalhesRedeLojas::SequencialPedido() const { return NumeroCampo(pedido_, LojasCampo("SEQUENCIAL_PEDIDO")); }

void TF_DigitacaoPedidoDetalhesRedeLojas::FormShow(TObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    ToolButton1->Left(0);
    B_Adicionar->Left(ToolButton1->Left() + ToolButton1->Width());
    B_Sair->Left(B_Adicionar->Left() + B_Adicionar->Width());
    // Reloading on every show makes the ticks and OLD_SELECAO start from what the database holds
    // for the current order.
    ReabreConsulta(*Q_RedesLojas, {{"SEQUENCIAL_PEDIDO", Variant(SequencialPedido())}});
    Q_RedesLojas->First();
    qtdeAdicionada = Q_RedesLojas->IsEmpty() ? 0 : static_cast<int>(NumeroCampo(*Q_RedesLojas, LojasCampo("QTDE_ADICIONADA")));
}

void TF_DigitacaoPedidoDetalhesRedeLojas::cxGridRedesLojasDBTVSELECIONADOPropertiesChange(TObject*)
{
    TQuery& q = *Q_RedesLojas;
    const double valor = NumeroCampo(q, LojasCampo("SELECIONADO"));
    if (valor != 1) {
        if (valor == 0) --qtdeAdicionada;
        return;
    }
    // The tick is already in the dataset by now, so it is put back to 0 before the user is told
    // why.
    auto recusa = [&q](const char* texto) {
        q.Edit();
        q.FieldByName(LojasCampo("SELECIONADO")).AsFloat(0);
        q.Post();
        Recusa(QString::fromUtf8(texto));
    };
    if (TextoCampo(q, LojasCampo("SITUACAO_CLIENTE")) == QLatin1String("B"))
        recusa("ATENÇÃO! O Cliente está Bloqueado. Por favor verifique.");
    // With 49 stores chosen, 49 + 1 is not above 50 and the tick stands; with 50 chosen, 51 is
    // refused.
    if (qtdeAdicionada + 1 > kLojasColunas)
        recusa("ATENÇÃO! É permitido selecionar apenas 50 Lojas para a distribuição. Por favor verifique.");
    ++qtdeAdicionada;
}

void TF_DigitacaoPedidoDetalhesRedeLojas::cxGridRedesLojasDBTVCustomDrawCell(TcxCustomGridTableView*, TCanvas& ACanvas,
                                                                             TcxGridTableDataCellViewInfo& AViewInfo, bool& ADone)
{
    const int situacao = cxGridRedesLojasDBTV->GetColumnByFieldName(LojasCampo("SITUACAO_CLIENTE"))->Index();
    // The status comes from the record being drawn, not from the dataset's current row, so all
    // cells of a blocked store turn red.
    const bool bloqueado = AViewInfo.GridRecord && AViewInfo.GridRecord->Values(situacao).ToString() == QLatin1String("B");
    ACanvas.Font.Color(bloqueado ? clRed : clBlack);
    // Comes after the status colour so that selection wins: a selected blocked store is white on
    // dark blue.
    if (AViewInfo.Selected) {
        ACanvas.Font.Color(clWhite);
        ACanvas.Brush.Color = RGB(10, 36, 106);
    }
    ACanvas.FillRect(AViewInfo.Bounds);
    // Leaves the grid to draw the cell's text itself, with the font and brush set above.
    ADone = false;
}

void TF_DigitacaoPedidoDetalhesRedeLojas::B_AdicionarClick(TObject* Sender)
{
    // Saving comes first, so an exception there skips the closing.
    GravaLojasSelecionadas();
    B_SairClick(Sender);
}

// Every item of the order gets its distribution row (a row already there is left as it
// is); then each store ticked now is written into a column of every row of the order and
// each store cleared now has its column emptied (its quantities stay); stores left as
// they were write nothing. A new store takes the lowest column that no row of the order
// uses: written into one fixed column, two stores ticked together would overwrite each
// other. Each statement commits by itself as it runs: after a failure what ran before
// stays written and the dialog stays open.
void TF_DigitacaoPedidoDetalhesRedeLojas::GravaLojasSelecionadas()
{
    const double pedido = SequencialPedido();
    // The command goes in without a final semicolon, which the block adds.
    const auto bloco = [](const QString& comando) { return QStringLiteral("BEGIN\n  ") + comando + QStringLiteral(";\n  COMMIT; \nEND;"); };
    // With no store left ticked the order's distribution rows are deleted whole, quantities
    // included, and the per-store loop is skipped.
    if (qtdeAdicionada <= 0) {
        Executa(bloco(QStringLiteral("DELETE FROM NORVA_VEN.PEDIDO_DISTRIBUICAO_REDE") + QString::fromLatin1(kLojasItensDoPedido)),
                {{"SEQUENCIAL_PEDIDO", Variant(pedido)}});
        return;
    }
    // The rows must exist before the loop: the updates below fill existing rows only, and without
    // any row ColunaLivre would keep answering 1.
    Executa(bloco(QStringLiteral("INSERT INTO NORVA_VEN.PEDIDO_DISTRIBUICAO_REDE (ID_PEDIDO_DISTRIBUICAO_REDE, SEQUENCIAL_ITEM_PEDIDO)\n"
                                 "  SELECT NORVA_VEN.SQ_PEDIDO_DISTRIBUICAO_REDE.NEXTVAL, IT.SEQUENCIAL_ITEM_PEDIDO\n"
                                 "    FROM NORVA_VEN.ITEM_PEDIDO IT\n"
                                 "   WHERE IT.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
                                 "     AND NOT EXISTS (SELECT 1 FROM NORVA_VEN.PEDIDO_DISTRIBUICAO_REDE PDR\n"
                                 "                      WHERE PDR.SEQUENCIAL_ITEM_PEDIDO = IT.SEQUENCIAL_ITEM_PEDIDO)")),
            {{"SEQUENCIAL_PEDIDO", Variant(pedido)}});
    TQuery& q = *Q_RedesLojas;
    q.DisableControls();
    // The destructor turns the grid's updates back on even when a statement in the loop throws.
    struct Reativa {
        TQuery& q;
        ~Reativa() { q.EnableControls(); }
    } reativa{q};
    for (q.First(); !q.Eof(); q.Next()) {
        const double antes = NumeroCampo(q, LojasCampo("OLD_SELECAO")), agora = NumeroCampo(q, LojasCampo("SELECIONADO"));
        const Variant loja = q.FieldByName(LojasCampo("CODIGO_CLIENTE")).Value();
        // ColunaLivre is asked again for each new store, since the update just committed has taken
        // a column. Stores that held a column come earlier in the query's order, so a column
        // cleared in this same run can already be reused here.
        if (antes == 0 && agora == 1) {
            Executa(bloco(QStringLiteral("UPDATE NORVA_VEN.PEDIDO_DISTRIBUICAO_REDE SET CODIGO_CLIENTE_%1 = :CODIGO_CLIENTE").arg(ColunaLivre(pedido)) +
                          QString::fromLatin1(kLojasItensDoPedido)),
                    {{"CODIGO_CLIENTE", loja}, {"SEQUENCIAL_PEDIDO", Variant(pedido)}});
        } else if (antes == 1 && agora == 0) {
            // The column is looked up afresh because the grid's COLUNA dates from when the form
            // was shown. An empty result leaves nothing to clear.
            ReabreConsulta(*Q_LocalizaColuna, {{"SEQUENCIAL_PEDIDO", Variant(pedido)}, {"CODIGO_CLIENTE", loja}});
            if (!Q_LocalizaColuna->IsEmpty())
                Executa(bloco(QStringLiteral("UPDATE NORVA_VEN.PEDIDO_DISTRIBUICAO_REDE SET CODIGO_CLIENTE_") +
                              QString::number(static_cast<int>(NumeroCampo(*Q_LocalizaColuna, LojasCampo("COLUNA")))) + QStringLiteral(" = NULL") +
                              QString::fromLatin1(kLojasItensDoPedido)),
                        {{"SEQUENCIAL_PEDIDO", Variant(pedido)}});
            Q_LocalizaColuna->Close();
        }
    }
    q.First();
}

// The lowest store column empty in every distribution row of the order; the last one when
// all are taken.
int TF_DigitacaoPedidoDetalhesRedeLojas::ColunaLivre(double pedido) const
{
    QStringList usadas;
    // COUNT of a column skips nulls, so zero means that no row of the order has a store there.
    // With columns 1, 2 and 4 in use, C3 is the first zero and 3 is returned.
    for (int n = 1; n <= kLojasColunas; ++n) usadas << QStringLiteral("COUNT(CODIGO_CLIENTE_%1) C%1").arg(n);
    auto q = Consulta(QStringLiteral("SELECT ") + usadas.join(QStringLiteral(", ")) + QStringLiteral(" FROM NORVA_VEN.PEDIDO_DISTRIBUICAO_REDE") +
                          QString::fromLatin1(kLojasItensDoPedido),
                      {{"SEQUENCIAL_PEDIDO", Variant(pedido)}});
    for (int n = 1; n <= kLojasColunas; ++n)
        if (NumeroCampo(*q, QStringLiteral("C%1").arg(n)) == 0) return n;
    return kLojasColunas;
}
