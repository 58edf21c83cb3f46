/*
 * Shows one load with its invoices, lets the user mark invoices for the platform and keeps the
 * rows that record the exchange. The constructor gives each query its statement, binds the
 * controls and attaches the handlers; showing the window then runs the same search as the button,
 * which reopens the queries and sets which buttons are enabled. Selection marks live only in the
 * invoice query's cache, keyed by ID_NOTA_FISCAL, and are lost when it is reopened. The item and
 * load rows get their keys on insert and are written to the database on each post.
 */
#include "purchases/multicte/U_MultiCTe.h"
#include "purchases/multicte/U_MultiCTe_p.h"
#include "platform/core/Application.h"
#include "platform/db/Field.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_Consulta.h"

#include <vector>

namespace {
const char* const kDescricaoMultiCTe =
#include "purchases/multicte/U_MultiCTe.dfm.inc"
    ;
inline QString CampoMultiCTe(const char* c) { return QString::fromLatin1(c); }
// Serves both as the size from which the question is asked and as the length of the cut. The
// question's text spells out 50 by itself, so the two have to change together.
constexpr int kLimiteSelecaoMultiCTe = 50;
}  // namespace

TF_MultiCTe::TF_MultiCTe(TComponent* owner) : TF_Single_Form5(owner)
{
    Name(QStringLiteral("F_MultiCTe"));
    Q_Romaneio.Name(QStringLiteral("Q_Romaneio"));
    Q_Romaneio.SQL.Text(MultiCTeSQL::Romaneio());
    // The invoice list keeps its selection marks in the cache: its update object has no
    // statements, so no edit of it ever reaches the database.
    Q_NotasFiscais.Name(QStringLiteral("Q_NotasFiscais"));
    Q_NotasFiscais.SQL.Text(MultiCTeSQL::NotasFiscais());
    Q_NotasFiscais.CachedUpdates(true);
    Q_NotasFiscais.UpdateObject(&UPD_NotasFiscais);
    Q_ItemMultiCTe.Name(QStringLiteral("Q_ItemMultiCTe"));
    Q_ItemMultiCTe.SQL.Text(MultiCTeSQL::ItemMultiCTe());
    // Rows of this query can be inserted and changed but not deleted through it, as its update
    // object gets no delete statement. The same holds for Q_RomaneioMultiCTe below.
    Q_ItemMultiCTe.CachedUpdates(true);
    UPD_ItemMultiCTe.InsertSQL.Text(MultiCTeSQL::ItemMultiCTeInsere());
    UPD_ItemMultiCTe.ModifySQL.Text(MultiCTeSQL::ItemMultiCTeAltera());
    Q_ItemMultiCTe.UpdateObject(&UPD_ItemMultiCTe);
    Q_RomaneioMultiCTe.Name(QStringLiteral("Q_RomaneioMultiCTe"));
    Q_RomaneioMultiCTe.SQL.Text(MultiCTeSQL::RomaneioMultiCTe());
    Q_RomaneioMultiCTe.CachedUpdates(true);
    UPD_RomaneioMultiCTe.InsertSQL.Text(MultiCTeSQL::RomaneioMultiCTeInsere());
    UPD_RomaneioMultiCTe.ModifySQL.Text(MultiCTeSQL::RomaneioMultiCTeAltera());
    Q_RomaneioMultiCTe.UpdateObject(&UPD_RomaneioMultiCTe);
    Q_DadosAPI.Name(QStringLiteral("Q_DadosAPI"));
    Q_DadosAPI.SQL.Text(MultiCTeSQL::DadosAPI());
    Q_Remetente.Name(QStringLiteral("Q_Remetente"));
    Q_Remetente.SQL.Text(MultiCTeSQL::Remetente());
    Q_Transportadora.Name(QStringLiteral("Q_Transportadora"));
    Q_Transportadora.SQL.Text(MultiCTeSQL::Transportadora());
    Q_Veiculo.Name(QStringLiteral("Q_Veiculo"));
    Q_Veiculo.SQL.Text(MultiCTeSQL::Veiculo());
    Q_ItensNotaFiscal.Name(QStringLiteral("Q_ItensNotaFiscal"));
    Q_ItensNotaFiscal.SQL.Text(MultiCTeSQL::ItensNotaFiscal());
    Q_ParametroMultiCte.Name(QStringLiteral("Q_ParametroMultiCte"));
    Q_ParametroMultiCte.SQL.Text(MultiCTeSQL::ParametroMultiCte());
    Q_ParametrosEDoc.Name(QStringLiteral("Q_ParametrosEDoc"));
    Q_ParametrosEDoc.SQL.Text(MultiCTeSQL::ParametrosEDoc());
    // The sources have to exist before the form is built, because the builder below receives their
    // pointers by name.
    DS_Romaneio = std::make_unique<TDataSource>(&Q_Romaneio);
    DS_NotasFiscais = std::make_unique<TDataSource>(&Q_NotasFiscais);

    TFormBuilder(*this, QString::fromUtf8(kDescricaoMultiCTe), QStringLiteral("purchases/multicte/U_MultiCTe.dfm"),
                 {{QStringLiteral("DS_Romaneio"), DS_Romaneio.get()}, {QStringLiteral("DS_NotasFiscais"), DS_NotasFiscais.get()}})
        .BIND_MEMBER(B_Localiza)
        .BIND_MEMBER(txtRomaneio)
        .BIND_MEMBER(txtTransportador)
        .BIND_MEMBER(txtPlaca)
        .BIND_MEMBER(txtSituacaoCargaMuliCTe)
        .BIND_MEMBER(gbMDFe)
        .BIND_MEMBER(txtMDFeNumero)
        .BIND_MEMBER(txtMDFeSituacao)
        .BIND_MEMBER(cxGridNotasFiscais)
        .BIND_MEMBER(cxGridNotasFiscaisDBBandedTableView1)
        .BIND_MEMBER(cxGridNotasFiscaisSEL)
        .BIND_MEMBER(b_SelecionarTodos)
        .BIND_MEMBER(b_DesmarcarTodos)
        .BIND_MEMBER(b_InverterSelecao)
        .BIND_MEMBER(btnEnviarNFe)
        .BIND_MEMBER(btnResolveNFe)
        .BIND_MEMBER(btnCancelaNFe)
        .BIND_MEMBER(btnVisualizaCTe)
        .BIND_MEMBER(btnImprimeCTe)
        .BIND_MEMBER(btnVisualizaMDFe)
        .BIND_MEMBER(btnImprimeMDFe)
        .BIND_MEMBER(RichProgresso);

    // Bands: the invoice (its first ten columns) and the platform's state of its order.
    TcxGridDBBandedTableView& v = *cxGridNotasFiscaisDBBandedTableView1;
    const int notas = v.AddBand(QStringLiteral("Notas Fiscais Emitidas"))->Index;
    const int multi = v.AddBand(QStringLiteral("MultiCTe"))->Index;
    for (int i = 0; i < v.ColumnCount(); ++i) {
        auto* c = static_cast<TcxGridBandedColumn*>(v.Columns(i));
        // Depends on the column order in the form description: column 9 is the last of the invoice
        // band and column 10 the first of the platform's. A column inserted among the first ten
        // pushes another into the second band.
        c->Position.BandIndex = i < 10 ? notas : multi;
        // Only the mark can be edited. With sorting and filtering off the rows keep the query's
        // order, so the first 50 of the grid are the first 50 of the list.
        c->Options.Editing = c == cxGridNotasFiscaisSEL;
        c->Options.Filtering = false;
        c->Options.Moving = false;
        c->Options.Sorting = false;
    }
    // The same 1 and 0 that the selection methods write to SEL; QuantidadeSelecionada compares
    // each row with the checked value.
    cxGridNotasFiscaisSEL->Properties.ValueChecked = Variant(1);
    cxGridNotasFiscaisSEL->Properties.ValueUnchecked = Variant(0);
    // Posts the mark on the click itself, so it is counted without the user leaving the cell
    // first.
    cxGridNotasFiscaisSEL->Properties.ImmediatePost = true;

    B_Localiza->OnClick = [this](TObject* s) { B_LocalizaClick(s); };
    b_SelecionarTodos->OnClick = [this](TObject* s) { b_SelecionarTodosClick(s); };
    b_DesmarcarTodos->OnClick = [this](TObject* s) { b_DesmarcarTodosClick(s); };
    b_InverterSelecao->OnClick = [this](TObject* s) { b_InverterSelecaoClick(s); };
    btnEnviarNFe->OnClick = [this](TObject* s) { btnEnviarNFeClick(s); };
    btnCancelaNFe->OnClick = [this](TObject* s) { btnCancelaNFeClick(s); };
    btnResolveNFe->OnClick = [this](TObject* s) { btnResolveNFeClick(s); };
    btnVisualizaCTe->OnClick = [this](TObject* s) { btnVisualizaCTeClick(s); };
    btnImprimeCTe->OnClick = [this](TObject* s) { btnImprimeCTeClick(s); };
    btnVisualizaMDFe->OnClick = [this](TObject* s) { btnVisualizaMDFeClick(s); };
    btnImprimeMDFe->OnClick = [this](TObject* s) { btnImprimeMDFeClick(s); };
    Q_ItemMultiCTe.AfterInsert = [this](TDataSet* d) { Q_ItemMultiCTeAfterInsert(d); };
    Q_ItemMultiCTe.AfterPost = [this](TDataSet* d) { Q_ItemMultiCTeAfterPost(d); };
    Q_RomaneioMultiCTe.AfterInsert = [this](TDataSet* d) { Q_RomaneioMultiCTeAfterInsert(d); };
    Q_RomaneioMultiCTe.AfterPost = [this](TDataSet* d) { Q_RomaneioMultiCTeAfterPost(d); };
    // Called at the end of this constructor, with controls, queries and handlers in place. From
    // the base constructor the overrides of this class could not be reached yet.
    DoCreate();
}

// Called here while the object is still whole: once the base destructor runs, this class's
// overrides are no longer reached and its members are gone.
TF_MultiCTe::~TF_MultiCTe() { BeforeDestruction(); }

void TF_MultiCTe::FormCreate(TObject* Sender)
{
    TF_Single_Form5::FormCreate(Sender);
    // Both buffers start empty and exist from here until FormDestroy releases them.
    FXMLRequest = std::make_unique<QByteArray>();
    FXMLResponse = std::make_unique<QByteArray>();
}

void TF_MultiCTe::FormDestroy(TObject* Sender)
{
    TF_Single_Form5::FormDestroy(Sender);
    FXMLRequest.reset();
    FXMLResponse.reset();
}

void TF_MultiCTe::FormShow(TObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    // Loads through the button's own handler, so the first display and a later search set the data
    // and the buttons in the same way.
    B_LocalizaClick(B_Localiza);
}

void TF_MultiCTe::B_LocalizaClick(TObject*)
{
    // Both queries are bound to the same load, so the header and the invoice list can't show
    // different ones.
    ReabreConsulta(Q_Romaneio, {{"sequencial_romaneio", Variant(SequencialRomaneio())}});
    ReabreConsulta(Q_NotasFiscais, {{"SEQUENCIAL_ROMANEIO", Variant(SequencialRomaneio())}});
    // The company and the carrier that key the queries below come from the load's row, so without
    // a row there is nothing to bind.
    if (Q_Romaneio.IsEmpty()) return;
    const double empresa = NumeroCampo(Q_Romaneio, CampoMultiCTe("CODIGO_EMPRESA"));
    ReabreConsulta(Q_DadosAPI, {{"CODIGO_EMPRESA", Variant(empresa)}});
    ReabreConsulta(Q_Remetente, {{"CODIGO_EMPRESA", Variant(empresa)}});
    ReabreConsulta(Q_Transportadora,
                   {{"SEQUENCIAL_TRANSPORTADORA", Variant(NumeroCampo(Q_Romaneio, CampoMultiCTe("SEQUENCIAL_TRANSPORTADORA")))}});
    // An empty situation means the load has no state from the platform yet, and the button offers
    // a first send.
    btnEnviarNFe->Caption(TextoCampo(Q_Romaneio, CampoMultiCTe("SITUACAO_CARGA_MULTICTE")).isEmpty() ? QStringLiteral("Envia")
                                                                                                       : QStringLiteral("Reenvia"));
    // The caption doubles as the state: it is read back to enable resolving and cancelling. A
    // change to the text "Reenvia" has to be made in both places.
    const bool enviada = btnEnviarNFe->Caption() == QLatin1String("Reenvia");
    btnResolveNFe->Enabled(enviada);
    btnCancelaNFe->Enabled(enviada);
    // Reads the row the invoice list stands on just after being reopened, which is its first, and
    // only the letter A enables the CT-e buttons. The emptiness test comes first so no field is
    // read without a row.
    const bool cteAutorizado =
        !Q_NotasFiscais.IsEmpty() && TextoCampo(Q_NotasFiscais, CampoMultiCTe("CTE_SITUACAO")) == QLatin1String("A");
    btnVisualizaCTe->Enabled(cteAutorizado);
    btnImprimeCTe->Enabled(cteAutorizado);
    // Unlike the CT-e, the manifest belongs to the whole load, so its letter comes from the load's
    // row.
    const bool mdfeAutorizado = TextoCampo(Q_Romaneio, CampoMultiCTe("MDFE_SITUACAO")) == QLatin1String("A");
    btnVisualizaMDFe->Enabled(mdfeAutorizado);
    btnImprimeMDFe->Enabled(mdfeAutorizado);
}

// ---------------------------------------------------------------- selection

void TF_MultiCTe::b_SelecionarTodosClick(TObject*) { MarcaSelecao(1); }
void TF_MultiCTe::b_DesmarcarTodosClick(TObject*) { MarcaSelecao(0); }
void TF_MultiCTe::b_InverterSelecaoClick(TObject*) { InverteSelecao(); }

namespace {
// The invoices of the grid's rows, in the grid's order.
std::vector<Variant> NotasDaGradeMultiCTe(TcxGridDBBandedTableView& v)
{
    // Looked up by field name, so moving the column in the form description does not break the
    // reading.
    const int coluna = v.GetColumnByFieldName(QStringLiteral("ID_NOTA_FISCAL"))->Index();
    std::vector<Variant> notas;
    // Rows that hold no data, such as group rows, are skipped. The keys are copied out first
    // because the callers then edit the query that feeds this grid.
    for (int i = 0; i < v.ViewData.RowCount(); ++i)
        if (v.ViewData.Rows(i)->IsData()) notas.push_back(v.ViewData.Rows(i)->Values(coluna));
    return notas;
}

void MarcaNotaMultiCTe(TQuery& q, const Variant& nota, double valor)
{
    // An invoice no longer in the query is passed over and the others are still marked. On return
    // the cursor stands on the marked row.
    if (!q.Locate(QStringLiteral("ID_NOTA_FISCAL"), nota)) return;
    q.Edit();
    q.FieldByName(QStringLiteral("SEL")).AsFloat(valor);
    q.Post();
}
}  // namespace

void TF_MultiCTe::MarcaSelecao(int valor)
{
    // Reopening brings every mark back to the list's own.
    Q_NotasFiscais.Close();
    // Opens with the load number bound by the last search, so only the marks change and not the
    // load.
    Q_NotasFiscais.Open();
    Q_NotasFiscais.First();
    std::vector<Variant> notas = NotasDaGradeMultiCTe(*cxGridNotasFiscaisDBBandedTableView1);
    TDataSetWalkGuard guarda(Q_NotasFiscais);
    // The question comes up only when marking more than 50 rows, never when clearing. With 73
    // invoices, yes marks the first 50 and no marks all 73; with exactly 50 nothing is asked.
    if (static_cast<int>(notas.size()) > kLimiteSelecaoMultiCTe && valor == 1 &&
        MessageBox(QString::fromUtf8("Deseja selecionar apenas as 50 primeiras NFe´s ?"), QStringLiteral("Atenção"),
                   MB_ICONQUESTION | MB_YESNO) == IDYES) {
        // The reopened list can bring marks of its own, so those of rows in situation A or T are
        // cleared before the cut is marked; otherwise one beyond the fiftieth would stay selected.
        // Rows in other situations keep the mark they came with.
        for (Q_NotasFiscais.First(); !Q_NotasFiscais.Eof(); Q_NotasFiscais.Next()) {
            const QString situacao = TextoCampo(Q_NotasFiscais, CampoMultiCTe("SITUACAO"));
            if (situacao != QLatin1String("A") && situacao != QLatin1String("T")) continue;
            Q_NotasFiscais.Edit();
            Q_NotasFiscais.FieldByName(QStringLiteral("SEL")).AsFloat(0);
            Q_NotasFiscais.Post();
        }
        // Keeps the first 50 keys in the grid's order; the loop below then marks just these.
        notas.resize(kLimiteSelecaoMultiCTe);
    }
    for (const Variant& nota : notas) MarcaNotaMultiCTe(Q_NotasFiscais, nota, valor);
}

void TF_MultiCTe::InverteSelecao()
{
    const std::vector<Variant> notas = NotasDaGradeMultiCTe(*cxGridNotasFiscaisDBBandedTableView1);
    TDataSetWalkGuard guarda(Q_NotasFiscais);
    for (const Variant& nota : notas) {
        // Needed although MarcaNotaMultiCTe locates the row again: SEL is read as an argument of
        // that call, before its own Locate, and would otherwise come from the previous invoice's
        // row.
        if (!Q_NotasFiscais.Locate(QStringLiteral("ID_NOTA_FISCAL"), nota)) continue;
        // A mark of 1 becomes 0, and any other value becomes 1.
        MarcaNotaMultiCTe(Q_NotasFiscais, nota, NumeroCampo(Q_NotasFiscais, CampoMultiCTe("SEL")) == 1 ? 0 : 1);
    }
}

int TF_MultiCTe::QuantidadeSelecionada() const
{
    TcxGridDBBandedTableView& v = *cxGridNotasFiscaisDBBandedTableView1;
    int n = 0;
    // Counts from the grid's values and not by walking the query, so the cursor stays where it is.
    for (int i = 0; i < v.ViewData.RowCount(); ++i) {
        const TcxGridRecord* r = v.ViewData.Rows(i);
        if (r->IsData() && r->Values(cxGridNotasFiscaisSEL->Index()) == cxGridNotasFiscaisSEL->Properties.ValueChecked) ++n;
    }
    return n;
}

// ---------------------------------------------------------------- progress box

void TF_MultiCTe::exibirLog(const QString& texto, TColor cor)
{
    // Colour and style are set before the lines are added, as they apply to the text that follows.
    // Black text is plain and every other colour is bold.
    RichProgresso->SelAttributes().Color(cor);
    RichProgresso->SelAttributes().Style(cor == clBlack ? TFontStyles(0) : TFontStyles(fsBold));
    // A text with line breaks shows as one line per piece, all in the same colour.
    for (const QString& linha : texto.split(QLatin1Char('\n'))) RichProgresso->Lines().Add(linha);
    // A box that is hidden or disabled can't take the focus, and the line is still added.
    if (RichProgresso->CanFocus()) RichProgresso->SetFocus();
    // Lets the box repaint while a long operation holds the interface. Other waiting events,
    // clicks included, are handled at this point too.
    Application->ProcessMessages();
}

// ---------------------------------------------------------------- the platform's rows

void TF_MultiCTe::Q_ItemMultiCTeAfterInsert(TDataSet*)
{
    // Filled on insert, so the code that adds a row sets neither its key nor its load. INTEGRADO
    // starts at 0, not yet integrated.
    Q_ItemMultiCTe.FieldByName(QStringLiteral("ID_ITEM_MULTICTE")).AsFloat(ProximoSequencial(QStringLiteral("NORVA_VEN.SQ_ITEM_MULTICTE")));
    Q_ItemMultiCTe.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(SequencialRomaneio());
    Q_ItemMultiCTe.FieldByName(QStringLiteral("INTEGRADO")).AsFloat(0);
}

// Each post is written in its own transaction, so a row already recorded stays when a later step
// fails.
void TF_MultiCTe::Q_ItemMultiCTeAfterPost(TDataSet*) { AplicaEmTransacao(Q_ItemMultiCTe); }

void TF_MultiCTe::Q_RomaneioMultiCTeAfterInsert(TDataSet*)
{
    // The row has its own key from a sequence; the load number below is what AbreRomaneioMultiCTe
    // finds it by.
    Q_RomaneioMultiCTe.FieldByName(QStringLiteral("ID_ROMANEIO_MULTICTE"))
        .AsFloat(ProximoSequencial(QStringLiteral("NORVA_VEN.SQ_ROMANEIO_MULTICTE")));
    Q_RomaneioMultiCTe.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(SequencialRomaneio());
}

// Writes the load's row on each post, as for the items.
void TF_MultiCTe::Q_RomaneioMultiCTeAfterPost(TDataSet*) { AplicaEmTransacao(Q_RomaneioMultiCTe); }

void TF_MultiCTe::AbreRomaneioMultiCTe()
{
    // Binds the load number afresh on each call, so the query follows the load on screen. It has
    // to be open before a row is added or changed in it.
    ReabreConsulta(Q_RomaneioMultiCTe, {{"SEQUENCIAL_ROMANEIO", Variant(SequencialRomaneio())}});
}
