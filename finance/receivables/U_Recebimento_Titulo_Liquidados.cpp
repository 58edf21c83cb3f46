// The settled tab: the settlements of a period in four kinds, their count and total, and
// the detail grid that follows the kind of the current settlement.
#include "finance/receivables/U_Recebimento_Titulo.h"
#include "platform/ui/Dialogs.h"
#include "finance/receivables/U_Recebimento_Titulo_p.h"
#include "finance/receivables/U_RRelatorioNotaPromissoria.h"
#include "platform/core/Format.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

using namespace recebimento_titulo;

namespace {
// Formatted at each opening of the four detail queries, so all four must return these columns
// under exactly these names; NF_COLUNAS_DETALHE gives them the shared list.
const char* const kValoresDetalhe[] = {"VALOR_BRUTO", "ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO"};
} // namespace

void TF_Recebimento_Titulo::MontaLiquidados()
{
    const std::pair<TQuery*, const char*> consultas[] = {
        {&Q_Tipo_Baixa, kSQLTipoBaixa},
        {&Q_Baixa, kSQLBaixa},
        {&Q_Recebimento, kSQLRecebimento},
        {&Q_Recebimento_Titulo_Cheque, kSQLRecebimentoTituloCheque},
        {&Q_Recebimento_Fatura, kSQLRecebimentoFatura},
        {&Q_Recebimento_Conversao, kSQLRecebimentoConversao},
        {&Q_Soma_Liquido, kSQLSomaLiquido},
    };
    // Paired with consultas by position, and the loop runs to the size of consultas: a query added
    // there needs its name here at the same index, or the names shift and the read goes past the
    // end.
    const char* const nomes[] = {"Q_Tipo_Baixa", "Q_Baixa", "Q_Recebimento", "Q_Recebimento_Titulo_Cheque", "Q_Recebimento_Fatura",
                                 "Q_Recebimento_Conversao", "Q_Soma_Liquido"};
    for (size_t i = 0; i < std::size(consultas); ++i) {
        consultas[i].first->Name(QLatin1String(nomes[i]));
        consultas[i].first->SQL.Text(QString::fromUtf8(consultas[i].second));
    }
    for (TQuery* q : {&Q_Recebimento, &Q_Recebimento_Titulo_Cheque, &Q_Recebimento_Fatura, &Q_Recebimento_Conversao})
        q->AfterOpen = [](TDataSet* ds) {
            for (const char* c : kValoresDetalhe) ds->FieldByName(QLatin1String(c)).DisplayFormat(QStringLiteral(",0.00"));
        };
    DS_Tipo_Baixa.DataSet(&Q_Tipo_Baixa);
    DS_Baixa.DataSet(&Q_Baixa);
    DBLookupComboBox2->ListSource(&DS_Tipo_Baixa);
    DBLookupComboBox2->KeyField(QStringLiteral("CODIGO_TIPO_BAIXA"));
    DBLookupComboBox2->ListField(QStringLiteral("DESCRICAO"));
    for (TDBGrid* g : {DBGrid1, DBGrid2}) g->Options(g->Options() & ~dgEditing);
    Q_Baixa.AfterOpen = [this](TDataSet* ds) { Q_BaixaAfterOpen(ds); };
    Q_Baixa.AfterScroll = [this](TDataSet* ds) { Q_BaixaAfterScroll(ds); };
    PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    B_Imprime->OnClick = [this](TObject* s) { B_ImprimeClick(s); };
    b_cancelar->OnClick = [this](TObject* s) { b_cancelarClick(s); };
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    b_modifica->OnClick = [this](TObject* s) { b_modificaClick(s); };
    // A double click takes the same path as the button, so it does nothing while the kind of the
    // current settlement leaves b_modifica disabled.
    DBGrid2->OnDblClick = [this](TObject*) {
        if (b_modifica->Enabled() && b_modifica->Visible()) b_modifica->Click();
    };
    b_cancelar->Enabled(false);
    SpeedButton2->Enabled(false);
    b_modifica->Enabled(false);
    MontaModificacao();
}

void TF_Recebimento_Titulo::PageControl1Change(TObject*)
{
    if (PageControl1->ActivePage() != TabSheet2) {
        // Back on another tab the details button depends on the open-title query again, because
        // the settled tab switches it off.
        b_detalhes->Enabled(Q_Titulo_Aberto.Active() && !Q_Titulo_Aberto.IsEmpty());
        return;
    }
    b_detalhes->Enabled(false);
    // The dates are filled in only while both are still blank, so a period the user typed survives
    // a change of tab.
    if (AdrockDateTimeEdit1->IsBlank() && AdrockDateTimeEdit2->IsBlank() && ComboBox1->ItemIndex() == 3) {
        AdrockDateTimeEdit1->Date(DateEdit1->Date());
        AdrockDateTimeEdit2->Date(DateEdit2->Date());
    }
    if (!Q_Tipo_Baixa.Active()) {
        Q_Tipo_Baixa.Open();
        DBLookupComboBox2->KeyValue(0.0);
    }
    // The first visit with a complete period searches by itself. Once Q_Baixa is open, coming back
    // shows the list already loaded, and a new search takes the button.
    if (!Q_Baixa.Active() && !AdrockDateTimeEdit1->IsBlank() && !AdrockDateTimeEdit2->IsBlank()) SpeedButton1->Click();
}

void TF_Recebimento_Titulo::SpeedButton1Click(TObject*)
{
    Q_Baixa.Close();
    Q_Baixa.ParamByName(QStringLiteral("data_inicial")).AsDate(AdrockDateTimeEdit1->Date());
    Q_Baixa.ParamByName(QStringLiteral("data_final")).AsDateTime(AdrockDateTimeEdit2->Date());
    // A 0 in empresa or tipo_baixa drops that filter in kSQLBaixa; local has no such case there
    // and is compared as it is.
    Q_Baixa.ParamByName(QStringLiteral("empresa")).AsFloat(Numero(DBLookupComboBox3->KeyValue()));
    Q_Baixa.ParamByName(QStringLiteral("local")).AsFloat(EmpresaLocal());
    Q_Baixa.ParamByName(QStringLiteral("tipo_baixa")).AsFloat(Numero(DBLookupComboBox2->KeyValue()));
    Q_Baixa.Open();
}

void TF_Recebimento_Titulo::Q_BaixaAfterOpen(TDataSet* ds)
{
    for (const char* c : {"VALOR", "VALOR_TOTAL"}) ds->FieldByName(QLatin1String(c)).DisplayFormat(QStringLiteral("##,###,##0.00"));
    const bool linhas = !ds->IsEmpty();
    b_cancelar->Enabled(linhas && permite_cancelar == 1);
    b_modifica->Enabled(linhas);
    // Each row repeats the window totals, so the first one is enough: settlements of 100.00 and
    // 250.00 both carry QUANTIDADE_TOTAL 2 and VALOR_TOTAL 350.00. DisplayText on the next line
    // relies on the format set above.
    Label_Quantidade->Caption(linhas ? ds->FieldByName(QStringLiteral("QUANTIDADE_TOTAL")).AsString() : QString());
    Label_Valor_Total->Caption(linhas ? ds->FieldByName(QStringLiteral("VALOR_TOTAL")).DisplayText() : QString());
    if (!linhas) {
        // Without rows there is no current settlement, so the details left from the previous
        // search must not stay on the grid.
        for (TQuery* q : {&Q_Recebimento, &Q_Recebimento_Titulo_Cheque, &Q_Recebimento_Fatura, &Q_Recebimento_Conversao}) q->Close();
        SpeedButton2->Enabled(false);
        B_Imprime->Visible(false);
    }
}

TTipoLiquidado TF_Recebimento_Titulo::TipoLiquidadoAtual() const
{
    if (!Q_Baixa.Active() || Q_Baixa.IsEmpty()) return TTipoLiquidado::Nenhum;
    // Each branch of kSQLBaixa fills its own key and puts 0 in the others.
    // SEQUENCIAL_RECEBIMENTO_FATURA is shared: a direct settlement also has TITULO, while a
    // conversion puts its own number there with TITULO 0.
    const auto v = [this](const char* c) { return NumeroCampo(Q_Baixa, QLatin1String(c)); };
    return TipoDoLiquidado(v("TITULO"), v("MOVIMENTO_BANCARIO"), v("CHEQUE_PRE"), v("SEQUENCIAL_RECEBIMENTO_FATURA"));
}

TQuery* TF_Recebimento_Titulo::DetalheAtual()
{
    switch (TipoLiquidadoAtual()) {
    case TTipoLiquidado::Direto: return &Q_Recebimento_Fatura;
    case TTipoLiquidado::Banco: return &Q_Recebimento;
    case TTipoLiquidado::Cheque: return &Q_Recebimento_Titulo_Cheque;
    case TTipoLiquidado::Conversao: return &Q_Recebimento_Conversao;
    case TTipoLiquidado::Nenhum: break;
    }
    return nullptr;
}

// The detail grid follows the kind of the current settlement, and so do its buttons.
void TF_Recebimento_Titulo::Q_BaixaAfterScroll(TDataSet*)
{
    struct TDetalheTipo {
        TTipoLiquidado tipo;
        // Name of the bind in the detail statement; chave is the Q_Baixa column that supplies its
        // value. The two differ for a conversion, whose number travels in
        // SEQUENCIAL_RECEBIMENTO_FATURA.
        const char* parametro;
        const char* chave;
        bool modifica, cancela, imprime;
    };
    static const TDetalheTipo kDetalhes[] = {
        {TTipoLiquidado::Direto, "SEQUENCIAL_RECEBIMENTO_FATURA", "SEQUENCIAL_RECEBIMENTO_FATURA", true, false, false},
        {TTipoLiquidado::Banco, "MOVIMENTO_BANCARIO", "MOVIMENTO_BANCARIO", true, true, false},
        {TTipoLiquidado::Cheque, "CHEQUE_PRE", "CHEQUE_PRE", true, false, false},
        {TTipoLiquidado::Conversao, "SEQUENCIAL_CONVERSAO", "SEQUENCIAL_RECEBIMENTO_FATURA", false, false, true},
    };
    TQuery* detalhe = DetalheAtual();
    for (TQuery* q : {&Q_Recebimento, &Q_Recebimento_Titulo_Cheque, &Q_Recebimento_Fatura, &Q_Recebimento_Conversao})
        if (q != detalhe) q->Close();
    const TTipoLiquidado tipo = TipoLiquidadoAtual();
    for (const TDetalheTipo& d : kDetalhes) {
        if (d.tipo != tipo) continue;
        // detalhe is not null here: a match in kDetalhes means one of the four kinds, and
        // DetalheAtual has a query for each of them.
        ReabreConsulta(*detalhe, {{d.parametro, NumeroCampo(Q_Baixa, QLatin1String(d.chave))}});
        DS_Detalhe.DataSet(detalhe);
        b_modifica->Enabled(d.modifica);
        SpeedButton2->Enabled(d.cancela && permite_cancelar == 1);
        B_Imprime->Visible(d.imprime);
        return;
    }
    // Reached when no entry matches, as with Nenhum: the grid is detached and the buttons that
    // depend on a kind are switched off.
    DS_Detalhe.DataSet(nullptr);
    b_modifica->Enabled(false);
    SpeedButton2->Enabled(false);
    B_Imprime->Visible(false);
}

// The promissory notes of a conversion's new titles.
void TF_Recebimento_Titulo::B_ImprimeClick(TObject*)
{
    if (TipoLiquidadoAtual() != TTipoLiquidado::Conversao) return;
    // kSQLNotaPromissoria reads its titles from list 0 of NORVA.CLAUSULA_IN, so the list is
    // emptied before the destination titles go in; otherwise titles of an earlier print could come
    // out again.
    LimpaClausulaIn(0);
    const auto destinos = Consulta(QString::fromUtf8(kSQLDestinosConversao), {{"sequencial_conversao", NumeroCampo(Q_Baixa, QStringLiteral("SEQUENCIAL_RECEBIMENTO_FATURA"))}});
    for (; !destinos->Eof(); destinos->Next()) InsereClausulaIn(0, destinos->Fields[0].Value());
    TF_RRelatorioNotaPromissoria nota;
    // Reopened after the list is complete, so that the report reads the titles just inserted.
    nota.Q_Relatorio.Close();
    nota.Q_Relatorio.Open();
    nota.QuickRep.Preview();
}
