// "&Importar" of the second import form on the embedded demo database: the checks before
// the transaction, the mapping, distribution, titles and partner checks inside it, the invoice
// header's columns, one commit and a rollback of everything on a failure before it, and the
// finish with and without the purchase-invoice browser.
#include "tests/purchases/import/ImportacaoXmlDemo.h"
#include "tests/purchases/invoices/NotaImportadaAberta.h"
#include "purchases/import/ImportacaoSQL.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_Ordens_p.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_p.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_CTe_p.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_p.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/import/U_Dados_XML_Novo.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/Paths.h"
#include "tests/support/SalvaTela.h"
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <functional>

namespace {
const QString kFalha = QStringLiteral("Importação não realizada!\r\r");
} // namespace

class GravacaoV2Demo : public ImportacaoXmlDemo {
protected:
    TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo* i = nullptr;
    void SetUp() override
    {
        ImportacaoXmlDemo::SetUp();
        // The purchase-invoice browser is up, as whenever the import runs beside it.
        f->Show();
        // The carrier of the CT-e and what its freight component is mapped to in category 73.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, UF, ID_ENTIDADE, TIPO_PESSOA, SITUACAO) "
                                    "VALUES (201, 'TRANSPORTES RODOFRIO LTDA', '66999222000102', 'SP', 201, 'J', 'A')"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, SEQUENCIAL_CATEGORIA_ENTRADA, "
                                    "MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA, CST_ICMS, ALIQUOTA_ICMS, CST_IPI, ALIQUOTA_IPI, "
                                    "CST_PIS_COFINS, ALIQUOTA_PIS, ALIQUOTA_COFINS) VALUES (1, 73, 'Frete Peso', 9102, 'UN', '000', 12, '003', 0, '50', 1.65, 7.6)"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.DEPARA_NATUREZA_OPERACAO (ID_DEPARA_NATUREZA_OPERACAO, SEQUENCIAL_CATEGORIA_ENTRADA, "
                                    "CODIGO_NATUREZA_OPERACAO_DE, CODIGO_NATUREZA_OPERACAO_PARA) VALUES (73, 73, '5353', '1102')"));
        // The box the supplier sells the gloves in (the demo's conversion of 9131 names it) is a
        // registered unit, so the line buys in CX and the stock quantity is counted in UN.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('CX', 'CAIXA')"));
    }
    void TearDown() override
    {
        ImportacaoAutomatica = false;
        if (i && F_Nota_Entrada_DE_PARA_Produtos_V2_Novo.get() == i) F_Nota_Entrada_DE_PARA_Produtos_V2_Novo = nullptr;
        ImportacaoXmlDemo::TearDown();
    }
    // The form as the fetch form leaves it, then the entry date and the category typed and left.
    TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo& Abre(const QString& xml, bool cte = false, const QString& categoria = QString())
    {
        i = new TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(f.get());
        F_Nota_Entrada_DE_PARA_Produtos_V2_Novo = i;
        i->CodigoEmpresa = 1;
        i->nEspecie = cte ? QStringLiteral("CTE") : QStringLiteral("NFE");
        i->UfEmpresa = QStringLiteral("SP");
        i->nNF = cte ? QStringLiteral("Documento 4711") : QStringLiteral("Documento 4521");
        i->XMLDocument1.SetActive(false);
        i->XMLDocument1.SetXML(AssinadoPeloEmitente(xml));
        i->ExecutaWS(i->nEspecie);
        i->codigo_fornecedor = cte ? 201 : 504;
        i->FormShow(i);
        i->edt_Data->Date(demo.Hoje());
        i->edt_CategoriaEntrada->Caption(categoria.isEmpty() ? (cte ? QStringLiteral("73") : QStringLiteral("71")) : categoria);
        i->edt_CategoriaEntrada->OnExit(i->edt_CategoriaEntrada);
        return *i;
    }
    // A field of the current line changed as the user keys it.
    void Muda(TRxMemoryData& t, const char* campo, const Variant& v)
    {
        t.Edit();
        t.FieldByName(QString::fromLatin1(campo)).Value(v);
        t.Post();
    }
    // The line marked "Agrupar Qtde".
    bool LinhaMarcada()
    {
        for (i->RxMemoryData.First(); !i->RxMemoryData.Eof(); i->RxMemoryData.Next())
            if (TextoCampo(i->RxMemoryData, QStringLiteral("AgruparMaterial")) == QLatin1String("True")) return true;
        return false;
    }
    bool Linha(const QString& de)
    {
        for (i->RxMemoryData.First(); !i->RxMemoryData.Eof(); i->RxMemoryData.Next())
            if (TextoCampo(i->RxMemoryData, QStringLiteral("ProdutoDe")) == de) return true;
        return false;
    }
    int Notas() { return Conta(QStringLiteral("NORVA_MAT.NOTA_ENTRADA")); }
    // The gloves' item of an invoice: stock quantity, document quantity, purchase-unit
    // quantity and the unit it entered the stock in.
    QString Luvas(double nota)
    {
        return Um(QStringLiteral("SELECT QUANTIDADE || ':' || QUANTIDADE_CONVERSAO || ':' || QUANTIDADE_UND || ':' || UNIDADE_ENTRADA "
                                 "FROM NORVA_MAT.ITEM_ENTRADA WHERE CODIGO_MATERIAL = 9131 AND SEQUENCIAL_NOTA_ENTRADA = ")
                  + QString::number(nota, 'f', 0));
    }
    // "&Importar" clicked.
    void Importa()
    {
        ASSERT_TRUE(i->B_Grava->Enabled());
        i->B_Grava->Click();
    }
    // Entity `entidade` made inactive: "&Importar" shows the inactive-supplier box and fails inside
    // its transaction, rolled back, still `notas` invoices.
    void RecusaFornecedorInativo(int entidade, int notas)
    {
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = %1").arg(entidade));
        dialogs.Expect(QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
        EXPECT_EQ(FalhaDoClique().toStdString(), (kFalha + QStringLiteral("Operation aborted")).toStdString());
        EXPECT_EQ(dialogs.Calls().back().type, int(mtError));
        EXPECT_FALSE(demo.Banco().InTransaction());
        EXPECT_EQ(Notas(), notas);
    }
    // "Importa XML" clicked on the browser with the forms it opens scripted; the new invoice's
    // detail window, when the import opens it, closes unsaved.
    void ClicaImportaXml()
    {
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [](TForm&) { return mrCancel; });
        dialogs.Allow(QStringLiteral("Dados alterados"), mrNo);
        f->btnImportaXML->Click();
        i = nullptr;
    }
    // "Importa XML" on the browser once the fetch form is scripted: the second form takes today's
    // entry date and `categoria`, shows `linhas` lines (its picture saved as `png`) and imports
    // document `documento`; the new invoice's detail window closes unsaved. One invoice more, `nota`.
    void ImportaPeloNavegador(const QString& categoria, int linhas, const char* png, const QString& documento, double& nota)
    {
        const int notas = Notas();
        modal.On(QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo"), [&](TForm& t) {
            i = static_cast<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo*>(&t);
            i->edt_Data->Date(demo.Hoje());
            i->edt_CategoriaEntrada->Caption(categoria);
            i->edt_CategoriaEntrada->OnExit(i->edt_CategoriaEntrada);
            EXPECT_EQ(i->RxMemoryData.RecordCount(), linhas);
            EXPECT_TRUE(SalvaTela(i->Widget()->grab().toImage(), QString::fromLatin1(png)));
            dialogs.Expect(QStringLiteral("Documento ") + documento + QStringLiteral(" - Dados Importados com sucesso."));
            Importa();
            return i->ModalResult();
        });
        ClicaImportaXml();
        ASSERT_EQ(Notas(), notas + 1);
        nota = UltimaNota();
    }
    // "&Importar" clicked when the save must fail inside its transaction: the error it raises.
    QString FalhaDoClique()
    {
        try {
            Importa();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QStringLiteral("<no failure>");
    }
};

// The dates and the category are refused before any transaction opens; a date of today passes.
TEST_F(GravacaoV2Demo, DatasECategoriaAntesDaTransacao)
{
    const int notas = Notas();
    Abre(NFe310());
    EXPECT_EQ(i->B_Grava->Caption(), QStringLiteral("&Importar"));
    const TDateTime hoje = demo.Hoje();
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        const char* mensagem;
    } casos[] = {
        {"entrada vazia", [&] { i->edt_Data->EditValue(Variant()); }, "Documento 4521 - Operação não realizada! Data Entrada deve ser informada"},
        {"entrada amanhã", [&] { i->edt_Data->Date(hoje + 1); }, "Documento 4521 - Operação não realizada! Data Entrada não pode ser superior a data atual."},
        {"emissão vazia",
         [&] {
             i->edt_Data->Date(hoje);
             i->edt_DataEmi->EditValue(Variant());
         },
         "Documento 4521 - Operação não realizada! Data Emissão não pode ser superior a data atual ou Data Emissão não informada."},
        {"emissão amanhã", [&] { i->edt_DataEmi->Date(hoje + 1); },
         "Documento 4521 - Operação não realizada! Data Emissão não pode ser superior a data atual ou Data Emissão não informada."},
        {"categoria vazia",
         [&] {
             i->edt_DataEmi->Date(hoje);
             i->edt_CategoriaEntrada->Caption(QString());
         },
         "Documento 4521 - Operação não realizada! Categoria de Entrada deve ser informada."},
        {"categoria 0", [&] { i->edt_CategoriaEntrada->Caption(QStringLiteral("0")); },
         "Documento 4521 - Operação não realizada! Categoria de Entrada deve ser informada."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        c.prepara();
        dialogs.Expect(QString::fromUtf8(c.mensagem));
        EXPECT_THROW(Importa(), EAbort);
        EXPECT_FALSE(demo.Banco().InTransaction());
        ASSERT_EQ(dialogs.Calls().back().caption, QStringLiteral(".:: Informação ::."));
    }
    EXPECT_EQ(Notas(), notas);
    // Today's entry and issue dates and the category pass: the save goes on to its partner
    // check, which the inactive supplier fails inside the transaction, rolled back.
    i->edt_CategoriaEntrada->Caption(QStringLiteral("71"));
    RecusaFornecedorInativo(504, notas);
}

// The titles are compared with the document's total to the whole unit, halves to even.
TEST_F(GravacaoV2Demo, TitulosComparadosNaUnidade)
{
    QString xml = NFe310();
    xml.replace(QStringLiteral("<vNF>600.00</vNF>"), QStringLiteral("<vNF>1000.00</vNF>"));
    const int notas = Notas();
    Abre(xml);
    // An inactive supplier stops the save right after the titles' check: reaching it is passing.
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 504"));
    const QString inativo = QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    const QString titulos = QStringLiteral("Documento 4521 - Valor dos Títulos não confere com os itens da nota.");
    struct Caso {
        double valor;
        const QString& mensagem;
    } casos[] = {{1000.49, inativo}, {1000.51, titulos}, {999.50, inativo}, {1000.50, inativo}, {1001.50, titulos}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        i->RxMTitulos.First();
        Muda(i->RxMTitulos, "Valor", Variant(c.valor));
        dialogs.Expect(c.mensagem);
        EXPECT_EQ(FalhaDoClique().toStdString(), (kFalha + QStringLiteral("Operation aborted")).toStdString());
        EXPECT_FALSE(demo.Banco().InTransaction());
        EXPECT_EQ(Notas(), notas) << "no invoice row stays";
    }
}

// Only the unmarked lines must carry every PARA code; a marked line of a material that another
// line carries passes empty; an entry CFOP of three digits is refused after the others passed.
TEST_F(GravacaoV2Demo, MapeamentoCompleto)
{
    QString xml = NFe310();
    // The second item is the first one's product again.
    xml.replace(QStringLiteral("<cProd>1002</cProd>"), QStringLiteral("<cProd>1001</cProd>"));
    Abre(xml);
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 504"));
    const int notas = Notas();
    ASSERT_EQ(i->RxMemoryData.RecordCount(), 3);
    // The last line of material 9101 marked and emptied.
    int vistas = 0;
    for (i->RxMemoryData.First(); !i->RxMemoryData.Eof(); i->RxMemoryData.Next())
        if (TextoCampo(i->RxMemoryData, QStringLiteral("ProdutoPara")) == QLatin1String("9101") && ++vistas == 2) break;
    ASSERT_EQ(vistas, 2);
    i->RxMemoryData.Edit();
    i->RxMemoryData.FieldByName(QStringLiteral("AgruparMaterial")).AsString(QStringLiteral("True"));
    for (const char* c : {"CfopPara", "IcmsPara", "IpiPara", "CofinsPara"}) {
        i->RxMemoryData.FieldByName(QString::fromLatin1(c)).OnValidate = nullptr;
        i->RxMemoryData.FieldByName(QString::fromLatin1(c)).OnChange = nullptr;
        i->RxMemoryData.FieldByName(QString::fromLatin1(c)).AsString(QString());
    }
    i->RxMemoryData.Post();
    dialogs.Expect(QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
    EXPECT_EQ(FalhaDoClique().toStdString(), (kFalha + QStringLiteral("Operation aborted")).toStdString()) << "the marked line passed";
    // The same line unmarked is refused on its first empty code.
    ASSERT_TRUE(LinhaMarcada());
    i->RxMemoryData.Edit();
    i->RxMemoryData.FieldByName(QStringLiteral("AgruparMaterial")).AsString(QStringLiteral("False"));
    i->RxMemoryData.Post();
    dialogs.Expect(QStringLiteral("Documento 4521 - Existe campo Para do CFOP que deve ser informado."));
    EXPECT_EQ(FalhaDoClique().toStdString(), (kFalha + QStringLiteral("Operation aborted")).toStdString());
    EXPECT_EQ(dialogs.Calls().back().caption, QStringLiteral("Informação"));
    // Every code there, but an entry CFOP of three digits.
    bool achada = false;
    for (i->RxMemoryData.First(); !achada && !i->RxMemoryData.Eof();)
        if (TextoCampo(i->RxMemoryData, QStringLiteral("CfopPara")).isEmpty()) achada = true;
        else i->RxMemoryData.Next();
    ASSERT_TRUE(achada);
    i->RxMemoryData.Edit();
    for (auto [c, v] : {std::pair{"CfopPara", "123"}, {"IcmsPara", "000"}, {"IpiPara", "003"}, {"CofinsPara", "50"}})
        i->RxMemoryData.FieldByName(QString::fromLatin1(c)).AsString(QString::fromLatin1(v));
    i->RxMemoryData.Post();
    dialogs.Expect(QStringLiteral("Documento 4521 - O Campo CFOP Para 123 não pode ser menor que 4 dígitos."));
    EXPECT_EQ(FalhaDoClique().toStdString(), (kFalha + QStringLiteral("Operation aborted")).toStdString());
    EXPECT_EQ(dialogs.Calls().back().type, int(mtWarning));
    // A line without material is named first, under its own title.
    ASSERT_TRUE(Linha(QStringLiteral("1003")));
    i->RxMemoryData.Edit();
    i->RxMemoryData.FieldByName(QStringLiteral("ProdutoPara")).OnValidate = nullptr;
    i->RxMemoryData.FieldByName(QStringLiteral("ProdutoPara")).OnChange = nullptr;
    i->RxMemoryData.FieldByName(QStringLiteral("ProdutoPara")).AsString(QString());
    i->RxMemoryData.Post();
    dialogs.Expect(QStringLiteral("Documento 4521 - Existe campo Para do produto que deve ser informado."));
    EXPECT_EQ(FalhaDoClique().toStdString(), (kFalha + QStringLiteral("Operation aborted")).toStdString());
    EXPECT_EQ(dialogs.Calls().back().caption, QStringLiteral("informação"));
    EXPECT_EQ(Notas(), notas);
    EXPECT_FALSE(demo.Banco().InTransaction());
}

// The invoice header's columns, as the save binds them and as the row reads back, for the
// document kinds and the values that decide them.
TEST_F(GravacaoV2Demo, CabecalhoDaNota)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO, CODIGO_MODELO, DESCRICAO, ELETRONICO) "
                                "VALUES (6, '06', '06', 'NOTA FISCAL/CONTA DE ENERGIA ELETRICA', 0)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA, CODIGO_TIPO_LIGACAO, CODIGO_GRUPO_TENSAO) VALUES (1, '2', '7')"));
    struct Caso {
        const char* nome;
        bool cte;
        std::function<void(QString&)> xml;
        // ESPECIE, TIPO_FRETE, TOTAL_PRODUTOS, VALOR_SERVICO, ID_MODELO_DOCUMENTO_EFD, ligação|tensão, ORIGEM|DESTINO
        const char* esperado;
    } casos[] = {
        {"NF-e frete do emitente", false, [](QString&) {}, "NFe|C|600|0|2|||||"},
        {"NF-e frete do destinatário", false, [](QString& x) { x.replace(QStringLiteral("<modFrete>0</modFrete>"), QStringLiteral("<modFrete>9</modFrete>")); },
         "NFe|F|600|0|2|||||"},
        {"conta de energia", false, [](QString& x) { x.replace(QStringLiteral("<mod>55</mod>"), QStringLiteral("<mod>06</mod>")); }, "NF|C|600|0|6|2|7|||"},
        {"CT-e", true, [](QString&) {}, "CTe|C|0|450|3|||2|3|"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QString xml = c.cte ? CTe200() : NFe310();
        c.xml(xml);
        Abre(xml, c.cte);
        demo.Banco().StartTransaction();
        const double nota = i->GravaCabecalhoNota();
        demo.Banco().Commit();
        const QString n = QString::number(nota, 'f', 0);
        EXPECT_EQ(Um(QStringLiteral("SELECT ESPECIE || '|' || TIPO_FRETE || '|' || TOTAL_PRODUTOS || '|' || VALOR_SERVICO || '|' || ID_MODELO_DOCUMENTO_EFD || '|' || "
                                    "COALESCE(CODIGO_TIPO_LIGACAO, '') || '|' || COALESCE(CODIGO_GRUPO_TENSAO, '') || '|' || COALESCE(ORIGEM_FRETE, '') || '|' || "
                                    "COALESCE(DESTINO_FRETE, '') || '|' FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = ") + n).toStdString(),
                  QString::fromLatin1(c.esperado).toStdString());
        // What every kind writes alike.
        const QString numero = c.cte ? QStringLiteral("4711") : QStringLiteral("4521");
        const QString chave = c.cte ? QStringLiteral("35261266999222000102570010000047111000047112") : kChaveImportacao;
        EXPECT_EQ(Um(QStringLiteral("SELECT NOTA_ENTRADA || '|' || SERIE || '|' || CODIGO_FORNECEDOR || '|' || COALESCE(CODIGO_CLIENTE, '-') || '|' || CODIGO_EMPRESA || '|' || "
                                    "CHAVE_ACESSO_NFE || '|' || CONFERIDA || '|' || SITUACAO || '|' || ORIGEM || '|' || IMPORTADA || '|' || CODIGO_INDICE || '|' || "
                                    "SEQUENCIAL_CATEGORIA_ENTRADA || '|' || VALOR_TOTAL || '|' || UF || '|' || COALESCE(SEQUENCIAL_CONDICAO_PAGAMENTO, '-') "
                                    "FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = ") + n).toStdString(),
                  (numero + QStringLiteral("|1|") + (c.cte ? QStringLiteral("201") : QStringLiteral("504")) + QStringLiteral("|-|1|") + chave
                      + QStringLiteral("|N|A|M|1|1|") + (c.cte ? QStringLiteral("73|450") : QStringLiteral("71|600")) + QLatin1Char('|') + i->UF + QStringLiteral("|-")).toStdString());
        if (!c.cte) EXPECT_EQ(i->UF, QStringLiteral("SP")) << "the supplier's state";
        EXPECT_EQ(chave.size(), 44) << "no NFe/CTe letters";
        // The statement's values are bound, the entry day as the book's day.
        TQuery& q = i->Q_InsereNotaEntrada;
        EXPECT_DOUBLE_EQ(q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat(), nota);
        EXPECT_EQ(q.ParamByName(QStringLiteral("DATA_LIVRO")).AsDateTime().value, demo.Hoje().value);
        EXPECT_EQ(q.ParamByName(QStringLiteral("DATA_EMISSAO")).AsDateTime().value, TDateTime::FromQDate(QDate(2026, 12, 15)).value);
        EXPECT_EQ(q.ParamByName(QStringLiteral("USUARIO")).AsString(), UsuarioAtual());
        if (!c.cte) {
            EXPECT_DOUBLE_EQ(q.ParamByName(QStringLiteral("PESO_BRUTO")).AsFloat(), 252.5);
            EXPECT_EQ(q.ParamByName(QStringLiteral("ESPECIE_VOLUMES")).AsString(), QStringLiteral("CAIXA"));
        }
        F_Nota_Entrada_DE_PARA_Produtos_V2_Novo = nullptr;
        delete i;
    }
}

// A return's invoice is the customer's; an entity that is not one, or not a supplier for an
// ordinary invoice, is refused inside the transaction, which leaves nothing written.
TEST_F(GravacaoV2Demo, ParceiroDaNota)
{
    const int notas = Notas();
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET DEVOLUCAO = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71"));
    Abre(NFe310());
    dialogs.Expect(QStringLiteral("Documento 4521 - Atenção! Para notas de devolução a entidade cadastrada deve ser um Cliente."));
    EXPECT_EQ(FalhaDoClique().toStdString(), (kFalha + QStringLiteral("Operation aborted")).toStdString());
    EXPECT_EQ(Notas(), notas);
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CGC, UF, ID_ENTIDADE, TIPO_PESSOA) "
                                "VALUES (8504, 'INDUSTRIA DE EMBALAGENS PAMPA LTDA', '33444555000181', 'SP', 504, 'J')"));
    demo.Banco().StartTransaction();
    const double nota = i->GravaCabecalhoNota();
    demo.Banco().Commit();
    EXPECT_EQ(Um(QStringLiteral("SELECT COALESCE(CODIGO_FORNECEDOR, '-') || '|' || CODIGO_CLIENTE FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = ")
                 + QString::number(nota, 'f', 0)),
              QStringLiteral("-|8504"));
    EXPECT_DOUBLE_EQ(i->CodigoClienteNota, 8504.0);
    // An ordinary invoice of an entity that is no supplier.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET DEVOLUCAO = 0 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71"));
    i->q_CategoriaEntrada.Close();
    i->q_CategoriaEntrada.Open();
    i->IdEntidade = 8888;
    dialogs.Expect(QStringLiteral("Documento 4521 - Atenção! Para notas de entrada a entidade cadastrada deve ser um Fornecedor."));
    EXPECT_EQ(FalhaDoClique().toStdString(), (kFalha + QStringLiteral("Operation aborted")).toStdString());
    EXPECT_DOUBLE_EQ(i->codFornec, 0.0);
    EXPECT_EQ(Notas(), notas + 1);
}

// A failure inside the transaction undoes everything: a CT-e whose service value is no number
// fails with its conversion error after the checks passed; one whose transported documents
// cannot be numbered fails after its header and item were written.
TEST_F(GravacaoV2Demo, FalhaDesfazTudo)
{
    const int notas = Notas();
    const int itens = Conta(QStringLiteral("NORVA_MAT.ITEM_ENTRADA"));
    Abre(CTe200(), true);
    i->valorServico = QString();
    const QString falha = FalhaDoClique();
    EXPECT_TRUE(falha.startsWith(kFalha)) << falha.toStdString();
    EXPECT_GT(falha.size(), kFalha.size()) << "the cause follows";
    EXPECT_FALSE(demo.Banco().InTransaction());
    EXPECT_EQ(Notas(), notas);
    // A header value that is no number.
    i->valorServico = QStringLiteral("450.00");
    i->PesoBruto = QStringLiteral("12,5 kg");
    const QString peso = FalhaDoClique();
    EXPECT_TRUE(peso.startsWith(kFalha) && peso.contains(QStringLiteral("12,5 kg"))) << peso.toStdString();
    EXPECT_EQ(Notas(), notas);
    i->PesoBruto = QStringLiteral("0");
    // A failure after the header: the transported document's sequence is gone.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET RELACIONAR_DOCUMENTOS = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 73"));
    i->q_CategoriaEntrada.Close();
    i->q_CategoriaEntrada.Open();
    ASSERT_FALSE(i->RxMemoryDocRelacionados.IsEmpty());
    demo.Executa(QStringLiteral("DELETE FROM NF_SEQUENCES WHERE NAME = 'NORVA_MAT.SQ_NOTA_ENTRADA_DOCUMENTOS'"));
    EXPECT_EQ(FalhaDoClique().toStdString(), (kFalha + QStringLiteral("Sequence norva_mat.sq_nota_entrada_documentos não existe!")).toStdString());
    EXPECT_FALSE(demo.Banco().InTransaction());
    EXPECT_EQ(Notas(), notas);
    EXPECT_EQ(Conta(QStringLiteral("NORVA_MAT.ITEM_ENTRADA")), itens) << "the freight item written before goes as well";
}

// The whole save from "&Importar": one commit, the success message, the new invoice listed in
// the browser and opened in its detail window, the form closed.
TEST_F(GravacaoV2Demo, ImportaEAbreANotaNoNavegador)
{
    const int notas = Notas();
    Abre(NFe310());
    dialogs.Expect(QStringLiteral("Documento 4521 - Dados Importados com sucesso."));
    double aberta = 0;
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm&) {
        aberta = NumeroCampo(f->Q_Nota_Entrada, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"));
        return mrCancel;
    });
    dialogs.Allow(QStringLiteral("Dados alterados"), mrNo);
    Importa();
    EXPECT_FALSE(demo.Banco().InTransaction());
    ASSERT_EQ(Notas(), notas + 1);
    const double nota = demo.Valores(QStringLiteral("SELECT MAX(SEQUENCIAL_NOTA_ENTRADA) FROM NORVA_MAT.NOTA_ENTRADA")).value(0).toDouble();
    EXPECT_DOUBLE_EQ(aberta, nota) << "the detail window opened on the new invoice";
    EXPECT_EQ(Um(QStringLiteral("SELECT CODIGO_MATERIAL || ':' || CODIGO_UNIDADE_MEDIDA || ':' || VALOR_TOTAL || ':' || "
                                "CODIGO_NATUREZA_OPERACAO || ':' || SITUACAO_TRIBUTARIA_PIS FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = ")
                 + QString::number(nota, 'f', 0) + QStringLiteral(" ORDER BY CODIGO_MATERIAL"))
                  .toStdString(),
              "9101:KG:125:1102:50,9102:LT:300:1102:50,9131:CX:175:1102:50");
    // The gloves: 5 boxes of 100 in the document, 500 in stock units, also after the unit-cost
    // walk posted the item again through the detail window.
    EXPECT_EQ(Luvas(nota).toStdString(), "500:5:500:UN");
    // The document's one instalment as the invoice's title.
    EXPECT_EQ(Um(QStringLiteral("SELECT NUMERO_TITULO || ':' || VALOR || ':' || CODIGO_FORNECEDOR FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = ")
                 + QString::number(nota, 'f', 0)),
              QStringLiteral("4521-1:600:504"));
    EXPECT_TRUE(f->Q_Nota_Entrada.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant(nota), {})) << "listed in the browser";
    // The signed document has 5000 characters or more: it is not kept with the invoice.
    ASSERT_GE(AssinadoPeloEmitente(NFe310()).length(), 5000);
    EXPECT_EQ(Um(QStringLiteral("SELECT NVL(LENGTH(ARQUIVO_XML), 0) FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = ") + QString::number(nota, 'f', 0)),
              QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(F_Nota_Entrada_Detalhe_Novo->SequenceNotaEntradaImportacao, nota);
    EXPECT_FALSE(i->pnlGerandoNota->Visible());
    EXPECT_FALSE(i->q_CategoriaEntrada.Active()) << "the form closed itself";
}

// Without the browser the save still commits, says so and closes; nothing opens.
TEST_F(GravacaoV2Demo, SemNavegadorGravaEFecha)
{
    const int notas = Notas();
    Abre(NFe310());
    F_Nota_Entrada_Novo = nullptr;
    F_Nota_Entrada_Detalhe_Novo = nullptr;
    dialogs.Expect(QStringLiteral("Documento 4521 - Dados Importados com sucesso."));
    Importa();
    EXPECT_FALSE(demo.Banco().InTransaction());
    EXPECT_EQ(Notas(), notas + 1);
    EXPECT_FALSE(i->q_CategoriaEntrada.Active()) << "closed";
}

// A document left without lines (the category never mapped it) is still written: the invoice's
// header and titles, no item.
TEST_F(GravacaoV2Demo, DocumentoSemLinhasGravaSoOCabecalho)
{
    const int notas = Notas();
    Abre(NFe310());
    i->RxMemoryData.EmptyTable();
    F_Nota_Entrada_Novo = nullptr;
    F_Nota_Entrada_Detalhe_Novo = nullptr;
    dialogs.Expect(QStringLiteral("Documento 4521 - Dados Importados com sucesso."));
    Importa();
    ASSERT_GT(i->NotaGravada, 0);
    EXPECT_EQ(Notas(), notas + 1);
    const QString n = QString::number(i->NotaGravada, 'f', 0);
    EXPECT_EQ(Conta(QStringLiteral("NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = ") + n), 0);
    EXPECT_EQ(Um(QStringLiteral("SELECT NUMERO_TITULO || ':' || VALOR FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = ") + n),
              QStringLiteral("4521-1:600"));
}

// The document's XML goes with the invoice while its text is shorter than 5000 characters (a
// longer one, as the signed fixture is, is not kept: ImportaEAbreANotaNoNavegador).
TEST_F(GravacaoV2Demo, XmlCurtoGuardadoComANota)
{
    Abre(NFe310());
    const QString texto = QStringLiteral("<x>") + QString(4999 - 8, QLatin1Char('a')) + QStringLiteral("</x>\n");
    ASSERT_EQ(texto.length(), 4999);
    i->TextoXML = texto;
    F_Nota_Entrada_Novo = nullptr;
    F_Nota_Entrada_Detalhe_Novo = nullptr;
    dialogs.Expect(QStringLiteral("Documento 4521 - Dados Importados com sucesso."));
    Importa();
    ASSERT_GT(i->NotaGravada, 0);
    EXPECT_EQ(Um(QStringLiteral("SELECT NVL(ARQUIVO_XML, '-') FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = ")
                 + QString::number(i->NotaGravada, 'f', 0)),
              texto);
}

// Driven by code the same handler raises a refusal as the error with its text, without a
// dialog; a save that passes ends as the user's does: the success message, the new invoice in
// the detail window (the caller waits until it is closed) and the form closed.
TEST_F(GravacaoV2Demo, ImportacaoAutomaticaRecusaSemDialogoEAbreANotaGravada)
{
    const int notas = Notas();
    Abre(CTe200(), true);
    ImportacaoAutomatica = true;
    i->edt_Data->Date(demo.Hoje() + 1);
    EXPECT_EQ(FalhaDoClique().toStdString(),
              QStringLiteral("Documento 4711 - Operação não realizada! Data Entrada não pode ser superior a data atual.").toStdString());
    i->edt_Data->Date(demo.Hoje());
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 201"));
    EXPECT_EQ(FalhaDoClique().toStdString(),
              (kFalha + QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ")).toStdString());
    EXPECT_EQ(Notas(), notas);
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ENTIDADE SET ATIVA = 1 WHERE ID_ENTIDADE = 201"));
    EXPECT_TRUE(dialogs.Calls().empty()) << "no refusal is shown while driven by code";
    dialogs.Expect(QStringLiteral("Documento 4711 - Dados Importados com sucesso."));
    NotaImportadaAberta janela;
    janela.FechaCadaUma(modal, dialogs);
    Importa();
    EXPECT_FALSE(demo.Banco().InTransaction());
    ASSERT_EQ(Notas(), notas + 1);
    const double nota = demo.Valores(QStringLiteral("SELECT MAX(SEQUENCIAL_NOTA_ENTRADA) FROM NORVA_MAT.NOTA_ENTRADA")).value(0).toDouble();
    EXPECT_EQ(Um(QStringLiteral("SELECT ESPECIE || '|' || CODIGO_FORNECEDOR FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = ")
                 + QString::number(nota, 'f', 0)),
              QStringLiteral("CTe|201"));
    EXPECT_EQ(dialogs.Messages(), QStringList{QStringLiteral("Documento 4711 - Dados Importados com sucesso.")});
    EXPECT_EQ(janela.notas, QList<double>{nota}) << "the detail window opened once, on the new invoice";
    EXPECT_FALSE(i->q_CategoriaEntrada.Active()) << "the form closed itself";
}

// Once committed the invoice stays: a failure while the new invoice is opened names it
// instead of saying the import was not done.
TEST_F(GravacaoV2Demo, FalhaDepoisDoCommitNomeiaANota)
{
    const int notas = Notas();
    Abre(NFe310());
    dialogs.Expect(QStringLiteral("Documento 4521 - Dados Importados com sucesso."));
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [](TForm&) -> int { throw Exception(QStringLiteral("janela indisponível")); });
    const QString falha = FalhaDoClique();
    ASSERT_EQ(Notas(), notas + 1);
    const QString nota = demo.Valores(QStringLiteral("SELECT MAX(SEQUENCIAL_NOTA_ENTRADA) FROM NORVA_MAT.NOTA_ENTRADA")).value(0);
    EXPECT_EQ(falha.toStdString(), (QStringLiteral("Documento 4521 importado na nota de entrada ") + nota
                                    + QStringLiteral(", mas a tela da nota não pôde ser aberta:\r\rjanela indisponível")).toStdString());
    EXPECT_FALSE(falha.startsWith(kFalha));
    EXPECT_FALSE(demo.Banco().InTransaction());
}

// The road of an NF-e 3.10: the browser's "Importa XML", the document fetched by its key from the
// company's manager, the second form mapped by the category and "&Importar"; the browser lists
// the new invoice with its items.
TEST_F(GravacaoV2Demo, NFe310BuscadaPelaChaveViraNotaListada)
{
    HttpTestServer manager;
    ASSERT_NO_FATAL_FAILURE(ServeDocumento(manager, NFe310()));
    BuscaPelaChaveAoAbrir();
    double nota = 0;
    ASSERT_NO_FATAL_FAILURE(ImportaPeloNavegador(QStringLiteral("71"), 3, "importacao_v2_gravacao.png", QStringLiteral("4521"), nota));
    ASSERT_NO_FATAL_FAILURE(ListaTodasEPosiciona(nota));
    EXPECT_EQ(TextoCampo(f->Q_Nota_Entrada, QStringLiteral("NOTA_ENTRADA")), QStringLiteral("4521"));
    EXPECT_EQ(TextoCampo(f->Q_Nota_Entrada, QStringLiteral("ESPECIE")), QStringLiteral("NFe"));
    EXPECT_DOUBLE_EQ(NumeroCampo(f->Q_Nota_Entrada, QStringLiteral("CODIGO_FORNECEDOR")), 504.0);
    EXPECT_EQ(Conta(QStringLiteral("NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = ") + QString::number(nota, 'f', 0)), 3);
    EXPECT_EQ(Luvas(nota).toStdString(), "500:5:500:UN") << "5 boxes of 100 gloves";
}

// The road of a CT-e 2.00 file: read by the fetch form, its freight line mapped by the category's
// parameter, written; the browser lists it as a CT-e of the carrier.
TEST_F(GravacaoV2Demo, CTe200DoArquivoViraNotaListada)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("cte_4711.xml"));
    ASSERT_NO_FATAL_FAILURE(GravaArquivoImportacao(arquivo, AssinadoPeloEmitente(CTe200()).toUtf8()));
    Manager(QStringLiteral("8080"));
    LeArquivoCTeAoAbrir(arquivo);
    double nota = 0;
    ASSERT_NO_FATAL_FAILURE(ImportaPeloNavegador(QStringLiteral("73"), 1, "importacao_v2_gravacao_cte.png", QStringLiteral("4711"), nota));
    ASSERT_NO_FATAL_FAILURE(ListaTodasEPosiciona(nota));
    EXPECT_EQ(TextoCampo(f->Q_Nota_Entrada, QStringLiteral("NOTA_ENTRADA")), QStringLiteral("4711"));
    EXPECT_EQ(TextoCampo(f->Q_Nota_Entrada, QStringLiteral("ESPECIE")), QStringLiteral("CTe"));
    EXPECT_DOUBLE_EQ(NumeroCampo(f->Q_Nota_Entrada, QStringLiteral("CODIGO_FORNECEDOR")), 201.0);
    EXPECT_EQ(Um(QStringLiteral("SELECT CODIGO_MATERIAL FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = ") + QString::number(nota, 'f', 0)),
              QStringLiteral("9102"));
    EXPECT_EQ(Um(QStringLiteral("SELECT NUMERO_TITULO || ':' || VALOR || ':' || CODIGO_FORNECEDOR FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = ")
                 + QString::number(nota, 'f', 0)),
              QStringLiteral("4711-1:450:201"));
}

// A direct-application material's distribution is compared with its lines to the whole unit:
// 100.40 against 99.60 passes, 100.60 against 99.40 is refused naming the material.
TEST_F(GravacaoV2Demo, DistribuicaoComparadaNaUnidade)
{
    Abre(NFe310());
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 504"));
    ASSERT_TRUE(Linha(QStringLiteral("1001")));
    i->RxMemoryData.Edit();
    i->RxMemoryData.FieldByName(QStringLiteral("AplicacaoDireta")).AsInteger(1);
    i->RxMemoryData.Post();
    const QString inativo = QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    const QString distribuicao = QStringLiteral("Valor da Distribuição Financeira não confere com os itens da nota. Item:9101");
    struct Caso {
        double linha, distribuida;
        const QString& mensagem;
    } casos[] = {{100.40, 99.60, inativo}, {100.60, 99.40, distribuicao}, {125.00, 125.00, inativo}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha);
        ASSERT_TRUE(Linha(QStringLiteral("1001")));
        Muda(i->RxMemoryData, "ProdutoValorLiquido", Variant(c.linha));
        i->RxMDistribuicaoCusto.Filtered(false);
        i->RxMDistribuicaoCusto.EmptyTable();
        // Two rows of the material's cost split, one of another material that does not count.
        for (auto [material, valor] : {std::pair{"9101", c.distribuida - 40}, {"9101", 40.0}, {"9102", 7.0}}) {
            i->RxMDistribuicaoCusto.Append();
            i->RxMDistribuicaoCusto.FieldByName(QStringLiteral("ProdutoPara")).AsString(QString::fromLatin1(material));
            i->RxMDistribuicaoCusto.FieldByName(QStringLiteral("Valor")).AsFloat(valor);
            i->RxMDistribuicaoCusto.Post();
        }
        dialogs.Expect(c.mensagem);
        EXPECT_EQ(FalhaDoClique().toStdString(), (kFalha + QStringLiteral("Operation aborted")).toStdString());
        EXPECT_FALSE(demo.Banco().InTransaction());
    }
    EXPECT_EQ(i->RxMDistribuicaoCustoAux.RecordCount(), 3) << "the save's copy of the split";
}

// A title whose own supplier is inactive refuses the save at the titles, after the invoice
// and its items were written: the error box, the failure, and the rollback leaves neither
// the invoice nor a title.
TEST_F(GravacaoV2Demo, TituloDeFornecedorInativoDesfazTudo)
{
    const int notas = Notas();
    const int titulos = Conta(QStringLiteral("NORVA_FIN.TITULO_PAGAR"));
    Abre(CTe200(), true);
    ASSERT_FALSE(i->RxMTitulos.IsEmpty());
    i->RxMTitulos.First();
    Muda(i->RxMTitulos, "Fornecedor", Variant(502.0));
    RecusaFornecedorInativo(502, notas);
    EXPECT_EQ(Conta(QStringLiteral("NORVA_FIN.TITULO_PAGAR")), titulos);
    // The supplier active again: the same click writes the invoice with the title on it.
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ENTIDADE SET ATIVA = 1 WHERE ID_ENTIDADE = 502"));
    dialogs.Allow(QStringLiteral("Dados Importados com sucesso"));
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [](TForm&) { return mrCancel; });
    Importa();
    ASSERT_EQ(Notas(), notas + 1);
    EXPECT_EQ(Um(QStringLiteral("SELECT T.CODIGO_FORNECEDOR || '|' || T.NUMERO_TITULO FROM NORVA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_NOTA_ENTRADA = "
                                "(SELECT MAX(SEQUENCIAL_NOTA_ENTRADA) FROM NORVA_MAT.NOTA_ENTRADA) ORDER BY T.NUMERO_TITULO")),
              QStringLiteral("502|4711-1"));
}

// Every statement the second form's load, mapping and "&Importar" use prepares on the stand-in:
// the form's own, the shared steps' (items, learning, cost objects, orders, titles, referenced
// documents, the XML) and the texts its queries hold once a CT-e was loaded, mapped and written.
TEST_F(GravacaoV2Demo, CadaInstrucaoDaCargaMapeamentoEGravacaoPrepara)
{
    namespace S = ImportacaoV2SQL;
    namespace X = ImportacaoXmlSQL;
    namespace C = ImportacaoCTeSQL;
    namespace O = ImportacaoV2OrdensSQL;
    const QChar nl = QLatin1Char('\n');
    QStringList todas{
        // The form's own.
        ImportacaoSQL::BuscaNfe(), S::Almoxarifado(), S::ContaContabil(), ImportacaoSQL::Divergencia(), S::PesquisaContaContabil(), S::PesquisaObjetoCusto(false),
        S::PesquisaObjetoCusto(true), ImportacaoSQL::CheckIcms(), ImportacaoSQL::CheckIpi(), ImportacaoSQL::CheckPisCofins(), S::TipoTributacaoIcms(), S::TipoTributacaoIpi(),
        S::TipoTributacaoPisCofins(), ImportacaoSQL::AlmoxarifadoOrdemDireta(false), ImportacaoSQL::AlmoxarifadoOrdemDireta(true), ImportacaoSQL::AlmoxarifadoOrdemSolicitacao(),
        ImportacaoSQL::AlmoxarifadoMaterial(false), ImportacaoSQL::AlmoxarifadoMaterial(true), ImportacaoSQL::AlmoxarifadoEstoque(), S::SolicitacaoAplicacaoDireta(),
        ImportacaoSQL::FatorConversao(), ImportacaoSQL::UnidadeMedida(), S::FatorConversaoCompra(), S::MaterialFornecedor(), S::IPIPara(), ImportacaoSQL::PISCofinsPara(),
        S::BuscaParametroImport(), S::QtdeAuxCategoria(), S::InsereNotaEntrada(), ImportacaoSQL::RegraCFOP(1) + S::CheckCfop(),
        ImportacaoSQL::PesquisaCfopEscopo(true) + S::CheckCfop(), ImportacaoSQL::PesquisaCfopEscopo(false) + S::CheckCfop(),
        // Loading and mapping through the engine.
        ImportacaoSQL::Categoria(), X::Fornecedor(true), X::Fornecedor(false), ImportacaoSQL::UfEmpresa(), ImportacaoSQL::UfFornecedor(), ImportacaoSQL::ParametrosMateriais(),
        ImportacaoSQL::PesquisaCategoria(), ImportacaoSQL::NatOperacao(), ImportacaoSQL::STIcmsPara(), ImportacaoV2SQL::Material(), ImportacaoSQL::AplicacaoDireta(), ImportacaoSQL::PesquisaAlmoxarifado(),
        ImportacaoSQL::PesquisaUnidade(), ImportacaoSQL::PesquisaMaterial(false, false), ImportacaoSQL::PesquisaMaterial(true, false), ImportacaoSQL::PesquisaMaterial(false, true),
        ImportacaoSQL::PesquisaMaterialOrdens(1), ImportacaoSQL::PesquisaMaterialOrdens(3), ImportacaoSQL::PesquisaSituacaoIcms(), ImportacaoSQL::PesquisaSituacaoIpi(),
        ImportacaoSQL::PesquisaSituacaoPisCofins(), ImportacaoSQL::PesquisaFornecedorTitulo(), C::VerificaTransportadora(), C::ParametroCTe(),
        // Orders, distribution and titles on the form.
        O::PesquisaOrdemCompra().join(nl), ImportacaoSQL::OrdemCompraDireta(1), ImportacaoSQL::OrdemCompraDireta(3), O::BuscaNumeroOrdem().join(nl),
        O::OrdensDaClausula().join(nl), O::ContaContabil(), O::ObjetoCusto(), ImportacaoSQL::Fornecedor(),
        // The save's shared steps.
        ImportacaoSQL::ClienteEntidade(), ImportacaoSQL::FornecedorEntidade(), ImportacaoSQL::ModeloDocumento(), ImportacaoSQL::Cidade(), ImportacaoSQL::BuscaMaterialFornecedor(), ImportacaoSQL::AlteraMatFornec(),
        ImportacaoSQL::InsereMatFornec(), ImportacaoSQL::BuscaConversao(), ImportacaoSQL::InsereConversao(), ImportacaoSQL::AtualizaConversao(), ImportacaoSQL::InsereDistribuicaoCusto(), ImportacaoSQL::OrdensCompra(1),
        ImportacaoSQL::OrdensCompra(3), ImportacaoSQL::InsereOrdemCompra(), ImportacaoSQL::TituloPagar(), ImportacaoSQL::CustoTitulo(true), ImportacaoSQL::CustoTitulo(false), ImportacaoSQL::QtdeCaixaTransferencia(),
        ImportacaoSQL::GravaXML(), ImportacaoSQL::NotaFiscalPorChave(), ImportacaoSQL::NotaProdutor(true), ImportacaoSQL::NotaProdutor(false),
        ImportacaoSQL::InsereDocReferenciado(), ImportacaoSQL::InsereParametroCTe()};
    for (int t = 0; t < 4; ++t) todas << ImportacaoSQL::BuscaDePara(t) << ImportacaoSQL::AlteraDePara(t) << ImportacaoSQL::InsereDePara(t);
    for (const QString& sql : todas) EXPECT_EQ(demo.Conexao->Check(sql).join(nl).toStdString(), "") << sql.toStdString();

    // A CT-e loaded, mapped and written as the unattended import does (the form stays with its
    // caller): what each of its queries then holds.
    const int notas = Notas();
    Abre(CTe200(), true);
    ImportacaoAutomatica = true;
    dialogs.Expect(QStringLiteral("Documento 4711 - Dados Importados com sucesso."));
    NotaImportadaAberta janela;
    janela.FechaCadaUma(modal, dialogs);
    Importa();
    ASSERT_EQ(Notas(), notas + 1);
    int vistas = 0;
    for (TQuery* q : {&i->q_CategoriaEntrada, &i->Q_ParametrosMateriais, &i->Q_InsereItemNota, &i->Q_Divergencia, &i->Q_MaterialFornecedor,
                      &i->Q_NatOperacao, &i->Q_STIcmsPara, &i->Q_IPIPara, &i->Q_PISCofinsPara, &i->Q_BuscaParametroImport, &i->Q_parametros_cte,
                      &i->Q_InsereNotaEntrada, &i->Q_TituloPagar, &i->Q_InsereMatFornec, &i->q_buscaMaterialFornecedor, &i->Q_AlteraMatFornec,
                      &i->Q_InsereConversao, &i->Q_AtualizaConversao, &i->Q_InsereOrdemCompra, &i->Q_InsereDistribuicaoCusto,
                      &i->Q_ModeloDocumento, &i->Q_ParametroCobranca, &i->Q_GravaXML, &i->Q_BuscaNFP, &i->Q_BuscaNfe, &i->Q_insereDocReferenciado,
                      &i->Q_VerificaTransportadora, &i->Q_RateioCusto, &i->Q_ContaContabil, &i->Q_Almoxarifado}) {
        if (q->SQL.Text().trimmed().isEmpty()) continue;
        ++vistas;
        EXPECT_EQ(demo.Conexao->Check(q->SQL.Text()).join(nl).toStdString(), "") << q->Name().toStdString();
    }
    EXPECT_GE(vistas, 8) << "the load's, mapping's and save's queries hold their statements";
}

// An issuer without entity: a CT-e 2.00 file of an unknown carrier reaches the second form, whose
// load refuses it with "Entidade não cadastrada"; an NF-e 3.10 fetched by key is refused by the
// fetch form's supplier check first ("Fornecedor não cadastrado"). Either way the user is not
// left with a form to write and no invoice row is written.
TEST_F(GravacaoV2Demo, EmitenteSemEntidadeNaoGrava)
{
    HttpTestServer manager;
    ASSERT_TRUE(manager.Listen());
    manager.Handler = [](const HttpTestRequest&) {
        HttpTestResponse r;
        r.body = AssinadoPeloEmitente(NFe310().replace(QStringLiteral("<CNPJ>33444555000181</CNPJ>"), QStringLiteral("<CNPJ>99888777000166</CNPJ>"))).toUtf8();
        return r;
    };
    demo.Executa(QStringLiteral("UPDATE NORVA_NFE.PARAMETROS SET XML_HOST = 'http://127.0.0.1', XML_PORTA = '") + QString::number(manager.Port())
                 + QStringLiteral("', XML_GRUPO = 'COMPRAS', XML_USUARIO = 'importador', XML_SENHA = 's3nha', EDOC_DELIMITADOR = '|' "
                                  "WHERE CODIGO_EMPRESA = 1"));
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("cte_4711.xml"));
    {
        QFile out(arquivo);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(AssinadoPeloEmitente(CTe200().replace(QStringLiteral("<CNPJ>66999222000102</CNPJ>"), QStringLiteral("<CNPJ>99888777000166</CNPJ>"))).toUtf8());
    }
    const int notas = Notas();
    struct Caso {
        bool cte;
        const char* mensagem;
    } casos[] = {{true, "Entidade não cadastrada"}, {false, "Fornecedor não cadastrado"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        bool gravou = false;
        modal.On(QStringLiteral("TF_Dados_XML_Novo"), [&](TForm& t) {
            auto& d = static_cast<TF_Dados_XML_Novo&>(t);
            if (c.cte) {
                d.RGPTIPO->ItemIndex(1);
                d.RGTipoImportacao->ItemIndex(0);
                dialogs.ExpectOpenFile(arquivo);
                d.b_arquivo->Click();
            } else {
                d.edt_ChaveAcesso->Caption(kChaveImportacao);
            }
            dialogs.Expect(QString::fromUtf8(c.mensagem));
            // The CT-e file's step shows what stopped it again in its own box, as it shows any exception.
            dialogs.Allow(QStringLiteral("Operation aborted"));
            try {
                d.B_Importa->Click();
            } catch (const Exception&) {
            }
            return mrCancel;
        });
        // Were the form left on screen, "&Importar" is what the user would press.
        modal.Always(QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo"), [&](TForm& t) {
            auto& v2 = static_cast<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo&>(t);
            EXPECT_FALSE(v2.Confere);
            v2.edt_Data->Date(demo.Hoje());
            v2.edt_CategoriaEntrada->Caption(c.cte ? QStringLiteral("73") : QStringLiteral("71"));
            dialogs.Allow(QString());
            try {
                v2.B_Grava->Click();
                gravou = true;
            } catch (const Exception&) {
            }
            return mrCancel;
        });
        f->btnImportaXML->Click();
        EXPECT_FALSE(gravou);
        EXPECT_EQ(Notas(), notas) << "no invoice row stays";
        EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos_V2_Novo.get(), nullptr);
    }
}

// A CT-e 2.00 read from the fetch form's folder: a refused save leaves the file where it was; the
// save that writes the invoice moves it into the backup folder.
TEST_F(GravacaoV2Demo, CTe200DaPastaVaiParaOBackupQuandoGravado)
{
    const QString chave = QStringLiteral("35261266999222000102570010000047111000047112");
    // The backup edit limits typing to 44 characters; a longer folder chosen through the picker is
    // kept whole and the file goes there, not into a cut folder.
    QTemporaryDir pasta, raiz;
    const QDir backup(raiz.filePath(QStringLiteral("xml_importados_do_fornecedor/cte_recebidos_em_dezembro")));
    ASSERT_GT(backup.path().size(), 44);
    const QString nome = QStringLiteral("cte_") + chave + QStringLiteral(".xml");
    {
        QFile out(pasta.filePath(nome));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(AssinadoPeloEmitente(CTe200()).toUtf8());
    }
    demo.Executa(QStringLiteral("UPDATE NORVA_NFE.PARAMETROS SET XML_HOST = 'http://127.0.0.1', XML_PORTA = '8080', XML_GRUPO = 'COMPRAS', "
                                "XML_USUARIO = 'importador', XML_SENHA = 's3nha', EDOC_DELIMITADOR = '|' WHERE CODIGO_EMPRESA = 1"));
    const int notas = Notas();
    modal.On(QStringLiteral("TF_Dados_XML_Novo"), [&](TForm& t) {
        auto& d = static_cast<TF_Dados_XML_Novo&>(t);
        d.RGPTIPO->ItemIndex(1);
        d.RGTipoImportacao->ItemIndex(1);
        d.edt_ChaveAcesso->Caption(pasta.path());
        dialogs.ExpectFolder(backup.path());
        d.btnCaminhoBackup->Click();
        EXPECT_EQ(d.edtCaminhoBackup->Caption(), backup.path());
        d.edtChaveAcesso->Caption(chave);
        d.B_Importa->Click();
        return mrCancel;
    });
    modal.On(QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo"), [&](TForm& t) {
        i = static_cast<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo*>(&t);
        i->edt_Data->Date(demo.Hoje() + 1);
        i->edt_CategoriaEntrada->Caption(QStringLiteral("73"));
        i->edt_CategoriaEntrada->OnExit(i->edt_CategoriaEntrada);
        // The fetch form puts no text in front of the form's messages.
        dialogs.Expect(QStringLiteral(" - Operação não realizada! Data Entrada não pode ser superior a data atual."));
        EXPECT_THROW(Importa(), EAbort);
        EXPECT_TRUE(QFile::exists(pasta.filePath(nome))) << "nothing written, the file stays";
        EXPECT_FALSE(QFile::exists(backup.filePath(nome)));
        i->edt_Data->Date(demo.Hoje());
        dialogs.Expect(QStringLiteral("Documento 4711 - Dados Importados com sucesso."));
        Importa();
        return i->ModalResult();
    });
    ClicaImportaXml();
    ASSERT_EQ(Notas(), notas + 1);
    EXPECT_FALSE(QFile::exists(pasta.filePath(nome))) << "moved";
    ASSERT_TRUE(QFile::exists(backup.filePath(nome)));
    QFile movido(backup.filePath(nome));
    ASSERT_TRUE(movido.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(movido.readAll()), AssinadoPeloEmitente(CTe200())) << "the file as it was";
}
