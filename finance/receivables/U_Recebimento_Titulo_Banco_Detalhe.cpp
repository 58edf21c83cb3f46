// The entry form of one work row: the amount rule, the radio pair, the company's
// switches over the amount and account fields, the account descriptions and look-ups,
// and the save that refuses an amount without its account.
#include "finance/receivables/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "platform/ui/Dialogs.h"
#include "finance/receivables/U_Recebimento_Titulo.h"
#include "finance/receivables/U_Recebimento_Titulo_p.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <cmath>

using namespace recebimento_titulo;

namespace {
// The included text must expand to string literals, because it becomes the initializer here; the
// semicolon sits on a line of its own since a directive takes up the whole line.
const char* const kDescricaoBancoDetalhe =
#include "finance/receivables/U_Recebimento_Titulo_Banco_Detalhe.dfm.inc"
    ;


// One pair of the form: its amount column, account column, message and switches.
struct TParFormulario {
    const char* valor;
    const char* conta;
    const char* falta;
    const char* permiteConta;
    const char* permiteValor;
};
// The index 0 to 3 means the same pair here, in Par() and in the `valores` array of
// HabilitaSwitches: addition 1, addition 2, discount 1, discount 2. Changing the order in one
// place would tie an amount to another pair's account, switch or message.
const TParFormulario kPares[] = {
    {"ACRESCIMO1", "CONTA_CA1", "Falta Conta Acréscimo 1 !", "REC_ACRESCIMO1_PERMITE_CONTA", "REC_ACRESCIMO1_PERMITE_VALOR"},
    {"ACRESCIMO2", "CONTA_CA2", "Falta Conta Acréscimo 2 !", "REC_ACRESCIMO2_PERMITE_CONTA", "REC_ACRESCIMO2_PERMITE_VALOR"},
    {"DESCONTO1", "CONTA_CD1", "Falta Conta Desconto 1 !", "REC_DESCONTO1_PERMITE_CONTA", "REC_DESCONTO1_PERMITE_VALOR"},
    {"DESCONTO2", "CONTA_CD2", "Falta Conta Desconto 2 !", "REC_DESCONTO2_PERMITE_CONTA", "REC_DESCONTO2_PERMITE_VALOR"},
};

void Liga(TControl& c, bool habilita)
{
    c.Enabled(habilita);
    c.Color(habilita ? clWindow : clBtnFace);
}
} // namespace

// Keeps a reference to the settlement screen and binds to its data source, so the screen must
// outlive the form. The members start as null pointers and are filled by the builder, which is why
// the handlers can be attached only after it has run.
TF_Recebimento_Titulo_Banco_Detalhe::TF_Recebimento_Titulo_Banco_Detalhe(TComponent* owner, TF_Recebimento_Titulo& tela)
    : TF_DetailGrid2(owner), tela_(tela)
{
    Name(QStringLiteral("F_Recebimento_Titulo_Banco_Detalhe"));
    TFormBuilder(*this, QString::fromUtf8(kDescricaoBancoDetalhe), QStringLiteral("finance/receivables/U_Recebimento_Titulo_Banco_Detalhe.dfm"),
                 {{QStringLiteral("DS_Recebimento_Titulo"), &tela.DS_Recebimento_Titulo}})
        .BIND_MEMBER(DBText1)
        .BIND_MEMBER(DBText2)
        .BIND_MEMBER(DBText3)
        .BIND_MEMBER(DBText4)
        .BIND_MEMBER(DBText5)
        .BIND_MEMBER(DBDateEdit1)
        .BIND_MEMBER(RadioButton1)
        .BIND_MEMBER(RadioButton2)
        .BIND_MEMBER(DBEdit_Bruto)
        .BIND_MEMBER(DBEdit_Liquido)
        .BIND_MEMBER(DBEdit_Acrescimo1)
        .BIND_MEMBER(DBEdit_Acrescimo2)
        .BIND_MEMBER(DBEdit_Desconto1)
        .BIND_MEMBER(DBEdit_Desconto2)
        .BIND_MEMBER(DBEdit_CA1)
        .BIND_MEMBER(DBEdit_CA2)
        .BIND_MEMBER(DBEdit_CD1)
        .BIND_MEMBER(DBEdit_CD2)
        .BIND_MEMBER(b_ca1)
        .BIND_MEMBER(b_ca2)
        .BIND_MEMBER(b_cd1)
        .BIND_MEMBER(b_cd2)
        .BIND_MEMBER(Label_CA1)
        .BIND_MEMBER(Label_CA2)
        .BIND_MEMBER(Label_CD1)
        .BIND_MEMBER(Label_CD2)
        .BIND_MEMBER(DBMemo1);
    for (TDBEdit* e : {DBEdit_Bruto, DBEdit_Liquido, DBEdit_Acrescimo1, DBEdit_Acrescimo2, DBEdit_Desconto1, DBEdit_Desconto2})
        e->OnExit = [this](TObject*) { Atualiza_Valor(); };
    // `i` is captured by value because the handlers run long after the loop has ended; each one
    // asks Par(i) again for its controls.
    for (int i = 0; i < 4; ++i) {
        const TParConta p = Par(i);
        p.edit->OnExit = [this, i](TObject*) { ContaExit(i); };
        p.edit->OnKeyDown = [this, i](TObject*, Word& k, TShiftState) {
            // F3 follows the state of the button, so an account closed by the company's switch
            // can't be reached from the keyboard either.
            if (k == VK_F3 && Par(i).botao->Enabled()) Par(i).botao->Click();
        };
    }
    b_ca1->OnClick = [this](TObject* s) { b_ca1Click(s); };
    b_ca2->OnClick = [this](TObject* s) { b_ca2Click(s); };
    b_cd1->OnClick = [this](TObject* s) { b_cd1Click(s); };
    b_cd2->OnClick = [this](TObject* s) { b_cd2Click(s); };
    RadioButton1->OnClick = [this](TObject*) { Verifica_Opcao(); };
    RadioButton2->OnClick = [this](TObject*) { Verifica_Opcao(); };
}

// Joins the controls of one pair by index. `i` must be 0 to 3, as nothing checks it; the array is
// built on each call because the controls belong to this form instance.
TF_Recebimento_Titulo_Banco_Detalhe::TParConta TF_Recebimento_Titulo_Banco_Detalhe::Par(int i) const
{
    const TParConta pares[] = {{DBEdit_CA1, b_ca1, Label_CA1}, {DBEdit_CA2, b_ca2, Label_CA2}, {DBEdit_CD1, b_cd1, Label_CD1}, {DBEdit_CD2, b_cd2, Label_CD2}};
    return pares[i];
}

// Derives one amount from the other, with the radio pair choosing the direction. With additions of
// 5 and 0 and discounts of 3 and 0, `adicoes` is 2: on "&Bruto" a gross 100 gives a net 102, and
// on "&Líquido" a net 102 gives back a gross 100.
void TF_Recebimento_Titulo_Banco_Detalhe::Atualiza_Valor()
{
    TDataSet& t = *MainTable;
    const auto v = [&t](const char* c) { return Numero(t.FieldByName(QLatin1String(c)).Value()); };
    const double adicoes = v("ACRESCIMO1") + v("ACRESCIMO2") - v("DESCONTO1") - v("DESCONTO2");
    // Only a changed amount touches the row, so leaving an untouched row asks nothing.
    const QString campo = RadioButton1->Checked() ? QStringLiteral("VALOR_LIQUIDO") : QStringLiteral("VALOR_BRUTO");
    const double valor = RadioButton1->Checked() ? v("VALOR_BRUTO") + adicoes : v("VALOR_LIQUIDO") - adicoes;
    // An empty target is written even when the result is 0. Otherwise the tolerance absorbs binary
    // rounding: a stored 0.3 against 0.1 + 0.2 differs by far less than 1e-9, so the row is not
    // put into edit for it.
    if (t.FieldByName(campo).Value().IsNullOrEmpty() || std::abs(Numero(t.FieldByName(campo).Value()) - valor) > 1e-9)
        GravaCampo(t, campo, valor);
}

// Changes only which edit is open, not the amounts; these are derived again at the next exit of an
// amount edit, or on leaving the form through either button.
void TF_Recebimento_Titulo_Banco_Detalhe::Verifica_Opcao()
{
    const bool bruto = RadioButton1->Checked();
    DBEdit_Bruto->Enabled(bruto);
    DBEdit_Bruto->Color(bruto ? clWindow : clMenu);
    DBEdit_Liquido->Enabled(!bruto);
    DBEdit_Liquido->Color(bruto ? clMenu : clWindow);
}

// Uses read-only rather than disabled because FormShow sets the enabled states again through
// Verifica_Opcao and HabilitaSwitches, which would undo a disabling made before the form is shown.
void TF_Recebimento_Titulo_Banco_Detalhe::SoContas()
{
    for (TDBEdit* e : {DBEdit_Bruto, DBEdit_Liquido, DBEdit_Acrescimo1, DBEdit_Acrescimo2, DBEdit_Desconto1, DBEdit_Desconto2})
        e->ReadOnly(true);
}

void TF_Recebimento_Titulo_Banco_Detalhe::FormShow(TObject* Sender)
{
    // Opened for the moment because the net edit may be chosen just below as the first field;
    // Verifica_Opcao gives it its final state after the base show.
    DBEdit_Liquido->Enabled(true);
    FirstTabField = DBDateEdit1->Enabled() ? static_cast<TWinControl*>(DBDateEdit1)
                    : RadioButton1->Checked() ? static_cast<TWinControl*>(DBEdit_Bruto)
                                              : static_cast<TWinControl*>(DBEdit_Liquido);
    TF_DetailGrid2::FormShow(Sender);
    // These states are set after the base show so that they override whatever it left: the form
    // edits an existing row and must not start a new one.
    B_Novo->Enabled(false);
    Novo1->Enabled(false);
    Verifica_Opcao();
    HabilitaSwitches();
    // Fills the descriptions of accounts the row already has, since no exit event has happened
    // yet.
    for (int i = 0; i < 4; ++i) ContaExit(i);
}

// The company's eight switches; no parameters row disables every field they govern.
void TF_Recebimento_Titulo_Banco_Detalhe::HabilitaSwitches()
{
    const auto q = Consulta(QString::fromUtf8(kSQLPermissoesEntrada), {{"EMPRESA", tela_.EmpresaListaLocal()}});
    TDBEdit* const valores[] = {DBEdit_Acrescimo1, DBEdit_Acrescimo2, DBEdit_Desconto1, DBEdit_Desconto2};
    for (int i = 0; i < 4; ++i) {
        // The end-of-data test comes first, so no field is read from an empty result. Only the
        // value 1 switches a field on.
        const auto ligado = [&q](const char* c) { return !q->Eof() && Numero(q->FieldByName(QLatin1String(c)).Value()) == 1; };
        const bool conta = ligado(kPares[i].permiteConta);
        // Account and amount have separate switches: with the account at 1 and the amount at 0,
        // the account can be typed or looked up while the amount stays grey. Gross and net are not
        // touched here, so this doesn't disturb Verifica_Opcao.
        Liga(*Par(i).edit, conta);
        Par(i).botao->Enabled(conta);
        Liga(*valores[i], ligado(kPares[i].permiteValor));
    }
}

// Only refreshes the description. An empty account, or one with no description for the company,
// leaves the label blank and is not refused here; VerificaContas makes its check at the save.
void TF_Recebimento_Titulo_Banco_Detalhe::ContaExit(int i)
{
    const Variant conta = MainTable ? MainTable->FieldByName(QLatin1String(kPares[i].conta)).Value() : Variant(Null);
    Variant descricao = Null;
    if (!conta.IsNullOrEmpty())
        descricao = ValorSQL(QString::fromUtf8(kSQLDescricaoConta),
                             {{QStringLiteral("CONTA"), conta}, {QStringLiteral("EMPRESA"), tela_.EmpresaListaLocal()}});
    Par(i).descricao->Caption(descricao.IsNullOrEmpty() ? QString() : descricao.ToString());
}

void TF_Recebimento_Titulo_Banco_Detalhe::b_ca1Click(TObject*) { ContaClick(0); }
void TF_Recebimento_Titulo_Banco_Detalhe::b_ca2Click(TObject*) { ContaClick(1); }
void TF_Recebimento_Titulo_Banco_Detalhe::b_cd1Click(TObject*) { ContaClick(2); }
void TF_Recebimento_Titulo_Banco_Detalhe::b_cd2Click(TObject*) { ContaClick(3); }

void TF_Recebimento_Titulo_Banco_Detalhe::ContaClick(int i)
{
    Par(i).edit->SetFocus();
    const Variant conta = AbrePesquisaGlobal(QString::fromUtf8(kSQLPesquisaConta), 2, true, {{QStringLiteral("EMPRESA"), tela_.EmpresaListaLocal()}});
    // Leaving the look-up without a choice keeps the account the row had.
    if (conta.IsNullOrEmpty()) return;
    GravaCampo(*MainTable, QLatin1String(kPares[i].conta), conta);
    // The account was set from code and not by leaving the edit, so its description has to be
    // refreshed explicitly.
    ContaExit(i);
}

// An addition or discount above zero needs its account (no number, or 0, is none).
void TF_Recebimento_Titulo_Banco_Detalhe::VerificaContas()
{
    for (const TParFormulario& p : kPares) {
        const double valor = Numero(MainTable->FieldByName(QLatin1String(p.valor)).Value());
        const Variant conta = MainTable->FieldByName(QLatin1String(p.conta)).Value();
        // An amount of 5 without an account is refused, while 0 or a negative amount passes.
        // B_GravaClick tests no result, so stopping the save depends on Recusa not returning. The
        // order of `kPares` decides which missing account is reported first.
        if (valor > 0 && (conta.IsNullOrEmpty() || Numero(conta) == 0)) {
            Recusa(QString::fromUtf8(p.falta));
        }
    }
}

void TF_Recebimento_Titulo_Banco_Detalhe::B_GravaClick(TObject*)
{
    // Exit handling and the amount rule come first because the totals and the check below read the
    // fields of the row, not the edits.
    ExecutaOnExit();
    Atualiza_Valor();
    TDataSet& t = *MainTable;
    const auto v = [&t](const char* c) { return Numero(t.FieldByName(QLatin1String(c)).Value()); };
    // The two totals are stored beside their parts and must be brought up to date here: additions
    // of 5 and 2.5 give an ACRESCIMOS of 7.5.
    GravaCampo(t, QStringLiteral("ACRESCIMOS"), v("ACRESCIMO1") + v("ACRESCIMO2"));
    GravaCampo(t, QStringLiteral("DESCONTOS"), v("DESCONTO1") + v("DESCONTO2"));
    VerificaContas();
    // Makes sure the row is in edit even if none of the writes above changed its state.
    if (t.State() == dsBrowse) t.Edit();
    // In the goods-return wizard the form only confirms the settlement: the row is left in
    // edit and the opening operation cancels it once the form has closed.
    if (!tela_.devolucao) Grava();
    // Set only after Grava has returned, so a save that fails with an exception doesn't mark the
    // form as confirmed.
    Tag(1);
    Close();
}

void TF_Recebimento_Titulo_Banco_Detalhe::B_SairClick(TObject* Sender)
{
    ExecutaOnExit();
    // A typed amount still has its counterpart derived before leaving, so a pending change is
    // already in the row when the base handler takes over.
    Atualiza_Valor();
    Tag(0);
    if (tela_.devolucao) {
        // Skips the base handler; FormClose returns early in this mode too, so the row stays in
        // edit for the opening operation.
        Close();
        return;
    }
    TF_DetailGrid2::B_SairClick(Sender);
}

// In the goods-return wizard nothing is saved here, so closing asks nothing.
void TF_Recebimento_Titulo_Banco_Detalhe::FormClose(TObject* Sender, TCloseAction& Action)
{
    if (tela_.devolucao) return;
    TF_DetailGrid2::FormClose(Sender, Action);
}
