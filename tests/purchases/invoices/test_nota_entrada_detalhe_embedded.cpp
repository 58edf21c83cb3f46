// The purchase-invoice detail window on the embedded demo database: every statement prepares,
// the entry categories configure the window, a return numbered by the company takes the next
// number over both tables and keeps it unique at save, the items tab generates the items of
// an empty invoice, the import data of an item are checked in order, the accounting rule and
// the own NF-e's situation read their rows, and the main road from the browser (new, category,
// save, "&Novo", close, a demo invoice) with a picture.
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_p.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "support/SalvaTela.h"
#include "tests/purchases/invoices/NotaEntradaDemo.h"
#include "tests/purchases/invoices/PesquisaCategoria.h"
#include "tests/support/DemoEmbutido.h"
#include <functional>
#include <gtest/gtest.h>

namespace {

// Common ground of the tests below. The browser form f owns Q_Nota_Entrada, and the detail window
// edits the current record of that same query, so a test can type into an invoice through f while
// the window is open. The window opens modally: a test first registers a handler with modal.On,
// then presses a browser button. The handler runs inside that press, works on the open window and
// returns the result the window closes with.
class NotaEntradaDetalheEmbutida : public NotaEntradaDemo {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since f is used right after it. The browser is then
        // shown, so the buttons pressed by the tests belong to a visible form.
        NotaEntradaDemo::SetUp();
        f->Show();
    }
    // Looks the column up in the browser's query and not in the detail window, which edits the
    // same record. The reference stands for the current row, so read what a test needs before the
    // window closes and the browser moves on.
    TField& Campo(const char* c) { return f->Q_Nota_Entrada.FieldByName(QLatin1String(c)); }
    // The category typed into a new invoice and the field left, as a user does.
    void EscolheCategoria(TF_Nota_Entrada_Detalhe_Novo& d, double categoria)
    {
        // Writing the field moves no focus, so the exit handler has to be called by hand
        // afterwards. The order matters: the handler works from the value already in the record,
        // and without the call the category would sit in the column while the window's groups,
        // flags and defaults stayed as they were.
        Campo("SEQUENCIAL_CATEGORIA_ENTRADA").AsFloat(categoria);
        d.DBEdit28->OnExit(d.DBEdit28);
    }
    // The partner typed into its code edit and the edit left, as a user does.
    void EscolheParceiro(TF_Nota_Entrada_Detalhe_Novo& d, double codigo)
    {
        // The column name is taken from the edit itself instead of being written here. The same
        // helper therefore serves a purchase from a supplier (501) and a return from a customer
        // (101), whichever column the edit is bound to at that moment. Choose the category before
        // the partner, as the tests do.
        f->Q_Nota_Entrada.FieldByName(d.DBEdit1->DataField()).AsFloat(codigo);
        d.DBEdit1->OnExit(d.DBEdit1);
    }
    // The browser's list with every status, on the invoice of that key.
    void PosicionaEm(double chave)
    {
        ListaTodasEPosiciona(chave);
    }
};

} // namespace

TEST_F(NotaEntradaDetalheEmbutida, EveryStatementPrepares)
{
    using namespace NotaEntradaDetalheSQL;
    // Check gives back a list of complaints, so an empty list means that the statement prepares;
    // the statement's text is printed when one fails. The list is written by hand: a statement
    // added to the namespace is covered only once it is named here too.
    for (const QString& sql :
         {Parametros(), ItemEntrada(), TituloPagar(), OrdemCompraEntregue(), OrdCompAnimais(), OrdCompAnimaisInclusao(), OrdCompAnimaisAlteracao(),
          OrdCompAnimaisExclusao(), ContaContabil(), NumeroNFe(), UF(), ValidarEmissaoCompra(), CategoriaFlags(), CategoriaImpressao(),
          CategoriaPermitida(), NotaEntradaDetalheSQL::Categoria(), PesquisaCategoria(), SituacaoNfe(), GrupoWorkflow(), UltimoNumeroDevolucao(), BloqueiaNumeracao(),
          NumeroUsado(), EspecieSerie(), UsuarioBanco(), TemTributacaoEntrada(), GeraTributacaoItem(), NaturezasTributacao(), GeraItemEntrada(),
          GeraCustoNotaFrete(), PesoNota(), ItensCompostos(), DecomposicaoItemComposto(), SomasItens(),
          ItemEntradaInclusao(), ItemEntradaAlteracao(), ItemEntradaExclusao(), CategoriaCredito(), UltimoItem(), DistribuicaoCusto(),
          TotalCusto(), FreteNota(), NotaEntradaInvoice(), HistoricoEquip(), NotaEntradaAnexos(), BoletinsNota(), CartaFrete(),
          OrdemAbastecimento(), TipoDocRelacionados(), VerificaNotasReferenciadas(), BoletimPedidoCartao(), RessarcimentoAutomatico(),
          DistribuicaoCustoInclusao(), DistribuicaoCustoAlteracao(), DistribuicaoCustoExclusao(), FreteNotaInclusao(), FreteNotaAlteracao(),
          FreteNotaExclusao(), NotaEntradaInvoiceInclusao(), NotaEntradaInvoiceAlteracao(), NotaEntradaInvoiceExclusao(), HistoricoEquipInclusao(),
          HistoricoEquipAlteracao(), HistoricoEquipExclusao(), NotaEntradaAnexosInclusao(), NotaEntradaAnexosAlteracao(), NotaEntradaAnexosExclusao(),
          TituloPagarExclusao(), FormaBaixarDivergencia(), Workflow(), OutraTributacao()})
        EXPECT_EQ(demo.Conexao->Check(sql), QStringList()) << sql.toStdString();
}

// Opens a new invoice once for each of the seven categories and condenses the window's state into
// one line of text, which is compared with the expected line of the table. A failure then shows
// the whole state at once, for instance that a group appeared while its flag stayed 0.
TEST_F(NotaEntradaDetalheEmbutida, EachCategoryShowsItsGroupsAndSetsItsFlags)
{
    // Category 87 below points to this document model by its ID, so the model has to exist before
    // the window looks it up. It is the one category of the table that brings up the transport tab
    // and gives the plate its edit mask.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO, DESCRICAO, SERIE_PADRAO, FORMATO_SERIE) "
                                "VALUES (57, '57', 'CONHECIMENTO DE TRANSPORTE ELETRONICO', '1', '000')"));
    // The second argument names extra columns of the category and the third gives their values in
    // the same order, both separated by commas. Whoever adds a column has to add its value at the
    // same position.
    CategoriaEntrada(81, QStringLiteral("SOLICITAR_BOLETIM_OCORRENCIA"), QStringLiteral("1"));
    CategoriaEntrada(82, QStringLiteral("EXIGE_ORDEM_ABASTECIMENTO"), QStringLiteral("1"));
    CategoriaEntrada(83, QStringLiteral("CONTRATO_DESPESA"), QStringLiteral("1"));
    // Two requirements at once, to fix which one wins. The expected line shows the cattle order
    // alone: the bulletin group is hidden and the bulletin flag reads 0, although the category
    // asks for a bulletin.
    CategoriaEntrada(84, QStringLiteral("EXIGE_ORDEM_COMPRA_ANIMAIS"), QStringLiteral("1"));
    // Neither this category nor 87 asks for a special group, and in both the ordinary
    // purchase-order group is the one shown (oc=1). This one also disables the products total and
    // the button that adds due dates.
    CategoriaEntrada(85, QStringLiteral("SOLICITAR_BOLETIM_OCORRENCIA, EXIGE_ORDEM_COMPRA_ANIMAIS"), QStringLiteral("1, 1"));
    CategoriaEntrada(86, QStringLiteral("CREDITO_ICMS_ATIVO_PERMANENTE"), QStringLiteral("1"));
    CategoriaEntrada(87, QStringLiteral("ID_MODELO_DOCUMENTO_EFD"), QStringLiteral("57"));
    // One row of the table: the key of the category to choose and the text the window has to
    // produce for it. The text is compared literally, so a change in the templates below has to be
    // made in the seven rows as well.
    struct Caso {
        double categoria;
        const char* vista;
    };
    // Groups: bulletin, orders, supply, contract, cattle; then the flags, the header's height,
    // the totals and due dates, and the transport tab with the plate mask.
    const Caso casos[] = {
        {81, "bo=1 oc=0 ab=0 ct=0 gado=0 | bo=1 ab=0 ct=0 | 220 | totais=1 venc=1 | transp=0 ''"},
        {82, "bo=0 oc=0 ab=1 ct=0 gado=0 | bo=0 ab=1 ct=0 | 220 | totais=1 venc=1 | transp=0 ''"},
        {83, "bo=0 oc=0 ab=0 ct=1 gado=0 | bo=0 ab=0 ct=1 | 320 | totais=1 venc=1 | transp=0 ''"},
        {84, "bo=0 oc=0 ab=0 ct=0 gado=1 | bo=0 ab=0 ct=0 | 220 | totais=1 venc=1 | transp=0 ''"},
        {85, "bo=0 oc=0 ab=0 ct=0 gado=1 | bo=0 ab=0 ct=0 | 220 | totais=1 venc=1 | transp=0 ''"},
        {86, "bo=0 oc=1 ab=0 ct=0 gado=0 | bo=0 ab=0 ct=0 | 220 | totais=0 venc=0 | transp=0 ''"},
        {87, "bo=0 oc=1 ab=0 ct=0 gado=0 | bo=0 ab=0 ct=0 | 220 | totais=1 venc=1 | transp=1 'LLL 0A00'"},
    };
    // The texts are declared inside the loop and captured by reference. That holds because the
    // handler runs within the press of the button in the same turn. It is registered again for
    // each opening, since it has to see that turn's category.
    for (const Caso& c : casos) {
        QString vista, totais;
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
            auto& d = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(tela);
            // The five amounts get 10 before the category is chosen. Whatever the category does to
            // them can then be seen afterwards: zeroed amounts read 0, untouched ones still read
            // 10.
            for (const char* t : {"TOTAL_PRODUTOS", "DESCONTOS", "DESPESAS_ACESSORIAS", "VALOR_SERVICO", "VALOR_TOTAL"}) Campo(t).AsFloat(10);
            EscolheCategoria(d, c.categoria);
            const auto b = [](bool v) { return QString::number(v ? 1 : 0); };
            // The nine markers of the first template are filled by a single arg call, which
            // replaces them in one pass. The last four values go into a second template with its
            // own numbering from %1, and the two texts are joined.
            vista = QStringLiteral("bo=%1 oc=%2 ab=%3 ct=%4 gado=%5 | bo=%6 ab=%7 ct=%8 | %9")
                        .arg(b(d.GroupBox6->Visible()), b(d.GroupBox1->Visible()), b(d.gbOrdemAbastecimento->Visible()),
                             b(d.grbContratoDespesas->Visible()), b(d.groupOrdemCompraAnimais->Visible()),
                             QString::number(d.solicita_boletim_ocorrencia), QString::number(d.exige_ordem_abastecimento),
                             QString::number(d.contrato_despesa), QString::number(d.Panel1->Height())) +
                    QStringLiteral(" | totais=%1 venc=%2 | transp=%3 '%4'")
                        .arg(b(d.DBEdit7->Enabled()), b(d.b_add_vencimento->Enabled()), b(d.tbsTransporte->TabVisible()),
                             Campo("PLACA_VEICULO").EditMask());
            // Read inside the handler, while the new record is still there. Each amount adds a
            // trailing blank, which the comparison later trims off.
            for (const char* t : {"TOTAL_PRODUTOS", "DESCONTOS", "DESPESAS_ACESSORIAS", "VALOR_SERVICO", "VALOR_TOTAL"})
                totais += Campo(t).AsString() + QLatin1Char(' ');
            return mrCancel;
        });
        // The answer has to be registered before the press, because the question comes up inside
        // it: the handler returns mrCancel while the new invoice has unsaved changes. Answering no
        // drops the record, so the turns leave no invoice behind.
        dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
        f->B_NovoClick(f->B_Novo);
        EXPECT_EQ(vista.toStdString(), std::string(c.vista)) << c.categoria;
        // The asset-credit category zeroes the five totals; the others keep what was typed.
        EXPECT_EQ(totais.trimmed(), c.categoria == 86 ? QStringLiteral("0 0 0 0 0") : QStringLiteral("10 10 10 10 10")) << c.categoria;
    }
}

// The given number is one above the highest that counts. For company 1, species NF and series 1
// these are 640 in the outgoing table and 650 in the incoming one, which gives 651. The test then
// takes 651 away before the save, expecting 652, and in a second invoice types a number that is
// already used, expecting a refusal.
TEST_F(NotaEntradaDetalheEmbutida, AReturnTheCompanyNumbersTakesTheNextNumberOverBothTablesAndKeepsItUnique)
{
    // Both marks are needed for this road: the category is a return, and the company prints the
    // return invoice itself, so the number comes from its own sequence and not from the partner's
    // paper.
    CategoriaEntrada(88, QStringLiteral("DEVOLUCAO, IMPRIME_NOTA_DEVOLUCAO"), QStringLiteral("1, 1"));
    // Own numbering is switched on and the NF-e switched off. Series 1 and species NF come from
    // these parameters and reappear in the window as the last two parts of 651/1/NF.
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET CONTROLA_NUMERACAO_NOTA = 1, SERIE_MATERIA_PRIMA = '1', "
                                "ESPECIE_MATERIA_PRIMA = 'NF', UTILIZA_NFE = 0 WHERE CODIGO_EMPRESA = 1"));
    f->FormShow(f.get()); // the browser reads again that the company issues no NF-e
    // This number exists only in the outgoing table. It is below 650, so it does not decide the
    // next number, but it is the one typed later to prove that the uniqueness check looks at
    // outgoing invoices as well.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, SERIE, ESPECIE) "
                                "VALUES (99001, 1, 640, 1, 'NF')"));
    // Only the company's own numbering counts: a typed invoice and another series do not.
    for (const auto& [chave, numero, serie, origem] :
         {std::tuple{99101, 650, "1", "D"}, std::tuple{99102, 900, "1", "M"}, std::tuple{99103, 990, "2", "D"}})
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, ESPECIE, "
                                    "ORIGEM, SITUACAO, CODIGO_INDICE, SEQUENCIAL_CATEGORIA_ENTRADA) VALUES (%1, 1, %2, '%3', 'NF', '%4', 'A', 1, 71)")
                         .arg(chave)
                         .arg(numero)
                         .arg(QLatin1String(serie), QLatin1String(origem)));
    // Kept outside the handler because the stored row is looked up after the window has closed. It
    // is reused for the second invoice further down, so each check has to come before the next
    // opening.
    double nova = 0;
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
        auto& d = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(tela);
        // The key is already in the record when the window opens on a new invoice, before anything
        // is saved. Reading it here lets the test find the row later whatever number the save
        // gives it.
        nova = Campo("SEQUENCIAL_NOTA_ENTRADA").AsFloat();
        EscolheCategoria(d, 88);
        EXPECT_TRUE(d.DBEdit4->Enabled()) << "typed by the company's own numbering, not the NF-e's";
        // Number, series and species are compared as one text, so a failure shows the three
        // together. 651 is 650 + 1; 900 is left out by its origin M and 990 by its series 2.
        EXPECT_EQ((Campo("NOTA_ENTRADA").AsString() + QLatin1Char('/') + Campo("SERIE").AsString() + QLatin1Char('/') + Campo("ESPECIE").AsString())
                      .toStdString(),
                  "651/1/NF");
        // In a return the partner is a customer, so the label changes with the category. The
        // partner chosen next, 101, is therefore a customer and not one of the suppliers used
        // elsewhere.
        EXPECT_EQ(d.Label1->Caption(), QStringLiteral("Cliente"));
        EscolheParceiro(d, 101);
        Campo("DATA_EMISSAO").AsDateTime(demo.Hoje());
        // The origin decides whether the stored invoice counts in the company's numbering. With D
        // it takes part, which is why the next new invoice below is offered 653.
        Campo("ORIGEM").AsString(QStringLiteral("D"));
        Campo("CODIGO_MODELO_DOCUMENTO").AsString(QStringLiteral("01"));
        // Someone else saved 651 meanwhile: the save takes the next free number.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, ESPECIE, "
                                    "ORIGEM, SITUACAO, CODIGO_INDICE, SEQUENCIAL_CATEGORIA_ENTRADA) VALUES (99104, 1, 651, '1', 'NF', 'D', 'A', 1, 88)"));
        // The number shown is still 651, but the row inserted a moment ago holds it with the same
        // species and series. The save has to look again and move on; keeping the number given on
        // opening would store a duplicate.
        d.B_Grava->Click();
        return mrOk;
    });
    f->B_NovoClick(f->B_Novo);
    // The row is found by its key, so the check does not depend on the number it tests. 651 was
    // taken during the editing, hence 652.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT NOTA_ENTRADA FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = %1").arg(nova)),
              QStringList{"652"});

    // A number typed over the given one that is taken is refused and nothing is written.
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
        auto& d = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(tela);
        nova = Campo("SEQUENCIAL_NOTA_ENTRADA").AsFloat();
        EscolheCategoria(d, 88);
        // 652 was stored by the first invoice, so the sequence goes on at 653. It also shows that
        // the number is looked up afresh for each new invoice.
        EXPECT_EQ(Campo("NOTA_ENTRADA").AsString(), QStringLiteral("653"));
        EscolheParceiro(d, 101);
        Campo("ORIGEM").AsString(QStringLiteral("D"));
        // 640 replaces the number that the window gave. Unlike the case above, where the given
        // number was left alone, a typed number is not silently moved to the next free one: the
        // save stops.
        Campo("NOTA_ENTRADA").AsFloat(640);
        // The close the save starts first wants the issue date; the save goes on without it.
        dialogs.Expect(QStringLiteral("Data de Emissão deve ser preenchida! "));
        // The two messages are expected in the order in which the save raises them. The second
        // names the number, species and series, so it also proves which combination was searched.
        dialogs.Expect(QStringLiteral("O número 640 já foi utilizado nesta empresa para a espécie NF e série 1!"));
        // The refusal leaves the click as an EAbort, so it has to be caught here. The record stays
        // in insert state, which means that the user could correct the number and save again.
        EXPECT_THROW(d.B_Grava->Click(), EAbort);
        EXPECT_EQ(f->Q_Nota_Entrada.State(), dsInsert);
        dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
        return mrCancel;
    });
    f->B_NovoClick(f->B_Novo);
    // The refused invoice was dropped by answering no at the close, so nothing may be stored under
    // its key.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = %1").arg(nova)),
              QStringList{"0"});
}

// Runs the same steps on an open invoice, 7101, and on a closed one, 99201. Both start without
// items and with a linked purchase order, from which entering the items tab creates one item. They
// differ in whether the pending change of the header is saved first.
TEST_F(NotaEntradaDetalheEmbutida, TheItemsTabOfAnEmptyInvoiceSavesItGeneratesItsItemsAndLocksItsIdentification)
{
    // The generation of items depends on this configuration switch, so it is set before the window
    // is opened.
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET GERAR_ITEM_ENTRADA = 1"));
    for (double chave : {7101.0, 99201.0}) {
        if (chave == 99201)
            demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, ESPECIE, "
                                        "CODIGO_FORNECEDOR, ORIGEM, SITUACAO, CODIGO_INDICE, SEQUENCIAL_CATEGORIA_ENTRADA, VALOR_TOTAL, DATA_ENTRADA) "
                                        "VALUES (99201, 1, 4301, '1', 'NFE', 501, 'M', 'F', 1, 71, 80, TRUNC(SYSDATE))"));
        // The tab generates items only for an invoice that has none. Clearing them makes that true
        // for the demo invoice whatever its data held before.
        demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = %1").arg(chave));
        // Links the invoice to order 77 of 2026. The generated item comes from that order's own
        // line, so both the link and the line have to exist.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA) "
                                    "VALUES (%1, 2026, 77)")
                         .arg(chave));
        // Both invoices use the same order, so its line is inserted in the first turn only. A
        // second line would make two items where one is expected.
        if (chave == 7101)
            demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, QUANTIDADE) "
                                        "VALUES (77, 2026, 77, 1, 5)"));
        PosicionaEm(chave);
        const bool fechada = chave == 99201;
        // The stored total before the window opens: 80 for the closed invoice, as inserted above.
        // It is the value that must still be there at the end if nothing was saved.
        const QString antes = demo.Valores(QStringLiteral("SELECT VALOR_TOTAL FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = %1").arg(chave)).value(0);
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
            auto& d = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(tela);
            EXPECT_TRUE(d.Q_Item_Entrada.IsEmpty());
            EXPECT_EQ(d.DBEdit1->Enabled(), true) << "no items nor titles yet";
            // An unsaved change that serves as a probe. If the tab saves the invoice before
            // generating, 55 reaches the table; if it does not, the old total stays there and the
            // close asks about the change.
            Campo("VALOR_TOTAL").AsFloat(55);
            d.PageControl1->ActivePage(d.TabSheetItens);
            // The page is set first and the change handler called by hand after it, because the
            // handler acts on the page that is active. The other tests that enter a tab do the
            // same.
            d.PageControl1->OnChange(d.PageControl1);
            EXPECT_EQ(d.Q_Item_Entrada.RecordCount(), 1) << chave;
            // With an item present, partner and number may no longer be changed. A moment earlier
            // the partner's edit was still enabled, so the lock comes from the generation and not
            // from the opening.
            EXPECT_FALSE(d.DBEdit1->Enabled()) << chave;
            EXPECT_FALSE(d.DBEdit4->Enabled()) << chave;
            // The dates stay enabled with the editing areas but can no longer be typed.
            EXPECT_TRUE(d.DBDateEdit1->ReadOnly()) << chave;
            EXPECT_TRUE(d.dbDataEmissao->ReadOnly()) << chave;
            return mrCancel;
        });
        // The closed invoice keeps its unsaved change pending; the open one has nothing left.
        if (fechada) dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
        f->B_AlteraClick(f->B_Altera);
        // Counted in the table and not in the window's query, which shows that the generated item
        // was really written although the window closed with mrCancel.
        EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = %1").arg(chave)),
                  QStringList{"1"});
        // An open invoice was saved before its items were generated; a closed one was not.
        EXPECT_EQ(demo.Valores(QStringLiteral("SELECT VALOR_TOTAL FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = %1").arg(chave)),
                  QStringList{fechada ? antes : QStringLiteral("55")})
            << chave;
    }
}

// The item starts complete, so the check passes, and then fields are emptied to see which message
// comes first. Ten columns are checked in a fixed order, and a refusal has to lead the user to the
// page that holds the faulty field.
TEST_F(NotaEntradaDetalheEmbutida, AnImportItemIsCheckedInOrderAndZeroCustomsExpenseOrIofPasses)
{
    // Customs expenses and IOF are given as 0 and not left out. For these two a zero is an answer
    // and only an empty value is refused, which the first call in the handler relies on.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, "
                                "QUANTIDADE, TIPO_DI, NUMERO_DI, "
                                "DATA_REGISTRO_DI, ID_ENTIDADE_EXPORTADOR, UF_DESEMBARACO, LOCAL_DESEMBARACO, DATA_DESEMBARACO, "
                                "BASE_CALCULO_IMPORTACAO, DESPESAS_ADUANEIRAS, IOF) VALUES (99301, 7101, 1, 1, 1, 1, '26/0001', TRUNC(SYSDATE), 801, 'SP', "
                                "'SANTOS', TRUNC(SYSDATE), 1000, 0, 0)"));
    PosicionaEm(7101);
    // The column to spoil, the value that spoils it, the exact message, and the name of the inner
    // page on which the field stands.
    struct Caso {
        const char* coluna;
        Variant valor;
        const char* mensagem;
        const char* aba;
    };
    // The order of the rows is the order of the checks, so a new check has to be added at its own
    // position. The spoiling values differ on purpose: an empty text for the declaration number, a
    // lone blank for the clearance place, and 0 for the calculation base, which unlike the last
    // two columns must be above nothing to pass.
    const Caso casos[] = {
        {"TIPO_DI", Variant(Null), "Para nota de importação é necessário informar o Tipo DI!", "TabSheet3"},
        {"NUMERO_DI", Variant(""), "Para nota de importação é necessário informar o Número DI!", "TabSheet3"},
        {"DATA_REGISTRO_DI", Variant(Null), "Para nota de importação é necessário informar a Data Registro DI!", "TabSheet3"},
        {"ID_ENTIDADE_EXPORTADOR", Variant(Null), "Código do exportador incorreto ou não informado!", "TabSheet3"},
        {"UF_DESEMBARACO", Variant(Null), "Para nota de importação é necessário informar a UF Desembaraço!", "TabSheet3"},
        {"LOCAL_DESEMBARACO", Variant(" "), "Para nota de importação é necessário informar o Local Desembaraço!", "TabSheet3"},
        {"DATA_DESEMBARACO", Variant(Null), "Para nota de importação é necessário informar a Data Desembaraco!", "TabSheet3"},
        {"BASE_CALCULO_IMPORTACAO", Variant(0.0), "Para nota de importação é necessário informar a base de Cálculo do Imposto de Importação!",
         "TabSheet11"},
        {"DESPESAS_ADUANEIRAS", Variant(Null), "Para nota de importação é necessário informar o valor de despesas aduaneiras!", "TabSheet11"},
        {"IOF", Variant(Null), "Para nota de importação é necessário informar o imposto sobre operações financeiras (IOF)!", "TabSheet11"},
    };
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
        auto& d = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(tela);
        // The item window is a separate global form that works on the item query of the detail
        // window. The check runs in the detail window but moves the pages of this one.
        TF_Nota_Entrada_Detalhe_Item_Novo& item = *F_Nota_Entrada_Detalhe_Item_Novo;
        TQuery& q = d.Q_Item_Entrada;
        EXPECT_EQ(q.RecordCount(), 1);
        // Complete with zero customs expenses and IOF: nothing is refused.
        EXPECT_NO_THROW(d.validaDadosImportacao());
        // Each test alone, and then with every later one failing too: the first one speaks.
        for (size_t i = 0; i < std::size(casos); ++i) {
            q.Edit();
            // Spoils the columns from i to the end. For i = 0 the ten columns are wrong and only
            // the declaration type may be reported; for i = 7 the base, the expenses and IOF are
            // wrong and the base is reported; for i = 9 IOF alone is wrong. This proves the order
            // as well as the single checks.
            for (size_t j = i; j < std::size(casos); ++j) q.FieldByName(QLatin1String(casos[j].coluna)).Value(casos[j].valor);
            dialogs.Expect(QString::fromUtf8(casos[i].mensagem));
            EXPECT_THROW(d.validaDadosImportacao(), EAbort) << casos[i].coluna;
            // A refusal also brings the import tab to the front and, inside it, the page of the
            // field: TabSheet3 for the first seven columns and TabSheet11 for the last three.
            EXPECT_EQ(item.PageControl1->ActivePage(), item.TS_Importacao);
            EXPECT_EQ(item.pgcImportacao->ActivePage()->Name(), QLatin1String(casos[i].aba)) << casos[i].coluna;
            // Undoes the spoiling, so the next turn starts from the complete row again. Without it
            // the columns before i would stay empty and their messages would come first.
            q.Cancel();
        }
        return mrCancel;
    });
    f->B_AlteraClick(f->B_Altera);
}

// Three small reads of the window, each fed with its own rows: whether the category wants the
// issue of the purchase order checked, which cost object belongs to an account, and the situation
// of the company's own NF-e behind an invoice.
TEST_F(NotaEntradaDetalheEmbutida, TheAccountRuleTheIssueCheckAndTheOwnNfeReadTheirRows)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (4401, 'MANUTENCAO')"));
    // Account 91 of company 1 belongs to 4401 and has a cost centre. The rule is asked with 4401,
    // not with 91, so it has to find the account through this row and its cost objects through the
    // link table.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, POSSUI_CENTRO_CUSTO) VALUES (91, 1, 4401, 1)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (31, 'FROTA', 1)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES (91, 31)"));
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET VALIDAR_EMISSAO_ORDEM_COMPRA = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71"));
    PosicionaEm(7101);
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
        auto& d = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(tela);
        EXPECT_TRUE(d.validar_emissao_compra());
        // One linked cost object: it is taken and can no longer be typed.
        d.verifica_conta_contabil(4401);
        EXPECT_EQ(Campo("CODIGO_OBJETO_CUSTO").AsString(), QStringLiteral("31"));
        // Name and code come together. The name is inserted above with the object, so the rule has
        // to read the object's own row and not just the link.
        EXPECT_EQ(Campo("DESCRICAO_OBJETO_CUSTO").AsString(), QStringLiteral("FROTA"));
        EXPECT_FALSE(d.b_objeto_custo->Enabled());
        EXPECT_TRUE(d.DBEdit24->ReadOnly());
        // A second object leaves the choice open.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (32, 'OFICINA', 1)"));
        // Two links now exist for the same account, so the rule can no longer choose. The second
        // call has to undo the locks of the first one: the button comes back and the edit takes
        // typing again.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES (91, 32)"));
        d.verifica_conta_contabil(4401);
        EXPECT_TRUE(d.b_objeto_custo->Enabled());
        EXPECT_FALSE(d.DBEdit24->ReadOnly());
        // No NF-e of the company's own behind the invoice.
        EXPECT_EQ(d.retornaSituacaoNfe(7101), QStringLiteral("D"));
        return mrCancel;
    });
    // The rule wrote the cost object into the invoice, so closing finds a changed record.
    // Answering no keeps the demo invoice as it was.
    dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    f->B_AlteraClick(f->B_Altera);
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET VALIDAR_EMISSAO_ORDEM_COMPRA = 0 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71"));
    // Asked on the global window after it was closed, and with the flag changed directly in the
    // table. The answer turns to false, so the flag is read again at the call and not remembered
    // from the opening.
    EXPECT_FALSE(F_Nota_Entrada_Detalhe_Novo->validar_emissao_compra());
}

// A discount is given either on the invoice or on its items. configurarCampoDesconto receives an
// item's key, the discount that item is to have, and S or N for writing the sum into the invoice.
// It returns whether the invoice's own discount may still be typed and sets the edit accordingly.
TEST_F(NotaEntradaDetalheEmbutida, TheItemWindowsDiscountRuleAndCiapRemovalWorkOnTheRows)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, QUANTIDADE, VALOR_DESCONTO_ITEM) "
                                "VALUES (99401, 7101, 1, 0)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, QUANTIDADE, VALOR_DESCONTO_ITEM) "
                                "VALUES (99402, 7101, 1, 7.5)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA_BEM_CIAP (SEQUENCIAL_ITEM_ENTRADA) VALUES (99401)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA_BEM_CIAP (SEQUENCIAL_ITEM_ENTRADA) VALUES (99402)"));
    PosicionaEm(7101);
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
        auto& d = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(tela);
        TF_Nota_Entrada_Detalhe_Item_Novo& item = *F_Nota_Entrada_Detalhe_Item_Novo;
        // Another item carries a discount: the invoice's discount cannot be typed.
        EXPECT_FALSE(d.DBEdit8->Enabled());
        // Item 99402 has 7.5 stored, so the answer is no whatever this item gives. The item asked
        // about is left out of the search and its discount taken from the argument, because the
        // value being typed is not stored yet.
        EXPECT_FALSE(item.configurarCampoDesconto(99401, 2, QStringLiteral("N")));
        // Seen from the item that carries it, the others have none: the edit may be typed only
        // while that item gives no discount either.
        EXPECT_TRUE(item.configurarCampoDesconto(99402, 0, QStringLiteral("N")));
        EXPECT_TRUE(d.DBEdit8->Enabled());
        // With S the invoice's discount becomes the discount of the other items plus the one
        // passed in: 0 + 3 = 3. The edit is closed as soon as that item gives something.
        EXPECT_FALSE(item.configurarCampoDesconto(99402, 3, QStringLiteral("S")));
        EXPECT_FALSE(d.DBEdit8->Enabled());
        EXPECT_EQ(Campo("DESCONTOS").AsFloat(), 3);
        EXPECT_FALSE(item.configurarCampoDesconto(99401, 2, QStringLiteral("S")));
        // Here the other item is 99402 with its stored 7.5, so 7.5 + 2 = 9.5. The 3 passed for it
        // in the earlier call was not stored and therefore does not count.
        EXPECT_EQ(Campo("DESCONTOS").AsFloat(), 9.5);
        // Both items have a CIAP row. Only the one of the key passed in may go, which the query
        // after the close confirms by finding 99402 alone.
        item.excluirCiapItem(99401);
        return mrCancel;
    });
    dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    f->B_AlteraClick(f->B_Altera);
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT SEQUENCIAL_ITEM_ENTRADA FROM NORVA_MAT.ITEM_ENTRADA_BEM_CIAP")), QStringList{"99402"});
}

// First a new invoice: category by lookup, partner, save through the button that starts another
// one, and a cancelled second invoice. Then the demo invoice with three items, the selection
// column, the picture and the exit button. The two parts share no data beyond the demo database.
TEST_F(NotaEntradaDetalheEmbutida, TheMainRoadOpensANewAndADemoInvoiceChoosesACategorySavesStartsAnotherAndCloses)
{
    double primeira = 0, segunda = 0;
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
        auto& d = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(tela);
        primeira = Campo("SEQUENCIAL_NOTA_ENTRADA").AsFloat();
        // The category can be chosen on a new invoice, while the stored invoice opened further
        // down has the same edit disabled.
        EXPECT_TRUE(d.DBEdit28->Enabled());
        // The category through its lookup, as a user picks it.
        EscolheCategoriaNaPesquisa(modal, d, 71);
        EXPECT_EQ(Campo("SEQUENCIAL_CATEGORIA_ENTRADA").AsFloat(), 71);
        EXPECT_EQ(Campo("NOME_CATEGORIA").AsString(), QStringLiteral("COMPRA DE MATERIAIS DE PRODUCAO"));
        // The origin was not typed: the window set it for this purchase. In the return test the
        // origin D is written by hand.
        EXPECT_EQ(Campo("ORIGEM").AsString(), QStringLiteral("M"));
        EscolheParceiro(d, 501);
        Campo("NOTA_ENTRADA").AsFloat(4401);
        Campo("SERIE").AsString(QStringLiteral("1"));
        Campo("ESPECIE").AsString(QStringLiteral("NFE"));
        Campo("DATA_EMISSAO").AsDateTime(demo.Hoje() - 1);
        Campo("VALOR_TOTAL").AsFloat(310.4);
        // "&Novo" saves this one and starts the next on the same window.
        d.B_Novo->Click();
        // The key in the shared record is now that of the next invoice. Comparing it with the
        // first one proves that the button moved on to another record and did not just reopen the
        // saved one.
        segunda = Campo("SEQUENCIAL_NOTA_ENTRADA").AsFloat();
        EXPECT_EQ(f->Q_Nota_Entrada.State(), dsInsert);
        EXPECT_NE(segunda, primeira);
        EXPECT_TRUE(d.DBEdit28->Enabled()) << "the new invoice is shown again";
        return mrCancel;
    });
    // This question belongs to the second invoice, which was started but not saved. The first one
    // was stored by the button and is not touched by the no.
    dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    f->B_NovoClick(f->B_Novo);
    // Key columns are joined into one text in the query, so a single comparison covers number,
    // category and total.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT NOTA_ENTRADA || '|' || SEQUENCIAL_CATEGORIA_ENTRADA || '|' || VALOR_TOTAL FROM NORVA_MAT.NOTA_ENTRADA "
                                          "WHERE SEQUENCIAL_NOTA_ENTRADA = %1")
                               .arg(primeira)),
              QStringList{"4401|71|310.4"});
    // The second invoice had a key from the moment it was started. The count shows that a key
    // alone does not mean a stored row.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = %1").arg(segunda)),
              QStringList{"0"});
    // A demo invoice with its items, opened and closed with "&Sair".
    for (int i = 1; i <= 3; ++i)
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, "
                                    "CODIGO_ALMOXARIFADO, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL) VALUES (%1, 7101, %2, 1, %3, 12.5, %4)")
                         .arg(99500 + i)
                         .arg(i)
                         .arg(i * 10)
                         .arg(i * 125));
    PosicionaEm(7101);
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
        auto& d = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(tela);
        // On a stored invoice the category is fixed. The lock is checked before anything else is
        // done in the window, so it comes from the opening.
        EXPECT_FALSE(d.DBEdit28->Enabled());
        // The caption follows the invoice's situation: this one is open, so the button offers to
        // close it.
        EXPECT_EQ(d.b_conferir_nota->Caption(), QStringLiteral("&Fechar Nota"));
        // The three items inserted above, with quantities 10, 20 and 30 at 12.5, hence totals of
        // 125, 250 and 375.
        EXPECT_EQ(d.Q_Item_Entrada.RecordCount(), 3);
        // The selection mark can be ticked while no item is being changed.
        TColumn* marca = d.view_ItensEntradaSELECIONADO;
        EXPECT_NE(marca, nullptr);
        // EXPECT_NE reports a missing column but lets the test run on, so the pointer is tested
        // again before it is used.
        if (marca) {
            EXPECT_FALSE(marca->ReadOnly);
            d.Q_Item_Entrada.Edit();
            // The mark follows the state of the item query: it locks as soon as an item is being
            // edited and opens again when the edit is cancelled. The test goes through both
            // changes, since one direction alone could be left over from the opening.
            EXPECT_TRUE(marca->ReadOnly);
            d.Q_Item_Entrada.Cancel();
            EXPECT_FALSE(marca->ReadOnly);
        }
        EXPECT_EQ(d.DBEdit28->Text().toStdString(), "71");
        EXPECT_EQ(d.DBEdit1->Text().toStdString(), "501");
        // Lets pending paint and layout events run before the window is grabbed, otherwise the
        // picture could show a half-drawn form.
        Application->ProcessMessages();
        EXPECT_TRUE(SalvaTela(d.Widget()->grab().toImage(), QStringLiteral("nota_entrada_detalhe.png")));
        d.B_Sair->Click();
        return mrCancel;
    });
    f->B_AlteraClick(f->B_Altera);
    // Back in browse state: looking at an invoice and leaving by the exit button opens no edit
    // and, as no question is expected here, raises none.
    EXPECT_EQ(f->Q_Nota_Entrada.State(), dsBrowse);
}

// The rule starts on the day stored in the configuration, which is set to today. An invoice
// entered yesterday must not show the group and one entered today must, so the first day counts.
TEST_F(NotaEntradaDetalheEmbutida, ABulletinCategoryShowsTheFinancialRuleFromTheNewReturnRulesFirstDay)
{
    CategoriaEntrada(81, QStringLiteral("SOLICITAR_BOLETIM_OCORRENCIA"), QStringLiteral("1"));
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET INICIO_NOVA_DEV_FINANCEIRA = TRUNC(SYSDATE)"));
    for (const int dias : {-1, 0}) {
        // Starts as true although the first turn expects false, so a handler that did not run
        // would be noticed there.
        bool regra = true;
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
            auto& d = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(tela);
            // The entry date has to be in the record before the category is left, because it is
            // the exit of the category that decides whether the group is shown.
            Campo("DATA_ENTRADA").AsDateTime(demo.Hoje() + dias);
            EscolheCategoria(d, 81);
            regra = d.GRB_RegraFinanceira->Visible();
            // Registered inside the handler, which is still early enough: the question comes only
            // when the handler has returned mrCancel and the window tries to close.
            dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
            return mrCancel;
        });
        f->B_NovoClick(f->B_Novo);
        EXPECT_EQ(regra, dias == 0) << dias;
    }
}

// Three categories are added: 91 is granted to the connected user, 92 to someone else, and 93 is
// inactive. The list must hold 91 and also 71, which has no user restriction, and leave out the
// other two.
TEST_F(NotaEntradaDetalheEmbutida, TheCategoryLookupListsTheActiveCategoriesTheConnectedUserMayChoose)
{
    // The user is read from the connection and not written here, so the grant below fits whatever
    // user the demo database runs under.
    const QString usuario = demo.Valores(QStringLiteral("SELECT USER FROM DUAL")).value(0);
    for (int c : {91, 92, 93}) CategoriaEntrada(c);
    // 91 and 92 list their users; 93 is no longer active.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET UTILIZA_PERMISSAO_USUARIO = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA IN (91, 92)"));
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET ATIVA = 0 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 93"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.CATEGORIA_ENTRADA_USUARIO (SEQUENCIAL_CATEGORIA_ENTRADA, USUARIO) VALUES (91, '%1')").arg(usuario));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.CATEGORIA_ENTRADA_USUARIO (SEQUENCIAL_CATEGORIA_ENTRADA, USUARIO) VALUES (92, 'OUTRO')"));
    QStringList listadas;
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
        auto& d = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(tela);
        // A requester is put in beforehand so that its clearing by the lookup can be seen.
        Campo("CODIGO_FUNCIONARIO").AsFloat(12);
        // A second handler registered from within the first, for the window that the category edit
        // opens. It has to be in place before the key is pressed. It only reads the list and
        // cancels, so no category is chosen.
        modal.On(QStringLiteral("TF_PesquisaGlobal"), [&](TForm& p) {
            auto& pesquisa = static_cast<TF_PesquisaBase&>(p);
            // The search window may come up with its query still closed; it is then opened here so
            // that there are rows to walk through.
            if (!pesquisa.Query->Active()) pesquisa.Query->Open();
            for (pesquisa.Query->First(); !pesquisa.Query->Eof(); pesquisa.Query->Next())
                listadas << pesquisa.Query->FieldByName(QStringLiteral("Código")).AsString();
            return mrCancel;
        });
        // F3 in the category presses its lookup; a cancelled lookup still clears the requester.
        Word f3 = 114;
        // The key is passed as a variable because a key handler takes it by reference and may
        // change it. The call runs the lookup to its end before it returns, so the checks that
        // follow see its effects.
        d.DBEdit28->OnKeyDown(d.DBEdit28, f3, {});
        EXPECT_TRUE(Campo("CODIGO_FUNCIONARIO").IsNull());
        EXPECT_TRUE(Campo("SEQUENCIAL_CATEGORIA_ENTRADA").IsNull());
        // A category typed that the user may not choose gets no name and is configured anyway.
        EscolheCategoria(d, 92);
        // The name stays empty, since 92 lists only another user. For 91, chosen right after it,
        // the name is filled, which shows that the permission and not the user setting as such
        // makes the difference.
        EXPECT_EQ(Campo("NOME_CATEGORIA").AsString(), QString());
        EscolheCategoria(d, 91);
        EXPECT_EQ(Campo("NOME_CATEGORIA").AsString(), QStringLiteral("CATEGORIA 91"));
        dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
        return mrCancel;
    });
    f->B_NovoClick(f->B_Novo);
    // Checked after the close, from the list filled in the inner handler. If the lookup had not
    // opened, the two positive checks would fail.
    EXPECT_TRUE(listadas.contains(QStringLiteral("71")));
    EXPECT_TRUE(listadas.contains(QStringLiteral("91")));
    EXPECT_FALSE(listadas.contains(QStringLiteral("92")));
    EXPECT_FALSE(listadas.contains(QStringLiteral("93")));
}

// Entering the taxes tab builds tax rows from the items, grouped by nature of operation. The test
// enters it twice, because a second visit must find the rows and not generate them again.
TEST_F(NotaEntradaDetalheEmbutida, TheTaxesTabGeneratesTheTaxRowsOnceAndListsTheirOperationNatures)
{
    // Two items share 1.102 with ICMS of 18 and 6, and one has 2.102 with 12. The expected credit
    // is therefore 18 + 6 = 24 for the first nature and 12 for the second.
    for (const auto& [chave, cfop, icms] : {std::tuple{99601, "1.102", 18.0}, std::tuple{99602, "2.102", 12.0}, std::tuple{99603, "1.102", 6.0}})
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, QUANTIDADE, "
                                    "CODIGO_NATUREZA_OPERACAO, VALOR_ICMS) VALUES (%1, 7101, 1, '%2', %3)")
                         .arg(chave)
                         .arg(QLatin1String(cfop))
                         .arg(icms));
    // Generation takes place only while the invoice has no tax rows, so those of the demo invoice
    // are removed first.
    demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101"));
    for (const auto& [cfop, tipo] : {std::pair{"1.102", "DE"}, std::pair{"2.102", "FE"}})
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO, TIPO_NATUREZA) "
                                    "VALUES (%1, 'COMPRA %1', 'E', '%2')")
                         .arg(QLatin1String(cfop), QLatin1String(tipo)));
    // The helper can stop with a fatal failure, which by itself leaves only the helper. The
    // wrapper ends the test as well, so it does not go on with another invoice selected.
    ASSERT_NO_FATAL_FAILURE(ListaTodasEPosiciona(7101.0));
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
        auto& d = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(tela);
        for (int vez = 0; vez < 2; ++vez) {
            d.PageControl1->ActivePage(d.TabSheetImpostos);
            d.PageControl1->OnChange(d.PageControl1);
        }
        // Three items but two natures, so the box lists each one once, and the first of them is
        // selected.
        EXPECT_EQ(d.Edit1->Items().Count(), 2);
        EXPECT_EQ(d.Edit1->Text(), QStringLiteral("1.102"));
        return mrCancel;
    });
    f->B_AlteraClick(f->B_Altera);
    // A second generation would show here as repeated rows or doubled credits. The rows are
    // ordered by the query because the comparison depends on their order.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT CODIGO_NATUREZA_OPERACAO || '=' || IMPOSTO_CREDITADO FROM NORVA_MAT.TRIBUTACAO_ENTRADA "
                                          "WHERE SEQUENCIAL_NOTA_ENTRADA = 7101 ORDER BY 1")),
              (QStringList{"1.102=24", "2.102=12"}));
}

namespace {
// Invoice 7101 with only the given items; products 99701 (boxes of 2.5 kg, package tare 1.0)
// and 99702 (measured by expedition, no package); material 99703 has no product.
void ItensDePeso(DemoEmbutido& demo)
{
    // The weights depend on the whole set of items, so those of the demo invoice are removed and
    // the sums can be worked out from the rows below alone.
    demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101"));
    for (int m : {99701, 99702, 99703})
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, ID_TIPO_ITEM_EFD) VALUES (%1, 'MATERIAL %1', 99)").arg(m));
    // Part of the tare of product 99701. With two individual packages of 0.1 and a collective one
    // of 0.3 it gives 2 x 0.1 + 0.3 + 0.5 = 1.0 for each item.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.EMBALAGEM (ID_EMBALAGEM, PESO) VALUES (991, 0.5)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_MATERIAL, APURACAO_QUANTIDADE_EXPEDIDA, PESO_LIQUIDO, "
                                "QUANTIDADE_EMBALAGEM, EMBALAGEM_INDIVIDUAL, EMBALAGEM_COLETIVA, ID_EMBALAGEM, ROMANEIO_COMPOSICAO) "
                                "VALUES (99701, 99701, 0, 2.5, 2, 0.1, 0.3, 991, 0)"));
    // This product has a net weight of 9, yet it is measured by expedition, so the item's quantity
    // is taken as it stands: 3, and not 3 x 9 = 27.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_MATERIAL, APURACAO_QUANTIDADE_EXPEDIDA, PESO_LIQUIDO, "
                                "ROMANEIO_COMPOSICAO) VALUES (99702, 99702, 1, 9, 0)"));
    // One invoice item. The boxes are kept as text so that the word NULL can go straight into the
    // statement for an item without boxes.
    struct Item {
        int chave, material;
        const char* unidade;
        double quantidade;
        const char* caixas;
    };
    // Net: 4 boxes x 2.5, 7 kg, 3 by expedition, 2 x 2.5 without boxes; the item without a
    // product stays out. The tare of 99701 counts once for each of its three items.
    for (const Item& i : {Item{99711, 99701, "CX", 10, "4"}, Item{99712, 99701, "KG", 7, "NULL"}, Item{99713, 99702, "CX", 3, "50"},
                          Item{99714, 99701, "UN", 2, "NULL"}, Item{99715, 99703, "KG", 100, "NULL"}})
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, "
                                    "CODIGO_UNIDADE_MEDIDA, QUANTIDADE, QUANTIDADE_CAIXA) VALUES (%1, 7101, %2, '%3', %4, %5)")
                         .arg(i.chave)
                         .arg(i.material)
                         .arg(QLatin1String(i.unidade))
                         .arg(i.quantidade)
                         .arg(QLatin1String(i.caixas)));
}
} // namespace

TEST_F(NotaEntradaDetalheEmbutida, TheWeightsCountKilosExpeditionAndBoxesAndThePackageTareOncePerItem)
{
    // Net weight: 4 x 2.5 = 10, plus 7, plus 3, plus 2 x 2.5 = 5, which makes 25. Gross weight
    // adds the tare of 1.0 for the three items of product 99701, so 28. The 50 boxes of the
    // expedition item and the 100 kg of the material without a product are there to show up if
    // they were counted by mistake.
    ItensDePeso(demo);
    PosicionaEm(7101);
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
        auto& d = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(tela);
        // The weights are written into the invoice, so it has to be in edit state. The test first
        // asks whether it already is, and starts an edit only if not.
        if (!EmEdicao(&f->Q_Nota_Entrada)) f->Q_Nota_Entrada.Edit();
        d.PesoNota();
        EXPECT_DOUBLE_EQ(Campo("PESO_LIQUIDO").AsFloat(), 25);
        EXPECT_DOUBLE_EQ(Campo("PESO_BRUTO").AsFloat(), 28);
        // Items without a product weigh nothing.
        demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101 AND CODIGO_MATERIAL <> 99703"));
        // Only the item whose material has no product is left. The sums then have no rows to work
        // on and must come out as 0 and not as empty, which the last check makes sure of, since an
        // empty field would also read as 0.
        d.PesoNota();
        EXPECT_EQ(Campo("PESO_LIQUIDO").AsFloat(), 0);
        EXPECT_EQ(Campo("PESO_BRUTO").AsFloat(), 0);
        EXPECT_FALSE(Campo("PESO_BRUTO").IsNull());
        return mrCancel;
    });
    dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    f->B_AlteraClick(f->B_Altera);
}

// Two separate questions. Whether the invoice has composed items is answered from the products;
// whether an item was decomposed is answered from the decomposition rows and needs a stock entry
// and products on both sides. Rows are added and broken one by one to see each condition at work.
TEST_F(NotaEntradaDetalheEmbutida, ComposedItemsAndTheirDecompositionAreFoundFromTheirRows)
{
    ItensDePeso(demo);
    // The materials inserted by the helper refer to item type 99, so the type they point to is
    // added here.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.TIPO_ITEM_EFD (ID_TIPO_ITEM_EFD, CODIGO, DESCRICAO) VALUES (99, '99', 'OUTRAS')"));
    PosicionaEm(7101);
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& d0) {
        auto& d = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(d0);
        EXPECT_FALSE(d.existemItensCompostos()) << "no composition yet";
        // Product 99702 gets 99701 as its part, which is the first of two ways of being composed.
        // The row is deleted again before the second way is tried, so that the second answer
        // cannot come from it.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE) VALUES (99702, 99701, 1)"));
        EXPECT_TRUE(d.existemItensCompostos()) << "composition rows";
        demo.Executa(QStringLiteral("DELETE FROM NORVA_VEN.COMPOSICAO WHERE SEQUENCIAL_PRODUTO = 99702"));
        // The second way: the product itself is marked as composed in the load list, with no
        // composition rows at all.
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PRODUTO SET ROMANEIO_COMPOSICAO = 1 WHERE SEQUENCIAL_PRODUTO = 99701"));
        EXPECT_TRUE(d.existemItensCompostos()) << "composed by the load list";

        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA_COMPOSTO (SEQUENCIAL_ITEM_ENTRADA, CODIGO_MATERIAL, SEQUENCIAL_ESTOQUE, "
                                    "SEQUENCIAL_NOTA_ENTRADA) VALUES (99711, 99702, 5001, 7101)"));
        EXPECT_FALSE(d.ExisteDecomposicaoItemComposto(7101)) << "no stock entry";
        // The stock entry is matched by its number: 5001 here is the one written in the
        // decomposition row. Until it exists the answer is no, although the decomposition itself
        // is stored.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.CONTA_CORRENTE_ESTOQUE (SEQUENCIAL_MATERIAL) VALUES (5001)"));
        EXPECT_TRUE(d.ExisteDecomposicaoItemComposto(7101));
        // The same rows seen from another invoice. It fails if the search forgets the invoice's
        // key.
        EXPECT_FALSE(d.ExisteDecomposicaoItemComposto(7102));
        // The decomposed material needs a product, and so does the invoice item's.
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_ENTRADA_COMPOSTO SET CODIGO_MATERIAL = 99703"));
        EXPECT_FALSE(d.ExisteDecomposicaoItemComposto(7101));
        // The material is put back to one with a product, and the row now hangs on item 99715,
        // whose material has none. Changing both in one statement keeps to a single broken
        // condition at a time.
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_ENTRADA_COMPOSTO SET CODIGO_MATERIAL = 99702, SEQUENCIAL_ITEM_ENTRADA = 99715"));
        EXPECT_FALSE(d.ExisteDecomposicaoItemComposto(7101));
        return mrCancel;
    });
    f->B_AlteraClick(f->B_Altera);
}

TEST_F(NotaEntradaDetalheEmbutida, RoundingToPlacesSendsTiesToTheEvenNeighbour)
{
    // 0.125 and 0.375 are stored exactly in binary, so they are real ties: 12.5 goes to 12 and
    // 37.5 to 38, both even, and -12.5 goes to -12. The last three rows are no ties: 123.45 gives
    // 123, 0.5 has nothing to round, and 20000.6 gives 20001.
    const struct {
        uint8_t casas;
        double valor, esperado;
    } casos[] = {{2, 0.125, 0.12}, {2, 0.375, 0.38}, {2, -0.125, -0.12}, {2, 1.2345, 1.23}, {4, 0.5, 0.5}, {4, 2.00006, 2.0001}};
    // The method needs no open invoice, so it is called directly on the global window.
    for (const auto& c : casos) EXPECT_DOUBLE_EQ(F_Nota_Entrada_Detalhe_Novo->ArredondaCasas(c.casas, c.valor), c.esperado) << c.valor;
}

// The total is the sum of its parts less the discount. The test follows when it is recomputed, by
// entering the total or by leaving another edit, then how the items' sums are brought into the
// invoice, and finally the import category that leaves a typed total alone.
TEST_F(NotaEntradaDetalheEmbutida, TheTotalAddsItsPartsOnTheEditsExitsAndTheItemsSumsLeaveTheImportTaxOut)
{
    // Both marks together switch the recomputing off. The category is used only at the end, after
    // the ordinary arithmetic has been checked under the invoice's own category.
    CategoriaEntrada(88, QStringLiteral("IMPORTACAO, PORTARIA_CAT108_2013"), QStringLiteral("1, 1"));
    demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101"));
    for (const auto& [chave, st, frete, importacao] : {std::tuple{99721, 3.0, 6.0, 40.0}, std::tuple{99722, 0.0, 4.0, 2.0}})
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, QUANTIDADE, VALOR_ICMS_ST, "
                                    "VALOR_FRETE, VALOR_IMPOSTO_IMPORTACAO, QBCMONORETEN, VICMSMONORETEN) VALUES (%1, 7101, 1, %2, %3, %4, 1.5, 0.5)")
                         .arg(chave)
                         .arg(st)
                         .arg(frete)
                         .arg(importacao));
    PosicionaEm(7101);
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
        auto& d = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(tela);
        // Puts the eight parts and a wrong total of 999 into the record. The 999 tells recomputed
        // from untouched: if it is still there, the handler did not touch the total. The edit
        // state is renewed when needed, since the save inside AtualizaValorNota ends an edit.
        auto partes = [&](double produtos) {
            if (!EmEdicao(&f->Q_Nota_Entrada)) f->Q_Nota_Entrada.Edit();
            const std::pair<const char*, double> valores[] = {{"TOTAL_PRODUTOS", produtos}, {"FRETE", 10},         {"VALOR_IPI", 5},
                                                              {"VALOR_SERVICO", 20},         {"DESPESAS_ACESSORIAS", 2.5}, {"SUBSTITUICAO_ICMS", 3},
                                                              {"VICMSMONORETEN", 1},         {"DESCONTOS", 7.5}};
            for (const auto& [c, v] : valores) Campo(c).AsFloat(v);
            Campo("VALOR_TOTAL").AsFloat(999);
        };
        partes(100);
        d.DBEdit10->OnEnter(d.DBEdit10);
        // 100 + 10 + 5 + 20 + 2.5 + 3 + 1 - 7.5 = 134. Only the discount is subtracted.
        EXPECT_DOUBLE_EQ(Campo("VALOR_TOTAL").AsFloat(), 134.00);
        // Products at 0: the products, discount and expenses exits leave the total alone...
        for (TDBEdit* e : {d.DBEdit7, d.DBEdit8, d.DBEdit9}) {
            partes(0);
            e->OnExit(e);
            EXPECT_EQ(Campo("VALOR_TOTAL").AsFloat(), 999) << e->Name().toStdString();
        }
        // ...while freight, IPI, ST and services recompute it.
        for (TDBEdit* e : {d.DBEdit6, d.DBEdit27, d.DBEdit26, d.DBEdit29}) {
            partes(0);
            e->OnExit(e);
            // The same sum without products: 134 - 100 = 34. These four exits compute even with
            // products at 0, unlike the three of the loop above.
            EXPECT_DOUBLE_EQ(Campo("VALOR_TOTAL").AsFloat(), 34.00) << e->Name().toStdString();
        }
        // The products exit with products remembers the new value.
        partes(100);
        // Entering the edit keeps the value it had, 100, and leaving it keeps the new one, 120.
        // The field has to change between the two calls, as it does when a user types. The total
        // follows: 134 + 20 = 154.
        d.DBEdit7->OnEnter(d.DBEdit7);
        Campo("TOTAL_PRODUTOS").AsFloat(120);
        d.DBEdit7->OnExit(d.DBEdit7);
        EXPECT_EQ(d.old_total_produtos, 100);
        EXPECT_EQ(d.new_total_produtos, 120);
        EXPECT_DOUBLE_EQ(Campo("VALOR_TOTAL").AsFloat(), 154.00);
        // A discount on the invoice closes the item window's discount edits; none opens them.
        TF_Nota_Entrada_Detalhe_Item_Novo& item = *F_Nota_Entrada_Detalhe_Item_Novo;
        // First with a discount and then without, in this order, so that the second turn also
        // proves that the item window's edits are opened again.
        for (double desconto : {7.5, 0.0}) {
            Campo("DESCONTOS").AsFloat(desconto);
            d.DBEdit8->OnExit(d.DBEdit8);
            EXPECT_EQ(d.new_descontos, desconto);
            EXPECT_EQ(item.DBEdit12->Enabled(), desconto <= 0) << desconto;
            EXPECT_EQ(item.DBEdit17->Enabled(), desconto <= 0) << desconto;
        }

        // The items' sums come into the invoice; the import tax is copied but not added.
        partes(100);
        // Adds up the two items and writes the sums into the invoice: ST 3 + 0, freight 6 + 4 =
        // 10, import tax 40 + 2 = 42. It saves the invoice and puts it back in edit, so the caller
        // can go on typing.
        d.AtualizaValorNota();
        EXPECT_TRUE(EmEdicao(&f->Q_Nota_Entrada)) << "back in edit after the save";
        EXPECT_EQ(Campo("SUBSTITUICAO_ICMS").AsFloat(), 3);
        EXPECT_EQ(Campo("FRETE").AsFloat(), 10);
        EXPECT_EQ(Campo("VALOR_IMPOSTO_IMPORTACAO").AsFloat(), 42);
        EXPECT_EQ(Campo("QBCMONORETEN").AsFloat(), 3);
        EXPECT_EQ(Campo("VICMSMONORETEN").AsFloat(), 1);
        // Read from the table to show that the sums were stored, not only shown in the record.
        EXPECT_EQ(demo.Valores(QStringLiteral("SELECT FRETE || '/' || SUBSTITUICAO_ICMS FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101")),
                  QStringList{"10/3"});
        d.DBEdit10->OnEnter(d.DBEdit10);
        // The parts are the same as at the beginning, so the total is 134 again. Had the import
        // tax been added, it would be 176.
        EXPECT_DOUBLE_EQ(Campo("VALOR_TOTAL").AsFloat(), 134.00);

        // An import under CAT 108 keeps its typed total.
        EscolheCategoria(d, 88);
        EXPECT_TRUE(d.v_nf_importacao_cat108);
        Campo("VALOR_TOTAL").AsFloat(777);
        d.DBEdit10->OnEnter(d.DBEdit10);
        d.DBEdit27->OnExit(d.DBEdit27);
        // Entering the total and leaving the IPI edit both recomputed it earlier in this test.
        // Under this category neither does, so the typed 777 survives.
        EXPECT_EQ(Campo("VALOR_TOTAL").AsFloat(), 777);
        return mrCancel;
    });
    dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    f->B_AlteraClick(f->B_Altera);
}

// Appending an item fills in its defaults from the category, the last stored item and two country
// codes. The test checks them for four pairs of countries, and for the first pair goes on to
// write, change and delete the item, reading the stored row after each step.
TEST_F(NotaEntradaDetalheEmbutida, ANewItemTakesItsDefaultsAndTheWritesStoreEmptyAmountsAsZero)
{
    // A new item runs the item window's CFOP exit on the last item's CFOP, which the demo's
    // CFOPs do not all pass; what it says of them is no matter here.
    dialogs.Allow(QStringLiteral("CFOP"));
    demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101"));
    // The invoice's country starts empty, so that each case's country is an edit of the row.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIS.EMPRESA SET ID_PAIS = NULL"));
    // The three credit marks are chosen with different values, so the new item shows whether it
    // copies them from its category. PIS is left unset here and is expected as 0.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET CREDITA_ICMS = 0, CREDITA_IPI = 1, CREDITA_DIFERENCIAL_ALIQUOTA = 1 "
                                "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71"));
    // The stored item with the highest key gives the new one its CFOP and CST.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, QUANTIDADE, "
                                "CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA) VALUES (99731, 7101, 1, '1.102', '020')"));
    // Inserted second but with the lower key, so the last item is recognised by its key and not by
    // the order of insertion. Its 5.101 and 000 must not appear in the new item.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, QUANTIDADE, "
                                "CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA) VALUES (99730, 7101, 1, '5.101', '000')"));
    // The IPI situation by the invoice's and the company's country.
    const struct {
        double paisNota, paisEmpresa;
        const char* ipi;
    } paises[] = {{1058, 1058, "003"}, {55, 1058, ""}, {55, 5860, "003"}, {1058, 5860, "003"}};
    for (const auto& p : paises) {
        demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CODIGO_PAIS_EMPRESA = %1").arg(p.paisEmpresa));
        // The configuration was changed directly in the table, and an open query keeps the rows it
        // has read. Closing and opening it makes the window see this turn's country.
        f->Q_ConfigNorva.Close();
        f->Q_ConfigNorva.Open();
        PosicionaEm(7101);
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
            auto& d = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(tela);
            Campo("CODIGO_PAIS").AsFloat(p.paisNota);
            TQuery& q = d.Q_Item_Entrada;
            auto c = [&](const char* n) { return q.FieldByName(QLatin1String(n)).AsString(); };
            // Appending is what fills the defaults; nothing else is called. The invoice's country
            // has therefore to be set before this line.
            q.Append();
            EXPECT_EQ(c("SITUACAO_TRIBUTARIA_IPI"), QLatin1String(p.ipi)) << p.paisNota << " " << p.paisEmpresa;
            // Twelve columns compared as one list, in the same order on both sides. The first four
            // are credit marks, 0 1 0 1; 020 comes from the stored item with the higher key; 7101
            // ties the item to its invoice.
            EXPECT_EQ(QStringList({c("CREDITA_ICMS"), c("CREDITA_IPI"), c("CREDITA_PIS"), c("CREDITA_DIFERENCIAL_ALIQUOTA"),
                                   c("CODIGO_SITUACAO_TRIBUTARIA"), c("SITUACAO_TRIBUTARIA_PIS"), c("SITUACAO_TRIBUTARIA_COFINS"), c("MOTREDADREM"),
                                   c("TPVIA_TRANSPORTE_INTERMEDIARIO"), c("VALOR_MERCADORIA"), c("LIBERADO_VALOR_ICMS_NFE1"), c("SEQUENCIAL_NOTA_ENTRADA")}),
                      (QStringList{"0", "1", "0", "1", "020", "70", "70", "9", "1", "0", "0", "7101"}));
            EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).AsFloat(), 1.102);
            EXPECT_GT(q.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).AsFloat(), 0);
            // The other three pairs only check the defaults and drop the item. Writing once is
            // enough, since the conversions below do not depend on the country.
            if (p.paisNota != 1058 || p.paisEmpresa != 1058) {
                q.Cancel();
                return mrCancel;
            }
            // Written with the conversions: empty amounts 0, the reduction reason 9, the NF-e
            // rates from the item's, the release flags from the grid's columns.
            const double chave = q.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).AsFloat();
            // Given in the item's own columns. The stored row must carry the same rates, 18 and 5,
            // in the NF-e columns as well, which the test does not fill.
            q.FieldByName(QStringLiteral("ICMS")).AsFloat(18);
            q.FieldByName(QStringLiteral("IPI")).AsFloat(5);
            for (const char* n : {"VALOR_TOTAL", "QUANTIDADE", "PERCENTUAL_DESCONTO", "MOTREDADREM", "VALOR_DESONERACAO", "LIBERA_VALOR_DESONERACAO1"})
                q.FieldByName(QLatin1String(n)).Clear();
            q.FieldByName(QStringLiteral("LIBERADO_VALOR_ICMS_NFE1")).AsFloat(1);
            // Post only puts the row into the query's cache; ApplyUpdates sends it to the database
            // and CommitUpdates then clears the list of pending changes. The table can be read
            // only after the second step.
            q.Post();
            q.ApplyUpdates();
            q.CommitUpdates();
            const QString linha = QStringLiteral("SELECT VALOR_TOTAL || '/' || QUANTIDADE || '/' || PERCENTUAL_DESCONTO || '/' || MOTREDADREM || '/' || "
                                                 "VALOR_DESONERACAO || '/' || LIBERA_VALOR_DESONERACAO || '/' || ALIQUOTA_ICMS_NFE || '/' || "
                                                 "ALIQUOTA_IPI_NFE || '/' || LIBERADO_VALOR_ICMS_NFE || '/' || SITUACAO_TRIBUTARIA_PIS "
                                                 "FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = %1")
                                     .arg(chave);
            // In the order of the query: emptied total, quantity and discount as 0, the reduction
            // reason as 9, exemption value and its release as 0, the rates 18 and 5, the release
            // flag 1 taken from the grid's column, and the PIS situation 70.
            EXPECT_EQ(demo.Valores(linha), QStringList{"0/0/0/9/0/0/18/5/1/70"});
            // Changed: an emptied rate is stored as 0 in both places; the IPI situation emptied
            // is given back on the next edit.
            q.Edit();
            q.FieldByName(QStringLiteral("ICMS")).Clear();
            q.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_IPI")).Clear();
            q.Post();
            q.ApplyUpdates();
            q.CommitUpdates();
            EXPECT_EQ(demo.Valores(QStringLiteral("SELECT ICMS || '/' || ALIQUOTA_ICMS_NFE FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = %1").arg(chave)),
                      QStringList{"0/0"});
            // Starting the edit is what restores the IPI situation: the stored row was left
            // without one two steps earlier. The edit is cancelled again, as the item is deleted
            // next.
            q.Edit();
            EXPECT_EQ(c("SITUACAO_TRIBUTARIA_IPI"), QStringLiteral("003"));
            q.Cancel();
            q.Delete();
            q.ApplyUpdates();
            q.CommitUpdates();
            EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = %1").arg(chave)), QStringList{"0"});
            // The display formats belong to the fields and not to a row, so they can still be read
            // after the item is gone.
            EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR_TOTAL")).DisplayFormat(), QStringLiteral("###,###,##0.00"));
            EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR_UNITARIO")).DisplayFormat(), QStringLiteral("###,##0.0000000"));
            EXPECT_EQ(q.FieldByName(QStringLiteral("QUANTIDADE_CAIXA")).DisplayFormat(), QStringLiteral(",0"));
            return mrCancel;
        });
        // The question comes from the invoice's country, changed at the start of the handler, and
        // not from the items, which are written or cancelled by then.
        dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
        f->B_AlteraClick(f->B_Altera);
    }
}

// Four columns are followed through both roads of the save: the insert of a new invoice, and the
// update of the same invoice reopened afterwards. A column left out of either statement would keep
// an old or empty value.
TEST_F(NotaEntradaDetalheEmbutida, TheSaveWritesTheDocumentItsComplementTheDestinationStateAndTheImportTax)
{
    // The marker for the key is left open, so the same query serves after the insert and after the
    // update.
    const QString lidos = QStringLiteral("SELECT DOCUMENTO || '|' || NUMERO_COMPLEMENTO || '|' || UF_DESTINO || '|' || VALOR_IMPOSTO_IMPORTACAO "
                                         "FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = %1");
    double chave = 0;
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
        auto& d = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(tela);
        chave = Campo("SEQUENCIAL_NOTA_ENTRADA").AsFloat();
        EscolheCategoria(d, 71);
        EscolheParceiro(d, 501);
        Campo("NOTA_ENTRADA").AsFloat(4402);
        Campo("SERIE").AsString(QStringLiteral("1"));
        Campo("ESPECIE").AsString(QStringLiteral("NFE"));
        Campo("DATA_EMISSAO").AsDateTime(demo.Hoje() - 1);
        Campo("VALOR_TOTAL").AsFloat(90);
        Campo("DOCUMENTO").AsString(QStringLiteral("D-88"));
        Campo("NUMERO_COMPLEMENTO").AsFloat(4410);
        Campo("UF_DESTINO").AsString(QStringLiteral("SP"));
        Campo("VALOR_IMPOSTO_IMPORTACAO").AsFloat(12.5);
        d.B_Grava->Click();
        // The record was saved by the button, so nothing is pending and the close raises no
        // question.
        return mrOk;
    });
    f->B_NovoClick(f->B_Novo);
    // The key is still 0 if the handler did not run. Stopping here avoids looking for an invoice
    // that does not exist.
    ASSERT_GT(chave, 0);
    EXPECT_EQ(demo.Valores(lidos.arg(chave)), QStringList{"D-88|4410|SP|12.5"});
    // A change of the same columns reaches the stored row too.
    PosicionaEm(chave);
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
        auto& d = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(tela);
        Campo("DOCUMENTO").AsString(QStringLiteral("D-89"));
        Campo("NUMERO_COMPLEMENTO").AsFloat(4411);
        Campo("UF_DESTINO").AsString(QStringLiteral("MG"));
        // Emptied and not set to 0, to see the conversion at the update: the stored value goes
        // from 12.5 to 0, not to an empty column.
        Campo("VALOR_IMPOSTO_IMPORTACAO").Clear();
        d.B_Grava->Click();
        return mrOk;
    });
    f->B_AlteraClick(f->B_Altera);
    EXPECT_EQ(demo.Valores(lidos.arg(chave)), QStringList{"D-89|4411|MG|0"}) << "an empty import tax is stored as 0";
}

// Gives the invoice 7101 a row or two in each of its lists, with neighbours that belong to other
// invoices, and checks what the window shows right after opening. Only the asset history waits
// until its tab is entered.
TEST_F(NotaEntradaDetalheEmbutida, TheInvoicesListsOpenWithItAndTheCostLeftToDistributeFollowsTheTotal)
{
    // The statements run in this order and refer to each other by key, such as the order 99401,
    // its invoice 99402 and the link to 7101. Foreign rows, like the cost of 999 on invoice 7999,
    // are there to be noticed if a list forgets its filter.
    for (const char* sql : {
             "UPDATE NORVA_MAT.NOTA_ENTRADA SET VALOR_TOTAL = 500, SEQUENCIAL_CARTA_FRETE = 8801 WHERE SEQUENCIAL_NOTA_ENTRADA = 7101",
             // Two cost rows, the last one from the items' own distribution.
             "INSERT INTO NORVA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, VALOR, ORIGEM) VALUES (1, 7101, 120, 'M')",
             "INSERT INTO NORVA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, VALOR, ORIGEM) VALUES (2, 7101, 80, 'A')",
             "INSERT INTO NORVA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, VALOR, ORIGEM) VALUES (3, 7999, 999, 'M')",
             // This invoice apportions its freight to another one.
             "INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, ESPECIE, CODIGO_FORNECEDOR, ORIGEM, "
             "SITUACAO, VALOR_TOTAL) VALUES (99301, 1, 5501, '1', 'NFE', 501, 'M', 'A', 77)",
             "INSERT INTO NORVA_MAT.FRETE_NOTA_ENTRADA (SEQUENCIAL_FRETE_NOTA_ENTRADA, SEQUENCIAL_NOTA_FRETE, SEQUENCIAL_NOTA_ENTRADA) VALUES (1, 7101, 99301)",
             "INSERT INTO NORVA_MAT.FRETE_NOTA_ENTRADA (SEQUENCIAL_FRETE_NOTA_ENTRADA, SEQUENCIAL_NOTA_FRETE, SEQUENCIAL_NOTA_ENTRADA) VALUES (2, 99301, 7101)",
             "INSERT INTO NORVA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, DESCRICAO, CODIGO_EMPRESA) VALUES (99401, 'EMBARQUE 12', 1)",
             "INSERT INTO NORVA_VEN.INVOICE (ID_INVOICE, ID_ORDEM_VENDA, NUMERO_INVOICE) VALUES (99402, 99401, 'INV-12')",
             "INSERT INTO NORVA_MAT.NOTA_ENTRADA_INVOICE (ID_NOTA_ENTRADA_INVOICE, SEQUENCIAL_NOTA_ENTRADA, ID_INVOICE, VALOR) VALUES (1, 7101, 99402, 40)",
             // Its own attachment and one of a title that carries its key.
             "INSERT INTO NORVA_MAT.NOTA_ENTRADA_ANEXOS (ID_NOTA_ENTRADA_ANEXOS, SEQUENCIAL_NOTA_ENTRADA, DESCRICAO, NOME_ARQUIVO) "
             "VALUES (1, 7101, 'DANFE', 'danfe.pdf')",
             "INSERT INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, SEQUENCIAL_NOTA_ENTRADA) VALUES (99501, 1, '4101/1', 7101)",
             "INSERT INTO NORVA_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, NOME_ARQUIVO, DESCRICAO) "
             "VALUES (7, 99501, 'boleto.pdf', 'BOLETO')",
             // A partial return of a sales order that has an outgoing invoice, and a return by
             // credit of another outgoing invoice.
             "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO) VALUES (99601, 9001, 1, 99602)",
             "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA) VALUES (99603, 9002, 1)",
             "INSERT INTO NORVA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO, OPERACAO, GERA_RECEPCAO_FISICA, "
             "SEQUENCIAL_NOTA_ENTRADA) VALUES (99604, 99602, 'P', 1, 7101)",
             "INSERT INTO NORVA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, OPERACAO, OPCAO_DEVOLUCAO, SEQUENCIAL_NOTA_SAIDA, "
             "SEQUENCIAL_NOTA_ENTRADA) VALUES (99605, 'R', 'C', 99603, 7101)",
             "INSERT INTO NORVA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO, OPERACAO, SEQUENCIAL_NOTA_ENTRADA) "
             "VALUES (99606, 99602, 'R', 7101)",
             // The freight letter of a CT-e of company 1, and a supply order of a trip.
             "INSERT INTO NORVA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, SERIE, NUMERO_DOCUMENTO, VALOR_PRESTACAO_SERVICO_TOTAL) VALUES (99701, 1, '1', 345, 1500)",
             "INSERT INTO NORVA_FIS.CTE_CARTA_FRETE (SEQUENCIAL_CARTA_FRETE, ID_CTE, VALOR_SUBCONTRATACAO) VALUES (8801, 99701, 900)",
             "INSERT INTO NORVA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, ID_CTE, DATA_EMISSAO) VALUES (99702, 99701, TRUNC(SYSDATE))",
             "INSERT INTO NORVA_FIS.CTE_VIAGEM_ABASTECIMENTO (ID_CTE_VIAGEM_ABASTECIMENTO, ID_CTE_VIAGEM, CODIGO_ORDEM_ABASTECIMENTO, "
             "SEQUENCIAL_NOTA_ENTRADA) VALUES (99703, 99702, 412, 7101)",
             "INSERT INTO NORVA_FIS.BEM (CODIGO_BEM, ID_BEM, DESCRICAO) VALUES (6601, 99801, 'EMPILHADEIRA')",
             "INSERT INTO NORVA_MAT.HISTORICO_NOTA_EQUIPAMENTO (ID_HISTORICO_NOTA_EQUIPAMENTO, ID_BEM, SEQUENCIAL_NOTA_ENTRADA, OBSERVACOES) "
             "VALUES (1, 99801, 7101, 'TROCA DO MOTOR')"})
        demo.Executa(QString::fromUtf8(sql));
    PosicionaEm(7101);
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
        auto& d = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(tela);
        EXPECT_EQ(d.Q_DistribuicaoCusto.RecordCount(), 2);
        // 120 + 80 = 200, so both origins count as distributed. What is left is the invoice's
        // total less that: 500 - 200 = 300.
        EXPECT_EQ(d.Q_Total_Custo.FieldByName(QStringLiteral("VALOR_DISTRIBUIDO")).AsFloat(), 200);
        EXPECT_EQ(d.Q_Total_Custo.FieldByName(QStringLiteral("A_DISTRIBUIR")).AsFloat(), 300);
        EXPECT_EQ(d.Q_Frete_Nota.RecordCount(), 1) << "only the invoices this one apportions";
        // Invoice 7101 appears in both freight rows, once as the one that carries the freight and
        // once as the one that receives it. Only the first direction is listed, which gives 5501.
        EXPECT_EQ(d.Q_Frete_Nota.FieldByName(QStringLiteral("NOTA_ENTRADA")).AsFloat(), 5501);
        EXPECT_EQ(d.Q_NotaEntradaInvoice.FieldByName(QStringLiteral("NUMERO_INVOICE")).AsString(), QStringLiteral("INV-12"));
        EXPECT_EQ(d.Q_NotaEntradaInvoice.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("EMBARQUE 12"));
        QStringList anexos;
        for (d.Q_NotaEntradaAnexos.First(); !d.Q_NotaEntradaAnexos.Eof(); d.Q_NotaEntradaAnexos.Next())
            anexos << d.Q_NotaEntradaAnexos.FieldByName(QStringLiteral("TIPO")).AsString() + QLatin1Char('|') +
                          d.Q_NotaEntradaAnexos.FieldByName(QStringLiteral("ORIGEM")).AsString() + QLatin1Char('|') +
                          d.Q_NotaEntradaAnexos.FieldByName(QStringLiteral("ID_ANEXO")).AsString();
        // Sorted because the test makes no claim about the order. The kind tells the sources
        // apart: N is the invoice's own attachment and T one of a title, whose number goes into
        // the origin.
        anexos.sort();
        EXPECT_EQ(anexos, (QStringList{QStringLiteral("N|Nota Entrada|1"), QStringLiteral("T|Título - 4101/1|7")}));
        QStringList boletins;
        for (d.Q_BO.First(); !d.Q_BO.Eof(); d.Q_BO.Next())
            boletins << d.Q_BO.FieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).AsString() + QLatin1Char('|') +
                            d.Q_BO.FieldByName(QStringLiteral("NF")).AsString() + QLatin1Char('|') +
                            d.Q_BO.FieldByName(QStringLiteral("DESC_RECEPCAO_FISICA")).AsString() + QLatin1Char('|') +
                            d.Q_BO.FieldByName(QStringLiteral("TIPO_DEVOLUCAO")).AsString();
        boletins.sort();
        // The first bulletin finds outgoing invoice 9001 through its sales order and is a partial
        // return with physical reception. The second finds 9002 by its direct link, and its kind
        // of return stays empty. The third, of operation R without an option, is not listed.
        EXPECT_EQ(boletins, (QStringList{QStringLiteral("99604|9001|Sim|Parcial"), QStringLiteral("99605|9002|Não|")}))
            << "a bulletin of operation R counts only as a return by credit or by none";
        EXPECT_TRUE(d.gbCartaFrete->Visible());
        EXPECT_EQ(d.Q_CartaFrete.FieldByName(QStringLiteral("NUMERO_CARTA_FRETE")).AsFloat(), 1345);
        // The value of the freight letter is the subcontracted amount, 900, and not the 1500 of
        // the whole service.
        EXPECT_EQ(d.Q_CartaFrete.FieldByName(QStringLiteral("VALOR_CARTA_FRETE")).AsFloat(), 900);
        EXPECT_EQ(d.Q_CartaFrete.FieldByName(QStringLiteral("VALOR_CARTA_FRETE")).DisplayText(), QStringLiteral("900,00"))
            << "the freight letter's values take their format as it opens";
        EXPECT_EQ(d.Q_CartaFrete.FieldByName(QStringLiteral("EMPRESA_CTE")).AsString().left(4), QStringLiteral("1 - "));
        // The supply order is found through the trip's row that carries this invoice's key; its
        // issue date comes from the trip.
        EXPECT_EQ(d.Q_OrdemAbastecimento.FieldByName(QStringLiteral("CODIGO_ORDEM_ABASTECIMENTO")).AsFloat(), 412);
        EXPECT_FALSE(d.Q_OrdemAbastecimento.FieldByName(QStringLiteral("DATA_EMISSAO")).IsNull());
        EXPECT_EQ(d.Q_TipoDocRelacionados.RecordCount(), 5);
        EXPECT_EQ(d.Q_VerificaNotasReferenciadas.FieldByName(QStringLiteral("REFERENCIADA")).AsFloat(), 0);
        // The asset history is read when its tab is entered.
        EXPECT_FALSE(d.Q_HistoricoEquip.Active());
        d.PageControl1->ActivePage(d.TabSheetEquipamento);
        d.PageControl1->OnChange(d.PageControl1);
        EXPECT_EQ(d.Q_HistoricoEquip.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("EMPILHADEIRA"));
        return mrCancel;
    });
    f->B_AlteraClick(f->B_Altera);
}

// Works on the statement alone, without opening the window. For an invoice of an ICMS transfer
// whose total is 0, the credited ICMS takes the place of the total; what is already distributed is
// subtracted in either case.
TEST_F(NotaEntradaDetalheEmbutida, AnIcmsTransferWithoutATotalDistributesTheIcmsItCredits)
{
    for (const char* sql : {"UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET NOTA_TRANSFERENCIA_ICMS = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71",
                            "UPDATE NORVA_MAT.NOTA_ENTRADA SET VALOR_TOTAL = 0 WHERE SEQUENCIAL_NOTA_ENTRADA = 7101",
                            "INSERT INTO NORVA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, VALOR, ORIGEM) VALUES (1, 7101, 10, 'M')",
                            // Credited ICMS counts; exempt rows, other taxes and no credit do not.
                            "INSERT INTO NORVA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, IMPOSTO_CREDITADO) "
                            "VALUES (7101, 1, 1, 45)",
                            "INSERT INTO NORVA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, IMPOSTO_CREDITADO) "
                            "VALUES (7101, 1, 2, 30)",
                            "INSERT INTO NORVA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, IMPOSTO_CREDITADO) "
                            "VALUES (7101, 2, 1, 20)",
                            "INSERT INTO NORVA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, IMPOSTO_CREDITADO) "
                            "VALUES (7101, 1, 3, 0)"})
        demo.Executa(QString::fromUtf8(sql));
    // Runs the statement again at each call, so the same lambda can be used before and after the
    // total is changed.
    auto total = [&] {
        auto q = Consulta(NotaEntradaDetalheSQL::TotalCusto(), {{"SEQUENCIAL_NOTA_ENTRADA", Variant(7101.0)}});
        return q->FieldByName(QStringLiteral("A_DISTRIBUIR")).AsFloat();
    };
    // Only the 45 counts: 30 has the exempt taxation, 20 belongs to another tax and the last row
    // credits nothing. 45 less the 10 already distributed leaves 35.
    EXPECT_EQ(total(), 35);
    // With a total, the total is what is distributed.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET VALOR_TOTAL = 60 WHERE SEQUENCIAL_NOTA_ENTRADA = 7101"));
    // The total of 60 now replaces the credited ICMS, it is not added to it: 60 - 10 = 50.
    EXPECT_EQ(total(), 50);
    // An invoice not stored yet has nothing distributed and nothing to distribute.
    auto q = Consulta(NotaEntradaDetalheSQL::TotalCusto(), {{"SEQUENCIAL_NOTA_ENTRADA", Variant(123456.0)}});
    // The statement has to give a row even for a key that is not stored, because a new invoice
    // shows these two amounts before its first save. The check is fatal, since the fields below
    // need that row.
    ASSERT_FALSE(q->IsEmpty());
    EXPECT_EQ(q->FieldByName(QStringLiteral("VALOR_DISTRIBUIDO")).AsFloat(), 0);
    EXPECT_EQ(q->FieldByName(QStringLiteral("A_DISTRIBUIR")).AsFloat(), 0);
}

// Opens the same invoice with its sales order paid first by bank slip and then by card. The
// financial rule is shown both times, but can be changed only in the first. The refund mode is
// read along the way, with and without the company's parameters.
TEST_F(NotaEntradaDetalheEmbutida, AReturnOfACardSaleLocksTheFinancialRuleAndTheCompanysRefundModeIsRead)
{
    CategoriaEntrada(81, QStringLiteral("SOLICITAR_BOLETIM_OCORRENCIA"), QStringLiteral("1"));
    // The new rules began ten days ago and the invoice was entered today, so the group is visible
    // in both turns and only its being enabled can differ.
    for (const char* sql : {"UPDATE NORVA.CONFIG_NORVA SET INICIO_NOVA_DEV_FINANCEIRA = TRUNC(SYSDATE) - 10",
                            "UPDATE NORVA_MAT.NOTA_ENTRADA SET SEQUENCIAL_CATEGORIA_ENTRADA = 81, DATA_ENTRADA = TRUNC(SYSDATE) WHERE SEQUENCIAL_NOTA_ENTRADA = 7101",
                            "INSERT INTO NORVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (99902, 'CARTAO', 'CT')",
                            "INSERT INTO NORVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (99903, 'BOLETO', 'BO')",
                            "INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, ID_ESPECIE_COBRANCA) VALUES (99901, 99903)",
                            "INSERT INTO NORVA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO, OPERACAO, SEQUENCIAL_NOTA_ENTRADA) "
                            "VALUES (99904, 99901, 'P', 7101)",
                            "INSERT INTO NORVA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA, RESSARCIMENTO_AUTOMATICO) VALUES (1, 'S')"})
        demo.Executa(QString::fromUtf8(sql));
    PosicionaEm(7101);
    for (const bool cartao : {false, true}) {
        // Only the kind of payment of the order changes between the turns. The bulletin leads from
        // the invoice to that order, so the window has to read it again at each opening.
        if (cartao) demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 99902 WHERE SEQUENCIAL_PEDIDO = 99901"));
        bool visivel = false, habilitado = false;
        QString ressarcimento;
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
            auto& d = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(tela);
            visivel = d.GRB_RegraFinanceira->Visible();
            habilitado = d.cxDB_RegraFinanceira->Enabled();
            ressarcimento = d.V_Ressarcimento_Automatico;
            // The category step fills the record's category columns again.
            dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
            return mrCancel;
        });
        f->B_AlteraClick(f->B_Altera);
        EXPECT_TRUE(visivel) << cartao;
        EXPECT_EQ(habilitado, !cartao) << "a card sale's return is settled by reimbursement only";
        EXPECT_EQ(ressarcimento, QStringLiteral("S"));
    }
    // A company without its materials parameters does not refund automatically.
    demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = 1"));
    QString ressarcimento;
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
        // Read in the handler as before. The missing row has to be taken as N and not as an empty
        // text, which is what the check after the close expects.
        ressarcimento = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(tela).V_Ressarcimento_Automatico;
        dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
        return mrCancel;
    });
    f->B_AlteraClick(f->B_Altera);
    EXPECT_EQ(ressarcimento, QStringLiteral("N"));
}

// Two sources make up the list: titles that carry the invoice's key, at their own value, and
// titles linked through a payment row, at the amount paid there. A title present in both must
// appear once, as a linked one.
TEST_F(NotaEntradaDetalheEmbutida, TheTitlesAreTheInvoicesOwnAtTheirValueAndTheLinkedOnesAtWhatItPaysByDueDate)
{
    // The titles are inserted out of due-date order, at 60, 30 and 45 days, so the expected order
    // can only come from the list itself.
    for (const char* sql : {
             "INSERT INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, VALOR, DATA_VENCIMENTO, SEQUENCIAL_NOTA_ENTRADA) "
             "VALUES (99511, 1, '4101/2', 70, TRUNC(SYSDATE) + 60, 7101)",
             "INSERT INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, VALOR, DATA_VENCIMENTO, SEQUENCIAL_NOTA_ENTRADA) "
             "VALUES (99512, 1, '4101/1', 50, TRUNC(SYSDATE) + 30, 7101)",
             // An advance the invoice uses in part, carrying its key too: it counts at what is paid.
             "INSERT INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, VALOR, DATA_VENCIMENTO, SEQUENCIAL_NOTA_ENTRADA) "
             "VALUES (99513, 1, 'AD-9', 500, TRUNC(SYSDATE) + 45, 7101)",
             "INSERT INTO NORVA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_TITULO_PAGAR, VALOR_PAGO, SEQUENCIAL_NOTA_ENTRADA) "
             "VALUES (99513, 30, 7101)",
             // Another invoice's title and another invoice's use of an advance stay out.
             "INSERT INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, VALOR, DATA_VENCIMENTO, SEQUENCIAL_NOTA_ENTRADA) "
             "VALUES (99514, 1, 'X-1', 9, TRUNC(SYSDATE) + 1, 7999)",
             "INSERT INTO NORVA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_TITULO_PAGAR, VALOR_PAGO, SEQUENCIAL_NOTA_ENTRADA) "
             "VALUES (99514, 9, 7999)"})
        demo.Executa(QString::fromUtf8(sql));
    PosicionaEm(7101);
    QStringList titulos;
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
        auto& d = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(tela);
        // Joined in the order in which the query gives them and not sorted, because here the order
        // is part of what is tested.
        for (d.Q_Titulo_Pagar.First(); !d.Q_Titulo_Pagar.Eof(); d.Q_Titulo_Pagar.Next())
            titulos << d.Q_Titulo_Pagar.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString() + QLatin1Char('|') +
                           d.Q_Titulo_Pagar.FieldByName(QStringLiteral("VALOR_TITULO")).AsString() + QLatin1Char('|') +
                           d.Q_Titulo_Pagar.FieldByName(QStringLiteral("VALOR_TOTAL")).AsString();
        // With titles the identification is locked.
        EXPECT_FALSE(d.DBEdit1->Enabled());
        return mrCancel;
    });
    f->B_AlteraClick(f->B_Altera);
    // The last number is the sum within a title's own group: 50 + 70 = 120 for the invoice's
    // titles and 30 for the advance. The advance's full 500 appears nowhere.
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("4101/1|50|120"), QStringLiteral("AD-9|30|30"), QStringLiteral("4101/2|70|120")}));
}

// Opens the invoice four times, changing the parameters or the requests in between, and compares
// snapshots of the window's controls. The situation of the latest request decides whether the
// invoice can be edited.
TEST_F(NotaEntradaDetalheEmbutida, AClearingWorkflowShowsItsRequestsAndAPendingOneLocksTheInvoiceButItsWayBack)
{
    // A snapshot of the controls that the workflow affects, taken while the window is open, so
    // that the checks can be made after it has closed. The defaults are false and an empty
    // situation, which is what a handler that did not run would leave.
    struct Estado {
        bool reabrirVisivel = false, reabrir = false, painelBaixa = false, painelWorkflow = false, fechar = false, reabrirMenu = false;
        bool numero = false, produtos = false, grava = false, conferir = false, categoria = false;
        QString pedido;
    };
    const auto abre = [&] {
        Estado e;
        // Closing the window reads the list again: the invoice is found again each time.
        PosicionaEm(7101);
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
            auto& d = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(tela);
            // The tab change ends with the workflow's state, as the user moves between tabs.
            d.PageControl1->ActivePage(d.TabSheetItens);
            d.PageControl1->OnChange(d.PageControl1);
            // Filled by position, so the order has to follow the declaration of the members
            // exactly. Eleven of them are flags, and two swapped ones would compile without a
            // word. The situation is read only if the query is open and has a row.
            e = {d.b_reabrir->Visible(), d.b_reabrir->Enabled(), d.Panel36->Visible(), d.pnlWorkflow->Visible(), d.FecharNota1->Enabled(),
                 d.ReabrirDivergncias1->Enabled(), d.DBEdit4->Enabled(), d.DBEdit7->Enabled(), d.B_Grava->Enabled(), d.b_conferir_nota->Enabled(),
                 d.b_categoria->Enabled(), d.qryWorkflow.Active() && !d.qryWorkflow.IsEmpty() ? d.qryWorkflow.FieldByName(QStringLiteral("SITUACAO")).AsString() : QString()};
            return mrCancel;
        });
        f->B_AlteraClick(f->B_Altera);
        return e;
    };
    // Cleared at once: the clearing's data, no way back.
    Estado e = abre();
    // With the parameter as the demo has it there is no workflow: its panel is hidden and so is
    // the button for the way back.
    EXPECT_FALSE(e.reabrirVisivel);
    EXPECT_TRUE(e.painelBaixa);
    EXPECT_FALSE(e.painelWorkflow);
    // Through the workflow, no request yet: the invoice is typed, its identification stays locked.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA_PARAMETROS SET FORMA_BAIXAR_DIVERGENCIA = 1 WHERE CODIGO_EMPRESA = 1"));
    e = abre();
    EXPECT_TRUE(e.reabrirVisivel);
    // The button is now visible but disabled, as there is no request to take back yet.
    EXPECT_FALSE(e.reabrir);
    EXPECT_FALSE(e.painelBaixa);
    EXPECT_TRUE(e.painelWorkflow);
    EXPECT_TRUE(e.fechar);
    EXPECT_FALSE(e.reabrirMenu);
    EXPECT_FALSE(e.numero);
    EXPECT_TRUE(e.produtos);
    // A pending request: only the record commands and the way back.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.APROVACAO_DIVERGENCIA_WORKFLOW (ID_APROVACAO_DIVERG_WORKFLOW, SEQUENCIAL_NOTA_ENTRADA, "
                                "SITUACAO) VALUES (1, 7101, 'A')"));
    // Two requests exist, an approved one with ID 1 and a pending one with ID 2. The window goes
    // by the later, so the earlier approval does not open the invoice.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.APROVACAO_DIVERGENCIA_WORKFLOW (ID_APROVACAO_DIVERG_WORKFLOW, SEQUENCIAL_NOTA_ENTRADA, "
                                "SITUACAO) VALUES (2, 7101, 'P')"));
    e = abre();
    EXPECT_EQ(e.pedido, QStringLiteral("Pendente"));
    EXPECT_TRUE(e.reabrir);
    EXPECT_TRUE(e.reabrirMenu);
    EXPECT_FALSE(e.fechar);
    EXPECT_FALSE(e.produtos);
    EXPECT_FALSE(e.conferir);
    EXPECT_FALSE(e.categoria);
    // Saving stays possible although the amounts, the category and the closing are locked, because
    // the lock covers the editing of the invoice and not the record commands.
    EXPECT_TRUE(e.grava);
    // The latest request approved: the window stays as its situation left it.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.APROVACAO_DIVERGENCIA_WORKFLOW (ID_APROVACAO_DIVERG_WORKFLOW, SEQUENCIAL_NOTA_ENTRADA, "
                                "SITUACAO) VALUES (3, 7101, 'A')"));
    e = abre();
    // The approved request with ID 3 is now the latest, and the pending one before it no longer
    // locks anything.
    EXPECT_EQ(e.pedido, QStringLiteral("Aprovado"));
    EXPECT_TRUE(e.produtos);
    EXPECT_TRUE(e.conferir);
}

// Takes five lists through the same steps, each read back from the table: append and apply, change
// and apply, delete and apply. A wrong column or a missing key in one of the write statements
// shows at the step that uses it. The titles are checked for deletion only.
TEST_F(NotaEntradaDetalheEmbutida, TheListsWriteTheirOwnRowsWhenApplied)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, VALOR, SEQUENCIAL_NOTA_ENTRADA) "
                                "VALUES (99530, 1, '4101/9', 10, 7101)"));
    // The history's asset is one an item of the invoice charged (the window checks it).
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.BEM (CODIGO_BEM, ID_BEM, DESCRICAO) VALUES (1, 1, 'TRATOR')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, ID_BEM) VALUES (1, 7101, 1)"));
    PosicionaEm(7101);
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
        auto& d = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(tela);
        // What one list needs: its query, table and key column, the columns of a new row, and the
        // column to change with its new value. The changed column has to be among those of the new
        // row, because the first value is looked up there.
        const struct {
            TQuery* q;
            const char* tabela;
            const char* chave;
            std::vector<std::pair<const char*, Variant>> campos;
            const char* alterado;
            Variant novo;
        } listas[] = {
            {&d.Q_DistribuicaoCusto, "NORVA_MAT.NOTA_ENTRADA_CUSTO", "ID_NOTA_ENTRADA_CUSTO",
             {{"SEQUENCIAL_NOTA_ENTRADA", Variant(7101.0)}, {"VALOR", Variant(12.5)}, {"ORIGEM", Variant("M")}}, "VALOR", Variant(20.0)},
            {&d.Q_Frete_Nota, "NORVA_MAT.FRETE_NOTA_ENTRADA", "SEQUENCIAL_FRETE_NOTA_ENTRADA",
             {{"SEQUENCIAL_NOTA_FRETE", Variant(7101.0)}, {"SEQUENCIAL_NOTA_ENTRADA", Variant(99301.0)}}, "SEQUENCIAL_NOTA_ENTRADA", Variant(99302.0)},
            {&d.Q_NotaEntradaInvoice, "NORVA_MAT.NOTA_ENTRADA_INVOICE", "ID_NOTA_ENTRADA_INVOICE",
             {{"SEQUENCIAL_NOTA_ENTRADA", Variant(7101.0)}, {"ID_INVOICE", Variant(1.0)}, {"VALOR", Variant(40.0)}}, "VALOR", Variant(41.0)},
            {&d.Q_HistoricoEquip, "NORVA_MAT.HISTORICO_NOTA_EQUIPAMENTO", "ID_HISTORICO_NOTA_EQUIPAMENTO",
             {{"SEQUENCIAL_NOTA_ENTRADA", Variant(7101.0)}, {"CODIGO_BEM", Variant(1.0)}, {"ID_BEM", Variant(1.0)}, {"OBSERVACOES", Variant("REVISAO")}}, "OBSERVACOES", Variant("TROCA")},
            {&d.Q_NotaEntradaAnexos, "NORVA_MAT.NOTA_ENTRADA_ANEXOS", "ID_NOTA_ENTRADA_ANEXOS",
             {{"SEQUENCIAL_NOTA_ENTRADA", Variant(7101.0)}, {"DESCRICAO", Variant("CONTRATO")}, {"NOME_ARQUIVO", Variant("c.pdf")}}, "DESCRICAO",
             Variant("ADITIVO")}};
        // The asset history is read when its tab is entered.
        d.PageControl1->ActivePage(d.TabSheetEquipamento);
        // Opens the history query. The loop below demands that each list is active before it
        // appends.
        d.PageControl1->OnChange(d.PageControl1);
        for (const auto& l : listas) {
            // The fixed key 50 marks the test's own row, so the same query works for the five
            // tables and finds nothing once that row is deleted.
            const QString lido = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = 50").arg(QLatin1String(l.alterado), QLatin1String(l.tabela), QLatin1String(l.chave));
            EXPECT_TRUE(l.q->Active()) << l.tabela;
            l.q->Append();
            l.q->FieldByName(QLatin1String(l.chave)).AsFloat(50);
            for (const auto& [campo, valor] : l.campos) l.q->FieldByName(QLatin1String(campo)).Value(valor);
            l.q->Post();
            AplicaEmTransacao(*l.q);
            // Finds the value that the new row was given in the column under test, to compare it
            // as text with what the table holds. It would stay empty if that column were missing
            // from the list.
            QString gravado;
            for (const auto& [campo, valor] : l.campos)
                if (QLatin1String(campo) == QLatin1String(l.alterado)) gravado = valor.ToString();
            EXPECT_EQ(demo.Valores(lido), QStringList{gravado}) << l.tabela;
            // The appended row is still the current one, so the edit and later the delete act on
            // it without searching for it.
            l.q->Edit();
            l.q->FieldByName(QLatin1String(l.alterado)).Value(l.novo);
            l.q->Post();
            AplicaEmTransacao(*l.q);
            EXPECT_EQ(demo.Valores(lido), QStringList{l.novo.ToString()}) << l.tabela;
            l.q->Delete();
            AplicaEmTransacao(*l.q);
            EXPECT_EQ(demo.Valores(lido), QStringList()) << l.tabela;
        }
        // A title leaves the invoice only by deletion.
        EXPECT_TRUE(d.Q_Titulo_Pagar.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), Variant(99530.0), {}));
        // The list has to stand on the title before the delete, which acts on the current row. The
        // title itself disappears from its table, not only its link to the invoice.
        d.Q_Titulo_Pagar.Delete();
        AplicaEmTransacao(d.Q_Titulo_Pagar);
        EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 99530")), QStringList{"0"});
        return mrCancel;
    });
    f->B_AlteraClick(f->B_Altera);
}

// The grid shows a fixed set of taxes and the rest is listed as other taxes. Which ones those are
// depends on the company's country and on the category's freight mark. The same four tax rows are
// looked at under three settings.
TEST_F(NotaEntradaDetalheEmbutida, TheOtherTaxesAreTheTaxedRowsOutsideTheGridByTheCompanysCountryAndTheFreightFlag)
{
    for (const char* sql : {
             "INSERT INTO NORVA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, NOME_PAIS) VALUES (99, 55, 'BRASIL (CODIGO 55)')",
             "UPDATE NORVA_FIS.EMPRESA SET ID_PAIS = 99 WHERE CODIGO_EMPRESA = 1",
             "INSERT INTO NORVA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, DESCRICAO) VALUES (1, 'ICMS')",
             "INSERT INTO NORVA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, DESCRICAO, RETENCAO_FONTE) VALUES (8, 'IRRF', 1)",
             "INSERT INTO NORVA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, DESCRICAO) VALUES (11, 'ISS')",
             "INSERT INTO NORVA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, "
             "CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, ORIGEM) VALUES (1, 7101, 1, 1, 1102, 'A')",
             "INSERT INTO NORVA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, "
             "CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, ORIGEM) VALUES (2, 7101, 8, 1, 1102, 'M')",
             "INSERT INTO NORVA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, "
             "CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, ORIGEM) VALUES (3, 7101, 11, 1, 1102, 'M')",
             // An exempt row is no other tax.
             "INSERT INTO NORVA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, "
             "CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, ORIGEM) VALUES (4, 7101, 8, 2, 1102, 'M')"})
        demo.Executa(QString::fromUtf8(sql));
    // Opens the invoice, gives back the names of the other taxes in the order listed, and checks
    // the grid and the selected nature each time. The optional argument is a further step on the
    // open window; left out, it is an empty function and is skipped.
    const auto abre = [&](const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& tambem = {}) {
        QStringList outros;
        QString natureza;
        bool grade = false;
        PosicionaEm(7101);
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
            auto& d = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(tela);
            grade = d.Q_Grid_Tributacao.Active() && !d.Q_Grid_Tributacao.IsEmpty();
            natureza = d.Edit1->Text();
            for (d.Q_Outra_Tributacao.First(); !d.Q_Outra_Tributacao.Eof(); d.Q_Outra_Tributacao.Next())
                outros << d.Q_Outra_Tributacao.FieldByName(QStringLiteral("NOME_IMPOSTO")).AsString();
            if (tambem) tambem(d);
            return mrCancel;
        });
        f->B_AlteraClick(f->B_Altera);
        EXPECT_TRUE(grade);
        EXPECT_EQ(natureza, QStringLiteral("1102"));
        return outros;
    };
    // ICMS and ISS are left to the grid, and the withheld IRRF is the only other tax. The second
    // IRRF row is exempt, so the name appears once.
    EXPECT_EQ(abre(), QStringList{"IRRF"}) << "in Brazil the ISS is in the grid";
    // A freight category: its ISS is an other tax.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET FRETE = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71"));
    EXPECT_EQ(abre(), (QStringList{"IRRF", "ISS"}));
    // Abroad every taxed row is.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET FRETE = 0 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71"));
    // Only the country's code changes, while the company keeps pointing to the same country row.
    // ICMS now joins the list, and ISS stays although the freight mark is off again.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIS.PAIS SET CODIGO_PAIS = 5860 WHERE ID_PAIS = 99"));
    // The editing areas leave a generated row to its generator: neither changed nor deleted by hand.
    EXPECT_EQ(abre([](TF_Nota_Entrada_Detalhe_Novo& d) {
                  for (const auto& [imposto, manual] : {std::pair{"ICMS", false}, std::pair{"IRRF", true}}) {
                      // The list has to stand on the tax in question before the editing areas are
                      // switched, because the two buttons are set by the origin of the current
                      // row: A for the generated ICMS, M for the IRRF entered by hand. The fatal
                      // check leaves only this step, not the whole test.
                      ASSERT_TRUE(d.Q_Outra_Tributacao.Locate(QStringLiteral("NOME_IMPOSTO"), Variant(QLatin1String(imposto)), {}));
                      d.ativaDesativaTela(true);
                      EXPECT_EQ(d.b_modifica_tributacao->Enabled(), manual) << imposto;
                      EXPECT_EQ(d.b_del_tributacao->Enabled(), manual) << imposto;
                  }
              }),
              (QStringList{"ICMS", "IRRF", "ISS"}));
}

// The window object is used again from one invoice to the next, so a new invoice could show the
// switches of the last one. The test first opens an invoice whose switches differ from those of an
// empty category, and then a new one.
TEST_F(NotaEntradaDetalheEmbutida, ANewInvoiceWithoutACategoryReadsNoSwitchesOfTheInvoiceShownBeforeItsModelsSeriesAndNoEnergyData)
{
    // The values are the opposite of what a new invoice must read: 1, 0 and 1 here against 0, 1
    // and 0 there. A switch left over from this category would therefore be noticed in each of the
    // three.
    CategoriaEntrada(89, QStringLiteral("SOLICITAR_BOLETIM_OCORRENCIA, OBRIGATORIO_ORDEM_COMPRA, CONTRATO_DESPESA"), QStringLiteral("1, 0, 1"));
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET SEQUENCIAL_CATEGORIA_ENTRADA = 89, SITUACAO = 'A' WHERE SEQUENCIAL_NOTA_ENTRADA = 7101"));
    // Opens the listed invoice and runs the given steps on its window. These checks make sure that
    // the three switches were really set before the new invoice is opened.
    NaNotaListada(7101.0, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_EQ(d.solicita_boletim_ocorrencia, 1);
        EXPECT_EQ(d.obriga_ordem_compra, 0);
        EXPECT_EQ(d.contrato_despesa, 1);
        EXPECT_TRUE(d.SpeedButton8->Enabled()) << "a bulletin category in edit";
    });
    // A new invoice, before a category is chosen.
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
        auto& d = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(tela);
        EXPECT_EQ(d.solicita_boletim_ocorrencia, 0);
        EXPECT_EQ(d.obriga_ordem_compra, 1) << "no row reads as a purchase order required";
        EXPECT_EQ(d.contrato_despesa, 0);
        // The model's species and series are read for this invoice.
        EXPECT_TRUE(d.Q_EspecieSerie.Active());
        // Comparing the parameter with the record's model shows that the query was opened for the
        // new invoice. Being active alone could be left over from the one before.
        EXPECT_EQ(d.Q_EspecieSerie.ParamByName(QStringLiteral("CODIGO")).AsString(), Campo("CODIGO_MODELO_DOCUMENTO").AsString());
        // A model of no utility bill: no connection type nor voltage group.
        EXPECT_EQ(Campo("CODIGO_TIPO_LIGACAO").AsString(), QStringLiteral("0"));
        EXPECT_EQ(Campo("CODIGO_GRUPO_TENSAO").AsString(), QStringLiteral("0"));
        return mrCancel;
    });
    dialogs.Allow(QStringLiteral("Dados alterados"), mrNo);
    f->B_NovoClick(f->B_Novo);
}

// Without its own number control, a return printed by the company takes series and species from
// the document model. The model here has a series but no species, and the empty species has to
// replace the one already typed.
TEST_F(NotaEntradaDetalheEmbutida, AReturnTheCompanyNumbersByTheModelTakesTheModelsSpeciesEvenEmpty)
{
    // The species is left out of the model on purpose; its default series 3 differs from the
    // series 1 of the other tests, so it can only come from here.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO, DESCRICAO, SERIE_PADRAO) "
                                "VALUES (95, '01', 'NOTA FISCAL', '3')"));
    CategoriaEntrada(90, QStringLiteral("DEVOLUCAO, IMPRIME_NOTA_DEVOLUCAO, ID_MODELO_DOCUMENTO_EFD"), QStringLiteral("1, 1, 95"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET CONTROLA_NUMERACAO_NOTA = 0, UTILIZA_NFE = 0 WHERE CODIGO_EMPRESA = 1"));
    f->FormShow(f.get()); // the browser reads again that the company issues no NF-e
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
        auto& d = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(tela);
        // Put in before the category is chosen, so that the check can tell an emptied species from
        // one that was not filled in the first place.
        Campo("ESPECIE").AsString(QStringLiteral("XX"));
        EscolheCategoria(d, 90);
        EXPECT_EQ(Campo("SERIE").AsString(), QStringLiteral("3"));
        // The field must be empty and not still XX. If only a filled species were copied from the
        // model, the series would change and the old species stay beside it.
        EXPECT_TRUE(Campo("ESPECIE").IsNull()) << Campo("ESPECIE").AsString().toStdString();
        return mrCancel;
    });
    dialogs.Allow(QStringLiteral("Dados alterados"), mrNo);
    f->B_NovoClick(f->B_Novo);
}
