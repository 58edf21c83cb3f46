// The pre-save rules of a purchase invoice on the scripted database: each rule's refusal
// and completion as a table of cases (the first failure stops the run, completions made
// before it stay), the rural-producer series range, a negative total, a complement equal
// to itself, the access key of electronic models with the window shown and unseen, the
// closing detection, the numbering lock, the questions and the unattended import.
#include "purchases/invoices/U_Nota_Entrada_Novo_AntesGravar_p.h"
#include "tests/purchases/invoices/NotaEntradaRoteiro.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include <functional>

namespace {

// A well-formed key of supplier 501 (CNPJ 11.222.333/0001-81), December 2026, model 55,
// series 1, number 4101.
const QString kChaveBoa = QStringLiteral("35261211222333000181550010000041011000041010");

// Common ground of the pre-save tests: `linha` is the template of the invoice row, the scripted
// answers stand in for the tables the rules read, and `Abre` and `Posta` drive the form. A test
// changes `linha` and the scripted answers first, then calls `Abre`, then changes fields through
// `Campo`, queues the expected dialogs and posts. A change made to `linha` after `Abre` does not
// reach the open row, because the row was built from it by then.
class AntesGravar : public NotaEntradaTeste {
public:
    // An invoice every rule lets through.
    std::map<QString, Variant> linha = {{"SEQUENCIAL_NOTA_ENTRADA", Variant(5.0)},
                                        {"CODIGO_EMPRESA", Variant(1.0)},
                                        {"CODIGO_FORNECEDOR", Variant(501.0)},
                                        {"CGC_FORNECEDOR", Variant("11.222.333/0001-81")},
                                        {"RAZAO_SOCIAL_FORNECEDOR", Variant("COOPERATIVA DO VALE")},
                                        {"UF_CLIENTE_FORNECEDOR", Variant("SP")},
                                        {"NOTA_ENTRADA", Variant(4101.0)},
                                        {"SERIE", Variant("1")},
                                        {"ESPECIE", Variant("NFE")},
                                        {"ORIGEM", Variant("M")},
                                        {"SITUACAO", Variant("A")},
                                        {"SEQUENCIAL_CATEGORIA_ENTRADA", Variant(71.0)},
                                        {"NOME_CATEGORIA", Variant("COMPRA")},
                                        {"CODIGO_MODELO_DOCUMENTO", Variant("55")},
                                        {"DATA_EMISSAO", Variant(EncodeDate(2026, 12, 3))},
                                        {"DATA_ENTRADA", Variant(EncodeDate(2026, 12, 4))},
                                        {"VALOR_TOTAL", Variant(100.0)}};

    // Scripts the answers under which the template invoice passes all the rules, so that a test
    // needs to spoil just the one thing it is about.
    void SetUp() override
    {
        // The base set-up has to come first, since the answers below are registered on the `db` it
        // leaves ready.
        NotaEntradaTeste::SetUp();
        Categoria(0, 1);
        // `Key` gives an answer a short name, and a test later swaps the result with
        // `db->Rule(name).Returns(...)` instead of repeating the SQL fragment. An empty row list
        // there plays a supplier that is not found.
        db->OnContaining(QStringLiteral("FORMA_CALCULO_DIFAL FROM NORVA_MAT.FORNECEDOR"))
            .Returns({"FORMA_CALCULO_DIFAL"}, {{Variant("D")}})
            .Key(QStringLiteral("fornecedor"));
        // 35 equals the first two digits of `kChaveBoa`, so the state agrees with the key as long
        // as a test leaves both alone.
        db->OnContaining(QStringLiteral("CODIGO_ORGAO_SEFAZ FROM NORVA_MAT.ESTADO"))
            .Returns({"CODIGO_ORGAO_SEFAZ"}, {{Variant(35.0)}})
            .Key(QStringLiteral("estado"));
        db->OnContaining(QStringLiteral("SELECT CGC FROM NORVA_FIS.EMPRESA")).Returns({"CGC"}, {{Variant("11.444.777/0001-61")}});
        // By default the model is not electronic, so posting empties any access key.
        // ChaveEletronica turns this answer to 1 to reach the key checks.
        db->OnContaining(QStringLiteral("SELECT ELETRONICO FROM NORVA_FIS.MODELO_DOCUMENTO_EFD"))
            .Returns({"ELETRONICO"}, {{Variant(0.0)}})
            .Key(QStringLiteral("eletronico"));
    }
    // Scripts the row of the invoice's category. Tests call it again after SetUp and count on the
    // newest answer taking over from the earlier one. The argument order differs from the column
    // order: `imprimeDevolucao` is the last argument but the fourth column, so `Categoria(0, 1, 0,
    // 1)` is an active category that asks for a reception. The animal order requirement stays at 0
    // here, and a test that needs it scripts the row itself.
    void Categoria(double devolucao, double ativa, double complemento = 0, double solicitaRecepcao = 0, double imprimeDevolucao = 0)
    {
        db->OnContaining(QStringLiteral("NOTA_COMPLEMENTO, SOLICITA_NUMERO_RECEPCAO FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA"))
            .Returns({"DEVOLUCAO", "EXIGE_ORDEM_COMPRA_ANIMAIS", "ATIVA", "IMPRIME_NOTA_DEVOLUCAO", "ATUALIZA_ESTOQUE_ENTRADA",
                      "NOTA_COMPLEMENTO", "SOLICITA_NUMERO_RECEPCAO"},
                     {{Variant(devolucao), Variant(0.0), Variant(ativa), Variant(imprimeDevolucao), Variant("S"), Variant(complemento),
                       Variant(solicitaRecepcao)}});
    }
    // Reaches the detail window through its global pointer, so it may be called only after `Abre`
    // has brought the form up.
    TF_Nota_Entrada_Detalhe_Novo& Detalhe() { return *F_Nota_Entrada_Detalhe_Novo; }
    // The invoice listed and opened for a change (or a new one when `novo`).
    void Abre(bool novo = false)
    {
        // The listed row is built from `linha` at this moment, which also fixes the old field
        // values that rules comparing before and after will see.
        Linhas({Nota(linha)});
        Mostra();
        if (novo) {
            TQuery& n = f->Q_Nota_Entrada;
            n.Append();
            // The key, the status and the origin are not copied into a new row: they are left to
            // what the insert and the rules put there. The numbering lock test depends on it when
            // it expects origin "D", a value `linha` does not hold.
            for (const auto& [c, v] : linha)
                if (c != QLatin1String("SEQUENCIAL_NOTA_ENTRADA") && c != QLatin1String("SITUACAO") && c != QLatin1String("ORIGEM"))
                    n.FieldByName(c).Value(v);
        } else {
            // Post has rules to run only on a row in edit, and the fields a test changes next need
            // that state too.
            f->Q_Nota_Entrada.Edit();
        }
    }
    // Posts the row: true when it went through, false when a rule aborted it (the row stays
    // in edit or insert). Any other failure is the test's.
    bool Posta()
    {
        // Only the silent abort counts as a refusal. A conversion error or any other exception
        // passes through and fails the test, so a test that expects one calls Post directly.
        try {
            f->Q_Nota_Entrada.Post();
            return true;
        } catch (const EAbort&) {
            // After a refusal the row must still be open, since several tests answer the same
            // question differently and post the same row a second time.
            EXPECT_NE(f->Q_Nota_Entrada.State(), dsBrowse) << "a refused post keeps the row in edit";
            return false;
        }
    }
};

// One row of the rule table. An empty function means there is nothing to do at that step, and the
// loop tests for it before calling.
struct Caso {
    const char* nome;
    // This is the place for changes to `linha` or to the category. The old status "F" of an
    // invoice read closed, for instance, has to be there when the row is loaded.
    std::function<void(AntesGravar&)> prepara; // before the row is opened
    std::function<void(AntesGravar&)> muda;    // on the open row
    // Compared as the whole dialog text, trailing blanks and line breaks included, after
    // conversion from UTF-8.
    const char* mensagem;                       // nullptr: the post goes through
};

} // namespace

// All cases share one fixture object, so the end of each turn must undo whatever its case may have
// changed. A new case that touches another global, flag or scripted answer needs its own restore
// there.
TEST_F(AntesGravar, EachRuleRefusesWithItsMessageAndTheFirstFailureStops)
{
    // Builds the step for the common case of setting one field. The column name is captured as a
    // pointer, which holds because the callers pass string literals.
    const auto campo = [](const char* c, Variant v) { return [c, v](AntesGravar& t) { t.Campo(c).Value(v); }; };
    const Caso casos[] = {
        {"the invoice passes", {}, {}, nullptr},
        {"read by the accounting API", {}, campo("IMPORTACAO_VANTOREL_API", Variant(3.0)),
         "Esse Documento foi importado pela API Contábil e não pode ser Reaberto! Para manutenção utilizar o cadastro de Manutenção "
         "Nota Entrada! "},
        {"key cancelled at SEFAZ", [](AntesGravar& t) { t.linha["CHAVE_ACESSO_NFE"] = Variant(kChaveBoa); },
         [](AntesGravar& t) { t.Detalhe().ErroChaveAcessoSefaz = QStringLiteral(" CANCELADA "); },
         "Não é permitido gravar essa Nota com a Chave de acesso 35261211222333000181550010000041011000041010 pois ela se encontra com "
         "a situação CANCELADA, na SEFAZ! Por favor,verifique! "},
        {"key cancelled at SEFAZ but cleared", {},
         [](AntesGravar& t) { t.Detalhe().ErroChaveAcessoSefaz = QStringLiteral("CANCELADA"); }, nullptr},
        {"no supplier", {}, campo("CODIGO_FORNECEDOR", Variant(Null)), "Informe o Fornecedor para prosseguir com o cadastro da Nota de Entrada"},
        {"no supplier from an XML import: rule 8 answers instead", {},
         [](AntesGravar& t) {
             // With the import flag up, the plain check for a missing supplier steps aside and the
             // supplier lookup decides. That lookup is scripted without rows, hence the
             // "inexistente ou inativo" text in place of "Informe o Fornecedor".
             t.Campo("CODIGO_FORNECEDOR").Clear();
             NotaEntradaImportada = true;
             t.db->Rule(QStringLiteral("fornecedor")).Returns({"FORMA_CALCULO_DIFAL"}, {});
         },
         "Fornecedor inexistente ou inativo!"},
        {"no model", {}, campo("CODIGO_MODELO_DOCUMENTO", Variant(Null)), "É necessário informar o Modelo do Documento na Aba Dados! "},
        {"no model while reopening", {},
         [](AntesGravar& t) {
             // The model is missing exactly as in the case before. The caption of the button is
             // the one difference, and it is what lets the post through.
             t.Campo("CODIGO_MODELO_DOCUMENTO").Clear();
             t.Detalhe().b_conferir_nota->Caption(QStringLiteral("&Reabrir Nota"));
         },
         nullptr},
        {"inactive supplier", {}, [](AntesGravar& t) { t.db->Rule(QStringLiteral("fornecedor")).Returns({"FORMA_CALCULO_DIFAL"}, {}); },
         "Fornecedor inexistente ou inativo!"},
        {"negative total", {}, campo("VALOR_TOTAL", Variant(-0.01)),
         "O valor total não pode ser negativo! Por favor, verifique se já foi informado o valor total dos Produtos ou dos Serviços ou "
         "se o valor do desconto não está deixando o total da nota com valor Negativo!"},
        {"zero total", {}, campo("VALOR_TOTAL", Variant(0.0)), nullptr},
        {"category not granted", {}, [](AntesGravar& t) { t.db->Rule(QStringLiteral("permissao")).Returns({"POSSUI_RECEPCAO_FISICA"}, {}); },
         "Usuário não possui permissão para a Categoria escolhida! Por favor, verifique!"},
        {"freight model without origin city", {}, campo("CODIGO_MODELO_DOCUMENTO", Variant("57")),
         "Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo Município Origem. Por favor, verifique!"},
        {"freight model without destination city", {},
         [](AntesGravar& t) {
             // The origin city is filled so that the first of the two city checks passes and the
             // refusal can come only from the missing destination.
             t.Campo("CODIGO_MODELO_DOCUMENTO").AsString(QStringLiteral("67"));
             t.Campo("ORIGEM_FRETE").AsFloat(3543402);
         },
         "Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo Município Destino. Por favor, verifique!"},
        {"freight model of an invoice read closed", [](AntesGravar& t) { t.linha["SITUACAO"] = Variant("F"); },
         campo("CODIGO_MODELO_DOCUMENTO", Variant("57")), nullptr},
        {"contract instalment due before the entry", {},
         [](AntesGravar& t) {
             // The instalment falls due on 3 December and the template's entry date is 4 December,
             // so the entry is one day too late.
             t.Detalhe().contrato_despesa = 1;
             t.Campo("ID_CONTRATO").AsFloat(8);
             t.Campo("VENCIMENTO_PARCELA").AsDateTime(EncodeDate(2026, 12, 3));
         },
         "Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título do contrato!"},
        {"a reception asked for and none given", [](AntesGravar& t) { t.Categoria(0, 1, 0, 1); }, {},
         "A categoria usada esta marcada que Solicita Recepção , porém não existe recepção para esta nota.\rInforme uma Recepção!"},
    };
    // Each turn opens a new form, applies the case, posts, checks how far the rules got and puts
    // the shared state back.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Copied before `prepara` runs, because that step may write to the template.
        const auto linhaOriginal = linha;
        if (c.prepara) c.prepara(*this);
        Abre();
        if (c.muda) c.muda(*this);
        if (c.mensagem) dialogs.Expect(QString::fromUtf8(c.mensagem));
        // Opening the form runs statements of its own. Clearing the log here leaves just those of
        // the post, which the permission count below relies on.
        db->ClearLog();
        EXPECT_EQ(Posta(), c.mensagem == nullptr);
        // A refused row is still in edit, so it is cancelled before the form is destroyed.
        if (f->Q_Nota_Entrada.State() != dsBrowse) f->Q_Nota_Entrada.Cancel();
        // Nothing after the first refusal runs: the permission (rule 24) is read only by runs
        // that got that far.
        const bool chegouPermissao = db->Count(QStringLiteral("C.POSSUI_RECEPCAO_FISICA FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA")) > 0;
        const QString m = c.mensagem ? QString::fromUtf8(c.mensagem) : QString();
        // Derives from the message whether the post should have read the permission: yes for the
        // permission refusal itself, for the two city refusals that follow it and for a post that
        // goes through. The negative total, the contract instalment and the missing reception are
        // refused earlier, so for them the count must be zero. A new case refused after the
        // permission has to be added to this condition.
        const bool depoisDaPermissao = m.startsWith(QStringLiteral("Usuário não possui")) || m.contains(QStringLiteral("Município")) ||
                                       c.mensagem == nullptr;
        EXPECT_EQ(chegouPermissao, depoisDaPermissao);
        // This flag is a global and would otherwise carry over to the next case, where a missing
        // supplier would be answered by the wrong rule.
        NotaEntradaImportada = false;
        linha = linhaOriginal;
        // The form goes first and its global pointer is cleared with it, so the next `Abre` does
        // not meet a pointer to a destroyed window.
        f.reset();
        F_Nota_Entrada_Novo = nullptr;
        // Some cases emptied these two answers. Both get their rows back, and the category returns
        // to the plain active one.
        db->Rule(QStringLiteral("fornecedor")).Returns({"FORMA_CALCULO_DIFAL"}, {{Variant("D")}});
        db->Rule(QStringLiteral("permissao")).Returns({"POSSUI_RECEPCAO_FISICA"}, {{Variant(0.0)}});
        Categoria(0, 1);
    }
}

TEST_F(AntesGravar, CompletionsMadeBeforeARefusalStayInTheRow)
{
    // The supplier's DIFAL form (rule 8a) and the paper model's cleared key (rule 10) stay
    // when the total (rule 21) refuses.
    linha["CHAVE_ACESSO_NFE"] = Variant(kChaveBoa);
    // Starts as "U", different from the scripted supplier's "D", so that finding "D" after the
    // refusal proves the rule wrote it.
    linha["FORMA_CALCULO_DIFAL"] = Variant("U");
    Abre();
    // The negative total is set on the open row, and the rule that refuses it comes after the two
    // that complete the row.
    Campo("VALOR_TOTAL").AsFloat(-5);
    dialogs.Expect(QStringLiteral("O valor total não pode ser negativo! Por favor, verifique se já foi informado o valor total dos Produtos ou "
                                  "dos Serviços ou se o valor do desconto não está deixando o total da nota com valor Negativo!"));
    EXPECT_FALSE(Posta());
    EXPECT_EQ(Campo("FORMA_CALCULO_DIFAL").AsString(), QStringLiteral("D"));
    EXPECT_TRUE(Campo("CHAVE_ACESSO_NFE").IsNull()) << "a paper model keeps no key";
    EXPECT_EQ(Campo("VALOR_TOTAL").AsFloat(), -5);
}

// Checks both edges of the range from either side: 919 and 970 are refused, 920 and 969 pass. An
// empty series passes as well, so the range applies to a series that was filled in.
TEST_F(AntesGravar, TheRuralProducerSeriesLiesBetween920And969)
{
    const std::pair<const char*, bool> series[] = {{"919", false}, {"920", true}, {"969", true}, {"970", false}, {"", true}};
    for (const auto& [serie, passa] : series) {
        SCOPED_TRACE(serie);
        Abre();
        // Switches the range check on. The template's series "1" passes in the other tests because
        // this flag is not set there.
        Detalhe().vNFE_Produtor_Rural = 1;
        Campo("SERIE").AsString(QLatin1String(serie));
        if (!passa)
            dialogs.Expect(QStringLiteral("Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor, verifique "
                                          "configuração nos Parametros Comerciais, aba Faturamento!"));
        EXPECT_EQ(Posta(), passa);
        f.reset();
        F_Nota_Entrada_Novo = nullptr;
    }
    // A series that is not a number is the conversion error the application reports, and
    // the row stays in edit.
    Abre();
    Detalhe().vNFE_Produtor_Rural = 1;
    Campo("SERIE").AsString(QStringLiteral("A1"));
    // Post is called directly because `Posta` catches only the silent abort, and this error has to
    // be seen by its type.
    EXPECT_THROW(f->Q_Nota_Entrada.Post(), EConvertError);
    EXPECT_EQ(f->Q_Nota_Entrada.State(), dsEdit);
}

TEST_F(AntesGravar, AComplementEqualToItselfIsRefusedNullsReadAsZero)
{
    struct C {
        Variant nota, serie, complemento, serieComplemento;
        bool recusa;
        const char* texto;
    };
    // Number and series must both match for a refusal. In the second case a null number counts as
    // 0 and equals the complement 0, yet the text shows it empty, as "(/1)". In the last case the
    // null complement reads as 0, which differs from 4101, so an ordinary invoice without a
    // complement passes.
    const C casos[] = {
        {Variant(4101.0), Variant("1"), Variant(4101.0), Variant("1"), true, "O N° da NF(4101/1) não pode ser igual ao N° da NF Complementar(4101/1)"},
        {Variant(Null), Variant("1"), Variant(0.0), Variant("1"), true, "O N° da NF(/1) não pode ser igual ao N° da NF Complementar(0/1)"},
        {Variant(4101.0), Variant("1"), Variant(4101.0), Variant("2"), false, ""},
        {Variant(4101.0), Variant("1"), Variant(Null), Variant(Null), false, ""},
    };
    for (const C& c : casos) {
        Abre();
        // Set as variants so that a null from the table reaches the field as null and not as 0 or
        // empty text.
        Campo("NOTA_ENTRADA").Value(c.nota);
        Campo("SERIE").Value(c.serie);
        Campo("NOTA_COMPLEMENTO").Value(c.complemento);
        Campo("SERIE_COMPLEMENTO").Value(c.serieComplemento);
        if (c.recusa) dialogs.Expect(QString::fromUtf8(c.texto));
        EXPECT_EQ(Posta(), !c.recusa) << c.texto;
        f.reset();
        F_Nota_Entrada_Novo = nullptr;
    }
}

namespace {
// The access-key checks of an electronic model.
class ChaveEletronica : public AntesGravar {
public:
    // Turns the template into an invoice of an electronic model. The base set-up must run first,
    // because the "eletronico" answer changed here is registered there.
    void SetUp() override
    {
        AntesGravar::SetUp();
        linha["ID_MODELO_DOCUMENTO_EFD"] = Variant(2.0);
        linha["CHAVE_ACESSO_NFE"] = Variant(kChaveBoa);
        db->Rule(QStringLiteral("eletronico")).Returns({"ELETRONICO"}, {{Variant(1.0)}});
    }
    // Opens the row ready for the key checks. The key field has to be enabled, since a disabled
    // one makes the post clear the key instead of checking it. The key is written after opening so
    // that each case can bring its own, and an empty string plays the missing key.
    void AbreChave(const QString& chave)
    {
        Abre();
        Detalhe().DBEdit_ChaveAcessoNFe->Enabled(true);
        Campo("CHAVE_ACESSO_NFE").AsString(chave);
    }
};
} // namespace

TEST_F(ChaveEletronica, AnAgreeingKeyPassesAndAPaperModelClearsIt)
{
    AbreChave(kChaveBoa);
    EXPECT_TRUE(Posta());
    EXPECT_EQ(Campo("CHAVE_ACESSO_NFE").AsString(), kChaveBoa);
    // The SEFAZ code must have been looked up by the supplier's state in the row, here "SP".
    const ExecutedStatement* e = db->Find(QStringLiteral("CODIGO_ORGAO_SEFAZ FROM NORVA_MAT.ESTADO"));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Param(QStringLiteral("UF")).ToString(), QStringLiteral("SP"));
    f.reset();
    // The key field disabled: no electronic model, the key goes.
    AbreChave(kChaveBoa);
    // The model answer still says electronic at this point, so the disabled field alone is what
    // makes the key go.
    Detalhe().DBEdit_ChaveAcessoNFe->Enabled(false);
    EXPECT_TRUE(Posta());
    EXPECT_TRUE(Campo("CHAVE_ACESSO_NFE").IsNull());
}

TEST_F(ChaveEletronica, BadKeysAndStatesAreRefusedWithTheirMessages)
{
    struct C {
        const char* nome;
        QString chave;
        const char* serie;
        std::function<void(AntesGravar&)> estado;
        QString mensagem;
    };
    // Opening of the text for a key that is well formed but disagrees with the row. The line that
    // names the disagreeing part follows it.
    const QString divergencia = QStringLiteral("Divergencia entre Chave de Acesso e Informação Digitada na Nota: \n");
    // The good key ends in check digit 0: the first 43 digits, weighted 2 to 9 from the right, add
    // up to 375, which leaves 1 when divided by 11, and a remainder of 0 or 1 gives digit 0.
    // Ending in 7 the key keeps its length and fails only on that digit. With the invoice number
    // changed to 4102 the key itself is valid but still says 4101.
    const C casos[] = {
        {"no key", QString(), "1", {}, QStringLiteral("Para o Modelo de Documento Digitado é Obrigatório Informar a Chave de Acesso!")},
        {"a series of letters", kChaveBoa, "A", {}, QStringLiteral("Para Documento Eletrônico é Permitido Apenas Série Numérica, Por Favor Verifique!")},
        {"a state the table lacks", kChaveBoa, "1",
         [](AntesGravar& t) { t.db->Rule(QStringLiteral("estado")).Returns({"CODIGO_ORGAO_SEFAZ"}, {}); },
         QStringLiteral("Estado (SP) Informado no Cadastro do fornecedor, Não Informado no Cadastro de Estado, Por Favor Verifique o Cadastro!")},
        {"a state without SEFAZ code", kChaveBoa, "1",
         [](AntesGravar& t) { t.db->Rule(QStringLiteral("estado")).Returns({"CODIGO_ORGAO_SEFAZ"}, {{Variant(Null)}}); },
         QStringLiteral("É Necessário informar o Código do Orgão Sefaz para o Estado SP, Esse Código deve ser informado no Cadastro de estado!")},
        {"43 digits", kChaveBoa.left(43), "1", {}, QStringLiteral("Chave de Acesso deve possuir 44 dígitos\n")},
        {"a wrong check digit", kChaveBoa.left(43) + QLatin1Char('7'), "1", {}, QStringLiteral("Chave de Acesso Inválida!\n")},
        {"another number", kChaveBoa, "1", [](AntesGravar& t) { t.Campo("NOTA_ENTRADA").AsFloat(4102); },
         divergencia + QStringLiteral("   Número inválido\nPor Favor Corrija a Informação e Tente Novamente!")},
    };
    for (const C& c : casos) {
        SCOPED_TRACE(c.nome);
        AbreChave(c.chave);
        // The window is shown because an unseen one lets a divergent key be saved, as the next
        // test proves, and the last case here would then not be refused.
        Detalhe().Show();
        Campo("SERIE").AsString(QLatin1String(c.serie));
        if (c.estado) c.estado(*this);
        dialogs.Expect(c.mensagem);
        EXPECT_FALSE(Posta());
        Detalhe().Hide();
        f.reset();
        F_Nota_Entrada_Novo = nullptr;
        // Two of the cases emptied the state's answer or made its code null, so the code 35 is put
        // back for the next one.
        db->Rule(QStringLiteral("estado")).Returns({"CODIGO_ORGAO_SEFAZ"}, {{Variant(35.0)}});
    }
}

// Posts the same row twice with the same wrong month. What changes between the two is whether the
// window is visible, so the different outcome is due to that alone.
TEST_F(ChaveEletronica, ADivergentKeyRefusesOnlyWhileTheWindowIsShown)
{
    const QString texto = QStringLiteral("Divergencia entre Chave de Acesso e Informação Digitada na Nota: \n   Mês Inválido\nPor Favor "
                                         "Corrija a Informação e Tente Novamente!");
    AbreChave(kChaveBoa);
    // The key carries December 2026 as "2612". An issue date of 30 November contradicts its month
    // and nothing else in it.
    Campo("DATA_EMISSAO").AsDateTime(EncodeDate(2026, 11, 30));
    Detalhe().Show();
    dialogs.Expect(texto);
    EXPECT_FALSE(Posta()) << "shown: refused";
    EXPECT_EQ(Detalhe().ActiveControl(), Detalhe().DBEdit_ChaveAcessoNFe) << "the key field takes the focus";
    Detalhe().Hide();
    // Unseen (an import posting it): told, and saved as it came.
    dialogs.Expect(texto);
    EXPECT_TRUE(Posta());
    EXPECT_EQ(Campo("CHAVE_ACESSO_NFE").AsString(), kChaveBoa);
}

TEST_F(AntesGravar, TheSameInvoiceWithAnotherCaseOfSpeciesAsks)
{
    // One invoice found by a comparison that ignores upper and lower case is enough to raise the
    // question.
    db->OnContaining(QStringLiteral("UPPER(N.ESPECIE) = UPPER(:ESPECIE)")).Returns({"QTDE"}, {{Variant(1.0)}});
    const QString pergunta = QStringLiteral("Já existe uma Nota Fiscal lançada com os dados informados, divergindo apenas caracteres em "
                                            "maiúsculo ou minúsculo no campo \"Espécie\".\rDeseja realmente gravar essa Nota Fiscal?");
    Abre();
    Campo("ESPECIE").AsString(QStringLiteral("nfe"));
    // "No" refuses the post and leaves the row in edit, which is why the same row can be posted
    // again below with "Yes".
    dialogs.Expect(pergunta, mrNo);
    EXPECT_FALSE(Posta());
    const ExecutedStatement* q = db->Find(QStringLiteral("UPPER(N.ESPECIE) = UPPER(:ESPECIE)"));
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->Param(QStringLiteral("ESPECIE")).ToString(), QStringLiteral("nfe"));
    EXPECT_EQ(q->Param(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).ToDouble(), 5) << "the invoice itself is left out";
    // The search covers suppliers and customers with one partner parameter. This flag says which
    // of them the code 501 in PARCEIRO belongs to.
    EXPECT_EQ(q->Param(QStringLiteral("DO_FORNECEDOR")).ToInt(), 1);
    EXPECT_EQ(q->Param(QStringLiteral("PARCEIRO")).ToDouble(), 501);
    EXPECT_TRUE(q->Param(QStringLiteral("ID_PROPRIEDADE_RURAL")).IsNull());
    dialogs.Expect(pergunta, mrYes);
    EXPECT_TRUE(Posta());
}

// Closing is judged by comparing the old status with the new one, so the old one comes from
// `linha` and the new one is set on the open row.
TEST_F(AntesGravar, ClosingIsNewFAndOldNotF)
{
    // Rule 16 (origin of a return complement) and rule 26 (equipment) run only on closing.
    Categoria(1, 1, 1);
    // In these tests an invoice of a return category has a customer as its partner, so the
    // supplier is emptied and a customer given.
    linha["CODIGO_FORNECEDOR"] = Variant(Null);
    linha["CODIGO_CLIENTE"] = Variant(9.0);
    linha["NOTA_COMPLEMENTO"] = Variant(300.0);
    linha["SERIE_COMPLEMENTO"] = Variant("2");
    db->OnContaining(QStringLiteral("C.INFORMAR_EQUIPAMENTO_ITEM FROM NORVA_MAT.NOTA_ENTRADA"))
        .Returns({"INFORMAR_EQUIPAMENTO_ITEM"}, {{Variant(1.0)}});
    // Two cost rows without an asset are scripted from the start. They do not show until the
    // origin rule lets the closing through.
    db->OnContaining(QStringLiteral("NVL(O.ID_BEM, 0) = 0")).Returns({"QTDE"}, {{Variant(2.0)}}).Key(QStringLiteral("patrimonio"));
    const QString semOrigem = QStringLiteral("A categoria Informada (COMPRA) é do tipo \"Nota de Complemento\" e necessita da NF de Origem. \r"
                                             "A NF informada (300-2) não existe.");
    struct C {
        const char* antes;
        const char* agora;
        bool fecha;
    };
    // Only A to F closes, and it is refused because no origin 300-2 is scripted yet. F to F was
    // closed before and A to A stays open, so both pass with the same missing origin.
    for (const C& c : {C{"A", "F", true}, C{"F", "F", false}, C{"A", "A", false}}) {
        SCOPED_TRACE(std::string(c.antes) + "->" + c.agora);
        linha["SITUACAO"] = Variant(c.antes);
        Abre();
        // Switches the detail window to the customer side, to match the partner of the template.
        Detalhe().HabilitaFornecedorOuCliente(1);
        Campo("SITUACAO").AsString(QLatin1String(c.agora));
        if (c.fecha) dialogs.Expect(semOrigem);
        EXPECT_EQ(Posta(), !c.fecha);
        f.reset();
        F_Nota_Entrada_Novo = nullptr;
    }
    // The origin exists: closing goes on to the equipment of the cost rows.
    db->OnContaining(QStringLiteral("NVL(CODIGO_CLIENTE, CODIGO_FORNECEDOR) = :CODIGO_CLIENTE")).Returns({"SEQUENCIAL_NOTA_ENTRADA"}, {{Variant(3.0)}});
    linha["SITUACAO"] = Variant("A");
    Abre();
    Detalhe().HabilitaFornecedorOuCliente(1);
    Campo("SITUACAO").AsString(QStringLiteral("F"));
    dialogs.Expect(QStringLiteral("Atenção! Na Distribuição Financeira, o Patrimônio não foi informado!\r\nPor favor, verifique!"));
    EXPECT_FALSE(Posta());
    // With no cost row lacking its asset, the next check is reached: quantity and odometer of the
    // fleet, which reports one row and refuses with its own text.
    db->Rule(QStringLiteral("patrimonio")).Returns({"QTDE"}, {{Variant(0.0)}});
    db->OnContaining(QStringLiteral("NVL(O.KM_ATUAL, 0) = 0")).Returns({"QTDE"}, {{Variant(1.0)}});
    dialogs.Expect(QStringLiteral("Atenção! Na Distribuição Financeira, Favor informar em Frotas - Quantidade e KM Atual !\r\nPor favor, verifique!"));
    EXPECT_FALSE(Posta());
}

TEST_F(AntesGravar, TheReceptionDateQuestionUpdatesTheEntryDateOrKeepsTheRow)
{
    // The category now keeps a physical reception, which makes the post compare the invoice's
    // dates with those of the reception.
    db->Rule(QStringLiteral("permissao")).Returns({"POSSUI_RECEPCAO_FISICA"}, {{Variant(1.0)}});
    // The reception is dated 6 December and the template's entry 4 December, so the two differ and
    // the question is asked.
    db->OnContaining(QStringLiteral("R.ID_RECEPCAO_PRODUTO, R.DATA_RECEPCAO FROM NORVA_VEN.RECEPCAO_PRODUTO"))
        .Returns({Col("ID_RECEPCAO_PRODUTO", ftFloat), Col("DATA_RECEPCAO", ftDateTime)}, {{Variant(77.0), Variant(EncodeDate(2026, 12, 6))}})
        .Key(QStringLiteral("recepcao"));
    const QString pergunta = QStringLiteral("Atenção! A Data Entrada da Nota está diferente da Data da Recepção Física das mercadorias! Recepção "
                                            "Física no. 77 feita na data: 06/12/2026! Deseja atualizar a Data Entrada da Nota? (S/N)");
    Abre();
    dialogs.Expect(pergunta, mrNo);
    EXPECT_FALSE(Posta());
    EXPECT_EQ(Campo("DATA_ENTRADA").AsDateTime(), EncodeDate(2026, 12, 4));
    // "Yes" copies the reception's date into the entry date and goes on with the post. "No" above
    // left 4 December and refused.
    dialogs.Expect(pergunta, mrYes);
    EXPECT_TRUE(Posta());
    EXPECT_EQ(Campo("DATA_ENTRADA").AsDateTime(), EncodeDate(2026, 12, 6));
    // Issued after the reception: refused outright.
    f->Q_Nota_Entrada.Edit();
    Campo("DATA_ENTRADA").AsDateTime(EncodeDate(2026, 12, 8));
    // Issued on 7 December, after the reception of the 6th. The entry date of the 8th differs from
    // the reception too, but the refusal comes without the question about updating it.
    Campo("DATA_EMISSAO").AsDateTime(EncodeDate(2026, 12, 7));
    dialogs.Expect(QStringLiteral("Atenção! Existem problemas com a Data Emissão e Entrada da Nota. A Data Emissão da Nota está maior que a "
                                  "Data da Recepção Física das mercadorias! Recepção Física no. 77 feita na data: 06/12/2026! Verifique!"));
    EXPECT_FALSE(Posta());
}

TEST_F(AntesGravar, TheNumberingLockIsTakenForEveryNewOwnIssueInProduction)
{
    // Scripted before the form opens, because the form reads its environment from this row. The
    // assertion on `tipo_ambiente` below confirms it did.
    db->OnContaining(QStringLiteral("SELECT /*PRG #1753*/ UTILIZA_NFE"))
        .Returns({"UTILIZA_NFE", "IDENTIFICACAO_AMBIENTE_NFE", "TIPO_EMISSOR", "ATIVAR_INTEGRACAO_MULTI_CTE"},
                 {{Variant(1.0), Variant(1.0), Variant(1.0), Variant(1.0)}});
    // A return category of an invoice the company issues itself: its origin becomes "D";
    // with or without physical reception the lock is taken before the numbering.
    for (double recepcao : {0.0, 1.0}) {
        SCOPED_TRACE(recepcao);
        // The fifth argument makes the category print its return note, which goes with the origin
        // turning into "D".
        Categoria(1, 1, 0, 0, 1);
        linha["CODIGO_FORNECEDOR"] = Variant(Null);
        linha["CODIGO_CLIENTE"] = Variant(9.0);
        db->Rule(QStringLiteral("permissao")).Returns({"POSSUI_RECEPCAO_FISICA"}, {{Variant(recepcao)}});
        db->OnContaining(QStringLiteral("SELECT POSSUI_RECEPCAO_FISICA FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA"))
            .Returns({"POSSUI_RECEPCAO_FISICA"}, {{Variant(recepcao)}});
        // Cleared before the opening, so the count covers opening and posting together: the lock
        // must be taken exactly once in the whole course.
        db->ClearLog();
        Abre(true);
        Detalhe().HabilitaFornecedorOuCliente(1);
        // Stops the test if the environment was not picked up, since a missing lock would then say
        // nothing about the rule.
        ASSERT_EQ(f->tipo_ambiente, 1);
        EXPECT_TRUE(Posta());
        EXPECT_EQ(Campo("ORIGEM").AsString(), QStringLiteral("D"));
        EXPECT_EQ(db->Count(QStringLiteral("LOCK TABLE NORVA_MAT.NOTA_ENTRADA IN EXCLUSIVE MODE")), 1);
        f->Q_Nota_Entrada.Cancel();
        f.reset();
        F_Nota_Entrada_Novo = nullptr;
    }
    // A changed row takes none.
    linha["CODIGO_FORNECEDOR"] = Variant(501.0);
    linha["CODIGO_CLIENTE"] = Variant(Null);
    Categoria(0, 1);
    db->ClearLog();
    Abre();
    EXPECT_TRUE(Posta());
    // Searches for the shorter text, so a lock on any table would fail the test.
    EXPECT_EQ(db->Count(QStringLiteral("LOCK TABLE")), 0);
}

// With nobody at the screen the refusal has to travel in the exception, so that the import can log
// why the invoice was not saved.
TEST_F(AntesGravar, TheUnattendedImportGetsTheTextRaisedAndNoDialog)
{
    ImportacaoAutomaticaMultiCTe = true;
    Abre();
    Campo("VALOR_TOTAL").AsFloat(-1);
    try {
        // Posted directly, because `Posta` would turn a silent abort into a plain `false` and hide
        // the very case this test rejects.
        f->Q_Nota_Entrada.Post();
        ADD_FAILURE() << "the post went through";
    } catch (const EAbort&) {
        // Handlers are tried in order, so the abort is caught ahead of the general exception,
        // which would take it as well.
        ADD_FAILURE() << "a silent abort leaves the import's log without its reason";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("O valor total não pode ser negativo!"))) << e.Message().toUtf8().constData();
    }
    // The flag is global and outlives the fixture, so it is lowered before the test ends.
    ImportacaoAutomaticaMultiCTe = false;
}

TEST_F(AntesGravar, AnInvoiceWhoseNFeWasCancelledIsCancelled)
{
    // The electronic invoice linked to this entry is scripted as cancelled, and the post must
    // carry that status into the row.
    db->OnContaining(QStringLiteral("N.SITUACAO FROM NORVA_NFE.NOTA_FISCAL N")).Returns({"SITUACAO"}, {{Variant("C")}}).Key(QStringLiteral("nfe"));
    Abre();
    EXPECT_TRUE(Posta());
    EXPECT_EQ(Campo("SITUACAO").AsString(), QStringLiteral("C"));
    const ExecutedStatement* q = db->Find(QStringLiteral("N.SITUACAO FROM NORVA_NFE.NOTA_FISCAL N"));
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->Param(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).ToDouble(), 5);
    // An authorised one, or none, leaves the status.
    for (const char* s : std::initializer_list<const char*>{"A", nullptr}) {
        f->Q_Nota_Entrada.Edit();
        // Set back to "A" before each post, because the first one left "C" in the row and an
        // untouched status could not be told from an old one.
        Campo("SITUACAO").AsString(QStringLiteral("A"));
        // A null stands for an invoice without any NF-e and is scripted as an empty result.
        if (s) db->Rule(QStringLiteral("nfe")).Returns({"SITUACAO"}, {{Variant(s)}});
        else db->Rule(QStringLiteral("nfe")).Returns({"SITUACAO"}, {});
        EXPECT_TRUE(Posta());
        EXPECT_EQ(Campo("SITUACAO").AsString(), QStringLiteral("A"));
    }
    // The last turn left the answer empty, so the function is asked about an invoice with no NF-e
    // and gives "D", which the post does not copy into the row.
    EXPECT_EQ(Detalhe().retornaSituacaoNfe(5), QStringLiteral("D")) << "no NF-e";
}

// The number must come from the database function, asked with a type that depends on the kind of
// invoice: "DS" for a return, "NEP" for a rural producer's and "NE" for the rest.
TEST_F(AntesGravar, ANewInvoiceTheCompanyIssuesTakesItsNumberByKind)
{
    db->OnContaining(QStringLiteral("GERAR_NUMERO_NFE")).Returns({"NUMERO_NOTA"}, {{Variant(880.0)}});
    struct C {
        const char* nome;
        double devolucao;
        int produtorRural;
        const char* tipo;
    };
    for (const C& c : {C{"a return", 1, 0, "DS"}, C{"a rural producer's", 0, 1, "NEP"}, C{"any other", 0, 0, "NE"}}) {
        SCOPED_TRACE(c.nome);
        Categoria(c.devolucao, 1);
        // The rural producer's case needs a series from 920 to 969, otherwise the range rule
        // refuses before any number is taken.
        linha["SERIE"] = Variant(c.produtorRural ? "920" : "1");
        if (c.devolucao == 1) {
            linha["CODIGO_FORNECEDOR"] = Variant(Null);
            linha["CODIGO_CLIENTE"] = Variant(9.0);
        }
        Abre(true);
        Detalhe().vNFE_Produtor_Rural = c.produtorRural;
        Detalhe().HabilitaFornecedorOuCliente(c.devolucao == 1 ? 1 : 0);
        // Set in every part of this test, the changed invoice included, so there the missing
        // numbering is due to the row not being new.
        Campo("IMPRIME_NOTA").AsFloat(1);
        db->ClearLog();
        EXPECT_TRUE(Posta());
        const ExecutedStatement* q = db->Find(QStringLiteral("GERAR_NUMERO_NFE"));
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->SQL, QStringLiteral("SELECT /*PRG #1753*/ NORVA_MAT.GERAR_NUMERO_NFE(:CODIGO_EMPRESA,:TIPO_NOTA) NUMERO_NOTA FROM DUAL"));
        EXPECT_EQ(q->Param(QStringLiteral("TIPO_NOTA")).ToString(), QLatin1String(c.tipo));
        EXPECT_EQ(q->Param(QStringLiteral("CODIGO_EMPRESA")).ToDouble(), 1);
        // `Abre` copied 4101 into the new row, so 880 shows that the generated number replaced it.
        EXPECT_EQ(Campo("NOTA_ENTRADA").AsFloat(), 880);
        f.reset();
        F_Nota_Entrada_Novo = nullptr;
        // The return case swapped supplier for customer in the shared template, and the next kinds
        // need the supplier again.
        linha["CODIGO_FORNECEDOR"] = Variant(501.0);
        linha["CODIGO_CLIENTE"] = Variant(Null);
    }
    // A company that does not use NF-e numbers its own issues the same way.
    db->OnContaining(QStringLiteral("SELECT /*PRG #1753*/ UTILIZA_NFE"))
        .Returns({"UTILIZA_NFE", "IDENTIFICACAO_AMBIENTE_NFE", "TIPO_EMISSOR", "ATIVAR_INTEGRACAO_MULTI_CTE"},
                 {{Variant(0.0), Variant(2.0), Variant(1.0), Variant(1.0)}});
    Categoria(0, 1);
    Abre(true);
    ASSERT_EQ(f->utiliza_nfe, 0);
    Campo("IMPRIME_NOTA").AsFloat(1);
    db->ClearLog();
    EXPECT_TRUE(Posta());
    EXPECT_EQ(db->Count(QStringLiteral("GERAR_NUMERO_NFE")), 1);
    EXPECT_EQ(Campo("NOTA_ENTRADA").AsFloat(), 880);
    f.reset();
    F_Nota_Entrada_Novo = nullptr;
    // A changed invoice keeps its number.
    Categoria(0, 1);
    Abre();
    Campo("IMPRIME_NOTA").AsFloat(1);
    db->ClearLog();
    EXPECT_TRUE(Posta());
    EXPECT_EQ(db->Count(QStringLiteral("GERAR_NUMERO_NFE")), 0);
    EXPECT_EQ(Campo("NOTA_ENTRADA").AsFloat(), 4101);
}

// Walks one open row through two order checks in turn, removing the cause of each refusal before
// the next post.
TEST_F(AntesGravar, OrdersIssuedAfterTheInvoiceAndMissingAnimalOrdersRefuse)
{
    db->OnContaining(QStringLiteral("VALIDAR_EMISSAO_ORDEM_COMPRA FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA"))
        .Returns({"VALIDAR_EMISSAO_ORDEM_COMPRA"}, {{Variant(1.0)}});
    db->OnContaining(QStringLiteral("FROM NORVA_MAT.V_ORDEM_COMPRA_ENTREGUE")).Returns({"QTDE"}, {{Variant(1.0)}}).Key(QStringLiteral("ordens_depois"));
    Abre();
    dialogs.Expect(QStringLiteral("ATENÇÃO: Há orden(s) de compra(s) com a emissão maior que a emissão da nota !"));
    EXPECT_FALSE(Posta());
    const ExecutedStatement* q = db->Find(QStringLiteral("FROM NORVA_MAT.V_ORDEM_COMPRA_ENTREGUE"));
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->Param(QStringLiteral("DATA_EMISSAO")).ToDateTime(), EncodeDate(2026, 12, 3));
    // With no late order left, the refusal below can only come from the animal orders.
    db->Rule(QStringLiteral("ordens_depois")).Returns({"QTDE"}, {{Variant(0.0)}});
    // A category that requires animal orders, with the window's check on and none linked.
    db->OnContaining(QStringLiteral("NOTA_COMPLEMENTO, SOLICITA_NUMERO_RECEPCAO FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA"))
        .Returns({"DEVOLUCAO", "EXIGE_ORDEM_COMPRA_ANIMAIS", "ATIVA"}, {{Variant(0.0), Variant(1.0), Variant(1.0)}});
    Detalhe().valida_ordem_compra_animais = true;
    dialogs.Expect(QStringLiteral("A Categoria informada exige que seja informada ao menos uma ordem de compra de animais!!"));
    EXPECT_FALSE(Posta());
    // The category still demands an order. Lowering the window's flag is enough to let the row
    // through, so the rule needs both.
    Detalhe().valida_ordem_compra_animais = false;
    EXPECT_TRUE(Posta());
}

TEST_F(AntesGravar, TheReceptionOfAComplementInvoiceIsSoughtUnderItsOrigin)
{
    // A complement category that also asks for a reception, the pair of settings that sends the
    // search to the origin invoice.
    Categoria(0, 1, 1, 1);
    linha["NOTA_COMPLEMENTO"] = Variant(300.0);
    linha["SERIE_COMPLEMENTO"] = Variant("2");
    // The complement's origin: invoice 300/2 of the same supplier, itself complementing none.
    db->OnContaining(QStringLiteral("DECODE(:DEVOLUCAO, 0, N.CODIGO_FORNECEDOR, N.CODIGO_CLIENTE) = :COD_CLI_FOR"))
        .Returns({Col("CODIGO_EMPRESA", ftFloat), Col("SEQUENCIAL_NOTA_ENTRADA", ftFloat), Col("DEVOLUCAO", ftFloat), Col("COD_CLI_FOR", ftFloat),
                  Col("NOTA_ENTRADA", ftFloat), Col("SERIE", ftString, 3), Col("NOTA_COMPLEMENTO", ftFloat), Col("SERIE_COMPLEMENTO", ftString, 3)},
                 {{Variant(1.0), Variant(3.0), Variant(0.0), Variant(501.0), Variant(300.0), Variant("2"), Variant(Null), Variant(Null)}})
        .Times(1);
    db->OnContaining(QStringLiteral("FROM NORVA_VEN.RECEPCAO_PRODUTO R WHERE R.NUMERO_NOTA_ENTRADA = :NOTA_ENTRADA AND R.SERIE = :SERIE AND R.ID_ENTIDADE"))
        .Returns({"QTDE"}, {{Variant(1.0)}});
    Abre();
    f->vFluxoEntrada = Variant("EN");
    dialogs.Expect(QStringLiteral("Não existe recepção para esta nota. É necessário recepcionar a mercadoria."));
    EXPECT_FALSE(Posta());
    const ExecutedStatement* r = db->Find(QStringLiteral("R.ID_ENTIDADE = (SELECT F.ID_ENTIDADE"));
    ASSERT_NE(r, nullptr);
    // The posted invoice is 4101 series "1", so 300 and "2" in the parameters show that the origin
    // replaced it in the search.
    EXPECT_EQ(r->Param(QStringLiteral("NOTA_ENTRADA")).ToDouble(), 300) << "the origin's number, not the complement's";
    EXPECT_EQ(r->Param(QStringLiteral("SERIE")).ToString(), QStringLiteral("2"));
    EXPECT_EQ(r->Param(QStringLiteral("CODIGO_FORNECEDOR")).ToDouble(), 501);
}

namespace {
// A Qt message handler is a plain function and cannot capture a local list, so the list is reached
// through this pointer. Null means nothing is being collected.
QStringList* avisosNotaEntrada = nullptr;
// Keeps warnings and swallows every other message while installed, so it should stay in place no
// longer than the test needs.
void GuardaAvisoNotaEntrada(QtMsgType t, const QMessageLogContext&, const QString& m)
{
    if (avisosNotaEntrada && t == QtWarningMsg) *avisosNotaEntrada << m;
}
} // namespace

// The unattended counterpart of the divergent key: the text that would have been a dialog becomes
// one logged warning, and the invoice is saved.
TEST_F(ChaveEletronica, UnattendedADivergentKeyIsLoggedAndTheInvoiceSaved)
{
    QStringList avisos;
    avisosNotaEntrada = &avisos;
    // The list is in place before the handler is installed, and the previous handler is kept so
    // that it can be put back.
    const QtMessageHandler anterior = qInstallMessageHandler(GuardaAvisoNotaEntrada);
    ImportacaoAutomaticaMultiCTe = true;
    AbreChave(kChaveBoa);
    Campo("DATA_EMISSAO").AsDateTime(EncodeDate(2026, 11, 30));
    EXPECT_TRUE(Posta()) << "no dialog, and the post goes on";
    // Flag, handler and pointer are restored before the ASSERT below, which leaves the function
    // when it fails and would otherwise leave the pointer aimed at a list that no longer exists.
    ImportacaoAutomaticaMultiCTe = false;
    qInstallMessageHandler(anterior);
    avisosNotaEntrada = nullptr;
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos[0].contains(QStringLiteral("Mês Inválido"))) << avisos[0].toStdString();
}

// One row goes through the three account checks. The counts scripted for the cost object and the
// commitment decide each result: 0 refuses and 1 accepts.
TEST_F(AntesGravar, TheUnifiedChartOfAccountsChecksTheCostObjectAndTheCommitment)
{
    // Scripts the account the window looks up, with its cost centre and cost object columns as
    // arguments. Its code 77 is the one the cost object search must be asked with.
    const auto conta = [this](double centro, double objetos) {
        db->OnDataSet(QStringLiteral("Q_ContaContabil"))
            .Returns({Col("codigo_empenho", ftFloat), Col("possui_centro_custo", ftFloat), Col("possui_objeto_custo", ftFloat),
                      Col("codigo_objeto_custo", ftFloat), Col("codigo_conta_contabil", ftFloat), Col("conta", ftFloat),
                      Col("descricao", ftString, 60)},
                     {{Variant(3101.0), Variant(centro), Variant(objetos), Variant(Null), Variant(77.0), Variant(3101.0), Variant("CONTA")}});
    };
    db->OnContaining(QStringLiteral("JOIN NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X ON X.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO"))
        .Returns({"QTDE"}, {{Variant(0.0)}})
        .Key(QStringLiteral("objeto"));
    db->OnContaining(QStringLiteral("E.TIPO_EMPENHO_FINANCEIRO = 1")).Returns({"QTDE"}, {{Variant(1.0)}}).Key(QStringLiteral("empenho"));
    linha["CODIGO_EMPENHO"] = Variant(3101.0);
    linha["CODIGO_OBJETO_CUSTO"] = Variant(5.0);
    // a. An account with cost objects takes only one of its own.
    conta(1, 2);
    Abre();
    Detalhe().plano_contas_unificado = 1;
    // The checks work on the table this points to, which here is the invoice itself.
    Detalhe().MainTable = &f->Q_Nota_Entrada;
    dialogs.Expect(QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "));
    EXPECT_FALSE(Posta());
    const ExecutedStatement* o = db->Find(QStringLiteral("JOIN NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X ON X.CODIGO_OBJETO_CUSTO"));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->Param(QStringLiteral("CODIGO_CONTA_CONTABIL")).ToDouble(), 77);
    // The same cost object now belongs to the account and the commitment is already scripted as
    // valid, so the post goes through.
    db->Rule(QStringLiteral("objeto")).Returns({"QTDE"}, {{Variant(1.0)}});
    EXPECT_TRUE(Posta());
    // b. and c. An account without cost centre clears the cost object, and that stays when
    // the commitment is refused.
    conta(0, 0);
    f->Q_Nota_Entrada.Edit();
    // Filled in again on purpose, so that finding it null after the refusal shows that the account
    // without cost centre cleared it.
    Campo("CODIGO_OBJETO_CUSTO").AsFloat(5);
    db->Rule(QStringLiteral("empenho")).Returns({"QTDE"}, {{Variant(0.0)}});
    dialogs.Expect(QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
                                  "configurá-la no cadastro de Plano de Contas! "));
    EXPECT_FALSE(Posta());
    EXPECT_TRUE(Campo("CODIGO_OBJETO_CUSTO").IsNull());
    const ExecutedStatement* e = db->Find(QStringLiteral("E.TIPO_EMPENHO_FINANCEIRO = 1"));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Param(QStringLiteral("CODIGO_EMPENHO")).ToDouble(), 3101);
    // The commitment is searched within the invoice's own company, so a valid code of another one
    // does not count.
    EXPECT_EQ(e->Param(QStringLiteral("CODIGO_EMPRESA")).ToDouble(), 1);
}
