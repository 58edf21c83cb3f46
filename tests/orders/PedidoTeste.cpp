/*
 * Builds one order of company 1 on the scripted database, opens it in the order browser and saves
 * it through the record editor. SetUp fills two maps, the order's values and the company's
 * parameters, which a test may change. Abre then turns them into scripted result rows, so a change
 * has to come before it. Roteiro scripts the answers that let a save pass, and a flag keeps Abre
 * from scripting them again when the test has called it. Grava needs the editor that Abre makes,
 * and TearDown drops the screens so that another case can start.
 */
#include "tests/orders/PedidoTeste.h"
#include "platform/core/Exceptions.h"

namespace {
// Name and type of one column of the order list; the size is not held here but follows from the
// type in ColunasPedido.
struct ColunaPedidoTeste {
    const char* nome;
    TFieldType tipo;
};
// The order of the entries matters only in that ColunasPedido and Abre both walk this table, which
// keeps each value under its own column. A value put in the order map under a name absent from
// here never reaches the opened record, so a new column needs an entry first.
const ColunaPedidoTeste kColunasPedidoTeste[] = {
    {"SEQUENCIAL_PEDIDO", ftFloat}, {"NUMERO_PEDIDO", ftString}, {"CODIGO_EMPRESA", ftFloat},
    {"DATA_EMISSAO", ftDateTime}, {"SEQUENCIAL_CATEGORIA_PEDIDO", ftFloat}, {"CODIGO_CLIENTE", ftFloat},
    {"SEQUENCIAL_TABELA_PRECO", ftFloat}, {"SEQUENCIAL_CONDICAO_PAGAMENTO", ftFloat}, {"CODIGO_REPRESENTANTE", ftFloat},
    {"COMISSAO", ftFloat}, {"DATA_CHEGADA", ftDateTime}, {"SEQUENCIAL_COTA", ftFloat}, {"SEQUENCIAL_REDESPACHO", ftFloat},
    {"DESCONTO_PROMOCIONAL", ftFloat}, {"DESCONTO_CONCEDIDO", ftFloat}, {"DESCONTO_DUPLICATA", ftFloat},
    {"DESCONTO_ESPECIAL", ftFloat}, {"PEDIDO_CLIENTE", ftString}, {"PREFERENCIA_FATURAMENTO", ftString},
    {"MERCADO", ftString}, {"VALOR_FRETE", ftFloat}, {"CODIGO_NATUREZA_OPERACAO", ftFloat},
    {"CODIGO_NATUREZA_REMESSA", ftFloat}, {"USUARIO_DIGITACAO", ftString}, {"FORMA_PEDIDO", ftString},
    {"ID_ESPECIE_COBRANCA", ftFloat}, {"SITUACAO", ftString}, {"ORDEM_CARREGAMENTO", ftFloat},
    {"SEQUENCIAL_REGIAO_VENDA", ftFloat}, {"DATA_CANCELAMENTO", ftDateTime}, {"DATA_ENTREGA", ftDateTime},
    {"TIPO_FRETE", ftString}, {"SEQUENCIAL_LOCAL_ENTREGA", ftFloat}, {"ID_SECAO_COMERCIAL", ftFloat},
    {"PEDIDO_PLATAFORMA", ftFloat}, {"ID_EQUIPE_VENDA", ftFloat}, {"SITUACAO_SINTEGRA", ftString},
    {"SEQUENCIAL_PORTO", ftFloat}, {"CODIGO_CLIENTE_REMESSA", ftFloat}, {"ORIGEM", ftString},
    {"CONDICAO_DESCONTO_VALOR", ftFloat}, {"CONDICAO_DESCONTO_ACRESCER", ftFloat}, {"DATA_EMBARQUE", ftDateTime},
    {"NUMERO_RESERVADO_NOTA", ftFloat}, {"SERIE_RESERVADO_NOTA", ftString}, {"NOTA_DEVOLUCAO", ftFloat},
    {"OBS_CONT", ftString}, {"QUANTIDADE_PREVISTA", ftFloat}, {"FECHADO", ftFloat}, {"DISTRIBUICAO_REDE", ftFloat},
    {"CODIGO_MODALIDADE_FRETE", ftFloat}, {"COBRAR_FRETE_VENDA", ftFloat}, {"REENTREGA", ftFloat},
    {"SITUACAO_SEFAZ_REMESSA", ftString}, {"SEQUENCIAL_ROMANEIO", ftFloat}, {"PERCENTUAL_FATURAMENTO", ftString},
    {"PERCENTUAL_RECEBIMENTO", ftString}, {"CRIACAO", ftDateTime}, {"REGIAO_VENDA", ftString},
    {"SEQUENCIAL_SETOR_VENDA", ftFloat}, {"CODIGO_ENTIDADE_CLIENTE", ftFloat}, {"ID_ENTIDADE_CLIENTE", ftFloat},
    {"CGC_CLIENTE", ftString}, {"UF", ftString}, {"CODIGO_REGIAO_UF", ftString},
    {"CODIGO_ENTIDADE_REPRESENTANTE", ftFloat}, {"NUMERO_TABELA", ftString}, {"CODIGO_CONDICAO_PAGAMENTO", ftString},
    {"TIPO_ESPECIE_COBRANCA", ftString}, {"CODIGO_EQUIPE_VENDA", ftString}, {"DESCRICAO_EQUIPE_VENDA", ftString},
    {"VALOR_TOTAL", ftFloat}, {"PESO", ftFloat}, {"QUANTIA_ITENS", ftFloat}, {"DESCONTO_ITENS", ftFloat},
    {"SITUACAO_PED", ftString}, {"SELECIONA", ftFloat}, {"DESCRICAO_CARTAO_SITUACAO", ftString},
    // What the order detail reads beside the record's rules.
    {"SEQUENCIAL_PEDIDO_ORIGEM", ftFloat}, {"NUMERO_LACRE", ftString}, {"VARIACAO_UNIDADE_VENDIDA", ftFloat},
    {"TIPO_QTDE_NEGOCIADA", ftString}, {"CONDICAO_PEDIDO", ftString}, {"PEDIDO_REFATURADO", ftFloat},
    {"MODO_EMBARQUE", ftFloat}, {"NOME_FANTASIA_REPRESENTANTE", ftString}, {"NOME_CLIENTE", ftString},
    {"DESCRICAO_SITUACAO_SINTEGRA", ftString}, {"INFORMAR_QTDE_AUX_MOV_ESTOQUE", ftFloat}, {"CODIGO_INDICE", ftFloat},
    {"UTILIZA_COTA_ESTOQUE", ftFloat}, {"DESCRICAO_CONDICAO_PAGAMENTO", ftString}, {"DESCRICAO_ESPECIE_COBRANCA", ftString},
    {"DESCR_VALOR_MIN_PARCELA", ftString}, {"DESCRICAO_TABELA_PRECO", ftString}, {"DESCRICAO_CATEGORIA", ftString},
    {"TIPO_PRECO", ftString}, {"CARTAO_SITUACAO", ftString}, {"TABELA_CLIENTE", ftFloat},
    {"RESTANTE_MIX_PRODUTO", ftFloat}, {"DESC_ENTRADA_DEV", ftString}, {"NRO_NOTA_DEV", ftFloat},
};
} // namespace

std::vector<Col> PedidoTeste::ColunasPedido()
{
    std::vector<Col> c;
    // Text columns get 100 characters and the other types a size of 0: NUMERO_PEDIDO becomes a
    // string of 100, DATA_EMISSAO a date with 0.
    for (const auto& k : kColunasPedidoTeste) c.emplace_back(k.nome, k.tipo, k.tipo == ftString ? 100 : 0);
    return c;
}

// Runs before each test and again from ProximoCaso. Assigning both maps whole drops any key an
// earlier case added, which is why ProximoCaso puts its kept copies back after this call.
void PedidoTeste::SetUp()
{
    db->ClearLog();
    // A date counts days, so 10.5 / 24 is 10:30 in the morning. The database clock is thus later
    // than the order's issue date, which stays at midnight of the same day.
    db->SetSysdate(TDateTime(hoje.value + 10.5 / 24));
    // Columns left out here, such as COMISSAO or DATA_ENTREGA, open as null. The keys 5, 10, 7 and
    // 3 for category, customer, price table and payment condition are the ones Roteiro's answers
    // give back, so changing one here may call for another answer there.
    pedido = {{"SEQUENCIAL_PEDIDO", 1001.0}, {"NUMERO_PEDIDO", "1001"}, {"CODIGO_EMPRESA", 1.0},
              {"DATA_EMISSAO", hoje}, {"SEQUENCIAL_CATEGORIA_PEDIDO", 5.0}, {"CODIGO_CLIENTE", 10.0},
              {"SEQUENCIAL_TABELA_PRECO", 7.0}, {"SEQUENCIAL_CONDICAO_PAGAMENTO", 3.0}, {"CODIGO_REPRESENTANTE", 20.0},
              {"DESCONTO_PROMOCIONAL", 0.0}, {"DESCONTO_ESPECIAL", 0.0}, {"DESCONTO_DUPLICATA", 0.0},
              {"MERCADO", "I"}, {"ID_ESPECIE_COBRANCA", 2.0}, {"SITUACAO", "A"}, {"SEQUENCIAL_REGIAO_VENDA", 4.0},
              {"TIPO_FRETE", "C"}, {"PEDIDO_PLATAFORMA", 0.0}, {"FECHADO", 0.0}, {"DISTRIBUICAO_REDE", 0.0},
              {"CODIGO_MODALIDADE_FRETE", 0.0}, {"COBRAR_FRETE_VENDA", 0.0}, {"REENTREGA", 0.0},
              {"CODIGO_ENTIDADE_CLIENTE", 110.0}, {"CODIGO_ENTIDADE_REPRESENTANTE", 120.0}, {"CODIGO_REGIAO_UF", "S"},
              {"NUMERO_TABELA", "T1"}, {"CODIGO_CONDICAO_PAGAMENTO", "30D"}, {"TIPO_ESPECIE_COBRANCA", "BO"},
              {"VALOR_TOTAL", 500.0}, {"SITUACAO_PED", "Incompleto"}, {"SELECIONA", 0.0}};
    // Each key becomes a column name as written, and the map tells upper from lower case. A test
    // that overrides dias_maximo_entrega must spell it in lower case, or it adds a second column
    // instead of replacing the value.
    parametros = {{"FILTRO_DIGITACAO_PEDIDO", Null}, {"VALIDAR_DUPLICIDADE_PEDIDO", 0.0},
                  {"tabela_preco_descentralizada", 0.0}, {"busca_especie_cobranca_venda", 0.0},
                  {"LAYOUT_EXPORTACAO_DADOS", 0.0}, {"dias_maximo_entrega", 10.0}, {"TIPO_DIAS_ENTREGA", "C"},
                  {"EMITIR_ALERTA_PEDIDO_PENDENTE", 0.0}, {"EMITIR_ALERT_PEDIDO_DT_FUTURA", 0.0},
                  {"CANCELAR_AUT_PEDIDOS", 0.0}};
}

void PedidoTeste::TearDown()
{
    // The editor goes before the browser because it holds a plain pointer to the browser's
    // MainTable.
    editor.reset();
    f.reset();
    // Makes the next Abre script the passing answers again, unless the test calls Roteiro itself.
    roteirizado = false;
}

void PedidoTeste::Roteiro()
{
    // A test that wants a different answer calls Roteiro, adds its own rule and then calls Abre;
    // with the flag set, Abre does not lay the passing answers over that rule.
    roteirizado = true;
    // Every check's statement, answered so that it passes.
    db->OnContaining(QStringLiteral("ativa from norva_ven.categoria_pedido")).Returns({"Ativa"}, {{1.0}});
    // Shared by two address lookups, one answering with the customer's entity 110 and the other
    // with customer 10. Their fragments start at "from", so the shorter one does not also match
    // the statement that reads the entity table first.
    const std::vector<Col> endereco{"CODIGO_ENTIDADE", "CEP", "ID_CIDADE", "DESCRICAO", "CODIGO_MUNICIPIO_IBGE"};
    db->OnContaining(QStringLiteral("from norva_ven.entidade e, norva_fin.cliente c, norva_fin.cep ce"))
        .Returns(endereco, {{110.0, "87000000", 41.0, "Maringá", 4115200.0}});
    db->OnContaining(QStringLiteral("from norva_fin.cliente c, norva_fin.cep ce"))
        .Returns(endereco, {{10.0, "87000000", 41.0, "Maringá", 4115200.0}});
    // No rows means no block on the customer, but the columns are still described so that code
    // reading the fields by name finds them.
    db->OnContaining(QStringLiteral("from norva_fin.historico_bloqueio_cliente h")).ReturnsNothing({Col("TIPO", ftString, 1), Col("TIPO_MOTIVO", ftFloat)});
    db->OnContaining(QStringLiteral("from norva_fin.cliente_representante where")).Returns({"CODIGO_CLIENTE"}, {{10.0}});
    // Answers with price table 7, the one the order already holds; the payment condition lookups
    // below likewise give back its 3.
    db->OnContaining(QStringLiteral("from norva_ven.tabela_preco t where t.numero_tabela")).Returns({"sequencial_tabela_preco"}, {{7.0}});
    db->OnContaining(QStringLiteral("from norva_ven.ocorrencia_tabela_preco")).ReturnsNothing({Col("SITUACAO", ftString, 1)});
    db->OnContaining(QStringLiteral("select sequencial_condicao_pagamento from norva_ven.condicao_pagamento")).Returns({"S"}, {{3.0}});
    db->OnContaining(QStringLiteral("from norva_fin.condicao_situacao cs")).Returns({"S"}, {{3.0}});
    db->OnContaining(QStringLiteral("from norva_ven.parcela_condicao where")).Returns({"S"}, {{3.0}});
    db->OnContaining(QStringLiteral("/*prg#270*/")).Returns({"S"}, {{7.0}});
    // The price-release list the detail makes with itself lists the permitted companies.
    db->OnContaining(QStringLiteral("select /*prg#295*/ empresa.codigo_empresa"))
        .ReturnsNothing({Col("CODIGO_EMPRESA", ftFloat), Col("EMPRESA", ftString, 60)});
    // An order without lines unless a test gives it some.
    db->OnContaining(QStringLiteral("(rownum - 1) num_linha")).ReturnsNothing({"SEQUENCIAL_ITEM_PEDIDO", "EXPEDIDO"});
    db->OnContaining(QStringLiteral("from norva_fin.especie_cobranca_repres e")).Returns({"X"}, {{1.0}});
    db->OnContaining(QStringLiteral("from norva_fin.especie_cobranca_cliente e")).Returns({"X"}, {{1.0}});
    db->OnContaining(QStringLiteral("select filtro_categoria_pedido from norva_ven.parametros")).Returns({"F"}, {{0.0}});
    const std::vector<Col> categoria{Col("SEQUENCIAL_CATEGORIA_PEDIDO", ftFloat), Col("DESCRICAO", ftString, 20),
                                     Col("RETORNO_BENEF_TERCEIRO", ftFloat)};
    db->OnContaining(QStringLiteral("norva_ven.categoria_pedido_representante cr")).Returns(categoria, {{5.0, "Venda", 0.0}});
    db->OnContaining(QStringLiteral("e.fantasia \"fantasia\"")).Returns({"Código", "Fantasia", "Razão Social", "CNPJ"},
                                                                        {{110.0, "Mercado", "Mercado Ltda", "1"}});
    db->OnContaining(QStringLiteral("count(1) secao")).Returns({"secao"}, {{0.0}});
    db->OnContaining(QStringLiteral("select nvl(valida_suframa,0) from")).Returns({"V"}, {{0.0}});
    db->OnContaining(QStringLiteral("select sequencial_setor_venda from norva_fin.regiao_venda")).Returns({"S"}, {{2.0}});
    // The entity ids 100 and 200 differ from the entity codes 110 and 120 on the order, so a rule
    // that takes one for the other ends up with a different number.
    db->OnContaining(QStringLiteral("select id_entidade from norva_fin.cliente")).Returns({"ID"}, {{100.0}});
    db->OnContaining(QStringLiteral("select id_entidade from norva_fin.representante")).Returns({"ID"}, {{200.0}});
    db->OnContaining(QStringLiteral("ativa from norva_ven.entidade")).Returns({"ativa"}, {{1.0}});
    // Both forms of the save, update and insert, report one affected row, as a successful write of
    // a single order would.
    db->OnContaining(QStringLiteral("update /*prg# 0263*/ norva_ven.pedido set")).Affects(1);
    db->OnContaining(QStringLiteral("insert /*prg# 0263*/ into norva_ven.pedido")).Affects(1);

}

// Scripts first and creates the screens last, since the browser already sends statements while it
// is being created. Later changes to the maps do not alter the open record.
void PedidoTeste::Abre()
{
    if (!roteirizado) Roteiro();
    // A single row, filled in the column table's order; a column missing from the map is pushed as
    // null rather than skipped, since skipping would shift every later value by one.
    ScriptRows linha(1);
    for (const auto& k : kColunasPedidoTeste) {
        auto it = pedido.find(QString::fromLatin1(k.nome));
        linha[0].push_back(it == pedido.end() ? Variant(Null) : it->second);
    }
    // Tied to the data set named MainTable, so the same text sent by another query is not answered
    // by this rule.
    db->OnContaining(QStringLiteral("select /*prg# 0263*/ y.*")).ForDataSet(QStringLiteral("MainTable")).Returns(ColunasPedido(), linha);
    db->OnContaining(QStringLiteral("from norva_ven.item_pedido i, norva_ven.produto pr, norva_ven.pedido p")).ReturnsNothing({"SEQUENCIAL_PEDIDO"});
    db->OnContaining(QStringLiteral("from norva_fis.empresa e, norva_ven.parametros p"))
        .Returns({"CODIGO_EMPRESA", "codigo_modalidade_frete"}, {{1.0, 9.0}});
    // Names and values are gathered in one pass over the map, so the two lists stay in step and a
    // parameter added by a test becomes one more column.
    std::vector<Col> colunas;
    std::vector<Variant> valores;
    for (const auto& [nome, valor] : parametros) {
        // Only these two parameters are text. Any other name is typed as a number, so a new text
        // parameter must be added to this condition.
        colunas.emplace_back(nome, nome == QStringLiteral("TIPO_DIAS_ENTREGA") || nome == QStringLiteral("FILTRO_DIGITACAO_PEDIDO") ? ftString : ftFloat, 10);
        valores.push_back(valor);
    }
    db->OnContaining(QStringLiteral("from norva_ven.parametros p where p.codigo_empresa")).Returns(colunas, {valores});
    // Grants the user all six rights; a test of a refused right needs its own rule for this
    // statement.
    db->OnContaining(QStringLiteral("from norva_rh.funcionario f where f.username like"))
        .Returns({"VISUALIZAR_PEDIDOS", "VISUALIZA_PEDIDOS_USUARIO", "ALTERAR_PEDIDOS", "ALTERA_PEDIDO_APROVADO",
                  "CANCELAR_PEDIDO", "VISUALIZAR_REGIOES"},
                 {{1.0, 1.0, 1.0, 1.0, 1.0, 1.0}});
    db->OnContaining(QStringLiteral("norva.pkg_norva.get_empresa")).Returns({"EMPRESA"}, {{1.0}});
    // The companies of the browser's combo, read as the browser is created.
    db->OnContaining(QStringLiteral("from NORVA.EMPRESAS_PERMITIDAS EP"))
        .Returns({Col("CODIGO_EMPRESA", ftFloat), Col("EMPRESA", ftString, 60)}, {{1.0, QStringLiteral("(01) DEMO")}});
    db->OnContaining(QStringLiteral("SELECT gerar_romaneio_pedido FROM NORVA.CONFIG_NORVA"))
        .Returns({Col("GERAR_ROMANEIO_PEDIDO", ftFloat)}, {{1.0}});
    f = std::make_unique<TF_DigitacaoPedido>(nullptr);
    f->CodigoEmpresa = 1;
    f->Detalhe = &detalhe;
    f->MainTable->ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(1);
    f->MainTable->Open();
    editor = std::make_unique<TF_DetailGrid5>(nullptr);
    // Editor and browser share one query, so what a test changes through Campo is what Grava
    // saves.
    editor->MainTable = f->MainTable.get();
}

// Call it after Abre, with the record in edit.
bool PedidoTeste::Grava()
{
    try {
        editor->Grava();
        return true;
    } catch (const EAbort&) {
        // Only an abort, the way a check refuses a save, counts as false. Other exceptions pass
        // through and fail the test, so a broken script is not mistaken for a refusal.
        return false;
    }
}
