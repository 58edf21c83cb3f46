#pragma once
// The supplier-XML import on the embedded demo database: a supplier of the company's own
// state (INDUSTRIA DE EMBALAGENS PAMPA, CNPJ 33444555000181) whose NF-e 4.00 number 4521
// (three items, one instalment of 600.00) the company receives; its products known by the
// supplier's codes, the entry category 71's DE/PARA pairs, the fiscal situations and CFOPs
// the mapping and the save look up, and the browser kept in its global instance.
#include "tests/purchases/invoices/NotaEntradaDemo.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/edoc/testing/EdocFake.h"
#include "platform/edoc/testing/RespostasSefaz.h"
#include "purchases/import/U_Dados_XML_Novo.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/Paths.h"
#include <gtest/gtest.h>
#include <QtCore/QFile>

inline const QString kChaveImportacao = QStringLiteral("35261233444555000181550010000045211123456786");

// A supplier document of the test fixtures, as text; empty when the file is missing.
inline QString FixtureImportacao(const char* nome)
{
    QFile f(SourcePath(QStringLiteral("tests/purchases/fixtures/") + QString::fromLatin1(nome)));
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

inline QString XmlImportacao() { return FixtureImportacao("nfeProc_v400_importacao.xml"); }
inline QString NFe310() { return FixtureImportacao("nfeProc_v310_importacao.xml"); }

// The CT-e 3.00 of the fixtures declared as `versao` (the elements the older forms read are the same).
inline QString CTeImportacaoVersao(const char* versao)
{
    return FixtureImportacao("cteProc_v300_importacao.xml").replace(QStringLiteral("versao=\"3.00\""), QStringLiteral("versao=\"%1\"").arg(QLatin1String(versao)));
}

inline QString CTe200() { return CTeImportacaoVersao("2.00"); }

// The manager (a loopback server) answers the DANFE's print with the address of its PDF, and
// that address with the PDF.
inline void ServeDanfe(HttpTestServer& manager)
{
    manager.Handler = [&manager](const HttpTestRequest& r) {
        HttpTestResponse resposta;
        if (r.target.startsWith("/ManagerAPIWeb/nfe/imprime")) resposta.body = (manager.BaseUrl() + QStringLiteral("/pdf/danfe.pdf")).toUtf8();
        else resposta.body = "%PDF-1.4 DANFE";
        return resposta;
    };
}

// What the preview asked of the manager (the print by the imported key, then the PDF) and the
// PDF it left in `arquivo`.
inline void ConfereDanfeBaixada(const HttpTestServer& manager, const QString& arquivo)
{
    ASSERT_EQ(manager.Requests.size(), 2);
    EXPECT_EQ(manager.Requests[0].target, QByteArray("/ManagerAPIWeb/nfe/imprime?ChaveNota=") + kChaveImportacao.toLatin1() + "&Url=1");
    QFile pdf(arquivo);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_EQ(pdf.readAll(), QByteArray("%PDF-1.4 DANFE"));
}

// `texto` written to the file `arquivo`, for the fetch form's file mode.
inline void GravaArquivoImportacao(const QString& arquivo, const QByteArray& texto)
{
    QFile out(arquivo);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(texto);
}

class ImportacaoXmlDemo : public NotaEntradaDemo {
protected:
    ScopedEdocFake sefaz;

    void SetUp() override
    {
        NotaEntradaDemo::SetUp();
        // The supplier, its products, the glove material, the category's DE/PARA pairs, the
        // fiscal situations of an ordinary purchase and the CFOPs are the demo's own.
        for (const char* s : {
                 "UPDATE NORVA_MAT.ESTADO SET FUSO_HORARIO = '-03:00' WHERE UF = 'SP'",
                 // The category's DE/PARA tables map the items unless a test puts the automatic rules in force.
                 "UPDATE NORVA.CONFIG_NORVA SET INICIO_IMPOSTO_ENTRADA_AUTO = NULL",
             })
            demo.Executa(QString::fromUtf8(s));
    }
    void TearDown() override
    {
        F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = nullptr;
        NotaEntradaDemo::TearDown();
    }
    // An import form as the fetch form leaves it: created into its variable `global`, the NF-e
    // bound, the supplier found and shown.
    template <class Form, class Global>
    Form& AbreComoBusca(Global& global, const QString& xml)
    {
        auto* i = new Form(f.get());
        global = i;
        i->CodigoEmpresa = 1;
        i->nChaveAcesso = kChaveImportacao;
        i->nEspecie = QStringLiteral("NFE");
        i->UfEmpresa = QStringLiteral("SP");
        i->XMLDocument1.SetActive(false);
        i->XMLDocument1.SetXML(AssinadoPeloEmitente(xml));
        i->ExecutaWS(QStringLiteral("NFE"));
        i->codigo_fornecedor = 504;
        i->FormShow(i);
        return *i;
    }
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& Abre(const QString& xml = XmlImportacao())
    {
        return AbreComoBusca<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo, xml);
    }
    // The entry date and category typed and left.
    static void Confirma(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& i, TDateTime entrada, const QString& categoria = QStringLiteral("71"))
    {
        i.edt_Data->Date(entrada);
        i.edt_CategoriaEntrada->Caption(categoria);
        i.edt_CategoriaEntradaExit(i.edt_CategoriaEntrada);
    }
    int Conta(const QString& tabela) { return demo.Valores(QStringLiteral("SELECT COUNT(*) FROM ") + tabela).value(0).toInt(); }
    // The company's e-document manager at `porta` of this machine.
    void Manager(const QString& porta)
    {
        demo.Executa(QStringLiteral("UPDATE NORVA_NFE.PARAMETROS SET XML_HOST = 'http://127.0.0.1', XML_PORTA = '") + porta
                     + QStringLiteral("', XML_GRUPO = 'COMPRAS', XML_USUARIO = 'importador', XML_SENHA = 's3nha', EDOC_DELIMITADOR = '|' "
                                      "WHERE CODIGO_EMPRESA = 1"));
    }
    // `manager` listening on this machine, the company's manager, answering every request with `xml`.
    void ServeDocumento(HttpTestServer& manager, const QString& xml)
    {
        ASSERT_TRUE(manager.Listen());
        manager.Handler = [corpo = AssinadoPeloEmitente(xml).toUtf8()](const HttpTestRequest&) {
            HttpTestResponse r;
            r.body = corpo;
            return r;
        };
        Manager(QString::number(manager.Port()));
    }
    // When the fetch form shows, the user types the document's key and imports.
    void BuscaPelaChaveAoAbrir()
    {
        modal.On(QStringLiteral("TF_Dados_XML_Novo"), [](TForm& t) {
            auto& d = static_cast<TF_Dados_XML_Novo&>(t);
            d.edt_ChaveAcesso->Caption(kChaveImportacao);
            d.B_Importa->Click();
            return mrCancel;
        });
    }
    // When the fetch form shows, the user picks the CT-e file `arquivo` and imports.
    void LeArquivoCTeAoAbrir(const QString& arquivo)
    {
        modal.On(QStringLiteral("TF_Dados_XML_Novo"), [this, arquivo](TForm& t) {
            auto& d = static_cast<TF_Dados_XML_Novo&>(t);
            d.RGPTIPO->ItemIndex(1);
            d.RGTipoImportacao->ItemIndex(0);
            dialogs.ExpectOpenFile(arquivo);
            d.b_arquivo->Click();
            d.B_Importa->Click();
            return mrCancel;
        });
    }
    // The last purchase invoice written.
    double UltimaNota() { return demo.Valores(QStringLiteral("SELECT MAX(SEQUENCIAL_NOTA_ENTRADA) FROM NORVA_MAT.NOTA_ENTRADA")).value(0).toDouble(); }
};
