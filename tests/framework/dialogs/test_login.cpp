// Login confirmation and release password: the proof by a second connection, the
// failure message with a new try, the rights of the proven user, and the password
// never reaching a statement.
#include "framework/dialogs/U_Login_Confirmacao.h"
#include "framework/dialogs/U_Verifica_Senha.h"
#include "platform/ui/testing/GTest.h"
#include "support/ScriptedDatabase.h"
#include <gtest/gtest.h>

namespace {
struct Login : ::testing::Test {
    void SetUp() override
    {
        db->SetUser(QStringLiteral("OPERADOR"));
        db->AddUser(QStringLiteral("OPERADOR"), QStringLiteral("op"));
        db->AddUser(QStringLiteral("SUPERVISOR"), QStringLiteral("segredo"));
        db->AddUser(QStringLiteral("GERENTE"), QStringLiteral("Maiuscula"));
        db->OnContaining("SELECT /*PRG #4760*/ * FROM DUAL").Returns({"DUMMY"}, {{QStringLiteral("X")}});
    }
    void NoPasswordInStatements(const QStringList& secrets)
    {
        for (const auto& st : db->Executed())
            for (const QString& s : secrets) {
                EXPECT_FALSE(st.SQL.contains(s, Qt::CaseInsensitive)) << st.SQL.toStdString();
                for (const auto& p : st.Params) EXPECT_NE(p.Value.ToString().toLower(), s.toLower());
            }
    }
    ScopedScriptedDatabase db;
    DialogScript dialogs;
    ModalScript modal;
};
} // namespace

TEST_F(Login, ConfirmationFailsThenSucceedsWithTheTypedUser)
{
    TF_Login_Confirmacao f;
    modal.On("TF_Login_Confirmacao", [&](TForm&) {
        EXPECT_EQ(f.Usuario->Text(), QStringLiteral("OPERADOR")); // the current user is filled in
        EXPECT_EQ(f.Senha->PasswordChar(), QLatin1Char('*'));
        f.Usuario->Text(QString());
        SendText(f.Usuario, QStringLiteral("supervisor"));
        f.Senha->SetFocus();
        SendText(f.Senha, QStringLiteral("errada"));
        f.B_OK->Click();
        EXPECT_EQ(f.ModalResult(), mrNone); // stays open for another try
        EXPECT_FALSE(f.conectou);
        EXPECT_EQ(f.ActiveControl(), f.Senha);
        SendText(f.Senha, QStringLiteral("SEGREDO")); // typed in capitals, sent in lower case
        SendKey(f.Senha, VK_RETURN);
        return mrNone;
    });
    dialogs.Expect(QStringLiteral("Senha e usuário não combinam !"));
    EXPECT_EQ(f.ShowModal(), mrOk);
    EXPECT_TRUE(f.conectou);
    EXPECT_EQ(f.current_user, QStringLiteral("SUPERVISOR"));
    EXPECT_TRUE(f.Senha->Text().isEmpty()); // the password is not kept
    ASSERT_EQ(db->Logins().size(), 2u);
    EXPECT_FALSE(db->Logins()[0].second);
    EXPECT_TRUE(db->Logins()[1].second);
    EXPECT_EQ(db->Logins()[1].first, QStringLiteral("SUPERVISOR"));
    EXPECT_EQ(db->User(), QStringLiteral("OPERADOR")); // the main connection is untouched
    NoPasswordInStatements({QStringLiteral("segredo"), QStringLiteral("errada")});

    db->OnContaining("PERMITE_CLIENTE_DEV_ROMANEIO").Returns({"PERMITE_CLIENTE_DEV_ROMANEIO"}, {{1}});
    EXPECT_TRUE(f.permiteClienteDevRomaneio());
    EXPECT_EQ(db->FindLast("PERMITE_CLIENTE_DEV_ROMANEIO")->Param(QStringLiteral("USUARIO")), Variant(QStringLiteral("SUPERVISOR")));
}

TEST_F(Login, UpperCasePasswordCannotBeConfirmedAndCancelLeavesFalse)
{
    TF_Login_Confirmacao f;
    modal.On("TF_Login_Confirmacao", [&](TForm&) {
        f.Usuario->Text(QStringLiteral("GERENTE"));
        f.Senha->SetFocus();
        SendText(f.Senha, QStringLiteral("Maiuscula"));
        f.B_OK->Click();
        EXPECT_EQ(f.ModalResult(), mrNone);
        SendKey(f.Senha, VK_ESCAPE);
        return mrNone;
    });
    dialogs.Expect(QStringLiteral("Senha e usuário não combinam !"));
    EXPECT_EQ(f.ShowModal(), mrCancel);
    EXPECT_FALSE(f.conectou);
    EXPECT_TRUE(f.current_user.isEmpty());
}

TEST_F(Login, ReleaseRightsOfTheProvenUser)
{
    TF_Verifica_Senha f;
    f.Conectou = true;
    modal.On("TF_Verifica_Senha", [&](TForm&) {
        EXPECT_FALSE(f.Conectou); // cleared at show
        f.Usuario->Text(QStringLiteral("SUPERVISOR"));
        f.Senha->SetFocus();
        SendText(f.Senha, QStringLiteral("segredo"));
        f.B_OK->Click();
        return mrNone;
    });
    EXPECT_EQ(f.ShowModal(), mrOk);
    EXPECT_TRUE(f.Conectou);
    db->OnContaining("LIBERAR_EXPEDICAO FROM NORVA_RH.FUNCIONARIO").Returns({"LIBERAR_EXPEDICAO"}, {{0}});
    db->OnContaining("ENCERRAR_ITEM_EXPEDICAO FROM NORVA_RH.FUNCIONARIO").Returns({"ENCERRAR_ITEM_EXPEDICAO"}, {{1}});
    EXPECT_FALSE(f.Usuario_Liberado());
    f.encerra_item = true;
    EXPECT_TRUE(f.Usuario_Liberado());
    const ExecutedStatement* st = db->FindLast("ENCERRAR_ITEM_EXPEDICAO");
    EXPECT_TRUE(st->SQL.contains(QStringLiteral("/*PRG #4760*/")));
    EXPECT_EQ(st->Param(QStringLiteral("USUARIO")), Variant(QStringLiteral("SUPERVISOR")));
    // No employee row: the right cannot be read.
    db->OnContaining("ENCERRAR_ITEM_EXPEDICAO FROM NORVA_RH.FUNCIONARIO").ReturnsNothing({"ENCERRAR_ITEM_EXPEDICAO"});
    EXPECT_THROW(f.Usuario_Liberado(), EDatabaseError);
}

// Both dialogs are parameter prompts: the prompt's own tool bar buttons confirm and
// cancel. The prompt's Enter rule is off in both: Enter in the user box moves on to the
// password only in the release dialog, whose box does it itself.
TEST_F(Login, BothDialogsAreParameterPromptsWithThePromptsButtons)
{
    TF_Login_Confirmacao confirmacao;
    TF_Verifica_Senha senha;
    for (TF_LoginBase* f : {static_cast<TF_LoginBase*>(&confirmacao), static_cast<TF_LoginBase*>(&senha)}) {
        SCOPED_TRACE(f->Name().toStdString());
        TFilter* prompt = f;
        EXPECT_EQ(prompt->B_OK->Caption(), QStringLiteral("&OK"));
        EXPECT_EQ(prompt->B_Cancela->Caption(), QStringLiteral("&Cancela"));
        EXPECT_EQ(prompt->B_OK->Parent(), prompt->ToolBar1);
        f->Show();
        f->Usuario->SetFocus();
        SendKey(f->Usuario, VK_RETURN);
        EXPECT_EQ(f->ActiveControl(), f == &senha ? static_cast<TWinControl*>(f->Senha) : static_cast<TWinControl*>(f->Usuario));
        prompt->B_Cancela->Click();
        EXPECT_EQ(f->ModalResult(), mrCancel);
    }
}
