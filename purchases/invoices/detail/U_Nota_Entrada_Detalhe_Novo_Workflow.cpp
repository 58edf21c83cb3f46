// The divergence workflow's state on the purchase-invoice detail window: whether the company
// clears warnings through an approval workflow, and while a request is pending or seen the
// window is locked with only the way back ("Reabrir Divergências") open.
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_p.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace NotaEntradaDetalheSQL {

QString FormaBaixarDivergencia()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ NVL(FORMA_BAIXAR_DIVERGENCIA, 0) FORMA_BAIXAR_DIVERGENCIA\n"
        "  FROM NORVA_MAT.NOTA_ENTRADA_PARAMETROS\n"
        " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

// The invoice's requests, the latest first.
QString Workflow()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ W.ID_APROVACAO_DIVERG_WORKFLOW, W.DATA, W.USUARIO,\n"
        "       DECODE(W.SITUACAO, 'R', 'Reprovado', 'A', 'Aprovado', 'V', 'Vistado', 'Pendente') SITUACAO, W.JUSTIFICATIVA\n"
        "  FROM NORVA_MAT.APROVACAO_DIVERGENCIA_WORKFLOW W\n"
        " WHERE W.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        " ORDER BY W.ID_APROVACAO_DIVERG_WORKFLOW DESC");
}

} // namespace NotaEntradaDetalheSQL

namespace {
bool EhEdicao(const TComponent* c)
{
    return c->InheritsFrom(QStringLiteral("TDBEdit")) || c->InheritsFrom(QStringLiteral("TDBLookupComboBox")) ||
           c->InheritsFrom(QStringLiteral("TDBMemo")) || c->InheritsFrom(QStringLiteral("TComboBox")) || c->InheritsFrom(QStringLiteral("TEdit"));
}
} // namespace

// The workflow's steps: the lock of a pending request and its release.
struct WorkflowNotaEntrada {
    using Tela = TF_Nota_Entrada_Detalhe_Novo;
    static void TravaWorkflow(Tela& t);
    static void LiberaWorkflow(Tela& t);
};

void TF_Nota_Entrada_Detalhe_Novo::PreparaWorkflow()
{
    const auto painel = [this](const char* nome) {
        auto* p = dynamic_cast<TPanel*>(FindComponent(QLatin1String(nome)));
        if (!p) throw EFormDescriptionError(QStringLiteral("purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.dfm: no panel %1").arg(QLatin1String(nome)));
        return p;
    };
    Panel36 = painel("Panel36");
    pnlWorkflow = painel("pnlWorkflow");
    qryWorkflow.Name(QStringLiteral("qryWorkflow"));
    qryWorkflow.SQL.Text(NotaEntradaDetalheSQL::Workflow());
}

void TF_Nota_Entrada_Detalhe_Novo::verificaWorkflow()
{
    // The company's way of writing divergences off.
    auto forma = Consulta(NotaEntradaDetalheSQL::FormaBaixarDivergencia(), {{"CODIGO_EMPRESA", Campo("CODIGO_EMPRESA").Value()}});
    if (forma->IsEmpty() || forma->FieldByName(QStringLiteral("FORMA_BAIXAR_DIVERGENCIA")).AsFloat() == 0) {
        b_reabrir->Enabled(false);
        b_reabrir->Visible(false);
        btnProtocolo->Left(510);
        ReabrirDivergncias1->Enabled(false);
        Panel36->Visible(true);
        pnlWorkflow->Visible(false);
        return;
    }
    // The workflow's panel.
    btnProtocolo->Left(646);
    b_reabrir->Visible(true);
    Panel36->Visible(false);
    pnlWorkflow->Visible(true);
    AbreComChave(qryWorkflow);
    // A closed invoice cannot be sent again.
    if (b_conferir_nota->Caption() != QLatin1String("&Fechar Nota")) {
        b_reabrir->Enabled(false);
        return;
    }
    // The commands by the workflow's situation.
    const QString situacao = qryWorkflow.IsEmpty() ? QString() : qryWorkflow.FieldByName(QStringLiteral("SITUACAO")).AsString();
    if (situacao == QLatin1String("Aprovado")) return;
    if (situacao == QLatin1String("Pendente") || situacao == QLatin1String("Vistado"))
        WorkflowNotaEntrada::TravaWorkflow(*this);
    else {
        WorkflowNotaEntrada::LiberaWorkflow(*this);
        ExibeChaveAcesso();
    }
}

// While a request waits, nothing of the invoice can be typed or commanded; the record
// commands stay, and "Reabrir Divergências" takes the request back.
void WorkflowNotaEntrada::TravaWorkflow(TF_Nota_Entrada_Detalhe_Novo& t)
{
    t.FecharNota1->Enabled(false);
    t.BaixarDivergncias1->Enabled(false);
    t.ReabrirDivergncias1->Enabled(true);
    for (int i = 0; i < t.ComponentCount(); ++i) {
        TComponent* c = t.Components(i);
        if (EhEdicao(c)) {
            auto* e = static_cast<TWinControl*>(c);
            e->Enabled(false);
            e->Color(clMenu);
        } else if (c->InheritsFrom(QStringLiteral("TDBRadioGroup"))) {
            static_cast<TWinControl*>(c)->Enabled(false);
        } else if (c->InheritsFrom(QStringLiteral("TDBDateEdit"))) {
            auto* e = static_cast<TWinControl*>(c);
            e->Enabled(false);
            e->Color(clMenu);
        } else if (c->InheritsFrom(QStringLiteral("TSpeedButton"))) {
            static_cast<TControl*>(c)->Enabled(c == t.B_Novo || c == t.B_Grava || c == t.B_Sair || c == t.b_reabrir);
        }
    }
}

// A request refused, or none: the invoice is typed again, but its identification stays as
// the company's numbering and the lock of its items left it.
void WorkflowNotaEntrada::LiberaWorkflow(TF_Nota_Entrada_Detalhe_Novo& t)
{
    t.FecharNota1->Enabled(true);
    t.BaixarDivergncias1->Enabled(true);
    t.ReabrirDivergncias1->Enabled(false);
    const std::vector<TComponent*> identificacao{t.DBEdit4, t.DBEdit25, t.DBEdit30, t.FindComponent(QStringLiteral("DBEdit32")), t.DBEdit2, t.DBEdit3};
    const std::vector<TComponent*> intocados{t.DBEdit5, t.DBEdit28, t.DBEdit6, t.DBEdit31, t.DBEdtCNPJPessoa, t.DBEdit1, t.DBEdit26};
    const auto em = [](const std::vector<TComponent*>& v, TComponent* c) { return std::find(v.begin(), v.end(), c) != v.end(); };
    const QString situacao = t.Situacao();
    for (int i = 0; i < t.ComponentCount(); ++i) {
        TComponent* c = t.Components(i);
        if (c->InheritsFrom(QStringLiteral("TDBEdit"))) {
            auto* e = static_cast<TWinControl*>(c);
            if (em(identificacao, c)) {
                e->Enabled(false);
                e->Color(clWindow);
            } else if (!em(intocados, c)) {
                e->Enabled(true);
                e->Color(clWindow);
            }
        } else if (c->InheritsFrom(QStringLiteral("TDBDateEdit"))) {
            auto* e = static_cast<TWinControl*>(c);
            if (c == t.DBDateEdit1 || c == t.dbDataEmissao) {
                e->Enabled(t.Inserindo());
                e->Color(t.Inserindo() ? clWindow : clMenu);
            }
        } else if (EhEdicao(c) || c->InheritsFrom(QStringLiteral("TDBRadioGroup")) || c->InheritsFrom(QStringLiteral("TDBComboBox"))) {
            auto* e = static_cast<TWinControl*>(c);
            e->Enabled(true);
            if (!c->InheritsFrom(QStringLiteral("TDBRadioGroup"))) e->Color(clWindow);
        }
    }
    if (t.Inserindo())
        for (TWinControl* e : {static_cast<TWinControl*>(t.DBEdtCNPJPessoa), static_cast<TWinControl*>(t.DBEdit1)}) {
            e->Enabled(true);
            e->Color(clWindow);
        }
    // The divergence commands: the way back closes with the request, clearing stays for an
    // invoice with divergences, or with warnings once it is stored.
    t.b_reabrir->Enabled(false);
    t.b_baixar->Enabled(situacao == QLatin1String("D") || (situacao == QLatin1String("V") && !t.Inserindo()));
    t.b_EnviarAnalise->Enabled(true);
}
