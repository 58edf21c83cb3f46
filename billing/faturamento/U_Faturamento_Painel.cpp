// The billing screen's dashboard of the day's invoices, the auto-search timer and the
// billing-date control (open / close a company's billing date).
#include "billing/faturamento/U_Faturamento.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "shipping/U_DocumentosInconsistentes.h"
#include <QtCore/QRegularExpression>
#include <memory>

namespace {

// One dashboard panel (the form's description lays them out): its panel and count
// both list the documents it counts.
struct PainelDashboard {
    // Pointers to members, not to objects: the table can be a constant outside the form, and
    // CriaPainel resolves each entry against its own form with this->*.
    TPanel* TF_Faturamento::*panel;
    TDBText* TF_Faturamento::*texto;
    void (TF_Faturamento::*clique)(TObject*);
};

// A panel answers to a click only through its row here. The order of the rows has no effect, since
// each one is wired on its own.
const PainelDashboard kPaineis[] = {
    {&TF_Faturamento::pnl_faturados, &TF_Faturamento::DBTXT_Faturadas, &TF_Faturamento::DBTXT_FaturadasClick},
    {&TF_Faturamento::pnl_autorizadas, &TF_Faturamento::DBTXT_Autorizadas, &TF_Faturamento::DBTXT_AutorizadasClick},
    {&TF_Faturamento::pnl_digitacao, &TF_Faturamento::DBTXT_Digitacao, &TF_Faturamento::DBTXT_DigitacaoClick},
    {&TF_Faturamento::pnl_processamento, &TF_Faturamento::DBTXT_Processamento, &TF_Faturamento::DBTXT_ProcessamentoClick},
    {&TF_Faturamento::pnl_contingencia, &TF_Faturamento::DBTXT_Contingencia, &TF_Faturamento::DBTXT_ContingenciaClick},
    {&TF_Faturamento::pnl_anteriores, &TF_Faturamento::DBTXT_Anteriores, &TF_Faturamento::DBTXT_AnterioresClick},
    {&TF_Faturamento::pnl_Denegadas, &TF_Faturamento::DBTXT_Denegadas, &TF_Faturamento::DBTXT_DenegadasClick},
    {&TF_Faturamento::pnl_Canceladas, &TF_Faturamento::DBTXT_Canceladas, &TF_Faturamento::DBTXT_CanceladasClick},
};

// Every count is over the company's billed invoices (origin 'A') with their e-document
// and order; the date is the one typed in the billing-date control.
const char* const kSQLPainel[] = {
    "SELECT NVL(SUM(CASE WHEN PE.SITUACAO = 'F' AND NF.FORMA_EMISSAO = 1 AND NS.DATA_SAIDA = :DATA_FATURAMENTO THEN 1 END), 0) QTD_FATURADA,",
    "       NVL(SUM(CASE WHEN NF.SITUACAO = 'A' AND NF.FORMA_EMISSAO = 1 AND NS.DATA_SAIDA = :DATA_FATURAMENTO THEN 1 END), 0) QTD_AUTORIZADA,",
    "       NVL(SUM(CASE WHEN NF.SITUACAO = 'D' AND NF.FORMA_EMISSAO = 1 AND NS.DATA_SAIDA = :DATA_FATURAMENTO THEN 1 END), 0) QTD_DIGITACAO,",
    "       NVL(SUM(CASE WHEN NF.SITUACAO = 'P' AND NF.FORMA_EMISSAO = 1 AND NS.DATA_SAIDA = :DATA_FATURAMENTO THEN 1 END), 0) QTD_PROCESSAMENTO,",
    "       NVL(SUM(CASE WHEN NF.SITUACAO = 'P' AND NF.FORMA_EMISSAO IN (2, 3, 4, 5) AND NS.DATA_SAIDA = :DATA_FATURAMENTO THEN 1 END), 0) QTD_CONTINGENCIA,",
    "       NVL(SUM(CASE WHEN NF.SITUACAO = 'P' AND NF.FORMA_EMISSAO IN (2, 3, 4, 5) AND NS.DATA_SAIDA < :DATA_FATURAMENTO THEN 1 END), 0) QTD_ANTERIORES,",
    "       NVL(SUM(CASE WHEN NF.SITUACAO = 'G' AND NF.FORMA_EMISSAO = 1 AND NS.DATA_SAIDA = :DATA_FATURAMENTO THEN 1 END), 0) QTD_DENEGADA,",
    "       NVL(SUM(CASE WHEN NF.SITUACAO = 'C' AND NS.DATA_SAIDA = :DATA_FATURAMENTO THEN 1 END), 0) QTD_CANCELADA,",
    "       USER USUARIO_CONECTADO",
    "  FROM NORVA_MAT.NOTA_SAIDA NS,",
    "       NORVA_NFE.NOTA_FISCAL NF,",
    "       NORVA_VEN.PEDIDO PE",
    " WHERE NS.CODIGO_EMPRESA = :CODIGO_EMPRESA",
    "   AND NS.ORIGEM = 'A'",
    "   AND NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL",
    "   AND PE.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO",
};

// While a date is still open its closing user and time are null. Oracle joins nulls as empty text,
// so DESC_FECHAMENTO is then a single blank and not null.
const char* const kSQLControleDataFaturamento[] = {
    "SELECT CDF.ID_CONTROLE_DATA_FATURAMENTO,",
    "       CDF.CODIGO_EMPRESA,",
    "       CDF.DATA_FATURAMENTO,",
    "       CDF.USUARIO_ABERTURA,",
    "       CDF.DATA_ABERTURA,",
    "       CDF.USUARIO_FECHAMENTO,",
    "       CDF.DATA_FECHAMENTO,",
    "       CDF.SITUACAO,",
    "       CDF.USUARIO_ABERTURA || ' ' || TO_CHAR(CDF.DATA_ABERTURA, 'DD/MM/YYYY HH24:MI:SS') DESC_ABERTURA,",
    "       CDF.USUARIO_FECHAMENTO || ' ' || TO_CHAR(CDF.DATA_FECHAMENTO, 'DD/MM/YYYY HH24:MI:SS') DESC_FECHAMENTO",
    "  FROM NORVA_FIS.CONTROLE_DATA_FATURAMENTO CDF",
    " WHERE CDF.DATA_FATURAMENTO = :DATA_FATURAMENTO",
    "   AND CDF.CODIGO_EMPRESA = :CODIGO_EMPRESA",
};

// The same test as the QTD_CONTINGENCIA count of the dashboard, but without the join to the order.
// A sum without GROUP BY returns one row even when no invoice matches, and NVL turns its null into
// 0, so btn_FecharClick can read the field without testing for an empty result.
const char* const kSQLNotasContingencia[] = {
    "SELECT NVL(SUM(1), 0) NOTA_CONTINGENCIA",
    "  FROM NORVA_MAT.NOTA_SAIDA NS,",
    "       NORVA_NFE.NOTA_FISCAL NF",
    " WHERE NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL",
    "   AND NF.SITUACAO = 'P'",
    "   AND NF.FORMA_EMISSAO IN (2, 3, 4, 5)",
    "   AND NS.ORIGEM = 'A'",
    "   AND NS.DATA_SAIDA = :DATA_FATURAMENTO",
    "   AND NS.CODIGO_EMPRESA = :CODIGO_EMPRESA",
};

// N is deduced from the array, so a statement can gain or lose lines without a count to maintain.
// It takes a real array; a plain pointer would not compile.
template <size_t N> void PoeSQL(TQuery& q, const char* const (&linhas)[N])
{
    // Without the clear, a second call on the same query would append its lines to the old
    // statement.
    q.SQL.Clear();
    for (const char* l : linhas) q.SQL.Add(QString::fromUtf8(l));
}

// The criteria of the document list that each dashboard panel switches on.
QStringList CriteriosDoPainel(const QString& codigo)
{
    const QString dataSaida = QStringLiteral("CRITERIO-DATA-SAIDA");
    const QString normal = QStringLiteral("CRITERIO-EMISSAO-NORMAL");
    const QString contingencia = QStringLiteral("CRITERIO-CONTINGENCIA");
    const QString emissaoContingencia = QStringLiteral("CRITERIO-EMISSAO-CONTINGENCIA");
    const QString processamento = QStringLiteral("CRITERIO-PROCESSAMENTO");
    // No criterion on the e-document's situation here: the count of this panel tests the order's
    // situation 'F' instead, so authorized and denied documents can both be part of it.
    if (codigo == QLatin1String("F")) return {dataSaida, normal};
    if (codigo == QLatin1String("A")) return {dataSaida, normal, QStringLiteral("CRITERIO-AUTORIZADO")};
    if (codigo == QLatin1String("DI")) return {dataSaida, normal, QStringLiteral("CRITERIO-DIGITACAO")};
    if (codigo == QLatin1String("P")) return {dataSaida, normal, processamento};
    if (codigo == QLatin1String("CO")) return {dataSaida, contingencia, emissaoContingencia, processamento};
    // The earlier contingencies replace the exit-date criterion instead of adding to it. With
    // 13/05 in the date control, the "CO" count takes exits on 13/05 and the "COA" count those
    // before it, so no document is counted in both.
    if (codigo == QLatin1String("COA"))
        return {QStringLiteral("CRITERIO-CONTINGENCIA-ANTERIORES"), contingencia, emissaoContingencia, processamento};
    if (codigo == QLatin1String("D")) return {dataSaida, normal, QStringLiteral("CRITERIO-DENEGADO")};
    if (codigo == QLatin1String("C")) return {dataSaida, normal, QStringLiteral("CRITERIO-CANCELADA")};
    // An unknown code gives an empty list, and ExibeDocumentosPainel then leaves every criterion
    // switched off.
    return {};
}

// A parameter that the switched-off criteria may have hidden.
TParam* ParametroPresente(TQuery& q, const QString& nome) { return q.FindParam(nome); }

// Runs one of the billing-date packages for the company and the date.
void ExecutaPacoteDataFaturamento(const QString& procedimento, double empresa, TDateTime data)
{
    TQuery q(kDataBase);
    q.SQL.Add(QStringLiteral("BEGIN "));
    // A procedure name cannot be a bound parameter, so it is joined into the text, while company
    // and date stay bound. "ABRIR_DATA_FATURAMENTO" gives a block that calls
    // NORVA_MAT.PKG_NOTA_SAIDA.ABRIR_DATA_FATURAMENTO. Pass only fixed names, as the two button
    // handlers do.
    q.SQL.Add(QStringLiteral(" NORVA_MAT.PKG_NOTA_SAIDA.") + procedimento + QStringLiteral("(:CODIGO_EMPRESA, :DATA_FATURAMENTO); "));
    q.SQL.Add(QStringLiteral("END;"));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(empresa);
    q.ParamByName(QStringLiteral("DATA_FATURAMENTO")).AsDate(data);
    q.ExecSQL();
}

} // namespace

// Has to run before the first AtualizaPainel or CarregaControleDataFaturamento: both only close
// and open their query, and rely on the text and the BeforeOpen handler set here.
void TF_Faturamento::CriaPainel()
{
    // ---- dashboard
    Q_Painel.Name(QStringLiteral("Q_Painel"));
    PoeSQL(Q_Painel, kSQLPainel);
    Q_Painel.BeforeOpen = [this](TDataSet* ds) { Q_PainelBeforeOpen(ds); };
    DS_Painel.Name(QStringLiteral("DS_Painel"));
    DS_Painel.DataSet(&Q_Painel);
    for (const PainelDashboard& p : kPaineis) {
        // The member pointer is copied into both lambdas, so the handlers keep their own value
        // after the loop has ended.
        const auto clique = p.clique;
        (this->*p.panel)->OnClick = [this, clique](TObject* s) { (this->*clique)(s); };
        (this->*p.texto)->OnClick = [this, clique](TObject* s) { (this->*clique)(s); };
    }

    // ---- billing-date control
    AdrockDateTimeEdit3_new->OnChange = [this](TObject* s) { AdrockDateTimeEdit3_newPropertiesChange(s); };
    // Leaving the control reloads as well, which covers a text that the change handler passed over
    // as incomplete.
    AdrockDateTimeEdit3_new->OnExit = [this](TObject* s) { AdrockDateTimeEdit3_newExit(s); };
    btn_abrir->OnClick = [this](TObject* s) { btn_abrirClick(s); };
    btn_Fechar->OnClick = [this](TObject* s) { btn_FecharClick(s); };
    btnAtualizar->OnClick = [this](TObject* s) { btnAtualizarClick(s); };

    Q_ControleDataFaturamento.Name(QStringLiteral("Q_ControleDataFaturamento"));
    // Edits to this row would stay in memory until applied. Opening and closing a date does not go
    // through the dataset but through the package, in MudaDataFaturamento.
    Q_ControleDataFaturamento.CachedUpdates(true);
    PoeSQL(Q_ControleDataFaturamento, kSQLControleDataFaturamento);
    Q_ControleDataFaturamento.BeforeOpen = [this](TDataSet* ds) { Q_ControleDataFaturamentoBeforeOpen(ds); };
    DS_ControleDataFaturamento.Name(QStringLiteral("DS_ControleDataFaturamento"));
    DS_ControleDataFaturamento.DataSet(&Q_ControleDataFaturamento);

    // The dashboard's own timer is never switched on: the search, the date edit and
    // the actions refresh the counts instead.
    TMR_Painel.Interval(60000);
    TMR_Painel.Enabled(false);
}

void TF_Faturamento::AtualizaPainel()
{
    // The close is what makes Open run the statement again, with the date and company that
    // Q_PainelBeforeOpen reads at that moment.
    Q_Painel.Close();
    Q_Painel.Open();
}

void TF_Faturamento::Q_PainelBeforeOpen(TDataSet*)
{
    // One date serves all the counts: QTD_ANTERIORES compares with "before" it, the others with
    // "equal to" it.
    Q_Painel.ParamByName(QStringLiteral("DATA_FATURAMENTO")).AsDate(AdrockDateTimeEdit3_new->Date());
    // If no invoice matches the company, the sums are null and NVL shows 0 on the panels.
    Q_Painel.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(EmpresaSelecionada());
}

void TF_Faturamento::ExibeDocumentosPainel(const QString& codigo)
{
    // The form has no owner and belongs to the unique_ptr, so it is destroyed on the normal way
    // out and also when Abort or a failing query leaves the method.
    auto documentos = std::make_unique<TF_DocumentosInconsistentes>(nullptr);
    TQuery& q = *documentos->Q_DocumentosInconsistentes;
    q.Close();
    // All criteria go off first and only the panel's own come back on. In the reverse order this
    // call would wipe out the selection.
    HabilitaTrechosSQL(q, TF_DocumentosInconsistentes::Criterios(), false);
    const QStringList criterios = CriteriosDoPainel(codigo);
    if (!criterios.isEmpty()) HabilitaTrechosSQL(q, criterios, true);
    // Parameters are set after the switching, because a criterion that is off may take its
    // parameter out of the statement. They are looked up and tested instead of assumed.
    if (TParam* p = ParametroPresente(q, QStringLiteral("DATA_FATURAMENTO"))) p->AsDate(AdrockDateTimeEdit3_new->Date());
    if (TParam* p = ParametroPresente(q, QStringLiteral("CODIGO_EMPRESA"))) p->AsFloat(EmpresaSelecionada());
    q.Open();
    if (q.IsEmpty()) {
        MessageDlg(QStringLiteral("Sem dados para exibir!"), mtInformation, mbOK);
        // Abort throws EAbort, so ShowModal is not reached and no empty list appears.
        Abort();
    }
    documentos->ShowModal();
}

void TF_Faturamento::DBTXT_FaturadasClick(TObject*) { ExibeDocumentosPainel(QStringLiteral("F")); }

void TF_Faturamento::DBTXT_AutorizadasClick(TObject*) { ExibeDocumentosPainel(QStringLiteral("A")); }

void TF_Faturamento::DBTXT_DigitacaoClick(TObject*) { ExibeDocumentosPainel(QStringLiteral("DI")); }

void TF_Faturamento::DBTXT_ProcessamentoClick(TObject*) { ExibeDocumentosPainel(QStringLiteral("P")); }

void TF_Faturamento::DBTXT_ContingenciaClick(TObject*) { ExibeDocumentosPainel(QStringLiteral("CO")); }

void TF_Faturamento::DBTXT_AnterioresClick(TObject*) { ExibeDocumentosPainel(QStringLiteral("COA")); }

// The panel codes are not the database's situations: "D" here is the denied panel, counted by
// NF.SITUACAO = 'G', while situation 'D' belongs to the typing panel, whose code is "DI".
void TF_Faturamento::DBTXT_DenegadasClick(TObject*) { ExibeDocumentosPainel(QStringLiteral("D")); }

void TF_Faturamento::DBTXT_CanceladasClick(TObject*) { ExibeDocumentosPainel(QStringLiteral("C")); }

void TF_Faturamento::Timer1Timer(TObject*)
{
    // The company comes from the current load list if there is one, then from the selected
    // company, then from EmpresaAtual.
    if (Q_Romaneio.Active() && !Q_Romaneio.IsEmpty()) {
        empresa = Q_Romaneio.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
    } else {
        const double chave = EmpresaSelecionada();
        // A key of 0 counts as no selection. If the fallback is null as well, empresa ends up as
        // 0.
        const Variant atual = chave != 0 ? Variant(chave) : EmpresaAtual();
        empresa = atual.IsNullOrEmpty() ? 0 : atual.ToDouble();
    }
    vTimerAtivo = 1;

    // The automatic search runs only for the line of business RamoFrigorifico accepts, and not
    // while exibindoNotasPaineis is set, so it does not replace a list shown from a panel.
    if (RamoFrigorifico(vRamoAtividade) && exibindoNotasPaineis == 0)
        b_executaClick(nullptr);

    // Kept apart from the member empresa set above: the billing date is read for the row Q_Empresa
    // stands on, or for company 0 if there is none.
    double empresaLista = 0;
    if (Q_Empresa.Active() && !Q_Empresa.IsEmpty())
        empresaLista = Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
    const Variant data = LeDataFaturamento(empresaLista);
    // This fills AdrockDateTimeEdit3, not the _new control that the dashboard queries read, so a
    // tick does not move the dashboard to another day. A null date becomes day zero.
    AdrockDateTimeEdit3->Date(data.IsNullOrEmpty() ? TDateTime(0) : data.ToDateTime());
}

void TF_Faturamento::CarregaControleDataFaturamento()
{
    Q_ControleDataFaturamento.Close();
    Q_ControleDataFaturamento.Open();
    // No row for the day leaves the text empty, which falls to the last branch below together with
    // the unknown situations.
    const QString situacao = Q_ControleDataFaturamento.IsEmpty()
                                 ? QString()
                                 : Q_ControleDataFaturamento.FieldByName(QStringLiteral("SITUACAO")).AsString();
    // In each branch exactly one of the two buttons is enabled, so the screen offers only the
    // change that the stored situation allows.
    if (situacao == QLatin1String("A")) {
        pnl_EtiquetaSituacaoFat->Visible(true);
        pnl_EtiquetaSituacaoFat->Color(clGreen);
        pnl_EtiquetaSituacaoFat->Caption(QStringLiteral("ABERTO"));
        btn_abrir->Enabled(false);
        btn_Fechar->Enabled(true);
    } else if (situacao == QLatin1String("F")) {
        pnl_EtiquetaSituacaoFat->Visible(true);
        pnl_EtiquetaSituacaoFat->Color(clGray);
        pnl_EtiquetaSituacaoFat->Caption(QStringLiteral("FECHADO"));
        btn_abrir->Enabled(true);
        btn_Fechar->Enabled(false);
    } else {
        // Never opened, pending or unknown: it can only be opened.
        pnl_EtiquetaSituacaoFat->Visible(false);
        btn_abrir->Enabled(true);
        btn_Fechar->Enabled(false);
    }
}

void TF_Faturamento::Q_ControleDataFaturamentoBeforeOpen(TDataSet*)
{
    // Same control and same company as Q_PainelBeforeOpen, so the label and the counts describe
    // the same day.
    Q_ControleDataFaturamento.ParamByName(QStringLiteral("DATA_FATURAMENTO")).AsDate(AdrockDateTimeEdit3_new->Date());
    Q_ControleDataFaturamento.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(EmpresaSelecionada());
}

void TF_Faturamento::AdrockDateTimeEdit3_newPropertiesChange(TObject*)
{
    // A date half typed ("13/05/2") is no value yet: wait for the whole date (or a
    // cleared box).
    if (!AdrockDateTimeEdit3_new->IsBlank()) {
        // Static, so the pattern is compiled once and not at every keystroke. "13/05/2" fails on
        // the four-digit year and no query runs.
        static const QRegularExpression inteira(QStringLiteral("^\\d{2}/\\d{2}/\\d{4}$"));
        // The shape alone is not enough: a text that matches is still passed over while the
        // control's date is day zero.
        if (!inteira.match(AdrockDateTimeEdit3_new->Text().trimmed()).hasMatch() ||
            AdrockDateTimeEdit3_new->Date().Days() == 0)
            return;
    }
    AtualizaPainel();
    CarregaControleDataFaturamento();
}

void TF_Faturamento::AdrockDateTimeEdit3_newExit(TObject*)
{
    // No check for a whole date here: both queries run with whatever Date() returns. They run even
    // if nothing was changed, which picks up invoices billed in the meantime.
    AtualizaPainel();
    CarregaControleDataFaturamento();
}

// Only the counts are read again; the open or closed label keeps its last loaded state.
void TF_Faturamento::btnAtualizarClick(TObject*) { AtualizaPainel(); }

// The billing date's package for the chosen company and day, then the control reread; a
// failure of the package is told and the screen stays as it is.
void TF_Faturamento::MudaDataFaturamento(const QString& procedimento)
{
    try {
        ExecutaPacoteDataFaturamento(procedimento, EmpresaSelecionada(), AdrockDateTimeEdit3_new->Date());
        // Inside the try, so a failure of the reread is reported in the same message as a failure
        // of the package.
        CarregaControleDataFaturamento();
    } catch (const EAbort&) {
        // This handler must stand before the general one, because C++ takes the first that fits. A
        // silent abort goes on to the caller instead of being shown as an error.
        throw;
    } catch (const Exception& e) {
        MessageDlg(QStringLiteral("Erro: ") + e.Message(), mtInformation, mbOK);
    }
}

void TF_Faturamento::btn_abrirClick(TObject*)
{
    if (MessageDlg(QStringLiteral("Deseja Abrir o Faturamento do dia ") + AdrockDateTimeEdit3_new->Text() + QStringLiteral("?"),
                   mtConfirmation, mbYesNo) != mrYes)
        return;
    // The reread brings label, buttons and counts up to date before the package runs. After a
    // success MudaDataFaturamento reloads the control only, not the counts.
    CarregaControleDataFaturamento();
    AtualizaPainel();
    MudaDataFaturamento(QStringLiteral("ABRIR_DATA_FATURAMENTO"));
}

void TF_Faturamento::btn_FecharClick(TObject*)
{
    if (MessageDlg(QStringLiteral("Deseja Fechar o Faturamento do dia ") + AdrockDateTimeEdit3_new->Text() + QStringLiteral("?"),
                   mtConfirmation, mbYesNo) != mrYes)
        return;
    CarregaControleDataFaturamento();
    AtualizaPainel();

    {
        // The inner block ends the life of this query before the closing package is called.
        TQuery contingencia(kDataBase);
        PoeSQL(contingencia, kSQLNotasContingencia);
        contingencia.ParamByName(QStringLiteral("DATA_FATURAMENTO")).AsDate(AdrockDateTimeEdit3_new->Date());
        contingencia.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(EmpresaSelecionada());
        contingencia.Open();
        // The question appears only if the count is above 0. Answering anything but yes aborts
        // before the package is called, so the date is not closed. Only contingencies of the day
        // itself are looked at, not those of earlier days.
        if (contingencia.FieldByName(QStringLiteral("NOTA_CONTINGENCIA")).AsFloat() > 0 &&
            MessageDlg(QStringLiteral("Encontramos notas em contingência que não foram transmitidas ainda. Deseja continuar?"),
                       mtConfirmation, mbYesNo) != mrYes)
            Abort();
    }

    MudaDataFaturamento(QStringLiteral("FECHAR_DATA_FATURAMENTO"));
}
