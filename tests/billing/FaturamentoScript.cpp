/*
 * Stands in for the database and the clock under the billing screen, so a test can drive the
 * screen on scripted data. The constructor fixes the time and the starting values, then Instala
 * registers the answers. Most of those answers read the object's members when a statement runs, so
 * a test can change parameters, companies or rows after construction and the next query sees it.
 * Rows are given as only the fields that matter and are laid over a full set of column defaults.
 * The screen is created on demand and freed before the state it queries.
 */
#include "FaturamentoScript.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include <QtCore/QRegularExpression>
#include <algorithm>

// Fragments rather than whole statements: Instala matches the first three by containment. Each
// must stay a verbatim piece of the SQL the screen sends, and must not occur in another scripted
// statement.
const QString FaturamentoScript::kSQLRomaneio = QStringLiteral("/*PRG# 4405*/ Z.*");
const QString FaturamentoScript::kSQLMDFe = QStringLiteral("NORVA_FIS.V_MDFE MD ON");
const QString FaturamentoScript::kSQLConsultaNFe = QStringLiteral("SELECT Q.*, 0 SELECAO_EDOC");
const QString FaturamentoScript::kSQLDataFaturamento = QStringLiteral("pkg_nota_saida.data_faturamento");

namespace {

Variant Nulo() { return Variant(Null); }

// The parameter columns of NORVA_VEN.PARAMETROS that Q_Parametros reads, with the value
// every company starts with.
const std::vector<std::pair<Col, Variant>>& ColunasParametros()
{
    // Built once and shared. The constructor seeds the defaults from this list and the PARAMETROS
    // answer takes its columns from it, so a column added here reaches both. The value should suit
    // the declared type.
    static const std::vector<std::pair<Col, Variant>> c = {
        {Col("DISTRIBUICAO_MARCHANT", ftString, 1), Nulo()},
        {Col("CONFERIR_PESAGEM", ftFloat), 0.0},
        {Col("FECHAMENTO_EXPEDICAO", ftFloat), 0.0},
        {Col("DESCONTO_ABATIMENTO_BOLETO", ftFloat), 0.0},
        {Col("FECHAMENTO_FRETE_FATURAMENTO", ftFloat), 0.0},
        {Col("CALCULA_FRETE_AUTOMATICO", ftFloat), 0.0},
        {Col("PESO_MAXIMO_BALANCAO", ftFloat), 0.0},
        {Col("PESO_MINIMO_BALANCAO", ftFloat), 0.0},
        {Col("SOLICITA_PLACA_EXPEDICAO", ftFloat), 0.0},
        {Col("DESABILITAR_PESAGEM_BALANCAO", ftFloat), 0.0},
        {Col("PESQUISA_AUTOMATICA_ROMANEIO", ftFloat), 0.0},
        {Col("INCLUIR_LINHA_DIGITAVEL_DANFE", ftFloat), 0.0},
        {Col("ATIVAR_CONTROLE_DT_FATURAMENTO", ftFloat), 0.0},
        {Col("DATA_INICIO_CONTROLE_FAT", ftDateTime), Nulo()},
        {Col("EXPEDICAO_MANUAL_SIMPLIFICADA", ftFloat), 0.0},
        {Col("TIPO_NOME_CLIENTE", ftString, 1), QStringLiteral("R")},
        {Col("DESC_NOME_CLIENTE", ftString, 20), QStringLiteral("Razão Social")},
        {Col("VERSAO_XML_NFE", ftString, 10), QStringLiteral("4.00")},
        {Col("VALIDAR_TIPO_FRETE_ROMANEIO", ftFloat), 0.0},
        {Col("HORA_SAIDA_FATURAMENTO", ftFloat), 0.0},
        {Col("TIPO_CARGA", ftString, 2), Nulo()},
        {Col("SEQ_PRODUTO_PREDOMINANTE", ftFloat), Nulo()},
        {Col("PREENCHER_CEP_AUTOMATICAMENTE", ftFloat), 0.0},
        {Col("ATIVAR_INTEGRACAO_MULTI_CTE", ftFloat), 0.0},
        {Col("CONSISTE_EXPED_PESO_LIQUIDO", ftFloat), 0.0},
        {Col("UTILIZA_MONITORAMENTO_VIAGEM", ftFloat), 0.0},
        {Col("LAYOUT_INTEGRACAO", ftString, 1), Nulo()},
        {Col("ID_API_CARGA_PATHFIND", ftFloat), Nulo()},
        {Col("ID_API_CARGA_TRAFEGUS", ftFloat), Nulo()},
        {Col("ID_API_RAVEX", ftFloat), Nulo()},
        {Col("ID_EMPRESA_RAVEX", ftFloat), Nulo()},
        {Col("ID_EMBARCADOR_RAVEX", ftFloat), Nulo()},
    };
    return c;
}

// Applied both when a name is stored and when it is looked up, so " tipo_carga" and "TIPO_CARGA"
// meet at the same entry.
QString Chave(const QString& nome) { return nome.trimmed().toUpper(); }

// The value bound to a parameter, Null when the statement has none.
Variant Param(const ExecutedStatement& st, const QString& nome)
{
    return st.HasParam(nome) ? st.Param(nome) : Nulo();
}

} // namespace

// Opens q on the test's own rows. The name makes the statement unique: "ITENS" gives "SELECT *
// FROM TESTE.ITENS", which is scripted and then opened, so two queries filled this way need
// different names.
void AbreComLinhas(ScriptedDatabase& db, TQuery& q, const QString& nome, std::vector<Col> cols, ScriptRows rows)
{
    const QString sql = QStringLiteral("SELECT * FROM TESTE.") + nome;
    // Opening a dataset that is already open does nothing, so it is closed first for the new
    // statement to run.
    q.Close();
    q.SQL.Clear();
    q.SQL.Add(sql);
    db.On(sql).Key(nome).Returns(std::move(cols), std::move(rows));
    // Opening may set off event handlers that run statements the test did not script. They are
    // tolerated for this one call only; afterwards the setting is false, whatever it was before.
    db.AllowUnmatched(true);
    q.Open();
    db.AllowUnmatched(false);
}

TDateTime FaturamentoScript::DefaultAgora()
{
    // A fixed instant keeps results independent of the day the tests run. The time is added as a
    // fraction of a day: 10:30 is 10.5 / 24 = 0.4375.
    return EncodeDate(2026, 12, 16) + EncodeTime(10, 30, 0, 0).Days();
}

FaturamentoScript::FaturamentoScript(TDateTime agora)
{
    // The clock is kept in a member of its own, besides being handed to the scope, so that Agora
    // can move it later.
    Relogio = std::make_shared<FakeClock>(agora);
    escopo_ = std::make_unique<ScopedClock>(Relogio);
    // The database's idea of now is set to the same instant, so that dates taken from SQL and from
    // the program agree.
    db->SetSysdate(agora);
    DataFaturamento = agora.DatePart();
    Empresas = {{1, QStringLiteral("FRIGORIFICO MODELO"), QStringLiteral("FRIG")},
                {2, QStringLiteral("DISTRIBUIDORA SUL"), QStringLiteral("OUTR")}};
    // These are the values of any company without a set of its own; Parametro copies them when a
    // company first gets one.
    for (const auto& [col, valor] : ColunasParametros()) parametrosPadrao_[Chave(col.Name)] = valor;
    Configuracao[QStringLiteral("CALCULO_FATURAMENTO")] = QStringLiteral("METODO_A");
    Configuracao[QStringLiteral("CALCULO_MORA")] = QStringLiteral("S");
    Configuracao[QStringLiteral("UTILIZA_LIBERACAO_ROMANEIO")] = 0.0;
    Configuracao[QStringLiteral("UTILIZA_PEDIDO_BALCAO")] = 0.0;
    Configuracao[QStringLiteral("FORMA_FATURAMENTO")] = QStringLiteral("N");
    // The load list handler calls this function without testing it, and an empty std::function
    // would throw. Until a test scripts rows it therefore answers none.
    romaneios_ = [](const ExecutedStatement&) { return std::vector<CamposLinha>{}; };
    Instala();
}

// The screen goes first, while the database, the clock and the values behind the handlers still
// exist. Members are destroyed only after this body has run.
FaturamentoScript::~FaturamentoScript()
{
    Destroi();
}

// Moves the program's clock and the database's together. DataFaturamento stays as it was, so a
// test that passes into another day sets it separately if the billing date should follow.
void FaturamentoScript::Agora(TDateTime t)
{
    Relogio->Set(t);
    db->SetSysdate(t);
}

// Follows the scripted clock, unlike the default rows, whose dates come from DefaultAgora.
TDateTime FaturamentoScript::Hoje() const
{
    return Relogio->Now().DatePart();
}

// Company 0 means all: the value goes into the defaults and into every set already made, replacing
// a company's own. Setting a parameter to 1 for company 2 and then to 0 for company 0 leaves
// company 2 with 0.
void FaturamentoScript::Parametro(const QString& nome, const Variant& valor, double empresa)
{
    if (empresa == 0) {
        parametrosPadrao_[Chave(nome)] = valor;
        // A company emptied by SemParametros gets the entry too, so it answers a row again, with
        // Null in the other columns.
        for (auto& [codigo, valores] : parametros_) valores[Chave(nome)] = valor;
        return;
    }
    auto it = parametros_.find(empresa);
    // The first value set for a company starts from a copy of the defaults, so its remaining
    // parameters keep their usual values instead of turning Null.
    if (it == parametros_.end()) it = parametros_.emplace(empresa, parametrosPadrao_).first;
    it->second[Chave(nome)] = valor;
}

// Leaves an empty set, which is not the same as no set: a company without a set answers the
// defaults, one with an empty set answers no row at all.
void FaturamentoScript::SemParametros(double empresa)
{
    parametros_[empresa].clear();
}

// Looks in the company's own set, or in the defaults when it has none. A name missing from the
// chosen set gives Null; it does not fall back from the company's set to the defaults.
Variant FaturamentoScript::ValorParametro(const QString& nome, double empresa) const
{
    auto it = parametros_.find(empresa);
    const auto& valores = it == parametros_.end() ? parametrosPadrao_ : it->second;
    auto v = valores.find(Chave(nome));
    return v == valores.end() ? Nulo() : v->second;
}

// Registers the answers for the screen's statements and datasets. The handlers capture this, so
// the object must stay at the same address and outlive any query on them.
void FaturamentoScript::Instala()
{
    // The dashboard: no invoice of the date, unless a test answers it otherwise.
    db->OnDataSet(QStringLiteral("Q_Painel"))
        .Returns({"QTD_FATURADA", "QTD_AUTORIZADA", "QTD_DIGITACAO", "QTD_PROCESSAMENTO", "QTD_CONTINGENCIA", "QTD_ANTERIORES",
                  "QTD_DENEGADA", "QTD_CANCELADA"},
                 {{Variant(0), Variant(0), Variant(0), Variant(0), Variant(0), Variant(0), Variant(0), Variant(0)}});
    // The billing date of a company that controls it: open, unless a test says otherwise.
    db->OnDataSet(QStringLiteral("Q_ControleDataFaturamento")).Returns({"SITUACAO"}, {{Variant(QStringLiteral("A"))}});
    // Configuration columns, one statement per column.
    db->OnRegex(QStringLiteral("^SELECT (\\w+) FROM NORVA\\.CONFIG_NORVA$")).Do([this](const ExecutedStatement& st) {
        // The handler receives the whole statement, so the column name is taken out of it a second
        // time here.
        static const QRegularExpression re(QStringLiteral("^SELECT\\s+(\\w+)\\s+FROM"), QRegularExpression::CaseInsensitiveOption);
        const QString coluna = re.match(st.SQL.trimmed()).captured(1);
        auto it = Configuracao.find(Chave(coluna));
        // A column nobody configured still answers one row, holding Null, rather than an empty
        // set.
        const Variant v = it == Configuracao.end() ? Nulo() : it->second;
        // The field type follows the value: "S" makes a string column, 0.0 a float one. Null or
        // empty text says nothing about its type and becomes a string.
        const TFieldType tipo = v.IsNullOrEmpty() ? ftString : (v.VarType() == varString || v.VarType() == varUString) ? ftString : ftFloat;
        return ScriptAnswer::MakeRows({Col(coluna, tipo, 100)}, {{v}});
    });
    db->OnContaining(QStringLiteral("NORVA.PKG_NORVA.Get_Empresa EMPRESA from dual")).Do([this](const ExecutedStatement&) {
        // Zero or less stands for no current company, answered as one row with Null.
        return ScriptAnswer::MakeRows({Col("EMPRESA", ftFloat)}, {{EmpresaAtual > 0 ? Variant(EmpresaAtual) : Nulo()}});
    });
    db->OnContaining(QStringLiteral("NORVA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1")).Do([this](const ExecutedStatement&) {
        // Each row travels with its display text, which serves only as the sort key and is dropped
        // when the rows are copied out below.
        std::vector<std::pair<QString, std::vector<Variant>>> linhas;
        for (const Empresa& e : Empresas) {
            // The code is padded to two digits, so company 1 begins with "(01) ". Sorting by this
            // text then follows the codes up to 99.
            const QString texto = QStringLiteral("(") + FormatFloat(QStringLiteral("00"), e.Codigo) + QStringLiteral(") ") + e.RazaoSocial;
            linhas.push_back({texto, {Variant(e.Codigo), Variant(texto), Variant(1058.0)}});
        }
        // The entry for all companies carries code 0. It sorts after the others because "<" comes
        // after "(" in character order.
        linhas.push_back({QStringLiteral("<Todas>"), {Variant(0.0), Variant(QStringLiteral("<Todas>")), Variant(55.0)}});
        std::stable_sort(linhas.begin(), linhas.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        ScriptRows rows;
        for (auto& l : linhas) rows.push_back(l.second);
        return ScriptAnswer::MakeRows({Col("CODIGO_EMPRESA", ftFloat), Col("RAZAO_SOCIAL", ftString, 80), Col("CODIGO_PAIS", ftFloat)},
                                      rows);
    });
    db->OnContaining(QStringLiteral("SELECT RAMO_ATIVIDADE FROM NORVA_FIS.EMPRESA")).Do([this](const ExecutedStatement& st) {
        const Variant codigo = Param(st, QStringLiteral("CODIGO_EMPRESA"));
        ScriptRows rows;
        // A Null or unknown code matches no company and answers no rows.
        for (const Empresa& e : Empresas)
            if (!codigo.IsNullOrEmpty() && e.Codigo == codigo.ToDouble()) rows.push_back({Variant(e.Ramo)});
        return ScriptAnswer::MakeRows({Col("RAMO_ATIVIDADE", ftString, 4)}, rows);
    });
    db->OnContaining(QStringLiteral("FROM NORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")).Do([this](const ExecutedStatement& st) {
        const Variant codigo = Param(st, QStringLiteral("CODIGO_EMPRESA"));
        // A Null company is looked up as 0, which normally has no set and so answers the defaults.
        const double empresa = codigo.IsNullOrEmpty() ? 0 : codigo.ToDouble();
        std::vector<Col> cols;
        for (const auto& [col, padrao] : ColunasParametros()) cols.push_back(col);
        auto it = parametros_.find(empresa);
        // The case made by SemParametros: the columns are declared but there is no row.
        if (it != parametros_.end() && it->second.empty()) return ScriptAnswer::MakeRows(cols, {});
        std::vector<Variant> linha;
        // Walks the same list as the columns above, so values and columns stay in step.
        for (const auto& [col, padrao] : ColunasParametros()) linha.push_back(ValorParametro(col.Name, empresa));
        return ScriptAnswer::MakeRows(cols, {linha});
    });
    db->OnContaining(QStringLiteral("norva_ven.pkg_nota_saida.data_faturamento(:codigo_empresa)")).Do([this](const ExecutedStatement&) {
        // The company parameter is not looked at, so every company gets the same date. A
        // DataFaturamento of zero is answered as Null, which is how a test scripts a missing
        // billing date.
        return ScriptAnswer::MakeRows({Col("DATA_FATURAMENTO", ftDateTime)},
                                      {{DataFaturamento.Days() == 0 ? Nulo() : Variant(DataFaturamento)}});
    });
    // The function is called at each run with the statement itself, so an answer can depend on the
    // parameters bound to it.
    db->OnContaining(kSQLRomaneio).Do([this](const ExecutedStatement& st) { return LinhasRomaneio(romaneios_(st)); });
    db->OnContaining(QStringLiteral("SUBSTR(P.OBSERVACAO_NOTA,1,1024) OBSERVACAO_NOTA")).Do([this](const ExecutedStatement&) {
        // These rows go out as the test wrote them, without defaults: order number first, then the
        // note text.
        return ScriptAnswer::MakeRows({Col("NUMERO_PEDIDO", ftFloat), Col("OBSERVACAO_NOTA", ftString, 1024)}, Observacoes);
    });
    // The rows are read when the query runs, so MDFe can be called after construction, even with
    // the screen already open. The next query picks them up.
    db->OnContaining(kSQLMDFe).Do([this](const ExecutedStatement&) { return Linhas(ColunasMDFe(), mdfe_); });
    db->OnContaining(kSQLConsultaNFe).Do([this](const ExecutedStatement&) { return Linhas(ColunasConsultaNFe(), consulta_); });
    // Entering the Romaneio tab: no shipped orders, modalities, states or load lists
    // unless a test scripts them.
    db->OnDataSet(QStringLiteral("Q_PedidosExpedidos"))
        .ReturnsNothing({Col("SELECIONA", ftInteger), Col("SEQUENCIAL_PEDIDO", ftFloat), Col("NOME_CLIENTE", ftString, 60),
                         Col("COMPOSICAO", ftString, 1), Col("QTDE_MARCHANT", ftFloat)});
    db->OnDataSet(QStringLiteral("Q_ModalidadePadrao")).ReturnsNothing({Col("CODIGO_MODALIDADE_FRETE", ftFloat), Col("DESC_MODALIDADE", ftString, 120)});
    db->OnDataSet(QStringLiteral("Q_UF")).ReturnsNothing({Col("UF", ftString, 2)});
    db->OnDataSet(QStringLiteral("Q_RomaneiosNaoFaturados"))
        .ReturnsNothing({Col("SEQUENCIAL_ROMANEIO", ftString, 40), Col("DATA_ROMANEIO", ftDateTime), Col("PEDIDOS", ftFloat),
                         Col("OBSERVACOES", ftString, 400), Col("CODIGO_EMPRESA", ftFloat)});
}

// ---------------------------------------------------------------- rows

const std::vector<std::pair<Col, Variant>>& FaturamentoScript::ColunasRomaneio()
{
    // Only the first call's value reaches the static list below. The dates come from DefaultAgora,
    // so a script built on another time must name its own DATA and DATA_ROMANEIO where they
    // matter. The 8.0 / 24 added to DATA is 08:00.
    const TDateTime hoje = DefaultAgora().DatePart();
    static const std::vector<std::pair<Col, Variant>> c = {
        // NORVA_VEN.ROMANEIO
        {Col("SEQUENCIAL_ROMANEIO", ftFloat), 0.0},
        {Col("SEQUENCIAL_ROMANEIO_MESTRE", ftFloat), Nulo()},
        {Col("CODIGO_EMPRESA", ftFloat), 1.0},
        {Col("DATA", ftDateTime), Variant(hoje + 8.0 / 24)},
        {Col("SITUACAO", ftString, 1), Nulo()},
        {Col("TRANSBORDO_CARGA", ftFloat), 0.0},
        {Col("POSSUI_ROMANEIO_TRANSBORDO", ftFloat), 0.0},
        {Col("PLACA_VEICULO", ftString, 8), QStringLiteral("ABC1D23")},
        {Col("UF_PLACA", ftString, 2), QStringLiteral("PR")},
        {Col("NUMERO_LACRE", ftString, 60), QStringLiteral("L-0001")},
        {Col("USUARIO_LIBERACAO_FATURAMENTO", ftString, 30), Nulo()},
        {Col("DATA_LIBERACAO_FATURAMENTO", ftDateTime), Nulo()},
        {Col("CODIGO_MODALIDADE_FRETE", ftFloat), 0.0},
        {Col("FRETE", ftString, 1), Nulo()},
        {Col("VALOR_FRETE", ftFloat), 0.0},
        {Col("VALOR_FRETE_TABELA", ftFloat), 0.0},
        {Col("DATA_FECHAMENTO_FRETE", ftDateTime), Nulo()},
        {Col("VALOR_DESCARGA", ftFloat), 0.0},
        {Col("VALOR_PEDAGIO", ftFloat), 0.0},
        {Col("VALOR_SEGURO", ftFloat), 0.0},
        {Col("DESPESA_ADICIONAL_FRETE", ftFloat), 0.0},
        {Col("JUSTIFICATIVA_ALTERACAO_FRETE", ftString, 400), Nulo()},
        {Col("ID_PESAGEM", ftFloat), Nulo()},
        {Col("DIFERENCA_PESO", ftFloat), Nulo()},
        {Col("USUARIO_LIBERACAO_PESO", ftString, 30), Nulo()},
        {Col("DATA_LIBERACAO_PESO", ftDateTime), Nulo()},
        {Col("JUSTIFICATIVA_LIBERACAO_PESO", ftString, 400), Nulo()},
        {Col("SEQUENCIAL_REGIAO_VENDA", ftFloat), 3.0},
        {Col("SEQUENCIAL_TRANSPORTADORA", ftFloat), 10.0},
        {Col("CODIGO_MOTORISTA", ftFloat), Nulo()},
        {Col("CODIGO_ENTREGADOR", ftFloat), Nulo()},
        {Col("CODIGO_ENTREGADOR2", ftFloat), Nulo()},
        {Col("CODIGO_VEICULO", ftFloat), Nulo()},
        {Col("QUANTIDADE_GANCHO", ftFloat), Nulo()},
        {Col("QUANTIDADE_PALLET", ftFloat), Nulo()},
        {Col("ID_SETOR_ENTREGA", ftFloat), Nulo()},
        {Col("ID_ARMAZEM_EXPORTACAO", ftFloat), Nulo()},
        {Col("SEQUENCIAL_NOTA_ENTRADA", ftFloat), Nulo()},
        {Col("SQ_PRODUTO_PREDOMINANTE", ftFloat), Nulo()},
        {Col("ID_CTE_PEDIDO", ftFloat), Nulo()},
        {Col("HORARIO_LACRE", ftDateTime), Nulo()},
        {Col("PLACA_CARRETA", ftString, 8), Nulo()},
        {Col("PLACA_CARRETA2", ftString, 8), Nulo()},
        {Col("NUMERO_CERTIFICADO", ftString, 30), Nulo()},
        {Col("CARREGAMENTO", ftString, 30), Nulo()},
        {Col("SELO_FISCAL_NUMERO", ftString, 20), Nulo()},
        {Col("SELO_FISCAL_DIGITO", ftString, 2), Nulo()},
        {Col("SELO_FISCAL_SERIE", ftString, 5), Nulo()},
        {Col("NUMERO_CONTAINER", ftString, 20), Nulo()},
        {Col("NUMERO_LACRE_AGENCIA", ftString, 30), Nulo()},
        {Col("LACRE_NAVIO", ftString, 30), Nulo()},
        {Col("LACRE_INSPECAO", ftString, 30), Nulo()},
        {Col("TIPO_CARGA", ftString, 2), Nulo()},
        {Col("CEP_INICIAL", ftString, 9), Nulo()},
        {Col("CEP_FINAL", ftString, 9), Nulo()},
        {Col("POLYLINE_ROTEIRIZADOR", ftString, 4000), Nulo()},
        {Col("ID_TIPO_OPERACAO_TRANSP", ftFloat), Nulo()},
        {Col("LOCAL_EXPEDICAO", ftString, 1), Nulo()},
        {Col("EXPORTACAO", ftFloat), 0.0},
        {Col("HORARIO_SAIDA", ftString, 5), Nulo()},
        {Col("HORARIO_SAIDA_REMESSA", ftString, 5), Nulo()},
        {Col("DISTRIBUIR", ftString, 1), Nulo()},
        {Col("OBSERVACOES", ftString, 4000), Nulo()},
        {Col("STATUS_MONITORAMENTO", ftString, 1), Nulo()},
        {Col("ID_INTEGRACAO_RAVEX", ftFloat), Nulo()},
        {Col("ID_VIAGEM_MONITORAMENTO", ftFloat), Nulo()},
        {Col("ORDEM_CARREGAMENTO", ftFloat), Nulo()},
        // counts and joined columns
        {Col("QUANTIDADE_DUPLICATAS", ftFloat), 0.0},
        {Col("QUANTIDADE_BOLETOS", ftFloat), 1.0},
        {Col("PEDIDOS_FATURADOS", ftFloat), 0.0},
        {Col("PEDIDOS", ftFloat), 1.0},
        {Col("DESPESA_ADICIONAL_PEDIDO", ftFloat), 0.0},
        {Col("NOTAS_FISCAIS", ftFloat), 0.0},
        {Col("NOTAS_IMPRESSAS", ftFloat), 0.0},
        {Col("OBRIGA_CONFERENCIA_PESAGEM", ftFloat), 0.0},
        {Col("DESCRICAO_PESAGEM", ftString, 60), Nulo()},
        {Col("DESCRICAO_REGIAO_VENDA", ftString, 60), QStringLiteral("REGIÃO NORTE")},
        {Col("RAZAO_SOCIAL", ftString, 60), QStringLiteral("TRANSPORTES RAPIDO LTDA")},
        {Col("RAMO_ATIVIDADE", ftString, 4), QStringLiteral("FRIG")},
        {Col("PRODUTO_PREDOMINANTE_CEP", ftString, 9), Nulo()},
        {Col("MOTORISTA_NOME", ftString, 60), Nulo()},
        {Col("ENTREGADOR_NOME", ftString, 60), Nulo()},
        {Col("ENTREGADOR_NOME2", ftString, 60), Nulo()},
        {Col("VEICULO_DESCRICAO", ftString, 100), Nulo()},
        {Col("CODIGO_SETOR_ENTREGA", ftFloat), Nulo()},
        {Col("DESCRICAO_SETOR_ENTREGA", ftString, 60), Nulo()},
        {Col("DESC_ARMAZEM", ftString, 80), Nulo()},
        {Col("NOTA_ENTRADA", ftFloat), Nulo()},
        {Col("DATA_EMISSAO", ftDateTime), Nulo()},
        {Col("FORMA_FATURAMENTO", ftString, 1), QStringLiteral("N")},
        {Col("CODIGO_PRODUTO", ftString, 20), Nulo()},
        {Col("DESC_PRODUTO", ftString, 120), Nulo()},
        {Col("ATIVAR_CONTROLE_PALLET", ftFloat), 0.0},
        {Col("ID_MDFE", ftFloat), Nulo()},
        {Col("OBSERVACOES_ROMANEIO", ftString, 1024), Nulo()},
        {Col("DATA_ROMANEIO", ftDateTime), Variant(hoje)},
        {Col("MULTI_CTE", ftString, 1), QStringLiteral("P")},
        {Col("MARCHANT", ftFloat), 0.0},
        {Col("CAPACIDADE_CARGA", ftFloat), 0.0},
        {Col("QTD_CTE", ftFloat), 0.0},
        {Col("QTD_CTE_AUTORIZADOS", ftFloat), 0.0},
        {Col("DATA_FATURAMENTO", ftDateTime), Nulo()},
        {Col("GERA_MDFE_AUTOMATICO", ftString, 3), QStringLiteral("Não")},
        {Col("RM", ftFloat), 0.0},
        {Col("MONITORAMENTO", ftString, 40), Nulo()},
        {Col("POSSUI_TRANSBORDO", ftFloat), 0.0},
        {Col("SELECAO_EDOC", ftFloat), 0.0},
        {Col("TOTAL_FRETE_ROMANEIO", ftFloat), 0.0},
        {Col("SITUACAO_MULTI_CTE", ftString, 10), QStringLiteral("Pendente")},
        {Col("TIPO_ROMANEIO", ftString, 1), QStringLiteral("P")},
    };
    return c;
}

// Turns partial rows into a full answer: every row starts as a copy of the defaults and its named
// fields replace them. With defaults A = 1 and B = 2, a row naming only B = 5 comes out as 1, 5.
// No rows still answer the columns.
ScriptAnswer FaturamentoScript::Linhas(const std::vector<std::pair<Col, Variant>>& colunas,
                                       const std::vector<CamposLinha>& linhas)
{
    std::vector<Col> cols;
    std::vector<Variant> padrao;
    for (const auto& [col, valor] : colunas) {
        cols.push_back(col);
        padrao.push_back(valor);
    }
    // Ignores case, as column names do, and returns -1 for an unknown name. It holds cols by
    // reference, so it also finds the columns appended below.
    auto indice = [&cols](const QString& nome) {
        for (size_t i = 0; i < cols.size(); ++i)
            if (cols[i].Name.compare(nome, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
        return -1;
    };
    // Fields the defaults do not know become columns of their own.
    for (const CamposLinha& l : linhas)
        for (const auto& [nome, valor] : l)
            if (indice(nome) < 0) {
                // Both lists grow together, keeping each default at its column's index. A name
                // used by several rows is added once, since the search finds it from then on; rows
                // that do not name it get Null.
                cols.push_back(Col(nome.toUpper()));
                padrao.push_back(Nulo());
            }
    ScriptRows rows;
    for (const CamposLinha& l : linhas) {
        std::vector<Variant> linha = padrao;
        // The index cannot be -1 here, because the pass above gave every name a column. If a row
        // names a field twice, the last value wins.
        for (const auto& [nome, valor] : l) linha[static_cast<size_t>(indice(nome))] = valor;
        rows.push_back(linha);
    }
    return ScriptAnswer::MakeRows(cols, rows);
}

// Fills in what a fixed default cannot give, because it depends on the row's position or on its
// other fields, and leaves the rest to Linhas. Fields the test named are kept as they are.
ScriptAnswer FaturamentoScript::LinhasRomaneio(const std::vector<CamposLinha>& linhas)
{
    std::vector<CamposLinha> completas = linhas;
    for (size_t i = 0; i < completas.size(); ++i) {
        CamposLinha& l = completas[i];
        // Looks at the fields the test wrote, not at the defaults, so a field named with a Null
        // value still counts as given.
        auto tem = [&l](const char* nome) {
            return std::any_of(l.begin(), l.end(), [nome](const auto& c) { return c.first.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0; });
        };
        auto valor = [&l](const char* nome) {
            for (const auto& c : l)
                if (c.first.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0) return c.second;
            return Variant();
        };
        // Without this, unnamed rows would all share the default 0. The first row gets 1000, the
        // second 1001, by position in the list, so a test mixing named and unnamed numbers should
        // keep its own out of that range.
        if (!tem("SEQUENCIAL_ROMANEIO")) l.push_back({QStringLiteral("SEQUENCIAL_ROMANEIO"), Variant(1000.0 + static_cast<double>(i))});
        // A row that moves DATA gets the matching day: 14:00 on some day gives that day at
        // midnight. A Null DATA derives nothing, and DATA_ROMANEIO keeps its default.
        if (tem("DATA") && !tem("DATA_ROMANEIO") && !valor("DATA").IsNullOrEmpty())
            l.push_back({QStringLiteral("DATA_ROMANEIO"), Variant(valor("DATA").ToDateTime().DatePart())});
    }
    return Linhas(ColunasRomaneio(), completas);
}

// The rows are copied into the function, so the caller's list may go away. It replaces whatever
// Romaneios or RomaneiosPor set before and gives the same rows at every run.
void FaturamentoScript::Romaneios(const std::vector<CamposLinha>& linhas)
{
    romaneios_ = [linhas](const ExecutedStatement&) { return linhas; };
}

// The function is kept and runs at every load list query, so anything it captures by reference
// must live as long as the script. It must not be empty, since it is called without a test.
void FaturamentoScript::RomaneiosPor(std::function<std::vector<CamposLinha>(const ExecutedStatement&)> fn)
{
    romaneios_ = std::move(fn);
}

const std::vector<std::pair<Col, Variant>>& FaturamentoScript::ColunasMDFe()
{
    // The list needs loops, so it is built inside a function called on the spot; the result can
    // then be const and is made only once.
    static const std::vector<std::pair<Col, Variant>> c = [] {
        const TDateTime hoje = DefaultAgora().DatePart();
        std::vector<std::pair<Col, Variant>> v = {
            {Col("SELECAO", ftFloat), 0.0},
            {Col("SEQUENCIAL_ROMANEIO", ftFloat), 0.0},
            {Col("ID_MDFE", ftFloat), Nulo()},
            {Col("CODIGO_EMPRESA", ftFloat), 1.0},
            {Col("SITUACAO_MDFE", ftString, 1), Nulo()},
            {Col("SITUACAO_FECHAMENTO", ftString, 1), Nulo()},
            {Col("EMITENTE", ftFloat), Nulo()},
            {Col("VALOR_TOTAL", ftFloat), Nulo()},
            {Col("PESO_TOTAL", ftFloat), Nulo()},
            {Col("MODELO", ftString, 2), Nulo()},
            {Col("SERIE", ftFloat), Nulo()},
            {Col("NUMERO_MDFE", ftFloat), Nulo()},
            {Col("DATA_EMISSAO", ftDateTime), Nulo()},
            {Col("DATA_CRIACAO", ftDateTime), Nulo()},
            {Col("USUARIO_CRIACAO", ftString, 30), Nulo()},
            {Col("FORMA_EMISSAO", ftFloat), Nulo()},
            {Col("CHAVE_ACESSO", ftString, 44), Nulo()},
        };
        // Four vehicles with four columns each, named with the suffixes _1 to _4, add 16 columns.
        for (int i = 1; i <= 4; ++i) {
            const QString n = QString::number(i);
            v.push_back({Col(QStringLiteral("DESCRICAO_VEICULO_") + n, ftString, 60), Nulo()});
            v.push_back({Col(QStringLiteral("PLACA_VEICULO_") + n, ftString, 8), Nulo()});
            v.push_back({Col(QStringLiteral("RENAVAM_VEICULO_") + n, ftString, 11), Nulo()});
            v.push_back({Col(QStringLiteral("PROPRIETARIO_VEICULO_") + n, ftString, 60), Nulo()});
        }
        // Text columns that differ only in name, all Null by default and with one shared width.
        for (const char* nome : {"CIOT", "RNTRC", "CEP_INICIAL", "CEP_FINAL", "TIPO_CARGA", "PRODUTO_PREDOMINANTE",
                                 "CODIGO_NCM", "GTIN", "DESC_SITUACAO", "ESPECIE", "DESC_FORMA_EMISSAO", "DESCRICAO_FORMA_EMISSAO",
                                 "SITUACAO_DESCRICAO", "DESC_TIPO_TRANSPORTADOR"})
            v.push_back({Col(nome, ftString, 60), Nulo()});
        v.push_back({Col("TIPO_TRANSPORTADOR", ftString, 3), QStringLiteral("SC")});
        v.push_back({Col("DATA_ROMANEIO", ftDateTime), Variant(hoje + 8.0 / 24)});
        v.push_back({Col("OBS_ROMANEIO", ftString, 1024), Nulo()});
        v.push_back({Col("SEQUENCIAL_TRANSPORTADORA", ftFloat), 10.0});
        v.push_back({Col("RAZAO_SOCIAL", ftString, 60), QStringLiteral("TRANSPORTES RAPIDO LTDA")});
        v.push_back({Col("GERAR_CONHECIMENTO_TRANSPORTE", ftFloat), 0.0});
        v.push_back({Col("PLACA", ftString, 8), QStringLiteral("ABC1D23")});
        return v;
    }();
    return c;
}

const std::vector<std::pair<Col, Variant>>& FaturamentoScript::ColunasConsultaNFe()
{
    // The defaults describe an authorised note, so a test names only what sets its note apart. The
    // 9.0 / 24 added to the day is 09:00, again on DefaultAgora's day rather than the script's.
    static const std::vector<std::pair<Col, Variant>> c = [] {
        const TDateTime hoje = DefaultAgora().DatePart();
        return std::vector<std::pair<Col, Variant>>{
            {Col("DESC_ORIGEM", ftString, 20), QStringLiteral("Faturamento")},
            {Col("ORIGEM", ftString, 1), QStringLiteral("A")},
            {Col("SEQUENCIAL_NOTA_SAIDA", ftFloat), 0.0},
            {Col("NOTA_SAIDA", ftFloat), 0.0},
            {Col("SERIE", ftFloat), 1.0},
            {Col("ESPECIE", ftString, 5), QStringLiteral("NFE")},
            {Col("CODIGO_EMPRESA", ftFloat), 1.0},
            {Col("SEQUENCIAL_ROMANEIO", ftFloat), Nulo()},
            {Col("SEQUENCIAL_PEDIDO", ftFloat), Nulo()},
            {Col("DATA_EMISSAO", ftDateTime), Variant(hoje + 9.0 / 24)},
            {Col("DATA_SAIDA", ftDateTime), Variant(hoje + 9.0 / 24)},
            {Col("VALOR_PRODUTOS", ftFloat), 0.0},
            {Col("VALOR_TOTAL", ftFloat), 0.0},
            {Col("PESO_BRUTO", ftFloat), 0.0},
            {Col("PESO_LIQUIDO", ftFloat), 0.0},
            {Col("SITUACAO", ftString, 1), QStringLiteral("I")},
            {Col("CODIGO_DESTINATARIO", ftFloat), Nulo()},
            {Col("RAZAO_SOCIAL", ftString, 60), Nulo()},
            {Col("NOME_FANTASIA", ftString, 60), Nulo()},
            {Col("SEQUENCIAL_CATEGORIA_PEDIDO", ftFloat), Nulo()},
            {Col("DESCRICAO_CATEGORIA", ftString, 60), Nulo()},
            {Col("SEQUENCIAL_TRANSPORTADORA", ftFloat), Nulo()},
            {Col("RAZAO_SOCIAL_TRANSPORTADORA", ftString, 60), Nulo()},
            {Col("CODIGO_CONDICAO_PAGAMENTO", ftFloat), Nulo()},
            {Col("DESCRICAO_CONDICAO_PAGAMENTO", ftString, 60), Nulo()},
            {Col("ID_ESPECIE_COBRANCA", ftFloat), Nulo()},
            {Col("DESCRICAO_ESPECIE_COBRANCA", ftString, 60), Nulo()},
            {Col("NUMERO_PEDIDO", ftFloat), Nulo()},
            {Col("ID_NOTA_FISCAL", ftFloat), Nulo()},
            {Col("CHAVE_ACESSO", ftString, 44), QStringLiteral("41261200000000000000550010000000011000000010")},
            {Col("USUARIO_CRIACAO", ftString, 30), QStringLiteral("TESTE")},
            {Col("CRIACAO", ftDateTime), Variant(hoje + 9.0 / 24)},
            {Col("MODELO_DOCUMENTO", ftString, 2), QStringLiteral("55")},
            {Col("CODIGO_AGENTE", ftFloat), Nulo()},
            {Col("NOME_AGENTE", ftString, 60), Nulo()},
            {Col("SITUACAO_NOTA", ftString, 1), QStringLiteral("I")},
            {Col("DESC_SITUACAO", ftString, 60), QStringLiteral("Autorizada")},
            {Col("DESC_FORMA_EMISSAO", ftString, 60), QStringLiteral("Normal")},
            {Col("SELECAO_EDOC", ftFloat), 0.0},
        };
    }();
    return c;
}

// Replaces the whole list rather than adding to it. Fields a row leaves out take the defaults of
// ColunasMDFe.
void FaturamentoScript::MDFe(const std::vector<CamposLinha>& linhas)
{
    mdfe_ = linhas;
}

void FaturamentoScript::ConsultaNFe(const std::vector<CamposLinha>& linhas)
{
    consulta_ = linhas;
}

// ---------------------------------------------------------------- the screen

TF_Faturamento& FaturamentoScript::Cria()
{
    // Created at the first call and returned again by later ones. Whatever the screen reads while
    // it is being built must be scripted before that first call.
    if (!tela_) tela_ = new TF_Faturamento(Application);
    return *tela_;
}

TF_Faturamento& FaturamentoScript::CriaEMostra()
{
    TF_Faturamento& f = Cria();
    f.Show();
    // Runs the messages that showing the screen has queued, so a test sees the state after them.
    Application->ProcessMessages();
    return f;
}

void FaturamentoScript::Destroi()
{
    if (!tela_) return;
    // The member is cleared before the screen is freed, so code that runs during the freeing finds
    // no screen here. A second call does nothing, and a later Cria builds a new one; references
    // from an earlier Cria are no longer valid.
    TF_Faturamento* t = tela_;
    tela_ = nullptr;
    t->Free();
}
