// The payable-title browser: creation, showing, the search panel and its statement, the
// commands and the painting rule of its grid.
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_DataPagamento.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_p.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "shell/routines/U_NORVA_BD.h"
#include <QtGui/QPainter>
#include "platform/ui/StdCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_SQL.h"

TFormSlot<TF_Titulo_Pagar> F_Titulo_Pagar;

namespace {
const char* const kDescricaoTituloPagar =
#include "finance/payables/U_Titulo_Pagar.dfm.inc"
    ;

// Q_TituloPagarBeforeOpen switches off the stretches named here and then switches on those it
// needs. A stretch left out of this list would keep its state from the previous opening. The
// two-digit numbers follow the item positions of ComboBox1.
const QStringList kTodosTrechos = {
    "CRITERIO-00", "CRITERIO-01", "CRITERIO-02", "CRITERIO-03", "CRITERIO-04", "CRITERIO-05", "CRITERIO-06", "CRITERIO-07",
    "CRITERIO-08", "CRITERIO-09", "CRITERIO-10", "CRITERIO-11", "CRITERIO-12", "CRITERIO-13", "CRITERIO-A",  "CRITERIO-B",
    "CRITERIO-C",  "CRITERIO-D",  "CRITERIO-E",  "CRITERIO-U",  "CRITERIO-U2", "CRITERIO-R",  "CRITERIO-F"};

// The status boxes (aberto, liquidado, vencido) and the stretches they switch on.
struct TSituacaoPesquisa {
    // Each flag is "S" or "N", the same texts Sim() writes into the parameters, since the two are
    // compared as strings.
    const char* aberto;
    const char* liquidado;
    const char* vencido;
    QStringList trechos;
};
// A row applies when all three flags match exactly. Open and overdue without settled, for
// instance, switches on CRITERIO-A alone. All three ticked, or none, has no row, so no status
// stretch is added.
const TSituacaoPesquisa kSituacoes[] = {
    {"S", "N", "N", {"CRITERIO-A", "CRITERIO-B"}}, {"S", "S", "N", {"CRITERIO-F"}}, {"S", "N", "S", {"CRITERIO-A"}},
    {"N", "S", "N", {"CRITERIO-D"}},               {"N", "S", "S", {"CRITERIO-C"}}, {"N", "N", "S", {"CRITERIO-A", "CRITERIO-C"}}};

// The first three words become LIKE with a pattern built by ValorPesquisa; the others go into the
// statement as they stand, so they must be valid SQL operators.
const QStringList kOperadoresTexto = {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"};
// For numbers and dates: the pattern words are left out because their percent signs could not be
// converted to a number or a date.
const QStringList kOperadoresValor = {"=", "<", "<=", ">", ">=", "<>"};

// Columns shown with two decimals. A name the query does not return is skipped, so the list may be
// wider than the statement.
const QStringList kFormatoValor = {"VALOR", "VALOR_TITULO", "Valor_Pago", "VALOR_LIQUIDO", "DESPESAS", "ABATIMENTO", "DESCONTO",
                                   "MULTA", "MORA_DIARIA", "JUROS_MULTA", "JUROS_MORA", "DESCONTO_DIARIO", "VALOR_JUROS",
                                   "VALOR_CARTEIRA", "TAXA_BOLETO", "VALOR_ATUALIZADO", "VALOR_ATUALIZADO_DOLAR", "VALOR_TOTAL",
                                   "VALOR_LIQUIDO_DOLAR"};
const QStringList kFormatoCotacao = {"VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"};

QString Sim(bool b) { return b ? QStringLiteral("S") : QStringLiteral("N"); }
// Position of the column painted as a check box. It is compared with DataCol and also used as an
// index into Columns, so it must move when a grid column is added or removed before it.
constexpr int kColunaPagFor = 10;

// Draws the 13 by 13 box in memory. The rectangle of 12 by 12 with a one-pixel pen covers pixels 0
// to 12, so the frame lies exactly on the image's edge, and the tick is two strokes meeting at 5,
// 9.
QImage DesenhaCaixa(bool marcada)
{
    QImage img(13, 13, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(Qt::black);
    p.drawRect(0, 0, 12, 12);
    if (marcada) {
        p.drawLine(3, 6, 5, 9);
        p.drawLine(5, 9, 10, 3);
    }
    return img;
}

} // namespace

QStringList OrigensTituloPagar(bool academico)
{
    // The order matters to whoever picks by position: without the academic origin "O" is at index
    // 5 and "L" at 6; with it, "C" takes 5 and the two move to 6 and 7.
    QStringList o = {"M", "T", "A", "D", "P"};
    if (academico) o << QStringLiteral("C");
    o << QStringLiteral("O") << QStringLiteral("L");
    return o;
}

TF_Titulo_Pagar::TF_Titulo_Pagar(TComponent* owner) : TF_EntryGrid2(owner)
{
    Name(QStringLiteral("F_Titulo_Pagar"));
    // Statements, update object and data source are prepared before the form is built around
    // DS_TituloPagar.
    CriaConsultas();
    TFormBuilder(*this, QString::fromUtf8(kDescricaoTituloPagar), QStringLiteral("finance/payables/U_Titulo_Pagar.dfm"),
                 {{QStringLiteral("DS_TituloPagar"), &DS_TituloPagar}})
        .BIND_MEMBER(Combo_Empresa)
        .BIND_MEMBER(ComboBox1)
        .BIND_MEMBER(ComboBox2)
        .BIND_MEMBER(Word_Search)
        .BIND_MEMBER(RadioMaiuscula)
        .BIND_MEMBER(RadioMinuscula)
        .BIND_MEMBER(RadioIdentico)
        .BIND_MEMBER(B_Pesquisa)
        .BIND_MEMBER(CheckBox1)
        .BIND_MEMBER(CheckBox2)
        .BIND_MEMBER(CheckBox3)
        .BIND_MEMBER(CheckBox4)
        .BIND_MEMBER(DBGrid1)
        .BIND_MEMBER(B_Recibo)
        .BIND_MEMBER(B_SolicitacaoCheque);
    // The company list is linked here because DS_Empresa is not among the data sources handed to
    // the builder.
    Combo_Empresa->ListSource(&DS_Empresa);
    Combo_Empresa->KeyField(QStringLiteral("CODIGO_EMPRESA"));
    Combo_Empresa->ListField(QStringLiteral("RAZAO_SOCIAL"));
    // Items are added in the order of CamposPesquisa, so an item's index is also its place in that
    // array and the number of its stretch: item 3 is CamposPesquisa()[3] and CRITERIO-03. Sorting
    // the combo would break the search.
    for (const TCampoPesquisaTitulo& c : TituloPagarSQL::CamposPesquisa()) ComboBox1->Items().Add(QString::fromUtf8(c.item));
    ComboBox2->Items().Assign(kOperadoresTexto);
    B_Recibo->Hint(QStringLiteral("Imprime o recibo de pagamento"));
    DBGrid1->Options(DBGrid1->Options() | dgMultiSelect);
    Grid = DBGrid1;
    // The two images are drawn once and reused by each painting of the check-box column.
    CaixaVazia.Image = DesenhaCaixa(false);
    CaixaMarcada.Image = DesenhaCaixa(true);
    // Events are attached after the builder has filled the control members, which LigaEventos
    // dereferences.
    LigaEventos();
    // Creation, in its order: the detail with the browser as owner, the payment-date prompt
    // of the receipts, the main query, the deletion's origin mark, the statement as the
    // form holds it, the change lock.
    F_Titulo_Pagar_Detalhe = new TF_Titulo_Pagar_Detalhe(*this);
    F_Titulo_Pagar_DataPagamento = new TF_Titulo_Pagar_DataPagamento(this);
    MainTable = &Q_TituloPagar;
    F_Titulo_Pagar_Detalhe->MainTable = &Q_TituloPagar;
    v_origem = QStringLiteral("O");
    // Kept before the first opening, because opening rewrites the statement: once an "=" has
    // become LIKE, there is no "=" left for another operator to replace. B_PesquisaClick starts
    // again from this copy.
    sql_titulo_pagar = Q_TituloPagar.SQL.Text();
    Q_BloqueiaAlteracaoTitulo.Close();
    // Opened for the current company at first; B_AlteraClick reopens it for the company of the
    // chosen title.
    Q_BloqueiaAlteracaoTitulo.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(EmpresaAtual().ToDouble());
    Q_BloqueiaAlteracaoTitulo.Open();
    // Runs last, when the controls, the queries and both child forms exist.
    DoCreate();
}

TF_Titulo_Pagar::~TF_Titulo_Pagar()
{
    BeforeDestruction();
    // The detail lives exactly as long as the browser.
    if (F_Titulo_Pagar_Detalhe && F_Titulo_Pagar_Detalhe->Owner() == this) FreeAndNil(F_Titulo_Pagar_Detalhe);
    // The prompt goes under the same ownership test as the detail, so a form that has passed to
    // another owner is left to that owner.
    if (F_Titulo_Pagar_DataPagamento && F_Titulo_Pagar_DataPagamento->Owner() == this) FreeAndNil(F_Titulo_Pagar_DataPagamento);
}

void TF_Titulo_Pagar::CriaConsultas()
{
    Q_TituloPagar.Name(QStringLiteral("Q_TituloPagar"));
    Q_TituloPagar.SQL.Assign(TituloPagarSQL::Pesquisa());
    UpdateSQL1.Name(QStringLiteral("UpdateSQL1"));
    UpdateSQL1.InsertSQL.Assign(TituloPagarSQL::Inclusao());
    UpdateSQL1.ModifySQL.Assign(TituloPagarSQL::Alteracao());
    UpdateSQL1.DeleteSQL.Assign(TituloPagarSQL::Exclusao());
    // Changes are held in the query's cache and written through the three statements of UpdateSQL1
    // when they are applied.
    Q_TituloPagar.CachedUpdates(true);
    Q_TituloPagar.UpdateObject(&UpdateSQL1);
    DS_TituloPagar.Name(QStringLiteral("DS_TituloPagar"));
    DS_TituloPagar.DataSet(&Q_TituloPagar);

    Q_Empresa.Name(QStringLiteral("Q_Empresa"));
    // Company 0, "<Todas>", is added to the permitted companies; Q_TituloPagarBeforeOpen takes 0
    // as no company filter. TO_CHAR keeps a place for the sign, so company 3 is listed with the
    // prefix "( 03) ".
    Q_Empresa.SQL.Assign(QStringList{
        QStringLiteral("SELECT /*PRG #4043*/ CODIGO_EMPRESA, '(' || TO_CHAR(CODIGO_EMPRESA, '09') || ') ' || RAZAO_SOCIAL RAZAO_SOCIAL"),
        QStringLiteral("  FROM NORVA_FIS.EMPRESA"), QStringLiteral(" WHERE NORVA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1"),
        QStringLiteral("UNION"), QStringLiteral("SELECT 0 CODIGO_EMPRESA, '<Todas>' RAZAO_SOCIAL FROM DUAL"),
        QStringLiteral("ORDER BY 2")});
    DS_Empresa.Name(QStringLiteral("DS_Empresa"));
    DS_Empresa.DataSet(&Q_Empresa);

    Q_BloqueiaAlteracaoTitulo.Name(QStringLiteral("Q_BloqueiaAlteracaoTitulo"));
    Q_BloqueiaAlteracaoTitulo.SQL.Assign(QStringList{
        QStringLiteral("SELECT /*PRG #4043*/ ALTERA_TITULO_PAGAR FROM NORVA_FIN.PARAMETROS"),
        QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")});

    Q_Ocorrencias.Name(QStringLiteral("Q_Ocorrencias"));
    // SUM without grouping returns one row even when the title has no matching occurrence, and the
    // complement is then null, not zero.
    Q_Ocorrencias.SQL.Assign(QStringList{
        QStringLiteral("SELECT /*PRG #4043*/ SUM(to_number(h.complemento)) complemento"),
        QStringLiteral("  FROM NORVA_FIN.HISTORICO_OCORRENCIA h, NORVA_FIN.OCORRENCIA_PAGAR o"),
        QStringLiteral(" WHERE h.id_ocorrencia_pagar = o.id_ocorrencia_pagar"),
        QStringLiteral("   AND h.sequencial_titulo_pagar = :sequencial_titulo_pagar"),
        QStringLiteral("   AND o.tipo_complemento = 'N'"), QStringLiteral("   AND o.campo_modificacao = 'A'"),
        QStringLiteral("   AND o.tipo_modificacao = 'A'"), QStringLiteral("   AND o.atualiza_titulo = 1")});

    Q_ValidaEmpresa.Name(QStringLiteral("Q_ValidaEmpresa"));
    Q_ValidaEmpresa.SQL.Assign(QStringList{
        QStringLiteral("SELECT /*PRG #4043*/ CODIGO_EMPRESA FROM NORVA.EMPRESAS_PERMITIDAS"),
        QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")});
}

void TF_Titulo_Pagar::LigaEventos()
{
    // The statement is completed inside the opening itself, so callers set the parameters and call
    // Open without composing any SQL.
    Q_TituloPagar.BeforeOpen = [this](TDataSet* d) { Q_TituloPagarBeforeOpen(d); };
    Q_TituloPagar.AfterOpen = [this](TDataSet* d) { Q_TituloPagarAfterOpen(d); };
    Q_TituloPagar.AfterScroll = [this](TDataSet* d) { Q_TituloPagarAfterScroll(d); };
    Q_TituloPagar.AfterInsert = [this](TDataSet* d) { Q_TituloPagarAfterInsert(d); };
    Q_TituloPagar.BeforePost = [this](TDataSet* d) { Q_TituloPagarBeforePost(d); };
    Q_TituloPagar.AfterPost = [this](TDataSet* d) { Q_TituloPagarAfterPost(d); };
    Q_TituloPagar.AfterEdit = [this](TDataSet* d) { Q_TituloPagarAfterEdit(d); };
    Q_TituloPagar.BeforeDelete = [this](TDataSet* d) { Q_TituloPagarBeforeDelete(d); };
    B_Pesquisa->OnClick = [this](TObject* s) { B_PesquisaClick(s); };
    Combo_Empresa->OnCloseUp = [this](TObject* s) { Combo_EmpresaCloseUp(s); };
    ComboBox1->OnChange = [this](TObject* s) { ComboBox1Change(s); };
    CheckBox2->OnClick = [this](TObject* s) { CheckBox2Click(s); };
    CheckBox4->OnClick = [this](TObject* s) { CheckBox4Click(s); };
    DBGrid1->OnDblClick = [this](TObject* s) { B_AlteraClick(s); };
    DBGrid1->OnDrawColumnCell = [this](TObject* s, const QRect& r, int c, TColumn* col, TGridDrawState st) {
        DBGrid1DrawColumnCell(s, r, c, col, st);
    };
    // With default drawing off, DBGrid1DrawColumnCell has to paint each cell, either through
    // DefaultDrawColumnCell or by hand.
    DBGrid1->DefaultDrawing = false;
    B_Recibo->OnClick = [this](TObject* s) { B_ReciboClick(s); };
    B_SolicitacaoCheque->OnClick = [this](TObject* s) { B_SolicitacaoChequeClick(s); };
    DBGrid1->OnMouseUp = [this](TObject* s, TMouseButton, TShiftState, int, int) { DBGrid1MouseUp(s); };
    OnKeyDown = [this](TObject* s, Word& key, TShiftState) {
        int k = key;
        FormKeyDown(s, k);
    };
}

// ---- showing and the search panel ---------------------------------------------------------

void TF_Titulo_Pagar::FormShow(TObject* Sender)
{
    // Closed and opened again so that each showing reads the company list afresh.
    Q_Empresa.Close();
    Q_Empresa.Open();
    Combo_Empresa->KeyValue(Variant(0));
    ComboBox1->ItemIndex(0);
    // Called directly so that the operators match the first field before the search reads both
    // combos.
    ComboBox1Change(ComboBox1);
    // The search comes after the company and field are reset, since it reads its filters from
    // those controls.
    B_PesquisaClick(B_Pesquisa);
    B_Recibo->Visible(LeConfiguracao(QStringLiteral("Recibo_Titulo_Pagar")).ToString() == QLatin1String("1"));
    titulo = false;
    utiliza_devolucao = 0;
    // Each showing sets the mark to "T", replacing the "O" left by the constructor.
    v_origem = QStringLiteral("T");
    TF_EntryGrid2::FormShow(Sender);
}

void TF_Titulo_Pagar::FormKeyDown(TObject*, int& Key)
{
    if (Key == Qt::Key_F9) B_PesquisaClick(B_Pesquisa);
}

// The company, the user and the three situations of the filter panel.
void TF_Titulo_Pagar::VinculaFiltros()
{
    // A combo without a value counts as 0, which means all companies.
    Q_TituloPagar.ParamByName(QStringLiteral("empresa")).AsFloat(Combo_Empresa->KeyValue().IsNullOrEmpty() ? 0 : Combo_Empresa->KeyValue().ToDouble());
    Q_TituloPagar.ParamByName(QStringLiteral("Usuario")).AsString(UsuarioAtual());
    // Key 0 makes Q_TituloPagarBeforeOpen choose by status; any other key would put CRITERIO-01 in
    // place of the status stretches.
    Q_TituloPagar.ParamByName(QStringLiteral("Chave")).AsFloat(0);
    Q_TituloPagar.ParamByName(QStringLiteral("aberto")).AsString(Sim(CheckBox1->Checked()));
    Q_TituloPagar.ParamByName(QStringLiteral("liquidado")).AsString(Sim(CheckBox2->Checked()));
    Q_TituloPagar.ParamByName(QStringLiteral("vencido")).AsString(Sim(CheckBox3->Checked()));
}

void TF_Titulo_Pagar::B_PesquisaClick(TObject*)
{
    TCursorGuard ampulheta;
    Q_TituloPagar.Close();
    // Restores the untouched statement before binding, so stretches and operators of the previous
    // search do not carry over. The parameters are set after the text, because they belong to the
    // statement.
    Q_TituloPagar.SQL.Text(sql_titulo_pagar);
    VinculaFiltros();
    // A value of 1 switches on CRITERIO-R during the opening.
    Q_TituloPagar.ParamByName(QStringLiteral("RETORNO_PAGFOR")).AsFloat(CheckBox4->Checked() ? 1 : 0);
    Q_TituloPagar.Open();
}

void TF_Titulo_Pagar::Combo_EmpresaCloseUp(TObject*)
{
    // Only the company, user, key and status filters are bound again. RETORNO_PAGFOR keeps the
    // value of the last search, which Q_TituloPagarBeforeOpen reads and puts back.
    Q_TituloPagar.Close();
    VinculaFiltros();
    Q_TituloPagar.Open();
}

void TF_Titulo_Pagar::ComboBox1Change(TObject*)
{
    const int i = ComboBox1->ItemIndex();
    // With nothing selected the index is -1; the test before the array access guards that case,
    // and the text operators are offered.
    const bool valor = i >= 0 && TituloPagarSQL::CamposPesquisa()[size_t(i)].tipo != TTipoValorPesquisa::Texto;
    ComboBox2->Items().Assign(valor ? kOperadoresValor : kOperadoresTexto);
    // The new list starts at its first operator, "Contendo" for text and "=" for numbers and
    // dates, so an operator of the other list cannot stay selected.
    ComboBox2->ItemIndex(0);
}

void TF_Titulo_Pagar::CheckBox2Click(TObject*)
{
    if (CheckBox4->Checked()) CheckBox4->Checked(false);
}

void TF_Titulo_Pagar::CheckBox4Click(TObject*)
{
    // Unticking the box leaves the status boxes alone. Ticking it asks for open and overdue titles
    // without settled ones, the row of kSituacoes that leads to CRITERIO-A.
    if (!CheckBox4->Checked()) return;
    CheckBox1->Checked(true);
    CheckBox3->Checked(true);
    CheckBox2->Checked(false);  // its own rule unchecks "PagFor" when it changes
}

TColor TF_Titulo_Pagar::CorLinha(const TDataSet& t, TDateTime hoje)
{
    // A settled title has no colour of its own, whatever its due date; the caller then leaves the
    // font as it is.
    if (!TextoCampo(t, QStringLiteral("DATA_BAIXA")).isEmpty()) return clNone;
    const TDateTime vencimento(NumeroCampo(t, QStringLiteral("DATA_VENCIMENTO")));
    // Whole days are compared: a title due today stays blue until the day ends and turns red
    // tomorrow.
    return vencimento.DatePart() < hoje.DatePart() ? clRed : clBlue;
}


void TF_Titulo_Pagar::DBGrid1DrawColumnCell(TObject*, const QRect& Rect, int DataCol, TColumn* Column, TGridDrawState State)
{
    TCanvas& c = DBGrid1->Canvas;
    // The selected row is white only while the grid has focus; without it the row keeps its status
    // colour. The colour is set before either way of drawing, since both use this canvas.
    if ((State & gdSelected) && DBGrid1->Focused()) c.Font.Color(clWhite);
    else if (const TColor cor = CorLinha(Q_TituloPagar, Now()); cor != clNone) c.Font.Color(cor);
    if (DataCol != kColunaPagFor) {
        DBGrid1->DefaultDrawColumnCell(Rect, DataCol, Column, State);
        return;
    }
    // The cell is cleared first, because the default drawing that would paint its background is
    // skipped for this column.
    c.FillRect(Rect);
    // At the width of 40 that DBGrid1MouseUp restores, a 13-pixel box starting at 14 leaves 13
    // pixels on its right, so it sits in the middle.
    c.Draw(Rect.left() + 14, Rect.top() + 2, NumeroCampo(Q_TituloPagar, QStringLiteral("RETORNO")) != 0 ? CaixaMarcada : CaixaVazia);
}

void TF_Titulo_Pagar::DBGrid1MouseUp(TObject*)
{
    // Releasing the mouse over the grid puts the check-box column back to its fixed width, undoing
    // a drag of its border.
    DBGrid1->Columns.Items(kColunaPagFor)->Width(40);
}

// ---- completing the statement -------------------------------------------------------------

bool TF_Titulo_Pagar::RestringeTitulosUsuario()
{
    // The user here is the database session's own, taken by the statement itself, not the one
    // UsuarioAtual returns.
    auto q = AbreConsulta(QStringLiteral("SELECT visualizar_titulo_pagar FROM norva_rh.funcionario WHERE username = trim(user)"));
    // Restriction is the default: no employee row, a null or a 0 all restrict the list, and
    // another number in visualizar_titulo_pagar lifts it.
    if (q->IsEmpty()) return true;
    const Variant v = q->Fields[0].Value();
    return v.IsNullOrEmpty() || v.ToDouble() == 0;
}

void TF_Titulo_Pagar::AplicaOperadorPesquisa(const QString& marcador, const QString& operador)
{
    const bool padrao = operador == QLatin1String("Contendo") || operador == QLatin1String("Iniciado") ||
                        operador == QLatin1String("Finalizado");
    QStringList linhas = Q_TituloPagar.SQL.Lines();
    // Only lines carrying the field's marker are touched, but each "=" on them is replaced, so
    // such a line should hold no other comparison. With "Iniciado", "= :P" becomes "LIKE :P"; with
    // ">=", it becomes ">= :P".
    for (QString& l : linhas)
        if (l.contains(marcador)) l.replace(QLatin1Char('='), padrao ? QStringLiteral("LIKE") : operador);
    Q_TituloPagar.SQL.Assign(linhas);
}

QString TF_Titulo_Pagar::ValorPesquisa() const
{
    QString v = Word_Search->Text();
    if (RadioMaiuscula->Checked()) v = v.toUpper();
    else if (RadioMinuscula->Checked()) v = v.toLower();
    // Trimmed before the percent signs are added, so outer spaces do not become part of the
    // pattern. With upper case and "Iniciado", " Silva " gives "SILVA%"; with "Contendo" it gives
    // "%SILVA%".
    v = v.trimmed();
    const QString op = ComboBox2->Text();
    if (op == QLatin1String("Contendo")) return QLatin1Char('%') + v + QLatin1Char('%');
    if (op == QLatin1String("Iniciado")) return v + QLatin1Char('%');
    if (op == QLatin1String("Finalizado")) return QLatin1Char('%') + v;
    // The comparison operators take the text without a pattern.
    return v;
}

void TF_Titulo_Pagar::Q_TituloPagarBeforeOpen(TDataSet*)
{
    // The parameters the caller set survive the rewriting of the statement.
    const auto valor = [this](const char* p) {
        // A parameter the statement does not have reads as Null and is treated below like one left
        // unset.
        const TParam* par = Q_TituloPagar.FindParam(QLatin1String(p));
        return par ? par->Value() : Variant(NullValue{});
    };
    const Variant empresa = valor("EMPRESA"), chave = valor("CHAVE"), aberto = valor("ABERTO"), liquidado = valor("LIQUIDADO"),
                  vencido = valor("VENCIDO"), retorno = valor("RETORNO_PAGFOR");
    // Everything is switched off first, so the result depends on this opening's filters and not on
    // the stretches left on by the last one.
    HabilitaTrechosSQL(Q_TituloPagar, kTodosTrechos, false);
    QStringList ligados;
    if (RestringeTitulosUsuario()) ligados << QStringLiteral("CRITERIO-U");
    ligados << QStringLiteral("CRITERIO-U2");
    if (!empresa.IsNullOrEmpty() && empresa.ToDouble() != 0) ligados << QStringLiteral("CRITERIO-E");
    if (!retorno.IsNullOrEmpty() && retorno.ToDouble() == 1) ligados << QStringLiteral("CRITERIO-R");
    // A key replaces the status filter, so a title is found whether open, settled or overdue. The
    // user, company and return stretches chosen above still apply.
    if (!chave.IsNullOrEmpty() && chave.ToDouble() != 0) {
        ligados << QStringLiteral("CRITERIO-01");
    } else {
        for (const TSituacaoPesquisa& s : kSituacoes)
            if (aberto.ToString() == QLatin1String(s.aberto) && liquidado.ToString() == QLatin1String(s.liquidado) &&
                vencido.ToString() == QLatin1String(s.vencido))
                ligados << s.trechos;
    }
    const int campo = ComboBox1->ItemIndex();
    const bool porPalavra = !Word_Search->Text().trimmed().isEmpty() && campo >= 0;
    // The index is padded to two digits to match the stretch names: field 4 gives CRITERIO-04,
    // field 12 gives CRITERIO-12.
    const QString trecho = QStringLiteral("CRITERIO-%1").arg(campo, 2, 10, QLatin1Char('0'));
    if (porPalavra) ligados << trecho;
    HabilitaTrechosSQL(Q_TituloPagar, ligados, true);
    // The operator is put in after the stretches are switched, on the line marked with the stretch
    // name followed by (I).
    if (porPalavra) AplicaOperadorPesquisa(QStringLiteral("/*") + trecho + QStringLiteral("(I)*/"), ComboBox2->Text());

    const auto define = [this](const char* p, const Variant& v) {
        // Parameters absent from the statement are passed over, so the same list of values serves
        // whichever stretches are on.
        if (TParam* par = Q_TituloPagar.FindParam(QLatin1String(p))) par->Value(v);
    };
    define("EMPRESA", empresa.IsNullOrEmpty() ? Variant(0.0) : empresa);
    define("CHAVE", chave.IsNullOrEmpty() ? Variant(0.0) : chave);
    define("ABERTO", aberto);
    define("LIQUIDADO", liquidado);
    define("VENCIDO", vencido);
    define("RETORNO_PAGFOR", retorno.IsNullOrEmpty() ? Variant(0.0) : retorno);
    // Today comes from the server without its time, so a wrong clock on the workstation does not
    // change which titles count as overdue.
    define("HOJE", Variant(DataServidor().DatePart()));
    define("USUARIO", Variant(UsuarioAtual().trimmed()));
    // The field parameters are echoed back: none but the chosen one holds a value.
    for (const TCampoPesquisaTitulo& c : TituloPagarSQL::CamposPesquisa())
        if (QLatin1String(c.parametro) != QLatin1String("CHAVE")) define(c.parametro, Variant(NullValue{}));
    if (!porPalavra) return;
    const TCampoPesquisaTitulo& c = TituloPagarSQL::CamposPesquisa()[size_t(campo)];
    const QString texto = ValorPesquisa();
    TParam& p = Q_TituloPagar.ParamByName(QLatin1String(c.parametro));
    // Only text can carry percent signs here. Numbers and dates are converted, which works because
    // ComboBox1Change offers them no pattern operator.
    switch (c.tipo) {
    case TTipoValorPesquisa::Texto: p.AsString(texto); break;
    case TTipoValorPesquisa::Numero: p.AsFloat(StrToFloat(texto)); break;
    case TTipoValorPesquisa::Data: p.AsDateTime(StrToDate(texto)); break;
    }
}

void TF_Titulo_Pagar::Q_TituloPagarAfterOpen(TDataSet*)
{
    // The formats belong to the fields of the open query, so they are set after each opening:
    // 1234.5 is shown with two decimals here and with four in the exchange-rate columns below.
    for (const QString& c : kFormatoValor)
        if (TField* f = Q_TituloPagar.FindField(c)) f->DisplayFormat(QStringLiteral(",0.00"));
    for (const QString& c : kFormatoCotacao)
        if (TField* f = Q_TituloPagar.FindField(c)) f->DisplayFormat(QStringLiteral(",0.0000"));
}

void TF_Titulo_Pagar::Q_TituloPagarAfterScroll(TDataSet*)
{
    // The detail is created after the events are attached and set to null by the destructor, so a
    // scroll may find none.
    if (!F_Titulo_Pagar_Detalhe) return;
    // A title with a sales order costs a look-up on each move to its row; one without an order
    // just clears the caption, so the previous title's text does not remain.
    const Variant ordem = Q_TituloPagar.FieldByName(QStringLiteral("ID_ORDEM_VENDA")).Value();
    F_Titulo_Pagar_Detalhe->lblOrdemVenda->Caption(
        ordem.IsNullOrEmpty() ? QString()
                              : BuscaValor(QStringLiteral("NORVA_VEN.ordem_venda"), QStringLiteral("Descricao"),
                                           QStringLiteral("id_ordem_Venda"), QString(), ordem)
                                    .ToString());
}

// ---- commands -----------------------------------------------------------------------------

QString TF_Titulo_Pagar::DescricaoTitulo(bool comChave) const
{
    const auto valor = [this](const char* c) {
        return FormatFloat(QStringLiteral("###,###,##0.00"), NumeroCampo(Q_TituloPagar, QLatin1String(c)));
    };
    const auto data = [this](const char* c) { return Q_TituloPagar.FieldByName(QLatin1String(c)).DisplayText(); };
    // With the key, the text identifies the title by SEQUENCIAL_TITULO_PAGAR and ends with the
    // collection place; without it, by its number and with no place. B_AlteraClick uses the first
    // form and B_ExcluiClick the second.
    QString log = comChave ? QStringLiteral("Chave: ") + data("SEQUENCIAL_TITULO_PAGAR")
                           : QStringLiteral("Número: ") + data("NUMERO_TITULO");
    log += QStringLiteral("; Emissao: ") + data("DATA_EMISSAO") + QStringLiteral("; Vencimento: ") + data("DATA_VENCIMENTO") +
           QStringLiteral("; Valor: ") + valor("VALOR") + QStringLiteral("; Baixa: ") + data("DATA_BAIXA") +
           QStringLiteral("; Valor Pago: ") + valor("VALOR_PAGO");
    if (comChave) log += QStringLiteral("; Local de cobrança: ") + data("CODIGO_EMPRESA_LOCAL");
    return log;
}

void TF_Titulo_Pagar::B_NovoClick(TObject*)
{
    F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
    // The instalment button is enabled for new titles and disabled again by B_AlteraClick, so both
    // commands must set it before handing over to the shared detail form.
    F_Titulo_Pagar_Detalhe->b_parcela->Enabled(true);
    F_Titulo_Pagar_Detalhe->NovoRegistro(Q_TituloPagar);
}

void TF_Titulo_Pagar::B_AlteraClick(TObject*)
{
    // A title with neither approval nor visa can be changed without asking the company's
    // parameter.
    bool altera = NumeroCampo(Q_TituloPagar, QStringLiteral("EXISTE_APROVACAO")) <= 0 &&
                  NumeroCampo(Q_TituloPagar, QStringLiteral("EXISTE_VISTO")) <= 0;
    if (!altera) {
        // Reopened for the title's own company, which may differ from the current one because the
        // list can span several.
        Q_BloqueiaAlteracaoTitulo.Close();
        Q_BloqueiaAlteracaoTitulo.ParamByName(QStringLiteral("CODIGO_EMPRESA"))
            .AsFloat(NumeroCampo(Q_TituloPagar, QStringLiteral("CODIGO_EMPRESA")));
        Q_BloqueiaAlteracaoTitulo.Open();
        altera = NumeroCampo(Q_BloqueiaAlteracaoTitulo, QStringLiteral("ALTERA_TITULO_PAGAR")) != 0;
    }
    if (altera) {
        F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
        // Composed before AlteraRegistro starts, so the log text holds the values from before the
        // change.
        Log_Norva = DescricaoTitulo(true);
        F_Titulo_Pagar_Detalhe->b_parcela->Enabled(false);
        F_Titulo_Pagar_Detalhe->AlteraRegistro(Q_TituloPagar);
    } else {
        // A locked title still opens in the detail, but with AtivaOuDesativa false and without
        // going through AlteraRegistro.
        F_Titulo_Pagar_Detalhe->AtivaOuDesativa = false;
        F_Titulo_Pagar_Detalhe->ShowModal();
    }
    // Closed before the key changes and opened again, so the detail's totals follow the title that
    // is current after either branch.
    F_Titulo_Pagar_Detalhe->Q_Total.Close();
    F_Titulo_Pagar_Detalhe->Q_Total.ParamByName(QStringLiteral("Chave"))
        .AsFloat(NumeroCampo(Q_TituloPagar, QStringLiteral("SEQUENCIAL_TITULO_PAGAR")));
    F_Titulo_Pagar_Detalhe->Q_Total.Open();
}

void TF_Titulo_Pagar::B_ExcluiClick(TObject*)
{
    F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
    // Taken while the record is still there, since its fields can no longer describe it after the
    // deletion.
    Log_Norva = DescricaoTitulo(false);
    F_Titulo_Pagar_Detalhe->ExcluiRegistro(Q_TituloPagar);
}
