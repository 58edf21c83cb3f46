// The detail window's tabs of related documents, asset history and attachments on the embedded
// demo database, reached through their buttons as a user reaches them.
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/os/Shell.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Anexos_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_Documentos_p.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_Boletins_p.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_Relacionados_p.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_Ordens_p.h"
#include "purchases/invoices/detail/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"
#include "shell/routines/Rotinas.h"
#include "support/SalvaTela.h"
#include "tests/purchases/invoices/NotaEntradaDemo.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Janela = TF_Nota_Entrada_Detalhe_Novo;
using Referenciados = TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo;

// Drives the invoice detail window against the demo data and checks both what it shows and what it
// stores. NaNota selects an invoice, opens the window and runs the test's body inside it; the
// fixtures derived from this one seed their rows by SQL first and read the tables back during or
// after the visit. Message answers are queued in dialogs and child windows are answered through
// modal, so both have to be set up before the click that raises them. The window is closed with
// cancel, so a row found in the tables afterwards was stored by the action under test.
class AbasNotaEntrada : public NotaEntradaDemo {
protected:
    void SetUp() override
    {
        NotaEntradaDemo::SetUp();
        f->Show();
        // NaNota closes the window with mrCancel, and a body that left the record changed then
        // gets this question. No drops the changes, so what a test reads back afterwards was not
        // written by closing. It is allowed rather than expected because some bodies leave nothing
        // to ask about.
        dialogs.Allow(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    }
    // Runs corpo inside the open detail window of the invoice with key chave and returns once the
    // window has closed. A fatal assertion inside corpo leaves corpo alone: the handler still
    // returns mrCancel, the window closes and the test goes on with the lines after the call. The
    // handler holds corpo by reference, which is enough because the click that uses it happens
    // before this method returns.
    void NaNota(double chave, const std::function<void(Janela&)>& corpo)
    {
        // If the invoice can't be listed and selected, the method returns here and the body
        // doesn't run. Checks that sit after the call in the test are still carried out.
        ASSERT_NO_FATAL_FAILURE(ListaTodasEPosiciona(chave));
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
            // The cast is unchecked. It relies on the handler being registered under the class
            // name of exactly this window.
            auto& d = static_cast<Janela&>(tela);
            // These tests leave the invoice itself unchanged: the buttons' save has nothing to write.
            if (f->Q_Nota_Entrada.State() != dsBrowse) f->Q_Nota_Entrada.Cancel();
            corpo(d);
            return mrCancel;
        });
        // The handler has to be registered before this call, because the click opens the window
        // and returns only when the handler has given its result.
        f->B_AlteraClick(f->B_Altera);
    }
    QStringList Valores(const QString& sql) { return demo.Valores(sql); }
};

// ---- related documents ----------------------------------------------------------------------------

class DocumentosDaNota : public AbasNotaEntrada {
protected:
    // Seeds three outgoing invoices on load list 9901. Number 8801 exists twice, as 95001 in
    // series 1 and 95002 in series 2, so typing it without a series is ambiguous. Number 8803
    // (95003) has the situation C that the tests expect to be refused as cancelled. The values
    // 100, 200 and 300 differ so that a sum shows which invoices went into it.
    void SetUp() override
    {
        AbasNotaEntrada::SetUp();
        for (const char* sql :
             {// The category lets its invoices' documents be typed in.
              "UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET PERMITIR_DIGITACAO_MANUAL = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71",
              "INSERT INTO NORVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, DATA) VALUES (9901, SYSDATE)",
              "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, ESPECIE, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO, "
              "SEQUENCIAL_ROMANEIO, DATA_EMISSAO, VALOR_TOTAL) VALUES (95001, 8801, '1', 'NFE', 1, 101, 'I', 9901, SYSDATE, 100)",
              "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, ESPECIE, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO, "
              "SEQUENCIAL_ROMANEIO, DATA_EMISSAO, VALOR_TOTAL) VALUES (95002, 8801, '2', 'NFE', 1, 101, 'I', 9901, SYSDATE, 200)",
              "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, ESPECIE, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO, "
              "SEQUENCIAL_ROMANEIO, DATA_EMISSAO, VALOR_TOTAL) VALUES (95003, 8803, '1', 'NFE', 1, 101, 'C', 9901, SYSDATE, 300)"})
            demo.Executa(QString::fromUtf8(sql));
    }
    // Writes the kind of related document and the manual apportioning flag straight into invoice
    // 7101. Call it before NaNota, so that the window opens on the new values. The tests pass NE
    // for entry invoices, NS for outgoing ones and NP for farmers' documents; leaving rateio out
    // also switches manual apportioning off again.
    void Especie(const char* tipo, int rateio = 0)
    {
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET TIPO_DOCUMENTOS_RELACIONADOS = '%1', RATEIO_MANUAL = %2 WHERE "
                                    "SEQUENCIAL_NOTA_ENTRADA = 7101")
                         .arg(QLatin1String(tipo))
                         .arg(rateio));
    }
    // The window's add button opens the dialog on a new row; the body fills it.
    void Adiciona(Janela& d, const std::function<int(Referenciados&)>& corpo)
    {
        // The body's return value becomes the dialog's result, so it returns mrOk after a save and
        // mrCancel after a refusal. Because the body returns an int, it can use the EXPECT_ macros
        // but not the ASSERT_ ones, which need a function returning void.
        modal.On(QStringLiteral("TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo"),
                 [&](TForm& tela) { return corpo(static_cast<Referenciados&>(tela)); });
        d.b_addDocumentosRelacionados->Click();
    }
    // Fills the identifying fields of the dialog's row without saving; the caller clicks B_Grava
    // afterwards. The values go straight into the fields of MainTable, not through the edit
    // controls. Pass an empty string for a value the user leaves out, not a null pointer, since
    // the first character is read.
    static void Digita(Referenciados& r, const char* cnpj, const char* numero, const char* serie, const char* especie)
    {
        TQuery& m = *r.MainTable;
        const auto poe = [&m](const char* c, const char* v) {
            // An empty argument sets the field to null instead of storing an empty text. It also
            // wipes what an earlier call left there, so one dialog can be filled several times:
            // after "8803", "1" a call with an empty series does not keep the 1.
            if (*v) m.FieldByName(QLatin1String(c)).AsString(QLatin1String(v));
            else m.FieldByName(QLatin1String(c)).Clear();
        };
        // The first argument goes to the supplier's code. The tests here pass it empty, so an
        // invoice has to be found by number, series and species alone.
        poe("CODIGO_FORNECEDOR", cnpj);
        poe("NUMERO_DOCUMENTO", numero);
        poe("SERIE", serie);
        poe("ESPECIE", especie);
    }
    // Farmer 601 (code 6001, of the farmers' type) and its property 71, in Sao Paulo by its postal code.
    void Pecuarista(const char* cnpjPropriedade = nullptr)
    {
        // The rows build a chain that the later checks follow: the property belongs to entity 601,
        // its postal code leads to the city and the city to the state SP. The entity's tax id is
        // an eleven-digit CPF written with punctuation. The insert order puts each row after the
        // ones it refers to.
        for (const char* sql :
             {"INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CODIGO_ENTIDADE, CPF_CNPJ) VALUES (601, 'JOAO PECUARISTA', 6001, '123.456.789-09')",
              "INSERT INTO NORVA_VEN.TIPO_ENTIDADE (ID_TIPO_ENTIDADE, CODIGO_TIPO_ENTIDADE, DESCRICAO) VALUES (905, 5, 'PECUARISTA')",
              "INSERT INTO NORVA_VEN.RELACIONAMENTO_ENTIDADE (ID_ENTIDADE, ID_TIPO_ENTIDADE) VALUES (601, 905)",
              "INSERT INTO NORVA_FIN.CIDADE (CODIGO_CIDADE, DESCRICAO, UF) VALUES (99071, 'ARACATUBA', 'SP')",
              "INSERT INTO NORVA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE) VALUES ('16000-071', 'ESTRADA VICINAL', 99071)",
              "INSERT INTO NORVA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, DESCRICAO, CEP) VALUES (71, 601, 'FAZENDA BOA VISTA', "
              "'16000-071')"})
            demo.Executa(QString::fromUtf8(sql));
        // Without this argument the property has no tax id of its own, and the key check then
        // falls back to the farmer's CPF.
        if (cnpjPropriedade)
            demo.Executa(QStringLiteral("UPDATE NORVA_PEC.PROPRIEDADE_RURAL SET CNPJ_PROPRIEDADE = '%1' WHERE ID_PROPRIEDADE_RURAL = 71")
                             .arg(QLatin1String(cnpjPropriedade)));
    }
    // Gives invoice 7101's related documents as stored, one text per row in the order of their
    // ids: kind, related entry invoice, related outgoing invoice, share. Nulls are turned into 0,
    // so "E|7103|0|0" is an entry invoice 7103 with no outgoing invoice and no share, and a stored
    // zero can't be told from a null. It queries the table and not the window's dataset, which
    // makes it proof that a row was written.
    QStringList Documentos()
    {
        return Valores(QStringLiteral("SELECT TIPO || '|' || NVL(NOTA_ENTRADA_RELACIONADA, 0) || '|' || NVL(NOTA_SAIDA_RELACIONADA, 0) || '|' || "
                                      "NVL(VALOR_RATEIO, 0) FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE SEQUENCIAL_NOTA_ENTRADA = 7101 "
                                      "ORDER BY ID_NOTA_ENTRADA_DOCUMENTOS"));
    }
};

// The add button relates a typed invoice (resolved by number, series and species), the type and
// the manual apportioning lock while a document is related, and the delete button, once
// confirmed, removes it and frees the type again.
TEST_F(DocumentosDaNota, TheButtonsRelateAndDeleteAndTheTypeLocksWhileRowsExist)
{
    // The kind is set before the window opens; the add button then opens the dialog for entry
    // invoices.
    Especie("NE");
    NaNota(7101, [&](Janela& d) {
        // With no related document yet, the kind may still be changed. This is the state the end
        // of the test expects back after the deletion.
        EXPECT_TRUE(d.dbcomboTipo->Enabled());
        EXPECT_TRUE(d.checkRateioManual->Visible());
        Adiciona(d, [&](Referenciados& r) {
            Digita(r, "", "4103", "1", "NFe");
            r.B_Grava->Click();
            return mrOk;
        });
        // The user typed 4103, series 1, NFe; the stored row holds the key 7103 that those three
        // values led to. The window is still open here, so the row was written by the dialog's
        // save and not on closing.
        EXPECT_EQ(Documentos(), QStringList{QStringLiteral("E|7103|0|0")});
        ASSERT_EQ(d.q_DocumentosRelacionados.RecordCount(), 1);
        EXPECT_EQ(d.q_DocumentosRelacionados.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString(), QStringLiteral("4103"));
        EXPECT_FALSE(d.dbcomboTipo->Enabled());
        EXPECT_FALSE(d.checkRateioManual->Enabled());
        // The tab is selected and then its OnChange is called by hand, so the code that runs on
        // entering the tab is certain to have run before the columns are checked.
        d.PageControl1->ActivePage(d.tsDocumentosRelacionados);
        d.PageControl1->OnChange(d.PageControl1);
        // Entering the tab: an invoice shows its entry date, a CT-e its issue date.
        EXPECT_TRUE(d.view_DocRelacionados->Columns(4)->Visible());
        EXPECT_FALSE(d.view_DocRelacionados->Columns(5)->Visible());
        // A field can only be assigned while the record is being inserted or edited, and after the
        // dialog's save the record may be back in browse. The assignment bypasses the locked combo
        // on purpose: it is just a way to make the tab choose its columns for another kind.
        if (d.MainTable->State() == dsBrowse) d.MainTable->Edit();
        d.MainTable->FieldByName(QStringLiteral("TIPO_DOCUMENTOS_RELACIONADOS")).AsString(QStringLiteral("CT"));
        d.PageControl1->OnChange(d.PageControl1);
        EXPECT_FALSE(d.view_DocRelacionados->Columns(4)->Visible());
        EXPECT_TRUE(d.view_DocRelacionados->Columns(5)->Visible());
        // Puts the kind back to NE before the picture and the deletion, so that both run with the
        // kind that matches the related row. The record itself is not saved by the test.
        d.MainTable->FieldByName(QStringLiteral("TIPO_DOCUMENTOS_RELACIONADOS")).AsString(QStringLiteral("NE"));
        d.PageControl1->OnChange(d.PageControl1);
        EXPECT_TRUE(SalvaTela(d.Widget()->grab().toImage(), QStringLiteral("nota_entrada_documentos_relacionados.png")));
        // The same click is tried with both answers. After No the row must still be in the table;
        // after Yes it must be gone from the table and from the list, and the kind must be free
        // again.
        dialogs.Expect(QString::fromUtf8("Confirma exclusão do registro?"), mrNo);
        d.b_delDocumentosRelacionados->Click();
        EXPECT_EQ(Documentos().size(), 1);
        dialogs.Expect(QString::fromUtf8("Confirma exclusão do registro?"), mrYes);
        d.b_delDocumentosRelacionados->Click();
        dialogs.VerifyAllUsed();
        EXPECT_TRUE(d.q_DocumentosRelacionados.IsEmpty());
        EXPECT_TRUE(d.dbcomboTipo->Enabled());
    });
    // Read after the window has closed, so it also shows that closing did not bring the row back.
    EXPECT_TRUE(Documentos().isEmpty());
}

// A typed invoice that cannot be related is refused with its reason and nothing is written: the
// invoice itself, a cancelled one, one two partners share while none is given, one not found, one
// already related; an outgoing number in two series without a series asks for the search.
TEST_F(DocumentosDaNota, ATypedDocumentThatCannotBeRelatedIsRefusedWithItsReason)
{
    // Number 4102, series 1, NFe already belongs to invoice 7102. This second one, under supplier
    // 501, makes the three typed values match two invoices, which can't be told apart while no
    // supplier is given.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, SERIE, ESPECIE, CODIGO_FORNECEDOR, "
                                "SITUACAO, CODIGO_EMPRESA, VALOR_TOTAL) VALUES (7190, 4102, '1', 'NFe', 501, 'A', 1, 10)"));
    // Relates 7103 beforehand, so that the last case below, which types 4103, runs into a document
    // that is already on the list.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, TIPO, "
                                "NOTA_ENTRADA_RELACIONADA) VALUES (900, 7101, 'E', 7103)"));
    // The advice to use the search button follows the two "more than one" messages and begins with
    // a carriage return. It is kept apart because the table of cases holds the first part of the
    // text, and the messages are compared whole.
    const QString busca = QStringLiteral("\rPor favor, localize a nota desejada pelo botão de pesquisa!");
    // One row per reason, each built so that just that reason applies: no number at all, the
    // number of 7101 itself, a cancelled invoice, the number shared by two partners, the same
    // number in a series that doesn't exist, and the invoice related above. Swapping a number for
    // another can change which check answers first.
    const struct {
        const char *cnpj, *numero, *serie, *especie, *mensagem;
    } casos[] = {
        {"", "", "1", "NFe", "Operação não permitida! Uma nota de entrada deve ser informada!"},
        {"", "4101", "1", "NFe", "Operação não permitida! A Nota Fiscal que está sendo editada não pode ser relacionada a ela mesma!"},
        {"", "4107", "1", "NFe", "Operação não permitida! Nota Fiscal Cancelada ou Denegada!"},
        {"", "4102", "1", "NFe", "Existe mais de uma nota de entrada cadastrada com os parametros informados. "},
        {"", "4102", "2", "NFe", "A nota de entrada informada não foi localizada. Por favor, verifique os dados!"},
        {"", "4103", "1", "NFe", "Documento já relacionado!"},
    };
    Especie("NE");
    NaNota(7101, [&](Janela& d) {
        for (const auto& c : casos) {
            // Each case opens a dialog of its own and leaves it with mrCancel, so the refused row
            // is dropped and the next case starts from a new one.
            Adiciona(d, [&](Referenciados& r) {
                Digita(r, c.cnpj, c.numero, c.serie, c.especie);
                QString esperado = QString::fromUtf8(c.mensagem);
                if (esperado.startsWith(QStringLiteral("Existe mais"))) esperado += busca;
                dialogs.Expect(esperado);
                // EAbort is the silent exception of this framework: the user has already seen the
                // message, and the exception just stops the save. A refusal therefore needs two
                // checks, the message expected before the click and the exception from it.
                EXPECT_THROW(r.B_Grava->Click(), EAbort);
                dialogs.VerifyAllUsed();
                return mrCancel;
            });
        }
    });
    // After six refusals the row related by hand is the one row left. Had a refused document been
    // written, the list would be longer.
    EXPECT_EQ(Documentos(), QStringList{QStringLiteral("E|7103|0|0")});
    // The kind is changed in the table although the entry row 900 still exists, a state the locked
    // combo would not let a user reach. It sets up the last check of this test, where that entry
    // row has gone.
    Especie("NS");
    NaNota(7101, [&](Janela& d) {
        Adiciona(d, [&](Referenciados& r) {
            // The page of outgoing invoices is made active before anything is typed, because the
            // typed values on their own don't say which sort of invoice is meant.
            r.pc_Notas->ActivePage(r.ts_nota_saida);
            Digita(r, "", "8801", "", "");
            dialogs.Expect(QString::fromUtf8("Existe mais de uma nota de saída cadastrada com os parametros informados. ") + busca);
            EXPECT_THROW(r.B_Grava->Click(), EAbort);
            dialogs.VerifyAllUsed();
            // The same dialog is used for three attempts: a refusal leaves it open with its row
            // still being edited. The first attempt matches 95001 and 95002, the second finds the
            // cancelled 95003, and the third, with series 2, is left with 95002 alone and is
            // stored.
            Digita(r, "", "8803", "1", "");
            dialogs.Expect(QString::fromUtf8("Operação não permitida! Nota Fiscal Cancelada ou Denegada!"));
            EXPECT_THROW(r.B_Grava->Click(), EAbort);
            dialogs.VerifyAllUsed();
            Digita(r, "", "8801", "2", "");
            r.B_Grava->Click();
            return mrOk;
        });
    });
    // The save of an outgoing invoice leaves no row of the invoice without one (the entry row went).
    EXPECT_EQ(Documentos(), QStringList{QStringLiteral("S|0|95002|0")});
}

// Manual apportioning: a new row is offered what is left of the invoice's 1250.00; a share of 0 is
// refused, a cent over the value is refused with the sum, exactly the value passes.
TEST_F(DocumentosDaNota, ManualSharesMayReachTheInvoicesValueButNotACentMore)
{
    // Invoice 7102 already has a share of 1000 out of 1250.00, which leaves 250 for the row added
    // below.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, TIPO, "
                                "NOTA_ENTRADA_RELACIONADA, VALOR_RATEIO) VALUES (900, 7101, 'E', 7102, 1000)"));
    Especie("NE", 1);
    NaNota(7101, [&](Janela& d) {
        EXPECT_TRUE(d.view_DocRelacionados->Columns(0)->Visible()) << "the share column shows while manual apportioning is on";
        Adiciona(d, [&](Referenciados& r) {
            TField& rateio = r.MainTable->FieldByName(QStringLiteral("VALOR_RATEIO"));
            // The dialog proposes the remainder itself: 1250 less the 1000 already given is 250.
            // It is read before anything is typed.
            EXPECT_DOUBLE_EQ(rateio.AsFloat(), 250);
            Digita(r, "", "4103", "1", "NFe");
            // Overwrites the proposed 250 with zero, which counts as not filled in while manual
            // apportioning is on.
            rateio.AsFloat(0);
            dialogs.Expect(QString::fromUtf8("Atenção! Quando a opção Rateio Manual estiver selecionada para os documentos referenciados é obrigatório "
                                             "preencher o Valor de Rateio!"));
            EXPECT_THROW(r.B_Grava->Click(), EAbort);
            dialogs.VerifyAllUsed();
            // Clears the key the refused save may have left in the dialog, so that the next click
            // starts again from the typed number 4103. The test does this before each new attempt.
            r.nota_entrada_relacionada = Variant(Null);
            // One cent over: 1000 + 250.01 = 1250.01, and the message has to quote that sum and
            // not the single share. Only the start of the text is compared; the invoice's value
            // follows it in the message.
            rateio.AsFloat(250.01);
            dialogs.ExpectContaining(QString::fromUtf8("Atenção! O valor do Rateio dos documentos referenciados de Entrada R$ 1250.01 ultrapassou o valor "
                                                       "da nota Fiscal R$ "));
            EXPECT_THROW(r.B_Grava->Click(), EAbort);
            dialogs.VerifyAllUsed();
            r.nota_entrada_relacionada = Variant(Null);
            // The limit itself is allowed: 1000 + 250 = 1250, equal to the invoice's value, is
            // saved without a message.
            rateio.AsFloat(250);
            r.B_Grava->Click();
            return mrOk;
        });
    });
    // Sorted by text because the order by id would depend on which id the new row received
    // compared with the 900 used above.
    QStringList linhas = Documentos();
    linhas.sort();
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("E|7102|0|1000"), QStringLiteral("E|7103|0|250")}));
}

// A freight invoice may not carry an outgoing invoice that another freight invoice carries: the
// message names that document; without the freight category the same invoice is related.
TEST_F(DocumentosDaNota, AFreightInvoiceRefusesAnOutgoingInvoiceAnotherFreightInvoiceCarries)
{
    // The flag sits on the category and not on the invoice. The refusal needs both sides to be
    // freight: 7101, which is being edited, and 7102, which already carries the outgoing invoice.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET FRETE = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, TIPO, "
                                "NOTA_SAIDA_RELACIONADA) VALUES (900, 7102, 'S', 95002)"));
    // The refusal quotes the other document's entry date. Reading it from the table in the same
    // format keeps the expected text right whatever date the demo data has.
    const QString entrada = Valores(QStringLiteral("SELECT TO_CHAR(DATA_ENTRADA, 'DD/MM/YYYY') FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7102")).value(0);
    Especie("NS");
    NaNota(7101, [&](Janela& d) {
        // The window takes over the category's freight flag when it opens, so the category has to
        // be updated before NaNota.
        EXPECT_EQ(d.vNF_Frete, 1);
        Adiciona(d, [&](Referenciados& r) {
            r.pc_Notas->ActivePage(r.ts_nota_saida);
            // Number 8801 in series 2 is 95002, the invoice that 7102 already carries.
            Digita(r, "", "8801", "2", "");
            dialogs.Expect(QString::fromUtf8("Não é permitido referenciar esta nota de saída neste documento de frete pois ela está sendo referenciada no "
                                             "documento NFe-4102-1 do dia ") +
                           entrada + QStringLiteral("!"));
            EXPECT_THROW(r.B_Grava->Click(), EAbort);
            dialogs.VerifyAllUsed();
            return mrCancel;
        });
    });
    EXPECT_TRUE(Documentos().isEmpty());
    // With the freight flag off, nothing else changes: 7102 still carries 95002. The same typing
    // that was refused now succeeds, which shows that the flag alone caused the refusal.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET FRETE = 0 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71"));
    NaNota(7101, [&](Janela& d) {
        Adiciona(d, [&](Referenciados& r) {
            r.pc_Notas->ActivePage(r.ts_nota_saida);
            Digita(r, "", "8801", "2", "");
            r.B_Grava->Click();
            return mrOk;
        });
    });
    EXPECT_EQ(Documentos(), QStringList{QStringLiteral("S|0|95002|0")});
}

// A whole load list relates its outgoing invoices and those of the load lists it is master of; a
// transshipment load list's invoice is related with its master. A freight invoice leaves out the
// invoice another freight invoice carries, and the cancelled one never comes.
TEST_F(DocumentosDaNota, AWholeLoadListBringsTheInvoicesOfTheLoadListsItIsMasterOf)
{
    // The seed gives five candidates below master 9901: its own 95001, 95002 and 95003, then 95004
    // on the transshipment list 9902 and 95005 on the ordinary list 9903. Two of them have to fall
    // away, 95002 because invoice 7102 carries it and 95003 because it is cancelled.
    for (const char* sql :
         {"UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET FRETE = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71",
          // The supplier's entity carried load list 9901.
          "INSERT INTO NORVA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, ID_ENTIDADE) VALUES (90, 501)",
          "UPDATE NORVA_VEN.ROMANEIO SET SEQUENCIAL_TRANSPORTADORA = 90 WHERE SEQUENCIAL_ROMANEIO = 9901",
          "INSERT INTO NORVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, DATA, SEQUENCIAL_ROMANEIO_MESTRE, TRANSBORDO_CARGA) VALUES (9902, SYSDATE, 9901, 1)",
          "INSERT INTO NORVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, DATA, SEQUENCIAL_ROMANEIO_MESTRE, TRANSBORDO_CARGA) VALUES (9903, SYSDATE, 9901, 0)",
          "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, ESPECIE, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO, "
          "SEQUENCIAL_ROMANEIO, DATA_EMISSAO, VALOR_TOTAL) VALUES (95004, 8804, '1', 'NFE', 1, 101, 'I', 9902, SYSDATE, 40)",
          "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, ESPECIE, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO, "
          "SEQUENCIAL_ROMANEIO, DATA_EMISSAO, VALOR_TOTAL) VALUES (95005, 8805, '1', 'NFE', 1, 101, 'I', 9903, SYSDATE, 50)",
          // Freight invoice 7102 already carries 95002.
          "INSERT INTO NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, TIPO, NOTA_SAIDA_RELACIONADA) "
          "VALUES (900, 7102, 'S', 95002)"})
        demo.Executa(QString::fromUtf8(sql));
    Especie("NS");
    NaNota(7101, [&](Janela& d) {
        ASSERT_EQ(d.vNF_Frete, 1);
        Adiciona(d, [&](Referenciados& r) {
            r.pc_Notas->ActivePage(r.ts_nota_saida);
            // Just the load list is filled in and no invoice number. That is what makes the save
            // relate the whole list instead of looking for one invoice.
            r.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(9901);
            r.B_Grava->Click();
            return mrOk;
        });
        // Five candidates less the carried one and the cancelled one leaves three rows, all of
        // them created by the single click.
        EXPECT_EQ(d.q_DocumentosRelacionados.RecordCount(), 3);
        // The footer sums the documents' values.
        TcxGridDBTableView& v = *d.view_DocRelacionados;
        // The number of footer items is asserted first, because the lines after it index into
        // them.
        ASSERT_EQ(v.DataController.Summary.Count(), 3);
        // Item 1 has to belong to the total value column, otherwise the text below could be the
        // sum of another column. The expected text is 100 + 40 + 50 = 190, put into the same
        // format mask as the footer; the mask starts with a space for a positive sum.
        EXPECT_EQ(v.DataController.Summary.FooterSummaryItems(1)->Column, v.GetColumnByFieldName(QStringLiteral("VALOR_TOTAL")));
        EXPECT_EQ(v.DataController.Summary.FooterSummaryTexts(1),
                  FormatFloat(QStringLiteral(" ,0.00;- ,0.00"),
                              Valores(QStringLiteral("SELECT SUM(VALOR_TOTAL) FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA IN (95001, 95004, 95005)"))
                                  .value(0)
                                  .toDouble()));
        // A transshipment load list under a category that does not allow it is refused without a
        // word (its callers refuse the post silently); any other load list passes.
        EXPECT_FALSE(d.verificaRomaneioRelacionado(Variant(Null), Variant(9902.0)));
        // 9903 has the same master as 9902 but its transshipment flag is 0, so the flag is what
        // separates the two answers.
        EXPECT_TRUE(d.verificaRomaneioRelacionado(Variant(Null), Variant(9903.0)));
    });
    // Shows which load list was stored with each invoice. 95004 came from the transshipment list
    // 9902 and is stored under its master 9901; 95005 keeps its own list 9903 although that one
    // has the same master.
    EXPECT_EQ(Valores(QStringLiteral("SELECT NOTA_SAIDA_RELACIONADA || '|' || SEQUENCIAL_ROMANEIO FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS "
                                     "WHERE SEQUENCIAL_NOTA_ENTRADA = 7101 ORDER BY NOTA_SAIDA_RELACIONADA")),
              (QStringList{QStringLiteral("95001|9901"), QStringLiteral("95004|9901"), QStringLiteral("95005|9903")}));
}

// ---- asset history and attachments ------------------------------------------------------------------

class RecordingRunner : public IShellRunner {
public:
    // The commands in the order they were asked for, from both methods below. A test reads it to
    // see what would have been started and may clear it between steps.
    QList<TShellCommand> started;
    // Notes the command and reports success without starting anything, so that the calling code
    // goes on as if the file had been opened.
    bool StartDetached(const TShellCommand& c) override
    {
        started << c;
        return true;
    }
    // Reports exit code 0 at once. The waiting time is ignored and the output text is left as the
    // caller passed it.
    int RunAndWait(const TShellCommand& c, int, QString*) override
    {
        started << c;
        return 0;
    }
};

// The history's buttons add a charged asset's note through the dialog and delete it once confirmed.
// The freight apportioning tab is there until the category of an edited invoice hides it.
TEST_F(AbasNotaEntrada, TheFreightApportioningTabShowsUntilAKnownCategoryHidesIt)
{
    // Reads the window object directly, before an invoice has been opened in it. The pointer is
    // asserted because the next line uses it.
    ASSERT_NE(F_Nota_Entrada_Detalhe_Novo, nullptr);
    EXPECT_TRUE(F_Nota_Entrada_Detalhe_Novo->TabSheetFrete->TabVisible());
    // Opening an invoice with a known category hides the tab on that same object.
    NaNota(7101, [&](Janela& d) { EXPECT_FALSE(d.TabSheetFrete->TabVisible()); });
}

// Adds a note on an asset that the invoice was charged to and deletes it again, both through the
// tab's buttons. The asset has the code 61 and the id 9061, two different numbers on purpose: the
// user types the code and the table has to hold the id.
TEST_F(AbasNotaEntrada, TheHistoryButtonsAddAndDeleteAnAssetsNote)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.BEM (CODIGO_BEM, ID_BEM, DESCRICAO) VALUES (61, 9061, 'TRATOR VALTRA')"));
    // Ties the asset to invoice 7101 as a cost object. The history dialog is about assets the
    // invoice was charged to, so without this row asset 61 would not be one of them.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, ID_BEM) "
                                "VALUES (1, 7101, 9061)"));
    const QString sql = QStringLiteral("SELECT ID_BEM || '|' || OBSERVACOES FROM NORVA_MAT.HISTORICO_NOTA_EQUIPAMENTO WHERE SEQUENCIAL_NOTA_ENTRADA = 7101");
    NaNota(7101, [&](Janela& d) {
        d.PageControl1->ActivePage(d.TabSheetEquipamento);
        d.PageControl1Change(d.PageControl1);
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo"), [&](TForm& tela) {
            auto& h = static_cast<TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo&>(tela);
            h.MainTable->FieldByName(QStringLiteral("CODIGO_BEM")).AsString(QStringLiteral("61"));
            // Assigning the field does not leave the edit control, so the exit is called by hand.
            // It is the step that finds the asset for code 61, and it has to come before the save.
            h.DBEdit1->OnExit(h.DBEdit1);
            h.MainTable->FieldByName(QStringLiteral("OBSERVACOES")).AsString(QStringLiteral("REVISAO DOS 500 HORAS"));
            h.B_Grava->Click();
            return mrOk;
        });
        d.b_AdicionaHistorico->Click();
        // The stored row holds 9061, which proves that the typed code was resolved. It is read
        // while the window is still open, so the add button stored it straight away.
        EXPECT_EQ(Valores(sql), QStringList{QStringLiteral("9061|REVISAO DOS 500 HORAS")});
        dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrYes);
        d.b_ExcluiHistorico->Click();
        dialogs.VerifyAllUsed();
    });
    EXPECT_TRUE(Valores(sql).isEmpty());
}

// The attachment buttons: name and description are required before a row is stored; a title's
// attachment is listed but read only; a stored file opens only once confirmed, from the private
// folder, and a name that climbs out of it is neither written nor opened.
TEST_F(AbasNotaEntrada, AttachmentsNeedNameAndDescriptionAndOpenOnlyFromThePrivateFolder)
{
    // From here on, opening a file is recorded instead of starting a program on the machine that
    // runs the tests. The test keeps its own shared pointer so that it can read the recorded
    // commands.
    auto runner = std::make_shared<RecordingRunner>();
    SetShellRunner(runner);
    // The folder and its contents are deleted when this object goes out of scope, so it has to
    // live for as long as the dialog may read the file.
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("laudo.pdf"));
    {
        // The inner block closes the file before the dialog reads it, so its content is on disk by
        // then. The content is 14 bytes long, the length checked in the stored row further down.
        QFile a(arquivo);
        ASSERT_TRUE(a.open(QIODevice::WriteOnly));
        a.write("%PDF-1.4 laudo");
    }
    // The title belongs to invoice 7101 and the attachment below belongs to the title. The
    // invoice's list therefore has rows of two origins, told apart by TIPO: N for the invoice's
    // own and T for a title's.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, SEQUENCIAL_NOTA_ENTRADA) "
                                "VALUES (88001, 1, '4101/1', 7101)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, NOME_ARQUIVO, DESCRICAO) "
                                "VALUES (77001, 88001, 'boleto.pdf', 'Boleto')"));
    NaNota(7101, [&](Janela& d) {
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Anexos_Novo"), [&](TForm& tela) {
            auto& a = static_cast<TF_Nota_Entrada_Detalhe_Anexos_Novo&>(tela);
            // The dialog is taken through its requirements in the order it checks them: no file,
            // then a file but no description, then both. Each refusal leaves the dialog open, so
            // the next step builds on what was already filled in.
            dialogs.Expect(QString::fromUtf8("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique."));
            EXPECT_THROW(a.B_Grava->Click(), EAbort);
            dialogs.VerifyAllUsed();
            // Queues the file that the open dialog will return; it has to be queued before the
            // button is clicked.
            dialogs.ExpectOpenFile(arquivo);
            a.B_Anexo->Click();
            dialogs.Expect(QString::fromUtf8("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique."));
            EXPECT_THROW(a.B_Grava->Click(), EAbort);
            dialogs.VerifyAllUsed();
            a.MainTable->FieldByName(QStringLiteral("DESCRICAO")).AsString(QString::fromUtf8("Laudo técnico"));
            a.B_Grava->Click();
            return mrOk;
        });
        d.B_AdicionaAnexos->Click();
        // The stored name is laudo.pdf without the folder it was picked from. The length 14 shows
        // that the content went into the table along with the name.
        EXPECT_EQ(Valores(QStringLiteral("SELECT DESCRICAO || '|' || NOME_ARQUIVO || '|' || LENGTH(ARQUIVO) FROM NORVA_MAT.NOTA_ENTRADA_ANEXOS "
                                         "WHERE SEQUENCIAL_NOTA_ENTRADA = 7101")),
                  QStringList{QString::fromUtf8("Laudo técnico|laudo.pdf|14")});
        // A change of the description alone keeps the stored bytes.
        ASSERT_TRUE(d.Q_NotaEntradaAnexos.Locate(QStringLiteral("TIPO"), Variant(QStringLiteral("N")), {}));
        // Registered again for the change button, which opens the same dialog class on the stored
        // row. This time no file is picked.
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Anexos_Novo"), [&](TForm& tela) {
            auto& a = static_cast<TF_Nota_Entrada_Detalhe_Anexos_Novo&>(tela);
            a.MainTable->FieldByName(QStringLiteral("DESCRICAO")).AsString(QString::fromUtf8("Laudo técnico revisto"));
            a.B_Grava->Click();
            return mrOk;
        });
        d.B_ModificaAnexos->Click();
        EXPECT_EQ(Valores(QStringLiteral("SELECT DESCRICAO || '|' || NOME_ARQUIVO || '|' || LENGTH(ARQUIVO) FROM NORVA_MAT.NOTA_ENTRADA_ANEXOS "
                                         "WHERE SEQUENCIAL_NOTA_ENTRADA = 7101")),
                  QStringList{QString::fromUtf8("Laudo técnico revisto|laudo.pdf|14")});
        // Moving the cursor to the title's row is enough to disable both buttons; no click or
        // change of tab is needed. The origin text is built with the title's number, 4101/1.
        ASSERT_TRUE(d.Q_NotaEntradaAnexos.Locate(QStringLiteral("TIPO"), Variant(QStringLiteral("T")), {}));
        EXPECT_EQ(d.Q_NotaEntradaAnexos.FieldByName(QStringLiteral("ORIGEM")).AsString(), QString::fromUtf8("Título - 4101/1"));
        EXPECT_FALSE(d.B_ModificaAnexos->Enabled());
        EXPECT_FALSE(d.B_ExcluiAnexos->Enabled());
        // Going back to the invoice's own row has to enable the change button again, so the state
        // follows the current row in both directions.
        ASSERT_TRUE(d.Q_NotaEntradaAnexos.Locate(QStringLiteral("TIPO"), Variant(QStringLiteral("N")), {}));
        EXPECT_TRUE(d.B_ModificaAnexos->Enabled());
        // Entering the tab on a title's attachment leaves it to its title's screen.
        ASSERT_TRUE(d.Q_NotaEntradaAnexos.Locate(QStringLiteral("TIPO"), Variant(QStringLiteral("T")), {}));
        // The cursor stays on the title's row while the tab is entered. The tab's own code sets
        // buttons too, and it must not enable them for a row that is read only here.
        d.PageControl1->ActivePage(d.tabAnexos);
        d.PageControl1->OnChange(d.PageControl1);
        EXPECT_FALSE(d.B_ModificaAnexos->Enabled());
        EXPECT_FALSE(d.B_ExcluiAnexos->Enabled());
        // Back to the invoice's own row before the picture is taken.
        ASSERT_TRUE(d.Q_NotaEntradaAnexos.Locate(QStringLiteral("TIPO"), Variant(QStringLiteral("N")), {}));
        EXPECT_TRUE(SalvaTela(d.Widget()->grab().toImage(), QStringLiteral("nota_entrada_anexos.png")));
        // Opening is a click on the "Arquivo" link of the invoice's own row: No opens nothing;
        // Yes writes the bytes under the name in the private folder.
        const auto clicaArquivo = [&] {
            // The click goes through the grid's cell instead of the handler, so that the link in
            // the column is tested as well. An ASSERT_ in here leaves the lambda only, not the
            // test's body.
            TcxGridDBTableView& v = *d.view_Anexos;
            TcxGridColumn* arquivo = v.GetColumnByFieldName(QStringLiteral("NOME_ARQUIVO"));
            TcxGridColumn* origem = v.GetColumnByFieldName(QStringLiteral("ORIGEM"));
            ASSERT_TRUE(arquivo && origem);
            EXPECT_EQ(arquivo->Properties.Kind, ceHyperLink);
            // The grid's row number and the record's number are two different things: the value is
            // read by RecordIndex, while the click takes the row i. The invoice's own row is found
            // by its origin text, so the order of the list doesn't matter.
            for (int i = 0; i < v.ViewData.RowCount(); ++i)
                if (v.RecordValue(v.ViewData.Rows(i)->RecordIndex, origem).ToString() == QLatin1String("Nota Entrada")) {
                    v.ClickCell(i, arquivo);
                    return;
                }
            ADD_FAILURE() << "no row of the invoice's own";
        };
        // The answer No comes first, while the list of started commands is still empty; afterwards
        // that emptiness shows that nothing was opened.
        dialogs.Expect(QStringLiteral("Deseja abrir o arquivo laudo.pdf?"), mrNo);
        clicaArquivo();
        EXPECT_TRUE(runner->started.isEmpty());
        dialogs.Expect(QStringLiteral("Deseja abrir o arquivo laudo.pdf?"), mrYes);
        clicaArquivo();
        dialogs.VerifyAllUsed();
        // The count is asserted because the next lines take the first command. One command after
        // two clicks means that the one confirmed with Yes started it.
        ASSERT_EQ(runner->started.size(), 1);
        // The path of the written file is expected as the command's last argument.
        const QString aberto = runner->started.first().Arguments.value(runner->started.first().Arguments.size() - 1);
        // Only the beginning of the name is checked, which leaves the rest of the name free.
        // Should it fail, the whole path is printed.
        EXPECT_TRUE(QFileInfo(aberto).fileName().startsWith(QStringLiteral("laudo"))) << aberto.toStdString();
        // Reading the file back proves that the bytes stored in the table were written out whole
        // before the command was started.
        QFile escrito(aberto);
        ASSERT_TRUE(escrito.open(QIODevice::ReadOnly));
        EXPECT_EQ(escrito.readAll(), QByteArray("%PDF-1.4 laudo"));
        // A name that climbs out of the folder is refused before any byte is written.
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA_ANEXOS SET NOME_ARQUIVO = '..\\x.exe' WHERE SEQUENCIAL_NOTA_ENTRADA = 7101"));
        // Emptied so that the check after the refused click can again mean that nothing was
        // started.
        runner->started.clear();
        // The question is expected with the new name although the test changed only the table and
        // did not reload the list, so the name has to come from the stored row. The user's Yes
        // does not help: the name is checked after it, with a message and an abort.
        dialogs.Expect(QStringLiteral("Deseja abrir o arquivo ..\\x.exe?"), mrYes);
        dialogs.ExpectContaining(QString::fromUtf8("O nome do arquivo anexado não é válido"));
        EXPECT_THROW(clicaArquivo(), EAbort);
        EXPECT_TRUE(runner->started.isEmpty());
        // Looks one level above the folder where laudo.pdf was written, which is where the name
        // would have led.
        EXPECT_FALSE(QFile::exists(QFileInfo(aberto).dir().filePath(QStringLiteral("../x.exe"))));
    });
    // Takes the recording runner out again. The setting lasts beyond this test, so leaving it in
    // would affect the tests that run later.
    SetShellRunner(nullptr);
}

// Every statement of these tabs prepares on the stand-in.
TEST_F(AbasNotaEntrada, TheTabsStatementsPrepare)
{
    using namespace NotaEntradaDetalheSQL;
    // Check returns the problems found in a statement, so an empty list means it prepares. Where a
    // statement is built with a flag, both values are listed because they give different texts. A
    // statement added to the namespace is covered only once it is added to a list like this one;
    // on failure its text is printed.
    for (const QString& sql : {ExcluiDocumentoRelacionado(), ValorRateioDocumentos(), LocalizaNotaEntrada(), LocalizaNotaSaida(), JaRelacionada(true),
                               JaRelacionada(false), NotaSaidaEmOutroFrete(), RomaneioRelacionado(), AnexoParaAbrir(true), AnexoParaAbrir(false),
                               NotaDoRateioFrete(), InvoiceJaRelacionada(), PesquisaInvoices(), Invoice(), DocumentosRelacionados(),
                               DocumentosRelacionadosAlteracao(), TipoDocumentoGravado(), PropriedadeDoPecuaristaInformado(), EmitenteNotaProdutor(),
                               NotasRomaneioRelacionar(), BemNosObjetosCusto()})
        EXPECT_EQ(demo.Conexao->Check(sql), QStringList()) << sql.toStdString();
}

// ---- orders ------------------------------------------------------------------------------------------

class OrdensDaNota : public AbasNotaEntrada {
protected:
    // The head office is cleared for the suppliers already there before 511 is inserted, so 511 is
    // the one supplier with a head office and the family rule can't match through the demo data.
    // The order's typed number and its key differ on purpose (124 is order 2), so a test can see
    // whether the key was found. Order 5 copies its date from invoice 7101 to make the two dates
    // equal.
    void SetUp() override
    {
        AbasNotaEntrada::SetUp();
        // Supplier 511 shares supplier 501's head office; 502 is another firm. Order 1 ("123") is
        // 501's, 2 ("124") the branch's, 3 ("125") the other firm's, 4 ("131") 501's issued after
        // invoice 7101 and 5 ("132") on its issue date.
        for (const char* sql :
             {// Typed in, not imported: an imported invoice's order buttons do nothing.
              "UPDATE NORVA_MAT.NOTA_ENTRADA SET IMPORTADA = 0 WHERE SEQUENCIAL_NOTA_ENTRADA = 7101",
              "UPDATE NORVA_MAT.FORNECEDOR SET CGC_MATRIZ = NULL",
              "INSERT INTO NORVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, CGC_MATRIZ, UF) VALUES (511, 'COOPERVALE FILIAL', "
              "'11222333000262', '11222333000181', 'SP')",
              "INSERT INTO NORVA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, NUMERO_ORDEM, CODIGO_EMPRESA, CODIGO_FORNECEDOR, DATA_EMISSAO, "
              "VALOR_TOTAL, CODIGO_EMPENHO) VALUES (2026, 1, '123', 1, 501, SYSDATE - 30, 500, 11)",
              "INSERT INTO NORVA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, NUMERO_ORDEM, CODIGO_EMPRESA, CODIGO_FORNECEDOR, DATA_EMISSAO, "
              "VALOR_TOTAL) VALUES (2026, 2, '124', 1, 511, SYSDATE - 30, 150)",
              "INSERT INTO NORVA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, NUMERO_ORDEM, CODIGO_EMPRESA, CODIGO_FORNECEDOR, DATA_EMISSAO, "
              "VALOR_TOTAL) VALUES (2026, 3, '125', 1, 502, SYSDATE - 30, 90)",
              "INSERT INTO NORVA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, NUMERO_ORDEM, CODIGO_EMPRESA, CODIGO_FORNECEDOR, DATA_EMISSAO, "
              "VALOR_TOTAL) VALUES (2026, 4, '131', 1, 501, SYSDATE - 1, 90)",
              "INSERT INTO NORVA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, NUMERO_ORDEM, CODIGO_EMPRESA, CODIGO_FORNECEDOR, DATA_EMISSAO, "
              "VALOR_TOTAL) SELECT 2026, 5, '132', 1, 501, DATA_EMISSAO, 90 FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101"})
            demo.Executa(QString::fromUtf8(sql));
    }
    // The keys of the orders stored as delivered by invoice 7101, in ascending order. Rows that
    // are only held in the window's dataset do not appear.
    QStringList Ligadas()
    {
        return Valores(QStringLiteral("SELECT NUMERO_ORDEM_COMPRA FROM NORVA_MAT.ORDEM_COMPRA_ENTREGUE WHERE SEQUENCIAL_NOTA_ENTRADA = 7101 ORDER BY 1"));
    }
};

// With one order per invoice and an order already delivered, the add button refuses before any
// dialog; answering No to the items question saves nothing and opens no dialog.
TEST_F(OrdensDaNota, TheOneOrderRuleAndTheItemsQuestionStopBeforeTheDialog)
{
    // Three conditions are set up together: several orders are not permitted, order 1 is already
    // delivered, and the invoice has an item. The item brings up the question and the first two
    // bring up the refusal, so the test can show which of them comes first.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA_PARAMETROS SET PERMITE_VARIAS_ORDENS_COMPRA = 0 WHERE CODIGO_EMPRESA = 1"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA) VALUES (7101, 2026, 1)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA) VALUES (990001, 7101)"));
    NaNota(7101, [&](Janela& d) {
        ASSERT_TRUE(d.b_add_ordem->Enabled());
        // No handler for an order dialog is registered in this test. After No the click simply
        // ends: no exception, and the record stays in browse.
        dialogs.Expect(QString::fromUtf8("Atencão! Existem itens lançados na Nota de Entrada. Confirmar a Operação ?"), mrNo);
        d.b_add_ordem->Click();
        dialogs.VerifyAllUsed();
        EXPECT_EQ(d.MainTable->State(), dsBrowse) << "nothing was saved";
        // Two messages from one click, queued in the order they appear: the question about the
        // items, then the rule about several orders. The rule is reached only after Yes.
        dialogs.Expect(QString::fromUtf8("Atencão! Existem itens lançados na Nota de Entrada. Confirmar a Operação ?"), mrYes);
        dialogs.Expect(QString::fromUtf8("Operação não permitida! Está configurado nos Parâmetros Nota Entrada que não permite Várias Ordens de Compra "
                                         "para a mesma nota fiscal. Por favor verifique."));
        EXPECT_THROW(d.b_add_ordem->Click(), EAbort);
        dialogs.VerifyAllUsed();
    });
    // Still the one order from the seed, so neither click linked another.
    EXPECT_EQ(Ligadas(), QStringList{QStringLiteral("1")});
}

// The window is reused from invoice to invoice: an imported, closed return leaves its order
// buttons without action, and the next invoice typed in gets them back and they act.
TEST_F(OrdensDaNota, AnImportedInvoiceShownFirstLeavesTheNextInvoicesOrderButtonsWorking)
{
    // Prepares 7106 as the imported one. 7101 was set to not imported in SetUp, and the two are
    // opened one after the other to see what the first leaves behind in the window.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET IMPORTADA = 1, ORIGEM = 'R' WHERE SEQUENCIAL_NOTA_ENTRADA = 7106"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA) VALUES (990001, 7101)"));
    NaNota(7106, [&](Janela& d) {
        EXPECT_FALSE(d.GroupBox1->Enabled());
        // The window takes the handlers off the buttons for such an invoice instead of relying on
        // their enabled state. That is why the next invoice needs them put back.
        EXPECT_FALSE(d.b_add_ordem->OnClick) << "an imported closed invoice takes no orders";
        EXPECT_FALSE(d.b_exclui_ordem->OnClick);
    });
    NaNota(7101, [&](Janela& d) {
        ASSERT_TRUE(d.b_add_ordem->Enabled());
        // The handlers are checked for both pairs of buttons, purchase orders and cattle orders.
        // The question raised by the click below then shows that the restored handler really runs.
        EXPECT_TRUE(d.b_exclui_ordem->OnClick);
        EXPECT_TRUE(d.btnAdicionaOc->OnClick);
        EXPECT_TRUE(d.btnExcluiOc->OnClick);
        dialogs.Expect(QString::fromUtf8("Atencão! Existem itens lançados na Nota de Entrada. Confirmar a Operação ?"), mrNo);
        d.b_add_ordem->Click();
        dialogs.VerifyAllUsed();
    });
}

// The window's check of a delivered order: the number is trimmed, the order must be of the
// invoice's supplier family, and one issued after the invoice is refused only under the
// category's flag; an order issued on the invoice's date passes.
TEST_F(OrdensDaNota, TheOrderMustBeOfTheSuppliersFamilyAndNotIssuedAfterTheInvoice)
{
    const QString estranha = QString::fromUtf8("Ordem compra inexistente ou não pertence ao mesmo fornecedor da nota !");
    // The same steps run under both settings of the category's flag, and only the last order, 131,
    // may give a different result. The trace adds the flag's value to a failure message.
    for (int flag : {0, 1}) {
        SCOPED_TRACE(flag);
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET VALIDAR_EMISSAO_ORDEM_COMPRA = %1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71")
                         .arg(flag));
        NaNota(7101, [&](Janela& d) {
            TQuery& oc = d.Q_Ordem_Compra_Entregue;
            // Types an order number into a new row and posts it. The result is the order's key,
            // filled in while the row is posted, so a returned 1 for "123" means that the order
            // was found and not just accepted. When the post is refused the exception passes
            // through and the row stays in insert state; the caller then has to call Cancel before
            // the next attempt.
            const auto posta = [&](const char* numero) {
                oc.Insert();
                oc.FieldByName(QStringLiteral("NUMERO_ORDEM")).AsString(QLatin1String(numero));
                oc.Post();
                return oc.FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).AsFloat();
            };
            // The blanks around 123 are typed on purpose. The order's commitment code 11 is copied
            // into the row together with the key.
            EXPECT_EQ(posta(" 123 "), 1);
            EXPECT_EQ(oc.FieldByName(QStringLiteral("CODIGO_EMPENHO")).AsFloat(), 11);
            EXPECT_EQ(posta("124"), 2) << "a head-office relative";
            EXPECT_EQ(posta("132"), 5) << "issued on the invoice's date";
            // 125 exists but belongs to supplier 502, and 999 does not exist at all. Both get the
            // same message, so the user isn't told which of the two is the case.
            dialogs.Expect(estranha);
            EXPECT_THROW(posta("125"), EAbort);
            oc.Cancel();
            dialogs.Expect(estranha);
            EXPECT_THROW(posta("999"), EAbort);
            oc.Cancel();
            // Order 131 was issued yesterday, later than the invoice. With the flag at 1 it is
            // refused with a message that quotes dates, hence the comparison of its beginning
            // only; with 0 it is taken as order 4.
            if (flag == 1) {
                dialogs.ExpectContaining(QString::fromUtf8("A emissão da ordem compra ("));
                EXPECT_THROW(posta("131"), EAbort);
                oc.Cancel();
            } else {
                EXPECT_EQ(posta("131"), 4);
            }
            dialogs.VerifyAllUsed();
            // The rows were posted into the dataset only. Dropping them here keeps the table empty
            // for the second round and for the check after the loop.
            oc.CancelUpdates();
        });
    }
    EXPECT_TRUE(Ligadas().isEmpty());
}

// The payment terms of an order are its quotation's condition for the order's supplier: listed
// with a stored delivered order and copied by a typed one; an order whose quotation names only
// other suppliers is not found.
TEST_F(OrdensDaNota, AnOrdersPaymentTermsComeFromItsQuotationsConditionForItsSupplier)
{
    // Orders lead to quotations through year and process number. Orders 1 and 5, both of supplier
    // 501, lead by process 41 to quotation 61, where 501 has condition 7 and 502 has condition 8.
    // Order 2, of supplier 511, leads by process 42 to quotation 62, which knows only 502. Order 1
    // is stored as delivered, so it is on the list when the window opens.
    for (const char* sql :
         {"UPDATE NORVA_MAT.ORDEM_COMPRA SET ANO_PROCESSO = 2026, NUMERO_PROCESSO = 41 WHERE NUMERO_ORDEM_COMPRA IN (1, 5)",
          "UPDATE NORVA_MAT.ORDEM_COMPRA SET ANO_PROCESSO = 2026, NUMERO_PROCESSO = 42 WHERE NUMERO_ORDEM_COMPRA = 2",
          "INSERT INTO NORVA_MAT.COTACAO_COMPRA (ID_COTACAO_COMPRA, ANO_PROCESSO, NUMERO_PROCESSO) VALUES (61, 2026, 41)",
          "INSERT INTO NORVA_MAT.COTACAO_COMPRA (ID_COTACAO_COMPRA, ANO_PROCESSO, NUMERO_PROCESSO) VALUES (62, 2026, 42)",
          "INSERT INTO NORVA_MAT.CONDICAO_PAGAMENTO_COMPRA (ID_CONDICAO_PAGAMENTO_COMPRA, DESCRICAO) VALUES (7, '30/60/90 DIAS')",
          "INSERT INTO NORVA_MAT.CONDICAO_PAGAMENTO_COMPRA (ID_CONDICAO_PAGAMENTO_COMPRA, DESCRICAO) VALUES (8, 'A VISTA')",
          // Quotation 61 lists the order's supplier and another; 62 only another firm.
          "INSERT INTO NORVA_MAT.COTACAO_COMPRA_FORNECEDOR (ID_COTACAO_COMPRA, CODIGO_FORNECEDOR, ID_CONDICAO_PAGAMENTO_COMPRA) VALUES (61, 501, 7)",
          "INSERT INTO NORVA_MAT.COTACAO_COMPRA_FORNECEDOR (ID_COTACAO_COMPRA, CODIGO_FORNECEDOR, ID_CONDICAO_PAGAMENTO_COMPRA) VALUES (61, 502, 8)",
          "INSERT INTO NORVA_MAT.COTACAO_COMPRA_FORNECEDOR (ID_COTACAO_COMPRA, CODIGO_FORNECEDOR, ID_CONDICAO_PAGAMENTO_COMPRA) VALUES (62, 502, 8)",
          "INSERT INTO NORVA_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA) VALUES (7101, 2026, 1)"})
        demo.Executa(QString::fromUtf8(sql));
    NaNota(7101, [&](Janela& d) {
        TQuery& oc = d.Q_Ordem_Compra_Entregue;
        // Quotation 61 has two suppliers. If they were not narrowed down to the order's own, this
        // one order would be listed twice, once with each condition.
        ASSERT_EQ(oc.RecordCount(), 1) << "one row per order, not one per quotation supplier";
        EXPECT_EQ(oc.FieldByName(QStringLiteral("PRAZO_PAGAMENTO")).AsString(), QStringLiteral("30/60/90 DIAS"));
        EXPECT_EQ(d.view_OC->CellText(0, 3), QStringLiteral("30/60/90 DIAS"));
        // The list's menu is the editor's own: add and delete, the change never offered.
        EXPECT_EQ(d.view_OC->PopupMenu(), d.PopupMenu2);
        EXPECT_EQ(d.Adiciona1->Caption() + QLatin1Char('|') + d.Exclui1->Caption(), QStringLiteral("&Adiciona|Exclui"));
        EXPECT_FALSE(d.Modifica1->Visible());
        EXPECT_FALSE(d.Modifica1->Enabled());
        // The button is enabled by hand before its menu entry is used, so that the entry is not
        // stopped by the button's state. The question shows that the menu leads to the deletion,
        // and No keeps the row for the steps that follow.
        d.b_exclui_ordem->Enabled(true);
        dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrNo);
        d.Exclui1->Click();
        dialogs.VerifyAllUsed();
        oc.Insert();
        // 132 is order 5, which is not stored as delivered yet. Its terms have to be filled in by
        // the post itself, from the same quotation as order 1.
        oc.FieldByName(QStringLiteral("NUMERO_ORDEM")).AsString(QStringLiteral("132"));
        oc.Post();
        EXPECT_EQ(oc.FieldByName(QStringLiteral("PRAZO_PAGAMENTO")).AsString(), QStringLiteral("30/60/90 DIAS"));
        oc.Insert();
        // 124 is order 2. Without a quotation this order is accepted as one of a head-office
        // relative; here its quotation 62 has no condition for supplier 511, and that alone makes
        // it count as not found.
        oc.FieldByName(QStringLiteral("NUMERO_ORDEM")).AsString(QStringLiteral("124"));
        dialogs.Expect(QString::fromUtf8("Ordem compra inexistente ou não pertence ao mesmo fornecedor da nota !"));
        EXPECT_THROW(oc.Post(), EAbort);
        oc.Cancel();
        // Cancel drops the refused row, and CancelUpdates the accepted 132, so the window closes
        // without storing either.
        oc.CancelUpdates();
    });
}

// The cattle look-up offers the orders with a value not yet linked to this invoice (one linked to
// another invoice is offered); the chosen one is linked at once and the delete button unlinks it.
TEST_F(OrdensDaNota, TheCattleLookupOffersValuedOrdersNotLinkedHereAndLinksTheChosenOne)
{
    // Five cattle orders cover the cases: 81 has a value and is free, 82 has the value 0, 83 has
    // none, 84 is linked to this invoice and 85 to invoice 7102. The rancher has the code 7601
    // besides the entity id 601, so the look-up's code column can be told from the id.
    for (const char* sql :
         {"INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME) VALUES (601, 'JOAO PECUARISTA')", "INSERT INTO NORVA_PEC.PECUARISTA (ID_ENTIDADE, ID_PECUARISTA) VALUES (601, 7601)",
          "INSERT INTO NORVA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, DESCRICAO) VALUES (71, 601, 'FAZENDA BOA VISTA')",
          "INSERT INTO NORVA_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, ID_PROPRIEDADE_RURAL, VALOR_TOTAL, DATA_EMISSAO) VALUES (81, 71, 500, SYSDATE)",
          "INSERT INTO NORVA_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, ID_PROPRIEDADE_RURAL, VALOR_TOTAL, DATA_EMISSAO) VALUES (82, 71, 0, SYSDATE)",
          "INSERT INTO NORVA_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, ID_PROPRIEDADE_RURAL, VALOR_TOTAL, DATA_EMISSAO) VALUES (83, 71, NULL, SYSDATE)",
          "INSERT INTO NORVA_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, ID_PROPRIEDADE_RURAL, VALOR_TOTAL, DATA_EMISSAO) VALUES (84, 71, 300, SYSDATE)",
          "INSERT INTO NORVA_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, ID_PROPRIEDADE_RURAL, VALOR_TOTAL, DATA_EMISSAO) VALUES (85, 71, 300, SYSDATE)",
          "INSERT INTO NORVA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO (ID_NOTA_ENTRADA_ORD_COMP_GADO, SEQUENCIAL_NOTA_ENTRADA, ID_ORDEM_COMPRA_GADO) VALUES (901, 7101, 84)",
          "INSERT INTO NORVA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO (ID_NOTA_ENTRADA_ORD_COMP_GADO, SEQUENCIAL_NOTA_ENTRADA, ID_ORDEM_COMPRA_GADO) VALUES (902, 7102, 85)"})
        demo.Executa(QString::fromUtf8(sql));
    // The category asks for cattle orders, so their group shows.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET EXIGE_ORDEM_COMPRA_ANIMAIS = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71"));
    const QString sql = QStringLiteral("SELECT ID_ORDEM_COMPRA_GADO FROM NORVA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO WHERE SEQUENCIAL_NOTA_ENTRADA = 7101 ORDER BY 1");
    NaNota(7101, [&](Janela& d) {
        ASSERT_TRUE(d.btnAdicionaOc->Enabled());
        QStringList oferecidas;
        modal.On(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm& p) {
            auto& pesquisa = static_cast<TF_PesquisaBase&>(p);
            // The look-up's query may not be open yet when the handler gets it, so it is opened
            // here if needed.
            if (!pesquisa.Query->Active()) pesquisa.Query->Open();
            for (pesquisa.Query->First(); !pesquisa.Query->Eof(); pesquisa.Query->Next())
                oferecidas << pesquisa.Query->FieldByName(QString::fromUtf8("Número")).AsString();
            // The row on which the cursor stands when mrOk is returned is the one that is taken.
            // The loop has left it at the end, so it has to be moved to 81.
            EXPECT_TRUE(pesquisa.Query->Locate(QString::fromUtf8("Número"), Variant(81.0), {}));
            EXPECT_EQ(pesquisa.Query->FieldByName(QString::fromUtf8("Código")).AsFloat(), 7601) << "the rancher's own code";
            return mrOk;
        });
        d.btnAdicionaOc->Click();
        // Sorted because the test is about which orders are offered, not about their order.
        oferecidas.sort();
        EXPECT_EQ(oferecidas, (QStringList{QStringLiteral("81"), QStringLiteral("85")}));
        // Read while the window is open: 81 was written by the click itself, beside the 84 that
        // was there before.
        EXPECT_EQ(Valores(sql), (QStringList{QStringLiteral("81"), QStringLiteral("84")}));
        EXPECT_TRUE(d.valida_ordem_compra_animais);
        // The delete button works on the current row, so the cursor is put on 84 first. That
        // leaves the new link 81 in place, which is checked after the window has closed with
        // cancel.
        ASSERT_TRUE(d.qryOrdCompAnimais.Locate(QStringLiteral("ID_ORDEM_COMPRA_GADO"), Variant(84.0), {}));
        dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrYes);
        d.btnExcluiOc->Click();
        dialogs.VerifyAllUsed();
    });
    EXPECT_EQ(Valores(sql), QStringList{QStringLiteral("81")});
}

// The supply look-up offers the supplier's orders neither cancelled nor assigned; the chosen one is
// assigned at once and released on confirmation; on a closed invoice only the release, which asks first, still runs.
TEST_F(OrdensDaNota, ASupplyOrderIsAssignedWhenFreeAndReleasedOnConfirmation)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, DATA_EMISSAO) VALUES (40, SYSDATE)"));
    // The last two values of each tuple are the cancellation date and the invoice it is assigned
    // to. Order 1001 is free, 1002 is cancelled, 1003 is assigned to invoice 7102 and 1004 belongs
    // to supplier 502, so each of the last three fails one condition only.
    for (const char* v : {"(1, 40, 1001, 501, NULL, NULL)", "(2, 40, 1002, 501, SYSDATE, NULL)", "(3, 40, 1003, 501, NULL, 7102)", "(4, 40, 1004, 502, NULL, NULL)"})
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_VIAGEM_ABASTECIMENTO (ID_CTE_VIAGEM_ABASTECIMENTO, ID_CTE_VIAGEM, CODIGO_ORDEM_ABASTECIMENTO, "
                                    "CODIGO_FORNECEDOR, DATA_CANCELAMENTO, SEQUENCIAL_NOTA_ENTRADA) VALUES ") +
                     QLatin1String(v));
    const QString sql = QStringLiteral("SELECT CODIGO_ORDEM_ABASTECIMENTO FROM NORVA_FIS.CTE_VIAGEM_ABASTECIMENTO WHERE SEQUENCIAL_NOTA_ENTRADA = 7101");
    NaNota(7101, [&](Janela& d) {
        QStringList oferecidas;
        modal.On(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm& p) {
            auto& pesquisa = static_cast<TF_PesquisaBase&>(p);
            if (!pesquisa.Query->Active()) pesquisa.Query->Open();
            for (pesquisa.Query->First(); !pesquisa.Query->Eof(); pesquisa.Query->Next())
                oferecidas << pesquisa.Query->FieldByName(QStringLiteral("Abastecimento")).AsString();
            // The loop has run past the last row. Going back to the first one puts the cursor on
            // 1001, the row that mrOk then takes.
            pesquisa.Query->First();
            return mrOk;
        });
        d.btnAdicionaOrdemAbastecimento->Click();
        EXPECT_EQ(oferecidas, QStringList{QStringLiteral("1001")});
        // The assignment is an update of the order's own row and is in the table before the window
        // closes. The release, further down, empties the same column.
        EXPECT_EQ(Valores(sql), QStringList{QStringLiteral("1001")});
        ASSERT_EQ(d.Q_OrdemAbastecimento.RecordCount(), 1);
        // After No the order has to be still assigned; this is checked in the table because the
        // same click with Yes follows.
        dialogs.Expect(QStringLiteral("Deseja remover a Ordem de Abastecimento selecionada?"), mrNo);
        d.btnExcluiOrdemAbastecimento->Click();
        EXPECT_EQ(Valores(sql), QStringList{QStringLiteral("1001")});
        dialogs.Expect(QStringLiteral("Deseja remover a Ordem de Abastecimento selecionada?"), mrYes);
        d.btnExcluiOrdemAbastecimento->Click();
        dialogs.VerifyAllUsed();
        EXPECT_TRUE(d.Q_OrdemAbastecimento.IsEmpty());
    });
    EXPECT_TRUE(Valores(sql).isEmpty());
    // Assigns the released order to 7106 by SQL, since the window would not add one to a closed
    // invoice.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIS.CTE_VIAGEM_ABASTECIMENTO SET SEQUENCIAL_NOTA_ENTRADA = 7106 WHERE ID_CTE_VIAGEM_ABASTECIMENTO = 1"));
    // A closed invoice's add button is disabled and adds nothing; the release runs whenever it is
    // asked for, after its question.
    const QString da7106 = QStringLiteral("SELECT CODIGO_ORDEM_ABASTECIMENTO FROM NORVA_FIS.CTE_VIAGEM_ABASTECIMENTO WHERE SEQUENCIAL_NOTA_ENTRADA = 7106");
    NaNota(7106, [&](Janela& d) {
        EXPECT_FALSE(d.btnAdicionaOrdemAbastecimento->Enabled());
        // Clicked although it is disabled, and without a handler for the look-up: nothing may
        // open.
        d.btnAdicionaOrdemAbastecimento->Click();
        dialogs.Expect(QStringLiteral("Deseja remover a Ordem de Abastecimento selecionada?"), mrNo);
        d.btnExcluiOrdemAbastecimento->Click();
        dialogs.VerifyAllUsed();
        EXPECT_EQ(Valores(da7106), QStringList{QStringLiteral("1001")});
        dialogs.Expect(QStringLiteral("Deseja remover a Ordem de Abastecimento selecionada?"), mrYes);
        d.btnExcluiOrdemAbastecimento->Click();
        dialogs.VerifyAllUsed();
    });
    EXPECT_TRUE(Valores(da7106).isEmpty());
}

// Every statement of the orders prepares on the stand-in.
TEST_F(AbasNotaEntrada, TheOrdersStatementsPrepare)
{
    using namespace NotaEntradaDetalheSQL;
    // The statements behind the order tests above. Check gives the problems of each, and the text
    // of a failing one is printed.
    for (const QString& sql : {ItensDaNota(), PermiteVariasOrdens(), OrdemJaEntregue(), OrdemDoFornecedor(), OrdensCompraGado(),
                               OrdensAbastecimentoLivres(), AtribuiOrdemAbastecimento(), LiberaOrdemAbastecimento()})
        EXPECT_EQ(demo.Conexao->Check(sql), QStringList()) << sql.toStdString();
}

// ---- freight apportioning and export invoices ---------------------------------------------------------

// A freight share over an invoice entered on another day asks first (No refuses the row); one over
// an invoice entered the same day is stored without a question.
TEST_F(AbasNotaEntrada, AFreightShareOverAnotherDaysInvoiceAsksFirst)
{
    // Gives 7105 the same entry date as the freight invoice 7101. 7103 keeps its own date, so the
    // two serve as the case without a question and the case with one.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET DATA_ENTRADA = (SELECT DATA_ENTRADA FROM NORVA_MAT.NOTA_ENTRADA WHERE "
                                "SEQUENCIAL_NOTA_ENTRADA = 7101) WHERE SEQUENCIAL_NOTA_ENTRADA = 7105"));
    // Sorted by key from high to low, so the first value is the date of 7103, the invoice that
    // gets the share, and the second that of the freight invoice 7101. The question below names
    // them in that order.
    const QStringList datas = Valores(QStringLiteral("SELECT TO_CHAR(DATA_ENTRADA, 'DD/MM/YYYY') FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA "
                                                     "IN (7103, 7101) ORDER BY SEQUENCIAL_NOTA_ENTRADA DESC"));
    ASSERT_EQ(datas.size(), 2);
    const QString pergunta = QString::fromUtf8("A nota entrada 4103 a qual irá fazer o rateio possui data entrada ") + datas[0] +
                             QStringLiteral(" diferente da nota do frete ") + datas[1] + QStringLiteral(", deseja prosseguir ?");
    NaNota(7101, [&](Janela& d) {
        // The row is added to the dataset directly. The tab that shows it is hidden for this
        // invoice, but the dataset is open all the same.
        TQuery& fn = d.Q_Frete_Nota;
        ASSERT_TRUE(fn.Active());
        fn.Insert();
        fn.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat(7103);
        dialogs.Expect(pergunta, mrNo);
        // The refused post leaves the row in insert state, so the next Post tries the same row
        // again, this time with the answer Yes.
        EXPECT_THROW(fn.Post(), EAbort);
        dialogs.Expect(pergunta, mrYes);
        fn.Post();
        fn.Insert();
        // No answer is queued for this one: it has the same entry date, so it has to go through in
        // silence.
        fn.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat(7105);
        fn.Post();
        dialogs.VerifyAllUsed();
        // The test filled in only the invoice that gets the share. The freight invoice's own key
        // was put in while posting.
        EXPECT_EQ(fn.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_FRETE")).AsFloat(), 7101);
        fn.CancelUpdates();
    });
}

// Export invoices: an export invoice already listed is discarded with the warning; a sum equal to
// the invoice's 1250.00 passes quietly and a cent more warns, the sum kept for the close check.
TEST_F(AbasNotaEntrada, ExportInvoicesRefuseADuplicateAndWarnACentOverTheInvoicesValue)
{
    // This flag of the category is what makes the tab for export invoices appear.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET UTILIZA_INVOICE = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, DESCRICAO, CODIGO_EMPRESA) VALUES (61, 'EMBARQUE SANTOS', 1)"));
    // 51 has no sales order and 52 belongs to order 61. The second is needed for the check that
    // the order's description is brought along.
    for (const char* v : {"(51, NULL, 'EXP-001')", "(52, 61, 'EXP-002')"})
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.INVOICE (ID_INVOICE, ID_ORDEM_VENDA, NUMERO_INVOICE) VALUES ") + QLatin1String(v));
    const QString sql = QStringLiteral("SELECT ID_INVOICE || '=' || VALOR FROM NORVA_MAT.NOTA_ENTRADA_INVOICE WHERE SEQUENCIAL_NOTA_ENTRADA = 7101 ORDER BY ID_INVOICE");
    NaNota(7101, [&](Janela& d) {
        ASSERT_TRUE(d.TabInvoice->TabVisible());
        TQuery& ni = d.Q_NotaEntradaInvoice;
        // Adds a row the way the user does: the button starts it, the two fields are filled and
        // Post stores it. A refusal comes out of Post as an exception.
        const auto adiciona = [&](double invoice, double valor) {
            d.SpeedButton4->Click();
            ni.FieldByName(QStringLiteral("ID_INVOICE")).AsFloat(invoice);
            ni.FieldByName(QStringLiteral("VALOR")).AsFloat(valor);
            ni.Post();
        };
        adiciona(51, 1000);
        dialogs.Expect(QString::fromUtf8("Operação não permitida ! Selecione uma invoice que não esteja relacionada para esta Nota de Entrada !"));
        // The number is given a small value, 10, so that the sum can't be the reason for the
        // refusal: 1000 + 10 is under 1250.
        EXPECT_THROW(adiciona(51, 10), EAbort);
        dialogs.VerifyAllUsed();
        // The refused row is already gone and the dataset back in browse, so no Cancel is needed
        // here before the next row.
        EXPECT_EQ(ni.State(), dsBrowse);
        // The search button fills the row from the chosen export invoice and its sales order.
        d.SpeedButton4->Click();
        modal.On(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm& p) {
            auto& pesquisa = static_cast<TF_PesquisaBase&>(p);
            if (!pesquisa.Query->Active()) pesquisa.Query->Open();
            EXPECT_TRUE(pesquisa.Query->Locate(QString::fromUtf8("Código"), Variant(52.0), {}));
            return mrOk;
        });
        // Calls the handler of the cell's search button directly, with the grid view as its
        // sender. The way through the cell itself is tested near the end.
        d.cxGrid1DBTableView1NUMERO_INVOICEPropertiesButtonClick(d.view_NotaEntradaInvoice);
        EXPECT_EQ(ni.FieldByName(QStringLiteral("NUMERO_INVOICE")).AsString(), QStringLiteral("EXP-002"));
        EXPECT_EQ(ni.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("EMBARQUE SANTOS"));
        // 1000 + 250 = 1250, exactly the invoice's value: no warning is queued, so none may come.
        ni.FieldByName(QStringLiteral("VALOR")).AsFloat(250);
        ni.Post();
        EXPECT_EQ(d.valor_total_invoice.ToDouble(), 1250);
        // The cursor is put on 52 explicitly before the change, because the row that is changed
        // here is also the one deleted further down.
        ASSERT_TRUE(ni.Locate(QStringLiteral("ID_INVOICE"), Variant(52.0), {}));
        ni.Edit();
        // 1000 + 250.01 = 1250.01. Unlike the duplicate, this only warns: Post goes through
        // without an exception, the sum is kept in the window and the row is stored with the new
        // value.
        ni.FieldByName(QStringLiteral("VALOR")).AsFloat(250.01);
        dialogs.Expect(QString::fromUtf8("A soma das despesas por Invoice não pode ultrapassar o Valor Total da Nota! "));
        ni.Post();
        dialogs.VerifyAllUsed();
        EXPECT_DOUBLE_EQ(d.valor_total_invoice.ToDouble(), 1250.01);
        // Both rows are in the table while the window is open, the second with the value that was
        // warned about.
        EXPECT_EQ(Valores(sql), (QStringList{QStringLiteral("51=1000"), QStringLiteral("52=250.01")}));
        dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrYes);
        // Deletes the current row 52, which leaves 51 with its 1000.
        d.SpeedButton6->Click();
        dialogs.VerifyAllUsed();
        // 1000 of 1250 left: the window's close check asks, as it decides.
        dialogs.Allow(QStringLiteral("A soma das despesas por Invoices deverá ser igual ao Valor total da Nota! Deseja continuar?"), mrYes);
    });
    EXPECT_EQ(Valores(sql).size(), 1);
    // Shown again, untouched: the footer's sum is there for the close check; the export invoice is
    // chosen by the cell's search button, never typed, and the order's columns take no focus.
    NaNota(7101, [&](Janela& d) {
        // Nothing has been changed in this second visit, so the sum of 1000 was worked out when
        // the invoice was shown.
        EXPECT_EQ(d.valor_total_invoice.ToDouble(), 1000);
        TcxGridDBTableView& v = *d.view_NotaEntradaInvoice;
        EXPECT_EQ(v.DataController.Summary.FooterSummaryTexts(0), QStringLiteral("1000,00"));
        TcxGridColumn* numero = v.GetColumnByFieldName(QStringLiteral("NUMERO_INVOICE"));
        ASSERT_NE(numero, nullptr);
        // Writing a value into the cell from outside is refused with EInvalidOperation, as the
        // number is to be chosen and not typed.
        EXPECT_THROW(v.SetEditValue(0, numero, Variant(QStringLiteral("EXP-9"))), EInvalidOperation);
        for (const char* c : {"ID_ORDEM_VENDA", "DESCRICAO"}) EXPECT_FALSE(v.GetColumnByFieldName(QLatin1String(c))->Options.Focusing) << c;
        bool pesquisou = false;
        modal.On(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
            pesquisou = true;
            return mrCancel;
        });
        // Here the button is pressed in the grid's cell, which tests the link between the column
        // and its search. The look-up is cancelled, so just the fact that it opened is recorded.
        v.ClickEditButton(0, numero);
        EXPECT_TRUE(pesquisou);
        d.Q_NotaEntradaInvoice.Cancel();
        dialogs.Allow(QStringLiteral("A soma das despesas por Invoices deverá ser igual ao Valor total da Nota! Deseja continuar?"), mrYes);
    });
}

// A farmer's document is refused, field by field in order, while its data is incomplete: an empty
// property is first no property of the rancher's, then no series; complete, it is stored as the
// farmer's own document.
TEST_F(DocumentosDaNota, AFarmersDocumentNeedsItsPropertyAndSeries)
{
    // The farmer, the property and its address have to exist before the kind NP is used. The
    // property is left without a tax id.
    Pecuarista();
    Especie("NP");
    NaNota(7101, [&](Janela& d) {
        Adiciona(d, [&](Referenciados& r) {
            TQuery& m = *r.MainTable;
            // A new row of this kind starts with the species NFP and the fiscal model 4, before
            // the user has entered anything.
            EXPECT_EQ(m.FieldByName(QStringLiteral("ESPECIE")).AsString(), QStringLiteral("NFP"));
            EXPECT_EQ(m.FieldByName(QStringLiteral("NP_MODELO_DOCUMENTO_FISCAL")).AsFloat(), 4);
            m.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString(QStringLiteral("555"));
            m.FieldByName(QStringLiteral("NP_ID_ENTIDADE")).AsFloat(601);
            m.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsFloat(6001);
            m.FieldByName(QStringLiteral("NP_ID_PROPRIEDADE_RURAL")).Clear();
            m.FieldByName(QStringLiteral("SERIE")).AsString(QStringLiteral("1"));
            dialogs.Expect(QString::fromUtf8("Propriedade Rural inválida para o Pecuarista informado ! "));
            // The window's check is called directly and not through the save button, so the
            // messages can be tested one after the other on the same row without storing it. The
            // series is filled in here, which leaves the empty property as the one thing wrong.
            EXPECT_THROW(d.q_DocumentosRelacionadosBeforePost(&d.q_DocumentosRelacionados), EAbort);
            // Now the property is right and the series is taken away. Correcting one field and
            // clearing the other shows that it is the series that is refused.
            m.FieldByName(QStringLiteral("NP_ID_PROPRIEDADE_RURAL")).AsFloat(71);
            m.FieldByName(QStringLiteral("SERIE")).Clear();
            dialogs.Expect(QString::fromUtf8("A Série deve ser informada ! "));
            EXPECT_THROW(d.q_DocumentosRelacionadosBeforePost(&d.q_DocumentosRelacionados), EAbort);
            dialogs.VerifyAllUsed();
            return mrCancel;
        });
    });
    EXPECT_TRUE(Documentos().isEmpty());
}

// A farmer's NF-e names its issuer in the key: a key of another tax id is refused before the key
// itself is checked, a key of the right issuer from another state is refused by the key's check,
// and the key of the property's (or, without one, the farmer's) tax id is stored.
TEST_F(DocumentosDaNota, AFarmersNFeKeyMustNameThePropertysTaxIdAndAgreeWithTheDocument)
{
    // Builds an access key for an NF-e with number 555, series 1, issued in March 2026: 2 digits
    // of state, 4 of year and month, 14 of issuer and 23 more make 43, and the check digit is
    // worked out from those, giving 44. The issuer has to be passed with 14 digits, so an
    // eleven-digit CPF needs three zeros in front. As the check digit fits whatever is passed, the
    // key is refused for its state or issuer and not for its digit.
    const auto chave = [](const char* uf, const char* emitente) {
        const QString k = QLatin1String(uf) + QStringLiteral("2603") + QLatin1String(emitente) + QStringLiteral("55001000000555112345678");
        return k + DigitoModulo11(k, 9, false);
    };
    // Fills in the whole document again for each attempt, with number, series and date that agree
    // with the key. The key is then the only thing that differs between attempts.
    const auto digita = [](Referenciados& r, const QString& k) {
        TQuery& m = *r.MainTable;
        m.FieldByName(QStringLiteral("ESPECIE")).AsString(QStringLiteral("NFe"));
        m.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString(QStringLiteral("555"));
        m.FieldByName(QStringLiteral("SERIE")).AsString(QStringLiteral("1"));
        m.FieldByName(QStringLiteral("NP_ID_ENTIDADE")).AsFloat(601);
        m.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsFloat(6001);
        m.FieldByName(QStringLiteral("NP_ID_PROPRIEDADE_RURAL")).AsFloat(71);
        m.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime(EncodeDate(2026, 3, 15));
        m.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString(k);
    };
    Pecuarista();
    Especie("NP");
    NaNota(7101, [&](Janela& d) {
        Adiciona(d, [&](Referenciados& r) {
            digita(r, QString());
            dialogs.Expect(QString::fromUtf8("A chave de acesso deve ser informada quando espécie for NFe! "));
            EXPECT_THROW(r.B_Grava->Click(), EAbort);
            // State 35 is right, the issuer is not. The message compares the issuer from the key
            // with the farmer's CPF without its punctuation, since the property has no tax id.
            digita(r, chave("35", "11222333000181"));
            dialogs.Expect(QString::fromUtf8("O CNPJ 11222333000181 informado na chave de acesso diverge do CNPJ cadastrado na Propriedade rural ou "
                                             "Entidade 12345678909 !"));
            EXPECT_THROW(r.B_Grava->Click(), EAbort);
            // The farmer's CPF, with the key's zeros before it, is the issuer; the state is not the property's.
            digita(r, chave("31", "00012345678909"));
            dialogs.ExpectContaining(QString::fromUtf8("Estado inválido"));
            EXPECT_THROW(r.B_Grava->Click(), EAbort);
            dialogs.VerifyAllUsed();
            // 35 is the code of Sao Paulo, the state that the property's postal code leads to.
            // State and issuer now both agree and the same dialog saves the row.
            digita(r, chave("35", "00012345678909"));
            r.B_Grava->Click();
            return mrOk;
        });
    });
    // The kind is P, and the other three values are 0 because such a row points to no invoice of
    // the system and has no share here.
    EXPECT_EQ(Documentos(), QStringList{QStringLiteral("P|0|0|0")});
    // The typed species and number are stored in the columns of their own for farmers' documents,
    // together with the property and the farmer.
    EXPECT_EQ(Valores(QStringLiteral("SELECT NP_ESPECIE || '|' || NP_NUMERO_NOTA_FISCAL_PRODUTOR || '|' || NP_ID_PROPRIEDADE_RURAL || '|' || "
                                     "NP_ID_ENTIDADE FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE SEQUENCIAL_NOTA_ENTRADA = 7101")),
              QStringList{QStringLiteral("NFe|555|71|601")});
    // A property with a tax id of its own: the farmer's CPF no longer names the issuer.
    demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS"));
    // From now on the property's own tax id decides. It is stored with punctuation while the key
    // holds bare digits, so the comparison has to ignore the punctuation.
    demo.Executa(QStringLiteral("UPDATE NORVA_PEC.PROPRIEDADE_RURAL SET CNPJ_PROPRIEDADE = '44.555.666/0001-30' WHERE ID_PROPRIEDADE_RURAL = 71"));
    NaNota(7101, [&](Janela& d) {
        Adiciona(d, [&](Referenciados& r) {
            // The very key that was stored a moment ago is refused now, and the message names the
            // property's tax id as it is written in the table.
            digita(r, chave("35", "00012345678909"));
            dialogs.Expect(QString::fromUtf8("O CNPJ 00012345678909 informado na chave de acesso diverge do CNPJ cadastrado na Propriedade rural ou "
                                             "Entidade 44.555.666/0001-30 !"));
            EXPECT_THROW(r.B_Grava->Click(), EAbort);
            dialogs.VerifyAllUsed();
            digita(r, chave("35", "44555666000130"));
            r.B_Grava->Click();
            return mrOk;
        });
    });
    EXPECT_EQ(Documentos(), QStringList{QStringLiteral("P|0|0|0")});
}

// The list shows each kind of document with its label and its own data: an entry invoice with
// the freight of the purchase orders the related invoices delivered, an outgoing invoice with its
// sales order's freight, a document an imported XML named and the system lacks, a farmer's
// document typed in and a CT-e with this invoice's supplier.
TEST_F(DocumentosDaNota, TheListShowsEachKindWithItsLabelItsPartnerAndItsFreight)
{
    // Freight is cleared on the orders already there, so the figures come from this seed alone.
    // The ids 901 to 906 follow the order of the lines expected below, one document of each kind
    // and two that an XML named.
    Pecuarista();
    for (const char* sql :
         {"UPDATE NORVA_MAT.ORDEM_COMPRA SET FRETE = NULL",
          "INSERT INTO NORVA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, NUMERO_ORDEM, CODIGO_EMPRESA, CODIGO_FORNECEDOR, FRETE) "
          "VALUES (2026, 801, '801', 1, 501, 40)",
          "INSERT INTO NORVA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, NUMERO_ORDEM, CODIGO_EMPRESA, CODIGO_FORNECEDOR, FRETE) "
          "VALUES (2026, 802, '802', 1, 501, 2.5)",
          // Invoice 7103 delivered both orders, order 801 twice over: each order's freight counts once.
          "INSERT INTO NORVA_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA) VALUES (7103, 2026, 801)",
          "INSERT INTO NORVA_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA) VALUES (7103, 2026, 801)",
          "INSERT INTO NORVA_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA) VALUES (7103, 2026, 802)",
          "INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, VALOR_FRETE_PAGAR) VALUES (99801, 17.3)",
          "UPDATE NORVA_MAT.NOTA_SAIDA SET SEQUENCIAL_PEDIDO = 99801 WHERE SEQUENCIAL_NOTA_SAIDA = 95001",
          "INSERT INTO NORVA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, SITUACAO, ESPECIE, SERIE, NUMERO_DOCUMENTO, VALOR_PRESTACAO_SERVICO_TOTAL) "
          "VALUES (9801, 1, 'A', 'CTE', 3, 7001, 88)",
          "INSERT INTO NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, TIPO, NOTA_ENTRADA_RELACIONADA, "
          "VALOR_RATEIO) VALUES (901, 7101, 'E', 7103, 12)",
          "INSERT INTO NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, TIPO, NOTA_SAIDA_RELACIONADA) "
          "VALUES (902, 7101, 'S', 95001)",
          "INSERT INTO NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, TIPO, MODELO, SERIE, "
          "NUMERO_DOCUMENTO) VALUES (903, 7101, 'I', 'NFP', '2', '31')",
          "INSERT INTO NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, TIPO, MODELO, SERIE, "
          "NUMERO_DOCUMENTO) VALUES (904, 7101, 'I', '55', '1', '32')",
          "INSERT INTO NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, TIPO, NP_ESPECIE, NP_SERIE, "
          "NP_NUMERO_NOTA_FISCAL_PRODUTOR, NP_ID_ENTIDADE, NP_ID_PROPRIEDADE_RURAL, VALOR_RATEIO) VALUES (905, 7101, 'P', 'NFP', '1', '555', 601, 71, 5)",
          "INSERT INTO NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, TIPO, ID_CTE, VALOR_RATEIO) "
          "VALUES (906, 7101, 'C', 9801, 3)"})
        demo.Executa(QString::fromUtf8(sql));
    // The invoice's kind is NE, yet the list has to show the rows of the other kinds as well.
    Especie("NE");
    // The partners' names are read from the tables, so the test doesn't depend on how the demo
    // data calls them.
    const QString fornecedor = Valores(QStringLiteral("SELECT RAZAO_SOCIAL FROM NORVA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 501")).value(0);
    const QString cliente = Valores(QStringLiteral("SELECT RAZAO_SOCIAL FROM NORVA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 101")).value(0);
    NaNota(7101, [&](Janela& d) {
        TQuery& q = d.q_DocumentosRelacionados;
        QStringList linhas;
        // Turns each row into one line of text, with numbers as AsString gives them, that is with
        // a decimal comma and without trailing zeros.
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList l;
            for (const char* c : {"TIPO", "NUMERO_DOCUMENTO", "CLIENTE_FORNECEDOR", "DESCRICAO_FORNECEDOR", "VALOR_TOTAL", "VALOR_FRETE", "VALOR_RATEIO"})
                l << q.FieldByName(QLatin1String(c)).AsString();
            linhas << l.join(QLatin1Char('|'));
        }
        // The first line's freight is 40 + 2.5 = 42.5; counting order 801 twice would give 82.5.
        // The farmer's document has no value of its own and shows its share, 5, as the total. The
        // two rows from an XML have no partner, and their description follows the model, NFP or
        // 55. Everything is compared as one text, so a failure prints the whole list.
        EXPECT_EQ(linhas.join(QLatin1Char('\n')).toStdString(), (QStringList{QString::fromUtf8("Entrada|4103|%1|%1|2100|42,5|12").arg(fornecedor),
                                       QString::fromUtf8("Saída|8801|%1||100|17,3|0").arg(cliente),
                                       QString::fromUtf8("Inconsistência|31||NFP não encontrada|0|0|0"),
                                       QString::fromUtf8("Inconsistência|32||nfe não encontrada|0|0|0"),
                                       QString::fromUtf8("Nota Fiscal Produtor|555|JOAO PECUARISTA|JOAO PECUARISTA|5|0|5"),
                                       QString::fromUtf8("CT-e|7001|%1|%1|88|0|3").arg(fornecedor)})
                                                                       .join(QLatin1Char('\n'))
                                                                       .toStdString());
        // The farmer's row is selected to check the columns that the lines above leave out.
        // DisplayText gives 5,00 where AsString gave 5, so the display format is set on the field.
        ASSERT_TRUE(q.Locate(QStringLiteral("ID_NOTA_ENTRADA_DOCUMENTOS"), Variant(905.0), {}));
        EXPECT_EQ(q.FieldByName(QStringLiteral("DESC_PROPRIEDADE_RURAL")).AsString(), QStringLiteral("FAZENDA BOA VISTA"));
        EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsFloat(), 6001);
        EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR_TOTAL")).DisplayText(), QStringLiteral("5,00"));
        // Changing a typed farmer's document keeps its kind: the list's label is never written.
        q.Edit();
        q.FieldByName(QStringLiteral("VALOR_RATEIO")).AsFloat(6);
        // While listed, the field TIPO holds the label "Nota Fiscal Produtor". The check before
        // posting has to put the code P in its place, or the label would go to the table. It is
        // called directly and the row is cancelled afterwards, so nothing is stored.
        d.q_DocumentosRelacionadosBeforePost(&q);
        EXPECT_EQ(q.FieldByName(QStringLiteral("TIPO")).AsString(), QStringLiteral("P"));
        q.Cancel();
    });
}

// ---- origin invoice, product reception and bulletins ----------------------------------------------

// What a look-up offers (one column) and the row the user picks.
QStringList Escolhe(TForm& p, const QString& coluna, const Variant& escolhida)
{
    // Meant to be called inside the handler of a look-up: it collects what the column offers, then
    // leaves the cursor on the chosen row, which the caller takes by returning mrOk. If the value
    // isn't offered, a failure is recorded but the method still returns. The result is sorted as
    // text, so compare it with a list in that order.
    auto& pesquisa = static_cast<TF_PesquisaBase&>(p);
    if (!pesquisa.Query->Active()) pesquisa.Query->Open();
    QStringList oferecidas;
    for (pesquisa.Query->First(); !pesquisa.Query->Eof(); pesquisa.Query->Next()) oferecidas << pesquisa.Query->FieldByName(coluna).AsString();
    oferecidas.sort();
    EXPECT_TRUE(pesquisa.Query->Locate(coluna, escolhida, {}));
    return oferecidas;
}

// The origin look-up offers the company's invoices of the invoice's supplier; the chosen one's
// number and series become the origin.
TEST_F(AbasNotaEntrada, TheOriginLookupOffersTheSuppliersInvoicesAndTakesTheChosenOnesNumberAndSeries)
{
    NaNota(7101, [&](Janela& d) {
        // The chosen number and series are written into the invoice, so it has to be in edit state
        // before the button is clicked.
        d.MainTable->Edit();
        QStringList oferecidas;
        modal.On(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm& p) {
            oferecidas = Escolhe(p, QString::fromUtf8("Chave NF"), Variant(7103.0));
            return mrOk;
        });
        d.b_NF_Origem->Click();
        // The offered keys include 7101, the invoice being edited. 7102 is not among them.
        EXPECT_EQ(oferecidas, (QStringList{QStringLiteral("7101"), QStringLiteral("7103"), QStringLiteral("7105"), QStringLiteral("7107"),
                                           QStringLiteral("7109")}));
        // The row was picked by its key 7103, and what goes into the invoice is that one's number
        // 4103 and series 1. The supplier's code stays as it was.
        EXPECT_EQ(d.MainTable->FieldByName(QStringLiteral("NOTA_COMPLEMENTO")).AsString(), QStringLiteral("4103"));
        EXPECT_EQ(d.MainTable->FieldByName(QStringLiteral("SERIE_COMPLEMENTO")).AsString(), QStringLiteral("1"));
        EXPECT_EQ(d.MainTable->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsFloat(), 501);
        d.MainTable->Cancel();
    });
}

// A reception of another supplier, or one another invoice names, is refused and cleared while the
// reception is being changed; a free one is taken, also from the look-up; an invoice whose stored
// reception did not change keeps it.
TEST_F(AbasNotaEntrada, AReceptionAlreadyNamedElsewhereIsRefusedWhenChangedAndKeptWhenUnchanged)
{
    // The category's flag makes the reception panel show. Of the three receptions 771 is free, 772
    // is the supplier's but named by invoice 7103, and 773 belongs to supplier 502.
    for (const char* sql : {"UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET SOLICITA_NUMERO_RECEPCAO = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71",
                            "INSERT INTO NORVA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, ID_ENTIDADE, DATA_RECEPCAO, NUMERO_ROMANEIO) "
                            "VALUES (771, 1, 501, SYSDATE, 31)",
                            "INSERT INTO NORVA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, ID_ENTIDADE, DATA_RECEPCAO) VALUES (772, 1, 501, SYSDATE)",
                            "INSERT INTO NORVA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, ID_ENTIDADE, DATA_RECEPCAO) VALUES (773, 1, 502, SYSDATE)",
                            "UPDATE NORVA_MAT.NOTA_ENTRADA SET ID_RECEPCAO_PRODUTO = 772 WHERE SEQUENCIAL_NOTA_ENTRADA = 7103"})
        demo.Executa(QString::fromUtf8(sql));
    const QString recusa = QString::fromUtf8("Recepção do Produto não informada no Sistema!");
    NaNota(7101, [&](Janela& d) {
        EXPECT_TRUE(d.PnRecepcao->Visible());
        d.MainTable->Edit();
        TField& recepcao = d.MainTable->FieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO"));
        // Both wrong receptions get the same message and are cleared from the field. The check
        // hangs on leaving the edit, which is called by hand because assigning the field does not
        // trigger it.
        for (double outra : {772.0, 773.0}) {
            recepcao.AsFloat(outra);
            dialogs.Expect(recusa);
            EXPECT_THROW(d.DBEdit16->OnExit(d.DBEdit16), EAbort) << outra;
            EXPECT_TRUE(recepcao.IsNull()) << outra;
        }
        QStringList oferecidas;
        modal.On(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm& p) {
            oferecidas = Escolhe(p, QString::fromUtf8("Código Recepção"), Variant(771.0));
            return mrOk;
        });
        d.SpeedButton7->Click();
        // The look-up applies the same conditions as the check on leaving the field: 772 and 773
        // are not offered in the first place.
        EXPECT_EQ(oferecidas, QStringList{QStringLiteral("771")});
        EXPECT_EQ(recepcao.AsFloat(), 771);
        dialogs.VerifyAllUsed();
        d.MainTable->Cancel();
    });
    // Now 7101 and 7103 both name 772, the state that would be refused if it were entered. The
    // invoice is put into edit and the field is left without a change, so the stored value has to
    // survive without a message.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET ID_RECEPCAO_PRODUTO = 772 WHERE SEQUENCIAL_NOTA_ENTRADA = 7101"));
    NaNota(7101, [&](Janela& d) {
        d.MainTable->Edit();
        d.DBEdit16->OnExit(d.DBEdit16);
        EXPECT_EQ(d.MainTable->FieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).AsFloat(), 772);
        d.MainTable->Cancel();
    });
}

class BoletinsDaNota : public AbasNotaEntrada {
protected:
    // The bulletins cover the conditions of the look-up one at a time. In their items the unit
    // decides what the price is multiplied by: 10 kg at 5.555 is 55.55, and 3 units at 2 is 6, so
    // 881 is worth 61.55. Taking weight or quantity for both items would give another sum. In a
    // bulletin, NOTA_ENTRADA is the mark 0 or 1 and not an invoice number. Order 99811 of bulletin
    // 881 is used again for the card payment.
    void SetUp() override
    {
        AbasNotaEntrada::SetUp();
        // Return 7110 of customer 101 already has bulletin 880. 881 (101's) is worth 10 kg at
        // 5.555 plus 3 units at 2; 882 belongs to customer 109 of 101's head office; 883 has no
        // items; 884 is a re-billing ("R"); 885 is another company's.
        for (const char* sql :
             {"UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET SOLICITAR_BOLETIM_OCORRENCIA = 1, IMPRIME_NOTA_DEVOLUCAO = 0 "
              "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 72",
              "INSERT INTO NORVA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CGC, CGC_MATRIZ) VALUES (109, 'BOA COMPRA FILIAL', "
              "'33666999000208', '33666999000127')",
              "INSERT INTO NORVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (99902, 'CARTAO', 'CT')",
              "INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO) VALUES (99810)",
              "INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO) VALUES (99811)",
              "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, ESPECIE, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO, "
              "SEQUENCIAL_PEDIDO, DATA_EMISSAO, VALOR_TOTAL) VALUES (95010, 8810, '1', 'NFE', 1, 101, 'I', 99810, SYSDATE, 100)",
              "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, ESPECIE, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO, "
              "SEQUENCIAL_PEDIDO, DATA_EMISSAO, VALOR_TOTAL) VALUES (95011, 8811, '1', 'NFE', 1, 101, 'I', 99811, SYSDATE, 100)",
              "INSERT INTO NORVA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, CODIGO_EMPRESA, OPERACAO, "
              "NOTA_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, DATA) VALUES (880, 99810, 101, 1, 'P', 1, 7110, SYSDATE)",
              "INSERT INTO NORVA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, CODIGO_EMPRESA, OPERACAO, "
              "NOTA_ENTRADA, DATA) VALUES (881, 99811, 101, 1, 'P', 0, SYSDATE)",
              "INSERT INTO NORVA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, CODIGO_EMPRESA, OPERACAO, "
              "NOTA_ENTRADA, DATA) VALUES (882, 99812, 109, 1, 'I', 0, SYSDATE)",
              "INSERT INTO NORVA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, CODIGO_EMPRESA, OPERACAO, "
              "NOTA_ENTRADA, DATA) VALUES (883, 99813, 101, 1, 'P', 0, SYSDATE)",
              "INSERT INTO NORVA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, CODIGO_EMPRESA, OPERACAO, "
              "NOTA_ENTRADA, DATA) VALUES (884, 99814, 101, 1, 'R', 0, SYSDATE)",
              "INSERT INTO NORVA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, CODIGO_EMPRESA, OPERACAO, "
              "NOTA_ENTRADA, DATA) VALUES (885, 99815, 101, 2, 'P', 0, SYSDATE)",
              "INSERT INTO NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PRODUTO, CODIGO_UNIDADE_MEDIDA, PESO, "
              "QUANTIDADE, VALOR_UNITARIO) VALUES (881, 1, 'KG', 10, 2, 5.555)",
              "INSERT INTO NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PRODUTO, CODIGO_UNIDADE_MEDIDA, PESO, "
              "QUANTIDADE, VALOR_UNITARIO) VALUES (881, 2, 'UN', 7, 3, 2)",
              "INSERT INTO NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PRODUTO, CODIGO_UNIDADE_MEDIDA, PESO, "
              "QUANTIDADE, VALOR_UNITARIO) VALUES (882, 1, NULL, 4, 1, 10)"})
            demo.Executa(QString::fromUtf8(sql));
    }
    // The bulletin's link as stored: the invoice's key and the done mark. "7110|1" is linked and
    // "0|0" is free. Nulls count as 0; an id that doesn't exist gives an empty text.
    QString Boletim(int id)
    {
        return Valores(QStringLiteral("SELECT NVL(SEQUENCIAL_NOTA_ENTRADA, 0) || '|' || NVL(NOTA_ENTRADA, 0) FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV "
                                      "WHERE ID_BOLETIM_OCORRENCIA_DEV = %1")
                           .arg(id))
            .value(0);
    }
    // The products' total in the window's record, including changes not saved yet.
    double Produtos(Janela& d) { return d.MainTable->FieldByName(QStringLiteral("TOTAL_PRODUTOS")).AsFloat(); }
};

// The look-up offers the customer's and its head office's open bulletins of the company, never a
// re-billing; one without items is refused; a second bulletin adds its value to the products and
// the total and is marked done; unlinking it, once confirmed, takes its value out again.
TEST_F(BoletinsDaNota, ABulletinAddsItsValueAndUnlinkingItTakesItOut)
{
    NaNota(7110, [&](Janela& d) {
        ASSERT_TRUE(d.GroupBox6->Visible());
        ASSERT_TRUE(d.SpeedButton8->Enabled());
        ASSERT_EQ(d.Q_BO.RecordCount(), 1);
        // Taken before the first link, so that the sums below are tested as differences and don't
        // depend on the demo invoice's amount.
        const double antes = Produtos(d);
        QStringList oferecidas;
        modal.On(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm& p) {
            oferecidas = Escolhe(p, QString::fromUtf8("Número"), Variant(883.0));
            return mrOk;
        });
        dialogs.Expect(QString::fromUtf8("Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. "));
        // Choosing the bulletin without items brings up a message but no exception, and the
        // bulletin stays free.
        d.SpeedButton8->Click();
        dialogs.VerifyAllUsed();
        // 880 is left out because it is linked already, 884 as a re-billing and 885 because of its
        // company. 882 is offered although its customer is 109: both customers have the same head
        // office.
        EXPECT_EQ(oferecidas, (QStringList{QStringLiteral("881"), QStringLiteral("882"), QStringLiteral("883")}));
        EXPECT_EQ(Boletim(883), QStringLiteral("0|0"));
        modal.On(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm& p) {
            Escolhe(p, QString::fromUtf8("Número"), Variant(881.0));
            return mrOk;
        });
        d.SpeedButton8->Click();
        EXPECT_EQ(Boletim(881), QStringLiteral("7110|1"));
        EXPECT_EQ(d.Q_BO.RecordCount(), 2);
        // 61.55 is the bulletin's worth, 10 × 5.555 plus 3 × 2. The small tolerance is for the
        // floating-point sum.
        EXPECT_NEAR(Produtos(d), antes + 61.55, 0.001);
        // The invoice's total has to come to the same figure as the products.
        EXPECT_NEAR(d.MainTable->FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(), antes + 61.55, 0.001);
        d.PageControl1->ActivePage(d.TabSheetItens);
        EXPECT_TRUE(SalvaTela(d.Widget()->grab().toImage(), QStringLiteral("nota_entrada_boletins.png")));
        // Unlinking works on the current row, and the reload after linking may have moved the
        // cursor. It is placed again before each attempt, so that 880 isn't the one released.
        ASSERT_TRUE(d.Q_BO.Locate(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"), Variant(881.0), {}));
        dialogs.Expect(QStringLiteral("Deseja excluir o registro selecionado?"), mrNo);
        d.SpeedButton9->Click();
        EXPECT_EQ(Boletim(881), QStringLiteral("7110|1"));
        ASSERT_TRUE(d.Q_BO.Locate(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"), Variant(881.0), {}));
        dialogs.Expect(QStringLiteral("Deseja excluir o registro selecionado?"), mrYes);
        d.SpeedButton9->Click();
        dialogs.VerifyAllUsed();
        // Unlinking undoes all three effects: the bulletin is free and unmarked, it is off the
        // list, and its value is out of the products.
        EXPECT_EQ(Boletim(881), QStringLiteral("0|0"));
        EXPECT_EQ(d.Q_BO.RecordCount(), 1);
        EXPECT_NEAR(Produtos(d), antes, 0.001);
        // The menu's "Adiciona" links whatever the button's state.
        d.SpeedButton8->Enabled(false);
        bool pesquisou = false;
        modal.On(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
            pesquisou = true;
            return mrCancel;
        });
        // The button has been disabled just above, so the look-up opening here is due to the menu
        // entry alone. It is cancelled, as only its opening matters.
        d.PopupMenu10->Items(0)->Click();
        EXPECT_TRUE(pesquisou);
        if (d.MainTable->State() != dsBrowse) d.MainTable->Cancel();
    });
}

// The first bulletin gives the return its customer and its value, and the return is saved; a
// customer refused on the way undoes the link and gives the values back, the customer staying.
TEST_F(BoletinsDaNota, TheFirstBulletinGivesItsCustomerAndValueAndAFailedLinkIsUndone)
{
    // Frees bulletin 880, so that the return starts without any, and makes the customer of
    // bulletin 882 inactive. Linking 882 will bring in that customer and so be refused.
    for (const char* sql : {"UPDATE NORVA_VEN.BOLETIM_OCORRENCIA_DEV SET SEQUENCIAL_NOTA_ENTRADA = NULL WHERE ID_BOLETIM_OCORRENCIA_DEV = 880",
                            "INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (1090, 'BOA COMPRA FILIAL', 0)",
                            "UPDATE NORVA_FIN.CLIENTE SET ID_ENTIDADE = 1090 WHERE CODIGO_CLIENTE = 109"})
        demo.Executa(QString::fromUtf8(sql));
    NaNota(7110, [&](Janela& d) {
        ASSERT_TRUE(d.Q_BO.IsEmpty());
        const double antes = Produtos(d);
        modal.On(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm& p) {
            Escolhe(p, QString::fromUtf8("Número"), Variant(882.0));
            return mrOk;
        });
        // The three messages are queued in the order they come: the refusal of the customer, the
        // notice that the bulletin could not be added, then a second refusal of the same customer.
        dialogs.Expect(QString::fromUtf8("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
        dialogs.Expect(QString::fromUtf8("Problemas ao adicionar o B.O.! "));
        // Only the values come back: the customer the bulletin brought stays on the record, so
        // the save of the items' values that follows every link refuses it again.
        dialogs.Expect(QString::fromUtf8("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
        // The second refusal is the one that comes out of the click as an exception.
        EXPECT_THROW(d.SpeedButton8->Click(), EAbort);
        dialogs.VerifyAllUsed();
        // The undoing is checked in three places: the bulletin's row, the list in the window and
        // the products' total.
        EXPECT_EQ(Boletim(882), QStringLiteral("0|0"));
        EXPECT_TRUE(d.Q_BO.IsEmpty());
        EXPECT_NEAR(Produtos(d), antes, 0.001);
        EXPECT_EQ(d.MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat(), 109);
        // The user drops the record's changes before the next bulletin.
        d.MainTable->Cancel();
        // After the cancel the record is in browse, so it is put back into edit before the next
        // bulletin fills in customer and values.
        d.MainTable->Edit();
        modal.On(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm& p) {
            Escolhe(p, QString::fromUtf8("Número"), Variant(881.0));
            return mrOk;
        });
        d.SpeedButton8->Click();
        dialogs.VerifyAllUsed();
        EXPECT_EQ(Boletim(881), QStringLiteral("7110|1"));
        // The total is the bulletin's own 61.55. The failed attempt with 882 has left nothing in
        // it, and the customer is now 101, the one of bulletin 881.
        EXPECT_NEAR(Produtos(d), 61.55, 0.001);
        EXPECT_EQ(d.MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat(), 101);
        if (d.MainTable->State() != dsBrowse) d.MainTable->Cancel();
    });
    // Read after the window was closed with cancel: the first bulletin's values were saved with
    // the link, not on closing.
    EXPECT_EQ(Valores(QStringLiteral("SELECT TOTAL_PRODUTOS || '|' || VALOR_TOTAL FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7110")),
              QStringList{QString::fromUtf8("61.55|61.55")});
}

// The window's check of a returned item's shipping mode: a row only when an item the invoice's
// bulletins return is shipped "L" on its sales order.
TEST_F(BoletinsDaNota, TheShippingModeCheckReadsTheItemsTheBulletinsReturn)
{
    // The item is tied to the return through bulletin 880, which is linked to 7110 in the seed. It
    // starts with the mode C, the case that must give no row.
    for (const char* sql : {"INSERT INTO NORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, MODO_EMBARQUE) VALUES (998101, 99810, 'C')",
                            "INSERT INTO NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_ITEM_PEDIDO, PESO, VALOR_UNITARIO) "
                            "VALUES (880, 998101, 1, 1)"})
        demo.Executa(QString::fromUtf8(sql));
    NaNota(7110, [&](Janela& d) {
        // The query is closed and opened again with its parameter each time, because an open query
        // would not show the change made to the table in between.
        const auto abre = [&d] {
            d.Q_ItemPedidoBO.Close();
            d.Q_ItemPedidoBO.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat(7110);
            d.Q_ItemPedidoBO.Open();
            return !d.Q_ItemPedidoBO.IsEmpty();
        };
        EXPECT_FALSE(abre());
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET MODO_EMBARQUE = 'L' WHERE SEQUENCIAL_ITEM_PEDIDO = 998101"));
        // The same item with its mode changed to L is the only difference from the check before.
        EXPECT_TRUE(abre());
    });
}

// A bulletin of a card-paid sales order makes the return a refund: "Reembolso", locked.
TEST_F(BoletinsDaNota, ACardPaidOrdersBulletinLocksTheRefundRule)
{
    // Three conditions are needed: the new return rule began ten days ago and the entry date is
    // today, so the rule's box shows; the invoice starts with the rule C; and the order of
    // bulletin 881 is paid by the charge type 99902, whose TIPO is CT.
    for (const char* sql : {"UPDATE NORVA.CONFIG_NORVA SET INICIO_NOVA_DEV_FINANCEIRA = TRUNC(SYSDATE) - 10",
                            "UPDATE NORVA_MAT.NOTA_ENTRADA SET DATA_ENTRADA = TRUNC(SYSDATE), REGRA_FINANCEIRA_DEVOLUCAO = 'C' "
                            "WHERE SEQUENCIAL_NOTA_ENTRADA = 7110",
                            "UPDATE NORVA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 99902 WHERE SEQUENCIAL_PEDIDO = 99811"})
        demo.Executa(QString::fromUtf8(sql));
    NaNota(7110, [&](Janela& d) {
        ASSERT_TRUE(d.GRB_RegraFinanceira->Visible());
        // Before the bulletin is linked the choice is still open, so the lock found afterwards
        // comes from the link.
        EXPECT_TRUE(d.cxDB_RegraFinanceira->Enabled());
        modal.On(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm& p) {
            Escolhe(p, QString::fromUtf8("Número"), Variant(881.0));
            return mrOk;
        });
        d.SpeedButton8->Click();
        // The link changes the stored rule from C to R, which is the first entry of the box, and
        // the user can no longer change it.
        EXPECT_EQ(d.MainTable->FieldByName(QStringLiteral("REGRA_FINANCEIRA_DEVOLUCAO")).AsString(), QStringLiteral("R"));
        EXPECT_EQ(d.cxDB_RegraFinanceira->ItemIndex(), 0);
        EXPECT_FALSE(d.cxDB_RegraFinanceira->Enabled());
        if (d.MainTable->State() != dsBrowse) d.MainTable->Cancel();
    });
}

// The financial rule shows only from the configured first day of the new return rule: never
// without one, and as the entry date is left or chosen in its calendar.
TEST_F(BoletinsDaNota, TheFinancialRuleShowsFromTheNewReturnRulesFirstDayAsTheEntryDateIsLeft)
{
    // Starts without a first day, and the box has to stay hidden even for an entry date of today.
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET INICIO_NOVA_DEV_FINANCEIRA = NULL"));
    NaNota(7110, [&](Janela& d) {
        EXPECT_FALSE(d.GRB_RegraFinanceira->Visible());
        d.MainTable->Edit();
        d.MainTable->FieldByName(QStringLiteral("DATA_ENTRADA")).AsDateTime(demo.Hoje());
        d.DBDateEdit1->OnExit(d.DBDateEdit1);
        EXPECT_FALSE(d.GRB_RegraFinanceira->Visible()) << "no first day configured";
        // The first day is configured while the window is open, and the next exit from the date
        // already takes it into account, so the setting is read anew at that point. With both
        // dates equal to today the box shows: the first day itself counts.
        demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET INICIO_NOVA_DEV_FINANCEIRA = TRUNC(SYSDATE)"));
        d.DBDateEdit1->OnExit(d.DBDateEdit1);
        EXPECT_TRUE(d.GRB_RegraFinanceira->Visible());
        // One day earlier is the other side of the limit. This time the change is announced
        // through the calendar button's event, which has to do the same as leaving the field.
        d.MainTable->FieldByName(QStringLiteral("DATA_ENTRADA")).AsDateTime(demo.Hoje() - 1);
        d.DBDateEdit1->OnButtonClick(d.DBDateEdit1);
        EXPECT_FALSE(d.GRB_RegraFinanceira->Visible()) << "the day before";
        d.MainTable->Cancel();
    });
}

// A closed return takes no bulletin and gives none back.
TEST_F(BoletinsDaNota, AClosedInvoiceNeitherTakesNorGivesBackABulletin)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET SITUACAO = 'F' WHERE SEQUENCIAL_NOTA_ENTRADA = 7110"));
    NaNota(7110, [&](Janela& d) {
        // The buttons are enabled by hand so that the clicks reach their code. What is tested is
        // that this code itself does nothing on a closed invoice, whatever state the buttons are
        // in: neither a look-up nor a question is prepared for.
        d.SpeedButton8->Enabled(true);
        d.SpeedButton9->Enabled(true);
        d.SpeedButton8->Click();
        d.SpeedButton9->Click();
        dialogs.VerifyAllUsed();
    });
    // Bulletin 880 keeps its link and its done mark.
    EXPECT_EQ(Boletim(880), QStringLiteral("7110|1"));
}

// Checks that the statements behind the origin, reception and bulletin tests prepare. NotasOrigem
// is taken with its three flags all on and all off, not in the mixed combinations, and
// RecepcaoValida with both values of its flag.
TEST_F(AbasNotaEntrada, TheBulletinsStatementsPrepare)
{
    using namespace NotaEntradaDetalheSQL;
    for (const QString& sql : {NotasOrigem(true, true, true), NotasOrigem(false, false, false), RecepcoesDisponiveis(), RecepcaoValida(true),
                               RecepcaoValida(false), BoletinsDisponiveis(), ItensBoletim(), VinculaBoletim(), DesvinculaBoletim(), ValorBoletim(),
                               ItemPedidoBO()})
        EXPECT_EQ(demo.Conexao->Check(sql), QStringList()) << sql.toStdString();
}

} // namespace
