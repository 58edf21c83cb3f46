/*
 * Runs the form on which a user gathers available orders into a load list, reorders them, takes
 * them off again and sends the list on. Q_Pedidos feeds the left grid with orders that have no
 * list, Q_Pedido_Romaneio the right grid with the orders of the current one, and after a change is
 * written the two are read again rather than edited in place. The current list lives in
 * sequencial_romaneio and codigo_empresa, the last loading position given in ordem_carregamento,
 * and an open Q_Pedido_Romaneio is what counts as "a list on screen". One class serves two forms:
 * politica_ switches between the builder and its loading variant, down to the SQL text. The orders
 * browser must be open, because region, team, company, period and rights are read from it.
 */
#include "orders/U_Adiciona_Pedido_Romaneio.h"
#include <QtCore/QScopedValueRollback>
#include <functional>
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "orders/U_DigitacaoPedido_p.h"
#include "platform/core/Format.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/core/Clock.h"
#include "platform/ui/Editors.h"
#include "shell/routines/U_NORVA_Negocio.h"

using namespace pedido;

TFormSlot<TF_AdicionaPedidoRomaneio> F_AdicionaPedidoRomaneio;
TFormSlot<TF_AdicionaPedidoRomaneioCarregamento> F_AdicionaPedidoRomaneioCarregamento;
// Hook for the client check made before a list is sent. It is empty until someone assigns it, and
// b_EnviarClick raises an error instead of sending when the check is due and the hook is still
// empty. A false answer aborts the sending.
std::function<bool(TForm&, double)> TF_AdicionaPedidoRomaneio::ConsultaClientesSefaz;

namespace {
// The included file supplies the string literal itself, which is why the closing semicolon stands
// alone on the line after it.
const char* const kDescricaoAdicionaPedidoRomaneio =
#include "orders/U_Adiciona_Pedido_Romaneio.dfm.inc"
    ;

// Raised from several places: the chosen list already holds such an order, or the batch mixes or
// multiplies them in a way one list cannot take.
const char* const kMarchantSozinho = " É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant ! ";
const char* const kSelecione = "Selecione o(s) pedido(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !";

// An order counts as Marchant when its representative's commission is passed on ('R') and
// the representative is the client itself.
const char* const kEhMarchant =
    "EXISTS (SELECT 1 FROM NORVA_FIN.REPRESENTANTE RM, NORVA_FIN.TIPO_COMISSAO TM, NORVA_FIN.CLIENTE CM\n"
    "         WHERE RM.CODIGO_REPRESENTANTE = %1.CODIGO_REPRESENTANTE AND TM.ID_TIPO_COMISSAO = RM.ID_TIPO_COMISSAO\n"
    "           AND TM.COMPOSICAO = 'R' AND CM.CODIGO_CLIENTE = %1.CODIGO_CLIENTE AND CM.ID_ENTIDADE = RM.ID_ENTIDADE)";

// Which of the available-orders statements: the builder's or its loading variant's, by
// team or by region, with or without the delivery-date filter.
struct TVarianteDisponiveis {
    // Also decides which parameters the statement has. The loading variant's text knows neither
    // FILTRAR_DATA nor VISUALIZA_PEDIDOS_USUARIO, so code that binds them must test the policy or
    // look the parameter up first.
    bool carregamento;
    // True brings the parameter SEQUENCIAL_REGIAO_VENDA, false CODIGO_EQUIPE_VENDA.
    // AtribuiParametrosPedidos binds one or the other by FIsRegiao, so the statement in use and
    // that flag must agree.
    bool regiao;
    // Adds DATA_INICIAL_FILTRO and DATA_FINAL_FILTRO on top of the emission period. In the builder
    // it also removes FILTRAR_DATA, so the emission period then applies unconditionally.
    bool filtroEntrega;
};

// The orders of the company without load list that may still be loaded, with their client,
// value, freight and delivery place. The builder lists the closed orders that are neither
// cancelled, refused nor billed, over the period when asked; its loading variant every order
// but the cancelled ones, always over the period. An order below the minimum of its
// representative's collection kind waits, unless its client has that one kind only.
QString SqlDisponiveis(const TVarianteDisponiveis& v)
{
    const bool carregamento = v.carregamento;
    // An item sold by unit that weighs in kilos is valued by its weight; the builder takes the
    // weighing unit before the sale unit and the ordered quantity while nothing is shipped.
    const QString pesaEmQuilos = carregamento ? QStringLiteral("PR.CODIGO_UNIDADE_MEDIDA = 'KG'")
                                              : QStringLiteral("NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'");
    // For ten units ordered at 5.00 with nothing shipped, the builder values the line at 50.00.
    // The loading variant multiplies by the shipped quantity: 0 gives 0.00, and a null gives a
    // null product that SUM passes over. When that happens to each line of an order, VALOR_TOTAL
    // is null, which the outer WHERE lets through.
    const QString expedido = carregamento
                                 ? QStringLiteral("I.QUANTIDADE_EXPEDIDO")
                                 : QStringLiteral("CASE WHEN NVL(I.QUANTIDADE_EXPEDIDO, 0) = 0 THEN I.QUANTIDADE ELSE I.QUANTIDADE_EXPEDIDO END");
    // The Marchant orders counted beside a row share its company, team or region and emission
    // date, and in the builder's region and delivery-date statements its delivery date too.
    QString vizinhos = v.regiao ? QStringLiteral("           AND NVL(P2.SEQUENCIAL_REGIAO_VENDA, 0) = NVL(P.SEQUENCIAL_REGIAO_VENDA, 0)\n")
                                : QStringLiteral("           AND NVL(P2.ID_EQUIPE_VENDA, 0) = NVL(P.ID_EQUIPE_VENDA, 0)\n");
    if (!carregamento && (v.regiao || v.filtroEntrega))
        vizinhos += QStringLiteral("           AND TRUNC(P2.DATA_ENTREGA) = TRUNC(P.DATA_ENTREGA)\n");
    // A null SITUACAO fails both forms of this test, since in SQL a comparison with null is never
    // true. Such an order is not listed in either form.
    QString situacao = carregamento ? QStringLiteral("   AND P.SITUACAO <> 'C'\n")
                                    : QStringLiteral("   AND P.SITUACAO NOT IN ('C', 'R', 'E')\n"
                                                     "   AND P.FECHADO = 1\n");
    // Three shapes of the period, each with its own set of parameters. Only the last can be
    // switched off: with FILTRAR_DATA at 0 its first half is true and the dates no longer matter,
    // though they still have to be bound.
    QString periodo;
    if (v.filtroEntrega)
        periodo = QStringLiteral("   AND TRUNC(P.DATA_EMISSAO) BETWEEN TRUNC(:DATA_INICIAL) AND TRUNC(:DATA_FINAL)\n"
                                 "   AND TRUNC(P.DATA_ENTREGA) BETWEEN TRUNC(:DATA_INICIAL_FILTRO) AND TRUNC(:DATA_FINAL_FILTRO)\n");
    else if (carregamento)
        periodo = QStringLiteral("   AND TRUNC(P.DATA_EMISSAO) BETWEEN TRUNC(:DATA_INICIAL) AND TRUNC(:DATA_FINAL)\n");
    else
        periodo = QStringLiteral("   AND (:FILTRAR_DATA = 0 OR TRUNC(P.DATA_EMISSAO) BETWEEN TRUNC(:DATA_INICIAL) AND TRUNC(:DATA_FINAL))\n");
    // The team or region asked for; the team statements need the order's team, and the
    // client's situation is needed there and in all the loading variant's statements.
    QString modo = v.regiao
                       ? QStringLiteral("   AND (:SEQUENCIAL_REGIAO_VENDA = 0 OR P.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA)\n")
                       : QStringLiteral("   AND EXISTS (SELECT 1 FROM NORVA_VEN.EQUIPE_VENDA EV WHERE EV.ID_EQUIPE_VENDA = P.ID_EQUIPE_VENDA\n"
                                        "                AND (:CODIGO_EQUIPE_VENDA = '0' OR EV.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA))\n");
    if (carregamento || !v.regiao)
        modo += QStringLiteral("   AND EXISTS (SELECT 1 FROM NORVA_FIN.SITUACAO_CLIENTE SC\n"
                               "                WHERE SC.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE)\n");
    if (!carregamento) {
        // With 0 all users' orders are listed, with 1 only those typed by the connected database
        // user. Q_PedidosBeforeOpen binds the value from the check box.
        modo += QStringLiteral("   AND (:VISUALIZA_PEDIDOS_USUARIO = 0 OR P.USUARIO_DIGITACAO = USER)\n");
        if (!v.filtroEntrega) modo += QStringLiteral("   /*FILTRO_PEDIDOS*/\n");
    }
    // The query is wrapped as X so that the outer WHERE can test computed columns. With a minimum
    // of 500, an order worth 320 is dropped, unless its client has exactly one collection kind;
    // with no row for the representative's kind the minimum is 0. The ORDER BY marker must keep a
    // line of its own with nothing but the ordering after it: CliqueTitulo cuts the text there.
    // COMPOSICAO and QTDE_MARCHANT are read again by Selecionados and AdicionaLote, so they cannot
    // be dropped even though no grid shows them.
    return QStringLiteral(
               "SELECT X.* FROM (\n"
               "SELECT P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.CODIGO_EMPRESA, P.DATA_EMISSAO, P.DATA_ENTREGA, P.CODIGO_CLIENTE,\n"
               "       P.CODIGO_MODALIDADE_FRETE, P.SEQUENCIAL_REGIAO_VENDA, P.SEQUENCIAL_CATEGORIA_PEDIDO, P.SITUACAO_PRODUCAO,\n"
               "       P.CODIGO_REPRESENTANTE, P.ID_ESPECIE_COBRANCA,\n"
               "       E.CPF_CNPJ CGC_CLIENTE, E.FANTASIA, E.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, E.BAIRRO, CP.CEP, CI.DESCRICAO CIDADE, CI.UF,\n"
               "       TC.COMPOSICAO,\n") +
           (carregamento ? QString()
                         : QStringLiteral("       CASE TC.COMPOSICAO WHEN 'S' THEN 'Padrão' WHEN 'O' THEN 'Sobre Preço' WHEN 'R' THEN 'Repasse'\n"
                                          "            WHEN 'M' THEN 'Margem' END DESCRICAO_COMPOSICAO,\n")) +
           QStringLiteral(
               "       CASE P.TIPO_FRETE WHEN 'C' THEN 'CIF' WHEN 'F' THEN 'FOB' END FRETE,\n"
               "       CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.ENDERECO || ' - ' || LE.NUMERO || ' ,' || LE.CIDADE\n"
               "            ELSE E.ENDERECO || ' - ' || E.NUMERO || ' ,' || CI.DESCRICAO END LOCAL_ENTREGA,\n"
               "       (SELECT SUM(ROUND(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' AND ") +
           pesaEmQuilos +
           QStringLiteral("\n"
                          "                              THEN I.QUANTIDADE * PR.PESO_BRUTO * I.VALOR_UNITARIO\n"
                          "                              WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN ") +
           expedido +
           QStringLiteral(" * I.VALOR_UNITARIO\n"
                          "                              ELSE I.QUANTIDADE * I.VALOR_UNITARIO END, 2))\n"
                          "          FROM NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.PRODUTO PR\n"
                          "         WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO) VALOR_TOTAL,\n"
                          "       NVL((SELECT MAX(ECR.PEDIDO_MINIMO) FROM NORVA_FIN.ESPECIE_COBRANCA_REPRES ECR\n"
                          "             WHERE ECR.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE AND ECR.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA), 0) PEDIDO_MINIMO,\n"
                          "       (SELECT COUNT(*) FROM NORVA_FIN.ESPECIE_COBRANCA_CLIENTE ECC WHERE ECC.CODIGO_CLIENTE = P.CODIGO_CLIENTE) ESPECIES_CLIENTE,\n"
                          "       (SELECT COUNT(*) FROM NORVA_VEN.PEDIDO P2\n"
                          "         WHERE P2.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND P2.SEQUENCIAL_ROMANEIO IS NULL AND P2.SITUACAO <> 'C'\n"
                          "           AND TRUNC(P2.DATA_EMISSAO) = TRUNC(P.DATA_EMISSAO)\n") +
           vizinhos + QStringLiteral("           AND ") + QString::fromUtf8(kEhMarchant).arg(QStringLiteral("P2")) +
           QStringLiteral(") QTDE_MARCHANT,\n"
                          "       NORVA_VEN.CALCULA_PESO_ITENS_PEDIDO(P.SEQUENCIAL_PEDIDO) PESO_TOTAL_PEDIDO\n"
                          "  FROM NORVA_VEN.PEDIDO P, NORVA_FIN.CLIENTE C, NORVA_VEN.ENTIDADE E, NORVA_FIN.REPRESENTANTE R,\n"
                          "       NORVA_VEN.TABELA_PRECO T, NORVA_VEN.CONDICAO_PAGAMENTO CPG, NORVA_VEN.CATEGORIA_PEDIDO CAT,\n"
                          "       NORVA_FIN.ESPECIE_COBRANCA EC,\n"
                          "       NORVA_FIN.TIPO_COMISSAO TC, NORVA_FIN.CEP CP, NORVA_FIN.CIDADE CI, NORVA_FIN.LOCAL_ENTREGA LE\n"
                          " WHERE P.SEQUENCIAL_PEDIDO > 0\n"
                          "   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                          "   AND P.SEQUENCIAL_ROMANEIO IS NULL\n") +
           situacao +
           QStringLiteral("   AND NVL(P.SITUACAO_SINTEGRA, 'X') NOT IN ('N', 'B')\n"
                          "   AND EXISTS (SELECT 1 FROM NORVA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)\n"
                          "   AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
                          "   AND E.ID_ENTIDADE = C.ID_ENTIDADE\n"
                          "   AND R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
                          "   AND T.SEQUENCIAL_TABELA_PRECO = P.SEQUENCIAL_TABELA_PRECO\n"
                          "   AND CPG.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
                          "   AND CAT.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
                          "   AND EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA\n"
                          "   AND TC.ID_TIPO_COMISSAO (+) = R.ID_TIPO_COMISSAO\n"
                          "   AND CP.CEP (+) = E.CEP\n"
                          "   AND CI.CODIGO_CIDADE (+) = CP.CODIGO_CIDADE\n"
                          "   AND LE.SEQUENCIAL_LOCAL_ENTREGA (+) = P.SEQUENCIAL_LOCAL_ENTREGA\n") +
           periodo + modo +
           QStringLiteral(") X\n"
                          " WHERE X.VALOR_TOTAL IS NULL OR X.VALOR_TOTAL >= X.PEDIDO_MINIMO OR X.ESPECIES_CLIENTE = 1\n"
                          "/* Clausula ORDER BY */\n"
                          " ORDER BY X.SEQUENCIAL_PEDIDO, X.DATA_EMISSAO, X.VALOR_TOTAL, X.CODIGO_CLIENTE, X.FANTASIA, X.LOCAL_ENTREGA\n");
}

// The list's orders in loading order: the builder puts an order without one (0) after all
// others, its loading variant before them. The variant counts the shipped lots of each
// order alone and values a unit sold by weight only by its sale unit.
QString SqlPedidoRomaneio(bool carregamento)
{
    const QString pesaEmQuilos = carregamento ? QStringLiteral("PR.CODIGO_UNIDADE_MEDIDA = 'KG'")
                                              : QStringLiteral("NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'");
    // The builder's figure covers the whole list, so it is the same on each row, and
    // Q_Pedido_RomaneioAfterScroll can lock removal from whichever row is current.
    const QString expedidos =
        carregamento
            ? QStringLiteral("       (SELECT COUNT(*) FROM NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.ITEM_PEDIDO_LOTE L\n"
                             "         WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO) QDTE_EXPEDIDO,\n")
            : QStringLiteral("       (SELECT COUNT(*) FROM NORVA_VEN.PEDIDO X, NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.ITEM_PEDIDO_LOTE L\n"
                             "         WHERE X.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO AND I.SEQUENCIAL_PEDIDO = X.SEQUENCIAL_PEDIDO\n"
                             "           AND L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO) QDTE_EXPEDIDO,\n");
    // Null and 0 count as the same missing position. Positions 3, 0 and 1 come out as 1, 3, 0 in
    // the builder and as 0, 1, 3 in the loading variant. RenumeraPorPosicao numbers the orders in
    // just this sequence, so a change here changes the positions it writes, not only the display.
    const QString ordem = carregamento ? QStringLiteral(" ORDER BY NVL(P.ORDEM_CARREGAMENTO, 0), P.NUMERO_PEDIDO, P.DATA_EMISSAO, VALOR_TOTAL,\n"
                                                       "          P.CODIGO_CLIENTE, E.FANTASIA, LOCAL_ENTREGA")
                                       : QStringLiteral(" ORDER BY CASE WHEN NVL(P.ORDEM_CARREGAMENTO, 0) = 0 THEN 9999 ELSE P.ORDEM_CARREGAMENTO END,\n"
                                                        "          P.NUMERO_PEDIDO, P.DATA_EMISSAO, VALOR_TOTAL, P.CODIGO_CLIENTE, LOCAL_ENTREGA");
    // The test ROMANEIO > 0 makes an unset list number return no rows instead of an error.
    // QUANTIDADE_REGISTROS and MARCHANT describe the whole list and repeat on each row, so the
    // form reads them from whatever row is current.
    return QStringLiteral(
               "SELECT P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.SEQUENCIAL_ROMANEIO, P.ORDEM_CARREGAMENTO, P.SITUACAO,\n"
               "       P.DATA_EMISSAO, P.DATA_ENTREGA, P.CODIGO_CLIENTE, P.CODIGO_MODALIDADE_FRETE, P.CODIGO_EMPRESA, E.FANTASIA,\n"
               "       E.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, E.BAIRRO, CI.DESCRICAO CIDADE, CI.UF,\n") +
           (carregamento ? QString() : QStringLiteral("       C.ID_ENTIDADE ID_ENTIDADE_CLIENTE,\n")) +
           QStringLiteral(
               "       EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA, CAT.DESCRICAO DESCRICAO_CATEGORIA,\n"
               "       CASE P.TIPO_FRETE WHEN 'C' THEN 'CIF' WHEN 'F' THEN 'FOB' END FRETE,\n"
               "       CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.ENDERECO || ' - ' || LE.NUMERO || ' ,' || LE.CIDADE\n"
               "            ELSE E.ENDERECO || ' - ' || E.NUMERO || ' ,' || CI.DESCRICAO END LOCAL_ENTREGA,\n"
               "       NVL((SELECT SUM(ROUND(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' AND ") +
           pesaEmQuilos +
           QStringLiteral("\n"
                          "                                  THEN I.QUANTIDADE * PR.PESO_BRUTO * I.VALOR_UNITARIO\n"
                          "                                  WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE_EXPEDIDO * I.VALOR_UNITARIO\n"
                          "                                  ELSE I.QUANTIDADE * I.VALOR_UNITARIO END, 2))\n"
                          "              FROM NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.PRODUTO PR\n"
                          "             WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO), 0) VALOR_TOTAL,\n"
                          "       (SELECT COUNT(*) FROM NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.ITEM_PEDIDO_LOTE L\n"
                          "         WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO) ITEM_EXPEDIDO,\n") +
           expedidos +
           QStringLiteral("       (SELECT COUNT(*) FROM NORVA_VEN.PEDIDO X WHERE X.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO\n"
                          "           AND X.CODIGO_EMPRESA = P.CODIGO_EMPRESA) QUANTIDADE_REGISTROS,\n"
                          "       (SELECT COUNT(*) FROM NORVA_VEN.PEDIDO X WHERE X.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO AND ") +
           QString::fromUtf8(kEhMarchant).arg(QStringLiteral("X")) +
           QStringLiteral(") MARCHANT,\n"
                          "       NORVA_VEN.CALCULA_PESO_ITENS_PEDIDO(P.SEQUENCIAL_PEDIDO) PESO_TOTAL_PEDIDO\n"
                          "  FROM NORVA_VEN.PEDIDO P, NORVA_FIN.CLIENTE C, NORVA_VEN.ENTIDADE E, NORVA_FIN.CEP CP, NORVA_FIN.CIDADE CI,\n"
                          "       NORVA_FIN.LOCAL_ENTREGA LE, NORVA_FIN.ESPECIE_COBRANCA EC, NORVA_VEN.CATEGORIA_PEDIDO CAT\n"
                          " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                          "   AND P.SEQUENCIAL_ROMANEIO = :ROMANEIO\n"
                          "   AND :ROMANEIO > 0\n"
                          "   AND C.CODIGO_CLIENTE (+) = P.CODIGO_CLIENTE\n"
                          "   AND E.ID_ENTIDADE = C.ID_ENTIDADE\n"
                          "   AND CP.CEP (+) = E.CEP\n"
                          "   AND CI.CODIGO_CIDADE (+) = CP.CODIGO_CIDADE\n"
                          "   AND LE.SEQUENCIAL_LOCAL_ENTREGA (+) = P.SEQUENCIAL_LOCAL_ENTREGA\n"
                          "   AND EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA\n"
                          "   AND CAT.SEQUENCIAL_CATEGORIA_PEDIDO (+) = P.SEQUENCIAL_CATEGORIA_PEDIDO\n") +
           ordem;
}

// The grids' columns: field, title, width.
struct TColunaGrade {
    // Field names are plain ASCII and pass through fromLatin1; the titles carry accents and pass
    // through fromUtf8. PoeColunas relies on that split.
    const char* campo;
    const char* titulo;
    int largura;
};
// The sixth entry of each of the four tables must stay the client name, because kColunaCliente
// addresses it by position. A field may appear twice, as DATA_ENTREGA does here under two titles.
// DESCRICAO_COMPOSICAO is selected by the builder's statement alone, so this table does not fit
// the loading variant's query.
const TColunaGrade kColunasDisponiveis[] = {
    {"NUMERO_PEDIDO", "Pedido", 60},          {"DATA_EMISSAO", "Emissão", 80},       {"DATA_ENTREGA", "Entrega", 80},
    {"VALOR_TOTAL", "Valor", 80},             {"CODIGO_CLIENTE", "Código", 55},      {"FANTASIA", "Nome Fantasia Cliente", 180},
    {"LOCAL_ENTREGA", "Local de Entrega", 200}, {"CODIGO_MODALIDADE_FRETE", "Frete", 45}, {"CEP", "CEP", 70},
    {"CIDADE", "Cidade", 120},                {"UF", "UF", 30},                      {"BAIRRO", "Bairro", 100},
    {"DESCRICAO_COMPOSICAO", "Tipo Comissão", 90}, {"DATA_ENTREGA", "Previsão Embarque", 90}, {"PESO_TOTAL_PEDIDO", "Peso Pedido", 80}};
const TColunaGrade kColunasRomaneio[] = {
    {"ORDEM_CARREGAMENTO", "Ord.", 40},       {"NUMERO_PEDIDO", "Pedido", 60},       {"DATA_EMISSAO", "Emissão", 80},
    {"VALOR_TOTAL", "Valor", 80},             {"CODIGO_CLIENTE", "Código", 55},      {"FANTASIA", "Nome Fantasia Cliente", 180},
    {"LOCAL_ENTREGA", "Local de Entrega", 200}, {"CODIGO_MODALIDADE_FRETE", "Frete", 45}, {"DATA_ENTREGA", "Previsão Embarque", 90},
    {"CIDADE", "Cidade", 120},                {"UF", "UF", 30},                      {"BAIRRO", "Bairro", 100},
    {"PESO_TOTAL_PEDIDO", "Peso Pedido", 80}};
// The loading variant shows FRETE, the CIF or FOB text worked out from TIPO_FRETE, where the
// builder's tables show the freight modality code.
const TColunaGrade kColunasDisponiveisCarregamento[] = {
    {"NUMERO_PEDIDO", "Pedido", 60},          {"DATA_ENTREGA", "Entrega", 80},       {"DATA_EMISSAO", "Emissão", 80},
    {"VALOR_TOTAL", "Valor", 80},             {"CODIGO_CLIENTE", "Código", 55},      {"FANTASIA", "Nome Fantasia Cliente", 180},
    {"LOCAL_ENTREGA", "Local de Entrega", 200}, {"FRETE", "Frete", 45},              {"CEP", "CEP", 70},
    {"CIDADE", "Cidade", 120},                {"UF", "UF", 30},                      {"BAIRRO", "Bairro", 100},
    {"DATA_ENTREGA", "Previsão Embarque", 90}, {"PESO_TOTAL_PEDIDO", "Peso Pedido", 80}};
const TColunaGrade kColunasRomaneioCarregamento[] = {
    {"ORDEM_CARREGAMENTO", "Ord.", 40},       {"NUMERO_PEDIDO", "Pedido", 60},       {"DATA_EMISSAO", "Emissão", 80},
    {"VALOR_TOTAL", "Valor", 80},             {"CODIGO_CLIENTE", "Código", 55},      {"FANTASIA", "Nome Fantasia Cliente", 180},
    {"LOCAL_ENTREGA", "Local de Entrega", 200}, {"FRETE", "Frete", 45},              {"CIDADE", "Cidade", 120},
    {"UF", "UF", 30},                         {"BAIRRO", "Bairro", 100},             {"DATA_ENTREGA", "Previsão Embarque", 90},
    {"PESO_TOTAL_PEDIDO", "Peso Pedido", 80}};

// The client name shows in the sixth column of both grids.
constexpr int kColunaCliente = 5;

// The money and weight formats of both lists.
void FormataValores(TQuery& q)
{
    // Called after an open, when the result's fields can be looked up. FindField is tested, so a
    // statement without one of these columns simply goes unformatted.
    if (TField* f = q.FindField(QStringLiteral("VALOR_TOTAL"))) f->DisplayFormat(QStringLiteral(",0.00"));
    if (TField* f = q.FindField(QStringLiteral("PESO_TOTAL_PEDIDO"))) f->DisplayFormat(QStringLiteral("###,###0.000"));
}

// The array is taken by reference so that its length is deduced. Adding a row to a table is enough
// to add a column to the grid.
template <size_t N> void PoeColunas(TDBGrid& grade, const TColunaGrade (&colunas)[N])
{
    for (const TColunaGrade& c : colunas) grade.Columns.Add(QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo), c.largura);
}

// Reads a field of the current row as a number. Keys, positions and amounts all travel as double
// in this form; where a key becomes text it is printed with format 'f' and no decimals.
double Campo(const TQuery& q, const char* nome) { return NumeroOuZero(q.FieldByName(QString::fromLatin1(nome)).Value()); }

// Gives access to the orders browser and turns its absence into a readable error instead of a null
// pointer. Listing, attaching and sending all pass through it, so none of them works once the
// browser has been closed. The reference should not be kept beyond the call that asked for it.
TF_DigitacaoPedido& Pedidos()
{
    TF_DigitacaoPedido* b = F_DigitacaoPedido.get();
    if (!b) throw Exception(QStringLiteral("A tela de pedidos não está aberta."));
    return *b;
}
} // namespace

// A form created by owner alone gets the default policy, which is the builder's behaviour.
TF_AdicionaPedidoRomaneio::TF_AdicionaPedidoRomaneio(TComponent* owner) : TF_AdicionaPedidoRomaneio(owner, TPoliticaRomaneio{}) {}

// The policy is stored in the initializer list because Monta already reads it to choose
// statements, columns and handlers. Monta comes before DoCreate, so controls, queries and events
// exist by the time the creation step runs.
TF_AdicionaPedidoRomaneio::TF_AdicionaPedidoRomaneio(TComponent* owner, const TPoliticaRomaneio& politica)
    : TF_Single_Form5(owner), politica_(politica)
{
    Name(QStringLiteral("F_AdicionaPedidoRomaneio"));
    Monta();
    DoCreate();
}

void TF_AdicionaPedidoRomaneio::Monta()
{
    // Binding has to come first: everything below dereferences the bound members. A control added
    // to the form description also needs its line here before the code can use it.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoAdicionaPedidoRomaneio), QStringLiteral("orders/U_Adiciona_Pedido_Romaneio.dfm"))
        .BIND_MEMBER(GroupBox1)
        .BIND_MEMBER(GroupBox2)
        .BIND_MEMBER(DBGrid1)
        .BIND_MEMBER(DBGrid2)
        .BIND_MEMBER(b_Adiciona)
        .BIND_MEMBER(b_Adiciona_Todos)
        .BIND_MEMBER(b_Remove)
        .BIND_MEMBER(b_Remove_Todos)
        .BIND_MEMBER(b_Sobe)
        .BIND_MEMBER(b_Desce)
        .BIND_MEMBER(b_Romaneio)
        .BIND_MEMBER(b_enviar)
        .BIND_MEMBER(Label4)
        .BIND_MEMBER(Label5)
        .BIND_MEMBER(Edit1)
        .BIND_MEMBER(Label3)
        .BIND_MEMBER(pnlFiltros)
        .BIND_MEMBER(chkMeusPedidos)
        .BIND_MEMBER(CHK_FiltroData)
        .BIND_MEMBER(EDT_DataInicial)
        .BIND_MEMBER(EDT_DataFinal)
        .BIND_MEMBER(B_Filtrar)
        .BIND_MEMBER(rdgNomeSocialRazaoSocial);
    const bool carregamento = politica_.listasCarregamento;
    // All four statements are built once and kept as text; switching mode or filter later only
    // exchanges the text of Q_Pedidos. The braces are positional: loading variant, region,
    // delivery filter.
    Q_PedidosEquipe = SqlDisponiveis({carregamento, false, false});
    Q_PedidosRegiao = SqlDisponiveis({carregamento, true, false});
    Q_PedidoEquipeFiltroData = SqlDisponiveis({carregamento, false, true});
    Q_PedidoRegiaoFiltroData = SqlDisponiveis({carregamento, true, true});
    // The region statement is only a starting text. FormShow replaces it with the one of the mode
    // in force before the query is first opened.
    Q_Pedidos = Prepara(Q_PedidosRegiao, {});
    Q_Pedidos->Name(QStringLiteral("Q_Pedidos"));
    Q_Pedido_Romaneio = Prepara(SqlPedidoRomaneio(carregamento), {});
    Q_Pedido_Romaneio->Name(QStringLiteral("Q_Pedido_Romaneio"));
    // Fires as the user moves through the load list, so that the remove and move buttons follow
    // the current row. AbreRomaneio also calls the handler itself after each reload.
    Q_Pedido_Romaneio->AfterScroll = [this](TDataSet*) { Q_Pedido_RomaneioAfterScroll(); };
    DS_Pedidos = std::make_unique<TDataSource>(Q_Pedidos.get());
    DS_Pedido_Romaneio = std::make_unique<TDataSource>(Q_Pedido_Romaneio.get());
    // The grids are handed bare pointers while the unique_ptr members keep the ownership, which is
    // why the destructor detaches the grids first.
    DBGrid1->DataSource(DS_Pedidos.get());
    DBGrid2->DataSource(DS_Pedido_Romaneio.get());
    // Whole-row multiple selection is what the add and remove buttons work on: Selecionados walks
    // the dataset and asks the grid about each row.
    for (TDBGrid* g : {DBGrid1, DBGrid2}) g->Options(g->Options() | dgRowSelect | dgMultiSelect);
    if (carregamento) {
        PoeColunas(*DBGrid1, kColunasDisponiveisCarregamento);
        PoeColunas(*DBGrid2, kColunasRomaneioCarregamento);
        // The check box would have nothing to act on here, since the loading statements have no
        // VISUALIZA_PEDIDOS_USUARIO parameter.
        chkMeusPedidos->Visible(false);
    } else {
        PoeColunas(*DBGrid1, kColunasDisponiveis);
        PoeColunas(*DBGrid2, kColunasRomaneio);
    }
    b_Adiciona->OnClick = [this](TObject* s) { b_AdicionaClick(s); };
    b_Adiciona_Todos->OnClick = [this](TObject* s) { b_Adiciona_TodosClick(s); };
    b_Remove->OnClick = [this](TObject* s) { b_RemoveClick(s); };
    b_Remove_Todos->OnClick = [this](TObject* s) { b_Remove_TodosClick(s); };
    b_enviar->OnClick = [this](TObject* s) { b_EnviarClick(s); };
    b_Romaneio->OnClick = [this](TObject* s) { b_RomaneioClick(s); };
    b_Sobe->OnClick = [this](TObject* s) { b_SobeClick(s); };
    b_Desce->OnClick = [this](TObject* s) { b_DesceClick(s); };
    OnCloseQuery = [this](TObject* s, bool& pode) { FormCloseQuery(s, pode); };
    chkMeusPedidos->OnClick = [this](TObject* s) { chkMeusPedidosClick(s); };
    CHK_FiltroData->OnClick = [this](TObject* s) { CHK_FiltroDataClick(s); };
    B_Filtrar->OnClick = [this](TObject* s) { B_FiltrarClick(s); };
    rdgNomeSocialRazaoSocial->OnClick = [this](TObject* s) { rdgNomeSocialRazaoSocialPropertiesChange(s); };
    DBGrid1->OnTitleClick = [this](TColumn* c) { CliqueTitulo(c); };
    // The titles of the load list react in the loading variant alone, and even there the click
    // reorders the available list, not the load list, whose sequence is the loading order.
    if (carregamento) DBGrid2->OnTitleClick = [this](TColumn* c) { CliqueTitulo(c); };
    OnResize = [this](TObject* s) { FormCanResize(s); };
    // Set after OnResize is wired, so that a resize coming from it already reaches AjustaLayout.
    WindowState(wsMaximized);
}

TF_AdicionaPedidoRomaneio::~TF_AdicionaPedidoRomaneio()
{
    // Runs while the members of this class are still alive. The grids are then detached, because
    // the data sources are destroyed as members right after this body, while the grids would still
    // point at them.
    BeforeDestruction();
    DBGrid1->DataSource(nullptr);
    DBGrid2->DataSource(nullptr);
}

TF_AdicionaPedidoRomaneioCarregamento::TF_AdicionaPedidoRomaneioCarregamento(TComponent* owner)
    : TF_AdicionaPedidoRomaneio(owner, TPoliticaRomaneio{true, false, true, false, true, true, true})
{
    Name(QStringLiteral("F_AdicionaPedidoRomaneioCarregamento"));
    Caption(QStringLiteral("-"));
}

// ---- opening and the two lists ---------------------------------------------------------

void TF_AdicionaPedidoRomaneio::FormShow(TObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    // From 0 the form treats the list it will fill as its own: positions are assigned afterwards
    // over the whole list. With 1 the list existed before, and its orders keep their positions
    // while new ones are numbered behind them.
    existe_romaneio = 0;
    // The letter R selects the region mode and anything else, an empty value included, the team
    // mode. The two flags are complements of each other.
    FIsRegiao = vFiltro_digitacao_pedido == QLatin1String("R") ? 1 : 0;
    FIsEquipe = 1 - FIsRegiao;
    // Kept as the plain statement of the mode. chkMeusPedidosClick goes back to it after a
    // delivery filter or a title ordering has replaced the text in Q_Pedidos.
    FSQLRomaneio = FIsRegiao ? Q_PedidosRegiao : Q_PedidosEquipe;
    Q_Pedidos->SQL.Text(FSQLRomaneio);
    if (!politica_.listasCarregamento) {
        // The orders the browser handed over are listed whatever their emission date.
        const bool entregues = !Consulta(QStringLiteral("SELECT 1 FROM NORVA.CLAUSULA_IN WHERE CHAVE = 2"), {})->IsEmpty();
        // Remembered in the member because putting a new text into Q_Pedidos calls for binding it
        // again; chkMeusPedidosClick does that without repeating the lookup.
        vFiltrarData = entregues ? 0 : 1;
        Q_Pedidos->ParamByName(QStringLiteral("FILTRAR_DATA")).AsInteger(vFiltrarData);
    }
    AbrePedidos();
    HabilitaBotaoRomaneio();
    if (!politica_.listasCarregamento) {
        // A user who sees only his own orders cannot see the others here either.
        const bool soMeus = NumeroCampo(PermissoesPedidos(), QStringLiteral("VISUALIZA_PEDIDOS_USUARIO")) == 1;
        chkMeusPedidos->Checked(soMeus);
        chkMeusPedidos->Enabled(!soMeus);
    }
    for (TControl* c : std::initializer_list<TControl*>{EDT_DataInicial, EDT_DataFinal, B_Filtrar}) c->Enabled(CHK_FiltroData->Checked());
    rdgNomeSocialRazaoSocialPropertiesChange(rdgNomeSocialRazaoSocial);
    // Leaves the load list's query closed, so the first add takes the path that creates or chooses
    // a list.
    VoltaSemRomaneio();
}

// The browser's rights on orders, read for the database user when not open yet.
TQuery& TF_AdicionaPedidoRomaneio::PermissoesPedidos()
{
    // The query belongs to the browser, not to this form, and is opened at most once while it
    // stays open. Rights changed in the database meanwhile show up only after somebody closes it.
    TQuery& q = *Pedidos().Q_VerificaPermissao;
    if (!q.Active()) {
        q.ParamByName(QStringLiteral("USUARIO")).AsString(UsuarioAtual());
        q.Open();
    }
    return q;
}

// Not wired as a dataset event: AbrePedidos and TrocaSqlPedidos, the two places that open
// Q_Pedidos, call it by hand just before Open. Any new path that opens the query has to do the
// same, or the own-orders parameter keeps an old value.
void TF_AdicionaPedidoRomaneio::Q_PedidosBeforeOpen()
{
    // The loading variant's lists know no own-orders narrowing.
    if (politica_.listasCarregamento) return;
    PermissoesPedidos();
    Q_Pedidos->ParamByName(QStringLiteral("VISUALIZA_PEDIDOS_USUARIO")).AsInteger(chkMeusPedidos->Checked() ? 1 : 0);
}

// The counterpart of Q_PedidosBeforeOpen, also called by hand after each open. Both add buttons go
// off when there is nothing to add.
void TF_AdicionaPedidoRomaneio::Q_PedidosAfterOpen()
{
    FormataValores(*Q_Pedidos);
    b_Adiciona->Enabled(!Q_Pedidos->IsEmpty());
    b_Adiciona_Todos->Enabled(!Q_Pedidos->IsEmpty());
}

// Judges by emptiness alone. Q_Pedido_RomaneioAfterScroll then narrows the remove buttons by
// shipped lots, so where both run in AbreRomaneio this one goes first.
void TF_AdicionaPedidoRomaneio::Q_Pedido_RomaneioAfterOpen()
{
    FormataValores(*Q_Pedido_Romaneio);
    b_Remove->Enabled(!Q_Pedido_Romaneio->IsEmpty());
    b_Remove_Todos->Enabled(!Q_Pedido_Romaneio->IsEmpty());
    // The loading variant may be left exactly while its list holds no order.
    if (politica_.listasCarregamento) B_Sair->Enabled(Q_Pedido_Romaneio->IsEmpty());
}

// ---- filters and presentation ---------------------------------------------------------

// Back to the plain list of the mode: a delivery-date filter and a title ordering end.
void TF_AdicionaPedidoRomaneio::chkMeusPedidosClick(TObject*)
{
    Q_Pedidos->Close();
    Q_Pedidos->SQL.Text(FSQLRomaneio);
    // Looked up instead of taken by name because the loading variant's statement lacks this
    // parameter. The remaining parameters are bound by AbrePedidos on the next line.
    if (TParam* filtrar = Q_Pedidos->FindParam(QStringLiteral("FILTRAR_DATA"))) filtrar->AsInteger(vFiltrarData);
    AbrePedidos();
    HabilitaBotaoRomaneio();
}

// Ticking proposes today for both ends and opens the fields; unticking empties and locks them. The
// list itself does not change here: the filter takes effect with B_Filtrar.
void TF_AdicionaPedidoRomaneio::CHK_FiltroDataClick(TObject*)
{
    const bool marcado = CHK_FiltroData->Checked();
    for (TcxDateEdit* d : {EDT_DataInicial, EDT_DataFinal}) {
        if (marcado) d->Date(::Date());
        else d->EditValue(Variant(Null));
        d->Enabled(marcado);
    }
    B_Filtrar->Enabled(marcado);
}

void TF_AdicionaPedidoRomaneio::B_FiltrarClick(TObject*)
{
    if (!CHK_FiltroData->Checked()) return;
    // The delivery bounds are bound in the callback, since the plain statement has no such
    // parameters to carry over. Emission period, company and region or team keep the values
    // already in use.
    TrocaSqlPedidos(FIsRegiao ? Q_PedidoRegiaoFiltroData : Q_PedidoEquipeFiltroData, [this] {
        Q_Pedidos->ParamByName(QStringLiteral("DATA_INICIAL_FILTRO")).AsDateTime(EDT_DataInicial->Date());
        Q_Pedidos->ParamByName(QStringLiteral("DATA_FINAL_FILTRO")).AsDateTime(EDT_DataFinal->Date());
    });
    DBGrid1->SelectedRows.Clear();
}

// The available list takes another statement and opens again with the values its
// parameters had, plus those `liga` binds.
void TF_AdicionaPedidoRomaneio::TrocaSqlPedidos(const QString& sql, const std::function<void()>& liga)
{
    // The values are saved before the text changes, because the new statement brings its own
    // parameter list. Those it shares with the old one are filled back, and `liga` runs after that
    // so that its values win. Unlike AbrePedidos, this path does not read the browser again, so
    // the period stays what it was at the last full load.
    const TParams anteriores = Q_Pedidos->Params;
    Q_Pedidos->Close();
    Q_Pedidos->SQL.Text(sql);
    Q_Pedidos->Params.AssignValues(anteriores);
    if (liga) liga();
    Q_PedidosBeforeOpen();
    Q_Pedidos->Open();
    Q_PedidosAfterOpen();
}

void TF_AdicionaPedidoRomaneio::rdgNomeSocialRazaoSocialPropertiesChange(TObject*)
{
    // Both statements select both name fields, so the switch only points the column at another
    // field and needs no reopening. The column is addressed by position, not by its present field.
    const bool razao = rdgNomeSocialRazaoSocial->ItemIndex() == 1;
    for (TDBGrid* g : {DBGrid1, DBGrid2}) {
        TColumn* c = g->Columns[kColunaCliente];
        c->FieldName(razao ? QStringLiteral("RAZAO_SOCIAL_CLIENTE") : QStringLiteral("FANTASIA"));
        c->Title.Caption = razao ? QStringLiteral("Razão Social") : QStringLiteral("Nome Fantasia");
    }
}

void TF_AdicionaPedidoRomaneio::CliqueTitulo(TColumn* Column)
{
    // A title of the load list orders the available list only by a column both lists have.
    if (!Q_Pedidos->FindField(Column->FieldName())) return;
    TCursorGuard aguarde;
    // Works on the text of the current statement, so an active delivery filter survives the
    // reordering.
    QStringList linhas = Q_Pedidos->SQL.Text().split(QLatin1Char('\n'));
    // Line number of the marker, or -1 when the text has none.
    const int marca = [&linhas] {
        for (int i = 0; i < linhas.size(); ++i)
            if (linhas[i].contains(QStringLiteral("/* Clausula ORDER BY */"))) return i;
        return -1;
    }();
    if (marca >= 0) linhas = linhas.mid(0, marca);
    else linhas << QStringLiteral("/* Clausula WHERE */");
    // The name is quoted, and Oracle takes a quoted identifier exactly as written, so the field
    // name must match the column's stored case.
    linhas << QStringLiteral("/* Clausula ORDER BY */") << QStringLiteral("ORDER BY \"") + Column->FieldName() + QLatin1Char('"');
    TrocaSqlPedidos(linhas.join(QLatin1Char('\n')), {});
}

void TF_AdicionaPedidoRomaneio::FormCanResize(TObject*) { AjustaLayout(); }

// The two groups share the width left by the button panels; the load list's is 10 pixels
// narrower.
void TF_AdicionaPedidoRomaneio::AjustaLayout()
{
    // Each button panel is as wide as its button plus 12 pixels, 6 on either side.
    const int botoesMeio = b_Adiciona->Width() + 12, botoesLado = b_Sobe->Width() + 12;
    // Half the form less the side panel and half the middle one. In a form 1200 wide with buttons
    // of 40, the panels take 52 each and the result is 600 - 52 - 26 = 522. The left group is then
    // 522 wide, the right one starts 574 after the left group's edge and is 512 wide.
    const int largura = static_cast<int>(std::lround(Width() / 2.0 - botoesLado - botoesMeio / 2.0));
    GroupBox1->Width(largura);
    // The middle buttons are placed from the left group's edge, and the right group from the same
    // edge below, so the left group's width must be set before either.
    for (TControl* b : std::initializer_list<TControl*>{b_Adiciona, b_Adiciona_Todos, b_Remove, b_Remove_Todos})
        b->Left(GroupBox1->Left() + largura + 6);
    GroupBox2->Left(GroupBox1->Left() + largura + botoesMeio);
    GroupBox2->Width(largura - 10);
    for (TControl* b : std::initializer_list<TControl*>{b_Sobe, b_Desce}) b->Left(GroupBox2->Left() + GroupBox2->Width() + 6);
    // The observations follow the load-list group: the label at its left edge, the field
    // 2 pixels after the label up to the group's right edge.
    Label3->Left(GroupBox2->Left());
    Edit1->Left(Label3->Left() + Label3->Width() + 2);
    Edit1->Width(GroupBox2->Left() + GroupBox2->Width() - Edit1->Left());
    pnlFiltros->Width(Width());
}

void TF_AdicionaPedidoRomaneio::AtribuiParametrosPedidos()
{
    TF_DigitacaoPedido& p = Pedidos();
    if (FIsRegiao) {
        // A text that is no number becomes 0, which the statement reads as all regions. The team
        // code is passed on as text, with '0' meaning all teams.
        int regiao = 0;
        if (!TryStrToInt(p.RegVenda(), regiao)) regiao = 0;
        Q_Pedidos->ParamByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).AsInteger(regiao);
    } else {
        Q_Pedidos->ParamByName(QStringLiteral("CODIGO_EQUIPE_VENDA")).AsString(p.EqpVenda());
    }
    Q_Pedidos->ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(p.CodigoEmpresa);
    // The builder lists over the period of the browser's last search, its loading variant over
    // the dates the browser's fields show now.
    TDateTime inicio = p.Data->Date(), fim = p.DataFinal->Date();
    // Before any search has listed a row, the fields are all the browser has.
    if (!politica_.listasCarregamento && p.MainTable->Active() && !p.MainTable->IsEmpty()) {
        // The searched period replaces the fields only when both ends are present. With one of
        // them null, both dates stay those of the browser's fields, so the two sources are not
        // mixed here.
        const Variant de = p.MainTable->FieldByName(QStringLiteral("DATA")).Value();
        const Variant ate = p.MainTable->FieldByName(QStringLiteral("DATA_FINAL")).Value();
        if (!de.IsNullOrEmpty() && !ate.IsNullOrEmpty()) {
            inicio = p.MainTable->FieldByName(QStringLiteral("DATA")).AsDateTime();
            fim = p.MainTable->FieldByName(QStringLiteral("DATA_FINAL")).AsDateTime();
        }
    }
    // The reload after ">>" onto a list on screen ends the period at the browser's end-date field.
    if (fimPeloCampo_) fim = p.DataFinal->Date();
    Q_Pedidos->ParamByName(QStringLiteral("DATA_INICIAL")).AsDateTime(inicio);
    Q_Pedidos->ParamByName(QStringLiteral("DATA_FINAL")).AsDateTime(fim);
}

// The full reload of the available list. It keeps whatever statement Q_Pedidos holds, so a
// delivery filter or title ordering survives the reloads after adding and removing. Parameters
// come before Open, and the selection is cleared because it referred to rows of the previous
// result.
void TF_AdicionaPedidoRomaneio::AbrePedidos()
{
    Q_Pedidos->Close();
    AtribuiParametrosPedidos();
    Q_PedidosBeforeOpen();
    Q_Pedidos->Open();
    DBGrid1->SelectedRows.Clear();
    Q_PedidosAfterOpen();
}

// Needs sequencial_romaneio and codigo_empresa set beforehand. An empty number converts to 0, and
// the statement then yields no rows. The order of the last two calls matters: the first enables
// removal for any non-empty list, the second withdraws it where lots are shipped. Swapped, a list
// with shipped lots would offer removal.
void TF_AdicionaPedidoRomaneio::AbreRomaneio()
{
    Q_Pedido_Romaneio->Close();
    Q_Pedido_Romaneio->ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(codigo_empresa);
    Q_Pedido_Romaneio->ParamByName(QStringLiteral("ROMANEIO")).AsFloat(sequencial_romaneio.toDouble());
    Q_Pedido_Romaneio->Open();
    DBGrid2->SelectedRows.Clear();
    Label4->Caption(Q_Pedido_Romaneio->IsEmpty() ? QString() : FormatFloat(QStringLiteral("0"), Campo(*Q_Pedido_Romaneio, "QUANTIDADE_REGISTROS")));
    Q_Pedido_RomaneioAfterOpen();
    Q_Pedido_RomaneioAfterScroll();
}

// An open query means a list on screen, even an empty one. AdicionaLote decides by it between
// creating a list and extending one, and closing the form depends on it too.
bool TF_AdicionaPedidoRomaneio::RomaneioNaTela() const { return Q_Pedido_Romaneio->Active(); }

void TF_AdicionaPedidoRomaneio::Q_Pedido_RomaneioAfterScroll()
{
    // With no row to judge by, the buttons keep the state the opening code gave them.
    if (!Q_Pedido_Romaneio->Active() || Q_Pedido_Romaneio->IsEmpty()) return;
    const TQuery& q = *Q_Pedido_Romaneio;
    // No order may leave while any order of the list (the variant: this order) has a shipped lot.
    const bool expedido = Campo(q, politica_.ordemUnicaPorLote ? "ITEM_EXPEDIDO" : "QDTE_EXPEDIDO") > 0;
    b_Remove->Enabled(!expedido);
    b_Remove_Todos->Enabled(!expedido);
    const double ordem = Campo(q, "ORDEM_CARREGAMENTO");
    b_Sobe->Enabled(ordem != 1);
    // Up goes off on position 1 and down on the highest position in use: in a list of 1, 2, 3 the
    // third order can only move up. The maximum is read from the database on each scroll, so it
    // also reflects positions written since the list was opened.
    b_Desce->Enabled(ordem != MaiorOrdemCarregamento(sequencial_romaneio.toDouble()));
}

void TF_AdicionaPedidoRomaneio::HabilitaBotaoRomaneio()
{
    // Looks for lists of the connected user that are not sent yet, the same condition the search
    // behind the button uses. It has to be asked again after a list is sent, as b_EnviarClick
    // does.
    const bool tem = !Consulta(QStringLiteral("SELECT 1 FROM NORVA_VEN.ROMANEIO WHERE USUARIO_VISTO = USER AND EXPEDIDO = 0"), {})->IsEmpty();
    b_Romaneio->Enabled(tem);
    b_Romaneio->Visible(tem);
}

// Resets the screen, not the data: nothing is written, and sequencial_romaneio keeps its last
// value. The next add sees the closed query and empties the number itself before a new list is
// made or chosen.
void TF_AdicionaPedidoRomaneio::VoltaSemRomaneio()
{
    Q_Pedido_Romaneio->Close();
    GroupBox2->Caption(QStringLiteral("Romaneio"));
    B_Sair->Enabled(true);
    b_enviar->Enabled(false);
    b_Remove->Enabled(false);
    b_Remove_Todos->Enabled(false);
}

// ---- creating or choosing the list -----------------------------------------------------

Variant TF_AdicionaPedidoRomaneio::BuscaObjetoCustoPedido(double pedido) const
{
    // The cost object hangs on the order's category, not on the order. Null, when nothing is
    // found, is stored as such in the new list, and ValidaObjetoCustoRomaneio later treats it as
    // 0.
    auto q = Consulta(QStringLiteral("SELECT C.CODIGO_OBJETO_CUSTO FROM NORVA_VEN.PEDIDO P, NORVA_VEN.CATEGORIA_PEDIDO C\n"
                                     " WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
                                     "   AND C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO"),
                      {{"SEQUENCIAL_PEDIDO", pedido}});
    return q->IsEmpty() ? Variant(Null) : q->Fields[0].Value();
}

void TF_AdicionaPedidoRomaneio::InsereRomaneio()
{
    // The header of the new list comes from the row Q_Pedidos stands on: company, region, freight,
    // cost object, and the emission date as departure date. It does not look at the other orders
    // of the batch, so the cursor must be where the caller wants it.
    const TQuery& d = *Q_Pedidos;
    const double empresa = Campo(d, "CODIGO_EMPRESA");
    Variant frete = d.FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE")).Value();
    // Freight falls back in two steps: the order's own modality, then the company's default. The
    // text "0" is used only when the company has no parameters row at all.
    if (frete.IsNullOrEmpty()) {
        auto p = Consulta(QStringLiteral("SELECT FRETE_PADRAO FROM NORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                          {{"CODIGO_EMPRESA", empresa}});
        frete = p->IsEmpty() ? Variant(QStringLiteral("0")) : p->Fields[0].Value();
    }
    // The key is drawn before the insert, so the form knows it without reading the new row back.
    const double chave = ProximoSequencial(QStringLiteral("NORVA_VEN.SQ_ROMANEIO"));
    // The shipped flag of a new list is the database's own: the statement leaves it out.
    Executa(QStringLiteral("INSERT INTO NORVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, DATA_SAIDA, SEQUENCIAL_REGIAO_VENDA,\n"
                           "       USUARIO_VISTO, CODIGO_OBJETO_CUSTO, CODIGO_MODALIDADE_FRETE)\n"
                           "VALUES (:SEQUENCIAL_ROMANEIO, :CODIGO_EMPRESA, SYSDATE, :DATA_SAIDA, :SEQUENCIAL_REGIAO_VENDA, USER,\n"
                           "        :CODIGO_OBJETO_CUSTO, :CODIGO_MODALIDADE_FRETE)"),
            {{"SEQUENCIAL_ROMANEIO", chave},
             {"CODIGO_EMPRESA", empresa},
             {"DATA_SAIDA", d.FieldByName(QStringLiteral("DATA_EMISSAO")).Value()},
             {"SEQUENCIAL_REGIAO_VENDA", d.FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).Value()},
             {"CODIGO_OBJETO_CUSTO", BuscaObjetoCustoPedido(Campo(d, "SEQUENCIAL_PEDIDO"))},
             {"CODIGO_MODALIDADE_FRETE", frete}});
    sequencial_romaneio = QString::number(chave, 'f', 0);
    codigo_empresa = empresa;
}

// Settles which list receives the batch and leaves its number in sequencial_romaneio, its company
// in codigo_empresa and its highest position in ordem_carregamento. It returns false when the user
// backs out of the choice, before anything has been written.
bool TF_AdicionaPedidoRomaneio::CriaRomaneio()
{
    auto direito = Consulta(QStringLiteral("SELECT NVL(ALTERAR_PEDIDOS, 0) FROM NORVA_RH.FUNCIONARIO WHERE USERNAME = USER"), {});
    const bool alteraPedidos = !direito->IsEmpty() && direito->Fields[0].AsFloat() == 1;
    // A user without the right to change orders is never asked and gets a new list at once. With
    // the right, anything but Yes leads to the choice of an existing list.
    if (!alteraPedidos || MessageDlg(QStringLiteral("Deseja gerar um novo romaneio? "), mtConfirmation, mbYes | mbNo) == mrYes) {
        InsereRomaneio();
    } else {
        auto dialogo = std::make_unique<TF_DigitacaoPedidoSelecionaRomaneio>(this);
        dialogo->vFiltroDigitacaoPedido = vFiltro_digitacao_pedido;
        // Hands this form to the dialog as the receiver of the choice. sequencial_romaneio is read
        // right after the dialog closes, and AdicionaLote had emptied it just before.
        dialogo->Destino = this;
        dialogo->ShowModal();
        if (dialogo->cancela == 1) return false;
        codigo_empresa = Campo(*Q_Pedidos, "CODIGO_EMPRESA");
        // Checked after the choice and before the first order is attached, so a refusal leaves the
        // chosen list as it was. The Marchant count below follows the same rule.
        ValidaRomaneioRoteirizado(sequencial_romaneio.toDouble());
        auto Q_Marchant = Consulta(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.PEDIDO X WHERE X.SEQUENCIAL_ROMANEIO = :ROMANEIO AND ") +
                                       QString::fromUtf8(kEhMarchant).arg(QStringLiteral("X")),
                                   {{"ROMANEIO", sequencial_romaneio.toDouble()}});
        if (Q_Marchant->Fields[0].AsFloat() > 0) Recusa(QString::fromUtf8(kMarchantSozinho), mtError);
    }
    GroupBox2->Caption(QStringLiteral(" Romaneio Número - ") + sequencial_romaneio);
    // A new list gives 0 and its first order position 1; a chosen list whose highest position is 4
    // continues with 5.
    ordem_carregamento = MaiorOrdemCarregamento(sequencial_romaneio.toDouble());
    return true;
}

// The list holds an order already integrated with a routing system and the user may not
// change such a list: the system's name; empty otherwise.
QString TF_AdicionaPedidoRomaneio::RoteirizadorBloqueado(double romaneio) const
{
    // Three independent answers in one row: the number of integrated orders on the list, the
    // layout set for the companies of its orders, and the user's permission. An integration
    // without a state counts as pending and does not block.
    auto Q_VerificaRoteirizacao = Consulta(QStringLiteral(
                          "SELECT (SELECT COUNT(*) FROM NORVA_VEN.PEDIDO P, NORVA_VEN.PEDIDO_INTEGRACAO PI\n"
                          "         WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND PI.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
                          "           AND NVL(PI.SITUACAO_INTEGRACAO, 'P') IN ('E', 'R')) POSSUI_ROTEIRIZACAO,\n"
                          "       (SELECT MAX(NVL(PA.LAYOUT_EXPORTACAO_DADOS, 0)) FROM NORVA_VEN.PEDIDO P, NORVA_VEN.PARAMETROS PA\n"
                          "         WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND PA.CODIGO_EMPRESA = P.CODIGO_EMPRESA) ROTEIRIZADOR,\n"
                          "       (SELECT NVL(MAX(F.PERMITE_ALTERAR_ROM_INTEGRADO), 0) FROM NORVA_RH.FUNCIONARIO F WHERE F.USERNAME = USER) PERMITE\n"
                          "  FROM DUAL"),
                      {{"SEQUENCIAL_ROMANEIO", romaneio}});
    const TQuery& q = *Q_VerificaRoteirizacao;
    if (Campo(q, "POSSUI_ROTEIRIZACAO") == 0 || Campo(q, "PERMITE") == 1) return {};
    static const char* const kRoteirizadores[] = {"", "Roteirizador", "Roteirizador Visilog", "Pathfind"};
    const int layout = int(Campo(q, "ROTEIRIZADOR"));
    // A layout outside 1 to 3 gives "?" and not an empty text, because empty means "not blocked"
    // to both callers. A list blocked under layout 0 would otherwise pass as free.
    // ValidaRomaneioRoteirizado drops the question mark again before showing the message.
    return QString::fromUtf8(layout >= 1 && layout <= 3 ? kRoteirizadores[layout] : "?");
}

void TF_AdicionaPedidoRomaneio::ValidaRomaneioRoteirizado(double romaneio)
{
    const QString sistema = RoteirizadorBloqueado(romaneio);
    if (sistema.isEmpty()) return;
    Recusa(Txt("Atenção! Usuário sem permissão para alterar a carga de um romaneio que já foi integrado no ") +
               (sistema == QLatin1String("?") ? QString() : sistema) + QStringLiteral("! Verifique!"),
           mtWarning);
}

// The six buttons that change the list's contents or sequence go on or off together, by the same
// test on which ValidaRomaneioRoteirizado refuses.
void TF_AdicionaPedidoRomaneio::HabilitaBotoesRoteirizacao(double romaneio)
{
    const bool livre = RoteirizadorBloqueado(romaneio).isEmpty();
    for (TSpeedButton* b : {b_Adiciona_Todos, b_Adiciona, b_Remove_Todos, b_Remove, b_Sobe, b_Desce}) b->Enabled(livre);
}

void TF_AdicionaPedidoRomaneio::b_RomaneioClick(TObject*)
{
    // The search form is created on first use, given to Application as owner and reused
    // afterwards.
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = new TF_PesquisaGlobal5(Application);
    const Variant chave = F_PesquisaGlobal5->Open(QStringLiteral("SELECT R.SEQUENCIAL_ROMANEIO \"Romaneio\", R.DATA \"Data\"\n"
                                                                 "  FROM NORVA_VEN.ROMANEIO R\n"
                                                                 " WHERE R.USUARIO_VISTO = USER AND R.EXPEDIDO = 0"),
                                                  1, 1, 1, pgWordSearch);   // "Iniciado" on the key
    if (chave.IsNullOrEmpty()) return;
    const double romaneio = chave.ToDouble();
    // Comes before the members are overwritten, so that a refusal leaves the list now on screen,
    // with its number and company, untouched.
    ValidaRomaneioRoteirizado(romaneio);
    sequencial_romaneio = QString::number(romaneio, 'f', 0);
    // The company is that of the reopened list, not of the available row the user stands on;
    // AbreRomaneio filters by it.
    codigo_empresa = NumeroOuZero(BuscaValor(QStringLiteral("NORVA_VEN.ROMANEIO"), QStringLiteral("CODIGO_EMPRESA"),
                                             QStringLiteral("SEQUENCIAL_ROMANEIO"), QString(), romaneio));
    // The loading variant treats a list reopened here as an existing one.
    if (politica_.ordemUnicaPorLote) existe_romaneio = 1;
    AbreRomaneio();
    GroupBox2->Caption(QStringLiteral(" Romaneio Número - ") + sequencial_romaneio);
    HabilitaBotoesRoteirizacao(romaneio);
    // From here on the list should be sent or emptied instead of left behind, so the exit button
    // goes off while sending goes on.
    B_Sair->Enabled(false);
    b_enviar->Enabled(true);
}

void TF_AdicionaPedidoRomaneio::ValidaObjetoCustoRomaneio(const std::vector<double>& lote, double romaneio)
{
    // Walks the whole batch before IncluiPedidosRomaneio writes anything, so one mismatch keeps
    // all of it off the list. The query returns a row exactly when the cost objects differ: null
    // against 0 agrees, 12 against null refuses.
    for (double pedido : lote) {
        auto q = Consulta(QStringLiteral("SELECT 1 FROM NORVA_VEN.PEDIDO P, NORVA_VEN.CATEGORIA_PEDIDO C, NORVA_VEN.ROMANEIO R\n"
                                         " WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
                                         "   AND C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
                                         "   AND R.SEQUENCIAL_ROMANEIO = :ROMANEIO\n"
                                         "   AND NVL(C.CODIGO_OBJETO_CUSTO, 0) <> NVL(R.CODIGO_OBJETO_CUSTO, 0)"),
                          {{"SEQUENCIAL_PEDIDO", pedido}, {"ROMANEIO", romaneio}});
        if (!q->IsEmpty())
            Recusa(QStringLiteral("A categoria do pedido (") + QString::number(pedido, 'f', 0) +
                       Txt(") não possui o mesmo objeto de custo do romaneio!"),
                   mtError);
    }
}

// ---- attaching ---------------------------------------------------------------------------

std::vector<TF_AdicionaPedidoRomaneio::TLinhaDisponivel> TF_AdicionaPedidoRomaneio::Selecionados(TDBGrid& grid, bool todos)
{
    // Serves both grids. The walk goes through the dataset because the grid can only say whether
    // the current row is selected. Controls are switched off meanwhile, and the bookmark brings
    // the cursor back: InsereRomaneio and the Marchant checks afterwards read the row the user
    // stood on.
    TDataSet& q = *grid.DataSource()->DataSet();
    std::vector<TLinhaDisponivel> linhas;
    const bool disponivel = &grid == DBGrid1;
    q.DisableControls();
    const TBookmark atual = q.GetBookmark();
    for (q.First(); !q.Eof(); q.Next()) {
        if (!todos && !grid.SelectedRows.CurrentRowSelected()) continue;
        const double pedido = NumeroOuZero(q.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value());
        // The test on the grid comes first for a reason: the load list's statement has no
        // COMPOSICAO column, so its rows must not reach the field lookup. For them the flag is
        // false.
        const bool marchant = disponivel && q.FieldByName(QStringLiteral("COMPOSICAO")).AsString() == QLatin1String("R") &&
                              NumeroOuZero(q.FieldByName(QStringLiteral("QTDE_MARCHANT")).Value()) > 0;
        linhas.push_back({pedido, marchant});
    }
    q.GotoBookmark(atual);
    q.EnableControls();
    return linhas;
}

bool TF_AdicionaPedidoRomaneio::PassaProducao(double pedido)
{
    auto q = Consulta(QStringLiteral("SELECT P.SITUACAO_PRODUCAO, NVL(PC.UTILIZA_PRODUCAO_ENCOMENDA, 0) UTILIZA\n"
                                     "  FROM NORVA_VEN.PEDIDO P, NORVA_PCP.PARAMETROS PC\n"
                                     " WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND PC.CODIGO_EMPRESA (+) = P.CODIGO_EMPRESA"),
                      {{"SEQUENCIAL_PEDIDO", pedido}});
    const QString situacao = q->FieldByName(QStringLiteral("SITUACAO_PRODUCAO")).AsString();
    // An order passes when it has no production state, when its company does not produce to order,
    // or when the state is ES or FI. A company without production parameters reads as 0 through
    // the outer join and passes too.
    if (situacao.isEmpty() || Campo(*q, "UTILIZA") != 1 || situacao == QLatin1String("ES") || situacao == QLatin1String("FI")) return true;
    MessageDlg(QStringLiteral("Atenção! Pedido ") + QString::number(pedido, 'f', 0) +
                   Txt(" está em produção! É necessário fazer a Liberação para Expedição antes de incluir no Romaneio."),
               mtInformation, mbOK);
    // False leaves out this one order; the caller goes on with the rest of the batch.
    return false;
}

// Attaches the batch to an existing list row. The caller must have set ordem_carregamento to the
// list's highest position, since numbering starts after it. An order that fails the production or
// client check is skipped with no effect on the others, while a cost-object refusal comes before
// any write.
void TF_AdicionaPedidoRomaneio::IncluiPedidosRomaneio(const std::vector<double>& sequencialPedidosIncluir, double romaneio)
{
    TF_DigitacaoPedido& browser = Pedidos();
    if (politica_.validaObjetoCusto) ValidaObjetoCustoRomaneio(sequencialPedidosIncluir, romaneio);
    const double base = ordem_carregamento;
    const double tamanho = double(sequencialPedidosIncluir.size());
    // On a chosen list the builder numbers the whole batch at once, before any order's checks:
    // an order left out keeps the number it took.
    if (!politica_.ordemUnicaPorLote && existe_romaneio == 1 && !mantemOrdem_) {
        int n = 0;
        for (double pedido : sequencialPedidosIncluir) AtualizaOrdemCarregamento(pedido, base + ++n);
    }
    int posicao = 0;
    for (double pedido : sequencialPedidosIncluir) {
        // Each order of the batch holds its place in the numbering, attached or not; under
        // the policy of one loading order per action every order gets the last number.
        const double ordem = politica_.ordemUnicaPorLote ? base + tamanho : base + ++posicao;
        // Puts the cursor on the order being handled, because company and client for the check
        // below are read from the current row.
        Q_Pedidos->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido, {});
        if (!PassaProducao(pedido)) continue;
        if (!browser.validaClienteInadimplenteRomaneio(Campo(*Q_Pedidos, "CODIGO_EMPRESA"), Campo(*Q_Pedidos, "CODIGO_CLIENTE")))
            continue;
        // Two users attaching the same order: the last update wins.
        Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = :ROMANEIO, ORDEM_CARREGAMENTO = NVL(:ORDEM, ORDEM_CARREGAMENTO),\n"
                               "       USUARIO_INCLUSAO_ROMANEIO = :USUARIO, DATA_INCLUSAO_ROMANEIO = :DATA\n"
                               " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
                {{"ROMANEIO", romaneio},
                 {"ORDEM", mantemOrdem_ ? Variant(Null) : Variant(existe_romaneio == 1 || politica_.ordemUnicaPorLote ? ordem : 0.0)},
                 {"USUARIO", browser.usuarioInclusaoRomaneio},
                 {"DATA", browser.dataInclusaoRomaneio},
                 {"SEQUENCIAL_PEDIDO", pedido}});
    }
    // Counts the whole batch, including orders that were left out, in step with the numbers handed
    // out above.
    ordem_carregamento = base + tamanho;
}

// The common path of both add buttons: separate Marchant from ordinary orders, refuse or announce
// what may not go together, create, choose or extend the list, attach, number, and read both grids
// again. Refusals come before the list is created or touched; the checks on a list chosen in
// CriaRomaneio come before its first order is attached.
void TF_AdicionaPedidoRomaneio::AdicionaLote(const std::vector<TLinhaDisponivel>& linhas, bool todos)
{
    // The loading variant's ">>" takes every row, Marchant or not (its one Marchant check ran
    // on the row the user stood on, before the list was read again).
    if (todos && politica_.ordemUnicaPorLote) {
        if (RomaneioNaTela()) {
            AdicionaUmAUm(linhas);
            return;
        }
    }
    std::vector<double> outros, marchant;
    QString chavesMarchant;
    for (const TLinhaDisponivel& l : linhas) {
        (l.marchant ? marchant : outros).push_back(l.pedido);
        // The keys gather as "12, 15, " with the trailing comma left on, because the message text
        // continues straight after them.
        if (l.marchant) chavesMarchant += QString::number(l.pedido, 'f', 0) + QStringLiteral(", ");
    }
    const QString avisoMarchant = Txt(" É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant! Os pedidos: ") +
                                  chavesMarchant + Txt("não serão incluidos no romaneio!");
    // Taken once at the start. RenumeraPorPosicao opens the list's query further down, and after
    // that RomaneioNaTela would no longer tell a new list from one already on screen.
    const bool novo = !RomaneioNaTela();
    if (politica_.ordemUnicaPorLote) {
        // For picked rows the variant accepts any number of ordinary orders, or one Marchant order
        // on its own. One Marchant with one ordinary order, or two Marchants, are refused.
        if (!todos && !(marchant.empty() || (marchant.size() == 1 && outros.empty()))) Recusa(QString::fromUtf8(kMarchantSozinho), mtError);
    } else if (novo) {
        // In the builder two or more Marchant orders alone are refused, while a mixed selection
        // goes on with its ordinary orders after the announcement. A single Marchant order alone
        // passes both tests and gets a list of its own.
        if (marchant.size() > 1 && outros.empty()) Recusa(QString::fromUtf8(kMarchantSozinho), mtError);
        if (!marchant.empty() && !outros.empty()) MessageDlg(avisoMarchant, mtInformation, mbOK);
    } else {
        if (Campo(*Q_Pedido_Romaneio, "MARCHANT") > 0)
            Recusa(Txt("O Romaneio já possui um representante Marchant. Crie um novo Romaneio!! "), mtInformation);
        // The row the user stands on decides the announcement; Marchant orders never join a
        // list on screen, announced or not.
        const bool atualMarchant = Q_Pedidos->FieldByName(QStringLiteral("COMPOSICAO")).AsString() == QLatin1String("R") &&
                                   Campo(*Q_Pedidos, "QTDE_MARCHANT") > 0;
        if (atualMarchant) {
            MessageDlg(avisoMarchant, mtInformation, mbOK);
            // Nothing ordinary is left to attach, so the action ends here, before any list is read
            // or written.
            if (outros.empty()) Abort();
        }
    }
    // The variant's list holding a Marchant order takes nothing while the current available
    // row is of a passed-on commission.
    if (!novo && politica_.ordemUnicaPorLote && Campo(*Q_Pedido_Romaneio, "MARCHANT") > 0 &&
        Q_Pedidos->FieldByName(QStringLiteral("COMPOSICAO")).AsString() == QLatin1String("R"))
        Recusa(Txt("O Romaneio já possui um represente Marchant. Crie um novo Romaneio!! "), mtInformation);
    // ">>" onto a list on screen attaches its ordinary orders one by one, each after the
    // list's last row.
    if (todos && !novo && !politica_.ordemUnicaPorLote) {
        // Wrapped as rows again because AdicionaUmAUm takes rows; the flag is false since the
        // Marchant orders were set aside above.
        std::vector<TLinhaDisponivel> ordinarios;
        for (double pedido : outros) ordinarios.push_back({pedido, false});
        AdicionaUmAUm(ordinarios);
        return;
    }
    // The Marchant order becomes the batch only when it is alone and the list is new. The loading
    // variant then replaces this choice with all rows in their original sequence, its refusals
    // having been settled above.
    std::vector<double> lote = outros.empty() && novo ? marchant : outros;
    if (politica_.ordemUnicaPorLote) {
        lote.clear();
        for (const TLinhaDisponivel& l : linhas) lote.push_back(l.pedido);
    }
    // The writes are not grouped: each commits as it runs, so a list created here stays,
    // with the orders attached before a stop or a database error.
    if (novo) {
        // Emptied so that no number of an earlier list is left while CriaRomaneio creates or
        // chooses the next one.
        sequencial_romaneio.clear();
        codigo_empresa = 0;
        if (!CriaRomaneio()) return;
    } else {
        ordem_carregamento = MaiorOrdemCarregamento(sequencial_romaneio.toDouble());
    }
    const double romaneio = sequencial_romaneio.toDouble();
    IncluiPedidosRomaneio(lote, romaneio);
    // A list that existed before was already numbered inside IncluiPedidosRomaneio, and its
    // earlier orders are not to be moved.
    if (existe_romaneio == 0) {
        // The variant's batch added to the list on screen takes the list's new order count;
        // otherwise the whole list is numbered by position.
        if (politica_.ordemUnicaPorLote && !novo) {
            auto contagem = Consulta(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO"),
                                     {{"ROMANEIO", romaneio}});
            // With three orders on the list and two more attached, the count is 5 and both new
            // ones get position 5. The update also tests the list number, so orders left out by
            // the checks are not numbered.
            const double total = contagem->Fields[0].AsFloat();
            for (double pedido : lote)
                Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = :ORDEM\n"
                                       " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND SEQUENCIAL_ROMANEIO = :ROMANEIO"),
                        {{"ORDEM", total}, {"SEQUENCIAL_PEDIDO", pedido}, {"ROMANEIO", romaneio}});
        } else {
            RenumeraPorPosicao(romaneio);
        }
    }
    {
        QScopedValueRollback<bool> fimPeloCampo(fimPeloCampo_, todos && !novo);
        AbrePedidos();
    }
    AbreRomaneio();
    // Moves to the end of the load list, which also brings the remove and move buttons in line
    // with that row.
    if (!Q_Pedido_Romaneio->IsEmpty()) Q_Pedido_Romaneio->Last();
    AtualizaPeso();
    // In the loading variant this is not the last word on leaving: if no order passed the checks,
    // the list is empty and the call below turns the exit button on again.
    B_Sair->Enabled(false);
    b_enviar->Enabled(true);
    // The list read again last: the variant's buttons follow what it holds.
    if (politica_.listasCarregamento) Q_Pedido_RomaneioAfterOpen();
}

// ">>" onto the list on screen: order by order, each numbered after the list as it stands
// and attached on its own. The variant's cost-object refusal stops the walk with the earlier
// orders attached; the builder's order takes its number at once, attached or not.
void TF_AdicionaPedidoRomaneio::AdicionaUmAUm(const std::vector<TLinhaDisponivel>& linhas)
{
    ordem_carregamento = MaiorOrdemCarregamento(sequencial_romaneio.toDouble());
    // The closing steps, shared by the normal end and the failure path, so that the grids and the
    // weight show what was really attached. The period's end comes from the browser's field for
    // this one reload, and the guard restores the flag even if the reload throws.
    const auto conclui = [this] {
        {
            QScopedValueRollback<bool> fimPeloCampo(fimPeloCampo_, true);
            AbrePedidos();
        }
        AbreRomaneio();
        AtualizaPeso();
        B_Sair->Enabled(false);
        b_enviar->Enabled(true);
        if (politica_.listasCarregamento) Q_Pedido_RomaneioAfterOpen();
    };
    try {
        for (const TLinhaDisponivel& l : linhas) {
            // Read again for each order so that the last row is that of the list as it stands now,
            // the orders just attached included.
            AbreRomaneio();
            // Applies to a list that existed before: counting goes on from memory, so with 3 as
            // the highest position an order left out still uses up 4 and the next gets 5. On a
            // list made here the last row decides instead, and the next order gets 4 again.
            double ordem = ordem_carregamento + 1;
            if (existe_romaneio == 1) {
                if (sequencial_romaneio.isEmpty() && !Q_Pedido_Romaneio->IsEmpty())
                    sequencial_romaneio = QString::number(Campo(*Q_Pedido_Romaneio, "SEQUENCIAL_ROMANEIO"), 'f', 0);
            } else if (!Q_Pedido_Romaneio->IsEmpty()) {
                Q_Pedido_Romaneio->Last();
                ordem = Campo(*Q_Pedido_Romaneio, "ORDEM_CARREGAMENTO") + 1;
                sequencial_romaneio = QString::number(Campo(*Q_Pedido_Romaneio, "SEQUENCIAL_ROMANEIO"), 'f', 0);
            }
            if (!politica_.ordemUnicaPorLote) {
                AtualizaOrdemCarregamento(l.pedido, ordem);
                // With this flag IncluiPedidosRomaneio binds a null position and keeps the one
                // just written. The guard puts it back at the end of each turn, also when the call
                // throws.
                QScopedValueRollback<bool> mantem(mantemOrdem_, true);
                IncluiPedidosRomaneio({l.pedido}, sequencial_romaneio.toDouble());
            } else if (!sequencial_romaneio.isEmpty()) {
                ordem_carregamento = ordem - 1;   // the call numbers its one order after it
                // One transaction per order, committed only after the order is attached, so each
                // order stands or falls alone.
                TOwnTransaction tx(*TDatabase::FindDatabase(kDataBase));
                IncluiPedidosRomaneio({l.pedido}, sequencial_romaneio.toDouble());
                tx.Commit();
            }
            ordem_carregamento = ordem;
        }
    } catch (...) {
        conclui();
        // Rethrown after the screen has been refreshed, so the user still gets the error.
        throw;
    }
    conclui();
}

void TF_AdicionaPedidoRomaneio::b_AdicionaClick(TObject*)
{
    if (DBGrid1->SelectedRows.Count() == 0) Recusa(QString::fromUtf8(kSelecione), mtError);
    AdicionaLote(Selecionados(*DBGrid1, false));
}

void TF_AdicionaPedidoRomaneio::b_Adiciona_TodosClick(TObject*)
{
    // The loading variant refuses when the row the user stands on counts several Marchant
    // orders of its day, before anything is read again.
    if (politica_.ordemUnicaPorLote && Q_Pedidos->Active() && !Q_Pedidos->IsEmpty() && Campo(*Q_Pedidos, "QTDE_MARCHANT") > 1)
        Recusa(QString::fromUtf8(kMarchantSozinho), mtError);
    // Read again so that ">>" takes what is available now and not what the grid has been showing.
    // This also clears the selection and moves the cursor, which is why the check on the user's
    // row has to come before it.
    AbrePedidos();
    if (Q_Pedidos->IsEmpty()) return;
    AdicionaLote(Selecionados(*DBGrid1, true), true);
}

double TF_AdicionaPedidoRomaneio::MaiorOrdemCarregamento(double romaneio) const
{
    auto Q_OrdemCarregamento =
        Consulta(QStringLiteral("SELECT NVL(MAX(ORDEM_CARREGAMENTO), 0) FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO"),
                 {{"ROMANEIO", romaneio}});
    // Gives 0 for a list without orders, but also for one whose orders have no position yet. So 0
    // alone does not prove a list empty, and RemovePedidos asks a second question.
    return Q_OrdemCarregamento->Fields[0].AsFloat();
}

void TF_AdicionaPedidoRomaneio::AtualizaOrdemCarregamento(double pedido, double ordem)
{
    // Addresses the order by its key alone, without the list number. That lets the builder number
    // an order that is not attached yet.
    Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = :ORDEM WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
            {{"ORDEM", ordem}, {"SEQUENCIAL_PEDIDO", pedido}});
}

// Every order of the list numbered 1, 2, 3... in the list's order (orders without a number last).
void TF_AdicionaPedidoRomaneio::RenumeraPorPosicao(double romaneio)
{
    Q_Pedido_Romaneio->Close();
    Q_Pedido_Romaneio->ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(codigo_empresa);
    Q_Pedido_Romaneio->ParamByName(QStringLiteral("ROMANEIO")).AsFloat(romaneio);
    Q_Pedido_Romaneio->Open();
    // The keys are collected first and the positions written afterwards, because the sequence
    // being read is sorted by the very column being changed. Remaining positions 2, 4 and 5 become
    // 1, 2 and 3. The query is left open on the old values, so the callers read the list again
    // with AbreRomaneio.
    std::vector<double> ordem;
    for (Q_Pedido_Romaneio->First(); !Q_Pedido_Romaneio->Eof(); Q_Pedido_Romaneio->Next())
        ordem.push_back(Campo(*Q_Pedido_Romaneio, "SEQUENCIAL_PEDIDO"));
    for (size_t i = 0; i < ordem.size(); ++i) AtualizaOrdemCarregamento(ordem[i], double(i + 1));
}

void TF_AdicionaPedidoRomaneio::AtualizaPeso()
{
    // The loading variant weighs the items itself: a line sold by weight is its quantity,
    // another its quantity times the product's gross weight.
    const QString sql = politica_.listasCarregamento
                            ? QStringLiteral("SELECT (SELECT COUNT(*) FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO) QTDE,\n"
                                             "       (SELECT NVL(SUM(NVL(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN I.QUANTIDADE\n"
                                             "                                ELSE PR.PESO_BRUTO * I.QUANTIDADE END, 0)), 0)\n"
                                             "          FROM NORVA_VEN.PEDIDO P, NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.PRODUTO PR\n"
                                             "         WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
                                             "           AND PR.SEQUENCIAL_PRODUTO (+) = I.SEQUENCIAL_PRODUTO) PESO\n"
                                             "  FROM DUAL")
                            : QStringLiteral("SELECT COUNT(*) QTDE, SUM(NORVA_VEN.CALCULA_PESO_ITENS_PEDIDO(SEQUENCIAL_PEDIDO)) PESO\n"
                                             "  FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO");
    auto q = Consulta(sql, {{"ROMANEIO", sequencial_romaneio.toDouble()}});
    // With no order on the list the caption is left alone; the removal code sets it to zero
    // itself. In the loading variant, 120 sold by weight plus 10 units of 12.5 gross show as
    // 245.000 KG.
    if (Campo(*q, "QTDE") == 0) return;
    Label5->Caption(FormatFloat(QStringLiteral("###,###,##0.000"), Campo(*q, "PESO")) + QStringLiteral(" KG"));
}

// ---- taking off ----------------------------------------------------------------------------

void TF_AdicionaPedidoRomaneio::RemovePedidos(const std::vector<double>& pedidos, bool renumera)
{
    TQuery& r = *Q_Pedido_Romaneio;
    for (double pedido : pedidos) {
        // All orders are tested before the first statement runs, so a single billed one keeps the
        // whole selection on the list.
        r.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido, {});
        if (r.FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("F"))
            Recusa(Txt("Operação não Permitida! O Pedido (") + QString::number(pedido, 'f', 0) + Txt("), está Faturado!"), mtError);
    }
    const double romaneio = sequencial_romaneio.toDouble();
    // Removals take effect statement by statement: what ran before an error stays.
    if (politica_.ordemUnicaPorLote) {
        // The loading variant takes its gathered keys off one by one.
        for (double pedido : pedidos)
            Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = NULL, ORDEM_CARREGAMENTO = 0\n"
                                   " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND SEQUENCIAL_ROMANEIO = :ROMANEIO"),
                    {{"SEQUENCIAL_PEDIDO", pedido}, {"ROMANEIO", romaneio}});
    } else {
        // The orders taken off are handed over under key 0, cleared before and after.
        LimpaClausulaIn(0);
        // The keys become rows so that one UPDATE can take off any number of orders without
        // building them into the statement.
        for (double pedido : pedidos) InsereClausulaIn(0, pedido);
        // The position goes back to 0 together with the list number, so that the order does not
        // carry an old place into its next list.
        Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = NULL, ORDEM_CARREGAMENTO = 0\n"
                               " WHERE SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0)"));
        LimpaClausulaIn(0);
    }
    // A position above 0 already proves that orders remain and spares the second query. Only when
    // there is none does the direct count of rows decide.
    const bool vazio = MaiorOrdemCarregamento(romaneio) == 0 &&
                       Consulta(QStringLiteral("SELECT 1 FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO"), {{"ROMANEIO", romaneio}})
                           ->IsEmpty();
    if (!vazio) {
        // Closes the gaps left by single removals. b_Remove_TodosClick passes false, so orders
        // that must stay on the list keep their positions.
        if (renumera) RenumeraPorPosicao(romaneio);
    } else {
        // A list this user made and emptied here goes; another user's stays as an empty row.
        Executa(QStringLiteral("DELETE FROM NORVA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = :ROMANEIO AND R.USUARIO_VISTO = USER\n"
                               "   AND NOT EXISTS (SELECT 1 FROM NORVA_VEN.PEDIDO P WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO)") +
                    QString::fromLatin1(politica_.excluiSoSemItensRomaneio
                                            ? "\n   AND NOT EXISTS (SELECT 1 FROM NORVA_VEN.ITEM_ROMANEIO IR WHERE IR.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO)"
                                            : ""),
                {{"ROMANEIO", romaneio}});
    }
    // Reloaded whether or not the list is now empty, since the orders taken off may be available
    // again.
    AbrePedidos();
    if (vazio) {
        VoltaSemRomaneio();
        Label4->Caption(QStringLiteral("0"));
        Label5->Caption(QStringLiteral("0.000"));
        b_Romaneio->Enabled(false);
        b_Romaneio->Visible(false);
        return;
    }
    AbreRomaneio();
    AtualizaPeso();
}

void TF_AdicionaPedidoRomaneio::b_RemoveClick(TObject*)
{
    if (DBGrid2->SelectedRows.Count() == 0) Recusa(QString::fromUtf8(kSelecione), mtError);
    std::vector<double> pedidos;
    for (const TLinhaDisponivel& l : Selecionados(*DBGrid2, false)) pedidos.push_back(l.pedido);
    RemovePedidos(pedidos, true);
}

void TF_AdicionaPedidoRomaneio::b_Remove_TodosClick(TObject*)
{
    // The keys are gathered in a full walk first, because RemovePedidos moves the cursor and
    // reopens this query.
    std::vector<double> pedidos;
    TQuery& r = *Q_Pedido_Romaneio;
    for (r.First(); !r.Eof(); r.Next())
        // The loading variant leaves the orders with shipped lots on the list.
        if (!politica_.ordemUnicaPorLote || Campo(r, "ITEM_EXPEDIDO") == 0) pedidos.push_back(Campo(r, "SEQUENCIAL_PEDIDO"));
    if (!pedidos.empty()) RemovePedidos(pedidos, false);
    // Still on screen when some orders had to stay or nothing could be removed. The list then
    // leaves the screen but remains in the database with those orders.
    if (RomaneioNaTela()) VoltaSemRomaneio();
    Label4->Caption(QStringLiteral("0"));
    Label5->Caption(QStringLiteral("0.000"));
    b_Romaneio->Enabled(false);
    b_Romaneio->Visible(false);
}

// ---- moving in the loading order ---------------------------------------------------------

// The database package moves the order one place and renumbers its neighbours.
void TF_AdicionaPedidoRomaneio::MoveOrdemCarregamento(const char* procedimento)
{
    if (!RomaneioNaTela() || Q_Pedido_Romaneio->IsEmpty()) return;
    // The procedure name is joined in as text because a bind variable cannot stand for one; the
    // two callers pass fixed names. The COMMIT inside the block makes the move final before the
    // list is read again.
    ExecutaTransacao(QStringLiteral("BEGIN\n  ") + QString::fromLatin1(procedimento) +
                     QStringLiteral("(:SEQUENCIAL_ROMANEIO, :SEQUENCIAL_PEDIDO);\n  COMMIT;\nEND;"),
                 {{"SEQUENCIAL_ROMANEIO", Campo(*Q_Pedido_Romaneio, "SEQUENCIAL_ROMANEIO")},
                  {"SEQUENCIAL_PEDIDO", Campo(*Q_Pedido_Romaneio, "SEQUENCIAL_PEDIDO")}});
    ReposicionaRegistro();
}

void TF_AdicionaPedidoRomaneio::ReposicionaRegistro()
{
    // The key is read before AbreRomaneio, since reopening loses the position. Going back to the
    // same order lets repeated clicks carry it further and brings the buttons in line with its new
    // place.
    const double pedido = Campo(*Q_Pedido_Romaneio, "SEQUENCIAL_PEDIDO");
    AbreRomaneio();
    Q_Pedido_Romaneio->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido, {});
}

void TF_AdicionaPedidoRomaneio::b_SobeClick(TObject*) { MoveOrdemCarregamento("NORVA_VEN.PKG_PEDIDO.ADIANTA_ORDEM_CARREGAMENTO"); }

void TF_AdicionaPedidoRomaneio::b_DesceClick(TObject*) { MoveOrdemCarregamento("NORVA_VEN.PKG_PEDIDO.RETARDA_ORDEM_CARREGAMENTO"); }

// ---- sending -------------------------------------------------------------------------------

void TF_AdicionaPedidoRomaneio::b_EnviarClick(TObject*)
{
    // Sends the list in a fixed sequence: freight check, client check, then the database changes
    // in one transaction, then the screen. The checks come before the transaction starts, so none
    // is held open while they run.
    const double romaneio = sequencial_romaneio.toDouble();
    TF_DigitacaoPedido& browser = Pedidos();
    if (!browser.ValidaTipoFretePedidoRomaneio(romaneio)) Abort();
    // An empty grid has no row to ask, so the company remembered with the list is used.
    const double empresa = Q_Pedido_Romaneio->IsEmpty() ? codigo_empresa : Campo(*Q_Pedido_Romaneio, "CODIGO_EMPRESA");
    if (politica_.consultaSefazSempre || ConsultaSefazHabilitada(QStringLiteral("ROMANEIO"), empresa, 0)) {
        // Without the check the list may not go unchecked.
        if (!ConsultaClientesSefaz) throw Exception(Txt("A consulta de clientes na Sefaz não está disponível."));
        if (!ConsultaClientesSefaz(*this, romaneio)) Abort();
    }
    TOwnTransaction tx(*TDatabase::FindDatabase(kDataBase));
    if (politica_.inverteOrdemAoEnviar) {
        auto p = Consulta(QStringLiteral("SELECT NVL(UTILIZA_ORDEM_ENTREGA, 0) FROM NORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                          {{"CODIGO_EMPRESA", browser.CodigoEmpresa}});
        if (p->IsEmpty())
            Recusa(Txt("É necessário configurar o tipo da ordem do romaneio ") + QStringLiteral("\n") +
                       Txt("no programa de parâmetros de vendas. "),
                   mtWarning);
        if (p->Fields[0].AsFloat() == 1) {
            // Positions 1, 2, 3 held by A, B, C become C 1, B 2, A 3. Equal positions, which the
            // single-position policy produces, are settled by the key: orders 10 and 11 sharing
            // place 5 end as 11 first and 10 second. Oracle reads the cursor as of its opening, so
            // the updates during the walk do not disturb it.
            auto q = Consulta(QStringLiteral("SELECT SEQUENCIAL_PEDIDO FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO\n"
                                             " ORDER BY ORDEM_CARREGAMENTO DESC, SEQUENCIAL_PEDIDO DESC"),
                              {{"ROMANEIO", romaneio}});
            int ordem = 0;
            for (q->First(); !q->Eof(); q->Next()) AtualizaOrdemCarregamento(q->Fields[0].AsFloat(), ++ordem);
        }
    }
    // Shares the transaction with the reversal above. If the mark failed after the positions were
    // committed separately, sending again would reverse them back.
    Executa(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO SET EXPEDIDO = 1, OBSERVACOES = :OBSERVACOES WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO"),
            {{"OBSERVACOES", Edit1->Text()}, {"ROMANEIO", romaneio}});
    tx.Commit();
    // Reached only after the commit, so an error before it leaves the list on screen to be sent
    // again. The reopen button is asked about afterwards because the sent list no longer counts as
    // pending.
    VoltaSemRomaneio();
    HabilitaBotaoRomaneio();
    // Emptied so that these observations are not written to the next list.
    Edit1->Text(QString());
}

void TF_AdicionaPedidoRomaneio::FormCloseQuery(TObject*, bool& CanClose)
{
    // Without a list, or with an empty one, the form closes freely and nothing is asked.
    if (!RomaneioNaTela() || Q_Pedido_Romaneio->IsEmpty()) return;
    if (!politica_.fechaComPedidos) {
        // Under this policy the form stays open as long as the list holds orders; they must be
        // sent or taken off first.
        CanClose = false;
        return;
    }
    // Yes sends the list and No takes its orders off; either way the form closes if the step
    // succeeds. An abort on the way keeps it open with the list as it then stands, while other
    // errors pass on to the caller.
    try {
        if (MessageDlg(QStringLiteral("Deseja enviar o romaneio gerado para expedição ?"), mtConfirmation, mbYes | mbNo) == mrYes)
            b_EnviarClick(this);
        else
            b_Remove_TodosClick(this);
    } catch (const EAbort&) {
        CanClose = false;
    }
}
