// The Conferência tab of a demo invoice opened from the browser, on the embedded demo database:
// the divergences the validation left (mandatory ones in red), the sheets the purchasing console
// adds, the reception check against what was received, and the clearing of the warnings with a
// justification, behind the confirming login, or as a workflow request.
#include "framework/dialogs/U_Login_Confirmacao.h"
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/detail/U_Consulta_Divergencia_Baixar.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_Conferencia_p.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "tests/purchases/invoices/NotaEntradaDemo.h"
#include "tests/support/SalvaTela.h"
#include <functional>
#include <gtest/gtest.h>

namespace {

using Janela = TF_Nota_Entrada_Detalhe_Novo;
// Texts with accents must pass through here. QLatin1String, used below for codes and column names,
// takes each byte as one character, so the two UTF-8 bytes of an "é" would reach the database or a
// comparison as two wrong letters.
QString U8(const char* s) { return QString::fromUtf8(s); }
// Both the brush of a focused cell and the Selection style of the grids are compared with this one
// value, so a change of the selection colour is made here for every test at once.
constexpr TColor kAzulSelecao = static_cast<TColor>(6956042);

// Fixture of the tab's tests. A test first writes its parameters, divergences and receptions
// straight into the demo database, then opens the invoice through NaNota and checks the window
// inside the steps it passes. Answers to dialogs are registered just before the click that raises
// them. Where a test changes rows while the window is open, it does so on purpose, to show that
// the next click reads the database again.
class Conferencia : public NotaEntradaDemo {
protected:
    void SetUp() override
    {
        // Google Test calls only the most derived SetUp, so the base one has to be called by hand,
        // and first: the next line already uses f, and the tests reach the database through what
        // the base prepares.
        NotaEntradaDemo::SetUp();
        f->Show();
    }
    // The steps run as a function returning void, so a failed ASSERT inside them leaves only the
    // steps: the lines after it are skipped, and control goes back to NaNotaListada, not out of
    // the test.
    void NaNota(double chave, const std::function<void(Janela&)>& passos) { NaNotaListada(chave, passos); }
    // A divergence the validation recorded for the invoice.
    void Divergencia(int id, double nota, const char* tipo, const char* descricao, const char* situacao = "P", const char* tipoDivergencia = "")
    {
        // The texts are placed between the quotes as they are, so a description must hold no
        // apostrophe. The key goes through arg(double), which writes six significant digits: 7102
        // stays "7102", but a key of seven digits would turn into exponent form. The last four
        // values go in with one arg call, so a percent sign in the description is not taken for a
        // marker. Every divergence gets the same two amounts, which no test reads.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA_DIVERGENCIA (ID_NOTA_ENTRADA_DIVERGENCIA, SEQUENCIAL_NOTA_ENTRADA, DESCRICAO, "
                                    "VALOR_A, VALOR_B, TIPO, SITUACAO, TIPO_DIVERGENCIA) VALUES (%1, %2, '%3', '10,00', '12,00', '%4', '%5', '%6')")
                         .arg(id)
                         .arg(nota)
                         .arg(U8(descricao), QLatin1String(tipo), QLatin1String(situacao), QLatin1String(tipoDivergencia)));
    }
    // The divergence taken into an occurrence of the console.
    void NaOcorrencia(int divergencia, int ocorrencia, const char* situacaoOcorrencia, const char* situacaoItem, const char* tipo = "NF")
    {
        // The occurrence is inserted only the first time its key is used, so several divergences
        // can share it. Divergences 9823 and 9824 both go into 502: the second call finds a count
        // of 1 and adds just its item. The occurrence's situation given by that second call is
        // therefore ignored, and the first one stands.
        if (demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.NOTA_ENTRADA_OCORRENCIA WHERE ID_NOTA_ENTRADA_OCORRENCIA = %1").arg(ocorrencia)) ==
            QStringList{"0"})
            demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA_OCORRENCIA (ID_NOTA_ENTRADA_OCORRENCIA, SITUACAO) VALUES (%1, '%2')")
                             .arg(ocorrencia)
                             .arg(QLatin1String(situacaoOcorrencia)));
        // Every item points to purchase occurrence 31. A test that needs the texts drawn from that
        // record, such as whether a justification is required, inserts row 31 itself.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA_OCORR_ITEM (ID_NOTA_ENTRADA_DIVERGENCIA, ID_NOTA_ENTRADA_OCORRENCIA, "
                                    "TIPO_DIVERGENCIA, SITUACAO, ID_OCORRENCIAS_COMPRAS) VALUES (%1, %2, '%3', '%4', 31)")
                         .arg(divergencia)
                         .arg(ocorrencia)
                         .arg(QLatin1String(tipo), QLatin1String(situacaoItem)));
    }
    // The update has no WHERE: it sets every row of the parameters, whatever the company. It must
    // run before the invoice is opened, since the sheets shown depend on it.
    void Console(int usa) { demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA_PARAMETROS SET UTILIZA_CONSOLE_DIVERGENCIA = %1").arg(usa)); }
    // With 0 a clearing closes the invoice at once, from V to F; with 1 it leaves the invoice in V
    // and records a workflow request to be approved.
    void FormaBaixar(int forma) { demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA_PARAMETROS SET FORMA_BAIXAR_DIVERGENCIA = %1").arg(forma)); }
    void PermiteBaixar(int permite)
    {
        // An UPDATE that finds no row succeeds and changes nothing, so the company's row is
        // created first when it is missing. Without this the flag would silently stay unset and
        // the confirming login would not be tested.
        if (demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = 1")) == QStringList{"0"})
            demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA) VALUES (1)"));
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.PARAMETRO_MATERIAIS SET PERMITE_BAIXAR_DIVERGENCIA_NE = %1 WHERE CODIGO_EMPRESA = 1").arg(permite));
    }
    // The columns are any SQL expression, so several values can be joined with || and compared as
    // one text: "V/-" is a validated invoice whose empty justification NVL turned into a dash. It
    // reads the table itself, not the dataset behind the window, and so shows what was really
    // written.
    QString Nota(double chave, const char* colunas)
    {
        return Um(QStringLiteral("SELECT %1 FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = %2").arg(QLatin1String(colunas)).arg(chave));
    }
    // The justification dialog: cancelled, or confirmed with a text.
    void Justifica(const QString& texto, bool confirma = true)
    {
        // This only registers the answer; it must come before the click that opens the dialog. The
        // text and the choice are captured by value because the handler runs after this method has
        // returned.
        modal.On(QStringLiteral("TF_Consulta_Divergencia_Baixar"), [texto, confirma](TForm& tela) {
            if (!confirma) return mrCancel;
            auto& j = static_cast<TF_Consulta_Divergencia_Baixar&>(tela);
            j.Memo1->Text(texto);
            j.B_OK->Click();
            // The handler does not answer mrOk itself. It types the text and presses the dialog's
            // own button, so the outcome is left to what that click does and the dialog's handling
            // of the text is tested too.
            return mrNone;
        });
    }
    static QStringList Coluna(TcxCustomGridTableView* v, const char* campo)
    {
        // Gives the texts as the grid displays them, in row order, so formats and translated codes
        // are part of the comparison. A field without a column gives an empty list instead of a
        // null access, because the loop tests c before it uses it; the comparison with the
        // expected texts then fails in the ordinary way.
        QStringList l;
        TcxGridColumn* c = v->GetColumnByFieldName(QLatin1String(campo));
        for (int i = 0; c && i < v->ViewData.RowCount(); ++i) l << v->ViewData.Rows(i)->DisplayTexts(c->Index());
        return l;
    }
};

} // namespace

TEST_F(Conferencia, WithoutTheConsoleOneSheetListsEveryDivergenceTheMandatoryOnesInRed)
{
    Console(0);
    // The three rows cover the cases that could differ: a mandatory one still pending, a warning,
    // and a mandatory one already recorded as resolved. The warning is also put into occurrence
    // 501, to show that with the console off this does not take it from the sheet.
    Divergencia(9811, 7102, "O", "PRECO ACIMA DO PEDIDO");
    Divergencia(9812, 7102, "A", "QUANTIDADE DIVERGENTE");
    Divergencia(9813, 7102, "O", "CFOP DIVERGENTE", "R");
    NaOcorrencia(9812, 501, "P", "P");
    NaNota(7102, [&](Janela& d) {
        d.PageControl1->SelectTab(d.TabSheetConferencia);
        EXPECT_FALSE(d.tbsDivergenciaCompra->TabVisible());
        EXPECT_FALSE(d.tbsDivergenciaResolvida->TabVisible());
        EXPECT_EQ(d.pgcConferencia->ActivePage(), d.tbsDivergenciaNota);
        // Every divergence of the invoice, the one the console holds included, each pending while
        // the invoice is open.
        EXPECT_EQ(Coluna(d.view_Conferencia, "OCORRENCIA"),
                  (QStringList{"PRECO ACIMA DO PEDIDO", "QUANTIDADE DIVERGENTE", "CFOP DIVERGENTE"}));
        // Divergence 9813 was recorded with R and still has to read P here, so the query's
        // Situacao is not simply the stored column.
        QStringList situacoes;
        for (d.Q_Compra.First(); !d.Q_Compra.Eof(); d.Q_Compra.Next()) situacoes << d.Q_Compra.FieldByName(QStringLiteral("Situacao")).AsString();
        EXPECT_EQ(situacoes, (QStringList{"P", "P", "P"}));
        EXPECT_EQ(d.view_Conferencia->Columns(0)->Caption(), QStringLiteral("Tipo"));
        // The focused row white on dark blue; the others red when mandatory, black otherwise.
        d.view_Conferencia->Controller.FocusedRowIndex(1);
        TcxGridColumn* ocorrencia = d.view_Conferencia->GetColumnByFieldName(QStringLiteral("OCORRENCIA"));
        const TCellStyle obrigatoria = d.view_Conferencia->CellStyle(0, ocorrencia);
        const TCellStyle focada = d.view_Conferencia->CellStyle(1, ocorrencia);
        const TCellStyle resolvida = d.view_Conferencia->CellStyle(2, ocorrencia);
        EXPECT_EQ(obrigatoria.FontColor, clRed);
        EXPECT_EQ(resolvida.FontColor, clRed) << "a mandatory divergence stays red once resolved";
        EXPECT_EQ(focada.FontColor, clWhite);
        EXPECT_EQ(focada.BrushColor, kAzulSelecao);
        // With the focus moved away, the same row 1 must turn black. This shows that its white
        // came from the focus and not from the kind of divergence.
        d.view_Conferencia->Controller.FocusedRowIndex(0);
        EXPECT_EQ(d.view_Conferencia->CellStyle(1, ocorrencia).FontColor, clBlack);
    });
}

TEST_F(Conferencia, WithTheConsoleItsSheetsShowWhatItHoldsAndWhatItResolved)
{
    Console(1);
    // Each divergence takes a different way through the console: 9821 is in no occurrence, 9822 is
    // in the pending occurrence 501, and 9823 and 9824 are in the resolved occurrence 502, the
    // first approved and the second refused. The three sheets are then told apart by which of
    // these they list.
    Divergencia(9821, 7102, "A", "VALOR DO FRETE");
    Divergencia(9822, 7102, "O", "PESO RECEBIDO MENOR");
    Divergencia(9823, 7102, "A", "PRECO UNITARIO");
    Divergencia(9824, 7102, "A", "PRAZO DE PAGAMENTO");
    NaOcorrencia(9822, 501, "P", "P");
    NaOcorrencia(9823, 502, "R", "A", "NO");
    NaOcorrencia(9824, 502, "R", "R", "NF");
    // NaOcorrencia ties every item to purchase occurrence 31, so this row is what gives the
    // resolved sheet its "Sim" under NECESSITA_JUSTIFICATIVA.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.OCORRENCIAS_COMPRAS (ID_OCORRENCIAS_COMPRAS, NECESSITA_JUSTIFICATIVA, NECESSITA_APROVACAO, OPERACAO) "
                                "VALUES (31, 1, 0, 'A')"));
    NaNota(7102, [&](Janela& d) {
        d.PageControl1->SelectTab(d.TabSheetConferencia);
        EXPECT_TRUE(d.tbsDivergenciaCompra->TabVisible());
        EXPECT_TRUE(d.tbsDivergenciaResolvida->TabVisible());
        // The invoice's own sheet: the console's pending divergence is the console's; the one it
        // approved shows resolved.
        EXPECT_EQ(Coluna(d.view_Conferencia, "OCORRENCIA"), (QStringList{"VALOR DO FRETE", "PRECO UNITARIO"}));
        // The two rows are 9821 and 9823, in that order. The first is in no occurrence and stays
        // pending. The second was stored with P but reads R, because its item in the console was
        // approved.
        d.Q_Compra.First();
        EXPECT_EQ(d.Q_Compra.FieldByName(QStringLiteral("Situacao")).AsString(), QStringLiteral("P"));
        d.Q_Compra.Next();
        EXPECT_EQ(d.Q_Compra.FieldByName(QStringLiteral("Situacao")).AsString(), QStringLiteral("R"));
        // The purchase sheet: what the open occurrences hold; sending is possible.
        d.b_EnviarAnalise->Enabled(false);
        d.pgcConferencia->SelectTab(d.tbsDivergenciaCompra);
        EXPECT_FALSE(d.Q_Compra.Filtered()) << "the sheet change lifts the filter its show set";
        EXPECT_EQ(Coluna(d.cxGridDBTableView1, "OCORRENCIA"), QStringList{"PESO RECEBIDO MENOR"});
        // The fields are read from the query's current record without moving to it, which works
        // because the sheet holds a single row, 9822 in occurrence 501.
        EXPECT_EQ(d.Q_DivergenciaCompra.FieldByName(QStringLiteral("ID_NOTA_ENTRADA_OCORRENCIA")).AsString(), QStringLiteral("501"));
        EXPECT_EQ(d.Q_DivergenciaCompra.FieldByName(QStringLiteral("SITUACAO_OCORRENCIA")).AsString(), QStringLiteral("Pendente"));
        EXPECT_TRUE(d.b_EnviarAnalise->Enabled());
        EXPECT_EQ(d.b_EnviarAnalise->Caption(), U8("Enviar para Análise"));
        d.view_Conferencia->Controller.FocusedRowIndex(0);
        // The resolved sheet: each item of the resolved occurrence with its texts.
        d.pgcConferencia->SelectTab(d.tbsDivergenciaResolvida);
        // Unlike the invoice's own sheet, this one keeps the refused item too. The codes given in
        // the setup come back as texts: NO and NF as the two documents compared, and the letter R
        // in two senses, "Reprovada" for the item of 9824 but "Resolvida" for occurrence 502.
        EXPECT_EQ(Coluna(d.view_ItensOcorrencias, "OCORRENCIA"), (QStringList{"PRECO UNITARIO", "PRAZO DE PAGAMENTO"}));
        EXPECT_EQ(Coluna(d.view_ItensOcorrencias, "TIPO_DIVERGENCIA"), (QStringList{"Nota Entrada x Ordem Compra", "Nota Entrada x Físico"}));
        EXPECT_EQ(Coluna(d.view_ItensOcorrencias, "SITUACAO_ITEM"), (QStringList{"Aprovada", "Reprovada"}));
        EXPECT_EQ(Coluna(d.view_ItensOcorrencias, "SITUACAO_OCORRENCIA"), (QStringList{"Resolvida", "Resolvida"}));
        EXPECT_EQ(Coluna(d.view_ItensOcorrencias, "NECESSITA_JUSTIFICATIVA"), (QStringList{"Sim", "Sim"}));
        // The bands are reached by index below, so a wrong count must stop the steps here. Indexes
        // start at 0, and band 3 is the last of the four.
        ASSERT_EQ(d.view_ItensOcorrencias->BandCount(), 4);
        EXPECT_EQ(d.view_ItensOcorrencias->Bands(1)->Caption, U8("Ocorrência de Resolução"));
        EXPECT_EQ(d.view_ItensOcorrencias->GetColumnByFieldName(QStringLiteral("SITUACAO_ITEM"))->Position.BandIndex, 3);
    });
}

TEST_F(Conferencia, AnInvoiceSentForAnalysisOffersToTakeItBack)
{
    Console(1);
    Divergencia(9831, 7104, "A", "VALOR DO FRETE");
    // The A is the situation of the occurrence, and it alone sets this case apart from the pending
    // occurrence of the test before: the same button now offers to undo the sending instead of
    // sending.
    NaOcorrencia(9831, 511, "A", "N");
    NaNota(7104, [&](Janela& d) {
        d.PageControl1->SelectTab(d.TabSheetConferencia);
        d.pgcConferencia->SelectTab(d.tbsDivergenciaCompra);
        EXPECT_EQ(d.b_EnviarAnalise->Caption(), QStringLiteral("Desfazer Envio"));
        EXPECT_EQ(d.Q_DivergenciaCompra.FieldByName(QStringLiteral("SITUACAO_OCORRENCIA")).AsString(), U8("Aguardando Aprovação"));
    });
}

TEST_F(Conferencia, TheReceptionCheckShowsWhatWasReceivedAgainstTheInvoiceAShortageInRed)
{
    Console(0);
    // Category 71 decides whether the reception group is shown, so the flag has to be set before
    // the invoice is opened.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET POSSUI_RECEPCAO_FISICA = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71"));
    // This item was billed at 1250.5 kg and checked at 1248.75 kg, a difference of 1248.75 -
    // 1250.5 = -1.75, shown as "-1,7500". Being more than a kilogram short, it gives the red case
    // below.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, "
                                "QUANTIDADE, QUANTIDADE_CONFERIDA, UNIDADE_ENTRADA, VALOR_UNITARIO, VALOR_TOTAL) "
                                "VALUES (99801, 7102, 1, 1, 1250.5, 1248.75, 'KG', 0.5, 625.25)"));
    // This item is in boxes and has no checked quantity. Its invoice weight shows zero, its
    // received quantity shows the billed 10, and its difference is zero, so it stands for the row
    // with nothing missing.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, "
                                "QUANTIDADE, UNIDADE_ENTRADA, VALOR_UNITARIO, VALOR_TOTAL) VALUES (99802, 7102, 2, 1, 10, 'CX', 20.525, 205.25)"));
    Divergencia(9841, 7102, "O", "PESO RECEBIDO MENOR", "P", "RF");
    Divergencia(9842, 7102, "A", "PRECO UNITARIO");
    NaNota(7102, [&](Janela& d) {
        EXPECT_TRUE(d.grpRecepcaoFisica->Visible());
        d.PageControl1->SelectTab(d.TabSheetConferencia);
        ASSERT_TRUE(d.Q_DivergenciaRecepcaoFisica.Active());
        EXPECT_EQ(Coluna(d.view_RecepcaoFisica, "PRODUTO"), (QStringList{"1 - PICANHA BOVINA RESFRIADA", "2 - CONTRA FILE BOVINO RESFRIADO"}));
        // The four spaces before the zero belong to the displayed text, which is padded to a fixed
        // width; a comparison without them would fail.
        EXPECT_EQ(Coluna(d.view_RecepcaoFisica, "TOLERANCIA_DESC"), (QStringList{"    0,00%", "    0,00%"}));
        EXPECT_EQ(Coluna(d.view_RecepcaoFisica, "PESO_NOTA"), (QStringList{"1.250,5000", "0,0000"}));
        EXPECT_EQ(Coluna(d.view_RecepcaoFisica, "QTDE_RECEPCAO"), (QStringList{"1.248,75", "10,00"}));
        EXPECT_EQ(Coluna(d.view_RecepcaoFisica, "DIFERENCA_PESO"), (QStringList{"-1,7500", "0,0000"}));
        ASSERT_EQ(d.view_RecepcaoFisica->BandCount(), 10);
        EXPECT_EQ(d.view_RecepcaoFisica->Bands(4)->Caption, QStringLiteral("Ajus.Entrada(-)"));
        EXPECT_EQ(d.RecepcaoFisicaDBDifPeso->Position.BandIndex, 9);
        // A kilogram and more short: red and bold; nothing short: black; on the focused row white.
        d.view_RecepcaoFisica->Controller.FocusedRowIndex(1);
        const TCellStyle falta = d.view_RecepcaoFisica->CellStyle(0, d.RecepcaoFisicaDBDifPeso);
        EXPECT_EQ(falta.FontColor, clRed);
        EXPECT_TRUE(falta.FontStyle & fsBold);
        // The focus removes the bold as well as the red, so the selected row has one look whatever
        // its difference.
        const TCellStyle focada = d.view_RecepcaoFisica->CellStyle(1, d.RecepcaoFisicaDBDifPeso);
        EXPECT_EQ(focada.FontColor, clWhite);
        EXPECT_FALSE(focada.FontStyle & fsBold);
        // What the database says to do about the focused material's difference.
        d.view_RecepcaoFisica->Controller.FocusedRowIndex(0);
        // Only the start of the text is compared. The memo follows the focused row: row 0 is 1.75
        // kg short and gets advice, while row 1 has no difference and must empty the memo rather
        // than keep the text of the row before.
        EXPECT_TRUE(d.mmResolucaoDivergecia->Text().startsWith(QStringLiteral("Recebido menos que o faturado"))) << d.mmResolucaoDivergecia->Text().toStdString();
        d.view_RecepcaoFisica->Controller.FocusedRowIndex(1);
        EXPECT_EQ(d.mmResolucaoDivergecia->Text(), QString());
        // Without bulletins the complement and return bands show and the tolerance has its column.
        EXPECT_FALSE(d.view_RecepcaoFisica->Bands(6)->Visible);
        EXPECT_TRUE(d.view_RecepcaoFisica->Bands(7)->Visible);
        EXPECT_TRUE(d.RecepcaoFisicaDBTolerancia->Visible());
        // (the columns are fitted to their texts once the rows are read; the layout itself gives the
        // product column its width)
        d.AjustaBandasRecepcao();
        EXPECT_EQ(d.RecepcaoFisicaDBProduto->Width(), 193);
        Application->ProcessMessages();
        d.view_RecepcaoFisica->Controller.FocusedRowIndex(0);
        d.view_Conferencia->Controller.FocusedRowIndex(1);
        EXPECT_TRUE(SalvaTela(d.Widget()->grab().toImage(), QStringLiteral("nota_entrada_conferencia.png")));
        // An invoice of a bulletin category: the outgoing invoice's band instead, the product
        // column taking the tolerance's width.
        d.solicita_boletim_ocorrencia = 1;
        d.PageControl1->SelectTab(d.TabSheetItens);
        d.PageControl1->SelectTab(d.TabSheetConferencia);
        EXPECT_TRUE(d.view_RecepcaoFisica->Bands(6)->Visible);
        EXPECT_FALSE(d.view_RecepcaoFisica->Bands(7)->Visible);
        EXPECT_FALSE(d.view_RecepcaoFisica->Bands(8)->Visible);
        EXPECT_FALSE(d.RecepcaoFisicaDBTolerancia->Visible());
        d.AjustaBandasRecepcao();
        // The product column takes exactly the width that the hidden tolerance column gives up, so
        // the two together stay as wide as before.
        EXPECT_EQ(d.RecepcaoFisicaDBProduto->Width(), 193 + d.RecepcaoFisicaDBTolerancia->Width());
        // The bulletin flag is still 1 here, yet band 7 shows again on leaving the tab. The
        // bulletin layout is thus undone on the way out, not only replaced on the next entry.
        d.PageControl1->SelectTab(d.TabSheetItens);
        EXPECT_TRUE(d.view_RecepcaoFisica->Bands(7)->Visible) << "the layout belongs to the Conferência tab";
    });
}

TEST_F(Conferencia, AMaterialReceptionShowsQuantitiesInsteadOfPiecesAndKilograms)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET POSSUI_RECEPCAO_MATERIAL = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71"));
    NaNota(7102, [&](Janela& d) {
        // No tab is selected in this test: the group and the captions must already be right when
        // the window opens.
        EXPECT_TRUE(d.grpRecepcaoFisica->Visible());
        // The columns are looked up by component name and used at once, so each name given must be
        // that of a column of this window.
        auto coluna = [&d](const char* n) { return static_cast<TcxGridColumn*>(d.FindComponent(QLatin1String(n))); };
        EXPECT_FALSE(coluna("RecepcaoFisicaDBQtdeNota")->Visible());
        EXPECT_FALSE(coluna("RecepcaoFisicaDBDifQtde")->Visible());
        EXPECT_EQ(coluna("RecepcaoFisicaDBPesoNota")->Caption(), QStringLiteral("Quantidade"));
        EXPECT_EQ(coluna("RecepcaoFisicaDBDifPeso")->Caption(), QStringLiteral("Quantidade"));
        EXPECT_EQ(coluna("RecepcaoFisicaDBPesoRefat")->Caption(), QStringLiteral("Kg")) << "only the five named columns change";
    });
}

TEST_F(Conferencia, ClearingTheWarningsClosesTheInvoiceWithTheJustificationWhileAMandatoryOneRefuses)
{
    FormaBaixar(0);
    // The divergence is recorded as resolved on purpose: its kind O alone is enough to refuse the
    // clearing, whatever its situation.
    Divergencia(9851, 7102, "O", "CFOP DIVERGENTE", "R");
    Divergencia(9852, 7102, "A", "PRECO UNITARIO");
    NaNota(7102, [&](Janela& d) {
        ASSERT_TRUE(d.b_baixar->Enabled());
        EXPECT_EQ(d.b_baixar->Caption(), U8("&Baixar Divergências"));
        // A mandatory divergence, even resolved, refuses: nothing is asked or written.
        dialogs.Expect(U8("É necessário resolver todas as divergências do tipo \"Obrigatório!\""));
        // The refusal shows its message and then raises EAbort, the VCL's silent exception, which
        // an application ends an action with without a second message. Here nothing swallows it,
        // so the test has to expect it.
        EXPECT_THROW(d.b_baixar->Click(), EAbort);
        EXPECT_EQ(Nota(7102, "SITUACAO || '/' || NVL(JUSTIFICATIVA_BAIXA_DIVERGEN, '-')"), QStringLiteral("V/-"));
        // The row is deleted behind the open window. The next click gets past the mandatory check,
        // so that check reads the database at the click and not the rows the grid loaded.
        demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.NOTA_ENTRADA_DIVERGENCIA WHERE ID_NOTA_ENTRADA_DIVERGENCIA = 9851"));
        // The justification declined: nothing changes.
        Justifica(QString(), false);
        // Declining is not an error: unlike the refusal above, the click ends without an exception
        // and leaves both the table and the loaded invoice in V.
        d.b_baixar->Click();
        EXPECT_EQ(Nota(7102, "SITUACAO"), QStringLiteral("V"));
        EXPECT_EQ(f->Q_Nota_Entrada.FieldByName(QStringLiteral("SITUACAO")).AsString(), QStringLiteral("V"));
        // Given through the pop-up menu: the invoice closes with who, when and why.
        Justifica(QStringLiteral("Preço negociado com o comprador"));
        // The first clicks used the button and this one uses the menu item, so both ways into the
        // clearing are covered.
        d.BaixarDivergncias1->Click();
        // The user expected is asked of the database, so the test does not depend on the login the
        // demo connects with.
        EXPECT_EQ(Nota(7102, "SITUACAO || '/' || USUARIO_BAIXA_DIVERGENCIA || '/' || JUSTIFICATIVA_BAIXA_DIVERGEN"),
                  U8("F/") + demo.Valores(QStringLiteral("SELECT USER FROM DUAL")).value(0) + QStringLiteral("/Preço negociado com o comprador"));
        // The time expected comes from the demo's clock and is compared to the minute. The two
        // formats differ in notation: minutes are MI in the SQL and mm in Qt, where MM is the
        // month.
        EXPECT_EQ(Nota(7102, "TO_CHAR(DATA_BAIXA_DIVERGENCIA, 'DD/MM/YYYY HH24:MI')"), demo.Agora.ToQDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm")));
        EXPECT_EQ(f->Q_Nota_Entrada.FieldByName(QStringLiteral("DESCRICAO_SITUACAO")).AsString(), QStringLiteral("FECHADA"));
        EXPECT_EQ(d.Tipo_Operacao, QStringLiteral("I"));
        EXPECT_EQ(d.b_conferir_nota->Caption(), QStringLiteral("&Reabrir Nota")) << "a closed invoice's screen is read-only";
    });
}

TEST_F(Conferencia, TheConfirmingLoginAndThePhysicalReceptionGuardTheClearing)
{
    FormaBaixar(0);
    // This flag is what puts the confirming login before the clearing; the test above leaves it
    // alone and registers no answer for a login.
    PermiteBaixar(1);
    Divergencia(9861, 7102, "A", "PRECO UNITARIO");
    // Registers how the next login ends. The inner handler captures its values by copy because it
    // runs after this lambda has returned.
    const auto login = [this](bool conecta, const QString& usuario) {
        modal.On(QStringLiteral("TF_Login_Confirmacao"), [conecta, usuario](TForm& tela) {
            auto& l = static_cast<TF_Login_Confirmacao&>(tela);
            l.Usuario->Text(usuario);
            // The handler answers in place of the login's own check, so it sets both the flag and
            // the modal result, and keeps them in agreement.
            l.conectou = conecta;
            return conecta ? mrOk : mrCancel;
        });
    };
    NaNota(7102, [&](Janela& d) {
        // No login: a silent stop.
        login(false, QString());
        d.b_baixar->Click();
        EXPECT_EQ(Nota(7102, "SITUACAO"), QStringLiteral("V"));
        // A user the company did not allow.
        login(true, QStringLiteral("estagiario"));
        dialogs.Expect(U8("ATENÇÃO! Usuário sem permissão para Baixar Divergência!\rVerifique em Parâmetros de Materiais, aba Compras, sub-aba Usuários!"));
        d.b_baixar->Click();
        EXPECT_EQ(Nota(7102, "SITUACAO"), QStringLiteral("V"));
        // A physical-reception divergence under stock control 2 cannot be cleared at all.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.PARAMETRO_MATERIAIS_USUARIO_CP (CODIGO_EMPRESA, USUARIO) VALUES (1, 'COMPRADOR')"));
        // Only RF makes this divergence one of physical reception; its kind is a mere warning. No
        // new login is registered for this click and the permission message is not expected again,
        // so the refusal comes before the user's permission is judged.
        Divergencia(9862, 7102, "A", "PESO RECEBIDO MENOR", "P", "RF");
        demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET VERSAO_CONTROLE_ESTOQUE = 2"));
        dialogs.Expect(U8("Não é possível baixar divergências do tipo Recepção Física."));
        d.b_baixar->Click();
        EXPECT_EQ(Nota(7102, "SITUACAO"), QStringLiteral("V"));
        // Another version: the allowed user (typed in any case) clears.
        demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET VERSAO_CONTROLE_ESTOQUE = 1"));
        // The list holds "COMPRADOR". The name typed here differs in case and has a space on each
        // side, so both must be evened out before the comparison.
        login(true, QStringLiteral(" comprador "));
        Justifica(QStringLiteral("Quebra de peso aceita"));
        d.b_baixar->Click();
        EXPECT_EQ(Nota(7102, "SITUACAO || '/' || JUSTIFICATIVA_BAIXA_DIVERGEN"), QStringLiteral("F/Quebra de peso aceita"));
    });
}

TEST_F(Conferencia, AWorkflowRequestRecordsOnePendingRowAndLocksTheWindow)
{
    FormaBaixar(1);
    Divergencia(9871, 7102, "O", "CFOP DIVERGENTE");
    Divergencia(9872, 7102, "A", "PRECO UNITARIO");
    // Counting the rows after each click shows that neither the refusal nor the declined
    // justification leaves a request behind.
    const QString pedidos = QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.APROVACAO_DIVERGENCIA_WORKFLOW WHERE SEQUENCIAL_NOTA_ENTRADA = 7102");
    NaNota(7102, [&](Janela& d) {
        // Checked before anything is asked, so that finding the button enabled at the end proves
        // that the request enabled it.
        EXPECT_FALSE(d.b_reabrir->Enabled());
        dialogs.Expect(U8("Para baixar divergências pelo workflow é necessário resolver todas as divergências do tipo \"Obrigatório!\""));
        EXPECT_THROW(d.b_baixar->Click(), EAbort);
        EXPECT_EQ(Um(pedidos), QStringLiteral("0"));
        demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.NOTA_ENTRADA_DIVERGENCIA WHERE ID_NOTA_ENTRADA_DIVERGENCIA = 9871"));
        Justifica(QString(), false);
        d.b_baixar->Click();
        EXPECT_EQ(Um(pedidos), QStringLiteral("0")) << "a declined justification asks nothing";
        Justifica(QStringLiteral("Aguardando aprovação do gerente"));
        d.b_baixar->Click();
        EXPECT_EQ(Um(QStringLiteral("SELECT SITUACAO || '/' || USUARIO || '/' || TO_CHAR(DATA, 'DD/MM/YYYY') FROM NORVA_MAT.APROVACAO_DIVERGENCIA_WORKFLOW "
                                    "WHERE SEQUENCIAL_NOTA_ENTRADA = 7102")),
                  QStringLiteral("P/") + demo.Valores(QStringLiteral("SELECT USER FROM DUAL")).value(0) + QLatin1Char('/') +
                      demo.Agora.ToQDateTime().toString(QStringLiteral("dd/MM/yyyy")));
        // Unlike a direct clearing, the invoice stays in V, but it already carries the
        // justification given with the request.
        EXPECT_EQ(Nota(7102, "SITUACAO || '/' || JUSTIFICATIVA_BAIXA_DIVERGEN"), U8("V/Aguardando aprovação do gerente"));
        // The pending request locks the window: only the way back stays.
        EXPECT_TRUE(d.b_reabrir->Enabled());
        EXPECT_FALSE(d.FecharNota1->Enabled());
        EXPECT_FALSE(d.BaixarDivergncias1->Enabled());
        EXPECT_FALSE(d.DBEdit7->Enabled());
    });
}

TEST_F(Conferencia, AWorkflowRequestStandsWhenTheInvoicesSaveIsThenRefused)
{
    FormaBaixar(1);
    Divergencia(9872, 7102, "A", "PRECO UNITARIO");
    NaNota(7102, [&](Janela& d) {
        // The invoice cannot be saved as it now stands.
        f->Q_Nota_Entrada.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(-1);
        Justifica(QStringLiteral("Aguardando aprovação do gerente"));
        dialogs.ExpectContaining(QStringLiteral("O valor total não pode ser negativo!"));
        EXPECT_THROW(d.b_baixar->Click(), EAbort);
        // The exception does not take the request back: it is still there, pending, after the save
        // was refused.
        EXPECT_EQ(Um(QStringLiteral("SELECT SITUACAO FROM NORVA_MAT.APROVACAO_DIVERGENCIA_WORKFLOW WHERE SEQUENCIAL_NOTA_ENTRADA = 7102")),
                  QStringLiteral("P"))
            << "the request was written before the save";
    });
}

TEST_F(Conferencia, AComposedMaterialShowsItsProductsFromTheBulletinTheComplementAndTheReturnUnderIt)
{
    Console(0);
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET POSSUI_RECEPCAO_FISICA = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71"));
    // A carcass (material 1) entered as its cuts: its cut is a product moved in KG.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, "
                                "QUANTIDADE, UNIDADE_ENTRADA, VALOR_UNITARIO, VALOR_TOTAL) VALUES (99811, 7102, 1, 1, 100, 'KG', 8.305, 830.5)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, "
                                "ROMANEIO_COMPOSICAO) VALUES (99001, 'CB01', 'CARCACA BOVINA', 1, 'KG', 1)"));
    // The cut is a material and a product of its own. Material 99702 ties it to the composed item
    // and to the complement invoices; product 99002 ties it to the bulletin, the reordered item
    // and the return. All of them must meet in the same row below.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO) VALUES (99702, 'CONTRA FILE EM PECA')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, "
                                "ROMANEIO_COMPOSICAO) VALUES (99002, 'CF01', 'CONTRA FILE', 99702, 'KG', 0)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA_COMPOSTO (SEQUENCIAL_ITEM_ENTRADA, CODIGO_MATERIAL, SEQUENCIAL_ESTOQUE, "
                                "SEQUENCIAL_NOTA_ENTRADA) VALUES (99811, 99702, 1, 7102)"));
    // The bulletin's returned cut received, and its order billed again.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET ID_BOLETIM_OCORRENCIA_DEV = 7701 WHERE SEQUENCIAL_NOTA_ENTRADA = 7102"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, "
                                "CODIGO_UNIDADE_MEDIDA) VALUES (7701, 99002, 4, 40.5, 'KG')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.BOLETIM_PEDIDO_REFATURADO (ID_BOLETIM_PEDIDO_REFATURADO, ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO) "
                                "VALUES (7711, 7701, 88001)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE) "
                                "VALUES (880011, 88001, 99002, 12)"));
    // A closed complement invoice of this one, and another still open (not counted).
    for (const auto& [chave, situacao] : {std::pair{7191, "F"}, std::pair{7192, "A"}}) {
        // The marker %1 appears twice and one arg call fills both, so the key also serves as the
        // invoice number. What makes these complements is NOTA_COMPLEMENTO 4102 with series 1, the
        // number and series of the invoice under test.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, ESPECIE, CODIGO_FORNECEDOR, "
                                    "SEQUENCIAL_CATEGORIA_ENTRADA, SITUACAO, ORIGEM, CODIGO_INDICE, NOTA_COMPLEMENTO, SERIE_COMPLEMENTO) "
                                    "VALUES (%1, 1, %1, 1, 'NFE', 502, 71, '%2', 'M', 9, 4102, 1)")
                         .arg(chave)
                         .arg(QLatin1String(situacao)));
        // Ten times the invoice's key gives each item a key of its own, 71910 and 71920. Both
        // invoices carry 3 kg, so counting the open one as well would show 6,00 instead of 3,00.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE, "
                                    "UNIDADE_ENTRADA) VALUES (%1, %2, 99702, 3, 'KG')")
                         .arg(chave * 10)
                         .arg(chave));
    }
    // An issued return invoice of this entry.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, ESPECIE, CODIGO_EMPRESA, SITUACAO) "
                                "VALUES (99501, 99501, 1, 'NFE', 1, 'I')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_DEVOLUCAO (ID_NOTA_DEVOLUCAO, SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA) VALUES (9961, 99501, 1)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ENTRADA_NOTA_DEVOLUCAO (ID_NOTA_DEVOLUCAO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_NOTA_ENTRADA) "
                                "VALUES (9961, 99501, 7102)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, QUANTIDADE, "
                                "CODIGO_UNIDADE_MEDIDA) VALUES (995011, 99501, 99002, 2.25, 'KG')"));
    NaNota(7102, [&](Janela& d) {
        d.PageControl1->SelectTab(d.TabSheetConferencia);
        ASSERT_TRUE(d.Q_DivergenciaRecepcaoFisicaDet.Active());
        EXPECT_TRUE(d.lvl_RecepcaoFisica2->Visible) << "the invoice has composed items";
        // One record is the point of the test: reception, new billing, complement and return are
        // columns of the same cut, not a row for each source.
        ASSERT_EQ(d.Q_DivergenciaRecepcaoFisicaDet.RecordCount(), 1);
        // The texts are compared as displayed, so the number of decimals counts: quantities and
        // weights have formats of their own, as in "4,00" and "40,500".
        auto campo = [&d](const char* c) { return d.Q_DivergenciaRecepcaoFisicaDet.FieldByName(QLatin1String(c)).DisplayText(); };
        EXPECT_EQ(campo("CODIGO_MATERIAL_PAI"), QStringLiteral("1"));
        EXPECT_EQ(campo("PRODUTO"), QStringLiteral("CF01 - CONTRA FILE"));
        EXPECT_EQ(campo("QTDE_RECEPCAO"), QStringLiteral("4,00"));
        EXPECT_EQ(campo("PESO_RECEPCAO"), QStringLiteral("40,500"));
        EXPECT_EQ(campo("QTDE_REFATURAMENTO"), QStringLiteral("12"));
        EXPECT_EQ(campo("PESO_REFATURAMENTO"), QStringLiteral("12,000"));
        EXPECT_EQ(campo("QTDE_COMPLEMENTO"), QStringLiteral("3,00")) << "only the closed complement counts";
        EXPECT_EQ(campo("PESO_DEVOLUCAO"), QStringLiteral("2,250"));
        // The carcass's row opens on its cut; the first row keeps the focus.
        ASSERT_GE(d.view_RecepcaoFisica->ViewData.RowCount(), 1);
        EXPECT_TRUE(d.view_RecepcaoFisica->RowExpanded(0));
        EXPECT_EQ(d.view_RecepcaoFisica->Controller.FocusedRowIndex(), 0);
        EXPECT_EQ(d.view_RecepcaoFisicaDet->DetailRecords(*d.view_RecepcaoFisica, 0).size(), 1u);
        Application->ProcessMessages();
        EXPECT_TRUE(SalvaTela(d.Widget()->grab().toImage(), QStringLiteral("nota_entrada_conferencia_composto.png")));
    });
}

// What was physically received of a carcass's cuts, and the adjustments of its stock, under the
// carcass: a received cut counted as it came, a cut of it cut again counted under the cut it came
// from, a cut received in boxes without kilograms, the adjustments in and out apart; a reception
// of another company or another invoice, and another invoice's adjustment, left out.
TEST_F(Conferencia, AComposedMaterialShowsWhatItsReceptionsAndAdjustmentsBroughtUnderIt)
{
    Console(0);
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET POSSUI_RECEPCAO_FISICA = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, "
                                "QUANTIDADE, UNIDADE_ENTRADA, VALOR_UNITARIO, VALOR_TOTAL) VALUES (99821, 7102, 1, 1, 100, 'KG', 8.305, 830.5)"));
    // Each text is a whole tuple placed after VALUES, so it must follow the column order of the
    // statement.
    for (const char* m : {"(99712, 'CONTRA FILE EM PECA')", "(99713, 'CUBOS DE CONTRA FILE')", "(99714, 'CONTRA FILE EM CAIXA')"})
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO) VALUES %1").arg(QLatin1String(m)));
    for (const char* p : {"(99012, 'CF12', 'CONTRA FILE', 99712, 'KG')", "(99013, 'CB13', 'CUBOS CONTRA FILE', 99713, 'KG')",
                          "(99014, 'CX14', 'CONTRA FILE CAIXA', 99714, 'CX')"})
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA) "
                                    "VALUES %1")
                         .arg(QLatin1String(p)));
    // The carcass decomposed into the cut and the boxed cut; the cubes are cut from the cut.
    for (int material : {99712, 99714})
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA_COMPOSTO (SEQUENCIAL_ITEM_ENTRADA, CODIGO_MATERIAL, SEQUENCIAL_ESTOQUE, "
                                    "SEQUENCIAL_NOTA_ENTRADA) VALUES (99821, %1, 1, 7102)")
                         .arg(material));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE) VALUES (99012, 99013, 1)"));
    // The receptions of the invoice's number, series and supplier: this company's (counted), and
    // another company's and another invoice's (not counted).
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, TIPO_RECEPCAO, NUMERO_NOTA_ENTRADA, SERIE, "
                                "ID_ENTIDADE) VALUES (7801, 1, 'N', 4102, '1', 502)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, TIPO_RECEPCAO, NUMERO_NOTA_ENTRADA, SERIE, "
                                "ID_ENTIDADE) VALUES (7802, 2, 'N', 4102, '1', 502)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, TIPO_RECEPCAO, NUMERO_NOTA_ENTRADA, SERIE, "
                                "ID_ENTIDADE) VALUES (7803, 1, 'N', 4103, '1', 502)"));
    // The cut shows 4 + 2 = 6,00 pieces and 40.5 + 10.25 = 50,750 kg, the cubes being added to the
    // cut they came from. The boxed cut shows its 3 boxes but a weight of 0,000, although 30 was
    // recorded. The 9 and 7 pieces of the other receptions must not appear.
    const char* const recebidos[] = {"(78011, 7801, 99012, 4, 40.5)", "(78012, 7801, 99013, 2, 10.25)", "(78013, 7801, 99014, 3, 30)",
                                     "(78021, 7802, 99012, 9, 90)", "(78031, 7803, 99012, 7, 70)"};
    for (const char* r : recebidos)
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, ID_RECEPCAO_PRODUTO, SEQUENCIAL_PRODUTO, "
                                    "QUANTIDADE, PESO) VALUES %1")
                         .arg(QLatin1String(r)));
    // The stock adjustments of the cut for this invoice, and one of another invoice.
    for (const char* a : {"(99712, 7102, 'E', 5.5)", "(99712, 7102, 'S', 1.25)", "(99712, 7101, 'E', 8)"})
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.CONTA_CORRENTE_ESTOQUE_AJUSTE (CODIGO_MATERIAL, SEQUENCIAL_NOTA_ENTRADA, OPERACAO, QUANTIDADE) "
                                    "VALUES %1")
                         .arg(QLatin1String(a)));
    // Three divergences are needed for the colour checks at the end: one to hold the focus, one on
    // an odd row and one on an even row. The third is mandatory, so the red text is checked on the
    // tinted ground.
    Divergencia(9851, 7102, "A", "PRECO UNITARIO");
    Divergencia(9852, 7102, "A", "VALOR DO FRETE");
    Divergencia(9853, 7102, "O", "PESO RECEBIDO MENOR", "P", "RF");
    NaNota(7102, [&](Janela& d) {
        d.PageControl1->SelectTab(d.TabSheetConferencia);
        TQuery& det = d.Q_DivergenciaRecepcaoFisicaDet;
        ASSERT_TRUE(det.Active());
        ASSERT_EQ(det.RecordCount(), 2);
        QStringList linhas;
        // The whole query is read, not just the rows under one line of the grid, so a row for the
        // cubes or for an uncounted reception would show up as an extra line.
        for (det.First(); !det.Eof(); det.Next()) {
            QStringList l;
            for (const char* c : {"CODIGO_MATERIAL_PAI", "PRODUTO", "UNIDADE", "QTDE_RECEPCAO", "PESO_RECEPCAO", "QTDE_AJUSTE_ENTRADA", "QTDE_AJUSTE_SAIDA"})
                l << det.FieldByName(QLatin1String(c)).DisplayText();
            linhas << l.join(QLatin1Char('|'));
        }
        EXPECT_EQ(linhas, (QStringList{QStringLiteral("1|CF12 - CONTRA FILE|KG|6,00|50,750|5,500|1,250"),
                                       QStringLiteral("1|CX14 - CONTRA FILE CAIXA|CX|3,00|0,000|0,000|0,000")}));
        // Both levels of the reception check and the divergences carry the module's sheets: the
        // even rows tinted, the selection white on dark blue.
        for (TcxCustomGridTableView* v : std::initializer_list<TcxCustomGridTableView*>{d.view_Conferencia, d.view_RecepcaoFisica, d.view_RecepcaoFisicaDet}) {
            EXPECT_EQ(v->Styles.Content, clWhite);
            EXPECT_EQ(v->Styles.ContentEven, 15593713);
            EXPECT_EQ(v->Styles.ContentOdd, clWhite);
            EXPECT_EQ(v->Styles.Selection, kAzulSelecao);
            EXPECT_EQ(v->Styles.SelectionText, clWhite);
        }
        // Painted: the focused first divergence selected, the second (odd) row white, the third
        // (even) row tinted, a mandatory one red on it.
        ASSERT_EQ(d.view_Conferencia->ViewData.RowCount(), 3);
        d.view_Conferencia->Controller.FocusedRowIndex(0);
        TcxGridColumn* ocorrencia = d.view_Conferencia->GetColumnByFieldName(QStringLiteral("OCORRENCIA"));
        ASSERT_NE(ocorrencia, nullptr);
        EXPECT_EQ(d.view_Conferencia->CellStyle(0, ocorrencia).BrushColor, kAzulSelecao);
        EXPECT_EQ(d.view_Conferencia->CellStyle(1, ocorrencia).BrushColor, clWhite);
        EXPECT_EQ(d.view_Conferencia->CellStyle(2, ocorrencia).BrushColor, 15593713);
        EXPECT_EQ(d.view_Conferencia->CellStyle(2, ocorrencia).FontColor, clRed);
        Application->ProcessMessages();
        EXPECT_TRUE(SalvaTela(d.Widget()->grab().toImage(), QStringLiteral("nota_entrada_conferencia_recepcao_ajustes.png")));
    });
}

// Check gives a list of problems, so an empty list means that the statement is accepted. No
// invoice is opened here, and a failure prints the text of the statement concerned. A statement
// added to the namespace is covered only once it is put into this list.
TEST_F(Conferencia, TheStatementsPrepareOnTheStandIn)
{
    using namespace NotaEntradaConferenciaSQL;
    for (const QString& s : {Compra(), DivergenciaCompra(), ItensOcorencias(), DivergenciaRecepcaoFisica(), DivergenciaRecepcaoFisicaDet(), Divergencias(),
                             PermissaoBaixarDivergencias(), PermiteBaixarDivergencia(), DivergenciasDoTipo(), UsuarioDataServidor(), InsereWorkflow()})
        EXPECT_EQ(demo.Conexao->Check(s), QStringList()) << s.toStdString();
}
