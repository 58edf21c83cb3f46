// The header of the purchase-invoice detail window on the embedded demo database, reached from
// the browser: the partner by code, CNPJ or choice among suppliers sharing a CNPJ, inactive
// partners, the plate and number formats, the rural property; company, model, series and the
// key's consultation; the freight-modality list, the category's transport defaults and locks,
// the carrier; the accounting rule and the energy defaults; the contract instalment and the
// commission closings.
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_Cabecalho_p.h"
#include "platform/core/Exceptions.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/embedded/SqliteFunctions.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "support/SalvaTela.h"
#include "tests/purchases/invoices/NotaEntradaDemo.h"
#include <functional>
#include <gtest/gtest.h>

namespace {

using Janela = TF_Nota_Entrada_Detalhe_Novo;

class Cabecalho : public NotaEntradaDemo {
protected:
    void SetUp() override
    {
        NotaEntradaDemo::SetUp();
        f->Show();
    }
    TField& Campo(const char* c) { return f->Q_Nota_Entrada.FieldByName(QLatin1String(c)); }
    QString Texto(const char* c) { return Campo(c).AsString(); }
    void Entidade(int id, int ativa, const QString& tipo = QStringLiteral("J"), const QString& pais = QStringLiteral("NULL"))
    {
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA, TIPO_ENTIDADE, ID_PAIS) VALUES (%1, 'ENTIDADE %1', %2, '%3', %4)")
                         .arg(id)
                         .arg(ativa)
                         .arg(tipo, pais));
    }
    void Fornecedor(int codigo, const QString& cgc, int ativa = 1, const QString& tipo = QStringLiteral("J"), const QString& pais = QStringLiteral("NULL"))
    {
        Entidade(codigo, ativa, tipo, pais);
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, UF, ID_ENTIDADE, ENDERECO) "
                                    "VALUES (%1, 'FORNECEDOR %1', '%2', 'PR', %1, 'RUA %1')")
                         .arg(codigo)
                         .arg(cgc));
    }
    void Cliente(int codigo, const QString& cgc, int ativa = 1)
    {
        Entidade(codigo, ativa);
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CGC, UF, ID_ENTIDADE) VALUES (%1, 'CLIENTE %1', '%2', 'GO', %1)")
                         .arg(codigo)
                         .arg(cgc));
    }
    // The window on a new invoice of the category, the body run in it, nothing kept.
    void NaNota(double categoria, const std::function<void(Janela&)>& corpo)
    {
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
            auto& d = static_cast<Janela&>(tela);
            Campo("SEQUENCIAL_CATEGORIA_ENTRADA").AsFloat(categoria);
            d.DBEdit28->OnExit(d.DBEdit28);
            corpo(d);
            if (f->Q_Nota_Entrada.State() != dsBrowse) f->Q_Nota_Entrada.Cancel();
            return mrCancel;
        });
        f->B_NovoClick(f->B_Novo);
    }
    // A partner typed into one of its edits and the edit left.
    void Sai(TWinControl* e) { e->OnExit(e); }
    void Codigo(Janela& d, double c)
    {
        Campo(d.DBEdit1->DataField().toLatin1().constData()).AsFloat(c);
        Sai(d.DBEdit1);
    }
};

} // namespace

// ---- partner ---------------------------------------------------------------------------------

TEST_F(Cabecalho, AnUnchangedCodeIsNotSearchedAgainAndAnEmptiedCodeOrACodeOfZeroIs)
{
    Fornecedor(801, QStringLiteral("80.000.000/0001-01"));
    Fornecedor(802, QStringLiteral("80.000.000/0002-02"));
    NaNota(71, [&](Janela& d) {
        Codigo(d, 801);
        EXPECT_EQ(Texto("RAZAO_SOCIAL_FORNECEDOR"), QStringLiteral("FORNECEDOR 801"));
        EXPECT_EQ(Texto("NOME_CLIENTE_FORNECEDOR"), QStringLiteral("FORNECEDOR 801"));
        EXPECT_EQ(Texto("CGC_FORNECEDOR"), QStringLiteral("80.000.000/0001-01"));
        EXPECT_EQ(Texto("UF_CLIENTE_FORNECEDOR"), QStringLiteral("PR"));
        // Another CNPJ typed under the same code: the supplier stays.
        Campo("CGC_FORNECEDOR").AsString(QStringLiteral("80.000.000/0002-02"));
        Sai(d.DBEdtCNPJPessoa);
        EXPECT_EQ(Campo("CODIGO_FORNECEDOR").AsFloat(), 801);
        // Emptying the code empties the CNPJ; the next CNPJ is searched.
        Campo("CODIGO_FORNECEDOR").Clear();
        Sai(d.DBEdit1);
        EXPECT_TRUE(Campo("CGC_FORNECEDOR").IsNull());
        Campo("CGC_FORNECEDOR").AsString(QStringLiteral("80.000.000/0002-02"));
        Sai(d.DBEdtCNPJPessoa);
        EXPECT_EQ(Campo("CODIGO_FORNECEDOR").AsFloat(), 802);
        EXPECT_EQ(Texto("RAZAO_SOCIAL_FORNECEDOR"), QStringLiteral("FORNECEDOR 802"));
        // A code of 0 is searched even when it is the one kept.
        Campo("CODIGO_FORNECEDOR").AsFloat(0);
        d.vCGCFornecedorold = QStringLiteral("0");
        Campo("CGC_FORNECEDOR").AsString(QStringLiteral("80.000.000/0001-01"));
        Sai(d.DBEdtCNPJPessoa);
        EXPECT_EQ(Campo("CODIGO_FORNECEDOR").AsFloat(), 801);
        // An unknown code leaves the supplier side empty without a word.
        Codigo(d, 899);
        EXPECT_TRUE(Campo("CODIGO_FORNECEDOR").IsNull());
        EXPECT_TRUE(Campo("RAZAO_SOCIAL_FORNECEDOR").IsNull());
    });
}

TEST_F(Cabecalho, SuppliersSharingACnpjAreChosenInTheSearchAndTheChoiceIsTakenAsChosen)
{
    for (int c : {811, 812, 813}) Fornecedor(c, QStringLiteral("81.000.000/0001-11"), c == 813 ? 0 : 1);
    NaNota(71, [&](Janela& d) {
        int linhas = 0;
        const auto escolhe = [&](double codigo) {
            modal.On(QStringLiteral("TF_PesquisaGlobal5"), [&, codigo](TForm& p) {
                auto& pesquisa = static_cast<TF_PesquisaBase&>(p);
                if (!pesquisa.Query->Active()) pesquisa.Query->Open();
                linhas = pesquisa.Query->RecordCount();
                if (codigo == 0) return mrCancel;
                EXPECT_TRUE(pesquisa.Query->Locate(QStringLiteral("Código"), Variant(codigo), {}));
                return mrOk;
            });
        };
        // Cancelled: the supplier side is empty, no message.
        escolhe(0);
        Campo("CGC_FORNECEDOR").AsString(QStringLiteral("81.000.000/0001-11"));
        Sai(d.DBEdtCNPJPessoa);
        EXPECT_EQ(linhas, 3);
        EXPECT_TRUE(Campo("CODIGO_FORNECEDOR").IsNull());
        EXPECT_TRUE(Campo("CGC_FORNECEDOR").IsNull());
        // The second one chosen: its name and state are read back.
        escolhe(812);
        Campo("CGC_FORNECEDOR").AsString(QStringLiteral("81.000.000/0001-11"));
        Sai(d.DBEdtCNPJPessoa);
        EXPECT_EQ(Campo("CODIGO_FORNECEDOR").AsFloat(), 812);
        EXPECT_EQ(Texto("RAZAO_SOCIAL_FORNECEDOR"), QStringLiteral("FORNECEDOR 812"));
        EXPECT_EQ(Texto("CGC_FORNECEDOR"), QStringLiteral("81.000.000/0001-11"));
        // The choice among suppliers sharing the CNPJ is not checked again for an active entity.
        escolhe(813);
        Campo("CODIGO_FORNECEDOR").Clear();
        Campo("CGC_FORNECEDOR").AsString(QStringLiteral("81.000.000/0001-11"));
        Sai(d.DBEdtCNPJPessoa);
        EXPECT_EQ(Campo("CODIGO_FORNECEDOR").AsFloat(), 813);
    });
}

TEST_F(Cabecalho, AnInactivePartnerIsRefusedAndTheCustomerIsNotLookedUpWhileTheWindowShows)
{
    Fornecedor(821, QStringLiteral("82.000.000/0001-21"), 0);
    NaNota(71, [&](Janela& d) {
        dialogs.Expect(QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
        EXPECT_THROW(Codigo(d, 821), EAbort);
        EXPECT_TRUE(Campo("CODIGO_FORNECEDOR").IsNull()) << "the supplier side is cleared";
        EXPECT_TRUE(Campo("CGC_FORNECEDOR").IsNull());
        // The exit's last step ran before the refusal: the old code is the emptied one.
        EXPECT_EQ(d.vCGCFornecedorold, QString());
        EXPECT_EQ(d.codigo_fornecedor_pesquisa_lupa, 0);
    });
    Cliente(831, QStringLiteral("83.000.000/0001-31"), 0);
    NaNota(72, [&](Janela& d) {
        EXPECT_EQ(d.Label1->Caption(), QStringLiteral("Cliente"));
        EXPECT_EQ(d.DBEdit1->DataField(), QStringLiteral("CODIGO_CLIENTE"));
        // While the window shows, no customer is looked up.
        d.V_Carrega_CPF_CNPJ = false;
        Codigo(d, 831);
        EXPECT_TRUE(Campo("RAZAO_SOCIAL_CLIENTE").IsNull());
        d.V_Carrega_CPF_CNPJ = true;
        Campo("CODIGO_FORNECEDOR").AsFloat(501);
        dialogs.Expect(QStringLiteral("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
        EXPECT_THROW(Codigo(d, 831), EAbort);
        EXPECT_TRUE(Campo("CODIGO_FORNECEDOR").IsNull()) << "the supplier side is cleared";
        EXPECT_EQ(Campo("CODIGO_CLIENTE").AsFloat(), 831) << "the customer columns stay";
        // An active customer fills its side.
        Codigo(d, 101);
        EXPECT_EQ(Texto("RAZAO_SOCIAL_CLIENTE"), QStringLiteral("SUPERMERCADO BOA COMPRA LTDA"));
        EXPECT_EQ(Texto("CGC_CLIENTE"), QStringLiteral("33666999000127"));
        EXPECT_EQ(Texto("NOME_CLIENTE_FORNECEDOR"), QStringLiteral("SUPERMERCADO BOA COMPRA LTDA"));
    });
}

TEST_F(Cabecalho, TheLookupWritesTheChosenPartnerAndItsEntityAndForgetsAnotherPartnersOriginInvoice)
{
    Fornecedor(891, QStringLiteral("89.000.000/0001-91"));
    Fornecedor(892, QStringLiteral("89.000.000/0002-92"));
    CategoriaEntrada(95, QStringLiteral("NOTA_COMPLEMENTO"), QStringLiteral("1"));
    NaNota(95, [&](Janela& d) {
        ASSERT_TRUE(d.dbNFOrigem->Visible());
        Codigo(d, 891);
        Campo("NOTA_COMPLEMENTO").AsFloat(300);
        Campo("SERIE_COMPLEMENTO").AsString(QStringLiteral("1"));
        // Cancelled: nothing changes but the kept code.
        modal.On(QStringLiteral("TF_PesquisaGlobal5"), [](TForm&) { return mrCancel; });
        d.b_fornecedor->Click();
        EXPECT_EQ(Campo("CODIGO_FORNECEDOR").AsFloat(), 891);
        EXPECT_EQ(d.vCGCFornecedorold, QStringLiteral("0"));
        modal.On(QStringLiteral("TF_PesquisaGlobal5"), [](TForm& p) {
            auto& pesquisa = static_cast<TF_PesquisaBase&>(p);
            if (!pesquisa.Query->Active()) pesquisa.Query->Open();
            // Listed by the name, the first column.
            QStringList nomes;
            for (pesquisa.Query->First(); !pesquisa.Query->Eof(); pesquisa.Query->Next()) nomes << pesquisa.Query->FieldByNumber(1).AsString();
            QStringList ordenados = nomes;
            ordenados.sort();
            EXPECT_GT(nomes.size(), 2);
            EXPECT_EQ(nomes, ordenados);
            EXPECT_TRUE(pesquisa.Query->SQL.Text().contains(QString::fromUtf8("ORDER BY \"Razão Social\"")));
            EXPECT_TRUE(pesquisa.Query->Locate(QStringLiteral("Código"), Variant(892.0), {}));
            return mrOk;
        });
        dialogs.Expect(QStringLiteral("A Nota Fiscal de origem informada não pertence a esse fornecedor!"), mrYes);
        d.b_fornecedor->Click();
        EXPECT_EQ(Campo("CODIGO_FORNECEDOR").AsFloat(), 892);
        EXPECT_EQ(Campo("ID_ENTIDADE").AsFloat(), 892);
        EXPECT_EQ(Texto("RAZAO_SOCIAL_FORNECEDOR"), QStringLiteral("FORNECEDOR 892"));
        EXPECT_TRUE(Campo("NOTA_COMPLEMENTO").IsNull());
        EXPECT_TRUE(Campo("SERIE_COMPLEMENTO").IsNull());
    });
}

TEST_F(Cabecalho, TheSuppliersCountryAndEntityTypeSetThePlateMaskAndTheNumberFormat)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, NOME_PAIS) VALUES (9055, 55, 'BRASIL 55')"));
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA_PARAMETROS SET MASCARA_NUMERO_DOCUMENTO = '000000000' WHERE CODIGO_EMPRESA = 1"));
    Fornecedor(841, QStringLiteral("84.000.000/0001-41"), 1, QStringLiteral("J"), QStringLiteral("9055"));
    Fornecedor(842, QStringLiteral("84.000.000/0002-42"), 1, QStringLiteral("E"));
    f->Q_NotaEntradaParametro.Close();
    f->Q_NotaEntradaParametro.Open();
    NaNota(71, [&](Janela& d) {
        Codigo(d, 841);
        EXPECT_EQ(Campo("PLACA_VEICULO").EditMask(), QStringLiteral("LLL 0A00"));
        EXPECT_EQ(Campo("NOTA_ENTRADA").DisplayFormat(), QStringLiteral("000000000"));
        EXPECT_EQ(Campo("NOTA_ENTRADA").EditMask(), QStringLiteral("000000000"));
        Codigo(d, 842);
        EXPECT_EQ(Campo("PLACA_VEICULO").EditMask(), QString()) << "no country row";
        EXPECT_EQ(Campo("NOTA_ENTRADA").DisplayFormat(), QString()) << "entity type E";
        EXPECT_EQ(Campo("NOTA_ENTRADA").EditMask(), QString());
    });
}

TEST_F(Cabecalho, APartnerWithRuralPropertiesShowsThePropertyAndItsStateOneWithoutClearsIt)
{
    Fornecedor(851, QStringLiteral("85.000.000/0001-51"));
    Fornecedor(852, QStringLiteral("85.000.000/0002-52"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.CIDADE (CODIGO_CIDADE, ID_CIDADE, DESCRICAO, UF) VALUES (5208707, 5208707, 'GOIANIA', 'GO')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE) VALUES ('74000-000', 'RODOVIA GO 020', 5208707)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.V_PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, DESCRICAO, CEP, ID_ENTIDADE, INSCRICAO_PRODUTOR) "
                                "VALUES (9851, 'FAZENDA BOA VISTA', '74000-000', 851, '123')"));
    NaNota(71, [&](Janela& d) {
        Codigo(d, 851);
        EXPECT_TRUE(d.panel_propriedade->Visible());
        EXPECT_TRUE(d.b_propriedade->Enabled());
        // The property through its look-up: its name and its city's state.
        modal.On(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm& p) {
            auto& pesquisa = static_cast<TF_PesquisaBase&>(p);
            if (!pesquisa.Query->Active()) pesquisa.Query->Open();
            EXPECT_EQ(pesquisa.Query->RecordCount(), 1);
            EXPECT_EQ(pesquisa.Query->FieldByName(QStringLiteral("Endereço")).AsString(), QStringLiteral("RODOVIA GO 020"));
            return mrOk;
        });
        d.b_propriedade->Click();
        EXPECT_EQ(Campo("ID_PROPRIEDADE_RURAL").AsFloat(), 9851);
        EXPECT_EQ(Texto("DESC_PROPRIEDADE_RURAL"), QStringLiteral("FAZENDA BOA VISTA"));
        EXPECT_EQ(Texto("UF_CLIENTE_FORNECEDOR"), QStringLiteral("GO"));
        // A supplier without properties hides the block and forgets the property.
        Codigo(d, 852);
        EXPECT_FALSE(d.panel_propriedade->Visible());
        EXPECT_TRUE(Campo("ID_PROPRIEDADE_RURAL").IsNull());
        EXPECT_TRUE(Campo("DESC_PROPRIEDADE_RURAL").IsNull());
    });
}

// ---- document identification -------------------------------------------------------------

namespace {
// The window with the key's storage query counted; the SEFAZ area gives it its work.
class JanelaContaConsultas : public Janela {
public:
    using Janela::Janela;
    int consultas = 0;
    void ConsultaNotaArmazenada() override { ++consultas; }
};
} // namespace

TEST_F(Cabecalho, TheKeyIsQueriedOncePerChangeAgainAfterACompanyChangeAndNeverOnAnImportedInvoice)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA_PARAMETROS SET CONSULTA_CHAVE_ACESSO_SEFAZ = 1"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, NOME_PAIS) VALUES (9001, 1058, 'BRASIL')"));
    demo.Executa(QStringLiteral("UPDATE NORVA_FIS.EMPRESA SET ID_PAIS = 9001"));
    // The browser's window replaced by one that counts the queries.
    FreeAndNil(F_Nota_Entrada_Detalhe_Novo);
    auto* conta = new JanelaContaConsultas(f.get());
    F_Nota_Entrada_Detalhe_Novo = conta;
    NaNota(71, [&](Janela& d) {
        Campo("CODIGO_MODELO_DOCUMENTO").AsString(QStringLiteral("55"));
        Sai(d.DBEdtModeloDocumento);
        EXPECT_TRUE(d.DBEdit_ChaveAcessoNFe->Enabled()) << "an electronic model the partner issues";
        EXPECT_TRUE(d.PnConsultaChaveAcesso->Visible());
        const int antes = conta->consultas;
        Campo("CHAVE_ACESSO_NFE").AsString(QStringLiteral("35261211222333000181550010000041011000041014"));
        Sai(d.DBEdit_ChaveAcessoNFe);
        EXPECT_EQ(conta->consultas, antes + 1);
        Sai(d.DBEdit_ChaveAcessoNFe);
        EXPECT_EQ(conta->consultas, antes + 1) << "an unchanged key is not queried again";
        Sai(d.DBEdit5);
        EXPECT_EQ(Texto("RAZAO_SOCIAL_EMPRESA"), QStringLiteral("FRIGORIFICO VALE DO CAPIM LTDA"));
        EXPECT_EQ(Campo("CODIGO_PAIS").AsFloat(), 1058);
        EXPECT_EQ(conta->consultas, antes + 2) << "the company's exit queries the key again";
        // Imported from XML: no panel, no query, no pending error.
        Campo("IMPORTADA").AsFloat(1);
        d.ErroChaveAcessoSefaz = QStringLiteral("CANCELADA");
        Campo("CHAVE_ACESSO_NFE").AsString(QStringLiteral("35261211222333000181550010000041021000041020"));
        Sai(d.DBEdit_ChaveAcessoNFe);
        EXPECT_EQ(conta->consultas, antes + 2);
        EXPECT_EQ(d.ErroChaveAcessoSefaz, QStringLiteral("N"));
        d.ExibeConsultaChaveAcesso();
        EXPECT_FALSE(d.PnConsultaChaveAcesso->Visible());
        // The company's own invoice: the key is locked whatever the model.
        Campo("IMPRIME_NOTA").AsFloat(1);
        d.ExibeChaveAcesso();
        EXPECT_FALSE(d.DBEdit_ChaveAcessoNFe->Enabled());
    });
}

TEST_F(Cabecalho, AnUnknownOrForbiddenCompanyAndAnUnknownModelAreRefusedAndCleared)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, NOME_PAIS) VALUES (9001, 1058, 'BRASIL')"));
    demo.Executa(QStringLiteral("UPDATE NORVA_FIS.EMPRESA SET ID_PAIS = 9001 WHERE CODIGO_EMPRESA = 1"));
    demo.Executa(QStringLiteral("UPDATE NORVA_FIS.EMPRESA SET ID_PAIS = NULL WHERE CODIGO_EMPRESA = 2"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, UF, ID_PAIS) VALUES (78, 'EMPRESA VEDADA', 'SP', 9001)"));
    // The user's company rights live in the suite's own function: here the user may not see
    // company 78, registered with its country like company 1.
    EmbeddedSql::RegisterRoutine(demo.Conexao->Handle(), QStringLiteral("NORVA.PERMISSAO_EMPRESA"), 1,
                                 [](sqlite3*, const std::vector<Variant>& a) { return Variant(a.at(0).ToInt() == 78 ? 0 : 1); });
    NaNota(71, [&](Janela& d) {
        // A company without its country row is not a registered one either.
        for (double empresa : {77.0, 2.0, 78.0}) {
            Campo("CODIGO_EMPRESA").AsFloat(empresa);
            dialogs.Expect(QStringLiteral("Empresa não permitida ou não cadastrada!"));
            EXPECT_THROW(Sai(d.DBEdit5), EAbort) << empresa;
            EXPECT_TRUE(Campo("CODIGO_EMPRESA").IsNull());
        }
        // The focus stays on the company until it is a valid one.
        Campo("CODIGO_EMPRESA").AsFloat(1);
        Sai(d.DBEdit5);
        EXPECT_EQ(Texto("UF_EMPRESA"), QStringLiteral("SP"));
        Campo("CODIGO_MODELO_DOCUMENTO").AsString(QStringLiteral("99"));
        Campo("ID_MODELO_DOCUMENTO_EFD").AsFloat(2);
        dialogs.Expect(QStringLiteral("Modelo do Documento inválido ou não cadastrado!"));
        EXPECT_THROW(Sai(d.DBEdtModeloDocumento), EAbort);
        EXPECT_TRUE(Campo("ID_MODELO_DOCUMENTO_EFD").IsNull());
        EXPECT_EQ(Texto("DESCRICAO_MODELO_DOCUMENTO"), QString());
    });
}

TEST_F(Cabecalho, TheModelsTransportRuleShowsTheTabOrClearsTheModalities)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.MODALIDADE_TRANSPORTE (ID_MODALIDADE_TRANSPORTE, DESCRICAO, CODIGO_MODALIDADE_TRANSPORTE, "
                                "DESCRICAO_MODALIDADE_TRANSP, UTILIZA_PLACA) VALUES (31, 'RODOVIARIO', '01', 'RODOVIARIO', 1)"));
    CategoriaEntrada(91, QStringLiteral("TIPO_FRETE, ID_MODALIDADE_TRANSPORTE"), QStringLiteral("'F', 31"));
    NaNota(91, [&](Janela& d) {
        Campo("CODIGO_MODELO_DOCUMENTO").AsString(QStringLiteral("57"));
        Sai(d.DBEdtModeloDocumento);
        EXPECT_TRUE(d.tbsTransporte->TabVisible());
        EXPECT_EQ(Texto("TIPO_FRETE"), QStringLiteral("F"));
        EXPECT_EQ(Texto("CODIGO_MODALIDADE_TRANSPORTE"), QStringLiteral("01")) << "the category's modality as its code";
        EXPECT_EQ(Campo("ID_MODALIDADE_TRANSPORTE").AsFloat(), 31);
        EXPECT_EQ(Texto("DESCRICAO_MODALIDADE_TRANSP"), QStringLiteral("RODOVIARIO"));
        EXPECT_TRUE(d.DBEdit14->Visible()) << "the modality uses a plate";
        Campo("CODIGO_MODELO_DOCUMENTO").AsString(QStringLiteral("55"));
        Sai(d.DBEdtModeloDocumento);
        EXPECT_FALSE(d.tbsTransporte->TabVisible());
        EXPECT_TRUE(Campo("TIPO_FRETE").IsNull());
        EXPECT_TRUE(Campo("CODIGO_MODALIDADE_TRANSPORTE").IsNull());
        EXPECT_TRUE(Campo("DESCRICAO_MODALIDADE_TRANSP").IsNull());
    });
}

TEST_F(Cabecalho, TheSeriesIsFormattedByTheDatabaseAndANonNumericSeriesIsRefusedUnchanged)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO, CODIGO_MODELO, DESCRICAO, SERIE_PADRAO, "
                                "FORMATO_SERIE, ELETRONICO) VALUES (91, '91', '91', 'MODELO TRES', '1', '000', 0), "
                                "(92, '92', '92', 'MODELO DOIS', '1', '00', 0)"));
    NaNota(71, [&](Janela& d) {
        struct Caso {
            const char* modelo;
            const char* digitada;
            const char* gravada;
        };
        for (const Caso& c : {Caso{"91", "1", "001"}, Caso{"92", "7", "07"}}) {
            Campo("CODIGO_MODELO_DOCUMENTO").AsString(QLatin1String(c.modelo));
            d.Q_EspecieSerie.Close();
            Campo("SERIE").AsString(QLatin1String(c.digitada));
            Sai(d.DBEdit3);
            EXPECT_EQ(Texto("SERIE").toStdString(), std::string(c.gravada)) << c.modelo;
        }
        Campo("SERIE").AsString(QStringLiteral("A1"));
        EXPECT_THROW(Sai(d.DBEdit3), EDatabaseError);
        EXPECT_EQ(Texto("SERIE"), QStringLiteral("A1"));
        Campo("SERIE").AsString(QString());
        Sai(d.DBEdit3);
        EXPECT_EQ(Texto("SERIE"), QString()) << "an empty series is left alone";
    });
}

TEST_F(Cabecalho, TheCurrencyTakesItsNameAndAnInactiveRequesterIsRefused)
{
    Entidade(861, 0);
    demo.Executa(QStringLiteral("INSERT INTO NORVA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE) VALUES (861, 'JOANA', 861)"));
    NaNota(71, [&](Janela& d) {
        Campo("CODIGO_INDICE").AsFloat(1);
        Sai(d.DBEdit31);
        EXPECT_EQ(Texto("DESCRICAO_INDICE"), QStringLiteral("REAL"));
        Campo("CODIGO_INDICE").AsFloat(404);
        Sai(d.DBEdit31);
        EXPECT_TRUE(Campo("DESCRICAO_INDICE").IsNull());
        Campo("CODIGO_FUNCIONARIO").AsFloat(861);
        dialogs.Expect(QStringLiteral("Atenção! Esse Solicitante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
        EXPECT_THROW(Sai(d.DBEdit11), EAbort);
        EXPECT_EQ(Texto("NOME"), QStringLiteral("JOANA"));
        EXPECT_EQ(Campo("CODIGO_FUNCIONARIO").AsFloat(), 861);
    });
}

// ---- transport ----------------------------------------------------------------------------

TEST_F(Cabecalho, TheFreightListFollowsTheNfeLayoutAndStoresTheModalitysLetterOrDigit)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.MODALIDADE_FRETE_NFE (CODIGO_MODALIDADE_FRETE, DESCRICAO, VERSAO_XML) VALUES (5, 'OUTRA', '4.00')"));
    NaNota(71, [&](Janela& d) {
        const auto codigos = [&] {
            QStringList l;
            d.Q_ModalidadeFrete.Close();
            d.Q_ModalidadeFrete.Open();
            for (d.Q_ModalidadeFrete.First(); !d.Q_ModalidadeFrete.Eof(); d.Q_ModalidadeFrete.Next())
                l << d.Q_ModalidadeFrete.FieldByName(QStringLiteral("CODIGO")).AsString();
            return l;
        };
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET VERSAO_XML_NFE = NULL"));
        d.Q_Parametros.Close();
        d.Q_Parametros.Open();
        EXPECT_EQ(codigos(), (QStringList{"C", "F", "2", "3", "4", "9"})) << "no layout is 3.10";
        EXPECT_EQ(d.Q_ModalidadeFrete.FieldByName(QStringLiteral("DESCRICAO")).AsString().left(4), QStringLiteral("9 - "));
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET VERSAO_XML_NFE = '4.00'"));
        d.Q_Parametros.Close();
        d.Q_Parametros.Open();
        EXPECT_EQ(codigos(), (QStringList{"C", "F", "2", "3", "4", "5", "9"}));
    });
}

// The category step lists the freight modalities for the transport tab, and for a freight
// category whose tab is hidden, whether or not the category fixes one.
TEST_F(Cabecalho, TheCategoryListsTheFreightModalitiesForTheTransportTabAndAFreightCategory)
{
    // A category of the transport tab (its fiscal register 88), a freight category without it,
    // and one of neither; none fixes a freight modality.
    CategoriaEntrada(94, QStringLiteral("REGISTRO_88_GRF"), QStringLiteral("1"));
    CategoriaEntrada(95, QStringLiteral("FRETE"), QStringLiteral("1"));
    CategoriaEntrada(96);
    const struct {
        int categoria;
        bool aba, lista;
    } casos[] = {{94, true, true}, {95, false, true}, {96, false, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.categoria);
        NaNota(c.categoria, [&](Janela& d) {
            d.Q_ModalidadeFrete.Close();
            d.DBEdit28->OnExit(d.DBEdit28);
            EXPECT_EQ(d.tbsTransporte->TabVisible(), c.aba);
            EXPECT_EQ(d.Q_ModalidadeFrete.Active() && !d.Q_ModalidadeFrete.IsEmpty(), c.lista);
        });
    }
}

TEST_F(Cabecalho, TheCategoryDefaultsAreWrittenOnlyOnChangeAndItsLocksEveryTime)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.MODALIDADE_TRANSPORTE (ID_MODALIDADE_TRANSPORTE, DESCRICAO, CODIGO_MODALIDADE_TRANSPORTE, "
                                "DESCRICAO_MODALIDADE_TRANSP, UTILIZA_PLACA) VALUES (31, 'RODOVIARIO', '01', 'RODOVIARIO', 0), "
                                "(32, 'AEREO', '02', 'AEREO', 0)"));
    CategoriaEntrada(92, QStringLiteral("TIPO_FRETE, ID_MODALIDADE_TRANSPORTE, ID_MODELO_DOCUMENTO_EFD"), QStringLiteral("'C', 31, 3"));
    CategoriaEntrada(93, QStringLiteral("TIPO_FRETE, ID_MODELO_DOCUMENTO_EFD"), QStringLiteral("'F', 3"));
    NaNota(92, [&](Janela& d) {
        ASSERT_TRUE(d.tbsTransporte->TabVisible());
        EXPECT_EQ(Texto("TIPO_FRETE"), QStringLiteral("C"));
        EXPECT_EQ(Texto("CODIGO_MODALIDADE_TRANSPORTE"), QStringLiteral("01"));
        EXPECT_TRUE(d.PnlTransporte->Enabled()) << "a fixed transport modality leaves the tab usable";
        // Changed by hand: the same category and model keep the hand's choice.
        Campo("CODIGO_MODALIDADE_TRANSPORTE").AsString(QStringLiteral("02"));
        Sai(d.DBEdit17);
        Campo("TIPO_FRETE").AsString(QStringLiteral("2"));
        d.AplicaModalidadesCategoria();
        EXPECT_EQ(Texto("CODIGO_MODALIDADE_TRANSPORTE"), QStringLiteral("02"));
        EXPECT_EQ(Texto("TIPO_FRETE"), QStringLiteral("2"));
        // A closed invoice stays locked; cancelled and denied too.
        for (const char* s : {"F", "C", "R"}) {
            Campo("SITUACAO").AsString(QLatin1String(s));
            d.AplicaModalidadesCategoria();
            EXPECT_FALSE(d.PnlTransporte->Enabled()) << s;
        }
        Campo("SITUACAO").AsString(QStringLiteral("A"));
        d.AplicaModalidadesCategoria();
        EXPECT_TRUE(d.PnlTransporte->Enabled());
        // An unknown modality is refused.
        Campo("CODIGO_MODALIDADE_TRANSPORTE").AsString(QStringLiteral("77"));
        dialogs.Expect(QStringLiteral("Modalidade de Transporte não encontrada!"));
        EXPECT_THROW(Sai(d.DBEdit17), EAbort);
    });
    // A category that fixes only the freight modality locks the whole tab.
    NaNota(93, [&](Janela& d) {
        EXPECT_EQ(Texto("TIPO_FRETE"), QStringLiteral("F"));
        EXPECT_FALSE(d.PnlTransporte->Enabled());
        EXPECT_FALSE(d.Pn_ModalidadeFrete->Enabled());
    });
}

TEST_F(Cabecalho, ACteProposesThePartnersCarrierAndAStoredInvoiceAsksBeforeReplacingIt)
{
    Fornecedor(871, QStringLiteral("87.000.000/0001-71"));
    Fornecedor(872, QStringLiteral("87.000.000/0002-72"));
    // The supplier's entity is not its code: the carrier is registered on the entity.
    Entidade(8710, 1);
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.FORNECEDOR SET ID_ENTIDADE = 8710 WHERE CODIGO_FORNECEDOR = 871"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE, PLACA_VEICULO, UF_PLACA) "
                                "VALUES (871, 'TRANSP 871', 8710, 'ABC1D23', 'PR'), (872, 'TRANSP DA ENTIDADE 871', 871, 'QQQ1Q11', 'PR'), "
                                "(873, 'TRANSP INATIVA', 873, 'XYZ9A87', 'SC')"));
    Entidade(873, 0);
    CategoriaEntrada(94, QStringLiteral("ID_MODELO_DOCUMENTO_EFD"), QStringLiteral("3"));
    NaNota(94, [&](Janela& d) {
        ASSERT_EQ(Texto("CODIGO_MODELO_DOCUMENTO"), QStringLiteral("57"));
        ASSERT_TRUE(d.tbsTransporte->TabVisible());
        Campo("PLACA_VEICULO").AsString(QStringLiteral("OUT0A00"));
        Codigo(d, 871);
        EXPECT_EQ(Campo("SEQUENCIAL_TRANSPORTADORA").AsFloat(), 871) << "found through the supplier's entity";
        EXPECT_EQ(Texto("RAZAO_SOCIAL"), QStringLiteral("TRANSP 871"));
        EXPECT_EQ(Texto("PLACA_VEICULO"), QStringLiteral("ABC1D23")) << "the registered plate over the typed one";
        // A partner without a carrier registration clears it.
        Codigo(d, 872);
        EXPECT_TRUE(Campo("SEQUENCIAL_TRANSPORTADORA").IsNull());
        // Unknown and inactive carriers.
        Campo("SEQUENCIAL_TRANSPORTADORA").AsFloat(879);
        dialogs.Expect(QStringLiteral("Tranportadora não encontrada ou não cadastrada!"));
        EXPECT_THROW(Sai(d.DBEdit13), EAbort);
        Campo("SEQUENCIAL_TRANSPORTADORA").AsFloat(873);
        dialogs.Expect(QStringLiteral("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "));
        EXPECT_THROW(Sai(d.DBEdit13), EAbort);
        EXPECT_EQ(Texto("RAZAO_SOCIAL"), QStringLiteral("TRANSP INATIVA")) << "plate and name already copied";
        // On a stored invoice with another carrier the user is asked; No keeps it.
        f->Q_Nota_Entrada.Cancel();
        f->Q_Nota_Entrada.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant(7101.0), {});
        f->Q_Nota_Entrada.Edit();
        Campo("CODIGO_MODELO_DOCUMENTO").AsString(QStringLiteral("57"));
        Campo("SEQUENCIAL_TRANSPORTADORA").AsFloat(1);
        d.v_codigo_fornecedor_old = Variant(501.0);
        Campo("CODIGO_FORNECEDOR").AsFloat(871);
        dialogs.Expect(QStringLiteral("Deseja alterar a Transportadora da aba de Transporte ?"), mrNo);
        d.SugereTransportadora();
        EXPECT_EQ(Campo("SEQUENCIAL_TRANSPORTADORA").AsFloat(), 1);
        dialogs.Expect(QStringLiteral("Deseja alterar a Transportadora da aba de Transporte ?"), mrYes);
        d.SugereTransportadora();
        EXPECT_EQ(Campo("SEQUENCIAL_TRANSPORTADORA").AsFloat(), 871);
    });
}

// ---- accounting and energy ----------------------------------------------------------------

TEST_F(Cabecalho, TheUnifiedAccountFixesClearsOrLimitsTheCostObjectAndAClosedInvoiceKeepsItsState)
{
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET PLANO_CONTAS_UNIFICADO = 1"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO) VALUES "
                                "(4501, 'UM OBJETO', 1, 1), (4502, 'SEM CENTRO', 1, 1), (4503, 'TRES OBJETOS', 1, 1), (4504, 'DESATIVADA', 0, 1), "
                                "(4505, 'SEM FINANCEIRO', 1, 0)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, POSSUI_CENTRO_CUSTO) VALUES "
                                "(951, 1, 4501, 1), (952, 1, 4502, 0), (953, 1, 4503, 1)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES "
                                "(61, 'FROTA', 1), (62, 'OFICINA', 1), (63, 'CAMPO', 1), (64, 'SEDE', 1), (65, 'PARADO', 0)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES "
                                "(951, 61), (953, 62), (953, 63), (953, 64)"));
    NaNota(71, [&](Janela& d) {
        ASSERT_EQ(d.plano_contas_unificado, 1);
        EXPECT_EQ(d.L_Empenho->Caption(), QStringLiteral("Conta Contábil"));
        Campo("CODIGO_EMPENHO").AsFloat(4501);
        d.DBEdit23->Text(QStringLiteral("4501"));
        Sai(d.DBEdit23);
        EXPECT_EQ(Texto("DESCRICAO_EMPENHO"), QStringLiteral("UM OBJETO"));
        EXPECT_EQ(Campo("CODIGO_OBJETO_CUSTO").AsFloat(), 61);
        EXPECT_FALSE(d.b_objeto_custo->Enabled());
        EXPECT_TRUE(d.DBEdit24->ReadOnly());
        Campo("CODIGO_EMPENHO").AsFloat(4502);
        d.DBEdit23->Text(QStringLiteral("4502"));
        Sai(d.DBEdit23);
        EXPECT_TRUE(Campo("CODIGO_OBJETO_CUSTO").IsNull()) << "no cost centre: no cost object";
        EXPECT_FALSE(d.b_objeto_custo->Enabled());
        // On a closed invoice a cost-centre account leaves the controls as they were.
        Campo("SITUACAO").AsString(QStringLiteral("F"));
        d.verifica_conta_contabil(4503);
        EXPECT_FALSE(d.b_objeto_custo->Enabled());
        Campo("SITUACAO").AsString(QStringLiteral("A"));
        Campo("CODIGO_EMPENHO").AsFloat(4503);
        // Three linked cost objects: the look-up lists those three.
        int linhas = 0;
        modal.On(QStringLiteral("TF_PesquisaGlobal"), [&](TForm& p) {
            auto& pesquisa = static_cast<TF_PesquisaBase&>(p);
            if (!pesquisa.Query->Active()) pesquisa.Query->Open();
            linhas = pesquisa.Query->RecordCount();
            return mrCancel;
        });
        d.b_objeto_custo->Click();
        EXPECT_EQ(linhas, 3);
        EXPECT_TRUE(d.b_objeto_custo->Enabled());
        // Inactive or unknown cost objects and accounts.
        Campo("CODIGO_OBJETO_CUSTO").AsFloat(65);
        d.DBEdit24->Text(QStringLiteral("65"));
        dialogs.Expect(QStringLiteral("Objeto de Custo não esta Ativo!!"));
        EXPECT_THROW(Sai(d.DBEdit24), EAbort);
        struct Caso {
            double empenho;
            const char* aviso;
        };
        for (const Caso& c : {Caso{4504, "Conta Contábil Desativada!!"}, Caso{4505, "Conta Contábil não ativada para Financeiro!!"}}) {
            Campo("CODIGO_EMPENHO").AsFloat(c.empenho);
            d.DBEdit23->Text(QString::number(c.empenho));
            dialogs.Expect(QString::fromUtf8(c.aviso));
            EXPECT_THROW(Sai(d.DBEdit23), EAbort) << c.aviso;
        }
    });
}

TEST_F(Cabecalho, AnEnergyBillTakesTheCompanyDefaultsWithoutOverwritingAChoice)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO, CODIGO_MODELO, DESCRICAO, ELETRONICO) "
                                "VALUES (96, '06', '06', 'CONTA DE ENERGIA', 0)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA, CODIGO_TIPO_LIGACAO, CODIGO_GRUPO_TENSAO) VALUES (1, '2', '1')"));
    NaNota(71, [&](Janela& d) {
        Campo("CODIGO_MODELO_DOCUMENTO").AsString(QStringLiteral("06"));
        Sai(d.DBEdtModeloDocumento);
        EXPECT_TRUE(d.tbsEnergia->TabVisible());
        EXPECT_EQ(Texto("CODIGO_TIPO_LIGACAO"), QStringLiteral("2"));
        EXPECT_EQ(Texto("CODIGO_GRUPO_TENSAO"), QStringLiteral("1"));
        Campo("CODIGO_TIPO_LIGACAO").AsString(QStringLiteral("3"));
        Campo("CODIGO_GRUPO_TENSAO").AsString(QStringLiteral("0"));
        d.ConfiguraAbaEnergia();
        EXPECT_EQ(Texto("CODIGO_TIPO_LIGACAO"), QStringLiteral("3")) << "a choice stays";
        EXPECT_EQ(Texto("CODIGO_GRUPO_TENSAO"), QStringLiteral("1"));
        Campo("CODIGO_MODELO_DOCUMENTO").AsString(QStringLiteral("55"));
        Sai(d.DBEdtModeloDocumento);
        EXPECT_FALSE(d.tbsEnergia->TabVisible());
        EXPECT_EQ(Campo("CODIGO_TIPO_LIGACAO").AsFloat(), 0);
        EXPECT_EQ(Campo("CODIGO_GRUPO_TENSAO").AsFloat(), 0);
    });
}

// ---- contract instalment and closings -----------------------------------------------------

namespace {
class Fechamentos : public Cabecalho {
protected:
    // The stored demo invoice 7101 (supplier 501, open) on the window.
    void NaNotaGuardada(const std::function<void(Janela&)>& corpo)
    {
        ASSERT_NO_FATAL_FAILURE(ListaTodasEPosiciona(7101.0));
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
            corpo(static_cast<Janela&>(tela));
            if (f->Q_Nota_Entrada.State() != dsBrowse) f->Q_Nota_Entrada.Cancel();
            return mrCancel;
        });
        f->B_AlteraClick(f->B_Altera);
    }
    // The rows of the next search dialog, counted, and the row of `codigo` in `coluna` chosen
    // (none: cancelled).
    void NaPesquisa(int& linhas, const QString& coluna = {}, double codigo = 0)
    {
        modal.On(QStringLiteral("TF_PesquisaGlobal5"), [&linhas, coluna, codigo](TForm& p) {
            auto& pesquisa = static_cast<TF_PesquisaBase&>(p);
            if (!pesquisa.Query->Active()) pesquisa.Query->Open();
            linhas = pesquisa.Query->RecordCount();
            if (coluna.isEmpty()) return mrCancel;
            EXPECT_TRUE(pesquisa.Query->Locate(coluna, Variant(codigo), {}));
            return mrOk;
        });
    }
};
} // namespace

TEST_F(Fechamentos, TheContractsInstalmentsAreTheFreeOpenTitlesAndTheInvoiceKeepsItsOwn)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TIPO_CONTRATO (ID_TIPO_CONTRATO, DESCRICAO) VALUES (97, 'ALUGUEL')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.CONTRATO (ID_CONTRATO, ID_TIPO_CONTRATO, CODIGO_FORNECEDOR, DESCRICAO) VALUES "
                                "(971, 97, 501, 'ALUGUEL GALPAO'), (972, 97, 502, 'ALUGUEL OUTRO')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, VALOR, DATA_VENCIMENTO, "
                                "ID_CONTRATO, DATA_BAIXA) VALUES (9711, 1, 'C971-1', 100, TRUNC(SYSDATE) + 5, 971, NULL), "
                                "(9712, 1, 'C971-2', 200, TRUNC(SYSDATE) + 35, 971, NULL), (9713, 1, 'C971-3', 300, TRUNC(SYSDATE) + 65, 971, TRUNC(SYSDATE)), "
                                "(9721, 1, 'C972-1', 50, TRUNC(SYSDATE) + 5, 972, NULL)"));
    // This invoice holds the first instalment, another one the second.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET SEQUENCIAL_TITULO_PAGAR = 9711, ID_CONTRATO = 971 WHERE SEQUENCIAL_NOTA_ENTRADA = 7101"));
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET SEQUENCIAL_TITULO_PAGAR = 9712, ID_CONTRATO = 971 WHERE SEQUENCIAL_NOTA_ENTRADA = 7102"));
    NaNotaGuardada([&](Janela& d) {
        int linhas = 0;
        NaPesquisa(linhas, QStringLiteral("Contrato"), 971);
        d.btnContrato->Click();
        EXPECT_EQ(linhas, 1) << "only the supplier's contract with a pending value";
        EXPECT_EQ(Texto("DESCRICAO_CONTRATO"), QStringLiteral("ALUGUEL GALPAO"));
        NaPesquisa(linhas, QStringLiteral("Sequencial"), 9711);
        d.btnParcela->Click();
        EXPECT_EQ(linhas, 1) << "the instalment another invoice holds and the settled one are not offered";
        EXPECT_EQ(Texto("NUMERO_TITULO"), QStringLiteral("C971-1"));
        EXPECT_EQ(Campo("VALOR_TITULO").AsFloat(), 100);
        EXPECT_EQ(Campo("VENCIMENTO_PARCELA").AsDateTime().DatePart(), demo.Hoje() + 5);
        // A number that does not exist leaves the value and the due date.
        Campo("SEQUENCIAL_TITULO_PAGAR").Clear();
        Campo("NUMERO_TITULO").AsString(QStringLiteral("C971-9"));
        Sai(d.edtParcela);
        EXPECT_EQ(Texto("NUMERO_TITULO"), QStringLiteral("C971-9"));
        EXPECT_EQ(Campo("VALOR_TITULO").AsFloat(), 100);
        // Due on the entry date is accepted, a day before refused.
        d.contrato_despesa = 1;
        Campo("DATA_ENTRADA").AsDateTime(demo.Hoje());
        Campo("VENCIMENTO_PARCELA").AsDateTime(demo.Hoje());
        Sai(d.edtDataVencimento);
        Campo("VENCIMENTO_PARCELA").AsDateTime(demo.Hoje() - 1);
        dialogs.Expect(QStringLiteral("Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título do contrato!"));
        EXPECT_THROW(Sai(d.edtDataVencimento), EAbort);
        // A typed contract of another supplier is not checked against the invoice's: it is taken
        // with its description (only the look-up keeps to the supplier's contracts).
        Campo("ID_CONTRATO").AsFloat(972);
        Sai(d.edtContrato);
        EXPECT_EQ(Campo("ID_CONTRATO").AsFloat(), 972);
        EXPECT_EQ(Texto("DESCRICAO_CONTRATO"), QStringLiteral("ALUGUEL OUTRO"));
        // An instalment without a contract, a contract without a supplier.
        Campo("ID_CONTRATO").Clear();
        Campo("NUMERO_TITULO").AsString(QStringLiteral("C971-1"));
        dialogs.Expect(QStringLiteral("É necessário informar o contrato!"));
        EXPECT_THROW(Sai(d.edtParcela), EAbort);
        Campo("CODIGO_FORNECEDOR").Clear();
        Campo("ID_CONTRATO").AsFloat(971);
        dialogs.Expect(QStringLiteral("É necessário informar o fornecedor!"));
        EXPECT_THROW(Sai(d.edtContrato), EAbort);
        EXPECT_TRUE(Campo("ID_CONTRATO").IsNull());
    });
}

TEST_F(Fechamentos, ASalesCommissionClosingIsFreeCalculatedAfterTheStartAndOfTheSuppliersRepresentative)
{
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET INICIO_FECHAMENTO_COMISSAO = TRUNC(SYSDATE) + 10/24"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, NOME, ID_ENTIDADE, NOME_FANTASIA) VALUES "
                                "(981, 'REPRESENTANTE DO VALE', 501, 'REP VALE'), (982, 'REPRESENTANTE SERRA', 502, 'REP SERRA')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.CONTA_CORRENTE_AGENTE (ID_CONTA_CORRENTE_AGENTE, CODIGO_REPRESENTANTE, DATA_CRIACAO, VALOR, "
                                "ID_HISTORICO_CALCULO_COMISSAO) VALUES (9801, 981, TRUNC(SYSDATE) + 8/24, 10, 1), (9802, 981, TRUNC(SYSDATE) + 12/24, 20, 1), "
                                "(9803, 981, TRUNC(SYSDATE) + 12/24, 30, 1), (9804, 982, TRUNC(SYSDATE) + 12/24, 40, 1), "
                                "(9805, 981, TRUNC(SYSDATE) + 12/24, 50, NULL)"));
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET ID_CONTA_CORRENTE_AGENTE = 9803 WHERE SEQUENCIAL_NOTA_ENTRADA = 7102"));
    NaNotaGuardada([&](Janela& d) {
        d.valida_comissao = true;
        int linhas = 0;
        NaPesquisa(linhas);
        d.SbtContaCorrente->Click();
        EXPECT_EQ(linhas, 2) << "the day of the start counts in the look-up; held and uncalculated closings do not";
        const auto digita = [&](double codigo) {
            Campo("ID_CONTA_CORRENTE_AGENTE").AsFloat(codigo);
            d.DBContaCorrente->Text(QString::number(codigo));
            Sai(d.DBContaCorrente);
        };
        // Earlier in the day than the start, held by another invoice: not found.
        for (double c : {9801.0, 9803.0}) {
            dialogs.Expect(QStringLiteral("Comissão de Fechamento inválida ou não foi fechada a comissão!"));
            digita(c);
            EXPECT_TRUE(Campo("ID_CONTA_CORRENTE_AGENTE").IsNull()) << c;
        }
        dialogs.Expect(QStringLiteral("Fornecedor informado na nota diferente do representante informado no fechamento da comissão!"));
        digita(9804);
        EXPECT_TRUE(Campo("ID_CONTA_CORRENTE_AGENTE").IsNull());
        digita(9802);
        EXPECT_EQ(Campo("ID_CONTA_CORRENTE_AGENTE").AsFloat(), 9802);
    });
}

TEST_F(Fechamentos, APurchaseFreightClosingIsOfTypeFgAndItsNotFoundTextNamesTheFreight)
{
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET INI_FECHAMENTO_COMISSAO_COMPRA = TRUNC(SYSDATE) - 30"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.ESPECIE_COMISSAO (ID_ESPECIE_COMISSAO, DESCRICAO, GERAR_TITULO) VALUES (91, 'SEM TITULO', 0), "
                                "(92, 'COM TITULO', 1)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.CONTA_CORRENTE_ENTIDADE (ID_CONTA_CORRENTE_ENTIDADE, ID_ENTIDADE, TIPO, ID_ESPECIE_COMISSAO, "
                                "DATA_CRIACAO, ORIGEM, VALOR) VALUES (9901, 501, 'FG', 91, TRUNC(SYSDATE), 'E', 70), "
                                "(9902, 501, 'CG', 91, TRUNC(SYSDATE), 'E', 80), (9903, 501, 'FG', 92, TRUNC(SYSDATE), 'E', 90), "
                                "(9904, 502, 'FG', 91, TRUNC(SYSDATE), 'E', 60)"));
    NaNotaGuardada([&](Janela& d) {
        d.valida_fechamento_frete_compra = true;
        int linhas = 0;
        NaPesquisa(linhas, QStringLiteral("Código Fechamento Comissão"), 9901);
        d.b_comissaoentidade->Click();
        EXPECT_EQ(linhas, 1) << "only the supplier's freight closing whose species makes no title";
        EXPECT_EQ(Campo("ID_CONTA_CORRENTE_ENTIDADE").AsFloat(), 9901);
        const auto digita = [&](double codigo) {
            Campo("ID_CONTA_CORRENTE_ENTIDADE").AsFloat(codigo);
            d.DBE_ComissaoEntidade->Text(QString::number(codigo));
            Sai(d.DBE_ComissaoEntidade);
        };
        dialogs.Expect(QStringLiteral("Código de Fechamento não Localizado!\rVerifique se o Frete Compra foi fechado ou \r"
                                      "Se este fechamento já foi relacionado a um outra Nota Entrada ou \r"
                                      "Se está setado a Data de Início do Processo de Fechamento de Frete Compra no Config do Sistema ou \r"
                                      "Se a Espécie de Comissão de Fechamento está configurada para gerar título a pagar!"));
        digita(9902);
        EXPECT_TRUE(Campo("ID_CONTA_CORRENTE_ENTIDADE").IsNull());
        dialogs.Expect(QStringLiteral("Fornecedor informado na nota diferente da entidade informada no fechamento da comissão!"));
        digita(9904);
        EXPECT_TRUE(Campo("ID_CONTA_CORRENTE_ENTIDADE").IsNull());
        // The commission kind names the commission.
        d.valida_fechamento_frete_compra = false;
        d.valida_comissao_compra = true;
        dialogs.Expect(QStringLiteral("Código de Fechamento não Localizado!\rVerifique se a Comissão Compra foi fechada ou \r"
                                      "Se este fechamento já foi relacionado a um outra Nota Entrada ou \r"
                                      "Se está setado a Data de Início do Processo de Fechamento de Comissão de Compra no Config do Sistema ou \r"
                                      "Se a Espécie de Comissão de Fechamento está configurada para gerar título a pagar!"));
        digita(9901);
        digita(9902);
        EXPECT_EQ(Campo("ID_CONTA_CORRENTE_ENTIDADE").AsFloat(), 9902);
    });
}

TEST_F(Cabecalho, EveryHeaderStatementPrepares)
{
    using namespace NotaEntradaCabecalhoSQL;
    for (const QString& sql :
         {FornecedorPorCodigoOuCnpj(), FornecedorPaisEntidade(), FornecedoresDoCnpj(), FornecedorNomeUF(), ClientePorCodigoOuCnpj(), UFPropriedade(),
          PropriedadeCliente(), PesquisaFornecedor(), PesquisaCliente(), PesquisaPropriedadeFornecedor(), PesquisaPropriedadeCliente(), Empresa(),
          PesquisaEmpresa(), Modelo(), SerieFormatada(), ConsultaChaveAcessoSefaz(), PesquisaMoeda(), PesquisaSolicitante(), ModalidadeFrete(),
          ModalidadeTransporteCategoria(), TransportadoraDaEntidade(), Transportadora(), ModalidadeTransporte(), PesquisaTransportadora(),
          PesquisaModalidadeTransporte(), PesquisaCidade(), PesquisaEmpenho(), PesquisaEmpenhoContaUnificada(), Empenho(), PesquisaObjetoCusto(),
          PesquisaObjetoCustoDaConta(), ObjetoCustoAtivo(), TipoLigacao(), GrupoTensao(), EnergiaEmpresa(), PesquisaContrato(), ContratoPendente(),
          PesquisaParcela(), Parcela(), PesquisaComissaoVenda(), ComissaoVenda(), PesquisaFechamentoEntidade(), FechamentoEntidade()})
        EXPECT_EQ(demo.Conexao->Check(sql), QStringList()) << sql.toStdString();
}
