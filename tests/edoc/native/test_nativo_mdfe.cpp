// MDF-e on the native screen with the scripted database and a scripted MDF-e component:
// one batch number per press carried by every manifest of it, the technical-note switch
// at its first day, and the writers of each answer.
#include "EnvioNativoTeste.h"
#include "edoc/common/U_TX2.h"
#include "platform/core/Clock.h"

namespace {

// Gives 25 fixed digits, the number padded to 9, 9 more fixed digits and a last one, 44 characters
// in all, the size of the CHAVE_ACESSO column scripted below. The last digit is just i % 10, not a
// computed check digit.
QString ChaveMDFeNativo(int i)
{
    return QStringLiteral("3526121144477700016158001") + QStringLiteral("%1").arg(i, 9, 10, QLatin1Char('0')) + QStringLiteral("100000001")
           + QString::number(i % 10);
}

// Answers the screen's queries from members that the callbacks read when a statement runs, not
// when it is scripted. A test may therefore change quantidade_, situacao_ or vigencia_ after
// SetUp, and the next run of the query sees the new value.
class MDFeNativo : public NativoTeste {
protected:
    void SetUp() override
    {
        NativoTeste::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // lines below would go on with a half-built fixture.
        if (HasFatalFailure()) return;
        db_->AllowUnmatched(true);
        const std::vector<Col> colunas{Col("SEL", ftInteger), Col("ID_MDFE", ftFloat), Col("NUMERO_MDFE", ftFloat), Col("SITUACAO_MDFE", ftString, 1),
                                       Col("CHAVE_ACESSO", ftString, 44), Col("CODIGO_EMPRESA", ftFloat),
                                       Col("ARQUIVO_MDFE", ftMemo)};
        // Row i has id 5000 + i and number i, so manifest 2 is id 5002. Keeping the two apart lets
        // a test tell which of them the screen used.
        auto linhas = [this] {
            ScriptRows l;
            for (int i = 1; i <= quantidade_; ++i) l.push_back({1, 5000.0 + i, double(i), situacao_, ChaveMDFeNativo(i), 1.0, "<mdfeProc/>"});
            return l;
        };
        // The callback copies colunas and the row builder, because both are locals of SetUp and
        // the query also opens after it has returned.
        db_->OnDataSet(QStringLiteral("Q_MDFeSelecionado")).Do([=](const ExecutedStatement&) { return ScriptAnswer::MakeRows(colunas, linhas()); });
        db_->OnDataSet(QStringLiteral("Q_MDFe")).Do([=](const ExecutedStatement&) { return ScriptAnswer::MakeRows(colunas, linhas()); });
        // Each draw adds one before answering: 700 gives 701 to the first press and 702 to the
        // second. A draw for each manifest would show up as different numbers within one press.
        db_->OnContaining(QStringLiteral("NEXTVAL SEQUENCIAL FROM DUAL")).Do([this](const ExecutedStatement& st) {
            EXPECT_TRUE(st.SQL.contains(QStringLiteral("norva_fis.sq_mdfe_numero_lote")));
            return ScriptAnswer::MakeRows({Col("SEQUENCIAL", ftFloat)}, {{double(++lote_)}});
        });
        db_->OnDataSet(QStringLiteral("Q_TagsMDFe")).Do([](const ExecutedStatement& st) {
            // The id parameter leads back to the row: 5002 gives 2, and with it the key and
            // nMDF_10 of that same manifest.
            const double id = st.Param(QStringLiteral("id_mdfe")).ToDouble();
            return ScriptAnswer::MakeRows({Col("id_3", ftString, 48), Col("nMDF_10", ftFloat), Col("ID_MDFE", ftFloat)},
                                          {{QStringLiteral("MDFe") + ChaveMDFeNativo(int(id) - 5000), id - 5000, id}});
        });
        db_->OnContaining(QStringLiteral("norva_pdv.datavigencianotatecnica")).Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("DATA_VIGENCIA", ftDateTime)}, {{Variant(vigencia_)}});
        });
        db_->OnContaining(QStringLiteral("NVL(M.MODELO_CODIGO_DOCUMENTO, '58') MODELO"))
            .Returns({Col("CODIGO_EMPRESA", ftFloat), Col("MODELO", ftString, 2)}, {{1.0, "58"}});
        db_->OnContaining(QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL")).Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("Data", ftDateTime)}, {{Variant(hoje_)}});
        });
    }
    std::unique_ptr<TF_eDoc_Nativo> TelaMDFe()
    {
        auto f = Tela();
        f->TabSheetMDFe->TabVisible(true);
        f->PageControl1->ActivePage(f->TabSheetMDFe);
        f->Q_MDFe->Close();
        f->Q_MDFe->Open();
        return f;
    }
    int quantidade_ = 2;
    QString situacao_ = QStringLiteral("D");
    int lote_ = 700;
    TDateTime hoje_ = EncodeDate(2026, 12, 17);
    TDateTime vigencia_ = EncodeDate(2021, 1, 1);
};

} // namespace

TEST_F(MDFeNativo, EveryManifestOfOnePressCarriesItsBatchNumber)
{
    for (int i = 1; i <= 2; ++i)
        sefaz_.Responde(QStringLiteral("EnviarMDFeSincrono"),
                        RespostaSincrona(TDocumentoSefaz::dsMDFe, {ChaveMDFeNativo(i), "100", "Autorizado o uso do MDF-e", QStringLiteral("95826000000000%1").arg(i)}));
    auto f = TelaMDFe();
    TQuery* selecao = f->selecionarMDFe();
    ASSERT_EQ(selecao->RecordCount(), 2);
    TRetornoManager r;
    f->enviarLoteMDFe(selecao, r);
    ASSERT_EQ(sefaz_.Contagem(QStringLiteral("ConverterTx2ParaXml")), 2);
    // The prefix pins the order of the header lines as well as the batch number, and both
    // conversions must carry 701.
    for (const TChamadaEdoc& c : sefaz_.Chamadas())
        if (c.Metodo == QStringLiteral("ConverterTx2ParaXml"))
            EXPECT_TRUE(c.Argumento(QStringLiteral("aTx2")).startsWith(QStringLiteral("Formato=tx2\r\nincluirenviMDFe\r\nidLote=701\r\nversao=3.00\r\n")))
                << c.Argumento(QStringLiteral("aTx2")).toStdString();
    EXPECT_EQ(db_->Count(QStringLiteral("SITUACAO_MDFE = 'A'")), 2);
    // The next press takes a new number.
    sefaz_.LimpaChamadas();
    f->enviarLoteMDFe(f->selecionarMDFe(), r);
    ASSERT_NE(sefaz_.Ultima(QStringLiteral("ConverterTx2ParaXml")), nullptr);
    EXPECT_TRUE(sefaz_.Ultima(QStringLiteral("ConverterTx2ParaXml"))->Argumento(QStringLiteral("aTx2")).contains(QStringLiteral("idLote=702\r\n")));
}

TEST_F(MDFeNativo, ANoteInForceOnItsFirstDayCountsAsNotInForce)
{
    // The cases mark both ends of the range that gives 1: later than 1 January 2021 and not later
    // than hoje_, 17 December 2026. The 2nd of January and today itself pass, the 1st and tomorrow
    // do not.
    const struct {
        TDateTime vigencia;
        int esperado;
    } casos[] = {{EncodeDate(2021, 1, 1), 0}, {EncodeDate(2021, 1, 2), 1}, {EncodeDate(2026, 12, 17), 1}, {EncodeDate(2026, 12, 18), 0}};
    auto f = TelaMDFe();
    for (const auto& c : casos) {
        // One screen serves all four dates, so an answer kept from the first call would fail the
        // second case.
        vigencia_ = c.vigencia;
        EXPECT_EQ(f->notaTecnica2021001Vigente(5001), c.esperado) << c.vigencia.value;
    }
}

TEST_F(MDFeNativo, ARefusedSendStaysInProcessingAndTheResolveReturnsItToTyping)
{
    quantidade_ = 1;
    sefaz_.Responde(QStringLiteral("EnviarMDFeSincrono"),
                    RespostaSincrona(TDocumentoSefaz::dsMDFe, {ChaveMDFeNativo(1), "611", "Rejeicao: Existe MDF-e nao encerrado", ""}));
    auto f = TelaMDFe();
    TRetornoManager r;
    // The refusal may raise here or not; the test judges only by the statements written.
    try {
        f->enviarLoteMDFe(f->selecionarMDFe(), r);
    } catch (const Exception&) {
    }
    EXPECT_EQ(db_->Count(QStringLiteral("situacao_mdfe = 'P'")), 1);
    EXPECT_EQ(db_->Find(QStringLiteral("SITUACAO_MDFE = 'D'")), nullptr);
    db_->ClearLog();
    TRetornoManager d;
    d.situacao = QStringLiteral("D");
    d.id_documento = 5001;
    // With the flag false nothing returns to typing even though d asks for D. Only true writes it,
    // together with emission form 1, and commits.
    f->atualizarSituacaoMDFe(d, false);
    EXPECT_EQ(db_->Find(QStringLiteral("SITUACAO_MDFE = 'D'")), nullptr);
    f->atualizarSituacaoMDFe(d, true);
    const ExecutedStatement* e = db_->Find(QStringLiteral("SITUACAO_MDFE = 'D', FORMA_EMISSAO = 1"));
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->Committed());
}

// Printing names each refused manifest by its number, not by its id.
TEST_F(MDFeNativo, RefusedPrintsAreNamedByTheManifestNumber)
{
    // Both rows are refused, one for D and one for P. Their ids, 5001 and 5002, differ from their
    // numbers, so the text of the dialog shows which of the two was used.
    db_->OnDataSet(QStringLiteral("Q_MDFeSelecionado")).Do([](const ExecutedStatement&) {
        return ScriptAnswer::MakeRows({Col("ID_MDFE", ftFloat), Col("NUMERO_MDFE", ftFloat), Col("SITUACAO_MDFE", ftString, 1), Col("FORMA_EMISSAO", ftInteger),
                                       Col("ARQUIVO_MDFE", ftMemo)},
                                      {{5001.0, 1.0, "D", 1, ""}, {5002.0, 2.0, "P", 1, ""}});
    });
    dialogs_.Expect(QStringLiteral("Os Documentos 1, 2 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!"));
    auto f = TelaMDFe();
    f->btnImprimeClick(f->btnImprime);
    dialogs_.VerifyAllUsed();
    EXPECT_EQ(sefaz_.Contagem(QStringLiteral("ImprimirMDFe")), 0);
}

// Cancelling from the MDF-e tab reopens the sales parameters of the manifests' company
// for the cancellation dialog.
TEST_F(MDFeNativo, TheCancellationReopensTheSalesParametersBeforeItsDialog)
{
    situacao_ = QStringLiteral("A");
    auto f = TelaMDFe();
    // Closed by hand, so it can be active at the end only if the handler opened it. Clearing the
    // log after the screen was built keeps earlier openings out of the count of one.
    f->Q_ParametrosVendas->Close();
    dialogs_.Expect(QStringLiteral("Deseja realmente Cancelar esta(s) MDFe(s)?"), mrYes);
    db_->ClearLog();
    f->btnCancelaClick(f->btnCancela);
    EXPECT_TRUE(f->Q_ParametrosVendas->Active());
    int aberturas = 0;
    for (const ExecutedStatement& st : db_->Executed())
        if (st.DataSetName == QStringLiteral("Q_ParametrosVendas")) {
            ++aberturas;
            EXPECT_EQ(st.Param(QStringLiteral("CODIGO_EMPRESA")).ToInt(), 1);
        }
    EXPECT_EQ(aberturas, 1);
}
