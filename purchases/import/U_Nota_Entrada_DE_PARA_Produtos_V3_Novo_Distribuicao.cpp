// The cost distribution of direct-application items ("Distribuição Financeira"): one row
// per item, account and cost object with its value. The user keeps it in the grid under the
// items, filtered to the current item; the save fills it first from the purchase orders'
// shares, the shipper-load import's account and the category's freight rules.
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_Paineis_p.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Rounding.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include <QtWidgets/QWidget>

namespace ImportacaoDistribuicaoSQL {

// The account of the company, or of a company whose branches hold it.
QString ContaContabil()
{
    // Besides the company's own account, one is accepted from a company that lists this one as its
    // branch. If company 1 has a row in FILIAL for branch 2, the accounts of company 1 are valid
    // for company 2. The company stands under two parameter names, and both must receive the same
    // value.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ C.DESCRICAO FROM NORVA_FIS.CONTA_CONTABIL C\n"
        " WHERE C.CONTA = :CONTA\n"
        "   AND (C.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA2))");
}

QString ObjetoCusto() { return QStringLiteral("SELECT DESCRICAO   FROM NORVA_GER.OBJETO_CUSTO  WHERE CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO"); }

// The referenced entry invoice's items with the stock account of their material's group and
// their share of the invoice's value.
QString ContasDocumentoReferenciado()
{
    // PERC is the item's share in percent: an item of 250 in an invoice of 1000 gives 25. NULLIF
    // turns an invoice total of zero into null, so there is no division by zero, and NVL makes the
    // share 0. The left joins keep an item whose group has no stock account, with a null CONTA. An
    // invoice of another company gives no rows.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ CC.CONTA, NVL(IE.VALOR_TOTAL / NULLIF(NE.VALOR_TOTAL, 0) * 100, 0) PERC\n"
        "  FROM NORVA_MAT.ITEM_ENTRADA IE\n"
        "  JOIN NORVA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = IE.SEQUENCIAL_NOTA_ENTRADA\n"
        "  JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = IE.CODIGO_MATERIAL\n"
        "  LEFT JOIN NORVA_MAT.GRUPO_CONTA_CONTABIL GCC ON GCC.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND GCC.CODIGO_GRUPO = M.CODIGO_GRUPO\n"
        "        AND GCC.CODIGO_EMPRESA = NE.CODIGO_EMPRESA\n"
        "  LEFT JOIN NORVA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = GCC.CONTA_ESTOQUE\n"
        " WHERE IE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        "   AND NE.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        " ORDER BY IE.SEQUENCIAL_ITEM_ENTRADA");
}

// Code search 8: the active accounts of a direct-use group that the material's group allows:
// its fixed account, the accounts listed for it, or every account.
QString PesquisaConta()
{
    // The three parts of the union need the same columns in the same order, so they share this
    // text.
    const QString colunas = QStringLiteral("SELECT P.Codigo_Empenho \"Conta Contábil\", P.descricao \"Descrição\"\n");
    // The conditions common to the three parts. They begin with AND, so each part must bring its
    // own WHERE. The %1 takes the part's number and gives the names CODIGO_MATERIAL1 to
    // CODIGO_MATERIAL3, which pesquisaCodigoDistribuicao binds one by one.
    const QString comum = QStringLiteral(
        "   AND M.CODIGO_MATERIAL = :CODIGO_MATERIAL%1 AND G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = M.CODIGO_GRUPO\n"
        "   AND P.ATIVO = 1\n"
        "   AND EXISTS (SELECT 1 FROM NORVA_GER.GRUPO_EMPENHO GE WHERE GE.CODIGO_GRUPO_EMPENHO = P.CODIGO_GRUPO_EMPENHO AND GE.TIPO IN ('D', 'I'))\n");
    // The parts exclude one another by the group's settings: permission for all accounts goes
    // before the rest, then the fixed account, and the list applies when there is no fixed one.
    // The union is wrapped in an outer query, so its result can be sorted by description as a
    // whole.
    return QStringLiteral("SELECT /*PRG #1754*/ DISTINCT X.\"Conta Contábil\", X.\"Descrição\" FROM (\n") + colunas
        + QStringLiteral("  FROM NORVA_GER.EMPENHO P, NORVA_MAT.MATERIAL M, NORVA_MAT.GRUPO G\n"
                         " WHERE G.CODIGO_EMPENHO = P.CODIGO_EMPENHO AND G.CODIGO_EMPENHO IS NOT NULL AND NVL(G.permite_todas_contas_consumo, 0) = 0\n")
        + comum.arg(1) + QStringLiteral("UNION\n") + colunas
        + QStringLiteral("  FROM NORVA_GER.EMPENHO P, NORVA_MAT.MATERIAL M, NORVA_MAT.GRUPO G, NORVA_MAT.GRUPO_OBJETO_EMPENHO GO\n"
                         " WHERE G.CODIGO_EMPENHO IS NULL AND NVL(G.permite_todas_contas_consumo, 0) = 0\n"
                         "   AND GO.CODIGO_FAMILIA = G.CODIGO_FAMILIA AND GO.CODIGO_GRUPO = G.CODIGO_GRUPO AND GO.CODIGO_EMPENHO = P.CODIGO_EMPENHO\n")
        + comum.arg(2) + QStringLiteral("UNION\n") + colunas
        + QStringLiteral("  FROM NORVA_GER.EMPENHO P, NORVA_MAT.MATERIAL M, NORVA_MAT.GRUPO G\n"
                         " WHERE G.permite_todas_contas_consumo = 1\n")
        + comum.arg(3) + QStringLiteral(") X\n/* Filter */\n ORDER BY 2");
}

// Q_ContaContabil: the account of the company (or of a company whose branches hold it) with
// the count of its linked cost objects.
QString ContaContabilObjetos()
{
    // The count comes from a subquery, so an account with no linked cost object still gives its
    // row, with 0. The company rule is the one of ContaContabil.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ C.CODIGO_CONTA_CONTABIL,\n"
        "       (SELECT COUNT(*) FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO O WHERE O.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO\n"
        "  FROM NORVA_GER.EMPENHO E\n"
        "  JOIN NORVA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = E.CODIGO_CONTA_CONTABIL\n"
        " WHERE E.CODIGO_EMPENHO = :codigo_empenho\n"
        "   AND (C.CODIGO_EMPRESA = :codigo_empresa\n"
        "        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :codigo_empresa2))");
}

// Code search 9: the user's active cost objects; with `daConta`, only the account's own.
QString PesquisaObjetoCusto(bool daConta)
{
    // USER is the database session's user, so the list depends on the login and holds the objects
    // linked to the employee of that name. With daConta the text also has the parameter
    // :codigo_conta_contabil, and the caller must then bind it.
    return QStringLiteral(
               "SELECT /*PRG #1754*/ OC.CODIGO_OBJETO_CUSTO \"Objeto Custo\", OC.DESCRICAO \"Descrição\"\n"
               "  FROM NORVA_GER.OBJETO_CUSTO OC\n"
               " WHERE OC.Ativo = 1\n"
               "   AND OC.CODIGO_OBJETO_CUSTO IN (SELECT OF1.CODIGO_OBJETO_CUSTO FROM NORVA_GER.OBJETO_CUSTO_FUNCIONARIO OF1\n"
               "                                    JOIN NORVA_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = OF1.CODIGO_FUNCIONARIO\n"
               "                                   WHERE UPPER(FU.Username) = UPPER(USER))\n")
        + (daConta ? QStringLiteral("   AND OC.CODIGO_OBJETO_CUSTO IN (SELECT CO.CODIGO_OBJETO_CUSTO FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
                                    "                                   WHERE CO.CODIGO_CONTA_CONTABIL = :codigo_conta_contabil)\n")
                   : QString())
        + QStringLiteral("/* Filter */\n ORDER BY 2");
}

} // namespace ImportacaoDistribuicaoSQL

namespace {
namespace SQLDistribuicao = ImportacaoDistribuicaoSQL;

double CentavoDistribuicao(double v) { return RoundTo(v, -2); }

// Makes codes comparable as numbers whatever their writing: " 0010 " and "10" both give 10, and
// 12.7 is cut to 12. Empty or non-numeric text gives 0, so in the filters a row without a material
// belongs to an item without one.
int InteiroDistribuicao(const QString& texto)
{
    bool ok = false;
    const double v = texto.trimmed().toDouble(&ok);
    return ok ? static_cast<int>(v) : 0;
}
} // namespace

// Ties the distribution's table, buttons, menu and grid to their handlers. The filters, the value
// check and the account and cost object checks work only from here on, also for the rows that the
// save adds by code.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::LigaEventosDistribuicao()
{
    RxMDistribuicaoCusto.OnFilterRecord = [this](TDataSet* d, bool& a) { RxMDistribuicaoCustoFilterRecord(d, a); };
    RxMDistribuicaoCustoAux.OnFilterRecord = [this](TDataSet* d, bool& a) { RxMDistribuicaoCustoAuxFilterRecord(d, a); };
    RxMDistribuicaoCusto.BeforePost = [this](TDataSet* d) { RxMDistribuicaoCustoBeforePost(d); };
    RxMDistribuicaoCusto.AfterOpen = [this](TDataSet* d) { RxMDistribuicaoCustoAfterOpen(d); };
    // Called once by hand, because a table that is already open would not fire AfterOpen for the
    // handler just set.
    RxMDistribuicaoCustoAfterOpen(&RxMDistribuicaoCusto);
    RxMDistribuicaoCusto.FieldByName(QStringLiteral("CodigoContaContabil")).OnChange = [this](TField* f) {
        RxMDistribuicaoCustoCodigoContaContabilChange(f);
    };
    RxMDistribuicaoCusto.FieldByName(QStringLiteral("CodigoObjetoCusto")).OnChange = [this](TField* f) {
        RxMDistribuicaoCustoCodigoObjetoCustoChange(f);
    };
    BIncluirDistribuicao->OnClick = [this](TObject* s) { BIncluirDistribuicaoClick(s); };
    BExcluirDistribuicao->OnClick = [this](TObject* s) { BExcluirDistribuicaoClick(s); };
    // Positions count here: insertion is the first item and deletion the second. Both go through
    // the buttons, so menu and button do the same.
    if (PopupMenuDistribuicao && PopupMenuDistribuicao->Count() >= 2) {
        PopupMenuDistribuicao->Items(0)->OnClick = [this](TObject*) { BIncluirDistribuicao->Click(); };
        PopupMenuDistribuicao->Items(1)->OnClick = [this](TObject*) { BExcluirDistribuicao->Click(); };
    }
    TcxGridDBTableView* v = cxGridDBDistribuicaoFinanceira;
    // Gives null for a field without a column, which is why each use below tests the result before
    // touching it.
    auto coluna = [v](const char* nome) { return v->GetColumnByFieldName(QString::fromLatin1(nome)); };
    if (TcxGridColumn* c = coluna("CodigoContaContabil")) {
        c->Properties.Kind = ceButtonEdit;
        c->Properties.OnButtonClick = [this](TObject* s, int b) { cxGrid5DBCodigoContaContabilPropertiesButtonClick(s, b); };
    }
    if (TcxGridColumn* c = coluna("CodigoObjetoCusto")) {
        c->Properties.Kind = ceButtonEdit;
        c->Properties.OnButtonClick = [this](TObject* s, int b) { cxGrid5DBCodObjetoCustoPropertiesButtonClick(s, b); };
    }
    for (const char* n : {"ContaContabil", "ObjetoCusto"})
        if (TcxGridColumn* c = coluna(n)) {
            // The descriptions are written by the code fields' change handlers. Were they open to
            // typing, a description could differ from the code beside it.
            c->Options.Editing = false;
            c->Options.Focusing = false;
        }
    if (TcxGridColumn* c = coluna("Valor")) v->DataController.Summary.Add(c, skSum, QStringLiteral("###,###,###,##0.00"));
}

// ---- the table's handlers --------------------------------------------------------------------

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMDistribuicaoCustoAfterOpen(TDataSet*)
{
    // Changes how the value is shown, with thousands separators and two decimals; the stored
    // number is not rounded by it.
    RxMDistribuicaoCusto.FieldByName(QStringLiteral("Valor")).DisplayFormat(QStringLiteral(",0.00"));
}

// Decides which rows the grid shows. The test is on the material and not on id_item, so two items
// mapped to the same material show the same rows. It depends on the current row of RxMemoryData,
// and with no items the number compared is 0.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMDistribuicaoCustoFilterRecord(TDataSet* DataSet, bool& Accept)
{
    // The rows of the current item's material, compared as whole numbers.
    const int atual = RxMemoryData.IsEmpty() ? 0 : InteiroDistribuicao(TextoCampo(RxMemoryData, QStringLiteral("ProdutoPara")));
    Accept = InteiroDistribuicao(DataSet->FieldByName(QStringLiteral("ProdutoPara")).AsString()) == atual;
}

// The same test for the auxiliary table, against the material in CodigoProdutoAux and not the
// current item. That member must be set before the table is filtered.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMDistribuicaoCustoAuxFilterRecord(TDataSet* DataSet, bool& Accept)
{
    Accept = InteiroDistribuicao(DataSet->FieldByName(QStringLiteral("ProdutoPara")).AsString()) == static_cast<int>(CodigoProdutoAux);
}

// Stops a row that has an account but no value, or a value of zero. A row still without an account
// passes, and BIncluirDistribuicaoClick needs this, because it posts its new row with value 0
// before an account is chosen.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMDistribuicaoCustoBeforePost(TDataSet* DataSet)
{
    const TField& valor = DataSet->FieldByName(QStringLiteral("Valor"));
    const TField& conta = DataSet->FieldByName(QStringLiteral("CodigoContaContabil"));
    if ((valor.IsNull() || valor.AsFloat() == 0) && !conta.IsNull() && conta.AsFloat() > 0)
        throw Exception(QStringLiteral("É necessário informar o Valor! "));
}

// Checks the account each time its code is written, by typing, by the search or by the save's
// proposals, and copies its description into the row. An empty code returns early and leaves the
// description alone. An unknown one throws to whoever wrote the field.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMDistribuicaoCustoCodigoContaContabilChange(TField* Sender)
{
    if (Sender->IsNull() || Sender->AsString().trimmed().isEmpty()) return;
    auto q = std::make_unique<TQuery>(kDataBase);
    q->SQL.Text(SQLDistribuicao::ContaContabil());
    q->ParamByName(QStringLiteral("CONTA")).AsFloat(Sender->AsFloat());
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(CodigoEmpresa);
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA2")).AsFloat(CodigoEmpresa);
    q->Open();
    if (q->IsEmpty()) throw Exception(QStringLiteral("Conta Contábil não existe!"));
    RxMDistribuicaoCusto.FieldByName(QStringLiteral("ContaContabil")).AsString(TextoCampo(*q, QStringLiteral("DESCRICAO")));
}

// Does for the cost object what the handler above does for the account, but without a company
// condition.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMDistribuicaoCustoCodigoObjetoCustoChange(TField* Sender)
{
    if (Sender->IsNull() || Sender->AsString().trimmed().isEmpty()) return;
    auto q = std::make_unique<TQuery>(kDataBase);
    q->SQL.Text(SQLDistribuicao::ObjetoCusto());
    q->ParamByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).AsFloat(ValorDocumento(Sender->AsString(), 0));
    q->Open();
    if (q->IsEmpty()) throw Exception(QStringLiteral("Objeto de Custo não existe!"));
    RxMDistribuicaoCusto.FieldByName(QStringLiteral("ObjetoCusto")).AsString(TextoCampo(*q, QStringLiteral("DESCRICAO")));
}

// ---- manual rows -----------------------------------------------------------------------------

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::BIncluirDistribuicaoClick(TObject*)
{
    // Without an item there is no material to tie the row to, and the grid's filter could not
    // place it.
    if (RxMemoryData.IsEmpty()) return;
    RxMDistribuicaoCusto.Append();
    RxMDistribuicaoCusto.FieldByName(QStringLiteral("Valor")).AsFloat(0);
    RxMDistribuicaoCusto.FieldByName(QStringLiteral("id_item")).AsInteger(RxMemoryData.FieldByName(QStringLiteral("id_item")).AsInteger());
    RxMDistribuicaoCusto.FieldByName(QStringLiteral("ProdutoPara")).AsString(TextoCampo(RxMemoryData, QStringLiteral("ProdutoPara")));
    // Copied as a variant, so an empty warehouse stays null and does not become zero.
    RxMDistribuicaoCusto.FieldByName(QStringLiteral("CodigoAlmoxarifado")).Value(RxMemoryData.FieldByName(QStringLiteral("CodigoAlmoxarifado")).Value());
    // Posted at once, which the check before posting allows while the account is empty. The row is
    // then in the grid and the focus goes to its account cell.
    RxMDistribuicaoCusto.Post();
    TcxGridDBTableView* v = cxGridDBDistribuicaoFinanceira;
    if (Widget()->isVisible() && cxGrid5->CanFocus()) cxGrid5->SetFocus();
    v->Controller.FocusedColumn(v->GetColumnByFieldName(QStringLiteral("CodigoContaContabil")));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::BExcluirDistribuicaoClick(TObject*)
{
    // The table is filtered to the current item, so the row deleted is one that the grid shows.
    if (!RxMDistribuicaoCusto.IsEmpty()) RxMDistribuicaoCusto.Delete();
}

// Lets the user pick the account in a search. Without a row, or when the search gives nothing
// back, the row stays unchanged. Otherwise the write of the code sets off the account check, which
// fills the description.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid5DBCodigoContaContabilPropertiesButtonClick(TObject*, int)
{
    if (RxMDistribuicaoCusto.IsEmpty()) return;
    const QString conta = pesquisaCodigo(8);
    if (conta.isEmpty()) return;
    if (RxMDistribuicaoCusto.State() == dsBrowse) RxMDistribuicaoCusto.Edit();
    RxMDistribuicaoCusto.FieldByName(QStringLiteral("CodigoContaContabil")).AsFloat(ValorDocumento(conta, 0));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid5DBCodObjetoCustoPropertiesButtonClick(TObject*, int)
{
    if (RxMDistribuicaoCusto.IsEmpty()) return;
    const QString objeto = pesquisaCodigo(9);
    if (objeto.isEmpty()) return;
    // A row already being edited or inserted keeps its state; only one at rest has to be put in
    // edit before the write.
    if (RxMDistribuicaoCusto.State() == dsBrowse) RxMDistribuicaoCusto.Edit();
    RxMDistribuicaoCusto.FieldByName(QStringLiteral("CodigoObjetoCusto")).AsString(objeto);
}

// Opens the search for the distribution grid and returns the chosen code, or empty text when
// nothing was chosen. Type 8 looks for accounts allowed for the row's material, and every other
// type looks for cost objects.
QString TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::pesquisaCodigoDistribuicao(int tipo)
{
    // The search window is made at the first use and then kept for the next ones, with Application
    // as its owner.
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = new TF_PesquisaGlobal5(Application);
    QString sql;
    if (tipo == 8) {
        const Variant material(ValorDocumento(TextoCampo(RxMDistribuicaoCusto, QStringLiteral("ProdutoPara")), 0));
        sql = SQLDistribuicao::PesquisaConta();
        // The search text names the material once per part of its union, so the one value is bound
        // three times.
        for (const char* p : {"CODIGO_MATERIAL1", "CODIGO_MATERIAL2", "CODIGO_MATERIAL3"}) F_PesquisaGlobal5->Vincula(QString::fromLatin1(p), material);
    } else {
        auto c = std::make_unique<TQuery>(kDataBase);
        c->Name(QStringLiteral("Q_ContaContabil"));
        c->SQL.Text(SQLDistribuicao::ContaContabilObjetos());
        c->ParamByName(QStringLiteral("codigo_empenho")).AsFloat(NumeroCampo(RxMDistribuicaoCusto, QStringLiteral("CodigoContaContabil")));
        c->ParamByName(QStringLiteral("codigo_empresa")).AsFloat(CodigoEmpresa);
        c->ParamByName(QStringLiteral("codigo_empresa2")).AsFloat(CodigoEmpresa);
        c->Open();
        const bool daConta = !c->IsEmpty() && NumeroCampo(*c, QStringLiteral("POSSUI_OBJETO_CUSTO")) > 1;
        sql = SQLDistribuicao::PesquisaObjetoCusto(daConta);
        // Bound only in this case, because the text without the account's restriction does not
        // have the parameter.
        if (daConta) F_PesquisaGlobal5->Vincula(QStringLiteral("codigo_conta_contabil"), c->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value());
    }
    const Variant escolhido = F_PesquisaGlobal5->Open(sql, 1, 2, 0, pgWordSearch);
    return escolhido.IsNullOrEmpty() ? QString() : escolhido.ToString();
}

// ---- the save's proposals --------------------------------------------------------------------

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::distribuiCustoMultiCTe()
{
    // The shipper-load import's account and cost object bear the first item; an account the
    // company's register does not know stops the save with the account's check.
    if (!ImportacaoMultiCTe || RxMemoryData.IsEmpty()) return;
    // The filter would tie the table to the current item's rows while this one is being added. It
    // is left off when the method ends.
    RxMDistribuicaoCusto.Filtered(false);
    RxMemoryData.First();
    RxMDistribuicaoCusto.Append();
    try {
        // Starts at zero and gets the real value only near the end. That write must come before
        // Post, which refuses an account without a value.
        RxMDistribuicaoCusto.FieldByName(QStringLiteral("Valor")).AsFloat(0);
        RxMDistribuicaoCusto.FieldByName(QStringLiteral("id_item")).AsInteger(RxMemoryData.FieldByName(QStringLiteral("id_item")).AsInteger());
        RxMDistribuicaoCusto.FieldByName(QStringLiteral("ProdutoPara")).AsString(TextoCampo(RxMemoryData, QStringLiteral("ProdutoPara")));
        RxMDistribuicaoCusto.FieldByName(QStringLiteral("CodigoAlmoxarifado")).Value(RxMemoryData.FieldByName(QStringLiteral("CodigoAlmoxarifado")).Value());
        RxMDistribuicaoCusto.FieldByName(QStringLiteral("CodigoContaContabil")).AsFloat(MultiCte_CONTA);
        // Writing the account above already brought the register's description. The import's own
        // text is written after it and so takes its place.
        RxMDistribuicaoCusto.FieldByName(QStringLiteral("ContaContabil")).AsString(MultiCte_DESCR_CONTA_CONTABIL_MC);
        // A code of zero or less means the import named no cost object. Writing it would run the
        // search for the object and throw.
        if (ValorDocumento(MultiCte_OBJETO_CUSTO, 0) > 0)
            RxMDistribuicaoCusto.FieldByName(QStringLiteral("CodigoObjetoCusto")).AsString(MultiCte_OBJETO_CUSTO);
        RxMDistribuicaoCusto.FieldByName(QStringLiteral("ObjetoCusto")).AsString(MultiCte_DESCR_OBJETO_CUSTO_MC);
        // The value is the first item's ProdutoValor, rounded to cents, whereas
        // distribuiCustoFrete works with the net total of all items.
        RxMDistribuicaoCusto.FieldByName(QStringLiteral("Valor")).AsFloat(CentavoDistribuicao(NumeroCampo(RxMemoryData, QStringLiteral("ProdutoValor"))));
        RxMDistribuicaoCusto.Post();
    } catch (...) {
        // When a check refuses the row, it is taken out of insertion, so no half-filled row stays
        // in the table. The exception then goes on and stops the caller.
        if (RxMDistribuicaoCusto.State() != dsBrowse) RxMDistribuicaoCusto.Cancel();
        throw;
    }
}

// Proposes the distribution for a freight category. The net total of the items goes either to the
// accounts of the referenced entry invoice, in proportion, or whole to the category's freight
// account. All the rows are tied to the first item.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::distribuiCustoFrete()
{
    if (!q_CategoriaEntrada.Active() || q_CategoriaEntrada.IsEmpty() || NumeroCampo(q_CategoriaEntrada, QStringLiteral("FRETE")) != 1) return;
    if (RxMemoryData.IsEmpty()) return;
    // 1. The lines' total.
    double total = 0;
    for (RxMemoryData.First(); !RxMemoryData.Eof(); RxMemoryData.Next()) total += NumeroCampo(RxMemoryData, QStringLiteral("ProdutoValorLiquido"));
    RxMDistribuicaoCusto.Filtered(false);
    // The sum above left the table at its end. Going back to the first row is needed, because
    // linha copies the item's number, material and warehouse from the current one.
    RxMemoryData.First();
    const double objeto = NumeroCampo(q_CategoriaEntrada, QStringLiteral("OBJETO_CUSTO_FRETE"));
    // Adds one row with the given account and value. A null account is not written, so its check
    // does not run, and the row is kept with the value alone.
    auto linha = [&](const Variant& conta, double valor) {
        RxMDistribuicaoCusto.Append();
        try {
            RxMDistribuicaoCusto.FieldByName(QStringLiteral("Valor")).AsFloat(0);
            RxMDistribuicaoCusto.FieldByName(QStringLiteral("id_item")).AsInteger(RxMemoryData.FieldByName(QStringLiteral("id_item")).AsInteger());
            RxMDistribuicaoCusto.FieldByName(QStringLiteral("ProdutoPara")).AsString(TextoCampo(RxMemoryData, QStringLiteral("ProdutoPara")));
            RxMDistribuicaoCusto.FieldByName(QStringLiteral("CodigoAlmoxarifado"))
                .Value(RxMemoryData.FieldByName(QStringLiteral("CodigoAlmoxarifado")).Value());
            if (!conta.IsNull()) RxMDistribuicaoCusto.FieldByName(QStringLiteral("CodigoContaContabil")).Value(conta);
            // Formatted with no decimals and no exponent, so a long code stays a plain whole
            // number in the text field.
            if (objeto > 0) RxMDistribuicaoCusto.FieldByName(QStringLiteral("CodigoObjetoCusto")).AsString(QString::number(objeto, 'f', 0));
            RxMDistribuicaoCusto.FieldByName(QStringLiteral("Valor")).AsFloat(valor);
            RxMDistribuicaoCusto.Post();
        } catch (...) {
            // As in distribuiCustoMultiCTe, the unfinished row is cancelled before the exception
            // goes on. Rows posted earlier in the same loop are not taken back here.
            if (RxMDistribuicaoCusto.State() != dsBrowse) RxMDistribuicaoCusto.Cancel();
            throw;
        }
    };
    if (NumeroCampo(q_CategoriaEntrada, QStringLiteral("OBTER_CONTA_DOC_REFERENCIADO")) != 0) {
        // 2. The accounts of the referenced entry invoice's items, in their shares of it.
        if (RxMemoryDocRelacionados.IsEmpty() || !TextoCampo(RxMemoryDocRelacionados, QStringLiteral("tipo_doc")).startsWith(QLatin1Char('E'))) return;
        auto q = std::make_unique<TQuery>(kDataBase);
        q->SQL.Text(SQLDistribuicao::ContasDocumentoReferenciado());
        // Takes the sequence from the current referenced document, the same row whose type was
        // tested above.
        q->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat(NumeroCampo(RxMemoryDocRelacionados, QStringLiteral("sequencial_nota")));
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(CodigoEmpresa);
        q->Open();
        // One row per item of the referenced invoice, even when two items share an account. With a
        // total of 300 and a share of 25 percent the row gets 75.00. Each share is rounded to
        // cents by itself, and one that comes to zero with an account is refused by the check
        // before posting.
        for (q->First(); !q->Eof(); q->Next())
            linha(q->FieldByName(QStringLiteral("CONTA")).Value(), CentavoDistribuicao(total * NumeroCampo(*q, QStringLiteral("PERC")) / 100));
        // Ends here, so the category's own account is not charged as well, even when the
        // referenced invoice gave no rows.
        return;
    }
    // 3. The category's own freight account.
    const double empenho = NumeroCampo(q_CategoriaEntrada, QStringLiteral("EMPENHO_FRETE"));
    // The whole total goes to one row. A freight account of zero counts as not set, and an empty
    // variant is passed in its place.
    linha(empenho > 0 ? Variant(empenho) : Variant(), CentavoDistribuicao(total));
}
