// The second import form's purchase orders, cost distribution and CT-e titles on the embedded
// demo database: the order look-up of the supplier's family, the memo rebuilt once per order
// through the key hand-over table, the direct-order mark, the distribution's commands and
// checks, and the titles from the CT-e's billing group or the carrier's instalment rule.
#include "tests/purchases/invoices/NotaEntradaDemo.h"
#include "purchases/import/ImportacaoSQL.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_Ordens_p.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_CTe_p.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "tests/support/SalvaTela.h"

namespace {
QStringList Memo(TMemo* m)
{
    QStringList l;
    for (int i = 0; i < m->Lines().Count(); ++i) l << m->Lines()[i];
    return l;
}

// A CT-e 2.00 of the demo carrier with the given billing group.
QString CTe(const QString& cobr, const QString& total = QStringLiteral("100.00"))
{
    return QStringLiteral("<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"2.00\"><CTe><infCte versao=\"2.00\" "
                          "Id=\"CTe35261266999222000102570010000047111000047112\"><ide><nCT>4711</nCT><dhEmi>2026-12-10T10:00:00</dhEmi></ide>"
                          "<vPrest><vTPrest>")
           + total + QStringLiteral("</vTPrest></vPrest><infCTeNorm>") + cobr + QStringLiteral("</infCTeNorm></infCte></CTe></cteProc>");
}
} // namespace

class ImportacaoV2Ordens : public NotaEntradaDemo {
protected:
    TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo* i = nullptr;

    void SetUp() override
    {
        NotaEntradaDemo::SetUp();
        for (const char* s : {
                 // PAMPA (504) has a branch (505) and a head office (506) with another branch (507);
                 // 508 is no relation.
                 "UPDATE NORVA_MAT.FORNECEDOR SET CGC_MATRIZ = '33444555000262' WHERE CODIGO_FORNECEDOR = 504",
                 "INSERT INTO NORVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, CGC_MATRIZ, SITUACAO) "
                 "VALUES (505, 'PAMPA FILIAL SUL', '33444555000343', '33444555000181', 'A')",
                 "INSERT INTO NORVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, SITUACAO) "
                 "VALUES (506, 'PAMPA MATRIZ', '33444555000262', 'A')",
                 "INSERT INTO NORVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, CGC_MATRIZ, SITUACAO) "
                 "VALUES (507, 'PAMPA FILIAL NORTE', '33444555000424', '33444555000262', 'A')",
                 "INSERT INTO NORVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, SITUACAO) "
                 "VALUES (508, 'OUTRA EMBALAGEM', '99888777000166', 'A')",
                 "INSERT INTO NORVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, UF, ID_ENTIDADE, TIPO_PESSOA, SITUACAO) "
                 "VALUES (201, 'TRANSPORTES RODOFRIO LTDA', '66999222000102', 'SP', 201, 'J', 'A')",
                 "INSERT INTO NORVA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, NOME, SITUACAO) VALUES (9301, 'FITA ADESIVA', 'FITA ADESIVA', 'D')",
                 "INSERT INTO NORVA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, NOME, SITUACAO) VALUES (9302, 'LUVA NITRILICA', 'LUVA NITRILICA', 'D')",
                 // The tape is of a material group; the glove of none.
                 "UPDATE NORVA_MAT.MATERIAL SET CODIGO_FAMILIA = 8, CODIGO_GRUPO = 1 WHERE CODIGO_MATERIAL = 9301",
                 "INSERT INTO NORVA_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, NOME) VALUES (8, 1, 'EMBALAGENS')",
                 // Accounts: 3101 of the company, 3102 of company 2 whose branch list holds the company, 3103 of company 3.
                 "INSERT INTO NORVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO) VALUES (1, 1, 3101, 'MATERIAL DE CONSUMO')",
                 "INSERT INTO NORVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO) VALUES (2, 2, 3102, 'MANUTENCAO')",
                 "INSERT INTO NORVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO) VALUES (3, 3, 3103, 'OUTRA EMPRESA')",
                 "INSERT INTO NORVA_FIS.FILIAL (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) VALUES (2, 1)",
                 "INSERT INTO NORVA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (410, 'DESOSSA', 1)",
             })
            demo.Executa(QString::fromUtf8(s));
        i = new TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(f.get());
        i->CodigoEmpresa = 1;
        i->nNF = QStringLiteral("4521");
        i->CNPJEmitente = QStringLiteral("33444555000181");
        i->edt_Data->Date(demo.Hoje());
    }
    void TearDown() override
    {
        TipoDocumento.clear();
        NotaEntradaDemo::TearDown();
    }
    // An order of the company: year 2026, its number, its document number, supplier, item
    // quantity and received quantity; sent, approved, open unless told.
    void Ordem(int numero, const char* documento, int fornecedor, double quantidade = 10, double recebida = 0, int direta = 0,
               const char* extra = "")
    {
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, NUMERO_ORDEM, CODIGO_EMPRESA, "
                                    "CODIGO_FORNECEDOR, DATA_EMISSAO, VALOR_TOTAL, CODIGO_INDICE, ENVIADA, APROVADO, PREVISAO_ENTREGA, DIRETA) "
                                    "VALUES (2026, %1, '%2', 1, %3, SYSDATE - 10, 250, 1, 1, 'S', SYSDATE - 3, %4)")
                         .arg(numero)
                         .arg(QLatin1String(documento))
                         .arg(fornecedor)
                         .arg(direta));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, "
                                    "QUANTIDADE, QUANTIDADE_RECEBIDA, VALOR_UNITARIO, VALOR_TOTAL, APROVADO) VALUES (%1, 2026, %1, 9301, %2, %3, 25, 250, 1)")
                         .arg(numero)
                         .arg(quantidade)
                         .arg(recebida));
        if (*extra) demo.Executa(QString::fromUtf8(extra));
    }
    void Linhas(std::initializer_list<const char*> l)
    {
        i->Memo_OrdemCompra->Lines().Clear();
        for (const char* s : l) i->Memo_OrdemCompra->Lines().Add(QString::fromUtf8(s));
    }
    void Referencia(const char* ordem)
    {
        i->RxMemoryOrdemCompra.Append();
        i->RxMemoryOrdemCompra.FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).AsString(QString::fromUtf8(ordem));
        i->RxMemoryOrdemCompra.Post();
    }
    void Item(const char* material, int direta, int id = 1)
    {
        i->RxMemoryData.Append();
        i->RxMemoryData.FieldByName(QStringLiteral("ProdutoPara")).AsString(QString::fromUtf8(material));
        // After the material, whose completion sets the application and warehouse and posts the row.
        if (i->RxMemoryData.State() == dsBrowse) i->RxMemoryData.Edit();
        i->RxMemoryData.FieldByName(QStringLiteral("AplicacaoDireta")).AsInteger(direta);
        i->RxMemoryData.FieldByName(QStringLiteral("id_item")).AsInteger(id);
        i->RxMemoryData.FieldByName(QStringLiteral("CodigoAlmoxarifado")).AsFloat(3);
        i->RxMemoryData.Post();
    }
    int Clausula() { return demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA.CLAUSULA_IN WHERE CHAVE IN (98, 99)")).value(0).toInt(); }
};

// An order's document number from its key year/number; a key that is not one gives nothing.
TEST_F(ImportacaoV2Ordens, NumeroDaOrdemPelaChave)
{
    Ordem(15, "OC-15", 504);
    Ordem(0, "OC-ZERO", 504, 10, 0, 0, "UPDATE NORVA_MAT.ORDEM_COMPRA SET ANO_ORDEM_COMPRA = 2025 WHERE NUMERO_ORDEM_COMPRA = 0");
    const std::pair<const char*, const char*> casos[] = {
        {"2026/15", "OC-15"}, {"2026/16", ""}, {"2026/ABC", ""}, {"2026/", ""}, {"ABCD/15", ""}, {"", ""}, {"2025/0", "OC-ZERO"},
    };
    for (const auto& [chave, esperado] : casos)
        EXPECT_EQ(i->BuscaNumeroOrdem(QString::fromLatin1(chave)), QString::fromLatin1(esperado)) << chave;
}

TEST_F(ImportacaoV2Ordens, OrdemDiretaPelaPrimeiraListada)
{
    Ordem(15, "OC-15", 504, 10, 0, 1);
    Ordem(16, "OC-16", 504, 10, 0, 0);
    struct Caso {
        std::initializer_list<const char*> memo;
        int esperado;
    };
    const Caso casos[] = {{{}, 0}, {{"2026/15"}, 1}, {{"2026/16"}, 0}, {{"2026/99"}, 0}, {{"  ", "2026/15"}, 1}};
    for (const Caso& c : casos) {
        Linhas(c.memo);
        i->ordemCompraDireta = 7;
        i->verificaOrdemCompraDireta();
        EXPECT_EQ(i->ordemCompraDireta, c.esperado) << Memo(i->Memo_OrdemCompra).join(QLatin1Char(',')).toStdString();
    }
}

// The distribution's commands and checks.
TEST_F(ImportacaoV2Ordens, DistribuicaoComandosEVerificacoes)
{
    Item("9301", 1, 7);
    Item("9302", 1, 8);
    // Scrolling to an item of direct application shows its distribution.
    i->RxMemoryData.First();
    EXPECT_TRUE(i->GBDistribuicao->Visible());
    auto& d = i->RxMDistribuicaoCusto;
    i->BIncluirDistribuicao->Click();
    EXPECT_EQ(LinhasDe(d, {"Valor", "id_item", "ProdutoPara", "CodigoAlmoxarifado"}), QStringList({"0|7|9301|3"}));
    EXPECT_EQ(d.FieldByName(QStringLiteral("Valor")).DisplayFormat(), QStringLiteral(",0.00"));
    // A known account of the company, and one of a company whose branch list holds it.
    for (const auto& [conta, descricao] : {std::pair{3101, "MATERIAL DE CONSUMO"}, std::pair{3102, "MANUTENCAO"}}) {
        d.Edit();
        d.FieldByName(QStringLiteral("CodigoContaContabil")).AsFloat(conta);
        EXPECT_EQ(d.FieldByName(QStringLiteral("ContaContabil")).AsString(), QString::fromUtf8(descricao));
        d.Cancel();
    }
    // Unknown, or of another company: refused, the code not kept.
    for (int conta : {3103, 9999}) {
        dialogs.Expect(QStringLiteral("4521 - Conta Contábil não existe!"), IDOK);
        d.Edit();
        EXPECT_THROW(d.FieldByName(QStringLiteral("CodigoContaContabil")).AsFloat(conta), EAbort) << conta;
        EXPECT_TRUE(d.FieldByName(QStringLiteral("CodigoContaContabil")).IsNull()) << conta;
        d.Cancel();
    }
    EXPECT_EQ(dialogs.Calls().back().caption, QStringLiteral("Distribuição de Custo"));
    // Cost object.
    d.Edit();
    d.FieldByName(QStringLiteral("CodigoObjetoCusto")).AsString(QStringLiteral("410"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("ObjetoCusto")).AsString(), QStringLiteral("DESOSSA"));
    dialogs.Expect(QStringLiteral("4521 - Objeto de Custo não existe!"), IDOK);
    EXPECT_THROW(d.FieldByName(QStringLiteral("CodigoObjetoCusto")).AsString(QStringLiteral("411")), EAbort);
    EXPECT_EQ(d.FieldByName(QStringLiteral("CodigoObjetoCusto")).AsString(), QStringLiteral("410"));
    // An account with no value is not posted; without account a 0 may stay.
    d.FieldByName(QStringLiteral("CodigoContaContabil")).AsFloat(3101);
    dialogs.Expect(QStringLiteral("É necessário informar o Valor! "), mrOk);
    EXPECT_THROW(d.Post(), EAbort);
    EXPECT_EQ(d.State(), dsEdit);
    d.FieldByName(QStringLiteral("Valor")).AsFloat(12.5);
    d.Post();
    // Driven by code the refusals are raised with their text, no box.
    ImportacaoAutomatica = true;
    d.Edit();
    try {
        d.FieldByName(QStringLiteral("CodigoContaContabil")).AsFloat(9999);
        ADD_FAILURE() << "refused";
    } catch (const Exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("4521 - Conta Contábil não existe!"));
    }
    d.FieldByName(QStringLiteral("Valor")).AsFloat(0);
    EXPECT_THROW(d.Post(), Exception);
    d.Cancel();
    ImportacaoAutomatica = false;
    // The second item (material 9302) sees only its rows: 09302 and 9302 are one material.
    d.Filtered(false);
    d.Append();
    d.FieldByName(QStringLiteral("ProdutoPara")).AsString(QStringLiteral("09302"));
    d.FieldByName(QStringLiteral("Valor")).AsFloat(1);
    d.Post();
    i->RxMemoryData.Last();
    EXPECT_EQ(LinhasDe(d, {"ProdutoPara"}), QStringList({"09302"}));
    i->RxMemoryData.First();
    EXPECT_EQ(LinhasDe(d, {"ProdutoPara", "Valor"}), QStringList({"9301|12.5"}));
    i->BExcluirDistribuicao->Click();
    EXPECT_TRUE(d.IsEmpty());
    i->BExcluirDistribuicao->Click();  // nothing to delete: nothing happens
    // An item that is not of direct application hides the group.
    i->RxMemoryData.Edit();
    i->RxMemoryData.FieldByName(QStringLiteral("AplicacaoDireta")).AsInteger(0);
    i->RxMemoryData.Post();
    i->RxMemoryData.Last();
    i->RxMemoryData.First();
    EXPECT_FALSE(i->GBDistribuicao->Visible());
}

class ImportacaoV2Titulos : public ImportacaoV2Ordens {
protected:
    void AbreCTe(const QString& xml, const char* categoria = "73")
    {
        TipoDocumento = QStringLiteral("CTe");
        i->XMLDocument1.SetActive(false);
        i->XMLDocument1.SetXML(AssinadoPeloEmitente(xml));
        i->codFornec = 201;
        i->NumeroNota = QStringLiteral("4711");
        i->DataEmissao = QStringLiteral("10/12/2026");
        i->ValorTotal = QStringLiteral("100.00");
        i->L_Remetente->Caption(QStringLiteral("RODOFRIO (REMETENTE)"));
        i->edt_CategoriaEntrada->Text(QString::fromLatin1(categoria));
        i->geraTitulosAutomaticos();
    }
    void Regra(std::initializer_list<std::pair<double, int>> parcelas)
    {
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.TRANSPORTADORA SET ID_TRANSP_PARAMETROS_REGRAS = 9 WHERE ID_ENTIDADE = 201"));
        demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET UTILIZA_FECHAMENTO_FIN_FRETE = 1"));
        demo.Executa(QStringLiteral("DELETE FROM NORVA_VEN.TRANSP_PARAMETROS_PARCELAS"));
        int n = 1;
        for (const auto& [percentual, dias] : parcelas)
            demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.TRANSP_PARAMETROS_PARCELAS (ID_TRANSP_PARAMETROS_REGRAS, NUMERO, PERCENTUAL, "
                                        "DIAS_VENCIMENTO) VALUES (9, %1, %2, %3)")
                             .arg(n++)
                             .arg(percentual, 0, 'f', 4)
                             .arg(dias));
    }
    QStringList Titulos()
    {
        return LinhasDe(i->RxMTitulos, {"Valor", "NumeroDuplicata", "DataVencimento", "Fornecedor", "RazaoSocial", "Sequencial", "Aprovado"});
    }
};

// The carrier's rule: each share to the cent, the last takes the rest, the first of several
// approved; nobody changes the titles then. A last share of 0 or less is no title.
TEST_F(ImportacaoV2Titulos, PelaRegraDaTransportadora)
{
    struct Caso {
        const char* nome;
        std::initializer_list<std::pair<double, int>> regra;
        QStringList esperado;
    };
    const Caso casos[] = {
        {"33.33 x 3",
         {{33.33, 0}, {33.33, 30}, {33.34, 60}},
         {"33.33|4711|10/12/2026|201|TRANSPORTES RODOFRIO LTDA|0|1", "33.33|4711|09/01/2027|201|TRANSPORTES RODOFRIO LTDA|1|0",
          "33.34|4711|08/02/2027|201|TRANSPORTES RODOFRIO LTDA|2|0"}},
        {"more than 100 %",
         {{60, 10}, {50, 20}, {10, 30}},
         {"60|4711|20/12/2026|201|TRANSPORTES RODOFRIO LTDA|0|1", "50|4711|30/12/2026|201|TRANSPORTES RODOFRIO LTDA|1|0"}},
        {"one instalment", {{100, 15}}, {"100|4711|25/12/2026|201|TRANSPORTES RODOFRIO LTDA|0|0"}},
    };
    for (const Caso& c : casos) {
        Regra(c.regra);
        AbreCTe(CTe(QStringLiteral("<cobr><fat><nFat>1</nFat><vOrig>999.00</vOrig></fat></cobr>")));
        EXPECT_EQ(Titulos(), c.esperado) << c.nome;
        EXPECT_FALSE(i->sbInserirTitulo->Enabled()) << c.nome;
        EXPECT_FALSE(i->sbExcluirTitulo->Enabled()) << c.nome;
        EXPECT_FALSE(i->cxGrid2DBTableView1->OptionsData.Editing) << c.nome;
    }
    // A category that does not bill the freight by the rule takes the CT-e's invoice.
    AbreCTe(CTe(QStringLiteral("<cobr><fat><nFat>1</nFat><vOrig>999.00</vOrig></fat></cobr>")), "71");
    EXPECT_EQ(Titulos(), QStringList({"999|4711|10/12/2026|201|TRANSPORTES RODOFRIO LTDA|0|0"}));
    EXPECT_TRUE(i->sbInserirTitulo->Enabled());
    EXPECT_TRUE(i->cxGrid2DBTableView1->OptionsData.Inserting);
}

// From the billing group: the invoice, or each instalment after it; none without invoice.
TEST_F(ImportacaoV2Titulos, PelaCobrancaDoCTe)
{
    AbreCTe(CTe(QStringLiteral("<cobr><fat><nFat>1</nFat><vOrig>450.10</vOrig></fat></cobr>")));
    EXPECT_EQ(Titulos(), QStringList({"450.1|4711|10/12/2026|201|TRANSPORTES RODOFRIO LTDA|0|0"}));
    AbreCTe(CTe(QStringLiteral("<cobr><fat><nFat>1</nFat></fat></cobr>")));
    EXPECT_EQ(Titulos(), QStringList({"|4711|10/12/2026|201|TRANSPORTES RODOFRIO LTDA|0|0"})) << "no vOrig: no value";
    AbreCTe(CTe(QStringLiteral("<cobr><fat><nFat>1</nFat><vOrig>300.00</vOrig></fat>"
                               "<dup><nDup>1/2</nDup><dVenc>2027-01-10</dVenc><vDup>100.00</vDup></dup>"
                               "<dup><nDup>2/2</nDup><dVenc>2027-02-10</dVenc><vDup>200.00</vDup></dup></cobr>")));
    EXPECT_EQ(Titulos(), QStringList({"100|1/2|10/01/2027|201|TRANSPORTES RODOFRIO LTDA|0|0",
                                      "200|2/2|10/02/2027|201|TRANSPORTES RODOFRIO LTDA|1|0"}));
    // A supplier that is no carrier: the carrier's name, which it has not, names the title.
    i->codFornec = 504;
    i->geraTitulosAutomaticos();
    EXPECT_EQ(Titulos(), QStringList({"100|1/2|10/01/2027|504||0|0", "200|2/2|10/02/2027|504||1|0"}));
    AbreCTe(CTe(QString()));
    EXPECT_TRUE(i->RxMTitulos.IsEmpty());
    // An NF-e keeps what its loader read.
    TipoDocumento = QStringLiteral("NFe");
    i->RxMTitulos.Append();
    i->RxMTitulos.FieldByName(QStringLiteral("Valor")).AsFloat(600);
    i->RxMTitulos.Post();
    i->geraTitulosAutomaticos();
    i->sbInserirTitulo->Click();
    i->sbExcluirTitulo->Click();
    EXPECT_EQ(LinhasDe(i->RxMTitulos, {"Valor"}), QStringList({"600"}));
}

// The titles the user keys on a CT-e, and the supplier check.
TEST_F(ImportacaoV2Titulos, InclusaoExclusaoEFornecedor)
{
    AbreCTe(CTe(QStringLiteral("<cobr><fat><nFat>1</nFat><vOrig>100.00</vOrig></fat></cobr>")));
    i->sbInserirTitulo->Click();
    EXPECT_EQ(LinhasDe(i->RxMTitulos, {"Valor", "NumeroDuplicata", "DataVencimento", "Fornecedor", "RazaoSocial"}).value(1),
              QStringLiteral("0|0|10/12/2026|201|RODOFRIO (REMETENTE)"));
    auto& t = i->RxMTitulos;
    t.Last();
    t.Edit();
    t.FieldByName(QStringLiteral("Fornecedor")).AsFloat(504);
    EXPECT_EQ(t.FieldByName(QStringLiteral("RazaoSocial")).AsString(), QStringLiteral("INDUSTRIA DE EMBALAGENS PAMPA LTDA"));
    dialogs.Expect(QStringLiteral("4521 - Fornecedor não existe!"), IDOK);
    EXPECT_THROW(t.FieldByName(QStringLiteral("Fornecedor")).AsFloat(999), EAbort);
    EXPECT_EQ(dialogs.Calls().back().caption, QStringLiteral("Títulos"));
    EXPECT_EQ(t.FieldByName(QStringLiteral("Fornecedor")).AsFloat(), 504) << "the previous supplier stays";
    t.Post();
    i->sbExcluirTitulo->Click();
    EXPECT_EQ(t.RecordCount(), 1);
    // A rebuilding whose supplier is none is refused whole.
    i->codFornec = 999;
    dialogs.Expect(QStringLiteral("4521 - Fornecedor não existe!"), IDOK);
    EXPECT_THROW(i->geraTitulosAutomaticos(), EAbort);
    EXPECT_TRUE(t.IsEmpty()) << "no half-made title";
}

// The look-up lists the open orders of the supplier's family only and puts the chosen
// document number on a new line; choosing it twice lists it twice.
TEST_F(ImportacaoV2Ordens, PesquisaDeOrdensDaFamiliaDoFornecedor)
{
    Ordem(11, "OC-11", 504);
    Ordem(12, "OC-12", 505);                // a branch of the same head office
    Ordem(13, "OC-13", 506);                // the head office, in dollars at 5.00 on the entry date
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, MASCARA) VALUES (2, 'DOLAR', '0.00')"));
    demo.Executa(QStringLiteral("INSERT INTO NF_INDICE_VALOR (CODIGO_INDICE, DATA, VALOR) VALUES (2, SYSDATE - 20, 5)"));
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.ORDEM_COMPRA SET CODIGO_INDICE = 2 WHERE NUMERO_ORDEM_COMPRA = 13"));
    Ordem(14, "OC-14", 507);                // another branch of the head office
    Ordem(15, "OC-15", 508);                // no relation
    Ordem(16, "OC-16", 504, 10, 10);        // fully received
    Ordem(17, "OC-17", 504, 10, 0, 0, "UPDATE NORVA_MAT.ORDEM_COMPRA SET DATA_BAIXA = SYSDATE WHERE NUMERO_ORDEM_COMPRA = 17");
    Ordem(18, "OC-18", 504, 10, 0, 0, "UPDATE NORVA_MAT.ORDEM_COMPRA SET ENVIADA = 0 WHERE NUMERO_ORDEM_COMPRA = 18");
    Ordem(19, "OC-19", 504, 10, 0, 0, "UPDATE NORVA_MAT.ITEM_COMPRA SET APROVADO = 0 WHERE ID_ITEM_COMPRA = 19");
    Ordem(20, "OC-20", 504, 10, 0, 0, "UPDATE NORVA_MAT.ORDEM_COMPRA SET CODIGO_EMPRESA = 2 WHERE NUMERO_ORDEM_COMPRA = 20");
    // Its only item's material has no material group.
    Ordem(21, "OC-21", 504, 10, 0, 0, "UPDATE NORVA_MAT.ITEM_COMPRA SET CODIGO_MATERIAL = 9302 WHERE ID_ITEM_COMPRA = 21");
    QStringList listadas;
    QString pendente, atraso, linha, valor, valorIndice, indice;
    auto escolhe = [&](const char* documento) {
        modal.On(QStringLiteral("TF_PesquisaGlobal"), [&, documento](TForm& p) {
            auto& pesquisa = static_cast<TF_PesquisaGlobal&>(p);
            EXPECT_EQ(pesquisa.Width(), 750);
            EXPECT_FALSE(pesquisa.WordSearch);
            EXPECT_EQ(pesquisa.ResultField, 2);
            if (!pesquisa.Query->Active()) pesquisa.Query->Open();
            listadas.clear();
            for (pesquisa.Query->First(); !pesquisa.Query->Eof(); pesquisa.Query->Next())
                listadas << pesquisa.Query->FieldByName(QStringLiteral("Documento")).AsString();
            listadas.sort();
            EXPECT_TRUE(pesquisa.Query->Locate(QStringLiteral("Documento"), Variant(QString::fromLatin1(documento)), {}));
            linha = pesquisa.Query->FieldByName(QStringLiteral("Ordem Compra")).AsString();
            pendente = pesquisa.Query->FieldByName(QStringLiteral("Vr.Pendente")).AsString().trimmed();
            atraso = pesquisa.Query->FieldByName(QStringLiteral("Atraso")).AsString();
            valor = pesquisa.Query->FieldByName(QStringLiteral("Valor")).AsString().trimmed();
            valorIndice = pesquisa.Query->FieldByName(QStringLiteral("Valor Índice")).AsString().trimmed();
            indice = pesquisa.Query->FieldByName(QStringLiteral("Índice")).AsString();
            return mrOk;
        });
        i->B_OrdemCompra->Click();
    };
    escolhe("OC-12");
    EXPECT_EQ(listadas, QStringList({"OC-11", "OC-12", "OC-13", "OC-14"}));
    EXPECT_EQ(linha, QStringLiteral("2026/12"));
    EXPECT_EQ(pendente, QStringLiteral("250,00"));
    EXPECT_EQ(atraso, QStringLiteral("3"));
    escolhe("OC-12");
    EXPECT_EQ(Memo(i->Memo_OrdemCompra), QStringList({"OC-12", "OC-12"}));
    // Cancelled: nothing added.
    modal.On(QStringLiteral("TF_PesquisaGlobal"), [](TForm&) { return mrCancel; });
    i->B_OrdemCompra->Click();
    EXPECT_EQ(Memo(i->Memo_OrdemCompra).size(), 2);
    // An order in another currency is valued at its index on the entry date.
    escolhe("OC-13");
    EXPECT_EQ(valor, QStringLiteral("1.250,00"));
    EXPECT_EQ(pendente, QStringLiteral("1.250,00"));
    EXPECT_EQ(valorIndice, QStringLiteral("250,00"));
    EXPECT_EQ(indice, QStringLiteral("DOLAR"));
    // Clearing empties the memo; the gathered references stay.
    Referencia("2026/11");
    i->B_LimpaOC->Click();
    EXPECT_TRUE(Memo(i->Memo_OrdemCompra).isEmpty());
    EXPECT_EQ(i->RxMemoryOrdemCompra.RecordCount(), 1);
    EXPECT_EQ(i->B_LimpaOC->Hint(), QStringLiteral("Limpar"));
}

// The rebuilt memo: the lines typed and the orders the items name, each once, blank lines out.
TEST_F(ImportacaoV2Ordens, MemoRefeitoSemRepeticoes)
{
    Ordem(15, "2026/15", 504);
    Ordem(16, "2026/16", 504);
    demo.Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, CARACTER) VALUES (98, 'restos de outra importação')"));
    Linhas({"2026/15", "   ", "2026/15"});
    // Without gathered references nothing is rebuilt.
    i->AtualizaOrdensCompra();
    EXPECT_EQ(Memo(i->Memo_OrdemCompra), QStringList({"2026/15", "   ", "2026/15"}));
    Referencia("2026/15");     // also in the memo
    Referencia("2026/16");
    Referencia("2026/99");     // no such order
    Referencia("2026/X");      // not an order key
    i->AtualizaOrdensCompra();
    QStringList memo = Memo(i->Memo_OrdemCompra);
    memo.sort();
    EXPECT_EQ(memo, QStringList({"2026/15", "2026/16"}));
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA.CLAUSULA_IN WHERE CARACTER = 'restos de outra importação'")).value(0),
              QStringLiteral("0"))
        << "the keys are emptied first";
    EXPECT_EQ(Clausula(), 4) << "two lines of the memo under 98, two found orders under 99";
}

// Every statement of the orders, distribution and titles prepares on the stand-in.
TEST_F(ImportacaoV2Ordens, AsInstrucoesPreparam)
{
    namespace S = ImportacaoV2OrdensSQL;
    for (const QString& sql : {S::PesquisaOrdemCompra().join(QLatin1Char('\n')), ImportacaoSQL::OrdemCompraDireta(1), ImportacaoSQL::OrdemCompraDireta(3),
                               S::BuscaNumeroOrdem().join(QLatin1Char('\n')), S::OrdensDaClausula().join(QLatin1Char('\n')), S::ContaContabil(),
                               S::ObjetoCusto(), ImportacaoSQL::Fornecedor(), ImportacaoCTeSQL::VerificaTransportadora()})
        EXPECT_EQ(demo.Conexao->Check(sql), QStringList()) << sql.toStdString();
}

// The form with a CT-e's titles by the carrier's rule and an item's distribution on screen.
TEST_F(ImportacaoV2Titulos, TelaComTitulosEDistribuicao)
{
    Regra({{50, 0}, {50, 30}});
    AbreCTe(CTe(QStringLiteral("<cobr><fat><nFat>1</nFat><vOrig>100.00</vOrig></fat></cobr>")));
    Item("9301", 1, 1);
    i->RxMemoryData.First();
    i->BIncluirDistribuicao->Click();
    auto& d = i->RxMDistribuicaoCusto;
    d.Edit();
    d.FieldByName(QStringLiteral("CodigoContaContabil")).AsFloat(3101);
    d.FieldByName(QStringLiteral("CodigoObjetoCusto")).AsString(QStringLiteral("410"));
    d.FieldByName(QStringLiteral("Valor")).AsFloat(100);
    d.Post();
    EXPECT_TRUE(i->GBDistribuicao->Visible());
    EXPECT_EQ(Titulos().size(), 2);
    // Showing the form would load the document again: the picture is taken of it unshown.
    i->Widget()->resize(1280, 860);
    EXPECT_TRUE(SalvaTela(i->Widget()->grab().toImage(), QStringLiteral("importacao_xml_v2_titulos_distribuicao.png")));
}

// The account cell's button writes the chosen account through its check; the title's supplier
// cell the chosen supplier.
TEST_F(ImportacaoV2Titulos, BotoesDasCelulas)
{
    for (const char* s : {
             "INSERT INTO NORVA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO) VALUES (31, 'DESPESAS', 'D')",
             "INSERT INTO NORVA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, CODIGO_GRUPO_EMPENHO) VALUES (3101, 'MATERIAL DE CONSUMO', 1, 31)",
             "UPDATE NORVA_MAT.MATERIAL SET CODIGO_FAMILIA = 7, CODIGO_GRUPO = 3 WHERE CODIGO_MATERIAL = 9301",
             "INSERT INTO NORVA_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, PERMITE_TODAS_CONTAS_CONSUMO) VALUES (7, 3, 1)",
         })
        demo.Executa(QString::fromUtf8(s));
    Item("9301", 1, 1);
    i->RxMemoryData.First();
    i->BIncluirDistribuicao->Click();
    modal.On(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm& p) {
        auto& pesquisa = static_cast<TF_PesquisaFiltro&>(p);
        if (!pesquisa.Query->Active()) pesquisa.Query->Open();
        EXPECT_TRUE(pesquisa.Query->Locate(QStringLiteral("Conta Contábil"), Variant(3101.0), {}));
        return mrOk;
    });
    i->cxGridDBDistribuicaoFinanceira->ClickEditButton(
        0, i->cxGridDBDistribuicaoFinanceira->GetColumnByFieldName(QStringLiteral("CodigoContaContabil")));
    auto& d = i->RxMDistribuicaoCusto;
    EXPECT_EQ(d.State(), dsEdit);
    EXPECT_EQ(d.FieldByName(QStringLiteral("CodigoContaContabil")).AsFloat(), 3101);
    EXPECT_EQ(d.FieldByName(QStringLiteral("ContaContabil")).AsString(), QStringLiteral("MATERIAL DE CONSUMO"));
    d.FieldByName(QStringLiteral("Valor")).AsFloat(10);
    d.Post();

    AbreCTe(CTe(QStringLiteral("<cobr><fat><nFat>1</nFat><vOrig>100.00</vOrig></fat></cobr>")));
    modal.On(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm& p) {
        auto& pesquisa = static_cast<TF_PesquisaFiltro&>(p);
        if (!pesquisa.Query->Active()) pesquisa.Query->Open();
        EXPECT_TRUE(pesquisa.Query->Locate(QStringLiteral("Código"), Variant(504.0), {}));
        return mrOk;
    });
    i->RxMTitulos.First();
    i->cxGrid2DBTableView1->ClickEditButton(0, i->cxGrid2DBTableView1->GetColumnByFieldName(QStringLiteral("Fornecedor")));
    EXPECT_EQ(LinhasDe(i->RxMTitulos, {"Fornecedor", "RazaoSocial"}), QStringList({"504|INDUSTRIA DE EMBALAGENS PAMPA LTDA"}));
}

// An item's distribution from the listed order: each share of the goods less the discount,
// every term to the cent; the second form leaves the item's IPI out. A material that has rows
// already is not filled again.
TEST_F(ImportacaoV2Ordens, DistribuicaoPelaOrdemListada)
{
    Ordem(15, "OC-15", 504);
    for (const char* s : {
             "UPDATE NORVA_MAT.ITEM_COMPRA SET VALOR_TOTAL = 60 WHERE ID_ITEM_COMPRA = 15",
             "INSERT INTO NORVA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, QUANTIDADE, "
             "QUANTIDADE_RECEBIDA, VALOR_UNITARIO, VALOR_TOTAL, APROVADO) VALUES (16, 2026, 15, 9301, 4, 0, 10, 40, 1)",
             "INSERT INTO NORVA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO) VALUES (3101, 'MATERIAL DE CONSUMO', 1)",
             "INSERT INTO NORVA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO) VALUES (3102, 'MANUTENCAO', 1)",
             "INSERT INTO NORVA_MAT.SOLICITACAO_COMPRA (ID_ITEM_COMPRA, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO) VALUES (15, 3101, 410)",
             "INSERT INTO NORVA_MAT.SOLICITACAO_COMPRA (ID_ITEM_COMPRA, CODIGO_EMPENHO) VALUES (16, 3102)",
         })
        demo.Executa(QString::fromUtf8(s));
    Linhas({"2026/15"});
    Item("9301", 1, 1);
    auto& item = i->RxMemoryData;
    item.Edit();
    item.FieldByName(QStringLiteral("AplicacaoDireta")).AsInteger(1);
    item.FieldByName(QStringLiteral("ProdutoValor")).AsFloat(100);
    item.FieldByName(QStringLiteral("DescontoItem")).AsFloat(10);
    item.FieldByName(QStringLiteral("ValorIPI")).AsFloat(5);
    item.Post();
    item.First();
    i->CarregaDistribuicaoOrdemCompra(QStringLiteral("9301"));
    auto& d = i->RxMDistribuicaoCusto;
    QStringList linhas = LinhasDe(d, {"CodigoContaContabil", "ContaContabil", "CodigoObjetoCusto", "ObjetoCusto", "Valor", "ProdutoPara", "id_item"});
    linhas.sort();
    EXPECT_EQ(linhas, QStringList({"3101|MATERIAL DE CONSUMO|410|DESOSSA|54|9301|1", "3102|MANUTENCAO|||36|9301|1"}));
    i->CarregaDistribuicaoOrdemCompra(QStringLiteral("9301"));
    EXPECT_EQ(d.RecordCount(), 2) << "not filled twice";
}
