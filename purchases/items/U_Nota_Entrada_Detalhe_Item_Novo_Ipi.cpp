// The IPI of an item: its tax situation typed or chosen, checked against the IPI situations
// of entry operations, and the rate and base exits that re-evaluate the value.
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/common/ContextoNotaEntrada.h"
#include "purchases/items/NotaEntradaValidacaoTributos.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo_Tributos_p.h"
#include "shell/routines/U_NORVA_BD.h"

using namespace TributosItem;

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton11Click(TObject*)
{
    // SetFocus raises an error on a control that cannot take the focus, for example one on a
    // hidden page, hence the test first.
    if (NaTela && DBEdit38->CanFocus()) DBEdit38->SetFocus();
    // The search dialog is created on first use and then shared. Application owns it, so it
    // outlives this window and must not be freed here.
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = new TF_PesquisaGlobal2(Application);
    const Variant escolhido = F_PesquisaGlobal2->Open(
        QStringLiteral("select /*PRG #1757*/ Descricao \"Descrição\", Codigo_situacao_ipi \"Código\"\n"
                       "  from NORVA_FIS.Situacao_Tributaria_ipi\n where OPERACAO = 'E'\n order by Descricao"),
        2, 1, 1, pgWordSearch);
    if (escolhido.IsNullOrEmpty() || !ItemEmEdicao()) return;
    Item("SITUACAO_TRIBUTARIA_IPI").Value(escolhido);
    // The assignment does not fire the edit's exit, so the check, the description and the taxes
    // are run by this call. The exit ignores its sender, so passing the button changes nothing.
    DBEdit38Exit(SpeedButton11);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit38KeyDown(TObject*, Word& Key, TShiftState)
{
    // 114 is the key code of F3. The button's state is respected, so the key opens no list that
    // the mouse could not open.
    if (Key == 114 && SpeedButton11->Enabled()) SpeedButton11->Click();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit38Exit(TObject*)
{
    if (!ItemEmEdicao()) return;
    // The new situation; a blank one has no description.
    const QString cst = TextoCampo(*MainTable, QStringLiteral("SITUACAO_TRIBUTARIA_IPI")).trimmed();
    sitTribIPINew = cst;
    // A blank situation ends here: it is neither checked nor used to evaluate the taxes again.
    if (cst.isEmpty()) {
        Item("DESCRICAO_SITUACAO_IPI").Clear();
        return;
    }
    // A changed situation releases the value again.
    const bool mudou = sitTribIPINew != sitTribIPIOld;
    // Only a real change reaches this call. Tabbing through the field with the same code keeps the
    // release as it was.
    if (mudou) LimpaLiberacao(chkLiberadoIPI);
    // The field keeps the code: the user corrects it where it is.
    const double pais = ContextoNavegadorEntrada() ? NumeroCampo(ContextoNavegadorEntrada()->Q_ConfigNorva, QStringLiteral("CODIGO_PAIS_EMPRESA")) : 0;
    // The check runs first and the country is compared only if it fails. With country code 5860 a
    // failed check does not stop the method, and the description and taxes are still handled.
    if (!ValidaSituacaoTributariaIpi(cst, false, DBEdit5, Edt_ValorIpiNfe, chkLiberadoIPI) && pais != 5860) {
        // The page is brought forward before the focus is set, since a control on a hidden page
        // cannot take it.
        PageControl4->ActivePage(TSIPI);
        if (NaTela && DBEdit38->CanFocus()) DBEdit38->SetFocus();
        return;
    }
    // The situation's description.
    Item("DESCRICAO_SITUACAO_IPI").Value(BuscaValor(QStringLiteral("NORVA_FIS.SITUACAO_TRIBUTARIA_IPI"), QStringLiteral("DESCRICAO"),
                                                    QStringLiteral("CODIGO_SITUACAO_IPI"), QString(), cst));
    sitTribIPINew = TextoCampo(*MainTable, QStringLiteral("SITUACAO_TRIBUTARIA_IPI")).trimmed();
    // The taxes evaluated again under the new situation.
    auto codigo = [this](const char* c) { return TextoCampo(*MainTable, QLatin1String(c)); };
    // Liberado is read after LimpaLiberacao may have run, so the flag passed reflects the release
    // as it stands after a change of situation.
    verifica_situacao(codigo("CODIGO_SITUACAO_TRIBUTARIA"), cst, codigo("SITUACAO_TRIBUTARIA_PIS"), false, false, false, mudou,
                      !Liberado(chkLiberadoIPI), false, false, false, false, false, false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit5Exit(TObject*)
{
    // A rate the user could not type in has not been changed by hand, so leaving it recalculates
    // nothing.
    if (!ItemEmEdicao() || !DBEdit5->Enabled() || DBEdit5->ReadOnly()) return;
    aliq_IPI_New = NumeroItem("IPI");
    // If the rate was 10 and is now 12 the release is cleared; 10 typed over 10 leaves it alone.
    // The evaluation below runs in both cases.
    if (aliq_IPI_New != aliq_IPI_Old) LimpaLiberacao(chkLiberadoIPI);
    auto codigo = [this](const char* c) { return TextoCampo(*MainTable, QLatin1String(c)); };
    verifica_situacao(codigo("CODIGO_SITUACAO_TRIBUTARIA"), codigo("SITUACAO_TRIBUTARIA_IPI"), codigo("SITUACAO_TRIBUTARIA_PIS"), false, false,
                      false, false, !Liberado(chkLiberadoIPI), false, false, false, false, false, false);
    Valor_Unitario();
    // The new rate becomes the reference, so leaving the field again without typing does not count
    // as another change.
    aliq_IPI_Old = aliq_IPI_New;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit47Exit(TObject*)
{
    if (!ItemEmEdicao() || !DBEdit47->Enabled() || DBEdit47->ReadOnly()) return;
    base_ipi_New = NumeroItem("BASE_CALCULO_IPI");
    // Follows the same rule as the rate: only a base that differs from the remembered one clears
    // the release, and this must happen before Liberado is read below.
    if (base_ipi_New != base_ipi_old) LimpaLiberacao(chkLiberadoIPI);
    auto codigo = [this](const char* c) { return TextoCampo(*MainTable, QLatin1String(c)); };
    verifica_situacao(codigo("CODIGO_SITUACAO_TRIBUTARIA"), codigo("SITUACAO_TRIBUTARIA_IPI"), codigo("SITUACAO_TRIBUTARIA_PIS"), false, false,
                      false, false, !Liberado(chkLiberadoIPI), false, false, false, false, false, false);
    // Moved on last, after the comparison has used the earlier base.
    base_ipi_old = base_ipi_New;
}
