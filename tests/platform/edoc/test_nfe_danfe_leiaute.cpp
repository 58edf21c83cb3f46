// The DANFE by the official layout, read back as an inspection post reads it: its pages
// against golden pictures, every field under its caption in the PDF's text, the items
// going on over the following sheets under the repeated issuer's block, the access key's
// CODE-128C (and the contingency data's) decoded back, and the marks of homologation,
// contingency and cancellation.
#include "CamposPdfTeste.h"
#include "LeituraPdfTeste.h"
#include "NotaDanfeTeste.h"
#include "PaginasPdfOuro.h"
#include "support/SalvaTela.h"
#include "platform/edoc/nfe/NFeDanfe.h"
#include "platform/edoc/nfe/NFeProducao.h"
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace {

// Writes the note's DANFE to a PDF named after nome inside pasta and returns its path. The file
// lasts only as long as the caller's QTemporaryDir. With pastaEventos left empty no folder of
// events is given, so a kept cancellation cannot mark the sheet.
QString ExportaDanfeTeste(const QTemporaryDir& pasta, const QString& nome, const QString& xml, const QString& pastaEventos = QString())
{
    const QString pdf = pasta.filePath(nome + QStringLiteral(".pdf"));
    ExportaDanfePdfNFe(xml, pdf, QString(), pastaEventos);
    return pdf;
}

// Formats amounts as the sheet prints them, in Brazilian style with grouping and two decimals:
// 1500 gives "1.500,00" and 393.75 gives "393,75".
QString ValorTeste(double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2); }

// Reads one sheet's text by giving pdftotext the same first and last page, counted from 1. The
// -layout option keeps what stands side by side on one line, and the final "-" sends the text to
// standard output.
QString TextoPaginaTeste(const QString& pdf, int pagina)
{
    return ExecutaLeituraPdfTeste(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(pagina),
                                                                QStringLiteral("-l"), QString::number(pagina), pdf, QStringLiteral("-")});
}

// Takes the sheet count from pdfinfo's "Pages:" line. When that line is not there the result is 0,
// which no test expects, so a PDF that cannot be read shows up as a wrong count.
int PaginasPdfTeste(const QString& pdf)
{
    const QString info = ExecutaLeituraPdfTeste(QStringLiteral("pdfinfo"), {pdf});
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

} // namespace

// Each note is rendered twice: once to a PDF, whose page count and pictures are compared, and once
// as a report in memory, whose pages are saved as images.
TEST(DanfeLeiaute, PaginasIguaisAsDeReferencia)
{
    if (!FaltaLeituraPdfTeste().isEmpty()) GTEST_SKIP() << FaltaLeituraPdfTeste().toStdString() << " missing";
    QTemporaryDir pasta;
    QTemporaryDir eventos;
    TNotaDanfeTeste cancelada;
    // The number must be set before Chave() names the event file below. The other notes keep their
    // own default number, so this event is not filed under their key, though all the cases are
    // given the same folder.
    cancelada.nNF = QStringLiteral("4322");
    {
        // The inner block closes the file, and so flushes it, before any export looks for it.
        QFile f(eventos.filePath(cancelada.Chave() + QStringLiteral("-caneve.xml")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(cancelada.Cancelamento().toUtf8());
    }
    TNotaDanfeTeste umItem, sessenta, tresDuplicatas, homologacao;
    sessenta.itens = 60;
    tresDuplicatas.itens = 4;
    tresDuplicatas.duplicatas = 3;
    homologacao.tpAmb = QStringLiteral("2");
    // The note is held by reference, so the notes must be locals that outlive the array, as they
    // do here.
    struct TCaso {
        const char* nome;
        const TNotaDanfeTeste& nota;
        int paginas;
    };
    const TCaso casos[] = {{"danfe-um-item", umItem, 1},         {"danfe-60-itens", sessenta, 2},
                           {"danfe-tres-duplicatas", tresDuplicatas, 1}, {"danfe-homologacao", homologacao, 1},
                           {"danfe-cancelada", cancelada, 1}};
    // The checks inside are EXPECTs, so one case that differs does not keep the following ones
    // from being compared and saved. SCOPED_TRACE names the case in each failure.
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QString nome = QString::fromLatin1(caso.nome);
        const QString pdf = ExportaDanfeTeste(pasta, nome, caso.nota.Xml(), eventos.path());
        EXPECT_EQ(PaginasPdfTeste(pdf), caso.paginas);
        ComparaPdfComOuro(pdf, nome);
        // Pictures a person can read, of every sheet.
        auto r = MontaDanfeNFe(caso.nota.Xml(), QString(), eventos.path());
        // Prepare() lays the report out and returns its page count. It has to run before
        // PageImage(), whose pages count from 1.
        const int paginas = r->Prepare();
        for (int k = 1; k <= paginas; ++k) EXPECT_TRUE(SalvaTela(r->PageImage(k, 90), QStringLiteral("%1-%2.png").arg(nome).arg(k)));
    }
}

// Checks by position and by text: the words with their places on the page prove which caption a
// value belongs to, while the running text proves wording and the order of columns.
TEST(DanfeLeiaute, CadaCampoSobSeuRotulo)
{
    if (!FaltaLeituraPdfTeste().isEmpty()) GTEST_SKIP() << FaltaLeituraPdfTeste().toStdString() << " missing";
    QTemporaryDir pasta;
    TNotaDanfeTeste nota;
    // Four equal items make the totals easy to derive: 4 x 375,00 = 1.500,00 of products, 4 x
    // 45,00 = 180,00 of ICMS, 4 x 18,75 = 75,00 of IPI, and 1.500,00 + 75,00 = 1.575,00 for the
    // note. Changing the count changes the expected values in the table below.
    nota.itens = 4;
    nota.duplicatas = 3;
    const QString pdf = ExportaDanfeTeste(pasta, QStringLiteral("campos"), nota.Xml());
    const QString texto = TextoPdfTeste(pdf);
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    const auto palavras = PalavrasPdfTeste(pdf);
    // With no words read, every row of the table would fail in its turn, so the test stops here
    // with one clear failure.
    ASSERT_FALSE(palavras.empty());
    const QString chave = nota.Chave();
    QStringList grupos;
    // The 44 digits of the key are printed in eleven groups of four with a space between, and the
    // expected text is built the same way.
    for (int i = 0; i < 44; i += 4) grupos << chave.mid(i, 4);
    // 4 items of 375,00 with IPI of 18,75 each; three instalments of the 1.575,00.
    const TCampoTeste campos[] = {
        {"", "CHAVE DE ACESSO", grupos.join(QLatin1Char(' '))},
        {"", "PROTOCOLO DE AUTORIZAÇÃO DE USO", QStringLiteral("135260000123456 - 17/12/2026 10:05:00")},
        {"", "NATUREZA DA OPERAÇÃO", QStringLiteral("VENDA DE PRODUCAO DO ESTABELECIMENTO")},
        {"", "INSCRIÇÃO ESTADUAL DO SUBST. TRIB.", QStringLiteral("222333444555")},
        {"", "CNPJ", QStringLiteral("12.345.678/0001-90")},
        {"DESTINATÁRIO / REMETENTE", "NOME / RAZÃO SOCIAL", QStringLiteral("SUPERMERCADO BOM PRECO LTDA")},
        {"DESTINATÁRIO / REMETENTE", "CNPJ / CPF", QStringLiteral("98.765.432/0001-98")},
        {"DESTINATÁRIO / REMETENTE", "DATA DA EMISSÃO", QStringLiteral("17/12/2026")},
        {"DESTINATÁRIO / REMETENTE", "ENDEREÇO", QStringLiteral("RUA DOS CLIENTES, 100")},
        {"DESTINATÁRIO / REMETENTE", "BAIRRO / DISTRITO", QStringLiteral("CENTRO")},
        {"DESTINATÁRIO / REMETENTE", "CEP", QStringLiteral("13010-000")},
        {"DESTINATÁRIO / REMETENTE", "DATA DA SAÍDA/ENTRADA", QStringLiteral("17/12/2026")},
        {"DESTINATÁRIO / REMETENTE", "MUNICÍPIO", QStringLiteral("CAMPINAS")},
        {"DESTINATÁRIO / REMETENTE", "FONE / FAX", QStringLiteral("1932325566")},
        {"DESTINATÁRIO / REMETENTE", "INSCRIÇÃO ESTADUAL", QStringLiteral("555666777888")},
        {"DESTINATÁRIO / REMETENTE", "HORA DA SAÍDA/ENTRADA", QStringLiteral("14:30:00")},
        {"CÁLCULO DO IMPOSTO", "BASE DE CÁLC. DO ICMS", ValorTeste(1500)},
        {"CÁLCULO DO IMPOSTO", "VALOR DO ICMS", ValorTeste(180)},
        {"CÁLCULO DO IMPOSTO", "VALOR DO FCP", ValorTeste(15)},
        {"CÁLCULO DO IMPOSTO", "V. TOTAL PRODUTOS", ValorTeste(1500)},
        {"CÁLCULO DO IMPOSTO", "VALOR TOTAL DO IPI", ValorTeste(75)},
        {"CÁLCULO DO IMPOSTO", "V. APROX. TRIBUTOS", ValorTeste(245)},
        {"CÁLCULO DO IMPOSTO", "VALOR TOTAL DA NOTA", ValorTeste(1575)},
        {"TRANSPORTADOR / VOLUMES", "NOME / RAZÃO SOCIAL", QStringLiteral("TRANSPORTES RODOVIA LTDA")},
        {"TRANSPORTADOR / VOLUMES", "FRETE POR CONTA", QStringLiteral("0-POR CONTA DO EMIT")},
        {"TRANSPORTADOR / VOLUMES", "CÓDIGO ANTT", QStringLiteral("12345678")},
        {"TRANSPORTADOR / VOLUMES", "PLACA DO VEÍCULO", QStringLiteral("ABC1D23")},
        {"TRANSPORTADOR / VOLUMES", "CNPJ / CPF", QStringLiteral("11.222.333/0001-44")},
        {"TRANSPORTADOR / VOLUMES", "ENDEREÇO", QStringLiteral("AV DOS CAMINHOES 500")},
        {"TRANSPORTADOR / VOLUMES", "MUNICÍPIO", QStringLiteral("JUNDIAI")},
        {"TRANSPORTADOR / VOLUMES", "INSCRIÇÃO ESTADUAL", QStringLiteral("123456789012")},
        {"TRANSPORTADOR / VOLUMES", "QUANTIDADE", QStringLiteral("40")},
        {"TRANSPORTADOR / VOLUMES", "ESPÉCIE", QStringLiteral("CAIXA")},
        {"TRANSPORTADOR / VOLUMES", "MARCA", QStringLiteral("FRIGOTESTE")},
        {"TRANSPORTADOR / VOLUMES", "NUMERAÇÃO", QStringLiteral("1-40")},
        {"TRANSPORTADOR / VOLUMES", "PESO BRUTO", QStringLiteral("55,000")},
        {"TRANSPORTADOR / VOLUMES", "PESO LÍQUIDO", QStringLiteral("50,000")},
        {"CÁLCULO DO ISSQN", "INSCRIÇÃO MUNICIPAL", QStringLiteral("9876543")},
        {"DADOS ADICIONAIS", "INFORMAÇÕES COMPLEMENTARES", QStringLiteral("ICMS RECOLHIDO CONFORME REGULAMENTO")},
    };
    // ConfereCampoTeste returns an empty string when the value stands under its caption, otherwise
    // the text of the failure. The block's name is needed where a caption recurs: "CNPJ / CPF" and
    // "ENDEREÇO" stand both under the recipient and under the carrier.
    for (const TCampoTeste& c : campos) {
        const QString falha = ConfereCampoTeste(palavras, c);
        EXPECT_TRUE(falha.isEmpty()) << falha.toStdString();
    }
    // A value under another field's caption is not taken for it.
    EXPECT_FALSE(ConfereCampoTeste(palavras, {"DESTINATÁRIO / REMETENTE", "MUNICÍPIO", QStringLiteral("CENTRO")}).isEmpty());
    // Both wrong values are really on the page: CENTRO is the recipient's district and 50,000 the
    // net weight, next to a gross weight of 55,000. A check that only looked for the value
    // anywhere would wrongly accept them.
    EXPECT_FALSE(ConfereCampoTeste(palavras, {"TRANSPORTADOR / VOLUMES", "PESO BRUTO", QStringLiteral("50,000")}).isEmpty());
    // The layout's text: the stub, the DANFE box, the instalments and an item's row in its columns.
    EXPECT_TRUE(texto.contains(QStringLiteral("RECEBEMOS DE FRIGORIFICO TESTE S/A OS PRODUTOS/SERVIÇOS CONSTANTES DA NOTA FISCAL ELETRÔNICA INDICADA AO LADO")))
        << texto.toStdString();
    // The captions carry accents, so the narrow literals are read as UTF-8. FOLHA 1/1 also holds
    // the four items to a single sheet.
    for (const char* s : {"DATA DE RECEBIMENTO", "IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR", "Nº 000.004.321", "SÉRIE 002", "FOLHA 1/1",
                          "0 - ENTRADA", "1 - SAÍDA", "RESERVADO AO FISCO", "FATURA / DUPLICATAS"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(s))) << s;
    // The index counts from 0 and the printed number from 1, so i = 0 looks for "Num. 001". The
    // due date comes as yyyy-MM-dd and is turned into the printed dd/MM/yyyy.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Num\\.\\s+00%1").arg(i + 1))));
        EXPECT_TRUE(texto.contains(QStringLiteral("Venc. ") + QDate::fromString(TNotaDanfeTeste::Vencimento(i), QStringLiteral("yyyy-MM-dd")).toString(QStringLiteral("dd/MM/yyyy"))));
        EXPECT_TRUE(texto.contains(QStringLiteral("Valor R$ ") + ValorTeste(nota.ValorDuplicata(i))));
    }
    // The row's figures follow from each other: 12,5000 KG x 30,0000 = 375,00, of which 12,00% is
    // the 45,00 of ICMS and 5,00% the 18,75 of IPI. The gaps are matched with \s+ because
    // pdftotext pads columns with a varying number of spaces.
    const auto linhaItem = QRegularExpression(QStringLiteral("P0001\\s+CARNE BOVINA RESFRIADA CORTE 1\\s+02013000\\s+000\\s+5101\\s+KG\\s+12,5000\\s+30,0000\\s+"
                                                             "375,00\\s+375,00\\s+45,00\\s+18,75\\s+12,00\\s+5,00"));
    EXPECT_TRUE(linhaItem.match(texto).hasMatch()) << texto.toStdString();
    // The item's additional information on the line under its description.
    const int l = int(linhas.indexOf(QRegularExpression(QStringLiteral(".*P0001\\s+CARNE.*"))));
    ASSERT_GE(l, 0);
    EXPECT_TRUE(linhas.value(l + 1).contains(QStringLiteral("LOTE L001 VALIDADE 20/01/2027"))) << linhas.value(l + 1).toStdString();
    // The counterpart of the marks' tests: an authorised note in production on a single sheet
    // shows neither the homologation nor the cancellation mark, and no continuation heading.
    EXPECT_FALSE(texto.contains(QStringLiteral("SEM VALOR FISCAL")));
    EXPECT_FALSE(texto.contains(QStringLiteral("CANCELADA")));
    EXPECT_FALSE(texto.contains(QStringLiteral("CONTINUAÇÃO")));
}

// Complementary information longer than its box goes on after the items: every word of
// it is on the DANFE.
TEST(DanfeLeiaute, InformacoesComplementaresLongasContinuamAposOsItens)
{
    if (!FaltaLeituraPdfTeste().isEmpty()) GTEST_SKIP() << FaltaLeituraPdfTeste().toStdString() << " missing";
    QTemporaryDir pasta;
    TNotaDanfeTeste nota;
    QStringList frases;
    // Numbers are padded to two digits so that each phrase can be counted by itself. Unpadded, a
    // search for OBSERVACAO1 would also find OBSERVACAO10 to OBSERVACAO19.
    for (int i = 1; i <= 70; ++i) frases << QStringLiteral("OBSERVACAO%1 DO PEDIDO").arg(i, 2, 10, QLatin1Char('0'));
    nota.infCpl = frases.join(QStringLiteral("; "));
    const QString pdf = ExportaDanfeTeste(pasta, QStringLiteral("longa"), nota.Xml());
    const QString texto = TextoPdfTeste(pdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("DADOS ADICIONAIS - CONTINUAÇÃO"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("(CONTINUA EM \"DADOS ADICIONAIS - CONTINUAÇÃO\")")));
    // A count of exactly 1 catches both ways the split can go wrong: a phrase lost between the box
    // and the continuation, and one printed in both.
    for (int i = 1; i <= 70; ++i) EXPECT_EQ(texto.count(QStringLiteral("OBSERVACAO%1 ").arg(i, 2, 10, QLatin1Char('0'))), 1) << i;
    // The box at the sheet's foot keeps the start, the continuation after the items the end.
    const QString primeira = TextoPaginaTeste(pdf, 1);
    // The text runs from the top of the sheet down, so the end of the information comes before its
    // start: item row, continuation heading, phrase 70, then the box's caption and phrase 01 at
    // the foot. A heading or phrase that is not found gives -1, which breaks the rising chain.
    const qsizetype continuacao = primeira.indexOf(QStringLiteral("DADOS ADICIONAIS - CONTINUAÇÃO")),
                    fim = primeira.indexOf(QStringLiteral("OBSERVACAO70")), caixa = primeira.indexOf(QStringLiteral("INFORMAÇÕES COMPLEMENTARES")),
                    inicio = primeira.indexOf(QStringLiteral("OBSERVACAO01"));
    EXPECT_TRUE(primeira.indexOf(QStringLiteral("P0001")) < continuacao && continuacao < fim && fim < caixa && caixa < inicio) << primeira.toStdString();
}

TEST(DanfeLeiaute, ItensContinuamNasFolhasSeguintesSobOCabecalhoDoEmitente)
{
    if (!FaltaLeituraPdfTeste().isEmpty()) GTEST_SKIP() << FaltaLeituraPdfTeste().toStdString() << " missing";
    QTemporaryDir pasta;
    TNotaDanfeTeste nota;
    nota.itens = 60;
    const QString pdf = ExportaDanfeTeste(pasta, QStringLiteral("sessenta"), nota.Xml());
    const int paginas = PaginasPdfTeste(pdf);
    // On a single sheet the loop below would prove nothing about what is repeated and what is not,
    // so fewer than two sheets ends the test.
    ASSERT_GE(paginas, 2);
    QStringList grupos;
    for (int i = 0; i < 44; i += 4) grupos << nota.Chave().mid(i, 4);
    // Counts how often each item code is seen over all the sheets together, so an item repeated on
    // the next sheet shows as 2 and a lost one leaves the map short.
    std::map<QString, int> vistos;
    for (int k = 1; k <= paginas; ++k) {
        SCOPED_TRACE(k);
        // Each sheet is read by itself. The text of the whole PDF would hold the headings as soon
        // as one sheet printed them, and could not show that the first-sheet blocks are missing
        // from the others.
        const QString texto = TextoPaginaTeste(pdf, k);
        // Every sheet: the issuer's block with its sheet number, and the items' heads.
        for (const QString& s : {QStringLiteral("FRIGORIFICO TESTE S/A"), QStringLiteral("DANFE"), grupos.join(QLatin1Char(' ')),
                                 QStringLiteral("FOLHA %1/%2").arg(k).arg(paginas), QStringLiteral("NATUREZA DA OPERAÇÃO"),
                                 QStringLiteral("135260000123456"), QStringLiteral("DADOS DO PRODUTO / SERVIÇO"), QStringLiteral("VALOR IPI")})
            EXPECT_TRUE(texto.contains(s)) << s.toStdString() << "\n" << texto.toStdString();
        // The first sheet only: the stub, the recipient, the totals, the additional data.
        for (const char* s : {"RECEBEMOS DE", "DESTINATÁRIO / REMETENTE", "CÁLCULO DO IMPOSTO", "TRANSPORTADOR / VOLUMES", "CÁLCULO DO ISSQN",
                              "DADOS ADICIONAIS"})
            EXPECT_EQ(texto.contains(QString::fromUtf8(s)), k == 1) << s;
        // The word boundaries take only a P with exactly four digits as an item code, so longer
        // codes and numbers in the text are not counted.
        for (const auto& m : QRegularExpression(QStringLiteral("\\bP(\\d{4})\\b")).globalMatch(texto)) ++vistos[m.captured(1)];
    }
    // Each item once, in its order, none lost at a sheet's turn.
    ASSERT_EQ(vistos.size(), 60u);
    // The three checks work together. The map is sorted and the codes have a fixed width, so 60
    // different codes with 0001 as the lowest and 0060 as the highest can only be 0001 to 0060
    // without a gap.
    for (const auto& [codigo, vezes] : vistos) EXPECT_EQ(vezes, 1) << codigo.toStdString();
    EXPECT_EQ(vistos.begin()->first, QStringLiteral("0001"));
    EXPECT_EQ(vistos.rbegin()->first, QStringLiteral("0060"));
}

// Builds the contingency data, proves its digits field by field, and only then looks for the same
// string among the bar codes read from the PDF. A failure thus tells wrong data from a wrongly
// drawn code.
TEST(DanfeLeiaute, BarrasDaChaveEDosDadosDaContingenciaSaoLidasDeVolta)
{
    if (!FaltaLeituraPdfTeste().isEmpty()) GTEST_SKIP() << FaltaLeituraPdfTeste().toStdString() << " missing";
    QTemporaryDir pasta;
    TNotaDanfeTeste fsda;
    // Emission type and number are set before the total, the key or the XML is asked for, so that
    // the data, the printed key and the expected strings all describe the same note.
    fsda.tpEmis = QStringLiteral("5");
    fsda.nNF = QStringLiteral("4400");
    const QString dados = DadosNFeContingenciaDanfe(QStringLiteral("35"), QStringLiteral("5"), QStringLiteral("98765432000198"),
                                                    TNotaDanfeTeste::V2(fsda.TotalNota()), true, false, QStringLiteral("2026-12-17T10:00:00-03:00"));
    // State, emission type, recipient, the total in cents, own ICMS yes, ST no, day 17, check digit.
    ASSERT_EQ(dados.size(), 36);
    // The fields are fixed in width: 2 + 1 + 14 + 14 + 1 + 1 + 2 = 35 digits, and the check digit
    // makes 36. The total of 393,75 is one item of 375,00 plus 18,75 of IPI, written in cents and
    // padded with zeros to 14 digits.
    EXPECT_EQ(dados.left(35), QStringLiteral("35") + QStringLiteral("5") + QStringLiteral("98765432000198") + QStringLiteral("00000000039375") +
                                  QStringLiteral("1") + QStringLiteral("2") + QStringLiteral("17"));
    // The check digit by modulus 11 makes the weighted sum a multiple of 11 (or leaves 0/1).
    int soma = 0, peso = 2;
    // Weights run 2 to 9 from the rightmost digit and start again at 2. For this string the sum is
    // 624, and 624 % 11 = 8, so the check digit is 11 - 8 = 3. Remainders 0 and 1 would give 11
    // and 10, which are no single digits, so they give 0. The size was asserted above, which keeps
    // dados[i] in range.
    for (int i = 34; i >= 0; --i) {
        soma += dados[i].digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    EXPECT_EQ(dados.right(1).toInt(), soma % 11 < 2 ? 0 : 11 - soma % 11);

    // The key alone on a normal note is read back by DanfeNFe's test; here both codes.
    const QString pdf = ExportaDanfeTeste(pasta, QStringLiteral("fsda"), fsda.Xml());
    const QString barras = CodigosPdfTeste(pdf, QDir(pasta.path()));
    // Looking for the code's type together with its full digits proves the symbology as well as
    // the content. The 44 digits of the key and the 36 of the data are two separate codes on the
    // sheet.
    EXPECT_TRUE(barras.contains(QStringLiteral("CODE-128:") + fsda.Chave())) << barras.toStdString();
    EXPECT_TRUE(barras.contains(QStringLiteral("CODE-128:") + dados)) << barras.toStdString();
    const QString texto = TextoPdfTeste(pdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("DADOS DA NF-E")));
    EXPECT_TRUE(texto.contains(QStringLiteral("PROBLEMAS TÉCNICOS (FS-DA)")));
    EXPECT_TRUE(texto.contains(QStringLiteral("SEFAZ DO ESTADO FORA DO AR DESDE AS 09H")));
}

// Reads the texts of the report's page directly, without a PDF, so this test runs even where the
// PDF tools are not installed.
TEST(DanfeLeiaute, MarcasDeHomologacaoECancelamento)
{
    QTemporaryDir eventos;
    TNotaDanfeTeste nota;
    nota.nNF = QStringLiteral("4500");
    TNotaDanfeTeste outra;
    outra.nNF = QStringLiteral("4501");
    // The file name comes from dona and the content is passed apart from it, which lets a case
    // file one note's event under another note's key. The lambda must return void, because
    // ASSERT_TRUE leaves it with a bare return.
    auto grava = [&](const TNotaDanfeTeste& dona, const QString& texto) {
        QFile f(eventos.filePath(dona.Chave() + QStringLiteral("-caneve.xml")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(texto.toUtf8());
    };
    // Each case sets the note's environment and protocol status, the event on disk and whether the
    // folder is handed over, then says which of the two marks must appear. The marks are
    // independent: the last case expects both.
    struct TCaso {
        const char* nome;
        QString tpAmb, cStat;
        QString evento;      // kept in the folder under the note's key
        bool comPasta;
        bool semValor, cancelada;
    };
    // Another note's cancellation filed under this key, or one the authority refused,
    // does not mark it.
    const TCaso casos[] = {
        {"autorizada", QStringLiteral("1"), QStringLiteral("100"), QString(), true, false, false},
        {"homologacao", QStringLiteral("2"), QStringLiteral("100"), QString(), true, true, false},
        {"cancelada na pasta", QStringLiteral("1"), QStringLiteral("100"), nota.Cancelamento(), true, false, true},
        {"cancelada sem pasta dada", QStringLiteral("1"), QStringLiteral("100"), nota.Cancelamento(), false, false, false},
        {"protocolo de cancelamento", QStringLiteral("1"), QStringLiteral("101"), QString(), false, false, true},
        {"evento recusado", QStringLiteral("1"), QStringLiteral("100"), nota.Cancelamento(QStringLiteral("573")), true, false, false},
        {"evento de outra nota", QStringLiteral("1"), QStringLiteral("100"), outra.Cancelamento(), true, false, false},
        {"cancelada em homologacao", QStringLiteral("2"), QStringLiteral("100"), nota.Cancelamento(), true, true, true},
    };
    // The events in the table were built before this loop starts to change tpAmb and cStat on the
    // shared note. Both fields are set anew in every round, so no case inherits them from the one
    // before.
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Clears what an earlier case left. Without it the refused or foreign event of one round
        // could still be there for a case that expects an empty folder. Removing a file that does
        // not exist just returns false.
        QFile::remove(eventos.filePath(nota.Chave() + QStringLiteral("-caneve.xml")));
        if (!c.evento.isEmpty()) grava(nota, c.evento);
        nota.tpAmb = c.tpAmb;
        nota.cStat = c.cStat;
        auto r = MontaDanfeNFe(nota.Xml(), QString(), c.comPasta ? eventos.path() : QString());
        ASSERT_EQ(r->Prepare(), 1);
        const QStringList textos = r->PageAt(1).Texts();
        // QStringList::contains compares whole texts, so the mark must be a text of its own on the
        // page. Comparing with the expected flag also fails when a mark appears where none
        // belongs.
        EXPECT_EQ(textos.contains(QStringLiteral("SEM VALOR FISCAL")), c.semValor);
        EXPECT_EQ(textos.contains(QStringLiteral("NF-e CANCELADA")), c.cancelada);
    }
}

// The component prints a note it cancelled (its event kept in the XML folder) as cancelled.
TEST(DanfeLeiaute, ComponenteMarcaANotaQueCancelou)
{
    QTemporaryDir pasta;
    TNotaDanfeTeste nota;
    nota.nNF = QStringLiteral("4600");
    QStringList vistos;
    // The hook is shared by all reports and keeps a reference to the local vistos, so it must be
    // taken away before this test ends. It prepares the report it receives and keeps the texts of
    // the first page.
    TRpReport::SetPreviewHook([&vistos](TRpReport& r) {
        if (r.Prepare() > 0) vistos = r.PageAt(1).Texts();
    });
    TspdNFe componente;
    componente.DiretorioXmlDestinatario = pasta.path();
    TNFeProducao producao(componente);
    // This first print, with no event in the folder yet, is the control: it shows that the hook
    // receives a page and that the mark seen later comes from the event file alone.
    producao.VisualizarDanfe(QStringLiteral("1"), nota.Xml(), QString());
    EXPECT_FALSE(vistos.isEmpty());
    EXPECT_FALSE(vistos.contains(QStringLiteral("NF-e CANCELADA")));
    {
        // The name comes from the component's own function, so the test follows the component if
        // the naming of cancellation files changes. The block closes the file before the second
        // print reads the folder.
        QFile f(pasta.filePath(NomeArquivoXmlCancelamento(nota.Chave())));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(nota.Cancelamento().toUtf8());
    }
    // Emptied so that what is checked, and shown on failure, can only come from the second print.
    vistos.clear();
    producao.VisualizarDanfe(QStringLiteral("1"), nota.Xml(), QString());
    // Removed before the last check, since a hook left in place would write into vistos after it
    // is gone.
    TRpReport::SetPreviewHook(nullptr);
    EXPECT_TRUE(vistos.contains(QStringLiteral("NF-e CANCELADA"))) << vistos.join(QLatin1Char('|')).toStdString();
}

// With no instalments the block keeps its heading but lists the payment means instead. The one
// item gives 375,00 + 18,75 = 393,75.
TEST(DanfeLeiaute, SemFaturaMostraOsPagamentos)
{
    TNotaDanfeTeste nota;
    nota.duplicatas = 0;
    auto r = MontaDanfeNFe(nota.Xml());
    ASSERT_EQ(r->Prepare(), 1);
    const QString textos = r->PageAt(1).Texts().join(QLatin1Char('\n'));
    EXPECT_TRUE(textos.contains(QStringLiteral("FATURA / DUPLICATAS")));
    // The texts are joined by line breaks, so this match proves that the amount is the very next
    // text after the payment's name, not just somewhere on the page.
    EXPECT_TRUE(textos.contains(QStringLiteral("BOLETO BANCÁRIO\nValor R$ 393,75"))) << textos.toStdString();
    EXPECT_FALSE(textos.contains(QStringLiteral("FATURA Nº")));
    EXPECT_FALSE(textos.contains(QStringLiteral("Num.")));
}

// A note whose print format is the simplified DANFE prints the 100 x 150 mm label.
TEST(DanfeLeiaute, SimplificadoEmEtiqueta)
{
    if (!FaltaLeituraPdfTeste().isEmpty()) GTEST_SKIP() << FaltaLeituraPdfTeste().toStdString() << " missing";
    QTemporaryDir pasta;
    TNotaDanfeTeste nota;
    nota.tpImp = QStringLiteral("3");
    nota.itens = 3;
    // This report serves the page size and the saved image, while the PDF below comes from a
    // separate export of the same XML. The size can be read before Prepare(), but PageImage()
    // needs the prepared pages.
    auto r = MontaDanfeNFe(nota.Xml());
    EXPECT_DOUBLE_EQ(r->Page.Width(), 100);
    EXPECT_DOUBLE_EQ(r->Page.Length(), 150);
    const QString pdf = ExportaDanfeTeste(pasta, QStringLiteral("simplificado"), nota.Xml());
    EXPECT_EQ(PaginasPdfTeste(pdf), 1);
    ComparaPdfComOuro(pdf, QStringLiteral("danfe-simplificado"));
    ASSERT_EQ(r->Prepare(), 1);
    EXPECT_TRUE(SalvaTela(r->PageImage(1, 150), QStringLiteral("danfe-simplificado-1.png")));
    QStringList grupos;
    for (int i = 0; i < 44; i += 4) grupos << nota.Chave().mid(i, 4);
    const auto palavras = PalavrasPdfTeste(pdf);
    // Issuer and recipient share captions such as "NOME / RAZÃO SOCIAL", so those rows name their
    // block. The total is derived from the note: three items give 3 x 393,75 = 1.181,25.
    const TCampoTeste campos[] = {
        {"", "CHAVE DE ACESSO", grupos.join(QLatin1Char(' '))},
        {"", "PROTOCOLO DE AUTORIZAÇÃO DE USO", QStringLiteral("135260000123456 - 17/12/2026 10:05:00")},
        {"", "TIPO DE OPERAÇÃO", QStringLiteral("1 - SAÍDA")},
        {"", "NÚMERO", QStringLiteral("000.004.321")},
        {"", "SÉRIE", QStringLiteral("002")},
        {"", "DATA DE EMISSÃO", QStringLiteral("17/12/2026")},
        {"EMITENTE", "NOME / RAZÃO SOCIAL", QStringLiteral("FRIGORIFICO TESTE S/A")},
        {"EMITENTE", "CNPJ / CPF", QStringLiteral("12.345.678/0001-90")},
        {"EMITENTE", "INSCRIÇÃO ESTADUAL", QStringLiteral("111222333444")},
        {"DESTINATÁRIO", "NOME / RAZÃO SOCIAL", QStringLiteral("SUPERMERCADO BOM PRECO LTDA")},
        {"DESTINATÁRIO", "CNPJ / CPF", QStringLiteral("98.765.432/0001-98")},
        {"DESTINATÁRIO", "UF", QStringLiteral("SP")},
        {"", "VALOR TOTAL DA NOTA", ValorTeste(nota.TotalNota())},
    };
    for (const TCampoTeste& c : campos) {
        const QString falha = ConfereCampoTeste(palavras, c);
        EXPECT_TRUE(falha.isEmpty()) << falha.toStdString();
    }
    const QString texto = TextoPdfTeste(pdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("DANFE SIMPLIFICADO - ETIQUETA")));
    // One arg() call fills every %1 in the pattern, so i = 2 looks for P0002 and CORTE 2 in the
    // same row. The label's row has fewer columns than the full DANFE's: quantity, unit and total
    // after the description.
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(QRegularExpression(QStringLiteral("P000%1\\s+CARNE BOVINA RESFRIADA CORTE %1\\s+12,5000\\s+KG\\s+375,00").arg(i)).match(texto).hasMatch())
            << texto.toStdString();
    const QString barras = CodigosPdfTeste(pdf, QDir(pasta.path()));
    EXPECT_TRUE(barras.contains(QStringLiteral("CODE-128:") + nota.Chave())) << barras.toStdString();
}

// A note whose print format is the landscape DANFE: the same blocks across an A4 sheet
// turned, the receipt stub up its left edge.
TEST(DanfeLeiaute, PaisagemComOCanhotoNaMargemEsquerda)
{
    if (!FaltaLeituraPdfTeste().isEmpty()) GTEST_SKIP() << FaltaLeituraPdfTeste().toStdString() << " missing";
    QTemporaryDir pasta;
    TNotaDanfeTeste nota;
    nota.tpImp = QStringLiteral("2");
    nota.itens = 12;
    auto r = MontaDanfeNFe(nota.Xml());
    // 297 mm is the long side of A4, so this width shows that the sheet is turned.
    EXPECT_DOUBLE_EQ(r->Page.Width(), 297);
    const QString pdf = ExportaDanfeTeste(pasta, QStringLiteral("paisagem"), nota.Xml());
    const int paginas = PaginasPdfTeste(pdf);
    // At least two sheets are needed because the check on the stub reads the last one. With a
    // single sheet that would be the first, which does carry the stub.
    ASSERT_GE(paginas, 2);
    ComparaPdfComOuro(pdf, QStringLiteral("danfe-paisagem"));
    // The report in memory must break into as many sheets as the exported PDF, or the images saved
    // next would not show the same pages.
    ASSERT_EQ(r->Prepare(), paginas);
    for (int k = 1; k <= paginas; ++k) EXPECT_TRUE(SalvaTela(r->PageImage(k, 90), QStringLiteral("danfe-paisagem-%1.png").arg(k)));
    QStringList grupos;
    for (int i = 0; i < 44; i += 4) grupos << nota.Chave().mid(i, 4);
    const auto palavras = PalavrasPdfTeste(pdf);
    const TCampoTeste campos[] = {
        {"", "CHAVE DE ACESSO", grupos.join(QLatin1Char(' '))},
        {"DESTINATÁRIO / REMETENTE", "NOME / RAZÃO SOCIAL", QStringLiteral("SUPERMERCADO BOM PRECO LTDA")},
        {"DESTINATÁRIO / REMETENTE", "HORA DA SAÍDA/ENTRADA", QStringLiteral("14:30:00")},
        {"CÁLCULO DO IMPOSTO", "VALOR TOTAL DA NOTA", ValorTeste(nota.TotalNota())},
        {"TRANSPORTADOR / VOLUMES", "PLACA DO VEÍCULO", QStringLiteral("ABC1D23")},
        {"CÁLCULO DO ISSQN", "INSCRIÇÃO MUNICIPAL", QStringLiteral("9876543")},
    };
    for (const TCampoTeste& c : campos) {
        const QString falha = ConfereCampoTeste(palavras, c);
        EXPECT_TRUE(falha.isEmpty()) << falha.toStdString();
    }
    const QString texto = TextoPdfTeste(pdf);
    for (const char* s : {"RECEBEMOS", "DATA DE RECEBIMENTO", "IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(s))) << s << "\n" << texto.toStdString();
    // The stub is on the first sheet only; every item is there once.
    EXPECT_FALSE(TextoPaginaTeste(pdf, paginas).contains(QStringLiteral("RECEBEMOS")));
    // The code is padded to four digits and counted over the whole PDF, so i = 7 looks for "P0007
    // " and a count of 0 or 2 reveals an item lost or repeated where the sheet turns.
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(texto.count(QStringLiteral("P%1 ").arg(i, 4, 10, QLatin1Char('0'))), 1) << i;
    const QString barras = CodigosPdfTeste(pdf, QDir(pasta.path()));
    EXPECT_TRUE(barras.contains(QStringLiteral("CODE-128:") + nota.Chave())) << barras.toStdString();
}
