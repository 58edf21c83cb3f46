// The trip tab of the native screen with the scripted database: a tick enables the
// actions of the ticked CT-e's species, the billing undo calls the package once per
// ticked CT-e with its trip, and the remark checks of CT-e and invoices.
#include "NativoTeste.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CxGrid.h"

namespace {

struct TCTeViagemTeste {
    double id;
    QString especie = QStringLiteral("CTe");
    QString situacao = QStringLiteral("D");
    int foraSistema = 0;
    int sel = 1;
};

class ViagemNativo : public NativoTeste {
protected:
    void SetUp() override
    {
        NativoTeste::SetUp();
        if (HasFatalFailure()) return;
        db_->AllowUnmatched(true);
        ViagensDosCTes(ctes_, -100);
        db_->OnDataSet(QStringLiteral("Q_CTeSelecionado")).Do([this](const ExecutedStatement&) {
            ScriptRows l;
            for (const TCTeViagemTeste& c : ctes_)
                if (c.sel == 1) l.push_back({c.id, c.id - 100, c.situacao, c.especie, c.foraSistema, 0, 0, Variant(Null)});
            return ScriptAnswer::MakeRows({Col("ID_CTE", ftFloat), Col("NUMERO_DOCUMENTO", ftFloat), Col("SITUACAO", ftString, 1),
                                           Col("ESPECIE", ftString, 5), Col("DOCUMENTO_EMITIDO_FORA_SISTEMA", ftInteger),
                                           Col("DOCUMENTO_MANUAL", ftInteger), Col("CTE_IMPORTADO_TERCEIRO", ftInteger),
                                           Col("ID_NOTA_FISCAL", ftFloat)},
                                          l);
        });
        db_->OnContaining(QStringLiteral("nvl(cte_permitir_faturar,1) cte_permitir_faturar")).Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("cte_permitir_faturar", ftInteger)}, {{permissao_}});
        });
        db_->OnContaining(QStringLiteral("pkg_cte.DESFATURAR_CTE")).Affects(0);
    }
    std::vector<const ExecutedStatement*> Desfaturamentos()
    {
        std::vector<const ExecutedStatement*> r;
        for (const ExecutedStatement& st : db_->Executed())
            if (st.SQL.contains(QStringLiteral("pkg_cte.DESFATURAR_CTE"))) r.push_back(&st);
        return r;
    }
    std::vector<TCTeViagemTeste> ctes_;
    int permissao_ = 1;
};

} // namespace

// The last ticked CT-e decides: electronic, every action; paper, only print and preview
// (the commitment term hidden); none, no action; one issued outside the system keeps
// "Cancela" whatever its kind.
TEST_F(ViagemNativo, ATickEnablesTheActionsOfTheCTesSpecies)
{
    struct Caso {
        const char* especie;
        int foraSistema;
        int sel;
        bool envia, imprime, cancela, termo;
    };
    for (const Caso& c : {Caso{"CTe", 0, 1, true, true, true, true}, Caso{"CT", 0, 1, false, true, false, false},
                          Caso{"CT", 1, 1, false, true, true, false}, Caso{"CTe", 0, 0, false, false, false, true},
                          Caso{"NFe", 1, 1, false, false, true, true}}) {
        SCOPED_TRACE(std::string(c.especie) + " " + std::to_string(c.foraSistema) + " " + std::to_string(c.sel));
        ctes_ = {TCTeViagemTeste{201, QStringLiteral("CTe")}, TCTeViagemTeste{202, QString::fromLatin1(c.especie), QStringLiteral("D"), c.foraSistema}};
        ctes_[0].sel = c.sel;
        ctes_[1].sel = c.sel;
        auto f = TelaViagem();
        f->habilitarBotoes(false, false);
        f->btnTermoCompromisso->Visible(true);
        f->cxGridDBTViagemSelPropertiesEditValueChanged(nullptr);
        EXPECT_EQ(f->btnEnvia->Enabled(), c.envia);
        EXPECT_EQ(f->btnResolve->Enabled(), c.envia);
        EXPECT_EQ(f->btnDocumentos->Enabled(), c.envia);
        EXPECT_EQ(f->btnImprime->Enabled(), c.imprime);
        EXPECT_EQ(f->btnPreview->Enabled(), c.imprime);
        EXPECT_EQ(f->btnCancela->Enabled(), c.cancela);
        EXPECT_EQ(f->btnTermoCompromisso->Visible(), c.termo);
    }
    // An electronic CT-e enables the commitment term but never shows a hidden one.
    ctes_ = {TCTeViagemTeste{201, QStringLiteral("CTe")}};
    auto f = TelaViagem();
    f->btnTermoCompromisso->Visible(false);
    f->cxGridDBTViagemSelPropertiesEditValueChanged(nullptr);
    EXPECT_TRUE(f->btnTermoCompromisso->Enabled());
    EXPECT_FALSE(f->btnTermoCompromisso->Visible());
}

// Two ticked CT-e of trip 40: the package once per CT-e with the same trip; the screen
// says it is done and the buttons come back.
TEST_F(ViagemNativo, TheUndoCallsThePackageOncePerTickedCTe)
{
    ctes_ = {TCTeViagemTeste{301}, TCTeViagemTeste{302}, TCTeViagemTeste{303, QStringLiteral("CTe"), QStringLiteral("D"), 0, 0}};
    auto f = TelaViagem();
    dialogs_.Expect(QStringLiteral("Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?"), mrYes);
    dialogs_.Expect(QStringLiteral("Processamento Concluído!"));
    f->btnDesfazerFaturamentoCTeClick(nullptr);
    dialogs_.VerifyAllUsed();
    const auto chamadas = Desfaturamentos();
    ASSERT_EQ(chamadas.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(chamadas[i]->SQL.contains(QStringLiteral("DESFATURAR_CTE(:id_cte_viagem, :id_cte)")));
        EXPECT_EQ(chamadas[i]->Param(QStringLiteral("id_cte_viagem")).ToDouble(), 40.0);
        EXPECT_EQ(chamadas[i]->Param(QStringLiteral("id_cte")).ToDouble(), 301.0 + double(i));
        EXPECT_TRUE(chamadas[i]->Committed());
    }
    EXPECT_TRUE(f->btnEnvia->Enabled());
}

// Refusals stop before any write: no permission, a CT-e out of typing, a No.
TEST_F(ViagemNativo, TheUndoIsRefusedBeforeAnyWrite)
{
    struct Caso {
        const char* nome;
        int permissao;
        const char* situacao;
        const char* aviso;
        int resposta;
    };
    for (const Caso& c : {Caso{"permission", 0, "D", "O seu Usuário não tem Permissão para Manifestar um CTe", mrOk},
                          Caso{"authorised", 1, "A", "Somente é permitido Desfazer o faturamento de CTe´s em digitaçao!", mrOk},
                          Caso{"no", 1, "D", "Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?", mrNo}}) {
        SCOPED_TRACE(c.nome);
        permissao_ = c.permissao;
        ctes_ = {TCTeViagemTeste{401, QStringLiteral("CTe"), QString::fromLatin1(c.situacao)}};
        auto f = TelaViagem();
        dialogs_.ExpectContaining(QString::fromUtf8(c.aviso), c.resposta);
        EXPECT_THROW(f->btnDesfazerFaturamentoCTeClick(nullptr), EAbort);
        dialogs_.VerifyAllUsed();
        EXPECT_TRUE(Desfaturamentos().empty());
    }
}

// A failing package call stops at that CT-e: the one before keeps its undo, the error
// reaches the caller and the buttons come back.
TEST_F(ViagemNativo, AFailingUndoStopsAtItsCTe)
{
    db_->OnContaining(QStringLiteral("pkg_cte.DESFATURAR_CTE")).WhenParam(QStringLiteral("id_cte"), Variant(502.0)).Fails(QStringLiteral("ORA-20010: CTe com MDFe"));
    ctes_ = {TCTeViagemTeste{501}, TCTeViagemTeste{502}, TCTeViagemTeste{503}};
    auto f = TelaViagem();
    dialogs_.Expect(QStringLiteral("Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?"), mrYes);
    EXPECT_THROW(f->btnDesfazerFaturamentoCTeClick(nullptr), Exception);
    const auto chamadas = Desfaturamentos();
    ASSERT_EQ(chamadas.size(), 2u);
    EXPECT_TRUE(chamadas[0]->Committed());
    EXPECT_TRUE(chamadas[1]->Failed());
    EXPECT_TRUE(f->btnEnvia->Enabled());
}

// The CT-e remarks are only for CT-e in typing; a selection of none asks for one.
TEST_F(ViagemNativo, CTeRemarksAreRefusedOutOfTyping)
{
    for (const auto& [situacao, aviso] : std::vector<std::pair<const char*, const char*>>{
             {"P", "Somente é permitido alterar observações de conhecimento de transporte em digitaçao!"},
             {"", "Selecione um conhecimento para prosseguir!"}}) {
        SCOPED_TRACE(situacao);
        ctes_ = {TCTeViagemTeste{601, QStringLiteral("CTe"), QString::fromLatin1(situacao)}};
        if (!*situacao) ctes_[0].sel = 0;
        auto f = TelaViagem();
        dialogs_.Expect(QString::fromUtf8(aviso));
        EXPECT_THROW(f->btnObservacoesViagemClick(nullptr), EAbort);
        dialogs_.VerifyAllUsed();
        EXPECT_TRUE(db_->ByDataSet(QStringLiteral("Q_Observacoes")).empty());
    }
}

// Invoice remarks: a selection out of typing with no cancelled invoice is refused; one
// with a cancelled invoice passes; none asks for one.
TEST_F(ViagemNativo, TheInvoiceRemarkCheckLetsACancelledSelectionThrough)
{
    struct Caso {
        std::vector<const char*> situacoes;
        const char* aviso;
    };
    for (const Caso& c : {Caso{{"D", "A"}, "Somente é permitido alterar observações de notas fiscais em digitaçao!"}, Caso{{"A", "C"}, nullptr},
                          Caso{{"D", "D"}, nullptr}, Caso{{}, "Selecione uma nota para prosseguir!"}}) {
        SCOPED_TRACE(c.situacoes.size());
        ScriptRows linhas;
        for (const char* s : c.situacoes) linhas.push_back({QString::fromLatin1(s), double(linhas.size() + 1)});
        db_->OnContaining(QStringLiteral("FROM TESTE_SITUACOES")).Returns({Col("Situacao", ftString, 1), Col("ID_NOTA_FISCAL", ftFloat)}, linhas);
        auto f = Tela();
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Add(QStringLiteral("SELECT Situacao, ID_NOTA_FISCAL FROM TESTE_SITUACOES"));
        q.Open();
        if (c.aviso) {
            dialogs_.Expect(QString::fromUtf8(c.aviso));
            EXPECT_THROW(f->verificaSelecaoObservacoes(&q), EAbort);
        } else {
            EXPECT_NO_THROW(f->verificaSelecaoObservacoes(&q));
            EXPECT_EQ(q.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger(), 1) << "the form opens on the first selected invoice";
        }
        dialogs_.VerifyAllUsed();
    }
}
