/*
 * Lists a supplier's trip expenses that have no cost-distribution row yet, lets the user search
 * and mark them, and turns the marked ones into such rows. Q_ViagemDespesa works with cached
 * updates, so marks and links live in memory until btnGravarClick has inserted the distribution
 * rows and applies the links. A search goes from btnLocalizarClick through ConverteValorPesquisa
 * and Predicado to AplicaFiltro, which rebuilds the statement and reopens the query. Predicado
 * must run before AplicaFiltro, because it leaves in valorPesquisa_ the value bound there. A mark
 * posted by the user fires AfterPost, which recounts the total in lblTotal.
 */
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"
#include "framework/bases/C_FiltroGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo_p.h"
#include "shell/routines/U_NORVA_Consulta.h"

TFormSlot<TF_Nota_Entrada_Detalhe_Item_Despesa_Novo> F_Nota_Entrada_Detalhe_Item_Despesa_Novo;

namespace NotaEntradaItemSQL {

// The supplier's expenses that are not charged yet and whose account is the company's.
QString ViagemDespesaFornecedor()
{
    // The outer joins keep an expense that has no vehicle or cost object, while the plain join on
    // the account drops one without a matching account. The constant 0 gives the grid a
    // SELECIONADO column that no table stores, so a fresh read starts unmarked. Once the link
    // column is filled, the last condition leaves the expense out.
    return QStringLiteral(
        "SELECT /*PRG #1757*/ D.ID_CTE_VIAGEM, D.ID_CTE_VIAGEM_DESPESA, D.ID_OBJETO_CUSTO_ITEM_ENTRADA, D.QUANTIDADE, D.DESPESA_VALOR,\n"
        "       D.ID_BEM, B.DESCRICAO descricao_bem, D.CODIGO_CONTA_CONTABIL, CC.CONTA CONTA_CONTABIL, CC.DESCRICAO descricao_conta,\n"
        "       D.CODIGO_OBJETO_CUSTO, OC.DESCRICAO descricao_obj_custo, 0 SELECIONADO\n"
        "  FROM NORVA_FIS.CTE_VIAGEM_DESPESA D, NORVA_FIS.BEM B, NORVA_FIS.CONTA_CONTABIL CC, NORVA_GER.OBJETO_CUSTO OC\n"
        " WHERE B.ID_BEM(+) = D.ID_BEM\n"
        "   AND CC.CODIGO_CONTA_CONTABIL = D.CODIGO_CONTA_CONTABIL\n"
        "   AND OC.CODIGO_OBJETO_CUSTO(+) = D.CODIGO_OBJETO_CUSTO\n"
        "   AND D.CODIGO_FORNECEDOR = :codigo_fornecedor\n"
        "   AND CC.CODIGO_EMPRESA = :codigo_empresa\n"
        "   AND D.ID_OBJETO_CUSTO_ITEM_ENTRADA IS NULL");
}

QString ViagemDespesaVinculo()
{
    // Writes the link alone: SELECIONADO changes in memory too, but it has no place here and so
    // never reaches the table. The row is found by its key as it was read.
    return QStringLiteral("UPDATE norva_fis.cte_viagem_despesa d\n"
                          "   SET d.id_objeto_custo_item_entrada = :id_objeto_custo_item_entrada\n"
                          " WHERE d.id_cte_viagem_despesa = :old_id_cte_viagem_despesa");
}

// btnGravarClick supplies a value for each of these nine names; a column added here needs its pair
// there.
QString DistribuicaoDespesa()
{
    return QStringLiteral(
        "INSERT INTO NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO,\n"
        "  VALOR, ID_BEM, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_COMBUSTIVEL)\n"
        "VALUES (:ID_OBJETO_CUSTO_ITEM_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_OBJETO_CUSTO, :CODIGO_EMPENHO, :VALOR, :ID_BEM, :CODIGO_MATERIAL,\n"
        "  :CODIGO_ALMOXARIFADO, :QUANTIDADE_COMBUSTIVEL)");
}

} // namespace NotaEntradaItemSQL

namespace {
const char* const kDescricaoNotaEntradaDetalheItemDespesa =
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Despesa_Novo.dfm.inc"
    ;
} // namespace

// The order counts: queries and data source are ready before the builder reads the description,
// the builder fills the control pointers, and the grid setup and handlers then use them. Grid code
// moved above the builder would dereference a null grdClientes.
TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::TF_Nota_Entrada_Detalhe_Item_Despesa_Novo(TComponent* owner) : TF_EntryGrid2(owner)
{
    using namespace NotaEntradaItemSQL;
    Name(QStringLiteral("F_Nota_Entrada_Detalhe_Item_Despesa_Novo"));
    Q_ViagemDespesa.Name(QStringLiteral("Q_ViagemDespesa"));
    Q_ViagemDespesa.SQL.Text(ViagemDespesaFornecedor());
    // Parameters are derived from the SQL text, so this has to follow the line that sets it.
    Q_ViagemDespesa.ParamByName(QStringLiteral("codigo_fornecedor")).DataType(ftFloat);
    Q_ViagemDespesa.ParamByName(QStringLiteral("codigo_empresa")).DataType(ftFloat);
    Upd_ViagemDespesa.Name(QStringLiteral("Upd_ViagemDespesa"));
    Upd_ViagemDespesa.ModifySQL.Text(ViagemDespesaVinculo());
    // With cached updates a Post changes the row in memory and sends nothing. Upd_ViagemDespesa
    // supplies the statement for the moment btnGravarClick applies the changes.
    Q_ViagemDespesa.CachedUpdates(true);
    Q_ViagemDespesa.UpdateObject(&Upd_ViagemDespesa);
    Q_ViagemDespesa.AfterOpen = [this](TDataSet* d) { Q_ViagemDespesaAfterOpen(d); };
    // A mark ends in a Post, so the total is recounted from here. The recount and btnGravarClick
    // take this handler off for a while and must put it back.
    Q_ViagemDespesa.AfterPost = [this](TDataSet*) { ds_ViagemDespesaUpdateData(&ds_ViagemDespesa); };
    ds_ViagemDespesa.Name(QStringLiteral("ds_ViagemDespesa"));
    ds_ViagemDespesa.DataSet(&Q_ViagemDespesa);
    TFormBuilder(*this, QString::fromUtf8(kDescricaoNotaEntradaDetalheItemDespesa), QStringLiteral("purchases/items/U_Nota_Entrada_Detalhe_Item_Despesa_Novo.dfm"),
                 {{QStringLiteral("ds_ViagemDespesa"), &ds_ViagemDespesa}})
        .BIND_MEMBER(btnGravar).BIND_MEMBER(btnLocalizar).BIND_MEMBER(ComboCampo).BIND_MEMBER(ComboBox2).BIND_MEMBER(edPesquisa)
        .BIND_MEMBER(cxGrid1).BIND_MEMBER(grdClientes).BIND_MEMBER(lblTotal).BIND_MEMBER(btnMarcarTodosImportar)
        .BIND_MEMBER(btnDesmarcarTodosImportar).BIND_MEMBER(btnInverterTodosImportar);
    // The bands and their columns: the mark and the trip, the vehicle, the account, the cost
    // object and the value.
    TcxGridDBBandedTableView& v = *grdClientes;
    // A braced list is evaluated from left to right, so the bands appear in this order.
    // Coluna::banda is a position in this array: 3 leads to the index of "Objeto de Custo".
    const int bandas[] = {v.AddBand(QString())->Index, v.AddBand(QStringLiteral("Veículo"))->Index, v.AddBand(QStringLiteral("Conta contábil"))->Index,
                          v.AddBand(QStringLiteral("Objeto de Custo"))->Index, v.AddBand(QString())->Index};
    struct Coluna {
        const char* nome;
        const char* campo;
        const char* titulo;
        int banda;
        int largura;
    };
    // The captions must stay distinct: btnLocalizarClick finds the field through its caption, and
    // of two equal ones the later column would win.
    const Coluna colunas[] = {{"grdClientesSELECIONADO", "SELECIONADO", "Selecionado", 0, 70},
                              {"grdClientesID_CTE_VIAGEM", "ID_CTE_VIAGEM", "Viagem", 0, 70},
                              {"grdClientesID_BEM", "ID_BEM", "Cód. Veiculo", 1, 80},
                              {"grdClientesDESCRICAO_BEM", "DESCRICAO_BEM", "Descrição Veiculo", 1, 150},
                              {"grdClientesCONTA_CONTABIL", "CONTA_CONTABIL", "Conta", 2, 80},
                              {"grdClientesDESCRICAO_CONTA", "DESCRICAO_CONTA", "Descrição Conta", 2, 150},
                              {"grdClientesCODIGO_OBJETO_CUSTO", "CODIGO_OBJETO_CUSTO", "Cód. Obj. Custo", 3, 90},
                              {"grdClientesDESCRICAO_OBJ_CUSTO", "DESCRICAO_OBJ_CUSTO", "Descrição Objeto Custo", 3, 150},
                              {"grdClientesDESPESA_VALOR", "DESPESA_VALOR", "Valor Despesa", 4, 90}};
    for (const Coluna& c : colunas) {
        TcxGridColumn* col = v.CreateColumn(QLatin1String(c.nome), QLatin1String(c.campo), QString::fromUtf8(c.titulo), c.largura);
        col->Position.BandIndex = bandas[c.banda];
        col->Options.Editing = QLatin1String(c.campo) == QLatin1String("SELECIONADO");
    }
    TcxGridColumn* marca = v.GetColumnByFieldName(QStringLiteral("SELECIONADO"));
    marca->Properties.Kind = ceCheckBox;
    marca->Properties.ValueChecked = Variant(1);
    marca->Properties.ValueUnchecked = Variant(0);
    // The click posts the row at once instead of waiting for the user to leave it, which keeps
    // lblTotal in step with the check boxes.
    marca->Properties.ImmediatePost = true;
    // This footer adds up the listed rows, marked or not; the marked ones are summed apart, in
    // lblTotal.
    v.DataController.Summary.Add(v.GetColumnByFieldName(QStringLiteral("DESPESA_VALOR")), skSum, QStringLiteral(" ,0.00;- ,0.00"));
    v.OptionsData.Inserting = false;
    v.OptionsData.Deleting = false;
    cxGridBandTV = &v;
    for (TControl* b : std::initializer_list<TControl*>{B_Novo, B_Altera, B_Exclui, B_Filtro, B_Print}) b->Visible(false);
    btnGravar->OnClick = [this](TObject* s) { btnGravarClick(s); };
    btnLocalizar->OnClick = [this](TObject* s) { btnLocalizarClick(s); };
    edPesquisa->OnExit = [this](TObject* s) { edPesquisaExit(s); };
    btnMarcarTodosImportar->OnClick = [this](TObject* s) { btnMarcarTodosImportarClick(s); };
    btnDesmarcarTodosImportar->OnClick = [this](TObject* s) { btnDesmarcarTodosImportarClick(s); };
    btnInverterTodosImportar->OnClick = [this](TObject* s) { btnInverterTodosImportarClick(s); };
    DoCreate();
}

TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::~TF_Nota_Entrada_Detalhe_Item_Despesa_Novo() { BeforeDestruction(); }

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::FormCreate(TObject* Sender)
{
    TF_EntryGrid2::FormCreate(Sender);
    MainTable = &Q_ViagemDespesa;
    MainTableFiltro = &Q_ViagemDespesa;
}

// The captions are cleared first, so showing the form again does not double them. Index 2 is the
// third column, "Cód. Veiculo" in creation order, and index 0 the first operator. The total starts
// at zero because it is otherwise written only after a post or a new read.
void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::FormShow(TObject* Sender)
{
    TF_EntryGrid2::FormShow(Sender);
    ComboCampo->Items().Clear();
    for (int i = 0; i < grdClientes->ColumnCount(); ++i) ComboCampo->Items().Add(grdClientes->Columns(i)->Caption());
    ComboCampo->ItemIndex(2);
    ComboBox2->ItemIndex(0);
    lblTotal->Caption(FormatFloat(QStringLiteral(",0000000000.00"), 0));
}

// Runs at each opening, so a list reopened by a search gets its two decimals again.
void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::Q_ViagemDespesaAfterOpen(TDataSet*)
{
    if (TField* f = Q_ViagemDespesa.FindField(QStringLiteral("DESPESA_VALOR"))) f->DisplayFormat(QStringLiteral("0.00"));
}

// ---- the search --------------------------------------------------------------------------------

QString TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::ConverteValorPesquisa(const QString& campo, const QString& texto)
{
    // An unknown or text column takes the text in upper case, to match the UPPER in the condition.
    // For other types the comma becomes a point: "1234,50" returns "1234.5". "1.234,50" becomes
    // "1.234.50", which is no number and raises the exception, so a typed point counts as a
    // decimal point and not as a thousands separator.
    TField* f = Q_ViagemDespesa.FindField(campo);
    if (!f || f->DataType() == ftString || f->DataType() == ftWideString || f->DataType() == ftMemo) return texto.toUpper();
    bool ok = false;
    const double n = QString(texto).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok) throw Exception(QStringLiteral("Valor Inválido!"));
    return QString::number(n, 'g', 15);
}

QString TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::Predicado(const QString& operador, const QString& valor)
{
    // Besides building the text, this stores the value that AplicaFiltro binds later. The
    // wildcards are joined in SQL while the value stays a parameter: with ABC, "Contendo" finds
    // XABCY, "Iniciado" finds ABCX and "Finalizado" finds XABC.
    valorPesquisa_ = valor;
    if (operador == QLatin1String("Contendo")) return QStringLiteral("LIKE '%' || :VALOR_PESQUISA || '%'");
    if (operador == QLatin1String("Iniciado")) return QStringLiteral("LIKE :VALOR_PESQUISA || '%'");
    if (operador == QLatin1String("Finalizado")) return QStringLiteral("LIKE '%' || :VALOR_PESQUISA");
    // Only the operators of the list reach the statement.
    static const QStringList operadores{QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};
    return (operadores.contains(operador) ? operador : QStringLiteral("=")) + QStringLiteral(" :VALOR_PESQUISA");
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::btnLocalizarClick(TObject*)
{
    // The column the chosen caption names.
    QString campo;
    for (int i = 0; i < grdClientes->ColumnCount(); ++i)
        if (grdClientes->Columns(i)->Caption() == ComboCampo->Text()) campo = grdClientes->Columns(i)->DataBinding.FieldName;
    if (campo.isEmpty()) return;
    // No text shows every row again.
    const QString texto = edPesquisa->Text().trimmed();
    if (texto.isEmpty()) {
        valorPesquisa_.clear();
        AplicaFiltro(QString());
        return;
    }
    // The typed value as the column compares it, under the chosen operator.
    const QString valor = ConverteValorPesquisa(campo, texto);
    TCursorGuard ampulheta;
    // A failed conversion has already thrown by now, leaving the list and the stored value as they
    // were. For "Viagem", "=" and 12 the condition is UPPER(X.ID_CTE_VIAGEM) = :VALOR_PESQUISA
    // with the value "12".
    AplicaFiltro(QStringLiteral("UPPER(X.") + campo + QStringLiteral(") ") + Predicado(ComboBox2->Text(), valor.toUpper()));
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::edPesquisaExit(TObject* Sender)
{
    if (!edPesquisa->Text().trimmed().isEmpty()) btnLocalizarClick(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::AplicaFiltro(const QString& Condicao)
{
    auto dlg = std::make_unique<TF_FiltroGlobal>(this);
    // Starts from SQL_INICIAL_Filtro and not from the query's present text, and extends local
    // copies of the criterion and its values, so the method does not stack one search on another.
    dlg->SQL_MAINTABLE = SQL_INICIAL_Filtro;
    // The dialog has no filter of its own (its filter command is hidden), so the search is the
    // whole criterion: handed over as the criterion, its bound value goes with it into the
    // builder's check and into the statement.
    QString criterio = ULTIMO_CRITERIO_Filtro;
    std::vector<TParametroFiltro> valores = ULTIMOS_PARAMETROS_Filtro;
    if (!Condicao.isEmpty()) {
        // The parentheses keep an OR in the older criterion together: a = 1 OR b = 2 joined with c
        // = 3 becomes (a = 1 OR b = 2) AND (c = 3), whereas without them AND would bind first.
        criterio = criterio.trimmed().isEmpty() ? Condicao : QStringLiteral("(") + criterio + QStringLiteral(") AND (") + Condicao + QStringLiteral(")");
        valores.push_back({Variant(valorPesquisa_), QStringLiteral("VALOR_PESQUISA"), ftString});
    }
    dlg->MemoWhere->Text(criterio);
    dlg->CriterioParametros = valores;
    dlg->CONDICAO_EXTRA = QString();
    dlg->ListFieldOrderSelect->Items().CommaText(ULTIMO_ORDER_BY_Filtro);
    const QString resultado = dlg->Filtro(Q_ViagemDespesa, true);
    // Copied out because the dialog is destroyed before the values are used.
    const std::vector<TParametroFiltro> parametros = dlg->ParametersValues;
    dlg.reset();
    // The same statement with the same value leaves the list as it is; a new value with the
    // same operator reads the list again.
    if (resultado.toLower() == Q_ViagemDespesa.SQL.Text().toLower() && valorAplicado_ == valorPesquisa_) return;
    ULTIMA_CONDICAO_EXTRA = Condicao;
    Q_ViagemDespesa.Close();
    Q_ViagemDespesa.SQL.Text(resultado);
    for (const TParametroFiltro& p : parametros)
        if (TParam* alvo = Q_ViagemDespesa.FindParam(p.Nome)) {
            alvo->DataType(p.Tipo);
            alvo->Value(p.Valor);
        }
    if (TParam* v = Q_ViagemDespesa.FindParam(QStringLiteral("VALOR_PESQUISA"))) v->AsString(valorPesquisa_);
    valorAplicado_ = valorPesquisa_;
    Q_ViagemDespesa.Open();
    // The list is read anew: nothing is marked.
    ds_ViagemDespesaUpdateData(&ds_ViagemDespesa);
}

// ---- the selection -------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::Marca(int modo)
{
    TQuery& q = Q_ViagemDespesa;
    if (!q.Active()) return;
    // A Post in this loop fires AfterPost, whose recount walks the same query; it returns to its
    // bookmark, so the loop goes on from the row it was at.
    for (q.First(); !q.Eof(); q.Next()) {
        const double atual = NumeroCampo(q, QStringLiteral("SELECIONADO"));
        // With modo -1 a 1 becomes 0 and another value becomes 1; with 1 or 0 the row takes modo
        // itself. Rows that already have the wanted mark are not posted.
        const double nova = modo < 0 ? (atual == 1 ? 0 : 1) : modo;
        if (nova == atual) continue;
        if (!EmEdicao(&q)) q.Edit();
        q.FieldByName(QStringLiteral("SELECIONADO")).AsFloat(nova);
        q.Post();
    }
    q.First();
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::btnMarcarTodosImportarClick(TObject*) { Marca(1); }
void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::btnDesmarcarTodosImportarClick(TObject*) { Marca(0); }
void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::btnInverterTodosImportarClick(TObject*) { Marca(-1); }

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::ds_ViagemDespesaUpdateData(TObject*)
{
    // The bookmark restores the position and the linked controls are held still, so the walk
    // disturbs neither the user nor the loop in Marca. A closed or empty query gives zero.
    TQuery& q = Q_ViagemDespesa;
    Decimal soma;
    if (q.Active() && !q.IsEmpty()) {
        const TBookmark marca = q.GetBookmark();
        const TDataSetNotifyEvent depois = q.AfterPost;
        q.AfterPost = nullptr;
        q.DisableControls();
        // Decimal keeps the cents exact over many additions: 0.10 added ten times gives 1, which
        // doubles miss by a trace.
        for (q.First(); !q.Eof(); q.Next())
            if (NumeroCampo(q, QStringLiteral("SELECIONADO")) == 1) soma += Decimal::FromDouble(NumeroCampo(q, QStringLiteral("DESPESA_VALOR")));
        q.GotoBookmark(marca);
        q.EnableControls();
        q.AfterPost = depois;
    }
    lblTotal->Caption(FormatFloat(QStringLiteral(",00000000.00"), soma.ToDouble()));
}

// ---- the save ------------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::btnGravarClick(TObject*)
{
    TQuery& q = Q_ViagemDespesa;
    // The item window must exist: its current row gives the invoice, material and warehouse of the
    // new rows.
    TF_Nota_Entrada_Detalhe_Item_Novo& janela = *F_Nota_Entrada_Detalhe_Item_Novo;
    // The pending row first; the rows are written without their after-post.
    if (EmEdicao(&q)) q.Post();
    grdClientes->BeginUpdate();
    const TDataSetNotifyEvent depois = q.AfterPost;
    q.AfterPost = nullptr;
    // Each distribution row is written at once as it is made; the expenses' links follow
    // together at the end. An error ends the saving where it is (what was written stays) and is
    // shown; the dialog closes in every case.
    try {
        for (q.First(); !q.Eof(); q.Next()) {
            if (NumeroCampo(q, QStringLiteral("SELECIONADO")) != 1) continue;
            // Drawn before the insert because two places need it: the key of the new row and the
            // link kept in the expense.
            const double id = ProximoSequencial(QStringLiteral("norva_mat.Sq_Objeto_Custo_Item_Entrada"));
            const Variant empenho = BuscaValor(QStringLiteral("NORVA_GER.EMPENHO"), QStringLiteral("CODIGO_EMPENHO"), QStringLiteral("CODIGO_CONTA_CONTABIL"),
                                               QString(), q.FieldByName(QStringLiteral("codigo_conta_contabil")).Value());
            ExecutaTransacao(NotaEntradaItemSQL::DistribuicaoDespesa(),
                             {{"ID_OBJETO_CUSTO_ITEM_ENTRADA", Variant(id)},
                              {"SEQUENCIAL_NOTA_ENTRADA", janela.Item("SEQUENCIAL_NOTA_ENTRADA").Value()},
                              {"CODIGO_OBJETO_CUSTO", q.FieldByName(QStringLiteral("codigo_objeto_custo")).Value()},
                              {"CODIGO_EMPENHO", empenho},
                              {"VALOR", q.FieldByName(QStringLiteral("despesa_valor")).Value()},
                              {"ID_BEM", q.FieldByName(QStringLiteral("id_bem")).Value()},
                              {"CODIGO_MATERIAL", janela.Item("CODIGO_MATERIAL").Value()},
                              {"CODIGO_ALMOXARIFADO", janela.Item("CODIGO_ALMOXARIFADO").Value()},
                              {"QUANTIDADE_COMBUSTIVEL", q.FieldByName(QStringLiteral("quantidade")).Value()}});
            // The link stays in memory until the loop is over. AfterPost is off, so this Post
            // starts no recount.
            q.Edit();
            q.FieldByName(QStringLiteral("id_objeto_custo_item_entrada")).AsFloat(id);
            q.Post();
        }
        // Reached after the last insert, so no link is sent before the row it points to has been
        // written.
        AplicaEmTransacao(q);
    } catch (...) {
        // Handler and grid are restored before the close and the message follows it; the exception
        // goes no further, so the caller sees a normal return.
        q.AfterPost = depois;
        grdClientes->EndUpdate();
        Close();
        Application->HandleException(std::current_exception());
        return;
    }
    // The after-post back, then the dialog closes.
    q.AfterPost = depois;
    grdClientes->EndUpdate();
    Close();
}
