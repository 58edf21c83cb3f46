// The order's commercial terms: the category, the price table and the payment species,
// each checked against the client's and the agent's registrations when its field is left.
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "orders/U_DigitacaoPedidoDetalhe_p.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"

namespace {

// Whether the category is linked to the agent, to the client or to either, by
// FILTRO_CATEGORIA_PEDIDO (0 the agent's, 1 the client's, 2 and 3 both).
QString VinculoCategoria(int filtro)
{
    // Both fragments are correlated on the alias C, so a statement that embeds them must name
    // CATEGORIA_PEDIDO as C. Each brings its own bind, :CODIGO_REPRESENTANTE or :CODIGO_CLIENTE,
    // which the caller has to fill.
    const QString representante = QStringLiteral(
        "exists (select 1 from NORVA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE R\n"
        "         where R.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO and R.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE)");
    const QString cliente = QStringLiteral(
        "exists (select 1 from NORVA_VEN.CATEGORIA_PEDIDO_CLIENTE K\n"
        "         where K.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO and K.CODIGO_CLIENTE = :CODIGO_CLIENTE)");
    // The combined form needs its parentheses because the caller appends it after "and". Without
    // them, "id and active and R or K" would read as "(id and active and R) or K", and a client
    // link alone would let through rows with another id or an inactive category.
    switch (filtro) {
    case 0: return representante;
    case 1: return cliente;
    default: return QLatin1Char('(') + representante + QStringLiteral(" or ") + cliente + QLatin1Char(')');
    }
}

} // namespace

// Builds the text of the category lookup and leaves the binds to the caller:
// :CODIGO_REPRESENTANTE, :CODIGO_CLIENTE or both, by filtro, plus :CODIGO_EMPRESA when
// ativasDaEmpresa is true. A filtro other than 0, 1 or 2 gives both lists with the client's first.
QString TF_DigitacaoPedidoDetalhe::ListaCategorias(int filtro, bool ativasDaEmpresa)
{
    // One list per link: the agent's (tagged 'R') or the client's ('C'), "Padrão" the link's
    // own default; with both lists, "Principal" marks the rows of the list shown first.
    const bool ambas = filtro != 0 && filtro != 1;
    // The two link tables differ here only in table name and key column, so one template serves
    // both. The key name fills %3 twice, as the column and as its bind: "L.CODIGO_CLIENTE =
    // TRUNC(:CODIGO_CLIENTE)".
    const auto lista = [ativasDaEmpresa, ambas](const char* tabela, const char* chave, const char* tipo, int principal) {
        // Column positions matter, since the ORDER BY clauses below sort by number: 3 is "Padrão",
        // 4 is CATEGORIA_DEFAULT, and 6 is "Principal", present only when both lists are joined.
        // The code must also stay first, because B_CategoriaClick takes column 1 as its result.
        // "DEFAULT" is quoted because it is a reserved word in Oracle.
        QString sql = QStringLiteral("SELECT /*PRG# 0263*/ C.SEQUENCIAL_CATEGORIA_PEDIDO \"Código\", C.DESCRICAO \"Descrição\",\n"
                                     "       NVL(L.\"DEFAULT\", 0) \"Padrão\", NVL(C.CATEGORIA_DEFAULT, 0) CATEGORIA_DEFAULT, '%1' \"Tipo\"%4\n"
                                     "  FROM NORVA_VEN.CATEGORIA_PEDIDO C, %2 L\n"
                                     " WHERE L.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO AND L.%3 = TRUNC(:%3)\n")
                          .arg(QLatin1String(tipo), QLatin1String(tabela), QLatin1String(chave),
                               ambas ? QStringLiteral(", %1 \"Principal\"").arg(principal) : QString());
        // A category with PERMISSAO_EMPRESA null or 0 is open to all companies; with 1 it needs a
        // CATEGORIA_PEDIDO_EMPRESA row for the bound company; another value drops it from the
        // list.
        if (ativasDaEmpresa)
            sql += QStringLiteral("   AND C.ATIVA = 1\n"
                                  "   AND (NVL(C.PERMISSAO_EMPRESA, 0) = 0 OR (C.PERMISSAO_EMPRESA = 1 AND EXISTS (\n"
                                  "        SELECT 1 FROM NORVA_VEN.CATEGORIA_PEDIDO_EMPRESA CE\n"
                                  "         WHERE CE.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO AND CE.CODIGO_EMPRESA = :CODIGO_EMPRESA)))\n");
        return sql;
    };
    // With filtro 2 the agent's rows get Principal 1 and the client's 0, so sorting column 6 in
    // descending order puts the agent's first. Filtro 3 swaps the two numbers.
    const QString representante = lista("NORVA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE", "CODIGO_REPRESENTANTE", "R", filtro == 2 ? 1 : 0);
    const QString cliente = lista("NORVA_VEN.CATEGORIA_PEDIDO_CLIENTE", "CODIGO_CLIENTE", "C", filtro == 2 ? 0 : 1);
    // A single list has five columns, so it sorts by the link's default and then by the category's
    // own. In the joined form below, a category linked on both sides appears twice, because "Tipo"
    // differs and UNION drops only identical rows.
    if (!ambas) return (filtro == 0 ? representante : cliente) + QStringLiteral(" ORDER BY 3 DESC, 4 DESC");
    // Both lists, the agent's (2) or the client's (3) first.
    return representante + QStringLiteral(" UNION\n") + cliente + QStringLiteral(" ORDER BY 6 DESC, 3 DESC, 4 DESC");
}

// Validates the category on leaving its field, and is also called directly by B_CategoriaClick
// after a choice. The lookups and the flags are redone only when the record has changed; the
// reserved number and the panels are refreshed for any nonzero category.
void TF_DigitacaoPedidoDetalhe::DBEdit3Exit(TObject*)
{
    TQuery& p = Pedido();
    const double categoria = NumeroCampo(p, QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"));
    // No category: no description.
    if (categoria == 0) {
        // The description can be cleared only while the dataset is being edited, hence the test.
        // This path leaves Categoria_OK and the panels as they were.
        if (Editando()) p.FieldByName(QStringLiteral("DESCRICAO_CATEGORIA")).Clear();
        return;
    }
    if (RegistroAlterado(&p)) {
        // A changed category sets the category's pages and its description.
        configuraAbasCategoria();
        p.FieldByName(QStringLiteral("DESCRICAO_CATEGORIA"))
            .Value(BuscaValor(QStringLiteral("NORVA_VEN.CATEGORIA_PEDIDO"), QStringLiteral("DESCRICAO"),
                              QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), QStringLiteral("ativa = 1"), Variant(categoria)));
        // The category among the client's or the agent's active ones.
        auto q = Prepara(QStringLiteral("select /*PRG# 0263*/ C.SEQUENCIAL_CATEGORIA_PEDIDO, NVL(C.FATURAMENTO_PRODUTO_FALTA, 0) FATURAMENTO_PRODUTO_FALTA\n"
                                        "  from NORVA_VEN.CATEGORIA_PEDIDO C\n"
                                        " where C.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO and C.ATIVA = 1\n   and ") +
                             VinculoCategoria(vFiltroCategoriaVenda),
                         {{"SEQUENCIAL_CATEGORIA_PEDIDO", categoria}});
        // The filter names the agent, the client or both.
        for (const char* c : {"CODIGO_REPRESENTANTE", "CODIGO_CLIENTE"})
            if (TParam* par = q->Params.FindParam(QString::fromLatin1(c))) par->AsFloat(NumeroCampo(p, QString::fromLatin1(c)));
        q->Open();
        // The result is stored before the refusal further down, so Categoria_OK already holds
        // false when Recusa runs.
        Categoria_OK = !q->IsEmpty();
        // A category billing missing products needs the return note.
        AtualizaSituacaoCredito();
        // With FATURAMENTO_PRODUTO_FALTA at 1, the note panel is shown and NotaDevolucao_Ok
        // becomes false, so the note is still owed. With 0, any note already on the order is
        // cleared, the panel is hidden and the flag is true at once.
        const bool falta = NumeroCampo(*q, QStringLiteral("FATURAMENTO_PRODUTO_FALTA")) == 1;
        if (!falta) p.FieldByName(QStringLiteral("NOTA_DEVOLUCAO")).Clear();
        pnlNotaDevolucao->Visible(falta);
        NotaDevolucao_Ok = !falta;
        // A category that is not the customer's or the agent's is refused.
        if (!Categoria_OK) {
            // Foco comes before Recusa in this handler and in the price table's, so the cursor is
            // sent back to the offending field before the message is raised.
            Foco(QStringLiteral("DBEdit3"));
            Recusa(QStringLiteral("Categoria não localizada! Verifique se a Categoria pertence a este Cliente ou Representante, "
                                  "ou se está ativa!"),
                   mtWarning);
        }
        // The category's own settings.
        Q_Categoria->Close();
        // The query is closed first and reopened after the bind, because a dataset keeps the rows
        // of its last opening; changing the parameter alone would leave the previous category's
        // settings in place.
        Q_Categoria->ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).AsFloat(categoria);
        Q_Categoria->Open();
        gbConsultaSefaz->Visible(ativaConsultaSEFAZ(categoria));
        CompletaCabecalho(false);
    }
    // The reserved invoice numbers and the header's height of the category; the default
    // collection kind where the company takes it.
    configuraNumeroReservado();
    ajustaPaineis();
    // The default collection kind is applied only with the parameter at 1 and a changed record, so
    // merely passing through the field does not replace the species on the order.
    if (NumeroCampo(*Pedidos().Q_Parametros, QStringLiteral("busca_especie_cobranca_venda")) == 1 && RegistroAlterado(&p))
        AplicaEspecieCobrancaPadrao(false);
}

// Checks the price table in a fixed order: blocked or not, linked to the client or agent, then the
// values copied to the order. TabelaPreco_OK is set to true only after these, followed by the mix
// and the header. B_TabelaPrecoClick calls it too after a choice.
void TF_DigitacaoPedidoDetalhe::DBEdit5Exit(TObject*)
{
    TQuery& p = Pedido();
    TF_DigitacaoPedido& b = Pedidos();
    const QString numero = TextoCampo(p, QStringLiteral("NUMERO_TABELA")).trimmed();
    // No table: no description.
    if (numero.isEmpty()) {
        if (Editando()) p.FieldByName(QStringLiteral("DESCRICAO_TABELA_PRECO")).Clear();
        return;
    }
    // Table "0" is accepted as it stands, with no lookup and no change to TabelaPreco_OK. An
    // unchanged record also stops here, so the steps below run only for a new value.
    if (numero == QStringLiteral("0") || !RegistroAlterado(&p)) return;
    // A table whose latest occurrence blocks it.
    auto bloqueio = Consulta(QStringLiteral("select /*PRG# 0263*/ O.SITUACAO from NORVA_VEN.OCORRENCIA_TABELA_PRECO O, NORVA_VEN.TABELA_PRECO T\n"
                                            " where T.NUMERO_TABELA = :NUMERO_TABELA and O.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO\n"
                                            " order by O.DATA desc"),
                             {{"NUMERO_TABELA", numero}});
    // Only the first row is read, and the descending date order makes it the newest. An older 'B'
    // followed by a later occurrence with another situation therefore does not block the table.
    if (TextoCampo(*bloqueio, QStringLiteral("SITUACAO")) == QStringLiteral("B")) {
        Foco(QStringLiteral("DBEdit5"));
        Recusa(QStringLiteral("Não é possível realizar esta operação com uma Tabela Bloqueada!"), mtWarning);
    }
    // The agent's tables count only for a client without tables of its own.
    const bool porEmpresa = NumeroCampo(*b.Q_Parametros, QStringLiteral("tabela_preco_descentralizada")) == 1;
    // The same company condition is added to both halves of the union. When it is left out the
    // statement has no :CODIGO_EMPRESA at all, which is why the bind further down depends on
    // porEmpresa as well.
    const QString empresa = porEmpresa ? QStringLiteral(" and T.CODIGO_EMPRESA = :CODIGO_EMPRESA") : QString();
    // The first half offers the agent's tables and is switched off by NOT EXISTS as soon as the
    // client has one table of its own. If the client is linked to table 10 only, table 20 is
    // refused even when the agent holds it. The second half offers the client's own tables.
    auto tabelas = Prepara(
        QStringLiteral("select /*PRG# 0263*/ T.NUMERO_TABELA, T.TIPO_PRECO, NVL(T.TIPO_QTDE_NEGOCIADA, 'I') TIPO_QTDE_NEGOCIADA,\n"
                       "       NVL(T.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA\n"
                       "  from NORVA_VEN.TABELA_PRECO T, NORVA_VEN.TABELA_PRECO_REPRESENTANTE TR\n"
                       " where T.NUMERO_TABELA = :NUMERO_TABELA and TR.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO\n"
                       "   and TR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE\n"
                       "   and not exists (select 1 from NORVA_FIN.CLIENTE_TABELA_PRECO CT where CT.CODIGO_CLIENTE = :CODIGO_CLIENTE)") +
            empresa +
            QStringLiteral("\nunion\n"
                           "select T.NUMERO_TABELA, T.TIPO_PRECO, NVL(T.TIPO_QTDE_NEGOCIADA, 'I') TIPO_QTDE_NEGOCIADA,\n"
                           "       NVL(T.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA\n"
                           "  from NORVA_VEN.TABELA_PRECO T, NORVA_FIN.CLIENTE_TABELA_PRECO CT\n"
                           " where T.NUMERO_TABELA = :NUMERO_TABELA and CT.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO\n"
                           "   and CT.CODIGO_CLIENTE = :CODIGO_CLIENTE") +
            empresa,
        {{"NUMERO_TABELA", numero},
         {"CODIGO_REPRESENTANTE", Variant(NumeroCampo(p, QStringLiteral("CODIGO_REPRESENTANTE")))},
         {"CODIGO_CLIENTE", Variant(NumeroCampo(p, QStringLiteral("CODIGO_CLIENTE")))}});
    // ParamByName raises an error for a name the statement does not contain, so this must keep the
    // same condition that added the company filter.
    if (porEmpresa) tabelas->ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(b.CodigoEmpresa);
    tabelas->Open();
    // The lines after this block read the current row of tabelas without testing for emptiness
    // again, so they count on the refusal ending the handler.
    if (tabelas->IsEmpty()) {
        Foco(QStringLiteral("DBEdit5"));
        Recusa(QStringLiteral("Essa Tabela de Preço não pertence ao Cliente ou ao Representante!"), mtWarning);
    }
    // The table's kind, the mix flags and the columns of tables varying by units sold.
    p.FieldByName(QStringLiteral("TIPO_PRECO")).Value(tabelas->FieldByName(QStringLiteral("TIPO_PRECO")).Value());
    // This applies the row that matched the client or agent. In the dollar case it is applied
    // again below from the company's own row, and that second result is the one that stays.
    AplicaVariacaoTabela(*tabelas);
    // The description (with the currency index's in the country that prices in dollars,
    // where the table is always the company's).
    const bool dolar = LeConfiguracao(QStringLiteral("codigo_pais_empresa")).ToString() == QStringLiteral("5860");
    // The company code goes into the condition as text, so it is formatted with 'f' and no
    // decimals. The default format would turn 1234567 into 1.23457e+06.
    p.FieldByName(QStringLiteral("DESCRICAO_TABELA_PRECO"))
        .Value(BuscaValor(QStringLiteral("NORVA_VEN.TABELA_PRECO"), QStringLiteral("DESCRICAO"), QStringLiteral("NUMERO_TABELA"),
                          porEmpresa || dolar ? QStringLiteral("CODIGO_EMPRESA = ") + QString::number(b.CodigoEmpresa, 'f', 0) : QString(),
                          Variant(numero)));
    if (dolar) {
        auto indice = Consulta(QStringLiteral("select /*PRG# 0263*/ I.DESCRICAO, I.CODIGO_INDICE, NVL(T.TIPO_QTDE_NEGOCIADA, 'I') TIPO_QTDE_NEGOCIADA,\n"
                                              "       NVL(T.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA\n"
                                              "  from NORVA_VEN.TABELA_PRECO T, NORVA_FIN.INDICE I\n"
                                              " where T.NUMERO_TABELA = :NUMERO_TABELA and T.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                                              "   and I.CODIGO_INDICE = T.CODIGO_INDICE"),
                               {{"NUMERO_TABELA", numero}, {"CODIGO_EMPRESA", b.CodigoEmpresa}});
        // The order's currency index, which the items and their dialog price with.
        vIndiceDolar = NumeroCampo(*indice, QStringLiteral("CODIGO_INDICE"));
        // The index is stored both here and in the browser before the emptiness test, so a table
        // without a matching index row replaces the previous order's index as well.
        b.CodigoIndicePreco = vIndiceDolar;
        if (!indice->IsEmpty()) {
            // The suffix is appended to the description written a few lines above, so that write
            // must come first: "Varejo" with the index "Dólar" becomes "Varejo - Dólar". Because
            // the plain text is rewritten on each pass, the suffix does not pile up.
            p.FieldByName(QStringLiteral("DESCRICAO_TABELA_PRECO"))
                .AsString(TextoCampo(p, QStringLiteral("DESCRICAO_TABELA_PRECO")) + QStringLiteral(" - ") +
                          TextoCampo(*indice, QStringLiteral("DESCRICAO")));
            AplicaVariacaoTabela(*indice);
        }
    }
    // A table that passed: the mix and the header follow it.
    TabelaPreco_OK = true;
    // Runs after AplicaVariacaoTabela, so the browser's mix flags and the order's two columns
    // already describe the new table.
    atualizaMixProduto();
    CompletaCabecalho(false);
}

// A price table's negotiated-mix kind: the browser's flags, the order's columns and the
// item grid's columns of tables varying by units sold.
void TF_DigitacaoPedidoDetalhe::AplicaVariacaoTabela(const TDataSet& tabela)
{
    // The dataset passed in must stand on the table's row and carry both VARIACAO_UNIDADE_VENDIDA
    // and TIPO_QTDE_NEGOCIADA; the queries in DBEdit5Exit alias them to exactly these names for
    // that reason.
    TF_DigitacaoPedido& b = Pedidos();
    TQuery& p = Pedido();
    const bool mix = NumeroCampo(tabela, QStringLiteral("VARIACAO_UNIDADE_VENDIDA")) == 1;
    const QString negociada = TextoCampo(tabela, QStringLiteral("TIPO_QTDE_NEGOCIADA"));
    // The two flags are never true together. Variation 1 with 'P' turns on the first, variation 1
    // with 'I' the second, and variation 0 turns both off whatever the kind. A null kind arrives
    // as 'I', because the queries replace it with NVL.
    b.vExibirQtdeNegociadaMixProduto = mix && negociada == QStringLiteral("P");
    b.vQtdeNegociadaPorItem = mix && negociada == QStringLiteral("I");
    for (const char* c : {"VARIACAO_UNIDADE_VENDIDA", "TIPO_QTDE_NEGOCIADA"})
        p.FieldByName(QString::fromLatin1(c)).Value(tabela.FieldByName(QString::fromLatin1(c)).Value());
    // Called last, once the flags and the order's columns hold the new table's values.
    ColunasVariacaoUnidade();
}

// Validates the payment species twice: against the payment condition, then against the client's or
// agent's list. Passing sets EspeciePagamento_OK, adjusts the card panel and moves the focus on. A
// species of 0 only clears the descriptive fields and leaves that flag alone.
void TF_DigitacaoPedidoDetalhe::DBEdit11Exit(TObject*)
{
    TQuery& p = Pedido();
    const double especie = NumeroCampo(p, QStringLiteral("ID_ESPECIE_COBRANCA"));
    // No species: no description.
    if (especie == 0) {
        if (Editando())
            for (const char* c : {"DESCRICAO_ESPECIE_COBRANCA", "TIPO_ESPECIE_COBRANCA", "DESCR_VALOR_MIN_PARCELA"})
                p.FieldByName(QString::fromLatin1(c)).Clear();
        return;
    }
    if (!RegistroAlterado(&p)) return;
    // The species allowed with the order's payment condition.
    const double condicao = NumeroCampo(p, QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"));
    // Without a payment condition there is nothing to check the species against, so this block is
    // skipped and the description, type and minimum instalment on the order stay as they are.
    if (condicao > 0) {
        auto q = Consulta(QStringLiteral("select /*PRG# 0263*/ DESCRICAO, TIPO, VALIDA_MINIMO_PARCELAS, VALOR_MINIMO_PARCELA\n"
                                         "  from NORVA_FIN.ESPECIE_COBRANCA\n"
                                         " where ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA\n"
                                         "   and NORVA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(ID_ESPECIE_COBRANCA, :SEQUENCIAL_CONDICAO_PAGAMENTO) = 1"),
                          {{"ID_ESPECIE_COBRANCA", especie}, {"SEQUENCIAL_CONDICAO_PAGAMENTO", condicao}});
        // An empty result means either an unknown species or one the database package does not
        // permit for this condition; the message covers both because the query cannot tell them
        // apart.
        if (q->IsEmpty()) {
            p.FieldByName(QStringLiteral("DESCRICAO_ESPECIE_COBRANCA")).Clear();
            p.FieldByName(QStringLiteral("DESCR_VALOR_MIN_PARCELA")).Clear();
            Recusa(QStringLiteral("Essa Espécie Cobrança não localizada ou não permitida para a Condição de Pagamento!"), mtWarning);
        }
        p.FieldByName(QStringLiteral("DESCRICAO_ESPECIE_COBRANCA")).Value(q->FieldByName(QStringLiteral("DESCRICAO")).Value());
        p.FieldByName(QStringLiteral("TIPO_ESPECIE_COBRANCA")).Value(q->FieldByName(QStringLiteral("TIPO")).Value());
        p.FieldByName(QStringLiteral("DESCR_VALOR_MIN_PARCELA")).AsString(pedido::MinimoParcela(*q));
    }
    // The client's own species, or else the agent's.
    if (NumeroCampo(*Pedidos().Q_Parametros, QStringLiteral("busca_especie_cobranca_venda")) == 0) {
        // especie_pagamento_cliente decides whose list counts: nonzero means the client's, zero
        // the agent's. Both statements use the same bind name, :CODIGO, so only the value has to
        // change. B_EspeciePagamentoClick makes the same choice and must stay in step with this
        // one.
        const bool doCliente = especie_pagamento_cliente != 0;
        auto q = Consulta(doCliente ? QStringLiteral("select /*PRG# 0263*/ count(1) QTD from NORVA_FIN.ESPECIE_COBRANCA_CLIENTE\n"
                                                     "where ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA and CODIGO_CLIENTE = :CODIGO")
                                    : QStringLiteral("select /*PRG# 0263*/ count(1) QTD from NORVA_FIN.ESPECIE_COBRANCA_REPRES\n"
                                                     "where ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA and CODIGO_REPRESENTANTE = :CODIGO"),
                          {{"ID_ESPECIE_COBRANCA", especie},
                           {"CODIGO", Variant(NumeroCampo(p, doCliente ? QStringLiteral("CODIGO_CLIENTE") : QStringLiteral("CODIGO_REPRESENTANTE")))}});
        if (NumeroCampo(*q, QStringLiteral("QTD")) == 0)
            Recusa(doCliente ? QStringLiteral("Essa Espécie Cobrança não é autorizada para este Cliente!")
                             : QStringLiteral("Essa Espécie Cobrança não é deste Representante!"),
                   mtWarning);
    }
    // A species that passed: the card panel and its situation follow it.
    EspeciePagamento_OK = true;
    // The visibility must be set before the next step, which reads it back. Type 'CT' is the
    // credit card, as the lookup's "Tipo" column spells out.
    pnlCartao->Visible(TextoCampo(p, QStringLiteral("TIPO_ESPECIE_COBRANCA")) == QStringLiteral("CT"));
    // FindField gives null where FieldByName would raise an error, so a dataset without this
    // column is tolerated. The waiting text is written only over an empty situation, so one
    // already recorded is kept.
    if (TField* cartao = p.FindField(QStringLiteral("DESCRICAO_CARTAO_SITUACAO"));
        cartao && pnlCartao->Visible() && Editando() && cartao->AsString().isEmpty())
        cartao->AsString(QStringLiteral("Aguardando geração do link."));
    AjustaPainelSituacaoCliente();
    CompletaCabecalho(false);
    Foco(QStringLiteral("CheckBox1"));
}

// Lets F3 stand in for a click on the field's lookup button. A disabled button ignores the key, so
// the shortcut cannot reach a lookup the form has closed.
void TF_DigitacaoPedidoDetalhe::ConsultaF3(Word Key, TSpeedButton* botao)
{
    if (Key == VK_F3 && botao->Enabled()) botao->Click();
}

// ---------------------------------------------------------------- the lookups

namespace {
// The global lookup of the header fields: word search, the chosen row's given column;
// the criteria travel bound.
Variant PesquisaTermoPedido(const QString& sql, int resultado, std::initializer_list<std::pair<const char*, Variant>> valores)
{
    // The dialog is created on first use, owned by Application, and then reused through the global
    // pointer; callers must not delete it.
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = new TF_PesquisaGlobal5(Application);
    for (const auto& [nome, valor] : valores) F_PesquisaGlobal5->Vincula(QString::fromLatin1(nome), valor);
    // The binds have to be in place before this call. The column number counts from 1: the
    // category list passes 1 because its code comes first, while the condition and species lists
    // pass 2 because the description comes first.
    return F_PesquisaGlobal5->Open(sql, resultado, 2, 0, pgWordSearch);
}
} // namespace

void TF_DigitacaoPedidoDetalhe::B_CategoriaClick(TObject*)
{
    pedido::Foca(DBEdit3);
    TQuery& p = Pedido();
    // Uses the same vFiltroCategoriaVenda as the check in DBEdit3Exit, so the list follows the
    // link that the check will demand.
    const QString sql = ListaCategorias(vFiltroCategoriaVenda, true);
    const Variant codigo = PesquisaTermoPedido(sql, 1,
                                               {{"CODIGO_EMPRESA", Variant(NumeroCampo(p, QStringLiteral("CODIGO_EMPRESA")))},
                                                {"CODIGO_REPRESENTANTE", Variant(NumeroCampo(p, QStringLiteral("CODIGO_REPRESENTANTE")))},
                                                {"CODIGO_CLIENTE", Variant(NumeroCampo(p, QStringLiteral("CODIGO_CLIENTE")))}});
    // Closing the lookup without a choice returns an empty value and leaves the order untouched.
    // The other lookups below follow the same pattern: stop on empty, enter edit mode, write the
    // field, then run its exit handler.
    if (codigo.IsNullOrEmpty()) return;
    if (!Editando()) p.Edit();
    p.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).Value(codigo);
    // The exit handler is called directly so that a chosen category passes the same checks as a
    // typed one.
    DBEdit3Exit(DBEdit3);
}

void TF_DigitacaoPedidoDetalhe::B_TabelaPrecoClick(TObject*)
{
    pedido::Foca(DBEdit5);
    TQuery& p = Pedido();
    const QString sql = alimentaSqlTabelaPreco(QStringLiteral("L"));
    // The statement names the customer, the agent or the company: each travels bound.
    const std::pair<const char*, Variant> valores[] = {{"CODIGO_CLIENTE", Variant(NumeroCampo(p, QStringLiteral("CODIGO_CLIENTE")))},
                                                       {"CODIGO_REPRESENTANTE", Variant(NumeroCampo(p, QStringLiteral("CODIGO_REPRESENTANTE")))},
                                                       {"CODIGO_EMPRESA", Variant(Pedidos().CodigoEmpresa)}};
    // The statement's text varies, so a value is bound only if its name, with the colon, occurs in
    // it; the comparison ignores case.
    for (const auto& [nome, valor] : valores)
        if (sql.contains(QLatin1Char(':') + QLatin1String(nome), Qt::CaseInsensitive)) pedido::Pesquisa5().Vincula(QString::fromLatin1(nome), valor);
    const Variant numero = pedido::PesquisaDetalhe(sql, 2, pedido::opIniciado, 1);
    if (numero.IsNullOrEmpty()) return;
    if (!Editando()) p.Edit();
    p.FieldByName(QStringLiteral("NUMERO_TABELA")).Value(numero);
    DBEdit5Exit(DBEdit5);
}

void TF_DigitacaoPedidoDetalhe::B_CondicaoPagamentoClick(TObject*)
{
    pedido::Foca(DBEdit6);
    TQuery& p = Pedido();
    // Lists conditions that are allowed for the client's situation, have instalments and suit the
    // order's table. Type 'UN' accepts any of them, 'CA' needs a TABELA_PRECO_CONDICAO row and
    // 'CO' an ITEM_PRECO row for that condition. DISTINCT is needed because a condition may match
    // twice, once with a null company and once with the order's. Without a table number the list
    // is empty.
    const QString sql = QStringLiteral(
        "SELECT DISTINCT /*PRG# 0263*/ CP.DESCRICAO \"Descrição\", CP.CODIGO_CONDICAO_PAGAMENTO \"Código\"\n"
        "  FROM NORVA_VEN.CONDICAO_PAGAMENTO CP, NORVA_FIN.CONDICAO_SITUACAO CS, NORVA_FIN.CLIENTE C\n"
        " WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
        "   AND CS.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE\n"
        "   AND CP.SEQUENCIAL_CONDICAO_PAGAMENTO = CS.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
        "   AND (CS.CODIGO_EMPRESA IS NULL OR CS.CODIGO_EMPRESA = :CODIGO_EMPRESA)\n"
        "   AND EXISTS (SELECT 1 FROM NORVA_VEN.PARCELA_CONDICAO PC WHERE PC.CODIGO_CONDICAO_PAGAMENTO = CP.CODIGO_CONDICAO_PAGAMENTO)\n"
        "   AND EXISTS (SELECT 1 FROM NORVA_VEN.TABELA_PRECO T WHERE T.NUMERO_TABELA = :NUMERO_TABELA\n"
        "               AND (T.TIPO_PRECO = 'UN'\n"
        "                    OR (T.TIPO_PRECO = 'CA' AND EXISTS (SELECT 1 FROM NORVA_VEN.TABELA_PRECO_CONDICAO TC\n"
        "                         WHERE TC.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO\n"
        "                           AND TC.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO))\n"
        "                    OR (T.TIPO_PRECO = 'CO' AND EXISTS (SELECT 1 FROM NORVA_VEN.ITEM_PRECO IP\n"
        "                         WHERE IP.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO\n"
        "                           AND IP.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO))))");
    const Variant codigo = PesquisaTermoPedido(sql, 2,
                                               {{"CODIGO_CLIENTE", Variant(NumeroCampo(p, QStringLiteral("CODIGO_CLIENTE")))},
                                                {"CODIGO_EMPRESA", Variant(NumeroCampo(p, QStringLiteral("CODIGO_EMPRESA")))},
                                                {"NUMERO_TABELA", Variant(TextoCampo(p, QStringLiteral("NUMERO_TABELA")))}});
    if (codigo.IsNullOrEmpty()) return;
    if (!Editando()) p.Edit();
    // The field written is the condition's code, not the SEQUENCIAL_CONDICAO_PAGAMENTO that the
    // species checks read.
    p.FieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")).Value(codigo);
    DBEdit6Exit(DBEdit6);
}

void TF_DigitacaoPedidoDetalhe::B_EspeciePagamentoClick(TObject*)
{
    TQuery& p = Pedido();
    // The lookup works only with the parameter at 0, the same value under which DBEdit11Exit
    // checks the client's or agent's list.
    if (NumeroCampo(*Pedidos().Q_Parametros, QStringLiteral("busca_especie_cobranca_venda")) != 0) return;
    pedido::Foca(DBEdit11);
    const bool doCliente = especie_pagamento_cliente != 0;
    const QString origem = doCliente ? QStringLiteral("NORVA_FIN.ESPECIE_COBRANCA_CLIENTE V WHERE V.CODIGO_CLIENTE = :CODIGO")
                                     : QStringLiteral("NORVA_FIN.ESPECIE_COBRANCA_REPRES V WHERE V.CODIGO_REPRESENTANTE = :CODIGO");
    // The list applies the same package function as DBEdit11Exit, so it offers species permitted
    // for the order's condition. DECODE shows a type it does not know by its raw code.
    const QString sql = QStringLiteral("SELECT /*PRG# 0263*/ E.DESCRICAO \"Descrição\", E.ID_ESPECIE_COBRANCA \"Código\",\n"
                                       "       DECODE(E.TIPO, 'CO', 'Cobrança', 'CA', 'Carteira', 'CH', 'Cheque-Pré', 'AV', 'À Vista', 'CT', 'Cartão de Crédito', E.TIPO) \"Tipo\"\n"
                                       "  FROM NORVA_FIN.ESPECIE_COBRANCA E\n"
                                       " WHERE E.ID_ESPECIE_COBRANCA IN (SELECT V.ID_ESPECIE_COBRANCA FROM ") +
                        origem +
                        QStringLiteral(")\n   AND NORVA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(E.ID_ESPECIE_COBRANCA, :SEQUENCIAL_CONDICAO_PAGAMENTO) = 1");
    const Variant codigo = Variant(NumeroCampo(p, doCliente ? QStringLiteral("CODIGO_CLIENTE") : QStringLiteral("CODIGO_REPRESENTANTE")));
    const Variant condicao = Variant(NumeroCampo(p, QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")));
    // An empty list is told before the lookup opens.
    auto existe = Consulta(QStringLiteral("select count(1) QTD from (") + sql + QLatin1Char(')'),
                           {{"CODIGO", codigo}, {"SEQUENCIAL_CONDICAO_PAGAMENTO", condicao}});
    // The count wraps the very statement the dialog will run, with the same two binds, so both see
    // the same rows. Any new bind in sql has to be added to both calls.
    if (NumeroCampo(*existe, QStringLiteral("QTD")) == 0)
        Recusa(doCliente ? QStringLiteral("As Espécies de Cobrança permitidas neste Cliente não estão cadastradas na Condição, verifique!")
                         : QStringLiteral("As Espécies de Cobrança permitidas neste Representante não estão cadastradas na Condição, verifique!"),
               mtWarning);
    const Variant escolhida = PesquisaTermoPedido(sql, 2, {{"CODIGO", codigo}, {"SEQUENCIAL_CONDICAO_PAGAMENTO", condicao}});
    if (escolhida.IsNullOrEmpty()) return;
    if (!Editando()) p.Edit();
    p.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).Value(escolhida);
    // Running the exit handler fills the description, type and minimum instalment for the chosen
    // species and then moves the focus to CheckBox1.
    DBEdit11Exit(DBEdit11);
}
