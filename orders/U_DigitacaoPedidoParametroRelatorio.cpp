/*
 * Turns the orders listed under key 2 into paper: one query reads the order headers, a second is
 * reopened for each order to read its items, and both feed either a page report or the dot-matrix
 * form. The page reports are built once, with the form, and wired to those two queries, so print
 * options are read when a report runs and not when it is built. Both buttons end in
 * B_ImprimeClick, which reopens the orders, picks the output and, on a real print, marks the
 * orders as printed. The item query, the divergence flag and the order counter are shared by the
 * outputs, so one run must finish before the next starts.
 */
#include "orders/U_DigitacaoPedidoParametroRelatorio.h"
#include "framework/dialogs/U_Preview.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/db/Database.h"
#include "platform/print/RDprint.h"
#include "platform/report/PPReport.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

TFormSlot<TF_DigitacaoPedidoParametroRelatorio> F_DigitacaoPedidoParametroRelatorio;

namespace {
// The include expands to a string literal, which is why the semicolon stands alone below it. The
// constructor hands this text to TFormBuilder.
const char* const kDescricaoParametroRelatorio =
#include "orders/U_DigitacaoPedidoParametroRelatorio.dfm.inc"
    ;

// Printed under the notes of an order that has an item with PROBLEMA_CADASTRAL '*'. The item query
// sets that mark when no ITEM_GRUPO_ICMS row fits the product's group, the order's category and
// the client's region. The outer joins keep such an item on paper, with both tax rates at 0,
// instead of dropping it.
const QString kDivergencia = QStringLiteral("* Divergência: Favor Verificar ! Produto com problemas cadastrais (Ex: Grupo de ICMS)");

// The items of one order with their values, weights, taxes and freight share. The base
// value is the item's money as it stands (shipped or not); an order's freight of type
// 'C' is shared by the items' values.
const char* const kSqlItemPedido = R"SQL(select D.*, D.VALOR_BASE + D.VALOR_IPI + D.RATEIO_FRETE TOTAL_ITEM
  from (select C.*, ROUND(C.PARTE_FRETE, 2) RATEIO_FRETE,
               C.VALOR_BASE * C.ALIQ_IPI / 100
                 + case when C.ALIQ_IPI <> 0 then ROUND(C.PARTE_FRETE * C.ALIQ_IPI / 100, 2) else 0 end VALOR_IPI
          from (select B.*,
                       case when B.TIPO_FRETE = 'C' and B.TOTAL_ITEM_GERAL <> 0
                            then B.VALOR_TOTAL / B.TOTAL_ITEM_GERAL * B.VALOR_FRETE_PEDIDO else 0 end PARTE_FRETE
                  from (select A.*,
                               case when A.EXPEDIDO = 0 and A.CODIGO_UNIDADE_PESO = 'KG'
                                    then ROUND(A.PESO_LIQUIDO * A.VALOR_UNITARIO, 2) else A.VALOR_BASE end VALOR_TOTAL,
                               sum(A.VALOR_BASE) over () TOTAL_ITEM_GERAL,
                               max(A.DECIMAIS_PRECO) over () QTDE_DECIMAL
                          from (select I.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PEDIDO, PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO,
                                       PR.CODIGO_PRODUTO || ' ' || PR.DESCRICAO COD_NOME_PRODUTO,
                                       I.QUANTIDADE, I.VALOR_UNITARIO, I.TIPO_UNIDADE_MEDIDA, NVL(I.EXPEDIDO, 0) EXPEDIDO, PR.CODIGO_UNIDADE_PESO,
                                       ROUND(case when NVL(I.EXPEDIDO, 0) = 1 then
                                                       case when I.TIPO_UNIDADE_MEDIDA = 'U' and PR.CODIGO_UNIDADE_PESO = 'KG'
                                                            then NVL(I.QUANTIDADE_PESO, I.QUANTIDADE * NVL(NULLIF(I.PESO_MEDIO_ESTOQUE, 0), PR.PESO_LIQUIDO))
                                                            when I.TIPO_UNIDADE_MEDIDA = 'U' then NVL(I.QUANTIDADE_EXPEDIDO, I.QUANTIDADE)
                                                            else NVL(I.QUANTIDADE_PESO, I.QUANTIDADE) end
                                                  when I.TIPO_UNIDADE_MEDIDA = 'U' and PR.CODIGO_UNIDADE_PESO = 'KG'
                                                  then I.QUANTIDADE * NVL(NULLIF(I.PESO_MEDIO_ESTOQUE, 0), PR.PESO_LIQUIDO)
                                                  else I.QUANTIDADE end * I.VALOR_UNITARIO, 2) VALOR_BASE,
                                       case when I.TIPO_UNIDADE_MEDIDA = 'P' then I.QUANTIDADE else PR.PESO_LIQUIDO * I.QUANTIDADE end PESO_LIQUIDO,
                                       case when I.TIPO_UNIDADE_MEDIDA = 'P' then I.QUANTIDADE_PESO_BRUTO else PR.PESO_BRUTO * I.QUANTIDADE end PESO_BRUTO,
                                       case when I.TIPO_UNIDADE_MEDIDA = 'P' then PR.CODIGO_UNIDADE_PESO when PR.TIPO_CLASSIFICACAO = 'CCO' then 'PC'
                                            else 'CX' end TIPO_UNIDADE_MEDIDA_PRODUTO,
                                       case when INSTR(TO_CHAR(I.VALOR_UNITARIO), ',') = 0 then 0
                                            else LENGTH(TO_CHAR(I.VALOR_UNITARIO)) - INSTR(TO_CHAR(I.VALOR_UNITARIO), ',') end DECIMAIS_PRECO,
                                       NVL(IG.ALIQUOTA, 0) ALIQ_ICMS,
                                       case when IG.SEQUENCIAL_GRUPO_ICMS is not null and NVL(CFG.RECUPERA_IPI, 0) = 1 and NVL(E.INCIDE_IPI, 0) = 1
                                            then NVL(CF.ALIQUOTA_IPI, 0) else 0 end ALIQ_IPI,
                                       case when IG.SEQUENCIAL_GRUPO_ICMS is null then '*' end PROBLEMA_CADASTRAL,
                                       P.TIPO_FRETE, NVL(P.VALOR_FRETE, 0) VALOR_FRETE_PEDIDO
                                  from NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.PEDIDO P, NORVA_VEN.PRODUTO PR, NORVA_FIN.CLIENTE C,
                                       NORVA_MAT.ESTADO ES, NORVA_VEN.ITEM_GRUPO_ICMS IG, NORVA_FIS.CLASSIFICACAO_FISCAL CF,
                                       NORVA_FIS.EMPRESA E, NORVA.CONFIG_NORVA CFG
                                 where I.SEQUENCIAL_PEDIDO = :sequencial_pedido
                                   and P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
                                   and PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                                   and C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
                                   and ES.UF(+) = C.UF
                                   and IG.SEQUENCIAL_GRUPO_ICMS(+) = PR.SEQUENCIAL_GRUPO_ICMS
                                   and IG.SEQUENCIAL_CATEGORIA_PEDIDO(+) = P.SEQUENCIAL_CATEGORIA_PEDIDO
                                   and IG.DESTINO(+) = ES.CODIGO_REGIAO_UF
                                   and CF.ID_CLASSIFICACAO_FISCAL(+) = PR.ID_CLASSIFICACAO_FISCAL
                                   and E.CODIGO_EMPRESA = P.CODIGO_EMPRESA) A) B) C) D
 order by D.SEQUENCIAL_ITEM_PEDIDO)SQL";

// The header of each printed order: the browser's row and what the reports add to it.
const char* const kSqlPedidosColunas = R"SQL(select L.SEQUENCIAL_PEDIDO, L.NUMERO_PEDIDO, L.DATA_EMISSAO, L.DATA_ENTREGA, L.DATA_FATURAMENTO,
       L.SITUACAO_PED, L.CODIGO_CLIENTE, L.NOME_CLIENTE, L.CGC_CLIENTE, L.CLIENTE_CIDADE, L.CLIENTE_UF, L.CLIENTE_CEP,
       L.NOME_FANTASIA_REPRESENTANTE, L.ORDEM_CARREGAMENTO, L.SEQUENCIAL_ROMANEIO, L.DESCRICAO_CATEGORIA,
       L.DESCRICAO_TABELA_PRECO, L.CODIGO_CONDICAO_PAGAMENTO, L.DESCRICAO_CONDICAO_PAGAMENTO, L.USUARIO_DIGITACAO,
       L.TIPO_FRETE, L.VALOR_FRETE, NVL(L.IMPRESSO, 0) IMPRESSO,
       L.CODIGO_EMPRESA || ' - ' || E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.CGC CNPJ_EMPRESA,
       C.ENDERECO ENDERECO_CLIENTE, C.ENDERECO || ', ' || C.NUMERO CLIENTE_ENDERECO_NUMERO, C.BAIRRO CLIENTE_BAIRRO,
       C.FONE FONE_CLIENTE, L.ID_ESPECIE_COBRANCA || ' - ' || L.DESCRICAO_ESPECIE_COBRANCA DESCRICAO_ESPECIE_COBRANCA,
       case when TRIM(P.OBSERVACAO_PEDIDO) is not null then 'PEDIDO: ' || P.OBSERVACAO_PEDIDO end
       || case when TRIM(P.OBSERVACAO) is not null then CHR(13) || CHR(13) || 'EXPEDIÇÃO: ' || P.OBSERVACAO end
       || case when TRIM(P.OBSERVACAO_NOTA) is not null then CHR(13) || CHR(13) || 'FATURAMENTO: ' || P.OBSERVACAO_NOTA end
          observacoes_concatenadas
  from ()SQL";

// Starts by closing the parenthesis that kSqlPedidosColunas leaves open, so the two constants only
// make sense with a complete select between them, which becomes the inline view L. The joins are
// inner joins: an order without its company, client or PEDIDO row does not print. The order by
// keeps the sequence of the printed orders stable.
const char* const kSqlPedidosFim = R"SQL() L, NORVA_FIS.EMPRESA E, NORVA_FIN.CLIENTE C, NORVA_VEN.PEDIDO P
 where E.CODIGO_EMPRESA = L.CODIGO_EMPRESA
   and C.CODIGO_CLIENTE = L.CODIGO_CLIENTE
   and P.SEQUENCIAL_PEDIDO = L.SEQUENCIAL_PEDIDO
 order by L.SEQUENCIAL_PEDIDO)SQL";

// Reads the same key 2 that SqlPedidos puts into the order query. The two must change together, or
// the orders marked would not be the orders printed. The rows of that key must also still be there
// when printing ends.
const char* const kSqlMarcaImpressos =
    "update NORVA_VEN.PEDIDO set IMPRESSO = 1 where SEQUENCIAL_PEDIDO in (select C.NUMERO from NORVA.CLAUSULA_IN C where C.CHAVE = 2)";

// Adds a fixed text to a band. The label is returned so that the caller can adjust it, as is done
// with the title's size, the column headings of model B and the divergence note.
TRpLabel* Rotulo(TRpBand* b, const QString& texto, double x, double y, double w, bool negrito = false)
{
    auto* l = b->Create<TRpLabel>(x, y, w, 4.5);
    l->Caption = texto;
    l->Font.Bold = negrito;
    l->Font.Size = 8;
    return l;
}

// Adds a text bound to a column of the dataset the band prints from. A field that is not left
// aligned keeps its fixed width w, so its right edge stays at x + w and the figures of a column
// line up; a left-aligned one keeps the default sizing. The return value lets a caller attach
// OnPrint.
TRpDBText* Campo(TRpBand* b, const char* coluna, double x, double y, double w, const QString& formato = QString(),
                 TRpAlignment alinhamento = taLeftJustify)
{
    auto* t = b->Create<TRpDBText>(x, y, w, 4.5);
    t->DataField = QString::fromLatin1(coluna);
    t->DisplayFormat = formato;
    t->Font.Size = 8;
    if (alinhamento != taLeftJustify) {
        t->Alignment = alinhamento;
        t->AutoSize = false;
    }
    return t;
}

// Adds a column total to a footer band. Pass the same x and w as the Campo above it, since both
// are right aligned and only then share a right edge. The expression is built from the column
// name: QUANTIDADE gives SUM(QUANTIDADE).
TRpExpr* Soma(TRpBand* b, const char* coluna, double x, double w, const QString& mascara)
{
    auto* e = b->Create<TRpExpr>(x, 1, w, 4.5);
    e->Expression = QStringLiteral("SUM(") + QString::fromLatin1(coluna) + QLatin1Char(')');
    e->Mask = mascara;
    // The items footer prints once per order, so the sum has to start again from zero after each
    // print; otherwise the second order would also carry the first one's total.
    e->ResetAfterPrint = true;
    e->Alignment = taRightJustify;
    e->AutoSize = false;
    e->Font.Size = 8;
    e->Font.Bold = true;
    return e;
}

// A dot-matrix number: ",0.00#" or, with three or more price decimals, ",0.0000#".
QString NumeroMatricial(double v, bool quatroCasas)
{
    // The zeros are places that are always shown and the # one shown only when needed: 2.5 comes
    // out with two decimals and 2.125 with three, while quatroCasas gives 2.5 four decimals.
    return FormatFloat(quatroCasas ? QStringLiteral(",0.0000#") : QStringLiteral(",0.00#"), v);
}

} // namespace

TF_DigitacaoPedidoParametroRelatorio::TF_DigitacaoPedidoParametroRelatorio(TComponent* owner) : TF_Print_Form5(owner)
{
    Name(QStringLiteral("F_DigitacaoPedidoParametroRelatorio"));
    // The members bound here are null until this statement has run, so the event handlers below
    // can only be attached after it.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoParametroRelatorio), QStringLiteral("orders/U_DigitacaoPedidoParametroRelatorio.dfm"))
        .BIND_MEMBER(Label2)
        .BIND_MEMBER(RadioGroup1)
        .BIND_MEMBER(RadioGroup2)
        .BIND_MEMBER(CheckBox2);
    // Both queries must exist before MontaRelatorio, which stores their plain pointers in the
    // reports. The header declares them ahead of the reports for the same reason: members are
    // destroyed in reverse order, so the reports go first. Q_Pedidos gets no statement here and
    // needs one, normally built with SqlPedidos, before a print button is used.
    Q_Pedidos = std::make_unique<TQuery>(this, kDataBase);
    Q_Pedidos->Name(QStringLiteral("Q_Pedidos"));
    Q_ItemPedido = std::make_unique<TQuery>(this, kDataBase);
    Q_ItemPedido->Name(QStringLiteral("Q_ItemPedido"));
    // Worked example: an item worth 100 in an order worth 400, with freight of type 'C' of 40 and
    // IPI at 5%. Its freight share is 100 / 400 * 40 = 10, its IPI is 100 * 5% + 10 * 5% = 5.50,
    // and TOTAL_ITEM is 100 + 5.50 + 10 = 115.50. An order whose items add up to 0 gets a share of
    // 0, which avoids a division by zero.
    Q_ItemPedido->SQL.Text(QString::fromUtf8(kSqlItemPedido));
    Report1 = MontaRelatorio(trVenda);
    Report1->Name(QStringLiteral("Report1"));
    Report2 = MontaRelatorio(trDistribuicao);
    Report2->Name(QStringLiteral("Report2"));
    // Model B is no choice of RadioGroup1, so it has no TTipoRelatorio value; a negative tipo
    // stands for it.
    RepModeloB = MontaRelatorio(-1);
    RepModeloB->Name(QStringLiteral("RepModeloB"));
    RDprint1 = std::make_unique<TRDprint>();
    RadioGroup1->OnClick = [this](TObject* s) { RadioGroup1Click(s); };
    RadioGroup2->OnClick = [this](TObject* s) { RadioGroup2Click(s); };
    B_Visualiza->OnClick = [this](TObject* s) { B_VisualizaClick(s); };
    B_Imprime->OnClick = [this](TObject* s) { B_ImprimeClick(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    // Comes last, when the controls, queries, reports and handlers are all in place.
    DoCreate();
}

// Called from this destructor's body because the queries, reports and print job are still alive
// here; they are destroyed once the body ends.
TF_DigitacaoPedidoParametroRelatorio::~TF_DigitacaoPedidoParametroRelatorio() { BeforeDestruction(); }

// Wraps the browser's list statement as the inner select of the header query. It is static and
// only returns text: the caller has to put the result into Q_Pedidos. The list must supply every
// column that kSqlPedidosColunas reads through L.
QString TF_DigitacaoPedidoParametroRelatorio::SqlPedidos(const QString& listaPedidos)
{
    // Every order the user marked, whatever the browser's company and period.
    QString lista = listaPedidos;
    // The match is literal, including the three leading spaces and the line end. If the list
    // statement words or spaces this condition differently, nothing is removed and the company
    // restriction stays in force.
    lista.replace(QStringLiteral("   and PEDIDO.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"), QString());
    // The inserted text begins with "and" and uses the alias Y, so the marker has to stand inside
    // a where clause that already has a condition, in a select where Y exposes SEQUENCIAL_PEDIDO.
    lista.replace(QStringLiteral("/*FILTRO*/"),
                  QStringLiteral("and Y.SEQUENCIAL_PEDIDO in (select CI.NUMERO from NORVA.CLAUSULA_IN CI where CI.CHAVE = 2)"));
    return QString::fromUtf8(kSqlPedidosColunas) + lista + QString::fromUtf8(kSqlPedidosFim);
}

// vEmpresa and vModeloImpressao are read here, so they must be set before the form is shown.
void TF_DigitacaoPedidoParametroRelatorio::FormShow(TObject* Sender)
{
    TF_Print_Form5::FormShow(Sender);
    // Model B has a single layout. The sale type and one order per page are selected and then
    // locked, and the locked page choice still matters because the report reads RadioGroup2 when
    // it starts.
    if (vModeloImpressao == QStringLiteral("B")) {
        RadioGroup1->ItemIndex(trVenda);
        RadioGroup2->ItemIndex(fpUmPorPagina);
        RadioGroup1->Enabled(false);
        RadioGroup2->Enabled(false);
    }
    Label2->Caption(vEmpresa);
    // The "not printed yet" option applies to the distribution report alone, so it stays off until
    // RadioGroup1Click sees that type chosen.
    CheckBox2->Enabled(false);
}

void TF_DigitacaoPedidoParametroRelatorio::RadioGroup1Click(TObject*)
{
    CheckBox2->Enabled(RadioGroup1->ItemIndex() == trDistribuicao);
    // Two orders per page is the dot-matrix form's starting layout. Setting it here also moves the
    // choice away from continuous, which that form does not have.
    if (RadioGroup1->ItemIndex() == trVendaMatricial) RadioGroup2->ItemIndex(fpDoisPorPagina);
}

// Refuses one combination only, the dot-matrix form with continuous pages, and falls back to two
// per page. ImprimeMatricial knows just two layouts and treats whatever is not one per page as two
// per page.
void TF_DigitacaoPedidoParametroRelatorio::RadioGroup2Click(TObject*)
{
    if (RadioGroup2->ItemIndex() != fpContinuo || RadioGroup1->ItemIndex() != trVendaMatricial) return;
    MessageDlg(QStringLiteral("Opção não permitida para \"") + RadioGroup1->Items().Strings(trVendaMatricial) + QStringLiteral("\""),
               mtInformation, mbOK);
    RadioGroup2->ItemIndex(fpDoisPorPagina);
}

// Q_ItemPedido holds the items of one order at a time. It is closed first because the new
// parameter value takes effect when the statement is run again by Open.
void TF_DigitacaoPedidoParametroRelatorio::AbreItens(const Variant& pedido)
{
    Q_ItemPedido->Close();
    Q_ItemPedido->ParamByName(QStringLiteral("sequencial_pedido")).Value(pedido);
    Q_ItemPedido->Open();
}

// Stops at the first item marked '*'. An order without items gives false. The caller must have
// opened the right order with AbreItens beforehand.
bool TF_DigitacaoPedidoParametroRelatorio::ItensComProblemaCadastral()
{
    for (Q_ItemPedido->First(); !Q_ItemPedido->Eof(); Q_ItemPedido->Next())
        if (Q_ItemPedido->FieldByName(QStringLiteral("PROBLEMA_CADASTRAL")).AsString() == QStringLiteral("*")) return true;
    Q_ItemPedido->First();
    return false;
}

// Serves both buttons: B_VisualizaClick passes its own Sender on, so anything other than B_Imprime
// means a preview.
void TF_DigitacaoPedidoParametroRelatorio::B_ImprimeClick(TObject* Sender)
{
    const bool impressora = Sender == B_Imprime;
    // Closing forces the statement to run again, so each click sees the current key 2 list and the
    // IMPRESSO values left by the previous print.
    Q_Pedidos->Close();
    // The filter may still be on from an earlier distribution print. Left on, it would hide orders
    // already printed from the sale and dot-matrix outputs as well.
    Q_Pedidos->Filtered(false);
    // These browser filters would narrow the marked orders, so they are set to null. FindParam is
    // used because the statement may lack some of them, while the two parameters set below through
    // ParamByName are expected to exist.
    for (const char* nome : {"TIPO_DATA", "DATA", "DATA_FINAL", "REGIAO_VENDA", "CODIGO_EQUIPE_VENDA"})
        if (TParam* p = Q_Pedidos->FindParam(QString::fromLatin1(nome))) p->Value(Variant(Null));
    Q_Pedidos->ParamByName(QStringLiteral("SOMENTE_AGUARDANDO_LIBERACAO")).AsInteger(0);
    Q_Pedidos->ParamByName(QStringLiteral("CONSULTA")).AsInteger(1);
    Q_Pedidos->Open();
    // With no orders the method leaves before anything is printed or marked.
    if (Q_Pedidos->IsEmpty()) return;
    AbreItens(Q_Pedidos->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value());
    divergencia_ = ItensComProblemaCadastral();
    if (vModeloImpressao == QStringLiteral("B")) {
        ImprimeRelatorio(*RepModeloB, impressora);
    } else if (RadioGroup1->ItemIndex() == trVenda) {
        ImprimeRelatorio(*Report1, impressora);
    } else if (RadioGroup1->ItemIndex() == trDistribuicao) {
        if (CheckBox2->Checked()) {
            const QString filtro = Q_Pedidos->Filter();
            // Added to any filter already present. The order query reads IMPRESSO through NVL(...,
            // 0), so orders where the column was never filled count as not printed too.
            Q_Pedidos->Filter(filtro.isEmpty() ? QStringLiteral("IMPRESSO = 0") : filtro + QStringLiteral(" AND IMPRESSO = 0"));
            Q_Pedidos->Filtered(true);
        }
        ImprimeRelatorio(*Report2, impressora);
    } else {
        ImprimeMatricial(impressora);
    }
    // A preview leaves the orders unmarked. Marking comes after printing, so an exception thrown
    // by the print skips it.
    if (impressora) MarcaImpressos();
}

void TF_DigitacaoPedidoParametroRelatorio::ImprimeRelatorio(TppReport& r, bool impressora)
{
    if (impressora) r.Print();
    else Preview(this, &r);
}

// Orders sent to the printer are printed: "Somente Pedidos não Impressos" leaves them out
// next time.
void TF_DigitacaoPedidoParametroRelatorio::MarcaImpressos()
{
    // Updates every order of key 2, including those the "not printed" filter left out; these
    // already hold 1, so their value does not change.
    ExecutaTransacao(QString::fromLatin1(kSqlMarcaImpressos));
}

// Builds one page report and returns it to the caller, which owns it. tipo is trVenda,
// trDistribuicao or a negative number for model B; the dot-matrix type is not built here. The
// handlers capture this and pointers to the report's own bands, so the report must not outlive the
// form.
std::unique_ptr<TppReport> TF_DigitacaoPedidoParametroRelatorio::MontaRelatorio(int tipo)
{
    const bool venda = tipo == trVenda, distribuicao = tipo == trDistribuicao, modeloB = tipo < 0;
    auto relatorio = std::make_unique<TppReport>();
    TppReport& r = *relatorio;
    r.Page.TopMargin = r.Page.BottomMargin = r.Page.LeftMargin = r.Page.RightMargin = 6.35;
    r.ReportTitle = QStringLiteral("Pedidos de Venda");
    r.SetDataSet(Q_Pedidos.get());
    r.AllowPrintToFile = modeloB;

    TRpBand* cabecalho = r.AddBand(rbPageHeader);
    cabecalho->Height = 18;
    auto* logo = cabecalho->Create<TRpImage>(0, 0, 30, 15);
    auto* titulo = Rotulo(cabecalho, QStringLiteral("Pedidos de Venda"), 70, 4, 80, true);
    titulo->Font.Size = 14;

    // One order per group: its header, then its items and their totals.
    TRpGroupBand* grupo = r.AddGroup(QStringLiteral("NUMERO_PEDIDO"));
    // The height has to hold the last row of the header: rows are 4.5 high, and the full header's
    // last one starts at 41 and ends at 45.5, inside 46. The distribution header ends at 20.5. A
    // new row needs this number checked.
    grupo->Height = distribuicao ? 28 : 46;
    // Places a bold caption at x and its value 28 further right, so a pair at x = 130 has its
    // value at 158. The date format is chosen by the column's name: any column containing "DATA"
    // is formatted as a date, so a column with that text in its name must hold one.
    auto par = [&](const QString& rotulo, const char* coluna, double x, double y, double w) {
        Rotulo(grupo, rotulo, x, y, 28, true);
        Campo(grupo, coluna, x + 28, y, w, QString::fromLatin1(strstr(coluna, "DATA") ? "dd/mm/yyyy" : ""));
    };
    par(QStringLiteral("Número Pedido:"), "NUMERO_PEDIDO", 0, 1, 40);
    if (distribuicao) {
        par(QStringLiteral("Cliente:"), "NOME_CLIENTE", 0, 6, 120);
        par(QStringLiteral("Data Emissão:"), "DATA_EMISSAO", 130, 1, 40);
        par(QStringLiteral("Cidade:"), "CLIENTE_CIDADE", 0, 11, 60);
        par(QStringLiteral("UF:"), "CLIENTE_UF", 95, 11, 10);
        par(QStringLiteral("CEP:"), "CLIENTE_CEP", 130, 11, 30);
        par(QStringLiteral("Data Entrega:"), "DATA_ENTREGA", 0, 16, 40);
        par(QStringLiteral("Data Embarque:"), "DATA_FATURAMENTO", 95, 16, 40);
    } else {
        par(modeloB ? QStringLiteral("Emissão:") : QStringLiteral("Data Emissão:"), "DATA_EMISSAO", 130, 1, 40);
        par(QStringLiteral("Cliente:"), "NOME_CLIENTE", 0, 6, 100);
        par(QStringLiteral("CNPJ:"), "CGC_CLIENTE", 130, 6, 40);
        par(QStringLiteral("Endereço:"), "CLIENTE_ENDERECO_NUMERO", 0, 11, 100);
        par(QStringLiteral("Cidade:"), "CLIENTE_CIDADE", 0, 16, 50);
        par(QStringLiteral("UF:"), "CLIENTE_UF", 82, 16, 10);
        par(QStringLiteral("CEP:"), "CLIENTE_CEP", 130, 16, 30);
        par(QStringLiteral("Data Entrega:"), "DATA_ENTREGA", 0, 21, 40);
        par(QStringLiteral("Situação:"), "SITUACAO_PED", 130, 21, 40);
        par(QStringLiteral("Empresa:"), "RAZAO_SOCIAL_EMPRESA", 0, 26, 100);
        par(QStringLiteral("CNPJ:"), "CNPJ_EMPRESA", 130, 26, 40);
        par(QStringLiteral("Agente:"), "NOME_FANTASIA_REPRESENTANTE", 0, 31, 60);
        par(modeloB ? QStringLiteral("Ordem Entrega:") : QStringLiteral("Ordem de Entrega:"), "ORDEM_CARREGAMENTO", 95, 31, 20);
        par(QStringLiteral("Romaneio:"), "SEQUENCIAL_ROMANEIO", 130, 31, 30);
        par(QStringLiteral("Categoria:"), "DESCRICAO_CATEGORIA", 0, 36, 60);
        par(modeloB ? QStringLiteral("Tabela de Preço:") : QStringLiteral("Tabela Preço:"), "DESCRICAO_TABELA_PRECO", 95, 36, 60);
        par(QStringLiteral("Condição Pgto:"), "DESCRICAO_CONDICAO_PAGAMENTO", 0, 41, 60);
        par(QStringLiteral("Espécie Pgto:"), "DESCRICAO_ESPECIE_COBRANCA", 95, 41, 80);
    }
    // The order's items are those printed under its number.
    grupo->BeforePrint = [this](TRpBand*, bool&) {
        // Runs before the order's header prints, so the items below it and the divergence note in
        // its footer both belong to this order.
        AbreItens(Q_Pedidos->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value());
        divergencia_ = ItensComProblemaCadastral();
    };
    // "Dois por Página": two orders, then a new page.
    grupo->AfterPrint = [this, grupo](TRpBand*, bool) {
        ++vQtdePedidos;
        if (RadioGroup2->ItemIndex() != fpDoisPorPagina) return;
        // The counter starts at 1. After the first header it is 2 and no break is set; after the
        // second it is 3, so the third order opens a new page and the counter returns to 1. The
        // test must come before the reset. In the other layouts the early return above keeps the
        // value that the report's BeforePrint chose.
        grupo->ForceNewPage = vQtdePedidos >= 3;
        if (vQtdePedidos >= 3) vQtdePedidos = 1;
    };
    TRpBand* detalhe = r.AddBand(rbDetail);
    // The detail band takes no room: an order's content comes from the group header, the items
    // sub-detail and the group footer.
    detalhe->Height = 0;

    // Runs through Q_ItemPedido inside the current order, with a heading band before the items and
    // a totals band after them.
    TRpSubDetail* itens = r.AddSubDetail();
    itens->SetDataSet(Q_ItemPedido.get());
    itens->Height = 4.5;
    TRpBand* cabItens = r.AddBand(rbChild);
    itens->HeaderBand = cabItens;
    cabItens->Height = 6;
    TRpBand* rodItens = r.AddBand(rbChild);
    itens->FooterBand = rodItens;
    rodItens->Height = 7;
    Rotulo(rodItens, QStringLiteral("TOTAL"), 0, 1, 20, true);
    // The unit price shows four places when some item of the order has three or more.
    auto preco = [this](TRpPrintable*, QString& valor) {
        // QTDE_DECIMAL is the highest count of price decimals in the order and is the same on each
        // of its rows, so its prices share one format. With prices 12,5 and 3,125 the counts are 1
        // and 3, and both print with four places. The query counts digits after a comma in
        // TO_CHAR, so it relies on a session whose decimal mark is a comma.
        const bool quatro = Q_ItemPedido->FieldByName(QStringLiteral("QTDE_DECIMAL")).AsInteger() >= 3;
        valor = FormatFloat(quatro ? QStringLiteral("#,0.0000") : QStringLiteral("#,0.00"),
                            Q_ItemPedido->FieldByName(QStringLiteral("VALOR_UNITARIO")).AsFloat());
    };
    const QString n2 = QStringLiteral("#,0.00"), n3 = QStringLiteral("#,0.000");
    if (venda) {
        const char* colunas[] = {"Produto", "Descrição", "Quantidade", "Un.", "Val.Unitário", "Valor Total", "Peso", "Div"};
        const double xs[] = {0, 20, 95, 117, 127, 150, 172, 192};
        for (int i = 0; i < 8; ++i) Rotulo(cabItens, QString::fromUtf8(colunas[i]), xs[i], 1, 22, true);
        Campo(itens, "CODIGO_PRODUTO", 0, 0, 19);
        Campo(itens, "DESCRICAO_PRODUTO", 20, 0, 74);
        Campo(itens, "QUANTIDADE", 95, 0, 20, n3, taRightJustify);
        Campo(itens, "TIPO_UNIDADE_MEDIDA_PRODUTO", 117, 0, 9);
        // No display format is given because preco replaces the printed text.
        Campo(itens, "VALOR_UNITARIO", 127, 0, 21, QString(), taRightJustify)->OnPrint = preco;
        Campo(itens, "VALOR_TOTAL", 150, 0, 21, n2, taRightJustify);
        Campo(itens, "PESO_LIQUIDO", 172, 0, 19, n3, taRightJustify);
        Campo(itens, "PROBLEMA_CADASTRAL", 194, 0, 4);
        Soma(rodItens, "QUANTIDADE", 95, 20, n3);
        Soma(rodItens, "VALOR_TOTAL", 150, 21, n2);
        Soma(rodItens, "PESO_LIQUIDO", 172, 19, n3);
    } else if (distribuicao) {
        // The distribution layout carries quantities only: no prices, no weights and no "Div"
        // column. That is also why its footer has no divergence note.
        const char* colunas[] = {"Produto", "Descrição", "Qtde. Solicitada", "Unid."};
        const double xs[] = {0, 22, 140, 175};
        for (int i = 0; i < 4; ++i) Rotulo(cabItens, QString::fromUtf8(colunas[i]), xs[i], 1, 30, true);
        Campo(itens, "CODIGO_PRODUTO", 0, 0, 20);
        Campo(itens, "DESCRICAO_PRODUTO", 22, 0, 115);
        Campo(itens, "QUANTIDADE", 140, 0, 30, n3, taRightJustify);
        Campo(itens, "TIPO_UNIDADE_MEDIDA_PRODUTO", 175, 0, 15);
        Soma(rodItens, "QUANTIDADE", 140, 30, n3);
    } else {
        const char* colunas[] = {"Item", "Produto", "Quantidade", "Valor Un.", "Total Produto", "IPI (%)", "Valor IPI",
                                 "ICMS (%)", "Total Item", "Peso Bruto", "Peso Líquido", "Div"};
        const double xs[] = {0, 8, 62, 78, 94, 112, 124, 138, 150, 166, 181, 195};
        for (int i = 0; i < 12; ++i) Rotulo(cabItens, QString::fromUtf8(colunas[i]), xs[i], 1, 16, true)->Font.Size = 7;
        auto* numero = itens->Create<TRpLabel>(0, 0, 7, 4.5);
        numero->Font.Size = 8;
        // The number comes from the sub-detail's counter and not from a column. It is padded to at
        // least two digits: a count of 0 prints 01 and a count of 9 prints 10.
        numero->OnPrint = [itens](TRpPrintable*, QString& valor) { valor = QStringLiteral("%1").arg(itens->Count() + 1, 2, 10, QLatin1Char('0')); };
        Campo(itens, "COD_NOME_PRODUTO", 8, 0, 53);
        Campo(itens, "QUANTIDADE", 62, 0, 15, n3, taRightJustify);
        Campo(itens, "VALOR_UNITARIO", 78, 0, 15, QString(), taRightJustify)->OnPrint = preco;
        Campo(itens, "VALOR_TOTAL", 94, 0, 17, n2, taRightJustify);
        Campo(itens, "ALIQ_IPI", 112, 0, 11, n2, taRightJustify);
        Campo(itens, "VALOR_IPI", 124, 0, 13, n2, taRightJustify);
        Campo(itens, "ALIQ_ICMS", 138, 0, 11, n2, taRightJustify);
        // Product total plus IPI plus the order's freight share. Freight has no column of its own,
        // so with type 'C' freight this figure is higher than the two columns before it add up to.
        Campo(itens, "TOTAL_ITEM", 150, 0, 15, n2, taRightJustify);
        Campo(itens, "PESO_BRUTO", 166, 0, 14, n3, taRightJustify);
        Campo(itens, "PESO_LIQUIDO", 181, 0, 13, n3, taRightJustify);
        Campo(itens, "PROBLEMA_CADASTRAL", 196, 0, 3);
        Soma(rodItens, "VALOR_TOTAL", 94, 17, n2);
        Soma(rodItens, "VALOR_IPI", 124, 13, n2);
        Soma(rodItens, "TOTAL_ITEM", 150, 15, n2);
        Soma(rodItens, "PESO_BRUTO", 166, 14, n3);
        Soma(rodItens, "PESO_LIQUIDO", 181, 13, n3);
    }

    TRpBand* rodape = r.AddBand(rbGroupFooter);
    grupo->FooterBand = rodape;
    rodape->Height = 16;
    Rotulo(rodape, distribuicao ? QStringLiteral("Observações:") : QStringLiteral("Observações"), 0, 1, 30, true);
    // Notes vary in length, so the memo stretches, and the divergence note below is tied to it to
    // stay under its last line.
    auto* obs = rodape->Create<TRpDBMemo>(0, 5.5, 195, 5);
    obs->DataField = QStringLiteral("observacoes_concatenadas");
    obs->Stretch = true;
    obs->Font.Size = 8;
    if (!distribuicao) {
        auto* nota = Rotulo(rodape, kDivergencia, 0, 11, 195, true);
        nota->ShiftRelativeTo = obs;
        nota->OnPrint = [this](TRpPrintable*, QString& valor) {
            // The note is part of every order's footer and is blanked when the order has no marked
            // item. The flag is still this order's, because the next group header is what changes
            // it.
            if (!divergencia_) valor.clear();
        };
    }

    TRpBand* pe = r.AddBand(rbPageFooter);
    pe->Height = 7;
    Rotulo(pe, QStringLiteral("VANTOREL Software"), 0, 1, 50);
    pe->Create<TRpSysData>(90, 1, 30, 4.5)->Data = qrsDate;
    pe->Create<TRpSysData>(170, 1, 28, 4.5)->Data = qrsPageNumber;
    if (modeloB) {
        Rotulo(pe, QStringLiteral("Usuário: "), 120, 1, 14);
        Campo(pe, "USUARIO_DIGITACAO", 134, 1, 34);
    }

    // The logo once per report; "Um por Página" puts every order on a page of its own.
    r.BeforePrint = [this, grupo, logo](TRpReport*, bool&) {
        grupo->ForceNewPage = false;
        if (!logoCarregado_) {
            try {
                logo->Picture = LogotipoEmpresa();
            } catch (...) {
                // A logo that cannot be read leaves the picture empty, and the report still
                // prints.
                logo->Picture = QImage();
            }
            logoCarregado_ = true;
        }
        // The start value is 1 because the group's AfterPrint adds one before it tests for 3.
        // Setting the counter and ForceNewPage here clears what a previous run of the same report
        // left behind.
        vQtdePedidos = 1;
        grupo->ForceNewPage = RadioGroup2->ItemIndex() == fpUmPorPagina;
    };
    return relatorio;
}

// ---------------------------------------------------------------- dot-matrix form

void TF_DigitacaoPedidoParametroRelatorio::ImprimeMatricial(bool impressora)
{
    TRDprint& rd = *RDprint1;
    const bool umPorPagina = RadioGroup2->ItemIndex() == fpUmPorPagina;
    rd.TamanhoQteColunas = 80;
    rd.TamanhoQteLinhas = umPorPagina ? 33 : 66;
    rd.TitulodoRelatorio = QStringLiteral("Impressão de Pedidos");
    rd.OpcoesPreview.Preview = !impressora;
    rd.OpcoesPreview.CaptionPreview = QStringLiteral("Impressão de Pedidos");
    rd.Abrir();
    int naPagina = 0;
    for (Q_Pedidos->First(); !Q_Pedidos->Eof(); Q_Pedidos->Next()) {
        AbreItens(Q_Pedidos->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value());
        const int inicio = umPorPagina || naPagina == 0 ? 1 : 35;
        imprimePedidoMatricial(rd, inicio);
        ++naPagina;
        // The last order must not be followed by a page break, or the job would end with a blank
        // page.
        const bool ultimo = Q_Pedidos->RecNo() == Q_Pedidos->RecordCount();
        if ((umPorPagina || naPagina == 2) && !ultimo) {
            rd.Novapagina();
            naPagina = 0;
        }
    }
    rd.Fechar();
}

// Prints the order now current in Q_Pedidos with the items now open in Q_ItemPedido, so AbreItens
// must have run for it. s is the order's first line, and the heading rows are counted from it. Imp
// writes from a column to the right, while ImpD ends its text at the given column.
void TF_DigitacaoPedidoParametroRelatorio::imprimePedidoMatricial(TRDprint& rd, int s)
{
    TQuery& p = *Q_Pedidos;
    TQuery& i = *Q_ItemPedido;
    auto texto = [](TQuery& q, const char* c) { return q.FieldByName(QString::fromLatin1(c)).AsString(); };
    rd.Imp(s + 1, 2, QStringLiteral("PEDIDO ") + texto(p, "NUMERO_PEDIDO"));
    rd.ImpD(s + 1, 80, QStringLiteral("DATA ") + FormatDateTime(QStringLiteral("dd/mm/yyyy"), p.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime()));
    rd.LinhaH(s + 2, 1, 80);
    rd.Imp(s + 3, 2, (QStringLiteral("CLIENTE    ") + texto(p, "CODIGO_CLIENTE") + QStringLiteral(" - ") + texto(p, "NOME_CLIENTE")).left(49));
    rd.Imp(s + 3, 50, (QStringLiteral("VENDEDOR ") + texto(p, "NOME_FANTASIA_REPRESENTANTE")).left(40));
    rd.Imp(s + 4, 2, QStringLiteral("ENDERECO   ") + texto(p, "CLIENTE_ENDERECO_NUMERO"));
    rd.Imp(s + 4, 50, QStringLiteral("BAIRRO   ") + texto(p, "CLIENTE_BAIRRO"));
    rd.Imp(s + 5, 2, QStringLiteral("CIDADE     ") + texto(p, "CLIENTE_CIDADE") + QStringLiteral("-") + texto(p, "CLIENTE_UF"));
    rd.Imp(s + 5, 50, QStringLiteral("FONE     ") + texto(p, "FONE_CLIENTE"));
    rd.Imp(s + 6, 2, QStringLiteral("COND PAGTO ") + texto(p, "DESCRICAO_CONDICAO_PAGAMENTO") + QStringLiteral(" - ")
                         + texto(p, "DESCRICAO_ESPECIE_COBRANCA"));
    rd.LinhaH(s + 7, 1, 80);
    rd.Imp(s + 8, 2, QStringLiteral("PRODUTO"));
    rd.Imp(s + 8, 10, QStringLiteral("DESCRIÇÃO"));
    rd.Imp(s + 8, 52, QStringLiteral("UNID."));
    rd.Imp(s + 8, 60, QStringLiteral("QTDE"));
    rd.ImpD(s + 8, 80, QStringLiteral("UNITÁRIO"));
    rd.LinhaH(s + 9, 1, 80);
    // Items fill lines s + 10 to s + 28, so 19 fit before the continuation mark is needed.
    int linha = s + 10;
    for (i.First(); !i.Eof(); i.Next()) {
        // The items go on on the next page after a continuation mark.
        if (linha > s + 28) {
            rd.ImpD(27, 80, QStringLiteral("**Continua**"));
            rd.Novapagina();
            linha = s + 11;
        }
        const bool quatro = i.FieldByName(QStringLiteral("QTDE_DECIMAL")).AsInteger() >= 3;
        rd.Imp(linha, 2, texto(i, "CODIGO_PRODUTO"));
        // Cut to 40 characters: starting at column 10 the text ends at column 49, clear of the
        // unit at column 52.
        rd.Imp(linha, 10, texto(i, "DESCRICAO_PRODUTO").left(40));
        rd.Imp(linha, 52, texto(i, "TIPO_UNIDADE_MEDIDA_PRODUTO"));
        // Quantities always use the short format; the order's price decimals affect the unit price
        // alone.
        rd.Imp(linha, 60, NumeroMatricial(i.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(), false));
        rd.ImpD(linha, 80, NumeroMatricial(i.FieldByName(QStringLiteral("VALOR_UNITARIO")).AsFloat(), quatro));
        ++linha;
    }
    // The closing lines at the foot of the order, below its last item when that one
    // already took the first of them.
    const int fim = std::max(s + 28, linha);
    rd.Imp(fim, 3, QStringLiteral("FAVOR CONFERIR A MERCADORIA NO ATO DA ENTREGA"));
    rd.Imp(fim + 1, 3, QStringLiteral("NAO ACEITAREMOS RECLAMACOES POSTERIORES"));
}
