// The payable-title detail's set-up each time it is shown, in its order (a later step
// may undo an earlier one), and the enabling routine that applies AtivaOuDesativa.
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/db/Field.h"
#include "shell/routines/U_NORVA_BD.h"
#include <optional>
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "shell/routines/U_NORVA_Tela.h"

namespace {

// A setting counts as on only when its text is exactly "1"; any other text, such as "0" or "S",
// reads as off.
bool Config1(const char* coluna) { return LeConfiguracao(QLatin1String(coluna)).ToString() == QLatin1String("1"); }
bool MetodoC() { return LeConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).ToString() == QLatin1String("METODO_C"); }

// The state is written outright, not combined with what a control already had, so when two steps
// touch the same control the later call wins. That is why the order of the calls in FormShow
// matters.
void Habilita(std::initializer_list<TControl*> controles, bool habilita)
{
    for (TControl* c : controles) c->Enabled(habilita);
}
void SomenteLeitura(std::initializer_list<TCustomEdit*> campos, bool leitura)
{
    for (TCustomEdit* c : campos) c->ReadOnly(leitura);
}
// Origins M, T and A show the invoice tab and its label; any other value, an empty one included,
// hides them.
bool OrigemComAbaNota(const QString& o)
{
    return o == QLatin1String("M") || o == QLatin1String("T") || o == QLatin1String("A");
}

} // namespace

// Both Enabled and ReadOnly are written on the company field, so a call replaces whatever an
// earlier step had decided. With replication on, the field and its search button are closed;
// FormShow opens them again later for a title being inserted.
void TF_Titulo_Pagar_Detalhe::EmpresaPorReplicacao()
{
    const bool livre = !Config1("utiliza_replicacao_dados");
    DBEdit20->Enabled(livre);
    DBEdit20->ReadOnly(!livre);
    b_Empresa->Enabled(livre);
}

// The steps talk to each other through shared state more than through arguments: the Enabled flags
// of the controls, altera_distribuicao, plano_contas_unificado and the rows of Q_Baixa. Before
// moving a step, check which of these it reads and which earlier step sets them.
void TF_Titulo_Pagar_Detalhe::FormShow(TObject* Sender)
{
    // The detail works on the browser's own query rather than on a copy, so what is written here
    // changes the browser's current row. This comes first because the helpers called below read
    // the title through MainTable.
    MainTable = &browser_.Q_TituloPagar;
    TQuery& t = *MainTable;
    // The origin group took the title's value when its row became current: what the
    // origin governs follows before the set-up decides the rest.
    RG_OrigemChange(RG_Origem);
    // This copy is used only to see whether the title came without an origin. The origin may be
    // filled in further down, so the later steps read the field again instead of using this
    // variable.
    const QString origem = TextoCampo(t, QStringLiteral("ORIGEM"));
    // The first pages, the totals, the advance tab and the settlement statement as designed.
    pgcObservacao->ActivePageIndex(0);
    ReabreConsulta(Q_Total, {{"Chave", Variant(Chave())}});
    AjustaAbaAdiantamento();
    sql_baixa = Q_Baixa.SQL.Text();
    // The first field to type is the first one the title leaves enabled.
    if (MetodoC()) Label6->Caption(QStringLiteral("Movimento"));
    // The choice goes by what is enabled at this moment, before the locking steps below run;
    // DBEdit15 is the fallback and is not tested. The casts give the branches one common type,
    // which the conditional operator needs for pointers to different classes.
    FirstTabField = RG_Origem->Enabled() ? static_cast<TWinControl*>(RG_Origem)
                    : DBEdit13->Enabled() ? static_cast<TWinControl*>(DBEdit13)
                    : DBEdit20->Enabled() ? static_cast<TWinControl*>(DBEdit20)
                                          : static_cast<TWinControl*>(DBEdit15);
    TF_DetailGrid2::FormShow(Sender);
    // The chart of accounts in use, and the charges shown in the value's format.
    plano_contas_unificado = Config1("plano_contas_unificado") ? 1 : 0;
    PageControl1->ActivePage(TabSheet1);
    // The format comes from VALOR at run time, so a change to that field's format reaches the
    // charges and totals listed below without further edits.
    const QString formato = t.FieldByName(QStringLiteral("VALOR")).DisplayFormat();
    for (const char* c : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO", "VALOR_PAGO", "VALOR_LIQUIDO", "DESCONTO", "DESCONTO_DIARIO"})
        t.FieldByName(QLatin1String(c)).DisplayFormat(formato);
    // The summary of the payment history grows with its views.
    // A foreign-currency index other than the two configured ones takes the day's rate.
    const Variant indice = t.FieldByName(QStringLiteral("CODIGO_INDICE")).Value();
    const QString nacional = LeConfiguracao(QStringLiteral("MOEDA_NACIONAL")).ToString();
    const QString estrangeira = LeConfiguracao(QStringLiteral("MOEDA_ESTRANGEIRA1")).ToString();
    // The codes are compared as text. With "1" as the national currency and "2" as the foreign
    // one, a title in index 3 shows the day's rate, while index 1, index 2 or no index hides it.
    const bool cotacaoDia = !indice.IsNullOrEmpty() && indice.ToString() != nacional && indice.ToString() != estrangeira;
    Label45->Visible(cotacaoDia);
    DBEdit_CotacaoDia->Visible(cotacaoDia);
    // The lists; a title typed here without an origin is a manual one.
    AbreListas();
    // The value can be written only while the row is being inserted or edited, hence the test.
    // From here on the field reads "M", so the manual-title rules in Local_Cobranca_Usuario and
    // near the end of this method apply to the new title as well.
    if (EmEdicaoTitulo() && origem.isEmpty()) t.FieldByName(QStringLiteral("ORIGEM")).AsString(QStringLiteral("M"));
    // A cheque already requested for the title is told at once.
    TQuery cheque(kDataBase);
    cheque.SQL.Text(QStringLiteral("SELECT /*PRG #4044*/ pedido_cheque FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo"));
    ReabreConsulta(cheque, {{"sequencial_titulo", Variant(Chave())}});
    if (NumeroCampo(cheque, QStringLiteral("pedido_cheque")) == 1)
        MessageDlg(QStringLiteral("ATENÇÃO: Já foi efetuado um pedido de cheque para este título !"), mtInformation, mbOK);
    // What the situation allows, and an integrated title's origin open to change.
    HabilitaPorSituacao();
    // This has to follow HabilitaPorSituacao, which closes the origin group for an approved title.
    // Both the integration date and a non-zero record number are required, and later locks may
    // still close the group again.
    if (!t.FieldByName(QStringLiteral("Data_Integracao")).IsNull() && NumeroCampo(t, QStringLiteral("Numero_Recno_DataFlex")) != 0 &&
        !ModoNotaEntrada())
        RG_Origem->Enabled(true);
    gerou_parcela = 0;
    // The incoming invoice, the controls, the DataFlex and the return modes.
    PreparaNotaEntrada();
    // Runs after HabilitaPorSituacao because its locking branch uses the altera_distribuicao set
    // there. It runs before AbreDataFlex and PreparaDevolucao because it writes DBEdit13 and the
    // new-title menu item, which those two then adjust.
    AtivaDesativaControle();
    AbreDataFlex();
    PreparaDevolucao();
    // An index with settlements stays; a new title's company is typed.
    TravaIndiceComBaixa();
    // Undoes the replication lock that EmpresaPorReplicacao may have placed during the enabling
    // routine; placed any earlier, these lines would be overwritten by it.
    if (t.State() == dsInsert) {
        DBEdit20->Enabled(true);
        DBEdit20->ReadOnly(false);
        b_Empresa->Enabled(true);
    }
    // The user's collection places, and the allocation grid named by the chart in use.
    Local_Cobranca_Usuario();
    Panel12->Visible(plano_contas_unificado == 1);
    // The third column is touched only if the grid has it, since index 2 does not exist in a grid
    // with two columns or fewer.
    if (DBGrid2->Columns.Count() > 2)
        DBGrid2->Columns.Items(2)->Title.Caption = plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho");
    AjustaOrigens();
    TravaFolhaPagamento();
    // The exchange closing, and an advance title's supplier and origin locked.
    AtualizaFechamentoCambio();
    // Must stay after AjustaOrigens, which opens each item of the group again and would cancel
    // this setting. The item is addressed by position here, so reordering the group's items
    // changes which one is affected.
    RG_Origem->ItemEnabled(2, AdiantamentoFornecedorDetalhe);
    if (TextoCampo(t, QStringLiteral("ORIGEM")) == QLatin1String("A")) Habilita({RG_Origem, DBEdit2, b_Fornecedor, b_parcela}, false);
    // What the origin, the browser's caller and a closed invoice lock.
    desabilita_origem_avulso();
    TravaChamadaDoBrowser();
    TravaNotaFechada();
    habilita_origem_previsao();
    // The currency conversion, and the advances tab only with advances.
    AbreConversao();
    ReabreConsulta(Q_TitulosAdiantamento, {{"SEQUENCIAL_TITULO_PAGAR", Variant(Chave())}});
    // The tab follows the query just reopened, so a title without advances hides it even if the
    // previous title had shown it.
    tabTitulosAdiantamento->TabVisible(!Q_TitulosAdiantamento.IsEmpty());
    // The contract, a manual title's company and supplier locked, the colours and the issue date.
    AjustaContrato();
    if (TextoCampo(t, QStringLiteral("ORIGEM")) == QLatin1String("M")) Habilita({DBEdit20, b_Empresa, DBEdit2, b_Fornecedor}, false);
    // The colours are taken from the Enabled flags, so this comes after the locks.
    // Habilita_Data_Emissao may change DBDateEdit1 afterwards and therefore paints that field
    // itself.
    PintaCampos();
    Habilita_Data_Emissao();
    // The cancellation history and the sale order.
    ReabreConsulta(Q_HistoricoCancelamento, {{"sequencial_titulo", Variant(Chave())}});
    Exibe_Ordem_Venda();
}

void TF_Titulo_Pagar_Detalhe::AjustaAbaAdiantamento()
{
    const bool adiantamento = TextoCampo(*MainTable, QStringLiteral("ORIGEM")) == QLatin1String("A");
    p_Total->Visible(adiantamento);
    gbTipoBaixa->Visible(adiantamento);
    // Both layouts are set on each show because the form may last have held a title of the other
    // kind. For an advance, the invoice box gets a fixed 132 pixels at the top and the
    // settlement-type box fills the rest; otherwise the invoice box takes the whole tab and the
    // other box is hidden.
    if (adiantamento) {
        gbNotaEntrada->Align(alTop);
        gbNotaEntrada->Height(132);
        gbTipoBaixa->Align(alClient);
    } else {
        gbNotaEntrada->Align(alClient);
    }
    TabSheet6->Caption(adiantamento ? QStringLiteral("Compensação") : QStringLiteral("Nota Entrada"));
}

void TF_Titulo_Pagar_Detalhe::AbreListas()
{
    const Variant chave(Chave());
    // The settlements are opened first because the print button depends on them on the next line,
    // and TravaIndiceComBaixa later checks the same Q_Baixa to decide whether the currency may
    // change.
    AbreBaixas();
    b_imprimir->Enabled(!Q_Baixa.IsEmpty());
    ResumoHistoricoPagamento();
    Q_Cotacao.Close();
    Q_Cotacao.Open();
    for (TQuery* q : {&Q_Custo_Titulo_Pagar, &Q_Titulo_Modalidade, &Q_Total_Modalidade, &Q_HistoricoOcorrencia, &Q_TituloPagarAnexos,
                      &Q_NotaEntrada})
        ReabreConsulta(*q, {{"SEQUENCIAL_TITULO_PAGAR", chave}});
    ReabreConsulta(Q_HistoricoCancelamentoPagFor, {{"sequencial_titulo_pagar", chave}});
    TabSheet7->TabVisible(!Q_HistoricoCancelamentoPagFor.IsEmpty());
    ReabreConsulta(Q_Parametros, {{"codigo_empresa", MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()}});
    ReabreConsulta(Q_HistoricoAprovacao, {{"sequencial_titulo_pagar", chave}});
    // The approval history matters only where the title's company asks for more than one approval:
    // a quantity of 1 hides the tab, 2 shows it. Q_Parametros must already be open for that
    // company.
    tbsHistoricoAprovacao->TabVisible(NumeroCampo(Q_Parametros, QStringLiteral("qtde_aprovacao_financeira")) > 1);
    ReabreConsulta(Q_TipoBaixa, {{"CHAVE", chave}});
}

// The base enabling by the title's state and approval.
void TF_Titulo_Pagar_Detalhe::HabilitaPorSituacao()
{
    TQuery& t = *MainTable;
    const QString origem = TextoCampo(t, QStringLiteral("ORIGEM"));
    const QString situacao = TextoCampo(t, QStringLiteral("situacao_aprovacao"));
    // Situations A and V are treated alike throughout this method; any other value, an empty one
    // included, takes the not-yet-approved path.
    const bool aprovadaOuVistada = situacao == QLatin1String("A") || situacao == QLatin1String("V");
    const auto origemPodeMudar = [this] {
        if (!ModoNotaEntrada()) RG_Origem->Enabled(true);
    };
    const auto abaPorOrigem = [&] {
        Label32->Visible(OrigemComAbaNota(origem));
        TabSheet6->TabVisible(OrigemComAbaNota(origem));
    };
    // A new title is opened for typing whatever the approval setting says, and the method ends
    // here, so altera_distribuicao is not reread for it.
    if (t.State() == dsInsert) {
        origemPodeMudar();
        Habilita({DBEdit20, b_Empresa, DBEdit15, B_Especie, DBEdit1, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice, DBEdit7, DBEdit2,
                  b_Fornecedor},
                 true);
        abaPorOrigem();
        return;
    }
    // Without payment approval nothing is decided here: the controls and altera_distribuicao stay
    // as earlier steps left them.
    if (!Config1("APROVACAO_PAGAMENTO")) return;
    if (!aprovadaOuVistada) {
        origemPodeMudar();
        Habilita({DBEdit15, B_Especie, DBEdit1, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice, DBEdit7, DBEdit2, b_Fornecedor,
                  AdrockDBCalcEdit4, DBComboBox1, DBDateEdit4},
                 true);
        DBComboBox1->Color(clWhite);
        abaPorOrigem();
        EmpresaPorReplicacao();
    } else if (origem != QLatin1String("P")) {
        // An approved title closes its key fields, but DBEdit1 and the two notes stay open. The
        // invoice tab is shown here whatever the origin is, unlike in the branches that call
        // abaPorOrigem.
        Habilita({DBEdit13, B_Local, DBEdit15, B_Especie, DBDateEdit1, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice, DBEdit7, DBEdit2,
                  b_Fornecedor, AdrockDBCalcEdit4, DBComboBox1, DBDateEdit4},
                 false);
        if (!ModoNotaEntrada()) RG_Origem->Enabled(false);
        DBComboBox1->Color(clMenu);
        DBEdit1->Enabled(true);
        TabSheet6->TabVisible(true);
        SomenteLeitura({edmObservacao, edmObservacaoPagEletronico}, false);
        EmpresaPorReplicacao();
    } else {
        // An approved title of origin P stays editable and hides the invoice tab. DBEdit2 and its
        // supplier button are not in this list, so they keep the state they already had.
        origemPodeMudar();
        Habilita({DBEdit15, B_Especie, DBEdit1, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice, DBEdit7}, true);
        TabSheet6->TabVisible(false);
        EmpresaPorReplicacao();
    }
    // The user's right to change the distribution of a title in approval.
    auto direito = AbreConsulta(QStringLiteral("SELECT /*PRG #4044*/ ALTERAR_DISTRIBUICAO FROM NORVA_RH.FUNCIONARIO WHERE USERNAME = USER"));
    // A database user with no employee row changes nothing: the flag and the three buttons keep
    // their previous state.
    if (direito->IsEmpty()) return;
    // Kept in a member because AtivaDesativaControle needs it again when it locks the form but
    // leaves the distribution buttons to this right.
    altera_distribuicao = NumeroCampo(*direito, QStringLiteral("ALTERAR_DISTRIBUICAO")) != 0;
    Habilita({b_adiciona, b_modifica, b_exclui}, altera_distribuicao);
}

// A due date added from a purchase invoice.
void TF_Titulo_Pagar_Detalhe::PreparaNotaEntrada()
{
    // The mode is tested first so that the invoice form is read only when the title was opened
    // from it; the short circuit of || depends on this order.
    if (!ModoNotaEntrada() || F_Nota_Entrada_Detalhe_Novo->flag != QLatin1String("Adiciona")) return;
    if (F_Nota_Entrada_Detalhe_Novo->InsereDataVencimentoTitulo.isEmpty()) {
        MainTable->FieldByName(QStringLiteral("Data_Vencimento_Original")).Clear();
        MainTable->FieldByName(QStringLiteral("Data_Vencimento")).Clear();
    }
    // The exit handlers are called by hand because no user leaves these fields here; whatever
    // those handlers do on leaving the field would otherwise not happen for the values already in
    // place.
    DBEdit13Exit(DBEdit13);
    DBEdit20Exit(DBEdit20);
    Foca(DBDateEdit2);
}

// Steps 20-21: titles integrated from the older system.
void TF_Titulo_Pagar_Detalhe::AbreDataFlex()
{
    if (!MetodoC()) return;
    TQuery& t = *MainTable;
    TQuery q(kDataBase);
    q.SQL.Text(QStringLiteral("SELECT /*PRG #4044*/ numero_recno_dataflex, data_integracao FROM norva_fin.titulo_pagar Where "
                              "sequencial_titulo_pagar = :sequencial_titulo_pagar"));
    ReabreConsulta(q, {{"sequencial_titulo_pagar", Variant(Chave())}});
    // A title with a record number from the older system gets its local company and supplier back,
    // even if the enabling routine has just closed them.
    if (!ValorDe(q, "numero_recno_dataflex").IsNullOrEmpty()) {
        Habilita({DBEdit13, B_Local, DBEdit2, b_Fornecedor}, true);
        DBEdit2->Color(clWhite);
    }
    if (!EmEdicaoTitulo()) return;
    TQuery d(kDataBase);
    d.SQL.Text(QStringLiteral("Select /*PRG #4044*/ sequencial_titulo_pagar, (trunc(:data_vencimento_original) - trunc(sysdate)) dias, "
                              "numero_recno_dataflex, data_integracao, situacao_aprovacao From norva_fin.titulo_pagar Where "
                              "sequencial_titulo_pagar = :sequencial_titulo_pagar"));
    // The due date is bound from the row in memory, not read from the table, so a date changed but
    // not yet saved is the one that counts. Both dates are truncated in the query, which makes
    // dias a whole number of days.
    ReabreConsulta(d, {{"data_vencimento_original", t.FieldByName(QStringLiteral("data_vencimento_original")).Value()},
                       {"sequencial_titulo_pagar", Variant(Chave())}});
    // A new title without an integration number keeps the local company as it is.
    std::optional<bool> local;
    // The optional has three outcomes: open, close, or leave alone when it stays empty. For a
    // title in edit without a record number, today being the 10th, a due date on the 12th gives 2
    // and opens the local company, while the 11th gives 1 and closes it.
    if (!ValorDe(d, "numero_recno_dataflex").IsNullOrEmpty()) local = true;
    else if (t.State() == dsEdit) local = NumeroCampo(d, QStringLiteral("dias")) > 1;
    // Overrides the day count: with browser_.titulo set, or the stored situation at N, a title in
    // edit keeps its local company open even when it is due tomorrow.
    if (t.State() == dsEdit && (browser_.titulo || TextoCampo(d, QStringLiteral("situacao_aprovacao")) == QLatin1String("N")))
        local = true;
    if (local) Habilita({DBEdit13, B_Local}, *local);
}

// The title of a goods return.
void TF_Titulo_Pagar_Detalhe::PreparaDevolucao()
{
    if (!ModoDevolucao()) return;
    TQuery& t = *MainTable;
    // The fields are written without calling Edit first, so the title must already be in insert or
    // edit state when the return mode is used. Company, supplier and value come from members that
    // the browser must have filled beforehand.
    t.FieldByName(QStringLiteral("codigo_empresa")).AsFloat(browser_.v_EmpresaDevolucao);
    t.FieldByName(QStringLiteral("codigo_fornecedor")).AsFloat(browser_.v_ClienteDevolucao);
    t.FieldByName(QStringLiteral("Razao_Social_Fornecedor"))
        .Value(BuscaValor(QStringLiteral("NORVA_MAT.Fornecedor"), QStringLiteral("Razao_Social"), QStringLiteral("Codigo_Fornecedor"),
                          QString(), Variant(browser_.v_ClienteDevolucao)));
    t.FieldByName(QStringLiteral("valor")).AsFloat(browser_.v_ValorDevolucao);
    t.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime(DataServidor());
    // Done after AtivaDesativaControle, which may have enabled the menu item for a new title.
    B_Novo->Enabled(false);
    Novo1->Enabled(false);
    Foca(DBEdit1);
}

// A title with settlements keeps its currency.
void TF_Titulo_Pagar_Detalhe::TravaIndiceComBaixa()
{
    // If an earlier step already closed the currency field, the method stops, so a title without
    // settlements cannot reopen it by this route.
    if (!DBEdit4->Enabled()) return;
    const bool livre = Q_Baixa.IsEmpty();
    Habilita({DBEdit4, b_indice}, livre);
    DBEdit4->Color(livre ? clWhite : clBtnFace);
}

void TF_Titulo_Pagar_Detalhe::Local_Cobranca_Usuario()
{
    TQuery& t = *MainTable;
    if (TextoCampo(t, QStringLiteral("ORIGEM")) != QLatin1String("M")) return;
    TQuery q(kDataBase);
    q.SQL.Text(QStringLiteral("SELECT /*PRG #4044*/ p.codigo_empresa_local, e.razao_social FROM norva_fin.parametro_local_cobranca p, "
                              "norva_fis.empresa e WHERE p.codigo_empresa_local = e.codigo_empresa AND p.codigo_empresa = :codigo_empresa "
                              "AND upper(p.usuario) = upper(USER)"));
    ReabreConsulta(q, {{"codigo_empresa", t.FieldByName(QStringLiteral("codigo_empresa")).Value()}});
    // With no collection place set for this user and company, the user is free to choose one. When
    // there is a row, the place is fixed and the field is closed at the end of the method.
    if (q.IsEmpty()) {
        Habilita({DBEdit13, B_Local}, true);
        DBEdit13->Color(clWhite);
        return;
    }
    // A place already recorded on an existing title is kept; only a new title or a zero code
    // receives the user's. Note that Edit may be called here, so merely showing such a title can
    // leave it in edit state, and the later steps that test the state will see that.
    if (t.State() == dsInsert || NumeroCampo(t, QStringLiteral("codigo_empresa_local")) == 0) {
        if (!EmEdicaoTitulo()) t.Edit();
        t.FieldByName(QStringLiteral("codigo_empresa_local")).Value(ValorDe(q, "codigo_empresa_local"));
        t.FieldByName(QStringLiteral("razao_social_local")).Value(ValorDe(q, "razao_social"));
    }
    Habilita({DBEdit13, B_Local}, false);
    DBEdit13->Color(clMenu);
}

void TF_Titulo_Pagar_Detalhe::AjustaOrigens()
{
    // Every item starts open again: what a previous title locked does not pass to this one.
    for (int i = 0; i < RG_Origem->Items().Count(); ++i) RG_Origem->ItemEnabled(i, true);
    const QString origem = TextoCampo(*MainTable, QStringLiteral("ORIGEM"));
    const int conversao = RG_Origem->Values().IndexOf(QStringLiteral("O"));
    // A title of origin O cannot change its origin at all, so the whole group is closed. For other
    // titles only the O item is closed, which keeps the user from choosing it by hand.
    if (origem == QLatin1String("O")) RG_Origem->Enabled(false);
    else RG_Origem->ItemEnabled(conversao, false);
    if (EmEdicaoTitulo()) RG_Origem->ItemEnabled(RG_Origem->Values().IndexOf(QStringLiteral("L")), false);
}

// A payroll title is changed only in its electronic-payment note.
void TF_Titulo_Pagar_Detalhe::TravaFolhaPagamento()
{
    if (TextoCampo(*MainTable, QStringLiteral("ORIGEM")) != QLatin1String("L")) return;
    // The broad lock has to come before the one exception, or the loop could close the note again.
    // ReadOnly is cleared too, because the locking branch of AtivaDesativaControle sets it on this
    // note and Enabled alone would not allow typing.
    for (TControl* c : ControlesDeDados()) c->Enabled(false);
    DBDateEdit1->Enabled(false);
    edmObservacaoPagEletronico->Enabled(true);
    edmObservacaoPagEletronico->ReadOnly(false);
}

// A title changed from the visible browser keeps its key fields.
void TF_Titulo_Pagar_Detalhe::TravaChamadaDoBrowser()
{
    if (MainTable->State() != dsEdit || !browser_.Showing()) return;
    Habilita({DBEdit20, b_Empresa, DBEdit15, B_Especie, DBEdit1, DBEdit2, b_Fornecedor, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice,
              DBEdit7, DBEdit11, RG_Origem, AdrockDBCalcEdit4, DBDateEdit4},
             false);
}

// The title of a closed purchase invoice.
void TF_Titulo_Pagar_Detalhe::TravaNotaFechada()
{
    // Two cases lock the title: the flag for a closed invoice, or a link to an incoming tax
    // record. With neither, nothing is touched.
    if (!v_nota_entrada_fechado && MainTable->FieldByName(QStringLiteral("sequencial_tributacao_entrada")).IsNull()) return;
    travouNotaFechada_ = true;
    // Everything on the panel and pages is closed first and the few exceptions are opened
    // afterwards; reversing the order would lose the exceptions.
    HabilitaControles(*Panel1, false);
    HabilitaControles(*PageControl1, false);
    Habilita({b_modifica, SpeedButton2}, true);
    Habilita({b_adiciona, b_parcela, SpeedButton3, b_exclui}, false);
    if (v_nota_entrada_fechado) {
        Habilita({AdrockDBCalcEdit4, DBComboBox1}, false);
        return;
    }
    SomenteLeitura({edmObservacao, edmObservacaoPagEletronico}, false);
    // Only the tax-record case gets here, and it reopens SpeedButton3, which was closed just above
    // for both cases. TabSheet5 is in the list because a control inside a disabled page cannot be
    // used even if it is enabled itself.
    Habilita({edmObservacao, edmObservacaoPagEletronico, SpeedButton3, TabSheet5, b_adiciona_ocorrencia, b_exclui_ocorrencia}, true);
}

void TF_Titulo_Pagar_Detalhe::AbreConversao()
{
    TQuery q(kDataBase);
    q.SQL.Text(QStringLiteral("SELECT SEQUENCIAL_CONVERSAO FROM NORVA_FIN.ITEM_CONVERSAO_PAGAR WHERE SEQUENCIAL_TITULO_ORIGEM = "
                              ":SEQUENCIAL_TITULO OR SEQUENCIAL_TITULO_DESTINO = :SEQUENCIAL_TITULO"));
    // The title may stand on either side of a conversion, so its number is looked up as origin or
    // destination. If title 10 became 20 and 21 in conversion 5, opening 10 or 21 finds 5, and
    // both lists are then loaded by that number.
    ReabreConsulta(q, {{"SEQUENCIAL_TITULO", Variant(Chave())}});
    const Variant conversao = ValorDe(q, "SEQUENCIAL_CONVERSAO");
    ReabreConsulta(Q_ConversaoOrigem, {{"SEQUENCIAL_CONVERSAO", conversao}});
    ReabreConsulta(Q_ConversaoDestino, {{"SEQUENCIAL_CONVERSAO", conversao}});
    tbs_Conversao->TabVisible(!Q_ConversaoDestino.IsEmpty());
}

// A contract title is kept by its contract; no new title from here.
void TF_Titulo_Pagar_Detalhe::AjustaContrato()
{
    if (TextoCampo(*MainTable, QStringLiteral("ORIGEM")) != QLatin1String("T")) {
        // Any other title has the tool bar's places as designed, whatever the previous
        // one did (whether "&Novo" shows is the caller's and the enabling routine's).
        B_Novo->Left(0);
        B_Grava->Left(76);
        B_Sair->Left(152);
        ToolButton1->Left(228);
        b_parcela->Left(236);
        if (!ModoNotaEntrada()) Novo1->ShortCut(TShortCut(45));  // Insert
        return;
    }
    B_Novo->Visible(false);
    B_Novo->Enabled(false);
    // With the first button hidden, the others move 76 to the left to close the gap: 76 becomes 0,
    // 152 becomes 76, 228 becomes 152 and 236 becomes 160. A change to a position here needs the
    // matching change in the branch above.
    B_Grava->Left(0);
    B_Sair->Left(76);
    ToolButton1->Left(152);
    b_parcela->Left(160);
    Novo1->Visible(false);
    Novo1->Enabled(false);
    // The shortcut is removed as well as the item being disabled; the other branch gives Insert
    // back when the next title is not a contract one, except in invoice mode.
    Novo1->ShortCut(TShortCut(0));
}

void TF_Titulo_Pagar_Detalhe::PintaCampos()
{
    // The list type is spelled out because the controls have different classes and a plain braced
    // list could not deduce one common pointer type.
    for (TControl* c : std::initializer_list<TControl*>{DBEdit20, DBEdit15, DBEdit1, DBDateEdit1, DBDateEdit2, DBDateEdit3, DBEdit7,
                                                        DBEdit2, DBEdit4})
        c->Color(c->Enabled() ? clWhite : clBtnFace);
}

void TF_Titulo_Pagar_Detalhe::Habilita_Data_Emissao()
{
    // The browser's rule has the last word on the issue date within the set-up, replacing what the
    // approval, payroll and enabling steps left on DBDateEdit1.
    const bool habilita = browser_.habilitarDataEmissao(*MainTable);
    DBDateEdit1->Enabled(habilita);
    DBDateEdit1->Color(habilita ? clWhite : clBtnFace);
}

void TF_Titulo_Pagar_Detalhe::Exibe_Ordem_Venda()
{
    TQuery q(kDataBase);
    // The joins also act as filters: the title's supplier code must exist as a client code and the
    // settlement type must be CD. Rows are grouped by payment transaction, so several groups may
    // come back, but reading the first is enough because a group exists only with a count of at
    // least 1.
    q.SQL.Text(QStringLiteral(
        "SELECT count(1) qtde_titulos_compensados\n"
        "  FROM norva_fin.titulo_pagar t, NORVA_FIN.transacao_titulo_pagar ttp, NORVA_FIN.transacao_receber_pagar trp,\n"
        "       NORVA_FIN.recebimento_fatura rf, NORVA_FIN.TRANSACAO_TIPO_BAIXA ttb, NORVA_FIN.tipo_baixa tb,\n"
        "       NORVA_FIN.transacao_liquidacao tl, NORVA_FIN.cliente c, NORVA_FIN.indice i\n"
        " WHERE ttp.sequencial_titulo_pagar = t.sequencial_titulo_pagar\n"
        "   AND trp.id_transacao_pagamento = ttp.id_transacao_pagamento\n"
        "   AND rf.sequencial_recebimento_fatura = trp.sequencial_recebimento_fatura\n"
        "   AND ttb.id_transacao_liquidacao = trp.id_transacao_liquidacao\n"
        "   AND tb.codigo_tipo_baixa = ttb.codigo_tipo_baixa AND tb.tipo = 'CD'\n"
        "   AND tl.id_transacao_liquidacao = trp.id_transacao_liquidacao\n"
        "   AND c.codigo_cliente = t.codigo_fornecedor AND i.codigo_indice = t.codigo_indice\n"
        "   AND t.sequencial_titulo_pagar = :sequencial_titulo_pagar\n"
        " GROUP BY t.sequencial_titulo_pagar, ttp.id_transacao_pagamento"));
    ReabreConsulta(q, {{"sequencial_titulo_pagar", Variant(Chave())}});
    pnlOrdemVenda->Visible(NumeroCampo(q, QStringLiteral("qtde_titulos_compensados")) > 0);
}

// ---- the enabling routine -------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::AtivaDesativaControle()
{
    // One list serves both branches, so a charge field added here is opened and closed together
    // with the others.
    const std::initializer_list<TControl*> encargos = {DBEdit4, dbMultaPerc, dbMoraPerc, DBEdit12, DBEdit8, DBEdit9, DBEdit16,
                                                       DBEdit10, DBEdit11, DBEdit14, b_indice, b_Banco, dbEdtTaxaBoleto};
    if (AtivaOuDesativa) {
        EmpresaPorReplicacao();
        Habilita({DBEdit13, B_Local}, true);
        if (!ModoNotaEntrada()) {
            RG_Origem->ReadOnly(false);
            B_Novo->Visible(true);
            Novo1->Enabled(true);
        }
        Habilita({b_parcela, b_adiciona, b_modifica, b_exclui}, true);
        for (TMenuItem* m : {Adiciona1, Modifica1, Exclui1}) m->Enabled(true);
        Habilita(encargos, true);
        Habilita({b_adiciona_ocorrencia, b_exclui_ocorrencia, DBEdit1, b_Matricula, cxGridAnexos}, true);
        SomenteLeitura({edmObservacao, edmObservacaoPagEletronico}, false);
        return;
    }
    Habilita({DBEdit13, B_Local}, false);
    if (!ModoNotaEntrada()) RG_Origem->ReadOnly(true);
    b_parcela->Enabled(true);
    // Even with the form locked, a user allowed to change the distribution keeps these buttons;
    // the right was read in HabilitaPorSituacao.
    Habilita({b_adiciona, b_modifica, b_exclui}, altera_distribuicao);
    for (TMenuItem* m : {Novo1, Adiciona1, Modifica1, Exclui1}) m->Enabled(false);
    B_Novo->Enabled(false);
    Habilita(encargos, false);
    // A locked form can still be partly open: users with this right may change the main fields and
    // the general note, while the charges and the electronic-payment note stay closed. Without it,
    // those fields and both notes are closed.
    const bool alteraTitulo = NumeroCampo(browser_.Q_BloqueiaAlteracaoTitulo, QStringLiteral("ALTERA_TITULO_PAGAR")) != 0;
    EmpresaPorReplicacao();
    Habilita({DBEdit15, DBEdit2, B_Especie, b_Fornecedor, DBDateEdit2, DBDateEdit3, DBEdit7, AdrockDBCalcEdit4, DBComboBox1, DBDateEdit4,
              DBEdit1, b_Matricula},
             alteraTitulo);
    DBComboBox1->Color(alteraTitulo ? clWhite : clMenu);
    if (alteraTitulo) {
        edmObservacao->ReadOnly(false);
        edmObservacaoPagEletronico->ReadOnly(true);
    } else {
        DBDateEdit1->Enabled(false);
        SomenteLeitura({edmObservacao, edmObservacaoPagEletronico}, true);
    }
}
