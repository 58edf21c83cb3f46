// Freight letters of the native screen with the scripted database: the ticked CT-e of
// the trip tab split into letters never printed (printed and recorded) and letters
// printed before (the reprint rule: a draft marked "Sem Valor" without the right, the
// "Modo Rascunho." question with it), and an empty selection refused.
#include "NativoTeste.h"
#include "edoc/common/U_eDocImpressaoDocumentos.h"
#include "platform/core/Exceptions.h"
#include "platform/report/PPReport.h"
#include "platform/ui/CxGrid.h"
#include "tests/edoc/TelasEdocTeste.h"

namespace {

struct TCTeFreteNativo {
    double id;
    QString situacao = QStringLiteral("A");
    int formaEmissao = 1;
    int impressa = 0;
    int sel = 1;
};

// The texts of each page of a report, pages apart by "||".
QString TextosCartaFreteNativo(TppReport& r)
{
    r.Prepare();
    QStringList t;
    for (const TRpPage& p : r.Pages()) t << p.Texts().join(QLatin1Char('|'));
    return t.join(QStringLiteral("||"));
}

class FreteNativo : public NativoTeste {
protected:
    void SetUp() override
    {
        NativoTeste::SetUp();
        if (HasFatalFailure()) return;
        db_->AllowUnmatched(true);
        ViagensDosCTes(ctes_, 100);
        db_->OnDataSet(QStringLiteral("Q_CTeSelecionado")).Do([this](const ExecutedStatement&) {
            ScriptRows l;
            for (const TCTeFreteNativo& c : ctes_)
                if (c.sel == 1) l.push_back({c.id, c.id + 100, c.situacao, QStringLiteral("CTe"), c.formaEmissao, c.impressa, c.id * 10, 9101.0});
            return ScriptAnswer::MakeRows({Col("ID_CTE", ftFloat), Col("NUMERO_DOCUMENTO", ftFloat), Col("SITUACAO", ftString, 1),
                                           Col("ESPECIE", ftString, 5), Col("FORMA_EMISSAO", ftInteger), Col("IMPRESSA", ftInteger),
                                           Col("SEQUENCIAL_CARTA_FRETE", ftFloat), Col("EMITENTE_ID_ENTIDADE", ftFloat)},
                                          l);
        });
        // The letters answer from the CT-e put under the key they are asked for.
        for (const char* q : {"Q_CartaFrete", "Q_CartaFreteImpressa"})
            db_->OnDataSet(QString::fromLatin1(q)).Do([this](const ExecutedStatement& st) {
                std::vector<Col> colunas{Col("SEQUENCIAL_CARTA_FRETE", ftFloat), Col("ID_CTE", ftFloat), Col("NUMERO_CARTA_FRETE", ftString, 13),
                                         Col("REGISTRO_CIOT", ftString, 12), Col("NUMERO_DOCUMENTO", ftInteger), Col("SALDO_RECEBER", ftFloat),
                                         Col("MOTORISTA_NOME", ftString, 60)};
                AcrescentaColunasImpressaoCartaFrete(colunas);
                const int chave = st.Param(QStringLiteral("CHAVE")).ToInt();
                ScriptRows l;
                for (const TCTeFreteNativo& c : ctes_)
                    if (c.sel == 1 && !(c.situacao != QStringLiteral("A") && c.formaEmissao == 1) && (c.impressa == 1 ? 5 : 6) == chave)
                        l.push_back({c.id * 10, c.id, QStringLiteral("00100000%1").arg(int(c.id) + 100, 5, 10, QLatin1Char('0')),
                                     c.impressa ? QStringLiteral("123456789012") : QString(), int(c.id) + 100, 700.0 + c.id,
                                     QStringLiteral("MOTORISTA %1").arg(int(c.id))});
                for (std::vector<Variant>& linha : l) linha.resize(colunas.size(), Variant(Null));
                return ScriptAnswer::MakeRows(colunas, l);
            });
        db_->OnDataSet(QStringLiteral("qryImpressaocartaFrete"))
            .Returns({Col("ID_CTE_CARTA_FRETE_EMISSAO", ftFloat), Col("ID_CTE_CARTA_FRETE", ftFloat), Col("USUARIO", ftString, 30), Col("DATA", ftDateTime)},
                     {});
        db_->OnContaining(QStringLiteral("INSERT INTO NORVA_FIS.CTE_CARTA_FRETE_EMISSAO")).Affects(1);
        db_->OnDataSet(QStringLiteral("Q_RetirarCabecalhoCartaFrete")).Returns({Col("X", ftInteger)}, {});
        db_->OnContaining(QStringLiteral("SELECT LOGOTIPO FROM NORVA_FIS.EMPRESA")).Returns({Col("LOGOTIPO", ftBlob)}, {});
        db_->OnDataSet(QStringLiteral("Q_UsuarioSegundaVia")).Do([this](const ExecutedStatement&) {
            ScriptRows l;
            if (direitoSegundaVia_) l.push_back({db_->User()});
            return ScriptAnswer::MakeRows({Col("USUARIO", ftString, 30)}, l);
        });
        db_->SetSequence(QStringLiteral("NORVA_FIS.SQ_CTE_CARTA_FRETE_EMISSAO"), 500);
    }
    // The letters recorded as printed, "letter/user".
    QStringList Impressoes()
    {
        QStringList r;
        for (const ExecutedStatement* st : db_->FindAll(QStringLiteral("INSERT INTO NORVA_FIS.CTE_CARTA_FRETE_EMISSAO")))
            r << st->Param(QStringLiteral("ID_CTE_CARTA_FRETE")).ToString() + "/" + st->Param(QStringLiteral("USUARIO")).ToString();
        return r;
    }
    QStringList Chave(int chave)
    {
        QStringList r;
        for (const ExecutedStatement* st : db_->FindAll(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN")))
            if (st->Param(QStringLiteral("CHAVE")).ToInt() == chave) r << st->Param(QStringLiteral("DADOS")).ToString();
        return r;
    }
    // Every preview shown from now on, as its page texts.
    void Previews(TF_eDoc_Nativo& f, int n)
    {
        for (int i = 0; i < n; ++i)
            modal_.On(QStringLiteral("TF_Preview"), [this, &f](TForm&) {
                mostrados_ << TextosCartaFreteNativo(*f.cartaFrete->ppCartaFrete);
                return mrOk;
            });
    }
    std::vector<TCTeFreteNativo> ctes_;
    bool direitoSegundaVia_ = false;
    QStringList mostrados_;
};

} // namespace

// Ticked on the trip tab: a normal CT-e not authorised is warned about and left out, a
// new letter is recorded and previewed as a freight letter, a letter printed before is
// previewed as a draft with its CIOT notices and recorded nowhere, an unticked CT-e is
// not looked at; the buttons come back and the draft marks go with that reprint.
TEST_F(FreteNativo, NewLettersArePrintedAndRecordedAndPrintedOnesAreDrafts)
{
    ctes_ = {TCTeFreteNativo{1, QStringLiteral("D")}, TCTeFreteNativo{2}, TCTeFreteNativo{3, QStringLiteral("D"), 5, 1},
             TCTeFreteNativo{4, QStringLiteral("A"), 1, 0, 0}};
    auto f = TelaViagem();
    dialogs_.Expect(QStringLiteral("O CT-e 101 Não esta com situação Autorizada! Por favor Verifique."));
    Previews(*f, 2);
    f->imprimeCartaFrete(false);
    dialogs_.VerifyAllUsed();
    ASSERT_EQ(mostrados_.size(), 2);
    const QStringList nova = mostrados_[0].split('|');
    EXPECT_TRUE(nova.contains(QStringLiteral("CARTA FRETE"))) << mostrados_[0].toStdString();
    EXPECT_TRUE(nova.contains(QStringLiteral("0010000000102")));
    EXPECT_TRUE(mostrados_[0].contains(QStringLiteral("NÃO VALE PARA RECEBIMENTO DE FRETE")));
    EXPECT_FALSE(nova.contains(QStringLiteral("Sem Valor")));
    EXPECT_FALSE(mostrados_[0].contains(QStringLiteral("0010000000103")));
    const QStringList reimpressa = mostrados_[1].split('|');
    EXPECT_TRUE(reimpressa.contains(QStringLiteral("CONTRATO DE TRANSPORTES"))) << mostrados_[1].toStdString();
    EXPECT_TRUE(mostrados_[1].contains(QStringLiteral("REGISTRO NO CIOT: 123456789012")));
    EXPECT_EQ(reimpressa.count(QStringLiteral("Sem Valor")), 3);
    EXPECT_EQ(Impressoes(), (QStringList{"20/" + db_->User()}));
    EXPECT_EQ(Chave(6), QStringList{"2"});
    EXPECT_EQ(Chave(5), QStringList{"3"});
    EXPECT_TRUE(f->btnImprime->Enabled());
    EXPECT_FALSE(f->cartaFrete->pplblSemValor1->Enabled);
}

// With the reprint right the question names the printed letters and starts ticked:
// Yes ticked is a draft recorded nowhere, Yes cleared records one printing per letter
// without marks, No shows nothing.
TEST_F(FreteNativo, TheReprintRightAsksAndOnlyAClearedDraftBoxRecords)
{
    struct Caso {
        int resposta;
        bool rascunho;
        int impressoes;
        int mostrados;
    };
    direitoSegundaVia_ = true;
    for (const Caso& c : {Caso{mrYes, true, 0, 1}, Caso{mrYes, false, 2, 1}, Caso{mrNo, true, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.resposta) + (c.rascunho ? " draft" : " valid"));
        ctes_ = {TCTeFreteNativo{3, QStringLiteral("A"), 1, 1}, TCTeFreteNativo{4, QStringLiteral("A"), 1, 1}};
        const int antes = Impressoes().size();
        mostrados_.clear();
        auto f = TelaViagem();
        dialogs_.ExpectWithCheckBox(QStringLiteral("Carta Frete  Nº [10000000103, 10000000104] já impressa.\r\nDeseja reimprimir?"), c.resposta,
                                    c.rascunho);
        Previews(*f, c.mostrados);
        f->imprimeCartaFrete(false);
        dialogs_.VerifyAllUsed();
        ASSERT_EQ(mostrados_.size(), c.mostrados);
        EXPECT_EQ(Impressoes().size() - antes, c.impressoes);
        if (c.mostrados) EXPECT_EQ(mostrados_[0].split('|').count(QStringLiteral("Sem Valor")), c.rascunho ? 6 : 0);
        ASSERT_FALSE(dialogs_.Calls().empty());
        EXPECT_EQ(dialogs_.Calls().back().checkBox, QStringLiteral("Modo Rascunho."));
        EXPECT_TRUE(dialogs_.Calls().back().checkedShown);
    }
    EXPECT_EQ(Impressoes().mid(Impressoes().size() - 2), (QStringList{"30/" + db_->User(), "40/" + db_->User()}));
}

// Nothing ticked: the warning, no letter asked for, the buttons back.
TEST_F(FreteNativo, AnEmptySelectionIsRefused)
{
    ctes_ = {TCTeFreteNativo{5, QStringLiteral("A"), 1, 0, 0}};
    auto f = TelaViagem();
    dialogs_.Expect(QStringLiteral("Nenhum Documento Selecionado para ser Impresso!"));
    EXPECT_THROW(f->imprimeCartaFrete(false), EAbort);
    dialogs_.VerifyAllUsed();
    EXPECT_TRUE(db_->ByDataSet(QStringLiteral("Q_CartaFrete")).empty());
    EXPECT_TRUE(Impressoes().isEmpty());
    EXPECT_TRUE(f->btnImprime->Enabled());
}

namespace {

// The CT-e of the trip tab that are not authorised, in their conference reports.
class DacteConferenciaNativo : public FreteNativo {
protected:
    void SetUp() override
    {
        FreteNativo::SetUp();
        if (HasFatalFailure()) return;
        db_->OnDataSet(QStringLiteral("Q_CTeSelecionado")).Do([this](const ExecutedStatement&) {
            ScriptRows l;
            for (const TCTeFreteNativo& c : ctes_)
                if (c.sel == 1) l.push_back({c.id, c.id + 100, c.situacao, 1, c.impressa, QStringLiteral("K%1").arg(int(c.id)), QString()});
            // `impressa` stands for the manual category here.
            return ScriptAnswer::MakeRows({Col("ID_CTE", ftFloat), Col("NUMERO_DOCUMENTO", ftFloat), Col("SITUACAO", ftString, 1),
                                           Col("FORMA_EMISSAO", ftInteger), Col("DOCUMENTO_MANUAL", ftInteger), Col("CHAVE_ACESSO", ftString, 44),
                                           Col("ARQUIVO_CTE", ftString, 10)},
                                          l);
        });
        db_->OnDataSet(QStringLiteral("Q_DacteConferencia")).Do([this](const ExecutedStatement& st) {
            const int manual = st.Param(QStringLiteral("manual")).ToInt();
            ScriptRows l;
            for (const TCTeFreteNativo& c : ctes_)
                if (c.sel == 1 && c.situacao != QStringLiteral("A") && c.impressa == manual)
                    l.push_back({c.id, int(c.id) + 100, QStringLiteral("FRIGORIFICO DEMO"), 850.0});
            std::vector<Col> colunas{Col("ID_CTE", ftFloat), Col("NUMERO_DOCUMENTO", ftInteger), Col("EMITENTE", ftString, 60),
                                     Col("VALOR_PREST_SERVICO_TOTAL", ftFloat)};
            for (const char* c : {"ICMS_BASE_CALCULO", "ICMS_ALIQUOTA", "ICMS_ALIQUOTA_REDUCAO", "ICMS_VALOR", "VALOR_TOTAL_CARGA",
                                  "CTESUB_VALOR_DOCUMENTO", "VALOR_PRESTACAO_SERV_RECEBER"})
                colunas.push_back(Col(c, ftFloat));
            for (const char* c : {"CIDADE_INICIO", "UF_INICIO", "CIDADE_FIM", "UF_FIM", "CFOP", "CFOP_DESCRICAO", "ICMS_SITUACAO_DESCRICAO", "EMPRESA",
                                  "CARGA_QUANTIDADE", "CARGA_TIPO_MEDIDA", "RESPONSAVEL_SEGURO_DESCRICAO", "NOME_SEGURADORA", "NUMERO_APOLICE",
                                  "NUMERO_AVERBACAO", "SERIE", "DATA_EMISSAO", "CHAVE_ACESSO", "SITUACAO", "CNPJ_EMITENTE", "REMETENTE", "DESTINATARIO", "TOMADOR",
                                  "OBSERVACOES_GERAIS"})
                colunas.push_back(Col(c, ftString, 60));
            for (std::vector<Variant>& linha : l) linha.resize(colunas.size(), Variant(Null));
            return ScriptAnswer::MakeRows(colunas, l);
        });
        for (const char* q : {"Q_DocDacte", "Q_ServicoDacte", "Q_DacteTransportador"})
            db_->OnDataSet(QString::fromLatin1(q)).Returns({Col("X", ftString, 10)}, {});
    }
};

} // namespace

// Two typed CT-e go under key 5 and show in the DACTE for checking, counted "1/1" and
// "1/2"; a manual one goes under key 25 and shows in the manual receipt, counted from 1
// again; an unticked CT-e is left out; the buttons come back.
TEST_F(DacteConferenciaNativo, TypedCTeShowInTheConferenceAndManualOnesInTheReceipt)
{
    ctes_ = {TCTeFreteNativo{1, QStringLiteral("D")}, TCTeFreteNativo{2, QStringLiteral("D")}, TCTeFreteNativo{3, QStringLiteral("D"), 1, 1},
             TCTeFreteNativo{4, QStringLiteral("D"), 1, 0, 0}};
    auto f = TelaViagem();
    QStringList mostrados;
    for (int i = 0; i < 2; ++i)
        modal_.On(QStringLiteral("TF_Preview"), [&](TForm&) {
            TppReport* r = mostrados.isEmpty() ? f->DacteConferencia : f->ppRCT;
            mostrados << TextosCartaFreteNativo(*r);
            return mrOk;
        });
    f->previewCTe();
    ASSERT_EQ(mostrados.size(), 2) << f->RichProgresso->Text().toStdString();
    EXPECT_TRUE(mostrados[0].contains(QStringLiteral("DACTE para Conferência")));
    EXPECT_TRUE(mostrados[0].split('|').contains(QStringLiteral("1/1")));
    EXPECT_TRUE(mostrados[0].split('|').contains(QStringLiteral("1/2")));
    EXPECT_TRUE(mostrados[0].contains(QStringLiteral("101")));
    EXPECT_TRUE(mostrados[0].contains(QStringLiteral("102")));
    EXPECT_FALSE(mostrados[0].contains(QStringLiteral("103")));
    EXPECT_TRUE(mostrados[1].contains(QStringLiteral("Recibo de Conhecimento de Transporte")));
    EXPECT_TRUE(mostrados[1].split('|').contains(QStringLiteral("1/1")));
    EXPECT_FALSE(mostrados[1].split('|').contains(QStringLiteral("1/2")));
    QStringList chave5, chave25;
    for (const ExecutedStatement* st : db_->FindAll(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN"))) {
        if (st->Param(QStringLiteral("CHAVE")).ToInt() == 5) chave5 << st->Param(QStringLiteral("DADOS")).ToString();
        if (st->Param(QStringLiteral("CHAVE")).ToInt() == 25) chave25 << st->Param(QStringLiteral("DADOS")).ToString();
    }
    EXPECT_EQ(chave5, (QStringList{"1", "2"}));
    EXPECT_EQ(chave25, QStringList{"3"});
    EXPECT_FALSE(f->RichProgresso->Text().contains(QStringLiteral("ainda não está disponível")));
    EXPECT_TRUE(f->btnImprime->Enabled());
}

// "Documentos" on the trip tab opens the transport documents form over the ticked CT-e
// (key 16) with this screen as its opener; a letter previewed from it gets its purchase
// invoice once the form is closed.
TEST_F(FreteNativo, TheDocumentsButtonOpensTheTransportFormAndBooksTheLettersInvoices)
{
    ctes_ = {TCTeFreteNativo{2}, TCTeFreteNativo{3, QStringLiteral("A"), 1, 0, 0}};
    auto f = TelaViagem();
    Previews(*f, 1);
    dialogs_.Allow(QStringLiteral("Processo Concluído!"));
    TComponent* dono = nullptr;
    modal_.On(QStringLiteral("TF_eDocImpressaoDocumentos"), [&](TForm& form) {
        auto& d = dynamic_cast<TF_eDocImpressaoDocumentos&>(form);
        dono = d.Owner();
        EXPECT_EQ(Chave(16), QStringList{"2"}) << "the ticked CT-e are under key 16 before the form opens";
        d.chkCartaFrete->Checked(true);
        d.B_VisualizaClick(d.B_Visualiza);
        return mrCancel;
    });
    f->btnDocumentosClick(f->btnDocumentos);
    EXPECT_EQ(modal_.Shown().count(QStringLiteral("TF_eDocImpressaoDocumentos")), 1);
    EXPECT_EQ(dono, f.get());
    ASSERT_EQ(mostrados_.size(), 1);
    QStringList geradas;
    for (const ExecutedStatement* st : db_->FindAll(QStringLiteral("PKG_CTE.gerar_nota_entrada_carta_frete")))
        geradas << st->Param(QStringLiteral("id_cte")).ToString();
    EXPECT_EQ(geradas, QStringList{"2"});
    EXPECT_FALSE(f->RichProgresso->Text().contains(QStringLiteral("ainda não está disponível")));
}

// The CT-e documents form reaches the letters through the screen that opens it: the
// native screen answers for them with its own selection.
TEST_F(FreteNativo, TheDocumentsFormReachesTheLettersOfThisScreen)
{
    ctes_ = {TCTeFreteNativo{2}};
    auto f = TelaViagem();
    auto* abridor = dynamic_cast<IDocumentosTransporteEdoc*>(static_cast<TComponent*>(f.get()));
    ASSERT_NE(abridor, nullptr);
    Previews(*f, 1);
    abridor->imprimeCartaFrete(false);
    ASSERT_EQ(mostrados_.size(), 1);
    EXPECT_TRUE(mostrados_[0].split('|').contains(QStringLiteral("0010000000102")));
    EXPECT_EQ(Impressoes(), (QStringList{"20/" + db_->User()}));
}

// The fuelling orders are previewed with the action buttons off, the screen itself usable,
// and the buttons come back after the preview.
TEST_F(FreteNativo, TheFuellingPreviewTurnsOffTheActionButtonsOnly)
{
    ctes_ = {TCTeFreteNativo{2}};
    auto f = TelaViagem();
    db_->OnDataSet(QStringLiteral("Q_CTE_Viagem_Abastecimento"))
        .Do([](const ExecutedStatement&) {
            std::vector<Col> colunas{Col("CODIGO_ORDEM_ABASTECIMENTO", ftFloat), Col("PAG_PAR_IMPAR", ftInteger)};
            for (const char* c : {"NUMERO_DOCUMENTO", "FORNECEDOR_NOME", "VEICULO", "PLACA", "MOTORISTA", "QUANTIDADE_ABASTECIMENTO",
                                  "VALOR_TOTAL", "MATERIAL_COMBUSTIVEL", "MOTORISTA_CPF", "GERENTE", "DATA_HORA", "EMITENTE_NOME",
                                  "EMITENTE_CNPJ", "EMITENTE_IE", "EMITENTE_ENDERECO", "EMITENTE_NUMERO", "EMITENTE_CIDADE", "EMITENTE_UF",
                                  "EMITENTE_TELEFONE"})
                colunas.push_back(Col(c, ftString, 40));
            std::vector<Variant> linha{7.0, 1};
            linha.resize(colunas.size(), Variant(Null));
            return ScriptAnswer::MakeRows(colunas, {linha});
        });
    bool telaDurante = false, botaoDurante = true;
    modal_.On(QStringLiteral("TF_Preview"), [&](TForm&) {
        telaDurante = f->Enabled();
        botaoDurante = f->btnImprime->Enabled();
        return mrOk;
    });
    f->previewAbastecimentoViagem(false);
    EXPECT_EQ(modal_.Shown().count(QStringLiteral("TF_Preview")), 1);
    EXPECT_TRUE(telaDurante);
    EXPECT_FALSE(botaoDurante);
    EXPECT_TRUE(f->Enabled());
    EXPECT_TRUE(f->btnImprime->Enabled());
}
