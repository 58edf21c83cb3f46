// The purchase-invoice browser on the embedded demo database: every statement prepares
// (the search with its stretches on and off, each search field on each tab, the record's
// writes), the window lists the demo invoices by status and period, the XML tab reads the
// stored CT-e, a new invoice is saved through the detail window, an invoice with a
// delivered purchase order is kept, and a picture of the list is saved.
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/U_Nota_Entrada_Novo_p.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "support/SalvaTela.h"
#include "tests/purchases/invoices/NotaEntradaDemo.h"
#include "tests/support/DemoEmbutido.h"
#include <gtest/gtest.h>

namespace {

const QString kChaveCteDemo = QStringLiteral("35261255666777000144570010000000771000000776");
const QString kChaveNotaDemo = QStringLiteral("35261211222333000181550010000041011000041014");

class NotaEntradaEmbutida : public NotaEntradaDemo {
protected:
    // The keys listed, in the list's order.
    QStringList Listadas(TQuery& q, const char* campo = "SEQUENCIAL_NOTA_ENTRADA")
    {
        QStringList l;
        for (q.First(); !q.Eof(); q.Next()) l << q.FieldByName(QLatin1String(campo)).AsString();
        q.First();
        return l;
    }
    void Pesquisa(const QString& campo, const QString& operador, const QString& texto)
    {
        f->ComboCampo->ItemIndex(CamposPesquisaNotaEntrada().indexOf(campo));
        f->ComboOperador->ItemIndex(OperadoresPesquisaNotaEntrada().indexOf(operador));
        f->Word_Search->Caption(texto);
        f->btnLocalizaClick(f->btnLocaliza);
    }
    void Situacoes(std::initializer_list<TcxCheckBox*> marcadas)
    {
        for (const char* s : {"A", "V", "D", "C", "R", "F", "O", "L"}) f->CaixaSituacao(QLatin1String(s))->Checked(false);
        for (TcxCheckBox* c : marcadas) c->Checked(true);
    }
};

} // namespace

TEST_F(NotaEntradaEmbutida, EveryStatementPrepares)
{
    const QString pesquisa = NotaEntradaNovoSQL::Pesquisa();
    const QStringList trechos{QStringLiteral("CHAVE"), QStringLiteral("DATA")};
    const QString desligada = HabilitaTrechosTexto(pesquisa, trechos, false);
    EXPECT_EQ(demo.Conexao->Check(desligada), QStringList()) << "all stretches off";
    EXPECT_EQ(demo.Conexao->Check(HabilitaTrechosTexto(desligada, trechos, true)), QStringList()) << "all stretches on";
    for (const QString& t : trechos)
        EXPECT_EQ(demo.Conexao->Check(HabilitaTrechosTexto(desligada, {t}, true)), QStringList()) << t.toStdString();
    // Each field's condition on each tab's statement.
    const std::pair<TAbaPesquisaEntrada, QString> abas[] = {{TAbaPesquisaEntrada::NotasEntrada, pesquisa},
                                                             {TAbaPesquisaEntrada::ImportacaoXml, NotaEntradaNovoSQL::ImportaXml()},
                                                             {TAbaPesquisaEntrada::MultiCte, NotaEntradaNovoSQL::MultiCte()}};
    for (const auto& [aba, sql] : abas)
        for (const QString& campo : CamposPesquisaNotaEntrada()) {
            const TCondicaoPesquisaEntrada c = CondicaoPesquisaNotaEntrada(aba, campo, QStringLiteral("="), QStringLiteral("1"));
            ASSERT_TRUE(c.Valida);
            QString com = sql;
            com.replace(QStringLiteral("/*FILTRO*/"), c.Condicao);
            EXPECT_EQ(demo.Conexao->Check(com), QStringList()) << static_cast<int>(aba) << " " << campo.toStdString();
        }
    for (const QStringList& s : {NotaEntradaNovoSQL::Inclusao(), NotaEntradaNovoSQL::Alteracao(), NotaEntradaNovoSQL::Exclusao()})
        EXPECT_EQ(demo.Conexao->Check(s.join(QLatin1Char('\n'))), QStringList()) << s.first().toStdString();
    for (const QString& s : {NotaEntradaNovoSQL::Empresas(), NotaEntradaNovoSQL::ParametrosNotaEntrada(), NotaEntradaNovoSQL::ConfigNorva(),
                             NotaEntradaNovoSQL::FluxoEntrada(), NotaEntradaNovoSQL::ParametrosNFe(), NotaEntradaNovoSQL::NotaSuprimento(),
                             NotaEntradaNovoSQL::EmpresaNovaNota(), NotaEntradaNovoSQL::ProximaNota(), NotaEntradaNovoSQL::BoletimRecebido(),
                             NotaEntradaNovoSQL::OrdemCompraEntregue(), NotaEntradaNovoSQL::Fornecedores()})
        EXPECT_EQ(demo.Conexao->Check(s), QStringList()) << s.left(80).toStdString();
}

TEST_F(NotaEntradaEmbutida, TheWindowListsTheCompanysInvoicesByStatusAndPeriod)
{
    f->Show();
    EXPECT_EQ(f->EmpresaSelecionada(), 1);
    // The open, warned, divergent, awaiting-analysis and analysed invoices of the last 60
    // days; the return (7110) too; the closed, cancelled, denied, other company's and old
    // ones not. Newest entry first.
    EXPECT_EQ(Listadas(f->Q_Nota_Entrada), (QStringList{"7110", "7101", "7102", "7103", "7104", "7105", "7109"}));
    // Company 1 uses the divergence console: the two analysis boxes show.
    EXPECT_TRUE(f->ChkAgAnalise->Visible());
    EXPECT_EQ(f->CkbFechadas->Left(), 1079);
    // The legend from the database.
    EXPECT_EQ(f->CkbAbertas->Caption(), QStringLiteral("* Abertas"));
    EXPECT_EQ(f->CkbDivergentes->Font().Color(), clRed);
    EXPECT_EQ(f->CkbFechadas->Font().Color(), clGreen);
    // The descriptions of each row.
    ASSERT_TRUE(f->Q_Nota_Entrada.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant(7101.0), {}));
    EXPECT_EQ(f->Q_Nota_Entrada.FieldByName(QStringLiteral("DESCRICAO_SITUACAO")).AsString(), QStringLiteral("ABERTA"));
    EXPECT_EQ(f->Q_Nota_Entrada.FieldByName(QStringLiteral("MDE")).AsString(), QStringLiteral("Sim/Confirmado"));
    EXPECT_EQ(f->Q_Nota_Entrada.FieldByName(QStringLiteral("NOME_CLIENTE_FORNECEDOR")).AsString().isEmpty(), false);
    ASSERT_TRUE(f->Q_Nota_Entrada.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant(7110.0), {}));
    EXPECT_EQ(f->Q_Nota_Entrada.FieldByName(QStringLiteral("CODIGO_CLIENTE_FORNECEDOR")).AsFloat(), 101);
    EXPECT_EQ(f->Q_Nota_Entrada.FieldByName(QStringLiteral("DEVOLUCAO")).AsFloat(), 1);

    // Each box alone lists its status; closed takes the settled divergence too.
    const std::pair<TcxCheckBox*, QStringList> casos[] = {
        {f->CkbAbertas, {"7110", "7101"}}, {f->CkbAdvertencia, {"7102"}}, {f->CkbDivergentes, {"7103", "7109"}},
        {f->ChkAgAnalise, {"7104"}},       {f->ChkAnalisado, {"7105"}},   {f->CkbFechadas, {"7106", "7109"}},
        {f->CkbCanceladas, {"7107"}},      {f->CkbDenegadas, {"7108"}}};
    for (const auto& [caixa, notas] : casos) {
        Situacoes({caixa});
        f->btnLocalizaClick(f->btnLocaliza);
        EXPECT_EQ(Listadas(f->Q_Nota_Entrada), notas) << caixa->Name().toStdString();
    }
    // A longer period brings the old open invoice; "<Todas>" the other company's.
    Situacoes({f->CkbAbertas});
    f->DataInicialEd->Date(demo.Hoje() - 200);
    f->btnLocalizaClick(f->btnLocaliza);
    EXPECT_EQ(Listadas(f->Q_Nota_Entrada), (QStringList{"7110", "7101", "7112"}));
    f->Combo_Empresa->KeyValue(Variant(0.0));
    f->btnLocalizaClick(f->btnLocaliza);
    EXPECT_EQ(Listadas(f->Q_Nota_Entrada), (QStringList{"7110", "7101", "7111", "7112"}));
    f->Combo_Empresa->KeyValue(Variant(1.0));
    f->DataInicialEd->Date(demo.Hoje() - 60);

    // The word search on the invoice tab.
    Situacoes({f->CkbAbertas, f->CkbAdvertencia, f->CkbDivergentes, f->ChkAgAnalise, f->ChkAnalisado});
    Pesquisa(QStringLiteral("Documento"), QStringLiteral("="), QStringLiteral("4103"));
    EXPECT_EQ(Listadas(f->Q_Nota_Entrada), QStringList{"7103"});
    Pesquisa(QStringLiteral("Código Emitente"), QStringLiteral("="), QStringLiteral("502"));
    EXPECT_EQ(Listadas(f->Q_Nota_Entrada), (QStringList{"7102", "7104"}));
    Pesquisa(QStringLiteral("Nome Emitente"), QStringLiteral("Contendo"), QStringLiteral("'"));
    EXPECT_EQ(Listadas(f->Q_Nota_Entrada), QStringList()) << "a quote is a value, never text of the statement";
    // A key, typed with its separators, finds the invoice whatever the period and boxes.
    Situacoes({f->CkbCanceladas});
    f->DataInicialEd->Date(demo.Hoje());
    Pesquisa(QStringLiteral("Chave de Acesso"), QStringLiteral("="), QStringLiteral("35-2611-22.333.444/0001-05-55-001-000004112-100004112-5"));
    EXPECT_EQ(Listadas(f->Q_Nota_Entrada), QStringList{"7112"});
    EXPECT_TRUE(SalvaTela(f->Widget()->grab().toImage(), QStringLiteral("nota_entrada_chave.png")));
}

TEST_F(NotaEntradaEmbutida, TheXmlTabListsWhatWasIssuedToTheCompanyAndReadsTheStoredCte)
{
    f->Show();
    f->cxDataInicial->Date(demo.Hoje() - 10);
    f->pgPrincipal->ActivePage(f->tsImportacaoXML);
    f->pgPrincipalChange(f->pgPrincipal);
    // Not yet entered: the NF-e, the CT-e and the cancelled NF-e; 304 is invoice 7101's key.
    EXPECT_EQ(Listadas(f->Q_ImportaXML, "ID_MDECONSULTARETORNO"), (QStringList{"303", "302", "301"}));
    EXPECT_FALSE(f->B_Novo->Enabled());
    ASSERT_TRUE(f->Q_ImportaXML.Locate(QStringLiteral("CHAVE"), Variant(kChaveCteDemo), {}));
    // The CT-e's issuer, name and value come from its stored XML.
    EXPECT_EQ(f->Q_ImportaXML.FieldByName(QStringLiteral("CNPJ")).AsString(), QStringLiteral("55666777000144"));
    EXPECT_EQ(f->Q_ImportaXML.FieldByName(QStringLiteral("NOMEEMITENTE")).AsString(), QStringLiteral("TRANSPORTES RAPIDO SUL LTDA"));
    EXPECT_DOUBLE_EQ(f->Q_ImportaXML.FieldByName(QStringLiteral("VALORTOTAL")).AsFloat(), 1830.55);
    EXPECT_EQ(f->Q_ImportaXML.FieldByName(QStringLiteral("MULTICTE")).AsString(), QStringLiteral("Sim"));
    ASSERT_TRUE(f->Q_ImportaXML.Locate(QStringLiteral("ID_MDECONSULTARETORNO"), Variant(301.0), {}));
    EXPECT_EQ(f->Q_ImportaXML.FieldByName(QStringLiteral("MDEDESCRICAO")).AsString(), QStringLiteral("Ciência da Operação"));
    // The search by the issuer's CNPJ, typed with separators, on the same tab.
    Pesquisa(QStringLiteral("CPF/CNPJ Emitente"), QStringLiteral("="), QStringLiteral("33.444.555/0001-66"));
    EXPECT_EQ(Listadas(f->Q_ImportaXML, "ID_MDECONSULTARETORNO"), QStringList{"301"});
    Pesquisa(QStringLiteral("Documento"), QStringLiteral("="), QStringLiteral("77"));
    EXPECT_EQ(Listadas(f->Q_ImportaXML, "ID_MDECONSULTARETORNO"), QStringList{"302"});
    // Back on the invoice tab the list is searched again and the commands come back.
    Pesquisa(QStringLiteral("Documento"), QStringLiteral("="), QString());
    f->pgPrincipal->ActivePage(f->tsNotasEntrada);
    f->pgPrincipalChange(f->pgPrincipal);
    EXPECT_TRUE(f->B_Novo->Enabled());
    EXPECT_EQ(f->Q_Nota_Entrada.RecordCount(), 7);
}

TEST_F(NotaEntradaEmbutida, TheMultiCteTabListsTheShippersUnfinishedCteAndLeadsToTheImport)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET ATIVAR_INTEGRACAO_MULTI_CTE = 1 WHERE CODIGO_EMPRESA = 1"));
    f->Show();
    EXPECT_TRUE(f->tsMultiCte->TabVisible());
    f->cxDataInicialMultiCTE->Date(demo.Hoje() - 10);
    f->pgPrincipal->ActivePage(f->tsMultiCte);
    f->pgPrincipalChange(f->pgPrincipal);
    ASSERT_EQ(f->Q_MultiCTE.RecordCount(), 1);
    EXPECT_EQ(f->Q_MultiCTE.FieldByName(QStringLiteral("CTE_CHAVE_ACESSO")).AsString(), kChaveCteDemo);
    EXPECT_EQ(f->Q_MultiCTE.FieldByName(QStringLiteral("TIPO")).AsString(), QStringLiteral("MultiCTe"));
    EXPECT_TRUE(f->Q_MultiCTE.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).IsNull());
    // With no invoice yet the inconsistency leads to the XML tab, on the CT-e's key; the
    // search the user had comes back.
    Pesquisa(QStringLiteral("Nome Emitente"), QStringLiteral("Contendo"), QString());
    f->btnPosicinarInconcistenciaClick(nullptr);
    EXPECT_EQ(f->pgPrincipal->ActivePage(), f->tsImportacaoXML);
    EXPECT_EQ(Listadas(f->Q_ImportaXML, "CHAVE"), QStringList{kChaveCteDemo});
    EXPECT_EQ(f->ComboCampo->Caption(), QStringLiteral("Nome Emitente"));
    EXPECT_EQ(f->Word_Search->Caption(), QString());
}

TEST_F(NotaEntradaEmbutida, ANewInvoiceIsSavedThroughTheDetailWindow)
{
    f->Show();
    modal.Always(QStringLiteral("TF_Consulta_Divergencia_Detalhe_Novo"), [](TForm&) { return mrOk; });
    double nova = 0;
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& d) {
        TQuery& n = f->Q_Nota_Entrada;
        EXPECT_EQ(n.State(), dsInsert);
        nova = n.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat();
        EXPECT_EQ(n.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(), 1);
        EXPECT_EQ(n.FieldByName(QStringLiteral("SITUACAO")).AsString(), QStringLiteral("A"));
        EXPECT_FALSE(n.FieldByName(QStringLiteral("SENHA")).IsNull());
        // The window's partner fields stand for the supplier.
        auto& detalhe = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(d);
        EXPECT_EQ(detalhe.DBEdit1->DataField(), QStringLiteral("CODIGO_FORNECEDOR"));
        n.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).AsFloat(71);
        n.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsFloat(501);
        n.FieldByName(QStringLiteral("NOTA_ENTRADA")).AsFloat(4199);
        n.FieldByName(QStringLiteral("CODIGO_MODELO_DOCUMENTO")).AsString(QStringLiteral("01"));
        n.FieldByName(QStringLiteral("SERIE")).AsString(QStringLiteral("1"));
        n.FieldByName(QStringLiteral("ESPECIE")).AsString(QStringLiteral("NFE"));
        n.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime(demo.Hoje() - 1);
        n.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(99.9);
        // The vehicle, the physical reception and the return's financial rule are stored too.
        n.FieldByName(QStringLiteral("PLACA_VEICULO")).AsString(QStringLiteral("ABC1D23"));
        n.FieldByName(QStringLiteral("UF_PLACA")).AsString(QStringLiteral("SP"));
        n.FieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).AsFloat(77);
        n.FieldByName(QStringLiteral("REGRA_FINANCEIRA_DEVOLUCAO")).AsString(QStringLiteral("D"));
        // The save closes the invoice it stores; a warning of its validation keeps it open.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA_DIVERGENCIA (ID_NOTA_ENTRADA_DIVERGENCIA, SEQUENCIAL_NOTA_ENTRADA, DESCRICAO, TIPO, SITUACAO) "
                                    "VALUES (9633, %1, 'SEM ITENS', 'A', 'P')")
                         .arg(nova));
        detalhe.B_Grava->Click();
        // The saved invoice keeps its category and company.
        EXPECT_FALSE(detalhe.DBEdit28->Enabled());
        EXPECT_FALSE(detalhe.b_empresa->Enabled());
        return mrOk;
    });
    f->B_NovoClick(f->B_Novo);
    EXPECT_GE(nova, 7200);
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT NOTA_ENTRADA || '|' || SITUACAO || '|' || ORIGEM || '|' || CONFERIDA || '|' || TIPO_FRETE || "
                                          "'|' || CODIGO_INDICE || '|' || TIPO_DOCUMENTOS_RELACIONADOS || '|' || VALOR_IPI FROM "
                                          "NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = %1")
                               .arg(nova)),
              QStringList{QStringLiteral("4199|V|M|N|C|1|NE|0")});
    const QString gravados = QStringLiteral("SELECT PLACA_VEICULO || '|' || UF_PLACA || '|' || ID_RECEPCAO_PRODUTO || '|' || REGRA_FINANCEIRA_DEVOLUCAO "
                                            "FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = %1");
    EXPECT_EQ(demo.Valores(gravados.arg(nova)), QStringList{QStringLiteral("ABC1D23|SP|77|D")});
    // The list shows it after a search.
    f->btnLocalizaClick(f->btnLocaliza);
    EXPECT_TRUE(f->Q_Nota_Entrada.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant(nova), {}));
    // Changed through the same window.
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& d) {
        EXPECT_EQ(f->Q_Nota_Entrada.State(), dsEdit);
        f->Q_Nota_Entrada.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(120);
        f->Q_Nota_Entrada.FieldByName(QStringLiteral("PLACA_VEICULO")).AsString(QStringLiteral("XYZ9K87"));
        f->Q_Nota_Entrada.FieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).AsFloat(78);
        f->Q_Nota_Entrada.FieldByName(QStringLiteral("REGRA_FINANCEIRA_DEVOLUCAO")).AsString(QStringLiteral("C"));
        static_cast<TF_Nota_Entrada_Detalhe_Novo&>(d).B_Grava->Click();
        return mrOk;
    });
    f->B_AlteraClick(f->B_Altera);
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT VALOR_TOTAL FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = %1").arg(nova)),
              QStringList{"120"});
    EXPECT_EQ(demo.Valores(gravados.arg(nova)), QStringList{QStringLiteral("XYZ9K87|SP|78|C")});
    // Deleted: it has no purchase order.
    dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrYes);
    f->B_ExcluiClick(f->B_Exclui);
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = %1").arg(nova)),
              QStringList{"0"});
}

TEST_F(NotaEntradaEmbutida, AnInvoiceWithADeliveredPurchaseOrderIsKept)
{
    f->Show();
    Situacoes({f->CkbFechadas});
    f->btnLocalizaClick(f->btnLocaliza);
    ASSERT_TRUE(f->Q_Nota_Entrada.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant(7106.0), {}));
    dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrYes);
    dialogs.Expect(QStringLiteral("NÃO FOI POSSÍVEL EXCLUIR A NOTA PORQUE POSSUI ORDEM DE COMPRA. EXCLUA A ORDEM DE COMPRA ANTES DE EXCLUIR A NOTA"));
    EXPECT_THROW(f->B_ExcluiClick(f->B_Exclui), EAbort);
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7106")), QStringList{"1"});
}

TEST_F(NotaEntradaEmbutida, ThePictureOfTheList)
{
    f->Show();
    Situacoes({f->CkbAbertas, f->CkbAdvertencia, f->CkbDivergentes, f->ChkAgAnalise, f->ChkAnalisado, f->CkbFechadas, f->CkbCanceladas,
               f->CkbDenegadas});
    f->btnLocalizaClick(f->btnLocaliza);
    EXPECT_EQ(f->Q_Nota_Entrada.RecordCount(), 10);
    // Each row takes the colour of its status's box (the first row is the selected one).
    const QStringList situacoes = Listadas(f->Q_Nota_Entrada, "SITUACAO");
    for (const char* coluna : {"CODIGO_EMPRESA", "NOTA_ENTRADA", "SITUACAO"}) {
        TcxGridColumn* c = f->view_NotasEntrada->GetColumnByFieldName(QLatin1String(coluna));
        ASSERT_NE(c, nullptr);
        for (int linha = 1; linha < situacoes.size(); ++linha)
            EXPECT_EQ(f->view_NotasEntrada->CellStyle(linha, c).FontColor, f->CaixaSituacao(situacoes[linha])->Font().Color())
                << coluna << " " << situacoes[linha].toStdString();
    }
    EXPECT_TRUE(SalvaTela(f->Widget()->grab().toImage(), QStringLiteral("nota_entrada.png")));
}
