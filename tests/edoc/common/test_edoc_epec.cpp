// The EPEC list shared by both e-document screens, with the scripted database and an
// opener that records what it is asked to resolve: marking, the rebuild of marked
// invoices, keys 1 and 2, and the whole list resolved.
#include "edoc/common/U_eDocContingenciaEPEC.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "support/ScriptedDatabase.h"
#include <gtest/gtest.h>

namespace {

class ListaEPEC : public ::testing::Test {
protected:
    void SetUp() override
    {
        db_->OnContaining("/*9038*/")
            .Returns({Col("SEL", ftInteger), Col("ID_NOTA_FISCAL", ftFloat), Col("NUMERO_DOCUMENTO", ftInteger), Col("SITUACAO", ftString, 1),
                      Col("QTD_ERROS", ftInteger), Col("QTD_AUTORIZADOS", ftInteger), Col("QTD_TOTAL", ftInteger)},
                     {{1, 71.0, 1501, "P", 2, 1, 3}, {0, 72.0, 1502, "A", 2, 1, 3}, {1, 73.0, 1503, "R", 2, 1, 3}});
        db_->OnContaining("PKG_NOTA_FISCAL.GERAR_NFE").Affects(1);
        db_->OnDataSet("Q_NFeSelecionada").Do([this](const ExecutedStatement&) {
            ScriptRows r;
            for (double id : Chave(1)) r.push_back({id});
            return ScriptAnswer::MakeRows({Col("id_nota_fiscal", ftFloat)}, r);
        });
        selecionada_ = std::make_unique<TQuery>(QStringLiteral("Data_Base"));
        selecionada_->Name(QStringLiteral("Q_NFeSelecionada"));
        selecionada_->SQL.Add(QStringLiteral("SELECT NF.ID_NOTA_FISCAL FROM NORVA_NFE.NOTA_FISCAL NF WHERE 1 = 1"));
        progresso_ = new TRichEdit(nullptr);
    }
    void TearDown() override { delete progresso_; }
    std::unique_ptr<TF_eDocContingenciaEPEC> Lista()
    {
        TTelaContingenciaEPEC tela{[this](TQuery* q) {
                                       for (q->First(); !q->Eof(); q->Next()) resolvidas_ << q->FieldByName("ID_NOTA_FISCAL").AsFloat();
                                       progresso_->Lines().Add(QStringLiteral("NFe resolvida"));
                                   },
                                   selecionada_.get(), progresso_};
        auto f = std::make_unique<TF_eDocContingenciaEPEC>(nullptr, tela);
        f->b_localizaClick(f->b_localiza);
        return f;
    }
    QList<double> Chave(int chave)
    {
        QList<double> r;
        const ScriptTable& t = db_->Table(QStringLiteral("NORVA.CLAUSULA_IN"));
        for (int i = 0; i < t.Count(); ++i)
            if (t.Value(i, QStringLiteral("CHAVE")).ToInt() == chave) r << t.Value(i, QStringLiteral("NUMERO")).ToDouble();
        return r;
    }
    ScopedScriptedDatabase db_;
    DialogScript dialogs_;
    std::unique_ptr<TQuery> selecionada_;
    TRichEdit* progresso_;
    QList<double> resolvidas_;
};

} // namespace

TEST_F(ListaEPEC, TheCountersAndTheMarks)
{
    auto f = Lista();
    EXPECT_EQ(f->lblTransmQTD->Caption(), QStringLiteral("0 / 3"));
    EXPECT_EQ(f->lblAutorizadosQTD->Caption(), QStringLiteral("1"));
    EXPECT_EQ(f->lblErrosQTD->Caption(), QStringLiteral("2"));
    f->b_DesmarcarTodos->Click();
    f->b_InverterSelecao->Click();
    QList<int> marcas;
    for (f->Q_Nota->First(); !f->Q_Nota->Eof(); f->Q_Nota->Next()) marcas << f->Q_Nota->FieldByName("SEL").AsInteger();
    EXPECT_EQ(marcas, (QList<int>{1, 1, 1}));
    EXPECT_EQ(db_->FindLast(QStringLiteral("select 1 from dual")), nullptr) << "the marks are never written";
}

// "Resolver" rebuilds the marked invoices only, and only they stay listed through key 2; the
// resolve works through the whole list, the progress never beyond the rows listed.
TEST_F(ListaEPEC, TheMarkedInvoicesAreRebuiltAndTheWholeListResolved)
{
    for (bool regerar : {false, true}) {
        SCOPED_TRACE(regerar);
        resolvidas_.clear();
        db_->ClearLog();
        auto f = Lista();
        if (regerar) f->b_Resolver->Click();
        else f->B_Grava->Click();
        EXPECT_EQ(resolvidas_, (QList<double>{71.0, 72.0, 73.0}));
        EXPECT_EQ(Chave(1), (QList<double>{71.0, 73.0}));
        EXPECT_EQ(Chave(2), (QList<double>{71.0, 73.0}));
        const auto regeradas = db_->FindAll(QStringLiteral("PKG_NOTA_FISCAL.GERAR_NFE"));
        ASSERT_EQ(regeradas.size(), regerar ? 2u : 0u);
        if (regerar) {
            EXPECT_EQ(regeradas[0]->Param("p_id_nota_fiscal").ToDouble(), 71.0);
            EXPECT_TRUE(regeradas[1]->Committed());
        }
        EXPECT_EQ(f->RichProgresso->Text().trimmed().split('\n').last(), QStringLiteral("Processo Concluído"));
        EXPECT_TRUE(f->RichProgresso->Text().contains(QStringLiteral("NFe resolvida"))) << "the screen's log copied";
        EXPECT_TRUE(f->B_Grava->Enabled());
        EXPECT_EQ(f->lblTransmQTD->Caption(), QStringLiteral("3 / 3"));
    }
    // However the resolve moves, the progress stops at the rows listed.
    TTelaContingenciaEPEC vaiEVolta{[](TQuery* q) {
                                        for (int i = 0; i < 3; ++i)
                                            for (q->First(); !q->Eof(); q->Next()) {
                                            }
                                    },
                                    selecionada_.get(), progresso_};
    TF_eDocContingenciaEPEC g(nullptr, vaiEVolta);
    g.b_localizaClick(g.b_localiza);
    g.B_Grava->Click();
    EXPECT_EQ(g.lblTransmQTD->Caption(), QStringLiteral("3 / 3"));
}

// The rebuild commits its rows inside the block, while the replication mode is still on.
TEST_F(ListaEPEC, TheRebuildCommitsBeforeLeavingTheReplicationMode)
{
    auto f = Lista();
    f->b_Resolver->Click();
    const ExecutedStatement* bloco = db_->FindLast(QStringLiteral("PKG_NOTA_FISCAL.GERAR_NFE"));
    ASSERT_NE(bloco, nullptr);
    const QString sql = bloco->SQL;
    const int itens = sql.indexOf(QStringLiteral("GERAR_ITEM_NFE"));
    const int commit = sql.indexOf(QStringLiteral("COMMIT;"));
    const int sai = sql.indexOf(QStringLiteral("DISABLE_REPLICATION_MODE"));
    ASSERT_GE(itens, 0);
    EXPECT_GT(commit, itens) << sql.toStdString();
    EXPECT_LT(commit, sai) << sql.toStdString();
}

// While the list is sent neither button nor any column of the grid can be taken; after it
// (also after a failure) all of them can again.
TEST_F(ListaEPEC, NoColumnCanBeSelectedWhileTheListIsSent)
{
    for (bool falha : {false, true}) {
        SCOPED_TRACE(falha);
        std::unique_ptr<TF_eDocContingenciaEPEC> f;
        QList<bool> durante;
        TTelaContingenciaEPEC tela{[&](TQuery*) {
                                       durante << f->B_Grava->Enabled() << f->b_Resolver->Enabled();
                                       for (int i = 0; i < f->cxGridNFeTB->ColumnCount(); ++i)
                                           durante << f->cxGridNFeTB->Columns(i)->Options.Focusing;
                                       if (falha) throw Exception(QStringLiteral("servidor fora"));
                                   },
                                   selecionada_.get(), progresso_};
        f = std::make_unique<TF_eDocContingenciaEPEC>(nullptr, tela);
        f->b_localizaClick(f->b_localiza);
        ASSERT_GT(f->cxGridNFeTB->ColumnCount(), 1);
        try {
            f->B_Grava->Click();
        } catch (const Exception&) {
        }
        ASSERT_FALSE(durante.isEmpty());
        EXPECT_EQ(durante.count(false), durante.size()) << "nothing is taken while it runs";
        EXPECT_TRUE(f->B_Grava->Enabled());
        EXPECT_TRUE(f->b_Resolver->Enabled());
        for (int i = 0; i < f->cxGridNFeTB->ColumnCount(); ++i) EXPECT_TRUE(f->cxGridNFeTB->Columns(i)->Options.Focusing) << i;
    }
}
