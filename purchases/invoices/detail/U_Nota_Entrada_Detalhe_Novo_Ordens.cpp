// The orders a purchase invoice delivers: purchase orders linked through the order dialog (the
// number typed with its spaces trimmed, an order of the invoice's supplier family, not issued
// after the invoice where the category asks so), cattle purchase orders chosen in a look-up, and
// the fuel supply orders of transport trips assigned to the invoice and released again.
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "framework/bases/C_BaseTela.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_Ordens_p.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Ordem_Novo.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace NotaEntradaDetalheSQL {

// An item of the invoice in any state counts, since the statement has no filter but the invoice
// key. b_add_ordemClick tests just whether a row comes back, to decide whether the user is asked
// first.
QString ItensDaNota() { return QStringLiteral("select * from norva_mat.item_entrada where sequencial_nota_entrada = :sequencial_nota_entrada"); }

QString PermiteVariasOrdens()
{
    // NVL turns an empty flag into 1, and PermiteVariasOrdensCompra reads a missing row as allowed
    // too, so a company is limited to one order per invoice only by an explicit 0.
    return QStringLiteral("SELECT /*PRG #1754*/ NVL(PERMITE_VARIAS_ORDENS_COMPRA, 1) PERMITE_VARIAS_ORDENS_COMPRA\n"
                          "  FROM NORVA_MAT.NOTA_ENTRADA_PARAMETROS WHERE CODIGO_EMPRESA = :codigo_empresa");
}

QString OrdemJaEntregue()
{
    // The caller needs existence alone, hence the constant 1. An order that came from a quotation
    // can join several quoted suppliers, and the last condition keeps the order's own. Without a
    // quotation the left joins give null, NVL compares the supplier with itself, and the order
    // still counts.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ 1\n"
        "  FROM NORVA_MAT.V_ORDEM_COMPRA_ENTREGUE OC\n"
        "  LEFT JOIN NORVA_MAT.COTACAO_COMPRA CC ON CC.ANO_PROCESSO = OC.ANO_PROCESSO AND CC.NUMERO_PROCESSO = OC.NUMERO_PROCESSO\n"
        "  LEFT JOIN NORVA_MAT.COTACAO_COMPRA_FORNECEDOR CF ON CF.ID_COTACAO_COMPRA = CC.ID_COTACAO_COMPRA\n"
        "  LEFT JOIN NORVA_MAT.CONDICAO_PAGAMENTO_COMPRA CP ON CP.ID_CONDICAO_PAGAMENTO_COMPRA = CF.ID_CONDICAO_PAGAMENTO_COMPRA\n"
        " WHERE OC.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada\n"
        "   AND OC.CODIGO_FORNECEDOR = NVL(CF.CODIGO_FORNECEDOR, OC.CODIGO_FORNECEDOR)");
}

// The order of that typed number (spaces trimmed on both sides) of a supplier of the family of
// the tax id: its own tax id, its head office's, and the branches of either.
QString OrdemDoFornecedor()
{
    // The caller takes the first row, so the descending sort decides between equal numbers: order
    // 120 found in two years gives the later year. A supplier with no head office makes the second
    // and third parts of the UNION compare with null and match nothing, which leaves its own tax
    // id and the suppliers that name it as head office. The payment term is the quotation's
    // description, or else the text built by the package function, cut to 40 characters.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ O.NUMERO_ORDEM_COMPRA, O.ANO_ORDEM_COMPRA, O.CODIGO_EMPENHO, O.DATA_EMISSAO,\n"
        "       SUBSTR(NVL(CP.DESCRICAO, norva_mat.pkg_ordem_compra.concatena_forma_pagamento(O.NUMERO_ORDEM_COMPRA, O.ANO_ORDEM_COMPRA)), 1, 40) PRAZO_PAGAMENTO\n"
        "  FROM NORVA_MAT.ORDEM_COMPRA O\n"
        "  LEFT JOIN NORVA_MAT.COTACAO_COMPRA CC ON CC.ANO_PROCESSO = O.ANO_PROCESSO AND CC.NUMERO_PROCESSO = O.NUMERO_PROCESSO\n"
        "  LEFT JOIN NORVA_MAT.COTACAO_COMPRA_FORNECEDOR CF ON CF.ID_COTACAO_COMPRA = CC.ID_COTACAO_COMPRA\n"
        "  LEFT JOIN NORVA_MAT.CONDICAO_PAGAMENTO_COMPRA CP ON CP.ID_CONDICAO_PAGAMENTO_COMPRA = CF.ID_CONDICAO_PAGAMENTO_COMPRA\n"
        " WHERE RTRIM(LTRIM(O.Numero_Ordem)) = RTRIM(LTRIM(:numero_ordem))\n"
        "   AND O.CODIGO_FORNECEDOR = NVL(CF.CODIGO_FORNECEDOR, O.CODIGO_FORNECEDOR)\n"
        "   AND O.codigo_fornecedor IN (SELECT F.CODIGO_FORNECEDOR FROM NORVA_MAT.FORNECEDOR F\n"
        "                                WHERE F.CGC IN (SELECT F1.CGC FROM NORVA_MAT.FORNECEDOR F1 WHERE F1.CGC = :fornecedor)\n"
        "                               UNION\n"
        "                               SELECT F.CODIGO_FORNECEDOR FROM NORVA_MAT.FORNECEDOR F\n"
        "                                WHERE F.CGC_Matriz IN (SELECT F1.CGC_Matriz FROM NORVA_MAT.FORNECEDOR F1 WHERE F1.CGC = :fornecedor)\n"
        "                               UNION\n"
        "                               SELECT F.CODIGO_FORNECEDOR FROM NORVA_MAT.FORNECEDOR F\n"
        "                                WHERE F.CGC IN (SELECT F1.CGC_Matriz FROM NORVA_MAT.FORNECEDOR F1 WHERE F1.CGC = :fornecedor)\n"
        "                               UNION\n"
        "                               SELECT F.CODIGO_FORNECEDOR FROM NORVA_MAT.FORNECEDOR F WHERE F.CGC_Matriz = :fornecedor)\n"
        " ORDER BY O.ANO_ORDEM_COMPRA DESC, O.NUMERO_ORDEM_COMPRA DESC");
}

// Cattle orders with a value that this invoice does not link yet, newest first.
QString OrdensCompraGado()
{
    // An order with a null or zero value is left out by the NVL test. NOT IN looks at this
    // invoice's links alone, so an order linked to another invoice is still offered. The caller
    // asks for result 1 and stores it as ID_ORDEM_COMPRA_GADO, so the id column and that argument
    // have to be kept in step.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ O.ID_ORDEM_COMPRA_GADO \"Número\", TO_CHAR(o.valor_total,'FM999G999G999D90') \"Valor\",\n"
        "       PE.ID_PECUARISTA \"Código\", E.NOME \"Pecuarista\", PR.DESCRICAO \"Propriedade\"\n"
        "  FROM NORVA_PEC.ORDEM_COMPRA_GADO O\n"
        "  JOIN NORVA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL\n"
        "  JOIN NORVA_PEC.PECUARISTA PE ON PE.ID_ENTIDADE = PR.ID_ENTIDADE\n"
        "  JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = PE.ID_ENTIDADE\n"
        " WHERE NVL(O.VALOR_TOTAL, 0) > 0\n"
        "   AND O.ID_ORDEM_COMPRA_GADO NOT IN (SELECT NOG.ID_ORDEM_COMPRA_GADO FROM NORVA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO NOG\n"
        "                                       WHERE NOG.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada)\n"
        " ORDER BY O.DATA_EMISSAO DESC");
}

// The supplier's supply orders neither cancelled nor assigned to any invoice.
QString OrdensAbastecimentoLivres()
{
    // The supplier must be known: a null :codigo_fornecedor equals nothing and gives an empty
    // list. The chosen value goes into AtribuiOrdemAbastecimento as the order code, so
    // CODIGO_ORDEM_ABASTECIMENTO has to remain the column the look-up returns.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ VA.CODIGO_ORDEM_ABASTECIMENTO \"Abastecimento\", V.ID_CTE_VIAGEM \"Viagem\", V.DATA_EMISSAO \"Data Emissão\"\n"
        "  FROM NORVA_FIS.CTE_VIAGEM_ABASTECIMENTO VA\n"
        "  JOIN NORVA_FIS.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = VA.ID_CTE_VIAGEM\n"
        " WHERE VA.DATA_CANCELAMENTO IS NULL\n"
        "   AND VA.SEQUENCIAL_NOTA_ENTRADA IS NULL\n"
        "   AND VA.CODIGO_FORNECEDOR = :codigo_fornecedor");
}

// Only a free order is assigned, so that an order taken meanwhile by another invoice stays its own.
QString AtribuiOrdemAbastecimento()
{
    // If the order was taken between the look-up and this update, the statement changes no row,
    // which the database does not report as an error. The list reopened by the caller then comes
    // back without that order.
    return QStringLiteral("UPDATE /*PRG #1754*/ NORVA_FIS.CTE_VIAGEM_ABASTECIMENTO SET SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada\n"
                          " WHERE CODIGO_ORDEM_ABASTECIMENTO = :codigo_ordem_abastecimento AND SEQUENCIAL_NOTA_ENTRADA IS NULL");
}

QString LiberaOrdemAbastecimento()
{
    // The row must still belong to this invoice, so a list that has gone stale cannot release an
    // order now held by another one. A null id, which the remove command passes when no row is
    // selected, equals nothing and changes no row.
    return QStringLiteral("UPDATE /*PRG #1754*/ NORVA_FIS.CTE_VIAGEM_ABASTECIMENTO SET SEQUENCIAL_NOTA_ENTRADA = NULL\n"
                          " WHERE ID_CTE_VIAGEM_ABASTECIMENTO = :id_cte_viagem_abastecimento AND SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada");
}

} // namespace NotaEntradaDetalheSQL

namespace {

// Builds a read-only grid that fills its group box beside the add and remove buttons. Sizes are
// taken from the parent once, at creation: a box 400 wide and 120 high gives a grid of 332 by 102,
// with 4 left free at the right and at the bottom. The parent therefore needs its size before this
// is called.
TDBGrid* GradeOrdens(TForm& f, TWinControl* pai, const char* nome, TDataSource* fonte, TPopupMenu* menu)
{
    auto* g = new TDBGrid(&f);
    g->Name(QLatin1String(nome));
    g->Parent(pai);
    g->SetBounds(64, 14, pai->Width() - 68, pai->Height() - 18);
    g->DataSource(fonte);
    g->ReadOnly(true);
    g->PopupMenu(menu);
    return g;
}

// Each item clicks the button instead of calling a handler, so button and menu share one path and
// whatever handler the button has at that moment. The button pointers are copied into the lambdas,
// so both buttons must exist before the menu is built and must outlive it.
TPopupMenu* MenuOrdens(TForm& f, const char* nome, TSpeedButton* adiciona, TSpeedButton* exclui, const QString& sufixo)
{
    auto* m = new TPopupMenu(&f);
    m->Name(QLatin1String(nome));
    // The suffix keeps the item names apart on the same form, for instance AdicionaOrdemGado and
    // AdicionaAbastecimento, while the visible captions stay alike.
    CriaItemMenu(f, m, QStringLiteral("Adiciona") + sufixo, QStringLiteral("Adiciona"), QStringLiteral("Ins"))->OnClick = [adiciona](TObject*) {
        adiciona->Click();
    };
    CriaItemMenu(f, m, QStringLiteral("Exclui") + sufixo, QStringLiteral("Exclui"), QStringLiteral("Ctrl+Del"))->OnClick = [exclui](TObject*) {
        exclui->Click();
    };
    return m;
}

Variant Pesquisa5Ordens(const QString& sql, int resultado, int coluna, int operador, const std::vector<std::pair<QString, Variant>>& valores)
{
    // The dialog is created on first use, belongs to Application and is shared by later searches,
    // so it is not freed here.
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = new TF_PesquisaGlobal5(Application);
    // The values are bound before Open, which runs the statement that refers to them by name.
    // Callers treat a null or empty result as nothing chosen.
    for (const auto& [nome, valor] : valores) F_PesquisaGlobal5->Vincula(nome, valor);
    return F_PesquisaGlobal5->Open(sql, resultado, coluna, operador, pgWordSearch);
}

} // namespace

// The two flags let a caller wire either pair of buttons without touching the other. Assigning
// again replaces the earlier handler, so a repeated call does not make a click run twice.
void TF_Nota_Entrada_Detalhe_Novo::LigaBotoesOrdens(bool ordens, bool gado)
{
    if (ordens) {
        b_add_ordem->OnClick = [this](TObject* s) { b_add_ordemClick(s); };
        b_exclui_ordem->OnClick = [this](TObject* s) { b_exclui_ordemClick(s); };
    }
    if (gado) {
        btnAdicionaOc->OnClick = [this](TObject* s) { btnAdicionaOcClick(s); };
        btnExcluiOc->OnClick = [this](TObject* s) { btnExcluiOcClick(s); };
    }
}

// The order of the steps matters: the data sources get their queries, then the buttons are made,
// then the menus that click those buttons, and last the grids, which take both a data source and a
// menu. The group boxes must already exist, as they are used as parents.
void TF_Nota_Entrada_Detalhe_Novo::CriaAbaOrdens()
{
    DS_Ordem_Compra_Entregue.DataSet(&Q_Ordem_Compra_Entregue);
    DS_OrdCompAnimais.DataSet(&qryOrdCompAnimais);
    DS_OrdemAbastecimento.DataSet(&Q_OrdemAbastecimento);
    LigaBotoesOrdens(true, true);
    btnAdicionaOrdemAbastecimento = new TSpeedButton(this);
    btnAdicionaOrdemAbastecimento->Name(QStringLiteral("btnAdicionaOrdemAbastecimento"));
    btnAdicionaOrdemAbastecimento->Parent(gbOrdemAbastecimento);
    btnAdicionaOrdemAbastecimento->Caption(QStringLiteral("+"));
    // The two buttons take the strips from 8 to 32 and from 36 to 60, which is why GradeOrdens
    // starts its grid at 64. A wider button needs that offset changed as well.
    btnAdicionaOrdemAbastecimento->SetBounds(8, 20, 24, 22);
    btnExcluiOrdemAbastecimento = new TSpeedButton(this);
    btnExcluiOrdemAbastecimento->Name(QStringLiteral("btnExcluiOrdemAbastecimento"));
    btnExcluiOrdemAbastecimento->Parent(gbOrdemAbastecimento);
    btnExcluiOrdemAbastecimento->Caption(QStringLiteral("-"));
    btnExcluiOrdemAbastecimento->SetBounds(36, 20, 24, 22);
    btnAdicionaOrdemAbastecimento->OnClick = [this](TObject* s) { btnAdicionaOrdemAbastecimentoClick(s); };
    btnExcluiOrdemAbastecimento->OnClick = [this](TObject* s) { btnExcluiOrdemAbastecimentoClick(s); };

    // The delivered orders take the editor's own child-grid menu: "&Adiciona" and "Exclui"; its
    // "&Modifica" is never offered (an order's link has nothing to change).
    Adiciona1->OnClick = [this](TObject*) { b_add_ordem->Click(); };
    Exclui1->Caption(QStringLiteral("Exclui"));
    Exclui1->OnClick = [this](TObject*) { b_exclui_ordem->Click(); };
    Modifica1->Enabled(false);
    Modifica1->Visible(false);
    PopupMenu15 = MenuOrdens(*this, "PopupMenu15", btnAdicionaOc, btnExcluiOc, QStringLiteral("OrdemGado"));
    // This has to stay below the creation of the two supply buttons, because MenuOrdens copies
    // their pointers as they are at the time of the call.
    PopupMenu12 = MenuOrdens(*this, "PopupMenu12", btnAdicionaOrdemAbastecimento, btnExcluiOrdemAbastecimento, QStringLiteral("Abastecimento"));
    view_OC = GradeOrdens(*this, GroupBox1, "view_OC", &DS_Ordem_Compra_Entregue, PopupMenu2);
    view_OC->Columns.Add(QStringLiteral("ANO_ORDEM_COMPRA"), QStringLiteral("Ano"), 40);
    view_OC->Columns.Add(QStringLiteral("NUMERO_ORDEM"), QString::fromUtf8("Número"), 60);
    view_OC->Columns.Add(QStringLiteral("CODIGO_EMPENHO"), QString::fromUtf8("Conta Contábil"), 80);
    view_OC->Columns.Add(QStringLiteral("PRAZO_PAGAMENTO"), QStringLiteral("Prazo Pagamento"), 120);
    view_OrdCompAnimais = GradeOrdens(*this, groupOrdemCompraAnimais, "view_OrdCompAnimais", &DS_OrdCompAnimais, PopupMenu15);
    // The caption is spelled as the users know it.
    view_OrdCompAnimais->Columns.Add(QStringLiteral("ID_ORDEM_COMPRA_GADO"), QString::fromUtf8("Núumero"), 60);
    view_OrdCompAnimais->Columns.Add(QStringLiteral("PECUARISTA"), QStringLiteral("Pecuarista"), 160);
    view_OrdCompAnimais->Columns.Add(QStringLiteral("PROPRIEDADE"), QStringLiteral("Propriedade"), 140);
    view_OrdCompAnimais->Columns.Add(QStringLiteral("VALOR_TOTAL"), QStringLiteral("Valor Total"), 90);
    view_OrdemAbastecimento = GradeOrdens(*this, gbOrdemAbastecimento, "view_OrdemAbastecimento", &DS_OrdemAbastecimento, PopupMenu12);
    view_OrdemAbastecimento->Columns.Add(QStringLiteral("CODIGO_ORDEM_ABASTECIMENTO"), QStringLiteral("Abastecimento"), 80);
    view_OrdemAbastecimento->Columns.Add(QStringLiteral("ID_CTE_VIAGEM"), QStringLiteral("Viagem"), 60);
    view_OrdemAbastecimento->Columns.Add(QStringLiteral("DATA_EMISSAO"), QString::fromUtf8("Data Emissão"), 80);

    // The order checks hang on the dataset and not on a button, so they run for any post of this
    // query, including one made from the order dialog.
    Q_Ordem_Compra_Entregue.BeforePost = [this](TDataSet* d) { Q_Ordem_Compra_EntregueBeforePost(d); };
    qryOrdCompAnimais.AfterInsert = [this](TDataSet* d) { qryOrdCompAnimaisAfterInsert(d); };
    // Masks are set after each opening because the fields are looked up in the open query, and a
    // column that is absent is skipped. The query is captured by reference and the texts as plain
    // pointers, which holds because the queries are members and the texts are literals. AfterOpen
    // takes one handler, so assigning another later would drop the mask.
    const auto formato = [](TQuery& q, const char* campo, const char* mascara) {
        q.AfterOpen = [&q, campo, mascara](TDataSet*) {
            if (TField* f = q.FindField(QLatin1String(campo))) f->DisplayFormat(QLatin1String(mascara));
        };
    };
    formato(Q_Ordem_Compra_Entregue, "VALOR_TOTAL", "###,###,##0.00");
    formato(qryOrdCompAnimais, "VALOR_TOTAL", "###,###,##0.00");
    // The mask pads the code to five digits: 42 shows as 00042, and 123456 shows in full.
    formato(Q_OrdemAbastecimento, "CODIGO_ORDEM_ABASTECIMENTO", "#00000");
}

// ---- purchase orders ---------------------------------------------------------------------------------

bool TF_Nota_Entrada_Detalhe_Novo::PermiteVariasOrdensCompra()
{
    // The parameter is read anew at each call, for the company on the invoice, so a change in the
    // settings takes effect without reopening the window.
    auto q = Consulta(NotaEntradaDetalheSQL::PermiteVariasOrdens(), {{"codigo_empresa", Campo("CODIGO_EMPRESA").Value()}});
    return q->IsEmpty() || q->FieldByName(QStringLiteral("PERMITE_VARIAS_ORDENS_COMPRA")).AsFloat() != 0;
}

// Asks, saves, checks and then opens the dialog, in that order, so that a refused or declined
// request never reaches it. The limit of one order is tested here on the loaded list and again in
// Q_Ordem_Compra_EntregueBeforePost against the database.
void TF_Nota_Entrada_Detalhe_Novo::b_add_ordemClick(TObject*)
{
    // The menu item also arrives here through the button's Click, so the handler tests Enabled
    // itself.
    if (!b_add_ordem->Enabled()) return;
    // Items already keyed are confirmed.
    if (!Consulta(NotaEntradaDetalheSQL::ItensDaNota(), {{"sequencial_nota_entrada", Chave()}})->IsEmpty() &&
        MessageDlg(QString::fromUtf8("Atencão! Existem itens lançados na Nota de Entrada. Confirmar a Operação ?"), mtConfirmation, mbYesNo) != mrYes)
        return;
    // The invoice saved first.
    GravaNotaAntes();
    // A second order only where the parameters allow it.
    if (!PermiteVariasOrdensCompra() && Q_Ordem_Compra_Entregue.Active() && !Q_Ordem_Compra_Entregue.IsEmpty())
        Recusa(QString::fromUtf8("Operação não permitida! Está configurado nos Parâmetros Nota Entrada que não permite Várias Ordens de Compra para a mesma "
                                 "nota fiscal. Por favor verifique."),
               mtError);
    // Whatever the dialog's outcome, the weights, the values' exits and the save follow.
    AbreComChave(Q_Ordem_Compra_Entregue);
    try {
        F_Nota_Entrada_Detalhe_Ordem_Novo->NovoRegistro(Q_Ordem_Compra_Entregue);
    } catch (...) {
        // The follow-up is repeated in the handler because it has to run on failure as well, and
        // the dialog's exception then goes on to the caller. If PosOrdemCompra itself throws, its
        // exception goes out instead.
        PosOrdemCompra();
        throw;
    }
    PosOrdemCompra();
}

// Brings the invoice up to date after the order dialog. The record is put in edit first, since the
// save made before the dialog may have ended the edit, and the save comes last so that it stores
// what the earlier steps changed.
void TF_Nota_Entrada_Detalhe_Novo::PosOrdemCompra()
{
    if (!EmEdicao(MainTable)) MainTable->Edit();
    PesoNota();
    // The exit handlers are called directly because the focus does not leave these two fields
    // here, and their work would otherwise wait until the user passed through them.
    DBEdit7Exit(DBEdit7);
    DBEdit29Exit(DBEdit29);
    GravaNotaAntes();
}

void TF_Nota_Entrada_Detalhe_Novo::b_exclui_ordemClick(TObject*)
{
    // A closed or empty list ends the command silently, so the dialog is never asked to delete
    // without a current row.
    if (!b_exclui_ordem->Enabled() || !Q_Ordem_Compra_Entregue.Active() || Q_Ordem_Compra_Entregue.IsEmpty()) return;
    F_Nota_Entrada_Detalhe_Ordem_Novo->ExcluiRegistro(Q_Ordem_Compra_Entregue);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Ordem_Compra_EntregueBeforePost(TDataSet*)
{
    using namespace NotaEntradaDetalheSQL;
    // Recusa and Abort must leave by exception: that is what stops the post, and the lines after
    // each check rely on it. Once an unknown order is refused, for instance, the code reads the
    // found row without testing again.
    TQuery& oc = Q_Ordem_Compra_Entregue;
    // The raw text is kept for the query, which trims both sides itself; here trimming serves just
    // to recognise a blank number. A blank one skips the check on several orders and ends in a
    // silent Abort, with no message.
    const QString numero = oc.FieldByName(QStringLiteral("NUMERO_ORDEM")).AsString();
    // A second order only where the parameters allow it.
    if (!PermiteVariasOrdensCompra() && !numero.trimmed().isEmpty() &&
        !Consulta(OrdemJaEntregue(), {{"sequencial_nota_entrada", Chave()}})->IsEmpty())
        Recusa(QString::fromUtf8("Operação não permitida! Está configurado nos Parâmetros Nota Entrada que não permite Várias Ordens de Compra para a mesma "
                                 "nota fiscal. Por favor verifique."),
               mtError);
    // No order number, nothing to link.
    if (numero.trimmed().isEmpty()) Abort();
    // The order, of the supplier or its head office.
    const QString matriz = Campo("CGC_MATRIZ").AsString().trimmed();
    // The head office is preferred because the search spreads down from it. For a branch B of head
    // office A the query gets A and finds A itself and the suppliers whose head office is A, so an
    // order of B or of a sister branch is accepted. A blank head office falls back to the invoice
    // supplier's own tax id.
    const QString fornecedor = matriz.isEmpty() ? Campo("CGC_FORNECEDOR").AsString() : matriz;
    auto ordem = Consulta(OrdemDoFornecedor(), {{"numero_ordem", Variant(numero)}, {"fornecedor", Variant(fornecedor)}});
    // An unknown order is refused.
    if (ordem->IsEmpty()) Recusa(QString::fromUtf8("Ordem compra inexistente ou não pertence ao mesmo fornecedor da nota !"), mtError);
    // The order's number, year, commitment and term.
    for (const char* c : {"NUMERO_ORDEM_COMPRA", "ANO_ORDEM_COMPRA", "CODIGO_EMPENHO", "PRAZO_PAGAMENTO"})
        if (TField* f = oc.FindField(QLatin1String(c))) f->Value(ordem->FieldByName(QLatin1String(c)).Value());
    // Dates are compared by day: an order issued on the invoice's issue date passes.
    const TField& emissaoOrdem = ordem->FieldByName(QStringLiteral("DATA_EMISSAO"));
    const TField& emissaoNota = Campo("DATA_EMISSAO");
    // The test is skipped if the category does not ask for it or if either date is empty. Cutting
    // off the time matters: an order issued at 14:30 against an invoice dated at midnight of the
    // same day passes, while one issued the next day is refused.
    if (validar_emissao_compra() && !emissaoOrdem.IsNull() && !emissaoNota.IsNull() &&
        emissaoOrdem.AsDateTime().DatePart() > emissaoNota.AsDateTime().DatePart())
        Recusa(QString::fromUtf8("A emissão da ordem compra (") + DateToStr(emissaoOrdem.AsDateTime()) +
                   QString::fromUtf8(") não pode ser maior que a emissão da nota (") + DateToStr(emissaoNota.AsDateTime()) + QStringLiteral(") !"),
               mtError);
}

// ---- cattle purchase orders --------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::qryOrdCompAnimaisAfterInsert(TDataSet*)
{
    // Every inserted link gets its key from the sequence and its invoice here, so the code that
    // inserts has just the cattle order left to fill in.
    qryOrdCompAnimais.FieldByName(QStringLiteral("ID_NOTA_ENTRADA_ORD_COMP_GADO"))
        .AsFloat(ProximoSequencial(QStringLiteral("NORVA_MAT.SQ_NOTA_ENTRADA_ORD_COMP_GADO")));
    qryOrdCompAnimais.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value(Chave());
}

// The invoice is saved before the look-up, because the link row stores the invoice's key. If that
// save fails, its exception ends the command before anything is chosen.
void TF_Nota_Entrada_Detalhe_Novo::btnAdicionaOcClick(TObject*)
{
    if (!btnAdicionaOc->Enabled()) return;
    // The first cattle order of an invoice being created is linked before the category asks for one.
    if (!EmEdicao(MainTable)) MainTable->Edit();
    // The flag is lowered for this one save. It is a member that outlives the call, so both the
    // normal path and the catch must raise it again, or later saves would go without the check.
    valida_ordem_compra_animais = false;
    try {
        Grava();
    } catch (...) {
        valida_ordem_compra_animais = true;
        throw;
    }
    valida_ordem_compra_animais = true;
    // The save may have ended the edit, and the window goes on with the invoice open for changes.
    if (!EmEdicao(MainTable)) MainTable->Edit();
    // The cattle orders of the invoice.
    if (view_OrdCompAnimais->CanFocus()) view_OrdCompAnimais->SetFocus();
    // Orders this invoice already links are left out of the look-up, so the same one cannot be
    // picked twice from it.
    const Variant escolhido =
        Pesquisa5Ordens(NotaEntradaDetalheSQL::OrdensCompraGado(), 1, 4, 1, {{QStringLiteral("sequencial_nota_entrada"), Chave()}});
    // The chosen order linked.
    if (!escolhido.IsNullOrEmpty()) {
        if (!qryOrdCompAnimais.Active()) AbreComChave(qryOrdCompAnimais);
        // Insert fires qryOrdCompAnimaisAfterInsert, which fills the key and the invoice before
        // the chosen order is set.
        qryOrdCompAnimais.Insert();
        qryOrdCompAnimais.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).Value(escolhido);
        qryOrdCompAnimais.Post();
        // Post leaves the row in the query's cache. ApplyUpdates sends it to the database, and
        // CommitUpdates then clears the pending change so that it is not sent again with the next
        // one.
        qryOrdCompAnimais.ApplyUpdates();
        qryOrdCompAnimais.CommitUpdates();
    }
    // The list again.
    AbreComChave(qryOrdCompAnimais);
}

void TF_Nota_Entrada_Detalhe_Novo::btnExcluiOcClick(TObject*)
{
    if (!btnExcluiOc->Enabled() || !qryOrdCompAnimais.Active() || qryOrdCompAnimais.IsEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo) != mrYes) return;
    // Delete also works on the cache alone, so the link stays in the database until ApplyUpdates
    // runs.
    qryOrdCompAnimais.Delete();
    qryOrdCompAnimais.ApplyUpdates();
    qryOrdCompAnimais.CommitUpdates();
}

// ---- supply orders -----------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::btnAdicionaOrdemAbastecimentoClick(TObject*)
{
    if (!btnAdicionaOrdemAbastecimento->Enabled()) return;
    if (view_OrdemAbastecimento->CanFocus()) view_OrdemAbastecimento->SetFocus();
    // The assignment writes the invoice's key into the supply order, so the invoice has to be
    // stored first.
    GravaNotaAntes();
    const Variant escolhido = Pesquisa5Ordens(NotaEntradaDetalheSQL::OrdensAbastecimentoLivres(), 1, 1, 1,
                                              {{QStringLiteral("codigo_fornecedor"), Campo("CODIGO_FORNECEDOR").Value()}});
    // Nothing chosen leaves the list as it is; the invoice has already been saved by then.
    if (escolhido.IsNullOrEmpty()) return;
    try {
        // The link is a column of the supply order and is set by a direct update, not through the
        // list's query. The list therefore has to be reopened to show it, and this is done on
        // failure too, before the exception goes on.
        Executa(NotaEntradaDetalheSQL::AtribuiOrdemAbastecimento(), {{"sequencial_nota_entrada", Chave()}, {"codigo_ordem_abastecimento", escolhido}});
    } catch (...) {
        AbreComChave(Q_OrdemAbastecimento);
        throw;
    }
    AbreComChave(Q_OrdemAbastecimento);
}

void TF_Nota_Entrada_Detalhe_Novo::btnExcluiOrdemAbastecimentoClick(TObject*)
{
    // The release runs whenever it is asked for (its menu item too), after the question.
    if (MessageDlg(QStringLiteral("Deseja remover a Ordem de Abastecimento selecionada?"), mtConfirmation, mbYesNo) != mrYes) return;
    // With the list closed or empty the id is null, and the update then matches no row. Testing
    // Active first keeps the field from being read on a closed query.
    const Variant id = Q_OrdemAbastecimento.Active() && !Q_OrdemAbastecimento.IsEmpty()
                           ? Q_OrdemAbastecimento.FieldByName(QStringLiteral("ID_CTE_VIAGEM_ABASTECIMENTO")).Value()
                           : Variant(Null);
    try {
        Executa(NotaEntradaDetalheSQL::LiberaOrdemAbastecimento(), {{"id_cte_viagem_abastecimento", id}, {"sequencial_nota_entrada", Chave()}});
    } catch (...) {
        AbreComChave(Q_OrdemAbastecimento);
        throw;
    }
    AbreComChave(Q_OrdemAbastecimento);
}
