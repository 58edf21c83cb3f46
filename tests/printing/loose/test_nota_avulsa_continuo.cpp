// The continuous loose-invoice forms (the Merovin continuous form, the Wendaro and Colbera
// plants' forms, the Ulmatro Yelkona form) on the embedded stand-in, reached through their
// export names: the body over further forms with the total carried, the head on every
// form, the blocks of the last form kept apart, the hand-over to the plants' forms and the
// status block.
#include "printing/loose/AvulsaContinuo.h"
#include "printing/loose/ImpressaoNotaAvulsa.h"
#include "tests/printing/loose/AvulsaEmbutida.h"

namespace {

struct TFormaTeste {
    const char* exportacao;
    const char* nome;
    int cabecalho;     // the row ImprimeCabecalhoNota leaves the line on
    int limite;        // body lines of a form
    int numeroLinha;   // where the head prints the number
    int numeroColuna;
    int riscadaLinha;  // a crossed-out totals cell of a form that continues
    int riscadaColuna;
    int totalLinha;    // the invoice total's cell
    int totalColuna;
    int codigoColuna;  // the item line's code
};

const TFormaTeste kFormas[] = {
    {"ex_impressao_nota_avulsa_merovin_continuo", "merovin_continuo", 27, 25, 4, 149, 57, 145, 59, 145, 2},
    {"ex_impressao_nota_avulsa_merovin_wendaro", "merovin_wendaro", 27, 24, 1, 147, 53, 145, 56, 145, 1},
    {"ex_impressao_nota_avulsa_merovin_colbera", "merovin_colbera", 26, 25, 3, 147, 52, 145, 54, 145, 2},
    {"ex_ImpressaoNotaAvulsaUlmatroYelkona", "ulmatro_yelkona", 23, 32, 3, 147, 59, 150, 61, 150, 1},
};

class AvulsaContinua : public AvulsaEmbutida {
protected:
    // Invoice `seq` of `itens` one-line items and nothing else in its body.
    void Curta(double seq, int itens, double frete = 0)
    {
        Avulsa(seq, seq - 5000, itens, 1, frete);
        executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = 'ACEM' WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(seq));
    }
    void SemObservacaoIcms() { executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = NULL")); }
    void NovaSelecao() { executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0")); }
    static QString Transportar(double total)
    {
        return QStringLiteral("A TRANSPORTAR....           ") + FormatFloat(QStringLiteral("##,###,##0.00"), total);
    }
    static QString DeTransporte(double total)
    {
        return QStringLiteral("DE TRANSPORTE....           ") + FormatFloat(QStringLiteral("##,###,##0.00"), total);
    }
};

} // namespace

// The status block carries the form's tag after BEGIN and after the updates of the
// invoice and of the sequence, never in the titles' renumbering; every statement of the
// Merovin and Ulmatro head queries prepares on the stand-in.
TEST_F(AvulsaContinua, TheStatementsCarryTheTagAndPrepare)
{
    TLayoutNotaAvulsa merovin;
    merovin.entidadeExterna = true;
    merovin.colunaSubstituicao = "VALOR_ICMS_SUBSTITUICAO";
    TLayoutNotaAvulsa ulmatro;
    ulmatro.colunaSubstituicao = "VALOR_ICMS_SUBSTITUICAO";
    QStringList problemas;
    for (const TLayoutNotaAvulsa* l : {&merovin, &ulmatro}) {
        TEdicaoNotaAvulsa e(&contexto, &rd, *l);
        e.etiqueta = QStringLiteral("/*PRG#7962*/");
        e.etiquetaAtualizacoes = true;
        const QString bloco = e.SqlAtualizacao();
        EXPECT_TRUE(bloco.startsWith(QStringLiteral(" BEGIN /*PRG#7962*/"))) << bloco.toStdString();
        EXPECT_TRUE(bloco.contains(QStringLiteral("UPDATE /*PRG#7962*/ NORVA_MAT.NOTA_SAIDA\n")));
        EXPECT_TRUE(bloco.contains(QStringLiteral("UPDATE /*PRG#7962*/ NORVA_MAT.NOTA_SAIDA_SEQUENCIA\n")));
        EXPECT_TRUE(bloco.contains(QStringLiteral("  UPDATE NORVA_FIN.TITULO_RECEBER T\n")));
        EXPECT_TRUE(bloco.contains(
            QStringLiteral("TO_CHAR(:nota)||SUBSTR(T.NUMERO_TITULO,NORVA.POS(T.NUMERO_TITULO,'-'),LENGTH(T.NUMERO_TITULO))")))
            << "the titles renumbered through NORVA.POS as the suite writes it";
        // Gorlanta tags the invoice's update alone.
        e.etiquetaSequencia = false;
        const QString gorlanta = e.SqlAtualizacao();
        EXPECT_TRUE(gorlanta.contains(QStringLiteral("UPDATE /*PRG#7962*/ NORVA_MAT.NOTA_SAIDA\n")));
        EXPECT_TRUE(gorlanta.contains(QStringLiteral("  UPDATE NORVA_MAT.NOTA_SAIDA_SEQUENCIA\n")));
        e.etiquetaSequencia = true;
        EXPECT_TRUE(e.SqlCabecalho().startsWith(QStringLiteral("SELECT /*PRG#7962*/")));
        EXPECT_TRUE(e.SqlParcelas().startsWith(QStringLiteral(" SELECT /*PRG#7962*/ decode(c.impressao_vencimento_fat,"))) << e.SqlParcelas().toStdString();
        EXPECT_TRUE(e.SqlItens().startsWith(QStringLiteral(" SELECT /*PRG#7962*/ NS.CODIGO_PRODUTO")));
        for (const QString& sql : {e.SqlCabecalho(), e.SqlItens(), e.SqlParcelas(), e.SqlObservacoesIcms(), e.SqlTributos(),
                                   e.SqlClassificacoes(), bloco})
            for (const QString& x : conn->Check(sql)) problemas << x;
    }
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

// One form each: the head, the total in words, the titles, the long description, the
// body and ICMS remarks, the freight text, the totals, carrier, producer, additional
// remarks, tax line, classification and receipt line; the invoice marked, its titles
// renumbered, the sequence moved on.
TEST_F(AvulsaContinua, EachFormPrintsOneForm)
{
    double seq = 9600;
    for (const TFormaTeste& f : kFormas) {
        ++seq;
        NovaSelecao();
        Avulsa(seq, seq - 5000, 2, 3, 15, QStringLiteral("ENTREGAR PELA MANHA"));
        Imprime(f.exportacao);
        ASSERT_EQ(gravador->Paginas(), 1) << f.nome;
        EXPECT_EQ(rd.TamanhoQteLinhas, 88);
        EXPECT_EQ(rd.TamanhoQteColunas, 165);
        EXPECT_TRUE(rd.UsaGerenciadorImpr);
        EXPECT_EQ(Em(1, f.numeroLinha, f.numeroColuna), FormatFloat(QStringLiteral("000000"), seq - 5000)) << f.nome;
        EXPECT_EQ(Em(1, f.cabecalho + 1, f.codigoColuna), QStringLiteral("   10010")) << f.nome;
        EXPECT_EQ(Em(1, f.totalLinha, f.totalColuna), QStringLiteral("515,00")) << f.nome;
        EXPECT_TRUE(Em(1, f.riscadaLinha, f.riscadaColuna) != QStringLiteral("********")) << f.nome;
        ComparaComOuro(QString::fromLatin1(f.nome));
        EXPECT_EQ(Situacao(seq), QStringLiteral("I")) << f.nome;
        EXPECT_EQ(Titulos(seq), (QStringList{QStringLiteral("%1-1").arg(seq - 5000), QStringLiteral("%1-2").arg(seq - 5000),
                                             QStringLiteral("%1").arg(seq - 5000)}))
            << f.nome;
    }
    EXPECT_EQ(Sequencia(), 9604 - 5000);
}

// The carry table of every form: its limit fits one form; one more line moves to a
// second form, the first closing with the items' total so far right below its last body
// line and its cells crossed out, the second repeating the head and opening with the same
// total, the pending line below it; the totals only on the last form.
TEST_F(AvulsaContinua, TheCarryTableOfEveryForm)
{
    SemObservacaoIcms();
    double seq = 9700;
    for (const TFormaTeste& f : kFormas)
        for (int itens : {f.limite, f.limite + 1}) {
            ++seq;
            NovaSelecao();
            Curta(seq, itens);
            Imprime(f.exportacao);
            const std::string caso = std::string(f.nome) + " " + std::to_string(itens);
            const int ultima = f.cabecalho + f.limite;
            if (itens == f.limite) {
                ASSERT_EQ(gravador->Paginas(), 1) << caso;
                EXPECT_EQ(Em(1, ultima, 10 + (f.codigoColuna == 1 ? 0 : 4)), QStringLiteral("ACEM")) << caso;
                EXPECT_TRUE(Em(1, ultima + 1, 10).isEmpty()) << caso;
                continue;
            }
            ASSERT_EQ(gravador->Paginas(), 2) << caso;
            EXPECT_EQ(Em(1, ultima + 1, 10), Transportar(f.limite * 250.0)) << caso;
            EXPECT_EQ(Em(1, f.riscadaLinha, f.riscadaColuna), QStringLiteral("********")) << caso;
            EXPECT_EQ(Em(1, f.numeroLinha, f.numeroColuna), FormatFloat(QStringLiteral("000000"), seq - 5000)) << caso;
            EXPECT_EQ(Em(2, f.numeroLinha, f.numeroColuna), FormatFloat(QStringLiteral("000000"), seq - 5000)) << caso;
            EXPECT_EQ(Em(2, f.cabecalho + 1, 10), DeTransporte(f.limite * 250.0)) << caso;
            EXPECT_EQ(Em(2, f.cabecalho + 2, f.codigoColuna), QStringLiteral("   10010")) << caso;
            EXPECT_EQ(Em(2, f.totalLinha, f.totalColuna), FormatFloat(QStringLiteral("###,###,##0.00"), itens * 250.0)) << caso;
            EXPECT_TRUE(Em(1, f.totalLinha, f.totalColuna) == QStringLiteral("********")) << caso;
            EXPECT_EQ(Situacao(seq), QStringLiteral("I")) << caso;
        }
}

// A break inside a description carries the item it belongs to; one on an item line does
// not; one on the freight line carries every item. Pages kept as golden files.
TEST_F(AvulsaContinua, ABreakInsideADescriptionCarriesItsItem)
{
    SemObservacaoIcms();
    struct Caso {
        int itens;
        int linhasUltimo; // lines the last item's description takes
        double frete;
        double transportado;
    };
    // Continuous form: 25 lines a form. linhasUltimo 0: a body remark after the items.
    const Caso casos[] = {{25, 2, 0, 25 * 250.0}, {26, 1, 0, 25 * 250.0}, {25, 1, 15, 25 * 250.0}, {25, 0, 0, 25 * 250.0}};
    double seq = 9800;
    for (const Caso& c : casos) {
        ++seq;
        NovaSelecao();
        Curta(seq, c.itens, c.frete);
        if (c.linhasUltimo == 0)
            executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = 'ENTREGAR PELA MANHA' WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(seq));
        if (c.linhasUltimo == 2)
            executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = '%1' WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = %2")
                        .arg(QString(45, QLatin1Char('D')) + QStringLiteral("FIM DA DESCRICAO"))
                        .arg(seq * 100 + c.itens));
        Imprime("ex_impressao_nota_avulsa_merovin_continuo");
        ASSERT_EQ(gravador->Paginas(), 2) << c.itens;
        EXPECT_EQ(Em(1, 53, 10), Transportar(c.transportado)) << c.itens;
        EXPECT_EQ(Em(2, 28, 10), DeTransporte(c.transportado)) << c.itens;
        if (c.linhasUltimo == 0)
            executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = 'ENTREGAR PELA MANHA' WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(seq));
        if (c.linhasUltimo == 2) {
            EXPECT_EQ(Em(1, 52, 14), QString(45, QLatin1Char('D')));
            EXPECT_EQ(Em(2, 29, 14), QStringLiteral("FIM DA DESCRICAO"));
            EXPECT_TRUE(Em(2, 29, 2).isEmpty()) << "a continuation carries no item cells";
            ComparaComOuro(QStringLiteral("merovin_continuo_descricao_folha1"), 1);
            ComparaComOuro(QStringLiteral("merovin_continuo_descricao_folha2"), 2);
        } else if (c.frete > 0) {
            EXPECT_TRUE(Em(2, 29, 11).startsWith(QStringLiteral("VENDA SOB. CLAUSULA CIF."))) << "the freight text opens the second form";
        } else if (c.linhasUltimo == 0) {
            EXPECT_EQ(Em(2, 29, 7), QStringLiteral("ENTREGAR PELA MANHA")) << "the remark opens the second form";
        }
    }
}

// Two forms with a description broken over them, each form kept as golden pages.
TEST_F(AvulsaContinua, EveryFormGoesOnOverAFurtherForm)
{
    double seq = 9900;
    for (const TFormaTeste& f : kFormas) {
        ++seq;
        NovaSelecao();
        Avulsa(seq, seq - 5000, f.limite - 1, 2, 0, QStringLiteral("ENTREGAR PELA MANHA"));
        executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = 'ACEM' WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(seq));
        executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = '%1' WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = %2")
                    .arg(QString(100, QLatin1Char('L')))
                    .arg(seq * 100 + f.limite - 1));
        Imprime(f.exportacao);
        ASSERT_EQ(gravador->Paginas(), 2) << f.nome;
        // The last item and its second slice are the form's last lines; its third slice
        // opens the next form, the item carried with it; the remarks follow it there.
        const int descricao = f.codigoColuna == 1 ? 10 : 14;
        EXPECT_EQ(Em(1, f.cabecalho + f.limite, descricao), QString(45, QLatin1Char('L'))) << f.nome;
        EXPECT_EQ(Em(1, f.cabecalho + f.limite + 1, 10), Transportar((f.limite - 1) * 250.0)) << f.nome;
        EXPECT_EQ(Em(2, f.cabecalho + 2, descricao), QString(10, QLatin1Char('L'))) << f.nome;
        EXPECT_EQ(Em(2, f.cabecalho + 3, 7), QStringLiteral("ENTREGAR PELA MANHA")) << f.nome;
        ComparaComOuro(QStringLiteral("%1_folha1").arg(QLatin1String(f.nome)), 1);
        ComparaComOuro(QStringLiteral("%1_folha2").arg(QLatin1String(f.nome)), 2);
    }
}

TEST_F(AvulsaContinua, AForeignCustomerOnEveryForm)
{
    executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET TIPO_PESSOA = 'E', UF = 'EX' WHERE CODIGO_CLIENTE = 101"));
    executa(QStringLiteral("UPDATE NORVA_VEN.ENTIDADE SET UF = 'EX', CIDADE = 'MONTEVIDEO' WHERE ID_ENTIDADE = 101"));
    double seq = 9950;
    for (const TFormaTeste& f : kFormas) {
        ++seq;
        NovaSelecao();
        Avulsa(seq, seq - 5000, 1, 1);
        Imprime(f.exportacao);
        ASSERT_EQ(gravador->Paginas(), 1) << f.nome;
        const QStringList pagina = gravador->PaginaComoTexto(1);
        EXPECT_TRUE(pagina.join(QLatin1Char('\n')).contains(QStringLiteral("00.000.000/0000-00"))) << f.nome;
        EXPECT_TRUE(pagina.join(QLatin1Char('\n')).contains(QStringLiteral("ISENTO"))) << f.nome;
        ComparaComOuro(QStringLiteral("%1_estrangeiro").arg(QLatin1String(f.nome)));
    }
}

// Companies 4 and 5 go to the plants' forms from the three Merovin forms; in a mixed
// selection the highest company's form prints every invoice; the Ulmatro form prints
// them itself.
TEST_F(AvulsaContinua, TheMerovinFormsHandTheSelectionToTheHighestCompanysPlantForm)
{
    executa(QStringLiteral("INSERT INTO NORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (4, 'MEROVIN TRESOVA'), (5, 'MEROVIN BRUSVEL')"));
    struct Caso {
        std::vector<double> empresas;
        int linhaNumero, colunaNumero; // the plant's number cell
    };
    const Caso casos[] = {{{4}, 3, 120}, {{5}, 2, 120}, {{1, 4}, 3, 120}, {{5, 2}, 2, 120}};
    double seq = 10000;
    for (int forma = 0; forma < 3; ++forma)
        for (const Caso& c : casos) {
            NovaSelecao();
            const std::vector<double> notas = UmaAvulsaPorEmpresa(seq, c.empresas);
            const size_t antes = gravador->trabalhos.size();
            EXPECT_THROW(Imprime(kFormas[forma].exportacao), EAbort) << kFormas[forma].nome;
            ASSERT_EQ(gravador->trabalhos.size(), antes + 1);
            EXPECT_EQ(gravador->Paginas(), static_cast<int>(notas.size()));
            QStringList numeros;
            for (int p = 1; p <= gravador->Paginas(); ++p) numeros << Em(p, c.linhaNumero, c.colunaNumero);
            for (double n : notas) EXPECT_TRUE(numeros.contains(FormatFloat(QStringLiteral("000000"), n - 5000))) << n;
            EXPECT_EQ(rd.TamanhoQteLinhas, 96) << "the plant's own page";
            for (double n : notas) EXPECT_EQ(Situacao(n), QStringLiteral("I"));
        }
    NovaSelecao();
    Avulsa(++seq, 4444, 1, 1, 0, QString(), 4);
    Imprime("ex_ImpressaoNotaAvulsaUlmatroYelkona");
    EXPECT_EQ(Em(1, 3, 147), QStringLiteral("004444"));
}

// The producer line: on the Ulmatro form the issuing company's name, for every invoice,
// with or without a SIF number; on the Colbera form company 9 names its producing firm from the settings and
// company 15 prints none.
TEST_F(AvulsaContinua, TheProducerLineWithAndWithoutSif)
{
    Avulsa(9601, 4601, 1, 1);
    Imprime("ex_ImpressaoNotaAvulsaUlmatroYelkona");
    EXPECT_EQ(Em(1, 71, 3), QStringLiteral("MERCADORIA PRODUZIDA POR FRIGORIFICO VALE DO CAPIM LTDA SIF 1234"));

    executa(QStringLiteral("UPDATE NORVA_FIS.EMPRESA SET SIF = NULL WHERE CODIGO_EMPRESA = 1"));
    Imprime("ex_ImpressaoNotaAvulsaUlmatroYelkona");
    EXPECT_EQ(Em(1, 71, 3), QStringLiteral("MERCADORIA PRODUZIDA POR FRIGORIFICO VALE DO CAPIM LTDA SIF ")) << "no test of the SIF";
    EXPECT_EQ(Em(1, 72, 3), QStringLiteral("PEDIDO DO CLIENTE 778"));

    executa(QStringLiteral("INSERT INTO NORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, SIF) VALUES (9, 'MEROVIN COLBERA', '777'), "
                           "(15, 'MEROVIN QUINZE', '888')"));
    qputenv("NORVA_PRODUTOR_EMPRESA_9", "FRIGORIFICO COLBERA S.A.");
    NovaSelecao();
    Avulsa(9602, 4602, 1, 1, 0, QString(), 9);
    Imprime("ex_impressao_nota_avulsa_merovin_colbera");
    EXPECT_EQ(Em(1, 64, 3), QStringLiteral("MERCADORIA PRODUZIDA POR FRIGORIFICO COLBERA S.A. SIF 777"));
    EXPECT_EQ(Em(1, 69, 108), QStringLiteral("004602")) << "the number once more on the last form";
    NovaSelecao();
    Avulsa(9603, 4603, 1, 1, 0, QString(), 15);
    Imprime("ex_impressao_nota_avulsa_merovin_colbera");
    EXPECT_TRUE(Em(1, 64, 3).isEmpty());
    qunsetenv("NORVA_PRODUTOR_EMPRESA_9");
}

// Blocks that share rows are kept apart at their largest counts: tax rows push the
// classifications down, two rows of additional remarks push the Wendaro tax rows down, the
// Colbera carried line keeps its row free of stars, six Ulmatro titles leave the first
// body row alone.
TEST_F(AvulsaContinua, BlocksThatShareRowsAreKeptApart)
{
    auto tributos = [](double seq, int n) {
        for (int k = 1; k < n; ++k)
            executa(QStringLiteral("INSERT INTO NORVA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, "
                                   "CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO, OBSERVACOES) VALUES (%1, 1, 1, %2, 10, 12, 1.2, 'X')")
                        .arg(seq)
                        .arg(5101 + k));
    };
    const QString longa = QString(70, QLatin1Char('A')) + QString(30, QLatin1Char('B'));

    // Continuous form: six tax rows on 72 to 77, the classifications from 78.
    Avulsa(9601, 4601, 1, 1);
    tributos(9601, 6);
    Imprime("ex_impressao_nota_avulsa_merovin_continuo");
    EXPECT_EQ(Em(1, 72, 87), QStringLiteral("   5101"));
    EXPECT_EQ(Em(1, 72, 3), QStringLiteral("PEDIDO DO CLIENTE 778")) << "the remarks beside the first tax row";
    EXPECT_EQ(Em(1, 77, 87), QStringLiteral("   5106"));
    EXPECT_TRUE(Em(1, 76, 88).isEmpty());
    EXPECT_EQ(Em(1, 78, 88), QStringLiteral("0201-02013000"));

    // Wendaro: remarks on 70 and 71, the three tax rows from 72, the classification on 75.
    NovaSelecao();
    Avulsa(9602, 4602, 1, 1);
    tributos(9602, 3);
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET OBSERVACOES_ADICIONAIS = '%1' WHERE SEQUENCIAL_NOTA_SAIDA = 9602").arg(longa));
    Imprime("ex_impressao_nota_avulsa_merovin_wendaro");
    EXPECT_EQ(Em(1, 70, 3), QString(70, QLatin1Char('A')));
    EXPECT_EQ(Em(1, 71, 3), QString(30, QLatin1Char('B')));
    EXPECT_EQ(Em(1, 72, 3), QStringLiteral("   5101"));
    EXPECT_EQ(Em(1, 74, 3), QStringLiteral("   5103"));
    EXPECT_EQ(Em(1, 75, 3), QStringLiteral("0201-02013000"));

    // Colbera: three tax rows on 69 to 71, the classification on 72.
    NovaSelecao();
    Avulsa(9603, 4603, 1, 1);
    tributos(9603, 3);
    Imprime("ex_impressao_nota_avulsa_merovin_colbera");
    EXPECT_EQ(Em(1, 71, 3), QStringLiteral("   5103"));
    EXPECT_EQ(Em(1, 72, 3), QStringLiteral("0201-02013000"));

    // Colbera's carried line on row 52, the first totals row: no stars over it.
    SemObservacaoIcms();
    NovaSelecao();
    Curta(9604, 26);
    Imprime("ex_impressao_nota_avulsa_merovin_colbera");
    ASSERT_EQ(gravador->Paginas(), 2);
    EXPECT_EQ(Em(1, 52, 10), Transportar(25 * 250.0));
    EXPECT_TRUE(Em(1, 52, 19).isEmpty());
    EXPECT_EQ(Em(1, 52, 85), QStringLiteral("********"));
    EXPECT_EQ(Em(1, 54, 19), QStringLiteral("********"));

    // Ulmatro: seven titles, six on rows 18 to 23; row 24 holds the first body line.
    NovaSelecao();
    Avulsa(9605, 4605, 1, 7);
    Imprime("ex_ImpressaoNotaAvulsaUlmatroYelkona");
    EXPECT_EQ(Em(1, 18, 107), QStringLiteral("4605-1"));
    EXPECT_EQ(Em(1, 23, 107), QStringLiteral("4605-6"));
    EXPECT_TRUE(Em(1, 24, 107).isEmpty());
    EXPECT_TRUE(Em(1, 24, 149).isEmpty());
    EXPECT_EQ(Em(1, 24, 1), QStringLiteral("   10010"));
}

// The Wendaro form has no freight text and no words; the freight cell of a CIF invoice is
// "0,00". The Ulmatro form writes its words in capitals throughout.
TEST_F(AvulsaContinua, TheFormsOwnWordsAndFreight)
{
    Avulsa(9601, 4601, 1, 1, 15);
    Imprime("ex_impressao_nota_avulsa_merovin_wendaro");
    const QString pagina = gravador->PaginaComoTexto(1).join(QLatin1Char('\n'));
    EXPECT_FALSE(pagina.contains(QStringLiteral("VENDA SOB. CLAUSULA CIF.")));
    EXPECT_FALSE(pagina.contains(QStringLiteral("REAIS")));
    EXPECT_EQ(Em(1, 56, 19), QStringLiteral("0,00"));

    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET VALOR_TOTAL = 2000000 WHERE SEQUENCIAL_NOTA_SAIDA = 9601"));
    Imprime("ex_ImpressaoNotaAvulsaUlmatroYelkona");
    EXPECT_EQ(Em(1, 19, 17), QStringLiteral("DOIS MILHOES DE REAIS"));
    Imprime("ex_impressao_nota_avulsa_merovin_continuo");
    EXPECT_EQ(Em(1, 20, 17), QStringLiteral("DOIS MILHoES DE REAIS"));
}

// A reprint writes nothing; a failing status block on the second invoice keeps the first
// one marked and printed; an empty selection prints no page; a null printer is refused.
TEST_F(AvulsaContinua, FailuresWriteNothing)
{
    for (const TFormaTeste& f : kFormas) {
        NovaSelecao();
        Avulsa(9601, 4601, 1, 1, 0, QString(), 1, QStringLiteral("I"));
        executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET NUMERO_TITULO = 'ANTIGO-1' WHERE SEQUENCIAL_TITULO_RECEBER = 96011"));
        Imprime(f.exportacao);
        EXPECT_EQ(gravador->Paginas(), 1) << f.nome;
        EXPECT_EQ(Titulos(9601), QStringList{"ANTIGO-1"}) << f.nome;
        EXPECT_EQ(Sequencia(), 1500) << f.nome;
        executa(QStringLiteral("DELETE FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 9601"));
        executa(QStringLiteral("DELETE FROM NORVA_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = 9601"));
        executa(QStringLiteral("DELETE FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = 9601"));
        executa(QStringLiteral("DELETE FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 96011"));
        executa(QStringLiteral("DELETE FROM NORVA_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 9601"));
    }

    NovaSelecao();
    Avulsa(9602, 4602, 1);
    Avulsa(9603, 4603, 1);
    FalhaAoAtualizar(conn->Handle(), QStringLiteral("NORVA_MAT.NOTA_SAIDA"), QStringLiteral("OLD.SEQUENCIAL_NOTA_SAIDA = 9603"));
    for (const TFormaTeste& f : kFormas) {
        Desmarca(9602, 4602);
        const size_t antes = gravador->trabalhos.size();
        EXPECT_ANY_THROW(Imprime(f.exportacao)) << f.nome;
        EXPECT_EQ(gravador->trabalhos.size(), antes + 1) << f.nome << ": the invoice before it is printed";
        EXPECT_EQ(Situacao(9602), QStringLiteral("I")) << f.nome << ": and stays marked";
        EXPECT_EQ(Situacao(9603), QStringLiteral("G")) << f.nome;
        EXPECT_FALSE(db.InTransaction());
    }
    ASSERT_EQ(sqlite3_exec(conn->Handle(), "DROP TRIGGER FALHA", nullptr, nullptr, nullptr), SQLITE_OK);

    NovaSelecao();
    for (const TFormaTeste& f : kFormas) {
        const size_t antes = gravador->trabalhos.size();
        Imprime(f.exportacao);
        EXPECT_EQ(gravador->trabalhos.size(), antes) << f.nome << ": no page";
        try {
            EditionRegistry::Call<EditionKind::OwnerPrinter>(QString::fromLatin1(f.exportacao), static_cast<TComponent*>(&contexto),
                                                             static_cast<TRDprint*>(nullptr));
            ADD_FAILURE() << f.nome << ": a null printer was accepted";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("impressora não foi informada"))) << e.Message().toStdString();
        }
    }
}

// Two invoices in one run: each starts on a form of its own with nothing carried, its
// number on its forms; both marked.
TEST_F(AvulsaContinua, EachInvoiceStartsItsOwnFormWithNothingCarried)
{
    SemObservacaoIcms();
    Curta(9601, 33);
    Curta(9602, 1);
    Imprime("ex_ImpressaoNotaAvulsaUlmatroYelkona");
    ASSERT_EQ(gravador->Paginas(), 3);
    EXPECT_EQ(Em(1, 56, 10), Transportar(32 * 250.0));
    EXPECT_EQ(Em(2, 24, 10), DeTransporte(32 * 250.0));
    EXPECT_EQ(Em(2, 25, 1), QStringLiteral("   10010")) << "the 33rd item";
    EXPECT_EQ(Em(2, 61, 150), QStringLiteral("8.250,00"));
    EXPECT_EQ(Em(3, 3, 147), QStringLiteral("004602"));
    EXPECT_EQ(Em(3, 24, 1), QStringLiteral("   10010")) << "the second invoice from the first body row";
    EXPECT_TRUE(Em(3, 24, 10) == QStringLiteral("ACEM"));
    EXPECT_EQ(Em(3, 59, 17), QStringLiteral("250,00"));
    EXPECT_EQ(Em(3, 61, 150), QStringLiteral("250,00"));
    EXPECT_EQ(Situacao(9601), QStringLiteral("I"));
    EXPECT_EQ(Situacao(9602), QStringLiteral("I"));
}

// The instalments the forms hold (four on the continuous and Wendaro forms, six on the
// Colbera form) and the classifications without a limit: four a row from row 76 on the
// continuous form, one a row from row 73 on the Wendaro form.
TEST_F(AvulsaContinua, InstalmentsUpToTheFormsSlotsAndEveryClassification)
{
    SemObservacaoIcms();
    for (int k = 1; k <= 10; ++k) {
        executa(QStringLiteral("INSERT INTO NORVA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_CLASSIFICACAO, CODIGO_NCM) "
                               "VALUES (%1, 'C%2', '0201%2')")
                    .arg(100 + k)
                    .arg(k, 2, 10, QLatin1Char('0')));
        executa(QStringLiteral("INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, ID_CLASSIFICACAO_FISCAL) "
                               "VALUES (%1, '%1', 'CORTE %2', %3)")
                    .arg(20000 + k)
                    .arg(k)
                    .arg(100 + k));
    }
    struct Caso {
        const char* exportacao;
        int primeiraParcela, colunaParcela, parcelas;
        std::vector<std::pair<int, int>> classificacoes; // row and column of the 1st, 4th, 5th, 9th, 10th
    };
    const Caso casos[] = {
        {"ex_impressao_nota_avulsa_merovin_continuo", 21, 107, 4, {{76, 88}, {76, 136}, {77, 88}, {78, 88}, {78, 104}}},
        {"ex_impressao_nota_avulsa_merovin_wendaro", 22, 22, 4, {{73, 3}, {76, 3}, {77, 3}, {81, 3}, {82, 3}}},
        {"ex_impressao_nota_avulsa_merovin_colbera", 19, 107, 6, {{71, 3}, {74, 3}, {75, 3}, {79, 3}, {80, 3}}},
    };
    double seq = 9600;
    for (const Caso& c : casos) {
        ++seq;
        NovaSelecao();
        Curta(seq, 10);
        for (int k = 1; k <= 10; ++k)
            executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_NOTA_SERVICO SET CODIGO_PRODUTO = %1 WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = %2")
                        .arg(20000 + k)
                        .arg(seq * 100 + k));
        for (int t = 2; t <= 7; ++t) {
            executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE, NUMERO_TITULO, "
                                   "VALOR, DATA_VENCIMENTO, SEQUENCIAL_ESPECIE_TITULO) VALUES (%1, 1, 101, 'P-%2', 10, TO_DATE('2027-02-1%2', 'YYYY-MM-DD'), 11)")
                        .arg(seq * 10 + t)
                        .arg(t));
            executa(QStringLiteral("INSERT INTO NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) VALUES (%1, %2)")
                        .arg(seq * 10 + t)
                        .arg(seq));
        }
        Imprime(c.exportacao);
        ASSERT_EQ(gravador->Paginas(), 1) << c.exportacao;
        EXPECT_FALSE(Em(1, c.primeiraParcela + c.parcelas - 1, c.colunaParcela).isEmpty()) << c.exportacao;
        EXPECT_TRUE(Em(1, c.primeiraParcela + c.parcelas, c.colunaParcela).isEmpty()) << c.exportacao << ": no further instalment";
        const int n[5] = {1, 4, 5, 9, 10};
        for (int i = 0; i < 5; ++i) {
            const auto [linha, coluna] = c.classificacoes[i];
            EXPECT_EQ(Em(1, linha, coluna), QStringLiteral("C%1-0201%1").arg(n[i], 2, 10, QLatin1Char('0'))) << c.exportacao << " " << n[i];
        }
    }
}
