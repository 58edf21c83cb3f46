/*
 * Tests business rules that mostly read one or two rows and turn them into a Boolean, a number, a
 * text or a warning. Apart from the rounding test, each one scripts the answers by a fragment of
 * the SQL, calls the routine and checks both the result and the statements sent. Scripting the
 * same fragment again changes the answer for the next call, so the order of the steps inside a
 * test matters. Results that come from database functions are scripted too; for those the tests
 * cover the binding and the handling of the answer, not the calculation.
 */
#include "shell/routines/U_NORVA_Negocio.h"
#include "PrintQt.h"
#include <gtest/gtest.h>

// The results are those of adding one half and cutting the fraction. For 2.5 that is 3.0, giving
// 3; for -2.6 it is -2.1, giving -2, where rounding to the nearest would give -3. The sign
// therefore matters to anyone replacing this with a standard rounding call.
TEST(Negocio, ArredondaInteiroCortaEmDirecaoAoZero)
{
    // The input is the raw Currency value in ten-thousandths, so 25000 is 2.5; the expected value
    // is in whole units and is multiplied by 10000 to compare.
    struct Caso { int64_t decimosMilesimos; int64_t esperado; };
    const Caso casos[] = {
        {25000, 3}, {24999, 2}, {25001, 3}, {-25000, -2}, {-26000, -2}, {0, 0}, {9999, 1}, {4999, 0}, {120000, 12},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ArredondaInteiro(Currency::FromRaw(c.decimosMilesimos)).Raw(), c.esperado * 10000) << c.decimosMilesimos;
}

#include "platform/core/Exceptions.h"
#include "platform/ui/Forms.h"
#include "platform/ui/testing/GTest.h"
#include "support/ScriptedDatabase.h"
#include "support/Utf8.h"

namespace {

// The order must match the row built in Valida, since values are paired with columns by position.
const std::vector<Col> kColunasPesagem = {"TARA", "CANCELADO", "CONFERE_FATURAMENTO", "PESO_BRUTO",
                                          "DESABILITAR_PESAGEM_BALANCAO", "PERMITE_PESAGEM_MULT_ROMANEIO"};

// The defaults describe a weighing that passes every check with an empty message, so a case sets
// only what it wants to fail.
struct Pesagem {
    bool existe = true;
    bool recente = true;
    double tara = 500, cancelado = 0, confere = 1, desabilitar = 0, multiplos = 1;
    Variant outroRomaneio; // Empty: no other load list carries it
};

// Runs the validation of weighing 15 for load list 300 against the given state and returns the
// message. Rules from the previous case are cleared first, so cases can't influence each other.
QString Valida(ScriptedDatabase& db, const Pesagem& p)
{
    db.ClearRules();
    if (p.existe)
        db.OnContaining("SELECT P.ID_PESAGEM FROM NORVA_PEC.PESAGEM P").Returns({"ID_PESAGEM"}, {{15.0}});
    else
        db.OnContaining("SELECT P.ID_PESAGEM FROM NORVA_PEC.PESAGEM P").ReturnsNothing({"ID_PESAGEM"});
    if (p.recente)
        db.OnContaining("NVL(P.TARA,0) TARA").Returns(kColunasPesagem,
                                                      {{p.tara, p.cancelado, p.confere, 18000.0, p.desabilitar, p.multiplos}});
    else
        db.OnContaining("NVL(P.TARA,0) TARA").ReturnsNothing(kColunasPesagem);
    if (p.outroRomaneio.IsEmpty())
        db.OnContaining("FROM NORVA_VEN.ROMANEIO RO").ReturnsNothing({"SEQUENCIAL_ROMANEIO"});
    else
        db.OnContaining("FROM NORVA_VEN.ROMANEIO RO").Returns({"SEQUENCIAL_ROMANEIO"}, {{p.outroRomaneio}});
    // Starts with leftover text to prove that the routine replaces the argument: appending to it
    // would make every expected message fail, even the empty one.
    QString mensagem = S("resto de outra chamada");
    ValidaPesagemRomaneio(mensagem, 15, 300);
    return mensagem;
}
} // namespace

// A missing or old weighing gives a single reason. Otherwise the reasons add up in the order
// cancelled, on another load list, no tare, category. The category message alone has no line break
// at its end.
TEST(NegocioPesagem, MotivosNaOrdemEUmPorLinha)
{
    ScopedScriptedDatabase db;
    struct Caso { Pesagem p; const char* esperado; };
    Pesagem inexistente; inexistente.existe = false;
    Pesagem antiga; antiga.recente = false;
    Pesagem canceladaSemTara; canceladaSemTara.cancelado = 1; canceladaSemTara.tara = 0;
    // Tare and category are wrong here as well, so their absence from the expected text shows that
    // the checks stopped at the other load list.
    Pesagem emOutro; emOutro.multiplos = 0; emOutro.cancelado = 1; emOutro.tara = 0; emOutro.confere = 0;
    emOutro.outroRomaneio = Variant(287.0);
    // Differs from the case above only in allowing several load lists: 287 is still scripted but
    // goes unreported, and the later checks run.
    Pesagem multiplosPermitidos = emOutro; multiplosPermitidos.multiplos = 1;
    Pesagem categoria; categoria.confere = 0;
    // The category flag is off as in the case before, but the disabled counter weighing lifts that
    // refusal.
    Pesagem balancao; balancao.confere = 0; balancao.desabilitar = 1;
    Pesagem semOutro; semOutro.multiplos = 0;
    const Caso casos[] = {
        {Pesagem{}, ""},
        {inexistente, "A Pesagem informada não está cadastrada!\n"},
        {antiga, "A Pesagem informada foi criada a mais de 3 dias e não pode ser utilizada! Efetue uma nova pesagem!\n"},
        {canceladaSemTara, "Esta Pesagem está cancelada!\nEsta Pesagem não possui a tara informada!\n"},
        // On another load list: that reason ends the checks at once.
        {emOutro, "Esta Pesagem está cancelada!\nA Pesagem informada já está relacionada ao Romaneio: 287. Verifique!\n"},
        {multiplosPermitidos,
         "Esta Pesagem está cancelada!\nEsta Pesagem não possui a tara informada!\n"
         "A categoria desta Pesagem não está configurada para estar disponível no Fechamento de Expedição! Verifique!"},
        {categoria, "A categoria desta Pesagem não está configurada para estar disponível no Fechamento de Expedição! Verifique!"},
        {balancao, ""},
        {semOutro, ""},
    };
    for (const Caso& c : casos) EXPECT_EQ(Valida(db.db(), c.p), S(c.esperado));
}

TEST(NegocioPesagem, SoProcuraOutroRomaneioQuandoNaoPermiteMultiplos)
{
    ScopedScriptedDatabase db;
    Pesagem p;
    Valida(db.db(), p);
    EXPECT_EQ(db->Count(S("FROM NORVA_VEN.ROMANEIO RO")), 0);
    // Drops the statements of the first run, so what is found below belongs to the second.
    db->ClearLog();
    p.multiplos = 0;
    Valida(db.db(), p);
    const ExecutedStatement* st = db->Find(S("FROM NORVA_VEN.ROMANEIO RO"));
    ASSERT_TRUE(st);
    EXPECT_EQ(st->Param(S("ID_PESAGEM")).ToDouble(), 15.0);
    EXPECT_EQ(st->Param(S("SEQUENCIAL_ROMANEIO")).ToDouble(), 300.0);
    // The age limit is applied by the SQL, which the scripted database doesn't evaluate; the flag
    // recente only imitates its outcome. The condition is therefore checked as text.
    EXPECT_TRUE(db->Find(S("NVL(P.TARA,0) TARA"))->Normalized.contains(S("and p.data_criacao between trunc(sysdate) - 3 and trunc(sysdate)"), Qt::CaseInsensitive));
}

TEST(NegocioCategoria, CategoriaInexistenteOuDesativada)
{
    ScopedScriptedDatabase db;
    DialogScript dialogos;
    // Category 0 stands for none chosen and is accepted without a query.
    EXPECT_TRUE(VerificaCategoriaPedido(0));
    EXPECT_TRUE(db->Executed().empty());

    db->OnContaining("from norva_ven.categoria_pedido").ReturnsNothing({"ATIVA"});
    dialogos.Expect(S("Categoria não cadastrada!"));
    EXPECT_FALSE(VerificaCategoriaPedido(4));
    db->OnContaining("from norva_ven.categoria_pedido").Returns({"ATIVA"}, {{0}});
    dialogos.Expect(S("Atenção! Esta categoria está desativada!"));
    EXPECT_FALSE(VerificaCategoriaPedido(4));
    db->OnContaining("from norva_ven.categoria_pedido").Returns({"ATIVA"}, {{1}});
    EXPECT_TRUE(VerificaCategoriaPedido(4));
    // Two dialogs for three queried categories: the active one passes silently. An unknown
    // category is a warning, a disabled one an error.
    ASSERT_EQ(dialogos.Calls().size(), 2u);
    EXPECT_EQ(dialogos.Calls()[0].caption, S("Atenção"));
    EXPECT_EQ(dialogos.Calls()[0].buttons & 0xF0, unsigned(MB_ICONWARNING));
    EXPECT_EQ(dialogos.Calls()[1].buttons & 0xF0, unsigned(MB_ICONERROR));
}

// Refusal is raised as EAbort after the warning, so a caller is stopped without testing a result.
// A user with no employee row is treated like one whose permission is 0.
TEST(NegocioCTe, SemPermissaoAvisaEAborta)
{
    ScopedScriptedDatabase db;
    DialogScript dialogos;
    const QString aviso = S("O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de Funcionário aba "
                            "\"Permissões\" sub-aba \"CTe\". Por Favor Verifique!");
    db->OnContaining("from norva_rh.funcionario").Returns({"CTE_PERMITIR_FATURAR"}, {{1}});
    EXPECT_NO_THROW(VerificaPermissaoCTe());
    for (const ScriptRows& linhas : {ScriptRows{{0}}, ScriptRows{}}) { // refused, and no employee row
        db->OnContaining("from norva_rh.funcionario").Returns({"CTE_PERMITIR_FATURAR"}, linhas);
        dialogos.Expect(aviso);
        EXPECT_THROW(VerificaPermissaoCTe(), EAbort);
    }
}

TEST(NegocioSefaz, ConsultaPorProcessoEEntidade)
{
    ScopedScriptedDatabase db;
    const std::vector<Col> chaves = {"CONSULTAR_SEFAZ_CADASTRO", "CONSULTAR_SEFAZ_PEDIDO", "CONSULTAR_SEFAZ_ROMANEIO",
                                     "CONSULTAR_SEFAZ_EXPEDICAO", "CONSULTAR_SEFAZ_FAT_SAIDA",
                                     "CONSULTAR_SEFAZ_OC_ORIGINACAO", "CONSULTAR_SEFAZ_FAT_ORIGINACAO"};
    // Values follow the order of chaves: the switches for order, outgoing invoice and origination
    // invoice are on, the other four off.
    db->OnContaining("FROM NORVA_VEN.PARAMETROS").Returns(chaves, {{0, 1, 0, 0, 1, 0, 1}});
    db->OnContaining("from norva_ven.entidade").Returns({"IGNORAR_CONSULTA_SEFAZ"}, {{0}});
    EXPECT_TRUE(ConsultaSefazHabilitada(S("PEDIDO"), Variant(2.0), 10));
    EXPECT_EQ(db->Find(S("FROM NORVA_VEN.PARAMETROS"))->Param(S("CODIGO_EMPRESA")).ToDouble(), 2.0);
    // A null or zero company doesn't disable the query by itself; the switch in the returned row
    // still decides.
    EXPECT_TRUE(ConsultaSefazHabilitada(S("FATSAIDA"), Null, 10));
    EXPECT_TRUE(ConsultaSefazHabilitada(S("FATORIGINACAO"), Variant(0), 10));
    EXPECT_FALSE(ConsultaSefazHabilitada(S("ROMANEIO"), Variant(2.0), 10)); // switch off
    EXPECT_FALSE(ConsultaSefazHabilitada(S("pedido"), Variant(2.0), 10));   // names are upper case
    EXPECT_FALSE(ConsultaSefazHabilitada(S("OUTRO"), Variant(2.0), 10));

    db->OnContaining("from norva_ven.entidade").Returns({"IGNORAR_CONSULTA_SEFAZ"}, {{1}});
    // Switch and entity must both allow it: the order switch is still on, yet the entity's flag
    // turns the result to false.
    EXPECT_FALSE(ConsultaSefazHabilitada(S("PEDIDO"), Variant(2.0), 10)); // entity skips the query
    EXPECT_FALSE(ConsultaSefazEntidade(10));
    // The scripted row still says to skip, so true here shows that entity 0 doesn't depend on it.
    // Below, an entity without a row is enabled too.
    EXPECT_TRUE(ConsultaSefazEntidade(0));
    db->OnContaining("from norva_ven.entidade").ReturnsNothing({"IGNORAR_CONSULTA_SEFAZ"});
    EXPECT_TRUE(ConsultaSefazEntidade(10));
}

TEST(NegocioConsultas, EntidadeRegiaoIntegracaoLiberacaoETitulo)
{
    ScopedScriptedDatabase db;
    db->OnContaining("select ativa from norva_ven.entidade").Returns({"ATIVA"}, {{1}});
    EXPECT_EQ(EntidadeAtiva(3), 1);
    db->OnContaining("select ativa from norva_ven.entidade").ReturnsNothing({"ATIVA"});
    EXPECT_EQ(EntidadeAtiva(3), 0);

    // A state of blanks counts as missing: the result is empty and the region table isn't queried.
    db->OnContaining("from NORVA_FIN.Cliente").Returns({"UF"}, {{S("  ")}});
    EXPECT_EQ(RegiaoUFCliente(8), QString());
    EXPECT_EQ(db->Count(S("from NORVA_MAT.estado")), 0);
    db->OnContaining("from NORVA_FIN.Cliente").Returns({"UF"}, {{S("SP ")}});
    db->OnContaining("from NORVA_MAT.estado").Returns({"CODIGO_REGIAO_UF"}, {{3}});
    EXPECT_EQ(RegiaoUFCliente(8), S("3"));
    // The trailing blank of "SP " is trimmed before binding, otherwise the comparison in the
    // region query could miss.
    EXPECT_EQ(db->LastStatement().Param(S("uf")).ToString(), S("SP"));

    db->OnContaining("from norva_mat.integracao_api").ReturnsNothing({"1"});
    EXPECT_FALSE(IntegracaoAPIConfigurada(S("monitora"), S("viagem")));
    db->OnContaining("from norva_mat.integracao_api").Returns({"1"}, {{1}});
    EXPECT_TRUE(IntegracaoAPIConfigurada(S("monitora"), S("viagem")));
    EXPECT_EQ(db->LastStatement().Param(S("nomeApi")).ToString(), S("monitora"));
    EXPECT_EQ(db->LastStatement().Param(S("NomeRecurso")).ToString(), S("viagem"));

    db->OnContaining("LiberacaoVencimentoPagar").Returns({"LIBERACAO"}, {{2}});
    // The routine takes title and user first, while the database function expects company,
    // supplier, title, user and due date. Binding is by name, but the function's arguments are
    // positional, hence the check of their order below.
    EXPECT_EQ(VerificaLiberacaoVencimento(S("NF123"), S("MARIA"), 1, 77, EncodeDate(2026, 12, 20)), 2);
    const ExecutedStatement& lib = db->LastStatement();
    EXPECT_EQ(lib.ParamType(S("codigo_empresa")), ftFloat);
    EXPECT_EQ(lib.ParamType(S("numero_titulo")), ftString);
    EXPECT_EQ(lib.ParamType(S("data_vencimento")), ftDateTime);
    EXPECT_TRUE(lib.Normalized.contains(
        S("(:codigo_empresa, :codigo_fornecedor, :numero_titulo, :usuario_liberado, :data_vencimento) liberacao"), Qt::CaseInsensitive));

    db->OnContaining("formatanumerotituloreceber").Returns({"RETORNO"}, {{S("000123/02")}});
    EXPECT_EQ(FormataNumeroTituloReceber(S("123"), S("/"), S("000000"), 1, 2), S("000123/02"));
    EXPECT_TRUE(db->LastStatement().Normalized.contains(
        S("(:p_codigo_empresa, :p_numero_titulo, :p_parcela, :p_separador, :p_formato) retorno from norva.config_norva"), Qt::CaseInsensitive));
    db->OnContaining("formatanumerotituloreceber").Fails(S("ORA-06550: erro"));
    // A database error reaches the caller; it isn't turned into an empty or unformatted number.
    EXPECT_THROW(FormataNumeroTituloReceber(S("123"), S("/"), S("000000"), 1, 2), EDatabaseError);
}
