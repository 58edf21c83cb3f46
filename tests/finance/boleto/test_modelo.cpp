// The boleto model: bank code, defaults, copying, the title list and the lookup of
// the bank rules by name.
#include "finance/boleto/gbBancoRegras.h"
#include "finance/boleto/gbCobranca.h"
#include "platform/core/Exceptions.h"
#include <gtest/gtest.h>

namespace {

// Runs f and turns its outcome into text, so that an error message can be compared with EXPECT_EQ
// like any other value. Only Exception and types derived from it are caught; anything else escapes
// and fails the test.
QString MensagemDe(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    // No expected message in these tests equals this text, so a call that should throw but returns
    // normally fails the comparison.
    return QStringLiteral("<no error>");
}

TEST(TgbBanco, CodigoNormalizado)
{
    // Each row pairs an input with the code read back. Blanks go, letters become capitals, short
    // codes are filled with zeros to three places and long ones keep their last three: "12345"
    // gives "345". A code made only of zeros reads back as empty, not as "000".
    const struct { const char* entrada; const char* codigo; } casos[] = {
        {"1", "001"}, {"01", "001"}, {"001", "001"}, {"", ""}, {"0", ""}, {"000", ""},
        {"12345", "345"}, {"23a", "23A"}, {" 341 ", "341"}};
    for (const auto& c : casos) {
        TgbBanco b;
        // A code is set first so that the rows expecting "" prove that the assignment clears an
        // earlier value, which a fresh object could not show.
        b.Codigo("999");
        b.Codigo(c.entrada);
        EXPECT_EQ(b.Codigo(), c.codigo) << c.entrada;
    }
}

TEST(TgbBanco, DigitoENome)
{
    TgbBanco b;
    EXPECT_EQ(b.Digito(), "");
    // The digits agree with weights 4, 3, 2 and modulo 11: 237 sums to 8 + 9 + 14 = 31, remainder
    // 9, and 11 - 9 = 2; 104 sums to 12, remainder 1, and the resulting 10 is written as 0. Names
    // are compared exactly, including the leading blank of 212.
    const struct { const char* codigo; const char* digito; const char* nome; } casos[] = {
        {"341", "7", "Banco Itaú S.A."}, {"1", "9", "Banco do Brasil SA"}, {"237", "2", "BRADESCO S.A."},
        {"104", "0", "Caixa Econ. Federal"}, {"212", "7", " Banco Original S/A"}};
    // The same object goes through all rows, so digit and name must follow the current code and
    // not keep those of the row before.
    for (const auto& c : casos) {
        b.Codigo(c.codigo);
        EXPECT_EQ(b.Digito(), c.digito) << c.codigo;
        EXPECT_EQ(b.Nome(), QString::fromUtf8(c.nome)) << c.codigo;
    }
    // No rules class is registered for 229, so asking for the name throws instead of giving an
    // empty text. The empty code takes the same path, but the message shows it as 000.
    b.Codigo("229");
    EXPECT_EQ(MensagemDe([&] { b.Nome(); }), "O banco 229 não está disponível");
    b.Codigo("");
    EXPECT_EQ(MensagemDe([&] { b.Nome(); }), "O banco 000 não está disponível");
}

TEST(TgbEndereco, EstadoECepCortados)
{
    TgbEndereco e;
    // Both setters shorten overlong input without an error and keep its start: two characters for
    // the state, eight for the postal code, so the ninth digit is dropped here.
    e.Estado("SPX");
    e.CEP("013101001");
    EXPECT_EQ(e.Estado(), "SP");
    EXPECT_EQ(e.CEP(), "01310100");
}

TEST(TgbTitulo, ValoresIniciais)
{
    // These are the values a caller gets without setting anything; changing a default changes
    // every title that relies on it.
    const TgbTitulo t;
    EXPECT_EQ(t.LocalPagamento, QString::fromUtf8("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"));
    EXPECT_EQ(t.EspecieDocumento, edRecibo);
    EXPECT_EQ(t.AceiteDocumento, adNao);
    EXPECT_EQ(t.EmissaoBoleto, ebClienteEmite);
    EXPECT_EQ(t.ImprimeComprovanteEntrega, aNao);
    EXPECT_EQ(t.ImprimeFichaRegistro, tNao);
    EXPECT_EQ(t.TipoOcorrencia, toRemessaRegistrar);
    EXPECT_EQ(t.CobrancaRegistrada, 1);
    EXPECT_EQ(t.TipoIdentificadorBoleto, 4);
    EXPECT_EQ(t.Sacado.TipoInscricao, tiPessoaFisica);
    const TgbCobranca c;
    EXPECT_EQ(c.LayoutArquivo, laCNAB400);
    EXPECT_EQ(c.TipoMovimento, tmRetorno);
    EXPECT_EQ(c.Titulos.Count(), 0);
}

TEST(Enumeracoes, OrdinaisGuardados)
{
    // Pins the numeric values, because adding an enumerator in the middle shifts all those after
    // it. The return occurrences start at 14, directly after the last remittance one at 13, so
    // even a new remittance value would move them.
    EXPECT_EQ(static_cast<int>(edWarrant), 30);
    EXPECT_EQ(static_cast<int>(edRecibo), 27);
    EXPECT_EQ(static_cast<int>(toRemessaOutrasOcorrencias), 13);
    EXPECT_EQ(static_cast<int>(toRetornoRegistroConfirmado), 14);
    EXPECT_EQ(static_cast<int>(toRetornoOutrasOcorrencias), 70);
    EXPECT_EQ(static_cast<int>(ebBancoNaoReemite), 3);
    EXPECT_EQ(static_cast<int>(tmOutro), 4);
    EXPECT_EQ(static_cast<int>(laOutro), 2);
}

TgbTitulo TituloCompleto()
{
    // The source for the copy tests. The fields set here differ from their defaults, so one that
    // is not copied can be told apart. It also fills fields that Assign must leave out, such as
    // DataJuliana, ChaveASBACE and the correspondent bank data.
    TgbTitulo t;
    t.NossoNumero = "123";
    t.Carteira = "09";
    t.ValorDocumento = Currency::FromDouble(10.5);
    t.DataVencimento = EncodeDate(2026, 12, 21);
    t.Instrucoes = QStringList{"linha 1", "linha 2"};
    t.DataJuliana = "3556";
    t.ChaveASBACE = "chave";
    t.Parcela = "2";
    // Zero is used because the default is 1; otherwise a skipped copy would go unnoticed.
    t.CobrancaRegistrada = 0;
    t.Cedente.Nome = "Cedente";
    t.Cedente.CodigoCedente = "54321";
    t.Cedente.Cedente7posicoes = true;
    t.Cedente.IdentificacaoEmpresa = "ident";
    t.Cedente.CodigoEmpresaBanco = "emp";
    t.Cedente.Endereco.CEP("01310100");
    TgbContaBancaria& c = t.Cedente.ContaBancaria;
    c.Banco.Codigo("237");
    c.CodigoAgencia = "1234";
    c.NumeroConta = "99";
    c.UsoBanco = "uso";
    c.BancoCorrespondente = "422";
    c.CodigoAgenciaCorrespondente = "12";
    c.DigitoAgenciaCorrespondente = "1";
    c.NumeroContaCorrespondente = "77";
    c.DigitoContaCorrespondente = "7";
    c.CIP = "130";
    c.BoletoResponsabilidade = "S";
    c.ImprimirDigitoBoleto = 1;
    c.NossoNumeroRegraPadrao = 1;
    t.Sacado.Nome = "Sacado";
    t.Sacado.TipoInscricao = tiPessoaJuridica;
    t.SacadoAvalista.Nome = "Avalista";
    return t;
}

TEST(Assign, CopiaValoresMenosOsQueFicamComODestino)
{
    const TgbTitulo origem = TituloCompleto();
    TgbTitulo destino;
    // These two fields are filled in the target beforehand to tell "left alone" from "cleared".
    // Afterwards CIP must be "meu", neither the source's "130" nor an empty text.
    destino.Cedente.ContaBancaria.CIP = "meu";
    destino.Cedente.CodigoEmpresaBanco = "minha";
    destino.Assign(origem);
    EXPECT_EQ(destino.NossoNumero, "123");
    EXPECT_EQ(destino.ValorDocumento, origem.ValorDocumento);
    EXPECT_EQ(destino.DataVencimento, origem.DataVencimento);
    EXPECT_EQ(destino.Instrucoes, origem.Instrucoes);
    EXPECT_EQ(destino.Parcela, "2");
    EXPECT_EQ(destino.CobrancaRegistrada, 0);
    EXPECT_EQ(destino.Cedente.Nome, "Cedente");
    EXPECT_EQ(destino.Cedente.CodigoCedente, "54321");
    EXPECT_TRUE(destino.Cedente.Cedente7posicoes);
    EXPECT_EQ(destino.Cedente.Endereco.CEP(), "01310100");
    // The copy reaches down through the nested objects: from the title to the assignor, its
    // account and the bank within it.
    EXPECT_EQ(destino.Cedente.ContaBancaria.Banco.Codigo(), "237");
    EXPECT_EQ(destino.Cedente.ContaBancaria.CodigoAgencia, "1234");
    EXPECT_EQ(destino.Cedente.ContaBancaria.UsoBanco, "uso");
    EXPECT_EQ(destino.Sacado.Nome, "Sacado");
    EXPECT_EQ(destino.Sacado.TipoInscricao, tiPessoaJuridica);
    EXPECT_EQ(destino.SacadoAvalista.Nome, "Avalista");
    // Not copied: the target keeps its own.
    EXPECT_EQ(destino.DataJuliana, "");
    EXPECT_EQ(destino.ChaveASBACE, "");
    EXPECT_EQ(destino.Cedente.IdentificacaoEmpresa, "");
    EXPECT_EQ(destino.Cedente.CodigoEmpresaBanco, "minha");
    const TgbContaBancaria& c = destino.Cedente.ContaBancaria;
    EXPECT_EQ(c.BancoCorrespondente, "");
    EXPECT_EQ(c.CodigoAgenciaCorrespondente, "");
    EXPECT_EQ(c.DigitoAgenciaCorrespondente, "");
    EXPECT_EQ(c.NumeroContaCorrespondente, "");
    EXPECT_EQ(c.DigitoContaCorrespondente, "");
    EXPECT_EQ(c.CIP, "meu");
    EXPECT_EQ(c.BoletoResponsabilidade, "");
    // The source holds 1 in both settings, so 0 shows that the target kept its default.
    EXPECT_EQ(c.ImprimirDigitoBoleto, 0);
    EXPECT_EQ(c.NossoNumeroRegraPadrao, 0);
}

TEST(Assign, PessoaParaCedenteCopiaSoAPessoa)
{
    TgbPessoa p;
    p.Nome = "Pessoa";
    p.ContaBancaria.Banco.Codigo("1");
    TgbCedente c;
    // Set before the call to show that assigning a plain person replaces the shared part, account
    // included, and leaves the field that only the assignor has.
    c.CodigoCedente = "fica";
    c.Assign(p);
    EXPECT_EQ(c.Nome, "Pessoa");
    EXPECT_EQ(c.ContaBancaria.Banco.Codigo(), "001");
    EXPECT_EQ(c.CodigoCedente, "fica");
}

TEST(TgbTituloList, AddGuardaUmaCopia)
{
    TgbTituloList lista;
    TgbTitulo origem = TituloCompleto();
    EXPECT_EQ(lista.Add(origem), 0);
    // Adding the same object twice is allowed: each call makes a separate entry and returns its
    // index.
    EXPECT_EQ(lista.Add(origem), 1);
    // Changing the source after the calls must not reach the stored entries, nor may the
    // instruction list be shared with them.
    origem.NossoNumero = "999";
    origem.Instrucoes.clear();
    EXPECT_EQ(lista.Items(0).NossoNumero, "123");
    EXPECT_EQ(lista.Items(0).Instrucoes.size(), 2);
    // The copy made by Add omits the same fields as Assign: the source had "3556" and "130" here.
    EXPECT_EQ(lista.Items(0).DataJuliana, "");
    EXPECT_EQ(lista.Items(0).Cedente.ContaBancaria.CIP, "");
    // The lookup goes by object identity, not by content, so the source itself is not found even
    // though copies of it are stored.
    EXPECT_EQ(lista.IndexOf(&origem), -1);
    // The account's print setting is not copied either.
    origem.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1;
    lista.Add(origem);
    EXPECT_EQ(lista.Items(2).Cedente.ContaBancaria.ImprimirDigitoBoleto, 0);
}

TEST(TgbTituloList, InsertRemoveESubstituicao)
{
    TgbTituloList lista;
    lista.Add(TgbTitulo());
    auto proprio = std::make_unique<TgbTitulo>();
    proprio->NossoNumero = "inserido";
    // The raw pointer is taken before the move, since proprio is null afterwards. It serves to
    // recognise the object, which the list now owns.
    TgbTitulo* p = proprio.get();
    lista.Insert(0, std::move(proprio));
    EXPECT_EQ(lista.Count(), 2);
    EXPECT_EQ(lista.IndexOf(p), 0);
    // Unlike Add, Insert stores the very object it is given, hence the equal address.
    EXPECT_EQ(&lista.Items(0), p);

    auto outro = std::make_unique<TgbTitulo>();
    TgbTitulo* q = outro.get();
    lista.SetItems(0, std::move(outro)); // frees the inserted one
    EXPECT_EQ(lista.IndexOf(q), 0);
    // Remove returns the index the object had, or -1 when it is no longer in the list. After the
    // first call q serves only as a value to look up.
    EXPECT_EQ(lista.Remove(q), 0);
    EXPECT_EQ(lista.Remove(q), -1);
    EXPECT_EQ(lista.Count(), 1);

    // One entry is left, so 0 is the only readable index. Inserting at a position equal to the
    // count is allowed, as the FindInstanceOf test does, but 5 lies beyond it.
    EXPECT_THROW(lista.Items(1), EListError);
    EXPECT_THROW(lista.Items(-1), EListError);
    EXPECT_THROW(lista.Insert(5, std::make_unique<TgbTitulo>()), EListError);
}

// Titles by the thousand, freed out of order and made again, each keeps its own values.
TEST(TgbTituloList, MilharesDeTitulosFeitosELiberados)
{
    std::vector<std::unique_ptr<TgbTitulo>> titulos;
    for (int i = 0; i < 3000; ++i) {
        titulos.push_back(std::make_unique<TgbTitulo>());
        titulos.back()->NossoNumero = QString::number(i);
    }
    // Frees indexes 0, 3, 6 up to 2997, a thousand titles in all. The vector keeps its length and
    // those slots become null, so the later indexes still match the numbers stored.
    for (size_t i = 0; i < titulos.size(); i += 3) titulos[i].reset();
    // New titles are made while two thousand old ones are still alive, so memory just freed can be
    // used again. A mix-up between the two groups would show in the checks below.
    for (int i = 0; i < 1500; ++i) {
        titulos.push_back(std::make_unique<TgbTitulo>(TituloCompleto()));
        titulos.back()->SeuNumero = QString::number(i);
    }
    for (size_t i = 0; i < 3000; ++i) {
        if (i % 3 == 0) EXPECT_EQ(titulos[i], nullptr);
        else EXPECT_EQ(titulos[i]->NossoNumero, QString::number(i));
    }
    // The second group starts at index 3000, so the entry at 3010 must carry the number 10.
    for (size_t i = 3000; i < titulos.size(); ++i) {
        EXPECT_EQ(titulos[i]->SeuNumero, QString::number(i - 3000));
        EXPECT_EQ(titulos[i]->NossoNumero, "123");
    }
}

// Adds nothing to the base; only its run-time type differs, which is what the search below has to
// tell apart.
struct TituloDerivado : TgbTitulo {};

TEST(TgbTituloList, FindInstanceOf)
{
    TgbTituloList lista;
    lista.Add(TgbTitulo());
    // Insert is used because it keeps the object itself and so its derived type.
    lista.Insert(1, std::make_unique<TituloDerivado>());
    // The first argument asks for the exact type, the second is the index to start from. With
    // true, the derived title at 1 does not count as a TgbTitulo, so a search from 1 gives -1;
    // with false it does and gives 1.
    EXPECT_EQ(lista.FindInstanceOf<TgbTitulo>(true, 0), 0);
    EXPECT_EQ(lista.FindInstanceOf<TgbTitulo>(true, 1), -1);
    EXPECT_EQ(lista.FindInstanceOf<TgbTitulo>(false, 1), 1);
    EXPECT_EQ(lista.FindInstanceOf<TituloDerivado>(true, 0), 1);
    // A start beyond the end gives -1, whereas Items throws for such an index.
    EXPECT_EQ(lista.FindInstanceOf<TgbTitulo>(false, 5), -1);
}

TEST(Registro, Os28BancosNaOrdemDeCarga)
{
    const QStringList esperado = {
        "TgbBanco707", "TgbBanco237", "TgbBanco001", "TgbBanco004", "TgbBanco275", "TgbBanco356", "TgbBanco033",
        "TgbBanco341", "TgbBanco453", "TgbBanco422", "TgbBanco399", "TgbBanco479", "TgbBanco409", "TgbBanco347",
        "TgbBanco653", "TgbBanco745", "TgbBanco748", "TgbBanco756", "TgbBanco104", "TgbBanco246", "TgbBanco212",
        "TgbBanco643", "TgbBanco224", "TgbBanco021", "TgbBanco604", "TgbBanco329", "TgbBanco457", "TgbBanco094"};
    // List equality also compares positions, so the loading order counts. A class registered by
    // another test and not removed would make this fail.
    EXPECT_EQ(ClassesBancoRegistradas(), esperado);
    for (const QString& nome : esperado) {
        auto r = CriarClasseBanco(nome);
        // ASSERT rather than EXPECT, because r is dereferenced next and a null pointer would crash
        // the run.
        ASSERT_TRUE(r) << nome.toStdString();
        EXPECT_EQ(r->ClassName(), nome);
        for (const char* m : {"GetNomeBanco", "CalcularDigitoNossoNumero", "GetCampoLivreCodigoBarra", "FormatarBoleto",
                              "GerarRemessa", "LerRetorno"})
            EXPECT_TRUE(r->Publica(m)) << nome.toStdString() << " " << m;
    }
    // Beyond the six rules that all the classes offer, some are particular to a bank, so Publica
    // has to be asked for each class.
    EXPECT_TRUE(CriarClasseBanco("TgbBanco399")->Publica("DataJuliano"));
    EXPECT_FALSE(CriarClasseBanco("TgbBanco341")->Publica("DataJuliano"));
    EXPECT_EQ(NomeClasseBanco("1"), "TgbBanco001");
    EXPECT_TRUE(CriarClasseBanco(NomeClasseBanco("1")));
    // An unknown bank gives a null pointer, not an exception; callers must test the result.
    EXPECT_FALSE(CriarClasseBanco(NomeClasseBanco("999")));
    EXPECT_FALSE(CriarClasseBanco("tgbbanco001")); // exact names only
}

// A rules class that offers only its name, to reach the "rule not available" errors.
class TgbBanco998 final : public TgbBancoRegras {
public:
    QString ClassName() const override { return "TgbBanco998"; }
    // Declares only GerarRemessa although every method below has a body. Callers are expected to
    // go by this answer, and the "x" results would give away one that calls a rule without asking.
    bool Publica(const QString& m) const override { return m == "GerarRemessa"; }
    QString GetNomeBanco() const override { return "x"; }
    QString CalcularDigitoNossoNumero(const TgbTitulo&) const override { return "x"; }
    QString GetCampoLivreCodigoBarra(const TgbTitulo&) const override { return QString(25, '0'); }
    void FormatarBoleto(const TgbTitulo&, QString& a, QString&, QString&, QString&, QString&) const override { a = "x"; }
    bool GerarRemessa(TgbCobranca&, QStringList&) const override { return true; }
    bool LerRetorno(TgbCobranca&, QStringList&) const override { return true; }
};

TEST(Registro, ErrosDeClasseEDeRegra)
{
    // The registry outlives the test, so the class must be removed again at the end. The EXPECT
    // checks do not stop the test when they fail, so the removal is still reached.
    RegistrarClasseBanco("TgbBanco998", [] { return std::unique_ptr<TgbBancoRegras>(new TgbBanco998); });
    TgbTitulo t;
    t.DataVencimento = EncodeDate(2026, 12, 21);
    t.Cedente.ContaBancaria.Banco.Codigo("998");
    // The class exists here but does not offer the rule, so each message names the missing rule,
    // unlike the one for a bank without a class.
    EXPECT_EQ(MensagemDe([&] { t.Cedente.ContaBancaria.Banco.Nome(); }), "O nome do banco 998 não está disponível");
    EXPECT_EQ(MensagemDe([&] { t.CalcularDigitoNossoNumero(); }),
              "O cálculo do dígito do nosso número para o banco 998 não está disponível");
    EXPECT_EQ(MensagemDe([&] { t.CodigoBarra(); }),
              "A geração de código de barras para títulos do banco 998 não está disponível");
    QString a = "mantido", b, c, d, e;
    // FormatarBoleto reports the missing rule by returning false instead of throwing, and leaves
    // its outputs alone; had the rule been called, a would now be "x".
    EXPECT_FALSE(t.FormatarBoleto(a, b, c, d, e));
    EXPECT_EQ(a, "mantido");
    RemoverClasseBanco("TgbBanco998");

    t.Cedente.ContaBancaria.Banco.Codigo("229");
    // With no class for the bank, both calls fail with the same general message, before any
    // particular rule matters.
    EXPECT_EQ(MensagemDe([&] { t.CalcularDigitoNossoNumero(); }), "Os boletos para o banco 229 não estão disponíveis");
    EXPECT_EQ(MensagemDe([&] { t.CodigoBarra(); }), "Os boletos para o banco 229 não estão disponíveis");
    EXPECT_FALSE(t.FormatarBoleto(a, b, c, d, e));
    t.Cedente.ContaBancaria.Banco.Codigo("");
    EXPECT_EQ(MensagemDe([&] { t.CodigoBarra(); }), "Os boletos para o banco 000 não estão disponíveis");
}

// The instance kept for a bank answers a rule the same way every time it is asked,
// whether the rule's name comes as the same literal or as a text built elsewhere.
TEST(Registro, RegraDaInstanciaEmUsoRespondeSempreIgual)
{
    RegistrarClasseBanco("TgbBanco998", [] { return std::unique_ptr<TgbBancoRegras>(new TgbBanco998); });
    const QString erroClasse = "sem classe %s", erroMetodo = "sem regra %s";
    // The second round meets whatever the first one left behind, so a remembered answer must equal
    // a fresh one, refusals included.
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        // Joined at run time, so the text equals the literal but has its own storage; recognising
        // rule names by address alone would not be enough.
        const QString remessa = QString("Gerar") + QString("Remessa");
        EXPECT_EQ(RegrasDoBancoEmUso("998", remessa, erroClasse, erroMetodo).ClassName(), "TgbBanco998");
        EXPECT_EQ(RegrasDoBancoEmUso("998", "GerarRemessa", erroClasse, erroMetodo).ClassName(), "TgbBanco998");
        // Refused because Publica says no, even though the class implements LerRetorno.
        EXPECT_EQ(MensagemDe([&] { RegrasDoBancoEmUso("998", QString("LerRetorno"), erroClasse, erroMetodo); }),
                  "sem regra 998");
        // The %s receives the code filled to three places, so "97" appears as 097.
        EXPECT_EQ(MensagemDe([&] { RegrasDoBancoEmUso("97", "GerarRemessa", erroClasse, erroMetodo); }), "sem classe 097");
    }
    RemoverClasseBanco("TgbBanco998");
}

TEST(TgbTitulo, ModuloHsbcSomaTextosDecimais)
{
    // Despite the name, the result is a plain sum: 1,5 + 2 + 0,25 = 3,75. Input and output use the
    // decimal comma, and a point is rejected with an error rather than read as some other number.
    EXPECT_EQ(TgbTitulo::ModuloHsbc("1,5", "2", "0,25"), "3,75");
    EXPECT_THROW(TgbTitulo::ModuloHsbc("1.5", "2", "0"), EConvertError);
}

} // namespace
