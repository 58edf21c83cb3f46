/*
 * Runs the window in which one cost row of an invoice item is typed: account, cost object, asset,
 * value and work order. FormShow comes first, since it links the data sources, reads which chart
 * of accounts is in force and lays the controls out. After that a look-up button lets the user
 * pick a code, writes it into the MainTable row and calls the exit handler of the matching edit,
 * which checks the code and fills in its description, so picked and typed codes take one path.
 * Q_ContaContabil holds the current account's cost centre data and must be reloaded before cost
 * objects are listed. The balance lives in Q_Total_Custo of the item window.
 */
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/common/ContextoNotaEntrada.h"
#include "purchases/common/NotaEntradaSubDialogos.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo_Tributos_p.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo_p.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Tela.h"

TFormSlot<TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo> F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;

using namespace TributosItem;

namespace NotaEntradaItemCustoSQL {

using NotaEntradaCustoSQL::DaEmpresa;

// One row feeds two decisions of FormShow: whether the asset line is shown and which work order
// group appears. The category is reached by an inner join, so an invoice without one gives no row.
// A null equipment flag counts as 0, that is, not asked for.
QString InformarEquipamento()
{
    return QStringLiteral("SELECT /*PRG #1757*/ NVL(C.INFORMAR_EQUIPAMENTO_ITEM, 0) INFORMAR_EQUIPAMENTO, C.EXIGE_OS_MNT_APLICACAO_DIRETA,\n"
                          "       C.TIPO_OS_APLICACAO_DIRETA\n"
                          "  FROM NORVA_MAT.NOTA_ENTRADA N, NORVA_MAT.CATEGORIA_NOTA_ENTRADA C\n"
                          " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                          "   AND C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA");
}

// Searches by the internal ID_BEM and not by the CODIGO_BEM the user types, so DBEdit4Exit has to
// translate the code first.
QString ObjCusto() { return QStringLiteral("SELECT /*PRG #1757*/ CODIGO_OBJETO_CUSTO FROM NORVA_FIS.BEM WHERE ID_BEM = :ID_BEM"); }

// The invoice's references keep the commitment p to the cost accounts of the related invoices
// (1) or to the stock-expense account of the item's material's family and group (2).
QString FiltroReferenciada(double referenciada, const char* empenho, const char* empresa, bool grupoDaMatriz)
{
    // The result is a fragment that starts with AND, so it can only be added to a text that
    // already has a WHERE clause. Only the column name is put in as text; the invoice number stays
    // a parameter, which the caller must then bind. A value other than 1 or 2 returns an empty
    // string and sets no restriction.
    if (referenciada == 1)
        return QStringLiteral("   AND %1 IN (SELECT CR.CONTA FROM NORVA_FIS.CONTA_CONTABIL CR, NORVA_MAT.NOTA_ENTRADA_CUSTO NCR, NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS DR\n"
                              "               WHERE DR.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada\n"
                              "                 AND NCR.SEQUENCIAL_NOTA_ENTRADA = DR.NOTA_ENTRADA_RELACIONADA\n"
                              "                 AND CR.CODIGO_CONTA_CONTABIL = NCR.CODIGO_CONTA_CONTABIL)\n")
            .arg(QLatin1String(empenho));
    // This case needs :codigo_material and a company parameter whose name the caller chooses. With
    // empresa "empresa" and grupoDaMatriz false, the last piece becomes GC.CODIGO_EMPRESA =
    // :empresa; with true, DaEmpresa writes the company condition instead. The two-argument arg
    // call replaces both marks in one pass, so text put in for %1 is not searched again for %2.
    if (referenciada == 2)
        return QStringLiteral("   AND %1 IN (SELECT CR.CONTA FROM NORVA_FIS.CONTA_CONTABIL CR, NORVA_MAT.GRUPO_CONTA_CONTABIL GC, NORVA_MAT.MATERIAL MG\n"
                              "               WHERE MG.CODIGO_MATERIAL = :codigo_material AND GC.CODIGO_FAMILIA = MG.CODIGO_FAMILIA\n"
                              "                 AND GC.CODIGO_GRUPO = MG.CODIGO_GRUPO\n"
                              "                 AND %2\n"
                              "                 AND CR.CODIGO_CONTA_CONTABIL = GC.conta_despesa_estoque)\n")
            .arg(QLatin1String(empenho), grupoDaMatriz ? DaEmpresa("GC", empresa) : QStringLiteral("GC.CODIGO_EMPRESA = :%1").arg(QLatin1String(empresa)));
    return QString();
}

// Direct application: the account of the material's group (a), the accounts linked to the
// family and group of a group without its own (b), or every account of a group that allows all
// consumption accounts (c).
QString EmpenhosAplicacaoDireta(double referenciada, bool validacao)
{
    // The list is narrowed by the type of the commitment group, while validation narrows to the
    // single account in :empenho. Company group handling differs as well: the list passes true for
    // grupoDaMatriz, validation passes false.
    const QString tipo = validacao ? QString()
                                   : QStringLiteral("   AND EXISTS (SELECT 1 FROM NORVA_GER.GRUPO_EMPENHO GE WHERE GE.CODIGO_GRUPO_EMPENHO = P.CODIGO_GRUPO_EMPENHO\n"
                                                    "                  AND GE.TIPO IN ('D', 'I'))\n");
    // These conditions are repeated in all three branches of the union. A rule added here
    // therefore holds however the account is reached, whereas a rule added to a single branch
    // would not.
    const QString comum = QStringLiteral("   AND P.ATIVO = 1\n") + tipo + (validacao ? QStringLiteral("   AND P.CODIGO_EMPENHO = :empenho\n") : QString()) +
                          FiltroReferenciada(referenciada, "P.CODIGO_EMPENHO", "codigo_empresa", !validacao);
    // The aliases and their order are relied on elsewhere: PesquisaCusto filters on the column
    // named Descrição, and b_empenhoClick takes the second column as the account code.
    const QString colunas = QStringLiteral("SELECT /*PRG #1757*/ P.DESCRICAO \"Descrição\", P.CODIGO_EMPENHO \"Conta Contábil\"\n");
    const QString material = QStringLiteral("   AND M.CODIGO_MATERIAL = :codigo_material AND G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = M.CODIGO_GRUPO\n");
    // The flag and the null test on the group's account make the branches exclude one another for
    // a given group. In the last one no condition ties P to the group, which is how every active
    // account qualifies. UNION also drops repeated rows, so an account linked more than once to
    // the same family and group is listed once.
    return colunas + QStringLiteral("  FROM NORVA_GER.EMPENHO P, NORVA_MAT.MATERIAL M, NORVA_MAT.GRUPO G\n"
                                    " WHERE G.CODIGO_EMPENHO = P.CODIGO_EMPENHO AND G.CODIGO_EMPENHO IS NOT NULL AND NVL(G.permite_todas_contas_consumo, 0) = 0\n") +
           material + comum + QStringLiteral("UNION\n") + colunas +
           QStringLiteral("  FROM NORVA_GER.EMPENHO P, NORVA_MAT.MATERIAL M, NORVA_MAT.GRUPO G, NORVA_MAT.GRUPO_OBJETO_EMPENHO GO\n"
                          " WHERE G.CODIGO_EMPENHO IS NULL AND NVL(G.permite_todas_contas_consumo, 0) = 0\n"
                          "   AND GO.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND GO.CODIGO_GRUPO = M.CODIGO_GRUPO AND GO.CODIGO_EMPENHO = P.CODIGO_EMPENHO\n") +
           material + comum + QStringLiteral("UNION\n") + colunas +
           QStringLiteral("  FROM NORVA_GER.EMPENHO P, NORVA_MAT.MATERIAL M, NORVA_MAT.GRUPO G\n"
                          " WHERE G.permite_todas_contas_consumo = 1\n") +
           material + comum;
}

// The unified chart's accounts, as the detail window's dialog lists them; the stock-expense
// condition is the item's material's.
QString EmpenhosUnificado(double referenciada, bool validacao)
{
    // Case 2 is kept from the shared builder and handled here. With referenciada 2 the builder
    // gets 0 and the local filter gets 2; with 1 the builder gets 1 and the local filter gets 0
    // and adds nothing. The filter is appended at the very end, which works only while the shared
    // text ends inside its WHERE clause. The company parameter is :empresa in validation and
    // :codigo_empresa in the list.
    return NotaEntradaCustoSQL::EmpenhosUnificado(referenciada == 2 ? 0 : referenciada, validacao) +
           FiltroReferenciada(referenciada == 2 ? 2 : 0, "E.CODIGO_EMPENHO", validacao ? "empresa" : "codigo_empresa", !validacao);
}

// The assets in use: fleet equipment with its plate, industrial objects without one.
QString PesquisaBem()
{
    // The NULL plate gives the second branch the same three columns as the first, as a union
    // requires. The code must stay in second place, since b_equipamentoClick takes its result from
    // there. Descriptions are cut to 40 characters, so a search word beyond that point finds
    // nothing.
    return QStringLiteral("SELECT /*PRG #1757*/ SUBSTR(B.DESCRICAO, 1, 40) \"Descrição\", B.CODIGO_BEM \"Código\", EQ.NUMERO_PLACA \"Placa\"\n"
                          "  FROM NORVA_FIS.BEM B, NORVA_FRO.EQUIPAMENTO EQ\n"
                          " WHERE EQ.ID_BEM = B.ID_BEM AND EQ.ATIVO_INATIVO = 'A'\n"
                          "UNION\n"
                          "SELECT SUBSTR(B.DESCRICAO, 1, 40) \"Descrição\", B.CODIGO_BEM \"Código\", NULL \"Placa\"\n"
                          "  FROM NORVA_FIS.BEM B, NORVA_MAN.OBJETO_INDUSTRIA OI\n"
                          " WHERE OI.ID_BEM = B.ID_BEM\n"
                          " ORDER BY 1");
}

// The asset of a code among the companies of the invoice company's group: itself, its
// branches, its head office and the head office's branches.
QString BemDoGrupo()
{
    // Take head office 1 with branches 2 and 3. An invoice of 2 finds its own assets, those of 1
    // through the third condition and those of 3 through the fourth; an invoice of 1 finds those
    // of 2 and 3 through the second. One code may therefore match several assets. The final
    // ordering puts active ones first because DBEdit4Exit reads just the first row and refuses it
    // when it is inactive.
    return QStringLiteral(
        "SELECT /*PRG #1757*/ X.* FROM (\n"
        "  SELECT B.ID_BEM, B.CODIGO_BEM, B.DESCRICAO, B.CODIGO_EMPRESA, EQ.NUMERO_PLACA, EQ.ATIVO_INATIVO STATUS\n"
        "    FROM NORVA_FIS.BEM B, NORVA_FRO.EQUIPAMENTO EQ WHERE EQ.ID_BEM = B.ID_BEM\n"
        "  UNION ALL\n"
        "  SELECT B.ID_BEM, B.CODIGO_BEM, B.DESCRICAO, B.CODIGO_EMPRESA, NULL, OI.STATUS\n"
        "    FROM NORVA_FIS.BEM B, NORVA_MAN.OBJETO_INDUSTRIA OI WHERE OI.ID_BEM = B.ID_BEM) X\n"
        " WHERE X.CODIGO_BEM = :codigo_bem\n"
        "   AND (X.CODIGO_EMPRESA = :codigo_empresa\n"
        "        OR X.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA_FILIAL FROM NORVA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA = :codigo_empresa)\n"
        "        OR X.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :codigo_empresa)\n"
        "        OR X.CODIGO_EMPRESA IN (SELECT F2.CODIGO_EMPRESA_FILIAL FROM NORVA_FIS.FILIAL F, NORVA_FIS.FILIAL F2\n"
        "                                 WHERE F.CODIGO_EMPRESA_FILIAL = :codigo_empresa AND F2.CODIGO_EMPRESA = F.CODIGO_EMPRESA))\n"
        " ORDER BY CASE WHEN X.STATUS = 'A' THEN 0 ELSE 1 END");
}

QString PesquisaOrdemManutencao()
{
    // The outer join mark (+) keeps orders that have no industrial object. An order counts as open
    // while its closing date is null, and the newest come first.
    return QStringLiteral("SELECT /*PRG #1757*/ OS.SEQUENCIAL_ORDEM_SERVICO \"Ordem Serviço\", OS.DESCRICAO_ORDEM_SERVICO \"Descrição\",\n"
                          "       OS.DATA_ABERTURA \"Data Abertura\"\n"
                          "  FROM NORVA_MAN.ORDEM_SERVICO OS, NORVA_MAN.OBJETO_INDUSTRIA OI\n"
                          " WHERE OI.ID_OBJETO_INDUSTRIA(+) = OS.ID_OBJETO_INDUSTRIA\n"
                          "   AND OS.DATA_ENCERRAMENTO IS NULL\n"
                          " ORDER BY OS.DATA_ABERTURA DESC");
}

QString OrdemManutencao()
{
    // Looks the order up by number alone, without the open-order condition of the list, so an
    // order closed since it was stored still yields its description.
    return QStringLiteral("SELECT /*PRG #1757*/ OS.DESCRICAO_ORDEM_SERVICO FROM NORVA_MAN.ORDEM_SERVICO OS WHERE OS.SEQUENCIAL_ORDEM_SERVICO = :ordem");
}

// The open fleet orders of the asset's equipment.
QString OrdensFrota(bool validacao)
{
    // The chain runs from the asset's code to its ID_BEM, on to the equipment and then to the
    // orders, so :codigo_bem must be bound in both modes. Validation adds :ordem. The ordering is
    // joined on last because the optional condition must still fall inside the WHERE clause.
    return QStringLiteral("SELECT /*PRG #1757*/ OS.SEQUENCIAL_ORDEM_SERVICO \"Ordem Serviço\", OS.DATA_ABERTURA \"Data Abertura\"\n"
                          "  FROM NORVA_FRO.ORDEM_SERVICO OS, NORVA_FRO.EQUIPAMENTO EQ, NORVA_FIS.BEM B\n"
                          " WHERE B.CODIGO_BEM = :codigo_bem\n"
                          "   AND EQ.ID_BEM = B.ID_BEM\n"
                          "   AND OS.CODIGO_EQUIPAMENTO = EQ.CODIGO_EQUIPAMENTO\n"
                          "   AND OS.DATA_ENCERRAMENTO IS NULL\n") +
           (validacao ? QStringLiteral("   AND OS.SEQUENCIAL_ORDEM_SERVICO = :ordem\n") : QString()) + QStringLiteral(" ORDER BY OS.DATA_ABERTURA DESC");
}

} // namespace NotaEntradaItemCustoSQL

namespace {
// The included file supplies the string literal itself, so the form's description is compiled into
// the program. It is decoded as UTF-8 when the form is built.
const char* const kDescricaoNotaEntradaDetalheItemObjetoCusto =
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.dfm.inc"
    ;


// The shared search of the first generation over a list, with the typed word on one of its
// columns; Null when cancelled.
Variant PesquisaCusto(const QString& sql, const char* colunaBusca, int resultado, const TListaValoresSql& valores)
{
    // The search window is created on first use, belongs to Application and is reused afterwards.
    // Whatever an earlier search left in it has to be overwritten here, which is why the SQL, the
    // result column and the word search are set on each call.
    if (!F_PesquisaGlobal) F_PesquisaGlobal = new TF_PesquisaGlobal(Application);
    TQuery& q = *F_PesquisaGlobal->Query;
    q.Close();
    q.SQL.Clear();
    // Wrapping the list in a subquery lets the filter name a column by its displayed alias, even
    // when the list is a union. The alias is in double quotes, so colunaBusca must match it
    // exactly, accents and capitals included. Both sides are upper-cased: "cab" finds "Cabo" as
    // well as "CABO".
    q.SQL.Add(QStringLiteral("SELECT * FROM (") + sql + QStringLiteral(") X WHERE UPPER(X.\"") + QString::fromUtf8(colunaBusca) +
              QStringLiteral("\") LIKE '%' || UPPER(:WordSearch) || '%'"));
    // Values whose name the text doesn't contain are skipped, so a caller can pass one list that
    // covers several statements.
    for (const auto& [nome, valor] : valores)
        if (TParam* p = q.Params.FindParam(nome)) p->Value(valor);
    // The position counts from 1 as the callers use it: 2 for the code after a description, 1 for
    // the order number that leads its list.
    F_PesquisaGlobal->ResultField = resultado;
    F_PesquisaGlobal->WordSearch = true;
    return F_PesquisaGlobal->Open();
}

// Enabling and the locked look are separate arguments, so a caller must keep them in step.
// FormShow uses true with false to open an edit, and false with true to lock it.
void HabilitaCusto(TDBEdit* e, bool habilitado, bool travado)
{
    e->Enabled(habilitado);
    e->Font().Style(travado ? TFontStyles(fsBold) : TFontStyles(0));
    e->Font().Color(travado ? clNavy : clBlack);
    e->Color(travado ? clMenu : clWindow);
}
} // namespace

// The order of the steps matters: queries and data sources get their names and texts, the builder
// creates and binds the controls, and only then are handlers attached, because the control
// pointers mean nothing before they are bound.
TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo(TComponent* owner) : TF_DetailGrid2(owner)
{
    using namespace NotaEntradaItemCustoSQL;
    Q_INFORMAR_EQUIPAMENTO.Name(QStringLiteral("Q_INFORMAR_EQUIPAMENTO"));
    Q_INFORMAR_EQUIPAMENTO.SQL.Text(InformarEquipamento());
    Q_ObjCusto.Name(QStringLiteral("Q_ObjCusto"));
    Q_ObjCusto.SQL.Text(ObjCusto());
    Q_ContaContabil.Name(QStringLiteral("Q_ContaContabil"));
    Q_ContaContabil.SQL.Text(NotaEntradaDetalheSQL::ContaContabil());
    DS_Objeto_Custo_Empenho.Name(QStringLiteral("DS_Objeto_Custo_Empenho"));
    DS_Total_Custo.Name(QStringLiteral("DS_Total_Custo"));
    // The description refers to the two data sources by name, and this map turns those names into
    // the members. They have no data set yet; FormShow links them.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoNotaEntradaDetalheItemObjetoCusto),
                 QStringLiteral("purchases/items/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.dfm"),
                 {{QStringLiteral("DS_Objeto_Custo_Empenho"), &DS_Objeto_Custo_Empenho}, {QStringLiteral("DS_Total_Custo"), &DS_Total_Custo}})
        .BIND_MEMBER(Panel1).BIND_MEMBER(DBText3).BIND_MEMBER(DBText4).BIND_MEMBER(DBEdit3).BIND_MEMBER(GroupBox1).BIND_MEMBER(Label1)
        .BIND_MEMBER(DBEdit2).BIND_MEMBER(b_empenho).BIND_MEMBER(DBText2).BIND_MEMBER(Label2).BIND_MEMBER(DBEdit1).BIND_MEMBER(b_objeto_custo)
        .BIND_MEMBER(DBText1).BIND_MEMBER(Label5).BIND_MEMBER(DBEdit4).BIND_MEMBER(b_equipamento).BIND_MEMBER(DBText5).BIND_MEMBER(gpbFrotas)
        .BIND_MEMBER(edtQuantidadeComb).BIND_MEMBER(edtKMAtual).BIND_MEMBER(grpManutencaoIndustrial).BIND_MEMBER(DBEditQTOS)
        .BIND_MEMBER(DBEditNROS).BIND_MEMBER(b_pesquisaOrdemServicoFrotas).BIND_MEMBER(DBTextDescOS).BIND_MEMBER(gpOrdemServicoFrotas)
        .BIND_MEMBER(DBEdit5).BIND_MEMBER(DBEdit6).BIND_MEMBER(b_OrdemServicoFrotas).BIND_MEMBER(DBText6);
    b_empenho->OnClick = [this](TObject* s) { b_empenhoClick(s); };
    b_objeto_custo->OnClick = [this](TObject* s) { b_objeto_custoClick(s); };
    b_equipamento->OnClick = [this](TObject* s) { b_equipamentoClick(s); };
    b_pesquisaOrdemServicoFrotas->OnClick = [this](TObject* s) { b_pesquisaOrdemServicoFrotasClick(s); };
    b_OrdemServicoFrotas->OnClick = [this](TObject* s) { b_OrdemServicoFrotasClick(s); };
    DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
    DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
    DBEdit4->OnExit = [this](TObject* s) { DBEdit4Exit(s); };
    DBEditNROS->OnExit = [this](TObject* s) { DBEditNROSExit(s); };
    DBEdit6->OnExit = [this](TObject* s) { DBEdit6Exit(s); };
    // These five edits have no code to look up, so they share one handler that merely refreshes
    // the totals.
    for (TDBEdit* e : {DBEdit3, edtQuantidadeComb, edtKMAtual, DBEditQTOS, DBEdit5}) e->OnExit = [this](TObject* s) { DBEdit3Exit(s); };
    DBEdit2->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit2KeyDown(s, k, sh); };
    DBEdit1->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit1KeyDown(s, k, sh); };
    DBEdit4->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit4KeyDown(s, k, sh); };
    DBEditNROS->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEditNROSKeyDown(s, k, sh); };
    DBEdit6->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit6KeyDown(s, k, sh); };
    FirstTabField = DBEdit3;
    // Called last, when the controls, the handlers and the first tab field are all in place.
    DoCreate();
}

// Called from this body because the members are still alive here; they are destroyed as soon as it
// ends.
TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::~TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo() { BeforeDestruction(); }

// The tick is read from the item window at each call, so a change there takes effect at the next
// look-up or check. Without that window the answer is false, and the accounts are then chosen by
// the chart in force.
bool TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::AplicacaoDireta() const
{
    return F_Nota_Entrada_Detalhe_Item_Novo && F_Nota_Entrada_Detalhe_Item_Novo->cbTipoAplicacao->Checked();
}

// Returns the case number that FiltroReferenciada expects. No invoice context or no row gives 0,
// which means no restriction by references. The query belongs to the shared context and is run
// afresh at each call, so its earlier position is lost.
double NotaEntradaItemCusto::ReferenciadaDaNota()
{
    if (!ContextoDetalheEntrada()) return 0;
    TQuery& q = ContextoDetalheEntrada()->Q_VerificaNotasReferenciadas;
    q.Close();
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value(Nota().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
    q.Open();
    return q.IsEmpty() ? 0 : NumeroCampo(q, QStringLiteral("referenciada"));
}

double TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::Referenciada() { return NotaEntradaItemCusto::ReferenciadaDaNota(); }

// Closing and reopening makes the database work the sums out again. The parameters are left as the
// item window set them. B_NovoClick later reads the balance from this same query.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::Atualiza_Valores()
{
    if (!F_Nota_Entrada_Detalhe_Item_Novo) return;
    TQuery& t = F_Nota_Entrada_Detalhe_Item_Novo->Q_Total_Custo;
    t.Close();
    t.Open();
}

// Loads the account's data and makes the cost object obey it. Besides reading, it puts the row
// into edit and may replace or clear the cost object, so it is more than a check. Objetos depends
// on the query it leaves open.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::verifica_conta_contabil(double codigo_empenho)
{
    Q_ContaContabil.Close();
    Q_ContaContabil.ParamByName(QStringLiteral("codigo_empenho")).AsFloat(codigo_empenho);
    Q_ContaContabil.ParamByName(QStringLiteral("codigo_empresa")).AsFloat(NumeroNota("CODIGO_EMPRESA"));
    Q_ContaContabil.Open();
    // The test comes after the query is opened, so Q_ContaContabil is up to date even when there
    // is no row to write to.
    if (!MainTable) return;
    TQuery& t = Linha();
    if (!EmEdicao(&t)) t.Edit();
    const double centro = NumeroCampo(Q_ContaContabil, QStringLiteral("possui_centro_custo"));
    const double objetos = NumeroCampo(Q_ContaContabil, QStringLiteral("possui_objeto_custo"));
    // A cost centre with exactly one object leaves nothing to choose, so that object is filled in
    // and locked. For example, flag 1 with count 1 locks, flag 1 with count 3 leaves the choice
    // open, and flag 0 clears the object whatever the count.
    if (centro == 1 && objetos == 1) {
        t.FieldByName(QStringLiteral("codigo_objeto_custo")).Value(Q_ContaContabil.FieldByName(QStringLiteral("codigo_objeto_custo")).Value());
        t.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).Value(Q_ContaContabil.FieldByName(QStringLiteral("descricao")).Value());
        b_objeto_custo->Enabled(false);
        DBEdit1->ReadOnly(true);
    } else if (centro == 1) {
        // The object already in the row is kept here; DBEdit1Exit decides whether it is valid.
        b_objeto_custo->Enabled(true);
        DBEdit1->ReadOnly(false);
    } else {
        // An account without a cost centre can't carry an object, so one left over from a previous
        // account is removed along with its description.
        t.FieldByName(QStringLiteral("codigo_objeto_custo")).Clear();
        t.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).Clear();
        b_objeto_custo->Enabled(false);
        DBEdit1->ReadOnly(true);
    }
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::FormShow(TObject* Sender)
{
    // The item window must exist by now: it is dereferenced without a test and supplies the
    // totals, the item's fields and the fuel check.
    TF_Nota_Entrada_Detalhe_Item_Novo& janela = *F_Nota_Entrada_Detalhe_Item_Novo;
    DS_Objeto_Custo_Empenho.DataSet(MainTable);
    DS_Total_Custo.DataSet(&janela.Q_Total_Custo);
    TQuery& t = Linha();
    // The chart of accounts and the value as shown.
    const Variant unificado = LeConfiguracao(QStringLiteral("plano_contas_unificado"));
    // A missing or empty setting counts as 0, the separate chart. The field steers the account and
    // cost object handlers, so it must be read before any of them runs.
    plano_contas_unificado = unificado.IsNullOrEmpty() ? 0 : unificado.ToInt();
    // The value is saved before the user can alter it; a blank edit counts as 0.
    janela.ValorAntigo = DBEdit3->Text().trimmed().isEmpty() ? 0 : NumeroCampo(t, QStringLiteral("Valor"));
    FirstTabField = DBEdit3;
    TF_DetailGrid2::FormShow(Sender);
    Atualiza_Valores();
    Label1->Caption(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    // Whether the invoice asks for equipment.
    Q_INFORMAR_EQUIPAMENTO.Close();
    Q_INFORMAR_EQUIPAMENTO.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value(t.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
    Q_INFORMAR_EQUIPAMENTO.Open();
    const bool equipamento = NumeroCampo(Q_INFORMAR_EQUIPAMENTO, QStringLiteral("INFORMAR_EQUIPAMENTO")) == 1;
    // Hiding the asset controls goes together with the layout and tab order below, so a new
    // control on this line has to be added to each of these lists.
    for (TControl* c : std::initializer_list<TControl*>{Label5, DBEdit4, b_equipamento, DBText5}) c->Visible(equipamento);
    // The asset line first, then the cost object; without it the cost object takes its place.
    const int linhaBem = 78, linhaObjeto = 48;
    // With equipment the asset line stands at 48 and the cost object at 78. Without it the cost
    // object moves up to 48, where the asset controls also sit but are hidden.
    for (TControl* c : std::initializer_list<TControl*>{Label2, DBEdit1, b_objeto_custo, DBText1}) c->Top(equipamento ? linhaBem : linhaObjeto);
    for (TControl* c : std::initializer_list<TControl*>{Label5, DBEdit4, b_equipamento, DBText5}) c->Top(linhaObjeto);
    // The tab order follows the layout, so the asset is reached before the cost object it fills
    // in.
    DBEdit4->TabOrder(equipamento ? 1 : 2);
    DBEdit1->TabOrder(equipamento ? 2 : 1);
    // The account of a stored row under the unified chart.
    if (t.State() == dsEdit && plano_contas_unificado == 1) verifica_conta_contabil(NumeroCampo(t, QStringLiteral("codigo_empenho")));
    // The fleet group for a fuel on equipment.
    const bool frota = janela.MaterialFamiliaCombustivel() && equipamento;
    // Both conditions are needed, since fuel quantity and distance make sense only for a piece of
    // equipment. The window grows from 330 to 380 to make room for the group.
    gpbFrotas->Visible(frota);
    Height(frota ? 380 : 330);
    // The look-ups and edits open.
    for (TControl* b : std::initializer_list<TControl*>{b_empenho, b_objeto_custo, b_equipamento}) b->Enabled(true);
    // Every showing starts from the open state, because an earlier showing may have locked these
    // edits for a row that came from a trip expense.
    for (TDBEdit* e : {DBEdit2, DBEdit1, DBEdit4, DBEdit3, edtQuantidadeComb, edtKMAtual}) HabilitaCusto(e, true, false);
    // The maintenance order the category asks for.
    grpManutencaoIndustrial->Visible(false);
    gpOrdemServicoFrotas->Visible(false);
    // Both groups were hidden just above, so a category that asks for no order, or has a type
    // other than M or F, shows neither.
    if (NumeroCampo(Q_INFORMAR_EQUIPAMENTO, QStringLiteral("EXIGE_OS_MNT_APLICACAO_DIRETA")) == 1) {
        const QString tipo = TextoCampo(Q_INFORMAR_EQUIPAMENTO, QStringLiteral("TIPO_OS_APLICACAO_DIRETA"));
        if (tipo == QLatin1String("M")) {
            grpManutencaoIndustrial->Visible(true);
            // Only a new row gets a suggested order; a stored row keeps the one it was saved with.
            if (t.State() == dsInsert) {
                TQuery& os = janela.Q_VerificaOrdemServicoIndustrial;
                os.Close();
                os.ParamByName(QStringLiteral("sequencial_nota_entrada")).Value(t.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
                os.ParamByName(QStringLiteral("sequencial_ordem_servico")).AsFloat(0);
                os.Open();
                if (!os.IsEmpty()) {
                    // The suggestion assumes the whole converted quantity of the item goes to this
                    // order, and the user can still change it.
                    t.FieldByName(QStringLiteral("QUANTIDADE_OS_MANUTENCAO")).AsFloat(janela.NumeroItem("QUANTIDADE_CONVERSAO"));
                    os.First();
                    t.FieldByName(QStringLiteral("NUM_OS_MANUTENCAO_INDUSTRIAL")).Value(os.FieldByName(QStringLiteral("SEQUENCIAL_ORDEM_SERVICO")).Value());
                    // Calling the exit handler fetches the description. It also clears the number
                    // if the order can't be found.
                    DBEditNROSExit(DBEditNROS);
                }
            }
        } else if (tipo == QLatin1String("F")) {
            gpOrdemServicoFrotas->Visible(true);
        }
    }
    // A row an expense was turned into keeps its destination.
    if (janela.Q_Viagem_Despesa.Active() && !janela.Q_Viagem_Despesa.IsEmpty()) {
        // Runs after the edits were opened above; in the reverse order the lock would be undone.
        for (TControl* b : std::initializer_list<TControl*>{b_empenho, b_objeto_custo, b_equipamento}) b->Enabled(false);
        for (TDBEdit* e : {DBEdit2, DBEdit1, DBEdit4, DBEdit3, edtQuantidadeComb, edtKMAtual}) HabilitaCusto(e, false, true);
    }
    // The commitment's description.
    DBEdit2Exit(DBEdit2);
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::B_NovoClick(TObject* Sender)
{
    if (F_Nota_Entrada_Detalhe_Item_Novo) {
        TQuery& saldo = F_Nota_Entrada_Detalhe_Item_Novo->Q_Total_Custo;
        // Both tests are needed. An item of 100 with 100 distributed has 0 left and is refused,
        // while one with 0 left and nothing distributed yet, such as an item without a value, may
        // still get its first row.
        if (NumeroCampo(saldo, QStringLiteral("a_distribuir")) == 0 && NumeroCampo(saldo, QStringLiteral("valor_distribuido")) > 0)
            Recusa(QStringLiteral("Não há mais Saldo a ser Distribuído!!!"), mtWarning);
    }
    TF_DetailGrid2::B_NovoClick(Sender);
}

// ---- commitment or account -------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_empenhoClick(TObject*)
{
    using namespace NotaEntradaItemCustoSQL;
    FocaSeVisivel(DBEdit2);
    const double referenciada = Referenciada();
    QString sql;
    const char* busca = "Descrição";
    // Direct application takes precedence over the kind of chart. The separate chart comes last
    // and takes no account of the references. DBEdit2Exit repeats this order of tests, so the two
    // must change together or the list would offer accounts that the check refuses.
    if (AplicacaoDireta())
        sql = EmpenhosAplicacaoDireta(referenciada, false);
    else if (plano_contas_unificado != 0)
        sql = EmpenhosUnificado(referenciada, false);
    else
        sql = NotaEntradaCustoSQL::EmpenhosSeparado(false);
    // One list serves all the statements, which is why the company appears under two names;
    // PesquisaCusto binds those the chosen text contains.
    const TListaValoresSql valores = {{QStringLiteral("codigo_empresa"), Variant(NumeroNota("CODIGO_EMPRESA"))},
                                      {QStringLiteral("empresa"), Variant(NumeroNota("CODIGO_EMPRESA"))},
                                      {QStringLiteral("codigo_material"), Variant(F_Nota_Entrada_Detalhe_Item_Novo->NumeroItem("CODIGO_MATERIAL"))},
                                      {QStringLiteral("sequencial_nota_entrada"), Variant(NumeroNota("SEQUENCIAL_NOTA_ENTRADA"))}};
    const Variant escolhido = PesquisaCusto(sql, busca, 2, valores);
    if (escolhido.IsNullOrEmpty()) return;
    if (!EmEdicao(MainTable)) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("codigo_empenho")).Value(escolhido);
    // Setting the field in code doesn't count as leaving the edit, so the check and the
    // description have to be asked for here.
    DBEdit2Exit(DBEdit2);
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit2Exit(TObject*)
{
    using namespace NotaEntradaItemCustoSQL;
    // A hidden or disabled edit is not checked, and a blank one is accepted here without a
    // message.
    if (!DBEdit2->CanFocus() || DBEdit2->Text().trimmed().isEmpty() || !MainTable) return;
    TQuery& t = Linha();
    const double empenho = NumeroCampo(t, QStringLiteral("CODIGO_EMPENHO"));
    // Done on each exit so that the cost object controls and Q_ContaContabil match the account now
    // in the row.
    if (plano_contas_unificado == 1) verifica_conta_contabil(empenho);
    const double referenciada = Referenciada();
    QString sql, mensagem;
    // The statement and its message are chosen together, because each rule gives the user
    // different things to verify.
    if (AplicacaoDireta()) {
        sql = EmpenhosAplicacaoDireta(referenciada, true);
        mensagem = QStringLiteral("Esta conta contábil pode não estar cadastrada, pode não estar ativa ou pode não estar no grupo famila deste material! Verifique "
                                  "o cadastro de Conta Contábil!");
    } else if (plano_contas_unificado != 0) {
        sql = EmpenhosUnificado(referenciada, true);
        mensagem = QStringLiteral("Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como visível para o módulo financeiro! "
                                  "Verifique o cadastro de Conta Contábil!");
    } else {
        sql = NotaEntradaCustoSQL::EmpenhosSeparado(true);
        mensagem = QStringLiteral("Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não ser um empenho "
                                  "financeiro! Verifique no cadastro de empenho!");
    }
    // The SQL is passed along with the values because the three texts name different parameters.
    auto e = Consulta(sql, NotaEntradaSubDialogos::ValoresNomeados(sql, {{QStringLiteral("empenho"), Variant(empenho)},
                                          {QStringLiteral("empresa"), Variant(NumeroNota("CODIGO_EMPRESA"))},
                                          {QStringLiteral("codigo_empresa"), Variant(NumeroNota("CODIGO_EMPRESA"))},
                                          {QStringLiteral("codigo_material"), Variant(F_Nota_Entrada_Detalhe_Item_Novo->NumeroItem("CODIGO_MATERIAL"))},
                                          {QStringLiteral("sequencial_nota_entrada"), Variant(NumeroNota("SEQUENCIAL_NOTA_ENTRADA"))}}));
    // The lines below rely on Recusa not returning: a refused account must not receive a
    // description.
    if (e->IsEmpty()) Recusa(mensagem, mtWarning, DBEdit2);
    if (!EmEdicao(&t)) t.Edit();
    // The description is read by code from the commitment table itself, so it comes from the same
    // place whichever rule accepted the account.
    t.FieldByName(QStringLiteral("DESCRICAO_EMPENHO"))
        .Value(BuscaValor(QStringLiteral("NORVA_GER.EMPENHO"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_EMPENHO"), QString(), Variant(empenho)));
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit2KeyDown(TObject*, Word& Key, TShiftState) { NotaEntradaSubDialogos::F3(Key, b_empenho); }

// ---- cost object ---------------------------------------------------------------------------------------

namespace {
// Keeps a text together with the values selected for it; bound to another text, the values could
// miss a parameter.
struct ListaObjetos {
    QString sql;
    TListaValoresSql valores;
};
} // namespace

// Builds the cost object statement for both the list and the check, so they follow the same choice
// of rules. The caller must have made sure that MainTable exists and, under the unified chart,
// that Q_ContaContabil was reloaded for the current account.
static ListaObjetos Objetos(TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo& d, bool validacao)
{
    const bool unificado = d.plano_contas_unificado == 1;
    // Restricts the objects to those of the account only when it has more than one. A count of 3
    // sets daConta and supplies the account's code; a count of 0 or 1 leaves the restriction out
    // and the code null.
    const bool daConta = unificado && !d.Q_ContaContabil.IsEmpty() && NumeroCampo(d.Q_ContaContabil, QStringLiteral("possui_objeto_custo")) > 1;
    ListaObjetos l;
    l.sql = NotaEntradaCustoSQL::ObjetosCusto(unificado, daConta, validacao);
    TQuery& t = *d.MainTable;
    l.valores = NotaEntradaSubDialogos::ValoresNomeados(l.sql, {{QStringLiteral("objeto_custo"), t.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value()},
                                 {QStringLiteral("Codigo_Empenho"), t.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value()},
                                 {QStringLiteral("Codigo_Empresa"), Variant(NumeroNota("CODIGO_EMPRESA"))},
                                 {QStringLiteral("codigo_conta"), daConta ? d.Q_ContaContabil.FieldByName(QStringLiteral("codigo_conta_contabil")).Value() : Variant(Null)}});
    return l;
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_objeto_custoClick(TObject*)
{
    if (!MainTable) return;
    // Must come before Objetos, which reads the count of objects from the query this call opens.
    if (plano_contas_unificado == 1) verifica_conta_contabil(NumeroCampo(Linha(), QStringLiteral("CODIGO_EMPENHO")));
    const ListaObjetos l = Objetos(*this, false);
    const Variant escolhido = PesquisaCusto(l.sql, "Descrição", 2, l.valores);
    if (escolhido.IsNullOrEmpty()) return;
    if (!EmEdicao(MainTable)) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("codigo_objeto_custo")).Value(escolhido);
    DBEdit1Exit(DBEdit1);
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit1Exit(TObject*)
{
    if (!DBEdit1->CanFocus() || DBEdit1->Text().trimmed().isEmpty() || !MainTable) return;
    TQuery& t = Linha();
    // Under the unified chart this may itself fill in or clear the object, so the values for the
    // check are gathered only afterwards.
    if (plano_contas_unificado == 1) verifica_conta_contabil(NumeroCampo(t, QStringLiteral("CODIGO_EMPENHO")));
    const ListaObjetos l = Objetos(*this, true);
    auto o = Consulta(l.sql, l.valores);
    // An object that is found but inactive is refused like one that is missing. When the account
    // has locked DBEdit1 the user can't correct it there, so the focus goes to the asset instead.
    if (o->IsEmpty() || NumeroCampo(*o, QStringLiteral("Ativo")) != 1)
        Recusa(QStringLiteral("Objeto Custo não cadastrado ou não permitido para o usuário ou não está Ativo!"), mtWarning,
               DBEdit1->ReadOnly() ? DBEdit4 : DBEdit1);
    if (!EmEdicao(&t)) t.Edit();
    t.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"))
        .Value(BuscaValor(QStringLiteral("NORVA_GER.OBJETO_CUSTO"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_OBJETO_CUSTO"), QString(),
                          t.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value()));
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit1KeyDown(TObject*, Word& Key, TShiftState)
{
    NotaEntradaSubDialogos::F3(Key, b_objeto_custo);
}

// ---- asset ---------------------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_equipamentoClick(TObject*)
{
    // The list takes no parameters, so the value list is empty; assets of every company are
    // offered, and DBEdit4Exit then checks the company group.
    const Variant escolhido = PesquisaCusto(NotaEntradaItemCustoSQL::PesquisaBem(), "Descrição", 2, {});
    if (escolhido.IsNullOrEmpty() || !MainTable) return;
    if (!EmEdicao(MainTable)) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("CODIGO_BEM")).Value(escolhido);
    DBEdit4Exit(DBEdit4);
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit4Exit(TObject*)
{
    // The test is on the field being null and not on the text, so a code of 0 goes on.
    if (!DBEdit4->CanFocus() || !MainTable || Linha().FieldByName(QStringLiteral("CODIGO_BEM")).IsNull()) return;
    TQuery& t = Linha();
    if (!EmEdicao(&t)) t.Edit();
    const double codigo = NumeroCampo(t, QStringLiteral("CODIGO_BEM"));
    // A code of 0 skips the search and keeps the id at 0, so the cost object query below still has
    // a value to bind.
    Variant bem = Variant(0.0);
    // The asset must belong to the company's group.
    if (codigo != 0) {
        auto b = Consulta(NotaEntradaItemCustoSQL::BemDoGrupo(), {{"codigo_bem", Variant(codigo)}, {"codigo_empresa", Variant(NumeroNota("CODIGO_EMPRESA"))}});
        // An asset that can't be found and one that is inactive get separate messages. Since the
        // query puts active assets first, an inactive first row means that no asset with this code
        // in the group is active.
        if (b->IsEmpty()) Recusa(QStringLiteral("ATENÇÃO: O Bem não foi localizado !"), mtError, DBEdit4);
        if (TextoCampo(*b, QStringLiteral("STATUS")) != QLatin1String("A")) Recusa(QStringLiteral("ATENÇÃO: O Bem encontra-se Inativo no sistema. Verifique!"), mtError, DBEdit4);
        t.FieldByName(QStringLiteral("DESCRICAO_BEM")).Value(b->FieldByName(QStringLiteral("DESCRICAO")).Value());
        bem = b->FieldByName(QStringLiteral("ID_BEM")).Value();
    }
    // The asset's cost object.
    Q_ObjCusto.Close();
    Q_ObjCusto.ParamByName(QStringLiteral("ID_BEM")).Value(bem);
    Q_ObjCusto.Open();
    // A read-only DBEdit1 means the account has already settled the cost object, and the asset
    // must not override it. Otherwise the asset's object replaces the one in the row and goes
    // through the same check as a typed one.
    if (!DBEdit1->ReadOnly()) {
        t.FieldByName(QStringLiteral("codigo_objeto_custo")).Value(Q_ObjCusto.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value());
        DBEdit1Exit(DBEdit1);
    }
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit4KeyDown(TObject*, Word& Key, TShiftState) { NotaEntradaSubDialogos::F3(Key, b_equipamento); }

// Shared by several edits, so it works from the sender. The cast gives null for a sender that
// isn't a window control, and the totals are then left alone.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit3Exit(TObject* Sender)
{
    auto* e = dynamic_cast<TWinControl*>(Sender);
    if (e && e->CanFocus()) Atualiza_Valores();
}

// ---- work orders -----------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_pesquisaOrdemServicoFrotasClick(TObject*)
{
    // The number is both the search column and the result. The match is on part of the number:
    // typing 25 also finds 1250.
    const Variant escolhida = PesquisaCusto(NotaEntradaItemCustoSQL::PesquisaOrdemManutencao(), "Ordem Serviço", 1, {});
    if (escolhida.IsNullOrEmpty() || !MainTable) return;
    if (!EmEdicao(MainTable)) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("NUM_OS_MANUTENCAO_INDUSTRIAL")).Value(escolhida);
    FocaSeVisivel(DBEditNROS);
    DBEditNROSExit(DBEditNROS);
}

// Unlike the other code checks, an unknown order brings no refusal: the number and its description
// are cleared and the user can go on. FormShow relies on this when it suggests an order. A blank
// number takes the same path, as there is no early exit for it.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEditNROSExit(TObject*)
{
    if (!MainTable) return;
    TQuery& t = Linha();
    if (!EmEdicao(&t)) t.Edit();
    auto os = Consulta(NotaEntradaItemCustoSQL::OrdemManutencao(), {{"ordem", Variant(NumeroCampo(t, QStringLiteral("NUM_OS_MANUTENCAO_INDUSTRIAL")))}});
    if (os->IsEmpty()) {
        t.FieldByName(QStringLiteral("DESC_ORDEM_SERVICO")).Clear();
        t.FieldByName(QStringLiteral("NUM_OS_MANUTENCAO_INDUSTRIAL")).Clear();
        return;
    }
    t.FieldByName(QStringLiteral("DESC_ORDEM_SERVICO")).Value(os->FieldByName(QStringLiteral("DESCRICAO_ORDEM_SERVICO")).Value());
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEditNROSKeyDown(TObject*, Word& Key, TShiftState)
{
    NotaEntradaSubDialogos::F3(Key, b_pesquisaOrdemServicoFrotas);
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_OrdemServicoFrotasClick(TObject*)
{
    if (!MainTable) return;
    // The list is limited to the asset's equipment, so without an asset it has nothing to search
    // by.
    if (Linha().FieldByName(QStringLiteral("CODIGO_BEM")).AsString().trimmed().isEmpty())
        Recusa(QStringLiteral("É Necessário Infromar o Bem!"), mtWarning, DBEdit4);
    const Variant escolhida =
        PesquisaCusto(NotaEntradaItemCustoSQL::OrdensFrota(false), "Ordem Serviço", 1, {{QStringLiteral("codigo_bem"), Linha().FieldByName(QStringLiteral("CODIGO_BEM")).Value()}});
    if (escolhida.IsNullOrEmpty()) return;
    if (!EmEdicao(MainTable)) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("NUM_OS_FROTAS")).Value(escolhida);
    DBEdit6Exit(DBEdit6);
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit6Exit(TObject*)
{
    if (!MainTable) return;
    TQuery& t = Linha();
    // A blank or zero order returns before the asset is asked for, so a row without an order needs
    // no asset at this point.
    if (NumeroCampo(t, QStringLiteral("NUM_OS_FROTAS")) == 0) return;
    if (t.FieldByName(QStringLiteral("CODIGO_BEM")).AsString().trimmed().isEmpty()) Recusa(QStringLiteral("É Necessário Infromar o Bem!"), mtWarning, DBEdit4);
    // The same statement as the list with the number added, so a typed order must also be open and
    // belong to this asset's equipment.
    auto os = Consulta(NotaEntradaItemCustoSQL::OrdensFrota(true),
                       {{"codigo_bem", t.FieldByName(QStringLiteral("CODIGO_BEM")).Value()}, {"ordem", t.FieldByName(QStringLiteral("NUM_OS_FROTAS")).Value()}});
    // The row must be in edit before either outcome, since both write to it. The number is cleared
    // ahead of the refusal because nothing after Recusa would run, and the bad number would stay
    // in the row.
    if (!EmEdicao(&t)) t.Edit();
    if (os->IsEmpty()) {
        t.FieldByName(QStringLiteral("NUM_OS_FROTAS")).Clear();
        Recusa(QStringLiteral("ATENÇÃO! Ordem de Serviço não localizado. Por favor verifique."), mtWarning, DBEdit6);
    }
    // Fleet orders show their opening date, as day/month/year text, in the field where maintenance
    // orders show their description. The date is read by its displayed alias, so renaming that
    // column in OrdensFrota would break this line.
    t.FieldByName(QStringLiteral("DESC_ORDEM_SERVICO")).AsString(FormatDateTime(QStringLiteral("dd/mm/yyyy"), os->FieldByName(QStringLiteral("Data Abertura")).AsDateTime()));
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit6KeyDown(TObject*, Word& Key, TShiftState) { NotaEntradaSubDialogos::F3(Key, b_OrdemServicoFrotas); }
