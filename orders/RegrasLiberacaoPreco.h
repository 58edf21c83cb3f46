#pragma once
// The rules every price release shares, wherever it is keyed (the release list's editor,
// the release spreadsheet): whether a payment condition is valid for a client and a price
// table, the table price of a product, and whether the user's release bands and right
// allow a discount. The screens read their rows, ask these and apply what they answer.
#include <QtCore/QString>
#include <functional>
#include <vector>

class TQuery;

namespace liberacao {

// The conditions of the client's situation that the price table accepts: a 'CA' table
// through its condition rows, a 'CO' table through its price items, a 'UN' table always.
// Aliases P (condition), S (situation), C (client); binds :CODIGO_CLIENTE and
// :SEQUENCIAL_TABELA_PRECO. `extra` narrows the rows further.
QString SqlCondicoesValidas(const QString& colunas, const QString& extra = QString());
// The condition test: the condition is valid for the client and the table.
bool CondicaoValidaTabela(double cliente, double tabela, double condicao);
// The message of a condition the table does not accept.
QString MensagemCondicaoInvalida();

// The table price of a product on a table for a condition and a quantity.
struct PrecoTabela {
    bool achou = false;
    double preco = 0, precoCusto = 0, vendaLiberada = 0;
};
// The text of the table-price statement (parameters :SEQUENCIAL_TABELA_PRECO,
// :SEQUENCIAL_PRODUTO, :SEQUENCIAL_CONDICAO_PAGAMENTO, :UNIDADE).
QString SqlPrecoTabela();
PrecoTabela LePrecoTabela(double tabela, double produto, double condicao, double unidade);

// A release band of the user: a money band ('V') bounds the discount per unit, any
// other type its percentage of the table price.
struct FaixaLiberacao {
    double minimo = 0, maximo = 0;
    QString tipo;
};
std::vector<FaixaLiberacao> FaixasDoUsuario();
// The user's bands grouped by type: per type the lowest minimum and the highest maximum.
std::vector<FaixaLiberacao> FaixasDoUsuarioPorTipo();
// The user's right to release outside the bands, read again at every call.
bool PermiteForaDasFaixas(TQuery& Q_PermissaoUsuario);
QString SqlPermissaoUsuario();

// What the bands say of a discount.
struct DecisaoAlcada {
    enum Resultado {
        SemDesconto,      // the released price is not below the table price: no band check
        Coberta,          // one of the user's bands covers the discount
        ForaDaAlcada,     // outside every band (or no band), with the right
        Recusada          // outside, without the right: `mensagem` says why
    } resultado = SemDesconto;
    QString mensagem;
    bool Permitida() const { return resultado != Recusada; }
};
// The discount of table price `anterior` to `liberado`: its percentage and its amount are
// rounded to two places; the bands are taken in order and the first that covers it decides;
// when none does (or there is none) the right decides. A released price not below the
// table price (none at 0 included) is no discount. The right is asked only when it decides.
DecisaoAlcada DecideAlcada(double anterior, double liberado, const std::vector<FaixaLiberacao>& faixas,
                           const std::function<bool()>& permiteFora);
// The release spreadsheet's decision over the bands grouped by type: only the last row
// decides (covered, or else the right); without rows, the right.
DecisaoAlcada DecideAlcadaPorTipo(double anterior, double liberado, const std::vector<FaixaLiberacao>& faixasPorTipo,
                                  const std::function<bool()>& permiteFora);
// The refusal of a band of that type: the released price in money, or the percentage.
QString MensagemSemPermissao(const QString& tipoFaixa, double percentual, double liberado);
QString MensagemSemFaixa();

} // namespace liberacao
