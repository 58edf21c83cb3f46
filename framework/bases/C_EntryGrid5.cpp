/*
 * Runs a browse screen as an event chain around one owned query. FormShow loads the user's rights
 * and opens the query, and the query's events then call Ativa_Desativa_Botoes, which derives the
 * state of the buttons and their menu items. Filtering hands the query to a modal dialog, with the
 * criteria copied in before it and back out after an accepted run. Title clicks rewrite the
 * query's ORDER BY, and printing passes the assigned grid to a registered callback.
 */
#include "framework/bases/C_EntryGrid5.h"
#include "framework/bases/C_FiltroGlobal2.h"
#include "platform/core/Exceptions.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBGrids.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {
const char* const kDescricaoEntryGrid5 =
#include "framework/bases/C_EntryGrid5.dfm.inc"
    ;

// Rows of one criteria table appended to another, field by field by position.
void CopiaCriterios(TDataSet& origem, TMemTable& destino)
{
    destino.Close();
    destino.Open();
    // Emptying the target makes the copy a replacement: three old criteria and two new ones leave
    // two rows, not five.
    destino.EmptyTable();
    for (origem.First(); !origem.Eof(); origem.Next()) {
        destino.Append();
        // Position matters beyond matching the fields: in the dialog's table, writing OPERADOR
        // fires a handler that can clear VALOR1 and VALOR2, so both values must be copied after
        // it.
        for (int i = 0; i < origem.FieldCount() && i < destino.FieldCount(); ++i)
            destino.Fields[i].Value(origem.Fields[i].Value());
        destino.Post();
    }
}
} // namespace

TF_EntryGrid5::TF_EntryGrid5(TComponent* owner) : TForm(owner)
{
    Name(QStringLiteral("F_EntryGrid5"));
    AplicaModeloTela(*this);
    BorderStyle(bsSizeable);
    KeyPreview(true);
    MontaBarraFerramentasTela(*this);
    DescreveGradeEntrada(*this, kDescricaoEntryGrid5, QStringLiteral("framework/bases/C_EntryGrid5.dfm"))
        .BIND_MEMBER(B_Localiza)
        .BIND_MEMBER(B_Pesquisa_Principal);

    siLang1 = new TsiLang(this);
    siLang1->Name(QStringLiteral("siLang1"));
    siLang1->AddString(QStringLiteral("IDS_0"), {QStringLiteral("Listagem "), QStringLiteral("Listado"), QStringLiteral("Report")});

    UPD_MainTable = std::make_unique<TUpdateSQL>();
    MainTable = std::make_unique<TQuery>(kDataBase);
    MainTable->Name(QStringLiteral("MainTable"));
    MainTable->CachedUpdates(true);
    MainTable->UpdateObject(UPD_MainTable.get());
    // A post or delete can create or remove the only row, so the buttons are worked out again
    // after these events and not only on open.
    MainTable->AfterOpen = [this](TDataSet*) { Ativa_Desativa_Botoes(); };
    MainTable->AfterPost = [this](TDataSet*) { Ativa_Desativa_Botoes(); };
    MainTable->AfterDelete = [this](TDataSet*) { Ativa_Desativa_Botoes(); };
    DS_MainTable = std::make_unique<TDataSource>(MainTable.get());
    Q_Criterio_Filtro2 = CriaTabelaCriterios();

    B_Localiza->OnClick = [this](TObject* s) { B_LocalizaClick(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

// The destroy handler runs while this part of the form still exists.
TF_EntryGrid5::~TF_EntryGrid5()
{
    BeforeDestruction();
    // The handlers capture this form and the query outlives the destructor body, so they are
    // detached before the query is destroyed.
    MainTable->AfterOpen = nullptr;
    MainTable->AfterPost = nullptr;
    MainTable->AfterDelete = nullptr;
}

void TF_EntryGrid5::FormCreate(TObject*)
{
    TelaNavegacaoCriada = true;
}

void TF_EntryGrid5::FormShow(TObject*)
{
    FormularioAtual = Name();
    Q_Criterio_Filtro2->Open();
    Application->ProcessMessages();
    const TDireitosTela d = LeDireitosTela();
    // The rights must be stored before the query opens, because AfterOpen already reads them to
    // set the buttons.
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
    MainTable->Open();
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormClose(TObject*, TCloseAction&)
{
    Q_Criterio_Filtro2->Close();
}

void TF_EntryGrid5::FormDestroy(TObject*)
{
    MainTable->Close();
}

void TF_EntryGrid5::FormKeyPress(TObject*, QChar& Key)
{
    AplicaRegraEnter(*this, Key, TRegraEnter{false, true, false});
}

void TF_EntryGrid5::Ativa_Desativa_Botoes()
{
    B_Novo->Enabled(!NO_Insert);
    // Active is tested first so that IsEmpty is only asked of an open query. An open query with no
    // rows leaves only the insert button available, if the rights allow it.
    const bool temLinha = MainTable->Active() && !MainTable->IsEmpty();
    if (B_Altera->Visible()) B_Altera->Enabled(temLinha);
    if (B_Print->Visible()) B_Print->Enabled(temLinha);
    if (B_Exclui->Visible()) B_Exclui->Enabled(temLinha && !NO_Delete);
    // The menu items copy the buttons, so this block has to stay after the lines that set them.
    Novo1->Enabled(B_Novo->Enabled());
    Altera1->Enabled(B_Altera->Enabled());
    Exclui1->Enabled(B_Exclui->Enabled());
    Imprime1->Enabled(B_Print->Enabled());
}

void TF_EntryGrid5::B_FiltroClick(TObject*)
{
    F_FiltroGlobal2 = new TF_FiltroGlobal2(this);
    // Used on the normal and the exception path, so the dialog is freed either way and the member
    // does not keep a stale pointer.
    auto libera = [this] { FreeAndNil(F_FiltroGlobal2); };
    try {
        CopiaCriterios(*Q_Criterio_Filtro2, *F_FiltroGlobal2->Q_Criterio);
        F_FiltroGlobal2->Filtro(*MainTable);
        // A cancelled or rejected filter leaves OK false, and the criteria remembered from the
        // last accepted one stay as they were.
        if (F_FiltroGlobal2->OK) CopiaCriterios(*F_FiltroGlobal2->Q_Criterio, *Q_Criterio_Filtro2);
    } catch (...) {
        libera();
        throw;
    }
    libera();
}

void TF_EntryGrid5::B_LocalizaClick(TObject*)
{
    ActiveControl(nullptr);
}

void TF_EntryGrid5::B_SairClick(TObject*)
{
    Close();
}

void TF_EntryGrid5::B_PrintClick(TObject*)
{
    TPedidoListagem pedido;
    pedido.Tela = this;
    pedido.Titulo = siLang1->GetText(QStringLiteral("IDS_0")) + Caption();
    pedido.Geracao = 5;
    // The first assigned grid wins; a screen with none returns quietly, before the check for a
    // registered report.
    if (Grid) pedido.Grid = Grid;
    else if (cxGridTV) pedido.cxGridTV = cxGridTV;
    else if (cxGridBandTV) pedido.cxGridBandTV = cxGridBandTV;
    else return;
    if (!ImprimeListagemGrade) throw Exception(QString::fromUtf8("Relatório de listagem não disponível."));
    ImprimeListagemGrade(pedido);
}

void TF_EntryGrid5::CliqueTitulo(TColumn* Column)
{
    OrdenaPelaColuna(Column, true);
}

void TF_EntryGrid5::CliqueTituloCxGrid(TcxGridTableView* pGrid, TcxGridColumn* Column)
{
    if (!pGrid || !Column) return;
    // A view of the same name on this form takes precedence; the one passed in is the fallback.
    auto* view = dynamic_cast<TcxCustomGridTableView*>(FindComponent(pGrid->Name()));
    if (!view) view = pGrid;
    auto* q = dynamic_cast<TQuery*>(view->DataController.DataSet());
    if (!q) return;
    TCursorGuard ampulheta;
    // Only a column now sorted ascending turns to DESC; an unsorted or descending one gets ASC.
    const QString direcao = Column->SortOrder() == soAscending ? QStringLiteral("DESC") : QStringLiteral("ASC");
    OrdenaLinhasSQL(*q, QStringLiteral("ORDER BY ") + AspasCampo(Column->DataBinding.FieldName) + QStringLiteral(" ") + direcao, true);
}
