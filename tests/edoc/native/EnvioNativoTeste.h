/*
 * Scripts the database, the card checkout and the clock around the native screen, so that a test
 * controls what a send reads and can check what it writes. Many of the answers installed by SetUp
 * are lambdas that read the fixture's members when a statement runs, so a test may change
 * quantidade_, situacao_ or recibo_ after SetUp and the next query follows. PagamentosComUmaNota
 * adds the payment data when a test asks for it. TelaEnvio then builds the screen and Selecao
 * reopens its selection; after the send, Situacoes, Log and CorDaLinhaNativo read back the result.
 */
#pragma once
// What the native screen's sending tests share: a selection of invoices in
// Q_NFeSelecionada, the invoice's TX2 head and one item, and the state writes answered
// by the scripted database.
#include "NativoTeste.h"
#include "platform/core/Clock.h"
#include "platform/ui/CxGrid.h"
#include "services/integrations/U_CieloCheckout.h"

// The card checkout as the acquirer answers it in a test: every call is recorded, the
// results are the test's.
struct TCheckoutRoteiroNativo {
    // A test replaces these texts to make the query or the capture answer something else. The
    // calls are kept in order, so a query and then a capture of order 3001 leave "consulta 3001"
    // and "captura 3001".
    QString consulta = QStringLiteral("OK");
    QString captura = QStringLiteral("OK");
    QStringList chamadas;
};

// Answers from a script it holds by reference, so a result changed after the screen has created
// its checkout still takes effect. The script must outlive the object; here it is a member of the
// fixture.
class TCieloCheckoutNativoTeste : public TCieloCheckout {
public:
    TCieloCheckoutNativoTeste(TComponent* dono, TCheckoutRoteiroNativo& roteiro) : TCieloCheckout(dono), roteiro_(roteiro) {}
    QString ConsultarPagamentoCheckoutOrderNumber(const QString& pedido, QString& json) override
    {
        roteiro_.chamadas << QStringLiteral("consulta ") + pedido;
        // The caller gets a valid, empty JSON object, whatever result the script gives.
        json = QStringLiteral("{}");
        return roteiro_.consulta;
    }
    QString CapturarTransacao(const QString& pedido, QString&) override
    {
        roteiro_.chamadas << QStringLiteral("captura ") + pedido;
        return roteiro_.captura;
    }

private:
    TCheckoutRoteiroNativo& roteiro_;
};

// The 44 digits agree with the scripted invoice: after the state and the year and month come the
// issuer's CNPJ, model 55, series 001 and number 000001501. Changing the series or number in the
// rows below means changing this key too.
inline const QString kChaveEnvioNativo = QStringLiteral("35261211444777000161550010000015011000150018");

class EnvioNativoTeste : public NativoTeste {
protected:
    void SetUp() override
    {
        NativoTeste::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be asked
        // for here before db_ is used.
        if (HasFatalFailure()) return;
        db_->OnContaining(kSqlVendasNativo).Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("UTILIZA_MONITORAMENTO_VIAGEM", ftInteger), Col("UTILIZA_NFE", ftInteger),
                                           Col("INTEGRA_SAFE_TRACE", ftInteger), Col("NAO_ENVIAR_TRANSP_OP_INTERMUN", ftInteger),
                                           Col("TIPO_PESSOA", ftString, 1)},
                                          {{0, utilizaNFe_, 0, 0, tipoPessoa_}});
        });
        // Groups the invoice does not have: every other tag query and look-up is empty.
        db_->AllowUnmatched(true);
        // Builds quantidade_ rows with rising ids and numbers. With 2 the rows are 7001 with
        // number 1501 and 7002 with number 1502; the first takes chave_, the second has a null
        // key. An empty recibo_ is given as null.
        db_->OnDataSet(QStringLiteral("Q_NFeSelecionada")).Do([this](const ExecutedStatement&) {
            ScriptRows linhas;
            for (int i = 0; i < quantidade_; ++i)
                linhas.push_back({7001.0 + i, 1.0, 1.0, 1501.0 + i, situacao_, i == 0 ? Variant(chave_) : Variant(Null), 0, 1,
                                  recibo_.isEmpty() ? Variant(Null) : Variant(recibo_), Variant(Null), Variant(Null)});
            return ScriptAnswer::MakeRows({Col("id_nota_fiscal", ftFloat), Col("CODIGO_EMPRESA", ftFloat), Col("serie", ftFloat),
                                           Col("numero_documento", ftFloat), Col("situacao", ftString, 1),
                                           Col("chave_acesso", ftString, 44), Col("tipo_documento", ftInteger),
                                           Col("forma_emissao", ftInteger), Col("numero_recibo", ftString, 20),
                                           Col("arquivo_nfe", ftMemo), Col("linha_digitavel", ftString, 200)},
                                          linhas);
        });
        // Answers which selected invoices are not in the state asked for. With situacao_ D, a
        // question about P returns 1501 and one about D returns nothing, apart from the numbers a
        // test adds in foraDoEstado_.
        db_->OnContaining(QStringLiteral("AND NVL(NF.SITUACAO, ' ') <> :situacao")).Do([this](const ExecutedStatement& st) {
            ScriptRows fora;
            if (quantidade_ > 0 && st.Param(QStringLiteral("situacao")).ToString() != situacao_) fora.push_back({1501.0});
            for (double n : foraDoEstado_) fora.push_back({n});
            return ScriptAnswer::MakeRows({Col("NUMERO_DOCUMENTO", ftFloat)}, fora);
        });
        // Invoice 7001 uses chave_, and an empty one gives a null ID_A03. For the others the last
        // digit of the standard key is replaced by that of the id, so 7002 ends in 2: the keys
        // differ, but that digit is not calculated as a check digit.
        db_->OnDataSet(QStringLiteral("Q_TagsNFe")).Do([this](const ExecutedStatement& st) {
            const double id = st.Param(QStringLiteral("id_nota")).ToDouble();
            const QString chave = id == 7001.0 ? chave_ : kChaveEnvioNativo.left(43) + QString::number(int(id) % 10);
            return ScriptAnswer::MakeRows({Col("versao_A02", ftString, 10), Col("ID_A03", ftString, 47), Col("serie_B07", ftInteger),
                                           Col("nNF_B08", ftFloat), Col("tpNF_B11", ftInteger), Col("indIntermed_b25c", ftString, 1),
                                           Col("xNome_E04", ftString, 60), Col("id_nota", ftFloat)},
                                          {{"4.00", chave.isEmpty() ? Variant(Null) : Variant(QStringLiteral("NFe") + chave), 1,
                                            1501.0, 1, Variant(Null), "CLIENTE UM", id}});
        });
        // The answers have columns but no rows, so the payment fields exist while no payment group
        // is due.
        for (const char* pagamento : {"Q_TagsNFePagamentoCartao", "Q_ParteNFe"})
            db_->OnDataSet(QString::fromLatin1(pagamento)).ReturnsNothing({Col("TPAG_YA02", ftString, 2), Col("CHAVE", ftFloat)});
        db_->OnDataSet(QStringLiteral("Q_Parte_YB")).ReturnsNothing({Col("CNPJ_YB02", ftString, 14), Col("CHAVE", ftString, 4)});
        db_->OnDataSet(QStringLiteral("Q_TagsNFeItem"))
            .Returns({Col("nItem_H02", ftInteger), Col("cProd_I02", ftString, 10), Col("id_item_nota", ftFloat)}, {{1, "100", 9001.0}});
        db_->OnContaining(QStringLiteral("SELECT NUMERO_DOCUMENTO, SERIE, CHAVE_ACESSO FROM NORVA_NFE.NOTA_FISCAL"))
            .Returns({Col("NUMERO_DOCUMENTO", ftFloat), Col("SERIE", ftFloat), Col("CHAVE_ACESSO", ftString, 44)},
                     {{1501.0, 1.0, kChaveEnvioNativo}});
        db_->OnContaining(QStringLiteral("SUBSTR(NORVA_NFE.descricao_situacao(:situacao), 1, 100) descricao_situacao FROM DUAL")).Do([](const ExecutedStatement& st) {
            const QString s = st.Param(QStringLiteral("situacao")).ToString();
            return ScriptAnswer::MakeRows({Col("descricao_situacao", ftString, 100)},
                                          {{s == QStringLiteral("A") ? QStringLiteral("Autorizada") : QStringLiteral("Situação ") + s}});
        });
        criaCheckoutAnterior_ = TF_eDoc_Nativo::CriaCieloCheckout;
        // The factory is a static member shared by all screens, and this lambda holds the
        // fixture's address. That is why the previous one is kept first and put back in TearDown.
        TF_eDoc_Nativo::CriaCieloCheckout = [this](TComponent* dono) -> std::unique_ptr<TCieloCheckout> {
            return std::make_unique<TCieloCheckoutNativoTeste>(dono, checkout_);
        };
        for (const char* passo : {"UPDATE NORVA_NFE.NOTA_FISCAL SET situacao", "validaregratransportadora", "numero_recibo = :pNumeroRecibo",
                                  "SET arquivo_nfe", "SET arquivo_tx2", "SETARFORMAEMISSAO", "denegar_nfe_facade"})
            db_->OnContaining(QString::fromLatin1(passo)).Affects(1);
    }

    void TearDown() override
    {
        TF_eDoc_Nativo::CriaCieloCheckout = criaCheckoutAnterior_;
        NativoTeste::TearDown();
    }

    // The first selected invoice is paid by card (order 3001, pre-authorised for its total
    // of 100,00) and its customer is analysed by Supplier Pay.
    void PagamentosComUmaNota()
    {
        // The rows are read when the query runs, so a test can still change vendasCartao_ or
        // historico_ after calling this method.
        db_->OnDataSet(QStringLiteral("Q_VendasCartao")).Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("ID_NOTA_FISCAL", ftFloat), Col("DOCUMENTO", ftString, 30), Col("SEQUENCIAL_PEDIDO", ftFloat),
                                           Col("TIPO_INTEGRACAO_API", ftInteger), Col("VALOR_TOTAL", ftFloat)},
                                          vendasCartao_);
        });
        db_->OnDataSet(QStringLiteral("Q_HistoricoTransacaoCartao")).Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("VIGENCIA_AUTORIZACAO", ftDateTime), Col("VALOR", ftFloat), Col("STATUS", ftInteger),
                                           Col("DESCRICAO_STATUS", ftString, 30)},
                                          {historico_});
        });
        db_->OnDataSet(QStringLiteral("Q_SupplierPayClientes"))
            .Returns({Col("ID_NOTA_FISCAL", ftFloat), Col("documento", ftString, 30)}, {{7001.0, "NFE 1501"}});
        db_->OnContaining(QStringLiteral("NORVA_VEN.pkg_supplier_pay.")).Affects(0);
    }

    // The screen with its NF-e tab shown and the clock that the waits go through.
    std::unique_ptr<TF_eDoc_Nativo> TelaEnvio()
    {
        auto f = Tela();
        // The tab is made visible before it becomes the active page.
        f->TabSheetNFe->TabVisible(true);
        f->PageControl1->ActivePage(f->TabSheetNFe);
        f->FIntervaloConsultaSefaz = 3000;
        return f;
    }
    // The selection as the send and the resolve read it.
    TQuery* Selecao(TF_eDoc_Nativo& f)
    {
        // Closing first forces the query to run again, so the rows reflect the members' present
        // values. The returned query belongs to the screen and is valid only as long as it is.
        f.Q_NFeSelecionada->Close();
        f.Q_NFeSelecionada->Open();
        return f.Q_NFeSelecionada;
    }
    // Gives one letter per state update, in the order they ran, read from the quoted literal in
    // the SQL. The first match in the order A, P, D, C wins, so a statement that names both A and
    // D counts as A; one without any of them gives a question mark.
    std::vector<QString> Situacoes()
    {
        std::vector<QString> s;
        for (const ExecutedStatement* e : db_->FindAll(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET situacao")))
            s.push_back(e->SQL.contains(QStringLiteral("'A'")) ? QStringLiteral("A")
                        : e->SQL.contains(QStringLiteral("'P'"))  ? QStringLiteral("P")
                        : e->SQL.contains(QStringLiteral("'D'"))  ? QStringLiteral("D")
                        : e->SQL.contains(QStringLiteral("'C'"))  ? QStringLiteral("C")
                                                                  : QStringLiteral("?"));
        return s;
    }
    QString Log(TF_eDoc_Nativo& f) const { return f.RichProgresso->Lines().Text(); }

    // The clock must be declared before relogioInstalado_, because members are initialised in that
    // order. The half in the value is noon, on a day in the month the standard key carries as
    // 2612.
    std::shared_ptr<FakeClock> relogio_ = std::make_shared<FakeClock>(TDateTime(46373.5));
    ScopedClock relogioInstalado_{relogio_};
    int quantidade_ = 1;
    QString tipoPessoa_ = QStringLiteral("J");
    QString situacao_ = QStringLiteral("D");
    QString chave_ = kChaveEnvioNativo;
    QString recibo_;
    std::vector<double> foraDoEstado_;
    TCheckoutRoteiroNativo checkout_;
    std::function<std::unique_ptr<TCieloCheckout>(TComponent*)> criaCheckoutAnterior_;
    // The total of 100.0 matches the authorised amount in historico_; a test about differing
    // amounts changes one of the two.
    ScriptRows vendasCartao_{{7001.0, "NFE 1501", 3001.0, 1, 100.0}};
    std::vector<Variant> historico_{Variant(EncodeDate(2024, 1, 16)), 100.0, 7, "Autorizado"};
};

// The colour of the first log line that holds `parte`; clWhite when none does.
inline TColor CorDaLinhaNativo(TF_eDoc_Nativo& f, const QString& parte)
{
    const TRtfText linhas = f.RichProgresso->Content();
    // Lines and coloured runs are walked side by side, and the index is checked against both. The
    // colour is that of the line's first run; a matching line without runs is passed over and the
    // search goes on.
    for (int i = 0; i < f.RichProgresso->Lines().Count() && size_t(i) < linhas.size(); ++i)
        if (f.RichProgresso->Lines()[i].contains(parte) && !linhas[size_t(i)].empty()) return linhas[size_t(i)][0].Color;
    return clWhite;
}
