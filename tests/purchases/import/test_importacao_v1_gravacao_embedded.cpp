// "&Grava" of the first import form (NF-e 2.00, CT-e 1.04) on the embedded demo database: the
// form opened by the fetch screen as it opens it, the checks that refuse before any transaction,
// the header written for the fetch screen's company, the failures that leave nothing behind, and
// the documents written into purchase invoices the browser lists.
#include "tests/purchases/import/ImportacaoXmlDemo.h"
#include "purchases/import/ImportacaoSQL.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_p.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_CTe_p.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_p.h"
#include "purchases/import/U_Dados_XML_Novo.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/CxGrid.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/Paths.h"
#include "tests/support/ShellGravado.h"
#include "shell/routines/U_NORVA_Arquivos.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <functional>

namespace {
const QString kChaveCTe104 = QStringLiteral("35261266999222000102570010000048121000048120");
using TPassosV1 = std::function<void(TF_Nota_Entrada_DE_PARA_Produtos&)>;
} // namespace

class GravacaoV1Demo : public ImportacaoXmlDemo {
protected:
    std::unique_ptr<TF_Dados_XML_Novo> dados;

    void SetUp() override
    {
        ImportacaoXmlDemo::SetUp();
        // The carrier of the CT-e is a supplier of the demo (its entity 201).
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, UF, ID_ENTIDADE, TIPO_PESSOA, SITUACAO) "
                                    "VALUES (7201, 'TRANSPORTES RODOFRIO LTDA', '66999222000102', 'SP', 201, 'J', 'A')"));
        // The fetch screen is reached from the purchase-invoice browser, on view behind it.
        f->Show();
        dados = std::make_unique<TF_Dados_XML_Novo>(nullptr);
        dados->codEmpresa = Variant(1.0);
    }
    void TearDown() override
    {
        F_Nota_Entrada_DE_PARA_Produtos = nullptr;
        dados.reset();
        ImportacaoXmlDemo::TearDown();
    }
    // The document opened in the first form as the fetch screen opens it, `passos` run on the
    // shown form; whether it was shown.
    bool Importa(bool nfe, const TPassosV1& passos, const QString& texto = QString())
    {
        dados->RGPTIPO->ItemIndex(nfe ? 0 : 1);
        bool aberto = false;
        modal.On(QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos"), [&](TForm& t) {
            aberto = true;
            passos(static_cast<TF_Nota_Entrada_DE_PARA_Produtos&>(t));
            return t.ModalResult() != mrNone ? t.ModalResult() : mrCancel;
        });
        dados->ImportaNoPrimeiroFormulario(
            AssinadoPeloEmitente(!texto.isEmpty() ? texto : FixtureImportacao(nfe ? "nfeProc_v200_importacao.xml" : "cteProc_v104_importacao.xml")),
            nfe ? kChaveImportacao : kChaveCTe104);
        return aberto;
    }
    // Entry date today and the category confirmed (the mapping runs on the first).
    void Confirma(TF_Nota_Entrada_DE_PARA_Produtos& i, const QString& categoria = QStringLiteral("71"))
    {
        i.edt_Data->Date(demo.Hoje());
        i.edt_CategoriaEntrada->Caption(categoria);
        i.edt_CategoriaEntradaExit(i.edt_CategoriaEntrada);
    }
    // The CT-e's two lines mapped to the freight material with the company's codes. A row given
    // its material moves in the table's order: each field is looked for again from the first row.
    static void MapeiaCTe(TF_Nota_Entrada_DE_PARA_Produtos& i)
    {
        for (auto [campo, valor] : {std::pair{"UnidadeMedida", "UN"}, {"ProdutoPara", "9251"}, {"CfopPara", "1102"}, {"IcmsPara", "000"},
                                    {"IpiPara", "003"}, {"CofinsPara", "50"}, {"QuantidadeConvertida", ""}}) {
            const QString nome = QString::fromLatin1(campo);
            for (int vez = 0; vez < 10; ++vez) {
                i.RxMemoryData.First();
                while (!i.RxMemoryData.Eof() && !TextoCampo(i.RxMemoryData, nome).isEmpty()) i.RxMemoryData.Next();
                if (i.RxMemoryData.Eof()) break;
                // The material's change completes and posts the row itself.
                if (i.RxMemoryData.State() == dsBrowse) i.RxMemoryData.Edit();
                // The quantity follows the factor the user keys.
                if (nome == QLatin1String("QuantidadeConvertida")) i.RxMemoryData.FieldByName(QStringLiteral("FatorConversao")).AsFloat(1);
                else i.RxMemoryData.FieldByName(nome).AsString(QString::fromLatin1(valor));
                if (i.RxMemoryData.State() != dsBrowse) i.RxMemoryData.Post();
            }
        }
    }
    // The lines of material `material` given `valor` in `campo`, as the user keys it.
    static void NasLinhas(TF_Nota_Entrada_DE_PARA_Produtos& i, const QString& material, const char* campo, const QString& valor)
    {
        for (i.RxMemoryData.First(); !i.RxMemoryData.Eof(); i.RxMemoryData.Next()) {
            if (TextoCampo(i.RxMemoryData, QStringLiteral("ProdutoPara")) != material) continue;
            i.RxMemoryData.Edit();
            i.RxMemoryData.FieldByName(QString::fromLatin1(campo)).AsString(valor);
            i.RxMemoryData.Post();
        }
    }
    // The one title made equal to the lines' value.
    static void TituloDasLinhas(TF_Nota_Entrada_DE_PARA_Produtos& i)
    {
        double soma = 0;
        for (i.RxMemoryData.First(); !i.RxMemoryData.Eof(); i.RxMemoryData.Next()) soma += NumeroCampo(i.RxMemoryData, QStringLiteral("ProdutoValor"));
        Valor(i.RxMTitulos, 1, "Valor", soma);
    }
    QString Itens(double nota, const QString& colunas)
    {
        return Um(QStringLiteral("SELECT ") + colunas + QStringLiteral(" FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = ")
                  + QString::number(nota, 'f', 0) + QStringLiteral(" ORDER BY CODIGO_MATERIAL"));
    }
    static void Valor(TRxMemoryData& t, int linha, const char* campo, double v)
    {
        t.RecNo(linha);
        t.Edit();
        t.FieldByName(QString::fromLatin1(campo)).AsFloat(v);
        t.Post();
    }
    // "&Grava" on the CT-e: written and told, the form closed, nothing left open; its key.
    double GravaCTe(TF_Nota_Entrada_DE_PARA_Produtos& i)
    {
        dialogs.Expect(QStringLiteral("Dados Importados com sucesso."));
        i.B_Grava->Click();
        EXPECT_NE(i.ModalResult(), mrNone) << "the form closes";
        EXPECT_FALSE(demo.Banco().InTransaction());
        return i.NotaGravada;
    }
    QString Nota(double chave, const QString& colunas)
    {
        return Um(QStringLiteral("SELECT ") + colunas + QStringLiteral(" FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = ")
                  + QString::number(chave, 'f', 0));
    }
};

// Each check refuses with its own text and title before any transaction: nothing is written.
TEST_F(GravacaoV1Demo, RecusasAntesDaTransacaoNaoGravamNada)
{
    struct Caso {
        const char* nome;
        std::function<void(TF_Nota_Entrada_DE_PARA_Produtos&)> prepara;
        const char* mensagem;
        const char* titulo;
    };
    const Caso casos[] = {
        {"sem data de entrada", [](TF_Nota_Entrada_DE_PARA_Produtos& i) { i.edt_Data->EditValue(Variant()); },
         "Operação não realizada! Data Entrada deve ser informada", ".:: Informação ::."},
        {"entrada amanhã", [this](TF_Nota_Entrada_DE_PARA_Produtos& i) { i.edt_Data->Date(demo.Hoje() + 1); },
         "Operação não realizada! Data Entrada não pode ser superior a data atual.", ".:: Informação ::."},
        {"sem emissão", [](TF_Nota_Entrada_DE_PARA_Produtos& i) { i.edt_DataEmi->EditValue(Variant()); },
         "Operação não realizada! Data Emissão não pode ser superior a data atual ou Data Emissão não informada.", ".:: Informação ::."},
        {"sem categoria", [](TF_Nota_Entrada_DE_PARA_Produtos& i) { i.edt_CategoriaEntrada->Caption(QStringLiteral("0")); },
         "Operação não realizada! Categoria de Entrada deve ser informada.", ".:: Informação ::."},
        {"material vazio",
         [](TF_Nota_Entrada_DE_PARA_Produtos& i) {
             i.RxMemoryData.First();
             i.RxMemoryData.Edit();
             i.RxMemoryData.FieldByName(QStringLiteral("ProdutoPara")).Clear();
             i.RxMemoryData.Post();
         },
         "Existe campo Para do produto que deve ser informado.", "informação"},
        {"ICMS vazio na última linha",
         [](TF_Nota_Entrada_DE_PARA_Produtos& i) {
             i.RxMemoryData.Last();
             i.RxMemoryData.Edit();
             i.RxMemoryData.FieldByName(QStringLiteral("IcmsPara")).Clear();
             i.RxMemoryData.Post();
         },
         "Existe campo Para do ICMS que deve ser informado.", "Informação"},
        {"títulos de 1000,00 em linhas de 1000,01",
         [](TF_Nota_Entrada_DE_PARA_Produtos& i) {
             Valor(i.RxMemoryData, 1, "ProdutoValor", 333.33);
             Valor(i.RxMemoryData, 2, "ProdutoValor", 333.34);
             Valor(i.RxMemoryData, 3, "ProdutoValor", 333.34);
             Valor(i.RxMTitulos, 1, "Valor", 1000.00);
         },
         "Valor dos Títulos não confere com os itens da nota.", "Informação"},
        {"emissor sem fornecedor",
         [this](TF_Nota_Entrada_DE_PARA_Produtos&) {
             demo.Executa(QStringLiteral("UPDATE NORVA_MAT.FORNECEDOR SET ID_ENTIDADE = NULL WHERE CODIGO_FORNECEDOR = 504"));
         },
         "Atenção! Para notas de entrada a entidade cadastrada deve ser um Fornecedor.", "Informação"},
        {"devolução de quem não é cliente",
         [](TF_Nota_Entrada_DE_PARA_Produtos& i) {
             // A second category typed after the mapping: the invoice is written under it.
             i.edt_CategoriaEntrada->Caption(QStringLiteral("72"));
             i.edt_CategoriaEntradaExit(i.edt_CategoriaEntrada);
         },
         "Atenção! Para notas de devolução a entidade cadastrada deve ser um Cliente.", "Informação"},
        {"categoria inexistente digitada depois do mapeamento",
         [](TF_Nota_Entrada_DE_PARA_Produtos& i) {
             i.edt_CategoriaEntrada->Caption(QStringLiteral("999"));
             i.edt_CategoriaEntradaExit(i.edt_CategoriaEntrada);
         },
         "Categoria de entrada não cadastrada", ".:: Informação ::."},
        {"entidade inativa",
         [this](TF_Nota_Entrada_DE_PARA_Produtos&) {
             demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 504"));
         },
         "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", ""},
    };
    const int notas = Conta(QStringLiteral("NORVA_MAT.NOTA_ENTRADA"));
    for (const Caso& c : casos) {
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.FORNECEDOR SET ID_ENTIDADE = 504 WHERE CODIGO_FORNECEDOR = 504"));
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ENTIDADE SET ATIVA = 1 WHERE ID_ENTIDADE = 504"));
        const bool aberto = Importa(true, [&](TF_Nota_Entrada_DE_PARA_Produtos& i) {
            Confirma(i);
            c.prepara(i);
            dialogs.Clear();
            dialogs.Expect(QString::fromUtf8(c.mensagem));
            EXPECT_THROW(i.B_Grava->Click(), EAbort) << c.nome;
            ASSERT_FALSE(dialogs.Calls().empty()) << c.nome;
            if (*c.titulo) EXPECT_EQ(dialogs.Calls().back().caption, QString::fromUtf8(c.titulo)) << c.nome;
            EXPECT_FALSE(demo.Banco().InTransaction()) << c.nome;
            EXPECT_EQ(i.ModalResult(), mrNone) << c.nome << ": the form stays open";
        });
        EXPECT_TRUE(aberto) << c.nome;
    }
    EXPECT_EQ(Conta(QStringLiteral("NORVA_MAT.NOTA_ENTRADA")), notas);
}

// A save refused after the issuer's entity turned into its supplier code finds the entity again
// when it is pressed once more.
TEST_F(GravacaoV1Demo, SegundaTentativaAchaOMesmoEmissor)
{
    // The supplier's entity is an inactive one whose id differs from the supplier's code.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA, CPF_CNPJ, CODIGO_ENTIDADE, UF) "
                                "VALUES (8504, 'INDUSTRIA DE EMBALAGENS PAMPA LTDA', 0, '33444555000181', 8504, 'SP')"));
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.FORNECEDOR SET ID_ENTIDADE = 8504 WHERE CODIGO_FORNECEDOR = 504"));
    EXPECT_TRUE(Importa(true, [&](TF_Nota_Entrada_DE_PARA_Produtos& i) {
        EXPECT_DOUBLE_EQ(i.codFornec, 8504.0) << "the issuer's entity";
        Confirma(i);
        for (int vez = 0; vez < 2; ++vez) {
            dialogs.Expect(QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
            EXPECT_THROW(i.B_Grava->Click(), EAbort) << "press " << vez;
            EXPECT_DOUBLE_EQ(i.codFornec, 504.0) << "the supplier code of entity 8504";
        }
    }));
}

// An NF-e 2.00 is written for the fetch screen's company: the document's values in the header,
// the issuer's supplier code, the key without "NFe", the freight by the document, the XML whole;
// the success is told and the form closes.
TEST_F(GravacaoV1Demo, NFeGravaCabecalhoDaEmpresaDaTelaDeBusca)
{
    double nota = 0;
    EXPECT_TRUE(Importa(true, [&](TF_Nota_Entrada_DE_PARA_Produtos& i) {
        Confirma(i);
        dialogs.Expect(QStringLiteral("Dados Importados com sucesso."));
        i.B_Grava->Click();
        nota = i.NotaGravada;
        EXPECT_NE(i.ModalResult(), mrNone) << "the form closes";
        EXPECT_DOUBLE_EQ(i.codFornec, 504.0);
    }));
    ASSERT_GT(nota, 0);
    EXPECT_FALSE(demo.Banco().InTransaction());
    EXPECT_EQ(Nota(nota, QStringLiteral("NOTA_ENTRADA || '/' || SERIE || '/' || ESPECIE || '/' || CODIGO_FORNECEDOR || '/' || COALESCE(CODIGO_CLIENTE, 0) "
                                        "|| '/' || CODIGO_EMPRESA || '/' || VALOR_TOTAL || '/' || TOTAL_PRODUTOS || '/' || VALOR_SERVICO || '/' || "
                                        "VALOR_IPI || '/' || TIPO_FRETE || '/' || CHAVE_ACESSO_NFE || '/' || SEQUENCIAL_CATEGORIA_ENTRADA || '/' || "
                                        "SITUACAO || '/' || IMPORTADA || '/' || CONFERIDA || '/' || ESPECIE_VOLUMES || '/' || PESO_BRUTO || '/' || UF")),
              QStringLiteral("4521/1/NFe/504/0/1/600/600/0/0/C/") + kChaveImportacao + QStringLiteral("/71/A/1/N/CAIXA/252.5/SP"));
    EXPECT_EQ(Nota(nota, QStringLiteral("COALESCE(ORIGEM_FRETE, 0) || '/' || COALESCE(DESTINO_FRETE, 0)")), QStringLiteral("0/0"));
    ASSERT_GE(AssinadoPeloEmitente(FixtureImportacao("nfeProc_v200_importacao.xml")).length(), 5000);
    EXPECT_EQ(Nota(nota, QStringLiteral("NVL(LENGTH(ARQUIVO_XML), 0)")), QStringLiteral("0"))
        << "a document of 5000 characters or more is not kept with the invoice";
    EXPECT_EQ(Um(QStringLiteral("SELECT NUMERO_TITULO || '|' || VALOR || '|' || CODIGO_FORNECEDOR || '|' || CODIGO_EMPRESA || '|' || TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY') "
                                "FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = ")
                 + QString::number(nota, 'f', 0)),
              QStringLiteral("4521-1|600|504|1|14/01/2027"));
    EXPECT_EQ(Itens(nota, QStringLiteral("CODIGO_MATERIAL || '|' || CODIGO_NATUREZA_OPERACAO || '|' || CODIGO_ALMOXARIFADO")),
              QStringLiteral("9101|1102|1,9102|1102|1,9131|1102|1"));
    EXPECT_GT(Conta(QStringLiteral("NORVA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = ") + QString::number(nota, 'f', 0)), 0)
        << "the items' tax rows";
}

// The document's XML is kept after the invoice's commit while its text is shorter than 5000
// characters (a longer one, as the signed fixture is, is not: NFeGravaCabecalhoDaEmpresaDaTelaDeBusca).
TEST_F(GravacaoV1Demo, XmlCurtoGuardadoDepoisDoCommit)
{
    const QString texto = QStringLiteral("<x>") + QString(4999 - 8, QLatin1Char('a')) + QStringLiteral("</x>\n");
    ASSERT_EQ(texto.length(), 4999);
    double nota = 0;
    EXPECT_TRUE(Importa(true, [&](TF_Nota_Entrada_DE_PARA_Produtos& i) {
        Confirma(i);
        i.TextoXML = texto;
        dialogs.Expect(QStringLiteral("Dados Importados com sucesso."));
        i.B_Grava->Click();
        nota = i.NotaGravada;
    }));
    ASSERT_GT(nota, 0);
    EXPECT_FALSE(demo.Banco().InTransaction());
    EXPECT_EQ(Nota(nota, QStringLiteral("NVL(ARQUIVO_XML, '-')")), texto);
}

// The category's exit rebuilds a CT-e's titles with the carrier's name its rule reads: the
// carrier's, or none when the issuer is no carrier (the loading's titles had the issuer's name).
TEST_F(GravacaoV1Demo, TitulosDoCTeComONomeDaTransportadora)
{
    for (const bool transportadora : {true, false}) {
        if (!transportadora) demo.Executa(QStringLiteral("UPDATE NORVA_VEN.TRANSPORTADORA SET ID_ENTIDADE = 9999 WHERE ID_ENTIDADE = 201"));
        EXPECT_TRUE(Importa(false, [&](TF_Nota_Entrada_DE_PARA_Produtos& i) {
            i.RxMTitulos.First();
            EXPECT_EQ(TextoCampo(i.RxMTitulos, QStringLiteral("RazaoSocial")), i.L_Remetente->Caption()) << "loaded";
            Confirma(i, QStringLiteral("73"));
            ASSERT_FALSE(i.RxMTitulos.IsEmpty());
            i.RxMTitulos.First();
            EXPECT_EQ(TextoCampo(i.RxMTitulos, QStringLiteral("RazaoSocial")),
                      transportadora ? QStringLiteral("TRANSPORTES RODOFRIO LTDA") : QString())
                << transportadora;
            EXPECT_DOUBLE_EQ(NumeroCampo(i.RxMTitulos, QStringLiteral("Fornecedor")), 7201.0);
        }));
    }
}

// A CT-e 1.04 is written as a CT-e: no goods total, its service value, freight "C"; the documents
// it transports go with it when the category relates them.
TEST_F(GravacaoV1Demo, CTeGravaCabecalhoEDocumentosTransportados)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET RELACIONAR_DOCUMENTOS = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 73"));
    double nota = 0;
    EXPECT_TRUE(Importa(false, [&](TF_Nota_Entrada_DE_PARA_Produtos& i) {
        Confirma(i, QStringLiteral("73"));
        MapeiaCTe(i);
        EXPECT_EQ(i.RxMemoryDocRelacionados.RecordCount(), 2);
        nota = GravaCTe(i);
    }));
    ASSERT_GT(nota, 0);
    EXPECT_EQ(Nota(nota, QStringLiteral("NOTA_ENTRADA || '/' || ESPECIE || '/' || CODIGO_FORNECEDOR || '/' || VALOR_TOTAL || '/' || TOTAL_PRODUTOS || '/' || "
                                        "VALOR_SERVICO || '/' || TIPO_FRETE || '/' || CHAVE_ACESSO_NFE")),
              QStringLiteral("4812/CTe/7201/450/0/450/C/") + kChaveCTe104);
    // The freight's cities (Ribeirão Preto to Sertãozinho), which the invoice of a CT-e must carry.
    EXPECT_EQ(Nota(nota, QStringLiteral("ORIGEM_FRETE || '/' || DESTINO_FRETE")), QStringLiteral("2/3"));
    // The unit costs walked: the credited ICMS (54.00) out of the freight's 450.00, over its two units.
    EXPECT_EQ(Itens(nota, QStringLiteral("CODIGO_MATERIAL || '|' || QUANTIDADE || '|' || VALOR_TOTAL || '|' || VALOR_UNITARIO")).toStdString(), "9251|2|450|198")
        << "225 before the walk";
    EXPECT_EQ(Um(QStringLiteral("SELECT NUMERO_TITULO || '|' || VALOR || '|' || CODIGO_FORNECEDOR FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = ")
                 + QString::number(nota, 'f', 0)),
              QStringLiteral("4812-1|450|7201")) << "the carrier's supplier code";
    // The paper invoice is not in the system; the NF-e is one the company issued.
    EXPECT_EQ(Um(QStringLiteral("SELECT MODELO || '|' || TIPO || '|' || COALESCE(CHAVE_ACESSO, '') || '|' || COALESCE(NUMERO_DOCUMENTO, '') "
                                "FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE SEQUENCIAL_NOTA_ENTRADA = ")
                 + QString::number(nota, 'f', 0) + QStringLiteral(" ORDER BY ID_NOTA_ENTRADA_DOCUMENTOS")),
              QStringLiteral("NF|I||812,NFE|S|35261211444777000161550010000015001100015003|"));
}

// A failure inside the transaction leaves nothing: a CT-e without its service value fails with
// the conversion error, raised unchanged, and the form stays open.
TEST_F(GravacaoV1Demo, FalhaNaTransacaoNaoDeixaNada)
{
    const int notas = Conta(QStringLiteral("NORVA_MAT.NOTA_ENTRADA"));
    EXPECT_TRUE(Importa(false, [&](TF_Nota_Entrada_DE_PARA_Produtos& i) {
        Confirma(i, QStringLiteral("73"));
        MapeiaCTe(i);
        i.valorServico.clear();
        EXPECT_THROW(i.B_Grava->Click(), EConvertError);
        EXPECT_FALSE(demo.Banco().InTransaction());
        EXPECT_EQ(i.ModalResult(), mrNone);
    }));
    EXPECT_EQ(Conta(QStringLiteral("NORVA_MAT.NOTA_ENTRADA")), notas);
}

// The save's own statements prepare on the stand-in.
TEST_F(GravacaoV1Demo, InstrucoesDaGravacaoPreparam)
{
    for (const QString& sql : {ImportacaoV1SQL::InsereNotaEntrada(false), ImportacaoV1SQL::InsereNotaEntrada(true), ImportacaoV1SQL::GeraTributacaoItem()})
        EXPECT_EQ(demo.Conexao->Check(sql), QStringList()) << sql.toStdString();
}

// The road: the browser's "Importa XML", an NF-e 2.00 fetched by its key from the manager, mapped
// by the category and written; the browser lists the new invoice.
TEST_F(GravacaoV1Demo, NFe200BuscadaPelaChaveViraNotaListada)
{
    HttpTestServer manager;
    ASSERT_NO_FATAL_FAILURE(ServeDocumento(manager, FixtureImportacao("nfeProc_v200_importacao.xml")));
    double nota = 0;
    BuscaPelaChaveAoAbrir();
    modal.On(QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos"), [&](TForm& t) {
        auto& i = static_cast<TF_Nota_Entrada_DE_PARA_Produtos&>(t);
        Confirma(i);
        dialogs.Expect(QStringLiteral("Dados Importados com sucesso."));
        i.B_Grava->Click();
        nota = i.NotaGravada;
        return i.ModalResult();
    });
    f->btnImportaXML->Click();
    ASSERT_GT(nota, 0);
    EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos.get(), nullptr) << "the form goes when it closes";
    ASSERT_NO_FATAL_FAILURE(ListaTodasEPosiciona(nota));
    EXPECT_EQ(TextoCampo(f->Q_Nota_Entrada, QStringLiteral("NOTA_ENTRADA")), QStringLiteral("4521"));
    EXPECT_DOUBLE_EQ(NumeroCampo(f->Q_Nota_Entrada, QStringLiteral("CODIGO_FORNECEDOR")), 504.0);
}

// The road of a CT-e 1.04 file: read by the fetch form, mapped by hand, written; the browser
// lists it as a CT-e of the carrier.
TEST_F(GravacaoV1Demo, CTe104DoArquivoViraNotaListada)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("cte_4812.xml"));
    ASSERT_NO_FATAL_FAILURE(GravaArquivoImportacao(arquivo, AssinadoPeloEmitente(FixtureImportacao("cteProc_v104_importacao.xml")).toUtf8()));
    Manager(QStringLiteral("8080"));
    double nota = 0;
    LeArquivoCTeAoAbrir(arquivo);
    modal.On(QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos"), [&](TForm& t) {
        auto& i = static_cast<TF_Nota_Entrada_DE_PARA_Produtos&>(t);
        Confirma(i, QStringLiteral("73"));
        MapeiaCTe(i);
        nota = GravaCTe(i);
        return i.ModalResult();
    });
    f->btnImportaXML->Click();
    ASSERT_GT(nota, 0);
    ASSERT_NO_FATAL_FAILURE(ListaTodasEPosiciona(nota));
    EXPECT_EQ(TextoCampo(f->Q_Nota_Entrada, QStringLiteral("NOTA_ENTRADA")), QStringLiteral("4812"));
    EXPECT_EQ(TextoCampo(f->Q_Nota_Entrada, QStringLiteral("ESPECIE")), QStringLiteral("CTe"));
    EXPECT_DOUBLE_EQ(NumeroCampo(f->Q_Nota_Entrada, QStringLiteral("CODIGO_FORNECEDOR")), 7201.0);
}

// The NF-e's screws come on two lines (the second with freight and other expenses) and carry IPI
// the company credits: one item with the quantities added, written with IPI 0 beside the
// document's IPI, no expenses and no freight.
TEST_F(GravacaoV1Demo, ItemAgrupadoComIpiCreditado)
{
    QString xml = FixtureImportacao("nfeProc_v200_importacao.xml");
    const QString ipiNT = QStringLiteral("<IPI><cEnq>999</cEnq><IPINT><CST>53</CST></IPINT></IPI>");
    const int primeiro = xml.indexOf(ipiNT);
    ASSERT_GT(primeiro, 0);
    xml.replace(primeiro, ipiNT.size(),
                QStringLiteral("<IPI><cEnq>999</cEnq><IPITrib><CST>00</CST><vBC>125.00</vBC><pIPI>10.0000</pIPI><vIPI>12.50</vIPI></IPITrib></IPI>"));
    const int de = xml.indexOf(QStringLiteral("<det nItem=\"1\">")), ate = xml.indexOf(QStringLiteral("<det nItem=\"2\">"));
    QString segunda = xml.mid(de, ate - de);
    segunda.replace(QStringLiteral("nItem=\"1\""), QStringLiteral("nItem=\"4\""))
        .replace(QStringLiteral("<qCom>10.0000</qCom>"), QStringLiteral("<qCom>5.0000</qCom>"))
        .replace(QStringLiteral("<vProd>125.00</vProd>"), QStringLiteral("<vProd>62.50</vProd>"))
        .replace(QStringLiteral("<indTot>"), QStringLiteral("<vFrete>3.00</vFrete><vOutro>2.00</vOutro><indTot>"))
        .replace(QStringLiteral("<vIPI>12.50</vIPI>"), QStringLiteral("<vIPI>6.25</vIPI>"));
    xml.insert(xml.indexOf(QStringLiteral("<total>")), segunda);
    xml.replace(QStringLiteral("<vIPI>0.00</vIPI>"), QStringLiteral("<vIPI>18.75</vIPI>"));
    double nota = 0;
    EXPECT_TRUE(Importa(true, [&](TF_Nota_Entrada_DE_PARA_Produtos& i) {
        Confirma(i);
        ASSERT_EQ(i.RxMemoryData.RecordCount(), 4);
        NasLinhas(i, QStringLiteral("9101"), "IpiPara", QStringLiteral("000"));
        TituloDasLinhas(i);
        dialogs.Expect(QStringLiteral("Dados Importados com sucesso."));
        i.B_Grava->Click();
        nota = i.NotaGravada;
    }, xml));
    ASSERT_GT(nota, 0);
    EXPECT_EQ(Nota(nota, QStringLiteral("VALOR_IPI || ''")), QStringLiteral("18.75")) << "the document's IPI total";
    // The insert gives an item without ICMS ST its value less discount as ST base; the unit costs'
    // walk posts each item through the purchase-invoice item rules, which leave no ST base on it.
    EXPECT_EQ(Itens(nota, QStringLiteral("CODIGO_MATERIAL || '|' || QUANTIDADE || '|' || VALOR_TOTAL || '|' || CREDITA_IPI || '|' || VALOR_IPI || '|' || "
                                          "VALOR_IPI_NFE || '|' || DESPESAS_ACESSORIAS || '|' || VALOR_FRETE || '|' || BASE_CALCULO_ICMS_ST || '|' || "
                                          "LIBERADO_VALOR_ICMS_NFE"))
                  .toStdString(),
              "9101|15|187.5|1|0|18.75|0|0|0|1,9102|20|300|0|0|0|0|0|0|1,9131|500|175|0|0|0|0|0|0|1");
}

// A direct-application item on a direct purchase order gets one cost object per account and cost
// object of the order's cost lines, with the shares of its value; the user is told to distribute
// its costs before closing the invoice.
TEST_F(GravacaoV1Demo, ObjetosDeCustoPorLinhaDeCustoDaOrdemDireta)
{
    for (const char* sql : {
             "INSERT INTO NORVA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, NUMERO_ORDEM, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
             "DATA_EMISSAO, VALOR_TOTAL, CODIGO_INDICE, ENVIADA, APROVADO, PREVISAO_ENTREGA, DIRETA) "
             "VALUES (2026, 31, 'OC-31', 1, 504, SYSDATE - 10, 300, 1, 1, 'S', SYSDATE - 3, 1)",
             "INSERT INTO NORVA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, QUANTIDADE, "
             "QUANTIDADE_RECEBIDA, VALOR_UNITARIO, VALOR_TOTAL, APROVADO, TIPO_APLICACAO) VALUES (31, 2026, 31, 9101, 10, 0, 30, 300, 1, 'A')",
             "INSERT INTO NORVA_MAT.ITEM_COMPRA_CUSTO (ID_ITEM_COMPRA, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR) VALUES (31, 3101, 410, 200)",
             "INSERT INTO NORVA_MAT.ITEM_COMPRA_CUSTO (ID_ITEM_COMPRA, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR) VALUES (31, 3102, 0, 100)",
             // The order look-up lists the orders whose materials have a material group.
             "UPDATE NORVA_MAT.MATERIAL SET CODIGO_FAMILIA = 8, CODIGO_GRUPO = 1 WHERE CODIGO_MATERIAL = 9101",
             "INSERT INTO NORVA_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, NOME) VALUES (8, 1, 'FIXADORES')",
         })
        demo.Executa(QString::fromUtf8(sql));
    double nota = 0;
    EXPECT_TRUE(Importa(true, [&](TF_Nota_Entrada_DE_PARA_Produtos& i) {
        Confirma(i);
        // The order chosen by its document on the screws' row: the memo keeps its key, the row
        // becomes of direct application and "Itens Compra" lists the order's item.
        ASSERT_TRUE(i.RxMemoryData.Locate(QStringLiteral("ProdutoPara"), Variant(QStringLiteral("9101")), {}));
        modal.On(QStringLiteral("TF_PesquisaGlobal"), [](TForm& p) {
            auto& pesquisa = static_cast<TF_PesquisaGlobal&>(p);
            if (!pesquisa.Query->Active()) pesquisa.Query->Open();
            EXPECT_TRUE(pesquisa.Query->Locate(QStringLiteral("Documento"), Variant(QStringLiteral("OC-31")), {}));
            return mrOk;
        });
        i.B_OrdemCompra->Click();
        EXPECT_EQ(i.Memo_OrdemCompra->Lines().Text().trimmed(), QStringLiteral("2026/31"));
        EXPECT_EQ(NumeroCampo(i.RxMemoryData, QStringLiteral("AplicacaoDireta")), 1.0);
        EXPECT_EQ(i.qryItensCompra.RecordCount(), 1);
        dialogs.Expect(QStringLiteral("Dados Importados com sucesso."));
        dialogs.Expect(QStringLiteral("No documento importado existem itens de aplicação direta.\rAntes de fechar esta nota de entrada deverá ser "
                                      "informado a distribuição de custos do item."));
        i.B_Grava->Click();
        nota = i.NotaGravada;
    }));
    ASSERT_GT(nota, 0);
    // 125.00 in the shares 2/3 and 1/3, each to the cent; a cost object 0 is none.
    EXPECT_EQ(Um(QStringLiteral("SELECT CODIGO_MATERIAL || '|' || CODIGO_EMPENHO || '|' || COALESCE(CODIGO_OBJETO_CUSTO, -1) || '|' || VALOR "
                                "FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = ")
                 + QString::number(nota, 'f', 0) + QStringLiteral(" ORDER BY CODIGO_EMPENHO")),
              QStringLiteral("9101|3101|410|83.33,9101|3102|-1|41.67"));
    EXPECT_EQ(Um(QStringLiteral("SELECT ANO_ORDEM_COMPRA || '/' || NUMERO_ORDEM_COMPRA FROM NORVA_MAT.ORDEM_COMPRA_ENTREGUE WHERE SEQUENCIAL_NOTA_ENTRADA = ")
                 + QString::number(nota, 'f', 0)),
              QStringLiteral("2026/31")) << "the order delivered";
}

// The loader's titles of a CT-e by the carrier's rule split as the second form's loading does, by
// the approval criterion: with "S" the last instalment takes what the others left and the first
// of several is approved; with "T" every instalment is its share and none is approved.
TEST_F(GravacaoV1Demo, TitulosDoCTePelaRegraSeguemOCriterio)
{
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET UTILIZA_FECHAMENTO_FIN_FRETE = 1"));
    int n = 1;
    for (const auto& [percentual, dias] : {std::pair{30.0, 0}, std::pair{30.0, 30}, std::pair{40.0, 60}})
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.TRANSP_PARAMETROS_PARCELAS (ID_TRANSP_PARAMETROS_REGRAS, NUMERO, PERCENTUAL, DIAS_VENCIMENTO) "
                                    "VALUES (9, %1, %2, %3)")
                         .arg(n++)
                         .arg(percentual, 0, 'f', 4)
                         .arg(dias));
    QString cte = FixtureImportacao("cteProc_v104_importacao.xml");
    cte.replace(QStringLiteral("<vTPrest>450.00</vTPrest>"), QStringLiteral("<vTPrest>100.01</vTPrest>"));
    struct Caso {
        const char* criterio;
        QStringList esperado;
    } casos[] = {{"S", {"30|1", "30|0", "40.01|0"}}, {"T", {"30|0", "30|0", "40|0"}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.criterio);
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.TRANSPORTADORA SET ID_TRANSP_PARAMETROS_REGRAS = 9, CRITERIO_APROVACAO_PARCELAS = '")
                     + QLatin1String(c.criterio) + QStringLiteral("' WHERE ID_ENTIDADE = 201"));
        EXPECT_TRUE(Importa(false,
                            [&](TF_Nota_Entrada_DE_PARA_Produtos& i) {
                                // Loaded again once the freight category is known, the issuer
                                // looked up by its CNPJ as at the first load.
                                i.SetSeqCategoriaEntrada(Variant(73.0));
                                i.codigo_fornecedor = 0;
                                i.CarregaDadosNotaFiscal();
                                QStringList titulos;
                                for (i.RxMTitulos.First(); !i.RxMTitulos.Eof(); i.RxMTitulos.Next())
                                    titulos << QString::number(NumeroCampo(i.RxMTitulos, QStringLiteral("Valor"))) + QLatin1Char('|')
                                                   + QString::number(NumeroCampo(i.RxMTitulos, QStringLiteral("Aprovado")));
                                EXPECT_EQ(titulos, c.esperado);
                            },
                            cte));
    }
}

// A CT-e whose two lines go to two materials teaches the category one description, with its own
// item's material: the first form learns one row per load of the module, and none once it has.
TEST_F(GravacaoV1Demo, CTeEnsinaADescricaoDeCadaItem)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, NOME, CODIGO_UNIDADE_MEDIDA, TIPO_MATERIAL, SITUACAO, "
                                "CODIGO_ALMOXARIFADO) VALUES (9252, 'PEDAGIO SOBRE COMPRAS', 'PEDAGIO SOBRE COMPRAS', 'UN', 'S', 'D', 1)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES (9252, 1, 1)"));
    ParametroCteGravadoPrimeiroFormulario = false;
    const QString aprendidos = QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.PARAMETRO_IMPORT_XML_CTE WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 73");
    const int antes = Um(aprendidos).toInt();
    EXPECT_TRUE(Importa(false, [&](TF_Nota_Entrada_DE_PARA_Produtos& i) {
        Confirma(i, QStringLiteral("73"));
        ASSERT_TRUE(i.RxMemoryData.Locate(QStringLiteral("ProdutoDescricao"), Variant(QStringLiteral("PEDAGIO")), {}));
        i.RxMemoryData.Edit();
        i.RxMemoryData.FieldByName(QStringLiteral("ProdutoPara")).AsString(QStringLiteral("9252"));
        if (i.RxMemoryData.State() != dsBrowse) i.RxMemoryData.Post();
        MapeiaCTe(i);
        EXPECT_GT(GravaCTe(i), 0);
    }));
    EXPECT_EQ(Um(aprendidos).toInt(), antes + 1) << "one row for the two descriptions";
    EXPECT_TRUE(ParametroCteGravadoPrimeiroFormulario);
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.PARAMETRO_IMPORT_XML_CTE WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 73 AND "
                                "CODIGO_MATERIAL || '|' || UNIDADE_MEDIDA || '|' || CST_ICMS IN ('9251|UN|000', '9252|UN|000')")),
              QStringLiteral("1"))
        << "learned with its own item's material";
}

// A refusal among the items (a warehouse the material may not use) rolls back the header and
// everything learned before it.
TEST_F(GravacaoV1Demo, RecusaNosItensDesfazTudo)
{
    const int notas = Conta(QStringLiteral("NORVA_MAT.NOTA_ENTRADA"));
    const int depara = Conta(QStringLiteral("NORVA_MAT.DEPARA_NATUREZA_OPERACAO"));
    const int conversoes = Conta(QStringLiteral("NORVA_MAT.CONVERSAO_UNIDADE"));
    EXPECT_TRUE(Importa(true, [&](TF_Nota_Entrada_DE_PARA_Produtos& i) {
        Confirma(i);
        NasLinhas(i, QStringLiteral("9131"), "CodigoAlmoxarifado", QStringLiteral("2"));
        dialogs.ExpectContaining(QStringLiteral("ATENÇÃO: O almoxarifado 2 não está permitido para o material/produto 9131!"));
        EXPECT_THROW(i.B_Grava->Click(), EAbort);
        EXPECT_FALSE(demo.Banco().InTransaction());
        EXPECT_EQ(i.ModalResult(), mrNone);
    }));
    EXPECT_EQ(Conta(QStringLiteral("NORVA_MAT.NOTA_ENTRADA")), notas);
    EXPECT_EQ(Conta(QStringLiteral("NORVA_MAT.ITEM_ENTRADA WHERE CODIGO_MATERIAL IN (9101, 9102, 9131) AND SEQUENCIAL_NOTA_ENTRADA NOT IN "
                                   "(SELECT SEQUENCIAL_NOTA_ENTRADA FROM NORVA_MAT.NOTA_ENTRADA)")),
              0);
    EXPECT_EQ(Conta(QStringLiteral("NORVA_MAT.DEPARA_NATUREZA_OPERACAO")), depara);
    EXPECT_EQ(Conta(QStringLiteral("NORVA_MAT.CONVERSAO_UNIDADE")), conversoes);
}

// An issuer without entity is refused as the document opens: no form stays, no invoice is written.
TEST_F(GravacaoV1Demo, EmissorSemEntidadeNaoAbreNemGrava)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ENTIDADE SET CPF_CNPJ = '00000000000000' WHERE ID_ENTIDADE = 201"));
    const int notas = Conta(QStringLiteral("NORVA_MAT.NOTA_ENTRADA"));
    dialogs.Expect(QStringLiteral("Entidade não cadastrada"));
    bool passou = false;
    dados->RGPTIPO->ItemIndex(1);
    modal.Always(QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos"), [&](TForm&) {
        passou = true;
        return mrCancel;
    });
    EXPECT_THROW(dados->ImportaNoPrimeiroFormulario(AssinadoPeloEmitente(FixtureImportacao("cteProc_v104_importacao.xml")), kChaveCTe104), EAbort);
    EXPECT_FALSE(passou) << "the form is not left to the user";
    EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos.get(), nullptr);
    EXPECT_EQ(Conta(QStringLiteral("NORVA_MAT.NOTA_ENTRADA")), notas);
}

// A title whose supplier is inactive stops the save at the titles, after the header and the items
// were written: all of it is rolled back.
TEST_F(GravacaoV1Demo, TituloDeFornecedorInativoDesfazTudo)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 201"));
    const int notas = Conta(QStringLiteral("NORVA_MAT.NOTA_ENTRADA"));
    const int titulos = Conta(QStringLiteral("NORVA_FIN.TITULO_PAGAR"));
    const int itens = Conta(QStringLiteral("NORVA_MAT.ITEM_ENTRADA"));
    EXPECT_TRUE(Importa(true, [&](TF_Nota_Entrada_DE_PARA_Produtos& i) {
        Confirma(i);
        // The title given to the carrier, a supplier of an inactive entity.
        Valor(i.RxMTitulos, 1, "Fornecedor", 7201);
        dialogs.Expect(QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
        EXPECT_THROW(i.B_Grava->Click(), EAbort);
        EXPECT_FALSE(demo.Banco().InTransaction());
        EXPECT_EQ(i.ModalResult(), mrNone);
    }));
    EXPECT_EQ(Conta(QStringLiteral("NORVA_MAT.NOTA_ENTRADA")), notas);
    EXPECT_EQ(Conta(QStringLiteral("NORVA_FIN.TITULO_PAGAR")), titulos);
    EXPECT_EQ(Conta(QStringLiteral("NORVA_MAT.ITEM_ENTRADA")), itens);
}

// A failure after the commit leaves the invoice written and says so: a CT-e whose start
// municipality the company does not know is written without origin city, and the unit costs'
// walk stops at the invoice's rule for it; the error names the invoice, which the browser lists.
TEST_F(GravacaoV1Demo, FalhaDepoisDoCommitNomeiaANotaGravada)
{
    QString cte = FixtureImportacao("cteProc_v104_importacao.xml");
    cte.replace(QStringLiteral("<cMunIni>3543402</cMunIni>"), QStringLiteral("<cMunIni>9999999</cMunIni>"));
    const int notas = Conta(QStringLiteral("NORVA_MAT.NOTA_ENTRADA"));
    double nota = 0;
    EXPECT_TRUE(Importa(false, [&](TF_Nota_Entrada_DE_PARA_Produtos& i) {
        Confirma(i, QStringLiteral("73"));
        MapeiaCTe(i);
        dialogs.Expect(QStringLiteral("Dados Importados com sucesso."));
        dialogs.Expect(QStringLiteral("Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo Município Origem. Por favor, verifique!"));
        try {
            i.B_Grava->Click();
            ADD_FAILURE() << "the walk stops";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("A nota de entrada 4812 já está gravada (sequencial ") + QString::number(i.NotaGravada, 'f', 0)
                                       + QStringLiteral(")."));
        }
        nota = i.NotaGravada;
        EXPECT_NE(i.ModalResult(), mrNone) << "the form closes";
        EXPECT_FALSE(demo.Banco().InTransaction());
    }, cte));
    ASSERT_GT(nota, 0);
    EXPECT_EQ(Conta(QStringLiteral("NORVA_MAT.NOTA_ENTRADA")), notas + 1);
    EXPECT_EQ(Nota(nota, QStringLiteral("COALESCE(ORIGEM_FRETE, 0) || '/' || DESTINO_FRETE")), QStringLiteral("0/3"));
    ASSERT_NO_FATAL_FAILURE(ListaTodasEPosiciona(nota));
}

// An NF-e fetched by its key whose text says layout 2.00 but is no NF-e of that layout: a CT-e's
// text fails the binding, whose error reaches the fetch form's message box; an NF-e envelope
// without its document is refused by the received-document check before any form reads it.
// No import form opens, no invoice row.
// A text that is not the document of the fetch screen's kind fails in the binding, whose own
// error reaches the caller.
TEST_F(GravacaoV1Demo, OutroDocumentoFalhaNaLigacao)
{
    for (const auto& [texto, nfe] : {std::pair{"cteProc_v104_importacao.xml", true}, std::pair{"nfeProc_v200_importacao.xml", false}}) {
        dados->RGPTIPO->ItemIndex(nfe ? 0 : 1);
        auto i = std::make_unique<TF_Nota_Entrada_DE_PARA_Produtos>(f.get(), dados.get());
        i->XMLDocument1.SetXML(AssinadoPeloEmitente(FixtureImportacao(texto)));
        EXPECT_THROW(i->ExecutaWS(), EIntfCastError) << texto;
    }
}

TEST_F(GravacaoV1Demo, NFeForaDoLeiauteBuscadaPelaChaveMostraOErro)
{
    HttpTestServer manager;
    ASSERT_TRUE(manager.Listen());
    QByteArray resposta;
    manager.Handler = [&resposta](const HttpTestRequest&) {
        HttpTestResponse r;
        r.body = AssinadoPeloEmitente(QString::fromUtf8(resposta)).toUtf8();
        return r;
    };
    Manager(QString::number(manager.Port()));
    const int notas = Conta(QStringLiteral("NORVA_MAT.NOTA_ENTRADA"));
    struct Caso {
        const char* texto;
        const char* titulo;
        bool erro;
        const char* recusa;  // the received-document check's, before any form reads it
    } casos[] = {
        {R"(<?xml version="1.0"?><cteProc xmlns="http://www.portalfiscal.inf.br/cte" versao="2.00"><CTe/></cteProc>)", "Erro ao importar XML", true, nullptr},
        {R"(<?xml version="1.0"?><nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="2.00"><protNFe versao="2.00"/></nfeProc>)", nullptr, true,
         "não é uma NF-e nem um CT-e"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        resposta = QByteArray(c.texto);
        dialogs.Clear();
        modal.On(QStringLiteral("TF_Dados_XML_Novo"), [&](TForm& t) {
            auto& d = static_cast<TF_Dados_XML_Novo&>(t);
            d.edt_ChaveAcesso->Caption(kChaveImportacao);
            dialogs.Allow(QString());
            // The refusal's silent stop is told in the step's box too, and goes on to the caller.
            if (c.recusa) {
                try {
                    d.B_Importa->Click();
                    ADD_FAILURE() << "accepted";
                } catch (const EDocumentoRecebido& e) {
                    EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.recusa))) << e.what();
                }
            } else if (c.erro) EXPECT_ANY_THROW(d.B_Importa->Click());
            else EXPECT_THROW(d.B_Importa->Click(), EAbort);
            return mrCancel;
        });
        try {
            f->btnImportaXML->Click();
        } catch (const Exception&) {
        }
        QString texto;
        for (const auto& call : dialogs.Calls())
            if (c.titulo && call.caption == QString::fromUtf8(c.titulo)) texto = call.text;
        if (c.titulo) EXPECT_FALSE(texto.isEmpty()) << "the error is shown in the fetch form's box";
        if (!c.erro) EXPECT_EQ(texto, QStringLiteral("Fornecedor não cadastrado"));
        EXPECT_EQ(modal.Shown().count(QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos")), 0);
        EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos.get(), nullptr);
        EXPECT_EQ(Conta(QStringLiteral("NORVA_MAT.NOTA_ENTRADA")), notas);
    }
}

// Every statement of the first form's load, mapping and "&Grava" prepares on the stand-in: the
// form's own, the shared steps' and the texts its queries hold once a CT-e 1.04 was written.
namespace {
// The item table's rows as "field|field|..." per row, in the table's order.
QStringList LinhasItens(TRxMemoryData& t, std::initializer_list<const char*> campos)
{
    QStringList linhas;
    for (t.First(); !t.Eof(); t.Next()) {
        QStringList l;
        for (const char* c : campos) {
            const TField& f = t.FieldByName(QString::fromLatin1(c));
            l << (f.IsNull() ? QStringLiteral("-") : f.AsString());
        }
        linhas << l.join(QLatin1Char('|'));
    }
    return linhas;
}
std::string Linhas(const QStringList& l)
{
    return l.join(QStringLiteral("; ")).toStdString();
}
} // namespace

// The first form's mapping of an NF-e 2.00: the DE columns show the codes as read (IPI unpadded),
// the base reduction is not taken, ICMS40's relieved ICMS is its vICMS, and the PARA codes are
// checked as they are written: a CFOP the company refuses stops the mapping.
TEST_F(GravacaoV1Demo, MapeamentoDaNFeNoPrimeiroFormulario)
{
    QString nfe = FixtureImportacao("nfeProc_v200_importacao.xml");
    // Item 1 reduced by 10 %, item 2 relieved (ICMS40 with its vICMS), item 3 with IPI 50.
    nfe.replace(QStringLiteral("<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>125.00</vBC>"),
                QStringLiteral("<ICMS20><orig>0</orig><CST>20</CST><modBC>3</modBC><pRedBC>10.00</pRedBC><vBC>125.00</vBC>"));
    nfe.replace(QStringLiteral("<vICMS>22.50</vICMS></ICMS00>"), QStringLiteral("<vICMS>22.50</vICMS></ICMS20>"));
    nfe.replace(QStringLiteral("<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>300.00</vBC><pICMS>18.0000</pICMS><vICMS>54.00</vICMS></ICMS00>"),
                QStringLiteral("<ICMS40><orig>0</orig><CST>40</CST><vICMS>7.00</vICMS><motDesICMS>9</motDesICMS></ICMS40>"));
    nfe.replace(QStringLiteral("<IPINT><CST>53</CST></IPINT></IPI><PIS><PISAliq><CST>01</CST><vBC>175.00</vBC>"),
                QStringLiteral("<IPITrib><CST>50</CST><vBC>175.00</vBC><pIPI>5.00</pIPI><vIPI>8.75</vIPI></IPITrib></IPI><PIS><PISAliq><CST>01</CST><vBC>175.00</vBC>"));
    EXPECT_TRUE(Importa(true, [&](TF_Nota_Entrada_DE_PARA_Produtos& i) {
        Confirma(i);
        EXPECT_EQ(Linhas(LinhasItens(i.RxMemoryData, {"ProdutoDe", "IcmsDe", "IpiDe", "ReducaoIcms", "ValorIcms", "AliquotaIPI", "ValorIPI"})),
                  "1001|020|53|-|22,5|-|-; 1002|040|53|-|7|-|-; 1003|000|50|-|31,5|5|8,75");
    }, nfe));
    // The category maps 5102 to a CFOP the company does not take for this supplier.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.DEPARA_NATUREZA_OPERACAO SET CODIGO_NATUREZA_OPERACAO_PARA = '9999' WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71"));
    EXPECT_TRUE(Importa(true, [&](TF_Nota_Entrada_DE_PARA_Produtos& i) {
        dialogs.Expect(QStringLiteral("CFOP inválido."));
        EXPECT_THROW(Confirma(i), EAbort);
        EXPECT_EQ(i.RxMemoryData.RecordCount(), 1) << "the mapping stops on the first line";
    }, nfe));
}

// A PIS or COFINS group of an NF-e item without rate, base and value (PISNT) leaves them empty
// on the first form's row.
TEST_F(GravacaoV1Demo, PisCofinsSemValoresDaNFeNoPrimeiroFormulario)
{
    QString nfe = FixtureImportacao("nfeProc_v200_importacao.xml");
    nfe.replace(QStringLiteral("<PIS><PISAliq><CST>01</CST><vBC>125.00</vBC><pPIS>1.6500</pPIS><vPIS>2.06</vPIS></PISAliq></PIS>"),
                QStringLiteral("<PIS><PISNT><CST>06</CST></PISNT></PIS>"));
    EXPECT_TRUE(Importa(true, [&](TF_Nota_Entrada_DE_PARA_Produtos& i) {
        Confirma(i);
        ASSERT_TRUE(i.RxMemoryData.Locate(QStringLiteral("ProdutoDe"), Variant(QStringLiteral("1001")), {}));
        EXPECT_EQ(TextoCampo(i.RxMemoryData, QStringLiteral("CofinsDe")), QStringLiteral("06"));
        for (const char* c : {"AliquotaPis", "BaseCalculoPIS", "ValorPIS"})
            EXPECT_TRUE(i.RxMemoryData.FieldByName(QString::fromLatin1(c)).IsNull()) << c;
        EXPECT_DOUBLE_EQ(NumeroCampo(i.RxMemoryData, QStringLiteral("ValorCofins")), 9.5);
    }, nfe));
}

// The first form's mapping of a CT-e 1.04: rows in the document's order; a line with a parameter
// takes no ICMS base or value of the document; a line without one has the document's ICMS, no
// PIS/COFINS, no freight and no unit; the CT-e's ICMSOutraUF is not a group the reader takes.
TEST_F(GravacaoV1Demo, MapeamentoDoCTeNoPrimeiroFormulario)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, SEQUENCIAL_CATEGORIA_ENTRADA, "
                                "MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA, CST_ICMS, ALIQUOTA_ICMS, CST_IPI, CST_PIS_COFINS) "
                                "VALUES (9002, 73, 'FRETE PESO', 9251, 'UN', '000', 12, '003', '50')"));
    EXPECT_TRUE(Importa(false, [&](TF_Nota_Entrada_DE_PARA_Produtos& i) {
        Confirma(i, QStringLiteral("73"));
        EXPECT_EQ(Linhas(LinhasItens(i.RxMemoryData, {"ProdutoDescricao", "ProdutoPara", "IcmsDe", "IpiDe", "BaseCalculoIcms", "ValorIcms",
                                                      "ReducaoIcms", "CofinsDe", "ValorPIS", "ValorFrete", "UnidadeMedida"})),
                  "FRETE PESO|9251|00|-|-|-|-|-|-|-|UN; PEDAGIO|-|00|053|450|54|-||0|0|-");
    }));
    QString outra = FixtureImportacao("cteProc_v104_importacao.xml");
    outra.replace(QStringLiteral("<ICMS00>\n            <CST>00</CST>"), QStringLiteral("<ICMSOutraUF>\n            <CST>90</CST>"));
    outra.replace(QStringLiteral("</ICMS00>"), QStringLiteral("</ICMSOutraUF>"));
    EXPECT_TRUE(Importa(false, [&](TF_Nota_Entrada_DE_PARA_Produtos& i) {
        Confirma(i, QStringLiteral("73"));
        i.RxMemoryData.Last();
        EXPECT_EQ(TextoCampo(i.RxMemoryData, QStringLiteral("IcmsDe")), QString()) << "ICMSOutraUF is not read";
    }, outra));
}

// The first form learns at most one CT-e parameter row per run, keyed as the mapping left its
// look-up: with every line mapped by a parameter the look-up has no key and the current item's
// description is learned; a key that finds its row learns nothing.
TEST_F(GravacaoV1Demo, ParametroCteDaChaveDoMapeamento)
{
    EXPECT_TRUE(Importa(false, [&](TF_Nota_Entrada_DE_PARA_Produtos& i) {
        i.SetSeqCategoriaEntrada(Variant(73.0));
        i.RxMemoryData.Append();
        i.RxMemoryData.FieldByName(QStringLiteral("ProdutoDescricao")).AsString(QStringLiteral("Frete peso"));
        i.RxMemoryData.Post();
        i.Q_InsereItemNota.SQL.Text(QStringLiteral("SELECT :CODIGO_MATERIAL, :CODIGO_UNIDADE_MEDIDA FROM DUAL"));
        i.Q_InsereItemNota.ParamByName(QStringLiteral("CODIGO_MATERIAL")).AsFloat(9251);
        i.Q_InsereItemNota.ParamByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).AsString(QStringLiteral("UN"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, SEQUENCIAL_CATEGORIA_ENTRADA, "
                                    "MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA) VALUES (9003, 73, 'FRETE PESO', 9251, 'UN')"));
        const QString conta = QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.PARAMETRO_IMPORT_XML_CTE WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 73 "
                                             "AND MATERIAL_DESCRICAO_DE = 'FRETE PESO'");
        struct Caso {
            const char* chave;  // the description the mapping left in the look-up, null: none
            int novas;
        } casos[] = {{"FRETE PESO", 0}, {nullptr, 1}};
        for (const Caso& c : casos) {
            ParametroCteGravadoPrimeiroFormulario = false;
            i.Q_parametros_cte.Close();
            if (c.chave) {
                i.Q_parametros_cte.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).Value(Variant(73.0));
                i.Q_parametros_cte.ParamByName(QStringLiteral("MATERIAL_DESCRICAO_DE")).AsString(QString::fromLatin1(c.chave));
            } else {
                // As a mapping whose lines all had their parameter leaves it: never keyed.
                for (int p = 0; p < i.Q_parametros_cte.Params.Count(); ++p) i.Q_parametros_cte.Params[p].Bound(false);
            }
            const int antes = Um(conta).toInt();
            i.gravaParametrosCte();
            EXPECT_EQ(Um(conta).toInt(), antes + c.novas) << (c.chave ? c.chave : "no key");
            EXPECT_EQ(ParametroCteGravadoPrimeiroFormulario, c.novas == 1);
        }
        // Once learned, nothing more in this run.
        i.Q_parametros_cte.Close();
        const int antes = Um(conta).toInt();
        i.gravaParametrosCte();
        EXPECT_EQ(Um(conta).toInt(), antes);
    }));
}

// With no warehouse of the material for the company and no orders listed, the material takes
// the company's lowest warehouse that stocks it, with the material's direct application.
TEST_F(GravacaoV1Demo, MaterialSemAlmoxarifadoDaEmpresa)
{
    // The screw's own warehouse 88 is another company's; the company's 1 and 5 stock it.
    for (const char* sql : {"INSERT INTO NORVA_MAT.V_ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) VALUES (88, 2, 'OUTRA EMPRESA')",
                            "INSERT INTO NORVA_MAT.V_ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) VALUES (5, 1, 'QUINTO')",
                            "INSERT INTO NORVA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES (9101, 5, 1)",
                            "UPDATE NORVA_MAT.MATERIAL SET CODIGO_ALMOXARIFADO = 88, APLICACAO_DIRETA = 1 WHERE CODIGO_MATERIAL = 9101"})
        demo.Executa(QString::fromUtf8(sql));
    ASSERT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.ESTOQUE WHERE CODIGO_MATERIAL = 9101 AND CODIGO_ALMOXARIFADO = 1")), QStringLiteral("1"));
    EXPECT_TRUE(Importa(true, [&](TF_Nota_Entrada_DE_PARA_Produtos& i) {
        Confirma(i);
        ASSERT_TRUE(i.RxMemoryData.Locate(QStringLiteral("ProdutoPara"), Variant(QStringLiteral("9101")), {}));
        EXPECT_EQ(NumeroCampo(i.RxMemoryData, QStringLiteral("CodigoAlmoxarifado")), 1) << "the lower of the company's two";
        EXPECT_EQ(NumeroCampo(i.RxMemoryData, QStringLiteral("AplicacaoDireta")), 1);
    }));
}

// The titles grid's menu of a CT-e: "&Adiciona" (Insert) adds a title, "&Exclui" (Ctrl+Delete)
// takes the current one away, as the buttons do.
TEST_F(GravacaoV1Demo, MenuDosTitulosDoCTe)
{
    EXPECT_TRUE(Importa(false, [&](TF_Nota_Entrada_DE_PARA_Produtos& i) {
        ASSERT_NE(i.PopupMenuTitulos, nullptr);
        EXPECT_EQ(i.cxGrid2->PopupMenu(), i.PopupMenuTitulos);
        EXPECT_EQ(i.AdicionaTitulo1->Caption(), QStringLiteral("&Adiciona"));
        EXPECT_EQ(i.AdicionaTitulo1->ShortCut(), TShortCut(45)) << "Insert";
        EXPECT_EQ(i.ExcluiTitulo1->Caption(), QStringLiteral("&Exclui"));
        EXPECT_EQ(i.ExcluiTitulo1->ShortCut(), TShortCut(16430)) << "Ctrl+Delete";
        EXPECT_FALSE(i.ModificaTitulo1->Visible());
        const int antes = i.RxMTitulos.RecordCount();
        i.AdicionaTitulo1->Click();
        if (i.RxMTitulos.State() != dsBrowse) i.RxMTitulos.Post();
        EXPECT_EQ(i.RxMTitulos.RecordCount(), antes + 1);
        i.ExcluiTitulo1->Click();
        EXPECT_EQ(i.RxMTitulos.RecordCount(), antes);
    }));
}

// "&DANFE" of the first form goes through the fetch screen that opened it, under the key it
// shows, even with the purchase-invoice browser open on another manager.
TEST_F(GravacaoV1Demo, DanfePelaTelaDeBusca)
{
    HttpTestServer manager;
    ASSERT_TRUE(manager.Listen());
    ServeDanfe(manager);
    dados->ServerURL = manager.BaseUrl();
    dados->edt_ChaveAcesso->Caption(QStringLiteral(" ") + kChaveImportacao + QStringLiteral(" "));
    f->ServerURL = QStringLiteral("http://127.0.0.1:1");
    auto shell = std::make_shared<ShellGravado>();
    SetShellRunner(shell);
    const QString arquivo = QDir(PastaTemporaria()).filePath(kChaveImportacao + QStringLiteral(".pdf"));
    QFile::remove(arquivo);
    EXPECT_TRUE(Importa(true, [&](TF_Nota_Entrada_DE_PARA_Produtos& i) { i.btnPreview->Click(); }));
    SetShellRunner(nullptr);
    ASSERT_NO_FATAL_FAILURE(ConfereDanfeBaixada(manager, arquivo));
    EXPECT_EQ(shell->Comandos.size(), 1u);
    QFile::remove(arquivo);
}

TEST_F(GravacaoV1Demo, CadaInstrucaoDaCargaMapeamentoEGravacaoPrepara)
{
    namespace S = ImportacaoV1SQL;
    namespace X = ImportacaoXmlSQL;
    namespace C = ImportacaoCTeSQL;
    const QChar nl = QLatin1Char('\n');
    QStringList todas{
        // The form's own.
        S::Fornecedor(false), S::Fornecedor(true), S::ItensCompra(), S::MaterialFornecedor(), S::BuscaParametroImport(), S::FornecedorCfop(),
        S::PesquisaCfop(), S::CheckCfop(), S::CstPadraoIpi(), S::Material(), S::InsereNotaEntrada(false), S::InsereNotaEntrada(true), S::GeraTributacaoItem(),
        // Loading and mapping through the engine.
        ImportacaoSQL::Categoria(), ImportacaoSQL::UfEmpresa(), ImportacaoSQL::UfFornecedor(), ImportacaoSQL::ParametrosMateriais(), ImportacaoSQL::PesquisaCategoria(), ImportacaoSQL::NatOperacao(), ImportacaoSQL::STIcmsPara(),
        ImportacaoSQL::IPIPara(), X::PISCofinsPara(), ImportacaoSQL::AplicacaoDireta(), ImportacaoSQL::PesquisaAlmoxarifado(), ImportacaoSQL::PesquisaUnidade(),
        ImportacaoSQL::PesquisaMaterial(false, false), ImportacaoSQL::PesquisaMaterial(true, false), ImportacaoSQL::PesquisaMaterialOrdens(1), ImportacaoSQL::PesquisaMaterialOrdens(3),
        ImportacaoSQL::PesquisaSituacaoIcms(), ImportacaoSQL::PesquisaSituacaoIpi(), ImportacaoSQL::PesquisaSituacaoPisCofins(), ImportacaoSQL::PesquisaFornecedorTitulo(),
        ImportacaoSQL::PesquisaCfopEscopo(true), ImportacaoSQL::PesquisaCfopEscopo(false), ImportacaoSQL::RegraCFOP(1), C::VerificaTransportadora(), C::ParametroCTe(),
        // The save's shared steps.
        ImportacaoSQL::ClienteEntidade(), ImportacaoSQL::FornecedorEntidade(), ImportacaoSQL::ModeloDocumento(), ImportacaoSQL::Cidade(), ImportacaoSQL::BuscaMaterialFornecedor(), ImportacaoSQL::InsereMatFornec(),
        ImportacaoSQL::BuscaConversao(), ImportacaoSQL::InsereConversao(), ImportacaoSQL::AtualizaConversao(), ImportacaoSQL::OrdensCompra(1), ImportacaoSQL::OrdensCompra(3), ImportacaoSQL::InsereOrdemCompra(),
        ImportacaoSQL::TituloPagar(), ImportacaoSQL::CustoTitulo(true), ImportacaoSQL::CustoTitulo(false), ImportacaoSQL::GravaXML(), ImportacaoSQL::NotaFiscalPorChave(),
        ImportacaoSQL::NotaProdutor(true), ImportacaoSQL::NotaProdutor(false), ImportacaoSQL::InsereDocReferenciado(), ImportacaoSQL::InsereParametroCTe()};
    for (int t = 0; t < 4; ++t) todas << ImportacaoSQL::BuscaDePara(t) << ImportacaoSQL::AlteraDePara(t) << ImportacaoSQL::InsereDePara(t);
    for (const QString& sql : todas) EXPECT_EQ(demo.Conexao->Check(sql).join(nl).toStdString(), "") << sql.toStdString();

    // A CT-e 1.04 loaded, mapped and written: what each of the form's queries then holds.
    int vistas = 0;
    EXPECT_TRUE(Importa(false, [&](TF_Nota_Entrada_DE_PARA_Produtos& i) {
        Confirma(i, QStringLiteral("73"));
        MapeiaCTe(i);
        ASSERT_GT(GravaCTe(i), 0);
        for (TQuery* q : {&i.q_CategoriaEntrada, &i.Q_ParametrosMateriais, &i.Q_InsereItemNota, &i.Q_Divergencia, &i.Q_MaterialFornecedor,
                          &i.Q_NatOperacao, &i.Q_STIcmsPara, &i.Q_IPIPara, &i.Q_PISCofinsPara, &i.Q_BuscaParametroImport, &i.Q_parametros_cte,
                          &i.Q_BuscaNfe, &i.Q_VerificaTransportadora, &i.qryItensCompra}) {
            if (q->SQL.Text().trimmed().isEmpty()) continue;
            ++vistas;
            EXPECT_EQ(demo.Conexao->Check(q->SQL.Text()).join(nl).toStdString(), "") << q->Name().toStdString();
        }
    }));
    EXPECT_GE(vistas, 8) << "the load's, mapping's and save's queries hold their statements";
}
