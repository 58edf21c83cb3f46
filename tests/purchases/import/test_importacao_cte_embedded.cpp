// A carrier's CT-e 3.00 through the third import form on the embedded demo database: the
// header, the titles from the billing group or the carrier's instalment rule less the
// supplier's advances, the transported and complemented documents, the freight mapped by the
// category's CT-e parameter and learned at the save, the advance-title dialog, the referenced
// documents written with the invoice, and the whole road from the fetch form's file mode.
#include "tests/purchases/invoices/ConsultaSefaz.h"
#include "tests/purchases/invoices/NotaImportadaAberta.h"
#include "purchases/import/ImportacaoSQL.h"
#include "tests/purchases/import/ImportacaoXmlDemo.h"
#include "purchases/import/U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_CTe_p.h"
#include "purchases/import/U_Dados_XML_Novo.h"
#include "purchases/invoices/RegrasPesquisaNotaEntrada.h"
#include "platform/core/Exceptions.h"
#include "shell/routines/U_NORVA_BD.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Menus.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "tests/support/SalvaTela.h"
#include "tests/support/DocumentosRecebidosTeste.h"
#include "tests/support/RetratoBanco.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "tests/support/HttpTestServer.h"
#include "purchases/invoices/U_Nota_Entrada_Novo_p.h"
#include "platform/ui/ComCtrls.h"
#include "platform/os/Files.h"
#include "platform/os/Shell.h"
#include "shell/routines/U_NORVA_Arquivos.h"
#include <QtCore/QTemporaryDir>

namespace {
// The first key is the fixture CT-e's own. Read by the public layout of a 44-digit access key it
// holds state 35, year and month 2612, CNPJ 66999222000102, model 57, series 001, number
// 000004711. The CNPJ and number agree with what the load test reads from the document, so a test
// that changes one of them in the XML has to change the key with it.
const QString kChaveCTe = QStringLiteral("35261266999222000102570010000047111000047112");
// The company's own sale the carrier delivered (demo outgoing invoice 1500, authorised).
const QString kChaveVenda = QStringLiteral("35261211444777000161550010000015001100015003");

// The fixture is read again at each call, so a test can replace parts of its copy without touching
// the next one. When the file cannot be opened the text is empty, and a replace on it changes
// nothing.
QString XmlCTe() { return FixtureImportacao("cteProc_v300_importacao.xml"); }

} // namespace

// Drives the import form over the demo company for CT-e documents. SetUp adds the master rows a
// freight needs; ComParametro, ComRegra and Adiantamento then switch on the category's parameter,
// the carrier's instalment rule and an advance, and must run before the step that reads them: the
// form's loading for rule and advance, the leaving of the category field for the parameter.
// AbreCTe brings the form to its shown state, Titulos reads back its titles, and the NF-e helpers
// of the base class stay usable beside them.
class ImportacaoCTe : public ImportacaoXmlDemo {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the statements below run on the demo connection and
        // change rows the demo already holds, such as outgoing invoice 5000, entity 201 and
        // category 73.
        ImportacaoXmlDemo::SetUp();
        // The rows depend on each other by number. Supplier 201 carries the CNPJ that issues the
        // fixture and points to entity 201; invoice 5000 gets the key the CT-e transports, so the
        // lookup finds it; material 9201 needs its stock and unit rows beside it; and the category
        // 73 pairs turn the carrier's CFOP 5353 into 1353 and its CST 00 into 000. Changing one
        // number means following it through the expected values of the tests.
        for (const char* s : {
                 // The demo carrier is a supplier of the company too.
                 "INSERT INTO NORVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, UF, ID_ENTIDADE, TIPO_PESSOA, SITUACAO) "
                 "VALUES (201, 'TRANSPORTES RODOFRIO LTDA', '66999222000102', 'SP', 201, 'J', 'A')",
                 "UPDATE NORVA_VEN.ENTIDADE SET UF = 'SP' WHERE ID_ENTIDADE = 201",
                 "UPDATE NORVA_MAT.NOTA_SAIDA SET CHAVE_ACESSO_NFE = '35261211444777000161550010000015001100015003' WHERE SEQUENCIAL_NOTA_SAIDA = 5000",
                 "UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET RELACIONAR_DOCUMENTOS = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 73",
                 // The freight service the company books its carriers' CT-e to.
                 "INSERT INTO NORVA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, NOME, CODIGO_UNIDADE_MEDIDA, TIPO_MATERIAL, SITUACAO, "
                 "CODIGO_ALMOXARIFADO, APLICACAO_DIRETA) VALUES (9201, 'FRETE SOBRE VENDAS', 'FRETE SOBRE VENDAS', 'UN', 'S', 'D', 1, 0)",
                 "INSERT INTO NORVA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES (9201, 1, 1)",
                 "INSERT INTO NORVA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR) VALUES (9201, 'UN', 1)",
                 "INSERT INTO NORVA_MAT.DEPARA_NATUREZA_OPERACAO VALUES (2, 73, '5353', '1353')",
                 "INSERT INTO NORVA_MAT.DEPARA_SITUACAO_TRIBUTARIA VALUES (2, 73, '00', '000')",
                 "INSERT INTO NORVA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, CODIGO_TIPO_TRIBUTACAO, "
                 "CODIGO_TIPO_REDUCAO, SUBSTITUICAO_TRIBUTARIA) VALUES ('090', 'OUTRAS', 3, 0, 0)",
                 "INSERT INTO NORVA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, DESCRICAO, NOME, OPERACAO, TIPO_NATUREZA) "
                 "VALUES (1353, 'AQUISICAO DE SERVICO DE TRANSPORTE', 'AQUISICAO DE SERVICO DE TRANSPORTE', 'E', 'DE')",
                 "INSERT INTO NORVA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, DESCRICAO, NOME, OPERACAO, TIPO_NATUREZA) "
                 "VALUES (5353, 'PRESTACAO DE SERVICO DE TRANSPORTE', 'PRESTACAO DE SERVICO DE TRANSPORTE', 'S', 'DS')",
             })
            demo.Executa(QString::fromUtf8(s));
    }
    // The CT-e's import entered today under category 73 and saved, its success told.
    void GravaNaCategoria73(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& i)
    {
        // The date is set before the category, and the exit handler is called by hand because
        // setting the caption does not stand for the user leaving the field. That exit is what
        // maps the freight row and builds the titles again, so saving without it would save an
        // unmapped import.
        i.edt_Data->Date(demo.Hoje());
        i.edt_CategoriaEntrada->Caption(QStringLiteral("73"));
        i.edt_CategoriaEntradaExit(i.edt_CategoriaEntrada);
        // The expected message is queued before the click, since the dialog is answered while the
        // click runs. It names document 4711, so this helper serves only documents with the
        // fixture's number; the test that saves numbers 4712 and 4713 queues its own texts.
        dialogs.Expect(QStringLiteral("Documento 4711 - Dados Importados com sucesso."));
        i.B_Grava->Click();
    }
    // The freight category knows its CT-e ("frete", in any case, to the freight service).
    void ComParametro()
    {
        // The row has the fixed id 1, so a test that wants it again in the same database deletes
        // it first. The description is in lower case on purpose, against the document's FRETE. Its
        // CST 090 differs from the 000 of the category's DE/PARA pair, which lets a test tell
        // which of the two filled the row.
        demo.Executa(QStringLiteral(
            "INSERT INTO NORVA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, SEQUENCIAL_CATEGORIA_ENTRADA, MATERIAL_DESCRICAO_DE, "
            "CODIGO_MATERIAL, UNIDADE_MEDIDA, CST_ICMS, ALIQUOTA_ICMS, CST_IPI, ALIQUOTA_IPI, CST_PIS_COFINS, ALIQUOTA_PIS, ALIQUOTA_COFINS) "
            "VALUES (1, 73, 'frete', 9201, 'UN', '090', 12, '003', 0, '50', 1.65, 7.6)"));
    }
    // The carrier's instalment rule in force for freight categories.
    void ComRegra(std::initializer_list<std::pair<double, int>> parcelas, const char* criterio = "T")
    {
        // Two switches have to agree before the rule counts: the carrier points to rule set 9
        // here, and the company's flag in the next statement turns the feature on. Both are
        // updates and can be repeated, while the instalment rows below are inserts, so a caller
        // that loops has to delete the earlier ones.
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.TRANSPORTADORA SET ID_TRANSP_PARAMETROS_REGRAS = 9, CRITERIO_APROVACAO_PARCELAS = '")
                     + QLatin1String(criterio) + QStringLiteral("' WHERE ID_ENTIDADE = 201"));
        demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET UTILIZA_FECHAMENTO_FIN_FRETE = 1"));
        int n = 1;
        // Instalments are numbered from 1 in the order given, and that order decides which one is
        // last and takes the rest. Four decimals are written so that small percentages survive:
        // 0.004 goes in as 0.0040 and 49.996 as 49.9960, where two decimals would turn them into
        // 0.00 and 50.00.
        for (const auto& [percentual, dias] : parcelas)
            demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.TRANSP_PARAMETROS_PARCELAS (ID_TRANSP_PARAMETROS_REGRAS, NUMERO, PERCENTUAL, DIAS_VENCIMENTO) "
                                        "VALUES (9, %1, %2, %3)")
                             .arg(n++)
                             .arg(percentual, 0, 'f', 4)
                             .arg(dias));
    }
    void Adiantamento(int sequencial, double valor, bool liquidado = true, int fornecedor = 201)
    {
        // QString::arg replaces each occurrence of the lowest marker, so the id fills both the key
        // and the title number: 2001 gives the title ADT-2001. An advance is told by its origin A,
        // and it is settled when DATA_BAIXA is filled, two days ago here; with liquidado false the
        // column is NULL and the dialog refuses the title.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, VALOR, ORIGEM, "
                                    "CODIGO_FORNECEDOR, DATA_BAIXA, DATA_VENCIMENTO) VALUES (%1, 1, 'ADT-%1', %2, 'A', %3, %4, SYSDATE)")
                         .arg(sequencial)
                         .arg(valor, 0, 'f', 2)
                         .arg(fornecedor)
                         .arg(liquidado ? QStringLiteral("SYSDATE - 2") : QStringLiteral("NULL")));
    }
    // The form as the fetch form leaves it for a CT-e, the category already chosen when given.
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& AbreCTe(const QString& xml = XmlCTe(), double categoria = 0)
    {
        // The steps follow the order of the fetch form: create, fill the company and kind, bind
        // the document, then show. Unlike the NF-e helper of the base class, no supplier code and
        // no access key are handed in, so the values the load test finds in codFornecNf and
        // ChaveAcessoNFe come from the form's own reading of the XML.
        auto* i = new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(f.get());
        // The global is set before anything that can throw. When the document is refused during
        // loading, AbreCTe returns no reference, and the tests of refused input reach the
        // half-loaded form through this variable to examine and free it.
        F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = i;
        i->CodigoEmpresa = 1;
        i->nEspecie = QStringLiteral("CTE");
        i->UfEmpresa = QStringLiteral("SP");
        // The document component is deactivated before its text is replaced, and the text is
        // passed through AssinadoPeloEmitente only now, after the test has made its changes, so
        // what is bound belongs to the final wording of the XML.
        i->XMLDocument1.SetActive(false);
        i->XMLDocument1.SetXML(AssinadoPeloEmitente(xml));
        i->ExecutaWS(QStringLiteral("CTE"));
        // Zero means that no category has been chosen yet. A given category is set before
        // FormShow, so that the show already works with it; the instalment rule applies to freight
        // categories, and the rule test needs its titles split at the load and not only at the
        // confirmation.
        if (categoria != 0) i->SetSeqCategoriaEntrada(Variant(categoria));
        i->FormShow(i);
        return *i;
    }
    static QString Titulos(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& i)
    {
        // Gives one string for the whole title list, rows joined by commas and columns by bars.
        // For example 40|0|1,30|1|0 reads as an advance of 40 that is not marked approved,
        // followed by an ordinary approved title of 30. Null fields come out empty, as in |0|0 for
        // a title without a value.
        return LinhasDe(i.RxMTitulos, {"Valor", "Aprovado", "Adiantamento"}).join(QLatin1Char(','));
    }
};

TEST_F(ImportacaoCTe, CarregaCabecalhoTituloEDocumentoTransportado)
{
    auto& i = AbreCTe();
    // Two spellings of the kind live side by side: the form is told CTE in nEspecie, while the
    // global TipoDocumentoXML and the saved ESPECIE hold CTe. QString compares by case, so they
    // cannot be exchanged.
    EXPECT_EQ(TipoDocumentoXML, QStringLiteral("CTe"));
    EXPECT_EQ(i.CNPJEmitente, QStringLiteral("66999222000102"));
    EXPECT_EQ(i.CNPJDestinatario, QStringLiteral("11444777000161"));
    EXPECT_TRUE(i.DocXMLCTe != nullptr);
    EXPECT_EQ(i.ChaveAcessoNFe, kChaveCTe) << "the CTe prefix is dropped";
    EXPECT_EQ(i.NumeroNota, QStringLiteral("4711"));
    EXPECT_EQ(i.Especie, QStringLiteral("57"));
    EXPECT_EQ(i.ValorTotal, QStringLiteral("450.00"));
    EXPECT_EQ(i.UFIni, QStringLiteral("SP"));
    EXPECT_EQ(i.UFFim, QStringLiteral("SP"));
    EXPECT_EQ(i.cMunicipioDestino, QStringLiteral("3551702"));
    EXPECT_EQ(i.PesoBruto, QStringLiteral("0"));
    // Supplier 201 was not given to the form. It is found from the issuer of the document, which
    // is why SetUp registers the carrier with that same CNPJ.
    EXPECT_DOUBLE_EQ(i.codFornecNf, 201.0);
    // The preview button belongs to the NF-e's DANFE and is hidden for a CT-e, where the
    // referenced documents and the payable titles are shown in its place; the DANFE test below
    // checks the opposite for an NF-e.
    EXPECT_FALSE(i.btnPreview->Visible());
    EXPECT_TRUE(i.grpDocReferenciados->Visible());
    EXPECT_TRUE(i.pTituloPagar->Visible());
    // The billing group's one title: vOrig, the CT-e's number, due on the issue date.
    ASSERT_EQ(i.RxMTitulos.RecordCount(), 1);
    // The cursor is moved to the first record before the fields are read one by one, because a
    // field gives the value of the current record and the loading may have left the cursor
    // elsewhere.
    i.RxMTitulos.First();
    EXPECT_DOUBLE_EQ(i.RxMTitulos.FieldByName(QStringLiteral("Valor")).AsFloat(), 450.0);
    EXPECT_EQ(i.RxMTitulos.FieldByName(QStringLiteral("NumeroDuplicata")).AsString(), QStringLiteral("4711"));
    EXPECT_EQ(i.RxMTitulos.FieldByName(QStringLiteral("DataVencimento")).AsDateTime().DatePart().ToQDate(), QDate(2026, 12, 15));
    EXPECT_EQ(i.RxMTitulos.FieldByName(QStringLiteral("RazaoSocial")).AsString(), QStringLiteral("TRANSPORTES RODOFRIO LTDA"));
    // The transported NF-e is the company's authorised sale; the paper invoice is not listed.
    EXPECT_EQ(LinhasDe(i.RxMemoryDocRelacionados, {"chaveacesso", "Nota", "serie", "especie", "tipo_doc", "situacao", "NotaNaoEncontrada",
                                                 "sequencial_nota"}),
              QStringList({kChaveVenda + QStringLiteral("|1500|1|NFe|Saida|I|0|5000")}));
    // No item row exists yet at this point. The freight is mapped only when the category is
    // confirmed, since the parameter and the DE/PARA pairs are looked up by category.
    EXPECT_TRUE(i.RxMemoryData.IsEmpty());
}

TEST_F(ImportacaoCTe, DocumentoNaoEncontradoOuComplementado)
{
    // A case is one text replacement in the fixture and the document list it must give. For the
    // unknown NF-e the key itself supplies the columns: after state, date and CNPJ come 55, 002
    // and 000012345, shown as model 55, series 002 and number 12345. A document the system has
    // shows its stored series instead, 1 and not 001, so the two kinds of row are recognisable by
    // their format.
    struct Caso {
        const char* nome;
        QString de, para;
        QStringList esperado;
    };
    const QString fora = QStringLiteral("35261299888777000166550020000123451000123450");
    const QString complementado = QStringLiteral("35261266999222000102570010000047001000047003");
    // The complementary case keeps infCTeNorm and only puts a block in front of it, so the
    // transported sale is still listed first and the complemented CT-e is added after it. Its key
    // gives number 4700 and model 57, and the last column, 1, marks it as not found.
    const Caso casos[] = {
        {"an NF-e the system lacks: series, number and model from its key", kChaveVenda, fora,
         {fora + QStringLiteral("|12345|002|55|NFe|Não Encon.|1")}},
        {"a complementary CT-e lists the CT-e it complements", QStringLiteral("<infCTeNorm>"),
         QStringLiteral("<infCteComp><chCTe>") + complementado + QStringLiteral("</chCTe></infCteComp><infCTeNorm>"),
         {kChaveVenda + QStringLiteral("|1500|1|55|NFe|Saida|0"), complementado + QStringLiteral("|4700|001|57|CTe|Não Encon.|1")}},
    };
    for (const Caso& c : casos) {
        QString xml = XmlCTe();
        xml.replace(c.de, c.para);
        auto& i = AbreCTe(xml);
        EXPECT_EQ(LinhasDe(i.RxMemoryDocRelacionados, {"chaveacesso", "Nota", "serie", "Mod", "especie", "tipo_doc", "NotaNaoEncontrada"}),
                  c.esperado)
            << c.nome;
        // The grid draws what is missing in red and says so below it.
        i.Widget()->resize(1280, 760);
        TcxGridColumn* col = i.cxGridDBTableView1->GetColumnByFieldName(QStringLiteral("Nota"));
        // The style of the cell is asked for directly on each row, so the test does not depend on
        // the grid being painted, and the panel with the notice is checked only after that. The
        // returned style itself is not needed, hence the cast to void.
        for (int r = 0; r < i.cxGridDBTableView1->ViewData.RowCount(); ++r) (void)i.cxGridDBTableView1->CellStyle(r, col);
        EXPECT_TRUE(i.pnlDocRefNaoEncontrado->Visible()) << c.nome;
        EXPECT_EQ(i.lbDocRefNaoEncontrado->Caption(), QStringLiteral("Documento Referenciado não encontrado")) << c.nome;
        // The form is freed and the global cleared before the next case creates its own, because
        // the global holds one import form at a time.
        i.Free();
        F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = nullptr;
    }
}

// The carrier's rule splits what the advances leave; halves away from zero, the last one takes
// the rest, a share that rounds to nothing is no title and takes no number.
TEST_F(ImportacaoCTe, TitulosPelaRegraDaTransportadora)
{
    // Expected texts are in the format of Titulos. On 100.01 the rule 30/30/40 gives 30.003,
    // rounded to 30.00, twice, and the last row takes 100.01 - 60.00 = 40.01 instead of its own
    // rounded share. In the second case 0.004 % of 100.00 rounds to 0.00 and makes no title, and
    // neither of the remaining titles is approved. In the third the rule works on 100 - 40 = 60,
    // hence 30 and 30.
    struct Caso {
        const char* nome;
        const char* total;
        std::initializer_list<std::pair<double, int>> regra;
        double adiantamento;
        const char* esperado;
        // After the category's confirmation, which rebuilds every title.
        const char* naCategoria;
    };
    const Caso casos[] = {
        {"30/30/40 on 100.01", "100.01", {{30, 10}, {30, 20}, {40, 30}}, 0, "30|1|0,30|0|0,40.01|0|0", "30|1|0,30|0|0,40.01|0|0"},
        {"a share rounding to 0.00", "100.00", {{0.004, 5}, {50, 10}, {49.996, 20}}, 0, "50|0|0,50|0|0", "50|0|0,50|0|0"},
        {"100 with an advance of 40, 50/50", "100.00", {{50, 10}, {50, 20}}, 40, "40|0|1,30|1|0,30|0|0", "50|1|0,50|0|0"},
    };
    for (const Caso& c : casos) {
        // The rule rows and the advance have fixed ids, so those of the previous case are removed
        // first; otherwise the inserts would meet them and a case without an advance would still
        // be offered one.
        demo.Executa(QStringLiteral("DELETE FROM NORVA_VEN.TRANSP_PARAMETROS_PARCELAS"));
        demo.Executa(QStringLiteral("DELETE FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 2001"));
        ComRegra(c.regra);
        if (c.adiantamento > 0) {
            Adiantamento(2001, c.adiantamento);
            // The question is queued before the form is opened because it is asked during the
            // loading. This wording, in the singular, is for exactly one advance found; several
            // advances give another question and a dialog to choose from, as the class for the
            // advances below shows. Cases without an advance queue nothing.
            dialogs.Expect(QStringLiteral("Foi localizado um título de adiantamento lançado para esse fornecedor. Deseja adicionar esse título na Nota Entrada?"),
                           mrYes);
        }
        QString xml = XmlCTe();
        // Only the total of the service is changed, while the billing group keeps its 450.00.
        // Titles that add up to 100.01 therefore prove that the rule splits vTPrest and not the
        // billing group's value.
        xml.replace(QStringLiteral("<vTPrest>450.00</vTPrest>"), QStringLiteral("<vTPrest>") + QLatin1String(c.total) + QStringLiteral("</vTPrest>"));
        auto& i = AbreCTe(xml, 73);
        EXPECT_EQ(Titulos(i), QString::fromLatin1(c.esperado)) << c.nome;
        EXPECT_FALSE(i.sbInserirTitulo->Enabled()) << "the rule's titles are fixed";
        // Confirming the category builds the titles again from the whole total: an advance the
        // loading took is gone with the others.
        i.edt_Data->Date(demo.Hoje());
        // The parameter is inserted after the load and before the category is left, so that the
        // confirmation finds a mapping for the freight. It is deleted at the end of the case
        // because the next one inserts it again with the same id.
        ComParametro();
        i.edt_CategoriaEntrada->Caption(QStringLiteral("73"));
        i.edt_CategoriaEntradaExit(i.edt_CategoriaEntrada);
        EXPECT_EQ(Titulos(i), QString::fromLatin1(c.naCategoria)) << c.nome << " (category)";
        QStringList numeros;
        // Only rows that are not advances are collected, after the category has rebuilt the list.
        // The rule's titles are numbered from 0, and the share that came to nothing uses no
        // number: the second case gives 0,1 although its rule has three rows.
        for (i.RxMTitulos.First(); !i.RxMTitulos.Eof(); i.RxMTitulos.Next())
            if (i.RxMTitulos.FieldByName(QStringLiteral("Adiantamento")).AsInteger() == 0) numeros << i.RxMTitulos.FieldByName(QStringLiteral("Sequencial")).AsString();
        EXPECT_EQ(numeros.join(QLatin1Char(',')), numeros.size() == 3 ? QStringLiteral("0,1,2") : QStringLiteral("0,1"))
            << c.nome << ": only the titles made are counted";
        demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.PARAMETRO_IMPORT_XML_CTE"));
        i.Free();
        F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = nullptr;
    }
}

TEST_F(ImportacaoCTe, FaturaSemValorOuComParcelas)
{
    // Each case changes the billing group and states the titles it must give. Without vOrig the
    // value comes from the first Comp, 450; with dup elements there is one title for each dup, 200
    // and 250, and none for the group's total; without fat there is no title at all; and with
    // neither source the title exists but its value stays null.
    struct Caso {
        const char* nome;
        QString de, para;
        const char* esperado;  // titles, or the error's start
        bool erro;
    };
    // This text has to match the fixture down to line breaks and spaces. A replace that finds
    // nothing changes nothing and reports nothing, so after reformatting the fixture these cases
    // would run on the unchanged document.
    const QString fat = QStringLiteral("<fat>\n            <nFat>4711</nFat>\n            <vOrig>450.00</vOrig>\n            <vLiq>450.00</vLiq>\n          </fat>");
    const Caso casos[] = {
        {"no vOrig: the first component's value", fat, QStringLiteral("<fat><nFat>4711</nFat></fat>"), "450|0|0", false},
        {"instalments: one title each, their own values and due dates", fat,
         QStringLiteral("<fat><nFat>4711</nFat><vOrig>450.00</vOrig></fat><dup><nDup>001</nDup><dVenc>2027-01-10</dVenc><vDup>200.00</vDup></dup>"
                        "<dup><nDup>002</nDup><dVenc>2027-02-10</dVenc><vDup>250.00</vDup></dup>"),
         "200|0|0,250|0|0", false},
        {"no fat: no title", fat, QString(), "", false},
        {"a vOrig that is no number", QStringLiteral("<vOrig>450.00</vOrig>"), QStringLiteral("<vOrig>4x0</vOrig>"), "", true},
        {"neither vOrig nor Comp: a title without value", fat, QStringLiteral("<fat><nFat>4711</nFat></fat>"), "|0|0", false},
    };
    for (const Caso& c : casos) {
        QString xml = XmlCTe();
        xml.replace(c.de, c.para);
        // The start of the case name also selects extra steps here and below, so a rename has to
        // be made in both places. This one also takes out the only fallback for the value, the
        // component that the first case reads.
        if (QLatin1String(c.nome).startsWith(QLatin1String("neither")))
            xml.replace(QStringLiteral("<Comp>\n          <xNome>FRETE PESO</xNome>\n          <vComp>450.00</vComp>\n        </Comp>"), QString());
        if (c.erro) {
            try {
                AbreCTe(xml);
                ADD_FAILURE() << c.nome;
            } catch (const Exception& e) {
                EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8(c.esperado))) << c.nome << ": " << e.Message().toStdString();
            }
            // The exception left AbreCTe before it could return, so the form is reached through
            // the global. Confere must still be false, which shows that a document whose loading
            // failed is not taken as checked.
            EXPECT_FALSE(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo->Confere) << c.nome;
        } else {
            auto& i = AbreCTe(xml);
            EXPECT_EQ(Titulos(i), QString::fromLatin1(c.esperado)) << c.nome;
            // The category's confirmation rebuilds the title from the billing group's own value.
            if (QLatin1String(c.nome).startsWith(QLatin1String("no vOrig"))) {
                // Leaving the category builds the title again from vOrig alone, without the
                // fallback to the first component that the loading used. So the 450 shown at first
                // becomes a title with an empty value, and the test holds on to that difference
                // between the two paths.
                Confirma(i, demo.Hoje(), QStringLiteral("73"));
                EXPECT_EQ(Titulos(i), QStringLiteral("|0|0")) << c.nome;
            }
            if (QLatin1String(c.nome).startsWith(QLatin1String("instalments"))) {
                // The second dup is checked for its own date and number, 2027-02-10 and 002, so
                // that neither the issue date nor the CT-e's number, used for a title without
                // instalments, leaks into a list with instalments.
                i.RxMTitulos.Last();
                EXPECT_EQ(i.RxMTitulos.FieldByName(QStringLiteral("DataVencimento")).AsDateTime().DatePart().ToQDate(), QDate(2027, 2, 10));
                EXPECT_EQ(i.RxMTitulos.FieldByName(QStringLiteral("NumeroDuplicata")).AsString(), QStringLiteral("002"));
            }
        }
        // Freed through the global because both branches end here, and after an error there is no
        // reference to the form in this scope.
        F_Nota_Entrada_DE_PARA_Produtos_V3_Novo->Free();
        F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = nullptr;
    }
}

TEST_F(ImportacaoCTe, TransportadoraQueNaoEFornecedorETituloDeFornecedorDesconhecido)
{
    // Only the supplier row is removed; the carrier stays known as an entity. The title refers to
    // a supplier code, so the load has to stop with the message below, and it must do so before
    // leaving a partial row in the title list.
    demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 201"));
    try {
        AbreCTe();
        ADD_FAILURE() << "a carrier that is no supplier cannot carry the title";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Fornecedor não existe!"));
    }
    EXPECT_TRUE(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo->RxMTitulos.IsEmpty()) << "nothing half-written";
}

TEST_F(ImportacaoCTe, TituloManualEFornecedorDoTitulo)
{
    auto& i = AbreCTe();
    // The button adds a row with the number 0. Without an instalment rule the list may be edited
    // by hand, which is the opposite of the rule test, where this button is disabled.
    i.sbInserirTitulo->Click();
    ASSERT_EQ(i.RxMTitulos.RecordCount(), 2);
    EXPECT_EQ(i.RxMTitulos.FieldByName(QStringLiteral("NumeroDuplicata")).AsString(), QStringLiteral("0"));
    i.RxMTitulos.Edit();
    // Assigning the supplier code looks the name up at once, while the row is still being edited.
    // An unknown code, 999, makes the assignment itself throw, so the row is then cancelled and
    // the next step starts from what was last posted.
    i.RxMTitulos.FieldByName(QStringLiteral("Fornecedor")).AsFloat(504);
    EXPECT_EQ(i.RxMTitulos.FieldByName(QStringLiteral("RazaoSocial")).AsString(), QStringLiteral("INDUSTRIA DE EMBALAGENS PAMPA LTDA"));
    EXPECT_THROW(i.RxMTitulos.FieldByName(QStringLiteral("Fornecedor")).AsFloat(999), Exception);
    i.RxMTitulos.Cancel();
    // The supplier cell's button searches the suppliers.
    modal.On(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm& p) {
        auto& pesquisa = static_cast<TF_PesquisaFiltro&>(p);
        // The search query may not have been opened yet when the dialog appears, so it is opened
        // if needed before the locate. The handler leaves the cursor on supplier 504 and answers
        // mrOk; the choice is passed by the position of the cursor.
        if (!pesquisa.Query->Active()) pesquisa.Query->Open();
        EXPECT_TRUE(pesquisa.Query->Locate(QStringLiteral("Código"), Variant(504.0), {}));
        return mrOk;
    });
    // The cursor goes to the manually added title before the cell button is clicked on row 1, the
    // second row counted from 0. The lookup result is then read from that same second row, leaving
    // the carrier's own title as it was.
    i.RxMTitulos.Last();
    i.cxGrid2DBTableView1->ClickEditButton(1, i.cxGrid2DBTableView1->GetColumnByFieldName(QStringLiteral("Fornecedor")));
    EXPECT_EQ(LinhasDe(i.RxMTitulos, {"Fornecedor", "RazaoSocial"}).value(1), QStringLiteral("504|INDUSTRIA DE EMBALAGENS PAMPA LTDA"));
    i.RxMTitulos.Last();
    i.sbExcluirTitulo->Click();
    EXPECT_EQ(i.RxMTitulos.RecordCount(), 1);
}

// The titles grid's menu adds a title (Insert) and removes the current one (Ctrl+Delete), and
// the grid's footer sums the titles' values.
TEST_F(ImportacaoCTe, MenuDosTitulosERodapeComASoma)
{
    auto& i = AbreCTe();
    // The pointer is checked with ASSERT because the following lines use the menu and its items by
    // position. Index 0 adds and index 1 removes, so reordering the menu would make the test click
    // the wrong command.
    ASSERT_NE(i.PopupMenuTitulos, nullptr);
    ASSERT_EQ(i.cxGrid2->PopupMenu(), i.PopupMenuTitulos);
    ASSERT_EQ(i.PopupMenuTitulos->Count(), 2);
    TMenuItem* adiciona = i.PopupMenuTitulos->Items(0);
    TMenuItem* exclui = i.PopupMenuTitulos->Items(1);
    EXPECT_EQ(adiciona->Caption(), QStringLiteral("&Adiciona"));
    EXPECT_EQ(adiciona->ShortCut(), ShortCut(VK_INSERT, {}));
    EXPECT_EQ(exclui->Caption(), QStringLiteral("&Exclui"));
    EXPECT_EQ(exclui->ShortCut(), ShortCut(VK_DELETE, ssCtrl));
    auto& resumo = i.cxGrid2DBTableView1->DataController.Summary;
    ASSERT_EQ(resumo.Count(), 1);
    // The footer is text in Brazilian format, with a comma for decimals and a point for thousands:
    // 450 reads 450,00 and, after the added title receives 1000, the sum reads 1.450,00. The value
    // is posted before the sum is read again.
    EXPECT_EQ(resumo.FooterSummaryTexts(0), QStringLiteral("450,00"));
    adiciona->Click();
    ASSERT_EQ(i.RxMTitulos.RecordCount(), 2);
    i.RxMTitulos.Edit();
    i.RxMTitulos.FieldByName(QStringLiteral("Valor")).AsFloat(1000);
    i.RxMTitulos.Post();
    EXPECT_EQ(resumo.FooterSummaryTexts(0), QStringLiteral("1.450,00"));
    // Removal works on the current row, which is still the title just added and posted. The footer
    // returning to 450,00 shows that the right row went.
    exclui->Click();
    EXPECT_EQ(i.RxMTitulos.RecordCount(), 1);
    EXPECT_EQ(resumo.FooterSummaryTexts(0), QStringLiteral("450,00"));
}

TEST_F(ImportacaoCTe, MapeiaOFretePeloParametroOuDeixaParaOUsuario)
{
    {
        // In a first round the category has no parameter. The CFOP and CST still come from the
        // DE/PARA pairs, 5353 to 1353 and 00 to 000, and the ICMS from the document, 450.00 at 12
        // % = 54.00, but ProdutoPara stays empty for the user to fill. The block gives this form
        // its own scope, so the second round can use the same name.
        auto& i = AbreCTe();
        Confirma(i, demo.Hoje(), QStringLiteral("73"));
        ASSERT_EQ(i.RxMemoryData.RecordCount(), 1);
        EXPECT_EQ(LinhasDe(i.RxMemoryData, {"ProdutoDescricao", "ProdutoValor", "ProdutoQtde", "ProdutoPara", "CfopDe", "CfopPara", "IcmsDe", "IcmsPara",
                                          "ValorIcms", "AliquotaIPI"}),
                  QStringList({QStringLiteral("FRETE|450|1||5353|1353|00|000|54|0")}));
        EXPECT_EQ(i.RxMemoryData.State(), dsBrowse) << "without a parameter the row is posted";
        i.Free();
        F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = nullptr;
    }
    ComParametro();
    auto& i = AbreCTe();
    Confirma(i, demo.Hoje(), QStringLiteral("73"));
    ASSERT_EQ(i.RxMemoryData.RecordCount(), 1);
    // With the parameter the row also receives the material, unit, IPI and PIS/COFINS codes and
    // rates. The parameter carries CST 090 but the row shows 000, taken from the DE/PARA pair, so
    // the pair is the stronger source for the ICMS code when the automatic rules are off.
    EXPECT_EQ(LinhasDe(i.RxMemoryData, {"ProdutoPara", "DescricaoProdutoPara", "UnidadeMedida", "CfopPara", "IcmsPara", "IpiPara", "CofinsPara",
                                      "AliquotaIcms", "AliquotaPis"}),
              QStringList({QStringLiteral("9201|frete|UN|1353|000|003|50|12|1.65")}))
        << "the ICMS DE/PARA wins over the parameter's CST";
    EXPECT_EQ(i.RxMemoryData.State(), dsBrowse) << "the confirmation of the category posts the row the parameter filled";
    i.Widget()->resize(1280, 760);
    EXPECT_TRUE(SalvaTela(i.Widget()->grab().toImage(), QStringLiteral("importacao_cte_v3.png")));
}

// An exempt freight (ICMS45) reads as zero rate, base and value, which the row takes without a
// parameter and without the automatic rules.
TEST_F(ImportacaoCTe, FreteIsentoLeZeroNoIcms)
{
    QString xml = XmlCTe();
    // The position of the closing tag plus its 9 characters gives the end of the group, so the
    // replace takes out the whole ICMS00 element with its tags. indexOf gives -1 when the tag is
    // not found, which is why the start is asserted before it is used.
    const int a = xml.indexOf(QStringLiteral("<ICMS00>")), b = xml.indexOf(QStringLiteral("</ICMS00>")) + 9;
    ASSERT_GT(a, 0);
    xml.replace(a, b - a, QStringLiteral("<ICMS45><CST>40</CST></ICMS45>"));
    auto& i = AbreCTe(xml);
    Confirma(i, demo.Hoje(), QStringLiteral("73"));
    ASSERT_EQ(i.RxMemoryData.RecordCount(), 1);
    // An ICMS45 group has a code and no rate, base or value. The row must then hold 0 in the three
    // fields and not null, and must be created although category 73 has no DE/PARA pair for CST
    // 40.
    EXPECT_EQ(LinhasDe(i.RxMemoryData, {"IcmsDe", "AliquotaIcms", "BaseCalculoIcms", "ValorIcms"}), QStringList({QStringLiteral("40|0|0|0")}));
}

// With the automatic entry-tax rules in force the freight's taxes are the rules': the ICMS the
// carrier retained by substitution (its ICMS60 group) is not copied onto the row, as an
// NF-e's retained ST would be.
TEST_F(ImportacaoCTe, PelasRegrasOFreteNaoLevaOIcmsStRetidoDoCTe)
{
    // The start date lies 60 days back, so an entry dated today falls under the automatic rules
    // that the base set-up had turned off. The three rules cover category 73; the ICMS one is also
    // tied to SP to SP and to CFOP 1353, the value the freight's 5353 is turned into, so the CFOP
    // must be mapped for it to match.
    for (const char* s : {
             "UPDATE NORVA.CONFIG_NORVA SET INICIO_IMPOSTO_ENTRADA_AUTO = TRUNC(SYSDATE) - 60",
             "INSERT INTO NORVA_FIS.PARAMETRO_IMP_ENT_ICMS (ID_PARAMETRO_IMP_ENT_ICMS, SEQUENCIAL_CATEGORIA_ENTRADA, UF_ORIGEM, UF_DESTINO, "
             "CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA, ALIQUOTA_REDUCAO, CREDITA_ICMS, CREDITA_ICMS_ST) "
             "VALUES (9951, 73, 'SP', 'SP', 1353, '090', 0, 0, 0, 0)",
             "INSERT INTO NORVA_FIS.PARAMETRO_IMP_ENT_IPI (ID_PARAMETRO_IMP_ENT_IPI, SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_SITUACAO_TRIBUTARIA, "
             "ALIQUOTA, CREDITA_IPI, DEBITA_IPI) VALUES (9952, 73, '49', 0, 0, 0)",
             "INSERT INTO NORVA_FIS.PARAMETRO_IMP_ENT_PISCOFINS (ID_PARAMETRO_IMP_ENT_PISCOFINS, SEQUENCIAL_CATEGORIA_ENTRADA, "
             "CODIGO_BASE_CREDITO, CODIGO_TIPO_CREDITO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_PIS, ALIQUOTA_COFINS, CREDITO_PRESUMIDO, "
             "CREDITA_PIS, CREDITA_COFINS) VALUES (9953, 73, '03', '101', '50', 1.65, 7.6, 0, 1, 1)",
         })
        demo.Executa(QString::fromUtf8(s));
    ComParametro();
    QString xml = XmlCTe();
    const int a = xml.indexOf(QStringLiteral("<ICMS00>")), b = xml.indexOf(QStringLiteral("</ICMS00>")) + 9;
    ASSERT_GT(a, 0);
    // The group carries real amounts, a base of 450.00 at 12 % = 54.00 retained, so empty fields
    // afterwards cannot be explained by an empty source.
    xml.replace(a, b - a, QStringLiteral("<ICMS60><CST>60</CST><vBCSTRet>450.00</vBCSTRet><vICMSSTRet>54.00</vICMSSTRet>"
                                         "<pICMSSTRet>12.00</pICMSSTRet><vCred>0.00</vCred></ICMS60>"));
    auto& i = AbreCTe(xml);
    Confirma(i, demo.Hoje(), QStringLiteral("73"));
    ASSERT_TRUE(i.vImpostoEntradaAutomatico);
    ASSERT_EQ(i.RxMemoryData.RecordCount(), 1);
    // The result shows which source won: CST 090 and id 9951 come from the inserted ICMS rule, and
    // the three retained ST fields at the end stay null.
    EXPECT_EQ(LinhasDe(i.RxMemoryData, {"IcmsDe", "CfopPara", "IcmsPara", "id_parametro_imp_ent_ICMS", "ALIQUOTA_ICMS_ST_RETIDO",
                                      "BASE_CALCULO_ICMS_ST_RETIDO", "VALOR_ICMS_ST_RETIDO"}),
              QStringList({QStringLiteral("60|1353|090|9951|||")}));
}

// The save learns the category's parameter from the item it wrote, once while the module is
// loaded: a later CT-e of a category without its parameter learns nothing.
TEST_F(ImportacaoCTe, GravaNotaTituloDocumentoEAprendeOParametro)
{
    const QString n4712 = QStringLiteral("35261266999222000102570010000047121000047128");
    // Two imports run against the same database. The first is mapped by hand and teaches the
    // category, the second must find its row already mapped. They need different keys and numbers,
    // since they become two invoices.
    for (int vez = 0; vez < 2; ++vez) {
        QString xml = XmlCTe();
        // The second CT-e carries no NF-e of the company: a sale is delivered by one freight only.
        if (vez == 1)
            xml.replace(kChaveCTe, n4712)
                .replace(QStringLiteral("<nCT>4711</nCT>"), QStringLiteral("<nCT>4712</nCT>"))
                .replace(QStringLiteral("<infNFe>\n            <chave>") + kChaveVenda + QStringLiteral("</chave>\n          </infNFe>"), QString());
        auto& i = AbreCTe(xml);
        Confirma(i, demo.Hoje(), QStringLiteral("73"));
        if (vez == 0) {
            // The user maps the freight in the grid.
            for (const auto& [campo, valor] : {std::pair<const char*, const char*>{"ProdutoPara", "9201"}, {"IpiPara", "003"}, {"CofinsPara", "50"}}) {
                // Filling a field can end the edit, so the state is looked at before each
                // assignment and the row is put back in edit when it is only being browsed. The
                // post after the loop is guarded the same way, because there may be nothing left
                // to post.
                if (i.RxMemoryData.State() == dsBrowse) i.RxMemoryData.Edit();
                i.RxMemoryData.FieldByName(QString::fromLatin1(campo)).AsString(QString::fromLatin1(valor));
            }
            if (i.RxMemoryData.State() != dsBrowse) i.RxMemoryData.Post();
        } else {
            EXPECT_EQ(TextoCampo(i.RxMemoryData, QStringLiteral("ProdutoPara")), QStringLiteral("9201")) << "the first save taught the category";
        }
        // The detail window still holds the first freight, closed, when the second is saved: the
        // import closes the second all the same, and the close's re-costing of the freight item
        // leaves the document's total as imported.
        dialogs.Expect(QStringLiteral("Documento ") + (vez == 0 ? QStringLiteral("4711") : QStringLiteral("4712")) +
                       QStringLiteral(" - Dados Importados com sucesso."));
        // A successful save opens the invoice's detail window, and the handler closes it with
        // mrCancel. It is registered again in each round, before the save that shows the window.
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [](TForm&) { return mrCancel; });
        i.B_GravaClick(i.B_Grava);
        const double nota = i.NotaGravada;
        ASSERT_GT(nota, 0) << vez;
        const QString s = QString::number(nota, 'f', 0);
        // NS is the kind the invoice gets when its last key found is an outgoing invoice. The
        // second CT-e refers to no document, so the column is null there, and in an Oracle
        // concatenation a null adds nothing, which leaves the text ending in the bar.
        EXPECT_EQ(Um(QStringLiteral("SELECT ESPECIE || '/' || CODIGO_FORNECEDOR || '/' || VALOR_TOTAL || '/' || TIPO_DOCUMENTOS_RELACIONADOS "
                                    "FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = ") + s),
                  vez == 0 ? QStringLiteral("CTe/201/450/NS") : QStringLiteral("CTe/201/450/"));
        EXPECT_EQ(Um(QStringLiteral("SELECT SITUACAO FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = ") + s), QStringLiteral("F")) << vez;
        EXPECT_EQ(Um(QStringLiteral("SELECT CODIGO_MATERIAL || ':' || CODIGO_NATUREZA_OPERACAO FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = ") + s),
                  QStringLiteral("9201:1353"));
        EXPECT_EQ(Um(QStringLiteral("SELECT VALOR || ':' || CODIGO_FORNECEDOR FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = ") + s),
                  QStringLiteral("450:201"));
        EXPECT_EQ(Um(QStringLiteral("SELECT TIPO || ':' || MODELO || ':' || NOTA_SAIDA_RELACIONADA || ':' || CHAVE_ACESSO FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS "
                                    "WHERE SEQUENCIAL_NOTA_ENTRADA = ") + s),
                  vez == 0 ? QStringLiteral("S:NFE:5000:") + kChaveVenda : QString());
        // The description is put in upper case by the query because the loop changes the stored
        // text after the first round; what counts here is that the material, unit and codes are
        // those the user typed in the first import.
        EXPECT_EQ(Um(QStringLiteral("SELECT UPPER(MATERIAL_DESCRICAO_DE) || ':' || CODIGO_MATERIAL || ':' || UNIDADE_MEDIDA || ':' || CST_IPI || ':' || CST_PIS_COFINS "
                                    "FROM NORVA_MAT.PARAMETRO_IMPORT_XML_CTE WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 73")),
                  QStringLiteral("FRETE:9201:UN:003:50"))
            << "one parameter, learned once";
        EXPECT_TRUE(ParametroCTeGravado) << vez;
        i.Free();
        F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = nullptr;
        // The learned text is rewritten in mixed case between the rounds, so the second import
        // only finds it if the comparison with the document's FRETE ignores case.
        if (vez == 0) demo.Executa(QStringLiteral("UPDATE NORVA_MAT.PARAMETRO_IMPORT_XML_CTE SET MATERIAL_DESCRICAO_DE = 'Frete'"));
    }
    // A third CT-e, of a category that lost its parameter: mapped by hand, saved, nothing learned.
    demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.PARAMETRO_IMPORT_XML_CTE WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 73"));
    const QString n4713 = QStringLiteral("35261266999222000102570010000047131000047133");
    QString xml = XmlCTe();
    xml.replace(kChaveCTe, n4713)
        .replace(QStringLiteral("<nCT>4711</nCT>"), QStringLiteral("<nCT>4713</nCT>"))
        .replace(QStringLiteral("<infNFe>\n            <chave>") + kChaveVenda + QStringLiteral("</chave>\n          </infNFe>"), QString());
    auto& i = AbreCTe(xml);
    Confirma(i, demo.Hoje(), QStringLiteral("73"));
    for (const auto& [campo, valor] : {std::pair<const char*, const char*>{"ProdutoPara", "9201"}, {"IpiPara", "003"}, {"CofinsPara", "50"}}) {
        if (i.RxMemoryData.State() == dsBrowse) i.RxMemoryData.Edit();
        i.RxMemoryData.FieldByName(QString::fromLatin1(campo)).AsString(QString::fromLatin1(valor));
    }
    if (i.RxMemoryData.State() != dsBrowse) i.RxMemoryData.Post();
    dialogs.Expect(QStringLiteral("Documento 4713 - Dados Importados com sucesso."));
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [](TForm&) { return mrCancel; });
    i.B_GravaClick(i.B_Grava);
    ASSERT_GT(i.NotaGravada, 0);
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.PARAMETRO_IMPORT_XML_CTE WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 73")), QStringLiteral("0"));
    i.Free();
    F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = nullptr;
}

TEST_F(ImportacaoCTe, DocumentoReferenciadoPrecisaEstarFechadoOuAutorizado)
{
    // The parameter fills the freight row, so the save is not held up by an unmapped item and gets
    // as far as the check of the referenced documents.
    ComParametro();
    struct Caso {
        const char* nome;
        const char* preparo;
        QString mensagem;
    };
    const Caso casos[] = {
        {"an open entry invoice", "UPDATE NORVA_MAT.NOTA_ENTRADA SET CHAVE_ACESSO_NFE = '35261211444777000161550010000015001100015003' WHERE SEQUENCIAL_NOTA_ENTRADA = 7110",
         QStringLiteral("Atenção! A Nota de Entrada correspondente a Nota informada em \"Documentos Referenciados\" não está \"FECHADA\"!\rChave de acesso: ")
             + kChaveVenda + QStringLiteral("\rÉ necessário fechar essa nota primeiro.")},
        {"an outgoing invoice not authorised", "UPDATE NORVA_MAT.NOTA_SAIDA SET SITUACAO = 'G' WHERE SEQUENCIAL_NOTA_SAIDA = 5000",
         QStringLiteral("Atenção! A Nota de Saida correspondente a Nota informada em \"Documentos Referenciados\" não está \"AUTORIZADA\"!\rChave de acesso: ")
             + kChaveVenda + QStringLiteral("\rÉ necessário verificar a situação da nota primeiro.")},
    };
    const int notas = Conta(QStringLiteral("NORVA_MAT.NOTA_ENTRADA"));
    for (const Caso& c : casos) {
        demo.Executa(QString::fromUtf8(c.preparo));
        // The same key would otherwise belong both to the entry invoice 7110 and to the sale 5000.
        // Taking it from the sale leaves the entry invoice as the only match, and the message
        // expected is the one for an entry that is not closed.
        if (QLatin1String(c.nome).startsWith(QLatin1String("an open")))
            demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET CHAVE_ACESSO_NFE = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 5000"));
        auto& i = AbreCTe();
        Confirma(i, demo.Hoje(), QStringLiteral("73"));
        dialogs.Expect(c.mensagem);
        // The message is shown first and the save then ends in EAbort. The count of invoices,
        // taken before the loop, must be unchanged, so the check has to take effect before an
        // invoice row is left behind.
        EXPECT_THROW(i.B_GravaClick(i.B_Grava), EAbort) << c.nome;
        EXPECT_EQ(Conta(QStringLiteral("NORVA_MAT.NOTA_ENTRADA")), notas) << c.nome;
        i.Free();
        F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = nullptr;
        // Both keys are put back after each case: 7110 loses the shared key and the sale gets it
        // again, because the second case relies on the sale being the one found.
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET CHAVE_ACESSO_NFE = NULL WHERE SEQUENCIAL_NOTA_ENTRADA = 7110"));
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET CHAVE_ACESSO_NFE = '") + kChaveVenda + QStringLiteral("' WHERE SEQUENCIAL_NOTA_SAIDA = 5000"));
    }
}

// Each referenced document becomes one row of the invoice: a key found among the company's
// electronic documents as an outgoing (S) or entry (E) one, a key not found (I, the key kept), a producer's
// paper invoice found by its date, kind, number, series and total (R) or not (I, with its own
// series, number and date), and any other model with only its ids; the invoice keeps the kind
// of the last key found.
TEST_F(ImportacaoCTe, CadaDocumentoReferenciadoGravaSuaLinha)
{
    // The three keys get different fates from the rows inserted below. The first is stored as type
    // 1 with invoice 5000 and counts as outgoing, the second as type 0 with invoice 7110 and
    // counts as entry, and the third exists only under company 2, so for company 1 it is not found
    // and its row is marked I.
    const QString saida = QStringLiteral("35261211444777000161550010000099011000099014");
    const QString entrada = QStringLiteral("35261233444555000181550010000099021000099025");
    const QString perdida = QStringLiteral("35261233444555000181550010000099031000099036");
    for (const QString& sql : {
             QStringLiteral("INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, CHAVE_ACESSO, TIPO_DOCUMENTO, SEQUENCIAL_NOTA) "
                            "VALUES (99901, 1, '%1', 1, 5000)").arg(saida),
             QStringLiteral("INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, CHAVE_ACESSO, TIPO_DOCUMENTO, SEQUENCIAL_NOTA) "
                            "VALUES (99902, 1, '%1', 0, 7110)").arg(entrada),
             // Another company's document with the third key is not the company's.
             QStringLiteral("INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, CHAVE_ACESSO, TIPO_DOCUMENTO, SEQUENCIAL_NOTA) "
                            "VALUES (99903, 2, '%1', 0, 7111)").arg(perdida),
             QStringLiteral("INSERT INTO NORVA_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, NUMERO_NOTA_FISCAL_PRODUTOR, SERIE, ESPECIE, DATA_EMISSAO, "
                            "VALOR_TOTAL) VALUES (99911, '3301', '1', 'NFP', TO_DATE('15/11/2026', 'DD/MM/YYYY'), 1500.5)"),
             QStringLiteral("INSERT INTO NORVA_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, NUMERO_NOTA_FISCAL_PRODUTOR, SERIE, ESPECIE, DATA_EMISSAO, "
                            "VALOR_TOTAL) VALUES (99912, '3302', '2', 'NF', TO_DATE('16/11/2026', 'DD/MM/YYYY'), 800)"),
         })
        demo.Executa(sql);
    auto& i = AbreCTe(XmlCTe(), 73);
    struct Linha {
        const char* mod;
        QString chave;
        const char* especie;
        const char* nota;
        const char* serie;
        const char* emissao;
        const char* valor;
    };
    // The paper rows test the search. Text 1500.50 finds the stored 1500.5, so totals are compared
    // as numbers. For note 3302, stored with 800, a total of 900 finds nothing, while a total of 0
    // does find it, so a zero total does not take part in the match. Models 04, 1 and 01 are all
    // treated as paper invoices, and a 55 without a key gives a row with only its ids.
    const Linha linhas[] = {
        {"55", saida, "", "", "", "", ""},
        {"55", entrada, "", "", "", "", ""},
        {"55", perdida, "", "", "", "", ""},
        {"04", QString(), "NFP", "3301", "1", "15/11/2026", "1500.50"},
        {"1", QString(), "NF", "3302", "2", "16/11/2026", "900"},
        {"01", QString(), "NF", "3302", "2", "16/11/2026", "0"},
        {"55", QString(), "", "", "", "", ""},
    };
    TDataSet& d = i.RxMemoryDocRelacionados;
    // The CT-e's own transported document is removed first, so the rows written are exactly those
    // of the table above, in the same order.
    i.RxMemoryDocRelacionados.EmptyTable();
    for (const Linha& l : linhas) {
        d.Append();
        d.FieldByName(QStringLiteral("Mod")).AsString(QLatin1String(l.mod));
        d.FieldByName(QStringLiteral("chaveacesso")).AsString(l.chave);
        d.FieldByName(QStringLiteral("especie")).AsString(QLatin1String(l.especie));
        // An empty number leaves the field null instead of storing 0, as it is in a row that is
        // known only by its key.
        if (*l.nota) d.FieldByName(QStringLiteral("Nota")).AsFloat(QByteArray(l.nota).toDouble());
        d.FieldByName(QStringLiteral("serie")).AsString(QLatin1String(l.serie));
        d.FieldByName(QStringLiteral("DataEmissao")).AsString(QLatin1String(l.emissao));
        d.FieldByName(QStringLiteral("Valor")).AsString(QLatin1String(l.valor));
        d.Post();
    }
    // The category as its confirmation leaves it.
    ReabreConsulta(i.q_CategoriaEntrada, {{"sequencial_categoria_entrada", Variant(73.0)}});
    // The rows are written directly for entry invoice 7102, without a full save, and ordering by
    // the generated id keeps the order in which they were written, so each expected line stands
    // opposite its input row.
    i.gravaDocumentosRelacionados(7102);
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("SELECT TIPO, MODELO, NOTA_ENTRADA_RELACIONADA, NOTA_SAIDA_RELACIONADA, CHAVE_ACESSO, ID_NOTA_FISCAL_PRODUTOR, "
                             "NUMERO_DOCUMENTO, SERIE, TO_CHAR(DATA_EMISSAO, 'DD/MM/YYYY') EMISSAO FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS "
                             "WHERE SEQUENCIAL_NOTA_ENTRADA = 7102 ORDER BY ID_NOTA_ENTRADA_DOCUMENTOS"));
    q.Open();
    EXPECT_EQ(LinhasDe(q, {"TIPO", "MODELO", "NOTA_ENTRADA_RELACIONADA", "NOTA_SAIDA_RELACIONADA", "CHAVE_ACESSO", "ID_NOTA_FISCAL_PRODUTOR",
                         "NUMERO_DOCUMENTO", "SERIE", "EMISSAO"}),
              (QStringList{QStringLiteral("S|NFE||5000|") + saida + QStringLiteral("||||"),
                           QStringLiteral("E|NFE|7110||") + entrada + QStringLiteral("||||"),
                           QStringLiteral("I|NFE|||") + perdida + QStringLiteral("||||"),
                           QStringLiteral("R|NFP||||99911|||"),
                           QStringLiteral("I|NF|||||3302|2|16/11/2026"),
                           QStringLiteral("R|NF||||99912|||"),
                           QStringLiteral("||||||||")}));
    // The sale came first and the entry second, and the third key was not found; the paper
    // invoices that follow do not change the result. NE is thus the kind of the second row, where
    // counting the first key would have given NS.
    EXPECT_EQ(Um(QStringLiteral("SELECT TIPO_DOCUMENTOS_RELACIONADOS FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7102")),
              QStringLiteral("NE"))
        << "the kind of the last key found, not of any";
    // A category that does not relate documents writes none.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET RELACIONAR_DOCUMENTOS = 0 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 73"));
    // The query keeps the category as it was when opened, so it is opened again after the flag is
    // cleared. Another invoice, 7101, is used so that the rows just written for 7102 cannot be
    // counted.
    ReabreConsulta(i.q_CategoriaEntrada, {{"sequencial_categoria_entrada", Variant(73.0)}});
    i.gravaDocumentosRelacionados(7101);
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE SEQUENCIAL_NOTA_ENTRADA = 7101")), QStringLiteral("0"));
    i.Free();
    F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = nullptr;
}

// ---- the advances of an NF-e ---------------------------------------------------------------

// The advance comes off the instalments in due order until it is used up.
TEST_F(ImportacaoCTe, AdiantamentoAbateAsParcelasEmOrdem)
{
    const QString umaParcela = QStringLiteral("<dup><nDup>001</nDup><dVenc>2027-01-14</dVenc><vDup>600.00</vDup></dup>");
    const QString duas = QStringLiteral("<dup><nDup>001</nDup><dVenc>2027-01-14</dVenc><vDup>300.00</vDup></dup>"
                                        "<dup><nDup>002</nDup><dVenc>2027-02-14</dVenc><vDup>300.00</vDup></dup>");
    struct Caso {
        const char* nome;
        double adiantamento;
        bool duasParcelas;
        const char* esperado;
    };
    // The columns are value, Sequencial, approved and advance. 180 on 600 leaves 420. 720 is more
    // than the document, so the advance is taken for 600 and no instalment remains. With 400 on
    // 300 + 300 the first instalment is used up, the remaining 100 comes off the second and leaves
    // 200, which is numbered 1 because only titles made are counted. The row of the advance
    // carries the id of its payable title instead.
    const Caso casos[] = {
        {"180 on 600", 180, false, "180|2002|0|1,420|1|0|0"},
        {"720 on 600: the advance takes the total, no instalment", 720, false, "600|2002|0|1"},
        {"400 on 300 + 300", 400, true, "400|2002|0|1,200|1|0|0"},
    };
    for (const Caso& c : casos) {
        demo.Executa(QStringLiteral("DELETE FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 2002"));
        // The advance is registered for supplier 504, the issuer of the NF-e opened below, and not
        // for the default carrier 201; the search for advances goes by the supplier of the
        // document.
        Adiantamento(2002, c.adiantamento, true, 504);
        dialogs.Expect(QStringLiteral("Foi localizado um título de adiantamento lançado para esse fornecedor. Deseja adicionar esse título na Nota Entrada?"),
                       mrYes);
        QString xml = XmlImportacao();
        if (c.duasParcelas) {
            // The range goes from the first opening tag to the end of the last closing one, 6
            // characters long, so all instalments are replaced at once however many there are.
            const int a = xml.indexOf(QStringLiteral("<dup>")), b = xml.lastIndexOf(QStringLiteral("</dup>")) + 6;
            ASSERT_GT(a, 0);
            xml.replace(a, b - a, duas);
        }
        auto& i = Abre(xml);
        EXPECT_EQ(LinhasDe(i.RxMTitulos, {"Valor", "Sequencial", "Aprovado", "Adiantamento"}).join(QLatin1Char(',')), QString::fromLatin1(c.esperado))
            << c.nome;
        i.Free();
        F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = nullptr;
    }
    (void)umaParcela;
}

class AdiantamentosV3 : public ImportacaoCTe {
protected:
    // The import of the NF-e of 600.00 with three open advances of its supplier; the dialog's
    // body runs while it is shown.
    void NoDialogo(const std::function<void(TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3&, TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo&)>& corpo)
    {
        // Three advances are needed with different properties: 360 and 300 are settled and
        // together exceed 600, while 200 is not settled. They are created for the default supplier
        // and then moved to 504 with short names, since the tests choose them by title number.
        Adiantamento(3001, 360);
        Adiantamento(3002, 300);
        Adiantamento(3003, 200, false);
        for (const char* s : {"UPDATE NORVA_FIN.TITULO_PAGAR SET CODIGO_FORNECEDOR = 504 WHERE SEQUENCIAL_TITULO_PAGAR IN (3001, 3002, 3003)",
                              "UPDATE NORVA_FIN.TITULO_PAGAR SET NUMERO_TITULO = 'ADT-A' WHERE SEQUENCIAL_TITULO_PAGAR = 3001",
                              "UPDATE NORVA_FIN.TITULO_PAGAR SET NUMERO_TITULO = 'ADT-B' WHERE SEQUENCIAL_TITULO_PAGAR = 3002",
                              "UPDATE NORVA_FIN.TITULO_PAGAR SET NUMERO_TITULO = 'ADT-C' WHERE SEQUENCIAL_TITULO_PAGAR = 3003"})
            demo.Executa(QString::fromLatin1(s));
        dialogs.Expect(QStringLiteral("Foram localizados adiantamentos lançados para esse fornecedor. Deseja selecionar os títulos para adicionar na Nota Entrada?"),
                       mrYes);
        // The dialog is shown while the form is still loading, inside the call to Abre at the end.
        // The body must therefore run in this handler, and it reaches the import form through the
        // global, which was set before the loading started.
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3"), [&](TForm& t) {
            auto& d = static_cast<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3&>(t);
            corpo(d, *F_Nota_Entrada_DE_PARA_Produtos_V3_Novo);
            return mrOk;
        });
        Abre();
    }
    static void Escolhe(TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3& d, TQuery& q, std::initializer_list<const char*> numeros)
    {
        for (const char* n : numeros) {
            ASSERT_TRUE(q.Locate(QStringLiteral("NUMERO_TITULO"), Variant(QLatin1String(n)), {})) << n;
            // RecNo counts from 1 and the grid's rows from 0, hence the subtraction. The click is
            // made with Ctrl so that each title joins the selection; a plain click would leave
            // only the last one chosen.
            d.DBGrid1->ClickCell(q.RecNo() - 1, 2, ssCtrl);
        }
    }
};

TEST_F(AdiantamentosV3, RecusasEAdicaoDosTitulosEscolhidos)
{
    NoDialogo([&](TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3& d, TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& i) {
        TQuery& q = i.Q_Titulo_Adiantamento;
        EXPECT_DOUBLE_EQ(d.rVALOR_TOTAL, 600.0);
        ASSERT_EQ(q.RecordCount(), 3);
        EXPECT_TRUE(SalvaTela(d.Widget()->grab().toImage(), QStringLiteral("importacao_titulo_adiantamento_v3.png")));
        // Nothing chosen.
        dialogs.Expect(QStringLiteral("ATENÇÃO: É necessário selecionar o(s) Titulo(s) !"));
        EXPECT_THROW(d.btnAdicionaVencimento->Click(), EAbort);
        // 360 + 300 exceed the 600 of the document.
        Escolhe(d, q, {"ADT-A", "ADT-B"});
        // The sum is 360 + 300 = 660 against a document of 600, so the command refuses the whole
        // selection and no row is added, unlike the next refusal, which happens in the middle.
        EXPECT_DOUBLE_EQ(d.SomaTitulosSelecionados(), 660.0);
        dialogs.Expect(QStringLiteral("Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total da nota!"));
        EXPECT_THROW(d.btnAdicionaVencimento->Click(), EAbort);
        EXPECT_TRUE(i.RxMTitulos.IsEmpty());
        // A settled title and one not settled: the first is taken, the command stops at the second.
        d.DBGrid1->SelectedRows.Clear();
        // 360 + 200 = 560 is within the total, so the selection passes the sum check and the
        // refusal must come from the unsettled ADT-C. The titles are taken one after the other, so
        // ADT-A is already in the list when the command stops.
        Escolhe(d, q, {"ADT-A", "ADT-C"});
        dialogs.Expect(QStringLiteral("O adiantamento não está liquidado! Efetue a liquidação deste título (ADT-C) para poder inclui-lo nos Vencimentos desta Nota!"));
        EXPECT_THROW(d.btnAdicionaVencimento->Click(), EAbort);
        EXPECT_EQ(LinhasDe(i.RxMTitulos, {"NumeroDuplicata", "Valor", "Adiantamento"}), QStringList({QStringLiteral("ADT-A|360|1")}))
            << "the row before the unsettled one stays";
        // Once taken, a title leaves the list and is never taken twice.
        EXPECT_FALSE(q.Locate(QStringLiteral("NUMERO_TITULO"), Variant(QStringLiteral("ADT-A")), {}));
        // ADT-C is settled and raised to 720 behind the dialog's back, so the query is closed and
        // opened to see it. Chosen alone it is accepted although 720 is above 600, and its value
        // is cut to 600.
        demo.Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_PAGAR SET DATA_BAIXA = SYSDATE, VALOR = 720 WHERE SEQUENCIAL_TITULO_PAGAR = 3003"));
        q.Close();
        q.Open();
        d.DBGrid1->SelectedRows.Clear();
        Escolhe(d, q, {"ADT-C"});
        d.btnAdicionaVencimento->Click();
        EXPECT_EQ(LinhasDe(i.RxMTitulos, {"NumeroDuplicata", "Valor", "SequencialTitulo", "Adiantamento"}),
                  QStringList({QStringLiteral("ADT-A|360|3001|1"), QStringLiteral("ADT-C|600|3003|1")}))
            << "a single title above the total is taken with the total";
    });
    auto& i = *F_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
    EXPECT_EQ(F_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.get(), nullptr) << "the dialog is released when it closes";
    // Here the list holds only the two advances, 360 and 600. They cover the 600.00 of the
    // document, so the loading that continues after the dialog adds no title for the NF-e's
    // instalment.
    EXPECT_EQ(LinhasDe(i.RxMTitulos, {"Valor", "Adiantamento"}), QStringList({QStringLiteral("360|1"), QStringLiteral("600|1")}))
        << "the advances cover the document: its instalment is not read";
}

// Every statement of the CT-e road prepares on the stand-in.
TEST_F(ImportacaoCTe, AsInstrucoesPreparam)
{
    auto& i = AbreCTe();
    // Check returns a list of complaints about a statement, so an empty list is success. The
    // queries are read from a loaded form, with the SQL they hold at that moment, and the
    // statements built by functions are checked after them.
    for (TQuery* q : {&i.Q_VerificaTransportadora, &i.Q_BuscaNotaEntradaSaida, &i.Q_Titulo_Adiantamento})
        EXPECT_EQ(demo.Conexao->Check(q->SQL.Text()), QStringList()) << q->Name().toStdString();
    namespace S = ImportacaoCTeSQL;
    for (const QString& sql : {S::VerificaTransportadora(), S::PesquisaFornecedor(), S::ParametroCTe(), ImportacaoSQL::InsereParametroCTe(), S::RazaoSocialFornecedor(),
                               ImportacaoSQL::NotaFiscalPorChave(), ImportacaoSQL::NotaProdutor(false), ImportacaoSQL::NotaProdutor(true),
                               ImportacaoSQL::InsereDocReferenciado(), S::TipoDocumentosRelacionados()})
        EXPECT_EQ(demo.Conexao->Check(sql), QStringList()) << sql.toStdString();
}

// The fetch form's file mode: the CT-e 3.00 file to the invoice with its title and document.
TEST_F(ImportacaoCTe, PeloModoArquivoDaBusca)
{
    ComParametro();
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("cte_4711.xml"));
    // A fatal assertion inside a helper only leaves the helper. This wrapper stops the test as
    // well, so the import is not attempted on a file that was never written.
    ASSERT_NO_FATAL_FAILURE(GravaArquivoImportacao(arquivo, AssinadoPeloEmitente(XmlCTe()).toUtf8()));
    // The company's manager parameters are filled in, but the test starts no server: the document
    // comes from the file and no answer from the manager is awaited.
    Manager(QStringLiteral("8080"));
    f->Show();
    const int notas = Conta(QStringLiteral("NORVA_MAT.NOTA_ENTRADA"));
    // The handlers are registered before the button is pressed because the forms are shown one
    // inside the other: the fetch form runs first and its import button leads to the import form.
    // The choice of mode comes before the file button, which has to be visible for it.
    modal.On(QStringLiteral("TF_Dados_XML_Novo"), [&](TForm& t) {
        auto& d = static_cast<TF_Dados_XML_Novo&>(t);
        d.RGPTIPO->ItemIndex(1);
        d.RGTipoImportacao->ItemIndex(0);
        EXPECT_TRUE(d.b_arquivo->Visible());
        dialogs.ExpectOpenFile(arquivo);
        d.b_arquivo->Click();
        EXPECT_EQ(d.edt_ChaveAcesso->Caption(), arquivo);
        d.B_Importa->Click();
        return mrCancel;
    });
    modal.On(QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"), [&](TForm& t) {
        auto& i = static_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo&>(t);
        EXPECT_EQ(i.nEspecie, QStringLiteral("CTE"));
        GravaNaCategoria73(i);
        return mrOk;
    });
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [](TForm&) { return mrCancel; });
    f->btnImportaXML->Click();
    EXPECT_EQ(Conta(QStringLiteral("NORVA_MAT.NOTA_ENTRADA")), notas + 1);
    const QString n = demo.Valores(QStringLiteral("SELECT SEQUENCIAL_NOTA_ENTRADA FROM NORVA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = '") + kChaveCTe
                                   + QLatin1Char('\''))
                          .value(0);
    ASSERT_FALSE(n.isEmpty());
    // The title's number is the document's duplicate number with the instalment added, 4711-1,
    // although the list in the form shows only 4711.
    EXPECT_EQ(Um(QStringLiteral("SELECT NUMERO_TITULO || ':' || VALOR FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = ") + n), QStringLiteral("4711-1:450"));
    EXPECT_EQ(Um(QStringLiteral("SELECT TIPO FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE SEQUENCIAL_NOTA_ENTRADA = ") + n), QStringLiteral("S"));
    EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo.get(), nullptr);
}

// ---- the DANFE ----------------------------------------------------------------------------

namespace {
// Stands in for the system's program launcher and only records the commands, so the test can see
// what would be opened without starting a viewer. Both calls report success, true or exit code 0,
// so the code under test goes on as if the program had run.
class RegistraAberturas : public IShellRunner {
public:
    QList<TShellCommand> abertos;
    bool StartDetached(const TShellCommand& c) override
    {
        abertos << c;
        return true;
    }
    int RunAndWait(const TShellCommand& c, int, QString*) override
    {
        abertos << c;
        return 0;
    }
};
} // namespace

// The manager names where the PDF is; only its own scheme, host and port is fetched (into
// the user's private folder, under the document's key) and opened. Anything else, and a key
// that is not 44 digits, is refused saying why, and nothing is written.
TEST_F(ImportacaoCTe, DanfeDoGerenciadorSoDoProprioEndereco)
{
    HttpTestServer manager;
    ASSERT_TRUE(manager.Listen());
    // The second server exists only to be left alone. It listens on the same host at another port,
    // and the loop checks that its request list stays empty.
    HttpTestServer outro;
    ASSERT_TRUE(outro.Listen());
    QByteArray endereco;
    // The handler captures endereco by reference, so each case changes the manager's reply just by
    // assigning the variable. The print request is answered with that address; other requests get
    // the PDF bytes.
    manager.Handler = [&](const HttpTestRequest& r) {
        HttpTestResponse resp;
        resp.body = r.target.startsWith("/ManagerAPIWeb/nfe/imprime") ? endereco : QByteArray("%PDF-1.4 danfe");
        return resp;
    };
    Manager(QString::number(manager.Port()));
    f->Show();
    modal.On(QStringLiteral("TF_Dados_XML_Novo"), [](TForm&) { return mrCancel; });
    f->btnImportaXML->Click();
    auto shell = std::make_shared<RegistraAberturas>();
    SetShellRunner(shell);
    // Puts the default launcher back when the test ends in any way, also when an ASSERT returns
    // from the middle of the loop, so the recorder does not stay installed for later tests.
    struct Restaura {
        ~Restaura() { SetShellRunner(nullptr); }
    } restaura;
    auto& i = Abre();
    EXPECT_TRUE(i.btnPreview->Visible());
    const QString pdf = QDir(PastaTemporaria()).filePath(kChaveImportacao + QStringLiteral(".pdf"));
    // This is where a file would land if the key ../danfe-fora were joined to the folder
    // unchecked. It is looked for after each case and must never exist.
    const QString fora = QDir(PastaTemporaria()).filePath(QStringLiteral("../danfe-fora.pdf"));
    struct Caso {
        // The number of requests tells where each case stops. Two means the print request and then
        // the PDF, one means that the address received was not fetched, and zero that the key was
        // refused before the manager was asked.
        const char* nome;
        QString chave;
        QByteArray endereco;
        int pedidos;
        const char* erro;  // empty: no error
        bool aberto;       // fetched and opened
    };
    // An address outside the manager is not fetched, and the preview then shows nothing.
    const Caso casos[] = {
        {"the manager's own address", kChaveImportacao, manager.BaseUrl().toUtf8() + "/danfe/" + kChaveImportacao.toUtf8() + ".pdf", 2, "", true},
        {"a path of the manager", kChaveImportacao, "/danfe/x.pdf", 2, "", true},
        {"another host", kChaveImportacao, "http://danfe.exemplo.com/x.pdf", 1, "", false},
        {"another port of the same host", kChaveImportacao, outro.BaseUrl().toUtf8() + "/x.pdf", 1, "", false},
        {"another scheme of the same host", kChaveImportacao, "https://127.0.0.1:" + QByteArray::number(manager.Port()) + "/x.pdf", 1, "", false},
        {"a local file", kChaveImportacao, "file:///etc/passwd", 1, "", false},
        {"a key that climbs out of the folder", QStringLiteral("../danfe-fora"), manager.BaseUrl().toUtf8() + "/x.pdf", 0, "Chave de acesso inválida", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Requests, recorded commands and the PDF of the previous case are cleared first, so the
        // counts and the file checks below speak only of the current one.
        manager.Requests.clear();
        shell->abertos.clear();
        QFile::remove(pdf);
        endereco = c.endereco;
        i.nChaveAcesso = c.chave;
        QString erro;
        try {
            i.btnPreview->Click();
        } catch (const Exception& e) {
            erro = e.Message();
        }
        // An expected text has to be contained in the message; an empty one demands that there was
        // no exception. The cases with an address outside the manager therefore end quietly, while
        // the malformed key ends with an error.
        EXPECT_TRUE(QString::fromUtf8(c.erro).isEmpty() ? erro.isEmpty() : erro.contains(QString::fromUtf8(c.erro))) << erro.toStdString();
        ASSERT_EQ(manager.Requests.size(), c.pedidos);
        if (c.pedidos > 0)
            EXPECT_EQ(manager.Requests.front().target, QByteArray("/ManagerAPIWeb/nfe/imprime?ChaveNota=") + kChaveImportacao.toUtf8() + "&Url=1");
        EXPECT_TRUE(outro.Requests.isEmpty());
        EXPECT_FALSE(QFile::exists(fora));
        EXPECT_EQ(shell->abertos.size(), c.aberto ? 1 : 0);
        EXPECT_EQ(QFile::exists(pdf), c.aberto);
        if (c.aberto) {
            EXPECT_TRUE(shell->abertos.front().Arguments.join(QLatin1Char(' ')).endsWith(kChaveImportacao + QStringLiteral(".pdf")));
            QFile arquivo(pdf);
            ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
            EXPECT_EQ(arquivo.readAll(), QByteArray("%PDF-1.4 danfe"));
            // The private folder is the user's alone, and so is the file the manager sent.
            EXPECT_EQ(QFileInfo(PastaTemporaria()).permissions() & 0x0077, QFileDevice::Permissions());
        }
    }
    i.nChaveAcesso = kChaveImportacao;
    QFile::remove(pdf);
}

// ---- from the browser's XML list ------------------------------------------------------------

// "&Gerar Nota Entrada" on a stored, authorised CT-e: SEFAZ asked as the carrier, the import
// form opened on it, and the saved freight invoice in the system.
TEST_F(ImportacaoCTe, DaListaDeXmlDoNavegador)
{
    ComParametro();
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO, CODIGO_EMPRESA, CHAVE, NSU, TIPO_CONSULTA, "
                                "SITUACAO_NFE, SERIE, NNF, CNPJ_EMITENTE, NOME_EMITENTE, VALOR_TOTAL, DHEMI, XML_DOWNLOAD, XML_EXPORTADO, "
                                "CIENCIAOPERACAO_CONFIRMADA, IGNORAR_IMPORTACAO) VALUES (321, 1, '")
                 + kChaveCTe
                 + QStringLiteral("', 1321, 'CTE', 'AUTORIZADA', '1', 4711, '66999222000102', 'TRANSPORTES RODOFRIO LTDA', 450, "
                                  "SYSDATE - 1, 'S', 'N', 'S', 0)"));
    {
        TQuery q(QStringLiteral("Data_Base"));
        // The XML is bound as a parameter and not joined into the statement, since it is long and
        // full of characters that would need quoting. It is stored under the same consultation id,
        // 321, as the list row above, which ties the two together.
        q.SQL.Add(QStringLiteral("INSERT INTO NORVA_FIS.MDE_XMLNFE (CHAVE, ID_MDECONSULTARETORNO, TIPO_CONSULTA, ARQUIVO_XML) VALUES (:c, 321, 'CTE', :x)"));
        q.ParamByName(QStringLiteral("c")).AsString(kChaveCTe);
        q.ParamByName(QStringLiteral("x")).AsMemo(AssinadoPeloEmitente(XmlCTe()));
        q.ExecSQL();
    }
    // The answer for the CT-e consultation is prepared before the button is pressed: status 100,
    // authorised, for this key. The call made is examined after the import to see on whose behalf
    // it was asked.
    RespondeConsulta(sefaz, QStringLiteral("ConsultarCT"), TDocumentoSefaz::dsCTe, kChaveCTe, QStringLiteral("100"),
                     QStringLiteral("Autorizado o uso do CT-e"), QStringLiteral("135260000047110"));
    f->Show();
    // The start date lies ten days back so that the list includes the document dated yesterday. It
    // is set before the tab is activated, and the page-change handler is called by hand to load
    // the list.
    f->cxDataInicial->Date(demo.Hoje() - 10);
    f->pgPrincipal->ActivePage(f->tsImportacaoXML);
    f->pgPrincipalChange(f->pgPrincipal);
    TcxGridDBBandedTableView* v = f->view_ImportacaoXml;
    const int col = v->GetColumnByFieldName(QStringLiteral("CHAVE"))->Index();
    // The list can hold other documents of the demo, so the row is recognised by its key and only
    // that one is ticked, because the button works on the ticked rows.
    for (int r = 0; r < v->ViewData.RowCount(); ++r)
        if (v->ViewData.Rows(r)->Values(col).ToString() == kChaveCTe) v->ToggleCheck(r, v->GetColumnByFieldName(QStringLiteral("check")));
    modal.On(QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"), [&](TForm& t) -> TModalResult {
        auto& i = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo&>(t);
        EXPECT_EQ(i.nEspecie, QStringLiteral("CTE"));
        EXPECT_EQ(TipoDocumentoXML, QStringLiteral("CTe"));
        EXPECT_EQ(i.RxMTitulos.RecordCount(), 1);
        GravaNaCategoria73(i);
        return mrOk;
    });
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [](TForm&) { return mrCancel; });
    f->b_importa_nota->Click();
    const TChamadaEdoc* c = sefaz.Ultima(QStringLiteral("ConsultarCT"));
    ASSERT_NE(c, nullptr);
    // The configuration must name the CNPJ of the carrier that issued the CT-e, 66999222000102,
    // and not that of the importing company.
    EXPECT_TRUE(c->Configuracao.contains(QStringLiteral("CNPJ=66999222000102"))) << c->Configuracao.toStdString();
    EXPECT_EQ(Um(QStringLiteral("SELECT ESPECIE || '/' || CODIGO_FORNECEDOR || '/' || VALOR_TOTAL FROM NORVA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = '") + kChaveCTe
                 + QLatin1Char('\'')),
              QStringLiteral("CTe/201/450"));
}

// ---- unattended, from the Multi CTe tab ----------------------------------------------------

// The shipper platform's CT-e imported without a dialog: the automatic entry-tax rules map the
// freight the category learned, the platform's account carries its cost, the item's log stays
// clean; the new invoice opens in the detail window until the user closes it.
TEST_F(ImportacaoCTe, SemDialogosPelaAbaMultiCte)
{
    const QString chave = QStringLiteral("35261255666777000144570010000000771000000776");
    // The demo's shipper-platform set-up: the CT-e 77 of carrier 503 on its load, the freight
    // category 71 with its CT-e parameter (freight to the service 9251), the platform's ledger
    // account, the entry CFOP and IPI code the category's rules give. The company turns the
    // integration and the automatic entry-tax rules on.
    for (const char* s : {
             "UPDATE NORVA_VEN.PARAMETROS SET ATIVAR_INTEGRACAO_MULTI_CTE = 1 WHERE CODIGO_EMPRESA = 1",
             "UPDATE NORVA.CONFIG_NORVA SET INICIO_IMPOSTO_ENTRADA_AUTO = TRUNC(SYSDATE) - 60",
         })
        demo.Executa(QString::fromUtf8(s));
    f->Show();
    f->cxDataInicialMultiCTE->Date(demo.Hoje() - 10);
    f->pgPrincipal->ActivePage(f->tsMultiCte);
    f->pgPrincipalChange(f->pgPrincipal);
    // The import works on the current record of the list, so the cursor is placed on the CT-e 77
    // before the button is pressed; ASSERT stops the test if the demo does not list it.
    ASSERT_TRUE(f->Q_MultiCTE.Locate(QStringLiteral("CTE_CHAVE_ACESSO"), Variant(chave), {}));
    NotaImportadaAberta janela;
    janela.FechaCadaUma(modal, dialogs);
    f->btnImportarMultiCTE->Click();
    // The list of forms shown holds a single name, which proves that neither the fetch form nor
    // the import form appeared on the way. Messages are checked too, since an unattended import
    // has nobody to answer them.
    EXPECT_EQ(modal.Shown(), QStringList{QStringLiteral("TF_Nota_Entrada_Detalhe_Novo")}) << "only the new invoice's window is shown";
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << dialogs.Messages().join(QLatin1Char('|')).toStdString();
    // NVL turns a null log into a dash, so the dash expected here means that no error was recorded
    // for the item.
    EXPECT_EQ(Um(QStringLiteral("SELECT NVL(CTE_LOG_ERROS, '-') FROM NORVA_VEN.ITEM_MULTICTE WHERE ID_ITEM_MULTICTE = 1")).toStdString(), "-");
    const QString n = demo.Valores(QStringLiteral("SELECT SEQUENCIAL_NOTA_ENTRADA FROM NORVA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = '") + chave
                                   + QLatin1Char('\''))
                          .value(0);
    ASSERT_FALSE(n.isEmpty());
    EXPECT_EQ(janela.notas, QList<double>{n.toDouble()});
    // Material 9251 is the service given by the category's parameter, and CFOP 1101 and PIS code
    // 50 come with the automatic rules. The values belong to category 71 and so differ from the
    // 9201 and 1353 of the other tests.
    EXPECT_EQ(Um(QStringLiteral("SELECT CODIGO_MATERIAL || ':' || CODIGO_NATUREZA_OPERACAO || ':' || SITUACAO_TRIBUTARIA_PIS FROM NORVA_MAT.ITEM_ENTRADA "
                                "WHERE SEQUENCIAL_NOTA_ENTRADA = ") + n),
              QStringLiteral("9251:1101:50"));
    EXPECT_EQ(Um(QStringLiteral("SELECT VALOR || ':' || CODIGO_FORNECEDOR FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = ") + n),
              QStringLiteral("450:503"));
    // The Multi CTe list shows the CT-e with its invoice, and the invoice tab lists the new
    // invoice of the carrier when the user looks for the key.
    ASSERT_TRUE(f->Q_MultiCTE.Locate(QStringLiteral("CTE_CHAVE_ACESSO"), Variant(chave), {}));
    EXPECT_EQ(f->Q_MultiCTE.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsString(), n);
    f->pgPrincipal->ActivePage(f->tsNotasEntrada);
    f->pgPrincipalChange(f->pgPrincipal);
    // Field and operator are chosen by looking their texts up in the lists that the search itself
    // offers, so a new entry in either list does not shift the choice. A text not found would give
    // -1 and select nothing.
    f->ComboCampo->ItemIndex(CamposPesquisaNotaEntrada().indexOf(QStringLiteral("Chave de Acesso")));
    f->ComboOperador->ItemIndex(OperadoresPesquisaNotaEntrada().indexOf(QStringLiteral("=")));
    f->Word_Search->Caption(chave);
    f->btnLocalizaClick(f->btnLocaliza);
    ASSERT_EQ(f->Q_Nota_Entrada.RecordCount(), 1);
    EXPECT_EQ(f->Q_Nota_Entrada.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsString(), n);
    EXPECT_EQ(f->Q_Nota_Entrada.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsFloat(), 503);
}

// A CT-e 3.00 found in the folder and written by the third form stays in the folder: only the
// second form's save moves its file to the backup folder.
TEST_F(ImportacaoCTe, CTeDaPastaGravadoPeloTerceiroFormularioFicaNaPasta)
{
    ComParametro();
    QTemporaryDir dir;
    const QString pasta = dir.filePath(QStringLiteral("entrada")), backup = dir.filePath(QStringLiteral("lidos"));
    QDir().mkpath(pasta);
    QDir().mkpath(backup);
    const QString arquivo = pasta + QStringLiteral("/cte_") + kChaveCTe + QStringLiteral(".xml");
    ASSERT_NO_FATAL_FAILURE(GravaArquivoImportacao(arquivo, AssinadoPeloEmitente(XmlCTe()).toUtf8()));
    Manager(QStringLiteral("8080"));
    f->Show();
    // The result of the save is copied out of the handler, because the import form is no longer
    // available once the button's call has returned. Without it the file could stay in the folder
    // simply because nothing was saved.
    bool gravou = false;
    modal.On(QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"), [&](TForm& t) {
        auto& i = static_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo&>(t);
        GravaNaCategoria73(i);
        gravou = i.NotaGravada > 0;
        return mrOk;
    });
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [](TForm&) { return mrCancel; });
    modal.On(QStringLiteral("TF_Dados_XML_Novo"), [&](TForm& t) {
        auto& d = static_cast<TF_Dados_XML_Novo&>(t);
        d.RGPTIPO->ItemIndex(1);
        d.RGTipoImportacao->ItemIndex(1);
        // Setting the item index alone is not taken as a click, so the handler is called to bring
        // the fetch form into folder mode before its fields are filled.
        d.RGTipoImportacaoClick(d.RGTipoImportacao);
        // Two fields with nearly the same name play different parts here: edt_ChaveAcesso takes
        // the folder to search, and edtChaveAcesso takes the key of the document wanted in it.
        d.edt_ChaveAcesso->Caption(pasta);
        d.edtCaminhoBackup->Caption(backup);
        d.edtChaveAcesso->Caption(kChaveCTe);
        d.B_Importa->Click();
        return mrCancel;
    });
    f->btnImportaXML->Click();
    ASSERT_TRUE(gravou);
    EXPECT_TRUE(QFile::exists(arquivo));
    EXPECT_TRUE(QDir(backup).entryList(QDir::Files).isEmpty());
}

// The carrier's CT-e picked as a file or found in the folder by its key becomes an invoice with
// its payable title only as the carrier signed it under a trusted authority and SEFAZ
// authorised it; each other file is refused in the fetch form's words and the database is as
// it was (the folder's file stays where it is).
TEST_F(ImportacaoCTe, SoOCTeAssinadoPelaTransportadoraEImportadoPorArquivoOuPasta)
{
    // Static, so the certificates are made once for the process and not at each run of the test
    // body. Their creation can fail, and that is asserted with its own message before a case
    // depends on them.
    static CertificadosRecebidos certs;
    ASSERT_TRUE(certs.Ok()) << certs.Erro().toStdString();
    // The object lives until the end of the test, so the check of received documents with these
    // certificates covers every import below.
    ComConferenciaRecebidos conferencia(certs.Pasta());
    ComParametro();
    QTemporaryDir dir;
    const QString pasta = dir.filePath(QStringLiteral("entrada")), backup = dir.filePath(QStringLiteral("lidos"));
    QDir().mkpath(pasta);
    Manager(QStringLiteral("8080"));
    f->Show();
    modal.On(QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"), [&](TForm& t) {
        GravaNaCategoria73(static_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo&>(t));
        return mrOk;
    });
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [](TForm&) { return mrCancel; });
    // The altered pair raises the total from 450.00 to 4500.00, for the case in which a document
    // is changed after signing. The list starts with the one that must be accepted, recognised by
    // its empty trecho.
    const QList<TCasoRecebido> casos = CasosRecebidos(certs, XmlCTe(), QStringLiteral("66999222000102"), kChaveCTe,
                                                      QStringLiteral("<vTPrest>450.00</vTPrest>"), QStringLiteral("<vTPrest>4500.00</vTPrest>"));
    // A file over the picked-file limit is refused by its size, before it is read.
    QList<TCasoRecebido> todos = casos.mid(1);
    todos << TCasoRecebido{"oversized", QByteArray(), QStringLiteral("o limite é de 50 MiB")} << casos.first();
    for (const bool modoPasta : {false, true}) {
        // The refusals first, the signed one last: it writes.
        for (const TCasoRecebido& c : todos) {
            SCOPED_TRACE(std::string(c.nome) + (modoPasta ? " (folder)" : " (file)"));
            // The signed one is written once, from the file.
            if (c.trecho.isEmpty() && modoPasta) continue;
            const QString arquivo = (modoPasta ? pasta : dir.path()) + QStringLiteral("/cte_") + kChaveCTe + QStringLiteral(".xml");
            ASSERT_NO_FATAL_FAILURE(GravaArquivoImportacao(arquivo, c.bytes));
            // The file is stretched to exactly one byte over the limit. Its content does not
            // matter, since the refusal expected is about the size and must come before the
            // reading.
            if (QByteArray(c.nome) == "oversized") ASSERT_TRUE(QFile(arquivo).resize(kPickedFileLimit + 1));
            // The picture of the database is taken right before the import of each case, so the
            // comparison after a refusal covers that one attempt, whatever earlier steps have
            // written.
            const QByteArray antes = RetratoDoBanco(demo.Conexao->Handle());
            // The handler is registered again for each case because it uses the case, the file and
            // the mode of the current turn.
            modal.On(QStringLiteral("TF_Dados_XML_Novo"), [&](TForm& t) {
                auto& d = static_cast<TF_Dados_XML_Novo&>(t);
                d.RGPTIPO->ItemIndex(1);
                d.RGTipoImportacao->ItemIndex(modoPasta ? 1 : 0);
                d.RGTipoImportacaoClick(d.RGTipoImportacao);
                if (modoPasta) {
                    d.edt_ChaveAcesso->Caption(pasta);
                    d.edtCaminhoBackup->Caption(backup);
                    d.edtChaveAcesso->Caption(kChaveCTe);
                } else {
                    dialogs.ExpectOpenFile(arquivo);
                    d.b_arquivo->Click();
                }
                // A refusal has two visible parts: the message, queued here by a fragment of its
                // text, and the exception EDocumentoRecebido that leaves the button's click. The
                // accepted document has neither, so nothing is queued for it.
                if (!c.trecho.isEmpty()) dialogs.ExpectContaining(c.trecho);
                d.B_Importa->Click();
                return mrCancel;
            });
            // The fetch form tells the refusal and lets it reach the application's handler.
            if (c.trecho.isEmpty()) f->btnImportaXML->Click();
            else EXPECT_THROW(f->btnImportaXML->Click(), EDocumentoRecebido);
            if (c.trecho.isEmpty()) {
                EXPECT_EQ(Um(QStringLiteral("SELECT T.NUMERO_TITULO || ':' || T.VALOR FROM NORVA_FIN.TITULO_PAGAR T, NORVA_MAT.NOTA_ENTRADA N "
                                            "WHERE T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND N.CHAVE_ACESSO_NFE = '")
                             + kChaveCTe + QLatin1Char('\'')),
                          QStringLiteral("4711-1:450"));
            } else {
                EXPECT_EQ(RetratoDoBanco(demo.Conexao->Handle()), antes) << "a refused document writes nothing";
                EXPECT_TRUE(QFile::exists(arquivo)) << "a refused file stays where it is";
            }
        }
    }
}

// The demo's carrier of NF-e 7301 (TRANSPORTES SERRA GAUCHA, supplier 585) is registered as a
// carrier of its own entity: the title of its CT-e 781 is the carrier's at the load and stays
// so once the freight category is typed, which builds the titles again from that register.
TEST_F(ImportacaoCTe, OTituloDoCTeDaTransportadoraDoDemoGuardaARazaoSocialComACategoria)
{
    // This document comes from the demo's own set and not from the test fixtures, since its issuer
    // has to be a carrier the demo registers by itself. The rows that SetUp adds for carrier 201
    // play no part in it.
    QFile arquivo(SourcePath(QStringLiteral("platform/embedded/standin/documentos/CTe43261288776655000105570010000007811000007810.xml")));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    auto& i = AbreCTe(QString::fromUtf8(arquivo.readAll()));
    // A lambda reads the three columns so that the same text can be compared before and after the
    // category. It has its own columns because the name is the point here, which Titulos does not
    // show.
    const auto titulos = [&i] { return LinhasDe(i.RxMTitulos, {"Fornecedor", "RazaoSocial", "Valor"}).join(QLatin1Char(',')); };
    EXPECT_EQ(titulos(), QStringLiteral("585|TRANSPORTES SERRA GAUCHA LTDA|240"));
    i.edt_Data->Date(demo.Hoje());
    i.edt_CategoriaEntrada->Caption(QStringLiteral("73"));
    i.edt_CategoriaEntradaExit(i.edt_CategoriaEntrada);
    EXPECT_EQ(titulos(), QStringLiteral("585|TRANSPORTES SERRA GAUCHA LTDA|240")) << "the title row keeps its Razão Social";
    i.Free();
    F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = nullptr;
}
