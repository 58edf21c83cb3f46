// The stand-ins of the database routines the purchase-invoice browser calls.
#include <cmath>
#include "platform/embedded/OracleDialect.h"
#include "platform/embedded/PlsqlRunner.h"
#include "platform/embedded/SqliteFunctions.h"
#include "platform/embedded/StandInPackages.h"
#include "platform/core/Decimal.h"
#include "platform/core/Exceptions.h"
#include <map>

namespace StandIn {

namespace {
// The caption and colour the screens give each purchase-invoice status code.
struct TSituacaoTelaEntrada {
    const char* legenda;
    const char* cor;
};
const std::map<QString, TSituacaoTelaEntrada>& SituacoesTelasEntrada()
{
    static const std::map<QString, TSituacaoTelaEntrada> m{
        {QStringLiteral("D"), {"* Abertas", "clBlue"}},     {QStringLiteral("V"), {"* Advertências", "clOlive"}},
        {QStringLiteral("I"), {"* Divergentes", "clRed"}},  {QStringLiteral("C"), {"* Canceladas", "clGray"}},
        {QStringLiteral("R"), {"* Denegadas", "clMaroon"}}, {QStringLiteral("F"), {"* Fechadas", "clGreen"}},
        {QStringLiteral("O"), {"* Ag. Análise", "clPurple"}}, {QStringLiteral("L"), {"* Analisado", "clTeal"}}};
    return m;
}
} // namespace

void RegisterPurchaseInvoiceProcedures()
{
    using EmbeddedSql::ProcedureCall;
    // DESCRICAO_SITUACAO_TELAS(IN OUT situation, OUT colour): the code comes back as its
    // caption, with the name of its colour; an unknown code is refused.
    EmbeddedSql::RegisterProcedure(QStringLiteral("NORVA_NFE.DESCRICAO_SITUACAO_TELAS"), [](ProcedureCall& c) {
        if (c.args.size() != 2) throw EDatabaseError(QStringLiteral("PLS-00306: wrong number or types of arguments in call to 'DESCRICAO_SITUACAO_TELAS'"));
        const QString codigo = c.args[0].IsNullOrEmpty() ? QString() : c.args[0].ToString().trimmed().toUpper();
        const auto it = SituacoesTelasEntrada().find(codigo);
        if (it == SituacoesTelasEntrada().end()) throw EDatabaseError(QStringLiteral("ORA-20001: Situação %1 não cadastrada.").arg(codigo));
        c.SetOut(0, Variant(QString::fromUtf8(it->second.legenda)));
        c.SetOut(1, Variant(QString::fromLatin1(it->second.cor)));
    });
    // SET_NOTA_SUPRIMENTO(1 | 0): the session's purchase-invoice mode; the stand-in keeps
    // no state of it but takes only the two values the package knows.
    EmbeddedSql::RegisterProcedure(QStringLiteral("NORVA_MAT.PKG_NOTA_ENTRADA.SET_NOTA_SUPRIMENTO"), [](ProcedureCall& c) {
        if (c.args.size() != 1) throw EDatabaseError(QStringLiteral("PLS-00306: wrong number or types of arguments in call to 'SET_NOTA_SUPRIMENTO'"));
        const double v = c.args[0].IsNullOrEmpty() ? -1 : c.args[0].ToDouble();
        if (v != 0 && v != 1) throw EDatabaseError(QStringLiteral("ORA-20001: Modo de nota de suprimento inválido."));
    });
    // ATUALIZAORDEMCOMPRA(nota): the orders an invoice delivers are brought up to date by the
    // purchasing side; the stand-in keeps no order balances and takes the one argument.
    EmbeddedSql::RegisterProcedure(QStringLiteral("NORVA_MAT.PKG_NOTA_ENTRADA.ATUALIZAORDEMCOMPRA"), [](ProcedureCall& c) {
        if (c.args.size() != 1) throw EDatabaseError(QStringLiteral("PLS-00306: wrong number or types of arguments in call to 'ATUALIZAORDEMCOMPRA'"));
    });
    // GERA_ITEM_ENTRADA(nota): an invoice without items takes one item per item of the purchase
    // orders delivered with it: the order item's material, the quantity still to receive and
    // its price, in the first warehouse of the invoice's company.
    // With an order's year and number, the items of that order only, one by one: an order item of
    // a material that does not exist stops the generation with the package's error.
    EmbeddedSql::RegisterProcedure(QStringLiteral("NORVA_MAT.PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA"), [](ProcedureCall& c) {
        if (c.args.empty() || c.args.size() == 2 || c.args.size() > 3)
            throw EDatabaseError(QStringLiteral("PLS-00306: wrong number or types of arguments in call to 'GERA_ITEM_ENTRADA'"));
        if (c.args.size() == 3) {
            const BoundValues ordem{{QStringLiteral("N"), c.args[0]}, {QStringLiteral("A"), c.args[1]}, {QStringLiteral("O"), c.args[2]}};
            for (const auto& i : c.Query(QStringLiteral("SELECT IC.ID_ITEM_COMPRA, IC.CODIGO_MATERIAL, (SELECT COUNT(*) FROM NORVA_MAT.MATERIAL M "
                                                        "WHERE M.CODIGO_MATERIAL = IC.CODIGO_MATERIAL) EXISTE FROM NORVA_MAT.ITEM_COMPRA IC "
                                                        "WHERE IC.ANO_ORDEM_COMPRA = :A AND IC.NUMERO_ORDEM_COMPRA = :O ORDER BY IC.ID_ITEM_COMPRA"),
                                         ordem)) {
                if (i.value(QStringLiteral("EXISTE")).ToDouble() == 0)
                    throw EDatabaseError(QStringLiteral("ORA-20001: Material %1 da ordem de compra não cadastrado.").arg(i.value(QStringLiteral("CODIGO_MATERIAL")).ToString()));
                c.Exec(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, "
                                      "QUANTIDADE, QUANTIDADE_CONVERSAO, VALOR_UNITARIO_ITEM) "
                                      "SELECT NORVA_MAT.SQ_ITEM_ENTRADA.NEXTVAL, :N, IC.CODIGO_MATERIAL, "
                                      "(SELECT MIN(A.CODIGO_ALMOXARIFADO) FROM NORVA_MAT.ALMOXARIFADO A, NORVA_MAT.NOTA_ENTRADA NE "
                                      "  WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :N AND A.CODIGO_EMPRESA = NE.CODIGO_EMPRESA), "
                                      "NVL(IC.QUANTIDADE, 0) - NVL(IC.QUANTIDADE_RECEBIDA, 0), NVL(IC.QUANTIDADE, 0) - NVL(IC.QUANTIDADE_RECEBIDA, 0), IC.VALOR_UNITARIO "
                                      "FROM NORVA_MAT.ITEM_COMPRA IC WHERE IC.ID_ITEM_COMPRA = :I"),
                       {{QStringLiteral("N"), c.args[0]}, {QStringLiteral("I"), i.value(QStringLiteral("ID_ITEM_COMPRA"))}});
            }
            return;
        }
        const BoundValues nota{{QStringLiteral("N"), c.args[0]}};
        if (!c.Query(QStringLiteral("SELECT 1 FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N"), nota).empty()) return;
        c.Exec(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, "
                              "QUANTIDADE, QUANTIDADE_CONVERSAO, VALOR_UNITARIO_ITEM) "
                              "SELECT NORVA_MAT.SQ_ITEM_ENTRADA.NEXTVAL, :N, IC.CODIGO_MATERIAL, "
                              "(SELECT MIN(A.CODIGO_ALMOXARIFADO) FROM NORVA_MAT.ALMOXARIFADO A, NORVA_MAT.NOTA_ENTRADA NE "
                              "  WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :N AND A.CODIGO_EMPRESA = NE.CODIGO_EMPRESA), "
                              "NVL(IC.QUANTIDADE, 0) - NVL(IC.QUANTIDADE_RECEBIDA, 0), NVL(IC.QUANTIDADE, 0) - NVL(IC.QUANTIDADE_RECEBIDA, 0), IC.VALOR_UNITARIO "
                              "FROM NORVA_MAT.ORDEM_COMPRA_ENTREGUE OC, NORVA_MAT.ITEM_COMPRA IC "
                              "WHERE OC.SEQUENCIAL_NOTA_ENTRADA = :N AND IC.ANO_ORDEM_COMPRA = OC.ANO_ORDEM_COMPRA "
                              "AND IC.NUMERO_ORDEM_COMPRA = OC.NUMERO_ORDEM_COMPRA"),
               nota);
    });
    // GERA_TRIBUTACAO_ITEM(nota): one generated ICMS row ("Tributado") per operation nature of
    // the items, crediting their ICMS (the NF-e's value, else the item's own); the rows typed by
    // hand are the user's and stay.
    EmbeddedSql::RegisterProcedure(QStringLiteral("NORVA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_ITEM"), [](ProcedureCall& c) {
        if (c.args.empty()) throw EDatabaseError(QStringLiteral("PLS-00306: wrong number or types of arguments in call to 'GERA_TRIBUTACAO_ITEM'"));
        const BoundValues nota{{QStringLiteral("N"), c.args[0]}};
        for (const auto& g : c.Query(QStringLiteral("SELECT CODIGO_NATUREZA_OPERACAO CFOP, NVL(SUM(NVL(VALOR_ICMS_NFE, VALOR_ICMS)), 0) ICMS, NVL(SUM(BASE_CALCULO_ICMS), 0) BASE "
                                                    "FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N "
                                                    "GROUP BY CODIGO_NATUREZA_OPERACAO ORDER BY CODIGO_NATUREZA_OPERACAO"),
                                     nota))
            c.Exec(QStringLiteral("INSERT INTO NORVA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, "
                                  "CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, ORIGEM) "
                                  "VALUES (NORVA_MAT.SQ_TRIBUTACAO_ENTRADA.NEXTVAL, :N, 1, 1, :CFOP, :BASE, 0, :ICMS, 'A')"),
                   {{QStringLiteral("N"), c.args[0]}, {QStringLiteral("CFOP"), g.value(QStringLiteral("CFOP"))},
                    {QStringLiteral("BASE"), g.value(QStringLiteral("BASE"))}, {QStringLiteral("ICMS"), g.value(QStringLiteral("ICMS"))}});
    });
    // PKG_ITEM_ENTRADA.ATUALIZAR_DISTRIBUICAO_FINANC(item, old desconto, old despesas, new
    // desconto, new despesas): the item's cost distribution follows its new shares, the change
    // going onto its last distribution row; an unknown item is refused.
    // With the item alone: its distribution brought to what the item leaves to distribute
    // (total, freight and expenses less its share of the invoice discount), the difference on
    // its last row.
    EmbeddedSql::RegisterProcedure(QStringLiteral("NORVA_MAT.PKG_ITEM_ENTRADA.ATUALIZAR_DISTRIBUICAO_FINANC"), [](ProcedureCall& c) {
        if (c.args.size() == 1) {
            const auto item = c.Query(QStringLiteral("SELECT SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, "
                                                     "ROUND(NVL(VALOR_TOTAL, 0) + NVL(VALOR_FRETE, 0) + NVL(DESPESAS_ACESSORIAS, 0) - NVL(DESCONTO_NOTA, 0), 2) ALVO "
                                                     "FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = :I"),
                                      {{QStringLiteral("I"), c.args[0]}});
            if (item.empty()) throw EDatabaseError(QStringLiteral("ORA-01403: no data found"));
            const BoundValues chave{{QStringLiteral("N"), item.front().value(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))},
                                    {QStringLiteral("M"), item.front().value(QStringLiteral("CODIGO_MATERIAL"))},
                                    {QStringLiteral("A"), item.front().value(QStringLiteral("CODIGO_ALMOXARIFADO"))},
                                    {QStringLiteral("T"), item.front().value(QStringLiteral("ALVO"))}};
            c.Exec(QStringLiteral("UPDATE NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA SET VALOR = NVL(VALOR, 0) + :T - (SELECT NVL(SUM(D.VALOR), 0) "
                                  "FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA D WHERE D.SEQUENCIAL_NOTA_ENTRADA = :N AND D.CODIGO_MATERIAL = :M "
                                  "AND D.CODIGO_ALMOXARIFADO = :A) WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = (SELECT MAX(ID_OBJETO_CUSTO_ITEM_ENTRADA) "
                                  "FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND CODIGO_MATERIAL = :M "
                                  "AND CODIGO_ALMOXARIFADO = :A)"),
                   chave);
            return;
        }
        if (c.args.size() != 5) throw EDatabaseError(QStringLiteral("PLS-00306: wrong number or types of arguments in call to 'ATUALIZAR_DISTRIBUICAO_FINANC'"));
        const auto item = c.Query(QStringLiteral("SELECT SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO FROM NORVA_MAT.ITEM_ENTRADA "
                                                 "WHERE SEQUENCIAL_ITEM_ENTRADA = :I"),
                                  {{QStringLiteral("I"), c.args[0]}});
        if (item.empty()) throw EDatabaseError(QStringLiteral("ORA-01403: no data found"));
        auto n = [](const Variant& v) { return v.IsNullOrEmpty() ? 0.0 : v.ToDouble(); };
        const double muda = (n(c.args[4]) - n(c.args[2])) - (n(c.args[3]) - n(c.args[1]));
        if (muda == 0) return;
        const BoundValues chave{{QStringLiteral("N"), item.front().value(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))},
                                {QStringLiteral("M"), item.front().value(QStringLiteral("CODIGO_MATERIAL"))},
                                {QStringLiteral("A"), item.front().value(QStringLiteral("CODIGO_ALMOXARIFADO"))},
                                {QStringLiteral("V"), Variant(muda)}};
        c.Exec(QStringLiteral("UPDATE NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA SET VALOR = NVL(VALOR, 0) + :V WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = "
                              "(SELECT MAX(ID_OBJETO_CUSTO_ITEM_ENTRADA) FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N "
                              "AND CODIGO_MATERIAL = :M AND CODIGO_ALMOXARIFADO = :A)"),
               chave);
    });
    // GERA_CUSTO_NOTA_FRETE(nota): the invoice must exist; the freight cost rows lie with the
    // cost distribution, which the stand-in does not keep.
    EmbeddedSql::RegisterProcedure(QStringLiteral("NORVA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_NOTA_FRETE"), [](ProcedureCall& c) {
        if (c.args.empty()) throw EDatabaseError(QStringLiteral("PLS-00306: wrong number or types of arguments in call to 'GERA_CUSTO_NOTA_FRETE'"));
        if (c.Query(QStringLiteral("SELECT 1 FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N"), {{QStringLiteral("N"), c.args[0]}}).empty())
            throw EDatabaseError(QStringLiteral("ORA-01403: no data found"));
    });
    // COMPLEMENTO_TITULO(nota, complemento, numero do complemento, OUT numero): a title of the
    // invoice is numbered by the invoice's number, followed by "-" and its number complement
    // when the company's setting asks for it ("S" or 1).
    EmbeddedSql::RegisterProcedure(QStringLiteral("NORVA_FIN.COMPLEMENTO_TITULO"), [](ProcedureCall& c) {
        if (c.args.size() != 4) throw EDatabaseError(QStringLiteral("PLS-00306: wrong number or types of arguments in call to 'COMPLEMENTO_TITULO'"));
        const auto r = c.Query(QStringLiteral("SELECT NOTA_ENTRADA FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N"), {{QStringLiteral("N"), c.args[0]}});
        if (r.empty()) throw EDatabaseError(QStringLiteral("ORA-01403: no data found"));
        QString numero = r.front().first().ToString();
        const QString complemento = c.args[1].IsNullOrEmpty() ? QString() : c.args[1].ToString().trimmed().toUpper();
        if ((complemento == QLatin1String("S") || complemento == QLatin1String("1")) && !c.args[2].IsNullOrEmpty())
            numero += QLatin1Char('-') + c.args[2].ToString().trimmed();
        c.SetOut(3, Variant(numero));
    });
    // ATUALIZAIMPOSTOTITULODATAPGTO(nota, tributacao, empresa): the invoice must exist; the
    // payment dates of its tax titles lie with the payables, which the stand-in does not keep.
    EmbeddedSql::RegisterProcedure(QStringLiteral("NORVA_FIN.PKG_TITULO_PAGAR.ATUALIZAIMPOSTOTITULODATAPGTO"), [](ProcedureCall& c) {
        if (c.args.size() != 3) throw EDatabaseError(QStringLiteral("PLS-00306: wrong number or types of arguments in call to 'ATUALIZAIMPOSTOTITULODATAPGTO'"));
        if (c.Query(QStringLiteral("SELECT 1 FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N"), {{QStringLiteral("N"), c.args[0]}}).empty())
            throw EDatabaseError(QStringLiteral("ORA-01403: no data found"));
    });
    // INCLUIR_DISTRIBUICAO_ENTRADA(tabela, almoxarifado, material, nota): the item's balance
    // (total, freight and expenses less its discount share, less what is distributed) spread
    // over one row per line of the table by its percentage to cents, the left-over cent on the
    // last row.
    EmbeddedSql::RegisterProcedure(QStringLiteral("NORVA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_DISTRIBUICAO_ENTRADA"), [](ProcedureCall& c) {
        if (c.args.size() != 4) throw EDatabaseError(QStringLiteral("PLS-00306: wrong number or types of arguments in call to 'INCLUIR_DISTRIBUICAO_ENTRADA'"));
        const auto linhas = c.Query(QStringLiteral("SELECT CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, PERCENTUAL FROM NF_TABELA_RATEIO_ITEM "
                                                   "WHERE ID_TABELA_RATEIO = :T ORDER BY ROWID"),
                                    {{QStringLiteral("T"), c.args[0]}});
        if (linhas.empty()) throw EDatabaseError(QStringLiteral("ORA-20001: Tabela de rateio não cadastrada."));
        const BoundValues chave{{QStringLiteral("A"), c.args[1]}, {QStringLiteral("M"), c.args[2]}, {QStringLiteral("N"), c.args[3]}};
        const auto item = c.Query(QStringLiteral("SELECT ROUND(NVL(I.VALOR_TOTAL, 0) + NVL(I.VALOR_FRETE, 0) + NVL(I.DESPESAS_ACESSORIAS, 0) - NVL(I.DESCONTO_NOTA, 0) "
                                                 "- NVL((SELECT SUM(D.VALOR) FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA D WHERE D.SEQUENCIAL_NOTA_ENTRADA = :N "
                                                 "AND D.CODIGO_MATERIAL = :M AND D.CODIGO_ALMOXARIFADO = :A), 0), 2) SALDO "
                                                 "FROM NORVA_MAT.ITEM_ENTRADA I WHERE I.SEQUENCIAL_NOTA_ENTRADA = :N AND I.CODIGO_MATERIAL = :M "
                                                 "AND I.CODIGO_ALMOXARIFADO = :A"),
                                  chave);
        if (item.empty()) throw EDatabaseError(QStringLiteral("ORA-01403: no data found"));
        const Decimal saldo = Decimal::FromDouble(item.front().value(QStringLiteral("SALDO")).ToDouble());
        Decimal soma;
        for (size_t i = 0; i < linhas.size(); ++i) {
            const auto& l = linhas[i];
            const Decimal valor = i + 1 < linhas.size()
                                      ? (saldo * Decimal::FromDouble(l.value(QStringLiteral("PERCENTUAL")).ToDouble()) / Decimal::FromDouble(100)).RoundHalfAway(2)
                                      : saldo - soma;
            soma = soma + valor;
            BoundValues v = chave;
            v.insert(QStringLiteral("E"), l.value(QStringLiteral("CODIGO_EMPENHO")));
            v.insert(QStringLiteral("O"), l.value(QStringLiteral("CODIGO_OBJETO_CUSTO")));
            v.insert(QStringLiteral("V"), Variant(valor.ToDouble()));
            c.Exec(QStringLiteral("INSERT INTO NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, "
                                  "CODIGO_ALMOXARIFADO, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR) "
                                  "VALUES (NORVA_MAT.SQ_OBJETO_CUSTO_ITEM_ENTRADA.NEXTVAL, :N, :M, :A, :E, :O, :V)"),
                   v);
        }
    });
    // INCLUIR_NOTA_ENTRADA_CUSTO(tabela, nota): one cost row of the invoice per line of the
    // apportioning table, its percentage of the invoice's total.
    EmbeddedSql::RegisterProcedure(QStringLiteral("NORVA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_NOTA_ENTRADA_CUSTO"), [](ProcedureCall& c) {
        if (c.args.size() != 2) throw EDatabaseError(QStringLiteral("PLS-00306: wrong number or types of arguments in call to 'INCLUIR_NOTA_ENTRADA_CUSTO'"));
        if (c.Query(QStringLiteral("SELECT 1 FROM NORVA_GER.TABELA_RATEIO WHERE ID_TABELA_RATEIO = :T"), {{QStringLiteral("T"), c.args[0]}}).empty())
            throw EDatabaseError(QStringLiteral("ORA-20001: Tabela de rateio não cadastrada."));
        c.Exec(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR, ORIGEM) "
                              "SELECT NORVA_MAT.SQ_NOTA_ENTRADA_CUSTO.NEXTVAL, N.SEQUENCIAL_NOTA_ENTRADA, I.CODIGO_OBJETO_CUSTO, I.CODIGO_EMPENHO, "
                              "ROUND(N.VALOR_TOTAL * I.PERCENTUAL / 100, 2), 'M' FROM NF_TABELA_RATEIO_ITEM I, NORVA_MAT.NOTA_ENTRADA N "
                              "WHERE I.ID_TABELA_RATEIO = :T AND N.SEQUENCIAL_NOTA_ENTRADA = :N"),
               {{QStringLiteral("T"), c.args[0]}, {QStringLiteral("N"), c.args[1]}});
    });
    // CALCULAR_IMPOSTOS_PREVIDENCIA(base, rate, IN OUT principal, base 15, rate 15, base 20,
    // rate 20, base 25, rate 25, IN OUT additional): the principal retention is the base at
    // its rate, the additional one the three special-retirement bases at theirs, each rounded
    // to the cent (halves away from zero).
    EmbeddedSql::RegisterProcedure(QStringLiteral("NORVA_MAT.PKG_ITEM_ENTRADA.CALCULAR_IMPOSTOS_PREVIDENCIA"), [](ProcedureCall& c) {
        if (c.args.size() != 10)
            throw EDatabaseError(QStringLiteral("PLS-00306: wrong number or types of arguments in call to 'CALCULAR_IMPOSTOS_PREVIDENCIA'"));
        const auto d = [&](size_t i) { return c.args[i].IsNullOrEmpty() ? Decimal() : Decimal::FromDouble(c.args[i].ToDouble()); };
        const Decimal cem = Decimal::FromDouble(100);
        const Decimal principal = (d(0) * d(1) / cem).RoundHalfAway(2);
        const Decimal adicional = (d(3) * d(4) / cem + d(5) * d(6) / cem + d(7) * d(8) / cem).RoundHalfAway(2);
        c.SetOut(2, Variant(principal.ToDouble()));
        c.SetOut(9, Variant(adicional.ToDouble()));
    });
}

void RegisterPurchaseInvoiceRoutines(sqlite3* db)
{
    // PKG_NOTA_ENTRADA.PPL_DIVERGENCIA_NOTA(nota): the reception check, one row per material of
    // the invoice's items. The stand-in keeps no physical receptions of its own: what the item's
    // check counted (QUANTIDADE_CONFERIDA, else the whole quantity) is what was received, and no
    // billing again, complement, return or outgoing invoice is known. Kilograms follow the pieces
    // for a material entered in KG; a stock adjustment of the invoice's material settles the
    // difference left to adjust by hand.
    EmbeddedSql::RegisterTableFunction(
        db, QStringLiteral("NORVA_MAT.PKG_NOTA_ENTRADA.PPL_DIVERGENCIA_NOTA"), 1,
        {QStringLiteral("CODIGO_MATERIAL"), QStringLiteral("DESCRICAO_MATERIAL"), QStringLiteral("UNIDADE_ENTRADA"), QStringLiteral("TOLERANCIA"),
         QStringLiteral("QTDE_NOTA"), QStringLiteral("PESO_NOTA"), QStringLiteral("QTDE_RECEPCAO"), QStringLiteral("PESO_RECEPCAO"),
         QStringLiteral("QTDE_REFATURAMENTO"), QStringLiteral("PESO_REFATURAMENTO"), QStringLiteral("AJUSTE_ENTRADA_PC"), QStringLiteral("AJUSTE_ENTRADA"),
         QStringLiteral("AJUSTE_SAIDA_PC"), QStringLiteral("AJUSTE_SAIDA"), QStringLiteral("QUANTIDADE_SAIDA"), QStringLiteral("PESO_SAIDA"),
         QStringLiteral("QTDE_NF_COMPLEMENTO"), QStringLiteral("PESO_NF_COMPLEMENTO"), QStringLiteral("QTDE_NF_DEVOLUCAO"), QStringLiteral("PESO_NF_DEVOLUCAO"),
         QStringLiteral("DIFERENCA_QTDE"), QStringLiteral("DIFERENCA_PESO"), QStringLiteral("DIFERENCA_AJUSTE_MANUAL"), QStringLiteral("COMO_RESOLVER")},
        [](sqlite3* h, const std::vector<Variant>& a) -> std::vector<std::vector<Variant>> {
            static const QString sql = OracleDialect::ToSqlite(QStringLiteral(
                "SELECT I.CODIGO_MATERIAL, MAX(M.DESCRICAO) DESCRICAO, MAX(NVL(I.UNIDADE_ENTRADA, M.CODIGO_UNIDADE_MEDIDA)) UNIDADE, "
                "SUM(NVL(I.QUANTIDADE, 0)) NOTA, SUM(NVL(I.QUANTIDADE_CONFERIDA, NVL(I.QUANTIDADE, 0))) RECEBIDO, "
                "(SELECT COUNT(*) FROM NORVA_MAT.CONTA_CORRENTE_ESTOQUE_AJUSTE A WHERE A.SEQUENCIAL_NOTA_ENTRADA = :N "
                "AND A.CODIGO_MATERIAL = I.CODIGO_MATERIAL) AJUSTES "
                "FROM NORVA_MAT.ITEM_ENTRADA I LEFT JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL "
                "WHERE I.SEQUENCIAL_NOTA_ENTRADA = :N GROUP BY I.CODIGO_MATERIAL ORDER BY I.CODIGO_MATERIAL"));
            std::vector<std::vector<Variant>> linhas;
            if (a[0].IsNullOrEmpty()) return linhas;
            const auto num = [](const QMap<QString, Variant>& r, const char* c) {
                const Variant v = r.value(QLatin1String(c));
                return v.IsNullOrEmpty() ? 0.0 : v.ToDouble();
            };
            for (const auto& r : EmbeddedSql::QuerySql(h, sql, {{QStringLiteral("N"), a[0]}})) {
                const QString unidade = r.value(QStringLiteral("UNIDADE")).IsNullOrEmpty() ? QString() : r.value(QStringLiteral("UNIDADE")).ToString();
                const bool kg = unidade.trimmed().toUpper() == QLatin1String("KG");
                const double nota = num(r, "NOTA"), recebido = num(r, "RECEBIDO");
                const double diferenca = std::round((recebido - nota) * 10000) / 10000;
                const double pesoNota = kg ? nota : 0, pesoRecebido = kg ? recebido : 0, difPeso = kg ? diferenca : 0;
                const double aAjustar = num(r, "AJUSTES") > 0 ? 0 : std::fabs(difPeso);
                Variant comoResolver = Variant(Null);
                if (diferenca < 0)
                    comoResolver = Variant(QString::fromUtf8("Recebido menos que o faturado: lance o ajuste de entrada ou solicite a nota de devolução."));
                else if (diferenca > 0)
                    comoResolver = Variant(QString::fromUtf8("Recebido mais que o faturado: lance o ajuste de saída ou solicite a nota complementar."));
                const Variant zero(0.0);
                linhas.push_back({r.value(QStringLiteral("CODIGO_MATERIAL")), r.value(QStringLiteral("DESCRICAO")), Variant(unidade), zero,
                                  Variant(nota), Variant(pesoNota), Variant(recebido), Variant(pesoRecebido), zero, zero, zero, zero, zero, zero,
                                  zero, zero, zero, zero, zero, zero, Variant(diferenca), Variant(difPeso), Variant(aAjustar), comoResolver});
            }
            return linhas;
        });
    // PKG_ORDEM_COMPRA.CONCATENA_FORMA_PAGAMENTO(ordem, ano): the payment forms of an order
    // without a quotation; the stand-in keeps no payment forms of orders, so it has none to join.
    EmbeddedSql::RegisterRoutine(db, QStringLiteral("NORVA_MAT.PKG_ORDEM_COMPRA.CONCATENA_FORMA_PAGAMENTO"), 2,
                                 [](sqlite3*, const std::vector<Variant>&) -> Variant { return Variant(Null); });
    // PKG_NOTA_ENTRADA.VERIFICANOTAREFERENCIADA(nota): 1 when the invoice's related documents name
    // another purchase invoice, 2 when they name only outgoing invoices, 0 without any.
    EmbeddedSql::RegisterRoutine(db, QStringLiteral("NORVA_MAT.PKG_NOTA_ENTRADA.VERIFICANOTAREFERENCIADA"), 1,
                                 [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
        static const QString sql = OracleDialect::ToSqlite(QStringLiteral(
            "SELECT CASE WHEN SUM(CASE WHEN NOTA_ENTRADA_RELACIONADA IS NOT NULL THEN 1 ELSE 0 END) > 0 THEN 1 "
            "WHEN SUM(CASE WHEN NOTA_SAIDA_RELACIONADA IS NOT NULL THEN 1 ELSE 0 END) > 0 THEN 2 ELSE 0 END "
            "FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE SEQUENCIAL_NOTA_ENTRADA = :N"));
        const auto r = EmbeddedSql::QuerySql(h, sql, {{QStringLiteral("N"), a[0]}});
        return r.empty() || r.front().first().IsNullOrEmpty() ? Variant(0.0) : Variant(r.front().first().ToDouble());
    });
    // CALCULA_VALOR_UNITARIO(nota, material, descontos, total produtos): the total cost of the
    // invoice's items of the material after their share of the invoice's discount (the goods
    // value over the products total times the discount, to 2 places).
    EmbeddedSql::RegisterRoutine(db, QStringLiteral("NORVA_MAT.CALCULA_VALOR_UNITARIO"), 4, [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
        static const QString sql = OracleDialect::ToSqlite(QStringLiteral(
            "SELECT NVL(SUM(NVL(VALOR_TOTAL, 0)), 0) TOTAL, NVL(SUM(NVL(VALOR_MERCADORIA, VALOR_TOTAL)), 0) MERCADORIA FROM NORVA_MAT.ITEM_ENTRADA "
            "WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND CODIGO_MATERIAL = :M"));
        const auto r = EmbeddedSql::QuerySql(h, sql, {{QStringLiteral("N"), a[0]}, {QStringLiteral("M"), a[1]}});
        auto valor = [&r](const char* c) {
            const Variant v = r.empty() ? Variant(Null) : r.front().value(QLatin1String(c));
            return v.IsNullOrEmpty() ? 0.0 : v.ToDouble();
        };
        const double total = valor("TOTAL");
        const double mercadoria = valor("MERCADORIA");
        const double desconto = a[2].IsNullOrEmpty() ? 0 : a[2].ToDouble();
        const double produtos = a[3].IsNullOrEmpty() ? 0 : a[3].ToDouble();
        const double parte = produtos > 0 ? std::round(mercadoria / produtos * desconto * 100) / 100 : 0;
        return Variant(total - parte);
    });
    // What the receivables that refund an advance have brought in; 0 when none did.
    EmbeddedSql::RegisterRoutine(db, QStringLiteral("NORVA_FIN.PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO"), 1,
                                 [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
        static const QString sql = OracleDialect::ToSqlite(QStringLiteral(
            "SELECT NVL(SUM(NVL(T.VALOR_RECEBIDO, 0)), 0) FROM NORVA_FIN.ADIANTAMENTO_RESARCIMENTO R, NORVA_FIN.TITULO_RECEBER T "
            "WHERE T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER AND R.ID_ADIANTAMENTO_FORNECEDOR = :A"));
        if (a[0].IsNullOrEmpty()) return Variant(0.0);
        const auto r = EmbeddedSql::QuerySql(h, sql, {{QStringLiteral("A"), a[0]}});
        return r.empty() ? Variant(0.0) : r.front().first();
    });
    // What of an advance title was offset by settlements: the stand-in settles no advances by
    // offset, so an existing title has 0.
    EmbeddedSql::RegisterRoutine(db, QStringLiteral("NORVA_FIN.PKG_TITULO_PAGAR.VALORCOMPENSACAOADIANTAMENTO"), 1,
                                 [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
        static const QString sql = OracleDialect::ToSqlite(QStringLiteral("SELECT 0 FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :T"));
        const auto r = EmbeddedSql::QuerySql(h, sql, {{QStringLiteral("T"), a[0]}});
        return r.empty() ? Variant(Null) : r.front().first();
    });
    // CUSTO_MEDIO(material, data, empresa): the material's average unit cost over the items of
    // the company's purchase invoices entered up to that date; Null when it has none.
    EmbeddedSql::RegisterRoutine(db, QStringLiteral("NORVA_MAT.CUSTO_MEDIO"), 3, [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
        static const QString sql = OracleDialect::ToSqlite(QStringLiteral(
            "SELECT CASE WHEN SUM(I.QUANTIDADE) > 0 THEN SUM(I.VALOR_TOTAL) / SUM(I.QUANTIDADE) END FROM NORVA_MAT.ITEM_ENTRADA I, NORVA_MAT.NOTA_ENTRADA N "
            "WHERE N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA AND I.CODIGO_MATERIAL = :M AND N.CODIGO_EMPRESA = :E AND N.DATA_ENTRADA <= :D"));
        const auto r = EmbeddedSql::QuerySql(h, sql, {{QStringLiteral("M"), a[0]}, {QStringLiteral("D"), a[1]}, {QStringLiteral("E"), a[2]}});
        return r.empty() ? Variant(Null) : r.front().first();
    });
    // F_UNIDADE_COMPRA(nota, material): the unit the material was ordered in on the purchase
    // orders delivered with the invoice, else the material's own stock unit.
    EmbeddedSql::RegisterRoutine(db, QStringLiteral("NORVA_MAT.F_UNIDADE_COMPRA"), 2, [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
        static const QString pedido = OracleDialect::ToSqlite(QStringLiteral(
            "SELECT MIN(IC.CODIGO_UNIDADE_MEDIDA) FROM NORVA_MAT.V_ORDEM_COMPRA_ENTREGUE V, NORVA_MAT.ITEM_COMPRA IC "
            "WHERE IC.ANO_ORDEM_COMPRA = V.ANO_ORDEM_COMPRA AND IC.NUMERO_ORDEM_COMPRA = V.NUMERO_ORDEM_COMPRA "
            "AND V.SEQUENCIAL_NOTA_ENTRADA = :N AND IC.CODIGO_MATERIAL = :M"));
        static const QString propria =
            OracleDialect::ToSqlite(QStringLiteral("SELECT CODIGO_UNIDADE_MEDIDA FROM NORVA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :M"));
        const auto r = EmbeddedSql::QuerySql(h, pedido, {{QStringLiteral("N"), a[0]}, {QStringLiteral("M"), a[1]}});
        if (!r.empty() && !r.front().first().IsNullOrEmpty()) return r.front().first();
        const auto m = EmbeddedSql::QuerySql(h, propria, {{QStringLiteral("M"), a[1]}});
        return m.empty() ? Variant(Null) : m.front().first();
    });
    // f_fator_conversao_compra(material, unidade): how many stock units one purchase unit
    // holds: the material's conversion row for that unit, 1 for its own unit or none.
    EmbeddedSql::RegisterRoutine(db, QStringLiteral("NORVA_MAT.F_FATOR_CONVERSAO_COMPRA"), 2, [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
        static const QString sql = OracleDialect::ToSqlite(QStringLiteral(
            "SELECT FATOR FROM NORVA_MAT.CONVERSAO_UNIDADE WHERE CODIGO_MATERIAL = :M AND UNIDADE_MEDIDA_CONVERSAO = :U"));
        const auto r = EmbeddedSql::QuerySql(h, sql, {{QStringLiteral("M"), a[0]}, {QStringLiteral("U"), a[1]}});
        return r.empty() || r.front().first().IsNullOrEmpty() ? Variant(1.0) : r.front().first();
    });
    // NORVA.SO_NUMERO(texto): the text's digits alone.
    EmbeddedSql::RegisterRoutine(db, QStringLiteral("NORVA.SO_NUMERO"), 1, [](sqlite3*, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty()) return Variant(Null);
        QString d;
        for (QChar c : a[0].ToString())
            if (c.isDigit()) d += c;
        return Variant(d);
    });
    // The rate differential of a purchase item. Form "D" (double base) takes the origin
    // state's ICMS out of the value and grosses it up by the internal rate; every other form
    // takes the value itself as the base and the rate difference on it. A base released for
    // typing is kept; an internal rate of 100 or more leaves no base to gross up (0).
    auto dec = [](const Variant& v) { return v.IsNullOrEmpty() ? Decimal() : Decimal::FromDouble(v.ToDouble()); };
    EmbeddedSql::RegisterRoutine(db, QStringLiteral("NORVA_MAT.PKG_ITEM_ENTRADA.CALCULA_BASE_DIF_ALIQUOTA"), 7,
                                 [dec](sqlite3*, const std::vector<Variant>& a) -> Variant {
        const QString forma = a[0].IsNullOrEmpty() ? QString() : a[0].ToString().trimmed().toUpper();
        const Decimal valor = dec(a[1]), origem = dec(a[3]), interno = dec(a[4]), cem(100);
        if (dec(a[5]) == Decimal(1)) return Variant(dec(a[6]).ToDouble());
        if (forma != QLatin1String("D")) return Variant(valor.ToDouble());
        if (interno >= cem) return Variant(0.0);
        return Variant(((valor - valor * origem / cem) / (Decimal(1) - interno / cem)).RoundHalfAway(2).ToDouble());
    });
    EmbeddedSql::RegisterRoutine(db, QStringLiteral("NORVA_MAT.PKG_ITEM_ENTRADA.CALCULA_VALOR_DIF_ALIQUOTA"), 6,
                                 [dec](sqlite3*, const std::vector<Variant>& a) -> Variant {
        const QString forma = a[0].IsNullOrEmpty() ? QString() : a[0].ToString().trimmed().toUpper();
        const Decimal valor = dec(a[1]), base = dec(a[2]), diferencial = dec(a[3]), interno = dec(a[4]), origem = dec(a[5]), cem(100);
        if (forma != QLatin1String("D")) return Variant((base * diferencial / cem).RoundHalfAway(2).ToDouble());
        const Decimal v = (base * interno / cem).RoundHalfAway(2) - (valor * origem / cem).RoundHalfAway(2);
        return Variant(v.IsNegative() ? 0.0 : v.ToDouble());
    });
    // produto_tributacao_monofasica(produto, tipo): 1 when the product's ANP fuel code has an
    // ad-rem rule of single-phase ICMS, else 0.
    EmbeddedSql::RegisterRoutine(db, QStringLiteral("NORVA_VEN.PKG_PRODUTO_ORIGEM_COMBUSTIVEL.PRODUTO_TRIBUTACAO_MONOFASICA"), 2,
                                 [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
        static const QString sql = OracleDialect::ToSqlite(QStringLiteral(
            "SELECT COUNT(*) FROM NORVA_VEN.PRODUTO P, NORVA_FIS.COMBUSTIVEIS_TRIB_MONOFASIC C "
            "WHERE C.CODIGO_PRODUTO_ANP = P.CODIGO_PRODUTO_ANP AND P.SEQUENCIAL_PRODUTO = :P"));
        const auto r = EmbeddedSql::QuerySql(h, sql, {{QStringLiteral("P"), a[0]}});
        return Variant(!r.empty() && r.front().first().ToDouble() > 0 ? 1.0 : 0.0);
    });
    // calcula_difal_cte(nota): 1 when the CT-e's carrier is in another state than the company
    // (the freight of an interstate service bears the rate differential), else 0.
    EmbeddedSql::RegisterRoutine(db, QStringLiteral("NORVA_MAT.PKG_ITEM_ENTRADA.CALCULA_DIFAL_CTE"), 1,
                                 [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
        static const QString sql = OracleDialect::ToSqlite(QStringLiteral(
            "SELECT COUNT(*) FROM NORVA_MAT.NOTA_ENTRADA N, NORVA_MAT.FORNECEDOR F, NORVA_FIS.EMPRESA E "
            "WHERE F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR AND E.CODIGO_EMPRESA = N.CODIGO_EMPRESA "
            "AND F.UF <> E.UF AND N.SEQUENCIAL_NOTA_ENTRADA = :N"));
        const auto r = EmbeddedSql::QuerySql(h, sql, {{QStringLiteral("N"), a[0]}});
        return Variant(!r.empty() && r.front().first().ToDouble() > 0 ? 1.0 : 0.0);
    });
}

} // namespace StandIn
