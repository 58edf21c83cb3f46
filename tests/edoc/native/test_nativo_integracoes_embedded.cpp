// The native screen follows a load list out on the embedded stand-in: the carriers'
// e-mails (23 invoices give 10, 10 and 3, the higher load list first, the XML and DANFE of
// the selected invoices attached), the customers' expedition files (a wrong layout, a
// missing auto text or address is one red line and the next invoice follows), and every
// statement of these steps prepared on the stand-in.
#include "edoc/native/U_eDoc_Nativo.h"
#include <QtCore/QDir>
#include "platform/core/Application.h"
#include "platform/edoc/testing/EdocFake.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "tests/edoc/EdocStandInFixture.h"

namespace {

class IntegracoesNativoEmbutido : public EdocStandInNaPastaTest {
protected:
    static QString Log(TF_eDoc_Nativo& f) { return f.RichProgresso->Lines().Text(); }
    // The colour of the first line holding `parte` (white when none).
    static TColor Cor(TF_eDoc_Nativo& f, const QString& parte)
    {
        const TRtfText linhas = f.RichProgresso->Content();
        for (int i = 0; i < f.RichProgresso->Lines().Count() && size_t(i) < linhas.size(); ++i)
            if (f.RichProgresso->Lines()[i].contains(parte) && !linhas[size_t(i)].empty()) return linhas[size_t(i)][0].Color;
        return clWhite;
    }
    static std::unique_ptr<TQuery> Consulta(const QString& sql)
    {
        auto q = std::make_unique<TQuery>(QStringLiteral("Data_Base"));
        q->SQL.Add(sql);
        q->Open();
        return q;
    }
    // Load list 5500 of 23 invoices and 5400 of 2, both of carrier 70 (two addresses).
    static void CargasDaTransportadora()
    {
        TransportadoraQueRecebeEmail("Carga <Sequencial_Romaneio> placa <PLACA_VEICULO>");
        for (int romaneio : {5500, 5400})
            Executa(QStringLiteral("INSERT INTO NORVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, PLACA_VEICULO, SEQUENCIAL_TRANSPORTADORA)"
                                   " VALUES (%1, 1, 'P%1', 70)")
                        .arg(romaneio));
        for (int n = 1; n <= 25; ++n) {
            Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, ID_NOTA_FISCAL,"
                                   " CODIGO_EMPRESA, DATA_EMISSAO, PESO_BRUTO, VALOR_TOTAL) VALUES (%1, %2, %3, %4, %5, 1,"
                                   " TO_DATE('16/12/2026', 'DD/MM/YYYY'), 100, 250)")
                        .arg(7100 + n)
                        .arg(n)
                        .arg(n <= 23 ? 5500 : 5400)
                        .arg(600 + n)
                        .arg(7200 + n));
            Executa(QStringLiteral("INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, CHAVE_ACESSO, ARQUIVO_NFE)"
                                   " VALUES (%1, 1, 'A', '%2', '<nfeProc>%2</nfeProc>')")
                        .arg(7200 + n)
                        .arg(Chave(n)));
        }
    }
    // The access key of the invoice numbered n: 44 digits, as every stored key is.
    static QString Chave(int n) { return QStringLiteral("%1").arg(n, 44, 10, QLatin1Char('0')); }
    static QStringList Assuntos(const QString& destino)
    {
        auto q = Consulta(QStringLiteral("SELECT ASSUNTO, MENSAGEM FROM NORVA.NOTIFICACAO WHERE DESTINATARIO = '%1' ORDER BY ID_NOTIFICACAO").arg(destino));
        QStringList l;
        for (q->First(); !q->Eof(); q->Next())
            l << q->Fields[0].AsString() + QStringLiteral(" #") + QString::number(q->Fields[1].AsString().count(QStringLiteral("     Nota: ")))
                     + (q->Fields[1].AsString().endsWith(QStringLiteral("CONTINUE...")) ? QStringLiteral("+") : QString());
        return l;
    }

};

TEST_F(IntegracoesNativoEmbutido, TheCarriersEmailsGoByLoadListHigherFirstWithTheSelectedInvoicesFiles)
{
    CargasDaTransportadora();
    ScopedEdocFake componentes;
    DialogScript dialogs;
    ModalScript modal;
    TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
    // One authorised invoice of each load list selected, and one in typing that selects nothing;
    // an address the carrier has twice is written to once.
    Executa(QStringLiteral("INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, CHAVE_ACESSO) VALUES (7299, 1, 'D', '%1')").arg(Chave(99)));
    Executa(QStringLiteral("INSERT INTO NORVA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, EMAIL) VALUES (73, 7000, 'a@rapido.com')"));
    auto selecao = Consulta(QStringLiteral("SELECT ID_NOTA_FISCAL id_nota_fiscal, SITUACAO situacao, CODIGO_EMPRESA, CHAVE_ACESSO chave_acesso,"
                                           " ARQUIVO_NFE arquivo_nfe FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL IN (7205, 7224, 7299)"
                                           " ORDER BY ID_NOTA_FISCAL"));
    f.EnviarEmailTransportadora(selecao.get());
    const QStringList esperado{QStringLiteral("Carga 5500 placa P5500 #10+"), QStringLiteral("Carga 5500 placa P5500 #10+"),
                               QStringLiteral("Carga 5500 placa P5500 #3"), QStringLiteral("Carga 5400 placa P5400 #2")};
    EXPECT_EQ(Assuntos(QStringLiteral("a@rapido.com")), esperado);
    EXPECT_EQ(Assuntos(QStringLiteral("b@rapido.com")), esperado);
    // Each address's e-mail carries the files of its selected invoice only: the fifth invoice in the first
    // of 5500, the 24th in the one of 5400; invoices not selected are listed but not attached.
    auto anexos = Consulta(QStringLiteral("SELECT N.DESTINATARIO, N.ASSUNTO, A.NOME_ARQUIVO, A.ANEXO FROM NORVA.NOTIFICACAO_ANEXO A, NORVA.NOTIFICACAO N"
                                          " WHERE N.ID_NOTIFICACAO = A.ID_NOTIFICACAO ORDER BY A.ID_NOTIFICACAO_ANEXO"));
    QStringList nomes;
    for (anexos->First(); !anexos->Eof(); anexos->Next()) {
        nomes << anexos->Fields[0].AsString() + QLatin1Char(' ') + anexos->Fields[2].AsString();
        const QByteArray bytes = anexos->Fields[3].AsBytes();
        if (anexos->Fields[2].AsString().endsWith(QStringLiteral(".xml")))
            EXPECT_EQ(bytes, "<nfeProc>" + anexos->Fields[2].AsString().chopped(4).toUtf8() + "</nfeProc>");
        else
            EXPECT_TRUE(bytes.startsWith("%PDF")) << bytes.toStdString();
    }
    QStringList esperados;
    for (const int n : {5, 24})
        for (const char* destino : {"a@rapido.com ", "b@rapido.com "})
            for (const char* extensao : {".xml", ".pdf"}) esperados << QString::fromLatin1(destino) + Chave(n) + QString::fromLatin1(extensao);
    EXPECT_EQ(nomes, esperados);
    const QString log = Log(f);
    EXPECT_TRUE(log.startsWith(QStringLiteral("Enviando e-mail para Transportadora ..."))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("E-mail do Romaneio (5400) enviado para Transportadora (70).")));
    EXPECT_TRUE(log.trimmed().endsWith(QStringLiteral("Envio de email para Transportadora finalizado.")));
    // The DANFE was made from the invoice's own XML; no file is left behind.
    const TChamadaEdoc* danfe = componentes.Ultima(QStringLiteral("ExportarDanfe"));
    ASSERT_NE(danfe, nullptr);
    EXPECT_FALSE(QFileInfo::exists(f.GetNomeDiretorioTemp() + Chave(24) + QStringLiteral(".pdf")));
    EXPECT_FALSE(QFileInfo::exists(f.GetNomeDiretorioTemp() + Chave(24) + QStringLiteral(".xml")));
}

TEST_F(IntegracoesNativoEmbutido, ASelectionWithoutAuthorisedInvoicesSendsNoCarrierEmail)
{
    CargasDaTransportadora();
    ScopedEdocFake componentes;
    DialogScript dialogs;
    ModalScript modal;
    TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
    Executa(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'D' WHERE ID_NOTA_FISCAL = 7205"));
    auto selecao = Consulta(QStringLiteral("SELECT ID_NOTA_FISCAL id_nota_fiscal, SITUACAO situacao, CODIGO_EMPRESA, CHAVE_ACESSO chave_acesso,"
                                           " ARQUIVO_NFE arquivo_nfe FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7205"));
    f.EnviarEmailTransportadora(selecao.get());
    EXPECT_TRUE(Log(f).trimmed().isEmpty()) << Log(f).toStdString();
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA.NOTIFICACAO")), QStringLiteral("0"));
}

// Four customers in one run: an inactive layout, a reception layout, one without a billing
// address and one that gets its file. Each refusal is its own red line and the run goes on
// to the next invoice; a missing auto text is told for each address and queues nothing.
class ExpedicaoNativoEmbutido : public IntegracoesNativoEmbutido {
protected:
    void SetUp() override
    {
        IntegracoesNativoEmbutido::SetUp();
        // Layouts: 1 inactive, 2 reception only, 3 a good "P" layout.
        Executa(QStringLiteral("INSERT INTO NORVA_VEN.LAYOUT_ARQUIVO_EXP_REC VALUES (1, 'INATIVO', 'P', 0, 1)"));
        Executa(QStringLiteral("INSERT INTO NORVA_VEN.LAYOUT_ARQUIVO_EXP_REC VALUES (2, 'RECEPCAO', 'P', 1, 0)"));
        Executa(QStringLiteral("INSERT INTO NORVA_VEN.LAYOUT_ARQUIVO_EXP_REC VALUES (3, 'CLIENTE', 'P', 1, 1)"));
        Executa(QStringLiteral("INSERT INTO NORVA_VEN.V_EXP_EXPEDICAO_CAMPOS_DISP VALUES ('PRODUTO', 'Produto')"));
        Executa(QStringLiteral("INSERT INTO NORVA_VEN.V_EXP_EXPEDICAO_CAMPOS_DISP VALUES ('PESO', 'Peso')"));
        Executa(QStringLiteral("INSERT INTO NORVA_VEN.LAYOUT_EXP_REC_CAMPOS VALUES (3, 'PRODUTO', 'XXXXXXXX', 1)"));
        Executa(QStringLiteral("INSERT INTO NORVA_VEN.LAYOUT_EXP_REC_CAMPOS VALUES (3, 'PESO', '9990,000', 2)"));
        // Customer 51 (layout 1, not even asking for the file), 52 (layout 2), 53 (layout 3,
        // no billing address), 54 (layout 3, two addresses).
        const int layouts[] = {1, 2, 3, 3};
        for (int i = 0; i < 4; ++i) {
            const int c = 51 + i;
            Executa(QStringLiteral("INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME) VALUES (%1, 'CLIENTE %1')").arg(c));
            Executa(QStringLiteral("INSERT INTO NORVA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, ENVIAR_ARQUIVO_EXPEDICAO_EMAIL, ID_LAYOUT_ARQUIVO_EXP_REC)"
                                   " VALUES (%1, %1, %2, %3)")
                        .arg(c)
                        .arg(c == 51 ? 0 : 1)
                        .arg(layouts[i]));
            Executa(QStringLiteral("INSERT INTO NORVA_VEN.V_DADOS_LAYOUT_ARQUIVO_EXP_REC (ID_NOTA_FISCAL, PRODUTO, PESO) VALUES (%1, 'ALCATRA', 12.5)")
                        .arg(600 + c));
        }
        Executa(QStringLiteral("INSERT INTO NORVA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, EMAIL, TIPO_MAIL) VALUES (91, 54, 'fat@c54.com', 'FA')"));
        Executa(QStringLiteral("INSERT INTO NORVA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, EMAIL, TIPO_MAIL) VALUES (92, 54, 'fin@c54.com', 'FA')"));
        Executa(QStringLiteral("INSERT INTO NORVA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, EMAIL, TIPO_MAIL) VALUES (93, 53, 'nfe@c53.com', 'NF')"));
        Executa(QStringLiteral("DELETE FROM NORVA.PROCESSO_NOTIFICACAO WHERE ID_PROCESSO_NOTIFICACAO = 7"));
        Executa(QStringLiteral("INSERT INTO NORVA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO, REMETENTE_DEFAULT) VALUES (7, 'EXPEDICAO',"
                               " 'expedicao@frigorifico.com')"));
        Executa(QStringLiteral("INSERT INTO NORVA.AUTO_TEXTO (ID_AUTO_TEXTO, ASSUNTO, MENSAGEM, ID_PROCESSO_NOTIFICACAO) VALUES (77,"
                               " 'Expedição do pedido <NUMERO_PEDIDO>', 'Arquivo do pedido <numero_pedido>.', 7)"));
    }
    // The four invoices in customer order.
    static std::unique_ptr<TQuery> Selecao()
    {
        return Consulta(QStringLiteral("SELECT E.ID_ENTIDADE + 600 ID_NOTA_FISCAL, E.ID_ENTIDADE + 4000 NUMERO_DOCUMENTO, 1 CODIGO_EMPRESA,"
                                       " E.ID_ENTIDADE ID_ENTIDADE_DEST, E.NOME NOME_DEST, E.ID_ENTIDADE + 8000 SEQUENCIAL_PEDIDO"
                                       " FROM NORVA_VEN.ENTIDADE E WHERE E.ID_ENTIDADE BETWEEN 51 AND 54 ORDER BY E.ID_ENTIDADE"));
    }
    // The red lines of the log, in order.
    static QStringList Vermelhas(TF_eDoc_Nativo& f)
    {
        QStringList l;
        const QStringList linhas = Log(f).split(QStringLiteral("\r\n"));
        for (const QString& linha : linhas)
            if (linha.startsWith(QStringLiteral("Arquivo")) || linha.startsWith(QStringLiteral("Este")) || linha.startsWith(QStringLiteral("Não"))
                || linha.startsWith(QStringLiteral("ocorreu")))
                l << linha;
        return l;
    }
};

TEST_F(ExpedicaoNativoEmbutido, EachRefusalIsOneRedLineAndTheNextInvoiceFollows)
{
    Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET ID_AUTO_TEXTO_EXPED_FAT_EMAIL = 77 WHERE CODIGO_EMPRESA = 1"));
    DialogScript dialogs;
    ModalScript modal;
    TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
    auto selecao = Selecao();
    f.enviarArquivosExpedicao(selecao.get());
    EXPECT_EQ(Vermelhas(f),
              (QStringList{QStringLiteral("Arquivo Expedição não enviado porque o Layout 1 parametrizado nas Preferências do Cliente 51 não está Ativo."),
                           QStringLiteral("Arquivo Expedição não enviado porque o Layout 2 parametrizado nas Preferências do Cliente 52 não é do tipo Expedição."),
                           QStringLiteral("Este cliente não possui email parametrizado no cadastro de entidade, para o recebimento do documento 4053!")}))
        << Log(f).toStdString();
    for (const QString& linha : Vermelhas(f)) EXPECT_EQ(Cor(f, linha), clRed) << linha.toStdString();
    // The last invoice got its file, once per billing address, its own order in the subject.
    auto q = Consulta(QStringLiteral("SELECT N.DESTINATARIO, N.ASSUNTO, N.CHAVE, A.NOME_ARQUIVO, A.ANEXO FROM NORVA.NOTIFICACAO N, NORVA.NOTIFICACAO_ANEXO A"
                                     " WHERE A.ID_NOTIFICACAO = N.ID_NOTIFICACAO ORDER BY N.ID_NOTIFICACAO"));
    QStringList linhas;
    for (q->First(); !q->Eof(); q->Next())
        linhas << QStringList{q->Fields[0].AsString(), q->Fields[1].AsString(), q->Fields[2].AsString(), q->Fields[3].AsString(),
                              QString::fromLatin1(q->Fields[4].AsBytes())}
                      .join(QLatin1Char('|'));
    EXPECT_EQ(linhas.join(QStringLiteral("##")).toStdString(), (QStringList{QStringLiteral("fat@c54.com|Expedição do pedido 8054|654|EXPEDICAO_NF4054.txt|ALCATRA;12,500\r\n"),
                                   QStringLiteral("fin@c54.com|Expedição do pedido 8054|654|EXPEDICAO_NF4054.txt|ALCATRA;12,500\r\n")})
                                                                 .join(QStringLiteral("##"))
                                                                 .toStdString());
    EXPECT_TRUE(Log(f).contains(QStringLiteral("Configurando Layout Da Expedição para envio de email...")));
    EXPECT_TRUE(Log(f).trimmed().endsWith(QStringLiteral("Envio de email com o Layout da Expedição finalizado."))) << Log(f).toStdString();
    EXPECT_FALSE(QFileInfo::exists(f.GetNomeDiretorioTemp() + QStringLiteral("EXPEDICAO_NF4054.txt")));
}

TEST_F(ExpedicaoNativoEmbutido, WithoutTheAutoTextEachAddressIsToldAndNothingIsQueued)
{
    DialogScript dialogs;
    ModalScript modal;
    TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
    auto selecao = Selecao();
    f.enviarArquivosExpedicao(selecao.get());
    const QString falta = QStringLiteral("Não foi possível enviar o arquivo da Expedição por E-mail, porque o Auto Texto não foi configurado! Por favor, "
                                         "verifique os Parâmetros Comerciais, aba Faturamento / Arquivo Expedição!");
    EXPECT_EQ(Vermelhas(f).count(falta), 2) << Log(f).toStdString();
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA.NOTIFICACAO")), QStringLiteral("0"));
    EXPECT_FALSE(Log(f).contains(QStringLiteral("finalizado.")));
}

// A layout of a type no writer knows writes no file: each address is still tried, and
// each says in red that its notification could not be made; nothing is queued.
TEST_F(ExpedicaoNativoEmbutido, AnUnwrittenFileIsToldOncePerAddress)
{
    Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET ID_AUTO_TEXTO_EXPED_FAT_EMAIL = 77 WHERE CODIGO_EMPRESA = 1"));
    Executa(QStringLiteral("UPDATE NORVA_VEN.LAYOUT_ARQUIVO_EXP_REC SET FORMATO = 'Z' WHERE ID_LAYOUT_ARQUIVO_EXP_REC = 3"));
    DialogScript dialogs;
    ModalScript modal;
    TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
    auto selecao = Selecao();
    f.enviarArquivosExpedicao(selecao.get());
    int falhas = 0;
    for (const QString& linha : Vermelhas(f))
        if (linha.startsWith(QStringLiteral("ocorreu um erro e não foi possível gerar na Notificação o Layout da Expedição"))) {
            ++falhas;
            EXPECT_EQ(Cor(f, linha), clRed);
        }
    EXPECT_EQ(falhas, 2) << Log(f).toStdString();
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA.NOTIFICACAO")), QStringLiteral("0"));
}

// A failing attachment is rolled back alone: each address's notification stays queued,
// and each failure is its red line.
TEST_F(ExpedicaoNativoEmbutido, AFailedAttachmentKeepsTheNotification)
{
    Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET ID_AUTO_TEXTO_EXPED_FAT_EMAIL = 77 WHERE CODIGO_EMPRESA = 1"));
    Executa(QStringLiteral("DROP TABLE NORVA.NOTIFICACAO_ANEXO"));
    DialogScript dialogs;
    ModalScript modal;
    TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
    auto selecao = Selecao();
    f.enviarArquivosExpedicao(selecao.get());
    int falhas = 0;
    for (const QString& linha : Vermelhas(f))
        if (linha.startsWith(QStringLiteral("ocorreu um erro e não foi possível gerar na Notificação o Layout da Expedição Verifique: "))) ++falhas;
    EXPECT_EQ(falhas, 2) << Log(f).toStdString();
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA.NOTIFICACAO WHERE CHAVE = '654'")), QStringLiteral("2"));
}

// Once the invoice's data is read, any failure is the layout line naming the current
// column: here the last invoice's file cannot be written, and the column is the last one
// the writers went through (the previous invoice's last).
TEST_F(ExpedicaoNativoEmbutido, AFailureAfterTheDataIsReadNamesTheCurrentColumn)
{
    Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET ID_AUTO_TEXTO_EXPED_FAT_EMAIL = 77 WHERE CODIGO_EMPRESA = 1"));
    DialogScript dialogs;
    ModalScript modal;
    TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
    const QString bloqueio = QDir(f.GetNomeDiretorioTemp()).filePath(QStringLiteral("EXPEDICAO_NF4054.txt"));
    ASSERT_TRUE(QDir().mkpath(bloqueio));
    auto selecao = Selecao();
    f.enviarArquivosExpedicao(selecao.get());
    QDir(bloqueio).removeRecursively();
    const QString inicio = QStringLiteral("Este cliente está configurado para enviar arquivo da Expedição por e-mail e o Layout configurado possui o campo "
                                          "2 - Peso com problema de formato. Por favor, verifique o Cadastro de Layout de Arquivo Expedição/Recepção! "
                                          "Não foi possível gravar o arquivo");
    QString linha;
    for (const QString& l : Vermelhas(f))
        if (l.startsWith(QStringLiteral("Este cliente está"))) linha = l;
    EXPECT_TRUE(linha.startsWith(inicio)) << Log(f).toStdString();
    EXPECT_EQ(Cor(f, inicio), clRed);
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA.NOTIFICACAO")), QStringLiteral("0"));
    EXPECT_FALSE(Log(f).contains(QStringLiteral("finalizado.")));
}

// Reading the invoice's expedition data is not part of the file: its failure leaves the
// run to the caller, with no layout line.
TEST_F(ExpedicaoNativoEmbutido, AFailureReadingTheDataGoesToTheCaller)
{
    Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET ID_AUTO_TEXTO_EXPED_FAT_EMAIL = 77 WHERE CODIGO_EMPRESA = 1"));
    Executa(QStringLiteral("DROP TABLE NORVA_VEN.V_DADOS_LAYOUT_ARQUIVO_EXP_REC"));
    DialogScript dialogs;
    ModalScript modal;
    TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
    auto selecao = Selecao();
    EXPECT_THROW(f.enviarArquivosExpedicao(selecao.get()), std::exception);
    EXPECT_FALSE(Log(f).contains(QStringLiteral("Este cliente está configurado"))) << Log(f).toStdString();
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA.NOTIFICACAO")), QStringLiteral("0"));
}

// Every statement the screen's follow-ups run, prepared on the stand-in.
TEST_F(IntegracoesNativoEmbutido, TheFollowUpsStatementsPrepareOnTheStandIn)
{
    DialogScript dialogs;
    ModalScript modal;
    TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
    for (TQuery* q : {f.Q_PreferenciasExpedicao, f.Q_VerificaLayoutExp, f.Q_LayoutArquivoCampos, f.Q_email, f.Q_ParametrosVendas}) {
        SCOPED_TRACE(q->Name().toStdString());
        EXPECT_TRUE(conn_->Check(q->SQL.Text()).isEmpty()) << conn_->Check(q->SQL.Text()).join('\n').toStdString();
    }
}

}  // namespace
