// The bank files: remittances against their golden files, the refusals of what a
// layout cannot carry, the readers of good and malformed returns, and the batch's
// driver (files on disk) and report.
#include "CnabFixtures.h"
#include "finance/boleto/cnab/gbCnabBancos.h"
#include "finance/boleto/gbBancoRegras.h"
#include "platform/core/Exceptions.h"
#include "support/Paths.h"
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include "platform/os/Files.h"
#include <gtest/gtest.h>
#include <functional>

namespace {

using cnabteste::Preparar;
using cnabteste::Registro;
using cnabteste::Titulo;

// A file that can't be opened comes back as a text with its path, not as an empty array. A
// comparison against a golden file then fails and shows which path was missing, and an absent file
// can't pass for an empty one.
QByteArray Bytes(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray("(missing " + caminho.toUtf8() + ")");
    return f.readAll();
}

// ASSERT_TRUE leaves only this helper when the open fails, so the calling test runs on with the
// failure already recorded. WriteOnly truncates what was there, and the QFile closes on return, so
// the bytes are on disk before the driver opens the same path.
void Gravar(const QString& caminho, const QByteArray& bytes)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Ends every line with CR LF, the last one included. toLatin1 gives one byte for each character,
// so a 400-character record stays 400 bytes, but a character outside Latin-1 would be lost. Lines
// that need another encoding are joined by hand in their own test.
QByteArray Crlf(const QStringList& linhas)
{
    QByteArray b;
    for (const QString& l : linhas) b += l.toLatin1() + "\r\n";
    return b;
}

QString CaminhoGolden(const char* nome) { return SourcePath(QStringLiteral("tests/finance/boleto/cnab/") + QLatin1String(nome)); }

// The message of what the call raises; empty when it raises nothing.
QString Erro(const std::function<void()>& f)
{
    try {
        // Only the program's own Exception is turned into text; any other type passes through and
        // fails the test in GoogleTest. An Exception with an empty message would look like no
        // exception, so tests that expect a refusal check its text or that it is not empty.
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QString();
}

// ---- remittances -----------------------------------------------------------------------

struct Golden {
    // File name of the expected output, looked up by CaminhoGolden under
    // tests/finance/boleto/cnab/.
    const char* arquivo;
    const char* banco;
    TLayoutArquivo layout;
    // Movement set on the batch before writing. The 341 case starts from tmRetorno, which the
    // driver turns into tmRemessa, so its golden file also covers that change.
    TTipoMovimento movimento;
};

class CnabRemessaGolden : public ::testing::TestWithParam<Golden> {};

// Runs the whole driver, from one title to the file on disk, and compares every byte, so a shift
// of one column in a record or another line ending fails it. A deliberate change of layout needs
// its golden file changed as well.
TEST_P(CnabRemessaGolden, ArquivoGravadoIgualAoEsperado)
{
    const Golden& g = GetParam();
    // Declared before the batch, and must outlive every use of the path: its destructor removes
    // the directory with the file written there.
    QTemporaryDir dir;
    TgbCobranca c;
    Preparar(c, dir.filePath(QStringLiteral("remessa.rem")));
    c.LayoutArquivo = g.layout;
    c.TipoMovimento = g.movimento;
    TgbTitulo t = Titulo(g.banco);
    t.Instrucoes = QStringList{S("Não receber após"), S("o vencimento")};
    c.Titulos.Add(t);
    ASSERT_TRUE(c.GerarRemessa());
    const QByteArray gravado = Bytes(c.NomeArquivo);
    EXPECT_EQ(gravado, Bytes(CaminhoGolden(g.arquivo)));
    // The comparison above already covers both ends of the file. These two checks state the rule
    // by itself, so a golden file regenerated with a byte-order mark or without the closing CR LF
    // still fails.
    EXPECT_FALSE(gravado.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(gravado.endsWith("\r\n"));
}

INSTANTIATE_TEST_SUITE_P(Bancos, CnabRemessaGolden,
                         ::testing::Values(Golden{"remessa341.rem", "341", laCNAB400, tmRetorno},
                                           Golden{"remessa104_240.rem", "104", laCNAB240, tmRemessa},
                                           Golden{"remessa104_400.rem", "104", laCNAB400, tmRemessa}));

// One title gives three CNAB400 records (header, detail, trailer), each with its sequence number
// in the last six columns. In CNAB240 it gives six: file header, lot header, segments P and Q, lot
// trailer, file trailer.
TEST(CnabRemessa, UmTituloNumeraRegistrosEContagens)
{
    TgbCobranca c;
    Preparar(c);
    c.Titulos.Add(Titulo("341"));
    // The same list is handed to both writers. The second call must give exactly six lines, so a
    // writer that appended to the three lines already there would fail the size check.
    QStringList r;
    ASSERT_TRUE(CriarClasseBanco("TgbBanco341")->GerarRemessa(c, r));
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0].right(6), "000001");
    EXPECT_EQ(r[1].right(6), "000002");
    EXPECT_EQ(r[2].right(6), "000003");

    // Codigo with an argument sets the bank, and without one it reads it. The title inside the
    // batch is moved to bank 104 in place, since the 104 writer refuses a title of another bank.
    c.Titulos.Items(0).Cedente.ContaBancaria.Banco.Codigo("104");
    c.LayoutArquivo = laCNAB240;
    ASSERT_TRUE(CriarClasseBanco("TgbBanco104")->GerarRemessa(c, r));
    ASSERT_EQ(r.size(), 6);
    // Offsets of mid count from zero and layout positions from one, so mid(8, 6) is positions 9 to
    // 14: a five-digit sequence within the lot and the segment letter. Each segment takes its own
    // number, P 00001 and Q 00002.
    EXPECT_EQ(r[2].mid(8, 6), "00001P");
    EXPECT_EQ(r[3].mid(8, 6), "00002Q");
    // The lot trailer counts the lot's own records, itself included: lot header, P, Q and lot
    // trailer make 4. The file trailer counts all 6 lines. An added segment must move both
    // numbers.
    EXPECT_EQ(r[4].mid(17, 6), "000004");
    EXPECT_EQ(r[5].mid(23, 6), "000006");
}

TEST(CnabRemessa, Banco653EscreveSeuCodigoENome)
{
    TgbCobranca c;
    Preparar(c);
    c.Titulos.Add(Titulo("653"));
    QStringList r;
    ASSERT_TRUE(CriarClasseBanco("TgbBanco653")->GerarRemessa(c, r));
    // Three digits of code and a name padded to 15 characters, 18 in all. The trailing blank
    // belongs to the expected value: without the padding every later header column would move
    // left.
    EXPECT_EQ(r[0].mid(76, 18), "653BANCO INDUSVAL ");
    EXPECT_EQ(r[1].mid(139, 3), "653");
}

TEST(CnabRemessa, CamposCondicionaisDoSegmentoP)
{
    struct Caso {
        // In ten-thousandths of the currency unit, as Currency::FromRaw takes it: 15000 is 1,50
        // and reaches the file as 150 centavos.
        int64_t juros;
        TDateTime dataJuros;
        // A negative count does set a protest date, one before the due date; the segment must then
        // come out as if there were none.
        int diasProtesto; // after the due date; 0: none
        int diasBaixa;
        const char *codigoJuros, *dataJurosTexto, *valorJuros; // positions 118, 119-126, 127-141
        const char *protesto, *baixa;                           // positions 221-223, 224-227
    };
    // Must be the due date that the fixture's title carries, because the writer counts the days
    // from the title's own date. If the fixture moves, the expected day counts here stop matching.
    const TDateTime venc = EncodeDate(2026, 1, 31);
    // The first row has interest without a date, so the date field is zeros. The second has every
    // date: 99 days give "199" and 120 days give "1120", a leading code and then the days. The
    // third has no interest, so its date is zeroed although one was given, and the protest five
    // days before the due date falls back to "300", as with none.
    const Caso casos[] = {
        {15000, TDateTime(), 0, 0, "1", "00000000", "000000000000150", "300", "2000"},
        {15000, EncodeDate(2026, 2, 1), 99, 120, "1", "01022026", "000000000000150", "199", "1120"},
        {0, EncodeDate(2026, 2, 1), -5, 999, "4", "00000000", "000000000000000", "300", "1999"},
    };
    for (const Caso& k : casos) {
        TgbCobranca c;
        Preparar(c);
        c.LayoutArquivo = laCNAB240;
        TgbTitulo t = Titulo("104");
        t.ValorMoraJuros = Currency::FromRaw(k.juros);
        t.DataMoraJuros = k.dataJuros;
        // Zero leaves the date as the fixture gives it, so the "none" rows go through the writer's
        // branch for an absent date and not through a difference of zero days.
        if (k.diasProtesto) t.DataProtesto = venc + k.diasProtesto;
        if (k.diasBaixa) t.DataBaixa = venc + k.diasBaixa;
        c.Titulos.Add(t);
        QStringList r;
        ASSERT_TRUE(gbcnab::TgbBanco104().GerarRemessa(c, r));
        // Code, date and value are compared as one run of 1 + 8 + 15 = 24 characters, so a field
        // that is right but one column off also fails.
        EXPECT_EQ(r[2].mid(117, 24), QString::fromLatin1(k.codigoJuros) + k.dataJurosTexto + k.valorJuros) << k.diasProtesto;
        EXPECT_EQ(r[2].mid(220, 3), k.protesto) << k.diasProtesto;
        EXPECT_EQ(r[2].mid(223, 4), k.baixa) << k.diasBaixa;
    }
}

// The mark fills positions 192 to 211 of the file header, padded to 20 characters. The second half
// writes the same batch as a real remittance, where the field must be 20 blanks: a test mark left
// behind would change what the file declares itself to be.
TEST(CnabRemessa, MovimentoDeTesteMarcaOCabecalho240)
{
    TgbCobranca c;
    Preparar(c);
    c.LayoutArquivo = laCNAB240;
    c.TipoMovimento = tmRemessaTeste;
    c.Titulos.Add(Titulo("104"));
    QStringList r;
    ASSERT_TRUE(gbcnab::TgbBanco104().GerarRemessa(c, r));
    EXPECT_EQ(r[0].mid(191, 20), "REMESSA-TESTE       ");
    c.TipoMovimento = tmRemessa;
    ASSERT_TRUE(gbcnab::TgbBanco104().GerarRemessa(c, r));
    EXPECT_EQ(r[0].mid(191, 20), QString(20, QLatin1Char(' ')));
}

TEST(CnabRemessa, MeioCentavoArredondaParaLongeDoZero)
{
    // Raw amounts have four decimals and the file two, so the last two raw digits decide the
    // rounding. Raw 50 is 0,0050, exactly half a centavo, and becomes 1; raw 49 becomes 0.
    // Likewise 1234,5650 gives 123457 and 1234,5649 gives 123456.
    const std::pair<int64_t, const char*> casos[] = {
        {50, "0000000000001"}, {49, "0000000000000"}, {12345650, "0000000123457"}, {12345649, "0000000123456"}};
    for (const auto& [raw, esperado] : casos) {
        TgbCobranca c;
        Preparar(c);
        TgbTitulo t = Titulo("341");
        t.ValorDocumento = Currency::FromRaw(raw);
        c.Titulos.Add(t);
        QStringList r;
        ASSERT_TRUE(gbcnab::TgbBanco341().GerarRemessa(c, r));
        EXPECT_EQ(r[1].mid(126, 13), esperado) << raw;
    }
}

TEST(CnabRemessa, Layout104OutroDevolveFalsoSemTocarAsLinhas)
{
    TgbCobranca c;
    Preparar(c);
    c.LayoutArquivo = laOutro;
    c.Titulos.Add(Titulo("104"));
    // The list starts with a line of its own, so a writer that cleared it before looking at the
    // layout would be caught. False without an exception is the answer for a layout that this bank
    // does not write.
    QStringList r{"antes"};
    EXPECT_FALSE(gbcnab::TgbBanco104().GerarRemessa(c, r));
    EXPECT_EQ(r, QStringList{"antes"});
}

// What each layout cannot carry is refused with the title named.
TEST(CnabRemessa, RecusasNomeiamOTitulo)
{
    struct Caso {
        const char* rotulo;
        const char* banco;
        TLayoutArquivo layout;
        // In all rows but the last the second title is the one spoiled, so the message must name
        // 00000002; a writer that reported the first title or the batch would fail. The last row
        // spoils the first title instead.
        std::function<void(TgbTitulo&, TgbTitulo&)> mudar; // first and second title
        const char* mensagem;
    };
    const TDateTime venc = EncodeDate(2026, 1, 31);
    const Caso casos[] = {
        {"negative amount", "341", laCNAB400, [](TgbTitulo&, TgbTitulo& b) { b.ValorDocumento = Currency::FromRaw(-10000); },
         "Título (Nosso número: 00000002 / Seu número: 1001): o valor -1,00 do campo valor do documento não cabe no arquivo remessa"},
        {"oversize amount", "341", laCNAB400,
         [](TgbTitulo&, TgbTitulo& b) { b.ValorAbatimento = Currency::FromRaw(1000000000000000LL); },
         "Título (Nosso número: 00000002 / Seu número: 1001): o valor 100.000.000.000,00 do campo abatimento não cabe"},
        {"oversize CNAB240 amount", "104", laCNAB240,
         [](TgbTitulo&, TgbTitulo& b) { b.ValorIOF = Currency::FromRaw(100000000000000000LL); },
         "Título (Nosso número: 00000002 / Seu número: 1001): o valor 10.000.000.000.000,00 do campo IOF não cabe"},
        {"protest after 100 days", "104", laCNAB240, [venc](TgbTitulo&, TgbTitulo& b) { b.DataProtesto = venc + 100; },
         "Título (Nosso número: 00000002 / Seu número: 1001): 100 dias entre o vencimento e a data de protesto; o arquivo remessa aceita até 99"},
        {"write-off after 1000 days", "104", laCNAB240, [venc](TgbTitulo&, TgbTitulo& b) { b.DataBaixa = venc + 1000; },
         "Título (Nosso número: 00000002 / Seu número: 1001): 1000 dias entre o vencimento e a data de baixa; o arquivo remessa aceita até 999"},
        {"104/400 write-off", "104", laCNAB400, [](TgbTitulo&, TgbTitulo& b) { b.TipoOcorrencia = toRemessaBaixar; },
         "Ocorrência inválida em remessa - Nosso número: 00000002 / Seu número: 1001"},
        {"341 discount", "341", laCNAB400, [](TgbTitulo&, TgbTitulo& b) { b.TipoOcorrencia = toRemessaConcederDesconto; },
         "Ocorrência inválida em remessa - Nosso número: 00000002 / Seu número: 1001"},
        {"104/240 debit", "104", laCNAB240, [](TgbTitulo&, TgbTitulo& b) { b.TipoOcorrencia = toRemessaDebitarEmConta; },
         "Ocorrência inválida em remessa - Nosso número: 00000002 / Seu número: 1001"},
        {"104/240 slip issuer", "104", laCNAB240, [](TgbTitulo&, TgbTitulo& b) { b.EmissaoBoleto = static_cast<TEmissaoBoleto>(9); },
         "Identificação inválida de emissão de boleto em remessa - Nosso número: 00000002 / Seu número: 1001"},
        {"341 other bank", "341", laCNAB400, [](TgbTitulo&, TgbTitulo& b) { b.Cedente.ContaBancaria.Banco.Codigo("237"); },
         "Titulo não pertence ao banco 341 - Banco Itaú S.A."},
        {"104/400 other bank", "104", laCNAB400, [](TgbTitulo&, TgbTitulo& b) { b.Cedente.ContaBancaria.Banco.Codigo("237"); },
         "Titulo não pertence ao banco 104 - Caixa Econ. Federal"},
        {"104/240 other bank", "104", laCNAB240, [](TgbTitulo& a, TgbTitulo&) { a.Cedente.ContaBancaria.Banco.Codigo("237"); },
         "O título (Nosso Número: 00000001) não pertence ao banco 104 (Caixa Econ. Federal)"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.rotulo);
        TgbCobranca c;
        Preparar(c);
        c.LayoutArquivo = k.layout;
        TgbTitulo a = Titulo(k.banco, "00000001"), b = Titulo(k.banco, "00000002");
        // The change is made before the titles go into the batch, while both are still plain local
        // objects.
        k.mudar(a, b);
        c.Titulos.Add(a);
        c.Titulos.Add(b);
        QStringList r;
        // The writer is found by way of the bank's code and class name, so each row also goes
        // through the factory and not just through the class of that bank.
        const QString erro = Erro([&] { CriarClasseBanco(NomeClasseBanco(k.banco))->GerarRemessa(c, r); });
        // Only the start is compared, since several rows give the message without its ending.
        EXPECT_TRUE(erro.startsWith(S(k.mensagem))) << erro.toStdString();
    }
    // The 104 CNAB240 writer makes its own check for an empty batch, because it can be called
    // directly. The driver refuses an empty batch earlier, with another text.
    TgbCobranca vazia;
    QStringList r;
    EXPECT_EQ(Erro([&] { gbcnab::TgbBanco104().GerarRemessaCNAB240(vazia, r); }), S("Não há títulos para gerar remessa"));
}

// Bank 104 writes each title's own agency and account into its detail (segment P, the
// CNAB400 detail), whatever account the first title gave the header.
TEST(CnabRemessa, Banco104EscreveAContaDeCadaTitulo)
{
    for (const TLayoutArquivo layout : {laCNAB240, laCNAB400}) {
        SCOPED_TRACE(layout == laCNAB240 ? "CNAB240" : "CNAB400");
        TgbCobranca c;
        Preparar(c);
        c.LayoutArquivo = layout;
        TgbTitulo a = Titulo("104", "00000001"), b = Titulo("104", "00000002");
        // Both values differ from those of the first title, so a detail written from the header's
        // account can't match by chance.
        b.Cedente.ContaBancaria.CodigoAgencia = "0099";
        b.Cedente.ContaBancaria.NumeroConta = "54321";
        c.Titulos.Add(a);
        c.Titulos.Add(b);
        QStringList r;
        ASSERT_TRUE(gbcnab::TgbBanco104().GerarRemessa(c, r));
        // CNAB240 has two header lines and then P and Q for each title, which puts the P lines at
        // 2 and 4. CNAB400 has one header and one detail for each title, at 1 and 2.
        const int primeiro = layout == laCNAB240 ? 2 : 1, segundo = layout == laCNAB240 ? 4 : 2;
        EXPECT_TRUE(r.at(primeiro).contains(QStringLiteral("0057"))) << r.at(primeiro).toStdString();
        // The reverse leak: the second title's account must not show up in the first title's
        // detail either.
        EXPECT_FALSE(r.at(primeiro).contains(QStringLiteral("54321")));
        EXPECT_TRUE(r.at(segundo).contains(QStringLiteral("0099"))) << r.at(segundo).toStdString();
        EXPECT_TRUE(r.at(segundo).contains(QStringLiteral("54321"))) << r.at(segundo).toStdString();
    }
}

// A nosso número (or any number) longer than its field would be cut to its last digits
// and name another title at the bank: the remittance is refused, naming the title and the
// field; leading zeros do not count.
TEST(CnabRemessa, UmNumeroMaiorQueOCampoERecusadoNomeandoTituloECampo)
{
    struct Caso {
        const char* banco;
        TLayoutArquivo layout;
        const char* nossoNumero;
        const char* mensagem;  // empty: accepted
    };
    // Each limit is tried from outside: nine digits for 8 positions, eleven for 10, twelve for 11.
    // The accepted rows show the other side: "0012345678" has ten characters but eight significant
    // digits, and eleven digits fill the CNAB240 field exactly.
    const Caso casos[] = {
        {"341", laCNAB400, "123456789", "Título (Nosso número: 123456789 / Seu número: 1001): o campo nosso número (posições 63 a 70) tem 8 posições e \"123456789\" não cabe nele"},
        {"341", laCNAB400, "0012345678", ""},
        {"104", laCNAB400, "12345678901", "Título (Nosso número: 12345678901 / Seu número: 1001): o campo nosso número (posições 63 a 72) tem 10 posições"},
        {"104", laCNAB240, "123456789012", "Título (Nosso número: 123456789012 / Seu número: 1001): o campo nosso número (posições 47 a 57) tem 11 posições"},
        {"104", laCNAB240, "12345678901", ""},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.banco) + " " + k.nossoNumero);
        TgbCobranca c;
        Preparar(c);
        c.LayoutArquivo = k.layout;
        // A title that fits goes first, so the refusal has to come from the second one and name
        // it.
        c.Titulos.Add(Titulo(k.banco, "00000001"));
        c.Titulos.Add(Titulo(k.banco, k.nossoNumero));
        QStringList r;
        const QString erro = Erro([&] { CriarClasseBanco(NomeClasseBanco(k.banco))->GerarRemessa(c, r); });
        if (*k.mensagem) EXPECT_TRUE(erro.startsWith(S(k.mensagem))) << erro.toStdString();
        else EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
    }
}

// Bank 341 (and 653) write each title's own agency and account into its detail: a list
// of titles of two accounts is written whole, the header with the first title's account.
TEST(CnabRemessa, Banco341EscreveAContaDeCadaTitulo)
{
    TgbCobranca c;
    Preparar(c);
    TgbTitulo a = Titulo("341", "00000001"), b = Titulo("341", "00000002");
    b.Cedente.ContaBancaria.CodigoAgencia = "0099";
    b.Cedente.ContaBancaria.NumeroConta = "54321";
    b.Cedente.ContaBancaria.DigitoConta = "7";
    c.Titulos.Add(a);
    c.Titulos.Add(b);
    QStringList r;
    ASSERT_TRUE(gbcnab::TgbBanco341().GerarRemessa(c, r));
    ASSERT_EQ(r.size(), 4);
    // Twelve characters: agency 0057, two zeros, account 12345 and digit 6. The header has this
    // block at positions 27 to 38 and the details at 18 to 29, so the three checks use different
    // offsets for the same content.
    EXPECT_EQ(r.at(0).mid(26, 12), "005700123456");
    EXPECT_EQ(r.at(1).mid(17, 12), "005700123456");
    EXPECT_EQ(r.at(2).mid(17, 12), "009900543217");
    // The second title's own number must stand beside its own account; a mix of the two titles in
    // one line would send the instruction to the wrong slip.
    EXPECT_EQ(r.at(2).mid(62, 8), "00000002");
}

// ---- returns ---------------------------------------------------------------------------

TEST(CnabRetorno, Banco341LeCabecalhoEDetalhes)
{
    // The batch starts without bank, layout or titles: everything checked below has to come from
    // the file's lines.
    TgbCobranca c;
    QStringList linhas = cnabteste::Retorno341();
    ASSERT_TRUE(CriarClasseBanco("TgbBanco341")->LerRetorno(c, linhas));
    EXPECT_EQ(c.DataArquivo, EncodeDate(2025, 12, 16));
    EXPECT_EQ(c.NumeroArquivo, 42);
    ASSERT_EQ(c.Titulos.Count(), 2);
    const TgbTitulo& pago = c.Titulos.Items(0);
    EXPECT_EQ(pago.Cedente.TipoInscricao, tiPessoaJuridica);
    EXPECT_EQ(pago.Cedente.Nome, "FRIGORIFICO SAO JOAO LTDA");
    EXPECT_EQ(pago.Cedente.ContaBancaria.Banco.Codigo(), "341");
    EXPECT_EQ(pago.Cedente.ContaBancaria.NumeroConta, "12345");
    EXPECT_EQ(pago.Cedente.CodigoCedente, "12345");
    EXPECT_EQ(pago.Cedente.DigitoCodigoCedente, "6");
    // This reader keeps the padding of some text fields: the title's own number stays 25
    // characters wide and the payer's name below 30, while the assignor's name comes back trimmed.
    // Code that compares these fields must take the blanks into account.
    EXPECT_EQ(pago.SeuNumero, S("DOC-1").leftJustified(25));
    EXPECT_EQ(pago.NossoNumero, "12345678");
    EXPECT_EQ(pago.Carteira, "109");
    EXPECT_EQ(pago.TipoOcorrencia, toRetornoLiquidado);
    EXPECT_EQ(pago.EspecieDocumento, edDuplicataMercantil);
    // The file holds centavos and Currency four decimals, so 123457 in the record becomes raw
    // 12345700, that is 1234,57.
    EXPECT_EQ(pago.ValorDocumento, Currency::FromRaw(12345700));
    EXPECT_EQ(pago.ValorDespesaCobranca, Currency::FromRaw(25000));
    EXPECT_EQ(pago.ValorAbatimento, Currency::FromRaw(20000));
    EXPECT_EQ(pago.ValorDesconto, Currency::FromRaw(10000));
    EXPECT_EQ(pago.ValorMoraJuros, Currency::FromRaw(5000));
    EXPECT_EQ(pago.ValorOutrosCreditos, Currency::FromRaw(7500));
    EXPECT_EQ(pago.DataCredito, EncodeDate(2026, 1, 5));
    EXPECT_EQ(pago.Sacado.Nome, S("JOSE DA CONCEICAO JUNIOR").leftJustified(30));
    EXPECT_EQ(pago.Sacado.TipoInscricao, tiOutro);
    const TgbTitulo& recusado = c.Titulos.Items(1);
    EXPECT_EQ(recusado.TipoOcorrencia, toRetornoRegistroRecusado);
    EXPECT_EQ(recusado.EspecieDocumento, edOutros);
    // The refused title has no credit date, and the field must stay at the default TDateTime and
    // not raise an error or take the date of the title before it.
    EXPECT_EQ(recusado.DataCredito, TDateTime());
    EXPECT_EQ(recusado.ValorDocumento, Currency::FromRaw(1000000));
}

TEST(CnabRetorno, AnoDeDoisDigitosViraEm69)
{
    // The two years on either side of the turn, 70 and 69, and 00. Moving the limit by one in
    // either direction would put one of them a century off.
    for (const auto& [aa, ano] : {std::pair{"70", 1970}, std::pair{"69", 2069}, std::pair{"00", 2000}}) {
        QStringList linhas = cnabteste::Retorno341();
        // Puts the original line into a new 400-character record and then writes over it from
        // position 95. Em counts from one, as the layout does, while the list index counts from
        // zero. The same pattern spoils single fields throughout the return tests.
        linhas[0] = Registro(400).Em(1, linhas[0]).Em(95, QStringLiteral("0101") + QLatin1String(aa));
        TgbCobranca c;
        ASSERT_TRUE(gbcnab::TgbBanco341().LerRetorno(c, linhas));
        EXPECT_EQ(YearOf(c.DataArquivo), ano) << aa;
    }
}

// An amount's digits are checked four at a time: a character that is not a digit is
// refused wherever it stands in the field (in each group of four and in the last ones),
// whether it sits just below '0', just above '9', is a blank, a letter of Latin-1, a
// digit of another script or a character above Latin-1; every digit reads its value.
TEST(CnabRetorno, CadaCaractereDeUmValorEConferido)
{
    // The last two characters would fool a check on the low byte alone: U+0130 and U+3030 both end
    // in 0x30, the code of '0'. U+0663 is a digit to Unicode, so a test such as QChar::isDigit
    // would let it through.
    const QChar estranhos[] = {QLatin1Char('/'), QLatin1Char(':'), QLatin1Char(' '), QChar(0xE9), QChar(0x0663), QChar(0x0130),
                               QChar(0x3030)};
    // Thirteen digits are three groups of four and one left over. The offsets are the first and
    // last place of each group (0 and 3, 4 and 7, 8 and 11) and the single digit at 12.
    for (const int deslocamento : {0, 3, 4, 7, 8, 11, 12}) {
        for (const QChar c : estranhos) {
            QString valor = QStringLiteral("0000000123457");
            valor[deslocamento] = c;
            QStringList linhas = cnabteste::Retorno341();
            linhas[1] = Registro(400).Em(1, linhas[1]).Em(153, valor);
            TgbCobranca c2;
            const QString erro = Erro([&] { gbcnab::TgbBanco341().LerRetorno(c2, linhas); });
            EXPECT_TRUE(erro.startsWith(QStringLiteral("Linha 2 do retorno: campo valor do documento (posições 153 a 165)")))
                << deslocamento << " U+" << std::hex << int(c.unicode()) << ": " << erro.toStdString();
            // The spoiled line is the first detail, so no earlier title exists to be kept.
            EXPECT_EQ(c2.Titulos.Count(), 0);
        }
    }
    const struct {
        const char* texto;
        int64_t centavos;
    } valores[] = {{"9876543210123", 9876543210123}, {"0000000000000", 0}, {"1000000000001", 1000000000001},
                   {"0123456789012", 123456789012}};
    for (const auto& v : valores) {
        QStringList linhas = cnabteste::Retorno341();
        linhas[1] = Registro(400).Em(1, linhas[1]).Em(153, v.texto);
        TgbCobranca c;
        ASSERT_TRUE(gbcnab::TgbBanco341().LerRetorno(c, linhas)) << v.texto;
        // Centavos times 100 gives the raw value. The largest row, 9876543210123, still fits into
        // 64 bits after the multiplication.
        EXPECT_EQ(c.Titulos.Items(0).ValorDocumento, Currency::FromRaw(v.centavos * 100)) << v.texto;
    }
    // Fifteen digits of the CNAB240 segments: three groups and three single digits.
    QStringList linhas = cnabteste::Retorno104_240();
    linhas[2] = Registro(240).Em(1, linhas[2]).Em(82, "999999999999999");
    TgbCobranca c;
    ASSERT_TRUE(gbcnab::TgbBanco104().LerRetorno(c, linhas));
    EXPECT_EQ(c.Titulos.Items(0).ValorDocumento, Currency::FromRaw(int64_t(999999999999999) * 100));
}

// Each date field remembers the last date it read: titles with the same digits, with
// other digits, and a date field of another layout with the same digits each read their
// own date, and a date refused once is refused again.
TEST(CnabRetorno, DatasRepetidasLeemCadaUmaASua)
{
    QStringList linhas = cnabteste::Retorno341();
    // Gives the second title the same credit date digits as the first one, the case in which a
    // remembered date is used again.
    linhas[2] = Registro(400).Em(1, linhas[2]).Em(296, "050126");
    TgbCobranca c;
    ASSERT_TRUE(gbcnab::TgbBanco341().LerRetorno(c, linhas));
    EXPECT_EQ(c.Titulos.Items(0).DataCredito, EncodeDate(2026, 1, 5));
    EXPECT_EQ(c.Titulos.Items(1).DataCredito, EncodeDate(2026, 1, 5));
    linhas[2] = Registro(400).Em(1, linhas[2]).Em(296, "060126");
    // Read into the same batch on purpose. The second title must now be the one of 6 January, so
    // the earlier reading's titles have to be replaced: had they been kept, index 1 would still
    // hold 5 January.
    ASSERT_TRUE(gbcnab::TgbBanco341().LerRetorno(c, linhas));
    EXPECT_EQ(c.Titulos.Items(0).DataCredito, EncodeDate(2026, 1, 5));
    EXPECT_EQ(c.Titulos.Items(1).DataCredito, EncodeDate(2026, 1, 6));
    QStringList l104 = cnabteste::Retorno104_400();
    // The credit date starts at position 294 in this layout, not 296, and has the digits that bank
    // 341's field read just before.
    l104[1] = Registro(400).Em(1, l104[1]).Em(294, "060126");
    TgbCobranca c104;
    ASSERT_TRUE(gbcnab::TgbBanco104().LerRetorno(c104, l104));
    EXPECT_EQ(c104.Titulos.Items(0).DataCredito, EncodeDate(2026, 1, 6));
    // Twice, because a refused date must not be stored as the last one read: the second pass would
    // then find its digits remembered and accept 30 February.
    for (int vez = 0; vez < 2; ++vez) {
        linhas[2] = Registro(400).Em(1, linhas[2]).Em(296, "300226");
        TgbCobranca recusada;
        EXPECT_TRUE(Erro([&] { gbcnab::TgbBanco341().LerRetorno(recusada, linhas); }).contains(QStringLiteral("não é uma data válida")));
    }
}

TEST(CnabRetorno, CabecalhoETrailerSemDetalhes)
{
    QStringList linhas = cnabteste::Retorno341();
    // A line whose type is not that of a detail is passed over without an error. With the other
    // detail removed, a valid file remains that has no titles, and it must still be read as a
    // success.
    linhas[1] = Registro(400).Em(1, "5 a line that is not a detail");
    linhas.removeAt(2);
    TgbCobranca c;
    // A title left over from earlier use of the batch has to be gone after the reading, even
    // though the file brings none to replace it.
    c.Titulos.Add(Titulo("341"));
    ASSERT_TRUE(gbcnab::TgbBanco341().LerRetorno(c, linhas));
    EXPECT_EQ(c.Titulos.Count(), 0);
    EXPECT_EQ(c.NumeroArquivo, 42);

    QStringList so240 = cnabteste::Retorno104_240();
    // Removing index 2 twice takes out segment T and then segment U, which has moved into its
    // place. Both headers and both trailers remain.
    so240.removeAt(2);
    so240.removeAt(2);
    TgbCobranca c240;
    ASSERT_TRUE(gbcnab::TgbBanco104().LerRetorno(c240, so240));
    EXPECT_EQ(c240.Titulos.Count(), 0);
    EXPECT_EQ(c240.DataArquivo, EncodeDate(2025, 12, 16));
    EXPECT_EQ(c240.NumeroArquivo, 42);
}

TEST(CnabRetorno, Banco104Cnab240LeSegmentosTEU)
{
    TgbCobranca c;
    QStringList linhas = cnabteste::Retorno104_240();
    ASSERT_TRUE(gbcnab::TgbBanco104().LerRetorno(c, linhas));
    // A new batch starts as CNAB400, so this value shows that the reader sets the layout from the
    // file.
    EXPECT_EQ(c.LayoutArquivo, laCNAB240);
    // Segments T and U are two lines but one title: the count must be 1, with the values of both
    // lines joined in it.
    ASSERT_EQ(c.Titulos.Count(), 1);
    const TgbTitulo& t = c.Titulos.Items(0);
    EXPECT_EQ(t.TipoOcorrencia, toRetornoLiquidado);
    EXPECT_EQ(t.NossoNumero, "00000012345");
    EXPECT_EQ(t.DataVencimento, EncodeDate(2026, 1, 31));
    EXPECT_EQ(t.ValorDocumento, Currency::FromRaw(12345700));
    EXPECT_EQ(t.Sacado.TipoInscricao, tiPessoaFisica);
    EXPECT_EQ(t.Sacado.Nome, "JOSE DA CONCEICAO JUNIOR");
    EXPECT_EQ(t.ValorDespesaCobranca, Currency::FromRaw(25000));
    EXPECT_EQ(t.ValorMoraJuros, Currency::FromRaw(5000));
    EXPECT_EQ(t.ValorDesconto, Currency::FromRaw(10000));
    EXPECT_EQ(t.ValorAbatimento, Currency::FromRaw(20000));
    EXPECT_EQ(t.ValorOutrosCreditos, Currency::FromRaw(7500));
    EXPECT_EQ(t.DataCredito, EncodeDate(2026, 1, 5));
    EXPECT_EQ(t.Cedente.Nome, "FRIGORIFICO SAO JOAO LTDA");
    EXPECT_EQ(t.Cedente.TipoInscricao, tiPessoaJuridica);
    EXPECT_EQ(t.Cedente.ContaBancaria.Banco.Codigo(), "104");
    // Five digits, as the CNAB240 field has them, where the remittance fixtures use four. A
    // comparison of agencies between the two must allow for the extra zero.
    EXPECT_EQ(t.Cedente.ContaBancaria.CodigoAgencia, "00057");
}

TEST(CnabRetorno, Banco104Cnab400Ocorrencia021)
{
    TgbCobranca c;
    QStringList linhas = cnabteste::Retorno104_400();
    ASSERT_TRUE(gbcnab::TgbBanco104().LerRetorno(c, linhas));
    EXPECT_EQ(c.LayoutArquivo, laCNAB400);
    EXPECT_EQ(c.NumeroArquivo, 42);
    ASSERT_EQ(c.Titulos.Count(), 1);
    EXPECT_EQ(c.Titulos.Items(0).TipoOcorrencia, toRetornoLiquidado);
    // The three-digit code is kept as text with its leading zero, next to the general occurrence
    // that it was turned into.
    EXPECT_EQ(c.Titulos.Items(0).MotivoRejeicaoComando, "021");
    // No other credits in this record reads as zero and not as an error; a field of blanks, by
    // contrast, is refused.
    EXPECT_EQ(c.Titulos.Items(0).ValorOutrosCreditos, Currency());
    EXPECT_EQ(c.Titulos.Items(0).Carteira, "01");
}

// A malformed return names its line and field, and nothing of it is taken.
// A refused header, bank or trailer stops before anything is read; a bad detail line
// stops the reading there and keeps the header's number and the titles read before it
// (line 2 of the fixture is a good detail, line 3 the one spoiled).
TEST(CnabRetorno, RetornosMalformadosParamNaLinhaRuim)
{
    struct Caso {
        const char* rotulo;
        int leitor; // 341, 653, 104 (by the first line's length)
        std::function<QStringList()> arquivo;
        const char* mensagem;
        int titulos = 0; // titles kept
        int numero = 0;  // the batch's number afterwards
    };
    // The line index counts from zero and the position from one. The record's width comes from the
    // line itself, so the same helper serves 400 and 240 columns.
    const auto com = [](QStringList l, int linha, int posicao, const char* texto) {
        l[linha] = Registro(l[linha].size()).Em(1, l[linha]).Em(posicao, texto);
        return l;
    };
    // Where a spoiled text is shorter than its field, the rest of the fixture stays in place:
    // "00000001O000" covers 12 of the 13 positions and the message quotes "00000001O0000".
    const Caso casos[] = {
        {"short line", 341, [] { auto l = cnabteste::Retorno341(); l[2].chop(1); return l; },
         "Linha 3 do retorno: o registro tem 399 caracteres, e não 400", 1, 42},
        {"long line", 341, [] { auto l = cnabteste::Retorno341(); l[2] += "X"; return l; },
         "Linha 3 do retorno: o registro tem 401 caracteres, e não 400", 1, 42},
        {"letters in an amount", 341, [com] { return com(cnabteste::Retorno341(), 2, 153, "00000001O000"); },
         "Linha 3 do retorno: campo valor do documento (posições 153 a 165): \"00000001O0000\" não é um valor em centavos", 1, 42},
        {"31 February", 341, [com] { return com(cnabteste::Retorno341(), 2, 296, "310226"); },
         "Linha 3 do retorno: campo data do crédito (posições 296 a 301): \"310226\" não é uma data válida", 1, 42},
        {"letters in the occurrence", 341, [com] { return com(cnabteste::Retorno341(), 2, 109, "0X"); },
         "Linha 3 do retorno: campo ocorrência (posições 109 a 110): \"0X\" não é um número", 1, 42},
        {"header date", 341, [com] { return com(cnabteste::Retorno341(), 0, 95, "321225"); },
         "Linha 1 do retorno: campo data do arquivo (posições 95 a 100)"},
        {"wrong header", 341, [com] { return com(cnabteste::Retorno341(), 0, 3, "REMESSA"); },
         "ret.txt não é um arquivo de retorno de cobrança"},
        {"wrong bank", 341, [] { return cnabteste::Retorno341("237"); },
         "Este não é um retorno de cobrança do banco 341 - Banco Itaú S.A."},
        {"653 refuses a 341 header", 653, [] { return cnabteste::Retorno341(); },
         "Este não é um retorno de cobrança do banco 653 - Banco Indusval S. A. - Voiter"},
        {"missing trailer", 341, [] { auto l = cnabteste::Retorno341(); l.removeLast(); return l; },
         "Linha 3 do retorno: falta o registro trailer (tipo 9) no fim do arquivo"},
        {"empty", 341, [] { return QStringList(); }, "O retorno está vazio. Não há dados para processar"},
        {"104/400 wrong bank", 104, [com] { return com(cnabteste::Retorno104_400(), 0, 77, "341"); },
         "Este não é um retorno de cobrança do banco 104 - Caixa Econ. Federal"},
        {"240 not a return", 104, [com] { return com(cnabteste::Retorno104_240(), 0, 143, "1"); },
         "ret.txt não é um arquivo de retorno de cobrança com layout CNAB240"},
        {"240 not a header", 104, [com] { return com(cnabteste::Retorno104_240(), 0, 8, "1"); },
         "Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240"},
        {"240 not a lot", 104, [com] { return com(cnabteste::Retorno104_240(), 1, 9, "R01"); },
         "Este não é um lote de retorno de cobrança"},
        {"other length", 104, [] { return QStringList{QString(239, QLatin1Char('0'))}; }, "Tamanho de registro inválido: 239"},
        // Other credits (and, in CNAB240, other expenses) are trimmed before they are read:
        // a field of blanks is no amount, as letters are not.
        {"341 blank other credits", 341, [com] { return com(cnabteste::Retorno341(), 2, 280, "             "); },
         "Linha 3 do retorno: campo outros créditos (posições 280 a 292): \"             \" não é um valor em centavos", 1, 42},
        {"104/400 blank other credits", 104, [com] { return com(cnabteste::Retorno104_400(), 1, 280, "             "); },
         "Linha 2 do retorno: campo outros créditos (posições 280 a 292): \"             \" não é um valor em centavos", 0, 42},
        {"240 blank other credits", 104, [com] { return com(cnabteste::Retorno104_240(), 3, 123, "               "); },
         "Linha 4 do retorno: campo outros créditos (posições 123 a 137): \"               \" não é um valor em centavos", 0, 42},
        {"240 blank other expenses", 104, [com] { return com(cnabteste::Retorno104_240(), 3, 108, "               "); },
         "Linha 4 do retorno: campo outras despesas (posições 108 a 122): \"               \" não é um valor em centavos", 0, 42},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.rotulo);
        TgbCobranca c;
        c.NomeArquivo = "ret.txt";
        // The batch already holds a title. Rows that expect none therefore also check that old
        // titles are cleared even when the header is refused, so a failed reading can't be taken
        // for the earlier one.
        c.Titulos.Add(Titulo("341"));
        QStringList linhas = k.arquivo();
        // The readers are called directly, without the driver, whose own checks of length and
        // header would answer first with other messages.
        const QString erro = Erro([&] {
            if (k.leitor == 341) gbcnab::TgbBanco341().LerRetorno(c, linhas);
            else if (k.leitor == 653) gbcnab::TgbBanco653().LerRetorno(c, linhas);
            else gbcnab::TgbBanco104().LerRetorno(c, linhas);
        });
        EXPECT_TRUE(erro.startsWith(S(k.mensagem))) << erro.toStdString();
        // ASSERT and not EXPECT: the block below takes title 0, which must exist.
        ASSERT_EQ(c.Titulos.Count(), k.titulos);
        EXPECT_EQ(c.NumeroArquivo, k.numero);
        if (k.titulos) {
            EXPECT_EQ(c.Titulos.Items(0).NossoNumero, "12345678");
            EXPECT_EQ(c.Titulos.Items(0).ValorDocumento, Currency::FromRaw(12345700));
        }
    }
    TgbCobranca c;
    QStringList curta{QString(239, QLatin1Char('0'))};
    (void)Erro([&] { gbcnab::TgbBanco104().LerRetorno(c, curta); });
    // Bank 104 settles the layout from the length of the first line. A length that is neither 240
    // nor 400 raises the error and also leaves the batch at laOutro, so an earlier layout does not
    // remain on it.
    EXPECT_EQ(c.LayoutArquivo, laOutro);
}

// Bank 104's return is walked line by line: a bad line stops the reading with its error
// and the titles read before it stay in the batch, with the headers' date and number; a
// segment T without its U is still a title, and a line of neither segment is passed over.
TEST(CnabRetorno, Banco104GuardaOsTitulosLidosAntesDeUmaLinhaRuim)
{
    const auto com = [](QStringList l, int linha, int posicao, const char* texto) {
        l[linha] = Registro(l[linha].size()).Em(1, l[linha]).Em(posicao, texto);
        return l;
    };
    // Two titles: lines 3-4 and 5-6, the second with its own nosso número.
    const auto dois240 = [com] {
        QStringList l = cnabteste::Retorno104_240();
        // Both copies go in at index 4, U first and T second, so the T pushes the U down. The
        // result is T, U, T, U; the other order would put a U before its T.
        l.insert(4, l.at(3));
        l.insert(4, l.at(2));
        return com(l, 4, 47, "00000099999");
    };
    const auto dois400 = [com] {
        QStringList l = cnabteste::Retorno104_400();
        l.insert(2, l.at(1));
        return com(l, 2, 63, "0000099999");
    };
    struct Caso {
        const char* rotulo;
        std::function<QStringList()> arquivo;
        const char* erro; // null: read to the end
        int titulos;
    };
    // Without its U the first T is closed by the next T and still counts, which gives 2 titles.
    // When the second U is bad, its T has been read already but the title is not kept, which gives
    // 1.
    const Caso casos[] = {
        {"two titles", dois240, nullptr, 2},
        {"letters in the second U", [&] { return com(dois240(), 5, 33, "00000000000A100"); }, "Linha 6 do retorno: campo desconto", 1},
        {"the second U too short", [&] { auto l = dois240(); l[5].chop(1); return l; }, "Linha 6 do retorno", 1},
        {"T without U", [&] { auto l = dois240(); l.removeAt(3); return l; }, nullptr, 2},
        {"a line of neither segment", [&] { auto l = dois240(); l.insert(4, Registro(240).Em(1, "10400013").Em(14, "X")); return l; },
         nullptr, 2},
        {"400: two titles", dois400, nullptr, 2},
        {"400: letters in the second", [&] { return com(dois400(), 2, 153, "00000001O0000"); }, "Linha 3 do retorno: campo valor do documento", 1},
        {"400: the second too short", [&] { auto l = dois400(); l[2].chop(10); return l; }, "Linha 3 do retorno", 1},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.rotulo);
        TgbCobranca c;
        c.NomeArquivo = "ret.txt";
        QStringList linhas = k.arquivo();
        if (k.erro) {
            const QString erro = Erro([&] { gbcnab::TgbBanco104().LerRetorno(c, linhas); });
            EXPECT_TRUE(erro.startsWith(S(k.erro))) << erro.toStdString();
        } else {
            EXPECT_TRUE(gbcnab::TgbBanco104().LerRetorno(c, linhas));
        }
        ASSERT_EQ(c.Titulos.Count(), k.titulos);
        EXPECT_EQ(c.NumeroArquivo, 42);
        // The first title's amount comes out right even without its U, because in CNAB240 the
        // document amount is in segment T.
        EXPECT_EQ(c.Titulos.Items(0).ValorDocumento, Currency::FromRaw(12345700));
        if (k.titulos == 2) EXPECT_TRUE(c.Titulos.Items(1).NossoNumero.endsWith(QStringLiteral("99999")));
    }
}

// The nosso número a CNAB240 return gives back is the one the remittance wrote for the
// title, all its digits.
TEST(CnabRetorno, Banco104DevolveONossoNumeroComoARemessaEscreveu)
{
    TgbCobranca remessa;
    Preparar(remessa);
    remessa.LayoutArquivo = laCNAB240;
    remessa.Titulos.Add(Titulo("104", "12345678901"));
    QStringList r;
    ASSERT_TRUE(gbcnab::TgbBanco104().GerarRemessa(remessa, r));
    // The same eleven positions, 47 to 57, hold the number in segment P going out and in segment T
    // coming back, so the text is carried over as written. A field one digit shorter on either
    // side would lose the last digit or the first.
    const QString escrito = r.at(2).mid(46, 11);
    EXPECT_EQ(escrito, QStringLiteral("12345678901"));
    QStringList linhas = cnabteste::Retorno104_240();
    linhas[2] = Registro(240).Em(1, linhas[2]).Em(47, escrito);
    TgbCobranca c;
    ASSERT_TRUE(gbcnab::TgbBanco104().LerRetorno(c, linhas));
    ASSERT_EQ(c.Titulos.Count(), 1);
    EXPECT_EQ(c.Titulos.Items(0).NossoNumero, escrito);
}

// ---- the batch's driver ----------------------------------------------------------------------

TEST(CnabDriver, RemessaRecusadaOuFalsaNaoGravaArquivo)
{
    QTemporaryDir dir;
    struct Caso {
        const char* banco;
        const char* mensagem; // null: the writer gives False
    };
    // Three ways for a bank to give no file: no class exists for its code, a class exists but
    // offers no remittance, or the writer answers False without any message. None of them may
    // leave a file behind.
    const Caso casos[] = {
        {"999", "Processamento de arquivos remessa / retorno para o banco 999 não está disponível"},
        {"001", "Geração de arquivo remessa não está disponível para o banco 001 - "},
        {"237", nullptr},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.banco);
        TgbCobranca c;
        Preparar(c, dir.filePath(QStringLiteral("r%1.rem").arg(k.banco)));
        c.Titulos.Add(Titulo(k.banco));
        // Starts as true, so the False checked below can come only from the call.
        bool resultado = true;
        const QString erro = Erro([&] { resultado = c.GerarRemessa(); });
        if (k.mensagem) EXPECT_TRUE(erro.startsWith(S(k.mensagem))) << erro.toStdString();
        else {
            EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
            EXPECT_FALSE(resultado);
        }
        EXPECT_FALSE(QFile::exists(c.NomeArquivo));
    }
    TgbCobranca vazia;
    vazia.NomeArquivo = dir.filePath(QStringLiteral("vazia.rem"));
    EXPECT_EQ(Erro([&] { vazia.GerarRemessa(); }),
              S("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia"));
    EXPECT_FALSE(QFile::exists(vazia.NomeArquivo));

    // A writer that stops at a title leaves the file that was there.
    TgbCobranca parada;
    // The first title is good and the second has an occurrence that bank 341 refuses, so the
    // writer stops after some lines are done. The old content must survive, which holds only if
    // the file is opened once all the lines are ready.
    Preparar(parada, dir.filePath(QStringLiteral("parada.rem")));
    Gravar(parada.NomeArquivo, "anterior");
    parada.Titulos.Add(Titulo("341"));
    TgbTitulo outra = Titulo("341");
    outra.TipoOcorrencia = toRemessaConcederDesconto;
    parada.Titulos.Add(outra);
    EXPECT_FALSE(Erro([&] { parada.GerarRemessa(); }).isEmpty());
    EXPECT_EQ(Bytes(parada.NomeArquivo), "anterior");
}

TEST(CnabDriver, TipoMovimentoDaRemessa)
{
    QTemporaryDir dir;
    // The movement of the batch itself is changed, not just what goes into the file: everything
    // but the test remittance becomes tmRemessa. A batch that has just read a return can thus be
    // written without resetting it first.
    const std::pair<TTipoMovimento, TTipoMovimento> casos[] = {
        {tmRetorno, tmRemessa}, {tmRetornoTeste, tmRemessa}, {tmOutro, tmRemessa}, {tmRemessaTeste, tmRemessaTeste}};
    for (const auto& [antes, depois] : casos) {
        TgbCobranca c;
        Preparar(c, dir.filePath(QStringLiteral("m.rem")));
        c.TipoMovimento = antes;
        c.Titulos.Add(Titulo("341"));
        ASSERT_TRUE(c.GerarRemessa());
        EXPECT_EQ(c.TipoMovimento, depois) << antes;
    }
}

TEST(CnabDriver, LerRetornoDeArquivo)
{
    QTemporaryDir dir;
    TgbCobranca c;
    c.NomeArquivo = dir.filePath(QStringLiteral("ret341.txt"));
    // Values that a successful reading would change, so the checks after the failed attempts can
    // tell an untouched batch from one set halfway.
    c.LayoutArquivo = laOutro;
    c.TipoMovimento = tmRemessa;
    EXPECT_EQ(Erro([&] { c.LerRetorno(); }), QStringLiteral("O arquivo %1 não foi localizado").arg(c.NomeArquivo));

    QStringList linhas = cnabteste::Retorno341();
    // Header and trailer alone are too few lines: the driver answers false without an exception
    // and leaves layout and movement as they were. Callers must look at the result, since nothing
    // is raised.
    Gravar(c.NomeArquivo, Crlf({linhas[0], linhas[3]}));
    EXPECT_FALSE(c.LerRetorno());
    EXPECT_EQ(c.LayoutArquivo, laOutro);
    EXPECT_EQ(c.TipoMovimento, tmRemessa);

    Gravar(c.NomeArquivo, Crlf(linhas));
    ASSERT_TRUE(c.LerRetorno());
    EXPECT_EQ(c.LayoutArquivo, laCNAB400);
    EXPECT_EQ(c.TipoMovimento, tmRetorno);
    EXPECT_EQ(c.Titulos.Count(), 2);

    // No bank or layout is set on this batch. The driver takes both from the file to choose its
    // reader.
    TgbCobranca c240;
    c240.NomeArquivo = dir.filePath(QStringLiteral("ret104.txt"));
    Gravar(c240.NomeArquivo, Crlf(cnabteste::Retorno104_240()));
    ASSERT_TRUE(c240.LerRetorno());
    EXPECT_EQ(c240.LayoutArquivo, laCNAB240);
    EXPECT_EQ(c240.Titulos.Count(), 1);
}

// Lines end at CR, LF or CR LF; a UTF-8 byte-order mark is honoured; otherwise each
// byte is one character of Windows-1252.
TEST(CnabDriver, LeituraDeFinsDeLinhaECodificacao)
{
    QTemporaryDir dir;
    QStringList linhas = cnabteste::Retorno341();
    QStringList comAcento = linhas;
    // The three accented letters take two bytes each in UTF-8, so this record is 403 bytes but 400
    // characters. Its length must be measured after decoding, or the UTF-8 case would be refused.
    comAcento[1] = Registro(400).Em(1, linhas[1]).Em(325, S("JOÃO ÇÉ").leftJustified(30));
    struct Caso {
        const char* rotulo;
        QByteArray bytes;
    };
    // One file with all the endings: LF after the header, CR after the first detail, CR LF after
    // the second and nothing after the trailer. A last line without an ending still counts, and a
    // CR LF must not give an empty line in between.
    const QByteArray cp1252 = linhas[0].toLatin1() + "\n" + comAcento[1].toLatin1() + "\r" + linhas[2].toLatin1() + "\r\n"
                            + linhas[3].toLatin1();
    const Caso casos[] = {
        {"LF, CR and CR LF, Windows-1252", cp1252},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + comAcento.join("\n").toUtf8() + "\n"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.rotulo);
        TgbCobranca c;
        c.NomeArquivo = dir.filePath(QStringLiteral("ret.txt"));
        Gravar(c.NomeArquivo, k.bytes);
        ASSERT_TRUE(c.LerRetorno());
        ASSERT_EQ(c.Titulos.Count(), 2);
        EXPECT_EQ(c.Titulos.Items(0).Sacado.Nome, S("JOÃO ÇÉ").leftJustified(30));
    }
}

TEST(CnabDriver, LerRetornoRecusasEResultadoDoBanco)
{
    QTemporaryDir dir;
    const QString nome = dir.filePath(QStringLiteral("r.txt"));
    QStringList l341 = cnabteste::Retorno341();
    QStringList l240 = cnabteste::Retorno104_240();
    struct Caso {
        const char* rotulo;
        QStringList linhas;
        const char* sufixo; // after the file name, or the whole message
        bool comNome;
        TLayoutArquivo layout;
    };
    // The layout expected after each refusal shows the order of the checks. The record length
    // settles the layout first, so a wrong header of 400 columns leaves laCNAB400 on the batch and
    // 300 columns leave laOutro. Three lines are given, enough to get past the driver's check for
    // too short a file.
    const Caso casos[] = {
        {"other length", {QString(300, QLatin1Char('x')), QString(300, QLatin1Char('x')), QString(300, QLatin1Char('x'))},
         " não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400", true, laOutro},
        {"400 not a return", {Registro(400).Em(1, "02REMESSA"), l341[1], l341[3]},
         " não é um arquivo de retorno de cobrança com layout CNAB400", true, laCNAB400},
        {"240 not a return", {Registro(240).Em(1, "104"), l240[1], l240[5]},
         " não é um arquivo de retorno de cobrança com layout CNAB240", true, laCNAB240},
        {"unknown bank", cnabteste::Retorno341("999"),
         "Processamento de arquivos remessa / retorno para o banco 999 não está disponível", false, laCNAB400},
        {"bank without layout", cnabteste::Retorno341("001"),
         "Processamento de arquivo retorno não está disponível para o banco 001 - ", false, laCNAB400},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.rotulo);
        TgbCobranca c;
        c.NomeArquivo = nome;
        Gravar(nome, Crlf(k.linhas));
        const QString erro = Erro([&] { c.LerRetorno(); });
        EXPECT_TRUE(erro.startsWith((k.comNome ? nome : QString()) + S(k.sufixo))) << erro.toStdString();
        EXPECT_EQ(c.LayoutArquivo, k.layout);
    }
    // Bank 237's reader only answers false: the driver still answers true, with no title.
    TgbCobranca c;
    c.NomeArquivo = nome;
    Gravar(nome, Crlf(cnabteste::Retorno341("237")));
    EXPECT_TRUE(c.LerRetorno());
    EXPECT_EQ(c.Titulos.Count(), 0);
    EXPECT_EQ(c.TipoMovimento, tmRetorno);
}

// ---- bank 341's nosso-número digit ----------------------------------------------------------

// The bank's rule: portfolios 126, 131, 146, 150 and 168 take the digit over portfolio
// and number alone (modulo 10 of 126 12345678 is 5); the others over agency, account,
// portfolio and number (0057 12345 126 12345678 would give 4).
TEST(CnabDigito341, CarteirasSemAgenciaEConta)
{
    TgbTitulo t = Titulo("341");
    for (const char* carteira : {"126", "131", "146", "150", "168"}) {
        // With the fixture's account in place the digit is taken once, then again with an
        // unrelated account. Equality shows that agency and account do not enter the sum, without
        // fixing a digit for each portfolio.
        t.Carteira = carteira;
        const QString semConta = t.CalcularDigitoNossoNumero();
        t.Cedente.ContaBancaria.CodigoAgencia = "9999";
        t.Cedente.ContaBancaria.NumeroConta = "99999";
        EXPECT_EQ(t.CalcularDigitoNossoNumero(), semConta) << carteira;
        // Put back for the next portfolio and for the checks after the loop, where portfolio 110
        // does depend on this account.
        t.Cedente.ContaBancaria.CodigoAgencia = "0057";
        t.Cedente.ContaBancaria.NumeroConta = "12345";
    }
    t.Carteira = "126";
    // Modulo 10 with weights 2 and 1 from the right, adding the digits of each product: 126
    // 12345678 sums to 45, and 5 is missing to 50. With 0057 12345 in front the sum would be 76,
    // and the digit 4.
    EXPECT_EQ(t.CalcularDigitoNossoNumero(), "5");
    // The bar code carries portfolio, number and digit in one run, so the digit must be the same
    // one that the method gives.
    EXPECT_EQ(t.CodigoBarra().Codigo.mid(19, 12), "126123456785");
    t.Carteira = "110";
    t.NossoNumero = "12345678";
    // This portfolio includes agency and account: 0057 12345 110 12345678 sums to 72, and 8 is
    // missing to 80.
    EXPECT_EQ(t.CalcularDigitoNossoNumero(), "8"); // the bank's example 0057/12345-7, 110/12345678-8
}

// ---- the report -------------------------------------------------------------------------------

TEST(CnabRelatorio, LoteNovoSoCabecalho)
{
    TgbCobranca c;
    const TStringList r = c.Relatorio();
    ASSERT_EQ(r.Count(), 9);
    EXPECT_EQ(r[0], QString(80, QLatin1Char('=')));
    EXPECT_EQ(r[5], "Layout do arquivo: CNAB400");
    EXPECT_EQ(r[6], "Tipo de movimento: Retorno");
    EXPECT_EQ(r[8], QString(80, QLatin1Char('=')));
}

TEST(CnabRelatorio, DoisTitulosComoTextoEsperado)
{
    TgbCobranca c;
    c.NomeArquivo = "C:\\COBRANCA\\RET0042.TXT";
    c.NumeroArquivo = 42;
    // The half is a fraction of a day, so the file's date also carries a time, noon.
    c.DataArquivo = EncodeDate(2025, 12, 16) + 0.5;
    c.LayoutArquivo = laCNAB240;
    TgbTitulo a = Titulo("341");
    a.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1;
    a.TipoOcorrencia = toRetornoLiquidado;
    a.MotivoRejeicaoComando = "00";
    a.DataCredito = EncodeDate(2026, 1, 5);
    a.ValorDespesaCobranca = Currency::FromRaw(25000);
    a.ValorDesconto = Currency::FromRaw(10000);
    a.DataDesconto = EncodeDate(2026, 1, 20);
    a.ValorOutrosCreditos = Currency::FromRaw(7500);
    a.ValorOutrasDespesas = Currency::FromRaw(1000);
    a.Instrucoes = QStringList{S("Não receber após"), S("o vencimento")};
    TgbTitulo b = Titulo("104");
    b.TipoOcorrencia = toRetornoLiquidadoEmCartorio;
    b.Cedente.TipoInscricao = tiOutro;
    b.ValorMoraJuros = Currency::FromRaw(15000);
    b.DataMoraJuros = EncodeDate(2026, 2, 1);
    b.ValorDesconto = Currency::FromRaw(5000);
    // Raw 1234 is 0,1234, an amount with decimals below the centavo, so the expected text also
    // covers how such a value is shown.
    b.ValorIOF = Currency::FromRaw(1234);
    b.DataProtesto = EncodeDate(2026, 3, 2);
    b.DataBaixa = EncodeDate(2026, 4, 1);
    b.Sacado.TipoInscricao = tiPessoaJuridica;
    b.Sacado.NumeroCPFCGC = "12345678000190";
    b.Sacado.ContaBancaria.Banco.Codigo("237");
    // Replaces the fixture's address with an empty one, so the two titles cover a payer with an
    // address and one without.
    b.Sacado.Endereco = TgbEndereco();
    c.Titulos.Add(a);
    c.Titulos.Add(b);
    // The list's copy does not take the account's print setting: it is set on the copy.
    c.Titulos.Items(0).Cedente.ContaBancaria.ImprimirDigitoBoleto = 1;
    const QString texto = c.GerarRelatorio().Text();
    // Compared as UTF-8 bytes, line endings included. A changed label, column or accent in the
    // report shows up here and needs the expected text changed with it.
    EXPECT_EQ(texto.toUtf8(), Bytes(CaminhoGolden("relatorio.txt")));
}

} // namespace

// A return file far larger than any bank sends is refused, naming it and the limit,
// before a line of it is read into titles.
TEST(CnabDriver, UmRetornoAcimaDe50MiBERecusadoAntesDeLer)
{
    QTemporaryDir dir;
    TgbCobranca c;
    c.NomeArquivo = dir.filePath(QStringLiteral("enorme.ret"));
    {
        QFile f(c.NomeArquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // One byte above the limit, the smallest size that must be refused. The inner block closes
        // the file before the driver opens it.
        ASSERT_TRUE(f.resize(kPickedFileLimit + 1));  // sparse: nothing is really written
    }
    const QString erro = Erro([&] { c.LerRetorno(); });
    EXPECT_TRUE(erro.contains(c.NomeArquivo)) << erro.toStdString();
    EXPECT_TRUE(erro.contains(QStringLiteral("o limite é de 50 MiB"))) << erro.toStdString();
    EXPECT_EQ(c.Titulos.Count(), 0);
}
