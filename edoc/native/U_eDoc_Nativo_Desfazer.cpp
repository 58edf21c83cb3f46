// Undoing the billing of a load list's invoices still in typing, from the load-list tab:
// the selection check, the database package per row in a transaction of its own, the
// retained ICMS-ST units given back and the reclassification webhook told of the undo.
#include "edoc/native/U_eDoc_Nativo.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "services/integrations/U_Reclassificacao.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Negocio.h"
#include <QtCore/QDebug>
#include <functional>

namespace {

// Whether a test of an exemption holds; a test that fails counts as not holding.
bool IsencaoDesfazerNativo(const std::function<bool()>& teste)
{
    try {
        return teste();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        return false;
    }
}

// A row that the typing rule leaves out: an order billed in advance, a CT-e imported from
// a third party, a redelivery.
bool LinhaIsentaDesfazerNativo(TQuery& q)
{
    return IsencaoDesfazerNativo([&q] {
               return BuscaValor(QStringLiteral("NORVA_MAT.NOTA_SAIDA"), QStringLiteral("SEQUENCIAL_PEDIDO_FATURADO"),
                                 QStringLiteral("ID_NOTA_FISCAL"), QString(), q.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsVariant())
                          .ToDouble()
                      > 0;
           })
           || IsencaoDesfazerNativo([&q] { return q.FieldByName(QStringLiteral("cte_importado_terceiro")).AsInteger() == 1; })
           || IsencaoDesfazerNativo([&q] { return q.FieldByName(QStringLiteral("REENTREGA")).AsString() == QStringLiteral("Sim"); });
}

QString SituacaoDesfazerNativo(TQuery& q)
{
    TField* s = q.FindField(QStringLiteral("SITUACAO"));
    if (!s) s = q.FindField(QStringLiteral("SITUACAO_MDFE"));
    return s ? s->AsString() : QString();
}

} // namespace

void TF_eDoc_Nativo::verificaSelecaoFaturamento(TQuery* query)
{
    bool algum = false;
    bool recusa = false;
    for (query->First(); !query->Eof(); query->Next()) {
        algum = true;
        if (!LinhaIsentaDesfazerNativo(*query) && SituacaoDesfazerNativo(*query) != QStringLiteral("D")) recusa = true;
    }
    if (!algum) {
        MessageDlg(abaMDFeAtiva()  ? QStringLiteral("Selecione um MDFe para processeguir!")
                   : abaCTeAtiva() ? QStringLiteral("Selecione um CTe para prosseguir!")
                                   : QStringLiteral("Selecione uma nota para prosseguir!"),
                   mtWarning, mbOK);
        Abort();
    }
    if (recusa) {
        MessageDlg(abaMDFeAtiva()  ? QStringLiteral("Somente é permitido Desfazer o faturamento de MDFe´s em digitaçao!")
                   : abaCTeAtiva() ? QStringLiteral("Somente é permitido Desfazer o faturamento de CTe´s em digitaçao!")
                                   : QStringLiteral("Somente é permitido Desfazer o faturamento de notas fiscais em digitaçao!"),
                   mtWarning, mbOK);
        Abort();
    }
}

void TF_eDoc_Nativo::btnDesfazerClick(TObject*)
{
    TQuery* selecao = selecionarNFe();
    verificaSelecaoFaturamento(selecao);
    if (MessageDlg(QStringLiteral("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?"), mtConfirmation, mbYesNo) != mrYes)
        Abort();
    const int reentregas = Q_Romaneio->FieldByName(QStringLiteral("QTDE_REENTREGA")).AsInteger();
    if (reentregas > 0 && reentregas != V_QtdeReentradaSelecionado
        && MessageDlg(QStringLiteral("Atenção! Este Romaneio possui pedidos de Reentrega que não foram selecionados. Deseja continuar?"),
                      mtConfirmation, mbYesNo)
               != mrYes)
        Abort();
    habilitarBotoes(false, false);
    for (Q_Romaneio->First(); !Q_Romaneio->Eof(); Q_Romaneio->Next()) {
        if (Q_Romaneio->FieldByName(QStringLiteral("SEL")).AsInteger() != 1) continue;
        try {
            desfazerFaturamentoLinhaRomaneio();
        } catch (...) {
            habilitarBotoes(true, true);
            marcarSelecionados(selecao);
            throw;
        }
    }
    MessageDlg(QStringLiteral("Processamento Concluído!"), mtInformation, mbOK);
    marcarSelecionados(selecao);
    habilitarBotoes(true, false);
}

// The current row of the load-list tab, in a transaction of its own: the package undoes
// the billing, the retained ICMS-ST units of a row that is no redelivery go back, and the
// webhook is told only once the package has done its part, before the commit, so that an
// undo that fails is never reported outside.
void TF_eDoc_Nativo::desfazerFaturamentoLinhaRomaneio()
{
    const QString romaneio = Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsString();
    std::vector<TRegistroIntegracao> registros;
    TQuery pacote(QStringLiteral("Data_Base"));
    pacote.SQL.Add(QStringLiteral("BEGIN NORVA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(:seq_romaneio, :sequencial_pedido); END;"));
    pacote.ParamByName(QStringLiteral("seq_romaneio")).Value(Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsVariant());
    pacote.ParamByName(QStringLiteral("sequencial_pedido")).Value(Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsVariant());
    TOwnTransaction tx(pacote.Database());
    try {
        pacote.ExecSQL();
        if (Q_Romaneio->FieldByName(QStringLiteral("REENTREGA")).AsString() == QStringLiteral("Não")) {
            const QString notaSaida = Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsString();
            Q_VerificaControle->Close();
            Q_VerificaControle->ParamByName(QStringLiteral("P_NOTA_SAIDA")).AsString(notaSaida);
            Q_VerificaControle->Open();
            const bool temControle = !Q_VerificaControle->IsEmpty();
            Q_VerificaControle->Close();
            if (temControle) {
                recalcularIcmsStRetido(notaSaida);
                excluirControleIcmsStRetido(notaSaida);
            }
        }
        postarReclassificacao(romaneio, QStringLiteral("D"), registros);
        tx.Commit();
    } catch (...) {
        tx.Rollback();
        // The rollback took the webhook's log rows; they are written again.
        try {
            for (const TRegistroIntegracao& r : registros) TReclassificacao::GravaRegistro(r);
        } catch (const std::exception& e) {
            qWarning().noquote() << "webhook log not written:" << e.what();
        }
        throw;
    }
}

void TF_eDoc_Nativo::recalcularIcmsStRetido(const QString& notaSaida) { DevolveSaldoIcmsStRetido(notaSaida); }

void TF_eDoc_Nativo::excluirControleIcmsStRetido(const QString& notaSaida) { ExcluiControleIcmsStRetido(notaSaida); }

void TF_eDoc_Nativo::postarReclassificacao(const QString& AId_Reclassificacao, const QString& AOperacao,
                                           std::vector<TRegistroIntegracao>& registros)
{
    PostarReclassificacaoRomaneio(AId_Reclassificacao, AOperacao, registros);
}

bool TF_eDoc_Nativo::romaneioPossuiReclassificacao(double romaneio) { return RomaneioPossuiReclassificacao(romaneio); }

void TF_eDoc_Nativo::criarConsultasDesfazer()
{
    Q_VerificaControle = new TQuery(this, QStringLiteral("Data_Base"));
    Q_VerificaControle->Name(QStringLiteral("Q_VerificaControle"));
    Q_VerificaControle->SQL.Add(QStringLiteral("SELECT C.ID_CONTROLE_ICMSST_RETIDO, C.SEQUENCIAL_NOTA_ENTRADA, C.CODIGO_MATERIAL,"));
    Q_VerificaControle->SQL.Add(QStringLiteral("       C.SEQUENCIAL_NOTA_SAIDA, C.UNIDADES_UTILIZADAS, C.UNIDADES_DISPONIVEIS, I.QUANTIDADE"));
    Q_VerificaControle->SQL.Add(QStringLiteral("  FROM NORVA_VEN.CONTROLE_ICMSST_RETIDO C, NORVA_MAT.ITEM_ENTRADA I"));
    Q_VerificaControle->SQL.Add(QStringLiteral(" WHERE C.SEQUENCIAL_NOTA_SAIDA = :P_NOTA_SAIDA"));
    Q_VerificaControle->SQL.Add(QStringLiteral("   AND I.SEQUENCIAL_NOTA_ENTRADA(+) = C.SEQUENCIAL_NOTA_ENTRADA AND I.CODIGO_MATERIAL(+) = C.CODIGO_MATERIAL"));
}
