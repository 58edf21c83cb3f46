// The filling of one title's boleto from its query row: the per-bank rules, the wallet,
// the instruction rules by billing method, bank and value option, the eight stored
// instruction lines, and the differences of the laser print's older filling.
#include "finance/boleto/U_BoletoPreenchimento.h"
#include <gtest/gtest.h>

namespace {

// The starting row for the filling tests, each of which changes only the fields its case needs.
// Some values are longer than what may print, such as a CEP of eleven digits and a UF of three
// letters, so that the cutting shows. CARTEIRA_IMPRESSAO, COBRANCA_REGISTRADA and
// BANCO_CORRESPONDENTE are left out on purpose of no case: a test that depends on them must set
// them itself. A value changed here moves the expectations of several tests.
TLinhaBoleto LinhaBase()
{
    return TLinhaBoleto{{"SEQUENCIAL_TITULO_RECEBER", 10.0}, {"CODIGO_BANCO", 341.0}, {"VALOR", 500.0},
                        {"CIDADE", "RIBEIRAO PRETO"}, {"CODIGO_CEDENTE", "54321"}, {"DIGITO_CEDENTE", "8"},
                        {"CODIGO_EMPRESA_BANCO", "1234567"}, {"CONTA_CORRENTE_DEFAULT", "12345"},
                        {"DIGITO_CONTA_CORRENTE_DEFAULT", "6"}, {"CARTEIRA", "109"}, {"NUMERO_TITULO", "1500/1"},
                        {"NOME_CLIENTE", "CLIENTE"}, {"CNPJ_CLIENTE", "33666999000127"}, {"TIPO_INSCRICAO", "J"},
                        {"CEP", "14026000123"}, {"UF", "SPX"}, {"MULTA", 2.0}, {"NOTA_SAIDA", "1500"},
                        {"CODIGO_CLIENTE_REPRESENTANTE", "101/7"}, {"EMPRESA_LOCAL", 1.0}, {"MORA_DIARIA", 1.5},
                        {"VALOR_DESCONTO", 10.0}, {"DATA_DESCONTO", Variant(EncodeDate(2026, 12, 20))},
                        {"DESCONTO_ABATIMENTO", 7.0}};
}

// The row comes by value and is moved in, so the caller's row can still be changed and used for
// another input, but a later change to it needs a new call here. The billing method, the interest
// method, the value option and the abatement switch keep their defaults, and a test that needs
// them sets them on the result.
TEntradaBoleto Entrada(TLinhaBoleto linha)
{
    TEntradaBoleto e;
    e.Linha = std::move(linha);
    e.Cedente = TLinhaBoleto{{"CEDENTE", "FRIGORIFICO VALE DO CAPIM LTDA"}, {"CGC", "11.444.777/0001-61"}, {"ENDERECO", "RODOVIA SP 330"},
                             {"CEP", "14078000"}, {"BAIRRO", "DISTRITO"}, {"CIDADE", "RIBEIRAO PRETO"}, {"UF", "SP"}};
    e.Agencia = TLinhaBoleto{{"CODIGO_AGENCIA_DEFAULT", "0781"}, {"DIGITO_AGENCIA_DEFAULT", "2"}, {"POSTO_AGENCIA", "05"}};
    e.NossoNumero = QStringLiteral("12345678");
    return e;
}

// Starts from a new title on every call, so no case sees what another one filled in. The null
// pointer means that no homologation texts are collected; the test of the agency data passes a
// real object instead.
TgbTitulo Preenchido(const TEntradaBoleto& e, TVarianteBoleto v = TVarianteBoleto::Geracao)
{
    TgbTitulo t;
    PreencheBoleto(t, e, v, nullptr);
    return t;
}

// Filling comes first because MontaInstrucoes works on the title that PreencheBoleto has prepared
// and leaves its lines in that title's Instrucoes. The returned text and the two flags are dropped
// here, so a test that checks them calls MontaInstrucoes directly.
QStringList Instrucoes(const TEntradaBoleto& e, TVarianteBoleto v = TVarianteBoleto::Geracao, TObservacaoBoleto obs = {})
{
    TgbTitulo t = Preenchido(e, v);
    bool a = false, p = false;
    MontaInstrucoes(t, e, v, obs, a, p);
    return t.Instrucoes;
}

TEST(PreenchimentoBoleto, LocalDePagamentoCodigoDoBancoENomeDoCedente)
{
    struct Caso {
        double banco;
        const char* local;
        const char* codigo;
        const char* nome;
    } casos[] = {
        {341, "APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ", "341", "CEDENTE DA CONTA"},
        {237, "RIBEIRAO PRETO", "237", "CEDENTE DA CONTA"},
        {107, "RIBEIRAO PRETO", "237", "CEDENTE DA CONTA"},
        {741, "RIBEIRAO PRETO", "237", "CEDENTE DA CONTA"},
        {604, "RIBEIRAO PRETO", "604", "BENEFICIARIO"},
    };
    // Both names are set for every bank, so the table shows which one wins: bank 604 prints
    // NOME_BENEFICIARIO, the others NOME_CEDENTE. Banks 107 and 741 print under bank code 237,
    // which means that the printed code can't be used to find out the row's own bank.
    for (const Caso& c : casos) {
        TLinhaBoleto l = LinhaBase();
        l.Valor("CODIGO_BANCO", c.banco);
        l.Valor("NOME_CEDENTE", "CEDENTE DA CONTA");
        l.Valor("NOME_BENEFICIARIO", "BENEFICIARIO");
        const TgbTitulo t = Preenchido(Entrada(l));
        // The place of payment holds accented letters and must be read as UTF-8. The other two
        // expectations are plain ASCII, for which Latin-1 gives the same text.
        EXPECT_EQ(t.LocalPagamento, QString::fromUtf8(c.local)) << c.banco;
        EXPECT_EQ(t.Cedente.ContaBancaria.Banco.Codigo(), QString::fromLatin1(c.codigo)) << c.banco;
        EXPECT_EQ(t.Cedente.Nome, QString::fromLatin1(c.nome)) << c.banco;
    }
    // The base row is of bank 341, which has a fixed sentence of its own for the place of payment.
    // A LOCAL_PAGAMENTO in the row wins over that sentence.
    TLinhaBoleto l = LinhaBase();
    l.Valor("LOCAL_PAGAMENTO", "PAGAVEL EM QUALQUER BANCO");
    EXPECT_EQ(Preenchido(Entrada(l)).LocalPagamento, QStringLiteral("PAGAVEL EM QUALQUER BANCO"));
    // Without its own payee name the company's name prints.
    EXPECT_EQ(Preenchido(Entrada(LinhaBase())).Cedente.Nome, QStringLiteral("FRIGORIFICO VALE DO CAPIM LTDA"));
}

// The payee code is normally filled with zeros to nine digits, so 54321 becomes 000054321. Bank 33
// leaves a code of seven digits as it is but writes 12345678 as 012345678. Bank 707 takes code,
// digit and agreement from fields of its own, while bank 224 shares only the agreement field with
// it.
TEST(PreenchimentoBoleto, CodigoDoCedenteEConvenioPorBanco)
{
    struct Caso {
        double banco;
        const char* codigo;
        const char* esperado;
        const char* digito;
        const char* convenio;
    } casos[] = {
        {341, "54321", "000054321", "8", "1234567"},
        {33, "1234567", "1234567", "8", "1234567"},
        {33, "12345678", "012345678", "8", "1234567"},
        {707, "54321", "000998877", "3", "OP55"},
        {224, "54321", "000054321", "8", "OP55"},
        {246, "54321", "000054321", "8", "CONV246"},
        {643, "54321", "000054321", "8", "CONV246"},
        {1, "54321", "000054321", "8", "1234567"},
    };
    // Every alternative field is filled in every case. A bank that read a field meant for another
    // would therefore print a visibly different value, not an empty one that could pass unnoticed.
    for (const Caso& c : casos) {
        TLinhaBoleto l = LinhaBase();
        l.Valor("CODIGO_BANCO", c.banco);
        l.Valor("CODIGO_CEDENTE", c.codigo);
        l.Valor("CODIGO_CEDENTE_DAYCOVAL", "998877");
        l.Valor("DIGITO_CEDENTE_DAYCOVAL", "3");
        l.Valor("OPERACAO_DAYCOVAL", "OP55");
        l.Valor("CODIGO_CONVENIO_PAGAMENTO", "CONV246");
        const TgbTitulo t = Preenchido(Entrada(l));
        EXPECT_EQ(t.Cedente.CodigoCedente, QString::fromLatin1(c.esperado)) << c.banco;
        EXPECT_EQ(t.Cedente.DigitoCodigoCedente, QString::fromLatin1(c.digito)) << c.banco;
        EXPECT_EQ(t.Cedente.CodigoConvenio, QString::fromLatin1(c.convenio)) << c.banco;
        // The laser print has no rule of its own for banks 707, 224 and 33.
        const TgbTitulo laser = Preenchido(Entrada(l), TVarianteBoleto::Laser);
        if (c.banco == 707 || c.banco == 224 || c.banco == 33) {
            // The expectation is built from the case's input and not from its expected column,
            // because the laser print fills to nine digits here without looking at the bank:
            // 1234567 of bank 33 gives 001234567, and 54321 of bank 707 gives 000054321.
            EXPECT_EQ(laser.Cedente.CodigoCedente, QStringLiteral("%1").arg(QString::fromLatin1(c.codigo), 9, QLatin1Char('0'))) << c.banco;
            EXPECT_EQ(laser.Cedente.CodigoConvenio, QStringLiteral("1234567")) << c.banco;
        }
    }
}

TEST(PreenchimentoBoleto, RegrasDeContaPorBanco)
{
    TLinhaBoleto l = LinhaBase();
    l.Valor("CODIGO_BANCO", 453.0);
    // Bank 453 reads its contract by position, counted from 1: characters 5 and 6 give the type
    // 12, characters 7 to 13 the number 3456789, and character 14 the digit 0. The four letters in
    // front make a shift by one position show up.
    l.Valor("IDENTIFICACAO_EMPRESA_COBRANCA", "ABCD1234567890");
    TgbTitulo t = Preenchido(Entrada(l));
    EXPECT_EQ(t.Cedente.ContaBancaria.TipoContrato, QStringLiteral("12"));
    EXPECT_EQ(t.Cedente.ContaBancaria.NumeroContrato, QStringLiteral("3456789"));
    EXPECT_EQ(t.Cedente.ContaBancaria.DigitoContrato, QStringLiteral("0"));

    // The row is built anew so that nothing of the bank before stays in it. For bank 104 the flag
    // depends on the length of the payee code: seven digits set it, eight do not, and the laser
    // print leaves it unset even with seven.
    l = LinhaBase();
    l.Valor("CODIGO_BANCO", 104.0);
    l.Valor("CODIGO_CEDENTE", "1234567");
    EXPECT_TRUE(Preenchido(Entrada(l)).Cedente.Cedente7posicoes);
    EXPECT_FALSE(Preenchido(Entrada(l), TVarianteBoleto::Laser).Cedente.Cedente7posicoes);
    l.Valor("CODIGO_CEDENTE", "12345678");
    EXPECT_FALSE(Preenchido(Entrada(l)).Cedente.Cedente7posicoes);

    // A correspondent bank 320 prints the company as the payee.
    l = LinhaBase();
    l.Valor("BANCO_CORRESPONDENTE", 320.0);
    l.Valor("SACADOR_AVALISTA", "AVALISTA");
    t = Preenchido(Entrada(l));
    EXPECT_EQ(t.Cedente.ContaBancaria.BancoCorrespondente, QStringLiteral("320"));
    EXPECT_EQ(t.Cedente.RazaoSocial, QStringLiteral("FRIGORIFICO VALE DO CAPIM LTDA"));
    // The company's CGC loses its punctuation, leaving 14 digits, and gets a zero in front to
    // reach 15. The guarantor has no document in the row, and the same widening turns that into
    // fifteen zeros, not into an empty text.
    EXPECT_EQ(t.Cedente.NumeroCPFCGC, QStringLiteral("011444777000161"));
    EXPECT_EQ(t.Cedente.Endereco.Estado(), QStringLiteral("SP"));
    EXPECT_EQ(t.SacadoAvalista.Nome, QStringLiteral("AVALISTA"));
    EXPECT_EQ(t.SacadoAvalista.NumeroCPFCGC, QStringLiteral("000000000000000"));

    // Bank 399 without registration prints the payee's own address.
    l = LinhaBase();
    l.Valor("CODIGO_BANCO", 399.0);
    l.Valor("COBRANCA_REGISTRADA", 0.0);
    l.Valor("ENDERECO_CEDENTE", "RUA DO CEDENTE, 1");
    l.Valor("COMPLEMENTO_CEDENTE", "SALA 2");
    t = Preenchido(Entrada(l));
    EXPECT_EQ(t.Cedente.Endereco.Rua, QStringLiteral("RUA DO CEDENTE, 1"));
    EXPECT_EQ(t.Cedente.Endereco.Complemento, QStringLiteral("SALA 2"));
    EXPECT_EQ(t.CobrancaRegistrada, 0);

    // The payer: CEP and state cut, a company's CNPJ written with 15 digits.
    t = Preenchido(Entrada(LinhaBase()));
    EXPECT_EQ(t.Sacado.Endereco.CEP(), QStringLiteral("14026000"));
    EXPECT_EQ(t.Sacado.Endereco.Estado(), QStringLiteral("SP"));
    EXPECT_EQ(t.Sacado.NumeroCPFCGC, QStringLiteral("033666999000127"));
    EXPECT_EQ(t.Sacado.TipoInscricao, tiPessoaJuridica);
    EXPECT_EQ(t.NumeroDocumento, QStringLiteral("1500-1"));
    EXPECT_EQ(t.Cedente.ContaBancaria.CIP, QStringLiteral("000"));
    EXPECT_EQ(t.Cedente.ContaBancaria.BoletoResponsabilidade, QStringLiteral("B"));
}

// The order of the choices matters. Bank 741 gives 19 even when a print wallet is set. Bank 399
// takes the print wallet only with charge type 1, and otherwise chooses CSB or CNR by
// registration. Bank 422 has a wallet of its own for METODO_H alone among the methods tried. Bank
// 341 takes the print wallet when there is one and falls back to CARTEIRA, here 109.
TEST(PreenchimentoBoleto, CarteiraPorBancoEImpressao)
{
    struct Caso {
        double banco;
        // These two are Variants because a Null has to be told apart from a value: a Null print
        // wallet means that none was chosen, which neither an empty text nor a zero would say.
        Variant impressao;
        Variant registrada;
        double tipo;
        const char* metodo;
        const char* esperado;
    } casos[] = {
        {741, Variant("09"), Variant(1.0), 0, "", "19"},
        {741, Variant(Null), Variant(1.0), 0, "", "19"},
        {399, Variant("09"), Variant(1.0), 0, "", "CSB"},
        {399, Variant("09"), Variant(0.0), 0, "", "CNR"},
        {399, Variant("09"), Variant(1.0), 1, "", "09"},
        {399, Variant(Null), Variant(1.0), 1, "", "CSB"},
        {399, Variant(Null), Variant(0.0), 0, "", "CNR"},
        {453, Variant(Null), Variant(1.0), 0, "", "CS-46"},
        {422, Variant(Null), Variant(1.0), 0, "METODO_H", "02"},
        {422, Variant(Null), Variant(1.0), 0, "METODO_A", "109"},
        {341, Variant("112"), Variant(1.0), 0, "", "112"},
        {341, Variant(Null), Variant(Null), 0, "", "109"},
    };
    for (const Caso& c : casos) {
        TLinhaBoleto l = LinhaBase();
        l.Valor("CODIGO_BANCO", c.banco);
        l.Valor("CARTEIRA_IMPRESSAO", c.impressao);
        l.Valor("COBRANCA_REGISTRADA", c.registrada);
        l.Valor("TIPO_COBRANCA_CARTEIRA", c.tipo);
        EXPECT_EQ(CarteiraBoleto(l, QString::fromLatin1(c.metodo)), QString::fromLatin1(c.esperado)) << c.banco << " " << c.tipo;
    }
}

// One input is changed step by step, so each block starts from the settings of the block before.
// The same VALOR_DESCONTO of 10 is a dated discount by default, a dated abatement under METODO_E
// and an abatement without a date under METODO_C.
TEST(PreenchimentoBoleto, DescontoAbatimentoEMoraPorMetodoEOpcaoDeValor)
{
    TEntradaBoleto e = Entrada(LinhaBase());
    TgbTitulo t = Preenchido(e);
    EXPECT_EQ(t.ValorDesconto, Currency::FromDouble(10));
    EXPECT_EQ(t.DataDesconto, EncodeDate(2026, 12, 20));
    EXPECT_EQ(t.ValorAbatimento, Currency());
    EXPECT_EQ(t.ValorMoraJuros, Currency::FromDouble(1.5));

    e.MetodoFaturamento = QStringLiteral("METODO_E");
    // The interest method is a setting apart from the billing method. Under METODO_C the
    // MORA_DIARIA of 1.5 is read as a percentage of the title's value; without a method it is the
    // amount itself.
    e.CalculoMora = QStringLiteral("METODO_C");
    t = Preenchido(e);
    EXPECT_EQ(t.ValorDesconto, Currency());
    EXPECT_EQ(t.ValorAbatimento, Currency::FromDouble(10));
    EXPECT_EQ(t.DataAbatimento, EncodeDate(2026, 12, 20));
    EXPECT_EQ(t.ValorMoraJuros, Currency::FromDouble(7.5)); // 1,5 % of 500

    e.MetodoFaturamento = QStringLiteral("METODO_C");
    t = Preenchido(e);
    EXPECT_EQ(t.ValorAbatimento, Currency::FromDouble(10));
    EXPECT_EQ(t.DataAbatimento, TDateTime());

    // The updated value carries no discount and no interest, and says so at the end.
    e.MetodoFaturamento.clear();
    e.CalculoMora.clear();
    e.OpcaoValor = 2;
    t = Preenchido(e);
    EXPECT_EQ(t.ValorDesconto, Currency());
    EXPECT_EQ(t.ValorMoraJuros, Currency());
    const QStringList i = Instrucoes(e);
    // The assertion stops the test when there are fewer than two lines, since reading the last but
    // one would then go outside the list.
    ASSERT_GE(i.size(), 2);
    EXPECT_EQ(i.at(i.size() - 2), QStringLiteral("ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA NO CAMPO VENCIMENTO."));
    EXPECT_EQ(i.last(), QStringLiteral("VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS."));
    // The laser print always prints the title's value.
    EXPECT_EQ(Preenchido(e, TVarianteBoleto::Laser).ValorMoraJuros, Currency::FromDouble(1.5));
    EXPECT_TRUE(Instrucoes(e, TVarianteBoleto::Laser).isEmpty());
}

// Each row fixes the whole list, so the order of the lines counts as much as their text. METODO_B
// protests after 05 days for a value of 500 and after 20 days for 300, and its laser print has no
// protest line. With value option 2, METODO_E loses the penalty line and gains the two closing
// sentences. Bank 1 gets lines under METODO_E only in the laser print.
TEST(PreenchimentoBoleto, InstrucoesPorMetodoBancoEOpcao)
{
    // A blank instruction is two spaces and not an empty text, and it takes up a line of its own
    // in the list.
    const QString dois = QStringLiteral("  ");
    struct Caso {
        const char* metodo;
        double banco;
        double valor;
        int opcao;
        TVarianteBoleto variante;
        QStringList esperado;
        TEspecieDocumento especie;
    } casos[] = {
        {"METODO_B", 341, 500, 0, TVarianteBoleto::Geracao,
         {dois, "PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO", dois, "C.N.P.J./CEDENTE - 11.444.777/0001-61", dois, dois, dois, "(101/7) (NF: 1500)"},
         edRecibo},
        {"METODO_B", 341, 300, 0, TVarianteBoleto::Geracao,
         {dois, "PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO", dois, "C.N.P.J./CEDENTE - 11.444.777/0001-61", dois, dois, dois, "(101/7) (NF: 1500)"},
         edRecibo},
        {"METODO_B", 341, 500, 0, TVarianteBoleto::Laser, {dois, "C.N.P.J./CEDENTE - 11.444.777/0001-61", dois, dois, dois, "(101/7) (NF: 1500)"}, edRecibo},
        {"METODO_E", 453, 500, 0, TVarianteBoleto::Geracao, {"Apos o vencimento cobrar 2%", "Sujeito a protesto apos 05 dias do vencimento"}, edFatura},
        {"METODO_E", 453, 500, 2, TVarianteBoleto::Geracao,
         {"Sujeito a protesto apos 05 dias do vencimento", "ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA NO CAMPO VENCIMENTO.",
          "VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS."},
         edFatura},
        {"METODO_E", 341, 500, 0, TVarianteBoleto::Geracao,
         {"Apos o vencimento cobrar 2%", "***Ordem de pagamento nao quita o boleto***", "Sujeito a protesto apos 03 dias do vencimento"}, edFatura},
        {"METODO_E", 341, 500, 0, TVarianteBoleto::Laser,
         {"Apos o vencimento cobrar 2%", "Sujeito a protesto apos 03 dias do vencimento", "***Ordem de pagamento nao quita o boleto***"}, edFatura},
        {"METODO_E", 1, 500, 0, TVarianteBoleto::Geracao, {}, edFatura},
        {"METODO_E", 1, 500, 0, TVarianteBoleto::Laser,
         {"Apos o vencimento cobrar 2%", "Sujeito a protesto apos 03 dias do vencimento", "***Ordem de pagamento nao quita o boleto***"}, edFatura},
        {"METODO_H", 107, 500, 0, TVarianteBoleto::Geracao,
         {"Após o vencimento cobrar R$1.000,00 diários, referentes a mora.",
          "Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto."},
         edFatura},
        {"METODO_H", 341, 500, 0, TVarianteBoleto::Geracao, {}, edRecibo},
        {"METODO_A", 341, 500, 0, TVarianteBoleto::Geracao, {}, edRecibo},
    };
    for (const Caso& c : casos) {
        TLinhaBoleto l = LinhaBase();
        l.Valor("CODIGO_BANCO", c.banco);
        l.Valor("VALOR", c.valor);
        TEntradaBoleto e = Entrada(l);
        e.MetodoFaturamento = QString::fromLatin1(c.metodo);
        e.OpcaoValor = c.opcao;
        TgbTitulo t = Preenchido(e, c.variante);
        bool a = false, p = false;
        // The observation is empty, so the lines come from the method, the bank and the value
        // option alone. The document kind is checked after both calls have run.
        MontaInstrucoes(t, e, c.variante, {}, a, p);
        EXPECT_EQ(t.Instrucoes, c.esperado) << c.metodo << " " << c.banco << " " << c.opcao << " " << int(c.variante);
        EXPECT_EQ(t.EspecieDocumento, c.especie) << c.metodo << " " << c.banco;
    }
}

// With an observation, the text that Substitui returns becomes a single instruction after a blank
// one, and MontaInstrucoes also returns it. The callback reports through its two flags whether it
// met the abatement or the protest placeholder, and the abatement flag decides whether
// DescontoAbatimento keeps the 7 of the row.
TEST(PreenchimentoBoleto, ObservacaoEntraComoUmaInstrucaoEComandaOAbatimento)
{
    TLinhaBoleto l = LinhaBase();
    TEntradaBoleto e = Entrada(l);
    e.DescontoAbatimentoBoleto = true;
    TObservacaoBoleto obs;
    obs.Texto = Variant("Nao receber apos <dias protesto> dias.");
    obs.GerarObsPadraoVariaveis = 1;
    obs.Substitui = [](const QString& t, int gerar, bool& abatimento, bool& protesto) {
        EXPECT_EQ(gerar, 1);
        protesto = true;
        abatimento = false;
        // The text arrives as a constant reference and replace changes a string in place, so the
        // callback works on a copy.
        return QString(t).replace(QStringLiteral("<dias protesto>"), QStringLiteral("5"));
    };
    TgbTitulo t = Preenchido(e);
    bool a = false, p = false;
    const QString texto = MontaInstrucoes(t, e, TVarianteBoleto::Geracao, obs, a, p);
    EXPECT_EQ(texto, QStringLiteral("Nao receber apos 5 dias."));
    EXPECT_EQ(t.Instrucoes, (QStringList{QStringLiteral("  "), texto}));
    EXPECT_TRUE(p);
    EXPECT_EQ(t.GeraObsevacaoPadraoVariaveis, 1);
    EXPECT_EQ(t.DescontoAbatimento, Currency::FromDouble(7));

    // The abatement placeholder takes the abatement off the boleto's own field.
    obs.Substitui = [](const QString& t, int, bool& abatimento, bool&) {
        abatimento = true;
        return t;
    };
    // The title is filled again before the second assembly. This brings back the abatement of 7,
    // so that the zero checked next must come from the callback's flag.
    t = Preenchido(e);
    MontaInstrucoes(t, e, TVarianteBoleto::Geracao, obs, a, p);
    EXPECT_EQ(t.DescontoAbatimento, Currency());

    // A correspondent bank 320 gets the observation without the blank line before it.
    l.Valor("BANCO_CORRESPONDENTE", 320.0);
    e = Entrada(l);
    t = Preenchido(e);
    MontaInstrucoes(t, e, TVarianteBoleto::Geracao, obs, a, p);
    EXPECT_EQ(t.Instrucoes, QStringList{QStringLiteral("Nao receber apos <dias protesto> dias.")});
}

// One title object is used for two rows, as in a loop over several titles. The first row sets an
// address, a guarantor and a correspondent bank that the second lacks, so PreencheBoleto has to
// clear the old values, not just write the new ones.
TEST(PreenchimentoBoleto, CadaTituloComecaDeUmBoletoEmBranco)
{
    TLinhaBoleto primeiro = LinhaBase();
    primeiro.Valor("IMPRIME_ENDERECO_CEDENTE", 1.0);
    primeiro.Valor("ENDERECO_CEDENTE", "RUA DO PRIMEIRO");
    primeiro.Valor("BANCO_CORRESPONDENTE", 237.0);
    primeiro.Valor("SACADOR_AVALISTA", "AVALISTA DO PRIMEIRO");
    TgbTitulo t;
    PreencheBoleto(t, Entrada(primeiro), TVarianteBoleto::Geracao, nullptr);
    t.Instrucoes << QStringLiteral("do primeiro");
    // This must hold before the second filling: if the address had never been set, finding it
    // empty later would prove nothing.
    ASSERT_EQ(t.Cedente.EnderecoCedente, QStringLiteral("RUA DO PRIMEIRO"));
    PreencheBoleto(t, Entrada(LinhaBase()), TVarianteBoleto::Geracao, nullptr);
    EXPECT_TRUE(t.Cedente.EnderecoCedente.isEmpty());
    EXPECT_TRUE(t.SacadoAvalista.Nome.isEmpty());
    EXPECT_TRUE(t.Cedente.ContaBancaria.BancoCorrespondente.isEmpty());
    EXPECT_TRUE(t.Instrucoes.isEmpty());
}

TEST(PreenchimentoBoleto, DadosDaAgenciaParaAHomologacao)
{
    TEntradaBoleto e = Entrada(LinhaBase());
    e.Agencia.Valor("CODIGO_AGENCIA_CORRESPONDENTE", "1111");
    e.Agencia.Valor("NUMERO_CONTA_CORRESPONDENTE", "9999");
    TTextosHomologacao textos;
    TgbTitulo t;
    PreencheBoleto(t, e, TVarianteBoleto::Geracao, &textos);
    // The parts are joined by bars, and a part without a value keeps its place as an empty one.
    // The two correspondent values set above therefore stay in the third and fifth positions.
    EXPECT_EQ(textos.DadosAgenciaBoleto, QStringLiteral("0781|2|1111||9999|"));
    EXPECT_EQ(textos.PostoAgencia, QStringLiteral("05"));
    EXPECT_EQ(t.Cedente.ContaBancaria.PostoAgencia, QStringLiteral("05"));
}

// A filled observation is cut at its full stops, and what follows the last stop is dropped. With
// no stop at all the result is eight empty lines, and the boleto's own instructions are still
// ignored; they count only when the observation is blank. A line holds at most 70 characters, so
// the 81 of the long sentence lose their stop too, and sentences after the eighth are left out.
TEST(LinhasInstrucaoBoleto, FrasesDaObservacaoOuInstrucoesDoBoleto)
{
    const QString longa = QString(80, QLatin1Char('x')) + QStringLiteral(".");
    struct Caso {
        QString observacao;
        QStringList instrucoes;
        std::array<QString, 8> esperado;
    } casos[] = {
        {QStringLiteral("Primeira frase.\r\n Segunda frase. resto sem ponto"), {QStringLiteral("ignorada")},
         {QStringLiteral("Primeira frase."), QStringLiteral("Segunda frase.")}},
        {longa, {}, {QString(70, QLatin1Char('x'))}},
        {QStringLiteral("sem ponto algum"), {QStringLiteral("ignorada")}, {}},
        {QStringLiteral("a.b.c.d.e.f.g.h.i.j."), {},
         {QStringLiteral("a."), QStringLiteral("b."), QStringLiteral("c."), QStringLiteral("d."), QStringLiteral("e."), QStringLiteral("f."),
          QStringLiteral("g."), QStringLiteral("h.")}},
        {QStringLiteral("   "), {QStringLiteral("um"), QString(75, QLatin1Char('y'))}, {QStringLiteral("um"), QString(70, QLatin1Char('y'))}},
    };
    for (const Caso& c : casos) EXPECT_EQ(LinhasInstrucao(c.observacao, c.instrucoes), c.esperado) << c.observacao.toStdString();
}

} // namespace
