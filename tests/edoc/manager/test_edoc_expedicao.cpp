// The expedition file on the embedded stand-in: one small layout written in each of the six
// formats (masks by the database, fixed texts, zeros, dates, separators, the E header and
// the raw numbers of J), queued as one notification per billing address with the file
// attached; and the invoices that produce nothing or only their message.
#include "edoc/common/U_ArquivoExpedicao.h"
#include "edoc/manager/U_eDoc.h"
#include "platform/core/Application.h"
#include "platform/core/Codec.h"
#include "platform/ui/testing/GTest.h"
#include "tests/edoc/EdocStandInFixture.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

namespace {

// Seeds one customer, its layout and one data row in the embedded database, then runs the form's
// enviarArquivoExpedicao against them. The tests change a row or two first (the layout's format, a
// switch, an address), hand the form the invoice from Selecao, and read the outcome from three
// places: the attachment table through Anexo, the notification table through Valor, and the
// progress text through Log. The expected values depend on the numbers seeded in SetUp, so a
// change there has to be followed in the tests.
class ExpedicaoEmbedded : public EdocStandInTest {
protected:
    // The base fixture runs first, because the inserts need its database. Entity 5000 and customer
    // 5000 are separate rows that share a number; CLIENTE joins them and points to layout 1 with
    // sending switched on.
    void SetUp() override
    {
        EdocStandInTest::SetUp();
        Executa(QStringLiteral("INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME) VALUES (5000, 'CLIENTE EXPEDICAO')"));
        Executa(QStringLiteral("INSERT INTO NORVA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, ENVIAR_ARQUIVO_EXPEDICAO_EMAIL, ID_LAYOUT_ARQUIVO_EXP_REC)"
                               " VALUES (5000, 5000, 1, 1)"));
        Executa(QStringLiteral("INSERT INTO NORVA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, EMAIL, TIPO_MAIL) VALUES (1, 5000, 'fat@cliente.com', 'FA')"));
        Executa(QStringLiteral("INSERT INTO NORVA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, EMAIL, TIPO_MAIL) VALUES (2, 5000, 'fin@cliente.com', 'FA')"));
        Executa(QStringLiteral("INSERT INTO NORVA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, EMAIL, TIPO_MAIL) VALUES (3, 5000, 'nfe@cliente.com', 'NF')"));
        // Process 7 is deleted before it is inserted, so the insert works whether or not the base
        // data already has that row, and the default sender is the one the tests compare.
        Executa(QStringLiteral("DELETE FROM NORVA.PROCESSO_NOTIFICACAO WHERE ID_PROCESSO_NOTIFICACAO = 7"));
        Executa(QStringLiteral("INSERT INTO NORVA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO, REMETENTE_DEFAULT) VALUES (7, 'EXPEDICAO', 'expedicao@frigorifico.com')"));
        // The placeholder is in upper case in the subject and in lower case in the message; both
        // have to be replaced by the order number, 8800.
        Executa(QStringLiteral("INSERT INTO NORVA.AUTO_TEXTO (ID_AUTO_TEXTO, ASSUNTO, MENSAGEM, ID_PROCESSO_NOTIFICACAO) VALUES (77,"
                               " 'Expedição do pedido <NUMERO_PEDIDO>', 'Segue o arquivo do pedido <numero_pedido>.', 7)"));
        Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET ID_AUTO_TEXTO_EXPED_FAT_EMAIL = 77 WHERE CODIGO_EMPRESA = 1"));
        // The values go in by column position, so this insert depends on the column order of the
        // table. The tests change the row later through FORMATO, ATIVO and EXPEDICAO.
        Executa(QStringLiteral("INSERT INTO NORVA_VEN.LAYOUT_ARQUIVO_EXP_REC VALUES (1, 'CLIENTE', 'F', 1, 1)"));
        struct {
            const char* campo;
            const char* descricao;
            const char* formato;
        } campos[] = {{"PRODUTO", "Produto", "XXXXXXXXXX"},  {"VALOR", "Valor", "999990,00"},
                      {"TEXTO_FIXO", "Texto Fixo A", "AB;CD|EF"}, {"DATA_EMISSAO", "Data Emissão", "yyyymmdd"},
                      {"HORA_EXPEDICAO", "Hora Expedição", "HH24:MI"}, {"ZEROS", "Zeros", "0000"}};
        // ORDEM counts from 1 in the order of the array, which makes VALOR field 2.
        // RefusedInvoicesQueueNothing finds that field by ORDEM = 2, so moving the array entries
        // would break it.
        int ordem = 0;
        for (const auto& c : campos) {
            ++ordem;
            // The description goes into the dictionary of available fields. It is what the E
            // header and the J keys show in place of the column name.
            Executa(QStringLiteral("INSERT INTO NORVA_VEN.V_EXP_EXPEDICAO_CAMPOS_DISP VALUES ('%1', '%2')").arg(QLatin1String(c.campo), QString::fromUtf8(c.descricao)));
            Executa(QStringLiteral("INSERT INTO NORVA_VEN.LAYOUT_EXP_REC_CAMPOS VALUES (1, '%1', '%2', %3)")
                        .arg(QLatin1String(c.campo), QString::fromUtf8(c.formato))
                        .arg(ordem));
        }
        // The row has no value for TEXTO_FIXO or ZEROS: what those two write comes from the
        // layout's mask alone. The dates are text in day/month/year order, so 11/12/2026 is 11
        // December and comes out as 20261211.
        Executa(QStringLiteral("INSERT INTO NORVA_VEN.V_DADOS_LAYOUT_ARQUIVO_EXP_REC (ID_NOTA_FISCAL, PRODUTO, VALOR, DATA_EMISSAO, HORA_EXPEDICAO)"
                               " VALUES (300, 'ALCATRA', 1234.5, '11/12/2026', '11/12/2026 08:30:00')"));
    }
    // The selected invoice 300 (number 4512, order 8800) of the customer.
    static std::unique_ptr<TQuery> Selecao()
    {
        // A query over constants stands in for the screen's selection. It is returned open and
        // positioned on its row; the caller owns it and must keep it alive while the form works
        // with the raw pointer.
        auto q = std::make_unique<TQuery>(QStringLiteral("Data_Base"));
        q->SQL.Add(QStringLiteral("SELECT 300 ID_NOTA_FISCAL, 4512 NUMERO_DOCUMENTO, 1 CODIGO_EMPRESA, 5000 ID_ENTIDADE_DEST,"
                                  " 'CLIENTE EXPEDICAO' NOME_DEST, 8800 SEQUENCIAL_PEDIDO FROM DUAL"));
        q->Open();
        return q;
    }
    // The attachment of the first notification, as text.
    static QString Anexo()
    {
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Add(QStringLiteral("SELECT A.ANEXO FROM NORVA.NOTIFICACAO_ANEXO A ORDER BY A.ID_NOTIFICACAO_ANEXO"));
        q.Open();
        // The file is stored as Windows-1252 bytes, so it is decoded before the comparison; the
        // accents in the E header depend on this. With no attachment the result is a null string,
        // which matches none of the expected files.
        return q.IsEmpty() ? QString() : DecodeText(q.Fields[0].AsBytes(), TextEncoding::Cp1252);
    }
    static QString Log(TF_eDoc& f) { return f.RichProgresso->Text(); }
};

// Calls the mask helpers directly, without a form. The decimal separator is taken from the mask, a
// 9 position without a digit leaves no blank (1234,50 under six integer positions), and a 0
// position is filled, so 7 under 0000 gives 0007.
TEST_F(ExpedicaoEmbedded, TheDatabaseMasks)
{
    EXPECT_EQ(ArquivoExpedicao::aplicaMascaraNumero(QStringLiteral("999990,00"), 1234.5), QStringLiteral("1234,50"));
    EXPECT_EQ(ArquivoExpedicao::aplicaMascaraNumero(QStringLiteral("999990.00"), 1234.5), QStringLiteral("1234.50"));
    EXPECT_EQ(ArquivoExpedicao::aplicaMascaraNumero(QStringLiteral("0000"), 7), QStringLiteral("0007"));
    EXPECT_EQ(ArquivoExpedicao::aplicaMascaraDataHora(QStringLiteral("11/12/2026 08:30:00"), QStringLiteral("HH24:MI")), QStringLiteral("08:30"));
    // The length of the mask is the width of the field. ALCATRA has 7 letters and gets 3 blanks to
    // reach 10, while CONTRAFILE GRILL is cut after its tenth letter.
    EXPECT_EQ(ArquivoExpedicao::completaTextoMascara(QStringLiteral("ALCATRA"), QStringLiteral("XXXXXXXXXX")), QStringLiteral("ALCATRA   "));
    EXPECT_EQ(ArquivoExpedicao::completaTextoMascara(QStringLiteral("CONTRAFILE GRILL"), QStringLiteral("XXXXXXXXXX")), QStringLiteral("CONTRAFILE"));
}

// Each format of the same layout and row: the file attached to each billing address.
TEST_F(ExpedicaoEmbedded, EachFormatWritesTheLayoutsRow)
{
    struct Caso {
        const char* formato;
        const char* esperado;
    } casos[] = {
        {"F", "ALCATRA   1234,50AB;CD|EF2026121108:300000\r\n"},
        {"P", "ALCATRA;1234,50;AB CD|EF;20261211;08:30;0000\r\n"},
        {"I", "ALCATRA|1234,50|AB;CD EF|20261211|08:30|0000\r\n"},
        {"T", "ALCATRA,1234.50,AB;CD|EF,20261211,08:30,0000\r\n"},
        {"E", "Produto;Valor;Texto Fixo A;Data Emissão;Hora Expedição;Zeros\r\nALCATRA;1234,50;AB;CD|EF;20261211;08:30;0000\r\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.formato);
        // Both tables are emptied for each format. Otherwise Anexo would go on reading the first
        // format's file, and the count of notifications would grow by 2 on each turn.
        Executa(QStringLiteral("DELETE FROM NORVA.NOTIFICACAO_ANEXO"));
        Executa(QStringLiteral("DELETE FROM NORVA.NOTIFICACAO"));
        Executa(QStringLiteral("UPDATE NORVA_VEN.LAYOUT_ARQUIVO_EXP_REC SET FORMATO = '%1'").arg(QLatin1String(c.formato)));
        // The two scripts are declared before the form, so they are destroyed after it and cover
        // its whole life.
        DialogScript dialogs;
        ModalScript modal;
        TF_eDoc f(Application);
        auto selecao = Selecao();
        f.enviarArquivoExpedicao(selecao.get());
        EXPECT_EQ(Anexo(), QString::fromUtf8(c.esperado)) << Log(f).toStdString();
        // Count, lowest and highest recipient in one text: two notifications, one for each FA
        // address, none for the NF one.
        EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) || '/' || MIN(DESTINATARIO) || '/' || MAX(DESTINATARIO) FROM NORVA.NOTIFICACAO")),
                  QStringLiteral("2/fat@cliente.com/fin@cliente.com"));
        EXPECT_TRUE(Log(f).contains(QStringLiteral("Envio de email com o Layout da Expedição finalizado.")));
    }
    // The tables still hold the last case, E. The file is named after the document number 4512,
    // not after the invoice id 300.
    EXPECT_EQ(Valor(QStringLiteral("SELECT MIN(A.NOME_ARQUIVO) FROM NORVA.NOTIFICACAO_ANEXO A")), QStringLiteral("EXPEDICAO_NF4512.csv"));
    // MIN brings the two notifications down to one line. CHAVE is the invoice id 300, the order
    // number 8800 has replaced both placeholders, the sender is the default of process 7, and
    // ENVIADO 0 marks a message still waiting in the queue.
    EXPECT_EQ(Valor(QStringLiteral("SELECT MIN(ASSUNTO || '|' || MENSAGEM || '|' || REMETENTE || '|' || CHAVE || '|' || CODIGO_EMPRESA || '|' || ENVIADO)"
                                   " FROM NORVA.NOTIFICACAO")),
              QStringLiteral("Expedição do pedido 8800|Segue o arquivo do pedido 8800.|expedicao@frigorifico.com|300|1|0"));
}

// J: the numbers raw, the texts as strings (fixed text its mask, a date by the mask).
TEST_F(ExpedicaoEmbedded, TheJsonFormatKeepsRawNumbers)
{
    Executa(QStringLiteral("UPDATE NORVA_VEN.LAYOUT_ARQUIVO_EXP_REC SET FORMATO = 'J'"));
    DialogScript dialogs;
    ModalScript modal;
    TF_eDoc f(Application);
    auto selecao = Selecao();
    f.enviarArquivoExpedicao(selecao.get());
    const QString texto = Anexo();
    // This also stops the test when nothing was attached, since an empty text has no line end.
    ASSERT_TRUE(texto.endsWith(QStringLiteral("\r\n"))) << texto.toStdString();
    EXPECT_EQ(texto.count(QLatin1Char('\n')), 1) << "one line";
    // Anexo has already decoded the file, and the JSON parser takes UTF-8, so the text is encoded
    // again. A text that does not parse gives an empty array and ends at the size check, before
    // a[0] is read.
    const QJsonArray a = QJsonDocument::fromJson(texto.toUtf8()).array();
    ASSERT_EQ(a.size(), 1) << texto.toStdString();
    const QJsonObject o = a[0].toObject();
    EXPECT_EQ(o.value(QStringLiteral("Valor")).toDouble(), 1234.5);
    // The product comes without the blanks that format F adds.
    EXPECT_EQ(o.value(QStringLiteral("Produto")).toString(), QStringLiteral("ALCATRA"));
    EXPECT_EQ(o.value(QStringLiteral("Texto Fixo A")).toString(), QStringLiteral("AB;CD|EF"));
    EXPECT_EQ(o.value(QStringLiteral("Data Emissão")).toString(), QStringLiteral("20261211"));
}

// Invoices that produce no file: their message only, and nothing queued.
TEST_F(ExpedicaoEmbedded, RefusedInvoicesQueueNothing)
{
    struct Caso {
        const char* nome;
        // One or two statements that spoil the setup, separated by a semicolon and a blank. That
        // pair must not occur inside a statement, because the loop cuts the text there.
        QString preparo;
        // A part of the expected message is enough, because it is searched for inside the log.
        QString log;
    } casos[] = {
        {"inactive layout", QStringLiteral("UPDATE NORVA_VEN.LAYOUT_ARQUIVO_EXP_REC SET ATIVO = 0"),
         QStringLiteral("Arquivo Expedição não enviado porque o Layout 1 parametrizado nas Preferências do Cliente 5000 não está Ativo.")},
        {"reception layout", QStringLiteral("UPDATE NORVA_VEN.LAYOUT_ARQUIVO_EXP_REC SET EXPEDICAO = 0"),
         QStringLiteral("Arquivo Expedição não enviado porque o Layout 1 parametrizado nas Preferências do Cliente 5000 não é do tipo Expedição.")},
        {"no billing address", QStringLiteral("DELETE FROM NORVA_VEN.ENTIDADE_EMAIL WHERE TIPO_MAIL = 'FA'"),
         QStringLiteral("Este cliente não possui email parametrizado no cadastro de entidade, para o recebimento do documento 4512!")},
        // A layout row that names no column of the data view never reaches the statement.
        {"unknown field", QStringLiteral("UPDATE NORVA_VEN.LAYOUT_EXP_REC_CAMPOS SET CAMPO = 'VALOR FROM DUAL --' WHERE ORDEM = 2; "
                                          "UPDATE NORVA_VEN.V_EXP_EXPEDICAO_CAMPOS_DISP SET CAMPO = 'VALOR FROM DUAL --' WHERE CAMPO = 'VALOR'"),
         QStringLiteral("possui o campo 2 - ")},
        {"no auto text", QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET ID_AUTO_TEXTO_EXPED_FAT_EMAIL = NULL"),
         QStringLiteral("porque o Auto Texto não foi configurado!")},
        {"no data", QStringLiteral("DELETE FROM NORVA_VEN.V_DADOS_LAYOUT_ARQUIVO_EXP_REC"),
         QStringLiteral("Arquivo Layout Da Expedição não foi gerado, pois não existe dados de Expedição por Leitora para envio do Arquivo por E-mail!")},
    };
    // The cases run on the same database, one after the other. The restore at the end of the loop
    // does not bring back the data row that "no data" deletes, so that case has to stay last.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        for (const QString& passo : c.preparo.split(QStringLiteral("; "))) Executa(passo);
        DialogScript dialogs;
        ModalScript modal;
        TF_eDoc f(Application);
        auto selecao = Selecao();
        f.enviarArquivoExpedicao(selecao.get());
        EXPECT_TRUE(Log(f).contains(c.log)) << Log(f).toStdString();
        // The closing message belongs to a completed run, so a refused invoice must not show it.
        EXPECT_FALSE(Log(f).contains(QStringLiteral("finalizado.")));
        // The table is not emptied between cases, so a notification queued by one case would also
        // fail the ones after it.
        EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA.NOTIFICACAO")), QStringLiteral("0"));
        // Back to the working layout for the next case.
        Executa(QStringLiteral("UPDATE NORVA_VEN.LAYOUT_ARQUIVO_EXP_REC SET ATIVO = 1, EXPEDICAO = 1"));
        Executa(QStringLiteral("UPDATE NORVA_VEN.LAYOUT_EXP_REC_CAMPOS SET CAMPO = 'VALOR' WHERE ORDEM = 2"));
        // LIKE finds the field both under its own name and under the altered one, so the statement
        // does no harm after cases that left it alone.
        Executa(QStringLiteral("UPDATE NORVA_VEN.V_EXP_EXPEDICAO_CAMPOS_DISP SET CAMPO = 'VALOR' WHERE CAMPO LIKE 'VALOR%'"));
        Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET ID_AUTO_TEXTO_EXPED_FAT_EMAIL = 77 WHERE CODIGO_EMPRESA = 1"));
        // Puts back address 1 only when it is missing, so the insert does not duplicate the row
        // after the other cases. One FA address is enough for the remaining cases to get past the
        // address check.
        Executa(QStringLiteral("INSERT INTO NORVA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, EMAIL, TIPO_MAIL) SELECT 1, 5000, 'fat@cliente.com', 'FA'"
                               " FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM NORVA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE_EMAIL = 1)"));
    }
}

// A customer without preferences, or with sending switched off, gives no message.
TEST_F(ExpedicaoEmbedded, ACustomerWithoutTheFileGetsNothing)
{
    // Layout 1 and the addresses stay in place, so the switch alone has to stop the run.
    Executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET ENVIAR_ARQUIVO_EXPEDICAO_EMAIL = 0 WHERE ID_ENTIDADE = 5000"));
    DialogScript dialogs;
    ModalScript modal;
    TF_eDoc f(Application);
    auto selecao = Selecao();
    f.enviarArquivoExpedicao(selecao.get());
    // Unlike the refused invoices, this customer leaves no text at all; trimming keeps bare line
    // breaks from counting as a message.
    EXPECT_TRUE(Log(f).trimmed().isEmpty()) << Log(f).toStdString();
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA.NOTIFICACAO")), QStringLiteral("0"));
}

// Checks the SQL of the form's four expedition queries without sending a file, so a query that
// does not fit the embedded schema shows up here by itself.
TEST_F(ExpedicaoEmbedded, TheScreensQueriesPrepareOnTheStandIn)
{
    DialogScript dialogs;
    ModalScript modal;
    TF_eDoc f(Application);
    const QStringList problemas = ProblemasDasConsultas({f.Q_PreferenciasExpedicao, f.Q_VerificaLayoutExp, f.Q_LayoutArquivoCampos, f.Q_emailExpedicao});
    // The problems are joined into the failure text, so one run shows them together.
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1String("\n  ")).toStdString();
}

}  // namespace
