// The import save's steps after the invoice header on the embedded demo database, for the
// second form and the first: the supplier's product codes, the document lines folded into one
// item per material, the document's units and the DE/PARA pairs learned for the category, and
// the invoice items with their tax decisions, the first form's cost objects included; the third
// form's differences (items per returned outgoing invoice, boxes, retained ICMS ST, the
// category's credits).
#include "tests/purchases/invoices/NotaEntradaDemo.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include <cmath>
#include <map>
#include <vector>

namespace {
using Campos = std::vector<std::pair<const char*, Variant>>;

// The form's own handlers of the item table are not what these steps are about: the rows
// stand as written.
void SemEventos(TDataSet& t)
{
    // Clears the handlers of each field and then those of the table. With them in place,
    // Acrescenta would set them off at every step: OnNewRecord on Append, OnValidate and OnChange
    // on each value, BeforePost on Post. The form builders below call this before a test writes
    // its first row, on both the line table and the item table.
    for (int k = 0; k < t.FieldCount(); ++k) {
        t.Fields[k].OnChange = nullptr;
        t.Fields[k].OnValidate = nullptr;
    }
    t.OnNewRecord = nullptr;
    // AfterScroll runs whenever the cursor moves, so the grouping loops and the tests' own First
    // and Next would set it off as well.
    t.AfterScroll = nullptr;
    t.BeforePost = nullptr;
}

// Adds one row and gives it the values in list order, so a name that comes twice ends with its
// later value; the line builders below rely on that to override a default. A name the table has no
// field for is skipped without an error, which lets one list serve the tables of the three forms.
// The price is that a misspelt name leaves its column unset, and shows only as a wrong result
// later.
void Acrescenta(TDataSet& t, const Campos& campos)
{
    t.Append();
    for (const auto& [n, v] : campos)
        if (TField* f = t.FindField(QString::fromLatin1(n))) f->Value(v);
    t.Post();
}

// Twelve significant digits with no trailing zeros: 15.0 becomes "15" and 0.04 stays "0.04".
// Expected texts in this program must be written in that shape.
QString Numero(double v) { return QString::number(v, 'g', 12); }

// The first row of `t` as "field=value" for the fields named.
QString Linha(const TDataSet& t, std::initializer_list<const char*> campos)
{
    // Reads the row the cursor stands on, so the caller moves it first, either with First or by
    // looping with Next.
    QStringList l;
    for (const char* c : campos) {
        const TField* f = t.FindField(QString::fromLatin1(c));
        // Float and integer fields are printed as numbers, and a null one prints as 0. A test that
        // must tell null from zero therefore checks IsNull on the field instead of using this
        // text.
        l << QString::fromLatin1(c) + QLatin1Char('=') + (f && (f->DataType() == ftFloat || f->DataType() == ftInteger) ? Numero(f->AsFloat()) : TextoCampo(t, QString::fromLatin1(c)));
    }
    return l.join(QLatin1Char(' '));
}
} // namespace

// Fixture for the three forms of the import save. Each test starts with the second form built;
// NovoV1 and NovoV3 add the others on demand. A test fills RxMemoryData with document lines or
// RxMemoryDataAux with finished items, runs one step of the save, then reads the item table or the
// database back. The two tables are the join between the steps: AgrupaItensNota turns the first
// into the second, and GravaItensNota writes the second.
class ImportacaoGravacaoItens : public NotaEntradaDemo {
protected:
    // Built anew by SetUp for each test, so flags set on it do not reach the next test. Inside a
    // test it is shared, and loops over cases must reset what they change.
    TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo* v2 = nullptr;
    // Null until NovoV1 runs. It is the one form built without an owner, so the fixture has to
    // delete it.
    TF_Nota_Entrada_DE_PARA_Produtos* v1 = nullptr;
    // Null until NovoV3 runs. It is built on the base fixture's form, as v2 is, and is not deleted
    // here.
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* v3 = nullptr;

    void SetUp() override
    {
        // The base fixture has to run first, because the inserts below go through its demo
        // database and NovoV2 builds on its form.
        NotaEntradaDemo::SetUp();
        // Situation 040 has taxation type 2 and no substitution, 060 has type 3 with the
        // substitution flag, and PIS/COFINS 73 is marked as taxed at rate zero; the tax cases
        // further down name these codes. Material 9140 has no row yet for the supplier, which the
        // supplier code test needs in order to see one inserted.
        for (const char* s : {
                 // A situation of each kind the decisions tell apart.
                 "INSERT INTO NORVA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, CODIGO_TIPO_TRIBUTACAO, CODIGO_TIPO_REDUCAO, "
                 "SUBSTITUICAO_TRIBUTARIA) VALUES ('040', 'ISENTA', 2, 0, 0)",
                 "INSERT INTO NORVA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, CODIGO_TIPO_TRIBUTACAO, CODIGO_TIPO_REDUCAO, "
                 "SUBSTITUICAO_TRIBUTARIA) VALUES ('060', 'COBRADO POR ST', 3, 0, 1)",
                 "INSERT INTO NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, DESCRICAO, OPERACAO, "
                 "CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO) VALUES ('73', 'ALIQUOTA ZERO', 'E', 1, 1)",
                 "INSERT INTO NORVA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, NOME, CODIGO_UNIDADE_MEDIDA, SITUACAO) "
                 "VALUES (9140, 'ARRUELA LISA', 'ARRUELA LISA', 'UN', 'D')",
             })
            demo.Executa(QString::fromUtf8(s));
        NovoV2();
    }
    // Empties the document kind so that the choice of one test does not stay set after it, and
    // frees the first form before the base fixture takes its own state down. Deleting a null v1
    // does nothing, so tests that never built the first form, or already freed it, pass through
    // here unharmed.
    void TearDown() override
    {
        TipoDocumento.clear();
        delete v1;
        v1 = nullptr;
        NotaEntradaDemo::TearDown();
    }
    // Supplier 504 is the one the tests query for, and the tests filter the learned codes by it.
    // The invoice number 4521 is also what the second form puts in front of its messages, so
    // changing it here breaks the expected texts that begin with "4521 - ".
    void NovoV2()
    {
        v2 = new TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(f.get());
        v2->CodigoEmpresa = 1;
        v2->nNF = QStringLiteral("4521");
        v2->codFornec = 504;
        v2->CNPJEmitente = QStringLiteral("33444555000181");
        v2->calcula_qtd = 1;
        SemEventos(v2->RxMemoryData);
        SemEventos(v2->RxMemoryDataAux);
    }
    // Builds the third form with its category query already open, because its grouping reads the
    // return and complement flags from there. The query's text is replaced by one with category 71
    // written into it, so a test that changes the category has only to close and open it again;
    // without that the form goes on seeing the old flags. Items name their outgoing invoice by
    // default, since the flag for it is set to 1.
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& NovoV3()
    {
        v3 = new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(f.get());
        v3->CodigoEmpresa = 1;
        v3->codFornec = 504;
        v3->vRealizaApontamentoRetornoNotaRemessa = 1;
        // The confirmed category: a purchase (no return, no complement).
        v3->q_CategoriaEntrada.SQL.Text(QStringLiteral("SELECT DEVOLUCAO, NOTA_COMPLEMENTO FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71"));
        v3->q_CategoriaEntrada.Open();
        SemEventos(v3->RxMemoryData);
        SemEventos(v3->RxMemoryDataAux);
        return *v3;
    }
    // Overwrites v1 without freeing what it held. A loop that needs a fresh first form for each
    // case must therefore delete the old one and set the pointer to null before calling this
    // again. The supplier is given both by code and by CNPJ.
    TF_Nota_Entrada_DE_PARA_Produtos& NovoV1()
    {
        v1 = new TF_Nota_Entrada_DE_PARA_Produtos(nullptr, nullptr);
        v1->codFornec = 504;
        v1->CNPJEmitente = QStringLiteral("33444555000181");
        SemEventos(v1->RxMemoryData);
        SemEventos(v1->RxMemoryDataAux);
        return *v1;
    }
    // The rows of `sql`: fields "|" apart (numbers to four decimals), rows "," apart.
    std::string Um(const QString& sql)
    {
        // Runs a query of its own rather than one of the form's, so what is compared is what
        // reached the database and not what the form still holds in memory. A result without rows
        // gives an empty text.
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Text(sql);
        q.Open();
        QStringList linhas;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList c;
            for (int k = 0; k < q.FieldCount(); ++k) {
                const TField& f = q.Fields[k];
                // Oracle numbers can arrive under several field types depending on how the column
                // is declared, so the integer, float and decimal kinds are all treated as numbers
                // here. A type missing from this list would be compared in the driver's own text
                // form.
                const bool numero = f.DataType() == ftFloat || f.DataType() == ftInteger || f.DataType() == ftLargeint || f.DataType() == ftBCD
                                    || f.DataType() == ftFMTBcd;
                // Rounding to four decimals removes floating-point noise before the text
                // comparison. A null is kept apart from zero by going through AsString; queries
                // where the difference matters also wrap the column in NVL with a value such as -1
                // or '-'.
                c << (numero && !f.IsNull() ? Numero(std::round(f.AsFloat() * 10000) / 10000) : f.AsString());
            }
            linhas << c.join(QLatin1Char('|'));
        }
        return linhas.join(QLatin1Char(',')).toStdString();
    }
};

// ---- 15. grouping ----------------------------------------------------------------------------------

// Each case: the form, the document kind, the lines and the one item they give.
TEST_F(ImportacaoGravacaoItens, AgrupamentoDasLinhasPorMaterial)
{
    // One grouping case. `linhas` are the document lines and `esperado` the fields of the single
    // item they must give. Fields not named in `esperado` are not checked.
    struct Caso {
        const char* nome;
        // True runs the case on a new first form, false on the fixture's shared second form.
        bool primeiro;
        const char* tipo;
        std::vector<Campos> linhas;
        // Written as "field=value" pairs with one space between them and split on that space, so a
        // value here cannot contain a space itself.
        const char* esperado;
    };
    // A line of material 9101 in warehouse 1 whose converted quantity equals its document
    // quantity, so the expected figures come from the folding alone and not from a unit
    // conversion.
    const auto linha = [](double qtde, double valor, Campos extra = {}) {
        Campos c{{"ProdutoPara", Variant(QStringLiteral("9101"))}, {"ProdutoQtde", Variant(qtde)}, {"QuantidadeConvertida", Variant(qtde)},
                 {"ProdutoValor", Variant(valor)}, {"CodigoAlmoxarifado", Variant(1.0)}, {"CfopPara", Variant(QStringLiteral("1102"))}};
        // The extras go after the defaults and Acrescenta writes in order, so they win. The marked
        // line uses this to blank its CFOP, and the item is then expected to keep the 1102 of the
        // unmarked line.
        c.insert(c.end(), extra.begin(), extra.end());
        return c;
    };
    const Variant marcada(QStringLiteral("True"));
    // Lines of 10 for 100.00 and 5 for 50.00 give 15 for 150.00, a unit value of 10. When the
    // second line is marked, its 5 replaces the sum while the values still add, so the unit value
    // is 150 / 5 = 30. ICMS values add to 1.2 + 1.8 = 3 although the rate is simply the last one,
    // and a last IPI rate of 0 does replace an earlier 5: zero counts as a rate, not as a gap.
    const Caso casos[] = {
        {"quantities added", false, "NFe", {linha(10, 100), linha(5, 50)},
         "ProdutoQtde=15 QuantidadeConvertida=15 ProdutoValor=150 ProdutoUnitario=10"},
        {"a marked line gives its own quantity", false, "NFe", {linha(10, 100), linha(5, 50, {{"AgruparMaterial", marcada}, {"CfopPara", Variant(QString())}})},
         "ProdutoQtde=5 QuantidadeConvertida=5 ProdutoValor=150 ProdutoUnitario=30 CfopPara=1102"},
        {"freight the last line's, discounts and expenses added", false, "NFe",
         {linha(1, 10, {{"ValorFrete", Variant(3.0)}, {"DescontoItem", Variant(1.0)}, {"DespesasAcessorias", Variant(4.0)}}),
          linha(1, 10, {{"ValorFrete", Variant(7.0)}, {"DescontoItem", Variant(2.0)}, {"DespesasAcessorias", Variant(5.0)}})},
         "ValorFrete=7 DescontoItem=3 DespesasAcessorias=9"},
        {"the reduction and an NF-e's rates the last line's", false, "NFe",
         {linha(1, 10, {{"ReducaoIcms", Variant(10.0)}, {"AliquotaIcms", Variant(12.0)}, {"AliquotaIPI", Variant(5.0)}, {"ValorIcms", Variant(1.2)}}),
          linha(1, 10, {{"ReducaoIcms", Variant(20.0)}, {"AliquotaIcms", Variant(18.0)}, {"AliquotaIPI", Variant(0.0)}, {"ValorIcms", Variant(1.8)}})},
         "ReducaoIcms=20 AliquotaIcms=18 AliquotaIPI=0 ValorIcms=3"},
        {"a CT-e's rates the first line's", false, "CTe",
         {linha(1, 10, {{"AliquotaIcms", Variant(12.0)}, {"AliquotaPis", Variant(1.65)}}),
          linha(1, 10, {{"AliquotaIcms", Variant(18.0)}, {"AliquotaPis", Variant(0.0)}})},
         "AliquotaIcms=12 AliquotaPis=1.65"},
        {"the first form: no expenses nor freight, quantities added, last rates", true, "NFe",
         {linha(10, 100, {{"ValorFrete", Variant(3.0)}, {"DespesasAcessorias", Variant(4.0)}, {"AliquotaIcms", Variant(12.0)}}),
          linha(5, 50, {{"ValorFrete", Variant(7.0)}, {"DespesasAcessorias", Variant(5.0)}, {"AliquotaIcms", Variant(18.0)}})},
         "ProdutoQtde=15 QuantidadeConvertida=15 ProdutoValor=150 ValorFrete=0 DespesasAcessorias=0 AliquotaIcms=18"},
        {"the first form's CT-e: first rates", true, "CTe",
         {linha(1, 10, {{"AliquotaIcms", Variant(12.0)}}), linha(1, 10, {{"AliquotaIcms", Variant(18.0)}})}, "AliquotaIcms=12"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cast gives both branches the common base type, so one loop drives either form
        // through the same calls. NovoV1 is evaluated only for the first form's cases.
        TF_Importacao_DE_PARA& i = c.primeiro ? static_cast<TF_Importacao_DE_PARA&>(NovoV1()) : *v2;
        // The document kind is not a member of the form reached through `i`, and the grouping
        // chooses between the first and last line's rates by it, so it must be set before the
        // call.
        TipoDocumento = QString::fromLatin1(c.tipo);
        // The second form is shared by its cases, so the lines of the case before have to go. The
        // item table is deliberately not emptied: the count of one below also shows that the
        // grouping rebuilds it instead of adding to it.
        i.RxMemoryData.EmptyTable();
        for (const Campos& l : c.linhas) Acrescenta(i.RxMemoryData, l);
        i.AgrupaItensNota();
        // A failed ASSERT leaves the test at once, before the delete at the end of the loop;
        // TearDown then frees v1.
        ASSERT_EQ(i.RxMemoryDataAux.RecordCount(), 1);
        i.RxMemoryDataAux.First();
        QStringList campos = QString::fromLatin1(c.esperado).split(QLatin1Char(' '));
        for (const QString& par : campos) {
            const QString nome = par.section(QLatin1Char('='), 0, 0);
            const TField& f = i.RxMemoryDataAux.FieldByName(nome);
            // Text fields are taken as they are because codes such as "1102" must not pass through
            // a number. The others are formatted by Numero, to match how the expected values are
            // written.
            const QString valor = f.DataType() == ftString ? f.AsString() : Numero(f.AsFloat());
            EXPECT_EQ(nome + QLatin1Char('=') + valor, par);
        }
        // The grouping leaves behind the warehouse it last handled. The lines here are all in
        // warehouse 1, so that is the value whatever the form or the document kind.
        EXPECT_EQ(i.UltimoAlmoxarifadoAgrupado, 1);
        // Needed before the next turn, because NovoV1 would overwrite the pointer and lose this
        // form.
        if (c.primeiro) {
            delete v1;
            v1 = nullptr;
        }
    }
}

// Two materials give two items in the order of the material; a line without quantity refuses
// the save unless the category is a complementary invoice's.
TEST_F(ImportacaoGravacaoItens, LinhaSemQuantidadeRecusada)
{
    TipoDocumento = QStringLiteral("NFe");
    // Material 9131 is entered before 9101, so the order expected below can only come from the
    // grouping's sorting and not from the order of entry.
    Acrescenta(v2->RxMemoryData, {{"ProdutoPara", Variant(QStringLiteral("9131"))}, {"ProdutoQtde", Variant(2.0)}, {"QuantidadeConvertida", Variant(2.0)},
                                  {"ProdutoValor", Variant(20.0)}, {"CodigoAlmoxarifado", Variant(1.0)}});
    Acrescenta(v2->RxMemoryData, {{"ProdutoPara", Variant(QStringLiteral("9101"))}, {"ProdutoQtde", Variant(3.0)}, {"QuantidadeConvertida", Variant(3.0)},
                                  {"ProdutoValor", Variant(30.0)}, {"CodigoAlmoxarifado", Variant(1.0)}});
    v2->AgrupaItensNota();
    QStringList itens;
    for (v2->RxMemoryDataAux.First(); !v2->RxMemoryDataAux.Eof(); v2->RxMemoryDataAux.Next())
        itens << Linha(v2->RxMemoryDataAux, {"ProdutoPara", "ProdutoQtde"});
    EXPECT_EQ(itens, (QStringList{QStringLiteral("ProdutoPara=9101 ProdutoQtde=3"), QStringLiteral("ProdutoPara=9131 ProdutoQtde=2")}));

    // This line does have a document quantity of 1; what it lacks is QuantidadeConvertida. The
    // refusal is therefore decided by the converted quantity.
    Acrescenta(v2->RxMemoryData, {{"ProdutoPara", Variant(QStringLiteral("9102"))}, {"ProdutoQtde", Variant(1.0)}, {"ProdutoValor", Variant(5.0)}});
    // The expected box is registered before the call that opens it. The user sees the text once,
    // and the EAbort that follows stops the save without a second message.
    dialogs.Expect(QStringLiteral("4521 - Atenção! Existem itens sem quantidade informada!\r\nPara gravar o item é necessário que a quantidade esteja "
                                  "preenchida! Por Favor Verifique os itens!"));
    EXPECT_THROW(v2->AgrupaItensNota(), EAbort);

    // A complementary invoice's category takes the line as it is.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET NOTA_COMPLEMENTO = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71"));
    // The flag was changed in the table after the form was built, and an open query would not show
    // it. The second form's own query takes the category as a parameter, which is set while the
    // query is closed.
    v2->q_CategoriaEntrada.Close();
    v2->q_CategoriaEntrada.ParamByName(QStringLiteral("sequencial_categoria_entrada")).AsFloat(71);
    v2->q_CategoriaEntrada.Open();
    v2->AgrupaItensNota();
    // Three, not five: the two items of the first grouping are not kept beside the new ones, and
    // the refused attempt in between leaves nothing over.
    EXPECT_EQ(v2->RxMemoryDataAux.RecordCount(), 3);

    // The first form refuses an empty quantity whatever the category.
    auto& i = NovoV1();
    Acrescenta(i.RxMemoryData, {{"ProdutoPara", Variant(QStringLiteral("9102"))}, {"ProdutoQtde", Variant(1.0)}, {"ProdutoValor", Variant(5.0)}});
    // Category 71 was marked as complementary a few steps earlier and still is, so the refusal
    // below happens with the flag at 1. That is what shows the first form does not consult it.
    i.q_CategoriaEntrada.SQL.Text(QStringLiteral("SELECT NOTA_COMPLEMENTO FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71"));
    i.q_CategoriaEntrada.Open();
    // The same words as for the second form but without the invoice number in front, so the two
    // expected texts cannot be shared.
    dialogs.Expect(QStringLiteral("Atenção! Existem itens sem quantidade informada!\r\nPara gravar o item é necessário que a quantidade esteja "
                                  "preenchida! Por Favor Verifique os itens!"));
    EXPECT_THROW(i.AgrupaItensNota(), EAbort);
}

// With the entry-tax rules in force the item keeps the rules of its group's first line; without
// them it carries none.
TEST_F(ImportacaoGravacaoItens, AgrupamentoLevaAsRegrasDaPrimeiraLinha)
{
    TipoDocumento = QStringLiteral("NFe");
    // Two lines alike except for their rule numbers, so the item's 11, 12 and 13 can have come
    // only from the first line, and 21, 22 and 23 must have been dropped.
    const auto linha = [](double icms, double ipi, double pc) {
        return Campos{{"ProdutoPara", Variant(QStringLiteral("9101"))}, {"ProdutoQtde", Variant(1.0)},          {"QuantidadeConvertida", Variant(1.0)},
                      {"ProdutoValor", Variant(10.0)},                  {"id_parametro_imp_ent_ICMS", Variant(icms)}, {"id_parametro_imp_ent_IPI", Variant(ipi)},
                      {"id_parametro_imp_ent_PISCOFINS", Variant(pc)}};
    };
    Acrescenta(v2->RxMemoryData, linha(11, 12, 13));
    Acrescenta(v2->RxMemoryData, linha(21, 22, 23));
    // Read when the lines are grouped, not when they are entered; the same two lines are grouped
    // again below with the flag off.
    v2->vImpostoEntradaAutomatico = true;
    v2->AgrupaItensNota();
    v2->RxMemoryDataAux.First();
    EXPECT_EQ(Linha(v2->RxMemoryDataAux, {"id_parametro_imp_ent_ICMS", "id_parametro_imp_ent_IPI", "id_parametro_imp_ent_PISCOFINS"}).toStdString(),
              "id_parametro_imp_ent_ICMS=11 id_parametro_imp_ent_IPI=12 id_parametro_imp_ent_PISCOFINS=13");
    v2->vImpostoEntradaAutomatico = false;
    v2->AgrupaItensNota();
    v2->RxMemoryDataAux.First();
    // Checked as null because Linha would print 0 for it, which would look like a rule numbered
    // zero.
    EXPECT_TRUE(v2->RxMemoryDataAux.FieldByName(QStringLiteral("id_parametro_imp_ent_ICMS")).IsNull());
}

// ---- 14. supplier codes ------------------------------------------------------------------------------

TEST_F(ImportacaoGravacaoItens, CodigosDoFornecedorAprendidos)
{
    // Gives only what learning a code needs: the material, the supplier's code for it and a
    // description, which matters just for a row that has to be created.
    const auto linha = [](const char* para, const char* de, const char* descricao = "") {
        return Campos{{"ProdutoPara", Variant(QString::fromLatin1(para))}, {"ProdutoDe", Variant(QString::fromUtf8(de))},
                      {"DescricaoProdutoPara", Variant(QString::fromUtf8(descricao))}};
    };
    // 9101 already "1001"; 9102 "1002" changes; "ABC" has no digit; 9140 is new to the supplier.
    for (const Campos& l : {linha("9101", "1001"), linha("9102", "A-77"), linha("9131", "ABC"), linha("9140", "5555", "ARRUELA LISA Ø8")})
        Acrescenta(v2->RxMemoryData, l);
    // Letters and signs are dropped from the code before it is stored, so "A-77" is kept as 77.
    // "ABC" leaves no digits, and the 1003 already held for 9131 stands.
    v2->GravaCodigosFornecedor();
    // Rows that existed keep their empty description and unit, and only the code changes. The new
    // row for 9140 takes its description from the line and its unit "UN" from the material's own
    // record. One row per material also shows that an update did not turn into a second insert.
    EXPECT_EQ(Um(QStringLiteral("SELECT CODIGO_MATERIAL, CODIGO_MATERIAL_FORNECEDOR, NVL(DESCRICAO, '-'), "
                                "NVL(CODIGO_UNIDADE_MEDIDA, '-') FROM NORVA_MAT.MATERIAL_FORNECEDOR WHERE CODIGO_FORNECEDOR = 504 ORDER BY CODIGO_MATERIAL")),
              std::string("9101|1001|-|-,9102|77|-|-,9131|1003|-|-,9140|5555|ARRUELA LISA Ø8|UN"));

    // The first form finds the supplier by its CNPJ and learns every line, digits or not.
    auto& i = NovoV1();
    // This form reduces the code to its digits as well: "XYZ9" is stored as 9. The second line
    // replaces the 77 that the second form has just learned for 9102.
    Acrescenta(i.RxMemoryData, linha("9131", "XYZ9"));
    Acrescenta(i.RxMemoryData, linha("9102", "88"));
    i.GravaCodigosFornecedor();
    EXPECT_EQ(Um(QStringLiteral("SELECT CODIGO_MATERIAL, CODIGO_MATERIAL_FORNECEDOR FROM NORVA_MAT.MATERIAL_FORNECEDOR "
                                "WHERE CODIGO_FORNECEDOR = 504 AND CODIGO_MATERIAL IN (9102, 9131) ORDER BY CODIGO_MATERIAL")),
              std::string("9102|88,9131|9"));
}

// ---- 16, 17. conversions and DE/PARA ------------------------------------------------------------------

TEST_F(ImportacaoGravacaoItens, ConversoesEDeParaAprendidos)
{
    // Makes KG the default unit of 9101 with factor 1, so that the line below, which brings factor
    // 2 for KG, would change a known number if the default were not protected.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CONVERSAO_UNIDADE SET UNIDADE_DEFAULT = 1, FATOR_CONVERSAO = 1 WHERE CODIGO_MATERIAL = 9101 AND "
                                "UNIDADE_MEDIDA_CONVERSAO = 'KG'"));
    // The unit and its factor teach the conversion, while the codes passed at the end teach the
    // DE/PARA pairs. They travel in one line because one call learns both.
    const auto linha = [](const char* para, const char* unidade, double fator, Campos codigos) {
        Campos c{{"ProdutoPara", Variant(QString::fromLatin1(para))}, {"UnidadeMedida", Variant(QString::fromUtf8(unidade))},
                 {"FatorConversao", Variant(fator)}};
        c.insert(c.end(), codigos.begin(), codigos.end());
        return c;
    };
    const auto s = [](const char* v) { return Variant(QString::fromLatin1(v)); };
    // Known unit updated; the default unit untouched; a new unit with its characters; no unit nothing.
    Acrescenta(v2->RxMemoryData, linha("9101", "UN", 0.04,
                                       {{"CfopDe", s("5102")}, {"CfopPara", s("1101")}, {"IcmsDe", s("")}, {"IcmsPara", s("000")},
                                        {"IpiDe", s("50")}, {"IpiPara", s("3")}, {"CofinsDe", s("")}, {"CofinsPara", s("50")}}));
    // Factor 2 must not replace the default unit's 1, yet the pairs of this same line are still
    // learned: CFOP 5405 to 1403, ICMS 060 to 060, IPI 053 to 000 and PIS/COFINS 01 to 70. Leaving
    // the unit alone does not skip the rest of the line.
    Acrescenta(v2->RxMemoryData, linha("9101", "KG", 2,
                                       {{"CfopDe", s("5405")}, {"CfopPara", s("1403")}, {"IcmsDe", s("060")}, {"IcmsPara", s("060")},
                                        {"IpiDe", s("53")}, {"IpiPara", s("000")}, {"CofinsDe", s("01")}, {"CofinsPara", s("70")}}));
    // 9102 has no conversion for this unit, so a row is inserted, with its default flag at 0. The
    // superscript also checks that the unit survives the trip to the database unchanged.
    Acrescenta(v2->RxMemoryData, linha("9102", "M²", 3,
                                       {{"CfopDe", s("5101")}, {"CfopPara", s("1101")}, {"IcmsDe", s("")}, {"IcmsPara", s("000")},
                                        {"IpiDe", s("")}, {"IpiPara", s("49")}}));
    // A marked line learns its unit but no pair.
    Acrescenta(v2->RxMemoryData, linha("9131", "", 1,
                                       {{"AgruparMaterial", s("True")}, {"CfopDe", s("5949")}, {"CfopPara", s("1949")}, {"IcmsDe", s("090")},
                                        {"IcmsPara", s("090")}, {"IpiDe", s("99")}, {"IpiPara", s("049")}, {"CofinsDe", s("99")}}));
    // Rows without a factor are left out of the comparison. NVL turns a null default flag into -1,
    // which tells the old UN row, whose flag was never filled, from the inserted row with 0.
    const QString conversoes = QStringLiteral(
        "SELECT CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO, NVL(UNIDADE_DEFAULT, -1) "
        "FROM NORVA_MAT.CONVERSAO_UNIDADE WHERE CODIGO_MATERIAL IN (9101, 9102, 9131) AND FATOR_CONVERSAO IS NOT NULL ORDER BY 1, 2");
    v2->GravaConversoesDePara(71);
    EXPECT_EQ(Um(conversoes), std::string("9101|KG|1|1,9101|UN|0.04|-1,9102|M²|3|0"));
    // Counted separately because the query above hides rows without a factor, and an unwanted row
    // for the line that has no unit could be one of those.
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.CONVERSAO_UNIDADE WHERE CODIGO_MATERIAL = 9131")), std::string("2"));

    // CFOP 5949 to 1949 is missing from the result because its line was marked, and the same holds
    // for that line's ICMS and IPI codes in the two checks that follow.
    EXPECT_EQ(Um(QStringLiteral("SELECT CODIGO_NATUREZA_OPERACAO_DE || '>' || CODIGO_NATUREZA_OPERACAO_PARA FROM NORVA_MAT.DEPARA_NATUREZA_OPERACAO "
                                "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71 ORDER BY 1")),
              std::string("5101>1101,5102>1101,5405>1403"));
    EXPECT_EQ(Um(QStringLiteral("SELECT CODIGO_ST_DE || '>' || CODIGO_ST_PARA FROM NORVA_MAT.DEPARA_SITUACAO_TRIBUTARIA "
                                "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71 ORDER BY 1")),
              std::string("000>000,060>060"));
    // "50" is learned as "050"; the demo's "053" changes; an empty code under "000", where the mapping looks;
    // the PARA codes as the fiscal table keeps them ("3" as "003", "49" as "49").
    EXPECT_EQ(Um(QStringLiteral("SELECT CODIGO_SITUACAO_IPI_DE || '>' || CODIGO_SITUACAO_IPI_PARA FROM NORVA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI "
                                "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71 ORDER BY 1")),
              std::string("000>49,050>003,053>000"));
    EXPECT_EQ(Um(QStringLiteral("SELECT CODIGO_ST_PIS_COFINS_DE || '>' || CODIGO_ST_PIS_COFINS_PARA FROM NORVA_MAT.DEPARA_ST_PIS_COFINS "
                                "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71 ORDER BY 1")),
              std::string("01>70"));
    // Counts across categories, so it would also catch a second "053" row written beside the
    // demo's instead of the demo's being changed.
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI WHERE CODIGO_SITUACAO_IPI_DE = '053'")), std::string("1"));
}

// ---- 18. items and their taxes --------------------------------------------------------------------------

namespace {
// An item of material 9101 worth 100.00 less 10.00 of discount, 5.00 of expenses and 2.50 of
// freight, with the document's 9.00 of IPI at 10 %, in the codes given.
Campos ItemBase(const char* icms, const char* ipi, const char* pc, Campos extra = {})
{
    // The net value is 100.00 − 10.00 + 5.00 + 2.50 = 97.50, the base most second-form cases
    // expect. IPI at 10 % of it is 9.75, kept different from the document's 9.00 on purpose so
    // that a column shows which of the two it was given. The converted quantity of 8 against a
    // document quantity of 4 tells the two apart in the same way.
    Campos c{{"ProdutoPara", Variant(QStringLiteral("9101"))},   {"CodigoAlmoxarifado", Variant(1.0)},    {"UnidadeMaterial", Variant(QStringLiteral("KG"))},
             {"UnidadeEstoque", Variant(QStringLiteral("KG"))},  {"ProdutoQtde", Variant(4.0)},           {"QuantidadeConvertida", Variant(8.0)},
             {"ProdutoValor", Variant(100.0)},                   {"DescontoItem", Variant(10.0)},         {"DespesasAcessorias", Variant(5.0)},
             {"ValorFrete", Variant(2.5)},                       {"ProdutoUnitario", Variant(25.0)},      {"CfopPara", Variant(QStringLiteral("1101"))},
             {"IcmsPara", Variant(QString::fromLatin1(icms))},   {"IpiPara", Variant(QString::fromLatin1(ipi))},
             {"CofinsPara", Variant(QString::fromLatin1(pc))},   {"AliquotaIPI", Variant(10.0)},          {"ValorIPI", Variant(9.0)},
             {"AliquotaIcms", Variant(12.0)},                    {"ValorIcms", Variant(10.8)},            {"AliquotaPis", Variant(1.65)},
             {"AliquotaCofins", Variant(7.6)},                   {"ValorPIS", Variant(1.5)},              {"ValorCofins", Variant(7.0)}};
    // Each extra replaces the default of the same name in place, or is added when there is none,
    // so the list holds one entry per field. Names are compared by content with qstrcmp, since
    // comparing the pointers could miss two equal literals.
    for (const auto& e : extra) {
        bool trocado = false;
        for (auto& x : c)
            if (qstrcmp(x.first, e.first) == 0) x.second = e.second, trocado = true;
        if (!trocado) c.push_back(e);
    }
    return c;
}
} // namespace

// Saves one item per case and compares the columns that the case names. The last three arguments
// of ItemBase's code list choose the branch, namely the ICMS, IPI and PIS/COFINS situations, while
// the amounts stay the same, so a differing figure between two cases comes from the situation, the
// form or the document kind.
TEST_F(ImportacaoGravacaoItens, DecisoesDeImpostoDoItem)
{
    // `colunas` and `esperado` must list the same number of entries in the same order, because the
    // comparison is one joined text and does not match names to values.
    struct Caso {
        const char* nome;
        bool primeiro;
        const char* tipo;
        Campos item;
        const char* colunas;  // ITEM_ENTRADA columns, "|" between them
        const char* esperado;
    };
    // Taxed IPI gives 97.5 × 10 % = 9.75 in VALOR_IPI_NFE while VALOR_IPI keeps the document's 9;
    // untaxed, the base, rate and credit fall to 0 but both values stay 9. ICMS keeps the
    // document's 10.8, though 12 % of 97.5 would be 11.7. COFINS is computed: 97.5 × 7.6 % = 7.41.
    // The unit value is 100 / 8 = 12.5, before the discount, while the goods are worth 90. With
    // freight and expenses at zero, the first form's base is 100 − 10 = 90.
    const Caso casos[] = {
        {"taxed IPI with the computed base", false, "NFe", ItemBase("000", "000", "50"),
         "BASE_CALCULO_IPI|VALOR_IPI_NFE|VALOR_IPI|CREDITA_IPI|ALIQUOTA_IPI_NFE|IPI", "97.5|9.75|9|1|10|10"},
        {"IPI not taxed", false, "NFe", ItemBase("000", "003", "50"), "BASE_CALCULO_IPI|VALOR_IPI_NFE|VALOR_IPI|CREDITA_IPI|ALIQUOTA_IPI_NFE|IPI",
         "0|9|9|0|0|10"},
        {"IPI by the code as it stands when the padded one is not there", false, "NFe", ItemBase("000", "49", "50"),
         "CREDITA_IPI|ALIQUOTA_IPI_NFE|SITUACAO_TRIBUTARIA_IPI", "0|0|49"},
        {"ICMS credited on its computed base, stored as the code reads", false, "NFe", ItemBase("00", "000", "50"),
         "BASE_CALCULO_ICMS|ICMS|ALIQUOTA_ICMS_NFE|VALOR_ICMS_NFE|CREDITA_ICMS|CREDITA_ICMS_ST|CODIGO_SITUACAO_TRIBUTARIA|SITUACAO_TRIBUTARIA_ICMS",
         "97.5|12|12|10.8|1|0|00|00"},
        {"ICMS exempt", false, "NFe", ItemBase("040", "000", "50"), "ICMS|ALIQUOTA_ICMS_NFE|VALOR_ICMS_NFE|CREDITA_ICMS|CREDITA_ICMS_ST", "0|0|0|0|0"},
        {"ICMS by substitution credits its ST", false, "NFe", ItemBase("060", "000", "50"), "CREDITA_ICMS|CREDITA_ICMS_ST", "0|1"},
        {"PIS/COFINS credited on the computed base", false, "NFe", ItemBase("000", "000", "50"),
         "BASE_CALCULO_PIS|BASE_CALCULO_COFINS|ALIQUOTA_PIS|VALOR_PIS_NFE|VALOR_COFINS_NFE|CREDITA_PIS|CREDITA_COFINS",
         "97.5|97.5|1.65|1.6087|7.41|1|1"},
        {"PIS/COFINS at rate zero credits nothing", false, "NFe", ItemBase("000", "000", "73"),
         "ALIQUOTA_PIS|ALIQUOTA_COFINS|ALIQUOTA_PERCENTUAL_PIS|VALOR_PIS_NFE|VALOR_COFINS_NFE|CREDITA_PIS|CREDITA_COFINS", "0|0|0|0|0|0|0"},
        {"PIS/COFINS without credit", false, "NFe", ItemBase("000", "000", "70"), "CREDITA_PIS|CREDITA_COFINS|VALOR_PIS_NFE", "0|0|0"},
        // A PARA situation the tax tables do not know counts as taxed: the credit is taken.
        {"an unknown IPI situation credits", false, "NFe", ItemBase("000", "099", "50"), "CREDITA_IPI|ALIQUOTA_IPI_NFE|SITUACAO_TRIBUTARIA_IPI",
         "1|10|099"},
        {"an unknown ICMS situation credits, without ST", false, "NFe", ItemBase("051", "000", "50"),
         "CREDITA_ICMS|CREDITA_ICMS_ST|ALIQUOTA_ICMS_NFE|CODIGO_SITUACAO_TRIBUTARIA", "1|0|12|051"},
        {"an unknown PIS/COFINS situation credits", false, "NFe", ItemBase("000", "000", "98"), "CREDITA_PIS|CREDITA_COFINS|ALIQUOTA_PIS",
         "1|1|1.65"},
        {"first form: an unknown IPI situation credits", true, "NFe",
         ItemBase("000", "099", "50", {{"DespesasAcessorias", Variant(0.0)}, {"ValorFrete", Variant(0.0)}}), "CREDITA_IPI|VALOR_IPI_NFE", "1|9"},
        {"a CT-e's IPI and ICMS bases are the header's total", false, "CTe", ItemBase("000", "000", "50"),
         "BASE_CALCULO_IPI|BASE_CALCULO_ICMS|BASE_CALCULO_PIS|VALOR_IPI_NFE", "250|250|0|25"},
        {"quantities, values and the credit type of the CFOP", false, "NFe", ItemBase("000", "000", "50"),
         "QUANTIDADE|QUANTIDADE_CONVERSAO|QUANTIDADE_UND|UNIDADE_ENTRADA|VALOR_MERCADORIA|VALOR_TOTAL|VALOR_UNITARIO|VALOR_UNITARIO_ITEM|"
         "CODIGO_TIPO_CREDITO|CODIGO_BASE_CREDITO|DESCONTO_NOTA|VALOR_DESCONTO_ITEM|ALIQUOTA_REDUCAO_ICMS_ST|DESPESAS_ACESSORIAS|VALOR_FRETE",
         "8|4|8|KG|90|90|12.5|25|101|1|0|10|0|5|2.5"},
        {"no converted quantity: the unit value is the item's value", false, "NFe",
         ItemBase("000", "000", "50", {{"QuantidadeConvertida", Variant(0.0)}}), "QUANTIDADE|VALOR_UNITARIO", "0|100"},
        {"without entry-tax rules the values are released", false, "NFe", ItemBase("000", "000", "50"),
         "IMPOSTO_AUTOMATICO|LIBERADO_VALOR_ICMS_NFE|LIBERADO_VALOR_IPI_NFE|LIBERADO_VALOR_PIS_NFE|LIBERADO_VALOR_COFINS_NFE|LIBERADO_VALOR_ISS|"
         "NVL(ID_PARAMETRO_IMP_ENT_ICMS, -1)",
         "1|1|1|1|1|1|-1"},
        // The first form.
        {"first form: credited IPI written as 0 beside the document's", true, "NFe",
         ItemBase("000", "000", "50", {{"DespesasAcessorias", Variant(0.0)}, {"ValorFrete", Variant(0.0)}}),
         "VALOR_IPI|VALOR_IPI_NFE|BASE_CALCULO_IPI|CREDITA_IPI|ALIQUOTA_IPI_NFE", "0|9|90|1|10"},
        {"first form: IPI not taxed keeps its value, its base the net value", true, "NFe",
         ItemBase("000", "003", "50", {{"DespesasAcessorias", Variant(0.0)}, {"ValorFrete", Variant(0.0)}}),
         "VALOR_IPI|VALOR_IPI_NFE|BASE_CALCULO_IPI|CREDITA_IPI", "9|9|90|0"},
        {"first form: a CT-e's bases computed too", true, "CTe",
         ItemBase("000", "000", "50", {{"DespesasAcessorias", Variant(0.0)}, {"ValorFrete", Variant(0.0)}, {"BaseCalculoIcms", Variant(0.0)}}),
         "BASE_CALCULO_IPI|BASE_CALCULO_ICMS", "90|90"},
        {"first form: PIS base for both, the document's values, zero bases the net value", true, "NFe",
         ItemBase("000", "000", "50", {{"DespesasAcessorias", Variant(0.0)}, {"ValorFrete", Variant(0.0)}, {"BaseCalculoCofins", Variant(40.0)}}),
         "BASE_CALCULO_PIS|BASE_CALCULO_COFINS|VALOR_PIS_NFE|VALOR_COFINS_NFE|BASE_CALCULO_ICMS_ST|UNIDADE_ENTRADA|QUANTIDADE_UND|LIBERADO_VALOR_PIS_NFE|"
         "LIBERADO_VALOR_ISS",
         "90|90|1.5|7|90|KG|8|1|1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TF_Importacao_DE_PARA& i = c.primeiro ? static_cast<TF_Importacao_DE_PARA&>(NovoV1()) : *v2;
        TipoDocumento = QString::fromLatin1(c.tipo);
        // Set back before each case because the save raises this mark on the form, and the second
        // form is shared between cases.
        i.geraCustoMedio = false;
        i.RxMemoryDataAux.EmptyTable();
        Acrescenta(i.RxMemoryDataAux, c.item);
        // The cases reuse one invoice number. An item left from the case before would come back as
        // a second row after a comma and spoil the comparison.
        demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 990001"));
        // The 250 is the header's total. It matters for the second form's CT-e, whose IPI and ICMS
        // bases are that total and not the item's 97.5, hence an IPI of 250 × 10 % = 25; the other
        // cases do not show it in their columns.
        i.GravaItensNota(990001, 250);
        // Turns the case's "|" list into a select list and reads it back with "|" between the
        // values, so columns and expected values line up by position. A column may be an
        // expression such as NVL, as long as it contains no "|".
        EXPECT_EQ(Um(QStringLiteral("SELECT ") + QString::fromLatin1(c.colunas).split(QLatin1Char('|')).join(QStringLiteral(", "))
                     + QStringLiteral(" FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 990001")),
                  std::string(c.esperado));
        if (c.primeiro) {
            delete v1;
            v1 = nullptr;
        }
    }
}

// With the entry-tax rules in force the item carries the rules that gave its taxes and its
// values are not released; a credit marks the invoice for the unit costs, no credit does not.
TEST_F(ImportacaoGravacaoItens, RegrasDeImpostoECustoMedio)
{
    TipoDocumento = QStringLiteral("NFe");
    v2->vImpostoEntradaAutomatico = true;
    // The rule numbers are put straight into the item, as the grouping would have left them, so
    // this test does not depend on AgrupaItensNota.
    Acrescenta(v2->RxMemoryDataAux, ItemBase("000", "000", "50",
                                             {{"id_parametro_imp_ent_ICMS", Variant(11.0)}, {"id_parametro_imp_ent_IPI", Variant(12.0)},
                                              {"id_parametro_imp_ent_PISCOFINS", Variant(13.0)}}));
    v2->GravaItensNota(990002, 250);
    // The flags run opposite to the form's: with vImpostoEntradaAutomatico true the item gets
    // IMPOSTO_AUTOMATICO 0 and its values stay unreleased, while the tax cases above expect 1
    // throughout with it false.
    EXPECT_EQ(Um(QStringLiteral("SELECT IMPOSTO_AUTOMATICO, LIBERADO_VALOR_ICMS_NFE, LIBERADO_VALOR_IPI_NFE, LIBERADO_VALOR_PIS_NFE, "
                                "LIBERADO_VALOR_COFINS_NFE, LIBERADO_VALOR_ISS, ID_PARAMETRO_IMP_ENT_ICMS, ID_PARAMETRO_IMP_ENT_IPI, "
                                "ID_PARAMETRO_IMP_ENT_PISCOFINS FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 990002")),
              std::string("0|0|0|0|0|0|11|12|13"));
    EXPECT_TRUE(v2->geraCustoMedio);

    v2->vImpostoEntradaAutomatico = false;
    // The first save has left the mark true, so without this reset the check below could not tell
    // whether the second save raised it.
    v2->geraCustoMedio = false;
    v2->RxMemoryDataAux.EmptyTable();
    // Exempt ICMS, untaxed IPI and PIS/COFINS without credit: all three have to be without credit,
    // since one that is credited would be able to mark the invoice.
    Acrescenta(v2->RxMemoryDataAux, ItemBase("040", "003", "70"));
    v2->GravaItensNota(990003, 250);
    EXPECT_FALSE(v2->geraCustoMedio);
    // Shows that the item was really written, so the unset mark comes from the missing credits and
    // not from an item that was skipped.
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 990003")), std::string("1"));
}

// A unit that does not exist and a warehouse the material does not have stock in refuse the
// save; nothing of that item is written.
TEST_F(ImportacaoGravacaoItens, ItemRecusado)
{
    TipoDocumento = QStringLiteral("NFe");
    struct Caso {
        Campos item;
        const char* mensagem;
    };
    // Only the unit is changed from an otherwise valid item, so the refusal can have no other
    // cause. The message carries the second form's invoice number in front.
    const Caso casos[] = {
        {ItemBase("000", "000", "50", {{"UnidadeMaterial", Variant(QStringLiteral("ZZ"))}}), "4521 - Unidade de Medida informada não existe! Por Favor verifique!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        v2->RxMemoryDataAux.EmptyTable();
        Acrescenta(v2->RxMemoryDataAux, c.item);
        dialogs.Expect(QString::fromUtf8(c.mensagem));
        EXPECT_THROW(v2->GravaItensNota(990004, 250), EAbort);
        // The check on the unit comes before the insert; otherwise the aborted save would leave a
        // row here.
        EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 990004")), std::string("0"));
    }
    v2->RxMemoryDataAux.EmptyTable();
    Acrescenta(v2->RxMemoryDataAux, ItemBase("000", "000", "50", {{"CodigoAlmoxarifado", Variant(7.0)}}));
    // Matches a part of the text, enough to fix the warehouse and the material that are named; the
    // rest of the message is left free.
    dialogs.ExpectContaining(QStringLiteral("ATENÇÃO: O almoxarifado 7 não está permitido para o material/produto 9101!"));
    EXPECT_THROW(v2->GravaItensNota(990004, 250), EAbort);
}

// A CT-e item teaches the category its line's mapping, under that line's description, and the
// second form learns one row per load of the module: the second item teaches nothing.
TEST_F(ImportacaoGravacaoItens, ItemDeCTeAprendeParametro)
{
    // The flag lives outside the form and would still be true after an earlier CT-e save, in which
    // case nothing would be learned here.
    ParametroCteGravado = false;
    TipoDocumento = QStringLiteral("CTe");
    v2->SetSeqCategoriaEntrada(Variant(71.0));
    // The descriptions are in the line table, while the items saved below come from the item
    // table. The save finds an item's description through the material code the two share, so both
    // tables must be filled.
    Acrescenta(v2->RxMemoryData, {{"ProdutoPara", Variant(QStringLiteral("9101"))}, {"ProdutoDescricao", Variant(QStringLiteral("Pedágio"))}});
    Acrescenta(v2->RxMemoryData, {{"ProdutoPara", Variant(QStringLiteral("9131"))}, {"ProdutoDescricao", Variant(QStringLiteral("Frete peso"))}});
    Acrescenta(v2->RxMemoryDataAux, ItemBase("000", "000", "50"));
    // A different material, unit and description, so that if this item taught anything it would
    // appear as a row of its own in the query below.
    Acrescenta(v2->RxMemoryDataAux, ItemBase("000", "000", "50", {{"ProdutoPara", Variant(QStringLiteral("9131"))}, {"UnidadeMaterial", Variant(QStringLiteral("UN"))}}));
    v2->GravaItensNota(990005, 250);
    // The demo's own row 9001 is left out. The description is stored in upper case, accent
    // included, and the unit is the item's KG. A second row for "FRETE PESO" would mean that the
    // flag did not stop the learning.
    EXPECT_EQ(Um(QStringLiteral("SELECT MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA FROM NORVA_MAT.PARAMETRO_IMPORT_XML_CTE "
                                "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71 AND ID_PARAMETRO_IMPORT_XML_CTE <> 9001 ORDER BY 1")),
              std::string("PEDÁGIO|9101|KG"));
    EXPECT_TRUE(ParametroCteGravado);
}

// The first form's direct-application item gets one cost object per account and cost object of
// the listed orders, with the shares of the item's value.
TEST_F(ImportacaoGravacaoItens, PrimeiroFormularioObjetosDeCustoPorLinhaDeCustoDaOrdem)
{
    // One order of 300.00 with a single item of material 9101, whose cost is split into 200.00 and
    // 100.00. The item has to be of the same material as the one received, since the shares are
    // looked up by it. The second cost line has cost object 0 to show how that is stored.
    for (const char* s : {
             "INSERT INTO NORVA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, NUMERO_ORDEM, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
             "DATA_EMISSAO, VALOR_TOTAL, CODIGO_INDICE, ENVIADA, APROVADO, PREVISAO_ENTREGA, DIRETA) "
             "VALUES (2026, 31, '31', 1, 504, SYSDATE - 10, 300, 1, 1, 'S', SYSDATE - 3, 1)",
             "INSERT INTO NORVA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, QUANTIDADE, "
             "QUANTIDADE_RECEBIDA, VALOR_UNITARIO, VALOR_TOTAL, APROVADO) VALUES (31, 2026, 31, 9101, 10, 0, 30, 300, 1)",
             "INSERT INTO NORVA_MAT.ITEM_COMPRA_CUSTO (ID_ITEM_COMPRA, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR) VALUES (31, 3101, 410, 200)",
             "INSERT INTO NORVA_MAT.ITEM_COMPRA_CUSTO (ID_ITEM_COMPRA, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR) VALUES (31, 3102, 0, 100)",
         })
        demo.Executa(QString::fromUtf8(s));
    auto& i = NovoV1();
    TipoDocumento = QStringLiteral("NFe");
    // Orders are listed as year/number, one to a line; "2026/31" matches the order inserted above.
    i.Memo_OrdemCompra->Lines().Add(QStringLiteral("2026/31"));
    i.ordemCompraDireta = 1;
    // Expenses and freight are zeroed so that the amount to share is a plain 90.00. Only this item
    // is marked for direct application.
    Acrescenta(i.RxMemoryDataAux, ItemBase("000", "000", "50", {{"AplicacaoDireta", Variant(1)}, {"DespesasAcessorias", Variant(0.0)}, {"ValorFrete", Variant(0.0)}}));
    // Not marked for direct application, so it must be saved as an item without receiving any cost
    // object.
    Acrescenta(i.RxMemoryDataAux, ItemBase("000", "000", "50", {{"ProdutoPara", Variant(QStringLiteral("9131"))}, {"UnidadeMaterial", Variant(QStringLiteral("UN"))}}));
    // The shares follow the order's cost lines, not its quantities: 90 × 200 / 300 = 60 for the
    // first account and 90 × 100 / 300 = 30 for the second.
    i.GravaItensNota(990006, 250);
    // 100.00 − 10.00 in two shares, 2/3 and 1/3, each term to the cent; a cost object 0 is none.
    EXPECT_EQ(Um(QStringLiteral("SELECT CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, CODIGO_EMPENHO, NVL(CODIGO_OBJETO_CUSTO, -1), VALOR "
                                "FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 990006 ORDER BY CODIGO_EMPENHO")),
              std::string("9101|1|3101|410|60,9101|1|3102|-1|30"));
    // Both items are written, so the lack of cost objects for 9131 does not come from its being
    // passed over.
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 990006")), std::string("2"));
}

// ---- the third form ----------------------------------------------------------------------------------------

// The third form folds a material's lines per returned outgoing invoice, with the boxes of the
// first line, the retained ICMS ST added up (its rate the last line's) and a PIS value from the
// rate and bases when the lines bring none; the outgoing invoice reaches the item only when the
// category asks for it. A line without quantity fails the save without a box, unless the
// category is a return's.
TEST_F(ImportacaoGravacaoItens, TerceiroFormularioAgrupaPorNotaDeRemessa)
{
    auto& i = NovoV3();
    TipoDocumento = QStringLiteral("NFe");
    // The value is ten times the quantity and the converted quantity equals the document's.
    // `remessa` is the outgoing invoice that splits lines of one material into separate items.
    const auto linha = [](double remessa, double qtde, Campos extra) {
        Campos c{{"ProdutoPara", Variant(QStringLiteral("9101"))}, {"SequencialNotaSaida", Variant(remessa)}, {"ProdutoQtde", Variant(qtde)},
                 {"QuantidadeConvertida", Variant(qtde)},         {"ProdutoValor", Variant(10 * qtde)},      {"CodigoAlmoxarifado", Variant(1.0)}};
        c.insert(c.end(), extra.begin(), extra.end());
        return c;
    };
    // This line and the next belong to outgoing invoice 55 and bring a PIS rate and bases but no
    // value. The item's PIS is then worked out from the added bases: (400 + 600) × 1.65 % = 16.5.
    // The retained ST adds to 10 + 20 = 30 on a base of 80 + 160 = 240, while the boxes stay at
    // the first line's 3.
    Acrescenta(i.RxMemoryData, linha(55, 2, {{"QtdeCxPc", Variant(3.0)}, {"ALIQUOTA_ICMS_ST_RETIDO", Variant(12.0)}, {"VALOR_ICMS_ST_RETIDO", Variant(10.0)},
                                             {"BASE_CALCULO_ICMS_ST_RETIDO", Variant(80.0)}, {"AliquotaPis", Variant(1.65)}, {"BaseCalculoPIS", Variant(400.0)}}));
    Acrescenta(i.RxMemoryData, linha(55, 3, {{"QtdeCxPc", Variant(4.0)}, {"ALIQUOTA_ICMS_ST_RETIDO", Variant(12.0)}, {"VALOR_ICMS_ST_RETIDO", Variant(20.0)},
                                             {"BASE_CALCULO_ICMS_ST_RETIDO", Variant(160.0)}, {"AliquotaPis", Variant(1.65)}, {"BaseCalculoPIS", Variant(600.0)}}));
    // Its ValorPIS of 0.5 must be kept, as a value the line brings is not recomputed. It also has
    // an ICMS ST value and no retained one, which is what gives its item format 1.
    Acrescenta(i.RxMemoryData, linha(56, 1, {{"ValorIcmsST", Variant(8.0)}, {"AliquotaPis", Variant(1.65)}, {"ValorPIS", Variant(0.5)}}));
    // Puts the items in one text, moving the form's cursor to the end as it goes; a check on a
    // particular row afterwards has to position it again.
    const auto itens = [&i] {
        QStringList l;
        for (i.RxMemoryDataAux.First(); !i.RxMemoryDataAux.Eof(); i.RxMemoryDataAux.Next())
            l << Linha(i.RxMemoryDataAux, {"SequencialNotaSaida", "ProdutoQtde", "QtdeCxPc", "VALOR_ICMS_ST_RETIDO", "BASE_CALCULO_ICMS_ST_RETIDO",
                                           "ALIQUOTA_ICMS_ST_RETIDO", "FORMATO_ICMS_ST_RETIDO", "ValorPIS"});
        return l.join(QStringLiteral(" / ")).toStdString();
    };
    i.AgrupaItensNota();
    EXPECT_EQ(itens(), "SequencialNotaSaida=55 ProdutoQtde=5 QtdeCxPc=3 VALOR_ICMS_ST_RETIDO=30 BASE_CALCULO_ICMS_ST_RETIDO=240 ALIQUOTA_ICMS_ST_RETIDO=12 "
                       "FORMATO_ICMS_ST_RETIDO=0 ValorPIS=16.5 / "
                       "SequencialNotaSaida=56 ProdutoQtde=1 QtdeCxPc=0 VALOR_ICMS_ST_RETIDO=0 BASE_CALCULO_ICMS_ST_RETIDO=0 ALIQUOTA_ICMS_ST_RETIDO=0 "
                       "FORMATO_ICMS_ST_RETIDO=1 ValorPIS=0.5");
    // Goes back to the item of invoice 55. The text above printed its format as 0 because Linha
    // shows a null number that way, so null is confirmed here on the field itself.
    i.RxMemoryDataAux.First();
    EXPECT_TRUE(i.RxMemoryDataAux.FieldByName(QStringLiteral("FORMATO_ICMS_ST_RETIDO")).IsNull()) << "no ICMS ST, no format";

    // Without the category's flag the items stay apart but name no outgoing invoice.
    i.vRealizaApontamentoRetornoNotaRemessa = 0;
    i.AgrupaItensNota();
    // Still two items: the flag decides only whether the invoice number is written to the item,
    // not how the lines are split. An ASSERT, because with no rows the loop below would pass
    // without checking anything.
    ASSERT_EQ(i.RxMemoryDataAux.RecordCount(), 2);
    for (i.RxMemoryDataAux.First(); !i.RxMemoryDataAux.Eof(); i.RxMemoryDataAux.Next())
        EXPECT_TRUE(i.RxMemoryDataAux.FieldByName(QStringLiteral("SequencialNotaSaida")).IsNull());

    // A line without quantity: the failure's text, no box; a return category takes it.
    Acrescenta(i.RxMemoryData, {{"ProdutoPara", Variant(QStringLiteral("9102"))}, {"ProdutoQtde", Variant(1.0)}, {"ProdutoValor", Variant(5.0)}});
    // EAbort is caught first because it is itself an Exception; in the other order the general
    // handler would take it, and the test could not tell a silent stop from a failure that carries
    // its text. ADD_FAILURE inside the try covers the case where nothing is thrown.
    try {
        i.AgrupaItensNota();
        ADD_FAILURE() << "a line without quantity was folded";
    } catch (const EAbort&) {
        ADD_FAILURE() << "the failure is the text, not a silent stop";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Atenção! Existem itens sem quantidade informada!\r\nPara gravar o item é necessário que a quantidade esteja "
                                              "preenchida! Por Favor Verifique os itens!"));
    }
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET DEVOLUCAO = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71"));
    // The query's text has its category written in, so reopening it is enough to read the new
    // flag.
    i.q_CategoriaEntrada.Close();
    i.q_CategoriaEntrada.Open();
    i.AgrupaItensNota();
    // The items of invoices 55 and 56 plus the line that was refused before.
    EXPECT_EQ(i.RxMemoryDataAux.RecordCount(), 3);
}

// The third form learns a document unit in upper case, and leaves a supplier code alone when
// another row of the supplier and material already holds it.
TEST_F(ImportacaoGravacaoItens, TerceiroFormularioUnidadeMaiusculaECodigoSemRepetir)
{
    auto& i = NovoV3();
    // Marked, so the line teaches its unit alone and no DE/PARA codes are needed in it.
    Acrescenta(i.RxMemoryData, {{"ProdutoPara", Variant(QStringLiteral("9102"))}, {"UnidadeMedida", Variant(QStringLiteral("cx"))},
                                {"FatorConversao", Variant(12.0)}, {"AgruparMaterial", Variant(QStringLiteral("True"))}});
    i.GravaConversoesDePara(71);
    // The filter compares in upper case but the column is returned as stored, so a unit saved as
    // "cx" would be found and would fail the comparison instead of vanishing from it.
    EXPECT_EQ(Um(QStringLiteral("SELECT UNIDADE_MEDIDA_CONVERSAO || ':' || FATOR_CONVERSAO FROM NORVA_MAT.CONVERSAO_UNIDADE "
                                "WHERE CODIGO_MATERIAL = 9102 AND UPPER(UNIDADE_MEDIDA_CONVERSAO) = 'CX'")),
              std::string("CX:12"));

    // A second row for the same supplier and material, beside the demo's 1001. It already holds
    // the code that the line below is about to bring.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_FORNECEDOR, CODIGO_MATERIAL, "
                                "CODIGO_MATERIAL_FORNECEDOR) VALUES (99002, 504, 9101, '88')"));
    // Removes the line used for the unit, which would otherwise take part in learning the codes.
    i.RxMemoryData.EmptyTable();
    Acrescenta(i.RxMemoryData, {{"ProdutoPara", Variant(QStringLiteral("9101"))}, {"ProdutoDe", Variant(QStringLiteral("88"))}});
    Acrescenta(i.RxMemoryData, {{"ProdutoPara", Variant(QStringLiteral("9102"))}, {"ProdutoDe", Variant(QStringLiteral("A-77"))}});
    i.GravaCodigosFornecedor();
    // If the code had been written without looking at the other row, 1001 would have become 88 and
    // the supplier would hold 88 twice for 9101. The code "A-77" for 9102 belongs to no other row
    // and is learned by its digits.
    EXPECT_EQ(Um(QStringLiteral("SELECT CODIGO_MATERIAL || ':' || CODIGO_MATERIAL_FORNECEDOR FROM NORVA_MAT.MATERIAL_FORNECEDOR "
                                "WHERE CODIGO_FORNECEDOR = 504 AND CODIGO_MATERIAL IN (9101, 9102) ORDER BY 1")),
              std::string("9101:1001,9101:88,9102:77"));
}

// The third form's item: its returned outgoing invoice (null when the category does not ask),
// boxes and retained ICMS ST, a total with the IPI when the total is the goods', the credit
// flags of the category, no quantity without a converted one, and a situation the tax tables do
// not know counted as taxed.
TEST_F(ImportacaoGravacaoItens, TerceiroFormularioItemComSuasColunas)
{
    auto& i = NovoV3();
    TipoDocumento = QStringLiteral("NFe");
    // These two flags, not the situations alone, decide the credits in this form. ICMS and IPI are
    // both given as taxed in the first case, yet IPI ends with CREDITA_IPI 0 because its category
    // flag is 0.
    i.V_Categoria_CreditaICMS = 1;
    i.V_Categoria_CreditaIPI = 0;
    struct Caso {
        const char* nome;
        // Copied into the form's flag for naming the outgoing invoice before each save, so the
        // same item can be tried with and without it.
        int remessa;
        Campos item;
        const char* colunas;
        const char* esperado;
    };
    // Left without a value, so the format column is written as null and reads back as -1 through
    // NVL.
    const Variant nulo;
    // The goods are worth 100 − 10 = 90, and the total adds the document's IPI of 9 to give 99,
    // where the second form stores 90 for both. Without a converted quantity the document's 4 is
    // not used either: all three quantity columns are 0 and the unit value is the item's 100. That
    // item has no outgoing invoice, so it stays null even with the flag at 1.
    const Caso casos[] = {
        {"the third form's columns", 1,
         ItemBase("000", "000", "50",
                  {{"SequencialNotaSaida", Variant(55.0)}, {"QtdeCxPc", Variant(3.0)}, {"VALOR_ICMS_ST_RETIDO", Variant(30.0)},
                   {"ALIQUOTA_ICMS_ST_RETIDO", Variant(12.0)}, {"BASE_CALCULO_ICMS_ST_RETIDO", Variant(240.0)}, {"FORMATO_ICMS_ST_RETIDO", nulo}}),
         "SEQUENCIAL_NOTA_SAIDA|QUANTIDADE_CAIXA|VALOR_ICMS_ST_RETIDO|ALIQUOTA_ICMS_ST_RETIDO|BASE_CALCULO_ICMS_ST_RETIDO|NVL(FORMATO_ICMS_ST_RETIDO, -1)|"
         "VALOR_MERCADORIA|VALOR_TOTAL|CREDITA_ICMS|CREDITA_IPI|ALIQUOTA_IPI_NFE|LIBERADO_VALOR_PIS_NFE|LIBERADO_VALOR_COFINS_NFE|LIBERADO_VALOR_ISS",
         "55|3|30|12|240|-1|90|99|1|0|10|0|0|1"},
        {"no outgoing invoice without the category's flag", 0, ItemBase("000", "000", "50", {{"SequencialNotaSaida", Variant(55.0)}}),
         "NVL(SEQUENCIAL_NOTA_SAIDA, -1)", "-1"},
        {"no converted quantity, no quantity", 1, ItemBase("000", "000", "50", {{"QuantidadeConvertida", Variant(0.0)}}),
         "QUANTIDADE|QUANTIDADE_CONVERSAO|QUANTIDADE_UND|VALOR_UNITARIO|NVL(SEQUENCIAL_NOTA_SAIDA, -1)", "0|0|0|100|-1"},
        {"an unknown IPI situation is taxed", 1, ItemBase("000", "099", "50"), "ALIQUOTA_IPI_NFE|BASE_CALCULO_IPI|SITUACAO_TRIBUTARIA_IPI", "10|97.5|099"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        i.vRealizaApontamentoRetornoNotaRemessa = c.remessa;
        i.RxMemoryDataAux.EmptyTable();
        Acrescenta(i.RxMemoryDataAux, c.item);
        // The cases share one invoice number, so the item of the case before is removed to leave a
        // single row to read.
        demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 990011"));
        i.GravaItensNota(990011, 250);
        EXPECT_EQ(Um(QStringLiteral("SELECT ") + QString::fromLatin1(c.colunas).split(QLatin1Char('|')).join(QStringLiteral(", "))
                     + QStringLiteral(" FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 990011")),
                  std::string(c.esperado));
    }
}

// The third form's titles: a row of an advance-payment title links that title to the invoice and
// counts in the titles' numbering; an inactive supplier fails the save with the text, no box.
TEST_F(ImportacaoGravacaoItens, TerceiroFormularioTitulosComAdiantamento)
{
    auto& i = NovoV3();
    i.NumeroNota = QStringLiteral("4521");
    // Equal to the two titles entered below, 700 + 300.
    i.nValotTotalNF = 1000;
    // An advance of 300.00 that is already paid and not yet tied to an invoice; the save is
    // expected to find it by its sequence number.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_TITULO, ORIGEM, "
                                "VALOR, VALOR_PAGO) VALUES (99501, 1, 504, 'AD-1', 'A', 300, 300)"));
    // Enters one row in the form's table of titles. The sequence number is filled only for a title
    // that already exists; for a new one it stays null.
    const auto titulo = [&i](const TDateTime& vencimento, double valor, int adiantamento, double sequencial, double fornecedor = 504) {
        TRxMemoryData& t = i.RxMTitulos;
        t.Append();
        t.FieldByName(QStringLiteral("Fornecedor")).AsFloat(fornecedor);
        t.FieldByName(QStringLiteral("DataVencimento")).AsDateTime(vencimento);
        t.FieldByName(QStringLiteral("Valor")).AsFloat(valor);
        t.FieldByName(QStringLiteral("Aprovado")).AsInteger(0);
        t.FieldByName(QStringLiteral("Adiantamento")).AsInteger(adiantamento);
        if (sequencial > 0) t.FieldByName(QStringLiteral("SequencialTitulo")).AsFloat(sequencial);
        t.Post();
    };
    titulo(demo.Hoje() + 30, 700, 0, 0);
    titulo(demo.Hoje(), 300, 1, 99501);
    // The new title must come out as 4521-2 and not 4521-1: the advance takes up a number although
    // no title is written for it and it keeps its own, AD-1.
    i.GravaTitulosPagar(7101, demo.Hoje(), 1);
    // Looks for titles numbered from this invoice as well as for the advance itself, so an advance
    // written again under a new number would appear as a third row.
    EXPECT_EQ(Um(QStringLiteral("SELECT NUMERO_TITULO || ':' || VALOR FROM NORVA_FIN.TITULO_PAGAR "
                                "WHERE SEQUENCIAL_NOTA_ENTRADA = 7101 AND (NUMERO_TITULO LIKE '4521-%' OR SEQUENCIAL_TITULO_PAGAR = 99501) ORDER BY 1")),
              std::string("4521-2:700,AD-1:300"))
        << "the advance is linked, not written again; the new title is the second";

    // Deactivates an entity other than 504, so the titles saved above keep an active supplier. The
    // title below names it as its supplier by the same number, 502.
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 502"));
    // Takes out the titles already saved, leaving the inactive supplier's as the only one that can
    // cause the failure.
    i.RxMTitulos.EmptyTable();
    titulo(demo.Hoje(), 100, 0, 0, 502);
    // No box is registered as expected here: the third form reports by exception, and EAbort is
    // again caught ahead of Exception so that the two remain distinct.
    try {
        i.GravaTitulosPagar(7101, demo.Hoje(), 1);
        ADD_FAILURE() << "an inactive supplier's title was written";
    } catch (const EAbort&) {
        ADD_FAILURE() << "the failure is the text, not a box and a silent stop";
    } catch (const Exception& e) {
        // The whole text is compared, including the dash and blank in front and the blank at the
        // end.
        EXPECT_EQ(e.Message(), QStringLiteral(" - Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
    }
}
