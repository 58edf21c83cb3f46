// Delivery papers of the selected outgoing invoices on the manager screen: the delivery
// receipt, printed in chunks of item lines (one receipt per chunk, totals on the last
// chunk of each invoice), and the list of invoice stubs grouped by load list. Invoices
// not authorised, cancelled or denied in normal emission are left out unless their
// order category makes documents without fiscal validity.
#include "edoc/common/U_eDoc_FreteComprovantes.h"
#include "edoc/manager/U_eDoc.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/report/BarCode.h"
#include "platform/report/PPReport.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Listagem.h"
#include <QtGui/QCursor>
#include <memory>
#include <vector>

namespace {

// One row per chunk of `linhas` item lines of every selected invoice.
const char* const kSqlComprovanteQuebra =
    "SELECT Q.ID_NOTA_FISCAL, Q.QUEBRA, MAX(Q.quebra_final) quebra_final, MAX(Q.SEQUENCIAL_PEDIDO) SEQUENCIAL_PEDIDO,\n"
    "       Q.QUEBRA * :linhas - (:linhas - 1) inicio_selecao, Q.QUEBRA * :linhas fim_selecao\n"
    "  FROM (SELECT I.ID_NOTA_FISCAL, NS.SEQUENCIAL_PEDIDO,\n"
    "               CEIL(ROW_NUMBER() OVER (PARTITION BY I.ID_NOTA_FISCAL ORDER BY I.NUMERO_ITEM, I.ID_ITEM_NOTA) / :linhas) QUEBRA,\n"
    "               CEIL(COUNT(*) OVER (PARTITION BY I.ID_NOTA_FISCAL) / 13) quebra_final\n"
    "          FROM NORVA_NFE.ITEM_NOTA I, NORVA_MAT.NOTA_SAIDA NS, NORVA.CLAUSULA_IN CI\n"
    "         WHERE CI.CHAVE = 1 AND I.ID_NOTA_FISCAL = CI.NUMERO AND NS.ID_NOTA_FISCAL = I.ID_NOTA_FISCAL) Q\n"
    " GROUP BY Q.ID_NOTA_FISCAL, Q.QUEBRA\n"
    " ORDER BY Q.ID_NOTA_FISCAL, Q.QUEBRA";

// The chunk's item lines (line numbers inicio to fim) with the invoice's header.
const char* const kSqlComprovanteItens =
    "SELECT * FROM (\n"
    "SELECT NF.ID_NOTA_FISCAL, NF.NUMERO_DOCUMENTO, NF.SERIE, NF.ESPECIE, NF.DATA_EMISSAO, NS.SEQUENCIAL_PEDIDO,\n"
    "       NS.CODIGO_CLIENTE, C.RAZAO_SOCIAL NOME_CLIENTE, C.CGC CNPJ_CLIENTE, CP.DESCRICAO DESCRICAO_CATEGORIA,\n"
    "       ECB.DESCRICAO DESCRICAO_ESPECIE_COBRANCA, CPG.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO, P.ORDEM_CARREGAMENTO,\n"
    "       NS.SEQUENCIAL_ROMANEIO, NF.CODIGO_EMPRESA, E.RAZAO_SOCIAL NOME_EMPRESA, NF.PLACA, RV.DESCRICAO DESCRICAO_REGIAO,\n"
    "       P.CODIGO_REPRESENTANTE, REP.NOME NOME_AGENTE, MOT.NOME NOME_MOTORISTA,\n"
    "       PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO, NVL(INS.QUANTIDADE, I.QUANTIDADE) VOLUMES, NVL(INS.PESO, 0) PESO, I.UNIDADE_MEDIDA,\n"
    "       I.VALOR_UNITARIO, NVL(I.VALOR_ICMS_ST, 0) VALOR_ICMS_ST,\n"
    "       ROUND(CASE WHEN I.UNIDADE_MEDIDA = 'KG' THEN NVL(INS.PESO, 0) ELSE NVL(INS.QUANTIDADE, I.QUANTIDADE) END * I.VALOR_UNITARIO\n"
    "             + NVL(I.VALOR_ICMS_ST, 0), 2) VALOR_TOTAL_ITEM,\n"
    "       ROW_NUMBER() OVER (ORDER BY I.NUMERO_ITEM, I.ID_ITEM_NOTA) LINHA\n"
    "  FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_NFE.ITEM_NOTA I, NORVA_MAT.NOTA_SAIDA NS, NORVA_FIN.CLIENTE C,\n"
    "       NORVA_VEN.CATEGORIA_PEDIDO CP, NORVA_VEN.PRODUTO PR, NORVA_VEN.ITEM_SAIDA_PRODUTO INS,\n"
    "       NORVA_FIN.ESPECIE_COBRANCA ECB, NORVA_VEN.CONDICAO_PAGAMENTO CPG, NORVA_VEN.PEDIDO P,\n"
    "       NORVA_FIS.EMPRESA E, NORVA_VEN.REGIAO_VENDA RV, NORVA_FIN.REPRESENTANTE REP, NORVA_VEN.ROMANEIO RO,\n"
    "       NORVA_RH.FUNCIONARIO MOT\n"
    " WHERE NF.ID_NOTA_FISCAL = :id_nota_fiscal AND I.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL\n"
    "   AND NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL AND C.CODIGO_CLIENTE(+) = NS.CODIGO_CLIENTE\n"
    "   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO(+) = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "   AND PR.SEQUENCIAL_PRODUTO(+) = I.SEQUENCIAL_PRODUTO\n"
    "   AND INS.SEQUENCIAL_NOTA_SAIDA(+) = NS.SEQUENCIAL_NOTA_SAIDA AND INS.SEQUENCIAL_ITEM_PEDIDO(+) = I.SEQUENCIAL_ITEM_PEDIDO\n"
    "   AND ECB.ID_ESPECIE_COBRANCA(+) = NS.ID_ESPECIE_COBRANCA AND CPG.CODIGO_CONDICAO_PAGAMENTO(+) = NS.CODIGO_CONDICAO_PAGAMENTO\n"
    "   AND P.SEQUENCIAL_PEDIDO(+) = NS.SEQUENCIAL_PEDIDO AND E.CODIGO_EMPRESA(+) = NF.CODIGO_EMPRESA\n"
    "   AND RV.SEQUENCIAL_REGIAO_VENDA(+) = P.SEQUENCIAL_REGIAO_VENDA AND REP.CODIGO_REPRESENTANTE(+) = P.CODIGO_REPRESENTANTE\n"
    "   AND RO.SEQUENCIAL_ROMANEIO(+) = NS.SEQUENCIAL_ROMANEIO AND MOT.CODIGO_FUNCIONARIO(+) = RO.CODIGO_MOTORISTA)\n"
    " WHERE LINHA BETWEEN :inicio AND :fim ORDER BY LINHA";

// Totals of the whole invoice, not of the chunk. Each line is rounded to two decimals before the
// sum, with the same expression as VALOR_TOTAL_ITEM, so the total equals the sum of the printed
// lines: 10.5 KG at 12.00 plus 3.00 of ICMS ST is 129.00, 4 units at 12.00 are 48.00, together
// 177.00. Change both expressions together. MAX lets the customer's name and CNPJ stand beside the
// sums without a GROUP BY, so exactly one row comes back.
const char* const kSqlComprovanteTotal =
    "SELECT COUNT(*) QTDE_ITENS, SUM(NVL(INS.QUANTIDADE, I.QUANTIDADE)) TOTAL_VOLUMES, SUM(NVL(INS.PESO, 0)) TOTAL_PESO,\n"
    "       SUM(ROUND(CASE WHEN I.UNIDADE_MEDIDA = 'KG' THEN NVL(INS.PESO, 0) ELSE NVL(INS.QUANTIDADE, I.QUANTIDADE) END * I.VALOR_UNITARIO\n"
    "                 + NVL(I.VALOR_ICMS_ST, 0), 2)) VALOR_TOTAL_GERAL,\n"
    "       MAX(C.RAZAO_SOCIAL) NOME_CLIENTE, MAX(C.CGC) CNPJ_CLIENTE\n"
    "  FROM NORVA_NFE.ITEM_NOTA I, NORVA_MAT.NOTA_SAIDA NS, NORVA_FIN.CLIENTE C, NORVA_VEN.ITEM_SAIDA_PRODUTO INS\n"
    " WHERE I.ID_NOTA_FISCAL = :id_nota_fiscal AND NS.ID_NOTA_FISCAL = I.ID_NOTA_FISCAL\n"
    "   AND C.CODIGO_CLIENTE(+) = NS.CODIGO_CLIENTE\n"
    "   AND INS.SEQUENCIAL_NOTA_SAIDA(+) = NS.SEQUENCIAL_NOTA_SAIDA AND INS.SEQUENCIAL_ITEM_PEDIDO(+) = I.SEQUENCIAL_ITEM_PEDIDO";

// The company's receipt settings: the traceability section and the payment receipt
// kept under the last page.
const char* const kSqlComprovanteParametros =
    "SELECT NVL(IMP_RASTREAB_COMPROV_ENTREGA, 0) IMP_RASTREAB_COMPROV_ENTREGA,\n"
    "       NVL(IMPRIME_RECIBO_PGTO_ENTREGA, 0) IMPRIME_RECIBO_PGTO_ENTREGA\n"
    "  FROM NORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";

// The slaughter behind the lots shipped for the orders under key 13 (an order the chunks
// added more than once counts once).
const char* const kSqlComprovanteRastreabilidade =
    "SELECT LA.ESPECIE, LA.SEQUENCIA_ABATE, LA.DATA_ABATE, SUM(IPL.QUANTIDADE) QUANTIDADE, SUM(IPL.PESO) PESO,\n"
    "       IP.VALOR_UNITARIO, ROUND(SUM(IPL.PESO) * IP.VALOR_UNITARIO, 2) VALOR\n"
    "  FROM NORVA_VEN.ITEM_PEDIDO IP, NORVA_VEN.ITEM_PEDIDO_LOTE IPL, NORVA_PCP.LOTE_ENTRADA LE, NORVA_PEC.LOTE_ABATE LA\n"
    " WHERE IP.SEQUENCIAL_PEDIDO IN (SELECT CI.NUMERO FROM NORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 13)\n"
    "   AND IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO AND LE.ID_LOTE_ENTRADA = IPL.ID_LOTE_ENTRADA\n"
    "   AND LA.ID_LOTE_ABATE = LE.ID_LOTE_ABATE\n"
    " GROUP BY LA.ESPECIE, LA.SEQUENCIA_ABATE, LA.DATA_ABATE, IP.VALOR_UNITARIO\n"
    " ORDER BY LA.DATA_ABATE, LA.SEQUENCIA_ABATE, LA.ESPECIE";

// One stub per NF-e under key 13 whose order's company is permitted, and the invoices
// without an order.
const char* const kSqlRelacaoCanhotos =
    "SELECT NF.ID_NOTA_FISCAL, NF.NUMERO_DOCUMENTO, NF.SERIE, NF.DATA_EMISSAO, NF.VALOR_TOTAL, NF.SITUACAO, NF.CHAVE_ACESSO,\n"
    "       NS.SEQUENCIAL_ROMANEIO, NS.SEQUENCIAL_PEDIDO, C.RAZAO_SOCIAL NOME_CLIENTE, C.CGC CNPJ_CLIENTE, USER USUARIO,\n"
    "       (SELECT ECB.DESCRICAO FROM NORVA_FIN.ESPECIE_COBRANCA ECB WHERE ECB.ID_ESPECIE_COBRANCA = NS.ID_ESPECIE_COBRANCA) DESCRICAO_ESPECIE_COBRANCA,\n"
    "       NF.PLACA, E.RAZAO_SOCIAL NOME_EMPRESA, REP.NOME NOME_AGENTE\n"
    "  FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_MAT.NOTA_SAIDA NS, NORVA_VEN.PEDIDO P, NORVA_FIN.CLIENTE C, NORVA.CLAUSULA_IN CI,\n"
    "       NORVA_FIS.EMPRESA E, NORVA_FIN.REPRESENTANTE REP\n"
    " WHERE CI.CHAVE = 13 AND NF.ID_NOTA_FISCAL = CI.NUMERO AND NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL AND NS.ESPECIE = 'NFe'\n"
    "   AND P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO AND C.CODIGO_CLIENTE(+) = NS.CODIGO_CLIENTE\n"
    "   AND P.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM NORVA.EMPRESAS_PERMITIDAS)\n"
    "   AND E.CODIGO_EMPRESA(+) = NF.CODIGO_EMPRESA AND REP.CODIGO_REPRESENTANTE(+) = P.CODIGO_REPRESENTANTE\n"
    "UNION ALL\n"
    "SELECT NF.ID_NOTA_FISCAL, NF.NUMERO_DOCUMENTO, NF.SERIE, NF.DATA_EMISSAO, NF.VALOR_TOTAL, NF.SITUACAO, NF.CHAVE_ACESSO,\n"
    "       NS.SEQUENCIAL_ROMANEIO, NS.SEQUENCIAL_PEDIDO, C.RAZAO_SOCIAL NOME_CLIENTE, C.CGC CNPJ_CLIENTE, USER USUARIO,\n"
    "       (SELECT ECB.DESCRICAO FROM NORVA_FIN.ESPECIE_COBRANCA ECB WHERE ECB.ID_ESPECIE_COBRANCA = NS.ID_ESPECIE_COBRANCA) DESCRICAO_ESPECIE_COBRANCA,\n"
    "       NF.PLACA, E.RAZAO_SOCIAL NOME_EMPRESA, NULL NOME_AGENTE\n"
    "  FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_MAT.NOTA_SAIDA NS, NORVA_FIN.CLIENTE C, NORVA.CLAUSULA_IN CI, NORVA_FIS.EMPRESA E\n"
    " WHERE CI.CHAVE = 13 AND NF.ID_NOTA_FISCAL = CI.NUMERO AND NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL AND NS.ESPECIE = 'NFe'\n"
    "   AND NS.SEQUENCIAL_PEDIDO IS NULL AND C.CODIGO_CLIENTE(+) = NS.CODIGO_CLIENTE AND E.CODIGO_EMPRESA(+) = NF.CODIGO_EMPRESA\n"
    " ORDER BY 8, 2";

// Returns the query closed, with its parameters still unset, and hands its ownership to the
// caller. The SQL is decoded as UTF-8, the name as Latin-1.
std::unique_ptr<TQuery> ConsultaComprovante(const char* nome, const char* sql)
{
    auto q = std::make_unique<TQuery>(kDataBase);
    q->Name(QString::fromLatin1(nome));
    q->SQL.Text(QString::fromUtf8(sql));
    return q;
}

// A text filled from a column of `q` when it prints (the receipt's data come from
// several queries reopened per chunk).
TRpLabel* ValorComprovante(TRpBand* b, TQuery* q, const char* coluna, double x, double y, double w, const QString& formato = QString())
{
    // The label starts without text; the callback below supplies it at each printing. It keeps `q`
    // as a raw pointer, so the query must live as long as the report can print.
    auto* l = RpRotulo(b, QString(), x, y, w);
    const QString nome = QString::fromLatin1(coluna);
    l->OnPrint = [q, nome, formato](TRpPrintable*, QString& valor) {
        // A closed or empty query prints a blank, not the value left from an earlier chunk.
        if (!q->Active() || q->IsEmpty()) {
            valor.clear();
            return;
        }
        // A column the query does not have also prints blank, so a misspelt name shows up as a gap
        // on the paper and not as an error.
        TField* f = q->FindField(nome);
        if (!f) {
            valor.clear();
            return;
        }
        // A format makes the column be read as a number, so give one only for numeric columns;
        // without it the field's own text is printed.
        valor = formato.isEmpty() ? f->AsString() : FormatFloat(formato, f->AsFloat());
    };
    return l;
}

// "R$ " and the amount with a comma for decimals and dots between thousands.
QString ValorPorExtensoComprovante(double v) { return QStringLiteral("R$ ") + FormatFloat(QStringLiteral("#,0.00"), v); }

// The report parts the steps of one delivery-receipt run hand each other: the queries
// reopened per chunk and the printables a chunk shows or hides.
struct TPartesComprovante {
    // The report's own data set: one row makes one receipt, and its current row tells the other
    // queries which invoice and which lines to load.
    TQuery* quebra = nullptr;
    // Lines of the current chunk, each repeating the invoice's header columns; the chunk header,
    // the commercial conditions and the page footer read them from here too.
    TQuery* itens = nullptr;
    // Due dates of the chunk's invoice, reopened together with the item lines.
    TQuery* titulos = nullptr;
    // Reopened by the totals section itself just before it prints, not by the chunk header.
    TQuery* total = nullptr;
    // This label and the page label are created blank and get their captions for each chunk.
    TRpLabel* via = nullptr;
    TRpLabel* pagina = nullptr;
    // Set by LinhasItensComprovante; the totals section hangs below it, so it must exist before
    // TotaisComprovante runs.
    TRpBand* enchimento = nullptr;
    // Works out to about 48.143, a hair under thirteen item lines of 3.704 (48.152), so a full
    // chunk uses up the filler completely.
    double alturaEnchimento = 1.8954 * 25.4;
    // Shown when the parts listed below are hidden, and the reverse; it stands at the same
    // position as the item-count label.
    TRpLabel* continua = nullptr;
    // Printables enabled only on the last chunk of an invoice; filled by TotaisComprovante.
    std::vector<TRpPrintable*> doUltimoPedaco;
};

// The chunk header: title, copy and page labels, the invoice's header pairs and the item
// column titles.
TRpBand* CabecalhoComprovante(TppReport& r, TPartesComprovante& p, const double* xs)
{
    // The query pointers in `p` must be set before this call, because the value labels capture
    // them as they are now. The band is returned so that the per-chunk preparation can be attached
    // to it once all the parts exist.
    TRpBand* detalhe = r.AddBand(rbDetail);
    detalhe->Height = 42;
    RpRotulo(detalhe, QStringLiteral("Comprovante de Entrega"), 70, 0, 60, true)->Font.Size = 10;
    p.via = RpRotulo(detalhe, QString(), 170, 0, 20, true);
    p.pagina = RpRotulo(detalhe, QString(), 170, 4, 25);
    // Places a bold caption 24 wide with its value right after it: a pair at x 100 has its value
    // at 124. The lambda captures by reference, which holds because it is used only inside this
    // function.
    auto par = [&](const QString& rotulo, const char* coluna, double x, double y, double w) {
        RpRotulo(detalhe, rotulo, x, y, 24, true);
        ValorComprovante(detalhe, p.itens, coluna, x + 24, y, w);
    };
    par(QStringLiteral("Emitente:"), "NOME_EMPRESA", 0, 5, 70);
    par(QStringLiteral("Documento"), "NUMERO_DOCUMENTO", 100, 9.5, 40);
    par(QStringLiteral("Cliente:"), "NOME_CLIENTE", 0, 9.5, 70);
    par(QStringLiteral("CNPJ:"), "CNPJ_CLIENTE", 100, 14, 40);
    par(QStringLiteral("Emissão:"), "DATA_EMISSAO", 0, 14, 40);
    par(QStringLiteral("Pedido:"), "SEQUENCIAL_PEDIDO", 0, 18.5, 40);
    par(QStringLiteral("Categoria:"), "DESCRICAO_CATEGORIA", 100, 18.5, 60);
    par(QStringLiteral("Agente:"), "NOME_AGENTE", 0, 23, 70);
    par(QStringLiteral("Região:"), "DESCRICAO_REGIAO", 100, 23, 60);
    par(QStringLiteral("Ordem Embarque/Entrega:"), "ORDEM_CARREGAMENTO", 0, 27.5, 30);
    par(QStringLiteral("Romaneio:"), "SEQUENCIAL_ROMANEIO", 100, 27.5, 30);
    par(QStringLiteral("Motorista:"), "NOME_MOTORISTA", 0, 32, 70);
    par(QStringLiteral("Placa:"), "PLACA", 100, 32, 30);
    const QStringList colunas = {QStringLiteral("Produto"), QStringLiteral("Descrição"), QStringLiteral("Qtde"), QStringLiteral("Peso"),
                                 QStringLiteral("Und."),    QStringLiteral("Unitário"),  QStringLiteral("Total"), QStringLiteral("ICMS ST")};
    // `xs` needs at least eight entries. The item lines use the same array, which keeps each title
    // above its column.
    for (int i = 0; i < colunas.size(); ++i) RpRotulo(detalhe, colunas[i], xs[i], 37, 20, true);
    return detalhe;
}

// The item lines, then the filler under them: every receipt takes the room of 13 lines,
// the filler shrinking by one line's height after each item line prints.
TRpSubDetail* LinhasItensComprovante(TppReport& r, TPartesComprovante& p, const double* xs)
{
    // Runs through the item query, which the detail band's BeforePrint has reopened for the chunk
    // by the time these lines print.
    TRpSubDetail* linhasItens = r.AddSubDetail();
    linhasItens->SetDataSet(p.itens);
    linhasItens->Height = 3.704;
    // Same order as the titles in CabecalhoComprovante and the positions in `xs`; a column added
    // or moved here must be changed in all three.
    const char* campos[] = {"CODIGO_PRODUTO", "DESCRICAO_PRODUTO", "VOLUMES", "PESO", "UNIDADE_MEDIDA", "VALOR_UNITARIO", "VALOR_TOTAL_ITEM", "VALOR_ICMS_ST"};
    for (int i = 0; i < 8; ++i) {
        // The description, column 1, gets 68: it starts at 20 and ends at 88, just before the next
        // column at 90.
        auto* t = linhasItens->Create<TRpDBText>(xs[i], 0, i == 1 ? 68 : 19, 3.5);
        t->DataField = QString::fromLatin1(campos[i]);
        t->Font.Size = 7;
        // Columns 5 to 7 are the money ones: unit price, line total and ICMS ST.
        if (i == 5 || i == 6 || i == 7) t->DisplayFormat = QStringLiteral("#,0.00");
    }
    TRpBand* enchimento = r.AddBand(rbChild);
    // As footer of the item lines the filler prints after the last of them, when the shrinking
    // below is finished.
    linhasItens->FooterBand = enchimento;
    enchimento->Height = p.alturaEnchimento;
    // Five lines leave 48.143 - 5 * 3.704 = 29.623 of filler, so the totals start at the same
    // height on each receipt. Thirteen lines would give slightly less than zero, which qMax stops
    // at 0. The 3.704 must stay equal to the line height set above.
    linhasItens->AfterPrint = [enchimento](TRpBand*, bool) {
        enchimento->Height = qMax(0.0, enchimento->Height - 3.704);
    };
    p.enchimento = enchimento;
    return linhasItens;
}

// The totals section under the filler: totals or the continuation line, commercial
// conditions, due dates, the receipt sentence and the signature lines; the totals query is
// reopened for the chunk's invoice before it prints.
void TotaisComprovante(TppReport& r, TPartesComprovante& p)
{
    // Uses the filler band from `p`, so it must come after LinhasItensComprovante. The two queries
    // are copied into local pointers so that the callbacks capture those and not the caller's
    // structure.
    TQuery* total = p.total;
    TQuery* quebra = p.quebra;
    TRpBand* rodape = r.AddBand(rbChild);
    // Chains the bands: item lines, filler, then this section.
    p.enchimento->ChildBand = rodape;
    rodape->Height = 30;
    p.continua = RpRotulo(rodape, QStringLiteral("..............."), 0, 0, 60);
    auto* rotuloItens = RpRotulo(rodape, QStringLiteral("Itens"), 0, 0, 12, true);
    auto* qtdeItens = ValorComprovante(rodape, total, "QTDE_ITENS", 12, 0, 12);
    auto* volumes = ValorComprovante(rodape, total, "TOTAL_VOLUMES", 90, 0, 18, QStringLiteral("#,0.###"));
    auto* peso = ValorComprovante(rodape, total, "TOTAL_PESO", 110, 0, 18, QStringLiteral("#,0.000"));
    auto* totalGeral = ValorComprovante(rodape, total, "VALOR_TOTAL_GERAL", 162, 0, 25, QStringLiteral("#,0.00"));
    RpRotulo(rodape, QStringLiteral("Condições Comerciais"), 0, 14, 40, true);
    RpRotulo(rodape, QStringLiteral("Espécie de Cobrança:"), 0, 18, 32, true);
    ValorComprovante(rodape, p.itens, "DESCRICAO_ESPECIE_COBRANCA", 32, 18, 50);
    RpRotulo(rodape, QStringLiteral("Condição Pagto:"), 90, 18, 26, true);
    ValorComprovante(rodape, p.itens, "DESCRICAO_CONDICAO_PAGAMENTO", 116, 18, 60);
    RpRotulo(rodape, QStringLiteral("Vencimentos"), 0, 5, 30, true);
    auto* vencimentos = RpRotulo(rodape, QString(), 30, 5, 160);
    PreencheVencimentosComprovante(vencimentos, p.titulos);
    auto* recibo = RpRotulo(rodape, QString(), 0, 10, 190);
    // The sentence is put together at print time, because the totals query is opened only by this
    // band's BeforePrint. With a total of 1234.50 it ends in "a importância de R$ 1.234,50".
    recibo->OnPrint = [total](TRpPrintable*, QString& valor) {
        if (!total->Active() || total->IsEmpty()) {
            valor.clear();
            return;
        }
        valor = QStringLiteral("Recebemos de ") + total->FieldByName(QStringLiteral("NOME_CLIENTE")).AsString() + QStringLiteral(" (")
                + total->FieldByName(QStringLiteral("CNPJ_CLIENTE")).AsString() + QStringLiteral(") a importância de ")
                + ValorPorExtensoComprovante(total->FieldByName(QStringLiteral("VALOR_TOTAL_GERAL")).AsFloat());
    };
    RpRotulo(rodape, QStringLiteral("Transportadora/Entregador"), 0, 25, 50);
    RpRotulo(rodape, QStringLiteral("Cliente"), 80, 25, 40);
    RpRotulo(rodape, QStringLiteral("Data"), 150, 25, 30);
    // Takes the invoice from the chunk row the report stands on. It runs for each chunk, also
    // where the totals are disabled; the query covers the whole invoice, so the chunk makes no
    // difference to its figures.
    rodape->BeforePrint = [quebra, total](TRpBand*, bool&) {
        total->Close();
        total->ParamByName(QStringLiteral("id_nota_fiscal")).AsFloat(quebra->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat());
        total->Open();
    };
    // This assignment replaces the whole list, and the per-chunk preparation works on a copy of
    // it; a new printable for the last chunk only must be added here.
    p.doUltimoPedaco = {totalGeral, volumes, peso, rotuloItens, qtdeItens, vencimentos, recibo};
}

// Before each chunk's detail band: the chunk's item lines and titles, its order under key
// 13 of the IN-clause table, totals or continuation line, copy and page labels, and the
// filler back to its full height.
void PreparaPedacoComprovante(TRpBand* detalhe, const TPartesComprovante& p)
{
    // `p` is captured by value, so the callback does not depend on the caller's local structure.
    // In return each part must already be filled when this function is called; whatever is set in
    // `p` later is not seen here.
    detalhe->BeforePrint = [p](TRpBand* banda, bool&) {
        TQuery* quebra = p.quebra;
        const Variant id = quebra->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsVariant();
        // Closed before the new parameters are set, so that the Open below runs the query again
        // for this chunk.
        p.itens->Close();
        p.itens->ParamByName(QStringLiteral("id_nota_fiscal")).AsFloat(id.ToDouble());
        // The range comes ready from the chunk query: with 13 lines per chunk, chunk 2 goes from 2
        // * 13 - 12 = 14 to 26.
        p.itens->ParamByName(QStringLiteral("inicio")).AsInteger(quebra->FieldByName(QStringLiteral("inicio_selecao")).AsInteger());
        p.itens->ParamByName(QStringLiteral("fim")).AsInteger(quebra->FieldByName(QStringLiteral("fim_selecao")).AsInteger());
        p.itens->Open();
        const Variant pedido = quebra->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsVariant();
        // The orders gather here chunk by chunk, and the traceability query reads them all after
        // the last receipt. An invoice without an order adds nothing, so it has no share in that
        // section.
        if (!pedido.IsNull()) InsereClausulaIn(13, pedido);
        p.titulos->Close();
        p.titulos->ParamByName(QStringLiteral("id_nota_fiscal")).AsFloat(id.ToDouble());
        p.titulos->Open();
        const int q = quebra->FieldByName(QStringLiteral("QUEBRA")).AsInteger();
        const int qf = quebra->FieldByName(QStringLiteral("quebra_final")).AsInteger();
        const bool ultimo = q == qf;
        // Set in both directions on each chunk, because the same printables serve all receipts and
        // would otherwise keep the state of the previous one.
        for (TRpPrintable* printable : p.doUltimoPedaco) printable->Enabled = ultimo;
        p.continua->Enabled = !ultimo;
        // Only a count of 0 gives the first copy; any other count is labelled as the second.
        p.via->Caption = banda->Count() == 0 ? QStringLiteral("1a. Via") : QStringLiteral("2a. Via");
        p.pagina->Caption = QStringLiteral("Pag. ") + QString::number(q) + QStringLiteral("/") + QString::number(qf);
        // The item lines shrink this same band as they print. Without the reset the next receipt
        // would start from what the previous one left, and its totals would move up the page.
        p.enchimento->Height = p.alturaEnchimento;
    };
}

// The payment receipt under every receipt page.
TRpBand* ReciboPaginaComprovante(TppReport& r, TQuery* itens)
{
    // The values come from the item query, so the footer belongs to the chunk whose lines are
    // loaded when the page ends. The band is returned because the traceability step switches it on
    // and off.
    TRpBand* rodapeRecibo = r.AddBand(rbPageFooter);
    rodapeRecibo->Name = QStringLiteral("ppFooterBandRecibo");
    rodapeRecibo->Height = 16;
    rodapeRecibo->Frame = true;
    RpRotulo(rodapeRecibo, QStringLiteral("RECIBO"), 90, 1, 30, true)->Font.Size = 9;
    RpRotulo(rodapeRecibo, QStringLiteral("Documento"), 1, 6, 18, true);
    ValorComprovante(rodapeRecibo, itens, "NUMERO_DOCUMENTO", 19, 6, 25);
    ValorComprovante(rodapeRecibo, itens, "NOME_EMPRESA", 46, 6, 70);
    RpRotulo(rodapeRecibo, QStringLiteral("Emissão:"), 120, 6, 14, true);
    ValorComprovante(rodapeRecibo, itens, "DATA_EMISSAO", 134, 6, 25);
    RpRotulo(rodapeRecibo, QStringLiteral("Pedido:"), 1, 11, 14, true);
    ValorComprovante(rodapeRecibo, itens, "SEQUENCIAL_PEDIDO", 15, 11, 25);
    RpRotulo(rodapeRecibo, QStringLiteral("Data: ____/____/______"), 120, 11, 50, true);
    return rodapeRecibo;
}

// After the last receipt: the slaughter behind the shipped lots, on a page of its own; the
// traceability pages carry no receipt, and without them the last page keeps it only when
// the company prints the payment receipt on delivery.
void RastreabilidadeComprovante(TppReport& r, TQuery* itens, TQuery* parametros, TQuery* rastreio, TRpBand* rodapeRecibo)
{
    // Only builds the section; whether it prints is decided in its BeforePrint, when the orders of
    // all the receipts have been gathered.
    TRpBand* resumo = r.AddBand(rbSummary);
    resumo->Name = QStringLiteral("ppSummaryBandComprovante");
    resumo->Height = 24;
    auto* logo = resumo->Create<TRpImage>(0, 0, 30, 14);
    logo->Name = QStringLiteral("ppImage1SbrCompRast");
    logo->KeepAspect = true;
    RpRotulo(resumo, QStringLiteral("Rastreabilidade"), 70, 4, 60, true)->Font.Size = 10;
    // One printed column: its title, the query column, the position and width, and the number
    // format. A null format leaves the value as text, or as dd/mm/yyyy for a date.
    struct TColunaRastreio {
        const char* titulo;
        const char* coluna;
        double x, w;
        const char* formato;
    };
    const TColunaRastreio colunasRastreio[] = {{"Espécie", "ESPECIE", 0, 40, nullptr},
                                               {"Seq. Abate", "SEQUENCIA_ABATE", 42, 20, nullptr},
                                               {"Data Abate", "DATA_ABATE", 64, 22, nullptr},
                                               {"Qtde", "QUANTIDADE", 88, 20, "#,0.###"},
                                               {"Peso", "PESO", 110, 24, "#,0.000"},
                                               {"Unitário", "VALOR_UNITARIO", 136, 24, "#,0.00"},
                                               {"Valor", "VALOR", 162, 28, "#,0.00"}};
    // Keeps each memo with its column description. The callback below captures the list by value,
    // so it outlives this function.
    std::vector<std::pair<TRpMemo*, TColunaRastreio>> memos;
    for (const TColunaRastreio& c : colunasRastreio) {
        RpRotulo(resumo, QString::fromUtf8(c.titulo), c.x, 16, c.w, true);
        auto* m = resumo->Create<TRpMemo>(c.x, 20, c.w, 4);
        m->Stretch = true;
        // Without wrapping, each value takes one line, so line n of every memo belongs to the same
        // row of the query. A wrapped text would push its own column out of step with the others.
        m->WordWrap = false;
        m->Font.Size = 7;
        memos.emplace_back(m, c);
    }
    // These two flags are shared pointers because BeforePrint sets them and AfterPrint reads them,
    // both after this function has returned. Plain locals would be copied into each callback, and
    // a value set by one would not reach the other.
    auto temRastreio = std::make_shared<bool>(false);
    auto imprimeRecibo = std::make_shared<bool>(false);
    resumo->BeforePrint = [=](TRpBand* banda, bool& imprime) {
        // The company is that of the item lines still loaded, those of the last chunk, so its
        // settings apply to the whole run.
        parametros->Close();
        parametros->ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(itens->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsVariant());
        parametros->Open();
        // A setting counts as on only when it is exactly 1; a company without a settings row has
        // both off.
        auto um = [parametros](const char* coluna) {
            return !parametros->IsEmpty() && parametros->FieldByName(QString::fromLatin1(coluna)).AsInteger() == 1;
        };
        *imprimeRecibo = um("IMPRIME_RECIBO_PGTO_ENTREGA");
        // Closed first and opened only when the setting is on. With it off the query stays
        // inactive, which the next test takes as having no traceability.
        rastreio->Close();
        if (um("IMP_RASTREAB_COMPROV_ENTREGA")) rastreio->Open();
        *temRastreio = rastreio->Active() && !rastreio->IsEmpty();
        imprime = *temRastreio;
        // The new page is forced only when there is something to print on it, so a run without
        // traceability does not end with an empty page.
        banda->ForceNewPage = *temRastreio;
        // Leaves before the logo and the memos are prepared, which only a printed section needs.
        if (!imprime) return;
        LogotipoUmaVez(logo);
        for (auto& [m, c] : memos) {
            // The memos stay from one printing to the next, so without clearing them a second
            // printing would repeat the rows below the first.
            m->Lines.clear();
            // The query is walked once per column, from the first row each time, because each memo
            // holds one whole column.
            for (rastreio->First(); !rastreio->Eof(); rastreio->Next()) {
                TField& f = rastreio->FieldByName(QString::fromLatin1(c.coluna));
                // A null still adds an empty line; skipping it would move the values below it up
                // beside the wrong rows.
                if (f.IsNull()) m->Lines << QString();
                else if (c.formato) m->Lines << FormatFloat(QString::fromLatin1(c.formato), f.AsFloat());
                else if (f.DataType() == ftDate || f.DataType() == ftDateTime) m->Lines << FormatDateTime(QStringLiteral("dd/mm/yyyy"), f.AsDateTime());
                else m->Lines << f.AsString();
            }
        }
    };
    // The footer is decided by the two flags set before printing. With traceability it goes off
    // whatever the setting; without traceability it follows the company's setting alone.
    resumo->AfterPrint = [=](TRpBand*, bool) { rodapeRecibo->Enabled = !*temRastreio && *imprimeRecibo; };
    // The summary may leave the footer disabled. Switching it on at the start gives the receipts
    // their footer again when the same report object is printed once more.
    r.BeforePrint = [rodapeRecibo](TRpReport*, bool&) { rodapeRecibo->Enabled = true; };
}

} // namespace

// The SQL texts of the delivery papers as this unit runs them. Two of them, the fiscal-validity
// and the due-date ones, are not defined here but shared through the common header.
QStringList TF_eDoc::ConsultasComprovantes()
{
    return {QString::fromUtf8(kSqlSemValidadeFiscalComprovante), QString::fromUtf8(kSqlComprovanteQuebra),
            QString::fromUtf8(kSqlComprovanteItens),            QString::fromUtf8(kSqlComprovanteTitulos),
            QString::fromUtf8(kSqlComprovanteTotal),            QString::fromUtf8(kSqlRelacaoCanhotos),
            QString::fromUtf8(kSqlComprovanteParametros),       QString::fromUtf8(kSqlComprovanteRastreabilidade)};
}

// Both receipt buttons run the same handler. The access-key texts are looked up by name, and a
// name that is not found or is not a TDBText is passed over, so renaming one of them on the screen
// silently takes away its menu.
void TF_eDoc::CriaComprovantes()
{
    btnComprovante->OnClick = [this](TObject* s) { btnComprovanteClick(s); };
    btnComprovanteImpressao->OnClick = [this](TObject* s) { btnComprovanteClick(s); };
    // The access-key texts of the NF-e and DF-e tabs open the "Copiar Chave Acesso" menu.
    for (const char* nome : {"DBTextNFeCHAVE_ACESSO", "DBTextDFeCHAVE_ACESSO_NFE"})
        if (auto* texto = dynamic_cast<TDBText*>(FindComponent(QString::fromLatin1(nome))))
            texto->OnClick = [this](TObject* s) { DBText4Click(s); };
}

void TF_eDoc::DBText4Click(TObject*)
{
    // The cursor position is in screen coordinates, so the menu opens at the pointer whichever of
    // the two texts was clicked.
    const QPoint p = QCursor::pos();
    PopupMenuChaveAcesso->Popup(p.x(), p.y());
}

short TF_eDoc::geraDocumentoSemValidadeFiscal(double idNotaFiscal) { return GeraDocumentoSemValidadeFiscal(idNotaFiscal); }

void TF_eDoc::btnComprovanteClick(TObject*)
{
    try {
        // A selection query that is closed is refused just like an empty one, before any printing
        // starts.
        TQuery* sel = selecionarNFe();
        if (!sel->Active() || sel->IsEmpty()) Recusa(QStringLiteral("Nenhum Documento Selecionado para Impressão do Comprovante!"), mtWarning);
        ImprimeComprovantesSelecao(*this, *sel);
    } catch (const EAbort&) {
        // An abort goes on to the caller; the other standard exceptions end in the handler below.
        throw;
    } catch (const std::exception&) {
        // Any failure ends the action without a message.
    }
}

// Prints the receipts of the invoices under key 1, which must be filled beforehand. `linhas` is
// the number of item lines per receipt and must be above zero, since the chunk query divides by
// it.
void TF_eDoc::imprimeComprovante(int linhas, bool visualiza)
{
    // The queries are kept in members, not in locals, because the report's callbacks hold raw
    // pointers to them and the report itself stays in a member after this call.
    Q_ComprovanteQuebra = ConsultaComprovante("Q_ComprovanteQuebra", kSqlComprovanteQuebra);
    Q_Comprovante = ConsultaComprovante("Q_Comprovante", kSqlComprovanteItens);
    Q_ComprovanteTitulos = ConsultaComprovante("Q_ComprovanteTitulos", kSqlComprovanteTitulos);
    Q_ComprovanteTotal = ConsultaComprovante("Q_ComprovanteTotal", kSqlComprovanteTotal);
    // Only a carrier between the building steps; the callbacks keep copies of the pointers they
    // need, so it may end with this method.
    TPartesComprovante p;
    p.quebra = Q_ComprovanteQuebra.get();
    p.itens = Q_Comprovante.get();
    p.titulos = Q_ComprovanteTitulos.get();
    p.total = Q_ComprovanteTotal.get();
    // The only parameter of the chunk query. The other queries get theirs inside the report's
    // callbacks, from the row being printed.
    p.quebra->ParamByName(QStringLiteral("linhas")).AsInteger(linhas);
    p.quebra->Open();
    // With no item line under key 1 no report is created, and nothing tells the user.
    if (p.quebra->IsEmpty()) return;

    ppComprovante = std::make_unique<TppReport>();
    TppReport& r = *ppComprovante;
    PreparaRelatorioComprovante(r, QStringLiteral("Comprovante de Entrega"));
    r.SetDataSet(p.quebra);
    r.DeviceType = visualiza ? QStringLiteral("Screen") : QStringLiteral("Printer");

    // One receipt per chunk: header, item lines, then totals or the continuation line.
    const double xs[] = {0, 20, 90, 110, 130, 142, 162, 182};
    // The order of these steps matters: the item lines create the filler that the totals hang
    // from, the totals fill the list of last-chunk parts, and only then may
    // PreparaPedacoComprovante copy `p`. The page footer must exist before the traceability step,
    // which controls it.
    TRpBand* detalhe = CabecalhoComprovante(r, p, xs);
    LinhasItensComprovante(r, p, xs);
    TotaisComprovante(r, p);
    PreparaPedacoComprovante(detalhe, p);
    TRpBand* rodapeRecibo = ReciboPaginaComprovante(r, p.itens);
    // Both queries are only created here; the summary opens them when it is reached, as the orders
    // are not complete before that.
    Q_ComprovanteParametros = ConsultaComprovante("Q_ComprovanteParametros", kSqlComprovanteParametros);
    Q_ComprovanteRastreabilidade = ConsultaComprovante("Q_ComprovanteRastreabilidade", kSqlComprovanteRastreabilidade);
    RastreabilidadeComprovante(r, p.itens, Q_ComprovanteParametros.get(), Q_ComprovanteRastreabilidade.get(), rodapeRecibo);
    // All the bands' callbacks run from here, so the queries and parts they use must be in place
    // by now.
    r.Print();
}

// Takes the invoices from vComprovantesSelecionados, not from key 1, and passes them to the query
// through key 13.
void TF_eDoc::imprimeRelacaoCanhotos(bool visualiza)
{
    // Key 13 is also where the receipts put their order numbers. Any left there would be read by
    // this query as invoice ids, so the key is emptied before it is filled.
    LimpaClausulaIn(13);
    for (const Variant& id : vComprovantesSelecionados) InsereClausulaIn(13, id);
    Q_RelacaoCanhotos = ConsultaComprovante("Q_RelacaoCanhotos", kSqlRelacaoCanhotos);
    TQuery* canhotos = Q_RelacaoCanhotos.get();
    // Opened after key 13 is filled, since the query reads the key at that moment.
    canhotos->Open();
    if (TField* v = canhotos->FindField(QStringLiteral("VALOR_TOTAL"))) v->DisplayFormat(QStringLiteral("#,0.00"));
    // Nothing is printed when no selected invoice passes the query's conditions, for instance when
    // all their orders belong to companies that are not permitted.
    if (canhotos->IsEmpty()) return;

    ppRelacaoCanhotos = std::make_unique<TppReport>();
    TppReport& r = *ppRelacaoCanhotos;
    PreparaRelatorioComprovante(r, QStringLiteral("Relação de Canhotos"));
    r.SetDataSet(canhotos);
    r.DeviceType = visualiza ? QStringLiteral("Screen") : QStringLiteral("Printer");
    // Set by the call below through its reference parameter; it may be used only after that.
    TRpGroupBand* romaneio = nullptr;
    // Builds the load-list group and the stub band under it. The stubs of one load list stay
    // together because the query sorts by its eighth column, SEQUENCIAL_ROMANEIO, and then by the
    // document number; a column inserted before those two in the SELECT changes the sort.
    TRpBand* canhoto = BandasRelacaoCanhotos(r, 34, romaneio);
    ValorComprovante(romaneio, canhotos, "SEQUENCIAL_ROMANEIO", 20, 1, 40);
    auto* numero = RpRotulo(canhoto, QString(), 160, 5, 35);
    // The text joins a fixed prefix to the column, so it is made at print time from the current
    // row. The query pointer stays valid after this method because a member owns the query.
    numero->OnPrint = [canhotos](TRpPrintable*, QString& v) { v = QStringLiteral("No. ") + canhotos->FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString(); };
    auto* serie = RpRotulo(canhoto, QString(), 160, 9, 35);
    serie->OnPrint = [canhotos](TRpPrintable*, QString& v) { v = QStringLiteral("SÉRIE : ") + canhotos->FieldByName(QStringLiteral("SERIE")).AsString(); };
    RpRotulo(canhoto, QStringLiteral("CNPJ:"), 1, 12, 12, true);
    ValorComprovante(canhoto, canhotos, "CNPJ_CLIENTE", 13, 12, 35);
    ValorComprovante(canhoto, canhotos, "NOME_CLIENTE", 50, 12, 100);
    RpRotulo(canhoto, QStringLiteral("PEDIDO:"), 1, 17, 14, true);
    ValorComprovante(canhoto, canhotos, "SEQUENCIAL_PEDIDO", 15, 17, 25);
    RpRotulo(canhoto, QStringLiteral("COBRANÇA:"), 45, 17, 20, true);
    ValorComprovante(canhoto, canhotos, "DESCRICAO_ESPECIE_COBRANCA", 65, 17, 50);
    RpRotulo(canhoto, QStringLiteral("R$"), 120, 17, 6, true);
    ValorComprovante(canhoto, canhotos, "VALOR_TOTAL", 126, 17, 30, QStringLiteral("#,0.00"));
    RpRotulo(canhoto, QStringLiteral("AGENTE:"), 1, 21, 16, true);
    ValorComprovante(canhoto, canhotos, "NOME_AGENTE", 17, 21, 60);
    ValorComprovante(canhoto, canhotos, "NOME_EMPRESA", 80, 21, 75);
    ValorComprovante(canhoto, canhotos, "PLACA", 160, 14, 35);
    ValorComprovante(canhoto, canhotos, "SITUACAO", 160, 18, 35);
    // The access key as a bar code the receiver's reader takes.
    auto* chave = canhoto->Create<TRpBarCode>(1, 25, 120, 8);
    // Bound by field name, so the bar code takes the key of the stub being printed without a
    // callback.
    chave->DataField = QStringLiteral("CHAVE_ACESSO");
    r.Print();
}
