/*
 * Gathers what a return did to one receivable title through four queries: two keyed by the title
 * and two keyed by its order. FormShow opens the title pair first, because outside the history
 * mode the order's key is read from the title's own row; in the history mode it comes from the
 * keying screen that is already open. The two buttons lead on to the title and to the order. Where
 * this code builds those screens itself, it locks their controls, publishes them in global slots
 * and clears the slots through scope guards before the objects are freed.
 */
#include "billing/returns/U_DetalhesDevolucao.h"
#include "billing/returns/U_ContextoDevolucao.h"
#include "billing/returns/U_DevolucaoDigitacaoPedido.h"
#include "billing/returns/U_DevolucaoMercadoriaAssistente.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "platform/core/Timer.h"
#include "platform/db/Field.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Tela.h"
#include <QtCore/QScopeGuard>
#include <memory>

// Filled by the keying screen's b_devolucaoClick while the detail runs modally, and set back to
// null by its scope guard.
TFormSlot<TF_AprovacaoTituloPagarDetalhe> F_AprovacaoTituloPagarDetalhe;
// Not owned here. While it is null, a detail opened from the keying screen gets a null
// ListaTitulos and FormShow falls back to title 0.
TDataSet* TF_AprovacaoTituloPagarDetalhe::ListaAprovacao = nullptr;

namespace {

// The form description is compiled in: the included file has to consist of string literal text,
// since it stands as the initializer, and the semicolon has to stay on a line after the directive.
const char* const kDescricaoAprovacaoTituloPagarDetalhe =
#include "billing/returns/U_DetalhesDevolucao.dfm.inc"
    ;

// A title without an order still gives a row, with a null order. The distinct folds repeated
// links: two link rows to order 900 give one row, while links to orders 900 and 901 give two, and
// the callers then use the order of the current row.
const char* const kAprovacaoDetalhes =
    "select t.sequencial_titulo_receber, t.numero_titulo, x.sequencial_pedido,\n"
    "       to_char(t.codigo_representante, '00000000') || ' - ' || r.razao_social representante,\n"
    "       substr(norva_ven.notas_pedido(x.sequencial_pedido), 1, 100) nota_saida\n"
    "  from norva_fin.titulo_receber t\n"
    "  left join (select distinct rt.sequencial_titulo_receber, rt.sequencial_pedido\n"
    "               from norva_fin.relacionamento_titulo_receber rt) x on x.sequencial_titulo_receber = t.sequencial_titulo_receber\n"
    "  left join norva_fin.representante r on r.codigo_representante = t.codigo_representante\n"
    " where t.sequencial_titulo_receber = :sequencial_titulo_receber";

// The remittance and the return file are outer-joined, so an instruction that was never sent still
// shows, with those columns empty. The note is read twice: its first 250 characters under
// OBSERVACAO_mostrar and the whole text under its own name.
const char* const kAprovacaoInstrucao =
    "select it.data, it.usuario_criacao username, ic.descricao, it.complemento,\n"
    "       substr(it.observacao, 1, 250) OBSERVACAO_mostrar, it.observacao, re.numero_remessa, re.data data_remessa,\n"
    "       rt.data data_retorno\n"
    "  from norva_fin.instrucao_titulo it\n"
    "  join norva_fin.instrucao_cobranca ic on ic.codigo_instrucao_cobranca = it.codigo_instrucao_cobranca\n"
    "  left join all_users u on u.user_id = it.usuario\n"
    "  left join norva_fin.remessa re on re.sequencial_remessa = it.sequencial_remessa\n"
    "  left join norva_fin.retorno rt on rt.sequencial_retorno = it.sequencial_retorno\n"
    " where it.sequencial_titulo_receber = :sequencial_titulo_receber\n"
    " order by it.data_criacao";

// The commission discount: the agent's debit movements of the order (a movement without a
// species counts as a debit), outer-joined by the order.
const char* const kAprovacaoComissao =
    "select pr.descricao, ip.quantidade_devolvida, ip.desconto, sum(ip.desconto) over () Desconto_Total,\n"
    "       m.descricao motivo, nvl(cca.valor, 0) desconto_comissao,\n"
    "       decode(ip.tipo_devolucao, 'D', 'Devolução', 'B', 'Bonificação', 'Q', 'Quebra de Peso', 'R', 'Refaturamento') tipo\n"
    "  from norva_ven.item_pedido ip\n"
    "  join norva_ven.produto pr on pr.sequencial_produto = ip.sequencial_produto\n"
    "  left join norva_ven.motivo_devolucao_venda m on m.codigo_motivo_devolucao_venda = ip.codigo_motivo_devolucao\n"
    "  left join (select c.sequencial_pedido, c.valor\n"
    "               from norva_fin.conta_corrente_agente c\n"
    "               left join norva_fin.especie_comissao e on e.id_especie_comissao = c.id_especie_comissao\n"
    "              where nvl(e.operacao, 'D') = 'D') cca\n"
    "         on cca.sequencial_pedido = ip.sequencial_pedido\n"
    " where ip.sequencial_pedido = :sequencial_pedido\n"
    "   and ip.desconto <> 0";

// A movement is a debit when TIPO_LIBERACAO is 'D'; other values, null included, count as credits.
// The sums have no partition, so they repeat on each row: a credit of 50 on a base of 1000 and a
// debit of 10 give 1000, 50 and 10 on both rows. An order without movements gives no row, hence no
// totals either.
const char* const kAprovacaoContaCorrente =
    // The totals come before the movement's own columns: the commission movements of an
    // order also carry a VALOR_COMISSAO of their own, and the first of two names is read.
    "select sum(case when y.tipo = 'C' then y.valor_base else 0 end) over () valor_pedido,\n"
    "       sum(case when y.tipo = 'C' then y.valor else 0 end) over () valor_comissao,\n"
    "       sum(case when y.tipo = 'D' then y.valor else 0 end) over () extorno_comissao,\n"
    "       y.*\n"
    "  from (select c.*, case when c.tipo_liberacao = 'D' then 'D' else 'C' end tipo\n"
    "          from norva_fin.conta_corrente_agente c where c.sequencial_pedido = :sequencial_pedido) y";

// Has to run on an open query, because FieldByName needs the fields; that is why the callers are
// AfterOpen handlers.
void AprovacaoFormata(TQuery& q, std::initializer_list<const char*> campos)
{
    for (const char* c : campos) q.FieldByName(QString::fromLatin1(c)).DisplayFormat(QStringLiteral("##,###,##0.00"));
}

} // namespace

// Static, so the statements can be listed without building the form. The names repeat those the
// constructor gives the queries; change both together.
std::vector<std::pair<QString, QString>> TF_AprovacaoTituloPagarDetalhe::Comandos()
{
    return {{QStringLiteral("Q_Detalhes"), QString::fromUtf8(kAprovacaoDetalhes)},
            {QStringLiteral("Q_Instrucao"), QString::fromUtf8(kAprovacaoInstrucao)},
            {QStringLiteral("Q_Comissao"), QString::fromUtf8(kAprovacaoComissao)},
            {QStringLiteral("Q_ContaCorrente"), QString::fromUtf8(kAprovacaoContaCorrente)}};
}

TF_AprovacaoTituloPagarDetalhe::TF_AprovacaoTituloPagarDetalhe(TComponent* owner) : TF_Consult_Form(owner)
{
    Name(QStringLiteral("F_AprovacaoTituloPagarDetalhe"));
    const std::pair<TQuery*, const char*> consultas[] = {{&Q_Detalhes, "Q_Detalhes"}, {&Q_Instrucao, "Q_Instrucao"},
                                                         {&Q_Comissao, "Q_Comissao"}, {&Q_ContaCorrente, "Q_ContaCorrente"}};
    for (const auto& [q, n] : consultas) q->Name(QString::fromLatin1(n));
    Q_Detalhes.SQL.Text(QString::fromUtf8(kAprovacaoDetalhes));
    Q_Instrucao.SQL.Text(QString::fromUtf8(kAprovacaoInstrucao));
    Q_Comissao.SQL.Text(QString::fromUtf8(kAprovacaoComissao));
    // The formats and labels belong to the fields, so they are set again after each opening
    // instead of once in the constructor.
    Q_Comissao.AfterOpen = [this](TDataSet*) {
        AprovacaoFormata(Q_Comissao, {"DESCONTO", "DESCONTO_TOTAL", "DESCONTO_COMISSAO"});
        Q_Comissao.FieldByName(QStringLiteral("QUANTIDADE_DEVOLVIDA")).DisplayLabel(QStringLiteral("Qtd Devolvida"));
        // Read with the items, not a column of the tab.
        Q_Comissao.FieldByName(QStringLiteral("DESCONTO_COMISSAO")).DisplayLabel(QStringLiteral("Desc. Comissão"));
    };
    Q_ContaCorrente.SQL.Text(QString::fromUtf8(kAprovacaoContaCorrente));
    Q_ContaCorrente.AfterOpen = [this](TDataSet*) {
        AprovacaoFormata(Q_ContaCorrente, {"VALOR", "VALOR_BASE", "VALOR_PEDIDO", "VALOR_COMISSAO", "EXTORNO_COMISSAO"});
    };
    DS_Detalhes.DataSet(&Q_Detalhes);
    DS_Instrucao.DataSet(&Q_Instrucao);
    DS_Comissao.DataSet(&Q_Comissao);
    DS_ContaCorrente.DataSet(&Q_ContaCorrente);

    // The description refers to the data sources by name, so they are handed over here, already
    // tied to their queries. FormShow uses PageControl1 and TabSheet_Instrucoes without a null
    // test; the names bound here must therefore exist in the description.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoAprovacaoTituloPagarDetalhe),
                 QStringLiteral("billing/returns/U_DetalhesDevolucao.dfm"),
                 {{QStringLiteral("DS_Detalhes"), &DS_Detalhes},
                  {QStringLiteral("DS_Instrucao"), &DS_Instrucao},
                  {QStringLiteral("DS_Comissao"), &DS_Comissao},
                  {QStringLiteral("DS_ContaCorrente"), &DS_ContaCorrente}})
        .BIND_MEMBER(PageControl1)
        .BIND_MEMBER(TabSheet_Instrucoes)
        .BIND_MEMBER(TabSheet_Itens)
        .BIND_MEMBER(TabSheet_ContaCorrente)
        .BIND_MEMBER(DBGrid_Instrucao)
        .BIND_MEMBER(DBGrid_Itens)
        .BIND_MEMBER(DBGrid_ContaCorrente);
    // The two buttons are inherited from the base form; here they get their caption, are made
    // visible and get their handlers.
    b_detalhe->Caption(QStringLiteral("&Título Receber"));
    b_detalhe->Visible(true);
    b_detalhe->OnClick = [this](TObject* s) { b_detalheClick(s); };
    b_imprime->Caption(QStringLiteral("&Pedido"));
    b_imprime->Visible(true);
    b_imprime->OnClick = [this](TObject* s) { b_imprimeClick(s); };
    // The grid menu's "Título Receber".
    auto* menu = new TMenuItem(this);
    // The form owns the menu item and frees it. It shares the button's handler, so both ways in
    // follow the same history rule.
    menu->Name(QStringLiteral("TituloReceber1"));
    menu->Caption(QStringLiteral("Título Receber"));
    menu->OnClick = [this](TObject* s) { b_detalheClick(s); };
    PopupMenu3->Items()->Add(menu);
    titulo_historico = false;
    DoCreate();
    SetBounds(0, 0, 780, 500);
    // Assigning the border style its own value makes a fixed border take the size set just before.
    BorderStyle(BorderStyle());
}

// Called in this destructor's body, while the queries and data sources that are members still
// exist.
TF_AprovacaoTituloPagarDetalhe::~TF_AprovacaoTituloPagarDetalhe() { BeforeDestruction(); }

// Has to come before reading SEQUENCIAL_PEDIDO from Q_Detalhes, as FormShow does outside the
// history mode.
void TF_AprovacaoTituloPagarDetalhe::AbreTitulo(double titulo)
{
    ReabreConsulta(Q_Detalhes, {{"sequencial_titulo_receber", Variant(titulo)}});
    ReabreConsulta(Q_Instrucao, {{"sequencial_titulo_receber", Variant(titulo)}});
}

void TF_AprovacaoTituloPagarDetalhe::AbrePedido(double pedido)
{
    ReabreConsulta(Q_Comissao, {{"sequencial_pedido", Variant(pedido)}});
    ReabreConsulta(Q_ContaCorrente, {{"sequencial_pedido", Variant(pedido)}});
}

void TF_AprovacaoTituloPagarDetalhe::FormShow(TObject* Sender)
{
    TF_Consult_Form::FormShow(Sender);
    // Without a calling list the key is 0 and the queries are still opened with it.
    const double titulo = ListaTitulos ? NumeroCampo(*ListaTitulos, QStringLiteral("SEQUENCIAL_TITULO_RECEBER")) : 0;
    AbreTitulo(titulo);
    if (titulo_historico) {
        // The order is the one in the open keying screen, not the one linked to the title. Both
        // the slot and its MainTable may be null, and the key is then 0.
        const TQuery* pedido = F_DevolucaoDigitacaoPedido ? F_DevolucaoDigitacaoPedido->MainTable : nullptr;
        AbrePedido(pedido ? NumeroCampo(*pedido, QStringLiteral("SEQUENCIAL_PEDIDO")) : 0);
        // b_imprimeClick would replace F_DevolucaoDigitacaoPedido and then null it, while the
        // keying screen that opened this detail is still using that slot.
        b_imprime->Enabled(false);
    } else {
        AbrePedido(NumeroCampo(Q_Detalhes, QStringLiteral("SEQUENCIAL_PEDIDO")));
        b_imprime->Enabled(true);
    }
    PageControl1->ActivePage(TabSheet_Instrucoes);
}

void TF_AprovacaoTituloPagarDetalhe::b_detalheClick(TObject*)
{
    if (!titulo_historico) {
        // All three are dereferenced in the call below, so the button does nothing when the caller
        // has left one out.
        if (!EmpresaChamador || !ListaTitulos || !TimerChamador) return;
        AbreTituloReceberConsulta(this, *EmpresaChamador, *ListaTitulos, *TimerChamador);
        return;
    }
    // In the history mode there is no calling list to work on, so a title list is built, loaded
    // with this one title and used to reach its detail form.
    std::unique_ptr<TF_Titulo_Receber_Novo> lista(new TF_Titulo_Receber_Novo(this));
    F_Titulo_Receber_Novo = lista.get();
    // Declared after the list, so it runs first on the way out, also on an exception: the slot is
    // null before the form is freed.
    const auto solta = qScopeGuard([] { F_Titulo_Receber_Novo = nullptr; });
    TQuery& q = lista->Q_Titulo_Receber;
    q.Close();
    q.ParamByName(QStringLiteral("EMPRESA")).Value(EmpresaAtual());
    q.ParamByName(QStringLiteral("CHAVE")).AsFloat(NumeroCampo(Q_Detalhes, QStringLiteral("SEQUENCIAL_TITULO_RECEBER")));
    // All three states are asked for, so the title is found whether it is open, settled or
    // overdue.
    for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"}) q.ParamByName(QString::fromLatin1(p)).AsString(QStringLiteral("S"));
    q.Open();
    TF_Titulo_Receber_Novo_Detalhe& d = *lista->F_Titulo_Receber_Novo_Detalhe;
    // Locks everything first; the exit button is then released, or the user could not leave the
    // title.
    HabilitaControles(d, false);
    d.B_Sair->Enabled(true);
    d.Novo1->Visible(false);
    d.Grava1->Visible(false);
    d.b_parcela->Visible(false);
    d.AdrockDBRadioGroup1->Enabled(false);
    // Before the title shows, so that the instruction cannot be deleted while it does.
    d.b_del_instrucao->Enabled(false);
    // Runs the list's own button handler, so the query and the locks above have to be ready before
    // it.
    lista->B_Altera->Click();
}

void TF_AprovacaoTituloPagarDetalhe::b_imprimeClick(TObject*)
{
    // A wizard that is not shown holds the order query; no return is running.
    TContextoDevolucao contexto;
    // The keying screen reads its order through the wizard, so one has to exist before it. The
    // context is declared earlier still and outlives the wizard that refers to it.
    std::unique_ptr<TF_DevolucaoMercadoriaAssistente> assistente(new TF_DevolucaoMercadoriaAssistente(this, contexto));
    std::unique_ptr<TF_DevolucaoDigitacaoPedido> digitacao;
    // Releases in reverse order of dependence: the keying screen goes first, because its queries
    // and controls lean on the wizard's order query, and then the wizard.
    const auto solta = qScopeGuard([&] {
        digitacao.reset();
        F_DevolucaoDigitacaoPedido = nullptr;
        assistente.reset();
        F_DevolucaoMercadoriaAssistente = nullptr;
    });
    digitacao.reset(new TF_DevolucaoDigitacaoPedido(this));
    F_DevolucaoDigitacaoPedido = digitacao.get();
    TQuery& p = assistente->Q_Pedido;
    p.Close();
    p.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(NumeroCampo(Q_Detalhes, QStringLiteral("SEQUENCIAL_PEDIDO")));
    p.Open();
    // Set before the order is opened: FormShow locks the controls again when it sees this flag,
    // and FormClose then cancels instead of tidying up or creating a load list.
    digitacao->Consulta = true;
    HabilitaControles(*digitacao, false);
    digitacao->B_Sair->Enabled(true);
    digitacao->AlteraRegistro(p);
}
