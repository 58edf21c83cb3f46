// The other actions on the load lists of the Faturamento tab: grouping billed and
// authorized load lists, the butcher distribution, the orders of a load list, trip
// monitoring and the shipper-load platform. Each checks the selection and opens the
// screen that does the work.
#include "billing/faturamento/U_Faturamento.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shipping/U_DistribuicaoMarchant.h"
#include "shipping/U_Faturamento_Agrupar_Romaneios.h"
#include "shipping/U_Faturamento_Detalhe.h"
#include "shipping/U_Gera_Nota_Saida.h"
#include "services/integrations/U_IntegracaoMonitoramentoViagens.h"
#include "purchases/multicte/U_MultiCTe.h"
#include <memory>

void TF_Faturamento::CriaAcoes()
{
    // The handlers capture this, so they must not outlive the form. Until this method has run,
    // these six buttons have none of the actions below attached.
    b_Agrupar->OnClick = [this](TObject* s) { b_AgruparClick(s); };
    b_distribuir->OnClick = [this](TObject* s) { b_distribuirClick(s); };
    Distribuir->OnClick = [this](TObject* s) { DistribuirClick(s); };
    b_Pedidos->OnClick = [this](TObject* s) { b_PedidosClick(s); };
    b_Monitoramento->OnClick = [this](TObject* s) { b_MonitoramentoClick(s); };
    b_MultiCTe->OnClick = [this](TObject* s) { b_MultiCTeClick(s); };
}

// Counterpart of the Timer1.Enabled(false) in the handlers. They stop the timer unconditionally,
// and the parameter is read again here, so a setup with automatic search off does not get it
// switched on by closing a screen.
void TF_Faturamento::RetomaPesquisaAutomatica()
{
    if (ParametroNumero(QStringLiteral("PESQUISA_AUTOMATICA_ROMANEIO")) == 1) Timer1.Enabled(true);
}

// ---------------------------------------------------------------- grouping

namespace {

// The columns the selected load lists of one grouping must share, with the warning
// that names each; compared as the texts they show.
struct CampoAgrupamento {
    const char* campo;
    const char* aviso;
};

// Order matters twice: it decides which warning appears first when several columns differ, and
// entry i is compared with referencia[i]. Both loops walk this table, so a new row here is enough
// to add another shared column.
const CampoAgrupamento kCamposAgrupamento[] = {
    {"DATA_ROMANEIO", "Para continuar todos os romaneios selecionados devem ser da mesma \"Data\"."},
    {"DATA_FATURAMENTO", "Para continuar todos os romaneios selecionados devem ser da mesma \"Data Faturamento\"."},
    {"PLACA_VEICULO", "Para continuar todos os romaneios selecionados devem ter a mesma \"Placa\"."},
    {"CODIGO_VEICULO", "Para continuar todos os romaneios selecionados devem ter o mesmo \"Veículo\"."},
    {"SEQUENCIAL_TRANSPORTADORA", "Para continuar todos os romaneios selecionados devem ser a mesma \"Transportadora\"."},
    {"CODIGO_MOTORISTA", "Para continuar todos os romaneios selecionados devem o mesmo \"Motorista\"."},
};

// A column missing from the dataset reads as empty text instead of raising an error, so it
// compares equal to another missing or empty value.
QString TextoAgrupamento(const TDataSet& ds, const char* campo)
{
    const TField* f = ds.FindField(QString::fromLatin1(campo));
    return f ? f->AsString() : QString();
}

} // namespace

// Builds the working set for the grouping screen: the ticked numbers are collected from the grid,
// each is located in Q_Romaneio, checked, then added both to clause 14 and to Q_AgruparRomaneios.
void TF_Faturamento::b_AgruparClick(TObject*)
{
    if (QtdRomaneiosSelecionados() == 0) ::Recusa(QStringLiteral("Selecione um romaneio para continuar."), mtWarning);
    // Asked before anything is cleared, so answering no leaves clause 14 and Q_AgruparRomaneios as
    // they were.
    if (MessageDlg(QStringLiteral("Deseja agrupar os romaneios? Esse processo não poderá ser desfeito."), mtConfirmation, mbYesNo) != mrYes)
        return;

    // Both collections start empty on each run. Otherwise numbers and rows left by an earlier
    // grouping, finished or refused half way, would join this one.
    LimpaClausulaIn(14);
    Q_AgruparRomaneios.Close();
    // The copy takes its columns from Q_Romaneio so that AppendFrom below can transfer whole
    // records; the dataset has to be created before the first append.
    Q_AgruparRomaneios.CopyStructure(Q_Romaneio);
    Q_AgruparRomaneios.CreateDataSet();

    // The numbers are read before Q_Romaneio moves through them.
    TcxGridDataController& dc = cxGrid1DBTableView1->DataController;
    std::vector<Variant> numeros;
    for (int rec : RegistrosMarcados(*cxGrid1DBTableView1, *cxRomaneio)) numeros.push_back(dc.Values(rec, Romaneio->Index()));
    std::vector<QString> referencia;
    for (const Variant& numero : numeros) {
        // A ticked number that is not found in Q_Romaneio is skipped without a warning.
        if (!Q_Romaneio.Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), numero)) continue;
        // The first load list found sets the reference. With 10, 11 and 12 ticked and 10 not
        // found, 11 supplies the values and 12 must match them. 11 is also compared with itself,
        // which passes, but it still has to meet the status rules in VerificaAgrupamento.
        if (referencia.empty())
            for (const CampoAgrupamento& c : kCamposAgrupamento) referencia.push_back(TextoAgrupamento(Q_Romaneio, c.campo));
        VerificaAgrupamento(referencia);
        // Reached after the checks, so clause 14 and the dataset receive the same load lists in
        // the same order.
        InsereClausulaIn(14, Variant(NumeroCampo(Q_Romaneio, QStringLiteral("SEQUENCIAL_ROMANEIO"))));
        Q_AgruparRomaneios.AppendFrom(Q_Romaneio);
    }

    {
        std::unique_ptr<TF_Faturamento_Agrupar_Romaneios> tela = std::make_unique<TF_Faturamento_Agrupar_Romaneios>(this);
        tela->ShowModal();
    }
    // Runs after the screen is destroyed and whatever its outcome, since the modal result is not
    // looked at.
    AtualizaRomaneios(0);
}

// Checks the current record of Q_Romaneio, so the caller must have located it first, and
// referencia must hold one text per entry of kCamposAgrupamento. The shared columns are tested
// before the rules that concern a single load list.
void TF_Faturamento::VerificaAgrupamento(const std::vector<QString>& referencia)
{
    for (size_t i = 0; i < std::size(kCamposAgrupamento); ++i)
        if (TextoAgrupamento(Q_Romaneio, kCamposAgrupamento[i].campo) != referencia[i])
            ::Recusa(QString::fromUtf8(kCamposAgrupamento[i].aviso), mtWarning);
    if (TextoCampo(Q_Romaneio, QStringLiteral("TIPO_ROMANEIO")) != QLatin1String("I"))
        ::Recusa(QStringLiteral("Para continuar todos os romaneios selecionados devem estar \"Faturados\" e \"Autorizados\"."), mtWarning);
    // Trimmed, so a value made only of blanks counts as no MDF-e.
    if (!TextoCampo(Q_Romaneio, QStringLiteral("ID_MDFE")).trimmed().isEmpty())
        ::Recusa(QStringLiteral("Para continuar nenhum romaneio selecionado pode ter MDF-e relacionado."), mtWarning);
    if (!TextoCampo(Q_Romaneio, QStringLiteral("SEQUENCIAL_ROMANEIO_MESTRE")).trimmed().isEmpty())
        ::Recusa(QStringLiteral("Para continuar nenhum romaneio selecionado pode ter \"Romaneio Mestre\"."), mtWarning);
    if (TextoCampo(Q_Romaneio, QStringLiteral("RM")).trimmed() == QLatin1String("1"))
        ::Recusa(QStringLiteral("Para continuar nenhum romaneio selecionado pode ser um \"Romaneio Mestre\"."), mtWarning);
}

// ---------------------------------------------------------------- distribution

void TF_Faturamento::b_distribuirClick(TObject*)
{
    // The parameter chooses the screen: "A" and "M" each open their own and return, and any other
    // value falls through to TF_Gera_Nota_Saida. Only that last path stops and resumes the timer.
    const QString distribuicao = ParametroTexto(QStringLiteral("DISTRIBUICAO_MARCHANT")).trimmed();
    if (distribuicao == QLatin1String("A")) {
        std::unique_ptr<TF_DistribuicaoMarchant> tela(new TF_DistribuicaoMarchant(Application));
        F_DistribuicaoMarchant = tela.get();
        tela->ShowModal();
        return;
    }
    if (distribuicao == QLatin1String("M")) {
        std::unique_ptr<TF_DistribuicaoMarchantPeso> tela(new TF_DistribuicaoMarchantPeso(Application));
        F_DistribuicaoMarchantPeso = tela.get();
        tela->ShowModal();
        return;
    }
    Timer1.Enabled(false);
    {
        std::unique_ptr<TF_Gera_Nota_Saida> tela = std::make_unique<TF_Gera_Nota_Saida>(this);
        tela->ShowModal();
    }
    RetomaPesquisaAutomatica();
}

// Works on the current record of Q_Romaneio, not on the ticked rows, and asks for no confirmation.
void TF_Faturamento::DistribuirClick(TObject* Sender)
{
    Timer1.Enabled(false);
    TQuery q(kDataBase);
    q.SQL.AddStrings({
        QStringLiteral(" update /*PRG# 4405*/ norva_ven.romaneio "),
        QStringLiteral("set distribuir = 'C' "),
        QStringLiteral("where sequencial_romaneio = :sequencial_romaneio "),
    });
    q.ParamByName(QStringLiteral("sequencial_romaneio")).AsFloat(NumeroCampo(Q_Romaneio, QStringLiteral("SEQUENCIAL_ROMANEIO")));
    q.ExecSQL();
    // Called after ExecSQL, so anything it reads from the database already includes the new flag.
    b_executaClick(Sender);
    RetomaPesquisaAutomatica();
}

// ---------------------------------------------------------------- orders

void TF_Faturamento::b_PedidosClick(TObject*)
{
    const int n = QtdRomaneiosSelecionados();
    if (n == 0) ::Recusa(QStringLiteral("Não foi selecionado um romaneio para exibir os pedidos."), mtWarning);
    if (n > 1) ::Recusa(QStringLiteral("É permitido selecionar apenas 1 romaneio para exibir os pedidos ."), mtWarning);
    Timer1.Enabled(false);
    // Read once exactly one load list is known to be ticked and the timer is stopped.
    const double numero = RomaneioSelecionado();
    {
        std::unique_ptr<TF_Faturamento_Detalhe> tela = std::make_unique<TF_Faturamento_Detalhe>(this);
        // The parameter takes effect when the query opens, hence close, assign, open, all before
        // the screen is shown.
        tela->Q_Pedido.Close();
        tela->Q_Pedido.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(numero);
        tela->Q_Pedido.Open();
        tela->ShowModal();
    }
    RetomaPesquisaAutomatica();
}

// ---------------------------------------------------------------- trip monitoring

void TF_Faturamento::b_MonitoramentoClick(TObject*)
{
    const std::vector<int> marcados = RegistrosMarcados(*cxGrid1DBTableView1, *cxRomaneio);
    if (marcados.empty()) ::Recusa(QStringLiteral("Não foi selecionado um romaneio para realizar o monitoramento."), mtWarning);
    TcxGridDataController& dc = cxGrid1DBTableView1->DataController;
    // Every ticked row must be "I", even though only one is passed on below. The values come from
    // the grid, so Q_Romaneio stays on its record.
    for (int rec : marcados)
        if (dc.Values(rec, TIPO_ROMANEIO->Index()).ToString().trimmed() != QLatin1String("I"))
            ::Recusa(QStringLiteral("Para continuar todas as NFes devem estar na situação \"Autorizado\"."), mtWarning);
    // Tested after the selection warnings, so with the button disabled a bad selection is still
    // reported, while a good one ends here silently.
    if (!b_Monitoramento->Enabled()) return;

    // With several rows ticked, only the last in the list is monitored: for records 2, 5 and 7 it
    // is the number in 7. The call to back() relies on the empty selection having been refused
    // above.
    const double numero = dc.Values(marcados.back(), Romaneio->Index()).ToDouble();
    {
        std::unique_ptr<TF_IntegracaoMonitoramentoViagens> tela(new TF_IntegracaoMonitoramentoViagens(Application));
        tela->vCodigoEmpresa = static_cast<int>(EmpresaSelecionada());
        tela->vSequencialRomaneio = numero;
        const QString layout = ParametroTexto(QStringLiteral("LAYOUT_INTEGRACAO")).trimmed();
        if (layout == QLatin1String("T")) {
            // A load list still marked "P" starts its monitoring again from 0.
            TQuery q(kDataBase);
            // The status condition limits the reset to "P"; a load list in any other status
            // matches no row and keeps its value.
            q.SQL.Add(QStringLiteral("update norva_ven.romaneio set status_monitoramento = 0 where status_monitoramento = 'P' and "
                                     "sequencial_romaneio = :sequencial_romaneio"));
            q.ParamByName(QStringLiteral("sequencial_romaneio")).AsFloat(numero);
            q.ExecSQL();
        } else if (layout == QLatin1String("X")) {
            // Layout "X" only adjusts the screen and writes nothing to the database. Layouts other
            // than "T" and "X" open it unchanged.
            tela->vForm = QStringLiteral("Faturamento");
            tela->btnCorrige->Visible(false);
            tela->btnCancela->Left(81);
        }
        tela->ShowModal();
    }
    B_Localiza->Click();
}

// ---------------------------------------------------------------- shipper loads

void TF_Faturamento::b_MultiCTeClick(TObject*)
{
    const int n = QtdRomaneiosSelecionados();
    if (n == 0) ::Recusa(QStringLiteral("Não foi selecionado um romaneio para realizar a integração Multi CTe."), mtWarning);
    if (n > 1) ::Recusa(QStringLiteral("É permitido selecionar apenas 1 romaneio para realizar a integração Multi CTe."), mtWarning);
    const std::vector<int> marcados = RegistrosMarcados(*cxGrid1DBTableView1, *cxRomaneio);
    TcxGridDataController& dc = cxGrid1DBTableView1->DataController;
    // front() relies on the count above being exactly one, so this row is the whole selection.
    if (dc.Values(marcados.front(), TIPO_ROMANEIO->Index()).ToString().trimmed() != QLatin1String("I"))
        ::Recusa(QStringLiteral("Para continuar todas as NFes devem estar na situação \"Autorizado\"."), mtWarning);
    if (!b_MultiCTe->Enabled()) return;
    std::unique_ptr<TF_MultiCTe> tela = std::make_unique<TF_MultiCTe>(this);
    // Assigned before ShowModal so the number is in place when the screen appears.
    tela->FSequencialRomaneio = dc.Values(marcados.front(), Romaneio->Index()).ToDouble();
    tela->ShowModal();
}
