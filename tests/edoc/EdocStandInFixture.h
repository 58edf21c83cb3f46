#pragma once
// The embedded stand-in with its demo data as "Data_Base" for the e-document tests: a
// fresh database file per test, the database clock at 16/12/2026 10:30 (moved by setting
// Agora), and small helpers to change and read rows.
#include "platform/core/Format.h"
#include "platform/db/Db.h"
#include "platform/db/Query.h"
#include "platform/embedded/SqliteFunctions.h"
#include "support/AmbienteTeste.h"
#include "support/BancoEmbutido.h"
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

class EdocStandInTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        Agora = EncodeDate(2026, 12, 16).value + 10.5 / 24;
        EmbeddedSql::Session().sysdate = [] { return Agora; };
        conn_ = AbreDemoEmbutido(dir_.filePath(QStringLiteral("demo.sqlite")));
        db_ = std::make_unique<TDatabase>(QStringLiteral("Data_Base"));
        db_->Handle(conn_);
    }
    void TearDown() override
    {
        db_.reset();
        conn_.reset();
        EmbeddedSql::Session().sysdate = nullptr;
    }

public:
    static void Executa(const QString& sql) { SqlTeste::Executa(sql); }
    // The first column of the first row as text; "<none>" without rows.
    static QString Valor(const QString& sql) { return SqlTeste::Texto(sql, QStringLiteral("<none>")); }
    // The manager reads field names without case, and the database gives its column names
    // in capitals: the texts are compared in capitals.
    static QStringList Maiusculas(const QStringList& l)
    {
        QStringList r;
        for (const QString& x : l) r << x.toUpper();
        return r;
    }
    // The text between an opening line and its closing line, from the n-th opening.
    static QStringList Grupo(const QStringList& l, const QString& abre, const QString& fecha, int n = 0)
    {
        int i = -1;
        for (int k = 0; k <= n; ++k) i = l.indexOf(abre, i + 1);
        if (i < 0) return {};
        const int j = l.indexOf(fecha, i);
        return j < 0 ? QStringList() : l.mid(i + 1, j - i - 1);
    }
    // The carrier 70 (entity 7000, TRANSPORTES RAPIDO) that is e-mailed its loads, at two
    // addresses, with the auto text 88 of subject `assunto`.
    static void TransportadoraQueRecebeEmail(const char* assunto)
    {
        Executa(QStringLiteral("INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME) VALUES (7000, 'TRANSPORTES RAPIDO')"));
        Executa(QStringLiteral("INSERT INTO NORVA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, EMAIL) VALUES (71, 7000, 'a@rapido.com')"));
        Executa(QStringLiteral("INSERT INTO NORVA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, EMAIL) VALUES (72, 7000, 'b@rapido.com')"));
        Executa(QStringLiteral("INSERT INTO NORVA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE, ENVIAR_EMAIL_TRANSPORTADORA,"
                               " ID_AUTO_TEXTO) VALUES (70, 'TRANSPORTES RAPIDO', 7000, 1, 88)"));
        Executa(QStringLiteral("INSERT INTO NORVA.AUTO_TEXTO (ID_AUTO_TEXTO, ASSUNTO, MENSAGEM, ID_PROCESSO_NOTIFICACAO) VALUES (88,"
                               " '%1', 'Prezados <razao_social_transportadora>:\r\n<lista_dados_notas>', 3)")
                    .arg(QLatin1String(assunto)));
    }
    // The CT-e `ids` (a list of ids) open: id, number and situation, in id order.
    static std::unique_ptr<TQuery> CTes(const QString& ids)
    {
        auto q = std::make_unique<TQuery>(QStringLiteral("Data_Base"));
        q->SQL.Add(QStringLiteral("SELECT ID_CTE, NUMERO_DOCUMENTO, SITUACAO FROM NORVA_FIS.CTE WHERE ID_CTE IN (%1) ORDER BY ID_CTE").arg(ids));
        q->Open();
        return q;
    }
    // A column (or an expression of its columns) of the insurance line of CT-e `id`.
    static QString SeguroDoCTe(int id, const char* coluna)
    {
        return Valor(QStringLiteral("SELECT %1 FROM NORVA_FIS.CTE_SEGURO WHERE ID_CTE = %2").arg(QLatin1String(coluna)).arg(id));
    }
    // What the stand-in finds wrong in the statements of `consultas`, each line named by its
    // query.
    QStringList ProblemasDasConsultas(const QList<TQuery*>& consultas) const
    {
        QStringList r;
        for (TQuery* q : consultas)
            for (const QString& p : conn_->Check(q->SQL.Text())) r << q->Name() + QStringLiteral(": ") + p;
        return r;
    }
    // The demo company 1 asks the test's manager.
    static void ManagerDaEmpresa(int porta, const char* mensageiro = "M")
    {
        Executa(QStringLiteral("UPDATE NORVA_NFE.PARAMETROS SET MENSAGEIRO = '%1', EDOC_HOST = '127.0.0.1', EDOC_PORTA = '%2' "
                               "WHERE CODIGO_EMPRESA = 1")
                    .arg(QLatin1String(mensageiro))
                    .arg(porta));
    }

protected:
    static inline double Agora = 0;  // the database clock
    QTemporaryDir dir_;
    std::shared_ptr<TEmbeddedConnection> conn_;
    std::unique_ptr<TDatabase> db_;
};

// The same, with the host program and TMPDIR in the test's folder: the native screen
// writes its files and reads its settings there.
class EdocStandInNaPastaTest : public EdocStandInTest {
protected:
    void SetUp() override
    {
        EdocStandInTest::SetUp();
        host_.emplace(dir_.path());
    }
    void TearDown() override
    {
        host_.reset();
        EdocStandInTest::TearDown();
    }
    std::optional<HostNaPasta> host_;
};

// The billed demo load list on a screen's load-list tab: the tab shown and the NF-e one
// hidden, its one invoice 7000 numbered 1500.
template <class Tela>
void ConfereRomaneioDemoNaAba(Tela& f)
{
    EXPECT_TRUE(f.TabSheetRomaneio->TabVisible());
    EXPECT_FALSE(f.TabSheetNFe->TabVisible());
    EXPECT_EQ(f.Q_Romaneio->RecordCount(), 1);
    EXPECT_EQ(f.Q_Romaneio->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat(), 7000.0);
    EXPECT_EQ(f.Q_Romaneio->FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsFloat(), 1500.0);
}
