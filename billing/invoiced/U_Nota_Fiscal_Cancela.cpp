/*
 * Cancels the invoice on the current row of F_Nota_Faturada's query and, where it applies, the
 * order behind it. FormShow decides whether reprinting can be asked for, B_OKClick confirms and
 * calls Cancela, and Cancela commits its statements together. The dialog keeps no copy of the
 * invoice but reads the live row, so F_Nota_Faturada must exist with its query open while the
 * dialog is in use.
 */
#include "billing/invoiced/U_Nota_Fiscal_Cancela.h"
#include "shipping/ContextoRomaneio.h"
#include "billing/invoiced/U_Nota_Faturada.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace {
const char* const kDescricaoNotaFiscalCancela =
#include "billing/invoiced/U_Nota_Fiscal_Cancela.dfm.inc"
    ;
} // namespace

TF_Nota_Fiscal_Cancela::TF_Nota_Fiscal_Cancela(TComponent* owner) : TFilter(owner)
{
    Name(QStringLiteral("F_Nota_Fiscal_Cancela"));
    Q_Nota.Name(QStringLiteral("Q_Nota"));
    Q_Nota.SQL.Add(QStringLiteral("SELECT /*PRG# 4497*/ * FROM norva_mat.nota_saida"));
    Q_Nota.SQL.Add(QStringLiteral("WHERE sequencial_pedido = :sequencial_pedido"));
    // Cancela only asks whether a row comes back. In SQL, <> also drops rows whose situacao is
    // null, so those do not keep the order open.
    Q_Nota.SQL.Add(QStringLiteral("  AND situacao <> 'C'"));
    TFormBuilder(*this, QString::fromUtf8(kDescricaoNotaFiscalCancela), QStringLiteral("billing/invoiced/U_Nota_Fiscal_Cancela.dfm"))
        .BIND_MEMBER(Label1)
        .BIND_MEMBER(Edit1)
        .BIND_MEMBER(CheckBox1);
    OnShow = [this](TObject* s) { FormShow(s); };
    // Runs on OK and on cancel alike; closing and reopening makes the screen read the invoices
    // again from the database.
    OnClose = [](TObject*, TCloseAction&) {
        if (F_Nota_Faturada) {
            F_Nota_Faturada->Q_Nota_Fiscal.Close();
            F_Nota_Faturada->Q_Nota_Fiscal.Open();
        }
    };
    // Comes last, so that whatever it triggers finds the controls bound and the handlers set.
    DoCreate();
}

// Called here because by the time the base destructor runs, Q_Nota and this class's overrides are
// already gone.
TF_Nota_Fiscal_Cancela::~TF_Nota_Fiscal_Cancela() { BeforeDestruction(); }

void TF_Nota_Fiscal_Cancela::FormShow(TObject*)
{
    const QString metodo = LeConfiguracao(QStringLiteral("calculo_faturamento")).ToString();
    CheckBox1->Enabled(TextoCampo(F_Nota_Faturada->Q_Nota_Fiscal, QStringLiteral("situacao")) == QLatin1String("I") &&
                       metodo != QLatin1String("METODO_B") && metodo != QLatin1String("METODO_H"));
}

void TF_Nota_Fiscal_Cancela::B_OKClick(TObject*)
{
    // Any answer but yes leaves the dialog open with nothing written. An exception from Cancela
    // skips the closing message and ModalResult, so no success is reported.
    if (MessageDlg(QStringLiteral("Confirma o cancelamento da Nota de Saida!"), mtInformation, mbYesNo) != mrYes) return;
    Cancela();
    MessageDlg(QStringLiteral("Cancelamento Concluído!"), mtInformation, mbOK);
    ModalResult(mrOk);
}

void TF_Nota_Fiscal_Cancela::Cancela()
{
    const TQuery& nota = F_Nota_Faturada->Q_Nota_Fiscal;
    const double sequencial = NumeroCampo(nota, QStringLiteral("sequencial_nota_saida"));
    const double pedido = NumeroCampo(nota, QStringLiteral("SEQUENCIAL_PEDIDO"));
    const QString ramo = RamoAtividadeEmpresa(NumeroCampo(nota, QStringLiteral("codigo_empresa")));
    const QString metodo = LeConfiguracao(QStringLiteral("calculo_faturamento")).ToString();
    const TQuery& rom = ContextoRomaneioAtual()->Q_Romaneio;
    const bool marchantOuDistribuicao = NumeroCampo(rom, QStringLiteral("marchant")) > 0 ||
                                        TextoCampo(rom, QStringLiteral("distribuir")) == QLatin1String("C");
    // Decides whether the database package cancels the invoice. One condition is enough: branch
    // AGRI goes through it under any method, METODO_B under any branch.
    const bool pelaBase = RamoFrigorifico(ramo) || metodo == QLatin1String("METODO_B") || ramo == QLatin1String("AGRI");
    const double reimprimir = CheckBox1->Checked() ? 1 : 0;

    TOwnTransaction tx(F_Nota_Faturada->Q_Nota_Fiscal.Database());
    {
        Executa(QStringLiteral(
            "Begin \n"
            "Update /*PRG# 4497*/ norva_mat.nota_saida \n"
            "   set Observacoes_Livros_Fiscais = :mensagem \n"
            " where sequencial_nota_saida = :sequencial ; \n"
            "End; "),
                                {{"mensagem", Variant(Edit1->Text())}, {"sequencial", Variant(sequencial)}});
        if (pelaBase) {
            Executa(QStringLiteral(
                " BEGIN /*PRG# 4497*/ \n"
                " NORVA_VEN.PKG_PEDIDO.CANCELAR_NOTA_SAIDA(:SEQUENCIAL_PEDIDO, :SEQUENCIAL_NOTA_SAIDA, :REIMPRIMIR_NOTA); \n"
                " END; "),
                                    {{"SEQUENCIAL_PEDIDO", Variant(pedido)}, {"SEQUENCIAL_NOTA_SAIDA", Variant(sequencial)},
                                     {"REIMPRIMIR_NOTA", Variant(reimprimir)}});
            // With reprint ticked (1) the lots keep DISTRIBUIDO = 1 and their link to the invoice
            // item. Unticked (0), one update clears both, since the link is what finds the lots.
            if (reimprimir == 0 && marchantOuDistribuicao) {
                // The lots go back to the distribution; no commit of its own.
                Executa(QStringLiteral(
                    "BEGIN \n"
                    " UPDATE NORVA_VEN.ITEM_PEDIDO_LOTE SET DISTRIBUIDO = 0, ID_ITEM_SAIDA_PRODUTO = NULL \n"
                    "  WHERE DISTRIBUIDO = 1 \n"
                    "    AND ID_ITEM_SAIDA_PRODUTO IN (SELECT I.ID_ITEM_SAIDA_PRODUTO FROM NORVA_VEN.ITEM_SAIDA_PRODUTO I \n"
                    "                                   WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA); \n"
                    "END;"),
                                        {{"SEQUENCIAL_NOTA_SAIDA", Variant(sequencial)}});
            }
        }
        // The order is cancelled once all of its invoices are, unless nothing cancels
        // invoices here (an ordinary load list outside the package's cases).
        bool cancelaPedido = true;
        // Example: an order has two invoices, one of them C. While the other is not C the query
        // returns a row and the order stays; once both are C it returns none and the order is
        // cancelled. When neither flag holds, the query is skipped and cancelaPedido stays true.
        if (marchantOuDistribuicao || pelaBase) {
            Q_Nota.Close();
            Q_Nota.ParamByName(QStringLiteral("sequencial_pedido")).AsFloat(pedido);
            Q_Nota.Open();
            cancelaPedido = Q_Nota.IsEmpty();
            Q_Nota.Close();
        }
        if (cancelaPedido)
            Executa(QStringLiteral(
                "Begin /*PRG# 4497*/ \n"
                "Update norva_ven.pedido \n"
                "   set situacao = 'C', \n"
                "       reimprimir_nota = :parametro \n"
                " where sequencial_pedido = :sequencial ; \n"
                "End; "),
                                    {{"parametro", Variant(reimprimir)}, {"sequencial", Variant(pedido)}});
    }
    // Reached only when every statement above ran without an exception.
    tx.Commit();
}
