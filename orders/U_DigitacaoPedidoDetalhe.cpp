/*
 * Runs the order detail screen: the constructor prepares the queries, binds the controls and wires
 * the events, and FormShow brings the screen to the state of the order it opens with. The order's
 * row comes from MainTable, while parameters, observations and company come from the order
 * browser, reached through Pedidos(), which has to be open. The _OK flags record which header
 * fields passed their checks and decide when entry of the items may start. Several steps of
 * FormShow read what earlier ones set, so their order matters.
 */
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "orders/U_DigitacaoPedidoDetalhe_p.h"
#include "orders/U_MotivoSintegra.h"
#include "framework/dialogs/U_Login_Confirmacao.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Negocio.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "shell/routines/U_NORVA_Tela.h"
#include <QtCore/QScopedValueRollback>
#include <QtCore/QThread>
#include <QtWidgets/QWidget>
#include <tuple>

namespace {
const char* const kDescricaoDigitacaoPedidoDetalhe =
#include "orders/U_DigitacaoPedidoDetalhe.dfm.inc"
    ;

// The order's items as the header needs them: value, shipped flag and table; the total
// of the items that are not cancelled.
const char* const kItensPedidoDetalhe = R"SQL(select /*PRG# 0263*/ I.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PEDIDO, PR.CODIGO_PRODUTO,
       PR.DESCRICAO, I.QUANTIDADE, I.VALOR_UNITARIO, NVL(I.EXPEDIDO, 0) EXPEDIDO, T.NUMERO_TABELA,
       T.DESCRICAO DESCRICAO_TABELA,
       NORVA_VEN.PKG_ITEM_PEDIDO.CALCULAR_VALOR_TOTAL(I.EXPEDIDO, I.TIPO_UNIDADE_MEDIDA, I.QUANTIDADE_PESO, I.VALOR_UNITARIO,
         I.QUANTIDADE_EXPEDIDO, I.QUANTIDADE, I.PESO_MEDIO_ESTOQUE, PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA, PR.PESO_LIQUIDO,
         0, :V_INDICE_DOLAR, 0, 2) VALOR_TOTAL,
       sum(case when NVL(I.CANCELADO, 0) = 1 then 0
                else NORVA_VEN.PKG_ITEM_PEDIDO.CALCULAR_VALOR_TOTAL(I.EXPEDIDO, I.TIPO_UNIDADE_MEDIDA, I.QUANTIDADE_PESO,
                       I.VALOR_UNITARIO, I.QUANTIDADE_EXPEDIDO, I.QUANTIDADE, I.PESO_MEDIO_ESTOQUE, PR.CODIGO_UNIDADE_PESO,
                       PR.CODIGO_UNIDADE_MEDIDA, PR.PESO_LIQUIDO, 0, :V_INDICE_DOLAR, 0, 2) end) over () VALOR_TOTAL_GERAL_PEDIDO
  from NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.PRODUTO PR, NORVA_VEN.TABELA_PRECO T
 where I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   and PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   and T.SEQUENCIAL_TABELA_PRECO(+) = I.SEQUENCIAL_TABELA_PRECO
 order by I.SEQUENCIAL_ITEM_PEDIDO)SQL";

// The store-network distribution: one row per item of the order with its distribution row's
// Stores and quantities, the stores' names (RAZAO_SOCIAL_1 ... RAZAO_SOCIAL_15 and
// NOME_FANTASIA_1 ... NOME_FANTASIA_50), the total distributed and the item's quantity,
// weight and unit as the grid shows them.
QString TextoDistribuicaoRede()
{
    // One loop fills two lists: the columns to select and the terms of TOTAL_DISTRIBUIDO. Each
    // term needs its NVL, because in Oracle a single null quantity would turn the whole sum into
    // null. The 50 stores are also counted in calculaTotalDistribuido and twice in
    // CriaGradeDistribuicaoRede; a change of the number has to reach all of them.
    QStringList colunas, soma;
    for (int n = 1; n <= 50; ++n) {
        // A single arg(n) fills every %1 of the text, so n = 3 gives "D.CODIGO_CLIENTE_3,
        // D.QUANTIDADE_3".
        colunas << QStringLiteral("D.CODIGO_CLIENTE_%1, D.QUANTIDADE_%1").arg(n);
        soma << QStringLiteral("NVL(D.QUANTIDADE_%1, 0)").arg(n);
        if (n <= 15)
            colunas << QStringLiteral("(select C.RAZAO_SOCIAL from NORVA_FIN.CLIENTE C where C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_%1) RAZAO_SOCIAL_%1").arg(n);
        colunas << QStringLiteral("(select C.NOME_FANTAZIA from NORVA_FIN.CLIENTE C where C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_%1) NOME_FANTASIA_%1").arg(n);
    }
    // Weight and count are derived from each other while the item is not shipped. With an average
    // weight of 2.5, ten units give PESO_ITEM 25 and QUANTIDADE_ITEM 10; an item of 25 by weight
    // gives the same pair. An item of 1 by weight would give 0.4 pieces and is shown as 1. NULLIF
    // turns a zero weight into null, so the division yields null and the case falls to 1 instead
    // of raising an error. The outer join keeps items that have no distribution row yet.
    return QStringLiteral("select /*PRG# 0263*/ I.SEQUENCIAL_ITEM_PEDIDO, D.ID_PEDIDO_DISTRIBUICAO_REDE, PR.CODIGO_PRODUTO, PR.DESCRICAO, I.QUANTIDADE,\n"
                          "       case when NVL(I.EXPEDIDO, 0) = 1 then case when NVL(I.QUANTIDADE_PESO, 0) <> 0 then I.QUANTIDADE_PESO else I.QUANTIDADE end\n"
                          "            when I.TIPO_UNIDADE_MEDIDA = 'U' then I.QUANTIDADE * NVL(NVL(I.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO), 0)\n"
                          "            else NVL(I.QUANTIDADE, 0) end PESO_ITEM,\n"
                          "       case when NVL(I.EXPEDIDO, 0) = 1 then case when NVL(I.QUANTIDADE_EXPEDIDO, 0) <> 0 then I.QUANTIDADE_EXPEDIDO else I.QUANTIDADE end\n"
                          "            when I.TIPO_UNIDADE_MEDIDA = 'U' then NVL(I.QUANTIDADE, 1)\n"
                          "            when I.QUANTIDADE / NULLIF(NVL(NVL(I.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO), 0), 0) >= 1\n"
                          "                 then I.QUANTIDADE / NVL(I.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO)\n"
                          "            else 1 end QUANTIDADE_ITEM,\n"
                          "       decode(I.TIPO_UNIDADE_MEDIDA, 'U', 'UN', 'P', 'KG', I.TIPO_UNIDADE_MEDIDA) TIPO_UNIDADE_MEDIDA,\n       ") +
           colunas.join(QStringLiteral(",\n       ")) + QStringLiteral(",\n       ") + soma.join(QStringLiteral(" + ")) +
           QStringLiteral(" TOTAL_DISTRIBUIDO\n"
                          "  from NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.PRODUTO PR, NORVA_VEN.PEDIDO_DISTRIBUICAO_REDE D\n"
                          " where I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
                          "   and PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
                          "   and D.SEQUENCIAL_ITEM_PEDIDO(+) = I.SEQUENCIAL_ITEM_PEDIDO\n"
                          " order by I.SEQUENCIAL_ITEM_PEDIDO");
}

// The items' modify statement for companies that let a line's commission change: it writes
// the commission and keeps the quantity first keyed, and leaves the client's references,
// the observation, the stock weight, the drawback, the table, the made-to-order mark and
// the shipped quantities as they are.
const char* const kAlteraItemPedidoComissao = R"SQL(update /*PRG#270*/ NORVA_VEN.ITEM_PEDIDO set SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO,
  QUANTIDADE = :QUANTIDADE, QUANTIDADE_ORIGINAL = :QUANTIDADE, VALOR_UNITARIO = :VALOR_UNITARIO,
  VALOR_UNITARIO_TABELA = :VALOR_UNITARIO_TABELA, ACRESCIMO_FINANCEIRO = NVL(:ACRESCIMO_FINANCEIRO, 0), DESCONTO = :DESCONTO,
  TIPO_UNIDADE_MEDIDA = :TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE = :MODO_EMBARQUE, PRECO_CUSTO = :PRECO_CUSTO, EXPEDIDO = :EXPEDIDO_ITEM,
  PESO_MINIMO_EXPEDICAO = :PESO_MINIMO_EXPEDICAO, COMISSAO = :COMISSAO, PERMITE_CARREGAR_PRODUCAO_DIA = :PERMITE_CARREGAR_PRODUCAO_DIA,
  PESO_BRUTO = :PESO_BRUTO, SEQUENCIAL_PRODUTO_FATURAMENTO = :SEQUENCIAL_PRODUTO_FATURAMENTO,
  UNIDADE_MEDIDA_FATURAMENTO = :UNIDADE_MEDIDA_FATURAMENTO, QUANTIDADE_FATURAMENTO = :QUANTIDADE_FATURAMENTO,
  VALOR_UNITARIO_FATURAMENTO = :VALOR_UNITARIO_FATURAMENTO, DESATIVAR_CONTRATO = NVL(:DESATIVAR_CONTRATO, 0),
  ID_ORDEM_VENDA = :ID_ORDEM_VENDA, LIMITE_CREDITO_CLIENTE = :LIMITE_CREDITO_CLIENTE, ID_DESTINO_ABATE = :ID_DESTINO_ABATE,
  PESO_MINIMO_NEGOCIADO = :PESO_MINIMO_NEGOCIADO, VALOR_UNITARIO_MINIMO = :VALOR_UNITARIO_MINIMO, DATA_VALIDADE = :DATA_VALIDADE
 where SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO)SQL";

// The day's other orders of the customer that are not cancelled, valued item by item;
// with a network limit, those of its head office and of every branch of it.
const char* const kPedidosDoDia = R"SQL(select /*PRG#270*/ NVL(sum(round(NVL(I.VALOR_UNITARIO, 0) *
         case when NVL(I.EXPEDIDO, 0) = 1 then
                   case when I.TIPO_UNIDADE_MEDIDA = 'U' and NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'
                             then case when NVL(I.QUANTIDADE_PESO, 0) = 0 then I.QUANTIDADE * PR.PESO_LIQUIDO else I.QUANTIDADE_PESO end
                        when I.TIPO_UNIDADE_MEDIDA = 'U'
                             then case when NVL(I.QUANTIDADE_EXPEDIDO, 0) = 0 then I.QUANTIDADE else I.QUANTIDADE_EXPEDIDO end
                        else case when NVL(I.QUANTIDADE_PESO, 0) = 0 then I.QUANTIDADE else I.QUANTIDADE_PESO end end
              when I.TIPO_UNIDADE_MEDIDA = 'U' and NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG' then I.QUANTIDADE * PR.PESO_LIQUIDO
              else I.QUANTIDADE end, 2)), 0) VALOR_TOTAL
  from NORVA_VEN.PEDIDO P, NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.PRODUTO PR
 where P.SEQUENCIAL_PEDIDO <> :P_SEQUENCIAL_PEDIDO
   and P.SITUACAO <> 'C'
   and trunc(P.DATA_EMISSAO) = :P_DATA_EMISSAO
   and I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
   and PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   and ((NVL(:LIMITE_REDE, 0) <= 0 and P.CODIGO_CLIENTE = :P_CODIGO_CLIENTE)
     or (NVL(:LIMITE_REDE, 0) > 0
         and P.CODIGO_CLIENTE in (select C2.CODIGO_CLIENTE from NORVA_FIN.CLIENTE C, NORVA_FIN.CLIENTE C2
                                   where C.CODIGO_CLIENTE = :P_CODIGO_CLIENTE
                                     and ((C2.CGC_MATRIZ = C.CGC_MATRIZ and C2.CGC <> C.CGC_MATRIZ) or C2.CGC = C.CGC_MATRIZ)))))SQL";
} // namespace

// The stages build on each other: data sources first, because the form description refers to six
// of them by name, then the queries, then the builder that fills the control pointers, then the
// events and the Cria steps that use those pointers. DoCreate comes last, when everything is in
// place.
TF_DigitacaoPedidoDetalhe::TF_DigitacaoPedidoDetalhe(TComponent* owner) : TF_DetailGrid5(owner)
{
    Name(QStringLiteral("F_DigitacaoPedidoDetalhe"));
    // This source, DS_Observacoes and DsQ_Empresa get their data sets in FormShow, because those
    // come from outside this screen. The other six are tied to the screen's own queries further
    // down.
    DS_MainTable = std::make_unique<TDataSource>();
    DS_Observacoes = std::make_unique<TDataSource>();
    DS_Credito_Cliente = std::make_unique<TDataSource>();
    DS_Item_Pedido = std::make_unique<TDataSource>();
    DsQ_Empresa = std::make_unique<TDataSource>();
    DS_LocalEntrega = std::make_unique<TDataSource>();
    DS_ModalidadePadrao = std::make_unique<TDataSource>();
    DS_HistoricoReentrega = std::make_unique<TDataSource>();
    DS_ItemDistribuicaoRede = std::make_unique<TDataSource>();

    // VALOR_TOTAL_GERAL_PEDIDO is a sum over the whole result, repeated on each row, in which a
    // cancelled item counts 0. Items of 100, 50 cancelled and 30 show 130 on all three rows, while
    // VALOR_TOTAL of the cancelled one is still 50.
    Q_Item_Pedido = PreparaNomeada(QStringLiteral("Q_Item_Pedido"), QString::fromUtf8(kItensPedidoDetalhe));
    // An item without a weight counts with its quantity, and the outer NVL gives 0 for an order
    // without items.
    Q_Peso = PreparaNomeada(QStringLiteral("Q_Peso"), QStringLiteral(
        "select /*PRG# 0263*/ NVL(sum(NVL(I.QUANTIDADE_PESO, I.QUANTIDADE)), 0) PESO from NORVA_VEN.ITEM_PEDIDO I\n"
        "where I.SEQUENCIAL_PEDIDO = :sequencial_pedido"));
    Q_Cliente = PreparaNomeada(QStringLiteral("Q_Cliente"), pedido::Txt(pedido::kSqlClienteDetalhe));
    Q_Entidade = PreparaNomeada(QStringLiteral("Q_Entidade"), QStringLiteral(
        "SELECT /*PRG#270*/ ENTIDADE.ID_ENTIDADE FROM NORVA_VEN.ENTIDADE ENTIDADE WHERE ENTIDADE.CODIGO_ENTIDADE = :CODIGO_ENTIDADE"));
    Q_CreditoCliente = PreparaNomeada(QStringLiteral("Q_CreditoCliente"), pedido::Txt(pedido::kSqlCreditoCliente));
    Q_CreditoClienteRPL = PreparaNomeada(QStringLiteral("Q_CreditoClienteRPL"), pedido::Txt(pedido::kSqlCreditoClienteRPL));
    Q_Credito_Cliente = PreparaNomeada(QStringLiteral("Q_Credito_Cliente"), Q_CreditoCliente->SQL.Text());
    Q_Categoria = PreparaNomeada(QStringLiteral("Q_Categoria"), QStringLiteral(
        "select /*PRG#270*/ NVL(BLOQUEIO_POR_LIMITE, 0) BLOQUEIO_POR_LIMITE, NECESSITA_APROVACAO, SUB_OPERACAO,\n"
        "       NVL(GERAR_NOTA_REMESSA, 0) GERAR_NOTA_REMESSA, INFORMAR_QTDE_AUX_MOV_ESTOQUE, UTILIZA_COTA_ESTOQUE\n"
        "  from NORVA_VEN.CATEGORIA_PEDIDO where SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO"));
    // Two switches steer this statement. SEQUENCIAL_LOCAL_ENTREGA 0 lists all delivery places of
    // the client, any other value just that one. LOCAL_ENTREGA 0 blanks the address columns of the
    // place. The outer join keeps the client's own address available when no place is registered.
    Q_LocalEntrega = PreparaNomeada(QStringLiteral("Q_LocalEntrega"), QStringLiteral(
        "select /*PRG#270*/ case when CL.ENDERECO is null then '' else 'Endere\u00e7o: ' || CL.ENDERECO || ' ' || CL.NUMERO end ENDERECO_CLIENTE,\n"
        "       case when CL.BAIRRO is null then '' else 'Bairro: ' || CL.BAIRRO end BAIRRO_CLIENTE,\n"
        "       case when CL.CIDADE is null then '' else 'Cidade: ' || CL.CIDADE end CIDADE_CLIENTE,\n"
        "       case when CL.CEP is null then '' else 'Cep: ' || CL.CEP end CEP_CLIENTE,\n"
        "       case when CL.UF is null then '' else 'UF: ' || CL.UF end UF_CLIENTE,\n"
        "       L.SEQUENCIAL_LOCAL_ENTREGA,\n"
        "       case when :LOCAL_ENTREGA = 0 then null when L.ENDERECO is null then '' else 'Endere\u00e7o: ' || L.ENDERECO || ' ' || L.NUMERO end ENDERECO_LOCAL_ENTREGA,\n"
        "       case when :LOCAL_ENTREGA = 0 then null when L.BAIRRO is null then '' else 'Bairro: ' || L.BAIRRO end BAIRRO_LOCAL_ENTREGA,\n"
        "       case when :LOCAL_ENTREGA = 0 then null when L.CIDADE is null then '' else 'Cidade: ' || L.CIDADE end CIDADE_LOCAL_ENTREGA,\n"
        "       case when :LOCAL_ENTREGA = 0 then null when L.CEP is null then '' else 'Cep: ' || L.CEP end CEP_LOCAL_ENTREGA,\n"
        "       case when :LOCAL_ENTREGA = 0 then null when L.UF is null then '' else 'UF: ' || L.UF end UF_LOCAL_ENTREGA,\n"
        "       NORVA_FIN.PKG_CLIENTE.RETORNA_LOCAL_ENTREGA(CL.CODIGO_CLIENTE, L.SEQUENCIAL_LOCAL_ENTREGA) DESCRICAO_LOCAL_ENTREGA\n"
        "  from NORVA_FIN.CLIENTE CL, NORVA_FIN.LOCAL_ENTREGA L\n"
        " where CL.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
        "   and L.CODIGO_CLIENTE(+) = CL.CODIGO_CLIENTE\n"
        "   and (:SEQUENCIAL_LOCAL_ENTREGA = 0 or L.SEQUENCIAL_LOCAL_ENTREGA = :SEQUENCIAL_LOCAL_ENTREGA)"));
    // P_DATA_EMISSAO is compared with a truncated date, so it must be passed without a time of day
    // or nothing matches. Each item is rounded to two decimals before the sum: three items worth
    // 1.335 add up to 4.02, not to the rounding of 4.005. The order being edited is left out by
    // its key, and its value has to be added by whoever compares the total with a limit.
    Q_Pedidos_Dia = PreparaNomeada(QStringLiteral("Q_Pedidos_Dia"), QString::fromUtf8(kPedidosDoDia));
    Q_HistoricoReentrega = PreparaNomeada(QStringLiteral("Q_HistoricoReentrega"), QStringLiteral(
        "select /*PRG#270*/ CPE.sequencial_romaneio_reentrega Romaneio, B.ID_BOLETIM_OCORRENCIA_DEV Boletim,\n"
        "       M.CODIGO_MOTIVO_DEVOLUCAO_VENDA || ' - ' || M.DESCRICAO motivo_ocorrencia, B.observacao, B.usuario, B.data\n"
        "  from NORVA_VEN.BOLETIM_OCORRENCIA_DEV B, NORVA_VEN.MOTIVO_DEVOLUCAO_VENDA M, NORVA_VEN.CONTROLE_PEDIDO_ENTREGAS CPE\n"
        " where B.SEQUENCIAL_PEDIDO = :sequencial_pedido\n"
        "   and B.operacao = 'R'\n"
        "   and M.CODIGO_MOTIVO_DEVOLUCAO_VENDA = B.CODIGO_MOTIVO_DEVOLUCAO_VENDA\n"
        "   and CPE.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO\n"
        "   and CPE.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV\n"
        " order by B.data desc, B.ID_BOLETIM_OCORRENCIA_DEV"));
    // The first half lists the modalities other than the client's own and flags the company's
    // default; the second adds the client's own, flagged as default and with his freight charge.
    // Excluding it from the first half keeps it from appearing twice. The NVL to -1 is needed for
    // a client without a modality, since a comparison with null would drop all rows of that half.
    // Defaults sort first.
    Q_ModalidadePadrao = PreparaNomeada(QStringLiteral("Q_ModalidadePadrao"), QStringLiteral(
        "select /*PRG#270*/ X.CODIGO_MODALIDADE_FRETE, X.DESC_MODALIDADE, X.PADRAO, X.COBRAR_FRETE_VENDA from (\n"
        "select M.CODIGO_MODALIDADE_FRETE, SUBSTR(M.CODIGO_MODALIDADE_FRETE || ' - ' || M.DESCRICAO, 1, 120) DESC_MODALIDADE,\n"
        "       case when M.CODIGO_MODALIDADE_FRETE = P.FRETE_PADRAO then 1 else 0 end PADRAO, 0 COBRAR_FRETE_VENDA\n"
        "  from NORVA_FIS.MODALIDADE_FRETE_NFE M, NORVA_VEN.PARAMETROS P, NORVA_FIN.CLIENTE C\n"
        " where P.CODIGO_EMPRESA = :CODIGO_EMPRESA and C.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
        "   and M.CODIGO_MODALIDADE_FRETE <> NVL(C.CODIGO_MODALIDADE_FRETE, -1)\n"
        "   and (SUBSTR(NVL(P.VERSAO_XML_NFE, '4'), 1, 1) >= '4' or M.CODIGO_MODALIDADE_FRETE not in (3, 4))\n"
        "union all\n"
        "select M.CODIGO_MODALIDADE_FRETE, SUBSTR(M.CODIGO_MODALIDADE_FRETE || ' - ' || M.DESCRICAO, 1, 120) DESC_MODALIDADE,\n"
        "       1 PADRAO, NVL(C.COBRAR_FRETE_VENDA, 0) COBRAR_FRETE_VENDA\n"
        "  from NORVA_FIS.MODALIDADE_FRETE_NFE M, NORVA_FIN.CLIENTE C, NORVA_VEN.PARAMETROS P\n"
        " where C.CODIGO_CLIENTE = :CODIGO_CLIENTE and P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "   and M.CODIGO_MODALIDADE_FRETE = C.CODIGO_MODALIDADE_FRETE\n"
        "   and (SUBSTR(NVL(P.VERSAO_XML_NFE, '4'), 1, 1) >= '4' or M.CODIGO_MODALIDADE_FRETE not in (3, 4))) X\n"
        " order by X.PADRAO desc, X.CODIGO_MODALIDADE_FRETE"));
    Q_VerificaTabelaPrecoCliente = PreparaNomeada(QStringLiteral("Q_VerificaTabelaPrecoCliente"), QStringLiteral(
        "select /*PRG#270*/ T.descricao \"Descri\u00e7\u00e3o\", T.Numero_Tabela \"N\u00famero\", T.descricao, T.sequencial_tabela_preco,\n"
        "       T.numero_tabela, T.variacao_unidade_vendida, T.tipo_qtde_negociada\n"
        "  from NORVA_VEN.TABELA_PRECO T, NORVA_FIN.CLIENTE_TABELA_PRECO cl\n"
        " where cl.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO\n"
        "   and cl.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
        " order by T.Numero_Tabela"));
    Q_ItemDistribuicaoRede = PreparaNomeada(QStringLiteral("Q_ItemDistribuicaoRede"), TextoDistribuicaoRede());
    // The max in the subquery guarantees a single value even with several permission rows for the
    // user, and NVL turns no row at all into 0, that is, no right to ask for credit.
    Q_ValidaBotaoSolicitaCredito = PreparaNomeada(QStringLiteral("Q_ValidaBotaoSolicitaCredito"), QStringLiteral(
        "select /*PRG# 0263*/ NVL(P.ATIVAR_CONTROLE_ANALI_CREDITO, 0) ATIVAR_CONTROLE_ANALI_CREDITO,\n"
        "       NVL((select max(A.SOLICITAR_CREDITO) from NORVA_VEN.PERMISSAO_ANALISE_CREDITO A where A.USUARIO = USER), 0) SOLICITAR_CREDITO\n"
        "  from NORVA_VEN.PARAMETROS P where P.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    // DefineAtualizacaoItens takes just the text of this query and copies it into the update
    // object of the items.
    Q_UpdateItemPedido = PreparaNomeada(QStringLiteral("Q_UpdateItemPedido"), QString::fromUtf8(kAlteraItemPedidoComissao));
    // Deletes the order's items, not the order's own row.
    Q_ExcluirPedido = PreparaNomeada(QStringLiteral("Q_ExcluirPedido"), QStringLiteral(
        "delete /*PRG# 0263*/ from NORVA_VEN.ITEM_PEDIDO where SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"));
    // P_ATUALIZOU goes in and comes back, so it needs a value before the call and can be read
    // after it.
    prcAtualizaHistCreditoCliente = std::make_unique<TStoredProc>(kDataBase);
    prcAtualizaHistCreditoCliente->StoredProcName(QStringLiteral("NORVA_VEN.ATUALIZA_HIST_CREDITO_CLIENTE"));
    prcAtualizaHistCreditoCliente->Params.CreateParam(ftFloat, QStringLiteral("P_CODIGO_CLIENTE"), ptInput);
    prcAtualizaHistCreditoCliente->Params.CreateParam(ftFloat, QStringLiteral("P_EMPRESA_LOCAL"), ptInput);
    prcAtualizaHistCreditoCliente->Params.CreateParam(ftFloat, QStringLiteral("P_ATUALIZOU"), ptInputOutput);
    DS_Credito_Cliente->DataSet(Q_Credito_Cliente.get());
    DS_Item_Pedido->DataSet(Q_Item_Pedido.get());
    DS_LocalEntrega->DataSet(Q_LocalEntrega.get());
    DS_ModalidadePadrao->DataSet(Q_ModalidadePadrao.get());
    DS_HistoricoReentrega->DataSet(Q_HistoricoReentrega.get());
    DS_ItemDistribuicaoRede->DataSet(Q_ItemDistribuicaoRede.get());
    // The wait, in milliseconds, blocks the calling thread. As a member function object it can be
    // replaced, so that code that waits can run without the delay.
    Espera = [](int ms) { QThread::msleep(ms); };

    // These data sources are members of the screen and not created from the description, so the
    // builder receives a table that resolves the names the description uses. Each BIND_MEMBER
    // below fills a control pointer, and nothing may use those pointers before this statement is
    // complete.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoDigitacaoPedidoDetalhe), QStringLiteral("orders/U_DigitacaoPedidoDetalhe.dfm"),
                 {{QStringLiteral("DS_MainTable"), DS_MainTable.get()},
                  {QStringLiteral("DS_Observacoes"), DS_Observacoes.get()},
                  {QStringLiteral("DS_Credito_Cliente"), DS_Credito_Cliente.get()},
                  {QStringLiteral("DS_Item_Pedido"), DS_Item_Pedido.get()},
                  {QStringLiteral("DsQ_Empresa"), DsQ_Empresa.get()},
                  {QStringLiteral("DS_HistoricoReentrega"), DS_HistoricoReentrega.get()}})
        .BIND_MEMBER(pnlCabecalho)
        .BIND_MEMBER(Panel_AgenteCliente)
        .BIND_MEMBER(DBEdit1)
        .BIND_MEMBER(b_representante)
        .BIND_MEMBER(DBEdit4)
        .BIND_MEMBER(B_Cliente)
        .BIND_MEMBER(Panel_EquipeVenda)
        .BIND_MEMBER(dbEquipeVenda)
        .BIND_MEMBER(Panel_Secao)
        .BIND_MEMBER(DBEdit9)
        .BIND_MEMBER(DBEdit3)
        .BIND_MEMBER(B_Categoria)
        .BIND_MEMBER(DBEdit5)
        .BIND_MEMBER(B_TabelaPreco)
        .BIND_MEMBER(DBEdit6)
        .BIND_MEMBER(B_CondicaoPagamento)
        .BIND_MEMBER(DBEdit11)
        .BIND_MEMBER(B_EspeciePagamento)
        .BIND_MEMBER(DBEdit12)
        .BIND_MEMBER(CheckBox1)
        .BIND_MEMBER(AdrockDBDateTimeEdit1)
        .BIND_MEMBER(pnlNotaDevolucao)
        .BIND_MEMBER(DBNotaDevolucao)
        .BIND_MEMBER(pnlNumeroReservado)
        .BIND_MEMBER(pnlOrdem)
        .BIND_MEMBER(gbSituacaoCliente)
        .BIND_MEMBER(Label20)
        .BIND_MEMBER(pnlVencimentos)
        .BIND_MEMBER(pnlCartao)
        .BIND_MEMBER(B_SolicitaCredito)
        .BIND_MEMBER(gbConsultaSefaz)
        .BIND_MEMBER(txtSituacaoConsultaSefaz)
        .BIND_MEMBER(btnHabilitaPedido)
        .BIND_MEMBER(ckbDistribuicaoRede)
        .BIND_MEMBER(PageControl1)
        .BIND_MEMBER(Tab_Produto)
        .BIND_MEMBER(TabSheet1)
        .BIND_MEMBER(Tab_Exp)
        .BIND_MEMBER(tabRemessaContaOrdem)
        .BIND_MEMBER(TabFretes)
        .BIND_MEMBER(tabDistribuicaoRede)
        .BIND_MEMBER(B_Adiciona)
        .BIND_MEMBER(B_Altera)
        .BIND_MEMBER(B_Exclui)
        .BIND_MEMBER(cxGridItens)
        .BIND_MEMBER(cxGridItensDBTV)
        .BIND_MEMBER(pnlObservacoes)
        .BIND_MEMBER(gbObsPedido)
        .BIND_MEMBER(gbObsCorpoNota)
        .BIND_MEMBER(gbObsExpedicao)
        .BIND_MEMBER(Panel_Abaixo_DbEdits)
        .BIND_MEMBER(Panel7)
        .BIND_MEMBER(Panel_Agente_Cliente)
        .BIND_MEMBER(Panel_Categoria_Tabela_Condi_Esp)
        .BIND_MEMBER(Panel4)
        .BIND_MEMBER(pnlDataEntrega)
        .BIND_MEMBER(b_EquipeVenda)
        .BIND_MEMBER(b_secao)
        .BIND_MEMBER(b_nota_dev)
        .BIND_MEMBER(Tab_LocalEntrega)
        .BIND_MEMBER(tabComissao)
        .BIND_MEMBER(DBEdit2)
        .BIND_MEMBER(DBEdit7)
        .BIND_MEMBER(DBEdit8)
        .BIND_MEMBER(Label14)
        .BIND_MEMBER(Label19)
        .BIND_MEMBER(Label15)
        .BIND_MEMBER(Label21)
        .BIND_MEMBER(Label16)
        .BIND_MEMBER(Label22)
        .BIND_MEMBER(Label34)
        .BIND_MEMBER(check_enderecoprincipal)
        .BIND_MEMBER(check_outro)
        .BIND_MEMBER(DBLookupComboBox2)
        .BIND_MEMBER(B_Local_Entrega)
        .BIND_MEMBER(lb_bairro_local_entrega)
        .BIND_MEMBER(lb_cidade_local_entrega)
        .BIND_MEMBER(lb_cep_local_entrega)
        .BIND_MEMBER(lb_uf_local_entrega)
        .BIND_MEMBER(edtValorFrete)
        .BIND_MEMBER(dblkModalidadeFrete)
        .BIND_MEMBER(chkCobrarFrete)
        .BIND_MEMBER(DBEdit14)
        .BIND_MEMBER(b_porto)
        .BIND_MEMBER(DBEdit15)
        .BIND_MEMBER(SpeedButton4)
        .BIND_MEMBER(tabRemessaContaOrdemPanelSituacaoSEFAZ)
        .BIND_MEMBER(gbObsFaturamento)
        .BIND_MEMBER(btnListaCortesProdutos)
        .BIND_MEMBER(btnCortarProdutoPedido)
        .BIND_MEMBER(gbAdicionaItensBO)
        .BIND_MEMBER(B_AdicionaItens)
        .BIND_MEMBER(btnLiberarPrecoVenda)
        .BIND_MEMBER(gbQtdeNegociadaMixProduto)
        .BIND_MEMBER(edtQuantidadePrevista)
        .BIND_MEMBER(btnCalcular)
        .BIND_MEMBER(pnlMensagemGrid)
        .BIND_MEMBER(btnSituacaoPagamento)
        .BIND_MEMBER(btnAtualizaLimiteCredito)
        .BIND_MEMBER(b_Composicao)
        .BIND_MEMBER(B_FecharPedido)
        .BIND_MEMBER(txtSituacaoPedido)
        .BIND_MEMBER(cxGridDistribuicaoRede)
        .BIND_MEMBER(cxGridDistribuicaoRedeDBBTV)
        .BIND_MEMBER(cxGridComissao)
        .BIND_MEMBER(cxGridComissaoDBTV)
        .BIND_MEMBER(btnDestinos);
    // The four extra entries of PopupMenu2 are created here and not in the description.
    // ConfiguraCortes shows or hides the two about cuts at each opening, and
    // OcultaBoletimOcorrencia hides the other two.
    ListadeCortesdeProdutos1 = CriaItemMenu(*this, PopupMenu2, QStringLiteral("ListadeCortesdeProdutos1"),
                                            QStringLiteral("Lista de Cortes de Produtos"), QString());
    CortarProduto1 = CriaItemMenu(*this, PopupMenu2, QStringLiteral("CortarProduto1"), QStringLiteral("Cortar Produto"), QString());
    IncluirProdutoBoletimOcorrencia1 = CriaItemMenu(*this, PopupMenu2, QStringLiteral("IncluirProdutoBoletimOcorrencia1"),
                                                    QStringLiteral("Incluir Produto do Boletim Ocorrência"), QString());
    IncluirProdutoComposicao1 = CriaItemMenu(*this, PopupMenu2, QStringLiteral("IncluirProdutoComposicao1"),
                                             QStringLiteral("Incluir Produto Composição"), QString());
    CriaGradeDistribuicaoRede();
    // The panel's rows in order; the balances of the two columns are dbSaldoC and dbSaldoR.
    for (const char* c : {"dbtCliente_VALOR_CREDITO_TOTAL", "dbtCliente_VALOR_TOLERANCIA_CTG", "dbtCliente_VALOR_DEBITO_FINANCEIRO",
                          "dbtCliente_VALOR_DEBITO_PED_EXIBICAO", "dbSaldoC", "dbtCliente_VALOR_LIMITE_PEDIDO"})
        ValoresCreditoCliente.push_back(Find<TControl>(QString::fromLatin1(c)));
    // Six entries in the same row order as the client's list above, so equal positions in both
    // lists belong to the same line of the panel. A row added to one needs its partner in the
    // other.
    for (const char* c : {"dbtRede_VALOR_CREDITO_TOTAL", "dbtRede_VALOR_TOLERANCIA_CTG", "dbtRede_VALOR_DEBITO_FINANCEIRO",
                          "dbtRede_VALOR_DEBITO_PED_EXIBICAO", "dbSaldoR", "dbtRede_VALOR_LIMITE_PEDIDO_REDE"})
        ValoresCreditoRede.push_back(Find<TControl>(QString::fromLatin1(c)));

    // The handlers are attached only now, with the control pointers filled, so events raised while
    // the description was being loaded do not reach them.
    B_Cliente->OnClick = [this](TObject* s) { B_ClienteClick(s); };
    B_Categoria->OnClick = [this](TObject* s) { B_CategoriaClick(s); };
    B_TabelaPreco->OnClick = [this](TObject* s) { B_TabelaPrecoClick(s); };
    B_CondicaoPagamento->OnClick = [this](TObject* s) { B_CondicaoPagamentoClick(s); };
    B_EspeciePagamento->OnClick = [this](TObject* s) { B_EspeciePagamentoClick(s); };
    DBEdit4->OnExit = [this](TObject* s) { DBEdit4Exit(s); };
    DBEdit4->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit4KeyDown(s, k, sh); };
    DBEdit6->OnExit = [this](TObject* s) { DBEdit6Exit(s); };
    DBEdit3->OnExit = [this](TObject* s) { DBEdit3Exit(s); };
    DBEdit5->OnExit = [this](TObject* s) { DBEdit5Exit(s); };
    DBEdit11->OnExit = [this](TObject* s) { DBEdit11Exit(s); };
    DBEdit3->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit3KeyDown(s, k, sh); };
    DBEdit5->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit5KeyDown(s, k, sh); };
    DBEdit6->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit6KeyDown(s, k, sh); };
    DBEdit11->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit11KeyDown(s, k, sh); };
    DBEdit12->OnExit = [this](TObject* s) { DBEdit12Exit(s); };
    DBEdit12->MaxLength(15);
    CheckBox1->OnClick = [this](TObject* s) { CheckBox1Click(s); };
    // Agent, customer and sales team.
    b_representante->OnClick = [this](TObject* s) { b_representanteClick(s); };
    DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
    DBEdit1->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit1KeyDown(s, k, sh); };
    DBEdit4->OnEnter = [this](TObject* s) { DBEdit4Enter(s); };
    b_EquipeVenda->OnClick = [this](TObject* s) { b_EquipeVendaClick(s); };
    dbEquipeVenda->OnExit = [this](TObject* s) { dbEquipeVendaExit(s); };
    dbEquipeVenda->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { dbEquipeVendaKeyDown(s, k, sh); };
    // Fires on each opening of Q_Cliente, which includes the one ExibePedidoAberto makes during
    // FormShow.
    Q_Cliente->AfterOpen = [this](TDataSet* d) { Q_ClienteAfterOpen(d); };
    // Delivery, section, port, remittance.
    AdrockDBDateTimeEdit1->OnEnter = [this](TObject* s) { AdrockDBDateTimeEdit1Enter(s); };
    AdrockDBDateTimeEdit1->OnExit = [this](TObject* s) { AdrockDBDateTimeEdit1Exit(s); };
    AdrockDBDateTimeEdit1->OnChange = [this](TObject* s) { AdrockDBDateTimeEdit1PropertiesChange(s); };
    check_enderecoprincipal->OnClick = [this](TObject* s) { check_enderecoprincipalClick(s); };
    check_outro->OnClick = [this](TObject* s) { check_outroClick(s); };
    B_Local_Entrega->OnClick = [this](TObject* s) { B_Local_EntregaClick(s); };
    DBLookupComboBox2->OnCloseUp = [this](TObject* s) { DBLookupComboBox2CloseUp(s); };
    DBLookupComboBox2->OnExit = [this](TObject* s) { DBLookupComboBox2Exit(s); };
    // The list side comes from the delivery places, the stored side from the order: picking a row
    // puts its SEQUENCIAL_LOCAL_ENTREGA into the order's field of the same name.
    DBLookupComboBox2->ListSource(DS_LocalEntrega.get());
    DBLookupComboBox2->KeyField(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"));
    DBLookupComboBox2->ListField(QStringLiteral("ENDERECO_LOCAL_ENTREGA"));
    DBLookupComboBox2->DataSource(DS_MainTable.get());
    DBLookupComboBox2->DataField(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"));
    Q_HistoricoReentrega->BeforeOpen = [this](TDataSet* d) { Q_HistoricoReentregaBeforeOpen(d); };
    b_secao->OnClick = [this](TObject* s) { b_secaoClick(s); };
    DBEdit9->OnExit = [this](TObject* s) { DBEdit9Exit(s); };
    DBEdit9->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit9KeyDown(s, k, sh); };
    b_porto->OnClick = [this](TObject* s) { b_portoClick(s); };
    DBEdit14->OnExit = [this](TObject* s) { DBEdit14Exit(s); };
    DBEdit14->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit14KeyDown(s, k, sh); };
    SpeedButton4->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
    DBEdit15->OnExit = [this](TObject* s) { DBEdit15Exit(s); };
    DBEdit15->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit15KeyDown(s, k, sh); };
    // Freight and the credit request.
    dblkModalidadeFrete->ListSource(DS_ModalidadePadrao.get());
    dblkModalidadeFrete->KeyField(QStringLiteral("CODIGO_MODALIDADE_FRETE"));
    dblkModalidadeFrete->ListField(QStringLiteral("DESC_MODALIDADE"));
    dblkModalidadeFrete->DataSource(DS_MainTable.get());
    dblkModalidadeFrete->DataField(QStringLiteral("CODIGO_MODALIDADE_FRETE"));
    dblkModalidadeFrete->OnCloseUp = [this](TObject* s) { dblkModalidadeFreteCloseUp(s); };
    chkCobrarFrete->ValueChecked = QStringLiteral("1");
    chkCobrarFrete->ValueUnchecked = QStringLiteral("0");
    chkCobrarFrete->OnClick = [this](TObject* s) { cxDBCheckBox1PropertiesChange(s); };
    B_SolicitaCredito->OnClick = [this](TObject* s) { B_SolicitaCreditoClick(s); };
    // Runs each time the category query opens, so whatever follows from the category is refreshed
    // by reopening it.
    Q_Categoria->AfterOpen = [this](TDataSet* d) { Q_CategoriaAfterOpen(d); };
    btnHabilitaPedido->OnClick = [this](TObject* s) { btnHabilitaPedidoClick(s); };
    B_FecharPedido->OnClick = [this](TObject* s) { B_FecharPedidoClick(s); };
    OnCloseQuery = [this](TObject* s, bool& podeFechar) { FormCloseQuery(s, podeFechar); };
    CriaItensPedido();
    CriaSituacaoPedido();
    CriaMixProduto();
    CriaLinkCartao();
    CriaComissaoItens();
    CriaComandosCortes();
    CriaEventosGradeItens();
    CriaRefaturamento();
    DoCreate();
}

TF_DigitacaoPedidoDetalhe::~TF_DigitacaoPedidoDetalhe()
{
    BeforeDestruction();
    // The browser's pointer is cleared only while it still names this screen. Another detail
    // screen that showed in the meantime has put its own address there and must keep it. The
    // browser itself may already be gone, hence get() with a test and not Pedidos(), which would
    // throw inside a destructor.
    if (TF_DigitacaoPedido* b = F_DigitacaoPedido.get(); b && b->Detalhe == this) b->Detalhe = nullptr;
    // The data-aware controls go with the form; their sources must not outlive their sets.
    for (TDataSource* ds : {DS_MainTable.get(), DS_Observacoes.get(), DS_Credito_Cliente.get(), DS_Item_Pedido.get(), DsQ_Empresa.get(),
                            DS_LocalEntrega.get(), DS_ModalidadePadrao.get(), DS_HistoricoReentrega.get(), DS_ItemDistribuicaoRede.get()})
        ds->DataSet(nullptr);
}

// Throws when the order browser is not open, so callers get a reference and need no null test. The
// reference is good only while the browser exists.
TF_DigitacaoPedido& TF_DigitacaoPedidoDetalhe::Pedidos() const
{
    TF_DigitacaoPedido* b = F_DigitacaoPedido.get();
    if (!b) throw Exception(QStringLiteral("A tela de pedidos não está aberta."));
    return *b;
}

bool TF_DigitacaoPedidoDetalhe::Inserindo() const { return MainTable && MainTable->State() == dsInsert; }
// An order being inserted counts as being edited too, so Inserindo() implies Editando(). Without a
// MainTable both answer false.
bool TF_DigitacaoPedidoDetalhe::Editando() const
{
    return MainTable && (MainTable->State() == dsEdit || MainTable->State() == dsInsert);
}

// Keeps the colour in step with the enabled state, so a locked field looks locked. botao may be
// null for a field that has no search button or whose button follows another rule.
void TF_DigitacaoPedidoDetalhe::HabilitaCampo(TWinControl* campo, TControl* botao, bool habilita)
{
    campo->Enabled(habilita);
    campo->Color(habilita ? clWindow : clMenu);
    if (botao) botao->Enabled(habilita);
}

// ---------------------------------------------------------------- opening

void TF_DigitacaoPedidoDetalhe::FormShow(TObject* Sender)
{
    TF_DigitacaoPedido& b = Pedidos();
    // The browser learns which detail screen is current here, at each showing; the destructor
    // takes the pointer back.
    b.Detalhe = this;
    // Q_Parametros has to be open before the steps below, several of which read the company's
    // parameters from it without testing.
    if (!b.Q_Parametros->Active()) b.AbreParametrosEmpresa();
    DS_MainTable->DataSet(MainTable);
    DS_Observacoes->DataSet(b.Q_Observacoes.get());
    DsQ_Empresa->DataSet(b.Q_Empresa.get());
    TQuery& p = Pedido();
    // Read once, before the base class opening runs; the branches of this method that receive novo
    // all go by this reading.
    const bool novo = Inserindo();

    // The record editor's opening; the observations are posted inside the save.
    TF_DetailGrid5::FormShow(Sender);
    // AbreObservacoesPedido leaves the observations in edit, and this posts them together with the
    // order. The state test is needed because posting a data set that is not being edited raises
    // an error. The lambda holds the browser by reference, so the browser has to stay open for as
    // long as this screen can save.
    OnCommit = [&b](uint8_t acao) {
        if (acao == 0 && b.Q_Observacoes->State() == dsEdit) b.Q_Observacoes->Post();
    };
    // The company's made-to-order production, the price table's columns, the credit query.
    vProducaoSobEncomenda = b.Q_Empresa->Active() && NumeroCampo(*b.Q_Empresa, QStringLiteral("UTILIZA_PRODUCAO_ENCOMENDA")) == 1;
    ColunasTabelaPreco();
    // Puts the plain credit statement back at each opening, so a text exchanged while the screen
    // was in use does not carry over to the next order.
    Q_Credito_Cliente->SQL.Text(Q_CreditoCliente->SQL.Text());
    // The order's notes and the dollar index.
    AbreObservacoesPedido();
    ValidaIndiceDolar();
    IniciaIndicadoresAbertura();
    // The pages by the order's export, category, items, cuts and notes.
    if (!novo) ExibeAbaExportacao();
    configuraAbasCategoria();
    DefineAtualizacaoItens();
    ConfiguraCortes();
    LarguraObservacoes();
    // The opening's parameters, and the customer as the order opened with it.
    LeParametrosAbertura();
    vcodClienteAntigo = NumeroCampo(p, QStringLiteral("CODIGO_ENTIDADE_CLIENTE"));
    v_UF_Cliente = TextoCampo(p, QStringLiteral("UF"));
    pnlOrdem->Visible(b.vGerarRomaneioPedido == 0);
    IniciaIndicadoresEntrada();
    Panel_Secao->Visible(false);
    ExibePedidoAberto(novo);
    // The delivery place, the customer's credit, the items and the payment species.
    ExibeLocalEntregaPedido();
    vExecutouAtualizacaoLimiteCredCliente = false;
    AtualizaSituacaoCredito();
    AbreItensPedido();
    sair = false;
    if (!novo) LeEspeciePagamentoCliente();
    // The delivery date and the customer's state at SEFAZ.
    CheckBox1->Checked(!p.FieldByName(QStringLiteral("DATA_ENTREGA")).IsNull());
    habilitaDataEntrega();
    btnHabilitaPedido->Enabled(TextoCampo(p, QStringLiteral("SITUACAO_SINTEGRA")) == QStringLiteral("N"));
    txtSituacaoConsultaSefaz->Caption(TextoCampo(p, QStringLiteral("DESCRICAO_SITUACAO_SINTEGRA")));
    ExibeFretePedido();
    // Item buttons, the user as representative, the header fields.
    if (LeConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).ToString() != QStringLiteral("METODO_C")) HabilitaBotoesItens();
    // Has to stand between two steps: it reads vFiltro_digitacao_pedido, set by
    // LeParametrosAbertura, and it sets vRepresentanteDigitando and vTipoRepresentante, which
    // HabilitaAgenteECliente uses right after.
    RepresentanteConectado();
    TabFretes->TabVisible(true);
    HabilitaAgenteECliente(novo);
    // Opening an item stays possible even where HabilitaBotoesItens has just left adding and
    // deleting off; habilitaTelaSituacao further down still has the last word.
    B_Altera->Enabled(true);
    OcultaBoletimOcorrencia();
    ExibeConsultaSefaz();
    AjustaPainelSituacaoCliente();
    Q_Item_Pedido->First();
    // The items' limits and the return invoice.
    LeLimitesItens();
    ExibeNotaDevolucao(novo);
    if (TF_DigitacaoPedido::PedidoSomenteVisualizacao()) ConfiguraSomenteVisualizacao();
    // An order of a transfer order is only viewed; the user's right to release
    // prices, the columns of tables varying by units sold, the minimum prices.
    verificaOrdemTransferencia(NumeroCampo(p, QStringLiteral("SEQUENCIAL_PEDIDO")));
    bloqueiaPedidoTransferencia();
    atualizaMixProduto();
    ExibeLiberacaoPrecoVenda();
    atualizaPrecoMinimo();
    ExibeDistribuicaoRede();
    // The screen by the order's state, after every other enablement of the
    // opening, the freight modality, its charge and the header's height.
    habilitaTelaSituacao();
    atualizaCorSituacaoPedido();
    if (Editando()) PropoeEquipeVenda(NumeroCampo(p, QStringLiteral("CODIGO_REPRESENTANTE")));
    buscaModalidadeFretePadrao();
    // The box of "Cobrar Frete do Cliente" stands on the right of its caption.
    chkCobrarFrete->Widget()->setLayoutDirection(Qt::RightToLeft);
    // Called directly, as if the user had just closed the list, so that the freight controls
    // follow the modality chosen by the line above the layout change.
    dblkModalidadeFreteCloseUp(dblkModalidadeFrete);
    ajustaPaineis();
    ExibeSolicitacaoCredito();
    // Payment species looked up by the company are never typed.
    if (NumeroCampo(*b.Q_Parametros, QStringLiteral("busca_especie_cobranca_venda")) == 1) HabilitaCampo(DBEdit11, B_EspeciePagamento, false);
    // The customer's order number of a copied order whose invoice is not authorised.
    if (permiteAlterarPedidoCliente()) {
        // Stands after habilitaTelaSituacao so that this single field can be opened on an order
        // whose other fields the state has locked.
        DBEdit12->ReadOnly(false);
        DBEdit12->Enabled(true);
    }
    // The products' page, the card panel, the customer's state and the stock quota.
    PageControl1->ActivePage(Tab_Produto);
    pnlCartao->Visible(TextoCampo(p, QStringLiteral("TIPO_ESPECIE_COBRANCA")) == QStringLiteral("CT"));
    AjustaPainelSituacaoCliente();
    vValidarCotaEstoqueComercial = NumeroCampo(p, QStringLiteral("UTILIZA_COTA_ESTOQUE")) == 1;
    ExibeHistoricoReentrega();
    HabilitaObservacoes();
}

// The order's observations, in edit.
void TF_DigitacaoPedidoDetalhe::AbreObservacoesPedido()
{
    TF_DigitacaoPedido& b = Pedidos();
    b.Q_Observacoes->Close();
    b.Q_Observacoes->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(NumeroCampo(Pedido(), QStringLiteral("SEQUENCIAL_PEDIDO")));
    b.Q_Observacoes->Open();
    // Left in edit so that the memos accept typing at once; the test avoids a second Edit on a row
    // that is already being edited.
    if (b.Q_Observacoes->State() != dsEdit) b.Q_Observacoes->Edit();
}

// The opening's flags and the browser's negotiated-mix flags.
void TF_DigitacaoPedidoDetalhe::IniciaIndicadoresAbertura()
{
    TF_DigitacaoPedido& b = Pedidos();
    TQuery& p = Pedido();
    vExigeInfPedidoCompraXML = 0;
    vExigeInfQtdeAuxiliar = 0;
    GravandoPedido = false;
    permiteFechar = true;
    exibeMensagem = true;
    // Both flags of the browser require a price table that varies by units sold. Then "P" turns on
    // the quantity negotiated for the product mix and "I" the one per item, so at most one of them
    // is on. They live in the browser and are set again at each opening, which keeps the previous
    // order's choice from staying.
    const bool mix = NumeroCampo(p, QStringLiteral("VARIACAO_UNIDADE_VENDIDA")) == 1;
    b.vExibirQtdeNegociadaMixProduto = mix && TextoCampo(p, QStringLiteral("TIPO_QTDE_NEGOCIADA")) == QStringLiteral("P");
    b.vQtdeNegociadaPorItem = mix && TextoCampo(p, QStringLiteral("TIPO_QTDE_NEGOCIADA")) == QStringLiteral("I");
}

// The client's state on a change: a foreign client shows the export tab.
void TF_DigitacaoPedidoDetalhe::ExibeAbaExportacao()
{
    // The client's row is found by the number the client field shows.
    const QString mostrado = DBEdit4->Text().trimmed();
    vUf_Cliente = BuscaValor(QStringLiteral("NORVA_FIN.CLIENTE"), QStringLiteral("UF"), QStringLiteral("CODIGO_CLIENTE"), QString(),
                             mostrado.isEmpty() ? Variant(Null) : Variant(mostrado.toDouble()))
                      .ToString();
    Tab_Exp->TabVisible(vUf_Cliente == QStringLiteral("EX"));
}

// Company parameters and configuration.
void TF_DigitacaoPedidoDetalhe::LeParametrosAbertura()
{
    const Variant empresa = Variant(NumeroCampo(Pedido(), QStringLiteral("CODIGO_EMPRESA")));
    // Looks up one column of the company's parameter row. The order's own company is used, not the
    // one the user is logged into, so an order of another company opens under that company's
    // rules.
    const auto parametro = [&](const char* coluna) {
        return BuscaValor(QStringLiteral("NORVA_VEN.PARAMETROS"), QString::fromLatin1(coluna), QStringLiteral("CODIGO_EMPRESA"),
                          QString(), empresa);
    };
    const Variant filtroCategoria = parametro("FILTRO_CATEGORIA_PEDIDO");
    // An unset filter becomes 0 here, because the member is a plain int that cannot hold a null.
    vFiltroCategoriaVenda = filtroCategoria.IsNullOrEmpty() ? 0 : int(filtroCategoria.ToDouble());
    vFiltro_digitacao_pedido = parametro("FILTRO_DIGITACAO_PEDIDO").ToString();
    vCota_Estoque_Segmentar = parametro("COTA_ESTOQUE_SEGMENTAR").ToString();
    Panel_EquipeVenda->Visible(vFiltro_digitacao_pedido == QStringLiteral("E"));
    // Entry starts at the sales team when its panel is shown and at the agent otherwise, so the
    // panel's visibility has to be set first, as the line above does.
    FirstTabField = Panel_EquipeVenda->Visible() ? static_cast<TWinControl*>(dbEquipeVenda) : DBEdit1;
    pnlNumeroReservado->Visible(false);
    vUtilizaReplicacaoDados = LeConfiguracao(QStringLiteral("utiliza_replicacao_dados"));
    // Gives an absent setting the number 0, so that later code can compare it as a number without
    // testing for null.
    if (vUtilizaReplicacaoDados.IsNull()) vUtilizaReplicacaoDados = 0.0;
    vUtilizaLimiteCreditoRpl = parametro("UTILIZA_LIMITE_CREDITO_RPL");
}

// Entry flags; a billed or copied order keeps its category.
void TF_DigitacaoPedidoDetalhe::IniciaIndicadoresEntrada()
{
    TQuery& p = Pedido();
    // The header checks start as failed, also for an order opened for change; each field has to
    // pass its own check to set its flag again.
    modifica_item = inseriu = Agente_OK = Cliente_OK = Categoria_OK = TabelaPreco_OK = CondicaoPagamento_OK =
        EspeciePagamento_OK = Secao_OK = false;
    // These two concern only some orders, so they start as passed and do not hold the header back.
    // ExibeNotaDevolucao sets the first to false when the order carries a return note.
    NotaDevolucao_Ok = QuantidadePrevista_OK = true;
    // Only under layout 3 does the delivery date start as unchecked and so become a condition for
    // a complete header.
    DataEntrega_OK = NumeroCampo(*Pedidos().Q_Parametros, QStringLiteral("LAYOUT_EXPORTACAO_DADOS")) != 3;
    HabilitaCampo(DBEdit3, B_Categoria,
                  TextoCampo(p, QStringLiteral("SITUACAO")) != QStringLiteral("F") &&
                      p.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_ORIGEM")).IsNull());
}

// A changed order shows its client's limits, discounts and reserved number; a new one
// hides the discount and remittance tabs.
void TF_DigitacaoPedidoDetalhe::ExibePedidoAberto(bool novo)
{
    // A new order has no client to look up yet, so it leaves before the client query is opened.
    if (novo) {
        TabSheet1->TabVisible(false);
        tabRemessaContaOrdem->TabVisible(false);
        return;
    }
    TQuery& p = Pedido();
    vExigeInfQtdeAuxiliar = int(NumeroCampo(p, QStringLiteral("INFORMAR_QTDE_AUX_MOV_ESTOQUE")));
    Q_Cliente->Close();
    Q_Cliente->ParamByName(QStringLiteral("CODIGO_ENTIDADE")).AsFloat(NumeroCampo(p, QStringLiteral("CODIGO_ENTIDADE_CLIENTE")));
    Q_Cliente->ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(NumeroCampo(p, QStringLiteral("CODIGO_EMPRESA")));
    // Fires Q_ClienteAfterOpen as well. The caption below reads the row opened here: "D" means the
    // limit applies to the day, anything else to the single order.
    Q_Cliente->Open();
    Label20->Caption(TextoCampo(*Q_Cliente, QStringLiteral("TIPO_LIMITE_PEDIDO")) == QStringLiteral("D")
                         ? QStringLiteral("Limite p/ Dia")
                         : QStringLiteral("Limite p/ Pedido"));
    ExibeLimitesRede();
    Visualiza_Descontos();
    configuraNumeroReservado();
}

// The delivery place: the main address unless the order names another.
void TF_DigitacaoPedidoDetalhe::ExibeLocalEntregaPedido()
{
    const bool outro = NumeroCampo(Pedido(), QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")) != 0;
    // Setting Checked from code can raise the boxes' OnClick. trocandoEndereco_ stays true for the
    // whole method, and QScopedValueRollback restores the earlier value on every way out,
    // exceptions included. The flag therefore covers both boxes, which otherwise could act on each
    // other halfway through.
    QScopedValueRollback<bool> semCliques(trocandoEndereco_, true);
    check_enderecoprincipal->Checked(!outro);
    check_outro->Checked(outro);
    check_outro->Enabled(outro);
    B_Local_Entrega->Enabled(outro);
    DBLookupComboBox2->Enabled(outro);
    AbreLocalEntrega(0, outro ? 1 : 0);
    const std::pair<TLabel*, const char*> rotulos[] = {{lb_bairro_local_entrega, "BAIRRO_LOCAL_ENTREGA"},
                                                        {lb_cidade_local_entrega, "CIDADE_LOCAL_ENTREGA"},
                                                        {lb_cep_local_entrega, "CEP_LOCAL_ENTREGA"},
                                                        {lb_uf_local_entrega, "UF_LOCAL_ENTREGA"}};
    for (const auto& [rotulo, coluna] : rotulos) rotulo->Caption(TextoCampo(*Q_LocalEntrega, QString::fromLatin1(coluna)));
}

// The order's items and their weight.
void TF_DigitacaoPedidoDetalhe::AbreItensPedido()
{
    // ReabreItens sets only the order's key, so the index given here stays on the query for later
    // reopenings and has to be in place before the first one.
    Q_Item_Pedido->ParamByName(QStringLiteral("V_INDICE_DOLAR")).AsFloat(NumeroCampo(Pedido(), QStringLiteral("CODIGO_INDICE")));
    ReabreItensEPeso();
}

void TF_DigitacaoPedidoDetalhe::ReabreItens()
{
    Q_Item_Pedido->Close();
    Q_Item_Pedido->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(NumeroCampo(Pedido(), QStringLiteral("SEQUENCIAL_PEDIDO")));
    Q_Item_Pedido->Open();
}

void TF_DigitacaoPedidoDetalhe::ReabreItensEPeso()
{
    const double pedido = NumeroCampo(Pedido(), QStringLiteral("SEQUENCIAL_PEDIDO"));
    ReabreItens();
    // The database adds up the weight, so it has to be asked again whenever the items are
    // reopened; otherwise it would still be that of the earlier item list.
    Q_Peso->Close();
    Q_Peso->ParamByName(QStringLiteral("sequencial_pedido")).AsFloat(pedido);
    Q_Peso->Open();
}

// The client's payment species for the order's condition.
void TF_DigitacaoPedidoDetalhe::LeEspeciePagamentoCliente()
{
    TQuery& p = Pedido();
    // A count without grouping returns one row even when nothing matches, so QTD can be read
    // without testing for an empty result. One species of the client allowed for the order's
    // payment condition is enough to set the flag to 1.
    auto q = Consulta(QStringLiteral("select /*PRG# 0263*/ count(1) QTD from NORVA_FIN.ESPECIE_COBRANCA_CLIENTE E\n"
                                     "where E.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
                                     "and NORVA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(E.ID_ESPECIE_COBRANCA, :SEQUENCIAL_CONDICAO_PAGAMENTO) = 1"),
                      {{"CODIGO_CLIENTE", Variant(NumeroCampo(p, QStringLiteral("CODIGO_CLIENTE")))},
                       {"SEQUENCIAL_CONDICAO_PAGAMENTO", Variant(NumeroCampo(p, QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")))}});
    especie_pagamento_cliente = NumeroCampo(*q, QStringLiteral("QTD")) > 0 ? 1 : 0;
}

// The freight value and its charge, for companies and users that see freight.
void TF_DigitacaoPedidoDetalhe::ExibeFretePedido()
{
    // The company's parameter is tested first, which spares the lookup of the user when the
    // company does not use freight. Any answer other than "1" for the user hides the freight
    // controls.
    const bool frete = NumeroCampo(*Pedidos().Q_Parametros, QStringLiteral("utiliza_frete_pedido")) == 1 &&
                       BuscaValor(QStringLiteral("NORVA_RH.FUNCIONARIO"), QStringLiteral("NVL(VISUALIZA_FRETE_PEDIDO, 0)"),
                                  QStringLiteral("USERNAME"), QString(), Variant(UsuarioAtual()))
                               .ToString() == QStringLiteral("1");
    // The caption has no member of its own and is found by its name; the casts give the three
    // controls the common type the list needs.
    for (TControl* c : {static_cast<TControl*>(chkCobrarFrete), static_cast<TControl*>(edtValorFrete),
                        static_cast<TControl*>(Find<TControl>(QStringLiteral("lblValorFrete")))})
        c->Visible(frete);
}

// The SEFAZ group; an error only hides it.
void TF_DigitacaoPedidoDetalhe::ExibeConsultaSefaz()
{
    try {
        gbConsultaSefaz->Visible(ativaConsultaSEFAZ(NumeroCampo(Pedido(), QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))));
    } catch (const Exception&) {
        gbConsultaSefaz->Visible(false);
    }
}

// The company's country and the limits of items per order and per invoice.
void TF_DigitacaoPedidoDetalhe::LeLimitesItens()
{
    v_codigo_pais_empresa = LeConfiguracao(QStringLiteral("codigo_pais_empresa"));
    limite_itens_pedido = int(NumeroOuZero(LeConfiguracao(QStringLiteral("limite_itens_pedido"))));
    v_total_itens_nota = NumeroOuZero(LeConfiguracao(QStringLiteral("total_itens_nota")));
}

// A changed order with a return note shows it and waits for it to be checked.
void TF_DigitacaoPedidoDetalhe::ExibeNotaDevolucao(bool novo)
{
    const bool notaDevolucao = !novo && !Pedido().FieldByName(QStringLiteral("NOTA_DEVOLUCAO")).IsNull();
    pnlNotaDevolucao->Visible(notaDevolucao);
    NotaDevolucao_Ok = !notaDevolucao;
}

// The user's right to release prices, the columns of tables varying by units
// sold and the release button.
void TF_DigitacaoPedidoDetalhe::ExibeLiberacaoPrecoVenda()
{
    TQuery& p = Pedido();
    vPERMITE_LIBERAR_PRECO_VENDA = BuscaValor(QStringLiteral("NORVA_RH.FUNCIONARIO"), QStringLiteral("NVL(PERMITE_LIBERAR_PRECO_VENDA, 0)"),
                                              QStringLiteral("USERNAME"), QString(), Variant(UsuarioAtual()))
                                       .ToString() == QStringLiteral("1");
    ColunasVariacaoUnidade();
    // The caption doubles as the state of the order: the next statement compares it with "&Fechar"
    // to learn that the order is open. Anyone who changes the text or its shortcut has to change
    // the comparison too.
    B_FecharPedido->Caption(NumeroCampo(p, QStringLiteral("FECHADO")) == 1 ? QStringLiteral("&Reabrir") : QStringLiteral("&Fechar"));
    btnLiberarPrecoVenda->Enabled(B_FecharPedido->Caption() == QStringLiteral("&Fechar") &&
                                  p.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_ORIGEM")).IsNull());
    btnLiberarPrecoVenda->Visible(vPERMITE_LIBERAR_PRECO_VENDA);
}

// Store-network distribution.
void TF_DigitacaoPedidoDetalhe::ExibeDistribuicaoRede()
{
    TQuery& p = Pedido();
    const bool rede = NumeroCampo(p, QStringLiteral("DISTRIBUICAO_REDE")) == 1;
    ckbDistribuicaoRede->Checked(rede);
    tabDistribuicaoRede->TabVisible(rede);
    // For an order without distribution the query is not touched and may never have been opened,
    // which is why calculaTotalDistribuido tests for that first.
    if (!rede) return;
    Q_ItemDistribuicaoRede->Close();
    Q_ItemDistribuicaoRede->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(NumeroCampo(p, QStringLiteral("SEQUENCIAL_PEDIDO")));
    Q_ItemDistribuicaoRede->Open();
}

// The credit request button.
void TF_DigitacaoPedidoDetalhe::ExibeSolicitacaoCredito()
{
    Q_ValidaBotaoSolicitaCredito->Close();
    Q_ValidaBotaoSolicitaCredito->ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(EmpresaAtual());
    Q_ValidaBotaoSolicitaCredito->Open();
    // The hint follows the state the credit situation left the button in; the user's
    // permission then decides whether it can be pressed.
    B_SolicitaCredito->ShowHint(true);
    B_SolicitaCredito->Hint(B_SolicitaCredito->Enabled() ? QStringLiteral("Criar Solicitação de Crédito")
                                                           : QStringLiteral("Você não possui permissão para Solicitar Crédito!"));
    B_SolicitaCredito->Visible(NumeroCampo(*Q_ValidaBotaoSolicitaCredito, QStringLiteral("ATIVAR_CONTROLE_ANALI_CREDITO")) == 1);
    B_SolicitaCredito->Enabled(NumeroCampo(*Q_ValidaBotaoSolicitaCredito, QStringLiteral("SOLICITAR_CREDITO")) == 1);
}

// The re-delivery history shows only when the order was re-delivered.
void TF_DigitacaoPedidoDetalhe::ExibeHistoricoReentrega()
{
    // Closed even when the order was not re-delivered, so that the rows of an earlier order do not
    // stay behind.
    Q_HistoricoReentrega->Close();
    bool reentregue = false;
    if (NumeroCampo(Pedido(), QStringLiteral("REENTREGA")) == 1) {
        // No parameter is set here; the BeforeOpen handler wired in the constructor runs before
        // the rows are fetched. The history's page shows only if rows come back, so the order's
        // REENTREGA mark alone is not enough.
        Q_HistoricoReentrega->Open();
        reentregue = !Q_HistoricoReentrega->IsEmpty();
    }
    Find<TTabSheet>(QStringLiteral("TabHistoricoReentrega"))->TabVisible(reentregue);
    Find<TPageControl>(QStringLiteral("PageControl2"))->ActivePageIndex(0);
}

void TF_DigitacaoPedidoDetalhe::ColunasTabelaPreco()
{
    // With the two table columns shown, automatic width is turned off, so the columns keep their
    // own widths and the grid can scroll; without them the columns share the grid's width.
    const bool multiTabela = NumeroOuZero(LeConfiguracao(QStringLiteral("MULTI_TABELA_APP_PEDIDO"))) == 1;
    for (const char* campo : {"NUMERO_TABELA", "DESCRICAO_TABELA"})
        cxGridItensDBTV->GetColumnByFieldName(QString::fromLatin1(campo))->Visible(multiTabela);
    cxGridItensDBTV->OptionsView.ColumnAutoWidth = !multiTabela;
}

void TF_DigitacaoPedidoDetalhe::DefineAtualizacaoItens()
{
    // The update object's own statement is kept the first time, before the commission text can
    // replace it. Later openings choose between the two kept texts, so an order opened under other
    // parameters gets the ordinary statement back. Reading it again on each opening could pick up
    // the replaced text.
    if (vUpdateItemPedido.isEmpty()) vUpdateItemPedido = UpdQ_Item_Pedido->ModifySQL.Text();
    const bool alteraComissao = NumeroCampo(*Pedidos().Q_Parametros, QStringLiteral("altera_comissao_item_pedido")) != 0;
    UpdQ_Item_Pedido->ModifySQL.Text(alteraComissao ? Q_UpdateItemPedido->SQL.Text() : vUpdateItemPedido);
}

void TF_DigitacaoPedidoDetalhe::ConfiguraCortes()
{
    // The buttons and the menu entries obey the same parameter, so both ways to the cuts appear
    // and disappear together.
    const bool corte = NumeroCampo(*Pedidos().Q_Parametros, QStringLiteral("corte_automatico_pedido")) != 0;
    for (TSpeedButton* botao : {btnListaCortesProdutos, btnCortarProdutoPedido}) {
        botao->Enabled(corte);
        botao->Visible(corte);
    }
    ListadeCortesdeProdutos1->Visible(corte);
    CortarProduto1->Visible(corte);
}

void TF_DigitacaoPedidoDetalhe::OcultaBoletimOcorrencia()
{
    gbAdicionaItensBO->Visible(false);
    IncluirProdutoBoletimOcorrencia1->Visible(false);
    IncluirProdutoComposicao1->Visible(false);
    HabilitaControles(*gbAdicionaItensBO, false);
    cxGridItensDBTV->GetColumnByFieldName(QStringLiteral("QUANTIDADE_EXPEDIDO"))->Visible(false);
}

void TF_DigitacaoPedidoDetalhe::ConfiguraSomenteVisualizacao()
{
    B_Sair->Enabled(true);
    for (TMenuItem* entrada : {Novo1, Grava1, Adiciona1, Exclui1}) entrada->Enabled(false);
}

// The agent and the client of an order that has lines stay as they are; a representative
// typing his own orders may change the agent only as a supervisor or manager.
void TF_DigitacaoPedidoDetalhe::HabilitaAgenteECliente(bool livres)
{
    HabilitaCampo(DBEdit1, nullptr, livres);
    HabilitaCampo(DBEdit4, B_Cliente, livres);
    // The button follows its own rule, hence the null passed for the agent field above. Under
    // filter "E", a connected representative whose type is neither "S" nor "G" cannot use it even
    // when livres is true; in the other cases livres decides alone. This comes after
    // RepresentanteConectado and replaces what that method set for the button.
    b_representante->Enabled(livres && (!(vFiltro_digitacao_pedido == QStringLiteral("E") && vRepresentanteDigitando) ||
                                        vTipoRepresentante == QStringLiteral("S") || vTipoRepresentante == QStringLiteral("G")));
}

void TF_DigitacaoPedidoDetalhe::ColunasVariacaoUnidade()
{
    const bool variacao = NumeroCampo(Pedido(), QStringLiteral("VARIACAO_UNIDADE_VENDIDA")) > 0;
    for (const char* campo : {"QUANTIDADE_ITEM_FATOR", "PRECO_MINIMO"})
        cxGridItensDBTV->GetColumnByFieldName(QString::fromLatin1(campo))->Visible(variacao);
}

void TF_DigitacaoPedidoDetalhe::HabilitaObservacoes()
{
    // Both conditions are needed: a screen opened for viewing locks the memos even if the order's
    // own state would allow a change.
    const bool altera = !TF_DigitacaoPedido::PedidoSomenteVisualizacao() && alterarPedido();
    for (const char* memo : {"DBMemo1", "DBMemo2", "DBMemo3", "DBMemo5"}) Find<TControl>(QString::fromLatin1(memo))->Enabled(altera);
}

void TF_DigitacaoPedidoDetalhe::habilitaDataEntrega()
{
    const bool marcada = CheckBox1->Checked();
    AdrockDBDateTimeEdit1->Enabled(marcada);
    AdrockDBDateTimeEdit1->Color(marcada ? clWindow : clMenu);
    // Unticking the box removes the date from the order. That requires edit state, since a field
    // cannot be written outside it, and it is done only when there is a date, so that an order
    // without one is not changed just by calling this.
    if (!marcada && Editando() && !Pedido().FieldByName(QStringLiteral("DATA_ENTREGA")).IsNull())
        Pedido().FieldByName(QStringLiteral("DATA_ENTREGA")).Clear();
}

void TF_DigitacaoPedidoDetalhe::HabilitaBotoesItens()
{
    TQuery& p = Pedido();
    // Judged by the item the query currently stands on, so the answer holds for that row only. A
    // closed query counts as not shipped.
    const bool naoExpedido = !Q_Item_Pedido->Active() || NumeroCampo(*Q_Item_Pedido, QStringLiteral("EXPEDIDO")) <= 0;
    // on: adds, changes, deletes what is not shipped; off: neither adds nor deletes.
    bool liga;
    // The company's billing form picks the rule. Outside "R" the order must be neither invoiced
    // nor rebilled. Under "R" an order without a seal number is open; one with a seal stays open
    // only if it has a loading mode above 0 and is neither invoiced nor rebilled.
    if (LeConfiguracao(QStringLiteral("forma_faturamento")).ToString() != QStringLiteral("R"))
        liga = TextoCampo(p, QStringLiteral("CONDICAO_PEDIDO")) != QStringLiteral("FATURADO") &&
               NumeroCampo(p, QStringLiteral("PEDIDO_REFATURADO")) != 1;
    else
        liga = p.FieldByName(QStringLiteral("NUMERO_LACRE")).IsNull() ||
               (NumeroCampo(p, QStringLiteral("MODO_EMBARQUE")) > 0 && TextoCampo(p, QStringLiteral("SITUACAO_PED")) != QStringLiteral("Faturado") &&
                NumeroCampo(p, QStringLiteral("PEDIDO_REFATURADO")) != 1);
    B_Adiciona->Enabled(liga);
    // Changing is switched on here but not off: with liga false the button keeps the state it had.
    if (liga) B_Altera->Enabled(true);
    B_Exclui->Enabled(liga && naoExpedido);
}

void TF_DigitacaoPedidoDetalhe::LarguraObservacoes()
{
    TQuery& par = *Pedidos().Q_Parametros;
    const int corpo = int(NumeroCampo(par, QStringLiteral("PED_EXIBIR_OBS_CORPO")));
    const int faturamento = int(NumeroCampo(par, QStringLiteral("PED_EXIBIR_OBS_FATURAMENTO")));
    gbObsCorpoNota->Visible(corpo == 1);
    gbObsFaturamento->Visible(faturamento == 1);
    // Each parameter serves as a switch and as a count, so it is expected to be 0 or 1; the 2
    // stands for the order and shipping notes, which have no switch. With a panel of 900, the
    // invoice-body notes on and the billing notes off, the divisor is 3 and each box gets 300.
    const int largura = pnlObservacoes->Width() / (corpo + faturamento + 2);
    int esquerda = 0;
    for (TGroupBox* g : {gbObsPedido, gbObsCorpoNota, gbObsExpedicao, gbObsFaturamento}) {
        g->Width(largura);
        // A hidden box takes no place in the row: in that example the three visible boxes start at
        // 0, 300 and 600.
        if (!g->Visible()) continue;
        g->Left(esquerda);
        esquerda += largura;
    }
}

void TF_DigitacaoPedidoDetalhe::RepresentanteConectado()
{
    TQuery& p = Pedido();
    // Links the database login to an employee and through the shared entity to a representative.
    // No row simply means that the user is not a representative.
    auto r = Consulta(QStringLiteral("select /*PRG# 0263*/ E.CODIGO_ENTIDADE, R.CODIGO_REPRESENTANTE, R.TIPO_AGENTE, E.FANTASIA, R.VENDA_PADRAO\n"
                             "  from NORVA_FIN.REPRESENTANTE R, NORVA_VEN.ENTIDADE E, NORVA_RH.FUNCIONARIO F\n"
                             " where E.ID_ENTIDADE = R.ID_ENTIDADE and F.ID_ENTIDADE = E.ID_ENTIDADE and F.USERNAME = USER"),
                      {});
    vRepresentanteDigitando = !r->IsEmpty();
    // Reset before the branches, so that a user without a representative does not keep values from
    // an earlier opening.
    vCodigoRepresentanteConectado = 0;
    vTipoRepresentante.clear();
    const bool novo = Inserindo();
    const bool aberto = TextoCampo(p, QStringLiteral("CONDICAO_PEDIDO")) != QStringLiteral("FATURADO") &&
                        TextoCampo(p, QStringLiteral("CONDICAO_PEDIDO")) != QStringLiteral("CANCELADO") &&
                        NumeroCampo(p, QStringLiteral("PEDIDO_REFATURADO")) != 1;
    if (vRepresentanteDigitando) {
        vCodigoRepresentanteConectado = NumeroCampo(*r, QStringLiteral("CODIGO_ENTIDADE"));
        vTipoRepresentante = TextoCampo(*r, QStringLiteral("TIPO_AGENTE"));
        // Only a new order takes the agent from the login; an existing one keeps the agent it was
        // saved with. The four fields are written together because number, entity, name and order
        // form describe the same agent.
        if (novo) {
            p.FieldByName(QStringLiteral("CODIGO_ENTIDADE_REPRESENTANTE")).AsFloat(vCodigoRepresentanteConectado);
            p.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).AsFloat(NumeroCampo(*r, QStringLiteral("CODIGO_REPRESENTANTE")));
            p.FieldByName(QStringLiteral("NOME_FANTASIA_REPRESENTANTE")).AsString(TextoCampo(*r, QStringLiteral("FANTASIA")));
            p.FieldByName(QStringLiteral("FORMA_PEDIDO")).AsString(TextoCampo(*r, QStringLiteral("VENDA_PADRAO")));
            // Entry by sales team: the representative's one team of the user's, and its exit.
            if (vFiltro_digitacao_pedido == QStringLiteral("E")) PropoeEquipeVenda(NumeroCampo(*r, QStringLiteral("CODIGO_REPRESENTANTE")));
        }
        // Under entry by sales team, only types "S" and "G" may choose another agent. An order
        // that is invoiced, cancelled or rebilled is left out, so its locked field is not opened
        // again from here.
        if (vFiltro_digitacao_pedido == QStringLiteral("E") && aberto) {
            const bool escolhe = vTipoRepresentante == QStringLiteral("S") || vTipoRepresentante == QStringLiteral("G");
            DBEdit1->ReadOnly(!escolhe);
            DBEdit1->Color(escolhe ? clWindow : clMenu);
            b_representante->Enabled(escolhe);
        }
    } else {
        // A user who is not a representative has to choose the agent, so the new order starts with
        // none.
        if (novo)
            for (const char* c : {"CODIGO_ENTIDADE_REPRESENTANTE", "NOME_FANTASIA_REPRESENTANTE", "CODIGO_REPRESENTANTE", "FORMA_PEDIDO"})
                p.FieldByName(QString::fromLatin1(c)).Clear();
        if (aberto) {
            DBEdit1->ReadOnly(false);
            DBEdit1->Color(clWindow);
            b_representante->Enabled(true);
        }
    }
}

// ---------------------------------------------------------------- the header

bool TF_DigitacaoPedidoDetalhe::CabecalhoCompleto(bool comSecao) const
{
    // With comSecao false the section flag is ignored; all other flags have to be true in either
    // case.
    return Agente_OK && Cliente_OK && (!comSecao || Secao_OK) && Categoria_OK && TabelaPreco_OK && CondicaoPagamento_OK &&
           EspeciePagamento_OK && NotaDevolucao_Ok && DataEntrega_OK && QuantidadePrevista_OK;
}

void TF_DigitacaoPedidoDetalhe::CompletaCabecalho(bool comSecao)
{
    // Once the last required field has passed, this presses the add button for the user, so entry
    // goes straight on to the first item. An existing order is not affected, since it is not being
    // inserted.
    if (Inserindo() && CabecalhoCompleto(comSecao)) B_Adiciona->Click();
}

QString TF_DigitacaoPedidoDetalhe::ControleDoPrimeiroIncompleto() const
{
    // The flag after the one whose field is focused: the focus goes back to the field
    // before the incomplete one, in entry order.
    const std::pair<bool, const char*> ordem[] = {
        {Cliente_OK, "DBEdit1"},           {Secao_OK, "DBEdit4"},           {Categoria_OK, "DBEdit9"},
        {TabelaPreco_OK, "DBEdit3"},       {CondicaoPagamento_OK, "DBEdit5"}, {EspeciePagamento_OK, "DBEdit6"},
        {NotaDevolucao_Ok, "DBEdit11"},    {DataEntrega_OK, "DBNotaDevolucao"},
        {QuantidadePrevista_OK, "edtQuantidadePrevista"}};
    // The first false flag in the table wins: with Cliente_OK true and Secao_OK false the answer
    // is "DBEdit4", whatever the later flags say. An empty text means that no flag in the table is
    // false.
    for (const auto& [ok, controle] : ordem)
        if (!ok) return QString::fromLatin1(controle);
    return QString();
}

// ---------------------------------------------------------------- store-network distribution

double TF_DigitacaoPedidoDetalhe::calculaTotalDistribuido(const Variant& novoValor, int coluna) const
{
    TQuery& q = *Q_ItemDistribuicaoRede;
    // Without a row there is nothing to distribute; the test also keeps the fields from being read
    // on a closed query.
    if (!q.Active() || q.IsEmpty()) return 0;
    double total = 0;
    for (int n = 1; n <= 50; ++n) {
        // The typed value stands in for the stored one of its own column, because validation runs
        // before the value reaches the field. With 10, 5 and 3 stored, typing 8 into column 2
        // gives 21, not 26.
        if (n == coluna) {
            // The cell's display text: empty counts 0; the point or the comma separates decimals.
            const QString texto = novoValor.IsNullOrEmpty() ? QString() : novoValor.ToString().trimmed();
            double v = 0;
            bool ok = texto.isEmpty();
            // The first attempt reads the point as decimal separator whatever the regional
            // settings, so "12.5" is accepted and "1.234" means a little over one. Text such as
            // "12,5" fails here and is tried by TryStrToFloat. What neither can read raises an
            // error, so that a mistyped cell does not count as 0.
            if (!ok) v = texto.toDouble(&ok);
            if (!ok) ok = TryStrToFloat(texto, v);
            if (!ok) throw EConvertError(QStringLiteral("'") + texto + QStringLiteral("' is not a valid floating point value"));
            total += v;
        } else {
            total += NumeroCampo(q, QStringLiteral("QUANTIDADE_%1").arg(n));
        }
    }
    return total;
}

void TF_DigitacaoPedidoDetalhe::CriaGradeDistribuicaoRede()
{
    TcxGridDBBandedTableView& v = *cxGridDistribuicaoRedeDBBTV;
    v.OptionsView.HeaderHeight = 32; // the store columns' captions take two lines
    v.OptionsData.Inserting = false;
    v.OptionsData.Deleting = false;
    // Each edited cell is posted at once, so the row does not have to be left for the quantity to
    // reach the query.
    v.DataController.ImmediatePost = true;
    v.OptionsBehavior.GoToNextCellOnEnter = true;
    TcxGridBand* item = v.AddBand(QString());
    item->FixedKind = fkLeft;
    item->Width = kLarguraBandaItemDistribuicao;
    // The bands are addressed by position: 0 is the fixed one with the item, 1 this one with the
    // stores. It starts hidden, and so does each of its columns, until stores are to be shown.
    v.AddBand(QStringLiteral("Distribuição"))->Visible = false;
    const auto coluna = [&v](const QString& campo, const QString& titulo, int largura, int banda) {
        TcxGridColumn* c = v.CreateColumn(QStringLiteral("cxGridDistribuicaoRedeDBBTV") + campo, campo, titulo, largura);
        c->Position.BandIndex = banda;
        return c;
    };
    // The item's columns are for reading only; among the visible ones, just the store quantities
    // can be typed.
    for (const auto& [campo, titulo, largura] : {std::tuple{"CODIGO_PRODUTO", "Produto", 60}, std::tuple{"DESCRICAO", "Descrição", 211},
                                                 std::tuple{"QUANTIDADE_ITEM", "Qtde", 60}, std::tuple{"PESO_ITEM", "Peso", 70},
                                                 std::tuple{"TIPO_UNIDADE_MEDIDA", "Und.", 40}})
        coluna(QString::fromLatin1(campo), QString::fromUtf8(titulo), largura, 0)->Options.Editing = false;
    TcxGridColumn* total = coluna(QStringLiteral("TOTAL_DISTRIBUIDO"), QStringLiteral("Total   Distribuido"), 90, 0);
    total->Options.Editing = false;
    total->Properties.ReadOnly = true;
    coluna(QStringLiteral("ID_PEDIDO_DISTRIBUICAO_REDE"), QString(), 0, 0)->Visible(false);
    for (int n = 1; n <= 50; ++n) {
        TcxGridColumn* c = coluna(QStringLiteral("QUANTIDADE_%1").arg(n), QString::number(n), kLarguraColunaLoja, 1);
        c->MinWidth(kLarguraColunaLoja);
        c->Properties.Kind = ceCurrency;
        c->Properties.DisplayFormat = QStringLiteral("0.000");
        c->Properties.Alignment = taCenter;
        c->Visible(false);
        // Each column's validation is created with its own number, which is how the shared check
        // knows which stored quantity to leave out of the total.
        c->Properties.OnValidate = ValidacaoDistribuicaoRede(n);
    }
    v.DataController.DataSource(DS_ItemDistribuicaoRede.get());
    // The grid writes the 50 store quantities of a row, by its distribution key, as soon as it is posted.
    QStringList quantidades;
    // Builds the assignments for all 50 columns, hidden ones included, so a posted row is written
    // complete.
    for (int n = 1; n <= 50; ++n) quantidades << QStringLiteral("QUANTIDADE_%1 = :QUANTIDADE_%1").arg(n);
    UPD_ItemDistribuicaoRede = std::make_unique<TUpdateSQL>();
    UPD_ItemDistribuicaoRede->Name(QStringLiteral("UPD_ItemDistribuicaoRede"));
    UPD_ItemDistribuicaoRede->ModifySQL.Text(QStringLiteral("update NORVA_VEN.PEDIDO_DISTRIBUICAO_REDE /*PRG# 0263*/ set ") +
                                             quantidades.join(QStringLiteral(", ")) +
                                             QStringLiteral("\n where ID_PEDIDO_DISTRIBUICAO_REDE = :OLD_ID_PEDIDO_DISTRIBUICAO_REDE"));
    // The query joins three tables, so its changes are written through the update object's
    // statement; cached updates are what route them there. OLD_ID_PEDIDO_DISTRIBUICAO_REDE is the
    // key as it was read, so an item without a distribution row has nothing this statement can
    // update.
    Q_ItemDistribuicaoRede->CachedUpdates(true);
    Q_ItemDistribuicaoRede->UpdateObject(UPD_ItemDistribuicaoRede.get());
    CriaEventosDistribuicaoRede();
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(int coluna, Variant& DisplayValue,
                                                                                           QString& ErrorText, bool& Error)
{
    // The grid shows the refusal itself and keeps the cell open.
    if (DistribuicaoUltrapassaQuantidade(coluna, DisplayValue)) {
        ErrorText = QString::fromUtf8(pedido::kDistribuicaoAcimaDoPedido);
        Error = true;
    }
}

bool TF_DigitacaoPedidoDetalhe::DistribuicaoUltrapassaQuantidade(int coluna, const Variant& novoValor) const
{
    // Compared with the ordered QUANTIDADE, not with the converted QUANTIDADE_ITEM the grid
    // displays. Distributing everything is allowed: with 20 ordered a total of 20 passes and
    // 20.001 is refused.
    return calculaTotalDistribuido(novoValor, coluna) > NumeroCampo(*Q_ItemDistribuicaoRede, QStringLiteral("QUANTIDADE"));
}

// The same check for callers outside the grid's own validation, which have no cell to keep open:
// the message is raised through Recusa.
void TF_DigitacaoPedidoDetalhe::ValidaQuantidadeDistribuida(int coluna, const Variant& novoValor)
{
    if (DistribuicaoUltrapassaQuantidade(coluna, novoValor)) Recusa(QString::fromUtf8(pedido::kDistribuicaoAcimaDoPedido), mtError);
}

// ---------------------------------------------------------------- the rest of the screen this one calls

void TF_DigitacaoPedidoDetalhe::btnHabilitaPedidoClick(TObject*)
{
    TQuery& p = Pedido();
    // An order already held, refused or released at SEFAZ is not released again.
    const QString situacao = TextoCampo(p, QStringLiteral("SITUACAO_SINTEGRA"));
    if (situacao == QStringLiteral("B") || situacao == QStringLiteral("H") || situacao == QStringLiteral("F")) {
        MessageDlg(pedido::Txt("Não é possivel Habilitar o pedido por que o pedido esta com a situação: ") + txtSituacaoConsultaSefaz->Caption(),
                   mtWarning, mbOK);
        return;
    }
    // The user's right.
    const Variant direito = BuscaValor(QStringLiteral("NORVA_RH.FUNCIONARIO"), QStringLiteral("NVL(LIBERA_PEDIDO_SEM_SINTEGRA, 0)"),
                                       QStringLiteral("USERNAME"), QString(), Variant(UsuarioAtual().trimmed()));
    // A null and anything other than 1 both mean no right. The release below relies on Recusa not
    // returning.
    if (direito.IsNullOrEmpty() || direito.ToDouble() != 1)
        Recusa(QStringLiteral("Usuário sem permissão para Habilitar o Pedido"), mtWarning);
    try {
        // A confirming login.
        auto login = std::make_unique<TF_Login_Confirmacao>(this);
        login->ShowModal();
        // Leaving the login without connecting ends the release quietly: no message, nothing
        // saved.
        if (!login->conectou) return;
        // The reason, recorded for the customer.
        auto motivo = std::make_unique<TF_MotivoSintegra>(this);
        motivo->ShowModal();
        if (motivo->ok) {
            // The caption is set along with the field, so the screen shows the new state at once.
            // State "F" is also one of those refused at the top of this method, so an order
            // released here is not released a second time.
            txtSituacaoConsultaSefaz->Caption(QStringLiteral("HABILITADO PELO USUÁRIO"));
            if (!Editando()) p.Edit();
            p.FieldByName(QStringLiteral("SITUACAO_SINTEGRA")).AsString(QStringLiteral("F"));
            p.FieldByName(QStringLiteral("DESCRICAO_SITUACAO_SINTEGRA")).AsString(QStringLiteral("HABILITADO PELO USUÁRIO"));
            // Written by a statement of its own, separate from the order that Grava saves below.
            gravaOcorrenciaCliente(motivo->Memo1->Lines().Text(), NumeroCampo(p, QStringLiteral("CODIGO_CLIENTE")));
            btnHabilitaPedido->Enabled(false);
        }
        // Saved whether or not a reason was given.
        motivo.reset();
        Grava();
        // If the save took the order out of edit, it goes back in, so the user can go on working
        // on the screen.
        if (!Editando()) p.Edit();
    } catch (const EAbort&) {
        // An abort is passed on without a further message. This handler has to stand before the
        // general one, which would show the exception's text.
        Abort();
    } catch (const std::exception& e) {
        // A database error of the save reaches the user before the abort; a refused check
        // has shown its own message.
        Recusa(QString::fromUtf8(e.what()));
    }
}

void TF_DigitacaoPedidoDetalhe::gravaOcorrenciaCliente(const QString& historico, double codigoCliente)
{
    // Key, dates and user are supplied by the database, so they do not depend on the workstation's
    // clock or on the program's idea of the user. The text goes in as a parameter, which lets it
    // contain quotes.
    Executa(QStringLiteral("INSERT INTO NORVA_FIN.OCORRENCIA_CLIENTE (SEQUENCIAL_OCORRENCIA_CLIENTE, CODIGO_CLIENTE, DATA, TIPO_CONSULTA,\n"
                           "  TIPO_OCORRENCIA, HISTORICO, DATA_CRIACAO, USUARIO)\n"
                           "VALUES (NORVA_FIN.SQ_OCORRENCIA_CLIENTE.NEXTVAL, :CODIGO_CLIENTE, SYSDATE, 'O', 0, :HISTORICO, SYSDATE, USER)"),
            {{"CODIGO_CLIENTE", codigoCliente}, {"HISTORICO", historico}});
}

// ---------------------------------------------------------------- what the record's rules read

bool TF_DigitacaoPedidoDetalhe::NumeroReservadoVisivel() const { return pnlNumeroReservado->Visible(); }
// These short readers tell the order's rules what the screen shows without handing out the
// controls, so a control can be replaced here alone.
bool TF_DigitacaoPedidoDetalhe::NotaDevolucaoVisivel() const { return pnlNotaDevolucao->Visible(); }
bool TF_DigitacaoPedidoDetalhe::AbaExportacaoVisivel() const { return Tab_Exp->TabVisible(); }
// A closed query answers 0, the same as an order without items.
int TF_DigitacaoPedidoDetalhe::ItensPedido() const { return Q_Item_Pedido->Active() ? Q_Item_Pedido->RecordCount() : 0; }
bool TF_DigitacaoPedidoDetalhe::TabelaPrecoHabilitada() const { return B_TabelaPreco->Enabled(); }
bool TF_DigitacaoPedidoDetalhe::DataEntregaMarcada() const { return CheckBox1->Checked(); }

// The delivery place the save stores: the list's current place while the list shows one.
Variant TF_DigitacaoPedidoDetalhe::LocalEntrega() const
{
    // The value returned is that of the list's current row, and the box only tells whether a place
    // is chosen at all. An empty box, a closed list or a list without rows gives Null, which
    // stores no delivery place.
    if (DBLookupComboBox2->KeyValue().IsNullOrEmpty() || !Q_LocalEntrega->Active() || Q_LocalEntrega->IsEmpty()) return Null;
    return Q_LocalEntrega->FieldByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).Value();
}

void TF_DigitacaoPedidoDetalhe::MostraSituacaoSefaz(const QString& texto, bool habilita)
{
    txtSituacaoConsultaSefaz->Caption(texto);
    btnHabilitaPedido->Enabled(habilita);
}

bool TF_DigitacaoPedidoDetalhe::Foco(const QString& controle)
{
    auto* c = Find<TWinControl>(controle);
    // An unknown name or a control that is hidden or disabled gives false, so the caller learns
    // that the focus has not moved and no error is raised.
    if (!c || !c->CanFocus()) return false;
    pedido::Foca(c);
    return true;
}

void TF_DigitacaoPedidoDetalhe::MostraPagina(int indice) { PageControl1->ActivePageIndex(indice); }

// Unlike HabilitaCampo, this leaves the search button in the state it had.
void TF_DigitacaoPedidoDetalhe::HabilitaEspecieCobranca()
{
    DBEdit11->Enabled(true);
    DBEdit11->Color(clWhite);
}

void TF_DigitacaoPedidoDetalhe::MarcaDataEntrega() { CheckBox1->Checked(true); }

// After a save the price table stays locked in the button face's colour, not the menu's.
void TF_DigitacaoPedidoDetalhe::DesabilitaTabelaPreco()
{
    HabilitaCampo(DBEdit5, B_TabelaPreco, false);
    // HabilitaCampo has just painted the field in the menu's colour, so this has to come after it.
    DBEdit5->Color(clBtnFace);
}

void TF_DigitacaoPedidoDetalhe::HabilitaAgente() { DBEdit1->Enabled(true); }

// The edit is given up first, so that the close query wired in the constructor runs after the
// cancellation and not with the changes still pending.
void TF_DigitacaoPedidoDetalhe::CancelaEFecha()
{
    Cancela();
    Close();
}
