/*
 * Installs default answers on a scripted database, so that a receivable-title window can be opened
 * and saved without each test describing the whole schema. A test fixture calls the installation
 * once, before it creates the window, and then adds its own rules, which win over these. Several
 * answers are computed when the statement runs, from fields that a test may change at any time,
 * while the others are fixed at installation. The column builders give scripted rows the shape the
 * window's datasets expect, and part of that shape is read from the production code's own lists of
 * written columns. The fixture at the end holds the database, the dialog script, these answers and
 * the window, in an order that matters for their destruction.
 */
#pragma once
// The scripted answers a receivable-titles list and its title window need on the
// scripted database: the configuration columns (from `config`, null when not given),
// the user's title rights, the company and species look-ups, the title window's own
// queries (empty) and the save rules' look-ups, each answered neutrally so that a test
// scripts only what it is about (rules added later win).
#include "finance/receivables/U_Titulo_Receber_Novo_p.h"
#include "platform/ui/testing/GTest.h"
#include "support/ScriptedDatabase.h"
#include <gtest/gtest.h>
#include <memory>
#include <algorithm>
#include <QtCore/QRegularExpression>
#include <map>

// Several rules capture this object's address. It must therefore stay where it is, and stay alive,
// for as long as the database may run a statement; a copy made after installation would not feed
// the rules.
struct TituloReceberScript {
    // Held by reference and not owned, so the database has to outlive this object.
    ScriptedDatabase& db;
    // The rule converts the column name to upper case before looking it up, so a key written in
    // lower case is not found and the column answers null.
    std::map<QString, Variant> config;      // CONFIG_NORVA column (upper case) -> value
    // Looked up under the three names listed in the parameter rule below. An entry under another
    // name has no effect.
    std::map<QString, Variant> parametros;  // NORVA_FIN.PARAMETROS of the company
    Variant diasEmissao;                    // p$dias_emissao_titulo_avulso, null: none
    double grupoReceita = 1;                // count of revenue groups of the commitment
    QString alterarTitulo = QStringLiteral("1");
    // Read once, during installation, unlike the fields above. Changing it afterwards neither adds
    // nor removes the rule.
    bool respondeConfiguracao = true;       // false where another script answers the configuration

    // A row of `cols` with the values of `valores` by column name, null where none is given.
    static std::vector<Variant> Linha(const std::vector<Col>& cols, const std::map<QString, Variant>& valores)
    {
        std::vector<Variant> linha;
        for (const Col& c : cols) {
            // The names are compared exactly, including case. A value whose name matches no column
            // is dropped without notice, so a misspelt name shows up as a null field.
            const auto it = valores.find(c.Name);
            linha.push_back(it == valores.end() ? Variant(Null) : it->second);
        }
        return linha;
    }

    // The columns of the title's instruction list.
    static std::vector<Col> ColunasInstrucao()
    {
        std::vector<Col> c;
        for (const char* n : {"SEQUENCIAL_INSTRUCAO_RECEBER", "CODIGO_INSTRUCAO_COBRANCA", "NUMERO_REMESSA", "SEQUENCIAL_RETORNO", "USUARIO",
                              "SEQUENCIAL_TITULO_RECEBER", "ID_BOLETIM_OCORRENCIA_DEV", "NECESSITA_APROVACAO"})
            c.push_back(Col(n, ftFloat));
        // The width leaves room for long texts: the observation viewer is tested with 501
        // characters.
        for (const char* n : {"USERNAME", "DESCRICAO", "COMPLEMENTO", "OBSERVACAO_MOSTRAR", "OBSERVACAO", "USUARIO_VISTO", "DATA_VISTO",
                              "USUARIO_APROVACAO", "DATA_APROVACAO", "SITUACAO_APROVACAO", "CAMPO_MODIFICACAO"})
            c.push_back(Col(n, ftString, 1024));
        for (const char* n : {"DATA", "DATA_REMESSA", "DATA_RETORNO", "DATA_CRIACAO"}) c.push_back(Col(n, ftDateTime));
        return c;
    }

    // The typed lists come first and the columns bound by the writes are added after them. A
    // column newly added to the production lists thus appears here by itself, as a number; one
    // that holds text or a date has to be named in the matching list above to get its type.
    static std::vector<Col> ColunasTitulo()
    {
        std::vector<Col> c;
        for (const char* n : {"CHAVE", "SEQUENCIAL_TITULO_RECEBER", "CODIGO_EMPRESA", "CODIGO_EMPRESA_LOCAL", "CODIGO_CLIENTE",
                              "CODIGO_CLIENTE_EMITENTE", "CODIGO_REPRESENTANTE", "CODIGO_EMPENHO", "CODIGO_OBJETO_CUSTO",
                              "SEQUENCIAL_ESPECIE_TITULO", "ID_ESPECIE_COBRANCA", "CODIGO_BANCO", "SEQUENCIAL_CONTA_CORRENTE",
                              "SEQ_CONTA_CORRESPONDENTE", "BANCO_CORRESPONDENTE", "CODIGO_INDICE", "MANUAL", "VALOR", "DESCONTO",
                              "VALOR_ATUALIZADO", "VALOR_FECHAMENTO_CAMBIO", "SEQUENCIAL_BORDERO", "SEQUENCIAL_ROMANEIO",
                              "NUMERO_RECNO_DATAFLEX", "NOTA_ENTRADA", "MULTA", "MORA_DIARIA", "DESPESAS", "check"})
            c.push_back(Col(n, ftFloat));
        for (const char* n : {"RAZAO_SOCIAL_EMPRESA_ORIGEM", "RAZAO_SOCIAL_EMPRESA", "RAZAO_SOCIAL_CLIENTE", "EMITENTE",
                              "RAZAO_SOCIAL_REPRESENTANTE", "DESCRICAO_OBJETO_CUSTO", "DESCRICAO_EMPENHO", "CODIGO_ESPECIE", "DESCRICAO_ESPECIE_TITULO",
                              "TIPO_COBRANCA", "NUMERO_CONTA", "NOME_CONTA_CORRENTE", "NUMERO_CONTA_CORRES", "NOME_CONTA_CORRES",
                              "NOME_BANCO_CORRESPONDENTE", "CIFRA_MOEDA_NACIONAL", "ORIGEM", "SITUACAO_APROVACAO",
                              "DESCRICAO_SITUACAO_APROVACAO", "USUARIO_APROVA", "USUARIO_CRIACAO", "NUMERO_TITULO",
                              "NUMERO_TITULO_BANCO", "DESCRICAO_TITULO", "supplier_codigo_autorizacao", "OBSERVACAO"})
            c.push_back(Col(n, ftString, 200));
        for (const char* n : {"DATA_APROVA", "DATA_CRIACAO", "DATA_EMISSAO", "DATA_VENCIMENTO", "DATA_VENCIMENTO_ORIGINAL",
                              "DATA_DESCONTO", "DATA_BAIXA", "DATA_INTEGRACAO"})
            c.push_back(Col(n, ftDateTime));
        // Every other column the writes of the row bind.
        const QRegularExpression parametro(QStringLiteral(":(\\w+)"));
        for (const auto* lista : {&titulo_receber::ColunasGravadas(), &titulo_receber::ColunasSoInsercao()})
            for (const auto& par : *lista) {
                // The second member of each pair is a piece of SQL, and the first name after a
                // colon is taken as the column. A piece holding ":VALOR" gives "VALOR", which is
                // already listed, so no second column is added.
                const QString nome = parametro.match(QString::fromLatin1(par.second)).captured(1);
                // The comparison ignores case because field names do: "valor" beside "VALOR" would
                // be the same field twice.
                if (std::none_of(c.begin(), c.end(), [&](const Col& x) { return x.Name.compare(nome, Qt::CaseInsensitive) == 0; }))
                    c.push_back(Col(nome, ftFloat));
            }
        return c;
    }

    // Must run before the window is created and before the test's own rules. Run later, its rules
    // would be the newer ones and would hide the test's answers.
    void Instala()
    {
        // The pattern is anchored at both ends, so it takes a statement that reads a single column
        // without a condition. The column is picked out of the statement itself, and the value is
        // looked up at that moment, so a test can change the configuration between two steps.
        if (respondeConfiguracao) db.OnRegex(QStringLiteral("^select (\\w+) from norva\\.config_norva$")).Do([this](const ExecutedStatement& st) {
            const QString col = QRegularExpression(QStringLiteral("^select (\\w+) from"), QRegularExpression::CaseInsensitiveOption)
                                    .match(st.Normalized).captured(1).toUpper();
            const auto it = config.find(col);
            return ScriptAnswer::MakeRows({Col(col)}, {{it == config.end() ? Variant(Null) : it->second}});
        });
        // Zero in all three flags means that no insert, update or delete is forbidden.
        db.OnContaining(QStringLiteral("NORVA.PKG_NORVA.GET_NO_INSERT"))
            .Returns({Col("NO_INSERT", ftFloat), Col("NO_UPDATE", ftFloat), Col("NO_DELETE", ftFloat)}, {{0.0, 0.0, 0.0}});
        db.OnContaining(QStringLiteral("select visualizar_titulo_receber from norva_rh.funcionario"))
            .Returns({"VISUALIZAR_TITULO_RECEBER"}, {{1.0}});
        // Computed on each run, so the right can be withdrawn in the middle of a test by changing
        // the field.
        db.OnContaining(QStringLiteral("select alterar_titulo from norva_rh.funcionario")).Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("ALTERAR_TITULO")}, {{alterarTitulo}});
        });
        db.OnDataSet(QStringLiteral("Q_Empresa")).Returns({Col("CODIGO_EMPRESA", ftFloat), Col("RAZAO_SOCIAL", ftString, 60)},
                                                         {{0.0, "<Todas>"}, {1.0, "(01) FRIGORIFICO"}});
        db.OnDataSet(QStringLiteral("Q_Instrucao")).ReturnsNothing(ColunasInstrucao());
        // These datasets open empty but still need columns, because a field is looked up by name
        // even when there is no row. One set of columns serves them all.
        for (const char* q : {"Q_Baixa", "Q_Bordero", "Q_Observacao", "Q_Documento", "Q_ConfigNorva", "Q_Resumo",
                              "Q_Comissao", "Q_HistCancelamentoBaixa", "qryTituloReceberBoleto", "Q_ParametrosVenda",
                              "Q_Inconsistencias", "Q_Comentario"})
            db.OnDataSet(QString::fromLatin1(q)).ReturnsNothing({Col("MOEDA_INTERNACIONAL1", ftFloat), Col("MOEDA_INTERNACIONAL2", ftFloat),
                                                                 Col("DATA_PROX_OCORRENCIA", ftDateTime)});
        db.OnDataSet(QStringLiteral("Q_ContaContabil"))
            .ReturnsNothing({Col("codigo_conta_contabil", ftFloat), Col("possui_centro_custo", ftFloat), Col("possui_objeto_custo", ftFloat),
                             Col("codigo_objeto_custo", ftFloat), Col("descricao_objeto_custo", ftString, 60)});
        for (const char* q : {"Q_Parametros", "Q_Parametro"})
            db.OnDataSet(QString::fromLatin1(q)).Do([this](const ExecutedStatement&) {
                std::vector<Col> cols;
                std::vector<Variant> linha;
                const std::pair<const char*, double> padrao[] = {
                    {"CODIGO_ESPECIE_COBRANCA", 1}, {"OBRIG_APROV_RECEBER_MANUAIS", 0}, {"OBRIGATORIO_OBJETO_CUSTO", 0}};
                for (const auto& [c, v] : padrao) {
                    cols.push_back(Col(c, ftFloat));
                    const auto it = parametros.find(QString::fromLatin1(c));
                    // A value given by the test replaces the default even when it is null, since
                    // what counts is that the name is present. Without an entry,
                    // CODIGO_ESPECIE_COBRANCA answers 1 and the two obligations answer 0.
                    linha.push_back(it == parametros.end() ? Variant(v) : it->second);
                }
                return ScriptAnswer::MakeRows(cols, {linha});
            });
        // Look-ups of one value, by their table: no row unless a test says otherwise.
        db.OnRegex(QStringLiteral("^select (\\w+) from norva_(fin|fis|ger)\\.\\w+ where \\w+ = :1$")).Do([](const ExecutedStatement& st) {
            // The empty answer carries the very column that was asked for, so code that reads the
            // field by name finds it and sees no row.
            const QString col = QRegularExpression(QStringLiteral("^select (\\w+) from"), QRegularExpression::CaseInsensitiveOption).match(st.Normalized).captured(1);
            return ScriptAnswer::MakeRows({Col(col)}, {});
        });
        db.OnContaining(QStringLiteral("select max(codigo_especie) from norva_fin.especie_titulo")).Returns({"M"}, {{"DM"}});
        db.OnContaining(QStringLiteral("select i.cifra from norva.config_norva c, norva_fin.indice i")).Returns({"CIFRA"}, {{"R$"}});
        // With the default of 1 the commitment counts as belonging to a revenue group; a test sets
        // 0 to get the opposite case.
        db.OnContaining(QStringLiteral("from norva_ger.empenho e, norva_ger.grupo_empenho g")).Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("N")}, {{grupoReceita}});
        });
        // A commitment is active and open to finance unless a test says otherwise.
        db.OnContaining(QStringLiteral("select ativo, tipo_empenho_financeiro from norva_ger.empenho"))
            .Returns({Col("ATIVO", ftFloat), Col("TIPO_EMPENHO_FINANCEIRO", ftFloat)}, {{1.0, 1.0}});
        db.OnContaining(QStringLiteral("from norva_ger.empenho e, norva_fis.conta_contabil cc"))
            .Returns({Col("POSSUI_FILHO", ftFloat), Col("ATIVO", ftFloat), Col("TIPO_EMPENHO_FINANCEIRO", ftFloat)}, {{0.0, 1.0, 1.0}});
        db.OnContaining(QStringLiteral("from norva_fin.adiantamento_resarcimento where")).Returns({"N"}, {{Variant(Null)}});
        // Null here produces no row at all, which differs from a row holding null. With 5, the
        // answer is one row whose VALOR_N is 5.
        db.OnContaining(QStringLiteral("select valor_n from norva_fis.parametro_contabil")).Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("VALOR_N")}, diasEmissao.IsNull() ? ScriptRows{} : ScriptRows{{diasEmissao}});
        });
        // Gives back the due date it receives, so no date is moved for a weekend or holiday and a
        // test can compare the date it typed.
        db.OnContaining(QStringLiteral("pkg_financeiro.vencimento_prorrogado")).Do([](const ExecutedStatement& st) {
            return ScriptAnswer::MakeRows({Col("D", ftDateTime)}, {{st.Param(QStringLiteral("DATA_VENCIMENTO"))}});
        });
        db.OnContaining(QStringLiteral("from norva_fin.instrucao_titulo i, norva_fin.instrucao_cobranca c")).Returns({"N"}, {{0.0}});
        db.OnContaining(QStringLiteral("pkg_titulo_receber.valor_atualizado(:sequencial_titulo_receber)")).Returns({"V"}, {{0.0}});
        // The receipt summary's currency symbols: none configured.
        db.OnContaining(QStringLiteral("cifra_internacional1")).ReturnsNothing({Col("cifra_nacional")});
    }
};

// A test of the receivable-title screens on the scripted database with these answers.
class TituloReceberTeste : public ::testing::Test {
protected:
    // Members are destroyed in reverse order. The window goes first, then the answers, the dialogs
    // and finally the database, so a statement sent while the window closes still finds its rules.
    ScopedScriptedDatabase db;
    DialogScript dialogs;
    TituloReceberScript script{db.db()};
    // Empty until a derived fixture creates it in SetUp. That fixture must install the script
    // first, because this class does not.
    std::unique_ptr<TF_Titulo_Receber_Novo> tela;
};
