// The Kabreno loose-invoice form on the embedded stand-in, reached by its export name: one
// form against its golden page, the body over continued forms by the lines to come (names
// of 50 a line, remarks below a blank line), the invoice's own number or the batch's count,
// and what is marked: every invoice of the selection after its pages, each by itself.
#include "printing/loose/ImpressaoNotaAvulsa.h"
#include "tests/printing/loose/AvulsaEmbutida.h"

namespace {

class AvulsaKabreno : public AvulsaEmbutida {
protected:
    void Curta(double seq, double nota, int itens)
    {
        executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
        Avulsa(seq, nota, itens, 1);
        executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = 'ACEM' WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(seq));
    }
    static QString Serie(double seq)
    {
        return Um(QStringLiteral("SELECT SERIE FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(seq));
    }
    int Linhas(int pagina, int coluna, const QString& inicio) const
    {
        int n = 0;
        for (const TRDChamada& c : gravador->Ultimo().paginas.at(pagina - 1).chamadas)
            if (c.coluna == coluna && c.texto.startsWith(inicio)) ++n;
        return n;
    }
    int UltimaLinha(int pagina, int coluna, int ate) const
    {
        int r = 0;
        for (const TRDChamada& c : gravador->Ultimo().paginas.at(pagina - 1).chamadas)
            if (c.coluna == coluna && c.linha <= ate) r = std::max(r, c.linha);
        return r;
    }
};

} // namespace

// One form: the head with the customer's own columns, three titles (two on row 17, the
// third on row 18 at the left), the name of 120 in pieces of 50, the ICMS rule's remark
// below a blank line in condensed print, "%" for an item without rate, totals, carrier and
// the batch's number (0 for the first form) at the head and the foot; marked printed with
// series 'U' (the forms are controlled).
TEST_F(AvulsaKabreno, OneFormOnItsGoldenPage)
{
    Avulsa(9301, 4301, 2, 3, 15, QStringLiteral("ENTREGAR PELA MANHA"));
    executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_NOTA_SERVICO SET ICMS = NULL WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 930102"));
    Imprime("ex_impressao_nota_avulsa_kabreno");
    ASSERT_EQ(gravador->Paginas(), 1);
    EXPECT_EQ(rd.TamanhoQteColunas, 140);
    EXPECT_EQ(rd.FonteTamanhoPadrao, S17cpp);
    EXPECT_EQ(Em(1, 3, 124), QStringLiteral("0")) << "the batch's first form";
    EXPECT_EQ(Em(1, 10, 90), QStringLiteral("33.666.999/0001-27"));
    EXPECT_EQ(Em(1, 17, 2), QStringLiteral("4301-1"));
    EXPECT_EQ(Em(1, 17, 70), QStringLiteral("4301-2"));
    EXPECT_EQ(Em(1, 18, 2), QStringLiteral("SEMTRACO"));
    EXPECT_EQ(Em(1, 21, 10), QString(50, QLatin1Char('P')));
    EXPECT_EQ(Em(1, 23, 10), QString(20, QLatin1Char('P')));
    EXPECT_EQ(Em(1, 21, 132), QStringLiteral("  12%"));
    EXPECT_EQ(Em(1, 24, 132), QStringLiteral("    %")) << "no rate";
    EXPECT_TRUE(Em(1, 25, 7).isEmpty()) << "a blank line above the remark";
    EXPECT_EQ(Em(1, 26, 7), QStringLiteral("ICMS RECOLHIDO CONFORME O REGULAMENTO"));
    EXPECT_EQ(gravador->Ultimo().paginas.at(0).FonteEm(26, 7), TFonte(comp17));
    EXPECT_EQ(Em(1, 36, 7), QStringLiteral("ENTREGAR PELA MANHA"));
    EXPECT_EQ(Em(1, 44, 114), QStringLiteral("               515,00"));
    EXPECT_EQ(Em(1, 63, 124), QStringLiteral("0"));
    ComparaComOuro(QStringLiteral("kabreno"));
    EXPECT_EQ(Situacao(9301), QStringLiteral("I"));
    EXPECT_EQ(Serie(9301), QStringLiteral("U"));
    EXPECT_EQ(Titulos(9301).value(0), QStringLiteral("4301-1")) << "the form renumbers no title";
}

// 20 short rows: the 14th on row 34, "A TRANSPORTAR" on 36, the boxes voided and the number
// at the foot; the next form repeats the head (the nature cut to 30), opens with "DE
// TRANSPORTE" on row 20 and the 15th row on 21.
TEST_F(AvulsaKabreno, TheBodyRunsOverContinuedForms)
{
    executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CONTROLA_FORMULARIO = 0"));
    executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = NULL"));
    Curta(9301, 4301, 14);
    Imprime("ex_impressao_nota_avulsa_kabreno");
    ASSERT_EQ(gravador->Paginas(), 1);
    EXPECT_EQ(Em(1, 34, 10), QStringLiteral("ACEM"));

    Curta(9302, 4302, 20);
    Imprime("ex_impressao_nota_avulsa_kabreno");
    ASSERT_EQ(gravador->Paginas(), 2);
    EXPECT_EQ(Em(1, 34, 10), QStringLiteral("ACEM"));
    EXPECT_EQ(Em(1, 36, 28), QStringLiteral("A TRANSPORTAR....    3.500,00"));
    EXPECT_EQ(Em(1, 42, 14), QStringLiteral("******"));
    EXPECT_EQ(Em(1, 63, 124), QStringLiteral("4302"));
    EXPECT_EQ(Em(2, 20, 10), QStringLiteral("DE TRANSPORTE .....  3.500,00"));
    EXPECT_EQ(Em(2, 21, 10), QStringLiteral("ACEM"));
    EXPECT_EQ(Linhas(2, 10, QStringLiteral("ACEM")), 6);
    EXPECT_EQ(Em(2, 44, 114), QStringLiteral("             5.000,00"));
    ComparaComOuro(QStringLiteral("kabreno_folha2"), 2);
}

// The form changes by the lines to come (a row, two for a remark over 55 characters, each
// further piece of a name as it prints), not by the lines the body takes: thirteen rows
// and a short remark are 14 to come and stay on one form though the remark runs to row 35.
TEST_F(AvulsaKabreno, TheLinesToComeDecideTheChangeOfForm)
{
    Curta(9301, 4301, 12);
    Imprime("ex_impressao_nota_avulsa_kabreno");
    ASSERT_EQ(gravador->Paginas(), 1);
    EXPECT_EQ(Em(1, 34, 7), QStringLiteral("ICMS RECOLHIDO CONFORME O REGULAMENTO"));

    Curta(9302, 4302, 13);
    Imprime("ex_impressao_nota_avulsa_kabreno");
    ASSERT_EQ(gravador->Paginas(), 1) << "14 lines to come never change the form";
    EXPECT_TRUE(Em(1, 34, 7).isEmpty()) << "the blank line above the remark";
    EXPECT_EQ(Em(1, 35, 7), QStringLiteral("ICMS RECOLHIDO CONFORME O REGULAMENTO"));
    EXPECT_EQ(Linhas(1, 28, QStringLiteral("A TRANSPORTAR")), 0);

    // A remark of 60: a blank line, 55 characters, then 5 on the next line, both condensed;
    // with 13 rows it makes 15 lines to come, so the form changes at the remark's first
    // line, its blank line the 14th of the first form.
    const QString longa = QStringLiteral("ICMS RECOLHIDO CONFORME O REGULAMENTO DO ESTADO DE SAO PAULO");
    ASSERT_EQ(longa.size(), 60);
    executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = '%1'").arg(longa));
    Curta(9303, 4303, 3);
    Imprime("ex_impressao_nota_avulsa_kabreno");
    ASSERT_EQ(gravador->Paginas(), 1);
    EXPECT_TRUE(Em(1, 24, 7).isEmpty());
    EXPECT_EQ(Em(1, 25, 7), longa.left(55));
    EXPECT_EQ(Em(1, 26, 7), longa.mid(55));
    EXPECT_EQ(gravador->Ultimo().paginas.at(0).FonteEm(26, 7), TFonte(comp17));
    Curta(9304, 4304, 13);
    Imprime("ex_impressao_nota_avulsa_kabreno");
    ASSERT_EQ(gravador->Paginas(), 2);
    EXPECT_TRUE(Em(1, 34, 7).isEmpty()) << "the blank line, the 14th body line";
    EXPECT_EQ(Em(1, 36, 28), QStringLiteral("A TRANSPORTAR....    3.250,00"));
    EXPECT_EQ(Em(2, 20, 10), QStringLiteral("DE TRANSPORTE .....  3.250,00"));
    EXPECT_EQ(Em(2, 21, 7), longa.left(55));
    EXPECT_EQ(Em(2, 22, 7), longa.mid(55));

    // Names of 120: three lines each, counted as they print; 15 rows take 45 lines over four
    // forms (14, 13, 13, 5), the form still changing once the counted forms are used up,
    // so no line of the body runs onto the body remarks.
    Curta(9305, 4305, 15);
    executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = '%1' WHERE SEQUENCIAL_NOTA_SAIDA = 9305").arg(QString(120, QLatin1Char('N'))));
    executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = NULL"));
    Imprime("ex_impressao_nota_avulsa_kabreno");
    ASSERT_EQ(gravador->Paginas(), 4);
    int pecas = 0;
    for (int p = 1; p <= 4; ++p) {
        pecas += Linhas(p, 10, QStringLiteral("N"));
        EXPECT_LE(UltimaLinha(p, 10, 35), 34) << "page " << p;
    }
    EXPECT_EQ(pecas, 45);
}

// Every invoice under key 0 prints, a billed one too; each is marked after its pages
// whatever its situation, in a preview closed without printing too; with the forms not
// controlled (0) the invoice's own number prints and no series is set; controlled forms
// print the batch's count from 0 and set the series 'U', a reprint as well.
TEST_F(AvulsaKabreno, EveryInvoiceOfTheSelectionPrintsAndIsMarkedAfterItsPages)
{
    Avulsa(9301, 4301, 1, 1);
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET NOTA_SAIDA = 1234567 WHERE SEQUENCIAL_NOTA_SAIDA = 9301"));
    Avulsa(9302, 4302, 1, 1);
    Avulsa(9303, 4303, 1, 1, 0, QString(), 1, QStringLiteral("I"));
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET ORIGEM = 'F' WHERE SEQUENCIAL_NOTA_SAIDA = 9302"));
    executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CONTROLA_FORMULARIO = 0"));
    bool imprime = false;
    rd.OpcoesPreview.Preview = true;
    rd.PreviewHook = [&imprime](TRDprint& r, const TPrintJob& j) {
        if (imprime) r.EnviarParaSaida(j);
    };
    Imprime("ex_impressao_nota_avulsa_kabreno");
    EXPECT_TRUE(gravador->trabalhos.empty());
    for (double seq : {9301.0, 9302.0, 9303.0}) EXPECT_EQ(Situacao(seq), QStringLiteral("I")) << "a preview marks too: " << seq;

    imprime = true;
    Imprime("ex_impressao_nota_avulsa_kabreno");
    ASSERT_EQ(gravador->Paginas(), 3) << "the billed invoice prints as well";
    EXPECT_EQ(Em(1, 3, 124), QStringLiteral("234567")) << "the last six digits";
    EXPECT_EQ(Em(2, 3, 124), QStringLiteral("4302"));
    EXPECT_EQ(Em(3, 3, 124), QStringLiteral("4303"));
    EXPECT_EQ(Serie(9301), QStringLiteral("1")) << "forms not controlled";

    // Controlled forms: the batch's count, every invoice updated, the reprint too.
    executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CONTROLA_FORMULARIO = 1"));
    Imprime("ex_impressao_nota_avulsa_kabreno");
    ASSERT_EQ(gravador->Paginas(), 3);
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(Em(p, 3, 124), QString::number(p - 1)) << p;
        EXPECT_EQ(Em(p, 63, 124), QString::number(p - 1)) << p;
    }
    for (double seq : {9301.0, 9302.0, 9303.0}) EXPECT_EQ(Serie(seq), QStringLiteral("U")) << seq;
}

// A statement failing on the second invoice ends the run after the job is closed: the
// first invoice's form goes out and stays marked.
TEST_F(AvulsaKabreno, AFailingUpdateClosesTheJobAndKeepsTheInvoicesBeforeIt)
{
    Avulsa(9301, 4301, 1, 1);
    Avulsa(9302, 4302, 1, 1);
    ASSERT_NO_FATAL_FAILURE(FalhaAoAtualizar(conn->Handle(), QStringLiteral("NORVA_MAT.NOTA_SAIDA"), QStringLiteral("NEW.SEQUENCIAL_NOTA_SAIDA = 9302")));
    EXPECT_ANY_THROW(Imprime("ex_impressao_nota_avulsa_kabreno"));
    ASSERT_EQ(gravador->trabalhos.size(), 1u) << "the job is closed";
    EXPECT_EQ(Situacao(9301), QStringLiteral("I"));
    EXPECT_EQ(Situacao(9302), QStringLiteral("G"));
}

// No invoice selected: an empty job is opened and closed.
TEST_F(AvulsaKabreno, AnEmptySelectionOpensAndClosesAnEmptyJob)
{
    Imprime("ex_impressao_nota_avulsa_kabreno");
    EXPECT_TRUE(gravador->eventos.contains(QStringLiteral("Abrir")));
    EXPECT_TRUE(gravador->eventos.contains(QStringLiteral("Fechar")));
}

TEST_F(AvulsaKabreno, EveryStatementOfTheKabrenoFormPrepares)
{
    QStringList problemas;
    for (const QString& sql : SqlNotaAvulsaKabreno())
        for (const QString& x : conn->Check(sql)) problemas << x;
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

// The titles follow the text of their due dates, day first: "05/02/2027" before
// "20/01/2027", though it falls later.
TEST_F(AvulsaKabreno, TheTitlesFollowTheTextOfTheirDueDates)
{
    Avulsa(9301, 4301, 1, 2);
    executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET DATA_VENCIMENTO = TO_DATE('2027-01-20', 'YYYY-MM-DD') WHERE SEQUENCIAL_TITULO_RECEBER = 93011"));
    executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET DATA_VENCIMENTO = TO_DATE('2027-02-05', 'YYYY-MM-DD') WHERE SEQUENCIAL_TITULO_RECEBER = 93012"));
    Imprime("ex_impressao_nota_avulsa_kabreno");
    EXPECT_EQ(Em(1, 17, 2), QStringLiteral("4301-2"));
    EXPECT_EQ(Em(1, 17, 24), QStringLiteral("05/02/2027"));
    EXPECT_EQ(Em(1, 17, 70), QStringLiteral("4301-1"));
    EXPECT_EQ(Em(1, 17, 89), QStringLiteral("20/01/2027"));
}
