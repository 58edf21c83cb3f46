// The bar code of a title, its digitable line, the Interleaved 2 of 5 pattern and
// picture (read back by an independent decoder), and the refusals.
#include "finance/boleto/gbBancoRegras.h"
#include "finance/boleto/gbCobranca.h"
#include "platform/core/Exceptions.h"
#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <gtest/gtest.h>

namespace {

TgbTitulo TituloBB()
{
    TgbTitulo t;
    t.Cedente.ContaBancaria.Banco.Codigo("1");
    t.Cedente.CodigoConvenio = "1234567";
    t.NossoNumero = "12345670000000001";
    t.Carteira = "17";
    t.DataVencimento = EncodeDate(2000, 7, 3);
    t.ValorDocumento = Currency::FromDouble(100.0);
    return t;
}

QString Mensagem(TgbTitulo& t)
{
    try {
        t.CodigoBarra();
    } catch (const Exception& e) {
        return e.Message();
    }
    return "<no error>";
}

TEST(CodigoBarra, ExemploDoBancoDoBrasil)
{
    TgbTitulo t = TituloBB();
    const TgbCobCodBar cb = t.CodigoBarra();
    EXPECT_EQ(cb.Codigo, "00192100000000100000000001234567000000000117");
    EXPECT_EQ(cb.LinhaDigitavel(), "00190.00009 01234.567004 00000.001172 2 10000000010000");
    EXPECT_EQ(cb.LinhaDigitavel().size(), 54);
    // The same title due on the day of the reset carries factor 1000 as well.
    t.DataVencimento = EncodeDate(2025, 2, 22);
    EXPECT_EQ(t.CodigoBarra().Codigo, cb.Codigo);
    t.DataVencimento = EncodeDate(2025, 2, 21);
    EXPECT_EQ(t.CodigoBarra().Codigo.mid(5, 4), "9999");
}

TEST(CodigoBarra, DigitoGeralNuncaZero)
{
    // Remainders 0, 1 and 10 give 1: look for titles that fall on each and check the
    // digit against the weighted sum.
    TgbTitulo t = TituloBB();
    QSet<int> restos;
    for (int i = 0; i < 400 && restos.size() < 11; ++i) {
        t.ValorDocumento = Currency::FromDouble(i);
        const QString c = t.CodigoBarra().Codigo;
        const QString semDigito = c.left(4) + c.mid(5);
        const int r = CalcularModulo11(semDigito, 9, true).toInt();
        restos.insert(r);
        const QString esperado = (r == 0 || r == 1 || r == 10) ? "1" : QString::number(11 - r);
        EXPECT_EQ(c.mid(4, 1), esperado) << c.toStdString();
    }
    EXPECT_EQ(restos.size(), 11);
}

TEST(CodigoBarra, ValorEmCentavosArredondado)
{
    TgbTitulo t = TituloBB();
    t.ValorDocumento = Currency::FromDouble(99999999.99);
    EXPECT_EQ(t.CodigoBarra().Codigo.mid(9, 10), "9999999999");
    t.ValorDocumento = Currency::FromDouble(10.005);
    EXPECT_EQ(t.CodigoBarra().Codigo.mid(9, 10), "0000001001");
    t.ValorDocumento = Currency::FromDouble(10.0049);
    EXPECT_EQ(t.CodigoBarra().Codigo.mid(9, 10), "0000001000");
}

TEST(CodigoBarra, RecusaOQueNaoCabe)
{
    TgbTitulo t = TituloBB();
    t.ValorDocumento = Currency::FromDouble(100000000.0);
    EXPECT_TRUE(Mensagem(t).startsWith("O valor do documento 100000000,00 não cabe no código de barras"));
    t.ValorDocumento = Currency::FromDouble(-1);
    EXPECT_TRUE(Mensagem(t).startsWith("O valor do documento -1,00 não cabe"));

    t = TituloBB();
    t.DataVencimento = TDateTime();
    EXPECT_EQ(Mensagem(t), "A data de vencimento 30/12/1899 está fora da faixa do fator de vencimento do código de barras");
    t.DataVencimento = EncodeDate(2049, 10, 14);
    EXPECT_TRUE(Mensagem(t).startsWith("A data de vencimento 14/10/2049"));

    // Letters in a numeric field.
    t = TituloBB();
    t.NossoNumero = "1234567000000000A";
    EXPECT_EQ(Mensagem(t), QString::fromUtf8("O campo Nosso número (\"1234567000000000A\") deve conter apenas dígitos para o código de barras do banco 001"));
    EXPECT_THROW(t.CodigoBarra(), EConvertError);
    // A field longer than its width: the leading digits would be lost.
    t = TituloBB();
    t.NossoNumero = "112345670000000001";
    EXPECT_EQ(Mensagem(t), QString::fromUtf8("O campo Nosso número (\"112345670000000001\") tem mais de 17 dígitos para o código de barras do banco 001"));
    // Leading zeros do not count.
    t.NossoNumero = "012345670000000001";
    EXPECT_EQ(t.CodigoBarra().Codigo.mid(25, 17), "12345670000000001");
    // Agency with its digit typed into it.
    t.Cedente.CodigoConvenio = "1234";
    t.Cedente.ContaBancaria.CodigoAgencia = "1234-5";
    t.NossoNumero = "123";
    EXPECT_TRUE(Mensagem(t).startsWith(QString::fromUtf8("O campo Agência (\"1234-5\") deve conter apenas dígitos")));
}

TEST(CodigoBarra, ChaveAsbaceSoParaOBanco021)
{
    TgbTitulo t;
    t.Cedente.ContaBancaria.Banco.Codigo("021");
    t.NossoNumero = "1";
    t.DataVencimento = EncodeDate(2026, 12, 21);
    const QString livre = t.CodigoBarra().Codigo.mid(19);
    EXPECT_EQ(t.ChaveASBACE, livre);
    t.Cedente.ContaBancaria.Banco.Codigo("237");
    t.CodigoBarra();
    EXPECT_EQ(t.ChaveASBACE, "");
}

// A bank class of the test's own whose free field is one repeated digit.
template <char D>
class TgbBancoDeTeste final : public TgbBancoRegras {
public:
    QString ClassName() const override { return "TgbBanco997"; }
    bool Publica(const QString& m) const override { return m == "GetCampoLivreCodigoBarra"; }
    QString GetNomeBanco() const override { return "teste"; }
    QString CalcularDigitoNossoNumero(const TgbTitulo&) const override { return "0"; }
    QString GetCampoLivreCodigoBarra(const TgbTitulo&) const override { return QString(25, QLatin1Char(D)); }
    void FormatarBoleto(const TgbTitulo&, QString&, QString&, QString&, QString&, QString&) const override {}
    bool GerarRemessa(TgbCobranca&, QStringList&) const override { return false; }
    bool LerRetorno(TgbCobranca&, QStringList&) const override { return false; }
};

TEST(CodigoBarra, SegueAsClassesRegistradas)
{
    // The rules of a bank are kept between titles; a class removed or registered
    // again under the name is seen by the next bar code.
    TgbTitulo t = TituloBB();
    t.Cedente.ContaBancaria.Banco.Codigo("997");
    RegistrarClasseBanco("TgbBanco997", [] { return std::unique_ptr<TgbBancoRegras>(new TgbBancoDeTeste<'1'>); });
    EXPECT_EQ(t.CodigoBarra().Codigo.mid(19), QString(25, '1'));
    EXPECT_EQ(t.CodigoBarra().Codigo.mid(19), QString(25, '1'));
    RemoverClasseBanco("TgbBanco997");
    EXPECT_EQ(Mensagem(t), "Os boletos para o banco 997 não estão disponíveis");
    RegistrarClasseBanco("TgbBanco997", [] { return std::unique_ptr<TgbBancoRegras>(new TgbBancoDeTeste<'2'>); });
    EXPECT_EQ(t.CodigoBarra().Codigo.mid(19), QString(25, '2'));
    EXPECT_EQ(Mensagem(t).left(4), "<no ");
    RemoverClasseBanco("TgbBanco997");
    // The real banks stay as they were.
    EXPECT_EQ(TituloBB().CodigoBarra().Codigo, "00192100000000100000000001234567000000000117");
}

// A bank class of the test's own whose free field is whatever the test sets.
class TgbBancoCampoDoTeste final : public TgbBancoRegras {
public:
    static inline QString campo;
    QString ClassName() const override { return "TgbBancoDoTeste"; }
    bool Publica(const QString& m) const override { return m == "GetCampoLivreCodigoBarra"; }
    QString GetNomeBanco() const override { return "teste"; }
    QString CalcularDigitoNossoNumero(const TgbTitulo&) const override { return "0"; }
    QString GetCampoLivreCodigoBarra(const TgbTitulo&) const override { return campo; }
    void FormatarBoleto(const TgbTitulo&, QString&, QString&, QString&, QString&, QString&) const override {}
    bool GerarRemessa(TgbCobranca&, QStringList&) const override { return false; }
    bool LerRetorno(TgbCobranca&, QStringList&) const override { return false; }
};

TEST(CodigoBarra, CampoLivreForaDaFormaEBancoComLetra)
{
    // A rule's field of the wrong size or with a letter is refused with the field;
    // a class registered under a code with a letter raises as the digit routine does.
    TgbTitulo t = TituloBB();
    t.Cedente.ContaBancaria.Banco.Codigo("996");
    RegistrarClasseBanco("TgbBanco996", [] { return std::unique_ptr<TgbBancoRegras>(new TgbBancoCampoDoTeste); });
    const struct { const char* campo; bool aceito; } casos[] = {
        {"1234567890123456789012345", true}, {"123456789012345678901234", false},
        {"12345678901234567890123456", false}, {"123456789012345678901234A", false}};
    for (const auto& c : casos) {
        TgbBancoCampoDoTeste::campo = QString::fromLatin1(c.campo);
        if (c.aceito) EXPECT_EQ(t.CodigoBarra().Codigo.mid(19), TgbBancoCampoDoTeste::campo);
        else EXPECT_EQ(Mensagem(t), QString::fromUtf8("O campo livre do código de barras do banco 996 deve ter 25 dígitos: \"%1\"")
                                        .arg(TgbBancoCampoDoTeste::campo));
    }
    RemoverClasseBanco("TgbBanco996");

    TgbBancoCampoDoTeste::campo = QString(25, QLatin1Char('3'));
    t.Cedente.ContaBancaria.Banco.Codigo("99A");
    RegistrarClasseBanco("TgbBanco99A", [] { return std::unique_ptr<TgbBancoRegras>(new TgbBancoCampoDoTeste); });
    EXPECT_EQ(Mensagem(t), "'A' is not a valid integer value");
    RemoverClasseBanco("TgbBanco99A");
}

TEST(LinhaDigitavel, NaoConfereOTamanho)
{
    TgbCobCodBar cb;
    cb.Codigo = "0019";
    EXPECT_EQ(cb.LinhaDigitavel(), "00190. 0. 0.  ");
    // Beyond the 44 positions nothing is read.
    cb.Codigo = "00192100000000100000000001234567000000000117";
    const QString linha = cb.LinhaDigitavel();
    cb.Codigo += "9";
    EXPECT_EQ(cb.LinhaDigitavel(), linha);
}

TEST(LinhaDigitavel, LetraNumCampoRecusada)
{
    // A letter in any of the three checked fields, as in a code typed by hand.
    for (int posicao : {2, 20, 30, 40}) {
        TgbCobCodBar cb;
        cb.Codigo = "00192100000000100000000001234567000000000117";
        cb.Codigo[posicao] = QLatin1Char('X');
        EXPECT_THROW(cb.LinhaDigitavel(), EConvertError) << posicao;
    }
    // The general digit and the factor and value are copied, not checked.
    TgbCobCodBar cb;
    cb.Codigo = "0019X100000000100000000001234567000000000117";
    EXPECT_EQ(cb.LinhaDigitavel(), "00190.00009 01234.567004 00000.001172 X 10000000010000");
}

TEST(PadraoBarras, IntercaladoDoisDeCinco)
{
    TgbCobCodBar cb;
    cb.Codigo = "123";
    EXPECT_EQ(cb.GerarPadraoBarras(), "000001001010010111000010100");
    cb.Codigo = "0123";
    EXPECT_EQ(cb.GerarPadraoBarras(), "000001001010010111000010100");
    cb.Codigo = "";
    EXPECT_EQ(cb.GerarPadraoBarras(), "0000100");
    cb.Codigo = "12a4";
    EXPECT_EQ(cb.GerarPadraoBarras(), "Erro");
}

TEST(Imagem, TamanhoECores)
{
    TgbTitulo t = TituloBB();
    const TgbCobCodBar cb = t.CodigoBarra();
    const QImage img = cb.Imagem();
    // 44 digits of 3 narrow and 2 wide elements, start 4 narrow, stop wide + 2 narrow.
    EXPECT_EQ(img.width(), 44 * 9 + 4 + 5);
    EXPECT_EQ(img.height(), 50);
    EXPECT_EQ(img.pixel(0, 0), qRgb(0, 0, 0));       // first bar
    EXPECT_EQ(img.pixel(1, 49), qRgb(255, 255, 255)); // first space
    EXPECT_EQ(img.pixel(img.width() - 1, 25), qRgb(0, 0, 0)); // last bar of the stop

    TgbCobCodBar ruim;
    ruim.Codigo = "0019X";
    const QImage erro = ruim.Imagem();
    EXPECT_FALSE(erro.isNull());
    EXPECT_EQ(erro.height(), 50);
    bool temPreto = false;
    for (int x = 0; x < erro.width(); ++x)
        for (int y = 0; y < 20; ++y) temPreto |= erro.pixel(x, y) == qRgb(0, 0, 0);
    EXPECT_TRUE(temPreto); // the word "Erro"
}

// Reads the picture back with zbar, after a white quiet zone around it.
QString Decodificar(const QImage& barras, const QString& pasta)
{
    QImage png(barras.width() + 80, barras.height() + 40, QImage::Format_RGB32);
    png.fill(Qt::white);
    QPainter(&png).drawImage(40, 20, barras);
    const QString arquivo = QDir(pasta).filePath("barras.png");
    if (!png.save(arquivo)) return "<save failed>";
    QProcess p;
    p.start("zbarimg", {"--raw", "-q", "-Sdisable", "-Si25.enable", arquivo});
    if (!p.waitForFinished(30000)) return "<zbarimg timed out>";
    return QString::fromLatin1(p.readAllStandardOutput()).trimmed();
}

TEST(Imagem, DecodificadaPorLeitorIndependente)
{
    if (QStandardPaths::findExecutable("zbarimg").isEmpty()) GTEST_SKIP() << "zbarimg not installed";
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    TgbTitulo t = TituloBB();
    const char* bancos[] = {"001", "237", "341", "104", "033", "748"};
    for (const char* banco : bancos) {
        t.Cedente.ContaBancaria.Banco.Codigo(banco);
        t.NossoNumero = "1234567";
        t.Carteira = "1";
        t.Cedente.CodigoCedente = "12345";
        t.DataVencimento = EncodeDate(2026, 12, 21);
        t.ValorDocumento = Currency::FromDouble(1234.56);
        const TgbCobCodBar cb = t.CodigoBarra();
        EXPECT_EQ(Decodificar(cb.Imagem(), pasta.path()), cb.Codigo) << banco;
    }
}

} // namespace
