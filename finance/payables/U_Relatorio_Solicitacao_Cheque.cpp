/*
 * Prints a one-line-per-title list of payable titles picked by key. The constructor fixes the
 * query and lays out the page; Imprime then binds the keys, opens the query and sends the report
 * to the printer. Query and report belong to the form and are reused from one printing to the
 * next.
 */
#include "finance/payables/U_Relatorio_Solicitacao_Cheque.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/report/Report.h"

TF_Relatorio_Solicitacao_Cheque::TF_Relatorio_Solicitacao_Cheque(TComponent* owner) : TForm(owner)
{
    Name(QStringLiteral("F_Relatorio_Solicitacao_Cheque"));
    Q_Relatorio.Name(QStringLiteral("Q_Relatorio"));
    // TRUNC drops the time of day, so interest counts whole days: 2.50 a day on a title due four
    // days ago gives 10.00. DESCONTO is applied as a percentage: 5 on a value of 200.00 gives
    // 10.00.
    Q_Relatorio.SQL.Assign(QStringList{
        QStringLiteral("SELECT /*PRG #4043*/ V.*,"),
        QStringLiteral("       V.MORA_DIARIA * (TRUNC(SYSDATE) - TRUNC(V.DATA_VENCIMENTO)) VALOR_MORA,"),
        QStringLiteral("       V.VALOR * (V.DESCONTO / 100) VALOR_DESCONTO"),
        QStringLiteral("  FROM NORVA_FIN.V_TITULO_PAGAR V"),
        QStringLiteral(" WHERE V.SEQUENCIAL_TITULO_PAGAR IN (:CHAVES)"),
        QStringLiteral(" ORDER BY V.SEQUENCIAL_TITULO_PAGAR")});
    // A4 portrait; one line per title: key, number, supplier, due date, value, interest, discount.
    ppRelatorio.Page.TopMargin = ppRelatorio.Page.BottomMargin = ppRelatorio.Page.LeftMargin = ppRelatorio.Page.RightMargin = 6.35;
    ppRelatorio.SetDataSet(&Q_Relatorio);
    TRpBand* cab = ppRelatorio.AddHeaderBand();
    cab->Height = 14;
    auto* titulo = cab->Create<TRpLabel>(0, 0, 190, 6);
    titulo->Caption = QStringLiteral("Solicitação de Cheque");
    titulo->Font.Bold = true;
    // Caption, field, left edge, width and display format. A column must end before the next
    // begins, as 47 + 60 = 107 does before 109.
    const std::tuple<const char*, const char*, double, double, const char*> colunas[] = {
        {"Chave", "SEQUENCIAL_TITULO_PAGAR", 0, 18, ""},        {"Número", "NUMERO_TITULO", 20, 25, ""},
        {"Favorecido", "RAZAO_SOCIAL_FORNECEDOR", 47, 60, ""},  {"Vencimento", "DATA_VENCIMENTO", 109, 20, "dd/mm/yyyy"},
        {"Valor", "VALOR", 131, 20, "##,##0.00"},               {"Mora", "VALOR_MORA", 153, 18, "##,##0.00"},
        {"Desconto", "VALOR_DESCONTO", 173, 18, "##,##0.00"}};
    TRpBand* det = ppRelatorio.AddDetailBand();
    det->Height = 5;
    // Heading and data field take left and width from the same entry, which keeps them aligned.
    for (const auto& [legenda, campo, left, width, formato] : colunas) {
        auto* l = cab->Create<TRpLabel>(left, 8, width, 5);
        l->Caption = QString::fromUtf8(legenda);
        l->Font.Bold = true;
        auto* t = det->Create<TRpDBText>(left, 0, width, 5);
        t->DataField = QString::fromLatin1(campo);
        t->DisplayFormat = QString::fromLatin1(formato);
    }
    DoCreate();
}

TF_Relatorio_Solicitacao_Cheque::~TF_Relatorio_Solicitacao_Cheque() { BeforeDestruction(); }

void TF_Relatorio_Solicitacao_Cheque::Imprime(const std::vector<Variant>& chaves)
{
    // Closed first so that a second call reads the new keys.
    Q_Relatorio.Close();
    Q_Relatorio.ParamByName(QStringLiteral("CHAVES")).AsList(chaves, ftFloat);
    Q_Relatorio.Open();
    ppRelatorio.DeviceType = QStringLiteral("Printer");
    ppRelatorio.Print();
}
