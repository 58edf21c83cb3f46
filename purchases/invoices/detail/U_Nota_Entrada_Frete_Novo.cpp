/*
 * Links a freight invoice to another invoice of a supplier, which the user names by supplier code
 * and invoice number. The row stores the invoice's key, so both Save and New first call
 * ObtemSequencialNota to turn the number into that key, and an exception there keeps the base
 * action from running. The supplier has to come first: leaving its field enables the invoice
 * search and loads the supplier's name. The statements are kept apart from the handlers, and those
 * on invoices bind the supplier and the company.
 */
#include "purchases/invoices/detail/U_Nota_Entrada_Frete_Novo.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_SubDialogos_p.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace nesd = NotaEntradaSubDialogos;

TFormSlot<TF_Nota_Entrada_Frete_Novo> F_Nota_Entrada_Frete_Novo;

namespace NotaEntradaFreteSQL {

// The order of the columns matters to the caller: b_fornecedorClick passes 2, the place of
// codigo_fornecedor, and stores the result as the supplier's code.
QString PesquisaFornecedor()
{
    return QStringLiteral(
        "SELECT razao_social \"Razão Social\", codigo_fornecedor \"Código\", cgc \"CGC\", nome_fantasia \"Fantasia\" FROM NORVA_MAT.Fornecedor");
}

// Newest issue date first. The number is the first column, and b_NotaClick stores the result as
// the invoice number, not as a key.
QString PesquisaNota()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ N.NOTA_ENTRADA \"Nota Entrada\", N.SERIE \"Série\", N.ESPECIE \"Espécie\", N.DATA_ENTRADA \"Data Entrada\"\n"
        "  FROM NORVA_MAT.NOTA_ENTRADA N\n"
        " WHERE N.CODIGO_FORNECEDOR = :fornecedor AND N.CODIGO_EMPRESA = :empresa\n"
        " ORDER BY N.DATA_EMISSAO DESC");
}

// May return several keys, as the same number can occur with another series or kind of document.
QString NotasDoNumero()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ sequencial_nota_entrada FROM NORVA_MAT.NOTA_ENTRADA\n"
        " WHERE nota_entrada = :nota AND codigo_fornecedor = :fornecedor AND codigo_empresa = :empresa");
}

// Filters exactly like NotasDoNumero, so the user chooses among the very invoices that were
// counted. Series, kind and dates help to tell them apart, and the key is the sixth column,
// matching the 6 passed by ObtemSequencialNota.
QString EscolhaNotaDoNumero()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ N.NOTA_ENTRADA \"Nota Entrada\", N.SERIE \"Série\", N.ESPECIE \"Espécie\", N.DATA_ENTRADA \"Data Entrada\",\n"
        "       N.DATA_EMISSAO \"Data Emissão\", N.SEQUENCIAL_NOTA_ENTRADA \"Sequencial\"\n"
        "  FROM NORVA_MAT.NOTA_ENTRADA N\n"
        " WHERE N.NOTA_ENTRADA = :nota AND N.CODIGO_FORNECEDOR = :fornecedor AND N.CODIGO_EMPRESA = :empresa\n"
        " ORDER BY N.DATA_EMISSAO DESC");
}

} // namespace NotaEntradaFreteSQL

namespace {
// Form text included as a string literal and read as UTF-8.
const char* const kDescricaoNotaEntradaFreteNovo =
#include "purchases/invoices/detail/U_Nota_Entrada_Frete_Novo.dfm.inc"
    ;
} // namespace

// The data source needs its name before the builder looks it up, and the controls exist for the
// handlers only after the builder has bound them.
TF_Nota_Entrada_Frete_Novo::TF_Nota_Entrada_Frete_Novo(TComponent* owner) : TF_DetailGrid2(owner)
{
    DS_Frete_Nota.Name(QStringLiteral("DS_Frete_Nota"));
    TFormBuilder(*this, QString::fromUtf8(kDescricaoNotaEntradaFreteNovo), QStringLiteral("purchases/invoices/detail/U_Nota_Entrada_Frete_Novo.dfm"),
                 {{QStringLiteral("DS_Frete_Nota"), &DS_Frete_Nota}})
        .BIND_MEMBER(DBEdit1).BIND_MEMBER(b_fornecedor).BIND_MEMBER(DBText1).BIND_MEMBER(DBEdit2).BIND_MEMBER(b_Nota);
    DBEdit1->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit1KeyDown(s, k, sh); };
    DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
    b_fornecedor->OnClick = [this](TObject* s) { b_fornecedorClick(s); };
    b_Nota->OnClick = [this](TObject* s) { b_NotaClick(s); };
    FirstTabField = DBEdit1;
    DoCreate();
}

TF_Nota_Entrada_Frete_Novo::~TF_Nota_Entrada_Frete_Novo() { BeforeDestruction(); }

void TF_Nota_Entrada_Frete_Novo::FormShow(TObject* Sender)
{
    DS_Frete_Nota.DataSet(MainTable);
    FirstTabField = DBEdit1;
    // The invoice search is meaningless without a supplier, so it starts disabled and opens when
    // DBEdit1 is left with a text in it.
    b_Nota->Enabled(false);
    TF_DetailGrid2::FormShow(Sender);
}

void TF_Nota_Entrada_Frete_Novo::DBEdit1KeyDown(TObject*, Word& Key, TShiftState) { PressionaBotaoPesquisaF3(Key, b_fornecedor); }

void TF_Nota_Entrada_Frete_Novo::b_fornecedorClick(TObject*)
{
    FocaSeVisivel(DBEdit1);
    const Variant escolhido = nesd::Pesquisa2(NotaEntradaFreteSQL::PesquisaFornecedor(), 2, 1, 1);
    if (escolhido.IsNullOrEmpty() || !MainTable) return;
    if (!EmEdicao(MainTable)) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value(escolhido);
    // An assignment from code does not trigger the control's exit, so the handler is called
    // directly to load the name and enable the invoice search.
    DBEdit1Exit(DBEdit1);
}

void TF_Nota_Entrada_Frete_Novo::DBEdit1Exit(TObject*)
{
    if (!MainTable) return;
    const QString texto = DBEdit1->Text().trimmed();
    // Done before the test for editing, so the search button also follows the supplier on a row
    // that is only shown.
    b_Nota->Enabled(!texto.isEmpty());
    if (!EmEdicao(MainTable)) return;
    // An emptied supplier clears the name without a query; otherwise the name is looked up by the
    // code in the row.
    const Variant nome = texto.isEmpty() ? Variant(Null)
                                         : BuscaValor(QStringLiteral("NORVA_MAT.Fornecedor"), QStringLiteral("Razao_Social"),
                                                      QStringLiteral("codigo_fornecedor"), QString(), MainTable->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value());
    MainTable->FieldByName(QStringLiteral("RAZAO_SOCIAL")).Value(nome);
}

// Fills in the number only. The key that goes with it is found when the row is saved, where a
// number shared by several invoices leads to a second choice.
void TF_Nota_Entrada_Frete_Novo::b_NotaClick(TObject*)
{
    FocaSeVisivel(DBEdit2);
    if (!MainTable) return;
    const Variant escolhido = nesd::Pesquisa2(NotaEntradaFreteSQL::PesquisaNota(), 1, 1, 1,
                                        {{QStringLiteral("fornecedor"), MainTable->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value()},
                                         {QStringLiteral("empresa"), nesd::CampoNota("CODIGO_EMPRESA").Value()}});
    if (escolhido.IsNullOrEmpty()) return;
    if (!EmEdicao(MainTable)) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("NOTA_ENTRADA")).Value(escolhido);
}

void TF_Nota_Entrada_Frete_Novo::B_GravaClick(TObject* Sender)
{
    // Must come before the base's save: a number that cannot be resolved raises, and nothing is
    // stored.
    ObtemSequencialNota();
    TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Nota_Entrada_Frete_Novo::B_NovoClick(TObject* Sender)
{
    // New resolves the current row's link too, so an empty or non-numeric invoice number stops it
    // just as it stops Save.
    ObtemSequencialNota();
    TF_DetailGrid2::B_NovoClick(Sender);
}

// Turns supplier and number into SEQUENCIAL_NOTA_ENTRADA. One match gives its key directly; with
// two or more the user picks one; with none, or when the pick is cancelled, the key already in the
// row is used. Only when that is empty as well is the save refused.
void TF_Nota_Entrada_Frete_Novo::ObtemSequencialNota()
{
    if (!MainTable) return;
    TQuery& t = *MainTable;
    // The number as an integer: a text that is none raises the conversion error and the
    // save stops.
    const int numero = StrToInt(DBEdit2->Text());
    // The supplier's invoices of that number.
    const Variant fornecedor = t.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value();
    const Variant empresa = nesd::CampoNota("CODIGO_EMPRESA").Value();
    auto notas = Consulta(NotaEntradaFreteSQL::NotasDoNumero(),
                          {{"nota", Variant(static_cast<double>(numero))}, {"fornecedor", fornecedor}, {"empresa", empresa}});
    int quantas = 0;
    Variant chave;
    // Counts the matches and keeps the last key read, which is the right one when there is exactly
    // one match. With several it is replaced by the user's choice.
    for (notas->First(); !notas->Eof(); notas->Next(), ++quantas) chave = notas->FieldByName(QStringLiteral("sequencial_nota_entrada")).Value();
    // No invoice of that number: the link keeps the invoice it had.
    const Variant atual = t.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value();
    // The old key lets an existing link be saved again, while a new row has none and runs into the
    // refusal below.
    if (quantas == 0) chave = atual;
    // Several are chosen among; no choice keeps the invoice it had.
    if (quantas > 1) {
        MessageBox(QStringLiteral("Existe  mais de uma Nota de Entrada com o Número ") + QString::number(numero) +
                       QStringLiteral(" cadastrada para este Fornecedor") + QLatin1Char('\r') + QStringLiteral("Por favor clique em OK e selecione a Nota desejada"),
                   QStringLiteral("Atenção"), MB_ICONWARNING | MB_OK);
        chave = nesd::Pesquisa2(NotaEntradaFreteSQL::EscolhaNotaDoNumero(), 6, 1, 1,
                          {{QStringLiteral("nota"), Variant(static_cast<double>(numero))}, {QStringLiteral("fornecedor"), fornecedor},
                           {QStringLiteral("empresa"), empresa}});
        if (chave.IsNullOrEmpty()) chave = atual;
    }
    // A new link with no invoice would be stored where the list, which shows each link by its
    // invoice, never shows it again, nor lets it be deleted.
    if (chave.IsNullOrEmpty()) Recusa(QStringLiteral("Nota de Entrada %1 não cadastrada para este Fornecedor!").arg(numero), mtWarning, DBEdit2);
    // The invoice linked.
    if (!EmEdicao(&t)) t.Edit();
    // Reached only with a key in hand, since Recusa raises. The row is put into edit first,
    // because a field of a row that is just shown cannot be assigned.
    t.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value(chave);
}
