// The Expedição tab: the simplified manual shipping of one sales order. The user types
// the order's key, types for each item the quantity and weight actually shipped (each
// value is written at once and sets the item back to not shipped) and concludes the
// shipping, which marks every item of the order shipped. The order itself opens in the
// order screens for changes.
#include "billing/faturamento/U_Faturamento.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <memory>

// Loads one order into Q_Pedido and its hand-shipped items into Q_Item_Pedido, and sends each
// edited item straight back to the database. This method must run first, since it sets the SQL and
// the handlers that link the steps. A search opens the order, the order's scroll handler opens the
// items, and posting an item validates it and then applies the cached update. Both queries are
// shared state: a refused search and a concluded shipping close them, and the edit button does
// nothing while the items are closed.
void TF_Faturamento::CriaExpedicao()
{
    dbtDataPedidoExpedicao = Find<TDBText>(QStringLiteral("dbtDataPedidoExpedicao"));
    dbtCodCategoriaPedidoExpedicao = Find<TDBText>(QStringLiteral("dbtCodCategoriaPedidoExpedicao"));
    dbtDescCategoriaPedidoExpedicao = Find<TDBText>(QStringLiteral("dbtDescCategoriaPedidoExpedicao"));
    dbtCodClientePedidoExpedicao = Find<TDBText>(QStringLiteral("dbtCodClientePedidoExpedicao"));
    dbtDescClientePedidoExpedicao = Find<TDBText>(QStringLiteral("dbtDescClientePedidoExpedicao"));
    dbtCodAgenteVendasPedidoExpedicao = Find<TDBText>(QStringLiteral("dbtCodAgenteVendasPedidoExpedicao"));
    dbtDescAgenteVendasPedidoExpedicao = Find<TDBText>(QStringLiteral("dbtDescAgenteVendasPedidoExpedicao"));

    Q_Pedido.Name(QStringLiteral("Q_Pedido"));
    Q_Pedido.CachedUpdates(true);
    // QUANTIA_ITENS counts the order's items of every shipping mode and COUNT_EXPEDIDO those
    // already shipped; the search compares the two to tell a fully shipped order. The company
    // filter makes an order of another company come back as not found.
    Q_Pedido.SQL.Text(QStringLiteral(
        "SELECT 0 SELECIONA, P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.DATA_EMISSAO, P.DATA_ENTREGA,\n"
        "       P.SEQUENCIAL_CATEGORIA_PEDIDO, CP.DESCRICAO DESCRICAO_CATEGORIA, P.CODIGO_CLIENTE,\n"
        "       SUBSTR(NORVA_FIN.PKG_CLIENTE.RETORNA_NOME_CLIENTE(P.CODIGO_CLIENTE, P.CODIGO_EMPRESA), 1, 60) NOME_CLIENTE,\n"
        "       P.CODIGO_REPRESENTANTE, R.RAZAO_SOCIAL RAZAO_SOCIAL_REPRESENTANTE, P.SITUACAO, P.SEQUENCIAL_ROMANEIO,\n"
        "       P.EXPEDIDO,\n"
        "       (SELECT COUNT(*) FROM NORVA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) QUANTIA_ITENS,\n"
        "       (SELECT COUNT(*) FROM NORVA_VEN.ITEM_PEDIDO I\n"
        "         WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND I.EXPEDIDO = 1) COUNT_EXPEDIDO\n"
        "  FROM NORVA_VEN.PEDIDO P\n"
        "  LEFT JOIN NORVA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
        "  LEFT JOIN NORVA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
        " WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
        "   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    DS_Pedido.DataSet(&Q_Pedido);
    Q_Pedido.AfterScroll = [this](TDataSet* d) { Q_PedidoAfterScroll(d); };

    // The sold and shipped quantities of the items shipped by hand (mode "B"); shipped
    // values not typed yet show the sold ones.
    Q_Item_Pedido.Name(QStringLiteral("Q_Item_Pedido"));
    Q_Item_Pedido.CachedUpdates(true);
    // The inner query turns each sale into both units and weight. With a net weight of 2.5, an
    // item sold as 10 units gives a weight of 25, and one sold as 25 by weight gives 10 units.
    // NULLIF turns a zero net weight into a null unit count instead of a division error. A
    // recorded 0 is read like a null, so the sold value is shown. Orders that are not approved
    // ('A') return no items.
    Q_Item_Pedido.SQL.Text(QStringLiteral(
        "SELECT X.*,\n"
        "       CASE WHEN NVL(X.QUANTIDADE_EXPEDIDO_GRAVADA, 0) = 0 THEN X.QUANTIDADE_UND_PEDIDO\n"
        "            ELSE X.QUANTIDADE_EXPEDIDO_GRAVADA END QUANTIDADE_EXPEDIDO,\n"
        "       CASE WHEN NVL(X.QUANTIDADE_PESO_GRAVADA, 0) = 0 THEN X.QUANTIDADE_PESO_PEDIDO\n"
        "            ELSE X.QUANTIDADE_PESO_GRAVADA END QUANTIDADE_PESO\n"
        "  FROM (SELECT I.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PEDIDO, P.DATA_EMISSAO, P.CODIGO_EMPRESA,\n"
        "               PR.CODIGO_PRODUTO, PR.DESCRICAO,\n"
        "               CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE\n"
        "                    ELSE I.QUANTIDADE / NULLIF(PR.PESO_LIQUIDO, 0) END QUANTIDADE_UND_PEDIDO,\n"
        "               CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE * PR.PESO_LIQUIDO\n"
        "                    ELSE I.QUANTIDADE END QUANTIDADE_PESO_PEDIDO,\n"
        "               I.QUANTIDADE_EXPEDIDO QUANTIDADE_EXPEDIDO_GRAVADA, I.QUANTIDADE_PESO QUANTIDADE_PESO_GRAVADA,\n"
        "               I.QUANTIDADE_PESO_BRUTO, I.NUMERO_LOTE_PRODUTO, I.VALOR_UNITARIO, I.VALOR_TOTAL, I.EXPEDIDO,\n"
        "               C.CGC_MATRIZ\n"
        "          FROM NORVA_VEN.ITEM_PEDIDO I\n"
        "          JOIN NORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO\n"
        "          LEFT JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
        "          JOIN NORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
        "         WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
        "           AND I.MODO_EMBARQUE = 'B'\n"
        "           AND P.SITUACAO = 'A') X\n"
        " ORDER BY X.SEQUENCIAL_ITEM_PEDIDO"));
    Upd_Item_Pedido.Name(QStringLiteral("Upd_Item_Pedido"));
    // The shipped values come from the displayed columns, not from the _GRAVADA ones. If only the
    // weight is typed, the sold quantity shown beside it is therefore recorded as shipped too. The
    // same quantity also becomes the quantity to bill. The OLD_ parameter takes the key as it was
    // before the edit.
    Upd_Item_Pedido.ModifySQL.Text(QStringLiteral(
        "UPDATE /*PRG#4407*/ NORVA_VEN.ITEM_PEDIDO\n"
        "   SET QUANTIDADE_EXPEDIDO = :QUANTIDADE_EXPEDIDO,\n"
        "       QUANTIDADE_PESO = :QUANTIDADE_PESO,\n"
        "       QUANTIDADE_PESO_BRUTO = :QUANTIDADE_PESO_BRUTO,\n"
        "       NUMERO_LOTE_PRODUTO = :NUMERO_LOTE_PRODUTO,\n"
        "       QUANTIDADE_FATURAR = :QUANTIDADE_EXPEDIDO,\n"
        "       EXPEDIDO = 0\n"
        " WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO"));
    // Items are neither added nor removed here.
    Upd_Item_Pedido.InsertSQL.Text(QStringLiteral("/* no insert of items from shipping */"));
    Upd_Item_Pedido.DeleteSQL.Text(QStringLiteral("/* no delete of items from shipping */"));
    // The item query joins tables and computes columns, so its edits can only go back through the
    // statements above.
    Q_Item_Pedido.UpdateObject(&Upd_Item_Pedido);
    Q_Item_Pedido.AfterOpen = [this](TDataSet* d) { Q_Item_PedidoAfterOpen(d); };
    Q_Item_Pedido.BeforePost = [this](TDataSet* d) { Q_Item_PedidoBeforePost(d); };
    Q_Item_Pedido.AfterPost = [this](TDataSet* d) { Q_Item_PedidoAfterPost(d); };

    // Keeps the grid in line with the update object, whose insert and delete statements hold
    // nothing but a comment.
    viewPedidoExpedicao->OptionsData.Inserting = false;
    viewPedidoExpedicao->OptionsData.Deleting = false;

    edtPedidoExpedicao->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { edtPedidoExpedicaoKeyDown(s, k, sh); };
    btnLocalizaPedidos->OnClick = [this](TObject* s) { btnLocalizaPedidosClick(s); };
    btnConcluirExpedicao->OnClick = [this](TObject* s) { btnConcluirExpedicaoClick(s); };
    btnEditarPedido->OnClick = [this](TObject* s) { btnEditarPedidoClick(s); };
}

// Leaves both queries inactive, so no items stay editable without an accepted order.
// btnEditarPedidoClick relies on this state.
void TF_Faturamento::FechaPedidoExpedicao()
{
    Q_Pedido.Close();
    Q_Item_Pedido.Close();
}

// Enter (key 13) runs the same search as the button, so both ways pass through the same checks.
void TF_Faturamento::edtPedidoExpedicaoKeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == 13) btnLocalizaPedidos->Click();
}

// ---------------------------------------------------------------- search

void TF_Faturamento::btnLocalizaPedidosClick(TObject*)
{
    // Abort raises the silent exception, so a call to this lambda never returns and the checks
    // below need no return or else after it. An empty message skips the dialog, for a user who has
    // already answered a question.
    const auto recusa = [this](const QString& aviso) {
        if (!aviso.isEmpty()) MessageDlg(aviso, mtWarning, mbOK);
        FechaPedidoExpedicao();
        FocaSePossivel(edtPedidoExpedicao);
        Abort();
    };
    // The text is matched against SEQUENCIAL_PEDIDO, not NUMERO_PEDIDO. It is converted before the
    // query is closed, so a text that is not a number leaves the order loaded earlier on the
    // screen.
    const QString texto = edtPedidoExpedicao->Text().trimmed();
    if (texto.isEmpty()) recusa(QStringLiteral("Informe o número do pedido!"));
    // A key that is not a number raises the conversion error for the exception dialog.
    const double chave = StrToFloat(texto);

    // The parameters are set while the query is closed. Opening it brings in the items through
    // Q_PedidoAfterScroll before the checks below have run, which is why each refusal closes both
    // queries again.
    Q_Pedido.Close();
    Q_Pedido.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(EmpresaSelecionada());
    Q_Pedido.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(chave);
    Q_Pedido.Open();
    if (Q_Pedido.IsEmpty()) recusa(QStringLiteral("Pedido não encontrado!"));

    const QString situacao = TextoCampo(Q_Pedido, QStringLiteral("SITUACAO"));
    const QString avisoAprovado = QStringLiteral("Pedido deve estar com situação \"Aprovado\".");
    // An order marked shipped may be reopened only while it is still approved. With 3 items and 3
    // shipped the user is asked first; after one of them is typed again the counts are 3 and 2,
    // and the order opens without the question.
    if (NumeroCampo(Q_Pedido, QStringLiteral("EXPEDIDO")) == 1) {
        if (situacao == QLatin1String("F")) recusa(QStringLiteral("Pedido já faturado. Nenhuma alteração será permitida."));
        if (situacao != QLatin1String("A")) recusa(avisoAprovado);
        if (NumeroCampo(Q_Pedido, QStringLiteral("QUANTIA_ITENS")) == NumeroCampo(Q_Pedido, QStringLiteral("COUNT_EXPEDIDO")) &&
            MessageDlg(QStringLiteral("Pedido já foi expedido. Deseja alterar os dados de expedição?"), mtConfirmation, mbYesNo) != mrYes)
            recusa(QString());
    } else if (situacao != QLatin1String("A")) {
        // An order not yet marked shipped must be approved as well. One in situation 'F' gets this
        // general message here, not the one about billed orders.
        recusa(avisoAprovado);
    }
    viewPedidoExpedicao->Controller.FocusedColumn(viewPedidoExpedicaoQUANTIDADE_EXPEDIDO);
}

// Closing first makes sure the items of the previous order never stay beside a new one. An empty
// order query leaves the items closed.
void TF_Faturamento::Q_PedidoAfterScroll(TDataSet*)
{
    Q_Item_Pedido.Close();
    if (Q_Pedido.IsEmpty()) return;
    Q_Item_Pedido.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(NumeroCampo(Q_Pedido, QStringLiteral("SEQUENCIAL_PEDIDO")));
    Q_Item_Pedido.Open();
}

// ---------------------------------------------------------------- typed shipped values

void TF_Faturamento::Q_Item_PedidoAfterOpen(TDataSet*)
{
    // The fields are looked up by name and skipped when absent, because the lists also hold names
    // this query does not return. The formats change only the display, not the stored value.
    for (const char* c : {"quantidade_expedido", "QUANTIDADE_UND_PEDIDO"})
        if (TField* f = Q_Item_Pedido.FindField(QString::fromLatin1(c))) f->DisplayFormat(QStringLiteral(",0.00"));
    for (const char* c : {"quantidade_peso", "quantidade_peso_bruto", "quantidade_quilos", "quantidade_quilos_bruto", "QUANTIDADE_PESO_PEDIDO"})
        if (TField* f = Q_Item_Pedido.FindField(QString::fromLatin1(c))) f->DisplayFormat(QStringLiteral(",0.000"));
}

// Runs before the row is accepted. Abort cancels the post, so Q_Item_PedidoAfterPost does not run
// and nothing reaches the database. Zero is accepted; a null or negative quantity is not.
void TF_Faturamento::Q_Item_PedidoBeforePost(TDataSet*)
{
    const TField& quantidade = Q_Item_Pedido.FieldByName(QStringLiteral("QUANTIDADE_EXPEDIDO"));
    if (quantidade.IsNull() || quantidade.AsFloat() < 0) {
        MessageDlg(QStringLiteral("A \"quantidade\" não pode ser menor que zero!"), mtWarning, mbOK);
        FocaSePossivel(grdPedidoExpedicao);
        viewPedidoExpedicao->Controller.FocusedColumn(viewPedidoExpedicaoQUANTIDADE_EXPEDIDO);
        Abort();
    }
    // Unlike the quantity, a null weight passes: the query itself gives a null weight for an item
    // sold by unit whose product has no net weight.
    const TField& peso = Q_Item_Pedido.FieldByName(QStringLiteral("QUANTIDADE_PESO"));
    if (!peso.IsNull() && peso.AsFloat() < 0) {
        MessageDlg(QStringLiteral("O \"peso\" não pode ser menor zero!"), mtWarning, mbOK);
        FocaSePossivel(grdPedidoExpedicao);
        viewPedidoExpedicao->Controller.FocusedColumn(viewPedidoExpedicaoPESO_EXPEDIDO);
        Abort();
    }
}

// With cached updates a post only changes the row in memory; ApplyUpdates is what runs the UPDATE
// of Upd_Item_Pedido.
void TF_Faturamento::Q_Item_PedidoAfterPost(TDataSet*)
{
    // Written and committed at once: the item is not shipped again until concluded.
    Q_Item_Pedido.Database().ApplyUpdates({&Q_Item_Pedido});
}

// ---------------------------------------------------------------- concluding

void TF_Faturamento::btnConcluirExpedicaoClick(TObject*)
{
    if (MessageDlg(QStringLiteral("Deseja concluir a expedição do pedido?"), mtConfirmation, mbYesNo) != mrYes) return;
    TOwnTransaction transacao(Q_Item_Pedido.Database());
    try {
        // The update has no shipping-mode filter, so it also marks items that the grid, limited to
        // mode 'B', does not show. It sets the flag of the items only, not the EXPEDIDO column of
        // the order.
        Executa(QStringLiteral(" UPDATE NORVA_VEN.ITEM_PEDIDO SET EXPEDIDO = 1 \n"
                               "WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
                {{"SEQUENCIAL_PEDIDO", Variant(NumeroCampo(Q_Pedido, QStringLiteral("SEQUENCIAL_PEDIDO")))}});
        transacao.Commit();
    } catch (...) {
        // Rethrowing skips the refresh and the clearing below, so after a failure the order stays
        // on the screen and can be concluded again.
        transacao.Rollback();
        throw;
    }
    // The panels are reloaded only after the commit, so that they read the new state. The tab is
    // then emptied for the next order.
    CarregaControleDataFaturamento();
    AtualizaPainel();
    FechaPedidoExpedicao();
    edtPedidoExpedicao->Clear();
    FocaSePossivel(edtPedidoExpedicao);
}

// ---------------------------------------------------------------- editing the order

void TF_Faturamento::btnEditarPedidoClick(TObject*)
{
    // Company, date and key of the order are all read from the current item row, so at least one
    // item must be loaded.
    if (!Q_Item_Pedido.Active() || Q_Item_Pedido.IsEmpty()) return;
    const TDateTime emissao = Q_Item_Pedido.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime().DatePart();
    {
        // The browser is declared before the detail window because the detail works on the
        // browser's query. The block destroys them in reverse order, the detail first, and both
        // are gone before the search runs again.
        std::unique_ptr<TF_DigitacaoPedido> browser = std::make_unique<TF_DigitacaoPedido>(this);
        // The order screens find the browser of the order through its shared instance.
        F_DigitacaoPedido = browser.get();
        browser->origem = QStringLiteral("CA");
        TQuery& principal = *browser->MainTable;
        // The query is closed while its text changes. The two markers are replaced by conditions
        // on issue date and key, which narrow the browser to the one order being edited.
        principal.Close();
        SubstituiTextoSQL(principal, QStringLiteral("/*FILTRO_DATA*/"), QStringLiteral(" AND PEDIDO.DATA_EMISSAO = :DATA "));
        SubstituiTextoSQL(principal, QStringLiteral("/*FILTRO_PEDIDO*/"), QStringLiteral(" AND PEDIDO.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO "));
        for (const char* p : {"SOMENTE_AGUARDANDO_LIBERACAO", "REGIAO_VENDA", "CODIGO_EQUIPE_VENDA", "CONSULTA"})
            principal.ParamByName(QString::fromLatin1(p)).AsInteger(0);
        principal.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(NumeroCampo(Q_Item_Pedido, QStringLiteral("CODIGO_EMPRESA")));
        principal.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(NumeroCampo(Q_Item_Pedido, QStringLiteral("SEQUENCIAL_PEDIDO")));
        // The same day goes to both ends of the period, without a time of day.
        principal.ParamByName(QStringLiteral("DATA")).AsDateTime(emissao);
        principal.ParamByName(QStringLiteral("DATA_FINAL")).AsDateTime(emissao);
        principal.Open();

        std::unique_ptr<TF_DigitacaoPedidoDetalhe> detalhe = std::make_unique<TF_DigitacaoPedidoDetalhe>(this);
        detalhe->MainTable = &principal;
        // Edit needs an open query, so it is reopened if creating the detail window or giving it
        // the table left it closed.
        if (!principal.Active()) principal.Open();
        principal.Edit();
        detalhe->FEdicaoDoRomaneio = 1;
        detalhe->ShowModal();
    }
    // Searches again by the text still in the key field, to show what the order screens changed.
    // If the order is no longer approved, the search refuses it and its Abort also skips the two
    // focus lines below.
    btnLocalizaPedidos->Click();
    FocaSePossivel(grdPedidoExpedicao);
    viewPedidoExpedicao->Controller.FocusedColumn(viewPedidoExpedicaoQUANTIDADE_EXPEDIDO);
}
