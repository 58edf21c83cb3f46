#include "finance/payables/U_Titulo_Pagar_DataPagamento.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "platform/core/Clock.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Editors.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include <cmath>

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

QString TextoPagamentoRecibo(int qtdBaixas, bool baixaNaDataPagamento)
{
    if (qtdBaixas < 1) return QString();
    if (!baixaNaDataPagamento) return QStringLiteral("referente ao pagamento parcial do(s):");
    return qtdBaixas == 1 ? QStringLiteral("referente ao pagamento total do(s):") : QStringLiteral("referente ao pagamento final do(s):");
}

QString TextoQuitacaoRecibo(bool baixaLiquidada)
{
    return baixaLiquidada ? QString::fromUtf8("Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada mais "
                                              "tendo a receber. ")
                          : QStringLiteral("Por ser verdade, firmo o presente recibo. ");
}

QString DataEmissaoRecibo(TDateTime data)
{
    const QDate dia = (data.value == 0 ? Now() : data).ToQDateTime().date();
    return QStringLiteral("%1 de %2 de %3").arg(dia.day(), 2, 10, QLatin1Char('0')).arg(NomeMes(dia.month()).toUpper()).arg(dia.year(), 4, 10, QLatin1Char('0'));
}

QString ValorExtensoRecibo(double valor) { return QLatin1Char('(') + ValorPorExtenso(valor) + QLatin1Char(')'); }

TF_Titulo_Pagar_DataPagamento::TF_Titulo_Pagar_DataPagamento(TComponent* owner) : TFilter(owner)
{
    Name(QStringLiteral("F_Titulo_Pagar_DataPagamento"));
    Caption(QStringLiteral("Informe a data"));
    Width(240);
    Height(130);
    Label1 = new TLabel(this);
    Label1->Name(QStringLiteral("Label1"));
    Label1->Parent(this);
    Label1->SetBounds(12, 48, 120, 15);
    Label1->Caption(QStringLiteral("Data Pagamento"));
    data_pagamento = new TDateEdit(this);
    data_pagamento->Name(QStringLiteral("data_pagamento"));
    data_pagamento->Parent(this);
    data_pagamento->SetBounds(12, 66, 110, 23);
    DoCreate();
}

void TF_Titulo_Pagar_DataPagamento::B_OKClick(TObject*)
{
    if (data_pagamento->IsBlank()) {
        MessageDlg(QString::fromUtf8("Informe uma data válida !"), mtError, mbOK);
        ActiveControl(data_pagamento);
        return;
    }
    ModalResult(mrOk);
}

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
    if (grade.SelectedRows.Count() == 0 || !grade.SelectedRows.CurrentRowSelected()) {
        MessageDlg(QString::fromUtf8("ATENÇÃO: É necessário selecionar o(s) Título(s) !"), mtInformation, mbOK);
        titulos.ActiveControl(&grade);
        return false;
    }
    const Variant atual = q.FieldValues(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
    LimpaClausulaIn(0);
    grade.SelectedRows.ForEach([&q] { InsereClausulaIn(0, Variant(NumeroCampo(q, QStringLiteral("SEQUENCIAL_TITULO_PAGAR")))); });
    q.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), atual);
    return true;
}

bool TF_Titulo_Pagar_DataPagamento::PropoeDataPagamento(double sequencialTituloPagar)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("SELECT /*PRG #4043*/ MAX(x.data) data FROM ("));
    q.SQL.Add(QStringLiteral("  SELECT p.data FROM NORVA_FIN.pagamento_titulo p, NORVA_FIN.tipo_baixa t"));
    q.SQL.Add(QStringLiteral("   WHERE t.codigo_tipo_baixa = p.codigo_tipo_baixa AND t.pagar = 1 AND t.tipo IN ('B', 'C', 'D')"));
    q.SQL.Add(QStringLiteral("     AND p.sequencial_titulo_pagar = :sequencial_titulo_pagar"));
    q.SQL.Add(QStringLiteral("  UNION ALL"));
    q.SQL.Add(QStringLiteral("  SELECT f.data FROM NORVA_FIN.pagamento_fatura f, NORVA_FIN.tipo_baixa t"));
    q.SQL.Add(QStringLiteral("   WHERE t.codigo_tipo_baixa = f.codigo_tipo_baixa AND t.pagar = 1 AND t.tipo IN ('B', 'C', 'D')"));
    q.SQL.Add(QStringLiteral("     AND f.sequencial_titulo_pagar = :sequencial_titulo_pagar) x"));
    q.ParamByName(QStringLiteral("sequencial_titulo_pagar")).AsFloat(sequencialTituloPagar);
    q.Open();
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("data")).IsNull()) {
        MessageDlg(QStringLiteral("Não existe Pagamento nesta data!"), mtWarning, mbOK);
        return false;
    }
    data_pagamento->Date(q.FieldByName(QStringLiteral("data")).AsDateTime());
    return true;
}
