// The fetch form of the supplier-XML import: the manager's settings and address, its error
// replies, the layout version, the refusals after the document is read, and the main road:
// the browser's "Importa XML", an NF-e 4.00 fetched by key from a manager on this machine,
// a category, "&Importar", and the new invoice with its three items and title listed in the
// browser.
#include "tests/purchases/import/ImportacaoXmlDemo.h"
#include "purchases/import/U_Dados_XML_Novo.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Editors.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/ShellGravado.h"
#include "tests/support/DocumentosRecebidosTeste.h"
#include "tests/support/RetratoBanco.h"
#include "shell/routines/U_NORVA_Arquivos.h"
#include <QtCore/QDir>

TEST(DadosXmlRegras, EnderecoDoGerenciador)
{
    EXPECT_EQ(TF_Dados_XML_Novo::MontaServerURL(QStringLiteral("edoc.frigovale.com.br"), QStringLiteral("8443")),
              QStringLiteral("https://edoc.frigovale.com.br:8443"));
    EXPECT_EQ(TF_Dados_XML_Novo::MontaServerURL(QStringLiteral(" https://edoc.frigovale.com.br "), QStringLiteral("443")),
              QStringLiteral("https://edoc.frigovale.com.br:443"));
    EXPECT_EQ(TF_Dados_XML_Novo::MontaServerURL(QStringLiteral("http://127.0.0.1"), QStringLiteral("8080")), QStringLiteral("http://127.0.0.1:8080"));
    EXPECT_EQ(TF_Dados_XML_Novo::MontaServerURL(QStringLiteral("http://localhost"), QStringLiteral("8080")), QStringLiteral("http://localhost:8080"));
    EXPECT_THROW(TF_Dados_XML_Novo::MontaServerURL(QStringLiteral("http://edoc.frigovale.com.br"), QStringLiteral("80")), Exception)
        << "the login never travels in plain text to another machine";
}

TEST(DadosXmlRegras, TextoSemAcentosNemSimbolos)
{
    EXPECT_EQ(TF_Dados_XML_Novo::retiraCaracteres(QStringLiteral("  Ação & Cia nº 5 – 100% ")), QStringLiteral("Acao e Cia n 5 – 100e"));
    EXPECT_EQ(TF_Dados_XML_Novo::retiraCaracteres(QStringLiteral("ï»¿<nfeProc>")), QStringLiteral("<nfeProc>"));
}

class DadosXmlEmbutido : public ImportacaoXmlDemo {
protected:
    HttpTestServer manager;
    QString xml = XmlImportacao();
    // The manager's copy as the supplier sent it: `xml` signed by its issuer unless a case
    // of the check sends its own bytes.
    bool assinaComoOEmitente = true;

    void SetUp() override
    {
        ImportacaoXmlDemo::SetUp();
        ASSERT_TRUE(manager.Listen());
        manager.Handler = [this](const HttpTestRequest&) {
            HttpTestResponse r;
            r.body = (assinaComoOEmitente ? AssinadoPeloEmitente(xml) : xml).toUtf8();
            return r;
        };
        Configura();
        f->Show();
    }
    void Configura()
    {
        Manager(QString::number(manager.Port()));
    }
    // The browser's command, the form left open for the steps of the test.
    TF_Dados_XML_Novo& AbreBusca()
    {
        modal.On(QStringLiteral("TF_Dados_XML_Novo"), [](TForm&) { return mrCancel; });
        f->btnImportaXML->Click();
        return *F_Dados_XML_Novo;
    }
};

TEST_F(DadosXmlEmbutido, ConfiguracaoQueFaltaENomeada)
{
    const std::pair<const char*, const char*> casos[] = {
        {"XML_HOST", "Atenção! Host não configurado!"},   {"XML_PORTA", "Atenção! Porta não configurada!"},
        {"XML_GRUPO", "Atenção! Grupo não configurado!"}, {"XML_USUARIO", "Atenção! Usuario não configurado!"},
        {"XML_SENHA", "Atenção! Senha não configurada!"}, {"EDOC_DELIMITADOR", "Atenção! Delimitador não configurado!"}};
    for (const auto& [coluna, mensagem] : casos) {
        Configura();
        demo.Executa(QStringLiteral("UPDATE NORVA_NFE.PARAMETROS SET ") + QString::fromLatin1(coluna) + QStringLiteral(" = NULL WHERE CODIGO_EMPRESA = 1"));
        try {
            F_Dados_XML_Novo->ImportaXML(nullptr, Variant(1.0));
            ADD_FAILURE() << coluna;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message().toStdString(), mensagem);
        }
    }
    EXPECT_TRUE(modal.Shown().isEmpty()) << "the form is not shown without its settings";
}

TEST_F(DadosXmlEmbutido, RespostaDeErroDoGerenciador)
{
    auto& d = AbreBusca();
    struct Caso {
        QString texto;
        const char* falha;  // nullptr: no failure
    };
    const Caso casos[] = {
        {QStringLiteral("EXCEPTION|EspdManNFeException|Servidor ocupado"), "Servidor ocupado"},
        {QStringLiteral("erro sem delimitador: exception"), "erro sem delimitador: exception"},
        // A document whose description holds the word is refused the same way.
        {QStringLiteral("<nfeProc><xProd>EXCEPTION FILTER 10 PCS</xProd></nfeProc>"), "<nfeProc><xProd>EXCEPTION FILTER 10 PCS</xProd></nfeProc>"},
        {QStringLiteral("<nfeProc><xProd>Filtro exception</xProd></nfeProc>"), "<nfeProc><xProd>Filtro exception</xProd></nfeProc>"},
        {QStringLiteral("tudo certo"), nullptr},
    };
    for (const Caso& c : casos) {
        try {
            d.verificaErroRetorno(c.texto);
            EXPECT_EQ(c.falha, nullptr) << c.texto.toStdString();
        } catch (const Exception& e) {
            ASSERT_NE(c.falha, nullptr) << c.texto.toStdString();
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.falha));
        }
    }
    dialogs.ExpectContaining(QStringLiteral("Nota Fiscal não encontrada! \r\nPor favor, verifique estes passos:"));
    EXPECT_THROW(d.verificaErroRetorno(QStringLiteral("EXCEPTION|EspdManNFeHandleNotFoundException|x")), Exception);
}

TEST_F(DadosXmlEmbutido, VersaoDoLeiaute)
{
    auto& d = AbreBusca();
    const std::pair<const char*, const char*> casos[] = {{"<nfeProc versao=\"4.00\">", "4.00"},
                                                         {"<nfeProc versao=\"3.10\"><NFe versao=\"4.00\">", "4.00"},
                                                         {"<nfeProc versao=\"4.00\"><x versao=\"2.00\">", "2.00"},
                                                         {"<nfeProc versao=\"3.10\">", "3.10"},
                                                         {"<nfeProc>", ""}};
    for (const auto& [texto, versao] : casos)
        EXPECT_EQ(d.retornaVersao({QString::fromLatin1(texto)}, QString()), QString::fromLatin1(versao)) << texto;
}

// A CT-e's version is its document element's: an empty or blank text has none, and the fetch
// form says so instead of falling over.
TEST_F(DadosXmlEmbutido, VersaoDeUmCTeSemElementoNaoDerrubaABusca)
{
    auto& d = AbreBusca();
    d.RGPTIPO->ItemIndex(1);
    for (const char* texto : {"", " \r\n\t "}) {
        try {
            EXPECT_EQ(d.retornaVersao({QString::fromLatin1(texto)}, QString()), QString()) << texto;
        } catch (const Exception& e) {
            EXPECT_FALSE(e.Message().isEmpty()) << texto;
        }
    }
    EXPECT_EQ(d.retornaVersao({QStringLiteral("<cteProc versao=\"4.00\"/>")}, QString()), QStringLiteral("4.00"));
}

TEST_F(DadosXmlEmbutido, RecusasDaBusca)
{
    auto& d = AbreBusca();
    // A refusal of the NF-e step is told in its own box, then the step's box tells its silent
    // stop, which goes on to the caller. The checks after the step (the supplier, the
    // recipient, a key already entered) are told in their own box alone: nothing follows it.
    const auto recusa = [&](const QString& texto, bool contendo = false, bool naEtapa = false) {
        if (contendo)
            dialogs.ExpectContaining(texto);
        else
            dialogs.Expect(texto);
        if (naEtapa) dialogs.Expect(QStringLiteral("Operation aborted"));
        EXPECT_THROW(d.B_ImportaClick(d.B_Importa), EAbort) << texto.toStdString();
        dialogs.VerifyAllUsed();
    };
    // Nothing typed, from the button and from the context menu.
    dialogs.Expect(QStringLiteral("É necessário informar uma chave de acesso! Por favor Verifique!"));
    d.B_Importa->Click();
    dialogs.Expect(QStringLiteral("É necessário informar uma chave de acesso! Por favor Verifique!"));
    d.Importar1->Click();
    // A version the company does not import.
    xml.replace(QStringLiteral("versao=\"4.00\""), QStringLiteral("versao=\"5.00\""));
    d.edt_ChaveAcesso->Caption(kChaveImportacao);
    recusa(QStringLiteral("Versão de XML não suportada! Apenas permitida versão 2.00, 3.10 e 4.00 do layout da NFe!"), false, true);
    // A supplier without supplier record.
    xml = XmlImportacao();
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.FORNECEDOR SET ID_ENTIDADE = 1 WHERE CODIGO_FORNECEDOR = 504"));
    recusa(QStringLiteral("Fornecedor não cadastrado"));
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.FORNECEDOR SET ID_ENTIDADE = 504 WHERE CODIGO_FORNECEDOR = 504"));
    // Another recipient, in production.
    demo.Executa(QStringLiteral("UPDATE NORVA_NFE.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFE = 1 WHERE CODIGO_EMPRESA = 1"));
    modal.On(QStringLiteral("TF_Dados_XML_Novo"), [](TForm&) { return mrCancel; });
    d.ImportaXML(nullptr, Variant(1.0));
    d.edt_ChaveAcesso->Caption(kChaveImportacao);
    QString outro = XmlImportacao();
    xml = outro.replace(QStringLiteral("<CNPJ>11444777000161</CNPJ>"), QStringLiteral("<CNPJ>22555888000104</CNPJ>"));
    recusa(QStringLiteral("CNPJ do Destinatário da Nota não confere com a Empresa selecionada."));
    // A key already entered.
    xml = XmlImportacao();
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET CHAVE_ACESSO_NFE = '") + kChaveImportacao
                 + QStringLiteral("' WHERE SEQUENCIAL_NOTA_ENTRADA = (SELECT MIN(SEQUENCIAL_NOTA_ENTRADA) FROM NORVA_MAT.NOTA_ENTRADA WHERE CODIGO_EMPRESA = 1)"));
    recusa(QStringLiteral("Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\r\rDocumento: "), true);
    EXPECT_EQ(modal.Shown().count(QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo")), 0) << "no import form was shown";
}

// Ctrl+Shift+M turns developer mode on and off, the caption saying so; showing the form turns it off.
TEST_F(DadosXmlEmbutido, CtrlShiftMAlternaOModoDesenvolvedor)
{
    auto& d = AbreBusca();
    for (const bool ligado : {true, false}) {
        Word tecla = 'M';
        d.FormKeyDown(&d, tecla, ssCtrl | ssShift);
        EXPECT_EQ(d.vAtivaModoDesenvolvedor, ligado);
        EXPECT_EQ(d.Caption(), ligado ? QStringLiteral("Dados XML - Modo Desenvolvedor Ativado") : QStringLiteral("Dados XML"));
    }
    Word tecla = 'M';
    d.FormKeyDown(&d, tecla, ssCtrl | ssShift);
    d.FormShow(&d);
    EXPECT_FALSE(d.vAtivaModoDesenvolvedor);
    EXPECT_EQ(d.Caption(), QStringLiteral("Dados XML"));
}

TEST_F(DadosXmlEmbutido, DoNavegadorAteANotaImportadaNaLista)
{
    const int notas = Conta(QStringLiteral("NORVA_MAT.NOTA_ENTRADA"));
    sefaz.Responde(QStringLiteral("EnviarManifestacaoDestinatario"),
                   RespostaEvento(TDocumentoSefaz::dsNFe, kChaveImportacao, QStringLiteral("135260000099999"),
                                  QStringLiteral("2026-12-20T10:30:00-03:00"), QStringLiteral("210200")));
    modal.On(QStringLiteral("TF_Dados_XML_Novo"), [&](TForm& t) {
        auto& d = static_cast<TF_Dados_XML_Novo&>(t);
        EXPECT_EQ(d.lblComando->Caption(), QStringLiteral("Chave de Acesso"));
        d.edt_ChaveAcesso->Caption(kChaveImportacao);
        d.B_Importa->Click();
        return mrCancel;
    });
    modal.On(QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"), [&](TForm& t) {
        auto& i = static_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo&>(t);
        EXPECT_DOUBLE_EQ(i.codigo_fornecedor, 504.0);
        EXPECT_EQ(i.UfEmpresa, QStringLiteral("SP"));
        i.edt_Data->Date(demo.Hoje());
        i.edt_CategoriaEntrada->Caption(QStringLiteral("71"));
        i.edt_CategoriaEntradaExit(i.edt_CategoriaEntrada);
        EXPECT_EQ(i.RxMemoryData.RecordCount(), 3);
        dialogs.Expect(QStringLiteral("Documento 4521 - Dados Importados com sucesso."));
        i.B_Grava->Click();
        return mrOk;
    });
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [](TForm&) { return mrCancel; });
    f->btnImportaXML->Click();
    // The one request to the manager: the key, the company and its group, the login as Basic.
    ASSERT_EQ(manager.Requests.size(), 1);
    const HttpTestRequest& r = manager.Requests.front();
    EXPECT_EQ(r.target, QByteArray("/ManagerAPIWeb/nfe/xml?ChaveNota=") + kChaveImportacao.toLatin1() + "&encode=true&grupo=COMPRAS&cnpj=11444777000161");
    EXPECT_EQ(r.Header("encode"), QByteArray("true"));
    EXPECT_EQ(r.Header("grupo"), QByteArray("COMPRAS"));
    EXPECT_EQ(r.Header("cnpj"), QByteArray("11444777000161"));
    EXPECT_EQ(r.Header("authorization"), QByteArray("Basic ") + QByteArray("importador:s3nha").toBase64());
    // The invoice, its three items and its title, and the browser on it.
    EXPECT_EQ(Conta(QStringLiteral("NORVA_MAT.NOTA_ENTRADA")), notas + 1);
    const QString n = demo.Valores(QStringLiteral("SELECT SEQUENCIAL_NOTA_ENTRADA FROM NORVA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = '") + kChaveImportacao
                                   + QLatin1Char('\''))
                          .value(0);
    ASSERT_FALSE(n.isEmpty());
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = ") + n), QStringLiteral("3"));
    EXPECT_EQ(Um(QStringLiteral("SELECT NUMERO_TITULO FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = ") + n), QStringLiteral("4521-1"));
    ASSERT_TRUE(f->Q_Nota_Entrada.Active());
    EXPECT_TRUE(f->Q_Nota_Entrada.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant(n.toDouble()), {}));
    EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo.get(), nullptr) << "the import form goes when it closes";
}

TEST_F(DadosXmlEmbutido, DanfeDoGerenciadorAbertaDaPastaTemporaria)
{
    auto shell = std::make_shared<ShellGravado>();
    SetShellRunner(shell);
    auto& d = AbreBusca();
    (void)d;
    ServeDanfe(manager);
    auto& i = Abre();
    const QString arquivo = QDir(PastaTemporaria()).filePath(kChaveImportacao + QStringLiteral(".pdf"));
    QFile::remove(arquivo);
    i.btnPreview->Click();
    SetShellRunner(nullptr);
    ASSERT_NO_FATAL_FAILURE(ConfereDanfeBaixada(manager, arquivo));
    ASSERT_EQ(shell->Comandos.size(), 1u);
    EXPECT_TRUE(shell->Linhas().front().contains(kChaveImportacao + QStringLiteral(".pdf")));
    QFile::remove(arquivo);
}

// A supplier's NF-e fetched by key is imported only as its supplier signed it under a trusted
// authority and SEFAZ authorised it; each other reply is refused in the fetch form's words,
// naming the document and why, and the database is as it was.
TEST_F(DadosXmlEmbutido, SoANotaAssinadaPeloFornecedorEImportada)
{
    static CertificadosRecebidos certs;
    ASSERT_TRUE(certs.Ok()) << certs.Erro().toStdString();
    ComConferenciaRecebidos conferencia(certs.Pasta());
    assinaComoOEmitente = false;
    sefaz.Responde(QStringLiteral("EnviarManifestacaoDestinatario"),
                   RespostaEvento(TDocumentoSefaz::dsNFe, kChaveImportacao, QStringLiteral("135260000099999"),
                                  QStringLiteral("2026-12-20T10:30:00-03:00"), QStringLiteral("210200")));
    modal.On(QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"), [&](TForm& t) {
        auto& i = static_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo&>(t);
        i.edt_Data->Date(demo.Hoje());
        i.edt_CategoriaEntrada->Caption(QStringLiteral("71"));
        i.edt_CategoriaEntradaExit(i.edt_CategoriaEntrada);
        dialogs.Expect(QStringLiteral("Documento 4521 - Dados Importados com sucesso."));
        i.B_Grava->Click();
        return mrOk;
    });
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [](TForm&) { return mrCancel; });
    const QList<TCasoRecebido> casos =
        CasosRecebidos(certs, XmlImportacao(), QStringLiteral("33444555000181"), kChaveImportacao,
                       QStringLiteral("<qCom>10.0000</qCom><vUnCom>12.5000000000</vUnCom><vProd>125.00</vProd>"),
                       QStringLiteral("<qCom>11.0000</qCom><vUnCom>12.5000000000</vUnCom><vProd>137.50</vProd>"));
    // The refusals first, the signed one last: it writes.
    for (int k = 1; k <= int(casos.size()); ++k) {
        const TCasoRecebido& c = casos[k % casos.size()];
        SCOPED_TRACE(c.nome);
        xml = QString::fromUtf8(c.bytes);
        const QByteArray antes = RetratoDoBanco(demo.Conexao->Handle());
        const int formularios = int(modal.Shown().count(QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo")));
        modal.On(QStringLiteral("TF_Dados_XML_Novo"), [&](TForm& t) {
            auto& d = static_cast<TF_Dados_XML_Novo&>(t);
            d.edt_ChaveAcesso->Caption(kChaveImportacao);
            if (!c.trecho.isEmpty()) dialogs.ExpectContaining(c.trecho);
            d.B_Importa->Click();
            return mrCancel;
        });
        // The fetch form tells the refusal and lets it reach the application's handler.
        if (c.trecho.isEmpty()) f->btnImportaXML->Click();
        else EXPECT_THROW(f->btnImportaXML->Click(), EDocumentoRecebido);
        if (c.trecho.isEmpty()) {
            EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = '") + kChaveImportacao + QLatin1Char('\'')),
                      QStringLiteral("1"));
        } else {
            EXPECT_EQ(RetratoDoBanco(demo.Conexao->Handle()), antes) << "a refused document writes nothing";
            // A document that can be read is named by its key.
            if (c.bytes.startsWith(QByteArrayLiteral("<")) && !c.trecho.contains(QLatin1String("XML")))
                EXPECT_TRUE(!dialogs.Messages().isEmpty() && dialogs.Messages().last().contains(QStringLiteral("A NF-e ") + kChaveImportacao))
                    << dialogs.Messages().value(dialogs.Messages().size() - 1).toStdString();
            EXPECT_EQ(int(modal.Shown().count(QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"))), formularios);
        }
    }
}

// The manager's reply is a document from outside: one larger than a picked file may be
// (50 MiB) is not read to its end, and nothing is imported.
TEST_F(DadosXmlEmbutido, UmaRespostaDoGerenciadorAlemDe50MiBNaoELida)
{
    auto& d = AbreBusca();
    manager.Handler = [](const HttpTestRequest&) {
        HttpTestResponse r;
        r.body = "<nfeProc>" + QByteArray(int(kPickedFileLimit + 1024 * 1024), ' ') + "</nfeProc>";
        return r;
    };
    d.edt_ChaveAcesso->Caption(kChaveImportacao);
    dialogs.ExpectContaining(QStringLiteral("excede o limite de 52428800 bytes"));
    EXPECT_ANY_THROW(d.B_ImportaClick(d.B_Importa));
    EXPECT_EQ(modal.Shown().count(QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo")), 0) << "no import form was shown";
}
