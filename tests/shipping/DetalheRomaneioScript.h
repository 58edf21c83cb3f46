/*
 * Ties canned result sets to fragments of SQL text, so that a statement is recognised by a piece
 * it contains and not by its full wording. The member values are turned into rows while Instala
 * runs, so they have to be set before that call; most other answers are constants. Item builds
 * rows by position for the columns that ColunasItens lists, and a test puts those rows in Itens.
 * Answers are independent of one another: changing Itens, for instance, leaves the canned totals
 * and weights as they are.
 */
#pragma once
// The statements the load-list detail editor runs when it opens, answered from one
// small description of the company, the user and the list's orders. A test changes a
// member before the editor is shown; rules added later on db win over these.
//
//   AberturaDetalhe abertura;
//   abertura.CodigoPais = 1058;
//   abertura.Instala(db);
#include "tests/support/ScriptedDatabase.h"
#include <map>
#include <vector>

struct AberturaDetalhe {
    // Instala writes this over any CODIGO_PAIS entry in Parametros, so the country can be changed
    // only through this member.
    double CodigoPais = 55;
    // An entry replaces the default of the same name or adds a new column. The type held by the
    // Variant decides the column type, so a number must be given as a number: Variant(1.0) gives a
    // float column, a QString gives a text column of width 20.
    std::map<QString, Variant> Parametros;          // columns of the editor's Q_Parametros
    // Each entry becomes one row, repeats included, so two orders of the same kind need two
    // entries. An empty vector gives a result with no rows.
    std::vector<QString> TiposEntidade{QStringLiteral("F")}; // one per order of the list
    std::vector<QString> Containers;                // container numbers of the orders
    double PermiteGanchos = 1, PermitePallets = 1;
    // The carrier's MDF-e flags and those of the company's own carrier (none: no row).
    double TransportadoraMDFe = 0;
    // Null and zero differ here: Null answers with no row at all, while 0 answers with a row whose
    // two flags are both 0.
    Variant PropriaMDFe = Variant(Null);
    double GerarConhecimento = 0;
    // The truck weighing: its plate and state, and the load list already holding it (0: none).
    QString PlacaPesagem = QStringLiteral("ABC1D23"), UFPesagem = QStringLiteral("PR");
    // Tested with > 0, so a negative number also counts as none.
    double PesagemEmOutroRomaneio = 0;
    // 1 when an order of the list is of a category sold for export by batch.
    double VendaExportacaoLote = 0;
    // The items without reader of the list, one row each in the columns of ColunasItens().
    ScriptRows Itens;

    static std::vector<Col> ColunasItens()
    {
        // The order is a contract with Item, which fills its 20 values by position. A column
        // added, removed or moved here needs the same change there, or values land under the wrong
        // names.
        return {Col("SEQUENCIAL_PEDIDO", ftFloat),      Col("NUMERO_PEDIDO", ftFloat),        Col("SEQUENCIAL_ITEM_PEDIDO", ftFloat),
                Col("CODIGO_CLIENTE", ftFloat),         Col("CODIGO_PRODUTO", ftString, 20),  Col("DESCRICAO", ftString, 60),
                Col("PESO_LIQUIDO", ftFloat),           Col("QUANTIDADE_PESO", ftFloat),      Col("QUANTIDADE_EXPEDIDO", ftFloat),
                Col("CANCELADO", ftFloat),              Col("MODO_EMBARQUE", ftString, 1),    Col("EXPEDIDO", ftFloat),
                Col("ROTULO", ftString, 30),            Col("QUANTIDADE", ftFloat),           Col("QUANTIDADE_ORIGINAL", ftFloat),
                Col("QUANTIDADE_PESO_BRUTO", ftFloat),  Col("QUANTIDADE_FATURAR", ftFloat),   Col("NUMERO_LOTE_PRODUTO", ftString, 30),
                Col("VALOR_ITEM_PEDIDO_FECHAMENTO", ftFloat), Col("VALOR_TOTAL_PEDIDO_FECHAMENTO", ftFloat)};
    }
    // An item: order, product, net weight per unit, weight, shipped quantity, cancelled.
    static std::vector<Variant> Item(double pedido, const char* produto, double pesoLiquido, double peso, double expedida, double cancelado = 0)
    {
        // The keys derive from the order number: order 7 gives NUMERO_PEDIDO 1007 and
        // SEQUENCIAL_ITEM_PEDIDO 70. Two items of one order therefore share the same item key
        // unless the test changes the third value. The shipped quantity also fills QUANTIDADE,
        // QUANTIDADE_ORIGINAL and QUANTIDADE_FATURAR, and the gross weight equals the weight
        // passed in. EXPEDIDO stays 0 whatever quantity is given.
        return {pedido, pedido + 1000, pedido * 10, 101.0, QString::fromUtf8(produto), QStringLiteral("PRODUTO ") + QString::fromUtf8(produto),
                pesoLiquido, peso, expedida, cancelado, QStringLiteral("B"), 0.0, Variant(Null), expedida, expedida, peso, expedida,
                Variant(Null), 0.0, 0.0};
    }

    // `db` is the fixture's scoped database (anything with -> to the scripted one).
    template <class Db>
    void Instala(Db& db) const
    {
        std::vector<Col> colunas;
        std::vector<Variant> valores;
        // Names that the parameter row carries even when the test sets nothing. A column that is
        // in neither this list nor Parametros is absent from the result, CODIGO_PAIS aside.
        const std::map<QString, Variant> padrao = {
            {QStringLiteral("IMPORTA_PESOS_PEDIDO"), Variant(0.0)},     {QStringLiteral("FECHAMENTO_FRETE_FATURAMENTO"), Variant(0.0)},
            {QStringLiteral("CALCULA_FRETE_AUTOMATICO"), Variant(0.0)}, {QStringLiteral("VALIDAR_TIPO_FRETE_ROMANEIO"), Variant(0.0)},
            {QStringLiteral("UTILIZA_CONTROLE_CSN"), Variant(0.0)},     {QStringLiteral("UTILIZA_SELO_FISCAL"), Variant(0.0)},
            {QStringLiteral("VERSAO_XML_NFE"), Variant(QStringLiteral("4.00"))},
            {QStringLiteral("ATIVAR_INTEGRACAO_MULTI_CTE"), Variant(0.0)},
            {QStringLiteral("LAYOUT_INTEGRACAO"), Variant(QString())},
        };
        std::map<QString, Variant> todos = padrao;
        // Assigning through the map key keeps one column per name: an override takes the place of
        // the default instead of adding a second column.
        for (const auto& [k, v] : Parametros) todos[k] = v;
        todos[QStringLiteral("CODIGO_PAIS")] = Variant(CodigoPais);
        for (const auto& [k, v] : todos) {
            // Everything that is not a string becomes a float column, Null included, so a text
            // parameter cannot be made null through Parametros and keep its text type.
            const bool texto = v.VarType() == varString || v.VarType() == varUString;
            colunas.push_back(Col(k, texto ? ftString : ftFloat, texto ? 20 : 0));
            // Column and value are pushed in the same pass, which keeps the two vectors aligned.
            // The map sorts them by name, so the order differs from the list above.
            valores.push_back(v);
        }
        // The key is a comment embedded in the statement, so the rule still holds if the selected
        // columns change, as long as that marker stays. The braces wrap the values as a single
        // row.
        db->OnContaining(QStringLiteral("/* detalhe romaneio */")).Returns(colunas, {valores});
        // An empty answer still declares its columns, so that the result has its fields even
        // without a row.
        db->OnContaining(QStringLiteral("FROM NORVA_VEN.PARAMETRO_EXPORTACAO PE"))
            .ReturnsNothing({Col("MASCARA_CERTIFICADO_SANITARIO", ftString, 30), Col("MASCARA_NUMERO_CONTAINER", ftString, 30)});
        db->OnContaining(QStringLiteral("/*PRG#4407*/")).Returns({Col("PERMITE_FECHAMENTO_FRETE_VENDA", ftFloat)}, {{1.0}});
        db->OnContaining(QStringLiteral("SELECT PS.PESO_LIQUIDO")).ReturnsNothing({Col("PESO_LIQUIDO", ftFloat)});
        db->OnContaining(QStringLiteral("utiliza_limite_credito_rpl")).Returns({Col("UTILIZA_LIMITE_CREDITO_RPL", ftFloat)}, {{0.0}});
        db->OnContaining(QStringLiteral("SELECT RAMO_ATIVIDADE FROM NORVA_FIS.EMPRESA"))
            .Returns({Col("RAMO_ATIVIDADE", ftString, 4)}, {{QStringLiteral("FRIG")}});
        ScriptRows clientes;
        // Only the entity type varies; the limit type is P in every row. With the default vector
        // the result is the single row F, P.
        for (const QString& t : TiposEntidade) clientes.push_back({Variant(t), Variant(QStringLiteral("P"))});
        db->OnContaining(QStringLiteral("SELECT E.TIPO_ENTIDADE, C.TIPO_LIMITE_PEDIDO"))
            .Returns({Col("TIPO_ENTIDADE", ftString, 1), Col("TIPO_LIMITE_PEDIDO", ftString, 1)}, clientes);
        ScriptRows containers;
        // Every container is attached to order 1, whatever orders Itens holds, so a test that
        // spreads containers over several orders needs its own rule.
        for (const QString& c : Containers) containers.push_back({Variant(1.0), Variant(c)});
        db->OnContaining(QStringLiteral("FROM NORVA_VEN.CONTAINER C"))
            .Returns({Col("SEQUENCIAL_PEDIDO", ftFloat), Col("NUMERO_CONTAINER", ftString, 20)}, containers);
        db->OnContaining(QStringLiteral("PERMITE_INF_QTDE_GANCHOS_ROMAN"))
            .Returns({Col("PERMITE_INF_QTDE_GANCHOS_ROMAN", ftFloat), Col("PERMITE_INF_QTDE_PALLET_ROMAN", ftFloat)},
                     {{PermiteGanchos, PermitePallets}});
        // The first row has a null state, so code that reads this list meets an empty entry before
        // PR and SP.
        db->OnContaining(QStringLiteral("FROM NORVA_MAT.ESTADO"))
            .Returns({Col("UF", ftString, 2)}, {{Variant(Null)}, {QStringLiteral("PR")}, {QStringLiteral("SP")}});
        db->OnContaining(QStringLiteral("NORVA_FIS.MODALIDADE_FRETE_NFE"))
            .Returns({Col("CODIGO_MODALIDADE_FRETE", ftFloat), Col("DESCRICAO", ftString, 120)},
                     {{0.0, QStringLiteral("0 - Emitente")}, {1.0, QStringLiteral("1 - Destinatário")}});
        db->OnContaining(QStringLiteral("NORVA_VEN.TIPO_OPERACAO_TRANSP T"))
            .Returns({Col("ID_TIPO_OPERACAO_TRANSP", ftFloat), Col("DESCRICAO", ftString, 60)}, {{1.0, QStringLiteral("01 - Venda")}});
        db->OnContaining(QStringLiteral("MAX(NVL(CP.VENDA_EXPORTACAO_LOTE, 0))"))
            .Returns({Col("VENDA_EXPORTACAO_LOTE", ftFloat)}, {{VendaExportacaoLote}});
        // The statement selects *, so the field names come from this list alone and the accents
        // are part of them.
        db->OnContaining(QStringLiteral("SELECT * FROM NORVA_FIS.V_TIPO_CARGA"))
            .Returns({Col("Código", ftString, 2), Col("Descrição", ftString, 40)}, {{QStringLiteral("05"), QStringLiteral("Carga Geral")}});
        db->OnContaining(QStringLiteral("select t.razao_social, t.gerar_conhecimento_transporte"))
            .Returns({Col("RAZAO_SOCIAL", ftString, 60), Col("GERAR_CONHECIMENTO_TRANSPORTE", ftFloat), Col("ID_ENTIDADE", ftFloat)},
                     {{QStringLiteral("TRANSPORTES SUL"), GerarConhecimento, 70.0}});
        // One member feeds both flags, so a test that needs them to differ must add its own rule.
        // The fragment ends in T WHERE, which keeps it from matching a statement that joins
        // another table right after T.
        db->OnContaining(QStringLiteral("GERA_MDFE_AUTOMATICO FROM NORVA_VEN.TRANSPORTADORA T WHERE"))
            .Returns({Col("MDFE_GERAR", ftFloat), Col("GERA_MDFE_AUTOMATICO", ftFloat)}, {{TransportadoraMDFe, TransportadoraMDFe}});
        // Both branches register the same fragment with the same columns; just the presence of the
        // row changes.
        if (PropriaMDFe.IsNull())
            db->OnContaining(QStringLiteral("JOIN NORVA_FIS.EMPRESA E ON E.CGC = T.CGC"))
                .ReturnsNothing({Col("MDFE_GERAR", ftFloat), Col("GERA_MDFE_AUTOMATICO", ftFloat)});
        else
            db->OnContaining(QStringLiteral("JOIN NORVA_FIS.EMPRESA E ON E.CGC = T.CGC"))
                .Returns({Col("MDFE_GERAR", ftFloat), Col("GERA_MDFE_AUTOMATICO", ftFloat)}, {{PropriaMDFe, PropriaMDFe}});
        db->OnContaining(QStringLiteral("select ativa from norva_ven.entidade")).Returns({"ATIVA"}, {{1.0}});

        // The weighing is found in every test, always with id 900; the members change its plate,
        // its state and the list that holds it, not whether it exists.
        db->OnContaining(QStringLiteral("SELECT P.ID_PESAGEM FROM NORVA_PEC.PESAGEM P")).Returns({Col("ID_PESAGEM", ftFloat)}, {{900.0}});
        // Tare 12000 and gross 30000 leave 18000 between them. The weighing is not cancelled, and
        // PERMITE_PESAGEM_MULT_ROMANEIO is 0, which matters when PesagemEmOutroRomaneio is set.
        db->OnContaining(QStringLiteral("SELECT NVL(P.TARA,0) TARA"))
            .Returns({Col("TARA", ftFloat), Col("CANCELADO", ftFloat), Col("CONFERE_FATURAMENTO", ftFloat), Col("PESO_BRUTO", ftFloat),
                      Col("DESABILITAR_PESAGEM_BALANCAO", ftFloat), Col("PERMITE_PESAGEM_MULT_ROMANEIO", ftFloat)},
                     {{12000.0, 0.0, 1.0, 30000.0, 0.0, 0.0}});
        if (PesagemEmOutroRomaneio > 0)
            db->OnContaining(QStringLiteral("SELECT RO.SEQUENCIAL_ROMANEIO FROM NORVA_VEN.ROMANEIO RO"))
                .Returns({Col("SEQUENCIAL_ROMANEIO", ftFloat)}, {{PesagemEmOutroRomaneio}});
        else
            db->OnContaining(QStringLiteral("SELECT RO.SEQUENCIAL_ROMANEIO FROM NORVA_VEN.ROMANEIO RO"))
                .ReturnsNothing({Col("SEQUENCIAL_ROMANEIO", ftFloat)});
        // Items, their totals, the client's credit, payments and vouchers, the freight page.
        db->OnContaining(QStringLiteral("VALOR_ITEM_PEDIDO_FECHAMENTO) OVER (PARTITION BY")).Returns(ColunasItens(), Itens);
        // These totals stay zero even when Itens has rows, since nothing here sums them. A test
        // that checks totals has to register its own answer after Instala.
        db->OnContaining(QStringLiteral("ELSE ROUND(NVL(IP.QUANTIDADE_EXPEDIDO, 0)"))
            .Returns({Col("VALOR_TOTAL", ftFloat), Col("QUANTIDADE_QUILOS", ftFloat), Col("QUANTIDADE_QUILOS_BRUTO", ftFloat)}, {{0.0, 0.0, 0.0}});
        db->OnContaining(QStringLiteral("SELECT C.CODIGO_CLIENTE, C.TIPO_LIMITE_PEDIDO FROM NORVA_FIN.CLIENTE C"))
            .ReturnsNothing({Col("CODIGO_CLIENTE", ftFloat), Col("TIPO_LIMITE_PEDIDO", ftString, 1)});
        db->OnContaining(QStringLiteral("FROM NORVA_FIS.ROMANEIO_PAGAMENTO_FRETE RPF"))
            .ReturnsNothing({Col("ID_ROMANEIO_PAGAMENTO_FRETE", ftFloat), Col("FANTASIA", ftString, 60)});
        db->OnContaining(QStringLiteral("FROM NORVA_FIS.ROMANEIO_VALE_PEDAGIO V"))
            .ReturnsNothing({Col("ID_ROMANEIO_VALE_PEDAGIO", ftFloat), Col("VALOR", ftFloat)});
        db->OnContaining(QStringLiteral("PKG_FRETE_DESTINO_FAIXA_KM.TIPO_CALCULO_TABELA_FRETE"))
            .Returns({Col("TIPO_CALCULO_TABELA_FRETE", ftFloat), Col("VALOR_FRETE_ROMANEIO_FAIXA_KM", ftFloat)}, {{0.0, 0.0}});
        db->OnContaining(QStringLiteral("END DISTANCIA_KM")).Returns({Col("DISTANCIA_KM", ftFloat)}, {{120.0}});
        db->OnContaining(QStringLiteral("SELECT R.VALOR_FRETE FROM NORVA_VEN.ROMANEIO R")).Returns({Col("VALOR_FRETE", ftFloat)}, {{1.5}});
        // Fixed weights, 1200 gross and 1100 net, unrelated to the weights given to Item.
        db->OnContaining(QStringLiteral("NVL(SUM(IP.QUANTIDADE_PESO), 0) PESO_LIQUIDO"))
            .Returns({Col("PESO_BRUTO", ftFloat), Col("PESO_LIQUIDO", ftFloat)}, {{1200.0, 1100.0}});
        db->OnContaining(QStringLiteral("DESCRICAO_TIPO_VALOR"))
            .ReturnsNothing({Col("TIPO_VALOR", ftString, 2), Col("FATOR", ftFloat), Col("TIPO", ftString, 1), Col("CAPACIDADE_KG", ftFloat)});
        db->OnContaining(QStringLiteral("END FRETE_PEDIDO,"))
            .ReturnsNothing({Col("SEQUENCIAL_PEDIDO", ftFloat), Col("FRETE_PEDIDO", ftFloat), Col("POSSUI_PEDIDO_INTERESTADUAL", ftFloat)});
        db->OnContaining(QStringLiteral("VALOR_FRETE_PAGAR_TOTAL"))
            .ReturnsNothing({Col("SEQUENCIAL_PEDIDO", ftFloat), Col("VALOR_FRETE_PAGAR_TOTAL", ftFloat), Col("QUANTIDADE_PEDIDO", ftFloat)});
        // Answers one row of zeros, where the three freight rules before it answer no row, so the
        // reader gets values here and not an empty result.
        db->OnContaining(QStringLiteral("COUNT(DISTINCT C.ID_CONTAINER)"))
            .Returns({Col("VALOR_FRETE", ftFloat), Col("CONTAINERS", ftFloat)}, {{0.0, 0.0}});
        // The plate and state come from a separate statement from the one giving the weights, so
        // changing PlacaPesagem or UFPesagem leaves tare and gross untouched.
        db->OnContaining(QStringLiteral("SELECT PS.PLACA, PS.UF_PLACA"))
            .Returns({Col("PLACA", ftString, 8), Col("UF_PLACA", ftString, 2)}, {{PlacaPesagem, UFPesagem}});
    }
};
