// The second import form (NF-e 3.10, CT-e 2.00) on the embedded demo database: opened by the
// fetch form for an NF-e 3.10 fetched by key, its header, supplier and title loaded, the
// automatic-entry-tax switch by whole days, the grid's look-ups and PARA checks, the item's
// material, units and quantities.
#include "tests/purchases/ImportacaoXmlDemo.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "purchases/invoices/U_Dados_XML_Novo.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/Paths.h"
#include "tests/support/SalvaTela.h"
#include <QtCore/QFile>

namespace {
QString XmlImportacaoV310()
{
    QFile f(SourcePath(QStringLiteral("tests/purchases/fixtures/nfeProc_v310_importacao.xml")));
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}
} // namespace

class ImportacaoV2Demo : public ImportacaoXmlDemo {
protected:
    void TearDown() override
    {
        F_Nota_Entrada_DE_PARA_Produtos_V2_Novo = nullptr;
        ImportacaoXmlDemo::TearDown();
    }
    // The form as the fetch form leaves it: created into its variable, the document bound,
    // the supplier found and shown.
    TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo& AbreV2(const QString& xml = XmlImportacaoV310())
    {
        auto* i = new TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(f.get());
        F_Nota_Entrada_DE_PARA_Produtos_V2_Novo = i;
        i->CodigoEmpresa = 1;
        i->nChaveAcesso = kChaveImportacao;
        i->nEspecie = QStringLiteral("NFE");
        i->UfEmpresa = QStringLiteral("SP");
        i->XMLDocument1.SetActive(false);
        i->XMLDocument1.SetXML(xml);
        i->ExecutaWS(QStringLiteral("NFE"));
        i->codigo_fornecedor = 504;
        i->FormShow(i);
        return *i;
    }
};

// The fetch form takes an NF-e 3.10 by its key from a manager on this machine and opens the
// second form with its header, supplier and title loaded.
TEST_F(ImportacaoV2Demo, BuscaAbreNFe310NoSegundoFormulario)
{
    HttpTestServer manager;
    ASSERT_TRUE(manager.Listen());
    manager.Handler = [](const HttpTestRequest&) {
        HttpTestResponse r;
        r.body = XmlImportacaoV310().toUtf8();
        return r;
    };
    demo.Executa(QStringLiteral("UPDATE NORVA_NFE.PARAMETROS SET XML_HOST = 'http://127.0.0.1', XML_PORTA = '") + QString::number(manager.Port())
                 + QStringLiteral("', XML_GRUPO = 'COMPRAS', XML_USUARIO = 'importador', XML_SENHA = 's3nha', EDOC_DELIMITADOR = '|' "
                                  "WHERE CODIGO_EMPRESA = 1"));
    f->Show();
    bool aberto = false;
    modal.On(QStringLiteral("TF_Dados_XML_Novo"), [&](TForm& t) {
        auto& d = static_cast<TF_Dados_XML_Novo&>(t);
        d.edt_ChaveAcesso->Caption(kChaveImportacao);
        d.B_Importa->Click();
        return mrCancel;
    });
    modal.On(QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo"), [&](TForm& t) {
        auto& i = static_cast<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo&>(t);
        aberto = true;
        EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos_V2_Novo.get(), &i);
        EXPECT_EQ(i.Caption(), QStringLiteral("Importação de XML CTe 2.00 e NFe 3.10"));
        EXPECT_EQ(i.B_Grava->Caption(), QStringLiteral("&Importar"));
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
    i->XMLDocument1.SetXML(XmlImportacaoV310().replace(QStringLiteral("<CNPJ>33444555000181</CNPJ>"), QStringLiteral("<CNPJ>99888777000166</CNPJ>")));
    i->ExecutaWS(QStringLiteral("NFE"));
    EXPECT_EQ(i->CNPJEmitente, QStringLiteral("99888777000166"));
    dialogs.Expect(QStringLiteral("Entidade não cadastrada"));
    EXPECT_THROW(i->FormShow(i), EAbort);
    EXPECT_EQ(i->NumeroNota, QStringLiteral("4521"));
    EXPECT_FALSE(i->Confere);
    EXPECT_TRUE(i->RxMTitulos.IsEmpty());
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
