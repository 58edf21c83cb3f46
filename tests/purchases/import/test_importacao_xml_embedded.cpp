// The import form of a supplier's NF-e 4.00 on the embedded demo: loading, mapping by entry
// category, the entry CFOP rule, the save's refusals before any transaction, the one
// transaction with its rollback, the XML stored whole and the recipient's confirmation.
#include "tests/purchases/import/ImportacaoXmlDemo.h"
#include "purchases/import/ImportacaoSQL.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Editors.h"
#include "platform/ui/StdCtrls.h"
#include "platform/core/Exceptions.h"
#include "tests/support/SalvaTela.h"
#include "tests/support/RetratoBanco.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_p.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_p.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_p.h"
#include "platform/db/Query.h"
#include "purchases/import/U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"
#include "platform/ui/DBGrids.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include <QtGui/QMouseEvent>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>

namespace {
// Walks the table from First to Eof and collects one field as text, in table order. The cursor is
// left at the end, so a test that goes on to read or edit a row must move to it first, as the
// callers do with First or Last.
QStringList Coluna(TDataSet& t, const char* campo)
{
    QStringList l;
    for (t.First(); !t.Eof(); t.Next()) l << t.FieldByName(QString::fromLatin1(campo)).AsString();
    return l;
}
} // namespace

// A document's number has a point for decimals and no thousands separator, whatever the machine's
// language. Two readers exist: ValorDocumento gives back its second argument for text it can't
// read, while ValorDocumentoExigido throws on an empty text.
TEST(ImportacaoNFe400Regras, LeValoresDoDocumentoSemDependerDoIdioma)
{
    EXPECT_DOUBLE_EQ(ValorDocumento(QStringLiteral("1234.56")), 1234.56);
    EXPECT_DOUBLE_EQ(ValorDocumento(QStringLiteral("1234")), 1234.0);
    // The point and comma of "1.234,56" make it no number of the document. The -1 coming back
    // shows the text was refused whole and not read in part, which would have given 1.234.
    EXPECT_DOUBLE_EQ(ValorDocumento(QStringLiteral("1.234,56"), -1), -1);
    EXPECT_THROW(ValorDocumentoExigido(QString()), Exception);
    // The date part is turned round and the time and offset are dropped: 2026-12-15T10:30:00-03:00
    // becomes 15/12/2026.
    EXPECT_EQ(DataDocumento(QStringLiteral("2026-12-15T10:30:00-03:00")), QStringLiteral("15/12/2026"));
    // An empty date still yields the two separators around nothing. A caller that tests the result
    // for emptiness won't notice the missing date.
    EXPECT_EQ(DataDocumento(QString()), QStringLiteral("//"));
}

// The code is stripped to its digits and filled with zeros on the left to three places. "0.5"
// loses its point to become "05" and then "005", an empty code becomes "000", and "053", already
// three digits, comes back unchanged.
TEST(ImportacaoNFe400Regras, CodigoIpiDeTemTresDigitos)
{
    const std::pair<const char*, const char*> casos[] = {{"52", "052"}, {"99", "099"}, {"", "000"}, {"0.5", "005"}, {"053", "053"}};
    for (const auto& [de, esperado] : casos) EXPECT_EQ(CodigoIpiDe(QString::fromLatin1(de)), QString::fromLatin1(esperado)) << de;
}

using ImportacaoNFe400 = ImportacaoXmlDemo;

// Opening the form fills the header, the parties and the titles, but builds no item line. The
// total of 600.00 is the sum of the three items (125.00, 300.00 and 175.00), and the single
// instalment carries the same amount.
TEST_F(ImportacaoNFe400, CarregaCabecalhoFornecedorETitulo)
{
    auto& i = Abre();
    EXPECT_EQ(i.CNPJEmitente, QStringLiteral("33444555000181"));
    EXPECT_EQ(i.CNPJDestinatario, QStringLiteral("11444777000161"));
    EXPECT_EQ(TipoDocumentoXML, QStringLiteral("NFe"));
    EXPECT_TRUE(i.Confere);
    EXPECT_EQ(i.NumeroNota, QStringLiteral("4521"));
    EXPECT_EQ(i.L_Remetente->Caption(), QStringLiteral("INDUSTRIA DE EMBALAGENS PAMPA LTDA"));
    EXPECT_EQ(i.UfDestinatario, QStringLiteral("SP"));
    EXPECT_DOUBLE_EQ(i.nValotTotalNF, 600.0);
    // The gross weight is kept as the document's own text, with its point and three decimals, so
    // the comparison is with a string.
    EXPECT_EQ(i.PesoBruto, QStringLiteral("252.500"));
    // Only the day is compared, because the document's issue date also carries a time.
    EXPECT_EQ(i.edt_DataEmi->Date().DatePart().ToQDate(), QDate(2026, 12, 15));
    ASSERT_EQ(i.RxMTitulos.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(i.RxMTitulos.FieldByName(QStringLiteral("Valor")).AsFloat(), 600.0);
    EXPECT_EQ(i.RxMTitulos.FieldByName(QStringLiteral("NumeroDuplicata")).AsString(), QStringLiteral("001"));
    // The document has no supplier code of this system: 504 is found from the issuer's CNPJ, and
    // the title takes it over.
    EXPECT_DOUBLE_EQ(i.RxMTitulos.FieldByName(QStringLiteral("Fornecedor")).AsFloat(), 504.0);
    EXPECT_TRUE(i.RxMemoryData.IsEmpty()) << "the items wait for the category";
    EXPECT_TRUE(i.lbPreenchimento->Visible());
}

// The issuer's CNPJ is looked up when the form is shown. Without a registered entity the user gets
// one box, the load stops with EAbort and Confere stays false.
TEST_F(ImportacaoNFe400, EmissorSemEntidadeParaACarga)
{
    QString xml = XmlImportacao();
    // The CNPJ is changed before the text is signed below, because a signature covers the content:
    // changing it afterwards would leave a document that no longer matches its signature.
    xml.replace(QStringLiteral("<CNPJ>33444555000181</CNPJ>"), QStringLiteral("<CNPJ>99888777000166</CNPJ>"));
    dialogs.Expect(QStringLiteral("Entidade não cadastrada"));
    // The form is created and driven step by step because its FormShow has to be seen failing. The
    // order matters: the company and kind are set, the XML is loaded, ExecutaWS reads it, and only
    // then does FormShow look for the parties.
    auto* i = new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(f.get());
    F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = i;
    i->CodigoEmpresa = 1;
    i->nEspecie = QStringLiteral("NFE");
    i->XMLDocument1.SetXML(AssinadoPeloEmitente(xml));
    i->ExecutaWS(QStringLiteral("NFE"));
    EXPECT_THROW(i->FormShow(i), EAbort);
    EXPECT_FALSE(i->Confere);
}

// Leaving the category field builds the grid: each document item gets its own material, CFOP, tax
// situations and warehouse by the rules of category 71. The DE columns hold what the supplier sent
// and the PARA columns what will be entered.
TEST_F(ImportacaoNFe400, MapeiaCadaItemPelaCategoria)
{
    auto& i = Abre();
    Confirma(i, demo.Hoje());
    ASSERT_EQ(i.RxMemoryData.RecordCount(), 3);
    EXPECT_EQ(Coluna(i.RxMemoryData, "ProdutoPara"), QStringList({"9101", "9102", "9131"}));
    // The ids follow the order of the items in the document, so a grid line can be traced back to
    // its item.
    EXPECT_EQ(Coluna(i.RxMemoryData, "id_item"), QStringList({"1", "2", "3"}));
    EXPECT_EQ(Coluna(i.RxMemoryData, "CfopPara"), QStringList({"1102", "1102", "1102"}));
    EXPECT_EQ(Coluna(i.RxMemoryData, "IcmsDe"), QStringList({"000", "000", "000"}));
    EXPECT_EQ(Coluna(i.RxMemoryData, "IcmsPara"), QStringList({"000", "000", "000"}));
    EXPECT_EQ(Coluna(i.RxMemoryData, "IpiDe"), QStringList({"53", "53", "53"})) << "the DE column shows the CST unpadded";
    // The IPI target comes from the category's mapping and not from padding the source: 53 is
    // entered as 003, where padding alone would give 053.
    EXPECT_EQ(Coluna(i.RxMemoryData, "IpiPara"), QStringList({"003", "003", "003"}));
    EXPECT_EQ(Coluna(i.RxMemoryData, "CofinsPara"), QStringList({"50", "50", "50"}));
    EXPECT_EQ(Coluna(i.RxMemoryData, "CodigoAlmoxarifado"), QStringList({"1", "1", "1"}));
    // The supplier's boxes of 100 gloves reach the stock in units.
    i.RxMemoryData.Last();
    EXPECT_EQ(i.RxMemoryData.FieldByName(QStringLiteral("UnidadeMaterial")).AsString(), QStringLiteral("UN"))
        << "the box is no unit of the register: the material's own unit is bought";
    EXPECT_EQ(i.RxMemoryData.FieldByName(QStringLiteral("UnidadeEstoque")).AsString(), QStringLiteral("UN"));
    // Five boxes of 100 make 500 units. The conversion touches the quantity alone, so the line's
    // net value stays at 175.00.
    EXPECT_DOUBLE_EQ(i.RxMemoryData.FieldByName(QStringLiteral("QuantidadeConvertida")).AsFloat(), 500.0);
    EXPECT_DOUBLE_EQ(i.RxMemoryData.FieldByName(QStringLiteral("ProdutoValorLiquido")).AsFloat(), 175.0);
    // The default PIS/COFINS rates of the PARA situation over the document's base.
    EXPECT_DOUBLE_EQ(i.RxMemoryData.FieldByName(QStringLiteral("AliquotaPis")).AsFloat(), 1.65);
    // 1.65% of 175.00 is 2.8875, which is kept as 2.89, at two decimals.
    EXPECT_DOUBLE_EQ(i.RxMemoryData.FieldByName(QStringLiteral("ValorPIS")).AsFloat(), 2.89);
    // The rates may be edited here because the mapped situation 50 is a taxed one. The next test
    // shows the flag false when the mapping leaves no situation.
    EXPECT_TRUE(i.permiteAlterarAliqPISCOFINS);
    // old_Categoria keeps the category last accepted. It stays at 0 when a category is refused, as
    // the test of the unknown category checks.
    EXPECT_DOUBLE_EQ(i.old_Categoria, 71.0);
    // A second category builds nothing again.
    Confirma(i, demo.Hoje(), QStringLiteral("73"));
    EXPECT_EQ(i.RxMemoryData.RecordCount(), 3);
    // Showing the form would load the document again: the picture is taken of it unshown.
    i.Widget()->resize(1280, 760);
    // The grid's own view must hold the same three rows as the table behind it, so the picture
    // below isn't of an empty grid.
    EXPECT_EQ(i.cxGrid1DBBandedTableView1->ViewData.RowCount(), 3);
    EXPECT_TRUE(SalvaTela(i.Widget()->grab().toImage(), QStringLiteral("importacao_xml_v3.png")));
}

// Without a PIS/COFINS pair of the category the PARA code is emptied, and an emptied code,
// being no taxed situation, leaves the PIS and COFINS rates at 0; the document's values stay.
TEST_F(ImportacaoNFe400, SemParDePisCofinsAsAliquotasFicamZero)
{
    // The mapping is read when the category is confirmed, so the pairs have to be gone before that
    // step.
    demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.DEPARA_ST_PIS_COFINS WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71"));
    auto& i = Abre();
    Confirma(i, demo.Hoje());
    ASSERT_EQ(i.RxMemoryData.RecordCount(), 3);
    i.RxMemoryData.First();
    // The six fields come joined by bars: source 01, an empty target, two rates of 0, then the
    // document's own amounts. Those amounts are 1.65% of the first line's 125.00 (2.0625, kept as
    // 2.06) and 7.6% of it (9.50), which shows that a rate of 0 doesn't recalculate them.
    EXPECT_EQ(LinhasDe(i.RxMemoryData, {"CofinsDe", "CofinsPara", "AliquotaPis", "AliquotaCofins", "ValorPIS", "ValorCofins"}).value(0),
              QStringLiteral("01||0|0|2.06|9.5"));
    EXPECT_FALSE(i.permiteAlterarAliqPISCOFINS);
}

// Zero and an unknown category part ways: 0 counts as not filled in, so nothing is said and the
// reminder stays, while 999 raises an error. The handler is called with a null sender, so it must
// not rely on the control that fired it.
TEST_F(ImportacaoNFe400, CategoriaInexistenteOuZeroNaoMontaItens)
{
    auto& i = Abre();
    i.edt_Data->Date(demo.Hoje());
    i.edt_CategoriaEntrada->Caption(QStringLiteral("0"));
    i.edt_CategoriaEntradaExit(nullptr);
    EXPECT_TRUE(i.RxMemoryData.IsEmpty());
    EXPECT_TRUE(i.lbPreenchimento->Visible());
    i.edt_CategoriaEntrada->Caption(QStringLiteral("999"));
    try {
        i.edt_CategoriaEntradaExit(nullptr);
        ADD_FAILURE() << "an unknown category must be refused";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message().toStdString(), "Categoria de entrada não cadastrada");
    }
    // The refused 999 must not be remembered as the current category, or the valid one confirmed
    // next could be taken for a mere change and build no lines.
    EXPECT_DOUBLE_EQ(i.old_Categoria, 0.0);
    Confirma(i, demo.Hoje());
    EXPECT_EQ(i.RxMemoryData.RecordCount(), 3) << "a later valid category still builds the grid";
}

// Confirming the category with the current line on a situation taxed without reduction hides
// "% Redução" and, while the save's line is being built, takes the reduction off both lines.
// The line's situation is read as a number: a CT-e's two-digit "00" is the situation "000".
TEST_F(ImportacaoNFe400, SituacaoSemReducaoZeraAReducaoDaLinhaEmConstrucao)
{
    // The grid is built once here; the passes below only confirm the category again, which leaves
    // the three lines in place but still looks at the current line's situation.
    auto& i = Abre();
    Confirma(i, demo.Hoje());
    // Two situations by two states make four passes. The pairs differ only in whether the
    // auxiliary line is being edited, so that state alone decides if the reduction is cleared.
    for (const char* situacao : {"000", "00"})
    for (const bool construindo : {false, true}) {
        SCOPED_TRACE(std::string(situacao) + (construindo ? " building" : ""));
        i.RxMemoryData.First();
        i.RxMemoryData.Edit();
        i.RxMemoryData.FieldByName(QStringLiteral("IcmsDe")).AsString(QString::fromLatin1(situacao));
        // The reduction is set to 5 again in each pass, since a building pass leaves it at 0 and
        // the next one would then prove nothing.
        i.RxMemoryData.FieldByName(QStringLiteral("ReducaoIcms")).AsFloat(5);
        i.RxMemoryData.Post();
        // Append needs the auxiliary table at rest, so an edit still open is dropped first.
        if (i.RxMemoryDataAux.State() != dsBrowse) i.RxMemoryDataAux.Cancel();
        i.RxMemoryDataAux.Append();
        i.RxMemoryDataAux.FieldByName(QStringLiteral("ReducaoIcms")).AsFloat(5);
        i.RxMemoryDataAux.Post();
        // Putting the posted line back into edit is what stands for a save building its line.
        // Without it the table is in browse and both reductions keep their 5.
        if (construindo) i.RxMemoryDataAux.Edit();
        Confirma(i, demo.Hoje());
        // The column is hidden in each of the four passes, whether or not the values are cleared.
        EXPECT_FALSE(i.cxGrid1DBBandedTableView1->GetColumnByFieldName(QStringLiteral("ReducaoIcms"))->Visible());
        EXPECT_EQ(i.RxMemoryDataAux.FieldByName(QStringLiteral("ReducaoIcms")).AsFloat(), construindo ? 0 : 5);
        EXPECT_EQ(i.RxMemoryData.FieldByName(QStringLiteral("ReducaoIcms")).AsFloat(), construindo ? 0 : 5);
        // The building passes leave the auxiliary line in edit; posting it returns the table to
        // browse for the next pass.
        if (i.RxMemoryDataAux.State() != dsBrowse) i.RxMemoryDataAux.Post();
    }
}

// Supplier and company are both in SP, so the entry CFOP must be one for use within the state.
// 1102 passes, 2102 belongs to another state, and 5102 is the supplier's exit code, refused with
// the same words. An empty code passes at this point, and it is the save that refuses it.
TEST_F(ImportacaoNFe400, CfopDeEntradaSegueOEstadoDoDocumento)
{
    auto& i = Abre();
    Confirma(i, demo.Hoje());
    i.RxMemoryData.First();
    TField& cfop = i.RxMemoryData.FieldByName(QStringLiteral("CfopPara"));
    struct Caso {
        const char* cfop;
        bool aceito;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"1102", true, nullptr},
        {"2102", false, " - O CFOP informado 2102 está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para utilização Dentro do Estado! Por favor, verifique!"},
        {"5102", false, " - O CFOP informado 5102 está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para utilização Dentro do Estado! Por favor, verifique!"},
        {"", true, nullptr},
    };
    // Assigning the text is what runs the field's check. Each case opens its own edit and cancels
    // it at the end, so a value accepted in one case doesn't reach the next.
    for (const Caso& c : casos) {
        i.RxMemoryData.Edit();
        try {
            cfop.AsString(QString::fromLatin1(c.cfop));
            EXPECT_TRUE(c.aceito) << c.cfop;
            EXPECT_EQ(cfop.AsString(), QString::fromLatin1(c.cfop));
        } catch (const Exception& e) {
            EXPECT_FALSE(c.aceito) << c.cfop;
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.mensagem)) << c.cfop;
        }
        i.RxMemoryData.Cancel();
    }
}

// With the automatic entry taxes in force the mapping needs an ICMS rule for the product, category
// and pair of states. When there is none, the build stops at the first item with an error that
// names all of them.
TEST_F(ImportacaoNFe400, ImpostosAutomaticosSemRegraDeIcms)
{
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET INICIO_IMPOSTO_ENTRADA_AUTO = TO_DATE('2020-01-01', 'YYYY-MM-DD')"));
    auto& i = Abre();
    // The date goes in before the category because it decides whether the automatic taxes apply,
    // and leaving the category field is what builds the lines by that choice.
    i.edt_Data->Date(demo.Hoje());
    EXPECT_TRUE(i.vImpostoEntradaAutomatico);
    // The demo's freight category has no ICMS rule of its own.
    i.edt_CategoriaEntrada->Caption(QStringLiteral("73"));
    try {
        i.edt_CategoriaEntradaExit(nullptr);
        ADD_FAILURE() << "no ICMS rule must stop the mapping";
    } catch (const Exception& e) {
        // Only the beginning of the message is compared, up to the two states; what the form adds
        // after them is left open.
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Ocorreu um erro ao buscar as Regras de Impostos de ICMS: \rNão foi encontrado uma Regra de impostos de ICMS para entrada desse produto: \r Produto: 9101 - PARAFUSO SEXTAVADO M8\r Categoria: 73 - FRETE SOBRE COMPRAS\r UF Origem: SP\r UF Destino: SP")))
            << e.Message().toStdString();
    }
    EXPECT_TRUE(i.RxMemoryData.State() == dsEdit || i.RxMemoryData.State() == dsInsert) << "the row in hand stays being edited";
    // The failed row is still open in the table and has to be cancelled before the lines are
    // counted, or it could be counted as one.
    i.RxMemoryData.Cancel();
    const int linhas = i.RxMemoryData.RecordCount();
    EXPECT_LE(linhas, 1) << "the build stopped at the first item";
    // Confirming again after a build that failed midway adds nothing. This differs from an unknown
    // category, which is refused before any building starts and so leaves the way open for a later
    // valid one.
    i.edt_CategoriaEntradaExit(nullptr);
    EXPECT_EQ(i.RxMemoryData.RecordCount(), linhas) << "the grid is never built a second time";
}

// "&Importar" with no item line (a supplier's document of no det, so the category's exit
// builds no grid) is refused before anything is written: no invoice of no items to close.
TEST_F(ImportacaoNFe400, SemLinhasDeItemAImportacaoERecusadaENadaEGravado)
{
    // The item elements are cut from the text before it reaches the form, while the header, the
    // totals and the instalment stay. The document therefore loads normally and only lacks lines.
    QString xml = XmlImportacao();
    // The pattern is greedy and matches across line breaks, so one match runs from the first
    // item's opening tag to the last item's closing tag. The space after "det" keeps it from
    // starting at another element whose name merely begins the same way.
    xml.remove(QRegularExpression(QStringLiteral("<det [\\s\\S]*</det>")));
    ASSERT_FALSE(xml.contains(QLatin1String("<det ")));
    auto& i = Abre(xml);
    Confirma(i, demo.Hoje());
    ASSERT_TRUE(i.RxMemoryData.IsEmpty());
    // A picture of the whole database is compared, not a count of invoices, so that a write to any
    // table it covers would show.
    const QByteArray antes = RetratoDoBanco(demo.Conexao->Handle());
    dialogs.ExpectContaining(QStringLiteral("A nota não tem itens a importar"));
    EXPECT_ANY_THROW(i.B_GravaClick(i.B_Grava));
    EXPECT_EQ(RetratoDoBanco(demo.Conexao->Handle()), antes) << "nothing is written";
    // NotaGravada holds the number of the written invoice, and 0 means that none was written.
    EXPECT_EQ(i.NotaGravada, 0);
}

// The switch to automatic taxes compares whole days and includes the starting day. Assigning the
// date is enough to update both the flag and the button; no exit handler is called here.
TEST_F(ImportacaoNFe400, ChaveDoDiaDoImpostoAutomatico)
{
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET INICIO_IMPOSTO_ENTRADA_AUTO = TO_DATE('2020-01-01', 'YYYY-MM-DD')"));
    auto& i = Abre();
    EXPECT_FALSE(i.vImpostoEntradaAutomatico) << "an empty entry date is before every start";
    // 0.9999 of a day is 23:59:51, so this is the last moment before the start and still counts as
    // 31 December.
    i.edt_Data->Date(EncodeDate(2019, 12, 31) + 0.9999);
    EXPECT_FALSE(i.vImpostoEntradaAutomatico);
    EXPECT_FALSE(i.btnVisualizaRegrasImpostos->Visible());
    i.edt_Data->Date(EncodeDate(2020, 1, 1));
    EXPECT_TRUE(i.vImpostoEntradaAutomatico);
    EXPECT_TRUE(i.btnVisualizaRegrasImpostos->Visible());
}

// ---- the save -----------------------------------------------------------------------------

// A refusal before the transaction (the dates) stops silently; the mapping's and the titles'
// checks run inside it, so their refusal, after its box, rolls it back and reaches the caller
// as the save's failure. Nothing is written either way.
TEST_F(ImportacaoNFe400, RecusasAntesEDentroDaTransacaoNaoGravamNada)
{
    // The cases share one form and run in order, each starting from what the one before left.
    // Reordering them, or adding one in the middle, changes what the later ones meet.
    const int notas = Conta(QStringLiteral("NORVA_MAT.NOTA_ENTRADA"));
    auto& i = Abre();
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        const char* mensagem;
        bool dentro;  // refused inside the transaction
    };
    const Caso casos[] = {
        {"entrada amanhã", [&] { Confirma(i, demo.Hoje() + 1); }, "Operação não realizada! Data Entrada não pode ser superior a data atual.", false},
        {"títulos de um centavo a mais",
         [&] {
             // Confirming again with today's date takes away the first case's refusal, so the save
             // gets as far as the titles. There 600.01 against the items' 600.00 is enough to be
             // refused: no cent of tolerance is given.
             Confirma(i, demo.Hoje());
             i.RxMTitulos.First();
             i.RxMTitulos.Edit();
             i.RxMTitulos.FieldByName(QStringLiteral("Valor")).AsFloat(600.01);
             i.RxMTitulos.Post();
         },
         "Valor dos Títulos não confere com os itens da nota.", true},
        {"item sem CFOP",
         [&] {
             // The title goes back to 600.00, so that the missing CFOP is the only thing left to
             // refuse.
             i.RxMTitulos.First();
             i.RxMTitulos.Edit();
             i.RxMTitulos.FieldByName(QStringLiteral("Valor")).AsFloat(600.0);
             i.RxMTitulos.Post();
             i.RxMemoryData.First();
             i.RxMemoryData.Edit();
             // The field's own check lets an empty CFOP through, which is how the row can be
             // posted and the save be the first to object.
             i.RxMemoryData.FieldByName(QStringLiteral("CfopPara")).AsString(QString());
             i.RxMemoryData.Post();
         },
         "Existe campo Para do CFOP que deve ser informado.", true},
    };
    for (const Caso& c : casos) {
        c.prepara();
        dialogs.Expect(QString::fromUtf8(c.mensagem));
        if (c.dentro) {
            // EAbort is caught ahead of the general Exception to tell the two endings apart. A
            // refusal inside the transaction also starts as a silent stop, but the save's rollback
            // handler turns it into a failure that carries the invoice number, hence the
            // "Operation aborted" in the text.
            try {
                i.B_GravaClick(i.B_Grava);
                ADD_FAILURE() << c.nome << ": the save must fail";
            } catch (const EAbort&) {
                ADD_FAILURE() << c.nome << ": stopped silently";
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message(), QStringLiteral("Erro ao importar nota 4521 - Operation aborted")) << c.nome;
            }
        } else {
            EXPECT_THROW(i.B_GravaClick(i.B_Grava), EAbort) << c.nome;
        }
        // Checked after each case, because a transaction left open by one refusal would be joined
        // by the next save, which would then leave the commit to a caller that isn't there.
        EXPECT_FALSE(demo.Banco().InTransaction()) << c.nome;
    }
    EXPECT_EQ(Conta(QStringLiteral("NORVA_MAT.NOTA_ENTRADA")), notas);
}

// The distribution of a direct-application material is compared with its lines as the totals
// read to 15 significant digits: a tenth of a cent apart is refused inside the transaction,
// naming the material and both totals, and nothing is written.
TEST_F(ImportacaoNFe400, DistribuicaoConfereComOsItensAQuinzeDigitos)
{
    const int notas = Conta(QStringLiteral("NORVA_MAT.NOTA_ENTRADA"));
    auto& i = Abre();
    Confirma(i, demo.Hoje());
    // The first item is turned into a direct-application line and given a distribution that is
    // 0.001 too high. The expected figure is the line's net value plus its ICMS-ST: a net value of
    // 125.00 with no ST would be refused as 125,001 against 125.
    i.RxMemoryData.First();
    const QString material = i.RxMemoryData.FieldByName(QStringLiteral("ProdutoPara")).AsString();
    const double linhas = i.RxMemoryData.FieldByName(QStringLiteral("ProdutoValorLiquido")).AsFloat() +
                          i.RxMemoryData.FieldByName(QStringLiteral("ValorIcmsST")).AsFloat();
    i.RxMemoryData.Edit();
    // The flag makes the save compare this material's distribution with its lines, so it has to be
    // posted before the save.
    i.RxMemoryData.FieldByName(QStringLiteral("AplicacaoDireta")).AsInteger(1);
    i.RxMemoryData.Post();
    i.RxMDistribuicaoCusto.Filtered(false);
    i.RxMDistribuicaoCusto.Append();
    i.RxMDistribuicaoCusto.FieldByName(QStringLiteral("ProdutoPara")).AsString(material);
    i.RxMDistribuicaoCusto.FieldByName(QStringLiteral("Valor")).AsFloat(linhas + 0.001);
    // Left in insert: the save posts it first.
    const auto texto = [](double v) { return QString::number(v, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(',')); };
    // No dialog is scripted, because this refusal opens no box: its text travels in the exception.
    // The doubled dash in the message comes from joining the save's prefix to a text that starts
    // with a dash of its own.
    try {
        i.B_GravaClick(i.B_Grava);
        ADD_FAILURE() << "the save must fail";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erro ao importar nota 4521 -  - Valor da Distribuição Financeira ") + texto(linhas + 0.001) +
                                   QStringLiteral(" não confere com os itens da nota. Item:") + material + QStringLiteral(" = ") + texto(linhas));
    }
    EXPECT_FALSE(demo.Banco().InTransaction());
    EXPECT_EQ(Conta(QStringLiteral("NORVA_MAT.NOTA_ENTRADA")), notas);
}

// A title of another supplier than the document's asks for confirmation, also when the save is
// driven by code; "No" stops before anything is written.
TEST_F(ImportacaoNFe400, TituloDeOutroFornecedorPedeConfirmacao)
{
    // The same refusal is tried by hand and by code. The question is asked both times; after "No",
    // the manual save shows a second box and stops silently, while the automatic one raises that
    // box's text as an error for its caller.
    const int notas = Conta(QStringLiteral("NORVA_MAT.NOTA_ENTRADA"));
    auto& i = Abre();
    Confirma(i, demo.Hoje());
    i.RxMTitulos.First();
    i.RxMTitulos.Edit();
    // The field's change handler is taken off so that a code one above the supplier's can be
    // written as it is, without the handler reacting to a supplier chosen only for being
    // different.
    i.RxMTitulos.FieldByName(QStringLiteral("Fornecedor")).OnChange = nullptr;
    i.RxMTitulos.FieldByName(QStringLiteral("Fornecedor")).AsFloat(i.codFornecNf + 1);
    i.RxMTitulos.Post();
    const QString pergunta = QStringLiteral("O Fornecedor informado no Título a Pagar é diferente do Fornecedor da Nota de Entrada.\rDeseja realmente importar a nota, "
                                            "sendo o fornecedor do título diferente do fornecedor da nota?");
    for (const bool automatica : {false, true}) {
        SCOPED_TRACE(automatica);
        ImportacaoAutomatica = automatica;
        dialogs.Expect(pergunta, mrNo);
        if (!automatica) dialogs.Expect(QStringLiteral("Operação não realizada!"));
        try {
            i.B_GravaClick(i.B_Grava);
            ADD_FAILURE() << "the save must stop";
        } catch (const EAbort&) {
            EXPECT_FALSE(automatica);
        } catch (const Exception& e) {
            EXPECT_TRUE(automatica);
            EXPECT_EQ(e.Message(), QStringLiteral("Operação não realizada!"));
        }
        // The flag is global, so it is put back in each pass. Both endings are caught above, so
        // this line is reached after either one.
        ImportacaoAutomatica = false;
        EXPECT_FALSE(demo.Banco().InTransaction());
    }
    EXPECT_EQ(Conta(QStringLiteral("NORVA_MAT.NOTA_ENTRADA")), notas);
}

// A failure after the first writes must undo them. The counts of invoices and titles return to
// what they were, and no item of the three materials is left behind.
TEST_F(ImportacaoNFe400, FalhaNoMeioDesfazTudo)
{
    const int notas = Conta(QStringLiteral("NORVA_MAT.NOTA_ENTRADA"));
    const int titulos = Conta(QStringLiteral("NORVA_FIN.TITULO_PAGAR"));
    auto& i = Abre();
    Confirma(i, demo.Hoje());
    // The gloves' purchase unit is not a unit of the register: the header and the first items
    // are written before the third item fails.
    i.RxMemoryData.Last();
    i.RxMemoryData.Edit();
    // The field would check the unit as soon as it is typed. With that handler off, "PCT" gets
    // into the row and the save is the first to meet it, on the last item.
    i.RxMemoryData.FieldByName(QStringLiteral("UnidadeMaterial")).OnValidate = nullptr;
    i.RxMemoryData.FieldByName(QStringLiteral("UnidadeMaterial")).AsString(QStringLiteral("PCT"));
    i.RxMemoryData.Post();
    try {
        i.B_GravaClick(i.B_Grava);
        ADD_FAILURE() << "the save must fail";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erro ao importar nota 4521 - Unidade de Medida informada não existe! Por Favor verifique!"));
    }
    EXPECT_FALSE(demo.Banco().InTransaction());
    EXPECT_EQ(Conta(QStringLiteral("NORVA_MAT.NOTA_ENTRADA")), notas);
    EXPECT_EQ(Conta(QStringLiteral("NORVA_FIN.TITULO_PAGAR")), titulos);
    // The text goes into the counting query as it stands, so a condition can follow the table's
    // name. The three materials have no entry items to begin with, which is why the expected count
    // is 0 and not an earlier figure.
    EXPECT_EQ(Conta(QStringLiteral("NORVA_MAT.ITEM_ENTRADA WHERE CODIGO_MATERIAL IN (9101, 9102, 9131)")), 0);
}

// Inside a caller's transaction the save leaves the commit to the caller: the caller's
// transaction is still open after it, and the caller's rollback leaves the tables as they were.
TEST_F(ImportacaoNFe400, DentroDaTransacaoDoChamadorQuemConfirmaEOChamador)
{
    // The tax authority's reply is scripted although everything is rolled back later: the save
    // still goes through its closing steps, and the confirmation is one of them.
    sefaz.Responde(QStringLiteral("EnviarManifestacaoDestinatario"),
                   RespostaEvento(TDocumentoSefaz::dsNFe, kChaveImportacao, QStringLiteral("135260000099999"),
                                  QStringLiteral("2026-12-20T10:30:00-03:00"), QStringLiteral("210200")));
    const int notas = Conta(QStringLiteral("NORVA_MAT.NOTA_ENTRADA"));
    const int itens = Conta(QStringLiteral("NORVA_MAT.ITEM_ENTRADA"));
    const int titulos = Conta(QStringLiteral("NORVA_FIN.TITULO_PAGAR"));
    auto& i = Abre();
    Confirma(i, demo.Hoje());
    dialogs.Expect(QStringLiteral("Documento 4521 - Dados Importados com sucesso."));
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [](TForm&) { return mrCancel; });
    // Opened on the same database connection the form saves through. That is how the save sees a
    // transaction already running and leaves its end to whoever started it.
    demo.Banco().StartTransaction();
    i.B_GravaClick(i.B_Grava);
    EXPECT_TRUE(demo.Banco().InTransaction()) << "the caller's transaction is not committed by the save";
    ASSERT_GT(i.NotaGravada, 0);
    // The count is read through the same connection, so it includes the invoice that isn't
    // committed yet.
    EXPECT_EQ(Conta(QStringLiteral("NORVA_MAT.NOTA_ENTRADA")), notas + 1) << "written inside the caller's transaction";
    demo.Banco().Rollback();
    EXPECT_EQ(Conta(QStringLiteral("NORVA_MAT.NOTA_ENTRADA")), notas);
    EXPECT_EQ(Conta(QStringLiteral("NORVA_MAT.ITEM_ENTRADA")), itens);
    EXPECT_EQ(Conta(QStringLiteral("NORVA_FIN.TITULO_PAGAR")), titulos);
}

// The full path of one save: the invoice with its items and title, the pairs learned from the
// grid, the detail window that closes the invoice, and the confirmation sent to the tax authority.
// The reply and the windows are scripted first because the click runs through all of it before
// returning.
TEST_F(ImportacaoNFe400, ImportaGravaItensTituloXmlEManifesta)
{
    sefaz.Responde(QStringLiteral("EnviarManifestacaoDestinatario"),
                   RespostaEvento(TDocumentoSefaz::dsNFe, kChaveImportacao, QStringLiteral("135260000099999"),
                                  QStringLiteral("2026-12-20T10:30:00-03:00"), QStringLiteral("210200")));
    auto& i = Abre();
    Confirma(i, demo.Hoje());
    dialogs.Expect(QStringLiteral("Documento 4521 - Dados Importados com sucesso."));
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [](TForm&) { return mrCancel; });
    i.B_GravaClick(i.B_Grava);
    // The number is read from the form after the save has closed it. That works because closing
    // only shuts its tables, while the object itself still exists.
    const double nota = i.NotaGravada;
    ASSERT_GT(nota, 0);
    // The save closed the form, which let its tables and queries go (its creator releases it).
    for (const TDataSet* t : {static_cast<const TDataSet*>(&i.RxMemoryData), static_cast<const TDataSet*>(&i.RxMTitulos),
                              static_cast<const TDataSet*>(&i.RxMDistribuicaoCusto), static_cast<const TDataSet*>(&i.RxMemoryDocRelacionados),
                              static_cast<const TDataSet*>(&i.q_CategoriaEntrada), static_cast<const TDataSet*>(&i.Q_Titulo_Adiantamento)})
        EXPECT_FALSE(t->Active());
    const QString n = QString::number(nota, 'f', 0);
    // The columns are joined into one text, so a single comparison covers the whole header. The
    // "F" is the closed state; an invoice whose closing didn't take place reads "A", as other
    // tests here check.
    EXPECT_EQ(Um(QStringLiteral("SELECT NOTA_ENTRADA || '/' || SERIE || '/' || ESPECIE || '/' || CODIGO_FORNECEDOR || '/' || VALOR_TOTAL || '/' || "
                                "SITUACAO || '/' || CHAVE_ACESSO_NFE || '/' || TIPO_FRETE || '/' || IMPORTADA FROM NORVA_MAT.NOTA_ENTRADA "
                                "WHERE SEQUENCIAL_NOTA_ENTRADA = ") + n).toStdString(),
              (QStringLiteral("4521/1/NFe/504/600/F/") + kChaveImportacao + QStringLiteral("/C/1")).toStdString())
        << "written, then closed by the detail window";
    EXPECT_FALSE(ImportadaComInconsistencia);
    // The rows come back joined by commas, in order of material. Their values of 125, 300 and 175
    // add up to the title's 600, and the gloves are stored as 500 units, the converted quantity,
    // not as the supplier's boxes.
    EXPECT_EQ(Um(QStringLiteral("SELECT CODIGO_MATERIAL || ':' || QUANTIDADE || ':' || CODIGO_UNIDADE_MEDIDA || ':' || VALOR_TOTAL || ':' || "
                                "CODIGO_NATUREZA_OPERACAO || ':' || CREDITA_IPI || ':' || SITUACAO_TRIBUTARIA_PIS FROM NORVA_MAT.ITEM_ENTRADA "
                                "WHERE SEQUENCIAL_NOTA_ENTRADA = ") + n + QStringLiteral(" ORDER BY CODIGO_MATERIAL")),
              QStringLiteral("9101:10:KG:125:1102:0:50,9102:20:LT:300:1102:0:50,9131:500:UN:175:1102:0:50"));
    // The title's number is the invoice number followed by the title's position, 4521-1, and not
    // the document's own instalment number 001.
    EXPECT_EQ(Um(QStringLiteral("SELECT NUMERO_TITULO || ':' || VALOR || ':' || CODIGO_FORNECEDOR FROM NORVA_FIN.TITULO_PAGAR "
                                "WHERE SEQUENCIAL_NOTA_ENTRADA = ") + n),
              QStringLiteral("4521-1:600:504"));
    // Makes the next check meaningful: with a shorter document, a length of 0 would no longer be
    // explained by the size limit.
    ASSERT_GE(AssinadoPeloEmitente(XmlImportacao()).size(), 5000);
    EXPECT_EQ(Um(QStringLiteral("SELECT NVL(LENGTH(ARQUIVO_XML), 0) FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = ") + n), QStringLiteral("0"))
        << "an XML of 5,000 characters or more is not stored";
    // The learned pairs: the glove's box is a conversion of its own now.
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.CONVERSAO_UNIDADE WHERE CODIGO_MATERIAL = 9101 AND UNIDADE_MEDIDA_CONVERSAO = 'KG'")),
              QStringLiteral("1"));
    // Three lines mapped to the same CFOP leave a single pair for the category, so learning a pair
    // again adds no second row.
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.DEPARA_NATUREZA_OPERACAO WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71")), QStringLiteral("1"));
    // The recipient's confirmation went once, with the key and the company's CNPJ, and is kept.
    ASSERT_EQ(sefaz.Metodos().count(QStringLiteral("TspdNFe.EnviarManifestacaoDestinatario")), 1);
    const auto* chamada = sefaz.Ultima(QStringLiteral("EnviarManifestacaoDestinatario"));
    EXPECT_EQ(chamada->Argumento(QStringLiteral("aNotaID")), kChaveImportacao);
    EXPECT_EQ(chamada->Argumento(QStringLiteral("aJustificativa")), QStringLiteral("Confirmação"));
    EXPECT_EQ(Um(QStringLiteral("SELECT EVENTO FROM NORVA_NFE.HISTORICO_MANIFESTO WHERE CHAVE_ACESSO = '") + kChaveImportacao + QLatin1Char('\'')),
              QStringLiteral("1"));
    EXPECT_TRUE(NotaGeradaPorXml);
    // The detail window learns which invoice to work on through this field, which must hold the
    // number just written.
    EXPECT_DOUBLE_EQ(F_Nota_Entrada_Detalhe_Novo->SequenceNotaEntradaImportacao, nota);
}

// Without the purchase-invoice browser the save commits the invoice and stops there: the
// document's XML is kept only with the browser, after the commit, and nothing closes the
// invoice or confirms it to the tax authority.
TEST_F(ImportacaoNFe400, SemONavegadorANotaFicaGravadaAbertaESemXml)
{
    // The browser is reached through a global, which is cleared only for the save. No detail
    // window is scripted, since without the browser none is opened.
    auto& i = Abre();
    Confirma(i, demo.Hoje());
    F_Nota_Entrada_Novo = nullptr;
    dialogs.Expect(QStringLiteral("Documento 4521 - Dados Importados com sucesso."));
    i.B_GravaClick(i.B_Grava);
    // Put back before the first assertion: a failing ASSERT leaves the test at once and would
    // otherwise leave the global empty for what runs afterwards.
    F_Nota_Entrada_Novo = f.get();
    ASSERT_GT(i.NotaGravada, 0);
    EXPECT_FALSE(demo.Banco().InTransaction());
    EXPECT_EQ(Um(QStringLiteral("SELECT SITUACAO || '/' || NVL(LENGTH(ARQUIVO_XML), 0) FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = ") +
                 QString::number(i.NotaGravada, 'f', 0)),
              QStringLiteral("A/0"));
    EXPECT_EQ(sefaz.Metodos().count(QStringLiteral("TspdNFe.EnviarManifestacaoDestinatario")), 0);
}

TEST_F(ImportacaoNFe400, ChaveJaManifestadaNaoVaiDeNovo)
{
    // A history row with this key and event 1 is what marks the document as already confirmed. No
    // reply is scripted, because nothing should be sent.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_NFE.HISTORICO_MANIFESTO (ID_HISTORICO_MANIFESTO, CHAVE_ACESSO, DATA_EVENTO, EVENTO, USUARIO) "
                                "VALUES (9001, '") + kChaveImportacao + QStringLiteral("', SYSDATE, '1', 'DEMO')"));
    auto& i = Abre();
    Confirma(i, demo.Hoje());
    dialogs.Expect(QStringLiteral("Documento 4521 - Dados Importados com sucesso."));
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [](TForm&) { return mrCancel; });
    i.B_GravaClick(i.B_Grava);
    EXPECT_EQ(sefaz.Metodos().count(QStringLiteral("TspdNFe.EnviarManifestacaoDestinatario")), 0);
}

TEST_F(ImportacaoNFe400, ManifestacaoRecusadaDeixaANotaGravada)
{
    // The reply is a rejection: it has no protocol number, and it carries status 596 with a
    // reason, which the form repeats in its box.
    sefaz.Responde(QStringLiteral("EnviarManifestacaoDestinatario"),
                   RespostaEvento(TDocumentoSefaz::dsNFe, kChaveImportacao, QString(), QStringLiteral("2026-12-20T10:30:00-03:00"),
                                  QStringLiteral("210200"), QStringLiteral("596"), QStringLiteral("Rejeicao: Evento apresentado apos o prazo")));
    const int notas = Conta(QStringLiteral("NORVA_MAT.NOTA_ENTRADA"));
    auto& i = Abre();
    Confirma(i, demo.Hoje());
    dialogs.Expect(QStringLiteral("Chave de Acesso ") + kChaveImportacao
                   + QStringLiteral(" não pode ser manifestada pelo seguinte motivo: Rejeicao: Evento apresentado apos o prazo!"));
    try {
        i.B_GravaClick(i.B_Grava);
        ADD_FAILURE() << "the refused manifestation ends the save";
    } catch (const Exception& e) {
        // The message is built in two parts, the failure and then a notice that the invoice is
        // already saved, with its number. The second part matters because the save ends in an
        // error although its data is committed; trying again would enter the document twice.
        EXPECT_EQ(e.Message().toStdString(), (QStringLiteral("Erro ao importar nota 4521 - Operation aborted\rA nota de entrada 4521 já está gravada (sequencial ")
                                              + QString::number(i.NotaGravada, 'f', 0) + QStringLiteral(").")).toStdString());
    }
    EXPECT_EQ(Conta(QStringLiteral("NORVA_MAT.NOTA_ENTRADA")), notas + 1) << "the invoice is committed before the manifestation";
    // A rejected confirmation leaves no history row, so the key isn't taken for confirmed later
    // on.
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_NFE.HISTORICO_MANIFESTO WHERE CHAVE_ACESSO = '") + kChaveImportacao + QLatin1Char('\'')),
              QStringLiteral("0"));
}

TEST_F(ImportacaoNFe400, AdiantamentoDoFornecedorAbateAParcelaESeVinculaANota)
{
    // The advance is of origin "A", belongs to supplier 504 and was paid out five days ago. The
    // load then finds exactly one to offer and asks its yes-or-no question; with several, it
    // offers a list instead.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, VALOR, ORIGEM, CODIGO_FORNECEDOR, "
                                "DATA_BAIXA, DATA_VENCIMENTO, SITUACAO_APROVACAO) VALUES (9201, 1, 'ADT-9201', 300, 'A', 504, SYSDATE - 5, SYSDATE, 'A')"));
    dialogs.Expect(QStringLiteral("Foi localizado um título de adiantamento lançado para esse fornecedor. Deseja adicionar esse título na Nota Entrada?"),
                   mrYes);
    auto& i = Abre();
    // Accepting puts the advance in as a title of its own and lowers the instalment by its value:
    // 600 less 300 leaves 300, so both rows show the same amount and only the description tells
    // them apart.
    ASSERT_EQ(i.RxMTitulos.RecordCount(), 2);
    QStringList titulos;
    for (i.RxMTitulos.First(); !i.RxMTitulos.Eof(); i.RxMTitulos.Next())
        titulos << i.RxMTitulos.FieldByName(QStringLiteral("Valor")).AsString() + QLatin1Char('/')
                       + i.RxMTitulos.FieldByName(QStringLiteral("AdiantamentoDescricao")).AsString();
    EXPECT_EQ(titulos, QStringList({"300/Adiantamento", "300/"})) << "the instalment is what the advance leaves";
    // Only the dialog's additions are put aside under key 1; the loading emptied it.
    EXPECT_TRUE(demo.Valores(QStringLiteral("SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 1")).isEmpty());
    Confirma(i, demo.Hoje());
    dialogs.Expect(QStringLiteral("Documento 4521 - Dados Importados com sucesso."));
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [](TForm&) { return mrCancel; });
    sefaz.Responde(QStringLiteral("EnviarManifestacaoDestinatario"),
                   RespostaEvento(TDocumentoSefaz::dsNFe, kChaveImportacao, QStringLiteral("135260000099999"),
                                  QStringLiteral("2026-12-20T10:30:00-03:00"), QStringLiteral("210200")));
    i.B_GravaClick(i.B_Grava);
    const QString n = QString::number(i.NotaGravada, 'f', 0);
    EXPECT_EQ(Um(QStringLiteral("SELECT SEQUENCIAL_NOTA_ENTRADA FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 9201")), n)
        << "the advance is linked, not written again";
    // One of the two is the advance, an existing row that now points at the invoice, and the other
    // is newly inserted. The sum stays at the document's 600.
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = ") + n), QStringLiteral("2"));
    EXPECT_EQ(Um(QStringLiteral("SELECT NUMERO_TITULO || ':' || VALOR FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = ") + n
                 + QStringLiteral(" AND SEQUENCIAL_TITULO_PAGAR <> 9201")),
              QStringLiteral("4521-2:300"))
        << "the title number counts the advance row";
}

// The supplier's advances are looked for in the company, its branch, its head office and the
// head office's other branch, never in a company outside the group.
TEST_F(ImportacaoNFe400, AdiantamentosDoGrupoDaEmpresa)
{
    // Company 1 is a branch of 10, as is 11; 12 is a branch of 1; 13 stands alone.
    for (const char* f : {"(10, 1)", "(10, 11)", "(1, 12)"})
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.FILIAL (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) VALUES ") + QLatin1String(f));
    // One advance for each company, keyed 9400 plus the company's code: company 1 gets 9401 and
    // company 13 gets 9413. The first arg call fills both places marked %1, so the title's number
    // repeats its key.
    for (const int empresa : {1, 10, 11, 12, 13})
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, VALOR, ORIGEM, "
                                    "CODIGO_FORNECEDOR, DATA_BAIXA, DATA_VENCIMENTO, SITUACAO_APROVACAO) "
                                    "VALUES (%1, %2, 'ADT-%1', 50, 'A', 504, SYSDATE - 5, SYSDATE, 'A')")
                         .arg(9400 + empresa)
                         .arg(empresa));
    // The statement is run directly, without a form, so the companies it reaches are seen before
    // any choice or dialog.
    TQuery q(kDataBase);
    q.SQL.Text(ImportacaoXmlSQL::TituloAdiantamento());
    q.ParamByName(QStringLiteral("CGC_FORNECEDOR")).AsString(Um(QStringLiteral("SELECT CGC FROM NORVA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 504")));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(1);
    q.Open();
    QStringList empresas;
    for (q.First(); !q.Eof(); q.Next()) empresas << q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsString();
    // The query's order isn't under test, so the codes are sorted as text, which puts "1" ahead of
    // "10". Company 13 must be missing from the list.
    empresas.sort();
    EXPECT_EQ(empresas, (QStringList{"1", "10", "11", "12"}));
}

TEST_F(ImportacaoNFe400, AsInstrucoesDaImportacaoPreparamNoBanco)
{
    using namespace ImportacaoXmlSQL;
    using namespace ImportacaoSQL;
    // Statements whose text depends on an argument appear once for each variant tried, since a
    // mistake in one branch wouldn't show in the other. A new statement has to be added to this
    // list by hand to be covered.
    QStringList todas{Categoria(), Fornecedor(true), Fornecedor(false), UfEmpresa(), ParametrosMateriais(), FormatoST(), BuscaNotaEntradaSaida(),
                      TituloAdiantamento(), PesquisaCategoria(), MaterialFornecedor(), NatOperacao(), STIcmsPara(), IPIPara(), ImportacaoXmlSQL::PISCofinsPara(),
                      UltimoLancamentoIpi(), AplicacaoDireta(), Almoxarifado(), ImportacaoXmlSQL::FatorConversao(), ConversaoMaterial(),
                      SituacaoTributaria(), SituacaoIpi(), SituacaoPisCofins(), RegraCFOP(1), CfopCandidato(true, false),
                      CfopCandidato(false, true), CfopCandidato(false, false), UfFornecedor(), ExcecaoUfCfop(), CreditoCategoria(),
                      ImportacaoXmlSQL::UnidadeMedida(), EstoqueAlmoxarifado(), ClienteEntidade(), FornecedorEntidade(), ModeloDocumento(), Cidade(),
                      InsereNotaEntrada(), OrdemCompraGado(), BoletimOcorrencia(true), BoletimOcorrencia(false), BuscaMaterialFornecedor(),
                      AlteraMatFornec(), InsereMatFornec(), BuscaConversao(), InsereConversao(), AtualizaConversao(), InsereItemNota(),
                      InsereDistribuicaoCusto(), OrdensCompra(2), InsereOrdemCompra(), ParametroCobranca(), TituloPagar(), CustoTitulo(true),
                      CustoTitulo(false), VinculaAdiantamento(), SomaPagoNota(), QtdeCaixaTransferencia(), GravaXML(), ManifestoExistente(),
                      DataEvento(), InsereManifesto(), ParametrosEDoc(), ConsultaNota(), CNPJDestinatario(), FornecedorCGC(), SituacaoNota(),
                      PesquisaCfopEscopo(true), PesquisaCfopEscopo(false), PesquisaAlmoxarifado(), PesquisaUnidade(), NotaRemessa(), EmpresaAlmoxarifado()};
    // The mapping statements come as a find, a change and an insert for each of four kinds,
    // numbered 0 to 3.
    for (int t = 0; t < 4; ++t) todas << BuscaDePara(t) << AlteraDePara(t) << InsereDePara(t);
    // The delivered orders' block calls the order package, which the stand-in carries too.
    for (const QString& sql : todas)
        EXPECT_EQ(demo.Conexao->Check(sql).join(QLatin1Char('\n')).toStdString(), "") << sql.toStdString();
}

TEST_F(ImportacaoNFe400, VariosAdiantamentosEscolhidosNoDialogo)
{
    // Two settled advances of 300 and 100, and a contract of 900 with no settlement date. They
    // make it possible to try a selection above the total, one that isn't paid out, and one that
    // is accepted.
    for (const char* s : {"INSERT INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, VALOR, ORIGEM, CODIGO_FORNECEDOR, "
                          "DATA_BAIXA, DATA_VENCIMENTO) VALUES (9201, 1, 'ADT-9201', 300, 'A', 504, SYSDATE - 5, SYSDATE)",
                          "INSERT INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, VALOR, ORIGEM, CODIGO_FORNECEDOR, "
                          "DATA_BAIXA, DATA_VENCIMENTO) VALUES (9202, 1, 'ADT-9202', 100, 'A', 504, SYSDATE - 2, SYSDATE)",
                          "INSERT INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, VALOR, ORIGEM, CODIGO_FORNECEDOR, "
                          "DATA_BAIXA, DATA_VENCIMENTO) VALUES (9203, 1, 'CTR-9203', 900, 'T', 504, NULL, SYSDATE)"})
        demo.Executa(QString::fromUtf8(s));
    dialogs.Expect(QStringLiteral("Foram localizados adiantamentos lançados para esse fornecedor. Deseja selecionar os títulos para adicionar na Nota Entrada?"),
                   mrYes);
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3"), [&](TForm& t) {
        auto& d = static_cast<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3&>(t);
        EXPECT_DOUBLE_EQ(d.rVALOR_TOTAL, 600.0);
        TQuery& q = F_Nota_Entrada_DE_PARA_Produtos_V3_Novo->Q_Titulo_Adiantamento;
        // The grid marks whichever record the query stands on, so the query is walked and each
        // wanted title is marked as it comes by. The earlier selection is cleared first, or it
        // would be added to the new one.
        const auto escolhe = [&](std::initializer_list<const char*> numeros) {
            d.DBGrid1->SelectedRows.Clear();
            for (q.First(); !q.Eof(); q.Next())
                for (const char* n : numeros)
                    if (TextoCampo(q, QStringLiteral("NUMERO_TITULO")) == QLatin1String(n)) d.DBGrid1->SelectedRows.CurrentRowSelected(true);
        };
        // Together they would pass the document's total.
        escolhe({"ADT-9201", "CTR-9203"});
        // 300 plus 900 is 1200, above the document's 600. The refusal is a silent stop after the
        // box, so the dialog stays open for another choice.
        dialogs.Expect(QStringLiteral("Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total da nota!"));
        EXPECT_THROW(d.btnAdicionaVencimentoClick(d.btnAdicionaVencimento), EAbort);
        // A contract not paid out yet.
        escolhe({"CTR-9203"});
        // The contract's 900 alone is also above 600, yet the answer here is the missing
        // settlement. The two selections pin down which message the user sees in each case.
        dialogs.Expect(QStringLiteral("O adiantamento não está liquidado! Efetue a liquidação deste título (CTR-9203) para poder inclui-lo nos Vencimentos desta Nota!"));
        EXPECT_THROW(d.btnAdicionaVencimentoClick(d.btnAdicionaVencimento), EAbort);
        escolhe({"ADT-9201", "ADT-9202"});
        d.btnAdicionaVencimento->Click();
        EXPECT_EQ(q.RecordCount(), 1) << "the titles taken leave the list";
        // The dialog is closed with Cancel, and the titles added by the button still count: they
        // were handed over at the click, not on closing.
        return mrCancel;
    });
    auto& i = Abre();
    QStringList titulos;
    for (i.RxMTitulos.First(); !i.RxMTitulos.Eof(); i.RxMTitulos.Next())
        titulos << i.RxMTitulos.FieldByName(QStringLiteral("NumeroDuplicata")).AsString() + QLatin1Char('/')
                       + i.RxMTitulos.FieldByName(QStringLiteral("Valor")).AsString();
    // 600 less 300 and 100 leaves an instalment of 200. The advances come first, under their own
    // numbers, and the document's instalment comes last.
    EXPECT_EQ(titulos, QStringList({"ADT-9201/300", "ADT-9202/100", "001/200"})) << "the instalment is what the advances leave";
}

TEST_F(ImportacaoNFe400, NotaQueNaoFechaFicaGravadaEAvisada)
{
    // The close asks SEFAZ for the key's situation and the scripted components have no answer:
    // the close fails, the written invoice stays open.
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET VALIDA_SITUACAO_NE_FECHAMENTO = 1"));
    const int notas = Conta(QStringLiteral("NORVA_MAT.NOTA_ENTRADA"));
    auto& i = Abre();
    Confirma(i, demo.Hoje());
    dialogs.Allow(QStringLiteral("SEFAZ"));
    dialogs.Expect(QStringLiteral("Documento 4521 - Importado com inconsistências!"));
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [](TForm&) { return mrCancel; });
    // The save returns normally although the closing failed. A caller learns of it from
    // ImportadaComInconsistencia and not from an exception.
    i.B_GravaClick(i.B_Grava);
    EXPECT_TRUE(ImportadaComInconsistencia);
    EXPECT_EQ(Conta(QStringLiteral("NORVA_MAT.NOTA_ENTRADA")), notas + 1);
    EXPECT_EQ(Um(QStringLiteral("SELECT SITUACAO FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = ") + QString::number(i.NotaGravada, 'f', 0)),
              QStringLiteral("A"));
    EXPECT_EQ(sefaz.Metodos().count(QStringLiteral("TspdNFe.EnviarManifestacaoDestinatario")), 0) << "an invoice with inconsistencies is not confirmed";
}

TEST_F(ImportacaoNFe400, PesquisasDaGradePorF3)
{
    auto& i = Abre();
    Confirma(i, demo.Hoje());
    i.RxMemoryData.First();
    // F3 searches by the focused column, so each step sets the focus and then calls the view's key
    // handler itself, with no real key press.
    TcxGridDBBandedTableView* v = i.cxGrid1DBBandedTableView1;
    QStringList listados;
    // The script walks the list twice: once to record what is offered, and once to stop on 1102.
    // Returning mrOk then takes the record the query stands on.
    modal.On(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm& t) {
        auto& p = static_cast<TF_PesquisaGlobal5&>(t);
        for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) listados << p.Query->Fields[0].AsString();
        // The user picks the purchase for resale.
        for (p.Query->First(); !p.Query->Eof() && p.Query->Fields[0].AsString() != QLatin1String("1102");) p.Query->Next();
        return mrOk;
    });
    // The CFOP of an item the supplier sold with 5102: only entry CFOPs within the state (the
    // demo's 1101, 1102 and its customer return's 1201; its 2102 of another state is not offered).
    v->Controller.FocusedColumn(v->GetColumnByFieldName(QStringLiteral("CfopPara")));
    Word f3 = VK_F3;
    v->OnKeyDown(v, f3, 0);
    EXPECT_EQ(listados, (QStringList{QStringLiteral("1101"), QStringLiteral("1102"), QStringLiteral("1201")}));
    EXPECT_EQ(i.RxMemoryData.FieldByName(QStringLiteral("CfopPara")).AsString(), QStringLiteral("1102"));
    // Taking a choice can leave the row in edit, so it is posted before the next search starts.
    if (i.RxMemoryData.State() != dsBrowse) i.RxMemoryData.Post();
    // The warehouses of the company that hold the material.
    listados.clear();
    modal.On(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm& t) {
        auto& p = static_cast<TF_PesquisaGlobal5&>(t);
        for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) listados << p.Query->Fields[0].AsString();
        return mrCancel;
    });
    v->Controller.FocusedColumn(v->GetColumnByFieldName(QStringLiteral("CodigoAlmoxarifado")));
    v->OnKeyDown(v, f3, 0);
    EXPECT_EQ(listados, QStringList{QStringLiteral("1")});
    EXPECT_DOUBLE_EQ(i.RxMemoryData.FieldByName(QStringLiteral("CodigoAlmoxarifado")).AsFloat(), 1.0) << "cancelled: nothing changes";
    // With the automatic entry taxes in force F3 opens nothing.
    i.vImpostoEntradaAutomatico = true;
    v->Controller.FocusedColumn(v->GetColumnByFieldName(QStringLiteral("CfopPara")));
    v->OnKeyDown(v, f3, 0);
    // Two windows were opened, one for the CFOP and one for the warehouse. The third F3 must not
    // add to them.
    EXPECT_EQ(modal.Shown().count(QStringLiteral("TF_PesquisaGlobal5")), 2);
}

TEST_F(ImportacaoNFe400, NotaRemessaDoFornecedorComOMaterial)
{
    // Both exit invoices belong to a storage-remittance category, to a customer sharing entity 504
    // with the supplier, and hold material 9101. They differ only in situation, "I" for 55 and "A"
    // for 56, so the situation is what decides.
    for (const char* s : {"INSERT INTO NORVA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, REMESSA_ARMAZENAGEM) VALUES (991, 1)",
                          "INSERT INTO NORVA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (99504, 'PAMPA', 504)",
                          "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SITUACAO, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO) "
                          "VALUES (99901, 55, 'I', 99504, 991)",
                          "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SITUACAO, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO) "
                          "VALUES (99902, 56, 'A', 99504, 991)",
                          "INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_MATERIAL) VALUES (99931, 9101)",
                          "INSERT INTO NORVA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO) VALUES (99941, 99901, 99931)",
                          "INSERT INTO NORVA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO) VALUES (99942, 99902, 99931)"})
        demo.Executa(QString::fromUtf8(s));
    auto& i = Abre();
    Confirma(i, demo.Hoje());
    i.RxMemoryData.First();  // the screws, material 9101
    TField& remessa = i.RxMemoryData.FieldByName(QStringLiteral("NotaRemessa"));
    TField& saida = i.RxMemoryData.FieldByName(QStringLiteral("SequencialNotaSaida"));
    i.RxMemoryData.Edit();
    // Typing the number runs the search at once, and the matching invoice's key lands in the
    // hidden link field.
    remessa.AsInteger(55);
    EXPECT_EQ(saida.AsInteger(), 99901);
    // An exit invoice not printed yet is no remittance to return.
    dialogs.Expect(QStringLiteral("Nota Remessa inválido ou não localizada."));
    EXPECT_THROW(remessa.AsInteger(56), EAbort);
    // The refusal clears the link but keeps the old number 55, so for a moment the row shows a
    // number with no invoice behind it. Code that needs the invoice must read the link and not the
    // number.
    EXPECT_TRUE(saida.IsNull());
    EXPECT_EQ(remessa.AsInteger(), 55) << "the refused number is not taken";
    // Zero means no remittance: it is accepted without a box and leaves the link empty.
    remessa.AsInteger(0);
    EXPECT_TRUE(saida.IsNull());
    i.RxMemoryData.Cancel();
}

TEST_F(ImportacaoNFe400, ConduzidaPorCodigoNenhumaJanelaSeAbre)
{
    auto& i = Abre();
    Confirma(i, demo.Hoje() + 1);
    // Set only after loading and confirming, so that the save alone runs as if driven by code. The
    // refusal of tomorrow's date, a box when the user clicks, then becomes the exception's own
    // text.
    ImportacaoAutomatica = true;
    try {
        i.B_GravaClick(i.B_Grava);
        ADD_FAILURE() << "the refusal must reach the caller";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Operação não realizada! Data Entrada não pode ser superior a data atual."));
    }
    // Put back before the check on the dialogs, so that the global doesn't reach other tests.
    ImportacaoAutomatica = false;
    EXPECT_TRUE(dialogs.Calls().empty()) << "no dialog is shown while an import is driven by code";
}

TEST_F(ImportacaoNFe400, ValidarUmProdutoReleTodasAsLinhas)
{
    auto& i = Abre();
    Confirma(i, demo.Hoje());
    // The register changes after the grid was built: one material gets a new name and another is
    // blocked. The grid still shows the old data until something makes it read again.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.MATERIAL SET NOME = 'PARAFUSO SEXTAVADO M8 ZINCADO' WHERE CODIGO_MATERIAL = 9101"));
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.MATERIAL SET SITUACAO = 'B' WHERE CODIGO_MATERIAL = 9102"));
    i.RxMemoryData.Last();
    const int antes = i.RxMemoryData.RecNo();
    dialogs.Expect(QStringLiteral("Material não existe ou está bloqueado!"));
    // The value validated is the one the last row already holds, so any change seen in the other
    // rows comes from the rereading and not from this input.
    Variant valor(QStringLiteral("9131"));
    QString erro;
    bool falhou = false;
    // The column's check is called directly, with no editor behind it. It goes through the table
    // to refresh each row, hence the comparison of the row number before and after.
    i.cxGrid1DBBandedTableView1->GetColumnByFieldName(QStringLiteral("ProdutoPara"))->Properties.OnValidate(nullptr, valor, erro, falhou);
    EXPECT_EQ(i.RxMemoryData.RecNo(), antes) << "the row in hand stays current";
    QStringList linhas;
    for (i.RxMemoryData.First(); !i.RxMemoryData.Eof(); i.RxMemoryData.Next())
        linhas << i.RxMemoryData.FieldByName(QStringLiteral("ProdutoPara")).AsString() + QLatin1Char('/')
                      + i.RxMemoryData.FieldByName(QStringLiteral("DescricaoProdutoPara")).AsString();
    EXPECT_TRUE(linhas.contains(QStringLiteral("9101/PARAFUSO SEXTAVADO M8 ZINCADO"))) << linhas.join(QLatin1Char(',')).toStdString();
    // Code and description are both emptied, which leaves just the slash between them. The box
    // scripted above speaks of this row, although it isn't the one being validated.
    EXPECT_TRUE(linhas.contains(QStringLiteral("/"))) << "the blocked material's row is emptied";
    EXPECT_TRUE(linhas.contains(QStringLiteral("9131/LUVA NITRILICA")));
}

// An XML that is not the document the form reads (a CT-e given as an NF-e, an NF-e without its
// protocol, an NF-e given as a CT-e) is told as such: what was expected and the layouts of the
// form, not the binding's bare cast error.
TEST_F(ImportacaoNFe400, UmXmlQueNaoEODocumentoEsperadoDizOQueSeEsperava)
{
    const struct {
        QString xml;
        const char* especie;
        const char* esperado;
    } casos[] = {
        {AssinadoPeloEmitente(FixtureImportacao("cteProc_v300_importacao.xml")), "NFE", "uma NF-e autorizada (nfeProc"},
        // Signed by its supplier, but not the processed document SEFAZ authorised.
        {AssinadoPeloEmitente(QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe versao=\"4.00\" Id=\"NFe%1\"><ide>"
                                             "<dhEmi>2026-12-15T10:30:00-03:00</dhEmi></ide><emit><CNPJ>33444555000181</CNPJ></emit></infNFe></NFe>")
                                  .arg(kChaveImportacao)),
         "NFE", "uma NF-e autorizada (nfeProc"},
        {AssinadoPeloEmitente(XmlImportacao()), "CTE", "um CT-e autorizado (cteProc"},
    };
    // Each case gets a fresh form that is never shown: the refusal comes from ExecutaWS, before
    // anything is looked up in the database by FormShow.
    for (const auto& c : casos) {
        auto i = std::make_unique<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(f.get());
        // The document component is closed before it is given new text, so that ExecutaWS reads
        // this XML.
        i->XMLDocument1.SetActive(false);
        i->XMLDocument1.SetXML(c.xml);
        try {
            i->ExecutaWS(QString::fromLatin1(c.especie));
            ADD_FAILURE() << "taken as " << c.especie;
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("O XML informado não é ") + QString::fromUtf8(c.esperado))) << e.what();
            EXPECT_TRUE(e.Message().contains(QStringLiteral("Importação de XML CTe 3.00 e NFe 4.00"))) << e.what();
        }
    }
}

// The IPI code of the grid typed with two digits ("49", as the fiscal table keeps it) is the
// one learned for the category: the next import of the supplier's document maps its lines to
// it and the grid's check takes it, so the save goes through again.
TEST_F(ImportacaoNFe400, UmIpiDigitadoComDoisDigitosEAprendidoComoODaTabela)
{
    sefaz.Responde(QStringLiteral("EnviarManifestacaoDestinatario"),
                   RespostaEvento(TDocumentoSefaz::dsNFe, kChaveImportacao, QStringLiteral("135260000099999"),
                                  QStringLiteral("2026-12-20T10:30:00-03:00"), QStringLiteral("210200")));
    modal.Always(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [](TForm&) { return mrCancel; });
    dialogs.Allow(QStringLiteral("Documento 4521 - Dados Importados com sucesso."));
    {
        auto& i = Abre();
        Confirma(i, demo.Hoje());
        for (i.RxMemoryData.First(); !i.RxMemoryData.Eof(); i.RxMemoryData.Next()) {
            // Each row is opened, changed and posted by itself. Posting leaves the cursor on the
            // row, so Next goes on to the following one.
            i.RxMemoryData.Edit();
            i.RxMemoryData.FieldByName(QStringLiteral("IpiPara")).AsString(QStringLiteral("49"));
            i.RxMemoryData.Post();
        }
        i.B_GravaClick(i.B_Grava);
        ASSERT_GT(i.NotaGravada, 0);
        // The first form is released before another is opened, since the global holds one import
        // form at a time.
        FreeAndNil(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo);
    }
    // The source is stored padded, 053, although the grid shows it as 53, while the target keeps
    // the two digits typed. A search for the pair has to use the padded source.
    EXPECT_EQ(Um(QStringLiteral("SELECT CODIGO_SITUACAO_IPI_PARA FROM NORVA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI "
                                "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71 AND CODIGO_SITUACAO_IPI_DE = '053'")),
                 QStringLiteral("49"));
    // The same document again (the first invoice gone): mapped to the learned code, taken by the check.
    demo.Executa(QStringLiteral("DELETE FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA IN "
                                "(SELECT SEQUENCIAL_NOTA_ENTRADA FROM NORVA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = '") + kChaveImportacao + QStringLiteral("')"));
    // Titles and items go before the invoice they point at, because their conditions find the
    // invoice by its key. The learned pair is left alone, as it is what the second import must
    // find.
    demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA IN "
                                "(SELECT SEQUENCIAL_NOTA_ENTRADA FROM NORVA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = '") + kChaveImportacao + QStringLiteral("')"));
    demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = '") + kChaveImportacao + QLatin1Char('\''));
    auto& j = Abre();
    Confirma(j, demo.Hoje());
    EXPECT_EQ(Coluna(j.RxMemoryData, "IpiPara"), QStringList({"49", "49", "49"}));
    j.RxMemoryData.First();
    j.RxMemoryData.Edit();
    // The value is assigned to itself to run the field's check on it, which proves that what the
    // mapping filled in is also accepted when typed.
    EXPECT_NO_THROW(j.RxMemoryData.FieldByName(QStringLiteral("IpiPara")).AsString(j.RxMemoryData.FieldByName(QStringLiteral("IpiPara")).AsString()));
    j.RxMemoryData.Cancel();
}

// A supplier's code with letters ("MG-100") is learned in its digits ("100"), as every code of
// the supplier is stored: the next document of the supplier finds the material under the code
// it carries, so the user maps the line once. A code stored as typed is still found, and
// before a learned digits-only one.
TEST_F(ImportacaoNFe400, UmCodigoDoFornecedorComLetrasEAchadoNaProximaImportacao)
{
    sefaz.Responde(QStringLiteral("EnviarManifestacaoDestinatario"),
                   RespostaEvento(TDocumentoSefaz::dsNFe, kChaveImportacao, QStringLiteral("135260000099999"),
                                  QStringLiteral("2026-12-20T10:30:00-03:00"), QStringLiteral("210200")));
    modal.Always(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [](TForm&) { return mrCancel; });
    dialogs.Allow(QStringLiteral("Documento 4521 - Dados Importados com sucesso."));
    QString xml = XmlImportacao();
    // Only the first item's code changes, from 1001 to MG-100, so the other two lines still find
    // their materials and the save needs one manual mapping.
    xml.replace(QStringLiteral("<cProd>1001</cProd>"), QStringLiteral("<cProd>MG-100</cProd>"));
    {
        auto& i = Abre(xml);
        Confirma(i, demo.Hoje());
        i.RxMemoryData.First();
        ASSERT_EQ(i.RxMemoryData.FieldByName(QStringLiteral("ProdutoDe")).AsString(), QStringLiteral("MG-100"));
        ASSERT_TRUE(i.RxMemoryData.FieldByName(QStringLiteral("ProdutoPara")).AsString().isEmpty()) << "an unknown code waits for the user";
        i.RxMemoryData.Edit();
        // Stands for the user's choice. The save then learns it as the supplier's code for
        // material 9101.
        i.RxMemoryData.FieldByName(QStringLiteral("ProdutoPara")).AsString(QStringLiteral("9101"));
        i.RxMemoryData.Post();
        i.B_GravaClick(i.B_Grava);
        ASSERT_GT(i.NotaGravada, 0);
        FreeAndNil(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo);
    }
    // The query answers with a single value, so the row the supplier already had for this material
    // was changed and no second one was added.
    EXPECT_EQ(Um(QStringLiteral("SELECT CODIGO_MATERIAL_FORNECEDOR FROM NORVA_MAT.MATERIAL_FORNECEDOR "
                                "WHERE CODIGO_FORNECEDOR = 504 AND CODIGO_MATERIAL = 9101")),
              QStringLiteral("100"));
    // The supplier's next document with the same code.
    demo.Executa(QStringLiteral("DELETE FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA IN "
                                "(SELECT SEQUENCIAL_NOTA_ENTRADA FROM NORVA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = '") + kChaveImportacao + QStringLiteral("')"));
    demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA IN "
                                "(SELECT SEQUENCIAL_NOTA_ENTRADA FROM NORVA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = '") + kChaveImportacao + QStringLiteral("')"));
    demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = '") + kChaveImportacao + QLatin1Char('\''));
    {
        auto& j = Abre(xml);
        Confirma(j, demo.Hoje());
        EXPECT_EQ(Coluna(j.RxMemoryData, "ProdutoPara"), QStringList({"9101", "9102", "9131"}));
        FreeAndNil(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo);
    }
    // A row holding the code as typed wins over the digits.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_FORNECEDOR, CODIGO_MATERIAL, "
                                "CODIGO_MATERIAL_FORNECEDOR) VALUES (99003, 504, 9102, 'MG-100')"));
    auto& k = Abre(xml);
    Confirma(k, demo.Hoje());
    // Two rows now fit MG-100: material 9101 through the digits 100, and 9102 through the code as
    // typed. The exact one wins, so the first line maps to 9102, the same material as the second
    // line.
    EXPECT_EQ(Coluna(k.RxMemoryData, "ProdutoPara"), QStringList({"9102", "9102", "9131"}));
}

// Every import form finds a code learned in its digits under the code the document carries;
// a code without any digit finds nothing.
TEST_F(ImportacaoNFe400, CadaFormularioAchaOCodigoAprendidoPelosDigitos)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.MATERIAL_FORNECEDOR SET CODIGO_MATERIAL_FORNECEDOR = '100' "
                                "WHERE CODIGO_FORNECEDOR = 504 AND CODIGO_MATERIAL = 9101"));
    // Each form has a search statement of its own, and all three must follow the same rule.
    // Changing one means changing the others.
    const std::pair<const char*, QString> formularios[] = {{"primeiro", ImportacaoV1SQL::MaterialFornecedor()},
                                                           {"segundo", ImportacaoV2SQL::MaterialFornecedor()},
                                                           {"terceiro", ImportacaoXmlSQL::MaterialFornecedor()}};
    // "MG-100" is reduced to 100 and finds 9101, while "1002" matches as it stands. "MG-" leaves
    // no digits and must not match a row by an empty code. "MG-1001" gives 1001, which nobody
    // holds after the update above, and the stored 100 must not match as a part of it.
    const std::pair<const char*, const char*> casos[] = {{"MG-100", "9101"}, {"100", "9101"}, {"1002", "9102"}, {"MG-", ""}, {"MG-1001", ""}};
    for (const auto& [formulario, sql] : formularios)
        for (const auto& [codigo, material] : casos) {
            TQuery q{kDataBase};
            q.SQL.Text(sql);
            q.ParamByName(QStringLiteral("CGC")).AsString(QStringLiteral("33444555000181"));
            q.ParamByName(QStringLiteral("CODIGO_MATERIAL_FORNECEDOR")).AsString(QString::fromLatin1(codigo));
            q.Open();
            EXPECT_EQ(q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("CODIGO_MATERIAL")).AsString(), QString::fromLatin1(material))
                << formulario << " " << codigo;
        }
}

namespace {
// A left click at the centre of `alvo` as the window system delivers it: to the window, which
// hands it to the widget on top at that point and moves the focus as a click does.
void CliqueNoCentro(QWidget* janela, QWidget* alvo)
{
    // The window handle exists only once the form has been shown. If it is missing, the assertion
    // ends this helper alone, and the caller goes on to its own check of the focus.
    QWindow* w = janela->windowHandle();
    ASSERT_NE(w, nullptr);
    const QPointF p(alvo->mapTo(janela, alvo->rect().center()));
    // The last button argument is the state after the event: the left button is down after the
    // press, and none is down after the release.
    QMouseEvent pressiona(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &pressiona);
    QMouseEvent solta(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &solta);
    // Lets any work queued by the click run before the caller asks where the focus is.
    QApplication::processEvents();
}
} // namespace

// The red reminder to fill the entry date and category runs across "Categoria de Entrada":
// a click on the category still reaches the edit and gives it the focus, and so does a
// click on the entry date; the reminder is painted beneath them.
TEST_F(ImportacaoNFe400, UmCliqueNaCategoriaDeEntradaDaOFocoComOAvisoPorCima)
{
    auto& i = Abre();
    i.Widget()->resize(1280, 760);
    i.Widget()->show();
    QApplication::processEvents();
    ASSERT_TRUE(i.lbPreenchimento->Widget()->isVisible()) << "the reminder shows while the category is empty";
    // In the original's face the reminder ends short of the category; drawn wider (a wider
    // face, a longer text) it runs across it, and the clicks must still reach the fields.
    i.lbPreenchimento->Width(i.edt_CategoriaEntrada->Left() + i.edt_CategoriaEntrada->Width() - i.lbPreenchimento->Left());
    // The width just set puts the reminder's right edge on the category's. With lefts of 10 and
    // 200 and a category 80 wide, it becomes 270 wide and ends at 280. Without this check the test
    // could pass with the two not touching at all.
    ASSERT_TRUE(i.lbPreenchimento->Widget()->geometry().intersects(i.edt_CategoriaEntrada->Widget()->geometry()));
    // The category is clicked first and the date second, so the second pass also shows the focus
    // moving away from a field that had it.
    for (TWinControl* campo : {static_cast<TWinControl*>(i.edt_CategoriaEntrada), static_cast<TWinControl*>(i.edt_Data)}) {
        SCOPED_TRACE(campo->Name().toStdString());
        CliqueNoCentro(i.Widget(), campo->Widget());
        QWidget* foco = QApplication::focusWidget();
        // An editor may be made of several widgets, with the focus on an inner one, so a focused
        // descendant counts as well.
        EXPECT_TRUE(foco && (foco == campo->Widget() || campo->Widget()->isAncestorOf(foco)))
            << (foco ? foco->objectName().toStdString() : std::string("none"));
    }
    i.Widget()->hide();
}
