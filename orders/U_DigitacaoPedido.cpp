#include "orders/U_DigitacaoPedido.h"
#include "edoc/common/U_SEFAZ.h"
#include "orders/U_DigitacaoPedido_p.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/db/Db.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Editors.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_Negocio.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "shell/routines/U_NORVA_Preferencias.h"

using namespace pedido;

TFormSlot<TF_DigitacaoPedido> F_DigitacaoPedido;

namespace {
// The form description is compiled in: the included file has to expand to string literals, because
// the semicolon that ends this declaration stands on the line after the include.
const char* const kDescricaoDigitacaoPedido =
#include "orders/U_DigitacaoPedido.dfm.inc"
    ;

// The order list: one row per order of the company that the user may see, in two
// branches (orders without a sales team, by region and typist; orders of a team the user
// belongs to), with the record's columns. Every search starts from this text and puts
// its conditions at the markers; the billing screen narrows it to one order.
const char* const kListaPedidos = R"SQL(select /*PRG# 0263*/ Y.*,
       0 SELECIONA, 1 QTD_PEDIDOS, Y.VALOR_TOTAL VALOR_TOTAL_GRID,
       sum(Y.VALOR_TOTAL) over () VALOR_TOTAL_GERAL,
       sum(Y.PESO) over () TOTAL_PESO,
       count(1) over () TOTAL_PEDIDO,
       :DATA DATA, :DATA_FINAL DATA_FINAL, :REGIAO_VENDA RE, :CODIGO_EQUIPE_VENDA EV
  from (select X.*,
               case when X.FECHADO = 1 and X.SITUACAO = 'E' and X.QUANTIA_ITENS > 0 and X.PEDIDO_MIX in (0, 1)
                         and (X.VALOR_TOTAL >= X.PEDIDO_MINIMO or X.CORTE_AUTOMATICO_PEDIDO = 1) then 'Pendente'
                    when X.SITUACAO not in ('C', 'F', 'R')
                         and (X.FECHADO = 0 or X.QUANTIA_ITENS = 0
                              or (X.ESPCOB_CLIENTE <> 1 and X.VALOR_TOTAL < X.PEDIDO_MINIMO and X.CORTE_AUTOMATICO_PEDIDO = 0)
                              or X.SITUACAO_SINTEGRA = 'N') then 'Incompleto'
                    when X.SITUACAO = 'A' and X.QUANTIA_ITENS = X.COUNT_EXPEDIDO then 'Expedido'
                    when X.SITUACAO = 'A' and (X.QUANTIDADE_EXPEDIDO <> 0 or X.QUANTIDADE_PESO <> 0) then 'Em Expedição'
                    when X.SITUACAO = 'A' then 'Aprovado'
                    when X.SITUACAO = 'C' then 'Cancelado'
                    when X.SITUACAO = 'F' then 'Faturado'
                    when X.SITUACAO = 'R' then 'Reprovado' end SITUACAO_PED,
               case when X.SITUACAO = 'C' then 'CA'
                    when X.QUANTIA_ITENS > 0 and X.VALOR_TOTAL >= X.PEDIDO_MINIMO then 'C' else 'E' end SITUACAO_PEDIDO,
               case when X.SITUACAO = 'C' then 'CANCELADO'
                    when X.NOTA_SAIDA > 0 or X.V_PEDIDO_PLATAFORMA = 1 or (X.DESCONTO_ESPECIAL = 100 and X.SITUACAO = 'F') then 'FATURADO'
                    when X.SEQUENCIAL_ROMANEIO is null then 'ABERTO' else 'EXPEDIDO' end CONDICAO_PEDIDO,
               case X.SITUACAO_SINTEGRA when 'N' then 'Não foi possível consultar...' when 'H' then 'HABILITADO'
                    when 'B' then 'NÃO HABILITADO - VENDA BLOQUEADA!' when 'F' then 'HABILITADO PELO USUÁRIO' end DESCRICAO_SITUACAO_SINTEGRA,
               case X.SITUACAO_SEFAZ_REMESSA when 'N' then 'Não foi possível consultar...' when 'H' then 'HABILITADO'
                    when 'B' then 'NÃO HABILITADO - VENDA BLOQUEADA!' when 'F' then 'HABILITADO PELO USUÁRIO' end DESCR_SITUACAO_SEFAZ_REMESSA,
               case X.CARTAO_SITUACAO when 'P' then 'Aguardando Aprovação Financeira' when 'A' then 'Financeiro Aprovado'
                    when 'R' then 'Financeiro Reprovado' when 'C' then 'Aprovação Cancelado' end DESCRICAO_CARTAO_SITUACAO,
               case X.SITUACAO_PRODUCAO when 'PL' then 'Planejamento' when 'PR' then 'Produzindo'
                    when 'FI' then 'Finalizado' else 'Estoque' end DESCRICAO_SITUACAO_PRODUCAO,
               case when X.ID_NOTA_FISCAL is null then null
                    when X.SITUACAO_NFE = 'G' then 'Gerada' when X.SITUACAO_NFE = 'I' then 'Autorizada'
                    when X.SITUACAO_NFE = 'C' then 'Cancelada' when X.SITUACAO_NFE = 'R' then 'Denegada'
                    else 'Divergente' end SITUACAO_NF
          from (<<PEDIDOS>>
                   and PEDIDO.ID_EQUIPE_VENDA is null
                   and (FU.VISUALIZAR_PEDIDOS = 1
                        or (NVL(FU.VISUALIZAR_PEDIDOS, 0) = 0
                            and PEDIDO.SEQUENCIAL_REGIAO_VENDA in (select RU.SEQUENCIAL_REGIAO_VENDA
                                                                     from NORVA_FIN.REGIAO_USUARIO RU
                                                                    where RU.USUARIO = USER)))
                   and (NVL(FU.VISUALIZA_PEDIDOS_USUARIO, 0) = 0
                        or (FU.VISUALIZA_PEDIDOS_USUARIO = 1
                            and (PEDIDO.USUARIO_DIGITACAO = USER or ER.ID_ENTIDADE = FU.ID_ENTIDADE)))
                   /*FILTRO_DATA*/
                   /*FILTRO_PEDIDO*/
                   /*FILTRO_ROMANEIO*/
                union all
                <<PEDIDOS_EQUIPE>>
                   and EQ.ID_EQUIPE_VENDA = PEDIDO.ID_EQUIPE_VENDA
                   and EVU.ID_EQUIPE_VENDA = EQ.ID_EQUIPE_VENDA
                   and EVU.USERNAME = USER
                   and (NVL(EVU.VISUALIZA_PEDIDO_EQUIPE, 0) = 1 or PEDIDO.USUARIO_DIGITACAO = USER)
                   /*FILTRO_DATA*/
                   /*FILTRO_PEDIDO*/
                   /*FILTRO_ROMANEIO*/) X) Y
 where (:SOMENTE_AGUARDANDO_LIBERACAO = 0 or (:SOMENTE_AGUARDANDO_LIBERACAO = 1 and Y.QTDE_AGUARDANDO_LIBERACAO > 0))
 /*FILTRO*/
 /*FILTRO_SITUACAO*/
 /*FILTRO_PRODUCAO_ENCOMENDA*/
 order by Y.NUMERO_PEDIDO desc)SQL";

// One branch of the list; the team columns and tables are those of the branch.
const char* const kRamoPedidos = R"SQL(select PEDIDO.SEQUENCIAL_PEDIDO, PEDIDO.NUMERO_PEDIDO, PEDIDO.CODIGO_EMPRESA, PEDIDO.DATA_EMISSAO,
       PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO, PEDIDO.CODIGO_CLIENTE, PEDIDO.SEQUENCIAL_TABELA_PRECO,
       PEDIDO.SEQUENCIAL_CONDICAO_PAGAMENTO, PEDIDO.CODIGO_REPRESENTANTE, PEDIDO.COMISSAO, PEDIDO.DATA_CHEGADA,
       PEDIDO.SEQUENCIAL_COTA, PEDIDO.SEQUENCIAL_REDESPACHO, PEDIDO.DESCONTO_PROMOCIONAL,
       PEDIDO.DESCONTO_CONCEDIDO, PEDIDO.DESCONTO_DUPLICATA, PEDIDO.DESCONTO_ESPECIAL, PEDIDO.PEDIDO_CLIENTE,
       PEDIDO.PREFERENCIA_FATURAMENTO, PEDIDO.MERCADO, PEDIDO.VALOR_FRETE, PEDIDO.CODIGO_NATUREZA_OPERACAO,
       PEDIDO.CODIGO_NATUREZA_REMESSA, PEDIDO.USUARIO_DIGITACAO, PEDIDO.FORMA_PEDIDO, PEDIDO.ID_ESPECIE_COBRANCA,
       PEDIDO.SITUACAO, PEDIDO.ORDEM_CARREGAMENTO, PEDIDO.SEQUENCIAL_REGIAO_VENDA, PEDIDO.DATA_CANCELAMENTO,
       PEDIDO.DATA_ENTREGA, PEDIDO.TIPO_FRETE, PEDIDO.SEQUENCIAL_LOCAL_ENTREGA, PEDIDO.ID_SECAO_COMERCIAL,
       PEDIDO.PEDIDO_PLATAFORMA, PEDIDO.ID_EQUIPE_VENDA, PEDIDO.SITUACAO_SINTEGRA, PEDIDO.SEQUENCIAL_PORTO,
       PEDIDO.CODIGO_CLIENTE_REMESSA, PEDIDO.ORIGEM, PEDIDO.CONDICAO_DESCONTO_VALOR,
       PEDIDO.CONDICAO_DESCONTO_ACRESCER, PEDIDO.DATA_EMBARQUE, PEDIDO.NUMERO_RESERVADO_NOTA,
       PEDIDO.SERIE_RESERVADO_NOTA, PEDIDO.NOTA_DEVOLUCAO, PEDIDO.OBS_CONT, PEDIDO.QUANTIDADE_PREVISTA,
       NVL(PEDIDO.FECHADO, 0) FECHADO, PEDIDO.DISTRIBUICAO_REDE, PEDIDO.CODIGO_MODALIDADE_FRETE,
       PEDIDO.COBRAR_FRETE_VENDA, NVL(PEDIDO.REENTREGA, 0) REENTREGA, PEDIDO.SITUACAO_SEFAZ_REMESSA,
       PEDIDO.SEQUENCIAL_ROMANEIO, PEDIDO.SEQUENCIAL_TRANSPORTADORA, PEDIDO.SEQUENCIAL_MOTIVO_CANCELAMENTO,
       PEDIDO.OBSERVACAO, PEDIDO.OBSERVACAO_NOTA, PEDIDO.VALOR, PEDIDO.DATA_APROVACAO, PEDIDO.DATA_ALTERACAO,
       PEDIDO.USUARIO_CANCELAMENTO, PEDIDO.DATA_FATURAMENTO, PEDIDO.PERCENTUAL_FATURAMENTO,
       PEDIDO.PERCENTUAL_RECEBIMENTO, PEDIDO.SEQUENCIAL_FATURA, PEDIDO.IMPRESSO, PEDIDO.HORA_CHEGADA,
       PEDIDO.DATA_AGENDAMENTO, PEDIDO.USUARIO_AGENDAMENTO, PEDIDO.MOTIVO_AGENDAMENTO, PEDIDO.CODIGO_ERRO,
       PEDIDO.HORA_INICIAL, PEDIDO.HORA_FINAL, PEDIDO.REIMPRIMIR_NOTA, PEDIDO.SEQUENCIAL_PEDIDO_ORIGEM,
       PEDIDO.DATA_IMPRESSAO_NOTA, PEDIDO.MOTIVO_PENDENCIA, PEDIDO.USUARIO_APROVACAO,
       PEDIDO.SEQUENCIAL_PEDIDO_PRINCIPAL, PEDIDO.ID_MOVIMENTO_CHEQUE, PEDIDO.FORMATO_TROCA, PEDIDO.ID_CHEQUE_TROCA,
       PEDIDO.DATA_VENCIMENTO, PEDIDO.ID_SAFRA_CULTURA, PEDIDO.ID_TIPO_FATURAMENTO, PEDIDO.USUARIO_CRIACAO,
       PEDIDO.ID_PROPRIEDADE_RURAL, PEDIDO.QUANTIDADE_ITENS, PEDIDO.ENTREGA_IMEDIATA, PEDIDO.VALOR_NEGOCIADO,
       PEDIDO.CODIGO_EMPRESA_TRANSFERENCIA, PEDIDO.PERCENTUAL_FRETE, PEDIDO.MARGEM_PEDIDO, PEDIDO.USUARIO_ALTERACAO,
       PEDIDO.ID_CONTRATO, PEDIDO.EXPEDIDO, PEDIDO.BK_USUARIO_APROVACAO, PEDIDO.BK_USUARIO_CANCELAMENTO,
       PEDIDO.ABATIMENTO_TITULO, PEDIDO.DESPESA_ADICIONAL, PEDIDO.ABATIMENTO_TITULO_DEVOLUCAO,
       PEDIDO.NUMERO_PEDIDO_AFV, PEDIDO.SEQUENCIAL_ROMANEIO_ANTERIOR, PEDIDO.CAIXA_POSTAL,
       PEDIDO.ACEITA_PEDIDO_PARCIAL, PEDIDO.VALOR_SEGURO, PEDIDO.USUARIO_INCLUSAO_ROMANEIO,
       PEDIDO.DATA_INCLUSAO_ROMANEIO, PEDIDO.SEQUENCIAL_ROMANEIO_ANTECIPADO, PEDIDO.DESTACA_FRETE_SEGURO_NOTA_EXP,
       PEDIDO.SITUACAO_SEFAZ_EXPEDICAO, PEDIDO.SITUACAO_SEFAZ_FATURAMENTO, T.CODIGO_INDICE,
       PEDIDO.CODIGO_EMPRESA_DESTINO, PEDIDO.DATA_DESTINO, PEDIDO.USUARIO_DESTINO, PEDIDO.DATA_CRIACAO,
       PEDIDO.CARTAO_SITUACAO, PEDIDO.SITUACAO_PRODUCAO,
       NVL(PEDIDO.DATA_CRIACAO, PEDIDO.DATA_EMISSAO) CRIACAO,
       TO_CHAR(NVL(PEDIDO.DATA_CRIACAO, PEDIDO.DATA_EMISSAO), 'DD/MM/YYYY HH24:mi:ss') DATA_CRIACAO_TRATADA,
       EMP.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, RV.DESCRICAO REGIAO_VENDA, RV.SEQUENCIAL_SETOR_VENDA,
       EC.CODIGO_ENTIDADE CODIGO_ENTIDADE_CLIENTE, C.ID_ENTIDADE ID_ENTIDADE_CLIENTE, C.CGC CGC_CLIENTE,
       SUBSTR(NORVA_FIN.PKG_CLIENTE.RETORNA_NOME_CLIENTE(C.CODIGO_CLIENTE, PEDIDO.CODIGO_EMPRESA), 1, 60) NOME_CLIENTE,
       C.NOME_FANTAZIA NOME_FANTASIA_CLIENTE, C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,
       C.SEQUENCIAL_SITUACAO_CLIENTE, SC.DESCRICAO DESCRICAO_SITUACAO_CLIENTE, C.SEQUENCIAL_TABELA_PRECO TABELA_CLIENTE,
       C.CGC_MATRIZ, C.UF, C.ENDERECO || ' - ' || C.NUMERO || ' - ' || C.BAIRRO ENDERECO_CLIENTE,
       case when C.TIPO_PESSOA = 'F' then 'Física' else 'Jurídica' end TIPO_PESSOA,
       C.CEP CLIENTE_CEP, C.CIDADE CLIENTE_CIDADE, C.UF CLIENTE_UF, ES.CODIGO_REGIAO_UF,
       T.NUMERO_TABELA,
       case when CFG.CODIGO_PAIS_EMPRESA = 5860 then T.DESCRICAO || ' - ' || IND.DESCRICAO
            else T.DESCRICAO end DESCRICAO_TABELA_PRECO,
       T.TIPO_PRECO, T.TIPO_QTDE_NEGOCIADA, T.VARIACAO_UNIDADE_VENDIDA, IND.CIFRA,
       CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO,
       ER.CODIGO_ENTIDADE CODIGO_ENTIDADE_REPRESENTANTE, R.RAZAO_SOCIAL RAZAO_SOCIAL_REPRESENTANTE,
       R.NOME NOME_FANTASIA_REPRESENTANTE, ER.CPF_CNPJ CGC_CPF_REPRESENTANTE,
       ESP.DESCRICAO DESCRICAO_ESPECIE_COBRANCA, ESP.TIPO TIPO_ESPECIE_COBRANCA,
       ESP.VALIDA_MINIMO_PARCELAS, ESP.VALOR_MINIMO_PARCELA,
       case when ESP.VALIDA_MINIMO_PARCELAS = 1 then TO_CHAR(ESP.VALOR_MINIMO_PARCELA, '999G999G990D00')
            else 'Não há' end DESCR_VALOR_MIN_PARCELA,
       CAT.DESCRICAO DESCRICAO_CATEGORIA, CAT.SEQUENCIAL_CATEGORIA_PEDIDO || ' - ' || CAT.DESCRICAO DESCRICAO_CATEGORIA_GRID,
       CAT.TOLERANCIA, CAT.UTILIZA_COTA_ESTOQUE, CAT.BLOQUEIO_POR_LIMITE,
       CAT.NECESSITA_APROVACAO CATG_NECESSITA_APROVACAO, CAT.GERAR_NOTA_REMESSA,
       case when CFG.CALCULO_FATURAMENTO = 'METODO_M' then NVL(CAT.INFORMAR_QTDE_AUX_MOV_ESTOQUE, 0)
            else 0 end INFORMAR_QTDE_AUX_MOV_ESTOQUE,
       <<EQUIPE>>,
       ROM.NUMERO_LACRE, ROM.EXPEDIDO ROM_EXPEDIDO, SEC.DESCRICAO DESCRICAO_SECAO_COMERCIAL,
       PO.DESCRICAO DESCRICAO_PORTO, CR.RAZAO_SOCIAL RAZAO_CLIENTE_REMESSA,
       NE.NOTA_ENTRADA NRO_NOTA_DEV, 'Nota: ' || NE.NOTA_ENTRADA || ' Série: ' || NE.SERIE DESC_ENTRADA_DEV,
       case when BR.SEQUENCIAL_PEDIDO is null then 0 else 1 end PEDIDO_REFATURADO,
       NVL(PAR.CORTE_AUTOMATICO_PEDIDO, 0) CORTE_AUTOMATICO_PEDIDO, PAR.BLOQUEIA_FORMA_EXPEDICAO,
       PAR.MODELO_IMPRESSAO_PEDIDO, FU.PERMITE_LIBERAR_PRECO_VENDA,
       NS.NOTA_SAIDA NR_NF, NS.ESPECIE, NS.SERIE, NF.ID_NOTA_FISCAL, NF.SITUACAO SITUACAO_NFE,
       NVL((select MD.CODIGO from NORVA_FIS.MODELO_DOCUMENTO_EFD MD
             where MD.ID_MODELO_DOCUMENTO_EFD = NF.ID_MODELO_DOCUMENTO_EFD), CAT.MODELO_DOCUMENTO) MODELO_NF,
       NVL((select sum(NORVA_VEN.PKG_ITEM_PEDIDO.CALCULAR_VALOR_TOTAL(I.EXPEDIDO, I.TIPO_UNIDADE_MEDIDA,
                  I.QUANTIDADE_PESO, I.VALOR_UNITARIO, I.QUANTIDADE_EXPEDIDO, I.QUANTIDADE,
                  I.PESO_MEDIO_ESTOQUE, PR.CODIGO_UNIDADE_PESO, PR.UNIDADE, PR.PESO_LIQUIDO,
                  CFG.CODIGO_PAIS_EMPRESA, T.CODIGO_INDICE, CFG.MOEDA_ESTRANGEIRA1, 2))
              from NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.PRODUTO PR
             where I.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO
               and PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO), 0) VALOR_TOTAL,
       NVL((select sum(case when I.EXPEDIDO = 1 and NVL(I.QUANTIDADE_PESO, 0) > 0 then I.QUANTIDADE_PESO
                            when I.TIPO_UNIDADE_MEDIDA = 'U' and NVL(I.PESO_MEDIO_ESTOQUE, 0) <> 0 then I.QUANTIDADE * I.PESO_MEDIO_ESTOQUE
                            when I.TIPO_UNIDADE_MEDIDA = 'U' then I.QUANTIDADE * NVL(PR.PESO_LIQUIDO, 0)
                            else I.QUANTIDADE end)
              from NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.PRODUTO PR
             where I.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO
               and PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO), 0) PESO,
       NVL(PEDIDO.QUANTIDADE_PREVISTA, 0)
         - NVL((select sum(NORVA_VEN.PKG_ITEM_PRECO.CALCULA_FATOR(PEDIDO.SEQUENCIAL_TABELA_PRECO, I.SEQUENCIAL_PRODUTO,
                      case when I.EXPEDIDO = 1 and NVL(I.QUANTIDADE_EXPEDIDO, 0) <> 0 then I.QUANTIDADE_EXPEDIDO
                           when I.EXPEDIDO = 1 or I.TIPO_UNIDADE_MEDIDA = 'U' then I.QUANTIDADE
                           when NVL(I.PESO_MEDIO_ESTOQUE, 0) <> 0 then I.QUANTIDADE / I.PESO_MEDIO_ESTOQUE
                           when NVL(PR.PESO_LIQUIDO, 0) <> 0 then I.QUANTIDADE / PR.PESO_LIQUIDO
                           else I.QUANTIDADE end))
                  from NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.PRODUTO PR
                 where I.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO
                   and PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO), 0) RESTANTE_MIX_PRODUTO,
       (select count(1) from NORVA_VEN.ITEM_PEDIDO I
         where I.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO) QUANTIA_ITENS,
       NVL((select sum(I.SEQUENCIAL_PEDIDO) from NORVA_VEN.ITEM_PEDIDO I
             where I.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO), 0) DESCONTO_ITENS,
       NVL((select count(1) from NORVA_VEN.ITEM_PEDIDO I
             where I.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO and I.EXPEDIDO = 1), 0) COUNT_EXPEDIDO,
       NVL((select sum(NVL(I.QUANTIDADE_PESO, 0)) from NORVA_VEN.ITEM_PEDIDO I
             where I.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO), 0) QUANTIDADE_PESO,
       NVL((select sum(NVL(I.QUANTIDADE_EXPEDIDO, 0)) from NORVA_VEN.ITEM_PEDIDO I
             where I.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO), 0) QUANTIDADE_EXPEDIDO,
       NVL((select count(1) from NORVA_VEN.ITEM_PEDIDO I
             where I.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO and I.MODO_EMBARQUE = 'B'), 0) MODO_EMBARQUE,
       (select count(1) from NORVA_MAT.NOTA_SAIDA N2
         where N2.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO) NOTA_SAIDA,
       (select count(1) from NORVA_FIN.ESPECIE_COBRANCA_CLIENTE EK
         where EK.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE) ESPCOB_CLIENTE,
       NVL((select max(ER2.PEDIDO_MINIMO) from NORVA_FIN.ESPECIE_COBRANCA_REPRES ER2
             where ER2.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA
               and ER2.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE), 0) PEDIDO_MINIMO,
       case when NVL(PEDIDO.PEDIDO_PLATAFORMA, 0) = 1
                 and exists (select 1 from NORVA_VEN.ITEM_DISTRIBUICAO_PEDIDO IDP
                              where IDP.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO) then 1 else 0 end V_PEDIDO_PLATAFORMA,
       case when NVL(T.VARIACAO_UNIDADE_VENDIDA, 0) = 1 and T.TIPO_QTDE_NEGOCIADA = 'P' then 1 else 0 end PEDIDO_MIX,
       NVL(PEDIDO.DESCONTO_PROMOCIONAL, 0) + NVL(PEDIDO.DESCONTO_CONCEDIDO, 0) + NVL(PEDIDO.DESCONTO_DUPLICATA, 0)
         + NVL(PEDIDO.DESCONTO_ESPECIAL, 0) TOTAL_DESCONTOS,
       case when :SOMENTE_AGUARDANDO_LIBERACAO = 1 and NVL(FU.PERMITE_LIBERAR_PRECO_VENDA, 0) <> 0
            then NORVA_VEN.PKG_ITEM_PEDIDO.AGUARDANDO_LIBERACAO_PRECO(PEDIDO.SEQUENCIAL_PEDIDO,
                   PEDIDO.SEQUENCIAL_TABELA_PRECO, PEDIDO.CODIGO_EMPRESA, PEDIDO.CODIGO_CLIENTE,
                   PEDIDO.SEQUENCIAL_CONDICAO_PAGAMENTO, PEDIDO.DATA_EMISSAO, PEDIDO.SEQUENCIAL_REGIAO_VENDA,
                   PEDIDO.CODIGO_REPRESENTANTE, PEDIDO.ID_ESPECIE_COBRANCA, PEDIDO.ID_SECAO_COMERCIAL,
                   PEDIDO.QUANTIDADE_PREVISTA)
            else 0 end QTDE_AGUARDANDO_LIBERACAO
  from NORVA_VEN.PEDIDO PEDIDO, NORVA_FIN.REPRESENTANTE R, NORVA_VEN.ENTIDADE ER,
       NORVA_FIN.CLIENTE C, NORVA_VEN.ENTIDADE EC, NORVA_VEN.TABELA_PRECO T,
       NORVA_VEN.CONDICAO_PAGAMENTO CP, NORVA_VEN.CATEGORIA_PEDIDO CAT, NORVA_FIN.SITUACAO_CLIENTE SC,
       NORVA_FIN.ESPECIE_COBRANCA ESP, NORVA_FIN.REGIAO_VENDA RV, NORVA_FIS.EMPRESA EMP,
       NORVA_RH.FUNCIONARIO FU, NORVA.CONFIG_NORVA CFG,
       NORVA_VEN.ROMANEIO ROM, NORVA_VEN.SECAO_COMERCIAL SEC, NORVA_VEN.PORTO PO, NORVA_FIN.CLIENTE CR,
       NORVA_VEN.BOLETIM_PEDIDO_REFATURADO BR, NORVA_FIN.INDICE IND, NORVA_MAT.NOTA_ENTRADA NE,
       NORVA_VEN.PARAMETROS PAR, NORVA_MAT.ESTADO ES, NORVA_MAT.NOTA_SAIDA NS,
       NORVA_NFE.NOTA_FISCAL NF<<TABELAS_EQUIPE>>
 where PEDIDO.SEQUENCIAL_PEDIDO > 0
   and PEDIDO.CODIGO_EMPRESA = :CODIGO_EMPRESA
   and (:CONSULTA = 1 or not exists (select 1 from NORVA_VEN.CONTAINER CT
                                      where CT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO))
   and R.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE
   and ER.ID_ENTIDADE = R.ID_ENTIDADE
   and C.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE
   and EC.ID_ENTIDADE = C.ID_ENTIDADE
   and T.SEQUENCIAL_TABELA_PRECO = PEDIDO.SEQUENCIAL_TABELA_PRECO
   and CP.SEQUENCIAL_CONDICAO_PAGAMENTO = PEDIDO.SEQUENCIAL_CONDICAO_PAGAMENTO
   and CAT.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO
   and SC.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE
   and ESP.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA
   and RV.SEQUENCIAL_REGIAO_VENDA = PEDIDO.SEQUENCIAL_REGIAO_VENDA
   and EMP.CODIGO_EMPRESA = PEDIDO.CODIGO_EMPRESA
   and FU.USERNAME = USER
   and ROM.SEQUENCIAL_ROMANEIO(+) = PEDIDO.SEQUENCIAL_ROMANEIO
   and SEC.ID_SECAO_COMERCIAL(+) = PEDIDO.ID_SECAO_COMERCIAL
   and PO.SEQUENCIAL_PORTO(+) = PEDIDO.SEQUENCIAL_PORTO
   and CR.CODIGO_CLIENTE(+) = PEDIDO.CODIGO_CLIENTE_REMESSA
   and BR.SEQUENCIAL_PEDIDO(+) = PEDIDO.SEQUENCIAL_PEDIDO
   and IND.CODIGO_INDICE(+) = T.CODIGO_INDICE
   and NE.SEQUENCIAL_NOTA_ENTRADA(+) = PEDIDO.NOTA_DEVOLUCAO
   and PAR.CODIGO_EMPRESA(+) = PEDIDO.CODIGO_EMPRESA
   and ES.UF(+) = C.UF
   and NS.SEQUENCIAL_PEDIDO(+) = PEDIDO.SEQUENCIAL_PEDIDO
   and NF.ID_NOTA_FISCAL(+) = NS.ID_NOTA_FISCAL)SQL";


// Column names double as parameter names, so each value comes from the field of that name in the
// list's row. SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, SITUACAO, ORIGEM and FECHADO are
// written here and are absent from the update below. The NVL calls supply what the row may leave
// empty: discounts and freight become 0, the customer's order number becomes 'S/N'. MERCADO has no
// such fallback here, so it depends on the default given by PreencheNovoPedido.
const char* const kInsertPedido = R"SQL(insert /*PRG# 0263*/ into NORVA_VEN.PEDIDO
  (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, DATA_EMISSAO,
   SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO,
   CODIGO_REPRESENTANTE, DATA_CHEGADA, DESCONTO_PROMOCIONAL, DESCONTO_CONCEDIDO,
   DESCONTO_DUPLICATA, DESCONTO_ESPECIAL, PEDIDO_CLIENTE, MERCADO,
   VALOR_FRETE, USUARIO_DIGITACAO, FORMA_PEDIDO, ID_ESPECIE_COBRANCA,
   SITUACAO, ORDEM_CARREGAMENTO, SEQUENCIAL_REGIAO_VENDA, DATA_CANCELAMENTO,
   DATA_ENTREGA, TIPO_FRETE, SEQUENCIAL_LOCAL_ENTREGA, ID_SECAO_COMERCIAL,
   PEDIDO_PLATAFORMA, ID_EQUIPE_VENDA, SITUACAO_SINTEGRA, SEQUENCIAL_PORTO,
   CODIGO_CLIENTE_REMESSA, ORIGEM, CONDICAO_DESCONTO_VALOR, CONDICAO_DESCONTO_ACRESCER,
   DATA_EMBARQUE, NUMERO_RESERVADO_NOTA, SERIE_RESERVADO_NOTA, NOTA_DEVOLUCAO,
   OBS_CONT, QUANTIDADE_PREVISTA, FECHADO, DISTRIBUICAO_REDE,
   CODIGO_MODALIDADE_FRETE, COBRAR_FRETE_VENDA, REENTREGA, SITUACAO_SEFAZ_REMESSA)
values
  (:SEQUENCIAL_PEDIDO, :NUMERO_PEDIDO, :CODIGO_EMPRESA, :DATA_EMISSAO,
   :SEQUENCIAL_CATEGORIA_PEDIDO, :CODIGO_CLIENTE, :SEQUENCIAL_TABELA_PRECO, :SEQUENCIAL_CONDICAO_PAGAMENTO,
   :CODIGO_REPRESENTANTE, :DATA_CHEGADA, NVL(:DESCONTO_PROMOCIONAL, 0), NVL(:DESCONTO_CONCEDIDO, 0),
   NVL(:DESCONTO_DUPLICATA, 0), NVL(:DESCONTO_ESPECIAL, 0), NVL(:PEDIDO_CLIENTE, 'S/N'), :MERCADO,
   NVL(:VALOR_FRETE, 0), :USUARIO_DIGITACAO, :FORMA_PEDIDO, :ID_ESPECIE_COBRANCA,
   :SITUACAO, :ORDEM_CARREGAMENTO, :SEQUENCIAL_REGIAO_VENDA, :DATA_CANCELAMENTO,
   :DATA_ENTREGA, :TIPO_FRETE, :SEQUENCIAL_LOCAL_ENTREGA, :ID_SECAO_COMERCIAL,
   :PEDIDO_PLATAFORMA, :ID_EQUIPE_VENDA, :SITUACAO_SINTEGRA, :SEQUENCIAL_PORTO,
   :CODIGO_CLIENTE_REMESSA, :ORIGEM, :CONDICAO_DESCONTO_VALOR, :CONDICAO_DESCONTO_ACRESCER,
   :DATA_EMBARQUE, :NUMERO_RESERVADO_NOTA, :SERIE_RESERVADO_NOTA, :NOTA_DEVOLUCAO,
   :OBS_CONT, :QUANTIDADE_PREVISTA, :FECHADO, :DISTRIBUICAO_REDE,
   :CODIGO_MODALIDADE_FRETE, :COBRAR_FRETE_VENDA, NVL(:REENTREGA, 0), :SITUACAO_SEFAZ_REMESSA))SQL";
// An edit does not write SITUACAO, FECHADO or ORIGEM: changing those fields in the row and posting
// leaves the table's values as they were. COMISSAO, the quota, the redispatch, the invoicing
// preference and the two operation natures appear here and not in the insert, so a value typed on
// a new order reaches the table with a later edit. The OLD_ prefix asks for the key as it was
// read, which finds the row even if the field was altered meanwhile.
const char* const kModifyPedido = R"SQL(update /*PRG# 0263*/ NORVA_VEN.PEDIDO
set
  DATA_EMISSAO = :DATA_EMISSAO,
  SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO,
  CODIGO_CLIENTE = :CODIGO_CLIENTE,
  SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO,
  SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO,
  CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE,
  COMISSAO = NVL(:COMISSAO, 0),
  DATA_CHEGADA = :DATA_CHEGADA,
  SEQUENCIAL_COTA = :SEQUENCIAL_COTA,
  SEQUENCIAL_REDESPACHO = :SEQUENCIAL_REDESPACHO,
  DESCONTO_PROMOCIONAL = NVL(:DESCONTO_PROMOCIONAL, 0),
  DESCONTO_CONCEDIDO = NVL(:DESCONTO_CONCEDIDO, 0),
  DESCONTO_DUPLICATA = NVL(:DESCONTO_DUPLICATA, 0),
  DESCONTO_ESPECIAL = NVL(:DESCONTO_ESPECIAL, 0),
  PEDIDO_CLIENTE = NVL(:PEDIDO_CLIENTE, 'S/N'),
  PREFERENCIA_FATURAMENTO = :PREFERENCIA_FATURAMENTO,
  MERCADO = NVL(:MERCADO, 'I'),
  VALOR_FRETE = :VALOR_FRETE,
  CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO,
  CODIGO_NATUREZA_REMESSA = :CODIGO_NATUREZA_REMESSA,
  USUARIO_DIGITACAO = :USUARIO_DIGITACAO,
  FORMA_PEDIDO = :FORMA_PEDIDO,
  ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA,
  ORDEM_CARREGAMENTO = :ORDEM_CARREGAMENTO,
  SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA,
  DATA_CANCELAMENTO = :DATA_CANCELAMENTO,
  DATA_ENTREGA = :DATA_ENTREGA,
  TIPO_FRETE = :TIPO_FRETE,
  SEQUENCIAL_LOCAL_ENTREGA = :SEQUENCIAL_LOCAL_ENTREGA,
  ID_SECAO_COMERCIAL = :ID_SECAO_COMERCIAL,
  PEDIDO_PLATAFORMA = NVL(:PEDIDO_PLATAFORMA, 0),
  ID_EQUIPE_VENDA = :ID_EQUIPE_VENDA,
  SITUACAO_SINTEGRA = :SITUACAO_SINTEGRA,
  SEQUENCIAL_PORTO = :SEQUENCIAL_PORTO,
  CODIGO_CLIENTE_REMESSA = :CODIGO_CLIENTE_REMESSA,
  CONDICAO_DESCONTO_VALOR = :CONDICAO_DESCONTO_VALOR,
  CONDICAO_DESCONTO_ACRESCER = :CONDICAO_DESCONTO_ACRESCER,
  DATA_EMBARQUE = :DATA_EMBARQUE,
  NUMERO_RESERVADO_NOTA = :NUMERO_RESERVADO_NOTA,
  SERIE_RESERVADO_NOTA = :SERIE_RESERVADO_NOTA,
  NOTA_DEVOLUCAO = :NOTA_DEVOLUCAO,
  OBS_CONT = :OBS_CONT,
  QUANTIDADE_PREVISTA = :QUANTIDADE_PREVISTA,
  DISTRIBUICAO_REDE = :DISTRIBUICAO_REDE,
  CODIGO_MODALIDADE_FRETE = :CODIGO_MODALIDADE_FRETE,
  COBRAR_FRETE_VENDA = :COBRAR_FRETE_VENDA,
  REENTREGA = NVL(:REENTREGA, 0),
  SITUACAO_SEFAZ_REMESSA = :SITUACAO_SEFAZ_REMESSA
where SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO)SQL";

// Without an open detail screen the rules see no panel, no limits and no focus.
class TDetalhePedidoAusente final : public IDetalhePedido {
public:
    // These answers form a null object: each query returns the value that makes the calling rule
    // pass by, and each command does nothing. A method added to IDetalhePedido needs an equally
    // neutral answer here, or the hidden browser would act as if a screen were open.
    bool NumeroReservadoVisivel() const override { return false; }
    bool NotaDevolucaoVisivel() const override { return false; }
    bool AbaExportacaoVisivel() const override { return false; }
    // Zero items, as for an order that has just been started.
    int ItensPedido() const override { return 0; }
    bool TabelaPrecoHabilitada() const override { return false; }
    // With false here MainTableAfterPost leaves out the delivery-date limit and goes on to the
    // focus calls, which do nothing either.
    bool DataEntregaMarcada() const override { return false; }
    bool EstaGravandoPedido() const override { return false; }
    int EspeciesPagamentoCliente() const override { return 0; }
    // The three limits are 0, so a rule that reads them without a detail screen finds no discount
    // allowance.
    double PromocionalAte() const override { return 0; }
    double EspecialAte() const override { return 0; }
    double FinanceiroAte() const override { return 0; }
    bool ModificaItem() const override { return false; }
    void DefineCategoriaOK(bool) override {}
    // Null, not 0, so that no delivery place is mistaken for a place whose key is 0.
    Variant LocalEntrega() const override { return Null; }
    // False means the limit was not exceeded: without a detail screen neither the credit limit nor
    // the order limit holds an order back.
    bool UltrapassouLimiteCredito(bool, double) override { return false; }
    bool UltrapassouLimitePedido(double) override { return false; }
    bool ativaConsultaSEFAZ(double) override { return false; }
    void MostraSituacaoSefaz(const QString&, bool) override {}
    void MostraSituacaoSefazRemessa(bool) override {}
    // False tells the caller that the control did not take the focus, so a chain of attempts runs
    // through to its end without effect.
    bool Foco(const QString&) override { return false; }
    void MostraPagina(int) override {}
    void HabilitaEspecieCobranca() override {}
    void MarcaDataEntrega() override {}
    void DesabilitaTabelaPreco() override {}
    // Being empty, it lets MainTableNewRecord call it for an insertion made without a detail
    // screen, with no test of its own.
    void HabilitaAgente() override {}
    void CancelaEFecha() override {}
};

TDetalhePedidoAusente& DetalheAusente()
{
    // Built at the first call and kept until the program ends, so a reference to it cannot dangle
    // while forms are in use.
    static TDetalhePedidoAusente d;
    return d;
}
} // namespace

// Builds the statement from one branch text used twice, so that a column added to kRamoPedidos
// appears in both halves of the UNION ALL at the same position. The filter markers are left in the
// result; they are SQL comments, so the text is valid even when no search has replaced them.
// Markers placed inside the branches occur twice, and a search has to replace both occurrences to
// filter both halves.
QString pedido::TextoListaPedidos()
{
    // The two copies start from the same unmodified text; replacing in a copy leaves the other
    // branch's markers intact.
    const QString ramo = QString::fromUtf8(kRamoPedidos);
    QString semEquipe = ramo;
    // The branch without a team still has to supply the two team columns, as nulls, because UNION
    // ALL needs the same number of columns on both sides. Its extra table list becomes empty.
    semEquipe.replace(QStringLiteral("<<EQUIPE>>"), QStringLiteral("null CODIGO_EQUIPE_VENDA, null DESCRICAO_EQUIPE_VENDA"))
        .replace(QStringLiteral("<<TABELAS_EQUIPE>>"), QString());
    QString comEquipe = ramo;
    // The team branch adds two tables to the FROM list. Their join conditions are not in the
    // branch but in kListaPedidos, right after its marker; without them every order would be
    // multiplied by every team and member.
    comEquipe.replace(QStringLiteral("<<EQUIPE>>"), QStringLiteral("EQ.CODIGO_EQUIPE_VENDA, EQ.DESCRICAO DESCRICAO_EQUIPE_VENDA"))
        .replace(QStringLiteral("<<TABELAS_EQUIPE>>"),
                 QStringLiteral(",\n       NORVA_VEN.EQUIPE_VENDA EQ, NORVA_VEN.EQUIPE_VENDA_USUARIO EVU"));
    // The order of the two replacements does not matter: <<PEDIDOS>> ends in its own brackets and
    // therefore does not match inside <<PEDIDOS_EQUIPE>>. The outer text must be the one searched,
    // since it is where these two markers stand.
    return QString::fromUtf8(kListaPedidos)
        .replace(QStringLiteral("<<PEDIDOS>>"), semEquipe)
        .replace(QStringLiteral("<<PEDIDOS_EQUIPE>>"), comEquipe);
}

// Sets up the form in dependency order: data source, controls, wiring, the statements and events
// of MainTable, the auxiliary queries, the SEFAZ form, and the creation step last. No query is
// opened in this body itself; the parameter queries are opened by AbreParametrosEmpresa.
TF_DigitacaoPedido::TF_DigitacaoPedido(TComponent* owner) : TF_EntryGrid5(owner)
{
    // FormShow passes this name to CarregaPreferenciasUsuario, so renaming the form would make it
    // look for the saved situation boxes under a different name.
    Name(QStringLiteral("F_DigitacaoPedido"));
    // Needed before the builder, which receives its address. It has no dataset yet, since
    // Q_ItemPedido is created further down and attached there.
    DS_ItemPedido = std::make_unique<TDataSource>();
    // The two data sources are passed by name because the description refers to them by name while
    // they live in members of the form. Each BIND_MEMBER ties a control to the member of the same
    // name, so a control renamed in the description has to be renamed here and in the class too.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoDigitacaoPedido), QStringLiteral("orders/U_DigitacaoPedido.dfm"),
                 {{QStringLiteral("DS_MainTable"), DS_MainTable.get()}, {QStringLiteral("DS_ItemPedido"), DS_ItemPedido.get()}})
        .BIND_MEMBER(pnlPesquisa)
        .BIND_MEMBER(ComboEmpresa)
        .BIND_MEMBER(ComboCampo)
        .BIND_MEMBER(ComboOperador)
        .BIND_MEMBER(Word_Search)
        .BIND_MEMBER(btnPesquisaCampo)
        .BIND_MEMBER(lbCliente)
        .BIND_MEMBER(lbEquipeVendas)
        .BIND_MEMBER(lbRegiaoVenda)
        .BIND_MEMBER(lblEqpVenda)
        .BIND_MEMBER(lbPeriodo)
        .BIND_MEMBER(lblA)
        .BIND_MEMBER(ComboTipoData)
        .BIND_MEMBER(ComboPeriodo)
        .BIND_MEMBER(pnData)
        .BIND_MEMBER(Data)
        .BIND_MEMBER(DataFinal)
        .BIND_MEMBER(pnl_aguardando_liberacao_preco)
        .BIND_MEMBER(cb_somente_aguardando_liberacao)
        .BIND_MEMBER(gbSituacoes)
        .BIND_MEMBER(cbSituacoes)
        .BIND_MEMBER(cbIncompletos)
        .BIND_MEMBER(cbPendentes)
        .BIND_MEMBER(cbAprovados)
        .BIND_MEMBER(cbEmExpedicao)
        .BIND_MEMBER(cbFaturados)
        .BIND_MEMBER(cbCancelados)
        .BIND_MEMBER(cbReprovados)
        .BIND_MEMBER(cbExpedidos)
        .BIND_MEMBER(pnlProducaoEncomenda)
        .BIND_MEMBER(ckbProducaoSobEncomenda)
        .BIND_MEMBER(ckbProducaoSobEncomendaPlanejamento)
        .BIND_MEMBER(ckbProducaoSobEncomendaProduzindo)
        .BIND_MEMBER(ckbProducaoSobEncomendaFinalizado)
        .BIND_MEMBER(ckbProducaoSobEncomendaEstoque)
        .BIND_MEMBER(grd_Pedido)
        .BIND_MEMBER(view_Pedido)
        .BIND_MEMBER(view_ItemPedido)
        .BIND_MEMBER(B_Carregamento)
        .BIND_MEMBER(B_Cancela)
        .BIND_MEMBER(B_MoverPedido)
        .BIND_MEMBER(b_SelecionarTodos)
        .BIND_MEMBER(b_DesmarcarTodos)
        .BIND_MEMBER(b_InverterSelecao)
        .BIND_MEMBER(btnExportaExcel)
        .BIND_MEMBER(b_Expandir)
        .BIND_MEMBER(b_Retrair)
        .BIND_MEMBER(cxButton1);
    // The control members receive their objects from the builder, so wiring that touches them has
    // to come after it.
    LigaPesquisa();
    LigaComandos();

    // The text goes in before the loop below, because the parameters to be cleared come from the
    // statement.
    MainTable->SQL.Text(TextoListaPedidos());
    // The list's parameters as the form holds them, without a value: the list opens empty
    // until a search binds them.
    for (int i = 0; i < MainTable->Params.Count(); ++i) MainTable->Params[i].Clear();
    // The three statements work on PEDIDO alone, although the list joins many tables. Fields such
    // as the customer's name or the team's description can be set in the row for display, but they
    // are not saved.
    UPD_MainTable->InsertSQL.Text(QString::fromUtf8(kInsertPedido));
    UPD_MainTable->ModifySQL.Text(QString::fromUtf8(kModifyPedido));
    UPD_MainTable->DeleteSQL.Text(QStringLiteral(
        "delete /*PRG# 0263*/ from NORVA_VEN.PEDIDO where SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO"));
    // The handlers capture this form, which is why the destructor takes handlers off again before
    // the members go. AfterInsert carries the defaults of a new order and BeforePost its
    // validation, so code that posts to MainTable passes through both.
    MainTable->AfterInsert = [this](TDataSet* d) { MainTableAfterInsert(d); };
    MainTable->OnNewRecord = [this](TDataSet* d) { MainTableNewRecord(d); };
    MainTable->BeforeEdit = [this](TDataSet* d) { MainTableBeforeEdit(d); };
    MainTable->BeforePost = [this](TDataSet* d) { MainTableBeforePost(d); };
    MainTable->AfterPost = [this](TDataSet* d) { MainTableAfterPost(d); };
    MainTable->AfterCancel = [this](TDataSet* d) { MainTableAfterCancel(d); };
    MainTable->BeforeDelete = [this](TDataSet* d) { MainTableBeforeDelete(d); };
    MainTable->AfterOpen = [this](TDataSet* d) { MainTableAfterOpen(d); };
    MainTable->AfterScroll = [this](TDataSet* d) { MainTableAfterScroll(d); };

    // The long texts have their own query and update, apart from the order's main statement.
    // kModifyPedido names none of these columns, so saving the order does not overwrite the texts,
    // and saving the texts does not touch the rest of the order.
    UPD_Observacoes = std::make_unique<TUpdateSQL>();
    // This update finds a row once the order itself is in the table, so the order has to be stored
    // before its texts are applied.
    UPD_Observacoes->ModifySQL.Text(QStringLiteral(
        "update /*PRG# 0263*/ NORVA_VEN.PEDIDO set OBSERVACAO = :OBSERVACAO, OBSERVACAO_NOTA = :OBSERVACAO_NOTA,"
        " OBSERVACAO_CORPO_NOTA = :OBSERVACAO_CORPO_NOTA, OBSERVACAO_CERTIFICADO = :OBSERVACAO_CERTIFICADO,"
        " OBSERVACAO_FRETE = :OBSERVACAO_FRETE, OBSERVACAO_PEDIDO = :OBSERVACAO_PEDIDO,"
        " OBSERVACAO_NOTA_REMESSA = :OBSERVACAO_NOTA_REMESSA"
        " WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO"));
    // Insert and delete are blank because the texts are columns of an existing order: they are
    // edited, not added or removed as rows of their own.
    UPD_Observacoes->InsertSQL.Text(QStringLiteral(" "));
    UPD_Observacoes->DeleteSQL.Text(QStringLiteral(" "));
    Q_Observacoes = std::make_unique<TQuery>(kDataBase);
    Q_Observacoes->Name(QStringLiteral("Q_Observacoes"));
    // With cached updates a post stays in memory until Q_ObservacoesAfterPost applies it. It also
    // allows MainTableAfterCancel to drop texts that are still pending.
    Q_Observacoes->CachedUpdates(true);
    Q_Observacoes->UpdateObject(UPD_Observacoes.get());
    // The two halves exclude each other through NOT EXISTS. A stored order gives its own row; a
    // key not yet in the table gives a row of single spaces carrying that key, so the text
    // controls have a record to edit while the order is new. A single space is used since Oracle
    // treats an empty string as null.
    Q_Observacoes->SQL.Text(QStringLiteral(
        "select /*PRG# 0263*/ OBSERVACAO, OBSERVACAO_NOTA, OBSERVACAO_CORPO_NOTA, OBSERVACAO_CERTIFICADO,"
        " OBSERVACAO_FRETE, OBSERVACAO_PEDIDO, OBSERVACAO_NOTA_REMESSA, SEQUENCIAL_PEDIDO"
        " from NORVA_VEN.PEDIDO where SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"
        " union all"
        " select ' ', ' ', ' ', ' ', ' ', ' ', ' ', :SEQUENCIAL_PEDIDO from DUAL"
        " where not exists (select 1 from NORVA_VEN.PEDIDO where SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)"));
    // Makes each post of the texts reach the database at once instead of waiting in the cache.
    Q_Observacoes->AfterPost = [this](TDataSet* d) { Q_ObservacoesAfterPost(d); };
    DS_Observacoes = std::make_unique<TDataSource>(Q_Observacoes.get());

    // The join with PARAMETROS means that a company without a parameter row yields nothing.
    // FRETE_PADRAO is renamed to codigo_modalidade_frete, the name under which PreencheNovoPedido
    // reads the default freight mode. The EMPRESA label pads the code to two digits: company 3
    // shows as "(03) " followed by its name. The switch for production to order comes from another
    // schema and counts as 0 when the company has no row there.
    Q_Empresa = PreparaNomeada(QStringLiteral("Q_Empresa"), QStringLiteral(
        "select /*PRG# 0263*/ E.CODIGO_EMPRESA, P.FRETE_PADRAO codigo_modalidade_frete,"
        "       '(' || LPAD(E.CODIGO_EMPRESA, 2, '0') || ') ' || E.RAZAO_SOCIAL EMPRESA, P.TIPO_NOME_CLIENTE,"
        "       NVL(P.EXPEDICAO_MANUAL_SIMPLIFICADA, 0) EXPEDICAO_MANUAL_SIMPLIFICADA,"
        "       NVL((select PCP.UTILIZA_PRODUCAO_ENCOMENDA from NORVA_PCP.PARAMETROS PCP"
        "             where PCP.CODIGO_EMPRESA = E.CODIGO_EMPRESA), 0) UTILIZA_PRODUCAO_ENCOMENDA"
        "  from NORVA_FIS.EMPRESA E, NORVA_VEN.PARAMETROS P"
        " where P.CODIGO_EMPRESA = E.CODIGO_EMPRESA and E.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    // TIPO_DIAS_ENTREGA is the stored type with an empty value read as 'C'. MainTableAfterPost
    // counts working days for 'U' and calendar days for the rest, so an unset parameter means
    // calendar days.
    Q_Parametros = PreparaNomeada(QStringLiteral("Q_Parametros"), QStringLiteral(
        "select /*PRG# 0263*/ P.*, NVL(P.TIPO_DIAS_MAXIMO_ENTREGA, 'C') TIPO_DIAS_ENTREGA"
        "  from NORVA_VEN.PARAMETROS P where P.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    // The rights of the signed-in user, bound and opened in AbreParametrosEmpresa. FormCreate
    // takes the state of the cancel button from CANCELAR_PEDIDO, so the query has to be open by
    // then.
    Q_VerificaPermissao = PreparaNomeada(QStringLiteral("Q_VerificaPermissao"), QStringLiteral(
        "SELECT /*PRG# 0263*/ F.VISUALIZAR_PEDIDOS, F.VISUALIZA_PEDIDOS_USUARIO, F.ALTERAR_PEDIDOS,"
        " F.ALTERA_PEDIDO_APROVADO, F.CANCELAR_PEDIDO, F.VISUALIZAR_REGIOES"
        " FROM NORVA_RH.FUNCIONARIO F WHERE F.USERNAME LIKE :USUARIO"));
    // One statement serves two questions. With id_especie_cobranca 0 it lists every collection
    // kind allowed in the region; with a kind, say 3, it returns a row if the region allows kind 3
    // and is empty otherwise.
    Q_EspecieCobranca = PreparaNomeada(QStringLiteral("Q_EspecieCobranca"), QStringLiteral(
        "select /*PRG# 0263*/ r.id_especie_cobranca from norva_fin.regiao_especie_cobranca r"
        " where r.sequencial_regiao_venda = :sequencial_regiao_venda"
        " and (:id_especie_cobranca = 0 or r.id_especie_cobranca = :id_especie_cobranca)"));
    // Own agreements (rede 0) and those of the customer's head office made for its network
    // (rede 1), own first. An order without agent, collection kind or payment condition
    // matches none: an agreement's empty column stands for any value, not for none.
    Q_AcordoComercial = PreparaNomeada(QStringLiteral("Q_AcordoComercial"), QStringLiteral(
        "select /*DB# 1325*/ case when d.codigo_cliente is null or d.codigo_cliente = :codigo_cliente then 0 else 1 end rede,"
        "       d.codigo_empresa, d.codigo_cliente, d.codigo_representante,"
        "       d.sequencial_especie_cobranca, d.sequencial_condicao_pagamento,"
        "       case when nvl(d.desconto_financeiro, 0) > 0 then nvl(d.desconto_financeiro, 0)"
        "            else nvl(d.desconto_instrucao, 0) end condicao_desconto_valor,"
        "       case when nvl(d.desconto_financeiro, 0) > 0 then d.desconto_financeiro_acrescido"
        "            else d.desconto_instrucao_acrescido end condicao_desconto_acrescer"
        "  from norva_ven.condicao_desconto d"
        " where (d.codigo_empresa is null or d.codigo_empresa = :codigo_empresa)"
        "   and (d.codigo_cliente is null or d.codigo_cliente = :codigo_cliente"
        "        or (d.incluir_rede = 1 and d.codigo_cliente in (select m.codigo_cliente"
        "                                                           from norva_fin.cliente m, norva_fin.cliente c"
        "                                                          where c.codigo_cliente = :codigo_cliente"
        "                                                            and m.cgc = c.cgc_matriz)))"
        "   and nvl(d.codigo_representante, :codigo_representante) = :codigo_representante"
        "   and nvl(d.sequencial_especie_cobranca, :seq_especie_cobranca) = :seq_especie_cobranca"
        "   and nvl(d.sequencial_condicao_pagamento, :seq_condicao_pagamento) = :seq_condicao_pagamento"
        "   and (:id_secao_comercial = 0 or nvl(d.id_secao_comercial, 0) = :id_secao_comercial)"
        " order by rede, codigo_empresa desc nulls first, codigo_cliente desc nulls first,"
        " codigo_representante desc nulls first, sequencial_especie_cobranca desc nulls first,"
        " sequencial_condicao_pagamento desc nulls first"));
    // The items of the listed orders; "/*FILTRO*/" becomes the condition on their keys.
    Q_ItemPedido = PreparaNomeada(QStringLiteral("Q_ItemPedido"), QStringLiteral(
        "select /*PRG# 0263*/ I.SEQUENCIAL_PEDIDO, I.SEQUENCIAL_ITEM_PEDIDO, PR.CODIGO_PRODUTO, PR.DESCRICAO,\n"
        "       case when PR.UNIDADE = 'U' then 'Und' else 'Peso' end UNIDADE, I.QUANTIDADE, I.QUANTIDADE_ORIGINAL,\n"
        "       case when I.EXPEDIDO = 1 and NVL(I.QUANTIDADE_PESO, 0) > 0 then I.QUANTIDADE_PESO else I.QUANTIDADE end PESO_LIQUIDO,\n"
        "       I.VALOR_UNITARIO,\n"
        "       NORVA_VEN.PKG_ITEM_PEDIDO.CALCULAR_VALOR_TOTAL(I.EXPEDIDO, I.TIPO_UNIDADE_MEDIDA, I.QUANTIDADE_PESO, I.VALOR_UNITARIO,\n"
        "         I.QUANTIDADE_EXPEDIDO, I.QUANTIDADE, I.PESO_MEDIO_ESTOQUE, PR.CODIGO_UNIDADE_PESO, PR.UNIDADE, PR.PESO_LIQUIDO,\n"
        "         CFG.CODIGO_PAIS_EMPRESA, :CODIGO_INDICE, CFG.MOEDA_ESTRANGEIRA1, 2) VALOR_TOTAL,\n"
        "       case when exists (select 1 from NORVA_VEN.ITEM_PEDIDO_LOG L\n"
        "                          where L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO and L.LIBERACAO = 1)\n"
        "            then 1 else 0 end PRECO_LIBERADO,\n"
        "       (select count(1) from NORVA_VEN.ITEM_PEDIDO_LOTE LT\n"
        "         where LT.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO) LOTES\n"
        "  from NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.PRODUTO PR, NORVA_VEN.PEDIDO P, NORVA.CONFIG_NORVA CFG\n"
        " where PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO and P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO\n"
        "   and P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "   /*FILTRO*/\n"
        " order by I.SEQUENCIAL_PEDIDO, I.SEQUENCIAL_ITEM_PEDIDO"));

    // Joins the item query to the data source the grid received from the builder. The destructor
    // undoes this link before the query is destroyed.
    DS_ItemPedido->DataSet(Q_ItemPedido.get());

    // The form is passed as owner, and under component ownership it frees its owned components, so
    // this pointer is not deleted in the destructor.
    F_SEFAZ = new TF_SEFAZ(this);
    // The taxpayer lookup sits behind a replaceable function: callers depend on its result code
    // and on the xml it fills, not on the SEFAZ form. The XML is read after the call returns,
    // because it is the answer that the call leaves in F_SEFAZ.
    ConsultaCadastro = [this](const QString& cnpj, const QString& uf, double empresa, QString& xml) {
        const int r = F_SEFAZ->ConsultaCNPJ(empresa, cnpj, uf);
        xml = F_SEFAZ->XMLCadastro.XML;
        return r;
    };
    // Kept at the end of the constructor: FormCreate reads and opens the queries built above, and
    // would meet null pointers if creation were announced earlier.
    DoCreate();
}

// Takes the form apart while its members still exist. Handlers are cleared here because datasets
// that close during destruction could otherwise call back into an object that is half gone.
TF_DigitacaoPedido::~TF_DigitacaoPedido()
{
    BeforeDestruction();
    // The data source lets go of the item query first, so it is not left pointing at a destroyed
    // dataset, whatever the order in which the members are declared.
    DS_ItemPedido->DataSet(nullptr);
    // MainTable's events run code that uses the other queries and the controls; a cancel or a
    // scroll set off while closing would reach them during destruction.
    MainTable->AfterInsert = nullptr;
    MainTable->OnNewRecord = nullptr;
    MainTable->BeforeEdit = nullptr;
    MainTable->BeforePost = nullptr;
    MainTable->AfterCancel = nullptr;
    MainTable->BeforeDelete = nullptr;
    MainTable->AfterScroll = nullptr;
    // A post of the texts during destruction would otherwise try to apply updates on its way out.
    Q_Observacoes->AfterPost = nullptr;
}

// Prepares the visible browser on top of what FormCreate has loaded. A browser used hidden by
// another screen does not pass through here, so settings it also needs belong in FormCreate.
void TF_DigitacaoPedido::FormShow(TObject* Sender)
{
    // Set before anything else: carregaItensPedidos returns at once while this is false, so a list
    // opened from here on also fills the grid's item level.
    vTelaMostrada = true;
    // The item statement as designed, the screen's origin and today's period.
    SqlItemPedido = Q_ItemPedido->SQL.Text();
    // The value "BO" is the one the insertion code tests for to start a re-invoiced order; "CA"
    // leaves those steps out.
    origem = QStringLiteral("CA");
    // The date comes from the database server, not the workstation, and without its time.
    // PreencheNovoPedido later compares this field with the server's date, so both sides are whole
    // days.
    Data->Date(DataServidor().DatePart());
    DataFinal->Date(Data->Date());
    // The base opening; the list stays empty until the first search.
    TF_EntryGrid5::FormShow(Sender);
    // The company's list and its numbering settings.
    Log.clear();
    // Binds the company alone. The remaining parameters are left without a value, and the list
    // itself is not opened here.
    MainTable->ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(CodigoEmpresa);
    // An empty setting counts as 0. With 1, PreencheNovoPedido also writes an occurrence row for
    // each new order.
    v_controla_numeracao_pedido = int(NumeroOuZero(LeConfiguracao(QStringLiteral("controla_numeracao_pedido"))));
    const Variant calculo = LeConfiguracao(QStringLiteral("calculo_faturamento"));
    // An unset calculation method becomes an empty string, so later comparisons need no test for
    // null.
    vCalculoFaturamento = calculo.IsNullOrEmpty() ? QString() : calculo.ToString();
    const Variant libera = BuscaValor(QStringLiteral("NORVA_RH.FUNCIONARIO"), QStringLiteral("PERMITE_LIBERAR_PRECO_VENDA"),
                                      QStringLiteral("USERNAME"), QString(), UsuarioAtual());
    // Unchecked before the panel's visibility is decided, so a user without the right is not left
    // with the filter switched on in a box that cannot be seen.
    cb_somente_aguardando_liberacao->Checked(false);
    // The panel appears for the value 1 alone; a user with no employee row or an empty right
    // counts as 0.
    pnl_aguardando_liberacao_preco->Visible(NumeroOuZero(libera) == 1);
    ChamadaTelaDetalhe = false;
    // The situation boxes as the user left them; a broken preference is ignored.
    try {
        // Loaded after the base form has been shown. If it throws, the boxes stay as they are at
        // that moment and the browser opens all the same.
        CarregaPreferenciasUsuario(Name(), *gbSituacoes);
    } catch (const Exception&) {
    }
    // Runs after the preferences have been read, so that it works on the boxes as they finally
    // stand.
    verificaTodasSituacoes();
}

// Carries the settings of the open Q_Empresa row over to the screen, so AbreParametrosEmpresa has
// to run first. It is to be called again after a change of company. Each setting is looked up with
// FindField, which lets the method pass over a column that the query does not offer.
void TF_DigitacaoPedido::AplicaEmpresa()
{
    // The grid's name column follows how the company names its customers; production to
    // order shows only for a company that uses it.
    const bool razao = Q_Empresa->FindField(QStringLiteral("TIPO_NOME_CLIENTE")) &&
                       TextoCampo(*Q_Empresa, QStringLiteral("TIPO_NOME_CLIENTE")) == QStringLiteral("R");
    // The caption is all that changes here; the name in the column is chosen by the list's SQL
    // through PKG_CLIENTE. With TIPO_NOME_CLIENTE 'R' the title reads "Razão Social", with any
    // other value "Nome Fantasia". A grid without this column is left alone.
    if (TcxGridColumn* nome = view_Pedido->GetColumnByFieldName(QStringLiteral("NOME_CLIENTE")))
        nome->Caption(razao ? Txt("Razão Social") : QStringLiteral("Nome Fantasia"));
    const bool encomenda = Q_Empresa->FindField(QStringLiteral("UTILIZA_PRODUCAO_ENCOMENDA")) &&
                           NumeroCampo(*Q_Empresa, QStringLiteral("UTILIZA_PRODUCAO_ENCOMENDA")) == 1;
    // The column and the filter panel are switched together, so a company that does not produce to
    // order sees neither the situation nor the boxes that filter by it.
    if (TcxGridColumn* c = view_Pedido->GetColumnByFieldName(QStringLiteral("DESCRICAO_SITUACAO_PRODUCAO"))) c->Visible(encomenda);
    pnlProducaoEncomenda->Visible(encomenda);
    // If the column is missing the member keeps its earlier value instead of being reset to 0.
    if (Q_Empresa->FindField(QStringLiteral("EXPEDICAO_MANUAL_SIMPLIFICADA")))
        ProcessoSimplificadoExpedicaoManual = int(NumeroCampo(*Q_Empresa, QStringLiteral("EXPEDICAO_MANUAL_SIMPLIFICADA")));
}

// Loads what the browser needs whether or not it is ever shown. The steps depend on one another:
// the company, then its parameter queries, then the settings read from them.
void TF_DigitacaoPedido::FormCreate(TObject* Sender)
{
    TF_EntryGrid5::FormCreate(Sender);
    // The item statement with its marker still in place. carregaItensPedidos starts from this copy
    // each time, because the query's own text loses the marker at the first load.
    SqlItemPedido = Q_ItemPedido->SQL.Text();
    // The session's company, its parameters, the rights row and the load-list switch, as
    // soon as the browser exists: the billing screen's hidden browser is never shown.
    if (CodigoEmpresa == 0) {
        // The session's company is taken only if none was given beforehand. With no session
        // company either, CodigoEmpresa stays 0 and MainTableAfterOpen may still set it from the
        // list's parameter.
        const Variant empresa = EmpresaAtual();
        if (!empresa.IsNullOrEmpty()) CodigoEmpresa = empresa.ToDouble();
    }
    CarregaEmpresas();
    // A copy of the list's statement taken while its filter markers are intact, so that one search
    // need not start from the text of the one before.
    MainTableOriginal = MainTable->SQL.Text();
    // While this is true a post passes through validation and the work that follows it. Code that
    // switches it off suspends both MainTableBeforePost and MainTableAfterPost, and has to switch
    // it on again.
    validarGravacaoPedido = true;
    // Must precede the next three steps: they read Q_Empresa and Q_VerificaPermissao, which are
    // opened here.
    AbreParametrosEmpresa();
    AplicaEmpresa();
    // The button is enabled for a right of exactly 1 and disabled for other values. It is set at
    // creation and not revised when the current row changes within this method.
    B_Cancela->Enabled(NumeroCampo(*Q_VerificaPermissao, QStringLiteral("CANCELAR_PEDIDO")) == 1);
    vGerarRomaneioPedido = int(NumeroOuZero(LeConfiguracao(QStringLiteral("gerar_romaneio_pedido"))));
    // Unlike the rights, this switch accepts any value other than 0.
    B_Carregamento->Visible(vGerarRomaneioPedido != 0);
    // The list's parameters are left unbound: the shown browser lists nothing until the
    // first search binds them, and the billing screen's hidden one binds its own.
}

// Gives callers a usable object in every case, so the record's events need no null test. The
// reference belongs to the detail screen that is open at that moment: fetch it again for each
// event instead of storing it, since the screen may close in between.
IDetalhePedido& TF_DigitacaoPedido::DetalheAtual()
{
    return Detalhe ? *Detalhe : DetalheAusente();
}

// Reloads the parameters and rights for the current CodigoEmpresa. Call it whenever the company
// changes, and follow it with AplicaEmpresa where the screen has to reflect the new settings.
void TF_DigitacaoPedido::AbreParametrosEmpresa()
{
    for (TQuery* q : {Q_Empresa.get(), Q_Parametros.get()}) {
        // Closed before the parameter is bound: a query left open would go on showing the former
        // company's row.
        q->Close();
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(CodigoEmpresa);
        q->Open();
    }
    Q_VerificaPermissao->Close();
    // The rights depend on the user, not on the company, yet they are reopened here so that one
    // call leaves all three queries ready.
    Q_VerificaPermissao->ParamByName(QStringLiteral("USUARIO")).AsString(UsuarioAtual());
    Q_VerificaPermissao->Open();
    // Chooses how a new order is classified: for "E" PreencheNovoPedido takes the sales team over
    // from the search panel.
    vFiltro_digitacao_pedido = TextoCampo(*Q_Parametros, QStringLiteral("FILTRO_DIGITACAO_PEDIDO"));
}

// ---- operations of the search panel ---------------------------------------------------

QString TF_DigitacaoPedido::EqpVenda() const
{
    // Gives the typed team code if the search is by team, and "0" for a search by any other field.
    // A team search with nothing typed gives an empty string, so the caller has to test for both.
    return ComboCampo->Caption() == QStringLiteral("Equipe de Venda") ? Word_Search->Caption().trimmed() : QStringLiteral("0");
}

// Gives the region typed in the search, or "0" if the search is by another field or is blank.
// Unlike EqpVenda it does not return an empty string, which lets the caller convert the result to
// a number directly. The text itself is not checked: " 12 " becomes "12", but "abc" comes back as
// "abc".
QString TF_DigitacaoPedido::RegVenda() const
{
    const QString v = Word_Search->Caption().trimmed();
    return ComboCampo->Caption() == QString::fromUtf8("Região de Venda") && !v.isEmpty() ? v : QStringLiteral("0");
}

// Marks the new order as a re-invoicing. In other cases ORIGEM stays as it is; since the update
// statement does not write it, it has to be set before the order is first saved.
void TF_DigitacaoPedido::ajustaOrigemRefaturamento(TDataSet& DataSet)
{
    if (origem == QStringLiteral("BO")) DataSet.FieldByName(QStringLiteral("ORIGEM")).AsString(QStringLiteral("R"));
}

// ---- the record's events ----------------------------------------------------------------

void TF_DigitacaoPedido::MainTableAfterInsert(TDataSet* DataSet)
{
    // A default that cannot be given (no sequence, a region that is not a number) leaves
    // no half-made order behind.
    try {
        // Runs while the row is in insert state. A failure at any step, including the checks at
        // its end, falls into the handler below.
        PreencheNovoPedido(*DataSet);
    } catch (...) {
        // Leaves insert state and fires AfterCancel, so MainTableAfterCancel resets the grid mark
        // and drops pending texts as it does for a cancel by the user.
        DataSet->Cancel();
        // Passes the original exception on unchanged, so the user still sees the reason for the
        // refusal.
        throw;
    }
}

// Gives a new row its key, company, classification, dates and opening state. The key is drawn
// early because the order number and the occurrence row are derived from it. A key drawn for an
// order that is then cancelled is not taken back, so gaps in the numbering are normal.
void TF_DigitacaoPedido::PreencheNovoPedido(TDataSet& d)
{
    // Index and log belong to the order handled before; left as they were, they would carry over
    // into this one.
    CodigoIndicePreco = 0;
    Log.clear();
    // A closed Q_Parametros stands for all the parameter queries, since AbreParametrosEmpresa
    // opens them together. Q_Empresa is needed further down for the freight mode.
    if (!Q_Parametros->Active()) AbreParametrosEmpresa();

    // A company may number its orders from a sequence of its own, named in its parameters.
    auto sq = Consulta(QStringLiteral("select /*PRG# 0263*/ sq_pedido from norva_ven.parametros\n"
                                      "where codigo_empresa = :codigo_empresa"),
                       {{"codigo_empresa", CodigoEmpresa}});
    // The general sequence serves when the company has no parameter row or its sequence name is
    // null.
    const QString sequencia = sq->IsEmpty() || sq->Fields[0].IsNull() ? QStringLiteral("Norva_Ven.SQ_Pedido")
                                                                        : sq->Fields[0].AsString();
    const double chave = ProximoSequencial(sequencia);
    d.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(chave);
    // These two flags describe how quantities are negotiated in the order being edited; a new
    // order starts without either.
    vExibirQtdeNegociadaMixProduto = false;
    vQtdeNegociadaPorItem = false;

    d.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(CodigoEmpresa);
    d.FieldByName(QStringLiteral("USUARIO_DIGITACAO")).AsString(UsuarioAtual());
    // The region must be a whole number. With no region searched, RegVenda gives "0" and the field
    // becomes 0; with "abc" the exception below cancels the whole insertion through
    // MainTableAfterInsert.
    int regiao = 0;
    if (!TryStrToInt(RegVenda(), regiao))
        throw EConvertError(QStringLiteral("'") + RegVenda() + QStringLiteral("' is not a valid integer value"));
    d.FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).AsInteger(regiao);

    const QString equipe = EqpVenda().trimmed();
    // Both "no team" answers of EqpVenda are ruled out here: "0" for a search by another field and
    // the empty text of a blank team search. Under a parameter other than "E" the team stays unset
    // even if the user has just searched by team.
    if (vFiltro_digitacao_pedido == QStringLiteral("E") && !equipe.isEmpty() && equipe != QStringLiteral("0")) {
        d.FieldByName(QStringLiteral("CODIGO_EQUIPE_VENDA")).AsString(equipe);
        // The user types the code, but the order is saved with the team's id. The code and the
        // description set beside it have no place in the insert statement; they are there for the
        // row on screen.
        d.FieldByName(QStringLiteral("ID_EQUIPE_VENDA"))
            .Value(BuscaValor(QStringLiteral("NORVA_VEN.EQUIPE_VENDA"), QStringLiteral("ID_EQUIPE_VENDA"),
                              QStringLiteral("CODIGO_EQUIPE_VENDA"), QString(), equipe));
        d.FieldByName(QStringLiteral("DESCRICAO_EQUIPE_VENDA")).AsString(lblEqpVenda->Caption());
    }

    // The clock is read once, so the creation time and the dates derived from it cannot fall on
    // different days when the insertion happens around midnight.
    const TDateTime agora = DataServidor();
    d.FieldByName(QStringLiteral("MERCADO")).AsString(QStringLiteral("I"));
    // The stored state of a new order is 'A'. Whether it shows as incomplete, pending or approved
    // is worked out by the list from FECHADO, the items and the totals.
    d.FieldByName(QStringLiteral("SITUACAO")).AsString(QStringLiteral("A"));
    d.FieldByName(QStringLiteral("DATA_CHEGADA")).AsDateTime(agora.DatePart());
    d.FieldByName(QStringLiteral("CRIACAO")).AsDateTime(agora);
    // Takes the later of today and the start of the searched period. If today is day 10 and the
    // period starts on day 15, the order is issued on day 15; if the period starts on day 1, it is
    // issued on day 10. The date is therefore not earlier than today.
    d.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime(agora.DatePart().value >= Data->Date().value ? agora.DatePart() : Data->Date());

    d.FieldByName(QStringLiteral("PERCENTUAL_FATURAMENTO")).AsString(QStringLiteral("0"));
    d.FieldByName(QStringLiteral("PERCENTUAL_RECEBIMENTO")).AsString(QStringLiteral("0"));
    // The order number starts out equal to the key. Format 'f' without decimals is needed because
    // the key is a double: the default format would turn 1234567 into "1.23457e+06".
    d.FieldByName(QStringLiteral("NUMERO_PEDIDO")).AsString(QString::number(chave, 'f', 0));
    d.FieldByName(QStringLiteral("ORDEM_CARREGAMENTO")).AsInteger(0);
    d.FieldByName(QStringLiteral("REGIAO_VENDA")).AsString(lbRegiaoVenda->Caption());
    d.FieldByName(QStringLiteral("TIPO_FRETE")).AsString(QStringLiteral("C"));
    // Explicit zeros where the row would otherwise hold nulls, so that sums and comparisons on the
    // new order work before it is saved. FECHADO 0 keeps it from counting as pending.
    for (const char* c : {"DESCONTO_PROMOCIONAL", "DESCONTO_ESPECIAL", "DESCONTO_DUPLICATA", "PEDIDO_PLATAFORMA",
                          "VALOR_FRETE", "DISTRIBUICAO_REDE", "FECHADO"})
        d.FieldByName(QString::fromLatin1(c)).AsInteger(0);
    // SITUACAO_PED is computed by the list's SQL, which does not run for a row still in memory, so
    // it is filled by hand. The text agrees with what the query would give: SITUACAO 'A' with
    // FECHADO 0 falls into the 'Incompleto' case.
    d.FieldByName(QStringLiteral("SITUACAO_PED")).AsString(QStringLiteral("Incompleto"));
    // The company's default freight mode, copied as a Variant so that an unset default remains
    // null instead of turning into 0.
    d.FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE")).Value(Q_Empresa->FieldByName(QStringLiteral("codigo_modalidade_frete")).Value());
    d.FieldByName(QStringLiteral("COBRAR_FRETE_VENDA")).AsInteger(0);
    d.FieldByName(QStringLiteral("REENTREGA")).AsInteger(0);
    // Another computed column, filled for display alone. FindField lets the insertion go on when
    // the list in use does not have it.
    if (TField* f = d.FindField(QStringLiteral("DESCRICAO_CARTAO_SITUACAO")))
        f->AsString(QString::fromUtf8("Aguardando geração do link."));

    // A re-invoiced order starts with the customer it is made for. The field filled is the
    // customer's entity code, not CODIGO_CLIENTE, which this method leaves unset. A value of 0
    // means no customer was handed over.
    if (origem == QStringLiteral("BO") && CODIGO_CLIENTE_REFATURAMENTO > 0)
        d.FieldByName(QStringLiteral("CODIGO_ENTIDADE_CLIENTE")).AsFloat(CODIGO_CLIENTE_REFATURAMENTO);
    // Placed after the general defaults, so the re-invoicing mark is not overwritten by them.
    ajustaOrigemRefaturamento(d);

    if (v_controla_numeracao_pedido == 1) {
        // The occurrence has its own key from a sequence of its own; the order's key goes in as a
        // reference.
        const double id = ProximoSequencial(QStringLiteral("NORVA_VEN.SQ_OCORRENCIA_PEDIDO"));
        // Written during the insertion, ahead of the order's own INSERT, which comes with the
        // post. Both status columns start at 0, and the two dates are the database server's.
        Executa(QStringLiteral("insert /*PRG# 0263*/ into norva_ven.ocorrencia_pedido\n"
                               "(id_ocorrencia_pedido, sequencial_pedido, codigo_empresa, data_ult_alteracao,\n"
                               " status_pedido, usuario_ult_alt_pedido, status_faturamento, data_pedido)\n"
                               "values (:id_ocorrencia_pedido, :sequencial_pedido, :codigo_empresa, SysDate,\n"
                               " 0, :usuario_ult_alt_pedido, 0, SysDate)"),
                {{"id_ocorrencia_pedido", id}, {"sequencial_pedido", chave}, {"codigo_empresa", CodigoEmpresa},
                 {"usuario_ult_alt_pedido", UsuarioAtual()}});
    }
    // These two checks come last, when the row has its company, region and dates. An exception
    // from either still cancels the insertion, because the caller's handler surrounds this whole
    // method.
    verificaPedidoPedentes();
    verificaPedidoEntregaFutura();
}

// Under the usual TDataSet order this event comes before AfterInsert, so the agent field is
// released before PreencheNovoPedido fills in the defaults.
void TF_DigitacaoPedido::MainTableNewRecord(TDataSet*)
{
    // A new order starts with its agent: the detail's agent field takes input.
    DetalheAtual().HabilitaAgente();
}

// Decides at the start of an edit how its post will be treated. With vSelecao true,
// MainTableBeforePost skips the saving steps and MainTableAfterPost skips its delivery and focus
// work.
void TF_DigitacaoPedido::MainTableBeforeEdit(TDataSet*)
{
    // A mark typed in the grid is a selection, not a change of the order.
    vSelecao = marcandoNaGrade_;
}

void TF_DigitacaoPedido::MainTableBeforePost(TDataSet*)
{
    // Two separate reasons to skip validation: the edit is a grid mark, or other code has
    // suspended the checks.
    if (vSelecao || !validarGravacaoPedido) return;
    if (!Q_Parametros->Active()) AbreParametrosEmpresa();
    // Runs the saving steps as member functions in the order of the list. The steps work on the
    // same row, so a later one sees what an earlier one changed. An exception stops the loop and,
    // being thrown in BeforePost, the post as well.
    for (const TPassoGravacao& p : PassosGravacao()) (this->*p.executa)();
}

// Moves a date forward by N working days, one day at a time, leaving the calendar of holidays to
// the database. Each round asks for the following day and continues from the day returned. From a
// Friday with N = 2, the first round asks about Saturday; if the answer is Monday, the second asks
// about Tuesday.
TDateTime TF_DigitacaoPedido::somaDiasUteis(int N, TDateTime D)
{
    // With N at 0 or below the loop does not run and the date comes back unchanged. Each day costs
    // one query.
    for (int i = 0; i < N; ++i) {
        // The company comes from the current order and not from the browser, so the days are
        // worked out for the company the order belongs to.
        auto q = Consulta(QStringLiteral("select norva_fin.pkg_financeiro.vencimento_prorrogado(:codigo_empresa, :data) data from dual"),
                          {{"codigo_empresa", Variant(NumeroCampo(*MainTable, QStringLiteral("CODIGO_EMPRESA")))},
                           {"data", Variant(IncDay(D, 1))}});
        // The answer replaces D instead of being added to a counter; that is what keeps a skipped
        // weekend from being counted in the next round.
        D = q->FieldByName(QStringLiteral("Data")).AsDateTime();
    }
    return D;
}

// After a real change it refreshes the buttons, locks the price table, and checks the delivery
// date or moves the focus. After a grid mark it merely resets the flags.
void TF_DigitacaoPedido::MainTableAfterPost(TDataSet*)
{
    // With validation suspended nothing below runs, the resets at the end included, so the flags
    // stay as the suspending code left them.
    if (!validarGravacaoPedido) return;
    if (!vSelecao) {
        Ativa_Desativa_Botoes();
        IDetalhePedido& det = DetalheAtual();
        // The price table is locked once the order has been posted, since the items are priced
        // from it.
        det.DesabilitaTabelaPreco();
        if (det.DataEntregaMarcada()) {
            // The longest delivery time in days, counted from the issue date. A parameter of 0
            // allows delivery on the issue date and no later.
            const int N = int(NumeroCampo(*Q_Parametros, QStringLiteral("dias_maximo_entrega")));
            const bool uteis = TextoCampo(*Q_Parametros, QStringLiteral("TIPO_DIAS_ENTREGA")) == QStringLiteral("U");
            const TDateTime emissao = MainTable->FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime();
            // For an order issued on day 10 with N = 5, calendar counting gives day 15.
            // Working-day counting goes through somaDiasUteis and can end later.
            const TDateTime limite = uteis ? somaDiasUteis(N, emissao) : IncDay(emissao, N);
            TField& entrega = MainTable->FieldByName(QStringLiteral("DATA_ENTREGA"));
            // An empty delivery date counts as the earliest date: before any issue date.
            const double dEntrega = entrega.IsNull() ? -1e9 : entrega.AsDateTime().value;
            // Accepts the dates from issue to limit, both included. With issue on day 10 and limit
            // on day 15, days 10 and 15 pass while 9 and 16 are refused. An empty date, carried as
            // -1e9, lies before any issue and is refused by the second test.
            if (dEntrega > limite.value || emissao.value > dEntrega) {
                vSelecao = false;
                Recusa(QString::fromUtf8("Data de Entrega ultrapassou o limite permitido de ") + QString::number(N) +
                           QStringLiteral(" dias") + (uteis ? QString::fromUtf8(" úteis") : QString()) +
                           QString::fromUtf8("! Verificar o Parametro \"Dias Máximo Entrega\" nos cadastro de Parametro Comercial!"),
                       mtError);
            }
        } else if (!det.Foco(QStringLiteral("DBEdit1")) && !det.Foco(QStringLiteral("dbEquipeVenda")) &&
                   !det.Foco(QStringLiteral("Panel_AgenteCliente"))) {
            // The end of a chain of attempts: && stops at the first Foco that answers true, so the
            // page control is tried when the three fields before it have all answered false.
            det.Foco(QStringLiteral("PageControl1"));
        }
    }
    // Reached by marks and real changes alike. A mark left standing would make the next edit pass
    // for a selection and go unvalidated.
    vSelecao = false;
    marcandoNaGrade_ = false;
    // The duplicate check holds for one post: clearing the flag makes the next one go through it
    // again.
    vValidouDuplicidadePedido = false;
}

void TF_DigitacaoPedido::MainTableAfterCancel(TDataSet*)
{
    // An abandoned mark must not turn the next edit into a selection; the post that would have
    // cleared the flag did not take place.
    marcandoNaGrade_ = false;
    // Texts still waiting in the cache belong to the cancelled change and go with it. The test
    // avoids calling a closed query.
    if (Q_Observacoes->Active()) Q_Observacoes->CancelUpdates();
}

void TF_DigitacaoPedido::MainTableBeforeDelete(TDataSet*)
{
    // Done before the delete because the key is read from MainTable's current row; afterwards the
    // cursor would stand on another order, and that order's reservation would be the one removed.
    ApagaNumeroReservado();
}

void TF_DigitacaoPedido::MainTableAfterOpen(TDataSet*)
{
    // Opened by another screen without the company combo: the company is the one it listed.
    if (CodigoEmpresa == 0 && !MainTable->ParamByName(QStringLiteral("CODIGO_EMPRESA")).IsNull())
        CodigoEmpresa = MainTable->ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
    // Runs for an empty list as well, so the buttons match a list without a current order.
    Ativa_Desativa_Botoes();
    // The promotional discount shows six decimals, the values below two. This affects display
    // alone; the stored number keeps its precision. FindField allows for a list statement without
    // the column.
    if (TField* f = MainTable->FindField(QStringLiteral("DESCONTO_PROMOCIONAL"))) f->DisplayFormat(QStringLiteral(",0.000000"));
    for (const char* c : {"DESCONTO_ESPECIAL", "DESCONTO_DUPLICATA", "VALOR_FRETE"})
        if (TField* f = MainTable->FindField(QString::fromLatin1(c))) f->DisplayFormat(QStringLiteral(",0.00"));
    // Comes last, since it moves through the whole list and ends on its first row.
    carregaItensPedidos();
}

// Loads the items of all listed orders with a single query instead of one for each order. The keys
// go into a hand-over table that the query reads, which also avoids Oracle's long-standing limit
// of 1000 expressions in a literal IN list.
void TF_DigitacaoPedido::carregaItensPedidos()
{
    // The items fill the grid's item level: a browser another screen opens hidden has none.
    if (!vTelaMostrada) return;
    // Closed before the test for an empty list, so a search that finds nothing does not leave the
    // items of the previous search on screen.
    Q_ItemPedido->Close();
    if (MainTable->IsEmpty()) return;
    // The listed orders' keys go under key 2 of the hand-over table, walking the list.
    LimpaClausulaIn(2);
    // Visits every row, so the whole list is fetched here and its scroll event can fire along the
    // way. The keys must all be in before the query opens below.
    for (MainTable->First(); !MainTable->Eof(); MainTable->Next())
        InsereClausulaIn(2, MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value());
    // Puts the cursor on a real row after the loop has run to the end; the two parameters below
    // are read from it.
    MainTable->Last();
    // Brings the marker back, which the previous load replaced. Assigning the statement comes
    // before binding, because the parameters belong to the text.
    Q_ItemPedido->SQL.Text(SqlItemPedido);
    SubstituiTextoSQL(*Q_ItemPedido, QStringLiteral("/*FILTRO*/"),
                      QStringLiteral("AND I.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 2)"));
    // The current row is the last listed order: its company and currency index serve every item.
    Q_ItemPedido->ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(NumeroCampo(*MainTable, QStringLiteral("CODIGO_EMPRESA")));
    // The index goes into the item total calculation. One value is bound for the whole query,
    // whatever the number of orders listed.
    Q_ItemPedido->ParamByName(QStringLiteral("CODIGO_INDICE")).AsFloat(NumeroCampo(*MainTable, QStringLiteral("CODIGO_INDICE")));
    Q_ItemPedido->Open();
    // Leaves the user on the first order of the list, not on the last one, where the loading
    // ended.
    MainTable->First();
}

void TF_DigitacaoPedido::Q_ObservacoesAfterPost(TDataSet*)
{
    // Sends the cached change through UPD_Observacoes. If it fails, the exception leaves before
    // the next line and the change remains pending.
    Q_Observacoes->ApplyUpdates();
    // Clears the cache of what has been applied; otherwise the same change would be sent again
    // with the next post.
    Q_Observacoes->CommitUpdates();
}

// Writes the text gathered by the caller as one audit entry. The text is taken by reference, and a
// caller whose entry is not written gets it back untouched.
void TF_DigitacaoPedido::Registra_Log_Norva(QString& texto, const QString& Action, const QString& Form)
{
    const Variant ativa = LeConfiguracao(QStringLiteral("ativa_log_auditoria"));
    if (ativa.IsNullOrEmpty() || ativa.ToDouble() != 0) return;
    // Every user's change is logged here, the suite's own user too. Inside the caller's open
    // work the row goes with that work; alone it commits by itself.
    EscreveLogNorva(texto, Action, Form);
    // Emptied after the write, so that the same lines are not logged twice when the caller goes on
    // gathering. If the write throws, the text is still there.
    texto.clear();
}

// ---- reserved NF-e numbers --------------------------------------------------------------

// The current order's reservation rows go: before each rewrite and with the order.
void TF_DigitacaoPedido::ApagaNumeroReservado()
{
    // Works by the order's key and not by the reserved number, so it also removes a reservation
    // whose number has since been changed in the row. An order without a reservation simply
    // matches nothing.
    Executa(QStringLiteral("delete from norva_mat.inutilizacao_nfe\nwhere sequencial_pedido = :sequencial_pedido"),
            {{"sequencial_pedido", Variant(NumeroCampo(*MainTable, QStringLiteral("SEQUENCIAL_PEDIDO")))}});
}

// Rewrites the order's reserved invoice number from the current row: the old reservation goes, the
// number is checked against other orders, and a new row is added. Calling it again for the same
// order replaces the reservation instead of adding a second one.
void TF_DigitacaoPedido::geraRegistroNumeroReservado()
{
    const double chave = NumeroCampo(*MainTable, QStringLiteral("SEQUENCIAL_PEDIDO"));
    // Comes before the test for 0, so clearing the number on an order releases what it had
    // reserved.
    ApagaNumeroReservado();
    const double numero = NumeroCampo(*MainTable, QStringLiteral("NUMERO_RESERVADO_NOTA"));
    // An empty or zero number means no reservation; nothing is left to check or write.
    if (numero == 0) return;
    const QString serie = TextoCampo(*MainTable, QStringLiteral("SERIE_RESERVADO_NOTA"));
    // Looks for the same series and number held by a different order. What it fetches is the
    // reason stored with that reservation, and the refusal shows it to the user.
    auto q = Consulta(QStringLiteral("select t.motivo existe\n"
                                     "  from norva_mat.inutilizacao_nfe t\n"
                                     " where t.serie   = :serie_reservada\n"
                                     "   and t.numero_inicial  = :numero_reservado\n"
                                     "   and t.sequencial_pedido <> :sequencial_pedido"),
                      {{"serie_reservada", serie}, {"numero_reservado", numero}, {"sequencial_pedido", chave}});
    // The refusal has to leave the method by exception, since the insert follows directly with no
    // other test. If order 812 holds the number, the message quotes the reason written below,
    // which names order 812.
    if (!q->IsEmpty())
        Recusa(QString::fromUtf8("Numeração de Nota Fiscal Reservada não permitida! ") + q->Fields[0].AsString() +
                   QStringLiteral("! Verifique!"),
               mtWarning);
    const double id = ProximoSequencial(QStringLiteral("norva_mat.sq_inutilizacao_nfe"));
    // A reservation is a range of one number: the same parameter fills start and end, so number
    // 500 is stored as 500 to 500. User and time come from the database session. The motive names
    // the order, which is how a later conflict can tell who holds the number.
    Executa(QStringLiteral("INSERT INTO norva_mat.inutilizacao_nfe(id_inutilizacao_nfe, serie, numero_inicial, numero_final,\n"
                           " motivo, usuario_criacao, data_criacao, codigo_empresa, sequencial_pedido)\n"
                           "values (:V_ID, :serie, :numero_documento, :numero_documento, :motivo, USER, SYSDATE,\n"
                           " :codigo_empresa, :sequencial_pedido)"),
            {{"V_ID", id}, {"serie", serie}, {"numero_documento", numero},
             {"motivo", QString::fromUtf8("Numeração Reservada para o Pedido ") + QString::number(chave, 'f', 0)},
             {"codigo_empresa", Variant(NumeroCampo(*MainTable, QStringLiteral("CODIGO_EMPRESA")))},
             {"sequencial_pedido", chave}});
}
