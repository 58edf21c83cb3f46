// The billing of a load list: the checks of the "&Faturar" button, the last checks and
// the run of the billing package inside one transaction of the shared connection, the
// anticipated billing of container orders and the retained ICMS-ST stock check.
#include "billing/faturamento/U_Faturamento.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Negocio.h"
#include "shipping/U_FaturamentoAntecipadoContainer.h"
#include "shipping/U_FaturamentoConsultaClienteSefaz.h"
#include "shipping/U_Faturamento_Consulta_Pedidos.h"
#include "shipping/U_VerificaPeso.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <memory>

namespace {
// The caption doubles as the state of the button: b_faturarClick and faturar() bill only while it
// is exactly this text, so changing the caption in one place alone would stop the billing without
// a message.
const QString kCaptionFaturar = QStringLiteral("&Faturar");


// The shared connection's database (the one every query of the screen runs on).
TDatabase& BancoDados()
{
    // Fails with a named error here, so callers can use the reference without testing for null.
    TDatabase* db = TDatabase::FindDatabase(kDataBase);
    if (!db) throw EDatabaseError(QStringLiteral("Database '%1' not found").arg(kDataBase));
    return *db;
}

// The departure times the company wants typed by hand before billing.
void ConfereHorarioSaidaFaturar(TF_Faturamento& f)
{
    // Any value other than 1 skips both checks. The Confere functions mostly return nothing, so a
    // refusal has to leave by an exception to stop the billing.
    if (f.ParametroNumero(QStringLiteral("HORA_SAIDA_FATURAMENTO")) != 1) return;
    const QString saida = TextoCampo(f.Q_Romaneio, QStringLiteral("HORARIO_SAIDA")).trimmed();
    // A departure time of "0" counts as not filled in, just like blanks.
    if (saida.isEmpty() || saida == QLatin1String("0"))
        ::Recusa(QStringLiteral("O horário de saída deve ser preenchido manualmente no Romaneio antes de faturar\"."), mtWarning);
    // Export load lists need a second departure time, for the "Simples Remessa".
    if (NumeroCampo(f.Q_Romaneio, QStringLiteral("EXPORTACAO")) == 1 &&
        TextoCampo(f.Q_Romaneio, QStringLiteral("HORARIO_SAIDA_REMESSA")).trimmed().isEmpty())
        ::Recusa(QStringLiteral("O horário de saída \"Simples Remessa\" deve ser preenchido manualmente no Romaneio antes de faturar\"."), mtWarning);
}

// Under the billing-date control, the chosen billing date must be open.
void ConfereDataFaturamentoFaturar(TF_Faturamento& f)
{
    if (f.parametroControleDataFaturamento != 1) return;
    // Reopened on each click, so the check sees the present state of the date and not the one read
    // when the screen was loaded.
    f.Q_ControleDataFaturamento.Close();
    f.Q_ControleDataFaturamento.Open();
    // An empty situation, as well as 'P', means that the date has not been opened, and 'F' that it
    // is closed. Any other value lets the billing go on.
    const QString situacao = TextoCampo(f.Q_ControleDataFaturamento, QStringLiteral("SITUACAO")).trimmed();
    if (situacao.isEmpty() || situacao == QLatin1String("P"))
        ::Recusa(QStringLiteral("Operação não permitida! A Data de Faturamento escolhida não foi aberta!"), mtWarning);
    if (situacao == QLatin1String("F"))
        ::Recusa(QStringLiteral("Operação não permitida! A Data de Faturamento escolhida está Fechada!"), mtWarning);
}

// Where the company consults its customers at SEFAZ: a blocked customer refuses the
// list, an unconsulted one asks; then the orders' export files, whose failure is only
// shown.
void ConfereClientesSefazFaturar(TF_Faturamento& f, double numero)
{
    // The setting is looked up for the company of the load list. When it is off, the return also
    // skips the export files at the end of this function.
    const double empresaRomaneio = NumeroCampo(f.Q_Romaneio, QStringLiteral("CODIGO_EMPRESA"));
    if (!ConsultaSefazHabilitada(QStringLiteral("FATSAIDA"), Variant(empresaRomaneio), 0)) return;
    // Each DECODE turns a flag into 0 or 1, so the sums count orders: three orders with category
    // flags 1, 0 and 1 give 2. The NVL condition also takes in the orders of load lists whose
    // master is this one.
    auto q = Prepara(QStringLiteral(
        "SELECT SUM(DECODE(NVL(CP.CONSULTA_SIT_CLIENTE_SEFAZ,0),0,0,1)) CONSULTA_SEFAZ,\n"
        "SUM(DECODE(NVL(CP.GERAR_NOTA_REMESSA,0),0,0,1)) GERAR_NOTA_REMESSA\n"
        "FROM NORVA_VEN.PEDIDO P, NORVA_VEN.ROMANEIO RO, NORVA_VEN.CATEGORIA_PEDIDO CP\n"
        "WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
        "AND P.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO\n"
        "AND NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE,RO.SEQUENCIAL_ROMANEIO) = :SEQUENCIAL_ROMANEIO"));
    q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(numero);
    q->Open();
    if (NumeroCampo(*q, QStringLiteral("CONSULTA_SEFAZ")) > 0 || NumeroCampo(*q, QStringLiteral("GERAR_NOTA_REMESSA")) > 0) {
        // The form is created for its consultation and its results; it is not opened with
        // ShowModal here.
        auto sefaz = std::make_unique<TF_FaturamentoConsultaClienteSefaz>(nullptr);
        sefaz->gerenciaConsultaClienteSefaz(numero);
        if (sefaz->bloqueado)
            ::Recusa(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! O Romaneio (") + FloatToStr(numero) +
                 QStringLiteral(") possui Cliente(s) Bloqueado(s). ") + QLatin1Char('\r') + sefaz->sMsg);
        // Unconsulted orders need two approvals: the user's answer and then the form's own
        // validation. Without either, the click ends silently.
        if (sefaz->qtdeNaoConsultado > 0) {
            if (MessageDlg(QStringLiteral("Existem pedidos que não puderam ser consultados na Sefaz. Deseja Liberar o Romaneio para Faturar?"),
                           mtConfirmation, mbYesNo) != mrYes)
                Abort();
            if (!sefaz->validarPedidosSemConsulta()) Abort();
        }
    }
    // EAbort has to be caught first and passed on, because it means a deliberate stop. The other
    // exceptions are shown and the billing continues.
    try {
        f.GeraArquivosExportacaoPedido(numero);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        MessageDlg(e.Message(), mtError, mbOK);
    } catch (const std::exception& e) {
        MessageDlg(QString::fromUtf8(e.what()), mtError, mbOK);
    }
}

// Whether the list's containers are billed in advance (0 when not).
double FaturamentoAntecipadoFaturar(double numero)
{
    // Looks at containers of the load list's own orders only, not at those of load lists under it.
    // A null flag reads as 0.
    auto q = Prepara(QStringLiteral(
        "SELECT NVL(C.FATURAMENTO_ANTECIPADO, 0) FATURAMENTO_ANTECIPADO\n"
        "FROM NORVA_VEN.CONTAINER C,\n"
        "NORVA_VEN.PEDIDO P\n"
        "WHERE C.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
        "AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"));
    q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(numero);
    q->Open();
    return NumeroCampo(*q, QStringLiteral("FATURAMENTO_ANTECIPADO"));
}

// Items that take the ICMS-ST retained before without enough of them in the incoming
// invoices go on only when the user says so, and are logged.
void ConfereICMSRetidoFaturar(TF_Faturamento& f, double numero)
{
    // The invoices are searched only when at least one item uses the retained tax, since the
    // second test is not evaluated after a count of 0.
    if (f.UtilizaICMSSTRet(numero) > 0 && !f.VerificaICMSRetido(numero)) {
        if (MessageDlg(QStringLiteral("O Romaneio selecionado possui ítens configurados para calcular o ICMS-ST Retido Anteriormente, "
                                      "porém não foi encontrado quantidade suficiente destes produtos nas Notas de Entrada! Deseja continuar?"),
                       mtConfirmation, mbYesNo) != mrYes)
            Abort();
        // Logged as soon as the user accepts, before faturar() runs its checks and asks for its
        // own confirmation.
        f.GeraLogNorva(numero);
    }
}

// The billing itself: of the containers in advance, of the whole list, or order by order
// in the orders dialog.
void FaturaConformeFormaFaturar(TF_Faturamento& f, double numero, double antecipado)
{
    // Containers billed in advance take precedence over the configured form: with the advance flag
    // at 1 and the form "P", the container dialog opens and the orders dialog does not. For any
    // form other than "P" the whole list is billed.
    if (antecipado != 0) {
        f.faturamentoAntecipado();
    } else if (f.forma_faturamento != QLatin1String("P")) {
        f.faturar();
    } else {
        // The orders dialog gets its query reopened for this load list before it is shown, and is
        // destroyed before the panel is refreshed.
        auto pedidos = std::make_unique<TF_Faturamento_Consulta_Pedidos>(nullptr);
        pedidos->Q_Pedidos->Close();
        pedidos->Q_Pedidos->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(numero);
        pedidos->Q_Pedidos->Open();
        pedidos->ShowModal();
        pedidos.reset();
        if (f.parametroControleDataFaturamento == 1) f.AtualizaPainel();
    }
}
} // namespace


// ---------------------------------------------------------------- queries of the billing run

void TF_Faturamento::CriaConsultasFaturar()
{
    // The truck weighing of a load list, with the load list's own weights beside it.
    Q_Pesagem.Name(QStringLiteral("Q_Pesagem"));
    // The join on ID_PESAGEM returns no row for a load list without a weighing, a case
    // ConfereDiferencaPeso handles apart. The sums are scalar subqueries, so several items or
    // boarding places do not multiply the weighing row. The gross weight of the list is its
    // shipped weight plus the hook and pallet columns.
    Q_Pesagem.SQL.AddStrings({
        QStringLiteral("SELECT /*PRG# 4405*/ P.ID_PESAGEM,"),
        QStringLiteral("       P.ID_PESAGEM || ' - ' || TRIM(P.PLACA) || ' - ' || TO_CHAR(P.DATA_CRIACAO, 'DD/MM/YYYY HH24:MI:SS') PESAGEM,"),
        QStringLiteral("       NVL(P.PESO_LIQUIDO, 0) PESO_LIQUIDO_PESAGEM,"),
        QStringLiteral("       NVL(P.TARA, 0) TARA_PESAGEM,"),
        QStringLiteral("       NVL(P.PESO_BRUTO, 0) PESO_BRUTO_PESAGEM,"),
        QStringLiteral("       RO.SEQUENCIAL_ROMANEIO ROMANEIO,"),
        QStringLiteral("       NVL(RO.QUANTIDADE_GANCHO, 0) QUANTIDADE_GANCHO,"),
        QStringLiteral("       NVL(RO.QUANTIDADE_PALLET, 0) QUANTIDADE_PALLET,"),
        QStringLiteral("       (SELECT NVL(SUM(I.QUANTIDADE_EXPEDIDO), 0) FROM NORVA_VEN.PEDIDO PD, NORVA_VEN.ITEM_PEDIDO I"),
        QStringLiteral("         WHERE I.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO"),
        QStringLiteral("           AND PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO) QTDE_CAIXAS_ROMANEIO,"),
        QStringLiteral("       (SELECT NVL(SUM(I.QUANTIDADE_PESO), 0) FROM NORVA_VEN.PEDIDO PD, NORVA_VEN.ITEM_PEDIDO I"),
        QStringLiteral("         WHERE I.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO"),
        QStringLiteral("           AND PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO) PESO_LIQUIDO_ROMANEIO,"),
        QStringLiteral("       (SELECT NVL(SUM(I.PESO_EXPEDIDO), 0) FROM NORVA_VEN.PEDIDO PD, NORVA_VEN.ITEM_PEDIDO I"),
        QStringLiteral("         WHERE I.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO"),
        QStringLiteral("           AND PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO)"),
        QStringLiteral("         + NVL(RO.QUANTIDADE_GANCHO, 0) + NVL(RO.QUANTIDADE_PALLET, 0) PESO_BRUTO_ROMANEIO,"),
        QStringLiteral("       (SELECT NVL(SUM(PL.DIFERENCA_PESO_CAIXARIA), 0) FROM NORVA_PEC.PESAGEM_LOCAL_EMBARQUE PL"),
        QStringLiteral("         WHERE PL.ID_PESAGEM = P.ID_PESAGEM) DIFERENCA_PESO_CAIXARIA,"),
        QStringLiteral("       (SELECT NVL(SUM(PL.DIFERENCA_PESO_TENDAL), 0) FROM NORVA_PEC.PESAGEM_LOCAL_EMBARQUE PL"),
        QStringLiteral("         WHERE PL.ID_PESAGEM = P.ID_PESAGEM) DIFERENCA_PESO_TENDAL,"),
        QStringLiteral("       NVL(RO.DIFERENCA_PESO, 0) DIFERENCA_PESO,"),
        QStringLiteral("       (SELECT DECODE(COUNT(1), 0, 0, 1) FROM NORVA_PEC.PESAGEM_LOCAL_EMBARQUE PL"),
        QStringLiteral("         WHERE PL.ID_PESAGEM = P.ID_PESAGEM) PESAGEM_LOCAL_EMBARQUE"),
        QStringLiteral("  FROM NORVA_VEN.ROMANEIO RO, NORVA_PEC.PESAGEM P"),
        QStringLiteral(" WHERE P.ID_PESAGEM = RO.ID_PESAGEM"),
        QStringLiteral("   AND RO.SEQUENCIAL_ROMANEIO = :sequencial_romaneio"),
    });
    Q_Pesagem.AfterOpen = [this](TDataSet* ds) { Q_PesagemAfterOpen(ds); };

    // Totals of every load list weighed under one weighing and of the load lists under them.
    Q_PesoRomaneios.Name(QStringLiteral("Q_PesoRomaneios"));
    // One truck can carry several load lists, so the scale is compared with the total of them all.
    // Lists of 1000 + 20 + 30 and 500 + 10 + 0 give a PESO_TOTAL_EXPEDIDO of 1560. Both ways of
    // belonging to the weighing are joined by OR in one query, so a list that meets both counts
    // once. Having aggregates and no GROUP BY, it returns one row of zeros even when nothing
    // matches.
    Q_PesoRomaneios.SQL.AddStrings({
        QStringLiteral("SELECT /*PRG# 4405*/ NVL(SUM(X.PESO_GANCHO), 0) PESO_TOTAL_GANCHO,"),
        QStringLiteral("       NVL(SUM(X.PESO_PALLET), 0) PESO_TOTAL_PALLET,"),
        QStringLiteral("       NVL(SUM(X.QUANTIDADE_EXPEDIDO), 0) QUANTIDADE_EXPEDIDO,"),
        QStringLiteral("       NVL(SUM(X.QUANTIDADE_PESO), 0) QUANTIDADE_PESO,"),
        QStringLiteral("       NVL(SUM(X.PESO_EXPEDIDO + X.PESO_GANCHO + X.PESO_PALLET), 0) PESO_TOTAL_EXPEDIDO,"),
        QStringLiteral("       SUBSTR(LISTAGG(X.SEQUENCIAL_ROMANEIO, ', ') WITHIN GROUP (ORDER BY X.SEQUENCIAL_ROMANEIO), 1, 200) ROMANEIO"),
        QStringLiteral("  FROM (SELECT R.SEQUENCIAL_ROMANEIO,"),
        QStringLiteral("               NVL(R.QUANTIDADE_GANCHO, 0) PESO_GANCHO,"),
        QStringLiteral("               NVL(R.QUANTIDADE_PALLET, 0) PESO_PALLET,"),
        QStringLiteral("               (SELECT NVL(SUM(I.QUANTIDADE_EXPEDIDO), 0) FROM NORVA_VEN.PEDIDO PD, NORVA_VEN.ITEM_PEDIDO I"),
        QStringLiteral("                 WHERE I.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO"),
        QStringLiteral("                   AND PD.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) QUANTIDADE_EXPEDIDO,"),
        QStringLiteral("               (SELECT NVL(SUM(I.QUANTIDADE_PESO), 0) FROM NORVA_VEN.PEDIDO PD, NORVA_VEN.ITEM_PEDIDO I"),
        QStringLiteral("                 WHERE I.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO"),
        QStringLiteral("                   AND PD.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) QUANTIDADE_PESO,"),
        QStringLiteral("               (SELECT NVL(SUM(I.PESO_EXPEDIDO), 0) FROM NORVA_VEN.PEDIDO PD, NORVA_VEN.ITEM_PEDIDO I"),
        QStringLiteral("                 WHERE I.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO"),
        QStringLiteral("                   AND PD.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) PESO_EXPEDIDO"),
        QStringLiteral("          FROM NORVA_VEN.ROMANEIO R"),
        QStringLiteral("         WHERE R.ID_PESAGEM = :ID_PESAGEM"),
        QStringLiteral("            OR R.SEQUENCIAL_ROMANEIO_MESTRE IN (SELECT M.SEQUENCIAL_ROMANEIO FROM NORVA_VEN.ROMANEIO M"),
        QStringLiteral("                                                 WHERE M.ID_PESAGEM = :ID_PESAGEM)) X"),
    });
    Q_PesoRomaneios.AfterOpen = [this](TDataSet* ds) { Q_PesoRomaneiosAfterOpen(ds); };

    // The tolerances of the weighed vehicle's fleet type, only when both are set.
    Q_PesoTipoFrota.Name(QStringLiteral("Q_PesoTipoFrota"));
    // The vehicle of the weighing leads to its fleet type. A null or zero limit removes the row,
    // and ConfereDiferencaPeso then keeps the company's limits.
    Q_PesoTipoFrota.SQL.AddStrings({
        QStringLiteral("SELECT /*PRG# 4405*/ TF.PESO_MAXIMO_FROTA_BALANCAO, TF.PESO_MINIMO_FROTA_BALANCAO"),
        QStringLiteral("  FROM NORVA_PEC.PESAGEM P, NORVA_FRO.EQUIPAMENTO E, NORVA_FRO.TIPO_FROTA TF"),
        QStringLiteral(" WHERE E.CODIGO_EQUIPAMENTO = P.CODIGO_VEICULO"),
        QStringLiteral("   AND TF.ID_TIPO_FROTA = E.ID_TIPO_FROTA"),
        QStringLiteral("   AND NVL(TF.PESO_MAXIMO_FROTA_BALANCAO, 0) > 0"),
        QStringLiteral("   AND NVL(TF.PESO_MINIMO_FROTA_BALANCAO, 0) > 0"),
        QStringLiteral("   AND P.ID_PESAGEM = :ID_PESAGEM"),
    });
    Q_PesoTipoFrota.AfterOpen = [this](TDataSet* ds) { Q_PesoTipoFrotaAfterOpen(ds); };

    // Exported quantity per order and product of the load list itself.
    Q_ItemPedidoExportacao.Name(QStringLiteral("Q_ItemPedidoExportacao"));
    // Export rows of the same product in one order are added up before the comparison: rows of 100
    // and 50 are checked as 150.
    Q_ItemPedidoExportacao.SQL.AddStrings({
        QStringLiteral("SELECT /*PRG# 4405*/ IE.SEQUENCIAL_PEDIDO, IE.SEQUENCIAL_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO,"),
        QStringLiteral("       SUM(IE.QUANTIDADE) QUANTIDADE_EXPORTADA"),
        QStringLiteral("  FROM NORVA_VEN.ITEM_PEDIDO_EXPORTACAO IE, NORVA_VEN.PEDIDO P, NORVA_VEN.PRODUTO PR"),
        QStringLiteral(" WHERE P.SEQUENCIAL_PEDIDO = IE.SEQUENCIAL_PEDIDO"),
        QStringLiteral("   AND PR.SEQUENCIAL_PRODUTO = IE.SEQUENCIAL_PRODUTO"),
        QStringLiteral("   AND P.SEQUENCIAL_ROMANEIO = :sequencial_romaneio"),
        QStringLiteral(" GROUP BY IE.SEQUENCIAL_PEDIDO, IE.SEQUENCIAL_PRODUTO, PR.DESCRICAO"),
        QStringLiteral(" ORDER BY IE.SEQUENCIAL_PEDIDO, IE.SEQUENCIAL_PRODUTO"),
    });

    // The order's items of a product shipped without a reader, in an approved order.
    Q_ValidaPedidoSemLeitor.Name(QStringLiteral("Q_ValidaPedidoSemLeitor"));
    // The approval and mode filters matter to ConfereQuantidadesExportadas, which takes an empty
    // result as a product that cannot be billed.
    Q_ValidaPedidoSemLeitor.SQL.AddStrings({
        QStringLiteral("SELECT /*PRG# 4405*/ I.SEQUENCIAL_ITEM_PEDIDO, I.QUANTIDADE_PESO"),
        QStringLiteral("  FROM NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.PEDIDO P"),
        QStringLiteral(" WHERE P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO"),
        QStringLiteral("   AND P.SITUACAO = 'A'"),
        QStringLiteral("   AND I.MODO_EMBARQUE = 'B'"),
        QStringLiteral("   AND I.SEQUENCIAL_PEDIDO = :sequencial_pedido"),
        QStringLiteral("   AND I.SEQUENCIAL_PRODUTO = :sequencial_produto"),
    });

    // The butcher distributions (with at least one item) of the load list's orders.
    Q_Distribuicao.Name(QStringLiteral("Q_Distribuicao"));
    // EXISTS keeps one row per distribution however many items it has, and leaves out a
    // distribution without items, so an empty one does not satisfy the check.
    Q_Distribuicao.SQL.AddStrings({
        QStringLiteral("SELECT /*PRG# 4405*/ DM.ID_DISTRIBUICAO_MARCHANT, DM.SEQUENCIAL_PEDIDO, DM.CODIGO_CLIENTE"),
        QStringLiteral("  FROM NORVA_VEN.DISTRIBUICAO_MARCHANT DM, NORVA_VEN.PEDIDO P"),
        QStringLiteral(" WHERE DM.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"),
        QStringLiteral("   AND P.SEQUENCIAL_ROMANEIO = :sequencial_romaneio"),
        QStringLiteral("   AND EXISTS (SELECT 1 FROM NORVA_VEN.DISTRIBUICAO_MARCHANT_ITEM IDM"),
        QStringLiteral("                WHERE IDM.ID_DISTRIBUICAO_MARCHANT = DM.ID_DISTRIBUICAO_MARCHANT)"),
    });

    // Orders of the load list and of those under it: all of them, and those pending.
    Q_Romaneio_Pendente.Name(QStringLiteral("Q_Romaneio_Pendente"));
    // Orders are counted per load list and then summed over the list and those under it. Only
    // situation 'E' counts as pending.
    Q_Romaneio_Pendente.SQL.AddStrings({
        QStringLiteral("SELECT /*PRG# 4405*/SUM(T.COUNT_TOTAL_PEDIDOS) COUNT_TOTAL_PEDIDOS,"),
        QStringLiteral("       SUM(T.COUNT_PEDIDOS_PENDENTES) COUNT_PEDIDOS_PENDENTES"),
        QStringLiteral("  FROM (SELECT R.SEQUENCIAL_ROMANEIO,"),
        QStringLiteral("               (SELECT COUNT(*)    FROM NORVA_VEN.PEDIDO P   WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) COUNT_TOTAL_PEDIDOS,"),
        QStringLiteral("               (SELECT COUNT(*)    FROM NORVA_VEN.PEDIDO P   WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"),
        QStringLiteral("                   AND P.SITUACAO = 'E') COUNT_PEDIDOS_PENDENTES"),
        QStringLiteral("          FROM NORVA_VEN.ROMANEIO R"),
        QStringLiteral("         WHERE NVL(R.SEQUENCIAL_ROMANEIO_MESTRE,R.SEQUENCIAL_ROMANEIO) = :SEQUENCIAL_ROMANEIO) T"),
    });

    // This query is an INSERT, so it is run with ExecSQL and never opened. User and time come from
    // the database, not from the workstation.
    Q_Log_Norva.Name(QStringLiteral("Q_Log_Norva"));
    Q_Log_Norva.SQL.AddStrings({
        QStringLiteral("INSERT INTO NORVA.LOG_NORVA"),
        QStringLiteral("  (USUARIO, DATA, FORM, ACTION, OBSERVACAO, CAMPO, VALOR_ANTERIOR, VALOR_ATUAL)"),
        QStringLiteral("VALUES"),
        QStringLiteral("  (USER, SYSDATE, :FORM, :ACTION, :OBSERVACAO, :CAMPO, :VALOR_ANTERIOR, :VALOR_ATUAL)"),
    });

    if (b_faturar) b_faturar->OnClick = [this](TObject* s) { b_faturarClick(s); };
}

// ---------------------------------------------------------------- selection

int TF_Faturamento::QtdRomaneiosSelecionados()
{
    // Without the grid or its check column the count is 0, which b_faturarClick refuses as nothing
    // selected.
    if (!cxGrid1DBTableView1 || !cxRomaneio) return 0;
    TcxGridDataController& dc = cxGrid1DBTableView1->DataController;
    const int item = cxRomaneio->Index();
    int n = 0;
    // Goes through the filtered rows only, so a load list that was checked and then hidden by a
    // filter does not count. FilteredRecordIndex turns the position among those rows into the
    // record number that Values needs.
    for (int i = 0; i < dc.FilteredRecordCount(); ++i) {
        const Variant v = dc.Values(dc.FilteredRecordIndex(i), item);
        if (!v.IsNullOrEmpty() && v == cxRomaneio->Properties.ValueChecked) ++n;
    }
    return n;
}

// Returns the number of the checked load list, or 0 when there is none. With several checked the
// last one would win, so b_faturarClick first makes sure there is exactly one.
double TF_Faturamento::RomaneioSelecionado()
{
    if (!cxGrid1DBTableView1 || !cxRomaneio || !Romaneio) return 0;
    TcxGridDataController& dc = cxGrid1DBTableView1->DataController;
    const int item = cxRomaneio->Index();
    double numero = 0;
    for (int i = 0; i < dc.FilteredRecordCount(); ++i) {
        const int rec = dc.FilteredRecordIndex(i);
        const Variant v = dc.Values(rec, item);
        // Compares with 1, while QtdRomaneiosSelecionados compares with the column's ValueChecked.
        // The checked value has to stay 1 for the two methods to agree.
        if (v.IsNullOrEmpty() || v.ToDouble() != 1) continue;
        const Variant n = dc.Values(rec, Romaneio->Index());
        numero = n.IsNullOrEmpty() ? 0 : n.ToDouble();
    }
    return numero;
}

// Reloads the load lists and puts the cursor back on the given one. Pass 0 to keep the current
// row.
void TF_Faturamento::AtualizaRomaneios(double romaneio)
{
    Q_Romaneio.DisableControls();
    try {
        // The key must be read before the Close, while the current row still exists.
        if (romaneio == 0) romaneio = NumeroCampo(Q_Romaneio, QStringLiteral("SEQUENCIAL_ROMANEIO"));
        Q_Romaneio.Close();
        Q_Romaneio.Open();
        // If the list is no longer in the result, the cursor goes to the first row.
        if (!Q_Romaneio.Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), Variant(romaneio))) Q_Romaneio.First();
    } catch (...) {
        // DisableControls must be paired with EnableControls on this path too, or the grid would
        // stay frozen after a failed reload.
        Q_Romaneio.EnableControls();
        throw;
    }
    Q_Romaneio.EnableControls();
}

// ---------------------------------------------------------------- the billing action

void TF_Faturamento::b_faturarClick(TObject*)
{
    const int selecionados = QtdRomaneiosSelecionados();
    if (selecionados == 0) ::Recusa(QStringLiteral("Não foi selecionado um romaneio para gerar as notas fiscais."), mtWarning);
    if (selecionados > 1) ::Recusa(QStringLiteral("É permitido selecionar apenas 1 romaneio para gerar as notas fiscais."), mtWarning);

    const double numero = RomaneioSelecionado();
    // A check mark in the grid does not move the query's cursor. The checks and faturar() read the
    // current row of Q_Romaneio, so it is placed on the checked list first. If the list is not
    // found, the click ends here.
    if (!Q_Romaneio.Active() || !Q_Romaneio.Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), Variant(numero))) return;

    // Read on every click, so a changed setting applies to the next billing;
    // FaturaConformeFormaFaturar uses it.
    forma_faturamento = LeConfiguracao(QStringLiteral("forma_faturamento")).ToString();

    if (b_faturar && b_faturar->Caption() == kCaptionFaturar) {
        // The checks that only read come first, and those that may open dialogs or create files
        // come later. Each one leaves by an exception when the billing must not go on.
        ConfereHorarioSaidaFaturar(*this);
        // Only load lists of type 'A' are ready to bill.
        if (TextoCampo(Q_Romaneio, QStringLiteral("TIPO_ROMANEIO")) != QLatin1String("A"))
            ::Recusa(QStringLiteral("Para faturar o Romaneio deve estar com a situação \"Apto a Faturar\"."), mtWarning);
        ConfereDataFaturamentoFaturar(*this);
        ConfereClientesSefazFaturar(*this, numero);
        // Read before the ICMS question but used after it: the advance flag only chooses the way
        // of billing and does not skip that check.
        const double antecipado = FaturamentoAntecipadoFaturar(numero);
        ConfereICMSRetidoFaturar(*this, numero);
        FaturaConformeFormaFaturar(*this, numero, antecipado);
        LimpaEnvioArquivoFaturamento(numero);
    }

    // faturar() stops Timer1, so it is started again here when automatic search is on. Otherwise
    // the list is reloaded at once and placed back on the billed number, since the billing paths
    // may have reopened the query.
    if (ParametroNumero(QStringLiteral("PESQUISA_AUTOMATICA_ROMANEIO")) == 1)
        Timer1.Enabled(true);
    else
        AtualizaRomaneios(numero);
}

// ---------------------------------------------------------------- the billing step

// The billing step: its checks in order, the confirmation, then the run.
void TF_Faturamento::faturar()
{
    // The timer stays stopped during the checks, the dialogs and the run; b_faturarClick starts it
    // again afterwards.
    Timer1.Enabled(false);
    // Repeats the caption test of b_faturarClick, so a direct call bills under the same condition.
    if (!b_faturar || b_faturar->Caption() != kCaptionFaturar) return;

    // The number and the company's branch are taken once from the current row and handed on, so
    // each step works for the same load list.
    const double numero = NumeroCampo(Q_Romaneio, QStringLiteral("SEQUENCIAL_ROMANEIO"));
    const bool frigorifico = EmpresaFrigorifico(NumeroCampo(Q_Romaneio, QStringLiteral("CODIGO_EMPRESA")));

    ConfereQuantidadesExportadas(numero);
    ConfereFechamentoFrete(numero);
    ConfereDistribuicaoMarchant(numero, frigorifico);
    // The weighing is checked for presence and gross weight before the next step compares its net
    // weight.
    ConferePesagemCaminhao();
    ConfereDiferencaPeso(numero);
    // This step and the confirmation end the method with a plain return, so b_faturarClick carries
    // on with its closing steps. The checks above stop by exception and end the whole click.
    if (TodosPedidosPendentes(numero)) return;
    if (MessageDlg(QStringLiteral("Confirma a geração do Faturamento ?"), mtInformation, mbYesNo) != mrYes) return;
    ExecutaFaturamento(numero, frigorifico);
}

// Exported quantities must match what is to be billed.
void TF_Faturamento::ConfereQuantidadesExportadas(double numero)
{
    Q_ItemPedidoExportacao.Close();
    Q_ItemPedidoExportacao.ParamByName(QStringLiteral("sequencial_romaneio")).AsFloat(numero);
    Q_ItemPedidoExportacao.Open();
    // A load list without export rows passes without any comparison. Each order and product is
    // looked up separately, so the first mismatch names the product.
    for (Q_ItemPedidoExportacao.First(); !Q_ItemPedidoExportacao.Eof(); Q_ItemPedidoExportacao.Next()) {
        const QString produto = TextoCampo(Q_ItemPedidoExportacao, QStringLiteral("DESCRICAO_PRODUTO"));
        Q_ValidaPedidoSemLeitor.Close();
        Q_ValidaPedidoSemLeitor.ParamByName(QStringLiteral("sequencial_pedido"))
            .AsFloat(NumeroCampo(Q_ItemPedidoExportacao, QStringLiteral("SEQUENCIAL_PEDIDO")));
        Q_ValidaPedidoSemLeitor.ParamByName(QStringLiteral("sequencial_produto"))
            .AsFloat(NumeroCampo(Q_ItemPedidoExportacao, QStringLiteral("SEQUENCIAL_PRODUTO")));
        Q_ValidaPedidoSemLeitor.Open();
        // No row means that the order is not approved, or that the product is not shipped in mode
        // 'B' in this order.
        if (Q_ValidaPedidoSemLeitor.IsEmpty())
            ::Recusa(QStringLiteral("ATENÇÃO! Produto : ") + produto + QStringLiteral(", não encontrato para o Faturamento!"), mtWarning);
        Q_ValidaPedidoSemLeitor.First();
        const double aFaturar = NumeroCampo(Q_ValidaPedidoSemLeitor, QStringLiteral("QUANTIDADE_PESO"));
        const double exportada = NumeroCampo(Q_ItemPedidoExportacao, QStringLiteral("QUANTIDADE_EXPORTADA"));
        // The comparison is exact, without tolerance: 150 against 150.5 refuses the list and shows
        // both values.
        if (aFaturar != exportada)
            ::Recusa(QStringLiteral("ATENÇÃO! O produto: ") + produto + QStringLiteral(", possui a quantidade a faturar de ( ") +
                  FloatToStr(aFaturar) + QStringLiteral(" ) e a quantidade exportada de ( ") + FloatToStr(exportada) +
                  QStringLiteral(" ) !"), mtWarning);
    }
}

// Freight closed before billing.
void TF_Faturamento::ConfereFechamentoFrete(double numero)
{
    if (ParametroNumero(QStringLiteral("FECHAMENTO_FRETE_FATURAMENTO")) == 1) {
        // The query finds the list only when its freight is of type 'E' and has no value, so a row
        // here means a missing value. It refuses only for modality 0.
        auto q = Prepara(QStringLiteral(
            "SELECT CODIGO_MODALIDADE_FRETE, data_fechamento_frete \n"
            "FROM NORVA_VEN.ROMANEIO R\n"
            "WHERE R.FRETE = 'E'\n"
            "AND NVL(R.VALOR_FRETE,0) = 0\n"
            "AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"));
        q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(numero);
        q->Open();
        if (!q->IsEmpty() && NumeroCampo(*q, QStringLiteral("CODIGO_MODALIDADE_FRETE")) == 0)
            ::Recusa(QStringLiteral("ATENÇÃO! Valor do Frete não informado no Romaneio."), mtWarning);
        // This second test applies to modality 0 whatever the freight type. A query without the
        // closing-date column is treated like a null date, so the freight counts as not closed.
        const TField* fechamento = Q_Romaneio.FindField(QStringLiteral("DATA_FECHAMENTO_FRETE"));
        if (NumeroCampo(Q_Romaneio, QStringLiteral("CODIGO_MODALIDADE_FRETE")) == 0 && (!fechamento || fechamento->IsNull()))
            ::Recusa(QStringLiteral("ATENÇÃO! É necessário calcular o frete na tela de fechamento, antes de realizar o faturamento do Romaneio: ") +
                  FloatToStr(numero), mtWarning);
    }
}

// Automatic butcher distribution already made.
void TF_Faturamento::ConfereDistribuicaoMarchant(double numero, bool frigorifico)
{
    // The distribution is required only in mode 'A', and then for a list with MARCHANT above 0, or
    // one with DISTRIBUIR 'C' in a meat company. With MARCHANT 0 and 'C' in another company, the
    // check is skipped.
    if (ParametroTexto(QStringLiteral("DISTRIBUICAO_MARCHANT")) == QLatin1String("A") &&
        (NumeroCampo(Q_Romaneio, QStringLiteral("MARCHANT")) > 0 ||
         (TextoCampo(Q_Romaneio, QStringLiteral("DISTRIBUIR")) == QLatin1String("C") && frigorifico))) {
        Q_Distribuicao.Close();
        Q_Distribuicao.ParamByName(QStringLiteral("sequencial_romaneio")).AsFloat(numero);
        Q_Distribuicao.Open();
        if (Q_Distribuicao.IsEmpty()) {
            // The message is shown apart because Abort itself is silent.
            ShowMessage(QStringLiteral("É necessário fazer a distribuição! "));
            Abort();
        }
    }
}

// Truck weighing.
void TF_Faturamento::ConferePesagemCaminhao()
{
    // A missing column and a null value both mean that no weighing is linked to the list.
    const TField* campoPesagem = Q_Romaneio.FindField(QStringLiteral("ID_PESAGEM"));
    const bool temPesagem = campoPesagem && !campoPesagem->IsNull();
    // The parameter disables the check, so 0 means that weighing is in force.
    if (ParametroNumero(QStringLiteral("DESABILITAR_PESAGEM_BALANCAO")) == 0) {
        if (!temPesagem && NumeroCampo(Q_Romaneio, QStringLiteral("OBRIGA_CONFERENCIA_PESAGEM")) > 0)
            ::Recusa(QStringLiteral("Atenção! Para este romaneio é obrigatório a pesagem do caminhão. Por favor, informe a pesagem para "
                                "continuar com o faturamento!"));
        // A linked weighing must have a gross weight even when weighing is not mandatory for this
        // list. The query looks for the faulty case, so a returned row means that the weight is
        // null or 0.
        if (temPesagem) {
            auto q = Prepara(QStringLiteral(
                "SELECT P.ID_PESAGEM,\n"
                "TO_CHAR(P.DATA_CRIACAO, 'DD/MM/YYYY') DATA\n"
                "FROM NORVA_PEC.PESAGEM P\n"
                "WHERE NVL(P.PESO_BRUTO, 0) = 0\n"
                "AND P.ID_PESAGEM = :ID_PESAGEM"));
            q->ParamByName(QStringLiteral("ID_PESAGEM")).AsFloat(campoPesagem->AsFloat());
            q->Open();
            if (!q->IsEmpty())
                ::Recusa(QStringLiteral("ATENÇÃO! A Pesagem número ") + q->FieldByName(QStringLiteral("ID_PESAGEM")).AsString() +
                      QStringLiteral(" do dia ") + q->FieldByName(QStringLiteral("DATA")).AsString() +
                      QStringLiteral(" não possui \"Peso Bruto\" informado!"), mtWarning);
        }
    }
}

// Weight difference between the truck scale and what the load lists shipped.
void TF_Faturamento::ConfereDiferencaPeso(double numero)
{
    // The scale's net weight is compared with everything shipped under the same weighing, the
    // result is saved, and the saved row then decides whether someone must release the difference.
    Q_Pesagem.Close();
    Q_Pesagem.ParamByName(QStringLiteral("sequencial_romaneio")).AsFloat(numero);
    Q_Pesagem.Open();
    double maximo = ParametroNumero(QStringLiteral("PESO_MAXIMO_BALANCAO"));
    double minimo = ParametroNumero(QStringLiteral("PESO_MINIMO_BALANCAO"));
    const TField* idCampo = Q_Pesagem.IsEmpty() ? nullptr : Q_Pesagem.FindField(QStringLiteral("ID_PESAGEM"));
    const Variant idPesagem = idCampo && !idCampo->IsNull() ? idCampo->Value() : Variant(Null);
    Q_PesoRomaneios.Close();
    Q_PesoTipoFrota.Close();
    // A cleared parameter carries no type of its own, so it is declared as a number first.
    // Comparing ID_PESAGEM with null matches no row: the totals come back as 0 and the fleet query
    // stays empty.
    if (idPesagem.IsNullOrEmpty()) {
        Q_PesoRomaneios.ParamByName(QStringLiteral("ID_PESAGEM")).DataType(ftFloat);
        Q_PesoRomaneios.ParamByName(QStringLiteral("ID_PESAGEM")).Clear();
        Q_PesoTipoFrota.ParamByName(QStringLiteral("ID_PESAGEM")).DataType(ftFloat);
        Q_PesoTipoFrota.ParamByName(QStringLiteral("ID_PESAGEM")).Clear();
    } else {
        Q_PesoRomaneios.ParamByName(QStringLiteral("ID_PESAGEM")).AsFloat(idPesagem.ToDouble());
        Q_PesoTipoFrota.ParamByName(QStringLiteral("ID_PESAGEM")).AsFloat(idPesagem.ToDouble());
    }
    Q_PesoRomaneios.Open();
    Q_PesoTipoFrota.Open();
    // The fleet type's tolerances replace the company's only when both are set.
    const double maximoFrota = NumeroCampo(Q_PesoTipoFrota, QStringLiteral("PESO_MAXIMO_FROTA_BALANCAO"));
    const double minimoFrota = NumeroCampo(Q_PesoTipoFrota, QStringLiteral("PESO_MINIMO_FROTA_BALANCAO"));
    // The two limits are replaced together, never one from the fleet type and one from the
    // company.
    if (!Q_PesoTipoFrota.IsEmpty() && maximoFrota > 0 && minimoFrota > 0) {
        maximo = maximoFrota;
        minimo = minimoFrota;
    }
    // Positive when the scale shows more than was shipped: 10250 on the scale and 10000 shipped
    // give 250.
    const double diferenca = NumeroCampo(Q_Pesagem, QStringLiteral("PESO_LIQUIDO_PESAGEM")) -
                             NumeroCampo(Q_PesoRomaneios, QStringLiteral("PESO_TOTAL_EXPEDIDO"));
    // The lower limit is configured as a positive number and negated here. With a maximum of 200
    // and a minimum of 100, differences of 250 and -120 are outside, while 150 and -80 are inside.
    // A difference equal to a limit is accepted.
    const bool foraTolerancia = diferenca > maximo || diferenca < -minimo;
    // Within tolerance 0 is passed, so a difference from an earlier attempt does not keep asking
    // for a release. This must come before the query below, which reads the column back.
    GravaDiferencaPeso(foraTolerancia ? diferenca : 0, idPesagem.IsNullOrEmpty() ? 0 : idPesagem.ToDouble());

    auto q = Prepara(QStringLiteral(
        "SELECT DIFERENCA_PESO, ID_PESAGEM, USUARIO_LIBERACAO_PESO, JUSTIFICATIVA_LIBERACAO_PESO\n"
        "FROM NORVA_VEN.ROMANEIO R\n"
        "WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"));
    q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(numero);
    q->Open();
    // The dialog opens only for a difference on a weighed list that nobody has released. A filled
    // user or a filled justification is enough to skip it.
    if (!q->IsEmpty() && NumeroCampo(*q, QStringLiteral("DIFERENCA_PESO")) != 0 &&
        !q->FieldByName(QStringLiteral("ID_PESAGEM")).IsNull() &&
        TextoCampo(*q, QStringLiteral("USUARIO_LIBERACAO_PESO")).isEmpty() &&
        TextoCampo(*q, QStringLiteral("JUSTIFICATIVA_LIBERACAO_PESO")).isEmpty()) {
        // The dialog is reachable through the shared pointer while it is open. It is deleted and
        // the pointer reset on both the normal and the failing path, so no later use meets a
        // destroyed window.
        F_VerificaPeso = new TF_VerificaPeso(this);
        TModalResult resultado = mrNone;
        try {
            resultado = F_VerificaPeso->ShowModal();
        } catch (...) {
            delete F_VerificaPeso;
            F_VerificaPeso = nullptr;
            throw;
        }
        delete F_VerificaPeso;
        F_VerificaPeso = nullptr;
        // Closing the dialog in any way other than OK stops the billing.
        if (resultado != mrOk) Abort();
    }
}

// At least one order approved: with every order pending the user is told and nothing is billed.
bool TF_Faturamento::TodosPedidosPendentes(double numero)
{
    Q_Romaneio_Pendente.Close();
    Q_Romaneio_Pendente.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(numero);
    Q_Romaneio_Pendente.Open();
    // With 5 orders and 5 pending the billing stops; with 5 and 4 it goes on. A load list without
    // orders gives 0 and 0, and so is also treated as having only pending ones.
    if (NumeroCampo(Q_Romaneio_Pendente, QStringLiteral("COUNT_TOTAL_PEDIDOS")) ==
        NumeroCampo(Q_Romaneio_Pendente, QStringLiteral("COUNT_PEDIDOS_PENDENTES"))) {
        MessageDlg(QStringLiteral("Todos os pedidos deste romaneio estão com a situação Pendente. ") + QStringLiteral("\r\n") +
                       QStringLiteral("Para faturar é necessário que haja pelo menos um pedido Aprovado."),
                   mtWarning, mbOK);
        return true;
    }
    return false;
}

// Runs the billing package and the steps that follow it as one unit, so that an error in a later
// step also undoes the invoices made before it.
void TF_Faturamento::ExecutaFaturamento(double numero, bool frigorifico)
{
    // The run works in the shared connection's transaction: started when none is open,
    // and whatever transaction is open at its end is committed, or rolled back on any
    // error (also one a caller had opened). While it runs, the screen repaints but takes
    // no clicks or keys.
    TExcludeUserInput semEntradaDoUsuario;
    TDatabase& db = BancoDados();
    // Starting a second transaction on the same connection is avoided; the run joins one that is
    // already open.
    if (!db.InTransaction()) db.StartTransaction();
    try {

        if (LblMensagem) {
            // The label is made visible only when the company includes the payment line in the
            // DANFE; the caption is set either way.
            LblMensagem->Visible(ParametroNumero(QStringLiteral("INCLUIR_LINHA_DIGITAVEL_DANFE")) == 1);
            LblMensagem->Caption(QStringLiteral("Gerando o Faturamento..."));
        }
        // Lets the label paint before the database call blocks the thread. The guard against user
        // input was created earlier, so a waiting click cannot start a second billing here.
        Application->ProcessMessages();

        // The package must come first, as the steps after it work on what it has billed.
        ExecutaBlocoFaturamento(numero, frigorifico);

        // Boletos, title numbers, butcher distribution, MDF-e and the webhook, in order.
        ExecutaPosFaturamento(numero);

        // Tested again because a called step may already have ended the transaction, and then
        // there is nothing left to commit.
        if (db.InTransaction()) db.Commit();
    } catch (...) {
        // A failing rollback is logged; the error that stopped the run is the one shown.
        RollbackKeepingCause(db);
        // Passing the error on keeps the completion message and the reload below from running
        // after a failure.
        throw;
    }

    if (LblMensagem) LblMensagem->Caption(QStringLiteral("Processamento Concluído!"));
    MessageDlg(QStringLiteral("Processamento Concluído!"), mtInformation, mbOK);
    if (LblMensagem) LblMensagem->Visible(false);
    // Reopening shows the new state but loses the cursor position; b_faturarClick restores it from
    // the number it kept.
    Q_Romaneio.Close();
    Q_Romaneio.Open();
}

// The billing package for the load list; the meat branch bills the load lists under it
// too, with the billing date.
void TF_Faturamento::ExecutaBlocoFaturamento(double numero, bool frigorifico)
{
    if (frigorifico) {
        // The loop takes the list and each list that has it as master: for 50 with 51 and 52 under
        // it, the package is called three times. Both places use the same :seq_romaneio value. An
        // error in any call leaves the block and is rolled back by ExecutaFaturamento.
        auto bloco = Prepara(QStringLiteral("BEGIN \n"
                                             "FOR REG IN ( SELECT R.SEQUENCIAL_ROMANEIO \n"
                                             "FROM NORVA_VEN.ROMANEIO R \n"
                                             "WHERE R.SEQUENCIAL_ROMANEIO = :seq_romaneio \n"
                                             "OR R.SEQUENCIAL_ROMANEIO_MESTRE = :seq_romaneio ) LOOP \n"
                                             "NORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(REG.SEQUENCIAL_ROMANEIO, :data); \n"
                                             "END LOOP;\n"
                                             "END;"),
                             {{"seq_romaneio", Variant(numero)}});
        // The date is set apart from the named values so that it is bound as a date, without a
        // time.
        bloco->ParamByName(QStringLiteral("data")).AsDate(DataFaturamentoEscolhida());
        bloco->ExecSQL();
    } else {
        // Other companies bill just the given list, through the call that takes no billing date.
        Executa(QStringLiteral("BEGIN /*PRG# 4405*/ \n"
                               " NORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(:seq_romaneio); \n"
                               "END;"),
                {{"seq_romaneio", Variant(numero)}});
    }
}

// ---------------------------------------------------------------- anticipated billing

void TF_Faturamento::faturamentoAntecipado()
{
    auto container = std::make_unique<TF_FaturamentoAntecipadoContainer>(this);
    // Cancelling the dialog leaves everything as it was, without reloading the load lists.
    if (container->ShowModal() != mrOk) return;
    // The dialog returns the advance invoice through this member. A value of 0 or less means that
    // none was given, and the package is not called.
    const double nota = container->SequencialNotaFiscalAntecipada;
    if (nota <= 0) {
        MessageDlg(QStringLiteral("ATENÇÃO! Nota Fiscal Antecipada não informada. O Faturamento será abortado."), mtError, mbOK);
    } else {
        // This path does not go through faturar() or ExecutaFaturamento, so their weighing,
        // freight and distribution checks and the later billing steps do not apply here.
        auto q = Prepara(QStringLiteral(
            "BEGIN \n"
            " NORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO_ANTECIPADO(:SEQUENCIAL_ROMANEIO, :NOTA_ANTECIPADA); \n"
            "END;"));
        q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(NumeroCampo(Q_Romaneio, QStringLiteral("SEQUENCIAL_ROMANEIO")));
        q->ParamByName(QStringLiteral("NOTA_ANTECIPADA")).AsFloat(nota);
        q->ExecSQL();
    }
    // Reloaded also when no invoice was given, since the refusal above does not return.
    Q_Romaneio.Close();
    Q_Romaneio.Open();
}

// ---------------------------------------------------------------- retained ICMS-ST stock

int TF_Faturamento::UtilizaICMSSTRet(double ARomaneio)
{
    // The tax rule is found by the product's ICMS group, the order's category and the region of
    // the customer's state. Only rules with situation '060' are considered.
    auto q = Prepara(QStringLiteral(
        "SELECT P.SEQUENCIAL_PEDIDO, IG.CALCULA_ICMSST_RETIDO_ANT, I.SEQUENCIAL_PRODUTO \n"
        "FROM NORVA_VEN.PEDIDO P,NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.PRODUTO PR,\n"
        "NORVA_VEN.ITEM_GRUPO_ICMS IG, NORVA_FIN.CLIENTE CLI, NORVA_MAT.ESTADO EST\n"
        "WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
        "AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
        "AND IG.SEQUENCIAL_GRUPO_ICMS = PR.SEQUENCIAL_GRUPO_ICMS\n"
        "AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
        "AND CLI.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
        "AND EST.UF = CLI.UF\n"
        "AND IG.DESTINO = EST.CODIGO_REGIAO_UF\n"
        "AND IG.CODIGO_SITUACAO_TRIBUTARIA = '060'\n"
        "AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"));
    q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(ARomaneio);
    q->Open();
    int n = 0;
    // The flag is tested here and not in the SQL, so rows with other values are read but not
    // counted. The caller only asks whether the result is above 0.
    for (q->First(); !q->Eof(); q->Next())
        if (NumeroCampo(*q, QStringLiteral("CALCULA_ICMSST_RETIDO_ANT")) == 1) ++n;
    return n;
}

bool TF_Faturamento::VerificaICMSRetido(double ASequencial)
{
    // Quantities are added up per product, so a product spread over several orders is tested once
    // with its total: 60 and 40 need 100 in the invoices.
    auto q = Prepara(QStringLiteral(
        "SELECT I.SEQUENCIAL_PRODUTO, SUM(I.QUANTIDADE) QUANTIDADE \n"
        "FROM NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.PEDIDO P\n"
        "WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
        "AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
        "GROUP BY I.SEQUENCIAL_PRODUTO"));
    q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(ASequencial);
    q->Open();
    // The incoming invoices searched are those of the company selected on the screen.
    const double empresaCombo = EmpresaSelecionada();
    for (q->First(); !q->Eof(); q->Next()) {
        const double material = RetornaMaterial(NumeroCampo(*q, QStringLiteral("SEQUENCIAL_PRODUTO")));
        // The first product without enough quantity decides the result. A list without items
        // returns true.
        if (!ExisteQtdSuficiente(NumeroCampo(*q, QStringLiteral("QUANTIDADE")), material, empresaCombo)) return false;
    }
    return true;
}

bool TF_Faturamento::ExisteQtdSuficiente(double AQtd, double AMaterial, double AEmpresa)
{
    // Invoices refer to materials, not to products, which is why the caller converts the code
    // first. Only entries with a retained ICMS-ST value, a tax base and a quantity above 0 are
    // added up.
    auto q = Prepara(QStringLiteral(
        "SELECT I.CODIGO_MATERIAL, SUM(I.QUANTIDADE) QUANTIDADE_TOTAL\n"
        "FROM NORVA_MAT.ITEM_ENTRADA I, NORVA_MAT.NOTA_ENTRADA N\n"
        "WHERE N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA\n"
        "AND N.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "AND I.CODIGO_MATERIAL = :CODIGO_MATERIAL\n"
        "AND I.VALOR_ICMS_ST_RETIDO > 0\n"
        "AND I.BASE_CALCULO_ICMS_ST_RETIDO > 0\n"
        "AND I.QUANTIDADE > 0\n"
        "GROUP BY I.CODIGO_MATERIAL"));
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(AEmpresa);
    q->ParamByName(QStringLiteral("CODIGO_MATERIAL")).AsFloat(AMaterial);
    q->Open();
    // An equal quantity is enough: 100 received for 100 needed returns true, and 99 returns false.
    return !(NumeroCampo(*q, QStringLiteral("QUANTIDADE_TOTAL")) < AQtd);
}

// Turns a product key into its material code. The join with MATERIAL accepts only a code that
// exists in that table.
double TF_Faturamento::RetornaMaterial(double ASequencial)
{
    auto q = Prepara(QStringLiteral(
        "SELECT M.CODIGO_MATERIAL FROM NORVA_MAT.MATERIAL M, NORVA_VEN.PRODUTO P WHERE M.CODIGO_MATERIAL = P.CODIGO_MATERIAL AND P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO"));
    q->ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat(ASequencial);
    q->Open();
    return NumeroCampo(*q, QStringLiteral("CODIGO_MATERIAL"));
}

void TF_Faturamento::GeraLogNorva(double sequencial)
{
    // A setting that is missing or not a number writes no log, so only an explicit 0 does.
    const Variant ativa = LeConfiguracao(QStringLiteral("ativa_log_auditoria"));
    if (ativa.IsNullOrEmpty()) return;
    bool ok = false;
    const double valor = ativa.ToString().trimmed().toDouble(&ok);
    if (!ok || valor != 0) return; // 0 switches the audit log on

    Q_Log_Norva.Close();
    Q_Log_Norva.ParamByName(QStringLiteral("FORM")).AsString(QStringLiteral("F_Faturamento"));
    Q_Log_Norva.ParamByName(QStringLiteral("ACTION")).AsString(QStringLiteral("Insert"));
    Q_Log_Norva.ParamByName(QStringLiteral("OBSERVACAO"))
        .AsString(QStringLiteral("SEQUENCIAL_ROMANEIO ") + FloatToStr(sequencial) +
                  QStringLiteral(" - ICMS-ST Retido Anteriormente não foi gerado para alguns itens porque não foi encontrado "
                                 "quantidade suficiente de alguns produtos nas Notas de Entrada."));
    // A cleared parameter needs a type, so each of the three unused columns is declared as text
    // before it is sent as null.
    for (const char* nulo : {"CAMPO", "VALOR_ANTERIOR", "VALOR_ATUAL"}) {
        TParam& p = Q_Log_Norva.ParamByName(QString::fromLatin1(nulo));
        p.DataType(ftString);
        p.Clear();
    }
    Q_Log_Norva.ExecSQL();
}
