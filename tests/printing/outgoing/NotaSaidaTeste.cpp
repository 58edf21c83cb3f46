/*
 * Runs the printing of outgoing invoices with no real database or printer: named datasets get
 * scripted answers and the printed jobs are kept in memory. Tests fill members such as Notas,
 * Itens and Titulos, and most handlers read them when a statement runs, so data set after SetUp
 * still counts. Imprime then runs a print routine on the screen, and Trabalho, Em and Pagina read
 * back what was printed. The numbering handlers share Sequencia: one offers the next number and
 * the update statements store it. Rows are matched to columns by position alone, so column lists
 * and row builders must change together.
 */
#include "tests/printing/outgoing/NotaSaidaTeste.h"
#include "support/PaginaOuro.h"
#include "platform/core/Application.h"
#include "platform/core/DateTime.h"
#include "support/Paths.h"
#include <QtCore/QFile>

namespace {

// The order here decides the order of the values in each header row, since LinhaImpressaoNotaSaida
// walks this list. A column added without a default there is answered as Null.
const std::vector<Col>& ColunasImpressaoNotaSaida()
{
    static const std::vector<Col> c = {
        Col("SEQUENCIAL_NOTA_SAIDA", ftFloat), Col("NOTA_SAIDA", ftFloat), Col("SEQUENCIAL_PEDIDO", ftFloat),
        Col("CODIGO_EMPRESA", ftFloat), Col("SITUACAO", ftString, 1), Col("ESPECIE", ftString, 5),
        Col("DATA_EMISSAO", ftDateTime), Col("DATA_SAIDA", ftDateTime), Col("HORA_SAIDA", ftString, 8),
        Col("TOTAL_PRODUTOS", ftFloat),
        Col("VALOR_TOTAL", ftFloat), Col("OBSERVACOES", ftString, 2000), Col("OBSERVACOES_CORPO", ftString, 2000),
        Col("FRETE", ftFloat), Col("DESPESAS_ACESSORIAS", ftFloat), Col("QUANTIDADE_VOLUMES", ftFloat),
        Col("ESPECIE_VOLUMES", ftString, 30), Col("MARCA", ftString, 30), Col("PESO_BRUTO", ftFloat),
        Col("PESO_LIQUIDO", ftFloat), Col("SELO_FISCAL", ftString, 20), Col("TIPO_FRETE", ftString, 1),
        Col("NOME_CLIENTE", ftString, 80), Col("NOME_ENTIDADE_CLIENTE", ftString, 60), Col("TIPO_PESSOA", ftString, 1),
        Col("CGC_CLIENTE", ftString, 18), Col("INSCRICAO_ESTADUAL_CLIENTE", ftString, 20),
        Col("ENDERECO_CLIENTE", ftString, 60), Col("BAIRRO_CLIENTE", ftString, 40), Col("CEP_CLIENTE", ftString, 9),
        Col("CIDADE_CLIENTE", ftString, 40), Col("FONE_CLIENTE", ftString, 20), Col("UF_CLIENTE", ftString, 2),
        Col("SUFRAMA", ftString, 9), Col("DATA_VALIDADE_SUFRAMA", ftDateTime), Col("VALIDA_SUFRAMA", ftFloat),
        Col("RAZAO_SOCIAL_TRANSPORTADORA", ftString, 60), Col("ENDERECO_TRANSPORTADORA", ftString, 60),
        Col("CIDADE_TRANSPORTADORA", ftString, 40), Col("UF_TRANSPORTADORA", ftString, 2),
        Col("CGC_TRANSPORTADORA", ftString, 18), Col("INSCRICAO_ESTADUAL_TRANSP", ftString, 20),
        Col("PLACA_VEICULO", ftString, 8), Col("SEQUENCIAL_ROMANEIO", ftFloat), Col("NUMERO_PEDIDO", ftFloat),
        Col("DATA_PEDIDO", ftDateTime), Col("DESCONTO_PROMOCIONAL", ftFloat), Col("SEQUENCIAL_REGIAO_VENDA", ftFloat),
        Col("DESTACA_ICMS", ftFloat), Col("CATEGORIA_SEROSA", ftFloat), Col("CATEGORIA_PEDIDO_NOTA", ftFloat), Col("CALCULA_ICMS_SOBRE_FRETE", ftFloat),
        Col("SERIE_CATEGORIA", ftString, 3), Col("ESPECIE_CATEGORIA", ftString, 5),
        Col("CODIGO_NATUREZA_OPERACAO", ftString, 20), Col("DESCRICAO_NATUREZA_OPERACAO", ftString, 60),
        Col("BASE_ICMS", ftFloat), Col("IMPOSTO_ICMS", ftFloat), Col("VALOR_TOTAL_IPI", ftFloat),
        Col("BASE_ICMS_SUBSTITUICAO", ftFloat), Col("IMPOSTO_ICMS_SUBSTITUICAO", ftFloat),
        Col("CODIGO_CLIENTE", ftFloat), Col("RAZAO_SOCIAL_CLIENTE", ftString, 60), Col("CNPJ_PR", ftString, 18),
        Col("PEDIDO_CLIENTE", ftString, 20), Col("OBSERVACAO_NOTA", ftString, 400), Col("TIPO_TRANSPORTE", ftString, 2),
        Col("REPRESENTANTE_FANTASIA", ftString, 60), Col("VALOR_ICMS_FRETE", ftFloat),
        Col("NOME_FANTAZIA", ftString, 60), Col("FILIAL_LOCAL_ENTREGA", ftString, 60), Col("ORDEM_CARREGAMENTO", ftFloat),
        Col("MENOR_ORDEM_CARREGAMENTO", ftFloat), Col("TIPO_PESSOA_TRANSP", ftString, 1),
        Col("SEQUENCIAL_TRANSPORTADORA", ftFloat), Col("VENDA_ORGAO_PUBLICO", ftFloat),
        Col("TRANSPORTATORA_E_MOTORISTA", ftString, 120)};
    return c;
}

// Builds a header row in three steps: defaults by column name, then the note's own campos over
// them, then the values laid out in column order. Note 1 gets SEQUENCIAL_PEDIDO 10 and
// NUMERO_PEDIDO 7001. The amounts agree with each other: products 1000 plus freight 50 give the
// total 1050, and 12% of the base 1000 gives the tax 120.
std::vector<Variant> LinhaImpressaoNotaSaida(const NotaTeste& n)
{
    const TDateTime emissao = EncodeDate(2026, 12, 16);
    std::map<QString, Variant> v = {
        {"SEQUENCIAL_NOTA_SAIDA", n.seq}, {"NOTA_SAIDA", n.nota}, {"SEQUENCIAL_PEDIDO", n.seq * 10},
        {"CODIGO_EMPRESA", n.empresa}, {"SITUACAO", n.situacao}, {"ESPECIE", "NF"}, {"DATA_EMISSAO", emissao},
        {"DATA_SAIDA", emissao}, {"HORA_SAIDA", "10:30:00"}, {"TOTAL_PRODUTOS", 1000.0}, {"VALOR_TOTAL", 1050.0}, {"FRETE", 50.0},
        {"DESPESAS_ACESSORIAS", 0.0}, {"QUANTIDADE_VOLUMES", 10.0}, {"ESPECIE_VOLUMES", "CAIXAS"}, {"MARCA", "NORVA"},
        {"PESO_BRUTO", 110.0}, {"PESO_LIQUIDO", 100.0}, {"TIPO_FRETE", "1"}, {"NOME_CLIENTE", "101 - FRIGOMAR LTDA"},
        {"NOME_ENTIDADE_CLIENTE", "FRIGOMAR LTDA"}, {"TIPO_PESSOA", "J"}, {"CGC_CLIENTE", "12345678000195"},
        {"INSCRICAO_ESTADUAL_CLIENTE", "123456789"}, {"ENDERECO_CLIENTE", "RUA DAS FLORES, 10"},
        {"BAIRRO_CLIENTE", "CENTRO"}, {"CEP_CLIENTE", "01000-000"}, {"CIDADE_CLIENTE", "SAO PAULO"},
        {"FONE_CLIENTE", "1133334444"}, {"UF_CLIENTE", "SP"}, {"VALIDA_SUFRAMA", 0.0},
        {"RAZAO_SOCIAL_TRANSPORTADORA", "TRANSLOG"}, {"ENDERECO_TRANSPORTADORA", "AV. BRASIL, 500"},
        {"CIDADE_TRANSPORTADORA", "CAMPINAS"}, {"UF_TRANSPORTADORA", "SP"}, {"CGC_TRANSPORTADORA", "98.765.432/0001-10"},
        {"INSCRICAO_ESTADUAL_TRANSP", "987654321"}, {"PLACA_VEICULO", "ABC1D23"}, {"SEQUENCIAL_ROMANEIO", 500.0},
        {"NUMERO_PEDIDO", 7000 + n.seq}, {"DATA_PEDIDO", emissao - 2}, {"DESCONTO_PROMOCIONAL", 0.0},
        {"SEQUENCIAL_REGIAO_VENDA", 3.0}, {"DESTACA_ICMS", 1.0}, {"CATEGORIA_SEROSA", 0.0}, {"CATEGORIA_PEDIDO_NOTA", 200.0},
        {"CALCULA_ICMS_SOBRE_FRETE", 0.0}, {"SERIE_CATEGORIA", "1"}, {"ESPECIE_CATEGORIA", "NF"},
        {"CODIGO_NATUREZA_OPERACAO", "5101"}, {"DESCRICAO_NATUREZA_OPERACAO", "VENDA DE PRODUCAO DO ESTABELECIMENTO"},
        {"BASE_ICMS", 1000.0}, {"IMPOSTO_ICMS", 120.0}, {"VALOR_TOTAL_IPI", 0.0}, {"BASE_ICMS_SUBSTITUICAO", 0.0},
        {"IMPOSTO_ICMS_SUBSTITUICAO", 0.0},
        {"CODIGO_CLIENTE", 101.0}, {"RAZAO_SOCIAL_CLIENTE", "FRIGOMAR LTDA"}, {"PEDIDO_CLIENTE", "PC-77"},
        {"TIPO_TRANSPORTE", "TE"}, {"REPRESENTANTE_FANTASIA", "12-ZECA CARNES"}, {"VALOR_ICMS_FRETE", 0.0},
        {"NOME_FANTAZIA", "FRIGOMAR"}, {"ORDEM_CARREGAMENTO", 1.0}, {"MENOR_ORDEM_CARREGAMENTO", 1.0}, {"TIPO_PESSOA_TRANSP", "J"}};
    // Overrides come after the defaults, so a test can replace any of them, even with Null. A name
    // that is not in the column list is dropped without an error, so a misspelt key leaves the
    // default in place.
    for (const auto& [k, x] : n.campos) v[k] = x;
    std::vector<Variant> r;
    // Columns with neither default nor override, such as SELO_FISCAL, SUFRAMA and OBSERVACOES,
    // become Null rather than an empty string or zero.
    for (const Col& c : ColunasImpressaoNotaSaida()) r.push_back(v.count(c.Name) ? v[c.Name] : Variant(Null));
    return r;
}

} // namespace

// The 19 columns shared by the three item builders below. The Q_Item_Nota handler reaches
// TOTAL_ITEM, TOTAL_PRODUTOS and QUANTIDADE_REGISTROS by the fixed positions 10, 17 and 18, so a
// column inserted before them means changing those indexes and each builder.
const std::vector<Col>& ColunasItemNota()
{
    static const std::vector<Col> c = {
        Col("TIPO", ftFloat), Col("SEQUENCIAL_PRODUTO", ftFloat), Col("CODIGO_PRODUTO", ftFloat), Col("TIPO_FRETE", ftFloat),
        Col("DESCRICAO", ftString, 60), Col("PESO_LIQUIDO", ftFloat), Col("CODIGO_SITUACAO_TRIBUTARIA", ftString, 3),
        Col("CODIGO_UNIDADE_MEDIDA", ftString, 6), Col("QUANTIDADE", ftFloat), Col("VALOR_UNITARIO", ftFloat),
        Col("TOTAL_ITEM", ftFloat), Col("DESCONTO_SUFRAMA", ftFloat), Col("ALIQUOTA_ICMS", ftFloat),
        Col("ALIQUOTA_IPI", ftFloat), Col("VALOR_IPI", ftFloat), Col("OBSERVACAO_CORPO", ftString, 400),
        Col("CODIGO_NCM", ftString, 8), Col("TOTAL_PRODUTOS", ftFloat), Col("QUANTIDADE_REGISTROS", ftFloat)};
    return c;
}

ScriptRows::value_type ItemProduto(double codigo, const char* descricao, double quantidade, double peso, double unitario,
                                   double aliquota, double tipoFrete)
{
    return {1.0, codigo + 1000, codigo, tipoFrete, QString::fromUtf8(descricao), peso, QStringLiteral("000"),
            QStringLiteral("KG"), quantidade, unitario, peso * unitario, 0.0, aliquota, 5.0, peso * unitario * 0.05,
            Variant(Null), QStringLiteral("02013000"), 0.0, 0.0};
}

// A row of TIPO 2, with only a text and an amount. The amount sits in TOTAL_ITEM, so the handler
// adds it to the invoice's product total with the sign it was given.
ScriptRows::value_type ItemDescricao(const char* descricao, double total)
{
    return {2.0, Variant(Null), Variant(Null), Variant(Null), QString::fromUtf8(descricao), Variant(Null),
            Variant(Null), Variant(Null), Variant(Null), Variant(Null), total, 0.0, Variant(Null),
            Variant(Null), Variant(Null), Variant(Null), Variant(Null), 0.0, 0.0};
}

// A row of TIPO 4. The text goes into OBSERVACAO_CORPO and DESCRICAO stays Null. Its total is 0,
// so it leaves the sum alone but still counts in QUANTIDADE_REGISTROS.
ScriptRows::value_type ItemObservacao(const QString& texto, double descontoSuframa)
{
    return {4.0, Variant(Null), Variant(Null), Variant(Null), Variant(Null), Variant(Null), Variant(Null),
            Variant(Null), Variant(Null), Variant(Null), 0.0, descontoSuframa, Variant(Null), Variant(Null),
            Variant(Null), texto, Variant(Null), 0.0, 0.0};
}

// Creates the screen, directs its printer to memory and scripts the datasets. Answers given with
// Do are worked out at each execution from the fixture's members; those given with Returns are
// fixed here, and a test that needs others must script them again.
void NotaSaidaTeste::SetUp()
{
    tela = new TF_Nota_Faturada(Application);
    tela->sql_impressao = QStringLiteral("SELECT NOTA_SAIDA.* FROM NORVA_MAT.NOTA_SAIDA NOTA_SAIDA WHERE NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA > 0");
    // The fixture shares ownership of the recorder with the printer, so Trabalho can read the
    // recorded jobs from it afterwards.
    gravador = std::make_shared<TRDGravador>();
    tela->RDprint.SetSaida(gravador);
    tela->RDprint.SetupHook = [](TRDprint&) { return true; };
    // Previewed jobs are copied into a list of their own, apart from the recorder's; Trabalho
    // picks between the two.
    tela->RDprint.PreviewHook = [this](TRDprint&, const TPrintJob& j) { previews.push_back(j); };
    Parametros = {{"IMPRIME_FRETE_NOTA", 1.0}, {"UTILIZA_SELO_FISCAL", 0.0}, {"PERCENTUAL_BASE", 0.0},
                  {"IMPRIME_TIPO_NOTA", 0.0}, {"IMPRIME_IPI_NOTA", 0.0}};

    db->OnContaining(QStringLiteral("SELECT calculo_faturamento FROM NORVA.CONFIG_NORVA")).Do([this](const ExecutedStatement&) {
        return ScriptAnswer::MakeRows({Col("CALCULO_FATURAMENTO", ftString, 20)}, {{Metodo}});
    });
    db->OnContaining(QStringLiteral("PKG_NORVA.Get_Empresa")).Returns({Col("EMPRESA", ftFloat)}, {{1.0}});
    db->OnDataSet(QStringLiteral("Q_EmpresaNotaFocada")).Do([this](const ExecutedStatement&) {
        // A negative EmpresaFocada means not set: the company is then that of the first note, or 1
        // when there are no notes. Zero counts as set and is answered as company 0.
        const double empresa = EmpresaFocada >= 0 ? EmpresaFocada : Notas.empty() ? 1.0 : Notas[0].empresa;
        return ScriptAnswer::MakeRows({Col("CODIGO_EMPRESA", ftFloat)}, {{empresa}});
    });
    db->OnDataSet(QStringLiteral("Q_EmpresaNotaMerovin")).Do([this](const ExecutedStatement&) {
        const double empresa = EmpresaFocada >= 0 ? EmpresaFocada : Notas.empty() ? 1.0 : Notas[0].empresa;
        return ScriptAnswer::MakeRows({Col("CODIGO_EMPRESA", ftFloat), Col("UF", ftString, 2)}, {{empresa, UfEmpresaFocada}});
    });
    db->OnDataSet(QStringLiteral("Q_Imprime_Nota")).Do([this](const ExecutedStatement&) {
        ScriptRows rows;
        for (const NotaTeste& n : Notas) rows.push_back(LinhaImpressaoNotaSaida(n));
        return ScriptAnswer::MakeRows(ColunasImpressaoNotaSaida(), rows);
    });
    db->OnDataSet(QStringLiteral("Q_Item_Nota")).Do([this](const ExecutedStatement& st) {
        // A copy, so the totals written below do not go back into Itens and a second run starts
        // from the same rows. A note with no entry yields an empty list, answered as columns
        // without rows.
        ScriptRows rows = Itens[st.Param(QStringLiteral("sequencial_nota_saida")).ToDouble()];
        double total = 0;
        // The total is summed in a first pass because each row must carry the final figure. For
        // the rows of NotaExemplo it is 10746.45 + 3000 + 25.5 + 0 = 13771.95, with a count of 4,
        // repeated on all four rows.
        for (auto& r : rows) total += r[10].IsNull() ? 0 : r[10].ToDouble();
        for (auto& r : rows) {
            r[17] = total;
            r[18] = double(rows.size());
        }
        return ScriptAnswer::MakeRows(ColunasItemNota(), rows);
    });
    db->OnDataSet(QStringLiteral("Q_Fatura")).Do([this](const ExecutedStatement& st) {
        return ScriptAnswer::MakeRows({Col("NUMERO_TITULO", ftString, 60), Col("DATA_VENCIMENTO", ftDateTime), Col("VALOR", ftFloat)},
                                      Titulos[st.Param(QStringLiteral("Sequencial_Nota_Saida")).ToDouble()]);
    });
    db->OnDataSet(QStringLiteral("Q_Observacao")).Do([this](const ExecutedStatement& st) {
        ScriptRows rows;
        for (const QString& o : Remarks[st.Param(QStringLiteral("sequencial_nota_saida")).ToDouble()]) rows.push_back({o});
        return ScriptAnswer::MakeRows({Col("OBSERVACAO", ftString, 450)}, rows);
    });
    // Turns the Parametros map into a single row with one numeric column per key. A test that adds
    // a key adds a column, and one that erases a key removes the column itself, not just its
    // value.
    db->OnDataSet(QStringLiteral("Q_Parametros")).Do([this](const ExecutedStatement&) {
        std::vector<Col> cols;
        std::vector<Variant> row;
        for (const auto& [k, v] : Parametros) {
            cols.push_back(Col(k, ftFloat));
            row.push_back(v);
        }
        return ScriptAnswer::MakeRows(cols, {row});
    });
    // Client 101 and freight 50 repeat the header defaults, so the table row fits the default
    // invoice. Only the freight type varies, through TipoFreteTabela.
    db->OnDataSet(QStringLiteral("Q_Frete")).Do([this](const ExecutedStatement&) {
        return ScriptAnswer::MakeRows({Col("CODIGO_CLIENTE", ftFloat), Col("FRETE", ftFloat), Col("ALIQUOTA_ICMS", ftFloat),
                                       Col("TIPO_FRETE", ftFloat)},
                                      {{101.0, 50.0, 12.0, TipoFreteTabela}});
    });
    // Agrees with the header defaults: nature 5101, base 1000 at 12%, tax 120. A test that
    // overrides those amounts through campos does not change this row.
    db->OnDataSet(QStringLiteral("Q_Resumo"))
        .Returns({Col("CODIGO_NATUREZA_OPERACAO", ftString, 10), Col("BASE_CALCULO", ftFloat), Col("ALIQUOTA", ftFloat),
                  Col("IMPOSTO_DEBITADO", ftFloat), Col("OBSERVACAO", ftString, 20), Col("CONTADOR", ftFloat)},
                 {{QStringLiteral("5101"), 1000.0, 12.0, 120.0, QStringLiteral("VENDA"), 1.0}});
    db->OnDataSet(QStringLiteral("Q_TabelaPauta")).Returns({Col("TABELA_PAUTA", ftFloat)}, {{9.0}});
    // Answers with the column but no row, so by default no PRECO is found.
    db->OnDataSet(QStringLiteral("Q_VerificaPauta")).ReturnsNothing({Col("PRECO", ftFloat)});
    db->OnDataSet(QStringLiteral("Q_ClassificacaoNota"))
        .Returns({Col("CODIGO_CLASSIFICACAO", ftString, 10), Col("CLASSIFICACAO_FISCAL", ftString, 10)},
                 {{QStringLiteral("A"), QStringLiteral("02013000")}});
    db->OnDataSet(QStringLiteral("Q_PesoNota")).Returns({Col("PESO_LIQUIDO", ftFloat), Col("PESO_BRUTO", ftFloat)}, {{100.0, 110.0}});
    db->OnDataSet(QStringLiteral("Q_PesquisaEmpresa"))
        .Returns({Col("CODIGO_EMPRESA", ftFloat), Col("UF_EMPRESA", ftString, 2), Col("UF_NOTA", ftString, 2)},
                 {{1.0, QStringLiteral("SP"), QStringLiteral("SP")}});
    db->OnDataSet(QStringLiteral("Q_TravaSequenciaNota")).Affects(0);
    // Only offers a number and does not take it: until an update stores one, each request gets the
    // same answer. With Sequencia at 100 it offers 101, and after an update with nota 101 it
    // offers 102.
    db->OnDataSet(QStringLiteral("Q_ProximaNota")).Do([this](const ExecutedStatement&) {
        return ScriptAnswer::MakeRows({Col("PROXIMA_NOTA", ftFloat)}, {{Sequencia + 1}});
    });
    db->OnDataSet(QStringLiteral("Q_Atualiza_Titulo")).Affects(1);
    // Both update blocks move the sequence, whichever one a routine uses. The number stored is the
    // one the statement carries, not the one last offered, so a routine that writes another number
    // shifts the following ones.
    for (const char* bloco : {"Q_Atualiza_NotaC", "Q_Atualiza_Nota"})
        db->OnDataSet(QString::fromLatin1(bloco)).Affects(1).OnCall([this](const ExecutedStatement& st) {
            Sequencia = st.Param(QStringLiteral("nota")).ToDouble();
        });
}

void NotaSaidaTeste::TearDown()
{
    delete tela;
    tela = nullptr;
}

// The routine gets the fixture's own pointer by reference, so if it replaces or clears the
// pointer, TearDown deletes what is left there, and deleting null does nothing. Trabalho needs the
// screen still present after the run.
void NotaSaidaTeste::Imprime(void (*rotina)(TF_Nota_Faturada*&))
{
    rotina(tela);
}

// Jobs count from 0 and a negative index means the latest. The screen's Preview option, read at
// the time of this call, selects the list, so changing it after printing looks in the other one.
// No job at all raises EListError; an index past the end throws std::out_of_range.
const TPrintJob& NotaSaidaTeste::Trabalho(int trabalho) const
{
    const std::vector<TPrintJob>& todos = tela->RDprint.OpcoesPreview.Preview ? previews : gravador->trabalhos;
    if (todos.empty()) throw EListError(QStringLiteral("Nenhum trabalho."));
    return trabalho < 0 ? todos.back() : todos.at(size_t(trabalho));
}

// Finds text printed at exactly this line and column; text that starts further left and runs
// across the column is not found. Pages count from 1. An empty result can mean nothing was printed
// there or that the page does not exist.
QString NotaSaidaTeste::Em(int linha, int coluna, int pagina, int trabalho) const
{
    QString r;
    const TPrintJob& j = Trabalho(trabalho);
    if (pagina < 1 || pagina > int(j.paginas.size())) return r;
    // The loop does not stop at a match, so when a position is written twice the later text is
    // returned.
    for (const TRDChamada& c : j.paginas[size_t(pagina - 1)].chamadas)
        if (c.linha == linha && c.coluna == coluna) r = c.texto;
    return r;
}

// Unlike Em, a page that does not exist throws here: page 0 wraps to a huge index, which at()
// rejects.
QStringList NotaSaidaTeste::Pagina(int pagina, int trabalho) const
{
    return Trabalho(trabalho).paginas.at(size_t(pagina - 1)).Linhas();
}

std::vector<const ExecutedStatement*> NotaSaidaTeste::Atualizacoes(const char* dataset) const
{
    return const_cast<ScopedScriptedDatabase&>(db)->ByDataSet(QString::fromLatin1(dataset));
}

// Gives one number per recorded statement of the block, repeats included, so an invoice numbered
// twice shows up twice.
std::vector<double> NotaSaidaTeste::NumerosGravados(const char* bloco) const
{
    std::vector<double> r;
    for (const ExecutedStatement* s : Atualizacoes(bloco)) r.push_back(s->Param(QStringLiteral("nota")).ToDouble());
    return r;
}

// One invoice, sequence 1 and number 100, with each kind of item row, one remark and the requested
// titles. It also scripts the driver of load 500, the load in the header defaults, which SetUp
// does not answer.
void NotaSaidaTeste::NotaExemplo(int titulos, double valor)
{
    Notas = {NotaTeste{1, 100}};
    Itens[1] = {ItemProduto(1234, "PICANHA BOVINA RESFRIADA", 10, 250.5, 42.9), ItemProduto(77, "ALCATRA", 0, 100, 30),
                ItemDescricao("DESCONTO PROMOCIONAL.....:    2.00%", 25.5), ItemObservacao(QStringLiteral("ENTREGAR NA DOCA 3"))};
    Titulos[1].clear();
    // The counter is also the month: title 100-1 is due on 15 January 2027 and 100-2 on 15
    // February. So titulos must be at most 12; zero leaves the invoice without titles.
    for (int i = 1; i <= titulos; ++i) Titulos[1].push_back({QStringLiteral("100-%1").arg(i), EncodeDate(2027, i, 15), valor});
    Remarks[1] = {QStringLiteral("ICMS DIFERIDO CONFORME REGULAMENTO")};
    db->OnDataSet(QStringLiteral("Q_MotoristaRomaneio"))
        .Returns({Col("SEQUENCIAL_ROMANEIO", ftFloat), Col("CODIGO_MOTORISTA", ftFloat), Col("NOME_MOTORISTA", ftString, 60)},
                 {{500.0, 9.0, QStringLiteral("JOAO DA SILVA")}});
}

// Makes one invoice per entry, with that many equal products of 10 x 10 = 100. The list {3, 0, 12}
// gives invoices 101, 102 and 103 with totals of 300, none and 1200, the second having no items.
// Useful for page breaks; Titulos is left as it was.
void NotaSaidaTeste::NotasComLinhas(std::vector<int> linhas)
{
    Notas.clear();
    for (size_t i = 0; i < linhas.size(); ++i) {
        const double seq = double(i + 1);
        Notas.push_back(NotaTeste{seq, 100 + seq});
        Itens[seq].clear();
        for (int k = 0; k < linhas[i]; ++k) Itens[seq].push_back(ItemProduto(k + 1, "PRODUTO", 1, 10, 10));
        Remarks[seq].clear();
    }
}

void NotaSaidaTeste::ComparaComOuro(const QString& nome, const QStringList& pagina)
{
    ComparaPaginaComOuro(QStringLiteral("tests/printing/outgoing/golden"), nome, pagina);
}

// Must be called before printing from orders, as SetUp does not script these two datasets. The
// columns are captured by value because the handler runs after this call has returned, and the
// rows in Pedido must follow their order.
void NotaSaidaPedidoTeste::RespondePedidos(const std::vector<Col>& colunasItem)
{
    db->OnDataSet(QStringLiteral("Q_Item_Pedido")).Do([this, colunasItem](const ExecutedStatement& st) {
        return ScriptAnswer::MakeRows(colunasItem, Pedido[st.Param(QStringLiteral("seq_nota")).ToDouble()]);
    });
    db->OnDataSet(QStringLiteral("Q_TituloNota")).Do([this](const ExecutedStatement& st) {
        return ScriptAnswer::MakeRows({Col("NUMERO_TITULO", ftString, 20), Col("VALOR_PARCELA", ftFloat), Col("VENCIMENTO", ftString, 10)},
                                      ParcelasNota[st.Param(QStringLiteral("Sequencial_Nota_Saida")).ToDouble()]);
    });
}

// The due date is text with a fixed 0 before the month, so n must stay at 9 or below: 10 would
// give 15/010/2027. Titles are numbered from 99 + seq, so sequence 1 gets 100-1 although
// NotasDosPedidos numbers that invoice 101.
void NotaSaidaPedidoTeste::ParcelasDe(double seq, int n, double valor)
{
    ParcelasNota[seq].clear();
    for (int i = 1; i <= n; ++i)
        ParcelasNota[seq].push_back({QStringLiteral("%1-%2").arg(99 + seq).arg(i), valor, QStringLiteral("15/0%1/2027").arg(i)});
}

// Each set of order rows becomes an invoice with one instalment of valor, and the same campos
// apply to all of them. Two orders give sequences 1 and 2, numbers 101 and 102.
void NotaSaidaPedidoTeste::NotasDosPedidos(std::vector<ScriptRows> pedidos, double valor, const std::map<QString, Variant>& campos)
{
    Notas.clear();
    QStringList chaves;
    for (size_t i = 0; i < pedidos.size(); ++i) {
        const double seq = double(i + 1);
        Notas.push_back(NotaTeste{seq, 100 + seq});
        Notas.back().campos = campos;
        Pedido[seq] = pedidos[i];
        ParcelasDe(seq, 1, valor);
        chaves << QString::number(seq);
    }
    // The screen's selection lists the same sequences as Notas, "1,2" for two orders, and is empty
    // when there are none. It is set on the screen made by SetUp, so that must have run first.
    tela->clausula_in = chaves.join(QLatin1Char(','));
}
