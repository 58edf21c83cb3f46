// TX2 to NF-e 4.00: the document in schema order, valid by the published schema, and
// the refusals that name the field and line.
#include "Tx2NFeExemplo.h"
#include "platform/edoc/nfe/NFeChaveAcesso.h"
#include "platform/edoc/nfe/NFeTx2.h"
#include <gtest/gtest.h>
#include <libxml/tree.h>

namespace {

// The conversion and validation helpers below take their schemas from here, so a document is
// validated against the same set that ordered its elements. The caller gets a reference and owns
// nothing.
const TEsquemasNFe& EsquemasTx2Teste() { return TEsquemasNFe::Da(QString()); }

// Gives one owned document per note of the text. Nothing is caught here: a refusal leaves as
// ETx2NFe, so a test that expects a good text fails by the exception itself.
std::vector<std::unique_ptr<TDocumentoNFeTx2>> ConverteTx2Teste(const QString& tx2, const TOpcoesTx2NFe& opcoes = {})
{
    return ConverteTx2NFe(tx2, EsquemasTx2Teste(), opcoes);
}

// The message of the refusal of a text, or "" when it was taken and validated.
QString RecusaTx2Teste(const QStringList& linhas, const TOpcoesTx2NFe& opcoes = {})
{
    // Conversion and validation share the try because a refusal may come from either stage: a
    // field the converter can't place, or a value the schema turns down. Only ETx2NFe counts as a
    // refusal; another exception escapes and fails the test.
    try {
        auto docs = ConverteTx2Teste(linhas.join(QStringLiteral("\r\n")), opcoes);
        for (const auto& d : docs) ValidaDocumentoNFeTx2(*d, EsquemasTx2Teste());
    } catch (const ETx2NFe& e) {
        return e.Message();
    }
    // An empty result means the text was accepted, so a caller looking for a fragment of a refusal
    // fails on it instead of passing by accident.
    return QString();
}

// Works on its own copy of the list, so one base can feed many cases. The '=' added to the field
// name makes the match whole: xNome_E0 would not touch xNome_E04. Each matching line is replaced,
// so a field repeated in two items changes in both; with no match the list comes back as it was.
QStringList SubstituiLinhaTx2(QStringList linhas, const QString& campo, const QString& nova)
{
    for (QString& l : linhas)
        if (l.startsWith(campo + QLatin1Char('='))) l = nova;
    return linhas;
}

// Counts from 1, as the refusals do, so the result goes straight into an expected message but
// needs 1 taken off to index the list. The caller puts the '=' in `inicio` when the whole field
// name must match; -1 means no such line.
int LinhaDoCampoTx2(const QStringList& linhas, const QString& inicio)
{
    for (int i = 0; i < linhas.size(); ++i)
        if (linhas[i].startsWith(inicio)) return i + 1;
    return -1;
}

} // namespace

// For the published base the weights 2 to 9, repeated from the right, give a sum of 644; 644
// leaves 6 when divided by 11, and 11 - 6 is the digit 5.
TEST(NFeChaveAcesso, DigitoPorModulo11)
{
    const QString chave = TExemploTx2NFe().Chave();
    ASSERT_EQ(chave.size(), 44);
    EXPECT_TRUE(ChaveNFeValida(chave));
    QString errada = chave;
    // Adding 1 modulo 10 stays a single digit and can't give the same one back: 4 becomes 5 and 9
    // becomes 0. Only the check digit differs from the good key.
    errada[43] = QChar(u'0' + (chave[43].unicode() - u'0' + 1) % 10);
    EXPECT_FALSE(ChaveNFeValida(errada));
    // A base of the wrong length yields -1, which can't be mistaken for a digit.
    EXPECT_EQ(DigitoChaveNFe(QStringLiteral("123")), -1);
    // The published example: 52060433009911002506550120000007800267301615 has check digit 5.
    EXPECT_EQ(DigitoChaveNFe(QStringLiteral("5206043300991100250655012000000780026730161")), 5);
}

TEST(NFeTx2, NotaDaTelaViraDocumentoValidoNaOrdemDoEsquema)
{
    TExemploTx2NFe exemplo;
    auto docs = ConverteTx2Teste(exemplo.Texto());
    // Fatal on purpose, since docs[0] is read next and would be out of range in an empty vector.
    ASSERT_EQ(docs.size(), 1u);
    const TDocumentoNFeTx2& d = *docs[0];
    EXPECT_EQ(d.Chave, exemplo.Chave());
    ASSERT_NO_THROW(ValidaDocumentoNFeTx2(d, EsquemasTx2Teste()));
    const QString xml = d.Xml();
    // Schema order, not TX2 order: idDest (written late in the head) sits after tpNF.
    EXPECT_LT(xml.indexOf(QStringLiteral("<tpNF>")), xml.indexOf(QStringLiteral("<idDest>")));
    EXPECT_LT(xml.indexOf(QStringLiteral("<idDest>")), xml.indexOf(QStringLiteral("<cMunFG>")));
    // Groups: the two items with their nItem, ICMS chosen by the CST, PIS by its CST.
    EXPECT_TRUE(xml.contains(QStringLiteral("<det nItem=\"2\">")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<ICMS><ICMS00><orig>0</orig><CST>00</CST>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<PIS><PISNT><CST>07</CST></PISNT></PIS>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<cobr><fat><nFat>1001</nFat>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<dup><nDup>001</nDup>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<pag><detPag><tPag>15</tPag>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<infNFe versao=\"4.00\" Id=\"NFe") + exemplo.Chave() + QStringLiteral("\">")));
    // The component's own lines stay beside the document.
    EXPECT_EQ(d.Diretivas.at(QStringLiteral("emaildestinatario")), QStringLiteral("compras@cliente.com.br"));
    EXPECT_FALSE(xml.contains(QStringLiteral("compras@cliente.com.br</Email")));
}

// Each case spoils one thing in the same good text, so the refusal can only be about that. The
// expected fragment holds the field, the line or the group, and the name of the case only labels a
// failure.
TEST(NFeTx2, RecusasNomeiamCampoELinha)
{
    const QStringList base = TExemploTx2NFe().Linhas();
    // One character over the 60 that the NF-e layout allows for xNome.
    const QString longo = QString(61, QLatin1Char('X'));
    struct TCaso {
        const char* nome;
        QStringList linhas;
        QString esperado;
    };
    // Taken from the base instead of written as a number, so the expected messages follow the
    // example if lines are added before this one. A substitution keeps the number of lines, so the
    // position also holds in the changed lists.
    const int linhaNome = LinhaDoCampoTx2(base, QStringLiteral("xNome_E04="));
    // removeAll compares whole lines, so this text must equal the example's line exactly;
    // otherwise nothing is removed and the case reports an accepted note.
    QStringList semNome = base;
    semNome.removeAll(QStringLiteral("xNome_C03=FRIGORIFICO TESTE S/A"));
    QStringList itemFora = base;
    // Index 3 is the fourth line, hence "linha 4" in the expected message, and it lies in the
    // head, before an item is open.
    itemFora.insert(3, QStringLiteral("cProd_I02=1"));
    QStringList semSalvar = base;
    // Relies on SALVAR being the last line that the example writes.
    semSalvar.removeLast();
    const TCaso casos[] = {
        {"valor longo demais", SubstituiLinhaTx2(base, QStringLiteral("xNome_E04"), QStringLiteral("xNome_E04=") + longo),
         QStringLiteral("linha %1, campo xNome_E04: ").arg(linhaNome)},
        {"campo obrigatório ausente", semNome, QStringLiteral("campo obrigatório xNome ausente no grupo emit (antes de xFant)")},
        {"identificador desconhecido", SubstituiLinhaTx2(base, QStringLiteral("xFant_C04"), QStringLiteral("xyz_B99=1")),
         QStringLiteral("campo xyz_B99: campo desconhecido")},
        {"tag desconhecida no grupo", SubstituiLinhaTx2(base, QStringLiteral("xFant_C04"), QStringLiteral("xApelido_C04=1")),
         QStringLiteral("campo xApelido_C04: campo desconhecido no grupo emit")},
        {"CST desconhecido", SubstituiLinhaTx2(base, QStringLiteral("CST_N12"), QStringLiteral("CST_N12=77")),
         QStringLiteral("campo CST_N12: código de situação tributária \"77\"")},
        {"campo de item fora do item", itemFora, QStringLiteral("linha 4, campo cProd_I02: campo de item fora")},
        {"nota sem SALVAR", semSalvar, QStringLiteral("não foi fechada por SALVAR")},
        {"data inválida", SubstituiLinhaTx2(base, QStringLiteral("dVenc_Y09"), QStringLiteral("dVenc_Y09=16/01/2027")),
         QStringLiteral("campo dVenc_Y09: ")},
        {"caractere que não cabe num XML", SubstituiLinhaTx2(base, QStringLiteral("xNome_E04"), QStringLiteral("xNome_E04=CLIENTE\x07 LTDA")),
         QStringLiteral("linha %1: o caractere de código 7 não cabe num XML").arg(linhaNome)},
    };
    // Non-fatal checks let the remaining cases run after one fails. An accepted text gives an
    // empty message and fails both of them.
    for (const TCaso& c : casos) {
        const QString recusa = RecusaTx2Teste(c.linhas);
        EXPECT_TRUE(recusa.contains(c.esperado)) << c.nome << ": " << recusa.toStdString();
        EXPECT_TRUE(recusa.startsWith(QStringLiteral("TX2 recusado: "))) << c.nome;
    }
    // A missing required field names the element the schema wants.
    EXPECT_TRUE(RecusaTx2Teste(semNome).contains(QStringLiteral("xNome")));
}

TEST(NFeTx2, ChaveDeAcessoConferidaComOsCampos)
{
    TExemploTx2NFe exemplo;
    const QStringList base = exemplo.Linhas();
    QString chave = exemplo.Chave();
    QString digitoErrado = chave;
    // The same turn of the last digit as in the first test: the 43 digits before it still agree
    // with the fields, so only the check digit can be at fault.
    digitoErrado[43] = QChar(u'0' + (chave[43].unicode() - u'0' + 1) % 10);
    EXPECT_TRUE(RecusaTx2Teste(SubstituiLinhaTx2(base, QStringLiteral("ID_A03"), QStringLiteral("ID_A03=NFe") + digitoErrado))
                    .contains(QStringLiteral("campo ID_A03: chave de acesso")));
    // A key of another number: sound digit, but not this note's.
    TExemploTx2NFe outra = exemplo;
    // The copy differs in its number alone, and its key carries the digit proper to it. The
    // refusal must therefore come from comparing the key with the fields, and its message quotes
    // the key those fields give.
    outra.nNF = QStringLiteral("1002");
    EXPECT_TRUE(RecusaTx2Teste(SubstituiLinhaTx2(base, QStringLiteral("ID_A03"), QStringLiteral("ID_A03=NFe") + outra.Chave()))
                    .contains(QStringLiteral("não confere com os campos da nota (chave pelos campos: ") + chave));
    // Here the key line is left intact and only the separate digit field disagrees with it.
    EXPECT_TRUE(RecusaTx2Teste(SubstituiLinhaTx2(base, QStringLiteral("cDV_B23"), QStringLiteral("cDV_B23=") + digitoErrado.right(1)))
                    .contains(QStringLiteral("campo cDV_B23: dígito verificador")));
    // Without a key in the text the component makes it from the fields.
    exemplo.comChave = false;
    auto docs = ConverteTx2Teste(exemplo.Texto());
    ASSERT_EQ(docs.size(), 1u);
    // `chave` was read while the text still carried a key, so equality shows that the component
    // builds the same one from the fields alone.
    EXPECT_EQ(docs[0]->Chave, chave);
    EXPECT_TRUE(docs[0]->Xml().contains(QStringLiteral("Id=\"NFe") + chave));
}

TEST(NFeTx2, ContingenciaLevaDataEJustificativa)
{
    TExemploTx2NFe exemplo;
    // Set before the text is asked for, because emission type is also one of the parts of the
    // access key.
    exemplo.tpEmis = QStringLiteral("6");
    // Without options there is no justification to fill in, and the refusal names the field that
    // would have supplied it.
    EXPECT_TRUE(RecusaTx2Teste(exemplo.Linhas()).contains(QStringLiteral("xJust_B29")));
    TOpcoesTx2NFe opcoes;
    // A fixed moment makes dhCont predictable to the second; the document adds the offset -03:00
    // to it.
    opcoes.Agora = QDateTime(QDate(2026, 12, 17), QTime(9, 30, 0));
    opcoes.JustificativaContingencia = QStringLiteral("SEFAZ de origem fora do ar, emissao em contingencia SVC");
    auto docs = ConverteTx2Teste(exemplo.Texto(), opcoes);
    ASSERT_EQ(docs.size(), 1u);
    ASSERT_NO_THROW(ValidaDocumentoNFeTx2(*docs[0], EsquemasTx2Teste()));
    const QString xml = docs[0]->Xml();
    EXPECT_TRUE(xml.contains(QStringLiteral("<tpEmis>6</tpEmis>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<dhCont>2026-12-17T09:30:00-03:00</dhCont><xJust>SEFAZ de origem")));
}

TEST(NFeTx2, LoteComVariasNotasERepeticoes)
{
    TExemploTx2NFe a, b;
    b.nNF = QStringLiteral("1002");
    b.itens = 3;
    QStringList linhas = a.Linhas();
    // The directive comes after the second note's lines and applies to that note only, as the two
    // IgnoraModo checks show.
    linhas << b.Linhas() << QStringLiteral("ignorarmodo=true");
    // Joined by a bare line feed, where other tests use CR LF, so both line endings are exercised.
    auto docs = ConverteTx2Teste(linhas.join(QStringLiteral("\n")));
    ASSERT_EQ(docs.size(), 2u);
    EXPECT_EQ(docs[1]->Chave, b.Chave());
    EXPECT_FALSE(docs[0]->IgnoraModo());
    EXPECT_TRUE(docs[1]->IgnoraModo());
    // The space after "<det" keeps <detPag> out of the count.
    EXPECT_EQ(docs[1]->Xml().count(QStringLiteral("<det ")), 3);
    for (const auto& d : docs) EXPECT_NO_THROW(ValidaDocumentoNFeTx2(*d, EsquemasTx2Teste()));
}

TEST(NFeTx2, TotalDesoneradoAusenteEASomaDosItens)
{
    QStringList semTotal = TExemploTx2NFe().Linhas();
    // The whole line must match, value included, for the total to go away.
    semTotal.removeAll(QStringLiteral("vICMSDeson_W04a=0.00"));
    auto docs = ConverteTx2Teste(semTotal.join(QStringLiteral("\r\n")));
    ASSERT_NO_THROW(ValidaDocumentoNFeTx2(*docs[0], EsquemasTx2Teste()));
    EXPECT_TRUE(docs[0]->Xml().contains(QStringLiteral("<vICMS>61.20</vICMS><vICMSDeson>0.00</vICMSDeson>")));
    // With desonerated items (CST 40 with its value), the sum of theirs.
    QStringList desonerados;
    for (QString l : semTotal) {
        // These lines describe the taxed ICMS of CST 00, which the group for CST 40 has no place
        // for. The note's own totals stay untouched: the schema checks form and does not add up
        // the items.
        if (l.startsWith(QLatin1String("modBC_N13")) || l.startsWith(QLatin1String("vBC_N15")) || l.startsWith(QLatin1String("pICMS_N16")) ||
            l.startsWith(QLatin1String("vICMS_N17")))
            continue;
        // Each of the two items gets 12.34, so the total left out of the text must come out as
        // 12.34 + 12.34 = 24.68.
        if (l == QLatin1String("CST_N12=00")) {
            desonerados << QStringLiteral("CST_N12=40") << QStringLiteral("vICMSDeson_N28a=12.34") << QStringLiteral("motDesICMS_N28=9");
            continue;
        }
        desonerados << l;
    }
    docs = ConverteTx2Teste(desonerados.join(QStringLiteral("\r\n")));
    ASSERT_NO_THROW(ValidaDocumentoNFeTx2(*docs[0], EsquemasTx2Teste()));
    EXPECT_TRUE(docs[0]->Xml().contains(QStringLiteral("<vICMSDeson>24.68</vICMSDeson>")));
    EXPECT_TRUE(docs[0]->Xml().contains(QStringLiteral("<ICMS40><orig>0</orig><CST>40</CST><vICMSDeson>12.34</vICMSDeson>")));
}

// Accented values reach the document as UTF-8 (through the same buffer as the ASCII
// ones before and after them), and a field written in other capitals finds the
// layout's element, its own group's children still in the layout's order.
TEST(NFeTx2, ValoresAcentuadosENomesEmOutraCaixa)
{
    QStringList linhas = TExemploTx2NFe().Linhas();
    linhas = SubstituiLinhaTx2(linhas, QStringLiteral("xNome_C03"), QStringLiteral("xNome_C03=FRIGORÍFICO SÃO JOÃO S/A"));
    // The search uses the layout's spelling, while the line put in its place carries the capitals
    // under test.
    linhas = SubstituiLinhaTx2(linhas, QStringLiteral("xFant_C04"), QStringLiteral("XFANT_C04=AÇOUGUE ÚNICO"));
    const int linhaProduto = LinhaDoCampoTx2(linhas, QStringLiteral("xProd_I04="));
    // Guards the index below: a missing line would give -1 and an access before the start of the
    // list.
    ASSERT_GT(linhaProduto, 0);
    linhas[linhaProduto - 1] = QStringLiteral("xprod_I04=CARNE BOVINA RESFRIADA CORTE 1");
    auto docs = ConverteTx2Teste(linhas.join(QStringLiteral("\r\n")));
    ASSERT_EQ(docs.size(), 1u);
    ASSERT_NO_THROW(ValidaDocumentoNFeTx2(*docs[0], EsquemasTx2Teste()));
    const QString xml = docs[0]->Xml();
    EXPECT_TRUE(xml.contains(QStringLiteral("<xNome>FRIGORÍFICO SÃO JOÃO S/A</xNome><xFant>AÇOUGUE ÚNICO</xFant>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<xProd>CARNE BOVINA RESFRIADA CORTE 1</xProd>")));
    // The spelling of the text must not leak into the document; contains() respects case, so the
    // layout's own xFant does not trip this check.
    EXPECT_FALSE(xml.contains(QStringLiteral("XFANT")));
    EXPECT_FALSE(xml.contains(QStringLiteral("<xprod>")));
    // The element after the accented one keeps its own text whole.
    EXPECT_TRUE(xml.contains(QStringLiteral("</xFant><enderEmit>")));
}
