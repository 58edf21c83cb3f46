// The payable-title detail: its statements, creation and destruction, saving and "Novo",
// the tab change, the checks made on closing and the rights of the cost distribution.
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_GerarParcelasContasPagar.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Tela.h"
#include "shell/routines/U_NORVA_Consulta.h"

TFormSlot<TF_Titulo_Pagar_Detalhe> F_Titulo_Pagar_Detalhe;

namespace {
// The included file has to consist of string literals, which the compiler joins into this one
// constant; the semicolon stands on its own line because an include directive takes up a whole
// line. The constructor decodes the text as UTF-8.
const char* const kDescricaoTituloPagarDetalhe =
#include "finance/payables/U_Titulo_Pagar_Detalhe.dfm.inc"
    ;

// The captions of the origin choice, by letter.
QString LegendaOrigem(const QString& letra)
{
    // The order of this table does not affect the screen: FormCreate asks for captions in the
    // order that OrigensTituloPagar gives the letters.
    static const std::pair<const char*, const char*> legendas[] = {
        {"M", "Notas de Entradas"}, {"T", "Contratos"}, {"A", "Adiantamento"}, {"D", "Outras Despesas"},
        {"P", "Previsões"},         {"C", "Acadêmico"}, {"O", "Conversão"},    {"L", "Folha Pagamento"}};
    // The captions are decoded as UTF-8 because some of them have accents; the letters are plain
    // ASCII.
    for (const auto& [l, legenda] : legendas)
        if (letra == QLatin1String(l)) return QString::fromUtf8(legenda);
    // A letter without an entry shows as itself, so a new origin stays selectable and visible
    // until it is given a caption.
    return letra;
}

// The screen's queries: member, name, statement.
struct TConsultaDetalhe {
    // A pointer to member names the query without needing a screen, so one static table serves any
    // instance; it is resolved with this->* where it is used.
    TQuery TF_Titulo_Pagar_Detalhe::*consulta;
    const char* nome;
    const char* sql;
};
// Adding a row here is enough for a query to get its name and statement in CriaConsultas and to be
// listed by Consultas. The two conversion lists differ on purpose: the origin side shows the
// amount of the conversion item, the destination side the title's own amount. The destination side
// also groups its rows, so a title that appears in several items of one conversion is listed once.
// In Q_Aux the DECODE has no default, so a type other than J or F gives a null mask.
const TConsultaDetalhe kConsultas[] = {
    {&TF_Titulo_Pagar_Detalhe::Q_Cotacao, "Q_Cotacao",
     "SELECT /*PRG #4044*/ DECODE(:ORIGEM, 'T', :VALOR, NORVA_FIN.VALOR_INDICE(:CODIGO_INDICE,:HOJE)) VALOR_CAMBIO,\n"
     "       NORVA_FIN.VALOR_INDICE(:CODIGO_INDICE,:HOJE) COTACAO_HOJE\n  FROM DUAL"},
    {&TF_Titulo_Pagar_Detalhe::Q_ConversaoOrigem, "Q_ConversaoOrigem",
     "SELECT /*PRG #4044*/ T.SEQUENCIAL_TITULO_PAGAR CHAVE, F.RAZAO_SOCIAL FORNECEDOR, T.DATA_EMISSAO EMISSAO,\n"
     "       T.DATA_VENCIMENTO VENCIMENTO, I.VALOR, T.CODIGO_EMPRESA_LOCAL LOCAL, T.CODIGO_EMPRESA EMPRESA, T.NUMERO_TITULO,\n"
     "       C.SEQUENCIAL_CONVERSAO CONVERSAO, C.DATA, E.CODIGO_ESPECIE ESP\n"
     "  FROM NORVA_FIN.ITEM_CONVERSAO_PAGAR I, NORVA_FIN.CONVERSAO_TITULO_PAGAR C, NORVA_FIN.TITULO_PAGAR T,\n"
     "       NORVA_FIN.ESPECIE_TITULO E, NORVA_MAT.FORNECEDOR F\n"
     " WHERE I.SEQUENCIAL_CONVERSAO = C.SEQUENCIAL_CONVERSAO AND T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_ORIGEM\n"
     "   AND C.CODIGO_EMPRESA = T.CODIGO_EMPRESA AND E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
     "   AND F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR AND C.SEQUENCIAL_CONVERSAO = :SEQUENCIAL_CONVERSAO\n"
     " ORDER BY T.SEQUENCIAL_TITULO_PAGAR"},
    {&TF_Titulo_Pagar_Detalhe::Q_ConversaoDestino, "Q_ConversaoDestino",
     "SELECT /*PRG #4044*/ T.SEQUENCIAL_TITULO_PAGAR CHAVE, F.RAZAO_SOCIAL FORNECEDOR, T.DATA_EMISSAO EMISSAO,\n"
     "       T.DATA_VENCIMENTO VENCIMENTO, T.VALOR, T.CODIGO_EMPRESA_LOCAL LOCAL, T.CODIGO_EMPRESA EMPRESA, T.NUMERO_TITULO,\n"
     "       C.SEQUENCIAL_CONVERSAO CONVERSAO, C.DATA, E.CODIGO_ESPECIE ESP\n"
     "  FROM NORVA_FIN.ITEM_CONVERSAO_PAGAR I, NORVA_FIN.CONVERSAO_TITULO_PAGAR C, NORVA_FIN.TITULO_PAGAR T,\n"
     "       NORVA_FIN.ESPECIE_TITULO E, NORVA_MAT.FORNECEDOR F\n"
     " WHERE I.SEQUENCIAL_CONVERSAO = C.SEQUENCIAL_CONVERSAO AND T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_DESTINO\n"
     "   AND C.CODIGO_EMPRESA = T.CODIGO_EMPRESA AND E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
     "   AND F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR AND C.SEQUENCIAL_CONVERSAO = :SEQUENCIAL_CONVERSAO\n"
     " GROUP BY T.SEQUENCIAL_TITULO_PAGAR, F.RAZAO_SOCIAL, T.DATA_EMISSAO, T.DATA_VENCIMENTO, T.VALOR, T.CODIGO_EMPRESA_LOCAL,\n"
     "          T.CODIGO_EMPRESA, T.NUMERO_TITULO, C.SEQUENCIAL_CONVERSAO, C.DATA, E.CODIGO_ESPECIE\n"
     " ORDER BY T.SEQUENCIAL_TITULO_PAGAR"},
    {&TF_Titulo_Pagar_Detalhe::Q_Conversao, "Q_Conversao",
     "SELECT /*PRG #4044*/ I.SEQUENCIAL_CONVERSAO FROM NORVA_FIN.ITEM_CONVERSAO_PAGAR I\n"
     " WHERE I.SEQUENCIAL_TITULO_DESTINO = :SEQUENCIAL_TITULO_PAGAR"},
    {&TF_Titulo_Pagar_Detalhe::Q_ValorAtualizado, "Q_ValorAtualizado",
     "select /* PRG #4044 */ NORVA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, TRUNC(SYSDATE) ) valor_atualizado "
     "from norva_fin.titulo_pagar t where t.sequencial_titulo_pagar = :sequencial_titulo_pagar"},
    {&TF_Titulo_Pagar_Detalhe::Q_Aux, "Q_Aux",
     "SELECT DECODE(:TIPO_ENTIDADE, 'J', C.MASCARA_CNPJ, 'F', C.MASCARA_CPF) MASCARA FROM NORVA.CONFIG_NORVA C"},
};
} // namespace

// The detail works on the browser's own title query, so both screens share one current record and
// one update cache. The browser is held by reference and must therefore outlive the detail.
TF_Titulo_Pagar_Detalhe::TF_Titulo_Pagar_Detalhe(TF_Titulo_Pagar& browser) : TF_DetailGrid2(&browser), browser_(browser)
{
    // Runs before the form is built, so the data sources handed to the builder already have their
    // datasets.
    CriaConsultas();
    // The list connects the data source names used in the form description to real objects.
    // DS_TituloPagar is the browser's; the others are members of this screen. Each BIND_MEMBER
    // ties a control of the description to the member of the same name, so a control that the code
    // uses needs an entry in this chain.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoTituloPagarDetalhe), QStringLiteral("finance/payables/U_Titulo_Pagar_Detalhe.dfm"),
                 {{QStringLiteral("DS_TituloPagar"), &browser.DS_TituloPagar},
                  {QStringLiteral("DS_Custo"), &DS_Custo},
                  {QStringLiteral("DS_Modalidade"), &DS_Modalidade},
                  {QStringLiteral("DS_Ocorrencia"), &DS_Ocorrencia},
                  {QStringLiteral("DS_Anexos"), &DS_Anexos},
                  {QStringLiteral("DS_Baixa"), &DS_Baixa},
                  {QStringLiteral("DS_NotaEntrada"), &DS_NotaEntrada},
                  {QStringLiteral("DS_ConversaoOrigem"), &DS_ConversaoOrigem},
                  {QStringLiteral("DS_ConversaoDestino"), &DS_ConversaoDestino},
                  {QStringLiteral("DS_Total"), &DS_Total},
                  {QStringLiteral("DS_TitulosAdiantamento"), &DS_TitulosAdiantamento},
                  {QStringLiteral("DS_HistoricoCancelamentoPagFor"), &DS_HistoricoCancelamentoPagFor},
                  {QStringLiteral("DS_HistoricoCancelamento"), &DS_HistoricoCancelamento},
                  {QStringLiteral("DS_HistoricoAprovacao"), &DS_HistoricoAprovacao},
                  {QStringLiteral("DS_TipoBaixa"), &DS_TipoBaixa}})
        .BIND_MEMBER(Panel1)
        .BIND_MEMBER(ToolButton1)
        .BIND_MEMBER(b_parcela)
        .BIND_MEMBER(DBEdit5)
        .BIND_MEMBER(DBEdit20)
        .BIND_MEMBER(b_Empresa)
        .BIND_MEMBER(DBEdit13)
        .BIND_MEMBER(B_Local)
        .BIND_MEMBER(DBEdit15)
        .BIND_MEMBER(B_Especie)
        .BIND_MEMBER(DBEdit1)
        .BIND_MEMBER(DBEdit2)
        .BIND_MEMBER(b_Fornecedor)
        .BIND_MEMBER(Label_Contrato)
        .BIND_MEMBER(DBEdit18)
        .BIND_MEMBER(B_Contrato)
        .BIND_MEMBER(Label_Documento)
        .BIND_MEMBER(dbdtDocumento)
        .BIND_MEMBER(b_Matricula)
        .BIND_MEMBER(Label45)
        .BIND_MEMBER(DBEdit_CotacaoDia)
        .BIND_MEMBER(Label32)
        .BIND_MEMBER(RG_Origem)
        .BIND_MEMBER(PageControl1)
        .BIND_MEMBER(TabSheet1)
        .BIND_MEMBER(TabSheet2)
        .BIND_MEMBER(tbFavorecido)
        .BIND_MEMBER(TabSheet4)
        .BIND_MEMBER(TabSheet3)
        .BIND_MEMBER(TabSheet5)
        .BIND_MEMBER(tabAnexos)
        .BIND_MEMBER(TabSheet6)
        .BIND_MEMBER(TabSheet7)
        .BIND_MEMBER(tbs_Conversao)
        .BIND_MEMBER(tabTitulosAdiantamento)
        .BIND_MEMBER(tbHistoricoCancelamentoBaixa)
        .BIND_MEMBER(tbsHistoricoAprovacao)
        .BIND_MEMBER(Label6)
        .BIND_MEMBER(DBDateEdit1)
        .BIND_MEMBER(DBDateEdit2)
        .BIND_MEMBER(DBDateEdit3)
        .BIND_MEMBER(DBDateEdit4)
        .BIND_MEMBER(DBEdit7)
        .BIND_MEMBER(AdrockDBCalcEdit4)
        .BIND_MEMBER(DBComboBox1)
        .BIND_MEMBER(DBEdit16)
        .BIND_MEMBER(DBEdit14)
        .BIND_MEMBER(DBEdit11)
        .BIND_MEMBER(DBEdit4)
        .BIND_MEMBER(b_indice)
        .BIND_MEMBER(DBEdit8)
        .BIND_MEMBER(dbMultaPerc)
        .BIND_MEMBER(DBEdit9)
        .BIND_MEMBER(dbMoraPerc)
        .BIND_MEMBER(DBEdit12)
        .BIND_MEMBER(dbEdtTaxaBoleto)
        .BIND_MEMBER(DBEdit10)
        .BIND_MEMBER(b_Banco)
        .BIND_MEMBER(pnlFechamentoCambio)
        .BIND_MEMBER(DBEdit3)
        .BIND_MEMBER(pgcObservacao)
        .BIND_MEMBER(edmObservacao)
        .BIND_MEMBER(edmObservacaoPagEletronico)
        .BIND_MEMBER(pnlOrdemVenda)
        .BIND_MEMBER(edtOrdemExp)
        .BIND_MEMBER(btnOrdemVenda)
        .BIND_MEMBER(lblOrdemVenda)
        .BIND_MEMBER(Panel12)
        .BIND_MEMBER(Edit2)
        .BIND_MEMBER(SpeedButton4)
        .BIND_MEMBER(SpeedButton5)
        .BIND_MEMBER(Label44)
        .BIND_MEMBER(DBGrid2)
        .BIND_MEMBER(b_adiciona)
        .BIND_MEMBER(b_modifica)
        .BIND_MEMBER(b_exclui)
        .BIND_MEMBER(edtFavorecido)
        .BIND_MEMBER(btnFavorecido)
        .BIND_MEMBER(lblCNPJ)
        .BIND_MEMBER(DBEdit_CGCFavorecido)
        .BIND_MEMBER(DBGrid3)
        .BIND_MEMBER(SpeedButton1)
        .BIND_MEMBER(SpeedButton2)
        .BIND_MEMBER(SpeedButton3)
        .BIND_MEMBER(DBGrid1)
        .BIND_MEMBER(b_imprimir)
        .BIND_MEMBER(DBGrid4)
        .BIND_MEMBER(b_adiciona_ocorrencia)
        .BIND_MEMBER(b_exclui_ocorrencia)
        .BIND_MEMBER(cxGridAnexos)
        .BIND_MEMBER(p_Total)
        .BIND_MEMBER(gbTipoBaixa)
        .BIND_MEMBER(gbNotaEntrada)
        .BIND_MEMBER(cxGrid2)
        .BIND_MEMBER(cxGrid1)
        .BIND_MEMBER(SpeedButton6)
        .BIND_MEMBER(dbg_Origem)
        .BIND_MEMBER(dbg_Destino)
        .BIND_MEMBER(pMoedaNacional)
        .BIND_MEMBER(lbMoedaNacional)
        .BIND_MEMBER(LbNacional)
        .BIND_MEMBER(LbEstrangeira1)
        .BIND_MEMBER(pMoedaEstrangeira)
        .BIND_MEMBER(lbMoedaEstrangeira)
        .BIND_MEMBER(PopupMenu3)
        .BIND_MEMBER(mnuAdicionaModalidade)
        .BIND_MEMBER(mnuModificaModalidade)
        .BIND_MEMBER(mnuExcluiModalidade)
        .BIND_MEMBER(PopupMenu4)
        .BIND_MEMBER(PopupMenu5)
        .BIND_MEMBER(PopupMenu6)
        .BIND_MEMBER(mnuAdicionaOcorrencia)
        .BIND_MEMBER(mnuExcluiOcorrencia)
        .BIND_MEMBER(MenuItem6)
        .BIND_MEMBER(Vencimentos1)
        .BIND_MEMBER(L_ValorTitulo)
        .BIND_MEMBER(L_Distribuido)
        .BIND_MEMBER(L_A_Distribuir)
        .BIND_MEMBER(LbEstrangeira2)
        .BIND_MEMBER(Label42)
        .BIND_MEMBER(lbLiquidadoNacional)
        .BIND_MEMBER(lbLiquidado1)
        .BIND_MEMBER(lbLiquidado2)
        .BIND_MEMBER(lbEmAberto)
        .BIND_MEMBER(DBGrid7)
        .BIND_MEMBER(DBGrid6)
        .BIND_MEMBER(grdHistorico)
        .BIND_MEMBER(grdHistoricoAprovacao)
        .BIND_MEMBER(pCotacao)
        .BIND_MEMBER(pLegenda)
        .BIND_MEMBER(B_AdicionaAnexos)
        .BIND_MEMBER(B_ModificaAnexos)
        .BIND_MEMBER(B_ExcluiAnexos)
        .BIND_MEMBER(B_AnexosNotaEntrada);
    Name(QStringLiteral("F_Titulo_Pagar_Detalhe"));
    // The Liga calls must follow the building of the form: LigaEventos reaches straight through
    // the control pointers, which have no control behind them until they are bound.
    LigaEventos();
    LigaRateio();
    LigaModalidades();
    LigaOcorrencias();
    LigaHistorico();
    LigaAnexos();
    // MainTable and FirstTabField are set before DoCreate so that whatever runs during creation
    // finds them. Much of this class goes through MainTable without testing it for null.
    MainTable = &browser.Q_TituloPagar;
    FirstTabField = DBEdit15;
    DoCreate();
}

// The clean-up is called explicitly here, while the members of this class still exist; once the
// body ends they are destroyed, and a base class destructor could no longer reach them.
TF_Titulo_Pagar_Detalhe::~TF_Titulo_Pagar_Detalhe()
{
    BeforeDestruction();
    FormDestroy();
}

void TF_Titulo_Pagar_Detalhe::CriaConsultas()
{
    // Statements are set but nothing is opened here; opening is left to the code that has the
    // parameter values.
    for (const TConsultaDetalhe& c : kConsultas) {
        TQuery& q = this->*c.consulta;
        q.Name(QLatin1String(c.nome));
        q.SQL.Text(QString::fromUtf8(c.sql));
    }
    // Some of these queries have no row in kConsultas and get their statement elsewhere. That is
    // fine at this point, because the data source is merely pointed at the query object.
    const std::pair<TDataSource*, TQuery*> fontes[] = {
        {&DS_Custo, &Q_Custo_Titulo_Pagar}, {&DS_Modalidade, &Q_Titulo_Modalidade}, {&DS_Ocorrencia, &Q_HistoricoOcorrencia},
        {&DS_Anexos, &Q_TituloPagarAnexos}, {&DS_Baixa, &Q_Baixa},                  {&DS_NotaEntrada, &Q_NotaEntrada},
        {&DS_ConversaoOrigem, &Q_ConversaoOrigem}, {&DS_ConversaoDestino, &Q_ConversaoDestino},
        {&DS_Total, &Q_Total}, {&DS_TitulosAdiantamento, &Q_TitulosAdiantamento},
        {&DS_HistoricoCancelamentoPagFor, &Q_HistoricoCancelamentoPagFor}, {&DS_HistoricoCancelamento, &Q_HistoricoCancelamento},
        {&DS_HistoricoAprovacao, &Q_HistoricoAprovacao}, {&DS_TipoBaixa, &Q_TipoBaixa}};
    for (const auto& [fonte, consulta] : fontes) fonte->DataSet(consulta);
}

// Gathers this screen's queries into one list. The pointers refer to members, so they stay valid
// for the life of the detail and must not be deleted by the caller. The browser's title query is
// not among them.
std::vector<TQuery*> TF_Titulo_Pagar_Detalhe::Consultas()
{
    std::vector<TQuery*> v;
    // A query added to the class without a row in kConsultas has to be named in the second list
    // below, or code that goes through this result will miss it.
    for (const TConsultaDetalhe& c : kConsultas) v.push_back(&(this->*c.consulta));
    // The lists and views whose units own their statements.
    for (TQuery* q : {&Q_Custo_Titulo_Pagar, &Q_Total_Custo, &Q_Titulo_Modalidade, &Q_Total_Modalidade, &Q_HistoricoOcorrencia, &Q_TituloPagarAnexos, &Q_Baixa, &Q_ConfigNorva,
                      &Q_Resumo, &Q_NotaEntrada, &Q_Total, &Q_TipoBaixa, &Q_TitulosAdiantamento, &Q_HistoricoCancelamentoPagFor,
                      &Q_HistoricoCancelamento, &Q_HistoricoAprovacao, &Q_Parametros})
        v.push_back(q);
    return v;
}

// Connects the controls and queries to the methods of this class. The lambdas hold a bare this, so
// they must not be called after the detail is gone.
void TF_Titulo_Pagar_Detalhe::LigaEventos()
{
    PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };
    // Two rules are shared: DBEdit3 runs the exit rule of DBEdit7, and DBDateEdit4 that of
    // DBEdit8. A change to either rule therefore affects two fields, and code inside it should not
    // assume which one was left.
    const std::pair<TWinControl*, void (TF_Titulo_Pagar_Detalhe::*)(TObject*)> saidas[] = {
        {DBEdit20, &TF_Titulo_Pagar_Detalhe::DBEdit20Exit},       {DBEdit13, &TF_Titulo_Pagar_Detalhe::DBEdit13Exit},
        {DBEdit15, &TF_Titulo_Pagar_Detalhe::DBEdit15Exit},       {DBEdit1, &TF_Titulo_Pagar_Detalhe::DBEdit1Exit},
        {DBEdit2, &TF_Titulo_Pagar_Detalhe::DBEdit2Exit},         {DBEdit10, &TF_Titulo_Pagar_Detalhe::DBEdit10Exit},
        {DBEdit4, &TF_Titulo_Pagar_Detalhe::DBEdit4Exit},         {DBDateEdit2, &TF_Titulo_Pagar_Detalhe::DBDateEdit2Exit},
        {DBDateEdit3, &TF_Titulo_Pagar_Detalhe::DBDateEdit3Exit}, {DBEdit7, &TF_Titulo_Pagar_Detalhe::DBEdit7Exit},
        {DBEdit3, &TF_Titulo_Pagar_Detalhe::DBEdit7Exit},         {dbMultaPerc, &TF_Titulo_Pagar_Detalhe::dbMultaPercExit},
        {dbMoraPerc, &TF_Titulo_Pagar_Detalhe::dbMoraPercExit},   {DBEdit8, &TF_Titulo_Pagar_Detalhe::DBEdit8Exit},
        {DBDateEdit4, &TF_Titulo_Pagar_Detalhe::DBEdit8Exit},     {DBEdit9, &TF_Titulo_Pagar_Detalhe::DBEdit9Exit},
        {DBEdit12, &TF_Titulo_Pagar_Detalhe::DBEdit12Exit},       {DBEdit16, &TF_Titulo_Pagar_Detalhe::DBEdit16Exit},
        {AdrockDBCalcEdit4, &TF_Titulo_Pagar_Detalhe::AdrockDBCalcEdit4Exit},
        {DBComboBox1, &TF_Titulo_Pagar_Detalhe::DBComboBox1Exit}, {dbEdtTaxaBoleto, &TF_Titulo_Pagar_Detalhe::dbEdtTaxaBoletoExit},
        {DBEdit18, &TF_Titulo_Pagar_Detalhe::DBEdit18Exit},       {edtFavorecido, &TF_Titulo_Pagar_Detalhe::edtFavorecidoExit},
        {edtOrdemExp, &TF_Titulo_Pagar_Detalhe::edtOrdemExpExit}, {RG_Origem, &TF_Titulo_Pagar_Detalhe::RG_OrigemExit}};
    // The member pointer is copied into the lambda as r, because a lambda cannot portably capture
    // a structured binding by name in C++17, and a reference to the loop's variable would not
    // outlive the loop.
    for (const auto& [controle, regra] : saidas) controle->OnExit = [this, r = regra](TObject* s) { (this->*r)(s); };
    RG_Origem->OnEnter = [this](TObject* s) { RG_OrigemEnter(s); };
    RG_Origem->OnClick = [this](TObject* s) { RG_OrigemClick(s); };
    LigaPesquisas();
    // A list's menu entry presses its button only while the button is enabled.
    const std::pair<TMenuItem*, TSpeedButton*> entradas[] = {
        {mnuAdicionaOcorrencia, b_adiciona_ocorrencia}, {mnuExcluiOcorrencia, b_exclui_ocorrencia}};
    // The button pointer is copied for the same reason as above. Going through Click means the
    // menu and the button run the same handler, whichever one is attached at that moment.
    for (const auto& [entrada, botao] : entradas)
        entrada->OnClick = [b = botao](TObject*) {
            // The state is tested when the entry is chosen, not when it is connected, so later
            // enabling or disabling of the button applies to the menu as well.
            if (b->Enabled()) b->Click();
        };
    MenuItem6->OnClick = [this](TObject* s) { MenuItem6Click(s); };
    Vencimentos1->OnClick = [this](TObject* s) { Vencimentos1Click(s); };
    SpeedButton5->OnClick = [this](TObject* s) { SpeedButton5Click(s); };
    SpeedButton6->OnClick = [this](TObject* s) { SpeedButton6Click(s); };
    Q_Cotacao.BeforeOpen = [this](TDataSet* d) { Q_CotacaoBeforeOpen(d); };
    Q_Cotacao.AfterOpen = [this](TDataSet* d) { Q_CotacaoAfterOpen(d); };
    Q_ConversaoOrigem.AfterOpen = [this](TDataSet* d) { Q_ConversaoOrigemAfterOpen(d); };
    Q_ConversaoDestino.AfterOpen = [this](TDataSet* d) { Q_ConversaoDestinoAfterOpen(d); };
    // Both conversion grids share one drawing routine, despite its name. Default drawing is
    // switched off, which leaves the painting of the cells to that routine; it has to tell the
    // grids apart by its sender where that matters.
    for (TDBGrid* g : {dbg_Origem, dbg_Destino}) {
        g->DefaultDrawing = false;
        g->OnDrawColumnCell = [this](TObject* s, const QRect& r, int c, TColumn* col, TGridDrawState st) {
            dbg_OrigemDrawColumnCell(s, r, c, col, st);
        };
    }
}

// ---- small readers ----------------------------------------------------------------------------

double TF_Titulo_Pagar_Detalhe::Chave() const { return NumeroCampo(*MainTable, QStringLiteral("SEQUENCIAL_TITULO_PAGAR")); }
bool TF_Titulo_Pagar_Detalhe::EmEdicaoTitulo() const { return EmEdicao(MainTable); }
// The purchase invoice detail being open is what counts as this mode. FormClose uses it to skip
// the allocation check.
bool TF_Titulo_Pagar_Detalhe::ModoNotaEntrada() const { return F_Nota_Entrada_Detalhe_Novo != nullptr; }
// The flag lives in the browser, not here. While it is 1, B_GravaClick saves through Gravar and
// closes, and FormClose offers Yes and No without Cancel.
bool TF_Titulo_Pagar_Detalhe::ModoDevolucao() const { return browser_.utiliza_devolucao == 1; }
bool TF_Titulo_Pagar_Detalhe::AlteracoesPendentes() const
{
    // Two kinds of change count: rows already posted to the cache, and edits to the current
    // record. Without cached updates the answer is false whatever the record holds, so FormClose
    // then asks nothing.
    return MainTable->CachedUpdates() && (MainTable->UpdatesPending() || RegistroAlterado(MainTable));
}

void TF_Titulo_Pagar_Detalhe::Foca(TWinControl* controle)
{
    // A null, hidden or disabled control is quietly skipped, so callers need not test before
    // asking for focus.
    if (!controle || !controle->CanFocus()) return;
    TForm* f = controle->ParentForm();
    // While the window is not yet visible the control is recorded as the form's active one instead
    // of being focused directly, so the choice can take effect when the form is shown.
    if (f && f->Widget() && !f->Widget()->isVisible()) f->ActiveControl(controle);
    else controle->SetFocus();
}

Variant TF_Titulo_Pagar_Detalhe::ValorDe(const TDataSet& dados, const char* coluna)
{
    // A closed or empty dataset gives Null instead of an exception. Together with the
    // missing-column case below, this means a caller cannot tell "no row" from "a row with a null
    // value".
    if (!dados.Active() || dados.IsEmpty()) return Variant(Null);
    // FindField returns null for an unknown column, which is why the result is tested before use;
    // a misspelt name therefore shows up as Null and not as an error.
    const TField* f = dados.FindField(QLatin1String(coluna));
    return f ? f->Value() : Variant(Null);
}

int TF_Titulo_Pagar_Detalhe::QuantidadeRateios() const
{
    // Zero can mean a title without allocations or a list that has not been opened; a caller that
    // needs the difference must check Active itself.
    return Q_Custo_Titulo_Pagar.Active() ? Q_Custo_Titulo_Pagar.RecordCount() : 0;
}

// ---- creation and destruction -------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::FormCreate(TObject* Sender)
{
    TF_DetailGrid2::FormCreate(Sender);
    nao_gravou = false;
    // The modality window belongs to the detail; the others to the application (no
    // owner here): all five go with the detail's destruction.
    F_Titulo_Pagar_Detalhe_Custo = new TF_Titulo_Pagar_Detalhe_Custo(nullptr);
    // Passing this as owner ties the window's life to the detail, though FormDestroy still frees
    // it explicitly together with the other four.
    F_Titulo_Pagar_Detalhe_Modalidade = new TF_Titulo_Pagar_Detalhe_Modalidade(this);
    F_GerarParcelasContasPagar = new TF_GerarParcelasContasPagar(nullptr);
    F_Titulo_Pagar_Detalhe_Ocorrencia = new TF_Titulo_Pagar_Detalhe_Ocorrencia(nullptr);
    F_Titulo_Pagar_Detalhe_Anexos = new TF_Titulo_Pagar_Detalhe_Anexos(nullptr);
    // The setting is compared as text, so any value other than "1", including an unset one, counts
    // as off.
    const bool academico = LeConfiguracao(QStringLiteral("utiliza_academico")).ToString() == QLatin1String("1");
    const QStringList origens = OrigensTituloPagar(academico);
    QStringList legendas;
    for (const QString& o : origens) legendas << LegendaOrigem(o);
    // Captions and values come from the same list in the same order, which is what makes the
    // choice at a given position store the right letter. Filtering or sorting one list without the
    // other would save wrong origins.
    RG_Origem->Items().Assign(legendas);
    RG_Origem->Values().Assign(origens);
    // Position 2 is the third entry of the list from OrigensTituloPagar. If that list is
    // reordered, this line enables or disables a different choice.
    RG_Origem->ItemEnabled(2, AdiantamentoFornecedorDetalhe);
}

// Opened attachment files are removed first, then the five windows made in FormCreate are freed.
// FreeAndNil also clears the global pointers, so a later test against null does not meet a window
// that no longer exists.
void TF_Titulo_Pagar_Detalhe::FormDestroy()
{
    AnexosTituloPagar::RemoveAbertos();
    FreeAndNil(F_Titulo_Pagar_Detalhe_Custo);
    FreeAndNil(F_Titulo_Pagar_Detalhe_Modalidade);
    FreeAndNil(F_GerarParcelasContasPagar);
    FreeAndNil(F_Titulo_Pagar_Detalhe_Ocorrencia);
    FreeAndNil(F_Titulo_Pagar_Detalhe_Anexos);
}

// ---- saving and "Novo" ---------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::Gravar(TQuery& titulo)
{
    // Inside a caller's transaction the commit is the caller's.
    TOwnTransaction tx(titulo.Database());
    // The order matters: post the record to the cache, send the cache to the database, commit, and
    // then clear the cache. Since CommitUpdates follows the commit, a rejected update leaves the
    // user's changes in the cache for another attempt.
    try {
        if (EmEdicao(&titulo)) titulo.Post();
        titulo.ApplyUpdates();
        tx.Commit();
        titulo.CommitUpdates();
        // The title goes back into edit mode, so the screen stays usable for typing after a save.
        titulo.Edit();
    } catch (...) {
        // The record is also put back into edit mode after a failure, and the exception is passed
        // on so that the caller knows the save did not happen.
        tx.Rollback();
        if (!EmEdicao(&titulo)) titulo.Edit();
        throw;
    }
}

void TF_Titulo_Pagar_Detalhe::B_GravaClick(TObject* Sender)
{
    // Both required fields are tested before the dataset's state is touched.
    if (TextoCampo(*MainTable, QStringLiteral("NUMERO_TITULO")).isEmpty())
        Recusa(QStringLiteral("Numero do Titulo Precisa Ser Preenchido !"), mtError);
    if (TextoCampo(*MainTable, QStringLiteral("CODIGO_ESPECIE")).isEmpty())
        Recusa(QStringLiteral("Espécie de Título não permitida para o usuário! Por favor, verifique!"), mtError);
    // The title may be in browse state here, for example after an earlier post, so it is put into
    // edit mode before either way of saving.
    if (!EmEdicaoTitulo()) MainTable->Edit();
    if (ModoDevolucao()) {
        // Gravar runs before Close because Close leads to FormClose, which would otherwise find
        // the same changes pending and ask about them. If Gravar throws, Close is not reached and
        // the screen stays open.
        Gravar(*MainTable);
        Close();
        return;
    }
    TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Titulo_Pagar_Detalhe::B_NovoClick(TObject* Sender)
{
    // The current title is finished off before a new one starts: its allocation is generated, then
    // checked. The check comes second so that it sees the generated rows, and both must come
    // before the inherited step, which moves away from this title.
    GeraCustoTituloPagar();
    Verifica_Rateio();
    if (!EmEdicaoTitulo()) MainTable->Edit();
    TF_DetailGrid2::B_NovoClick(Sender);
    // The fields below may still be disabled from the title shown before, so they are opened again
    // for the new one. This follows the inherited step so that the new record is already current.
    b_parcela->Enabled(true);
    // Focus goes to the origin choice on condition that the button is still enabled after the
    // inherited step has run.
    if (B_Novo->Enabled()) Foca(RG_Origem);
    LiberaCampo(*DBEdit20, 1);
    DBEdit20->Color(clWhite);
    b_Empresa->Enabled(true);
    // The list type is spelt out because the controls are of different classes, and the compiler
    // cannot deduce a common pointer type from them.
    for (TControl* c : std::initializer_list<TControl*>{AdrockDBCalcEdit4, DBDateEdit4, edmObservacao, edmObservacaoPagEletronico})
        c->Enabled(true);
}

// ---- tab change ------------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::PageControl1Change(TObject*)
{
    // Some tabs are prepared at the moment they are shown. The page is read once, and all later
    // tests use that value, even if one of the calls below were to switch pages.
    TTabSheet* aba = PageControl1->ActivePage();
    if (aba == TabSheet4) {
        // Closing first forces a fresh read each time the tab is shown, so modality rows changed
        // elsewhere appear.
        Q_Titulo_Modalidade.Close();
        Q_Titulo_Modalidade.Open();
    } else if (aba == TabSheet2) {
        GeraCustoTituloPagar();
    }
    // Runs for every tab, between the two groups of tests, so its effect does not depend on which
    // page was chosen.
    desabilita_origem_avulso();
    if (aba == TabSheet3) {
        MostraMoedaEstrangeira();
        // The edit test has to come first, because a field can be assigned only while its dataset
        // is being edited or inserted. With nothing left open, today's rate is set to 0.
        if (EmEdicaoTitulo() && NumeroCampo(*MainTable, QStringLiteral("VALOR_ABERTO")) == 0)
            MainTable->FieldByName(QStringLiteral("COTACAO_HOJE")).AsFloat(0);
    }
    if (aba == tbFavorecido) {
        const QString tipo = TextoCampo(*MainTable, QStringLiteral("TIPO_PESSOA_FAVORECIDO_CCE"));
        // Anything other than J, an empty type included, is labelled CPF.
        lblCNPJ->Caption(tipo == QLatin1String("J") ? QStringLiteral("CNPJ") : QStringLiteral("CPF"));
        // The mask is read again for the current type before it is applied. For a type other than
        // J or F the query gives null, so the field gets no CNPJ or CPF mask.
        ReabreConsulta(Q_Aux, {{"TIPO_ENTIDADE", Variant(tipo)}});
        DBEdit_CGCFavorecido->EditMask(TextoCampo(Q_Aux, QStringLiteral("MASCARA")));
    }
}

// ---- closing -----------------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::FormClose(TObject*, TCloseAction& Action)
{
    // 1-2. The question to save.
    if (ModoDevolucao()) {
        // Yes posts the title and applies its update on the connection as it stands: no
        // transaction of this screen's own, and the cache is left as the apply leaves it.
        if (AlteracoesPendentes() &&
            MessageDlg(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mtConfirmation, mbYesNo) == mrYes) {
            // A failure here keeps the screen open through caNone and is shown to the user instead
            // of leaving the close event as an exception. The same pattern is used for the normal
            // save below.
            try {
                if (EmEdicaoTitulo()) MainTable->Post();
                MainTable->ApplyUpdates();
            } catch (...) {
                Action = caNone;
                Application->HandleException(std::current_exception());
                return;
            }
        }
    } else if (!NO_Update && AlteracoesPendentes()) {
        // Outside return mode there are three answers: Yes saves, No discards, and Cancel leaves
        // the screen open with the changes untouched.
        const int r = MessageDlg(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mtConfirmation, mbYesNoCancel);
        if (r == mrCancel) {
            Action = caNone;
            return;
        }
        if (r == mrYes) {
            try {
                Grava();
            } catch (...) {
                Action = caNone;
                Application->HandleException(std::current_exception());
                return;
            }
        } else {
            // Declining discards the changes, and nao_gravou records that the user chose not to
            // save.
            Cancela();
            nao_gravou = true;
        }
    }
    // A stored title checks its allocation and repeats the browser's search after instalments.
    if (AtivaOuDesativa) {
        // The allocation check is skipped while the purchase invoice detail is open.
        if (!ModoNotaEntrada()) Verifica_Rateio();
        if (gerou_parcela == 1) RepeteBuscaBrowser();
        // The save question has been answered and carried out by now, so a refusal here does not
        // undo a save; it simply keeps the screen open on the due date.
        if (!VerificaPrazoMinimo()) {
            Action = caNone;
            return;
        }
    }
    // 4-6. The files opened from this title go with it.
    AnexosTituloPagar::RemoveAbertos();
    // Placed after the last point where closing can be refused; earlier, a screen that stays open
    // would have its locked fields enabled again.
    RestauraControles();
    // A save through Gravar leaves the title in edit mode, and the browser shares this dataset, so
    // edit mode is ended before control returns to it.
    if (EmEdicaoTitulo()) MainTable->Cancel();
}

void TF_Titulo_Pagar_Detalhe::RepeteBuscaBrowser()
{
    // Resets the browser's filters and then searches by the number held in numero, so the
    // instalments just generated can appear. Filters the user had set are lost.
    TF_Titulo_Pagar& b = browser_;
    b.Q_TituloPagar.Close();
    b.Q_TituloPagar.ParamByName(QStringLiteral("chave")).AsFloat(0);
    b.Combo_Empresa->KeyValue(Variant(0.0));
    b.CheckBox1->Checked(true);
    b.CheckBox2->Checked(false);
    b.CheckBox3->Checked(false);
    b.ComboBox1->ItemIndex(0);
    b.ComboBox2->ItemIndex(0);
    b.Word_Search->Text(numero);
    // The search runs through the button, so the browser's own handler does the work; the fields
    // above must be filled in before this.
    b.B_Pesquisa->Click();
}

// The term from issue to due date against the minimum of the local company, or of the
// title's commitments while changes are pending; a title a conversion produced is exempt.
bool TF_Titulo_Pagar_Detalhe::VerificaPrazoMinimo()
{
    // Both queries are local and close by themselves, so checking the term does not disturb any
    // list on the screen.
    TQuery& t = *MainTable;
    TQuery p(kDataBase);
    p.SQL.Text(QStringLiteral("select /*PRG #4044*/ dias_vencimento_futuro_pagar, dias_minimo_vencimento, (trunc(:data_vencimento) - "
                              "trunc(:data_emissao)) dias from norva_fin.parametros where codigo_empresa = :empresa"));
    // The dates come from the current record, not from the stored row, so an unsaved due date is
    // what gets tested. The subtraction is done by the database on whole days: issued on 1 March
    // and due on 6 March gives 5.
    ReabreConsulta(p, {{"data_vencimento", t.FieldByName(QStringLiteral("data_vencimento")).Value()},
                       {"data_emissao", t.FieldByName(QStringLiteral("data_emissao")).Value()},
                       {"empresa", t.FieldByName(QStringLiteral("codigo_empresa_local")).Value()}});
    double minimo = NumeroCampo(p, QStringLiteral("dias_minimo_vencimento"));
    const double dias = NumeroCampo(p, QStringLiteral("dias"));
    // The commitments are read through the stored allocation rows of this title, joined to the
    // parameters of its company.
    if (AlteracoesPendentes()) {
        TQuery e(kDataBase);
        e.SQL.Text(QStringLiteral(
            "select /*PRG #4044*/ nvl(min(e.dias_minimo_vencimento),-1) dias_minimo_vencimento from norva_fin.custo_titulo_pagar c, "
            "norva_fin.parametros_empenho e, norva_fin.parametros p, norva_fin.titulo_pagar t where t.sequencial_titulo_pagar = "
            ":sequencial and t.sequencial_titulo_pagar = c.sequencial_titulo_pagar and p.codigo_empresa = t.codigo_empresa and "
            "p.id_parametro = e.id_parametro and c.codigo_empenho = e.codigo_empenho"));
        ReabreConsulta(e, {{"sequencial", Variant(Chave())}});
        // MIN always returns a row, so NVL turns "no commitment" into -1 and the test for 0 or
        // more tells the cases apart. A commitment minimum of 0 replaces the company's and so
        // switches the check off.
        const double doEmpenho = NumeroCampo(e, QStringLiteral("dias_minimo_vencimento"));
        if (!e.IsEmpty() && doEmpenho >= 0) minimo = doEmpenho;
    }
    // With a minimum of 10 days, a term of 5 goes on to the exemption test, while a term of
    // exactly 10 is accepted. A minimum of 0 or less means no limit.
    if (!(minimo > 0 && dias < minimo)) return true;
    ReabreConsulta(Q_Conversao, {{"SEQUENCIAL_TITULO_PAGAR", Variant(Chave())}});
    if (!Q_Conversao.IsEmpty() || RegistroAlterado(MainTable)) return true;
    MessageDlg(QStringLiteral("O prazo de vencimento deve ser maior que ") + QString::number(static_cast<int>(minimo)) +
                   QStringLiteral(" dias!"),
               mtInformation, mbOK);
    // The page is brought forward before the focus is moved, since Foca does nothing for a control
    // that cannot take focus.
    PageControl1->ActivePage(TabSheet1);
    Foca(DBDateEdit2);
    return false;
}

std::vector<TControl*> TF_Titulo_Pagar_Detalhe::ControlesDeDados() const
{
    // RestauraControles enables each control named here when the screen closes. A data field or
    // search button that some rule disables must be in this list, or it may stay disabled for the
    // next title.
    return {DBEdit1,     DBEdit2,     DBEdit13,      DBEdit15,   DBEdit18,     DBEdit20,   DBEdit4,          DBEdit7,
            dbMultaPerc, dbMoraPerc,  DBEdit12,      DBEdit8,    DBEdit9,      DBEdit14,   DBEdit11,         DBEdit16,
            DBEdit10,    dbEdtTaxaBoleto, dbdtDocumento, B_Local, b_Empresa,  B_Especie,  b_Fornecedor,     B_Contrato,
            b_Matricula, b_indice,    b_Banco,       DBDateEdit2, DBDateEdit3, DBDateEdit4, edmObservacao, edmObservacaoPagEletronico,
            DBComboBox1, AdrockDBCalcEdit4, RG_Origem};
}

void TF_Titulo_Pagar_Detalhe::RestauraControles()
{
    // The lock of a closed purchase invoice made the fields read-only and the commands
    // disabled; undone here, so that it does not pass to the next title shown.
    if (travouNotaFechada_) {
        // Both containers are opened as a whole, and the flag is then cleared so that a title that
        // was not locked skips this step.
        HabilitaControles(*Panel1, true);
        HabilitaControles(*PageControl1, true);
        travouNotaFechada_ = false;
    }
    // These captions can be changed while a title is shown, so they return to their default
    // wording along with the controls.
    LbNacional->Caption(QStringLiteral("Liquidado"));
    LbEstrangeira1->Caption(QStringLiteral("Liquidado"));
    lbMoedaNacional->Caption(QStringLiteral("Moeda Nacional"));
    for (TControl* c : ControlesDeDados()) c->Enabled(true);
}

// ---- rights of the cost distribution -------------------------------------------------------------

bool TF_Titulo_Pagar_Detalhe::Verifica_Permissao_Distribuicao(int operacao)
{
    // The operation is used directly as an index: 0 adds, 1 changes, 2 deletes. There is no range
    // check, so callers must pass one of these three.
    static const char* const palavras[] = {"adicionar", "alterar", "excluir"};
    const QString w = QLatin1String(palavras[operacao]);
    // The column is named for deleting; it gates adding and changing as well.
    auto exclui = AbreConsulta(QStringLiteral("SELECT /*PRG #4050*/ PERMITE_EXCLUIR_DISTRIB_FIN FROM NORVA_RH.FUNCIONARIO WHERE USERNAME = USER"));
    // The first right applies to every title, whatever its approval state, and is looked up for
    // the connected database user.
    if (NumeroCampo(*exclui, QStringLiteral("PERMITE_EXCLUIR_DISTRIB_FIN")) == 0)
        Recusa(QStringLiteral("Usuário não possui permissão para ") + w + QStringLiteral(" a Distribuição Financeira !"), mtInformation);
    // The second right matters only when payment approval is switched on and the title's state is
    // A or V; otherwise the first check has already settled the question.
    const QString situacao = TextoCampo(*MainTable, QStringLiteral("situacao_aprovacao"));
    if (LeConfiguracao(QStringLiteral("APROVACAO_PAGAMENTO")).ToString() != QLatin1String("1") ||
        (situacao != QLatin1String("A") && situacao != QLatin1String("V")))
        return true;
    // Titles of origin P skip the second right even when their state is A or V.
    if (TextoCampo(*MainTable, QStringLiteral("Origem")) != QLatin1String("P")) {
        auto altera = AbreConsulta(QStringLiteral("SELECT /*PRG #4044*/ ALTERAR_DISTRIBUICAO FROM NORVA_RH.FUNCIONARIO WHERE USERNAME = USER"));
        // A user with no employee row is let through by this check, because the refusal needs a
        // row that holds 0.
        if (!altera->IsEmpty() && NumeroCampo(*altera, QStringLiteral("ALTERAR_DISTRIBUICAO")) == 0)
            Recusa(QStringLiteral("Usuário não possui permissão para ") + w +
                                QStringLiteral(" a Distribuição Financeira de Títulos Aprovados ou Vistados !"),
                            mtInformation);
    }
    // Each return in this method gives true; a refusal is made through Recusa, so callers should
    // not expect false.
    return true;
}
