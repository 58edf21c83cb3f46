// The remarks command of the load-list tab and the remarks form: which selections may
// open it, one transaction for the whole selection, read-only for cancelled documents.
#include "edoc/common/U_eDocObservacao.h"
#include "tests/edoc/manager/EnvioNFeScript.h"
#include "platform/ui/DBCtrls.h"
#include "platform/core/Application.h"
#include "support/SalvaTela.h"
#include <QtWidgets/QWidget>

using namespace envio_nfe_teste;

namespace {

// Gives the remarks form its single row. The type decides which table a save updates: "ns" leads
// to NOTA_SAIDA and "ne" to NOTA_ENTRADA, as the tests below check.
void ScriptObservacaoNFe(ScriptedDatabase& db, const char* tipo)
{
    db.OnDataSet("Q_Observacoes").Returns({Col("TIPO", ftString, 3), Col("OBSERVACOES", ftString, 200), Col("ID_NOTA_FISCAL", ftFloat)},
                                          {{tipo, "Entrega pela manhã", 10.0}});
}

} // namespace

TEST_F(EnvioNFeTeste, RemarksOpenForTypedOrWithACancelledOne)
{
    struct Caso {
        const char* nome;
        std::vector<const char*> situacoes;
        const char* recusa;  // nullptr: the form opens
    };
    // An authorised invoice is refused alone but accepted beside a cancelled one. That pair opens
    // the form read-only, because the first document's situation, C, is the one passed on.
    const Caso casos[] = {
        {"all typed", {"D", "D"}, nullptr},
        {"one cancelled, one authorised", {"C", "A"}, nullptr},
        {"one authorised alone", {"A"}, "Somente é permitido alterar observações de notas fiscais em digitaçao!"},
        {"none", {}, "Selecione uma nota para prosseguir!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        std::vector<NotaSelecionada> notas;
        double id = 10;
        // Ids count up from 10 in the order of the situations, so the first situation belongs to
        // the first selected document.
        for (const char* s : c.situacoes) notas.push_back({id++, kChaveA, QString::fromLatin1(s)});
        auto f = Tela(notas);
        ScriptObservacaoNFe(db_.db(), "ns");
        QString situacaoEntregue;
        if (c.recusa) {
            dialogs_.Expect(QString::fromUtf8(c.recusa));
            // A refusal shows its message and then aborts, so whatever called the command does not
            // carry on.
            EXPECT_THROW(f->observacoes(), EAbort);
        } else {
            // The handler acts as the user while the form is open, so these checks see the form as
            // observacoes prepared it.
            modal_.On("TF_eDocObservacao", [&](TForm& form) {
                auto& o = static_cast<TF_eDocObservacao&>(form);
                situacaoEntregue = o._situacao;
                EXPECT_EQ(o._tipoObservacao, "ns");
                EXPECT_EQ(o.DBMemo1->Text(), "Entrega pela manhã");
                EXPECT_EQ(o.DBMemo1->ReadOnly(), o._situacao == "C");
                if (o._situacao == "C") {
                    // Pending paint and layout events are handled first, so the saved picture
                    // shows the finished form.
                    Application->ProcessMessages();
                    EXPECT_TRUE(SalvaTela(o.Widget()->grab().toImage(), QStringLiteral("edoc_observacoes_cancelada.png")));
                }
                return mrCancel;
            });
            f->observacoes();
            EXPECT_EQ(situacaoEntregue, QString::fromLatin1(c.situacoes[0]));  // the first selected document's
        }
        dialogs_.VerifyAllUsed();
        modal_.VerifyAllUsed();
    }
}

// Three invoices, "Sim": one transaction; a failure on the third leaves none changed.
TEST_F(EnvioNFeTeste, RemarksOfTheWholeSelectionInOneTransaction)
{
    // The same save runs twice, first succeeding and then failing at invoice 12, so the two
    // outcomes differ only in that one update.
    for (bool falhaNaTerceira : {false, true}) {
        SCOPED_TRACE(falhaNaTerceira);
        db_->ClearRules();
        SetUp();
        auto f = Tela({{10, kChaveA}, {11, kChaveA}, {12, kChaveA}});
        ScriptObservacaoNFe(db_.db(), "ns");
        db_->OnContaining("UPDATE NORVA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO").Affects(1);
        if (falhaNaTerceira)
            db_->OnContaining("UPDATE NORVA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO").WhenParam("id_nota_fiscal", 12.0).Fails("ORA-00054: resource busy");
        dialogs_.Expect(QStringLiteral("Atenção! Existe mais de uma NFe selecionada. Esta observação será aplicada em todas NFe´s "
                                       "selecionadas.\rCofirma a operação?"),
                        mrYes);
        if (falhaNaTerceira) dialogs_.ExpectContaining(QStringLiteral("Problemas ao gravar Observações!\r"));
        modal_.On("TF_eDocObservacao", [&](TForm& form) {
            auto& o = static_cast<TF_eDocObservacao&>(form);
            o.DBMemo1->SetFocus();
            o.DBMemo1->Text(QStringLiteral("Linha um\r\nLinha dois"));
            o.B_Grava->Click();
            return mrOk;
        });
        f->observacoes();
        std::vector<const ExecutedStatement*> updates;
        for (const ExecutedStatement& st : db_->Executed())
            if (size_t(st.Index) >= inicio_)
            if (st.Normalized.toLower().contains("update norva_mat.nota_saida set observacoes_corpo")) updates.push_back(&st);
        // Three updates are expected in the failing pass too: the third is tried and fails, it is
        // not skipped.
        ASSERT_EQ(updates.size(), 3u);
        for (const ExecutedStatement* st : updates) {
            EXPECT_EQ(st->Param("observacoes").ToString(), "Linha um\r\nLinha dois");
            EXPECT_TRUE(st->InTransaction);
            // Checked for every update: the first two succeeded on their own but must not be
            // committed once the third has failed.
            if (falhaNaTerceira) EXPECT_FALSE(st->Committed());
            else EXPECT_TRUE(st->Committed());
        }
        dialogs_.VerifyAllUsed();
    }
}

// "No" to the question writes nothing; one document asks nothing.
TEST_F(EnvioNFeTeste, RemarksAskForSeveralAndNoWritesNothing)
{
    auto f = Tela({{10, kChaveA}, {11, kChaveA}});
    ScriptObservacaoNFe(db_.db(), "ne");
    db_->OnContaining("UPDATE NORVA_MAT.NOTA_ENTRADA SET OBSERVACOES_ADICIONAIS").Affects(1);
    // The question comes up because two invoices are selected, and mrNo must stop the save after
    // the user has already pressed the button.
    dialogs_.ExpectContaining(QStringLiteral("Atenção! Existe mais de uma NFe selecionada."), mrNo);
    modal_.On("TF_eDocObservacao", [&](TForm& form) {
        static_cast<TF_eDocObservacao&>(form).B_Grava->Click();
        return mrOk;
    });
    f->observacoes();
    EXPECT_EQ(Ultimo("UPDATE NORVA_MAT.NOTA_ENTRADA"), nullptr);

    // With a single invoice no question is scripted, and the save must go straight to the update.
    auto g = Tela({{20, kChaveA}});
    modal_.On("TF_eDocObservacao", [&](TForm& form) {
        static_cast<TF_eDocObservacao&>(form).B_Grava->Click();
        return mrOk;
    });
    g->observacoes();
    const ExecutedStatement* st = Ultimo("UPDATE NORVA_MAT.NOTA_ENTRADA");
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(st->Param("id_nota_fiscal").ToDouble(), 20.0);
    EXPECT_TRUE(st->Committed());
}

// A transaction the screen's database already had open is the one the remarks go in: it is
// committed with them, or rolled back when one update fails.
TEST_F(EnvioNFeTeste, RemarksCommitOrRollBackATransactionAlreadyOpen)
{
    // Run once with the update succeeding and once with it failing, both inside a transaction that
    // the form did not start.
    for (bool falha : {false, true}) {
        SCOPED_TRACE(falha);
        db_->ClearRules();
        SetUp();
        auto f = Tela({{30, kChaveA}});
        ScriptObservacaoNFe(db_.db(), "ns");
        db_->OnContaining("UPDATE NORVA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO").Affects(1);
        if (falha) {
            db_->OnContaining("UPDATE NORVA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO").Fails("ORA-00054: resource busy");
            dialogs_.ExpectContaining(QStringLiteral("Problemas ao gravar Observações!\r"));
        }
        // Starts as true so that the test also fails if the form never opens and the handler never
        // sets it.
        bool abertaDepois = true;
        modal_.On("TF_eDocObservacao", [&](TForm& form) {
            auto& o = static_cast<TF_eDocObservacao&>(form);
            // Opened before the save button is pressed. The save has to join this transaction,
            // since it must not assume that it can start one of its own.
            o._database->StartTransaction();
            o.B_Grava->Click();
            // Read straight after the click, while the form is still open, so it is the save
            // itself that must have ended the transaction and not the closing of the form.
            abertaDepois = o._database->InTransaction();
            return mrOk;
        });
        f->observacoes();
        EXPECT_FALSE(abertaDepois);
        const ExecutedStatement* st = Ultimo("UPDATE NORVA_MAT.NOTA_SAIDA");
        ASSERT_NE(st, nullptr);
        EXPECT_TRUE(st->InTransaction);
        // Success commits and failure rolls back, so work already pending in that transaction
        // shares the fate of the remarks.
        EXPECT_EQ(st->Committed(), !falha);
        dialogs_.VerifyAllUsed();
    }
}
