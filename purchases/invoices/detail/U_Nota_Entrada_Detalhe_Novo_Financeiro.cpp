// The payable titles of the financial tab of the purchase-invoice detail window: adding them
// (the carrier's instalment plan written at once, or one title prepared on the payables
// screen), changing and deleting them, and which of the three commands the invoice, its
// category and the current title allow.
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "shell/routines/U_NORVA_BD.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_Financeiro_p.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_TelaTitulos.h"
#include "purchases/invoices/detail/dialogs/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"
#include "purchases/invoices/detail/dialogs/U_Nota_Entrada_Detalhe_Titulos_Compensacao.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <memory>

namespace FS = NotaEntradaFinanceiroSQL;

namespace {
// These two let the code below name columns with plain literals: ColunaFin for numbers, TextoFin
// for text.
double ColunaFin(const TDataSet& q, const char* c) { return NumeroCampo(q, QLatin1String(c)); }
QString TextoFin(const TDataSet& q, const char* c) { return TextoCampo(q, QLatin1String(c)); }

// A dialog made for one use and kept in its global instance while it lives.
template <class T> struct TDialogoDoPasso {
    // Owns the dialog, so it is freed when the step's block ends, also when an exception leaves
    // it.
    std::unique_ptr<T> d;
    TFormSlot<T>& slot;
    // The global instance is set only after the constructor of T has finished, so code inside that
    // constructor does not find the new dialog there yet.
    explicit TDialogoDoPasso(TFormSlot<T>& s) : d(new T(nullptr)), slot(s) { slot = d.get(); }
    ~TDialogoDoPasso()
    {
        // The dialog is destroyed while the global instance still points at it, so its closing
        // code can still use that instance. The pointer is emptied afterwards and does not dangle.
        d.reset();
        slot = nullptr;
    }
};
} // namespace

// ---- set-up -----------------------------------------------------------------------------------

// The steps of adding titles: the invoice's value for them, the title number, the carrier's instalment plan and the single title prepared on the payables screen.
struct TitulosNotaEntrada {
    using Tela = TF_Nota_Entrada_Detalhe_Novo;
    static double ValorNotaTitulos(Tela& janela);
    static QString NumeroTitulo(Tela& janela);
    // Returns no key, as it may write several titles. The caller then takes the current row of the
    // title grid, which is the last one after this method's closing Last().
    static void GeraPlanoTransportadora(Tela& janela, double valorGerar, double valorRetido, double favorecido, double empresaLocal);
    static double PreparaTituloUnico(Tela& janela, double valorGerar, double valorRetido, double favorecido, double empresaLocal);
};

// Gives the tab's queries their SQL and names and connects datasets, buttons and menu items to the
// window's methods. It has to run before the first of these queries is opened, since until then
// they have no SQL from here.
void TF_Nota_Entrada_Detalhe_Novo::CriaAbaFinanceiro()
{
    // Pairs each query with its text, so a new query of the tab needs one entry here and its name
    // below.
    const std::pair<TQuery*, QString> consultas[] = {{&Q_VerificaTransportadora, FS::VerificaTransportadora()},
                                                     {&Q_GeraTituloPagar, FS::GeraTituloPagar()},
                                                     {&Q_ExcluirTitulos, FS::ExcluirTitulos()},
                                                     {&Q_Empenho, FS::Empenho()},
                                                     {&Q_ParametrosFinanceiro, FS::ParametrosFinanceiro()},
                                                     {&Q_TaxaDescontoContratual, FS::TaxaDescontoContratual()},
                                                     {&Q_Titulo_Compensacao, FS::TitulosCompensados()},
                                                     {&Qr_Ressarcimento, FS::Ressarcimento()},
                                                     {&Q_validaAlteracaoDistribuicao, FS::ValidaAlteracaoDistribuicao()}};
    for (const auto& [q, sql] : consultas) q->SQL.Text(sql);
    Q_VerificaTransportadora.Name(QStringLiteral("Q_VerificaTransportadora"));
    Q_GeraTituloPagar.Name(QStringLiteral("Q_GeraTituloPagar"));
    Q_ExcluirTitulos.Name(QStringLiteral("Q_ExcluirTitulos"));
    Q_Empenho.Name(QStringLiteral("Q_Empenho"));
    Q_ParametrosFinanceiro.Name(QStringLiteral("Q_ParametrosFinanceiro"));
    Q_TaxaDescontoContratual.Name(QStringLiteral("Q_TaxaDescontoContratual"));
    Q_Titulo_Compensacao.Name(QStringLiteral("Q_Titulo_Compensacao"));
    Qr_Ressarcimento.Name(QStringLiteral("Qr_Ressarcimento"));
    Q_validaAlteracaoDistribuicao.Name(QStringLiteral("Q_validaAlteracaoDistribuicao"));
    // The parameters are filled at each opening, so whoever reopens the query gets the rows of the
    // invoice then current without setting anything.
    Qr_Ressarcimento.BeforeOpen = [this](TDataSet*) {
        Qr_Ressarcimento.ParamByName(QStringLiteral("CGC_FORNECEDOR")).AsString(Campo("CGC_FORNECEDOR").AsString());
        Qr_Ressarcimento.ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(Campo("CODIGO_EMPRESA").Value());
        Qr_Ressarcimento.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value(Chave());
    };
    // Formats are set after opening, when the result's fields can be looked up. FindField gives
    // null for a column the result lacks, and that column is passed over.
    Q_Titulo_Compensacao.AfterOpen = [this](TDataSet*) {
        for (const char* c : {"VALOR", "VALOR_ABERTO", "MULTA", "MORA_DIARIA", "VALOR_COMPENSADO"})
            if (TField* f = Q_Titulo_Compensacao.FindField(QLatin1String(c))) f->DisplayFormat(QStringLiteral(",0.00"));
    };
    Q_Titulo_Pagar.AfterOpen = [this](TDataSet* d) { Q_Titulo_PagarAfterOpen(d); };
    Q_Titulo_Pagar.AfterScroll = [this](TDataSet* d) { Q_Titulo_PagarAfterScroll(d); };
    Q_DistribuicaoCusto.AfterInsert = [this](TDataSet* d) { Q_DistribuicaoCustoAfterInsert(d); };
    Q_DistribuicaoCusto.BeforePost = [this](TDataSet* d) { Q_DistribuicaoCustoBeforePost(d); };
    Q_DistribuicaoCusto.AfterOpen = [this](TDataSet* d) { Q_DistribuicaoCustoAfterOpen(d); };
    Q_DistribuicaoCusto.AfterScroll = [this](TDataSet* d) { Q_DistribuicaoCustoAfterScroll(d); };
    Q_Total_Custo.AfterOpen = [this](TDataSet* d) { Q_Total_CustoAfterOpen(d); };

    b_add_vencimento->OnClick = [this](TObject* s) { b_add_vencimentoClick(s); };
    b_modifica_vencimento->OnClick = [this](TObject* s) { b_modifica_vencimentoClick(s); };
    b_exclui_vencimento->OnClick = [this](TObject* s) { b_exclui_vencimentoClick(s); };
    view_Titulo_Pagar->OnDblClick = [this](TObject* s) { view_Titulo_PagarDblClick(s); };
    Adiciona2->OnClick = [this](TObject* s) { Adiciona2Click(s); };
    Modifica2->OnClick = [this](TObject* s) { Modifica2Click(s); };
    Exclui2->OnClick = [this](TObject* s) { Exclui2Click(s); };
    b_AdicionaCusto->OnClick = [this](TObject* s) { b_AdicionaCustoClick(s); };
    b_ModificaCusto->OnClick = [this](TObject* s) { b_ModificaCustoClick(s); };
    b_ExcluiCusto->OnClick = [this](TObject* s) { b_ExcluiCustoClick(s); };
    view_DistribuicaoCusto->OnDblClick = [this](TObject* s) { view_DistribuicaoCustoDblClick(s); };
    // The cost menu items go through their buttons and respect their enabled state, so a command
    // blocked on the button is blocked in the menu too.
    MenuItem4->OnClick = [this](TObject*) {
        if (b_AdicionaCusto->Enabled()) b_AdicionaCusto->Click();
    };
    MenuItem6->OnClick = [this](TObject*) {
        if (b_ModificaCusto->Enabled()) b_ModificaCusto->Click();
    };
    MenuItem5->OnClick = [this](TObject*) {
        if (b_ExcluiCusto->Enabled()) b_ExcluiCusto->Click();
    };
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
    Edit2->OnExit = [this](TObject* s) { Edit2Exit(s); };
    Edit2->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { Edit2KeyDown(s, k, sh); };
}

// ---- amounts ----------------------------------------------------------------------------------

// The invoice's total; an ICMS transfer without a total pays the ICMS it credits.
double TitulosNotaEntrada::ValorNotaTitulos(TF_Nota_Entrada_Detalhe_Novo& janela)
{
    // A total other than zero is used as it is, even for an ICMS transfer. Only with VALOR_TOTAL 0
    // and NFE_transferenciaICMS 1 does the ICMS amount take its place.
    const double total = janela.Campo("VALOR_TOTAL").AsFloat();
    if (total == 0 && janela.NFE_transferenciaICMS == 1) return janela.ValorNotaTransferenciaICMS(NumeroOuZero(janela.Chave()));
    return total;
}

// Runs a new query at each call and keeps nothing, so b_add_vencimentoClick can call it again
// after linking advances and see their effect.
double TF_Nota_Entrada_Detalhe_Novo::ValorVinculado()
{
    return ColunaFin(*Consulta(FS::ValorVinculado(), {{"SEQUENCIAL_NOTA_ENTRADA", Chave()}}), "VALOR_PAGO");
}

// ---- checks before adding ---------------------------------------------------------------------

bool TF_Nota_Entrada_Detalhe_Novo::Valida_GeracaoTitPagar_ImpostosRetidos(double sequencialNotaEntrada)
{
    auto q = Consulta(FS::ImpostosRetidosSemTitulo(), {{"SEQUENCIAL_NOTA_ENTRADA", Variant(sequencialNotaEntrada)}});
    // No rows means that nothing is missing.
    if (q->IsEmpty()) return true;
    QString texto = QStringLiteral("Configure os parâmetros para Geração do Título a Pagar Em Detalhes do Cadastro Tipo Imposto!") +
                    QLatin1Char('\r') + QStringLiteral("Tipo Imposto: ");
    for (q->First(); !q->Eof(); q->Next())
        texto += QLatin1Char('\r') + TextoFin(*q, "CODIGO_TIPO_IMPOSTO") + QLatin1Char('-') + TextoFin(*q, "DESCRICAO");
    MessageBox(texto, QStringLiteral("Atenção"), MB_OK | MB_ICONWARNING);
    return false;
}

// Compares the value of each item that carries its own cost with what has been apportioned for it,
// and refuses once at the end with the codes of all items that differ. It walks Q_Item_Entrada
// itself, so the current item changes.
void TF_Nota_Entrada_Detalhe_Novo::verificaDivergenciaRateioItem()
{
    if (!Q_Item_Entrada.Active() || Q_Item_Entrada.IsEmpty()) return;
    // Read once for the whole invoice: with 1, the category asks for the cost of each item.
    // Otherwise only items marked APLICACAO_DIRETA are compared.
    const double porItem = ColunaFin(*Consulta(FS::CategoriaObjetoCustoItem(),
                                            {{"SEQUENCIAL_CATEGORIA_ENTRADA", Campo("SEQUENCIAL_CATEGORIA_ENTRADA").Value()}}),
                                  "OBJETO_CUSTO_ITEM_NOTA_ENTRADA");
    // The items' share of the invoice discount counts only if there is a discount and also a
    // product or service amount it can apply to.
    const bool descontoNota = Campo("DESCONTOS").AsFloat() > 0 && Campo("TOTAL_PRODUTOS").AsFloat() + Campo("VALOR_SERVICO").AsFloat() > 0;
    const QString formato = QStringLiteral("##,###,###,##0.00");
    QStringList divergentes;
    TQuery& i = Q_Item_Entrada;
    i.First();
    while (!i.Eof()) {
        if (porItem == 1 || ColunaFin(i, "APLICACAO_DIRETA") == 1) {
            double valor = ColunaFin(i, "VALOR_TOTAL");
            // Noted before discount and charges alter the amount, because the comparison below
            // treats an item without a total differently.
            const bool temTotal = valor != 0;
            if (descontoNota) valor -= ColunaFin(i, "DESCONTO_NOTA");
            // Freight and accessory expenses are part of the cost to apportion. An item of
            // 1,000.00 with a discount share of 50.00, freight of 30.00 and expenses of 20.00
            // needs an apportionment of 1,000.00.
            valor += ColunaFin(i, "VALOR_FRETE") + ColunaFin(i, "DESPESAS_ACESSORIAS");
            const double rateio = ColunaFin(*Consulta(FS::RateioItem(), {{"SEQUENCIAL_NOTA_ENTRADA", Chave()},
                                                                     {"CODIGO_MATERIAL", i.FieldByName(QStringLiteral("CODIGO_MATERIAL")).Value()},
                                                                     {"CODIGO_ALMOXARIFADO", i.FieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).Value()}}),
                                         "VALOR");
            // Comparing the formatted texts compares amounts at two decimals, so tiny
            // floating-point remainders do not count. An item whose VALOR_TOTAL is 0 gives an
            // empty text, which matches no formatted amount, and so it is listed.
            if ((temTotal ? FormatFloat(formato, valor) : QString()) != FormatFloat(formato, rateio)) divergentes << TextoFin(i, "CODIGO_MATERIAL");
        }
        i.Next();
    }
    // The cursor returns to the first item before a possible refusal, so the grid ends in the same
    // place either way.
    i.First();
    if (!divergentes.isEmpty())
        Recusa(QStringLiteral("Existem os itens (") + divergentes.join(QLatin1Char(',')) +
                   QStringLiteral(") com divergência de rateio de custo. Necessário ajustar antes de adicionar os títulos a pagar!"),
               mtInformation);
}

// ---- due-date suggestion and title number ----------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::SugereVencimento(int origem, QString& vencimento)
{
    // Cleared first, so a value left by the caller cannot pass for a suggestion.
    vencimento.clear();
    // Writes the date in the local format, which the caller reads back with TryStrToDate. A null
    // date becomes an empty text.
    const auto data = [](const Variant& v) { return v.IsNullOrEmpty() ? QString() : DateToStr(v.ToDateTime()); };
    if (origem == 1) {
        auto q = Consulta(FS::VencimentoOrdensCompra(), {{"SEQUENCIAL_NOTA_ENTRADA", Chave()}});
        // A row from the orders settles the matter, even if its date is null. The minimum-days
        // query is asked only when the orders give no row.
        if (!q->IsEmpty()) {
            vencimento = data(q->FieldByName(QStringLiteral("DATA_VENCIMENTO")).Value());
            return;
        }
        auto m = Consulta(FS::VencimentoMinimo(), {{"SEQUENCIAL_NOTA_ENTRADA", Chave()}});
        // The date counts only with a minimum above zero; otherwise the suggestion stays empty.
        if (ColunaFin(*m, "DIAS_MINIMO_VENCIMENTO") > 0) vencimento = data(m->FieldByName(QStringLiteral("DATA_VENCIMENTO")).Value());
        return;
    }
    auto q = Consulta(FS::VencimentoBoletins(), {{"SEQUENCIAL_NOTA_ENTRADA", Chave()}});
    if (!q->IsEmpty()) vencimento = data(q->FieldByName(QStringLiteral("DATA_VENCIMENTO")).Value());
}

// The company's complement setting and the invoice's number complement give the number the
// database builds for a title of this invoice.
QString TitulosNotaEntrada::NumeroTitulo(TF_Nota_Entrada_Detalhe_Novo& janela)
{
    const Variant complemento =
        Consulta(FS::ComplementoTituloEmpresa(), {{"CODIGO_EMPRESA", janela.Campo("CODIGO_EMPRESA").Value()}})->FieldByName(QStringLiteral("COMPLEMENTO_TITULO")).Value();
    // The number comes back through the output parameter, so that parameter is declared with the
    // inputs before ExecProc and read after it.
    TStoredProc proc(kDataBase);
    proc.StoredProcName(FS::ComplementoTitulo());
    proc.Params.CreateParam(ftFloat, QStringLiteral("p_sequencial_nota_entrada"), ptInput).Value(janela.Chave());
    proc.Params.CreateParam(ftString, QStringLiteral("p_complemento_titulo"), ptInput).Value(complemento);
    proc.Params.CreateParam(ftString, QStringLiteral("p_numero_complemento"), ptInput).Value(janela.Campo("NUMERO_COMPLEMENTO").Value());
    proc.Params.CreateParam(ftString, QStringLiteral("p_complemento_titulo_numero"), ptOutput);
    proc.ExecProc();
    return proc.ParamByName(QStringLiteral("p_complemento_titulo_numero")).AsString();
}

// ---- adding titles ------------------------------------------------------------------------------

namespace {
// The category's species, allowed to the user; empty when not.
bool EspecieCategoriaPermitida(const Variant& categoria)
{
    return !Consulta(FS::EspecieCategoriaUsuario(), {{"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}})->IsEmpty();
}
} // namespace

// Runs the whole adding of titles: checks, saving the invoice, linking advances, working out what
// is left to pay, choosing receivables to offset, creating the titles and tying the offsets. The
// order matters, since the amounts are read from the database after the save and after the
// advances are linked.
void TF_Nota_Entrada_Detalhe_Novo::b_add_vencimentoClick(TObject*)
{
    // The items' apportionment first.
    verificaDivergenciaRateioItem();
    // Only where titles may be added.
    if (!b_add_vencimento->Enabled()) return;
    // The withheld taxes allow the title.
    if (!Valida_GeracaoTitPagar_ImpostosRetidos(NumeroOuZero(Chave()))) return;
    // The invoice saved, kept in edit.
    flag = QStringLiteral("Adiciona");
    if (!Editando()) MainTable->Edit();
    // Grava may end the edit state, which is why it is checked again on the next line.
    Grava();
    if (!Editando()) MainTable->Edit();
    const double chave = NumeroOuZero(Chave());
    // The supplier's commitments.
    Q_Empenho.Close();
    // Opened here because PreparaTituloUnico later copies the commitment code from this query into
    // the new title.
    Q_Empenho.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).AsString(DBEdit1->Text());
    Q_Empenho.Open();
    // What the advances already cover of the invoice's titles.
    double vinculado = ValorVinculado();
    const double total = TitulosNotaEntrada::ValorNotaTitulos(*this);
    // An uncovered rest offers the open advances.
    if (vinculado < total) {
        // The dialog is created even if it is never shown, because its list of open advances is
        // also what the automatic linking works on.
        TDialogoDoPasso<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento> adiantamento(F_Nota_Entrada_Detalhe_Titulo_Adiantamento);
        TQuery& lista = adiantamento.d->Q_Titulo_Adiantamento;
        lista.Close();
        lista.ParamByName(QStringLiteral("CGC_FORNECEDOR")).AsString(Campo("CGC_FORNECEDOR").AsString());
        lista.ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(Campo("CODIGO_EMPRESA").Value());
        lista.Open();
        // The linking receives the invoice's purchase orders through this query, so it must be
        // open first.
        if (!Q_Ordem_Compra_Entregue.Active()) AbreComChave(Q_Ordem_Compra_Entregue);
        VinculaAdiantamentosOrdemCompra(lista, Q_Ordem_Compra_Entregue, total, chave);
        // Read again, as the call above may have linked advances. With a total of 1,000.00, 300.00
        // linked before and 700.00 linked now, nothing is uncovered and the dialog stays closed.
        vinculado = ValorVinculado();
        if (vinculado < total && !lista.IsEmpty()) adiantamento.d->ShowModal();
    }
    // Nothing to pay and nothing linked: no title.
    const double vinculadoSemImposto = ColunaFin(*Consulta(FS::ValorVinculadoSemImposto(), {{"SEQUENCIAL_NOTA_ENTRADA", Variant(chave)}}), "VALOR_PAGO");
    // Only a zero total with nothing linked stops here. A zero total with an amount linked is
    // caught by the next check.
    if (vinculadoSemImposto == 0 && total == 0) {
        MessageDlg(QStringLiteral("Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!"), mtWarning, mbOK);
        return;
    }
    // An exact match goes on. With 1,000.00 linked on a total of 1,000.00 the amount to generate
    // is 0, so no title is made, but the offset steps still run.
    if (vinculadoSemImposto > total) {
        MessageDlg(QStringLiteral("Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total da nota!"),
                   mtWarning, mbOK);
        return;
    }
    // The rest to be turned into titles: a total of 1,000.00 with 300.00 linked leaves 700.00.
    const double gerar = total - vinculadoSemImposto;
    // The receivables to offset, where the company offsets.
    const bool compensa = ColunaFin(*Consulta(FS::UtilizaCompensacao(), {{"CODIGO_EMPRESA", EmpresaAtual()}}), "UTILIZA_COMPENSACAO_FINANCEIRA") == 1;
    // Reset at each click, so the answer from an earlier adding does not decide how the offsets
    // are tied this time.
    InseriuCompensacao = false;
    // Invoices marked as returns are not offered any receivables to offset.
    if (NumeroOuZero(Campo("DEVOLUCAO").Value()) == 0) {
        LimpaClausulaIn(3);
        // The open amount is queried only if the company uses offsetting. Otherwise it is 0 and
        // the question below is not asked.
        const double aberto = compensa ? ColunaFin(*Consulta(FS::ValorAbertoReceber(), {{"CODIGO_CLIENTE", Campo("CODIGO_CLIENTE_FORNECEDOR").Value()}}),
                                                "VALOR_ABERTO")
                                       : 0;
        if (aberto > 0 && MessageDlg(QStringLiteral("Existem Títulos a Receber abertos a compensar. Deseja utiliza-los?"), mtConfirmation, mbYesNo) ==
                              mrYes) {
            TDialogoDoPasso<TF_Nota_Entrada_Detalhe_Titulos_Compensacao> dialogo(F_Nota_Entrada_Detalhe_Titulos_Compensacao);
            TF_Nota_Entrada_Detalhe_Titulos_Compensacao& c = *dialogo.d;
            c.Caption(QStringLiteral("Adicionar Títulos a Receber"));
            // Set before the dialog opens, so what it does refers to the saved invoice.
            c.vSequencialNotaEntrada = chave;
            TQuery& lista = c.Q_Titulo_Compensacao;
            lista.Close();
            lista.ParamByName(QStringLiteral("CODIGO_CLIENTE")).Value(Campo("CODIGO_CLIENTE_FORNECEDOR").Value());
            lista.ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(Campo("CODIGO_EMPRESA").Value());
            lista.ParamByName(QStringLiteral("MOEDA")).Value(Campo("CODIGO_INDICE").Value());
            lista.Open();
            // The question was based on the customer's open amount alone, while this list is also
            // limited to the invoice's company and currency. It can therefore be empty, and then
            // there is nothing to show.
            if (!lista.IsEmpty()) c.ShowModal();
            // Copied while the dialog still exists; it is destroyed at the end of this block, and
            // the flag is needed after the titles are made.
            InseriuCompensacao = c.InseriuCompensacao;
        }
    }
    // What the taxes withhold.
    const double retido = ColunaFin(*Consulta(FS::ValorRetido(), {{"SEQUENCIAL_NOTA_ENTRADA", Variant(chave)}}), "VALOR_RETIDO");
    // Stays 0 for a carrier plan, for a title the user did not save and when nothing is left to
    // pay; the offset step then looks for a title in the grid.
    double novaChave = 0;
    // Nothing left to pay after the withheld taxes: no title, the offsets are still tied.
    if (Arredonda(2, gerar) - Arredonda(2, retido) > 0) {
        // The local company of the payables.
        const Variant empresa = EmpresaAtual();
        // The local company is sought in three places: the current company's parameters, then the
        // collection settings of the invoice's company, and last the current company itself.
        Variant local = Consulta(FS::EmpresaLocalParametros(), {{"CODIGO_EMPRESA", empresa}})->FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL_TIT_PAGAR")).Value();
        if (local.IsNullOrEmpty()) {
            auto c = Consulta(FS::EmpresaLocalCobranca(), {{"CODIGO_EMPRESA", Campo("CODIGO_EMPRESA").Value()}});
            local = c->IsEmpty() ? Variant(Null) : c->FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).Value();
        }
        const double empresaLocal = local.IsNullOrEmpty() ? NumeroOuZero(empresa) : local.ToDouble();
        // The payee: the supplier, else the customer's supplier.
        double favorecido = NumeroOuZero(Campo("CODIGO_FORNECEDOR").Value());
        // Without a supplier the customer is paid, but only if the query finds that customer
        // registered as a supplier. The customer's code is then used as the payee code.
        if (favorecido == 0) {
            if (Consulta(FS::ClienteFornecedor(), {{"CODIGO_CLIENTE", Campo("CODIGO_CLIENTE").Value()}})->IsEmpty())
                Recusa(QStringLiteral("Atenção! Este cliente não é um fornecedor!"), mtWarning);
            favorecido = NumeroOuZero(Campo("CODIGO_CLIENTE").Value());
        }
        // A freight invoice's carrier.
        Q_VerificaTransportadora.Close();
        Q_VerificaTransportadora.ParamByName(QStringLiteral("sequencial_nota_entrada")).AsFloat(chave);
        Q_VerificaTransportadora.Open();
        if (ColunaFin(Q_VerificaTransportadora, "GERA_TITULO_FRETE_AUTO") != 0)
            TitulosNotaEntrada::GeraPlanoTransportadora(*this, gerar, retido, favorecido, empresaLocal);
        else
            novaChave = TitulosNotaEntrada::PreparaTituloUnico(*this, gerar, retido, favorecido, empresaLocal);
    }
    // The title the offsets are set against: the new one when it was saved, else the
    // grid's current one.
    if (compensa) {
        double titulo = novaChave;
        if (titulo == 0) {
            if (!Q_Titulo_Pagar.Active()) AbreComChave(Q_Titulo_Pagar);
            // After a carrier plan this is the title that GeraPlanoTransportadora left current.
            // Otherwise it is the row the grid stands on.
            titulo = ColunaFin(Q_Titulo_Pagar, "SEQUENCIAL_TITULO_PAGAR");
        }
        if (titulo != 0) {
            // The tying is committed on its own, after the titles, so an error here does not undo
            // titles already saved.
            TOwnTransaction tx(Q_GeraTituloPagar.Database());
            // Offsets entered in the dialog during this click are tied to the title. Without new
            // ones, the copy runs only if the check finds none for this title and invoice, so a
            // title that already has offsets does not get another set.
            if (InseriuCompensacao)
                Executa(FS::CompensacaoDoTitulo(), {{"SEQUENCIAL_TITULO_PAGAR", Variant(titulo)}, {"SEQUENCIAL_NOTA_ENTRADA", Variant(chave)}});
            else if (Consulta(FS::CompensacaoInseridaTitulo(), {{"SEQUENCIAL_TITULO_PAGAR", Variant(titulo)}, {"SEQUENCIAL_NOTA_ENTRADA", Variant(chave)}})
                         ->IsEmpty())
                Executa(FS::CompensacaoCopiaTitulo(), {{"SEQUENCIAL_TITULO_PAGAR", Variant(titulo)}, {"SEQUENCIAL_NOTA_ENTRADA", Variant(chave)}});
            tx.Commit();
        }
        AbreTitulosCompensados();
    }
    // The titles again on the browser's invoice.
    if (F_Nota_Entrada_Novo) MainTable = &F_Nota_Entrada_Novo->Q_Nota_Entrada;
    AbreComChave(Q_Titulo_Pagar);
    // Reached only when the steps above ran through; the early returns and exceptions leave the
    // flag as it was.
    nao_gravou_detalhe = false;
    habilitaDesabilitaCampos();
}

// The carrier's instalment plan, every title in one unit: a failure leaves none of them.
void TitulosNotaEntrada::GeraPlanoTransportadora(TF_Nota_Entrada_Detalhe_Novo& janela, double valorGerar, double valorRetido, double favorecido, double empresaLocal)
{
    // The category's species must be allowed.
    if (!EspecieCategoriaPermitida(janela.Campo("SEQUENCIAL_CATEGORIA_ENTRADA").Value()))
        Recusa(QStringLiteral("Espécie de Título não permitida para o usuário! Por favor, verifique!"), mtWarning);
    // One transaction for the titles.
    TOwnTransaction tx(janela.Q_GeraTituloPagar.Database());
    // The instalments take their share of what is to be paid, the last one the rest; the
    // withheld taxes come off once, from the last.
    const TDateTime entrada = janela.Campo("DATA_ENTRADA").AsDateTime();
    // Sums the instalments as rounded, so the last one takes up the cents lost or gained by
    // rounding.
    double acumulado = 0;
    TQuery& plano = janela.Q_VerificaTransportadora;
    for (plano.First(); !plano.Eof(); plano.Next()) {
        // The key is drawn before the insert, because the cost and approval commands below need it
        // for the same title.
        const double titulo = ProximoSequencial(QStringLiteral("NORVA_FIN.SQ_TITULO_PAGAR"));
        const double numero = ColunaFin(plano, "NUMERO"), ultima = ColunaFin(plano, "ULTIMA_PARCELA");
        double valor;
        if (ultima != numero) {
            // Example with 1,000.00 to pay, 50.00 withheld and shares of 33.33 percent: the first
            // two instalments are 333.30 each, and the last is 1,000.00 - 666.60 - 50.00 = 283.40.
            valor = Arredonda(2, ColunaFin(plano, "PERCENTUAL") * valorGerar / 100);
            acumulado += valor;
        } else {
            // The last instalment has to come last in the plan, since it relies on the sum of
            // those before it. In a plan of one instalment the sum is 0, and the title takes the
            // full amount less the withheld taxes.
            valor = valorGerar - acumulado - Arredonda(2, valorRetido);
        }
        // Adding a number to a date adds days: DIAS_VENCIMENTO 30 makes the title due 30 days
        // after the invoice's entry.
        const TDateTime vencimento = entrada + ColunaFin(plano, "DIAS_VENCIMENTO");
        // Asked for inside the loop, so the database builds the number again for each title, after
        // the previous one was inserted.
        const QString numeroTitulo = NumeroTitulo(janela);
        janela.Q_GeraTituloPagar.Close();
        janela.Q_GeraTituloPagar.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsFloat(titulo);
        janela.Q_GeraTituloPagar.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).AsFloat(favorecido);
        janela.Q_GeraTituloPagar.ParamByName(QStringLiteral("DATA_EMISSAO")).AsDateTime(entrada);
        janela.Q_GeraTituloPagar.ParamByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime(vencimento);
        janela.Q_GeraTituloPagar.ParamByName(QStringLiteral("VALOR")).AsFloat(valor);
        janela.Q_GeraTituloPagar.ParamByName(QStringLiteral("NUMERO_TITULO")).AsString(numeroTitulo);
        janela.Q_GeraTituloPagar.ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(janela.Campo("CODIGO_EMPRESA").Value());
        janela.Q_GeraTituloPagar.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value(janela.Chave());
        janela.Q_GeraTituloPagar.ParamByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).AsFloat(empresaLocal);
        janela.Q_GeraTituloPagar.ExecSQL();
        // Each title's cost, and its approval by the plan.
        Executa(FS::GeraCustoTituloPagar(), {{"SEQUENCIAL_NOTA_ENTRADA", janela.Chave()}, {"SEQUENCIAL_TITULO_PAGAR", Variant(titulo)}});
        // Only the first instalment of a plan with several is approved here, and only under
        // criterion "S": 1 of 3 qualifies, 1 of 1 does not.
        if (TextoFin(plano, "CRITERIO_APROVACAO_PARCELAS") == QLatin1String("S") && numero == 1 && ultima > 1)
            Executa(FS::AprovaPrimeiraParcela(), {{"SEQUENCIAL_TITULO_PAGAR", Variant(titulo)}});
    }
    // Committed; the last title shown.
    tx.Commit();
    // Reopened after the commit so the grid holds the new titles. Last() also decides which title
    // the caller sets the offsets against.
    janela.AbreComChave(janela.Q_Titulo_Pagar);
    janela.Q_Titulo_Pagar.Last();
}

// One title prepared on the payables screen for the user to complete; the key of the title
// saved, 0 when none was.
double TitulosNotaEntrada::PreparaTituloUnico(TF_Nota_Entrada_Detalhe_Novo& janela, double valorGerar, double valorRetido, double favorecido, double empresaLocal)
{
    // The category's species, else the user's default.
    if (!EspecieCategoriaPermitida(janela.Campo("SEQUENCIAL_CATEGORIA_ENTRADA").Value()) &&
        Consulta(FS::EspecieDefaultUsuario(), {{"CODIGO_EMPRESA", janela.Campo("CODIGO_EMPRESA").Value()}})->IsEmpty())
        Recusa(QStringLiteral("Espécie de Título não permitida para o usuário! Verifique!"), mtError);
    // The species the bulletins suggest.
    QString sugerido;
    // The list is emptied first, so orders collected for an earlier title do not influence this
    // suggestion.
    LimpaClausulaIn(70);
    if (janela.Q_BO.Active() && !janela.Q_BO.IsEmpty()) {
        // The order keys have to be in the list before SugereVencimento is called for the
        // bulletins. Purchase orders are consulted only when the invoice has no bulletins.
        for (janela.Q_BO.First(); !janela.Q_BO.Eof(); janela.Q_BO.Next()) InsereClausulaIn(70, janela.Q_BO.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value());
        janela.SugereVencimento(0, sugerido);
    } else {
        if (!janela.Q_Ordem_Compra_Entregue.Active()) janela.AbreComChave(janela.Q_Ordem_Compra_Entregue);
        if (!janela.Q_Ordem_Compra_Entregue.IsEmpty()) janela.SugereVencimento(1, sugerido);
    }
    const TTelaTitulosNotaEntrada& tela = TelaTitulosNotaEntrada();
    // Tested before the title is prepared, as calling an empty function would fail with a less
    // helpful error.
    if (!tela.Adiciona) throw Exception(QStringLiteral("A tela de Títulos a Pagar não está disponível."));
    const double total = ValorNotaTitulos(janela);
    // Handed to the payables screen, which runs it on its own table to fill the new title. It
    // refers to local variables of this method, so it may run only before Adiciona returns.
    const auto preenche = [&](TQuery& t) {
        const auto campo = [&t](const char* c) -> TField& { return t.FieldByName(QLatin1String(c)); };
        // The title's invoice and companies.
        campo("SEQUENCIAL_NOTA_ENTRADA").Value(janela.Chave());
        campo("CODIGO_EMPRESA").Value(janela.Campo("CODIGO_EMPRESA").Value());
        campo("CODIGO_EMPRESA_LOCAL").AsFloat(empresaLocal);
        // The financial parameters of the company.
        janela.Q_ParametrosFinanceiro.Close();
        // Uses the company just written into the title, so the assignment above has to stay ahead
        // of this query.
        janela.Q_ParametrosFinanceiro.ParamByName(QStringLiteral("codigo_empresa")).Value(campo("CODIGO_EMPRESA").Value());
        janela.Q_ParametrosFinanceiro.ParamByName(QStringLiteral("data_entrada")).Value(janela.Campo("DATA_ENTRADA").Value());
        janela.Q_ParametrosFinanceiro.Open();
        // The invoice's parameters.
        if (!janela.Q_Parametros.Active()) {
            janela.Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(janela.Campo("CODIGO_EMPRESA").Value());
            janela.Q_Parametros.Open();
        }
        // Both stay 0 unless the company's parameters ask for the commercial-agreement discount,
        // and then no discount fields are written.
        double taxa = 0, desconto = 0;
        if (ColunaFin(janela.Q_Parametros, "GERA_DESC_TIT_ACORDO_COMERCIAL") == 1) {
            janela.Q_TaxaDescontoContratual.Close();
            janela.Q_TaxaDescontoContratual.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value(janela.Chave());
            janela.Q_TaxaDescontoContratual.Open();
            taxa = ColunaFin(janela.Q_TaxaDescontoContratual, "DESCONTO_CONTRATUAL");
            // Serves only to tell whether the discount amounts to anything: 5 percent of 2,000.00
            // gives 100.00. A rate so small that it rounds to 0.00 adds no discount.
            desconto = Arredonda(2, taxa * total / 100);
        }
        // A later suggestion replaces the minimum due date.
        TDateTime vencimento = ColunaFin(janela.Q_ParametrosFinanceiro, "DIAS_MINIMO_VENCIMENTO") > 0
                                   ? janela.Q_ParametrosFinanceiro.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime()
                                   : janela.Campo("DATA_ENTRADA").AsDateTime();
        if (!sugerido.isEmpty()) {
            janela.InsereDataVencimentoTitulo = QStringLiteral("S");
            TDateTime data;
            // A suggestion that cannot be read as a date counts as today.
            if (!TryStrToDate(sugerido, data)) data = Date();
            // The suggestion can only postpone. With a minimum date on the 10th, a suggested 5th
            // is ignored and a suggested 20th is taken.
            if (data > vencimento) vencimento = data;
        } else {
            janela.InsereDataVencimentoTitulo.clear();
        }
        // The payee and the dates.
        campo("CODIGO_FORNECEDOR").AsFloat(favorecido);
        campo("DATA_EMISSAO").Value(janela.Campo("DATA_ENTRADA").Value());
        // The original and the current due date start out equal.
        campo("DATA_VENCIMENTO_ORIGINAL").AsDateTime(vencimento);
        campo("DATA_VENCIMENTO").AsDateTime(vencimento);
        // The delete command unlinks titles of origin "A" and "T"; with "M" a title made here is
        // handed to the payables screen for deletion.
        campo("ORIGEM").AsString(QStringLiteral("M"));
        // The withheld taxes come off here, once: 700.00 to generate with 50.00 withheld gives a
        // title of 650.00.
        campo("VALOR").AsFloat(valorGerar - valorRetido);
        campo("NUMERO_TITULO_BANCO").AsString(QStringLiteral("."));
        // Takes the commitment of the query's current row, or null if the supplier has none.
        campo("Codigo_Empenho").Value(janela.Q_Empenho.IsEmpty() ? Variant(Null) : janela.Q_Empenho.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value());
        campo("CODIGO_INDICE").Value(janela.Campo("CODIGO_INDICE").Value());
        // The discount is the rate; a due date in the past moves it to the server's day.
        if (desconto > 0) {
            // The field receives the percentage, not the amount worked out above, and the "%" type
            // written below marks it as such.
            campo("DESCONTO").AsFloat(taxa);
            const TDateTime hoje = DataServidor().DatePart();
            // The later of the two days, so the discount is not already expired when the title is
            // created.
            campo("DATA_DESCONTO").AsDateTime(hoje > vencimento ? hoje : vencimento);
            campo("DESC_TIPO_DESCONTO").AsString(QStringLiteral("%"));
        }
        // The index, the number and the payee's name.
        campo("DESCRICAO_INDICE").Value(janela.Campo("DESCRICAO_INDICE").Value());
        campo("NUMERO_TITULO").AsString(NumeroTitulo(janela));
        // Looked up by the payee code written above, so the name matches the payee even if that is
        // the customer's code.
        campo("Razao_Social_Fornecedor").Value(BuscaValor(QStringLiteral("NORVA_MAT.Fornecedor"), QStringLiteral("Razao_Social"),
                                                          QStringLiteral("Codigo_Fornecedor"), QString(), campo("CODIGO_FORNECEDOR").Value()));
    };
    // The purchase-order cost of a title saved at once.
    const auto gravado = [&](double titulo) {
        // The cost is written only if the configured start date exists and is not after the
        // invoice's entry date, and the invoice has a positive total. An entry on the start day
        // itself counts.
        const Variant custo = LeConfiguracao(QStringLiteral("Data_Sistema_Custo_NE"));
        if (custo.IsNullOrEmpty() || janela.Campo("DATA_ENTRADA").IsNull() || custo.ToDateTime() > janela.Campo("DATA_ENTRADA").AsDateTime() || total <= 0) return;
        ExecutaTransacao(FS::CustoTituloOrdemCompra(), {{"SEQUENCIAL_TITULO_PAGAR", Variant(titulo)}, {"VALOR_TOTAL", Variant(total)}});
    };
    // The payables screen adds the title.
    const double titulo = tela.Adiciona(preenche, gravado);
    // A title the user left unsaved does not exist: nothing may be set against its key.
    if (titulo == 0 || Consulta(FS::TituloExiste(), {{"SEQUENCIAL_TITULO_PAGAR", Variant(titulo)}})->IsEmpty()) return 0;
    return titulo;
}

// ---- the title grid -------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::Q_Titulo_PagarAfterOpen(TDataSet*)
{
    for (const char* c : {"VALOR", "VALOR_TITULO", "VALOR_PAGO", "VALOR_TOTAL", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA", "MORA_DIARIA"})
        if (TField* f = Q_Titulo_Pagar.FindField(QLatin1String(c))) f->DisplayFormat(QStringLiteral(",0.00"));
}

// Decides again for each title the user moves to whether it may be changed or deleted. Both start
// as refused and are granted only by the conditions below.
void TF_Nota_Entrada_Detalhe_Novo::Q_Titulo_PagarAfterScroll(TDataSet*)
{
    // Without an invoice table, or with the invoice in status "F", the buttons are left as they
    // were set elsewhere.
    if (!MainTable || Situacao() == QLatin1String("F")) return;
    bool modifica = false, exclui = false;
    // While the browser window is in title-approval mode, neither command is offered.
    const bool aprovacao = F_Nota_Entrada_Novo && F_Nota_Entrada_Novo->v_AprovacaoTituloPagar;
    if (!aprovacao && !Q_Titulo_Pagar.IsEmpty()) {
        const bool livre = v_credito_icms_ativo_permanente == 0;
        modifica = livre;
        // A title carrying a tax key may be changed but not deleted on its own.
        exclui = livre && Q_Titulo_Pagar.FieldByName(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA")).IsNull();
    }
    // Under the cost system nothing of the titles moves while part of the invoice is undistributed.
    if (CustoVigenteNota() && Q_Total_Custo.Active() && NumeroCampo(Q_Total_Custo, QStringLiteral("A_DISTRIBUIR")) != 0) modifica = exclui = false;
    b_modifica_vencimento->Enabled(modifica);
    b_exclui_vencimento->Enabled(exclui);
}

// Lays the invoice's own restrictions over the three buttons. If neither condition applies it
// leaves them untouched, so they keep the state set for the current title.
void TF_Nota_Entrada_Detalhe_Novo::controlaBotoesTitulosPagar()
{
    // With the value 2 no title command is available, and this goes ahead of the contract rule.
    if (vObrigatorioTituloPagar == 2) {
        for (TSpeedButton* b : {b_add_vencimento, b_modifica_vencimento, b_exclui_vencimento}) b->Enabled(false);
        return;
    }
    if (contrato_despesa != 1) return;
    const bool titulos = Q_Titulo_Pagar.Active() && !Q_Titulo_Pagar.IsEmpty();
    // An invoice tied to an expense contract uses an instalment that already exists, so titles are
    // neither added nor deleted here; an existing one may still be changed.
    b_add_vencimento->Enabled(false);
    b_exclui_vencimento->Enabled(false);
    b_modifica_vencimento->Enabled(titulos && v_credito_icms_ativo_permanente == 0);
}

void TF_Nota_Entrada_Detalhe_Novo::view_Titulo_PagarDblClick(TObject*)
{
    // Double-clicking follows the button's state, so it opens nothing that the button itself would
    // refuse.
    if (b_modifica_vencimento->Enabled()) b_modifica_vencimento->Click();
}

void TF_Nota_Entrada_Detalhe_Novo::Adiciona2Click(TObject*)
{
    if (b_add_vencimento->Enabled()) b_add_vencimento->Click();
}
void TF_Nota_Entrada_Detalhe_Novo::Modifica2Click(TObject*)
{
    if (b_modifica_vencimento->Enabled()) b_modifica_vencimento->Click();
}
void TF_Nota_Entrada_Detalhe_Novo::Exclui2Click(TObject*)
{
    if (b_exclui_vencimento->Enabled()) b_exclui_vencimento->Click();
}

namespace {
bool NotaFechada(const QString& situacao)
{
    // Only the first letter counts, so a longer status text works as well. An empty status counts
    // as not closed.
    const QString s = situacao.left(1);
    return s == QLatin1String("C") || s == QLatin1String("F") || s == QLatin1String("R");
}
} // namespace

// Opens the current title on the payables screen and tells it whether the invoice is to be treated
// as closed, then reads the titles again.
void TF_Nota_Entrada_Detalhe_Novo::b_modifica_vencimentoClick(TObject*)
{
    // A title must be current, since its key is taken from the grid's row below.
    if (!b_modifica_vencimento->Enabled() || !Q_Titulo_Pagar.Active() || Q_Titulo_Pagar.IsEmpty()) return;
    // A change, not an import.
    flag = QStringLiteral("Modifica");
    ImportandoNota = false;
    // The payables screen changes the title.
    const TTelaTitulosNotaEntrada& tela = TelaTitulosNotaEntrada();
    if (!tela.Altera) throw Exception(QStringLiteral("A tela de Títulos a Pagar não está disponível."));
    bool fechada = NotaFechada(Situacao());
    // The carrier query is needed only if the status has not already settled the question. A title
    // from an automatic freight plan is passed to the screen like one of a closed invoice.
    if (!fechada) {
        Q_VerificaTransportadora.Close();
        Q_VerificaTransportadora.ParamByName(QStringLiteral("sequencial_nota_entrada")).Value(Chave());
        Q_VerificaTransportadora.Open();
        fechada = ColunaFin(Q_VerificaTransportadora, "GERA_TITULO_FRETE_AUTO") == 1;
    }
    tela.Altera(ColunaFin(Q_Titulo_Pagar, "SEQUENCIAL_TITULO_PAGAR"), fechada);
    // The titles again on the browser's invoice.
    if (F_Nota_Entrada_Novo) MainTable = &F_Nota_Entrada_Novo->Q_Nota_Entrada;
    AbreComChave(Q_Titulo_Pagar);
}

// Removes the current title in one of three ways: the carrier's whole plan at once, an advance or
// contract title by unlinking, and any other through the payables screen.
void TF_Nota_Entrada_Detalhe_Novo::b_exclui_vencimentoClick(TObject*)
{
    if (!b_exclui_vencimento->Enabled() || !Q_Titulo_Pagar.Active() || Q_Titulo_Pagar.IsEmpty()) return;
    // The button comes back on the way out, also after an error.
    b_exclui_vencimento->Enabled(false);
    // A local object whose destructor does the restoring, so it happens on a normal end, on an
    // exception and on Abort alike. With no titles left the button stays disabled.
    struct TReabilita {
        TF_Nota_Entrada_Detalhe_Novo& w;
        ~TReabilita()
        {
            // The delete command again.
            if (w.Q_Titulo_Pagar.Active() && !w.Q_Titulo_Pagar.IsEmpty()) w.b_exclui_vencimento->Enabled(w.v_credito_icms_ativo_permanente == 0);
        }
    } reabilita{*this};
    const double chave = NumeroOuZero(Chave());
    // A carrier plan goes whole, without a question.
    Q_VerificaTransportadora.Close();
    Q_VerificaTransportadora.ParamByName(QStringLiteral("sequencial_nota_entrada")).AsFloat(chave);
    Q_VerificaTransportadora.Open();
    if (ColunaFin(Q_VerificaTransportadora, "GERA_TITULO_FRETE_AUTO") != 0) {
        // The command takes only the invoice's key, since instalments of a plan are not removed
        // one by one.
        Q_ExcluirTitulos.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat(chave);
        ExecSQLOwnTransaction(Q_ExcluirTitulos);
        AbreComChave(Q_Titulo_Pagar);
    } else {
        // Origin and key are read from the current row before anything is changed, because
        // reopening the query would move it.
        const QString origem = TextoFin(Q_Titulo_Pagar, "ORIGEM");
        const double titulo = ColunaFin(Q_Titulo_Pagar, "SEQUENCIAL_TITULO_PAGAR");
        if (origem != QLatin1String("A") && origem != QLatin1String("T")) {
            // The payables screen deletes the title.
            const TTelaTitulosNotaEntrada& tela = TelaTitulosNotaEntrada();
            if (!tela.Exclui) throw Exception(QStringLiteral("A tela de Títulos a Pagar não está disponível."));
            // Tax key and company are saved before the deletion, as the row may be gone afterwards
            // and the tax update still needs both.
            const Variant tributacao = Q_Titulo_Pagar.FieldByName(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA")).Value();
            const Variant empresa = Q_Titulo_Pagar.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
            tela.Exclui(titulo, Q_Titulo_Pagar);
            // The invoice's taxes are brought up to date whether the title went or stayed (a
            // "No", no right to it), with the kept title's tax key and company.
            ExecutaTransacao(FS::AtualizaImpostoTitulo(), {{"p_sequencial_nota_entrada", Variant(chave)},
                                                           {"p_seq_tributacao_entrada", tributacao},
                                                           {"p_codigo_empresa", empresa}});
            if (F_Nota_Entrada_Novo) MainTable = &F_Nota_Entrada_Novo->Q_Nota_Entrada;
            AbreComChave(Q_Titulo_Pagar);
            // The invoice may have lost its title, so the availability of fields and commands is
            // worked out again.
            habilitaDesabilitaCampos();
        } else {
            // Advances and contract titles are only unlinked.
            if (origem == QLatin1String("A") &&
                MessageDlg(QStringLiteral("Deseja DESVINCULAR o título de adiantamento da Nota?"), mtConfirmation, mbYesNo) != mrYes)
                Abort();
            // Runs for an advance after a "Yes" and for a contract title without a question. A
            // refusal has already left through Abort, which ends the handler without an error
            // message.
            ExecutaTransacao(FS::DesvinculaTitulo(), {{"sequencial_titulo_pagar", Variant(titulo)},
                                                       {"sequencial_nota_entrada", Variant(chave)},
                                                       {"codigo_fornecedor", Q_Titulo_Pagar.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value()}});
            AbreComChave(Q_Titulo_Pagar);
        }
    }
    // The offset receivables again.
    if (tbsTituloReceber->TabVisible()) AbreTitulosCompensados();
}
