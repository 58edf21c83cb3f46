// The older Bradesco and HSBC tabs of the payment-modality window: their pages arranged
// by the kind when the window is shown and when a kind is chosen, and their field rules
// (favoured party, purpose, DOC type, balance-enquiry time, INSS payment code).
#include "finance/payables/RegrasAbasAntigasModalidade.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Tela.h"

namespace {
// The text sits in one constant because both the look-up of SpeedButton9Click and the list from
// SentencasAbasAntigasModalidade use it, so a change here reaches the two together. The
// description is cut to its first 250 characters for the list only; DBEdit11Exit reads the column
// again for the record.
const char* const kSQLPesquisaInssModalidade =
    "SELECT /*PRG #6018 */ CODIGO \"Código\", SUBSTR(DESCRICAO, 1, 250) \"Descrição\" FROM NORVA_RH.PARAMETRO_PAGAMENTO_INSS"
    " WHERE DESCRICAO LIKE :wordsearch";

// A field holding only blanks counts as empty, so the exit handlers below replace it with their
// default just as they do a null.
bool VazioAntigaModalidade(const TField& f) { return f.IsNull() || f.AsString().trimmed().isEmpty(); }
}  // namespace

QStringList SentencasAbasAntigasModalidade() { return {QString::fromUtf8(kSQLPesquisaInssModalidade)}; }

// Takes a fresh picture of the record for the arrangement rules at every call. The DOC type comes
// from the radio group on the window, not from a column, so it follows what the user sees at that
// moment.
TEntradaAbaAntigaModalidade TF_Titulo_Pagar_Detalhe_Modalidade::EntradaAbaAntiga() const
{
    TQuery& r = Registro();
    TEntradaAbaAntigaModalidade e;
    e.Modalidade = TextoCampo(r, QStringLiteral("MODALIDADE_PAGAMENTO"));
    e.Insercao = r.State() == dsInsert;
    // The null flag travels beside the number so that the rules can tell a row without a supplier
    // bank from one with a bank number.
    e.BancoFornecedorNulo = r.FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).Value().IsNullOrEmpty();
    e.BancoFornecedor = NumeroCampo(r, QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
    e.ItemTipoDoc = Controle<TCustomRadioGroup>(QStringLiteral("AdrockRadioGroup2")).ItemIndex();
    return e;
}

// The layout in leiaute_pagfor has to be set before this runs: with "CNAB 240" the Bradesco
// arrangement is skipped even if its tab is visible. When neither condition holds, nothing is
// applied.
void TF_Titulo_Pagar_Detalhe_Modalidade::ArranjaAbasAntigas()
{
    if (TabBradesco->TabVisible() && leiaute_pagfor != QLatin1String("CNAB 240"))
        AplicaAcoesModalidade(ArranjoBradescoAntigoModalidade(EntradaAbaAntiga()));
    else if (TabHSBC->TabVisible())
        AplicaAcoesModalidade(ArranjoHSBCModalidade(EntradaAbaAntiga()));
}

// Connects the handlers by component name. Controle raises for a name or class the window lacks,
// so renaming one of these components ends the wiring at that point and leaves the later handlers
// unset.
void TF_Titulo_Pagar_Detalhe_Modalidade::LigaEventosAbasAntigas()
{
    auto& bradesco = Controle<TCustomComboBox>(QStringLiteral("DBComboBox1"));
    bradesco.OnChange = [this, &bradesco](TObject*) {
        TQuery& r = Registro();
        if (!EmEdicao(&r)) r.Edit();
        // The chosen index is passed separately because the entry's Modalidade is read from the
        // record, not from the box. The entry is built after the record is put in edit state.
        AplicaAcoesModalidade(EscolhaBradescoAntigoModalidade(bradesco.ItemIndex(), EntradaAbaAntiga()));
    };
    auto& hsbc = Controle<TCustomComboBox>(QStringLiteral("DBComboBox2"));
    hsbc.OnChange = [this, &hsbc](TObject*) {
        TQuery& r = Registro();
        if (!EmEdicao(&r)) r.Edit();
        AplicaAcoesModalidade(EscolhaHSBCModalidade(hsbc.ItemIndex(), EntradaAbaAntiga()));
    };
    // The kind boxes are chosen from their lists only: typed keys are discarded.
    for (const char* c : {"dbFormaLancamento", "DBComboBox1", "DBComboBox2"}) {
        auto& caixa = Controle<TCustomComboBox>(QLatin1String(c));
        // Both events are needed: this one covers keys that yield no character, such as the arrows
        // and Delete, and OnKeyPress covers the characters.
        caixa.OnKeyDown = [](TObject*, Word& k, TShiftState) { k = 0; };
        caixa.OnKeyPress = [](TObject*, QChar& k) { k = QChar(); };
    }
    // These edits can share one handler because it looks at the record and ignores which edit was
    // left.
    for (const char* c : {"DBEdit32", "edtBanrisulFavorecido", "edtSafraFavorecido", "edtSofisaFavorecido", "DBEdit4"})
        Controle<TDBEdit>(QLatin1String(c)).OnExit = [this](TObject* s) { DBEdit32Exit(s); };
    Controle<TDBEdit>(QStringLiteral("DBEdit5")).OnExit = [this](TObject* s) { DBEdit5Exit(s); };
    Controle<TDBEdit>(QStringLiteral("AdrockDBDateTimeEdit4")).OnExit = [this](TObject* s) { AdrockDBDateTimeEdit4Exit(s); };
    auto& tipoDoc = Controle<TCustomRadioGroup>(QStringLiteral("AdrockRadioGroup2"));
    tipoDoc.OnClick = [this, &tipoDoc](TObject*) { AplicaAcoesModalidade(CliqueTipoDocModalidade(tipoDoc.ItemIndex())); };
    tipoDoc.OnExit = [this](TObject*) {
        TQuery& r = Registro();
        // The focus moves only when the default is applied. With a purpose already filled in, the
        // handler returns here and the user's own move to another control stands.
        if (!EmEdicao(&r) || !VazioAntigaModalidade(r.FieldByName(QStringLiteral("FINALIDADE_DOC")))) return;
        r.FieldByName(QStringLiteral("FINALIDADE_DOC")).AsString(QStringLiteral("1"));
        auto& outra = Controle<TControl>(QStringLiteral("AdrockRadioGroup3"));
        FocaControle(outra.Visible() ? outra : Controle<TControl>(QStringLiteral("AdrockRadioGroup4")));
    };
    Controle<TCustomRadioGroup>(QStringLiteral("AdrockRadioGroup3")).OnExit = [this](TObject*) {
        TQuery& r = Registro();
        TField& conta = r.FieldByName(QStringLiteral("TIPO_CONTA"));
        const QString t = conta.AsString().trimmed();
        if (!EmEdicao(&r) || !(t.isEmpty() || t == QLatin1String("1") || t == QLatin1String("2"))) return;
        conta.AsString(QStringLiteral("01"));
        FocaControle(Controle<TControl>(QStringLiteral("AdrockDBRadioGroup1")));
    };
    Controle<TCustomRadioGroup>(QStringLiteral("cxDBRadioGroup10")).OnExit = [this](TObject* s) { cxDBRadioGroup10Exit(s); };
    // Fills the same "20" as DBEdit5Exit, while the DOC type group fills "1". Each writes only
    // into an empty purpose, so the first of these controls to be left decides the default.
    Controle<TCustomRadioGroup>(QStringLiteral("AdrockDBRadioGroup6")).OnExit = [this](TObject*) {
        TQuery& r = Registro();
        if (EmEdicao(&r) && VazioAntigaModalidade(r.FieldByName(QStringLiteral("FINALIDADE_DOC"))))
            r.FieldByName(QStringLiteral("FINALIDADE_DOC")).AsString(QStringLiteral("20"));
    };
    auto& inss = Controle<TDBEdit>(QStringLiteral("DBEdit11"));
    inss.OnExit = [this](TObject* s) { DBEdit11Exit(s); };
    inss.OnKeyDown = [this](TObject*, Word& k, TShiftState) {
        if (k == VK_F3) SpeedButton9Click(nullptr);
    };
    Controle<TSpeedButton>(QStringLiteral("SpeedButton9")).OnClick = [this](TObject* s) { SpeedButton9Click(s); };
}

// A filled name writes "F" at every exit in edit state, even over a type already chosen, so a
// company has to be picked after leaving the name.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit32Exit(TObject*)
{
    TQuery& r = Registro();
    if (EmEdicao(&r) && !VazioAntigaModalidade(r.FieldByName(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"))))
        r.FieldByName(QStringLiteral("TIPO_PESSOA_FAVORECIDO")).AsString(QStringLiteral("F"));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::cxDBRadioGroup10Exit(TObject*)
{
    TQuery& r = Registro();
    auto& documento = Controle<TControl>(QStringLiteral("cxDBRadioGroup18"));
    // The rule function decides both results from the group's visibility and the stored type. The
    // default is written only in edit state, but the focus may move without it.
    const TSaidaTipoContaDDAModalidade s = SaidaTipoContaDDAModalidade(documento.Visible(), TextoCampo(r, QStringLiteral("TIPO_DOCUMENTO")));
    if (s.DocumentoPadrao && EmEdicao(&r)) r.FieldByName(QStringLiteral("TIPO_DOCUMENTO")).AsString(QStringLiteral("01"));
    if (s.FocaDocumento) FocaControle(documento);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit5Exit(TObject*)
{
    TQuery& r = Registro();
    if (EmEdicao(&r) && VazioAntigaModalidade(r.FieldByName(QStringLiteral("FINALIDADE_DOC"))))
        r.FieldByName(QStringLiteral("FINALIDADE_DOC")).AsString(QStringLiteral("20"));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AdrockDBDateTimeEdit4Exit(TObject*)
{
    TQuery& r = Registro();
    TField& tipo = r.FieldByName(QStringLiteral("CAMPO_LIVRE"));
    // A null field reads as neither letter and so becomes "C"; a stored "D" is kept.
    if (EmEdicao(&r) && tipo.AsString() != QLatin1String("C") && tipo.AsString() != QLatin1String("D")) tipo.AsString(QStringLiteral("C"));
    FocaControle(Controle<TControl>(QStringLiteral("AdrockRadioGroup2")));
}

// Depends on the edit state and on a code other than zero; otherwise it returns before querying.
// The two look-ups have separate try blocks, so a failure in the first does not stop the second.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit11Exit(TObject*)
{
    TQuery& r = Registro();
    const Variant codigo = r.FieldByName(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS")).Value();
    if (codigo.IsNullOrEmpty() || codigo.ToDouble() == 0 || !EmEdicao(&r)) return;
    // A failing look-up leaves the description and the key as they were.
    try {
        const Variant descricao =
            BuscaValor(QStringLiteral("NORVA_RH.PARAMETRO_PAGAMENTO_INSS"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO"), QString(), codigo);
        // An empty result differs from a failure: it blanks the description here and clears the
        // key below, so no values of an earlier code remain.
        r.FieldByName(QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS")).AsString(descricao.IsNullOrEmpty() ? QString() : descricao.ToString());
    } catch (const Exception&) {
    }
    try {
        const Variant id = BuscaValor(QStringLiteral("NORVA_RH.PARAMETRO_PAGAMENTO_INSS"), QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS"),
                                      QStringLiteral("CODIGO"), QString(), codigo);
        TField& campo = r.FieldByName(QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS"));
        if (id.IsNullOrEmpty())
            campo.Clear();
        else
            campo.AsFloat(id.ToDouble());
    } catch (const Exception&) {
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SpeedButton9Click(TObject*)
{
    FocaControle(Controle<TControl>(QStringLiteral("DBEdit11")));
    const Variant escolhido = AbrePesquisaGlobal(QString::fromUtf8(kSQLPesquisaInssModalidade), 1, true);
    // Leaving the look-up without a choice returns before Edit, so the record's state and values
    // stay unchanged.
    if (escolhido.IsNullOrEmpty()) return;
    TQuery& r = Registro();
    if (!EmEdicao(&r)) r.Edit();
    r.FieldByName(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS")).Value(escolhido);
    // Called directly because assigning the field by code does not fire the edit's exit event. The
    // Edit above must come first, or this call would return without filling the description and
    // key.
    DBEdit11Exit(nullptr);
}
