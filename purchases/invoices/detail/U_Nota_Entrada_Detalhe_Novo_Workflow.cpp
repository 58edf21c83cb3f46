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
        TravaWorkflow();
    else {
        LiberaWorkflow();
        ExibeChaveAcesso();
    }
}

// While a request waits, nothing of the invoice can be typed or commanded; the record
// commands stay, and "Reabrir Divergências" takes the request back.
void TF_Nota_Entrada_Detalhe_Novo::TravaWorkflow()
{
    FecharNota1->Enabled(false);
    BaixarDivergncias1->Enabled(false);
    ReabrirDivergncias1->Enabled(true);
    for (int i = 0; i < ComponentCount(); ++i) {
        TComponent* c = Components(i);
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
            static_cast<TControl*>(c)->Enabled(c == B_Novo || c == B_Grava || c == B_Sair || c == b_reabrir);
        }
    }
}

// A request refused, or none: the invoice is typed again, but its identification stays as
// the company's numbering and the lock of its items left it.
void TF_Nota_Entrada_Detalhe_Novo::LiberaWorkflow()
{
    FecharNota1->Enabled(true);
    BaixarDivergncias1->Enabled(true);
    ReabrirDivergncias1->Enabled(false);
    const std::vector<TComponent*> identificacao{DBEdit4, DBEdit25, DBEdit30, FindComponent(QStringLiteral("DBEdit32")), DBEdit2, DBEdit3};
    const std::vector<TComponent*> intocados{DBEdit5, DBEdit28, DBEdit6, DBEdit31, DBEdtCNPJPessoa, DBEdit1, DBEdit26};
    const auto em = [](const std::vector<TComponent*>& v, TComponent* c) { return std::find(v.begin(), v.end(), c) != v.end(); };
    const QString situacao = Situacao();
    for (int i = 0; i < ComponentCount(); ++i) {
        TComponent* c = Components(i);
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
            if (c == DBDateEdit1 || c == dbDataEmissao) {
                e->Enabled(Inserindo());
                e->Color(Inserindo() ? clWindow : clMenu);
            }
        } else if (EhEdicao(c) || c->InheritsFrom(QStringLiteral("TDBRadioGroup")) || c->InheritsFrom(QStringLiteral("TDBComboBox"))) {
            auto* e = static_cast<TWinControl*>(c);
            e->Enabled(true);
            if (!c->InheritsFrom(QStringLiteral("TDBRadioGroup"))) e->Color(clWindow);
        }
    }
    if (Inserindo())
        for (TWinControl* e : {static_cast<TWinControl*>(DBEdtCNPJPessoa), static_cast<TWinControl*>(DBEdit1)}) {
            e->Enabled(true);
            e->Color(clWindow);
        }
    // The divergence commands: the way back closes with the request, clearing stays for an
    // invoice with divergences, or with warnings once it is stored.
    b_reabrir->Enabled(false);
    b_baixar->Enabled(situacao == QLatin1String("D") || (situacao == QLatin1String("V") && !Inserindo()));
    b_EnviarAnalise->Enabled(true);
}
