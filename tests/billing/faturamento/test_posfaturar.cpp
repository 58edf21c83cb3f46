// The follow-ups of the billing run on the billing screen, against the scripted
// database: the conditions and the course of the boleto step, the homologation of the
// accounts, the title-number block, the butcher distribution, the MDF-e, the webhook,
// and the statements run around the billing transaction.
#include "billing/faturamento/U_Faturamento.h"
#include "edoc/manager/U_eDoc.h"
#include "finance/boleto/U_eDocImpressaoBoleto.h"
#include "platform/core/Application.h"
#include "platform/ui/testing/GTest.h"
#include "tests/billing/FaturamentoScript.h"
#include "tests/billing/GeraNotaSaidaScript.h"
#include "tests/support/BibliotecaTeste.h"
#include "tests/support/ScriptedDatabase.h"
#include <gtest/gtest.h>

namespace {

// A fragment as the scripted database normalises statement texts.
QString N(const char* s) { return ScriptedDatabase::Normalize(QString::fromUtf8(s)); }

// Creates a fresh screen for each test. The helpers open the screen's queries on given rows or
// script the answers to later statements, and the test then calls one follow-up method directly. A
// helper must therefore run before that call.
class PosFaturar : public ::testing::Test {
protected:
    // The screen is declared last, so it is destroyed before the scripts and the database that it
    // uses.
    ScopedScriptedDatabase db;
    DialogScript dialogs;
    ModalScript modal;
    std::unique_ptr<TF_Faturamento> f;

    void SetUp() override
    {
        // The screen's own start-up is not under test here.
        db->AllowUnmatched(true);
        // The company list is scripted with a single company, number 3, the same one that the
        // tests give to their load lists.
        db->OnContaining(QStringLiteral("PERMISSAO_EMPRESA"))
            .Returns({"CODIGO_EMPRESA", "RAZAO_SOCIAL", "CODIGO_PAIS"}, {{Variant(3.0), Variant("(03) EMPRESA"), Variant(55.0)}});
        f = std::make_unique<TF_Faturamento>(Application);
        db->AllowUnmatched(false);
        // The start-up rule is dropped together with the log, and unmatched statements are no
        // longer allowed. Each test thus starts with no rules and has to script what its method
        // runs.
        db->ClearRules();
        db->ClearLog();
    }
    void TearDown() override
    {
        // As in the set-up, statements run while the screen goes away are not checked, so
        // unmatched ones are allowed before the release.
        db->AllowUnmatched(true);
        f.reset();
    }

    // Opens one of the screen's queries on a scripted row set; the log starts after it.
    void Abre(TQuery& q, const QString& nome, std::vector<Col> cols, ScriptRows rows)
    {
        // Only the log is cleared afterwards, not the rules. Answers scripted before or after this
        // call stay in force, while the statement that opened the query is left out of later
        // counts.
        AbreComLinhas(db.db(), q, nome, std::move(cols), std::move(rows));
        db->ClearLog();
    }
    // Opens load list 77 with one row. By default it has no butcher and a Null DISTRIBUIR, the
    // state in which the distribution step does not apply unless the database says otherwise.
    void Romaneio(double empresa, double boletos, double marchant = 0, const Variant& distribuir = Variant(Null))
    {
        Abre(f->Q_Romaneio, QStringLiteral("ROMANEIO"),
             {"SEQUENCIAL_ROMANEIO", "CODIGO_EMPRESA", "QUANTIDADE_BOLETOS", "MARCHANT", {"DISTRIBUIR", ftString, 1}},
             {{Variant(77.0), Variant(empresa), Variant(boletos), Variant(marchant), distribuir}});
    }
    // distribuicao decides how the butcher distribution runs: A generates the invoices without
    // asking, and M, the default here, asks the user first.
    void Parametros(double linhaDigitavel, const QString& distribuicao = QStringLiteral("M"))
    {
        Abre(f->Q_Parametros, QStringLiteral("PARAMETROS"), {"INCLUIR_LINHA_DIGITAVEL_DANFE", {"DISTRIBUICAO_MARCHANT", ftString, 1}},
             {{Variant(linhaDigitavel), Variant(distribuicao)}});
    }
    void Ramo(const QString& ramo)
    {
        db->OnContaining(QStringLiteral("SELECT RAMO_ATIVIDADE FROM NORVA_FIS.EMPRESA")).Returns({"RAMO_ATIVIDADE"}, {{Variant(ramo)}});
    }
    // The boleto step goes on only if this count is 0; a single such account stops it.
    void ContasPMPA(double n)
    {
        db->OnContaining(QStringLiteral("SELECT COUNT(1) QUANTIDADE_CONTAS")).Returns({"QUANTIDADE_CONTAS"}, {{Variant(n)}});
    }
    void Notas()
    {
        // Two different statements read the invoices. This one gives both of them, with the ids
        // 501 and 502 and the sequences 9001 and 9002, which later fill the key lists 7 and 9.
        db->OnContaining(QStringLiteral("SELECT NS.ID_NOTA_FISCAL, NS.SEQUENCIAL_NOTA_SAIDA"))
            .Returns({"ID_NOTA_FISCAL", "SEQUENCIAL_NOTA_SAIDA"}, {{Variant(501.0), Variant(9001.0)}, {Variant(502.0), Variant(9002.0)}});
        // The second statement sorts by invoice number in descending order, and its scripted
        // answer is the one row with the highest number, 1002.
        db->OnContaining(QStringLiteral("ORDER BY NS.NOTA_SAIDA DESC"))
            .Returns({"CODIGO_EMPRESA", "SEQUENCIAL_NOTA_SAIDA", "NOTA_SAIDA", "ID_NOTA_FISCAL"},
                     {{Variant(3.0), Variant(9002.0), Variant(1002.0), Variant(502.0)}});
    }
    // A load list of company 3 that meets the three conditions of the boleto step, with
    // its two invoices.
    void BoletosAGerar()
    {
        Romaneio(3, 2);
        Parametros(1);
        ContasPMPA(0);
        Notas();
    }
    // The pairs (species, account, account text) of the titles under key 7.
    void Contas(ScriptRows pares)
    {
        // An empty list of pairs means that there are no titles, and so no account to check and no
        // boleto to generate.
        db->OnContaining(QStringLiteral("SELECT DISTINCT tr.id_especie_cobranca"))
            .Returns({"id_especie_cobranca", "sequencial_conta_corrente", "conta"}, std::move(pares));
    }
    void Homologada(double conta, bool sim)
    {
        // The rule is bound to the value of the account parameter. This lets a test answer the
        // same statement differently for two accounts, for example 10 approved and 20 not.
        auto& r = db->OnContaining(QStringLiteral("from norva_fin.homologacao_boleto hb")).WhenParam(QStringLiteral("sequencial_conta_corrente"), Variant(conta));
        // Approval is shown by the mere existence of a row. A refusal is an empty result, not a
        // row with 0.
        if (sim) r.Returns({"1"}, {{Variant(1.0)}});
        else r.ReturnsNothing({"1"});
    }
};

// ---------------------------------------------------------------- boletos

struct CasoBoleto {
    // The three numbers are, in this order, the result of the account count, the digitable-line
    // parameter and the boletos asked for on the load list. nome becomes the suffix of the test
    // name, so it must be unique and made of plain letters and digits.
    const char* nome;
    double contasPMPA, linhaDigitavel, boletos;
    bool gera;
};

class CondicoesBoleto : public PosFaturar, public ::testing::WithParamInterface<CasoBoleto> {};

TEST_P(CondicoesBoleto, SoGeraComAsTresCondicoes)
{
    const CasoBoleto c = GetParam();
    Romaneio(3, c.boletos);
    Parametros(c.linhaDigitavel);
    ContasPMPA(c.contasPMPA);
    // The later statements are scripted only for the case that generates. In the other cases the
    // method must stop earlier, and a statement that ran anyway would find no rule.
    if (c.gera) {
        Notas();
        Contas({});   // no titles: nothing to generate, the digitable lines still run
        db->OnContaining(QStringLiteral("atualiza_linha_digitavel")).Affects(0);
    }
    f->GeraBoletosFaturamento(77);
    // The comparison with gera checks both directions: one run of the digitable-line block when
    // all conditions hold, none when one fails.
    EXPECT_EQ(db->Count(QStringLiteral("atualiza_linha_digitavel")) == 1, c.gera) << db->Describe().toStdString();
    EXPECT_EQ(db->Count(QStringLiteral("NORVA.CLAUSULA_IN")) > 0, c.gera);
    // The account count is read in all four cases, even where another condition already rules the
    // step out, so the pointer is valid in each of them.
    EXPECT_EQ(db->Find(QStringLiteral("QUANTIDADE_CONTAS"))->Param(QStringLiteral("SEQUENCIAL_ROMANEIO")), Variant(77.0));
}

// Each of the first three cases breaks exactly one condition and keeps the other two: one account
// found, the parameter at 0, no boletos asked for. If one of them generated, its condition would
// not be checked on its own.
INSTANTIATE_TEST_SUITE_P(Faturamento, CondicoesBoleto,
                         ::testing::Values(CasoBoleto{"ContaPMouPA", 1, 1, 2, false},
                                           CasoBoleto{"LinhaDigitavelDesligada", 0, 0, 2, false},
                                           CasoBoleto{"SemPedidoBoleto", 0, 1, 0, false},
                                           CasoBoleto{"TodasAsCondicoes", 0, 1, 2, true}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(PosFaturar, BoletosChavesPreenchidasDuranteAGeracaoEVaziasDepois)
{
    BoletosAGerar();
    Contas({{Variant(4.0), Variant(10.0), Variant("123-4")}});
    Homologada(10, true);
    // These variables carry the state out of the callback below. The key lists and the two forms
    // exist only while the generation runs, so looking at them after the call would be too late.
    std::vector<Variant> chave7, chave9;
    bool edocDuranteGeracao = false, boletoFaturamento = false;
    Variant empresaBoleto;
    // The boleto generation's own title query: what the generation sees.
    db->OnContaining(QStringLiteral("NORVA_FIN.ESPECIE_COBRANCA EC"))
        .ReturnsNothing({"SEQUENCIAL_TITULO_RECEBER"})
        .OnCall([&](const ExecutedStatement&) {
            // Key 7 holds the invoice ids and key 9 the invoice sequences. If the callback never
            // ran, both copies would stay empty and the comparisons after the call would fail.
            chave7 = db->ClausulaIn(7);
            chave9 = db->ClausulaIn(9);
            edocDuranteGeracao = F_eDoc != nullptr;
            // The pointer is tested first, so a missing form gives false and not a crash in the
            // callback.
            boletoFaturamento = F_eDocImpressaoBoleto && F_eDocImpressaoBoleto->Faturamento == 1;
            if (F_eDocImpressaoBoleto) empresaBoleto = F_eDocImpressaoBoleto->Empresa;
        });
    db->OnContaining(QStringLiteral("atualiza_linha_digitavel")).Affects(0);

    f->GeraBoletosFaturamento(77);

    EXPECT_EQ(chave7, (std::vector<Variant>{Variant(501.0), Variant(502.0)}));
    EXPECT_EQ(chave9, (std::vector<Variant>{Variant(9001.0), Variant(9002.0)}));
    EXPECT_TRUE(edocDuranteGeracao);
    EXPECT_TRUE(boletoFaturamento);
    EXPECT_EQ(empresaBoleto.ToDouble(), 3.0);
    // Both lists must be empty again. Rows left behind would be picked up by the next statement
    // that filters on the same key.
    EXPECT_TRUE(db->ClausulaIn(7).empty());
    EXPECT_TRUE(db->ClausulaIn(9).empty());
    // The two global form pointers have to be null again after the step, since other code can use
    // them to tell whether the forms exist.
    EXPECT_EQ(F_eDoc, nullptr);
    EXPECT_EQ(F_eDocImpressaoBoleto, nullptr);
    const ExecutedStatement* linha = db->Find(QStringLiteral("atualiza_linha_digitavel"));
    // The digitable lines are updated for the whole load list, so the block gets the load list and
    // the company and not the single titles.
    ASSERT_NE(linha, nullptr);
    EXPECT_EQ(linha->Param(QStringLiteral("p_sequencial_romaneio")), Variant(77.0));
    EXPECT_EQ(linha->Param(QStringLiteral("p_codigo_empresa")), Variant(3.0));
}

// The digitable-line block commits the billing done so far; only what comes after it
// goes back with a later rollback.
TEST_F(PosFaturar, LinhaDigitavelComitaOQueVeioAntesESoODepoisVoltaNoRollback)
{
    BoletosAGerar();
    Contas({});
    db->OnContaining(QStringLiteral("PKG_NOTA_SAIDA.FATURAMENTO")).Affects(1);
    db->OnContaining(QStringLiteral("atualiza_linha_digitavel")).Affects(0);
    db->OnContaining(QStringLiteral("NORVA_FIN.TITULO_RECEBER T,")).Affects(1);

    // Plays the part of the caller: the transaction is opened here, the billing package and the
    // two follow-ups run inside it, and the rollback comes last.
    db.Database().StartTransaction();
    TQuery faturamento(QStringLiteral("Data_Base"));
    faturamento.SQL.Add(QStringLiteral("BEGIN NORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(:seq_romaneio); END;"));
    faturamento.ParamByName(QStringLiteral("seq_romaneio")).AsFloat(77);
    faturamento.ExecSQL();
    f->GeraBoletosFaturamento(77);
    // Placed after the boleto step on purpose. It is the one statement of the three that runs
    // after the commit, so it is the one that the rollback can still undo.
    f->AtualizaNumeroTitulos(77);
    db.Database().Rollback();

    // The outcome in order: billing ran before the block and is kept, the block commits itself,
    // and the title numbers are undone. A caller that wants to undo the billing must decide so
    // before GeraBoletosFaturamento.
    EXPECT_TRUE(db->Find(QStringLiteral("PKG_NOTA_SAIDA.FATURAMENTO"))->Committed());
    const ExecutedStatement* linha = db->Find(QStringLiteral("atualiza_linha_digitavel"));
    EXPECT_TRUE(linha->Committed());
    // The commit is part of the block's own text and so happens in the database, without the
    // client's transaction object being asked.
    EXPECT_TRUE(linha->Normalized.contains(N("begin norva_nfe.pkg_nota_fiscal.atualiza_linha_digitavel(:p_sequencial_romaneio, "
                                             ":p_codigo_empresa); commit; end;")))
        << linha->Normalized.toStdString();
    EXPECT_TRUE(db->Find(QStringLiteral("NORVA_FIN.TITULO_RECEBER T,"))->RolledBack());
}

TEST_F(PosFaturar, SegundaContaNaoHomologadaAvisaENaoGeraNenhumBoleto)
{
    BoletosAGerar();
    Contas({{Variant(4.0), Variant(10.0), Variant("123-4")}, {Variant(4.0), Variant(20.0), Variant("555-6")}});
    Homologada(10, true);
    Homologada(20, false);
    db->OnContaining(QStringLiteral("atualiza_linha_digitavel")).Affects(0);
    // The message names the account by its text and the species padded to five digits, so species
    // 4 appears as 00004.
    dialogs.ExpectContaining(QStringLiteral("para a conta 555-6, espécie de cobrança 00004"));

    f->GeraBoletosFaturamento(77);

    // The first account passes, so the check goes on to the second, which fails. One refusal stops
    // the generation for the approved account as well.
    EXPECT_EQ(db->Count(QStringLiteral("from norva_fin.homologacao_boleto")), 2);
    EXPECT_EQ(db->Count(QStringLiteral("NORVA_FIN.ESPECIE_COBRANCA EC")), 0);  // no generation
    // The key list has to be emptied on this path too, although no boleto was generated.
    EXPECT_TRUE(db->ClausulaIn(7).empty());
}

TEST_F(PosFaturar, SemTitulosAsContasNaoSaoHomologadas)
{
    // With no titles the answer is false, not true for want of a refusal. No rule for the approval
    // query is scripted, because it must not be reached.
    Contas({});
    EXPECT_FALSE(f->ContasHomologadasBoleto());
    // The accounts are found through the invoices listed under key 7. The caller has to fill that
    // key before asking, as the boleto step does.
    EXPECT_TRUE(db->Find(QStringLiteral("SELECT DISTINCT tr.id_especie_cobranca"))
                    ->Normalized.contains(N("and n.id_nota_fiscal in (select numero from norva.clausula_in where chave = 7)")));
}

// ---------------------------------------------------------------- title numbers

TEST_F(PosFaturar, NumeroDoTituloComPrefixoDoICMSAntecipado)
{
    db->OnContaining(QStringLiteral("NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT")).Affects(1);
    f->AtualizaNumeroTitulos(77);
    const ExecutedStatement* st = db->Find(QStringLiteral("NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT"));
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(st->Param(QStringLiteral("ROMANEIO")), Variant(77.0));
    const QString n = st->Normalized;
    // The new number is the invoice number followed by the old title number from its dash on. With
    // invoice 1002 and title 55-1 that gives 1002-1. If the title's value equals the advance ICMS,
    // the prefix is put before it.
    EXPECT_TRUE(n.contains(N("case when valor = valor_icmsst_antecipado then 'icms antecipado / ' end || "
                                          "to_char(reg.nota_saida)||substr(t.numero_titulo,norva.pos(t.numero_titulo,'-'),length(t.numero_titulo)) novo_numero")));
    // The load list and those under it, invoices not printed, production only, with
    // fiscal value, without an NF-e text file; only a changed number is written.
    EXPECT_TRUE(n.contains(N("r.sequencial_romaneio_mestre = :romaneio")));
    EXPECT_TRUE(n.contains(N("and ns.situacao <> 'i'")));
    EXPECT_TRUE(n.contains(N("pa.identificacao_ambiente_nfe = 1")));
    EXPECT_TRUE(n.contains(N("nvl(cp.gera_doc_sem_validade_fiscal, 0) = 0")));
    EXPECT_TRUE(n.contains(N("not exists (select 1 from norva_mat.arquivo_texto_nfe at")));
    // The nvl calls turn a Null number into a blank. In Oracle a comparison with Null is never
    // true, so without them a title with no number would be skipped.
    EXPECT_TRUE(n.contains(N("if nvl(tit.numero_titulo, ' ') <> nvl(tit.novo_numero, ' ') then")));
}

// ---------------------------------------------------------------- butcher distribution

TEST_F(PosFaturar, DistribuicaoAutomaticaGeraAsNotasDoMarchantNaData)
{
    // A butcher on the load list and the parameter A lead to the automatic course. DISTRIBUIR is
    // Null both on the load list and in the database, so the butcher alone makes the step apply.
    Romaneio(3, 0, 2);
    Parametros(0, QStringLiteral("A"));
    Ramo(QStringLiteral("FRIG"));
    db->OnContaining(QStringLiteral("select /*PRG# 4405*/ distribuir")).Returns({"distribuir"}, {{Variant(Null)}});
    db->OnContaining(QStringLiteral("GERA_NOTA_MARCHANT")).Affects(1);
    db->OnContaining(QStringLiteral("NORVA_FIN.RELACIONAMENTO_TITULO_PAGAR RP")).Affects(1);
    // Set to the opposite of the expected result, so the true below must come from the step
    // itself.
    f->distribuido = false;

    f->GeraNotasMarchant(77);

    EXPECT_TRUE(f->distribuido);
    const ExecutedStatement* gera = db->Find(QStringLiteral("GERA_NOTA_MARCHANT"));
    ASSERT_NE(gera, nullptr);
    EXPECT_EQ(gera->Param(QStringLiteral("sequencial_romaneio")), Variant(77.0));
    EXPECT_EQ(gera->ParamType(QStringLiteral("data")), ftDate);
    // Only the day of the chosen billing date is passed on, without a time part, in line with the
    // plain date type of the parameter.
    EXPECT_EQ(gera->Param(QStringLiteral("data")).ToDateTime(), f->DataFaturamentoEscolhida().DatePart());
    const ExecutedStatement* renumera = db->Find(QStringLiteral("NORVA_FIN.RELACIONAMENTO_TITULO_PAGAR RP"));
    ASSERT_NE(renumera, nullptr);
    // The payable titles are renumbered after the invoices have been generated, because the new
    // numbers are built from those invoices.
    EXPECT_GT(renumera->Index, gera->Index);
    EXPECT_EQ(renumera->Param(QStringLiteral("ROMANEIO")), Variant(77.0));
    EXPECT_TRUE(renumera->Normalized.contains(N("and rownum = 1 order by ns.nota_saida")));
    // The part of the old number from the dash on is kept. If the title has no number, that part
    // is Null and a dash with the row's number takes its place, for example -1.
    EXPECT_TRUE(renumera->Normalized.contains(N("nvl(substr(t.numero_titulo,norva.pos(t.numero_titulo,'-'),length(t.numero_titulo)), '-' || rownum)")));
}

// One answer to the question and the value that distribuido must have afterwards.
struct CasoDistribui {
    const char* nome;
    int resposta;
    bool distribuido;
};

class DistribuicaoManual : public PosFaturar, public ::testing::WithParamInterface<CasoDistribui> {};

TEST_P(DistribuicaoManual, PerguntaSeDistribui)
{
    const CasoDistribui c = GetParam();
    // No butcher, but DISTRIBUIR is C on the open load list. That is enough for the step to apply,
    // even though the database query below returns Null.
    Romaneio(3, 0, 0, Variant("C"));
    Parametros(0, QStringLiteral("M"));
    Ramo(QStringLiteral("SOAP"));
    db->OnContaining(QStringLiteral("select /*PRG# 4405*/ distribuir")).Returns({"distribuir"}, {{Variant(Null)}});
    dialogs.Expect(QStringLiteral("Deseja distribuir?"), c.resposta);
    // Only a Yes opens the invoice form, so only then are the form's own statements and its modal
    // handler scripted.
    if (c.resposta == mrYes) ScriptaGeraNotaSaidaVazia(db.db(), dialogs);
    bool mostrou = false;
    if (c.resposta == mrYes)
        modal.On(QStringLiteral("TF_Gera_Nota_Saida"), [&](TForm&) {
            mostrou = true;
            return mrOk;
        });
    // Starts from the opposite value, so both answers have to write the field. A No must actively
    // set it to false.
    f->distribuido = !c.distribuido;

    f->GeraNotasMarchant(77);

    EXPECT_EQ(f->distribuido, c.distribuido);
    EXPECT_EQ(mostrou, c.resposta == mrYes);
    // The manual course goes through the form. The package call of the automatic course must not
    // run as well, or the butcher's invoices would be generated without the user's say.
    EXPECT_EQ(db->Count(QStringLiteral("GERA_NOTA_MARCHANT")), 0);
}

INSTANTIATE_TEST_SUITE_P(Faturamento, DistribuicaoManual,
                         ::testing::Values(CasoDistribui{"Sim", mrYes, true}, CasoDistribui{"Nao", mrNo, false}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(PosFaturar, DistribuirLidoDoBancoTambemAplica)
{
    // The mirror of the previous case: DISTRIBUIR is Null on the open load list and C comes from
    // the database. Either source is enough to bring up the question.
    Romaneio(3, 0, 0);
    Parametros(0, QStringLiteral("M"));
    Ramo(QStringLiteral("FRIG"));
    db->OnContaining(QStringLiteral("select /*PRG# 4405*/ distribuir")).Returns({"distribuir"}, {{Variant("C")}});
    dialogs.Expect(QStringLiteral("Deseja distribuir?"), mrNo);
    f->distribuido = true;
    f->GeraNotasMarchant(77);
    EXPECT_FALSE(f->distribuido);
}

TEST_F(PosFaturar, SemMarchantNemDistribuirNadaAcontece)
{
    Romaneio(3, 0, 0);
    Parametros(0, QStringLiteral("A"));
    Ramo(QStringLiteral("FRIG"));
    // A value other than C does not make the step apply. Together with a butcher of 0, nothing is
    // left to trigger it, even with the automatic parameter A.
    db->OnContaining(QStringLiteral("select /*PRG# 4405*/ distribuir")).Returns({"distribuir"}, {{Variant("N")}});
    f->distribuido = true;
    f->GeraNotasMarchant(77);
    EXPECT_TRUE(f->distribuido);   // kept: the step did not apply
    EXPECT_EQ(db->Count(QStringLiteral("GERA_NOTA_MARCHANT")), 0);
}

TEST_F(PosFaturar, ForaDoRamoFrigorificoNaoHaDistribuicao)
{
    // Everything else speaks for a distribution here: a butcher, DISTRIBUIR at C and the automatic
    // parameter. Only the branch AGRI stands against it, so the branch must be what stops the
    // step.
    Romaneio(3, 0, 5, Variant("C"));
    Parametros(0, QStringLiteral("A"));
    Ramo(QStringLiteral("AGRI"));
    f->GeraNotasMarchant(77);
    // The branch is tested first, so not even the query for DISTRIBUIR is run.
    EXPECT_EQ(db->Count(QStringLiteral("distribuir")), 0);
    EXPECT_EQ(db->Count(QStringLiteral("GERA_NOTA_MARCHANT")), 0);
}

// ---------------------------------------------------------------- MDF-e

struct CasoMDFe {
    // The Null in geraAutomatico and a plain 0 are different answers from the database, no row and
    // a row with 0, and both must lead to no block.
    const char* nome;
    Variant geraAutomatico;   // Null: no carrier with the company's CNPJ
    const char* ramo;
    int loop;                 // -1: no block; 1: the loop over the load lists; 0: one call
};

class MDFeFaturamento : public PosFaturar, public ::testing::WithParamInterface<CasoMDFe> {};

TEST_P(MDFeFaturamento, BlocoConformeRamoETransportadora)
{
    const CasoMDFe c = GetParam();
    Romaneio(3, 0);
    Ramo(QString::fromLatin1(c.ramo));
    auto& gera = db->OnContaining(QStringLiteral("select nvl(t.gera_mdfe_automatico,0) gera_mdfe_automatico"));
    // A Null case is scripted as an empty result, not as a row with a Null in it.
    if (c.geraAutomatico.IsNull()) gera.ReturnsNothing({"gera_mdfe_automatico"});
    else gera.Returns({"gera_mdfe_automatico"}, {{c.geraAutomatico}});
    // Scripted in all cases, even where no call is expected. An unwanted call is then caught by
    // the null check below.
    db->OnContaining(QStringLiteral("FATURAR_MDFE_ROMANEIO")).Affects(1);

    f->GeraMDFeFaturamento(77);

    EXPECT_EQ(db->Find(QStringLiteral("gera_mdfe_automatico"))->Param(QStringLiteral("codigo_empresa")), Variant(3.0));
    const ExecutedStatement* bloco = db->Find(QStringLiteral("FATURAR_MDFE_ROMANEIO"));
    // No block was expected and none was found, so there is nothing more to check for this case.
    if (c.loop < 0) {
        EXPECT_EQ(bloco, nullptr);
        return;
    }
    ASSERT_NE(bloco, nullptr);
    EXPECT_EQ(bloco->Param(QStringLiteral("seq_romaneio")), Variant(77.0));
    // The two forms of the block exclude each other. In the loop form the package is called for
    // load list 77 and for those whose master is 77; in the other form it is called once, with 77
    // itself.
    EXPECT_EQ(bloco->Normalized.contains(N("or r.sequencial_romaneio_mestre = :seq_romaneio ) loop")), c.loop == 1);
    EXPECT_EQ(bloco->Normalized.contains(N("faturar_mdfe_romaneio(reg.sequencial_romaneio, 1)")), c.loop == 1);
    EXPECT_EQ(bloco->Normalized.contains(N("faturar_mdfe_romaneio(:seq_romaneio, 1)")), c.loop == 0);
}

// The first two cases share the automatic setting and differ in branch, which alone decides
// between loop and single call. The last two show that without the automatic setting there is no
// block, even for FRIG or SOAP.
INSTANTIATE_TEST_SUITE_P(Faturamento, MDFeFaturamento,
                         ::testing::Values(CasoMDFe{"FrigorificoAutomatico", Variant(1.0), "FRIG", 1},
                                           CasoMDFe{"OutroRamoAutomatico", Variant(1.0), "OUTR", 0},
                                           CasoMDFe{"NaoAutomatico", Variant(0.0), "FRIG", -1},
                                           CasoMDFe{"SemTransportadora", Variant(Null), "SOAP", -1}),
                         [](const auto& i) { return std::string(i.param.nome); });

// ---------------------------------------------------------------- webhook

TEST_F(PosFaturar, SemItensReclassificadosNaoChamaOWebhook)
{
    // A count of 0 ends the method at its first check. The configuration query is not scripted,
    // since it must not be reached.
    db->OnContaining(QStringLiteral("SELECT COUNT(1) QUANTIDADE FROM NORVA_VEN.PEDIDO P")).Returns({"QUANTIDADE"}, {{Variant(0.0)}});
    f->EnviaReclassificacaoWebhook(QStringLiteral("77"), QStringLiteral("I"));
    // The load list is handed over as text but reaches the statement as the number 77.
    EXPECT_EQ(db->Find(QStringLiteral("SEQ_CONTA_CORRENTE_ENTRADA"))->Param(QStringLiteral("SEQUENCIAL_ROMANEIO")), Variant(77.0));
    EXPECT_EQ(db->Count(QStringLiteral("integracao_api")), 0);
}

TEST_F(PosFaturar, WebhookNaoConfiguradoNadaEnvia)
{
    // There are two items to send, so the first check passes. The method then stops at the second
    // one, because the configuration query returns no row.
    db->OnContaining(QStringLiteral("SELECT COUNT(1) QUANTIDADE FROM NORVA_VEN.PEDIDO P")).Returns({"QUANTIDADE"}, {{Variant(2.0)}});
    db->OnContaining(QStringLiteral("from norva_mat.integracao_api ia")).ReturnsNothing({"1"});
    f->EnviaReclassificacaoWebhook(QStringLiteral("77"), QStringLiteral("I"));
    EXPECT_EQ(db->Count(QStringLiteral("integracao_api")), 1);
    EXPECT_EQ(db->Count(QStringLiteral("NORVA_VEN.ITEM_PEDIDO_LOTE IL")), 1);  // only the check itself
}

TEST_F(PosFaturar, WebhookOKNaoLevantaErro)
{
    // This test and the next get as far as the client that builds the message, so they need the
    // data module, here working on the same scripted database.
    ScopedDataModuleLibrary modulo(db);
    db->OnContaining(QStringLiteral("SELECT COUNT(1) QUANTIDADE FROM NORVA_VEN.PEDIDO P")).Returns({"QUANTIDADE"}, {{Variant(2.0)}});
    db->OnContaining(QStringLiteral("from norva_mat.integracao_api ia")).Returns({"1"}, {{Variant(1.0)}});
    // No head for the load list: the client answers "OK" without posting.
    db->OnContaining(QStringLiteral("'ROM' || RO.SEQUENCIAL_ROMANEIO")).ReturnsNothing({"codigo_empresa", "data", "documento"});
    EXPECT_NO_THROW(f->EnviaReclassificacaoWebhook(QStringLiteral("77"), QStringLiteral("I")));
    EXPECT_EQ(db->Find(QStringLiteral("'ROM' || RO.SEQUENCIAL_ROMANEIO"))->Param(QStringLiteral("tipo")), Variant("FAT"));
}

TEST_F(PosFaturar, WebhookComErroLevantaAMensagemComACausa)
{
    ScopedDataModuleLibrary modulo(db);
    db->OnContaining(QStringLiteral("SELECT COUNT(1) QUANTIDADE FROM NORVA_VEN.PEDIDO P")).Returns({"QUANTIDADE"}, {{Variant(2.0)}});
    db->OnContaining(QStringLiteral("from norva_mat.integracao_api ia")).Returns({"1"}, {{Variant(1.0)}});
    // This time the head exists, so the client goes on to the items. The item query below returns
    // nothing, and that is the error to be reported.
    db->OnContaining(QStringLiteral("'ROM' || RO.SEQUENCIAL_ROMANEIO"))
        .Returns({"codigo_empresa", "data", "documento"}, {{Variant(3.0), Variant(TDateTime(46000.0)), Variant("ROM77")}});
    db->OnContaining(QStringLiteral("\"codigo_produto_origem\"")).ReturnsNothing({"codigo_produto_origem"});
    // A try block is used in place of EXPECT_THROW because the message has to be compared too.
    // FAIL ends the test if the call returns without an exception.
    try {
        f->EnviaReclassificacaoWebhook(QStringLiteral("77"), QStringLiteral("I"));
        FAIL() << "no error";
    } catch (const Exception& e) {
        // The text is a fixed introduction, a carriage return and the cause given by the client,
        // which ends with the load list's number.
        EXPECT_EQ(e.Message(), QStringLiteral("Erro ao comunicar com o WebHooks \rNão foi encontrado o item para a "
                                              "Reclassificacao informada: 77"));
    }
}

// ---------------------------------------------------------------- around the billing transaction

TEST_F(PosFaturar, DiferencaDePesoComitaNoProprioBloco)
{
    db->OnContaining(QStringLiteral("DIFERENCA_PESO =  :DIFERENCA_PESO")).Affects(2);
    f->GravaDiferencaPeso(-12.5, 900);
    const ExecutedStatement* st = db->Find(QStringLiteral("DIFERENCA_PESO ="));
    ASSERT_NE(st, nullptr);
    EXPECT_TRUE(st->Committed());
    // The client neither opened nor ended a transaction of its own. The statement is committed all
    // the same, which leaves the commit inside the block as the cause.
    EXPECT_TRUE(db->TransactionLog().isEmpty());
    EXPECT_EQ(st->Param(QStringLiteral("DIFERENCA_PESO")), Variant(-12.5));
    EXPECT_EQ(st->Param(QStringLiteral("ID_PESAGEM")), Variant(900.0));
    // Only weighings whose weight has not been released yet are updated. The commit follows in the
    // same block, so the change is permanent as soon as the call returns.
    EXPECT_TRUE(st->Normalized.contains(N("where id_pesagem = :id_pesagem and data_liberacao_peso is null; commit; end;")));
}

// The block's commit makes the open transaction's work permanent too.
TEST_F(PosFaturar, DiferencaDePesoComitaATransacaoAberta)
{
    db->OnContaining(QStringLiteral("DIFERENCA_PESO =  :DIFERENCA_PESO")).Affects(2);
    db->OnContaining(QStringLiteral("UPDATE NORVA_VEN.PEDIDO")).Affects(1);
    // The order is the point here: the order update runs first in an open transaction, the weight
    // block commits, and the rollback then finds nothing left to undo. A caller must not count on
    // undoing earlier work after calling GravaDiferencaPeso.
    db.Database().StartTransaction();
    db.Database().Execute(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET SITUACAO = 'F'"));
    f->GravaDiferencaPeso(-12.5, 900);
    db.Database().Rollback();
    EXPECT_TRUE(db->Find(QStringLiteral("UPDATE NORVA_VEN.PEDIDO"))->Committed());
    EXPECT_TRUE(db->Find(QStringLiteral("DIFERENCA_PESO ="))->Committed());
}

TEST_F(PosFaturar, ExportacaoDePedidoComComandoDesconhecidoAvisaPorLinhaESegue)
{
    // Two rows that cannot be run: a name that no routine has, with blanks around it, and an empty
    // name. Neither may raise an exception or keep the loop from reaching the next row.
    db->OnContaining(QStringLiteral("SELECT AF.COMANDO"))
        .Returns({"COMANDO", "SEQUENCIAL_PEDIDO", "CODIGO_EMPRESA", "DIRETORIO", "SITUACAO_NOTA", "GERA_LOG"},
                 {{Variant(" ex_nao_existe_nesta_biblioteca "), Variant(1.0), Variant(3.0), Variant("/tmp/"), Variant("D"), Variant(1.0)},
                  {Variant(""), Variant(2.0), Variant(3.0), Variant("/tmp/"), Variant("D"), Variant(1.0)}});
    // One message is expected for each row, so the same text is scripted twice. A single
    // expectation would not cover a message for the second row.
    dialogs.Expect(QStringLiteral("Não foi possível gerar os arquivos de Exportação de Pedido!"));
    dialogs.Expect(QStringLiteral("Não foi possível gerar os arquivos de Exportação de Pedido!"));
    f->GeraArquivosExportacaoPedido(77);
    const ExecutedStatement* st = db->Find(QStringLiteral("SELECT AF.COMANDO"));
    EXPECT_EQ(st->Param(QStringLiteral("SEQUENCIAL_ROMANEIO")), Variant(77.0));
    EXPECT_EQ(st->Param(QStringLiteral("SITUACAO_NOTA")), Variant("D"));
    EXPECT_EQ(st->Param(QStringLiteral("GERA_LOG")).ToDouble(), 1.0);
    // The directory handed to the query is the screen's own temporary one. It must end with a
    // slash, which lets a file name be added directly.
    EXPECT_EQ(st->Param(QStringLiteral("DIRETORIO")).ToString(), f->DiretorioTemporario());
    EXPECT_TRUE(f->DiretorioTemporario().endsWith(QLatin1Char('/')));
}

// A command read from the database is looked up only among the module's order-export
// routines: C library functions and exports of another kind are refused like an unknown
// name (the symbol look-up before called abort() and system() with the query).
TEST_F(PosFaturar, ExportacaoDePedidoSoChamaRotinasDeExportacaoDoModulo)
{
    ScriptRows linhas;
    // Three of the names are C library functions and two are names of another kind of routine.
    // Calling the first or the third would end the test program, so reaching the end of this test
    // is part of the proof.
    for (const char* comando : {"abort", "system", "exit", "ex_impressao_duplicata_gramolt", "ex_impressao_nota_avulsa_nesquilo"})
        linhas.push_back({Variant(comando), Variant(1.0), Variant(3.0), Variant("/tmp/"), Variant("D"), Variant(1.0)});
    db->OnContaining(QStringLiteral("SELECT AF.COMANDO"))
        .Returns({"COMANDO", "SEQUENCIAL_PEDIDO", "CODIGO_EMPRESA", "DIRETORIO", "SITUACAO_NOTA", "GERA_LOG"}, linhas);
    // Five rows need five refusals, one message each. Taking the number from linhas keeps both in
    // step when a name is added above.
    for (size_t i = 0; i < linhas.size(); ++i)
        dialogs.Expect(QStringLiteral("Não foi possível gerar os arquivos de Exportação de Pedido!"));
    f->GeraArquivosExportacaoPedido(77);
}

TEST_F(PosFaturar, LimpezaDosArquivosNaoEnviadosForaDeTransacao)
{
    db->OnContaining(QStringLiteral("DELETE NORVA_VEN.ENVIO_ARQUIVO_FATURAMENTO")).Affects(3);
    f->LimpaEnvioArquivoFaturamento(77);
    const ExecutedStatement* st = db->Find(QStringLiteral("DELETE NORVA_VEN.ENVIO_ARQUIVO_FATURAMENTO"));
    ASSERT_NE(st, nullptr);
    // The deletion runs with no open transaction and is committed on its own, so a rollback made
    // later cannot bring the rows back.
    EXPECT_FALSE(st->InTransaction);
    EXPECT_TRUE(st->Committed());
    EXPECT_EQ(st->Param(QStringLiteral("SEQUENCIAL_ROMANEIO")), Variant(77.0));
    // Only rows with situacao_envio at 0 are deleted, so those with another value stay in the
    // table.
    EXPECT_TRUE(st->Normalized.contains(N("and af.situacao_envio = 0")));
}

} // namespace
