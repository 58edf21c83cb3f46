/*
 * Edits one row of the product dialog's Q_ItemPedidoExportacao, which ties an order line to a
 * purchase invoice. The invoice key comes from the lookup button, from F3 or from typing; each way
 * ends in DBEditnotaExit, which reads the invoice through Q_NotaEntrada, copies its data to the
 * row and shows it in the label. VerificaNota is a separate check of the R.E. and the quantity,
 * meant to run before the row is posted. The row belongs to the product dialog, which must outlive
 * this form.
 */
#include "orders/U_DigitacaoPedidoDetalheProdutoExportacao.h"
#include "orders/U_DigitacaoPedidoDetalheProduto.h"
#include "orders/U_DigitacaoPedidoDetalhe_p.h"
#include "orders/U_DigitacaoPedido_p.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {
const char* const kDescricaoProdutoExportacao =
#include "orders/U_DigitacaoPedidoDetalheProdutoExportacao.dfm.inc"
    ;
inline QString ExportCampo(const char* c) { return QString::fromLatin1(c); }

// The purchase invoices of the material bought under nature 1501 or 2501 with a balance left
// (less what export notes of issued invoices and export rows of live orders took) that the
// line does not reference yet.
const char* const kSqlNotasEntrada = R"SQL(SELECT X.SEQUENCIAL_NOTA_ENTRADA "Código", X.DATA_ENTRADA "Data Entrada", X.ESPECIE "Espécie", X.SERIE "Série",
       X.NOTA_ENTRADA "Documento", X.FORNECEDOR "Fornecedor", X.QUANTIDADE "Quantidade Compra", X.UNIDADE "Unidade Medida", X.SALDO "Saldo"
  FROM (SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.DATA_ENTRADA, N.ESPECIE, N.SERIE, N.NOTA_ENTRADA,
               F.CODIGO_FORNECEDOR || '-' || F.RAZAO_SOCIAL FORNECEDOR, I.QUANTIDADE, I.UNIDADE,
               I.QUANTIDADE
             - NVL((SELECT SUM(E.QUANTIDADE) FROM NORVA_MAT.ITEM_NOTA_EXPORTACAO E, NORVA_MAT.ITEM_NOTA_SERVICO S, NORVA_MAT.NOTA_SAIDA NS
                     WHERE E.SEQUENCIAL_ITEM_NOTA_SERVICO = S.SEQUENCIAL_ITEM_NOTA_SERVICO AND NS.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA_SAIDA
                       AND NS.SITUACAO = 'I' AND E.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND E.CODIGO_MATERIAL = I.CODIGO_MATERIAL), 0)
             - NVL((SELECT SUM(X2.QUANTIDADE_EXPORTADA) FROM NORVA_VEN.ITEM_PEDIDO_EXPORTACAO X2, NORVA_VEN.ITEM_PEDIDO IP, NORVA_VEN.PEDIDO P
                     WHERE IP.SEQUENCIAL_ITEM_PEDIDO = X2.SEQUENCIAL_ITEM_PEDIDO AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO AND P.SITUACAO <> 'C'
                       AND X2.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND X2.CODIGO_MATERIAL = I.CODIGO_MATERIAL), 0) SALDO
          FROM NORVA_MAT.NOTA_ENTRADA N, NORVA_NFE.NOTA_FISCAL NF, NORVA_MAT.ITEM_ENTRADA I, NORVA_MAT.FORNECEDOR F, NORVA_VEN.PRODUTO PR
         WHERE NF.ID_NOTA_FISCAL(+) = N.ID_NOTA_FISCAL
           AND I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
           AND F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
           AND PR.CODIGO_PRODUTO = :CODIGO_PRODUTO
           AND I.CODIGO_MATERIAL = PR.CODIGO_MATERIAL
           AND trunc(i.codigo_natureza_operacao) IN('1501','2501')
           AND NOT EXISTS (SELECT 1 FROM NORVA_VEN.ITEM_PEDIDO_EXPORTACAO R WHERE R.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
                              AND R.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND R.CODIGO_MATERIAL = I.CODIGO_MATERIAL)) X
 WHERE X.SALDO > 0
 ORDER BY X.DATA_ENTRADA)SQL";

const char* const kSqlNotaEntrada = R"SQL(SELECT N.NOTA_ENTRADA, N.DATA_ENTRADA, N.SERIE, F.CODIGO_FORNECEDOR || '-' || F.RAZAO_SOCIAL FORNECEDOR
  FROM NORVA_MAT.NOTA_ENTRADA N, NORVA_MAT.FORNECEDOR F
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
   AND EXISTS (SELECT 1 FROM NORVA_MAT.ITEM_ENTRADA I WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
                  AND trunc(i.codigo_natureza_operacao) IN('1501','2501')))SQL";

} // namespace

// The data source sits on the product dialog's own query, so this form and that dialog work on the
// same current row. The data source comes before the builder, which receives it by name, and
// DoCreate runs last, once controls and handlers are in place.
TF_DigitacaoPedidoDetalheProdutoExportacao::TF_DigitacaoPedidoDetalheProdutoExportacao(TF_DigitacaoPedidoDetalheProduto& produto)
    : TF_DetailGrid5(&produto), produto_(produto)
{
    Name(QStringLiteral("F_DigitacaoPedidoDetalheProdutoExportacao"));
    DS_ItemPedidoExportacao = std::make_unique<TDataSource>(produto.Q_ItemPedidoExportacao.get());
    Q_NotaEntrada = PreparaNomeada(QStringLiteral("Q_NotaEntrada"), QString::fromUtf8(kSqlNotaEntrada));
    TFormBuilder(*this, QString::fromUtf8(kDescricaoProdutoExportacao), QStringLiteral("orders/U_DigitacaoPedidoDetalheProdutoExportacao.dfm"),
                 {{QStringLiteral("DS_ItemPedidoExportacao"), DS_ItemPedidoExportacao.get()}})
        .BIND_MEMBER(DBEditnota)
        .BIND_MEMBER(btnNE)
        .BIND_MEMBER(DBEditRE)
        .BIND_MEMBER(DBEditQuantidade)
        .BIND_MEMBER(lblNota);
    // The handlers are attached after the builder, because btnNE and DBEditnota are null until it
    // has bound them.
    btnNE->OnClick = [this](TObject* s) { btnNEClick(s); };
    DBEditnota->OnExit = [this](TObject* s) { DBEditnotaExit(s); };
    DBEditnota->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEditnotaKeyDown(s, k, sh); };
    DoCreate();
}

// Runs while the data source and Q_NotaEntrada still exist; members are destroyed only after this
// body ends.
TF_DigitacaoPedidoDetalheProdutoExportacao::~TF_DigitacaoPedidoDetalheProdutoExportacao() { BeforeDestruction(); }

// Not owned here: the current row of this query is the one being included or changed.
TQuery& TF_DigitacaoPedidoDetalheProdutoExportacao::Nota() const { return *produto_.Q_ItemPedidoExportacao; }

// The line and the product enter the lookup bound.
void TF_DigitacaoPedidoDetalheProdutoExportacao::btnNEClick(TObject*)
{
    pedido::Foca(DBEditnota);
    // The list offers what is left of each purchase: with 1000 bought, 300 on issued invoices and
    // 200 on orders not cancelled, the balance is 500. At a balance of 0 the invoice is no longer
    // listed. The value chosen goes into SEQUENCIAL_NOTA_ENTRADA, the key the list selects first.
    const Variant v = pedido::PesquisaDetalhe(QString::fromUtf8(kSqlNotasEntrada), 1, pedido::opContendo, 1,
                                              {{"CODIGO_PRODUTO", (*produto_.MainTable).FieldByName(ExportCampo("CODIGO_PRODUTO")).Value()},
                                               {"SEQUENCIAL_ITEM_PEDIDO", (*produto_.MainTable).FieldByName(ExportCampo("SEQUENCIAL_ITEM_PEDIDO")).Value()}});
    // A cancelled lookup leaves the row and the label as they were.
    if (v.IsNullOrEmpty()) return;
    TQuery& n = Nota();
    // The field can be written only with the row in edit or insert; a row being included stays in
    // insert.
    if (n.State() != dsEdit && n.State() != dsInsert) n.Edit();
    n.FieldByName(ExportCampo("SEQUENCIAL_NOTA_ENTRADA")).Value(v);
    // Setting the field from code does not leave the control, so the exit is run by hand to check
    // the invoice and fill in its data at once.
    DBEditnotaExit(DBEditnota);
}

void TF_DigitacaoPedidoDetalheProdutoExportacao::DBEditnotaExit(TObject*)
{
    TQuery& n = Nota();
    // A blank invoice is let through, so the user can leave the field and use the lookup instead.
    if (n.FieldByName(ExportCampo("SEQUENCIAL_NOTA_ENTRADA")).IsNull()) return;
    ReabreConsulta(*Q_NotaEntrada, {{"SEQUENCIAL_NOTA_ENTRADA", n.FieldByName(ExportCampo("SEQUENCIAL_NOTA_ENTRADA")).Value()}});
    // Recusa aborts, so an unknown key copies nothing to the row. No control is passed here,
    // unlike in VerificaNota.
    if (Q_NotaEntrada->IsEmpty()) {
        Recusa(QString::fromUtf8("Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste item! Por favor verifique!"), mtWarning);
    }
    QStringList texto;
    for (const char* c : {"NOTA_ENTRADA", "DATA_ENTRADA", "SERIE", "FORNECEDOR"}) {
        // FindField lets the notes query lack one of these columns: the copy is skipped, yet the
        // value still reaches the label. The order of the list is the order of the label's text.
        if (TField* f = n.FindField(ExportCampo(c))) f->Value(Q_NotaEntrada->FieldByName(ExportCampo(c)).Value());
        texto << Q_NotaEntrada->FieldByName(ExportCampo(c)).AsString();
    }
    lblNota->Caption(texto.join(QStringLiteral("  ")));
}

void TF_DigitacaoPedidoDetalheProdutoExportacao::DBEditnotaKeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == VK_F3) btnNE->Click();
}

// Each refusal aborts, which keeps the row from being posted when this runs from BeforePost. The
// R.E. is tested first, so with both fields wrong the user sees only that message.
void TF_DigitacaoPedidoDetalheProdutoExportacao::VerificaNota()
{
    TQuery& n = Nota();
    // Trimmed, so an R.E. made of spaces counts as missing.
    if (TextoCampo(n, ExportCampo("NUMERO_RE")).trimmed().isEmpty())
        Recusa(QString::fromUtf8("Atenção! É obrigatório informar o Número Registro de Exportação (R.E.)! Por favor verifique!"), mtError, DBEditRE);
    // Zero and negative quantities are refused; 0.001 passes.
    if (NumeroCampo(n, ExportCampo("QUANTIDADE_EXPORTADA")) <= 0)
        Recusa(QString::fromUtf8("Atenção! A quantidade exportada deve ser maior que zero! Por favor verifique!"), mtError, DBEditQuantidade);
}
