// Billing a load list from the billing screen, against the scripted database: the order
// of the checks and each refusal, the SEFAZ consultation, the weight tolerance, the
// package call of each branch inside one transaction, the rollback on an error, the
// retained ICMS-ST question and its audit row, the order list, the anticipated billing
// and the user's whole path.
#include "billing/faturamento/U_Faturamento.h"
#include "platform/core/Application.h"
#include "platform/ui/testing/GTest.h"
#include "shipping/U_FaturamentoAntecipadoContainer.h"
#include "shipping/U_FaturamentoConsultaClienteSefaz.h"
#include "shipping/U_ExpedicaoLogin.h"
#include "shipping/U_Faturamento_Consulta_Pedidos.h"
#include "tests/billing/FaturamentoScript.h"
#include "tests/platform/core/qt_print.h"
#include "tests/support/BibliotecaTeste.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/ScriptedDatabase.h"
#include <gtest/gtest.h>

namespace {

// This question comes after all the checks, so many tests answer it with mrNo: being asked proves
// that nothing refused, and the package is still not called.
const QString kConfirma = QStringLiteral("Confirma a geração do Faturamento ?");
const QString kConcluido = QStringLiteral("Processamento Concluído!");
// The opening parenthesis is part of the match. It keeps the advance billing, whose call reads
// FATURAMENTO_ANTECIPADO(, out of the count in Chamadas.
const QString kPacote = QStringLiteral("PKG_NOTA_SAIDA.FATURAMENTO(");
// Matches the bound assignment of the statement that records the difference. The query that reads
// DIFERENCA_PESO back has no such assignment, so counting this text counts writes and not reads.
const QString kDiferencaPeso = QStringLiteral("DIFERENCA_PESO = :DIFERENCA_PESO");

// One row of the load-list grid.
struct Linha {
    // The defaults describe a selected row that gets through the checks under the default
    // Parametros and the replies of Neutro, so a test sets just the fields it is about.
    double selecao = 1;
    double romaneio = 77;
    // "A" lets the row be billed. The refusal cases use "P" and "F", and both lead to the same
    // message about the situation.
    QString tipo = QStringLiteral("A");
    double empresa = 3;
    // Kept as a Variant of text because the cases tell apart a blank, a "0" and a real time, and
    // one test needs Null.
    Variant horario = Variant(QStringLiteral("08:00"));
    Variant horarioRemessa = Variant(Null);
    double exportacao = 0;
    double modalidadeFrete = 1;
    Variant fechamentoFrete = Variant(Null);
    double marchant = 0;
    Variant distribuir = Variant(Null);
    // The number of the weighing. The same 900 comes back from the queries scripted in Pesos and
    // DiferencaGravada, and it is the ID_PESAGEM expected in the recorded difference. Null stands
    // for a load list without a weighing.
    Variant pesagem = Variant(900.0);
    double obrigaPesagem = 0;
    double boletos = 0;
};

// The company's single parameter row. By default the optional demands are off: no departure time,
// no freight closing, no compulsory weighing and no automatic search. The weight limits apply in
// any case.
struct Parametros {
    double horaSaida = 0;
    double fechamentoFrete = 0;
    QString distribuicao = QStringLiteral("M");
    double desabilitaPesagem = 1;
    // With the limits 50 and 30, a net weight may be up to 50 above the shipped weight or 30 below
    // it and still count as no difference.
    double pesoMaximo = 50;
    double pesoMinimo = 30;
    double linhaDigitavel = 0;
    double pesquisaAutomatica = 0;
};

// Fixture shared by all the tests here. SetUp leaves a screen and a script in which one load list,
// number 77, would be billed without a refusal. A test then replaces single replies, queues the
// dialogs it expects in the order they appear, calls Fatura and reads the statement log.
class Faturar : public FaturamentoTeste {
public:
    void SetUp() override
    {
        // f only points at the screen that s creates, so it must not be used after TearDown calls
        // Destroi.
        f = &s.Cria();
        // This date must reach the package call for the meat branches. The test of the billing
        // date control puts another day in its own edit, so the two sources cannot be confused.
        f->AdrockDateTimeEdit3->Date(EncodeDate(2026, 3, 14));
        db->ClearLog();
        // Runs last because it needs f to open the grid and parameter queries, and because
        // whatever a derived fixture or a test registers later has to replace these replies.
        Neutro();
    }
    void TearDown() override
    {
        // Set before the screen is destroyed, so that a statement sent while it closes does not
        // have to be scripted by each test.
        db->AllowUnmatched(true);
        s.Destroi();
    }

    // Opens one of the screen's queries on a scripted row set; the log starts after it.
    void Abre(TQuery& q, const QString& nome, std::vector<Col> cols, ScriptRows rows)
    {
        AbreComLinhas(db.db(), q, nome, std::move(cols), std::move(rows));
        db->ClearLog();
    }
    void Romaneios(const std::vector<Linha>& linhas)
    {
        // Builds the grid's rows from scratch, so a second call replaces the list of the first.
        // Values are matched to the columns by position: a new field must be added at the same
        // place in the row and in the column list below.
        ScriptRows rows;
        for (const Linha& l : linhas)
            rows.push_back({Variant(l.selecao), Variant(l.romaneio), Variant(Null), Variant(l.tipo), Variant(l.empresa), l.horario,
                            l.horarioRemessa, Variant(l.exportacao), Variant(l.modalidadeFrete), l.fechamentoFrete,
                            Variant(l.marchant), l.distribuir, l.pesagem, Variant(l.obrigaPesagem), Variant(l.boletos)});
        // The master number is Null in each row, so no load list built here belongs to another
        // one.
        Abre(f->Q_Romaneio, QStringLiteral("ROMANEIO"),
             {"SELECAO_EDOC", "SEQUENCIAL_ROMANEIO", {"SEQUENCIAL_ROMANEIO_MESTRE", ftFloat}, {"TIPO_ROMANEIO", ftString, 1},
              "CODIGO_EMPRESA", {"HORARIO_SAIDA", ftString, 5}, {"HORARIO_SAIDA_REMESSA", ftString, 5}, "EXPORTACAO",
              "CODIGO_MODALIDADE_FRETE", {"DATA_FECHAMENTO_FRETE", ftDateTime}, "MARCHANT", {"DISTRIBUIR", ftString, 1},
              {"ID_PESAGEM", ftFloat}, "OBRIGA_CONFERENCIA_PESAGEM", "QUANTIDADE_BOLETOS"},
             rows);
    }
    void Params(const Parametros& p)
    {
        // Reopens the query with exactly one row. The order of the values follows the column list,
        // as in Romaneios.
        Abre(f->Q_Parametros, QStringLiteral("PARAMETROS"),
             {"HORA_SAIDA_FATURAMENTO", "FECHAMENTO_FRETE_FATURAMENTO", {"DISTRIBUICAO_MARCHANT", ftString, 1},
              "DESABILITAR_PESAGEM_BALANCAO", "PESO_MAXIMO_BALANCAO", "PESO_MINIMO_BALANCAO", "INCLUIR_LINHA_DIGITAVEL_DANFE",
              "PESQUISA_AUTOMATICA_ROMANEIO"},
             {{Variant(p.horaSaida), Variant(p.fechamentoFrete), Variant(p.distribuicao), Variant(p.desabilitaPesagem),
               Variant(p.pesoMaximo), Variant(p.pesoMinimo), Variant(p.linhaDigitavel), Variant(p.pesquisaAutomatica)}});
    }
    void Ramo(const QString& ramo)
    {
        // The branch decides the form of the package call and takes part in the distribution
        // check. Neutro answers OUTR, which needs no distribution by itself.
        db->OnContaining(QStringLiteral("SELECT RAMO_ATIVIDADE FROM NORVA_FIS.EMPRESA")).Returns({"RAMO_ATIVIDADE"}, {{Variant(ramo)}});
    }
    void Pesos(double liquido, double expedido, ScriptRows frota = {})
    {
        // Scripts the three readings behind the weight check: the net weight of the weighing, the
        // total shipped, and the limits of the fleet type. The difference is net minus shipped, so
        // 10051 against 10000 gives 51. With frota left empty there is no fleet row and the
        // company's limits apply.
        db->OnContaining(QStringLiteral("FROM NORVA_VEN.ROMANEIO RO, NORVA_PEC.PESAGEM P"))
            .Returns({"ID_PESAGEM", "PESO_LIQUIDO_PESAGEM", "PESAGEM_LOCAL_EMBARQUE"}, {{Variant(900.0), Variant(liquido), Variant(0)}});
        db->OnContaining(QStringLiteral("PESO_TOTAL_GANCHO"))
            .Returns({"PESO_TOTAL_EXPEDIDO", {"ROMANEIO", ftString, 200}}, {{Variant(expedido), Variant(QStringLiteral("77"))}});
        db->OnContaining(QStringLiteral("NORVA_FRO.TIPO_FROTA"))
            .Returns({"PESO_MAXIMO_FROTA_BALANCAO", "PESO_MINIMO_FROTA_BALANCAO"}, std::move(frota));
    }
    void DiferencaGravada(double diferenca, const Variant& usuario = Variant(Null), const Variant& justificativa = Variant(Null))
    {
        // The row read back after the difference is recorded. It is scripted apart from Pesos, so
        // a test can present a stored difference while the weights are equal. User and
        // justification left Null mean that nobody has released it.
        db->OnContaining(QStringLiteral("SELECT DIFERENCA_PESO, ID_PESAGEM, USUARIO_LIBERACAO_PESO"))
            .Returns({"DIFERENCA_PESO", {"ID_PESAGEM", ftFloat}, {"USUARIO_LIBERACAO_PESO", ftString, 30},
                      {"JUSTIFICATIVA_LIBERACAO_PESO", ftString, 400}},
                     {{Variant(diferenca), Variant(900.0), usuario, justificativa}});
    }
    void Pendentes(const Variant& total, const Variant& pendentes)
    {
        // Total orders of the load list and how many of them are pending. Billing goes on when the
        // two differ, as with the 3 and 1 of Neutro.
        db->OnContaining(QStringLiteral("COUNT_PEDIDOS_PENDENTES"))
            .Returns({{"COUNT_TOTAL_PEDIDOS", ftFloat}, {"COUNT_PEDIDOS_PENDENTES", ftFloat}}, {{total, pendentes}});
    }
    void Config(const QString& coluna, const Variant& valor, TFieldType tipo = ftString)
    {
        // The column name is both part of the matched statement and the name of the returned
        // field, so it has to be the one the screen asks for.
        db->OnContaining(QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM NORVA.CONFIG_NORVA"))
            .Returns({{coluna, tipo, 10}}, {{valor}});
    }

    // Every statement of a billing that finds nothing to refuse; tests override the ones they mean.
    void Neutro()
    {
        // The grid and the parameters come first because they are opened directly. The remaining
        // lines only register replies, which are used when the click sends the matching statement.
        Romaneios({Linha()});
        Params(Parametros());
        // "N" takes the ordinary path on this screen. "P" opens the order list instead, as the
        // test of billing by order does.
        Config(QStringLiteral("forma_faturamento"), Variant(QStringLiteral("N")));
        Config(QStringLiteral("ativa_log_auditoria"), Variant(1.0), ftFloat);
        db->OnContaining(QStringLiteral("SELECT CONSULTAR_SEFAZ_CADASTRO"))
            .Returns({"CONSULTAR_SEFAZ_CADASTRO", "CONSULTAR_SEFAZ_PEDIDO", "CONSULTAR_SEFAZ_ROMANEIO", "CONSULTAR_SEFAZ_EXPEDICAO",
                      "CONSULTAR_SEFAZ_FAT_SAIDA", "CONSULTAR_SEFAZ_OC_ORIGINACAO", "CONSULTAR_SEFAZ_FAT_ORIGINACAO"},
                     {{Variant(0), Variant(0), Variant(0), Variant(0), Variant(0), Variant(0), Variant(0)}});
        // No container row means no advance billing. The query also serves as a marker: it is sent
        // only after the action's own checks have passed, so its count tells whether a refusal
        // came in time.
        db->OnContaining(QStringLiteral("FROM NORVA_VEN.CONTAINER C")).ReturnsNothing({"FATURAMENTO_ANTECIPADO"});
        db->OnContaining(QStringLiteral("IG.CALCULA_ICMSST_RETIDO_ANT"))
            .ReturnsNothing({"SEQUENCIAL_PEDIDO", "CALCULA_ICMSST_RETIDO_ANT", "SEQUENCIAL_PRODUTO"});
        db->OnContaining(QStringLiteral("NORVA_VEN.ITEM_PEDIDO_EXPORTACAO"))
            .ReturnsNothing({"SEQUENCIAL_PEDIDO", "SEQUENCIAL_PRODUTO", {"DESCRICAO_PRODUTO", ftString, 60}, "QUANTIDADE_EXPORTADA"});
        // Equal weights give a difference of 0, which is inside any tolerance.
        Pesos(10000, 10000);
        db->OnContaining(kDiferencaPeso).Affects(1);
        // A stored difference of 0 keeps the weight window closed, even in a test that scripts
        // unequal weights through Pesos.
        DiferencaGravada(0);
        Pendentes(Variant(3.0), Variant(1.0));
        Ramo(QStringLiteral("OUTR"));
        db->OnContaining(kPacote).Affects(1);
        // The follow-ups, none of which applies here.
        db->OnContaining(QStringLiteral("QUANTIDADE_CONTAS")).Returns({"QUANTIDADE_CONTAS"}, {{Variant(1.0)}});
        db->OnContaining(QStringLiteral("PA.IDENTIFICACAO_AMBIENTE_NFE = 1")).Affects(1);
        db->OnContaining(QStringLiteral("gera_mdfe_automatico")).ReturnsNothing({"gera_mdfe_automatico"});
        // A quantity of 0 keeps the webhook follow-up out of the run. The webhook test raises it
        // to 2.
        db->OnContaining(QStringLiteral("NORVA_FIS.TIPO_ITEM_EFD")).Returns({"QUANTIDADE"}, {{Variant(0.0)}});
        // The clean-up at the end of the action. Its count separates a plain return, after which
        // it still runs, from a refusal or an error, which skips it.
        db->OnContaining(QStringLiteral("DELETE NORVA_VEN.ENVIO_ARQUIVO_FATURAMENTO")).Affects(0);
    }

    // As the user's click: an abort ends the action silently, an error reaches the error box.
    void Fatura() { Application->Run([this] { f->b_faturar->Click(); }); }
    // Number of times the package was called. The cast is there only because the method is const
    // while the lookup goes through the fixture's db member.
    int Chamadas() const { return const_cast<Faturar*>(this)->db->Count(kPacote); }
};

// ---------------------------------------------------------------- refusals in their order

struct Recusa {
    // Becomes the suffix of the test name, so it may hold only letters, digits and underscores and
    // must be unique within its suite.
    const char* nome;
    // Runs before the test opens the parameters and the grid, so changes to the row and the
    // parameters are picked up. It may also script replies or set fields of the screen through the
    // fixture.
    std::function<void(Faturar&, Linha&, Parametros&)> prepara;
    QString mensagem;
};

class FaturarRecusas : public Faturar, public ::testing::WithParamInterface<Recusa> {};

TEST_P(FaturarRecusas, EachCheckRefusesWithItsMessageAndNothingIsBilled)
{
    const Recusa& r = GetParam();
    Linha l;
    Parametros p;
    r.prepara(*this, l, p);
    Params(p);
    // A zero number is the signal from a case that it has opened the grid with its own rows.
    // Opening again here would replace them, and the case with two selected rows would lose its
    // second one.
    if (l.romaneio != 0) Romaneios({l});
    // Turned off beforehand, so finding it off at the end shows that a refusal at this stage does
    // not start it.
    f->Timer1.Enabled(false);
    dialogs.Expect(r.mensagem);
    Fatura();
    EXPECT_EQ(Chamadas(), 0);
    EXPECT_EQ(db->Count(QStringLiteral("FROM NORVA_VEN.CONTAINER C")), 0) << "checks after the refusal ran";
    EXPECT_EQ(db->Count(kDiferencaPeso), 0);
    EXPECT_FALSE(f->Timer1.Enabled());
    // An empty log means that not even a START was issued: these refusals come before any
    // transaction.
    EXPECT_TRUE(db->TransactionLog().isEmpty());
}

const QString kSaida = QStringLiteral("O horário de saída deve ser preenchido manualmente no Romaneio antes de faturar\".");
// Shared by the pending and the already billed situations, which the screen does not tell apart in
// its message.
const QString kSituacao = QStringLiteral("Para faturar o Romaneio deve estar com a situação \"Apto a Faturar\".");
// Expected both when the control has no row for the date and when its row says "P". A closed date,
// "F", has a message of its own.
const QString kNaoAberta = QStringLiteral("Operação não permitida! A Data de Faturamento escolhida não foi aberta!");

// The cases follow the order of the checks: selection, departure time, situation, billing date.
// Some set two obstacles at once, and the message that appears shows which check comes first.
INSTANTIATE_TEST_SUITE_P(
    Ordem, FaturarRecusas,
    ::testing::Values(
        Recusa{"NenhumSelecionado", [](Faturar&, Linha& l, Parametros&) { l.selecao = 0; },
               QStringLiteral("Não foi selecionado um romaneio para gerar as notas fiscais.")},
        Recusa{"DoisSelecionados",
               [](Faturar& t, Linha& l, Parametros&) {
                   // The second row keeps the default selection of 1, so rows 77 and 78 are both
                   // selected and the count is 2.
                   Linha outra;
                   outra.romaneio = 78;
                   t.Romaneios({l, outra});
                   l.romaneio = 0; // already opened
               },
               QStringLiteral("É permitido selecionar apenas 1 romaneio para gerar as notas fiscais.")},
        Recusa{"HorarioVazio",
               [](Faturar&, Linha& l, Parametros& p) {
                   p.horaSaida = 1;
                   // Blanks only, to show that a time made of spaces counts as not filled in.
                   l.horario = Variant(QStringLiteral("  "));
                   l.tipo = QStringLiteral("P"); // the departure time is checked first
               },
               kSaida},
        Recusa{"HorarioZero",
               [](Faturar&, Linha& l, Parametros& p) {
                   p.horaSaida = 1;
                   l.horario = Variant(QStringLiteral("0"));
               },
               kSaida},
        Recusa{"SimplesRemessa",
               [](Faturar&, Linha& l, Parametros& p) {
                   p.horaSaida = 1;
                   // An export load list needs a second departure time. The ordinary time keeps
                   // its valid 08:00, so the first check passes and the message can only come from
                   // the second.
                   l.exportacao = 1;
                   l.horarioRemessa = Variant(QStringLiteral(" "));
               },
               QStringLiteral("O horário de saída \"Simples Remessa\" deve ser preenchido manualmente no Romaneio antes de faturar\".")},
        Recusa{"SituacaoPendente",
               [](Faturar& t, Linha& l, Parametros&) {
                   l.tipo = QStringLiteral("P");
                   t.f->parametroControleDataFaturamento = 1; // the situation comes before the date
                   // With no row the date check would refuse too, but with another message. Seeing
                   // the one about the situation proves the order.
                   t.db->OnContaining(QStringLiteral("CONTROLE_DATA_FATURAMENTO")).ReturnsNothing({{"SITUACAO", ftString, 1}});
               },
               kSituacao},
        Recusa{"SituacaoFaturado", [](Faturar&, Linha& l, Parametros&) { l.tipo = QStringLiteral("F"); }, kSituacao},
        Recusa{"DataSemLinha",
               [](Faturar& t, Linha&, Parametros&) {
                   t.f->parametroControleDataFaturamento = 1;
                   t.db->OnContaining(QStringLiteral("CONTROLE_DATA_FATURAMENTO")).ReturnsNothing({{"SITUACAO", ftString, 1}});
               },
               kNaoAberta},
        Recusa{"DataPendente",
               [](Faturar& t, Linha&, Parametros&) {
                   t.f->parametroControleDataFaturamento = 1;
                   t.db->OnContaining(QStringLiteral("CONTROLE_DATA_FATURAMENTO"))
                       .Returns({{"SITUACAO", ftString, 1}}, {{Variant(QStringLiteral("P"))}});
               },
               kNaoAberta},
        Recusa{"DataFechada",
               [](Faturar& t, Linha&, Parametros&) {
                   t.f->parametroControleDataFaturamento = 1;
                   t.db->OnContaining(QStringLiteral("CONTROLE_DATA_FATURAMENTO"))
                       .Returns({{"SITUACAO", ftString, 1}}, {{Variant(QStringLiteral("F"))}});
               },
               QStringLiteral("Operação não permitida! A Data de Faturamento escolhida está Fechada!")}),
    [](const ::testing::TestParamInfo<Recusa>& i) { return std::string(i.param.nome); });

// Refusals of the billing step itself, after the action's own checks.
class FaturarRecusasEtapa : public Faturar, public ::testing::WithParamInterface<Recusa> {};

// These refusals come later than those of the previous suite, inside the billing step but before
// the weighing. The common evidence is that neither the recording of the difference nor the
// package call was sent.
TEST_P(FaturarRecusasEtapa, EachCheckOfTheBillingStepRefusesBeforeTheWeighing)
{
    const Recusa& r = GetParam();
    Linha l;
    Parametros p;
    r.prepara(*this, l, p);
    Params(p);
    Romaneios({l});
    // Turned on beforehand, unlike in the previous suite, because here the point is that the step
    // itself switches it off.
    f->Timer1.Enabled(true);
    dialogs.Expect(r.mensagem);
    Fatura();
    EXPECT_EQ(Chamadas(), 0);
    EXPECT_EQ(db->Count(kDiferencaPeso), 0);
    EXPECT_FALSE(f->Timer1.Enabled()); // turned off by the step, left off by the refusal
    // A refusal leaves the whole action, so the clean-up at its end is not reached.
    EXPECT_EQ(db->Count(QStringLiteral("DELETE NORVA_VEN.ENVIO_ARQUIVO_FATURAMENTO")), 0);
}

void Exportado(Faturar& t, ScriptRows semLeitor)
{
    // One exported product, ALCATRA, with an exported quantity of 120.5. The reply registered next
    // supplies the quantities to bill that are compared with it; an empty list means the product
    // is not found among them.
    t.db->OnContaining(QStringLiteral("NORVA_VEN.ITEM_PEDIDO_EXPORTACAO"))
        .Returns({"SEQUENCIAL_PEDIDO", "SEQUENCIAL_PRODUTO", {"DESCRICAO_PRODUTO", ftString, 60}, "QUANTIDADE_EXPORTADA"},
                 {{Variant(501.0), Variant(10.0), Variant(QStringLiteral("ALCATRA")), Variant(120.5)}});
    t.db->OnContaining(QStringLiteral("I.MODO_EMBARQUE = 'B'")).Returns({"SEQUENCIAL_ITEM_PEDIDO", "QUANTIDADE_PESO"}, std::move(semLeitor));
}

INSTANTIATE_TEST_SUITE_P(
    Etapa, FaturarRecusasEtapa,
    ::testing::Values(
        Recusa{"ProdutoExportadoAusente", [](Faturar& t, Linha&, Parametros&) { Exportado(t, {}); },
               QStringLiteral("ATENÇÃO! Produto : ALCATRA, não encontrato para o Faturamento!")},
        Recusa{"QuantidadeExportadaDiferente",
               [](Faturar& t, Linha&, Parametros&) { Exportado(t, {{Variant(1.0), Variant(120.0)}, {Variant(2.0), Variant(0.5)}}); },
               QStringLiteral("ATENÇÃO! O produto: ALCATRA, possui a quantidade a faturar de ( 120 ) e a quantidade exportada de ( 120,5 ) !")},
        Recusa{"FreteSemValor",
               [](Faturar& t, Linha&, Parametros& p) {
                   // The freight query returns a row with modality 0 and no closing date, and the
                   // screen reports it as freight without a value. In the next case the query
                   // returns nothing, so the check moves on to the grid row's own modality and
                   // closing date.
                   p.fechamentoFrete = 1;
                   t.db->OnContaining(QStringLiteral("WHERE R.FRETE = 'E'"))
                       .Returns({"CODIGO_MODALIDADE_FRETE", {"data_fechamento_frete", ftDateTime}}, {{Variant(0.0), Variant(Null)}});
               },
               QStringLiteral("ATENÇÃO! Valor do Frete não informado no Romaneio.")},
        Recusa{"FreteNaoFechado",
               [](Faturar& t, Linha& l, Parametros& p) {
                   p.fechamentoFrete = 1;
                   // Modality 0 together with the default Null closing date is what asks for the
                   // freight to be closed. The following test keeps the 0 but gives a date, and
                   // passes.
                   l.modalidadeFrete = 0;
                   t.db->OnContaining(QStringLiteral("WHERE R.FRETE = 'E'"))
                       .ReturnsNothing({"CODIGO_MODALIDADE_FRETE", {"data_fechamento_frete", ftDateTime}});
               },
               QStringLiteral("ATENÇÃO! É necessário calcular o frete na tela de fechamento, antes de realizar o faturamento do Romaneio: 77")},
        Recusa{"DistribuicaoAusente",
               [](Faturar& t, Linha& l, Parametros& p) {
                   // Three things meet here: the company distributes with "A", the row is marked
                   // "C" and the branch is SOAP. The distribution is then required, and the empty
                   // reply says that none was made.
                   p.distribuicao = QStringLiteral("A");
                   l.distribuir = Variant(QStringLiteral("C"));
                   t.Ramo(QStringLiteral("SOAP"));
                   t.db->OnContaining(QStringLiteral("NORVA_VEN.DISTRIBUICAO_MARCHANT DM")).ReturnsNothing({"ID_DISTRIBUICAO_MARCHANT"});
               },
               QStringLiteral("É necessário fazer a distribuição! ")}),
    [](const ::testing::TestParamInfo<Recusa>& i) { return std::string(i.param.nome); });

// The counterpart of the freight and distribution refusals: the same demands are switched on, but
// this time they are met.
TEST_F(Faturar, AClosedFreightAndADoneDistributionLetTheBillingGoOn)
{
    Parametros p;
    p.fechamentoFrete = 1;
    p.distribuicao = QStringLiteral("A");
    Params(p);
    Linha l;
    l.modalidadeFrete = 0;
    l.fechamentoFrete = Variant(EncodeDate(2026, 3, 13));
    l.marchant = 2; // butcher orders call for the distribution whatever the branch
    Romaneios({l});
    db->OnContaining(QStringLiteral("WHERE R.FRETE = 'E'")).ReturnsNothing({"CODIGO_MODALIDADE_FRETE", {"data_fechamento_frete", ftDateTime}});
    db->OnContaining(QStringLiteral("NORVA_VEN.DISTRIBUICAO_MARCHANT DM")).Returns({"ID_DISTRIBUICAO_MARCHANT"}, {{Variant(1.0)}});
    dialogs.Expect(kConfirma, mrNo);
    Fatura();
    EXPECT_DOUBLE_EQ(db->Find(QStringLiteral("NORVA_VEN.DISTRIBUICAO_MARCHANT DM"))->Param(QStringLiteral("sequencial_romaneio")).ToDouble(), 77.0);
    // The recording of the difference lies beyond both checks, so one write proves that the step
    // went past them.
    EXPECT_EQ(db->Count(kDiferencaPeso), 1);
}

// Both departure times are Null and the load list is an export, which would be refused twice over
// if the company asked for the times. The parameter is off, so the action reaches the container
// query.
TEST_F(Faturar, DepartureTimeIsNotAskedWhenTheCompanyDoesNotRequireIt)
{
    Linha l;
    l.horario = Variant(Null);
    l.exportacao = 1;
    Romaneios({l});
    dialogs.Expect(kConfirma, mrNo);
    Fatura();
    EXPECT_EQ(db->Count(QStringLiteral("FROM NORVA_VEN.CONTAINER C")), 1);
    EXPECT_EQ(Chamadas(), 0);
}

// A date row with "A" is open. The control is asked once, and the count of pending orders, which
// lies well past the date check, shows that billing went on.
TEST_F(Faturar, OpenBillingDatePassesWithTheChosenDateAndCompany)
{
    f->parametroControleDataFaturamento = 1;
    db->OnContaining(QStringLiteral("CONTROLE_DATA_FATURAMENTO")).Returns({{"SITUACAO", ftString, 1}}, {{Variant(QStringLiteral("A"))}});
    dialogs.Expect(kConfirma, mrNo);
    Fatura();
    EXPECT_EQ(db->Count(QStringLiteral("CONTROLE_DATA_FATURAMENTO")), 1);
    EXPECT_EQ(db->Count(QStringLiteral("COUNT_PEDIDOS_PENDENTES")), 1);
}

TEST_F(Faturar, ASelectedRowWithoutALoadListEndsTheActionSilently)
{
    // The selected row's number cannot be found again in the grid's query.
    Abre(f->Q_Romaneio, QStringLiteral("ROMANEIO"), {"SELECAO_EDOC", {"SEQUENCIAL_ROMANEIO", ftFloat}},
         {{Variant(1.0), Variant(Null)}});
    f->Timer1.Enabled(false);
    Fatura();
    EXPECT_TRUE(dialogs.Calls().empty());
    // The action stops before it reads how the company bills, so no configuration column is asked
    // for.
    EXPECT_EQ(db->Count(QStringLiteral("CONFIG_NORVA")), 0);
    // The text of the grid's own query as Abre opened it; a reload would send it again.
    EXPECT_EQ(db->Count(QStringLiteral("SELECT * FROM TESTE.ROMANEIO")), 0); // no reload either
    EXPECT_FALSE(f->Timer1.Enabled());
}

// ---------------------------------------------------------------- SEFAZ consultation

class FaturarSefaz : public Faturar {
protected:
    void SetUp() override
    {
        // Must come first: the base SetUp registers the neutral replies, and the ones below take
        // the place of those with the same text.
        Faturar::SetUp();
        // Only the fifth switch, CONSULTAR_SEFAZ_FAT_SAIDA, is on. That is enough to make the
        // billing consult the clients.
        db->OnContaining(QStringLiteral("SELECT CONSULTAR_SEFAZ_CADASTRO"))
            .Returns({"CONSULTAR_SEFAZ_CADASTRO", "CONSULTAR_SEFAZ_PEDIDO", "CONSULTAR_SEFAZ_ROMANEIO", "CONSULTAR_SEFAZ_EXPEDICAO",
                      "CONSULTAR_SEFAZ_FAT_SAIDA", "CONSULTAR_SEFAZ_OC_ORIGINACAO", "CONSULTAR_SEFAZ_FAT_ORIGINACAO"},
                     {{Variant(0), Variant(0), Variant(0), Variant(0), Variant(1), Variant(0), Variant(0)}});
        db->OnContaining(QStringLiteral("ignorar_consulta_sefaz")).ReturnsNothing({"ignorar_consulta_sefaz"});
        db->OnContaining(QStringLiteral("SUM(DECODE(NVL(CP.CONSULTA_SIT_CLIENTE_SEFAZ,0),0,0,1)) CONSULTA_SEFAZ"))
            .Returns({"CONSULTA_SEFAZ", "GERAR_NOTA_REMESSA"}, {{Variant(1.0), Variant(0.0)}});
        // The default count of 1 stands for an order that is still not settled, and it leads to
        // the question about releasing the load list.
        db->OnContaining(QStringLiteral("SUM(NVL(CP.CONSULTA_SIT_CLIENTE_SEFAZ, 1)) QTDE")).Returns({"QTDE"}, {{Variant(1.0)}});
        db->OnContaining(QStringLiteral("NORVA_VEN.ARQUIVO_FATURAMENTO AF"))
            .ReturnsNothing({{"COMANDO", ftString, 200}, "SEQUENCIAL_PEDIDO", "CODIGO_EMPRESA"});
        db->OnContaining(QStringLiteral("HISTORICO_BLOQUEIO_CLIENTE H")).ReturnsNothing({{"TIPO", ftString, 1}});
        db->OnContaining(QStringLiteral("UPDATE /*PRG #9001*/ NORVA_VEN.PEDIDO")).Affects(1);
        db->OnContaining(QStringLiteral("INTO NORVA_FIN.OCORRENCIA_CLIENTE")).Affects(1);
        // The company has no e-document settings: the registration query gets no reply and
        // every legal entity is left not consulted.
        db->OnContaining(QStringLiteral("FROM NORVA_FIS.EMPRESA E, NORVA_NFE.PARAMETROS P")).ReturnsNothing({"CGC", "EDOC_HOST"});
        // The window that carries out the consultation closes by itself with cancel in every test
        // of this fixture. What follows depends on the replies of the database and not on this
        // result.
        modal.Always(QStringLiteral("TF_FaturamentoConsultaClienteSefaz"), [](TForm&) { return mrCancel; });
    }
    // The clients to consult: (order, client, person type).
    void Clientes(ScriptRows rows)
    {
        // Widens each short row to the nine columns of the query. Company, tax number, state and
        // name are fixed, because the tests only vary order, client and person type. TOTAL repeats
        // the number of rows on each of them, as COUNT(1) OVER() would.
        ScriptRows linhas;
        for (auto& r : rows)
            linhas.push_back({r[0], Variant(1), Variant(3.0), r[1], Variant(QStringLiteral("12345678000190")), Variant(QStringLiteral("SP")),
                              Variant(QStringLiteral("CLIENTE               ")), r[2], Variant(static_cast<int>(rows.size()))});
        db->OnContaining(QStringLiteral("COUNT(1) OVER() TOTAL"))
            .Returns({"SEQUENCIAL_PEDIDO", "TIPO_CONSULTA", "CODIGO_EMPRESA", "CODIGO_CLIENTE", {"CGC", ftString, 18}, {"UF", ftString, 2},
                      {"NOME_FANTASIA", ftString, 22}, {"TIPO_PESSOA", ftString, 1}, "TOTAL"},
                     std::move(linhas));
    }
};

// The client is a natural person whose latest block history says "B". The refusal comes ahead of
// the question about releasing, so no release dialog is expected, and client code 55 closes the
// message.
TEST_F(FaturarSefaz, ABlockedClientRefusesTheLoadListNamingTheClient)
{
    Clientes({{Variant(501.0), Variant(55.0), Variant(QStringLiteral("F"))}});
    db->OnContaining(QStringLiteral("HISTORICO_BLOQUEIO_CLIENTE H")).Returns({{"TIPO", ftString, 1}}, {{Variant(QStringLiteral("B"))}});
    dialogs.Expect(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! O Romaneio (77) possui Cliente(s) Bloqueado(s). \r55"));
    Fatura();
    EXPECT_EQ(Chamadas(), 0);
    EXPECT_EQ(db->Count(QStringLiteral("NORVA_VEN.ARQUIVO_FATURAMENTO AF")), 0);
    // An already blocked client is neither consulted nor written.
    EXPECT_EQ(db->Count(QStringLiteral("UPDATE /*PRG #9001*/ NORVA_VEN.PEDIDO")), 0);
    EXPECT_EQ(modal.Shown(), QStringList{QStringLiteral("TF_FaturamentoConsultaClienteSefaz")});
}

TEST_F(FaturarSefaz, OrdersNotConsultedAskForTheReleaseAndNoStops)
{
    // A legal entity: the taxpayer service is not reached.
    Clientes({{Variant(501.0), Variant(56.0), Variant(QStringLiteral("J"))}});
    dialogs.Expect(QStringLiteral("Existem pedidos que não puderam ser consultados na Sefaz. Deseja Liberar o Romaneio para Faturar?"), mrNo);
    Fatura();
    EXPECT_EQ(Chamadas(), 0);
    // The order is marked "N", not consulted, before the question is asked, so the mark is there
    // although the user declines.
    const ExecutedStatement* st = db->Find(QStringLiteral("UPDATE /*PRG #9001*/ NORVA_VEN.PEDIDO"));
    ASSERT_TRUE(st);
    EXPECT_EQ(st->Param(QStringLiteral("SITUACAO")), Variant(QStringLiteral("N")));
    EXPECT_EQ(st->Param(QStringLiteral("PEDIDO")).ToDouble(), 501.0);
}

// Follows the whole release: the question, the right of the user, a fresh login in the modal
// window, then the ordinary confirmation. The password typed in the window must match the one
// given to AddUser.
TEST_F(FaturarSefaz, AReleaseByARightfulUserWithANewLoginGoesOnToBilling)
{
    Clientes({{Variant(501.0), Variant(56.0), Variant(QStringLiteral("J"))}});
    db->OnContaining(QStringLiteral("SELECT libera_pedido_sem_sintegra")).Returns({"libera_pedido_sem_sintegra"}, {{Variant(1.0)}});
    db->AddUser(QStringLiteral("TESTE"), QStringLiteral("senha"));
    db->OnContaining(QStringLiteral("SELECT /*PRG #4760*/ * FROM DUAL")).Returns({"DUMMY"}, {{Variant(QStringLiteral("X"))}});
    modal.On(QStringLiteral("TF_ExpedicaoLogin"), [](TForm& form) {
        auto& login = static_cast<TF_ExpedicaoLogin&>(form);
        login.Senha->Text(QStringLiteral("senha"));
        login.B_OK->Click();
        // The handler returns mrNone because the button has already closed the window with its own
        // result.
        return mrNone;
    });
    dialogs.Expect(QStringLiteral("Existem pedidos que não puderam ser consultados na Sefaz. Deseja Liberar o Romaneio para Faturar?"), mrYes);
    dialogs.Expect(kConfirma, mrNo);
    Fatura();
    EXPECT_EQ(db->Count(QStringLiteral("COUNT_PEDIDOS_PENDENTES")), 1);
    EXPECT_EQ(db->Count(QStringLiteral("NORVA_VEN.ARQUIVO_FATURAMENTO AF")), 1); // the order export files ran
    // Declining the confirmation is a plain return, so the clean-up runs although nothing was
    // billed.
    EXPECT_EQ(db->Count(QStringLiteral("DELETE NORVA_VEN.ENVIO_ARQUIVO_FATURAMENTO")), 1);
}

TEST_F(FaturarSefaz, AUserWithoutTheRightCannotRelease)
{
    Clientes({{Variant(501.0), Variant(56.0), Variant(QStringLiteral("J"))}});
    // No row for the user counts as not having the right. The load list is refused before the
    // export files are read, even though the user answered yes.
    db->OnContaining(QStringLiteral("SELECT libera_pedido_sem_sintegra")).ReturnsNothing({"libera_pedido_sem_sintegra"});
    dialogs.Expect(QStringLiteral("Existem pedidos que não puderam ser consultados na Sefaz. Deseja Liberar o Romaneio para Faturar?"), mrYes);
    dialogs.Expect(QStringLiteral("Usuário sem permissão para Liberar Romaneio"));
    Fatura();
    EXPECT_EQ(Chamadas(), 0);
    EXPECT_EQ(db->Count(QStringLiteral("NORVA_VEN.ARQUIVO_FATURAMENTO AF")), 0);
}

// ---------------------------------------------------------------- weight tolerance

struct Tolerancia {
    // One weighing against its limits. gravada is the value expected in the database: 0 inside the
    // tolerance, otherwise the full signed difference and not just the part beyond the limit.
    const char* nome;
    double liquido, expedido;
    ScriptRows frota;
    double gravada;
};

class FaturarTolerancia : public Faturar, public ::testing::WithParamInterface<Tolerancia> {};

// Declining the confirmation ends each case after the difference has been written, so the package
// does not take part.
TEST_P(FaturarTolerancia, TheRecordedDifferenceFollowsTheTolerances)
{
    const Tolerancia& t = GetParam();
    Pesos(t.liquido, t.expedido, t.frota); // company: maximum 50, minimum 30
    dialogs.Expect(kConfirma, mrNo);
    Fatura();
    const ExecutedStatement* st = db->Find(kDiferencaPeso);
    ASSERT_TRUE(st);
    EXPECT_DOUBLE_EQ(st->Param(QStringLiteral("DIFERENCA_PESO")).ToDouble(), t.gravada);
    EXPECT_DOUBLE_EQ(st->Param(QStringLiteral("ID_PESAGEM")).ToDouble(), 900.0);
    // The write happens before the question, so the answer cannot undo it.
    EXPECT_TRUE(st->Committed()); // recorded even though the user declined
    EXPECT_DOUBLE_EQ(db->Find(QStringLiteral("PESO_TOTAL_GANCHO"))->Param(QStringLiteral("ID_PESAGEM")).ToDouble(), 900.0);
}

// A limit is inclusive: 10050 - 10000 = 50 records 0 and 51 records 51; below, -30 records 0 and
// -31 records -31. A fleet row with both limits replaces the company's: 80 passes under 100, and
// 20 is recorded under 10 although the company allows 50. If either fleet limit is 0 the company's
// apply, so 80 is recorded.
INSTANTIATE_TEST_SUITE_P(
    Casos, FaturarTolerancia,
    ::testing::Values(Tolerancia{"IgualAoMaximo", 10050, 10000, {}, 0}, Tolerancia{"AcimaDoMaximo", 10051, 10000, {}, 51},
                      Tolerancia{"IgualAoMinimo", 9970, 10000, {}, 0}, Tolerancia{"AbaixoDoMinimo", 9969, 10000, {}, -31},
                      Tolerancia{"FrotaAmplia", 10080, 10000, {{Variant(100.0), Variant(100.0)}}, 0},
                      Tolerancia{"FrotaAmpliaMinimo", 9920, 10000, {{Variant(100.0), Variant(100.0)}}, 0},
                      Tolerancia{"FrotaRestringe", 10020, 10000, {{Variant(10.0), Variant(10.0)}}, 20},
                      Tolerancia{"FrotaSemMinimo", 10080, 10000, {{Variant(100.0), Variant(0.0)}}, 80},
                      Tolerancia{"FrotaSemMaximo", 10080, 10000, {{Variant(0.0), Variant(100.0)}}, 80}),
    [](const ::testing::TestParamInfo<Tolerancia>& i) { return std::string(i.param.nome); });

// The weights remain equal here, so it is the stored row, 120 with no user and no justification,
// that opens the window. The difference just computed would not.
TEST_F(Faturar, AnUnreleasedDifferenceOpensTheWeightCheckAndItsCancelStops)
{
    DiferencaGravada(120);
    modal.On(QStringLiteral("TF_VerificaPeso"), [](TForm&) { return mrCancel; });
    Fatura();
    EXPECT_EQ(modal.Shown(), QStringList{QStringLiteral("TF_VerificaPeso")});
    // Cancelling the window stops the billing before the pending orders are counted.
    EXPECT_EQ(db->Count(QStringLiteral("COUNT_PEDIDOS_PENDENTES")), 0);
    EXPECT_EQ(Chamadas(), 0);
    EXPECT_FALSE(f->Q_Pesagem.Active()); // the window closes the weighing queries
}

// The same 120 as before, now with a user and a justification. These two fields alone make the
// difference acceptable, and the run goes straight to the confirmation.
TEST_F(Faturar, AReleasedDifferenceDoesNotOpenTheWeightCheck)
{
    DiferencaGravada(120, Variant(QStringLiteral("SUPERVISOR")), Variant(QStringLiteral("Balança aferida")));
    dialogs.Expect(kConfirma, mrNo);
    Fatura();
    EXPECT_TRUE(modal.Shown().isEmpty());
}

TEST_F(Faturar, ATruckThatMustBeWeighedWithoutWeighingIsRefused)
{
    Parametros p;
    // Zero turns the weighing demands back on. At the default of 1, the missing weighing set below
    // would not be refused.
    p.desabilitaPesagem = 0;
    Params(p);
    Linha l;
    l.pesagem = Variant(Null);
    l.obrigaPesagem = 1;
    Romaneios({l});
    dialogs.Expect(QStringLiteral("Atenção! Para este romaneio é obrigatório a pesagem do caminhão. Por favor, informe a pesagem para "
                                  "continuar com o faturamento!"));
    Fatura();
    EXPECT_EQ(db->Count(kDiferencaPeso), 0);
    EXPECT_EQ(Chamadas(), 0);
}

TEST_F(Faturar, AWeighingWithoutGrossWeightIsRefused)
{
    Parametros p;
    p.desabilitaPesagem = 0;
    Params(p);
    // The grid row has its weighing, number 900, but this query returns it as one without gross
    // weight. Neutro scripts no reply for it, because its parameters leave the weighing demands
    // off.
    db->OnContaining(QStringLiteral("WHERE NVL(P.PESO_BRUTO, 0) = 0"))
        .Returns({"ID_PESAGEM", {"DATA", ftString, 10}}, {{Variant(900.0), Variant(QStringLiteral("13/03/2026"))}});
    dialogs.Expect(QStringLiteral("ATENÇÃO! A Pesagem número 900 do dia 13/03/2026 não possui \"Peso Bruto\" informado!"));
    Fatura();
    EXPECT_EQ(db->Count(kDiferencaPeso), 0);
}

// ---------------------------------------------------------------- pending orders

TEST_F(Faturar, AllOrdersPendingWarnsAndBillsNothingButTheDifferenceIsRecorded)
{
    // Two ways to have nothing to bill: all 3 orders pending, and a sum over no orders at all,
    // which gives Null for both counts. The screen must treat Null and Null as equal, or the
    // second case would go on to bill nothing.
    for (const auto& [total, pendentes] : {std::pair{Variant(3.0), Variant(3.0)}, std::pair{Variant(Null), Variant(Null)}}) {
        // Clears the statements of the previous round, so that the counts of 1 below hold for each
        // round by itself.
        db->ClearLog();
        Pendentes(total, pendentes);
        dialogs.Expect(QStringLiteral("Todos os pedidos deste romaneio estão com a situação Pendente. \r\nPara faturar é necessário que "
                                      "haja pelo menos um pedido Aprovado."));
        Fatura();
        EXPECT_EQ(Chamadas(), 0);
        EXPECT_EQ(db->Count(kDiferencaPeso), 1);
        // A warning that returns, not a refusal: the end of the action still runs.
        EXPECT_EQ(db->Count(QStringLiteral("DELETE NORVA_VEN.ENVIO_ARQUIVO_FATURAMENTO")), 1);
    }
}

// ---------------------------------------------------------------- the package call

struct Ramos {
    // The branch code as the company query returns it; frigorifico tells which of the two forms of
    // the package call to expect.
    const char* ramo;
    bool frigorifico;
};

class FaturarRamo : public Faturar, public ::testing::WithParamInterface<Ramos> {};

TEST_P(FaturarRamo, TheMeatBranchBillsEachLoadListWithTheDateOthersTheMasterAlone)
{
    Ramo(QString::fromLatin1(GetParam().ramo));
    // Registered for every branch, so that the same test body serves those that ask for it and
    // those that do not.
    db->OnContaining(QStringLiteral("select /*PRG# 4405*/ distribuir")).ReturnsNothing({{"distribuir", ftString, 1}});
    dialogs.Expect(kConfirma, mrYes);
    dialogs.Expect(kConcluido);
    Fatura();
    ASSERT_EQ(Chamadas(), 1);
    const ExecutedStatement* st = db->Find(kPacote);
    EXPECT_DOUBLE_EQ(st->Param(QStringLiteral("seq_romaneio")).ToDouble(), 77.0);
    if (GetParam().frigorifico) {
        // The meat form is a block that loops over the load list itself and those that have it as
        // master, and calls the package once for each with the date. It is still a single
        // statement to the database, so Chamadas stays at 1.
        EXPECT_TRUE(st->Normalized.contains(QStringLiteral("for reg in ( select r.sequencial_romaneio"), Qt::CaseInsensitive));
        EXPECT_TRUE(st->Normalized.contains(QStringLiteral("or r.sequencial_romaneio_mestre = :seq_romaneio ) loop"), Qt::CaseInsensitive));
        EXPECT_TRUE(st->Normalized.contains(QStringLiteral("faturamento(reg.sequencial_romaneio, :data)"), Qt::CaseInsensitive));
        // The type is checked as well as the value, because the date must be bound as a date and
        // not as text.
        EXPECT_EQ(st->ParamType(QStringLiteral("data")), ftDate);
        EXPECT_EQ(st->Param(QStringLiteral("data")).ToDateTime(), EncodeDate(2026, 3, 14));
    } else {
        EXPECT_TRUE(st->Normalized.contains(QStringLiteral("faturamento(:seq_romaneio);"), Qt::CaseInsensitive));
        // The other branches send only the number of the load list; the date edit has no influence
        // on them.
        EXPECT_FALSE(st->HasParam(QStringLiteral("data")));
    }
    EXPECT_TRUE(st->InTransaction);
    EXPECT_TRUE(st->Committed());
}

INSTANTIATE_TEST_SUITE_P(Ramos, FaturarRamo,
                         ::testing::Values(Ramos{"FRIG", true}, Ramos{"SOAP", true}, Ramos{"OUTR", false}, Ramos{"AGRI", false}),
                         [](const ::testing::TestParamInfo<Ramos>& i) { return std::string(i.param.ramo); });

// With the control on, the date comes from AdrockDateTimeEdit3_new. The old edit still holds 14
// March from SetUp and the new one 16 March, so the bound value shows which edit was read.
TEST_F(Faturar, BillingDateOfTheControlIsBoundWhenTheControlIsOn)
{
    Ramo(QStringLiteral("FRIG"));
    db->OnContaining(QStringLiteral("select /*PRG# 4405*/ distribuir")).ReturnsNothing({{"distribuir", ftString, 1}});
    db->OnContaining(QStringLiteral("QTD_FATURADA")).ReturnsNothing({"QTD_FATURADA"}); // the dashboard is not under test
    db->OnContaining(QStringLiteral("CONTROLE_DATA_FATURAMENTO")).Returns({{"SITUACAO", ftString, 1}}, {{Variant(QStringLiteral("A"))}});
    f->parametroControleDataFaturamento = 1;
    f->AdrockDateTimeEdit3_new->Date(EncodeDate(2026, 3, 16));
    dialogs.Expect(kConfirma, mrYes);
    dialogs.Expect(kConcluido);
    Fatura();
    ASSERT_TRUE(db->Find(kPacote));
    EXPECT_EQ(db->Find(kPacote)->Param(QStringLiteral("data")).ToDateTime(), EncodeDate(2026, 3, 16));
}

TEST_F(Faturar, AFollowUpErrorRollsBackTheRunButKeepsTheWeightDifference)
{
    // The 100 above the shipped weight exceeds the limit of 50 and is recorded as 100. The row
    // read back still says 0, so no window opens and the run reaches its follow-ups.
    Pesos(10100, 10000);
    // Fails a statement that runs after the package, to show that the package's work is undone
    // along with it.
    db->OnContaining(QStringLiteral("PA.IDENTIFICACAO_AMBIENTE_NFE = 1")).Fails(QStringLiteral("ORA-20002: titulo bloqueado"));
    dialogs.Expect(kConfirma, mrYes);
    dialogs.ExpectContaining(QStringLiteral("ORA-20002: titulo bloqueado"));
    Fatura();
    const ExecutedStatement* pacote = db->Find(kPacote);
    ASSERT_TRUE(pacote);
    EXPECT_TRUE(pacote->RolledBack());
    EXPECT_TRUE(db->Find(kDiferencaPeso)->Committed());
    EXPECT_DOUBLE_EQ(db->Find(kDiferencaPeso)->Param(QStringLiteral("DIFERENCA_PESO")).ToDouble(), 100.0);
    // The weight difference commits by itself before the run's transaction starts.
    EXPECT_FALSE(db->Find(kDiferencaPeso)->InTransaction);
    // Only the run's own transaction is listed here. The separate commit of the weight difference
    // leaves no entry.
    EXPECT_EQ(db->TransactionLog(), (QStringList{QStringLiteral("START"), QStringLiteral("ROLLBACK")}));
    EXPECT_FALSE(db.Database().InTransaction());
    EXPECT_FALSE(dialogs.Messages().contains(kConcluido));
    EXPECT_EQ(db->Count(QStringLiteral("DELETE NORVA_VEN.ENVIO_ARQUIVO_FATURAMENTO")), 0);
}

TEST_F(Faturar, APackageErrorRollsBackAndIsShown)
{
    db->OnContaining(kPacote).Fails(QStringLiteral("ORA-20001: Romaneio bloqueado"));
    dialogs.Expect(kConfirma, mrYes);
    dialogs.ExpectContaining(QStringLiteral("ORA-20001: Romaneio bloqueado"));
    Fatura();
    // QUANTIDADE_CONTAS belongs to the first follow-up query, so its absence shows that the run
    // stopped at the package error.
    EXPECT_EQ(db->Count(QStringLiteral("QUANTIDADE_CONTAS")), 0); // no follow-up ran
    EXPECT_EQ(db->TransactionLog(), (QStringList{QStringLiteral("START"), QStringLiteral("ROLLBACK")}));
}

TEST_F(Faturar, AFailingRollbackDoesNotHideTheCause)
{
    db->OnContaining(kPacote).Fails(QStringLiteral("ORA-20001: Romaneio bloqueado"));
    // The rollback itself now raises an error while the first one is being handled. The user must
    // see the package's message, since the second one says nothing about why the billing failed.
    db->FailRollback(QStringLiteral("ORA-03113: end-of-file on communication channel"));
    dialogs.Expect(kConfirma, mrYes);
    dialogs.ExpectContaining(QStringLiteral("ORA-20001: Romaneio bloqueado"));
    Fatura();
    EXPECT_FALSE(dialogs.Messages().join(QLatin1Char('|')).contains(QStringLiteral("ORA-03113")));
}

// A transaction already open is the run's: it bills inside it and commits it at the end.
TEST_F(Faturar, ATransactionAlreadyOpenIsUsedAndCommittedByTheRun)
{
    // The caller's own statement needs a reply too, since Neutro knows only those of the billing.
    db->OnContaining(QStringLiteral("UPDATE NORVA_VEN.PEDIDO")).Affects(1);
    db.Database().StartTransaction();
    db.Database().Execute(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET SITUACAO = 'A'"));
    dialogs.Expect(kConfirma, mrYes);
    dialogs.Expect(kConcluido);
    Fatura();
    // A single START, the caller's: the run joins the open transaction and does not begin a second
    // one, yet it is the run that commits.
    EXPECT_EQ(db->TransactionLog(), (QStringList{QStringLiteral("START"), QStringLiteral("COMMIT")}));
    EXPECT_FALSE(db.Database().InTransaction());
    EXPECT_TRUE(db->Find(kPacote)->Committed());
    EXPECT_TRUE(db->Find(QStringLiteral("UPDATE NORVA_VEN.PEDIDO"))->Committed());
}

// A failure rolls back the open transaction, whoever started it; what the weight
// difference's own commit made permanent before stays.
TEST_F(Faturar, AFailureInsideACallersTransactionRollsItBack)
{
    db->OnContaining(QStringLiteral("UPDATE NORVA_VEN.PEDIDO")).Affects(1);
    db.Database().StartTransaction();
    db.Database().Execute(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET SITUACAO = 'A'"));
    db->OnContaining(kPacote).Fails(QStringLiteral("ORA-20001: Romaneio bloqueado"));
    dialogs.Expect(kConfirma, mrYes);
    dialogs.ExpectContaining(QStringLiteral("ORA-20001: Romaneio bloqueado"));
    Fatura();
    // The log shows only the caller's START and the run's ROLLBACK. The caller's update is
    // nevertheless permanent, because it came before the weight difference, whose commit took
    // everything pending with it. Only work done after that commit can still be undone.
    EXPECT_EQ(db->TransactionLog(), (QStringList{QStringLiteral("START"), QStringLiteral("ROLLBACK")}));
    EXPECT_FALSE(db.Database().InTransaction());
    EXPECT_TRUE(db->Find(kDiferencaPeso)->Committed());
    EXPECT_TRUE(db->Find(QStringLiteral("UPDATE NORVA_VEN.PEDIDO"))->Committed());
}

TEST_F(Faturar, TheRunTakesNoUserInputWhileItsTransactionIsOpen)
{
    bool excluida = false;
    // The hook runs while the package statement is being executed, which is the only moment when
    // the state inside the transaction can be observed. Writing to the local by reference is fine
    // because Fatura returns before the test ends.
    db->OnContaining(kPacote).Affects(1).OnCall([&](const ExecutedStatement&) { excluida = Application->UserInputExcluded(); });
    dialogs.Expect(kConfirma, mrYes);
    dialogs.Expect(kConcluido);
    Fatura();
    EXPECT_TRUE(excluida);
    // The exclusion must be lifted when the run is over, or the screen would stay deaf to the
    // user.
    EXPECT_FALSE(Application->UserInputExcluded());
}

// Sends a real request to a local server whose answer reports an error, and checks that the log
// rows of the integration outlive the rollback that this error sets off.
TEST_F(Faturar, TheWebhookFailureLogSurvivesTheRollbackItCauses)
{
    HttpTestServer server;
    // Has to come before BaseUrl is used in the integration row below, as the address is known
    // only once the server listens.
    ASSERT_TRUE(server.Listen());
    server.Handler = [](const HttpTestRequest&) {
        HttpTestResponse r;
        r.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
        // The refusal is in the body: status ERRO makes the follow-up fail, and the message is
        // what the user has to see in the error box.
        r.body = R"({"status":"ERRO","message":"produto invalido"})";
        return r;
    };
    // The first log row takes its number from this sequence; the later look-up returns 40 so that
    // the second entry settles that same row.
    db->SetSequence(QStringLiteral("NORVA_MAT.SQ_INTEGRACAO_LOG"), 40);
    // A quantity above 0 switches on the webhook follow-up, which Neutro keeps out.
    db->OnContaining(QStringLiteral("NORVA_FIS.TIPO_ITEM_EFD")).Returns({"QUANTIDADE"}, {{Variant(2.0)}});
    db->OnContaining(QStringLiteral("from norva_mat.integracao_api ia")).Returns({"1"}, {{Variant(1.0)}});
    db->OnContaining(QStringLiteral("'ROM' || RO.SEQUENCIAL_ROMANEIO"))
        .Returns({"codigo_empresa", "data", "documento"}, {{Variant(3.0), Variant(EncodeDate(2026, 3, 2)), Variant("ROM77")}});
    db->OnContaining(QStringLiteral("\"codigo_produto_origem\"")).Returns({"codigo_produto_origem", "quantidade"}, {{Variant("0101"), Variant(3.0)}});
    ScopedDataModuleLibrary modulo(db);
    db->OnContaining(QStringLiteral("SELECT IR.NOME_RECURSO, IR.STORED_PROCEDURE"))
        .Returns({"NOME_RECURSO", "STORED_PROCEDURE"}, {{Variant("Reclassificacao"), Variant("webhooks/reclassificacao")}});
    db->OnContaining(QStringLiteral("FROM NORVA_MAT.INTEGRACAO_RECURSO WHERE UPPER(NOME_RECURSO)"))
        .Returns({"ID_INTEGRACAO_RECURSO", "NOME_RECURSO"}, {{Variant(5.0), Variant("Reclassificacao")}});
    // The second call's look-up finds the first, still pending: it settles it.
    db->OnContaining(QStringLiteral("FROM NORVA_MAT.INTEGRACAO_LOG WHERE"))
        .Returns({"ID_INTEGRACAO_LOG"}, {})
        .Then()
        .Returns({"ID_INTEGRACAO_LOG"}, {{Variant(40.0)}});
    db->OnContaining(QStringLiteral("FROM NORVA_MAT.INTEGRACAO_API WHERE UPPER(NOME)"))
        .Returns({"ID_INTEGRACAO_API", "NOME", "URL", "USUARIO", "SENHA"},
                 {{Variant(1.0), Variant("VantorelWebhooks"), Variant(server.BaseUrl() + "/"), Variant(""), Variant("")}});
    db->OnContaining(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_LOG")).Affects(0);
    db->OnContaining(QStringLiteral("INSERT INTO NORVA_MAT.INTEGRACAO_LOG")).Affects(1);
    db->OnContaining(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_RECURSO")).Affects(1);
    dialogs.Expect(kConfirma, mrYes);
    dialogs.ExpectContaining(QStringLiteral("produto invalido"));

    Fatura();

    EXPECT_TRUE(db->Find(kPacote)->RolledBack());
    // Two rows (the reply under its status, then the refusal), written once each on the
    // client's own connection: the run's rollback leaves them.
    const auto logs = db->FindAll(QStringLiteral("INSERT INTO NORVA_MAT.INTEGRACAO_LOG"));
    // An ASSERT and not an EXPECT, because the lines below index both rows.
    ASSERT_EQ(logs.size(), 2u) << db->Describe().toStdString();
    for (const ExecutedStatement* l : logs) {
        // OwnSession is what makes the rows survive: they are written on another connection, so
        // the rollback of the run cannot reach them.
        EXPECT_TRUE(l->OwnSession);
        EXPECT_TRUE(l->Committed());
        EXPECT_FALSE(l->InTransaction);
    }
    EXPECT_EQ(logs[0]->Param(QStringLiteral("SITUACAO")).ToString(), QStringLiteral("Integração Concluida"));
    EXPECT_EQ(logs[1]->Param(QStringLiteral("SITUACAO")).ToString(), QStringLiteral("Integração Pendente (Cliente)"));
    const ExecutedStatement* settles = db->Find(QStringLiteral("SET ID_RESOLVE_INTEGRACAO = :ID_RESOLVE_INTEGRACAO"));
    ASSERT_NE(settles, nullptr);
    // The update that settles must name the first row, number 40, and it is committed as well.
    EXPECT_EQ(settles->Param(QStringLiteral("id_integracao_log")).ToDouble(), 40.0);
    EXPECT_TRUE(settles->Committed());
}

// ---------------------------------------------------------------- retained ICMS-ST

class FaturarICMSST : public Faturar {
protected:
    void SetUp() override
    {
        Faturar::SetUp();
        // Order 501 has two products, one with the flag at 0 and one at 1. Having rows here at all
        // is what starts the stock check, which Neutro avoids by returning none.
        db->OnContaining(QStringLiteral("IG.CALCULA_ICMSST_RETIDO_ANT"))
            .Returns({"SEQUENCIAL_PEDIDO", "CALCULA_ICMSST_RETIDO_ANT", "SEQUENCIAL_PRODUTO"},
                     {{Variant(501.0), Variant(0.0), Variant(10.0)}, {Variant(501.0), Variant(1.0), Variant(11.0)}});
        // What the load list needs: 5 of product 10 and 8 of product 11. Estoque supplies the
        // quantities compared with these.
        db->OnContaining(QStringLiteral("SELECT I.SEQUENCIAL_PRODUTO, SUM(I.QUANTIDADE) QUANTIDADE"))
            .Returns({"SEQUENCIAL_PRODUTO", "QUANTIDADE"}, {{Variant(10.0), Variant(5.0)}, {Variant(11.0), Variant(8.0)}});
        db->OnContaining(QStringLiteral("SELECT M.CODIGO_MATERIAL FROM NORVA_MAT.MATERIAL M"))
            .Do([](const ExecutedStatement& st) {
                // Derives the material from the product asked for, 10 giving 1010 and 11 giving
                // 1011, so that a single rule serves both products and the stock query can tell
                // them apart.
                return ScriptAnswer::MakeRows({"CODIGO_MATERIAL"}, {{Variant(st.Param(QStringLiteral("SEQUENCIAL_PRODUTO")).ToDouble() + 1000)}});
            });
        db->OnContaining(QStringLiteral("INSERT INTO NORVA.LOG_NORVA")).Affects(1);
    }
    void Estoque(double material1010, double material1011)
    {
        // Sets what the incoming invoices hold of each material. The lambda copies both numbers
        // because it runs during Fatura, long after this method has returned.
        db->OnContaining(QStringLiteral("FROM NORVA_MAT.ITEM_ENTRADA I, NORVA_MAT.NOTA_ENTRADA N"))
            .Do([=](const ExecutedStatement& st) {
                const double m = st.Param(QStringLiteral("CODIGO_MATERIAL")).ToDouble();
                return ScriptAnswer::MakeRows({"CODIGO_MATERIAL", "QUANTIDADE_TOTAL"}, {{Variant(m), Variant(m == 1010 ? material1010 : material1011)}});
            });
    }
    const QString pergunta = QStringLiteral(
        "O Romaneio selecionado possui ítens configurados para calcular o ICMS-ST Retido Anteriormente, porém não foi encontrado "
        "quantidade suficiente destes produtos nas Notas de Entrada! Deseja continuar?");
};

TEST_F(FaturarICMSST, EnoughStockAsksNothing)
{
    // Having exactly the quantity needed counts as enough: 5 for 5 and 8 for 8.
    Estoque(5, 8); // exactly the quantities of the load list
    dialogs.Expect(kConfirma, mrNo);
    Fatura();
    // One stock query for each product: both are checked and neither is skipped.
    EXPECT_EQ(db->Count(QStringLiteral("NORVA_MAT.ITEM_ENTRADA")), 2);
    EXPECT_EQ(db->Count(QStringLiteral("NORVA.LOG_NORVA")), 0);
}

TEST_F(FaturarICMSST, OneProductShortAsksAndNoStops)
{
    // Short by only 0.001 on the second product. One product is enough to raise the question, and
    // the comparison must not round.
    Estoque(5, 7.999);
    dialogs.Expect(pergunta, mrNo);
    Fatura();
    EXPECT_EQ(db->Count(QStringLiteral("NORVA.LOG_NORVA")), 0);
    // Answering no stops the action before the ordinary billing begins.
    EXPECT_EQ(db->Count(QStringLiteral("COUNT_PEDIDOS_PENDENTES")), 0);
}

TEST_F(FaturarICMSST, YesWritesTheAuditRowOnlyWhenTheAuditLogIsOn)
{
    Estoque(4, 8);
    for (double ativa : {0.0, 1.0}) {
        // Each round reads the log anew; without this the second round would find the statements
        // of the first.
        db->ClearLog();
        Config(QStringLiteral("ativa_log_auditoria"), Variant(ativa), ftFloat);
        dialogs.Expect(pergunta, mrYes);
        dialogs.Expect(kConfirma, mrNo);
        Fatura();
        EXPECT_EQ(db->Count(QStringLiteral("COUNT_PEDIDOS_PENDENTES")), 1);
        const ExecutedStatement* log = db->Find(QStringLiteral("INSERT INTO NORVA.LOG_NORVA"));
        if (ativa != 0) {
            EXPECT_FALSE(log);
            continue;
        }
        ASSERT_TRUE(log);
        EXPECT_EQ(log->Param(QStringLiteral("FORM")), Variant(QStringLiteral("F_Faturamento")));
        EXPECT_EQ(log->Param(QStringLiteral("ACTION")), Variant(QStringLiteral("Insert")));
        EXPECT_EQ(log->Param(QStringLiteral("OBSERVACAO")).ToString(),
                  QStringLiteral("SEQUENCIAL_ROMANEIO 77 - ICMS-ST Retido Anteriormente não foi gerado para alguns itens porque não foi "
                                 "encontrado quantidade suficiente de alguns produtos nas Notas de Entrada."));
        EXPECT_TRUE(log->Param(QStringLiteral("CAMPO")).IsNullOrEmpty());
    }
}

// ---------------------------------------------------------------- other billing paths

TEST_F(Faturar, BillingByOrderOpensTheOrderListWhoseButtonBills)
{
    Config(QStringLiteral("forma_faturamento"), Variant(QStringLiteral("P")));
    Parametros p;
    // The automatic search is switched on so that the timer can be seen to start again once the
    // list has closed.
    p.pesquisaAutomatica = 1;
    Params(p);
    db->OnContaining(QStringLiteral("DECODE(PD.SITUACAO, 'P', 'Pendente'"))
        .Returns({"SEQUENCIAL_PEDIDO", {"SITUACAO", ftString, 10}}, {{Variant(501.0), Variant(QStringLiteral("Aprovado"))}});
    modal.On(QStringLiteral("TF_Faturamento_Consulta_Pedidos"), [&](TForm& form) {
        auto& pedidos = static_cast<TF_Faturamento_Consulta_Pedidos&>(form);
        EXPECT_TRUE(pedidos.Q_Pedidos->Active());
        EXPECT_EQ(pedidos.Q_Pedidos->RecordCount(), 1);
        // Opening the list must bill nothing; only the button in it does.
        EXPECT_EQ(Chamadas(), 0);
        // Wrapped in Run like the click in Fatura, so an abort or an error inside the list is
        // handled there and does not escape into the modal handler.
        Application->Run([&] { pedidos.b_faturar->Click(); });
        return mrNone; // the button closed the list
    });
    dialogs.Expect(kConfirma, mrYes);
    dialogs.Expect(kConcluido);
    f->Timer1.Enabled(false);
    Fatura();
    // One call in total: the button in the list bills, and the screen does not bill again when the
    // list closes.
    EXPECT_EQ(Chamadas(), 1);
    EXPECT_DOUBLE_EQ(db->Find(QStringLiteral("DECODE(PD.SITUACAO, 'P', 'Pendente'"))->Param(QStringLiteral("SEQUENCIAL_ROMANEIO")).ToDouble(), 77.0);
    EXPECT_EQ(db->Count(QStringLiteral("DELETE NORVA_VEN.ENVIO_ARQUIVO_FATURAMENTO")), 1);
    EXPECT_TRUE(f->Timer1.Enabled()); // the automatic search takes over
}

class FaturarAntecipado : public Faturar {
protected:
    void SetUp() override
    {
        Faturar::SetUp();
        // A row with 1 sends the action to the advance billing, where the user picks an invoice,
        // in place of the ordinary one.
        db->OnContaining(QStringLiteral("FROM NORVA_VEN.CONTAINER C")).Returns({"FATURAMENTO_ANTECIPADO"}, {{Variant(1.0)}});
        db->OnContaining(QStringLiteral("FATURAMENTO_ANTECIPADO(:SEQUENCIAL_ROMANEIO, :NOTA_ANTECIPADA)")).Affects(1);
    }
};

TEST_F(FaturarAntecipado, TheChosenInvoiceIsBilledInAdvance)
{
    modal.On(QStringLiteral("TF_FaturamentoAntecipadoContainer"), [](TForm& form) {
        // The window hands over its choice through this field, and the result mrOk says to use it.
        static_cast<TF_FaturamentoAntecipadoContainer&>(form).SequencialNotaFiscalAntecipada = 4321;
        return mrOk;
    });
    Fatura();
    const ExecutedStatement* st = db->Find(QStringLiteral("FATURAMENTO_ANTECIPADO(:SEQUENCIAL_ROMANEIO, :NOTA_ANTECIPADA)"));
    ASSERT_TRUE(st);
    EXPECT_DOUBLE_EQ(st->Param(QStringLiteral("SEQUENCIAL_ROMANEIO")).ToDouble(), 77.0);
    EXPECT_DOUBLE_EQ(st->Param(QStringLiteral("NOTA_ANTECIPADA")).ToDouble(), 4321.0);
    // The advance call is made outside the transaction that the ordinary run opens around its
    // package call.
    EXPECT_FALSE(st->InTransaction);
    EXPECT_EQ(Chamadas(), 0);
    EXPECT_EQ(db->Count(QStringLiteral("COUNT_PEDIDOS_PENDENTES")), 0); // not the ordinary billing
}

TEST_F(FaturarAntecipado, OkWithoutAnInvoiceIsRefusedAndCancelDoesNothing)
{
    // OK without touching the invoice field. The screen must refuse and not send a call without an
    // invoice number.
    modal.On(QStringLiteral("TF_FaturamentoAntecipadoContainer"), [](TForm&) { return mrOk; });
    dialogs.Expect(QStringLiteral("ATENÇÃO! Nota Fiscal Antecipada não informada. O Faturamento será abortado."));
    Fatura();
    EXPECT_EQ(db->Count(QStringLiteral("FATURAMENTO_ANTECIPADO(:SEQUENCIAL_ROMANEIO")), 0);
    const int aberturas = db->Count(QStringLiteral("SELECT * FROM TESTE.ROMANEIO"));
    EXPECT_GE(aberturas, 1); // the grid was refreshed

    db->ClearLog();
    // Cancel is queued without any expected dialog: leaving the window this way gives no message
    // and makes no call.
    modal.On(QStringLiteral("TF_FaturamentoAntecipadoContainer"), [](TForm&) { return mrCancel; });
    Fatura();
    EXPECT_EQ(db->Count(QStringLiteral("FATURAMENTO_ANTECIPADO(:SEQUENCIAL_ROMANEIO")), 0);
}

// ---------------------------------------------------------------- the user's path

TEST_F(Faturar, TheUserSelectsBillsConfirmsAndSeesTheRunCommitted)
{
    // Both rows start unselected, so the selection can come only from the click on the grid below.
    Linha a, b;
    a.selecao = 0;
    a.romaneio = 76;
    b.selecao = 0;
    Romaneios({a, b});
    db->AllowUnmatched(true); // what the grid's own handlers read on a click is not under test
    // Row index 1 is the second row, number 77. The tolerance for unscripted statements covers
    // this click alone and is withdrawn before the billing.
    f->cxGrid1DBTableView1->ToggleCheck(1, f->cxRomaneio);
    db->AllowUnmatched(false);
    // Confirms the click before going on; otherwise a failed selection would look like a failure
    // of the billing.
    ASSERT_EQ(f->QtdRomaneiosSelecionados(), 1);
    ASSERT_DOUBLE_EQ(f->RomaneioSelecionado(), 77.0);
    f->Q_Romaneio.First(); // the cursor elsewhere: the action goes to the selected load list itself

    dialogs.Expect(kConfirma, mrYes);
    dialogs.Expect(kConcluido);
    Fatura();

    const ExecutedStatement* st = db->Find(kPacote);
    ASSERT_TRUE(st);
    EXPECT_DOUBLE_EQ(st->Param(QStringLiteral("seq_romaneio")).ToDouble(), 77.0);
    EXPECT_TRUE(st->Committed());
    // The weight difference commits by itself; then the run's own transaction.
    EXPECT_EQ(db->TransactionLog(), (QStringList{QStringLiteral("START"), QStringLiteral("COMMIT")}));
    // The label keeps its last text but is hidden again at the end, so the caption records that
    // the run went through to its final message.
    EXPECT_EQ(f->LblMensagem->Caption(), kConcluido);
    EXPECT_FALSE(f->LblMensagem->Visible());
    // Back on the billed load list after the grid was reloaded.
    EXPECT_DOUBLE_EQ(f->Q_Romaneio.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(), 77.0);
    // The automatic search is off in the default parameters, so the timer stays off after a
    // successful run.
    EXPECT_FALSE(f->Timer1.Enabled());
}

} // namespace
