/*
 * Runs the wizard that returns merchandise, as a notebook of twelve pages driven by tables.
 * PaginasAssistente describes the pages that CriaPaginas builds, and a click on a back or advance
 * button reaches Navega, which takes the first matching row of RegrasNavegacao and either shows
 * another page or runs a step. The step buttons do the actual work on the shared context and then
 * enable the button that leads on. The update step has to come before a payable title is linked,
 * because it obtains the return's id. Conclui and Desfaz are the two ways out, and both set the
 * flag that lets the window close.
 */
#include "billing/returns/U_DevolucaoMercadoriaAssistente.h"
#include "billing/returns/U_DevolucaoDigitacaoPedido.h"
#include "billing/returns/U_DevolucaoExportacaoProdutosManual.h"
#include "billing/returns/U_MotivoDevolucao.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Chamadores.h"
#include "finance/receivables/U_Instrucao_Titulo.h"
#include "finance/receivables/U_Recebimento_Titulo.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "shipping/U_ExportacaoProdutosExpedidos.h"
#include "platform/core/Format.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include <QtCore/QScopeGuard>
#include <memory>

TFormSlot<TF_DevolucaoMercadoriaAssistente> F_DevolucaoMercadoriaAssistente;

namespace Assistente {

namespace {
// The caption is also state: Navega finishes the wizard when an advance button reads "&Concluir"
// and otherwise follows the rules. Changing this text means changing the literals compared and
// assigned further down as well.
const char* const kConcluir = "&Concluir";
const char* const kAvancar = "&Avançar >";
} // namespace

// AplicaRegra uses the page number as an index into this vector, so row n must describe page n.
// The button names are keys of the wizard's button map and must be unique over all pages. A null
// back button, as on page 6, means that none is created.
const std::vector<TPagina>& PaginasAssistente()
{
    static const std::vector<TPagina> paginas = {
        {0, "Atualize o pedido devolvido com os descontos e as quantidades devolvidas.", {{"B_GerarPedido", "&Atualiza Pedido Devolvido"}},
         "SpeedButton25", "SpeedButton1", "SpeedButton2", kAvancar},
        {1, "Informe a instrução de abatimento dos títulos do pedido.", {{"B_Instrucao", "&Instrução"}}, "SpeedButton26", "SpeedButton5",
         "SpeedButton3", kConcluir},
        {2, "Informe a instrução dos títulos da devolução integral.", {{"SpeedButton6", "&Instrução"}}, "SpeedButton28", "SpeedButton9",
         "SpeedButton7", kAvancar},
        {3, "Baixe os títulos do cliente.", {{"B_BaixaTitulo", "&Baixa Título"}}, "SpeedButton29", "SpeedButton12", "SpeedButton10", kConcluir},
        {4, "Gere o pedido dos produtos devolvidos.", {{"b_Pedido", "&Gerar Pedido"}}, "SpeedButton27", "SpeedButton16", "SpeedButton15",
         kAvancar},
        {5, "Informe a instrução desejada.", {{"SpeedButton4", "&Instrução"}}, "SpeedButton30", "SpeedButton11", "SpeedButton8", kConcluir},
        {6, "Informe o motivo da Devolução:", {}, "SpeedButton13", nullptr, "SpeedButton14", "&Avançar>"},
        {7, "Inclua o título a receber da devolução.", {{"SpeedButton20", "&Título a Receber"}}, "SpeedButton31", "SpeedButton19",
         "SpeedButton18", kConcluir},
        {8, "Exporte os produtos expedidos para o pedido gerado.",
         {{"SpeedButton22", "Exportação dos Produtos Expedidos"}, {"b_ExpManual", "Exportação dos Produtos - Manual"}}, "SpeedButton32",
         "SpeedButton24", "SpeedButton23", kAvancar},
        {9, "Informe a instrução de abatimento ou o título a pagar do desconto.",
         {{"SpeedButton33", "&Instrução"}, {"SpeedButton37", "&Título Pagar"}}, "SpeedButton36", "SpeedButton35", "SpeedButton34", kConcluir},
        {10, "Informe o Pedido de Venda para Abatimento:", {}, "SpeedButton41", "SpeedButton40", "SpeedButton39", kAvancar},
        {11, "Escolha entre a instrução e o título a pagar.", {}, "SpeedButton44", "SpeedButton43", "SpeedButton42", kAvancar},
    };
    return paginas;
}

// The order of rows matters, since Navega stops at the first match; -1 means that the condition is
// not tested. From SpeedButton14, for example, type 8 goes to page 10 while types 0, 1, 3, 4, 6
// and 7 go to page 0. A click for which no row matches does nothing. SpeedButton10, SpeedButton18
// and SpeedButton34 have no row because their pages start with the finishing caption.
const std::vector<TRegra>& RegrasNavegacao()
{
    static const std::vector<TRegra> regras = {
        // the reason
        {"SpeedButton14", Tipos({0, 1, 3, 4, 6, 7}), -1, -1, 0, Liga, Desliga},
        {"SpeedButton14", Tipos({8}), -1, -1, 10, Liga, Desliga, nullptr, Liga},
        // the deduction order
        {"SpeedButton39", kTodosTipos, -1, -1, 0, Liga, Desliga},
        {"SpeedButton40", kTodosTipos, -1, -1, 6},
        // the update
        {"SpeedButton1", kTodosTipos, -1, -1, 6},
        {"SpeedButton2", Tipos({0, 3}), -1, -1, 1, Liga, Desliga, kConcluir},
        {"SpeedButton2", Tipos({1}), -1, -1, 4, Liga, Desliga, kAvancar},
        {"SpeedButton2", Tipos({6}), -1, -1, 9, Mantem, Mantem, nullptr, Mantem, Liga},
        {"SpeedButton2", Tipos({8}), -1, -1, 5, Liga, Desliga, kConcluir},
        {"SpeedButton2", Tipos({4}), -1, -1, kPasso, Mantem, Mantem, nullptr, Mantem, Mantem, psCategoriaBonificacao},
        {"SpeedButton2", Tipos({7}), -1, -1, kPasso, Mantem, Mantem, nullptr, Mantem, Mantem, psTituloPagarAtualizacao},
        // the instructions
        {"SpeedButton3", kTodosTipos, -1, -1, 7, Mantem, Desliga},
        {"SpeedButton5", Tipos({1}), -1, -1, 11},
        {"SpeedButton5", Tipos({0, 3, 4, 6, 7, 8}), -1, -1, 0},
        {"SpeedButton11", Tipos({1}), -1, -1, 11},
        {"SpeedButton11", Tipos({0, 3, 4, 6, 7, 8}), -1, -1, 0},
        {"SpeedButton35", Tipos({1}), -1, -1, 11},
        {"SpeedButton35", Tipos({0, 3, 4, 6, 7, 8}), -1, -1, 0},
        {"SpeedButton7", kTodosTipos, -1, -1, 3, Liga, Desliga},
        {"SpeedButton9", Tipos({1}), 1, -1, 4},
        {"SpeedButton9", Tipos({0}), 1, -1, 0},
        {"SpeedButton8", kTodosTipos, -1, -1, 4, Liga, Desliga},
        // the settlement
        {"SpeedButton12", kTodosTipos, -1, -1, 2},
        // the new order and the export of its boxes
        {"SpeedButton15", kTodosTipos, -1, -1, 8},
        {"SpeedButton16", Tipos({1}), -1, -1, 0},
        {"SpeedButton23", Tipos({1}), -1, -1, 11, Liga, Liga, nullptr, Liga},
        {"SpeedButton23", Tipos({0}), 1, -1, 2, Liga, Desliga},
        {"SpeedButton23", Tipos({7}), -1, -1, 1, Liga, Desliga, kConcluir},
        {"SpeedButton24", kTodosTipos, -1, -1, 4, Desliga, Liga},
        // the receivable title
        {"SpeedButton19", kTodosTipos, -1, -1, 1, Liga, Desliga},
        // the choice of the re-billing route
        {"SpeedButton42", Tipos({1}), -1, 0, 1, Liga, Desliga, kConcluir},
        {"SpeedButton42", Tipos({1}), -1, 1, kPasso, Mantem, Mantem, nullptr, Mantem, Mantem, psTituloPagarEscolha},
        {"SpeedButton43", kTodosTipos, -1, -1, 8},
    };
    return regras;
}

// A weight break wins over the type: tdRefaturamento gives "R", but with quebraPeso set it gives
// "Q". The letter goes to the database package, and PedidoDaInstrucao later compares it with "O".
QString TipoDevolucaoEnviado(int tipo, bool quebraPeso)
{
    if (quebraPeso) return QStringLiteral("Q");
    switch (tipo) {
    case tdBonificacao:
    case tdRetornoBonificacao: return QStringLiteral("B");
    case tdRefaturamento: return QStringLiteral("R");
    case tdDevolucaoAbatimentoOutraVenda: return QStringLiteral("O");
    default: return QStringLiteral("D");
    }
}

// The first matching row wins, so the weight-break row of tdDevolucao must stand before the rows
// that split by partial and integral. tdRefaturamento has no weight-break row and is split by
// partial and integral even then.
const std::vector<TPresetInstrucao>& PresetsInstrucao()
{
    static const std::vector<TPresetInstrucao> presets = {
        {Tipos({tdClassificacao}), -1, -1, "CLASSIFICACAO_SEM_ENVIO"},
        {Tipos({tdDevolucao}), 1, -1, "CLASSIFICACAO_SEM_ENVIO"},
        {Tipos({tdDevolucao, tdRefaturamento}), -1, orParcial, "CODIGO_INSTRUCAO_PARCIAL"},
        {Tipos({tdDevolucao, tdRefaturamento}), -1, orIntegral, "CODIGO_INSTRUCAO_INTEGRAL"},
        {Tipos({tdBonificacao, tdRetornoBonificacao}), -1, -1, "CODIGO_BONIFICACAO"},
        {Tipos({tdDevolucaoAbatimentoOutraVenda}), -1, -1, "DEVOLUCAO_OUTRA_VENDA_S_ENVIO"},
    };
    return presets;
}

// Used for the instruction of page 2. Types other than these two match no row, and the instruction
// screen then opens without a preset code.
const std::vector<TPresetInstrucao>& PresetsInstrucaoIntegral()
{
    static const std::vector<TPresetInstrucao> presets = {
        {Tipos({tdDevolucao, tdRefaturamento}), -1, orParcial, "CODIGO_INSTRUCAO_PARCIAL"},
        {Tipos({tdDevolucao, tdRefaturamento}), -1, orIntegral, "CODIGO_INSTRUCAO_INTEGRAL"},
    };
    return presets;
}

// Gives the buttons that the payable-title step has to switch, by the place it was started from.
// Escolha leaves the switch and reaches the final return, so every path returns a static object
// and the reference stays valid.
const TEstadoTituloPagar& EstadoTituloPagar(TOrigemTituloPagar origem)
{
    static const TEstadoTituloPagar atualizacao{"SpeedButton2", true, "SpeedButton1", "SpeedButton25", false, true};
    static const TEstadoTituloPagar pagina9{"SpeedButton34", false, "SpeedButton35", "SpeedButton25", false, true};
    static const TEstadoTituloPagar escolha{"SpeedButton42", true, "SpeedButton43", "SpeedButton44", true, false};
    switch (origem) {
    case TOrigemTituloPagar::Atualizacao: return atualizacao;
    case TOrigemTituloPagar::Pagina9: return pagina9;
    case TOrigemTituloPagar::Escolha: break;
    }
    return escolha;
}

// Returns the parameter column that holds the preset instruction code, or null when no row fits.
// With tdDevolucao, no weight break and orIntegral, the weight-break row is passed over because 1
// differs from 0, the orParcial row because of the integral value, and CODIGO_INSTRUCAO_INTEGRAL
// is returned. The type is used as a bit position, so it must be from 0 to 31.
const char* ColunaInstrucao(const std::vector<TPresetInstrucao>& presets, int tipo, bool quebraPeso, int integral)
{
    for (const TPresetInstrucao& p : presets) {
        if (!(p.tipos & (1u << tipo))) continue;
        if (p.quebraPeso >= 0 && p.quebraPeso != int(quebraPeso)) continue;
        if (p.integral >= 0 && p.integral != integral) continue;
        return p.coluna;
    }
    return nullptr;
}

} // namespace Assistente

TF_DevolucaoMercadoriaAssistente::TF_DevolucaoMercadoriaAssistente(TComponent* owner, TContextoDevolucao& contexto)
    : TForm(owner), contexto_(contexto)
{
    Name(QStringLiteral("F_DevolucaoMercadoriaAssistente"));
    Caption(QStringLiteral("Assistente - Devolução Mercadoria"));
    Position(poScreenCenter);
    SetBounds(0, 0, 560, 330);
    // The pages come first: the code below looks buttons up by name and attaches handlers to
    // CurrencyEdit2, SpeedButton17 and SpeedButton38, which are created there.
    CriaPaginas();
    StoredProc1.Name(QStringLiteral("StoredProc1"));
    StoredProc1.StoredProcName(QStringLiteral("NORVA_VEN.PKG_DEVOLUCAO_PEDIDO.INCLUI_DEVOLUCAO"));
    // The parameters are declared by hand, and IncluiDevolucao finds them by these names. The last
    // one is the output that brings back the id of the recorded return.
    StoredProc1.Params.CreateParam(ftFloat, QStringLiteral("P_SEQUENCIAL_PEDIDO"), ptInput);
    StoredProc1.Params.CreateParam(ftFloat, QStringLiteral("P_SEQUENCIAL_NOTA_SAIDA"), ptInput);
    StoredProc1.Params.CreateParam(ftFloat, QStringLiteral("P_CODIGO_MOTIVO_DEVOLUCAO"), ptInput);
    StoredProc1.Params.CreateParam(ftString, QStringLiteral("P_TIPO_DEVOLUCAO"), ptInput);
    StoredProc1.Params.CreateParam(ftFloat, QStringLiteral("P_SEQUENCIAL_PEDIDO_ABATIMENTO"), ptInput);
    StoredProc1.Params.CreateParam(ftFloat, QStringLiteral("P_ID_DEVOLUCAO_PEDIDO"), ptOutput);
    // Finds the distribution order whose items include the returned order, with its invoice. The
    // exists clause drops orders without receivable titles, so an empty result makes the callers
    // fall back to the returned order's own data.
    Q_PedidoAgrupado.Name(QStringLiteral("Q_PedidoAgrupado"));
    Q_PedidoAgrupado.SQL.Text(QStringLiteral(
        "select /* PRG #5123 */ d.sequencial_pedido, n.sequencial_nota_saida, n.nota_saida, n.valor_total\n"
        "  from norva_ven.distribuicao_pedido d, norva_ven.item_distribuicao_pedido ip, norva_mat.nota_saida n\n"
        " where ip.id_distribuicao_pedido = d.id_distribuicao_pedido\n"
        "   and n.sequencial_pedido = d.sequencial_pedido\n"
        "   and ip.sequencial_pedido = :sequencial_pedido\n"
        "   and exists (select 1 from norva_fin.relacionamento_titulo_receber r, norva_fin.titulo_receber t\n"
        "                where r.sequencial_pedido = d.sequencial_pedido\n"
        "                  and t.sequencial_titulo_receber = r.sequencial_titulo_receber)"));
    // Repeats the conditions of SQLPesquisaAbatimento for a single order: same customer, same
    // representative and at least one title without a settlement date. The two must stay in step,
    // or the search would offer orders that this check refuses.
    Q_ValidaPedido.Name(QStringLiteral("Q_ValidaPedido"));
    Q_ValidaPedido.SQL.Text(QStringLiteral(
        "select /* PRG #5123 */ p.sequencial_pedido, p.codigo_empresa, p.sequencial_romaneio, p.data_emissao\n"
        "  from norva_ven.pedido p\n"
        " where p.codigo_cliente = :codigo_cliente\n"
        "   and p.codigo_representante = :codigo_representante\n"
        "   and p.sequencial_pedido = :sequencial_pedido\n"
        "   and exists (select 1 from norva_fin.relacionamento_titulo_receber r, norva_fin.titulo_receber t\n"
        "                where r.sequencial_pedido = p.sequencial_pedido\n"
        "                  and t.sequencial_titulo_receber = r.sequencial_titulo_receber\n"
        "                  and t.data_baixa is null)"));
    Q_Verifica_Categoria.Name(QStringLiteral("Q_Verifica_Categoria"));
    Q_Verifica_Categoria.SQL.Text(QStringLiteral(
        "select /* PRG #5123 */ c.descricao descricao_categoria, c.operacao operacao_categoria\n"
        "  from norva_ven.pedido p, norva_ven.categoria_pedido c\n"
        " where c.sequencial_categoria_pedido = p.sequencial_categoria_pedido\n"
        "   and p.sequencial_pedido = :SEQUENCIAL_PEDIDO"));
    CriaPedido();
    CurrencyEdit2->OnExit = [this](TObject* s) { CurrencyEdit2Exit(s); };
    CurrencyEdit2->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { CurrencyEdit2KeyDown(s, k, sh); };
    SpeedButton17->OnClick = [this](TObject* s) { SpeedButton17Click(s); };
    SpeedButton38->OnClick = [this](TObject* s) { SpeedButton38Click(s); };
    Botao(QStringLiteral("B_GerarPedido"))->OnClick = [this](TObject* s) { B_GerarPedidoClick(s); };
    // The instruction buttons of pages 1, 5 and 9 share one handler, which therefore switches the
    // navigation buttons of all three pages.
    for (const char* nome : {"B_Instrucao", "SpeedButton4", "SpeedButton33"})
        Botao(QString::fromLatin1(nome))->OnClick = [this](TObject* s) { B_InstrucaoClick(s); };
    Botao(QStringLiteral("SpeedButton6"))->OnClick = [this](TObject* s) { SpeedButton6Click(s); };
    Botao(QStringLiteral("B_BaixaTitulo"))->OnClick = [this](TObject* s) { B_BaixaTituloClick(s); };
    Botao(QStringLiteral("b_Pedido"))->OnClick = [this](TObject* s) { b_PedidoClick(s); };
    Botao(QStringLiteral("SpeedButton22"))->OnClick = [this](TObject* s) { SpeedButton22Click(s); };
    Botao(QStringLiteral("b_ExpManual"))->OnClick = [this](TObject* s) { b_ExpManualClick(s); };
    Botao(QStringLiteral("SpeedButton37"))->OnClick = [this](TObject* s) { SpeedButton37Click(s); };
    Botao(QStringLiteral("SpeedButton20"))->OnClick = [this](TObject* s) { SpeedButton20Click(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    // The title bar offers only the minimize button, and no other close (Esc, the window
    // system) gets past the wizard: every way out sets the context's Concluido.
    Widget()->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
    // The flag is false from FormShow on and becomes true in Desfaz and Conclui just before they
    // call Close, so a close coming from elsewhere is refused.
    OnCloseQuery = [this](TObject*, bool& podeFechar) { podeFechar = saidaPeloAssistente_; };
    F_DevolucaoMercadoriaAssistente = this;
    // The receivable-title window asks the running wizard whether its title is a return's.
    TF_Titulo_Receber_Novo_Detalhe::LeTituloDevolucao = [] {
        // The callback captures nothing and tests the slot at each call. It stays installed after
        // the wizard is gone and then answers false, because the destructor has cleared the slot.
        return F_DevolucaoMercadoriaAssistente && F_DevolucaoMercadoriaAssistente->titulo_devolucao;
    };
    DoCreate();
}

TF_DevolucaoMercadoriaAssistente::~TF_DevolucaoMercadoriaAssistente()
{
    BeforeDestruction();
    // The slot is cleared only while it still points to this window, so destroying an older wizard
    // does not unregister a newer one.
    if (F_DevolucaoMercadoriaAssistente.get() == this) F_DevolucaoMercadoriaAssistente = nullptr;
}

// The tables refer to buttons by name, so a misspelt name shows up here as an exception that
// carries the name instead of as a null pointer.
TSpeedButton* TF_DevolucaoMercadoriaAssistente::Botao(const QString& nome) const
{
    const auto it = botoes_.find(nome);
    if (it == botoes_.end()) throw Exception(QStringLiteral("O assistente não tem o botão %1.").arg(nome));
    return it->second;
}

// Builds every page from the table: text, step buttons, cancel, optional back and advance. It then
// adds the controls that only pages 6, 10 and 11 have. The buttons are entered in botoes_, through
// which the rest of the wizard reaches most of them.
void TF_DevolucaoMercadoriaAssistente::CriaPaginas()
{
    Notebook1 = new TNotebook(this);
    Notebook1->Name(QStringLiteral("Notebook1"));
    Notebook1->Parent(this);
    Notebook1->Align(alClient);
    auto botao = [this](TWinControl* pai, const char* nome, const QString& legenda, int x, int y, int w) {
        auto* b = new TSpeedButton(this);
        b->Name(QString::fromLatin1(nome));
        b->Parent(pai);
        b->Caption(legenda);
        b->SetBounds(x, y, w, 25);
        // A second button with the same name would replace this entry, and the rules would then
        // switch the wrong one.
        botoes_[b->Name()] = b;
        return b;
    };
    // The pages' code fields: whole numbers shown as such.
    auto numero = [this](TWinControl* pai, const char* nome) {
        auto* e = new TCurrencyEdit(this);
        e->Name(QString::fromLatin1(nome));
        e->Parent(pai);
        e->SetBounds(280, 40, 90, 21);
        e->DecimalPlaces(0);
        e->DisplayFormat(QStringLiteral("0"));
        return e;
    };
    for (const Assistente::TPagina& p : Assistente::PaginasAssistente()) {
        TPage* pagina = Notebook1->AddPage(QString::number(p.pagina));
        auto* texto = new TLabel(this);
        texto->Parent(pagina);
        texto->WordWrap(true);
        texto->SetBounds(8, 8, 260, 120);
        texto->Caption(QString::fromUtf8(p.texto));
        // Step buttons are stacked 32 pixels apart. On page 8, SpeedButton22 stands at 16 and
        // b_ExpManual at 48.
        int y = 16;
        for (const Assistente::TBotaoPasso& s : p.passos) {
            botao(pagina, s.nome, QString::fromUtf8(s.legenda), 280, y, 260);
            y += 32;
        }
        auto* cancela = botao(pagina, p.cancela, QStringLiteral("&Cancelar"), 200, 260, 100);
        // The page description is captured by copy because the handler runs long after the loop.
        // Page 6 cancels without a question; the other pages ask for confirmation first.
        cancela->OnClick = [this, p](TObject* s) {
            if (p.pagina == 6) SpeedButton13Click(s);
            else SpeedButton25Click(s);
        };
        // Each navigation button runs its own handler.
        auto liga = [this](TSpeedButton* b) {
            // A button without an entry in the handler map goes straight to Navega, so a page
            // added to the table can navigate without a handler of its own.
            const auto it = ManipuladoresNavegacao().find(b->Name());
            if (it == ManipuladoresNavegacao().end()) {
                b->OnClick = [this, b](TObject*) { Navega(b); };
                return;
            }
            const TManipulador h = it->second;
            b->OnClick = [this, h](TObject* s) { (this->*h)(s); };
        };
        // The back button is created only when the row names one, which spares page 6 a button
        // with a null name.
        if (p.volta) liga(botao(pagina, p.volta, QStringLiteral("< &Voltar"), 310, 260, 100));
        liga(botao(pagina, p.avanca, QString::fromUtf8(p.legendaAvanca), 420, 260, 110));
        if (p.pagina == 6) {
            CurrencyEdit1 = numero(pagina, "CurrencyEdit1");
            CurrencyEdit1->OnExit = [this](TObject* s) { CurrencyEdit1Exit(s); };
            CurrencyEdit1->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { CurrencyEdit1KeyDown(s, k, sh); };
            SpeedButton17 = botao(pagina, "SpeedButton17", QStringLiteral("..."), 372, 40, 23);
            SpeedButton21 = botao(pagina, "SpeedButton21", QStringLiteral("+"), 398, 40, 23);
            SpeedButton21->OnClick = [this](TObject* s) { SpeedButton21Click(s); };
            Label16 = new TLabel(this);
            Label16->Name(QStringLiteral("Label16"));
            Label16->Parent(pagina);
            Label16->SetBounds(280, 70, 260, 17);
            Label16->Caption(QStringLiteral("-"));
        } else if (p.pagina == 10) {
            CurrencyEdit2 = numero(pagina, "CurrencyEdit2");
            // The number cannot be typed here; it comes from the search behind SpeedButton38,
            // which then runs the exit check itself.
            CurrencyEdit2->ReadOnly(true);
            SpeedButton38 = botao(pagina, "SpeedButton38", QStringLiteral("..."), 372, 40, 23);
        } else if (p.pagina == 11) {
            cxRadioGroup1 = new TRadioGroup(this);
            cxRadioGroup1->Name(QStringLiteral("cxRadioGroup1"));
            cxRadioGroup1->Parent(pagina);
            cxRadioGroup1->SetBounds(280, 16, 200, 70);
            // The rules compare the item index: 0 leads to the instruction page and 1 to the
            // payable title. The two items must keep this order.
            cxRadioGroup1->Items().Add(QStringLiteral("Instrução"));
            cxRadioGroup1->Items().Add(QStringLiteral("Título a Pagar"));
            cxRadioGroup1->ItemIndex(0);
        }
    }
}

// Resets the wizard's state each time the window is shown and picks the first page. tdInstrucoes
// starts on page 5, with no way back and finishing blocked until the instruction screen has been
// opened. Other types start on page 6, where advancing waits for a reason code.
void TF_DevolucaoMercadoriaAssistente::FormShow(TObject*)
{
    saidaPeloAssistente_ = false;
    sequencial_pedido_abatimento = 0;
    atualiza_item = false;
    if (contexto_.TipoDevolucao() == tdInstrucoes) {
        Notebook1->PageIndex(5);
        Botao(QStringLiteral("SpeedButton11"))->Enabled(false);
        Botao(QStringLiteral("SpeedButton8"))->Caption(QStringLiteral("&Concluir"));
        Botao(QStringLiteral("SpeedButton8"))->Enabled(false);
    } else {
        Notebook1->PageIndex(6);
        Botao(QStringLiteral("SpeedButton14"))->Enabled(false);
    }
    // Off at the start; the rules that lead from the reason or the deduction order to page 0
    // switch it on again.
    Botao(QStringLiteral("SpeedButton1"))->Enabled(false);
    contexto_.AssistenteAtivo = 1;
}

// Compares the name with the advance button of each page. It keeps Navega from finishing the
// wizard through a back button, whatever its caption says.
bool TF_DevolucaoMercadoriaAssistente::EhAvanco(const TSpeedButton* botao) const
{
    for (const Assistente::TPagina& p : Assistente::PaginasAssistente())
        if (botao->Name() == QLatin1String(p.avanca)) return true;
    return false;
}

// Decides what a navigation click does. An advance button captioned "&Concluir" finishes at once,
// before any rule is looked at; otherwise the first row that fits the button, type, integral value
// and radio choice is used.
void TF_DevolucaoMercadoriaAssistente::Navega(TSpeedButton* botao)
{
    if (EhAvanco(botao) && botao->Caption() == QLatin1String("&Concluir")) {
        // Only SpeedButton42, the advance button of page 11, also resets the context's
        // AssistenteAtivo when it finishes.
        Conclui(botao->Name() == QLatin1String("SpeedButton42"));
        return;
    }
    const int tipo = contexto_.TipoDevolucao();
    // Example: SpeedButton2 with type 1 passes over the row for types 0 and 3, matches the next
    // one and goes to page 4, whose advance button gets the caption for moving on.
    for (const Assistente::TRegra& r : Assistente::RegrasNavegacao()) {
        if (botao->Name() != QLatin1String(r.botao) || !(r.tipos & (1u << tipo))) continue;
        if (r.integral >= 0 && r.integral != contexto_.Integral()) continue;
        if (r.escolha >= 0 && r.escolha != cxRadioGroup1->ItemIndex()) continue;
        // A row marked kPasso has no target page. It must not reach AplicaRegra, which would use
        // the marker as a page index.
        if (r.pagina == Assistente::kPasso) ExecutaPasso(r.passo);
        else AplicaRegra(r);
        return;
    }
}

// Returns the clicked button when the sender is one of the wizard's registered buttons, and
// otherwise the button with the given name. SpeedButton5Click needs this: it also serves
// SpeedButton11 and SpeedButton35, and the rules tell them apart by the sender's name.
TSpeedButton* TF_DevolucaoMercadoriaAssistente::BotaoNavegacao(TObject* Sender, const char* nome) const
{
    if (auto* b = dynamic_cast<TSpeedButton*>(Sender)) {
        const auto it = botoes_.find(b->Name());
        if (it != botoes_.end() && it->second == b) return b;
    }
    return Botao(QString::fromLatin1(nome));
}

// Maps button names to member functions, which CriaPaginas attaches while it builds the pages.
// SpeedButton11 and SpeedButton35 are deliberately entered with the handler of SpeedButton5, as
// they are its counterparts on pages 5 and 9.
const std::map<QString, TF_DevolucaoMercadoriaAssistente::TManipulador>& TF_DevolucaoMercadoriaAssistente::ManipuladoresNavegacao()
{
    using T = TF_DevolucaoMercadoriaAssistente;
    static const std::map<QString, TManipulador> m = {
        {QStringLiteral("SpeedButton1"), &T::SpeedButton1Click},   {QStringLiteral("SpeedButton2"), &T::SpeedButton2Click},
        {QStringLiteral("SpeedButton3"), &T::SpeedButton3Click},   {QStringLiteral("SpeedButton5"), &T::SpeedButton5Click},
        {QStringLiteral("SpeedButton11"), &T::SpeedButton5Click},  {QStringLiteral("SpeedButton35"), &T::SpeedButton5Click},
        {QStringLiteral("SpeedButton7"), &T::SpeedButton7Click},   {QStringLiteral("SpeedButton8"), &T::SpeedButton8Click},
        {QStringLiteral("SpeedButton9"), &T::SpeedButton9Click},   {QStringLiteral("SpeedButton10"), &T::SpeedButton10Click},
        {QStringLiteral("SpeedButton12"), &T::SpeedButton12Click}, {QStringLiteral("SpeedButton14"), &T::SpeedButton14Click},
        {QStringLiteral("SpeedButton15"), &T::SpeedButton15Click}, {QStringLiteral("SpeedButton16"), &T::SpeedButton16Click},
        {QStringLiteral("SpeedButton18"), &T::SpeedButton18Click}, {QStringLiteral("SpeedButton19"), &T::SpeedButton19Click},
        {QStringLiteral("SpeedButton23"), &T::SpeedButton23Click}, {QStringLiteral("SpeedButton24"), &T::SpeedButton24Click},
        {QStringLiteral("SpeedButton34"), &T::SpeedButton34Click}, {QStringLiteral("SpeedButton39"), &T::SpeedButton39Click},
        {QStringLiteral("SpeedButton40"), &T::SpeedButton40Click}, {QStringLiteral("SpeedButton42"), &T::SpeedButton42Click},
        {QStringLiteral("SpeedButton43"), &T::SpeedButton43Click},
    };
    return m;
}

// In this group of handlers the name is only the fallback for a sender that is not a registered
// button; the decision is made in Navega.
void TF_DevolucaoMercadoriaAssistente::SpeedButton1Click(TObject* s) { Navega(BotaoNavegacao(s, "SpeedButton1")); }
void TF_DevolucaoMercadoriaAssistente::SpeedButton2Click(TObject* s) { Navega(BotaoNavegacao(s, "SpeedButton2")); }
void TF_DevolucaoMercadoriaAssistente::SpeedButton3Click(TObject* s) { Navega(BotaoNavegacao(s, "SpeedButton3")); }
void TF_DevolucaoMercadoriaAssistente::SpeedButton5Click(TObject* s) { Navega(BotaoNavegacao(s, "SpeedButton5")); }
void TF_DevolucaoMercadoriaAssistente::SpeedButton7Click(TObject* s) { Navega(BotaoNavegacao(s, "SpeedButton7")); }
void TF_DevolucaoMercadoriaAssistente::SpeedButton8Click(TObject* s) { Navega(BotaoNavegacao(s, "SpeedButton8")); }
void TF_DevolucaoMercadoriaAssistente::SpeedButton9Click(TObject* s) { Navega(BotaoNavegacao(s, "SpeedButton9")); }
void TF_DevolucaoMercadoriaAssistente::SpeedButton10Click(TObject* s) { Navega(BotaoNavegacao(s, "SpeedButton10")); }
void TF_DevolucaoMercadoriaAssistente::SpeedButton12Click(TObject* s) { Navega(BotaoNavegacao(s, "SpeedButton12")); }
void TF_DevolucaoMercadoriaAssistente::SpeedButton14Click(TObject* s) { Navega(BotaoNavegacao(s, "SpeedButton14")); }
void TF_DevolucaoMercadoriaAssistente::SpeedButton15Click(TObject* s) { Navega(BotaoNavegacao(s, "SpeedButton15")); }
void TF_DevolucaoMercadoriaAssistente::SpeedButton16Click(TObject* s) { Navega(BotaoNavegacao(s, "SpeedButton16")); }
void TF_DevolucaoMercadoriaAssistente::SpeedButton18Click(TObject* s) { Navega(BotaoNavegacao(s, "SpeedButton18")); }
void TF_DevolucaoMercadoriaAssistente::SpeedButton19Click(TObject* s) { Navega(BotaoNavegacao(s, "SpeedButton19")); }
void TF_DevolucaoMercadoriaAssistente::SpeedButton23Click(TObject* s) { Navega(BotaoNavegacao(s, "SpeedButton23")); }
void TF_DevolucaoMercadoriaAssistente::SpeedButton24Click(TObject* s) { Navega(BotaoNavegacao(s, "SpeedButton24")); }
void TF_DevolucaoMercadoriaAssistente::SpeedButton34Click(TObject* s) { Navega(BotaoNavegacao(s, "SpeedButton34")); }
void TF_DevolucaoMercadoriaAssistente::SpeedButton39Click(TObject* s) { Navega(BotaoNavegacao(s, "SpeedButton39")); }
void TF_DevolucaoMercadoriaAssistente::SpeedButton40Click(TObject* s) { Navega(BotaoNavegacao(s, "SpeedButton40")); }
void TF_DevolucaoMercadoriaAssistente::SpeedButton42Click(TObject* s) { Navega(BotaoNavegacao(s, "SpeedButton42")); }
void TF_DevolucaoMercadoriaAssistente::SpeedButton43Click(TObject* s) { Navega(BotaoNavegacao(s, "SpeedButton43")); }

// Prepares the target page and then shows it, so the user does not see the buttons change. The
// states belong to the target page, not to the page being left. A page number outside the table
// makes at() throw.
void TF_DevolucaoMercadoriaAssistente::AplicaRegra(const Assistente::TRegra& r)
{
    const Assistente::TPagina& p = Assistente::PaginasAssistente().at(static_cast<size_t>(r.pagina));
    // Mantem leaves the button as earlier steps set it, which lets a finished step stay blocked
    // when the user returns to its page.
    auto aplica = [](TSpeedButton* b, Assistente::TEstado e) {
        if (b && e != Assistente::Mantem) b->Enabled(e == Assistente::Liga);
    };
    if (p.volta) aplica(Botao(QString::fromLatin1(p.volta)), r.volta);
    TSpeedButton* avanca = Botao(QString::fromLatin1(p.avanca));
    aplica(avanca, r.avanca);
    // Without a caption in the rule the button keeps its current one, including one set on an
    // earlier visit. Since the caption decides whether the next click finishes, a rule that needs
    // a certain outcome has to name it.
    if (r.legendaAvanca) avanca->Caption(QString::fromUtf8(r.legendaAvanca));
    aplica(Botao(QString::fromLatin1(p.cancela)), r.cancela);
    for (const Assistente::TBotaoPasso& s : p.passos) aplica(Botao(QString::fromLatin1(s.nome)), r.passos);
    // Manual export is offered only under the billing method METODO_E; the setting is looked up
    // each time the page is entered.
    if (r.pagina == 8) Botao(QStringLiteral("b_ExpManual"))->Visible(LeConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).ToString() == QLatin1String("METODO_E"));
    Notebook1->PageIndex(r.pagina);
}

// These steps choose the next page or the button states themselves, so no rule is applied after
// them.
void TF_DevolucaoMercadoriaAssistente::ExecutaPasso(Assistente::TPasso passo)
{
    switch (passo) {
    case Assistente::psCategoriaBonificacao: VerificaCategoriaBonificacao(); break;
    case Assistente::psTituloPagarAtualizacao: TituloPagarDaDevolucao(Assistente::TOrigemTituloPagar::Atualizacao); break;
    case Assistente::psTituloPagarEscolha: TituloPagarDaDevolucao(Assistente::TOrigemTituloPagar::Escolha); break;
    case Assistente::psNenhum: break;
    }
}

// A bonus return on an order of a bonus category has nothing left to do; any other
// goes through the instruction to the receivable title.
void TF_DevolucaoMercadoriaAssistente::VerificaCategoriaBonificacao()
{
    // The query may still be open from an earlier click, so it is closed before the parameter is
    // set.
    Q_Verifica_Categoria.Close();
    Q_Verifica_Categoria.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(contexto_.SequencialPedido());
    Q_Verifica_Categoria.Open();
    if (!Q_Verifica_Categoria.IsEmpty() && TextoCampo(Q_Verifica_Categoria, QStringLiteral("OPERACAO_CATEGORIA")) == QLatin1String("B")) {
        Conclui(false);
        return;
    }
    Botao(QStringLiteral("SpeedButton5"))->Enabled(true);
    // Page 1 is created with the finishing caption on this button. Replacing it makes the next
    // click follow the rule to page 7, where the receivable title is entered, instead of ending
    // the wizard. The button stays off until B_InstrucaoClick enables it.
    TSpeedButton* avanca = Botao(QStringLiteral("SpeedButton3"));
    avanca->Caption(QStringLiteral("&Avançar"));
    avanca->Enabled(false);
    Notebook1->PageIndex(1);
}

// A code other than zero shows its description, or an empty label when the lookup finds none, and
// opens the way forward. Zero brings a message and puts the focus back into the field.
void TF_DevolucaoMercadoriaAssistente::CurrencyEdit1Exit(TObject*)
{
    const double motivo = CurrencyEdit1->Value();
    if (motivo != 0) {
        const Variant d = BuscaValor(QStringLiteral("NORVA_VEN.MOTIVO_DEVOLUCAO_VENDA"), QStringLiteral("DESCRICAO"),
                                     QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA"), QString(), Variant(motivo));
        Label16->Caption(d.IsNullOrEmpty() ? QString() : d.ToString());
        Botao(QStringLiteral("SpeedButton14"))->Enabled(true);
        return;
    }
    MessageDlg(QStringLiteral("É necessário informar o motivo da Devolução! "), mtInformation, mbOK);
    if (CurrencyEdit1->CanFocus()) CurrencyEdit1->SetFocus();
}

namespace {
// The returned order's representative, whose orders may take the deduction.
double RepresentanteDoPedidoDevolvido(double pedido)
{
    const Variant r = BuscaValor(QStringLiteral("norva_ven.pedido"), QStringLiteral("codigo_representante"), QStringLiteral("sequencial_pedido"),
                                 QString(), Variant(pedido));
    // An order without a representative gives 0, so that no null value is converted to a number.
    return r.IsNullOrEmpty() ? 0 : r.ToDouble();
}
} // namespace

// The typed number reaches sequencial_pedido_abatimento only after the query has confirmed it, and
// the advance button of page 10 follows the same result. Zero or a negative value returns early
// and changes neither.
void TF_DevolucaoMercadoriaAssistente::CurrencyEdit2Exit(TObject*)
{
    const double abatimento = CurrencyEdit2->Value();
    if (abatimento <= 0) return;
    Q_ValidaPedido.Close();
    Q_ValidaPedido.ParamByName(QStringLiteral("codigo_cliente")).AsFloat(contexto_.CodigoCliente);
    Q_ValidaPedido.ParamByName(QStringLiteral("codigo_representante")).AsFloat(RepresentanteDoPedidoDevolvido(contexto_.SequencialPedido()));
    Q_ValidaPedido.ParamByName(QStringLiteral("sequencial_pedido")).AsFloat(abatimento);
    Q_ValidaPedido.Open();
    const bool valido = !Q_ValidaPedido.IsEmpty();
    if (valido) sequencial_pedido_abatimento = abatimento;
    Botao(QStringLiteral("SpeedButton39"))->Enabled(valido);
}

// Key code 114 opens the reason search; 13 runs the exit check without the field having to lose
// the focus.
void TF_DevolucaoMercadoriaAssistente::CurrencyEdit1KeyDown(TObject* Sender, Word& Key, TShiftState)
{
    if (Key == 114) SpeedButton17->Click();
    else if (Key == 13) CurrencyEdit1Exit(Sender);
}

QString TF_DevolucaoMercadoriaAssistente::SQLPesquisaMotivo()
{
    return QStringLiteral("select /* PRG #5123 */ codigo_motivo_devolucao_venda \"Código\", descricao \"Descrição\"\n"
                          "  from norva_ven.motivo_devolucao_venda");
}

// The two parameters are bound with Vincula before the search window opens. The conditions are
// those of Q_ValidaPedido without the order number.
QString TF_DevolucaoMercadoriaAssistente::SQLPesquisaAbatimento()
{
    return QStringLiteral(
        "select /* PRG #5123 */ p.sequencial_pedido \"Pedido\", p.codigo_empresa \"Empresa\", p.sequencial_romaneio \"Romaneio\",\n"
        "       p.data_emissao \"Emissão\"\n"
        "  from norva_ven.pedido p\n"
        " where p.codigo_cliente = :codigo_cliente\n"
        "   and p.codigo_representante = :codigo_representante\n"
        "   and exists (select 1 from norva_fin.relacionamento_titulo_receber r, norva_fin.titulo_receber t\n"
        "                where r.sequencial_pedido = p.sequencial_pedido\n"
        "                  and t.sequencial_titulo_receber = r.sequencial_titulo_receber\n"
        "                  and t.data_baixa is null)");
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton17Click(TObject*)
{
    if (CurrencyEdit1->CanFocus()) CurrencyEdit1->SetFocus();
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = new TF_PesquisaGlobal2(Application);
    const Variant codigo = F_PesquisaGlobal2->Open(SQLPesquisaMotivo(), 1, 2, 1, pgWordSearch);
    if (codigo.IsNullOrEmpty()) return;
    CurrencyEdit1->Value(codigo.ToDouble());
    // The exit handler is called directly, so that a code chosen in the search shows its
    // description and enables the advance button just as a typed one does.
    CurrencyEdit1Exit(CurrencyEdit1);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton38Click(TObject*)
{
    if (CurrencyEdit2->CanFocus()) CurrencyEdit2->SetFocus();
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = new TF_PesquisaGlobal2(Application);
    // Both values must be bound before Open, because the query text passed to it refers to them by
    // name.
    F_PesquisaGlobal2->Vincula(QStringLiteral("codigo_cliente"), Variant(contexto_.CodigoCliente));
    F_PesquisaGlobal2->Vincula(QStringLiteral("codigo_representante"), Variant(RepresentanteDoPedidoDevolvido(contexto_.SequencialPedido())));
    const Variant pedido = F_PesquisaGlobal2->Open(SQLPesquisaAbatimento(), 1, 1, 1, pgWordSearch);
    if (pedido.IsNullOrEmpty()) return;
    CurrencyEdit2->Value(pedido.ToDouble());
    CurrencyEdit2Exit(CurrencyEdit2);
}

void TF_DevolucaoMercadoriaAssistente::CurrencyEdit2KeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == 114) SpeedButton38->Click();
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton21Click(TObject*)
{
    // The pointer destroys the window when the handler ends, although the wizard is also named as
    // its owner. The other child windows opened from the wizard are held the same way.
    std::unique_ptr<TF_MotivoDevolucao> motivos(new TF_MotivoDevolucao(this));
    motivos->ShowModal();
}

// Asks before undoing, since later pages may follow work already done. Any answer but yes leaves
// the wizard as it was.
void TF_DevolucaoMercadoriaAssistente::SpeedButton25Click(TObject*)
{
    if (MessageDlg(QStringLiteral("Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? "), mtWarning,
                   mbYesNo) != mrYes)
        return;
    Desfaz();
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton13Click(TObject*) { Desfaz(); }

// Empties the context's list of returned items, marks the return as not concluded and closes the
// window.
void TF_DevolucaoMercadoriaAssistente::Desfaz()
{
    TQuery& itens = contexto_.ItensDevolvidos;
    if (itens.Active()) {
        // The loop ends only because each call takes a row out of the set; a removal that left the
        // row in place would never let it finish.
        itens.First();
        while (!itens.IsEmpty()) contexto_.RemoveItemDevolvido();
    }
    contexto_.Concluido = false;
    // Must be set before Close, because the close query reads it during that call.
    saidaPeloAssistente_ = true;
    Close();
}

// Marks the return as concluded and closes. AssistenteAtivo goes back to 0 only when asked for,
// and otherwise keeps the 1 given by FormShow.
void TF_DevolucaoMercadoriaAssistente::Conclui(bool encerraAssistente)
{
    contexto_.Concluido = true;
    if (encerraAssistente) contexto_.AssistenteAtivo = 0;
    saidaPeloAssistente_ = true;
    Close();
}

// One call of the package procedure for a single product of the return. AtualizaItem binds the
// parameters by these names, so both must be changed together.
QString TF_DevolucaoMercadoriaAssistente::BlocoAtualizaPedido()
{
    return QStringLiteral(
        " begin \n"
        "   norva_ven.pkg_devolucao_pedido.atualiza_pedido(:id_devolucao_pedido, :sequencial_pedido, :codigo_motivo_devolucao,\n"
        "     :sequencial_produto, :tipo_devolucao, :desconto, :quantidade_devolvida, :sequencial_pedido_abatimento); /*PRG #5123*/\n"
        " end; ");
}

void TF_DevolucaoMercadoriaAssistente::B_GerarPedidoClick(TObject*)
{
    if (MessageDlg(QStringLiteral("Confirma atualização do pedido? "), mtConfirmation, mbYesNo) == mrYes) AtualizaPedidoDevolvido();
    // Runs after a refusal too. The button stays usable until an update has succeeded, and then
    // goes off so that the same return is not recorded twice.
    Botao(QStringLiteral("B_GerarPedido"))->Enabled(!atualiza_item);
}

// The return and the items' updates run on the shared connection as they come, without
// a transaction of the wizard's: what the package wrote before an error stays written.
// Any error ends the step quietly, with the step left to be repeated.
void TF_DevolucaoMercadoriaAssistente::AtualizaPedidoDevolvido()
{
    try {
        // Set before the calls below, which send it to the database. PedidoDaInstrucao and the
        // later instruction pages read the same field.
        tipo_devolucao = Assistente::TipoDevolucaoEnviado(contexto_.TipoDevolucao(), contexto_.QuebraPeso());
        // Comes before the loop because it obtains the id that each item update passes on.
        IncluiDevolucao();
        TQuery& itens = contexto_.ItensDevolvidos;
        for (itens.First(); !itens.Eof(); itens.Next()) AtualizaItem(itens);
        MessageDlg(QStringLiteral("Processamento Concluído!"), mtInformation, mbOK);
        // From here on the step counts as done: B_GerarPedido stays off, the way back is closed
        // and the way forward opens.
        atualiza_item = true;
        Botao(QStringLiteral("SpeedButton1"))->Enabled(false);
        Botao(QStringLiteral("SpeedButton2"))->Enabled(true);
    } catch (const std::exception&) {
        // The opposite state: going forward is blocked, while the user may go back or repeat the
        // update.
        atualiza_item = false;
        Botao(QStringLiteral("SpeedButton2"))->Enabled(false);
        Botao(QStringLiteral("SpeedButton1"))->Enabled(true);
    }
}

// The invoice of the return: a distributed order's is its distribution order's, when
// that order has receivable titles.
double TF_DevolucaoMercadoriaAssistente::NotaDaDevolucao()
{
    // The test stops at the first part for an order that is not distributed, so the grouping query
    // runs only when needed. When it finds a row, it is still open for the next line to read.
    if (contexto_.PedidoDistribuido != 1 || !AbrePedidoAgrupado()) return contexto_.SequencialNotaSaida;
    return NumeroCampo(Q_PedidoAgrupado, QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
}

// The distribution order with receivable titles that contains the returned order; false
// when there is none.
bool TF_DevolucaoMercadoriaAssistente::AbrePedidoAgrupado()
{
    // The query is left open on purpose: NotaDaDevolucao reads the invoice from its row, and
    // PedidoDaInstrucao the order.
    Q_PedidoAgrupado.Close();
    Q_PedidoAgrupado.ParamByName(QStringLiteral("sequencial_pedido")).AsFloat(contexto_.SequencialPedido());
    Q_PedidoAgrupado.Open();
    return !Q_PedidoAgrupado.IsEmpty();
}

// The deduction order, or without one a NULL of number type.
void TF_DevolucaoMercadoriaAssistente::PoeAbatimento(TParam& p) const
{
    // The type is set before the value because a NULL carries none of its own. Zero in the field
    // means that no deduction order was chosen.
    p.DataType(ftFloat);
    if (sequencial_pedido_abatimento != 0) p.AsFloat(sequencial_pedido_abatimento);
    else p.Value(Variant(Null));
}

// Records the head of the return through the stored procedure. The invoice may be that of the
// distribution order, and the reason is read from the field on page 6.
void TF_DevolucaoMercadoriaAssistente::IncluiDevolucao()
{
    StoredProc1.ParamByName(QStringLiteral("P_SEQUENCIAL_PEDIDO")).AsFloat(contexto_.SequencialPedido());
    StoredProc1.ParamByName(QStringLiteral("P_SEQUENCIAL_NOTA_SAIDA")).AsFloat(NotaDaDevolucao());
    StoredProc1.ParamByName(QStringLiteral("P_CODIGO_MOTIVO_DEVOLUCAO")).AsFloat(CurrencyEdit1->Value());
    StoredProc1.ParamByName(QStringLiteral("P_TIPO_DEVOLUCAO")).AsString(tipo_devolucao);
    PoeAbatimento(StoredProc1.ParamByName(QStringLiteral("P_SEQUENCIAL_PEDIDO_ABATIMENTO")));
    StoredProc1.ExecProc();
    // The id is kept in the context, from where AtualizaItem and VinculaTituloPagar take it.
    contexto_.IdDevolucaoPedido(StoredProc1.ParamByName(QStringLiteral("P_ID_DEVOLUCAO_PEDIDO")).AsFloat());
}

// Sends the row on which the caller's loop stands, so it must not move the dataset. An error is
// not caught here; it ends the loop in AtualizaPedidoDevolvido and leaves the step open for
// another try.
void TF_DevolucaoMercadoriaAssistente::AtualizaItem(const TQuery& itens)
{
    TQuery q(kDataBase);
    q.SQL.Text(BlocoAtualizaPedido());
    q.ParamByName(QStringLiteral("id_devolucao_pedido")).AsFloat(contexto_.IdDevolucaoPedido());
    q.ParamByName(QStringLiteral("sequencial_pedido")).AsFloat(contexto_.SequencialPedido());
    q.ParamByName(QStringLiteral("codigo_motivo_devolucao")).AsFloat(CurrencyEdit1->Value());
    q.ParamByName(QStringLiteral("sequencial_produto")).AsFloat(NumeroCampo(itens, QStringLiteral("SEQUENCIAL_PRODUTO")));
    q.ParamByName(QStringLiteral("tipo_devolucao")).AsString(tipo_devolucao);
    q.ParamByName(QStringLiteral("desconto")).AsFloat(NumeroCampo(itens, QStringLiteral("DESCONTO")));
    q.ParamByName(QStringLiteral("quantidade_devolvida")).AsFloat(NumeroCampo(itens, QStringLiteral("QUANTIDADE")));
    PoeAbatimento(q.ParamByName(QStringLiteral("sequencial_pedido_abatimento")));
    q.ExecSQL();
}

// The order whose titles take the instruction: the deduction order of a return that
// deducts from another sale; a distributed order's distribution order when it has
// titles; otherwise the returned order.
double TF_DevolucaoMercadoriaAssistente::PedidoDaInstrucao()
{
    // Depends on the update step having filled tipo_devolucao. With a weight break the letter is
    // "Q", so such a return falls through to the two cases below.
    if (tipo_devolucao == QLatin1String("O")) return sequencial_pedido_abatimento;
    if (contexto_.PedidoDistribuido == 1 && AbrePedidoAgrupado()) return NumeroCampo(Q_PedidoAgrupado, QStringLiteral("SEQUENCIAL_PEDIDO"));
    return contexto_.SequencialPedido();
}

void TF_DevolucaoMercadoriaAssistente::B_InstrucaoClick(TObject*)
{
    // On page 9 the user takes either the instruction or the payable title. Starting one switches
    // the other off, as SpeedButton37Click does in the opposite direction.
    Botao(QStringLiteral("SpeedButton37"))->Enabled(false);
    // The steps go on also when the instruction screen fails; its error still reaches the user.
    const auto depois = qScopeGuard([this] {
        for (const char* nome : {"SpeedButton35", "SpeedButton5"}) Botao(QString::fromLatin1(nome))->Enabled(false);
        // SpeedButton34, SpeedButton3 and SpeedButton8 are the advance buttons of pages 9, 1 and
        // 5. All three are enabled because the handler does not look at which page called it.
        for (const char* nome : {"SpeedButton34", "SpeedButton3", "SpeedButton8"}) Botao(QString::fromLatin1(nome))->Enabled(true);
    });
    MostraInstrucao(PedidoDaInstrucao(), true, Assistente::PresetsInstrucao());
}

// Page 2 works on the returned order itself, without the deduction or distribution order that
// PedidoDaInstrucao may choose, and leaves the company, period and select-all controls as they
// are.
void TF_DevolucaoMercadoriaAssistente::SpeedButton6Click(TObject*)
{
    Botao(QStringLiteral("SpeedButton37"))->Enabled(false);
    const auto depois = qScopeGuard([this] {
        Botao(QStringLiteral("SpeedButton9"))->Enabled(false);
        Botao(QStringLiteral("SpeedButton7"))->Enabled(true);
    });
    MostraInstrucao(contexto_.SequencialPedido(), false, Assistente::PresetsInstrucaoIntegral());
}

// The instruction screen in return mode on the open titles of `pedido`: the user works
// only on the listed titles (with `travaTudo` also without the company, the period and
// the selection of all), the instruction preset from the finance parameters.
void TF_DevolucaoMercadoriaAssistente::MostraInstrucao(double pedido, bool travaTudo,
                                                        const std::vector<Assistente::TPresetInstrucao>& presets)
{
    std::unique_ptr<TF_Instrucao_Titulo> tela(new TF_Instrucao_Titulo(this));
    // The screen is also published in its global slot before it is used, since other code may
    // reach it by that name.
    F_Instrucao_Titulo = tela.get();
    tela->devolucao = true;
    tela->dadosDevolucao = &contexto_;
    TQuery& titulos = tela->Q_Titulo;
    // The query is closed before its text is replaced by the one that lists the titles of an
    // order. The search controls are disabled below so that the user cannot load a different list.
    titulos.Close();
    titulos.SQL.Text(TContextoDevolucao::TitulosPedido());
    titulos.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(pedido);
    titulos.Open();
    for (TControl* c : {static_cast<TControl*>(tela->cbCampo), static_cast<TControl*>(tela->cbOperador),
                        static_cast<TControl*>(tela->B_Pesquisa)})
        c->Enabled(false);
    if (travaTudo)
        for (TControl* c : {static_cast<TControl*>(tela->ckPeriodo), static_cast<TControl*>(tela->cbEmpresa),
                            static_cast<TControl*>(tela->b_selecionar)})
            c->Enabled(false);
    // A null column means that no preset fits the type; the code field is then left as the screen
    // opened it.
    const char* coluna = Assistente::ColunaInstrucao(presets, contexto_.TipoDevolucao(), contexto_.QuebraPeso(), contexto_.Integral());
    // A company without finance parameters has no code to preset.
    const TQuery& parametros = contexto_.ParametrosFinanceiros;
    // The column is read only when a name was found and the parameters are open and not empty; in
    // every other case the result is a null Variant, which the test below skips.
    const Variant codigo = coluna && parametros.Active() && !parametros.IsEmpty() ? parametros.FieldValues(QString::fromLatin1(coluna))
                                                                                   : Variant(Null);
    if (!codigo.IsNullOrEmpty()) {
        // Filling the code from here is followed by an explicit lookup of its description, so that
        // the label matches the code when the screen appears.
        tela->edInstrucao->Text(codigo.ToString());
        const Variant descricao = BuscaValor(QStringLiteral("NORVA_FIN.INSTRUCAO_COBRANCA"), QStringLiteral("DESCRICAO"),
                                             QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"), QString(), codigo);
        tela->lbInstrucao->Caption(descricao.IsNullOrEmpty() ? QString() : descricao.ToString());
    }
    tela->ShowModal();
    tela->devolucao = false;
}

void TF_DevolucaoMercadoriaAssistente::B_BaixaTituloClick(TObject*)
{
    // Declared before the window is created, so the way forward opens and the way back closes even
    // if the settlement screen throws.
    const auto depois = qScopeGuard([this] {
        Botao(QStringLiteral("SpeedButton12"))->Enabled(false);
        Botao(QStringLiteral("SpeedButton10"))->Enabled(true);
    });
    std::unique_ptr<TF_Recebimento_Titulo> tela(new TF_Recebimento_Titulo(this));
    F_Recebimento_Titulo = tela.get();
    const int tipo = contexto_.TipoDevolucao();
    // True only when the type is tdDevolucao or tdRefaturamento and the whole order is returned; a
    // partial return of either type gives false.
    tela->devolucao_integral = (tipo == tdDevolucao || tipo == tdRefaturamento) && contexto_.Integral() == orIntegral;
    // The settlement screen gets the text of the titles query, not the dataset, so it opens a
    // query of its own.
    tela->sql_titulos_devolucao = contexto_.TitulosLiquidacao.SQL.Text();
    const Variant nome = BuscaValor(QStringLiteral("NORVA_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_CLIENTE"), QString(),
                                    Variant(contexto_.CodigoCliente));
    // Called after the two fields above are filled and before the window is shown.
    tela->PreparaDevolucao(contexto_.CodigoCliente, nome.IsNullOrEmpty() ? QString() : nome.ToString());
    tela->ShowModal();
    tela->devolucao = false;
}

// Starts the keying of a new order with the returned order as its source. Whatever the outcome,
// the guard moves the wizard on to the export page's button and closes the way back.
void TF_DevolucaoMercadoriaAssistente::b_PedidoClick(TObject*)
{
    const auto depois = qScopeGuard([this] {
        Botao(QStringLiteral("SpeedButton16"))->Enabled(false);
        Botao(QStringLiteral("SpeedButton15"))->Enabled(true);
    });
    // Reloaded at each click, so that the keying starts from the current data of the returned
    // order.
    Q_Pedido.Close();
    Q_Pedido.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(contexto_.SequencialPedido());
    Q_Pedido.Open();
    // Storing the new order puts it under key 0; closing the keying puts that key's
    // orders on a new load list.
    LimpaClausulaIn(0);
    std::unique_ptr<TF_DevolucaoDigitacaoPedido> digitacao(new TF_DevolucaoDigitacaoPedido(this));
    F_DevolucaoDigitacaoPedido = digitacao.get();
    digitacao->NovoRegistro(Q_Pedido);
}

// Moves the shipped boxes from the returned order to the newly generated one, whose number is in
// the member pedido. An integral re-billing is exported in one go after a confirmation; any other
// return opens the screen for the user to choose.
void TF_DevolucaoMercadoriaAssistente::SpeedButton22Click(TObject*)
{
    const double origem = contexto_.SequencialPedido();
    if (contexto_.TipoDevolucao() == tdRefaturamento && contexto_.Integral() == orIntegral) {
        // Any answer but yes returns before a window is created, so nothing is moved and the
        // button can be pressed again.
        if (MessageDlg(QStringLiteral("Deseja exportar todas as caixas do pedido origem (") + FloatToStr(origem) +
                           QStringLiteral(") para o pedido destino (") + FloatToStr(pedido) + QStringLiteral(") gerado?"),
                       mtConfirmation, mbYesNo) != mrYes)
            return;
        std::unique_ptr<TF_ExportacaoProdutosExpedidos> tela(new TF_ExportacaoProdutosExpedidos(this));
        F_ExportacaoProdutosExpedidos = tela.get();
        // Set before the order fields are filled, so that the exit handlers called below already
        // run in return mode.
        tela->executandoDevolucao = true;
        tela->nedtPedOrigem->Text(FloatToStr(origem));
        tela->nedtPedOrigemExit(tela->nedtPedOrigem);
        tela->nedtPedDestino->Text(FloatToStr(pedido));
        tela->nedtPedDestinoExit(tela->nedtPedDestino);
        // The order exits only look the two orders up; the boxes are listed by the
        // product exits (code 0: every product). Without them ">>" finds no box and
        // refuses, so the integral export would never move anything.
        tela->Edt_ItemOrigemExit(tela->Edt_ItemOrigem);
        tela->Edt_ItemDestinoExit(tela->Edt_ItemDestino);
        // The window is shown and hidden at once instead of being run modally, since the next line
        // presses the "move all" button for the user.
        tela->Show();
        tela->Hide();
        tela->btnOrigemDestinoTodosClick(tela->btnOrigemDestinoTodos);
        return;
    }
    std::unique_ptr<TF_ExportacaoProdutosExpedidos> tela(new TF_ExportacaoProdutosExpedidos(this));
    F_ExportacaoProdutosExpedidos = tela.get();
    tela->executandoDevolucao = true;
    // Here only the two numbers are filled in; looking up the orders and picking the boxes is left
    // to the user.
    tela->nedtPedOrigem->Text(FloatToStr(origem));
    tela->nedtPedDestino->Text(FloatToStr(pedido));
    tela->ShowModal();
}

// No order number is passed on: the manual window finds its order under key 0, where the keying of
// the new order has put it.
void TF_DevolucaoMercadoriaAssistente::b_ExpManualClick(TObject*)
{
    std::unique_ptr<TF_DevolucaoExportacaoProdutosManual> tela(new TF_DevolucaoExportacaoProdutosManual(this));
    F_DevolucaoExportacaoProdutosManual = tela.get();
    tela->ShowModal();
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton37Click(TObject*)
{
    // Counterpart of the line in B_InstrucaoClick that switches SpeedButton37 off: once the
    // payable title is started, the instruction of page 9 is no longer offered.
    Botao(QStringLiteral("SpeedButton33"))->Enabled(false);
    TituloPagarDaDevolucao(Assistente::TOrigemTituloPagar::Pagina9);
}

// A payable title with the customer as creditor for the value of the return, linked to
// the recorded return once saved. Without a saved and linked title the step can be
// repeated.
void TF_DevolucaoMercadoriaAssistente::TituloPagarDaDevolucao(Assistente::TOrigemTituloPagar origem)
{
    // Declared before the guard, which holds it by reference. Locals are destroyed in reverse
    // order, so the guard still reads its final value on a normal return, an early return or an
    // exception.
    bool vinculado = false;
    const auto depois = qScopeGuard([this, origem, &vinculado] { EstadoTituloPagar(origem, vinculado); });
    {
        // The inner block destroys the title window before the link is written.
        std::unique_ptr<TF_Titulo_Pagar> titulos(new TF_Titulo_Pagar(this));
        F_Titulo_Pagar = titulos.get();
        // Zeroed first, so that an exception in the call below cannot leave the number of an
        // earlier title behind.
        gerou_titulo = 0;
        gerou_titulo = ChamadaTituloPagar::TituloDevolucao(*titulos, contexto_.CodigoEmpresa, contexto_.CodigoFornecedor,
                                                           contexto_.ValorDevolucao);
    }
    if (gerou_titulo == 0) return;
    VinculaTituloPagar(gerou_titulo);
    // Reached only when the insert did not throw. A title that was saved but could not be linked
    // therefore counts as not linked, and the step stays open.
    vinculado = true;
}

// Joins a return to a payable title; the key of the new row comes from the sequence.
QString TF_DevolucaoMercadoriaAssistente::SQLVinculaTituloPagar()
{
    return QStringLiteral(
        "insert into norva_ven.devolucao_pedido_pagar /* PRG #5123 */ (id_devolucao_pedido_pagar, id_devolucao_pedido, sequencial_titulo_pagar)\n"
        "values (norva_ven.sq_devolucao_pedido_pagar.nextval, :id_devolucao_pedido, :sequencial_titulo_pagar)");
}

// Needs the id that IncluiDevolucao stored in the context, so the update step must have run. An
// exception goes up to TituloPagarDaDevolucao, whose guard then sets the retry state.
void TF_DevolucaoMercadoriaAssistente::VinculaTituloPagar(double titulo)
{
    TQuery q(kDataBase);
    q.SQL.Text(SQLVinculaTituloPagar());
    q.ParamByName(QStringLiteral("id_devolucao_pedido")).AsFloat(contexto_.IdDevolucaoPedido());
    q.ParamByName(QStringLiteral("sequencial_titulo_pagar")).AsFloat(titulo);
    ExecSQLOwnTransaction(q);
}

// The update step stays usable only until it has succeeded once, also in the retry state.
void TF_DevolucaoMercadoriaAssistente::EstadoTituloPagar(Assistente::TOrigemTituloPagar origem, bool vinculado)
{
    const Assistente::TEstadoTituloPagar& e = Assistente::EstadoTituloPagar(origem);
    TSpeedButton* avanca = Botao(QString::fromLatin1(e.avanca));
    avanca->Enabled(true);
    // The caption decides what the next click does. With "&Concluir" Navega finishes; with
    // "&Avançar" it finds the rule again and opens the payable title once more. Page 9 keeps its
    // caption because it has a button of its own for the title.
    if (e.mudaLegenda) avanca->Caption(vinculado ? QStringLiteral("&Concluir") : QStringLiteral("&Avançar"));
    // Going back is possible only while no title is linked. Cancelling follows the same rule,
    // except where the state for the origin keeps it available afterwards, as for Escolha.
    Botao(QString::fromLatin1(e.volta))->Enabled(!vinculado);
    Botao(QString::fromLatin1(e.cancela))->Enabled(!vinculado || e.cancelaConcluido);
    if (e.mexeAtualiza) Botao(QStringLiteral("B_GerarPedido"))->Enabled(!vinculado && !atualiza_item);
}

// Uses the list of receivable titles without showing it: its queries are opened by hand and its
// "new" button is pressed from here, so the user goes straight to entering a title.
void TF_DevolucaoMercadoriaAssistente::SpeedButton20Click(TObject*)
{
    std::unique_ptr<TF_Titulo_Receber_Novo> lista(new TF_Titulo_Receber_Novo(this));
    F_Titulo_Receber_Novo = lista.get();
    lista->Q_Empresa.Close();
    lista->Q_Empresa.Open();
    TQuery& t = lista->Q_Titulo_Receber;
    t.Close();
    // The company query must be open before this line, which takes the company from its current
    // row.
    t.ParamByName(QStringLiteral("empresa")).AsFloat(NumeroCampo(lista->Q_Empresa, QStringLiteral("CODIGO_EMPRESA")));
    t.ParamByName(QStringLiteral("Chave")).AsFloat(0);
    // Open, settled and overdue titles are all let through, so the list does not filter by
    // situation.
    for (const char* p : {"aberto", "liquidado", "vencido"}) t.ParamByName(QString::fromLatin1(p)).AsString(QStringLiteral("S"));
    t.Open();
    // Has to be set before the click, because the receivable-title window asks the wizard through
    // LeTituloDevolucao whether its title belongs to a return.
    titulo_devolucao = true;
    lista->B_Novo->Click();
    // Reached once the click has returned without an error. SpeedButton18 carries the finishing
    // caption, so the next press ends the wizard.
    Botao(QStringLiteral("SpeedButton18"))->Enabled(true);
}
