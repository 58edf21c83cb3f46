// The payable-title record on the scripted database: the defaults of a new title, the
// checks before posting in their order, the edit step, the deletion rules, the write
// statements and the caller rows that drive the browser unseen.
#include "tests/finance/payables/TituloPagarTeste.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/ui/DBCtrls.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"

// Three openings run in a row on one fixture. Before each insert the test scripts the
// local-company parameter and sets the company combo, because the defaults are read at the moment
// of the insert.
TEST_F(TituloPagarTeste, NewTitleDefaults)
{
    struct Caso {
        double empresaEscolhida;
        Variant localParametro;
        double empresa, local;
    };
    // With 0 in the combo the title takes company 1, while a chosen 3 is kept. The parameter's 7
    // becomes the local company in both of those rows, and a null parameter gives local company 1.
    const Caso casos[] = {{0, Variant(7.0), 1, 7}, {3, Variant(7.0), 3, 7}, {0, Variant(NullValue{}), 1, 1}};
    // The first insert of the test gets 501. The loop raises the expected key by one for every
    // round, so the three titles are 501, 502 and 503.
    double chave = 501;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.empresaEscolhida);
        // This rule answers a lookup whose first bind is the text "1". The row with company 3
        // expects the same 7, so the parameter is not looked up under the company chosen in the
        // combo.
        db->OnContaining(QStringLiteral("SELECT CODIGO_EMPRESA_LOCAL_TIT_PAGAR FROM NORVA_FIN.PARAMETROS"))
            .WhenParam(QStringLiteral("1"), Variant(QStringLiteral("1")))
            .Returns({"V"}, {{c.localParametro}});
        f->Combo_Empresa->KeyValue(Variant(c.empresaEscolhida));
        Abre("S", "S", "S", 1);
        f->Q_TituloPagar.Insert();
        EXPECT_EQ(Num("SEQUENCIAL_TITULO_PAGAR"), chave);
        EXPECT_EQ(Num("CODIGO_EMPRESA"), c.empresa);
        EXPECT_EQ(Num("CODIGO_EMPRESA_LOCAL"), c.local);
        EXPECT_EQ(Txt("ORIGEM"), QStringLiteral("D"));
        EXPECT_EQ(Txt("MODALIDADE_PAGAMENTO"), QStringLiteral("00"));
        EXPECT_EQ(Txt("USUARIO_CRIACAO"), QStringLiteral("ANA"));
        EXPECT_EQ(Txt("TIPO_DESCONTO"), QStringLiteral("P"));
        EXPECT_EQ(Txt("DESC_TIPO_DESCONTO"), QStringLiteral("%"));
        EXPECT_EQ(Txt("CODIGO_ESPECIE"), QStringLiteral("DUP"));
        EXPECT_EQ(Num("SEQUENCIAL_ESPECIE_TITULO"), 11);
        EXPECT_EQ(Num("CODIGO_INDICE"), 1);
        EXPECT_EQ(Num("VALOR"), 0);
        EXPECT_EQ(f->Q_TituloPagar.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime(), hoje);
        // A cancelled insert consumes its number.
        f->Q_TituloPagar.Cancel();
        chave += 1;
    }
    // The species query puts DUP before TIT before the others, each of the user's.
    const ExecutedStatement* especie = Ultimo(QStringLiteral("E.CODIGO_ESPECIE = 'DUP'"));
    // Ultimo can come back with a null pointer, so the test has to stop here before the statement
    // is read.
    ASSERT_NE(especie, nullptr);
    // The position of the two literals in the text stands for their priority. Should 'TIT' be
    // absent, indexOf gives -1 and the comparison fails too, so the check also proves that both
    // are there.
    EXPECT_LT(especie->SQL.indexOf(QLatin1String("'DUP'")), especie->SQL.indexOf(QLatin1String("'TIT'")));
    EXPECT_EQ(especie->Param(QStringLiteral("USUARIO")).ToString(), QStringLiteral("ANA"));
}

// A user with no species can still start a title, but the species stays empty and posting breaks
// on it. Both species lookups have to be emptied: the one that proposes a default and the one that
// finds a species key.
TEST_F(TituloPagarTeste, UserWithoutSpeciesGetsNoneAndCannotPost)
{
    db->OnContaining(QStringLiteral("E.CODIGO_ESPECIE = 'DUP'")).ReturnsNothing({"SEQUENCIAL_ESPECIE_TITULO", "CODIGO_ESPECIE", "DESCRICAO"});
    db->OnContaining(QStringLiteral("SELECT sequencial_especie_titulo FROM NORVA_FIN.ESPECIE_TITULO")).ReturnsNothing({"V"});
    Abre("S", "S", "S", 1);
    f->Q_TituloPagar.Insert();
    // A field without a value reads as 0 through the numeric accessor and as an empty text through
    // the other one, so these two lines describe an empty species and not a species numbered 0.
    EXPECT_EQ(Num("SEQUENCIAL_ESPECIE_TITULO"), 0);
    EXPECT_EQ(Txt("CODIGO_ESPECIE"), QString());
    Preenche();
    // The species code has no key: its conversion fails before the later checks, and no
    // dialog of a check is shown.
    const size_t antes = db->Executed().size();
    // The exception type matters: a refused check shows a dialog and raises EAbort, whereas this
    // is a plain conversion error with no dialog scripted for it.
    EXPECT_THROW(f->Q_TituloPagar.Post(), EConvertError);
    // The scan starts at the count taken just before Post, so what the opening and the insert ran
    // is left out. A later check would show itself by a statement naming DESCRICAO_TITULO.
    for (size_t i = antes; i < db->Executed().size(); ++i)
        EXPECT_FALSE(db->Executed()[i].Normalized.contains(QLatin1String("DESCRICAO_TITULO"), Qt::CaseInsensitive));
    // A failed post must leave the dataset inserting, so that the user's entries are still there
    // to correct.
    EXPECT_EQ(f->Q_TituloPagar.State(), dsInsert);
}

// While the purchase invoice screen exists, a new title is built from that screen's current
// invoice: the origin becomes M instead of the D of a typed title, and company, supplier, value
// and number come from the invoice row.
TEST_F(TituloPagarTeste, PurchaseInvoiceTitleTakesTheInvoice)
{
    // The query is declared before the form that points to it, so it is destroyed after the form
    // and MainTable stays valid for the form's whole life.
    TQuery nota;
    db->OnContaining(QStringLiteral("FROM NORVA_MAT.NOTA_ENTRADA"))
        .Returns({Col("SEQUENCIAL_NOTA_ENTRADA", ftFloat), Col("CODIGO_EMPRESA", ftFloat), Col("CODIGO_FORNECEDOR", ftFloat),
                  Col("CODIGO_CLIENTE", ftFloat), Col("VALOR_TOTAL", ftFloat), Col("NOTA_ENTRADA", ftFloat),
                  Col("ESPECIE", ftString, 5), Col("SEQUENCIAL_CATEGORIA_ENTRADA", ftFloat)},
                 {{Variant(77.0), Variant(2.0), Variant(9.0), Variant(NullValue{}), Variant(1500.0), Variant(4455.0), Variant("NF"),
                   Variant(4.0)}});
    // The species follows from the invoice's category and not from the user's default: category 4
    // in the invoice row leads to species 13, code NFE.
    db->OnContaining(QStringLiteral("FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA C"))
        .WhenParam(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), Variant(4.0))
        .Returns({"SEQUENCIAL_ESPECIE_TITULO", "CODIGO_ESPECIE", "DESCRICAO"}, {{Variant(13.0), Variant("NFE"), Variant("Nota")}});
    // The supplier's name is fetched by the code found in the invoice, bound as the text "9" and
    // not as a number.
    db->OnContaining(QStringLiteral("SELECT Razao_Social FROM NORVA_MAT.Fornecedor"))
        .WhenParam(QStringLiteral("1"), Variant(QStringLiteral("9")))
        .Returns({"V"}, {{Variant("FORNECEDOR NOVE")}});
    nota.DatabaseName(QStringLiteral("Data_Base"));
    nota.SQL.Add(QStringLiteral("SELECT * FROM NORVA_MAT.NOTA_ENTRADA"));
    nota.Open();
    TF_Nota_Entrada_Detalhe_Novo entrada(nullptr);
    entrada.MainTable = &nota;
    // The insert finds the invoice through this global pointer, so it has to be set before Insert
    // is called.
    F_Nota_Entrada_Detalhe_Novo = &entrada;
    Abre("S", "S", "S", 1);
    f->Q_TituloPagar.Insert();
    EXPECT_EQ(Txt("ORIGEM"), QStringLiteral("M"));
    EXPECT_EQ(Num("SEQUENCIAL_NOTA_ENTRADA"), 77);
    EXPECT_EQ(Num("CODIGO_EMPRESA"), 2);
    EXPECT_EQ(Num("CODIGO_FORNECEDOR"), 9);
    // An invoice without a customer must leave the title's customer null; a 0 here would be a
    // customer code.
    EXPECT_TRUE(f->Q_TituloPagar.FieldByName(QStringLiteral("CODIGO_CLIENTE")).IsNull());
    EXPECT_EQ(Num("VALOR"), 1500);
    // The invoice number is a float and the title's number is text, so 4455.0 has to arrive as
    // "4455", without decimals.
    EXPECT_EQ(Txt("NUMERO_TITULO"), QStringLiteral("4455"));
    EXPECT_EQ(Txt("CODIGO_ESPECIE"), QStringLiteral("NFE"));
    EXPECT_EQ(Txt("RAZAO_SOCIAL_FORNECEDOR"), QStringLiteral("FORNECEDOR NOVE"));
    // The form is a local of this test. Left set, the pointer would dangle once the test ends, and
    // a later insert would read a destroyed form.
    F_Nota_Entrada_Detalhe_Novo = nullptr;
}

// Each row spoils one thing in a title that is otherwise fit to post, so the dialog that appears
// belongs to that one check. The refusal must raise EAbort and leave the title in insert.
TEST_F(TituloPagarTeste, ChecksBeforePostingRefuseInOrder)
{
    struct Caso {
        const char* nome;
        // A function and not a value, because some rows change a field of the title and others
        // replace an answer of the scripted database.
        std::function<void()> prepara;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"no supplier", [this] { f->Q_TituloPagar.FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).Clear(); },
         "Fornecedor inexistente ou inativo!"},
        {"inactive supplier",
         [this] {
             db->OnContaining(QStringLiteral("SELECT /*PRG #4043*/ situacao, id_entidade FROM NORVA_MAT.fornecedor"))
                 .Returns({"situacao", "id_entidade"}, {{Variant("I"), Variant(NullValue{})}});
         },
         "ATENÇÃO: Este fornecedor está inativo !"},
        {"contract title without contract", [this] { Campo("ORIGEM").AsString(QStringLiteral("T")); },
         "É necessário informar o contrato !"},
        {"company not permitted",
         [this] { db->OnDataSet(QStringLiteral("Q_ValidaEmpresa")).WhenParam(QStringLiteral("CODIGO_EMPRESA"), Variant(1.0)).ReturnsNothing({"CODIGO_EMPRESA"}); },
         "Empresa não permitida para este usuário! "},
        {"local company not permitted",
         [this] {
             // The title's company stays 1 and only the local company becomes 7. As the empty
             // answer is tied to 7, the check of the company itself passes and the one of the
             // local company refuses.
             Campo("CODIGO_EMPRESA_LOCAL").AsFloat(7);
             db->OnDataSet(QStringLiteral("Q_ValidaEmpresa")).WhenParam(QStringLiteral("CODIGO_EMPRESA"), Variant(7.0)).ReturnsNothing({"CODIGO_EMPRESA"});
         },
         "Local de Cobrança não permitido para este usuário! "},
        {"discount without date", [this] { Campo("DESCONTO").AsFloat(5); },
         "Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por favor, verifique!"},
        {"species not of the user",
         [this] { db->OnContaining(QStringLiteral("SELECT 1 FROM NORVA_FIN.ESPECIE_TITULO_USUARIO EU")).ReturnsNothing({"X"}); },
         "Espécie de título não permitida para o usuário! Por favor, verifique!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Abre("S", "S", "S", 1);
        f->Q_TituloPagar.Insert();
        Preenche();
        // This must come after Preenche, which would otherwise fill the spoiled field again.
        c.prepara();
        // The dialog is announced before Post because it is shown, and has to be answered, while
        // Post is still running.
        dialogs.Expect(QString::fromUtf8(c.mensagem));
        EXPECT_THROW(f->Q_TituloPagar.Post(), EAbort);
        EXPECT_EQ(f->Q_TituloPagar.State(), dsInsert);
        f->Q_TituloPagar.Cancel();
        // Brings back the normal posting answers that a row may have replaced. Without it the
        // inactive supplier, for instance, would also stop the rows that follow.
        ScriptaPostagem();
    }
    // A discount of 0 without a date passes; the whole title posts.
    Abre("S", "S", "S", 1);
    f->Q_TituloPagar.Insert();
    Preenche();
    f->Q_TituloPagar.Post();
    EXPECT_EQ(f->Q_TituloPagar.State(), dsBrowse);
    EXPECT_EQ(Txt("FAVORECIDO"), QStringLiteral("FORNECEDOR NOVE - 100"));
    EXPECT_EQ(Txt("TIPO_DESCONTO"), QStringLiteral("P"));
}

// The parameter of 3 allows issue dates from three days ago up to today, both ends included. The
// window binds titles of origin D; one of origin M passes even ten days back.
TEST_F(TituloPagarTeste, IssueDateWindowOfTypedTitles)
{
    db->OnContaining(QStringLiteral("SELECT VALOR_N FROM NORVA_FIS.PARAMETRO_CONTABIL")).Returns({"V"}, {{Variant(3.0)}});
    struct Caso {
        // Counted backwards from today, so -1 is tomorrow.
        int diasAtras;
        const char* origem;
        bool passa;
    };
    // 3 and 0 are the two ends of the window and pass; 4 and -1 lie one day outside it on either
    // side and are refused. The last row would be refused too if its origin were D.
    for (const Caso& c : {Caso{3, "D", true}, Caso{0, "D", true}, Caso{4, "D", false}, Caso{-1, "D", false}, Caso{10, "M", true}}) {
        SCOPED_TRACE(c.diasAtras);
        Abre("S", "S", "S", 1);
        f->Q_TituloPagar.Insert();
        Preenche();
        Campo("ORIGEM").AsString(QString::fromLatin1(c.origem));
        Campo("DATA_EMISSAO").AsDateTime(hoje - c.diasAtras);
        if (c.passa) {
            f->Q_TituloPagar.Post();
            EXPECT_EQ(f->Q_TituloPagar.State(), dsBrowse);
        } else {
            dialogs.Expect(QStringLiteral("Data de Emissão não permitida!\r Informe uma data entre 08/03/2026 e 11/03/2026"));
            EXPECT_THROW(f->Q_TituloPagar.Post(), EAbort);
            f->Q_TituloPagar.Cancel();
        }
    }
}

// The rebate typed by the user does not survive the post: it is replaced by the sum of the title's
// occurrences. The typed 50 becomes 30 when they add up to 30, and 0 when the sum is null.
TEST_F(TituloPagarTeste, RebateFollowsTheOccurrences)
{
    struct Caso {
        Variant soma;
        double esperado;
    };
    for (const Caso& c : {Caso{Variant(30.0), 30}, Caso{Variant(NullValue{}), 0}}) {
        db->OnDataSet(QStringLiteral("Q_Ocorrencias")).Returns({"complemento"}, {{c.soma}});
        Abre("S", "S", "S", 1);
        f->Q_TituloPagar.Insert();
        Preenche();
        Campo("ABATIMENTO").AsFloat(50);
        f->Q_TituloPagar.Post();
        EXPECT_EQ(Num("ABATIMENTO"), c.esperado);
        // The sum must be asked for the title being posted. Its key was given at the insert, so it
        // differs between the two rounds and a fixed value would not do here.
        const ExecutedStatement* o = Ultimo(QStringLiteral("SUM(to_number(h.complemento))"));
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->Param(QStringLiteral("sequencial_titulo_pagar")).ToDouble(), Num("SEQUENCIAL_TITULO_PAGAR"));
    }
}

// Once a title is approved its favoured party can be neither changed nor cleared. What counts is a
// real change of value: null and 0 both mean no party, so going from one to the other is accepted,
// as is writing the same 5 again.
TEST_F(TituloPagarTeste, FavouredPartyOfAnApprovedTitleStays)
{
    struct Caso {
        Variant antes, depois;
        const char* situacao;
        bool recusa;
    };
    const Caso casos[] = {{Variant(5.0), Variant(6.0), "A", true},   {Variant(5.0), Variant(NullValue{}), "A", true},
                          {Variant(5.0), Variant(6.0), "N", false},  {Variant(NullValue{}), Variant(0.0), "A", false},
                          {Variant(5.0), Variant(5.0), "A", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.situacao);
        // The loaded row says N in all the cases, so a refusal cannot come from it.
        db->OnDataSet(QStringLiteral("Q_TituloPagar"))
            .Returns(ColunasTitulo(), {Titulo({{"SEQUENCIAL_TITULO_PAGAR", Variant(300.0)}, {"CODIGO_FAVORECIDO", c.antes},
                                               {"CODIGO_EMPRESA", Variant(1.0)}, {"CODIGO_EMPRESA_LOCAL", Variant(1.0)},
                                               {"ORIGEM", Variant("D")}, {"CODIGO_ESPECIE", Variant("DUP")},
                                               {"CODIGO_FORNECEDOR", Variant(9.0)}, {"RAZAO_SOCIAL_FORNECEDOR", Variant("F")},
                                               {"SITUACAO_APROVACAO", Variant("N")}})});
        // This separate read during the post gives the approval that decides. With A the change
        // from 5 to 6 is refused, with N the same change goes through.
        db->OnContaining(QStringLiteral("SELECT situacao_aprovacao FROM NORVA_FIN.titulo_pagar"))
            .Returns({"V"}, {{Variant(QString::fromLatin1(c.situacao))}});
        Abre("S", "S", "S", 300);
        f->Q_TituloPagar.Edit();
        Campo("CODIGO_FAVORECIDO").Value(c.depois);
        if (c.recusa) {
            dialogs.Expect(QStringLiteral("Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça o processo de aprovação!"));
            EXPECT_THROW(f->Q_TituloPagar.Post(), EAbort);
            EXPECT_EQ(f->Q_TituloPagar.State(), dsEdit);
            f->Q_TituloPagar.Cancel();
        } else {
            f->Q_TituloPagar.Post();
        }
    }
}

// Editing starts from what is stored now and not from what the browser loaded earlier: the row
// came in as N and due today, and after Edit it shows V and a due date five days later.
TEST_F(TituloPagarTeste, EditReadsTheStoredApprovalAndDueDate)
{
    db->OnDataSet(QStringLiteral("Q_TituloPagar"))
        .Returns(ColunasTitulo(), {Titulo({{"SEQUENCIAL_TITULO_PAGAR", Variant(300.0)}, {"SITUACAO_APROVACAO", Variant("N")},
                                           {"SITUACAO", Variant("Pendente")}, {"DATA_VENCIMENTO", Variant(hoje)},
                                           {"ORIGEM", Variant("D")}})});
    db->OnContaining(QStringLiteral("situacao_aprovacao, data_vencimento FROM NORVA_FIN.titulo_pagar"))
        .Returns({Col("situacao_aprovacao", ftString, 1), Col("data_vencimento", ftDateTime)}, {{Variant("V"), Variant(hoje + 5)}});
    Abre("S", "S", "S", 300);
    f->Q_TituloPagar.Edit();
    EXPECT_EQ(Txt("SITUACAO_APROVACAO"), QStringLiteral("V"));
    // The status text has to follow the approval code just read, otherwise the screen would still
    // say Pendente beside a V.
    EXPECT_EQ(Txt("SITUACAO"), QStringLiteral("Vistado"));
    EXPECT_EQ(f->Q_TituloPagar.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime(), hoje + 5);
    // The origin choice: conversion and payroll locked, advance by the detail's flag.
    TDBRadioGroup* rg = F_Titulo_Pagar_Detalhe->RG_Origem;
    // The items are found by the value they store, so the test does not depend on the order in
    // which the radio group shows them.
    EXPECT_FALSE(rg->ItemEnabled(rg->Values().IndexOf(QStringLiteral("O"))));
    EXPECT_FALSE(rg->ItemEnabled(rg->Values().IndexOf(QStringLiteral("L"))));
    EXPECT_FALSE(rg->ItemEnabled(rg->Values().IndexOf(QStringLiteral("A"))));
    EXPECT_TRUE(rg->ItemEnabled(rg->Values().IndexOf(QStringLiteral("D"))));
}

// Two separate rules decide a deletion: the title's origin against the screen that asks for it,
// and the approvals already given, which count only when the company's approval setting is 1.
TEST_F(TituloPagarTeste, DeletionRules)
{
    struct Caso {
        const char* origem;
        const char* v_origem;
        Variant aprovacao;
        std::vector<Variant> contagem;  // aprovado, vistado, reprovado
        const char* mensagem;
    };
    // A title of origin M is refused under v_origem T and deleted under O. With counts 1, 1, 1 the
    // approved message wins over the other two. The last row has one approval but the setting is
    // 0, so the title is deleted.
    const Caso casos[] = {
        {"M", "T", Variant(NullValue{}), {0.0, 0.0, 0.0},
         "Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, Adiantamentos e Conversão por suas respectivas Telas!"},
        {"M", "O", Variant(NullValue{}), {0.0, 0.0, 0.0}, nullptr},
        {"D", "T", Variant(1.0), {0.0, 1.0, 0.0}, "Atenção! Não é permitido excluir um título já vistado!"},
        {"D", "T", Variant(1.0), {1.0, 1.0, 1.0}, "Atenção! Não é permitido excluir um título já aprovado!"},
        {"D", "T", Variant(1.0), {0.0, 0.0, 2.0}, "Atenção! Não é permitido excluir um título reprovado!"},
        {"D", "T", Variant(0.0), {1.0, 0.0, 0.0}, nullptr}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem ? c.mensagem : "passes");
        db->OnContaining(QStringLiteral("SELECT APROVACAO_PAGAMENTO FROM NORVA.CONFIG_NORVA")).Returns({"APROVACAO_PAGAMENTO"}, {{c.aprovacao}});
        db->OnContaining(QStringLiteral("SUM(DECODE(tipo, 'A', 1, 0)) aprovado"))
            .Returns({"aprovado", "vistado", "reprovado"}, {{c.contagem[0], c.contagem[1], c.contagem[2]}});
        db->OnDataSet(QStringLiteral("Q_TituloPagar"))
            .Returns(ColunasTitulo(), {Titulo({{"SEQUENCIAL_TITULO_PAGAR", Variant(300.0)}, {"ORIGEM", Variant(c.origem)}})});
        Abre("S", "S", "S", 300);
        // v_origem belongs to the form and tells who asks for the deletion; it is not the title's
        // own ORIGEM field, which comes from the row scripted above.
        f->v_origem = QString::fromLatin1(c.v_origem);
        if (c.mensagem) {
            dialogs.Expect(QString::fromUtf8(c.mensagem));
            EXPECT_THROW(f->Q_TituloPagar.Delete(), EAbort);
            // A refused deletion must not take the row out of the list either.
            EXPECT_EQ(f->Q_TituloPagar.RecordCount(), 1);
        } else {
            f->Q_TituloPagar.Delete();
            EXPECT_EQ(f->Q_TituloPagar.RecordCount(), 0);
        }
    }
}

// Time removal and the defaults for nulls are done by the SQL itself, so the test looks for the
// functions in the statement's text and not at the bound values.
TEST_F(TituloPagarTeste, WriteStatementsStoreDatesWithoutTimeAndNullsAsZero)
{
    Abre("S", "S", "S", 1);
    f->Q_TituloPagar.Insert();
    Preenche();
    Campo("MULTA").Clear();
    Campo("NUMERO_TITULO_BANCO").Clear();
    // Ten days ahead at 18:00: the .75 is three quarters of a day, which the TRUNC in the insert
    // cuts off.
    Campo("DATA_VENCIMENTO").AsDateTime(hoje + 10.75);
    f->Q_TituloPagar.Post();
    // Post only keeps the row in the dataset's cache. The insert statement runs here, so it cannot
    // be looked for any earlier, and CommitUpdates then clears the pending changes.
    f->Q_TituloPagar.ApplyUpdates();
    f->Q_TituloPagar.CommitUpdates();
    const ExecutedStatement* ins = Ultimo(QStringLiteral("into NORVA_FIN.TITULO_PAGAR"));
    ASSERT_NE(ins, nullptr);
    EXPECT_TRUE(ins->SQL.contains(QStringLiteral("TRUNC(:DATA_VENCIMENTO)")));
    EXPECT_TRUE(ins->SQL.contains(QStringLiteral("NVL(:MULTA,0)")));
    // An empty bank number is stored as a dot and not as 0, because the column holds text.
    EXPECT_TRUE(ins->SQL.contains(QStringLiteral("NVL(:NUMERO_TITULO_BANCO,'.')")));
    EXPECT_TRUE(ins->SQL.contains(QStringLiteral("NVL(:VALOR_DOCUMENTO,0)")));
    // A new title is not settled, so the insert must not carry a settlement date at all.
    EXPECT_FALSE(ins->SQL.contains(QStringLiteral(":DATA_BAIXA")));
    EXPECT_EQ(ins->Param(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).ToDouble(), 501);
    // These two counts pin the column lists: adding or removing a column in either statement has
    // to be matched here on purpose.
    EXPECT_EQ(TituloPagarSQL::ColunasInclusao().size(), 68);
    EXPECT_EQ(TituloPagarSQL::ColunasAlteracao().size(), 63);
    EXPECT_TRUE(TituloPagarSQL::Alteracao().join(QLatin1Char(' ')).contains(QStringLiteral("NVL(:VALOR_FECHAMENTO_CAMBIO,0)")));
    EXPECT_FALSE(TituloPagarSQL::Alteracao().join(QLatin1Char(' ')).contains(QStringLiteral("CODIGO_USUARIO =")));
}

TEST_F(TituloPagarTeste, CallerRowsOfTheGoodsReturnAndThePurchaseInvoice)
{
    // The goods return opens by company with key 0, inserts, and after a cancel finds the
    // row that was current before.
    db->OnDataSet(QStringLiteral("Q_TituloPagar"))
        .Returns(ColunasTitulo(), {Titulo({{"SEQUENCIAL_TITULO_PAGAR", Variant(300.0)}, {"ORIGEM", Variant("D")}}),
                                   Titulo({{"SEQUENCIAL_TITULO_PAGAR", Variant(301.0)}, {"ORIGEM", Variant("D")}})});
    Abre("S", "S", "S", 0);
    // Moves to the second row, 301. If the cancel simply went back to the first row, 300 would
    // show and the check below would fail.
    f->Q_TituloPagar.Next();
    f->utiliza_devolucao = 1;
    f->Q_TituloPagar.Insert();
    EXPECT_EQ(Num("SEQUENCIAL_TITULO_PAGAR"), 501);
    f->Q_TituloPagar.Cancel();
    EXPECT_EQ(Num("SEQUENCIAL_TITULO_PAGAR"), 301);
    // The purchase invoice opens with key 1: no status condition, at most that title; the
    // new key is there right after the insert and stays the current row once saved.
    db->OnDataSet(QStringLiteral("Q_TituloPagar")).Returns(ColunasTitulo(), {});
    Abre("S", "S", "S", 1);
    // The conditions switched on are the user's species and the search by key, and no other.
    EXPECT_EQ(Ligados(), (QStringList{"U2", "01"}));
    f->titulo = true;
    f->Q_TituloPagar.Insert();
    const double nova = Num("SEQUENCIAL_TITULO_PAGAR");
    // 502 and not 501, since the cancelled insert above already used up its number.
    EXPECT_EQ(nova, 502);
    Preenche();
    f->Q_TituloPagar.Post();
    f->Q_TituloPagar.ApplyUpdates();
    f->Q_TituloPagar.CommitUpdates();
    EXPECT_EQ(Num("SEQUENCIAL_TITULO_PAGAR"), nova);
}

// An approval or a visa locks the change screen, unless the title's company has
// ALTERA_TITULO_PAGAR at 1. A null setting counts as not allowed.
TEST_F(TituloPagarTeste, ChangeCommandLocksApprovedTitlesUnlessTheCompanyAllows)
{
    ModalScript modal;
    struct Caso {
        double aprovacoes, vistos;
        Variant alteraTitulo;
        bool ativa;
    };
    const Caso casos[] = {{0, 0, Variant(0.0), true}, {1, 0, Variant(0.0), false}, {0, 2, Variant(NullValue{}), false},
                          {1, 1, Variant(1.0), true}};
    for (const Caso& c : casos) {
        // Gives each row its own trace number: 0, 1, 20 and 11.
        SCOPED_TRACE(c.aprovacoes + 10 * c.vistos);
        db->OnDataSet(QStringLiteral("Q_TituloPagar"))
            .Returns(ColunasTitulo(), {Titulo({{"SEQUENCIAL_TITULO_PAGAR", Variant(300.0)}, {"CODIGO_EMPRESA", Variant(2.0)},
                                               {"EXISTE_APROVACAO", Variant(c.aprovacoes)}, {"EXISTE_VISTO", Variant(c.vistos)},
                                               {"ORIGEM", Variant("D")}, {"VALOR", Variant(10.0)}, {"CODIGO_ESPECIE", Variant("DUP")},
                                               {"CODIGO_FORNECEDOR", Variant(9.0)}, {"RAZAO_SOCIAL_FORNECEDOR", Variant("FORNECEDOR NOVE")},
                                               {"CODIGO_EMPRESA_LOCAL", Variant(2.0)}, {"NUMERO_TITULO", Variant("55")},
                                               {"VALOR_FECHAMENTO_CAMBIO", Variant(0.0)}})});
        // The setting is answered for company 2, the company of the title itself.
        db->OnDataSet(QStringLiteral("Q_BloqueiaAlteracaoTitulo"))
            .WhenParam(QStringLiteral("CODIGO_EMPRESA"), Variant(2.0))
            .Returns({"ALTERA_TITULO_PAGAR"}, {{c.alteraTitulo}});
        Abre("S", "S", "S", 300);
        // Starts as the opposite of the expected value, so the test fails if the detail form is
        // not shown and the handler below does not run.
        bool ativa = !c.ativa;
        TDataSetState estado = dsInactive;
        // Runs in place of the user while the detail form is shown. The state has to be captured
        // in here, because closing with mrCancel may change it before B_AlteraClick returns.
        modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [&](TForm&) {
            ativa = F_Titulo_Pagar_Detalhe->AtivaOuDesativa;
            estado = f->Q_TituloPagar.State();
            return mrCancel;
        });
        f->B_AlteraClick(nullptr);
        EXPECT_EQ(ativa, c.ativa);
        // Shown unsettled, the locked view too is in edit once set up: its modality list
        // took the portfolio value and saved it.
        EXPECT_EQ(estado, dsEdit);
        // The log of the old values is checked where the title can be changed; it begins with the
        // key, then the issue date.
        if (c.ativa) EXPECT_TRUE(f->Log_Norva.startsWith(QStringLiteral("Chave: 300; Emissao: ")));
        const ExecutedStatement* total = Ultimo(QStringLiteral("T_COMPENSADO"));
        ASSERT_NE(total, nullptr);
        EXPECT_EQ(total->Param(QStringLiteral("Chave")).ToDouble(), 300);
        // Emptied so that the next row cannot pass on text left by this one.
        f->Log_Norva.clear();
    }
}

// For a title of origin C the document is the enrolment number, and the enrolment is searched
// together with the title's company.
TEST_F(TituloPagarTeste, AcademicTitleNeedsAnEnrolmentOfItsCompany)
{
    // A document that is not a whole number fails its conversion before the enrolment is read.
    enum Fim { Passa, Recusa, Conversao };
    struct Caso {
        const char* documento;
        std::vector<std::vector<Variant>> matricula;
        Fim fim;
    };
    // "A12" and the empty document fail although an enrolment is scripted, which shows that the
    // conversion comes first. No row and a row with a null Contratante are both refused; 55
    // passes.
    const Caso casos[] = {{"A12", {{Variant(55.0)}}, Conversao}, {"", {{Variant(55.0)}}, Conversao}, {"1234", {}, Recusa},
                          {"1234", {{Variant(NullValue{})}}, Recusa}, {"1234", {{Variant(55.0)}}, Passa}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.documento);
        db->OnContaining(QStringLiteral("FROM NORVA_ACAD.matricula M")).Returns({"Contratante"}, c.matricula);
        Abre("S", "S", "S", 1);
        f->Q_TituloPagar.Insert();
        Preenche();
        Campo("ORIGEM").AsString(QStringLiteral("C"));
        Campo("DOCUMENTO").AsString(QString::fromLatin1(c.documento));
        if (c.fim == Passa) {
            f->Q_TituloPagar.Post();
            const ExecutedStatement* m = Ultimo(QStringLiteral("FROM NORVA_ACAD.matricula M"));
            ASSERT_NE(m, nullptr);
            // The text "1234" has to reach the query as a number, beside the title's company 1.
            EXPECT_EQ(m->Param(QStringLiteral("id_matricula")).ToDouble(), 1234);
            EXPECT_EQ(m->Param(QStringLiteral("codigo_empresa")).ToDouble(), 1);
        } else if (c.fim == Recusa) {
            dialogs.Expect(QStringLiteral("A matrícula informada não pertence a mesma empresa do título!"));
            EXPECT_THROW(f->Q_TituloPagar.Post(), EAbort);
            f->Q_TituloPagar.Cancel();
        } else {
            const size_t antes = db->Executed().size();
            EXPECT_THROW(f->Q_TituloPagar.Post(), EConvertError);
            // Statements before this post do not count, as earlier rows of the loop may have read
            // the enrolment.
            for (size_t i = antes; i < db->Executed().size(); ++i)
                EXPECT_FALSE(db->Executed()[i].Normalized.contains(QLatin1String("NORVA_ACAD.MATRICULA"), Qt::CaseInsensitive));
            EXPECT_EQ(f->Q_TituloPagar.State(), dsInsert);
            f->Q_TituloPagar.Cancel();
        }
    }
}

// The audit row is written inside the caller's transaction when there is one, and is committed on
// its own otherwise.
TEST_F(TituloPagarTeste, AuditRowJoinsTheCallersWorkAndKeepsItsGate)
{
    struct Caso {
        Variant ativa;
        bool transacao;
        bool escreve;
    };
    // The gate reads the reverse of what its column name suggests: 0 writes the row, while 1 and
    // null write nothing.
    for (const Caso& c : {Caso{Variant(0.0), false, true}, Caso{Variant(0.0), true, true}, Caso{Variant(1.0), false, false},
                          Caso{Variant(NullValue{}), false, false}}) {
        db->OnContaining(QStringLiteral("SELECT ativa_log_auditoria FROM NORVA.CONFIG_NORVA")).Returns({"ativa_log_auditoria"}, {{c.ativa}});
        db->OnContaining(QStringLiteral("into NORVA.LOG_NORVA")).Affects(1);
        if (c.transacao) db.Database().StartTransaction();
        QString log = QStringLiteral("Chave: 300");
        const size_t antes = db->Executed().size();
        // The log text is passed as a variable because the call empties it once the row is
        // written. When the gate is closed the text stays as it was.
        f->Registra_Log_Norva(log, QStringLiteral("Alteração"), QStringLiteral("F_Titulo_Pagar"));
        const ExecutedStatement* linha = nullptr;
        for (size_t i = antes; i < db->Executed().size(); ++i)
            if (db->Executed()[i].Normalized.contains(QLatin1String("INTO NORVA.LOG_NORVA"))) linha = &db->Executed()[i];
        // Stops the test on a mismatch. The row with a transaction expects a write, so past this
        // line the pointer is not null where Pending is asked below.
        ASSERT_EQ(linha != nullptr, c.escreve);
        EXPECT_EQ(log.isEmpty(), c.escreve);
        if (linha) {
            EXPECT_EQ(linha->Param(QStringLiteral("log")).ToString(), QStringLiteral("Chave: 300"));
            EXPECT_EQ(linha->Param(QStringLiteral("form")).ToString(), QStringLiteral("F_Titulo_Pagar"));
        }
        if (c.transacao) {
            EXPECT_TRUE(db.Database().InTransaction());  // the caller's work stays open
            EXPECT_TRUE(linha->Pending());
            // Ends the transaction opened above, so that the next row starts without one.
            db.Database().Rollback();
        } else if (linha) {
            EXPECT_TRUE(linha->Committed());
        }
    }
}

TEST_F(TituloPagarTeste, ScrollNamesTheSalesOrderAndPostLocksAReplicatedCompany)
{
    // The first title has sales order 44 and the second has none, so moving on must clear the
    // label and not leave the name of the previous title's order.
    db->OnDataSet(QStringLiteral("Q_TituloPagar"))
        .Returns(ColunasTitulo(), {Titulo({{"SEQUENCIAL_TITULO_PAGAR", Variant(300.0)}, {"ID_ORDEM_VENDA", Variant(44.0)}}),
                                   Titulo({{"SEQUENCIAL_TITULO_PAGAR", Variant(301.0)}})});
    db->OnContaining(QStringLiteral("SELECT Descricao FROM NORVA_VEN.ordem_venda"))
        .WhenParam(QStringLiteral("1"), Variant(QStringLiteral("44")))
        .Returns({"V"}, {{Variant("EXPORTACAO JAPAO")}});
    // Opened without a key, so that both titles are listed and there is a row to move to.
    Abre("S", "S", "S");
    EXPECT_EQ(F_Titulo_Pagar_Detalhe->lblOrdemVenda->Caption(), QStringLiteral("EXPORTACAO JAPAO"));
    f->Q_TituloPagar.Next();
    EXPECT_EQ(F_Titulo_Pagar_Detalhe->lblOrdemVenda->Caption(), QString());
    // The row without replication comes first. The second round can therefore not find a lock left
    // behind by an earlier one.
    for (const Variant& replicacao : {Variant(0.0), Variant(1.0)}) {
        db->OnContaining(QStringLiteral("SELECT utiliza_replicacao_dados FROM NORVA.CONFIG_NORVA"))
            .Returns({"utiliza_replicacao_dados"}, {{replicacao}});
        db->OnDataSet(QStringLiteral("Q_TituloPagar")).Returns(ColunasTitulo(), {});
        Abre("S", "S", "S", 1);
        f->Q_TituloPagar.Insert();
        Preenche();
        f->Q_TituloPagar.Post();
        // With replication at 1 the company can no longer be changed after the post: the field
        // becomes read-only and its search button is disabled. With 0 both stay usable.
        const bool trava = replicacao.ToDouble() == 1;
        EXPECT_EQ(F_Titulo_Pagar_Detalhe->DBEdit20->ReadOnly(), trava);
        EXPECT_EQ(F_Titulo_Pagar_Detalhe->b_Empresa->Enabled(), !trava);
    }
}
