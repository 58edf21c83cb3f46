#include "framework/dialogs/C_Consult_Form5.h"
#include "framework/bases/C_BaseTela.h"

TF_Consult_Form5::TF_Consult_Form5(TComponent* owner) : TF_Single_Form5(owner)
{
    B_Localiza = CriaBotaoBarra(*this, ToolBar1, QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"), QStringLiteral("Localiza um registro"));
    b_detalhe = CriaBotaoBarra(*this, ToolBar1, QStringLiteral("b_detalhe"), QStringLiteral("&Detalhes"), QStringLiteral("Exibir detalhes do item selecionado"));
    b_imprime = CriaBotaoBarra(*this, ToolBar1, QStringLiteral("b_imprime"), QStringLiteral("&Imprime"), QStringLiteral("Imprimir os dados da consulta"));
    b_grafico = CriaBotaoBarra(*this, ToolBar1, QStringLiteral("b_grafico"), QStringLiteral("&Gráfico"), QStringLiteral("Exibir o gráfico da consulta"));
    b_grafico->Visible(false);
    PrintDialog1 = new TPrintDialog(this);
    B_Localiza->OnClick = [this](TObject* s) { B_LocalizaClick(s); };
}

void TF_Consult_Form5::B_LocalizaClick(TObject*) { ActiveControl(nullptr); }

void TF_Consult_Form5::CliqueTitulo(TQuery* Query, TColumn* Column)
{
    if (!Query || !Column) return;
    TCursorGuard cursor;
    static const QString kOrder = QStringLiteral("/* Clausula ORDER BY */");
    int o = -1;
    for (int i = Query->SQL.Count() - 1; i >= 1; --i) // a marker on the first line counts as absent
        if (Query->SQL.Strings(i).contains(kOrder)) {
            o = i;
            break;
        }
    TParams saved = Query->Params;
    Query->Close();
    if (o >= 0) {
        while (Query->SQL.Count() > o) Query->SQL.Delete(Query->SQL.Count() - 1);
    } else {
        Query->SQL.Add(QStringLiteral("/* Clausula WHERE */"));
    }
    QString campo = Column->FieldName();
    campo.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    Query->SQL.Add(kOrder);
    Query->SQL.Add(QStringLiteral("ORDER BY \"") + campo + QLatin1Char('"'));
    Query->Params.AssignValues(saved);
    Query->Open();
}
