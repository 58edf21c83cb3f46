/*
 * Shows the import form's Q_Titulo_Adiantamento in a grid and copies the rows the user selects
 * into that form's RxMTitulos. The form keeps no rows of its own: the constructor links the grid
 * to the import's data source, and the other methods reach the queries through Importacao(). A
 * click checks the selection and its sum before anything is written, then walks the query row by
 * row. The limit is rVALOR_TOTAL, which starts at 0 and is only read here, so it has to be set
 * before the button is used.
 */
#include "purchases/import/U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "framework/bases/C_EntryGrid2.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "shell/routines/U_NORVA_BD.h"

TFormSlot<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3> F_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3;

namespace {
const char* const kDescricaoTituloAdiantamentoV3 =
#include "purchases/import/U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.dfm.inc"
    ;

// Reads the form variable again on each call instead of keeping a reference, so a closed import
// ends in a clear exception and not in a null dereference.
TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& Importacao()
{
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* f = F_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
    if (!f) throw Exception(QStringLiteral("Importação de XML não está aberta."));
    return *f;
}
} // namespace

TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3(TComponent* owner) : TF_Single_Form(owner)
{
    // The data source belongs to the import form, so constructing this form while the import is
    // closed throws here. DBGrid1 and btnAdicionaVencimento are null until the builder binds them,
    // which is why the handlers are set afterwards.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoTituloAdiantamentoV3), QStringLiteral("purchases/import/U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.dfm"),
                 {{QStringLiteral("DS_Titulo_Adiantamento"), &Importacao().DS_Titulo_Adiantamento}})
        .BIND_MEMBER(DBGrid1)
        .BIND_MEMBER(btnAdicionaVencimento);
    Name(QStringLiteral("F_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3"));
    btnAdicionaVencimento->OnClick = [this](TObject* s) { btnAdicionaVencimentoClick(s); };
    DBGrid1->OnTitleClick = [this](TColumn* c) { DBGrid1TitleClick(c); };
    DoCreate();
}

TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::~TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3()
{
    BeforeDestruction();
    // The variable is cleared only while it still points at this object, so destroying an old
    // instance does not drop a newer one.
    if (F_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.get() == this) F_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3 = nullptr;
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::FormShow(TObject* Sender)
{
    TF_Single_Form::FormShow(Sender);
    TQuery& q = Importacao().Q_Titulo_Adiantamento;
    // The OC column shows only when at least one title has a non-blank OC. The scan moves the
    // import's own query through all its rows, so the cursor is put back on the first row
    // afterwards.
    bool comOrdem = false;
    for (q.First(); !q.Eof(); q.Next()) comOrdem = comOrdem || !TextoCampo(q, QStringLiteral("OC")).trimmed().isEmpty();
    for (int i = 0; i < DBGrid1->Columns.Count(); ++i)
        if (TColumn* c = DBGrid1->Columns.Items(i); c->FieldName() == QLatin1String("OC")) c->Visible(comOrdem);
    q.First();
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::DBGrid1TitleClick(TColumn* Column) { OrdenaGridPorColuna(Column); }

// ForEach takes no row argument: the lambda reads VALOR_ABERTO from the query's current row, so it
// relies on the grid moving the query to each selected row.
double TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::SomaTitulosSelecionados()
{
    TQuery& q = Importacao().Q_Titulo_Adiantamento;
    double soma = 0;
    DBGrid1->SelectedRows.ForEach([&] { soma += NumeroCampo(q, QStringLiteral("VALOR_ABERTO")); });
    return soma;
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::btnAdicionaVencimentoClick(TObject*)
{
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& f = Importacao();
    TQuery& q = f.Q_Titulo_Adiantamento;
    auto foca = [this] {
        if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
    };
    // 1. A title must be selected.
    if (DBGrid1->SelectedRows.Count() == 0) {
        MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar o(s) Titulo(s) !"), mtError, mbOK);
        foca();
        Abort();
    }
    // 2. Several titles together may not pass the document's total.
    if (DBGrid1->SelectedRows.Count() > 1) {
        const double soma = SomaTitulosSelecionados();
        // Both values zero would pass the comparison below, since 0 is not greater than 0, so this
        // case is refused separately.
        if (soma == 0 && rVALOR_TOTAL == 0) {
            MessageDlg(QStringLiteral("Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!"), mtWarning, mbOK);
            foca();
            Abort();
        }
        // With a total of 1000, titles of 600 and 500 add up to 1100 and are refused, while 600
        // and 400 pass. A single title skips this check and is capped when it is copied.
        if (soma > rVALOR_TOTAL) {
            MessageDlg(QStringLiteral("Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total da nota!"), mtWarning,
                       mbOK);
            foca();
            Abort();
        }
    }
    // 3, 4. The chosen titles, each once.
    LimpaClausulaIn(1);
    // Moves the cursor of RxMTitulos, which does no harm because the Append that follows starts a
    // new record wherever the cursor stands.
    auto jaListado = [&f](double titulo) {
        for (f.RxMTitulos.First(); !f.RxMTitulos.Eof(); f.RxMTitulos.Next())
            if (NumeroCampo(f.RxMTitulos, QStringLiteral("SequencialTitulo")) == titulo) return true;
        return false;
    };
    for (q.First(); !q.Eof(); q.Next()) {
        // CurrentRowSelected speaks of the query's current row, so the test has to stay inside
        // this walk over q.
        if (!DBGrid1->SelectedRows.CurrentRowSelected()) continue;
        const double titulo = NumeroCampo(q, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
        if (jaListado(titulo)) continue;
        if (q.FieldByName(QStringLiteral("DATA_BAIXA")).IsNull()) {
            MessageDlg(QStringLiteral("O adiantamento não está liquidado! Efetue a liquidação deste título (") + TextoCampo(q, QStringLiteral("NUMERO_TITULO"))
                           + QStringLiteral(") para poder inclui-lo nos Vencimentos desta Nota!"),
                       mtError, mbOK);
            // Abort leaves the handler at once and the refresh at the end is not reached, so the
            // list is reopened here first. Titles copied before this one stay in RxMTitulos.
            q.Close();
            q.Open();
            Abort();
        }
        const double aberto = NumeroCampo(q, QStringLiteral("VALOR_ABERTO"));
        TRxMemoryData& t = f.RxMTitulos;
        t.Append();
        // One title open for 1500 against a total of 1000 goes in as 1000; one open for 800 goes
        // in as 800.
        t.FieldByName(QStringLiteral("Valor")).AsFloat(aberto > rVALOR_TOTAL ? rVALOR_TOTAL : aberto);
        t.FieldByName(QStringLiteral("NumeroDuplicata")).AsString(TextoCampo(q, QStringLiteral("NUMERO_TITULO")));
        t.FieldByName(QStringLiteral("DataVencimento")).Value(q.FieldByName(QStringLiteral("DATA_VENCIMENTO")).Value());
        t.FieldByName(QStringLiteral("Fornecedor")).AsFloat(NumeroCampo(q, QStringLiteral("CODIGO_FORNECEDOR")));
        t.FieldByName(QStringLiteral("RazaoSocial")).AsString(TextoCampo(q, QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")));
        t.FieldByName(QStringLiteral("Sequencial")).AsInteger(static_cast<int>(titulo));
        t.FieldByName(QStringLiteral("Aprovado")).AsInteger(static_cast<int>(NumeroCampo(q, QStringLiteral("SITUACAO_APROVACAO"))));
        // This is the field jaListado compares, so without it a second click could add the same
        // title again.
        t.FieldByName(QStringLiteral("SequencialTitulo")).AsFloat(titulo);
        t.FieldByName(QStringLiteral("Adiantamento")).AsInteger(1);
        t.Post();
        InsereClausulaIn(1, Variant(titulo));
    }
    // 5. The titles taken leave the list.
    q.Close();
    q.Open();
}
