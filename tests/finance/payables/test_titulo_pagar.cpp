// The payable-title browser and its record on the scripted database: the stretches the
// status boxes and the key switch on, the search word's operator, case and wildcards, the
// defaults of a new title, the checks before posting and the deletion rules, as callers
// that drive the browser unseen meet them.
#include "tests/finance/payables/TituloPagarTeste.h"


TEST_F(TituloPagarTeste, StatusBoxesAndKeyChooseTheStretches)
{
    // The answer 1 means the user may see all titles, which keeps the "U" stretch out of the lists
    // expected below.
    db->OnContaining(QStringLiteral("visualizar_titulo_pagar")).Returns({"V"}, {{Variant(1.0)}});
    struct Caso {
        const char *aberto, *liquidado, *vencido;
        double chave;
        QStringList ligados;
    };
    // The boxes do not simply add up. Open alone switches on A and B, and adding overdue drops B.
    // All three boxes together give the same as none, just U2, since neither choice narrows the
    // list by status.
    const Caso casos[] = {
        {"S", "N", "N", 0, {"A", "B", "U2"}}, {"S", "S", "N", 0, {"F", "U2"}}, {"S", "N", "S", 0, {"A", "U2"}},
        {"N", "S", "N", 0, {"D", "U2"}},      {"N", "S", "S", 0, {"C", "U2"}}, {"N", "N", "S", 0, {"A", "C", "U2"}},
        {"S", "S", "S", 0, {"U2"}},           {"N", "N", "N", 0, {"U2"}},
        // A key ignores the status boxes: with 1, at most the title whose key is 1.
        {"S", "S", "S", 1, {"U2", "01"}},     {"S", "N", "N", 42, {"U2", "01"}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1%2%3 %4").arg(c.aberto, c.liquidado, c.vencido).arg(c.chave).toStdString());
        Abre(c.aberto, c.liquidado, c.vencido, c.chave);
        EXPECT_EQ(Ligados(), c.ligados);
        // Both parameters are bound in every case, even with key 0, where the key stretch itself
        // is off.
        EXPECT_EQ(UltimaPesquisa().Param(QStringLiteral("CHAVE")).ToDouble(), c.chave);
        EXPECT_EQ(UltimaPesquisa().Param(QStringLiteral("HOJE")).ToDateTime(), hoje);
    }
}

TEST_F(TituloPagarTeste, RestrictedUserSeesOwnTitlesOnly)
{
    struct Caso {
        std::vector<std::vector<Variant>> linhas;
        bool restrito;
    };
    // Only the answer 1 lifts the restriction. Zero, null and no row at all count as restricted,
    // so a user without a setting sees just the titles of their own.
    const Caso casos[] = {{{{Variant(0.0)}}, true}, {{{Variant(NullValue{})}}, true}, {{}, true}, {{{Variant(1.0)}}, false}};
    for (const Caso& c : casos) {
        // Clearing the rules removes the previous answer but also the title dataset's rule, so
        // both are set again on each pass.
        db->ClearRules();
        db->OnContaining(QStringLiteral("visualizar_titulo_pagar")).Returns({"V"}, c.linhas);
        db->OnDataSet(QStringLiteral("Q_TituloPagar")).Returns(ColunasTitulo(), {});
        Abre("S", "N", "N");
        EXPECT_EQ(Ligados().contains(QStringLiteral("U")), c.restrito);
        // The user is bound as a parameter even when the restriction is off.
        EXPECT_EQ(UltimaPesquisa().Param(QStringLiteral("USUARIO")).ToString(), QStringLiteral("ANA"));
    }
}

TEST_F(TituloPagarTeste, SearchWordTakesOperatorCaseAndWildcards)
{
    db->OnContaining(QStringLiteral("visualizar_titulo_pagar")).Returns({"V"}, {{Variant(1.0)}});
    struct Caso {
        int campo;
        const char* operador;
        // A pointer to member lets each case name the case option to tick on the fixture's form.
        TRadioButton* TF_Titulo_Pagar::*caixa;
        const char* palavra;
        const char* condicao;
        const char* parametro;
        Variant valor;
    };
    // In the first case " ab12 " is trimmed, put in capitals and wrapped, giving "%AB12%".
    // "Iniciado" adds the wildcard only after the word and "Finalizado" only before it, while
    // comparisons such as "<>" add none. "1234,5" is read with a decimal comma and bound as the
    // number 1234.5.
    const Caso casos[] = {
        {0, "Contendo", &TF_Titulo_Pagar::RadioMaiuscula, " ab12 ", "T.NUMERO_TITULO LIKE :NUMERO_TITULO", "NUMERO_TITULO", "%AB12%"},
        {0, "Iniciado", &TF_Titulo_Pagar::RadioMinuscula, "AB", "T.NUMERO_TITULO LIKE :NUMERO_TITULO", "NUMERO_TITULO", "ab%"},
        {4, "Finalizado", &TF_Titulo_Pagar::RadioIdentico, "Ltda", "F.RAZAO_SOCIAL LIKE :FAVORECIDO", "FAVORECIDO", "%Ltda"},
        {0, "<>", &TF_Titulo_Pagar::RadioIdentico, "x", "T.NUMERO_TITULO <> :NUMERO_TITULO", "NUMERO_TITULO", "x"},
        {9, ">=", &TF_Titulo_Pagar::RadioMaiuscula, "1234,5", "T.VALOR >= :VALOR", "VALOR", Variant(1234.5)},
        {7, "<", &TF_Titulo_Pagar::RadioMaiuscula, "15/03/2026", "T.DATA_VENCIMENTO < :DATA_VENCIMENTO", "DATA_VENCIMENTO",
         Variant(EncodeDate(2026, 3, 15))}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.condicao);
        f->ComboBox1->ItemIndex(c.campo);
        // Changing the field refills the operators, so this must run before the operator is looked
        // up.
        f->ComboBox1Change(f->ComboBox1);
        // Looked up by text because the list depends on the field, and a fixed position could mean
        // another operator.
        f->ComboBox2->ItemIndex(f->ComboBox2->Items().IndexOf(QString::fromUtf8(c.operador)));
        (f.get()->*c.caixa)->Checked(true);
        f->Word_Search->Text(QString::fromUtf8(c.palavra));
        f->B_PesquisaClick(nullptr);
        const ExecutedStatement& st = UltimaPesquisa();
        EXPECT_TRUE(st.SQL.contains(QString::fromUtf8(c.condicao))) << st.SQL.toStdString();
        // Compared as text so that one check serves strings, numbers and dates.
        EXPECT_EQ(st.Param(QString::fromUtf8(c.parametro)).ToString(), c.valor.ToString());
        // Only the chosen field's line changed: the key stretch keeps its "=".
        EXPECT_TRUE(st.SQL.contains(QStringLiteral("T.SEQUENCIAL_TITULO_PAGAR = ::CHAVE")));
    }
    // Value and dates offer only the comparisons.
    f->ComboBox1->ItemIndex(9);
    f->ComboBox1Change(f->ComboBox1);
    EXPECT_EQ(f->ComboBox2->Items().Count(), 6);
    EXPECT_EQ(f->ComboBox2->Text(), QStringLiteral("="));
}

TEST_F(TituloPagarTeste, UnconvertibleSearchWordLeavesTheListClosed)
{
    db->OnContaining(QStringLiteral("visualizar_titulo_pagar")).Returns({"V"}, {{Variant(1.0)}});
    // "doze" cannot be converted for these fields. The conversion error reaches the caller and the
    // query is left closed, so no old or unfiltered list stays on show.
    for (int campo : {1, 6, 9}) {
        f->ComboBox1->ItemIndex(campo);
        f->ComboBox1Change(f->ComboBox1);
        f->Word_Search->Text(QStringLiteral("doze"));
        EXPECT_THROW(f->B_PesquisaClick(nullptr), EConvertError) << campo;
        EXPECT_FALSE(f->Q_TituloPagar.Active());
    }
}

TEST_F(TituloPagarTeste, PagForBoxRule)
{
    struct Caso {
        bool liquidados;
        bool pagfor, abertos, vencidos, liquidadosDepois;
    };
    // Ticking box 4 ticks boxes 1 and 3 and clears box 2 in both cases. If box 2 was ticked
    // beforehand, box 4 does not stay ticked itself, so the user has to tick it again.
    for (const Caso& c : {Caso{false, true, true, true, false}, Caso{true, false, true, true, false}}) {
        // The first pass leaves box 4 ticked; it is cleared here so that ticking it below is a
        // real change.
        f->CheckBox4->Checked(false);
        f->CheckBox1->Checked(false);
        f->CheckBox3->Checked(false);
        f->CheckBox2->Checked(c.liquidados);
        f->CheckBox4->Checked(true);
        EXPECT_EQ(f->CheckBox4->Checked(), c.pagfor);
        EXPECT_EQ(f->CheckBox1->Checked(), c.abertos);
        EXPECT_EQ(f->CheckBox3->Checked(), c.vencidos);
        EXPECT_EQ(f->CheckBox2->Checked(), c.liquidadosDepois);
    }
}

TEST(TituloPagarOrigem, AcademicOriginOnlyWhenConfigured)
{
    // The extra "C" goes in before "O" and not at the end, so "O" moves from position 5 to 6. A
    // position taken from one list does not fit the other.
    EXPECT_EQ(OrigensTituloPagar(false), (QStringList{"M", "T", "A", "D", "P", "O", "L"}));
    EXPECT_EQ(OrigensTituloPagar(true), (QStringList{"M", "T", "A", "D", "P", "C", "O", "L"}));
}

TEST_F(TituloPagarTeste, GridPaintsRowsByDueDateAndTicksPagFor)
{
    // The three rows are one day overdue, due today, and nine days overdue but settled two days
    // ago.
    db->OnDataSet(QStringLiteral("Q_TituloPagar"))
        .Returns(ColunasTitulo(),
                 {Titulo({{"SEQUENCIAL_TITULO_PAGAR", Variant(1.0)}, {"DATA_VENCIMENTO", Variant(hoje - 1)}, {"RETORNO", Variant(1.0)}}),
                  Titulo({{"SEQUENCIAL_TITULO_PAGAR", Variant(2.0)}, {"DATA_VENCIMENTO", Variant(hoje)}, {"RETORNO", Variant(0.0)}}),
                  Titulo({{"SEQUENCIAL_TITULO_PAGAR", Variant(3.0)}, {"DATA_VENCIMENTO", Variant(hoje - 9)}, {"DATA_BAIXA", Variant(hoje - 2)}})});
    Abre("S", "S", "S");
    struct Caso {
        int linha;
        TColor cor;
    };
    // Red is for overdue and blue for due today. The third row keeps the normal colour although
    // its due date has passed: a settlement date outweighs it.
    for (const Caso& c : {Caso{0, clRed}, Caso{1, clBlue}, Caso{2, clWindowText}}) {
        const TCellStyle texto = f->DBGrid1->CellStyle(c.linha, 3);
        EXPECT_EQ(texto.FontColor, c.cor) << c.linha;
        EXPECT_TRUE(texto.DefaultDrawn);
        EXPECT_FALSE(f->DBGrid1->CellStyle(c.linha, 10).DefaultDrawn);  // the PagFor box is drawn by the screen
    }
    // Widens the PagFor column as a user's drag would; releasing the mouse puts it back to 40.
    f->DBGrid1->Columns.Items(10)->Width(90);
    f->DBGrid1MouseUp(nullptr);
    EXPECT_EQ(f->DBGrid1->Columns.Items(10)->Width(), 40);
}
