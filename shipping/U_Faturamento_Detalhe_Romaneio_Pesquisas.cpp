// The look-ups of the load-list editor's transport header: one table of statements,
// each with its dialog, the column it returns, the load-list column it fills and the
// field exit that then runs; F3 in a field presses its look-up button.
#include "shipping/U_Faturamento_Detalhe_Romaneio.h"
#include "shipping/ContextoRomaneio.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "shipping/U_PesquisasTransporte.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace {

// The two dialogs are driven differently: Global is prepared through its own Query and properties
// before Open, while Global5 receives the statement and the column as arguments of Open and can
// take bound values first.
enum class DialogoPesquisaRomaneio { Global, Global5 };

// One row per look-up button. PesquisaCampoDetalheRomaneio reads everything it needs from the row,
// so a new look-up takes a row here, a speed button of the same name on the form and an exit
// handler.
struct PesquisaDetalheRomaneio {
    // Component name of the speed button and also the key of the row. The first match wins, so a
    // name must not occur twice.
    const char* botao;
    DialogoPesquisaRomaneio dialogo;
    // Null when the statement comes from the shared transport look-ups; SqlPesquisaDetalheRomaneio
    // then picks it by button name.
    const char* sql;
    // Counted from 1 in the order of the SELECT list: the carrier statement returns the name and
    // then the code, so 2 yields the code. Reordering a statement's columns means changing this
    // number too.
    int colunaResultado;
    const char* campo;
    // Runs after a choice has been stored, so a picked value goes through the same handler as
    // leaving the field.
    void (TF_Faturamento_Detalhe_Romaneio::*saida)(TObject*);
    // The CT-e order field is cleared when the dialog returns nothing.
    bool limpaSemEscolha;
};

// Statements whose criteria the dialog's word search narrows; the list's own values
// (company, carrier entity, the weighing window) travel bound.
const PesquisaDetalheRomaneio kPesquisasDetalheRomaneio[] = {
    {"b_transportadora", DialogoPesquisaRomaneio::Global5,
     "SELECT t.razao_social \"Razão Social\", t.sequencial_transportadora \"Código\", e.cpf_cnpj \"CNPJ/CPF\"\n"
     "  FROM NORVA_VEN.TRANSPORTADORA t\n"
     "  JOIN NORVA_VEN.V_ENTIDADE e ON e.id_entidade = t.id_entidade",
     2, "SEQUENCIAL_TRANSPORTADORA", &TF_Faturamento_Detalhe_Romaneio::DBEdit2Exit, false},
    {"btnPesquisaPedidoCTe", DialogoPesquisaRomaneio::Global5,
     "SELECT cp.id_cte_pedido \"Pedido\", cp.data_emissao \"Data Emissao\", e.nome \"Emitente\",\n"
     "       NORVA_FIS.PKG_CTE_PEDIDO.SALDO_PEDIDO_CTE(cp.id_cte_pedido) \"Saldo Pedido\"\n"
     "  FROM NORVA_FIS.CTE_PEDIDO cp\n"
     "  JOIN NORVA_VEN.V_ENTIDADE e ON e.id_entidade = cp.id_emitente\n"
     " WHERE cp.situacao IN ('P', 'A')\n"
     "   AND cp.codigo_empresa = :CODIGO_EMPRESA\n"
     "   AND cp.id_emitente = (SELECT t.id_entidade FROM NORVA_VEN.TRANSPORTADORA t\n"
     "                          WHERE t.sequencial_transportadora = :SEQUENCIAL_TRANSPORTADORA)\n"
     "   AND NORVA_FIS.PKG_CTE_PEDIDO.SALDO_PEDIDO_CTE(cp.id_cte_pedido) > 0\n"
     " ORDER BY cp.id_cte_pedido",
     1, "ID_CTE_PEDIDO", &TF_Faturamento_Detalhe_Romaneio::edtPedidoCTeExit, true},
    {"b_veiculo", DialogoPesquisaRomaneio::Global5, nullptr, 2, "CODIGO_VEICULO", &TF_Faturamento_Detalhe_Romaneio::DBEdit7Exit, false},
    {"b_motorista", DialogoPesquisaRomaneio::Global, nullptr, 2, "CODIGO_MOTORISTA", &TF_Faturamento_Detalhe_Romaneio::DBEdit8Exit,
     false},
    {"b_entregador", DialogoPesquisaRomaneio::Global, nullptr, 2, "CODIGO_ENTREGADOR", &TF_Faturamento_Detalhe_Romaneio::DBEdit9Exit,
     false},
    {"b_entregador2", DialogoPesquisaRomaneio::Global, nullptr, 2, "CODIGO_ENTREGADOR2",
     &TF_Faturamento_Detalhe_Romaneio::DBE_Entregador2Exit, false},
    {"b_setor_entrega", DialogoPesquisaRomaneio::Global,
     "SELECT s.descricao \"Descrição\", s.codigo_setor_entrega \"Código\"\n"
     "  FROM NORVA_VEN.SETOR_ENTREGA s\n"
     " WHERE s.descricao LIKE :wordsearch\n"
     " ORDER BY s.descricao",
     2, "CODIGO_SETOR_ENTREGA", &TF_Faturamento_Detalhe_Romaneio::DBEdit15Exit, false},
    {"btn_pesagem", DialogoPesquisaRomaneio::Global5,
     "SELECT p.placa \"Placa\", p.uf_placa \"UF\", p.id_pesagem \"Pesagem\", p.data_tara \"Data Pesagem Tara\",\n"
     "       p.observacao \"Observação\"\n"
     "  FROM NORVA_PEC.PESAGEM p\n"
     "  JOIN NORVA_PEC.CATEGORIA_PESAGEM c ON c.id_categoria_pesagem = p.id_categoria_pesagem\n"
     " WHERE p.codigo_empresa = :CODIGO_EMPRESA\n"
     "   AND NVL(p.tara, 0) > 0\n"
     "   AND NVL(p.cancelado, 0) = 0\n"
     "   AND p.data_criacao >= :DATA_INICIAL\n"
     "   AND p.data_criacao < :DATA_FINAL\n"
     " ORDER BY p.id_pesagem DESC",
     3, "ID_PESAGEM", &TF_Faturamento_Detalhe_Romaneio::DBEdit13Exit, false},
    {"B_ProdPredominante", DialogoPesquisaRomaneio::Global5,
     "SELECT p.codigo_produto \"Código\", p.descricao \"Descrição\"\n"
     "  FROM NORVA_VEN.PRODUTO p",
     1, "CODIGO_PRODUTO", &TF_Faturamento_Detalhe_Romaneio::DBEProdPredominanteExit, false},
    {"B_CEPInicial", DialogoPesquisaRomaneio::Global5, "SELECT c.cep \"CEP\", c.logradouro \"Logradouro\"\n  FROM NORVA_FIN.CEP c", 1,
     "CEP_INICIAL", &TF_Faturamento_Detalhe_Romaneio::DBE_CEPInicialExit, false},
    {"B_CEPFinal", DialogoPesquisaRomaneio::Global5, "SELECT c.cep \"CEP\", c.logradouro \"Logradouro\"\n  FROM NORVA_FIN.CEP c", 1,
     "CEP_FINAL", &TF_Faturamento_Detalhe_Romaneio::DBE_CEPFinalExit, false},
};

// Returns a reference into the constant table, which stays valid for the whole run. An unknown
// name raises instead of returning an empty row, so a misspelt key shows at the first press.
const PesquisaDetalheRomaneio& PesquisaDoBotaoDetalheRomaneio(const char* botao)
{
    for (const PesquisaDetalheRomaneio& p : kPesquisasDetalheRomaneio)
        if (qstrcmp(p.botao, botao) == 0) return p;
    throw Exception(QStringLiteral("Pesquisa desconhecida: %1").arg(QString::fromLatin1(botao)));
}

} // namespace

// A row's own text comes first. Of the rows without one, b_veiculo gets the vehicle statement and
// the others, the driver and both deliverers, get the staff statement; a new row with a null
// statement would land on staff too.
QString TF_Faturamento_Detalhe_Romaneio::SqlPesquisaDetalheRomaneio(const char* botao)
{
    const PesquisaDetalheRomaneio& p = PesquisaDoBotaoDetalheRomaneio(botao);
    // The column titles hold accented letters, so the literal has to be decoded as UTF-8.
    if (p.sql) return QString::fromUtf8(p.sql);
    return qstrcmp(botao, "b_veiculo") == 0 ? SqlPesquisaVeiculosTransporte() : SqlPesquisaFuncionariosTransporte();
}

// Connects the form's controls to the table; the buttons must already exist, as they are found by
// name.
void TF_Faturamento_Detalhe_Romaneio::LigaPesquisas()
{
    for (const PesquisaDetalheRomaneio& p : kPesquisasDetalheRomaneio) {
        auto* botao = Find<TSpeedButton>(QString::fromLatin1(p.botao));
        // The handler keeps this pointer to a string literal, which outlives the loop and the
        // method, and looks the row up again at each click.
        const char* nome = p.botao;
        botao->OnClick = [this, nome](TObject*) { PesquisaCampoDetalheRomaneio(nome); };
    }
    // F3 in a field presses its look-up button.
    const std::pair<TDBEdit*, const char*> teclas[] = {
        {DBEdit2, "b_transportadora"}, {edtPedidoCTe, "btnPesquisaPedidoCTe"}, {DBEdit7, "b_veiculo"},
        {DBEdit8, "b_motorista"},      {DBEdit9, "b_entregador"},                {DBE_Entregador2, "b_entregador2"},
        {DBEdit15, "b_setor_entrega"}, {DBEdit13, "btn_pesagem"},
    };
    // Eight of the eleven look-ups are paired with a field here; the predominant product and the
    // two CEP look-ups are not in the list.
    for (const auto& [edit, nome] : teclas) {
        TControl* botao = Find<TSpeedButton>(QString::fromLatin1(nome));
        // The button is found once and captured. The key travels by reference, so the helper is
        // able to change it for the caller.
        edit->OnKeyDown = [botao](TObject*, Word& key, TShiftState) { PressionaBotaoPesquisaF3(key, botao); };
    }
    PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };
}

// Runs one look-up from start to end: finds the row, gets the statement, opens the row's dialog,
// stores the chosen value and then runs the field's exit handler.
void TF_Faturamento_Detalhe_Romaneio::PesquisaCampoDetalheRomaneio(const char* botao)
{
    const PesquisaDetalheRomaneio& p = PesquisaDoBotaoDetalheRomaneio(botao);
    const QString sql = SqlPesquisaDetalheRomaneio(botao);
    Variant escolhido;
    if (p.dialogo == DialogoPesquisaRomaneio::Global) {
        // The dialog is created at the first look-up, owned by Application and then reused, so
        // what one look-up sets on it is still there at the next. That is why the statement,
        // column and search mode are all set again.
        if (!F_PesquisaGlobal) F_PesquisaGlobal = new TF_PesquisaGlobal(Application);
        // The query may still be open with the rows of an earlier look-up, so it is closed before
        // its text is replaced.
        F_PesquisaGlobal->Query->Close();
        F_PesquisaGlobal->Query->SQL.Text(sql);
        F_PesquisaGlobal->ResultField = p.colunaResultado;
        F_PesquisaGlobal->WordSearch = true;
        escolhido = F_PesquisaGlobal->Open();
    } else {
        if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = new TF_PesquisaGlobal5(Application);
        // A value is bound only when the statement names it. The test is case-sensitive, so
        // parameters must be written in capitals in the table. The value is read from the load
        // list at the moment of the click.
        if (sql.contains(QLatin1String(":CODIGO_EMPRESA")))
            F_PesquisaGlobal5->Vincula(QStringLiteral("CODIGO_EMPRESA"), Variant(NumeroRomaneio("CODIGO_EMPRESA")));
        // In the table above only the CT-e order statement asks for the carrier, and it lists that
        // carrier's orders alone.
        if (sql.contains(QLatin1String(":SEQUENCIAL_TRANSPORTADORA")))
            F_PesquisaGlobal5->Vincula(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), Variant(NumeroRomaneio("SEQUENCIAL_TRANSPORTADORA")));
        // This one test covers both dates, so a statement that uses :DATA_INICIAL has to use
        // :DATA_FINAL as well.
        if (sql.contains(QLatin1String(":DATA_INICIAL"))) {
            // The weighings of the last seven days, today included.
            const TDateTime hoje = Date();
            // The start is included and the end is not: on 10 March the bounds are 3 March and 11
            // March, so a weighing created late on the 10th is still listed.
            F_PesquisaGlobal5->Vincula(QStringLiteral("DATA_INICIAL"), Variant(hoje - 7));
            F_PesquisaGlobal5->Vincula(QStringLiteral("DATA_FINAL"), Variant(hoje + 1));
        }
        escolhido = F_PesquisaGlobal5->Open(sql, p.colunaResultado, 1, 3, pgWordSearch);
    }
    // Without a choice the exit handler does not run, and the field keeps its value unless the row
    // asks for it to be cleared.
    if (escolhido.IsNullOrEmpty()) {
        if (p.limpaSemEscolha) GravaCampo(p.campo, Variant(Null));
        return;
    }
    // The value is stored before the exit handler runs, so the handler starts with the new value
    // in the load list. It receives the look-up button as sender, not the edit field.
    GravaCampo(p.campo, escolhido);
    (this->*p.saida)(Find<TSpeedButton>(QString::fromLatin1(botao)));
}

// The named click methods below lead to the same call as the handlers set in LigaPesquisas; the
// text passed must equal a botao entry of the table.
void TF_Faturamento_Detalhe_Romaneio::b_transportadoraClick(TObject*) { PesquisaCampoDetalheRomaneio("b_transportadora"); }
void TF_Faturamento_Detalhe_Romaneio::btnPesquisaPedidoCTeClick(TObject*) { PesquisaCampoDetalheRomaneio("btnPesquisaPedidoCTe"); }
void TF_Faturamento_Detalhe_Romaneio::b_veiculoClick(TObject*) { PesquisaCampoDetalheRomaneio("b_veiculo"); }
void TF_Faturamento_Detalhe_Romaneio::b_motoristaClick(TObject*) { PesquisaCampoDetalheRomaneio("b_motorista"); }
void TF_Faturamento_Detalhe_Romaneio::b_entregadorClick(TObject*) { PesquisaCampoDetalheRomaneio("b_entregador"); }
void TF_Faturamento_Detalhe_Romaneio::b_entregador2Click(TObject*) { PesquisaCampoDetalheRomaneio("b_entregador2"); }
void TF_Faturamento_Detalhe_Romaneio::b_setor_entregaClick(TObject*) { PesquisaCampoDetalheRomaneio("b_setor_entrega"); }
void TF_Faturamento_Detalhe_Romaneio::btn_pesagemClick(TObject*) { PesquisaCampoDetalheRomaneio("btn_pesagem"); }
void TF_Faturamento_Detalhe_Romaneio::B_ProdPredominanteClick(TObject*) { PesquisaCampoDetalheRomaneio("B_ProdPredominante"); }
void TF_Faturamento_Detalhe_Romaneio::B_CEPInicialClick(TObject*) { PesquisaCampoDetalheRomaneio("B_CEPInicial"); }
void TF_Faturamento_Detalhe_Romaneio::B_CEPFinalClick(TObject*) { PesquisaCampoDetalheRomaneio("B_CEPFinal"); }

// Reacts to the main page control only; a change to any page other than the transport one leaves
// the sub-pages and the load types untouched.
void TF_Faturamento_Detalhe_Romaneio::PageControl1Change(TObject*)
{
    // Entering the transport page starts on its first sub-page, with the load types read again.
    if (PageControl1->ActivePage() != TabTransporte) return;
    PageControlTransporte->ActivePageIndex(0);
    // Closing first makes Open run the statement again instead of keeping the rows already held.
    Q_TipoCarga.Close();
    Q_TipoCarga.Open();
}
