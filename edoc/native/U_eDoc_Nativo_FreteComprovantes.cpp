// Delivery receipts and the stub list of the native screen. The receipt runs over one
// row per page of each selected invoice (a page holds `linhas` item lines); each page
// prints twice on its sheet, "1a. Via" and "2a. Via", with the page and page count of
// its invoice; the totals show on the invoice's last page only, the other pages end in
// a continuation line; the payment receipt sits in the page footer, and the traceability
// of the receipts' orders (under CLAUSULA_IN key 13) closes the report on a page of its
// own when it has lines.
#include "edoc/common/U_eDoc_CTeComum.h"
#include "edoc/common/U_eDoc_FreteComprovantes.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "framework/dialogs/U_Preview.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/report/PPReport.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Negocio.h"
#include <memory>

namespace {

// One row per page of every invoice under key 1; the page count is by 13 lines.
const char* const kSqlComprovanteQuebraNativo =
    "SELECT Q.id_nota_fiscal, Q.quebra, MAX(Q.quebra_final) quebra_final,\n"
    "       Q.quebra * :linhas - (:linhas - 1) inicio_selecao, Q.quebra * :linhas fim_selecao\n"
    "  FROM (SELECT I.ID_NOTA_FISCAL id_nota_fiscal,\n"
    "               CEIL(ROW_NUMBER() OVER (PARTITION BY I.ID_NOTA_FISCAL ORDER BY I.NUMERO_ITEM, I.ID_ITEM_NOTA) / :linhas) quebra,\n"
    "               CEIL(COUNT(*) OVER (PARTITION BY I.ID_NOTA_FISCAL) / 13) quebra_final\n"
    "          FROM NORVA_NFE.ITEM_NOTA I, NORVA.CLAUSULA_IN CI\n"
    "         WHERE CI.CHAVE = 1 AND I.ID_NOTA_FISCAL = CI.NUMERO) Q\n"
    " GROUP BY Q.id_nota_fiscal, Q.quebra\n"
    " ORDER BY Q.id_nota_fiscal, Q.quebra";

// The page's item lines (line numbers :inicio to :fim) with the invoice's head.
const char* const kSqlComprovanteNativo =
    "SELECT * FROM (\n"
    "SELECT NF.ID_NOTA_FISCAL, NF.NUMERO_DOCUMENTO, NF.SERIE, NF.DATA_EMISSAO, NS.sequencial_pedido, NS.SEQUENCIAL_ROMANEIO,\n"
    "       C.RAZAO_SOCIAL NOME_CLIENTE, C.CGC CNPJ_CLIENTE, CP.DESCRICAO DESCRICAO_CATEGORIA,\n"
    "       PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO, NVL(INS.QUANTIDADE, I.QUANTIDADE) QUANTIDADE_VOLUMES,\n"
    "       NVL(INS.PESO, 0) PESO, I.UNIDADE_MEDIDA, I.VALOR_UNITARIO,\n"
    "       ROUND(CASE WHEN I.UNIDADE_MEDIDA = 'KG' THEN NVL(INS.PESO, 0) ELSE NVL(INS.QUANTIDADE, I.QUANTIDADE) END * I.VALOR_UNITARIO\n"
    "             + NVL(I.VALOR_ICMS_ST, 0), 2) VALOR_TOTAL_ITEM,\n"
    "       ROW_NUMBER() OVER (ORDER BY I.NUMERO_ITEM, I.ID_ITEM_NOTA) LINHA\n"
    "  FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_NFE.ITEM_NOTA I, NORVA_MAT.NOTA_SAIDA NS, NORVA_FIN.CLIENTE C,\n"
    "       NORVA_VEN.CATEGORIA_PEDIDO CP, NORVA_VEN.PRODUTO PR, NORVA_VEN.ITEM_SAIDA_PRODUTO INS\n"
    " WHERE NF.ID_NOTA_FISCAL = :id_nota_fiscal AND I.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL\n"
    "   AND NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL AND C.CODIGO_CLIENTE(+) = NS.CODIGO_CLIENTE\n"
    "   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO(+) = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "   AND PR.SEQUENCIAL_PRODUTO(+) = I.SEQUENCIAL_PRODUTO\n"
    "   AND INS.SEQUENCIAL_NOTA_SAIDA(+) = NS.SEQUENCIAL_NOTA_SAIDA AND INS.SEQUENCIAL_ITEM_PEDIDO(+) = I.SEQUENCIAL_ITEM_PEDIDO)\n"
    " WHERE LINHA BETWEEN :inicio AND :fim ORDER BY LINHA";

// The invoice's totals and the payment receipt's sentence, the amount with "." for
// thousands and "," for decimals.
const char* const kSqlComprovanteTotalNativo =
    "SELECT T.*, 'Recebemos de ' || T.NOME_CLIENTE || ' (' || T.CNPJ_CLIENTE || ') a importância de ' || 'R$ '\n"
    "       || TRANSLATE(TO_CHAR(ROUND(T.VALOR_TOTAL_GERAL, 2), 'FM999,999,999,990.00'), ',.', '.,') dados_recibo\n"
    "  FROM (SELECT COUNT(*) QTDE_ITENS, SUM(NVL(INS.QUANTIDADE, I.QUANTIDADE)) QUANTIDADE_VOLUMES, SUM(NVL(INS.PESO, 0)) PESO,\n"
    "               SUM(ROUND(CASE WHEN I.UNIDADE_MEDIDA = 'KG' THEN NVL(INS.PESO, 0) ELSE NVL(INS.QUANTIDADE, I.QUANTIDADE) END\n"
    "                         * I.VALOR_UNITARIO + NVL(I.VALOR_ICMS_ST, 0), 2)) VALOR_TOTAL_GERAL,\n"
    "               MAX(C.RAZAO_SOCIAL) NOME_CLIENTE, MAX(C.CGC) CNPJ_CLIENTE, MAX(NF.NUMERO_DOCUMENTO) DOCUMENTO,\n"
    "               MAX(NF.DATA_EMISSAO) DATA_EMISSAO, MAX(NS.SEQUENCIAL_PEDIDO) SEQUENCIAL_PEDIDO\n"
    "          FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_NFE.ITEM_NOTA I, NORVA_MAT.NOTA_SAIDA NS, NORVA_FIN.CLIENTE C,\n"
    "               NORVA_VEN.ITEM_SAIDA_PRODUTO INS\n"
    "         WHERE NF.ID_NOTA_FISCAL = :id_nota_fiscal AND I.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL\n"
    "           AND NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL AND C.CODIGO_CLIENTE(+) = NS.CODIGO_CLIENTE\n"
    "           AND INS.SEQUENCIAL_NOTA_SAIDA(+) = NS.SEQUENCIAL_NOTA_SAIDA\n"
    "           AND INS.SEQUENCIAL_ITEM_PEDIDO(+) = I.SEQUENCIAL_ITEM_PEDIDO) T";

// The batches of the receipts' orders traced to their slaughter, when the company prints
// the traceability on the receipt.
const char* const kSqlComprovanteRastreabilidadeNativo =
    "SELECT RA.ID_ESPECIE, RA.SEQUENCIA_ABATE, RA.DATA_ABATE, IPL.QUANTIDADE, PR.DESCRICAO PRODUTO_DESCRICAO, IPL.PESO,\n"
    "       IP.VALOR_UNITARIO, NORVA.FORMATA_CNPJ(C.CGC) CLIENTE_CNPJ, C.CODIGO_CLIENTE || ' - ' || C.RAZAO_SOCIAL CLIENTE_DESCRICAO,\n"
    "       C.ENDERECO CLIENTE_ENDERECO, C.CIDADE CLIENTE_CIDADE, C.BAIRRO CLIENTE_BAIRRO, CPG.DESCRICAO CONDICAO_PAGAMENTO,\n"
    "       P.SEQUENCIAL_PEDIDO, NS.NOTA_SAIDA DOCUMENTO, NS.DATA_EMISSAO, P.CODIGO_EMPRESA,\n"
    "       ROUND(IPL.PESO * IP.VALOR_UNITARIO, 2) VALOR_TOTAL\n"
    "  FROM NORVA_VEN.PEDIDO P, NORVA_VEN.ITEM_PEDIDO IP, NORVA_VEN.ITEM_PEDIDO_LOTE IPL, NORVA_PCP.LOTE_ENTRADA LE,\n"
    "       NORVA_PCP.QUARTEIO QT, NORVA_PEC.REGISTRO_ABATE RA, NORVA_FIN.CLIENTE C, NORVA_VEN.CONDICAO_PAGAMENTO CPG,\n"
    "       NORVA_VEN.PRODUTO PR, NORVA_MAT.NOTA_SAIDA NS, NORVA_VEN.PARAMETROS PV\n"
    " WHERE P.SEQUENCIAL_PEDIDO IN (SELECT CI.NUMERO FROM NORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 13)\n"
    "   AND PV.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND NVL(PV.IMP_RASTREAB_COMPROV_ENTREGA, 0) = 1\n"
    "   AND IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO\n"
    "   AND LE.ID_LOTE_ENTRADA = IPL.ID_LOTE_ENTRADA AND QT.ID_QUARTEIO = LE.ID_QUARTEIO\n"
    "   AND RA.ID_REGISTRO_ABATE = QT.ID_REGISTRO_ABATE AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
    "   AND CPG.CODIGO_CONDICAO_PAGAMENTO(+) = P.CODIGO_CONDICAO_PAGAMENTO AND PR.SEQUENCIAL_PRODUTO(+) = IP.SEQUENCIAL_PRODUTO\n"
    "   AND NS.SEQUENCIAL_PEDIDO(+) = P.SEQUENCIAL_PEDIDO\n"
    " ORDER BY CLIENTE_DESCRICAO, RA.SEQUENCIA_ABATE";

// One stub per NF-e under key 13 whose order's company is permitted, and the invoices
// without an order.
const char* const kSqlCanhotosNativo =
    "SELECT NF.ID_NOTA_FISCAL, NF.NUMERO_DOCUMENTO, NF.SERIE, NF.DATA_EMISSAO, NF.VALOR_TOTAL, NF.CHAVE_ACESSO,\n"
    "       NS.SEQUENCIAL_ROMANEIO, NS.SEQUENCIAL_PEDIDO, C.RAZAO_SOCIAL NOME_CLIENTE, C.CGC CNPJ_CLIENTE\n"
    "  FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_MAT.NOTA_SAIDA NS, NORVA_VEN.PEDIDO P, NORVA_FIN.CLIENTE C, NORVA.CLAUSULA_IN CI\n"
    " WHERE CI.CHAVE = 13 AND NF.ID_NOTA_FISCAL = CI.NUMERO AND NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL AND NS.ESPECIE = 'NFe'\n"
    "   AND P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO AND C.CODIGO_CLIENTE(+) = NS.CODIGO_CLIENTE\n"
    "   AND P.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM NORVA.EMPRESAS_PERMITIDAS)\n"
    "UNION ALL\n"
    "SELECT NF.ID_NOTA_FISCAL, NF.NUMERO_DOCUMENTO, NF.SERIE, NF.DATA_EMISSAO, NF.VALOR_TOTAL, NF.CHAVE_ACESSO,\n"
    "       NS.SEQUENCIAL_ROMANEIO, NS.SEQUENCIAL_PEDIDO, C.RAZAO_SOCIAL NOME_CLIENTE, C.CGC CNPJ_CLIENTE\n"
    "  FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_MAT.NOTA_SAIDA NS, NORVA_FIN.CLIENTE C, NORVA.CLAUSULA_IN CI\n"
    " WHERE CI.CHAVE = 13 AND NF.ID_NOTA_FISCAL = CI.NUMERO AND NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL AND NS.ESPECIE = 'NFe'\n"
    "   AND NS.SEQUENCIAL_PEDIDO IS NULL AND C.CODIGO_CLIENTE(+) = NS.CODIGO_CLIENTE\n"
    " ORDER BY 7, 2";

// Height of one item line in millimetres. The item room is this times the line count, so 13 lines
// take 13 * 3.704 = 48.152, nearly the 1.8954 * 25.4 = 48.143 of the group footer below.
const double kAlturaLinhaComprovanteNativo = 3.704;
// The group footer's height at the start of each page: 1.8954 in, 13 item lines.
const double kAlturaRodapeGrupoComprovanteNativo = 1.8954 * 25.4;

// A text from a column of `q` as it stands when the text prints.
TRpLabel* CampoComprovanteNativo(TRpBand* b, TQuery* q, const char* coluna, double x, double y, double w, const QString& formato = QString())
{
    // The label starts empty and gets its text while printing, so one label serves whatever row
    // `q` stands on at that moment. The lambda keeps the pointer itself: the query must exist
    // before the label is built and must live as long as the report.
    auto* l = RpRotulo(b, QString(), x, y, w);
    const QString nome = QString::fromLatin1(coluna);
    l->OnPrint = [q, nome, formato](TRpPrintable*, QString& valor) {
        // A closed or empty query, a column the query does not have and a null value all print as
        // blank instead of raising an error.
        TField* f = q->Active() && !q->IsEmpty() ? q->FindField(nome) : nullptr;
        if (!f || f->IsNull()) {
            valor.clear();
            return;
        }
        // A mask turns the value into a number first, so pass `formato` for numeric columns only.
        // Without one the field's own text is printed, which is how dates, codes and names go
        // through.
        valor = formato.isEmpty() ? f->AsString() : FormatFloat(formato, f->AsFloat());
    };
    return l;
}

// Shared by the titles and the totals, which both take the invoice as their one parameter,
// `id_nota_fiscal`. Closing first makes the new value count and rereads the rows even when the
// invoice is the same as before.
void ReabreComprovanteNativo(TQuery* q, const Variant& idNotaFiscal)
{
    // The id travels as a double, which holds whole numbers exactly up to 2^53.
    q->Close();
    q->ParamByName(QStringLiteral("id_nota_fiscal")).AsFloat(idNotaFiscal.ToDouble());
    q->Open();
}

TppReport* NovoRelatorioComprovanteNativo(TComponent* dono, const char* nome, const QString& titulo)
{
    // The report belongs to `dono`, so callers keep a plain pointer and do not delete it. It comes
    // back without the bands of the particular report; the caller adds them afterwards.
    auto* r = new TppReport(dono);
    r->Name(QString::fromLatin1(nome));
    PreparaRelatorioComprovante(*r, titulo);
    return r;
}

} // namespace

// Builds the queries and both reports in code. The receipt is one chain of child bands hanging
// from ppDetailBand8: head, page row, item lines, titles, totals. Being children, they follow the
// head on both of its copies, and the head's BeforePrint can open the data for those below it. It
// has to run before anything that prints or selects receipts, since those methods use the members
// set here.
void TF_eDoc_Nativo::criarComprovantes()
{
    // The queries come first because the bands below copy these member pointers into their
    // lambdas. A query created again later would leave the labels reading the old one.
    CriaConsultaTransporte(this, Q_ComprovanteQuebra, "Q_ComprovanteQuebra", kSqlComprovanteQuebraNativo);
    CriaConsultaTransporte(this, Q_Comprovante, "Q_Comprovante", kSqlComprovanteNativo);
    CriaConsultaTransporte(this, Q_ComprovanteTitulos, "Q_ComprovanteTitulos", kSqlComprovanteTitulos);
    CriaConsultaTransporte(this, Q_ComprovanteTotal, "Q_ComprovanteTotal", kSqlComprovanteTotalNativo);
    CriaConsultaTransporte(this, Q_ComprovanteRastreabilidade, "Q_ComprovanteRastreabilidade", kSqlComprovanteRastreabilidadeNativo);
    CriaConsultaTransporte(this, Q_Canhotos, "Q_Canhotos", kSqlCanhotosNativo);

    // ---- the delivery receipt
    TppReport& r = *(ppComprovante = NovoRelatorioComprovanteNativo(this, "ppComprovante", QStringLiteral("Comprovante de Entrega")));
    // The report walks the page rows, not the items. Q_Comprovante is reopened for each page row
    // by ppDetailBand8BeforePrint, and the item cells read it on their own.
    r.SetDataSet(Q_ComprovanteQuebra);
    TQuery* itens = Q_Comprovante;
    TQuery* total = Q_ComprovanteTotal;

    // The payment receipt under every page.
    ppFooterBand4 = r.AddBand(rbPageFooter);
    // This band is switched on and off during a run: imprimeComprovante and
    // ppDetailBand8BeforePrint enable it, and ppSummaryBand5AfterPrint decides whether it stays
    // for the end of the report.
    ppFooterBand4->Name = QStringLiteral("ppFooterBand4");
    ppFooterBand4->Height = 14;
    // The sentence reads Q_ComprovanteTotal, which ppGroupFooterBand4BeforePrint reopens for the
    // invoice being printed. It therefore carries the amount of the whole invoice, on its earlier
    // pages too.
    CampoComprovanteNativo(ppFooterBand4, total, "dados_recibo", 0, 1, 195);
    RpRotulo(ppFooterBand4, QStringLiteral("Transportadora/Entregador"), 0, 9, 50);
    RpRotulo(ppFooterBand4, QStringLiteral("Cliente"), 80, 9, 40);
    RpRotulo(ppFooterBand4, QStringLiteral("Data"), 150, 9, 30);

    // The page's head, printed twice per page row.
    ppDetailBand8 = r.AddBand(rbDetail);
    ppDetailBand8->Name = QStringLiteral("ppDetailBand8");
    // Two prints per page row make the two copies. RecordPrintNo() tells them apart, 1 for the
    // first and 2 for the second, and the whole chain of child bands comes along each time.
    ppDetailBand8->BandsPerRecord = 2;
    ppDetailBand8->Height = 22;
    RpRotulo(ppDetailBand8, QStringLiteral("Comprovante de Entrega"), 70, 0, 60, true)->Font.Size = 10;
    // The caption is left empty here and set per copy in ppDetailBand8BeforePrint, which looks the
    // label up by this name.
    auto* via = RpRotulo(ppDetailBand8, QString(), 170, 0, 20, true);
    via->Name = QStringLiteral("ppLabelViaComprovante");
    // Puts a bold heading and its value side by side. The heading is 24 wide and the value starts
    // right after it, so a pair at x = 100 has its value at 124. The reference captures are fine
    // because the helper is used only while this method runs; the value label keeps its own copy
    // of the query pointer.
    auto par = [&](const QString& rotulo, const char* coluna, double x, double y, double w) {
        RpRotulo(ppDetailBand8, rotulo, x, y, 24, true);
        CampoComprovanteNativo(ppDetailBand8, itens, coluna, x + 24, y, w);
    };
    par(QStringLiteral("Documento:"), "NUMERO_DOCUMENTO", 0, 6, 40);
    par(QStringLiteral("Emissão:"), "DATA_EMISSAO", 100, 6, 40);
    par(QStringLiteral("Cliente:"), "NOME_CLIENTE", 0, 11, 70);
    par(QStringLiteral("CNPJ:"), "CNPJ_CLIENTE", 100, 11, 40);
    par(QStringLiteral("Pedido:"), "SEQUENCIAL_PEDIDO", 0, 16, 40);
    par(QStringLiteral("Romaneio:"), "SEQUENCIAL_ROMANEIO", 100, 16, 40);
    // The handler leaves the band's bool alone, so it does not hold the band back. What matters is
    // the moment: it runs before the child bands and opens the rows they are about to print.
    ppDetailBand8->BeforePrint = [this](TRpBand*, bool&) { ppDetailBand8BeforePrint(ppComprovante); };

    // Page and page count of the invoice, and the item columns.
    ppTitleBand4 = r.AddChildBand(ppDetailBand8);
    ppTitleBand4->Name = QStringLiteral("ppTitleBand4");
    // The page row above the column heads, each in a row of its own.
    ppTitleBand4->Height = 8;
    RpRotulo(ppTitleBand4, QStringLiteral("Pag."), 160, 0, 8, true);
    // ppTitleBand4BeforePrint finds these two labels by name and skips one it cannot find, so a
    // renamed label would print blank without an error.
    RpRotulo(ppTitleBand4, QString(), 168, 0, 8)->Name = QStringLiteral("ppLabelQuebra");
    RpRotulo(ppTitleBand4, QStringLiteral("de"), 176, 0, 5);
    RpRotulo(ppTitleBand4, QString(), 181, 0, 8)->Name = QStringLiteral("ppLabelQuebraFinal");
    const QStringList colunas = {QStringLiteral("Produto"), QStringLiteral("Descrição"), QStringLiteral("Volumes"), QStringLiteral("Peso"),
                                 QStringLiteral("Und."), QStringLiteral("Unitário"), QStringLiteral("Total")};
    // The left edges serve both the column heads and the item cells further down, which is what
    // keeps them aligned. A column added or moved has to change in `colunas`, `xs`, `campos` and
    // `formatos` together, and in the inner loop's count of 7.
    const double xs[] = {0, 20, 100, 120, 140, 152, 172};
    for (int i = 0; i < colunas.size(); ++i) RpRotulo(ppTitleBand4, colunas[i], xs[i], 4, 20, true);
    ppTitleBand4->BeforePrint = [this](TRpBand*, bool&) { ppTitleBand4BeforePrint(ppComprovante); };

    // The page's item lines: a fixed room of 13 lines, filled from the page's items.
    TRpBand* linhas = r.AddChildBand(ppTitleBand4);
    linhas->Name = QStringLiteral("ppLinhasComprovante");
    // The height does not depend on how many items the page has. A page of 5 items leaves 8 empty
    // lines, so the bands below start at the same place on every receipt.
    linhas->Height = kLinhasComprovanteEntrega * kAlturaLinhaComprovanteNativo;
    // Parallel to `colunas` and `xs` by index. An empty format means the field's own text; the
    // others are number masks.
    const char* campos[] = {"CODIGO_PRODUTO", "DESCRICAO_PRODUTO", "QUANTIDADE_VOLUMES", "PESO", "UNIDADE_MEDIDA", "VALOR_UNITARIO", "VALOR_TOTAL_ITEM"};
    const QString formatos[] = {QString(), QString(), QStringLiteral("#,0.###"), QStringLiteral("#,0.000"), QString(),
                                QStringLiteral("#,0.00"), QStringLiteral("#,0.00")};
    for (int l = 0; l < kLinhasComprovanteEntrega; ++l)
        for (int c = 0; c < 7; ++c) {
            // The description gets 78 because it runs from 20 to 98, just short of the next column
            // at 100.
            auto* t = RpRotulo(linhas, QString(), xs[c], l * kAlturaLinhaComprovanteNativo, c == 1 ? 78 : 19);
            // Copied into strings the lambda can own, since the `campos` and `formatos` arrays are
            // gone once this method returns and the cell prints later.
            const QString campo = QString::fromLatin1(campos[c]);
            const QString formato = formatos[c];
            // Every cell finds its own row: back to the first, then `l` steps forward, so l = 2
            // reads the third item. The cells share one cursor, and starting over each time makes
            // the result independent of the order in which they print. Code that needs the
            // position in Q_Comprovante must set it again afterwards.
            t->OnPrint = [itens, l, campo, formato](TRpPrintable*, QString& valor) {
                valor.clear();
                // Lines past the page's last item stay blank. With 5 items, l = 4 is the last one
                // filled and l = 5 to 12 stop here. Without the test, Next() would run past the
                // end of the rows.
                if (!itens->Active() || itens->RecordCount() <= l) return;
                itens->First();
                for (int k = 0; k < l; ++k) itens->Next();
                TField* f = itens->FindField(campo);
                if (f && !f->IsNull()) valor = formato.isEmpty() ? f->AsString() : FormatFloat(formato, f->AsFloat());
            };
        }

    // The invoice's receivable titles.
    ppDetailBand10 = r.AddChildBand(linhas);
    // The titles shown here are opened by ppDetailBand8BeforePrint, higher up in the same chain,
    // so they belong to the invoice whose head was just printed.
    ppDetailBand10->Name = QStringLiteral("ppDetailBand10");
    ppDetailBand10->Height = 5;
    RpRotulo(ppDetailBand10, QStringLiteral("Vencimentos"), 0, 0, 24, true);
    auto* vencimentos = RpRotulo(ppDetailBand10, QString(), 24, 0, 170);
    TQuery* titulos = Q_ComprovanteTitulos;
    PreencheVencimentosComprovante(vencimentos, titulos);
    // The handler takes this band's height off the totals band, so it may run only when the band
    // really used up that space. Calling it for a band that was not printed would make the receipt
    // shorter.
    ppDetailBand10->AfterPrint = [this](TRpBand*, bool impressa) {
        if (impressa) ppDetailBand10AfterPrint(ppComprovante);
    };

    // The totals (last page) or the continuation line, in a band whose height keeps
    // every receipt the same size.
    ppGroupFooterBand4 = r.AddChildBand(ppDetailBand10);
    ppGroupFooterBand4->Name = QStringLiteral("ppGroupFooterBand4");
    ppGroupFooterBand4->Height = kAlturaRodapeGrupoComprovanteNativo;
    // The continuation line and the totals share the same row at y = 0 and do not collide because
    // ppDetailBand8BeforePrint enables one or the other. It looks all of them up by these names
    // and uses the result directly, so a name changed here must change there as well.
    RpRotulo(ppGroupFooterBand4, QStringLiteral("..............."), 0, 0, 60)->Name = QStringLiteral("ppLabelContinua");
    RpRotulo(ppGroupFooterBand4, QStringLiteral("Itens"), 0, 0, 12, true)->Name = QStringLiteral("ppLabelItens");
    // The count, volumes, weight and value come from the totals query and cover the whole invoice,
    // not just the lines on its last page.
    CampoComprovanteNativo(ppGroupFooterBand4, total, "QTDE_ITENS", 12, 0, 12)->Name = QStringLiteral("ppDBCalcItens");
    CampoComprovanteNativo(ppGroupFooterBand4, total, "QUANTIDADE_VOLUMES", 100, 0, 18, QStringLiteral("#,0.###"))->Name = QStringLiteral("ppDBCalcVolumes");
    CampoComprovanteNativo(ppGroupFooterBand4, total, "PESO", 120, 0, 18, QStringLiteral("#,0.000"))->Name = QStringLiteral("ppDBCalcPeso");
    CampoComprovanteNativo(ppGroupFooterBand4, total, "VALOR_TOTAL_GERAL", 172, 0, 22, QStringLiteral("#,0.00"))->Name = QStringLiteral("ppVALOR_TOTAL_GERAL");
    ppGroupFooterBand4->BeforePrint = [this](TRpBand*, bool&) { ppGroupFooterBand4BeforePrint(ppComprovante); };

    // The traceability of the receipts' orders.
    ppSummaryBand5 = r.AddBand(rbSummary);
    ppSummaryBand5->Name = QStringLiteral("ppSummaryBand5");
    // The band has nothing of its own to show. It carries the two handlers that frame the
    // traceability and is the parent of the two bands that print it.
    ppSummaryBand5->Height = 1;
    // Opens the traceability rows. Both child bands below test that query to decide whether they
    // print, so it has to be open before their turn comes.
    ppSummaryBand5->BeforePrint = [this](TRpBand*, bool&) { ppSummaryBand5BeforePrint(ppComprovante); };
    ppSummaryBand5->AfterPrint = [this](TRpBand*, bool) { ppSummaryBand5AfterPrint(ppComprovante); };
    ppGroupHeaderBand7 = r.AddChildBand(ppSummaryBand5);
    ppGroupHeaderBand7->Name = QStringLiteral("ppGroupHeaderBand7");
    ppGroupHeaderBand7->Height = 16;
    // The picture is not loaded here; ppGroupHeaderBand7BeforePrint fetches it the first time the
    // heading prints.
    ppImage1SbrCompRast = ppGroupHeaderBand7->Create<TRpImage>(0, 0, 30, 14);
    ppImage1SbrCompRast->Name = QStringLiteral("ppImage1SbrCompRast");
    RpRotulo(ppGroupHeaderBand7, QStringLiteral("Rastreabilidade"), 70, 4, 60, true)->Font.Size = 10;
    TQuery* rastreio = Q_ComprovanteRastreabilidade;
    // Without traceability lines the heading is left out and the logo is not even fetched.
    ppGroupHeaderBand7->BeforePrint = [this, rastreio](TRpBand*, bool& imprime) {
        imprime = rastreio->Active() && !rastreio->IsEmpty();
        if (imprime) ppGroupHeaderBand7BeforePrint(ppComprovante);
    };
    TRpBand* linhasRastreio = r.AddChildBand(ppGroupHeaderBand7);
    linhasRastreio->Name = QStringLiteral("ppLinhasRastreabilidade");
    auto* memo = linhasRastreio->Create<TRpMemo>(0, 0, 195, 4);
    memo->Font.Size = 7;
    // The text is rebuilt in full each time the band prints. Clearing the memo before the early
    // return matters: otherwise the lines of an earlier run would stay in it.
    linhasRastreio->BeforePrint = [rastreio, memo, linhasRastreio](TRpBand*, bool& imprime) {
        imprime = rastreio->Active() && !rastreio->IsEmpty();
        memo->Lines.clear();
        if (!imprime) return;
        for (rastreio->First(); !rastreio->Eof(); rastreio->Next()) {
            auto campo = [rastreio](const char* c) { return rastreio->FieldByName(QString::fromLatin1(c)).AsString(); };
            memo->Lines << campo("CLIENTE_DESCRICAO") + QStringLiteral(" | Abate ") + campo("SEQUENCIA_ABATE") + QStringLiteral(" ")
                               + FormatDateTime(QStringLiteral("dd/mm/yyyy"), rastreio->FieldByName(QStringLiteral("DATA_ABATE")).AsDateTime())
                               + QStringLiteral(" | ") + campo("PRODUTO_DESCRICAO") + QStringLiteral(" | ")
                               + FormatFloat(QStringLiteral("#,0.000"), rastreio->FieldByName(QStringLiteral("PESO")).AsFloat())
                               + QStringLiteral(" kg | R$ ")
                               + FormatFloat(QStringLiteral("#,0.00"), rastreio->FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat());
        }
        // Both heights follow the number of lines at 4 each, so 25 lines give 100. The band has to
        // be set along with the memo, as it was created with no size of its own.
        memo->Height = 4 * memo->Lines.size();
        linhasRastreio->Height = memo->Height;
    };

    // ---- the stub list, by load list
    TppReport& c = *(ppCanhotos = NovoRelatorioComprovanteNativo(this, "ppCanhotos", QStringLiteral("Relação de Canhotos")));
    TQuery* canhotos = Q_Canhotos;
    // This list runs straight over the invoices. The query sorts by load list and then by document
    // number, which keeps the stubs of one load list together for the group band.
    c.SetDataSet(canhotos);
    TRpGroupBand* romaneio = nullptr;
    // `romaneio` comes back filled through the reference, so the fields can be put on the two
    // bands only after this call.
    TRpBand* canhoto = BandasRelacaoCanhotos(c, 20, romaneio);
    CampoComprovanteNativo(romaneio, canhotos, "SEQUENCIAL_ROMANEIO", 20, 1, 40);
    CampoComprovanteNativo(canhoto, canhotos, "NUMERO_DOCUMENTO", 160, 5, 35);
    CampoComprovanteNativo(canhoto, canhotos, "SERIE", 160, 9, 35);
    CampoComprovanteNativo(canhoto, canhotos, "CNPJ_CLIENTE", 1, 12, 35);
    CampoComprovanteNativo(canhoto, canhotos, "NOME_CLIENTE", 40, 12, 100);
    CampoComprovanteNativo(canhoto, canhotos, "VALOR_TOTAL", 150, 12, 30, QStringLiteral("#,0.00"));
    CampoComprovanteNativo(canhoto, canhotos, "CHAVE_ACESSO", 1, 16, 120);
}

// Not a recursion: the function called starts with a capital G and is a free function, which C++
// treats as a different name.
short TF_eDoc_Nativo::geraDocumentoSemValidadeFiscal(double id_nota_fiscal) { return GeraDocumentoSemValidadeFiscal(id_nota_fiscal); }

void TF_eDoc_Nativo::btnComprovanteClick(TObject*)
{
    try {
        // Selecting comes first because the test and the printing both work on the query returned
        // here. An empty selection ends with a warning and prints nothing.
        TQuery* sel = selecionarNFe();
        if (!sel->Active() || sel->IsEmpty()) {
            MessageDlg(QStringLiteral("Nenhum Documento Selecionado para Impressão do Comprovante!"), mtWarning, mbOK);
            return;
        }
        // As the manager screen: the others are named and left out, the printable ones
        // print.
        ImprimeComprovantesSelecao(*this, *sel);
    } catch (const std::exception&) {
        // Any failure ends the action without a message.
    }
}

void TF_eDoc_Nativo::imprimeComprovante(int linhas, bool Visualiza)
{
    // A query left open from an earlier run would keep its old pages, so it is closed before the
    // parameter changes and reads key 1 afresh on opening.
    Q_ComprovanteQuebra->Close();
    Q_ComprovanteQuebra->ParamByName(QStringLiteral("linhas")).AsInteger(linhas);
    Q_ComprovanteQuebra->Open();
    // The previous run may have ended with the footer switched off by ppSummaryBand5AfterPrint.
    // Without this line the next receipt would inherit that state.
    ppFooterBand4->Enabled = true;
    ppComprovante->DeviceType = Visualiza ? QStringLiteral("Screen") : QStringLiteral("Printer");
    ppComprovante->Print();
}

void TF_eDoc_Nativo::imprimeRelacaoCanhotos(bool visualiza)
{
    // Key 13 holds invoice ids here, while the receipt puts order numbers under the same key.
    // Emptying it first keeps numbers left by a receipt from being taken for invoices; for the
    // same reason the two reports must not be mixed in one run.
    LimpaClausulaIn(13);
    for (const Variant& id : vComprovantesSelecionados) InsereClausulaIn(13, id);
    Q_Canhotos->Close();
    Q_Canhotos->Open();
    // Nothing is shown and no message appears when no stub is left, for instance when the orders
    // of all the chosen invoices belong to companies that are not permitted.
    if (Q_Canhotos->IsEmpty()) return;
    ppCanhotos->DeviceType = visualiza ? QStringLiteral("Screen") : QStringLiteral("Printer");
    ppCanhotos->Print();
}

void TF_eDoc_Nativo::ppTitleBand4BeforePrint(TObject*)
{
    // Reads the page row the report stands on, so both copies show the same "1 de 2". The cast
    // gives null for a missing label or one of another type, and the caption is then skipped.
    if (auto* l = dynamic_cast<TRpLabel*>(ppTitleBand4->FindPrintable(QStringLiteral("ppLabelQuebra"))))
        l->Caption = Q_ComprovanteQuebra->FieldByName(QStringLiteral("quebra")).AsString();
    if (auto* l = dynamic_cast<TRpLabel*>(ppTitleBand4->FindPrintable(QStringLiteral("ppLabelQuebraFinal"))))
        l->Caption = Q_ComprovanteQuebra->FieldByName(QStringLiteral("quebra_final")).AsString();
}

// Prepares one copy of one page: the item lines, the order for the traceability, the titles, the
// labels that depend on the page, and the height of the totals band. It runs twice per page row,
// so everything in it must bear being repeated, and the one step that should not be is guarded by
// RecordPrintNo().
void TF_eDoc_Nativo::ppDetailBand8BeforePrint(TObject*)
{
    const Variant id = Q_ComprovanteQuebra->FieldByName(QStringLiteral("id_nota_fiscal")).AsVariant();
    Q_Comprovante->Close();
    Q_Comprovante->ParamByName(QStringLiteral("id_nota_fiscal")).AsFloat(id.ToDouble());
    // Both limits are inclusive line numbers counted over the invoice's items in the same order
    // the page query used. The two orderings must stay the same, or a line could appear on two
    // pages and another on none.
    Q_Comprovante->ParamByName(QStringLiteral("inicio")).AsInteger(Q_ComprovanteQuebra->FieldByName(QStringLiteral("inicio_selecao")).AsInteger());
    Q_Comprovante->ParamByName(QStringLiteral("fim")).AsInteger(Q_ComprovanteQuebra->FieldByName(QStringLiteral("fim_selecao")).AsInteger());
    Q_Comprovante->Open();
    ppFooterBand4->Enabled = true;
    // The order goes once under key 13, on the page's first copy.
    if (ppDetailBand8->RecordPrintNo() == 1 && !Q_Comprovante->IsEmpty()) {
        const Variant pedido = Q_Comprovante->FieldByName(QStringLiteral("sequencial_pedido")).AsVariant();
        // An invoice without an order has nothing to trace and leaves the key untouched.
        if (!pedido.IsNullOrEmpty()) InsereClausulaIn(13, pedido);
    }
    // The titles belong to the invoice as a whole, so each of its pages lists the same due dates.
    ReabreComprovanteNativo(Q_ComprovanteTitulos, id);
    // True on the invoice's last page: with 20 items the page count is CEIL(20 / 13) = 2, so page
    // 1 gets the continuation line and page 2 the totals.
    const bool ultima = Q_ComprovanteQuebra->FieldByName(QStringLiteral("quebra_final")).AsInteger()
                        == Q_ComprovanteQuebra->FieldByName(QStringLiteral("quebra")).AsInteger();
    // Both sides are set on every call, because the labels keep their state from the page printed
    // before.
    ppGroupFooterBand4->FindPrintable(QStringLiteral("ppLabelContinua"))->Enabled = !ultima;
    for (const char* nome : {"ppLabelItens", "ppVALOR_TOTAL_GERAL", "ppDBCalcVolumes", "ppDBCalcPeso", "ppDBCalcItens"})
        ppGroupFooterBand4->FindPrintable(QString::fromLatin1(nome))->Enabled = ultima;
    if (auto* via = dynamic_cast<TRpLabel*>(ppDetailBand8->FindPrintable(QStringLiteral("ppLabelViaComprovante"))))
        via->Caption = ppDetailBand8->RecordPrintNo() == 1 ? QStringLiteral("1a. Via") : QStringLiteral("2a. Via");
    // Back to full height before the titles band takes its share. Without the reset the cut would
    // add up from copy to copy: 48.143, then 43.143, then 38.143.
    ppGroupFooterBand4->Height = kAlturaRodapeGrupoComprovanteNativo;
}

void TF_eDoc_Nativo::ppDetailBand10AfterPrint(TObject*)
{
    // The titles band and the totals band share one fixed room. When the titles take 5, the totals
    // band drops from 48.143 to 43.143 and the sum stays the same, which holds the second copy in
    // place. The lower limit of 0 keeps a tall titles band from giving a negative height.
    ppGroupFooterBand4->Height = std::max(0.0, ppGroupFooterBand4->Height - ppDetailBand10->Height);
}

void TF_eDoc_Nativo::ppGroupFooterBand4BeforePrint(TObject*)
{
    // Reopened on all pages, not just the last: the page footer's receipt sentence reads the same
    // query even where the totals labels are off.
    ReabreComprovanteNativo(Q_ComprovanteTotal, Q_ComprovanteQuebra->FieldByName(QStringLiteral("id_nota_fiscal")).AsVariant());
}

void TF_eDoc_Nativo::ppSummaryBand5BeforePrint(TObject*)
{
    // The summary comes after the last page row, when the head bands have put their orders under
    // key 13. Opened any earlier, the query would miss the orders still to come.
    Q_ComprovanteRastreabilidade->Close();
    Q_ComprovanteRastreabilidade->Open();
    // The new page is asked for only when there are lines to put on it. Setting the flag both ways
    // also clears what an earlier run left behind.
    ppSummaryBand5->ForceNewPage = !Q_ComprovanteRastreabilidade->IsEmpty();
}

void TF_eDoc_Nativo::ppSummaryBand5AfterPrint(TObject*)
{
    // Parameters not open, without a row or without the column count as a company that does not
    // ask for the receipt.
    TField* campo = Q_ParametrosVendas->Active() && !Q_ParametrosVendas->IsEmpty()
                        ? Q_ParametrosVendas->FindField(QStringLiteral("IMPRIME_RECIBO_PGTO_ENTREGA"))
                        : nullptr;
    const bool recibo = campo && campo->AsInteger() == 1;
    // Sets the footer for what is still to print once the summary is done. It stays on only when
    // there is no traceability and the parameter is 1; with traceability lines it goes off, so
    // that page carries no payment receipt.
    ppFooterBand4->Enabled = Q_ComprovanteRastreabilidade->IsEmpty() && recibo;
}

void TF_eDoc_Nativo::ppGroupHeaderBand7BeforePrint(TObject*)
{
    // Tag marks a logo already loaded, so it is fetched once and kept for later runs. A disabled
    // image is left alone.
    if (!ppImage1SbrCompRast->Enabled || ppImage1SbrCompRast->Tag != 0) return;
    try {
        ppImage1SbrCompRast->Picture = LogotipoEmpresa();
        // Set after the picture is in place. If loading fails, Tag stays 0: the heading prints
        // without a logo and the next print tries again.
        ppImage1SbrCompRast->Tag = 1;
    } catch (const std::exception&) {
    }
}

// ---------------------------------------------------------------- CT-e conference reports

void TF_eDoc_Nativo::criarDacteConferencia()
{
    // The three members below are copies of the component's own pointers, kept as shortcuts. If
    // `dacte` is ever created again they must be taken again too.
    dacte = std::make_unique<TDacteConferenciaCTe>(this, contadorPaginaDacte);
    Q_DacteConferencia = dacte->Q_DacteConferencia;
    DacteConferencia = dacte->DacteConferencia;
    ppRCT = dacte->ppRCT;
}

// The CT-e of the key (5, or 25 for the manual ones) in the preview, the action buttons
// off meanwhile; nothing under the key shows nothing.
void TF_eDoc_Nativo::mostrarDacteConferencia(bool manual)
{
    // This test stands before the buttons are touched, so leaving here needs no clean-up. `dacte`
    // must already have been made by criarDacteConferencia.
    if (!dacte->AbreConferencia(manual)) return;
    habilitarBotoes(false, false);
    try {
        // The same flag chooses the rows opened above and the report that shows them; the two
        // calls must agree.
        TppReport* relatorio = dacte->Relatorio(manual);
        relatorio->DeviceType = QStringLiteral("Screen");
        TF_Preview preview(this);
        preview.Execute(relatorio);
    } catch (...) {
        // A failing preview must not leave the screen with its buttons off. They come back on
        // first, and the error then goes on to the caller.
        habilitarBotoes(true, false);
        throw;
    }
    habilitarBotoes(true, false);
}
