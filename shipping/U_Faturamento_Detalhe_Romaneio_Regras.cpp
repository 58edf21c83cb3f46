/*
 * Computes the amounts and takes the decisions of the load-list editor from plain arguments, with
 * no query or control of its own; the one outside call is the CNPJ check handed in by the caller.
 * The functions keep no state between calls, so they can be used in any order. The message checks
 * stop at the first rule that fails and return its text, or an empty string on success, so the
 * order of the tests decides what the user reads. The weight-file reader instead raises
 * EConvertError, and builds the box and batch texts from the pieces it cut out.
 */
#include "shipping/U_Faturamento_Detalhe_Romaneio_Regras.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Rounding.h"
#include "shell/routines/Rotinas.h"
#include <QtCore/QLocale>
#include <cmath>

// ---- weight files ------------------------------------------------------------------------

namespace {
// A field of the fixed layout (positions counted from 1), trimmed.
QString CampoLinhaPeso(const QString& linha, int inicio, int largura) { return linha.mid(inicio - 1, largura).trimmed(); }

// A number of the file: digits with '.' as the decimal point, nothing else.
double NumeroLinhaPeso(const QString& texto, const char* campo, int numeroLinha)
{
    // A blank field does not convert, so it raises instead of counting as zero.
    bool ok = false;
    const double v = QLocale::c().toDouble(texto, &ok);
    // The C locale can take a comma as a thousands separator, which would let "1,234" through as
    // 1234; the separate test refuses it.
    if (!ok || texto.contains(QLatin1Char(',')))
        throw EConvertError(QStringLiteral("Linha %1 do arquivo de pesos: \"%2\" não é um valor válido para %3.")
                                .arg(numeroLinha)
                                .arg(texto, QString::fromUtf8(campo)));
    return v;
}

// Whole numbers only: "007" reads as 7, while "7.0" and a blank field raise with the line number
// and field name.
int InteiroLinhaPeso(const QString& texto, const char* campo, int numeroLinha)
{
    bool ok = false;
    const int v = texto.toInt(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("Linha %1 do arquivo de pesos: \"%2\" não é um valor válido para %3.")
                                .arg(numeroLinha)
                                .arg(texto, QString::fromUtf8(campo)));
    return v;
}
} // namespace

// Six digits is the least width, not a limit: 123 gives "000123.EXP" and 1234567 gives
// "1234567.EXP". Rounding first keeps a key held as a double from losing a unit to truncation.
QString NomeArquivoPesoBalanca(double pedido)
{
    return QStringLiteral("%1.EXP").arg(static_cast<qint64>(std::llround(pedido)), 6, 10, QLatin1Char('0'));
}

// Cuts the line at fixed positions, converts the numbers and then derives Caixa and IdLote. An
// exception leaves no half-filled result with the caller.
LinhaPesoBalanca LeLinhaPesoBalanca(const QString& linha, int numeroLinha)
{
    // The last field, the minute, takes positions 74 and 75, so a shorter line cannot hold every
    // field. Anything beyond 75 is ignored.
    if (linha.size() < 75)
        throw EConvertError(QStringLiteral("Linha %1 do arquivo de pesos: a linha tem %2 caracteres, são necessários 75.")
                                .arg(numeroLinha)
                                .arg(linha.size()));
    LinhaPesoBalanca l;
    l.Pedido = NumeroLinhaPeso(CampoLinhaPeso(linha, 1, 6), "o pedido", numeroLinha);
    // The box number and its suffix stay text, which keeps their leading zeros.
    const QString caixa = CampoLinhaPeso(linha, 8, 8);
    const QString sufixo = CampoLinhaPeso(linha, 17, 3);
    l.Produto = CampoLinhaPeso(linha, 29, 4);
    // Kept as text beside the parsed weight because the batch id is built from its characters.
    const QString textoPeso = CampoLinhaPeso(linha, 39, 8);
    l.Peso = NumeroLinhaPeso(textoPeso, "o peso", numeroLinha);
    l.PesoEmbalagem = NumeroLinhaPeso(CampoLinhaPeso(linha, 48, 7), "o peso da embalagem", numeroLinha);
    l.Quantidade = NumeroLinhaPeso(CampoLinhaPeso(linha, 56, 3), "a quantidade", numeroLinha);
    const QString ano = CampoLinhaPeso(linha, 63, 4), mes = CampoLinhaPeso(linha, 67, 2), dia = CampoLinhaPeso(linha, 69, 2);
    // The product has to be a whole number even when the box has a number of its own, though the
    // field stores the text as read.
    const int produto = InteiroLinhaPeso(l.Produto, "o produto", numeroLinha);
    try {
        // Date and time are added as day plus fraction of a day.
        l.Producao = EncodeDate(InteiroLinhaPeso(ano, "o ano", numeroLinha), InteiroLinhaPeso(mes, "o mês", numeroLinha),
                                InteiroLinhaPeso(dia, "o dia", numeroLinha)) +
                     EncodeTime(InteiroLinhaPeso(CampoLinhaPeso(linha, 72, 2), "a hora", numeroLinha),
                                InteiroLinhaPeso(CampoLinhaPeso(linha, 74, 2), "o minuto", numeroLinha), 0, 0)
                         .value;
    } catch (const EConvertError& e) {
        // Errors from the number readers already name the field and start with "Linha ", so they
        // pass on unchanged; an impossible date such as 31 February gets the general message
        // below. Changing the start of those messages would break this test.
        if (e.Message().startsWith(QStringLiteral("Linha "))) throw;
        throw EConvertError(QStringLiteral("Linha %1 do arquivo de pesos: data de produção inválida.").arg(numeroLinha));
    }
    // Without a box number the box is named after the product and the weight in grams.
    if (caixa != QLatin1String("00000000")) {
        l.Caixa = caixa + sufixo;
    } else {
        // Product 123 with weight 12.345 gives 12345, padded to "0012345" and cut to "001234", so
        // the box is "90123001234". Rounding before the conversion avoids losing a gram to binary
        // fractions.
        const QString gramas = QStringLiteral("%1").arg(static_cast<qint64>(std::llround(l.Peso * 1000)), 7, 10, QLatin1Char('0'));
        l.Caixa = QStringLiteral("9") + QStringLiteral("%1").arg(produto, 4, 10, QLatin1Char('0')) + gramas.left(6);
    }
    // For weight text "0012.345" the fifth character, the point, is skipped, giving "0012345". A
    // date of 7 March 2024 ends the id with "240307". Changing any piece changes the ids made for
    // the same line.
    l.IdLote = l.Caixa + QStringLiteral("000000000") + l.Produto + textoPeso.left(4) + textoPeso.mid(5) + QStringLiteral("0") +
               ano.right(2) + mes + dia;
    return l;
}

// ---- items ---------------------------------------------------------------------------------

double ValorLinhaItemRomaneio(const QString& tipoUnidade, const QString& unidade, double peso, double quantidadeExpedida,
                              double quantidade, double pesoLiquidoProduto, double valorUnitario)
{
    // Zero stands for "not informed" in both weight and shipped quantity and brings in the
    // fallback. For 'U' in 'KG' with no weight, quantity 10, net weight 2.5 and price 4, the base
    // is 25 and the value 100.
    double base = 0;
    if (tipoUnidade == QLatin1String("U")) {
        if (unidade == QLatin1String("KG")) base = peso != 0 ? peso : quantidade * pesoLiquidoProduto;
        else base = quantidadeExpedida != 0 ? quantidadeExpedida : quantidade;
    } else {
        base = peso != 0 ? peso : quantidade;
    }
    // Only the final product is rounded; the base keeps its full precision.
    return Arredonda(2, base * valorUnitario);
}

bool LimiteCreditoExcedido(double bloqueioCategoria, double bloqueioCliente, double pendente, double disponivel)
{
    // A pending value equal to what is available passes.
    return bloqueioCategoria == 1 && bloqueioCliente == 1 && pendente > disponivel;
}

// Zero means no limit, and a total equal to the limit passes.
bool LimitePedidoExcedido(double limite, double totalPedido) { return limite > 0 && limite < totalPedido; }

bool LimiteDiaExcedido(double limite, double outrosPedidosDia, double totalItens, double pendente)
{
    // With a limit of 1000 and 700 in other orders, 300 is left: items of 250 plus 60 pending
    // exceed it, items of 240 plus 60 do not.
    const double resta = limite - outrosPedidosDia;
    return resta > 0 && resta < totalItens + pendente;
}

// ---- closing -------------------------------------------------------------------------------

QString ConsisteItemEncerramento(const ItemEncerramento& item, bool consistePesoLiquido)
{
    const QString produto = item.Produto + QStringLiteral(" - ") + item.Descricao;
    // Cancellation excuses an item from this test and the next one, not from the net-weight tests
    // further down.
    if (item.Peso == 0 && !item.Cancelado) return QStringLiteral("Atenção! Informe o Peso para o Produto ") + produto;
    if (item.QuantidadeExpedida == 0 && !item.Cancelado) return QStringLiteral("Atenção! Informe a Quantidade para o Produto ") + produto;
    if (!consistePesoLiquido) return QString();
    // Also keeps the division below from having a zero divisor.
    if (item.PesoLiquidoProduto == 0) return QStringLiteral("Atenção! Informe o Peso Líquido para o Produto ") + produto;
    const double prevista = item.Peso / item.PesoLiquidoProduto;
    // One unit of difference is tolerated: weight 100 at 2.5 each predicts 40, so 39 to 41 pass.
    if (std::fabs(item.QuantidadeExpedida - prevista) <= 1) return QString();
    // Adding 0.4999 before rounding shows a fractional forecast as the next whole unit: 40.2
    // appears as 41, while 40 stays 40.
    return QStringLiteral("Atenção! Quantidade x Peso divergente. Pedido: ") + QString::number(item.NumeroPedido, 'f', 0) +
           QStringLiteral(", Produto ") + produto + QStringLiteral(". Quantidade Prevista ") +
           QString::number(std::round(prevista + 0.4999), 'f', 0) + QStringLiteral(" quantidade informada ") +
           QString::number(Arredonda(2, item.QuantidadeExpedida));
}

// ---- freight -------------------------------------------------------------------------------

double FretePedidoRomaneio(double taxa, double capacidade, double pesoBrutoRomaneio, double pesoBrutoPedido, double despesaAdicional)
{
    // An order without weight gets 0 before the extra cost is considered.
    if (pesoBrutoPedido == 0) return 0;
    if (pesoBrutoRomaneio > capacidade) return Arredonda(2, taxa * pesoBrutoPedido + despesaAdicional);
    // At rate 0.10, capacity 10000 and a list of 8000, an order of 2000 pays 250, its quarter of
    // the full 1000. With a list of 12000 the same order pays 200 by the line above. At exactly
    // the capacity both formulas agree.
    return Arredonda(2, taxa * capacidade / pesoBrutoRomaneio * pesoBrutoPedido + despesaAdicional);
}

EstadoBotoesFrete DecideBotoesFrete(bool automatico, int modalidade, bool permitido, bool fechado, bool validaPrevisto, bool modoFrete)
{
    // Starts with every value empty; whatever a branch does not set stays as it is on screen.
    EstadoBotoesFrete e;
    const QString fechar = QStringLiteral("Fechar Frete"), reabrir = QStringLiteral("Reabrir Frete");
    if (!automatico) {
        if (modalidade != 0) return e;  // other modalities leave the buttons as they are
        e.Fechar = permitido;
        e.LegendaFechar = permitido && fechado ? reabrir : fechar;
        // Visibility is only ever switched on by this function, never off.
        if (permitido && !validaPrevisto) e.FecharVisivel = true;
        return e;
    }
    // Sets the three buttons and the freight page together; the transport panel has its own
    // argument because another modality keeps it on while the rest is off.
    const auto tudo = [&](bool habilita, bool transporte, QString legenda) {
        e.Calcular = e.Fechar = e.Alterar = e.PaginaFrete = habilita;
        e.PainelTransporte = transporte;
        e.LegendaFechar = std::move(legenda);
        if (modoFrete) e.ColunasEditaveis = true;
    };
    if (modalidade != 0) {
        tudo(false, true, fechar);
    } else if (!permitido) {
        tudo(false, false, fechar);
    } else if (!fechado) {
        tudo(true, true, fechar);
        if (!validaPrevisto) e.FecharVisivel = true;
    } else {
        // A closed freight leaves reopening as the single action, and this is the one branch that
        // makes the columns read-only.
        e.Calcular = false;
        e.Fechar = true;
        e.LegendaFechar = reabrir;
        if (!validaPrevisto) e.FecharVisivel = true;
        e.Alterar = e.PaginaFrete = e.PainelTransporte = false;
        if (modoFrete) e.ColunasEditaveis = false;
    }
    return e;
}

// ---- freight payments ------------------------------------------------------------------------

QString ConsistePagamentoFrete(const PagamentoFreteDigitado& p, bool (*cnpjValido)(const QString&))
{
    // Trimmed copies, so a field holding only spaces counts as empty in the tests below.
    const QString banco = p.Banco.trimmed(), agencia = p.Agencia.trimmed(), cnpj = p.CnpjIpef.trimmed(), pix = p.ChavePix.trimmed();
    if (p.Responsavel.IsNullOrEmpty()) return QStringLiteral("É necessário informar o Responsável Pagamento. Por favor, verifique!");
    if (p.Tipo.IsNullOrEmpty()) return QStringLiteral("É necessário informar o Tipo do Pagamento. Por favor, verifique!");
    if (p.ValorTotal.IsNullOrEmpty()) return QStringLiteral("É necessário informar o Valor Total do Frete. Por favor, verifique!");
    if (banco.isEmpty() && agencia.isEmpty() && cnpj.isEmpty())
        return QStringLiteral("É necessário informar o CNPJ da IPEF. Por favor, verifique!");
    if (!banco.isEmpty() && !agencia.isEmpty() && !cnpj.isEmpty())
        return QStringLiteral("Atenção! O Campo \"CNPJ da IPEF\" só deverá ser informado quando os campo \"Banco\" e \"Agencia\" não forem informados. ");
    // A PIX key lifts the need for complete bank data: a bank without an agency is refused here,
    // but passes with a key.
    if (pix.isEmpty()) {
        if (banco.isEmpty() && cnpj.isEmpty()) return QStringLiteral("É obrigatório informar o Código do Banco. Por favor, verifique!");
        if (agencia.isEmpty() && cnpj.isEmpty()) return QStringLiteral("É obrigatório informar a Agência. Por favor, verifique!");
    }
    if (!cnpj.isEmpty() && pix.isEmpty())
        return QStringLiteral("Atenção! Quando o campo \"CNPJ da IPEF\" for informado é necessário informar o campo \"Chave PIX\".");
    // Comes after the presence tests, so the check is called only with a CNPJ that was filled in.
    if (!cnpj.isEmpty() && !cnpjValido(cnpj)) return QStringLiteral("CNPJ Inválido. Por favor, verifique!");
    if (p.ValorContrato.IsNullOrEmpty()) return QStringLiteral("É necessário informar o Valor Contrato. Por favor, verifique!");
    // The null test above has to come first, so that an empty value gets its own message and is
    // not converted.
    if (p.ValorContrato.ToDouble() <= 0)
        return QStringLiteral("É necessário que o Valor Contrato seja Maior que Zero. Por favor, verifique!");
    return QString();
}

namespace {
// Two amounts are the same when they differ by a cent at most (compared in cents, so
// that 999.99 against 1000 is not lost to binary fractions).
bool IguaisAteUmCentavo(double a, double b) { return std::fabs(std::round(a * 100) - std::round(b * 100)) <= 1; }
} // namespace

// Compares the components with the contract for every payment type; the instalments matter for
// type 1 alone.
QString ConsisteFechamentoPagamentoFrete(double somaComponentes, double valorContrato, int tipoPagamento, int quantidadeParcelas,
                                         double somaParcelas, double valorAdiantamento)
{
    if (!IguaisAteUmCentavo(somaComponentes, valorContrato))
        return QStringLiteral("O Valor Total dos Componentes deve ser igual ao Valor do Contrato. Por favor, verifique!");
    if (tipoPagamento != 1) return QString();
    if (quantidadeParcelas <= 0)
        return QStringLiteral("Quando o Tipo Pagamento for a Prazo é Necessário ter Pelo Menos uma Parcela. Por favor, verifique!");
    // For a contract of 1000, three instalments of 333.33 add up to 999.99 and pass with no
    // advance.
    if (!IguaisAteUmCentavo(somaParcelas + valorAdiantamento, valorContrato))
        return QStringLiteral("Quando o Tipo Pagamento for a Prazo é Necessário que a Somatória do Valor Parcelas mais o Adiantamento "
                              "ser igual ao Valor do Contrato. Por favor, verifique!");
    return QString();
}

QString ConsisteComponentePagamentoFrete(const QString& tipo, const Variant& valor, const QString& descricao)
{
    if (tipo.trimmed().isEmpty()) return QStringLiteral("É necessário informar o Tipo do Componente. Por favor, verifique!");
    if (valor.IsNullOrEmpty()) return QStringLiteral("É necessário informar o Valor do Componente. Por favor, verifique!");
    // Type 99 is the one that requires a description. The value is checked for presence only, not
    // for its sign.
    if (tipo.trimmed() == QLatin1String("99") && descricao.trimmed().isEmpty())
        return QStringLiteral("É necessário informar a Descrição. Por favor, verifique!");
    return QString();
}

QString ConsisteParcelaPagamentoFrete(const Variant& vencimento, const Variant& valor, bool vencimentoPosterior)
{
    if (vencimento.IsNullOrEmpty()) return QStringLiteral("É necessário informar a Data de Vencimento. Por favor, verifique!");
    if (valor.IsNullOrEmpty()) return QStringLiteral("É necessário informar o Valor Parcela. Por favor, verifique!");
    if (valor.ToDouble() <= 0) return QStringLiteral("O Valor Parcela deve ser maior que Zero. Por favor, verifique!");
    // The caller works this flag out; it is tested last, so a missing date or amount is reported
    // first.
    if (vencimentoPosterior)
        return QStringLiteral("A Data de Vencimento da Parcela precisa ser Maior que o Vencimento Anterior. Por favor, verifique!");
    return QString();
}

QString ConsisteValePedagio(const QString& fornecedor, const QString& comprovante, const QString& responsavel, const Variant& valor)
{
    // One message serves all four fields; a value of zero counts as filled in.
    if (fornecedor.trimmed().isEmpty() || comprovante.trimmed().isEmpty() || responsavel.trimmed().isEmpty() || valor.IsNullOrEmpty())
        return QStringLiteral("Todos os campos são de preenchimento obrigatório");
    return QString();
}
