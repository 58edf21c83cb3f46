// The output of invoices on the native screen, on the scripted database and components:
// the e-mail of an authorised NF-e, the printing outcome and the merged PDF, the XML
// export and the received-document export.
#include "EnvioNativoTeste.h"
#include "platform/core/Exceptions.h"
#include "platform/os/Printers.h"
#include "platform/os/Shell.h"
#include "support/ShellGravado.h"
#include <QtCore/QDir>
#include <QtCore/QFile>

namespace {

// A one-page PDF in plain text, with the cross-reference offsets it needs.
QString PdfUmaPaginaNativo()
{
    const QStringList objetos = {QStringLiteral("<< /Type /Catalog /Pages 2 0 R >>"),
                                 QStringLiteral("<< /Type /Pages /Kids [3 0 R] /Count 1 >>"),
                                 QStringLiteral("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Contents 4 0 R >>"),
                                 QStringLiteral("<< /Length 0 >>\nstream\n\nendstream")};
    QString pdf = QStringLiteral("%PDF-1.4\n");
    QList<int> posicoes;
    for (int i = 0; i < objetos.size(); ++i) {
        posicoes << int(pdf.size());
        pdf += QStringLiteral("%1 0 obj\n%2\nendobj\n").arg(i + 1).arg(objetos[i]);
    }
    const int xref = int(pdf.size());
    pdf += QStringLiteral("xref\n0 %1\n0000000000 65535 f \n").arg(objetos.size() + 1);
    for (int p : posicoes) pdf += QStringLiteral("%1 00000 n \n").arg(p, 10, 10, QLatin1Char('0'));
    pdf += QStringLiteral("trailer\n<< /Size %1 /Root 1 0 R >>\nstartxref\n%2\n%%EOF\n").arg(objetos.size() + 1).arg(xref);
    return pdf;
}

struct TNotaSaidaNativo {
    double id;
    double numero;
    const char* situacao;
    int forma;
};

class SaidaNativo : public EnvioNativoTeste {
protected:
    void SetUp() override
    {
        EnvioNativoTeste::SetUp();
        if (HasFatalFailure()) return;
        SetShellRunner(shell_);
        db_->OnDataSet(QStringLiteral("Q_NFeSelecionada")).Do([this](const ExecutedStatement&) {
            ScriptRows linhas;
            for (const TNotaSaidaNativo& n : notas_)
                linhas.push_back({n.id, 1.0, 1.0, n.numero, n.situacao, kChaveEnvioNativo.left(40) + QString::number(int(n.numero)), n.forma,
                                  QStringLiteral("<nfeProc>%1</nfeProc>").arg(n.numero), 55.0, "CLIENTE UM", pdf_, tarja_});
            return ScriptAnswer::MakeRows({Col("id_nota_fiscal", ftFloat), Col("CODIGO_EMPRESA", ftFloat), Col("serie", ftFloat),
                                           Col("numero_documento", ftFloat), Col("situacao", ftString, 1), Col("chave_acesso", ftString, 44),
                                           Col("forma_emissao", ftInteger), Col("arquivo_nfe", ftMemo), Col("id_entidade_dest", ftFloat),
                                           Col("nome_dest", ftString, 60), Col("imprime_documento_pdf", ftInteger),
                                           Col("NFE_TARJA_CANCELADA", ftInteger)},
                                          linhas);
        });
    }
    void TearDown() override
    {
        SetShellRunner(nullptr);
        EnvioNativoTeste::TearDown();
    }
    std::vector<const TChamadaEdoc*> Chamadas(const QString& metodo) const
    {
        std::vector<const TChamadaEdoc*> r;
        for (const TChamadaEdoc& c : sefaz_.Chamadas())
            if (c.Metodo == metodo) r.push_back(&c);
        return r;
    }
    static QString Arg(const TChamadaEdoc* c, const QString& nome)
    {
        for (const auto& [n, v] : c->Argumentos)
            if (n == nome) return v;
        return {};
    }

    std::shared_ptr<ShellGravado> shell_ = std::make_shared<ShellGravado>();
    std::vector<TNotaSaidaNativo> notas_{{7001.0, 1501.0, "A", 1}};
    int pdf_ = 0;
    int tarja_ = 0;
};

const std::vector<Col> kColunasEmailNativo = {Col("ID_ENTIDADE", ftFloat),      Col("EMAIL", ftString, 100),
                                              Col("TIPO_MAIL", ftString, 2),     Col("SERVIDOR_SMTP", ftString, 100),
                                              Col("EMAIL_REMETENTE", ftString, 100), Col("PORTA_SMTP", ftInteger),
                                              Col("USUARIO_AUT_SMTP", ftString, 100), Col("SENHA_EMAIL", ftString, 100)};

} // namespace

// A recipient with no billing address: the red line with its two blanks, and no mail.
// With two addresses: two mails, each with the DANFE and the XML, the company's SMTP
// settings, and the password only in the component (masked in the record, never logged).
TEST_F(SaidaNativo, TheEmailGoesToEveryBillingAddressOrSaysThereIsNone)
{
    db_->OnDataSet(QStringLiteral("Q_email")).ReturnsNothing(kColunasEmailNativo);
    {
        auto f = TelaEnvio();
        f->enviarEmailNFe(kChaveEnvioNativo, 7001.0, 55.0, QStringLiteral("1501"), QStringLiteral("CLIENTE UM"), 1.0,
                          QStringLiteral("<nfeProc/>"), true);
        EXPECT_EQ(CorDaLinhaNativo(*f, QStringLiteral("Não  existe email cadastrado para destinatário: CLIENTE UM, nota :1501")), clRed)
            << Log(*f).toStdString();
        EXPECT_TRUE(Chamadas(QStringLiteral("EnviarNotaDestinatarioAnexos")).empty());
    }
    sefaz_.LimpaChamadas();
    db_->OnDataSet(QStringLiteral("Q_email"))
        .Returns(kColunasEmailNativo, {{55.0, "compras@cliente.com.br", "FA", "smtp.frigo.com.br", "nfe@frigo.com.br", 587, "nfe", "Smtp#Secreta"},
                                       {55.0, "fiscal@cliente.com.br", "FA", "smtp.frigo.com.br", "nfe@frigo.com.br", 587, "nfe", "Smtp#Secreta"}});
    auto f = TelaEnvio();
    f->enviarEmailNFe(kChaveEnvioNativo, 7001.0, 55.0, QStringLiteral("1501"), QStringLiteral("CLIENTE UM"), 1.0, QStringLiteral("<nfeProc/>"),
                      true);
    const auto envios = Chamadas(QStringLiteral("EnviarNotaDestinatarioAnexos"));
    ASSERT_EQ(envios.size(), 2u) << Log(*f).toStdString();
    EXPECT_EQ(Arg(envios[0], QStringLiteral("EmailSettings.EmailDestinatario")), QStringLiteral("compras@cliente.com.br"));
    EXPECT_EQ(Arg(envios[1], QStringLiteral("EmailSettings.EmailDestinatario")), QStringLiteral("fiscal@cliente.com.br"));
    EXPECT_EQ(Arg(envios[0], QStringLiteral("EmailSettings.Porta")), QStringLiteral("587"));
    EXPECT_EQ(Arg(envios[0], QStringLiteral("EmailSettings.Assunto")), QStringLiteral("NOTA FISCAL ELETRÔNICA : 1501"));
    EXPECT_EQ(Arg(envios[0], QStringLiteral("EmailSettings.Senha")), TEdocFake::Mascara());
    EXPECT_TRUE(Arg(envios[0], QStringLiteral("aArquivoPDF")).endsWith(kChaveEnvioNativo + QStringLiteral(".pdf")));
    QFile xml(Arg(envios[0], QStringLiteral("aArquivoXML")));
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    EXPECT_EQ(xml.readAll(), QByteArray("<nfeProc/>"));
    const auto danfe = Chamadas(QStringLiteral("ExportarDanfe"));
    ASSERT_EQ(danfe.size(), 1u);
    EXPECT_EQ(Arg(danfe[0], QStringLiteral("aNumLote")), QStringLiteral("1"));
    EXPECT_EQ(Arg(danfe[0], QStringLiteral("aFormato")), QStringLiteral("1"));
    EXPECT_EQ(Log(*f).count(QStringLiteral("! Nota: 1501 ! Destinatário :CLIENTE UM")), 2);
    EXPECT_FALSE(Log(*f).contains(QStringLiteral("Smtp#Secreta")));
}

// After an authorisation the run writes nothing to the log and mails only authorised rows.
TEST_F(SaidaNativo, AfterAnAuthorisationOnlyAuthorisedInvoicesAreMailedSilently)
{
    notas_ = {{7001.0, 1501.0, "A", 1}, {7002.0, 1502.0, "P", 1}};
    db_->OnDataSet(QStringLiteral("Q_email")).Returns(kColunasEmailNativo, {{55.0, "compras@cliente.com.br", "FA", "smtp", "nfe@frigo", 25, "", ""}});
    auto f = TelaEnvio();
    TQuery* selecao = Selecao(*f);
    f->verificaSelecaoReenviarEmail(selecao, true);
    f->gerenciaReenvioemails(selecao, true);
    EXPECT_EQ(Chamadas(QStringLiteral("EnviarNotaDestinatarioAnexos")).size(), 1u);
    EXPECT_TRUE(Log(*f).isEmpty()) << Log(*f).toStdString();
    // A manual resend refuses the pending one by its number; a cancelled one may be resent.
    dialogs_.Expect(QStringLiteral("Para a(s) nota(s) 1502 selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail "
                                   "de notas fiscais Autorizadas ou Canceladas! "));
    EXPECT_THROW(f->verificaSelecaoReenviarEmail(selecao, false), EAbort);
    notas_ = {{7001.0, 1501.0, "C", 1}};
    EXPECT_NO_THROW(f->verificaSelecaoReenviarEmail(Selecao(*f), false));
    dialogs_.VerifyAllUsed();
}

// One authorised and one pending normal-mode invoice: the first is printed, and the
// outcome names the second; an invoice of a contingency mode prints although pending.
TEST_F(SaidaNativo, PrintingPrintsThePrintableAndNamesTheRest)
{
    notas_ = {{7001.0, 1501.0, "A", 1}, {7002.0, 1502.0, "P", 1}, {7003.0, 1503.0, "P", 5}};
    dialogs_.Expect(QStringLiteral("Os Documentos 1502 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!\r"
                                   "OS outros Documentos Selecionados foram impressos!"));
    auto f = TelaEnvio();
    f->FNomeImpressora = QStringLiteral("Faturamento");
    f->btnImprimeClick(f->btnImprime);
    dialogs_.VerifyAllUsed();
    const auto impressas = Chamadas(QStringLiteral("ImprimirDanfe"));
    ASSERT_EQ(impressas.size(), 2u);
    EXPECT_EQ(Arg(impressas[0], QStringLiteral("aLoteNotas")), QStringLiteral("<nfeProc>1501</nfeProc>"));
    EXPECT_EQ(Arg(impressas[1], QStringLiteral("aLoteNotas")), QStringLiteral("<nfeProc>1503</nfeProc>"));
    EXPECT_EQ(Arg(impressas[0], QStringLiteral("aImpressora")), QStringLiteral("Faturamento"));
    EXPECT_TRUE(f->btnImprime->Enabled());
}

// With the company's PDF printing, three authorised invoices become three DANFE PDFs in
// selection order, merged into one file named after the time and printed once.
TEST_F(SaidaNativo, PdfPrintingMergesTheDanfesInSelectionOrderAndPrintsOnce)
{
    // The merged file goes to the default printer through the printer service.
    ScopedPrinterService impressoras;
    impressoras->Installed = {QStringLiteral("Laser")};
    impressoras->Default = QStringLiteral("Laser");
    pdf_ = 1;
    sefaz_.Responde(QStringLiteral("ExportarDanfe"), PdfUmaPaginaNativo());
    notas_ = {{7003.0, 1503.0, "A", 1}, {7001.0, 1501.0, "A", 1}, {7002.0, 1502.0, "A", 1}};
    dialogs_.Expect(QStringLiteral("Documentos impressos na impressora padrão!"));
    auto f = TelaEnvio();
    f->btnImprimeClick(f->btnImprime);
    EXPECT_TRUE(Log(*f).isEmpty()) << Log(*f).toStdString();
    dialogs_.VerifyAllUsed();
    const auto pdfs = Chamadas(QStringLiteral("ExportarDanfe"));
    ASSERT_EQ(pdfs.size(), 3u);
    QStringList ordem;
    for (const TChamadaEdoc* c : pdfs) ordem << QFileInfo(Arg(c, QStringLiteral("aExportarParaArquivo"))).completeBaseName().right(4);
    EXPECT_EQ(ordem, QStringList({"1503", "1501", "1502"}));
    EXPECT_TRUE(Chamadas(QStringLiteral("ImprimirDanfe")).empty());
    EXPECT_TRUE(shell_->Comandos.empty()) << shell_->Linhas().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(impressoras->Jobs.size(), 1u);
    EXPECT_EQ(impressoras->Jobs[0].Job.Printer, QStringLiteral("Laser"));
    EXPECT_TRUE(QFileInfo(impressoras->Jobs[0].Job.FilePath).fileName().contains(QStringLiteral("Danfe171220261200")))
        << impressoras->Jobs[0].Job.FilePath.toStdString();
    // The merged file holds the three pages.
    const QByteArray& bytes = impressoras->Jobs[0].Bytes;
    EXPECT_EQ(bytes.count("/Type /Page") - bytes.count("/Type /Pages"), 3) << bytes.left(400).toStdString();
}

// Nothing printable: only the refusal; the export writes each authorised invoice's XML
// once, named after its key.
TEST_F(SaidaNativo, NothingPrintableOnlyWarnsAndTheExportWritesEachXmlOnce)
{
    notas_ = {{7002.0, 1502.0, "D", 1}};
    dialogs_.Expect(QStringLiteral("Os Documentos 1502 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!"));
    auto f = TelaEnvio();
    f->btnImprimeClick(f->btnImprime);
    dialogs_.VerifyAllUsed();
    EXPECT_TRUE(Chamadas(QStringLiteral("ImprimirDanfe")).empty());

    notas_ = {{7001.0, 1501.0, "A", 1}, {7003.0, 1503.0, "C", 1}};
    QTemporaryDir destino;
    ASSERT_TRUE(destino.isValid());
    TQuery* selecao = Selecao(*f);
    f->verificaSelecaoExportaXml(selecao);
    f->gerenciaExportacao(selecao, destino.path());
    QStringList arquivos = QDir(destino.path()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(arquivos, QStringList({kChaveEnvioNativo.left(40) + QStringLiteral("1501.xml"), kChaveEnvioNativo.left(40) + QStringLiteral("1503.xml")}));
    QFile xml(destino.filePath(arquivos.value(1)));
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    EXPECT_EQ(xml.readAll(), QByteArray("<nfeProc>1503</nfeProc>"));
}

// An export names the file after the row's key, or the NFS-e's number: a key that is not
// 44 digits (a "../" one) or a number that is not digits is refused with the export's
// message and nothing is written, in the folder or out of it.
TEST_F(SaidaNativo, AKeyOrNumberThatIsNotDigitsWritesNothing)
{
    auto f = TelaEnvio();
    QTemporaryDir raiz;
    ASSERT_TRUE(raiz.isValid());
    ASSERT_TRUE(QDir(raiz.path()).mkpath(QStringLiteral("destino")));
    const QString destino = raiz.filePath(QStringLiteral("destino"));
    for (const QString& chave : {QStringLiteral("../") + kChaveEnvioNativo.left(41), QStringLiteral("../fora"), kChaveEnvioNativo.left(43),
                                 kChaveEnvioNativo + QStringLiteral("/x")}) {
        SCOPED_TRACE(chave.toStdString());
        dialogs_.Allow(QStringLiteral("Problemas ao exportar XML!\rChave de acesso inválida: ") + chave);
        EXPECT_THROW(f->exportarXmlCTe(chave, destino, QStringLiteral("<cteProc/>")), Exception);
        EXPECT_THROW(f->exportarXmlMDFe(chave, destino, QStringLiteral("<mdfeProc/>")), Exception);
        EXPECT_THROW(f->exportarXML(chave, destino, 7001.0), Exception);
    }
    EXPECT_THROW(TF_eDoc_Nativo::arquivoXmlDoNumero(destino, QStringLiteral("../12")), Exception);
    EXPECT_THROW(TF_eDoc_Nativo::arquivoXmlDoNumero(destino, QString()), Exception);
    EXPECT_EQ(TF_eDoc_Nativo::arquivoXmlDoNumero(destino, QStringLiteral("1502")), QDir(destino).filePath(QStringLiteral("1502.xml")));
    EXPECT_TRUE(QDir(destino).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_EQ(QDir(raiz.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("destino")});
    // A key of 44 digits is written under its name.
    f->exportarXmlCTe(kChaveEnvioNativo, destino, QStringLiteral("<cteProc/>"));
    EXPECT_TRUE(QFile::exists(QDir(destino).filePath(kChaveEnvioNativo + QStringLiteral(".xml"))));
}

// A received document with no stored XML: only the red line, no save dialog.
TEST_F(SaidaNativo, ExportingAReceivedDocumentWithoutXmlOnlySaysSo)
{
    db_->OnDataSet(QStringLiteral("Q_XmlDFe")).ReturnsNothing({Col("CHAVE", ftString, 44), Col("ARQUIVO_ZIP_NOME", ftString, 100), Col("ARQUIVO_XML", ftMemo)});
    db_->OnDataSet(QStringLiteral("Q_NotasDestinadas"))
        .Returns({Col("especie", ftString, 5), Col("nota_entrada", ftFloat), Col("chave_acesso_nfe", ftString, 44), Col("Importada", ftInteger)},
                 {{"NFE", 880.0, kChaveEnvioNativo, 1}});
    auto f = TelaEnvio();
    f->Q_NotasDestinadas->ParamByName(QStringLiteral("id_nota_fiscal")).AsFloat(880.0);
    f->Q_NotasDestinadas->Open();
    f->vTipo = QStringLiteral("Exportar");
    f->processarDocumentoDFe();
    EXPECT_EQ(CorDaLinhaNativo(*f, QStringLiteral("Documento eletrônico ainda não disponibilizado pela Sefaz...")), clRed);
    EXPECT_EQ(f->RichProgresso->Lines().Count(), 1) << Log(*f).toStdString();
}
