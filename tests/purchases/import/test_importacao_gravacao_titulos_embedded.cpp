// The import save's steps after the items on the embedded demo database: the distribution
// rows as cost objects, the purchase orders delivered, the payable titles by due date with
// their local company, value as shown and approval, the refusal of an inactive supplier, and
// the unit costs of the new items walked only when a tax was credited.
#include "tests/purchases/invoices/NotaEntradaDemo.h"
#include "purchases/import/ImportacaoSQL.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_p.h"
#include "purchases/import/U_Dados_XML_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/embedded/PlsqlRunner.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/StdCtrls.h"
#include "tests/support/SalvaTela.h"
#include <QtCore/QDate>

namespace {
// The new invoice of these cases: the demo's invoice 7101 (company 1, index 9).
constexpr double kNota = 7101;

TDateTime Dia(int ano, int mes, int dia) { return TDateTime::FromQDate(QDate(ano, mes, dia)); }

// A procedure of the stand-in counted while a case runs, back to doing nothing after it.
struct ContaChamadas {
    QString nome;
    int chamadas = 0;
    explicit ContaChamadas(const char* n) : nome(QString::fromLatin1(n))
    {
        EmbeddedSql::RegisterProcedure(nome, [this](EmbeddedSql::ProcedureCall&) { ++chamadas; });
    }
    ~ContaChamadas() { EmbeddedSql::RegisterProcedure(nome, [](EmbeddedSql::ProcedureCall&) {}); }
};
} // namespace

class ImportacaoGravacaoTitulos : public NotaEntradaDemo {
protected:
    TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo* i = nullptr;

    void SetUp() override
    {
        NotaEntradaDemo::SetUp();
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA, SEQUENCIAL_ESPECIE_DEFAULT) VALUES (1, 77)"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA, SEQUENCIAL_ESPECIE_DEFAULT) VALUES (2, 78)"));
        for (const char* s : {"INSERT INTO NORVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO) VALUES (1, 1, 3101, 'MATERIAL DE CONSUMO')",
                              "INSERT INTO NORVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO) VALUES (2, 1, 3102, 'MANUTENCAO')",
                              "INSERT INTO NORVA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (410, 'DESOSSA', 1)",
                              "INSERT INTO NORVA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (411, 'ABATE', 1)"})
            demo.Executa(QString::fromLatin1(s));
        i = new TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(f.get());
        i->CodigoEmpresa = 1;
        i->NumeroNota = QStringLiteral("4521");
        i->nNF = QStringLiteral("4521");
        i->edt_Data->Date(demo.Hoje());
    }
    void TearDown() override
    {
        ImportacaoAutomatica = false;
        NotaEntradaDemo::TearDown();
    }
    // One title row as the loader or the user leaves it.
    static void Titulo(TF_Importacao_DE_PARA& form, double fornecedor, const TDateTime& vencimento, double valor, int aprovado = 0)
    {
        TRxMemoryData& t = form.RxMTitulos;
        t.Append();
        t.FieldByName(QStringLiteral("Fornecedor")).AsFloat(fornecedor);
        t.FieldByName(QStringLiteral("DataVencimento")).AsDateTime(vencimento);
        t.FieldByName(QStringLiteral("Valor")).AsFloat(valor);
        t.FieldByName(QStringLiteral("NumeroDuplicata")).AsString(QStringLiteral("1"));
        t.FieldByName(QStringLiteral("Aprovado")).AsInteger(aprovado);
        t.Post();
    }
    QStringList Titulos(const char* colunas)
    {
        return demo.Valores(QStringLiteral("SELECT ") + QLatin1String(colunas)
                            + QStringLiteral(" FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = 7101 AND NUMERO_TITULO LIKE '4521-%' "
                                             "ORDER BY NUMERO_TITULO"));
    }
    void Distribuicao(const char* material, double almoxarifado, const char* objeto, double conta, double valor)
    {
        TRxMemoryData& d = i->RxMDistribuicaoCusto;
        d.Append();
        d.FieldByName(QStringLiteral("ProdutoPara")).AsString(QString::fromLatin1(material));
        d.FieldByName(QStringLiteral("CodigoAlmoxarifado")).AsFloat(almoxarifado);
        if (*objeto) d.FieldByName(QStringLiteral("CodigoObjetoCusto")).AsString(QString::fromLatin1(objeto));
        d.FieldByName(QStringLiteral("CodigoContaContabil")).AsFloat(conta);
        d.FieldByName(QStringLiteral("Valor")).AsFloat(valor);
        d.Post();
    }
    void Ordem(int numero)
    {
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, NUMERO_ORDEM, CODIGO_EMPRESA, "
                                    "CODIGO_FORNECEDOR, DATA_EMISSAO, VALOR_TOTAL, CODIGO_INDICE, ENVIADA, APROVADO, DIRETA) "
                                    "VALUES (2026, %1, 'OC-%1', 1, 504, SYSDATE - 10, 250, 1, 1, 'S', 0)")
                         .arg(numero));
    }
};

// The titles are written in the order of their due dates, numbered from 1 in that order, issued
// on the entry date, with the fixed columns, the company's default species and the invoice's
// index; the grid keeps the due-date sort.
TEST_F(ImportacaoGravacaoTitulos, TitulosNumeradosPeloVencimento)
{
    Titulo(*i, 504, Dia(2027, 3, 10), 300);
    Titulo(*i, 504, Dia(2027, 1, 10), 100);
    Titulo(*i, 504, Dia(2027, 2, 10), 200);
    // The user had the due dates the other way round: the save's sort replaces it.
    TcxGridColumn* vencimento = i->cxGrid2DBTableView1->GetColumnByFieldName(QStringLiteral("DataVencimento"));
    vencimento->SortOrder(soDescending);
    i->GravaTitulosPagar(kNota, Dia(2026, 12, 15), 1);
    EXPECT_EQ(Titulos("NUMERO_TITULO || '|' || TO_CHAR(DATA_VENCIMENTO, 'DD/MM') || '|' || TO_CHAR(DATA_VENCIMENTO_ORIGINAL, 'DD/MM') || '|' || VALOR"),
              (QStringList{QStringLiteral("4521-1|10/01|10/01|100"), QStringLiteral("4521-2|10/02|10/02|200"), QStringLiteral("4521-3|10/03|10/03|300")}));
    EXPECT_EQ(Titulos("TO_CHAR(DATA_EMISSAO, 'YYYY-MM-DD') || '|' || CODIGO_FORNECEDOR || '|' || CODIGO_EMPRESA || '|' || ORIGEM || '|' || "
                      "NUMERO_TITULO_BANCO || '|' || SEQUENCIAL_ESPECIE_TITULO || '|' || CODIGO_INDICE || '|' || VALOR_PAGO || '|' || MULTA"),
              QStringList(3, QStringLiteral("2026-12-15|504|1|M|.|77|9|0|0")));
    EXPECT_EQ(vencimento->SortOrder(), soAscending);
    // Showing the form would load a document: the picture is taken of it unshown.
    i->Widget()->resize(1280, 860);
    EXPECT_TRUE(SalvaTela(i->Widget()->grab().toImage(), QStringLiteral("importacao_v2_titulos_gravados.png")));
}

// The value written is the one the grid shows, read back with the decimal comma.
TEST_F(ImportacaoGravacaoTitulos, ValorComoMostrado)
{
    // In thousandths: the shown "1.234.567,89" of 1234567.891 is what is written.
    const std::pair<double, const char*> casos[] = {{1234.56, "1234560"}, {0.5, "500"}, {1234567.891, "1234567890"}, {1000, "1000000"}};
    int dia = 1;
    for (const auto& [valor, esperado] : casos) Titulo(*i, 504, Dia(2027, 1, dia++), valor);
    i->GravaTitulosPagar(kNota, demo.Hoje(), 1);
    QStringList esperados;
    for (const auto& c : casos) esperados << QString::fromLatin1(c.second);
    EXPECT_EQ(Titulos("TO_CHAR(ROUND(VALOR * 1000))"), esperados);
}

// A title marked approved ends approved; the others keep what the insert gave them. Each gets
// its cost split from the invoice.
TEST_F(ImportacaoGravacaoTitulos, AprovadoTerminaAprovado)
{
    ContaChamadas custo("NORVA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR");
    Titulo(*i, 504, Dia(2027, 1, 10), 100, 1);
    Titulo(*i, 504, Dia(2027, 2, 10), 200, 0);
    i->GravaTitulosPagar(kNota, demo.Hoje(), 1);
    EXPECT_EQ(Titulos("NUMERO_TITULO || '|' || NVL(SITUACAO_APROVACAO, '-')"),
              (QStringList{QStringLiteral("4521-1|A"), QStringLiteral("4521-2|-")}));
    EXPECT_EQ(custo.chamadas, 2);
}

// The local company: the user's collection place for the company, else the company's payable
// default, else the titles' company; the first form's company is the one it is given.
TEST_F(ImportacaoGravacaoTitulos, EmpresaLocalDosTitulos)
{
    struct Caso {
        const char* nome;
        std::vector<const char*> linhas;
        double empresa;
        const char* esperado;
    };
    const Caso casos[] = {
        {"a row of the user", {"INSERT INTO NORVA_FIN.PARAMETRO_LOCAL_COBRANCA (CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, USUARIO) VALUES (1, 3, 'NORVA')",
                               "UPDATE NORVA_FIN.PARAMETROS SET CODIGO_EMPRESA_LOCAL_TIT_PAGAR = 2 WHERE CODIGO_EMPRESA = 1"},
         1, "1|3"},
        {"another user's row, the company's default", {"INSERT INTO NORVA_FIN.PARAMETRO_LOCAL_COBRANCA (CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, USUARIO) VALUES (1, 3, 'DEMO')",
                                                       "UPDATE NORVA_FIN.PARAMETROS SET CODIGO_EMPRESA_LOCAL_TIT_PAGAR = 2 WHERE CODIGO_EMPRESA = 1"},
         1, "1|2"},
        {"neither", {"UPDATE NORVA_FIN.PARAMETROS SET CODIGO_EMPRESA_LOCAL_TIT_PAGAR = NULL"}, 1, "1|1"},
        {"the user's row of another company", {"INSERT INTO NORVA_FIN.PARAMETRO_LOCAL_COBRANCA (CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, USUARIO) VALUES (2, 3, 'NORVA')"},
         1, "1|1"},
        {"the given company's rules", {"INSERT INTO NORVA_FIN.PARAMETRO_LOCAL_COBRANCA (CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, USUARIO) VALUES (2, 4, 'NORVA')"},
         2, "2|4"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        for (const char* s : {"DELETE FROM NORVA_FIN.PARAMETRO_LOCAL_COBRANCA", "DELETE FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = 7101",
                              "INSERT INTO NORVA_FIN.PARAMETROS (CODIGO_EMPRESA) SELECT 1 FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM NORVA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = 1)"})
            demo.Executa(QString::fromLatin1(s));
        for (const char* s : c.linhas) demo.Executa(QString::fromLatin1(s));
        i->RxMTitulos.EmptyTable();
        Titulo(*i, 504, Dia(2027, 1, 10), 100);
        i->GravaTitulosPagar(kNota, demo.Hoje(), c.empresa);
        EXPECT_EQ(Titulos("CODIGO_EMPRESA || '|' || CODIGO_EMPRESA_LOCAL"), QStringList{QString::fromLatin1(c.esperado)});
    }
}

// The first form writes its titles with the company of the fetch screen that opened it.
TEST_F(ImportacaoGravacaoTitulos, PrimeiroFormularioComAEmpresaDaBusca)
{
    auto dados = std::make_unique<TF_Dados_XML_Novo>(nullptr);
    dados->codEmpresa = Variant(2.0);
    TF_Nota_Entrada_DE_PARA_Produtos v1(f.get(), dados.get());
    v1.NumeroNota = QStringLiteral("4521");
    Titulo(v1, 504, Dia(2027, 2, 10), 200);
    Titulo(v1, 504, Dia(2027, 1, 10), 100);
    v1.GravaTitulosPagar(kNota, demo.Hoje(), v1.EmpresaDadosXml());
    EXPECT_EQ(Titulos("NUMERO_TITULO || '|' || VALOR || '|' || CODIGO_EMPRESA || '|' || CODIGO_EMPRESA_LOCAL || '|' || SEQUENCIAL_ESPECIE_TITULO"),
              (QStringList{QStringLiteral("4521-1|100|2|2|78"), QStringLiteral("4521-2|200|2|2|78")}));
}

// A title of an inactive supplier refuses the save with the error box; the save's rollback
// leaves none of its titles. Driven by code, the refusal is raised with its text.
TEST_F(ImportacaoGravacaoTitulos, FornecedorInativoRecusado)
{
    const QString texto = QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 502"));
    Titulo(*i, 504, Dia(2027, 1, 10), 100);
    Titulo(*i, 502, Dia(2027, 2, 10), 200);
    TDatabase& db = i->q_CategoriaEntrada.Database();
    for (bool automatica : {false, true}) {
        SCOPED_TRACE(automatica ? "by code" : "by the user");
        ImportacaoAutomatica = automatica;
        db.StartTransaction();
        if (automatica) {
            try {
                i->GravaTitulosPagar(kNota, demo.Hoje(), 1);
                ADD_FAILURE() << "an inactive supplier's title was written";
            } catch (const EAbort&) {
                ADD_FAILURE() << "a silent abort while driven by code";
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message(), texto);
            }
        } else {
            dialogs.Expect(texto);
            EXPECT_THROW(i->GravaTitulosPagar(kNota, demo.Hoje(), 1), EAbort);
            dialogs.VerifyAllUsed();
        }
        EXPECT_EQ(Titulos("NUMERO_TITULO"), QStringList{QStringLiteral("4521-1")}) << "the active supplier's title came first";
        db.Rollback();
        EXPECT_EQ(Titulos("NUMERO_TITULO"), QStringList());
    }
}

// A shown due date that is no date fails the save with the conversion error.
TEST_F(ImportacaoGravacaoTitulos, VencimentoVazioFalha)
{
    i->RxMTitulos.Append();
    i->RxMTitulos.FieldByName(QStringLiteral("Fornecedor")).AsFloat(504);
    i->RxMTitulos.FieldByName(QStringLiteral("Valor")).AsFloat(10);
    i->RxMTitulos.Post();
    EXPECT_THROW(i->GravaTitulosPagar(kNota, demo.Hoje(), 1), EConvertError);
    EXPECT_EQ(Titulos("NUMERO_TITULO"), QStringList());
}

// The orders the memo lists are delivered by the invoice; the order is brought up to date only
// for an entry before the configured start of closing by invoice, or without one.
TEST_F(ImportacaoGravacaoTitulos, OrdensEntreguesPeloInicioDaBaixa)
{
    Ordem(601);
    Ordem(602);
    struct Caso {
        const char* inicio;
        TDateTime entrada;
        int chamadas;
    };
    const Caso casos[] = {
        {"NULL", Dia(2026, 6, 1), 2},
        {"TO_DATE('2026-06-01', 'YYYY-MM-DD')", Dia(2026, 5, 31), 2},
        {"TO_DATE('2026-06-01', 'YYYY-MM-DD')", Dia(2026, 6, 1), 0},
        {"TO_DATE('2026-06-01', 'YYYY-MM-DD')", Dia(2026, 7, 1), 0},
    };
    i->Memo_OrdemCompra->Lines().Clear();
    for (const char* l : {"2026/601", "", "2026/602", "2026/999"}) i->Memo_OrdemCompra->Lines().Add(QString::fromLatin1(l));
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.inicio)).arg(c.entrada.value).toStdString());
        demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.ORDEM_COMPRA_ENTREGUE WHERE SEQUENCIAL_NOTA_ENTRADA = 7101"));
        demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET INICIO_BAIXA_OC_FECHAMENTO = ") + QLatin1String(c.inicio));
        ContaChamadas atualiza("NORVA_MAT.PKG_NOTA_ENTRADA.ATUALIZAORDEMCOMPRA");
        i->GravaOrdensCompraEntregues(kNota, c.entrada);
        EXPECT_EQ(Um(QStringLiteral("SELECT ANO_ORDEM_COMPRA || '/' || NUMERO_ORDEM_COMPRA FROM NORVA_MAT.ORDEM_COMPRA_ENTREGUE "
                                    "WHERE SEQUENCIAL_NOTA_ENTRADA = 7101 ORDER BY 1")),
                  QStringLiteral("2026/601,2026/602"));
        EXPECT_EQ(atualiza.chamadas, c.chamadas);
    }
    // An empty memo delivers nothing.
    demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.ORDEM_COMPRA_ENTREGUE"));
    i->Memo_OrdemCompra->Lines().Clear();
    i->Memo_OrdemCompra->Lines().Add(QStringLiteral("   "));
    i->GravaOrdensCompraEntregues(kNota, demo.Hoje());
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.ORDEM_COMPRA_ENTREGUE")), QStringLiteral("0"));
}

// Every distribution row, the filtered-out ones too, is a cost object of the invoice: a row
// without warehouse takes the last line grouped, one without cost object writes none even
// after a row that had one.
TEST_F(ImportacaoGravacaoTitulos, ObjetosDeCustoDaDistribuicao)
{
    Distribuicao("9301", 3, "410", 3101, 60);
    Distribuicao("9301", 0, "", 3102, 40);
    Distribuicao("9302", 4, "411", 3101, 15.5);
    i->RxMDistribuicaoCusto.OnFilterRecord = [](TDataSet* d, bool& aceita) { aceita = d->FieldByName(QStringLiteral("ProdutoPara")).AsString() == QLatin1String("9302"); };
    i->RxMDistribuicaoCusto.Filtered(true);
    i->UltimoAlmoxarifadoAgrupado = 5;
    i->GravaObjetosCusto(kNota);
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT CODIGO_MATERIAL || '|' || CODIGO_ALMOXARIFADO || '|' || NVL(TO_CHAR(CODIGO_OBJETO_CUSTO), '-') || '|' || "
                                          "CODIGO_EMPENHO || '|' || TO_CHAR(ROUND(VALOR * 100)) FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101 "
                                          "ORDER BY ID_OBJETO_CUSTO_ITEM_ENTRADA")),
              (QStringList{QStringLiteral("9301|3|410|3101|6000"), QStringLiteral("9301|5|-|3102|4000"), QStringLiteral("9302|4|411|3101|1550")}));
}

// The first form writes no cost objects from a distribution (its items wrote theirs).
TEST_F(ImportacaoGravacaoTitulos, PrimeiroFormularioSemObjetosDeCustoDaDistribuicao)
{
    auto dados = std::make_unique<TF_Dados_XML_Novo>(nullptr);
    TF_Nota_Entrada_DE_PARA_Produtos v1(f.get(), dados.get());
    // It keeps no distribution table: walking one would fail on the closed table.
    EXPECT_NO_THROW(v1.GravaObjetosCusto(kNota));
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101")), QStringLiteral("0"));
}

// The statements of these steps prepare on the stand-in.
TEST_F(ImportacaoGravacaoTitulos, InstrucoesPreparamNaBase)
{
    namespace S = ImportacaoXmlSQL;
    for (const QString& sql : {ImportacaoSQL::InsereDistribuicaoCusto(), ImportacaoSQL::OrdensCompra(2), ImportacaoSQL::InsereOrdemCompra(), ImportacaoSQL::TituloPagar(), ImportacaoSQL::CustoTitulo(true),
                               ImportacaoSQL::CustoTitulo(false)})
        EXPECT_EQ(demo.Conexao->Check(sql), QStringList()) << sql.toStdString();
}

// The unit costs of the new invoice's items, walked through the purchase-invoice windows: invoice
// 7101 with item 99811 (1000 for 10 KG, no tax credited by its situations) as the item tests
// keep it.
class ImportacaoCustoMedio : public ImportacaoGravacaoTitulos {
protected:
    void SetUp() override
    {
        ImportacaoGravacaoTitulos::SetUp();
        ImportandoMultiCte = false;
        NotaComItemParafuso();
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_ENTRADA SET VALOR_UNITARIO = 1 WHERE SEQUENCIAL_ITEM_ENTRADA = 99811"));
    }
    void TearDown() override
    {
        ImportandoMultiCte = false;
        ImportacaoGravacaoTitulos::TearDown();
    }
    QString Custo() { return Um(QStringLiteral("SELECT VALOR_UNITARIO FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = 99811")); }
};

// Only when an item credited a tax; then every item is costed again on its invoice, the
// browser's list brought to the new invoice the list opened before the save does not hold.
TEST_F(ImportacaoCustoMedio, SoComCustoMedioEPelaNotaNova)
{
    i->geraCustoMedio = false;
    i->atualizaDadosCustoMedioUnitario(kNota);
    EXPECT_EQ(Custo(), QStringLiteral("1")) << "nothing walked without a credited tax";
    // The browser never showed: its list is closed, nothing bound.
    ASSERT_FALSE(f->Q_Nota_Entrada.Active());
    F_Nota_Entrada_Detalhe_Novo->solicita_boletim_ocorrencia = 1;
    i->geraCustoMedio = true;
    i->atualizaDadosCustoMedioUnitario(kNota);
    EXPECT_EQ(Custo(), QStringLiteral("100"));
    EXPECT_EQ(NumeroCampo(f->Q_Nota_Entrada, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")), kNota) << "the item read its own invoice's header";
    EXPECT_EQ(F_Nota_Entrada_Detalhe_Novo->solicita_boletim_ocorrencia, 0);
    EXPECT_EQ(F_Nota_Entrada_Detalhe_Novo->MainTable, &f->Q_Nota_Entrada);
    // An invoice the list cannot show is not costed on another invoice's header, and the save
    // goes on: closing the invoice costs it.
    EXPECT_NO_THROW(i->atualizaDadosCustoMedioUnitario(424242));
    EXPECT_EQ(Custo(), QStringLiteral("100"));
}

// The first form costs the items by the item window's cost routine; without the windows the save
// goes on uncosted (closing the invoice costs it).
TEST_F(ImportacaoCustoMedio, PrimeiroFormularioESemJanelas)
{
    auto dados = std::make_unique<TF_Dados_XML_Novo>(nullptr);
    TF_Nota_Entrada_DE_PARA_Produtos v1(f.get(), dados.get());
    v1.geraCustoMedio = true;
    v1.atualizaDadosCustoMedioUnitario(kNota);
    EXPECT_EQ(Custo(), QStringLiteral("100"));
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_ENTRADA SET VALOR_UNITARIO = 1 WHERE SEQUENCIAL_ITEM_ENTRADA = 99811"));
    TF_Nota_Entrada_Novo* browser = F_Nota_Entrada_Novo;
    F_Nota_Entrada_Novo = nullptr;
    EXPECT_NO_THROW(i->atualizaDadosCustoMedioUnitario(kNota));
    F_Nota_Entrada_Novo = browser;
    EXPECT_EQ(Custo(), QStringLiteral("1"));
}

// Opened as the purchase-invoice screen, the browser first shows the session's company alone
// (the second form's walk); the third form's walk leaves the companies as they are.
TEST_F(ImportacaoCustoMedio, TelaDeNotasVoltaAEmpresaDaSessao)
{
    f->telaChamadaNotaEntrada = true;
    f->Q_Empresa.Open();
    const int todas = f->Q_Empresa.RecordCount();
    ASSERT_GT(todas, 2) << "the companies and <Todas>";
    auto* v3 = new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(f.get());
    v3->geraCustoMedio = true;
    v3->atualizaDadosCustoMedioUnitario(kNota);
    EXPECT_EQ(f->Q_Empresa.RecordCount(), todas);
    EXPECT_EQ(Custo(), QStringLiteral("100"));
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_ENTRADA SET VALOR_UNITARIO = 1 WHERE SEQUENCIAL_ITEM_ENTRADA = 99811"));
    i->geraCustoMedio = true;
    i->atualizaDadosCustoMedioUnitario(kNota);
    EXPECT_EQ(f->Q_Empresa.RecordCount(), 1);
    EXPECT_EQ(NumeroCampo(f->Q_Empresa, QStringLiteral("CODIGO_EMPRESA")), EmpresaAtual().ToDouble());
    EXPECT_FALSE(f->Q_Empresa.FieldByName(QStringLiteral("CNPJ")).IsNull());
    EXPECT_EQ(Custo(), QStringLiteral("100"));
    EXPECT_EQ(demo.Conexao->Check(f->Q_Empresa.SQL.Text()), QStringList());
}
