// The second import form (NF-e 3.10, CT-e 2.00) on the embedded demo database: opened by the
// fetch form for an NF-e 3.10 fetched by key, its header, supplier and title loaded, the
// automatic-entry-tax switch by whole days, the grid's look-ups and PARA checks, the item's
// material, units and quantities.
#include "tests/purchases/import/ImportacaoXmlDemo.h"
#include "purchases/import/ImportacaoSQL.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "purchases/import/U_Dados_XML_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchases/common/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Exceptions.h"
#include "shell/routines/U_NORVA_BD.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/Paths.h"
#include "tests/support/SalvaTela.h"
#include "tests/support/ShellGravado.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include "framework/dialogs/U_Preview.h"
#include "platform/report/Viewer.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_p.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_p.h"
#include "platform/ui/ExtCtrls.h"
#include "shell/routines/U_NORVA_Arquivos.h"

class ImportacaoV2Demo : public ImportacaoXmlDemo {
protected:
    void TearDown() override
    {
        F_Nota_Entrada_DE_PARA_Produtos_V2_Novo = nullptr;
        ImportacaoXmlDemo::TearDown();
    }
    // The form as the fetch form leaves it: created into its variable, the document bound,
    // the supplier found and shown.
    TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo& AbreV2(const QString& xml = NFe310())
    {
        return AbreComoBusca<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(F_Nota_Entrada_DE_PARA_Produtos_V2_Novo, xml);
    }
};

// The fetch form takes an NF-e 3.10 by its key from a manager on this machine and opens the
// second form with its header, supplier and title loaded.
TEST_F(ImportacaoV2Demo, BuscaAbreNFe310NoSegundoFormulario)
{
    HttpTestServer manager;
    ASSERT_NO_FATAL_FAILURE(ServeDocumento(manager, NFe310()));
    f->Show();
    bool aberto = false;
    BuscaPelaChaveAoAbrir();
    modal.On(QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo"), [&](TForm& t) {
        auto& i = static_cast<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo&>(t);
        aberto = true;
        EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos_V2_Novo.get(), &i);
        EXPECT_EQ(i.Caption(), QStringLiteral("Importação de XML CTe 2.00 e NFe 3.10"));
        EXPECT_EQ(i.B_Grava->Caption(), QStringLiteral("&Importar"));
        EXPECT_TRUE(i.B_Grava->Enabled());
        EXPECT_FALSE(i.B_Novo->Visible());
        EXPECT_DOUBLE_EQ(i.codigo_fornecedor, 504.0);
        EXPECT_EQ(i.nChaveAcesso, kChaveImportacao);
        EXPECT_EQ(TipoDocumento, QStringLiteral("NFe"));
        EXPECT_TRUE(i.Confere);
        EXPECT_EQ(i.L_Documento->Caption(), QStringLiteral("4521"));
        EXPECT_EQ(i.L_Valor->Caption(), i.ValorTotal);
        EXPECT_EQ(i.ChaveAcessoNFe, QStringLiteral("NFe") + kChaveImportacao) << "the prefix is the save's to drop";
        EXPECT_EQ(i.DataEmissao, QStringLiteral("15/12/2026"));
        EXPECT_EQ(i.PesoBruto, QStringLiteral("252.500"));
        EXPECT_EQ(i.EspVol, QStringLiteral("CAIXA"));
        // An NF-e: the tall grid, no title buttons, the orders shown, the documents hidden.
        EXPECT_EQ(i.cxGrid1->Height(), 262);
        EXPECT_FALSE(i.pTituloPagar->Visible());
        EXPECT_TRUE(i.Memo_OrdemCompra->Visible());
        EXPECT_FALSE(i.grpDocReferenciados->Visible());
        // The one instalment, the supplier's.
        EXPECT_EQ(i.RxMTitulos.RecordCount(), 1);
        i.RxMTitulos.First();
        EXPECT_DOUBLE_EQ(NumeroCampo(i.RxMTitulos, QStringLiteral("Valor")), 600.0);
        EXPECT_EQ(TextoCampo(i.RxMTitulos, QStringLiteral("NumeroDuplicata")), QStringLiteral("001"));
        EXPECT_DOUBLE_EQ(NumeroCampo(i.RxMTitulos, QStringLiteral("Fornecedor")), 504.0);
        EXPECT_EQ(i.RxMTitulos.FieldByName(QStringLiteral("DataVencimento")).AsDateTime().ToQDate(), QDate(2027, 1, 14));
        EXPECT_EQ(NumeroCampo(i.RxMTitulos, QStringLiteral("Sequencial")), 1);
        // Nothing mapped until a category is confirmed.
        EXPECT_TRUE(i.RxMemoryData.IsEmpty());
        EXPECT_TRUE(i.lbPreenchimento->Visible());
        EXPECT_FALSE(i.btnVisualizaRegrasImpostos->Visible());
        EXPECT_TRUE(SalvaTela(i.Widget()->grab().toImage(), QStringLiteral("importacao_xml_v2.png")));
        return mrCancel;
    });
    f->btnImportaXML->Click();
    EXPECT_TRUE(aberto) << "the NF-e 3.10 opens the second form";
    EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos_V2_Novo.get(), nullptr) << "the form goes when it closes";
    EXPECT_EQ(modal.Shown().count(QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo")), 0);
}

// An issuer without entity stops the load: the header stays, the checks stay off.
TEST_F(ImportacaoV2Demo, EmitenteSemEntidadeParaACarga)
{
    auto* i = new TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(f.get());
    F_Nota_Entrada_DE_PARA_Produtos_V2_Novo = i;
    i->CodigoEmpresa = 1;
    i->nEspecie = QStringLiteral("NFE");
    i->XMLDocument1.SetXML(AssinadoPeloEmitente(NFe310().replace(QStringLiteral("<CNPJ>33444555000181</CNPJ>"), QStringLiteral("<CNPJ>99888777000166</CNPJ>"))));
    i->ExecutaWS(QStringLiteral("NFE"));
    EXPECT_EQ(i->CNPJEmitente, QStringLiteral("99888777000166"));
    dialogs.Expect(QStringLiteral("Entidade não cadastrada"));
    EXPECT_THROW(i->FormShow(i), EAbort);
    EXPECT_EQ(i->NumeroNota, QStringLiteral("4521"));
    EXPECT_FALSE(i->Confere);
    EXPECT_TRUE(i->RxMTitulos.IsEmpty());
}

// A text that is not the document of the kind asked for fails in the binding, whose own error
// reaches the caller.
TEST_F(ImportacaoV2Demo, OutroDocumentoFalhaNaLigacao)
{
    for (const auto& [xml, especie] : {std::pair{CTe200(), "NFE"}, std::pair{NFe310(), "CTE"}}) {
        auto i = std::make_unique<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(f.get());
        i->XMLDocument1.SetXML(AssinadoPeloEmitente(xml));
        EXPECT_THROW(i->ExecutaWS(QString::fromLatin1(especie)), EIntfCastError) << especie;
    }
}

// The switch decides by whole days of the entry date against the start, and stays off
// while no entry date is typed.
TEST_F(ImportacaoV2Demo, ImpostoAutomaticoPorDiasInteiros)
{
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET INICIO_IMPOSTO_ENTRADA_AUTO = TO_DATE('2026-12-10', 'YYYY-MM-DD')"));
    auto& i = AbreV2();
    EXPECT_FALSE(i.vImpostoEntradaAutomatico) << "no entry date yet";
    EXPECT_FALSE(i.btnVisualizaRegrasImpostos->Visible());
    struct Caso {
        QDateTime entrada;
        bool ligado;
    } casos[] = {{QDateTime(QDate(2026, 12, 9), QTime(23, 59)), false},
                 {QDateTime(QDate(2026, 12, 10), QTime(0, 0)), true},
                 {QDateTime(QDate(2026, 12, 10), QTime(18, 0)), true},
                 {QDateTime(QDate(2026, 12, 11), QTime(0, 0)), true}};
    for (const Caso& c : casos) {
        i.edt_Data->Date(TDateTime::FromQDateTime(c.entrada));
        EXPECT_EQ(i.vImpostoEntradaAutomatico, c.ligado) << c.entrada.toString().toStdString();
        EXPECT_EQ(i.btnVisualizaRegrasImpostos->Visible(), c.ligado);
    }
    i.edt_Data->EditValue(Null);
    EXPECT_FALSE(i.vImpostoEntradaAutomatico);
    // The tax columns are editable only while the switch is off.
    i.edt_Data->Date(TDateTime::FromQDate(QDate(2026, 12, 11)));
    i.HabilitaDesabilitaColunasImpostoAuto();
    EXPECT_FALSE(i.cxGrid1DBBandedTableView1->GetColumnByFieldName(QStringLiteral("CfopPara"))->Options.Editing);
    EXPECT_FALSE(i.cxGrid1DBBandedTableView1->GetColumnByFieldName(QStringLiteral("AliquotaCofins"))->Options.Editing);
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET INICIO_IMPOSTO_ENTRADA_AUTO = NULL"));
    i.edt_Data->Date(TDateTime::FromQDate(QDate(2026, 12, 12)));
    EXPECT_FALSE(i.vImpostoEntradaAutomatico);
    i.HabilitaDesabilitaColunasImpostoAuto();
    EXPECT_TRUE(i.cxGrid1DBBandedTableView1->GetColumnByFieldName(QStringLiteral("CfopPara"))->Options.Editing);
}

// ---- the item grid: look-ups, PARA checks, material, units and quantities --------------------------

namespace {
struct LinhaItem {
    const char* de;
    const char* cfopDe;
    const char* unidade;
    double qtde;
    double valor;
};
} // namespace

class ItensV2Demo : public ImportacaoV2Demo {
protected:
    TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo* i = nullptr;
    void SetUp() override
    {
        ImportacaoV2Demo::SetUp();
        i = &AbreV2();
        i->nNF = QStringLiteral("Documento 4521");
    }
    // A document line as the mapping leaves it, before its material is known.
    void Linha(const LinhaItem& l)
    {
        i->RxMemoryData.Append();
        i->RxMemoryData.FieldByName(QStringLiteral("ProdutoDe")).AsString(QString::fromLatin1(l.de));
        i->RxMemoryData.FieldByName(QStringLiteral("CfopDe")).AsString(QString::fromLatin1(l.cfopDe));
        i->RxMemoryData.FieldByName(QStringLiteral("UnidadeMedida")).AsString(QString::fromLatin1(l.unidade));
        i->RxMemoryData.FieldByName(QStringLiteral("ProdutoQtde")).AsFloat(l.qtde);
        i->RxMemoryData.FieldByName(QStringLiteral("ProdutoValor")).AsFloat(l.valor);
        i->RxMemoryData.FieldByName(QStringLiteral("id_item")).AsInteger(i->RxMemoryData.RecordCount() + 1);
        i->RxMemoryData.Post();
    }
    // The user's write of a cell's field (its checks run before it is stored).
    void Escreve(const char* campo, const QString& valor)
    {
        i->RxMemoryData.Edit();
        i->RxMemoryData.FieldByName(QString::fromLatin1(campo)).AsString(valor);
        i->RxMemoryData.Post();
    }
    QString Campo(const char* c) { return TextoCampo(i->RxMemoryData, QString::fromLatin1(c)); }
    double Numero(const char* c) { return NumeroCampo(i->RxMemoryData, QString::fromLatin1(c)); }
    TcxGridColumn* Coluna(const char* c) { return i->cxGrid1DBBandedTableView1->GetColumnByFieldName(QString::fromLatin1(c)); }
    // The grid row that shows the document product `de`.
    int LinhaDaGrade(const QString& de)
    {
        TcxGridDBBandedTableView* v = i->cxGrid1DBBandedTableView1;
        for (int r = 0; r < v->DataController.RecordCount(); ++r)
            if (v->DataController.Values(r, Coluna("ProdutoDe")->Index()).ToString() == de) return r;
        return -1;
    }
    // The look-up dialog answers with the row whose first column is `codigo` (empty: cancel)
    // and hands over the codes it listed.
    void EscolheNaPesquisa(const QString& codigo, QStringList* listados = nullptr)
    {
        modal.On(QStringLiteral("TF_PesquisaGlobal5"), [codigo, listados](TForm& p) {
            auto& pesquisa = static_cast<TF_PesquisaBase&>(p);
            if (!pesquisa.Query->Active()) pesquisa.Query->Open();
            if (listados)
                for (pesquisa.Query->First(); !pesquisa.Query->Eof(); pesquisa.Query->Next()) *listados << pesquisa.Query->Fields[0].AsString();
            if (codigo.isEmpty()) return mrCancel;
            EXPECT_TRUE(pesquisa.Query->Locate(pesquisa.Query->Fields[0].FieldName(), Variant(codigo), {})) << codigo.toStdString();
            return mrOk;
        });
    }
};

TEST(ImportacaoV2Regras, CfopDeEntradaPelaOrigem)
{
    const char* const dentro = " está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para utilização Dentro do Estado! Por favor, verifique!";
    const char* const fora = " está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para utilização Fora do Estado! Por favor, verifique!";
    const char* const exterior = " está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para utilização em Exportação! Por favor, verifique!";
    struct Caso {
        const char *de, *para, *motivo;
        int digito;
    } casos[] = {{"5102", "2102", dentro, 1}, {"5102", "1102", "", 1}, {"6102", "2102", "", 2}, {"6102", "1102", fora, 2},
                 {"7101", "2102", exterior, 3}, {"7101", "3102", "", 3}, {"1102", "2102", "", 0}, {"1102", "9999", "", 0},
                 {"", "2102", "", 0},           {"05102", "1102", "", 1}};
    for (const Caso& c : casos) {
        EXPECT_EQ(MotivoCfopForaDaOrigem(QString::fromLatin1(c.de), QString::fromLatin1(c.para)), QString::fromUtf8(c.motivo)) << c.de << "/" << c.para;
        EXPECT_EQ(DigitoCfopEntrada(QString::fromLatin1(c.de)), c.digito) << c.de;
    }
}

TEST(ImportacaoV2Regras, QuantidadeEmTresCasasMetadePar)
{
    EXPECT_DOUBLE_EQ(QuantidadeNaUnidadeEstoque(0.5, 3), 1.5);
    EXPECT_DOUBLE_EQ(QuantidadeNaUnidadeEstoque(0.0005, 5), 0.002) << "0.0025 halves to the even thousandth";
    EXPECT_DOUBLE_EQ(QuantidadeNaUnidadeEstoque(0.0015, 5), 0.008) << "0.0075 halves to the even thousandth";
    EXPECT_DOUBLE_EQ(QuantidadeNaUnidadeEstoque(1.0 / 3, 1), 0.333);
}

// The CFOP typed into PARA: the origin's rule for a document CFOP of 5, 6 or 7, the entry
// natures of the supplier's scope for any other; an empty value passes; a refusal keeps the
// previous value.
TEST_F(ItensV2Demo, ChecagemDoCfopPara)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, DESCRICAO, NOME, OPERACAO, TIPO_NATUREZA) "
                                "VALUES (6102, 'VENDA FORA', 'VENDA FORA', 'S', 'FS')"));
    Linha({"1001", "5102", "KG", 10, 125});
    Escreve("CfopPara", QStringLiteral("1102"));
    EXPECT_EQ(Campo("CfopPara"), QStringLiteral("1102"));
    EXPECT_TRUE(i->ExisteRegraNFE);
    dialogs.Expect(QStringLiteral("O CFOP informado 2102 está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para utilização Dentro do Estado! Por favor, verifique!"));
    EXPECT_THROW(Escreve("CfopPara", QStringLiteral("2102")), EAbort);
    i->RxMemoryData.Cancel();
    EXPECT_EQ(Campo("CfopPara"), QStringLiteral("1102")) << "the refused value is not stored";
    // An exit CFOP of the right first digit is no entry nature: refused plainly.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, DESCRICAO, NOME, OPERACAO, TIPO_NATUREZA) "
                                "VALUES (1949, 'OUTRA SAIDA', 'OUTRA SAIDA', 'S', 'DS')"));
    dialogs.Expect(QStringLiteral("CFOP Inválido, ou não cadastrado!"));
    EXPECT_THROW(Escreve("CfopPara", QStringLiteral("1949")), EAbort);
    i->RxMemoryData.Cancel();
    Escreve("CfopPara", QString());
    EXPECT_EQ(Campo("CfopPara"), QString()) << "an empty value passes";
    // A document CFOP of another first digit: the entry natures of the supplier's scope
    // (supplier and company both of SP: "DE").
    Linha({"1002", "1102", "LT", 20, 300});
    EXPECT_FALSE((i->DefineRegraCfop(), i->ExisteRegraNFE));
    Escreve("CfopPara", QStringLiteral("1102"));
    EXPECT_EQ(Campo("CfopPara"), QStringLiteral("1102"));
    dialogs.Expect(QStringLiteral("CFOP Inválido, ou não cadastrado!"));
    EXPECT_THROW(Escreve("CfopPara", QStringLiteral("2102")), EAbort) << "2102 is FE, the supplier of the company's state takes DE";
    i->RxMemoryData.Cancel();
    // 6102 with 2102 passes the origin's rule.
    Linha({"1003", "6102", "CX", 5, 175});
    Escreve("CfopPara", QStringLiteral("2102"));
    EXPECT_EQ(Campo("CfopPara"), QStringLiteral("2102"));
    // Before the load completed nothing is checked.
    i->Confere = false;
    Escreve("CfopPara", QStringLiteral("1949"));
    EXPECT_EQ(Campo("CfopPara"), QStringLiteral("1949"));
}

// The CFOP look-up lists what the check accepts: the rule's entry natures, or the scope's;
// the chosen code is written and posted; automatic entry taxes refuse it silently.
TEST_F(ItensV2Demo, PesquisaDoCfopPelaRegra)
{
    Linha({"1001", "5102", "KG", 10, 125});
    QStringList listados;
    EscolheNaPesquisa(QStringLiteral("1102"), &listados);
    i->cxGrid1DBBandedTableView1->ClickEditButton(0, Coluna("CfopPara"));
    EXPECT_TRUE(listados.contains(QStringLiteral("1102")));
    EXPECT_FALSE(listados.contains(QStringLiteral("2102"))) << "a document CFOP 5 lists entry natures of 1 only";
    EXPECT_EQ(Campo("CfopPara"), QStringLiteral("1102"));
    EXPECT_EQ(i->RxMemoryData.State(), dsBrowse);
    Linha({"1002", "1102", "LT", 20, 300});
    listados.clear();
    EscolheNaPesquisa(QString(), &listados);
    i->cxGrid1DBBandedTableView1->ClickEditButton(LinhaDaGrade(QStringLiteral("1002")), Coluna("CfopPara"));
    EXPECT_TRUE(listados.contains(QStringLiteral("1102")));
    EXPECT_FALSE(listados.contains(QStringLiteral("2102"))) << "the supplier of the company's state: DE natures";
    EXPECT_EQ(Campo("CfopPara"), QString()) << "a cancelled look-up changes nothing";
    // A supplier of another state: the FE natures, in the look-up and in the check.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.FORNECEDOR SET UF = 'RJ' WHERE CGC = '33444555000181'"));
    listados.clear();
    EscolheNaPesquisa(QStringLiteral("2102"), &listados);
    i->cxGrid1DBBandedTableView1->ClickEditButton(LinhaDaGrade(QStringLiteral("1002")), Coluna("CfopPara"));
    EXPECT_TRUE(listados.contains(QStringLiteral("2102")));
    EXPECT_FALSE(listados.contains(QStringLiteral("1102")));
    ASSERT_TRUE(i->RxMemoryData.Locate(QStringLiteral("ProdutoDe"), Variant(QStringLiteral("1002")), {}));
    EXPECT_EQ(Campo("CfopPara"), QStringLiteral("2102"));
    dialogs.Expect(QStringLiteral("CFOP Inválido, ou não cadastrado!"));
    EXPECT_THROW(Escreve("CfopPara", QStringLiteral("1102")), EAbort);
    i->RxMemoryData.Cancel();
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.FORNECEDOR SET UF = 'SP' WHERE CGC = '33444555000181'"));
    // With the automatic taxes in force the tax look-ups are refused and F3 does nothing.
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET INICIO_IMPOSTO_ENTRADA_AUTO = TO_DATE('2020-01-01', 'YYYY-MM-DD')"));
    i->edt_Data->Date(demo.Hoje());
    ASSERT_TRUE(i->vImpostoEntradaAutomatico);
    const int mostrados = modal.Shown().count(QStringLiteral("TF_PesquisaGlobal5"));
    EXPECT_THROW(i->cxGrid1DBBandedTableView1CfopParaPropertiesButtonClick(nullptr, 0), EAbort);
    EXPECT_THROW(i->cxGrid1DBBandedTableView1IcmsParaPropertiesButtonClick(nullptr, 0), EAbort);
    EXPECT_EQ(modal.Shown().count(QStringLiteral("TF_PesquisaGlobal5")), mostrados);
}

// ICMS, IPI and PIS/COFINS situations: unknown codes refused with the document's prefix, empty
// and known ones accepted; an NF-e's rates stay closed, a CT-e's follow the taxation type.
TEST_F(ItensV2Demo, SituacoesTributariasEAliquotas)
{
    Linha({"1001", "5102", "KG", 10, 125});
    struct Caso {
        const char *campo, *invalido, *valido, *mensagem, *titulo;
    } casos[] = {{"IcmsPara", "999", "000", "Documento 4521 - ICMS inválido.", "ICMS"},
                 {"IpiPara", "999", "003", "Documento 4521 - IPI inválido.", "IPI"},
                 {"CofinsPara", "99", "50", "Documento 4521 - PIS/Cofins inválido.", "PIS/Cofins"}};
    for (const Caso& c : casos) {
        dialogs.Expect(QString::fromUtf8(c.mensagem));
        EXPECT_THROW(Escreve(c.campo, QString::fromLatin1(c.invalido)), EAbort) << c.campo;
        i->RxMemoryData.Cancel();
        Escreve(c.campo, QString::fromLatin1(c.valido));
        EXPECT_EQ(Campo(c.campo), QString::fromLatin1(c.valido));
        Escreve(c.campo, QString());
        EXPECT_EQ(Campo(c.campo), QString());
    }
    Escreve("IcmsPara", QStringLiteral("000"));
    EXPECT_FALSE(Coluna("AliquotaIcms")->Options.Editing) << "an NF-e keeps the document's rate";
    Escreve("CofinsPara", QStringLiteral("50"));
    EXPECT_FALSE(Coluna("AliquotaPis")->Options.Editing);
    // A CT-e: a taxed situation opens the rate, another closes it at 0.
    TipoDocumento = QStringLiteral("CTe");
    Escreve("IcmsPara", QStringLiteral("000"));
    EXPECT_TRUE(Coluna("AliquotaIcms")->Options.Editing);
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, CODIGO_TIPO_TRIBUTACAO, "
                                "CODIGO_TIPO_REDUCAO, SUBSTITUICAO_TRIBUTARIA) VALUES ('040', 'ISENTA', 2, 0, 0)"));
    i->RxMemoryData.Edit();
    i->RxMemoryData.FieldByName(QStringLiteral("AliquotaIcms")).AsFloat(12);
    i->RxMemoryData.Post();
    Escreve("IcmsPara", QStringLiteral("040"));
    EXPECT_FALSE(Coluna("AliquotaIcms")->Options.Editing);
    EXPECT_DOUBLE_EQ(Numero("AliquotaIcms"), 0);
    Escreve("CofinsPara", QStringLiteral("50"));
    EXPECT_TRUE(Coluna("AliquotaPis")->Options.Editing);
    EXPECT_TRUE(Coluna("AliquotaCofins")->Options.Editing);
    // The rates follow the situation's taxation type whatever operation it is kept for (the
    // codes are not checked during the mapping).
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, DESCRICAO, CODIGO_TIPO_TRIBUTACAO, "
                                "OPERACAO) VALUES ('01', 'TRIBUTAVEL', 1, 'S')"));
    Escreve("CofinsPara", QStringLiteral("70"));
    EXPECT_FALSE(Coluna("AliquotaPis")->Options.Editing);
    i->Confere = false;
    Escreve("CofinsPara", QStringLiteral("01"));
    i->Confere = true;
    EXPECT_TRUE(Coluna("AliquotaPis")->Options.Editing) << "the situation's own type, read by its code alone";
    TipoDocumento = QStringLiteral("NFe");
}

// The material written into a row completes it: name, stock unit, the purchase unit that
// matches the document's, the factor and the converted quantity, the warehouse and the
// direct application; an unknown material is emptied with its message.
TEST_F(ItensV2Demo, MaterialUnidadesEQuantidades)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('GL', 'GALAO')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR) VALUES (9102, 'GL', 0.5)"));
    Linha({"1002", "5102", "GL", 3, 300});
    Escreve("ProdutoPara", QStringLiteral("9102"));
    EXPECT_EQ(Campo("DescricaoProdutoPara"), QStringLiteral("OLEO LUBRIFICANTE"));
    EXPECT_EQ(Campo("UnidadeEstoque"), QStringLiteral("LT"));
    EXPECT_EQ(Campo("UnidadeMaterial"), QStringLiteral("GL")) << "the document's unit is a conversion unit of the material";
    EXPECT_DOUBLE_EQ(Numero("FatorConversao"), 0.5);
    EXPECT_DOUBLE_EQ(Numero("QuantidadeCompra"), 3);
    EXPECT_DOUBLE_EQ(Numero("QuantidadeConvertida"), 1.5);
    EXPECT_DOUBLE_EQ(Numero("CodigoAlmoxarifado"), 1);
    EXPECT_EQ(Numero("AplicacaoDireta"), 0);
    EXPECT_EQ(i->RxMemoryData.State(), dsBrowse);
    // The conversion unit in another letter case is not the document's: the main unit.
    Linha({"1004", "5102", "gl", 2, 200});
    Escreve("ProdutoPara", QStringLiteral("9102"));
    EXPECT_EQ(Campo("UnidadeMaterial"), QStringLiteral("LT")) << "\"gl\" is not the table's \"GL\"";
    // Another unit: the material's main unit, the factor as it was.
    Linha({"1001", "5102", "PC", 4, 50});
    Escreve("ProdutoPara", QStringLiteral("9101"));
    EXPECT_EQ(Campo("UnidadeMaterial"), QStringLiteral("KG"));
    EXPECT_DOUBLE_EQ(Numero("FatorConversao"), 1);
    EXPECT_DOUBLE_EQ(Numero("QuantidadeConvertida"), 4);
    // The unit button: a unit the material converts, its factor applied.
    EscolheNaPesquisa(QStringLiteral("UN"));
    i->cxGrid1DBBandedTableView1->ClickEditButton(LinhaDaGrade(QStringLiteral("1001")), Coluna("UnidadeMaterial"));
    EXPECT_EQ(Campo("UnidadeMaterial"), QStringLiteral("UN"));
    EXPECT_DOUBLE_EQ(Numero("FatorConversao"), 0.05);
    EXPECT_DOUBLE_EQ(Numero("QuantidadeConvertida"), 0.2);
    // An unknown or blocked material.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.MATERIAL SET SITUACAO = 'B' WHERE CODIGO_MATERIAL = 9131"));
    Linha({"1003", "5102", "CX", 5, 175});
    dialogs.Expect(QStringLiteral("Documento 4521 - Material não existe ou está bloqueado!"));
    Escreve("ProdutoPara", QStringLiteral("9131"));
    ASSERT_TRUE(i->RxMemoryData.Locate(QStringLiteral("ProdutoDe"), Variant(QStringLiteral("1003")), {}));
    EXPECT_EQ(Campo("ProdutoPara"), QString());
    EXPECT_EQ(Campo("DescricaoProdutoPara"), QString());
    EXPECT_DOUBLE_EQ(Numero("ProdutoQtde"), 5) << "the other fields stay";
    EXPECT_EQ(Campo("UnidadeMedida"), QStringLiteral("CX"));
    EXPECT_EQ(Campo("UnidadeMaterial"), QString()) << "nothing of another material is left";
    EXPECT_TRUE(SalvaTela(i->Widget()->grab().toImage(), QStringLiteral("importacao_xml_v2_itens.png")));
}

// Query W without orders: the material's warehouse of the company; else the lowest of the
// company's warehouses that holds its stock (one without company counts); else its own.
TEST_F(ItensV2Demo, AlmoxarifadoSemOrdens)
{
    for (const char* s : {"INSERT INTO NORVA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, DESCRICAO) VALUES (7, 2, 'OUTRA EMPRESA')",
                          "INSERT INTO NORVA_MAT.V_ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) VALUES (7, 2, 'OUTRA EMPRESA')",
                          "INSERT INTO NORVA_MAT.V_ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) VALUES (5, 1, 'MANUTENCAO')",
                          "INSERT INTO NORVA_MAT.V_ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) VALUES (4, NULL, 'COMUM')",
                          "UPDATE NORVA_MAT.MATERIAL SET CODIGO_ALMOXARIFADO = 7 WHERE CODIGO_MATERIAL IN (9101, 9102)",
                          "DELETE FROM NORVA_MAT.ESTOQUE WHERE CODIGO_MATERIAL IN (9101, 9102)",
                          "INSERT INTO NORVA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES (9101, 5, 1)",
                          "INSERT INTO NORVA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES (9101, 4, 1)"})
        demo.Executa(QString::fromLatin1(s));
    Linha({"1001", "5102", "KG", 10, 125});
    Escreve("ProdutoPara", QStringLiteral("9101"));
    EXPECT_DOUBLE_EQ(Numero("CodigoAlmoxarifado"), 4) << "the lowest warehouse holding its stock, one without company counting";
    Linha({"1002", "5102", "LT", 20, 300});
    Escreve("ProdutoPara", QStringLiteral("9102"));
    EXPECT_DOUBLE_EQ(Numero("CodigoAlmoxarifado"), 7) << "no warehouse of the company and no stock: its own";
    // The company's own warehouse of the material wins.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.MATERIAL SET CODIGO_ALMOXARIFADO = 1 WHERE CODIGO_MATERIAL = 9101"));
    i->RxMemoryData.First();
    Escreve("ProdutoPara", QStringLiteral("9101"));
    EXPECT_DOUBLE_EQ(Numero("CodigoAlmoxarifado"), 1);
}

// Query W with listed orders: a direct order's item decides the application by its kind and
// keeps the material's warehouse of the company; other orders take their purchase request's.
TEST_F(ItensV2Demo, AlmoxarifadoPelasOrdens)
{
    for (const char* s : {"INSERT INTO NORVA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, NUMERO_ORDEM, CODIGO_EMPRESA, CODIGO_FORNECEDOR, DIRETA) "
                          "VALUES (2026, 15, 'OC-15', 1, 504, 1)",
                          "INSERT INTO NORVA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, QUANTIDADE, VALOR_TOTAL, "
                          "TIPO_APLICACAO) VALUES (9001, 2026, 15, 9101, 10, 125, 'A')",
                          "INSERT INTO NORVA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, NUMERO_ORDEM, CODIGO_EMPRESA, CODIGO_FORNECEDOR, DIRETA) "
                          "VALUES (2026, 16, 'OC-16', 1, 504, 0)",
                          "INSERT INTO NORVA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, QUANTIDADE, VALOR_TOTAL) "
                          "VALUES (9002, 2026, 16, 9102, 20, 300)",
                          "INSERT INTO NORVA_MAT.SOLICITACAO_COMPRA (ID_ITEM_COMPRA, TIPO, CODIGO_ALMOXARIFADO) VALUES (9002, 2, 5)"})
        demo.Executa(QString::fromLatin1(s));
    Linha({"1001", "5102", "KG", 10, 125});
    i->Memo_OrdemCompra->Lines().Add(QStringLiteral("2026/15"));
    Escreve("ProdutoPara", QStringLiteral("9101"));
    EXPECT_EQ(i->ordemCompraDireta, 1);
    EXPECT_EQ(Numero("AplicacaoDireta"), 1) << "the order item's kind 'A'";
    EXPECT_DOUBLE_EQ(Numero("CodigoAlmoxarifado"), 1);
    // A material the direct order does not carry finds no row: 0 for both.
    Linha({"1002", "5102", "LT", 20, 300});
    Escreve("ProdutoPara", QStringLiteral("9102"));
    EXPECT_EQ(Numero("AplicacaoDireta"), 0);
    EXPECT_DOUBLE_EQ(Numero("CodigoAlmoxarifado"), 0);
    // Not a direct order: the request of type 2 and its warehouse; a material no listed order
    // carries keeps its own.
    i->Memo_OrdemCompra->Lines().Clear();
    i->Memo_OrdemCompra->Lines().Add(QStringLiteral("2026/16"));
    Escreve("ProdutoPara", QStringLiteral("9102"));
    EXPECT_EQ(i->ordemCompraDireta, 0);
    EXPECT_EQ(Numero("AplicacaoDireta"), 1);
    EXPECT_DOUBLE_EQ(Numero("CodigoAlmoxarifado"), 5);
    i->RxMemoryData.First();
    Escreve("ProdutoPara", QStringLiteral("9101"));
    EXPECT_EQ(Numero("AplicacaoDireta"), 0);
    EXPECT_DOUBLE_EQ(Numero("CodigoAlmoxarifado"), 1);
}

// The save's unit and quantity routines.
TEST_F(ItensV2Demo, UnidadeEQuantidadeDaGravacao)
{
    EXPECT_NO_THROW(i->validaUnidadeMedida(QStringLiteral("KG")));
    dialogs.Expect(QStringLiteral("Documento 4521 - Unidade de Medida informada não existe! Por Favor verifique!"));
    EXPECT_THROW(i->validaUnidadeMedida(QStringLiteral("XX")), EAbort);
    i->calcula_qtd = 0;
    EXPECT_DOUBLE_EQ(i->retornaQtd(9101, 40, 0, QStringLiteral("UN")), 2.0) << "40 × the purchase factor 0.05";
    EXPECT_DOUBLE_EQ(i->retornaQtd(9101, 40, 0, QStringLiteral("KG")), 40.0);
    i->calcula_qtd = 1;
    EXPECT_DOUBLE_EQ(i->retornaQtd(9101, 40, 7.5, QStringLiteral("UN")), 7.5) << "the category asks for the typed stock quantity";
}

// Every look-up's statement prepares and opens on the stand-in.
TEST_F(ItensV2Demo, PesquisasAbremNaBase)
{
    Linha({"1001", "5102", "KG", 10, 125});
    Escreve("ProdutoPara", QStringLiteral("9101"));
    i->RxMDistribuicaoCusto.Append();
    i->RxMDistribuicaoCusto.FieldByName(QStringLiteral("ProdutoPara")).AsString(QStringLiteral("9101"));
    i->RxMDistribuicaoCusto.Post();
    for (int indice = 0; indice <= 9; ++indice) {
        QStringList listados;
        EscolheNaPesquisa(QString(), &listados);
        EXPECT_NO_THROW(EXPECT_EQ(i->PesquisaCampo(indice), QString())) << indice;
        if (indice == 0) EXPECT_TRUE(listados.contains(QStringLiteral("9101")));
        if (indice == 5) EXPECT_EQ(listados, QStringList{QStringLiteral("1")});
        if (indice == 7) EXPECT_TRUE(listados.contains(QStringLiteral("UN")));
    }
    i->Memo_OrdemCompra->Lines().Add(QStringLiteral("2026/15"));
    QStringList listados;
    EscolheNaPesquisa(QString(), &listados);
    EXPECT_NO_THROW(i->PesquisaCampo(0));
    EXPECT_TRUE(listados.contains(QStringLiteral("9101")));
    EXPECT_EQ(i->PesquisaCampo(10), QString());
    EXPECT_EQ(i->PesquisaCampo(-1), QString());
}

// Every statement of the form prepares on the stand-in (its tables and columns join it).
TEST_F(ItensV2Demo, InstrucoesPreparamNaBase)
{
    namespace S = ImportacaoV2SQL;
    for (const QString& sql : {ImportacaoSQL::BuscaNfe(), S::Almoxarifado(), S::ContaContabil(), ImportacaoSQL::Divergencia(), S::PesquisaContaContabil(),
                               S::PesquisaObjetoCusto(false), S::PesquisaObjetoCusto(true), ImportacaoSQL::CheckIcms(), ImportacaoSQL::CheckIpi(), ImportacaoSQL::CheckPisCofins(),
                               S::TipoTributacaoIcms(), S::TipoTributacaoIpi(), S::TipoTributacaoPisCofins(), ImportacaoSQL::AlmoxarifadoOrdemDireta(false),
                               ImportacaoSQL::AlmoxarifadoOrdemDireta(true), ImportacaoSQL::AlmoxarifadoOrdemSolicitacao(), ImportacaoSQL::AlmoxarifadoMaterial(false),
                               ImportacaoSQL::AlmoxarifadoMaterial(true), S::Material(), ImportacaoSQL::AlmoxarifadoEstoque(), S::SolicitacaoAplicacaoDireta(), ImportacaoSQL::FatorConversao(),
                               ImportacaoSQL::UnidadeMedida(), S::FatorConversaoCompra(), ImportacaoSQL::RegraCFOP(1) + S::CheckCfop(),
                               ImportacaoSQL::PesquisaCfopEscopo(true) + S::CheckCfop()})
        EXPECT_EQ(demo.Conexao->Check(sql), QStringList()) << sql.toStdString();
    for (TQuery* q : {&i->q_CategoriaEntrada, &i->Q_ParametrosMateriais, &i->Q_VerificaTransportadora, &i->Q_BuscaNfe, &i->Q_Almoxarifado,
                      &i->Q_ContaContabil, &i->Q_Divergencia})
        EXPECT_EQ(demo.Conexao->Check(q->SQL.Text()), QStringList()) << q->Name().toStdString();
}

// F3 in the grid's editor opens the focused column's look-up once for an NF-e whose taxes
// are the user's; a column without look-up does nothing.
TEST_F(ItensV2Demo, F3AbreAPesquisaDaColuna)
{
    Linha({"1001", "5102", "KG", 10, 125});
    TcxGridDBBandedTableView* v = i->cxGrid1DBBandedTableView1;
    EscolheNaPesquisa(QStringLiteral("000"));
    ASSERT_TRUE(v->ShowEdit(0, Coluna("IcmsPara")));
    Word f3 = VK_F3;
    v->KeyDown(f3, {});
    EXPECT_EQ(modal.Shown().count(QStringLiteral("TF_PesquisaGlobal5")), 1) << "one look-up";
    EXPECT_EQ(Campo("IcmsPara"), QStringLiteral("000"));
    v->HideEdit(false);
    ASSERT_TRUE(v->ShowEdit(0, Coluna("FatorConversao")));
    f3 = VK_F3;
    v->KeyDown(f3, {});
    v->HideEdit(false);
    EXPECT_EQ(modal.Shown().count(QStringLiteral("TF_PesquisaGlobal5")), 1) << "no look-up on the factor";
}

// The material look-up: the chosen code completes the row; a direct-application material
// shows its distribution, another hides it; a typed code refreshes every row first.
TEST_F(ItensV2Demo, BotaoEDigitacaoDoMaterial)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.MATERIAL SET APLICACAO_DIRETA = 1 WHERE CODIGO_MATERIAL = 9102"));
    Linha({"1001", "5102", "KG", 10, 125});
    Linha({"1002", "5102", "LT", 20, 300});
    EscolheNaPesquisa(QStringLiteral("9101"));
    i->cxGrid1DBBandedTableView1->ClickEditButton(LinhaDaGrade(QStringLiteral("1001")), Coluna("ProdutoPara"));
    ASSERT_TRUE(i->RxMemoryData.Locate(QStringLiteral("ProdutoDe"), Variant(QStringLiteral("1001")), {}));
    EXPECT_EQ(Campo("ProdutoPara"), QStringLiteral("9101"));
    EXPECT_EQ(Campo("DescricaoProdutoPara"), QStringLiteral("PARAFUSO SEXTAVADO M8"));
    EXPECT_EQ(Numero("AplicacaoDireta"), 0);
    EXPECT_FALSE(i->GBDistribuicao->Visible());
    EscolheNaPesquisa(QStringLiteral("9102"));
    i->cxGrid1DBBandedTableView1->ClickEditButton(LinhaDaGrade(QStringLiteral("1002")), Coluna("ProdutoPara"));
    ASSERT_TRUE(i->RxMemoryData.Locate(QStringLiteral("ProdutoDe"), Variant(QStringLiteral("1002")), {}));
    EXPECT_EQ(Numero("AplicacaoDireta"), 1);
    EXPECT_TRUE(i->GBDistribuicao->Visible());
    // A typed material: the other rows are read again first (a material blocked meanwhile is
    // emptied with its message), then the typed one completes its row.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.MATERIAL SET SITUACAO = 'B' WHERE CODIGO_MATERIAL = 9101"));
    TcxGridDBBandedTableView* v = i->cxGrid1DBBandedTableView1;
    const int linha = LinhaDaGrade(QStringLiteral("1002"));
    dialogs.Expect(QStringLiteral("Documento 4521 - Material não existe ou está bloqueado!"));
    v->SetEditValue(linha, Coluna("ProdutoPara"), Variant(QStringLiteral("9131")));
    ASSERT_TRUE(i->RxMemoryData.Locate(QStringLiteral("ProdutoDe"), Variant(QStringLiteral("1001")), {}));
    EXPECT_EQ(Campo("ProdutoPara"), QString());
    ASSERT_TRUE(i->RxMemoryData.Locate(QStringLiteral("ProdutoDe"), Variant(QStringLiteral("1002")), {}));
    EXPECT_EQ(Campo("ProdutoPara"), QStringLiteral("9131"));
    EXPECT_EQ(Campo("DescricaoProdutoPara"), QStringLiteral("LUVA NITRILICA"));
}

// Refreshing the rows reads every row's material again: a row still without one gets the
// material's message too, and the mapped rows keep theirs.
TEST_F(ItensV2Demo, AtualizacaoDosMateriaisPassaPorTodasAsLinhas)
{
    Linha({"1001", "5102", "KG", 10, 125});
    Linha({"1002", "5102", "LT", 20, 300});
    ASSERT_TRUE(i->RxMemoryData.Locate(QStringLiteral("ProdutoDe"), Variant(QStringLiteral("1001")), {}));
    Escreve("ProdutoPara", QStringLiteral("9101"));
    ASSERT_TRUE(i->RxMemoryData.Locate(QStringLiteral("ProdutoDe"), Variant(QStringLiteral("1001")), {}));
    dialogs.Clear();
    dialogs.Expect(QStringLiteral("Documento 4521 - Material não existe ou está bloqueado!"));
    i->AtualizaMateriaisItens();
    EXPECT_EQ(dialogs.Calls().size(), 1u) << "once, for the row without material";
    ASSERT_TRUE(i->RxMemoryData.Locate(QStringLiteral("ProdutoDe"), Variant(QStringLiteral("1001")), {}));
    EXPECT_EQ(Campo("ProdutoPara"), QStringLiteral("9101"));
    EXPECT_EQ(Campo("DescricaoProdutoPara"), QStringLiteral("PARAFUSO SEXTAVADO M8"));
}

// "&Imprimir Divergencias": today's divergences of the company, with their description, in a
// preview with the user in its footer.
TEST_F(ItensV2Demo, RelatorioDeDivergencias)
{
    for (const char* s : {"INSERT INTO NORVA_MAT.DIVERGENCIAS_SEFAZ (CODIGO_RETORNO_SEFAZ, DESCRICAO_SEFAZ) VALUES (217, 'NF-E NAO CONSTA NA BASE')",
                          "INSERT INTO NORVA_MAT.DIVERGENCIA_XML (DATA_IMPORTACAO, USUARIO_IMPORTACAO, CHAVE_NFE, CODIGO_EMPRESA, CODIGO_RETORNO_SEFAZ) "
                          "VALUES (SYSDATE, 'COMPRAS', '35261233444555000181550010000045211123456786', 1, 217)",
                          "INSERT INTO NORVA_MAT.DIVERGENCIA_XML (DATA_IMPORTACAO, USUARIO_IMPORTACAO, CHAVE_NFE, CODIGO_EMPRESA, CODIGO_RETORNO_SEFAZ) "
                          "VALUES (SYSDATE - 3, 'COMPRAS', '35261233444555000181550010000099991123456786', 1, 217)"})
        demo.Executa(QString::fromLatin1(s));
    bool mostrado = false;
    modal.On(QStringLiteral("TF_Preview"), [&](TForm& t) {
        mostrado = true;
        TRpReport& rel = *static_cast<TF_Preview&>(t).ppViewer1->Report();
        rel.Prepare();
        QString texto;
        for (const TRpPage& p : rel.Pages())
            for (const TRpItem& it : p.Items)
                if (it.kind == TRpItem::Text) texto += it.text + QLatin1Char('|');
        EXPECT_TRUE(texto.contains(QStringLiteral("RELATÓRIO DE DIVERGENCIAS DA IMPORTAÇÃO DO XML DA NFe - ENTRADA")));
        EXPECT_TRUE(texto.contains(QStringLiteral("NF-E NAO CONSTA NA BASE")));
        EXPECT_TRUE(texto.contains(QStringLiteral("45211123456786")));
        EXPECT_FALSE(texto.contains(QStringLiteral("99991123456786"))) << "another day's divergence";
        EXPECT_TRUE(texto.contains(QStringLiteral("Usuário: ")));
        return mrOk;
    });
    i->B_NovoClick(i->B_Novo);
    EXPECT_TRUE(mostrado);
    EXPECT_EQ(i->Q_Divergencia.RecordCount(), 1);
}

// The fetch form's file mode: a CT-e 2.00 opens the second form with its title buttons and
// transported documents; a CT-e 1.04 is refused.
TEST_F(ImportacaoV2Demo, CTe200PeloModoArquivo)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, UF, ID_ENTIDADE, TIPO_PESSOA, SITUACAO) "
                                "VALUES (201, 'TRANSPORTES RODOFRIO LTDA', '66999222000102', 'SP', 201, 'J', 'A')"));
    const QString cte = CTe200();
    ASSERT_FALSE(cte.isEmpty());
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("cte_4711.xml"));
    ASSERT_NO_FATAL_FAILURE(GravaArquivoImportacao(arquivo, AssinadoPeloEmitente(cte).toUtf8()));
    Manager(QStringLiteral("8080"));
    f->Show();
    bool aberto = false;
    LeArquivoCTeAoAbrir(arquivo);
    modal.On(QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo"), [&](TForm& t) {
        auto& i = static_cast<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo&>(t);
        aberto = true;
        EXPECT_EQ(TipoDocumento, QStringLiteral("CTe"));
        EXPECT_TRUE(i.DocXMLCTe != nullptr);
        EXPECT_EQ(i.NumeroNota, QStringLiteral("4711"));
        EXPECT_EQ(i.Especie, QStringLiteral("57"));
        EXPECT_EQ(i.ChaveAcessoNFe, QStringLiteral("35261266999222000102570010000047111000047112"));
        EXPECT_EQ(i.ValorTotal, QStringLiteral("450.00"));
        EXPECT_EQ(i.cxGrid1->Height(), 135);
        EXPECT_TRUE(i.pTituloPagar->Visible());
        EXPECT_FALSE(i.Memo_OrdemCompra->Visible());
        EXPECT_FALSE(i.btnPreview->Visible());
        EXPECT_TRUE(i.grpDocReferenciados->Visible());
        EXPECT_EQ(i.RxMemoryDocRelacionados.RecordCount(), 2) << "a paper invoice and an NF-e transported";
        return mrCancel;
    });
    f->btnImportaXML->Click();
    EXPECT_TRUE(aberto);
}

// The rules button shows the entry-tax rules applied to the current item.
TEST_F(ItensV2Demo, RegrasDoItemPeloBotao)
{
    Linha({"1001", "5102", "KG", 10, 125});
    i->RxMemoryData.Edit();
    i->RxMemoryData.FieldByName(QStringLiteral("id_parametro_imp_ent_ICMS")).AsFloat(11);
    i->RxMemoryData.FieldByName(QStringLiteral("id_parametro_imp_ent_IPI")).AsFloat(12);
    i->RxMemoryData.FieldByName(QStringLiteral("id_parametro_imp_ent_PISCOFINS")).AsFloat(13);
    i->RxMemoryData.Post();
    ASSERT_EQ(F_Nota_Entrada_Detalhe_Item_RegrasImposto.get(), i->F_RegrasImposto) << "the form made the viewer into its shared variable";
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_RegrasImposto"), [](TForm&) { return mrOk; });
    i->btnVisualizaRegrasImpostos->Click();
    EXPECT_EQ(modal.Shown().count(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_RegrasImposto")), 1);
}

// The loader's titles of a CT-e by the carrier's rule (its own split, kept apart from the
// category exit's): with criterion "S" the last instalment takes what the others left and the
// first of several is approved; with "T" every instalment is its share and none is approved.
TEST_F(ImportacaoV2Demo, TitulosDoCTePelaRegraNaCarga)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, UF, ID_ENTIDADE, TIPO_PESSOA, SITUACAO) "
                                "VALUES (201, 'TRANSPORTES RODOFRIO LTDA', '66999222000102', 'SP', 201, 'J', 'A')"));
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET UTILIZA_FECHAMENTO_FIN_FRETE = 1"));
    int n = 1;
    for (const auto& [percentual, dias] : {std::pair{30.0, 0}, std::pair{30.0, 30}, std::pair{40.0, 60}})
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.TRANSP_PARAMETROS_PARCELAS (ID_TRANSP_PARAMETROS_REGRAS, NUMERO, PERCENTUAL, DIAS_VENCIMENTO) "
                                    "VALUES (9, %1, %2, %3)")
                         .arg(n++)
                         .arg(percentual, 0, 'f', 4)
                         .arg(dias));
    QString cte = CTe200();
    ASSERT_FALSE(cte.isEmpty());
    cte.replace(QStringLiteral("<vTPrest>450.00</vTPrest>"), QStringLiteral("<vTPrest>100.01</vTPrest>"));
    struct Caso {
        const char* criterio;
        QStringList esperado;
    } casos[] = {{"S", {"30|1", "30|0", "40.01|0"}}, {"T", {"30|0", "30|0", "40|0"}}};
    for (const Caso& c : casos) {
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.TRANSPORTADORA SET ID_TRANSP_PARAMETROS_REGRAS = 9, CRITERIO_APROVACAO_PARCELAS = '")
                     + QLatin1String(c.criterio) + QStringLiteral("' WHERE ID_ENTIDADE = 201"));
        auto* i = new TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(f.get());
        F_Nota_Entrada_DE_PARA_Produtos_V2_Novo = i;
        i->CodigoEmpresa = 1;
        i->nEspecie = QStringLiteral("CTE");
        i->XMLDocument1.SetXML(AssinadoPeloEmitente(cte));
        i->ExecutaWS(QStringLiteral("CTE"));
        i->SetSeqCategoriaEntrada(Variant(73.0));
        i->FormShow(i);
        QStringList titulos;
        for (i->RxMTitulos.First(); !i->RxMTitulos.Eof(); i->RxMTitulos.Next())
            titulos << QString::number(NumeroCampo(i->RxMTitulos, QStringLiteral("Valor"))) + QLatin1Char('|')
                           + QString::number(NumeroCampo(i->RxMTitulos, QStringLiteral("Aprovado")));
        EXPECT_EQ(titulos, c.esperado) << c.criterio;
        EXPECT_FALSE(i->sbInserirTitulo->Enabled()) << "the rule's titles are not the user's to change";
        i->Free();
    }
}

// The save's proposal: with the distribution still empty and orders listed, every item of direct
// application gets its rows from the orders' purchase requests, the grid left on the account.
TEST_F(ItensV2Demo, DistribuicaoAutomaticaPelasOrdens)
{
    for (const char* s : {"INSERT INTO NORVA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, NUMERO_ORDEM, CODIGO_EMPRESA, CODIGO_FORNECEDOR, DIRETA, "
                          "ANO_PROCESSO, NUMERO_PROCESSO) VALUES (2026, 16, 'OC-16', 1, 504, 0, 2026, 7)",
                          "INSERT INTO NORVA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, QUANTIDADE, VALOR_TOTAL) "
                          "VALUES (9002, 2026, 16, 9102, 20, 300)",
                          "INSERT INTO NORVA_MAT.SOLICITACAO_COMPRA (ANO_PROCESSO, NUMERO_PROCESSO, ID_ITEM_COMPRA, TIPO, CODIGO_ALMOXARIFADO, CODIGO_EMPENHO) "
                          "VALUES (2026, 7, 9002, 2, 1, 3101)",
                          "INSERT INTO NORVA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO) VALUES (3101, 'MATERIAL DE CONSUMO', 1)",
                          "INSERT INTO NORVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO) VALUES (1, 1, 3101, 'MATERIAL DE CONSUMO')"})
        demo.Executa(QString::fromLatin1(s));
    Linha({"1002", "5102", "LT", 20, 100});
    Escreve("ProdutoPara", QStringLiteral("9102"));
    ASSERT_TRUE(i->RxMemoryData.Locate(QStringLiteral("ProdutoDe"), Variant(QStringLiteral("1002")), {}));
    i->RxMemoryData.Edit();
    i->RxMemoryData.FieldByName(QStringLiteral("AplicacaoDireta")).AsInteger(1);
    i->RxMemoryData.FieldByName(QStringLiteral("DescontoItem")).AsFloat(10);
    i->RxMemoryData.Post();
    i->Memo_OrdemCompra->Lines().Add(QStringLiteral("2026/16"));
    TcxGridDBTableView* grade = i->cxGridDBDistribuicaoFinanceira;
    grade->Controller.FocusedColumn(grade->GetColumnByFieldName(QStringLiteral("Valor")));
    i->CarregaDistribuicaoAutomatica();
    i->RxMDistribuicaoCusto.Filtered(false);
    ASSERT_EQ(i->RxMDistribuicaoCusto.RecordCount(), 1);
    i->RxMDistribuicaoCusto.First();
    EXPECT_EQ(TextoCampo(i->RxMDistribuicaoCusto, QStringLiteral("ProdutoPara")), QStringLiteral("9102"));
    EXPECT_DOUBLE_EQ(NumeroCampo(i->RxMDistribuicaoCusto, QStringLiteral("CodigoContaContabil")), 3101);
    EXPECT_DOUBLE_EQ(NumeroCampo(i->RxMDistribuicaoCusto, QStringLiteral("Valor")), 90);
    EXPECT_EQ(grade->Controller.FocusedColumn(), grade->GetColumnByFieldName(QStringLiteral("CodigoContaContabil")));
    // A distribution that has rows is not proposed again.
    i->CarregaDistribuicaoAutomatica();
    EXPECT_EQ(i->RxMDistribuicaoCusto.RecordCount(), 1);
}

// A direct-application material chosen while orders are listed gathers the memo's orders and
// takes its cost distribution from their purchase requests.
TEST_F(ItensV2Demo, MaterialDiretoDistribuiPelasOrdens)
{
    for (const char* s : {"UPDATE NORVA_MAT.MATERIAL SET APLICACAO_DIRETA = 1 WHERE CODIGO_MATERIAL = 9102",
                          "INSERT INTO NORVA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, NUMERO_ORDEM, CODIGO_EMPRESA, CODIGO_FORNECEDOR, DIRETA, "
                          "ANO_PROCESSO, NUMERO_PROCESSO) VALUES (2026, 16, 'OC-16', 1, 504, 0, 2026, 7)",
                          "INSERT INTO NORVA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, QUANTIDADE, VALOR_TOTAL) "
                          "VALUES (9002, 2026, 16, 9102, 20, 300)",
                          "INSERT INTO NORVA_MAT.SOLICITACAO_COMPRA (ANO_PROCESSO, NUMERO_PROCESSO, ID_ITEM_COMPRA, TIPO, CODIGO_ALMOXARIFADO, CODIGO_EMPENHO) "
                          "VALUES (2026, 7, 9002, 2, 1, 3101)",
                          "INSERT INTO NORVA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO) VALUES (3101, 'MATERIAL DE CONSUMO', 1)",
                          "INSERT INTO NORVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO) VALUES (1, 1, 3101, 'MATERIAL DE CONSUMO')"})
        demo.Executa(QString::fromLatin1(s));
    Linha({"1002", "5102", "LT", 20, 100});
    i->RxMemoryData.Edit();
    i->RxMemoryData.FieldByName(QStringLiteral("DescontoItem")).AsFloat(10);
    i->RxMemoryData.Post();
    i->Memo_OrdemCompra->Lines().Add(QStringLiteral("2026/16"));
    EscolheNaPesquisa(QStringLiteral("9102"));
    i->cxGrid1DBBandedTableView1->ClickEditButton(LinhaDaGrade(QStringLiteral("1002")), Coluna("ProdutoPara"));
    ASSERT_TRUE(i->RxMemoryData.Locate(QStringLiteral("ProdutoDe"), Variant(QStringLiteral("1002")), {}));
    EXPECT_EQ(Numero("AplicacaoDireta"), 1);
    EXPECT_EQ(i->RxMemoryOrdemCompra.RecordCount(), 1) << "the memo's order gathered";
    EXPECT_TRUE(i->GBDistribuicao->Visible());
    ASSERT_EQ(i->RxMDistribuicaoCusto.RecordCount(), 1);
    i->RxMDistribuicaoCusto.First();
    EXPECT_DOUBLE_EQ(NumeroCampo(i->RxMDistribuicaoCusto, QStringLiteral("CodigoContaContabil")), 3101);
    EXPECT_DOUBLE_EQ(NumeroCampo(i->RxMDistribuicaoCusto, QStringLiteral("Valor")), 90) << "the item's value less its discount";
    // Refreshing the rows does not fill the material twice.
    i->AtualizaMateriaisItens();
    i->RxMDistribuicaoCusto.Filtered(false);
    EXPECT_EQ(i->RxMDistribuicaoCusto.RecordCount(), 1);
}

// "&DANFE": the manager's PDF of the document, into the temporary folder under its key, opened.
TEST_F(ImportacaoV2Demo, DanfePeloBotao)
{
    HttpTestServer manager;
    ASSERT_TRUE(manager.Listen());
    ServeDanfe(manager);
    Manager(QString::number(manager.Port()));
    f->Show();
    modal.On(QStringLiteral("TF_Dados_XML_Novo"), [](TForm&) { return mrCancel; });
    f->btnImportaXML->Click();
    ASSERT_TRUE(F_Dados_XML_Novo.get());
    auto shell = std::make_shared<ShellGravado>();
    SetShellRunner(shell);
    auto& i = AbreV2();
    const QString arquivo = QDir(PastaTemporaria()).filePath(kChaveImportacao + QStringLiteral(".pdf"));
    QFile::remove(arquivo);
    i.btnPreview->Click();
    SetShellRunner(nullptr);
    ASSERT_NO_FATAL_FAILURE(ConfereDanfeBaixada(manager, arquivo));
    ASSERT_EQ(shell->Comandos.size(), 1u);
    QFile::remove(arquivo);
}

// A DANFE the manager cannot give is told: the request's error reaches the user.
TEST_F(ImportacaoV2Demo, DanfeQueFalhaChegaAoUsuario)
{
    HttpTestServer manager;
    ASSERT_TRUE(manager.Listen());
    ServeDanfe(manager);
    Manager(QString::number(manager.Port()));
    f->Show();
    modal.On(QStringLiteral("TF_Dados_XML_Novo"), [](TForm&) { return mrCancel; });
    f->btnImportaXML->Click();
    ASSERT_TRUE(F_Dados_XML_Novo.get());
    auto& i = AbreV2();
    // The manager is gone by the time the user asks for the DANFE.
    f->ServerURL = QStringLiteral("http://127.0.0.1:1");
    EXPECT_THROW(i.btnPreview->Click(), std::exception);
}

// The DANFE goes through the purchase-invoice browser's client, connected to the company's
// manager with its login, even when the fetch form speaks to another address.
TEST_F(ImportacaoV2Demo, DanfePeloClienteDoNavegador)
{
    HttpTestServer manager;
    ASSERT_TRUE(manager.Listen());
    ServeDanfe(manager);
    Manager(QString::number(manager.Port()));
    f->Show();
    modal.On(QStringLiteral("TF_Dados_XML_Novo"), [](TForm&) { return mrCancel; });
    f->btnImportaXML->Click();
    ASSERT_TRUE(F_Dados_XML_Novo.get());
    F_Dados_XML_Novo->ServerURL = QStringLiteral("http://127.0.0.1:1");
    auto shell = std::make_shared<ShellGravado>();
    SetShellRunner(shell);
    auto& i = AbreV2();
    const QString arquivo = QDir(PastaTemporaria()).filePath(kChaveImportacao + QStringLiteral(".pdf"));
    QFile::remove(arquivo);
    i.btnPreview->Click();
    SetShellRunner(nullptr);
    ASSERT_NO_FATAL_FAILURE(ConfereDanfeBaixada(manager, arquivo));
    EXPECT_EQ(manager.Requests[0].Header("authorization"), QByteArray("Basic ") + QByteArray("importador:s3nha").toBase64());
    EXPECT_EQ(manager.Requests[0].Header("cnpj"), f->Q_ParametrosEDoc.FieldByName(QStringLiteral("CNPJ")).AsString().toUtf8());
    EXPECT_EQ(manager.Requests[0].Header("grupo"), QByteArray("COMPRAS"));
    EXPECT_TRUE(f->ServerURL.endsWith(QString::number(manager.Port())));
    QFile::remove(arquivo);
}

// ---- the save's routines ---------------------------------------------------------------------------

// The XML onto the invoice, whole; a warehouse without the material's stock refused with its
// message (raised while an import is driven by code).
TEST_F(ItensV2Demo, XmlDaNotaEAlmoxarifadoDoMaterial)
{
    const double nota = demo.Valores(QStringLiteral("SELECT MIN(SEQUENCIAL_NOTA_ENTRADA) FROM NORVA_MAT.NOTA_ENTRADA")).value(0).toDouble();
    i->GravaXmlNotaEntrada(nota);
    EXPECT_EQ(Um(QStringLiteral("SELECT LENGTH(ARQUIVO_XML) FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = ") + QString::number(nota, 'f', 0)),
              QString::number(i->TextoXML.length()));
    EXPECT_GT(i->TextoXML.length(), 5000) << "a long document is kept too";
    EXPECT_TRUE(i->ValidaAlmoxarifadoMaterial(1, 9101));
    dialogs.Expect(QStringLiteral("ATENÇÃO: O almoxarifado 9 não está permitido para o material/produto 9101!\r\n"
                                  "Verifique no Cadastro de Materiais, aba Estoque, os almoxarifados permitidos."));
    EXPECT_FALSE(i->ValidaAlmoxarifadoMaterial(9, 9101));
    ImportacaoAutomatica = true;
    EXPECT_THROW(i->ValidaAlmoxarifadoMaterial(9, 9101), Exception);
    ImportacaoAutomatica = false;
}

// The documents a CT-e transports become documents of the invoice when the category relates
// them: an NF-e of the company by its key (outgoing "S"), an unknown key "I", a paper invoice
// not found "I" with its number, series and date.
TEST_F(ItensV2Demo, DocumentosReferenciadosDaNota)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, CHAVE_ACESSO, TIPO_DOCUMENTO, SEQUENCIAL_NOTA) "
                                "VALUES (99801, 1, 'A', '35261211444777000161550010000015001100015003', 1, 5000)"));
    auto doc = [this](const char* chave, const char* mod, const char* nota, const char* data) {
        i->RxMemoryDocRelacionados.Append();
        i->RxMemoryDocRelacionados.FieldByName(QStringLiteral("chaveacesso")).AsString(QString::fromLatin1(chave));
        i->RxMemoryDocRelacionados.FieldByName(QStringLiteral("Mod")).AsString(QString::fromLatin1(mod));
        if (*nota) i->RxMemoryDocRelacionados.FieldByName(QStringLiteral("Nota")).AsFloat(QString::fromLatin1(nota).toDouble());
        i->RxMemoryDocRelacionados.FieldByName(QStringLiteral("serie")).AsString(QStringLiteral("1"));
        i->RxMemoryDocRelacionados.FieldByName(QStringLiteral("DataEmissao")).AsString(QString::fromLatin1(data));
        i->RxMemoryDocRelacionados.FieldByName(QStringLiteral("Valor")).AsString(QStringLiteral("0"));
        i->RxMemoryDocRelacionados.Post();
    };
    doc("35261211444777000161550010000015001100015003", "NFe", "", "");
    doc("35261211444777000161550010000099991100099999", "NFe", "", "");
    doc("", "1", "123", "10/12/2026");
    const double nota = demo.Valores(QStringLiteral("SELECT MIN(SEQUENCIAL_NOTA_ENTRADA) FROM NORVA_MAT.NOTA_ENTRADA")).value(0).toDouble();
    const QString onde = QStringLiteral(" FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE SEQUENCIAL_NOTA_ENTRADA = ") + QString::number(nota, 'f', 0);
    // The category the mapping confirmed decides, not the one typed after it.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET RELACIONAR_DOCUMENTOS = 0 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 73"));
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET RELACIONAR_DOCUMENTOS = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71"));
    ReabreConsulta(i->q_CategoriaEntrada, {{"sequencial_categoria_entrada", Variant(73.0)}});
    i->SetSeqCategoriaEntrada(Variant(71.0));
    i->GravaDocumentosReferenciados(nota);
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*)") + onde), QStringLiteral("0")) << "a category that relates no documents";
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET RELACIONAR_DOCUMENTOS = 0 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71"));
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET RELACIONAR_DOCUMENTOS = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 73"));
    ReabreConsulta(i->q_CategoriaEntrada, {{"sequencial_categoria_entrada", Variant(73.0)}});
    EXPECT_EQ(i->GravaDocumentosReferenciadosDaNota(nota), QStringLiteral("NS"));
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT TIPO || '|' || MODELO || '|' || COALESCE(NOTA_SAIDA_RELACIONADA, '') || '|' || COALESCE(NUMERO_DOCUMENTO, '')")
                           + onde + QStringLiteral(" ORDER BY ID_NOTA_ENTRADA_DOCUMENTOS")),
              QStringList({"S|NFE|5000|", "I|NFE||", "I|NF||123"}));
}

// An import whose first CT-e item the category knows already learns no other item: the look-up
// stays on that item's row.
TEST_F(ItensV2Demo, ParametroCteConhecidoNaoAprendeOsOutros)
{
    ParametroCteGravado = false;
    i->SetSeqCategoriaEntrada(Variant(73.0));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, SEQUENCIAL_CATEGORIA_ENTRADA, "
                                "MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA) VALUES (8801, 73, 'FRETE PESO', 9101, 'UN')"));
    Linha({"FRETE", "5353", "UN", 1, 450});
    Escreve("ProdutoDescricao", QStringLiteral("Frete peso"));
    i->Q_InsereItemNota.SQL.Text(QStringLiteral("SELECT :CODIGO_MATERIAL, :CODIGO_UNIDADE_MEDIDA FROM DUAL"));
    i->Q_InsereItemNota.ParamByName(QStringLiteral("CODIGO_MATERIAL")).AsFloat(9102);
    i->Q_InsereItemNota.ParamByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).AsString(QStringLiteral("UN"));
    const QString conta = QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.PARAMETRO_IMPORT_XML_CTE WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 73");
    const int antes = Um(conta).toInt();
    i->gravaParametrosCte();
    Escreve("ProdutoDescricao", QStringLiteral("Pedagio"));
    i->gravaParametrosCte();
    EXPECT_EQ(Um(conta).toInt(), antes) << "the second item is not learned";
    EXPECT_FALSE(ParametroCteGravado);
}

// The category learns a CT-e item's mapping from the item insert once per description.
TEST_F(ItensV2Demo, ParametroCteAprendido)
{
    ParametroCteGravado = false;
    i->SetSeqCategoriaEntrada(Variant(73.0));
    Linha({"FRETE", "5353", "UN", 1, 450});
    i->RxMemoryData.Edit();
    i->RxMemoryData.FieldByName(QStringLiteral("ProdutoDescricao")).AsString(QStringLiteral("Frete peso"));
    i->RxMemoryData.Post();
    i->Q_InsereItemNota.SQL.Text(QStringLiteral("SELECT :CODIGO_MATERIAL, :CODIGO_UNIDADE_MEDIDA, :CODIGO_SITUACAO_TRIBUTARIA, :ALIQUOTA_ICMS_NFE FROM DUAL"));
    i->Q_InsereItemNota.ParamByName(QStringLiteral("CODIGO_MATERIAL")).AsFloat(9101);
    i->Q_InsereItemNota.ParamByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).AsString(QStringLiteral("UN"));
    i->Q_InsereItemNota.ParamByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).AsString(QStringLiteral("000"));
    i->Q_InsereItemNota.ParamByName(QStringLiteral("ALIQUOTA_ICMS_NFE")).AsFloat(12);
    const QString conta = QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.PARAMETRO_IMPORT_XML_CTE WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 73");
    const int antes = Um(conta).toInt();
    i->gravaParametrosCte();
    EXPECT_EQ(Um(conta).toInt(), antes + 1);
    EXPECT_TRUE(ParametroCteGravado);
    EXPECT_EQ(Um(QStringLiteral("SELECT MATERIAL_DESCRICAO_DE || '|' || CODIGO_MATERIAL || '|' || UNIDADE_MEDIDA || '|' || CST_ICMS || '|' || ALIQUOTA_ICMS "
                                "FROM NORVA_MAT.PARAMETRO_IMPORT_XML_CTE WHERE MATERIAL_DESCRICAO_DE = 'FRETE PESO'")),
              QStringLiteral("FRETE PESO|9101|UN|000|12"));
    i->gravaParametrosCte();
    EXPECT_EQ(Um(conta).toInt(), antes + 1) << "the description is known now";
    // Once a row is learned no other one is while the module stays loaded.
    i->RxMemoryData.Edit();
    i->RxMemoryData.FieldByName(QStringLiteral("ProdutoDescricao")).AsString(QStringLiteral("Pedagio"));
    i->RxMemoryData.Post();
    i->gravaParametrosCte();
    EXPECT_EQ(Um(conta).toInt(), antes + 1) << "at most one row per load of the module";
}

// After the save the browser lists the new invoice and the detail window holds its items,
// its key and the mark of an invoice made by an import.
TEST_F(ItensV2Demo, TelasNaNotaGravada)
{
    ASSERT_TRUE(F_Nota_Entrada_Detalhe_Novo.get()) << "the unified purchase-invoice screen makes the detail window";
    const double nota = demo.Valores(QStringLiteral("SELECT MIN(SEQUENCIAL_NOTA_ENTRADA) FROM NORVA_MAT.NOTA_ENTRADA WHERE CODIGO_EMPRESA = 1")).value(0).toDouble();
    NotaGeradaPorXml = false;
    F_Nota_Entrada_Detalhe_Novo->solicita_boletim_ocorrencia = 1;
    EXPECT_EQ(i->AtualizaTelasNotaEntrada(nota), 0);
    EXPECT_TRUE(NotaGeradaPorXml);
    EXPECT_DOUBLE_EQ(F_Nota_Entrada_Detalhe_Novo->SequenceNotaEntradaImportacao, nota);
    EXPECT_EQ(F_Nota_Entrada_Detalhe_Novo->solicita_boletim_ocorrencia, 0);
    ASSERT_TRUE(f->Q_Nota_Entrada.Active());
    EXPECT_TRUE(f->Q_Nota_Entrada.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant(nota), {}));
    EXPECT_TRUE(F_Nota_Entrada_Detalhe_Novo->Q_Item_Entrada.Active());
}
