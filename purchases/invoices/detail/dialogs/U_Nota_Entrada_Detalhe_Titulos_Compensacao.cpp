/*
 * Lets the user mark open receivable titles in a grid and stores the marked ones as offsets of a
 * purchase invoice. Opening the query binds the invoice key from vSequencialNotaEntrada, so that
 * field has to be set before the list is opened. The mark buttons, the count and the OK button all
 * go through PercorreLista, which visits the displayed rows and leaves the current row as it was.
 * OK puts the marked keys under clause key 3, runs the insert on them in the same transaction and
 * closes. InseriuCompensacao carries the outcome to whoever showed the dialog.
 */
#include "purchases/invoices/detail/dialogs/U_Nota_Entrada_Detalhe_Titulos_Compensacao.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_Financeiro_p.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Tela.h"

TFormSlot<TF_Nota_Entrada_Detalhe_Titulos_Compensacao> F_Nota_Entrada_Detalhe_Titulos_Compensacao;

namespace {
// The included text has to expand to string literals, because it is the initializer of this
// constant; the lone semicolon below ends the declaration.
const char* const kDescricaoTitulosCompensacao =
#include "purchases/invoices/detail/dialogs/U_Nota_Entrada_Detalhe_Titulos_Compensacao.dfm.inc"
    ;
} // namespace

TF_Nota_Entrada_Detalhe_Titulos_Compensacao::TF_Nota_Entrada_Detalhe_Titulos_Compensacao(TComponent* owner) : TF_Single_Form(owner)
{
    Q_Titulo_Compensacao.Name(QStringLiteral("Q_Titulo_Compensacao"));
    Q_Titulo_Compensacao.SQL.Text(NotaEntradaFinanceiroSQL::TituloCompensacaoDialogo());
    // The marks are the dialog's own: the list is never written back.
    Q_Titulo_Compensacao.CachedUpdates(true);
    Q_Titulo_Compensacao.BeforeOpen = [this](TDataSet*) {
        Q_Titulo_Compensacao.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat(vSequencialNotaEntrada);
    };
    // The fields are looked up once the query is open, and a result without VALOR_ABERTO is left
    // unformatted.
    Q_Titulo_Compensacao.AfterOpen = [this](TDataSet*) {
        if (TField* f = Q_Titulo_Compensacao.FindField(QStringLiteral("VALOR_ABERTO"))) f->DisplayFormat(QStringLiteral("###,###,##0.00"));
    };
    DS_Titulo_Compensacao.Name(QStringLiteral("DS_Titulo_Compensacao"));
    DS_Titulo_Compensacao.DataSet(&Q_Titulo_Compensacao);
    TFormBuilder(*this, QString::fromUtf8(kDescricaoTitulosCompensacao),
                 QStringLiteral("purchases/invoices/detail/dialogs/U_Nota_Entrada_Detalhe_Titulos_Compensacao.dfm"),
                 {{QStringLiteral("DS_Titulo_Compensacao"), &DS_Titulo_Compensacao}})
        .BIND_MEMBER(btnAdiciona).BIND_MEMBER(GroupBox1).BIND_MEMBER(view_Titulo).BIND_MEMBER(b_MarcarTodos)
        .BIND_MEMBER(b_DesmarcarTodos).BIND_MEMBER(b_InverterSelecao);
    // The handlers come after the builder: the button pointers are null until BIND_MEMBER has
    // filled them.
    btnAdiciona->OnClick = [this](TObject* s) { btnAdicionaClick(s); };
    b_MarcarTodos->OnClick = [this](TObject*) { MarcaTodos(1); };
    b_DesmarcarTodos->OnClick = [this](TObject*) { MarcaTodos(0); };
    b_InverterSelecao->OnClick = [this](TObject*) { InverteSelecao(); };
    DoCreate();
}

// Called in this destructor's body, while the query, the data source and the other members still
// exist.
TF_Nota_Entrada_Detalhe_Titulos_Compensacao::~TF_Nota_Entrada_Detalhe_Titulos_Compensacao() { BeforeDestruction(); }

void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::FormShow(TObject* Sender)
{
    TF_Single_Form::FormShow(Sender);
    OrdenaBotoesBarra(*ToolBar1);
    InseriuCompensacao = false;
}

void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::B_SairClick(TObject* Sender)
{
    TF_Single_Form::B_SairClick(Sender);
    InseriuCompensacao = false;
}

// Every row the grid shows, in the grid's order (the user may have sorted it), with the
// grid's updates suspended: the list row of the same receivable is made current for each.
// The row that was current is current again afterwards.
template <class F> void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::PercorreLista(F f)
{
    TQuery& q = Q_Titulo_Compensacao;
    if (!q.Active() || q.IsEmpty()) return;
    const QString chave = QStringLiteral("SEQUENCIAL_TITULO_RECEBER");
    const Variant atual = q.FieldByName(chave).Value();
    TcxGridColumn* coluna = view_Titulo->GetColumnByFieldName(chave);
    // The keys are collected before the first visit, since f may post a row and Locate moves the
    // cursor. Group rows carry no title and are skipped through IsData.
    std::vector<Variant> chaves;
    for (int i = 0; i < view_Titulo->ViewData.RowCount(); ++i)
        if (TcxGridRecord* r = view_Titulo->ViewData.Rows(i); r && r->IsData()) chaves.push_back(view_Titulo->RecordValue(r->RecordIndex, coluna));
    const auto restaura = [&] {
        q.Locate(chave, atual, {});
        q.EnableControls();
        view_Titulo->EndUpdate();
    };
    view_Titulo->BeginUpdate();
    q.DisableControls();
    try {
        for (const Variant& k : chaves)
            if (q.Locate(chave, k, {})) f(q);
    } catch (...) {
        // An exception from f must not leave the grid frozen or the controls disabled, so the
        // state is restored before it goes on to the caller.
        restaura();
        throw;
    }
    restaura();
}

namespace {
int Marca(TQuery& q) { return static_cast<int>(NumeroCampo(q, QStringLiteral("SELECIONADO"))); }
void Grava(TQuery& q, int valor)
{
    q.Edit();
    q.FieldByName(QStringLiteral("SELECIONADO")).AsFloat(valor);
    q.Post();
}
} // namespace

void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::MarcaTodos(int valor)
{
    PercorreLista([valor](TQuery& q) {
        // Rows that already hold the wanted mark are not posted again.
        if (Marca(q) != valor) Grava(q, valor);
    });
}

void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::InverteSelecao()
{
    PercorreLista([](TQuery& q) { Grava(q, Marca(q) == 1 ? 0 : 1); });
}

int TF_Nota_Entrada_Detalhe_Titulos_Compensacao::ContaSelecionados()
{
    int n = 0;
    // A closed or empty list is never walked, so the count is then 0.
    PercorreLista([&n](TQuery& q) { n += Marca(q) == 1 ? 1 : 0; });
    return n;
}

void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::btnAdicionaClick(TObject*)
{
    // Something ticked.
    if (ContaSelecionados() == 0) Recusa(QStringLiteral("Não há Títulos selecionados!"), mtWarning);
    // The marked titles under key 3 and their offsets, as one unit.
    TOwnTransaction tx(Q_Titulo_Compensacao.Database());
    // Key 3 is emptied first, otherwise keys left from an earlier use would be offset along with
    // the marked ones.
    LimpaClausulaIn(3);
    PercorreLista([this](TQuery& q) {
        if (Marca(q) != 1) return;
        InsereClausulaIn(3, q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value());
        InseriuCompensacao = true;
    });
    // The offsets written.
    Executa(NotaEntradaFinanceiroSQL::CompensacaoInclusao(), {{"SEQUENCIAL_NOTA_ENTRADA", Variant(vSequencialNotaEntrada)}});
    tx.Commit();
    // The dialog closes.
    Close();
}
