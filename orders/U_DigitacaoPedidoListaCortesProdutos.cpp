/*
 * Shows the pending and the discarded cuts and lets the user discard the marked ones or reclaim
 * them into the current order. AbreListas reopens both queries with one set of parameters, taken
 * from the order and the filter, and the pending query's AfterOpen then enables the commands.
 * Marks live only in the FLAG column of Q_Pendentes, so reopening clears them. Both commands copy
 * the keys of marked rows into NORVA.CLAUSULA_IN and then run a PL/SQL block that reads them
 * there. Reclaiming must also pass the client's limits, and closes the form when done.
 */
#include "orders/U_DigitacaoPedidoListaCortesProdutos.h"
#include "orders/U_DigitacaoPedido_p.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/U_DataModule_Library.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Tela.h"

namespace {
// The included text becomes the initializer, so it must expand to a string literal; the
// constructor hands it to TFormBuilder.
const char* const kDescricaoListaCortes =
#include "orders/U_DigitacaoPedidoListaCortesProdutos.dfm.inc"
    ;
inline QString CortesCampo(const char* c) { return QString::fromLatin1(c); }
// Key under which the chosen items go into NORVA.CLAUSULA_IN. The discard and reclaim SQL spell it
// as the literal 19, so a change here must be made in both texts too.
constexpr int kChaveCortes = 19;

// The cut of an item in weight and in whole units, from the item's average stock weight.
const char* const kCortesQuantidades = R"SQL(DECODE(I.TIPO_UNIDADE_MEDIDA, 'P', I.QUANTIDADE_CORTE, ROUND(I.QUANTIDADE_CORTE * I.PESO_MEDIO_ESTOQUE, 3)) PESO_CORTE,
       DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', I.QUANTIDADE_CORTE, ROUND(I.QUANTIDADE_CORTE / I.PESO_MEDIO_ESTOQUE + 0.499)) QTDE_CORTE,
       DECODE(I.TIPO_UNIDADE_MEDIDA, 'P', 'KG', 'UN') CODIGO_UNIDADE_MEDIDO)SQL";
// The stock available for production today of the item's product.
const char* const kCortesDisponivel = R"SQL(NVL((SELECT S.QTDE_DISPONIVEL_PRODUCAO
              FROM TABLE(NORVA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_DISPONIVEL(P.CODIGO_EMPRESA, 0, PR.CODIGO_MATERIAL, TRUNC(SYSDATE))) S
             WHERE S.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO), 0) DISPONIVEL_CAIXA,
       NVL((SELECT S.PESO_DISPONIVEL_PRODUCAO
              FROM TABLE(NORVA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_DISPONIVEL(P.CODIGO_EMPRESA, 0, PR.CODIGO_MATERIAL, TRUNC(SYSDATE))) S
             WHERE S.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO), 0) DISPONIVEL_PESO)SQL";
// The client's orders, or only the current one.
const char* const kCortesPedidos = R"SQL(   AND P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
   AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND P.CODIGO_CLIENTE = DECODE(:CODIGO_CLIENTE, 0, P.CODIGO_CLIENTE, :CODIGO_CLIENTE)
   AND (:LISTA_PEDIDOS = 0 OR P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)
)SQL";

// The inner select is needed because VALOR_TOTAL_ITEM uses the aliases PESO_CORTE and QTDE_CORTE,
// which are not visible at their own level. A cut of 10 units averaging 2.5 kg at 8.00 gives
// 25.000 kg: 200.00 if the product is priced by KG, 80.00 otherwise. A cut kept by weight, 12 kg
// averaging 5, gives ROUND(2.4 + 0.499) = 3 units, while 10 kg gives exactly 2.
QString CortesSqlPendentes()
{
    // A partly reclaimed cut stays listed: 10 cut and 4 reclaimed leave 6, while 10 and 10 drop
    // out. ORDEM is numeric, so product 9 sorts before product 10. kCortesPedidos starts with AND
    // and must therefore follow an existing WHERE condition.
    return QStringLiteral("SELECT /*PRG #8959*/ X.*,\n"
                          "       CASE WHEN X.UNIDADE_MEDIDA_PRODUTO = 'KG' THEN ROUND(X.PESO_CORTE * X.VALOR_UNITARIO, 2)\n"
                          "            ELSE ROUND(X.QTDE_CORTE * X.VALOR_UNITARIO, 2) END VALOR_TOTAL_ITEM\n"
                          "  FROM (SELECT 0 FLAG, PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO, PR.UNIDADE UNIDADE_MEDIDA_PRODUTO, P.NUMERO_PEDIDO,\n"
                          "       ") +
           QString::fromUtf8(kCortesQuantidades) + QStringLiteral(",\n       I.VALOR_UNITARIO,\n       ") + QString::fromUtf8(kCortesDisponivel) +
           QStringLiteral(",\n       I.DATA_CORTE, I.USUARIO_CORTE, I.JUSTIFICATIVA_CORTE, I.DATA_DESCARTE, I.USUARIO_DESCARTE, I.SEQUENCIAL_ITEM_PEDIDO,\n"
                          "       to_number(norva.so_numero(PR.CODIGO_PRODUTO)) ORDEM\n"
                          "  FROM NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.PEDIDO P, NORVA_VEN.PRODUTO PR\n"
                          " WHERE NVL(I.QUANTIDADE_CORTE, 0) > 0\n"
                          "   AND ABS(NVL(I.QUANTIDADE_CORTE, 0) - NVL(I.QUANTIDADE_RESGATADA, 0)) > 0\n"
                          "   AND I.DATA_DESCARTE IS NULL AND I.USUARIO_DESCARTE IS NULL\n") +
           QString::fromUtf8(kCortesPedidos) + QStringLiteral(") X\n ORDER BY X.ORDEM, X.DATA_CORTE");
}

// Takes the same three parameters as CortesSqlPendentes, which lets AbreListas treat both queries
// alike. The date and the user of the discard must both be filled here and both be null there, so
// a discard has to write the two together. Within a product the latest discard comes first.
QString CortesSqlDescartados()
{
    return QStringLiteral("SELECT /*PRG #8959*/ PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO, P.NUMERO_PEDIDO,\n       ") +
           QString::fromUtf8(kCortesQuantidades) +
           QStringLiteral(",\n       I.VALOR_UNITARIO, I.DATA_DESCARTE, I.USUARIO_DESCARTE, to_number(norva.so_numero(PR.CODIGO_PRODUTO)) ORDEM\n"
                          "  FROM NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.PEDIDO P, NORVA_VEN.PRODUTO PR\n"
                          " WHERE I.DATA_DESCARTE IS NOT NULL AND I.USUARIO_DESCARTE IS NOT NULL\n") +
           QString::fromUtf8(kCortesPedidos) + QStringLiteral(" ORDER BY ORDEM, I.DATA_DESCARTE DESC");
}

// The chosen cuts with stock go back to the current order whole: the order's item of the
// product grows by the cut (a new item when it has none), while the cut item records as
// reclaimed the units the stock has, so what the stock lacks stays pending.
QString CortesSqlRecupera()
{
    // With 10 units cut and 6 in stock, the order's item grows by 10, QUANTIDADE_RESGATADA becomes
    // 6 and 4 stay pending. The UPDATE picks weight or units by the receiving item's own unit
    // type: 10 units averaging 2.5 kg add 25.000 to a 'P' item and 10 to a 'U' item. EXPEDIDO
    // repeats the sum because SET expressions see the old QUANTIDADE. The handler turns
    // replication mode off before raising again, so an error does not leave it on, and the single
    // COMMIT comes after the whole loop.
    return QStringLiteral(
               "BEGIN\n"
               "  FOR R IN (SELECT X.*,\n"
               "                   CASE WHEN X.DISPONIVEL_CAIXA >= X.QTDE_CORTE THEN X.QTDE_CORTE ELSE X.DISPONIVEL_CAIXA END QTDE_RESGATE\n"
               "              FROM (SELECT I.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PRODUTO, I.TIPO_UNIDADE_MEDIDA, I.QUANTIDADE_CORTE,\n"
               "                           I.VALOR_UNITARIO, I.MODO_EMBARQUE, I.VALOR_UNITARIO_TABELA,\n"
               "                           ") +
           QString::fromUtf8(kCortesQuantidades) + QStringLiteral(",\n                           ") + QString::fromUtf8(kCortesDisponivel) +
           QStringLiteral("\n"
                          "                      FROM NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.PEDIDO P, NORVA_VEN.PRODUTO PR\n"
                          "                     WHERE I.SEQUENCIAL_ITEM_PEDIDO IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 19)\n"
                          "                       AND P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO\n"
                          "                       AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO) X) LOOP\n"
                          "    UPDATE /*PRG #8959*/ NORVA_VEN.ITEM_PEDIDO\n"
                          "       SET QUANTIDADE = NVL(QUANTIDADE, 0) + DECODE(TIPO_UNIDADE_MEDIDA, 'P', R.PESO_CORTE, R.QTDE_CORTE),\n"
                          "           EXPEDIDO = DECODE(NVL(QUANTIDADE, 0) + DECODE(TIPO_UNIDADE_MEDIDA, 'P', R.PESO_CORTE, R.QTDE_CORTE), 0, 1, 0)\n"
                          "     WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
                          "       AND SEQUENCIAL_PRODUTO = R.SEQUENCIAL_PRODUTO;\n"
                          "    IF SQL%NOTFOUND THEN\n"
                          "      INSERT INTO NORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, SEQUENCIAL_PEDIDO, QUANTIDADE, VALOR_UNITARIO,\n"
                          "                                         MODO_EMBARQUE, VALOR_UNITARIO_TABELA, TIPO_UNIDADE_MEDIDA)\n"
                          "      VALUES (NORVA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, R.SEQUENCIAL_PRODUTO, :SEQUENCIAL_PEDIDO, R.QUANTIDADE_CORTE, R.VALOR_UNITARIO,\n"
                          "              R.MODO_EMBARQUE, R.VALOR_UNITARIO_TABELA, R.TIPO_UNIDADE_MEDIDA);\n"
                          "    END IF;\n"
                          "    NORVA.PKG_RPL.ENABLE_REPLICATION_MODE;\n"
                          "    UPDATE /*PRG #8959*/ NORVA_VEN.ITEM_PEDIDO\n"
                          "       SET QUANTIDADE_RESGATADA = R.QTDE_RESGATE\n"
                          "     WHERE SEQUENCIAL_ITEM_PEDIDO = R.SEQUENCIAL_ITEM_PEDIDO;\n"
                          "    NORVA.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
                          "  END LOOP;\n"
                          "  COMMIT;\n"
                          "EXCEPTION\n"
                          "  WHEN OTHERS THEN\n"
                          "    NORVA.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
                          "    RAISE;\n"
                          "END;");
}
} // namespace

// Delegation binds the reference pedido_ first, so the adapter is released from its unique_ptr
// here and taken into ownership again in the body.
TF_DigitacaoPedidoListaCortesProdutos::TF_DigitacaoPedidoListaCortesProdutos(TF_DigitacaoPedidoDetalhe& detalhe)
    : TF_DigitacaoPedidoListaCortesProdutos(nullptr, *PedidoCortesDoDetalhe(detalhe).release())
{
    // From here on the form deletes the adapter. With the other constructor proprio_ stays empty,
    // and the caller's object must outlive the form.
    proprio_.reset(&pedido_);
}

// The order of the steps matters: the data sources must exist before TFormBuilder links them by
// name, and the controls are null until BIND_MEMBER has filled them, so columns and handlers come
// after it. No list is opened here; FormShow does that.
TF_DigitacaoPedidoListaCortesProdutos::TF_DigitacaoPedidoListaCortesProdutos(TComponent* owner, IPedidoCortes& pedido)
    : TF_Single_Form5(owner), pedido_(pedido)
{
    Name(QStringLiteral("F_DigitacaoPedidoListaCortesProdutos"));
    Q_Pendentes = PreparaNomeada(QStringLiteral("Q_Pendentes"), CortesSqlPendentes());
    // FLAG is a constant 0 in the select with no table column behind it, so its edits have to stay
    // in the dataset's cache. They are read back from there by the two commands.
    Q_Pendentes->CachedUpdates(true);
    Q_Descartados = PreparaNomeada(QStringLiteral("Q_Descartados"), CortesSqlDescartados());
    DS_Pendentes = std::make_unique<TDataSource>(Q_Pendentes.get());
    DS_Descartados = std::make_unique<TDataSource>(Q_Descartados.get());
    TFormBuilder(*this, QString::fromUtf8(kDescricaoListaCortes), QStringLiteral("orders/U_DigitacaoPedidoListaCortesProdutos.dfm"),
                 {{QStringLiteral("DS_Pendentes"), DS_Pendentes.get()}, {QStringLiteral("DS_Descartados"), DS_Descartados.get()}})
        .BIND_MEMBER(btnRecuperar)
        .BIND_MEMBER(btnDescartar)
        .BIND_MEMBER(rdgTipoFiltro)
        .BIND_MEMBER(PageControl1)
        .BIND_MEMBER(tabPendentes)
        .BIND_MEMBER(tabDescartados)
        .BIND_MEMBER(pnlSelecao)
        .BIND_MEMBER(btnSelecionarTodos)
        .BIND_MEMBER(btnDesmarcarTodos)
        .BIND_MEMBER(btnInverterSelecao)
        .BIND_MEMBER(cxGridPendentes)
        .BIND_MEMBER(cxGridDescartados)
        .BIND_MEMBER(cxGridPendentesDBBTV)
        .BIND_MEMBER(cxGridDescartadosDBBTV);
    // Bands of the pending grid: the product, the cut, unit and prices, the stock, the cut's record.
    TcxGridDBBandedTableView& v = *cxGridPendentesDBBTV;
    // Braced initializers are evaluated from left to right, so the bands are created in this
    // order, and the indexes come from AddBand rather than being assumed.
    const int bandas[] = {v.AddBand(QStringLiteral("Produto"))->Index, v.AddBand(QStringLiteral("Corte"))->Index,
                          v.AddBand(QString())->Index, v.AddBand(QString::fromUtf8("Estoque Diponível"))->Index,
                          v.AddBand(QString())->Index};
    // One entry per grid column, by position. Column 9, for example, maps to 3, hence to
    // bandas[3], the stock band. Inserting or moving a column in the form description means
    // changing this table and the positions summed below.
    const int bandaDaColuna[] = {0, 0, 0, 0, 1, 1, 2, 2, 2, 3, 3, 4, 4, 4};
    // The limit of 14 is the size of bandaDaColuna; a column past it would keep its default band.
    for (int i = 0; i < v.ColumnCount() && i < 14; ++i) static_cast<TcxGridBandedColumn*>(v.Columns(i))->Position.BandIndex = bandas[bandaDaColuna[i]];
    // Starts at 1, which leaves the first column as the only one the user can edit.
    for (int i = 1; i < v.ColumnCount(); ++i) v.Columns(i)->Options.Editing = false;
    // Hands a change to the dataset at once, without waiting for the user to leave the cell, since
    // the commands read the dataset and not the grid.
    v.Columns(0)->Properties.ImmediatePost = true;
    for (int i : {4, 5, 9, 10}) v.DataController.Summary.Add(v.Columns(i), skSum);
    TcxGridDBBandedTableView& d = *cxGridDescartadosDBBTV;
    for (int i : {3, 4}) d.DataController.Summary.Add(d.Columns(i), skSum);
    // Set before OnClick is assigned, so choosing the initial filter does not open the lists
    // during construction.
    rdgTipoFiltro->ItemIndex(0);
    Q_Pendentes->AfterOpen = [this](TDataSet* ds) { Q_PendentesAfterOpen(ds); };
    Q_Descartados->AfterOpen = [this](TDataSet* ds) { Q_DescartadosAfterOpen(ds); };
    rdgTipoFiltro->OnClick = [this](TObject* s) { rdgTipoFiltroClick(s); };
    btnSelecionarTodos->OnClick = [this](TObject* s) { btnSelecionarTodosClick(s); };
    btnDesmarcarTodos->OnClick = [this](TObject* s) { btnDesmarcarTodosClick(s); };
    btnInverterSelecao->OnClick = [this](TObject* s) { btnInverterSelecaoClick(s); };
    btnDescartar->OnClick = [this](TObject* s) { btnDescartarClick(s); };
    btnRecuperar->OnClick = [this](TObject* s) { btnRecuperarClick(s); };
    // The two commands also in the form's menu, enabled as their buttons are.
    PopupMenu3->AddItem(QStringLiteral("Recuperar1"), QStringLiteral("&Recuperar"), QString(), [this](TObject*) {
        // The menu item itself stays enabled, so the button's state is tested at the moment of the
        // click. Click then runs the same handler as the button.
        if (btnRecuperar->Enabled()) btnRecuperar->Click();
    });
    PopupMenu3->AddItem(QStringLiteral("Descartar1"), QStringLiteral("&Descartar"), QString(), [this](TObject*) {
        if (btnDescartar->Enabled()) btnDescartar->Click();
    });
    DoCreate();
}

// Called here, while the queries, data sources and handlers of this class still exist.
TF_DigitacaoPedidoListaCortesProdutos::~TF_DigitacaoPedidoListaCortesProdutos() { BeforeDestruction(); }

// Each showing returns to the pending tab and rereads both lists, so marks from an earlier showing
// do not survive.
void TF_DigitacaoPedidoListaCortesProdutos::FormShow(TObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    PageControl1->ActivePage(tabPendentes);
    AbreListas();
}

void TF_DigitacaoPedidoListaCortesProdutos::rdgTipoFiltroClick(TObject*) { AbreListas(); }

void TF_DigitacaoPedidoListaCortesProdutos::AbreListas()
{
    // Both views get their style again on each reopening, whichever tab is in front.
    for (TcxGridDBBandedTableView* v : {cxGridPendentesDBBTV, cxGridDescartadosDBBTV}) AplicaFolhaEstiloBandas(*v);
    TQuery& p = pedido_.Pedido();
    // The filter's index 1 sends LISTA_PEDIDOS = 1 and restricts the lists to SEQUENCIAL_PEDIDO;
    // any other index sends 0, which makes that condition true for each order of the client. A
    // CODIGO_CLIENTE of 0 would lift the client condition as well.
    for (TQuery* q : {Q_Pendentes.get(), Q_Descartados.get()})
        ReabreConsulta(*q, {{"CODIGO_CLIENTE", Variant(NumeroCampo(p, CortesCampo("CODIGO_CLIENTE")))},
                            {"LISTA_PEDIDOS", Variant(rdgTipoFiltro->ItemIndex() == 1 ? 1.0 : 0.0)},
                            {"SEQUENCIAL_PEDIDO", Variant(NumeroCampo(p, CortesCampo("SEQUENCIAL_PEDIDO")))}});
}

// Runs after each reopening, so the commands and the selection panel follow the new result, for
// example when a discard empties the list. The command handlers rely on this: an enabled button
// means there is a current row to read.
void TF_DigitacaoPedidoListaCortesProdutos::Q_PendentesAfterOpen(TDataSet*)
{
    const bool comLinhas = !Q_Pendentes->IsEmpty();
    btnRecuperar->Enabled(comLinhas);
    btnDescartar->Enabled(comLinhas);
    HabilitaControles(*pnlSelecao, comLinhas);
    if (TField* f = Q_Pendentes->FindField(CortesCampo("VALOR_TOTAL_ITEM"))) f->DisplayFormat(QStringLiteral("###,##0.00"));
    for (const char* c : {"PESO_CORTE", "DISPONIVEL_PESO"})
        if (TField* f = Q_Pendentes->FindField(CortesCampo(c))) f->DisplayFormat(QStringLiteral("###,##0.000"));
}

// Sets display formats only; a column absent from the result is passed over.
void TF_DigitacaoPedidoListaCortesProdutos::Q_DescartadosAfterOpen(TDataSet*)
{
    if (TField* f = Q_Descartados->FindField(CortesCampo("VALOR_UNITARIO"))) f->DisplayFormat(QStringLiteral("###,##0.0000"));
    if (TField* f = Q_Descartados->FindField(CortesCampo("PESO_CORTE"))) f->DisplayFormat(QStringLiteral("###,##0.000"));
}

// ---------------------------------------------------------------- selection

void TF_DigitacaoPedidoListaCortesProdutos::MarcaPendentes(const std::function<double(double)>& novo)
{
    // Works in two passes, collecting the keys first and then finding each row by key, so that
    // Edit and Post do not disturb the cursor of a running loop. `novo` receives the row's present
    // FLAG and returns the new one.
    TQuery& q = *Q_Pendentes;
    if (!q.Active() || q.IsEmpty()) return;
    // Kept so that the user ends on the row where he started.
    const Variant posicao = q.FieldByName(CortesCampo("SEQUENCIAL_ITEM_PEDIDO")).Value();
    std::vector<Variant> itens;
    for (q.First(); !q.Eof(); q.Next()) itens.push_back(q.FieldByName(CortesCampo("SEQUENCIAL_ITEM_PEDIDO")).Value());
    for (const Variant& item : itens) {
        if (!q.Locate(CortesCampo("SEQUENCIAL_ITEM_PEDIDO"), item)) continue;
        q.Edit();
        q.FieldByName(CortesCampo("FLAG")).AsFloat(novo(NumeroCampo(q, CortesCampo("FLAG"))));
        q.Post();
    }
    q.Locate(CortesCampo("SEQUENCIAL_ITEM_PEDIDO"), posicao);
}

void TF_DigitacaoPedidoListaCortesProdutos::btnSelecionarTodosClick(TObject*)
{
    MarcaPendentes([](double) { return 1.0; });
}
void TF_DigitacaoPedidoListaCortesProdutos::btnDesmarcarTodosClick(TObject*)
{
    MarcaPendentes([](double) { return 0.0; });
}
void TF_DigitacaoPedidoListaCortesProdutos::btnInverterSelecaoClick(TObject*)
{
    // Only exactly 1 counts as marked, the same test both commands use; any other value turns into
    // 1.
    MarcaPendentes([](double v) { return v == 1 ? 0.0 : 1.0; });
}

// ---------------------------------------------------------------- discard and recovery

void TF_DigitacaoPedidoListaCortesProdutos::btnDescartarClick(TObject*)
{
    // An empty list disables the button, so past this test the read of the current row's key has a
    // row behind it.
    if (!btnDescartar->Enabled()) return;
    TQuery& q = *Q_Pendentes;
    const Variant posicao = q.FieldByName(CortesCampo("SEQUENCIAL_ITEM_PEDIDO")).Value();
    // Keys left by an earlier operation, or by one the user declined, would otherwise be discarded
    // along with the new ones.
    LimpaClausulaIn(kChaveCortes);
    int selecionados = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        if (NumeroCampo(q, CortesCampo("FLAG")) != 1) continue;
        InsereClausulaIn(kChaveCortes, q.FieldByName(CortesCampo("SEQUENCIAL_ITEM_PEDIDO")).Value());
        ++selecionados;
    }
    q.Locate(CortesCampo("SEQUENCIAL_ITEM_PEDIDO"), posicao);
    // The code below counts on Recusa not returning; the question should not be asked for an empty
    // selection.
    if (selecionados == 0) Recusa(QString::fromUtf8("Não há itens selecionados para realizar o descarte!"), mtWarning);
    // Answering no leaves the keys in CLAUSULA_IN, which does no harm to the next command because
    // it clears them first. The marks stay too, as the list is not reopened.
    if (MessageDlg(QString::fromUtf8("Os itens selecionados serão descartados e não aparecerão mais como corte a ser resgatado. Confirma Operação?"),
                   mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    // Filling both columns takes the item out of the pending query and into the discarded one.
    // Unlike the reclaim, stock plays no part here.
    Executa(QStringLiteral("BEGIN\n"
                           "  UPDATE /*PRG #8959*/ NORVA_VEN.ITEM_PEDIDO SET DATA_DESCARTE = SYSDATE, USUARIO_DESCARTE = USER\n"
                           "   WHERE SEQUENCIAL_ITEM_PEDIDO IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 19);\n"
                           "  COMMIT;\n"
                           "END;"),
            {});
    AbreListas();
}

bool TF_DigitacaoPedidoListaCortesProdutos::LimitesRecusam(double valor)
{
    // Returns true when a limit refuses `valor`, after warning the user. The client is reread
    // first, so the limit type tested below is the current one. Credit is checked before the other
    // limits, and the first one exceeded ends the checks, so a single warning appears.
    TQuery& cliente = pedido_.Cliente();
    ReabreConsulta(cliente, {{"CODIGO_ENTIDADE", Variant(NumeroCampo(pedido_.Pedido(), CortesCampo("CODIGO_ENTIDADE_CLIENTE")))},
                             {"CODIGO_EMPRESA", Variant(NumeroCampo(pedido_.Pedido(), CortesCampo("CODIGO_EMPRESA")))}});
    // Returns true so that a failed check can warn and leave in one statement.
    auto adverte = [](const char* texto) {
        MessageBox(QString::fromUtf8(texto), QString::fromUtf8(".:: Advertência ::."), MB_ICONWARNING | MB_OK);
        return true;
    };
    if (pedido_.UltrapassouLimiteCredito(true, valor)) return adverte("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !");
    // 'D' selects the limit per day; any other value, including an empty one, falls to the limit
    // per order.
    if (TextoCampo(cliente, CortesCampo("TIPO_LIMITE_PEDIDO")) != QLatin1String("D")) {
        if (pedido_.UltrapassouLimitePedido(valor)) return adverte("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !");
    } else if (pedido_.UltrapassouLimiteDia(valor)) {
        return adverte("Valor do Pedido Ultrapassou o limite por Dia do Cliente !");
    }
    return false;
}

void TF_DigitacaoPedidoListaCortesProdutos::btnRecuperarClick(TObject*)
{
    // Same guard as in btnDescartarClick: a disabled button means there may be no current row.
    if (!btnRecuperar->Enabled()) return;
    TQuery& q = *Q_Pendentes;
    const Variant posicao = q.FieldByName(CortesCampo("SEQUENCIAL_ITEM_PEDIDO")).Value();
    LimpaClausulaIn(kChaveCortes);
    int selecionados = 0;
    double valor = 0;
    // The loop moves the dataset's cursor; the grid is kept from following it row by row.
    q.DisableControls();
    for (q.First(); !q.Eof(); q.Next()) {
        if (NumeroCampo(q, CortesCampo("FLAG")) != 1) continue;
        ++selecionados;
        // A marked cut needs stock in both weight and units to be passed on. Without it the cut
        // still counts as selected but is neither reclaimed nor valued, and stays pending.
        if (NumeroCampo(q, CortesCampo("DISPONIVEL_PESO")) > 0 && NumeroCampo(q, CortesCampo("DISPONIVEL_CAIXA")) > 0) {
            InsereClausulaIn(kChaveCortes, q.FieldByName(CortesCampo("SEQUENCIAL_ITEM_PEDIDO")).Value());
            // Adds the value of the whole cut even if stock covers only part, matching the order's
            // item, which also grows by the whole cut. With marked cuts of 200.00 and 80.00 and no
            // stock for the second, `valor` is 200.00.
            valor += NumeroCampo(q, CortesCampo("VALOR_TOTAL_ITEM"));
        }
    }
    q.Locate(CortesCampo("SEQUENCIAL_ITEM_PEDIDO"), posicao);
    // The answer is kept rather than acted on at once, because Abort raises an exception and the
    // controls must be enabled again before it.
    const bool recusado = LimitesRecusam(valor);
    q.EnableControls();
    if (recusado) Abort();
    if (selecionados == 0) Recusa(QString::fromUtf8("Não há itens selecionados para recuperar!"), mtWarning);
    // The order passed is the current one, even when a cut came from another order of the same
    // client. CortesSqlRecupera takes the items themselves from CLAUSULA_IN.
    Executa(CortesSqlRecupera(), {{"SEQUENCIAL_PEDIDO", Variant(NumeroCampo(pedido_.Pedido(), CortesCampo("SEQUENCIAL_PEDIDO")))}});
    AbreListas();
    Close();
}
