// The load-list editor's rules on given values: the scale's weight-file line, an item's
// line value, the client's limits, the closing checks of an item, the freight of an
// order, the ICMS retained on it, the freight buttons, and the checks of a freight
// payment, its components, its instalments and its closing sums.
#include "platform/core/Exceptions.h"
#include "shipping/U_Faturamento_Detalhe_Romaneio_Regras.h"
#include "shipping/U_PedidoFrete.h"
#include <gtest/gtest.h>

namespace {
// A weight-file line in the scale's fixed layout.
QString LinhaPeso(const QString& pedido, const QString& caixa, const QString& sufixo, const QString& produto, const QString& peso,
                  const QString& embalagem = QStringLiteral("000.500"), const QString& qtd = QStringLiteral("001"),
                  const QString& data = QStringLiteral("20261216"), const QString& hora = QStringLiteral("0830"))
{
    // The line starts as 75 blanks and each field is written over the same number of characters,
    // so the total stays at 75 and the later columns keep their positions. A value longer or
    // shorter than its slot would shift everything after it, so callers pass box, suffix, weights,
    // pieces, date and time at their full width. Only the order and the product are padded here.
    QString l(75, QLatin1Char(' '));
    // Padding is with blanks on the left: "7" becomes five blanks and a 7, while "000123" already
    // fills the six columns. The reader has to accept both forms as a number.
    l.replace(0, 6, pedido.rightJustified(6));
    l.replace(7, 8, caixa);
    l.replace(16, 3, sufixo);
    // Product "12" is stored as two blanks and "12"; the tests expect the reader to give back "12"
    // without the blanks.
    l.replace(28, 4, produto.rightJustified(4));
    l.replace(38, 8, peso);
    l.replace(47, 7, embalagem);
    l.replace(55, 3, qtd);
    l.replace(62, 8, data);
    l.replace(71, 4, hora);
    return l;
}
} // namespace

TEST(LinhaPesoBalancaTeste, ABoxlessLineNamesTheBoxAfterProductAndGrams)
{
    // Eight zeros in the box columns mean that the line has no box number, so the reader makes
    // one. The eleven characters expected are 9, the product in four digits, 0012, and 001234,
    // which is the weight 0012.345 without its point and without its third decimal.
    const LinhaPesoBalanca l = LeLinhaPesoBalanca(LinhaPeso("000123", "00000000", "000", "12", "0012.345"), 1);
    EXPECT_EQ(l.Pedido, 123);
    EXPECT_EQ(l.Caixa, QStringLiteral("90012001234"));
    EXPECT_EQ(l.Produto, QStringLiteral("12"));
    EXPECT_DOUBLE_EQ(l.Peso, 12.345);
    EXPECT_DOUBLE_EQ(l.PesoEmbalagem, 0.5);
    EXPECT_EQ(l.Quantidade, 1);
    // The batch key joins the box number, nine zeros, the product, the kilos 0012, the grams 345,
    // a zero and the date 20261216 shortened to 261216. The literal is kept in pieces so that a
    // changed part is easy to find. The grams dropped from the box number are kept here.
    EXPECT_EQ(l.IdLote, QStringLiteral("90012001234") + QStringLiteral("000000000") + QStringLiteral("12") + QStringLiteral("0012") +
                            QStringLiteral("345") + QStringLiteral("0") + QStringLiteral("261216"));
    // A date is a count of days and the time is the fraction of a day, so the two values are
    // added: 08:30 is 510 of 1440 minutes, about 0.354.
    EXPECT_DOUBLE_EQ(l.Producao.value, (EncodeDate(2026, 12, 16) + EncodeTime(8, 30, 0, 0).value).value);
}

TEST(LinhaPesoBalancaTeste, ABoxNumberIsKeptWithItsSuffix)
{
    // A box other than eight zeros is taken as read, followed by its three-digit suffix: 12345678
    // and 042 give eleven characters, the same length as a number made from product and weight.
    const LinhaPesoBalanca l = LeLinhaPesoBalanca(LinhaPeso("7", "12345678", "042", "5", "0001.250"), 3);
    EXPECT_EQ(l.Pedido, 7);
    EXPECT_EQ(l.Caixa, QStringLiteral("12345678042"));
    EXPECT_DOUBLE_EQ(l.Peso, 1.25);
}

TEST(LinhaPesoBalancaTeste, MalformedLinesAreRefusedNamingTheLine)
{
    struct Caso {
        QString linha;
        const char* trecho;
    };
    // One thing is wrong in each row, so the message can come from that field alone. In "2026AB16"
    // the month is not numeric and the month is named; in "20261340" all parts are digits but
    // month 13 and day 40 do not exist, so the date as a whole is named. The last line is cut to
    // 60 characters, before the date column at 62, and its message names the length 75.
    const Caso casos[] = {
        {LinhaPeso("1", "00000000", "000", "12", "0012,345"), "o peso"},       // a decimal comma is not a number here
        {LinhaPeso("1", "00000000", "000", "12", "00X2.345"), "o peso"},
        {LinhaPeso("1", "00000000", "000", "12", "0012.345", "000.500", "001", "2026AB16"), "o mês"},
        {LinhaPeso("1", "00000000", "000", "12", "0012.345", "000.500", "001", "20261340"), "data de produção"},
        {LinhaPeso("1", "00000000", "000", "12", "0012.345").left(60), "75"},
    };
    // Reaching ADD_FAILURE means that the line was accepted. An exception of a type other than
    // EConvertError is not caught here and fails the test as well. The 9 passed in is the line
    // number that the message must repeat.
    for (const Caso& c : casos) {
        try {
            LeLinhaPesoBalanca(c.linha, 9);
            ADD_FAILURE() << c.linha.toStdString();
        } catch (const EConvertError& e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("Linha 9"))) << e.Message().toStdString();
            // The fragments are UTF-8 text with accents, as in "o mês", so they are decoded before
            // the comparison.
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.trecho))) << e.Message().toStdString();
        }
    }
}

TEST(LinhaPesoBalancaTeste, TheFileOfAnOrderIsItsKeyInSixDigits)
{
    // 123 is filled with three zeros to 000123, while 654321 already has six digits. The import
    // looks for the file under this exact name, so the padding is part of the contract with the
    // scale.
    EXPECT_EQ(NomeArquivoPesoBalanca(123), QStringLiteral("000123.EXP"));
    EXPECT_EQ(NomeArquivoPesoBalanca(654321), QStringLiteral("654321.EXP"));
}

TEST(RegrasItensRomaneio, TheLineValueFollowsTheUnitOfSale)
{
    struct Caso {
        const char* tipo;
        const char* unidade;
        double peso, expedida, quantidade, pesoLiquido, unitario, esperado;
    };
    // The first row gives 10.5 x 2 = 21 and ignores the three pieces shipped. Without weight it is
    // 4 x 2.5 x 2 = 20, still without looking at the pieces shipped. The CX rows ignore the 10.5
    // kg and take 3 x 2 = 6, or 4 x 2 = 8 when nothing was shipped. 0.125 is exact in binary, so
    // the last row is a true tie and goes down to 0.12.
    const Caso casos[] = {
        {"U", "KG", 10.5, 3, 4, 2, 2, 21.00},   // by weight
        {"U", "KG", 0, 3, 4, 2.5, 2, 20.00},    // no weight yet: ordered pieces x net weight
        {"U", "CX", 10.5, 3, 4, 2, 2, 6.00},    // by shipped boxes
        {"U", "CX", 10.5, 0, 4, 2, 2, 8.00},    // none shipped yet: ordered boxes
        {"P", "KG", 0, 0, 7, 0, 1.5, 10.50},    // weight sale without weight: ordered kilos
        {"P", "KG", 0.125, 0, 7, 0, 1, 0.12},   // halves go to the even cent
    };
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(ValorLinhaItemRomaneio(QString::fromUtf8(c.tipo), QString::fromUtf8(c.unidade), c.peso, c.expedida, c.quantidade,
                                                c.pesoLiquido, c.unitario),
                         c.esperado)
            << c.tipo << c.unidade << c.peso;
}

TEST(RegrasItensRomaneio, LimitPredicates)
{
    // Credit: only a blocking category, a blocked client and a pending value above what is free.
    EXPECT_TRUE(LimiteCreditoExcedido(1, 1, 100.01, 100));
    // Reaching the limit exactly is allowed; only a value above it counts as exceeded. The next
    // two lines switch off one condition each, with 500 against 100, to show that the amount alone
    // does not block.
    EXPECT_FALSE(LimiteCreditoExcedido(1, 1, 100, 100));
    EXPECT_FALSE(LimiteCreditoExcedido(0, 1, 500, 100));
    EXPECT_FALSE(LimiteCreditoExcedido(1, 0, 500, 100)); // a client not blocked by limit never fails
    // Per order.
    EXPECT_TRUE(LimitePedidoExcedido(1000, 1000.01));
    EXPECT_FALSE(LimitePedidoExcedido(1000, 1000));
    EXPECT_FALSE(LimitePedidoExcedido(0, 5000)); // no limit
    // Per day: 1000 of limit, 700 used by the day's other orders, 300 left.
    EXPECT_TRUE(LimiteDiaExcedido(1000, 700, 250, 60));
    // The last two arguments are added and compared with what the day has left: 250 + 60 = 310 is
    // above 300, 250 + 50 = 300 is not.
    EXPECT_FALSE(LimiteDiaExcedido(1000, 700, 250, 50));
    EXPECT_FALSE(LimiteDiaExcedido(1000, 1000, 5000, 10)); // the day's orders used it all
    EXPECT_FALSE(LimiteDiaExcedido(0, 0, 5000, 10));       // no daily limit
}

TEST(RegrasEncerramento, TheItemChecksComeInOrderAndTheDivergenceRoundsTheExpectedUp)
{
    struct Caso {
        double peso, expedida, pesoLiquido;
        bool cancelado, consiste;
        const char* mensagem;
    };
    // An empty message means that the item is accepted. The expected quantity is weight divided by
    // net weight, rounded up: 9.3 / 1 becomes 10. A difference of one piece either way passes, so
    // 9 and 11 are accepted and 12 is refused. The quantity in the message keeps at most two
    // decimals, so 12.456 is shown as 12.46 and 12 stays 12.
    const Caso casos[] = {
        {0, 5, 1, false, true, "Atenção! Informe o Peso para o Produto 12 - COSTELA"},
        {10, 0, 1, false, true, "Atenção! Informe a Quantidade para o Produto 12 - COSTELA"},
        {0, 0, 1, true, false, ""},  // a cancelled item passes weight and quantity
        {10, 5, 0, false, true, "Atenção! Informe o Peso Líquido para o Produto 12 - COSTELA"},
        {10, 11, 1, false, true, ""}, // one apart: accepted
        {10, 9, 1, false, true, ""},
        {10, 12, 1, false, true,
         "Atenção! Quantidade x Peso divergente. Pedido: 55, Produto 12 - COSTELA. Quantidade Prevista 10 quantidade informada 12"},
        {9.3, 12, 1, false, true,
         "Atenção! Quantidade x Peso divergente. Pedido: 55, Produto 12 - COSTELA. Quantidade Prevista 10 quantidade informada 12"},
        {10, 12.456, 1, false, true,
         "Atenção! Quantidade x Peso divergente. Pedido: 55, Produto 12 - COSTELA. Quantidade Prevista 10 quantidade informada 12.46"},
        {10, 30, 1, false, false, ""}, // without the net-weight rule only weight and quantity count
    };
    for (const Caso& c : casos) {
        // Product, description and order number are the same in all rows because they serve only
        // to fill the message. The last argument of the check switches the net-weight rule on or
        // off.
        ItemEncerramento item;
        item.Produto = QStringLiteral("12");
        item.Descricao = QStringLiteral("COSTELA");
        item.NumeroPedido = 55;
        item.Peso = c.peso;
        item.QuantidadeExpedida = c.expedida;
        item.PesoLiquidoProduto = c.pesoLiquido;
        item.Cancelado = c.cancelado;
        EXPECT_EQ(ConsisteItemEncerramento(item, c.consiste), QString::fromUtf8(c.mensagem)) << c.peso << " " << c.expedida;
    }
}

TEST(RegrasFrete, TheOrderFreightFollowsTheVehicleCapacity)
{
    struct Caso {
        double taxa, capacidade, pesoRomaneio, pesoPedido, despesa, esperado;
    };
    // Above capacity the truck size no longer counts: 0.10 x 3000 + 5 = 305. Up to and including
    // the capacity the price is that of a full truck, 0.10 x 10000 = 1000, and the order pays its
    // part: 2000 of 8000 kg gives 250, 3000 of 9000 kg gives 333.33. The extra expense is added
    // after the sharing, so 7.5 makes it 257.50.
    const Caso casos[] = {
        {0.10, 10000, 12000, 3000, 5, 305.00},      // above capacity: rate x own weight + extra
        {0.10, 10000, 8000, 2000, 0, 250.00},       // within: the full truck (1000) shared by weight
        {0.10, 10000, 8000, 2000, 7.5, 257.50},
        {0.10, 10000, 10000, 2500, 0, 250.00},      // at capacity: shared
        {0.10, 10000, 9000, 3000, 0, 333.33},       // cents
        {0.10, 10000, 8000, 0, 50, 0.00},           // no weight pays nothing, not even the extra
    };
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(FretePedidoRomaneio(c.taxa, c.capacidade, c.pesoRomaneio, c.pesoPedido, c.despesa), c.esperado)
            << c.pesoRomaneio << " " << c.pesoPedido;
}

TEST(RegrasFrete, RetentionIsRoundedToCentsHalvesToEven)
{
    struct Caso {
        double aliquota, base, esperado;
    };
    // 12% of 100.005 is 12.0006 and becomes 12.00. 7% of 250.5 is 17.535, halfway between two
    // cents, and goes to 17.54, whose last digit is even. A rate of 0 retains nothing whatever the
    // base.
    const Caso casos[] = {{12, 100.005, 12.00}, {12, 100, 12.00}, {7, 250.5, 17.54}, {0, 999, 0}};
    for (const Caso& c : casos) {
        TPedidoFrete p;
        p.FAliquota = c.aliquota;
        p.FBase = c.base;
        // With false the method returns the amount and needs no order key or database here. The
        // embedded test passes true and then finds the values on the order.
        EXPECT_DOUBLE_EQ(p.CalcularManualRetencaoICMSFrete(false).ToDouble(), c.esperado) << c.aliquota << " " << c.base;
    }
}

TEST(RegrasFrete, FreightButtonsDecisionTable)
{
    const QString fechar = QStringLiteral("Fechar Frete"), reabrir = QStringLiteral("Reabrir Frete");
    struct Caso {
        bool automatico;
        int modalidade;
        bool permitido, fechado;
        // An optional without a value means that the decision leaves that control as it is, which
        // differs from switching it off. A caller must test for a value before applying one.
        std::optional<bool> calcular, fecharBotao, alterar, transporte, colunas;
        std::optional<QString> legenda;
    };
    const Caso casos[] = {
        // automatic, other modality: nothing usable but the transport panel
        {true, 1, true, false, false, false, false, true, true, fechar},
        // automatic, issuer, permitted, open: everything
        {true, 0, true, false, true, true, true, true, true, fechar},
        // automatic, issuer, permitted, closed: only reopening
        {true, 0, true, true, false, true, false, false, false, reabrir},
        // automatic, issuer, not permitted
        {true, 0, false, false, false, false, false, false, true, fechar},
        // manual, issuer: closing for the permitted user only
        {false, 0, true, false, std::nullopt, true, std::nullopt, std::nullopt, std::nullopt, fechar},
        {false, 0, true, true, std::nullopt, true, std::nullopt, std::nullopt, std::nullopt, reabrir},
        {false, 0, false, true, std::nullopt, false, std::nullopt, std::nullopt, std::nullopt, fechar},
        // manual, other modality: the buttons stay as they are
        {false, 2, true, false, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Caso& c : casos) {
        // The fifth argument is the planned-against-realised check, off for this table and
        // compared in both states after the loop.
        const EstadoBotoesFrete e = DecideBotoesFrete(c.automatico, c.modalidade, c.permitido, c.fechado, false, true);
        SCOPED_TRACE(testing::Message() << c.automatico << c.modalidade << c.permitido << c.fechado);
        // Comparing optionals keeps the three outcomes apart: true, false and no value are all
        // different, so a control disabled where it should be left alone fails here.
        EXPECT_EQ(e.Calcular, c.calcular);
        EXPECT_EQ(e.Fechar, c.fecharBotao);
        EXPECT_EQ(e.Alterar, c.alterar);
        EXPECT_EQ(e.PainelTransporte, c.transporte);
        EXPECT_EQ(e.ColunasEditaveis, c.colunas);
        EXPECT_EQ(e.LegendaFechar, c.legenda);
    }
    // The closing button is shown only when the planned-against-realised check is off.
    EXPECT_EQ(DecideBotoesFrete(true, 0, true, false, false, true).FecharVisivel, std::optional<bool>(true));
    // With the check on, the visibility has no value instead of false, so the routine itself does
    // not hide the button.
    EXPECT_EQ(DecideBotoesFrete(true, 0, true, false, true, true).FecharVisivel, std::nullopt);
}

namespace {
// Passed to ConsistePagamentoFrete as its CNPJ check. It accepts one number and refuses the rest,
// so the outcome does not depend on how check digits are computed.
bool CnpjDeTeste(const QString& cnpj) { return cnpj == QLatin1String("11222333000181"); }
} // namespace

TEST(RegrasPagamentoFrete, PaymentChecksInOrder)
{
    struct Caso {
        Variant responsavel, tipo, total, contrato;
        const char *banco, *agencia, *cnpj, *pix, *mensagem;
    };
    // Type 0 is a real payment type and must not be taken for a missing one; missing is Null. That
    // is why these fields are Variants and not plain numbers.
    const Variant r(7.0), t(0.0), v(100.0), k(100.0), nada(Null);
    // Each refused row has one thing wrong, so the message tells which rule spoke. A bank of one
    // blank counts as not given. The contract value has two messages, one for Null and one for 0.
    // The key "pix" with neither bank nor agency calls for the IPEF CNPJ, and that CNPJ without a
    // key is refused too.
    const Caso casos[] = {
        {nada, t, v, k, "1", "1", "", "", "É necessário informar o Responsável Pagamento. Por favor, verifique!"},
        {r, nada, v, k, "1", "1", "", "", "É necessário informar o Tipo do Pagamento. Por favor, verifique!"},
        {r, t, nada, k, "1", "1", "", "", "É necessário informar o Valor Total do Frete. Por favor, verifique!"},
        {r, t, v, k, " ", "", "", "pix", "É necessário informar o CNPJ da IPEF. Por favor, verifique!"},
        {r, t, v, k, "1", "2", "11222333000181", "pix",
         "Atenção! O Campo \"CNPJ da IPEF\" só deverá ser informado quando os campo \"Banco\" e \"Agencia\" não forem informados. "},
        {r, t, v, k, "", "2", "", "", "É obrigatório informar o Código do Banco. Por favor, verifique!"},
        {r, t, v, k, "1", "", "", "", "É obrigatório informar a Agência. Por favor, verifique!"},
        {r, t, v, k, "", "", "11222333000181", "", "Atenção! Quando o campo \"CNPJ da IPEF\" for informado é necessário informar o campo \"Chave PIX\"."},
        {r, t, v, k, "", "", "11111111111111", "pix", "CNPJ Inválido. Por favor, verifique!"},
        {r, t, v, nada, "1", "2", "", "", "É necessário informar o Valor Contrato. Por favor, verifique!"},
        {r, t, v, Variant(0.0), "1", "2", "", "", "É necessário que o Valor Contrato seja Maior que Zero. Por favor, verifique!"},
        // accepted: PIX key and a valid IPEF CNPJ without bank; bank and agency without IPEF
        {r, t, v, k, "", "", "11222333000181", "pix", ""},
        {r, t, v, k, "1", "2", "", "", ""},
        // a PIX key spares the bank and agency
        {r, t, v, k, "1", "", "", "pix", ""},
    };
    for (const Caso& c : casos) {
        PagamentoFreteDigitado p;
        p.Responsavel = c.responsavel;
        p.Tipo = c.tipo;
        p.ValorTotal = c.total;
        p.ValorContrato = c.contrato;
        p.Banco = QString::fromUtf8(c.banco);
        p.Agencia = QString::fromUtf8(c.agencia);
        p.CnpjIpef = QString::fromUtf8(c.cnpj);
        p.ChavePix = QString::fromUtf8(c.pix);
        // An empty result means accepted, so the same comparison serves the good and the bad rows.
        EXPECT_EQ(ConsistePagamentoFrete(p, &CnpjDeTeste), QString::fromUtf8(c.mensagem)) << c.banco << "|" << c.agencia << "|" << c.cnpj;
    }
}

TEST(RegrasPagamentoFrete, ClosingSumsWithinACent)
{
    const QString componentes = QStringLiteral("O Valor Total dos Componentes deve ser igual ao Valor do Contrato. Por favor, verifique!");
    const QString parcela = QStringLiteral("Quando o Tipo Pagamento for a Prazo é Necessário ter Pelo Menos uma Parcela. Por favor, verifique!");
    const QString soma = QStringLiteral("Quando o Tipo Pagamento for a Prazo é Necessário que a Somatória do Valor Parcelas mais o Adiantamento "
                                        "ser igual ao Valor do Contrato. Por favor, verifique!");
    struct Caso {
        double componentes, contrato;
        int tipo, parcelas;
        double somaParcelas, adiantamento;
        QString mensagem;
    };
    // Type 0 looks only at the components against the contract. Type 1 also needs at least one
    // instalment, and instalments plus advance must reach the contract with the same tolerance of
    // one cent: 800 + 199.99 = 999.99 passes, 800 + 199.98 = 999.98 does not.
    const Caso casos[] = {
        {999.99, 1000, 0, 0, 0, 0, QString()},   // a cent apart closes
        {1000.01, 1000, 0, 0, 0, 0, QString()},
        {999.98, 1000, 0, 0, 0, 0, componentes}, // two cents do not
        {1000, 1000, 1, 2, 800, 200, QString()}, // 300 + 500 + 200
        {1000, 1000, 1, 0, 0, 200, parcela},
        {1000, 1000, 1, 2, 800, 199.98, soma},
        {1000, 1000, 1, 2, 800, 199.99, QString()},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ConsisteFechamentoPagamentoFrete(c.componentes, c.contrato, c.tipo, c.parcelas, c.somaParcelas, c.adiantamento), c.mensagem)
            << c.componentes << " " << c.somaParcelas << " " << c.adiantamento;
}

TEST(RegrasPagamentoFrete, ComponentInstalmentAndVoucherChecks)
{
    EXPECT_EQ(ConsisteComponentePagamentoFrete(QString(), Variant(1.0), QString()),
              QStringLiteral("É necessário informar o Tipo do Componente. Por favor, verifique!"));
    EXPECT_EQ(ConsisteComponentePagamentoFrete(QStringLiteral("01"), Variant(Null), QString()),
              QStringLiteral("É necessário informar o Valor do Componente. Por favor, verifique!"));
    // Type 99 needs a description and two blanks do not count as one, while type 01 is accepted
    // without any.
    EXPECT_EQ(ConsisteComponentePagamentoFrete(QStringLiteral("99"), Variant(1.0), QStringLiteral("  ")),
              QStringLiteral("É necessário informar a Descrição. Por favor, verifique!"));
    EXPECT_EQ(ConsisteComponentePagamentoFrete(QStringLiteral("01"), Variant(1.0), QString()), QString());

    const Variant hoje(EncodeDate(2026, 12, 17));
    EXPECT_EQ(ConsisteParcelaPagamentoFrete(Variant(Null), Variant(1.0), false),
              QStringLiteral("É necessário informar a Data de Vencimento. Por favor, verifique!"));
    EXPECT_EQ(ConsisteParcelaPagamentoFrete(hoje, Variant(Null), false), QStringLiteral("É necessário informar o Valor Parcela. Por favor, verifique!"));
    EXPECT_EQ(ConsisteParcelaPagamentoFrete(hoje, Variant(0.0), false), QStringLiteral("O Valor Parcela deve ser maior que Zero. Por favor, verifique!"));
    // The date and value are the same as in the accepted call below; only the last argument
    // differs. The function does not compare dates itself: the caller tells it that this due date
    // is not later than the previous one.
    EXPECT_EQ(ConsisteParcelaPagamentoFrete(hoje, Variant(10.0), true),
              QStringLiteral("A Data de Vencimento da Parcela precisa ser Maior que o Vencimento Anterior. Por favor, verifique!"));
    EXPECT_EQ(ConsisteParcelaPagamentoFrete(hoje, Variant(10.0), false), QString());

    // A missing voucher field gives one common message, whether it is an empty text or a Null
    // value, so the message does not say which one is missing.
    const QString todos = QStringLiteral("Todos os campos são de preenchimento obrigatório");
    EXPECT_EQ(ConsisteValePedagio(QStringLiteral("1"), QString(), QStringLiteral("2"), Variant(5.0)), todos);
    EXPECT_EQ(ConsisteValePedagio(QStringLiteral("1"), QStringLiteral("9"), QStringLiteral("2"), Variant(Null)), todos);
    EXPECT_EQ(ConsisteValePedagio(QStringLiteral("1"), QStringLiteral("9"), QStringLiteral("2"), Variant(5.0)), QString());
}
