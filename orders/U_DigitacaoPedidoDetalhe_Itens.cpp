// The order detail's items: the item query with its update, the weight total, the add,
// change and delete commands through the product dialog, and the item events whose
// BeforePost holds the order's rules for a line.
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "orders/U_DigitacaoPedidoDetalheProduto.h"
#include "orders/U_DigitacaoPedidoDetalhe_p.h"
#include "orders/RegrasPrecoPedido.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The order's lines with their product, billing product, campaign, units, destination and
// sales order, the table they are priced on (their own, else the order's) and the order's
// totals over the lines that are not cancelled.
const char* const kItensPedido = R"SQL(select /*PRG#270*/ X.*, (rownum - 1) num_linha from (
select I.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PEDIDO, I.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO NOME, PR.DESCRICAO,
       PR.SEQUENCIAL_LINHA, round(I.QUANTIDADE, 3) QUANTIDADE, round(I.QUANTIDADE_ORIGINAL, 3) QUANTIDADE_ORIGINAL,
       I.QUANTIDADE_EXPEDIDO, I.QUANTIDADE_PESO, I.QUANTIDADE_PESO_BRUTO, NVL(I.QUANTIDADE_CORTE, 0) QUANTIDADE_CORTE,
       I.QUANTIDADE_AUXILIAR, I.QUANTIDADE_FATURAMENTO, PR.QUANTIDADE_EMBALAGEM,
       decode(I.TIPO_UNIDADE_MEDIDA, 'U', 'UN', 'P', 'KG', I.TIPO_UNIDADE_MEDIDA) TIPO_UNIDADE_MEDIDA,
       case when I.TIPO_UNIDADE_MEDIDA = 'U' then 'UNIDADE' else 'QUILOS' end DESC_UNIDADE,
       NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA, UNP.DESCRICAO DESC_UNIDADE_PRODUTO,
       case when NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG' then PR.PESO_LIQUIDO else PR.PESO_LIQUIDO / PR.QUANTIDADE_EMBALAGEM end PESO_BRUTO,
       I.PESO_MEDIO_ESTOQUE, NVL(I.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO) peso_medio, PR.TIPO_CLASSIFICACAO,
       I.VALOR_UNITARIO, I.VALOR_UNITARIO_TABELA, I.VALOR_UNITARIO_MINIMO, I.ACRESCIMO_FINANCEIRO, I.DESCONTO, I.PRECO_CUSTO,
       I.COMISSAO, I.VALOR_UNITARIO_FATURAMENTO, I.QUANTIDADE_FATURAMENTO * I.VALOR_UNITARIO_FATURAMENTO VALOR_TOTAL_FATURAMENTO,
       NORVA_VEN.PKG_ITEM_PEDIDO.CALCULAR_VALOR_TOTAL(I.EXPEDIDO, I.TIPO_UNIDADE_MEDIDA, I.QUANTIDADE_PESO, I.VALOR_UNITARIO,
         I.QUANTIDADE_EXPEDIDO, I.QUANTIDADE, I.PESO_MEDIO_ESTOQUE, PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA, PR.PESO_LIQUIDO,
         CFG.CODIGO_PAIS_EMPRESA, :V_INDICE_DOLAR, CFG.MOEDA_ESTRANGEIRA1, 2) VALOR_TOTAL,
       I.VALOR_UNITARIO_US - I.ACRESCIMO_FINANCEIRO * I.QUANTIDADE VALOR_TOTAL_US,
       to_char(0, 'FM9999990D0000') PRECO_MINIMO,
       T.SEQUENCIAL_TABELA_PRECO, T.NUMERO_TABELA, T.DESCRICAO DESCRICAO_TABELA, I.PESO_MINIMO_NEGOCIADO, I.LIMITE_CREDITO_CLIENTE,
       I.MODO_EMBARQUE, I.EXPEDIDO EXPEDIDO_ITEM,
       (select count(1) from NORVA_VEN.ITEM_PEDIDO_LOTE L where L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO) EXPEDIDO,
       I.PESO_MINIMO_EXPEDICAO, I.PERMITE_CARREGAR_PRODUCAO_DIA,
       case when I.PERMITE_CARREGAR_PRODUCAO_DIA = 1 then 'Sim' else 'Não' end situacao_permite_carregar,
       I.DATA_VALIDADE, I.ROTULO, I.SEQUENCIAL_PRODUTO_FATURAMENTO, PF.CODIGO_PRODUTO CODIGO_PRODUTO_FATURAMENTO,
       PF.DESCRICAO NOME_PRODUTO_FATURAMENTO, I.UNIDADE_MEDIDA_FATURAMENTO, UN.DESCRICAO DESC_UNIDADE_MEDIDA_FAT,
       case when NVL(I.EXPEDIDO, 0) = 1 and NVL(I.QUANTIDADE_PESO, 0) > 0 then I.QUANTIDADE_PESO
            when I.TIPO_UNIDADE_MEDIDA = 'U' then I.QUANTIDADE * NVL(I.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO)
            else I.QUANTIDADE end PESO_ITEM,
       case when NVL(I.EXPEDIDO, 0) = 1 then case when NVL(I.QUANTIDADE_EXPEDIDO, 0) = 0 then I.QUANTIDADE else I.QUANTIDADE_EXPEDIDO end
            when I.TIPO_UNIDADE_MEDIDA = 'U' then NVL(I.QUANTIDADE, 1)
            else greatest(NVL(round(I.QUANTIDADE / NULLIF(NVL(I.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO), 0)), 1), 1) end QUANTIDADE_ITEM,
       NORVA_VEN.PKG_ITEM_PRECO.CALCULA_FATOR(T.SEQUENCIAL_TABELA_PRECO, I.SEQUENCIAL_PRODUTO,
         case when NVL(I.EXPEDIDO, 0) = 1 then case when NVL(I.QUANTIDADE_EXPEDIDO, 0) = 0 then I.QUANTIDADE else I.QUANTIDADE_EXPEDIDO end
              when I.TIPO_UNIDADE_MEDIDA = 'U' then NVL(I.QUANTIDADE, 0)
              else I.QUANTIDADE / NULLIF(NVL(I.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO), 0) end) QUANTIDADE_ITEM_FATOR,
       I.ID_CONTRATO, I.ID_TABELA_PCP, NVL(I.DESATIVAR_CONTRATO, 0) DESATIVAR_CONTRATO, I.ID_ORDEM_VENDA, OV.DESCRICAO DESC_ORDEM_VENDA,
       I.ID_DESTINO_ABATE, DEST.DESCRICAO descricao_destino_abate, NVL(I.TRAVA_QTDE_ITEM_REFATURADO, 0) TRAVA_QTDE_ITEM_REFATURADO,
       I.CODIGO_ITEM_PEDIDO_CLIENTE, I.CODIGO_PRODUTO_CLIENTE, I.OBSERVACAO, I.NUMERO_DRAWNBACK,
       NVL(I.ID_CAMPANHA_FIFO, 0) ID_CAMPANHA_FIFO, CF.DESCRICAO DESCRICAO_CAMPANHA, NVL(I.PRODUTO_ENCOMENDA, 0) PRODUTO_ENCOMENDA,
       sum(case when NVL(I.ROTULO, ' ') = 'CANCELADO' then 0
                else NORVA_VEN.PKG_ITEM_PEDIDO.CALCULAR_VALOR_TOTAL(I.EXPEDIDO, I.TIPO_UNIDADE_MEDIDA, I.QUANTIDADE_PESO, I.VALOR_UNITARIO,
                       I.QUANTIDADE_EXPEDIDO, I.QUANTIDADE, I.PESO_MEDIO_ESTOQUE, PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA, PR.PESO_LIQUIDO,
                       CFG.CODIGO_PAIS_EMPRESA, :V_INDICE_DOLAR, CFG.MOEDA_ESTRANGEIRA1, 2) end) over () VALOR_TOTAL_GERAL_PEDIDO,
       sum(case when NVL(I.ROTULO, ' ') = 'CANCELADO' then 0
                else NORVA_VEN.PKG_ITEM_PRECO.CALCULA_FATOR(T.SEQUENCIAL_TABELA_PRECO, I.SEQUENCIAL_PRODUTO,
                       case when NVL(I.EXPEDIDO, 0) = 1 then case when NVL(I.QUANTIDADE_EXPEDIDO, 0) = 0 then I.QUANTIDADE else I.QUANTIDADE_EXPEDIDO end
                            when I.TIPO_UNIDADE_MEDIDA = 'U' then NVL(I.QUANTIDADE, 0)
                            else I.QUANTIDADE / NULLIF(NVL(I.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO), 0) end) end) over () TOTAL_QUANTIDADE_ITEM,
       sum(case when NVL(I.ROTULO, ' ') = 'CANCELADO' then 0 else NVL(I.PRODUTO_ENCOMENDA, 0) end) over () TOTAL_PRODUTO_ENCOMENDA
  from NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.PRODUTO PR, NORVA_VEN.TABELA_PRECO T, NORVA_VEN.PEDIDO PEDIDO, NORVA.CONFIG_NORVA CFG,
       NORVA_VEN.PRODUTO PF, NORVA_VEN.CAMPANHA_FIFO CF, NORVA_MAT.UNIDADE_MEDIDA UN, NORVA_MAT.UNIDADE_MEDIDA UNP,
       NORVA_PEC.DESTINO_ABATE DEST, NORVA_VEN.ORDEM_VENDA OV
 where I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   and I.SEQUENCIAL_ITEM_PEDIDO > 0
   and PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   and PEDIDO.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
   and T.SEQUENCIAL_TABELA_PRECO = NVL(I.SEQUENCIAL_TABELA_PRECO, PEDIDO.SEQUENCIAL_TABELA_PRECO)
   and PF.SEQUENCIAL_PRODUTO(+) = I.SEQUENCIAL_PRODUTO_FATURAMENTO
   and CF.ID_CAMPANHA_FIFO(+) = I.ID_CAMPANHA_FIFO
   and UN.CODIGO_UNIDADE_MEDIDA(+) = I.UNIDADE_MEDIDA_FATURAMENTO
   and UNP.CODIGO_UNIDADE_MEDIDA(+) = NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA)
   and DEST.ID_DESTINO_ABATE(+) = I.ID_DESTINO_ABATE
   and OV.ID_ORDEM_VENDA(+) = I.ID_ORDEM_VENDA
 order by I.SEQUENCIAL_ITEM_PEDIDO) X)SQL";

// EXPEDIDO takes its value from :EXPEDIDO_ITEM because the item query uses the plain name EXPEDIDO
// for the count of the line's lots. QUANTIDADE is bound twice, so QUANTIDADE_ORIGINAL starts equal
// to the first quantity: a line added with 10 stores 10 in both. The shipped quantities and
// DATA_VALIDADE have no place here; the update statement writes them.
const char* const kInsereItemPedido = R"SQL(insert /*PRG#270*/ into NORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, SEQUENCIAL_PEDIDO,
  QUANTIDADE, VALOR_UNITARIO, VALOR_UNITARIO_TABELA, ACRESCIMO_FINANCEIRO, DESCONTO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, PRECO_CUSTO,
  EXPEDIDO, PESO_MINIMO_EXPEDICAO, COMISSAO, QUANTIDADE_ORIGINAL, PERMITE_CARREGAR_PRODUCAO_DIA, PESO_BRUTO,
  SEQUENCIAL_PRODUTO_FATURAMENTO, UNIDADE_MEDIDA_FATURAMENTO, QUANTIDADE_FATURAMENTO, VALOR_UNITARIO_FATURAMENTO, DESATIVAR_CONTRATO,
  ID_ORDEM_VENDA, LIMITE_CREDITO_CLIENTE, ID_DESTINO_ABATE, PESO_MINIMO_NEGOCIADO, VALOR_UNITARIO_MINIMO, CODIGO_ITEM_PEDIDO_CLIENTE,
  CODIGO_PRODUTO_CLIENTE, QUANTIDADE_AUXILIAR, OBSERVACAO, PESO_MEDIO_ESTOQUE, NUMERO_DRAWNBACK, ID_CAMPANHA_FIFO,
  SEQUENCIAL_TABELA_PRECO, PRODUTO_ENCOMENDA)
values (:SEQUENCIAL_ITEM_PEDIDO, :SEQUENCIAL_PRODUTO, :SEQUENCIAL_PEDIDO, :QUANTIDADE, :VALOR_UNITARIO, :VALOR_UNITARIO_TABELA,
  NVL(:ACRESCIMO_FINANCEIRO, 0), :DESCONTO, :TIPO_UNIDADE_MEDIDA, :MODO_EMBARQUE, :PRECO_CUSTO, :EXPEDIDO_ITEM, :PESO_MINIMO_EXPEDICAO,
  :COMISSAO, :QUANTIDADE, :PERMITE_CARREGAR_PRODUCAO_DIA, :PESO_BRUTO, :SEQUENCIAL_PRODUTO_FATURAMENTO, :UNIDADE_MEDIDA_FATURAMENTO,
  :QUANTIDADE_FATURAMENTO, :VALOR_UNITARIO_FATURAMENTO, NVL(:DESATIVAR_CONTRATO, 0), :ID_ORDEM_VENDA, :LIMITE_CREDITO_CLIENTE,
  :ID_DESTINO_ABATE, :PESO_MINIMO_NEGOCIADO, :VALOR_UNITARIO_MINIMO, :CODIGO_ITEM_PEDIDO_CLIENTE, :CODIGO_PRODUTO_CLIENTE,
  :QUANTIDADE_AUXILIAR, :OBSERVACAO, :PESO_MEDIO_ESTOQUE, :NUMERO_DRAWNBACK, :ID_CAMPANHA_FIFO, :SEQUENCIAL_TABELA_PRECO,
  :PRODUTO_ENCOMENDA))SQL";

// QUANTIDADE_ORIGINAL is left out on purpose of the statement's shape: the value given at insert
// survives later changes, so a line added with 10 and changed to 8 keeps 10 there. The row is
// found by the OLD_ value of its key, the one it had when it was read. EXPEDIDO again comes from
// EXPEDIDO_ITEM, since the query's EXPEDIDO is a count of lots.
const char* const kAlteraItemPedido = R"SQL(update /*PRG#270*/ NORVA_VEN.ITEM_PEDIDO set SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO,
  QUANTIDADE = :QUANTIDADE, VALOR_UNITARIO = :VALOR_UNITARIO, VALOR_UNITARIO_TABELA = :VALOR_UNITARIO_TABELA,
  ACRESCIMO_FINANCEIRO = NVL(:ACRESCIMO_FINANCEIRO, 0), DESCONTO = :DESCONTO, TIPO_UNIDADE_MEDIDA = :TIPO_UNIDADE_MEDIDA,
  MODO_EMBARQUE = :MODO_EMBARQUE, PRECO_CUSTO = :PRECO_CUSTO, EXPEDIDO = :EXPEDIDO_ITEM, PESO_MINIMO_EXPEDICAO = :PESO_MINIMO_EXPEDICAO,
  PERMITE_CARREGAR_PRODUCAO_DIA = :PERMITE_CARREGAR_PRODUCAO_DIA, PESO_BRUTO = :PESO_BRUTO,
  SEQUENCIAL_PRODUTO_FATURAMENTO = :SEQUENCIAL_PRODUTO_FATURAMENTO, UNIDADE_MEDIDA_FATURAMENTO = :UNIDADE_MEDIDA_FATURAMENTO,
  QUANTIDADE_FATURAMENTO = :QUANTIDADE_FATURAMENTO, VALOR_UNITARIO_FATURAMENTO = :VALOR_UNITARIO_FATURAMENTO,
  DESATIVAR_CONTRATO = NVL(:DESATIVAR_CONTRATO, 0), ID_ORDEM_VENDA = :ID_ORDEM_VENDA, LIMITE_CREDITO_CLIENTE = :LIMITE_CREDITO_CLIENTE,
  ID_DESTINO_ABATE = :ID_DESTINO_ABATE, PESO_MINIMO_NEGOCIADO = :PESO_MINIMO_NEGOCIADO, VALOR_UNITARIO_MINIMO = :VALOR_UNITARIO_MINIMO,
  CODIGO_ITEM_PEDIDO_CLIENTE = :CODIGO_ITEM_PEDIDO_CLIENTE, CODIGO_PRODUTO_CLIENTE = :CODIGO_PRODUTO_CLIENTE,
  QUANTIDADE_AUXILIAR = :QUANTIDADE_AUXILIAR, OBSERVACAO = :OBSERVACAO, PESO_MEDIO_ESTOQUE = :PESO_MEDIO_ESTOQUE,
  NUMERO_DRAWNBACK = :NUMERO_DRAWNBACK, SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO, PRODUTO_ENCOMENDA = :PRODUTO_ENCOMENDA,
  DATA_VALIDADE = :DATA_VALIDADE, QUANTIDADE_PESO_BRUTO = :QUANTIDADE_PESO_BRUTO, QUANTIDADE_EXPEDIDO = :QUANTIDADE_EXPEDIDO,
  QUANTIDADE_PESO = :QUANTIDADE_PESO
 where SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO)SQL";

// The order's weight: kilograms of lines by weight, units times the product's weight per
// unit for lines by unit; cancelled lines count nothing.
const char* const kPesoPedido = R"SQL(select /*PRG#270*/ NVL(sum(case when NVL(I.ROTULO, ' ') = 'CANCELADO' then 0
                           when I.TIPO_UNIDADE_MEDIDA = 'P' then I.QUANTIDADE
                           else (case when NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG' then PR.PESO_LIQUIDO
                                      else PR.PESO_LIQUIDO / PR.QUANTIDADE_EMBALAGEM end) * I.QUANTIDADE end), 0) peso_bruto
  from NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.PRODUTO PR
 where I.SEQUENCIAL_PEDIDO = :sequencial_pedido
   and PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO)SQL";

// The price band of one product for one order situation, read from a table function. Its fifteen
// parameters are filled in consultaPrecoTabela, fourteen numbers and DATA, so a parameter added
// here needs its value there too.
const char* const kFaixaPrecoItem = R"SQL(SELECT PPL.* FROM TABLE(NORVA_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO(:SEQ_TABELA_PRECO,
  :SEQ_PRODUTO, :CODIGO_EMPRESA, :CODIGO_CLIENTE, :SEQ_CONDICAO_PAGAMENTO, :DATA, :SEQUENCIAL_LINHA, :SEQUENCIAL_REGIAO_VENDA,
  :CODIGO_REPRESENTANTE, :SEQ_ESPECIE_COBRANCA, :ID_SECAO_COMERCIAL, :PESO, :QUANTIDADE_PREVISTA, :SEQUENCIAL_ITEM_PEDIDO,
  :ID_CAMPANHA_FIFO)) PPL)SQL";

// The SQL and message constants hold accented letters, such as the 'Não' in the item query, so
// they are decoded as UTF-8 and not as Latin-1.
QString TxtItens(const char* s) { return QString::fromUtf8(s); }

} // namespace

// ---------------------------------------------------------------- creation

void TF_DigitacaoPedidoDetalhe::CriaItensPedido()
{
    Q_Item_Pedido->SQL.Text(TxtItens(kItensPedido));
    // Posted rows stay in the cache until ApplyUpdates sends them. The AfterPost and AfterDelete
    // handlers do that at once, and B_AdicionaClick drops what is left over with CancelUpdates
    // before it starts a new line.
    Q_Item_Pedido->CachedUpdates(true);
    UpdQ_Item_Pedido = std::make_unique<TUpdateSQL>();
    UpdQ_Item_Pedido->Name(QStringLiteral("UpdQ_Item_Pedido"));
    UpdQ_Item_Pedido->InsertSQL.Text(TxtItens(kInsereItemPedido));
    UpdQ_Item_Pedido->ModifySQL.Text(TxtItens(kAlteraItemPedido));
    UpdQ_Item_Pedido->DeleteSQL.Text(QStringLiteral(
        "delete /*PRG#270*/ from NORVA_VEN.ITEM_PEDIDO where SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO"));
    // The item query joins many tables and returns computed columns, so the statements that write
    // to ITEM_PEDIDO are given by hand. A column added to the query is not stored until the insert
    // and the update name it as well.
    Q_Item_Pedido->UpdateObject(UpdQ_Item_Pedido.get());
    Q_Peso->SQL.Text(TxtItens(kPesoPedido));
    // One shared query serves two readers: the price check of a post and the minimum prices of the
    // grid. Each call of consultaPrecoTabela replaces the previous result, so a caller must read
    // its fields before the next call.
    Q_PPL_TABELA_PRECO = PreparaNomeada(QStringLiteral("Q_PPL_TABELA_PRECO"), TxtItens(kFaixaPrecoItem));
    // Turns a quantity into the factor the price table works with. The item query calls the same
    // database function for QUANTIDADE_ITEM_FATOR, so a line being posted and a line read back are
    // measured in the same way.
    Q_CALCULA_FATOR = PreparaNomeada(QStringLiteral("Q_CALCULA_FATOR"), QStringLiteral(
        "select /*PRG#270*/ norva_ven.pkg_item_preco.calcula_fator(:sequencial_tabela_preco, :sequencial_produto, :quantidade) "
        "quantidade_fator from dual"));
    Q_TipoComissao = PreparaNomeada(QStringLiteral("Q_TipoComissao"), QStringLiteral(
        "select /*PRG#270*/ t.composicao from norva_fin.tipo_comissao t, norva_fin.representante r\n"
        " where t.id_tipo_comissao = r.id_tipo_comissao and r.codigo_representante = :codigo_representante"));
    Q_PercentualAgente = PreparaNomeada(QStringLiteral("Q_PercentualAgente"), QStringLiteral(
        "select /*PRG#270*/ R.RAZAO_SOCIAL, R.CODIGO_REPRESENTANTE, R.PERCENTUAL_LIMITE_PEDIDO, R.ID_TIPO_COMISSAO\n"
        "  from NORVA_FIN.REPRESENTANTE R where R.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE"));
    // Only the presence of a row matters: one row or more means the item already has lots, and its
    // way of shipping may no longer change.
    Q_VerificaExpedicao = PreparaNomeada(QStringLiteral("Q_VerificaExpedicao"), QStringLiteral(
        "select /*PRG#270*/ 1 from NORVA_VEN.ITEM_PEDIDO_LOTE where SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO"));
    // The database cuts the unit price to four decimals without rounding: 12.34567 becomes
    // 12.3456. PrecoUnitario reads the result back into the line.
    Q_Valor = PreparaNomeada(QStringLiteral("Q_Valor"), QStringLiteral("select /*PRG#270*/ trunc(:valor,4) valor from dual"));
    Q_LogoAnaliseCredito = PreparaNomeada(QStringLiteral("Q_LogoAnaliseCredito"), QStringLiteral(
        "select /*PRG#270*/ T.ID_TIPO_ANALISE_CREDITO, T.SUPPLIER_LOGOTIPO from NORVA_FIN.TIPO_ANALISE_CREDITO T, NORVA_FIN.CLIENTE C\n"
        " where C.CODIGO_CLIENTE = :CODIGO_CLIENTE and T.ID_TIPO_ANALISE_CREDITO = C.ID_TIPO_ANALISE_CREDITO"));

    // The handlers follow one line through its life: BeforeInsert may refuse it before a row
    // exists, AfterInsert fills its defaults, BeforePost checks it, and AfterPost writes it to the
    // table. Each reopening of the query also passes through BeforeOpen, which binds the index,
    // and AfterOpen, which sets the formats and reads the minimum prices.
    Q_Item_Pedido->BeforeOpen = [this](TDataSet* d) { Q_Item_PedidoBeforeOpen(d); };
    Q_Item_Pedido->AfterOpen = [this](TDataSet* d) { Q_Item_PedidoAfterOpen(d); };
    Q_Item_Pedido->AfterInsert = [this](TDataSet* d) { Q_Item_PedidoAfterInsert(d); };
    Q_Item_Pedido->BeforePost = [this](TDataSet* d) { Q_Item_PedidoBeforePost(d); };
    Q_Item_Pedido->AfterScroll = [this](TDataSet* d) { Q_Item_PedidoAfterScroll(d); };
    Q_Item_Pedido->AfterPost = [this](TDataSet* d) { Q_Item_PedidoAfterPost(d); };
    Q_Item_Pedido->BeforeDelete = [this](TDataSet* d) { Q_Item_PedidoBeforeDelete(d); };
    Q_Item_Pedido->BeforeInsert = [this](TDataSet* d) { Q_Item_PedidoBeforeInsert(d); };
    Q_Item_Pedido->AfterDelete = [this](TDataSet* d) { Q_Item_PedidoAfterDelete(d); };
    Q_Peso->AfterOpen = [this](TDataSet* d) { Q_PesoAfterOpen(d); };
    Q_Credito_Cliente->AfterOpen = [this](TDataSet* d) { Q_Credito_ClienteAfterOpen(d); };
    // The query returns a constant zero text in PRECO_MINIMO. The text on view comes from
    // precoMinimoItens_, which atualizaPrecoMinimo fills by row index counted from zero. A row
    // with no entry in the map keeps the query's text.
    cxGridItensDBTV->GetColumnByFieldName(QStringLiteral("PRECO_MINIMO"))->OnGetDisplayText = [this](TcxGridColumn*, TcxGridRecord* r, QString& texto) {
        if (const auto achado = precoMinimoItens_.find(r->RecordIndex); achado != precoMinimoItens_.end()) texto = achado->second;
    };
    B_Adiciona->OnClick = [this](TObject* s) { B_AdicionaClick(s); };
    B_Altera->OnClick = [this](TObject* s) { B_AlteraClick(s); };
    B_Exclui->OnClick = [this](TObject* s) { B_ExcluiClick(s); };
}

// ---------------------------------------------------------------- what the commands share

namespace {

// While the product dialog is open its button cannot start another one; the handler, the
// dialog and the item list come back whatever the dialog did.
class TDialogoItemAberto {
public:
    // The handler is copied in the initializer list, before the body clears it, so the destructor
    // has the original to put back. The button is held by reference and must outlive this object.
    TDialogoItemAberto(TF_DigitacaoPedidoDetalhe& tela, TSpeedButton& botao) : tela_(tela), botao_(botao), clique_(botao.OnClick)
    {
        botao_.OnClick = nullptr;
        // The dialog is kept in a global pointer, and that is how the item events find it while a
        // line is posted. When the pointer is null they treat the line as posted without a dialog
        // and skip the steps that need one.
        F_DigitacaoPedidoDetalheProduto = new TF_DigitacaoPedidoDetalheProduto(&tela_);
    }
    // Runs on a normal end and when an exception leaves the command, so the button works again
    // after a refused or failed line. FreeAndNil also empties the global, and the item events stop
    // looking at a dialog that is gone.
    ~TDialogoItemAberto()
    {
        botao_.OnClick = clique_;
        FreeAndNil(F_DigitacaoPedidoDetalheProduto);
    }
    // Valid only while this object lives, because the dialog is freed with it.
    TF_DigitacaoPedidoDetalheProduto& Dialogo() const { return *F_DigitacaoPedidoDetalheProduto; }

private:
    TF_DigitacaoPedidoDetalhe& tela_;
    TSpeedButton& botao_;
    TNotifyEvent clique_;
};

// Reads the lines again for the current order. The query is closed before the key is set, so that
// Open runs it anew with that key. The index parameter is not set here: BeforeOpen binds it on
// each opening.
void ReabreItensDoPedido(TF_DigitacaoPedidoDetalhe& t)
{
    t.Q_Item_Pedido->Close();
    t.Q_Item_Pedido->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(NumeroCampo(*t.MainTable, QStringLiteral("SEQUENCIAL_PEDIDO")));
    t.Q_Item_Pedido->Open();
}

// Opening the query is enough to refresh the screen, since Q_PesoAfterOpen writes the total to the
// label. It reads the stored lines, so a change that is still in the cache does not count yet.
void ReabrePesoDoPedido(TF_DigitacaoPedidoDetalhe& t)
{
    t.Q_Peso->Close();
    t.Q_Peso->ParamByName(QStringLiteral("sequencial_pedido")).AsFloat(NumeroCampo(*t.MainTable, QStringLiteral("SEQUENCIAL_PEDIDO")));
    t.Q_Peso->Open();
}

// An order without a main table counts as not being edited, so callers need no null test of their
// own.
bool PedidoEmEdicao(const TF_DigitacaoPedidoDetalhe& t)
{
    return t.MainTable && (t.MainTable->State() == dsEdit || t.MainTable->State() == dsInsert);
}

// The product dialog takes the focus back for the user to correct the line.
void FocaDialogoItem()
{
    // The pointer, its widget and the widget's visibility are tested in turn, because a refusal
    // can also come when no dialog exists or before it is shown. In those cases the focus stays
    // where it is.
    TF_DigitacaoPedidoDetalheProduto* d = F_DigitacaoPedidoDetalheProduto.get();
    if (d && d->Widget() && d->Widget()->isVisible()) d->FocaEditAposMensagem();
}

// Ends the running operation: Abort throws, so nothing after a call to RecusaItem runs and callers
// need no return. The focus moves after the message is closed, as the message box holds it until
// then. Pass false for focaDialogo when the cause is the order itself and there is no field of the
// line to correct.
[[noreturn]] void RecusaItem(const QString& mensagem, TMsgDlgType tipo = mtWarning, bool focaDialogo = true)
{
    MessageDlg(mensagem, tipo, mbOK);
    if (focaDialogo) FocaDialogoItem();
    Abort();
}

// A control of the product dialog while the dialog is on view (the one to take the focus),
// else none.
template <class C> TWinControl* ControleDialogo(C* TF_DigitacaoPedidoDetalheProduto::*controle)
{
    // The control is given as a pointer to a member, so the caller can name it without touching
    // the dialog. The member is read only after the dialog is known to exist and to be visible,
    // which makes the call possible during a post without a dialog.
    TF_DigitacaoPedidoDetalheProduto* d = F_DigitacaoPedidoDetalheProduto.get();
    if (!d || !d->Widget() || !d->Widget()->isVisible()) return nullptr;
    return d->*controle;
}

// A control of the product dialog takes the focus when it can.
template <class C> void FocaControleDialogo(C* TF_DigitacaoPedidoDetalheProduto::*controle)
{
    if (TWinControl* c = ControleDialogo(controle)) pedido::Foca(c);
}

} // namespace

// ---------------------------------------------------------------- commands

void TF_DigitacaoPedidoDetalhe::B_AdicionaClick(TObject*)
{
    TF_DigitacaoPedido& b = Pedidos();
    // A negotiated mix needs the planned quantity.
    if (b.vExibirQtdeNegociadaMixProduto) {
        // The test is on the text, so it catches an empty box and a plain "0".
        // Q_Item_PedidoBeforeInsert tests the order's QUANTIDADE_PREVISTA as a number and stops
        // zero and negative values there.
        const QString texto = edtQuantidadePrevista->Text().trimmed();
        if (texto.isEmpty() || texto == QStringLiteral("0")) {
            Recusa(QStringLiteral("Por favor Informe a Quantidade Prevista, não pode ser 0"), mtInformation);
        }
    }
    Visualiza_Descontos();
    // The agent and the client stay as they are once the order has lines, also when
    // the dialog or the save failed.
    const auto travaAgenteECliente = [this] {
        // The list is judged after it was read again, so a line that was really stored locks the
        // agent and the client, while an abandoned first line leaves them free. With lines
        // present, the next product exit does not look the product up either.
        const bool temItens = Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty();
        HabilitaAgenteECliente(!temItens);
        if (temItens) realiza_consulta = false;
    };
    try {
        // The item dialog, with the items read again however it ends.
        TDialogoItemAberto dialogo(*this, *B_Adiciona);
        // Declared after the dialog guard, so it is destroyed first: the lines are read again
        // while the dialog still exists, and then the dialog is freed. Changing the order of the
        // two declarations changes that sequence.
        struct Reabre {
            TF_DigitacaoPedidoDetalhe& t;
            ~Reabre() { ReabreItensDoPedido(t); }
        } reabre{*this};
        if (B_Adiciona->Enabled()) {
            if (PedidoEmEdicao(*this)) {
                modifica_item = false;
                // The order is stored before its new line, because AfterPost writes the line to
                // the table at once and the line refers to the order by its key.
                GravaEVoltaEdicao();
            }
            // Drops changes left in the cache by an earlier line that failed, so that they are not
            // sent along with the new one when AfterPost applies the updates.
            Q_Item_Pedido->CancelUpdates();
            dialogo.Dialogo().NovoRegistro(*Q_Item_Pedido);
        }
        ReabrePesoDoPedido(*this);
    } catch (...) {
        // By the time this block runs, both guards of the try block have been destroyed: the list
        // is read again and the button has its handler back. The lock therefore sees the real
        // lines, and the exception goes on to the caller unchanged.
        travaAgenteECliente();
        throw;
    }
    travaAgenteECliente();
}

void TF_DigitacaoPedidoDetalhe::B_AlteraClick(TObject*)
{
    // Without items the next product exit looks the product up.
    if (!Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty()) {
        realiza_consulta = true;
        return;
    }
    // With lines present, the product is already known, so its exit must not start a lookup.
    realiza_consulta = false;
    TDialogoItemAberto dialogo(*this, *B_Altera);
    if (B_Altera->Enabled()) {
        if (PedidoEmEdicao(*this)) {
            // Tells the later steps that a stored line is being changed and not a new one added.
            // AfterPost reads it when it compares the quantity with the stock.
            modifica_item = true;
            // alterarPedido decides what becomes of the pending changes of the order: they are
            // stored when it returns true and dropped when it returns false. Either way the order
            // is put back in edit afterwards if it has left that state, so the user finds it as it
            // was before the item was opened.
            if (alterarPedido()) Grava();
            else MainTable->Cancel();
            if (!PedidoEmEdicao(*this)) MainTable->Edit();
        }
        // This guard lives only inside the block, so the lines are read again as soon as the
        // dialog's change ends, also after an exception. The weight below is then read after the
        // lines.
        struct Reabre {
            TF_DigitacaoPedidoDetalhe& t;
            ~Reabre() { ReabreItensDoPedido(t); }
        } reabre{*this};
        dialogo.Dialogo().AlteraRegistro(*Q_Item_Pedido);
    }
    ReabrePesoDoPedido(*this);
}

void TF_DigitacaoPedidoDetalhe::B_ExcluiClick(TObject*)
{
    // Without items the next product exit looks the product up.
    if (Q_Item_Pedido->IsEmpty()) {
        realiza_consulta = true;
        return;
    }
    // The item dialog deletes; a pending order change is stored first.
    realiza_consulta = false;
    // From here on the button does nothing when clicked, until the dialog has finished with the
    // deletion.
    TDialogoItemAberto dialogo(*this, *B_Exclui);
    if (B_Exclui->Enabled()) {
        if (PedidoEmEdicao(*this)) GravaEVoltaEdicao();
        // The deletion goes through the item query, so its events do the rest: BeforeDelete lowers
        // the order's total and removes the dependent rows, and AfterDelete sends the deletion to
        // the table.
        dialogo.Dialogo().ExcluiRegistro(*Q_Item_Pedido);
        ReabreItensDoPedido(*this);
    }
    ReabrePesoDoPedido(*this);
}

// ---------------------------------------------------------------- the item query's events

void TF_DigitacaoPedidoDetalhe::ValidaIndiceDolar()
{
    // Only the configured country 5860 reads an index from the price table. For the others this
    // method leaves vIndiceDolar alone, and Q_Item_PedidoBeforeOpen sets it to zero before the
    // lines are read.
    if (LeConfiguracao(QStringLiteral("codigo_pais_empresa")).ToString() != QStringLiteral("5860")) return;
    auto q = Consulta(QStringLiteral("SELECT /*PRG#270*/ I.CODIGO_INDICE FROM NORVA_VEN.TABELA_PRECO P, NORVA_FIN.INDICE I\n"
                                     " WHERE P.CODIGO_INDICE = I.CODIGO_INDICE AND P.NUMERO_TABELA = :NUMERO_TABELA\n"
                                     "   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                      {{"NUMERO_TABELA", Variant(TextoCampo(Pedido(), QStringLiteral("NUMERO_TABELA")))},
                       {"CODIGO_EMPRESA", Variant(NumeroCampo(*Pedidos().Q_Empresa, QStringLiteral("CODIGO_EMPRESA")))}});
    // The index is kept in the form because two places need it later: the item query gets it as a
    // parameter for its line values, and ValorEmMoedaEstrangeira compares it with the configured
    // currency to choose the display formats.
    vIndiceDolar = NumeroCampo(*q, QStringLiteral("CODIGO_INDICE"));
}

bool TF_DigitacaoPedidoDetalhe::ValorEmMoedaEstrangeira() const
{
    // Both conditions must hold: the country that uses an index, and a price table whose index is
    // the configured foreign currency. The result depends on vIndiceDolar, so ValidaIndiceDolar
    // has to have run for the current price table.
    return LeConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).ToString() == QStringLiteral("5860") &&
           NumeroOuZero(LeConfiguracao(QStringLiteral("MOEDA_ESTRANGEIRA1"))) == vIndiceDolar;
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoBeforeOpen(TDataSet*)
{
    // Other countries value their lines with no index at all.
    if (LeConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).ToString() != QStringLiteral("5860")) vIndiceDolar = 0;
    // The SQL names this parameter twice, once for the line's value and once for the order's total
    // over the lines. One assignment serves both, and it must come before each opening, since the
    // values are computed in the database.
    Q_Item_Pedido->ParamByName(QStringLiteral("V_INDICE_DOLAR")).AsFloat(vIndiceDolar);
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterOpen(TDataSet*)
{
    TQuery& q = *Q_Item_Pedido;
    // A field that is missing or not numeric is passed over without an error, so the list of
    // formats may name columns a changed query no longer has.
    const auto formato = [&q](const char* campo, const char* mascara) {
        if (auto* f = dynamic_cast<TNumericField*>(q.FindField(QString::fromLatin1(campo)))) f->DisplayFormat(QString::fromLatin1(mascara));
    };
    // The prices and discounts in their display formats.
    formato("DESCONTO", "#,###,###,##0.00");
    formato("VALOR_UNITARIO", "###,##0.0000");
    formato("VALOR_UNITARIO_FATURAMENTO", "###,##0.0000");
    for (const char* c : {"PRECO_CUSTO", "PESO_MINIMO_EXPEDICAO", "VALOR_TOTAL_FATURAMENTO"}) formato(c, "###,##0.00");
    for (const char* c : {"QUANTIDADE_FATURAMENTO", "QUANTIDADE_AUXILIAR", "QUANTIDADE_EXPEDIDO", "PESO_ITEM"}) formato(c, "###,###0.000");
    formato("QUANTIDADE_ITEM", "###,##0.#");
    // A foreign currency is shown with three decimals and the local one with two, both for the
    // line and for the order's total, so the two figures can be compared on screen.
    const bool estrangeira = ValorEmMoedaEstrangeira();
    formato("VALOR_TOTAL", estrangeira ? "###,###0.000" : "#,###,###,##0.00");
    formato("VALOR_TOTAL_GERAL_PEDIDO", estrangeira ? "###,##0.000" : "###,##0.00");
    // What is left of a negotiated mix.
    if (Pedidos().vExibirQtdeNegociadaMixProduto && Pedido().FindField(QStringLiteral("RESTANTE_MIX_PRODUTO"))) {
        // TOTAL_QUANTIDADE_ITEM is a sum over the whole order that the query repeats on each row,
        // without the cancelled lines. Reading it from the current row is therefore enough.
        const double resto = RestanteMixProduto(NumeroCampo(Pedido(), QStringLiteral("QUANTIDADE_PREVISTA")),
                                                NumeroCampo(q, QStringLiteral("TOTAL_QUANTIDADE_ITEM")));
        // A field can be written only in an editing state. As a result, opening the lines of an
        // order with a negotiated mix leaves that order in edit, and the item commands then find
        // something to store.
        if (!PedidoEmEdicao(*this)) Pedido().Edit();
        Pedido().FieldByName(QStringLiteral("RESTANTE_MIX_PRODUTO")).AsFloat(resto);
    }
    // Comes last, because it walks the rows that were just opened and prices each of them.
    atualizaPrecoMinimo();
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterInsert(TDataSet*)
{
    TQuery& i = *Q_Item_Pedido;
    // A misspelt column name shows up as soon as a line is inserted, since FieldByName raises an
    // error for an unknown field where FindField would return null.
    const auto poe = [&i](const char* campo, const Variant& v) { i.FieldByName(QString::fromLatin1(campo)).Value(v); };
    // The new item's key, its order and its defaults.
    poe("SEQUENCIAL_ITEM_PEDIDO", ProximoSequencial(QStringLiteral("norva_ven.SQ_ITEM_PEDIDO")));
    // Binds the line to the order on screen. The order was stored before this insert if it was
    // being edited, so the key refers to an existing row.
    poe("SEQUENCIAL_PEDIDO", NumeroCampo(Pedido(), QStringLiteral("SEQUENCIAL_PEDIDO")));
    // Uses the one-letter code the table stores. Rows read from the database show 'UN' or 'KG'
    // instead, which is why the post accepts both forms and turns the long one back.
    poe("TIPO_UNIDADE_MEDIDA", QStringLiteral("U"));
    poe("DESCONTO", 0.0);
    poe("PRODUTO_ENCOMENDA", 0.0);
    // Either sign is enough for code "B": the simplified process is switched on, or the return
    // note panel is visible. In the other cases the line starts with "L". The code matters later,
    // as the post derives the shipped mark from it and the stock warning looks only at "L".
    const bool manual = Pedidos().ProcessoSimplificadoExpedicaoManual != 0 || pnlNotaDevolucao->Visible();
    poe("MODO_EMBARQUE", manual ? QStringLiteral("B") : QStringLiteral("L"));
    poe("PRECO_CUSTO", 0.0);
    poe("DESATIVAR_CONTRATO", 0.0);
    poe("PERMITE_CARREGAR_PRODUCAO_DIA",
        LeConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).ToString() == QStringLiteral("METODO_J") ? 1.0 : 0.0);
    // The customer's credit is read again with the new item.
    if (Q_Credito_Cliente->Active()) {
        // Closing and opening runs the query again, and its AfterOpen handler repaints the balance
        // and the credit buttons. A credit query that was not open stays closed.
        Q_Credito_Cliente->Close();
        Q_Credito_Cliente->Open();
    }
}

// ---------------------------------------------------------------- posting an item

namespace {

// The checks of one post, in order; what a step finds that a later one needs is kept here.
class TPostagemItemPedido {
public:
    // Whether the line is new is decided once, here, before a step changes the row. d_ is null
    // when the line is posted without the product dialog, and the steps that use it test for that.
    explicit TPostagemItemPedido(TF_DigitacaoPedidoDetalhe& t)
        : t_(t), i_(*t.Q_Item_Pedido), p_(*t.MainTable), d_(F_DigitacaoPedidoDetalheProduto.get()), novo_(i_.State() == dsInsert)
    {
    }

    // The order of the steps matters. The table and the product key must be settled before the
    // price check, and the price check before the change of value is measured. A step refuses by
    // throwing, so the steps after it do not run and the line is not posted.
    void Executa()
    {
        TabelaDeTrabalho();               // 1
        MediaSemMilhar();                 // 2
        CreditoAtualizado();              // 3
        LimiteDeItens();                  // 4
        if (t_.old_sequencial_produto == 0) t_.old_sequencial_produto = Num("SEQUENCIAL_PRODUTO");   // 5
        FormaExpedicaoDeItemExpedido();   // 6
        QuantidadeInformada();            // 7
        LinhaDoAgente();                  // 8
        AgenteDoPedido();                 // 9
        ContagemEPeso();                  // 10
        PesoLiquidoDoProduto();           // 11
        ChecagemDePreco();                // 12
        // The order's running total takes the change; a later refusal gives it back.
        const double totalAntes = NumeroCampo(p_, QStringLiteral("VALOR_TOTAL"));
        // A total that was null must go back to null and not to zero, so the catch block needs to
        // know which one it was. Example: an order at 500 takes a new line of 120 and stands at
        // 620; if a later step refuses the line, the total returns to 500.
        const bool tinhaTotal = !p_.FieldByName(QStringLiteral("VALOR_TOTAL")).IsNull();
        // The change is measured and held against the client's limits before it is added. A
        // refusal by the limits therefore leaves the order's total untouched, which is why these
        // steps stand outside the try block.
        MudancaDeValor();
        LimitesDoCliente();
        SomaAoPedido();
        try {
            TabelaDoProduto();              // 16
            QuantidadesExpedidas();         // 17 to 19
            PrecoUnitario();                // 20
            ProdutoFaturamento();           // 21
            UnidadeFaturamento();           // 22
            UnidadesDiferentes();           // 23
            if (d_) d_->VerificaExpedicao();   // 24
            PermissaoComissao();            // 25
            PedidoAgrupado();               // 26
            PedidoFaturado();               // 27
            ItensPorNota();                 // 28
            CodigosDoCliente();             // 29
            QuantidadeAuxiliar();           // 30
            ContagemPesoEUnidade();         // 31
        } catch (...) {
            // The exception is thrown on after the total is restored, so the post still fails.
            // Fields of the line that earlier steps changed keep their new values.
            if (tinhaTotal) p_.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(totalAntes);
            else p_.FieldByName(QStringLiteral("VALOR_TOTAL")).Clear();
            throw;
        }
    }

private:
    double Num(const char* c) const { return NumeroCampo(i_, QString::fromLatin1(c)); }
    QString Txt(const char* c) const { return TextoCampo(i_, QString::fromLatin1(c)); }
    TField& Campo(const char* c) const { return i_.FieldByName(QString::fromLatin1(c)); }
    Variant Antigo(const char* c) const { return Campo(c).OldValue(); }
    // Compares the value the row was read with and the present one as text. Null and empty count
    // as the same: null to "" is no change, null to "B" is one, and "B" to "L" is one.
    bool Mudou(const char* c) const
    {
        const Variant a = Antigo(c), n = Campo(c).Value();
        if (a.IsNullOrEmpty() || n.IsNullOrEmpty()) return a.IsNullOrEmpty() != n.IsNullOrEmpty();
        return a.ToString() != n.ToString();
    }
    double NumPedido(const char* c) const { return NumeroCampo(p_, QString::fromLatin1(c)); }

    // Settles which price table this line uses, and later steps read tabela_ and not the field.
    // The query returns the table in force even for a line that stores none, so a line read back
    // carries the order's table and must be cleared again. Example: with the order on 10, a line
    // on 10 is cleared and priced on 10, while a line on 12 keeps 12 and the dialog validates it.
    void TabelaDeTrabalho()
    {
        const double doPedido = NumPedido("SEQUENCIAL_TABELA_PRECO");
        if (Campo("SEQUENCIAL_TABELA_PRECO").IsNull()) {
            tabela_ = doPedido;
            return;
        }
        tabela_ = Num("SEQUENCIAL_TABELA_PRECO");
        // A line stores a table only when it is not the order's.
        if (tabela_ == doPedido) Campo("SEQUENCIAL_TABELA_PRECO").Clear();
        if (d_ && !Campo("SEQUENCIAL_TABELA_PRECO").IsNull()) d_->validaTabelaPrecoItem();
    }

    // Takes the thousands separator out of the dialog's caption, so that QuantidadeDePreco can
    // read it as a number later. With a decimal comma "1.234,5" becomes "1234,5"; with a decimal
    // point "1,234.5" becomes "1234.5". It must run before the price check.
    void MediaSemMilhar()
    {
        if (!d_) return;
        QString media = d_->lbMedia->Caption();
        media.remove(DefaultFormatSettings().DecimalSeparator == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(','));
        d_->lbMedia->Caption(media);
    }

    // A new line or a changed value makes the last update of the client's credit limit out of
    // date, so the flag is lowered to let it run again.
    void CreditoAtualizado()
    {
        if (novo_ || Mudou("VALOR_TOTAL")) t_.vExecutouAtualizacaoLimiteCredCliente = false;
    }

    // A limit of zero or less means no limit, and changes to existing lines are not counted. The
    // new line is not stored yet, so the comparison includes equality: with a limit of 20 and 20
    // lines in the order, the next one is refused.
    void LimiteDeItens()
    {
        if (t_.limite_itens_pedido <= 0 || !novo_) return;
        if (t_.QuantidadeItensPedido(NumPedido("SEQUENCIAL_PEDIDO")) >= t_.limite_itens_pedido)
            RecusaItem(QStringLiteral("Quantidade de itens maior que a quantidade permitida."));
    }

    // A new line has no lots, and an unchanged way of shipping does no harm, so both leave before
    // the query runs. The refusal throws an Exception that carries its text, unlike RecusaItem,
    // which shows a message and aborts; the focus is therefore moved before the throw.
    void FormaExpedicaoDeItemExpedido()
    {
        if (novo_ || !Mudou("MODO_EMBARQUE")) return;
        TQuery& q = *t_.Q_VerificaExpedicao;
        q.Close();
        q.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).AsFloat(Num("SEQUENCIAL_ITEM_PEDIDO"));
        q.Open();
        if (q.IsEmpty()) return;
        FocaDialogoItem();
        throw Exception(QStringLiteral("Existe Expedição efetuada para este item!\rFaça o estorno para poder alterar a \"Forma de Expedição\"!"));
    }

    // Zero and negative quantities stop here, before the line is priced or its value reaches the
    // order's total.
    void QuantidadeInformada()
    {
        if (Num("QUANTIDADE") > 0) return;
        RecusaItem(QStringLiteral("Valor inválido para o campo quantidade.\rValor informado: ") + FloatToStr(Num("QUANTIDADE")));
    }

    // The agent must be linked to the product line that the product belongs to. The query starts
    // from the product code, so a code that does not exist also finds no row and ends with this
    // same message.
    void LinhaDoAgente()
    {
        auto q = Consulta(QStringLiteral(" select /*PRG#270*/ l.* from norva_ven.produto p, norva_ven.linha_representante l\n"
                                         "  where l.sequencial_linha = p.sequencial_linha\n"
                                         "    and l.codigo_representante = :codigo_representante\n"
                                         "    and p.codigo_produto = :codigo_produto"),
                          {{"codigo_representante", Variant(NumPedido("CODIGO_REPRESENTANTE"))},
                           {"codigo_produto", Variant(Txt("CODIGO_PRODUTO"))}});
        if (q->IsEmpty())
            RecusaItem(QStringLiteral("Este produto pertence a uma linha que não está liberada para o agente.\r"
                                      "Verifique as preferências do cadastro do agente."));
    }

    void AgenteDoPedido()
    {
        // The code the representative field shows (its entity code), as the rule compares it.
        ReabreConsulta(*t_.Q_PercentualAgente, {{"CODIGO_REPRESENTANTE", Variant(NumPedido("CODIGO_ENTIDADE_REPRESENTANTE"))}});
    }

    // Works out the pair of count and weight for the line. One of the two is what the user typed,
    // and the other comes from the dialog, or is zero without it. A line of 10 by unit gives a
    // count of 10 and the dialog's MediaPeso as weight; a line of 250 by weight gives 250 as
    // weight and MediaQuantidade as count. The last step writes the pair to the row.
    void ContagemEPeso()
    {
        if (Txt("TIPO_UNIDADE_MEDIDA") == QStringLiteral("U") || Txt("TIPO_UNIDADE_MEDIDA") == QStringLiteral("UN")) {
            contagem_ = Num("QUANTIDADE");
            peso_ = d_ ? d_->MediaPeso : 0;
        } else {
            contagem_ = d_ ? d_->MediaQuantidade : 0;
            peso_ = Num("QUANTIDADE");
        }
    }

    // Takes the product's key again from its code, so the code on the line decides which product
    // is stored and priced. A net weight of zero or less is refused unless the material's type is
    // "S". It has to run before the steps that look up prices by SEQUENCIAL_PRODUTO.
    void PesoLiquidoDoProduto()
    {
        auto q = Consulta(QStringLiteral("SELECT /*PRG#270*/ P.sequencial_produto SEQUENCIAL, P.PESO_LIQUIDO , M.TIPO_MATERIAL\n"
                                         "  FROM NORVA_VEN.PRODUTO P, NORVA_MAT.MATERIAL M\n"
                                         " WHERE M.codigo_material = P.codigo_material AND P.Codigo_Produto = :CODIGO_PRODUTO"),
                          {{"CODIGO_PRODUTO", Variant(Txt("CODIGO_PRODUTO"))}});
        Campo("SEQUENCIAL_PRODUTO").AsFloat(NumeroCampo(*q, QStringLiteral("SEQUENCIAL")));
        if (NumeroCampo(*q, QStringLiteral("PESO_LIQUIDO")) <= 0 && TextoCampo(*q, QStringLiteral("TIPO_MATERIAL")) != QStringLiteral("S"))
            RecusaItem(QStringLiteral("Produto sem Peso Líquido Cadastrado!"));
    }

    // Of the price checks: the pricing quantity.
    double QuantidadeDePreco()
    {
        TF_DigitacaoPedido& b = t_.Pedidos();
        // With a negotiated mix the line is priced on the larger of its own quantity and the
        // planned one. With 500 planned, a line of 80 is priced as 500 and a line of 700 as 700.
        if (b.vExibirQtdeNegociadaMixProduto) {
            const double prevista = NumPedido("QUANTIDADE_PREVISTA");
            return Num("QUANTIDADE") > prevista ? Num("QUANTIDADE") : prevista;
        }
        // An existing line whose quantity did not change keeps the factor the query computed for
        // it, which saves a call to the database and gives the same price band as before.
        if (!novo_ && !Mudou("QUANTIDADE")) return Num("QUANTIDADE_ITEM_FATOR");
        double base = Num("QUANTIDADE");
        // The unit is looked for inside the text "KG,P", and an empty text is contained in every
        // text, so the second test is needed to keep a line without a unit out of this branch. A
        // line by weight takes its count from the dialog's caption and not from the kilograms;
        // without a dialog or a readable number the base is 0.
        if (QStringLiteral("KG,P").contains(Txt("TIPO_UNIDADE_MEDIDA")) && !Txt("TIPO_UNIDADE_MEDIDA").isEmpty()) {
            double media = 0;
            base = d_ && TryStrToFloat(d_->lbMedia->Caption(), media) ? media : 0;
        }
        ReabreConsulta(*t_.Q_CALCULA_FATOR, {{"sequencial_tabela_preco", Variant(tabela_)},
                                             {"sequencial_produto", Variant(Num("SEQUENCIAL_PRODUTO"))},
                                             {"quantidade", Variant(base)}});
        return NumeroCampo(*t_.Q_CALCULA_FATOR, QStringLiteral("quantidade_fator"));
    }

    // Gathers the price band and the rules, lets ChecaPrecoItem decide, and then carries out what
    // the result asks for. The decision itself touches neither the row nor the screen, so the
    // writing, the messages and the focus are all handled here.
    void ChecagemDePreco()
    {
        const double q = QuantidadeDePreco();
        // The result is left in Q_PPL_TABELA_PRECO, from which the band is built further down. The
        // table is the one chosen in the first step, the weight is passed as 0, and the quantity
        // is the pricing quantity and not the typed one.
        t_.consultaPrecoTabela(tabela_, Num("SEQUENCIAL_PRODUTO"), NumeroCampo(*t_.Pedidos().Q_Empresa, QStringLiteral("CODIGO_EMPRESA")),
                              NumPedido("CODIGO_CLIENTE"), NumPedido("SEQUENCIAL_CONDICAO_PAGAMENTO"), t_.sequencial_linha,
                              NumPedido("SEQUENCIAL_REGIAO_VENDA"), NumPedido("CODIGO_REPRESENTANTE"), NumPedido("ID_ESPECIE_COBRANCA"),
                              NumPedido("ID_SECAO_COMERCIAL"), 0, q, Num("SEQUENCIAL_ITEM_PEDIDO"), Num("ID_CAMPANHA_FIFO"),
                              p_.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime());
        pedido::RegrasPrecoItem regras;
        TQuery& par = *t_.Pedidos().Q_Parametros;
        regras.abaixoTabela = NumeroCampo(par, QStringLiteral("item_pedido_abaixo_tabela")) != 0;
        regras.condicaoDescontoAcrescer = NumPedido("CONDICAO_DESCONTO_ACRESCER") == 1;
        // ValidaTabelaPreco is called only when the first two tests leave the question open.
        // Permission to sell below the table, or a payment condition with code 1 in
        // CONDICAO_DESCONTO_ACRESCER, settles it as false.
        regras.utilizaTabelaPreco = !regras.abaixoTabela && !regras.condicaoDescontoAcrescer && t_.ValidaTabelaPreco();
        ReabreConsulta(*t_.Q_TipoComissao, {{"codigo_representante", Variant(NumPedido("CODIGO_REPRESENTANTE"))}});
        regras.comissaoSobreTabela = TextoCampo(*t_.Q_TipoComissao, QStringLiteral("composicao")) == QStringLiteral("O");
        regras.valorTabelaDaTabela = LeConfiguracao(QStringLiteral("valor_unitario_tabela_preco")).ToString() == QStringLiteral("T");
        const pedido::ChecagemPrecoItem r = pedido::ChecaPrecoItem(
            pedido::FaixaPreco::Da(*t_.Q_PPL_TABELA_PRECO), {Num("VALOR_UNITARIO"), Txt("CODIGO_PRODUTO"), Num("ID_CAMPANHA_FIFO")}, regras);
        // What the band set stays in the row, also when the price is refused.
        if (r.pesoMinimoNegociado) Campo("PESO_MINIMO_NEGOCIADO").AsFloat(*r.pesoMinimoNegociado);
        // Each result is optional: an empty one leaves the field with the value it had, so a rule
        // that does not apply does not wipe out an earlier figure.
        if (r.valorUnitarioMinimo) Campo("VALOR_UNITARIO_MINIMO").AsFloat(*r.valorUnitarioMinimo);
        if (r.valorUnitarioTabela) Campo("VALOR_UNITARIO_TABELA").AsFloat(*r.valorUnitarioTabela);
        // Kept for PrecoUnitario, which uses it later as the floor of the unit price when the line
        // belongs to a campaign.
        precoCampanha_ = r.precoCampanha;
        if (!r.Passou()) {
            // Some refusals also empty the quantity and the price, so the user has to enter both
            // again and cannot post the same pair by accident.
            if (r.limpaQuantidadeEValor) {
                Campo("QUANTIDADE").Clear();
                Campo("VALOR_UNITARIO").Clear();
            }
            MessageDlg(r.mensagem, mtWarning, mbOK);
            // The focus goes to the field the refusal is about: the unit price, the product code,
            // or the place the dialog chooses itself. Abort follows, so neither the maximum price
            // nor the commission lookup below is reached.
            if (r.foco == pedido::ChecagemPrecoItem::Foco::PrecoUnitario) FocaControleDialogo(&TF_DigitacaoPedidoDetalheProduto::DBEdit3);
            else if (r.foco == pedido::ChecagemPrecoItem::Foco::Produto) FocaControleDialogo(&TF_DigitacaoPedidoDetalheProduto::Codigo_Produto);
            else FocaDialogoItem();
            Abort();
        }
        // Runs only for a price that passed the other checks, with the limits that came out of the
        // same price band.
        if (r.checaMaximo) t_.validaPrecoMaximo(r.maximoUnitario, 0, r.maximoLiberado, r.maximo);
        // When the commission needs it, the table value is read from the database and replaces the
        // one that may have been set from the price band a few lines above. This must stay after
        // that assignment.
        if (r.buscaValorTabelaComissao) {
            auto v = Consulta(QStringLiteral("SELECT /*PRG#270*/ NORVA_VEN.PKG_TABELA_PRECO.valor_unitario_tabela(:SEQUENCIAL_TABELA_PRECO,\n"
                                             "  :SEQUENCIAL_PRODUTO, :SEQUENCIAL_LINHA, :SEQUENCIAL_CONDICAO_PAGAMENTO, :CODIGO_CLIENTE,\n"
                                             "  :SEQUENCIAL_REGIAO_VENDA) valor_tabela FROM DUAL"),
                              {{"SEQUENCIAL_TABELA_PRECO", Variant(tabela_)}, {"SEQUENCIAL_PRODUTO", Variant(Num("SEQUENCIAL_PRODUTO"))},
                               {"SEQUENCIAL_LINHA", Variant(double(t_.sequencial_linha))},
                               {"SEQUENCIAL_CONDICAO_PAGAMENTO", Variant(NumPedido("SEQUENCIAL_CONDICAO_PAGAMENTO"))},
                               {"CODIGO_CLIENTE", Variant(NumPedido("CODIGO_CLIENTE"))},
                               {"SEQUENCIAL_REGIAO_VENDA", Variant(NumPedido("SEQUENCIAL_REGIAO_VENDA"))}});
            Campo("VALOR_UNITARIO_TABELA").AsFloat(NumeroCampo(*v, QStringLiteral("valor_tabela")));
        }
    }

    // Holds what the post adds to the order's total. A new line counts in full, so 130 gives 130.
    // A changed line counts by its difference: from 100 to 130 gives 30, and from 130 to 100 gives
    // -30. Rounding to two places removes the small remainders of the subtraction.
    void MudancaDeValor()
    {
        const double novo = Num("VALOR_TOTAL");
        const Variant antigo = Antigo("VALOR_TOTAL");
        mudanca_ = TF_DigitacaoPedidoDetalhe::arredondaValor(2, novo_ ? novo : novo - NumeroOuZero(antigo));
    }

    // A changed line that does not raise the value skips the limits, so the user can still reduce
    // an order that is already above them. The client is read again first, to test against current
    // limits. The credit limit comes first; then TIPO_LIMITE_PEDIDO picks one of two limits, the
    // daily one for "D" and the one per order for other values.
    void LimitesDoCliente()
    {
        if (!novo_ && mudanca_ <= 0) return;
        TQuery& c = *t_.Q_Cliente;
        ReabreConsulta(c, {{"CODIGO_ENTIDADE", Variant(NumPedido("CODIGO_ENTIDADE_CLIENTE"))}, {"CODIGO_EMPRESA", Variant(NumPedido("CODIGO_EMPRESA"))}});
        const auto recusa = [](const char* texto) {
            MessageBox(TxtItens(texto), QStringLiteral(".:: Advertência ::."), MB_OK | MB_ICONWARNING);
            FocaDialogoItem();
            Abort();
        };
        if (t_.UltrapassouLimiteCredito(true, mudanca_)) recusa("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !");
        if (TextoCampo(c, QStringLiteral("TIPO_LIMITE_PEDIDO")) != QStringLiteral("D")) {
            if (t_.UltrapassouLimitePedido(mudanca_)) recusa("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !");
        } else if (t_.UltrapassouLimiteDia(mudanca_)) {
            recusa("Valor do Pedido Ultrapassou o limite por Dia do Cliente !");
        }
    }

    // Puts the order in edit if it was only being browsed, as its total cannot be written
    // otherwise. The change may be negative, and then the total goes down. From here on, a refusal
    // has to undo this addition, which the catch block in Executa does.
    void SomaAoPedido()
    {
        if (p_.State() == dsBrowse) p_.Edit();
        p_.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(NumPedido("VALOR_TOTAL") + mudanca_);
    }

    // Looks in the table of the line, so a product priced on a table of its own must belong to
    // that table and not to the order's.
    void TabelaDoProduto()
    {
        auto q = Consulta(QStringLiteral(" select /*PRG#270*/ * from norva_ven.item_preco \n"
                                         "  where sequencial_produto = :sequencial_produto and sequencial_tabela_preco = :sequencial_tabela_preco"),
                          {{"sequencial_produto", Variant(Num("SEQUENCIAL_PRODUTO"))}, {"sequencial_tabela_preco", Variant(tabela_)}});
        if (q->IsEmpty()) RecusaItem(QStringLiteral("Este produto não pertence à esta tabela! "));
    }

    // Settles the shipped figures in layers, and a later assignment wins over an earlier one:
    // first the stored values or zeros, then the effect of a larger quantity, then the way of
    // shipping.
    void QuantidadesExpedidas()
    {
        // What the line shipped stays as stored while it has boxes.
        auto q = Consulta(QStringLiteral("select /*PRG#270*/ ip.expedido, ip.quantidade_expedido, ip.quantidade_peso,\n"
                                         "       count(ipl.id_item_pedido_lote) tem_item_lote\n"
                                         "  from NORVA_VEN.ITEM_PEDIDO ip, NORVA_VEN.ITEM_PEDIDO_LOTE ipl, NORVA_VEN.PRODUTO p\n"
                                         " where ip.sequencial_item_pedido = :sequencial_item_pedido\n"
                                         "   and ipl.sequencial_item_pedido(+) = ip.sequencial_item_pedido\n"
                                         "   and p.sequencial_produto = ip.sequencial_produto\n"
                                         " group by ip.expedido, ip.quantidade_expedido, ip.quantidade_peso"),
                          {{"sequencial_item_pedido", Variant(Num("SEQUENCIAL_ITEM_PEDIDO"))}});
        // The outer join returns the line even when it has no lots, with a count of 0. A new line
        // is not in the table yet and returns no row. Both cases fall to the zeros below, and only
        // a line with lots keeps its stored figures.
        if (!q->IsEmpty() && NumeroCampo(*q, QStringLiteral("tem_item_lote")) > 0) {
            Campo("QUANTIDADE_EXPEDIDO").Value(q->FieldByName(QStringLiteral("quantidade_expedido")).Value());
            Campo("QUANTIDADE_PESO").Value(q->FieldByName(QStringLiteral("quantidade_peso")).Value());
            Campo("EXPEDIDO_ITEM").Value(q->FieldByName(QStringLiteral("expedido")).Value());
        } else {
            for (const char* c : {"QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO", "EXPEDIDO_ITEM"}) Campo(c).AsFloat(0);
        }
        // An item whose quantity grew is no longer shipped; a manual one ships at once.
        if (d_ && Num("QUANTIDADE") > d_->Quantidade) Campo("EXPEDIDO_ITEM").AsFloat(0);
        // Comes after the test for a larger quantity and can reverse it: a line with code "B"
        // whose quantity grew is set to 0 above and back to 1 here. A line with code "L" goes to 0
        // only when neither quantity nor weight was shipped. With the simplified process on, none
        // of this applies.
        if (t_.Pedidos().ProcessoSimplificadoExpedicaoManual == 0) {
            if (Txt("MODO_EMBARQUE") == QStringLiteral("B")) Campo("EXPEDIDO_ITEM").AsFloat(1);
            else if (Txt("MODO_EMBARQUE") == QStringLiteral("L") && Num("QUANTIDADE_EXPEDIDO") == 0 && Num("QUANTIDADE_PESO") == 0)
                Campo("EXPEDIDO_ITEM").AsFloat(0);
        }
    }

    // A campaign line is raised to the campaign's price: with a campaign price of 10, a line typed
    // at 9.50 becomes 10. Other prices are cut to four decimals in the database. This needs
    // precoCampanha_ from the price check, so it cannot run before it.
    void PrecoUnitario()
    {
        if (Num("VALOR_UNITARIO") < precoCampanha_ && Num("ID_CAMPANHA_FIFO") > 0) {
            Campo("VALOR_UNITARIO").AsFloat(precoCampanha_);
        } else {
            ReabreConsulta(*t_.Q_Valor, {{"valor", Variant(Num("VALOR_UNITARIO"))}});
            Campo("VALOR_UNITARIO").AsFloat(NumeroCampo(*t_.Q_Valor, QStringLiteral("valor")));
        }
        // The test comes after the cut to four decimals, so a tiny price is caught too: 0.00004
        // becomes 0 and is refused.
        if (Num("VALOR_UNITARIO") != 0) return;
        Recusa(QStringLiteral("O item está com o valor unitário zerado. Verifique!"), mtError,
               ControleDialogo(&TF_DigitacaoPedidoDetalheProduto::DBEdit3));
    }

    // The table stores only the key of the invoicing product, while the user works with its code.
    // An emptied code must therefore clear the key, or the line would go on being invoiced under
    // the former product. PedidoAgrupado compares this key afterwards, so it has to be up to date
    // by then.
    void ProdutoFaturamento()
    {
        if (Campo("CODIGO_PRODUTO_FATURAMENTO").IsNull() || Txt("CODIGO_PRODUTO_FATURAMENTO").isEmpty()) {
            Campo("SEQUENCIAL_PRODUTO_FATURAMENTO").Clear();
            return;
        }
        Campo("SEQUENCIAL_PRODUTO_FATURAMENTO").Value(BuscaValor(QStringLiteral("norva_ven.produto"), QStringLiteral("sequencial_produto"),
                                                                 QStringLiteral("codigo_produto"), QString(),
                                                                 Variant(Txt("CODIGO_PRODUTO_FATURAMENTO"))));
    }

    // A line without an invoicing unit has nothing to check. Otherwise the unit must be among the
    // conversions of the product's material, where the invoicing product is used if there is one
    // and the line's own product if not.
    void UnidadeFaturamento()
    {
        const QString unidade = Txt("UNIDADE_MEDIDA_FATURAMENTO").trimmed();
        if (unidade.isEmpty()) return;
        QString produto = Txt("CODIGO_PRODUTO_FATURAMENTO").trimmed();
        if (produto.isEmpty()) produto = Txt("CODIGO_PRODUTO").trimmed();
        auto q = Consulta(QStringLiteral(" SELECT /*PRG #271 */ U.DESCRICAO\n"
                                         "   FROM NORVA_MAT.UNIDADE_MEDIDA U, NORVA_MAT.CONVERSAO_UNIDADE C, NORVA_VEN.PRODUTO P\n"
                                         "  WHERE U.CODIGO_UNIDADE_MEDIDA = C.UNIDADE_MEDIDA_CONVERSAO\n"
                                         "    AND C.UNIDADE_MEDIDA_CONVERSAO = :UNIDADE\n"
                                         "    AND C.CODIGO_MATERIAL = P.CODIGO_MATERIAL\n"
                                         "    AND P.CODIGO_PRODUTO = :PRODUTO"),
                          {{"UNIDADE", Variant(unidade)}, {"PRODUTO", Variant(produto)}});
        if (q->IsEmpty())
            RecusaItem(QStringLiteral("Unidade de Medida não permitida! É preciso cadastrar esta unidade de medida nas conversões "
                                      "de unidade do cadastro de produto."));
    }

    // Applies only while the dialog shows the invoicing criterion. A unit equal to the line's own
    // is refused, and the focus goes to the unit's field, not to the dialog's general place.
    void UnidadesDiferentes()
    {
        if (!d_ || d_->vVisualizaCriterioFat != 1 || Txt("UNIDADE_MEDIDA_FATURAMENTO") != d_->vUnidadeMedida) return;
        MessageDlg(QStringLiteral("A unidade de medida do critério de faturamento tem que ser diferente da unidade de medida informada "
                                  "no folder geral opção \"Tipo de Medida\"."),
                   mtError, mbOK);
        FocaControleDialogo(&TF_DigitacaoPedidoDetalheProduto::DBEdit6);
        Abort();
    }

    // Asks for permission only when an existing line is changed through the dialog. It aborts with
    // no message of its own when the dialog says no.
    void PermissaoComissao()
    {
        if (!novo_ && d_ && !d_->ValidaPermissaoUsuario(Num("COMISSAO"))) Abort();
    }

    // Protects orders that take part in a grouping. New lines pass, and so do changes to fields
    // outside the compared list. The comparison reads the row as earlier steps left it, so a unit
    // price or invoicing key they altered counts as a change.
    void PedidoAgrupado()
    {
        if (novo_) return;
        const bool criterio = d_ && d_->vVisualizaCriterioFat == 1;
        // The unit price matters here only while the invoicing criterion is shown; otherwise a new
        // price alone does not make the line count as changed.
        const bool mudou = Mudou("SEQUENCIAL_PRODUTO_FATURAMENTO") || Mudou("UNIDADE_MEDIDA_FATURAMENTO") || Mudou("QUANTIDADE_FATURAMENTO") ||
                           Mudou("VALOR_UNITARIO_FATURAMENTO") || Mudou("SEQUENCIAL_PRODUTO") || Mudou("QUANTIDADE") ||
                           (criterio && Mudou("VALOR_UNITARIO"));
        if (!mudou || LeConfiguracao(QStringLiteral("utiliza_pedido_plataforma")).ToString() != QStringLiteral("1")) return;
        const Variant pedidoKey(NumPedido("SEQUENCIAL_PEDIDO"));
        // A platform order is tested as a member of a grouping, and another order as the result of
        // one. The first case returns before the second query. An order in a grouping whose
        // invoices all have status "C" may be changed, since TEM_NOTA is then 0.
        if (NumPedido("PEDIDO_PLATAFORMA") == 1) {
            // A grouping not invoiced yet counts as live, as one whose invoice stands.
            auto q = Consulta(QStringLiteral("SELECT /*PRG #270*/ X.* FROM (\n"
                                             "SELECT COUNT(1) TEM_DISTRIBUICAO,\n"
                                             "       MAX(CASE WHEN NVL(N.SITUACAO, 'X') <> 'C' THEN 1 ELSE 0 END) TEM_NOTA\n"
                                             "  FROM NORVA_VEN.DISTRIBUICAO_PEDIDO D, NORVA_VEN.ITEM_DISTRIBUICAO_PEDIDO I, NORVA_MAT.NOTA_SAIDA N\n"
                                             " WHERE I.ID_DISTRIBUICAO_PEDIDO = D.ID_DISTRIBUICAO_PEDIDO\n"
                                             "   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
                                             "   AND N.SEQUENCIAL_PEDIDO(+) = D.SEQUENCIAL_PEDIDO) X\n"
                                             " WHERE X.TEM_DISTRIBUICAO <> 0 AND X.TEM_NOTA = 1"),
                              {{"SEQUENCIAL_PEDIDO", pedidoKey}});
            if (!q->IsEmpty())
                RecusaItem(QStringLiteral("Alteração não permitida! O Pedido já foi agrupado pelo programa de Agrupamento de Pedidos!"), mtError, false);
            return;
        }
        auto q = Consulta(QStringLiteral("SELECT /*PRG #270*/ D.SEQUENCIAL_PEDIDO FROM NORVA_VEN.DISTRIBUICAO_PEDIDO D\n"
                                         " WHERE D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
                          {{"SEQUENCIAL_PEDIDO", pedidoKey}});
        if (!q->IsEmpty())
            RecusaItem(QStringLiteral("Alteração não permitida! Este Pedido foi gerado pelo Agrupamento de Pedidos. É necessário "
                                      "Desfazer o Agrupamento para efetuar a alteração!"),
                       mtError, false);
    }

    // Reads the status from the table and not from the order on screen, so an order invoiced after
    // it was opened here is refused too.
    void PedidoFaturado()
    {
        auto q = Consulta(QStringLiteral("SELECT P.SITUACAO FROM NORVA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
                          {{"SEQUENCIAL_PEDIDO", Variant(NumPedido("SEQUENCIAL_PEDIDO"))}});
        if (TextoCampo(*q, QStringLiteral("SITUACAO")) == QStringLiteral("F"))
            RecusaItem(QStringLiteral("Alteração não permitida! O Pedido já foi faturado!"), mtError);
    }

    // Counts the other lines and adds one for this one, which gives the right number for a new
    // line and for a changed one alike. With a limit of 20, a line beside 19 others makes 20 and
    // passes; beside 20 others it makes 21 and is refused. A limit of zero or less switches the
    // check off.
    void ItensPorNota()
    {
        if (NumeroOuZero(t_.v_codigo_pais_empresa) != 5860 || t_.v_total_itens_nota <= 0) return;
        auto q = Consulta(QStringLiteral(" select count(1) + 1 quantidade_itens from NORVA_VEN.ITEM_PEDIDO\n"
                                         "  where sequencial_pedido = :sequencial_pedido and sequencial_item_pedido <> :sequencial_item_pedido"),
                          {{"sequencial_pedido", Variant(NumPedido("SEQUENCIAL_PEDIDO"))},
                           {"sequencial_item_pedido", Variant(Num("SEQUENCIAL_ITEM_PEDIDO"))}});
        if (NumeroCampo(*q, QStringLiteral("quantidade_itens")) > t_.v_total_itens_nota)
            RecusaItem(QStringLiteral("Este pedido excedeu o total de ") + FloatToStr(t_.v_total_itens_nota) +
                           QStringLiteral(" itens! Por favor, gere um novo pedido! "),
                       mtError);
    }

    // Demanded only when the form's setting is 1. The item number must be above zero and the
    // product code must hold more than spaces. Each refusal names its own field of the dialog, so
    // the user lands where the entry is missing.
    void CodigosDoCliente()
    {
        if (t_.vExigeInfPedidoCompraXML != 1) return;
        const auto recusa = [](const char* texto, TDBEdit* TF_DigitacaoPedidoDetalheProduto::*controle) {
            Recusa(TxtItens(texto), mtWarning, ControleDialogo(controle));
        };
        if (Num("CODIGO_ITEM_PEDIDO_CLIENTE") <= 0)
            recusa("ATENÇÃO! É obrigatório informar o Item Pedido Cliente. Por favor verifique!",
                   &TF_DigitacaoPedidoDetalheProduto::edtItemPedidoCliente);
        if (Txt("CODIGO_PRODUTO_CLIENTE").trimmed().isEmpty())
            recusa("ATENÇÃO! É obrigatório informar o Código Produto Cliente. Por favor verifique!",
                   &TF_DigitacaoPedidoDetalheProduto::edtCodigoProdutoCliente);
    }

    // The auxiliary quantity is demanded only for lines shipped with code "B" and when the setting
    // is 1. A value above zero satisfies it.
    void QuantidadeAuxiliar()
    {
        if (t_.vExigeInfQtdeAuxiliar != 1 || Txt("MODO_EMBARQUE") != QStringLiteral("B") || Num("QUANTIDADE_AUXILIAR") > 0) return;
        Recusa(QStringLiteral("ATENÇÃO! É obrigatório informar a Quantidade Auxiliar. Por favor verifique!"), mtWarning,
               ControleDialogo(&TF_DigitacaoPedidoDetalheProduto::DBEdit10));
    }

    // Puts into the row the count and weight found earlier. Neither QUANTIDADE_ITEM nor PESO_ITEM
    // is in the insert or update statement, so these values serve the screen until the query
    // computes them again.
    void ContagemPesoEUnidade()
    {
        // Read once before the field is rewritten below, so the tests compare the unit the line
        // arrived with. AfterPost relies on the rewriting, as it tells lines by unit from the
        // others by the single letter "U".
        const QString tipo = Txt("TIPO_UNIDADE_MEDIDA");
        if (tipo == QStringLiteral("P") && d_) Campo("PESO_MEDIO_ESTOQUE").AsFloat(d_->xPeso);
        Campo("QUANTIDADE_ITEM").AsFloat(contagem_);
        Campo("PESO_ITEM").AsFloat(peso_);
        // The column keeps its one-letter code.
        if (tipo == QStringLiteral("KG")) Campo("TIPO_UNIDADE_MEDIDA").AsString(QStringLiteral("P"));
        else if (tipo == QStringLiteral("UN")) Campo("TIPO_UNIDADE_MEDIDA").AsString(QStringLiteral("U"));
    }

    TF_DigitacaoPedidoDetalhe& t_;
    TQuery& i_;
    TQuery& p_;
    // Null when the line is posted without the product dialog; not owned here.
    TF_DigitacaoPedidoDetalheProduto* d_;
    const bool novo_;
    // Results handed from one step to a later one. tabela_ is set first and read by the price
    // steps, the count and weight wait for the last step, precoCampanha_ goes from the price check
    // to PrecoUnitario, and mudanca_ from the change of value to the limits and the order's total.
    double tabela_ = 0, contagem_ = 0, peso_ = 0, precoCampanha_ = 0, mudanca_ = 0;
};

} // namespace

// The checks run on an object made for this one post, so nothing found for a line can leak into
// the next. An exception from it leaves this handler and stops the post.
void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoBeforePost(TDataSet*)
{
    TPostagemItemPedido(*this).Executa();
}

void TF_DigitacaoPedidoDetalhe::consultaPrecoTabela(double tabela, double produto, double empresa, double cliente, double condicao,
                                                   double linha, double regiao, double representante, double especie, double secao,
                                                   double peso, double quantidadePrevista, double item, double campanha,
                                                   const TDateTime& data)
{
    // Works on the shared query and leaves it open on its result, so the caller reads the band
    // from Q_PPL_TABELA_PRECO directly. The numbers are bound by name from one list, and the order
    // of the method's parameters therefore need not match the SQL.
    TQuery& q = *Q_PPL_TABELA_PRECO;
    q.Close();
    const std::pair<const char*, double> numeros[] = {
        {"SEQ_TABELA_PRECO", tabela}, {"SEQ_PRODUTO", produto}, {"CODIGO_EMPRESA", empresa}, {"CODIGO_CLIENTE", cliente},
        {"SEQ_CONDICAO_PAGAMENTO", condicao}, {"SEQUENCIAL_LINHA", linha}, {"SEQUENCIAL_REGIAO_VENDA", regiao},
        {"CODIGO_REPRESENTANTE", representante}, {"SEQ_ESPECIE_COBRANCA", especie}, {"ID_SECAO_COMERCIAL", secao}, {"PESO", peso},
        {"QUANTIDADE_PREVISTA", quantidadePrevista}, {"SEQUENCIAL_ITEM_PEDIDO", item}, {"ID_CAMPANHA_FIFO", campanha}};
    for (const auto& [nome, valor] : numeros) q.ParamByName(QString::fromLatin1(nome)).AsFloat(valor);
    q.ParamByName(QStringLiteral("DATA")).AsDateTime(data);
    q.Open();
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterPost(TDataSet*)
{
    TQuery& i = *Q_Item_Pedido;
    // Applied once: the record editor's save that posted the line finds nothing left.
    if (i.UpdatesPending()) {
        // ApplyUpdates sends the cached statements and CommitUpdates then empties the cache.
        // Without the second call the line would still be pending and could be sent again by the
        // next save.
        i.ApplyUpdates();
        i.CommitUpdates();
    }
    // Must follow the applying of the updates, because the weight is summed in the database from
    // the stored lines.
    ReabrePesoDoPedido(*this);
    vExecutouAtualizacaoLimiteCredCliente = false;
    HabilitaCondicaoPagamento();
    AtualizaSituacaoCredito();
    // The stock warning: the rest goes to the order cut, nothing is refused here.
    TF_DigitacaoPedidoDetalheProduto* d = F_DigitacaoPedidoDetalheProduto.get();
    // Runs only when the dialog is open, the automatic cut is switched on and the line has code
    // "L". The available stock is taken from the dialog's own query.
    if (d && NumeroCampo(*Pedidos().Q_Parametros, QStringLiteral("corte_automatico_pedido")) == 1 &&
        TextoCampo(i, QStringLiteral("MODO_EMBARQUE")) == QStringLiteral("L")) {
        // BeforePost has already turned "UN" into "U", so a single comparison tells a line by unit
        // from one by weight and picks the matching stock column.
        const bool porPeso = TextoCampo(i, QStringLiteral("TIPO_UNIDADE_MEDIDA")) != QStringLiteral("U");
        double disponivel = NumeroCampo(*d->Q_Estoque_venda, porPeso ? QStringLiteral("DISPONIVEL_PESO") : QStringLiteral("DISPONIVEL_CAIXA"));
        if (modifica_item) disponivel += NumeroOuZero(i.FieldByName(QStringLiteral("QUANTIDADE")).OldValue());
        if (NumeroCampo(i, QStringLiteral("QUANTIDADE")) > disponivel)
            MessageDlg(QStringLiteral("Estoque disponível insuficiente, a quantidade remanescente será incluída no corte de pedidos!"),
                       mtInformation, mbOK);
    }
    // The store network's row of the line.
    if (NumeroCampo(Pedido(), QStringLiteral("DISTRIBUICAO_REDE")) == 1) {
        // The distribution table has fifty numbered client columns. The loop builds the four lists
        // the statement needs in the same order, so each summed value meets its own column;
        // another number of columns would mean changing the bound in this one place.
        QStringList colunas, copias, nulos, somas;
        for (int n = 1; n <= 50; ++n) {
            colunas << QStringLiteral("CODIGO_CLIENTE_%1").arg(n);
            copias << QStringLiteral("R.CODIGO_CLIENTE_%1").arg(n);
            nulos << QStringLiteral("NULL");
            somas << QStringLiteral("SUM(X.CODIGO_CLIENTE_%1)").arg(n);
        }
        // The update sets the key to itself and serves only to ask whether the line already has a
        // row, in which case nothing else happens. Otherwise a row is inserted as a copy of the
        // order's first one. The row of nulls joined to it does not alter the sums: 5 and null
        // give 5, and with no row to copy the result is a row with empty client columns.
        ExecutaTransacao(
            QStringLiteral("BEGIN\n"
                           "  UPDATE NORVA_VEN.PEDIDO_DISTRIBUICAO_REDE SET SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO\n"
                           "   WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO;\n"
                           "  IF SQL%NOTFOUND THEN\n"
                           "    INSERT INTO NORVA_VEN.PEDIDO_DISTRIBUICAO_REDE (ID_PEDIDO_DISTRIBUICAO_REDE, SEQUENCIAL_ITEM_PEDIDO, ") +
                colunas.join(QStringLiteral(", ")) +
                QStringLiteral(")\n    SELECT NORVA_VEN.SQ_PEDIDO_DISTRIBUICAO_REDE.NEXTVAL, :SEQUENCIAL_ITEM_PEDIDO, ") + somas.join(QStringLiteral(", ")) +
                QStringLiteral("\n      FROM (SELECT ") + copias.join(QStringLiteral(", ")) +
                // The order's first row is the one of the lowest key, so that every new line copies the same stores.
                QStringLiteral(" FROM NORVA_VEN.PEDIDO_DISTRIBUICAO_REDE R\n"
                           "             WHERE R.ID_PEDIDO_DISTRIBUICAO_REDE = (SELECT MIN(R2.ID_PEDIDO_DISTRIBUICAO_REDE)\n"
                           "                 FROM NORVA_VEN.PEDIDO_DISTRIBUICAO_REDE R2, NORVA_VEN.ITEM_PEDIDO I\n"
                           "                WHERE I.SEQUENCIAL_ITEM_PEDIDO = R2.SEQUENCIAL_ITEM_PEDIDO AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)\n"
                           "            UNION ALL SELECT ") +
                nulos.join(QStringLiteral(", ")) + QStringLiteral(" FROM DUAL) X;\n  END IF;\nEND;"),
            {{"SEQUENCIAL_ITEM_PEDIDO", Variant(NumeroCampo(i, QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")))},
             {"SEQUENCIAL_PEDIDO", Variant(NumeroCampo(Pedido(), QStringLiteral("SEQUENCIAL_PEDIDO")))}});
    }
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoBeforeDelete(TDataSet*)
{
    TQuery& i = *Q_Item_Pedido;
    // The key is taken before the order is stored, so the deletes further down use this value
    // whatever the saving does to the query.
    const double item = NumeroCampo(i, QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"));
    // The order's total without the item, the product as it was.
    old_sequencial_produto = NumeroCampo(i, QStringLiteral("SEQUENCIAL_PRODUTO"));
    // The total can be written only in an editing state. Since the order is in edit from here on,
    // the saving below stores the lowered total together with other pending changes.
    if (Pedido().State() == dsBrowse) Pedido().Edit();
    Pedido().FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(NumeroCampo(Pedido(), QStringLiteral("VALOR_TOTAL")) -
                                                               NumeroCampo(i, QStringLiteral("VALOR_TOTAL")));
    // The order is stored before its line goes.
    if (PedidoEmEdicao(*this)) GravaEVoltaEdicao();
    // The item's export and network distribution rows go with it.
    Executa(QStringLiteral("delete /*PRG#270*/ from norva_ven.item_pedido_exportacao where sequencial_item_pedido = :sequencial_item_pedido"),
            {{"sequencial_item_pedido", Variant(item)}});
    // These rows refer to the item by its key, so they are removed before the item itself, which
    // AfterDelete sends to the table afterwards.
    Executa(QStringLiteral("BEGIN\n  DELETE FROM NORVA_VEN.PEDIDO_DISTRIBUICAO_REDE WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO;\nEND;"),
            {{"SEQUENCIAL_ITEM_PEDIDO", Variant(item)}});
}

// Refusing here comes before a row exists, so there is no half-filled line to cancel. Both reasons
// lie in the order and not in a field of the line, and so the dialog does not get the focus.
void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoBeforeInsert(TDataSet*)
{
    // A customer the SEFAZ check blocked buys nothing.
    if (TextoCampo(Pedido(), QStringLiteral("SITUACAO_SINTEGRA")) == QStringLiteral("B"))
        RecusaItem(QStringLiteral("Operação não permitida! O Cliente está com a Situação Bloqueado na Sefaz"), mtError, false);
    // A table negotiated per order prices every line on the planned quantity.
    if (Pedidos().vExibirQtdeNegociadaMixProduto && NumeroCampo(Pedido(), QStringLiteral("QUANTIDADE_PREVISTA")) <= 0)
        RecusaItem(QStringLiteral("Operação não permitida, foi utilizado Tabela de Preço que possui Quantidade Negociada por Pedido "
                                  "(Mix de Produtos) e não foi informado a Quantidade Prevista!"),
                   mtError, false);
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterDelete(TDataSet*)
{
    TQuery& i = *Q_Item_Pedido;
    // The deletion reaches the table at once, not with the order's next save.
    if (i.UpdatesPending()) {
        // As after a post, the cache is emptied once the statement is sent, so the same deletion
        // is not repeated by a later save.
        i.ApplyUpdates();
        i.CommitUpdates();
    }
    HabilitaCondicaoPagamento();
    // The client's credit has changed with the order's value, so the flag is lowered before the
    // credit status is worked out again.
    vExecutouAtualizacaoLimiteCredCliente = false;
    AtualizaSituacaoCredito();
}

void TF_DigitacaoPedidoDetalhe::Q_PesoAfterOpen(TDataSet*)
{
    // One mask serves both the field and the label, so the weight looks the same wherever it is
    // shown, with three decimals.
    const QString formato = QStringLiteral("#,###,###,##0.000");
    if (auto* f = dynamic_cast<TNumericField*>(Q_Peso->FindField(QStringLiteral("PESO_BRUTO")))) f->DisplayFormat(formato);
    if (auto* peso = Find<TLabel>(QStringLiteral("lbPesoBruto"))) peso->Caption(FormatFloat(formato, NumeroCampo(*Q_Peso, QStringLiteral("PESO_BRUTO"))));
}

void TF_DigitacaoPedidoDetalhe::Q_Credito_ClienteAfterOpen(TDataSet*)
{
    TQuery& c = *Q_Credito_Cliente;
    for (const char* campo : {"valor_limite_pedido_rede", "valor_limite_pedido", "valor_debito_total", "valor_credito_total", "valor_disponivel",
                              "valor_disponivel_exibicao", "valor_debito_financeiro", "valor_tolerancia_ctg", "valor_debito_pedidos_pendentes",
                              "VALOR_DEBITO_PED_EXIBICAO"})
        if (auto* f = dynamic_cast<TNumericField*>(c.FindField(QString::fromLatin1(campo)))) f->DisplayFormat(QStringLiteral("#,###,###,##0.00"));
    auto* nota = Find<TControl>(QStringLiteral("dbObsAtualizacaoLimiteCredito"));
    // The note turns red while the update status is 0, and black for other values.
    nota->Font().Color(NumeroCampo(c, QStringLiteral("situacao_atualizacao")) != 0 ? clBlack : clRed);
    // A balance of exactly zero already counts as used up: 0.01 is shown in navy, 0 and below in
    // red.
    const bool semSaldo = NumeroCampo(c, QStringLiteral("valor_disponivel")) <= 0;
    for (const char* nome : {"dbSaldoC", "dbSaldoR"})
        if (auto* s = Find<TControl>(QString::fromLatin1(nome))) s->Font().Color(semSaldo ? clRed : clNavy);
    // An outside credit analysis shows its logo instead of the replicated limit's note and buttons.
    auto* logo = Find<TControl>(QStringLiteral("pnlLogoAnaliseCredito"));
    // Form 2 of credit analysis ends here: the logo replaces the note and both buttons, and its
    // query is opened for the client. The return matters, because the lines below would show those
    // controls again.
    if (NumeroCampo(c, QStringLiteral("forma_analise_credito")) == 2) {
        logo->Visible(true);
        nota->Visible(false);
        btnAtualizaLimiteCredito->Visible(false);
        B_SolicitaCredito->Visible(false);
        ReabreConsulta(*Q_LogoAnaliseCredito, {{"CODIGO_CLIENTE", Variant(NumeroCampo(c, QStringLiteral("CODIGO_CLIENTE")))}});
        return;
    }
    logo->Visible(false);
    Q_LogoAnaliseCredito->Close();
    // Makes the note and the update button visible again after a client with the other form of
    // analysis had hidden them. When the setting is not 1 they keep the state they have.
    if (NumeroOuZero(vUtilizaLimiteCreditoRpl) == 1) {
        nota->Visible(true);
        btnAtualizaLimiteCredito->Visible(true);
    }
    ReabreConsulta(*Q_ValidaBotaoSolicitaCredito, {{"CODIGO_EMPRESA", EmpresaAtual()}});
    // Two separate flags: one decides whether the button is seen, and the other whether it can be
    // pressed. The button may therefore be visible and disabled.
    B_SolicitaCredito->Visible(NumeroCampo(*Q_ValidaBotaoSolicitaCredito, QStringLiteral("ATIVAR_CONTROLE_ANALI_CREDITO")) == 1);
    B_SolicitaCredito->Enabled(NumeroCampo(*Q_ValidaBotaoSolicitaCredito, QStringLiteral("SOLICITAR_CREDITO")) == 1);
}

void TF_DigitacaoPedidoDetalhe::FormClose(TObject* Sender, TCloseAction& Action)
{
    // The inherited close may refuse by setting caNone. In that case the method leaves at once, so
    // the order is not closed and the fields are not touched while the form stays open. Without
    // messages the inherited step is skipped altogether.
    if (exibeMensagem) {
        TF_DetailGrid5::FormClose(Sender, Action);
        if (Action == caNone) return;
    }
    // Comes before sair is set and the agent and client fields are enabled again, so the automatic
    // closing works with the form as the user left it.
    ValidaFecharAutomatico();
    sair = true;
    HabilitaCampo(DBEdit1, b_representante, true);
    HabilitaCampo(DBEdit4, B_Cliente, true);
}

void TF_DigitacaoPedidoDetalhe::ValidaFecharAutomatico()
{
    // A re-billing in progress closes its order itself.
    if (gbAdicionaItensBO->Visible()) return;
    // The load list number is read from the table, so a list assigned after the order was opened
    // here is noticed as well.
    auto gravado = Consulta(QStringLiteral("select /*PRG#270*/ fechado, sequencial_romaneio from NORVA_VEN.PEDIDO where sequencial_pedido = :sequencial_pedido"),
                            {{"sequencial_pedido", Variant(NumeroCampo(Pedido(), QStringLiteral("SEQUENCIAL_PEDIDO")))}});
    // An open order already on a load list is closed as the user leaves it.
    if (B_FecharPedido->Caption() != QStringLiteral("&Fechar") || NumeroCampo(*gravado, QStringLiteral("SEQUENCIAL_ROMANEIO")) <= 0) return;
    // The order is put in edit first, and then the button's own click does the closing, so the
    // automatic path goes through the same steps as the user's.
    if (!Editando()) Pedido().Edit();
    B_FecharPedido->Click();
}

void TF_DigitacaoPedidoDetalhe::atualizaPrecoMinimo()
{
    TQuery& p = Pedido();
    // A closed order keeps the texts it has: the method leaves before the map is emptied.
    if (NumeroCampo(p, QStringLiteral("FECHADO")) > 0) return;
    // A table that varies by units sold prices by its own bands: no below-minimum message.
    if (NumeroCampo(p, QStringLiteral("VARIACAO_UNIDADE_VENDIDA")) > 0) pnlMensagemGrid->Visible(false);
    TQuery& i = *Q_Item_Pedido;
    // Emptied before the test for an empty list, so no price of a former row stays under an index
    // that another line may take.
    precoMinimoItens_.clear();
    if (!i.Active() || i.IsEmpty()) return;
    const bool mix = Pedidos().vExibirQtdeNegociadaMixProduto;
    const double prevista = NumeroCampo(p, QStringLiteral("QUANTIDADE_PREVISTA"));
    const auto Num = [&i](const char* campo) { return NumeroCampo(i, QString::fromLatin1(campo)); };
    const auto NumPedido = [&p](const char* campo) { return NumeroCampo(p, QString::fromLatin1(campo)); };
    // Remembers the current row for the walk. Q_Item_PedidoAfterScroll leaves early while the
    // query's controls are disabled, so the item commands are not worked out for each row passed.
    TDataSetWalkGuard posicao(i);
    for (i.First(); !i.Eof(); i.Next()) {
        // The mix prices on the larger of the negotiated quantity and the lines' total.
        const double quantidade = mix ? std::max(prevista, Num("TOTAL_QUANTIDADE_ITEM")) : Num("QUANTIDADE_ITEM_FATOR");
        // A line without a table of its own is priced on the order's.
        const double tabela = Num("SEQUENCIAL_TABELA_PRECO") != 0 ? Num("SEQUENCIAL_TABELA_PRECO") : NumPedido("SEQUENCIAL_TABELA_PRECO");
        // Asks for the band with the same kinds of data as the post does, with the weight again as
        // 0. Here the product line comes from the row, because the form's field holds just one.
        consultaPrecoTabela(tabela, Num("SEQUENCIAL_PRODUTO"), NumPedido("CODIGO_EMPRESA"), NumPedido("CODIGO_CLIENTE"),
                           NumPedido("SEQUENCIAL_CONDICAO_PAGAMENTO"), Num("SEQUENCIAL_LINHA"), NumPedido("SEQUENCIAL_REGIAO_VENDA"),
                           NumPedido("CODIGO_REPRESENTANTE"), NumPedido("ID_ESPECIE_COBRANCA"), NumPedido("ID_SECAO_COMERCIAL"), 0,
                           quantidade, Num("SEQUENCIAL_ITEM_PEDIDO"), Num("ID_CAMPANHA_FIFO"),
                           p.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime());
        // RecNo counts from one and the grid's record index from zero, so the first row goes under
        // 0. The formatted text is stored because both the display handler and the painting of the
        // cell work with text; the painting turns it back into a number.
        precoMinimoItens_[i.RecNo() - 1] =
            FormatFloat(QStringLiteral("###,##0.0000"), NumeroCampo(*Q_PPL_TABELA_PRECO, QStringLiteral("PRECO_MINIMO")));
    }
    // The cursor goes back before the grid is refreshed. The refresh makes the grid ask for its
    // texts again, and it now finds the new minimum prices.
    posicao.Restore();
    cxGridItensDBTV->Refresh();
}

// ---------------------------------------------------------------- the item commands as the list moves

namespace {

// What one state of the order does to the item commands: a command left empty keeps its state.
struct TComandosItemPedido {
    // The values are given by position in ComandosDoItemPedido, in the order add, change, delete,
    // cuts, grid. A member inserted between them would shift the meaning of each of those lists.
    std::optional<bool> adiciona, altera, exclui, cortes, grade;
    bool painel = false;   // the items panel and the grid become writable
};

struct TEstadoItemPedido {
    // Filled by position in Q_Item_PedidoAfterScroll. The seven flags have the same type, so two
    // of them exchanged would compile and give wrong commands; keep the order equal in both
    // places.
    bool faturamentoPorRomaneio, faturado, refaturado, semLacre, embarqueBalcao, situacaoFaturado,
        temLotes;
    QString origem;
};

// Decides from the state alone and touches no control. The first matching case wins: an invoiced
// order is locked even when its origin is "BO", while a re-invoiced one with that origin goes on
// to the second case. That one gives add off, change and delete on, cuts off and the grid on.
TComandosItemPedido ComandosDoItemPedido(const TEstadoItemPedido& e)
{
    const bool bo = e.origem == QStringLiteral("BO");
    TComandosItemPedido c;
    if (!e.faturamentoPorRomaneio) {
        if (e.faturado || (e.refaturado && !bo)) c = {false, {}, false, false, false};
        else if (bo) c = {false, true, true, false, true};
        else if (e.temLotes) c = {{}, true, false, false, {}};
        else c.painel = true;
        return c;
    }
    // Two ways lead into this branch: no seal number on an order of origin "CA", or a shipping
    // mode above zero on an order neither invoiced nor re-invoiced. Lines can be added in both
    // cases; once the current item has lots, deleting and cutting are switched off.
    if ((e.semLacre && e.origem == QStringLiteral("CA")) || (e.embarqueBalcao && !e.situacaoFaturado && !e.refaturado)) {
        if (e.temLotes) c = {true, true, false, false, false};
        else c = {true, {}, {}, {}, {}, true};
    } else if (bo && !e.situacaoFaturado) {
        c = {false, true, true, false, true};
    } else {
        c = {{}, true, {}, true, {}};
    }
    return c;
}

} // namespace

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterScroll(TDataSet*)
{
    // A walk over the items comes back to the row it started on: the commands stay as they were.
    if (Q_Item_Pedido->ControlsDisabled()) return;
    TQuery& p = Pedido();
    // The two cut buttons go together, so that no state leaves one enabled without the other.
    const auto cortes = [this](bool liga) {
        for (TSpeedButton* botao : {btnListaCortesProdutos, btnCortarProdutoPedido}) botao->Enabled(liga);
    };
    // A closed or copied order only shows its items.
    if (NumeroCampo(p, QStringLiteral("FECHADO")) == 1 || !p.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_ORIGEM")).IsNull()) {
        // Change stays enabled although the order is closed, because that command opens the dialog
        // in which the item can be seen. The return keeps the rules below from enabling the rest.
        B_Adiciona->Enabled(false);
        B_Exclui->Enabled(false);
        B_Altera->Enabled(true);
        cortes(false);
        HabilitaControles(*cxGridItens, false);
        return;
    }
    // Method C leaves the item buttons as they are.
    if (LeConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).ToString() == QStringLiteral("METODO_C")) return;
    // The flags are in the order TEstadoItemPedido declares them. The lots are asked of the
    // current row, which is why the commands are worked out again each time the list moves.
    const TEstadoItemPedido estado{
        LeConfiguracao(QStringLiteral("forma_faturamento")).ToString() == QStringLiteral("R"),
        TextoCampo(p, QStringLiteral("CONDICAO_PEDIDO")) == QStringLiteral("FATURADO"),
        NumeroCampo(p, QStringLiteral("PEDIDO_REFATURADO")) == 1,
        p.FieldByName(QStringLiteral("NUMERO_LACRE")).IsNull(),
        NumeroCampo(p, QStringLiteral("MODO_EMBARQUE")) > 0,
        TextoCampo(p, QStringLiteral("SITUACAO_PED")) == QStringLiteral("Faturado"),
        Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty() && NumeroCampo(*Q_Item_Pedido, QStringLiteral("EXPEDIDO")) > 0,
        Pedidos().origem};
    const TComandosItemPedido c = ComandosDoItemPedido(estado);
    // The panel and the grid are enabled as a whole first, and the single commands follow, so a
    // command with a value of its own has the last word.
    if (c.painel) {
        HabilitaControles(*B_Adiciona->Parent(), true);
        HabilitaControles(*cxGridItens, true);
    }
    // An empty value means the case says nothing about this command, and the button stays as the
    // previous state left it.
    if (c.adiciona) B_Adiciona->Enabled(*c.adiciona);
    if (c.altera) B_Altera->Enabled(*c.altera);
    if (c.exclui) B_Exclui->Enabled(*c.exclui);
    if (c.cortes) cortes(*c.cortes);
    if (c.grade) HabilitaControles(*cxGridItens, *c.grade);
    // The mix calculation needs an item.
    if (Pedidos().vExibirQtdeNegociadaMixProduto)
        btnCalcular->Enabled(Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty());
}

// Answers whether the cut may go on and tells the user itself when it may not, so the caller need
// not show a message. The first parameter is not used.
bool TF_DigitacaoPedidoDetalhe::permiteCortarItem(const QString&, double sequencialItemPedido)
{
    auto q = Consulta(QStringLiteral("SELECT ip.expedido, p.codigo_produto || ' - ' || p.descricao descricao,\n"
                                     "       COUNT(ipl.id_item_pedido_lote) tem_item_lote\n"
                                     "  FROM NORVA_VEN.ITEM_PEDIDO ip, NORVA_VEN.PRODUTO p, NORVA_VEN.ITEM_PEDIDO_LOTE ipl\n"
                                     " WHERE ip.sequencial_item_pedido = :sequencial_item_pedido\n"
                                     "   AND p.sequencial_produto = ip.sequencial_produto\n"
                                     "   AND ipl.sequencial_item_pedido(+) = ip.sequencial_item_pedido\n"
                                     " GROUP BY p.codigo_produto || ' - ' || p.descricao, ip.expedido"),
                      {{"sequencial_item_pedido", Variant(sequencialItemPedido)}});
    // An item that is not found, or one without lots, may be cut. The outer join keeps an item
    // without lots in the result with a count of 0, and one lot is enough to refuse.
    if (q->IsEmpty() || NumeroCampo(*q, QStringLiteral("tem_item_lote")) <= 0) return true;
    MessageDlg(QStringLiteral("ATENÇÃO: O produto ") + TextoCampo(*q, QStringLiteral("descricao")) +
                   QStringLiteral(" encontra-se em expedição! Não será possível realizar o corte de produtos."),
               mtInformation, mbOK);
    return false;
}
