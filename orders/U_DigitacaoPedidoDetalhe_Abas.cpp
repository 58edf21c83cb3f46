// Where the order goes and what it may cost: the delivery date and place, the commercial
// section with its price table, the port of origin, the remittance customer, the tabs the
// category asks for, the read-only order of a transfer order, the discount tab, the price
// tables offered and the maximum price of an item.
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "orders/U_DigitacaoPedidoDetalhe_p.h"
#include "platform/core/Format.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "shell/routines/U_NORVA_Tela.h"
#include <cmath>

// ---------------------------------------------------------------- delivery date

void TF_DigitacaoPedidoDetalhe::CheckBox1Click(TObject*)
{
    // The date field's state is settled before the credit is worked out again.
    habilitaDataEntrega();
    atualizaCreditoCliente();
}

void TF_DigitacaoPedidoDetalhe::AdrockDBDateTimeEdit1Enter(TObject*)
{
    // The box decides whether the order has a delivery date. While it is unticked, entering the
    // field only disables it and removes a date left there.
    if (CheckBox1->Checked()) return;
    AdrockDBDateTimeEdit1->Enabled(false);
    // The record is touched only when it is already being edited and holds a date, so walking
    // through an order on display changes nothing.
    if (Editando() && !Pedido().FieldByName(QStringLiteral("DATA_ENTREGA")).IsNull())
        Pedido().FieldByName(QStringLiteral("DATA_ENTREGA")).Clear();
}

void TF_DigitacaoPedidoDetalhe::AdrockDBDateTimeEdit1Exit(TObject*)
{
    atualizaCreditoCliente();
    // Follows the field as it now stands: leaving it empty sets the flag back to false. It is set
    // before CompletaCabecalho is called.
    DataEntrega_OK = !Pedido().FieldByName(QStringLiteral("DATA_ENTREGA")).IsNull();
    // A complete header of a new order goes straight to its first item.
    CompletaCabecalho(false);
}

// ---------------------------------------------------------------- delivery place

void TF_DigitacaoPedidoDetalhe::AbreLocalEntrega(double sequencialLocal, int localEntrega)
{
    // The query is closed, bound and reopened as one step. Callers pass LOCAL_ENTREGA 0 for the
    // main address and 1 for another place; the place's key is 0 except when B_Local_EntregaClick
    // has just picked one.
    Q_LocalEntrega->Close();
    Q_LocalEntrega->ParamByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat(NumeroCampo(Pedido(), QStringLiteral("CODIGO_CLIENTE")));
    Q_LocalEntrega->ParamByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).AsFloat(sequencialLocal);
    Q_LocalEntrega->ParamByName(QStringLiteral("LOCAL_ENTREGA")).AsInteger(localEntrega);
    Q_LocalEntrega->Open();
}

// Fills the four address labels from the place chosen in the combo, or blanks all of them, so that
// no address of an earlier choice stays on screen.
void TF_DigitacaoPedidoDetalhe::MostraLocalEntrega()
{
    const std::pair<TLabel*, const char*> rotulos[] = {{lb_bairro_local_entrega, "BAIRRO_LOCAL_ENTREGA"},
                                                        {lb_cidade_local_entrega, "CIDADE_LOCAL_ENTREGA"},
                                                        {lb_cep_local_entrega, "CEP_LOCAL_ENTREGA"},
                                                        {lb_uf_local_entrega, "UF_LOCAL_ENTREGA"}};
    // The tests run in order: a key, an open query, then Locate, which also moves the query to the
    // row the labels are read from.
    const Variant chave = DBLookupComboBox2->KeyValue();
    const bool mostra = !chave.IsNullOrEmpty() && Q_LocalEntrega->Active() &&
                        Q_LocalEntrega->Locate(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"), chave);
    for (const auto& [rotulo, coluna] : rotulos)
        rotulo->Caption(mostra ? TextoCampo(*Q_LocalEntrega, QString::fromLatin1(coluna)) : QString());
}

void TF_DigitacaoPedidoDetalhe::check_enderecoprincipalClick(TObject*)
{
    // Ticking the other box runs its own click, which greys this one when it leaves it unticked.
    if (trocandoEndereco_) return;
    // The two boxes are kept opposite. Ticking the main address unticks and greys the other box
    // and locks the search button and the combo; unticking it opens them again.
    const bool principal = check_enderecoprincipal->Checked();
    check_outro->Enabled(!principal);
    check_outro->Checked(!principal);
    B_Local_Entrega->Enabled(!principal);
    DBLookupComboBox2->Enabled(!principal);
    // With the key null, MostraLocalEntrega further down finds no place and blanks the labels.
    if (principal) DBLookupComboBox2->KeyValue(Null);
    AbreLocalEntrega(0, principal ? 0 : 1);
    MostraLocalEntrega();
}

void TF_DigitacaoPedidoDetalhe::check_outroClick(TObject*)
{
    // While the flag is set, a box changed from code neither changes its partner nor reopens the
    // places, as in check_enderecoprincipalClick.
    if (trocandoEndereco_) return;
    const bool outro = check_outro->Checked();
    // The combo is open only for another place; going back to the main address also drops the key
    // chosen in it.
    DBLookupComboBox2->Enabled(outro);
    check_enderecoprincipal->Enabled(!outro);
    check_enderecoprincipal->Checked(!outro);
    if (!outro) DBLookupComboBox2->KeyValue(Null);
    AbreLocalEntrega(0, outro ? 1 : 0);
    MostraLocalEntrega();
}

void TF_DigitacaoPedidoDetalhe::B_Local_EntregaClick(TObject*)
{
    TQuery& p = Pedido();
    // The search lists the places of one customer, so without a customer the focus goes there and
    // the message follows.
    if (p.FieldByName(QStringLiteral("CODIGO_CLIENTE")).IsNull()) {
        FocaClienteOuPainel();
        Recusa(pedido::Txt("É necessário informar o Cliente!"), mtWarning);
    }
    pedido::Foca(DBLookupComboBox2);
    const Variant local = pedido::PesquisaDetalhe(
        QStringLiteral("SELECT /*PRG#270*/ L.sequencial_local_entrega \"Local\", L.endereco \"Endereço\", L.numero \"Número\",\n"
                       "       L.bairro \"Bairro\", L.cidade \"Cidade\"\n"
                       "  FROM NORVA_FIN.LOCAL_ENTREGA L, NORVA_FIN.CLIENTE C\n"
                       " WHERE C.CODIGO_CLIENTE = L.CODIGO_CLIENTE AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE"),
        1, pedido::opContendo, 1, {{"CODIGO_CLIENTE", Variant(NumeroCampo(p, QStringLiteral("CODIGO_CLIENTE")))}});
    // Leaving the search without a choice keeps the order and the combo as they were.
    if (local.IsNullOrEmpty()) return;
    // A dataset that is only browsing refuses field writes, so the order enters edit first. It
    // does so only after a choice was made.
    if (!Editando()) p.Edit();
    p.FieldByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).Value(local);
    // The query is reopened for the chosen place before the combo gets its key, so that the row is
    // there to be found. The combo's exit handler is then called as if the user had left the
    // field.
    AbreLocalEntrega(local.ToDouble(), 1);
    DBLookupComboBox2->KeyValue(local);
    DBLookupComboBox2Exit(DBLookupComboBox2);
}

void TF_DigitacaoPedidoDetalhe::DBLookupComboBox2CloseUp(TObject*) { MostraLocalEntrega(); }

// Bound at each opening, so the redelivery history is that of the order currently on the form.
void TF_DigitacaoPedidoDetalhe::Q_HistoricoReentregaBeforeOpen(TDataSet*)
{
    Q_HistoricoReentrega->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(NumeroCampo(Pedido(), QStringLiteral("SEQUENCIAL_PEDIDO")));
}

// ---------------------------------------------------------------- commercial section

void TF_DigitacaoPedidoDetalhe::b_secaoClick(TObject*)
{
    pedido::Foca(DBEdit9);
    TQuery& p = Pedido();
    // The code is the second column of this list, hence the 2; the other searches here have their
    // key first and pass 1. Only sections linked to the order's customer are offered.
    const Variant secao = pedido::PesquisaDetalhe(
        QStringLiteral("SELECT /*PRG#270*/ S.descricao \"Descrição\", S.id_secao_comercial \"Código\"\n"
                       "  FROM NORVA_VEN.SECAO_COMERCIAL S\n"
                       " WHERE S.ID_SECAO_COMERCIAL IN (SELECT SCC.ID_SECAO_COMERCIAL FROM NORVA_VEN.SECAO_COMERCIAL_CLIENTE SCC\n"
                       "                                 WHERE SCC.CODIGO_CLIENTE = :CODIGO_CLIENTE)"),
        2, pedido::opContendo, 1, {{"CODIGO_CLIENTE", Variant(NumeroCampo(p, QStringLiteral("CODIGO_CLIENTE")))}});
    if (secao.IsNullOrEmpty()) return;
    if (!Editando()) p.Edit();
    p.FieldByName(QStringLiteral("ID_SECAO_COMERCIAL")).Value(secao);
    // A code set from here does not make the control fire its exit, so the handler that fetches
    // the description and the price table is called directly.
    DBEdit9Exit(DBEdit9);
}

// Brings in the section's description and, with it, the price table agreed for this customer in
// that section, replacing the table number on the order.
void TF_DigitacaoPedidoDetalhe::DBEdit9Exit(TObject*)
{
    TQuery& p = Pedido();
    // Leaving the field on an unaltered record does no lookup and writes nothing, so the order is
    // not changed by tabbing through.
    if (p.FieldByName(QStringLiteral("ID_SECAO_COMERCIAL")).IsNull() || !RegistroAlterado(&p)) return;
    auto q = Consulta(QStringLiteral("SELECT /*PRG#270*/ SC.DESCRICAO, T.NUMERO_TABELA, T.DESCRICAO DESCRICAO_TABELA\n"
                                     "  FROM NORVA_VEN.SECAO_COMERCIAL SC, NORVA_VEN.SECAO_COMERCIAL_CLIENTE SCC, NORVA_VEN.TABELA_PRECO T\n"
                                     " WHERE SCC.ID_SECAO_COMERCIAL = SC.ID_SECAO_COMERCIAL\n"
                                     "   AND SCC.CODIGO_CLIENTE = :codigo_cliente\n"
                                     "   AND T.SEQUENCIAL_TABELA_PRECO = SCC.sequencial_tabela_preco\n"
                                     "   AND SC.id_secao_comercial = :id_secao_comercial"),
                      {{"codigo_cliente", Variant(NumeroCampo(p, QStringLiteral("CODIGO_CLIENTE")))},
                       {"id_secao_comercial", Variant(NumeroCampo(p, QStringLiteral("ID_SECAO_COMERCIAL")))}});
    // A section without its price table for the customer changes nothing.
    if (q->IsEmpty()) return;
    p.FieldByName(QStringLiteral("descricao_secao_comercial")).Value(q->FieldByName(QStringLiteral("DESCRICAO")).Value());
    p.FieldByName(QStringLiteral("numero_tabela")).Value(q->FieldByName(QStringLiteral("NUMERO_TABELA")).Value());
    p.FieldByName(QStringLiteral("descricao_tabela_preco")).Value(q->FieldByName(QStringLiteral("DESCRICAO_TABELA")).Value());
    // The section and its table come from the same joined row, so both count as checked at once.
    Secao_OK = TabelaPreco_OK = true;
}

// ---------------------------------------------------------------- port of origin

void TF_DigitacaoPedidoDetalhe::b_portoClick(TObject*)
{
    pedido::Foca(DBEdit14);
    const Variant porto = pedido::PesquisaDetalhe(QStringLiteral("SELECT /*PRG#270*/ p.sequencial_porto \"Código\", p.descricao \"Descrição\", p.uf \"UF\"\n"
                                                                 "  FROM NORVA_VEN.PORTO p\n"
                                                                 " ORDER BY p.descricao"),
                                                  1, pedido::opIniciado, 2);
    // No port chosen: the order does not enter edit.
    if (porto.IsNullOrEmpty()) return;
    TQuery& p = Pedido();
    if (!Editando()) p.Edit();
    p.FieldByName(QStringLiteral("SEQUENCIAL_PORTO")).Value(porto);
    DBEdit14Exit(DBEdit14);
}

void TF_DigitacaoPedidoDetalhe::DBEdit14Exit(TObject*)
{
    // The description is written into the order, so the lookup runs only while the order is being
    // edited and a code is typed.
    if (DBEdit14->Text().trimmed().isEmpty() || !Editando()) return;
    TQuery& p = Pedido();
    const Variant descricao = BuscaValor(QStringLiteral("NORVA_VEN.PORTO"), QStringLiteral("DESCRICAO"), QStringLiteral("SEQUENCIAL_PORTO"), QString(),
                                         p.FieldByName(QStringLiteral("SEQUENCIAL_PORTO")).Value());
    // A code with no port empties the description, so the name of the previous port does not stay
    // beside the new code.
    p.FieldByName(QStringLiteral("DESCRICAO_PORTO")).AsString(descricao.IsNullOrEmpty() ? QString() : descricao.ToString());
}

// ---------------------------------------------------------------- remittance customer

void TF_DigitacaoPedidoDetalhe::SpeedButton4Click(TObject*)
{
    pedido::Foca(DBEdit15);
    TQuery& p = Pedido();
    // The common head of both searches. DISTINCT is needed because the join gives one row per
    // representative link, and a customer may have several.
    QString sql = QStringLiteral("SELECT DISTINCT /*PRG#270*/ C.CODIGO_CLIENTE \"Código\", E.FANTASIA \"Fantasia\", E.NOME \"Razão Social\",\n"
                                 "       E.CPF_CNPJ \"CNPJ\"\n"
                                 "  FROM NORVA_FIN.CLIENTE C, NORVA_FIN.CLIENTE_REPRESENTANTE CR, NORVA_VEN.ENTIDADE E\n"
                                 " WHERE CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND E.ID_ENTIDADE = C.ID_ENTIDADE\n");
    Variant codigo;
    // With a representative on the order, only customers currently linked to that one are listed;
    // excluded links do not count.
    if (!p.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).IsNull()) {
        sql += QStringLiteral("   AND CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL\n"
                              "   AND CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE\n ORDER BY E.FANTASIA ");
        // The code is bound without any fraction.
        codigo = pedido::PesquisaDetalhe(sql, 1, pedido::opContendo, 2,
                                         {{"CODIGO_REPRESENTANTE", Variant(std::trunc(NumeroCampo(p, QStringLiteral("CODIGO_REPRESENTANTE"))))}});
    } else {
        // Without a representative the list takes customers with any link, excluded ones included.
        codigo = pedido::PesquisaDetalhe(sql + QStringLiteral(" ORDER BY E.FANTASIA "), 1, pedido::opContendo, 2);
    }
    if (codigo.IsNullOrEmpty()) return;
    if (!Editando()) p.Edit();
    p.FieldByName(QStringLiteral("CODIGO_CLIENTE_REMESSA")).Value(codigo);
    // The search stores just the code; the exit handler checks it and fills in the name, the same
    // way as for a typed code.
    DBEdit15Exit(DBEdit15);
}

void TF_DigitacaoPedidoDetalhe::DBEdit15KeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == VK_F3) SpeedButton4->Click();
}

// Validates the remittance customer, typed or picked, against the order's representative and keeps
// the code, the name and the SEFAZ panel in step.
void TF_DigitacaoPedidoDetalhe::DBEdit15Exit(TObject*)
{
    TQuery& p = Pedido();
    // An empty code needs no lookup: the panel goes and the order is not put into edit.
    if (p.FieldByName(QStringLiteral("CODIGO_CLIENTE_REMESSA")).IsNull()) {
        tabRemessaContaOrdemPanelSituacaoSEFAZ->Visible(false);
        return;
    }
    // The customer must have a link in force with the order's representative. A customer that
    // exists but belongs to another representative therefore counts as not found.
    auto q = Consulta(QStringLiteral("SELECT /*PRG#270*/ E.NOME\n"
                                     "  FROM NORVA_FIN.CLIENTE C, NORVA_FIN.CLIENTE_REPRESENTANTE CR, NORVA_VEN.ENTIDADE E\n"
                                     " WHERE CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND E.ID_ENTIDADE = C.ID_ENTIDADE\n"
                                     "   AND CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL\n"
                                     "   AND CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE\n"
                                     "   AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE"),
                      {{"CODIGO_REPRESENTANTE", Variant(NumeroCampo(p, QStringLiteral("CODIGO_REPRESENTANTE")))},
                       {"CODIGO_CLIENTE", Variant(NumeroCampo(p, QStringLiteral("CODIGO_CLIENTE_REMESSA")))}});
    // From here both outcomes write to the order: a match sets the name, a miss clears the name
    // and the code.
    if (!Editando()) p.Edit();
    if (!q->IsEmpty()) {
        p.FieldByName(QStringLiteral("RAZAO_CLIENTE_REMESSA")).Value(q->FieldByName(QStringLiteral("NOME")).Value());
        Pedidos().ConsultaClienteNotaRemessaSituacaoSEFAZ();
        return;
    }
    // An unknown customer is cleared; the exit itself goes on.
    MessageDlg(pedido::Txt("Cliente não Encontrado"), mtError, mbOK);
    p.FieldByName(QStringLiteral("RAZAO_CLIENTE_REMESSA")).Clear();
    p.FieldByName(QStringLiteral("CODIGO_CLIENTE_REMESSA")).Clear();
    tabRemessaContaOrdemPanelSituacaoSEFAZ->Visible(false);
}

void TF_DigitacaoPedidoDetalhe::MostraSituacaoSefazRemessa(bool negativado) { tabRemessaContaOrdemPanelSituacaoSEFAZ->Visible(negativado); }

// ---------------------------------------------------------------- tabs by category

void TF_DigitacaoPedidoDetalhe::configuraAbasCategoria()
{
    // Reads the order's category afresh and shows or hides the export and remittance tabs by it.
    // Data behind a tab that goes is cleared, so that no value the user can no longer see stays in
    // the order.
    TQuery& p = Pedido();
    Q_Categoria->Close();
    Q_Categoria->ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).AsFloat(NumeroCampo(p, QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")));
    Q_Categoria->Open();
    const bool editando = Editando();
    // The export tab: an export sub-operation or a customer abroad.
    const bool exportacao = !Q_Categoria->IsEmpty() && (TextoCampo(*Q_Categoria, QStringLiteral("SUB_OPERACAO")) == QStringLiteral("EXP") ||
                                                        vUf_Cliente == QStringLiteral("EX"));
    // Without a category row the tab is hidden even for a customer abroad.
    Tab_Exp->TabVisible(exportacao);
    // Cleared only during editing and only if a port is set, so showing an order does not alter
    // it.
    if (!exportacao && editando && NumeroCampo(p, QStringLiteral("SEQUENCIAL_PORTO")) != 0) p.FieldByName(QStringLiteral("SEQUENCIAL_PORTO")).Clear();
    // The remittance tab: a category that issues the remittance invoice.
    const bool remessa = NumeroCampo(*Q_Categoria, QStringLiteral("GERAR_NOTA_REMESSA")) == 1;
    tabRemessaContaOrdem->TabVisible(remessa);
    if (!remessa) {
        tabRemessaContaOrdemPanelSituacaoSEFAZ->Visible(false);
        if (editando && NumeroCampo(p, QStringLiteral("CODIGO_CLIENTE_REMESSA")) != 0) p.FieldByName(QStringLiteral("CODIGO_CLIENTE_REMESSA")).Clear();
        TQuery& obs = *Pedidos().Q_Observacoes;
        // The notes are a dataset of the order form with a state of their own. They are put into
        // edit only when there is text to remove; a blank note is left alone.
        if (obs.Active() && !obs.IsEmpty() && !TextoCampo(obs, QStringLiteral("OBSERVACAO_NOTA_REMESSA")).trimmed().isEmpty()) {
            if (obs.State() != dsEdit && obs.State() != dsInsert) obs.Edit();
            obs.FieldByName(QStringLiteral("OBSERVACAO_NOTA_REMESSA")).Clear();
        }
        // The block check below concerns the remittance customer, whose code has no use in this
        // category.
        return;
    }
    auto bloqueio = Consulta(QStringLiteral("SELECT /*PRG#270*/ COUNT(*) QTD FROM NORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE H\n"
                                            " WHERE H.tipo_motivo = 7 AND H.CODIGO_CLIENTE = :CODIGO_CLIENTE"),
                             {{"CODIGO_CLIENTE", Variant(NumeroCampo(p, QStringLiteral("CODIGO_CLIENTE_REMESSA")))}});
    // COUNT gives one row even with no matches, so the panel shows from the first recorded block
    // of that kind and hides at 0.
    tabRemessaContaOrdemPanelSituacaoSEFAZ->Visible(NumeroCampo(*bloqueio, QStringLiteral("QTD")) > 0);
}

void TF_DigitacaoPedidoDetalhe::configuraNumeroReservado()
{
    // Only the country that reserves invoice numbers; elsewhere the panel stays as opened.
    if (LeConfiguracao(QStringLiteral("codigo_pais_empresa")).ToString() != QStringLiteral("5860")) return;
    // NVL makes an unset option read as 0, and a category that is not found gives an empty value.
    // Both hide the panel below; only 1 shows it.
    const Variant usa = BuscaValor(QStringLiteral("NORVA_VEN.CATEGORIA_PEDIDO"), QStringLiteral("NVL(UTILIZA_NUMERACAO_NF_RESERVADA, 0)"),
                                   QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), QString(),
                                   Variant(NumeroCampo(Pedido(), QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))));
    pnlNumeroReservado->Visible(!usa.IsNullOrEmpty() && usa.ToDouble() == 1);
}

// ---------------------------------------------------------------- orders of transfer orders

void TF_DigitacaoPedidoDetalhe::verificaOrdemTransferencia(double sequencialPedido)
{
    // Counts the transfer orders that point to this order. The flag set from it is what
    // bloqueiaPedidoTransferencia reads, so this has to run first for the same order.
    auto q = Consulta(QStringLiteral("SELECT /*PRG#270*/ COUNT(*) QTD FROM NORVA_PCP.ORDEM_TRANSFERENCIA OT\n"
                                     " WHERE OT.transf_sequencial_pedido = :SEQUENCIAL_PEDIDO"),
                      {{"SEQUENCIAL_PEDIDO", sequencialPedido}});
    v_gerado_automatico_ordem_transferencia = NumeroCampo(*q, QStringLiteral("QTD")) > 0;
}

void TF_DigitacaoPedidoDetalhe::bloqueiaPedidoTransferencia()
{
    if (!v_gerado_automatico_ordem_transferencia) return;
    // Everything is disabled first and the exit button enabled afterwards; in the other order the
    // user could not leave by it.
    HabilitaControles(*this, false);
    B_Sair->Enabled(true);
    MessageDlg(pedido::Txt("Pedido Gerado Automaticamente através do processo de Ordem de Transferência. Somente é permitido visualizar os dados"),
               mtInformation, mbOK);
}

// ---------------------------------------------------------------- discounts

void TF_DigitacaoPedidoDetalhe::MostraDesconto(TDBEdit* campo, TLabel* rotulo, TLabel* porcento, bool visivel, bool habilitado)
{
    // The field, its label and its percent sign appear and vanish together. Callers that only
    // change visibility pass the field's present Enabled value, which leaves it as it was.
    campo->Visible(visivel);
    rotulo->Visible(visivel);
    porcento->Visible(visivel);
    campo->Enabled(habilitado);
}

// The only writer of discount columns for Visualiza_Descontos. A billed order is left untouched,
// and an order being browsed is put into edit by the first write.
void TF_DigitacaoPedidoDetalhe::GravaDesconto(const char* coluna, const Variant& valor, bool faturado)
{
    if (faturado) return;
    TQuery& p = Pedido();
    if (!Editando()) p.Edit();
    p.FieldByName(QString::fromLatin1(coluna)).Value(valor);
}

// Works out which of the promotional, financial and special discounts the order may have, who sets
// them, and whether the tab is needed. For each kind a first step follows the permissions; a fixed
// value from the commercial condition comes after it and wins.
void TF_DigitacaoPedidoDetalhe::Visualiza_Descontos()
{
    TQuery& p = Pedido();
    const QString argumentos = QStringLiteral("(:codigo_empresa, :codigo_representante, :codigo_cliente, :especie_cobranca, :condicao_pagamento)");
    QStringList sql;
    sql << QStringLiteral("SELECT /*PRG#270*/ r.desconto_promocional, r.desconto_concedido, r.desconto_especial,")
        << QStringLiteral("       c.permitir_desconto_especial cliente_permite_especial,");
    // Each entry holds a package function and its column alias, split at the space.
    // "DESCONTO_ESPECIAL valor_desconto_especial" becomes the call with the five shared arguments,
    // then the alias and a comma. Because of that last comma, more columns must follow the loop.
    for (const char* funcao : {"DESCONTO_PROMOCIONAL valor_desconto_promocional", "DESCONTO_PROMOCIONAL_ATE desconto_promocional_ate",
                               "DESCONTO_ESPECIAL valor_desconto_especial", "DESCONTO_ESPECIAL_ATE desconto_especial_ate",
                               "DESCONTO_FINANCEIRO desconto_financeiro", "DESCONTO_FINANCEIRO_ATE desconto_financeiro_ate"}) {
        const QString f = QString::fromLatin1(funcao);
        sql << QStringLiteral("       NORVA_VEN.PKG_CONDICAO_DESCONTO.") + f.section(QLatin1Char(' '), 0, 0) + argumentos + QLatin1Char(' ') +
                   f.section(QLatin1Char(' '), 1) + QLatin1Char(',');
    }
    sql << QStringLiteral("       c.suframa, c.Data_Validade_Suframa,")
        << QStringLiteral("       (SELECT MAX(IG.desconto_suframa) FROM NORVA_VEN.ITEM_GRUPO_ICMS IG")
        << QStringLiteral("         WHERE IG.SEQUENCIAL_CATEGORIA_PEDIDO = :sequencial_categoria_Pedido AND IG.DESTINO = e.codigo_regiao_uf) aliquota_suframa")
        << QStringLiteral("  FROM NORVA_FIN.REPRESENTANTE r, NORVA_FIN.CLIENTE c, NORVA_MAT.ESTADO e")
        << QStringLiteral(" WHERE r.codigo_representante = :codigo_representante")
        << QStringLiteral("   AND c.codigo_cliente = :codigo_cliente")
        << QStringLiteral("   AND c.uf = e.uf");
    // The argument names recur in all six calls but are bound once each, by name.
    auto q = Consulta(sql.join(QLatin1Char('\n')),
                      {{"codigo_empresa", Variant(NumeroCampo(p, QStringLiteral("codigo_empresa")))},
                       {"codigo_representante", Variant(NumeroCampo(p, QStringLiteral("codigo_representante")))},
                       {"codigo_cliente", Variant(NumeroCampo(p, QStringLiteral("codigo_cliente")))},
                       {"especie_cobranca", Variant(NumeroCampo(p, QStringLiteral("id_especie_cobranca")))},
                       {"condicao_pagamento", Variant(NumeroCampo(p, QStringLiteral("sequencial_condicao_pagamento")))},
                       {"sequencial_categoria_Pedido", Variant(NumeroCampo(p, QStringLiteral("sequencial_categoria_pedido")))}});
    const auto valor = [&](const char* coluna) { return NumeroCampo(*q, QString::fromLatin1(coluna)); };
    // The upper limits are stored before the early return, so they belong to this order even when
    // the tab ends up hidden.
    promocional_ate = valor("desconto_promocional_ate");
    especial_ate = valor("desconto_especial_ate");
    financeiro_ate = valor("desconto_financeiro_ate");
    // Passed to each GravaDesconto call: a billed order still gets its tab and fields arranged,
    // but keeps its stored discounts.
    const bool faturado = TextoCampo(p, QStringLiteral("SITUACAO")) == QStringLiteral("F");
    // A SUFRAMA registration still valid on the issue date.
    const bool suframa = !q->IsEmpty() && !q->FieldByName(QStringLiteral("suframa")).IsNull() &&
                         !q->FieldByName(QStringLiteral("Data_Validade_Suframa")).IsNull() &&
                         p.FieldByName(QStringLiteral("data_emissao")).AsDateTime() <= q->FieldByName(QStringLiteral("Data_Validade_Suframa")).AsDateTime();
    const bool agentePromocional = valor("desconto_promocional") == 1, agenteFinanceiro = valor("desconto_concedido") == 1;
    // The special discount takes two permissions, the customer's and the representative's.
    const bool especialPermitido = valor("cliente_permite_especial") == 1 && valor("desconto_especial") == 1;
    // Nothing to give: the tab goes.
    if (!agentePromocional && valor("valor_desconto_promocional") <= 0 && !agenteFinanceiro && valor("desconto_financeiro") <= 0 && !suframa &&
        !especialPermitido) {
        TabSheet1->TabVisible(false);
        // Leaves before any GravaDesconto, so the discounts already in the order stay as they are.
        return;
    }
    TabSheet1->TabVisible(true);
    // Promotional.
    Label34->Visible(suframa);
    // Three cases. A valid SUFRAMA registration sets its rate and locks the field; without it, a
    // representative who may not give the discount gets it hidden and zeroed; otherwise the field
    // is open and the typed value is kept.
    if (suframa) {
        MostraDesconto(DBEdit2, Label14, Label19, true, false);
        GravaDesconto("desconto_promocional", q->FieldByName(QStringLiteral("aliquota_suframa")).Value(), faturado);
    } else if (!agentePromocional) {
        MostraDesconto(DBEdit2, Label14, Label19, false, DBEdit2->Enabled());
        GravaDesconto("desconto_promocional", 0.0, faturado);
    } else {
        MostraDesconto(DBEdit2, Label14, Label19, true, true);
    }
    // A fixed value replaces the result above. With a SUFRAMA rate of 7 and a condition of 5, 7 is
    // written first and then 5, and the field stays visible and locked.
    if (valor("valor_desconto_promocional") > 0) {
        GravaDesconto("desconto_promocional", valor("valor_desconto_promocional"), faturado);
        MostraDesconto(DBEdit2, Label14, Label19, true, false);
    }
    // Financial.
    MostraDesconto(DBEdit8, Label16, Label22, agenteFinanceiro, DBEdit8->Enabled());
    if (!agenteFinanceiro) GravaDesconto("desconto_duplicata", 0.0, faturado);
    // Same precedence: for a representative without this permission and a condition of 3, the
    // field is hidden and set to 0, then set to 3 and shown locked.
    if (valor("desconto_financeiro") > 0) {
        GravaDesconto("desconto_duplicata", valor("desconto_financeiro"), faturado);
        MostraDesconto(DBEdit8, Label16, Label22, true, false);
    }
    // Special.
    MostraDesconto(DBEdit7, Label15, Label21, especialPermitido, DBEdit7->Enabled());
    if (!especialPermitido) GravaDesconto("desconto_especial", 0.0, faturado);
    // Comes after the zeroing above, since the reverse order would wipe the fixed value.
    if (valor("valor_desconto_especial") > 0) {
        GravaDesconto("desconto_especial", valor("valor_desconto_especial"), faturado);
        MostraDesconto(DBEdit7, Label15, Label21, true, false);
    }
}

// ---------------------------------------------------------------- price tables and maximum price

QString TF_DigitacaoPedidoDetalhe::alimentaSqlTabelaPreco(const QString& pTipo) const
{
    TQuery& p = Pedido();
    Q_VerificaTabelaPrecoCliente->Close();
    Q_VerificaTabelaPrecoCliente->ParamByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat(NumeroCampo(p, QStringLiteral("CODIGO_CLIENTE")));
    // Serves as both test and answer: if the customer has tables of its own, this query's text is
    // returned, and the representative's statement below is used only when it is empty.
    Q_VerificaTabelaPrecoCliente->Open();
    // The customer's own tables; the customer travels bound with the statement.
    if (!Q_VerificaTabelaPrecoCliente->IsEmpty()) return Q_VerificaTabelaPrecoCliente->SQL.Text().toUpper();
    // "L" asks for captioned columns to show in a list; any other type gets the plain column names
    // with the table's key and quantity settings. The rest of the statement is the same for both.
    const QString colunas = pTipo == QStringLiteral("L")
                                ? QStringLiteral("SELECT /*PRG#270*/ T.descricao \"Descrição\", T.Numero_Tabela \"Número\"")
                                : QStringLiteral("SELECT T.descricao, T.numero_tabela, T.sequencial_tabela_preco, T.variacao_unidade_vendida, "
                                                 "T.tipo_qtde_negociada");
    // Tables linked to the order's representative and not cancelled. In SQL a null compared with
    // <> is not true, so a table whose Cancelado is null is not listed either.
    QString sql = colunas + QStringLiteral("\n  FROM NORVA_VEN.TABELA_PRECO T, NORVA_VEN.TABELA_PRECO_REPRESENTANTE TR\n"
                                           " WHERE T.Sequencial_Tabela_preco = TR.Sequencial_Tabela_preco\n"
                                           "   AND TR.Codigo_Representante = :CODIGO_REPRESENTANTE\n"
                                           " AND T.Cancelado <> 1");
    // The company parameter exists in the text only under this setting, so a caller should bind
    // CODIGO_EMPRESA only when the returned statement contains it.
    if (NumeroCampo(*Pedidos().Q_Parametros, QStringLiteral("tabela_preco_descentralizada")) == 1)
        sql += QStringLiteral(" AND T.Codigo_Empresa = :CODIGO_EMPRESA");
    return sql;
}

// Lets an item's price through, warns that the order goes to approval, or refuses it. The unnamed
// second price plays no part.
void TF_DigitacaoPedidoDetalhe::validaPrecoMaximo(double precoUnitario, double, double precoLiberado, double precoMaximo)
{
    // Whether the order's category needs its prices approved.
    Q_Categoria->Close();
    Q_Categoria->ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))
        .AsFloat(NumeroCampo(Pedido(), QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")));
    Q_Categoria->Open();
    // Set before the price is judged, so the member matches the order's category even when the
    // price passes.
    necessitaAprovacao = TextoCampo(*Q_Categoria, QStringLiteral("NECESSITA_APROVACAO")) == QStringLiteral("S");
    // Compared at four decimals on both sides: against a maximum of 10.5, 10.50004 becomes 10.5
    // and passes, while 10.50006 becomes 10.5001 and does not.
    const double unitario = arredondaValor(4, precoUnitario);
    // FindField copes with an item query that lacks the column. An item tied to a FIFO campaign is
    // not held to the maximum.
    const bool fifo = Q_Item_Pedido->Active() && Q_Item_Pedido->FindField(QStringLiteral("ID_CAMPANHA_FIFO")) &&
                      NumeroCampo(*Q_Item_Pedido, QStringLiteral("ID_CAMPANHA_FIFO")) != 0;
    // A released price widens the range: with a maximum of 10 and 12 released, 11 passes and 13
    // does not. A price of zero is not checked.
    if (precoUnitario == 0 || unitario <= arredondaValor(4, precoMaximo) || fifo ||
        (precoLiberado > 0 && unitario <= arredondaValor(4, precoLiberado)))
        return;
    // Above the released (or the maximum) price the item is refused or sent for approval.
    const double limite = precoLiberado > 0 ? precoLiberado : precoMaximo;
    const QString mensagem = pedido::Txt("O valor máximo permitido é de ") + Format(QStringLiteral("%12.4m"), {limite});
    // Both are required: a category that asks for approval and this billing method. The method
    // then returns normally after the warning, so the caller carries on with the item.
    if (necessitaAprovacao && LeConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).ToString() == QStringLiteral("METODO_O")) {
        MessageDlg(mensagem + pedido::Txt(". O Pedido será enviado para Aprovação!"), mtWarning, mbOK);
        return;
    }
    Recusa(mensagem, mtWarning);
}

// Rounds to four decimals when n is 4 and to two for every other n.
double TF_DigitacaoPedidoDetalhe::arredondaValor(int n, double valor)
{
    // With n = 2, 0.125 scales to 12.5 and gives 0.12, while 0.375 scales to 37.5 and gives 0.38.
    const double escala = n == 4 ? 10000.0 : 100.0;
    // nearbyint follows the default rounding mode: an exact half goes to the even neighbour.
    return std::nearbyint(escala * valor) / escala;
}
