// The financial cost distribution of a purchase invoice: its rows over commitments, cost
// objects and accounts, kept through the cost dialog, checked row by row before they are
// saved, applied in bulk from an apportioning table; while part of the invoice is not
// distributed under the cost system, its payable titles cannot be touched.
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "shell/routines/U_NORVA_BD.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/common/NotaEntradaSubDialogos.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Custo_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_Financeiro_p.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <algorithm>

namespace FS = NotaEntradaFinanceiroSQL;

namespace {
// The user's employee row: may change or delete the distribution, may change that of titles in
// approval; a user without a row may do neither (the second is then not checked).
struct TPermissaoDistribuicao {
    // True only when an employee row was read. The callers test it together with alteraAprovados,
    // so the refusal about titles in approval falls only on a user who has a row without that
    // right.
    bool existe = false;
    bool exclui = false;
    bool alteraAprovados = false;
};
// Read again on each call and not kept, so a right changed in the employee row counts from the
// next click. The statement takes the session user by itself and turns a null flag into 0, so an
// unfilled flag means no right.
TPermissaoDistribuicao LePermissao()
{
    auto q = Consulta(FS::PermissaoDistribuicao());
    TPermissaoDistribuicao p;
    if (q->IsEmpty()) return p;
    p.existe = true;
    p.exclui = NumeroCampo(*q, QStringLiteral("PERMITE_EXCLUIR_DISTRIB_FIN")) != 0;
    p.alteraAprovados = NumeroCampo(*q, QStringLiteral("ALTERAR_DISTRIBUICAO")) != 0;
    return p;
}

// True for a title in state A or V, unless its origin is P. A title in state A with origin M
// blocks a user without the right; the same state with origin P does not.
bool EmAprovacao(const TDataSet& t)
{
    const QString s = TextoCampo(t, QStringLiteral("situacao_aprovacao"));
    return (s == QLatin1String("A") || s == QLatin1String("V")) && TextoCampo(t, QStringLiteral("Origem")) != QLatin1String("P");
}
} // namespace

// The invoice falls under the cost system when both dates exist and the system's date is not after
// the entry date. Equal dates count: a system starting on the 10th covers an invoice entered on
// the 10th, not one entered on the 9th. A missing date on either side gives false.
bool TF_Nota_Entrada_Detalhe_Novo::CustoVigenteNota() const
{
    const Variant data = LeConfiguracao(QStringLiteral("Data_Sistema_Custo_NE"));
    const TField& entrada = Campo("Data_Entrada");
    return !data.IsNullOrEmpty() && !entrada.IsNull() && data.ToDateTime() <= entrada.AsDateTime();
}

namespace {
// An invoice entered before the cost system's date takes no new distribution.
void RecusaAntesDoCusto(const TField& entrada)
{
    // Not the plain opposite of CustoVigenteNota: with either date missing, that one answers false
    // and this one refuses nothing either, so a distribution can still be entered.
    const Variant data = LeConfiguracao(QStringLiteral("Data_Sistema_Custo_NE"));
    if (!data.IsNullOrEmpty() && !entrada.IsNull() && data.ToDateTime() > entrada.AsDateTime())
        Recusa(QStringLiteral("Data de Entrada menor que a Data do Sistema de Custo!!!"), mtWarning);
}
} // namespace

// Adds a distribution row by hand. Each refusal has to leave the method at once, since the steps
// after it count on its condition: the date first, then the save, then the balance, and the dialog
// last.
void TF_Nota_Entrada_Detalhe_Novo::b_AdicionaCustoClick(TObject*)
{
    if (!b_AdicionaCusto->Enabled()) return;
    // The entry date allows the distribution.
    RecusaAntesDoCusto(Campo("Data_Entrada"));
    // Pending changes saved.
    if (Editando()) {
        // Saved before the total is opened, because the balance is read from the database by the
        // invoice's key. Edit then puts the invoice back into editing, as the user had it.
        Grava();
        MainTable->Edit();
    }
    // Nothing left to distribute refuses.
    AbreComChave(Q_Total_Custo);
    // Both figures are needed. With 1000 distributed and 0 left the invoice is complete and
    // refuses; with 0 left and 0 distributed nothing was entered yet, and the dialog still opens.
    if (NumeroCampo(Q_Total_Custo, QStringLiteral("A_DISTRIBUIR")) == 0 && NumeroCampo(Q_Total_Custo, QStringLiteral("VALOR_DISTRIBUIDO")) > 0)
        Recusa(QStringLiteral("Não há mais Saldo a ser Distribuído!!!"), mtWarning);
    // The new row in its dialog.
    if (!Q_DistribuicaoCusto.Active()) AbreComChave(Q_DistribuicaoCusto);
    F_Nota_Entrada_Detalhe_Custo_Novo->NovoRegistro(Q_DistribuicaoCusto);
    // Opened again for its side effect too: Q_Total_CustoAfterOpen decides from the new balance
    // whether the title buttons are on.
    AbreComChave(Q_Total_Custo);
}

// Fills a new row before the user sees it: its key, its invoice, its origin and a proposed value.
void TF_Nota_Entrada_Detalhe_Novo::Q_DistribuicaoCustoAfterInsert(TDataSet*)
{
    TQuery& c = Q_DistribuicaoCusto;
    // The key is drawn at insertion, not at saving. A row that is then cancelled uses up its
    // number, so gaps in this key are normal.
    c.FieldByName(QStringLiteral("ID_NOTA_ENTRADA_CUSTO")).AsFloat(ProximoSequencial(QStringLiteral("NORVA_MAT.SQ_NOTA_ENTRADA_CUSTO")));
    c.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value(Chave());
    // M marks a row entered in this window. Rows with origin A come from the items' distribution;
    // b_ModificaCustoClick refuses them and Q_DistribuicaoCustoAfterScroll turns their deletion
    // off.
    c.FieldByName(QStringLiteral("ORIGEM")).AsString(QStringLiteral("M"));
    // The total has to be fresh here, as it gives the proposed value: with 400 still to
    // distribute, the new row starts at 400 and, left unchanged, completes the invoice.
    AbreComChave(Q_Total_Custo);
    c.FieldByName(QStringLiteral("VALOR")).AsFloat(NumeroCampo(Q_Total_Custo, QStringLiteral("A_DISTRIBUIR")));
}

// The refusals that depend on the row come before the test of the button's state, so the user is
// told why an item's distribution is locked even while the button is disabled.
void TF_Nota_Entrada_Detalhe_Novo::b_ModificaCustoClick(TObject*)
{
    if (!Q_DistribuicaoCusto.Active() || Q_DistribuicaoCusto.IsEmpty()) return;
    // A distribution a title holds may not change.
    Q_validaAlteracaoDistribuicao.Close();
    // The match is by invoice and commitment, not by the row's key: one item cost-object row with
    // the same commitment is enough to block the change, whatever the origin of the current row.
    Q_validaAlteracaoDistribuicao.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value(Chave());
    Q_validaAlteracaoDistribuicao.ParamByName(QStringLiteral("CODIGO_EMPENHO")).Value(Q_DistribuicaoCusto.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value());
    Q_validaAlteracaoDistribuicao.Open();
    if (!Q_validaAlteracaoDistribuicao.IsEmpty())
        Recusa(QStringLiteral("Não é permitido alterar esta Distribuição Financeira pois ela é proveniente da distribuição do item. Por favor, altere a "
                              "distribuição pelo item !"),
               mtInformation);
    // Nor one the items' distribution made.
    if (TextoCampo(Q_DistribuicaoCusto, QStringLiteral("ORIGEM")) == QLatin1String("A"))
        Recusa(QStringLiteral("Não é permitido alterar esta Distribuição Financeira pois ela é proveniente da distribuição do item.") + QLatin1Char('\r') +
                   QStringLiteral("Caso deseje alterá-lo, verifique as configurações de Conta Contábil e Objeto de Custo do Material!"),
               mtInformation);
    // Only where it may be changed.
    if (!b_ModificaCusto->Enabled()) return;
    ImportandoNota = false;
    // The user's right to change it.
    const TPermissaoDistribuicao p = LePermissao();
    // Changing and deleting hang on the same flag. A user without an employee row has it false and
    // stops here.
    if (!p.exclui) Recusa(QStringLiteral("Usuário não possui permissão para alterar a Distribuição Financeira !"), mtInformation);
    // Every title from the current one to the last; a forecast title never blocks.
    if (NumeroOuZero(LeConfiguracao(QStringLiteral("APROVACAO_PAGAMENTO"))) == 1 && Q_Titulo_Pagar.Active()) {
        // Reached only when APROVACAO_PAGAMENTO is 1; an unset configuration reads as zero and
        // skips the approval check altogether.
        TQuery& t = Q_Titulo_Pagar;
        while (!t.Eof()) {
            if (EmAprovacao(t) && p.existe && !p.alteraAprovados)
                Recusa(QStringLiteral("Usuário não possui permissão para alterar a Distribuição Financeira de Títulos Aprovados ou Vistados !"),
                       mtInformation);
            t.Next();
        }
    }
    // The row in its dialog, and the total again.
    const auto abre = [this] {
        F_Nota_Entrada_Detalhe_Custo_Novo->vchecaFormShow = false;
        F_Nota_Entrada_Detalhe_Custo_Novo->AlteraRegistro(Q_DistribuicaoCusto);
        AbreComChave(Q_Total_Custo);
    };
    // An invoice that is not being edited, or is in state F, has nothing saved here and goes
    // straight to the dialog.
    if (Editando() && Situacao() != QLatin1String("F")) {
        try {
            Grava();
            MainTable->Edit();
        } catch (const Exception& e) {
            // A refused save too (its refusal already said why): the box, the invoice's
            // pending changes dropped, and the row is still opened.
            MessageBox(e.Message(), QStringLiteral("Atenção"), MB_OK | MB_ICONWARNING);
            MainTable->Cancel();
            MainTable->Edit();
        }
    }
    abre();
}

// Deletes the current row after the same two rights as a change. Here the button's state is tested
// first, and a disabled button ends the method without a message.
void TF_Nota_Entrada_Detalhe_Novo::b_ExcluiCustoClick(TObject*)
{
    // The button's state is also what stands for the row's origin here:
    // Q_DistribuicaoCustoAfterScroll disables it on rows of origin A.
    if (!b_ExcluiCusto->Enabled() || !Q_DistribuicaoCusto.Active() || Q_DistribuicaoCusto.IsEmpty()) return;
    // The user's right to delete it.
    const TPermissaoDistribuicao p = LePermissao();
    if (!p.exclui) Recusa(QStringLiteral("Usuário não possui permissão para excluir a Distribuição Financeira !"), mtInformation);
    // Only the current title counts here.
    if (NumeroOuZero(LeConfiguracao(QStringLiteral("APROVACAO_PAGAMENTO"))) == 1 && Q_Titulo_Pagar.Active() && !Q_Titulo_Pagar.IsEmpty() &&
        EmAprovacao(Q_Titulo_Pagar) && p.existe && !p.alteraAprovados)
        Recusa(QStringLiteral("Usuário não possui permissão para excluir a Distribuição Financeira de Títulos Aprovados ou Vistados !"), mtInformation);
    // Deleted, and the total again.
    F_Nota_Entrada_Detalhe_Custo_Novo->ExcluiRegistro(Q_DistribuicaoCusto);
    // The deleted value goes back to the balance. Taking a row of 400 from a fully distributed
    // invoice leaves 400 open, and Q_Total_CustoAfterOpen then locks the title buttons.
    AbreComChave(Q_Total_Custo);
}

// Goes through the button, so a double click meets the same refusals as a click.
void TF_Nota_Entrada_Detalhe_Novo::view_DistribuicaoCustoDblClick(TObject*) { b_ModificaCusto->Click(); }

// Checks the row in a fixed order: the pair of commitment and cost object, the commitment's group,
// the account, then the rules of the unified chart. A refusal stops the post. It also writes to
// the row: the account's key, and whatever the dialog's account rules do to the cost object.
void TF_Nota_Entrada_Detalhe_Novo::Q_DistribuicaoCustoBeforePost(TDataSet*)
{
    TQuery& c = Q_DistribuicaoCusto;
    // A refused row keeps the dialog open on the field to mend.
    TF_Nota_Entrada_Detalhe_Custo_Novo* dialogo = F_Nota_Entrada_Detalhe_Custo_Novo;
    // Without the dialog both focus targets are null, and the refusals are raised without a field
    // to go to.
    TWinControl* focoObjeto = dialogo ? static_cast<TWinControl*>(dialogo->DBEdit1) : nullptr;
    TWinControl* focoConta = dialogo ? static_cast<TWinControl*>(dialogo->DBEdit3) : nullptr;
    const Variant empenho = c.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value();
    // Not constant, unlike its neighbours: the dialog's account rules may replace it further down,
    // and it is then read again.
    Variant objeto = c.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value();
    const Variant empresa = Campo("CODIGO_EMPRESA").Value();
    const Variant referenciada = [this] {
        // Closed first so that it runs again for this invoice. The value feeds :referenciada in
        // two statements, where only 1 and 2 narrow the accounts; null or another number adds no
        // condition.
        Q_VerificaNotasReferenciadas.Close();
        Q_VerificaNotasReferenciadas.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value(Chave());
        Q_VerificaNotasReferenciadas.Open();
        return Q_VerificaNotasReferenciadas.FieldByName(QStringLiteral("referenciada")).Value();
    }();
    // The pair must be the user's.
    if (!empenho.IsNullOrEmpty() && !objeto.IsNullOrEmpty()) {
        // Under the unified chart the commitment's code is looked up as an account; otherwise the
        // pair must be registered for the company itself. A row lacking either half skips this
        // check.
        if (plano_contas_unificado != 0) {
            const bool existe = !Consulta(FS::ObjetoCustoEmpenhoUnificado(), {{"CODIGO_EMPENHO", empenho}, {"CODIGO_OBJETO_CUSTO", objeto},
                                                                               {"CODIGO_EMPRESA", empresa}, {"SEQUENCIAL_NOTA_ENTRADA", Chave()},
                                                                               {"referenciada", referenciada}})
                                      ->IsEmpty();
            // The window's own account look-up (the invoice's commitment) decides, as it stands.
            if (!existe && plano_contas_unificado == 1 && Q_ContaContabil.Active() && !Q_ContaContabil.IsEmpty()) {
                // A pair not found is refused here only when the account's figure is above 1. With
                // 1 the row goes on, and the checks under the unified chart decide.
                if (NumeroCampo(Q_ContaContabil, QStringLiteral("possui_objeto_custo")) > 1)
                    Recusa(QStringLiteral("Objeto Custo e Conta Contábil não cadastrados ou não permitido para o usuário!"), mtWarning, focoObjeto);
            }
        } else if (Consulta(FS::ObjetoCustoEmpenho(), {{"CODIGO_OBJETO_CUSTO", objeto}, {"CODIGO_EMPENHO", empenho}, {"CODIGO_EMPRESA", empresa}})
                       ->IsEmpty()) {
            Recusa(QStringLiteral("Objeto Custo e Empenho não cadastrados ou não permitido para o usuário!"), mtWarning, focoObjeto);
        }
    }
    // The commitment's group must be of expenses.
    if (!empenho.IsNullOrEmpty() && Consulta(FS::GrupoEmpenho(), {{"CODIGO_EMPENHO", empenho}})->IsEmpty())
        Recusa(QStringLiteral("O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !"), mtError);
    // The account must be the invoice's company's.
    const Variant conta = c.FieldByName(QStringLiteral("CONTA")).Value();
    // An empty account is accepted and leaves CODIGO_CONTA_CONTABIL as it was.
    if (!conta.IsNullOrEmpty()) {
        auto cc = Consulta(FS::ContaContabilNota(), {{"CONTA", conta}, {"CODIGO_EMPRESA", empresa}});
        if (cc->IsEmpty()) Recusa(QStringLiteral("Conta Contábil inválida !"), mtError, focoConta);
        // Tested after the empty case because it reads the row found. An account with accounts
        // below it only adds them up, so just the last level takes a distribution.
        if (NumeroCampo(*cc, QStringLiteral("POSSUI_FILHOS")) == 1) Recusa(QStringLiteral("Conta Contábil não é do último nível !"), mtError, focoConta);
        // The user types the account's code; the row also keeps its internal key, taken from the
        // look-up.
        c.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value(cc->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value());
    }
    // Under the unified chart the commitment is an account, which says whether it takes a
    // cost object and which.
    if (plano_contas_unificado == 1) {
        // The dialog's account rules fill in, keep or clear the line's cost object first; its
        // look-up (the row's commitment) answers what follows, the window's own is left alone.
        std::unique_ptr<TQuery> propria;
        // Within this block the name hides the account typed on the row: it now means the look-up
        // query that answers the rules below.
        TQuery* conta = nullptr;
        if (F_Nota_Entrada_Detalhe_Custo_Novo) {
            // An empty commitment is passed as 0.
            F_Nota_Entrada_Detalhe_Custo_Novo->verifica_conta_contabil(empenho.IsNullOrEmpty() ? 0 : empenho.ToDouble());
            // Read again because the call above may have filled in or cleared the field; the
            // earlier copy could test a value the row no longer has.
            objeto = c.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value();
            conta = &F_Nota_Entrada_Detalhe_Custo_Novo->Q_ContaContabil;
        } else {
            // The query is owned by propria, declared outside this branch, so that the pointer
            // stays valid for the checks after it.
            propria = Consulta(NotaEntradaDetalheSQL::ContaContabil(), {{"codigo_empenho", empenho}, {"codigo_empresa", empresa}});
            conta = propria.get();
        }
        // An account with a list of cost objects accepts only active ones on that list. An empty
        // cost object matches no row, so for such an account it is mandatory.
        if (NumeroCampo(*conta, QStringLiteral("possui_objeto_custo")) >= 1 &&
            Consulta(FS::ObjetoCustoConta(), {{"CODIGO_CONTA_CONTABIL", conta->FieldByName(QStringLiteral("codigo_conta_contabil")).Value()},
                                              {"CODIGO_OBJETO_CUSTO", objeto}})
                ->IsEmpty())
            Recusa(QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "), mtError);
        // The opposite rule: an account that takes no cost centre must have the cost object empty.
        if (NumeroCampo(*conta, QStringLiteral("possui_centro_custo")) == 0 && !objeto.IsNullOrEmpty())
            Recusa(QStringLiteral("Objeto de Custo não Permitido! A Conta Contábil ") + empenho.ToString() +
                       QStringLiteral(" não requer Objeto de Custo! Verifique o Cadastro de Plano de Contas !"),
                   mtError);
        // Last, the commitment itself must be active, financial, of the last level, of the company
        // or one it is a branch of, and within the accounts its reference kind allows.
        if (!empenho.IsNullOrEmpty() &&
            Consulta(FS::EmpenhoFinanceiroConta(), {{"CODIGO_EMPENHO", empenho}, {"CODIGO_EMPRESA", empresa}, {"SEQUENCIAL_NOTA_ENTRADA", Chave()},
                                                    {"referenciada", referenciada}})
                ->IsEmpty())
            Recusa(QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no "
                                  "cadastro de Plano de Contas! "),
                   mtError);
    }
}

// Sizes the grid to its rows. Without rows it takes half of the tab; with rows, their height plus
// the header and the panels around them, and never less than 115.
void TF_Nota_Entrada_Detalhe_Novo::Q_DistribuicaoCustoAfterOpen(TDataSet*)
{
    if (TField* f = Q_DistribuicaoCusto.FindField(QStringLiteral("VALOR"))) f->DisplayFormat(QStringLiteral(",0.00"));
    int altura = TabSheetCusto->Height() / 2;
    if (!Q_DistribuicaoCusto.IsEmpty()) {
        // At most ten rows count, the rest scroll. With panels adding up to 90, three rows give 20
        // + 90 + 60 - 2 = 168, while thirty rows give 20 + 90 + 200 - 2 = 308.
        const int linhas = std::min(Q_DistribuicaoCusto.RecordCount(), 10);
        const int linha = 20;
        altura = linha + pnDistribuicaoFinanceiraBottom->Height() + pnDistribuicaoFinanceiraTopo->Height() + Panel16->Height() + linhas * linha - 2;
    }
    GrCusto->Height(std::max(altura, 115));
}

void TF_Nota_Entrada_Detalhe_Novo::Q_DistribuicaoCustoAfterScroll(TDataSet*)
{
    // Leaves when the main table is not there yet, and in state F, where the delete button and its
    // menu item stay as they were set elsewhere.
    if (!MainTable || Situacao() == QLatin1String("F")) return;
    // Each move to another row reads the total again, and with it Q_Total_CustoAfterOpen sets the
    // title buttons anew.
    AbreComChave(Q_Total_Custo);
    const bool exclui = TextoCampo(Q_DistribuicaoCusto, QStringLiteral("ORIGEM")) != QLatin1String("A");
    b_ExcluiCusto->Enabled(exclui);
    MenuItem5->Enabled(exclui);
}

// Keeps the payable titles behind the distribution: it runs at each opening of the total, so
// whoever changes the distribution opens the total again to bring the title buttons up to date.
void TF_Nota_Entrada_Detalhe_Novo::Q_Total_CustoAfterOpen(TDataSet*)
{
    for (const char* c : {"Valor_Distribuido", "A_Distribuir"})
        if (TField* f = Q_Total_Custo.FindField(QLatin1String(c))) f->DisplayFormat(QStringLiteral(",0.00"));
    // For an invoice outside the cost system the title buttons are left as they are.
    if (!MainTable || !CustoVigenteNota()) return;
    const bool livre = v_credito_icms_ativo_permanente == 0;
    // The grid is on in all three cases below; only the actions are locked, so the titles can
    // still be looked at.
    grd_Titulo_Pagar->Enabled(true);
    // A difference of either sign locks the titles: 0.01 still open, or 0.01 too much, is enough.
    if (NumeroCampo(Q_Total_Custo, QStringLiteral("A_DISTRIBUIR")) != 0) {
        for (TSpeedButton* b : {b_add_vencimento, b_modifica_vencimento, b_exclui_vencimento}) b->Enabled(false);
        for (TMenuItem* m : {Adiciona2, Modifica2, Exclui2}) m->Enabled(false);
    } else if (Situacao() != QLatin1String("F") && vObrigatorioTituloPagar != 2) {
        for (TSpeedButton* b : {b_add_vencimento, b_modifica_vencimento, b_exclui_vencimento}) b->Enabled(livre);
        for (TMenuItem* m : {Adiciona2, Modifica2, Exclui2}) m->Enabled(true);
    } else {
        // Fully distributed, but in state F or with vObrigatorioTituloPagar at 2: no title is
        // added or deleted, and changing one stays open when livre allows it.
        b_add_vencimento->Enabled(false);
        b_exclui_vencimento->Enabled(false);
        b_modifica_vencimento->Enabled(livre);
    }
}

// ---- the apportioning table -------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton2Click(TObject*)
{
    FocaSeVisivel(Edit2);
    // Created at the first search and kept, owned by the application, for the following ones.
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = new TF_PesquisaGlobal2(Application);
    const Variant tabela = F_PesquisaGlobal2->Open(FS::TabelasRateio(), 1, 2, 1, pgWordSearch);
    // A search closed without a choice keeps the table typed before.
    if (tabela.IsNullOrEmpty()) return;
    Edit2->Text(tabela.ToString());
    // Called by hand, since filling the field from code is not leaving it and the description
    // would stay that of the former table.
    Edit2Exit(Edit2);
}

// Shows the description of the typed table. Text that is no number clears it without a query, and
// a number with no table clears it too; SpeedButton3Click uses this caption in its question.
void TF_Nota_Entrada_Detalhe_Novo::Edit2Exit(TObject*)
{
    const QString texto = Edit2->Text().trimmed();
    bool numero = false;
    const double id = texto.toDouble(&numero);
    if (!numero) {
        Label39->Caption(QString());
        return;
    }
    auto q = Consulta(FS::DescricaoTabelaRateio(), {{"ID_TABELA_RATEIO", Variant(id)}});
    Label39->Caption(q->IsEmpty() ? QString() : TextoCampo(*q, QStringLiteral("DESCRICAO")));
}

void TF_Nota_Entrada_Detalhe_Novo::Edit2KeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == 114 && SpeedButton2->Enabled()) SpeedButton2->Click();
}

// Applies the chosen table to the whole invoice in one database call. It has the same date rule as
// a row added by hand, and saves pending changes first because the procedure works on the stored
// invoice.
void TF_Nota_Entrada_Detalhe_Novo::SpeedButton3Click(TObject*)
{
    RecusaAntesDoCusto(Campo("Data_Entrada"));
    if (Editando()) {
        Grava();
        MainTable->Edit();
    }
    if (!Edit2->Text().trimmed().isEmpty() &&
        MessageDlg(QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela ") + Label39->Caption() + QStringLiteral("?"),
                   mtConfirmation, mbYesNo) == mrYes)
        // A table that is no number raises the conversion error.
        ExecutaTransacao(FS::IncluiTabelaRateio(),
                         {{"p_id_tabela_rateio", Variant(StrToFloat(Edit2->Text().trimmed()))}, {"p_sequencial_nota_entrada", Chave()}});
    // The rows are written in the database and not through this query, so it has to be read again
    // to show them. It is read again also when the answer was no.
    AbreComChave(Q_DistribuicaoCusto);
}
