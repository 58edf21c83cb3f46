// The Fenwulo, FenwuloNorte and Gramolt continued loose-invoice forms on the embedded
// stand-in, reached by their export names: one form of each against its golden page, the
// body over continued forms (short and long descriptions), the numbering from the locked
// sequence with Fenwulo's million skip, reprints, and runs that fail or are cancelled.
#include "printing/loose/AvulsaFenwulo.h"
#include "printing/loose/EdicaoNotaAvulsa.h"
#include "shell/routines/U_NORVA_BD.h"
#include "tests/printing/loose/AvulsaEmbutida.h"
#include <QtCore/QRegularExpression>

namespace {

// What the three forms place differently, as the tests read it back.
struct FormaFenwuloCaso {
    const char* exportacao;
    int capacidade, primeiraLinha;
    int linhaNumero, colunaNumero, linhaRodape;
    int colunaDescricao, linhaTotais, colunaTotal;
    bool saltoMilhao;
    const char* ouro;
};
const FormaFenwuloCaso kFormasFenwulo[] = {{"ex_impressao_nota_avulsa_fenwulo", 14, 19, 3, 86, 61, 7, 43, 82, true, "fenwulo"},
                                            {"ex_impressao_nota_avulsa_fenwulonorte", 11, 22, 2, 88, 61, 7, 42, 82, false, "fenwulonorte"},
                                            {"ex_impressao_nota_avulsa_gramolt", 14, 20, 4, 86, 63, 7, 44, 82, false, "gramolt"}};

class AvulsaFenwulo : public AvulsaEmbutida {
protected:
    void SetUp() override
    {
        AvulsaEmbutida::SetUp();
        contexto.PrintDialog1 = [] { return true; };
        executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = NULL"));
    }
    // Loose invoice `seq` of `itens` short items ('ACEM', 250 each, or `valor`), selected alone.
    void Curta(double seq, double nota, int itens, double valor = 250)
    {
        executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
        Avulsa(seq, nota, itens, 1);
        executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = 'ACEM', VALOR_TOTAL = %2 WHERE SEQUENCIAL_NOTA_SAIDA = %1")
                    .arg(seq)
                    .arg(valor));
    }
    static void ControlaFormulario(const QString& valor)
    {
        executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CONTROLA_FORMULARIO = %1").arg(valor));
    }
    static double NotaSaida(double seq)
    {
        return SqlTeste::Valor(QStringLiteral("SELECT NOTA_SAIDA FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(seq)).ToDouble();
    }
    // The page against its golden file, the time of printing (hours and minutes of the
    // server's clock) masked.
    void ComparaComOuro(const QString& nome, int pagina = 1) const
    {
        QStringList linhas = gravador->PaginaComoTexto(pagina);
        for (QString& l : linhas) l.replace(QRegularExpression(QStringLiteral("\\b\\d\\d:\\d\\d\\b")), QStringLiteral("hh:mi"));
        ComparaPaginaComOuro(QStringLiteral("tests/printing/loose/golden"), nome, linhas);
    }
    // Whether any text of a page starts with `inicio`.
    bool Tem(int pagina, const QString& inicio) const
    {
        for (const TRDChamada& c : gravador->Ultimo().paginas.at(pagina - 1).chamadas)
            if (c.texto.startsWith(inicio)) return true;
        return false;
    }
    // The last row holding a description text at column 7 between the body's rows.
    int UltimaLinhaCorpo(int pagina, int primeira) const
    {
        int r = 0;
        for (const TRDChamada& c : gravador->Ultimo().paginas.at(pagina - 1).chamadas)
            if (c.coluna == 7 && c.linha >= primeira && c.linha < 34 && c.texto.startsWith(QStringLiteral("ACEM"))) r = std::max(r, c.linha);
        return r;
    }
};

} // namespace

// One form of each: the head (the time of printing on the two Fenwulo forms, the
// registration as the database formats it), the long description in slices of 40, the
// body remarks, totals, carrier, volumes, the additional remarks and the number at the
// foot. Fenwulo writes its cells in the normal style and its body condensed; the two
// others without any style.
TEST_F(AvulsaFenwulo, EachFormPrintsOneInvoiceOnItsGoldenPage)
{
    double seq = 9400;
    for (size_t i = 0; i < std::size(kFormasFenwulo); ++i) {
        const FormaFenwuloCaso& f = kFormasFenwulo[i];
        SCOPED_TRACE(f.exportacao);
        ++seq;
        executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
        Avulsa(seq, 4301, 2, 1, 15, QStringLiteral("ENTREGAR PELA MANHA"));
        Imprime(f.exportacao);
        ASSERT_EQ(gravador->Paginas(), 1);
        EXPECT_EQ(Em(1, f.linhaNumero, f.colunaNumero), QStringLiteral("004301"));
        EXPECT_EQ(Em(1, f.linhaRodape, 86), QStringLiteral("004301"));
        EXPECT_EQ(Em(1, f.primeiraLinha, 7), QString(40, QLatin1Char('P')));
        EXPECT_EQ(Em(1, f.primeiraLinha + 2, 7), QString(40, QLatin1Char('P')));
        EXPECT_EQ(Em(1, f.primeiraLinha + 3, 7), QStringLiteral("PICANHA BOVINA RESFRIADA"));
        EXPECT_EQ(Em(1, f.primeiraLinha, 1), QStringLiteral("10010"));
        EXPECT_EQ(Em(1, f.linhaTotais, f.colunaTotal), QStringLiteral("515,00"));
        EXPECT_FALSE(Tem(1, QStringLiteral("A TRANSPORTAR")));
        EXPECT_EQ(rd.TamanhoQteLinhas, 66);
        EXPECT_EQ(rd.FonteTamanhoPadrao, S12cpp);
        ComparaComOuro(QString::fromLatin1(f.ouro));
        EXPECT_EQ(Situacao(seq), QStringLiteral("I"));
    }
}

TEST_F(AvulsaFenwulo, TheFenwuloFormsHeadsAndStyles)
{
    Avulsa(9401, 4301, 1, 1, 0, QString(95, QLatin1Char('C')));
    Imprime("ex_impressao_nota_avulsa_fenwulo");
    EXPECT_EQ(rd.TamanhoQteColunas, 96);
    EXPECT_EQ(Em(1, 11, 2), Um(QStringLiteral("SELECT NOME FROM NORVA_VEN.ENTIDADE WHERE ID_ENTIDADE = 101"))) << "the entity's name alone";
    EXPECT_EQ(Em(1, 11, 62), QStringLiteral("33.666.999/0001-27"));
    EXPECT_EQ(Em(1, 14, 86), TimeToStr(DataServidor()).left(5));
    EXPECT_EQ(Em(1, 15, 62), Um(QStringLiteral("SELECT NORVA.FORMATA_RG_INSCRICAO('110111222113', 'J', 'SP') FROM DUAL")));
    EXPECT_EQ(Em(1, 8, 2).size(), 25);
    EXPECT_EQ(Em(1, 34, 7), QString(90, QLatin1Char('C')));
    EXPECT_EQ(Em(1, 35, 7), QStringLiteral("CCCCC"));
    EXPECT_EQ(Em(1, 53, 1), QStringLiteral("PEDIDO DO CLIENTE 778"));
    const TPrintJob& j = gravador->Ultimo();
    EXPECT_EQ(j.paginas.at(0).FonteEm(3, 86), TFonte(normal));
    EXPECT_EQ(j.paginas.at(0).FonteEm(19, 7), TFonte(comp12));
    EXPECT_EQ(j.paginas.at(0).FonteEm(53, 1), TFonte(comp12));

    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET SITUACAO = 'G'"));
    Imprime("ex_impressao_nota_avulsa_fenwulonorte");
    EXPECT_EQ(Em(1, 14, 86), TimeToStr(DataServidor()).left(5));
    for (const TRDChamada& c : gravador->Ultimo().paginas.at(0).chamadas) EXPECT_EQ(c.fonte, TFonte()) << c.texto.toStdString();
}

// The forms' capacities: a full first form keeps to one form; one line more closes it with
// "A TRANSPORTAR" on the row below its last line, voids its boxes, puts the number at its
// foot, and the next form repeats the head and opens with "DE TRANSPORTE" before the next
// item. A continued form holds one line fewer; one filled after the last line changes
// too, and the new form holds the carried-in line, the remarks and the totals.
TEST_F(AvulsaFenwulo, TheBodyRunsOverContinuedForms)
{
    double seq = 9500;
    for (const FormaFenwuloCaso& f : kFormasFenwulo) {
        SCOPED_TRACE(f.exportacao);
        const int c = f.capacidade, p = f.primeiraLinha;
        Curta(++seq, 4400, c);
        Imprime(f.exportacao);
        ASSERT_EQ(gravador->Paginas(), 1);
        EXPECT_EQ(Em(1, p + c - 1, 7), QStringLiteral("ACEM"));
        EXPECT_FALSE(Tem(1, QStringLiteral("A TRANSPORTAR")));

        Curta(++seq, 4400, c + 1);
        Imprime(f.exportacao);
        ASSERT_EQ(gravador->Paginas(), 2);
        const QString total = FormatFloat(QStringLiteral("###,###,##0.00"), c * 250.0);
        EXPECT_EQ(Em(1, p + c, 28), QStringLiteral("A TRANSPORTAR....    ") + total);
        EXPECT_EQ(Em(1, f.linhaRodape, 86), QStringLiteral("004400"));
        EXPECT_EQ(Em(1, f.linhaTotais, f.colunaTotal), QStringLiteral("******"));
        EXPECT_EQ(Em(2, f.linhaNumero, f.colunaNumero), QStringLiteral("004400")) << "the head again";
        EXPECT_EQ(Em(2, p, 10), QStringLiteral("DE TRANSPORTE .....  ") + total);
        EXPECT_EQ(Em(2, p + 1, 7), QStringLiteral("ACEM"));
        EXPECT_EQ(Em(2, f.linhaTotais, f.colunaTotal), FormatFloat(QStringLiteral("###,###,##0.00"), (c + 1) * 250.0));

        // the first form and a continued one both full: a third form with the carried line only
        Curta(++seq, 4400, 2 * c - 1);
        Imprime(f.exportacao);
        ASSERT_EQ(gravador->Paginas(), 3);
        EXPECT_EQ(Em(2, p + c - 1, 7), QStringLiteral("ACEM"));
        EXPECT_EQ(Em(2, p + c, 28), QStringLiteral("A TRANSPORTAR....    ") + FormatFloat(QStringLiteral("###,###,##0.00"), (2 * c - 1) * 250.0));
        EXPECT_EQ(Em(3, p, 10), QStringLiteral("DE TRANSPORTE .....  ") + FormatFloat(QStringLiteral("###,###,##0.00"), (2 * c - 1) * 250.0));
        EXPECT_EQ(UltimaLinhaCorpo(3, p), 0) << "no item on the third form";
        EXPECT_EQ(Em(3, f.linhaTotais, f.colunaTotal), FormatFloat(QStringLiteral("###,###,##0.00"), (2 * c - 1) * 250.0));
        ComparaComOuro(QString::fromLatin1(f.ouro) + QStringLiteral("_folha2"), 2);
    }
}

// Items carrying nothing print no carried-in line: every form keeps the first form's
// capacity from its first row (the second form, full after the last line, changes too).
TEST_F(AvulsaFenwulo, LinesCarryingNothingKeepTheFormsCapacity)
{
    const FormaFenwuloCaso& f = kFormasFenwulo[0];
    Curta(9501, 4400, 28, 0);
    Imprime(f.exportacao);
    ASSERT_EQ(gravador->Paginas(), 3);
    EXPECT_EQ(Em(1, 33, 28), QStringLiteral("A TRANSPORTAR....    0,00"));
    EXPECT_EQ(Em(2, 19, 7), QStringLiteral("ACEM"));
    EXPECT_EQ(Em(2, 32, 7), QStringLiteral("ACEM"));
    EXPECT_FALSE(Tem(2, QStringLiteral("DE TRANSPORTE")));
    EXPECT_FALSE(Tem(3, QStringLiteral("DE TRANSPORTE")));
    EXPECT_EQ(UltimaLinhaCorpo(3, 19), 0);
}

// Long descriptions: every further slice of 40 is a line of the form, so the forms are
// counted from all of them and no line ever runs past a form's body or onto the remarks.
TEST_F(AvulsaFenwulo, LongDescriptionsNeverOverflowTheLastForm)
{
    double seq = 9600;
    for (const FormaFenwuloCaso& f : kFormasFenwulo) {
        SCOPED_TRACE(f.exportacao);
        Curta(++seq, 4400, 12);
        // three lines each (40, 40, 20): 36 lines
        executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = 'ACEM%1' WHERE SEQUENCIAL_NOTA_SAIDA = %2")
                    .arg(QString(96, QLatin1Char('X')))
                    .arg(seq));
        Imprime(f.exportacao);
        const int c = f.capacidade;
        const int folhas = 1 + (36 - c + (c - 1) - 1) / (c - 1); // c on the first form, c - 1 on each further one
        ASSERT_EQ(gravador->Paginas(), folhas);
        int linhas = 0;
        for (int p = 1; p <= folhas; ++p)
            for (const TRDChamada& ch : gravador->Ultimo().paginas.at(p - 1).chamadas)
                if (ch.coluna == 7 && ch.linha >= f.primeiraLinha && ch.linha < 34 &&
                    (ch.texto.startsWith(QStringLiteral("ACEM")) || ch.texto.startsWith(QLatin1Char('X')))) {
                    ++linhas;
                    EXPECT_LT(ch.linha, f.primeiraLinha + c) << "page " << p;
                }
        EXPECT_EQ(linhas, 36) << "every slice printed within a form's body";
        EXPECT_EQ(Em(folhas, f.linhaTotais, f.colunaTotal), QStringLiteral("3.000,00"));
    }
}

// Under the locked sequence (controla_formulario 0) unprinted invoices take n and n+1, and
// store them, their titles and the company's sequence; a printed one keeps its own number
// and changes nothing. Any other value (Null too) prints the invoice's own number.
TEST_F(AvulsaFenwulo, TheSequenceNumbersNewInvoicesAndKeepsReprints)
{
    ControlaFormulario(QStringLiteral("0"));
    Avulsa(9301, 4301, 1, 1);
    Avulsa(9302, 4302, 1, 1);
    Avulsa(9303, 777, 1, 1, 0, QString(), 1, QStringLiteral("I"));
    Imprime("ex_impressao_nota_avulsa_fenwulo");
    ASSERT_EQ(gravador->Paginas(), 3);
    QStringList numeros;
    for (int p = 1; p <= 3; ++p) numeros << Em(p, 3, 86);
    EXPECT_EQ(numeros, (QStringList{"001501", "001502", "000777"}));
    EXPECT_EQ(NotaSaida(9301), 1501);
    EXPECT_EQ(NotaSaida(9302), 1502);
    EXPECT_EQ(Titulos(9302).value(0), QStringLiteral("1502-1"));
    EXPECT_EQ(NotaSaida(9303), 777);
    EXPECT_EQ(Titulos(9303).value(0), QStringLiteral("777-1")) << "a reprint renumbers nothing";
    EXPECT_EQ(Sequencia(), 1502);

    // printed again: same numbers, nothing moves; the configuration is read for every
    // invoice all the same
    QStringList enviados;
    sqlite3_trace_v2(
        conn->Handle(), SQLITE_TRACE_STMT,
        [](unsigned, void* lista, void* p, void*) -> int {
            static_cast<QStringList*>(lista)->append(QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(p))));
            return 0;
        },
        &enviados);
    Imprime("ex_impressao_nota_avulsa_fenwulo");
    sqlite3_trace_v2(conn->Handle(), 0, nullptr, nullptr);
    EXPECT_EQ(Em(1, 3, 86), QStringLiteral("001501"));
    EXPECT_EQ(Sequencia(), 1502);
    EXPECT_EQ(enviados.filter(QStringLiteral("controla_formulario"), Qt::CaseInsensitive).size(), 3)
        << enviados.join(QLatin1Char('\n')).toStdString();

    ControlaFormulario(QStringLiteral("NULL"));
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET SITUACAO = 'G', NOTA_SAIDA = 4301 WHERE SEQUENCIAL_NOTA_SAIDA = 9301"));
    Imprime("ex_impressao_nota_avulsa_fenwulo");
    EXPECT_EQ(Em(1, 3, 86), QStringLiteral("004301"));
    EXPECT_EQ(Sequencia(), 4301);
}

// A new number of 1000000 is taken as 1000001 on the Fenwulo form only, which prints its
// last six digits; the other forms print it whole. A seven-digit number of the invoice's
// own (controla_formulario not 0) prints its last six on Fenwulo.
TEST_F(AvulsaFenwulo, TheMillionSkipIsFenwulosOnly)
{
    ControlaFormulario(QStringLiteral("0"));
    double seq = 9300;
    for (const FormaFenwuloCaso& f : kFormasFenwulo) {
        SCOPED_TRACE(f.exportacao);
        executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 999999 WHERE CODIGO_EMPRESA = 1"));
        Curta(++seq, 4301, 1);
        Imprime(f.exportacao);
        EXPECT_EQ(Em(1, f.linhaNumero, f.colunaNumero), f.saltoMilhao ? QStringLiteral("000001") : QStringLiteral("1000000"));
        EXPECT_EQ(Em(1, f.linhaRodape, 86), f.saltoMilhao ? QStringLiteral("000001") : QStringLiteral("1000000"));
        EXPECT_EQ(NotaSaida(seq), f.saltoMilhao ? 1000001 : 1000000);
        EXPECT_EQ(Sequencia(), f.saltoMilhao ? 1000001 : 1000000);
    }
    ControlaFormulario(QStringLiteral("1"));
    Curta(++seq, 2000000, 1);
    Imprime("ex_impressao_nota_avulsa_fenwulo");
    EXPECT_EQ(Em(1, 3, 86), QStringLiteral("000000")) << "an own number is never skipped";
    EXPECT_EQ(NotaSaida(seq), 2000000);
    EXPECT_EQ(TEdicaoNotaAvulsa::SaltaMilhao(1000000), 1000001);
    EXPECT_EQ(TEdicaoNotaAvulsa::SaltaMilhao(100000), 100000);
    EXPECT_EQ(TEdicaoNotaAvulsa::SaltaMilhao(1000010), 1000010);
}

// A statement failing after the second invoice's number was taken: its number, mark and
// sequence move are undone (the lock ends with the rollback); the first invoice, committed
// with its form, keeps its number, titles and mark, and its form is printed. A cancelled
// dialog opens no job.
TEST_F(AvulsaFenwulo, AFailureBetweenLockAndCommitUndoesOnlyTheInvoiceItStopped)
{
    ControlaFormulario(QStringLiteral("0"));
    Avulsa(9301, 4301, 1, 1);
    Avulsa(9302, 4302, 1, 1);
    for (const FormaFenwuloCaso& f : kFormasFenwulo) {
        SCOPED_TRACE(f.exportacao);
        Desmarca(9301, 4301);
        ASSERT_NO_FATAL_FAILURE(FalhaAoAtualizar(conn->Handle(), QStringLiteral("NORVA_MAT.NOTA_SAIDA"), QStringLiteral("NEW.SEQUENCIAL_NOTA_SAIDA = 9302")));
        const size_t antes = gravador->trabalhos.size();
        EXPECT_ANY_THROW(Imprime(f.exportacao));
        EXPECT_FALSE(db.InTransaction());
        EXPECT_EQ(gravador->trabalhos.size(), antes + 1);
        EXPECT_EQ(Situacao(9301), QStringLiteral("I"));
        EXPECT_EQ(NotaSaida(9301), 1501);
        EXPECT_EQ(Titulos(9301).value(0), QStringLiteral("1501-1"));
        EXPECT_EQ(Situacao(9302), QStringLiteral("G"));
        EXPECT_EQ(NotaSaida(9302), 4302);
        EXPECT_EQ(Sequencia(), 1501);
        ASSERT_EQ(sqlite3_exec(conn->Handle(), "DROP TRIGGER FALHA", nullptr, nullptr, nullptr), SQLITE_OK);
        Desmarca(9301, 4301);

        contexto.PrintDialog1 = [] { return false; };
        const qsizetype eventos = gravador->eventos.size();
        Imprime(f.exportacao);
        EXPECT_EQ(gravador->eventos.size(), eventos) << "no job opened";
        EXPECT_EQ(Situacao(9301), QStringLiteral("G"));
        contexto.PrintDialog1 = [] { return true; };
    }
}

// Gramolt: the property's own description and district as the address; the body remarks
// below a fourteenth line on row 33, on row 33 otherwise.
TEST_F(AvulsaFenwulo, GramoltPrintsThePropertysDescriptionAndMovesTheRemarksBelowAFullBody)
{
    PropriedadeBarretos();
    executa(QStringLiteral("UPDATE NORVA_PEC.PROPRIEDADE_RURAL SET DESCRICAO = 'FAZENDA SANTA CLARA', BAIRRO = 'ZONA RURAL' WHERE ID_PROPRIEDADE_RURAL = 55"));
    Curta(9301, 4301, 14);
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET ID_PROPRIEDADE_RURAL = 55, OBSERVACOES_CORPO = 'ENTREGAR CEDO' WHERE SEQUENCIAL_NOTA_SAIDA = 9301"));
    Imprime("ex_impressao_nota_avulsa_gramolt");
    ASSERT_EQ(gravador->Paginas(), 1);
    EXPECT_EQ(Em(1, 14, 2), QStringLiteral("FAZENDA SANTA CLARA"));
    EXPECT_EQ(Em(1, 14, 52), QStringLiteral("ZONA RURAL"));
    EXPECT_EQ(Em(1, 16, 2), QStringLiteral("BARRETOS"));
    EXPECT_EQ(Em(1, 33, 7), QStringLiteral("ACEM"));
    EXPECT_EQ(Em(1, 34, 7), QStringLiteral("ENTREGAR CEDO"));
    EXPECT_EQ(Em(1, 20, 64), QStringLiteral("  10,0")) << "the weight with one decimal";

    Curta(9302, 4302, 13);
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = 'ENTREGAR CEDO' WHERE SEQUENCIAL_NOTA_SAIDA = 9302"));
    Imprime("ex_impressao_nota_avulsa_gramolt");
    EXPECT_EQ(Em(1, 33, 7), QStringLiteral("ENTREGAR CEDO"));
    EXPECT_EQ(Em(1, 14, 2), QStringLiteral("AVENIDA PRESIDENTE VARGAS 2100")) << "without a property, the entity's address";
    EXPECT_EQ(Em(1, 14, 52), QStringLiteral("JARDIM CALIFORNIA"));
}

TEST_F(AvulsaFenwulo, EveryStatementOfTheFenwuloFormsPrepares)
{
    QStringList problemas;
    for (bool propriedade : {false, true}) {
        TLayoutNotaAvulsa l = LayoutFenwulo(96);
        l.enderecoDaPropriedade = propriedade;
        TEdicaoNotaAvulsa e(&contexto, &rd, l);
        e.numeracao = TEdicaoNotaAvulsa::TNumeracao::sequencia;
        for (const QString& sql : {e.SqlCabecalho(), e.SqlAtualizacao()})
            for (const QString& x : conn->Check(sql)) problemas << x;
    }
    for (const QString& x :
         conn->Check(QStringLiteral("Select norva.formata_rg_inscricao(:inscricao, :tipo_pessoa, :uf ) INSCRICAO_ESTADUAL_CLIENTE From DUAL ")))
        problemas << x;
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}
