// The second import form's entry category and item mapping on the embedded demo database: an
// NF-e 3.10's items and a CT-e 2.00's freight lines mapped by the category's DE/PARA pairs,
// the supplier's products and the CT-e parameters when the user leaves the category edit.
#include "tests/purchases/import/ImportacaoXmlDemo.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "tests/support/Paths.h"
#include "tests/support/SalvaTela.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include <QtCore/QFile>

namespace {
const QString kComponente = QStringLiteral("<Comp>\n          <xNome>FRETE PESO</xNome>\n          <vComp>450.00</vComp>\n        </Comp>");
} // namespace

class MapeamentoV2Demo : public ImportacaoXmlDemo {
protected:
    TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo* i = nullptr;
    void TearDown() override
    {
        F_Nota_Entrada_DE_PARA_Produtos_V2_Novo = nullptr;
        ImportacaoXmlDemo::TearDown();
    }
    TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo& Abre(const QString& xml, bool cte = false)
    {
        if (cte)
            demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, UF, ID_ENTIDADE, TIPO_PESSOA, SITUACAO) "
                                        "VALUES (201, 'TRANSPORTES RODOFRIO LTDA', '66999222000102', 'SP', 201, 'J', 'A')"));
        i = new TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(f.get());
        F_Nota_Entrada_DE_PARA_Produtos_V2_Novo = i;
        i->CodigoEmpresa = 1;
        i->nEspecie = cte ? QStringLiteral("CTE") : QStringLiteral("NFE");
        i->UfEmpresa = QStringLiteral("SP");
        i->nNF = QStringLiteral("Documento 4521");
        i->XMLDocument1.SetActive(false);
        i->XMLDocument1.SetXML(AssinadoPeloEmitente(xml));
        i->ExecutaWS(i->nEspecie);
        i->codigo_fornecedor = cte ? 201 : 504;
        i->FormShow(i);
        return *i;
    }
    // The user types the entry date and the category and leaves the edit.
    void Confirma(const QString& categoria, QDate entrada = QDate(2026, 12, 16))
    {
        i->edt_Data->Date(TDateTime::FromQDate(entrada));
        i->edt_CategoriaEntrada->Caption(categoria);
        i->edt_CategoriaEntrada->OnExit(i->edt_CategoriaEntrada);
    }
    bool Linha(const QString& de)
    {
        for (i->RxMemoryData.First(); !i->RxMemoryData.Eof(); i->RxMemoryData.Next())
            if (TextoCampo(i->RxMemoryData, QStringLiteral("ProdutoDe")) == de) return true;
        return false;
    }
    QString Campo(const char* c) { return TextoCampo(i->RxMemoryData, QString::fromLatin1(c)); }
    double Numero(const char* c) { return NumeroCampo(i->RxMemoryData, QString::fromLatin1(c)); }
};

// The mapping appends the rows in the document's order, whatever materials they take.
TEST_F(MapeamentoV2Demo, LinhasNaOrdemDoDocumento)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.MATERIAL_FORNECEDOR SET CODIGO_MATERIAL = 9131 WHERE SEQUENCIAL_MATERIAL_FORNECEDOR = 1"));
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.MATERIAL_FORNECEDOR SET CODIGO_MATERIAL = 9101 WHERE SEQUENCIAL_MATERIAL_FORNECEDOR = 3"));
    Abre(NFe310());
    Confirma(QStringLiteral("71"));
    QStringList linhas;
    for (i->RxMemoryData.First(); !i->RxMemoryData.Eof(); i->RxMemoryData.Next())
        linhas << Campo("ProdutoDe") + QLatin1Char('|') + Campo("ProdutoPara");
    EXPECT_EQ(linhas, QStringList({"1001|9131", "1002|9102", "1003|9101"}));
}

// Leaving the category edit maps every det of the NF-e by the category's pairs and the
// supplier's products; a later category changes only the description.
TEST_F(MapeamentoV2Demo, NFe310MapeadaAoSairDaCategoria)
{
    QString xml = NFe310();
    // The first item carries a discount, other expenses and freight; the second an order.
    xml.replace(QStringLiteral("<vProd>125.00</vProd>"),
                QStringLiteral("<vProd>125.00</vProd><vFrete>3.00</vFrete><vDesc>10.00</vDesc><vOutro>5.00</vOutro>"));
    xml.replace(QStringLiteral("<indTot>1</indTot></prod><imposto><ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>300.00"),
                QStringLiteral("<indTot>1</indTot><xPed>2026/15</xPed></prod><imposto><ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>300.00"));
    Abre(xml);
    EXPECT_TRUE(i->lbPreenchimento->Visible());
    Confirma(QString());
    EXPECT_TRUE(i->RxMemoryData.IsEmpty()) << "an empty category maps nothing";
    EXPECT_TRUE(i->lbPreenchimento->Visible());
    Confirma(QStringLiteral("71"));
    EXPECT_FALSE(i->lbPreenchimento->Visible());
    EXPECT_EQ(i->lblCategoria->Caption(), QStringLiteral("COMPRA DE MATERIAIS DE PRODUCAO"));
    EXPECT_DOUBLE_EQ(i->old_Categoria, 71.0);
    ASSERT_EQ(i->RxMemoryData.RecordCount(), 3);
    ASSERT_TRUE(Linha(QStringLiteral("1001")));
    EXPECT_EQ(Campo("ProdutoPara"), QStringLiteral("9101"));
    EXPECT_EQ(Campo("ProdutoDescricao"), QStringLiteral("PARAFUSO SEXTAVADO M8"));
    EXPECT_EQ(Numero("id_item"), 1);
    EXPECT_DOUBLE_EQ(Numero("ProdutoQtde"), 10.0);
    EXPECT_EQ(Campo("UnidadeMedida"), QStringLiteral("KG"));
    EXPECT_DOUBLE_EQ(Numero("ProdutoValorLiquido"), 120.0) << "125 - 10 + 5; freight apart";
    EXPECT_DOUBLE_EQ(Numero("ValorFrete"), 3.0);
    EXPECT_EQ(Campo("CfopDe"), QStringLiteral("5102"));
    EXPECT_EQ(Campo("CfopPara"), QStringLiteral("1102"));
    EXPECT_EQ(Campo("IcmsDe"), QStringLiteral("000"));
    EXPECT_EQ(Campo("IcmsPara"), QStringLiteral("000"));
    EXPECT_EQ(Campo("IpiDe"), QStringLiteral("53"));
    EXPECT_EQ(Campo("IpiPara"), QStringLiteral("003")) << "looked up as 053";
    EXPECT_EQ(Campo("CofinsDe"), QStringLiteral("01"));
    EXPECT_EQ(Campo("CofinsPara"), QStringLiteral("50"));
    EXPECT_DOUBLE_EQ(Numero("AliquotaIcms"), 18.0);
    EXPECT_DOUBLE_EQ(Numero("ValorIcms"), 22.5);
    EXPECT_DOUBLE_EQ(Numero("AliquotaCofins"), 7.6);
    EXPECT_DOUBLE_EQ(Numero("ValorPIS"), 2.06);
    EXPECT_FALSE(i->btnVisualizaRegrasImpostos->Visible());
    ASSERT_EQ(i->RxMemoryOrdemCompra.RecordCount(), 1);
    i->RxMemoryOrdemCompra.First();
    EXPECT_EQ(TextoCampo(i->RxMemoryOrdemCompra, QStringLiteral("NUMERO_ORDEM_COMPRA")), QStringLiteral("2026/15"));
    EXPECT_TRUE(SalvaTela(i->Widget()->grab().toImage(), QStringLiteral("importacao_v2_mapeamento.png")));
    // Another category: its description, the rows of 71 kept.
    Confirma(QStringLiteral("72"));
    EXPECT_EQ(i->lblCategoria->Caption(), QStringLiteral("DEVOLUCAO DE VENDA DE CLIENTE"));
    EXPECT_EQ(i->RxMemoryData.RecordCount(), 3);
    EXPECT_DOUBLE_EQ(i->SeqCategoriaEntrada().ToDouble(), 71.0);
}

// The supplier's codes as the DE columns show them and as the look-ups key them.
TEST_F(MapeamentoV2Demo, CodigosDEDoDocumento)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI (ID_DEPARA_ST_IPI, SEQUENCIAL_CATEGORIA_ENTRADA, "
                                "CODIGO_SITUACAO_IPI_DE, CODIGO_SITUACAO_IPI_PARA) VALUES (2, 71, '050', '003')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI (ID_DEPARA_ST_IPI, SEQUENCIAL_CATEGORIA_ENTRADA, "
                                "CODIGO_SITUACAO_IPI_DE, CODIGO_SITUACAO_IPI_PARA) VALUES (3, 71, '000', '003')"));
    QString xml = NFe310();
    const QString ipiNT = QStringLiteral("<IPI><cEnq>999</cEnq><IPINT><CST>53</CST></IPINT></IPI>");
    // Item 1: IPI taxed with CST 50; item 2: no IPI group; item 3: Simples Nacional CSOSN 102, ICMS 60 of origin 1 on none.
    xml.replace(xml.indexOf(ipiNT), ipiNT.size(),
                QStringLiteral("<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>125.00</vBC><pIPI>5.00</pIPI><vIPI>6.25</vIPI></IPITrib></IPI>"));
    xml.replace(xml.indexOf(ipiNT), ipiNT.size(), QString());
    const QString icms3 = QStringLiteral("<ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>175.00</vBC><pICMS>18.0000</pICMS><vICMS>31.50</vICMS></ICMS00></ICMS>");
    xml.replace(icms3, QStringLiteral("<ICMS><ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102></ICMS>"));
    Abre(xml);
    Confirma(QStringLiteral("71"));
    ASSERT_EQ(i->RxMemoryData.RecordCount(), 3);
    struct Caso {
        const char* de;
        const char* icmsDe;
        const char* ipiDe;
        const char* ipiPara;
        double aliquotaIpi;
    } casos[] = {{"1001", "000", "50", "003", 5.0}, {"1002", "000", "", "003", 0.0}, {"1003", "102", "53", "003", 0.0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.de);
        ASSERT_TRUE(Linha(QString::fromLatin1(c.de)));
        EXPECT_EQ(Campo("IcmsDe"), QString::fromLatin1(c.icmsDe));
        EXPECT_EQ(Campo("IpiDe"), QString::fromLatin1(c.ipiDe));
        EXPECT_EQ(Campo("IpiPara"), QString::fromLatin1(c.ipiPara));
        EXPECT_DOUBLE_EQ(Numero("AliquotaIPI"), c.aliquotaIpi);
    }
    Linha(QStringLiteral("1003"));
    EXPECT_EQ(Campo("IcmsPara"), QString()) << "no pair for 102";
    EXPECT_DOUBLE_EQ(Numero("AliquotaIcms"), 0.0);
}

// The tax-group readers of the CT-e: the first group with a code, its outputs, the others empty.
TEST_F(MapeamentoV2Demo, LeitorDoIcmsDoCTe)
{
    Abre(CTe200(), true);
    struct Caso {
        const char* grupo;
        const char* cst, *aliquota, *base, *valor, *aliquotaST, *baseST, *valorST;
    } casos[] = {{"<ICMS00><CST>00</CST><vBC>450.00</vBC><pICMS>12.00</pICMS><vICMS>54.00</vICMS></ICMS00>", "00", "12.00", "450.00", "54.00", "", "", ""},
                 {"<ICMS45><CST>40</CST></ICMS45>", "40", "0", "0", "0", "", "", ""},
                 {"<ICMS60><CST>60</CST><vBCSTRet>100.00</vBCSTRet></ICMS60>", "60", "", "", "", "", "", ""},
                 {"<ICMS90><CST>90</CST><pRedBC>10.00</pRedBC><vBC>400.00</vBC><pICMS>12.00</pICMS><vICMS>48.00</vICMS><vCred>5.00</vCred></ICMS90>",
                  "90", "12.00", "400.00", "48.00", "10.00", "400.00", "5.00"},
                 {"<ICMSOutraUF><CST>90</CST><vBCOutraUF>1.00</vBCOutraUF></ICMSOutraUF>", "", "", "", "", "", "", ""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.grupo);
        TXMLDocument doc;
        doc.SetXML(QStringLiteral("<ICMS>") + QString::fromLatin1(c.grupo) + QStringLiteral("</ICMS>"));
        doc.SetActive(true);
        QString cst = QStringLiteral("x"), aliquota = cst, base = cst, valor = cst, aliquotaST = cst, baseST = cst, valorST = cst;
        i->LeIcmsCTe(doc.DocumentElement(), aliquota, cst, valorST, valor, baseST, base, aliquotaST);
        EXPECT_EQ(cst, QString::fromLatin1(c.cst));
        EXPECT_EQ(aliquota, QString::fromLatin1(c.aliquota));
        EXPECT_EQ(base, QString::fromLatin1(c.base));
        EXPECT_EQ(valor, QString::fromLatin1(c.valor));
        EXPECT_EQ(aliquotaST, QString::fromLatin1(c.aliquotaST));
        EXPECT_EQ(baseST, QString::fromLatin1(c.baseST));
        EXPECT_EQ(valorST, QString::fromLatin1(c.valorST));
    }
}

// A CT-e without components is one "FRETE" line of the whole service.
TEST_F(MapeamentoV2Demo, CTeSemComponenteUmaLinhaFrete)
{
    Abre(CTe200().replace(kComponente, QString()), true);
    Confirma(QStringLiteral("73"));
    ASSERT_EQ(i->RxMemoryData.RecordCount(), 1);
    i->RxMemoryData.First();
    EXPECT_EQ(Campo("ProdutoDescricao"), QStringLiteral("FRETE"));
    EXPECT_EQ(Campo("ProdutoDe"), QString());
    EXPECT_EQ(Numero("id_item"), 0);
    EXPECT_DOUBLE_EQ(Numero("ProdutoQtde"), 1.0);
    EXPECT_DOUBLE_EQ(Numero("ProdutoUnitario"), 450.0);
    EXPECT_DOUBLE_EQ(Numero("ProdutoValorLiquido"), 450.0);
    EXPECT_EQ(Campo("CfopDe"), QStringLiteral("5353"));
    EXPECT_EQ(Campo("IcmsDe"), QStringLiteral("00"));
    EXPECT_EQ(Campo("IpiDe"), QString()) << "the first line without a parameter";
    EXPECT_EQ(i->CstIPI, QStringLiteral("053"));
    EXPECT_DOUBLE_EQ(Numero("AliquotaIcms"), 12.0);
    EXPECT_DOUBLE_EQ(Numero("ValorIcms"), 54.0);
    EXPECT_DOUBLE_EQ(Numero("AliquotaPis"), 0.0);
}

// Without parameters, the running IPI code shows "053" from the second line on; a
// component's name keeps its characters.
TEST_F(MapeamentoV2Demo, CTeComponentesSemParametros)
{
    Abre(CTe200().replace(kComponente, kComponente + QStringLiteral("<Comp><xNome>Pedágio</xNome><vComp>30.00</vComp></Comp>")), true);
    Confirma(QStringLiteral("73"));
    ASSERT_EQ(i->RxMemoryData.RecordCount(), 2);
    QStringList ipiDe, nomes;
    for (i->RxMemoryData.First(); !i->RxMemoryData.Eof(); i->RxMemoryData.Next()) {
        ipiDe << Campo("IpiDe");
        nomes << Campo("ProdutoDescricao");
    }
    EXPECT_EQ(ipiDe, (QStringList{QString(), QStringLiteral("053")}));
    EXPECT_TRUE(nomes.contains(QStringLiteral("Pedágio")));
    EXPECT_TRUE(nomes.contains(QStringLiteral("FRETE PESO")));
}

// A component the category learned is found whatever its letter case; its row shows the
// parameter's description and codes.
TEST_F(MapeamentoV2Demo, CTeComponentePeloParametro)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, SEQUENCIAL_CATEGORIA_ENTRADA, "
                                "MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA, CST_ICMS, ALIQUOTA_ICMS, CST_IPI, ALIQUOTA_IPI, "
                                "CST_PIS_COFINS, ALIQUOTA_PIS, ALIQUOTA_COFINS) VALUES (1, 73, 'Frete Peso', 9102, 'UN', '000', 12, '003', 0, '50', 1.65, 7.6)"));
    Abre(CTe200(), true);
    Confirma(QStringLiteral("73"));
    ASSERT_EQ(i->RxMemoryData.RecordCount(), 1);
    i->RxMemoryData.First();
    EXPECT_EQ(Campo("ProdutoDescricao"), QStringLiteral("FRETE PESO"));
    EXPECT_EQ(Campo("ProdutoPara"), QStringLiteral("9102"));
    EXPECT_EQ(Campo("DescricaoProdutoPara"), QStringLiteral("Frete Peso")) << "the parameter's description, not the material's name";
    EXPECT_EQ(Campo("UnidadeMedida"), QStringLiteral("UN"));
    EXPECT_DOUBLE_EQ(Numero("ProdutoQtde"), 1.0);
    EXPECT_EQ(Campo("IcmsPara"), QStringLiteral("000"));
    EXPECT_EQ(Campo("IpiPara"), QStringLiteral("003"));
    EXPECT_EQ(Campo("CofinsPara"), QStringLiteral("50"));
    EXPECT_DOUBLE_EQ(Numero("AliquotaCofins"), 7.6);
    EXPECT_DOUBLE_EQ(Numero("AliquotaIcms"), 12.0);
}

// A category that does not exist is refused on its first confirmation and maps nothing.
TEST_F(MapeamentoV2Demo, CategoriaInexistenteRecusada)
{
    Abre(NFe310());
    dialogs.Expect(QStringLiteral("Documento 4521 - Categoria de entrada não cadastrada"));
    EXPECT_THROW(Confirma(QStringLiteral("999")), EAbort);
    EXPECT_TRUE(i->RxMemoryData.IsEmpty());
    EXPECT_DOUBLE_EQ(i->old_Categoria, 0.0);
    EXPECT_EQ(i->lblCategoria->Caption(), QString());
    Confirma(QStringLiteral("71"));
    EXPECT_EQ(i->RxMemoryData.RecordCount(), 3) << "a later valid category still maps";
}

// With automatic entry taxes and no ICMS rule for the category, the warning names the item
// and the mapping stops there; the category does not map again.
TEST_F(MapeamentoV2Demo, RegraAusenteParaOMapeamento)
{
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET INICIO_IMPOSTO_ENTRADA_AUTO = TO_DATE('2026-12-10', 'YYYY-MM-DD')"));
    Abre(NFe310());
    dialogs.ExpectContaining(QStringLiteral("Não foi encontrado uma Regra de impostos de ICMS para entrada desse produto: \r Produto: 9101 - PARAFUSO SEXTAVADO M8\r Categoria: 73 - FRETE SOBRE COMPRAS\r UF Origem: SP"));
    EXPECT_THROW(Confirma(QStringLiteral("73")), EAbort);
    EXPECT_TRUE(i->vImpostoEntradaAutomatico);
    EXPECT_LE(i->RxMemoryData.RecordCount(), 1) << "no item after the one without a rule";
    EXPECT_DOUBLE_EQ(i->old_Categoria, 73.0);
    i->RxMemoryData.Cancel();
    Confirma(QStringLiteral("73"));
    EXPECT_LE(i->RxMemoryData.RecordCount(), 1) << "no second mapping";
}

// A rule that cannot be applied shows its error and stops the mapping (the window closes);
// no later item is mapped while the window goes.
TEST_F(MapeamentoV2Demo, ErroDaRegraParaOMapeamento)
{
    // CFOP 1101, which the category's ICMS rule gives, is the demo's own.
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET INICIO_IMPOSTO_ENTRADA_AUTO = TO_DATE('2026-12-10', 'YYYY-MM-DD')"));
    Abre(NFe310());
    // The rule's CFOP refused by the CFOP check: its message, the mapping stopped silently.
    dialogs.Expect(QStringLiteral("CFOP Inválido, ou não cadastrado!"));
    demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = 1101"));
    EXPECT_THROW(Confirma(QStringLiteral("71")), EAbort);
    EXPECT_LE(i->RxMemoryData.RecordCount(), 1);
    i->RxMemoryData.Cancel();
    i->RxMemoryData.EmptyTable();
    i->old_Categoria = 0;
    // A rate that is no number: the error box for each item, the window closed, and the mapping
    // goes on with the IPI and PIS/COFINS rules and the next items.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, DESCRICAO, NOME, OPERACAO, TIPO_NATUREZA) "
                                "VALUES (1101, 'COMPRA PARA INDUSTRIALIZACAO', 'COMPRA PARA INDUSTRIALIZACAO', 'E', 'DE')"));
    demo.Executa(QStringLiteral("UPDATE NORVA_FIS.PARAMETRO_IMP_ENT_ICMS SET ALIQUOTA = 'dezoito' WHERE ID_PARAMETRO_IMP_ENT_ICMS = 9001"));
    const int itens = NFe310().count(QStringLiteral("<det "));
    ASSERT_GT(itens, 1);
    for (int n = 0; n < itens; ++n) dialogs.ExpectContaining(QStringLiteral("Ocorreu um erro ao buscar as Regras de Impostos de ICMS: \r"));
    EXPECT_NO_THROW(Confirma(QStringLiteral("71")));
    EXPECT_EQ(i->RxMemoryData.RecordCount(), itens) << "every item mapped";
    i->RxMemoryData.Last();
    EXPECT_NE(TextoCampo(i->RxMemoryData, QStringLiteral("IpiPara")), QString()) << "the IPI rule still applied";
}

// F3 on the category edit opens the category look-up; the chosen category is confirmed at once.
TEST_F(MapeamentoV2Demo, F3EscolheACategoria)
{
    Abre(NFe310());
    i->edt_Data->Date(TDateTime::FromQDate(QDate(2026, 12, 16)));
    QStringList listadas;
    modal.On(QStringLiteral("TF_PesquisaGlobal5"), [&listadas](TForm& p) {
        auto& pesquisa = static_cast<TF_PesquisaBase&>(p);
        if (!pesquisa.Query->Active()) pesquisa.Query->Open();
        for (pesquisa.Query->First(); !pesquisa.Query->Eof(); pesquisa.Query->Next()) listadas << pesquisa.Query->Fields[1].AsString();
        EXPECT_TRUE(pesquisa.Query->Locate(pesquisa.Query->Fields[0].FieldName(), Variant(QStringLiteral("71")), {}));
        return mrOk;
    });
    Word f3 = VK_F3;
    i->edt_CategoriaEntrada->OnKeyDown(i->edt_CategoriaEntrada, f3, {});
    EXPECT_EQ(listadas.value(0), QStringLiteral("COMPRA DE MATERIAIS DE PRODUCAO")) << "ordered by description";
    EXPECT_EQ(i->edt_CategoriaEntrada->Text(), QStringLiteral("71"));
    EXPECT_EQ(i->lblCategoria->Caption(), QStringLiteral("COMPRA DE MATERIAIS DE PRODUCAO"));
    EXPECT_EQ(i->RxMemoryData.RecordCount(), 3);
    Word outra = 'A';
    i->edt_CategoriaEntrada->OnKeyDown(i->edt_CategoriaEntrada, outra, {});
    EXPECT_EQ(modal.Shown().count(QStringLiteral("TF_PesquisaGlobal5")), 1) << "only F3 opens it";
}

// The NF-e's IPI, PIS and COFINS readers: the first group with a code gives its outputs; an
// absent group leaves them all empty.
TEST_F(MapeamentoV2Demo, LeitoresDeIpiPisCofins)
{
    Abre(NFe310());
    enum Leitor { Ipi, Pis, Cofins };
    struct Caso {
        Leitor leitor;
        const char* grupo;
        const char* esperado;  // code|rate|base|value
    } casos[] = {
        {Ipi, "<IPI><cEnq>999</cEnq><IPINT><CST>53</CST></IPINT></IPI>", "53|||"},
        {Ipi, "<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>100.00</vBC><pIPI>5.00</pIPI><vIPI>5.00</vIPI></IPITrib></IPI>", "50|5.00|100.00|5.00"},
        {Ipi, "<IPI><cEnq>999</cEnq></IPI>", "|||"},
        {Pis, "<PIS><PISAliq><CST>01</CST><vBC>100.00</vBC><pPIS>1.65</pPIS><vPIS>1.65</vPIS></PISAliq></PIS>", "01|1.65|100.00|1.65"},
        {Pis, "<PIS><PISNT><CST>07</CST></PISNT></PIS>", "07|||"},
        {Pis, "<PIS><PISOutr><CST>99</CST><vBC>10.00</vBC><pPIS>0.65</pPIS><vPIS>0.07</vPIS></PISOutr></PIS>", "99|0.65|10.00|0.07"},
        {Pis, "<PIS><PISQtde><CST>03</CST><qBCProd>10</qBCProd><vAliqProd>0.10</vAliqProd><vPIS>1.00</vPIS></PISQtde></PIS>", "03|||1.00"},
        {Cofins, "<COFINS><COFINSAliq><CST>01</CST><vBC>100.00</vBC><pCOFINS>7.60</pCOFINS><vCOFINS>7.60</vCOFINS></COFINSAliq></COFINS>",
         "01|7.60|100.00|7.60"},
        {Cofins, "<COFINS><COFINSQtde><CST>03</CST><vCOFINS>2.00</vCOFINS></COFINSQtde></COFINS>", "03|||2.00"},
        {Cofins, "<COFINS></COFINS>", "|||"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.grupo);
        TXMLDocument d;
        d.SetXML(QString::fromUtf8(c.grupo));
        d.SetActive(true);
        QString aliquota = QStringLiteral("x"), cst = aliquota, valor = aliquota, base = aliquota;
        if (c.leitor == Ipi) i->LeIpiItemNFe(d.DocumentElement(), aliquota, cst, valor, base);
        else if (c.leitor == Pis) i->LePisItemNFe(d.DocumentElement(), aliquota, cst, valor, base);
        else i->LeCofinsItemNFe(d.DocumentElement(), aliquota, cst, valor, base);
        EXPECT_EQ(QStringList({cst, aliquota, base, valor}).join(QLatin1Char('|')).toStdString(), c.esperado);
    }
}
