// The receivable-titles list: its queries, creation, showing, commands, destruction
// and the read-only look other screens open on one title.
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Inconsistencias.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/U_Titulo_Receber_Novo_p.h"
#include "platform/core/Timer.h"
#include "platform/report/PPReport.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Tela.h"

using namespace titulo_receber;

// Builds the receivable-titles list and ties its query, grid and commands to the window that edits
// one title. The constructor works in a fixed order: statements first, then the controls from the
// form description, then the events, and after them the title window and the inconsistency viewer.
// Adding, changing and deleting are handed to the title window, which works on the same
// Q_Titulo_Receber, so the row and its edit state are shared by both screens. A caller that wants
// to look at one title uses the same slot: the list is created if the slot is empty, opened on
// that key and released before the call returns.
TFormSlot<TF_Titulo_Receber_Novo> F_Titulo_Receber_Novo;

namespace {
const char* const kDescricaoTituloReceberNovo =
#include "finance/receivables/U_Titulo_Receber_Novo.dfm.inc"
    ;

// The grid's bands: a column and those after it up to the next entry belong to it.
struct TBandaTitulo {
    const char* caption;
    const char* primeiraColuna;
};
// Band order comes from the grid's columns and not from this table: the constructor walks the
// columns and opens a band whenever a column's name matches an entry.
const TBandaTitulo kBandas[] = {
    {"", "view_TituloReceberCODIGO_EMPRESA"},
    {"Boleto", "view_TituloReceberCheck"},
    {"", "view_TituloReceberVALOR_CANCELADO"},
    {"Ordem Venda", "view_TituloReceberNUMERO_ORDEM_VENDA"},
};

// Fields shown with two decimals. The after-open handler looks them up by name and passes over a
// name the open statement does not return.
const char* const kFormatos2[] = {"VALOR", "VALOR_CONVERTIDO", "VALOR_CANCELADO", "VALOR_RECEBIDO", "VALOR_LUCRO_PERDA", "ABATIMENTO",
                                  "DESCONTO", "MULTA", "VALOR_ATUALIZADO", "VALOR_ABERTO", "VALOR_RECEBIDO_GRID",
                                  "VALOR_TOTAL_CONVERTIDO", "VALOR_ATUALIZADO_DOLAR", "VALOR_ABERTO_DOLAR"};
// Fields shown with four decimals; a rate of 5.4321 would appear as 5.43 under the two-decimal
// mask.
const char* const kFormatos4[] = {"MORA_DIARIA", "VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"};
} // namespace

TF_Titulo_Receber_Novo::TF_Titulo_Receber_Novo(TComponent* owner) : TF_EntryGrid2(owner)
{
    Name(QStringLiteral("F_Titulo_Receber_Novo"));
    // Has to come before the form is built, because the description's controls are bound to
    // DS_Titulo_Receber, which gets its query here.
    MontaConsultas();
    TFormBuilder(*this, QString::fromUtf8(kDescricaoTituloReceberNovo), QStringLiteral("finance/receivables/U_Titulo_Receber_Novo.dfm"),
                 {{QStringLiteral("DS_Titulo_Receber"), &DS_Titulo_Receber}})
        .BIND_MEMBER(DBLookupComboBox1)
        .BIND_MEMBER(cbCampo)
        .BIND_MEMBER(cbOperador)
        .BIND_MEMBER(Word_Search)
        .BIND_MEMBER(rgCaixa)
        .BIND_MEMBER(cbAbertos)
        .BIND_MEMBER(cbLiquidados)
        .BIND_MEMBER(cbVencidos)
        .BIND_MEMBER(pnlPeriodo)
        .BIND_MEMBER(dtInicial)
        .BIND_MEMBER(dtFinal)
        .BIND_MEMBER(cbOpcoesFiltragem)
        .BIND_MEMBER(B_Pesquisa)
        .BIND_MEMBER(btnSelecionarTodos)
        .BIND_MEMBER(btnDesmarcarTodos)
        .BIND_MEMBER(btnInverterSelecao)
        .BIND_MEMBER(b_exportar)
        .BIND_MEMBER(b_reabertura)
        .BIND_MEMBER(cxGrid1)
        .BIND_MEMBER(view_TituloReceber)
        .BIND_MEMBER(view_TituloReceberCODIGO_EMPENHO)
        .BIND_MEMBER(view_TituloReceberCheck);
    // Bands over the columns, in column order.
    int banda = -1;
    // If the columns come in the order of the table, the first named one opens band 0, the check
    // column opens band 1, and the columns after it stay on 1 until VALOR_CANCELADO opens band 2.
    // A column placed before the first match would get index -1.
    for (int i = 0; i < view_TituloReceber->ColumnCount(); ++i) {
        TcxGridColumn* c = view_TituloReceber->Columns(i);
        for (const TBandaTitulo& b : kBandas)
            if (c->Name() == QLatin1String(b.primeiraColuna)) {
                view_TituloReceber->AddBand(QString::fromUtf8(b.caption));
                ++banda;
            }
        c->Position.BandIndex = banda;
    }
    // The grid neither inserts nor deletes by itself; both go through the title window by way of
    // the commands further down.
    view_TituloReceber->OptionsData.Inserting = false;
    view_TituloReceber->OptionsData.Deleting = false;
    view_TituloReceber->Navigator.Visible = true;
    view_TituloReceber->Navigator.InfoPanelVisible = true;
    for (int i = 0; i < view_TituloReceber->ColumnCount(); ++i)
        view_TituloReceber->Columns(i)->Options.Editing = view_TituloReceber->Columns(i) == view_TituloReceberCheck;
    cbCampo->ItemIndex(0);
    cbOperador->Items().Assign(OperadoresDoCampo(QStringLiteral("Favorecido")));
    cbOperador->ItemIndex(0);
    DBLookupComboBox1->ListSource(&DS_Empresa);
    DBLookupComboBox1->KeyField(QStringLiteral("CODIGO_EMPRESA"));
    DBLookupComboBox1->ListField(QStringLiteral("RAZAO_SOCIAL"));
    cxGridBandTV = view_TituloReceber;
    // The handlers are attached to bound controls, so this cannot run before the builder has
    // filled the pointers.
    LigaEventos();

    // Creation: the flags, the title window and the inconsistency viewer, the designed
    // statement, the company list on "<Todas>" and the invoice links of a past run.
    cte = false;
    id_cte = 0;
    ConsultaParametrosCobranca = false;
    telaAdiantamentoFornecedor = 0;
    id_adiantamento_fornecedor = 0;
    vSeqPedido = 0;
    vSeqNotaSaida = 0;
    Q_RelatorioTituloReceber.Name(QStringLiteral("Q_RelatorioTituloReceber"));
    // The title window reads this list's query and data source while it is being built, so both
    // must be ready by now.
    F_Titulo_Receber_Novo_Detalhe = new TF_Titulo_Receber_Novo_Detalhe(*this);
    F_Titulo_Receber_Inconsistencias = new TF_Titulo_Receber_Inconsistencias(*this);
    MainTable = &Q_Titulo_Receber;
    // A copy of the statement as designed, taken before the list is opened for the first time.
    sql_anterior = Q_Titulo_Receber.SQL.Text();
    Q_Empresa.Open();
    DBLookupComboBox1->KeyValue(0.0);
    // Leftovers under this key would otherwise be linked to an invoice when a list with
    // vSeqNotaSaida set is destroyed.
    LimpaClausulaIn(33);
    // Calling an empty std::function throws, so the hook runs only when something has installed
    // it.
    if (LigaAcoesBoleto) LigaAcoesBoleto(*this);
    DoCreate();
}

// Called from this destructor because the queries and controls of this class are already gone when
// the base destructor runs.
TF_Titulo_Receber_Novo::~TF_Titulo_Receber_Novo() { BeforeDestruction(); }

// The statement text is set before its parameters are touched, since the parameter list comes from
// the text. After the general null, company and key become 0 and the three status flags 'S', so
// the first open is not limited to one title or one state.
void TF_Titulo_Receber_Novo::MontaConsultas()
{
    Q_Empresa.Name(QStringLiteral("Q_Empresa"));
    Q_Empresa.SQL.Text(QString::fromUtf8(kSQLEmpresa));
    DS_Empresa.Name(QStringLiteral("DS_Empresa"));
    DS_Empresa.DataSet(&Q_Empresa);
    Q_Titulo_Receber.Name(QStringLiteral("Q_Titulo_Receber"));
    Q_Titulo_Receber.SQL.Text(QString::fromUtf8(kSQLTituloReceber));
    // Every parameter defined before the first open, whichever stretches are on.
    for (int i = 0; i < Q_Titulo_Receber.ParamCount(); ++i) Q_Titulo_Receber.Params.Items(i).Value(Null);
    Q_Titulo_Receber.ParamByName(QStringLiteral("EMPRESA")).AsFloat(0);
    Q_Titulo_Receber.ParamByName(QStringLiteral("CHAVE")).AsFloat(0);
    for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"}) Q_Titulo_Receber.ParamByName(QString::fromLatin1(p)).AsString(QStringLiteral("S"));
    Upd_Titulo_Receber.Name(QStringLiteral("Upd_Titulo_Receber"));
    Upd_Titulo_Receber.InsertSQL.Text(SQLInsercaoTitulo());
    Upd_Titulo_Receber.ModifySQL.Text(SQLAlteracaoTitulo());
    Upd_Titulo_Receber.DeleteSQL.Text(SQLExclusaoTitulo());
    // With cached updates a posted row stays in memory until it is applied through the three
    // statements above; a post alone changes nothing in the database.
    Q_Titulo_Receber.CachedUpdates(true);
    Q_Titulo_Receber.UpdateObject(&Upd_Titulo_Receber);
    DS_Titulo_Receber.Name(QStringLiteral("DS_Titulo_Receber"));
    DS_Titulo_Receber.DataSet(&Q_Titulo_Receber);
}

void TF_Titulo_Receber_Novo::LigaEventos()
{
    Q_Titulo_Receber.BeforeOpen = [this](TDataSet* d) { Q_Titulo_ReceberBeforeOpen(d); };
    Q_Titulo_Receber.AfterOpen = [this](TDataSet* d) { Q_Titulo_ReceberAfterOpen(d); };
    Q_Titulo_Receber.AfterInsert = [this](TDataSet* d) { Q_Titulo_ReceberAfterInsert(d); };
    Q_Titulo_Receber.AfterEdit = [this](TDataSet* d) { Q_Titulo_ReceberAfterEdit(d); };
    Q_Titulo_Receber.BeforePost = [this](TDataSet* d) { Q_Titulo_ReceberBeforePost(d); };
    Q_Titulo_Receber.AfterPost = [this](TDataSet* d) { Q_Titulo_ReceberAfterPost(d); };
    B_Pesquisa->OnClick = [this](TObject* s) { B_PesquisaClick(s); };
    DBLookupComboBox1->OnClick = [this](TObject* s) { DBLookupComboBox1Click(s); };
    cbCampo->OnChange = [this](TObject* s) { cbCampoChange(s); };
    Word_Search->OnExit = [this](TObject* s) { Word_SearchExit(s); };
    dtInicial->OnExit = [this](TObject* s) { Word_SearchExit(s); };
    dtFinal->OnExit = [this](TObject* s) { Word_SearchExit(s); };
    // The box is captured by value, so each handler keeps its own check box after the loop
    // variable has moved on.
    for (TCheckBox* c : {cbAbertos, cbLiquidados, cbVencidos}) c->OnClick = [this, c](TObject*) { CaixaStatusClick(c); };
    btnSelecionarTodos->OnClick = [this](TObject*) { MarcaTodos(1); };
    btnDesmarcarTodos->OnClick = [this](TObject*) { MarcaTodos(0); };
    btnInverterSelecao->OnClick = [this](TObject*) { InverteSelecao(); };
    b_exportar->OnClick = [this](TObject* s) { b_exportarClick(s); };
    b_reabertura->OnClick = [this](TObject* s) { b_reaberturaClick(s); };
    view_TituloReceber->DataController.OnSortingChanged = [this](TObject* s) { view_TituloReceberSortingChanged(s); };
    view_TituloReceber->OnCellDblClick = [this](TcxCustomGridTableView*, TcxGridRecord*, TcxGridColumn*, TShiftState, bool&) {
        B_Altera->Click();
    };
    view_TituloReceber->OnCellClick = [this](TcxCustomGridTableView*, TcxGridRecord*, TcxGridColumn* c, TShiftState, bool&) {
        // Remembers that the check column was clicked; FormShow clears it again.
        if (c == view_TituloReceberCheck) vSelecao = true;
    };
    view_TituloReceber->OnCustomDrawCell = [this](TcxCustomGridTableView*, TCanvas& canvas, TcxGridTableDataCellViewInfo& info, bool&) {
        // Selection comes first, so the highlighted row stays white on navy whatever the state of
        // its title.
        if (info.Selected) {
            canvas.Font.Color(clWhite);
            canvas.Brush.Color = clNavy;
        } else if (Q_Titulo_Receber.Active()) {
            canvas.Font.Color(CorDaLinha(Q_Titulo_Receber));
        }
    };
}

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterOpen(TDataSet*)
{
    for (const char* f : kFormatos2)
        if (TField* c = Q_Titulo_Receber.FindField(QString::fromLatin1(f))) c->DisplayFormat(QStringLiteral(",0.00"));
    for (const char* f : kFormatos4)
        if (TField* c = Q_Titulo_Receber.FindField(QString::fromLatin1(f))) c->DisplayFormat(QStringLiteral(",0.0000"));
    TF_Titulo_Receber_Novo_Detalhe& d = *F_Titulo_Receber_Novo_Detalhe;
    for (TQuery* q : {&d.Q_Comissao, &d.Q_HistCancelamentoBaixa}) {
        q->Close();
        // An empty list has no key to read, so 0 is passed and the commission and cancellation
        // queries are still opened. They are loaded for the row that is current right after the
        // open.
        q->ParamByName(QStringLiteral("CHAVE")).Value(Q_Titulo_Receber.IsEmpty() ? Variant(0.0) : Q_Titulo_Receber.FieldValues(QStringLiteral("CHAVE")));
        q->Open();
    }
}

// The filters go back to the first field and today's period before the search button's handler
// runs, so a list shown again does not start from the previous visit's criteria.
void TF_Titulo_Receber_Novo::FormShow(TObject* Sender)
{
    vSelecao = false;
    OrdenacaoCxGrid.clear();
    cbCampo->ItemIndex(0);
    cbCampoChange(cbCampo);
    dtInicial->Date(DataServidor().DatePart());
    dtFinal->Date(DataServidor().DatePart());
    cbOpcoesFiltragem->Checked(false);
    B_PesquisaClick(B_Pesquisa);
    TF_EntryGrid2::FormShow(Sender);
    cbOperador->ItemIndex(0);
    consulta = false;
    CALCULO_FATURAMENTO = LeConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).ToString();
    view_TituloReceberCODIGO_EMPENHO->Caption(plano_contas_unificado != 0 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    WindowState(wsMaximized);
}

void TF_Titulo_Receber_Novo::FormDestroy(TObject* Sender)
{
    TF_EntryGrid2::FormDestroy(Sender);
    // The constructor leaves vSeqNotaSaida at 0, so titles are linked only when a caller has set
    // an invoice. It runs after the base class has finished its own part.
    if (vSeqNotaSaida > 0) VinculaTitulosNotaSaida();
}

void TF_Titulo_Receber_Novo::FormKeyPress(TObject* Sender, QChar& Key) { TF_EntryGrid2::FormKeyPress(Sender, Key); }

void TF_Titulo_Receber_Novo::B_NovoClick(TObject*)
{
    // Instalments are offered for a new title and withheld for a changed one. The button is set
    // before the title window takes over.
    F_Titulo_Receber_Novo_Detalhe->b_parcela->Enabled(true);
    F_Titulo_Receber_Novo_Detalhe->NovoRegistro(Q_Titulo_Receber);
}

void TF_Titulo_Receber_Novo::B_AlteraClick(TObject*)
{
    F_Titulo_Receber_Novo_Detalhe->b_parcela->Enabled(false);
    F_Titulo_Receber_Novo_Detalhe->AlteraRegistro(Q_Titulo_Receber);
}

void TF_Titulo_Receber_Novo::B_ExcluiClick(TObject*) { F_Titulo_Receber_Novo_Detalhe->ExcluiRegistro(Q_Titulo_Receber); }

void AbreTituloReceberConsulta(TComponent* caller, TDataSet& empresa, TDataSet& titulo, TTimer& timer)
{
    // However the look ends, the list goes and the caller's refresh starts again.
    struct Fim {
        TTimer& timer;
        // The slot is emptied before the list is freed, so code that runs during the destruction
        // finds no pointer to a half-destroyed list. The guard is created before the list, and
        // therefore the timer also restarts when creating or opening it throws.
        ~Fim()
        {
            if (F_Titulo_Receber_Novo) {
                TF_Titulo_Receber_Novo* tela = F_Titulo_Receber_Novo;
                F_Titulo_Receber_Novo = nullptr;
                tela->Free();
            }
            timer.Enabled(true);
        }
    } fim{timer};
    if (!F_Titulo_Receber_Novo) F_Titulo_Receber_Novo = new TF_Titulo_Receber_Novo(caller);
    TF_Titulo_Receber_Novo& tela = *F_Titulo_Receber_Novo;
    TQuery& q = tela.Q_Titulo_Receber;
    q.Close();
    q.ParamByName(QStringLiteral("EMPRESA")).AsFloat(double(int(NumeroCampo(empresa, QStringLiteral("CODIGO_EMPRESA")))));
    q.ParamByName(QStringLiteral("CHAVE")).AsFloat(NumeroCampo(titulo, QStringLiteral("SEQUENCIAL_TITULO_RECEBER")));
    // With all three states on, the title is found whether it is open, settled or overdue.
    for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"}) q.ParamByName(QString::fromLatin1(p)).AsString(QStringLiteral("S"));
    q.Open();
    TF_Titulo_Receber_Novo_Detalhe& d = *tela.F_Titulo_Receber_Novo_Detalhe;
    HabilitaControles(d, false);
    // Comes after the general switch-off, which would otherwise undo it and leave no way out of
    // the window.
    d.B_Sair->Enabled(true);
    d.Novo1->Visible(false);
    d.Grava1->Visible(false);
    d.b_parcela->Visible(false);
    d.AdrockDBRadioGroup1->ReadOnly(true);
    // Takes the same path as the list's change command. The guard releases the list as soon as
    // this call returns.
    tela.B_Altera->Click();
}
