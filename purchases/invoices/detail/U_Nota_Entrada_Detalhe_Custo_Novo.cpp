#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Custo_Novo.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_p.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_SubDialogos_p.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Tela.h"

namespace nesd = NotaEntradaSubDialogos;

TFormSlot<TF_Nota_Entrada_Detalhe_Custo_Novo> F_Nota_Entrada_Detalhe_Custo_Novo;

namespace {
const char* const kDescricaoNotaEntradaDetalheCustoNovo =
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Custo_Novo.dfm.inc"
    ;

} // namespace

TF_Nota_Entrada_Detalhe_Custo_Novo::TF_Nota_Entrada_Detalhe_Custo_Novo(TComponent* owner) : TF_DetailGrid2(owner)
{
    Q_ConsultaConta.Name(QStringLiteral("Q_ConsultaConta"));
    Q_ConsultaConta.SQL.Text(NotaEntradaCustoSQL::ConsultaConta());
    Q_ContaContabil.Name(QStringLiteral("Q_ContaContabil"));
    Q_ContaContabil.SQL.Text(NotaEntradaDetalheSQL::ContaContabil());
    Q_ConsultaContaReferenciada.Name(QStringLiteral("Q_ConsultaContaReferenciada"));
    Q_ConsultaContaReferenciada.SQL.Text(NotaEntradaCustoSQL::ConsultaContaReferenciada());
    DS_DistribuicaoCusto.Name(QStringLiteral("DS_DistribuicaoCusto"));
    DS_Total_Custo.Name(QStringLiteral("DS_Total_Custo"));
    TFormBuilder(*this, QString::fromUtf8(kDescricaoNotaEntradaDetalheCustoNovo), QStringLiteral("purchases/invoices/detail/U_Nota_Entrada_Detalhe_Custo_Novo.dfm"),
                 {{QStringLiteral("DS_DistribuicaoCusto"), &DS_DistribuicaoCusto}, {QStringLiteral("DS_Total_Custo"), &DS_Total_Custo}})
        .BIND_MEMBER(Panel1).BIND_MEMBER(DBEdit4).BIND_MEMBER(DBText4).BIND_MEMBER(DBText5).BIND_MEMBER(GroupBox1).BIND_MEMBER(L_Empenho)
        .BIND_MEMBER(DBEdit2).BIND_MEMBER(b_empenho).BIND_MEMBER(DBText1).BIND_MEMBER(DBEdit1).BIND_MEMBER(b_objeto_custo).BIND_MEMBER(DBText2)
        .BIND_MEMBER(PanelConta).BIND_MEMBER(DBEdit3).BIND_MEMBER(b_conta).BIND_MEMBER(DBText3);
    DBEdit2->OnEnter = [this](TObject* s) { DBEdit2Enter(s); };
    DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
    DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
    DBEdit3->OnExit = [this](TObject* s) { DBEdit3Exit(s); };
    DBEdit2->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit2KeyDown(s, k, sh); };
    DBEdit1->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit1KeyDown(s, k, sh); };
    DBEdit3->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit3KeyDown(s, k, sh); };
    b_empenho->OnClick = [this](TObject* s) { b_empenhoClick(s); };
    b_objeto_custo->OnClick = [this](TObject* s) { b_objeto_custoClick(s); };
    b_conta->OnClick = [this](TObject* s) { b_contaClick(s); };
    FirstTabField = DBEdit4;
    DoCreate();
}

TF_Nota_Entrada_Detalhe_Custo_Novo::~TF_Nota_Entrada_Detalhe_Custo_Novo() { BeforeDestruction(); }

bool TF_Nota_Entrada_Detalhe_Custo_Novo::MudouEmpenho() const
{
    if (!MainTable) return false;
    return MainTable->State() == dsInsert || (MainTable->State() == dsEdit && new_conta != old_conta);
}

bool TF_Nota_Entrada_Detalhe_Custo_Novo::NotaEncerrada() const
{
    const QString s = nesd::CampoNota("SITUACAO").AsString();
    return s.startsWith(QLatin1Char('C')) || s.startsWith(QLatin1Char('F')) || s.startsWith(QLatin1Char('R'));
}

double TF_Nota_Entrada_Detalhe_Custo_Novo::Referenciada()
{
    if (!F_Nota_Entrada_Detalhe_Novo) return 0;
    TQuery& q = F_Nota_Entrada_Detalhe_Novo->Q_VerificaNotasReferenciadas;
    const Variant nota = nesd::CampoNota("SEQUENCIAL_NOTA_ENTRADA").Value();
    if (!q.Active() || q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value() != nota) {
        q.Close();
        q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value(nota);
        q.Open();
    }
    return q.IsEmpty() ? 0 : nesd::NumeroCampo(&q, "referenciada");
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::TravaObjetoCusto(bool trava)
{
    b_objeto_custo->Enabled(!trava);
    DBEdit1->ReadOnly(trava);
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::verifica_conta_contabil(double codigo_empenho)
{
    // The account's cost centre and object rights.
    Q_ContaContabil.Close();
    Q_ContaContabil.ParamByName(QStringLiteral("codigo_empenho")).AsFloat(codigo_empenho);
    Q_ContaContabil.ParamByName(QStringLiteral("codigo_empresa")).Value(nesd::CampoNota("CODIGO_EMPRESA").Value());
    Q_ContaContabil.Open();
    // Only an open invoice, and whether the commitment changed.
    if (NotaEncerrada() || !MainTable) return;
    TQuery& t = *MainTable;
    const bool mudou = MudouEmpenho() && EmEdicao(&t);
    // The account follows the commitment.
    if (mudou) t.FieldByName(QStringLiteral("CONTA")).Value(t.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value());
    const double centro = Q_ContaContabil.IsEmpty() ? 0 : nesd::NumeroCampo(&Q_ContaContabil, "possui_centro_custo");
    const double objetos = Q_ContaContabil.IsEmpty() ? 0 : nesd::NumeroCampo(&Q_ContaContabil, "possui_objeto_custo");
    // An account with its own cost object gives it, locked.
    if (centro == 1 && objetos == 1) {
        if (mudou) {
            t.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value(Q_ContaContabil.FieldByName(QStringLiteral("codigo_objeto_custo")).Value());
            t.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).Value(Q_ContaContabil.FieldByName(QStringLiteral("descricao")).Value());
        }
        TravaObjetoCusto(true);
        return;
    }
    // An account with a cost centre leaves the object open.
    if (centro != 0) {
        TravaObjetoCusto(false);
        return;
    }
    // Otherwise a changed commitment clears the object.
    if (mudou) {
        t.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Clear();
        t.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).Clear();
    }
    TravaObjetoCusto(true);
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::FormShow(TObject* Sender)
{
    DS_DistribuicaoCusto.DataSet(MainTable);
    if (F_Nota_Entrada_Detalhe_Novo) DS_Total_Custo.DataSet(&F_Nota_Entrada_Detalhe_Novo->Q_Total_Custo);
    // The first field, the account as shown, the account's statement.
    FirstTabField = DBEdit4;
    new_conta = old_conta = MainTable ? nesd::NumeroCampo(MainTable, "CODIGO_EMPENHO") : 0;
    v_ConsultaConta = NotaEntradaCustoSQL::ConsultaConta();
    // An open invoice's row may be edited.
    const bool encerrada = NotaEncerrada();
    if (!encerrada) {
        HabilitaControles(*Panel1, true);
        HabilitaControles(*GroupBox1, true);
    }
    // The focus on the first showing.
    if (!vchecaFormShow) {
        FocaSeVisivel(DBEdit4);
        vchecaFormShow = true;
    }
    // The base screen's show, and the account of a stored row under the unified chart.
    TF_DetailGrid2::FormShow(Sender);
    plano_contas_unificado = static_cast<int>(nesd::Numero(LeConfiguracao(QStringLiteral("plano_contas_unificado"))));
    if (Unificado() && MainTable && MainTable->State() == dsEdit) verifica_conta_contabil(nesd::NumeroCampo(MainTable, "CODIGO_EMPENHO"));
    // The commitment's caption by the chart.
    L_Empenho->Caption(Unificado() ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    PanelConta->Visible(!Unificado());
    // A line of a closed invoice is only shown; a cancelled or denied one's controls stay
    // as they were.
    const bool fechada = nesd::CampoNota("SITUACAO").AsString() == QLatin1String("F");
    if (fechada) {
        HabilitaControles(*Panel1, false);
        HabilitaControles(*GroupBox1, false);
    }
    B_Novo->Enabled(!fechada);
    B_Grava->Enabled(!fechada);
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit2Enter(TObject*) { old_conta = nesd::Numero(Variant(DBEdit2->Text())); }

void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit2Exit(TObject*)
{
    if (!vchecaFormShow || !MainTable) return;
    TQuery& t = *MainTable;
    const QString texto = DBEdit2->Text().trimmed();
    new_conta = nesd::Numero(Variant(texto));
    if (texto.isEmpty() || !DBEdit1->Enabled()) return;
    const Variant empresa = nesd::CampoNota("CODIGO_EMPRESA").Value();
    const Variant nota = nesd::CampoNota("SEQUENCIAL_NOTA_ENTRADA").Value();
    const double referenciada = Referenciada();
    if (Unificado()) {
        // Under the unified chart, the account.
        verifica_conta_contabil(nesd::NumeroCampo(&t, "CODIGO_EMPENHO"));
    } else {
        // Otherwise the commitment, among those the related documents allow.
        TF_Nota_Entrada_Detalhe_Novo* d = F_Nota_Entrada_Detalhe_Novo;
        const bool comDocumentos = d && d->tsDocumentosRelacionados->TabVisible() && d->q_DocumentosRelacionados.Active() &&
                                   !d->q_DocumentosRelacionados.IsEmpty();
        Q_ConsultaConta.Close();
        Q_ConsultaConta.SQL.Text(comDocumentos ? Q_ConsultaContaReferenciada.SQL.Text() : v_ConsultaConta);
        Q_ConsultaConta.ParamByName(QStringLiteral("codigo_empenho")).Value(t.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value());
        Q_ConsultaConta.ParamByName(QStringLiteral("codigo_empresa")).Value(empresa);
        Q_ConsultaConta.ParamByName(QStringLiteral("codigo_objeto_custo")).Value(t.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value());
        if (comDocumentos) Q_ConsultaConta.ParamByName(QStringLiteral("sequencial_nota_entrada")).Value(nota);
        Q_ConsultaConta.Open();
        if (!Q_ConsultaConta.IsEmpty()) {
            t.FieldByName(QStringLiteral("CONTA")).Value(Q_ConsultaConta.FieldByName(QStringLiteral("conta")).Value());
            DBEdit3Exit(DBEdit3);
        }
    }
    // The commitment must exist for the company.
    const QString sql = Unificado() ? NotaEntradaCustoSQL::EmpenhosUnificado(referenciada, true) : NotaEntradaCustoSQL::EmpenhosSeparado(true);
    auto e = Consulta(sql, nesd::ValoresNomeados(sql, {{QStringLiteral("empenho"), t.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value()},
                                         {QStringLiteral("empresa"), empresa},
                                         {QStringLiteral("sequencial_nota_entrada"), nota}}));
    if (e->IsEmpty())
        Recusa(Unificado() ? QStringLiteral("Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como visível para o "
                                            "módulo financeiro! Verifique o cadastro de Conta Contábil!")
                           : QStringLiteral("Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não ser um "
                                            "empenho financeiro! Verifique no cadastro de empenho!"),
               mtWarning, DBEdit2);
    t.FieldByName(QStringLiteral("DESCRICAO_EMPENHO")).Value(e->FieldByName(QStringLiteral("Descrição")).Value());
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit1Exit(TObject*)
{
    if (!vchecaFormShow || !MainTable) return;
    TQuery& t = *MainTable;
    if (DBEdit1->Text().trimmed().isEmpty() || !DBEdit1->Enabled()) return;
    const Variant empresa = nesd::CampoNota("CODIGO_EMPRESA").Value();
    // The account under the unified chart.
    if (Unificado()) verifica_conta_contabil(nesd::NumeroCampo(&t, "CODIGO_EMPENHO"));
    // The cost object, from the account's own list where it has one.
    const bool daConta = Unificado() && Q_ContaContabil.Active() && !Q_ContaContabil.IsEmpty() && nesd::NumeroCampo(&Q_ContaContabil, "possui_objeto_custo") > 1;
    const QString sql = NotaEntradaCustoSQL::ObjetosCusto(Unificado(), daConta, true);
    auto o = Consulta(sql, nesd::ValoresNomeados(sql, {{QStringLiteral("objeto_custo"), t.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value()},
                                         {QStringLiteral("Codigo_Empenho"), t.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value()},
                                         {QStringLiteral("Codigo_Empresa"), empresa},
                                         {QStringLiteral("codigo_conta"), daConta ? Q_ContaContabil.FieldByName(QStringLiteral("codigo_conta_contabil")).Value() : Variant(Null)}}));
    // It must exist and be active.
    if (o->IsEmpty()) Recusa(QStringLiteral("Objeto Custo não cadastrado ou não permitido para o usuário!"), mtWarning, DBEdit1);
    if (nesd::NumeroCampo(o.get(), "Ativo") == 0) Recusa(QStringLiteral("Objeto de Custo não esta Ativo!!"), mtWarning, DBEdit1);
    t.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).Value(o->FieldByName(QStringLiteral("Descricao")).Value());
    // Under separate charts, the commitment's account must take the object.
    if (!Unificado()) {
        Q_ConsultaConta.Close();
        Q_ConsultaConta.ParamByName(QStringLiteral("codigo_empenho")).Value(t.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value());
        Q_ConsultaConta.ParamByName(QStringLiteral("codigo_empresa")).Value(empresa);
        Q_ConsultaConta.ParamByName(QStringLiteral("codigo_objeto_custo")).Value(t.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value());
        if (TParam* p = Q_ConsultaConta.Params.FindParam(QStringLiteral("sequencial_nota_entrada"))) p->Value(nesd::CampoNota("SEQUENCIAL_NOTA_ENTRADA").Value());
        Q_ConsultaConta.Open();
        if (!Q_ConsultaConta.IsEmpty()) {
            t.FieldByName(QStringLiteral("CONTA")).Value(Q_ConsultaConta.FieldByName(QStringLiteral("conta")).Value());
            DBEdit3Exit(DBEdit3);
        }
    }
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit3Exit(TObject*)
{
    if (!vchecaFormShow || !MainTable) return;
    TQuery& t = *MainTable;
    if (t.FieldByName(QStringLiteral("CONTA")).AsString().trimmed().isEmpty() && DBEdit3->Text().trimmed().isEmpty()) return;
    auto c = Consulta(NotaEntradaCustoSQL::Conta(), {{"conta", t.FieldByName(QStringLiteral("CONTA")).Value()},
                                                     {"codigo_empresa", nesd::CampoNota("CODIGO_EMPRESA").Value()}});
    if (c->IsEmpty()) Recusa(QStringLiteral("Conta contábil não cadastrada ou inativa!"), mtWarning, DBEdit3);
    t.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value(c->FieldByName(QStringLiteral("codigo_conta_contabil")).Value());
    t.FieldByName(QStringLiteral("DESCRICAO_CONTA_CONTABIL")).Value(c->FieldByName(QStringLiteral("descricao")).Value());
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::b_empenhoClick(TObject*)
{
    FocaSeVisivel(DBEdit2);
    if (!MainTable) return;
    const QString sql = Unificado() ? NotaEntradaCustoSQL::EmpenhosUnificado(Referenciada(), false) : NotaEntradaCustoSQL::EmpenhosSeparado(false);
    const Variant escolhido = nesd::Pesquisa2(sql, 2, 1, 1,
                                              nesd::ValoresNomeados(sql, {{QStringLiteral("codigo_empresa"), nesd::CampoNota("CODIGO_EMPRESA").Value()},
                                                            {QStringLiteral("empresa"), nesd::CampoNota("CODIGO_EMPRESA").Value()},
                                                            {QStringLiteral("sequencial_nota_entrada"), nesd::CampoNota("SEQUENCIAL_NOTA_ENTRADA").Value()}}));
    if (escolhido.IsNullOrEmpty()) return;
    if (!EmEdicao(MainTable)) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value(escolhido);
    DBEdit2Exit(DBEdit2);
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::b_objeto_custoClick(TObject*)
{
    FocaSeVisivel(DBEdit1);
    if (!MainTable) return;
    TQuery& t = *MainTable;
    if (Unificado()) verifica_conta_contabil(nesd::NumeroCampo(&t, "CODIGO_EMPENHO"));
    const bool daConta = Unificado() && Q_ContaContabil.Active() && !Q_ContaContabil.IsEmpty() && nesd::NumeroCampo(&Q_ContaContabil, "possui_objeto_custo") > 1;
    const QString sql = NotaEntradaCustoSQL::ObjetosCusto(Unificado(), daConta, false);
    const Variant escolhido = nesd::Pesquisa2(
        sql, 2, 1, 1,
        nesd::ValoresNomeados(sql, {{QStringLiteral("Codigo_Empenho"), t.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value()},
                      {QStringLiteral("Codigo_Empresa"), nesd::CampoNota("CODIGO_EMPRESA").Value()},
                      {QStringLiteral("codigo_conta"), daConta ? Q_ContaContabil.FieldByName(QStringLiteral("codigo_conta_contabil")).Value() : Variant(Null)}}));
    if (escolhido.IsNullOrEmpty()) return;
    if (!EmEdicao(&t)) t.Edit();
    t.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value(escolhido);
    DBEdit1Exit(DBEdit1);
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::b_contaClick(TObject*)
{
    FocaSeVisivel(DBEdit3);
    if (!MainTable) return;
    const QString sql = NotaEntradaCustoSQL::PesquisaConta(Referenciada());
    const Variant escolhido =
        nesd::Pesquisa2(sql, 1, 3, 1,
                        nesd::ValoresNomeados(sql, {{QStringLiteral("codigo_empresa"), nesd::CampoNota("CODIGO_EMPRESA").Value()},
                                      {QStringLiteral("sequencial_nota_entrada"), nesd::CampoNota("SEQUENCIAL_NOTA_ENTRADA").Value()}}));
    if (escolhido.IsNullOrEmpty()) return;
    if (!EmEdicao(MainTable)) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("CONTA")).Value(escolhido);
    DBEdit3Exit(DBEdit3);
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit2KeyDown(TObject*, Word& Key, TShiftState) { nesd::F3(Key, b_empenho); }
void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit1KeyDown(TObject*, Word& Key, TShiftState) { nesd::F3(Key, b_objeto_custo); }
void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit3KeyDown(TObject*, Word& Key, TShiftState) { nesd::F3(Key, b_conta); }
