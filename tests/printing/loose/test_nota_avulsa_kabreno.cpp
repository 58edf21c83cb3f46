// The Kabreno loose-invoice form on the embedded stand-in, reached by its export name: one
// form against its golden page, the body over continued forms counted from every line
// (names of 50 a line, remarks below a blank line), the invoice's own number, and what is
// marked: only loose invoices not yet printed, only when the job reached the printer.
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
// the number at the foot; marked printed with series 'U' (the forms are controlled).
TEST_F(AvulsaKabreno, OneFormOnItsGoldenPage)
{
    Avulsa(9301, 4301, 2, 3, 15, QStringLiteral("ENTREGAR PELA MANHA"));
    executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_NOTA_SERVICO SET ICMS = NULL WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 930102"));
    Imprime("ex_impressao_nota_avulsa_kabreno");
    ASSERT_EQ(gravador->Paginas(), 1);
    EXPECT_EQ(rd.TamanhoQteColunas, 140);
    EXPECT_EQ(rd.FonteTamanhoPadrao, S17cpp);
    EXPECT_EQ(Em(1, 3, 124), QStringLiteral("4301"));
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
    EXPECT_EQ(Em(1, 63, 124), QStringLiteral("4301"));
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

// Every line counts toward the forms: twelve rows and a remark (its blank line and its
// text) fill one form; a thirteenth row sends the remark on to the next form, and no line
// of the body ever runs below row 34.
TEST_F(AvulsaKabreno, RemarksAndLongNamesCountTowardTheForms)
{
    Curta(9301, 4301, 12);
    Imprime("ex_impressao_nota_avulsa_kabreno");
    ASSERT_EQ(gravador->Paginas(), 1);
    EXPECT_EQ(Em(1, 34, 7), QStringLiteral("ICMS RECOLHIDO CONFORME O REGULAMENTO"));

    Curta(9302, 4302, 13);
    Imprime("ex_impressao_nota_avulsa_kabreno");
    ASSERT_EQ(gravador->Paginas(), 2);
    EXPECT_LE(UltimaLinha(1, 7, 35), 34);
    EXPECT_EQ(Linhas(2, 7, QStringLiteral("ICMS RECOLHIDO")), 1);

    // names of 120: three lines each, 15 rows take 45 lines over four forms (14, 13, 13, 5)
    Curta(9303, 4303, 15);
    executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = '%1' WHERE SEQUENCIAL_NOTA_SAIDA = 9303").arg(QString(120, QLatin1Char('N'))));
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

// Only loose invoices print; a printed invoice prints again unchanged; with the forms not
// controlled (0) no series is set; a preview closed without printing marks nothing.
TEST_F(AvulsaKabreno, OnlyUnprintedLooseInvoicesAreMarkedAndOnlyWhenPrinted)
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
    EXPECT_EQ(Situacao(9301), QStringLiteral("G")) << "closed without printing";

    imprime = true;
    Imprime("ex_impressao_nota_avulsa_kabreno");
    ASSERT_EQ(gravador->Paginas(), 2) << "the billed invoice is left out";
    EXPECT_EQ(Em(1, 3, 124), QStringLiteral("234567")) << "the last six digits";
    EXPECT_EQ(Em(2, 3, 124), QStringLiteral("4303"));
    EXPECT_EQ(Situacao(9301), QStringLiteral("I"));
    EXPECT_EQ(Serie(9301), QStringLiteral("1")) << "forms not controlled";
    EXPECT_EQ(Situacao(9302), QStringLiteral("G"));
    EXPECT_EQ(Serie(9303), QStringLiteral("1")) << "a reprint is not updated";

    // controlled forms: each invoice keeps its own number, no number counted by the run
    executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CONTROLA_FORMULARIO = 1"));
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET SITUACAO = 'G'"));
    Imprime("ex_impressao_nota_avulsa_kabreno");
    EXPECT_EQ(Em(1, 3, 124), QStringLiteral("234567"));
    EXPECT_EQ(Em(2, 3, 124), QStringLiteral("4303"));
    EXPECT_EQ(Serie(9303), QStringLiteral("U"));
}

// A statement failing on the second invoice: the job is discarded and the first invoice
// is not marked either.
TEST_F(AvulsaKabreno, AFailingUpdateMarksNothing)
{
    Avulsa(9301, 4301, 1, 1);
    Avulsa(9302, 4302, 1, 1);
    ASSERT_NO_FATAL_FAILURE(FalhaAoAtualizar(conn->Handle(), QStringLiteral("NORVA_MAT.NOTA_SAIDA"), QStringLiteral("NEW.SEQUENCIAL_NOTA_SAIDA = 9302")));
    EXPECT_ANY_THROW(Imprime("ex_impressao_nota_avulsa_kabreno"));
    EXPECT_TRUE(gravador->trabalhos.empty());
    EXPECT_EQ(Situacao(9301), QStringLiteral("G"));
}

TEST_F(AvulsaKabreno, EveryStatementOfTheKabrenoFormPrepares)
{
    QStringList problemas;
    for (const QString& sql : SqlNotaAvulsaKabreno())
        for (const QString& x : conn->Check(sql)) problemas << x;
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

// The titles follow their due dates, not the text of them: 20/01 before 05/02 though
// "05/02/2027" sorts first as text.
TEST_F(AvulsaKabreno, TheTitlesFollowTheirDueDates)
{
    Avulsa(9301, 4301, 1, 2);
    executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET DATA_VENCIMENTO = TO_DATE('2027-02-05', 'YYYY-MM-DD') WHERE SEQUENCIAL_TITULO_RECEBER = 93011"));
    executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET DATA_VENCIMENTO = TO_DATE('2027-01-20', 'YYYY-MM-DD') WHERE SEQUENCIAL_TITULO_RECEBER = 93012"));
    Imprime("ex_impressao_nota_avulsa_kabreno");
    EXPECT_EQ(Em(1, 17, 2), QStringLiteral("4301-2"));
    EXPECT_EQ(Em(1, 17, 24), QStringLiteral("20/01/2027"));
    EXPECT_EQ(Em(1, 17, 70), QStringLiteral("4301-1"));
    EXPECT_EQ(Em(1, 17, 89), QStringLiteral("05/02/2027"));
}
