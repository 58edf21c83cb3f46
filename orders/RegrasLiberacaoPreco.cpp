/*
 * Decides whether a payment condition fits a client and price table, what a product costs on that
 * table, and whether the user may grant a discount. The first two are answered by SQL with bound
 * parameters, while the discount decision is pure arithmetic over bands already read. A caller
 * loads the bands, plain or grouped by type, and passes them with a function that asks for the
 * user's special right, called when the bands do not settle the matter. The order in which bands
 * are read is part of the contract, because the last one shapes the refusal text and, in the
 * grouped form, the decision itself.
 */
#include "orders/RegrasLiberacaoPreco.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"

namespace liberacao {

// Both arguments are joined to the statement as text, so `extra` has to begin with its own white
// space and AND. The table alternatives sit inside one pair of parentheses; without them a
// condition added at the end would bind to the last OR branch alone.
QString SqlCondicoesValidas(const QString& colunas, const QString& extra)
{
    return QStringLiteral("SELECT /*PRG#295*/ ") + colunas +
           QStringLiteral("\n  FROM NORVA_VEN.Condicao_Pagamento P, NORVA_FIN.Condicao_Situacao S, NORVA_FIN.Cliente C\n"
                          " WHERE C.Codigo_Cliente = :CODIGO_CLIENTE\n"
                          "   AND C.Sequencial_Situacao_Cliente = S.Sequencial_Situacao_Cliente\n"
                          "   AND S.Sequencial_Condicao_Pagamento = P.Sequencial_Condicao_Pagamento\n"
                          "   AND (EXISTS (SELECT 1 FROM NORVA_VEN.TABELA_PRECO T, NORVA_VEN.TABELA_PRECO_CONDICAO TC\n"
                          "                 WHERE T.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO AND T.TIPO_PRECO = 'CA'\n"
                          "                   AND TC.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO\n"
                          "                   AND TC.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO)\n"
                          "     OR EXISTS (SELECT 1 FROM NORVA_VEN.TABELA_PRECO T, NORVA_VEN.ITEM_PRECO I\n"
                          "                 WHERE T.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO AND T.TIPO_PRECO = 'CO'\n"
                          "                   AND I.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO\n"
                          "                   AND I.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO)\n"
                          "     OR EXISTS (SELECT 1 FROM NORVA_VEN.TABELA_PRECO T\n"
                          "                 WHERE T.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO AND T.TIPO_PRECO = 'UN'))") +
           extra;
}

bool CondicaoValidaTabela(double cliente, double tabela, double condicao)
{
    TQuery q(kDataBase);
    q.Name(QStringLiteral("Q_CondicaoTabela"));
    // The constant 1 is enough as a column, since just the presence of a row is tested.
    q.SQL.Text(SqlCondicoesValidas(QStringLiteral("1"), QStringLiteral("\n   AND P.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO")));
    q.ParamByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat(cliente);
    q.ParamByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).AsFloat(tabela);
    q.ParamByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).AsFloat(condicao);
    q.Open();
    return !q.IsEmpty();
}

QString MensagemCondicaoInvalida()
{
    return QString::fromUtf8("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !");
}

// Three nested levels: X reads the price row with nulls replaced, B picks the base price by
// quantity, and the outer one applies the condition's percentages. Both percentages are taken from
// the same base and not from each other: base 200, increase 5, discount limit 2 and precision 2
// give 200 + 10 - 4 = 206.
QString SqlPrecoTabela()
{
    QString faixas;
    // Builds the WHEN lines for bands 1 to 5; the sixth is the ELSE below. A band applies if the
    // quantity fits its limit or if the next limit is null, which makes it the last one in use.
    // With limits 10 and 50 and a null third, a quantity of 70 falls in band 2.
    for (int n = 1; n <= 5; ++n) {
        // The first band's amount column has no number in its name, unlike its limit column
        // FAIXA1.
        const QString sufixo = n == 1 ? QString() : QString::number(n);
        faixas += QStringLiteral("                  WHEN :UNIDADE <= X.FAIXA%1 OR X.FAIXA%2 IS NULL THEN X.PRECO + X.VLR_DESCONTO_FAIXA%3\n")
                      .arg(n)
                      .arg(n + 1)
                      .arg(sufixo);
    }
    // The band amount is added to the price as stored, and a DESCONTO that is permitted has
    // already come off that price. A product without quantity variation takes the full original
    // price instead. The payment condition is filtered inside the TC subquery so that the outer
    // join still returns the product when the table has no row for it; increase and limit then
    // count as 0.
    return QStringLiteral("SELECT /*PRG#295*/ B.BASE + DECODE(B.ACRESCIMO, 0, 0, ROUND(B.BASE * B.ACRESCIMO / 100, B.PRECISAO))\n"
                          "                - DECODE(B.LIMITE_DESCONTO, 0, 0, ROUND(B.BASE * B.LIMITE_DESCONTO / 100, B.PRECISAO)) PRECO,\n"
                          "       B.PRECO_CUSTO, B.VENDA_LIBERADA\n"
                          "  FROM (SELECT X.PRECO_CUSTO, X.VENDA_LIBERADA, X.ACRESCIMO, X.PRECISAO, X.LIMITE_DESCONTO,\n"
                          "               CASE WHEN X.VARIACAO_UNIDADE_VENDIDA = 1 THEN\n"
                          "                CASE\n") +
           faixas +
           QStringLiteral("                  ELSE X.PRECO + X.VLR_DESCONTO_FAIXA6 END\n"
                          "               ELSE X.PRECO_ORIGINAL END BASE\n"
                          "          FROM (SELECT DECODE(NVL(V.PERMITE_DESCONTO,0),1,V.PRECO-(V.PRECO*(V.DESCONTO/100)),V.PRECO) PRECO,\n"
                          "                       NVL(V.PRECO, 0) PRECO_ORIGINAL, NVL(V.PRECO_CUSTO, 0) PRECO_CUSTO, V.VENDA_LIBERADA,\n"
                          "                       NVL(V.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA,\n"
                          "                       V.FAIXA1, V.FAIXA2, V.FAIXA3, V.FAIXA4, V.FAIXA5, V.FAIXA6,\n"
                          "                       NVL(V.VLR_DESCONTO_FAIXA, 0) VLR_DESCONTO_FAIXA, NVL(V.VLR_DESCONTO_FAIXA2, 0) VLR_DESCONTO_FAIXA2,\n"
                          "                       NVL(V.VLR_DESCONTO_FAIXA3, 0) VLR_DESCONTO_FAIXA3, NVL(V.VLR_DESCONTO_FAIXA4, 0) VLR_DESCONTO_FAIXA4,\n"
                          "                       NVL(V.VLR_DESCONTO_FAIXA5, 0) VLR_DESCONTO_FAIXA5, NVL(V.VLR_DESCONTO_FAIXA6, 0) VLR_DESCONTO_FAIXA6,\n"
                          "                       NVL(TC.ACRESCIMO, 0) ACRESCIMO, NVL(TC.PRECISAO, 0) PRECISAO, NVL(TC.LIMITE_DESCONTO, 0) LIMITE_DESCONTO\n"
                          "                  FROM NORVA_VEN.V_TABELA_PRECO_VARIACAO V,\n"
                          "                       (SELECT C.* FROM NORVA_VEN.TABELA_PRECO_CONDICAO C WHERE C.SEQUENCIAL_CONDICAO_PAGAMENTO  = :SEQUENCIAL_CONDICAO_PAGAMENTO) TC\n"
                          "                 WHERE V.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO\n"
                          "                   AND V.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO\n"
                          "                   AND TC.SEQUENCIAL_TABELA_PRECO(+) = V.SEQUENCIAL_TABELA_PRECO) X) B");
}

PrecoTabela LePrecoTabela(double tabela, double produto, double condicao, double unidade)
{
    TQuery q(kDataBase);
    q.Name(QStringLiteral("Q_PrecoTabela"));
    q.SQL.Text(SqlPrecoTabela());
    q.ParamByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).AsFloat(tabela);
    q.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat(produto);
    q.ParamByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).AsFloat(condicao);
    q.ParamByName(QStringLiteral("UNIDADE")).AsFloat(unidade);
    q.Open();
    PrecoTabela p;
    // A product that is not on the table returns zeros with `achou` false; callers must test the
    // flag, as a price of 0 alone does not tell the cases apart.
    if (q.IsEmpty()) return p;
    p.achou = true;
    p.preco = NumeroCampo(q, QStringLiteral("PRECO"));
    p.precoCusto = NumeroCampo(q, QStringLiteral("PRECO_CUSTO"));
    p.vendaLiberada = NumeroCampo(q, QStringLiteral("VENDA_LIBERADA"));
    return p;
}

namespace {
// Runs a prepared statement and keeps its row order. Both band queries give their columns the same
// names so that they can share this reader.
std::vector<FaixaLiberacao> LiberacaoLeFaixas(TQuery& q)
{
    q.Open();
    std::vector<FaixaLiberacao> faixas;
    for (q.First(); !q.Eof(); q.Next())
        faixas.push_back({NumeroCampo(q, QStringLiteral("PERCENTUAL_MINIMO")), NumeroCampo(q, QStringLiteral("PERCENTUAL_MAXIMO")),
                          TextoCampo(q, QStringLiteral("TIPO_FAIXA"))});
    return faixas;
}
} // namespace

std::vector<FaixaLiberacao> FaixasDoUsuario()
{
    TQuery q(kDataBase);
    q.Name(QStringLiteral("Q_FaixaLiberacao"));
    // USER is the database session's user, so the bands depend on the login of the connection.
    // Both names are trimmed because padding would otherwise break the match.
    q.SQL.Text(QStringLiteral("SELECT L.PERCENTUAL_MINIMO, L.PERCENTUAL_MAXIMO, L.TIPO_FAIXA\n"
                              "  FROM NORVA_VEN.FAIXA_LIBERACAO_PRECO L, NORVA_VEN.FAIXA_LIBERACAO_PRECO_USER U\n"
                              " WHERE L.ID_FAIXA_LIBERACAO_PRECO =  U.ID_FAIXA_LIBERACAO_PRECO\n"
                              "   AND TRIM(U.USUARIO)            =  TRIM(USER)\n"
                              " ORDER BY PERCENTUAL_MINIMO"));
    return LiberacaoLeFaixas(q);
}

std::vector<FaixaLiberacao> FaixasDoUsuarioPorTipo()
{
    TQuery q(kDataBase);
    q.Name(QStringLiteral("Q_FaixaLiberacaoTipo"));
    // Grouping also fills the gaps between bands: 0 to 5 and 10 to 15 of one type become 0 to 15,
    // so a discount of 7 is covered here but not by the plain list. The last row is the type whose
    // lowest minimum is highest, and that row is the one DecideAlcadaPorTipo uses.
    q.SQL.Text(QStringLiteral("SELECT MIN(L.PERCENTUAL_MINIMO) PERCENTUAL_MINIMO,\n"
                              "MAX(L.PERCENTUAL_MAXIMO) PERCENTUAL_MAXIMO, L.TIPO_FAIXA\n"
                              "  FROM NORVA_VEN.FAIXA_LIBERACAO_PRECO L, NORVA_VEN.FAIXA_LIBERACAO_PRECO_USER U\n"
                              " WHERE L.ID_FAIXA_LIBERACAO_PRECO =  U.ID_FAIXA_LIBERACAO_PRECO\n"
                              "   AND TRIM(U.USUARIO)            =  TRIM(USER)\n"
                              " GROUP BY L.TIPO_FAIXA\n"
                              " ORDER BY PERCENTUAL_MINIMO"));
    return LiberacaoLeFaixas(q);
}

QString SqlPermissaoUsuario()
{
    return QStringLiteral("SELECT PERMITE_PREC_FORA_FX_LIBERACAO\n  FROM NORVA_RH.FUNCIONARIO F\n WHERE F.USERNAME = TRIM(USER)");
}

bool PermiteForaDasFaixas(TQuery& Q_PermissaoUsuario)
{
    // Closing first makes the query run again, so a right changed in the meantime is seen at the
    // next decision.
    Q_PermissaoUsuario.Close();
    Q_PermissaoUsuario.Open();
    return NumeroCampo(Q_PermissaoUsuario, QStringLiteral("PERMITE_PREC_FORA_FX_LIBERACAO")) != 0;
}

QString MensagemSemFaixa() { return QString::fromUtf8("Usuário não tem permissão para liberação de preço."); }

// For a money band the text shows the released price itself, not the amount of the discount; for
// other types it shows the discount percentage.
QString MensagemSemPermissao(const QString& tipoFaixa, double percentual, double liberado)
{
    const QString abertura = QString::fromUtf8("Usuário não tem permissão de liberação de preço de ");
    if (tipoFaixa == QLatin1String("V")) return abertura + FormatFloat(QStringLiteral("R$ ##,###,##0.0000"), liberado);
    return abertura + FloatToStr(percentual) + QLatin1Char('%');
}

DecisaoAlcada DecideAlcada(double anterior, double liberado, const std::vector<FaixaLiberacao>& faixas,
                           const std::function<bool()>& permiteFora)
{
    DecisaoAlcada d;
    // Leaving here also protects the division below: with prices that are not negative, a table
    // price that gets past this test is greater than zero.
    if (!(anterior > liberado)) return d;
    if (faixas.empty()) {
        // No band to measure the discount with: only the right releases it.
        if (permiteFora()) {
            d.resultado = DecisaoAlcada::ForaDaAlcada;
        } else {
            d.resultado = DecisaoAlcada::Recusada;
            d.mensagem = MensagemSemFaixa();
        }
        return d;
    }
    // From 50 to 46 the percentage is 8 and the amount 4. Rounding comes before the comparison, so
    // a discount of 5.004 percent counts as 5 and still fits a band ending at 5.
    const double percentual = Arredonda(2, (anterior - liberado) / anterior * 100);
    const double valor = Arredonda(2, anterior - liberado);
    for (const FaixaLiberacao& f : faixas) {
        // Each band is measured in its own terms, so one list may mix types. For that discount of
        // 8 percent or 4 in money, a percentage band of 0 to 5 fails and a money band of 0 to 5
        // covers it. Both limits are inclusive.
        const double medida = f.tipo == QLatin1String("V") ? valor : percentual;
        if (f.minimo <= medida && medida <= f.maximo) {
            d.resultado = DecisaoAlcada::Coberta;
            return d;
        }
    }
    // Asked after the loop, so a covered discount does not cost a query for the right.
    if (permiteFora()) {
        d.resultado = DecisaoAlcada::ForaDaAlcada;
        return d;
    }
    d.resultado = DecisaoAlcada::Recusada;
    // All bands were tried, but the message follows the type of the last one. The list cannot be
    // empty at this point, as that case returned earlier.
    d.mensagem = MensagemSemPermissao(faixas.back().tipo, percentual, liberado);
    return d;
}

DecisaoAlcada DecideAlcadaPorTipo(double anterior, double liberado, const std::vector<FaixaLiberacao>& faixasPorTipo,
                                  const std::function<bool()>& permiteFora)
{
    // Only the band type that comes last decides; the others are passed over.
    if (faixasPorTipo.empty()) return DecideAlcada(anterior, liberado, faixasPorTipo, permiteFora);
    // A list of one band reuses the same rules. With a percentage row of 0 to 10 followed by a
    // money row of 2 to 8, going from 20 to 19 is 5 percent but just 1 in money: the last row does
    // not cover it, so the right decides, although the first row would have fitted.
    return DecideAlcada(anterior, liberado, {faixasPorTipo.back()}, permiteFora);
}

} // namespace liberacao
