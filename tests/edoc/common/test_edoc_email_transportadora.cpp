// The e-mail to the carrier on the embedded stand-in: a load list of 23 invoices gives three
// e-mails per carrier address (10, 10 and 3 invoices, the first two ending "CONTINUE..."),
// placeholders replaced, every notification keyed by the invoice and company of the row the
// argument stands on after the run read it (its last); a carrier without addresses or text
// is reported.
#include "edoc/common/U_EmailTransportadora.h"
#include "platform/db/Query.h"
#include "tests/edoc/EdocStandInFixture.h"

namespace {

// Carrier 70 has two addresses and one load list, 5500, with 23 invoices. The run is started with
// a small query of invoices and leaves its results in NORVA.NOTIFICACAO and in log_, which the
// tests read back.
class EmailTranspEmbedded : public EdocStandInTest {
protected:
    void SetUp() override
    {
        // The base opens the database, so it has to come before the inserts.
        EdocStandInTest::SetUp();
        // One placeholder is in capitals and the other in small letters; both must be replaced,
        // giving "Carga 5500 placa ABC1D23".
        TransportadoraQueRecebeEmail("Carga <SEQUENCIAL_ROMANEIO> placa <placa_veiculo>");
        Executa(QStringLiteral("INSERT INTO NORVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, PLACA_VEICULO, SEQUENCIAL_TRANSPORTADORA)"
                               " VALUES (5500, 1, 'ABC1D23', 70)"));
        // Every id is a base plus n: for n = 5 the outgoing invoice is 7105, its number 5, its
        // order 605 and its electronic invoice 7205.
        for (int n = 1; n <= 23; ++n) {
            Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, ID_NOTA_FISCAL,"
                                   " CODIGO_EMPRESA, DATA_EMISSAO, PESO_BRUTO, VALOR_TOTAL) VALUES (%1, %2, 5500, %3, %4, 1,"
                                   " TO_DATE('16/12/2026', 'DD/MM/YYYY'), 100, 250)")
                        .arg(7100 + n)
                        .arg(n)
                        .arg(600 + n)
                        .arg(7200 + n));
            // Only 7205 has situation A; the other 22 stand at G. The tests rely on this one
            // invoice to set the run going.
            Executa(QStringLiteral("INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, CHAVE_ACESSO) VALUES (%1, 1, '%2', 'CH%3')")
                        .arg(7200 + n)
                        .arg(n == 5 ? QStringLiteral("A") : QStringLiteral("G"))
                        .arg(n));
        }
    }
    // The run's argument: the invoices just handled.
    static std::unique_ptr<TQuery> Argumento()
    {
        // One authorised invoice and one that is not, both of load list 5500. The ordering makes
        // 7206 the last row, and that row gives the notifications their key.
        auto q = std::make_unique<TQuery>(QStringLiteral("Data_Base"));
        q->SQL.Add(QStringLiteral("SELECT ID_NOTA_FISCAL id_nota_fiscal, SITUACAO situacao, CODIGO_EMPRESA FROM NORVA_NFE.NOTA_FISCAL"
                                  " WHERE ID_NOTA_FISCAL IN (7205, 7206) ORDER BY ID_NOTA_FISCAL"));
        q->Open();
        return q;
    }
    QStringList log_;
    EmailTransportadora::TLogEmail Log()
    {
        // Errors are kept with "! " in front, so a test can tell them from plain progress lines.
        // The function holds a pointer to the fixture and must not outlive it.
        return [this](const QString& t, bool erro) { log_ << (erro ? QStringLiteral("! ") : QString()) + t; };
    }
};

TEST_F(EmailTranspEmbedded, TwentyThreeInvoicesGiveThreeEmailsPerAddress)
{
    auto argumento = Argumento();
    EmailTransportadora::enviarEmailTransportadora(*argumento, Log());
    // Three e-mails for each of the two addresses.
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA.NOTIFICACAO")), QStringLiteral("6"));
    TQuery q(QStringLiteral("Data_Base"));
    // One address is enough to see the split, and the id order shows the e-mails in the order they
    // were written.
    q.SQL.Add(QStringLiteral("SELECT DESTINATARIO, ASSUNTO, MENSAGEM, CHAVE, CODIGO_EMPRESA, ID_PROCESSO_NOTIFICACAO FROM NORVA.NOTIFICACAO"
                             " WHERE DESTINATARIO = 'a@rapido.com' ORDER BY ID_NOTIFICACAO"));
    q.Open();
    QList<int> notas;
    QStringList finais, chaves;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString m = q.FieldByName(QStringLiteral("MENSAGEM")).AsString();
        // Counts the invoices in the message by the label that opens each one.
        notas << m.count(QStringLiteral("     Nota: "));
        finais << (m.endsWith(QStringLiteral("CONTINUE...")) ? QStringLiteral("CONTINUE") : QStringLiteral("-"));
        chaves << q.FieldByName(QStringLiteral("CHAVE")).AsString();
        EXPECT_EQ(q.FieldByName(QStringLiteral("ASSUNTO")).AsString(), QStringLiteral("Carga 5500 placa ABC1D23"));
        EXPECT_TRUE(m.startsWith(QStringLiteral("Prezados TRANSPORTES RAPIDO:"))) << m.toStdString();
        EXPECT_EQ(q.FieldByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).AsInteger(), 3);
    }
    EXPECT_EQ(notas, (QList<int>{10, 10, 3}));
    EXPECT_EQ(finais, (QStringList{QStringLiteral("CONTINUE"), QStringLiteral("CONTINUE"), QStringLiteral("-")}));
    // The key is 7206 although 7205 is the authorised invoice.
    EXPECT_EQ(chaves, (QStringList{QStringLiteral("7206"), QStringLiteral("7206"), QStringLiteral("7206")}))
        << "every e-mail keyed by the argument's current row, its last";
    EXPECT_TRUE(log_.contains(QStringLiteral("E-mail do Romaneio (5500) enviado para Transportadora (70).")));
    EXPECT_EQ(log_.last(), QStringLiteral("Envio de email para Transportadora finalizado."));
    // The line break after CH1 is part of the text looked for, so CH10 to CH19 cannot match in its
    // place.
    EXPECT_TRUE(Valor(QStringLiteral("SELECT MIN(MENSAGEM) FROM NORVA.NOTIFICACAO"))
                    .contains(QStringLiteral("     Data: 16/12/2026\r\n     Chave de Acesso: CH1\r\n")));
}

// The sender's company and the notification's key and company follow the argument's
// current row, also when it is an invoice of another company outside the load list.
TEST_F(EmailTranspEmbedded, TheSenderAndTheKeyFollowTheArgumentsCurrentRow)
{
    // The sender now contains the company code, which shows whose settings were used: company 2
    // gives a text starting with "fat2".
    Executa(QStringLiteral("UPDATE NORVA_FIS.EMPRESA SET MAIL_FATURAMENTO_SAIDA = 'fat' || CODIGO_EMPRESA || '@norva.com'"));
    // No outgoing invoice row is added for 7299, so it belongs to no load list. Its id sorts after
    // 7205, which makes it the argument's last row.
    Executa(QStringLiteral("INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, CHAVE_ACESSO) VALUES (7299, 2, 'G', 'CH99')"));
    TQuery argumento(QStringLiteral("Data_Base"));
    argumento.SQL.Add(QStringLiteral("SELECT ID_NOTA_FISCAL id_nota_fiscal, SITUACAO situacao, CODIGO_EMPRESA FROM NORVA_NFE.NOTA_FISCAL"
                                     " WHERE ID_NOTA_FISCAL IN (7205, 7299) ORDER BY ID_NOTA_FISCAL"));
    argumento.Open();
    EmailTransportadora::enviarEmailTransportadora(argumento, Log());
    // The count is still six: the load list comes from 7205, and 7299 adds no e-mail.
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA.NOTIFICACAO")), QStringLiteral("6"));
    // The smallest and the largest value being equal proves that all six rows have the same
    // sender, key and company.
    EXPECT_EQ(Valor(QStringLiteral("SELECT MIN(REMETENTE || '|' || CHAVE || '|' || CODIGO_EMPRESA) || ' ' || "
                                   "MAX(REMETENTE || '|' || CHAVE || '|' || CODIGO_EMPRESA) FROM NORVA.NOTIFICACAO")),
              QStringLiteral("fat2@norva.com|7299|2 fat2@norva.com|7299|2"));
}

TEST_F(EmailTranspEmbedded, MissingAddressesOrTextAreReported)
{
    // The carrier's text is still there, so the first run can only complain about the addresses.
    Executa(QStringLiteral("DELETE FROM NORVA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = 7000"));
    auto argumento = Argumento();
    EmailTransportadora::enviarEmailTransportadora(*argumento, Log());
    EXPECT_TRUE(log_.contains(QStringLiteral("! Nenhum e-mail da Transportadora (70) configurado!"))) << log_.join('\n').toStdString();
    log_.clear();
    // The addresses stay deleted, so this second run has neither; the missing text must be
    // reported all the same.
    Executa(QStringLiteral("DELETE FROM NORVA.AUTO_TEXTO WHERE ID_AUTO_TEXTO = 88"));
    // The argument is the same open query, already read through by the first run.
    EmailTransportadora::enviarEmailTransportadora(*argumento, Log());
    EXPECT_TRUE(log_.contains(QStringLiteral("! Texto de E-mail da Transportadora (70) não configurado!")));
    // Covers both runs, as nothing clears the table between them.
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA.NOTIFICACAO")), QStringLiteral("0"));
}

TEST_F(EmailTranspEmbedded, WithoutAnAuthorisedInvoiceNothingHappens)
{
    // Done before the argument is opened, so the query reads G for both of its rows.
    Executa(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'G' WHERE ID_NOTA_FISCAL = 7205"));
    auto argumento = Argumento();
    EmailTransportadora::enviarEmailTransportadora(*argumento, Log());
    // Not even the closing line that a normal run writes last is logged.
    EXPECT_TRUE(log_.isEmpty());
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA.NOTIFICACAO")), QStringLiteral("0"));
}

}  // namespace
