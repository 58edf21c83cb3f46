// The cheque settlement prompt: the account of the cheques, the cheques and the titles'
// rows, and "&OK" linking each title to each cheque as one unit of work.
#include "finance/receivables/U_Recebimento_Titulo_Cheque.h"
#include "platform/ui/DBCtrls.h"
#include "finance/receivables/U_Recebimento_Titulo.h"
#include "finance/receivables/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "finance/receivables/U_Recebimento_Titulo_Cheque_Detalhe.h"
#include "finance/receivables/U_Recebimento_Titulo_p.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

using namespace recebimento_titulo;

namespace {
// The included file is the initializer of this constant, so it has to stay a string literal
// expression; the semicolon that ends the statement is on the line after it.
const char* const kDescricaoCheque =
#include "finance/receivables/U_Recebimento_Titulo_Cheque.dfm.inc"
    ;
} // namespace

// Compares the two amounts as formatted text, so differences below a cent vanish: 0.1 + 0.2 and
// 0.3 both become "0.30" and agree, while 10.00 and 10.01 do not. A plain comparison of the
// doubles would refuse sums that look the same on the screen.
bool ValoresIguais(double a, double b)
{
    return FormatFloat(QStringLiteral(",##0.00"), a) == FormatFloat(QStringLiteral(",##0.00"), b);
}

TF_Recebimento_Titulo_Cheque::TF_Recebimento_Titulo_Cheque(TComponent* owner, TF_Recebimento_Titulo& tela) : TFilter(owner), tela_(tela)
{
    Name(QStringLiteral("F_Recebimento_Titulo_Cheque"));
    // The control members are null until these bindings have run, and the rest of the constructor
    // dereferences them, so the builder has to come first. The two data sources belong to the
    // settlement screen and are handed over by name, which lets both grids show that screen's
    // datasets.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoCheque), QStringLiteral("finance/receivables/U_Recebimento_Titulo_Cheque.dfm"),
                 {{QStringLiteral("DS_Recebimento_Titulo"), &tela.DS_Recebimento_Titulo}, {QStringLiteral("DS_Cheque_Pre"), &tela.DS_Cheque_Pre}})
        .BIND_MEMBER(Edit3)
        .BIND_MEMBER(b_conta)
        .BIND_MEMBER(Label_Conta)
        .BIND_MEMBER(Label_Banco)
        .BIND_MEMBER(Label_Agencia)
        .BIND_MEMBER(DBGrid1)
        .BIND_MEMBER(b_modifica)
        .BIND_MEMBER(b_exclui)
        .BIND_MEMBER(Label_Total)
        .BIND_MEMBER(DBGrid2)
        .BIND_MEMBER(SpeedButton1)
        .BIND_MEMBER(SpeedButton2)
        .BIND_MEMBER(SpeedButton3)
        .BIND_MEMBER(Label_Total_Cheque)
        .BIND_MEMBER(Modifica1)
        .BIND_MEMBER(Exclui1)
        .BIND_MEMBER(Adiciona1)
        .BIND_MEMBER(Modifica2)
        .BIND_MEMBER(Exclui2);
    // Rows are not edited in the grids; changes go through the two detail forms, after which the
    // handlers below refresh the totals.
    for (TDBGrid* g : {DBGrid1, DBGrid2}) g->Options(g->Options() & ~dgEditing);
    F_Recebimento_Titulo_Banco_Detalhe = new TF_Recebimento_Titulo_Banco_Detalhe(this, tela);
    F_Recebimento_Titulo_Cheque_Detalhe = new TF_Recebimento_Titulo_Cheque_Detalhe(this, *this, tela);
    // A new cheque takes the account whose number "Conta" holds, by number alone; an
    // unknown number abandons the row (the commands that add a cheque then drop every
    // pending change of the cheques).
    tela.ContaChequeAtual = [this] {
        const auto q = Consulta(Txt(kSQLContaCheque), {{"conta", Edit3->Text().trimmed()}});
        if (q->Eof()) {
            MessageDlg(Txt("Número de Conta Corrente Inválido !"), mtError, mbOK);
            ActiveControl(Edit3);
            Abort();
        }
        return q->FieldByName(QStringLiteral("sequencial_conta_corrente")).Value();
    };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnKeyDown = [](TObject*, Word& k, TShiftState) {
        if (k == VK_F4) k = 0;   // the prompt ends through its buttons only
    };
    Edit3->OnExit = [this](TObject*) { Edit3Exit(true); };
    Edit3->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { Edit3KeyDown(s, k, sh); };
    b_conta->OnClick = [this](TObject* s) { b_contaClick(s); };
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
    b_modifica->OnClick = [this](TObject* s) { b_modificaClick(s); };
    b_exclui->OnClick = [this](TObject* s) { b_excluiClick(s); };
    DBGrid1->OnDblClick = [this](TObject* s) { DBGrid1DblClick(s); };
    DBGrid2->OnDblClick = [this](TObject* s) { DBGrid2DblClick(s); };
    Modifica1->OnClick = [this](TObject* s) { Modifica1Click(s); };
    Exclui1->OnClick = [this](TObject* s) { Exclui1Click(s); };
    Adiciona1->OnClick = [this](TObject* s) { Adiciona1Click(s); };
    Modifica2->OnClick = [this](TObject* s) { Modifica2Click(s); };
    Exclui2->OnClick = [this](TObject* s) { Exclui2Click(s); };
    DoCreate();
}

TF_Recebimento_Titulo_Cheque::~TF_Recebimento_Titulo_Cheque()
{
    BeforeDestruction();
    // The function stored in the settlement screen captures this prompt. Clearing it keeps the
    // screen from calling into a destroyed form.
    tela_.ContaChequeAtual = nullptr;
}

void TF_Recebimento_Titulo_Cheque::Exclui1Click(TObject*)
{
    // The menu item does not share the button's state, so the button is tested here before its
    // click is run from code. The next two handlers do the same.
    if (b_exclui->Enabled()) b_exclui->Click();
}
void TF_Recebimento_Titulo_Cheque::Adiciona1Click(TObject*)
{
    if (SpeedButton1->Enabled()) SpeedButton1->Click();
}
void TF_Recebimento_Titulo_Cheque::Exclui2Click(TObject*)
{
    if (SpeedButton3->Enabled()) SpeedButton3->Click();
}
void TF_Recebimento_Titulo_Cheque::Edit3KeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == VK_F3 && b_conta->Enabled()) b_conta->Click();
}

// Prepares a showing: totals first, then the account proposed by the settlement type keyed on the
// main screen, and last whether that account may be changed.
void TF_Recebimento_Titulo_Cheque::FormShow(TObject*)
{
    // The form can be shown more than once, and RegraAdiciona may have left "Adiciona" disabled in
    // an earlier settlement.
    for (TControl* c : std::initializer_list<TControl*>{SpeedButton1, SpeedButton3, b_exclui}) c->Enabled(true);
    MostraTotais();
    const auto q = Consulta(QString::fromUtf8(kSQLPadraoTipoBaixa), {{"tipo", tela_.Edit3->Text().trimmed().toDouble()}});
    // A type without a row, or with a null account number, leaves "Conta" blank rather than
    // holding the account of the previous showing.
    Edit3->Text(q->Eof() || q->FieldByName(QStringLiteral("numero_conta")).IsNull() ? QString() : q->FieldByName(QStringLiteral("numero_conta")).AsString());
    // Without a row for the type the account counts as not changeable, so "Conta" turns read-only
    // and its search button is disabled.
    const bool altera = !q->Eof() && Numero(q->FieldByName(QStringLiteral("permite_alterar_conta")).Value()) != 0;
    try {
        Edit3Exit(false);
    } catch (const EAbort&) {
        // The type's account is not usable here: "Conta" keeps the number for the user and
        // keeps the state it had.
        return;
    }
    Edit3->ReadOnly(!altera);
    Edit3->Color(altera ? clWindow : clBtnFace);
    b_conta->Enabled(altera);
}

void TF_Recebimento_Titulo_Cheque::Edit3Exit(bool usuario)
{
    // If the check throws, the assignment does not happen and seq_conta keeps its earlier value.
    // The flag tells the helper who started the check: true when the user left the field or picked
    // from the search, false when FormShow did.
    seq_conta = AceitaContaBaixa({*this, *Edit3, *Label_Conta, *Label_Banco, *Label_Agencia}, tela_.EmpresaListaLocal(),
                                 tela_.Edit3->Text().trimmed().toDouble(), usuario);
}

void TF_Recebimento_Titulo_Cheque::b_contaClick(TObject*)
{
    const Variant conta = PesquisaContaBaixa(kSQLPesquisaContaCorrenteCheque, tela_.EmpresaListaLocal(), tela_.Edit3->Text().trimmed().toDouble());
    // A search closed without a choice leaves the account as it was.
    if (conta.IsNullOrEmpty()) return;
    Edit3->Text(conta.ToString());
    // Setting the text from code does not raise the field's exit event, so the check that fills
    // seq_conta and is given the labels is called directly.
    Edit3Exit(true);
}

double TF_Recebimento_Titulo_Cheque::TotalTitulos() const
{
    // The sum comes from a query, not from a walk over Q_Recebimento_Titulo, so the grid's current
    // row does not move.
    return Numero(ValorSQL(QString::fromUtf8(kSQLTotalTrabalho), {}));
}

int TF_Recebimento_Titulo_Cheque::QuantidadeTitulos() const { return tela_.Q_Recebimento_Titulo.RecordCount(); }

double TF_Recebimento_Titulo_Cheque::TotalCheques() const
{
    TQuery& c = tela_.Q_Cheque_Pre;
    // A cheque dataset that is not open counts as zero, which lets the totals be shown before any
    // cheque exists.
    return c.Active() ? SomaColuna(c, QStringLiteral("VALOR")) : 0;
}

void TF_Recebimento_Titulo_Cheque::Valor_Total_Cheque() { Label_Total_Cheque->Caption(FormatFloat(QStringLiteral(",0.00"), TotalCheques())); }

void TF_Recebimento_Titulo_Cheque::MostraTotais()
{
    Label_Total->Caption(FormatFloat(QStringLiteral(",0.00"), TotalTitulos()));
    Valor_Total_Cheque();
}

// With several titles only one cheque may be entered.
void TF_Recebimento_Titulo_Cheque::RegraAdiciona()
{
    // One title accepts any number of cheques. With three titles the button is enabled while there
    // is no cheque and disabled after the first. It has to be worked out again whenever a cheque
    // or a title is added or removed.
    SpeedButton1->Enabled(!(QuantidadeTitulos() > 1 && !tela_.Q_Cheque_Pre.IsEmpty()));
}

void TF_Recebimento_Titulo_Cheque::SpeedButton1Click(TObject*)
{
    if (!SpeedButton1->Enabled()) return;
    operacao = QStringLiteral("N");
    // Must be set before the detail form opens, because its FormShow reads it: the first cheque is
    // proposed with the full total of the titles, while later ones get no proposed value. The same
    // FormShow reads operacao, where "N" makes it fill in the client and the other starting
    // fields.
    F_Recebimento_Titulo_Cheque_Detalhe->mostra_valor = tela_.Q_Cheque_Pre.IsEmpty();
    try {
        F_Recebimento_Titulo_Cheque_Detalhe->NovoRegistro(tela_.Q_Cheque_Pre);
    } catch (...) {
        // A refused cheque leaves nothing pending.
        tela_.Q_Cheque_Pre.CancelUpdates();
        // Passing the exception on also skips the two refreshes below, which are meant for an
        // accepted cheque.
        throw;
    }
    RegraAdiciona();
    Valor_Total_Cheque();
}

void TF_Recebimento_Titulo_Cheque::SpeedButton2Click(TObject*)
{
    if (tela_.Q_Cheque_Pre.IsEmpty()) return;
    // With "A" the detail form leaves the stored client, commitment and value of the cheque alone.
    operacao = QStringLiteral("A");
    // Undoes a disabling left by an earlier showing; RegraUmCheque decides again when the form
    // opens.
    F_Recebimento_Titulo_Cheque_Detalhe->B_Novo->Enabled(true);
    F_Recebimento_Titulo_Cheque_Detalhe->AlteraRegistro(tela_.Q_Cheque_Pre);
    Valor_Total_Cheque();
}

void TF_Recebimento_Titulo_Cheque::SpeedButton3Click(TObject*)
{
    if (tela_.Q_Cheque_Pre.IsEmpty()) return;
    F_Recebimento_Titulo_Cheque_Detalhe->ExcluiRegistro(tela_.Q_Cheque_Pre);
    // Removing the single cheque of a settlement with several titles makes "Adiciona" available
    // again.
    RegraAdiciona();
    Valor_Total_Cheque();
}

void TF_Recebimento_Titulo_Cheque::b_modificaClick(TObject*)
{
    if (tela_.Q_Recebimento_Titulo.IsEmpty()) return;
    F_Recebimento_Titulo_Banco_Detalhe->AlteraRegistro(tela_.Q_Recebimento_Titulo);
    // An edited title can change the net total but not the number of titles, so RegraAdiciona is
    // not needed here.
    MostraTotais();
}

void TF_Recebimento_Titulo_Cheque::b_excluiClick(TObject*)
{
    if (tela_.Q_Recebimento_Titulo.IsEmpty()) return;
    F_Recebimento_Titulo_Banco_Detalhe->ExcluiRegistro(tela_.Q_Recebimento_Titulo);
    // Going from two titles to one lifts the one-cheque limit, so the button may become enabled
    // even with a cheque present.
    RegraAdiciona();
    MostraTotais();
}

void TF_Recebimento_Titulo_Cheque::B_OKClick(TObject*)
{
    // Checked before the transaction starts, so a mismatch writes nothing and leaves the prompt
    // open for correction.
    if (!ValoresIguais(TotalTitulos(), TotalCheques())) {
        MessageDlg(Txt("Valores do(s) Recebimento(s) e do(s) Cheque(s) não podem ser diferentes !\rProcessamento Cancelado."), mtWarning, mbOK);
        return;
    }
    TQuery& w = tela_.Q_Recebimento_Titulo;
    TQuery& c = tela_.Q_Cheque_Pre;
    TOwnTransaction tx(w.Database());
    try {
        // Writes one settlement row per title and one link per title and cheque: one title with
        // four cheques gives 1 row and 4 links, three titles with one cheque give 3 rows and 3
        // links.
        for (w.First(); !w.Eof(); w.Next()) {
            // The key is drawn before the insert because the links written in the inner loop need
            // the same number.
            const double id = ProximoSequencial(QStringLiteral("norva_fin.sq_recebimento_titulo_cheque"));
            TValores valores{{QStringLiteral("ID_RECEBIMENTO_TITULO_CHEQUE"), id}};
            // Each name here serves twice, as the column read from the work row and as the
            // parameter name given to the insert, so a rename has to be made in both queries and
            // in this list.
            for (const char* col : {"SEQUENCIAL_TITULO_RECEBER", "CONTA_ACRESCIMO1", "CODIGO_TIPO_BAIXA", "VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMO1",
                                    "ACRESCIMO2", "DESCONTO1", "DESCONTO2", "DATA", "CONTA_ACRESCIMO2", "CONTA_DESCONTO1", "CONTA_DESCONTO2"})
                valores.emplace_back(QLatin1String(col), w.FieldByName(QLatin1String(col)).Value());
            ExecutaSQL(QString::fromUtf8(kSQLInsereRecebimentoTituloCheque), valores);
            // The cheque dataset is rewound for every title; without First() the second title
            // would find it at its end and get no links.
            for (c.First(); !c.Eof(); c.Next())
                ExecutaSQL(QString::fromUtf8(kSQLInsereLinkCheque), {{QStringLiteral("id_recebimento"), id},
                                                                     {QStringLiteral("cheque"), c.FieldByName(QStringLiteral("SEQUENCIAL_CHEQUE_PRE")).Value()}});
        }
        tx.Commit();
    } catch (...) {
        tx.Rollback();
        // The rollback drops the rows of all titles, and since ModalResult is not set on this path
        // the prompt stays open.
        throw;
    }
    // The pending changes of the work rows are settled only after the database commit. Doing it
    // earlier would lose them for a retry if an insert failed.
    w.CommitUpdates();
    // The screen's search runs again: under "Chave" it starts over from the open titles
    // without the keys gathered.
    tela_.b_executaClick(nullptr);
    ModalResult(mrOk);
}

void TF_Recebimento_Titulo_Cheque::B_CancelaClick(TObject*)
{
    ModalResult(mrCancel);
    Cancelar_Operacao();
}

// The cheques entered for this settlement are removed again.
void TF_Recebimento_Titulo_Cheque::Cancelar_Operacao()
{
    TQuery& w = tela_.Q_Recebimento_Titulo;
    // Drops the title changes still pending, while the cheques are deleted in a transaction of
    // their own.
    w.CancelUpdates();
    ExcluiTodosEmTransacao(tela_.Q_Cheque_Pre);
}
