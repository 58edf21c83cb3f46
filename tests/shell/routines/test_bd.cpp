#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Param.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"
#include "support/ScriptedDatabase.h"
#include "PrintQt.h"
#include <QtCore/QBuffer>
#include <gtest/gtest.h>
#include "support/Utf8.h"

namespace {

QStringList Linhas(const ExecutedStatement& st)
{
    QStringList l = st.SQL.split(QStringLiteral("\r\n"));
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return l;
}
} // namespace

TEST(BancoDados, BuscaValorMontaUmaOuDuasLinhasEPassaAChaveComoTexto)
{
    ScopedScriptedDatabase db;
    db->OnContaining("FROM NORVA_FIN.BANCO").Returns({"NOME"}, {{S("Banco do Brasil")}});

    EXPECT_EQ(BuscaValor(S("NORVA_FIN.BANCO"), S("NOME"), S("CODIGO_BANCO"), QString(), Variant(1.0)).ToString(),
              S("Banco do Brasil"));
    const ExecutedStatement& uma = db->LastStatement();
    EXPECT_EQ(Linhas(uma), QStringList{S("SELECT NOME FROM NORVA_FIN.BANCO WHERE CODIGO_BANCO = :1")});
    EXPECT_EQ(uma.Param(S("1")).ToString(), S("1"));
    EXPECT_EQ(uma.ParamType(S("1")), ftString);

    BuscaValor(S("NORVA_FIN.BANCO"), S("NOME"), S("CODIGO_BANCO"), S("ATIVO = 1"), Variant(2.5));
    const ExecutedStatement& duas = db->LastStatement();
    EXPECT_EQ(Linhas(duas), (QStringList{S("SELECT NOME FROM NORVA_FIN.BANCO WHERE CODIGO_BANCO = :1"), S("AND (ATIVO = 1)")}));
    EXPECT_EQ(duas.Param(S("1")).ToString(), S("2,5"));

    db->OnContaining("FROM NORVA_FIN.BANCO").ReturnsNothing({"NOME"});
    EXPECT_TRUE(BuscaValor(S("NORVA_FIN.BANCO"), S("NOME"), S("CODIGO_BANCO"), QString(), Variant(9)).IsNull());
}

TEST(BancoDados, BuscaValorChaveDuplaDevolveALinhaComoParametros)
{
    ScopedScriptedDatabase db;
    db->OnContaining("FROM NORVA_VEN.ENTIDADE")
        .Returns({Col("NOME", ftString, 60), Col("LIMITE", ftFloat), Col("CIDADE", ftString)},
                 {{S("Frigorífico"), 1500.5, Null}});
    auto linha = BuscaValorChaveDupla(S("NORVA_VEN.ENTIDADE"), S("NOME, LIMITE, CIDADE"), S("ID_ENTIDADE"), QString(),
                                      Variant(7.0));
    ASSERT_TRUE(linha);
    ASSERT_EQ(linha->Count(), 3);
    EXPECT_EQ((*linha)[0].Name(), S("NOME"));
    EXPECT_EQ((*linha)[0].AsString(), S("Frigorífico"));
    EXPECT_EQ((*linha)[1].DataType(), ftFloat);
    EXPECT_EQ((*linha)[1].ParamType(), ptInputOutput);
    EXPECT_EQ((*linha)[1].Value().ToString(), S("1500,5"));
    EXPECT_EQ((*linha)[2].Value().ToString(), QString()); // null reads as an empty text
    EXPECT_EQ(db->LastStatement().ParamType(S("1")), ftFloat); // the key keeps its own type

    db->OnContaining("FROM NORVA_VEN.ENTIDADE").ReturnsNothing({"NOME"});
    EXPECT_FALSE(BuscaValorChaveDupla(S("NORVA_VEN.ENTIDADE"), S("NOME"), S("ID_ENTIDADE"), QString(), Variant(8.0)));
}

TEST(BancoDados, LeConfiguracaoSemLinhaENulo)
{
    ScopedScriptedDatabase db;
    db->On("SELECT imprime_duplicata FROM NORVA.CONFIG_NORVA").ReturnsNothing({"IMPRIME_DUPLICATA"});
    EXPECT_TRUE(LeConfiguracao(S("imprime_duplicata")).IsNull());
    db->On("SELECT imprime_duplicata FROM NORVA.CONFIG_NORVA").Returns({"IMPRIME_DUPLICATA"}, {{S("ex_impressao_duplicata_x")}});
    EXPECT_EQ(LeConfiguracao(S("imprime_duplicata")).ToString(), S("ex_impressao_duplicata_x"));
    db->On("SELECT coluna_x FROM NORVA.CONFIG_NORVA").Fails(S("ORA-00904: \"COLUNA_X\": invalid identifier"));
    EXPECT_THROW(LeConfiguracao(S("coluna_x")), EDatabaseError);
}

TEST(BancoDados, AbreConsultaDevolveAConsultaAberta)
{
    ScopedScriptedDatabase db;
    db->On("SELECT 1 X FROM DUAL").Returns({"X"}, {{1}});
    auto q = AbreConsulta(S("SELECT 1 X FROM DUAL"));
    ASSERT_TRUE(q);
    EXPECT_TRUE(q->Active());
    EXPECT_EQ(q->FieldByName(S("X")).AsInteger(), 1);
}

TEST(BancoDados, FatosDaSessao)
{
    ScopedScriptedDatabase db;
    db->SetUser(S("JOAO"));
    db->SetUid(57);
    db->SetSysdate(EncodeDate(2026, 12, 16) + 0.5);
    db->On("select NORVA.PKG_NORVA.Get_Empresa EMPRESA from dual").Returns({"EMPRESA"}, {{3.0}});
    db->On("select UPPER(min(name)) NAME from NORVA.parameters").Returns({"NAME"}, {{S("VANTOREL")}});

    const Variant empresa = EmpresaAtual();
    EXPECT_EQ(empresa.VarType(), varInteger);
    EXPECT_EQ(empresa.ToInt(), 3);
    EXPECT_EQ(UsuarioAtual(), S("JOAO"));
    EXPECT_EQ(CodigoUsuarioAtual(), 57);
    EXPECT_EQ(DataServidor(), EncodeDate(2026, 12, 16) + 0.5);
    EXPECT_EQ(NomeInstalacao(), S("VANTOREL"));
}

TEST(BancoDados, NomeERamoDaEmpresa)
{
    ScopedScriptedDatabase db;
    EXPECT_EQ(NomeEmpresa(0), S("<Todas>"));
    EXPECT_EQ(NomeEmpresa(-1), S("<Todas>"));
    EXPECT_TRUE(db->Executed().empty()); // no query for "all companies"

    db->On("select RAZAO_SOCIAL NOME from NORVA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa")
        .Returns({"NOME"}, {{S("Frigorífico São João Ltda")}});
    EXPECT_EQ(NomeEmpresa(2), S("FRIGORÍFICO SÃO JOÃO LTDA"));
    EXPECT_EQ(db->LastStatement().Param(S("empresa")).ToDouble(), 2.0);

    db->OnContaining("SELECT RAMO_ATIVIDADE FROM NORVA_FIS.EMPRESA").Returns({"RAMO_ATIVIDADE"}, {{S("FRIG")}});
    EXPECT_EQ(RamoAtividadeEmpresa(2), S("FRIG"));
    EXPECT_EQ(Linhas(db->LastStatement()),
              (QStringList{S("SELECT RAMO_ATIVIDADE FROM NORVA_FIS.EMPRESA "), S(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA ")}));
    db->OnContaining("SELECT RAMO_ATIVIDADE FROM NORVA_FIS.EMPRESA").ReturnsNothing({"RAMO_ATIVIDADE"});
    EXPECT_EQ(RamoAtividadeEmpresa(99), QString());
}

TEST(BancoDados, LogotipoNuncaFalha)
{
    ScopedScriptedDatabase db;
    QImage original(4, 3, QImage::Format_RGB32);
    original.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    original.save(&buffer, "PNG");

    db->OnContaining("SELECT LOGOTIPO FROM NORVA_FIS.EMPRESA").Returns({Col("LOGOTIPO", ftBlob)}, {{Variant::Blob(png)}});
    const QImage logo = LogotipoEmpresa();
    ASSERT_FALSE(logo.isNull());
    EXPECT_EQ(logo.size(), QSize(4, 3));

    db->OnContaining("SELECT LOGOTIPO FROM NORVA_FIS.EMPRESA").Returns({Col("LOGOTIPO", ftBlob)}, {{Null}});
    EXPECT_TRUE(LogotipoEmpresa().isNull());
    db->OnContaining("SELECT LOGOTIPO FROM NORVA_FIS.EMPRESA").ReturnsNothing({Col("LOGOTIPO", ftBlob)});
    EXPECT_TRUE(LogotipoEmpresa().isNull());
    db->OnContaining("SELECT LOGOTIPO FROM NORVA_FIS.EMPRESA").Returns({Col("LOGOTIPO", ftBlob)}, {{Variant::Blob("lixo")}});
    EXPECT_TRUE(LogotipoEmpresa().isNull());
    db->OnContaining("SELECT LOGOTIPO FROM NORVA_FIS.EMPRESA").Fails(S("ORA-03113: end-of-file on communication channel"));
    EXPECT_TRUE(LogotipoEmpresa().isNull());
}

TEST(BancoDados, ProximoSequencialEMensagemDeSequenciaInexistente)
{
    ScopedScriptedDatabase db;
    db->SetSequence(S("NORVA.SQ_PREFERENCIA_USUARIO"), 41);
    EXPECT_DOUBLE_EQ(ProximoSequencial(S("NORVA.SQ_PREFERENCIA_USUARIO")), 41);
    EXPECT_DOUBLE_EQ(ProximoSequencial(S("  NORVA.SQ_PREFERENCIA_USUARIO ")), 42);
    EXPECT_EQ(db->LastStatement().SQL.trimmed(), S("SELECT NORVA.SQ_PREFERENCIA_USUARIO.NEXTVAL SEQUENCIAL FROM DUAL"));

    db->DropSequence(S("NORVA.SQ_INEXISTENTE"));
    try {
        ProximoSequencial(S("  NORVA.SQ_INEXISTENTE  "));
        FAIL() << "no error";
    } catch (const EDatabaseError&) {
        FAIL() << "the database's text reached the caller";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), S("Sequence NORVA.SQ_INEXISTENTE não existe!"));
    }
}

TEST(BancoDados, ClausulaInPorTipoDeValor)
{
    ScopedScriptedDatabase db;
    struct Caso { Variant valor; const char* coluna; const char* texto; };
    const Caso casos[] = {
        {Variant(12345.0), "NUMERO ) ", "12345"},
        {Variant(7), "NUMERO ) ", "7"},
        {Variant(Currency::FromDouble(10.25)), "NUMERO ) ", "10,25"},
        {Variant(EncodeDate(2026, 12, 16)), "DATA )", "16/12/2026"},
        {Variant(S("AB-1")), "CARACTER ) ", "AB-1"},
    };
    for (const Caso& c : casos) {
        InsereClausulaIn(3, c.valor);
        const ExecutedStatement& st = db->LastStatement();
        EXPECT_EQ(Linhas(st), (QStringList{S("INSERT INTO NORVA.CLAUSULA_IN ( CHAVE , "), S(c.coluna),
                                            S("VALUES ( :CHAVE , :DADOS )")}));
        EXPECT_EQ(st.Param(S("CHAVE")).ToInt(), 3);
        EXPECT_EQ(st.ParamType(S("CHAVE")), ftInteger);
        EXPECT_EQ(st.Param(S("DADOS")).ToString(), S(c.texto));
        EXPECT_EQ(st.ParamType(S("DADOS")), ftString);
    }

    const size_t antes = db->Executed().size();
    for (const Variant& invalido : {Variant(true), Variant(Null), Variant(), Variant(static_cast<long long>(5)),
                                    Variant::Blob("x")}) {
        try {
            InsereClausulaIn(3, invalido);
            ADD_FAILURE() << "accepted " << VarTypeName(invalido.VarType()).toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), S("Tipo de dado inválido!"));
        }
    }
    EXPECT_EQ(db->Executed().size(), antes); // nothing reached the database
}

TEST(BancoDados, LimpaEInsereNaTabelaDeEntrega)
{
    ScopedScriptedDatabase db;
    InsereClausulaIn(0, Variant(10.0));
    InsereClausulaIn(0, Variant(20.0));
    InsereClausulaIn(1, Variant(30.0));
    EXPECT_EQ(db->ClausulaIn(0).size(), 2u);
    LimpaClausulaIn(0);
    EXPECT_TRUE(db->ClausulaIn(0).empty());
    ASSERT_EQ(db->ClausulaIn(1).size(), 1u);
    EXPECT_EQ(db->ClausulaIn(1)[0].ToDouble(), 30.0);
    const ExecutedStatement* del = db->Find(S("DELETE NORVA.CLAUSULA_IN"));
    ASSERT_TRUE(del);
    EXPECT_EQ(del->SQL.trimmed(), S("DELETE NORVA.CLAUSULA_IN WHERE CHAVE = :Chave"));
    EXPECT_EQ(del->ParamType(S("Chave")), ftInteger);
}

namespace {
struct CasoLog {
    Variant configuracao; // Empty: the configuration table has no row
    const char* usuario;
    bool telaCriada;
    bool grava;
};
class GravaLogAuditoriaTest : public ::testing::TestWithParam<CasoLog> {};
} // namespace

TEST_P(GravaLogAuditoriaTest, SoGravaComConfiguracaoZeroUsuarioComumETelaCriada)
{
    const CasoLog c = GetParam();
    ScopedScriptedDatabase db;
    db->SetUser(S(c.usuario));
    if (c.configuracao.IsEmpty())
        db->On("SELECT ativa_log_auditoria FROM NORVA.CONFIG_NORVA").ReturnsNothing({"ATIVA_LOG_AUDITORIA"});
    else
        db->On("SELECT ativa_log_auditoria FROM NORVA.CONFIG_NORVA").Returns({"ATIVA_LOG_AUDITORIA"}, {{c.configuracao}});
    db->OnContaining("insert into NORVA.LOG_NORVA").Affects(1);
    TelaNavegacaoCriada = c.telaCriada;

    GravaLogAuditoria(S("Nota 10 alterada"), S("update"), S("F_Nota_Faturada"));
    TelaNavegacaoCriada = false;

    const ExecutedStatement* bloco = db->Find(S("insert into NORVA.LOG_NORVA"));
    ASSERT_EQ(bloco != nullptr, c.grava) << db->Describe().toStdString();
    if (bloco) {
        EXPECT_EQ(Linhas(*bloco),
                  (QStringList{S("begin"), S(" begin"), S("  insert into NORVA.LOG_NORVA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)"),
                               S("    values (USER, sysdate, :form, :action, :log ); "), S("  commit;"),
                               S(" EXCEPTION WHEN others THEN"), S("   null;"), S(" end;"), S("end;")}));
        EXPECT_EQ(bloco->Param(S("form")).ToString(), S("F_Nota_Faturada"));
        EXPECT_EQ(bloco->Param(S("action")).ToString(), S("update"));
        EXPECT_EQ(bloco->Param(S("log")).ToString(), S("Nota 10 alterada"));
    }
}

INSTANTIATE_TEST_SUITE_P(Gating, GravaLogAuditoriaTest,
                         ::testing::Values(CasoLog{Variant(0), "JOAO", true, true},
                                           CasoLog{Variant(0.0), "JOAO", true, true},
                                           CasoLog{Variant(1), "JOAO", true, false},
                                           CasoLog{Variant(2), "JOAO", true, false},
                                           CasoLog{Variant(Null), "JOAO", true, false},
                                           CasoLog{Variant(), "JOAO", true, false},
                                           CasoLog{Variant(0), "NORVA", true, false},
                                           CasoLog{Variant(0), "JOAO", false, false}));

TEST(BancoDados, LogDeAuditoriaNaoAbreTransacaoPropria)
{
    ScopedScriptedDatabase db;
    db->On("SELECT ativa_log_auditoria FROM NORVA.CONFIG_NORVA").Returns({"ATIVA_LOG_AUDITORIA"}, {{0}});
    db->OnContaining("insert into NORVA.LOG_NORVA").Affects(1);
    TelaNavegacaoCriada = true;
    GravaLogAuditoria(S("impressa"), S("update"), S("F_Nota_Faturada"));
    TelaNavegacaoCriada = false;
    // The block's own commit is the only one: no transaction of the module's around it.
    EXPECT_TRUE(db->TransactionLog().isEmpty());
    EXPECT_FALSE(db.Database().InTransaction());
}

struct CasoPermissao {
    const char* acao;
    double noInsert, noUpdate, noDelete;
};

class PermissaoAcaoTest : public ::testing::TestWithParam<CasoPermissao> {};

// The access hook grants every request without reading anything, whatever the
// screen rights of the session say.
TEST_P(PermissaoAcaoTest, ConcedeTodoPedidoSemLerNada)
{
    const CasoPermissao c = GetParam();
    ScopedScriptedDatabase db;
    db->OnContaining("norva.pkg_norva.get_NO_INSERT")
        .Returns({"NO_INSERT", "NO_UPDATE", "NO_DELETE"}, {{Variant(c.noInsert), Variant(c.noUpdate), Variant(c.noDelete)}});
    EXPECT_TRUE(PermissaoAcao(S(c.acao), S("F_Nota_Faturada")));
    EXPECT_TRUE(db->Executed().empty());
}

INSTANTIATE_TEST_SUITE_P(Acoes, PermissaoAcaoTest,
                         ::testing::Values(CasoPermissao{"print", 1, 1, 1},
                                           CasoPermissao{"insert", 0, 1, 1},
                                           CasoPermissao{"INSERT", 1, 0, 0},
                                           CasoPermissao{"update", 0, 1, 0},
                                           CasoPermissao{"delete", 0, 0, 1},
                                           CasoPermissao{"", 0, 0, 0},
                                           CasoPermissao{"drop", 0, 0, 0}));

TEST(BancoDados, PermissaoAcaoComDireitosIlegiveisAindaConcede)
{
    ScopedScriptedDatabase db;
    db->OnContaining("norva.pkg_norva.get_NO_INSERT").Fails(S("ORA-06550: PKG_NORVA inválido"));
    EXPECT_TRUE(PermissaoAcao(S("delete"), S("F_Nota_Faturada")));
}
