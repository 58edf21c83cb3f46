/*
 * Carries out the commands of the product dialog's criteria, reservation and export tabs, and the
 * events of the criteria and export queries behind them. A command that adds or changes a
 * criterion or touches an export note first saves the order line through GravaLinhaEmEdicao, then
 * runs an editor on the dialog's query. The insert events give new rows their key and their link
 * to the line, and the BeforePost events check them. Reservations are picked in dialogs of their
 * own and deleted by direct SQL.
 */
#include "orders/U_DigitacaoPedidoDetalheProdutoSubdialogos.h"
#include "orders/U_DigitacaoPedidoDetalheProduto.h"
#include "orders/U_DigitacaoPedidoDetalheProdutoCriterioExpedicao.h"
#include "orders/U_DigitacaoPedidoDetalheProdutoExportacao.h"
#include "orders/U_DigitacaoPedidoDetalheReservaCaixa.h"
#include "orders/U_DigitacaoPedidoDetalheReservaPallet.h"
#include "orders/U_DigitacaoPedido_p.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include <cmath>

namespace {
inline QString SubdCampo(const char* c) { return QString::fromLatin1(c); }
// A warning with a single Yes button, then a silent abort.
[[noreturn]] void SubdAdverte(const char* texto)
{
    MessageDlg(QString::fromUtf8(texto), mtWarning, mbYes);
    Abort();
}
} // namespace

// gravacao_ keeps the result of the save setup for as long as this object lives. The product
// dialog declares this object before its queries, so the queries are destroyed first.
TSubdialogosProduto::TSubdialogosProduto(TF_DigitacaoPedidoDetalheProduto& produto)
    : produto_(produto), gravacao_(subdialogo::ConfiguraGravacaoDaLinha(produto))
{
}

// Defined here, where the export editor is a complete type, as the deletion of exportacao_
// requires.
TSubdialogosProduto::~TSubdialogosProduto() = default;

// Criteria and export notes refer to the line by SEQUENCIAL_ITEM_PEDIDO, so a line being keyed is
// saved before they are edited. Edit then puts it back, so the user can go on changing it. A line
// in browse has nothing pending and is left alone. If Grava raises, neither Edit nor the caller's
// next steps run.
void TSubdialogosProduto::GravaLinhaEmEdicao()
{
    TQuery& i = *produto_.MainTable;
    if (i.State() != dsEdit && i.State() != dsInsert) return;
    produto_.Grava();
    i.Edit();
}

// ---------------------------------------------------------------- shipping criteria

void TSubdialogosProduto::EditaCriterio(bool novo)
{
    TQuery& i = *produto_.MainTable;
    TQuery& c = *produto_.Q_CriterioExpedicao;
    // Both refusals come before the save, so a refused command does not post the line.
    if (novo && NumeroCampo(i, SubdCampo("ID_CAMPANHA_FIFO")) != 0)
        SubdAdverte("Para a campanha FIFO o critério de Expedição será incluido automaticamente!");
    if (!novo && NumeroCampo(c, SubdCampo("AUTOMATICO")) == 1)
        SubdAdverte("Critério de Expedição incluido automaticamente, não será possível Alterar !");
    TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao editor(produto_);
    GravaLinhaEmEdicao();
    if (novo) {
        produto_.situacao_alteracao = 0;
    } else {
        // The quantity before the change, without its decimals: 12.75 is kept as 12. It has to be
        // read before the editor opens, because the editor works on this same row.
        produto_.peso_anterior = static_cast<int>(std::trunc(NumeroCampo(c, SubdCampo("QUANTIDADE"))));
        produto_.situacao_alteracao = 1;
    }
    // Only the line's key is passed, so this follows the save that stored what was keyed. It must
    // be set before the editor runs.
    produto_.quantidade_pedido = subdialogo::QuantidadePedidoCriterio(NumeroCampo(i, SubdCampo("SEQUENCIAL_ITEM_PEDIDO")));
    if (novo) {
        editor.NovoRegistro(c);
        produto_.AbreCriteriosExpedicao();
    } else {
        editor.AlteraRegistro(c);
    }
}

void TSubdialogosProduto::b_adicionaClick(TObject*) { EditaCriterio(true); }
void TSubdialogosProduto::b_alteraClick(TObject*) { EditaCriterio(false); }

// The list is reopened and criterio set to 1 whether the deletion succeeds or fails; after a
// failure the exception then goes on to the caller.
void TSubdialogosProduto::B_ExcluiClick(TObject*)
{
    TQuery& c = *produto_.Q_CriterioExpedicao;
    if (NumeroCampo(c, SubdCampo("AUTOMATICO")) == 1) SubdAdverte("Critério de Expedição incluido automaticamente, não será possível Excluir !");
    TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao editor(produto_);
    try {
        editor.ExcluiRegistro(c);
    } catch (...) {
        produto_.AbreCriteriosExpedicao();
        produto_.criterio = 1;
        throw;
    }
    produto_.AbreCriteriosExpedicao();
    produto_.criterio = 1;
}

// Without SEQUENCIAL_ITEM_PEDIDO the new criterion would not belong to the line.
void TSubdialogosProduto::Q_CriterioExpedicaoAfterInsert(TDataSet*)
{
    TQuery& c = *produto_.Q_CriterioExpedicao;
    c.FieldByName(SubdCampo("ID_CRITERIO_EXPEDICAO")).AsFloat(ProximoSequencial(QStringLiteral("Norva_Ven.SQ_Criterio_Expedicao")));
    c.FieldByName(SubdCampo("SEQUENCIAL_ITEM_PEDIDO")).AsFloat(NumeroCampo(*produto_.MainTable, SubdCampo("SEQUENCIAL_ITEM_PEDIDO")));
}

void TSubdialogosProduto::Q_CriterioExpedicaoBeforePost(TDataSet*) { subdialogo::CriterioExpedicaoAntesDeGravar(produto_); }
// The first criterion posted fixes the kind for the line, and deleting the last frees it again, so
// the radios are set anew after both events.
void TSubdialogosProduto::Q_CriterioExpedicaoAfterPost(TDataSet*) { produto_.ConfiguraTipoCriterio(); }
void TSubdialogosProduto::Q_CriterioExpedicaoAfterDelete(TDataSet*) { produto_.ConfiguraTipoCriterio(); }

// The criteria grid shows the dates for a date kind, the quantity for a batch.
void TSubdialogosProduto::RBDataProducaoClick(TObject*) { produto_.ConfiguraTipoCriterio(); }
void TSubdialogosProduto::RbDataValidadeClick(TObject*) { produto_.ConfiguraTipoCriterio(); }

// ---------------------------------------------------------------- reservations

void TSubdialogosProduto::btnReservaCaixaClick(TObject*)
{
    TF_DigitacaoPedidoDetalheReservaCaixa r(produto_);
    // The selection is opened for the line's product before the dialog is shown, as ShowModal
    // returns only when it closes.
    r.AbreSelecao(NumeroCampo(*produto_.MainTable, SubdCampo("SEQUENCIAL_PRODUTO")));
    r.ShowModal();
}

void TSubdialogosProduto::btnReservaPalletClick(TObject*)
{
    TF_DigitacaoPedidoDetalheReservaPallet r(produto_);
    r.AbreSelecao(NumeroCampo(*produto_.MainTable, SubdCampo("SEQUENCIAL_PRODUTO")));
    r.ShowModal();
}

void TSubdialogosProduto::btnExcluiReservaCaixaClick(TObject*)
{
    TQuery& q = *produto_.Q_ReservaCaixa;
    // With the list closed or empty there is no current row to take the id from.
    if (!q.Active() || q.IsEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja excluir a Caixa da reserva?"), mtConfirmation, mbYes | mbNo) != mrYes) return;
    Executa(QStringLiteral("delete norva_ven.item_reserva_caixa where id_item_reserva_caixa = :id_item_reserva_caixa"),
            {{"id_item_reserva_caixa", q.FieldByName(SubdCampo("ID_ITEM_RESERVA_CAIXA")).Value()}});
    // The deletion goes straight to the table, so the lists and the amount still to reserve are
    // stale until this reopens them.
    produto_.AtualizaDadosReserva();
}

void TSubdialogosProduto::btnExcluiReservaPalletClick(TObject*)
{
    TQuery& q = *produto_.Q_ReservaPallet;
    if (!q.Active() || q.IsEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja excluir o Pallet da reserva?"), mtConfirmation, mbYes | mbNo) != mrYes) return;
    Executa(QStringLiteral("delete norva_ven.item_reserva_pallet where id_item_reserva_pallet = :id_item_reserva_pallet"),
            {{"id_item_reserva_pallet", q.FieldByName(SubdCampo("ID_ITEM_RESERVA_PALLET")).Value()}});
    produto_.AtualizaDadosReserva();
}

// ---------------------------------------------------------------- export notes
// "Inclui Nota Referenciada", "Altera Nota Relacionada de exportação", "Exclui Nota Relacionada de Exportação".

TF_DigitacaoPedidoDetalheProdutoExportacao& TSubdialogosProduto::Exportacao()
{
    // Built on first use and then kept. BeforePost goes through here too and so gets the same form
    // the user is keying in, which lets VerificaNota put the focus on its controls.
    if (!exportacao_) exportacao_ = std::make_unique<TF_DigitacaoPedidoDetalheProdutoExportacao>(produto_);
    return *exportacao_;
}

void TSubdialogosProduto::AbreNotas()
{
    ReabreConsulta(*produto_.Q_ItemPedidoExportacao,
                   {{"SEQUENCIAL_ITEM_PEDIDO", Variant(NumeroCampo(*produto_.MainTable, SubdCampo("SEQUENCIAL_ITEM_PEDIDO")))}});
}

void TSubdialogosProduto::btnincluiNEEXPClick(TObject*)
{
    // The line is saved first, then the editor runs, and the notes are reopened last to show what
    // was stored.
    GravaLinhaEmEdicao();
    Exportacao().NovoRegistro(*produto_.Q_ItemPedidoExportacao);
    AbreNotas();
}

void TSubdialogosProduto::btnAlteraItemExpClick(TObject*)
{
    GravaLinhaEmEdicao();
    Exportacao().AlteraRegistro(*produto_.Q_ItemPedidoExportacao);
    AbreNotas();
}

void TSubdialogosProduto::btnexcluiItemExpClick(TObject*)
{
    GravaLinhaEmEdicao();
    Exportacao().ExcluiRegistro(*produto_.Q_ItemPedidoExportacao);
    AbreNotas();
}

void TSubdialogosProduto::Q_ItemPedidoExportacaoAfterInsert(TDataSet*)
{
    TQuery& n = *produto_.Q_ItemPedidoExportacao;
    TQuery& i = *produto_.MainTable;
    n.FieldByName(SubdCampo("ID_ITEM_PEDIDO_EXPORTACAO")).AsFloat(ProximoSequencial(QStringLiteral("norva_Ven.sq_item_pedido_exportacao")));
    n.FieldByName(SubdCampo("SEQUENCIAL_ITEM_PEDIDO")).AsFloat(NumeroCampo(i, SubdCampo("SEQUENCIAL_ITEM_PEDIDO")));
    // The balance in the invoice lookup subtracts export rows by invoice and material, so the row
    // needs the product's material to be counted. If the product is not found, the field is left
    // untouched.
    auto material = Consulta(QStringLiteral("select codigo_material from norva_ven.produto where sequencial_produto = :sequencial_produto"),
                             {{"sequencial_produto", Variant(NumeroCampo(i, SubdCampo("SEQUENCIAL_PRODUTO")))}});
    if (!material->IsEmpty()) n.FieldByName(SubdCampo("CODIGO_MATERIAL")).Value(material->FieldByName(SubdCampo("CODIGO_MATERIAL")).Value());
}

void TSubdialogosProduto::Q_ItemPedidoExportacaoBeforePost(TDataSet*) { Exportacao().VerificaNota(); }

void TSubdialogosProduto::Q_ItemPedidoExportacaoAfterOpen(TDataSet*)
{
    // Three decimals for both quantities, so 12.5 shows as 12.500; FindField skips a column the
    // query does not return.
    for (const char* c : {"QUANTIDADE_EXPORTADA", "QUANTIDADE"})
        if (TField* f = produto_.Q_ItemPedidoExportacao->FindField(SubdCampo(c))) f->DisplayFormat(QStringLiteral("###,###0.000"));
}
