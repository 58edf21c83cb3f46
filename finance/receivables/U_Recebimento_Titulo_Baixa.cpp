// Settling titles: the settlement-type entry, "Baixar" in its order, the proposal of
// each work row and the hand-over of cash, payroll and cancellation settlements.
#include "finance/receivables/U_Recebimento_Titulo.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/DBCtrls.h"
#include "finance/receivables/U_Recebimento_Titulo_Banco.h"
#include "finance/receivables/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "finance/receivables/U_Recebimento_Titulo_Cheque.h"
#include "finance/receivables/U_Recebimento_Titulo_Conversao.h"
#include "finance/receivables/U_Recebimento_Titulo_p.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Editors.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <memory>

using namespace recebimento_titulo;

namespace {
// Letters that settle a single title: the current row gives one work row, the grid selection is
// not read, and EntregaBaixaDireta takes over.
bool Direta(const QString& letra)
{
    return letra == QLatin1String("D") || letra == QLatin1String("F") || letra == QLatin1String("N");
}
// Letters that may settle several titles at once. The set shares no letter with Direta, and
// VerificaTipoBaixa refuses a letter in neither, so the last branch of b_baixarClick can only be
// reached with "V".
bool Multiplas(const QString& letra)
{
    return letra == QLatin1String("B") || letra == QLatin1String("C") || letra == QLatin1String("V");
}

// The criteria under which the current title joins the selection by itself.
bool CriterioPorChave(int criterio) { return criterio == 0 || criterio == 1 || criterio == 4; }

// The dataset's display frozen while a selection is walked, released on every way out.
struct TDisplayCongelado {
    // Holds a reference, so the dataset has to outlive the guard. The destructor also runs when an
    // exception leaves the loop, which keeps the disable and enable calls paired.
    explicit TDisplayCongelado(TDataSet& ds) : ds_(ds) { ds_.DisableControls(); }
    ~TDisplayCongelado() { ds_.EnableControls(); }
    TDataSet& ds_;
};
} // namespace

// Works from its arguments alone and touches no dataset, so the same title, parameters and base
// date give the same proposal. InsereLinhaTrabalho feeds it the current title and writes the
// result into the work row.
TPropostaBaixa PropoeBaixa(const TTituloBaixa& t, const TParametrosBaixa& p, TDateTime data_base, bool zerada)
{
    TPropostaBaixa r;
    if (zerada) return r;   // amounts 0, accounts null
    // Net starts from the updated amount and gross from the open amount. The additions and
    // discounts below fill their own columns and do not change either of them.
    r.valor_liquido = t.valor_atualizado;
    r.valor_bruto = t.valor_aberto;
    r.conta_ca1 = p.conta_acrescimo1;
    r.conta_ca2 = p.conta_acrescimo2;
    r.conta_cd1 = p.conta_desconto1;
    r.conta_cd2 = p.conta_desconto2;
    // Fine and interest count only for a late title. Each switch is independent: with a fine of
    // 20, interest of 5, acrescimo1_multa and acrescimo2_mora on, acrescimo1 becomes 20 and
    // acrescimo2 becomes 5. With both acrescimo1 switches on, acrescimo1 becomes 25.
    if (t.dias_atraso > 0) {
        if (p.acrescimo1_multa) r.acrescimo1 += t.valor_multa;
        if (p.acrescimo1_mora) r.acrescimo1 += t.valor_mora;
        if (p.acrescimo2_multa) r.acrescimo2 += t.valor_multa;
        if (p.acrescimo2_mora) r.acrescimo2 += t.valor_mora;
    }
    // The discount date is the last day of the early-payment discount.
    if (t.data_desconto.value != 0 && data_base.DatePart() <= t.data_desconto.DatePart()) {
        // The discount is a percentage of the gross amount: 200 open at 5 gives 200 * 5 / 100 =
        // 10. Both dates are compared without their time, so a base date equal to the discount
        // date still earns it, and a zero date means there is none.
        const long double desconto = static_cast<long double>(r.valor_bruto) * t.desconto / 100;
        if (p.desconto1_desconto_ate) r.desconto1 += desconto;
        if (p.desconto2_desconto_ate) r.desconto2 += desconto;
    }
    // The abatement is an amount, not a percentage, and depends on no date. It adds to what is
    // already there: a discount of 10 and an abatement of 3 in the first column make 13.
    if (p.desconto1_abatimento) r.desconto1 += t.abatimento;
    if (p.desconto2_abatimento) r.desconto2 += t.abatimento;
    return r;
}

// Classifies a settlement by which key is filled. Exactly one of title, movement and cheque must
// be nonzero, and the fourth argument counts only when those three are zero. For example (5, 0, 0,
// 0) gives Direto, (0, 0, 0, 9) gives Conversao, and (5, 7, 0, 0) gives Nenhum.
TTipoLiquidado TipoDoLiquidado(double titulo, double movimento, double cheque, double recebimento_fatura)
{
    if (titulo != 0 && movimento == 0 && cheque == 0) return TTipoLiquidado::Direto;
    if (movimento != 0 && titulo == 0 && cheque == 0) return TTipoLiquidado::Banco;
    if (cheque != 0 && titulo == 0 && movimento == 0) return TTipoLiquidado::Cheque;
    if (titulo == 0 && movimento == 0 && cheque == 0 && recebimento_fatura != 0) return TTipoLiquidado::Conversao;
    return TTipoLiquidado::Nenhum;
}

// ---------------------------------------------------------------- the type

bool TF_Recebimento_Titulo::Multipla() const { return Multiplas(v_tipo_baixa); }

void TF_Recebimento_Titulo::Edit3Exit(TObject*) { VerificaTipoBaixa(); }

// Turns the typed code into v_tipo_baixa, the letter that the rest of the settlement branches on,
// and keeps the description, the grid's multiple selection and the "Baixar" button in step with
// it. Returns true only for a known letter. It runs on leaving the field, after the look-up, and
// once more when the order is given.
bool TF_Recebimento_Titulo::VerificaTipoBaixa()
{
    double codigo = 0;
    ParseDisplayNumber(Edit3->Text().trimmed(), codigo);
    // Code 0 counts as no type entered. Nothing is looked up, and the disabled button together
    // with the false result stops the order.
    if (codigo == 0) {
        b_baixar->Enabled(false);
        return false;
    }
    const auto q = Consulta(QString::fromUtf8(kSQLTipoBaixaLetra), {{"codigo", codigo}});
    Label4->Caption(q->Eof() ? QString() : q->FieldByName(QStringLiteral("DESCRICAO")).AsString());
    // An unknown code leaves the letter empty, which the next test refuses without a message. The
    // value is trimmed because Direta and Multiplas compare the whole string with a single letter.
    v_tipo_baixa = q->Eof() ? QString() : q->FieldByName(QStringLiteral("TIPO")).AsString().trimmed();
    if (v_tipo_baixa.isEmpty()) {
        b_baixar->Enabled(false);
        return false;
    }
    if (!Multiplas(v_tipo_baixa) && !Direta(v_tipo_baixa)) {
        MessageDlg(Txt("Tipo de baixa inválida !\rSó serão permitidas os tipos de baixa 'Cheque Pré-Datado', 'Banco', "
                       "'Cancelamento', 'Desconto Folha', 'Conversão' e 'A Vista'."),
                   mtInformation, mbOK);
        b_baixar->Enabled(false);
        if (Edit3->CanFocus()) Edit3->SetFocus();
        return false;
    }
    // Several titles settle together only by bank, cheque or conversion.
    const TDBGridOptions opcoes = DBGrid3->Options();
    // Only the multiple-selection flag is switched; the other grid options are put back as they
    // were read.
    DBGrid3->Options(Multiplas(v_tipo_baixa) ? opcoes | dgMultiSelect : opcoes & ~dgMultiSelect);
    b_baixar->Enabled(true);
    return true;
}

void TF_Recebimento_Titulo::b_tipobaixaClick(TObject*)
{
    const Variant codigo = AbrePesquisaGlobal(QString::fromUtf8(kSQLPesquisaTipoBaixa), 2, true);
    if (codigo.IsNullOrEmpty()) return;
    // Setting the text from code does not leave the field, so the exit check does not run by
    // itself and is called below.
    Edit3->Text(codigo.ToString());
    VerificaTipoBaixa();
}

// ---------------------------------------------------------------- "Baixar"

void TF_Recebimento_Titulo::b_baixarClick(TObject*)
{
    double codigo = 0;
    ParseDisplayNumber(Edit3->Text().trimmed(), codigo);
    if (codigo == 0) {
        MessageDlg(Txt("Tipo de baixa inválida !"), mtInformation, mbOK);
        b_baixar->Enabled(false);
        if (Edit3->CanFocus()) Edit3->SetFocus();
        return;
    }
    // Checked again so that v_tipo_baixa matches the code in the field now, since the row
    // building, the filter and the hand-over all depend on it.
    if (!VerificaTipoBaixa()) return;
    if (!Q_Titulo_Aberto.Active() || Q_Titulo_Aberto.IsEmpty()) return;
    // Emptied before any row is built, so that nothing left by an earlier order gets into this
    // one. The checks above come first, so an order they refuse leaves the table as it was.
    ExecutaSQL(QStringLiteral("delete from work_recebimento"), {});
    // Marking the selection moves the cursor through the open titles. The bookmark brings it back,
    // because a direct settlement, or one without a selection, takes the row the cursor is on.
    const TBookmark atual = Q_Titulo_Aberto.GetBookmark();
    MarcaSelecionadosChave1();
    VerificaEspecieCobranca();
    Q_Titulo_Aberto.GotoBookmark(atual);
    const TParametrosBaixa parametros = LeParametrosBaixa();
    // Has to follow the return to the bookmark, as it marks whichever row is current. Direct types
    // are left out because they do not read the selection.
    if (CriterioPorChave(ComboBox1->ItemIndex()) && !Direta(v_tipo_baixa)) DBGrid3->SelectedRows.CurrentRowSelected(true);
    // The rows must be in the table before the filter reopens the query on them. The returned keys
    // are the only link between the two steps.
    const std::vector<double> titulos = ConstroiLinhasTrabalho(parametros);
    FiltraLinhasTrabalho(titulos);
    if (Direta(v_tipo_baixa)) {
        EntregaBaixaDireta();
    } else if (v_tipo_baixa == QLatin1String("B")) {
        double total = 0;
        for (Q_Recebimento_Titulo.First(); !Q_Recebimento_Titulo.Eof(); Q_Recebimento_Titulo.Next())
            total += Numero(Q_Recebimento_Titulo.FieldByName(QStringLiteral("VALOR_LIQUIDO")).Value());
        // The sum leaves the query past its last row. Going back to the first lets
        // EntregaBaixaBanco read the title number from a real row.
        Q_Recebimento_Titulo.First();
        EntregaBaixaBanco(titulos, total);
    } else if (v_tipo_baixa == QLatin1String("C")) {
        EntregaBaixaCheque();
    } else {
        EntregaBaixaConversao();
    }
    // The query goes back to its base text, without the title filter added for this order, before
    // the screen is refreshed.
    Q_Recebimento_Titulo.Close();
    Q_Recebimento_Titulo.SQL.Text(sql_anterior);
    Reativa_Sql();
}

// The titles selected in the grid go under key 1 for the charging-species check.
void TF_Recebimento_Titulo::MarcaSelecionadosChave1()
{
    TDisplayCongelado congelado(Q_Titulo_Aberto);
    // Key 1 is emptied first, so titles marked for an earlier order do not take part in this
    // check.
    LimpaClausulaIn(1);
    DBGrid3->SelectedRows.ForEach([this] { InsereClausulaIn(1, Q_Titulo_Aberto.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value()); });
}

void TF_Recebimento_Titulo::VerificaEspecieCobranca()
{
    // The query returns the titles that the chosen type may not settle, so no row means the order
    // can go on. It relies on key 1, which MarcaSelecionadosChave1 must have filled beforehand.
    const auto q = Consulta(QString::fromUtf8(kSQLEspecieProibida), {{"TIPO_BAIXA", Edit3->Text().trimmed().toDouble()}});
    if (q->Eof()) return;
    QStringList numeros;
    for (; !q->Eof(); q->Next()) numeros << q->Fields[0].AsString();
    MessageDlg(Txt("O tipo de baixa selecionado não é permitido para a espécie de cobrança do(s) título(s): ") + numeros.join(QStringLiteral(", ")) +
                   QStringLiteral("!"),
               mtInformation, mbOK);
    // Leaves b_baixarClick as well, so no work row is inserted and no settlement prompt opens.
    Abort();
}

TParametrosBaixa TF_Recebimento_Titulo::LeParametrosBaixa()
{
    const auto q = Consulta(QString::fromUtf8(kSQLParametrosBaixa), {{"EMPRESA", EmpresaLocal()}});
    // The fields below are read without another check, so the refusal has to end the method when
    // the company has no parameter row.
    if (q->Eof()) {
        Recusa(Txt("Atenção! É preciso configurar a tabela de parâmetros financeiros!"), mtWarning);
    }
    // A switch is on only when it is 1 (null included, anything else is off).
    const auto ligado = [&q](const char* c) { return Numero(q->FieldByName(QLatin1String(c)).Value()) == 1; };
    TParametrosBaixa p;
    // The accounts stay variants, so an account that is not configured travels as null through
    // PropoeBaixa into the work row instead of turning into 0.
    p.conta_acrescimo1 = q->FieldByName(QStringLiteral("CONTA_ACRESCIMO1")).Value();
    p.conta_acrescimo2 = q->FieldByName(QStringLiteral("CONTA_ACRESCIMO2")).Value();
    p.conta_desconto1 = q->FieldByName(QStringLiteral("CONTA_DESCONTO1")).Value();
    p.conta_desconto2 = q->FieldByName(QStringLiteral("CONTA_DESCONTO2")).Value();
    p.acrescimo1_multa = ligado("Rec_Acrescimo1_Multa");
    p.acrescimo1_mora = ligado("Rec_Acrescimo1_Mora");
    p.acrescimo2_multa = ligado("Rec_Acrescimo2_Multa");
    p.acrescimo2_mora = ligado("Rec_Acrescimo2_Mora");
    p.desconto1_desconto_ate = ligado("Rec_Desconto1_Desconto_Ate");
    p.desconto2_desconto_ate = ligado("Rec_Desconto2_Desconto_Ate");
    p.desconto1_abatimento = ligado("Rec_Desconto1_Abatimento");
    p.desconto2_abatimento = ligado("Rec_Desconto2_Abatimento");
    return p;
}

// One work row for the current open title, written at once (inside the caller's
// transaction in returns mode).
void TF_Recebimento_Titulo::InsereLinhaTrabalho(const TParametrosBaixa& parametros, bool zerada)
{
    const auto titulo = [this](const char* c) { return NumeroCampo(Q_Titulo_Aberto, QLatin1String(c)); };
    TTituloBaixa t;
    t.valor_aberto = titulo("VALOR_ABERTO");
    t.valor_atualizado = titulo("VALOR_ATUALIZADO");
    t.valor_multa = titulo("VALOR_MULTA");
    t.valor_mora = titulo("VALOR_MORA");
    t.dias_atraso = titulo("DIAS_ATRASO");
    t.desconto = titulo("DESCONTO");
    t.abatimento = titulo("ABATIMENTO");
    t.data_desconto = TDateTime(titulo("DATA_DESCONTO"));
    // Lateness comes from the title's own DIAS_ATRASO, while the discount limit is tested against
    // the application's base date. The same base date goes into the row's DATA below.
    const TPropostaBaixa r = PropoeBaixa(t, parametros, DataBase->Date(), zerada);

    // ConstroiLinhasTrabalho closes the query, so the first row of an order opens it here and
    // later rows reuse it. The update object is attached before opening because ApplyUpdates
    // writes the row through it.
    if (!Q_Recebimento_Titulo.Active()) {
        Q_Recebimento_Titulo.SQL.Text(sql_anterior);
        Q_Recebimento_Titulo.UpdateObject(&Upd_Recebimento_Titulo);
        Q_Recebimento_Titulo.Open();
    }
    TQuery& w = Q_Recebimento_Titulo;
    w.Insert();
    const auto poe = [&w](const char* c, const Variant& v) { w.FieldByName(QLatin1String(c)).Value(v); };
    poe("SEQUENCIAL_TITULO_RECEBER", titulo("SEQUENCIAL_TITULO_RECEBER"));
    // The value 1 marks a row that has no bank movement yet. FiltraLinhasTrabalho selects on
    // exactly this value for the multiple types, so the two places must change together.
    poe("SEQUENCIAL_MOVIMENTO_BANCARIO", 1.0);
    poe("SEQUENCIAL_CHEQUE_PRE", 1.0);
    poe("VALOR_LIQUIDO", r.valor_liquido);
    poe("VALOR_BRUTO", r.valor_bruto);
    poe("CONTA_CA1", r.conta_ca1);
    poe("CONTA_CA2", r.conta_ca2);
    poe("CONTA_CD1", r.conta_cd1);
    poe("CONTA_CD2", r.conta_cd2);
    poe("ACRESCIMO1", r.acrescimo1);
    poe("ACRESCIMO2", r.acrescimo2);
    poe("DESCONTO1", r.desconto1);
    poe("DESCONTO2", r.desconto2);
    poe("CODIGO_TIPO_BAIXA", Edit3->Text().trimmed().toDouble());
    poe("DATA", DataBase->Date());
    w.Post();
    // Post alone leaves the row in the query's cache. It has to reach the table here, because
    // FiltraLinhasTrabalho closes this query and reads the rows back.
    w.Database().ApplyUpdates({&w});
}

std::vector<double> TF_Recebimento_Titulo::ConstroiLinhasTrabalho(const TParametrosBaixa& parametros)
{
    Q_Recebimento_Titulo.Close();
    std::vector<double> titulos;
    // Writes a row for the title under the cursor and records its key, so the list matches the
    // inserted rows in number and order.
    const auto uma = [&](bool zerada) {
        InsereLinhaTrabalho(parametros, zerada);
        titulos.push_back(NumeroCampo(Q_Titulo_Aberto, QStringLiteral("SEQUENCIAL_TITULO_RECEBER")));
    };
    if (Direta(v_tipo_baixa)) {
        // A direct settlement gives exactly one row. Its amounts and accounts are left blank only
        // when both return flags are set.
        uma(devolucao && devolucao_integral);
        return titulos;
    }
    // With nothing selected, the current title is settled alone.
    if (DBGrid3->SelectedRows.Count() == 0) {
        uma(false);
        return titulos;
    }
    {
        TDisplayCongelado congelado(Q_Titulo_Aberto);
        // Walks all open titles and keeps the selected ones, so rows follow the order of the query
        // and not that of the clicks. With the second and fourth of five titles selected, two rows
        // are written, second title first.
        for (Q_Titulo_Aberto.First(); !Q_Titulo_Aberto.Eof(); Q_Titulo_Aberto.Next())
            if (DBGrid3->SelectedRows.CurrentRowSelected()) uma(false);
    }
    // The selection is used up by this order and must not carry over into the next one.
    DBGrid3->SelectedRows.Clear();
    return titulos;
}

// The work query holds exactly the rows of this settlement.
void TF_Recebimento_Titulo::FiltraLinhasTrabalho(const std::vector<double>& titulos)
{
    TQuery& w = Q_Recebimento_Titulo;
    w.Close();
    w.SQL.Text(sql_anterior);
    // The clause begins with AND, so sql_anterior has to end inside a WHERE condition. The text
    // must be complete before the TITULOS parameter is filled below, because the parameter comes
    // from it.
    w.SQL.Add(Multipla() ? QStringLiteral("AND (WORK_RECEBIMENTO.SEQUENCIAL_MOVIMENTO_BANCARIO = 1) AND WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER IN (:TITULOS)")
                         : QStringLiteral("AND WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER IN (:TITULOS)"));
    std::vector<Variant> chaves(titulos.begin(), titulos.end());
    w.ParamByName(QStringLiteral("TITULOS")).AsList(chaves, ftFloat);
    w.Open();
}

// ---------------------------------------------------------------- cash, payroll, cancellation

void TF_Recebimento_Titulo::EntregaBaixaDireta()
{
    std::unique_ptr<TF_Recebimento_Titulo_Banco_Detalhe> editor(new TF_Recebimento_Titulo_Banco_Detalhe(this, *this));
    editor->DBDateEdit1->Enabled(true);
    editor->DBDateEdit1->Color(clWindow);
    // Tag carries the editor's answer. It is reset first, and only a value of 1 after the edit
    // leads to the settlement being written; anything else leaves just the work row.
    editor->Tag(0);
    editor->AlteraRegistro(Q_Recebimento_Titulo);
    if (editor->Tag() == 1) GravaRecebimentoFatura();
}

// The settlement row as the editor left it. Its numbers go as numbers: an account code
// (or amount) the user left empty is written as 0.
void TF_Recebimento_Titulo::GravaRecebimentoFatura()
{
    TQuery& w = Q_Recebimento_Titulo;
    TValores valores;
    for (const char* c : {"SEQUENCIAL_TITULO_RECEBER", "CONTA_ACRESCIMO1", "CODIGO_TIPO_BAIXA", "VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMO1",
                          "ACRESCIMO2", "DESCONTO1", "DESCONTO2", "CONTA_ACRESCIMO2", "CONTA_DESCONTO1", "CONTA_DESCONTO2"}) {
        const Variant v = w.FieldByName(QLatin1String(c)).Value();
        valores.emplace_back(QLatin1String(c), Variant(v.IsNullOrEmpty() ? 0.0 : v.ToDouble()));
    }
    // These two are not amounts or codes, so an empty one stays null instead of becoming 0.
    for (const char* c : {"DATA", "OBSERVACAO"}) {
        const Variant v = w.FieldByName(QLatin1String(c)).Value();
        valores.emplace_back(QLatin1String(c), v.IsNullOrEmpty() ? Variant(Null) : v);
    }
    // The insert is committed on its own. A failure rolls it back and is thrown on, so the caller
    // does not carry on as if the title were settled.
    TOwnTransaction tx(w.Database());
    try {
        ExecutaSQL(QString::fromUtf8(kSQLInsereRecebimentoFatura), valores);
        tx.Commit();
    } catch (...) {
        tx.Rollback();
        throw;
    }
}

// ---------------------------------------------------------------- bank

void TF_Recebimento_Titulo::EntregaBaixaBanco(const std::vector<double>& titulos, double total)
{
    std::unique_ptr<TF_Recebimento_Titulo_Banco> banco(new TF_Recebimento_Titulo_Banco(this, *this));
    banco->DateEdit1->Date(DataBase->Date());
    banco->Label9->Caption(FormatFloat(QStringLiteral("#,###,###,##0.00"), total));
    // One title shows its own number as the document, several show a common word. FormShow
    // replaces this text when documents are numbered in sequence.
    banco->Edit7->Text(titulos.size() <= 1 ? TextoCampo(Q_Recebimento_Titulo, QStringLiteral("NUMERO_TITULO")) : QStringLiteral("DIVERSOS"));
    const auto q = Consulta(QString::fromUtf8(kSQLHistoricoEmpresa), {{"empresa", EmpresaLocal()}});
    banco->Edit5->Text(q->Eof() || q->FieldByName(QStringLiteral("CODIGO_HISTORICO")).IsNull()
                           ? QString()
                           : FormatFloat(QStringLiteral("0"), q->FieldByName(QStringLiteral("CODIGO_HISTORICO")).AsFloat()));
    // The argument false keeps the check from complaining about an empty history, since the user
    // has not typed anything yet. FormShow later loads the history of the settlement type over
    // this one.
    banco->Edit5Exit(false);
    banco->Label14->Caption(q->Eof() ? QString() : q->FieldByName(QStringLiteral("descricao")).AsString());
    Q_Movimento.Close();
    // Opened on key -1 to start without an existing movement. The query has to be open because
    // GravaMovimento inserts into it.
    Q_Movimento.ParamByName(QStringLiteral("sequencial_movimento_bancario")).AsFloat(-1);
    Q_Movimento.Open();
    // Must be set before ShowModal, since FormShow reads it to decide which controls to enable.
    banco->operacao = QStringLiteral("N");
    banco->ShowModal();
}

// ---------------------------------------------------------------- cheque

void TF_Recebimento_Titulo::EntregaBaixaCheque()
{
    // Only the cheques created from now on, for the base date, belong to this settlement.
    const double marca = Numero(ValorSQL(QStringLiteral("select norva_fin.sq_cheque_pre.nextval sequence from dual"), {}));
    Q_Cheque_Pre.Close();
    Q_Cheque_Pre.SQL.Text(sql_anterior_cheque);
    // The number just drawn from the sequence is the mark: if it is 500, cheques numbered
    // afterwards from the same sequence start at 501 or later.
    Q_Cheque_Pre.ParamByName(QStringLiteral("ultima_sequence")).AsFloat(marca);
    Q_Cheque_Pre.ParamByName(QStringLiteral("DATA")).AsDateTime(DataBase->Date());
    Q_Cheque_Pre.Open();
    std::unique_ptr<TF_Recebimento_Titulo_Cheque> cheque(new TF_Recebimento_Titulo_Cheque(this, *this));
    cheque->operacao_cheque = QStringLiteral("N");
    cheque->ShowModal();
}

// ---------------------------------------------------------------- conversion

void TF_Recebimento_Titulo::EntregaBaixaConversao()
{
    const auto clientes = Consulta(QString::fromUtf8(kSQLClientesTrabalho));
    // The work rows may belong to one customer only. Two titles of the same customer pass; titles
    // of two customers are refused before the prompt is created.
    if (clientes->RecordCount() > 1) {
        Recusa(Txt("ATENÇÃO: Os titulos devem ser do mesmo cliente !"));
    }
    std::unique_ptr<TF_Recebimento_Titulo_Conversao> conversao(new TF_Recebimento_Titulo_Conversao(this, *this));
    // Reopened so that the destination titles are read afresh for this conversion.
    conversao->Q_Titulo_Destino.Close();
    conversao->Q_Titulo_Destino.Open();
    conversao->ShowModal();
}
