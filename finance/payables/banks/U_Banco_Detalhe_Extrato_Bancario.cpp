/*
 * Edits one statement-description row whose credit and debit history codes run through the same
 * code. Credito() and Debito() each build a LadoHistorico, which the click and exit handlers hand
 * to PesquisaHistorico or ConfereHistorico. A look-up writes the chosen code to the row and then
 * runs the check that leaving the field runs, so both ways of entering a code end in
 * ConfereHistorico, the one place that sets the shown description.
 */
#include "finance/payables/banks/U_Banco_Detalhe_Extrato_Bancario.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Tela.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace {
// The included text is the initializer itself, so it has to be a string constant; the semicolon
// after it ends the declaration.
const char* const kDescricaoBancoExtrato =
#include "finance/payables/banks/U_Banco_Detalhe_Extrato_Bancario.dfm.inc"
    ;
} // namespace

// A history field of the row: credits take histories whose movement species is of kind
// 'C', debits of kind 'D'.
struct TF_Banco_Detalhe_Extrato_Bancario::LadoHistorico {
    // Its DataField() also names the column that receives a looked-up code, so the side carries no
    // separate column name.
    TDBEdit* campo;
    // Both SQL lines are appended last, after a WHERE that is already open, which is why they
    // begin with "and".
    const char* linhaPesquisa;    // the kind's line of the look-up
    const char* linhaConferencia; // the kind's line of the check
    // Name of the row's field that takes the description found and is cleared when the code is
    // empty.
    const char* descricao;
    const char* mensagemTipo;
};

TF_Banco_Detalhe_Extrato_Bancario::TF_Banco_Detalhe_Extrato_Bancario(TComponent* owner, TDataSource& historicos) : TF_DetailGrid2(owner)
{
    // BIND_MEMBER fills pointers that start as nullptr, so the values and handlers below can only
    // be set after this statement. The description's DS_HistConcBanco resolves to the caller's
    // data source, so the dialog works on the caller's row.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoBancoExtrato), QStringLiteral("finance/payables/banks/U_Banco_Detalhe_Extrato_Bancario.dfm"),
                 {{QStringLiteral("DS_HistConcBanco"), &historicos}})
        .BIND_MEMBER(rdgFormaBuscaHist)
        .BIND_MEMBER(DBEdit1)
        .BIND_MEMBER(DBEdit2)
        .BIND_MEMBER(b_banco)
        .BIND_MEMBER(txtDescCredito)
        .BIND_MEMBER(DBEdit3)
        .BIND_MEMBER(b_bancoDeb)
        .BIND_MEMBER(txtDescDebito)
        .BIND_MEMBER(chkAtualizaExtrato);
    Name(QStringLiteral("F_Banco_Detalhe_Extrato_Bancario"));
    // The values pair with the radio buttons by position: the first button stores "0", the second
    // "1".
    rdgFormaBuscaHist->Values().Add(QStringLiteral("0"));
    rdgFormaBuscaHist->Values().Add(QStringLiteral("1"));
    chkAtualizaExtrato->ValueChecked = QStringLiteral("1");
    chkAtualizaExtrato->ValueUnchecked = QStringLiteral("0");
    b_banco->OnClick = [this](TObject* s) { b_bancoClick(s); };
    b_bancoDeb->OnClick = [this](TObject* s) { b_bancoDebClick(s); };
    DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
    DBEdit3->OnExit = [this](TObject* s) { DBEdit3Exit(s); };
    DBEdit2->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit2KeyDown(s, k, sh); };
    DBEdit3->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit3KeyDown(s, k, sh); };
    FirstTabField = rdgFormaBuscaHist;
    DoCreate();
}

void TF_Banco_Detalhe_Extrato_Bancario::FormShow(TObject* Sender)
{
    TF_DetailGrid2::FormShow(Sender);
    // Set after the base call, so this focus prevails over one the base may set.
    ActiveControl(DBEdit1);
}

void TF_Banco_Detalhe_Extrato_Bancario::B_NovoClick(TObject* Sender)
{
    TF_DetailGrid2::B_NovoClick(Sender);
    ActiveControl(DBEdit1);
}

// Offers only histories of the side's kind. Closing the look-up without a choice leaves the row as
// it was.
void TF_Banco_Detalhe_Extrato_Bancario::PesquisaHistorico(const LadoHistorico& lado)
{
    ActiveControl(lado.campo);
    // The look-up form is a single global instance, created on first use and owned by Application.
    // Its query can still hold the text of an earlier look-up, hence the Close and Clear before
    // the new lines are added.
    if (!F_PesquisaGlobal) F_PesquisaGlobal = new TF_PesquisaGlobal(Application);
    TQuery& q = *F_PesquisaGlobal->Query;
    q.Close();
    q.SQL.Clear();
    q.SQL.Add(QString::fromUtf8("SELECT hb.DESCRICAO \"Descrição\", hb.CODIGO_HISTORICO_BANCARIO \"Código\""));
    q.SQL.Add(QStringLiteral("  FROM norva_fin.historico_bancario hb , norva_fin.especie_movimento esp "));
    q.SQL.Add(QStringLiteral(" WHERE hb.codigo_especie_movimento = esp.codigo_especie_movimento "));
    q.SQL.Add(QStringLiteral("   and hb.DESCRICAO like :WordSearch"));
    q.SQL.Add(QLatin1String(lado.linhaPesquisa));
    // Counted from 1: column 2 is the code, while column 1 is the description the user searches
    // by.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const Variant escolhido = F_PesquisaGlobal->Open();
    if (escolhido.IsNullOrEmpty()) return;
    MainTable->FieldByName(lado.campo->DataField()).Value(escolhido);
    // Assigning the field does not leave the control, so the check is called directly. It reads
    // the edit's text, and so relies on the edit already showing the value just assigned.
    ConfereHistorico(lado);
}

// A typed code must be a bank history of the side's kind; its description is shown.
void TF_Banco_Detalhe_Extrato_Bancario::ConfereHistorico(const LadoHistorico& lado)
{
    TField& descricao = MainTable->FieldByName(QLatin1String(lado.descricao));
    const QString codigo = lado.campo->Text().trimmed();
    // An empty code is accepted and takes its description with it. Clear is skipped when the
    // description is already null, so passing through an empty field does not write to the row.
    if (codigo.isEmpty()) {
        if (!descricao.IsNull()) descricao.Clear();
        return;
    }
    const Variant texto = BuscaValor(QStringLiteral("norva_fin.historico_bancario"), QStringLiteral("DESCRICAO"),
                                     QStringLiteral("CODIGO_HISTORICO_BANCARIO"), QString(), Variant(codigo));
    // The focus is moved before Recusa because no return follows it: the code below counts on
    // Recusa leaving by exception.
    if (texto.IsNull()) {
        ActiveControl(lado.campo);
        Recusa(QString::fromUtf8("Histórico Bancário Inexistente."), mtInformation);
    }
    // The search above ignores the kind, so an unknown code and a code of the wrong kind get
    // different messages. A code of kind 'D' typed in the credit field, for example, has a
    // description but finds no row here with esp.tipo = 'C', and is refused with the credit
    // message.
    TQuery tipo(kDataBase);
    tipo.SQL.Add(QStringLiteral("SELECT hb.CODIGO_HISTORICO_BANCARIO"));
    tipo.SQL.Add(QStringLiteral("FROM norva_fin.historico_bancario hb , norva_fin.especie_movimento esp "));
    tipo.SQL.Add(QStringLiteral("WHERE hb.codigo_especie_movimento = esp.codigo_especie_movimento "));
    tipo.SQL.Add(QStringLiteral("and hb.CODIGO_HISTORICO_BANCARIO = :CODIGO_HISTORICO_BANCARIO"));
    tipo.SQL.Add(QLatin1String(lado.linhaConferencia));
    tipo.ParamByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO")).AsString(codigo);
    tipo.Open();
    if (tipo.IsEmpty()) {
        ActiveControl(lado.campo);
        Recusa(QString::fromUtf8(lado.mensagemTipo), mtInformation);
    }
    // Reached only after both checks, so a refused code does not change the description.
    descricao.Value(texto);
}

TF_Banco_Detalhe_Extrato_Bancario::LadoHistorico TF_Banco_Detalhe_Extrato_Bancario::Credito() const
{
    // DBEdit2 is read at each call, so this is usable only once the constructor has bound the
    // controls.
    return {DBEdit2, "   and esp.tipo = 'C'", "and esp.tipo = 'C'", "DESC_HIST_CRE", "Histórico Bancário não é do tipo 'Crédito'."};
}

TF_Banco_Detalhe_Extrato_Bancario::LadoHistorico TF_Banco_Detalhe_Extrato_Bancario::Debito() const
{
    return {DBEdit3, "   and esp.tipo = 'D'", "and esp.tipo = 'D'", "DESC_HIST_DEB", "Histórico Bancário não é do tipo 'Débito'."};
}

void TF_Banco_Detalhe_Extrato_Bancario::b_bancoClick(TObject*) { PesquisaHistorico(Credito()); }

void TF_Banco_Detalhe_Extrato_Bancario::b_bancoDebClick(TObject*) { PesquisaHistorico(Debito()); }

void TF_Banco_Detalhe_Extrato_Bancario::DBEdit2Exit(TObject*) { ConfereHistorico(Credito()); }

void TF_Banco_Detalhe_Extrato_Bancario::DBEdit3Exit(TObject*) { ConfereHistorico(Debito()); }

void TF_Banco_Detalhe_Extrato_Bancario::DBEdit2KeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == VK_F3) b_banco->Click();
}

void TF_Banco_Detalhe_Extrato_Bancario::DBEdit3KeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == VK_F3) b_bancoDeb->Click();
}
