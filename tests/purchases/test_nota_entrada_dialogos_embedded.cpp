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
#include "support/SalvaTela.h"
#include "tests/purchases/NotaEntradaDemo.h"
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Janela = TF_Nota_Entrada_Detalhe_Novo;

// Tests reach the detail window through the list form, as a user would, and do their work inside
// its modal handler. What was stored is read back from the database after NaNota returns, once the
// window has closed.
class DialogosNotaEntrada : public NotaEntradaDemo {
protected:
    void SetUp() override
    {
        NotaEntradaDemo::SetUp();
        f->Show();
        // Tests edit the window's lists and then close it with mrCancel. If it asks whether to
        // save, the answer is No, so what the database holds afterwards was written by the dialogs
        // themselves.
        dialogs.Allow(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    }
    // The detail window on demo invoice `chave`, the body run in it.
    void NaNota(double chave, const std::function<void(Janela&)>& corpo)
    {
        // Ticking all these situations keeps the search from filtering out the wanted invoice,
        // which would make the Locate below fail.
        for (const char* s : {"A", "V", "D", "C", "R", "F", "O", "L"}) f->CaixaSituacao(QLatin1String(s))->Checked(true);
        f->btnLocalizaClick(f->btnLocaliza);
        // A failed ASSERT returns from this helper only: the body is then never run, but the
        // calling test goes on to its later checks.
        ASSERT_TRUE(f->Q_Nota_Entrada.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant(chave), {}));
        // The handler must be registered before B_AlteraClick, which opens the window and comes
        // back only after it closes. Capturing the body by reference works because it runs within
        // that call.
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
            corpo(static_cast<Janela&>(tela));
            return mrCancel;
        });
        f->B_AlteraClick(f->B_Altera);
    }
    // Loads one of the window's lists for a single invoice. The query is closed first so that
    // reopening it runs with the new key; each query passed here must have a
    // SEQUENCIAL_NOTA_ENTRADA parameter.
    static void Abre(TQuery& q, double chave)
    {
        q.Close();
        q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value(Variant(chave));
        q.Open();
    }
    QStringList Valores(const QString& sql) { return demo.Valores(sql); }
};

// ---- asset history ----------------------------------------------------------------------------

class HistoricoEquipamento : public DialogosNotaEntrada {
protected:
    void SetUp() override
    {
        DialogosNotaEntrada::SetUp();
        // Assets 61 and 62 were charged by items of invoice 7101; 63 exists but only another
        // invoice charged it.
        for (const char* v : {"(61, 9061, 'TRATOR VALTRA')", "(62, 9062, 'CAMINHAO VW')", "(63, 9063, 'GERADOR')"})
            demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.BEM (CODIGO_BEM, ID_BEM, DESCRICAO) VALUES ") + QLatin1String(v));
        // These rows link by ID_BEM, not by CODIGO_BEM: the code 61 typed in the dialog is asset
        // 9061 here. That's why the tests type one number and check the other.
        for (const char* v : {"(1, 7101, 9061)", "(2, 7101, 9062)", "(3, 7102, 9063)"})
            demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
                                        "ID_BEM) VALUES ") +
                         QLatin1String(v));
    }
    // Gives one "asset|note" text per history row of invoice 7101, in order of row id so that the
    // comparison is stable. A row without a note ends at the bar, as in "9061|".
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
    // The dialog's text says "lançamento" and the window's own check says "lançamentos", so the
    // wording tells which of the two refused the asset.
    const QString recusa = QStringLiteral("Bem Inválido! Não existe lançamento para o mesmo nesta nota !");
    NaNota(7101, [&](Janela& d) {
        Abre(d.Q_HistoricoEquip, 7101);
        // This second handler is registered from inside the first, because the asset dialog opens
        // on top of the detail window while that one is still running.
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo"), [&](TForm& tela) {
            auto& h = static_cast<TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo&>(tela);
            TField& codigo = h.MainTable->FieldByName(QStringLiteral("CODIGO_BEM"));
            // The three refusals in turn: no code, asset 63 that only invoice 7102 charged, and a
            // code that belongs to no asset inserted here.
            for (const char* c : {"", "63", "99"}) {
                // The empty case clears the field, making it null as an untouched box would be,
                // instead of storing an empty text.
                if (*c) codigo.AsString(QLatin1String(c));
                else codigo.Clear();
                dialogs.Expect(recusa);
                EXPECT_THROW(h.DBEdit1->OnExit(h.DBEdit1), EAbort) << c;
                // Checked on each pass, so a message that failed to appear is blamed on the code
                // that caused it.
                dialogs.VerifyAllUsed();
                EXPECT_EQ(h.ActiveControl(), h.DBEdit1) << c;
                // A refused code must not leave an asset id behind in the row, or a later save
                // could store it.
                EXPECT_TRUE(h.MainTable->FieldByName(QStringLiteral("ID_BEM")).IsNull()) << c;
            }
            // The same row is used after the three refusals, which shows that a refusal doesn't
            // block a later valid code: 62 resolves to id 9062.
            codigo.AsString(QStringLiteral("62"));
            h.DBEdit1->OnExit(h.DBEdit1);
            EXPECT_EQ(h.MainTable->FieldByName(QStringLiteral("ID_BEM")).AsFloat(), 9062);
            EXPECT_EQ(h.MainTable->FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("CAMINHAO VW"));
            h.MainTable->FieldByName(QStringLiteral("OBSERVACOES")).AsString(QStringLiteral("TROCA DE PNEUS DIANTEIROS"));
            EXPECT_TRUE(SalvaTela(tela.Widget()->grab().toImage(), QStringLiteral("nota_entrada_historico_equipamento.png")));
            h.B_Grava->Click();
            return mrOk;
        });
        // NovoRegistro shows the dialog on a new row of the list, so the handler above has to be
        // in place already.
        F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo->NovoRegistro(d.Q_HistoricoEquip);
    });
    // The row is in the table although the detail window was closed with mrCancel: the dialog's
    // own save button writes it.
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
            // Declared outside the search handler so that the descriptions collected there are
            // still available after the search closes.
            QStringList vistos;
            modal.On(QStringLiteral("TF_PesquisaGlobal"), [&](TForm& p) {
                auto& pesquisa = static_cast<TF_PesquisaBase&>(p);
                vistos.clear();
                for (pesquisa.Query->First(); !pesquisa.Query->Eof(); pesquisa.Query->Next())
                    vistos << pesquisa.Query->FieldByName(QStringLiteral("Descrição")).AsString();
                return mrCancel;
            });
            h.b_bem->Click();
            // Sorting makes the comparison about which assets are offered, whatever order the
            // query returns them in. GERADOR must be absent, since only invoice 7102 charged it.
            vistos.sort();
            EXPECT_EQ(vistos, (QStringList{QStringLiteral("CAMINHAO VW"), QStringLiteral("TRATOR VALTRA")}));
            EXPECT_TRUE(h.MainTable->FieldByName(QStringLiteral("CODIGO_BEM")).IsNull());
            // Registering again for the same form replaces the cancelling handler for the next
            // click.
            modal.On(QStringLiteral("TF_PesquisaGlobal"), [&](TForm& p) {
                auto& pesquisa = static_cast<TF_PesquisaBase&>(p);
                // Locate moves the search's cursor to asset 61, and closing with mrOk takes the
                // row the cursor is on.
                EXPECT_TRUE(pesquisa.Query->Locate(QStringLiteral("Código"), Variant(61.0), {}));
                return mrOk;
            });
            h.b_bem->Click();
            // The test never calls OnExit here; the id is filled because the look-up itself sends
            // the chosen code through that check.
            EXPECT_EQ(h.MainTable->FieldByName(QStringLiteral("ID_BEM")).AsFloat(), 9061);
            EXPECT_EQ(h.MainTable->FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("TRATOR VALTRA"));
            h.B_Grava->Click();
            return mrOk;
        });
        F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo->NovoRegistro(d.Q_HistoricoEquip);
    });
    EXPECT_EQ(Historico(), QStringList{QStringLiteral("9061|")});
}

// The window checks the asset again before the row is posted: an asset typed past the dialog
// that the items did not charge is refused and no row is written; OBSERVACAO keeps 40 characters.
TEST_F(HistoricoEquipamento, TheWindowRefusesAnUnchargedAssetBeforePosting)
{
    NaNota(7101, [&](Janela& d) {
        Abre(d.Q_HistoricoEquip, 7101);
        // Inserting straight into the window's list skips the dialog and its exit check, leaving
        // only the window's check before posting.
        d.Q_HistoricoEquip.Insert();
        d.Q_HistoricoEquip.FieldByName(QStringLiteral("CODIGO_BEM")).AsFloat(63);
        d.Q_HistoricoEquip.FieldByName(QStringLiteral("ID_BEM")).AsFloat(9063);
        dialogs.Expect(QStringLiteral("Bem Inválido! Não existe lançamentos para o mesmo nesta nota !"));
        // The abort leaves the row still being inserted, so the lines below can correct its asset
        // and post the same row.
        EXPECT_THROW(d.Q_HistoricoEquip.Post(), EAbort);
        dialogs.VerifyAllUsed();
        d.Q_HistoricoEquip.FieldByName(QStringLiteral("CODIGO_BEM")).AsFloat(61);
        d.Q_HistoricoEquip.FieldByName(QStringLiteral("ID_BEM")).AsFloat(9061);
        // The 60 characters go into OBSERVACOES, while the 40 kept are read from OBSERVACAO, a
        // separate field filled on posting.
        d.Q_HistoricoEquip.FieldByName(QStringLiteral("OBSERVACOES")).AsString(QString(60, QLatin1Char('O')));
        d.Q_HistoricoEquip.Post();
        EXPECT_EQ(d.Q_HistoricoEquip.FieldByName(QStringLiteral("OBSERVACAO")).AsString(), QString(40, QLatin1Char('O')));
        // The test never sets the invoice number on the row; the window supplies it.
        EXPECT_EQ(d.Q_HistoricoEquip.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat(), 7101);
        // The posted row is held only in the list's pending updates. Dropping them is why the
        // table is still empty at the end.
        d.Q_HistoricoEquip.CancelUpdates();
    });
    EXPECT_TRUE(Historico().isEmpty());
}

// ---- attachments ------------------------------------------------------------------------------

// A cancelled pick leaves the row and the kept path alone; a chosen file puts only its name in
// "Arquivo", and its bytes reach ARQUIVO through the window's after-post.
TEST_F(DialogosNotaEntrada, AnAttachedFilesBytesReachTheDatabase)
{
    // The folder is deleted with this object, so it must outlive the whole dialog session that
    // reads the file.
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("laudo-7101.pdf"));
    {
        // The inner block ends the QFile's life, which flushes and closes the file before the
        // dialog opens it.
        QFile a(arquivo);
        ASSERT_TRUE(a.open(QIODevice::WriteOnly));
        // Plain ASCII text, so its 22 characters are 22 bytes, the length checked in the database
        // at the end.
        a.write("%PDF-1.4 laudo tecnico");
    }
    NaNota(7101, [&](Janela& d) {
        Abre(d.Q_NotaEntradaAnexos, 7101);
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Anexos_Novo"), [&](TForm& tela) {
            auto& a = static_cast<TF_Nota_Entrada_Detalhe_Anexos_Novo&>(tela);
            // An empty optional plays the user cancelling the file dialog; a path plays choosing
            // that file.
            dialogs.ExpectOpenFile(std::nullopt);
            a.B_Anexo->Click();
            EXPECT_TRUE(a.arquivoAnexado.isEmpty());
            EXPECT_TRUE(a.MainTable->FieldByName(QStringLiteral("NOME_ARQUIVO")).IsNull());
            dialogs.ExpectOpenFile(arquivo);
            a.B_Anexo->Click();
            EXPECT_EQ(a.arquivoAnexado, arquivo);
            EXPECT_EQ(a.MainTable->FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString(), QStringLiteral("laudo-7101.pdf"));
            // After a file is chosen the focus moves on to the description, the next thing to
            // type.
            EXPECT_EQ(a.ActiveControl(), a.edtDescricao);
            a.MainTable->FieldByName(QStringLiteral("DESCRICAO")).AsString(QStringLiteral("Laudo técnico"));
            EXPECT_TRUE(SalvaTela(tela.Widget()->grab().toImage(), QStringLiteral("nota_entrada_anexo.png")));
            a.B_Grava->Click();
            return mrOk;
        });
        F_Nota_Entrada_Detalhe_Anexos_Novo->NovoRegistro(d.Q_NotaEntradaAnexos);
        // The kept path has to be emptied after the save. The dialog object is reused, and a path
        // left over would carry into the next row edited.
        EXPECT_TRUE(F_Nota_Entrada_Detalhe_Anexos_Novo->arquivoAnexado.isEmpty());
        // Changing only the description keeps the bytes.
        Abre(d.Q_NotaEntradaAnexos, 7101);
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Anexos_Novo"), [&](TForm& tela) {
            auto& a = static_cast<TF_Nota_Entrada_Detalhe_Anexos_Novo&>(tela);
            // With no path kept, this save has no new file to send and must leave the stored bytes
            // as they are.
            EXPECT_TRUE(a.arquivoAnexado.isEmpty());
            a.MainTable->FieldByName(QStringLiteral("DESCRICAO")).AsString(QStringLiteral("Laudo do trator"));
            a.B_Grava->Click();
            return mrOk;
        });
        F_Nota_Entrada_Detalhe_Anexos_Novo->AlteraRegistro(d.Q_NotaEntradaAnexos);
    });
    dialogs.VerifyAllUsed();
    // NVL turns missing content into 0, so lost bytes would show as "|0" instead of "|22". The
    // single row also proves that the edit changed the existing attachment and didn't add another.
    EXPECT_EQ(Valores(QStringLiteral("SELECT DESCRICAO || '|' || NOME_ARQUIVO || '|' || NVL(LENGTH(ARQUIVO), 0) FROM NORVA_MAT.NOTA_ENTRADA_ANEXOS "
                                     "WHERE SEQUENCIAL_NOTA_ENTRADA = 7101")),
              QStringList{QStringLiteral("Laudo do trator|laudo-7101.pdf|22")});
}

// ---- divergences -----------------------------------------------------------------------------

// The dialog lists the invoice's divergences neither resolved nor attached to an item
// occurrence; a mandatory one is red, a warning black, the selected row white on dark blue.
TEST_F(DialogosNotaEntrada, TheDivergencesStillOpenAreListedAndTheMandatoryOnesRed)
{
    // Only rows 1 and 2 should be listed. Row 3 is resolved (R), row 5 belongs to another invoice,
    // and row 4 is open but is tied to an item occurrence by the insert below. TIPO O is the
    // mandatory kind and A the warning.
    for (const char* v : {"(1, 7101, 'QUANTIDADE DIVERGENTE', '10', '12', 'O', 'P')", "(2, 7101, 'PRECO DIVERGENTE', '5,00', '5,10', 'A', 'P')",
                          "(3, 7101, 'JA RESOLVIDA', '1', '2', 'O', 'R')", "(4, 7101, 'NA OCORRENCIA', '3', '4', 'O', 'P')",
                          "(5, 7102, 'DE OUTRA NOTA', '1', '2', 'O', 'P')"})
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA_DIVERGENCIA (ID_NOTA_ENTRADA_DIVERGENCIA, SEQUENCIAL_NOTA_ENTRADA, DESCRICAO, "
                                    "VALOR_A, VALOR_B, TIPO, SITUACAO) VALUES ") +
                     QLatin1String(v));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA_OCORR_ITEM (ID_NOTA_ENTRADA_DIVERGENCIA, TIPO_DIVERGENCIA, SITUACAO) VALUES (4, 'NO', 'P')"));
    NaNota(7101, [&](Janela&) {
        TF_Consulta_Divergencia_Detalhe_Novo& c = *F_Consulta_Divergencia_Detalhe_Novo;
        // The query is loaded before ShowModal because this test opens the dialog directly and not
        // from the window's own command.
        Abre(c.Q_Compra, 7101);
        modal.On(QStringLiteral("TF_Consulta_Divergencia_Detalhe_Novo"), [&](TForm& tela) {
            EXPECT_EQ(c.DBGrid1->RowCount(), 2);
            EXPECT_EQ(c.DBGrid1->CellText(0, 1), QStringLiteral("QUANTIDADE DIVERGENTE"));
            EXPECT_EQ(c.DBGrid1->CellText(1, 1), QStringLiteral("PRECO DIVERGENTE"));
            EXPECT_EQ(c.DBGrid1->CellText(1, 3), QStringLiteral("5,10"));
            EXPECT_EQ(tela.ActiveControl(), c.DBGrid1);
            // The selection colours cover a row's own colour, so the cursor goes to the first row
            // to see the warning in black, then to the last to see the mandatory row in red.
            c.Q_Compra.First();
            // The current row is the selected one.
            const TCellStyle selecionada = c.DBGrid1->CellStyle(0, 1);
            EXPECT_EQ(selecionada.FontColor, clWhite);
            EXPECT_EQ(selecionada.BrushColor, 6956042);
            EXPECT_EQ(c.DBGrid1->CellStyle(1, 1).FontColor, clBlack);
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
    // One form object serves both runs below; it has no owner and is destroyed when the test ends.
    TF_Consulta_Divergencia_Baixar j(nullptr);
    EXPECT_EQ(j.Caption(), QStringLiteral("Informe uma Justificativa..."));
    EXPECT_EQ(j.Memo1->MaxLength(), 250);
    modal.On(QStringLiteral("TF_Consulta_Divergencia_Baixar"), [&](TForm& tela) {
        dialogs.Expect(QStringLiteral("Justificativa inválida !"));
        j.B_OK->Click();
        dialogs.VerifyAllUsed();
        // A result of mrNone is what keeps the dialog open after the refusal.
        EXPECT_EQ(tela.ModalResult(), mrNone);
        EXPECT_EQ(tela.ActiveControl(), j.Memo1);
        // Three blanks pass because the text is not trimmed before the check for empty.
        j.Memo1->Text(QStringLiteral("   "));
        j.B_OK->Click();
        EXPECT_EQ(tela.ModalResult(), mrOk);
        // Returning the form's own result, not a fixed mrOk, means the ShowModal check below
        // really tests what the button set.
        return tela.ModalResult();
    });
    EXPECT_EQ(j.ShowModal(), mrOk);
    EXPECT_EQ(j.Memo1->Text(), QStringLiteral("   "));
    modal.On(QStringLiteral("TF_Consulta_Divergencia_Baixar"), [&](TForm& tela) {
        // A valid text is typed first, so the Cancel result can't be put down to an empty memo.
        j.Memo1->Text(QStringLiteral("CONFERIDO COM O FORNECEDOR"));
        EXPECT_TRUE(SalvaTela(tela.Widget()->grab().toImage(), QStringLiteral("nota_entrada_justificativa.png")));
        j.Cancela1->Click();
        return tela.ModalResult();
    });
    EXPECT_EQ(j.ShowModal(), mrCancel);
}

TEST_F(DialogosNotaEntrada, TheDialogsStatementsPrepare)
{
    // Check returns a list of messages, empty when the statement is accepted. Comparing it with an
    // empty list makes a failure print those messages, with the SQL after them.
    for (const QString& sql : {TF_Consulta_Divergencia_Detalhe_Novo::SqlCompra(), TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::SqlPesquisaBem(),
                               TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::SqlBemDaNota(), NotaEntradaDetalheSQL::GravaArquivoAnexo()})
        EXPECT_EQ(demo.Conexao->Check(sql), QStringList()) << sql.toStdString();
}

} // namespace
