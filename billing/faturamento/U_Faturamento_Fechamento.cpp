// Closing and freight of a load list: both open the load-list detail editor on the
// current row of Q_Romaneio, telling it through `frete` / `grava_romaneio` how it works,
// and bring the screen up to date afterwards. Also the remarks panel of the orders.
#include "billing/faturamento/U_Faturamento.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Tela.h"
#include "shipping/U_Faturamento_Detalhe_Romaneio.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <initializer_list>

namespace {
// Whether a statement about one load list (bound as :sequencial_romaneio) finds a row.
bool ExisteNoRomaneio(std::initializer_list<QString> linhas, double romaneio)
{
    TQuery q(kDataBase);
    for (const QString& l : linhas) q.SQL.Add(l);
    q.ParamByName(QStringLiteral("sequencial_romaneio")).AsFloat(romaneio);
    q.Open();
    const bool existe = !q.IsEmpty();
    q.Close();
    return existe;
}

// Whether an item of the load list, or of a load list under it, still has a weight or a
// quantity (the billing buttons depend on it).
bool RomaneioPossuiQuantidades(double romaneio)
{
    return ExisteNoRomaneio(
        {QStringLiteral(" SELECT 1 FROM norva_ven.item_pedido ip,"), QStringLiteral("norva_ven.pedido p, norva_ven.romaneio ro"),
         QStringLiteral("WHERE ip.sequencial_pedido = p.sequencial_pedido"),
         QStringLiteral("AND ((ip.quantidade_peso > 0) or (ip.quantidade_expedido > 0) or (ip.quantidade_faturar > 0))"),
         QStringLiteral("AND p.sequencial_romaneio = ro.sequencial_romaneio"),
         QStringLiteral("AND nvl(ro.sequencial_romaneio_mestre,ro.sequencial_romaneio) = :sequencial_romaneio")},
        romaneio);
}

// The detail editor lives only around one modal edit; the global is cleared as it goes
// so that the post rules never reach a released editor. Its modal loop is over here, so
// it is freed at once: a deferred release would still hold its name on this screen when
// the next closing creates the editor again.
void LiberaDetalheRomaneio()
{
    TF_Faturamento_Detalhe_Romaneio* editor = F_Faturamento_Detalhe_Romaneio;
    F_Faturamento_Detalhe_Romaneio = nullptr;
    if (editor) editor->Free();
}

void EditaRomaneio(TF_Faturamento& tela, const std::function<void()>& depois)
{
    LiberaDetalheRomaneio();
    F_Faturamento_Detalhe_Romaneio = new TF_Faturamento_Detalhe_Romaneio(&tela, &tela.Contexto);
    try {
        F_Faturamento_Detalhe_Romaneio->AlteraRegistro(tela.Q_Romaneio);
        if (depois) depois();
    } catch (...) {
        LiberaDetalheRomaneio();
        throw;
    }
    LiberaDetalheRomaneio();
}
} // namespace

void TF_Faturamento::CriaFechamento()
{
    // The remarks panel follows the billing remarks of the current load list's orders.
    Q_ObservacaoFaturamento.AfterOpen = [this](TDataSet* ds) { Q_ObservacaoFaturamentoAfterOpen(ds); };
}

void TF_Faturamento::b_fechamentoClick(TObject*)
{
    const int n = QtdRomaneiosSelecionados();
    if (n == 0) {
        ::Recusa(QStringLiteral("Não foi selecionado um romaneio para realizar o Fechamento."), mtWarning);
    }
    if (n > 1) {
        ::Recusa(QStringLiteral("É permitido selecionar apenas 1 romaneio para realizar o Fechamento ."), mtWarning);
    }

    // The selected row: its number, its shipping place and its freight modality.
    double romaneio = 0;
    QString localExpedicao;
    int modalidade = 0;
    if (cxGrid1DBTableView1) {
        const int selecao = cxRomaneio ? cxRomaneio->Index() : -1;
        const int numero = Romaneio ? Romaneio->Index() : -1;
        const int local = cxGrid1DBTableLocal_Expedicao ? cxGrid1DBTableLocal_Expedicao->Index() : -1;
        const int frete = cxGrid1DBTableView1CODIGO_MODALIDADE_FRETE ? cxGrid1DBTableView1CODIGO_MODALIDADE_FRETE->Index() : -1;
        TcxGridDataController& dc = cxGrid1DBTableView1->DataController;
        for (int i = 0; selecao >= 0 && numero >= 0 && i < dc.FilteredRecordCount(); ++i) {
            const int rec = dc.FilteredRecordIndex(i);
            const Variant v = dc.Values(rec, selecao);
            if (v.IsNullOrEmpty() || !v.IsNumeric() || v.ToDouble() != 1) continue;
            // The key itself: its text may carry a display format.
            const Variant chave = dc.Values(rec, numero);
            romaneio = chave.IsNumeric() ? chave.ToDouble() : StrToFloatDef(dc.DisplayTexts(rec, numero).trimmed(), 0);
            localExpedicao = local >= 0 ? dc.DisplayTexts(rec, local).trimmed() : QString();
            modalidade = frete >= 0 ? StrToIntDef(dc.DisplayTexts(rec, frete).trimmed(), 0) : 0;
        }
    }
    if (!Q_Romaneio.Active() || !Q_Romaneio.Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), Variant(romaneio))) return;

    if (RomaneioOrdemTransferenciaAbate(romaneio)) return;

    if (forma_faturamento == QLatin1String("R") && localExpedicao == QLatin1String("L")) {
        const bool pendentes = ExisteNoRomaneio(
            {QStringLiteral(" SELECT * "), QStringLiteral("FROM norva_ven.item_pedido i,"), QStringLiteral("norva_ven.pedido p"),
             QStringLiteral("WHERE i.sequencial_pedido = p.sequencial_pedido"),
             QStringLiteral("AND p.sequencial_romaneio = :sequencial_romaneio"), QStringLiteral("AND i.expedido = 0"),
             QStringLiteral("AND i.modo_embarque = 'L'")},
            romaneio);
        if (pendentes) {
            ::Recusa(QStringLiteral("Existem itens com leitor que ainda não foram encerrados na expedição. Por favor, verifique! "),
                   mtError);
        }
    }

    frete = Q_Parametros.Active() && ParametroNumero(QStringLiteral("FECHAMENTO_FRETE_FATURAMENTO")) == 1 &&
            (modalidade == 0 || (modalidade == 3 && cobrarFreteCliente(romaneio)));
    Timer1.Enabled(false);
    if (frete) grava_romaneio = false;

    EditaRomaneio(*this, [&] { AtualizaRomaneios(romaneio); });

    if (RomaneioPossuiQuantidades(romaneio)) AtualizaBotoesRomaneio();
    if (ParametroNumero(QStringLiteral("PESQUISA_AUTOMATICA_ROMANEIO")) == 1) Timer1.Enabled(true);
}

void TF_Faturamento::b_freteClick(TObject*)
{
    frete = true;
    grava_romaneio = false;
    Timer1.Enabled(false);

    EditaRomaneio(*this, nullptr);

    const double romaneio =
        Q_Romaneio.Active() && !Q_Romaneio.IsEmpty() ? Q_Romaneio.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat() : 0;
    const bool possui = RomaneioPossuiQuantidades(romaneio);
    if (b_faturar) b_faturar->Enabled(possui);
    if (Faturar1) Faturar1->Enabled(possui);

    if (ParametroNumero(QStringLiteral("PESQUISA_AUTOMATICA_ROMANEIO")) == 1) Timer1.Enabled(true);
    frete = false;
}

bool TF_Faturamento::RomaneioOrdemTransferenciaAbate(double sequencial_romaneio)
{
    const bool existe = ExisteNoRomaneio({QStringLiteral(" select 1 existe "), QStringLiteral("from norva_pcp.ordem_transferencia ot"),
                                          QStringLiteral("where ot.transf_romaneio = :sequencial_romaneio")},
                                         sequencial_romaneio);
    if (existe)
        MessageDlg(QStringLiteral("Operação Não Permitida, Romaneio Fechado Automaticamente através do processo Ordem de "
                                  "Transferência Abate"),
                   mtInformation, mbOK);
    return existe;
}

bool TF_Faturamento::cobrarFreteCliente(double sequencialRomaneio)
{
    const Variant v = BuscaValor(QStringLiteral("NORVA_VEN.PEDIDO"), QStringLiteral("MAX(NVL(COBRAR_FRETE_VENDA, 0))"),
                                 QStringLiteral("SEQUENCIAL_ROMANEIO"), QString(), Variant(sequencialRomaneio));
    if (v.IsNullOrEmpty()) return false;
    return v.IsNumeric() ? v.ToDouble() > 0 : StrToFloatDef(v.ToString(), 0) > 0;
}

void TF_Faturamento::Q_ObservacaoFaturamentoAfterOpen(TDataSet* DataSet)
{
    if (gpbObservacoesFaturamento) gpbObservacoesFaturamento->Visible(DataSet && !DataSet->IsEmpty());
}
