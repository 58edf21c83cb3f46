/*
 * Tests the CifraTexto text cipher and the checks that decide whether a boleto may be issued. The
 * cipher tests need no database; those that depend on the value of the fixed key first point the
 * registry storage at a temporary folder. The check tests script the answer to each query and the
 * dialogs they expect, then read back the parameters that were bound. For one title the account is
 * looked up first, then its homologation, then the state of its invoice, and a missing account or
 * homologation refuses the title before the invoice is read.
 */
#include "platform/core/Exceptions.h"
#include "shell/routines/U_NORVA_Boleto.h"
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include "PrintQt.h"
#include <gtest/gtest.h>

#include "platform/core/Registry.h"
#include <QtCore/QTemporaryDir>
#include "support/Utf8.h"

namespace {

// An empty settings store for the test, so the built-in fixed key applies.
class RegistroIsolado {
public:
    // The storage folder is set through a static call, so it applies to every TRegistry and not to
    // one object. A test must keep this object alive until its last use of the key.
    RegistroIsolado() { TRegistry::SetStorageFolder(pasta_.path()); }
    // The destructor body runs before pasta_ is destroyed, so the registry stops pointing at the
    // folder before the folder is removed.
    ~RegistroIsolado() { TRegistry::SetStorageFolder(QString()); }
    QString Pasta() const { return pasta_.path(); }
private:
    QTemporaryDir pasta_;
};
} // namespace

// Both ends of each round trip use the same key, so this test holds whatever fixed key is
// configured.
TEST(CifraTexto, VaiEVoltaDeTextosAscii)
{
    const QString textos[] = {
        QString(), S("A"), S("1234"), S("banco=001;agencia=1234-5;conta=99999-0;carteira=17"),
        S(" ~!@#$%^&*()_+{}|:\"<>?`-=[]\\;',./ "), QString(200, QLatin1Char('z')), // longer than the key
    };
    for (const QString& t : textos) {
        for (const QString& chave : {QString(), S("conta 15")}) {
            const QString cifrado = CifraTexto(S("E"), t, chave);
            // Two hex digits for the seed and two for each character: the 200-character text gives
            // 402 digits, and the empty text still gives 2.
            EXPECT_EQ(cifrado.size(), 2 + 2 * t.size());
            EXPECT_TRUE(QRegularExpression(S("^[0-9a-f]*$")).match(cifrado).hasMatch()) << cifrado.toStdString();
            EXPECT_EQ(CifraTexto(S("D"), cifrado, chave), t);
        }
    }
}

// Decrypts hand-computed texts, because encryption picks its own seed and its output can't be
// compared with a constant.
TEST(CifraTexto, FormaConhecidaDoCifrado)
{
    RegistroIsolado registro;
    // Seed 0x10; 'A' (65): (65 + 16) mod 255 = 81, XOR the first key character 'N' (78) = 31.
    // 'B' (66): (66 + 31) mod 255 = 97, XOR the second key character '0' (48) = 81.
    EXPECT_EQ(CifraTexto(S("D"), S("101f51"), QString()), S("AB"));
    // The caller's key comes first: 81 XOR 'x' (120) = 41.
    EXPECT_EQ(CifraTexto(S("D"), S("1029"), S("x")), S("A"));
    // When d is not above the seed, 255 is added back.
    // Seed 0xf0: 'A' gives (65 + 240) mod 255 = 50, XOR 'N' = 124 (0x7c).
    EXPECT_EQ(CifraTexto(S("D"), S("f07c"), QString()), S("A"));
    // Upper-case hex digits are accepted on input, although encryption writes lower case.
    EXPECT_EQ(CifraTexto(S("D"), S("F07C"), QString()), S("A"));
    // A seed with nothing after it is the valid form of an empty text, unlike an empty input,
    // which raises EConvertError.
    EXPECT_EQ(CifraTexto(S("D"), S("3a"), QString()), QString());
}

TEST(CifraTexto, SementeAleatoriaEChaveDiferente)
{
    QSet<QString> cifrados;
    for (int i = 0; i < 20; ++i) {
        const QString c = CifraTexto(S("E"), S("parametros do boleto"), S("k"));
        EXPECT_EQ(CifraTexto(S("D"), c, S("k")), S("parametros do boleto"));
        cifrados.insert(c);
    }
    // Seeds may repeat, so the test asks only for two different results among the twenty, not for
    // twenty distinct ones.
    EXPECT_GT(cifrados.size(), 1);
    const QString c = CifraTexto(S("E"), S("parametros do boleto"), S("k"));
    // A wrong key is not detected: decryption returns some other text and raises nothing, so
    // callers can't use an exception to recognise it.
    EXPECT_NE(CifraTexto(S("D"), c, S("outra")), S("parametros do boleto"));
}

TEST(CifraTexto, ModoDesconhecidoETextoInvalido)
{
    // The mode letter is case-sensitive, and an unknown one returns an empty text without looking
    // at the input: "abc" has an odd length, yet mode "X" doesn't raise.
    EXPECT_EQ(CifraTexto(S("e"), S("abc"), QString()), QString());
    EXPECT_EQ(CifraTexto(S("d"), S("101f"), QString()), QString());
    EXPECT_EQ(CifraTexto(S("X"), S("abc"), QString()), QString());
    // Malformed input raises instead of giving a partial text: digits outside hex, an odd count, a
    // sign inside a pair ("1-" is no byte), and no seed at all.
    EXPECT_THROW(CifraTexto(S("D"), S("10zz"), QString()), EConvertError);
    EXPECT_THROW(CifraTexto(S("D"), S("101"), QString()), EConvertError);
    EXPECT_THROW(CifraTexto(S("D"), S("1-1f"), QString()), EConvertError);
    EXPECT_THROW(CifraTexto(S("D"), QString(), QString()), EConvertError);
}

// Checks the form of the built-in key only: its length, and characters from 33 to 126, so neither
// spaces nor control characters.
TEST(CifraTexto, ChaveFixaTemOValorPadraoDe47Caracteres)
{
    RegistroIsolado registro;
    const QString chave = ChaveFixaCifraTexto();
    EXPECT_EQ(chave.size(), 47);
    for (QChar c : chave) EXPECT_TRUE(c.unicode() > 32 && c.unicode() < 127);
}

#include "platform/core/Registry.h"
#include "platform/ui/Forms.h"
#include "platform/ui/testing/GTest.h"
#include "support/ScriptedDatabase.h"
#include <QtCore/QTemporaryDir>

TEST(CifraTexto, ChaveFixaVemDaConfiguracaoQuandoExiste)
{
    RegistroIsolado registro;
    // Encrypted under the built-in key and kept, to show below that it is unreadable while another
    // key is stored and readable again afterwards.
    const QString cifrado = CifraTexto(S("E"), S("abc"), QString());
    {
        TRegistry r;
        r.RootKey = HKEY_LOCAL_MACHINE;
        ASSERT_TRUE(r.OpenKey(S("\\Software\\Vantorel\\Faturamento"), true));
        r.WriteString(S("ChaveCifraTexto"), S("outra chave de instalacao"));
    }
    EXPECT_EQ(ChaveFixaCifraTexto(), S("outra chave de instalacao"));
    EXPECT_NE(CifraTexto(S("D"), cifrado, QString()), S("abc"));
    EXPECT_EQ(CifraTexto(S("D"), CifraTexto(S("E"), S("abc"), QString()), QString()), S("abc"));
    {
        TRegistry r;
        r.RootKey = HKEY_LOCAL_MACHINE;
        ASSERT_TRUE(r.OpenKey(S("\\Software\\Vantorel\\Faturamento"), true));
        // An empty stored value counts as no value, so the built-in key applies again. The key is
        // looked up on each call; one cached from the previous step would fail here.
        r.WriteString(S("ChaveCifraTexto"), QString());
    }
    EXPECT_EQ(ChaveFixaCifraTexto().size(), 47);
    EXPECT_EQ(CifraTexto(S("D"), cifrado, QString()), S("abc"));
}

namespace {
const QString kTransmissao = QString::fromUtf8("ATENÇÃO: o boleto só poderá ser impresso após a transmissão da nota !");

// Scripts the lookup from a title to its account: billing type 12, account 5, shown as "12345-6".
// Both branches name the same columns, so the empty result differs only in having no row.
void ContaDoTitulo(ScriptedDatabase& db, bool existe = true)
{
    if (existe)
        db.OnContaining("cc.numero_conta || '-' || cc.digito conta")
            .Returns({"ID_ESPECIE_COBRANCA", "SEQUENCIAL_CONTA_CORRENTE", "CONTA"}, {{12.0, 5.0, S("12345-6")}});
    else
        db.OnContaining("cc.numero_conta || '-' || cc.digito conta")
            .ReturnsNothing({"ID_ESPECIE_COBRANCA", "SEQUENCIAL_CONTA_CORRENTE", "CONTA"});
}
// A row means homologated and no row means not. Tests call it again to change the answer, and rely
// on the latest rule for the same statement winning.
void Homologada(ScriptedDatabase& db, bool sim)
{
    if (sim) db.OnContaining("from norva_fin.homologacao_boleto").Returns({"1"}, {{1}});
    else db.OnContaining("from norva_fin.homologacao_boleto").ReturnsNothing({"1"});
}
void Nota(ScriptedDatabase& db, const ScriptRows& linhas)
{
    db.OnContaining("select nf.situacao, nf.forma_emissao").Returns({"SITUACAO", "FORMA_EMISSAO"}, linhas);
}
} // namespace

TEST(BoletoChecagens, HomologacaoDaContaEEspecie)
{
    ScopedScriptedDatabase db;
    DialogScript dialogos;
    Homologada(db.db(), true);
    EXPECT_TRUE(VerificaHomologacaoBoleto(S("12345-6"), true, 5, 12));
    const ExecutedStatement& st = db->LastStatement();
    // The routine takes the account (5) before the billing type (12). Both are numbers, so swapped
    // arguments would still compile; these two checks catch that.
    EXPECT_EQ(st.Param(S("id_especie_cobranca")).ToDouble(), 12.0);
    EXPECT_EQ(st.Param(S("sequencial_conta_corrente")).ToDouble(), 5.0);
    EXPECT_EQ(st.ParamType(S("id_especie_cobranca")), ftFloat);

    Homologada(db.db(), false);
    EXPECT_FALSE(VerificaHomologacaoBoleto(S("12345-6"), false, 5, 12)); // nothing shown
    // The billing type is padded to five digits, 12 becoming "00012", and the two spaces after it
    // belong to the message.
    dialogos.Expect(S("ATENÇÃO: Não está homologada a impressão de boleto para a conta 12345-6, espécie de cobrança "
                      "00012  e não será possível a emissão do boleto, por favor, contacte o administrador do sistema!"));
    EXPECT_FALSE(VerificaHomologacaoBoleto(S("12345-6"), true, 5, 12));
    ASSERT_EQ(dialogos.Calls().size(), 1u);
    EXPECT_EQ(dialogos.Calls()[0].caption, S(".:: Advertência ::."));
    // The mask 0xF0 keeps the icon bits of the message box flags and drops the button set in the
    // low four bits.
    EXPECT_EQ(dialogos.Calls()[0].buttons & 0xF0, unsigned(MB_ICONWARNING));
}

TEST(BoletoChecagens, TituloENotaTransmitida)
{
    ScopedScriptedDatabase db;
    DialogScript dialogos;
    ContaDoTitulo(db.db());
    Homologada(db.db(), true);

    Nota(db.db(), {});                      // no electronic invoice
    EXPECT_TRUE(VerificaBoletoTitulo(40));
    Nota(db.db(), {{S("A"), 1}});           // authorised
    EXPECT_TRUE(VerificaBoletoTitulo(40));
    Nota(db.db(), {{S("D"), 2}});           // contingency form
    EXPECT_TRUE(VerificaBoletoTitulo(40));
    Nota(db.db(), {{S("D"), 1}});           // not transmitted yet
    dialogos.Expect(kTransmissao);
    EXPECT_FALSE(VerificaBoletoTitulo(40));
    EXPECT_EQ(dialogos.Calls().back().caption, S(".:: Advertência ::."));
    // Account 5 was never passed in: it comes from the title lookup and must reach the
    // homologation query.
    EXPECT_EQ(db->FindLast(S("from norva_fin.homologacao_boleto"))->Param(S("sequencial_conta_corrente")).ToDouble(), 5.0);
}

TEST(BoletoChecagens, TituloSemContaOuNaoHomologado)
{
    ScopedScriptedDatabase db;
    DialogScript dialogos;
    ContaDoTitulo(db.db(), false);
    EXPECT_FALSE(VerificaBoletoTitulo(40)); // refused without a message
    EXPECT_TRUE(dialogos.Calls().empty());

    ContaDoTitulo(db.db());
    Homologada(db.db(), false);
    dialogos.ExpectContaining(S("Não está homologada a impressão de boleto para a conta 12345-6"));
    EXPECT_FALSE(VerificaBoletoTitulo(40));
    EXPECT_EQ(db->Count(S("select nf.situacao, nf.forma_emissao")), 0);
}

// The first title gets an untransmitted invoice and the second an authorised one, so a result
// taken from the last title alone would wrongly be true.
TEST(BoletoChecagens, TodosOsBoletosDaNota)
{
    ScopedScriptedDatabase db;
    DialogScript dialogos;
    const std::vector<Col> colunas = {"SEQUENCIAL_TITULO_RECEBER", "ID_ESPECIE_COBRANCA", "SEQUENCIAL_CONTA_CORRENTE"};
    db->OnContaining("min(tr.sequencial_titulo_receber)").ReturnsNothing(colunas);
    EXPECT_TRUE(VerificaBoletosNotaSaida(70)); // no titles
    EXPECT_EQ(db->LastStatement().Param(S("sequencial_nota_saida")).ToDouble(), 70.0);

    db->OnContaining("min(tr.sequencial_titulo_receber)").Returns(colunas, {{41.0, 12.0, 5.0}, {42.0, 13.0, 5.0}});
    ContaDoTitulo(db.db());
    Homologada(db.db(), true);
    db->OnContaining("select nf.situacao, nf.forma_emissao")
        .Returns({"SITUACAO", "FORMA_EMISSAO"}, {{S("D"), 1}})
        .Then()
        .Returns({"SITUACAO", "FORMA_EMISSAO"}, {{S("A"), 1}});
    dialogos.Expect(kTransmissao);
    EXPECT_FALSE(VerificaBoletosNotaSaida(70));
    // Every title is checked, also after a refusal.
    const auto titulos = db->FindAll(S("cc.numero_conta || '-' || cc.digito conta"));
    ASSERT_EQ(titulos.size(), 2u);
    EXPECT_EQ(titulos[0]->Param(S("sequencial_titulo_receber")).ToDouble(), 41.0);
    EXPECT_EQ(titulos[1]->Param(S("sequencial_titulo_receber")).ToDouble(), 42.0);
}
