// The checks the billing and shipping steps run before a load list goes on: every reply
// of the taxpayer query against what the SEFAZ check records and shows, the shipping
// twin's own status column and line, the release signed by the re-logged user, and the
// notification mail of a released weight divergence.
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/testing/GTest.h"
#include "shipping/U_ExpedicaoLogin.h"
#include "shipping/U_ExpedicaoNovoConsultaClienteSefaz.h"
#include "shipping/U_FaturamentoConsultaClienteSefaz.h"
#include "shipping/U_VerificaPeso.h"
#include "tests/support/ScriptedDatabase.h"
#include <gtest/gtest.h>
#include <vector>

namespace teste_verificacoes_faturamento {

// The click goes through Application->Run, unlike the direct Click calls in the order tests
// further down, where EXPECT_THROW has to see the exception itself. Grava uses this path to press
// the save button.
void CliqueDoUsuario(TControl* c) { Application->Run([c] { c->Click(); }); }

// ---------------------------------------------------------------- SEFAZ check

class VerificacaoSefaz : public ::testing::Test {
protected:
    // The database script is built first and, as members are destroyed in reverse, goes last,
    // after the dialog and modal scripts. Google Test makes a new fixture for each test, so
    // answers registered in one do not reach the next.
    ScopedScriptedDatabase db;
    DialogScript dialogs;
    ModalScript modal;

    // These are the default answers: one order to check, no earlier block, and writes that touch
    // one row. A test changes a default by registering the same SQL fragment again, and counts on
    // the later answer taking over.
    void SetUp() override
    {
        db->OnContaining(QStringLiteral("SUM(NVL(CP.CONSULTA_SIT_CLIENTE_SEFAZ, 1)) QTDE")).Returns({"QTDE"}, {{Variant(1.0)}});
        // The empty answer still declares TIPO as a one-character string, so the result set has
        // its column even with no row. That is the state of a client without a block.
        db->OnContaining(QStringLiteral("HISTORICO_BLOQUEIO_CLIENTE H")).ReturnsNothing({{"TIPO", ftString, 1}});
        db->OnContaining(QStringLiteral("UPDATE /*PRG #9001*/ NORVA_VEN.PEDIDO")).Affects(1);
        db->OnContaining(QStringLiteral("INTO NORVA_FIN.OCORRENCIA_CLIENTE")).Affects(1);
        db->OnContaining(QStringLiteral("INTO NORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE")).Affects(1);
        // gerenciaConsultaClienteSefaz shows the window modally and the check runs while it opens.
        // Closing the window at once lets the call return with the result text ready to read. The
        // shipping twin is scripted under its own class name.
        modal.Always(QStringLiteral("TF_FaturamentoConsultaClienteSefaz"), [](TForm&) { return mrCancel; });
        modal.Always(QStringLiteral("TF_ExpedicaoNovoConsultaClienteSefaz"), [](TForm&) { return mrCancel; });
    }
    // One row per (order, kind, client, person type), all of company 3 in SP.
    void Linhas(const std::vector<std::tuple<double, int, double, const char*>>& rows)
    {
        // The values must follow the column order declared below. The client number doubles as its
        // CGC and shop name: client 40 gives "40" and "LOJA 40" padded to 22 characters, which is
        // the width seen in the expected lines. Keep the numbers short, as QString::number prints
        // a double with six significant digits. TOTAL repeats the row count in each row, as the
        // window function would.
        ScriptRows linhas;
        for (const auto& [pedido, tipo, cliente, pessoa] : rows)
            linhas.push_back({Variant(pedido), Variant(tipo), Variant(3.0), Variant(cliente), Variant(QString::number(cliente)),
                              Variant(QStringLiteral("SP")), Variant(QStringLiteral("LOJA %1").arg(cliente).leftJustified(22)),
                              Variant(QString::fromLatin1(pessoa)), Variant(static_cast<int>(rows.size()))});
        db->OnContaining(QStringLiteral("COUNT(1) OVER() TOTAL"))
            .Returns({"SEQUENCIAL_PEDIDO", "TIPO_CONSULTA", "CODIGO_EMPRESA", "CODIGO_CLIENTE", {"CGC", ftString, 18}, {"UF", ftString, 2},
                      {"NOME_FANTASIA", ftString, 22}, {"TIPO_PESSOA", ftString, 1}, "TOTAL"},
                     std::move(linhas));
    }
    static QStringList Texto(TF_FaturamentoConsultaClienteSefaz& f)
    {
        // Blank lines are dropped, so the indexes used by the tests count only lines with text.
        // One scripted row gives 5 lines with the row at index 3; two rows give 6, at indexes 3
        // and 4.
        return f.redtResultado->Lines().Text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
};

// The whole reply table for one legal-entity client: what is written, what the line
// says in which colour, and what the caller is told.
TEST_F(VerificacaoSefaz, EachReplyOfTheTaxpayerQueryHasItsStatusLineAndCount)
{
    // One reply and everything it must leave behind. The number in bloqueios serves two checks:
    // how many block records are inserted and, when above zero, that the form's bloqueado flag is
    // set.
    struct Caso {
        int codigo;            // 99: the query raised
        const char* historico; // nullptr: no occurrence
        const char* situacao;  // nullptr: no status written
        int bloqueios;
        const char* linha;
        TColor cor;
        int naoConsultados;
        const char* sMsg;
    };
    // The accented texts here and in linha are compared through fromUtf8; situacao and sMsg are
    // plain ASCII, so fromLatin1 is enough for them.
    const char* automatica = "Consulta Automática Sefaz";
    const char* semConexao = "Não foi possível efetuar a consulta na Sefaz no momento da Expedição por problemas com conexão na Internet.";
    // The replies fall into four outcomes. 0, 2 and -1 leave the client enabled (H, green); 1
    // blocks it (B, red) and puts its number in sMsg; 9 and 7 record N in black and count as not
    // consulted. An exception writes nothing at all and is not counted, so qtdeNaoConsultado stays
    // 0 there although no reply came.
    const Caso casos[] = {
        {0, automatica, "H", 0, "|     501|      40-LOJA 40               | HABILITADO      |     NÃO    |", clGreen, 0, ""},
        {1, automatica, "B", 1, "|     501|      40-LOJA 40               | BLOQUEADO       |     SIM    |", clRed, 0, "40"},
        {2, automatica, "H", 0, "|     501|      40-LOJA 40               |UF sem Webservice|     NÃO    |", clGreen, 0, ""},
        {9, semConexao, "N", 0, "|     501|      40-LOJA 40               | NAO CONSULTADO  |     NÃO    |", clBlack, 1, ""},
        {-1, automatica, "H", 0, "|     501|      40-LOJA 40               | ISENTO          |     NÃO    |", clGreen, 0, ""},
        {7, semConexao, "N", 0, "|     501|      40-LOJA 40               | NAO CONSULTADO  |     NÃO    |", clBlack, 1, ""},
        {99, nullptr, nullptr, 0, "***ERRO NA CONSULTA A SEFAZ***", clRed, 0, ""},
    };
    Linhas({{501, 1, 40, "J"}});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        // Only the log of executed statements is emptied, so the counts below belong to this reply
        // alone. The scripted answers stay, which is why Linhas can be called once before the
        // loop.
        db->ClearLog();
        TF_FaturamentoConsultaClienteSefaz f;
        // The query must be replaced before gerenciaConsultaClienteSefaz, which runs the check. In
        // the raising case the throw comes before xml is filled; for the other codes the same XML
        // must turn up in the occurrence's ARQUIVO, even for 9 and 7.
        f.ConsultaCNPJ = [&](const QString&, const QString&, double, QString& xml) -> int {
            if (c.codigo == 99) throw Exception(QStringLiteral("tempo esgotado"));
            xml = QStringLiteral("<retConsCad/>");
            return c.codigo;
        };
        f.gerenciaConsultaClienteSefaz(77);

        const QStringList linhas = Texto(f);
        // An assertion that stops the test, since the index 3 used next would be out of range on a
        // shorter text.
        ASSERT_EQ(linhas.size(), 5);
        EXPECT_EQ(linhas[3], QString::fromUtf8(c.linha));
        // Content is indexed by the control's own lines, while linhas has the blank ones removed.
        // The two agree at index 3 only while no blank line stands above the row.
        EXPECT_EQ(f.redtResultado->Content()[3][0].Color, c.cor);
        EXPECT_EQ(f.qtdeNaoConsultado, c.naoConsultados);
        EXPECT_EQ(f.bloqueado, c.bloqueios > 0);
        EXPECT_EQ(f.sMsg, QString::fromLatin1(c.sMsg));
        const auto ocorrencias = db->FindAll(QStringLiteral("INTO NORVA_FIN.OCORRENCIA_CLIENTE"));
        // With a null historico the list must be empty; otherwise it holds exactly one statement,
        // which makes the reads of element 0 valid. The status updates below follow the same
        // pattern.
        ASSERT_EQ(ocorrencias.size(), c.historico ? 1u : 0u);
        if (c.historico) {
            EXPECT_EQ(ocorrencias[0]->Param(QStringLiteral("HISTORICO")).ToString(), QString::fromUtf8(c.historico));
            EXPECT_EQ(ocorrencias[0]->Param(QStringLiteral("TIPO_CONSULTA")).ToString(), QStringLiteral("Z"));
            EXPECT_EQ(ocorrencias[0]->Param(QStringLiteral("ARQUIVO")).ToString(), QStringLiteral("<retConsCad/>"));
        }
        const auto updates = db->FindAll(QStringLiteral("UPDATE /*PRG #9001*/ NORVA_VEN.PEDIDO"));
        ASSERT_EQ(updates.size(), c.situacao ? 1u : 0u);
        if (c.situacao) EXPECT_EQ(updates[0]->Param(QStringLiteral("SITUACAO")).ToString(), QString::fromLatin1(c.situacao));
        EXPECT_EQ(db->Count(QStringLiteral("INTO NORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE")), c.bloqueios);
    }
}

// The same client in two orders: a block found by the first query holds for the second
// row, which asks nothing and writes nothing; an enabled client is asked again.
TEST_F(VerificacaoSefaz, TheSameClientInTwoOrdersIsAskedAgainUnlessTheFirstBlockedIt)
{
    for (const int primeira : {1, 0}) {
        SCOPED_TRACE(primeira);
        db->ClearLog();
        // The first pass ends with a scripted block for the client. Without this reset the second
        // pass, where the query answers 0, would start with client 40 already blocked and would
        // not ask.
        db->OnContaining(QStringLiteral("HISTORICO_BLOQUEIO_CLIENTE H")).ReturnsNothing({{"TIPO", ftString, 1}});
        Linhas({{601, 1, 40, "J"}, {602, 1, 40, "J"}});
        TF_FaturamentoConsultaClienteSefaz f;
        int perguntas = 0;
        f.ConsultaCNPJ = [&](const QString&, const QString&, double, QString&) -> int {
            // The counter tells apart a second row that asked again from one that took over the
            // first row's result; the printed text alone would not prove it.
            ++perguntas;
            // What the block writer leaves behind, as the database would answer it next.
            if (primeira == 1)
                db->OnContaining(QStringLiteral("HISTORICO_BLOQUEIO_CLIENTE H")).Returns({{"TIPO", ftString, 1}}, {{Variant(QStringLiteral("B"))}});
            return primeira;
        };
        f.gerenciaConsultaClienteSefaz(77);
        const QStringList linhas = Texto(f);
        ASSERT_EQ(linhas.size(), 6);
        if (primeira == 1) {
            EXPECT_EQ(perguntas, 1);
            EXPECT_TRUE(linhas[4].endsWith(QStringLiteral(" NAO CONSULTADO  |     SIM    |")));
            // The blocked client is added once per row and not once per client, with a carriage
            // return between them: two orders of client 40 give "40\r40". The counts below show
            // that only the first row wrote an occurrence and a status.
            EXPECT_EQ(f.sMsg, QStringLiteral("40\r40"));
            EXPECT_EQ(db->Count(QStringLiteral("INTO NORVA_FIN.OCORRENCIA_CLIENTE")), 1);
            EXPECT_EQ(db->Count(QStringLiteral("UPDATE /*PRG #9001*/ NORVA_VEN.PEDIDO")), 1);
        } else {
            EXPECT_EQ(perguntas, 2);
            EXPECT_TRUE(linhas[4].endsWith(QStringLiteral(" HABILITADO      |     NÃO    |")));
            EXPECT_EQ(db->Count(QStringLiteral("INTO NORVA_FIN.OCORRENCIA_CLIENTE")), 2);
        }
    }
}

// Billing and shipping differ in the order column that takes the status and in the
// natural-person line; the remittance column follows the row's kind in both.
TEST_F(VerificacaoSefaz, BillingAndShippingWriteTheirOwnStatusColumn)
{
    // One order appears with both kinds, so a single run covers the two branches of the update:
    // kind 1 for the form's own column and kind 2 for the remittance column.
    Linhas({{701, 1, 10, "F"}, {701, 2, 20, "F"}});
    struct Caso {
        const char* nome;
        // A factory, because the two forms are different classes driven through the same base
        // pointer. Each case gets a fresh window.
        std::function<std::unique_ptr<TF_FaturamentoConsultaClienteSefaz>()> cria;
        const char* coluna;
        // The expected endings differ in a single letter, NAO for billing and NÃO for shipping, so
        // a change to the shared text would break one of the two cases.
        const char* linha;
    };
    const Caso casos[] = {
        {"billing", [] { return std::make_unique<TF_FaturamentoConsultaClienteSefaz>(); }, "SITUACAO_SEFAZ_FATURAMENTO",
         " HABILITADO      |     NAO    |"},
        {"shipping", [] { return std::make_unique<TF_ExpedicaoNovoConsultaClienteSefaz>(); }, "SITUACAO_SEFAZ_EXPEDICAO",
         " HABILITADO      |     NÃO    |"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        db->ClearLog();
        auto f = c.cria();
        // Natural persons get HABILITADO without a query. If the form asked anyway, ADD_FAILURE
        // would mark the test failed and the 0 would let the run go on to the remaining checks.
        f->ConsultaCNPJ = [](const QString&, const QString&, double, QString&) -> int {
            ADD_FAILURE() << "a natural person is never sent";
            return 0;
        };
        f->gerenciaConsultaClienteSefaz(77);
        EXPECT_EQ(f->Caption(), QStringLiteral("Consulta Cliente Sefaz"));
        const QStringList linhas = Texto(*f);
        ASSERT_EQ(linhas.size(), 6);
        EXPECT_TRUE(linhas[3].endsWith(QString::fromUtf8(c.linha))) << linhas[3].toStdString();
        const auto updates = db->FindAll(QStringLiteral("UPDATE /*PRG #9001*/ NORVA_VEN.PEDIDO"));
        ASSERT_EQ(updates.size(), 2u);
        const QString coluna = QString::fromLatin1(c.coluna);
        for (const auto* u : updates) {
            // Both updates carry the same SQL and DECODE picks the column at run time. With TIPO 1
            // the form's own column takes SITUACAO and the remittance column is set to itself;
            // with TIPO 2 it is the other way round. The single arg call fills both %1 places.
            EXPECT_TRUE(u->Normalized.contains(QStringLiteral("SET %1 = DECODE(:TIPO,1,:SITUACAO, %1)").arg(coluna))) << u->SQL.toStdString();
            EXPECT_TRUE(u->Normalized.contains(QStringLiteral("SITUACAO_SEFAZ_REMESSA = DECODE(:TIPO,2,:SITUACAO, SITUACAO_SEFAZ_REMESSA)")));
        }
        EXPECT_EQ(updates[0]->Param(QStringLiteral("TIPO")).ToInt(), 1);
        EXPECT_EQ(updates[1]->Param(QStringLiteral("TIPO")).ToInt(), 2);
    }
}

// The check runs on the window's first activation; being shown again later (after a
// dialog over it) runs nothing a second time.
TEST_F(VerificacaoSefaz, TheCheckRunsOnceOnTheFirstActivation)
{
    Linhas({{801, 1, 10, "F"}});
    TF_FaturamentoConsultaClienteSefaz f;
    // FormShow is called directly here, outside gerenciaConsultaClienteSefaz, so the load list is
    // set by hand.
    f.romaneioConsulta = 77;
    f.FormShow(&f);
    EXPECT_EQ(db->Count(QStringLiteral("COUNT(1) OVER() TOTAL")), 0); // showing alone checks nothing
    // This handler runs while the window is shown and finds the count already at 1, so the
    // activation came first. Calling OnActivate by hand then plays the return from another dialog,
    // and the count after the call must still be 1.
    modal.On(QStringLiteral("TF_FaturamentoConsultaClienteSefaz"), [&](TForm&) {
        EXPECT_EQ(db->Count(QStringLiteral("COUNT(1) OVER() TOTAL")), 1);
        f.OnActivate(&f);
        return mrCancel;
    });
    f.gerenciaConsultaClienteSefaz(77);
    EXPECT_EQ(db->Count(QStringLiteral("COUNT(1) OVER() TOTAL")), 1);
    EXPECT_EQ(db->Count(QStringLiteral("UPDATE /*PRG #9001*/ NORVA_VEN.PEDIDO")), 1);
}

// The right is the session user's; the login that follows only confirms the release,
// whoever logs in.
TEST_F(VerificacaoSefaz, TheReLoginConfirmsTheReleaseWithoutARightOfItsOwn)
{
    db->SetUser(QStringLiteral("OPERADOR"));
    db->AddUser(QStringLiteral("ESTAGIARIO"), QStringLiteral("certa"));
    db->OnContaining(QStringLiteral("SELECT /*PRG #4760*/ * FROM DUAL")).Returns({"DUMMY"}, {{Variant(QStringLiteral("X"))}});
    // The two fragments separate whose right is read: trim(user) is the session's user, who has
    // it, and trim(:USERNAME) is a bound name, scripted to find nothing. Asking about the user who
    // logged in would therefore find no right, and the count at the end proves that the question
    // was not put.
    db->OnContaining(QStringLiteral("WHERE username =  trim(user)")).Returns({"libera_pedido_sem_sintegra"}, {{Variant(1.0)}});
    db->OnContaining(QStringLiteral("WHERE username = trim(:USERNAME)")).ReturnsNothing({"libera_pedido_sem_sintegra"});
    modal.On(QStringLiteral("TF_ExpedicaoLogin"), [](TForm& form) {
        auto& login = static_cast<TF_ExpedicaoLogin&>(form);
        EXPECT_EQ(login.Label1->Caption(), QStringLiteral("Digite o nome do usuário e a senha"));
        login.Usuario->Text(QStringLiteral("estagiario"));
        // Setting Text moves no focus, so OnExit is called by hand as if the user had left the
        // field. The name is typed in lower case although the user was added in upper case.
        login.Usuario->OnExit(login.Usuario);
        login.Senha->Text(QStringLiteral("certa"));
        login.B_OK->Click();
        // Returning mrNone leaves the outcome to what the OK click did to the login form, instead
        // of forcing a result from the script.
        return mrNone;
    });
    TF_FaturamentoConsultaClienteSefaz f;
    EXPECT_TRUE(f.validarPedidosSemConsulta());
    EXPECT_EQ(db->Count(QStringLiteral("trim(:USERNAME)")), 0) << "the user who logged in is not asked for the right";
    EXPECT_TRUE(dialogs.Pending().isEmpty());
}

// ---------------------------------------------------------------- release mail

struct EnvioCapturado {
    // The numbers and the body are kept apart, so positions here are not argument positions: index
    // 8, the recipients, is a11.
    QStringList textos; // the short texts, in order of the arguments
    QList<int> inteiros;
    QString corpo;
    int chamadas = 0;
};

// Dados fills the release and replaces the mail call, then Grava types the justification and
// saves. What would have been mailed lands in envio, while the statements stay in the database
// log, so a test can follow a value along both paths.
class EmailLiberacaoPeso : public ::testing::Test {
protected:
    ScopedScriptedDatabase db;
    DialogScript dialogs;
    ModalScript modal;
    EnvioCapturado envio;

    void SetUp() override
    {
        // A fixed clock lets the DATA parameter be compared to the second.
        db->SetSysdate(TDateTime::FromQDateTime(QDateTime(QDate(2026, 12, 16), QTime(14, 5, 9))));
        // Two rows, matching the two load lists "77, 78" that Dados puts in the release.
        db->OnContaining(QStringLiteral("UPDATE /*PRG#8978*/ NORVA_VEN.ROMANEIO")).Affects(2);
        Configuracao(true);
        Superiores({QStringLiteral("chefe@frigorifico.com.br"), QStringLiteral("gerente@frigorifico.com.br")});
        // The body is the database's: here an answer of its own, to follow it to the mail.
        db->OnContaining(QStringLiteral(" corpo from dual")).Returns({{"CORPO", ftString, 4000}}, {{Variant(kCorpo)}});
    }
    inline static const QString kCorpo = QStringLiteral("Em 16/12/2026 14:05:09 o usuário SUPERVISOR, liberou ...");
    // Without settings the query still answers with its columns but has no row. Calling this again
    // replaces the answer given in SetUp.
    void Configuracao(bool existe)
    {
        ScriptRows linhas;
        if (existe)
            linhas.push_back({Variant(QStringLiteral("smtp.frigorifico.com.br")), Variant(110.0), Variant(QStringLiteral("faturamento@frigorifico.com.br")),
                              Variant(QStringLiteral("s3nh4")), Variant(587.0), Variant(0.0), Variant(1.0)});
        db->OnContaining(QStringLiteral("E.mail_faturamento_saida"))
            .Returns({"smtp", "pop3", "mail_faturamento_saida", "senha_faturamento", "porta", "possui_conexao_segura_ssl",
                      "utiliza_autenticacao_servidor"},
                     std::move(linhas));
    }
    void Superiores(const QStringList& enderecos)
    {
        ScriptRows linhas;
        for (const QString& e : enderecos) linhas.push_back({Variant(e)});
        db->OnContaining(QStringLiteral("EM.tipo_mail = 'PE'")).Returns({{"email", ftString, 200}}, std::move(linhas));
    }
    void Dados(TF_PesagemJustificativaDivergenciaCarregamento& j)
    {
        TDadosJustificativa& d = j.dadosJustificativa;
        d.codigoEmpresa = 1;
        d.idPesagem = 900;
        // The difference is set by hand and must agree with the two weights: 8765.5 - 10000 =
        // -1234.5.
        d.pesagem1 = 8765.5;
        d.pesagem2 = 10000;
        d.diferenca = -1234.5;
        d.romaneio = QStringLiteral("77, 78");
        d.usuario = QStringLiteral("SUPERVISOR");
        d.strMensagem = QStringLiteral("\"Diferença de peso maior que o limite permitido\"");
        j.EnviarEmail = [this](const QString& a1, int a2, const QString& a3, const QString& a4, const QString& a5, int a6,
                               const QString& a7, const QString& a8, const QString& a9, const QString& a10, const QString& a11,
                               const QString& a12, const QString& a13, const QString& a14, int a15, int a16, const QString& a17,
                               int a18, int a19) {
            ++envio.chamadas;
            envio.textos = {a1, a3, a4, a5, a7, a8, a9, a10, a11, a12, a13, a17};
            envio.inteiros = {a2, a6, a15, a16, a18, a19};
            envio.corpo = a14;
            return 0;
        };
    }
    // Types the justification and saves it, as the user would; the dialog's result.
    TModalResult Grava(TF_PesagemJustificativaDivergenciaCarregamento& j, const QString& texto)
    {
        modal.On(QStringLiteral("TF_PesagemJustificativaDivergenciaCarregamento"), [&j, texto](TForm&) {
            j.memoJustificativa->Text(texto);
            CliqueDoUsuario(j.btnGravar);
            // A successful save has already set the dialog's result, and mrNone keeps it. When the
            // save fails the result is still mrNone and the dialog would stay open, so mrCancel
            // closes it; that is the mrCancel the failed-write case expects.
            return j.ModalResult() == mrNone ? mrCancel : mrNone;
        });
        return j.ShowModal();
    }
};

// Follows one release from the typed text to the stored row, the template's parameters and the
// mail arguments.
TEST_F(EmailLiberacaoPeso, TheSuperiorsAreMailedTheReleaseWithTheTrimmedJustification)
{
    TF_PesagemJustificativaDivergenciaCarregamento j;
    Dados(j);
    EXPECT_EQ(Grava(j, QStringLiteral("  Balança 2 em aferição  ")), mrOk);
    ASSERT_EQ(envio.chamadas, 1);
    // Stored as typed; mailed trimmed.
    EXPECT_EQ(db->Find(QStringLiteral("UPDATE /*PRG#8978*/"))->Param(QStringLiteral("JUSTIFICATIVA")).ToString(),
              QStringLiteral("  Balança 2 em aferição  "));
    EXPECT_EQ(j.dadosJustificativa.strJustificativa, QStringLiteral("Balança 2 em aferição"));
    const QString conta = QStringLiteral("faturamento@frigorifico.com.br");
    const QString senha = QStringLiteral("s3nh4");
    const QString host = QStringLiteral("smtp.frigorifico.com.br");
    // Host, account and password come twice, once with port 110 and once with 587. Each recipient
    // is followed by a semicolon, the last one too.
    EXPECT_EQ(envio.textos, (QStringList{host, conta, senha, host, conta, senha, conta, QString(),
                                         QStringLiteral("chefe@frigorifico.com.br;gerente@frigorifico.com.br;"),
                                         QStringLiteral("Liberação Romaneio 77, 78 com divergência de peso"), QString(),
                                         QStringLiteral("text/plain")}));
    EXPECT_EQ(envio.inteiros, (QList<int>{110, 587, 1, 0, 0, 1}));
    EXPECT_EQ(envio.corpo, kCorpo);
    // The template evaluated by the database with the release's values bound.
    const ExecutedStatement* corpo = db->Find(QStringLiteral(" corpo from dual"));
    ASSERT_NE(corpo, nullptr);
    EXPECT_TRUE(corpo->SQL.startsWith(QStringLiteral("select 'Em ' || TO_CHAR(:DATA, 'dd/mm/yyyy hh24:mi:ss')"))) << corpo->SQL.toStdString();
    EXPECT_EQ(corpo->Param(QStringLiteral("DATA")).ToDateTime(), TDateTime::FromQDateTime(QDateTime(QDate(2026, 12, 16), QTime(14, 5, 9))));
    EXPECT_EQ(corpo->Param(QStringLiteral("USUARIO")), Variant(QStringLiteral("SUPERVISOR")));
    EXPECT_EQ(corpo->Param(QStringLiteral("ROMANEIO")), Variant(QStringLiteral("77, 78")));
    EXPECT_EQ(corpo->Param(QStringLiteral("DIFERENCA")), Variant(-1234.5));
    // BALANCAO takes pesagem1 and CARREGAMENTO takes pesagem2; swapping them would contradict the
    // sign of DIFERENCA.
    EXPECT_EQ(corpo->Param(QStringLiteral("BALANCAO")), Variant(8765.5));
    EXPECT_EQ(corpo->Param(QStringLiteral("CARREGAMENTO")), Variant(10000.0));
    EXPECT_EQ(corpo->Param(QStringLiteral("JUSTIFICATIVA")), Variant(QStringLiteral("Balança 2 em aferição")));
    // The password only went to the mail client: no statement carries it.
    for (const auto& st : db->Executed()) {
        EXPECT_FALSE(st.SQL.contains(senha));
        // The bound values are searched as well, since a password passed as a parameter would not
        // show in the SQL text.
        for (const auto& p : st.Params) EXPECT_NE(p.Value.ToString(), senha);
    }
}

// A justification that holds a value's name or a quote is bound as a value, never pasted
// into the template.
TEST_F(EmailLiberacaoPeso, TheJustificationIsBoundNeverPastedIntoTheTemplate)
{
    TF_PesagemJustificativaDivergenciaCarregamento j;
    Dados(j);
    // The text holds two parameter names, which a replacement by name would expand, and a quote,
    // which would end the SQL literal early.
    const QString texto = QStringLiteral("ver :USUARIO e :DATA' || chr(10) --");
    EXPECT_EQ(Grava(j, texto), mrOk);
    const ExecutedStatement* corpo = db->Find(QStringLiteral(" corpo from dual"));
    ASSERT_NE(corpo, nullptr);
    EXPECT_FALSE(corpo->SQL.contains(QStringLiteral("chr(10) --")));
    EXPECT_EQ(corpo->Param(QStringLiteral("JUSTIFICATIVA")), Variant(texto));
}

TEST_F(EmailLiberacaoPeso, RecipientsAreCutAt255Characters)
{
    QStringList enderecos;
    for (int i = 0; i < 10; ++i) enderecos << QStringLiteral("superior.com.nome.longo.%1@frigorifico-exemplo.com.br").arg(i);
    Superiores(enderecos);
    TF_PesagemJustificativaDivergenciaCarregamento j;
    Dados(j);
    EXPECT_EQ(Grava(j, QStringLiteral("Balança 2 em aferição")), mrOk);
    ASSERT_EQ(envio.chamadas, 1);
    // An address here has 52 characters, 53 with its semicolon, so ten make 530. The cut at 255
    // keeps four whole entries (212) and 43 characters of the fifth.
    EXPECT_EQ(envio.textos[8], (enderecos.join(QLatin1Char(';')) + QLatin1Char(';')).left(255));
}

// Without mail settings or without a superior the release stands, unmailed and silent;
// a release that could not be written is never mailed.
TEST_F(EmailLiberacaoPeso, NoSettingsNoRecipientOrAFailedWriteSendNothing)
{
    struct Caso {
        const char* nome;
        bool configuracao;
        bool superiores;
        bool falhaGravacao;
        TModalResult resultado;
    };
    // In the last case both settings and superior are present, so the failed write is the only
    // thing left that can hold back the mail.
    const Caso casos[] = {
        {"no mail settings", false, true, false, mrOk},
        {"no superior", true, false, false, mrOk},
        {"the release was not written", true, true, true, mrCancel},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Clears the capture of the previous case, so that chamadas counts this one alone.
        envio = EnvioCapturado();
        Configuracao(c.configuracao);
        Superiores(c.superiores ? QStringList{QStringLiteral("chefe@frigorifico.com.br")} : QStringList{});
        if (c.falhaGravacao) {
            // This failing answer is not undone at the end of the pass, so the case has to stay
            // last: one placed after it would find the write failing too.
            db->OnContaining(QStringLiteral("UPDATE /*PRG#8978*/ NORVA_VEN.ROMANEIO")).Fails(QStringLiteral("ORA-00054: resource busy"));
            dialogs.ExpectContaining(QStringLiteral("Operação Cancelada! Erro ao gravar justificativa. \rORA-00054"));
        }
        TF_PesagemJustificativaDivergenciaCarregamento j;
        Dados(j);
        EXPECT_EQ(Grava(j, QStringLiteral("Balança 2 em aferição")), c.resultado);
        EXPECT_EQ(envio.chamadas, 0);
    }
}

} // namespace teste_verificacoes_faturamento

// ---------------------------------------------------------------- orders of a load list

#include "shipping/U_Faturamento_Detalhe.h"

namespace teste_verificacoes_faturamento {

// The scripted list returns its five orders whatever load list is asked for, so the tests can walk
// through every situation in one opening.
class PedidosDoRomaneio : public ::testing::Test {
protected:
    ScopedScriptedDatabase db;
    DialogScript dialogs;
    ModalScript modal;

    void SetUp() override
    {
        // (order, load list, situation, shipped)
        db->OnContaining(QStringLiteral("AND RP.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE"))
            .Returns({"SEQUENCIAL_ROMANEIO", "SEQUENCIAL_PEDIDO", "NUMERO_PEDIDO", "ORDEM_CARREGAMENTO", {"SITUACAO", ftString, 2}, "EXPEDIDO",
                      {"SITUACAO_PEDIDO", ftString, 10}},
                     {{Variant(500.0), Variant(1.0), Variant(11.0), Variant(1.0), Variant(QStringLiteral("E")), Variant(1.0), Variant(QStringLiteral("EXPEDIDO"))},
                      {Variant(501.0), Variant(2.0), Variant(12.0), Variant(2.0), Variant(QStringLiteral("F")), Variant(1.0), Variant(QStringLiteral("FATURADO"))},
                      {Variant(500.0), Variant(3.0), Variant(13.0), Variant(3.0), Variant(QStringLiteral("C")), Variant(1.0), Variant(QString())},
                      {Variant(501.0), Variant(4.0), Variant(14.0), Variant(4.0), Variant(QStringLiteral("A")), Variant(0.0), Variant(QStringLiteral("ABERTO"))},
                      {Variant(500.0), Variant(5.0), Variant(15.0), Variant(5.0), Variant(QStringLiteral("E")), Variant(1.0), Variant(QStringLiteral("EXPEDIDO"))}});
        db->OnContaining(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET EXPEDIDO = 0")).Affects(1);
    }
    // Must be called before Mostra, so that the billing mode is scripted by the time the window
    // reads it.
    void Forma(const char* forma)
    {
        db->OnContaining(QStringLiteral("SELECT forma_faturamento FROM NORVA.CONFIG_NORVA"))
            .Returns({{"forma_faturamento", ftString, 1}}, {{Variant(QString::fromLatin1(forma))}});
    }
    // Opens the list as the billing screen does and runs `passos` while it is shown.
    void Mostra(const std::function<void(TF_Faturamento_Detalhe&)>& passos)
    {
        TF_Faturamento_Detalhe d(nullptr);
        d.Q_Pedido.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(500);
        d.Q_Pedido.Open();
        // The steps run inside ShowModal, with the form's show events already past. They may hold
        // references to d, because ShowModal returns before d is destroyed.
        modal.On(QStringLiteral("TF_Faturamento_Detalhe"), [&](TForm&) {
            passos(d);
            return mrCancel;
        });
        d.ShowModal();
    }
};

TEST_F(PedidosDoRomaneio, TheReturnButtonFollowsTheBillingModeAndTheOrder)
{
    Forma("N");
    Mostra([](TF_Faturamento_Detalhe& d) {
        EXPECT_EQ(d.v_forma_faturamento, QStringLiteral("N"));
        EXPECT_FALSE(d.b_volta_expedicao->Visible());
    });
    Forma("P");
    Mostra([](TF_Faturamento_Detalhe& d) {
        ASSERT_TRUE(d.b_volta_expedicao->Visible());
        EXPECT_EQ(d.b_volta_expedicao->Caption(), QStringLiteral("&Voltar para Expedição"));
        // Shipped, billed (enabled but refused on click), cancelled, not shipped, shipped.
        const bool habilitado[] = {true, true, false, false, true};
        d.Q_Pedido.First();
        // Moving the cursor is enough to update the button; nothing else is called between rows.
        // Order 3 is marked shipped and still disables it, so the cancelled situation outweighs
        // the shipped flag.
        for (bool h : habilitado) {
            EXPECT_EQ(d.b_volta_expedicao->Enabled(), h) << d.Q_Pedido.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsInteger();
            d.Q_Pedido.Next();
        }
    });
}

// Covers the two outcomes of an enabled button: order 2 is stopped by a message and EAbort before
// any update, and order 5 is updated, committed and read again.
TEST_F(PedidosDoRomaneio, ABilledOrderIsRefusedAndAShippedOneGoesBackAndStaysCurrent)
{
    Forma("P");
    Mostra([&](TF_Faturamento_Detalhe& d) {
        ASSERT_TRUE(d.Q_Pedido.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), Variant(2.0)));
        dialogs.Expect(QStringLiteral("ATENÇÃO: É necessário desfazer o faturamento deste pedido antes de voltar para expedição.!"));
        EXPECT_THROW(d.b_volta_expedicao->Click(), EAbort);
        EXPECT_EQ(dialogs.Calls().back().type, mtInformation);
        EXPECT_EQ(db->Count(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET EXPEDIDO = 0")), 0);

        // Opening the list has already counted, so the reopening is measured from here: exactly
        // one more query after the click.
        const int aberturas = db->Count(QStringLiteral("AND RP.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE"));
        // The last order: after the reopen the list is back on it, not on the first.
        ASSERT_TRUE(d.Q_Pedido.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), Variant(5.0)));
        d.b_volta_expedicao->Click();
        const auto* st = db->Find(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET EXPEDIDO = 0"));
        ASSERT_TRUE(st);
        EXPECT_EQ(st->Param(QStringLiteral("SEQUENCIAL_PEDIDO")).ToDouble(), 5.0);
        EXPECT_TRUE(st->Committed());
        EXPECT_EQ(db->Count(QStringLiteral("AND RP.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE")), aberturas + 1);
        EXPECT_EQ(d.Q_Pedido.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(), 5.0);
    });
}

} // namespace teste_verificacoes_faturamento
