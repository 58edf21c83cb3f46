// The browser's search: the field, operator and value of the search panel, the period,
// the situation and production boxes, each put at its marker of the list statement with
// its values bound.
#include "orders/U_DigitacaoPedido.h"
#include "orders/U_DigitacaoPedido_p.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include <QtCore/QRegularExpression>
#include "platform/ui/CxGrid.h"
#include "platform/ui/Editors.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_Negocio.h"
#include "shell/routines/U_NORVA_SQL.h"

namespace {

// A field of ComboCampo: the column compared, its marker, and whether the value is a text.
struct TCampoPesquisaPedido {
    const char* campo;
    const char* coluna;
    const char* marcador;
    bool texto;
};
const TCampoPesquisaPedido kCamposPesquisaPedido[] = {
    {"Número Pedido", "PEDIDO.NUMERO_PEDIDO", "/*FILTRO_PEDIDO*/", true},
    {"Categoria", "Y.SEQUENCIAL_CATEGORIA_PEDIDO", "/*FILTRO*/", false},
    {"Romaneio", "ROM.SEQUENCIAL_ROMANEIO", "/*FILTRO_ROMANEIO*/", false},
    {"Cliente", "Y.CODIGO_CLIENTE", "/*FILTRO*/", false},
    {"CNPJ/CPF Cliente", "Y.CGC_CLIENTE", "/*FILTRO*/", true},
    {"Equipe de Venda", "Y.CODIGO_EQUIPE_VENDA", "/*FILTRO*/", false},
    {"Região de Venda", "Y.SEQUENCIAL_REGIAO_VENDA", "/*FILTRO*/", false},
};

// The pattern operators and how they wrap the value.
struct TPadraoPesquisaPedido {
    const char* operador;
    const char* antes;
    const char* depois;
};
// For the value ABC these give %ABC%, ABC% and %ABC. An operator that is not listed here is tried
// as a plain comparison.
const TPadraoPesquisaPedido kPadroesPesquisaPedido[] = {
    {"Contendo", "%", "%"}, {"Iniciado", "", "%"}, {"Finalizado", "%", ""}};

// Situation values in the order the boxes are listed.
const char* const kValoresSituacaoPedido[] = {"Incompleto", "Pendente",  "Expedido",  "Em Expedição",
                                               "Aprovado",   "Cancelado", "Faturado", "Reprovado"};
// Matched by position with CaixasProducao(), as the situation values are with CaixasSituacao(); a
// box added to one list needs its value at the same place in the other.
const char* const kValoresProducaoPedido[] = {"Planejamento", "Produzindo", "Finalizado", "Estoque"};

// Numbers from 1, so index 0 with the prefix SITUACAO_ gives SITUACAO_1. The statement's text and
// the binding both take their names from here, which keeps them equal.
QString ParamLista(const char* prefixo, int i) { return QString::fromLatin1(prefixo) + QString::number(i + 1); }

// "IN (:P1, :P2...)" over the given count of parameters.
QString ListaParametros(const char* prefixo, int n)
{
    // Two situations give " IN (:SITUACAO_1, :SITUACAO_2)". A count of 0 would give an empty list,
    // which is not valid SQL, so the callers test for an empty vector first.
    QStringList p;
    for (int i = 0; i < n; ++i) p << QLatin1Char(':') + ParamLista(prefixo, i);
    return QStringLiteral(" IN (") + p.join(QStringLiteral(", ")) + QLatin1Char(')');
}

} // namespace

void TF_DigitacaoPedido::LigaPesquisa()
{
    Word_Search->CharCase(ecUpperCase);
    ComboCampo->OnCloseUp = [this](TObject* s) { ComboCampoCloseUp(s); };
    ComboPeriodo->OnChange = [this](TObject* s) { ComboPeriodoChange(s); };
    Word_Search->OnChange = [this](TObject* s) { Word_SearchChange(s); };
    cbSituacoes->OnClick = [this](TObject* s) { cbSituacoesClick(s); };
    // The master box sets the single boxes and a click on a single box recomputes the master, so
    // the two handlers keep both sides in step.
    for (TcxCheckBox* c : CaixasSituacao()) c->OnClick = [this](TObject*) { verificaTodasSituacoes(); };
    ckbProducaoSobEncomenda->OnClick = [this](TObject* s) { ckbProducaoSobEncomendaClick(s); };
    // The box is captured as well, because the handler must know which one was clicked to choose
    // the box it checks in its place.
    for (TcxCheckBox* c : CaixasProducao()) c->OnClick = [this, c](TObject*) { verificaTodasProducaoEncomenda(c); };
    // Unlike the other boxes wired here, this one runs the search at once.
    cb_somente_aguardando_liberacao->OnClick = [this](TObject* s) { B_LocalizaClick(s); };
}

std::vector<TcxCheckBox*> TF_DigitacaoPedido::CaixasSituacao() const
{
    // The order is that of kValoresSituacaoPedido: the search takes the value at a box's index.
    return {cbIncompletos, cbPendentes, cbExpedidos, cbEmExpedicao, cbAprovados, cbCancelados, cbFaturados, cbReprovados};
}

std::vector<TcxCheckBox*> TF_DigitacaoPedido::CaixasProducao() const
{
    return {ckbProducaoSobEncomendaPlanejamento, ckbProducaoSobEncomendaProduzindo, ckbProducaoSobEncomendaFinalizado,
            ckbProducaoSobEncomendaEstoque};
}

// Turns the period choice into a first and a last day, both included. It reads no control, so the
// result depends on the arguments alone.
TF_DigitacaoPedido::TPeriodo TF_DigitacaoPedido::PeriodoPesquisa(int indice, TDateTime hoje, TDateTime inicial, TDateTime final_)
{
    const QDate d = hoje.DatePart().ToQDate();
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday. On Wednesday the 15th this is 1 - 3 = -2
    // days, Monday the 13th; on a Sunday it goes back six days.
    const QDate segunda = d.addDays(1 - d.dayOfWeek());   // weeks begin on Monday
    const QDate primeiroDia(d.year(), d.month(), 1);
    const auto de = [](const QDate& a, const QDate& b) { return TPeriodo{TDateTime::FromQDate(a), TDateTime::FromQDate(b)}; };
    switch (indice) {
    case 0: return de(d, d);
    case 1: return de(d.addDays(-1), d.addDays(-1));
    case 2: return de(segunda, d);
    // The full week before: from Wednesday the 15th, Monday the 6th to Sunday the 12th.
    case 3: return de(segunda.addDays(-7), segunda.addDays(-1));
    case 4: return de(primeiroDia, d);
    // The whole previous month. Its last day is found as the day before this month's first, so
    // months of different length need no special case.
    case 5: return de(primeiroDia.addMonths(-1), primeiroDia.addDays(-1));
    // The custom period, and also an index of -1 when nothing is chosen: the two dates of the
    // panel without their time of day.
    default: return TPeriodo{inicial.DatePart(), final_.DatePart()};
    }
}

void TF_DigitacaoPedido::BuscaPermissaoUsuario()
{
    Q_VerificaPermissao->Close();
    Q_VerificaPermissao->ParamByName(QStringLiteral("USUARIO")).AsString(UsuarioAtual());
    Q_VerificaPermissao->Open();
}

void TF_DigitacaoPedido::B_LocalizaClick(TObject* Sender)
{
    // The base step, then the list from its original text.
    TF_EntryGrid5::B_LocalizaClick(Sender);
    MainTable->Close();
    // A search replaces markers in the text, so the next one must start from the original;
    // otherwise the markers would be gone and the old conditions would remain.
    MainTable->SQL.Text(MainTableOriginal);

    // The value; a team code keeps only its digits.
    const int indiceCampo = ComboCampo->ItemIndex();
    QString valor = Word_Search->Caption().trimmed();
    // "12 - SUL" becomes 12. A text without digits becomes empty, and then no condition is made
    // for the field.
    if (ComboCampo->Caption() == QStringLiteral("Equipe de Venda")) valor.remove(QRegularExpression(QStringLiteral("[^0-9]")));

    // The field's condition, with the value bound.
    const bool porNumero = (indiceCampo == 0 || indiceCampo == 2) && !valor.isEmpty();
    // Stays Null while the statement has no :VALOR_PESQUISA; the binding further down relies on
    // that to know whether the parameter exists.
    Variant valorPesquisa = Null;
    // An ItemIndex of -1 or one past the table skips the field's filter instead of reading outside
    // the array.
    if (!valor.isEmpty() && indiceCampo >= 0 && indiceCampo < int(std::size(kCamposPesquisaPedido))) {
        const TCampoPesquisaPedido& c = kCamposPesquisaPedido[indiceCampo];
        const QString operador = ComboOperador->Caption();
        QString condicao;
        for (const TPadraoPesquisaPedido& p : kPadroesPesquisaPedido)
            if (operador == QLatin1String(p.operador)) {
                // The wildcards go into the bound value, not into the statement's text.
                condicao = QStringLiteral(" AND %1 LIKE :VALOR_PESQUISA ").arg(QLatin1String(c.coluna));
                valorPesquisa = QString::fromLatin1(p.antes) + valor + QString::fromLatin1(p.depois);
            }
        // The operator list is fixed: only its comparisons reach the statement's text.
        static const QStringList comparacoes{QStringLiteral("="),  QStringLiteral("<"), QStringLiteral("<="),
                                             QStringLiteral(">"),  QStringLiteral(">="), QStringLiteral("<>")};
        if (condicao.isEmpty() && comparacoes.contains(operador)) {
            // Customer with >= gives " AND Y.CODIGO_CLIENTE >= :VALOR_PESQUISA ".
            condicao = QStringLiteral(" AND %1 %2 :VALOR_PESQUISA ").arg(QLatin1String(c.coluna), operador);
            // A number field takes the value as a number: one that is not stops the search
            // with the run-time's conversion error, before the list is opened.
            if (c.texto) valorPesquisa = valor;
            else valorPesquisa = StrToFloat(valor);
        }
        // With an unknown operator condicao is still empty and valorPesquisa still Null, so the
        // list comes without a condition on this field.
        SubstituiTextoSQL(*MainTable, QString::fromLatin1(c.marcador), condicao);
    }

    // The period, unless an order or load-list number was given.
    if (!porNumero) {
        // "Today" is the server's date, so a wrong clock on the workstation does not shift the
        // period.
        const TPeriodo periodo = PeriodoPesquisa(ComboPeriodo->ItemIndex(), DataServidor(), Data->Date(), DataFinal->Date());
        SubstituiTextoSQL(*MainTable, QStringLiteral("/*FILTRO_DATA*/"),
                          QStringLiteral(" AND ((:TIPO_DATA = 0 AND TRUNC(PEDIDO.DATA_EMISSAO) BETWEEN TRUNC(:DATA) AND TRUNC(:DATA_FINAL))"
                                         " OR (:TIPO_DATA = 1 AND TRUNC(PEDIDO.DATA_FATURAMENTO) BETWEEN TRUNC(:DATA) AND TRUNC(:DATA_FINAL))) "));
        // TIPO_DATA enters the statement with the condition just inserted, so it is bound inside
        // this branch. 0 compares the issue date, 1 the billing date.
        MainTable->ParamByName(QStringLiteral("TIPO_DATA")).AsInteger(ComboTipoData->ItemIndex());
        MainTable->ParamByName(QStringLiteral("DATA")).AsDateTime(periodo.inicio);
        MainTable->ParamByName(QStringLiteral("DATA_FINAL")).AsDateTime(periodo.fim);
    }

    // The situations, under the same condition; none or all checked list every one.
    std::vector<QString> situacoes;
    const auto caixas = CaixasSituacao();
    for (size_t i = 0; i < caixas.size(); ++i)
        if (caixas[i]->Checked()) situacoes.push_back(QString::fromUtf8(kValoresSituacaoPedido[i]));
    // With the eight boxes checked no IN list is written, so an order whose situation is none of
    // the eight, or is null, is not dropped by this filter. A search by number ignores the boxes.
    if (porNumero || situacoes.size() == caixas.size()) situacoes.clear();
    if (!situacoes.empty())
        SubstituiTextoSQL(*MainTable, QStringLiteral("/*FILTRO_SITUACAO*/"),
                          QStringLiteral(" AND Y.SITUACAO_PED") + ListaParametros("SITUACAO_", int(situacoes.size())) + QLatin1Char(' '));

    // Production to order, also with an order number.
    std::vector<QString> producao;
    // Boxes on a hidden panel do not count, even if they are still checked.
    if (ckbProducaoSobEncomenda->Checked() && pnlProducaoEncomenda->Visible()) {
        const auto boxes = CaixasProducao();
        for (size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i]->Checked()) producao.push_back(QString::fromLatin1(kValoresProducaoPedido[i]));
        if (producao.size() == boxes.size()) producao.clear();
    }
    if (!producao.empty())
        SubstituiTextoSQL(*MainTable, QStringLiteral("/*FILTRO_PRODUCAO_ENCOMENDA*/"),
                          QStringLiteral(" AND Y.DESCRICAO_SITUACAO_PRODUCAO") + ListaParametros("PRODUCAO_", int(producao.size())) +
                              QLatin1Char(' '));

    // The types and values of the parameters.
    if (!valorPesquisa.IsNull()) MainTable->ParamByName(QStringLiteral("VALOR_PESQUISA")).Value(valorPesquisa);
    // Must walk the same vector that sized the IN list: its position i is the parameter numbered i
    // + 1.
    for (size_t i = 0; i < situacoes.size(); ++i)
        MainTable->ParamByName(ParamLista("SITUACAO_", int(i))).AsString(situacoes[i]);
    for (size_t i = 0; i < producao.size(); ++i)
        MainTable->ParamByName(ParamLista("PRODUCAO_", int(i))).AsString(producao[i]);
    // A disabled box counts as unchecked: typing an order number disables it without clearing its
    // mark.
    MainTable->ParamByName(QStringLiteral("SOMENTE_AGUARDANDO_LIBERACAO"))
        .AsFloat(cb_somente_aguardando_liberacao->Enabled() && cb_somente_aguardando_liberacao->Checked() ? 1 : 0);
    BuscaPermissaoUsuario();
    MainTable->ParamByName(QStringLiteral("CONSULTA")).AsFloat(origem == QStringLiteral("CO") ? 1 : 0);
    MainTable->ParamByName(QStringLiteral("REGIAO_VENDA")).AsFloat(0);
    MainTable->ParamByName(QStringLiteral("CODIGO_EQUIPE_VENDA")).AsFloat(0);
    MainTable->ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(CodigoEmpresa);
    if (porNumero) {
        // The period's echo columns still need a value.
        MainTable->ParamByName(QStringLiteral("DATA")).AsDateTime(Data->Date());
        MainTable->ParamByName(QStringLiteral("DATA_FINAL")).AsDateTime(DataFinal->Date());
    }

    // The list, from its first order, and the buttons for it.
    MainTable->Open();
    MainTable->First();
    HabilitaCancela();
}

// Runs the last search again with its text and parameters unchanged and goes back to the same
// order. The key is read before Close, while the row can still be read; on an empty list it is
// Null and no Locate is made.
void TF_DigitacaoPedido::reabrePedidos()
{
    const Variant chave = MainTable->Active() && !MainTable->IsEmpty()
                              ? MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value()
                              : Variant(Null);
    MainTable->Close();
    MainTable->Open();
    if (!chave.IsNull()) MainTable->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), chave, {});
}

int TF_DigitacaoPedido::contaPedidosMarcados() const
{
    int n = 0;
    if (!MainTable->Active()) return 0;
    // The count moves the list's cursor, so the current row is kept here and restored after the
    // loop. Rows hidden by the grid's own filter are counted too, unlike in printing.
    const int linha = MainTable->RecNo();
    for (MainTable->First(); !MainTable->Eof(); MainTable->Next())
        if (TextoCampo(*MainTable, QStringLiteral("SELECIONA")) == QStringLiteral("1")) ++n;
    MainTable->RecNo(linha);
    return n;
}

void TF_DigitacaoPedido::habilitaFiltrosPeriodo(bool habilita)
{
    // The controls that a search by number leaves out of account. The production boxes are not
    // among them, since they still filter such a search.
    std::vector<TControl*> controles{lbPeriodo, ComboTipoData, ComboPeriodo, Data, DataFinal, lblA,
                                     cb_somente_aguardando_liberacao, gbSituacoes, cbSituacoes};
    for (TcxCheckBox* c : CaixasSituacao()) controles.push_back(c);
    for (TControl* c : controles) c->Enabled(habilita);
}

void TF_DigitacaoPedido::ComboCampoCloseUp(TObject*)
{
    // The old value and the names beside it belong to the previous field, so they are cleared when
    // the field changes.
    Word_Search->Caption(QString());
    for (TLabel* l : {lbCliente, lbEquipeVendas, lbRegiaoVenda}) l->Caption(QString());
    ComboOperador->ItemIndex(ComboOperador->Items().IndexOf(QStringLiteral("=")));
    const int campo = ComboCampo->ItemIndex();
    btnPesquisaCampo->Visible(campo == 3 || campo == 5 || campo == 6);   // customer, team, region
    // The value is now empty, so no search by number is pending and the period applies again.
    habilitaFiltrosPeriodo(true);
    pedido::Foca(Word_Search);
}

void TF_DigitacaoPedido::ComboPeriodoChange(TObject*)
{
    const bool personalizado = ComboPeriodo->Caption() == QStringLiteral("Periodo Personalizado");
    pnData->Visible(personalizado);
    if (personalizado) pedido::Foca(Data);
}

void TF_DigitacaoPedido::Word_SearchChange(TObject*)
{
    const int campo = ComboCampo->ItemIndex();
    // "123" in field 0 or 2 turns the period controls off; blanks alone leave them on, as the
    // search trims the value the same way.
    habilitaFiltrosPeriodo(!((campo == 0 || campo == 2) && !Word_Search->Caption().trimmed().isEmpty()));
}

void TF_DigitacaoPedido::cbSituacoesClick(TObject*)
{
    for (TcxCheckBox* c : CaixasSituacao()) c->Checked(cbSituacoes->Checked());
}

void TF_DigitacaoPedido::verificaTodasSituacoes()
{
    // Set without a click: the master box's own handler does not run.
    bool todas = true;
    for (TcxCheckBox* c : CaixasSituacao()) todas = todas && c->Checked();
    cbSituacoes->Checked(todas);
}

void TF_DigitacaoPedido::ckbProducaoSobEncomendaClick(TObject*)
{
    for (TcxCheckBox* c : CaixasProducao()) c->Checked(ckbProducaoSobEncomenda->Checked());
}

// Keeps at least one production box checked. Clearing the last one, Estoque at index 3, gives (3 +
// 1) % 4 = 0 and checks Planejamento.
void TF_DigitacaoPedido::verificaTodasProducaoEncomenda(TcxCheckBox* clicado)
{
    const auto caixas = CaixasProducao();
    for (TcxCheckBox* c : caixas)
        if (c->Checked()) return;
    // None left: the next box round the cycle is checked again.
    for (size_t i = 0; i < caixas.size(); ++i)
        if (caixas[i] == clicado) caixas[(i + 1) % caixas.size()]->Checked(true);
}
