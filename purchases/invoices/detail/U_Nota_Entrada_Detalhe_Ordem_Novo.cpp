/*
 * Links purchase orders to an invoice and derives the invoice's items and totals from them. A
 * number typed or picked in the look-up passes through DBEdit1Exit, which checks it and stores the
 * order's year and number, the key the later steps work with. Saving or starting a new record then
 * has the database generate the items in a transaction of its own, reopens the item query and sums
 * all linked orders into the invoice record. The dialog works on the detail window's open
 * datasets, reached through its global slot, so the main entry points test that slot and MainTable
 * first.
 */
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Ordem_Novo.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_SubDialogos_p.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace nesd = NotaEntradaSubDialogos;

TFormSlot<TF_Nota_Entrada_Detalhe_Ordem_Novo> F_Nota_Entrada_Detalhe_Ordem_Novo;

namespace NotaEntradaOrdemSQL {

// The suppliers of the invoice's group: the same CNPJ, the same head office, the head office
// itself and its branches, of the supplier whose CNPJ is :fornecedor.
QString GrupoFornecedor()
{
    // Take a head office M with branches A and B. For :fornecedor = A the first select gives A,
    // the second A and B through their common head office, and the third M. For M itself the first
    // gives M and the last gives A and B. UNION drops the repeats, and a null CGC_MATRIZ matches
    // nothing.
    return QStringLiteral(
        "SELECT F1.CODIGO_FORNECEDOR FROM NORVA_MAT.FORNECEDOR F1\n"
        "  WHERE F1.CGC IN (SELECT X.CGC FROM NORVA_MAT.FORNECEDOR X WHERE X.cgc = :fornecedor)\n"
        " UNION SELECT F2.CODIGO_FORNECEDOR FROM NORVA_MAT.FORNECEDOR F2\n"
        "  WHERE F2.CGC_Matriz IN (SELECT X.CGC_MATRIZ FROM NORVA_MAT.FORNECEDOR X WHERE X.cgc = :fornecedor)\n"
        " UNION SELECT F3.CODIGO_FORNECEDOR FROM NORVA_MAT.FORNECEDOR F3\n"
        "  WHERE F3.cgc IN (SELECT X.CGC_MATRIZ FROM NORVA_MAT.FORNECEDOR X WHERE X.cgc = :fornecedor)\n"
        " UNION SELECT F4.CODIGO_FORNECEDOR FROM NORVA_MAT.FORNECEDOR F4 WHERE F4.CGC_Matriz = :fornecedor");
}

// An order with an approved item still to be received, sent, approved, not closed by hand, of a
// supplier of the group.
QString OrdemAberta()
{
    // The text starts with AND and uses the alias O, so it can only follow a WHERE condition of a
    // statement that names ORDEM_COMPRA O. One approved item is enough: 10 ordered and 4 received
    // keeps the order open, 10 of 10 does not, and a null received quantity counts as 0.
    return QStringLiteral(
        "   AND EXISTS (SELECT 1 FROM NORVA_MAT.ITEM_COMPRA IA\n"
        "                WHERE IA.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND IA.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA\n"
        "                  AND NVL(IA.quantidade_recebida, 0) < IA.QUANTIDADE AND IA.Aprovado = 1)\n"
        "   AND O.Enviada = 1 AND O.data_baixa IS NULL AND O.aprovado = 'S'\n"
        "   AND O.CODIGO_FORNECEDOR IN (") + GrupoFornecedor() + QStringLiteral(")\n");
}

// The order's value in the invoice's currency: its index on the invoice's emission date, 0 or
// none counting as 1.
QString Indice()
{
    // A factor to multiply by: an order of 100 at index 5.2 becomes 520, and at index 0 or null it
    // stays 100 instead of turning into 0 or null. It needs the alias O and the parameter
    // :data_emissao.
    return QStringLiteral("CASE WHEN NVL(NORVA_FIN.VALOR_INDICE(O.CODIGO_INDICE, :data_emissao), 0) = 0 THEN 1 "
                          "ELSE NORVA_FIN.VALOR_INDICE(O.CODIGO_INDICE, :data_emissao) END");
}

// Year and number as in 2024/153, cut to 12 characters. The null test matters because Oracle joins
// a null as empty text, which would leave a bare slash for an order without a process.
QString Processo()
{
    return QStringLiteral("CASE WHEN O.NUMERO_PROCESSO IS NULL THEN NULL ELSE SUBSTR(O.ANO_PROCESSO || '/' || O.NUMERO_PROCESSO, 1, 12) END");
}

// One row per order, narrowed to the company and to orders not linked to an invoice whose
// situation differs from 'F'. "Vr.Pendente" sums what is still to come: 10 ordered, 4 received at
// 2.50 gives 15.00, times the index. The index stays outside the SUM, which works because
// CODIGO_INDICE is in the GROUP BY; a new plain column of O must be added there as well.
QString PesquisaOrdem()
{
    return QStringLiteral(
               "SELECT /*PRG #1754*/ SUBSTR(O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA, 1, 12) \"Ordem Compra\",\n"
               "       O.Numero_Ordem \"Documento\", O.DATA_EMISSAO \"Data\", O.ID_INTEGRACAO \"Cód. NIMBI\",\n"
               "       ") + Processo() + QStringLiteral(" \"Processo Compra\",\n"
               "       O.DATA_PREVISAO_ENTREGA \"Previsão Entrega\",\n"
               "       CASE WHEN TRUNC(SYSDATE) > O.DATA_PREVISAO_ENTREGA THEN TRUNC(SYSDATE) - O.DATA_PREVISAO_ENTREGA ELSE 0 END \"Atraso\",\n"
               "       O.Valor_Total * ") + Indice() + QStringLiteral(" \"Valor\",\n"
               "       SUM((NVL(I.QUANTIDADE, 0) - NVL(I.QUANTIDADE_RECEBIDA, 0)) * I.VALOR_UNITARIO) * ") + Indice() + QStringLiteral(" \"Vr.Pendente\",\n"
               "       X.DESCRICAO \"Índice\", O.Valor_Total \"Valor Índice\",\n"
               "       SUBSTR(NVL(CP.DESCRICAO, NORVA_MAT.pkg_ordem_compra.concatena_forma_pagamento(O.NUMERO_ORDEM_COMPRA, O.ANO_ORDEM_COMPRA)), 1, 40) \"Prazo Pagamento\"\n"
               "  FROM NORVA_MAT.ORDEM_COMPRA O\n"
               "  JOIN NORVA_MAT.ITEM_COMPRA I ON I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA\n"
               "  LEFT JOIN NORVA_FIN.INDICE X ON X.CODIGO_INDICE = O.CODIGO_INDICE\n"
               "  LEFT JOIN NORVA_MAT.COTACAO_COMPRA CC ON CC.ANO_PROCESSO = O.ANO_PROCESSO AND CC.NUMERO_PROCESSO = O.NUMERO_PROCESSO\n"
               "  LEFT JOIN NORVA_MAT.COTACAO_COMPRA_FORNECEDOR CF ON CF.ID_COTACAO_COMPRA = CC.ID_COTACAO_COMPRA\n"
               "        AND CF.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR\n"
               "  LEFT JOIN NORVA_MAT.CONDICAO_PAGAMENTO_COMPRA CP ON CP.ID_CONDICAO_PAGAMENTO_COMPRA = CF.ID_CONDICAO_PAGAMENTO_COMPRA\n"
               " WHERE o.codigo_empresa = :codigo_empresa\n"
               "   AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.ORDEM_COMPRA_ENTREGUE E\n"
               "                     JOIN NORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = E.SEQUENCIAL_NOTA_ENTRADA\n"
               "                    WHERE E.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND E.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA\n"
               "                      AND N.situacao <> 'F')\n"
               "/* Filter */\n") +
           OrdemAberta() +
           QStringLiteral(
               " GROUP BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA, O.Numero_Ordem, O.DATA_EMISSAO, O.ID_INTEGRACAO, O.ANO_PROCESSO,\n"
               "          O.NUMERO_PROCESSO, O.DATA_PREVISAO_ENTREGA, O.Valor_Total, O.CODIGO_INDICE, X.DESCRICAO, CP.DESCRICAO\n"
               " ORDER BY O.DATA_EMISSAO DESC");
}

// The typed order: open and of the supplier group, of any company and whatever invoice it
// is linked to (the look-up alone narrows those).
QString OrdemDigitada()
{
    // Both sides are trimmed, so blanks around the stored or typed number do not hide an order.
    // Date and value come back as text ready for the captions; TO_CHAR pads the value with leading
    // blanks, which DBEdit1Exit trims off.
    return QStringLiteral(
               "SELECT /*PRG #1754*/ O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA, TO_CHAR(O.DATA_EMISSAO, 'DD/MM/YYYY') DATA_EMISSAO,\n"
               "       ") + Processo() + QStringLiteral(" PROCESSO_COMPRA,\n"
               "       TO_CHAR(O.Valor_Total * ") + Indice() + QStringLiteral(", '999G999G999G999D99') VALOR\n"
               "  FROM NORVA_MAT.ORDEM_COMPRA O\n"
               " WHERE RTRIM(LTRIM(O.Numero_Ordem)) = RTRIM(LTRIM(:numero_ordem))\n") +
           OrdemAberta();
}

// The order generates its items; the caller commits what it started.
QString GeraItemEntrada()
{
    // The parameter names must match those bound in GeraItensDaOrdem.
    return QStringLiteral("BEGIN /*PRG #1754*/ NORVA_MAT.PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA(:sequencial_nota, :ano, :ordem); END;");
}

QString ValoresOrdem()
{
    // Splits the order's items by material type: 100 without a type and 50 of type 'S' give
    // PRODUTOS 100 and SERVICOS 50. Without the NVL on the type, the comparison with null would be
    // unknown and the untyped item would fall out of both sums. The discount counts only when the
    // company's parameter is 1; with no parameter row the left join still returns the order, with
    // DESCONTO 0.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ CASE WHEN p.considera_desc_oc_ne = 1 THEN nvl(n.valor_descontos, 0) ELSE 0 END DESCONTO,\n"
        "       nvl(n.ipi, 0) IPI, nvl(n.valor_acrescimos, 0) ACRESCIMOS,\n"
        "       NVL((SELECT SUM(I.valor_total) FROM NORVA_MAT.ITEM_COMPRA I JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
        "             WHERE I.ANO_ORDEM_COMPRA = n.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = n.NUMERO_ORDEM_COMPRA\n"
        "               AND NVL(M.tipo_material, ' ') <> 'S'), 0) PRODUTOS,\n"
        "       NVL((SELECT SUM(I.valor_total) FROM NORVA_MAT.ITEM_COMPRA I JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
        "             WHERE I.ANO_ORDEM_COMPRA = n.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = n.NUMERO_ORDEM_COMPRA\n"
        "               AND M.tipo_material = 'S'), 0) SERVICOS\n"
        "  FROM NORVA_MAT.ORDEM_COMPRA n\n"
        "  LEFT JOIN NORVA_MAT.PARAMETRO_MATERIAIS p ON p.CODIGO_EMPRESA = n.CODIGO_EMPRESA\n"
        " WHERE n.ANO_ORDEM_COMPRA = :ano AND n.NUMERO_ORDEM_COMPRA = :ordem");
}

} // namespace NotaEntradaOrdemSQL

namespace {
// The included text supplies the initializer, and the semicolon stands on its own line because an
// include directive takes the whole line.
const char* const kDescricaoNotaEntradaDetalheOrdemNovo =
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Ordem_Novo.dfm.inc"
    ;

// The invoice's supplier group key: its head office's CNPJ, else its own.
Variant CnpjGrupo()
{
    // A head office field holding only blanks counts as missing. Falling back to the supplier's
    // own number still finds the group, since GrupoFornecedor climbs from a branch to its head
    // office.
    const QString matriz = nesd::CampoNota("CGC_Matriz").AsString().trimmed();
    return matriz.isEmpty() ? nesd::CampoNota("CGC_Fornecedor").Value() : Variant(matriz);
}
} // namespace

TF_Nota_Entrada_Detalhe_Ordem_Novo::TF_Nota_Entrada_Detalhe_Ordem_Novo(TComponent* owner) : TF_DetailGrid2(owner)
{
    // Named before the builder runs, which receives the source under this same name.
    DS_Ordem_Compra_Entregue.Name(QStringLiteral("DS_Ordem_Compra_Entregue"));
    TFormBuilder(*this, QString::fromUtf8(kDescricaoNotaEntradaDetalheOrdemNovo), QStringLiteral("purchases/invoices/detail/U_Nota_Entrada_Detalhe_Ordem_Novo.dfm"),
                 {{QStringLiteral("DS_Ordem_Compra_Entregue"), &DS_Ordem_Compra_Entregue}})
        .BIND_MEMBER(DBEdit1).BIND_MEMBER(b_pesquisa).BIND_MEMBER(Edit1).BIND_MEMBER(Edit2).BIND_MEMBER(Edit4)
        .BIND_MEMBER(PopupMenu3).BIND_MEMBER(Enter1);
    // The handlers can be attached only after the builder has bound the members, which are null
    // until then.
    DBEdit1->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit1KeyDown(s, k, sh); };
    DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
    b_pesquisa->OnClick = [this](TObject* s) { b_pesquisaClick(s); };
    Enter1->OnClick = [this](TObject* s) { Enter1Click(s); };
    FirstTabField = DBEdit1;
    DoCreate();
}

// Called in this destructor so that it runs before the derived part of the object is destroyed.
TF_Nota_Entrada_Detalhe_Ordem_Novo::~TF_Nota_Entrada_Detalhe_Ordem_Novo() { BeforeDestruction(); }

void TF_Nota_Entrada_Detalhe_Ordem_Novo::LimpaRotulos()
{
    for (TLabel* l : {Edit1, Edit2, Edit4}) l->Caption(QString());
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::FormShow(TObject* Sender)
{
    // The source is attached to MainTable on each show, ahead of the base class's own show
    // handling.
    DS_Ordem_Compra_Entregue.DataSet(MainTable);
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
    // The captions are plain labels filled only by DBEdit1Exit, not bound to the record, so an
    // earlier order's values would otherwise remain on show.
    LimpaRotulos();
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::DBEdit1KeyDown(TObject*, Word& Key, TShiftState) { PressionaBotaoPesquisaF3(Key, b_pesquisa); }

void TF_Nota_Entrada_Detalhe_Ordem_Novo::b_pesquisaClick(TObject*)
{
    FocaSeVisivel(DBEdit1);
    // Created on first use with Application as owner, then reused through the slot.
    if (!F_PesquisaGlobal) F_PesquisaGlobal = new TF_PesquisaGlobal(Application);
    F_PesquisaGlobal->Width(750);
    const Variant escolhido = AbrePesquisaGlobal(NotaEntradaOrdemSQL::PesquisaOrdem(), 2, false,
                                                 {{QStringLiteral("codigo_empresa"), nesd::CampoNota("CODIGO_EMPRESA").Value()},
                                                  {QStringLiteral("data_emissao"), nesd::CampoNota("DATA_EMISSAO").Value()},
                                                  {QStringLiteral("fornecedor"), CnpjGrupo()}});
    // A look-up left without a choice changes nothing in the record.
    if (escolhido.IsNullOrEmpty() || !MainTable) return;
    if (!EmEdicao(MainTable)) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("NUMERO_ORDEM")).Value(escolhido);
    // Setting the field does not make the user leave the edit, so the check is run by hand. It
    // reads the edit's text, and therefore relies on the edit already showing the number just
    // written.
    DBEdit1Exit(DBEdit1);
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::DBEdit1Exit(TObject*)
{
    if (!MainTable) return;
    TQuery& t = *MainTable;
    // The typed number.
    const QString texto = DBEdit1->Text().trimmed();
    // An empty edit may be left without a message; B_GravaClick refuses the record later if
    // NUMERO_ORDEM is null.
    if (texto.isEmpty()) return;
    if (!EmEdicao(&t)) t.Edit();
    t.FieldByName(QStringLiteral("NUMERO_ORDEM")).AsString(texto);
    // The order of the company and the supplier.
    auto o = Consulta(NotaEntradaOrdemSQL::OrdemDigitada(), {{"numero_ordem", Variant(texto)},
                                                            {"data_emissao", nesd::CampoNota("DATA_EMISSAO").Value()},
                                                            {"fornecedor", CnpjGrupo()}});
    // An unknown order is refused.
    if (o->IsEmpty()) {
        // Clearing the number as well as the captions keeps a refused order from passing the null
        // test in B_GravaClick. The lines after this block read the found row without another
        // check, so they count on Recusa not returning.
        LimpaRotulos();
        t.FieldByName(QStringLiteral("NUMERO_ORDEM")).Clear();
        Recusa(QStringLiteral("Ordem de Compra não cadastrada ou já baixada!"), mtWarning, DBEdit1);
    }
    // The order's captions.
    Edit1->Caption(o->FieldByName(QStringLiteral("DATA_EMISSAO")).AsString());
    Edit2->Caption(o->FieldByName(QStringLiteral("PROCESSO_COMPRA")).AsString());
    Edit4->Caption(o->FieldByName(QStringLiteral("VALOR")).AsString().trimmed());
    // The user knows the document number, but item generation and totals find the order by year
    // and number, so both are stored with the link.
    t.FieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).Value(o->FieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).Value());
    t.FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).Value(o->FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).Value());
}

// Generation comes before the base class's save. When the window does not generate items,
// GeraItemEntrada returns at once and only the base save runs.
void TF_Nota_Entrada_Detalhe_Ordem_Novo::B_GravaClick(TObject* Sender)
{
    LimpaRotulos();
    if (!MainTable) return;
    if (MainTable->FieldByName(QStringLiteral("NUMERO_ORDEM")).IsNull()) {
        MessageDlg(QStringLiteral("Ordem de Compra inválida!"), mtInformation, {mbOK}, 0);
        return;
    }
    GeraItemEntrada();
    TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::B_NovoClick(TObject* Sender)
{
    LimpaRotulos();
    if (!MainTable || !F_Nota_Entrada_Detalhe_Novo) return;
    TQuery& t = *MainTable;
    // The keys are read before the base call, because afterwards the dataset may stand on a new,
    // blank record.
    const Variant nota = t.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value();
    const Variant ano = t.FieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).Value();
    const Variant ordem = t.FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).Value();
    TF_DetailGrid2::B_NovoClick(Sender);
    // Continues only if the base call left a record in edit state with no order number, which is
    // the sign of a fresh one.
    if (!EmEdicao(&t) || !t.FieldByName(QStringLiteral("NUMERO_ORDEM")).IsNull()) return;
    // The saved link generates its items whatever the window's switch and items tab.
    if (!ano.IsNullOrEmpty()) GeraItensDaOrdem(nota, ano, ordem);
    // Reopening rereads the stored links so that atualizaDados sums them. Its loop moves the
    // cursor, so the blank record the user asked for is inserted again at the end.
    t.Close();
    t.Open();
    atualizaDados();
    t.Insert();
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::GeraItemEntrada()
{
    if (!MainTable || !F_Nota_Entrada_Detalhe_Novo) return;
    TF_Nota_Entrada_Detalhe_Novo& d = *F_Nota_Entrada_Detalhe_Novo;
    // With the switch at 0 or the items tab hidden nothing is done, and the invoice's values are
    // not refilled either.
    if (d.GERAR_ITEM_ENTRADA == 0 || !d.TabSheetItens->TabVisible()) return;
    TQuery& t = *MainTable;
    // The link is stored first; a save that fails does not stop the generation.
    if (EmEdicao(&t)) {
        try {
            Grava();
        } catch (...) {
        }
        // Grava may have ended the edit state; the record is put back into it.
        if (!EmEdicao(&t)) t.Edit();
    }
    // The order's items into the invoice.
    GeraItensDaOrdem(t.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value(), t.FieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).Value(),
                     t.FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).Value());
    // The window's data again.
    atualizaDados();
}

// Uses the detail window's slot without testing it: both callers have done so, and a new caller
// must too. The keys come as arguments, not from MainTable, because B_NovoClick calls this after
// leaving the record they belong to.
void TF_Nota_Entrada_Detalhe_Ordem_Novo::GeraItensDaOrdem(const Variant& nota, const Variant& ano, const Variant& ordem)
{
    TF_Nota_Entrada_Detalhe_Novo& d = *F_Nota_Entrada_Detalhe_Novo;
    TDatabase& base = d.Q_Item_Entrada.Database();
    TOwnTransaction transacao(base);
    try {
        // The qualifier is needed: inside the class the bare name means the method
        // GeraItemEntrada.
        Executa(NotaEntradaOrdemSQL::GeraItemEntrada(), {{"sequencial_nota", nota}, {"ano", ano}, {"ordem", ordem}});
        transacao.Commit();
    } catch (...) {
        // Undoes the generation, then the original exception goes on to the caller, so the item
        // query below is not reopened after a failure.
        RollbackKeepingCause(base);
        throw;
    }
    // Reopened after the commit to show the generated rows; the query is closed first so that the
    // new parameter value takes effect on opening.
    d.Q_Item_Entrada.Close();
    d.Q_Item_Entrada.ParamByName(QStringLiteral("sequencial_nota_entrada")).Value(nota);
    d.Q_Item_Entrada.Open();
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::atualizaDados()
{
    if (!MainTable || !F_Nota_Entrada_Detalhe_Novo) return;
    TF_Nota_Entrada_Detalhe_Novo& d = *F_Nota_Entrada_Detalhe_Novo;
    TQuery& t = *MainTable;
    double descontos = 0, ipi = 0, acrescimos = 0, produtos = 0, servicos = 0;
    // Walks every linked order and leaves the cursor at the end, so a caller that needs the
    // current row's keys must read them beforehand. Two orders with IPI 10 and 5 give 15; an order
    // that is not found adds nothing.
    for (t.First(); !t.Eof(); t.Next()) {
        auto v = Consulta(NotaEntradaOrdemSQL::ValoresOrdem(), {{"ano", t.FieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).Value()},
                                                                {"ordem", t.FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).Value()}});
        if (v->IsEmpty()) continue;
        descontos += nesd::NumeroCampo(v.get(), "DESCONTO");
        ipi += nesd::NumeroCampo(v.get(), "IPI");
        acrescimos += nesd::NumeroCampo(v.get(), "ACRESCIMOS");
        produtos += nesd::NumeroCampo(v.get(), "PRODUTOS");
        servicos += nesd::NumeroCampo(v.get(), "SERVICOS");
    }
    TQuery& n = *d.MainTable;
    // The invoice record is put into edit state and filled, but not posted here.
    if (!EmEdicao(&n)) n.Edit();
    // These three are written even when the sum is 0, so values from earlier links do not linger.
    n.FieldByName(QStringLiteral("TOTAL_PRODUTOS")).AsFloat(produtos);
    n.FieldByName(QStringLiteral("VALOR_SERVICO")).AsFloat(servicos);
    n.FieldByName(QStringLiteral("VALOR_IPI")).AsFloat(ipi);
    // Discounts 30 with products 500 writes 30. Discounts 30 with neither products nor services
    // leaves the field as it was. Services 200 with no discount writes 0 over an earlier value.
    if ((descontos > 0 && produtos > 0) || servicos > 0) {
        n.FieldByName(QStringLiteral("DESCONTOS")).AsFloat(descontos);
        // The window's exit handler is called directly because a value set in code does not pass
        // through the edit.
        d.DBEdit8Exit(d.DBEdit8);
    }
    // The same rule for expenses: services above 0 are enough to write the sum, even a sum of 0.
    if ((acrescimos > 0 && produtos > 0) || servicos > 0) {
        n.FieldByName(QStringLiteral("DESPESAS_ACESSORIAS")).AsFloat(acrescimos);
        d.DBEdit9Exit(d.DBEdit9);
    }
}
