// The Vistrano form on the scripted database: golden sheets, eleven rows to a sheet with
// the running total carried, the port of the billing type, the marking that follows the
// printing (never a preview closed unprinted), the tax note of row 59 and the carrier's
// number.
#include "printing/outgoing/ImpressaoNotaSaidaSelecao.h"
#include "platform/print/PortService.h"
#include "tests/printing/outgoing/PortasTeste.h"
#include "tests/printing/outgoing/NotaSaidaTeste.h"
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace {

// Fixture with two records of a run: previews gets each job that reaches the preview, while
// gravador gets only what went on to a port. A test can therefore inspect the sheets of a job that
// was never sent. The query handlers read the fields below when a statement runs, so a test may
// change them after SetUp.
class NotaSaidaVistrano : public NotaSaidaTeste {
protected:
    void SetUp() override
    {
        NotaSaidaTeste::SetUp();
        ASSERT_TRUE(pasta.isValid());
        ASSERT_TRUE(PortasEmArquivos(pasta.filePath(QStringLiteral("portas.ini")), "nf-v"));
        // Four titles of 262.50 are one more than a row of the form takes, which lets the
        // one-sheet test see the wrap to row 22.
        NotaExemplo(4, 262.5);
        // The preview's print button pressed, unless the test closes it.
        tela->RDprint.PreviewHook = [this](TRDprint& rd, const TPrintJob& j) {
            // Recorded before Imprimir is looked at, so Paginas() also counts the sheets of a
            // preview closed unprinted.
            previews.push_back(j);
            if (Imprimir) rd.EnviarParaSaida(j);
        };
        // A type missing from Portas answers with no row at all, not with an empty name; that is
        // how the "no port" case arises. Type 4 answers LPT2.
        db->OnDataSet(QStringLiteral("Q_PortaFaturamento")).Do([this](const ExecutedStatement& st) {
            ScriptRows rows;
            const auto it = Portas.find(st.Param(QStringLiteral("tipo_faturamento")).ToInt());
            if (it != Portas.end()) rows.push_back({it->second});
            return ScriptAnswer::MakeRows({Col("PORTA_IMPRESSORA", ftString, 30)}, rows);
        });
        // Series 7 is the value the marking statement must carry in its serie parameter.
        db->OnDataSet(QStringLiteral("Q_SerieEmpresa"))
            .Returns({Col("CONTROLA_NUMERACAO_NOTA", ftFloat), Col("SERIE", ftString, 3)}, {{1.0, QStringLiteral("7")}});
        db->OnDataSet(QStringLiteral("Q_MarcaNotaImpressa")).Affects(1);
        db->OnDataSet(QStringLiteral("Q_IcmsOrgaoPublico")).Returns({Col("VALOR_ICMS", ftFloat)}, {{12.34}});
        db->OnDataSet(QStringLiteral("Q_BaseReduzida")).Do([this](const ExecutedStatement&) {
            ScriptRows rows;
            // The first group reads 7% with 100, the second 8% with 200, the third 9% with 300, so
            // text and value tell which group landed in which column.
            for (int i = 0; i < GruposReducao; ++i) rows.push_back({QStringLiteral("Base C.Reduz.%1%.R$").arg(7 + i), 100.0 * (i + 1)});
            return ScriptAnswer::MakeRows({Col("OBSERVACAO", ftString, 40), Col("BASE_CALCULO", ftFloat)}, rows);
        });
        // The clock is fixed because the time 14:05:09 is printed on the first sheet and has to
        // match the golden page.
        db->OnContaining(QStringLiteral("SYSDATE")).Returns({Col("Data", ftDateTime)}, {{EncodeDate(2026, 12, 16) + EncodeTime(14, 5, 9, 0).Days()}});
    }
    void TearDown() override
    {
        // The port service is one instance shared by the whole process and pasta is deleted with
        // the fixture, so a path left set would point the next test at a missing file.
        TPortService::Instance().SetConfigFile(QString());
        NotaSaidaTeste::TearDown();
    }
    // Counts the sheets of the last job only; a run of several invoices makes one job for each,
    // counted by previews.size().
    int Paginas() const { return previews.empty() ? 0 : int(previews.back().paginas.size()); }
    std::vector<const ExecutedStatement*> Marcas() const { return Atualizacoes("Q_MarcaNotaImpressa"); }

    QTemporaryDir pasta;
    std::map<int, QString> Portas = {{3, QStringLiteral("LPT1")}, {4, QStringLiteral("LPT2")}, {5, QStringLiteral("LPT3")}};
    bool Imprimir = true;
    int GruposReducao = 2;
};

TEST_F(NotaSaidaVistrano, OneSheetMatchesTheGoldenPage)
{
    Imprime(ImpressaoNotaSaidaVistrano);
    ASSERT_EQ(gravador->trabalhos.size(), 1u);
    ASSERT_EQ(Paginas(), 1);
    ComparaComOuro(QStringLiteral("vistrano"), Pagina());
    EXPECT_EQ(Em(6, 70), QStringLiteral("000100"));
    EXPECT_EQ(Em(69, 71), QStringLiteral("000100"));
    EXPECT_EQ(tela->numero_nota_inicial, 100);
    EXPECT_EQ(Em(18, 74), QStringLiteral("14:05:09"));
    EXPECT_EQ(Em(21, 8), QStringLiteral("15/01/2027"));
    EXPECT_EQ(Em(22, 8), QStringLiteral("15/04/2027")); // the fourth title starts the next row
    EXPECT_EQ(Em(22, 19), QStringLiteral("    262,50"));
    // isNull is stricter than isEmpty: an empty but non-null string at this place would fail.
    EXPECT_TRUE(Em(36, 8).isNull());
    EXPECT_TRUE(Em(65, 13).isNull());
    EXPECT_TRUE(Em(37, 8).isNull()); // no authorisation text on a single sheet
    ASSERT_EQ(Marcas().size(), 1u);
    EXPECT_EQ(Marcas()[0]->Param(QStringLiteral("serie")).ToString(), QStringLiteral("7"));
    EXPECT_TRUE(Marcas()[0]->Committed());
    EXPECT_TRUE(Atualizacoes("Q_Atualiza_Titulo").empty()); // no title renumbering
}

TEST_F(NotaSaidaVistrano, SeveralSheetsMatchTheGoldenPages)
{
    // Eleven rows fill the first sheet, so the twelfth is the smallest count that needs a second
    // one.
    NotasComLinhas({12});
    Imprime(ImpressaoNotaSaidaVistrano);
    ASSERT_EQ(Paginas(), 2);
    ComparaComOuro(QStringLiteral("vistrano_1"), Pagina(1));
    ComparaComOuro(QStringLiteral("vistrano_2"), Pagina(2));
}

TEST_F(NotaSaidaVistrano, TheSealLineReadsTheParametersAsTheScreenOrThePreviousInvoiceLeftThem)
{
    // The screen holds parameters that print the seal; the company's own (reopened after
    // the first invoice's items) do not.
    NotasComLinhas({1, 1});
    // Both invoices get a seal number, so its absence on the second can only come from the
    // parameter.
    for (NotaTeste& n : Notas) n.campos["SELO_FISCAL"] = QStringLiteral("SELO-77");
    Parametros["UTILIZA_SELO_FISCAL"] = 1.0;
    TQuery& par = MembrosNotaSaida(*tela).Q_Parametros;
    par.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(1);
    // Opened while Parametros still says 1. The change to 0 on the next line is seen only by a
    // later opening, so swapping the two would take the seal from the first invoice too.
    par.Open();
    Parametros["UTILIZA_SELO_FISCAL"] = 0.0;
    Imprime(ImpressaoNotaSaidaVistrano);
    ASSERT_EQ(previews.size(), 2u);
    // The last argument picks the job: 0 is the first invoice, 1 the second.
    EXPECT_EQ(Em(19, 14, 1, 0), QStringLiteral("ESTA NF ACOMPANHA SELO FISCAL N. SELO-77"));
    EXPECT_TRUE(Em(19, 14, 1, 1).isNull());
}

TEST_F(NotaSaidaVistrano, ElevenRowsToASheet)
{
    struct Caso {
        int linhas, folhas;
        // The counts sit on both sides of each sheet boundary: 11 and 22 rows fill their last
        // sheet, 12 and 23 start another.
        int linhaTransportarMeio; // the carried line on a middle sheet, 0 without one
    } casos[] = {{11, 1, 0}, {12, 2, 0}, {22, 2, 0}, {23, 3, 37}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linhas);
        previews.clear();
        NotasComLinhas({c.linhas});
        Imprime(ImpressaoNotaSaidaVistrano);
        ASSERT_EQ(Paginas(), c.folhas);
        const QString folhas = QStringLiteral("%1").arg(c.folhas, 2, 10, QLatin1Char('0'));
        if (c.folhas == 1) {
            EXPECT_TRUE(Em(36, 8).isNull());
            EXPECT_TRUE(Em(65, 13).isNull());
            continue;
        }
        EXPECT_TRUE(Em(36, 8, 1).startsWith(QStringLiteral("A TRANSPORTAR...")));
        // Eleven rows of 100 make 1.100,00. This text has nine characters from column 66 and the
        // carried-in one ten from column 65, so both end in column 74.
        EXPECT_EQ(Em(36, 66, 1), QStringLiteral(" 1.100,00"));
        EXPECT_EQ(Em(65, 13, 1), QStringLiteral("Folha 01 / ") + folhas + QStringLiteral(" - Continua..."));
        EXPECT_EQ(Em(47, 2, 1), QStringLiteral("**********"));
        EXPECT_EQ(Em(69, 71, 1), QStringLiteral("000101")); // the stub on every sheet
        EXPECT_TRUE(Em(25, 8, 2).startsWith(QStringLiteral("DE TRANSPORTE...")));
        EXPECT_EQ(Em(25, 65, 2), QStringLiteral("  1.100,00"));
        EXPECT_EQ(Em(26, 8, 2), QStringLiteral("PRODUTO - 001")); // the twelfth row
        EXPECT_TRUE(Em(18, 74, 2).isNull()); // no time on a later sheet
        // On a middle sheet the carried-in line takes row 25 and the eleven items rows 26 to 36,
        // so the closing text is looked for on row 37. Only the 23-row case has such a sheet.
        if (c.linhaTransportarMeio) EXPECT_EQ(Em(c.linhaTransportarMeio, 8, 2), QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"));
        EXPECT_EQ(Em(65, 13, c.folhas), QStringLiteral("Folha ") + folhas + QStringLiteral(" / ") + folhas);
        EXPECT_EQ(Em(37, 8, c.folhas), QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"));
        // The same 1.000,00 is expected for 12, 22 and 23 rows, so this box does not hold the sum
        // of the rows, which would be 1.200,00 for twelve.
        EXPECT_TRUE(Em(47, 70, c.folhas).endsWith(QStringLiteral("1.000,00")));
    }
}

TEST_F(NotaSaidaVistrano, PortOfTheBillingType)
{
    struct Caso {
        const char* especie;
        double categoria;
        // Read back through Portas, NS at 99 asks for type 4, NA at 150 for type 5 and the other
        // two for type 3. NS at 150 shows that neither field decides alone.
        const char* porta;
    } casos[] = {{"NS", 99, "LPT2"}, {"NA", 150, "LPT3"}, {"NS", 150, "LPT1"}, {"NF", 99, "LPT1"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porta);
        gravador->trabalhos.clear();
        gravador->portas.clear();
        Notas[0].campos["ESPECIE"] = c.especie;
        Notas[0].campos["CATEGORIA_PEDIDO_NOTA"] = c.categoria;
        Imprime(ImpressaoNotaSaidaVistrano);
        ASSERT_EQ(gravador->portas.size(), 1u);
        EXPECT_EQ(gravador->portas[0], QString::fromLatin1(c.porta));
        // The form's port read carries no change tag.
        const auto leituras = Atualizacoes("Q_PortaFaturamento");
        // The statement log keeps growing over the cases, so back() is this case's read; the
        // assertion keeps back() from being called on an empty vector.
        ASSERT_FALSE(leituras.empty());
        EXPECT_TRUE(leituras.back()->SQL.startsWith(QStringLiteral(" SELECT porta_impressora FROM NORVA_VEN.TIPO_FATURAMENTO")))
            << leituras.back()->SQL.toStdString();
    }
}

// The NCM codes print in the condensed font.
TEST_F(NotaSaidaVistrano, NcmCodesInTheCondensedFont)
{
    Imprime(ImpressaoNotaSaidaVistrano);
    ASSERT_EQ(gravador->trabalhos.size(), 1u);
    int vistos = 0;
    for (const TRDChamada& c : gravador->Ultimo().paginas.at(0).chamadas)
        if (c.texto.contains(QLatin1Char('-')) && c.coluna == 2 && c.texto.contains(QStringLiteral("0201"))) {
            ++vistos;
            EXPECT_TRUE(c.fonte.Contains(comp17)) << c.texto.toStdString();
        }
    // Without this count the loop would pass on a page where no NCM line was found.
    EXPECT_GT(vistos, 0);
}

// Nothing printed, nothing marked: no port for the billing type, a port name that is
// not a key of the port settings, a reprint. A preview closed unprinted still marks the
// invoice, committed before the job ended.
TEST_F(NotaSaidaVistrano, MarksWhatWentToItsPreviewAndNothingOfARefusedPort)
{
    struct Caso {
        const char* nome;
        std::map<int, QString> portas;
        bool imprimir;
        QString situacao;
        const char* mensagem;
        bool erro;
        size_t impressos;
        bool marcada;
    } casos[] = {
        {"no port", {}, true, QStringLiteral("G"), "Não há cadastro de porta para impressão para o tipo de faturamento.", false, 0, false},
        {"unknown port", {{3, QStringLiteral("/dev/lp0")}}, true, QStringLiteral("G"), nullptr, true, 0, false},
        {"preview closed", {{3, QStringLiteral("LPT1")}}, false, QStringLiteral("G"), nullptr, false, 0, true},
        {"reprint", {{3, QStringLiteral("LPT1")}}, true, QStringLiteral("I"), nullptr, false, 1, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Clears the statements of the case before, so that Marcas() sees only this case's
        // marking.
        db->ClearLog();
        gravador->trabalhos.clear();
        Portas = c.portas;
        Imprimir = c.imprimir;
        Notas[0].situacao = c.situacao;
        // The message has to be announced before printing, because the dialog comes up inside the
        // call that then throws EAbort.
        if (c.mensagem) dialogs.Expect(QString::fromUtf8(c.mensagem));
        if (c.mensagem)
            EXPECT_THROW(Imprime(ImpressaoNotaSaidaVistrano), EAbort);
        else if (c.erro)
            EXPECT_THROW(Imprime(ImpressaoNotaSaidaVistrano), Exception);
        else
            Imprime(ImpressaoNotaSaidaVistrano);
        EXPECT_EQ(gravador->trabalhos.size(), c.impressos);
        // An unmarked case may have run the marking as long as it was not committed, and the loop
        // also passes when there is none. The two lines below demand exactly one mark, or none for
        // a reprint.
        for (const ExecutedStatement* m : Marcas()) EXPECT_EQ(m->Committed(), c.marcada);
        if (c.marcada) EXPECT_EQ(Marcas().size(), 1u);
        if (c.situacao == QLatin1String("I")) EXPECT_TRUE(Marcas().empty());
        // Checked after the throwing cases too: a refused port must not leave the print job open.
        EXPECT_FALSE(tela->RDprint.Aberto());
    }
}

TEST_F(NotaSaidaVistrano, TaxNoteOfRow59)
{
    // Each group takes a text column and a value column 13 further on, and the next group starts
    // 25 columns on: 2, 27, 52. With four groups the fourth would start at 77, which must stay
    // empty. A public body gets the ICMS text instead, even with two groups available.
    struct Caso {
        double orgaoPublico;
        int grupos;
        std::vector<std::pair<int, QString>> esperado;
        std::vector<int> vazias;
    } casos[] = {
        {1, 2, {{2, QStringLiteral("Valor do ICMS descontado R$ 12,34")}}, {27}},
        {0, 2, {{2, QStringLiteral("Base C.Reduz.7%.R$")}, {15, QStringLiteral("    100,00")}, {27, QStringLiteral("Base C.Reduz.8%.R$")},
                {40, QStringLiteral("    200,00")}}, {52}},
        {0, 4, {{27, QStringLiteral("Base C.Reduz.8%.R$")}, {52, QStringLiteral("Base C.Reduz.9%.R$")}, {65, QStringLiteral("    300,00")}}, {77}},
    };
    for (const Caso& c : casos) {
        // Gives each case its own number: 12, 2 and 4.
        SCOPED_TRACE(c.grupos + 10 * c.orgaoPublico);
        previews.clear();
        Notas[0].campos["VENDA_ORGAO_PUBLICO"] = c.orgaoPublico;
        GruposReducao = c.grupos;
        Imprime(ImpressaoNotaSaidaVistrano);
        for (const auto& [coluna, texto] : c.esperado) EXPECT_EQ(Em(59, coluna), texto) << coluna;
        for (int coluna : c.vazias) EXPECT_TRUE(Em(59, coluna).isNull()) << coluna;
    }
}

TEST_F(NotaSaidaVistrano, CarrierNumberByItsKind)
{
    // J with 14 digits and F with 11 get their masks. The same 11 digits under X stay bare, so the
    // kind chooses the mask, not the length.
    struct Caso {
        const char* numero;
        const char* tipo;
        const char* esperado;
    } casos[] = {
        {"98765432000110", "J", "98.765.432/0001-10"},
        {"12345678909", "F", "123.456.789-09"},
        {"12345678909", "X", "12345678909"},
        {".", "J", "."},
        {"ISENTO", "J", "ISENTO"}, // no digit: as it stands
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        previews.clear();
        Notas[0].campos["CGC_TRANSPORTADORA"] = c.numero;
        Notas[0].campos["TIPO_PESSOA_TRANSP"] = c.tipo;
        Imprime(ImpressaoNotaSaidaVistrano);
        EXPECT_EQ(Em(52, 65), QString::fromLatin1(c.esperado));
    }
}

} // namespace
