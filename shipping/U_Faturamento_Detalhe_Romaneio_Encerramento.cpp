// Closing a load list releases it for billing: the seal and the freight closing are
// checked first, then each item in grid order is checked and, when cancelled, stamped at
// once (a later refusal keeps those stamps); then the release stamp and the shipped
// marks. Reopening undoes it while no order of the list is billed.
#include "shipping/U_Faturamento_Detalhe_Romaneio.h"
#include "shipping/ContextoRomaneio.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Tela.h"
#include "shipping/U_Faturamento_Detalhe_Romaneio_Regras.h"

namespace {
const char* const kSqlPedidoFaturadoEncerramento =
    "SELECT COUNT(1) FATURADOS FROM NORVA_VEN.PEDIDO P\n"
    " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND P.DATA_FATURAMENTO IS NOT NULL";

bool EmEdicaoEncerramento(const TDataSet& d) { return d.State() == dsEdit || d.State() == dsInsert; }

void PoeEmEdicaoEncerramento(TDataSet& d)
{
    if (d.State() == dsBrowse) d.Edit();
}

// Reopening: the release stamp and the seal cleared, and every item unshipped (a
// cancelled bulk item gets its label and original quantity back), in one transaction;
// a failure rolls back and reloads the items as the database holds them.
void ReabreRomaneioEncerramento(TF_Faturamento_Detalhe_Romaneio& ed, TQuery& r, TQuery& itens, double romaneio)
{
    TQuery faturados(kDataBase);
    faturados.SQL.Text(QString::fromUtf8(kSqlPedidoFaturadoEncerramento));
    faturados.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(romaneio);
    faturados.Open();
    if (NumeroCampo(faturados, QStringLiteral("FATURADOS")) > 0)
        Recusa(QStringLiteral("Atenção romaneio já faturado! Não é permitido desfazer o encerramento!"), mtError);
    if (itens.Active() && EmEdicaoEncerramento(itens)) itens.Post();
    TOwnTransaction tx(r.Database());
    try {
        PoeEmEdicaoEncerramento(r);
        for (const char* c : {"DATA_LIBERACAO_FATURAMENTO", "USUARIO_LIBERACAO_FATURAMENTO", "NUMERO_LACRE"})
            r.FieldByName(QString::fromUtf8(c)).Clear();
        if (itens.Active()) {
            for (itens.First(); !itens.Eof(); itens.Next()) {
                itens.Edit();
                if (NumeroCampo(itens, QStringLiteral("CANCELADO")) == 1 && TextoCampo(itens, QStringLiteral("MODO_EMBARQUE")) == QLatin1String("B")) {
                    itens.FieldByName(QStringLiteral("ROTULO")).Clear();
                    itens.FieldByName(QStringLiteral("QUANTIDADE")).Value(itens.FieldByName(QStringLiteral("QUANTIDADE_ORIGINAL")).Value());
                }
                itens.FieldByName(QStringLiteral("EXPEDIDO")).AsFloat(0);
                itens.Post();
            }
        }
        ed.Grava();
        tx.Commit();
    } catch (...) {
        tx.Rollback();
        if (itens.Active()) itens.Close(), itens.Open();
        throw;
    }
    PoeEmEdicaoEncerramento(r);
}

// A seal still being typed reaches its field before it is judged.
void TomaLacreEmDigitacaoEncerramento(TF_Faturamento_Detalhe_Romaneio& ed)
{
    if (ed.ActiveControl() == ed.DBEdit6 && ed.DBEdit11->CanFocus()) ed.ActiveControl(ed.DBEdit11);
}

// The freight mode as the list now stands, and the freight buttons that follow it.
void AplicaModoFreteEncerramento(TF_Faturamento_Detalhe_Romaneio& ed, const TQuery& r)
{
    ed.vCodigoModalidadeFrete = static_cast<int>(NumeroCampo(r, QStringLiteral("CODIGO_MODALIDADE_FRETE")));
    const bool parametros = ed.Faturamento->Q_Parametros.Active();
    ed.vModoFrete() = parametros && ed.Faturamento->ParametroNumero(QStringLiteral("FECHAMENTO_FRETE_FATURAMENTO")) == 1 &&
                      (ed.vCodigoModalidadeFrete == 0 ||
                       (ed.vCodigoModalidadeFrete == 3 && ed.Faturamento->cobrarFreteCliente(NumeroCampo(r, QStringLiteral("SEQUENCIAL_ROMANEIO")))));
    ed.HabilitaBotoesFrete();
}

// Item by item in grid order: checked, and a cancelled one stamped at once; a refusal
// keeps what the items before it posted.
void ConsisteItensEncerramento(TF_Faturamento_Detalhe_Romaneio& ed, TQuery& itens)
{
    if (itens.Active() && EmEdicaoEncerramento(itens)) itens.Post();
    const bool consistePesoLiquido = ed.Faturamento->ParametroNumero(QStringLiteral("CONSISTE_EXPED_PESO_LIQUIDO")) == 1;
    if (!itens.Active()) return;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        ItemEncerramento item;
        item.Produto = TextoCampo(itens, QStringLiteral("CODIGO_PRODUTO"));
        item.Descricao = TextoCampo(itens, QStringLiteral("DESCRICAO"));
        item.NumeroPedido = NumeroCampo(itens, QStringLiteral("NUMERO_PEDIDO"));
        item.Peso = NumeroCampo(itens, QStringLiteral("QUANTIDADE_PESO"));
        item.QuantidadeExpedida = NumeroCampo(itens, QStringLiteral("QUANTIDADE_EXPEDIDO"));
        item.PesoLiquidoProduto = NumeroCampo(itens, QStringLiteral("PESO_LIQUIDO"));
        item.Cancelado = NumeroCampo(itens, QStringLiteral("CANCELADO")) == 1;
        const QString erro = ConsisteItemEncerramento(item, consistePesoLiquido);
        if (!erro.isEmpty()) Recusa(erro, mtError);
        if (!item.Cancelado) continue;
        itens.Edit();
        itens.FieldByName(QStringLiteral("ROTULO")).AsString(QStringLiteral("CANCELADO"));
        itens.FieldByName(QStringLiteral("EXPEDIDO")).AsFloat(1);
        itens.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(0);
        itens.Post();
    }
}

// The release stamp; a row the billing screen's checks refuse keeps none.
void GravaLiberacaoEncerramento(TF_Faturamento_Detalhe_Romaneio& ed, TQuery& r)
{
    const Variant dataAnterior = r.FieldByName(QStringLiteral("DATA_LIBERACAO_FATURAMENTO")).Value();
    const Variant usuarioAnterior = r.FieldByName(QStringLiteral("USUARIO_LIBERACAO_FATURAMENTO")).Value();
    PoeEmEdicaoEncerramento(r);
    r.FieldByName(QStringLiteral("DATA_LIBERACAO_FATURAMENTO")).AsDateTime(DataServidor());
    r.FieldByName(QStringLiteral("USUARIO_LIBERACAO_FATURAMENTO")).AsString(UsuarioAtual());
    try {
        ed.Grava();
    } catch (...) {
        PoeEmEdicaoEncerramento(r);
        r.FieldByName(QStringLiteral("DATA_LIBERACAO_FATURAMENTO")).Value(dataAnterior);
        r.FieldByName(QStringLiteral("USUARIO_LIBERACAO_FATURAMENTO")).Value(usuarioAnterior);
        throw;
    }
}

// The shipped marks of the bulk items shipped and not cancelled.
void MarcaExpedidosEncerramento(TQuery& itens)
{
    if (!itens.Active()) return;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        if (NumeroCampo(itens, QStringLiteral("QUANTIDADE_EXPEDIDO")) <= 0 ||
            TextoCampo(itens, QStringLiteral("MODO_EMBARQUE")) != QLatin1String("B") || NumeroCampo(itens, QStringLiteral("CANCELADO")) != 0)
            continue;
        itens.Edit();
        itens.FieldByName(QStringLiteral("EXPEDIDO")).AsFloat(1);
        itens.Post();
    }
}
} // namespace

void TF_Faturamento_Detalhe_Romaneio::btnEncerrarClick(TObject*)
{
    vGravandoRomaneio() = true;
    const bool reabrir = btnEncerrar->Caption() == QLatin1String("&Reabrir Romaneio");
    // The lock follows the row's seal whatever happened below (also after No or a
    // refusal): a seal typed for a refused closing shows the list as closed, to be reopened.
    struct FimEncerramento {
        TF_Faturamento_Detalhe_Romaneio& ed;
        ~FimEncerramento()
        {
            ed.BloqueiaRomaneioEncerrado(VarToStr(ed.Faturamento->Q_Romaneio.FieldByName(QStringLiteral("NUMERO_LACRE")).Value()));
            const bool aberto = ed.btnEncerrar->Caption() == QLatin1String("&Fechar Romaneio");
            for (TcxGridDBColumn* c : {ed.viewItemPedidoQUANTIDADE_EXPEDIDO, ed.viewItemPedidoQUANTIDADE_PESO, ed.viewItemPedidoCANCELADO})
                c->Options.Editing = aberto;
        }
    } fim{*this};
    TQuery& r = Romaneio();
    TQuery& itens = Q_Item_Pedido;

    if (reabrir) {
        if (MessageDlg(QStringLiteral("Deseja reabrir o romaneio? "), mtConfirmation, mbYesNo) != mrYes) return;
        ReabreRomaneioEncerramento(*this, r, itens, NumeroRomaneio("SEQUENCIAL_ROMANEIO"));
        return;
    }

    if (MessageDlg(QStringLiteral("Deseja fechar o Romaneio? "), mtConfirmation, mbYesNo) != mrYes) return;
    TomaLacreEmDigitacaoEncerramento(*this);
    // The seal marks the list as closed.
    if (TextoRomaneio("NUMERO_LACRE").trimmed().isEmpty())
        Recusa(QStringLiteral("Atenção! É necessário informar o número do lacre!"), mtError);
    ConsisteMonitoramentoViagem();
    AplicaModoFreteEncerramento(*this, r);
    // A freight to be closed must be closed first.
    if (vGravandoRomaneio() && vModoFrete() && TextoRomaneio("DATA_FECHAMENTO_FRETE").trimmed().isEmpty())
        Recusa(QStringLiteral("Atenção! É Necessário fazer o Encerramento do Frete, caso informado o número do lacre!"), mtWarning);
    ConsisteItensEncerramento(*this, itens);
    GravaLiberacaoEncerramento(*this, r);
    MarcaExpedidosEncerramento(itens);
    PoeEmEdicaoEncerramento(r);
}

QStringList TF_Faturamento_Detalhe_Romaneio::ComandosItensEFrete()
{
    return ComandosItens() + ComandosItensSemLeitor() + ComandosFrete() + ComandosPagamento() + QStringList{QString::fromUtf8(kSqlPedidoFaturadoEncerramento)};
}
