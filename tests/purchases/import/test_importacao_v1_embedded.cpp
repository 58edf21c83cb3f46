// The first import form (NF-e 2.00, CT-e 1.04) on the embedded demo database: opened by the
// fetch form for an NF-e 2.00 fetched by key and for a CT-e 1.04 file, its values read from that
// screen, the two item tabs, the mapping by category (accents kept, a CT-e's IPI "053"), the CFOP
// check filling the standard IPI situation, and the purchase orders' items.
#include "tests/purchases/import/ImportacaoXmlDemo.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_p.h"
#include "purchases/import/U_Dados_XML_Novo.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/Paths.h"
#include "tests/support/SalvaTela.h"
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

class ImportacaoV1Demo : public ImportacaoXmlDemo {
protected:
    void TearDown() override
    {
        F_Nota_Entrada_DE_PARA_Produtos = nullptr;
        ImportacaoXmlDemo::TearDown();
    }
    static void Confirma(TF_Nota_Entrada_DE_PARA_Produtos& i, const QString& categoria = QStringLiteral("71"))
    {
        i.edt_Data->Date(TDateTime::FromQDate(QDate(2026, 12, 18)));
        i.edt_CategoriaEntrada->Caption(categoria);
        i.edt_CategoriaEntradaExit(i.edt_CategoriaEntrada);
    }
    static bool Linha(TF_Nota_Entrada_DE_PARA_Produtos& i, const QString& de)
    {
        for (i.RxMemoryData.First(); !i.RxMemoryData.Eof(); i.RxMemoryData.Next())
            if (TextoCampo(i.RxMemoryData, QStringLiteral("ProdutoDe")) == de) return true;
        return false;
    }
    void Ordem(int numero)
    {
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, NUMERO_ORDEM, CODIGO_EMPRESA, "
                                    "CODIGO_FORNECEDOR, DATA_EMISSAO, VALOR_TOTAL, CODIGO_INDICE, ENVIADA, APROVADO, PREVISAO_ENTREGA, DIRETA) "
                                    "VALUES (2026, %1, '%1', 1, 504, SYSDATE - 10, 250, 1, 1, 'S', SYSDATE - 3, 0)")
                         .arg(numero));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, "
                                    "QUANTIDADE, QUANTIDADE_RECEBIDA, VALOR_UNITARIO, VALOR_TOTAL, APROVADO) VALUES (%1, 2026, %1, 9101, 10, 0, 12.5, 125, 1)")
                         .arg(numero));
    }
};

// The fetch form takes an NF-e 2.00 by its key and opens the first form: the fetch screen's
// company and kind, the "Itens Nota" tab active beside "Itens Compra", the issuer's entity and
// title; the category maps the items with their accents; the CFOP check refuses a nature of the
// wrong side and fills the standard IPI situation; an order's items show on "Itens Compra".
TEST_F(ImportacaoV1Demo, BuscaAbreNFe200NoPrimeiroFormulario)
{
    HttpTestServer manager;
    ASSERT_NO_FATAL_FAILURE(ServeDocumento(manager, FixtureImportacao("nfeProc_v200_importacao.xml")));
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NATUREZA_OPERACAO SET CST_PADRAO_IPI = '003' WHERE CODIGO_NATUREZA_OPERACAO = 1102"));
    Ordem(8801);
    f->Show();
    bool aberto = false;
    BuscaPelaChaveAoAbrir();
    modal.On(QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos"), [&](TForm& t) -> TModalResult {
        auto& i = static_cast<TF_Nota_Entrada_DE_PARA_Produtos&>(t);
        aberto = true;
        EXPECT_NE(i.DadosXML, nullptr);
        if (!i.DadosXML) return mrCancel;
        EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos.get(), &i);
        EXPECT_EQ(i.Caption(), QStringLiteral("Importação de XML"));
        EXPECT_EQ(i.B_Grava->Caption(), QStringLiteral("&Grava"));
        EXPECT_TRUE(i.B_Grava->Enabled());
        EXPECT_EQ(i.ChaveNFe(), kChaveImportacao);
        EXPECT_EQ(TipoDocumento, QStringLiteral("NFe"));
        EXPECT_DOUBLE_EQ(i.CodigoEmpresa, 1.0) << "the fetch screen's company";
        EXPECT_EQ(i.DadosXML->FCNPJDestinatario, QStringLiteral("11444777000161"));
        EXPECT_TRUE(i.CNPJDestinatario.isEmpty());
        EXPECT_EQ(i.pgcItens->ActivePage(), i.tabItensNota);
        EXPECT_TRUE(i.tabItensCompra->TabVisible());
        EXPECT_EQ(i.pgcItens->Height(), 347);
        EXPECT_FALSE(i.pTituloPagar->Visible());
        EXPECT_EQ(i.DataEmissao, QStringLiteral("15/12/2026"));
        EXPECT_EQ(i.ValorIPI, QStringLiteral("0.00")) << "the NF-e's IPI total";
        EXPECT_DOUBLE_EQ(i.codFornec, 504.0) << "the issuer's entity";
        EXPECT_DOUBLE_EQ(i.FornecedorEmitente, 504.0);
        EXPECT_EQ(i.RxMTitulos.RecordCount(), 1);
        EXPECT_DOUBLE_EQ(NumeroCampo(i.RxMTitulos, QStringLiteral("Valor")), 600.0);
        EXPECT_DOUBLE_EQ(NumeroCampo(i.RxMTitulos, QStringLiteral("Fornecedor")), 504.0);
        EXPECT_TRUE(i.Confere);
        // The category maps the three items.
        Confirma(i);
        EXPECT_EQ(i.RxMemoryData.RecordCount(), 3);
        EXPECT_TRUE(Linha(i, QStringLiteral("1001")));
        EXPECT_EQ(TextoCampo(i.RxMemoryData, QStringLiteral("ProdutoDescricao")), QStringLiteral("PARAFUSO SEXTAVADO A\uFFFDO M8"))
            << "read through the single-byte code page as UTF-8: the accented letter is U+FFFD";
        EXPECT_EQ(TextoCampo(i.RxMemoryData, QStringLiteral("ProdutoPara")), QStringLiteral("9101"));
        EXPECT_EQ(TextoCampo(i.RxMemoryData, QStringLiteral("CfopDe")), QStringLiteral("5102"));
        EXPECT_EQ(TextoCampo(i.RxMemoryData, QStringLiteral("CfopPara")), QStringLiteral("1102"));
        EXPECT_EQ(TextoCampo(i.RxMemoryData, QStringLiteral("IpiDe")), QStringLiteral("53")) << "shown as the document writes it; looked up as 053";
        EXPECT_DOUBLE_EQ(NumeroCampo(i.RxMemoryData, QStringLiteral("ValorIcms")), 22.5);
        // A nature for another state is refused, the row keeps its CFOP.
        i.RxMemoryData.Edit();
        dialogs.Expect(QStringLiteral("CFOP inválido."));
        EXPECT_THROW(i.RxMemoryData.FieldByName(QStringLiteral("CfopPara")).AsString(QStringLiteral("2102")), EAbort);
        i.RxMemoryData.Cancel();
        EXPECT_EQ(TextoCampo(i.RxMemoryData, QStringLiteral("CfopPara")), QStringLiteral("1102"));
        // The supplier's own state's nature passes and brings its standard IPI situation.
        i.RxMemoryData.Edit();
        i.RxMemoryData.FieldByName(QStringLiteral("IpiPara")).Clear();
        i.RxMemoryData.FieldByName(QStringLiteral("CfopPara")).AsString(QStringLiteral("1102"));
        i.RxMemoryData.Post();
        EXPECT_EQ(TextoCampo(i.RxMemoryData, QStringLiteral("IpiPara")), QStringLiteral("003"));
        // An order listed shows its items; clearing the list empties the tab.
        i.Memo_OrdemCompra->Lines().Add(QStringLiteral("2026/8801"));
        i.AtualizaItensCompra();
        EXPECT_EQ(i.qryItensCompra.RecordCount(), 1);
        EXPECT_EQ(TextoCampo(i.qryItensCompra, QStringLiteral("ORDEM_COMPRA")), QStringLiteral("2026/8801"));
        EXPECT_DOUBLE_EQ(NumeroCampo(i.qryItensCompra, QStringLiteral("VALOR_TOTAL")), 125.0);
        EXPECT_TRUE(SalvaTela(i.Widget()->grab().toImage(), QStringLiteral("importacao_xml_v1.png")));
        i.pgcItens->ActivePage(i.tabItensCompra);
        EXPECT_TRUE(SalvaTela(i.Widget()->grab().toImage(), QStringLiteral("importacao_xml_v1_itens_compra.png")));
        i.B_LimpaOC->Click();
        EXPECT_TRUE(i.qryItensCompra.IsEmpty());
        return mrCancel;
    });
    f->btnImportaXML->Click();
    EXPECT_TRUE(aberto) << "the NF-e 2.00 opens the first form";
    EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos.get(), nullptr) << "the form goes when it closes";
}

// A CT-e 1.04 file opens the first form: no "Itens Compra" tab, the title buttons, 135 pixels;
// every line without a learned parameter shows IPI "053".
TEST_F(ImportacaoV1Demo, CTe104PeloModoArquivo)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, UF, ID_ENTIDADE, TIPO_PESSOA, SITUACAO) "
                                "VALUES (7201, 'TRANSPORTES RODOFRIO LTDA', '66999222000102', 'SP', 201, 'J', 'A')"));
    const QString cte = CTeImportacaoVersao("1.04");
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("cte_4711.xml"));
    ASSERT_NO_FATAL_FAILURE(GravaArquivoImportacao(arquivo, AssinadoPeloEmitente(cte).toUtf8()));
    Manager(QStringLiteral("8080"));
    f->Show();
    bool aberto = false;
    LeArquivoCTeAoAbrir(arquivo);
    modal.On(QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos"), [&](TForm& t) -> TModalResult {
        auto& i = static_cast<TF_Nota_Entrada_DE_PARA_Produtos&>(t);
        aberto = true;
        EXPECT_EQ(TipoDocumento, QStringLiteral("CTe"));
        EXPECT_TRUE(i.DocXMLCTe != nullptr);
        EXPECT_EQ(i.NumeroNota, QStringLiteral("4711"));
        EXPECT_EQ(i.pgcItens->Height(), 135);
        EXPECT_FALSE(i.tabItensCompra->TabVisible());
        EXPECT_TRUE(i.pTituloPagar->Visible());
        EXPECT_TRUE(i.grpDocReferenciados->Visible());
        // The form keeps the issuer's entity; the titles take its supplier code.
        EXPECT_DOUBLE_EQ(i.codFornec, 201.0);
        EXPECT_DOUBLE_EQ(i.FornecedorEmitente, 7201.0);
        Confirma(i);
        EXPECT_FALSE(i.RxMemoryData.IsEmpty());
        for (i.RxMemoryData.First(); !i.RxMemoryData.Eof(); i.RxMemoryData.Next()) {
            EXPECT_EQ(TextoCampo(i.RxMemoryData, QStringLiteral("IpiDe")), QStringLiteral("053"));
            EXPECT_DOUBLE_EQ(NumeroCampo(i.RxMemoryData, QStringLiteral("ProdutoQtde")), 1.0);
        }
        // The titles carry the carrier's supplier code; one keyed by hand too, and a code that
        // is no supplier is refused.
        EXPECT_FALSE(i.RxMTitulos.IsEmpty()) << "the billing invoice's title";
        for (i.RxMTitulos.First(); !i.RxMTitulos.Eof(); i.RxMTitulos.Next())
            EXPECT_DOUBLE_EQ(NumeroCampo(i.RxMTitulos, QStringLiteral("Fornecedor")), 7201.0);
        const int antes = i.RxMTitulos.RecordCount();
        i.sbInserirTitulo->Click();
        EXPECT_EQ(i.RxMTitulos.RecordCount(), antes + 1);
        EXPECT_DOUBLE_EQ(NumeroCampo(i.RxMTitulos, QStringLiteral("Fornecedor")), 7201.0);
        i.RxMTitulos.Edit();
        dialogs.Expect(QStringLiteral("Fornecedor não existe!"));
        EXPECT_THROW(i.RxMTitulos.FieldByName(QStringLiteral("Fornecedor")).AsFloat(987654), EAbort);
        i.RxMTitulos.Cancel();
        i.sbExcluirTitulo->Click();
        EXPECT_EQ(i.RxMTitulos.RecordCount(), antes);
        return mrCancel;
    });
    f->btnImportaXML->Click();
    EXPECT_TRUE(aberto) << "the CT-e 1.04 opens the first form";
}

// A text that is not an NF-e 2.00 fails in the binding; the fetch form shows the error and no
// form stays behind.
TEST_F(ImportacaoV1Demo, TextoForaDoLeiauteNaoAbre)
{
    auto d = std::make_unique<TF_Dados_XML_Novo>(nullptr);
    d->codEmpresa = Variant(1.0);
    const QString texto = QStringLiteral("<?xml version=\"1.0\"?><cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"2.00\"/>");
    EXPECT_ANY_THROW(d->ImportaNoPrimeiroFormulario(texto, kChaveImportacao));
    EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos.get(), nullptr);
}

// Every statement of the form prepares on the embedded stand-in.
TEST_F(ImportacaoV1Demo, InstrucoesPreparamNaBase)
{
    namespace S = ImportacaoV1SQL;
    for (const QString& sql : {S::Fornecedor(false), S::Fornecedor(true), S::ItensCompra(), S::MaterialFornecedor(), S::BuscaParametroImport(),
                               S::FornecedorCfop(), S::PesquisaCfop(), S::CheckCfop(), S::CstPadraoIpi(), S::Material()})
        EXPECT_EQ(demo.Conexao->Check(sql), QStringList()) << sql.toStdString();
    auto d = std::make_unique<TF_Dados_XML_Novo>(nullptr);
    TF_Nota_Entrada_DE_PARA_Produtos i(f.get(), d.get());
    for (TQuery* q : {&i.q_CategoriaEntrada, &i.Q_ParametrosMateriais, &i.Q_VerificaTransportadora, &i.Q_BuscaNfe, &i.qryItensCompra,
                      &i.Q_MaterialFornecedor, &i.Q_NatOperacao, &i.Q_STIcmsPara, &i.Q_IPIPara, &i.Q_PISCofinsPara, &i.Q_BuscaParametroImport,
                      &i.Q_parametros_cte, &i.Q_Divergencia})
        EXPECT_EQ(demo.Conexao->Check(q->SQL.Text()), QStringList()) << q->Name().toStdString();
}

// A CT-e 1.04 file that is no CT-e: the binding's error reaches the fetch form's message box and
// no form, no invoice stays behind.
TEST_F(ImportacaoV1Demo, ArquivoForaDoLeiauteMostraOErro)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("cte_errado.xml"));
    ASSERT_NO_FATAL_FAILURE(GravaArquivoImportacao(arquivo, R"(<?xml version="1.0"?><nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="1.04"/>)"));
    Manager(QStringLiteral("8080"));
    const int notas = Conta(QStringLiteral("NORVA_MAT.NOTA_ENTRADA"));
    f->Show();
    modal.On(QStringLiteral("TF_Dados_XML_Novo"), [&](TForm& t) {
        auto& d = static_cast<TF_Dados_XML_Novo&>(t);
        d.RGPTIPO->ItemIndex(1);
        d.RGTipoImportacao->ItemIndex(0);
        dialogs.ExpectOpenFile(arquivo);
        d.b_arquivo->Click();
        dialogs.Allow(QString());
        EXPECT_ANY_THROW(d.B_Importa->Click());
        return mrCancel;
    });
    try {
        f->btnImportaXML->Click();
    } catch (const Exception&) {
    }
    bool caixa = false;
    for (const auto& c : dialogs.Calls())
        if (c.caption == QStringLiteral("Erro ao Recuperar XML do Cte! ")) caixa = true;
    EXPECT_TRUE(caixa) << "the binding's error is shown";
    EXPECT_EQ(modal.Shown().count(QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos")), 0);
    EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos.get(), nullptr);
    EXPECT_EQ(Conta(QStringLiteral("NORVA_MAT.NOTA_ENTRADA")), notas);
}
