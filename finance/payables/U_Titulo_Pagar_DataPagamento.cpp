/*
 * Produces payment receipts for the titles selected in the browser. ImprimeRecibo reads the
 * configured layout and has PreparaRecibo collect the selection, the company and, for some
 * layouts, a payment date from this form, which doubles as the date prompt. PreparaRecibo answers
 * with a ready report, or null as soon as a step refuses or the user cancels. The selected keys go
 * into list 0 before a receipt query opens, and BeforeOpen handlers bind the date and the
 * settled-value list, so both must be settled before Q_Recibo is opened.
 */
#include "finance/payables/U_Titulo_Pagar_DataPagamento.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "framework/dialogs/U_Preview.h"
#include "platform/core/Clock.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Editors.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <cmath>

namespace {
// The included text is the initializer of this pointer, so it must consist of string literals. The
// constructor reads it as UTF-8.
const char* const kDescricaoDataPagamento =
#include "finance/payables/U_Titulo_Pagar_DataPagamento.dfm.inc"
    ;
} // namespace

TFormSlot<TF_Titulo_Pagar_DataPagamento> F_Titulo_Pagar_DataPagamento;

// The match is exact and case-sensitive: "LAYOUT_C" gives C, while "layout_c", an empty setting or
// an unknown name gives Padrao.
TLayoutRecibo LayoutRecibo(const QString& configuracao)
{
    static const std::pair<const char*, TLayoutRecibo> ordem[] = {{"LAYOUT_B", TLayoutRecibo::B},
                                                                  {"LAYOUT_F", TLayoutRecibo::F},
                                                                  {"LAYOUT_E", TLayoutRecibo::E},
                                                                  {"LAYOUT_C", TLayoutRecibo::C},
                                                                  {"LAYOUT_D", TLayoutRecibo::D}};
    for (const auto& [valor, layout] : ordem)
        if (configuracao == QLatin1String(valor)) return layout;
    return TLayoutRecibo::Padrao;
}

bool LayoutPedeDataPagamento(TLayoutRecibo layout) { return layout == TLayoutRecibo::C || layout == TLayoutRecibo::D; }

// No payment gives an empty text. Otherwise the date flag decides first and the count second: (3,
// false) reads "parcial", (1, true) reads "total" and (3, true) reads "final".
QString TextoPagamentoRecibo(int qtdBaixas, bool baixaNaDataPagamento)
{
    if (qtdBaixas < 1) return QString();
    if (!baixaNaDataPagamento) return QStringLiteral("referente ao pagamento parcial do(s):");
    return qtdBaixas == 1 ? QStringLiteral("referente ao pagamento total do(s):") : QStringLiteral("referente ao pagamento final do(s):");
}

// The full discharge, which says nothing more is owed, is worded only for a settled payment; any
// other receipt merely confirms the amount.
QString TextoQuitacaoRecibo(bool baixaLiquidada)
{
    return baixaLiquidada ? QString::fromUtf8("Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada mais "
                                              "tendo a receber. ")
                          : QStringLiteral("Por ser verdade, firmo o presente recibo. ");
}

QString DataEmissaoRecibo(TDateTime data)
{
    // A zero date means no date was given and is replaced by the current one. Day 5 is printed as
    // 05 and the month name in capitals.
    const QDate dia = (data.value == 0 ? Now() : data).ToQDateTime().date();
    return QStringLiteral("%1 de %2 de %3").arg(dia.day(), 2, 10, QLatin1Char('0')).arg(NomeMes(dia.month()).toUpper()).arg(dia.year(), 4, 10, QLatin1Char('0'));
}

QString ValorExtensoRecibo(double valor) { return QLatin1Char('(') + ValorPorExtenso(valor) + QLatin1Char(')'); }

TF_Titulo_Pagar_DataPagamento::TF_Titulo_Pagar_DataPagamento(TComponent* owner) : TFilter(owner)
{
    TFormBuilder(*this, QString::fromUtf8(kDescricaoDataPagamento), QStringLiteral("finance/payables/U_Titulo_Pagar_DataPagamento.dfm"))
        .BIND_MEMBER(Label1)
        .BIND_MEMBER(data_pagamento);
    // The queries get their names and SQL before the reports are built, and DoCreate runs last, on
    // a form whose controls, queries and reports exist.
    CriaConsultas();
    MontaRelatorios();
    DoCreate();
}

void TF_Titulo_Pagar_DataPagamento::B_OKClick(TObject*)
{
    // Returning without a ModalResult keeps the prompt open with the cursor back in the date
    // field. PreparaRecibo goes on only after mrOk.
    if (data_pagamento->IsBlank()) {
        MessageDlg(QString::fromUtf8("Informe uma data válida !"), mtError, mbOK);
        ActiveControl(data_pagamento);
        return;
    }
    ModalResult(mrOk);
}

// Compares whole days, with the time cut off, and accepts 1 January 1970 up to 3650 days from
// today, both ends included. If today is day 45000, day 48650 is still returned and day 48651
// gives Null.
Variant TF_Titulo_Pagar_DataPagamento::DataRecibo() const
{
    const double d = data_pagamento->Date().DatePart().value;
    const double inicio = TDateTime::FromQDateTime(QDateTime(QDate(1970, 1, 1), QTime(0, 0))).value;
    const double fim = Now().DatePart().value + 3650;
    if (d < inicio || d > fim) return Null;
    return Variant(TDateTime(d));
}

bool TF_Titulo_Pagar_DataPagamento::SelecionaTitulos(TF_Titulo_Pagar& titulos)
{
    TQuery& q = titulos.Q_TituloPagar;
    TDBGrid& grade = *titulos.DBGrid1;
    // The current row must be among the selected ones, because PreparaRecibo takes the company and
    // the proposed date from it, and the message about missing payments names it.
    if (grade.SelectedRows.Count() == 0 || !grade.SelectedRows.CurrentRowSelected()) {
        MessageDlg(QString::fromUtf8("ATENÇÃO: É necessário selecionar o(s) Título(s) !"), mtInformation, mbOK);
        titulos.ActiveControl(&grade);
        return false;
    }
    // ForEach moves the query through the selected rows, so the current key is remembered here and
    // located again afterwards.
    const Variant atual = q.FieldValues(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
    // Emptied first, or titles of an earlier selection would be added to this one.
    LimpaClausulaIn(0);
    grade.SelectedRows.ForEach([&q] { InsereClausulaIn(0, Variant(NumeroCampo(q, QStringLiteral("SEQUENCIAL_TITULO_PAGAR")))); });
    q.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), atual);
    return true;
}

// Takes the latest date over the title's own payments and its invoice payments: with one on day 10
// and the other on day 12 it proposes day 12. The field is filled only on success.
bool TF_Titulo_Pagar_DataPagamento::PropoeDataPagamento(double sequencialTituloPagar)
{
    auto q = Consulta(QStringLiteral("SELECT /*PRG #4043*/ MAX(x.data) data FROM (\n"
                                     "  SELECT p.data FROM NORVA_FIN.pagamento_titulo p, NORVA_FIN.tipo_baixa t\n"
                                     "   WHERE t.codigo_tipo_baixa = p.codigo_tipo_baixa AND t.pagar = 1 AND t.tipo IN ('B', 'C', 'D')\n"
                                     "     AND p.sequencial_titulo_pagar = :sequencial_titulo_pagar\n"
                                     "  UNION ALL\n"
                                     "  SELECT f.data FROM NORVA_FIN.pagamento_fatura f, NORVA_FIN.tipo_baixa t\n"
                                     "   WHERE t.codigo_tipo_baixa = f.codigo_tipo_baixa AND t.pagar = 1 AND t.tipo IN ('B', 'C', 'D')\n"
                                     "     AND f.sequencial_titulo_pagar = :sequencial_titulo_pagar) x"),
                      {{"sequencial_titulo_pagar", Variant(sequencialTituloPagar)}});
    // MAX over no rows still returns one row, holding null, so it is the null test that detects a
    // title without payments.
    if (q->IsEmpty() || q->FieldByName(QStringLiteral("data")).IsNull()) {
        MessageDlg(QStringLiteral("Não existe Pagamento nesta data!"), mtWarning, mbOK);
        return false;
    }
    data_pagamento->Date(q->FieldByName(QStringLiteral("data")).AsDateTime());
    return true;
}

// ---------------------------------------------------------------- the receipts

void TF_Titulo_Pagar_DataPagamento::CriaConsultas()
{
    // This table and nomes are parallel: entry i of one names the query in entry i of the other,
    // so an addition or a reordering must be made in both.
    const std::pair<TQuery*, QStringList> consultas[] = {
        {&Q_Empresa_Report, ReciboPagarSQL::Empresa()},     {&Q_Firma, ReciboPagarSQL::Firma()},
        {&Q_Recibo, ReciboPagarSQL::Recibo()},              {&Q_Pagamento, ReciboPagarSQL::Pagamento()},
        {&Q_FormaPagamento, ReciboPagarSQL::FormaPagamento()}, {&Q_HistoricoPagamento, ReciboPagarSQL::HistoricoPagamento()},
        {&Q_Recibo_layoutA, ReciboPagarSQL::ReciboLayoutA()}};
    const char* const nomes[] = {"Q_Empresa_Report", "Q_Firma", "Q_Recibo", "Q_Pagamento", "Q_FormaPagamento", "Q_HistoricoPagamento",
                                 "Q_Recibo_layoutA"};
    for (size_t i = 0; i < std::size(consultas); ++i) {
        consultas[i].first->Name(QLatin1String(nomes[i]));
        consultas[i].first->SQL.Assign(consultas[i].second);
    }
    Q_Recibo.BeforeOpen = [this](TDataSet* d) { Q_ReciboBeforeOpen(d); };
    Q_FormaPagamento.BeforeOpen = [this](TDataSet* d) { Q_FormaPagamentoBeforeOpen(d); };
}

void TF_Titulo_Pagar_DataPagamento::Q_ReciboBeforeOpen(TDataSet*)
{
    // DataRecibo may return Null, which carries no type of its own, so the parameter is declared a
    // date explicitly.
    Q_Recibo.ParamByName(QStringLiteral("data")).Value(DataRecibo());
    Q_Recibo.ParamByName(QStringLiteral("data")).DataType(ftDateTime);
    Q_Recibo.ParamByName(QStringLiteral("LISTA_VALOR_LIQUIDADO")).AsString(v_lista_valor_liquidado);
}

// The supplier comes from the current row of Q_Recibo, which must therefore be open and positioned
// on the receipt being printed before this query opens.
void TF_Titulo_Pagar_DataPagamento::Q_FormaPagamentoBeforeOpen(TDataSet*)
{
    Q_FormaPagamento.ParamByName(QStringLiteral("codigo_fornecedor")).Value(Q_Recibo.FieldValues(QStringLiteral("CODIGO_FORNECEDOR")));
    Q_FormaPagamento.ParamByName(QStringLiteral("lista_valor_liquidado")).AsString(v_lista_valor_liquidado);
}

// Closing first makes the new supplier take effect. The supplier can be Null when there are no
// receipts, hence the explicit numeric type.
void TF_Titulo_Pagar_DataPagamento::AbrePagamento(const Variant& fornecedor)
{
    Q_Pagamento.Close();
    Q_Pagamento.ParamByName(QStringLiteral("codigo_fornecedor")).Value(fornecedor);
    Q_Pagamento.ParamByName(QStringLiteral("codigo_fornecedor")).DataType(ftFloat);
    Q_Pagamento.ParamByName(QStringLiteral("lista_valor_liquidado")).AsString(v_lista_valor_liquidado);
    Q_Pagamento.Open();
}

void TF_Titulo_Pagar_DataPagamento::AbreHistoricoPagamento(const Variant& fornecedor)
{
    Q_HistoricoPagamento.Close();
    // Binds the date just as the field holds it, not through DataRecibo, so the limits applied
    // there do not count here.
    Q_HistoricoPagamento.ParamByName(QStringLiteral("Data")).AsDateTime(data_pagamento->Date());
    Q_HistoricoPagamento.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).Value(fornecedor);
    Q_HistoricoPagamento.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).DataType(ftFloat);
    Q_HistoricoPagamento.Open();
}

bool TF_Titulo_Pagar_DataPagamento::VerificaPagamentos(TF_Titulo_Pagar& titulos)
{
    // The first supplier of the receipts decides; the message names the browser's title.
    Q_Recibo.First();
    // With no receipts a Null supplier is passed instead of reading a field of an empty result. A
    // paid value of exactly 0 counts as unpaid below.
    AbrePagamento(Q_Recibo.IsEmpty() ? Variant(Null) : Q_Recibo.FieldValues(QStringLiteral("CODIGO_FORNECEDOR")));
    if (NumeroCampo(Q_Pagamento, QStringLiteral("valor_pago")) > 0) return true;
    MessageDlg(QStringLiteral("Não existe pagamento para o título ") + TextoCampo(titulos.Q_TituloPagar, QStringLiteral("numero_titulo")) +
                   QLatin1Char('!'),
               mtWarning, mbOK);
    return false;
}

// The report numbers do not follow the layout letters: C is ppReport2 and E is ppReport5. Padrao
// leaves the switch and gets ppReport4.
TppReport& TF_Titulo_Pagar_DataPagamento::RelatorioRecibo(TLayoutRecibo layout)
{
    switch (layout) {
    case TLayoutRecibo::B: return ppReport1;
    case TLayoutRecibo::C: return ppReport2;
    case TLayoutRecibo::D: return ppReport3;
    case TLayoutRecibo::E: return ppReport5;
    case TLayoutRecibo::F: return ppRLayout_F;
    case TLayoutRecibo::Padrao: break;
    }
    return ppReport4;
}

// The pointer returned refers to a report owned by this form, so the caller must not free it. Null
// means that nothing is to be printed; the user has then either been shown a message or cancelled
// the prompt.
TppReport* TF_Titulo_Pagar_DataPagamento::PreparaRecibo(TF_Titulo_Pagar& titulos, TLayoutRecibo layout)
{
    TQuery& t = titulos.Q_TituloPagar;
    // The selected titles under key 0.
    if (!SelecionaTitulos(titulos)) return nullptr;
    // The company of the current title.
    for (TQuery* q : {&Q_Empresa_Report, &Q_Firma}) {
        q->Close();
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(t.FieldValues(QStringLiteral("codigo_empresa")));
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).DataType(ftFloat);
        q->Open();
    }
    // The standard layout: one receipt per title.
    if (layout == TLayoutRecibo::Padrao) {
        // This layout leaves here, with neither a date prompt nor the check for payments.
        Q_Recibo_layoutA.Close();
        Q_Recibo_layoutA.Open();
        return &ppReport4;
    }
    // The layouts of one payment date ask for it, proposing the title's latest.
    if (LayoutPedeDataPagamento(layout)) {
        // The proposal fills the date field before the prompt appears, so the user can accept or
        // change it. Without a payment the prompt is not shown at all.
        if (!PropoeDataPagamento(NumeroCampo(t, QStringLiteral("SEQUENCIAL_TITULO_PAGAR")))) return nullptr;
        if (ShowModal() != mrOk) return nullptr;
    }
    // One receipt per supplier and settled state; each must have been paid.
    Q_Recibo.Close();
    // Opening fires Q_ReciboBeforeOpen, which reads the date field, so it has to come after the
    // prompt. VerificaPagamentos then needs the opened rows to find the first supplier.
    Q_Recibo.Open();
    if (!VerificaPagamentos(titulos)) return nullptr;
    return &RelatorioRecibo(layout);
}

void TF_Titulo_Pagar_DataPagamento::ImprimeRecibo(TF_Titulo_Pagar& titulos, TObject* Sender)
{
    // Nothing listed: nothing to print.
    if (titulos.Q_TituloPagar.IsEmpty()) return;
    // The receipt in the company's layout.
    TppReport* relatorio = PreparaRecibo(titulos, LayoutRecibo(LeConfiguracao(QStringLiteral("IMPRIME_RECIBO_PAGAR")).ToString()));
    if (!relatorio) return;
    // On screen from the button, else on the printer; the preview goes however it ends.
    relatorio->DeviceType = Sender == titulos.B_Recibo ? QStringLiteral("Screen") : QStringLiteral("Printer");
    if (relatorio->DeviceType == QLatin1String("Printer")) {
        relatorio->Print();
        return;
    }
    auto preview = std::make_unique<TF_Preview>(&titulos);
    preview->Execute(relatorio);
}

// The browser hands itself over as the source of the titles, and Sender decides between screen and
// printer. The date form must already exist in its slot.
void TF_Titulo_Pagar::B_ReciboClick(TObject* Sender) { F_Titulo_Pagar_DataPagamento->ImprimeRecibo(*this, Sender); }
