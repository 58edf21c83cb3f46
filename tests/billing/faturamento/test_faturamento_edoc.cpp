// The billing screen's hand-over to the e-document screens, on the scripted database
// with a recording e-document screen: the load lists under key 14 (masters' children
// included), the situation refusal, the billing-date call, the reset after an error of
// the e-document screen, the MDF-e under key 16, the MDF-e generation's carrier rule,
// and the export of the issued invoices' XML and DANFE.
#include "billing/faturamento/U_Faturamento.h"
#include "edoc/common/IImplementsEdoc.h"
#include "platform/core/Exceptions.h"
#include "platform/edoc/testing/EdocFake.h"
#include "platform/os/Files.h"
#include "platform/ui/testing/GTest.h"
#include "shell/routines/U_NORVA_BD.h"
#include "tests/billing/FaturamentoScript.h"
#include "tests/support/ScriptedDatabase.h"
#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <set>

namespace teste_faturamento_edoc {

// An e-document screen that records what the billing screen asked of it, with the keys
// of NORVA.CLAUSULA_IN as they stood when it was shown.
class TelaEdocGravadora : public IImplementsEdoc {
public:
    // The recorder keeps a reference to the scripted database, not a copy, so it reads key lists
    // as they stand at the moment of a call. The database must outlive it.
    explicit TelaEdocGravadora(ScriptedDatabase& db) : db_(db) {}
    QStringList chamadas;
    // Copies taken inside the gerenciar calls. The tests compare these and not the table
    // afterwards, so a later change to the key cannot alter what the screen saw.
    std::vector<Variant> chave14, chave16;
    QString dataFaturamento;
    // -1 marks that parametroControleDataFaturamento has not been called; the tests that expect a
    // call look for 1.
    int controle = -1, empresaControle = -1;
    QString falha;   // not empty: the screen raises it when shown

    void parametroControleDataFaturamento(int32_t p, const QString& data, int32_t empresa) override
    {
        chamadas << QStringLiteral("parametroControleDataFaturamento");
        controle = p;
        dataFaturamento = data;
        empresaControle = empresa;
    }
    void gerenciarRomaneio() override
    {
        // The call and the keys are recorded before the throw, so a run with falha set still shows
        // how far the hand-over went.
        chamadas << QStringLiteral("gerenciarRomaneio");
        chave14 = db_.ClausulaIn(14);
        if (!falha.isEmpty()) throw Exception(falha);
    }
    void gerenciarMDFe() override
    {
        chamadas << QStringLiteral("gerenciarMDFe");
        // Reads key 16 where gerenciarRomaneio reads key 14; the two hand-overs do not share a
        // list.
        chave16 = db_.ClausulaIn(16);
        if (!falha.isEmpty()) throw Exception(falha);
    }
    void gerenciarCTe() override { chamadas << QStringLiteral("gerenciarCTe"); }
    void gerenciarViagem() override { chamadas << QStringLiteral("gerenciarViagem"); }
    void gerenciarNFSe(int32_t) override { chamadas << QStringLiteral("gerenciarNFSe"); }
    void gerenciarOrdemCompra(int32_t) override { chamadas << QStringLiteral("gerenciarOrdemCompra"); }
    // Hands the caller's own value back unchanged, so a call here leaves no trace in chamadas.
    TNFe gerenciarNFe(int32_t, TNFe atual) override { return atual; }
    void fncSetIdentificador(const QString&) override {}
    void fncSetEmitenteCTe(double) override {}
    TQuery* selecionarNFe() override { return nullptr; }
    TQuery* selecionarCTe() override { return nullptr; }

private:
    ScriptedDatabase& db_;
};

std::vector<double> Numeros(const std::vector<Variant>& valores)
{
    // Sorted so that a comparison does not depend on the insertion order under the key. Duplicates
    // stay: 94, 91, 91 becomes 91, 91, 94, which the XML export test relies on.
    std::vector<double> n;
    for (const Variant& v : valores) n.push_back(v.ToDouble());
    std::sort(n.begin(), n.end());
    return n;
}

CamposLinha LinhaRomaneio(double numero, const char* tipo, int selecao)
{
    // A load list row for the grid. In these tests the types "F" and "I" pass the situation check,
    // "A" and "P" fail it, and selecao 1 means the row is ticked.
    return {{QStringLiteral("SEQUENCIAL_ROMANEIO"), Variant(numero)},
            {QStringLiteral("TIPO_ROMANEIO"), Variant(QString::fromLatin1(tipo))},
            {QStringLiteral("SELECAO_EDOC"), Variant(selecao)}};
}

// Fixture for the hand-over tests. Mostra and MostraMDFe build a fresh screen wired to the
// recorder; f points at that screen and is stale once s.Destroi() has run, until the next Mostra.
class FaturamentoEdoc : public FaturamentoTeste {
public:
    void SetUp() override
    {
        // The load lists under a master already in key 14.
        db->OnContaining(QStringLiteral("WHERE R.SEQUENCIAL_ROMANEIO_MESTRE IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 14)"))
            .Do([this](const ExecutedStatement&) {
                // The answer is worked out when the statement runs, from key 14 as it is then.
                // With 101 and 102 under the key and filhos[101] = {103}, the result is the single
                // row 103. A load list without an entry in filhos adds no row.
                ScriptRows rows;
                for (const Variant& m : db->ClausulaIn(14))
                    for (double filho : filhos[m.ToDouble()]) rows.push_back({Variant(filho)});
                return ScriptAnswer::MakeRows({Col("SEQUENCIAL_ROMANEIO", ftFloat)}, rows);
            });
    }
    // Tests that loop over cases destroy the screen themselves, so this call can come when there
    // is no screen left and has to tolerate that.
    void TearDown() override { s.Destroi(); }

    void Mostra(const std::vector<CamposLinha>& romaneios)
    {
        // The rows are scripted before the screen exists, so that whatever it searches while being
        // shown already finds them.
        s.Romaneios(romaneios);
        f = &s.CriaEMostra();
        // Replaces the source of the e-document screen. The kind and the company asked for are
        // noted, and the fixture's own recorder is handed out; it stays owned by the fixture, so
        // the billing screen must not free it.
        f->ObtemGerenciadorEdoc = [this](uint8_t tipo, IImplementsEdoc*& t, double empresa) {
            tipos.push_back(tipo);
            empresas.push_back(empresa);
            t = &tela;
        };
        // Drops the statements run while the screen was being built, so later counts start from
        // the test's own actions.
        db->ClearLog();
    }
    void MostraMDFe(const std::vector<CamposLinha>& linhas)
    {
        // The MDF-e rows are scripted first, then the screen is shown with no load lists, since
        // Mostra scripts that list itself.
        s.MDFe(linhas);
        Mostra({});
        // The tab is made active before the search is executed, so that the search is the MDF-e
        // one.
        f->pgcPrincipal->ActivePage(f->tbsMDFe);
        f->b_executaClick(nullptr);
        // Mostra already cleared the log, but the search just made has filled it again.
        db->ClearLog();
    }

    std::map<double, std::vector<double>> filhos;
    // Can be built from db here because db belongs to the base class and is constructed before
    // this member.
    TelaEdocGravadora tela{db.db()};
    // Kinds asked for through ObtemGerenciadorEdoc: 0 for load lists, 2 for MDF-e. An empty list
    // proves that a refusal came before the screen was even requested.
    std::vector<int> tipos;
    std::vector<double> empresas;
};

// ---------------------------------------------------------------- load lists

TEST_F(FaturamentoEdoc, TwoSelectedLoadListsAndTheChildOfTheMasterGoUnderKey14)
{
    filhos[101] = {103};
    // 104 is in situation "A" but not ticked, so it neither blocks the hand-over nor goes under
    // the key.
    Mostra({LinhaRomaneio(101, "F", 1), LinhaRomaneio(102, "I", 1), LinhaRomaneio(104, "A", 0)});
    InsereClausulaIn(14, Variant(999.0));   // left by an earlier use of the key
    // Set to 1 beforehand so that the 0 checked at the end can come only from the click.
    f->exibindoNotasPaineis = 1;
    // The searches made so far; the reload is checked as a difference of one, not as an absolute
    // count.
    const int buscas = s.ContaBuscas(FaturamentoScript::kSQLRomaneio);
    f->b_eDoc->Click();
    EXPECT_EQ(tela.chamadas, QStringList({QStringLiteral("gerenciarRomaneio")}));   // control off: no date call
    // 101 and 102 are the ticked rows and 103 is the child of 101. The absence of 999 shows that
    // the key is emptied before it is filled.
    EXPECT_EQ(Numeros(tela.chave14), (std::vector<double>{101, 102, 103}));
    EXPECT_EQ(tipos, std::vector<int>{0});
    EXPECT_EQ(empresas, std::vector<double>{1});
    EXPECT_EQ(f->exibindoNotasPaineis, 0);
    EXPECT_EQ(s.ContaBuscas(FaturamentoScript::kSQLRomaneio), buscas + 1);         // reloaded afterwards
}

TEST_F(FaturamentoEdoc, ASelectedLoadListNotBilledNorAuthorizedOpensNoScreen)
{
    const QString aviso =
        QStringLiteral("Para continuar todos os romaneios selecionados devem estar na situação \"Faturado\" ou \"Autorizado\".");
    struct Caso {
        std::vector<CamposLinha> linhas;
        std::vector<double> ficam;   // put under key 14 before the refusal
    };
    // The rows are taken in order and the walk ends at the first one in a wrong situation. In the
    // last case 101 has been inserted when 102 is refused, and it is not taken back out.
    const Caso casos[] = {
        {{LinhaRomaneio(101, "A", 1)}, {}},
        {{LinhaRomaneio(101, "P", 1)}, {}},
        {{LinhaRomaneio(101, "F", 1), LinhaRomaneio(102, "A", 1)}, {101}},
    };
    for (const Caso& c : casos) {
        Mostra(c.linhas);
        // Expected before the click, because the dialog opens while the click is still running.
        dialogs.Expect(aviso);
        EXPECT_THROW(f->b_eDoc->Click(), EAbort);
        EXPECT_TRUE(tela.chamadas.isEmpty());
        // Neither tipos nor chamadas is reset between cases; they stay empty because each case is
        // refused.
        EXPECT_TRUE(tipos.empty());
        EXPECT_EQ(Numeros(db->ClausulaIn(14)), c.ficam);
        s.Destroi();
    }
}

TEST_F(FaturamentoEdoc, NoSelectedLoadListIsRefused)
{
    Mostra({LinhaRomaneio(101, "F", 0)});
    dialogs.Expect(QStringLiteral("Selecione um romaneio para continuar."));
    EXPECT_THROW(f->b_eDoc->Click(), EAbort);
    EXPECT_TRUE(tipos.empty());
    // No statement touches the table, so this refusal comes even before the key is cleared, unlike
    // the situation refusal, which can leave rows behind.
    EXPECT_EQ(db->Count(QStringLiteral("NORVA.CLAUSULA_IN")), 0);
}

TEST_F(FaturamentoEdoc, UnderTheBillingDateControlTheScreenGetsTheDateFirst)
{
    Mostra({LinhaRomaneio(101, "F", 1)});
    // These two answers are scripted after Mostra, so they serve the click and not the building of
    // the screen.
    db->OnDataSet(QStringLiteral("Q_Painel")).Returns({"QTD_FATURADA"}, {{Variant(0)}});
    db->OnDataSet(QStringLiteral("Q_ControleDataFaturamento")).Returns({"SITUACAO"}, {{Variant(QStringLiteral("A"))}});
    // Switches the control on; with it off, as in the first test, the date call is not made.
    f->parametroControleDataFaturamento = 1;
    f->AdrockDateTimeEdit3_new->Date(EncodeDate(2026, 12, 15));
    const size_t paineis = db->ByDataSet(QStringLiteral("Q_Painel")).size();
    f->b_eDoc->Click();
    // The order matters: the date has to reach the e-document screen before the load lists are
    // shown in it.
    EXPECT_EQ(tela.chamadas, QStringList({QStringLiteral("parametroControleDataFaturamento"), QStringLiteral("gerenciarRomaneio")}));
    EXPECT_EQ(tela.controle, 1);
    // The date travels as day/month/year text, so 15 December 2026 arrives as 15/12/2026.
    EXPECT_EQ(tela.dataFaturamento, QStringLiteral("15/12/2026"));
    EXPECT_EQ(tela.empresaControle, 1);
    EXPECT_EQ(db->ByDataSet(QStringLiteral("Q_Painel")).size(), paineis + 1);   // the dashboard is refreshed
}

// An error of the e-document screen resets only the dashboard flag: no dashboard
// refresh, no reload of the load lists.
TEST_F(FaturamentoEdoc, AnErrorOfTheEdocScreenResetsOnlyTheDashboardFlag)
{
    Mostra({LinhaRomaneio(101, "I", 1)});
    f->exibindoNotasPaineis = 1;
    // The recorder raises this from gerenciarRomaneio, after noting the call.
    tela.falha = QStringLiteral("Falha de comunicação com o Manager eDoc");
    const int buscas = s.ContaBuscas(FaturamentoScript::kSQLRomaneio);
    // A try block and not EXPECT_THROW, because the message is compared too: the error must reach
    // the caller with its text unchanged.
    try {
        f->b_eDoc->Click();
        ADD_FAILURE() << "the screen's error was swallowed";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), tela.falha);
    }
    // The flag is reset on the error path as well, while the reload belongs to the successful
    // path.
    EXPECT_EQ(f->exibindoNotasPaineis, 0);
    EXPECT_EQ(s.ContaBuscas(FaturamentoScript::kSQLRomaneio), buscas) << "the load lists are not reloaded";
}

// ---------------------------------------------------------------- MDF-e to the e-document screen

CamposLinha LinhaMDFe(double romaneio, const Variant& id, int selecao)
{
    // A Null ID_MDFE stands for a load list that has no MDF-e yet, which the hand-over refuses and
    // the generation requires.
    return {{QStringLiteral("SEQUENCIAL_ROMANEIO"), Variant(romaneio)}, {QStringLiteral("ID_MDFE"), id},
            {QStringLiteral("SELECAO"), Variant(selecao)}};
}

TEST_F(FaturamentoEdoc, SelectedMdfeGoUnderKey16)
{
    MostraMDFe({LinhaMDFe(201, Variant(11.0), 1), LinhaMDFe(202, Variant(12.0), 0), LinhaMDFe(203, Variant(13.0), 1)});
    // 201 and 203 are ticked, 202 is not.
    EXPECT_EQ(f->QtdMDFeSelecionados(), 2);
    InsereClausulaIn(16, Variant(99.0));   // left by an earlier use of the key
    f->exibindoNotasPaineis = 1;
    f->b_eDocMDFe->Click();
    EXPECT_EQ(tela.chamadas, QStringList({QStringLiteral("gerenciarMDFe")}));
    // The key receives ID_MDFE, not the load list number: 11 and 13, where 201 and 203 would mean
    // the wrong column was used. The leftover 99 is gone.
    EXPECT_EQ(Numeros(tela.chave16), (std::vector<double>{11, 13}));
    EXPECT_EQ(tipos, std::vector<int>{2});
    EXPECT_EQ(f->exibindoNotasPaineis, 0);
}

TEST_F(FaturamentoEdoc, MdfeHandOverRefusals)
{
    struct Caso {
        std::vector<CamposLinha> linhas;
        const char* aviso;
    };
    // The second case mixes a row that has an MDF-e with one that has none: a single unfit row is
    // enough to refuse the whole selection.
    const Caso casos[] = {
        {{LinhaMDFe(201, Variant(11.0), 0)}, "Selecione um romaneio para continuar!"},
        {{LinhaMDFe(201, Variant(11.0), 1), LinhaMDFe(202, Variant(Null), 1)},
         "Para continuar todos os romaneios selecionados devem estar com situação diferente de \"Sem MDFe\"."},
    };
    for (const Caso& c : casos) {
        MostraMDFe(c.linhas);
        // The accented texts are held as UTF-8 char pointers, so they are decoded as UTF-8 to
        // match the dialog text.
        dialogs.Expect(QString::fromUtf8(c.aviso));
        EXPECT_THROW(f->b_eDocMDFe->Click(), EAbort);
        EXPECT_TRUE(tela.chamadas.isEmpty());
        s.Destroi();
    }
}

// The count walks every record of the MDF-e grid, also those the view's filter hides.
TEST_F(FaturamentoEdoc, EveryRecordOfTheMdfeGridCounts)
{
    MostraMDFe({LinhaMDFe(201, Variant(11.0), 1), LinhaMDFe(202, Variant(12.0), 1), LinhaMDFe(203, Variant(13.0), 0)});
    // The filter hides 202, which is ticked, and the count is still 2 (201 and 202). The invoice
    // count ContaNotasSelecionadas behaves the other way and leaves hidden rows out.
    f->grdMDFeDBTableView1->DataController.Filter.AddItem(f->DBTVSequencialRomaneio, foNotEqual, Variant(202.0));
    f->grdMDFeDBTableView1->DataController.Filter.Active(true);
    EXPECT_EQ(f->QtdMDFeSelecionados(), 2);
}

// ---------------------------------------------------------------- MDF-e generation

const QString kPacoteMDFe = QStringLiteral("NORVA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO(:seq_romaneio, 1)");
// A fragment used both to script the answer and to count executions, so it must match the
// statement's text exactly. If the statement changes and this does not, a check that expects a
// count of 0 passes without proving anything.
const QString kTransportadoraEmpresa = QStringLiteral("where t.cgc = e.cgc");

// The defaults give a row ready for generation: ticked and without an MDF-e. A gerarConhecimento
// of 0 makes the generation look for the company's own carrier; 1 skips that search.
CamposLinha LinhaGeracao(double romaneio, double gerarConhecimento, const Variant& id = Variant(Null), int selecao = 1)
{
    CamposLinha l = LinhaMDFe(romaneio, id, selecao);
    l.push_back({QStringLiteral("GERAR_CONHECIMENTO_TRANSPORTE"), Variant(gerarConhecimento)});
    // The code is text, and together with the name it forms the "7 - TRANSPORTES RODOFRIO LTDA"
    // quoted in the refusal message.
    l.push_back({QStringLiteral("CODIGO_TRANSPORTADORA"), Variant(QStringLiteral("7"))});
    l.push_back({QStringLiteral("NOME_TRANSPORTADORA"), Variant(QStringLiteral("TRANSPORTES RODOFRIO LTDA"))});
    return l;
}

TEST_F(FaturamentoEdoc, GenerationRefusals)
{
    struct Caso {
        std::vector<CamposLinha> linhas;
        const char* aviso;
    };
    // In order: nothing ticked, two ticked, and one ticked that already has MDF-e 11.
    const Caso casos[] = {
        {{LinhaGeracao(201, 1, Variant(Null), 0)}, "Não foi selecionado um Romaneio para gerar o MDFe."},
        {{LinhaGeracao(201, 1), LinhaGeracao(202, 1)}, "É permitido selecionar apenas 1 romaneio para gerar o MDFe."},
        {{LinhaGeracao(201, 1, Variant(11.0))}, "Para gerar o MDFe o Romaneio deve estar com a situação \"Sem MDFe\"."},
    };
    for (const Caso& c : casos) {
        MostraMDFe(c.linhas);
        dialogs.Expect(QString::fromUtf8(c.aviso));
        EXPECT_THROW(f->btnGerarMDFe->Click(), EAbort);
        EXPECT_EQ(db->Count(kPacoteMDFe), 0);
        // A refusal must also leave the dataset's controls enabled, or the grid would no longer
        // follow the dataset.
        EXPECT_FALSE(f->Q_MDFe.ControlsDisabled());
        s.Destroi();
    }
}

TEST_F(FaturamentoEdoc, GenerationLooksForTheCompanysCarrierOnlyWhenTheCarrierIssuesNoDocuments)
{
    struct Caso {
        double gerarConhecimento;
        bool transportadoraDaEmpresa;
        bool gera;
    };
    // Carrier issues documents: no search, generated. Carrier does not, company's carrier found:
    // generated. Carrier does not, none found: refused.
    const Caso casos[] = {{1, false, true}, {0, true, true}, {0, false, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.gerarConhecimento);
        // The first row, 202, is not ticked and carries 0. It catches code that reads the first
        // record instead of the ticked one: the package would get 202, or case one would search
        // for a carrier it does not need.
        MostraMDFe({LinhaGeracao(202, 0, Variant(Null), 0), LinhaGeracao(201, c.gerarConhecimento)});
        // Scripted anew in each round, and the newest answer has to win: the third case needs an
        // empty result where the second gave a carrier.
        db->OnContaining(kTransportadoraEmpresa)
            .Returns({"ID_ENTIDADE", "RAZAO_SOCIAL", "CGC"},
                     c.transportadoraDaEmpresa ? ScriptRows{{Variant(1.0), Variant(QStringLiteral("FRIGOVALE")), Variant(QStringLiteral("11.444.777/0001-61"))}}
                                               : ScriptRows{});
        db->OnContaining(kPacoteMDFe).Affects(1);
        if (c.gera) {
            dialogs.Expect(QStringLiteral("Operação concluída."));
        } else {
            dialogs.Expect(QStringLiteral("Não é possível gerar o MDFe porque a transportadora \"7 - TRANSPORTES RODOFRIO LTDA\" está "
                                          "configurada para gerar o MDFe em nome da Empresa do Romaneio e não foi encontrada uma "
                                          "transportadora com o mesmo CNPJ cadastrado."));
        }
        const int buscas = s.ContaBuscas(FaturamentoScript::kSQLMDFe);
        if (c.gera)
            f->btnGerarMDFe->Click();
        else
            EXPECT_THROW(f->btnGerarMDFe->Click(), EAbort);
        // The search runs exactly once when the value is 0 and not at all when it is 1.
        EXPECT_EQ(db->Count(kTransportadoraEmpresa), c.gerarConhecimento == 0 ? 1 : 0);
        if (c.gerarConhecimento == 0) EXPECT_EQ(db->Find(kTransportadoraEmpresa)->Param(QStringLiteral("codigo_empresa")).ToDouble(), 1.0);
        // ASSERT and not EXPECT, because the next check dereferences the statement found. Leaving
        // the test here is fine, as TearDown destroys the screen.
        ASSERT_EQ(db->Count(kPacoteMDFe), c.gera ? 1 : 0);
        if (c.gera) {
            EXPECT_EQ(db->Find(kPacoteMDFe)->Param(QStringLiteral("seq_romaneio")).ToDouble(), 201.0);
            EXPECT_EQ(s.ContaBuscas(FaturamentoScript::kSQLMDFe), buscas + 1);   // searched again
        }
        EXPECT_FALSE(f->Q_MDFe.ControlsDisabled());
        s.Destroi();
    }
}

TEST_F(FaturamentoEdoc, UnderAllCompaniesTheCarrierOfTheLoadListsCompanyIsLookedFor)
{
    CamposLinha linha = LinhaGeracao(201, 0);
    // The load list's own company, 2, which differs from the company 1 searched for in the
    // previous test.
    linha.push_back({QStringLiteral("CODIGO_EMPRESA"), Variant(2.0)});
    MostraMDFe({linha});
    // 0 in the company box selects all companies, so the box gives no company to search by and the
    // one in the row has to be used.
    f->combo_empresas->EditValue(Variant(0.0));
    // Answers only when the parameter is 2. A search with 0 or 1 would not get this carrier.
    db->OnContaining(kTransportadoraEmpresa).WhenParam(QStringLiteral("codigo_empresa"), Variant(2.0))
        .Returns({"ID_ENTIDADE", "RAZAO_SOCIAL", "CGC"}, {{Variant(2.0), Variant(QStringLiteral("SERRA AZUL")), Variant(QStringLiteral("22.555.888/0001-04"))}});
    db->OnContaining(kPacoteMDFe).Affects(1);
    dialogs.Expect(QStringLiteral("Operação concluída."));
    f->btnGerarMDFe->Click();
    EXPECT_EQ(db->Find(kTransportadoraEmpresa)->Param(QStringLiteral("codigo_empresa")).ToDouble(), 2.0);
    EXPECT_EQ(db->Count(kPacoteMDFe), 1);
}

TEST_F(FaturamentoEdoc, AFailingMdfePackageLeavesTheGridWorking)
{
    MostraMDFe({LinhaGeracao(201, 1)});
    // The package fails after the rules have passed, so this covers the path where the error comes
    // from the database and arrives as EDatabaseError, not as EAbort.
    db->OnContaining(kPacoteMDFe).Fails(QStringLiteral("ORA-20001: Romaneio sem notas"));
    EXPECT_THROW(f->btnGerarMDFe->Click(), EDatabaseError);
    EXPECT_FALSE(f->Q_MDFe.ControlsDisabled());
}

// ---------------------------------------------------------------- XML and DANFE export

const QString kDocumentos = QStringLiteral("WHERE ID_NOTA_FISCAL IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 22)");

QString Chave(int n)
{
    // 25 fixed digits plus n padded to 19 give the 44 digits the export demands. Chave(91) ends in
    // seventeen zeros and 91, so each small n has its own valid file name.
    return QStringLiteral("3526121144477700016155001%1").arg(n, 19, 10, QLatin1Char('0'));
}

// Fixture for the two exports of the Consulta tab: btnXMLConsulta writes XML files and cxButton7
// produces the DANFE files. Both read their documents through key 22.
class ExportaConsulta : public FaturamentoEdoc {
public:
    void SetUp() override
    {
        // Without this call the children of masters would have no scripted answer, since this
        // SetUp hides the base one.
        FaturamentoEdoc::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so nothing is exported to an
        // invalid folder.
        ASSERT_TRUE(pasta.isValid());
        // The documents of the ids under key 22, one row each, as the IN list gives them.
        db->OnContaining(kDocumentos).Do([this](const ExecutedStatement&) {
            // A set, because IN returns a row once however often its number is in the list: 91,
            // 91, 94 gives two documents. It also fixes the order as ascending by id.
            std::set<double> ids;
            for (const Variant& v : db->ClausulaIn(22)) ids.insert(v.ToDouble());
            ScriptRows rows;
            // An entry in chaves replaces the valid key for that id, which is how a test plants a
            // bad key. An id of 94 yields the text <nfeProc id="94"/>.
            for (double id : ids)
                rows.push_back({Variant(QStringLiteral("<nfeProc id=\"%1\"/>").arg(id)), Variant(chaves.count(id) ? chaves[id] : Chave(static_cast<int>(id)))});
            return ScriptAnswer::MakeRows({Col("ARQUIVO_NFE", ftString, 4000), Col("CHAVE_ACESSO", ftString, 60)}, rows);
        });
        db->OnContaining(QStringLiteral("FROM NORVA_NFE.PARAMETROS P, NORVA_FIS.EMPRESA E"))
            .Returns({"UF", "CNPJ", "MENSAGEIRO", "CaminhoCertificado", "SenhaCertificado", "ARQUIVO_LOGO"},
                     {{Variant(QStringLiteral("SP")), Variant(QStringLiteral("11444777000161")), Variant(QStringLiteral("N")),
                       Variant(QStringLiteral("/certificados/frigovale.pfx")), Variant(QStringLiteral("segredo")), Variant(Null)}});
        // modelo is read when the query runs, so a test can change the template between rounds
        // without scripting again.
        db->OnDataSet(QStringLiteral("Q_ParametrosNFe")).Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("CODIGO_EMPRESA", ftFloat), Col("ARQUIVO_RTM", ftString, 200)},
                                          {{Variant(1.0), modelo}});
        });
    }
    // Invoices 91..94 on the Consulta tab; `marcadas` are selected.
    void Notas(const std::vector<std::pair<double, int>>& notas)
    {
        // Rows are numbered from 1 and NOTA_SAIDA is 500 plus that number, so two rows with the
        // same ID_NOTA_FISCAL can still be told apart: the fourth row is 504.
        std::vector<CamposLinha> linhas;
        int n = 0;
        for (const auto& [id, marcada] : notas)
            linhas.push_back({{QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), Variant(static_cast<double>(++n))},
                              {QStringLiteral("NOTA_SAIDA"), Variant(500.0 + n)},
                              {QStringLiteral("ID_NOTA_FISCAL"), Variant(id)},
                              {QStringLiteral("SELECAO_EDOC"), Variant(marcada)}});
        s.ConsultaNFe(linhas);
        Mostra({});
        // As in MostraMDFe, the tab comes before the search and the log is cleared after it.
        f->pgcPrincipal->ActivePage(f->tbsConsulta);
        f->b_executaClick(nullptr);
        db->ClearLog();
    }
    // Sorted by name, so the lists compared in the tests have a fixed order.
    QStringList Arquivos() const { return QDir(pasta.path()).entryList(QDir::Files, QDir::Name); }

    // One folder per test, removed with the fixture. Rounds of a loop inside one test share it.
    QTemporaryDir pasta;
    std::map<double, QString> chaves;
    Variant modelo = Variant(Null);
};

TEST_F(ExportaConsulta, XmlFilesOfTheShownSelectedInvoicesOnePerDocument)
{
    // 91 twice (two rows of one document), 92 hidden by the view's filter, 93 not selected.
    Notas({{91, 1}, {91, 1}, {92, 1}, {93, 0}, {94, 1}});
    f->cxDBTConsulta->DataController.Filter.AddItem(f->idNotaFiscalConsulta, foNotEqual, Variant(92.0));
    f->cxDBTConsulta->DataController.Filter.Active(true);
    // Puts the cursor on the fourth row, invoice 93, which is not exported, so the final check
    // shows that the walk over the rows restores the position.
    f->Q_ConsultaNFe.Locate(QStringLiteral("NOTA_SAIDA"), Variant(504.0));
    // Both rows of 91 and the one of 94; 92 is ticked but hidden, 93 is not ticked.
    EXPECT_EQ(f->ContaNotasSelecionadas(), 3);
    dialogs.ExpectFolder(pasta.path());
    dialogs.Expect(QStringLiteral("XML(s) exportado(s) com sucesso!"));
    f->btnXMLConsulta->Click();
    // The key gets one entry per row, not per document; the double 91 collapses only in the query,
    // hence two files below.
    EXPECT_EQ(Numeros(db->ClausulaIn(22)), (std::vector<double>{91, 91, 94}));
    EXPECT_EQ(Arquivos(), QStringList({Chave(91) + QStringLiteral(".xml"), Chave(94) + QStringLiteral(".xml")}));
    EXPECT_EQ(ReadFileBytes(pasta.filePath(Chave(94) + QStringLiteral(".xml"))), QByteArray("<nfeProc id=\"94\"/>"));
    EXPECT_EQ(f->Q_ConsultaNFe.FieldByName(QStringLiteral("NOTA_SAIDA")).AsFloat(), 504.0);   // the row is kept
}

TEST_F(ExportaConsulta, NothingSelectedOrTheFolderPickCancelledWritesNothing)
{
    Notas({{91, 0}});
    dialogs.Expect(QStringLiteral("Selecione ao menos uma nota para continuar."));
    // No folder pick is scripted here, so the refusal has to come before the folder is asked for.
    EXPECT_THROW(f->cxButton7->Click(), EAbort);
    s.Destroi();

    Notas({{91, 1}});
    ScopedEdocFake sefaz;
    // An empty optional plays the user cancelling the pick. Unlike the empty selection, this ends
    // the click quietly, without EAbort.
    dialogs.ExpectFolder(std::nullopt);
    f->cxButton7->Click();
    EXPECT_TRUE(Arquivos().isEmpty());
    // The documents are not even queried, so the folder is asked for before any of them is loaded.
    EXPECT_EQ(db->Count(kDocumentos), 0);
    EXPECT_TRUE(sefaz.Chamadas().empty());
}

TEST_F(ExportaConsulta, DanfeOfEachDocumentWithTheTemplateOfTheParametersOrTheComponentsDefault)
{
    struct Caso {
        Variant modelo;
        QString esperado;
    };
    // A template path from the parameters is passed on as it is; a Null one leaves the component's
    // default, Danfe/retrato.rtm.
    const Caso casos[] = {
        {Variant(QStringLiteral("/modelos/danfe_paisagem.rtm")), QStringLiteral("/modelos/danfe_paisagem.rtm")},
        {Variant(Null), QStringLiteral("Danfe/retrato.rtm")},
    };
    for (const Caso& c : casos) {
        modelo = c.modelo;
        Notas({{91, 1}, {92, 1}});
        ScopedEdocFake sefaz;
        dialogs.ExpectFolder(pasta.path());
        dialogs.Expect(QStringLiteral("Danfe(s) exportado(s) com sucesso!"));
        f->cxButton7->Click();
        // One export call per document. ASSERT, because Ultima is dereferenced below.
        ASSERT_EQ(sefaz.Contagem(QStringLiteral("ExportarDanfe")), 2);
        const TChamadaEdoc* ultima = sefaz.Ultima(QStringLiteral("ExportarDanfe"));
        EXPECT_EQ(ultima->Argumento(QStringLiteral("aNumLote")), QStringLiteral("1"));
        // The last call is the one for 92, as the scripted documents come in ascending order. Each
        // call carries the XML of a single invoice.
        EXPECT_EQ(ultima->Argumento(QStringLiteral("aLoteNotas")), QStringLiteral("<nfeProc id=\"92\"/>"));
        EXPECT_EQ(ultima->Argumento(QStringLiteral("aArquivoModelo")), c.esperado);
        EXPECT_EQ(ultima->Argumento(QStringLiteral("aExportarParaArquivo")), pasta.filePath(Chave(92) + QStringLiteral(".pdf")));
        EXPECT_TRUE(Arquivos().contains(Chave(91) + QStringLiteral(".pdf")));
        // The folder is shared by both rounds; emptying it ensures that the files seen in the
        // second round were made in it.
        for (const QString& a : Arquivos()) QFile::remove(pasta.filePath(a));
        s.Destroi();
    }
}

TEST_F(ExportaConsulta, AFailedDanfeStopsTheRunWithoutTheSuccessMessage)
{
    Notas({{91, 1}, {92, 1}});
    f->Q_ConsultaNFe.Locate(QStringLiteral("NOTA_SAIDA"), Variant(502.0));
    ScopedEdocFake sefaz;
    // The answers are used up in order: the first export succeeds and the second fails.
    sefaz.Responde(QStringLiteral("ExportarDanfe"), QString());
    sefaz.Falha(QStringLiteral("ExportarDanfe"), QStringLiteral("Modelo não encontrado"));
    dialogs.ExpectFolder(pasta.path());
    try {
        f->cxButton7->Click();
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        // Compared in full, with the leading space and the carriage return that separates the
        // fixed text from the component's own message.
        EXPECT_EQ(e.Message(), QStringLiteral(" Falha ao obter a DANFE da NFe!\rModelo não encontrado"));
    }
    // Two calls: the first went through, the second failed and ended the run.
    EXPECT_EQ(sefaz.Contagem(QStringLiteral("ExportarDanfe")), 2);
    // The cursor was on 502, invoice 92, before the click, and returns there even when the export
    // fails.
    EXPECT_EQ(f->Q_ConsultaNFe.FieldByName(QStringLiteral("NOTA_SAIDA")).AsFloat(), 502.0);
}

TEST_F(ExportaConsulta, AnAccessKeyThatIsNotFortyFourDigitsNamesNoFile)
{
    // A path, a key that is too short, a valid key with a path suffix, and an empty one. The third
    // shows that a good 44-digit beginning is not enough.
    const QString chaves[] = {QStringLiteral("../../etc/passwd"), QStringLiteral("3526"), Chave(92) + QStringLiteral("/x"), QString()};
    for (const QString& ruim : chaves) {
        SCOPED_TRACE(ruim.toStdString());
        // this-> is needed because the local array chaves hides the fixture's map of the same
        // name.
        this->chaves[92] = ruim;
        // 91 keeps its valid key and comes first in the result, so an empty folder means that the
        // keys are checked before the first file is written.
        Notas({{91, 1}, {92, 1}});
        dialogs.ExpectFolder(pasta.path());
        try {
            f->btnXMLConsulta->Click();
            ADD_FAILURE() << "accepted";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Chave de acesso inválida"))) << e.Message().toStdString();
        }
        EXPECT_TRUE(Arquivos().isEmpty());   // not even the good one: nothing half-written
        s.Destroi();
    }
}

} // namespace teste_faturamento_edoc
