/*
 * Runs the window in which one invoice of the billed-invoice screen is keyed or changed. It works
 * on that screen's own queries through tela_, so what is keyed here lands on the row the screen
 * stands on. FormShow first locks the fields, loads the lists and then unlocks them if the load
 * list allows it. While the user types, the field exits check the order and the client and fill in
 * descriptions. FormClose writes what is pending and refreshes the screen's total.
 */
#include "billing/entry/U_Faturamento_Nota_Saida.h"
#include "billing/entry/U_Faturamento_Nota_Saida_Item.h"
#include "shipping/ContextoRomaneio.h"
#include "framework/bases/C_EntryGrid2.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Tela.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace {
const char* const kDescricaoFaturamentoNotaSaida =
#include "billing/entry/U_Faturamento_Nota_Saida.dfm.inc"
    ;
} // namespace

// The order of the steps matters. The data sources and lists are made before the form description
// is read, because it is handed them by name. The event handlers come after it, since the controls
// are bound only then.
TF_Faturamento_Nota_Saida::TF_Faturamento_Nota_Saida(ContextoNotaFaturada& tela) : TF_DetailGrid2(&tela.tela), tela_(tela)
{
    Name(QStringLiteral("F_Faturamento_Nota_Saida"));
    DS_Nota_Fiscal = NovaFonteNomeada(this, QStringLiteral("DS_Nota_Fiscal"), &tela.Q_Nota_Fiscal);
    MontaListas();
    TFormBuilder(*this, QString::fromUtf8(kDescricaoFaturamentoNotaSaida), QStringLiteral("billing/entry/U_Faturamento_Nota_Saida.dfm"),
                 {{QStringLiteral("DS_Item_Saida"), &DS_Item_Saida},
                  {QStringLiteral("DS_Tributacao_Saida"), &DS_Tributacao_Saida},
                  {QStringLiteral("DS_Desconto_Nota"), &DS_Desconto_Nota},
                  {QStringLiteral("DS_Titulos"), &DS_Titulos}})
        .BIND_MEMBER(Panel1)
        .BIND_MEMBER(DBEdit1)
        .BIND_MEMBER(DBEdit2)
        .BIND_MEMBER(DBEdit3)
        .BIND_MEMBER(DBEdit4)
        .BIND_MEMBER(b_pedido)
        .BIND_MEMBER(DBEdit5)
        .BIND_MEMBER(b_cliente)
        .BIND_MEMBER(DBEdit11)
        .BIND_MEMBER(b_categoria)
        .BIND_MEMBER(AdrockDBDateTimeEdit1)
        .BIND_MEMBER(AdrockDBDateTimeEdit2)
        .BIND_MEMBER(Label9)
        .BIND_MEMBER(Label10)
        .BIND_MEMBER(DBEdit15)
        .BIND_MEMBER(DBEdit16)
        .BIND_MEMBER(DBEdit17)
        .BIND_MEMBER(PageControl1)
        .BIND_MEMBER(TabSheet1)
        .BIND_MEMBER(TabSheet2)
        .BIND_MEMBER(TabSheet3)
        .BIND_MEMBER(TabSheet4)
        .BIND_MEMBER(Itens1)
        .BIND_MEMBER(Transporte1)
        .BIND_MEMBER(Valores1)
        .BIND_MEMBER(Titulos1)
        .BIND_MEMBER(Panel4)
        .BIND_MEMBER(b_adiciona_item)
        .BIND_MEMBER(b_modifica_item)
        .BIND_MEMBER(b_exclui_item)
        .BIND_MEMBER(DBEdit12)
        .BIND_MEMBER(b_transportadora)
        .BIND_MEMBER(DBEdit13)
        .BIND_MEMBER(DBEdit14)
        .BIND_MEMBER(DBRadioGroup1)
        .BIND_MEMBER(Panel5)
        .BIND_MEMBER(b_adiciona_desconto)
        .BIND_MEMBER(b_modifica_desconto)
        .BIND_MEMBER(b_exclui_desconto)
        .BIND_MEMBER(DBGrid1)
        .BIND_MEMBER(DBGrid2)
        .BIND_MEMBER(DBGrid3)
        .BIND_MEMBER(DBGrid4)
        .BIND_MEMBER(b_gerar)
        .BIND_MEMBER(Edit4)
        .BIND_MEMBER(Edit1)
        .BIND_MEMBER(b_especie_cobranca)
        .BIND_MEMBER(Label24)
        .BIND_MEMBER(Edit2)
        .BIND_MEMBER(b_agente)
        .BIND_MEMBER(Label25)
        .BIND_MEMBER(Edit3)
        .BIND_MEMBER(b_condicao)
        .BIND_MEMBER(Label27)
        .BIND_MEMBER(b_GerarTitulo)
        .BIND_MEMBER(b_adicionartitulo)
        .BIND_MEMBER(b_modificartitulo);
    // These are the values stored in the field, in the order of the group's buttons.
    DBRadioGroup1->Values().Assign(QStringList{QStringLiteral("C"), QStringLiteral("F")});

    Q_ValidaPedido.Name(QStringLiteral("Q_ValidaPedido"));
    // Finds the order only if it is on the given load list. DBEdit4Exit refuses the order when
    // this comes back empty.
    Q_ValidaPedido.SQL.Add(QStringLiteral("SELECT P.SEQUENCIAL_PEDIDO FROM NORVA_VEN.PEDIDO P, NORVA_VEN.ROMANEIO R"));
    Q_ValidaPedido.SQL.Add(QStringLiteral(" WHERE R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO"));
    Q_ValidaPedido.SQL.Add(QStringLiteral("   AND P.NUMERO_PEDIDO = :PEDIDO"));
    Q_ValidaPedido.SQL.Add(QStringLiteral("   AND R.SEQUENCIAL_ROMANEIO = :ROMANEIO"));

    // The main table is the screen's query and not one of this window's, so both windows share one
    // current row and one edit state.
    MainTable = &tela.Q_Nota_Fiscal;
    DBEdit4->OnExit = [this](TObject* s) { DBEdit4Exit(s); };
    DBEdit5->OnExit = [this](TObject* s) { DBEdit5Exit(s); };
    DBEdit11->OnExit = [this](TObject* s) { DBEdit11Exit(s); };
    DBEdit12->OnExit = [this](TObject* s) { DBEdit12Exit(s); };
    // Pairs each menu item with its page. The page is copied into the handler by name because the
    // loop's own variable no longer exists when the menu is clicked.
    for (auto [item, pagina] : {std::pair{Itens1, TabSheet1}, std::pair{Transporte1, TabSheet2},
                                std::pair{Valores1, TabSheet3}, std::pair{Titulos1, TabSheet4}})
        item->OnClick = [this, pagina = pagina](TObject*) { PageControl1->ActivePage(pagina); };
    LigaListas();
    DBGrid1->OnTitleClick = [](TColumn* c) { OrdenaGridPorColuna(c); };
    // Comes after the binding and the lists because it is handed this window, which has to be
    // complete by then.
    F_Faturamento_Nota_Saida_Item = new TF_Faturamento_Nota_Saida_Item(*this);
    DoCreate();
}

TF_Faturamento_Nota_Saida::~TF_Faturamento_Nota_Saida() { BeforeDestruction(); }

// The one list behind both the locking in DesabilitaAlteracoes and the unlocking in
// LiberaEdicaoMarchant. A control added here takes part in both, so nothing is locked without a
// way back; the two panels are the exception and stay locked.
std::vector<TControl*> TF_Faturamento_Nota_Saida::ControlesBloqueados() const
{
    return {DBEdit13, DBEdit14, Panel4, b_adiciona_item, b_modifica_item, b_exclui_item, DBEdit1, AdrockDBDateTimeEdit1,
            AdrockDBDateTimeEdit2, DBEdit4, b_pedido, DBEdit5, b_cliente, DBEdit11, b_categoria, Panel5,
            b_adiciona_desconto, b_modifica_desconto, b_exclui_desconto};
}

void TF_Faturamento_Nota_Saida::DesabilitaAlteracoes()
{
    for (TControl* c : ControlesBloqueados()) c->Enabled(false);
}

void TF_Faturamento_Nota_Saida::FormShow(TObject* Sender)
{
    FirstTabField = DBEdit1;
    // The lock comes first and LiberaEdicaoMarchant near the end, so that each showing starts from
    // the locked state and the unlocking has the last word. In the reverse order no invoice could
    // be edited.
    DesabilitaAlteracoes();
    TF_DetailGrid2::FormShow(Sender);
    const Variant plano = LeConfiguracao(QStringLiteral("plano_contas_unificado"));
    // A missing or empty setting counts as 0, which gives the grid the title "Empenho" below.
    plano_contas_unificado = plano.IsNullOrEmpty() ? 0 : static_cast<int>(plano.ToDouble());
    const TQuery& nota = tela_.Q_Nota_Fiscal;
    const bool frigorifico = RamoFrigorifico(RamoAtividadeEmpresa(NumeroCampo(nota, QStringLiteral("CODIGO_EMPRESA"))));
    // Packer invoices take their species and series from billing.
    // The titles grid's sixth column names the unified chart of accounts when it is used.
    DBGrid4->Columns[5]->Title.Caption = plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho");
    AbreListas();
    // These two are not in ControlesBloqueados, so the unlocking through that list further down
    // does not undo this choice.
    DBEdit2->Enabled(!frigorifico);
    DBEdit3->Enabled(!frigorifico);
    MostraCondicaoPagamento();
    // Keeps the order the invoice was opened with, which DBEdit4Exit compares with the keyed one
    // to skip a needless look-up.
    numero_pedido = TextoCampo(nota, QStringLiteral("NUMERO_PEDIDO"));
    PageControl1->ActivePage(TabSheet1);
    LiberaEdicaoMarchant();
    MostraSeloFiscal();
}

// Turns the stored key into the code and description the user knows. An invoice without a
// condition shows 0 and no description. A key not found in the table ends the same way, as each
// look-up has its own fallback.
void TF_Faturamento_Nota_Saida::MostraCondicaoPagamento()
{
    const Variant condicao = tela_.Q_Nota_Fiscal.FieldValues(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"));
    if (condicao.IsNullOrEmpty()) {
        Edit3->Text(QStringLiteral("0"));
        Label27->Caption(QString());
        return;
    }
    const Variant codigo = BuscaValor(QStringLiteral("NORVA_VEN.CONDICAO_PAGAMENTO"), QStringLiteral("Codigo_Condicao_Pagamento"),
                                      QStringLiteral("Sequencial_Condicao_Pagamento"), {}, condicao);
    Edit3->Text(codigo.IsNullOrEmpty() ? QStringLiteral("0") : codigo.ToString());
    const Variant descricao = BuscaValor(QStringLiteral("NORVA_VEN.CONDICAO_PAGAMENTO"), QStringLiteral("Descricao"),
                                         QStringLiteral("Sequencial_Condicao_Pagamento"), {}, condicao);
    Label27->Caption(descricao.IsNullOrEmpty() ? QString() : descricao.ToString());
}

// A butcher or distribution load list whose lots were not distributed yet may be
// edited whole; the item and discount panels stay as the read-only layout left them.
void TF_Faturamento_Nota_Saida::LiberaEdicaoMarchant()
{
    const TQuery& rom = ContextoRomaneioAtual()->Q_Romaneio;
    // Either sign is enough: marchant 0 with distribuir "C" goes on, while marchant 0 with another
    // letter leaves the invoice locked. A load-list context must be current by now, since it is
    // used without a test.
    if (!(NumeroCampo(rom, QStringLiteral("marchant")) > 0 || TextoCampo(rom, QStringLiteral("distribuir")) == QLatin1String("C")))
        return;
    TQuery& distribuido = tela_.Q_Distribuido;
    // A query that is already open is used as it is, with the load list it was opened for. Whoever
    // moves to another load list has to close it first.
    if (!distribuido.Active()) {
        distribuido.ParamByName(QStringLiteral("sequencial_romaneio")).AsFloat(tela_.Romaneio());
        distribuido.Open();
    }
    // Zero or less means nothing was distributed, and the fields are opened. With a quantity of 1,
    // for instance, they stay locked and only the exit button is enabled.
    if (NumeroCampo(distribuido, QStringLiteral("quantidade")) <= 0) {
        HabilitaControles(*this, true);
        // The shared routine makes edits writable; the read-only layout had disabled them.
        for (TControl* c : ControlesBloqueados())
            if (c != Panel4 && c != Panel5) c->Enabled(true);
    } else {
        B_Sair->Enabled(true);
    }
}

void TF_Faturamento_Nota_Saida::MostraSeloFiscal()
{
    // The seal is switched per company. A company without the parameter, or with a value other
    // than 1, doesn't show it.
    const Variant selo = BuscaValor(QStringLiteral("NORVA_VEN.PARAMETROS"), QStringLiteral("UTILIZA_SELO_FISCAL"),
                                    QStringLiteral("CODIGO_EMPRESA"), {},
                                    tela_.Q_Nota_Fiscal.FieldValues(QStringLiteral("CODIGO_EMPRESA")));
    const bool usa = !selo.IsNullOrEmpty() && selo.ToDouble() == 1;
    // Taken before the loop changes it, so that the height moves only when the visibility flips.
    // Going from shown to hidden takes 22 off once; showing the window again with the same setting
    // changes nothing, where an unconditional step would shrink the header each time.
    const bool visivel = DBEdit15->Visible();
    for (TControl* c : std::initializer_list<TControl*>{DBEdit15, DBEdit16, DBEdit17, Label9, Label10}) c->Visible(usa);
    // The header keeps the seal's line only while the seal is shown.
    if (visivel && !usa) Panel1->Height(Panel1->Height() - 22);
    else if (!visivel && usa) Panel1->Height(Panel1->Height() + 22);
}

void TF_Faturamento_Nota_Saida::FormClose(TObject* Sender, TCloseAction& Action)
{
    // The base class decides first whether the window may close. After caNone it stays open, so
    // nothing below may run: the entry is still going on.
    TF_DetailGrid2::FormClose(Sender, Action);
    if (Action == caNone) return;
    // A discount still being keyed is written, and the invoice row with its totals.
    if (EmEdicao(&Q_Desconto_Nota)) {
        // The discount is posted before the invoice, so that the invoice is written with the
        // discount already stored.
        Q_Desconto_Nota.Post();
        GravaNotaEmEdicao();
    }
    // Reached only when the close goes through; a refused close keeps the new-record state.
    tela_.novo_registro = 0;
    // A later post from the screen's grid must not take this invoice's condition code.
    Edit3->Text(QStringLiteral("0"));
    TQuery& total = tela_.Q_Total;
    // Closed and opened again because a new parameter value takes effect only at the next Open.
    // The caption on the screen then shows the load list's total with the changes made here.
    total.Close();
    total.ParamByName(QStringLiteral("romaneio")).AsFloat(NumeroCampo(tela_.Q_Nota_Fiscal, QStringLiteral("sequencial_romaneio")));
    total.Open();
    tela_.Label4->Caption(FormatFloat(QStringLiteral("###,###,##0.00"), NumeroCampo(total, QStringLiteral("valor_total"))));
}

// ---------------------------------------------------------------- field exits

void TF_Faturamento_Nota_Saida::DBEdit4Exit(TObject*)
{
    // There are three outcomes. An empty order number frees the category for typing. On a packer's
    // invoice, an order that is not on the load list is refused. Otherwise the order's key and
    // category are copied to the invoice, and the category is locked if the order was found.
    TQuery& nota = tela_.Q_Nota_Fiscal;
    const QString pedido = TextoCampo(nota, QStringLiteral("NUMERO_PEDIDO")).trimmed();
    if (pedido.isEmpty()) {
        nota.FieldValues(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), 0.0);
        nota.FieldValues(QStringLiteral("DESCRICAO_CATEGORIA"), QString());
        DBEdit11->Enabled(true);
        b_categoria->Enabled(true);
        return;
    }
    const TQuery& rom = ContextoRomaneioAtual()->Q_Romaneio;
    if (RamoFrigorifico(RamoAtividadeEmpresa(NumeroCampo(nota, QStringLiteral("CODIGO_EMPRESA"))))) {
        Q_ValidaPedido.Close();
        Q_ValidaPedido.ParamByName(QStringLiteral("PEDIDO")).AsFloat(pedido.toDouble());
        Q_ValidaPedido.ParamByName(QStringLiteral("ROMANEIO")).AsFloat(NumeroCampo(rom, QStringLiteral("sequencial_romaneio")));
        Q_ValidaPedido.Open();
        if (Q_ValidaPedido.IsEmpty()) {
            MessageDlg(QStringLiteral("O Pedido digitado não consta no Romaneio a ser Faturado !!!"), mtInformation, mbOK);
            // The focus is moved before Abort, which raises a silent exception: nothing after it
            // runs, and the user has already seen the message.
            if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
            Abort();
        }
    }
    // Going back to the order the invoice had repeats no look-up.
    if (pedido == numero_pedido) return;
    // The company is part of the search, so the same number under another company doesn't match.
    // The inner join also means that an order whose category is missing counts as not found.
    auto q = Consulta(QStringLiteral("SELECT P.SEQUENCIAL_PEDIDO, P.SEQUENCIAL_CATEGORIA_PEDIDO, C.DESCRICAO\n"
                                     "  FROM NORVA_VEN.PEDIDO P, NORVA_VEN.CATEGORIA_PEDIDO C\n"
                                     " WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
                                     "   AND P.NUMERO_PEDIDO = :NUMERO_PEDIDO AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                      {{"NUMERO_PEDIDO", Variant(pedido.toDouble())}, {"CODIGO_EMPRESA", Variant(NumeroCampo(rom, QStringLiteral("codigo_empresa")))}});
    const bool achou = !q->IsEmpty();
    // The three fields are written in both cases, so nothing of an earlier order survives: an
    // unknown order leaves zeros and an empty description.
    nota.FieldValues(QStringLiteral("SEQUENCIAL_PEDIDO"), achou ? q->FieldValues(QStringLiteral("SEQUENCIAL_PEDIDO")) : Variant(0.0));
    nota.FieldValues(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"),
                     achou ? q->FieldValues(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")) : Variant(0.0));
    nota.FieldValues(QStringLiteral("DESCRICAO_CATEGORIA"), achou ? q->FieldValues(QStringLiteral("DESCRICAO")) : Variant(QString()));
    // A category that came from the order can't be changed by hand; without an order it has to be
    // keyed.
    DBEdit11->Enabled(!achou);
    b_categoria->Enabled(!achou);
}

// Only the newest history row counts, with the id settling two rows of the same date. A client
// blocked with "B" yesterday and given another type today is not blocked, and neither is one
// without history.
bool TF_Faturamento_Nota_Saida::ClienteBloqueado()
{
    auto q = Consulta(QStringLiteral("SELECT H.TIPO FROM NORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE H\n"
                                     " WHERE H.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
                                     " ORDER BY H.DATA DESC, H.ID_HISTORICO_BLOQUEIO DESC"),
                      {{"CODIGO_CLIENTE", Variant(NumeroCampo(tela_.Q_Nota_Fiscal, QStringLiteral("CODIGO_CLIENTE")))}});
    return !q->IsEmpty() && TextoCampo(*q, QStringLiteral("TIPO")) == QLatin1String("B");
}

void TF_Faturamento_Nota_Saida::DBEdit5Exit(TObject*)
{
    if (ClienteBloqueado()) {
        // Asked first because the field may be disabled, as it is while the invoice is locked.
        if (DBEdit5->CanFocus()) DBEdit5->SetFocus();
        ::Recusa(QStringLiteral("Não é possível realizar esta operação com um cliente bloqueado !"), mtError);
    }
    TQuery& nota = tela_.Q_Nota_Fiscal;
    // The name shown follows the client code and is looked up again even if the code did not
    // change.
    nota.FieldValues(QStringLiteral("RAZAO_SOCIAL"),
                     BuscaValor(QStringLiteral("NORVA_FIN.CLIENTE"), QStringLiteral("Razao_Social"), QStringLiteral("Codigo_Cliente"), {},
                                nota.FieldValues(QStringLiteral("CODIGO_CLIENTE"))));
}

// Fills the description for a category keyed by hand. When DBEdit4Exit found an order it has
// already written the description and disabled this field.
void TF_Faturamento_Nota_Saida::DBEdit11Exit(TObject*)
{
    TQuery& nota = tela_.Q_Nota_Fiscal;
    nota.FieldValues(QStringLiteral("DESCRICAO_CATEGORIA"),
                     BuscaValor(QStringLiteral("NORVA_VEN.CATEGORIA_PEDIDO"), QStringLiteral("Descricao"),
                                QStringLiteral("Sequencial_Categoria_Pedido"), {},
                                nota.FieldValues(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))));
}

// Keeps the carrier's name in step with the keyed key, with a plain look-up and no blocking test
// such as the client's.
void TF_Faturamento_Nota_Saida::DBEdit12Exit(TObject*)
{
    TQuery& nota = tela_.Q_Nota_Fiscal;
    nota.FieldValues(QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA"),
                     BuscaValor(QStringLiteral("NORVA_VEN.TRANSPORTADORA"), QStringLiteral("Razao_Social"),
                                QStringLiteral("Sequencial_Transportadora"), {},
                                nota.FieldValues(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"))));
}
