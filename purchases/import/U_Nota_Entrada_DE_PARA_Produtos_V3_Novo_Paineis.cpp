// The documents the entry category ties the new invoice to: purchase orders (an NF-e's
// only), return bulletins of the supplier's customer, cattle purchase orders, or one
// instalment of an expense contract of the supplier. The panel the category selects, the
// memory tables that hold the choices, their look-ups and the small queries the save asks.
// Each choice appends its row, also a document chosen before.
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_Paineis_p.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_p.h"
#include "purchases/common/ContextoNotaEntrada.h"
#include "purchases/common/NotaEntradaContratoSQL.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <QtWidgets/QWidget>
#include <cmath>

namespace ImportacaoPaineisSQL {

// The suppliers of the family of the CNPJ: its own, those of the same head office, the head
// office itself and the branches whose head office it is.
QString FamiliaFornecedor()
{
    // The UNION drops suppliers found by more than one branch, and the first branch keeps a
    // supplier whose CGC_Matriz is null, since a null never matches the IN lists. The bind holds a
    // CNPJ, not a supplier code. The text has no outer parentheses or ORDER BY because
    // PesquisaOrdemCompra places it inside its own IN ( ).
    return QStringLiteral(
        "SELECT F.CODIGO_FORNECEDOR FROM NORVA_MAT.FORNECEDOR F WHERE F.CGC = :fornecedor\n"
        "                               UNION\n"
        "                               SELECT F.CODIGO_FORNECEDOR FROM NORVA_MAT.FORNECEDOR F\n"
        "                                WHERE F.CGC_Matriz IN (SELECT F1.CGC_Matriz FROM NORVA_MAT.FORNECEDOR F1 WHERE F1.CGC = :fornecedor)\n"
        "                               UNION\n"
        "                               SELECT F.CODIGO_FORNECEDOR FROM NORVA_MAT.FORNECEDOR F\n"
        "                                WHERE F.CGC IN (SELECT F1.CGC_Matriz FROM NORVA_MAT.FORNECEDOR F1 WHERE F1.CGC = :fornecedor)\n"
        "                               UNION\n"
        "                               SELECT F.CODIGO_FORNECEDOR FROM NORVA_MAT.FORNECEDOR F WHERE F.CGC_Matriz = :fornecedor");
}

// The multiplier that turns an order's value into currency through its index at :data_emissao. A
// null or zero index value becomes 1, so the amount stays as stored and is not wiped out: 1000
// with an index value of 5.2 gives 5200, and with none gives 1000. The host query must name the
// order table O and bind :data_emissao.
QString FatorIndice()
{
    return QStringLiteral("CASE WHEN NVL(norva_fin.valor_indice(O.CODIGO_INDICE, :data_emissao), 0) = 0 THEN 1 "
                          "ELSE norva_fin.valor_indice(O.CODIGO_INDICE, :data_emissao) END");
}

// The company's open orders of the supplier's family, one row per order.
QString PesquisaOrdemCompra()
{
    // Vr.Pendente sums only the items that pass the WHERE, so an order stays listed while one
    // approved item is short. With 10 ordered, 4 received and a unit value of 50, the item adds
    // 300 before the index factor. The factor stands outside the SUM, which is why O.CODIGO_INDICE
    // must stay in the GROUP BY. The first column, such as 2024/123, has the same year/number form
    // that OrdemCompraEscolhida compares with.
    return QStringLiteral(
               "SELECT /*PRG #1754*/ SUBSTR(O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA, 1, 12) \"Ordem Compra\",\n"
               "       O.Numero_Ordem \"Documento\", O.DATA_EMISSAO \"Data\",\n"
               "       CASE WHEN P.NUMERO_PROCESSO IS NULL THEN NULL ELSE SUBSTR(P.ANO_PROCESSO || '/' || P.NUMERO_PROCESSO, 1, 12) END \"Processo Compra\",\n"
               "       O.DATA_PREVISAO_ENTREGA \"Previsão Entrega\", TRUNC(SYSDATE) - O.DATA_PREVISAO_ENTREGA \"Atraso\",\n"
               "       TO_CHAR(O.VALOR_TOTAL * ")
        + FatorIndice()
        + QStringLiteral(", '999G999G999G999D99') \"Valor\",\n"
                         "       TO_CHAR(SUM((NVL(I.QUANTIDADE, 0) - NVL(I.QUANTIDADE_RECEBIDA, 0)) * I.VALOR_UNITARIO) * ")
        + FatorIndice()
        + QStringLiteral(", '999G999G999G999D99') \"Vr.Pendente\",\n"
                         "       X.DESCRICAO \"Índice\", TO_CHAR(O.VALOR_TOTAL, '999G999G999G999D99') \"Valor Índice\"\n"
                         "  FROM NORVA_MAT.ORDEM_COMPRA O\n"
                         "  JOIN NORVA_MAT.ITEM_COMPRA I ON I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA\n"
                         "  LEFT JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
                         "  LEFT JOIN NORVA_MAT.GRUPO G ON G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = M.CODIGO_GRUPO\n"
                         "  LEFT JOIN NORVA_MAT.PROCESSO_COMPRA P ON P.ANO_PROCESSO = O.ANO_PROCESSO AND P.NUMERO_PROCESSO = O.NUMERO_PROCESSO\n"
                         "  LEFT JOIN NORVA_FIN.INDICE X ON X.CODIGO_INDICE = O.CODIGO_INDICE\n"
                         " WHERE NVL(I.QUANTIDADE_RECEBIDA, 0) < I.QUANTIDADE\n"
                         "   AND O.Enviada = 1\n"
                         "   AND I.Aprovado = 1\n"
                         "   AND O.data_baixa IS NULL\n"
                         "   AND O.aprovado = 'S'\n"
                         "   AND O.CODIGO_EMPRESA = :codigo_empresa\n"
                         "   AND O.CODIGO_FORNECEDOR IN (")
        + FamiliaFornecedor()
        + QStringLiteral(")\n"
                         " GROUP BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA, O.Numero_Ordem, O.DATA_EMISSAO, P.ANO_PROCESSO, P.NUMERO_PROCESSO,\n"
                         "          O.DATA_PREVISAO_ENTREGA, O.VALOR_TOTAL, O.CODIGO_INDICE, X.DESCRICAO\n"
                         " ORDER BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA");
}

// The chosen order with its payment terms: the quotation's condition, else the order's own forms.
QString OrdemCompraEscolhida()
{
    // The supplier test sits in the ON clause, so an order without a quotation still returns its
    // row and falls back to the concatenated payment forms. An order can match several quotation
    // rows; the caller reads the first one and appends a single line. The terms are cut to 40
    // characters.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ O.ano_ordem_compra, O.numero_ordem_compra, O.codigo_empenho,\n"
        "       SUBSTR(NVL(CP.DESCRICAO, norva_mat.pkg_ordem_compra.concatena_forma_pagamento(O.NUMERO_ORDEM_COMPRA, O.ANO_ORDEM_COMPRA)), 1, 40) PRAZO_PAGAMENTO\n"
        "  FROM NORVA_MAT.ORDEM_COMPRA O\n"
        "  LEFT JOIN NORVA_MAT.COTACAO_COMPRA CC ON CC.ANO_PROCESSO = O.ANO_PROCESSO AND CC.NUMERO_PROCESSO = O.NUMERO_PROCESSO\n"
        "  LEFT JOIN NORVA_MAT.COTACAO_COMPRA_FORNECEDOR CF ON CF.ID_COTACAO_COMPRA = CC.ID_COTACAO_COMPRA\n"
        "        AND (O.CODIGO_FORNECEDOR IS NULL OR CF.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR)\n"
        "  LEFT JOIN NORVA_MAT.CONDICAO_PAGAMENTO_COMPRA CP ON CP.ID_CONDICAO_PAGAMENTO_COMPRA = CF.ID_CONDICAO_PAGAMENTO_COMPRA\n"
        " WHERE O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA = :ordem");
}

// Builds one named parameter for each order, numbered from zero: for two orders the list is
// :ORDEM0, :ORDEM1. For none it becomes IN (NULL), which matches no row and keeps the SQL valid.
// verificaOrdemCompraDireta binds the same names, so both loops must number alike.
QString OrdemCompraDireta(int quantas)
{
    QStringList chaves;
    for (int i = 0; i < quantas; ++i) chaves << QStringLiteral(":ORDEM%1").arg(i);
    return QStringLiteral("SELECT /*PRG #1754*/ NVL(DIRETA, 0) DIRETA FROM NORVA_MAT.ORDEM_COMPRA\n"
                          " WHERE ANO_ORDEM_COMPRA || '/' || NUMERO_ORDEM_COMPRA IN (")
        + (chaves.isEmpty() ? QStringLiteral("NULL") : chaves.join(QStringLiteral(", "))) + QStringLiteral(")");
}

// A null flag reads as 0, so a category that was never configured does not demand a purchase
// order.
QString ObrigatorioOrdemCompra()
{
    return QStringLiteral("SELECT /*PRG #1754*/ NVL(CT.OBRIGATORIO_ORDEM_COMPRA, 0) OBRIGATORIO_ORDEM_COMPRA\n"
                          "  FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA CT WHERE CT.SEQUENCIAL_CATEGORIA_ENTRADA = :categoria");
}

// Supplier and customer meet through the entity: the same ID_ENTIDADE held by the form as the
// supplier's finds the customer record whose bulletins may be returned.
QString ClienteBO() { return QStringLiteral("SELECT /*PRG #1754*/ CODIGO_CLIENTE, CGC FROM NORVA_FIN.CLIENTE WHERE ID_ENTIDADE = :ID_ENTIDADE"); }

// The company's bulletins of the customer (or of its head office's family) not yet entered.
QString PesquisaBO()
{
    // The caller binds the customer's own CGC to :cgc_matriz, so besides the customer's bulletins
    // the list brings those of customers that name it as their head office. A null nota_entrada or
    // operacao fails its comparison, and such a bulletin is not offered.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ o.id_boletim_ocorrencia_dev \"Número\", o.data \"Data\", o.sequencial_pedido \"Pedido\",\n"
        "       CASE WHEN o.gera_recepcao_fisica = 1 THEN 'Sim' ELSE 'Não' END \"Efetuar Devolução Física\",\n"
        "       c.codigo_cliente \"Código\", c.razao_social \"Cliente\"\n"
        "  FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV o\n"
        "  JOIN NORVA_FIN.CLIENTE c ON c.codigo_cliente = o.codigo_cliente\n"
        " WHERE o.codigo_empresa = :codigo_empresa\n"
        "   AND o.nota_entrada = 0\n"
        "   AND o.operacao <> 'R'\n"
        "   AND (o.codigo_cliente = :codigo_cliente OR c.cgc_matriz = :cgc_matriz)\n"
        " ORDER BY o.id_boletim_ocorrencia_dev");
}

// Reads the chosen bulletin again with the data the grid shows. The inner join to the items gives
// one row per item and none for a bulletin without items, and the caller's warning relies on that.
// The outbound invoice is a LEFT JOIN, so a bulletin whose order has no invoice still comes back,
// with NOTA_SAIDA null.
QString BOEscolhido()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ o.id_boletim_ocorrencia_dev, o.data, o.sequencial_pedido,\n"
        "       CASE WHEN o.gera_recepcao_fisica = 1 THEN 'Sim' ELSE 'Não' END desc_recepcao_fisica,\n"
        "       ns.nota_saida, o.operacao\n"
        "  FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV o\n"
        "  JOIN NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM i ON i.id_boletim_ocorrencia_dev = o.id_boletim_ocorrencia_dev\n"
        "  LEFT JOIN NORVA_MAT.NOTA_SAIDA ns ON ns.sequencial_pedido = o.sequencial_pedido\n"
        " WHERE o.id_boletim_ocorrencia_dev = :id_boletim_ocorrencia_dev\n"
        "   AND o.operacao <> 'R'");
}

// An existence test: the constant 1 carries no data, and the caller only asks whether a row came
// back. The inner joins mean that a bulletin without an order, or an order without a charge type,
// counts as no match.
QString BoletimPedidoCartao()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ 1 FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV b\n"
        "  JOIN NORVA_VEN.PEDIDO p ON p.sequencial_pedido = b.sequencial_pedido\n"
        "  JOIN NORVA_FIN.ESPECIE_COBRANCA e ON e.id_especie_cobranca = p.id_especie_cobranca\n"
        " WHERE b.sequencial_nota_entrada = :sequencial_nota_entrada\n"
        "   AND e.tipo = 'CT'");
}

// The joins shared by the cattle search and the re-read of the chosen order, so both reach the
// same orders. They are inner joins: an order lacking its property, rancher or entity appears in
// neither. Both SELECT lists depend on the aliases O, PR, PE and E.
QString CorpoOcAnimais()
{
    return QStringLiteral(
        "  FROM NORVA_PEC.ORDEM_COMPRA_GADO O\n"
        "  JOIN NORVA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL\n"
        "  JOIN NORVA_PEC.PECUARISTA PE ON PE.ID_ENTIDADE = PR.ID_ENTIDADE\n"
        "  JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = PE.ID_ENTIDADE\n");
}

// Lists cattle orders with a value above zero, newest first, without filtering by company or
// supplier. The value is formatted as text for display, so it is not the one copied to the memory
// table.
QString PesquisaOcAnimais()
{
    return QStringLiteral("SELECT /*PRG #1754*/ O.ID_ORDEM_COMPRA_GADO \"Número\", TO_CHAR(o.valor_total,'FM999G999G999D90') \"Valor\",\n"
                          "       PE.ID_PECUARISTA \"Código\", E.NOME \"Pecuarista\", PR.DESCRICAO \"Propriedade\"\n")
        + CorpoOcAnimais() + QStringLiteral(" WHERE NVL(O.VALOR_TOTAL, 0) > 0\n ORDER BY O.DATA_EMISSAO DESC");
}

// Fetches VALOR_TOTAL as a raw number, because the memory table's field applies its own display
// format to it.
QString OcAnimaisEscolhida()
{
    return QStringLiteral("SELECT /*PRG #1754*/ O.ID_ORDEM_COMPRA_GADO, E.NOME PECUARISTA, PR.DESCRICAO PROPRIEDADE, O.VALOR_TOTAL\n")
        + CorpoOcAnimais() + QStringLiteral(" WHERE O.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO");
}

// Marks an invoice that is already stored: run before the row of NOTA_ENTRADA exists, the UPDATE
// would change nothing.
QString RegraFinanceiraReembolso()
{
    return QStringLiteral("UPDATE /*PRG #1754*/ NORVA_MAT.NOTA_ENTRADA SET REGRA_FINANCEIRA_DEVOLUCAO = 'R' WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA");
}

} // namespace ImportacaoPaineisSQL

namespace {
namespace SQLPaineis = ImportacaoPaineisSQL;

// A refusal of the panels: a warning with its OK button, then the silent abort.
[[noreturn]] void AvisoPainel(const QString& texto)
{
    // Abort raises an exception, so nothing after a call to this function runs. Callers must
    // therefore clear fields and move the focus before calling it, as the contract handlers do.
    MessageDlg(texto, mtWarning, mbOK);
    Abort();
}

// Only an explicit Yes confirms; closing the question any other way keeps the row.
bool ConfirmaExclusaoPainel()
{
    return MessageDlg(QStringLiteral("Confirma exclusão do registro selecionado?"), mtConfirmation, mbYesNo) == mrYes;
}

// Focus moves only on a form on screen (an import driven by code shows none).
void FocaPainel(TForm& f, TWinControl* c)
{
    if (c && f.Widget()->isVisible() && c->CanFocus()) c->SetFocus();
}

// Writes up to 15 significant digits without trailing zeros, so a year held as 2024.0 becomes
// 2024. Qt's default of 6 digits would turn 1234567 into 1.23457e+06.
QString NumeroPainel(double v) { return QString::number(v, 'g', 15); }

} // namespace

// Ties the panels' controls and memory tables to their handlers. The controls must already exist,
// since they are dereferenced here, and it has to run before the first order is posted or the
// table hooks would miss it. The lambdas keep the form's pointer, so they are valid only while the
// form lives.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::LigaEventosPaineis()
{
    b_add_ordem->OnClick = [this](TObject* s) { b_add_ordemClick(s); };
    b_exclui_ordem->OnClick = [this](TObject* s) { b_exclui_ordemClick(s); };
    btnAdicionaBO->OnClick = [this](TObject* s) { btnAdicionaBOClick(s); };
    btnExcluiBO->OnClick = [this](TObject* s) { btnExcluiBOClick(s); };
    btnAdicionaOcAnimais->OnClick = [this](TObject* s) { btnAdicionaOcAnimaisClick(s); };
    btnExcluiOcAnimais->OnClick = [this](TObject* s) { btnExcluiOcAnimaisClick(s); };
    btnContrato->OnClick = [this](TObject* s) { btnContratoClick(s); };
    btnParcela->OnClick = [this](TObject* s) { btnParcelaClick(s); };
    edtContrato->OnExit = [this](TObject* s) { edtContratoExit(s); };
    edtContrato->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { edtContratoKeyDown(s, k, sh); };
    edtParcela->OnExit = [this](TObject* s) { edtParcelaExit(s); };
    edtParcela->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { edtParcelaKeyDown(s, k, sh); };
    edtDataVencimento->OnExit = [this](TObject* s) { edtDataVencimentoExit(s); };
    // Follow-up work on the purchase orders hangs on the table's own events, not on the buttons,
    // so a row posted or deleted by any route passes through it. The bulletin and cattle tables
    // get no such hook here.
    RxMemoryOrdemCompra.AfterPost = [this](TDataSet* d) { RxMemoryOrdemCompraAfterPost(d); };
    RxMemoryOrdemCompra.AfterDelete = [this](TDataSet* d) { RxMemoryOrdemCompraAfterDelete(d); };
    // The first section serves positive values and zero, the second negative ones. The leading
    // blank takes the place of the minus sign: 1234.5 shows as a blank followed by 1,234.50, with
    // the separators of the locale.
    RxMemoryOcAnimais.FieldByName(QStringLiteral("VALOR_TOTAL")).DisplayFormat(QStringLiteral(" ,0.00;-,0.00"));
    // The cells are closed to typing in all three grids, so a user changes these lists through the
    // add and delete buttons and each row keeps the values read from the database.
    for (TcxGridDBTableView* v : {cxGridOrdemCompraDBTableView1, cxGridBODBTableView1, cxGridOcAnimaisDBTableView1})
        for (int i = 0; i < v->ColumnCount(); ++i) v->Columns(i)->Options.Editing = false;
}

// ---- the panel switch ----------------------------------------------------------------------

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::configuraPaineisCategoria()
{
    // Resets the three category flags, then shows the panel of the chosen category. Only flags and
    // visibility change: rows already chosen stay in their memory tables when their panel is
    // hidden, so a reader of those tables cannot take a row's presence as proof of the current
    // category.
    const bool nfe = TipoDocumentoXML == QLatin1String("NFe");
    // A closed or empty category query answers false for each flag. With no category chosen, the
    // method thus ends in the plain case: the purchase order panel for an NFe and no panel for
    // other documents.
    auto flag = [this](const char* coluna) {
        return q_CategoriaEntrada.Active() && !q_CategoriaEntrada.IsEmpty() && NumeroCampo(q_CategoriaEntrada, QString::fromLatin1(coluna)) == 1;
    };
    // 1. The category's documents reset.
    solicita_boletim_ocorrencia = 0;
    contrato_despesa = 0;
    ordem_compra_animais = 0;
    for (TGroupBox* g : {gbOrdemCompraAnimais, gbContratoDespesas, gbBoletimOcorrencia, GRB_RegraFinanceira}) g->Visible(false);
    gbOrdemCompra->Visible(nfe);
    // 2. The panel the category asks for.
    if (flag("SOLICITAR_BOLETIM_OCORRENCIA")) {
        // The bulletin is tested before the contract, so a category with both flags set is treated
        // as a return and contrato_despesa stays 0.
        solicita_boletim_ocorrencia = 1;
        gbBoletimOcorrencia->Visible(true);
        gbOrdemCompra->Visible(false);
        // The financial rule is offered only for returns entered from the configured start date
        // on. The answer depends on the entry date at this moment, so a later change of date needs
        // this method to run again.
        GRB_RegraFinanceira->Visible(utilizaNovaDevolucaoFinanceira());
    } else if (flag("CONTRATO_DESPESA")) {
        gbContratoDespesas->Visible(true);
        for (TGroupBox* g : {GRB_RegraFinanceira, gbOrdemCompraAnimais, gbBoletimOcorrencia, gbOrdemCompra}) g->Visible(false);
        contrato_despesa = 1;
    } else {
        gbOrdemCompra->Visible(nfe);
        for (TGroupBox* g : {gbBoletimOcorrencia, gbContratoDespesas, GRB_RegraFinanceira}) g->Visible(false);
    }
    // 3. A cattle category shows its orders alone; the contract flag keeps its value.
    if (flag("EXIGE_ORDEM_COMPRA_ANIMAIS")) {
        // This step runs last because it overrides the choice made above. A category with both the
        // bulletin and cattle flags first sets solicita_boletim_ocorrencia to 1, then gets it back
        // to 0 here and shows the cattle orders alone.
        for (TGroupBox* g : {gbBoletimOcorrencia, gbContratoDespesas, gbOrdemCompra, GRB_RegraFinanceira}) g->Visible(false);
        gbOrdemCompraAnimais->Visible(true);
        solicita_boletim_ocorrencia = 0;
        ordem_compra_animais = 1;
    } else {
        gbOrdemCompraAnimais->Visible(false);
        ordem_compra_animais = 0;
    }
}

// Decides between the old and new financial treatment of returns by comparing whole days, so the
// start day itself already counts. A start of 45000.75 and an entry date of 45000.25 both floor to
// 45000 and give true.
bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::utilizaNovaDevolucaoFinanceira()
{
    const Variant inicio = LeConfiguracao(QStringLiteral("INICIO_NOVA_DEV_FINANCEIRA"));
    // Without a configured start or an entry date there is nothing to compare, and the former
    // treatment applies.
    if (inicio.IsNull() || edt_Data->EditValue().IsNull()) return false;
    return std::floor(edt_Data->Date().value) >= std::floor(inicio.ToDateTime().value);
}

// Queries the category by the id received instead of reading q_CategoriaEntrada, so it can answer
// for a category other than the selected one. An unknown category is not mandatory.
bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::verificaObrigatorioOrdemCompra(double categoria)
{
    auto q = Consulta(SQLPaineis::ObrigatorioOrdemCompra(), {{"categoria", Variant(categoria)}});
    return !q->IsEmpty() && NumeroCampo(*q, QStringLiteral("OBRIGATORIO_ORDEM_COMPRA")) == 1;
}

// ---- purchase orders -----------------------------------------------------------------------

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::atualizaListaOrdemCompra()
{
    // Rebuilds the memo from the memory table, one year/number line per row, such as 2024/123. An
    // order added twice gives two lines. The lines are gathered first and written after the scan,
    // once the cursor is back on its row.
    QStringList linhas;
    const TBookmark b = RxMemoryOrdemCompra.GetBookmark();
    for (RxMemoryOrdemCompra.First(); !RxMemoryOrdemCompra.Eof(); RxMemoryOrdemCompra.Next())
        linhas << NumeroPainel(NumeroCampo(RxMemoryOrdemCompra, QStringLiteral("ANO_ORDEM_COMPRA"))) + QLatin1Char('/')
                      + TextoCampo(RxMemoryOrdemCompra, QStringLiteral("NUMERO_ORDEM_COMPRA"));
    // The scan leaves the cursor at the end, so the user's row is restored. The test covers a
    // bookmark that no longer points to a row, as with an empty table.
    if (RxMemoryOrdemCompra.BookmarkValid(b)) RxMemoryOrdemCompra.GotoBookmark(b);
    TStrings& memo = Memo_OrdemCompra->Lines();
    memo.Clear();
    for (const QString& l : linhas) memo.Add(l);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::verificaOrdemCompraDireta()
{
    // Sets ordemCompraDireta from the orders now listed. The flag goes to 0 before the early
    // return, so emptying the list also removes a 1 left by earlier orders.
    const QStringList ordens = OrdensListadas();
    ordemCompraDireta = 0;
    if (ordens.isEmpty()) return;
    auto q = std::make_unique<TQuery>(kDataBase);
    // The SQL text must be set before the parameters are bound, because the number of ORDEM
    // parameters follows the size of the list.
    q->SQL.Text(SQLPaineis::OrdemCompraDireta(ordens.size()));
    for (int i = 0; i < ordens.size(); ++i) q->ParamByName(QStringLiteral("ORDEM%1").arg(i)).AsString(ordens[i]);
    q->Open();
    if (!q->IsEmpty() && NumeroCampo(*q, QStringLiteral("DIRETA")) == 1) ordemCompraDireta = 1;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::b_add_ordemClick(TObject*)
{
    // The search dialog is created on first use and kept in a global shared with other callers,
    // which is why its width is set at each opening.
    if (!F_PesquisaGlobal) F_PesquisaGlobal = new TF_PesquisaGlobal(Application);
    F_PesquisaGlobal->Width(750);
    // The fornecedor parameter takes the issuer's CNPJ, from which the SQL finds the whole
    // supplier family. An empty entry date travels as a null. What comes back is used as the
    // order's year/number text.
    const Variant escolhido = AbrePesquisaGlobal(SQLPaineis::PesquisaOrdemCompra(), 2, false,
                                                 {{QStringLiteral("fornecedor"), Variant(CNPJEmitente)},
                                                  {QStringLiteral("data_emissao"), edt_Data->EditValue().IsNull() ? Variant() : Variant(edt_Data->Date())},
                                                  {QStringLiteral("codigo_empresa"), Variant(CodigoEmpresa)}});
    // Giving up the search leaves both the order list and the items' grid as they were.
    if (escolhido.IsNullOrEmpty()) return;
    auto o = Consulta(SQLPaineis::OrdemCompraEscolhida(), {{"ordem", Variant(escolhido.ToString().trimmed())}});
    if (!o->IsEmpty()) {
        // The fields are filled between Append and Post, so the AfterPost hook sees a complete
        // row. The number is stored as text and the year as a value, the forms in which
        // atualizaListaOrdemCompra reads them back.
        RxMemoryOrdemCompra.Append();
        RxMemoryOrdemCompra.FieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).Value(o->FieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).Value());
        RxMemoryOrdemCompra.FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).AsString(TextoCampo(*o, QStringLiteral("NUMERO_ORDEM_COMPRA")));
        RxMemoryOrdemCompra.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value(o->FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value());
        RxMemoryOrdemCompra.FieldByName(QStringLiteral("PRAZO_PAGAMENTO")).AsString(TextoCampo(*o, QStringLiteral("PRAZO_PAGAMENTO")));
        RxMemoryOrdemCompra.Post();
    }
    // The items' warehouses and direct application depend on the orders listed.
    atualizaMateriaisGrade();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::b_exclui_ordemClick(TObject*)
{
    // An empty table ends here without asking anything. Delete removes the current row alone, so
    // an order listed twice keeps its other line.
    if (RxMemoryOrdemCompra.IsEmpty() || !ConfirmaExclusaoPainel()) return;
    RxMemoryOrdemCompra.Delete();
}

// ---- return bulletins ----------------------------------------------------------------------

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnAdicionaBOClick(TObject*)
{
    // 1. The supplier's customer.
    auto c = Consulta(SQLPaineis::ClienteBO(), {{"ID_ENTIDADE", Variant(IdEntidade)}});
    // The customer kept from an earlier search is cleared before the warning, since AvisoPainel
    // does not return and the old code would otherwise remain in the form.
    if (c->IsEmpty()) {
        ClienteBOCodigo = 0;
        ClienteBOCnpj.clear();
        AvisoPainel(QStringLiteral("Cliente não encontrado! "));
    }
    ClienteBOCodigo = NumeroCampo(*c, QStringLiteral("CODIGO_CLIENTE"));
    ClienteBOCnpj = TextoCampo(*c, QStringLiteral("CGC"));
    // 2. The customer's bulletins to choose from.
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = new TF_PesquisaGlobal5(Application);
    // The dialog is one shared instance, also used by the cattle, contract and instalment
    // searches. Each search whose SQL has parameters binds them by name before Open.
    F_PesquisaGlobal5->Vincula(QStringLiteral("codigo_empresa"), Variant(CodigoEmpresa));
    F_PesquisaGlobal5->Vincula(QStringLiteral("codigo_cliente"), Variant(ClienteBOCodigo));
    F_PesquisaGlobal5->Vincula(QStringLiteral("cgc_matriz"), Variant(ClienteBOCnpj));
    const Variant escolhido = F_PesquisaGlobal5->Open(SQLPaineis::PesquisaBO(), 1, 1, 1, pgWordSearch);
    if (escolhido.IsNullOrEmpty()) return;
    // 3. The chosen bulletin.
    auto b = Consulta(SQLPaineis::BOEscolhido(), {{"id_boletim_ocorrencia_dev", Variant(escolhido.ToDouble())}});
    // BOEscolhido joins the items, so no row here usually means a bulletin without items. The
    // abort comes before Append, which leaves no half-filled row in the table.
    if (b->IsEmpty())
        AvisoPainel(QStringLiteral("Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. "));
    const QString operacao = TextoCampo(*b, QStringLiteral("OPERACAO"));
    RxMemoryBO.Append();
    RxMemoryBO.FieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).Value(b->FieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).Value());
    RxMemoryBO.FieldByName(QStringLiteral("DATA")).Value(b->FieldByName(QStringLiteral("DATA")).Value());
    RxMemoryBO.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value(b->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value());
    RxMemoryBO.FieldByName(QStringLiteral("DESC_RECEPCAO_FISICA")).AsString(TextoCampo(*b, QStringLiteral("DESC_RECEPCAO_FISICA")));
    RxMemoryBO.FieldByName(QStringLiteral("NF")).Value(b->FieldByName(QStringLiteral("NOTA_SAIDA")).Value());
    // Only these two codes get a description; for another operation TIPO_DEVOLUCAO is left
    // unfilled.
    if (operacao == QLatin1String("I")) RxMemoryBO.FieldByName(QStringLiteral("TIPO_DEVOLUCAO")).AsString(QStringLiteral("Integral"));
    else if (operacao == QLatin1String("P")) RxMemoryBO.FieldByName(QStringLiteral("TIPO_DEVOLUCAO")).AsString(QStringLiteral("Parcial"));
    RxMemoryBO.Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnExcluiBOClick(TObject*)
{
    if (RxMemoryBO.IsEmpty() || !ConfirmaExclusaoPainel()) return;
    RxMemoryBO.Delete();
}

// Searches through the bulletins that already carry this invoice's sequence, so the answer is
// false until that link has been stored.
bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::boletimPedidoCartao(double sequencial_nota_entrada)
{
    return !Consulta(SQLPaineis::BoletimPedidoCartao(), {{"sequencial_nota_entrada", Variant(sequencial_nota_entrada)}})->IsEmpty();
}

// ---- cattle orders -------------------------------------------------------------------------

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnAdicionaOcAnimaisClick(TObject*)
{
    FocaPainel(*this, cxGridOcAnimais);
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = new TF_PesquisaGlobal5(Application);
    const Variant escolhido = F_PesquisaGlobal5->Open(SQLPaineis::PesquisaOcAnimais(), 1, 4, 1, pgWordSearch);
    if (escolhido.IsNullOrEmpty()) return;
    auto o = Consulta(SQLPaineis::OcAnimaisEscolhida(), {{"ID_ORDEM_COMPRA_GADO", Variant(escolhido.ToDouble())}});
    // The order may stop matching between the search and this second read; nothing is then
    // appended.
    if (o->IsEmpty()) return;
    RxMemoryOcAnimais.Append();
    RxMemoryOcAnimais.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).Value(o->FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).Value());
    RxMemoryOcAnimais.FieldByName(QStringLiteral("PECUARISTA")).AsString(TextoCampo(*o, QStringLiteral("PECUARISTA")));
    RxMemoryOcAnimais.FieldByName(QStringLiteral("PROPRIEDADE")).AsString(TextoCampo(*o, QStringLiteral("PROPRIEDADE")));
    RxMemoryOcAnimais.FieldByName(QStringLiteral("VALOR_TOTAL")).Value(o->FieldByName(QStringLiteral("VALOR_TOTAL")).Value());
    RxMemoryOcAnimais.Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnExcluiOcAnimaisClick(TObject*)
{
    if (RxMemoryOcAnimais.IsEmpty() || !ConfirmaExclusaoPainel()) return;
    RxMemoryOcAnimais.Delete();
}

// ---- the expense contract ------------------------------------------------------------------

namespace {
// Empties the whole contract choice in one go. NumeroTitulo and SeqTituloPagar identify the same
// instalment, so they are cleared together with the fields that show it. A null due date also
// makes edtDataVencimentoExit skip its check.
void LimpaContratoV3(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& f)
{
    f.edtContrato->Caption(QString());
    f.txtContrato->Caption(QString());
    f.edtParcela->Caption(QString());
    f.txtValor->Caption(QString());
    f.edtDataVencimento->EditValue(Null);
    f.NumeroTitulo.clear();
    f.SeqTituloPagar = 0;
}
} // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnContratoClick(TObject*)
{
    FocaPainel(*this, edtContrato);
    // The search is limited to the supplier's contracts, so a supplier code above zero is needed
    // first. The previous choice is cleared before the warning because the warning aborts the
    // handler.
    if (!(codFornec > 0)) {
        LimpaContratoV3(*this);
        AvisoPainel(QStringLiteral("É necessário informar o fornecedor!"));
    }
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = new TF_PesquisaGlobal5(Application);
    F_PesquisaGlobal5->Vincula(QStringLiteral("CODIGO_FORNECEDOR"), Variant(codFornec));
    // SEQUENCIAL_NOTA_ENTRADA is a parameter of the shared contract SQL; this form has no stored
    // entry to name and binds it as null in its contract and instalment queries.
    F_PesquisaGlobal5->Vincula(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant());
    const Variant escolhido = F_PesquisaGlobal5->Open(NotaEntradaCabecalhoSQL::PesquisaContrato(), 1, 1, 1, pgWordSearch);
    if (escolhido.IsNullOrEmpty()) return;
    edtContrato->Caption(escolhido.ToString());
    // Assigning the caption does not fire OnExit, so the handler is called directly. A contract
    // picked in the search then follows the same path as a typed one: it is described and the
    // focus goes to the instalment.
    edtContratoExit(edtContrato);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edtContratoExit(TObject*)
{
    const double contrato = TextoParaValor(edtContrato->Text().trimmed(), 0);
    // Leaving the field without a contract number above zero clears the instalment too, as it has
    // no meaning without its contract. This is silent, so the user can pass through the field.
    if (!(contrato > 0)) {
        LimpaContratoV3(*this);
        return;
    }
    if (!(codFornec > 0)) {
        LimpaContratoV3(*this);
        AvisoPainel(QStringLiteral("É necessário informar o fornecedor!"));
    }
    // The contract id travels as a number; a typed contract is described whoever its supplier.
    auto c = Consulta(NotaEntradaCabecalhoSQL::ContratoPendente(), {{"ID_CONTRATO", Variant(contrato)}, {"SEQUENCIAL_NOTA_ENTRADA", Variant()}});
    // The description appears only for a contract that is found and still has something pending.
    // Otherwise the label is blank while the typed number stays in its field.
    txtContrato->Caption(!c->IsEmpty() && NumeroCampo(*c, QStringLiteral("pendente")) > 0 ? TextoCampo(*c, QStringLiteral("descricao")) : QString());
    FocaPainel(*this, edtParcela);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edtContratoKeyDown(TObject*, Word& Key, TShiftState)
{
    // F3 goes through the button's click, so disabling the button also disables the shortcut.
    if (Key == VK_F3 && btnContrato->Enabled()) btnContrato->Click();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnParcelaClick(TObject*)
{
    FocaPainel(*this, edtParcela);
    const double contrato = TextoParaValor(edtContrato->Text().trimmed(), 0);
    // The instalments are searched within one contract, so its number is required. SeqTituloPagar
    // is reset before the abort.
    if (!(contrato > 0)) {
        SeqTituloPagar = 0;
        AvisoPainel(QStringLiteral("É necessário informar o contrato antes de pesquisar a parcela!"));
    }
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = new TF_PesquisaGlobal5(Application);
    F_PesquisaGlobal5->Vincula(QStringLiteral("ID_CONTRATO"), Variant(contrato));
    F_PesquisaGlobal5->Vincula(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant());
    const Variant escolhido = F_PesquisaGlobal5->Open(NotaEntradaCabecalhoSQL::PesquisaParcela(), 1, 2, 1, pgWordSearch);
    if (escolhido.IsNullOrEmpty()) return;
    // The search returns the title's id, while the field shows its number, so the number is looked
    // up by that id. The call to edtParcelaExit below then fills the due date and the value, as
    // for a typed instalment.
    SeqTituloPagar = escolhido.ToDouble();
    const Variant numero = BuscaValor(QStringLiteral("NORVA_FIN.TITULO_PAGAR"), QStringLiteral("numero_titulo"), QStringLiteral("sequencial_titulo_pagar"),
                                      QString(), Variant(SeqTituloPagar));
    NumeroTitulo = numero.IsNull() ? QString() : numero.ToString();
    edtParcela->Caption(NumeroTitulo);
    edtParcelaExit(edtParcela);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edtParcelaExit(TObject*)
{
    const QString parcela = edtParcela->Text().trimmed();
    if (parcela.isEmpty()) {
        NumeroTitulo.clear();
        txtValor->Caption(QString());
        return;
    }
    const double contrato = TextoParaValor(edtContrato->Text().trimmed(), 0);
    if (!(contrato > 0)) {
        NumeroTitulo.clear();
        txtValor->Caption(QString());
        AvisoPainel(QStringLiteral("É necessário informar o contrato!"));
    }
    // The instalment is sought by its number within the contract, with the id bound as null, so
    // typed and picked numbers share one query.
    auto p = Consulta(NotaEntradaCabecalhoSQL::Parcela(), {{"ID_CONTRATO", Variant(contrato)},
                                                                 {"SEQUENCIAL_NOTA_ENTRADA", Variant()},
                                                                 {"SEQUENCIAL_TITULO_PAGAR", Variant()},
                                                                 {"NUMERO_TITULO", Variant(parcela)}});
    if (p->IsEmpty()) return;
    edtDataVencimento->EditValue(p->FieldByName(QStringLiteral("DATA_VENCIMENTO")).Value());
    // The field is named by the query's accented column heading; changing that alias in the shared
    // SQL would break this read.
    NumeroTitulo = TextoCampo(*p, QStringLiteral("Número Título"));
    // For a typed instalment this is where the number becomes the title's id.
    SeqTituloPagar = NumeroCampo(*p, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
    txtValor->Caption(FormatFloat(QStringLiteral(",0.00"), NumeroCampo(*p, QStringLiteral("VALOR"))));
    // The number is passed on to the entry browser when one exists; without it the form keeps its
    // own copy only.
    if (ContextoNotaEntradaNavegador* browser = ContextoNavegadorEntrada()) browser->v_numero_titulo = Variant(NumeroTitulo);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edtParcelaKeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == VK_F3 && btnParcela->Enabled()) btnParcela->Click();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edtDataVencimentoExit(TObject*)
{
    // The rule applies only to contract categories and needs both dates; with either one empty
    // there is nothing to compare.
    if (contrato_despesa != 1 || edtDataVencimento->EditValue().IsNull() || edt_Data->EditValue().IsNull()) return;
    // Whole days: a due date on the entry date itself is accepted.
    if (std::floor(edtDataVencimento->Date().value) < std::floor(edt_Data->Date().value)) {
        // With an entry on the 10th at 15:00, a due date of the 10th passes and one of the 9th is
        // refused. The focus returns to the field first, as the warning ends the handler.
        FocaPainel(*this, edtDataVencimento);
        AvisoPainel(QStringLiteral("Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título do contrato!"));
    }
}

// ---- the save's delivered orders -------------------------------------------------------------

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaOrdensCompraEntregues(double sequencialNotaEntrada)
{
    // Despite the near-identical name this is no recursion: the capital G selects the shared
    // routine. It receives the entry date as the delivery reference, so that date must be filled
    // by the time of the save.
    GravaOrdensCompraEntregues(sequencialNotaEntrada, edt_Data->Date());
}
