// The purchase-invoice detail window's small dialogs on the embedded demo database, opened as
// the window opens them on its own lists: the note on an asset the invoice charged and the
// file attached to the invoice.
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "purchases/invoices/detail/U_Consulta_Divergencia_Baixar.h"
#include "purchases/invoices/detail/U_Consulta_Divergencia_Detalhe_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Anexos_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_Documentos_p.h"
#include "purchases/invoices/detail/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"
#include "purchases/invoices/detail/dialogs/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"
#include "platform/ui/ComCtrls.h"
#include "support/SalvaTela.h"
#include "tests/purchases/invoices/NotaEntradaDemo.h"
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Janela = TF_Nota_Entrada_Detalhe_Novo;

class DialogosNotaEntrada : public NotaEntradaDemo {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the next lines already use the f and dialogs
        // it provides.
        NotaEntradaDemo::SetUp();
        f->Show();
        // A standing answer, since a test that leaves the detail window with edits pending can
        // meet this question. It is registered with Allow because not every test raises it, and
        // VerifyAllUsed is called in the tests while the window is still open. Answering No keeps
        // the demo invoice unsaved.
        dialogs.Allow(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    }
    // The detail window on demo invoice `chave`, the body run in it.
    void NaNota(double chave, const std::function<void(Janela&)>& corpo)
    {
        // A fatal failure here returns from this helper alone. The test that called it goes on
        // with its later checks, which then see the database without the body's work.
        ASSERT_NO_FATAL_FAILURE(ListaTodasEPosiciona(chave));
        // The handler is looked up by the form's class name and has to be registered before the
        // click below, which does not come back until the window has closed. It holds corpo by
        // reference, which is enough because the window runs within this call.
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
            corpo(static_cast<Janela&>(tela));
            // The window is left by cancelling, so a row that a test reads from the database after
            // NaNota must have been written while the window was open.
            return mrCancel;
        });
        f->B_AlteraClick(f->B_Altera);
    }
    // Points one of the window's lists at an invoice. The list is closed first so that opening it
    // runs the query with the new key instead of keeping the rows already fetched. The query
    // passed in must have a parameter named SEQUENCIAL_NOTA_ENTRADA.
    static void Abre(TQuery& q, double chave)
    {
        q.Close();
        q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value(Variant(chave));
        q.Open();
    }
    // Callers join their columns with a bar inside the SQL, so a whole row compares as one string.
    // A null column adds no text: a history row without an observation reads 9061 followed by the
    // bar.
    QStringList Valores(const QString& sql) { return demo.Valores(sql); }
};

// ---- asset history ----------------------------------------------------------------------------

class HistoricoEquipamento : public DialogosNotaEntrada {
protected:
    // Codes and ids differ on purpose (code 62 has id 9062), so a dialog that copied the typed
    // code into ID_BEM would fail the checks.
    void SetUp() override
    {
        DialogosNotaEntrada::SetUp();
        // Assets 61 and 62 were charged by items of invoice 7101; 63 exists but only another
        // invoice charged it.
        for (const char* v : {"(61, 9061, 'TRATOR VALTRA')", "(62, 9062, 'CAMINHAO VW')", "(63, 9063, 'GERADOR')"})
            demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.BEM (CODIGO_BEM, ID_BEM, DESCRICAO) VALUES ") + QLatin1String(v));
        // The third row charges asset 9063 to invoice 7102. That separates two refusals that look
        // alike: 63 is a real asset charged elsewhere, while 99 does not exist at all.
        for (const char* v : {"(1, 7101, 9061)", "(2, 7101, 9062)", "(3, 7102, 9063)"})
            demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
                                        "ID_BEM) VALUES ") +
                         QLatin1String(v));
    }
    // Reads what was really stored for invoice 7101, in the order of the history ids. An empty
    // list means that nothing reached the table.
    QStringList Historico()
    {
        return Valores(QStringLiteral("SELECT ID_BEM || '|' || OBSERVACOES FROM NORVA_MAT.HISTORICO_NOTA_EQUIPAMENTO "
                                      "WHERE SEQUENCIAL_NOTA_ENTRADA = 7101 ORDER BY ID_HISTORICO_NOTA_EQUIPAMENTO"));
    }
};

// "Bem" on exit: empty, an asset only another invoice charged and an unknown code are refused
// with the focus kept there; a charged asset fills the row's asset and description.
TEST_F(HistoricoEquipamento, TheAssetExitTakesOnlyAnAssetTheItemsCharged)
{
    // The dialog's own wording. The detail window's check before posting writes lançamentos where
    // this has lançamento, so the two refusals can be told apart and the texts must not be merged.
    const QString recusa = QStringLiteral("Bem Inválido! Não existe lançamento para o mesmo nesta nota !");
    NaNota(7101, [&](Janela& d) {
        // NovoRegistro below adds its row to this list, so the list must already be open on the
        // invoice.
        Abre(d.Q_HistoricoEquip, 7101);
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo"), [&](TForm& tela) {
            auto& h = static_cast<TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo&>(tela);
            TField& codigo = h.MainTable->FieldByName(QStringLiteral("CODIGO_BEM"));
            for (const char* c : {"", "63", "99"}) {
                // The empty case clears the field, leaving it null, rather than assigning an empty
                // text to it.
                if (*c) codigo.AsString(QLatin1String(c));
                else codigo.Clear();
                // The expected message is set again in each round and verified in the same round,
                // so a code that raised no message could not hide behind the message of another
                // code.
                dialogs.Expect(recusa);
                // The exit handler is called directly, without moving the focus. A refusal leaves
                // it as EAbort, which must be caught here or it would end the handler before the
                // remaining codes are tried.
                EXPECT_THROW(h.DBEdit1->OnExit(h.DBEdit1), EAbort) << c;
                dialogs.VerifyAllUsed();
                // The refusal puts the focus back on the asset field, so the user cannot go on
                // with a wrong code.
                EXPECT_EQ(h.ActiveControl(), h.DBEdit1) << c;
                // This matters most for 63: the asset has an id, 9063, and a refusal must not
                // leave it in the row.
                EXPECT_TRUE(h.MainTable->FieldByName(QStringLiteral("ID_BEM")).IsNull()) << c;
            }
            codigo.AsString(QStringLiteral("62"));
            h.DBEdit1->OnExit(h.DBEdit1);
            // Code 62 is resolved to id 9062, the key the history row stores; the description
            // comes along for display.
            EXPECT_EQ(h.MainTable->FieldByName(QStringLiteral("ID_BEM")).AsFloat(), 9062);
            EXPECT_EQ(h.MainTable->FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("CAMINHAO VW"));
            h.MainTable->FieldByName(QStringLiteral("OBSERVACOES")).AsString(QStringLiteral("TROCA DE PNEUS DIANTEIROS"));
            EXPECT_TRUE(SalvaTela(tela.Widget()->grab().toImage(), QStringLiteral("nota_entrada_historico_equipamento.png")));
            // Saving is done by the button, while the value returned afterwards is the result the
            // modal call gets. Without the click there would be no row to find at the end of the
            // test.
            h.B_Grava->Click();
            return mrOk;
        });
        // Returns once the handler above has run, so the saved row exists before the detail window
        // is closed.
        F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo->NovoRegistro(d.Q_HistoricoEquip);
    });
    // The detail window itself was cancelled, so this row shows that the dialog's save reaches the
    // database without the invoice being saved.
    EXPECT_EQ(Historico(), QStringList{QStringLiteral("9062|TROCA DE PNEUS DIANTEIROS")});
}

// The look-up lists only the assets the invoice's items charged, by description; the chosen
// code goes through the exit. Cancelled, it changes nothing.
TEST_F(HistoricoEquipamento, TheLookupOffersTheChargedAssets)
{
    NaNota(7101, [&](Janela& d) {
        Abre(d.Q_HistoricoEquip, 7101);
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo"), [&](TForm& tela) {
            auto& h = static_cast<TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo&>(tela);
            // Declared outside the look-up's handler because it is filled while the look-up is
            // open and read after the click has returned.
            QStringList vistos;
            // A handler inside a handler: the look-up opens on top of the dialog, which itself is
            // running in its own modal handler. This first one only reads the rows and cancels.
            modal.On(QStringLiteral("TF_PesquisaGlobal"), [&](TForm& p) {
                auto& pesquisa = static_cast<TF_PesquisaBase&>(p);
                vistos.clear();
                for (pesquisa.Query->First(); !pesquisa.Query->Eof(); pesquisa.Query->Next())
                    vistos << pesquisa.Query->FieldByName(QStringLiteral("Descrição")).AsString();
                return mrCancel;
            });
            h.b_bem->Click();
            // Sorted before comparing, so the check is about which assets are offered and does not
            // depend on the order of the rows.
            vistos.sort();
            // GERADOR is missing because its charge belongs to invoice 7102.
            EXPECT_EQ(vistos, (QStringList{QStringLiteral("CAMINHAO VW"), QStringLiteral("TRATOR VALTRA")}));
            // The cancelled look-up must leave the code null, as it was before the click.
            EXPECT_TRUE(h.MainTable->FieldByName(QStringLiteral("CODIGO_BEM")).IsNull());
            // Registering the same class name again puts this handler in the place of the first,
            // so the second click chooses a row instead of cancelling.
            modal.On(QStringLiteral("TF_PesquisaGlobal"), [&](TForm& p) {
                auto& pesquisa = static_cast<TF_PesquisaBase&>(p);
                // Locate makes asset 61 the look-up's current row, and that is the row taken when
                // the look-up ends with mrOk.
                EXPECT_TRUE(pesquisa.Query->Locate(QStringLiteral("Código"), Variant(61.0), {}));
                return mrOk;
            });
            h.b_bem->Click();
            // No exit handler is called by the test here, so the id and the description show that
            // choosing a code runs the same resolution as typing it.
            EXPECT_EQ(h.MainTable->FieldByName(QStringLiteral("ID_BEM")).AsFloat(), 9061);
            EXPECT_EQ(h.MainTable->FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("TRATOR VALTRA"));
            h.B_Grava->Click();
            return mrOk;
        });
        F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo->NovoRegistro(d.Q_HistoricoEquip);
    });
    // No observation was entered, so nothing follows the bar.
    EXPECT_EQ(Historico(), QStringList{QStringLiteral("9061|")});
}

// The window checks the asset again before the row is posted: an asset typed past the dialog
// that the items did not charge is refused and no row is written; OBSERVACAO keeps 40 characters.
TEST_F(HistoricoEquipamento, TheWindowRefusesAnUnchargedAssetBeforePosting)
{
    NaNota(7101, [&](Janela& d) {
        Abre(d.Q_HistoricoEquip, 7101);
        // The row is inserted straight into the window's list without opening the dialog, so the
        // dialog's exit check plays no part and the window's own check has to catch the asset.
        d.Q_HistoricoEquip.Insert();
        d.Q_HistoricoEquip.FieldByName(QStringLiteral("CODIGO_BEM")).AsFloat(63);
        // The code and the id agree with each other and belong to a real asset; the one thing
        // wrong is that invoice 7101 did not charge it.
        d.Q_HistoricoEquip.FieldByName(QStringLiteral("ID_BEM")).AsFloat(9063);
        dialogs.Expect(QStringLiteral("Bem Inválido! Não existe lançamentos para o mesmo nesta nota !"));
        // The aborted post leaves the row still being inserted. The lines below correct that same
        // row and post it again without a new Insert.
        EXPECT_THROW(d.Q_HistoricoEquip.Post(), EAbort);
        dialogs.VerifyAllUsed();
        d.Q_HistoricoEquip.FieldByName(QStringLiteral("CODIGO_BEM")).AsFloat(61);
        d.Q_HistoricoEquip.FieldByName(QStringLiteral("ID_BEM")).AsFloat(9061);
        // Sixty characters go into OBSERVACOES so that the cut to 40 in OBSERVACAO can be seen; a
        // text of 40 or fewer would prove nothing.
        d.Q_HistoricoEquip.FieldByName(QStringLiteral("OBSERVACOES")).AsString(QString(60, QLatin1Char('O')));
        d.Q_HistoricoEquip.Post();
        EXPECT_EQ(d.Q_HistoricoEquip.FieldByName(QStringLiteral("OBSERVACAO")).AsString(), QString(40, QLatin1Char('O')));
        // The test does not set the invoice key on this row, so finding 7101 here shows that it is
        // filled in along the way.
        EXPECT_EQ(d.Q_HistoricoEquip.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat(), 7101);
        // The accepted post is still a pending update of the list. Dropping it keeps the table
        // empty, which the check after the window relies on.
        d.Q_HistoricoEquip.CancelUpdates();
    });
    EXPECT_TRUE(Historico().isEmpty());
}

// ---- attachments ------------------------------------------------------------------------------

// A cancelled pick leaves the row and the kept path alone; a chosen file puts only its name in
// "Arquivo", and its bytes reach ARQUIVO through the window's after-post.
TEST_F(DialogosNotaEntrada, AnAttachedFilesBytesReachTheDatabase)
{
    // The directory and its contents are deleted when this object goes out of scope, so it has to
    // outlive the whole run of the window, which reads the file when the row is saved.
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("laudo-7101.pdf"));
    {
        // The inner block closes the file before the dialog is opened; otherwise the bytes might
        // still sit in the buffer when the attachment is read.
        QFile a(arquivo);
        ASSERT_TRUE(a.open(QIODevice::WriteOnly));
        // These are 22 bytes, the length that the query at the end of the test expects.
        a.write("%PDF-1.4 laudo tecnico");
    }
    NaNota(7101, [&](Janela& d) {
        Abre(d.Q_NotaEntradaAnexos, 7101);
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Anexos_Novo"), [&](TForm& tela) {
            auto& a = static_cast<TF_Nota_Entrada_Detalhe_Anexos_Novo&>(tela);
            // An empty optional stands for a file picker closed without a choice.
            dialogs.ExpectOpenFile(std::nullopt);
            a.B_Anexo->Click();
            EXPECT_TRUE(a.arquivoAnexado.isEmpty());
            EXPECT_TRUE(a.MainTable->FieldByName(QStringLiteral("NOME_ARQUIVO")).IsNull());
            dialogs.ExpectOpenFile(arquivo);
            a.B_Anexo->Click();
            // The full path is kept beside the row, because the row holds just the file name and
            // the bytes still have to be read from disk when the row is saved.
            EXPECT_EQ(a.arquivoAnexado, arquivo);
            EXPECT_EQ(a.MainTable->FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString(), QStringLiteral("laudo-7101.pdf"));
            // After a choice the focus goes to the description, the next thing to be filled in.
            EXPECT_EQ(a.ActiveControl(), a.edtDescricao);
            a.MainTable->FieldByName(QStringLiteral("DESCRICAO")).AsString(QStringLiteral("Laudo técnico"));
            EXPECT_TRUE(SalvaTela(tela.Widget()->grab().toImage(), QStringLiteral("nota_entrada_anexo.png")));
            a.B_Grava->Click();
            return mrOk;
        });
        F_Nota_Entrada_Detalhe_Anexos_Novo->NovoRegistro(d.Q_NotaEntradaAnexos);
        // The dialog object is used again for the next row. A path left behind would make a later
        // save attach this file to another row, so it must be empty once the save is over.
        EXPECT_TRUE(F_Nota_Entrada_Detalhe_Anexos_Novo->arquivoAnexado.isEmpty());
        // Changing only the description keeps the bytes.
        Abre(d.Q_NotaEntradaAnexos, 7101);
        // The second pass goes through AlteraRegistro on the stored row. No file picker is
        // expected this time, and the kept path starts empty.
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Anexos_Novo"), [&](TForm& tela) {
            auto& a = static_cast<TF_Nota_Entrada_Detalhe_Anexos_Novo&>(tela);
            EXPECT_TRUE(a.arquivoAnexado.isEmpty());
            a.MainTable->FieldByName(QStringLiteral("DESCRICAO")).AsString(QStringLiteral("Laudo do trator"));
            a.B_Grava->Click();
            return mrOk;
        });
        F_Nota_Entrada_Detalhe_Anexos_Novo->AlteraRegistro(d.Q_NotaEntradaAnexos);
    });
    // Both expected file pickers, the cancelled one and the one with a file, must have been
    // opened.
    dialogs.VerifyAllUsed();
    // The length is wrapped in NVL so that lost bytes would show as 0. The stored row must carry
    // the new description together with the 22 bytes of the first save.
    EXPECT_EQ(Valores(QStringLiteral("SELECT DESCRICAO || '|' || NOME_ARQUIVO || '|' || NVL(LENGTH(ARQUIVO), 0) FROM NORVA_MAT.NOTA_ENTRADA_ANEXOS "
                                     "WHERE SEQUENCIAL_NOTA_ENTRADA = 7101")),
              QStringList{QStringLiteral("Laudo do trator|laudo-7101.pdf|22")});
}

// ---- divergences -----------------------------------------------------------------------------

// The dialog lists the invoice's divergences neither resolved nor attached to an item
// occurrence; a mandatory one is red, a warning black, the selected row white on dark blue.
TEST_F(DialogosNotaEntrada, TheDivergencesStillOpenAreListedAndTheMandatoryOnesRed)
{
    // Five rows, each testing one condition: 1 and 2 stay open, 3 has the situation R, 4 is tied
    // to an item occurrence below, and 5 belongs to invoice 7102. Of the two that remain, TIPO O
    // is the mandatory one and A the warning.
    for (const char* v : {"(1, 7101, 'QUANTIDADE DIVERGENTE', '10', '12', 'O', 'P')", "(2, 7101, 'PRECO DIVERGENTE', '5,00', '5,10', 'A', 'P')",
                          "(3, 7101, 'JA RESOLVIDA', '1', '2', 'O', 'R')", "(4, 7101, 'NA OCORRENCIA', '3', '4', 'O', 'P')",
                          "(5, 7102, 'DE OUTRA NOTA', '1', '2', 'O', 'P')"})
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA_DIVERGENCIA (ID_NOTA_ENTRADA_DIVERGENCIA, SEQUENCIAL_NOTA_ENTRADA, DESCRICAO, "
                                    "VALOR_A, VALOR_B, TIPO, SITUACAO) VALUES ") +
                     QLatin1String(v));
    // Divergence 4 is still pending by its own situation, so it is this occurrence alone that
    // keeps it off the list.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA_OCORR_ITEM (ID_NOTA_ENTRADA_DIVERGENCIA, TIPO_DIVERGENCIA, SITUACAO) VALUES (4, 'NO', 'P')"));
    NaNota(7101, [&](Janela&) {
        TF_Consulta_Divergencia_Detalhe_Novo& c = *F_Consulta_Divergencia_Detalhe_Novo;
        // The dialog is shown directly by the test, so its query has to be given the invoice and
        // opened here first.
        Abre(c.Q_Compra, 7101);
        modal.On(QStringLiteral("TF_Consulta_Divergencia_Detalhe_Novo"), [&](TForm& tela) {
            EXPECT_EQ(c.DBGrid1->RowCount(), 2);
            EXPECT_EQ(c.DBGrid1->CellText(0, 1), QStringLiteral("QUANTIDADE DIVERGENTE"));
            EXPECT_EQ(c.DBGrid1->CellText(1, 1), QStringLiteral("PRECO DIVERGENTE"));
            // Column 3 shows VALOR_B of the second row, the value compared against the 5,00 in
            // VALOR_A.
            EXPECT_EQ(c.DBGrid1->CellText(1, 3), QStringLiteral("5,10"));
            EXPECT_EQ(tela.ActiveControl(), c.DBGrid1);
            // The selection colours win over the row's own colour, so a row shows its kind only
            // while another row is current. With the first row current, the black of the warning
            // can be checked.
            c.Q_Compra.First();
            // The current row is the selected one.
            const TCellStyle selecionada = c.DBGrid1->CellStyle(0, 1);
            EXPECT_EQ(selecionada.FontColor, clWhite);
            EXPECT_EQ(selecionada.BrushColor, 6956042);
            EXPECT_EQ(c.DBGrid1->CellStyle(1, 1).FontColor, clBlack);
            // Moving to the last row frees the first one, whose red can now be seen, and turns the
            // warning white.
            c.Q_Compra.Last();
            EXPECT_EQ(c.DBGrid1->CellStyle(0, 1).FontColor, clRed);
            EXPECT_EQ(c.DBGrid1->CellStyle(1, 1).FontColor, clWhite);
            EXPECT_TRUE(SalvaTela(tela.Widget()->grab().toImage(), QStringLiteral("nota_entrada_divergencias.png")));
            return mrOk;
        });
        c.ShowModal();
    });
}

// The justification: an empty memo is refused and the dialog stays open with the memo
// focused; blanks are a justification; "&Cancela" (Esc) closes with Cancel.
TEST_F(DialogosNotaEntrada, AnEmptyJustificationIsRefused)
{
    // One dialog object without an owner is shown twice, so the second run also starts from the
    // state left by the first.
    TF_Consulta_Divergencia_Baixar j(nullptr);
    EXPECT_EQ(j.Caption(), QStringLiteral("Informe uma Justificativa..."));
    EXPECT_EQ(j.Memo1->MaxLength(), 250);
    modal.On(QStringLiteral("TF_Consulta_Divergencia_Baixar"), [&](TForm& tela) {
        dialogs.Expect(QStringLiteral("Justificativa inválida !"));
        j.B_OK->Click();
        dialogs.VerifyAllUsed();
        // No modal result was set, and that is what keeps the dialog open after the refusal.
        EXPECT_EQ(tela.ModalResult(), mrNone);
        EXPECT_EQ(tela.ActiveControl(), j.Memo1);
        // Three blanks count as text: the check is for an empty memo and does not trim.
        j.Memo1->Text(QStringLiteral("   "));
        j.B_OK->Click();
        EXPECT_EQ(tela.ModalResult(), mrOk);
        // Returning the form's own result, not a constant, lets the check on ShowModal prove that
        // the button decided it.
        return tela.ModalResult();
    });
    EXPECT_EQ(j.ShowModal(), mrOk);
    // The blanks are still there after closing, so the caller receives the text exactly as typed.
    EXPECT_EQ(j.Memo1->Text(), QStringLiteral("   "));
    modal.On(QStringLiteral("TF_Consulta_Divergencia_Baixar"), [&](TForm& tela) {
        // A valid text is entered before cancelling, so the Cancel result comes from the menu item
        // and cannot be mistaken for a refused justification.
        j.Memo1->Text(QStringLiteral("CONFERIDO COM O FORNECEDOR"));
        EXPECT_TRUE(SalvaTela(tela.Widget()->grab().toImage(), QStringLiteral("nota_entrada_justificativa.png")));
        j.Cancela1->Click();
        return tela.ModalResult();
    });
    EXPECT_EQ(j.ShowModal(), mrCancel);
}


// ---- referenced documents ----------------------------------------------------------------------

using Referenciados = TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo;

// The kind of related document is a column of the invoice, so a test first sets it with Especie,
// then opens the window with NaNota, its list with Abre and the dialog with NoDialogo. What was
// saved is read back with Documentos after the window has closed.
class DocumentosReferenciados : public DialogosNotaEntrada {
protected:
    // The three outgoing invoices go to the same customer, 101, so the load list is what tells
    // 95003 from the other two. The farmer type has id 15 but code 5, and the entities' ids differ
    // from their codes (601 and 6001), which exposes any mix-up between key and code.
    void SetUp() override
    {
        DialogosNotaEntrada::SetUp();
        // Supplier 501's entity carries load list 9901 (outgoing invoices 95001 and 95002); load
        // list 9902 is another carrier's, to a customer unrelated to the supplier.
        for (const char* sql :
             {"INSERT INTO NORVA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, ID_ENTIDADE) VALUES (90, 501)",
              "INSERT INTO NORVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, DATA, SEQUENCIAL_TRANSPORTADORA, PLACA_VEICULO, UF_PLACA) VALUES (9901, SYSDATE, 90, 'ABC1D23', 'SP')",
              "INSERT INTO NORVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, DATA, SEQUENCIAL_TRANSPORTADORA, PLACA_VEICULO, UF_PLACA) VALUES (9902, SYSDATE, 1, 'XYZ9K88', 'MG')",
              "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, ESPECIE, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_ROMANEIO, DATA_EMISSAO, VALOR_TOTAL) VALUES (95001, 8801, '1', 'NFE', 1, 101, 'I', 9901, SYSDATE, 100)",
              "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, ESPECIE, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_ROMANEIO, DATA_EMISSAO, VALOR_TOTAL) VALUES (95002, 8802, '1', 'NFE', 1, 101, 'I', 9901, SYSDATE, 200)",
              "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, ESPECIE, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_ROMANEIO, DATA_EMISSAO, VALOR_TOTAL) VALUES (95003, 8803, '1', 'NFE', 1, 101, 'I', 9902, SYSDATE, 300)",
              // Farmers: entity 601 with property 71, entity 602 without; entity 603 is no farmer.
              "INSERT INTO NORVA_VEN.TIPO_ENTIDADE (ID_TIPO_ENTIDADE, CODIGO_TIPO_ENTIDADE, DESCRICAO) VALUES (15, 5, 'PECUARISTA')",
              "INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CODIGO_ENTIDADE, CPF_CNPJ) VALUES (601, 'JOAO PECUARISTA', 6001, '11122233344')",
              "INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CODIGO_ENTIDADE, CPF_CNPJ) VALUES (602, 'ANA SEM FAZENDA', 6002, '55566677788')",
              "INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CODIGO_ENTIDADE, CPF_CNPJ) VALUES (603, 'OUTRO', 6003, '99988877766')",
              "INSERT INTO NORVA_VEN.RELACIONAMENTO_ENTIDADE (ID_ENTIDADE, ID_TIPO_ENTIDADE) VALUES (601, 15)",
              "INSERT INTO NORVA_VEN.RELACIONAMENTO_ENTIDADE (ID_ENTIDADE, ID_TIPO_ENTIDADE) VALUES (602, 15)",
              "INSERT INTO NORVA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, DESCRICAO) VALUES (71, 601, 'FAZENDA BOA VISTA')"})
            demo.Executa(QString::fromUtf8(sql));
    }
    // Has to run before NaNota, so that the window is opened on an invoice that already has this
    // kind. A null tipo stores no kind at all.
    void Especie(const char* tipo, int rateio = 0)
    {
        // The quotes are added together with the value. A null tipo therefore becomes the bare
        // word NULL in the statement and not a text that reads NULL.
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET TIPO_DOCUMENTOS_RELACIONADOS = %1, RATEIO_MANUAL = %2 WHERE SEQUENCIAL_NOTA_ENTRADA = 7101")
                         .arg(tipo ? QStringLiteral("'%1'").arg(QLatin1String(tipo)) : QStringLiteral("NULL"))
                         .arg(rateio));
    }
    // The dialog on a new (or the current) row of the window's list, the body run in it.
    void NoDialogo(Janela& d, bool novo, const std::function<int(Referenciados&)>& corpo)
    {
        // The body's return value is passed on as the dialog's result, so each test decides
        // whether it ends with mrOk or mrCancel.
        modal.On(QStringLiteral("TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo"), [&](TForm& tela) { return corpo(static_cast<Referenciados&>(tela)); });
        // The window saves an invoice being edited before the dialog; these tests leave it unchanged.
        if (f->Q_Nota_Entrada.State() != dsBrowse) f->Q_Nota_Entrada.Cancel();
        // Both paths go through the window's own buttons. Changing works on the current row of the
        // list, so that list must be open and hold a row; adding needs only the open list.
        if (novo) d.b_addDocumentosRelacionadosClick(nullptr);
        else d.B_modificaRefClick(nullptr);
    }
    // Missing keys are shown as 0 so that the columns keep their places: a purchase invoice reads
    // E|7102|0|0 and an outgoing one of a load list S|0|95001|9901.
    QStringList Documentos()
    {
        return Valores(QStringLiteral("SELECT TIPO || '|' || NVL(NOTA_ENTRADA_RELACIONADA, 0) || '|' || NVL(NOTA_SAIDA_RELACIONADA, 0) || '|' || "
                                      "NVL(SEQUENCIAL_ROMANEIO, 0) FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE SEQUENCIAL_NOTA_ENTRADA = 7101 "
                                      "ORDER BY ID_NOTA_ENTRADA_DOCUMENTOS"));
    }
    // Collects the captions of the visible tabs in the order of the array below, which is fixed
    // here, so the order of the tabs on screen is not tested.
    static QStringList Abas(Referenciados& r)
    {
        QStringList l;
        for (TTabSheet* t : {r.ts_nota_entrada, r.ts_nota_saida, r.TabNFP, r.TabNP, r.TabCTe})
            if (t->TabVisible()) l << t->Caption();
        return l;
    }
};

// A new row: the invoice's kind leaves its one tab; without a known kind the purchase, outgoing
// and reception tabs stay. A changed row follows its keys, an outgoing invoice's read only.
TEST_F(DocumentosReferenciados, TheTabsFollowTheRowsKeysAndTheInvoicesKind)
{
    // One line of the table below: the invoice's kind, the stored row if there is one, the tabs
    // expected to be visible, and whether the save and new buttons are enabled.
    struct Caso {
        const char* tipo;
        // Spliced as it stands into the INSERT further down, so its four values must follow that
        // column order: TIPO, purchase invoice, outgoing invoice, producer invoice.
        const char* chaves; // the stored row's keys, null for a new row
        const char* abas;
        bool grava, novo;
    };
    // The last three cases have no kind on the invoice, so the tab can come only from the row's
    // keys. They also differ in their buttons: an outgoing row allows neither saving nor a new
    // one, a purchase row only saving, a reception row both.
    const Caso casos[] = {
        {"NE", nullptr, "Nota Entrada", true, true},
        {"NS", nullptr, "Nota Saída", true, true},
        {"RG", nullptr, "Recebimento de Gado", true, true},
        {"NP", nullptr, "Nota Fiscal Produtor", true, true},
        {"CT", nullptr, "CT-e", true, true},
        {nullptr, nullptr, "Nota Entrada,Nota Saída,Recebimento de Gado", true, true},
        {nullptr, "'S', NULL, 95001, NULL", "Nota Saída", false, false},
        {nullptr, "'E', 7102, NULL, NULL", "Nota Entrada", true, false},
        {nullptr, "'R', NULL, NULL, 77", "Recebimento de Gado", true, true},
    };
    for (const Caso& c : casos) {
        // Both traces are printed with a failed check, which is the only way to tell which case of
        // the loop it came from.
        SCOPED_TRACE(c.tipo ? c.tipo : "(none)");
        SCOPED_TRACE(c.chaves ? c.chaves : "new");
        Especie(c.tipo);
        // Removes the row of the previous round; the insert below uses the same key, 900, each
        // time.
        demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS"));
        // The producer invoice a reception's row names (the list shows a row with its document).
        demo.Executa(QStringLiteral("DELETE FROM NORVA_PEC.NOTA_FISCAL_PRODUTOR WHERE ID_NOTA_FISCAL_PRODUTOR = 77"));
        // Put back after the delete above, so each round starts with exactly one producer invoice
        // 77, the one the reception case points at.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, ID_ENTIDADE, "
                                    "NUMERO_NOTA_FISCAL_PRODUTOR, SERIE, ESPECIE, DATA_EMISSAO, VALOR_TOTAL) VALUES (77, 601, '77', '1', 'NFP', SYSDATE, 10)"));
        // New-row cases store nothing, and the dialog then starts from an empty list.
        if (c.chaves)
            demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, TIPO, "
                                        "NOTA_ENTRADA_RELACIONADA, NOTA_SAIDA_RELACIONADA, ID_NOTA_FISCAL_PRODUTOR) VALUES (900, 7101, %1)")
                             .arg(QLatin1String(c.chaves)));
        NaNota(7101, [&](Janela& d) {
            Abre(d.q_DocumentosRelacionados, 7101);
            // A case without stored keys opens the dialog for a new row, the others for the row
            // just inserted.
            NoDialogo(d, !c.chaves, [&](Referenciados& r) {
                EXPECT_EQ(Abas(r).join(QLatin1Char(',')), QString::fromUtf8(c.abas));
                EXPECT_EQ(r.B_Grava->Enabled(), c.grava);
                EXPECT_EQ(r.B_Novo->Enabled(), c.novo);
                // On a stored outgoing invoice the number and the load list button are locked, and
                // the number field takes the menu colour to show it.
                if (c.chaves && QLatin1String(c.chaves).startsWith(QLatin1String("'S'"))) {
                    EXPECT_FALSE(r.edtNumeroNS->Enabled());
                    EXPECT_FALSE(r.b_romaneio->Enabled());
                    EXPECT_EQ(r.edtNumeroNS->Color(), clMenu);
                }
                if (c.chaves && QLatin1String(c.chaves).startsWith(QLatin1String("'E'"))) EXPECT_FALSE(r.edtCnpjNE->Enabled());
                // Cancelled in every case, so the dialog saves nothing that the next round could
                // trip over.
                return mrCancel;
            });
        });
    }
}

// Changing the tab clears every document field and both relation keys.
TEST_F(DocumentosReferenciados, ATabChangeClearsTheFieldsAndTheKeys)
{
    // No kind is set because a known kind leaves a single tab, and then there would be no other
    // tab to change to.
    Especie(nullptr);
    NaNota(7101, [&](Janela& d) {
        Abre(d.q_DocumentosRelacionados, 7101);
        NoDialogo(d, true, [&](Referenciados& r) {
            TQuery& m = *r.MainTable;
            // The CNPJ goes in before the number, since the number's exit looks the invoice up by
            // both.
            m.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsString(QStringLiteral("22333444000105"));
            r.edtCnpjNE->OnExit(r.edtCnpjNE);
            m.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString(QStringLiteral("4102"));
            r.edtNumeroNE->OnExit(r.edtNumeroNE);
            // Confirms that the key was really filled; without this the null check after the
            // change would pass even if nothing were cleared.
            EXPECT_EQ(r.nota_entrada_relacionada.ToDouble(), 7102);
            // Set by hand because the purchase tab does not fill this key. With both keys present,
            // the check below shows that both are cleared.
            r.nota_saida_relacionada = Variant(95001.0);
            r.pc_Notas->SelectTab(r.ts_nota_saida);
            EXPECT_EQ(r.pc_Notas->ActivePage(), r.ts_nota_saida);
            // The list mixes fields that the number's exit filled with those typed by the test;
            // all have to be null on the new tab.
            for (const char* c : {"CODIGO_FORNECEDOR", "NUMERO_DOCUMENTO", "SERIE", "ESPECIE", "CLIENTE_FORNECEDOR", "DATA_ENTRADA"})
                EXPECT_TRUE(m.FieldByName(QLatin1String(c)).IsNull()) << c;
            EXPECT_TRUE(r.nota_entrada_relacionada.IsNull());
            EXPECT_TRUE(r.nota_saida_relacionada.IsNull());
            return mrCancel;
        });
    });
}

// A typed purchase-invoice number finds its invoice by the CNPJ and takes its key and data; the
// same number with another partner's CNPJ finds nothing and clears the document data. The
// look-up never offers the invoice being edited.
TEST_F(DocumentosReferenciados, APurchaseInvoiceNumberResolvesItsKeyOrClears)
{
    Especie("NE");
    NaNota(7101, [&](Janela& d) {
        Abre(d.q_DocumentosRelacionados, 7101);
        NoDialogo(d, true, [&](Referenciados& r) {
            TQuery& m = *r.MainTable;
            // Repeats a user's steps in order: the CNPJ and its exit, entering the number field,
            // typing, leaving it. The enter handler has to run before the text changes, so the
            // exit sees the field as it would in real use.
            const auto numero = [&](const char* cnpj, const char* nota) {
                m.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsString(QLatin1String(cnpj));
                r.edtCnpjNE->OnExit(r.edtCnpjNE);
                r.edtNumeroNE->OnEnter(r.edtNumeroNE);
                m.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString(QLatin1String(nota));
                r.edtNumeroNE->OnExit(r.edtNumeroNE);
            };
            // Number 4102 with this CNPJ is demo invoice 7102, whose partner, series, species and
            // entry date are taken into the row.
            numero("22333444000105", "4102");
            EXPECT_EQ(r.nota_entrada_relacionada.ToDouble(), 7102);
            EXPECT_EQ(m.FieldByName(QStringLiteral("CLIENTE_FORNECEDOR")).AsString(), QStringLiteral("EMBALAGENS SERRA AZUL LTDA"));
            EXPECT_EQ(m.FieldByName(QStringLiteral("SERIE")).AsString(), QStringLiteral("1"));
            EXPECT_EQ(m.FieldByName(QStringLiteral("ESPECIE")).AsString(), QStringLiteral("NFe"));
            EXPECT_FALSE(m.FieldByName(QStringLiteral("DATA_ENTRADA")).IsNull());
            // The same number with another CNPJ comes right after a successful search, so the null
            // checks below prove that the earlier data is removed and not merely that none was
            // found.
            numero("11222333000181", "4102");
            EXPECT_TRUE(r.nota_entrada_relacionada.IsNull());
            for (const char* c : {"SERIE", "ESPECIE", "CHAVE_ACESSO", "DATA_ENTRADA"}) EXPECT_TRUE(m.FieldByName(QLatin1String(c)).IsNull()) << c;
            // The look-up of every partner's invoices leaves out 7101 itself.
            m.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Clear();
            // Collects the keys offered by the look-up, to be checked after it has closed.
            QStringList chaves;
            modal.On(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm& p) {
                auto& pesquisa = static_cast<TF_PesquisaBase&>(p);
                // The look-up may appear with its query not yet run, so it is opened here if
                // needed before the rows are walked.
                if (!pesquisa.Query->Active()) pesquisa.Query->Open();
                for (pesquisa.Query->First(); !pesquisa.Query->Eof(); pesquisa.Query->Next())
                    chaves << pesquisa.Query->FieldByName(QStringLiteral("Sequencial")).AsString();
                // The walk above ends past the last row, so the row to be chosen has to be located
                // again before returning mrOk.
                EXPECT_TRUE(pesquisa.Query->Locate(QStringLiteral("Sequencial"), Variant(7102.0), {}));
                return mrOk;
            });
            r.b_numeroNE->Click();
            EXPECT_FALSE(chaves.contains(QStringLiteral("7101")));
            // Keeps the check above from passing on an empty list.
            EXPECT_TRUE(chaves.contains(QStringLiteral("7102")));
            // The key was null after the failed search, so 7102 here comes from the row chosen in
            // the look-up, as does the number 4102.
            EXPECT_EQ(r.nota_entrada_relacionada.ToDouble(), 7102);
            EXPECT_EQ(m.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString(), QStringLiteral("4102"));
            EXPECT_TRUE(SalvaTela(r.Widget()->grab().toImage(), QStringLiteral("nota_entrada_documento_referenciado.png")));
            r.B_Grava->Click();
            return mrOk;
        });
    });
    // One row of type E with the purchase invoice's key; the outgoing invoice and the load list
    // stay empty and show as 0.
    EXPECT_EQ(Documentos(), QStringList{QStringLiteral("E|7102|0|0")});
}

// A load list the supplier's carrier did not carry (nor holding an invoice to the supplier) is
// refused, emptied and keeps the focus.
TEST_F(DocumentosReferenciados, ALoadListTheCarrierDidNotCarryIsRefused)
{
    Especie("NS");
    NaNota(7101, [&](Janela& d) {
        Abre(d.q_DocumentosRelacionados, 7101);
        NoDialogo(d, true, [&](Referenciados& r) {
            TQuery& m = *r.MainTable;
            // Load list 9902 belongs to carrier 1, and its one invoice goes to customer 101, so
            // neither of the two ways to accept a load list applies to supplier 501.
            m.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(9902);
            // The text is compared as a whole, including the carriage return in the middle of the
            // sentence.
            dialogs.Expect(QString::fromUtf8("O Romaneio informado não foi transportado pela transportadora informada na nota \rou não possue nenhum nota "
                                             "saída para o fornecedor informado na nota! Por Favor verifique!"));
            EXPECT_THROW(r.edtRomaneio->OnExit(r.edtRomaneio), EAbort);
            dialogs.VerifyAllUsed();
            // The refused number is removed from the row, so a later save cannot carry it along.
            EXPECT_TRUE(m.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).IsNull());
            // Load list 9901 was carried by carrier 90, whose entity is the supplier's, so this
            // exit passes without a message.
            m.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(9901);
            r.edtRomaneio->OnExit(r.edtRomaneio);
            // Invoice 8803 exists but is on load list 9902. With 9901 in the row the search is
            // limited to that list and leaves the key null without an error.
            m.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString(QStringLiteral("8803"));
            r.edtNumeroNS->OnExit(r.edtNumeroNS);
            EXPECT_TRUE(r.nota_saida_relacionada.IsNull()) << "8803 is not of load list 9901";
            m.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString(QStringLiteral("8802"));
            r.edtNumeroNS->OnExit(r.edtNumeroNS);
            // 8802 is on load list 9901, so its key 95002 is taken, and the customer's name comes
            // with it.
            EXPECT_EQ(r.nota_saida_relacionada.ToDouble(), 95002);
            EXPECT_EQ(m.FieldByName(QStringLiteral("CLIENTE_FORNECEDOR")).AsString(), QStringLiteral("SUPERMERCADO BOA COMPRA LTDA"));
            return mrCancel;
        });
    });
}

// Saving an outgoing invoice on an invoice of kind 'NS' leaves no row of the invoice without an
// outgoing invoice; a load list alone brings every outgoing invoice it holds.
TEST_F(DocumentosReferenciados, AnOutgoingInvoicesSaveLeavesNoRowWithoutOne)
{
    Especie("NS");
    // An old row with a load list but no outgoing invoice, put there before the window opens. It
    // is the row that the save below has to remove.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, TIPO, SEQUENCIAL_ROMANEIO) "
                                "VALUES (900, 7101, 'S', 9901)"));
    NaNota(7101, [&](Janela& d) {
        Abre(d.q_DocumentosRelacionados, 7101);
        NoDialogo(d, true, [&](Referenciados& r) {
            // Only the load list is given, with no invoice number, which makes the save add a row
            // for each invoice of the list.
            r.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(9901);
            r.edtRomaneio->OnExit(r.edtRomaneio);
            r.B_Grava->Click();
            return mrOk;
        });
    });
    // Two rows, one for each invoice of load list 9901. Had row 900 survived, a third one with 0
    // in place of the outgoing invoice would come first.
    EXPECT_EQ(Documentos(), (QStringList{QStringLiteral("S|0|95001|9901"), QStringLiteral("S|0|95002|9901")}));
    // A load list whose invoices are all related has none left to bring.
    NaNota(7101, [&](Janela& d) {
        // The window is opened a second time so that its list starts from the rows stored by the
        // first pass.
        Abre(d.q_DocumentosRelacionados, 7101);
        NoDialogo(d, true, [&](Referenciados& r) {
            r.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(9901);
            dialogs.Expect(QString::fromUtf8("Não existem notas disponíveis para o romaneio informado!"));
            // Both 95001 and 95002 are already related to the invoice, so there is nothing to add
            // and the save is aborted after the message.
            EXPECT_THROW(r.B_Grava->Click(), EAbort);
            dialogs.VerifyAllUsed();
            return mrCancel;
        });
    });
    // The refused save neither repeats nor removes the two relations.
    EXPECT_EQ(Documentos().size(), 2);
}

// The producer tab's model sets the species and the access key: 5 opens the key with "NFe", 6
// clears and locks it with "NF". A farmer without property is told and cleared; a code that is
// no farmer is refused.
TEST_F(DocumentosReferenciados, TheModelTableAndTheFarmersProperty)
{
    Especie("NP");
    NaNota(7101, [&](Janela& d) {
        Abre(d.q_DocumentosRelacionados, 7101);
        NoDialogo(d, true, [&](Referenciados& r) {
            TQuery& m = *r.MainTable;
            // The state of a new row on the producer tab: model 4, species NFP and a locked access
            // key.
            EXPECT_EQ(m.FieldByName(QStringLiteral("NP_MODELO_DOCUMENTO_FISCAL")).AsFloat(), 4);
            EXPECT_EQ(m.FieldByName(QStringLiteral("ESPECIE")).AsString(), QStringLiteral("NFP"));
            EXPECT_FALSE(r.edtChaveNP->Enabled());
            m.FieldByName(QStringLiteral("NP_MODELO_DOCUMENTO_FISCAL")).AsFloat(5);
            // Assigning the field does not run the combo box's handler, so the test calls it as
            // closing the list would.
            r.cbModelo->OnCloseUp(r.cbModelo);
            EXPECT_EQ(m.FieldByName(QStringLiteral("ESPECIE")).AsString(), QStringLiteral("NFe"));
            EXPECT_TRUE(r.edtChaveNP->Enabled());
            // Gives the key a value of 44 digits first, so the null found after changing to model
            // 6 shows a real clearing.
            m.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString(QString(44, QLatin1Char('3')));
            m.FieldByName(QStringLiteral("NP_MODELO_DOCUMENTO_FISCAL")).AsFloat(6);
            r.cbModelo->OnCloseUp(r.cbModelo);
            EXPECT_EQ(m.FieldByName(QStringLiteral("ESPECIE")).AsString(), QStringLiteral("NF"));
            EXPECT_TRUE(m.FieldByName(QStringLiteral("CHAVE_ACESSO")).IsNull());
            EXPECT_FALSE(r.edtChaveNP->Enabled());

            r.edtPecuarista->OnEnter(r.edtPecuarista);
            // Entity 603 exists but has no relation to the farmer type, so its code is refused.
            m.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsFloat(6003);
            dialogs.Expect(QString::fromUtf8("O Código selecionado não é um pecuarista válido! "));
            // Unlike the load list's exit, this one returns normally after its message; the test
            // therefore expects no exception, and the cleared name shows the refusal.
            r.edtPecuarista->OnExit(r.edtPecuarista);
            EXPECT_TRUE(m.FieldByName(QStringLiteral("CLIENTE_FORNECEDOR")).IsNull());
            // Entity 602 is a farmer but has no rural property, so the code passes the first check
            // and fails the second.
            m.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsFloat(6002);
            dialogs.Expect(QString::fromUtf8("Não existe Propriedade Rural cadastrada para o Pecuarista! "));
            r.edtPecuarista->OnExit(r.edtPecuarista);
            dialogs.VerifyAllUsed();
            // Nothing of the farmer may remain, neither the name found before the property check
            // nor a property.
            for (const char* c : {"CLIENTE_FORNECEDOR", "NP_ID_PROPRIEDADE_RURAL", "DESC_PROPRIEDADE_RURAL"})
                EXPECT_TRUE(m.FieldByName(QLatin1String(c)).IsNull()) << c;
            EXPECT_EQ(r.ActiveControl(), r.edtPecuarista);
            // Farmer 601 has one property, 71, which is filled in together with the name without
            // the user choosing it.
            m.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsFloat(6001);
            r.edtPecuarista->OnExit(r.edtPecuarista);
            EXPECT_EQ(m.FieldByName(QStringLiteral("CLIENTE_FORNECEDOR")).AsString(), QStringLiteral("JOAO PECUARISTA"));
            EXPECT_EQ(m.FieldByName(QStringLiteral("NP_ID_PROPRIEDADE_RURAL")).AsFloat(), 71);
            EXPECT_EQ(m.FieldByName(QStringLiteral("DESC_PROPRIEDADE_RURAL")).AsString(), QStringLiteral("FAZENDA BOA VISTA"));
            // The farmers' look-up: entities of type 5 only, under its own caption.
            QStringList nomes;
            QString titulo;
            // Filled from inside the look-up and checked after it closes: the caption and the
            // names of all the rows offered. The look-up is then cancelled.
            modal.On(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm& p) {
                auto& pesquisa = static_cast<TF_PesquisaBase&>(p);
                titulo = p.Caption();
                if (!pesquisa.Query->Active()) pesquisa.Query->Open();
                for (pesquisa.Query->First(); !pesquisa.Query->Eof(); pesquisa.Query->Next())
                    nomes << pesquisa.Query->FieldByName(QStringLiteral("Nome")).AsString();
                return mrCancel;
            });
            r.b_pecuarista->Click();
            nomes.sort();
            // OUTRO is not offered, since it is no farmer. ANA SEM FAZENDA is, because the look-up
            // does not ask for a property, which is checked later on the field's exit.
            EXPECT_EQ(nomes, (QStringList{QStringLiteral("ANA SEM FAZENDA"), QStringLiteral("JOAO PECUARISTA")}));
            EXPECT_EQ(titulo, QString::fromUtf8("Pesquisa Proprietários"));
            // The field held 6001 when the look-up was opened, so a null here is the effect of the
            // cancel.
            EXPECT_TRUE(m.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).IsNull()) << "a cancelled look-up clears the field";
            EXPECT_TRUE(SalvaTela(r.Widget()->grab().toImage(), QStringLiteral("nota_entrada_documento_produtor.png")));
            return mrCancel;
        });
    });
}


// The reception tab: no supplier is "<Todos>"; the producer invoices of buyer-freight cattle
// orders that were received, by the supplier's entity (bound), fill the row with the reception's
// freight. The CT-e tab: a CT-e in force where the invoice's supplier takes part fills the row
// as 'C'; another partner's CT-e is not found.
TEST_F(DocumentosReferenciados, TheReceptionAndCteTabsReadTheirDocumentsByBoundValues)
{
    // Orders 31 and 32 are both received and both have an invoice from entity 501, so the freight
    // type, C against F, is the only reason to keep 81 and drop 82. The two CT-es share the issuer
    // 503 and differ in the sender: 501 for CT-e 61, 502 for CT-e 62.
    for (const char* sql :
         {"INSERT INTO NORVA_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, TIPO_FRETE) VALUES (31, 'C')",
          "INSERT INTO NORVA_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, TIPO_FRETE) VALUES (32, 'F')",
          "INSERT INTO NORVA_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO, DATA_EMISSAO, VALOR_FRETE) VALUES (41, 31, SYSDATE, 55)",
          "INSERT INTO NORVA_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO, DATA_EMISSAO, VALOR_FRETE) VALUES (42, 32, SYSDATE, 66)",
          "INSERT INTO NORVA_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, ID_ORDEM_COMPRA_GADO, ID_ENTIDADE, NUMERO_NOTA_FISCAL_PRODUTOR, SERIE, ESPECIE, DATA_EMISSAO, VALOR_TOTAL) VALUES (81, 31, 501, '1234', '1', 'NFP', TO_DATE('2026-12-01', 'YYYY-MM-DD'), 9000)",
          "INSERT INTO NORVA_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, ID_ORDEM_COMPRA_GADO, ID_ENTIDADE, NUMERO_NOTA_FISCAL_PRODUTOR, SERIE, ESPECIE, DATA_EMISSAO, VALOR_TOTAL) VALUES (82, 32, 501, '1235', '1', 'NFP', TO_DATE('2026-12-02', 'YYYY-MM-DD'), 7000)",
          "INSERT INTO NORVA_FIS.CTE (ID_CTE, SITUACAO, ESPECIE, SERIE, NUMERO_DOCUMENTO, DATA_EMISSAO, CHAVE_ACESSO, REMETENTE_ID_ENTIDADE, EMITENTE_ID_ENTIDADE) VALUES (61, 'A', 57, 1, 3001, SYSDATE, '35261211222333000181570010000030011000030011', 501, 503)",
          "INSERT INTO NORVA_FIS.CTE (ID_CTE, SITUACAO, ESPECIE, SERIE, NUMERO_DOCUMENTO, DATA_EMISSAO, REMETENTE_ID_ENTIDADE, EMITENTE_ID_ENTIDADE) VALUES (62, 'A', 57, 1, 3002, SYSDATE, 502, 503)"})
        demo.Executa(QString::fromUtf8(sql));
    Especie("RG");
    NaNota(7101, [&](Janela& d) {
        Abre(d.q_DocumentosRelacionados, 7101);
        NoDialogo(d, true, [&](Referenciados& r) {
            TQuery& m = *r.MainTable;
            r.edtFornecedorRG->OnExit(r.edtFornecedorRG);
            EXPECT_EQ(m.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsString(), QStringLiteral("0"));
            EXPECT_EQ(m.FieldByName(QStringLiteral("DESCRICAO_FORNECEDOR")).AsString(), QStringLiteral("<Todos>"));
            m.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsString(QStringLiteral("501"));
            r.edtFornecedorRG->OnExit(r.edtFornecedorRG);
            EXPECT_EQ(m.FieldByName(QStringLiteral("DESCRICAO_FORNECEDOR")).AsString(), QStringLiteral("COOPERATIVA DE TRANSPORTES DO VALE LTDA"));
            // Both look-ups open on their first column, "Contendo".
            QStringList campos;
            // Records which column and which comparison the look-up starts with; the invoice
            // look-ups below add theirs to the same list.
            modal.On(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm& p) {
                auto& pesquisa = static_cast<TF_PesquisaGlobal2&>(p);
                campos << pesquisa.ComboBox1->Text() + QLatin1Char('/') + pesquisa.ComboBox2->Text();
                return mrCancel;
            });
            r.b_fornecedorRG->Click();
            m.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsString(QStringLiteral("501"));
            // Opens the invoice look-up for one supplier code and returns the codes it offers. The
            // handler writes into the local list by reference, so each call registers its own
            // before the click, and that handler must not run after the call has ended.
            const auto notas = [&](const char* fornecedor) {
                m.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsString(QLatin1String(fornecedor));
                QStringList l;
                modal.On(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm& p) {
                    auto& pesquisa = static_cast<TF_PesquisaGlobal2&>(p);
                    campos << pesquisa.ComboBox1->Text() + QLatin1Char('/') + pesquisa.ComboBox2->Text();
                    if (!pesquisa.Query->Active()) pesquisa.Query->Open();
                    for (pesquisa.Query->First(); !pesquisa.Query->Eof(); pesquisa.Query->Next())
                        l << pesquisa.Query->FieldByName(QString::fromUtf8("Código")).AsString();
                    return mrCancel;
                });
                r.b_notaRG->Click();
                return l;
            };
            EXPECT_EQ(notas("501"), QStringList{QStringLiteral("81")}) << "only the buyer-freight order's received invoice";
            EXPECT_EQ(notas("502"), QStringList()) << "another supplier's entity";
            // Code 0 drops the supplier condition, yet 82 stays out because of its order's freight
            // type.
            EXPECT_EQ(notas("0"), QStringList{QStringLiteral("81")}) << "any supplier";
            for (const QString& c : campos) EXPECT_EQ(c, QString::fromUtf8("CÓDIGO/Contendo"));
            // One supplier look-up and three invoice look-ups. The count keeps the loop above from
            // passing with nothing recorded.
            EXPECT_EQ(campos.size(), 4);
            m.FieldByName(QStringLiteral("ID_NOTA_FISCAL_PRODUTOR")).AsFloat(81);
            r.edtNotaRG->OnExit(r.edtNotaRG);
            // The description joins the number and the issue date. The date is fixed in the
            // inserted row, not SYSDATE, so that the text can be compared.
            EXPECT_EQ(m.FieldByName(QStringLiteral("DESCRICAO_NOTA")).AsString(), QStringLiteral("1234 - 01/12/2026"));
            EXPECT_EQ(m.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(), 9000);
            // The invoice holds no freight. The 55 is read from reception 41, which shares order
            // 31 with invoice 81, and that reception's key goes into the row too.
            EXPECT_EQ(m.FieldByName(QStringLiteral("VALOR_FRETE")).AsFloat(), 55);
            EXPECT_EQ(m.FieldByName(QStringLiteral("ID_RECEBIMENTO_GADO")).AsFloat(), 41);
            // With the reception already settled by the invoice, the button for choosing one is
            // disabled.
            EXPECT_FALSE(r.b_recebimento->Enabled());
            return mrCancel;
        });
    });
    // The kind is changed between two runs of the window, so the second run opens on an invoice of
    // kind CT.
    Especie("CT");
    NaNota(7101, [&](Janela& d) {
        Abre(d.q_DocumentosRelacionados, 7101);
        NoDialogo(d, true, [&](Referenciados& r) {
            TQuery& m = *r.MainTable;
            r.edtCte->OnEnter(r.edtCte);
            // CT-e 62 exists and has the same situation as 61, but its sender and issuer are 502
            // and 503, so it is not found for supplier 501 and the row stays empty.
            m.FieldByName(QStringLiteral("ID_CTE")).AsFloat(62);
            r.edtCte->OnExit(r.edtCte);
            EXPECT_TRUE(m.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).IsNull()) << "the supplier takes no part in CT-e 62";
            m.FieldByName(QStringLiteral("ID_CTE")).AsFloat(61);
            r.edtCte->OnExit(r.edtCte);
            EXPECT_EQ(m.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString(), QStringLiteral("3001"));
            EXPECT_EQ(m.FieldByName(QStringLiteral("TIPO")).AsString(), QStringLiteral("C"));
            // The species is a number in the CT-e table and a text in the row.
            EXPECT_EQ(m.FieldByName(QStringLiteral("ESPECIE")).AsString(), QStringLiteral("57"));
            EXPECT_EQ(m.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString(), QStringLiteral("35261211222333000181570010000030011000030011"));
            r.B_Grava->Click();
            return mrOk;
        });
    });
    // A single row: the reception pass was cancelled and left nothing behind.
    EXPECT_EQ(Valores(QStringLiteral("SELECT TIPO || '|' || ID_CTE FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE SEQUENCIAL_NOTA_ENTRADA = 7101")),
              QStringList{QStringLiteral("C|61")});
}

// Catches a statement that names a missing table or column even when no other test runs it. Check
// returns a list of problems, which must be empty, and a failure prints the statement.
TEST_F(DialogosNotaEntrada, TheDialogsStatementsPrepare)
{
    using namespace DocumentosReferenciadosSQL;
    // A statement whose text depends on a flag is listed with both values, since each builds
    // different SQL; for the outgoing invoices the second argument is also varied over 0, 1 and 2.
    // A new variant has to be added here by hand.
    for (const QString& sql : {ModelosDocumentoFiscal(), PesquisaCnpj(), RazaoSocialCnpj(), NotasEntrada(false), NotasEntrada(true), NotaEntradaPorChave(),
                               Romaneios(false), Romaneios(true), NotasSaida(true, 0), NotasSaida(false, 0), NotasSaida(true, 1), NotasSaida(false, 2),
                               PesquisaFornecedores(), NotasProdutor(false), NotasProdutor(true), NotaProdutor(), Recebimentos(false), Recebimentos(true),
                               FreteRecebimento(), Pecuaristas(), Pecuarista(), PrimeiraPropriedade(), Propriedades(), PropriedadeDoPecuarista(), Ctes(),
                               Cte(), LimpaSemNotaSaida(), NotaEntradaDetalheSQL::DocumentosRelacionados(),
                               NotaEntradaDetalheSQL::DocumentosRelacionadosInclusao(), NotaEntradaDetalheSQL::DocumentosRelacionadosAlteracao(),
                               NotaEntradaDetalheSQL::DocumentoJaRelacionado(false), NotaEntradaDetalheSQL::DocumentoJaRelacionado(true),
                               NotaEntradaDetalheSQL::InsereNotasRomaneioRef()})
        EXPECT_EQ(demo.Conexao->Check(sql), QStringList()) << sql.toStdString();
}


// ---- advance titles ---------------------------------------------------------------------------

class TitulosAdiantamento : public DialogosNotaEntrada {
protected:
    // Of the seven titles, three belong in the list: 9101, 9102 through the supplier's branch 511,
    // and 9103 through company 2. Each of the others fails one condition: 9104 is another supplier
    // group's, 9105 has origin M, 9106 is of company 3 and 9107 has nothing left open.
    void SetUp() override
    {
        DialogosNotaEntrada::SetUp();
        // For title 9103 the numbers work out as 200, less the 50 used by invoice 7102, less the
        // 10 already received of its reimbursement, leaving 140 open. The advance rows tie title
        // 9101 to its order and 9103 to the title receivable.
        for (const char* sql : {
                 // 511 is a branch of supplier 501 (same head office); 502 is another group.
                 "INSERT INTO NORVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, CGC_MATRIZ, ID_ENTIDADE) VALUES (511, 'COOPERVALE FILIAL', '11222333000262', '11222333000181', 501)",
                 "UPDATE NORVA_MAT.FORNECEDOR SET CGC_MATRIZ = '11222333000181' WHERE CODIGO_FORNECEDOR = 501",
                 // Company 2 is a branch of company 1; company 3 is of another group.
                 "INSERT INTO NORVA_FIS.FILIAL (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) VALUES (1, 2)",
                 "INSERT INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, VALOR, ORIGEM, CODIGO_FORNECEDOR, DATA_BAIXA, DATA_VENCIMENTO) VALUES (9101, 1, 'ADT-9101', 500, 'A', 501, SYSDATE - 5, SYSDATE)",
                 "INSERT INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, VALOR, ORIGEM, CODIGO_FORNECEDOR, DATA_BAIXA, DATA_VENCIMENTO) VALUES (9102, 1, 'CTR-9102', 300, 'T', 511, NULL, SYSDATE)",
                 "INSERT INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, VALOR, ORIGEM, CODIGO_FORNECEDOR, DATA_BAIXA, DATA_VENCIMENTO) VALUES (9103, 2, 'ADT-9103', 200, 'A', 501, SYSDATE - 3, SYSDATE)",
                 "INSERT INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, VALOR, ORIGEM, CODIGO_FORNECEDOR, DATA_BAIXA) VALUES (9104, 1, 'ADT-9104', 100, 'A', 502, SYSDATE)",
                 "INSERT INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, VALOR, ORIGEM, CODIGO_FORNECEDOR, DATA_BAIXA) VALUES (9105, 1, 'MAT-9105', 100, 'M', 501, SYSDATE)",
                 "INSERT INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, VALOR, ORIGEM, CODIGO_FORNECEDOR, DATA_BAIXA) VALUES (9106, 3, 'ADT-9106', 100, 'A', 501, SYSDATE)",
                 "INSERT INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, VALOR, ORIGEM, CODIGO_FORNECEDOR, DATA_BAIXA) VALUES (9107, 1, 'ADT-9107', 100, 'A', 501, SYSDATE)",
                 // 9101 is the advance of purchase order 2026/77; 9103's advance was partly reimbursed.
                 "INSERT INTO NORVA_FIN.ADIANTAMENTO_FORNECEDOR (ID_ADIANTAMENTO_FORNECEDOR, SEQUENCIAL_TITULO_PAGAR, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA) VALUES (1, 9101, 2026, 77)",
                 "INSERT INTO NORVA_FIN.ADIANTAMENTO_FORNECEDOR (ID_ADIANTAMENTO_FORNECEDOR, SEQUENCIAL_TITULO_PAGAR) VALUES (3, 9103)",
                 "INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, VALOR, VALOR_RECEBIDO) VALUES (99701, 1, 40, 10)",
                 "INSERT INTO NORVA_FIN.ADIANTAMENTO_RESARCIMENTO (ID_ADIANTAMENTO_FORNECEDOR, SEQUENCIAL_TITULO_RECEBER) VALUES (3, 99701)",
                 // Another invoice's due dates used 50 of 9103 and all of 9107.
                 "INSERT INTO NORVA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_TITULO_PAGAR, VALOR, VALOR_PAGO, SEQUENCIAL_NOTA_ENTRADA) VALUES (9103, 200, 50, 7102)",
                 "INSERT INTO NORVA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_TITULO_PAGAR, VALOR, VALOR_PAGO, SEQUENCIAL_NOTA_ENTRADA) VALUES (9107, 100, 100, 7102)"})
            demo.Executa(QString::fromUtf8(sql));
    }
    // The list as the adding of titles opens it, the dialog shown with the body.
    void NaLista(const std::function<void(TF_Nota_Entrada_Detalhe_Titulo_Adiantamento&)>& corpo)
    {
        NaNota(7101, [&](Janela& d) {
            // The invoice's own titles are opened as well, because linking advances reads them
            // again.
            Abre(d.Q_Titulo_Pagar, 7101);
            std::unique_ptr<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento> a(new TF_Nota_Entrada_Detalhe_Titulo_Adiantamento(nullptr));
            // The global pointer is set as the window would set it, so code that reaches the
            // dialog through it finds this object. The unique_ptr stays the owner.
            F_Nota_Entrada_Detalhe_Titulo_Adiantamento = a.get();
            TQuery& lista = a->Q_Titulo_Adiantamento;
            // The supplier's CNPJ and the company come from the invoice the main list stands on;
            // the query widens them to the supplier group and the company group by itself.
            lista.ParamByName(QStringLiteral("CGC_FORNECEDOR")).AsString(f->Q_Nota_Entrada.FieldByName(QStringLiteral("CGC_FORNECEDOR")).AsString());
            lista.ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(f->Q_Nota_Entrada.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
            lista.Open();
            modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Titulo_Adiantamento"), [&](TForm&) {
                corpo(*a);
                return mrOk;
            });
            a->ShowModal();
            // Cleared while the dialog is still alive. It is destroyed at the end of this body,
            // and the global must not go on pointing to it.
            F_Nota_Entrada_Detalhe_Titulo_Adiantamento = nullptr;
        });
    }
    // Turns the list into one text, with the rows sorted, so the order of the query does not
    // matter here. A row reads number, order, open value, open reimbursement, origin; a title
    // without an order has nothing between its first two bars.
    static QString Linhas(TQuery& q)
    {
        QStringList l;
        for (q.First(); !q.Eof(); q.Next())
            l << TextoCampo(q, QStringLiteral("NUMERO_TITULO")) + QLatin1Char('|') + TextoCampo(q, QStringLiteral("OC")) + QLatin1Char('|') +
                     QString::number(q.FieldByName(QStringLiteral("VALOR_ABERTO")).AsFloat()) + QLatin1Char('|') +
                     QString::number(q.FieldByName(QStringLiteral("RESSARCIMENTO_ABERTO")).AsFloat()) + QLatin1Char('|') +
                     TextoCampo(q, QStringLiteral("DESCRICAO_ORIGEM"));
        l.sort();
        // The walk ends past the last row, so the dataset is put back on the first one; callers go
        // on using it and one of them checks the record number.
        q.First();
        return l.join(QLatin1Char(','));
    }
    // Ctrl+click on the rows of these titles.
    static void Escolhe(TF_Nota_Entrada_Detalhe_Titulo_Adiantamento& a, std::initializer_list<const char*> numeros)
    {
        TQuery& q = a.Q_Titulo_Adiantamento;
        for (const char* n : numeros) {
            ASSERT_TRUE(q.Locate(QStringLiteral("NUMERO_TITULO"), Variant(QLatin1String(n)), {})) << n;
            a.grd_Titulo_Adiantamento->ClickCell(q.RecNo() - 1, 2, ssCtrl);
        }
    }
    // The titles that carry the key of invoice 7101, read from the database and not from the
    // dialog's list.
    QStringList Vinculados()
    {
        return Valores(QStringLiteral("SELECT NUMERO_TITULO FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = 7101 ORDER BY 1"));
    }
};

// The supplier group in the company group, advance and contract titles only, what is open of each
// (used by due dates, reimbursed) and the reimbursements still owed; "Ordem Compra" only because
// one title has an order.
TEST_F(TitulosAdiantamento, TheListHoldsTheGroupsOpenAdvancesAndContracts)
{
    NaLista([&](TF_Nota_Entrada_Detalhe_Titulo_Adiantamento& a) {
        // ADT-9101 is untouched and shows its full 500 with order 2026/77. CTR-9102 is listed
        // although it is not settled, because settlement is checked only when a title is added.
        EXPECT_EQ(Linhas(a.Q_Titulo_Adiantamento), QString::fromUtf8("ADT-9101|2026/77|500|0|Adiantamento,ADT-9103||140|40|Adiantamento,CTR-9102||300|0|Contratos"));
        TColumn* oc = nullptr;
        // The column is found by its field name, so moving columns in the grid does not break the
        // test.
        for (int i = 0; i < a.grd_Titulo_Adiantamento->Columns.Count(); ++i)
            if (a.grd_Titulo_Adiantamento->Columns.Items(i)->FieldName() == QLatin1String("OC")) oc = a.grd_Titulo_Adiantamento->Columns.Items(i);
        ASSERT_NE(oc, nullptr);
        EXPECT_TRUE(oc->Visible());
        EXPECT_EQ(a.Q_Titulo_Adiantamento.RecNo(), 1);
        EXPECT_TRUE(SalvaTela(a.Widget()->grab().toImage(), QStringLiteral("nota_entrada_titulo_adiantamento.png")));
    });
    // Without an order on any title the column stays hidden.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.ADIANTAMENTO_FORNECEDOR SET ANO_ORDEM_COMPRA = NULL"));
    // NaLista builds a new dialog, so the column's visibility is decided afresh from the changed
    // data.
    NaLista([&](TF_Nota_Entrada_Detalhe_Titulo_Adiantamento& a) {
        // If no column had this field name the loop would check nothing; the first half of the
        // test has already shown that the column exists.
        for (int i = 0; i < a.grd_Titulo_Adiantamento->Columns.Count(); ++i)
            if (a.grd_Titulo_Adiantamento->Columns.Items(i)->FieldName() == QLatin1String("OC")) EXPECT_FALSE(a.grd_Titulo_Adiantamento->Columns.Items(i)->Visible());
    });
}

// "Adiciona no Vencimento": none chosen is refused; a settled and an unsettled title link none
// and name the unsettled one; settled titles are linked together, the list and the invoice's
// titles read again.
TEST_F(TitulosAdiantamento, AddingLinksTheChosenSettledTitlesUpToAnUnsettledOne)
{
    // ADT-9101 not settled yet; the list walks ADT-9103 before it.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_PAGAR SET DATA_BAIXA = NULL WHERE NUMERO_TITULO = 'ADT-9101'"));
    NaLista([&](TF_Nota_Entrada_Detalhe_Titulo_Adiantamento& a) {
        dialogs.Expect(QString::fromUtf8("ATENÇÃO: É necessário selecionar o(s) Titulo(s) !"));
        // With no row marked the button must stop at its message before touching any title.
        EXPECT_THROW(a.SpeedButton1Click(a.SpeedButton1), EAbort);
        dialogs.VerifyAllUsed();
        TQuery& q = a.Q_Titulo_Adiantamento;
        // Marks exactly these titles: the earlier marks are dropped, then the dataset is moved to
        // each title and its row is marked. The grid marks the current row, so the Locate has to
        // come first.
        const auto marca = [&](std::initializer_list<const char*> numeros) {
            a.grd_Titulo_Adiantamento->SelectedRows.Clear();
            for (const char* n : numeros) {
                ASSERT_TRUE(q.Locate(QStringLiteral("NUMERO_TITULO"), Variant(QLatin1String(n)), {})) << n;
                a.grd_Titulo_Adiantamento->SelectedRows.CurrentRowSelected(true);
            }
        };
        QStringList ordem;
        for (q.First(); !q.Eof(); q.Next()) ordem << TextoCampo(q, QStringLiteral("NUMERO_TITULO"));
        // The next step depends on this order: the walk must meet the settled title before the
        // unsettled one. If the query's order changed, the test would stop here with a clear
        // reason.
        ASSERT_LT(ordem.indexOf(QStringLiteral("ADT-9103")), ordem.indexOf(QStringLiteral("ADT-9101")));
        // The settled title met first is linked as the walk passes it; the refusal leaves it
        // linked and the list as it was.
        marca({"ADT-9101", "ADT-9103"});
        dialogs.Expect(QString::fromUtf8("O adiantamento não está liquidado! Efetue a liquidação deste título (ADT-9101) para poder inclui-lo nos "
                                         "Vencimentos desta Nota!"));
        EXPECT_THROW(a.SpeedButton1Click(a.SpeedButton1), EAbort);
        dialogs.VerifyAllUsed();
        EXPECT_EQ(Vinculados(), QStringList{QStringLiteral("ADT-9103")});
        EXPECT_EQ(q.RecordCount(), 3) << "the list is not read again";
        // The contract title ahead of both is refused before anything is linked.
        marca({"CTR-9102"});
        // Contract 9102 was inserted without a settlement date. The message names the title at
        // fault, so its number is part of the expected text.
        dialogs.Expect(QString::fromUtf8("O adiantamento não está liquidado! Efetue a liquidação deste título (CTR-9102) para poder inclui-lo nos "
                                         "Vencimentos desta Nota!"));
        EXPECT_THROW(a.SpeedButton1Click(a.SpeedButton1), EAbort);
        dialogs.VerifyAllUsed();
        // Linking only settled ones reads the list again.
        marca({"ADT-9103"});
        // ADT-9103 can still be marked because the list has not been read again since it was
        // linked. Linking it once more changes nothing in the table.
        a.SpeedButton1Click(a.SpeedButton1);
        EXPECT_EQ(Vinculados(), QStringList{QStringLiteral("ADT-9103")});
        // After a run without refusal the list is read again, and ADT-9103 is gone because it now
        // belongs to an invoice.
        EXPECT_EQ(Linhas(q), QString::fromUtf8("ADT-9101|2026/77|500|0|Adiantamento,CTR-9102||300|0|Contratos")) << "the list read again";
        // The invoice's titles are walked through the global detail window, as the button's code
        // reaches them, to check that the list is open after the refresh.
        F_Nota_Entrada_Detalhe_Novo->Q_Titulo_Pagar.First();
        EXPECT_TRUE(F_Nota_Entrada_Detalhe_Novo->Q_Titulo_Pagar.Active());
    });
}

// The same check for the statements of the smaller dialogs. They come from static functions, so no
// dialog has to be created to read them.
TEST_F(DialogosNotaEntrada, TheSmallDialogsStatementsPrepare)
{
    for (const QString& sql : {TF_Consulta_Divergencia_Detalhe_Novo::SqlCompra(), TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::SqlTituloAdiantamento(),
                               TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::SqlVinculaTitulo(), TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::SqlPesquisaBem(),
                               TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::SqlBemDaNota(), NotaEntradaDetalheSQL::GravaArquivoAnexo()})
        EXPECT_EQ(demo.Conexao->Check(sql), QStringList()) << sql.toStdString();
}

} // namespace
