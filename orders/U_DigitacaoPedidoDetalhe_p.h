/*
 * Builds the global lookup, the SQL and the minimum instalment text that the order detail uses.
 * The lookup runs on one shared dialog, and its criteria are bound there before the search opens.
 * Both credit statements return the same column names, so a reader can take either; the replicated
 * one also needs :sequencial_pedido. In both, the category's tolerance raises the available
 * credit: live, a limit of 1000 with 10 per cent tolerance and debts of 300 and 200 leaves 600.
 * Without a history row the replicated statement gives a zero limit and SITUACAO_ATUALIZACAO 0,
 * where the live one gives 1.
 */
#pragma once
// Statements the order detail's units share: the client of an entity and the two credit
// statements the credit panel takes one of.
#include "orders/U_DigitacaoPedido_p.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "shell/routines/U_NORVA_BD.h"

namespace pedido {

// The lookup operators of the global dialog's list, 1-based.
enum OperadorPesquisa { opIniciado = 1, opFinalizado = 2, opContendo = 3, opIgual = 4 };

// The header fields' global lookup, word search on: the chosen row's result column, or
// null when cancelled. The caller's own criteria travel bound, never in the text.
inline TF_PesquisaGlobal5& Pesquisa5()
{
    // The dialog is built on the first lookup and handed to Application as its owner, so callers
    // must not delete it. Later calls get the same instance through the global pointer, which
    // means that state left on it is shared by every lookup that goes through here.
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = new TF_PesquisaGlobal5(Application);
    return *F_PesquisaGlobal5;
}
// Returns what the dialog's Open returns, so the caller must be ready for a null Variant. Each
// :NAME that sql uses needs an entry in valores with that name; the default empty list suits a
// statement without parameters.
inline Variant PesquisaDetalhe(const QString& sql, int resultado, OperadorPesquisa operador, int coluna, TValoresSql valores = {})
{
    // Binding has to come before Open, because the search that runs there needs the values. The
    // names are read as Latin-1 literals, while the values stay Variants and keep their type
    // instead of being turned into SQL text.
    for (const auto& [nome, valor] : valores) Pesquisa5().Vincula(QString::fromLatin1(nome), valor);
    // Open takes coluna before operador, the reverse of this function's own order.
    // OperadorPesquisa is an unscoped enum that converts silently to int, so the compiler may not
    // catch the two being swapped here.
    return Pesquisa5().Open(sql, resultado, coluna, operador, pgWordSearch);
}

// The outer join keeps an entity that has no client row: the statement then returns ID_ENTIDADE
// with a null CODIGO_CLIENTE, and the two NVL flags and TEM_SECAO come out as 0. No row at all
// means that the entity code itself was not found, so the two cases can be told apart. TEM_SECAO
// is a count, not a flag: a client with three sections gives 3, so test it against zero and not
// for equality with 1. Both :CODIGO_ENTIDADE and :CODIGO_EMPRESA must be bound.
inline constexpr const char* kSqlClienteDetalhe = R"SQL(select /*PRG# 0263*/ E.ID_ENTIDADE, C.CGC_MATRIZ, C.TIPO_LIMITE_PEDIDO, C.CODIGO_CLIENTE, C.UF,
       NORVA_FIN.PKG_CLIENTE.RETORNA_NOME_CLIENTE(C.CODIGO_CLIENTE, :CODIGO_EMPRESA) NOME,
       NVL(C.EXIGE_INF_PEDIDO_COMPRA_XML, 0) EXIGE_INF_PEDIDO_COMPRA_XML,
       (select count(1) from NORVA_VEN.SECAO_COMERCIAL_CLIENTE S where S.CODIGO_CLIENTE = C.CODIGO_CLIENTE) TEM_SECAO,
       NVL(C.IGNORAR_LIMITE_CREDITO_MATRIZ, 0) IGNORAR_LIMITE_CREDITO_MATRIZ
  from NORVA_VEN.ENTIDADE E, NORVA_FIN.CLIENTE C
 where E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE
   and C.ID_ENTIDADE(+) = E.ID_ENTIDADE)SQL";

// The client's credit from its live figures.
inline constexpr const char* kSqlCreditoCliente = R"SQL(select /*PRG#270*/ X.*,
       NVL(X.valor_debito_financeiro, 0) + NVL(X.valor_debito_pedidos_pendentes, 0) valor_debito_total,
       NVL(X.valor_credito_total, 0) + X.valor_tolerancia_Ctg - NVL(X.valor_debito_financeiro, 0)
         - NVL(X.valor_debito_pedidos_pendentes, 0) valor_disponivel,
       NVL(X.valor_credito_total, 0) + X.valor_tolerancia_Ctg - NVL(X.valor_debito_financeiro, 0)
         - NVL(X.valor_debito_ped_exibicao, 0) valor_disponivel_exibicao
  from (select C.CODIGO_CLIENTE,
               NORVA_FIN.PKG_CLIENTE.limite_credito(C.CODIGO_CLIENTE) valor_credito_total,
               NORVA_FIN.PKG_CLIENTE.valor_debito(C.CODIGO_CLIENTE) valor_debito_financeiro,
               NORVA_FIN.PKG_CLIENTE.pedidos_pendentes(C.CODIGO_CLIENTE, 0, 0) valor_debito_pedidos_pendentes,
               NORVA_FIN.PKG_CLIENTE.pedidos_pendentes(C.CODIGO_CLIENTE, 0, 0) valor_debito_ped_exibicao,
               NVL(NORVA_FIN.PKG_CLIENTE.limite_credito(C.CODIGO_CLIENTE), 0)
                 * NVL((select CAT.TOLERANCIA / 100 from NORVA_VEN.CATEGORIA_PEDIDO CAT
                         where CAT.SEQUENCIAL_CATEGORIA_PEDIDO = :sequencial_categoria_pedido), 0) valor_tolerancia_Ctg,
               NVL(C.LIMITE_PEDIDO, 0) valor_limite_pedido,
               NVL((select max(M.LIMITE_PEDIDO) from NORVA_FIN.CLIENTE M where M.CGC = C.CGC_MATRIZ), 0) valor_limite_pedido_rede,
               C.BLOQUEIO_LIMITE BLOQUEIO_LIMITE_CLIENTE,
               SUBSTR(NORVA_VEN.PKG_PEDIDO.VENCIMENTO_TITULOS(:data_entrega, :sequencial_condicao_pagamento, :codigo_empresa), 1, 100) vencimentos,
               ' ' OBSERVACAO_ATUALIZACAO, 1 SITUACAO_ATUALIZACAO,
               REPLACE(REPLACE(REPLACE(UPPER(TRIM(C.INSCRICAO_ESTADUAL)), '.', ''), '-', ''), '/', '') inscricao_estadual,
               C.UF, C.TIPO_PESSOA, S.DESCRICAO DESCRICAO_SITUACAO, S.FORMA_ANALISE_CREDITO
          from NORVA_FIN.CLIENTE C
          left join NORVA_FIN.SITUACAO_CLIENTE S on S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE
         where C.CODIGO_CLIENTE = :CODIGO_CLIENTE) X)SQL";

// The client's credit from its latest replicated history row; the order on screen is
// taken out of the replicated debt.
inline constexpr const char* kSqlCreditoClienteRPL = R"SQL(select /*PRG#270*/ C.CODIGO_CLIENTE,
       NVL(L.VALOR_CREDITO_TOTAL, 0) valor_credito_total,
       NVL(L.VALOR_CREDITO_TOTAL, 0) * NVL((select CAT.TOLERANCIA / 100 from NORVA_VEN.CATEGORIA_PEDIDO CAT
                                            where CAT.SEQUENCIAL_CATEGORIA_PEDIDO = :sequencial_categoria_pedido), 0) valor_tolerancia_Ctg,
       NVL(L.VALOR_DEBITO_FINANCEIRO, 0) valor_debito_financeiro,
       NVL(L.VALOR_DEBITO_PEDIDOS_PENDENTES, 0) valor_debito_pedidos_pendentes,
       NVL(L.VALOR_DEBITO_PEDIDOS_PENDENTES, 0) valor_debito_ped_exibicao,
       NVL(L.VALOR_DEBITO_TOTAL, 0)
         - NVL((select sum(I.VALOR_UNITARIO *
                           case when NVL(I.EXPEDIDO, 0) = 1 then
                                     case when I.TIPO_UNIDADE_MEDIDA = 'U' and PR.CODIGO_UNIDADE_PESO = 'KG'
                                               then NVL(I.QUANTIDADE_PESO, I.QUANTIDADE * PR.PESO_LIQUIDO)
                                          when I.TIPO_UNIDADE_MEDIDA = 'U' then NVL(I.QUANTIDADE_EXPEDIDO, I.QUANTIDADE)
                                          else NVL(I.QUANTIDADE_PESO, I.QUANTIDADE) end
                                when I.TIPO_UNIDADE_MEDIDA = 'U' and PR.CODIGO_UNIDADE_PESO = 'KG' then I.QUANTIDADE * PR.PESO_LIQUIDO
                                else I.QUANTIDADE end)
                  from NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.PRODUTO PR
                 where I.SEQUENCIAL_PEDIDO = :sequencial_pedido
                   and PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO), 0) valor_debito_total,
       NVL(L.VALOR_DISPONIVEL, 0) + NVL(L.VALOR_CREDITO_TOTAL, 0)
         * NVL((select CAT.TOLERANCIA / 100 from NORVA_VEN.CATEGORIA_PEDIDO CAT
                 where CAT.SEQUENCIAL_CATEGORIA_PEDIDO = :sequencial_categoria_pedido), 0) valor_disponivel,
       NVL(L.VALOR_DISPONIVEL, 0) + NVL(L.VALOR_CREDITO_TOTAL, 0)
         * NVL((select CAT.TOLERANCIA / 100 from NORVA_VEN.CATEGORIA_PEDIDO CAT
                 where CAT.SEQUENCIAL_CATEGORIA_PEDIDO = :sequencial_categoria_pedido), 0) valor_disponivel_exibicao,
       NVL(C.LIMITE_PEDIDO, 0) valor_limite_pedido,
       NVL((select max(M.LIMITE_PEDIDO) from NORVA_FIN.CLIENTE M where M.CGC = C.CGC_MATRIZ), 0) valor_limite_pedido_rede,
       C.BLOQUEIO_LIMITE BLOQUEIO_LIMITE_CLIENTE,
       SUBSTR(NORVA_VEN.PKG_PEDIDO.VENCIMENTO_TITULOS(:data_entrega, :sequencial_condicao_pagamento, :codigo_empresa), 1, 100) vencimentos,
       NVL(L.OBSERVACAO_ATUALIZACAO, 'LIMITE DESATUALIZADO!!!') observacao_atualizacao,
       NVL(L.SITUACAO_ATUALIZACAO, 0) situacao_atualizacao,
       REPLACE(REPLACE(REPLACE(UPPER(TRIM(C.INSCRICAO_ESTADUAL)), '.', ''), '-', ''), '/', '') inscricao_estadual,
       C.UF, C.TIPO_PESSOA, S.DESCRICAO DESCRICAO_SITUACAO, S.FORMA_ANALISE_CREDITO
  from NORVA_FIN.CLIENTE C
  left join NORVA_FIN.SITUACAO_CLIENTE S on S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE
  left join NORVA_VEN.HISTORICO_LIMITE_CREDITO_RPL L
         on L.ID_HISTORICO_LIMITE_CREDITO = (select max(H.ID_HISTORICO_LIMITE_CREDITO)
                                               from NORVA_VEN.HISTORICO_LIMITE_CREDITO_RPL H
                                              where H.CODIGO_CLIENTE = C.CODIGO_CLIENTE
                                                and H.DATA_ATUALIZACAO = (select max(H2.DATA_ATUALIZACAO)
                                                                            from NORVA_VEN.HISTORICO_LIMITE_CREDITO_RPL H2
                                                                           where H2.CODIGO_CLIENTE = C.CODIGO_CLIENTE))
 where C.CODIGO_CLIENTE = :CODIGO_CLIENTE)SQL";

// A store distribution above the item's quantity.
inline constexpr const char* kDistribuicaoAcimaDoPedido =
    "Operação não permitida! A quantidade total distribuída não pode ultrapassar a quantidade do pedido. Por favor verifique.";

// The minimum instalment text of a payment species row ("Não há" when the species does not
// check it).
inline QString MinimoParcela(const TDataSet& especie)
{
    // Reads the current row of especie, so the dataset must already stand on the wanted species.
    // The amount is shown for a flag of exactly 1; another value gives the fixed text. The mask
    // groups thousands and keeps two decimals, so 1234.5 reads 1.234,50 with Brazilian separators.
    // A checked species whose minimum is zero still shows a formatted zero, not "Não há".
    return NumeroCampo(especie, QStringLiteral("VALIDA_MINIMO_PARCELAS")) == 1
               ? FormatFloat(QStringLiteral(",0.00"), NumeroCampo(especie, QStringLiteral("VALOR_MINIMO_PARCELA")))
               : QStringLiteral("Não há");
}

} // namespace pedido
