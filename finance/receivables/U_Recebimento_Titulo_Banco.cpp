// The bank settlement prompt: the account, history, species and document checks, the
// look-ups, the work rows changed or dropped, and "&OK" writing the movement and the
// settlement rows as one unit of work.
#include "finance/receivables/U_Recebimento_Titulo_Banco.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/DBCtrls.h"
#include "finance/receivables/U_Recebimento_Titulo.h"
#include "finance/receivables/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "finance/receivables/U_Recebimento_Titulo_p.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Editors.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

using namespace recebimento_titulo;

namespace {
// The form's description is compiled in as text: the included file supplies the string literal
// that initialises this pointer, and TFormBuilder reads it in the constructor.
const char* const kDescricaoBanco =
#include "finance/receivables/U_Recebimento_Titulo_Banco.dfm.inc"
    ;

// Keeps the read-only state and the colour together, so a locked field also looks locked.
void Escreve(TEdit& e, bool pode)
{
    e.ReadOnly(!pode);
    e.Color(pode ? clWindow : clBtnFace);
}
} // namespace

// The builder must run first, because it creates the controls and fills the member pointers that
// the later lines use. The grid is tied to the data source of the calling screen, so this window
// shows and changes that screen's work rows and not a copy. The reference tela_ therefore has to
// stay valid for the window's whole life.
TF_Recebimento_Titulo_Banco::TF_Recebimento_Titulo_Banco(TComponent* owner, TF_Recebimento_Titulo& tela) : TFilter(owner), tela_(tela)
{
    Name(QStringLiteral("F_Recebimento_Titulo_Banco"));
    TFormBuilder(*this, QString::fromUtf8(kDescricaoBanco), QStringLiteral("finance/receivables/U_Recebimento_Titulo_Banco.dfm"),
                 {{QStringLiteral("DS_Recebimento_Titulo"), &tela.DS_Recebimento_Titulo}})
        .BIND_MEMBER(Edit3)
        .BIND_MEMBER(b_conta)
        .BIND_MEMBER(Label_Conta)
        .BIND_MEMBER(Label_Banco)
        .BIND_MEMBER(Label_Agencia)
        .BIND_MEMBER(Edit5)
        .BIND_MEMBER(b_historico)
        .BIND_MEMBER(Label_Historico)
        .BIND_MEMBER(Edit6)
        .BIND_MEMBER(b_especie)
        .BIND_MEMBER(Edit7)
        .BIND_MEMBER(DateEdit1)
        .BIND_MEMBER(Label9)
        .BIND_MEMBER(Label14)
        .BIND_MEMBER(DBGrid1)
        .BIND_MEMBER(b_modifica)
        .BIND_MEMBER(b_exclui)
        .BIND_MEMBER(Modifica1)
        .BIND_MEMBER(Exclui1);
    // No typing in the grid itself; rows change through the detail window, after which the total
    // is refreshed.
    DBGrid1->Options(DBGrid1->Options() & ~dgEditing);
    Q_Work_Recebimento.Name(QStringLiteral("Q_Work_Recebimento"));
    Q_Work_Recebimento.SQL.Text(QString::fromUtf8(kSQLWorkRecebimento));
    // Created with this window as owner, which frees it, so there is no delete here.
    F_Recebimento_Titulo_Banco_Detalhe = new TF_Recebimento_Titulo_Banco_Detalhe(this, tela);
    OnShow = [this](TObject* s) { FormShow(s); };
    // The exit checks take a flag in place of the sender: true when the user leaves the field,
    // false when the program runs the check itself.
    Edit3->OnExit = [this](TObject*) { Edit3Exit(true); };
    Edit5->OnExit = [this](TObject*) { Edit5Exit(true); };
    Edit7->OnExit = [this](TObject*) { Edit7Exit(true); };
    b_conta->OnClick = [this](TObject* s) { b_contaClick(s); };
    b_historico->OnClick = [this](TObject* s) { b_historicoClick(s); };
    b_especie->OnClick = [this](TObject* s) { b_especieClick(s); };
    b_modifica->OnClick = [this](TObject* s) { b_modificaClick(s); };
    b_exclui->OnClick = [this](TObject* s) { b_excluiClick(s); };
    DBGrid1->OnDblClick = [this](TObject* s) { DBGrid1DblClick(s); };
    Modifica1->OnClick = [this](TObject* s) { Modifica1Click(s); };
    Exclui1->OnClick = [this](TObject* s) { Exclui1Click(s); };
    Edit3->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { Edit3KeyDown(s, k, sh); };
    Edit5->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { Edit5KeyDown(s, k, sh); };
    Edit6->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { Edit6KeyDown(s, k, sh); };
    // Comes last, once the controls are bound and the handlers attached.
    DoCreate();
}

TF_Recebimento_Titulo_Banco::~TF_Recebimento_Titulo_Banco() { BeforeDestruction(); }

// The menu item follows the button's state, so disabling the button also blocks deletion from the
// menu.
void TF_Recebimento_Titulo_Banco::Exclui1Click(TObject*)
{
    if (b_exclui->Enabled()) b_exclui->Click();
}

namespace {
// F3 acts as a click on the look-up button beside the field, and does nothing while that button is
// disabled.
void PressionaComF3(Word key, TSpeedButton& botao)
{
    if (key == VK_F3 && botao.Enabled()) botao.Click();
}
} // namespace

void TF_Recebimento_Titulo_Banco::Edit3KeyDown(TObject*, Word& Key, TShiftState) { PressionaComF3(Key, *b_conta); }
void TF_Recebimento_Titulo_Banco::Edit5KeyDown(TObject*, Word& Key, TShiftState) { PressionaComF3(Key, *b_historico); }
void TF_Recebimento_Titulo_Banco::Edit6KeyDown(TObject*, Word& Key, TShiftState) { PressionaComF3(Key, *b_especie); }

bool TF_Recebimento_Titulo_Banco::NumeracaoSequencial() const
{
    return Numero(LeConfiguracao(QStringLiteral("gera_doc_sequencial_bancario"))) == 1;
}

void TF_Recebimento_Titulo_Banco::FormShow(TObject*)
{
    // The number is drawn on opening, shown as the document and kept for GravaMovimento, so
    // document and movement key start out equal. A cancelled window leaves a gap in the sequence.
    if (NumeracaoSequencial()) {
        seq_movimento_bancario = ProximoSequencial(QStringLiteral("norva_fin.sq_movimento_bancario"));
        Edit7->Text(FormatFloat(QStringLiteral("0"), seq_movimento_bancario));
    }
    const bool novo = operacao == QLatin1String("N");
    if (novo)
        for (TControl* c : std::initializer_list<TControl*>{Edit3, Edit6, DateEdit1, b_especie, b_exclui}) c->Enabled(true);
    // The code comes from Edit3 of the calling screen, the settlement type; this window's own
    // Edit3 holds the account.
    const auto q = Consulta(QString::fromUtf8(kSQLPadraoTipoBaixa), {{"tipo", Numero(tela_.Edit3->Text().trimmed().toDouble())}});
    // Without a defaults row each column reads as null, so account and history start empty.
    const auto v = [&q](const char* c) { return q->Eof() ? Variant(Null) : q->FieldByName(QLatin1String(c)).Value(); };
    const bool alteraConta = Numero(v("permite_alterar_conta")) != 0;
    // Only the text is filled here. The account's key, seq_conta, is set by Edit3Exit, which
    // B_OKClick runs again before writing.
    Edit3->Text(v("numero_conta").IsNullOrEmpty() ? QString() : v("numero_conta").ToString());
    Escreve(*Edit3, alteraConta);
    const Variant historico = v("codigo_historico_bancario");
    Edit5->Text(historico.IsNullOrEmpty() ? QString() : FormatFloat(QStringLiteral("0"), historico.ToDouble()));
    // Fills the description, the species and the permission to change the species from the history
    // just loaded, without a message if it is empty.
    Edit5Exit(false);
    const bool alteraHistorico = Numero(v("permite_alterar_historico")) != 0;
    Edit5->ReadOnly(!alteraHistorico);
    b_historico->Enabled(alteraHistorico);
    // The account look-up needs both a new movement and a type that lets the account change.
    b_conta->Enabled(novo && alteraConta);
    MostraTotal();
}

// The flag decides only whether an empty history brings up the message; the caption and the focus
// are handled the same way in both cases.
void TF_Recebimento_Titulo_Banco::Edit5Exit(bool usuario)
{
    const QString codigo = Edit5->Text().trimmed();
    if (codigo.isEmpty()) {
        if (usuario) MessageDlg(Txt("Histórico Inexistente !"), mtError, mbOK);
        Label_Historico->Caption(QStringLiteral("-"));
        ActiveControl(Edit5);
        return;
    }
    const auto q = Consulta(QString::fromUtf8(kSQLHistoricoBancario), {{"codigo", codigo.toDouble()}});
    Label_Historico->Caption(q->Eof() ? QString() : q->FieldByName(QStringLiteral("descricao")).AsString());
    // The species follows the history and replaces what was in the field. An unknown history
    // clears the species and locks it, and B_OKClick then refuses the order for missing data.
    Edit6->Text(q->Eof() ? QString() : q->FieldByName(QStringLiteral("codigo_especie_movimento")).AsString());
    const bool alteraEspecie = !q->Eof() && Numero(q->FieldByName(QStringLiteral("permite_alterar_especie")).Value()) != 0;
    Escreve(*Edit6, alteraEspecie);
    b_especie->Enabled(alteraEspecie);
}

void TF_Recebimento_Titulo_Banco::Edit3Exit(bool usuario)
{
    // Checks the account against the company list and the settlement type and stores the resulting
    // key, which the document check and the movement both use.
    seq_conta = AceitaContaBaixa({*this, *Edit3, *Label_Conta, *Label_Banco, *Label_Agencia}, tela_.EmpresaListaLocal(),
                                 tela_.Edit3->Text().trimmed().toDouble(), usuario);
}

void TF_Recebimento_Titulo_Banco::Edit7Exit(bool)
{
    // Duplicates are looked for only when documents are numbered in sequence. The search combines
    // account, document and species, so seq_conta must be up to date before this runs.
    if (!NumeracaoSequencial()) return;
    const Variant existe = ValorSQL(QString::fromUtf8(kSQLDocumentoUsado), {{QStringLiteral("conta"), seq_conta},
                                                                             {QStringLiteral("documento"), Edit7->Text().trimmed()},
                                                                             {QStringLiteral("especie"), Edit6->Text().trimmed()}});
    if (existe.IsNullOrEmpty()) return;
    MessageDlg(Txt("ATENÇÃO: Já existe este nº de documento para esta espécie e conta bancária !"), mtError, mbOK);
    ActiveControl(Edit7);
    // Also ends B_OKClick when called from there, before its transaction begins.
    Abort();
}

void TF_Recebimento_Titulo_Banco::b_contaClick(TObject*)
{
    const Variant conta = PesquisaContaBaixa(kSQLPesquisaContaCorrente, tela_.EmpresaListaLocal(), tela_.Edit3->Text().trimmed().toDouble());
    if (conta.IsNullOrEmpty()) return;
    // As the text is set from code, the exit check is called by hand to accept the account and
    // fill its captions.
    Edit3->Text(conta.ToString());
    Edit3Exit(true);
}

void TF_Recebimento_Titulo_Banco::b_historicoClick(TObject*)
{
    const Variant codigo = AbrePesquisaGlobal(QString::fromUtf8(kSQLPesquisaHistorico), 2, true);
    if (codigo.IsNullOrEmpty()) return;
    Edit5->Text(codigo.ToString());
    Edit5Exit(true);
}

void TF_Recebimento_Titulo_Banco::b_especieClick(TObject*)
{
    const Variant especie = AbrePesquisaGlobal(QString::fromUtf8(kSQLPesquisaEspecieMovimento), 1, false);
    // Closing the search without a choice keeps the present species.
    if (!especie.IsNullOrEmpty()) Edit6->Text(especie.ToString());
}

// Summed again from the work rows at each call, so rows changed or dropped in this window count in
// both the caption and the movement.
double TF_Recebimento_Titulo_Banco::TotalLiquido()
{
    return SomaColuna(tela_.Q_Recebimento_Titulo, QStringLiteral("VALOR_LIQUIDO"));
}

void TF_Recebimento_Titulo_Banco::MostraTotal() { Label9->Caption(FormatFloat(QStringLiteral("#,###,###,##0.00"), TotalLiquido())); }

void TF_Recebimento_Titulo_Banco::b_modificaClick(TObject*)
{
    if (tela_.Q_Recebimento_Titulo.IsEmpty()) return;
    F_Recebimento_Titulo_Banco_Detalhe->AlteraRegistro(tela_.Q_Recebimento_Titulo);
    MostraTotal();
}

void TF_Recebimento_Titulo_Banco::b_excluiClick(TObject*)
{
    if (tela_.Q_Recebimento_Titulo.IsEmpty()) return;
    F_Recebimento_Titulo_Banco_Detalhe->ExcluiRegistro(tela_.Q_Recebimento_Titulo);
    MostraTotal();
}

void TF_Recebimento_Titulo_Banco::B_OKClick(TObject*)
{
    // The account check comes first because the document check searches with the key it sets. Both
    // finish before the transaction starts.
    Edit3Exit(true);
    Edit7Exit(true);
    // The refusal has to leave the method, since nothing below tests these fields again.
    if (Edit3->Text().trimmed().isEmpty() || Edit6->Text().trimmed().isEmpty() || DateEdit1->IsBlank() || Edit5->Text().trimmed().isEmpty()) {
        Recusa(Txt("Falta Dados !"));
    }
    const double total = TotalLiquido();
    TOwnTransaction tx(tela_.Q_Movimento.Database());
    try {
        GravaMovimento(total);
        // The key is read back from the movement just posted, so the settlement rows carry the
        // same number whichever way it was drawn.
        GravaRecebimentos(tela_.Q_Movimento.FieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).AsFloat());
        tx.Commit();
    } catch (...) {
        // Nothing of the movement stays pending either.
        tela_.Q_Movimento.CancelUpdates();
        tx.Rollback();
        throw;
    }
    // The cache is marked as written only after the commit has succeeded; until then CancelUpdates
    // could still discard the movement.
    tela_.Q_Movimento.CommitUpdates();
    tela_.Reativa_Sql();
    ModalResult(mrOk);
}

void TF_Recebimento_Titulo_Banco::GravaMovimento(double total)
{
    TQuery& m = tela_.Q_Movimento;
    m.Insert();
    const auto poe = [&m](const char* c, const Variant& v) { m.FieldByName(QLatin1String(c)).Value(v); };
    // With sequential numbering the number drawn in FormShow is used, otherwise a new one is drawn
    // now, so only a confirmed window consumes it.
    poe("SEQUENCIAL_MOVIMENTO_BANCARIO", NumeracaoSequencial() ? seq_movimento_bancario : ProximoSequencial(QStringLiteral("norva_fin.sq_movimento_bancario")));
    poe("SEQUENCIAL_CONTA_CORRENTE", seq_conta);
    poe("DATA", DateEdit1->Date());
    poe("CODIGO_HISTORICO", Edit5->Text().trimmed().toDouble());
    poe("CODIGO_ESPECIE_MOVIMENTO", Edit6->Text().trimmed());
    poe("DOCUMENTO", Edit7->Text().trimmed());
    poe("ORIGEM", QStringLiteral("R"));
    // One movement carries the sum of the rows: titles of 100.00 and 50.50 give a movement of
    // 150.50 and two settlement rows.
    poe("VALOR", total);
    m.Post();
    // Sent to the database inside the transaction opened by B_OKClick, ahead of the settlement
    // rows that refer to this movement.
    m.ApplyUpdates();
}

// Every work row of the settlement takes the movement and the date, and becomes one
// settlement row of the movement.
void TF_Recebimento_Titulo_Banco::GravaRecebimentos(double movimento)
{
    ExecutaSQL(QString::fromUtf8(kSQLAtualizaTrabalhoMovimento),
               {{QStringLiteral("movimento"), movimento}, {QStringLiteral("data"), DateEdit1->Date()}});
    // Reopened after the update, so that the rows read below already carry the movement number and
    // the date.
    ReabreConsulta(Q_Work_Recebimento, {});
    for (Q_Work_Recebimento.First(); !Q_Work_Recebimento.Eof(); Q_Work_Recebimento.Next()) {
        TValores valores;
        for (int i = 0; i < Q_Work_Recebimento.FieldCount(); ++i) {
            const TField& f = Q_Work_Recebimento.Fields[i];
            // Each column becomes a parameter of the same name, so the columns of
            // kSQLWorkRecebimento and the parameters of the insert must be kept matching.
            valores.emplace_back(f.FieldName(), f.Value());
        }
        // An error on any row goes up to B_OKClick, which undoes the movement and the rows already
        // inserted.
        ExecutaSQL(QString::fromUtf8(kSQLInsereRecebimentoTitulo), valores);
    }
}

void TF_Recebimento_Titulo_Banco::B_CancelaClick(TObject*)
{
    // Setting the result does not leave the method, so the pending changes to the work rows are
    // still dropped below.
    ModalResult(mrCancel);
    tela_.Q_Recebimento_Titulo.CancelUpdates();
}
