// The Dremoca loose-invoice form on the embedded stand-in, reached by its export name: the
// IPI and no-IPI column sets against their golden pages, the freight block beside the ICMS
// settlement, the items over continued forms, the numbering from the locked sequence and
// what the preview decides: nothing is numbered or marked unless the user prints from it.
#include "printing/loose/ImpressaoNotaAvulsa.h"
#include "tests/printing/loose/AvulsaEmbutida.h"

namespace {

class AvulsaDremoca : public AvulsaEmbutida {
protected:
    void SetUp() override
    {
        AvulsaEmbutida::SetUp();
        contexto.PrintDialog1 = [] { return true; };
        rd.TamanhoQteLinhas = 72, rd.TamanhoQteColunas = 170;
        rd.PreviewHook = [this](TRDprint& r, const TPrintJob& j) {
            if (imprime) r.EnviarParaSaida(j);
        };
        executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET IMPRIME_TIPO_NOTA = 1, IMPRIME_IPI_NOTA = 0, PERCENTUAL_BASE = 0, "
                               "IMPRIME_FRETE_NOTA = 0 WHERE CODIGO_EMPRESA = 1"));
    }
    void Curta(double seq, double nota, int itens)
    {
        executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
        Avulsa(seq, nota, itens, 1);
        executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = 'ACEM' WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(seq));
    }
    static double NotaSaida(double seq)
    {
        return SqlTeste::Valor(QStringLiteral("SELECT NOTA_SAIDA FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(seq)).ToDouble();
    }
    bool imprime = true;
};

} // namespace

// Both column sets on one form: the items from row 28 (a description of 120 in slices of
// 53), the body remarks, totals (the ICMS-substitution value and the IPI total at 116 with
// IPI columns, 120 without), carrier, volumes, the settlement, the stub request and the
// number at the foot; on the page the caller set, in the preview.
TEST_F(AvulsaDremoca, BothColumnSetsPrintOnTheirGoldenPages)
{
    executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_NOTA_SERVICO SET IPI = 5, IPI_VALOR = 12.5"));
    for (int comIpi : {1, 0}) {
        SCOPED_TRACE(comIpi ? "IPI" : "no IPI");
        executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET IMPRIME_IPI_NOTA = %1 WHERE CODIGO_EMPRESA = 1").arg(comIpi));
        executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
        const double seq = 9301 + comIpi;
        Avulsa(seq, 4301, 2, 1, 15, QStringLiteral("ENTREGAR PELA MANHA"));
        executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_NOTA_SERVICO SET IPI = 5, IPI_VALOR = 12.5 WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(seq));
        Imprime("ex_impressao_nota_avulsa_dremoca");
        ASSERT_EQ(gravador->Paginas(), 1);
        EXPECT_TRUE(rd.OpcoesPreview.Preview);
        EXPECT_EQ(rd.TamanhoQteColunas, 170) << "the caller's page";
        EXPECT_EQ(Em(1, 7, 148), QStringLiteral("004301"));
        EXPECT_EQ(Em(1, 8, 105), QStringLiteral("XX"));
        EXPECT_EQ(Em(1, 28, 15), QString(53, QLatin1Char('P')));
        EXPECT_EQ(Em(1, 30, 15), QString(14, QLatin1Char('P')));
        EXPECT_EQ(Em(1, 31, 15), QStringLiteral("PICANHA BOVINA RESFRIADA"));
        EXPECT_EQ(Em(1, 28, comIpi ? 127 : 147), QStringLiteral("    250,00"));
        EXPECT_EQ(Em(1, 28, 154), comIpi ? QStringLiteral("   12,50") : QString());
        EXPECT_EQ(Em(1, 41, 9), QStringLiteral("ENTREGAR PELA MANHA"));
        EXPECT_EQ(Em(1, 47, comIpi ? 116 : 120), QStringLiteral("0,00"));
        EXPECT_EQ(Em(1, 47, 148), QStringLiteral("515,00"));
        EXPECT_EQ(Em(1, 57, 10), QStringLiteral("Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota"));
        EXPECT_EQ(Em(1, 58, 10), QStringLiteral("   5101"));
        EXPECT_EQ(Em(1, 61, 1), QStringLiteral("PEDIDO DO CLIENTE 778"));
        EXPECT_EQ(Em(1, 62, 10), QStringLiteral("FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO."));
        EXPECT_EQ(Em(1, 68, 107), QStringLiteral("004301"));
        EXPECT_EQ(gravador->Ultimo().paginas.at(0).FonteEm(68, 107), TFonte(expandido));
        ComparaComOuro(QString::fromLatin1(comIpi ? "dremoca_ipi" : "dremoca"));
    }
}

// The freight block on rows 57 to 61 with the responsible firm from the settings; the
// settlement then goes beside it instead of over it, and the additional remarks below it.
// A company-6 invoice prints its ICMS base, company 60 its order.
TEST_F(AvulsaDremoca, TheFreightBlockAndTheSettlementShareTheRowsSideBySide)
{
    executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET PERCENTUAL_BASE = 50, IMPRIME_FRETE_NOTA = 1 WHERE CODIGO_EMPRESA = 1"));
    Avulsa(9301, 4301, 1, 1, 100);
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET ALIQUOTA_FRETE = 12 WHERE SEQUENCIAL_NOTA_SAIDA = 9301"));
    Imprime("ex_impressao_nota_avulsa_dremoca");
    EXPECT_EQ(Em(1, 57, 10), QStringLiteral("SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)"));
    EXPECT_EQ(Em(1, 58, 10), QStringLiteral("VALOR DA PRESTACAO R$              100,00"));
    EXPECT_EQ(Em(1, 59, 10), QStringLiteral("BASE DE CALCULO    R$               50,00"));
    EXPECT_EQ(Em(1, 60, 10), QStringLiteral("ICMS A SER RETIDO  R$                6,00"));
    EXPECT_TRUE(Em(1, 61, 10).startsWith(QStringLiteral("RESPONSAVEL PELO ICMS - ")));
    EXPECT_EQ(Em(1, 57, 90), QStringLiteral("Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota"));
    EXPECT_EQ(Em(1, 58, 90), QStringLiteral("   5101"));
    EXPECT_EQ(Em(1, 62, 1), QStringLiteral("PEDIDO DO CLIENTE 778"));
    EXPECT_EQ(Em(1, 63, 10), QStringLiteral("FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO."));
    EXPECT_TRUE(Em(1, 69, 115).isEmpty());

    executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET CODIGO_EMPRESA = 60 WHERE CODIGO_EMPRESA = 1"));
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 60, SEQUENCIAL_PEDIDO = 7788, SITUACAO = 'G'"));
    Imprime("ex_impressao_nota_avulsa_dremoca");
    EXPECT_EQ(Em(1, 69, 115), QStringLiteral("Pedido No. - 7788"));
}

// The substitution base: the ICMS base and value print "0,00" unless the company's line of
// business is "SOAP".
TEST_F(AvulsaDremoca, ASubstitutionBaseZeroesTheIcmsCellsExceptForSoap)
{
    Avulsa(9301, 4301, 1, 1);
    executa(QStringLiteral("INSERT INTO NORVA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, "
                           "CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO) VALUES (9301, 1, 5, 5401, 300, 18, 54)"));
    for (const char* ramo : {"FRIG", "SOAP"}) {
        SCOPED_TRACE(ramo);
        executa(QStringLiteral("UPDATE NORVA_FIS.EMPRESA SET RAMO_ATIVIDADE = '%1' WHERE CODIGO_EMPRESA = 1").arg(QLatin1String(ramo)));
        executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET SITUACAO = 'G'"));
        Imprime("ex_impressao_nota_avulsa_dremoca");
        const bool soap = QLatin1String(ramo) == QLatin1String("SOAP");
        EXPECT_EQ(Em(1, 45, 26), soap ? QStringLiteral("250,00") : QStringLiteral("0,00"));
        EXPECT_EQ(Em(1, 45, 60), soap ? QStringLiteral("30,00") : QStringLiteral("0,00"));
        EXPECT_EQ(Em(1, 45, 85), QStringLiteral("300,00"));
        EXPECT_EQ(Em(1, 45, 120), QStringLiteral("54,00"));
    }
}

// 15 rows: the 14th on row 41, "A TRANSPORTAR" on 42, the boxes voided and the number at
// the foot; the next form repeats the head, opens with "DE TRANSPORTE" on 27 and the 15th
// row on 28. A full last form sends the body remarks one row lower.
TEST_F(AvulsaDremoca, TheItemsRunOverContinuedForms)
{
    Curta(9301, 4301, 15);
    Imprime("ex_impressao_nota_avulsa_dremoca");
    ASSERT_EQ(gravador->Paginas(), 2);
    EXPECT_EQ(Em(1, 41, 15), QStringLiteral("ACEM"));
    EXPECT_EQ(Em(1, 42, 28), QStringLiteral("A TRANSPORTAR....    3.500,00"));
    EXPECT_EQ(Em(1, 45, 26), QStringLiteral("******"));
    EXPECT_EQ(Em(1, 68, 107), QStringLiteral("004301"));
    EXPECT_EQ(Em(2, 7, 148), QStringLiteral("004301"));
    EXPECT_EQ(Em(2, 27, 10), QStringLiteral("DE TRANSPORTE .....  3.500,00"));
    EXPECT_EQ(Em(2, 28, 15), QStringLiteral("ACEM"));
    EXPECT_EQ(Em(2, 47, 148), QStringLiteral("3.750,00"));
    ComparaComOuro(QStringLiteral("dremoca_folha2"), 2);

    Curta(9302, 4302, 14);
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = 'ENTREGAR CEDO' WHERE SEQUENCIAL_NOTA_SAIDA = 9302"));
    Imprime("ex_impressao_nota_avulsa_dremoca");
    ASSERT_EQ(gravador->Paginas(), 1);
    EXPECT_EQ(Em(1, 41, 15), QStringLiteral("ACEM"));
    EXPECT_EQ(Em(1, 42, 9), QStringLiteral("ENTREGAR CEDO"));
}

// Under the locked sequence, two unprinted invoices take 1501 and 1502 (stored with their
// titles and the company's sequence) and a printed one keeps its number; each is committed
// as its form is written, so a preview closed without printing keeps them too.
TEST_F(AvulsaDremoca, EachInvoiceIsNumberedAndMarkedAsItsFormIsWritten)
{
    executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CONTROLA_FORMULARIO = 0"));
    Avulsa(9301, 4301, 1, 1);
    Avulsa(9302, 4302, 1, 1);
    Avulsa(9303, 777, 1, 1, 0, QString(), 1, QStringLiteral("I"));
    imprime = true;
    Imprime("ex_impressao_nota_avulsa_dremoca");
    ASSERT_EQ(gravador->Paginas(), 3);
    EXPECT_EQ(Em(1, 7, 148), QStringLiteral("001501"));
    EXPECT_EQ(Em(2, 7, 148), QStringLiteral("001502"));
    EXPECT_EQ(Em(3, 7, 148), QStringLiteral("000777"));
    EXPECT_EQ(NotaSaida(9302), 1502);
    EXPECT_EQ(Titulos(9302).value(0), QStringLiteral("1502-1"));
    EXPECT_EQ(Situacao(9301), QStringLiteral("I"));
    EXPECT_EQ(Sequencia(), 1502);
    EXPECT_EQ(Titulos(9303).value(0), QStringLiteral("777-1"));

    executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
    Avulsa(9304, 4304, 1, 1);
    imprime = false;
    const size_t trabalhos = gravador->trabalhos.size();
    Imprime("ex_impressao_nota_avulsa_dremoca");
    EXPECT_EQ(gravador->trabalhos.size(), trabalhos) << "closed without printing";
    EXPECT_EQ(NotaSaida(9304), 1503);
    EXPECT_EQ(Situacao(9304), QStringLiteral("I"));
    EXPECT_EQ(Sequencia(), 1503);
}

// A statement failing after the second number was taken: that invoice's number and the
// sequence move are undone, the first invoice keeps what was committed with its form and
// is printed; a cancelled dialog opens no job.
TEST_F(AvulsaDremoca, AFailureAfterTheLockUndoesOnlyTheInvoiceItStopped)
{
    executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CONTROLA_FORMULARIO = 0"));
    Avulsa(9301, 4301, 1, 1);
    Avulsa(9302, 4302, 1, 1);
    ASSERT_NO_FATAL_FAILURE(FalhaAoAtualizar(conn->Handle(), QStringLiteral("NORVA_MAT.NOTA_SAIDA"), QStringLiteral("NEW.SEQUENCIAL_NOTA_SAIDA = 9302")));
    EXPECT_ANY_THROW(Imprime("ex_impressao_nota_avulsa_dremoca"));
    EXPECT_FALSE(db.InTransaction());
    ASSERT_EQ(gravador->trabalhos.size(), 1u);
    EXPECT_EQ(gravador->Paginas(), 1);
    EXPECT_EQ(Situacao(9301), QStringLiteral("I"));
    EXPECT_EQ(NotaSaida(9301), 1501);
    EXPECT_EQ(Situacao(9302), QStringLiteral("G"));
    EXPECT_EQ(NotaSaida(9302), 4302);
    EXPECT_EQ(Sequencia(), 1501);
    ASSERT_EQ(sqlite3_exec(conn->Handle(), "DROP TRIGGER FALHA", nullptr, nullptr, nullptr), SQLITE_OK);
    Desmarca(9301, 4301);

    contexto.PrintDialog1 = [] { return false; };
    const qsizetype eventos = gravador->eventos.size();
    Imprime("ex_impressao_nota_avulsa_dremoca");
    EXPECT_EQ(gravador->eventos.size(), eventos) << "no job opened";
    EXPECT_EQ(Situacao(9301), QStringLiteral("G"));
}

TEST_F(AvulsaDremoca, EveryStatementOfTheDremocaFormPrepares)
{
    QStringList problemas;
    for (const QString& sql : SqlNotaAvulsaDremoca())
        for (const QString& x : conn->Check(sql)) problemas << x;
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

// The read of the company's next form number is the form's own statement, with its change
// tag, as every other statement of the form.
TEST_F(AvulsaDremoca, TheNextFormNumberIsReadWithTheFormsTag)
{
    executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CONTROLA_FORMULARIO = 0"));
    Avulsa(9301, 4301, 1, 1);
    QStringList enviados;
    sqlite3_trace_v2(
        conn->Handle(), SQLITE_TRACE_STMT,
        [](unsigned, void* lista, void* p, void*) -> int {
            static_cast<QStringList*>(lista)->append(QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(p))));
            return 0;
        },
        &enviados);
    Imprime("ex_impressao_nota_avulsa_dremoca");
    sqlite3_trace_v2(conn->Handle(), 0, nullptr, nullptr);
    EXPECT_EQ(NotaSaida(9301), 1501);
    QStringList leituras;
    for (const QString& s : enviados)
        if (s.contains(QStringLiteral("Max(sequencia_nota)"), Qt::CaseInsensitive)) leituras << s;
    ASSERT_FALSE(leituras.isEmpty()) << enviados.join(QLatin1Char('\n')).toStdString();
    for (const QString& s : leituras) EXPECT_TRUE(s.contains(QStringLiteral("/*PRG# 4453*/"))) << s.toStdString();
}
