/*
 * Runs a list screen over MainTable and rewrites its statement to filter, sort or refresh a row.
 * FormShow stores the starting text in SQL_INICIAL_Filtro, so it must run before Filtra and
 * AtualizaValueFields, which both build on that text. Filtra hands the last criterion, values and
 * order to the filter dialog and keeps what comes back for the next call. A title click changes
 * only the ordering and records the field, so that the next filter receives it.
 */
#include "framework/bases/C_EntryGrid2.h"

#include "framework/bases/C_FiltroGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include <algorithm>
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBGrids.h"
#include "shell/routines/U_NORVA_BD.h"
#include <memory>

namespace {
const char* const kDescricaoEntryGrid2 =
#include "framework/bases/C_EntryGrid2.dfm.inc"
    ;
} // namespace

// Hook that prints a grid listing; while it is empty, B_PrintClick raises an exception.
std::function<void(const TPedidoListagem&)> ImprimeListagemGrade;

TF_EntryGrid2::TF_EntryGrid2(TComponent* owner) : TForm(owner)
{
    Name(QStringLiteral("F_EntryGrid2"));
    AplicaModeloTela(*this);
    BorderStyle(bsSizeable);
    KeyPreview(true);
    MontaBarraFerramentasTela(*this);
    DescreveGradeEntrada(*this, kDescricaoEntryGrid2, QStringLiteral("framework/bases/C_EntryGrid2.dfm")).BIND_MEMBER(Permissoes1);
}

// The destroy handler runs while this part of the form still exists.
TF_EntryGrid2::~TF_EntryGrid2() { BeforeDestruction(); }

void TF_EntryGrid2::FormCreate(TObject*)
{
    TelaNavegacaoCriada = true;
}

void TF_EntryGrid2::FormShow(TObject*)
{
    // A descendant may filter a query other than MainTable by setting MainTableFiltro before the
    // first showing.
    if (!MainTableFiltro) MainTableFiltro = MainTable;
    // Taken on each showing, so the text the query holds at that moment becomes the base for later
    // filters.
    if (MainTableFiltro) SQL_INICIAL_Filtro = MainTableFiltro->SQL.Text();
    FormularioAtual = Name();
    // Lets pending messages, such as painting, be handled before the query is opened.
    Application->ProcessMessages();
    const TDireitosTela d = LeDireitosTela();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
    B_Novo->Enabled(!NO_Insert);
    // Without the right to update, the button remains as a way to view the row, and only its
    // caption changes.
    B_Altera->Caption(NO_Update ? QStringLiteral("&Visualiza") : QStringLiteral("&Altera"));
    B_Exclui->Enabled(!NO_Delete);
    // The menu items copy the buttons, so these lines must follow the ones that set the buttons.
    Novo1->Enabled(B_Novo->Enabled());
    Altera1->Enabled(B_Altera->Enabled());
    Exclui1->Enabled(B_Exclui->Enabled());
    if (MainTable) MainTable->Open();
}

void TF_EntryGrid2::FormDestroy(TObject*)
{
    if (MainTable) MainTable->Close();
    FormularioAtual.clear();
}

void TF_EntryGrid2::FormKeyPress(TObject*, QChar& Key)
{
    AplicaRegraEnter(*this, Key, TRegraEnter{false, false, false});
}

void TF_EntryGrid2::B_SairClick(TObject*)
{
    Close();
}

void TF_EntryGrid2::B_FiltroClick(TObject*)
{
    Filtra(false, nullptr);
}

void TF_EntryGrid2::AplicaFiltro(const QString& Condicao)
{
    Filtra(true, &Condicao);
}

void TF_EntryGrid2::Filtra(bool oculto, const QString* condicao)
{
    if (!MainTableFiltro) return;
    const QString sqlAtual = MainTableFiltro->SQL.Text();
    auto dlg = std::make_unique<TF_FiltroGlobal>(this);
    dlg->SQL_MAINTABLE = SQL_INICIAL_Filtro;
    dlg->MemoWhere->Text(ULTIMO_CRITERIO_Filtro);
    dlg->CriterioParametros = ULTIMOS_PARAMETROS_Filtro;
    // A null condicao, as passed by B_FiltroClick, hands the dialog the extra condition from the
    // last AplicaFiltro again.
    dlg->CONDICAO_EXTRA = condicao ? *condicao : ULTIMA_CONDICAO_EXTRA;
    dlg->ListFieldOrderSelect->Items().CommaText(ULTIMO_ORDER_BY_Filtro);
    const QString resultado = dlg->Filtro(*MainTableFiltro, oculto);
    // The results are copied out because the dialog is destroyed before they are used.
    const std::vector<TParametroFiltro> parametros = dlg->ParametersValues;
    const QString criterio = dlg->MemoWhere->Text();
    const std::vector<TParametroFiltro> parametrosCriterio = dlg->CriterioParametros;
    const QString ordem = dlg->ListFieldOrderSelect->Items().CommaText();
    const QString extra = dlg->CONDICAO_EXTRA;
    dlg.reset();
    // The same statement with the same criterion values leaves the rows as they are.
    const bool mesmosValores = parametrosCriterio.size() == ULTIMOS_PARAMETROS_Filtro.size() &&
                               std::equal(parametrosCriterio.begin(), parametrosCriterio.end(), ULTIMOS_PARAMETROS_Filtro.begin(),
                                          [](const TParametroFiltro& a, const TParametroFiltro& b) {
                                              return a.Nome == b.Nome && a.Valor == b.Valor;
                                          });
    // Both tests are needed: changing a criterion value from 10 to 20 can leave the text identical
    // and still select other rows. On a match nothing is stored and the query is not reopened.
    if (resultado.compare(sqlAtual, Qt::CaseInsensitive) == 0 && mesmosValores) return;
    ULTIMO_CRITERIO_Filtro = criterio;
    ULTIMOS_PARAMETROS_Filtro = parametrosCriterio;
    ULTIMO_ORDER_BY_Filtro = ordem;
    // Only a call that brought its own condition replaces the remembered one.
    if (condicao) ULTIMA_CONDICAO_EXTRA = extra;
    TCursorGuard ampulheta;
    MainTableFiltro->Close();
    MainTableFiltro->SQL.Text(resultado);
    // Values are set after the new text, which defines the parameters, and before Open. A name the
    // statement does not contain is skipped.
    for (const TParametroFiltro& p : parametros) {
        if (TParam* alvo = MainTableFiltro->FindParam(p.Nome)) {
            alvo->DataType(p.Tipo);
            alvo->Value(p.Valor);
        }
    }
    MainTableFiltro->Open();
}

void TF_EntryGrid2::B_PrintClick(TObject*)
{
    TPedidoListagem pedido;
    pedido.Tela = this;
    pedido.Titulo = QStringLiteral("Listagem ") + Caption();
    pedido.Geracao = 2;
    // The first grid present wins, in this order; a screen with none returns silently, before the
    // hook is checked.
    if (Grid) pedido.Grid = Grid;
    else if (cxGridTV) pedido.cxGridTV = cxGridTV;
    else if (cxGridBandTV) pedido.cxGridBandTV = cxGridBandTV;
    else return;
    if (!ImprimeListagemGrade) throw Exception(QString::fromUtf8("Relatório de listagem não disponível."));
    ImprimeListagemGrade(pedido);
}

void TF_EntryGrid2::AtualizaValueFields(const QString& pChaveUnica)
{
    if (!MainTable) return;
    TUpdateSQL* upd = MainTable->UpdateObject();
    // The update statement is kept because it is swapped below while the fresh values pass through
    // the cached-update cycle.
    const QStringList modifica = upd ? upd->ModifySQL.Lines() : QStringList();
    auto q = std::make_unique<TQuery>(kDataBase);
    auto devolve = [&] {
        if (upd) upd->ModifySQL.Assign(modifica);
    };
    try {
        // The starting statement is wrapped as a subquery, so the key test works whatever clauses
        // it has.
        q->SQL.Add(QStringLiteral("SELECT * FROM ( ") + SQL_INICIAL_Filtro + QStringLiteral(" )"));
        q->SQL.Add(QStringLiteral(" WHERE ") + pChaveUnica + QStringLiteral(" = :pChaveUnica"));
        // Parameters are matched by position, since those of the inner statement come first and
        // pChaveUnica comes last. With two inner parameters, indexes 0 and 1 are copied; if a
        // filter gave MainTable a third, index 2 is pChaveUnica here and is skipped.
        for (int i = 0; i < MainTable->ParamCount() && i < q->ParamCount(); ++i) {
            if (q->Params[i].Name().compare(QLatin1String("pChaveUnica"), Qt::CaseInsensitive) == 0) continue;
            q->Params[i].DataType(MainTable->Params[i].DataType());
            q->Params[i].Value(MainTable->Params[i].Value());
        }
        const TField& chave = MainTable->FieldByName(pChaveUnica);
        q->ParamByName(QStringLiteral("pChaveUnica")).DataType(chave.DataType());
        q->ParamByName(QStringLiteral("pChaveUnica")).Value(chave.Value());
        q->Open();
        // If the row is no longer found, the row on screen stays as it was.
        if (!q->IsEmpty()) {
            // This statement changes no data. It gives ApplyUpdates something to run, so the
            // reread values enter the row without being written back to its table.
            if (upd) upd->ModifySQL.Text(QStringLiteral("UPDATE DUAL SET DUMMY = DUMMY"));
            MainTable->Edit();
            // Fields are copied by position, so both queries must return their columns in the same
            // order.
            for (int i = 0; i < q->FieldCount() && i < MainTable->FieldCount(); ++i)
                MainTable->Fields[i].Value(q->Fields[i].Value());
            MainTable->Post();
            MainTable->ApplyUpdates();
            MainTable->CommitUpdates();
        }
    } catch (...) {
        // The real update statement must return even after a failure, or later saves would run the
        // harmless one.
        devolve();
        throw;
    }
    devolve();
}

namespace {
// The ORDER BY section of a statement replaced by one on `ordem`: the text is cut
// before its first "/* Clausula ORDER BY */", or wrapped when it has none.
void TrocaOrdem(TQuery& q, const QString& ordem)
{
    static const QString kOrdem = QStringLiteral("/* Clausula ORDER BY */");
    QString t = q.SQL.Text();
    const int pos = t.indexOf(kOrdem);
    // The first sort wraps the statement and adds the marker; later sorts find the marker and cut
    // there, so the wrapping does not grow with each click.
    if (pos >= 0) t = t.left(pos);
    else t = QStringLiteral("SELECT * FROM (") + t + QStringLiteral(") X");
    q.Close();
    q.SQL.Text(t);
    q.SQL.Add(kOrdem);
    q.SQL.Add(ordem);
    q.Open();
}

TQuery* ConsultaDaColuna(TColumn* Column)
{
    if (!Column || !Column->Grid()) return nullptr;
    // Gives null when the grid has no dataset or one that is not a TQuery, and the callers then do
    // nothing.
    return dynamic_cast<TQuery*>(Column->Grid()->DataSet());
}
} // namespace

void TF_EntryGrid2::OnCliqueTitulo(TColumn* Column)
{
    TQuery* q = ConsultaDaColuna(Column);
    if (!q) return;
    TCursorGuard ampulheta;
    const QString f = AspasCampo(Column->FieldName());
    const QString t = q->SQL.Text();
    // The direction is read from the statement itself. Repeated clicks on one column give ASC,
    // DESC, then ASC again, while another column starts at ASC because its name is not in the
    // ORDER BY.
    const QString direcao = t.contains(QStringLiteral("ORDER BY ") + f + QStringLiteral(" ASC /* ORDER ASC */"))
                                ? QStringLiteral(" DESC /* ORDER DESC */")
                                : QStringLiteral(" ASC /* ORDER ASC */");
    TrocaOrdem(*q, QStringLiteral("ORDER BY ") + f + direcao);
    // Recorded only when the sorted query is the one the filter rewrites, and without the
    // direction.
    if (auto* tela = dynamic_cast<TF_EntryGrid2*>(Column->Grid()->Owner()))
        if (tela->MainTableFiltro == q) tela->ULTIMO_ORDER_BY_Filtro = f;
}

void OrdenaGridPorColuna(TColumn* Column)
{
    TQuery* q = ConsultaDaColuna(Column);
    if (!q) return;
    TCursorGuard ampulheta;
    // No direction is written, so the order is ascending on each click, and nothing is recorded
    // for the filter.
    TrocaOrdem(*q, QStringLiteral("ORDER BY ") + AspasCampo(Column->FieldName()));
}
