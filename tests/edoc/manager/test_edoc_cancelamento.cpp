// Cancelling NF-e on the manager screen with the scripted database and a loopback fake
// manager: the database cancellation kept only when the fresh consultation says
// cancelled, the encoded body, the refusals, the justification fallback, and the reason
// dialog's panels and checks.
#include "edoc/common/U_eDocCancelamento.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "tests/edoc/manager/EnvioNFeScript.h"

using namespace envio_nfe_teste;

namespace {

// One selected invoice as the selection query delivers it, with the dialog's columns.
struct DocCancelamento {
    // The one field without a default, and the source of others: TelaCancelamento derives document
    // number, note sequence and order from it, so id 10 gives document 10, note sequence 100 and
    // order 2010.
    double id;
    // Goes to qtd_itens_leitor; above 0 makes the invoice a reader document, which decides the
    // panels of the reason dialog.
    int leitor = 0;
    // 'A' is authorised, the only situation the cancellation accepts; 'P' is in processing and 'C'
    // cancelled.
    QString situacao = QStringLiteral("A");
    // Goes to forma_emissao: 1 is the normal mode, 3 is SCAN.
    int forma = 1;
};

// Scripts the answers of a cancellation that succeeds, leaving each test to change one thing. The
// members at the bottom are read by the scripted answers when a query runs, so a test may set them
// after SetUp, as long as it does so before the screen opens that query.
class CancelamentoNFe : public EnvioNFeTeste {
protected:
    void SetUp() override
    {
        // The base comes first because the rules below are added to its database script and its
        // fake manager.
        EnvioNFeTeste::SetUp();
        // Host and port lead the screen to the loopback server instead of a real manager. Group
        // and CNPJ come back as fields of the posted body, and the delimiter "|" is the one used
        // in the manager's answers below.
        db_->OnContaining("FROM NORVA_NFE.PARAMETROS P, NORVA_FIS.EMPRESA E, NORVA_FIN.PARAMETROS PF")
            .Returns({Col("EDOC_HOST", ftString, 100), Col("EDOC_PORTA", ftString, 10), Col("EDOC_GRUPO", ftString, 30),
                      Col("EDOC_USUARIO", ftString, 30), Col("EDOC_SENHA", ftString, 30), Col("EDOC_DELIMITADOR", ftString, 5),
                      Col("CNPJ", ftString, 14), Col("CIDADE", ftString, 60), Col("CODIGO_EMPRESA", ftInteger)},
                     {{"127.0.0.1", QString::number(manager_.server.Port()), "MATRIZ", "edoc", "s3nha", "|", "12345678000199",
                       "ARAÇATUBA", 1}});
        // Answered by a function, not a fixed row, so that situacao_ and justificativaGuardada_
        // are taken at each execution; a fixed row would freeze the values they had in SetUp.
        db_->OnDataSet("Q_cancelamento").Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("CHAVE_ACESSO", ftString, 44), Col("ID_NOTA_FISCAL", ftFloat), Col("NUMERO_DOCUMENTO", ftInteger),
                                           Col("SERIE", ftInteger), Col("SITUACAO", ftString, 1),
                                           Col("JUSTIFICATIVA_CANCELAMENTO", ftString, 400), Col("DATA_EMISSAO", ftDateTime),
                                           Col("data_cancelamento_nfe", ftDateTime)},
                                          {{kChaveA, 10.0, 1501, 1, situacao_, justificativaGuardada_, Variant(EncodeDate(2026, 12, 16)),
                                            Variant(EncodeDate(2026, 12, 17))}});
        });
        // An empty manifesto_ means the invoice is in no manifest and the query gives no row.
        // Otherwise there is one row whose description is "Autorizado" whatever the letter, so
        // only SITUACAO_MDFE tells a live manifest from a cancelled one.
        db_->OnDataSet("Q_MDFeDocumentos").Do([this](const ExecutedStatement&) {
            ScriptRows r;
            if (!manifesto_.isEmpty()) r.push_back({7.0, manifesto_, "Autorizado"});
            return ScriptAnswer::MakeRows({Col("ID_MDFE", ftFloat), Col("SITUACAO_MDFE", ftString, 1), Col("DESCRICAO_SITUACAO", ftString, 60)}, r);
        });
        db_->OnContaining("NORVA_NFE.PKG_NOTA_FISCAL.CANCELAR_NFE").Affects(1);
        db_->OnContaining("NORVA.PKG_RPL.ENABLE_REPLICATION_MODE").Affects(1);
        // 1 is a company that uses NF-e; the printed invoice test scripts the same query again
        // with 0.
        db_->OnContaining("SELECT NVL(UTILIZA_NFE, 0) UTILIZA_NFE").Returns({Col("UTILIZA_NFE", ftInteger)}, {{1}});
        db_->OnContaining("pkg_erro.MENSAGEM_PKG").Returns({Col("mensagem", ftString, 200)}, {{""}});
        // No invoice of these cases is billed at Supplier Pay: the cancellation's request there finds nothing.
        db_->OnDataSet("Q_SupplierNotaCancelamento").Returns({Col("ID_NOTA_FISCAL", ftFloat)}, {});
        // Three parts split by the delimiter; the last one is the text the tests look for in the
        // screen's log.
        manager_.Responde("POST", "/ManagerAPIWeb/nfe/cancela", "OK|135|Cancelamento registrado");
        // The path must match to the letter, with this field list, view and key. The "xmldest: "
        // label is part of the answer but not of what gets recorded: only the procCancNFe element
        // is expected in the database.
        manager_.Responde("GET", "/ManagerAPIWeb/nfe/consulta?limite=1&Campos=xmlcancdestinatario&Visao=TspdNFe&Filtro=chave=" + kChaveA,
                          "xmldest: <procCancNFe>ok</procCancNFe>");
    }

    // Builds the screen with its selection already open, without showing it. The caller owns the
    // form; a dialog created on it must be declared after it, so that it is destroyed first.
    std::unique_ptr<TF_eDoc> TelaCancelamento(std::vector<DocCancelamento> docs)
    {
        ScriptRows linhas;
        // Values are matched to the columns below by position, fifteen of each, so a new column
        // needs its value at the same place. All rows share kChaveA; reception, destination and
        // the two transfer flags start at 0.
        for (const DocCancelamento& d : docs)
            linhas.push_back({d.id, 1, 1, int(d.id), d.situacao, kChaveA, d.forma, 1, d.id * 10, d.leitor, 0, 0, 0, 0, 2000.0 + d.id});
        db_->OnDataSet("Q_NFeSelecionada")
            .Returns({Col("id_nota_fiscal", ftFloat), Col("codigo_empresa", ftInteger), Col("serie", ftInteger),
                      Col("numero_documento", ftInteger), Col("situacao", ftString, 1), Col("chave_acesso", ftString, 44),
                      Col("forma_emissao", ftInteger), Col("tipo_documento", ftInteger), Col("sequencial_nota", ftFloat),
                      Col("qtd_itens_leitor", ftInteger), Col("id_recepcao_produto", ftInteger),
                      Col("sequencial_pedido_destino", ftInteger), Col("finalizada_tranferencia_pedido", ftInteger),
                      Col("botao_tranferencia_pedido", ftInteger), Col("sequencial_pedido", ftFloat)},
                     linhas);
        auto f = std::make_unique<TF_eDoc>(static_cast<TComponent*>(nullptr));
        // Loads the connection data scripted in SetUp; the rule for Q_NFeSelecionada must also be
        // in place before the Open that follows.
        f->setarParametrosEDoc();
        f->Q_NFeSelecionada->Open();
        return f;
    }

    // Sets the situation word the manager gives when asked again about kChaveA. This word, not the
    // answer to the cancellation request, decides whether the database cancellation is kept.
    void Consulta(const QString& palavra)
    {
        manager_.Substitui("GET", kCamposChave + kChaveA, LinhaManager(kChaveA, palavra, "Evento registrado"));
    }
    // Puts in the form the answer the reason dialog would hand back, so that cancelarNFe runs
    // without it: justification, reason, reprint, reception, destination and, last, the
    // confirmation.
    void Confirmado(TF_eDoc& f, const QString& justificativa = QStringLiteral("Erro de digitação no pedido"))
    {
        f.dadosCancelamento(justificativa, "D", 0, 0, 0, true);
    }
    // Null when the database routine was not run, which is how the refusals are checked.
    const ExecutedStatement* Cancelar() { return Ultimo("PKG_NOTA_FISCAL.CANCELAR_NFE"); }

    // The defaults describe an invoice that can be cancelled: authorised, with no stored
    // justification and in no manifest.
    QString situacao_ = QStringLiteral("A");
    Variant justificativaGuardada_ = Variant(Null);
    QString manifesto_;
};

} // namespace

// The database cancellation stands only when the manager's fresh consultation says the
// invoice is cancelled; otherwise it is rolled back and the invoice stays in processing.
TEST_F(CancelamentoNFe, TheDatabaseCancellationIsKeptOnlyWhenTheConsultationSaysCancelled)
{
    struct Caso {
        const char* nome;
        const char* palavra;
        bool cancela;
    };
    for (const Caso& c : {Caso{"cancelled", "CANCELADA", true}, Caso{"still authorised", "AUTORIZADA", false}}) {
        SCOPED_TRACE(c.nome);
        // The framework calls SetUp once per test, so the second case needs it by hand. The order
        // matters: clearing after SetUp would remove the answers just scripted, and Consulta has
        // to come last to replace the consultation.
        db_->ClearRules();
        manager_.Reinicia();
        SetUp();
        Consulta(QString::fromLatin1(c.palavra));
        auto f = TelaCancelamento({{10}});
        Confirmado(*f);
        f->cancelarNFe(kChaveA, 10);
        // The move to processing has its own commit, so it outlasts the rollback of the
        // cancellation in the second case.
        const ExecutedStatement* p = Ultimo("SET SITUACAO = 'P'");
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->Committed()) << "the invoice is in processing before the manager is asked";
        std::vector<const ExecutedStatement*> cancelamentos;
        // FindAll is narrowed to statements from inicio_ on, so that those of an earlier round do
        // not enter the count of this one.
        for (const ExecutedStatement* st : db_->FindAll(QStringLiteral("PKG_NOTA_FISCAL.CANCELAR_NFE")))
            if (size_t(st->Index) >= inicio_) cancelamentos.push_back(st);
        ASSERT_FALSE(cancelamentos.empty());
        // The first call is the one made before the manager's word is known, so its commit or
        // rollback shows the decision. With "CANCELADA" a second call follows it, from the
        // recording.
        EXPECT_EQ(cancelamentos.front()->Committed(), c.cancela);
        EXPECT_EQ(cancelamentos.front()->RolledBack(), !c.cancela);
        const ExecutedStatement* registro = Ultimo("NUMERO_PROTOCOLO_CANCELAMENTO");
        if (c.cancela) {
            ASSERT_NE(registro, nullptr);
            EXPECT_TRUE(registro->Committed());
            EXPECT_EQ(registro->Param("protocolo"), Variant("135260000088888"));
            EXPECT_EQ(registro->Param("data_cancelamento"), Variant("17/12/2026 10:00:00"));
            // The scripted answer without its "xmldest: " label.
            EXPECT_EQ(registro->Param("xml"), Variant("<procCancNFe>ok</procCancNFe>"));
            EXPECT_EQ(cancelamentos.size(), 2u) << "the recording runs the database routine again";
            const ExecutedStatement* supplier = Ultimo("SUPPLIER_PAY_DATA_CANCELADA");
            ASSERT_NE(supplier, nullptr) << "the supplier billing's cancellation follows the recording";
            // Index grows with execution, so a greater one proves the supplier's cancellation ran
            // after the recording.
            EXPECT_GT(supplier->Index, registro->Index);
        } else {
            EXPECT_EQ(registro, nullptr);
            EXPECT_EQ(Ultimo("SUPPLIER_PAY_DATA_CANCELADA"), nullptr) << "an invoice the manager does not confirm keeps its supplier billing";
        }
        // Holds in both cases: the manager's answer to the request is logged even when the
        // consultation then does not confirm it.
        EXPECT_TRUE(Log(*f).contains("Cancelamento registrado")) << Log(*f).join("\n").toStdString();
    }
}

// A manager exception: the error box, the database side rolled back, the cause raised.
TEST_F(CancelamentoNFe, AManagerErrorRollsBackAndIsRaised)
{
    // Takes the place of the OK answer from SetUp. The second and third parts, joined by a space,
    // become the message of the exception raised below.
    manager_.Substitui("POST", "/ManagerAPIWeb/nfe/cancela", "EXCEPTION|EspdManNFeException|Evento recusado");
    auto f = TelaCancelamento({{10}});
    Confirmado(*f);
    // Must be registered before the call, because the box is shown inside cancelarNFe, ahead of
    // the exception reaching the test.
    dialogs_.Expect(QStringLiteral("Ocorreu um erro durante o cancelamento da NFe.\rVerifique a mensagem destacada em vermelho no campo "
                                   "\"Progresso\" !"));
    try {
        f->cancelarNFe(kChaveA, 10);
        // Does not end the test, so the state of the database is still checked below.
        ADD_FAILURE() << "not raised";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "EspdManNFeException Evento recusado");
    }
    // The database routine had already run when the manager refused; its work is undone, while the
    // earlier move to processing stays committed.
    EXPECT_TRUE(Cancelar()->RolledBack());
    EXPECT_TRUE(Ultimo("SET SITUACAO = 'P'")->Committed());
    // After an exception the manager is not consulted, so no Consulta was needed in this test.
    EXPECT_TRUE(manager_.Pedidos("GET", "/ManagerAPIWeb/nfe/consulta").isEmpty());
}

// Every value of the body is a field of its own, percent-encoded: a typed "&CNPJ=" stays
// text of the justification.
TEST_F(CancelamentoNFe, TheBodyEncodesEveryValue)
{
    Consulta("CANCELADA");
    auto f = TelaCancelamento({{10}});
    // The text holds a separator, an equals sign and accented letters, the characters that would
    // break or alter a form body if sent raw.
    Confirmado(*f, QStringLiteral("Pedido em dobro &CNPJ=99999999000100 ação"));
    f->cancelarNFe(kChaveA, 10);
    const auto posts = manager_.Pedidos("POST", "/ManagerAPIWeb/nfe/cancela");
    // Stops the test here when the count differs, since posts[0] is read next.
    ASSERT_EQ(posts.size(), 1);
    const QByteArray corpo = posts[0].body;
    EXPECT_EQ(CampoPost(corpo, "Justificativa"), QStringLiteral("Pedido em dobro &CNPJ=99999999000100 ação"));
    EXPECT_EQ(CampoPost(corpo, "ChaveNota"), kChaveA);
    EXPECT_EQ(CampoPost(corpo, "CNPJ"), QStringLiteral("12345678000199"));
    EXPECT_EQ(CampoPost(corpo, "Grupo"), QStringLiteral("MATRIZ"));
    // Counts in the raw body. The typed "&CNPJ=" travels with its "&" and "=" encoded, so "CNPJ="
    // is found just once, in the real field; sent raw it would count 2 and add a second CNPJ.
    EXPECT_EQ(corpo.count("CNPJ="), 1);
}

// Refused before anything is written: an invoice not authorised, or in a live manifest.
TEST_F(CancelamentoNFe, RefusalsWriteNothing)
{
    struct Caso {
        const char* nome;
        QString situacao;
        // Situation letter of the manifest holding the invoice; empty for none.
        QString manifesto;
        const char* aviso;
    };
    const Caso casos[] = {
        {"in processing", "P", "", "Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Autorizada\"!"},
        {"cancelled", "C", "", "Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Autorizada\"!"},
        {"manifest authorised", "A", "A",
         "Atenção! A Nota Fiscal não poderá ser cancelada pois está ligada a um MDFe que está com a situação \"Autorizado\"!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Set before the screen is used: cancelarNFe judges the situation its own query reads,
        // while the selection row keeps the default 'A' in all these cases.
        situacao_ = c.situacao;
        manifesto_ = c.manifesto;
        auto f = TelaCancelamento({{10}});
        Confirmado(*f);
        dialogs_.Expect(QString::fromUtf8(c.aviso));
        // The notice has already been shown, and EAbort ends the operation without a second error
        // message.
        EXPECT_THROW(f->cancelarNFe(kChaveA, 10), EAbort);
        // The three places a cancellation leaves a trace are all empty: the move to processing,
        // the database routine and the manager. No case of the loop writes, so these checks hold
        // from one round to the next.
        EXPECT_EQ(Ultimo("SET SITUACAO = 'P'"), nullptr);
        EXPECT_EQ(Cancelar(), nullptr);
        EXPECT_TRUE(manager_.Pedidos("POST", "/ManagerAPIWeb/nfe/cancela").isEmpty());
    }
    // A manifest typed or cancelled does not hold the invoice.
    situacao_ = QStringLiteral("A");
    // Runs after the loop because it does write what the loop requires to be absent. The manifest
    // row still says "Autorizado" in its description, so passing here shows that the letter
    // decides.
    manifesto_ = QStringLiteral("C");
    Consulta("CANCELADA");
    auto f = TelaCancelamento({{10}});
    Confirmado(*f);
    f->cancelarNFe(kChaveA, 10);
    EXPECT_NE(Ultimo("NUMERO_PROTOCOLO_CANCELAMENTO"), nullptr);
}

// The justification falls back to the stored one, then to the fixed text; the reception
// and destination go as null unless one of them is above 0.
TEST_F(CancelamentoNFe, TheDatabaseCancellationsValues)
{
    struct Caso {
        const char* nome;
        QString doDialogo;
        Variant guardada;
        int recepcao;
        const char* esperada;
    };
    const Caso casos[] = {
        {"typed", "Cliente desistiu da compra", Variant("Antiga justificativa"), 0, "Cliente desistiu da compra"},
        {"stored", "", Variant("Antiga justificativa guardada"), 55, "Antiga justificativa guardada"},
        {"none", "", Variant(Null), 0, "Erro na Digitação da Nota Fiscal"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Read by the scripted Q_cancelamento when it is opened below, so it has to be set first.
        justificativaGuardada_ = c.guardada;
        auto f = TelaCancelamento({{10}});
        // The 1 is the reprint flag and the 0 before the confirmation is the destination; both are
        // looked for in the routine's parameters.
        f->dadosCancelamento(c.doDialogo, "N", 1, c.recepcao, 0, true);
        // cancelarNFeBanco is called directly, without cancelarNFe or the manager, so the test
        // itself opens the query that holds the stored justification.
        f->Q_cancelamento->ParamByName("ID_NOTA_FISCAL").AsFloat(10);
        f->Q_cancelamento->Open();
        f->cancelarNFeBanco(10, Variant(EncodeDate(2026, 12, 17)));
        const ExecutedStatement* st = Cancelar();
        ASSERT_NE(st, nullptr);
        EXPECT_EQ(st->Param("justificativa").ToString().toStdString(), std::string(c.esperada));
        EXPECT_EQ(st->Param("motivo_cancelamento"), Variant("N"));
        EXPECT_EQ(st->Param("reimprime_nota").ToInt(), 1);
        // A reception of 0 becomes null and 55 is sent as 55.
        EXPECT_EQ(st->Param("id_recepcao_fisica").IsNull(), c.recepcao < 1);
        if (c.recepcao > 0) EXPECT_EQ(st->Param("id_recepcao_fisica").ToInt(), c.recepcao);
        // The destination is 0 in each case and goes as null even beside reception 55: each of the
        // two is judged by its own value.
        EXPECT_TRUE(st->Param("sequencia_pedido_destino").IsNull());
    }
}

// The selection checks, in their order; the first that fails is the one said.
TEST_F(CancelamentoNFe, TheSelectionChecksInOrder)
{
    struct Caso {
        const char* nome;
        std::vector<DocCancelamento> docs;
        bool bo;
        bool sigsif;
        // Messages in the order they are shown; an empty list means the selection passes.
        std::vector<const char*> avisos;
    };
    // The first case also has sigsif on, yet only the situation message is expected, which puts
    // that check before the slaughter one. The lone invoice with a bulletin gives two messages:
    // its own, then the request to select one.
    const Caso casos[] = {
        {"one not authorised", {{10}, {11, 0, "P"}}, false, true,
         {"Não é permitido o cancelamento da(s) nota(s) 11 pois somente é permitido o cancelamento de notas fiscais Autorizadas! "}},
        {"only one with a return bulletin", {{10}}, true, false,
         {"Nota fiscal [00000010] \rcontem Ocorrencia de Devolução não podendo ser cancelada!", "Atenção! Selecione uma nota para prosseguir! "}},
        {"slaughter closed", {{10}}, false, true,
         {"Atenção! Operação não permitida, Data de Abate está fechada na Apuração do Mapa de Abate SIGSIF. Caso seja necessário reabra a "
          "apuração.!"}},
        // An invoice sent in SCAN asks for the SCAN mode, which the mode list never offers.
        {"sent in SCAN", {{10, 0, "A", 3}}, false, false,
         {"Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe NFe selecionada transmitida em Contigência SCAN "}},
        {"sent in the normal mode", {{10, 0, "A", 1}}, false, false, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Scripted again for each case: a quantity of 1 means the invoice has a return bulletin, 0
        // that it has none.
        db_->OnContaining("FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM").Returns({Col("QTDE", ftInteger)}, {{c.bo ? 1 : 0}});
        auto f = TelaCancelamento(c.docs);
        // Set on the finished form, before the check reads it.
        f->vSigSif = c.sigsif;
        for (const char* a : c.avisos) dialogs_.Expect(QString::fromUtf8(a));
        if (c.avisos.empty()) EXPECT_NO_THROW(f->verificaSelecaoCancelamento(f->Q_NFeSelecionada));
        else EXPECT_THROW(f->verificaSelecaoCancelamento(f->Q_NFeSelecionada), EAbort);
    }
}

// ---------------------------------------------------------------- the reason dialog

class DialogoCancelamento : public CancelamentoNFe {
protected:
    // The company's two reception flags: required on cancelling, and done automatically. Called
    // before the dialog is created, so that it finds them.
    void Parametros(int exige, int automatica)
    {
        db_->OnDataSet("Q_ParametrosCancelamento")
            .Returns({Col("EXIGE_RECEPCAO_CANCELAMENTO", ftInteger), Col("REALIZA_RECEPCAO_AUTO", ftInteger)}, {{exige, automatica}});
    }
};

// Which panels the dialog shows at opening.
TEST_F(DialogoCancelamento, ThePanelsByTabReaderDocumentsAndCompanyFlags)
{
    struct Caso {
        const char* nome;
        bool romaneio;
        std::vector<DocCancelamento> docs;
        int exige;
        int automatica;
        // In the order of the checks below: reason panel, reception panel, reception field
        // enabled, destination panel, documents grid.
        bool motivo, recepcao, campoRecepcao, destino, documentos;
    };
    // What counts is the number of documents with reader items, not of invoices: {10, 3} with {11,
    // 0} is still one. Two of them with reception required swap the reception and destination
    // panels for the grid, where each invoice has its own row.
    const Caso casos[] = {
        {"NF-e tab: justification only", false, {{10, 2}}, 1, 0, false, false, false, false, false},
        {"no reader documents", true, {{10, 0}, {11, 0}}, 1, 0, false, false, false, false, false},
        {"one reader document, reception required", true, {{10, 3}, {11, 0}}, 1, 0, true, true, true, true, false},
        // The panel shows for the reason, its field stays disabled.
        {"one reader document, no reception", true, {{10, 3}}, 0, 0, true, true, false, true, false},
        {"several, reception required", true, {{10, 3}, {11, 1}}, 1, 0, true, false, false, false, true},
        {"several, neither flag", true, {{10, 3}, {11, 1}}, 0, 0, true, false, false, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Parametros(c.exige, c.automatica);
        auto f = TelaCancelamento(c.docs);
        // The visible tab tells the dialog which kind of screen it was opened from, so it is set
        // before the dialog is created.
        f->TabSheetRomaneio->TabVisible(c.romaneio);
        TF_eDocCancelamento d(f.get());
        // Runs in place of the user while ShowModal is active, and its return value closes the
        // dialog; it must be registered before ShowModal.
        modal_.On("TF_eDocCancelamento", [&](TForm&) {
            EXPECT_EQ(d.pnlMotivoCancelamento->Visible(), c.motivo);
            EXPECT_EQ(d.pnlRecepcaoFisica->Visible(), c.recepcao);
            EXPECT_EQ(d.edtRecepcaoFisica->Enabled(), c.campoRecepcao);
            EXPECT_EQ(d.pnlPedidoDestino->Visible(), c.destino);
            EXPECT_EQ(d.pnlDocumentosItensLeitor->Visible(), c.documentos);
            // True only when the grid is in use: two reader documents with neither flag leave it
            // false.
            EXPECT_EQ(d.vVariosDocumentosComLeitor, c.documentos);
            // The dialog filters the form's own selection while it is open; the OK test checks
            // that the filter is gone after closing.
            EXPECT_TRUE(f->Q_NFeSelecionada->Filtered());
            return mrCancel;
        });
        d.ShowModal();
    }
}

// OK: 14 characters are refused, 15 pass; the justification only on the NF-e tab hands
// back 'D' with no reception or destination, and the company using NF-e reprints nothing.
TEST_F(DialogoCancelamento, OkChecksTheJustificationAndHandsTheAnswerBack)
{
    Parametros(0, 0);
    db_->OnDataSet("Q_ParametrosVendas").Returns({Col("UTILIZA_NFE", ftInteger)}, {{1}});
    auto f = TelaCancelamento({{10, 0}});
    f->TabSheetRomaneio->TabVisible(false);
    // The test opens this query by hand, because here nothing else on the form has opened it
    // before the dialog needs the company's NF-e flag.
    f->Q_ParametrosVendas->ParamByName("CODIGO_EMPRESA").AsInteger(1);
    f->Q_ParametrosVendas->Open();
    TF_eDocCancelamento d(f.get());
    // Asks for a reprint on purpose: the 0 expected at the end then comes from the company using
    // NF-e, not from a default.
    d.imprime = 1;
    modal_.On("TF_eDocCancelamento", [&](TForm&) {
        d.MemoJustificativaCancelamento->Text(QStringLiteral("12345678901234"));
        dialogs_.Expect(QStringLiteral("A justificativa deve conter mais de 15 caracteres!"));
        // The refusal leaves the dialog open and unconfirmed, so the same dialog can be corrected
        // and OK pressed again.
        EXPECT_THROW(d.SpeedButton3->Click(), EAbort);
        EXPECT_FALSE(d.vConfirma);
        d.MemoJustificativaCancelamento->Text(QStringLiteral("123456789012345"));
        d.SpeedButton3->Click();
        // Returns what the click itself set, so the mrOk checked after ShowModal comes from the
        // button and not from the test.
        return d.ModalResult();
    });
    EXPECT_EQ(d.ShowModal(), mrOk);
    EXPECT_TRUE(f->FDadosCancelamento.cancelamento_nota);
    EXPECT_EQ(f->FDadosCancelamento.justificativa, QStringLiteral("123456789012345"));
    EXPECT_EQ(f->FDadosCancelamento.motivo, QStringLiteral("D"));
    EXPECT_EQ(f->FDadosCancelamento.reimprime, 0);
    EXPECT_EQ(f->FDadosCancelamento.id_recepcao_produto, 0);
    EXPECT_EQ(f->FDadosCancelamento.sequencial_pedido_destino, 0);
    EXPECT_FALSE(f->Q_NFeSelecionada->Filtered());
}

// Several reader documents and "Novo Faturamento": OK names the first row without a
// destination; Sair hands back an unconfirmed answer.
TEST_F(DialogoCancelamento, SeveralDocumentsNeedEachDestinationAndSairConfirmsNothing)
{
    Parametros(1, 0);
    auto f = TelaCancelamento({{10, 3}, {11, 2}});
    f->TabSheetRomaneio->TabVisible(true);
    TF_eDocCancelamento d(f.get());
    modal_.On("TF_eDocCancelamento", [&](TForm&) {
        // Checking the reason changes the grid's columns: destination and transfer button appear,
        // and reception goes away although the company requires it.
        d.rdbNovoFaturamento->Checked(true);
        EXPECT_TRUE(d.cxGrid2Level1NotasFatPedidoDestino->Visible());
        EXPECT_FALSE(d.cxGrid2Level1NotasFatRecepcaoFisica->Visible());
        EXPECT_TRUE(d.cxGrid2Level1NotasFatbotaoTranferenciaExpedicao->Visible());
        // Long enough to pass the length check, so that OK gets as far as the destinations.
        d.MemoJustificativaCancelamento->Text(QStringLiteral("Pedido faturado para o cliente errado"));
        // Both rows have destination 0, but only the first, document 10, is named.
        dialogs_.Expect(QStringLiteral("ATENÇÃO!\rPara o motivo \"Novo Faturamento\" é obrigatório informar um Pedido de Destino para "
                                       "Documento Nº 10,\r e o mesmo se encontra sem preenchimento! Por favor, verifique!"));
        EXPECT_THROW(d.SpeedButton3->Click(), EAbort);
        d.B_Sair->Click();
        return d.ModalResult();
    });
    EXPECT_EQ(d.ShowModal(), mrCancel);
    EXPECT_FALSE(f->FDadosCancelamento.cancelamento_nota);
    // The reason is handed back even without confirmation, so cancelamento_nota has to be looked
    // at before the other fields are used.
    EXPECT_EQ(f->FDadosCancelamento.motivo, QStringLiteral("N"));
    EXPECT_EQ(f->FDadosCancelamento.reimprime, 0);
}

// The look-ups of a grid row open on their first field (the reception's and the order's
// number); the single destination field's on the second (the customer).
TEST_F(DialogoCancelamento, TheDestinationLookupsOpenOnTheOrdersField)
{
    Parametros(1, 0);
    auto f = TelaCancelamento({{10, 3}, {11, 2}});
    // No rows are needed, since the searches are cancelled; the columns matter, because their
    // order gives the indexes checked at the end: 0 is the number, and 1 in the orders' query is
    // the customer.
    db_->OnContaining("FROM NORVA_VEN.RECEPCAO_PRODUTO RP").Returns({Col("Nº RECEPÇÃO FÍSICA", ftInteger), Col("DATA RECEPÇÃO", ftDateTime)}, {});
    db_->OnContaining("FROM NORVA_VEN.PEDIDO P, NORVA_VEN.ENTIDADE E")
        .Returns({Col("Nº Pedido Destino", ftInteger), Col("Cliente", ftInteger), Col("Nome Fantasia", ftString, 60)}, {});
    TF_eDocCancelamento d(f.get());
    QList<int> campos;
    const auto pesquisa = [&](TForm& t) {
        // Notes the field preselected at opening, before anything is chosen.
        campos << static_cast<TF_PesquisaGlobal5&>(t).ComboBox1->ItemIndex();
        return mrCancel;
    };
    // One answer for each of the three searches opened below.
    for (int i = 0; i < 3; ++i) modal_.On(QStringLiteral("TF_PesquisaGlobal5"), pesquisa);
    modal_.On("TF_eDocCancelamento", [&](TForm&) {
        // The grid buttons' events are called directly, with button index 0, while the dialog is
        // open.
        d.cxGrid2Level1NotasFatRecepcaoFisica->Properties.OnButtonClick(d.cxGrid2Level1NotasFatRecepcaoFisica, 0);
        d.cxGrid2Level1NotasFatPedidoDestino->Properties.OnButtonClick(d.cxGrid2Level1NotasFatPedidoDestino, 0);
        d.spBtnPesquisaPedidoDestinoClick(d.spBtnPesquisaPedidoDestino);
        return mrCancel;
    });
    d.ShowModal();
    // In the order of the calls: reception of the row, destination of the row, single destination
    // field.
    EXPECT_EQ(campos, (QList<int>{0, 0, 1}));
}

// A destination equal to the invoice's own order is refused.
TEST_F(DialogoCancelamento, ADestinationEqualToTheOriginIsRefused)
{
    Parametros(0, 0);
    auto f = TelaCancelamento({{10, 3}});
    TF_eDocCancelamento d(f.get());
    dialogs_.Expect(QStringLiteral("O Pedido de Destino informado não pode ser o mesmo que o Pedido Origem! "));
    // 2010 is the order of invoice 10, from 2000 + id. Equal numbers are refused before the
    // order's situation is scripted.
    EXPECT_FALSE(d.ValidaPedido(2010, 2010, 0));
    // One order found and nothing dispatched: with a different number, 2020, this lets the
    // destination pass.
    db_->OnDataSet("Q_SituacaoPedido")
        .Returns({Col("TOTAL", ftInteger), Col("EXPEDIDO", ftInteger), Col("EXPEDIDO_PEDIDO", ftInteger), Col("EXPEDIDO_PEDIDO_ATUAL", ftInteger)},
                 {{1, 0, 0, 0}});
    EXPECT_TRUE(d.ValidaPedido(2010, 2020, 0));
}

// A company without NF-e cancels its printed invoices through "Integral": with several
// documents with reader each invoice takes the reception typed in its own row of the
// dialog's grid, and on the NF-e tab the cancellation box replaces the protocol panel.
TEST_F(DialogoCancelamento, PrintedInvoicesTakeTheirRowsReceptionAndTheProtocolPanelHides)
{
    Parametros(1, 0);
    // Both queries that tell whether the company uses NF-e must say 0; the first replaces the 1
    // scripted in SetUp.
    db_->OnContaining("SELECT NVL(UTILIZA_NFE, 0) UTILIZA_NFE").Returns({Col("UTILIZA_NFE", ftInteger)}, {{0}});
    db_->OnDataSet("Q_ParametrosVendas").Returns({Col("UTILIZA_NFE", ftInteger)}, {{0}});
    // Answers with the id that was asked for, so each of the two invoices gets its own authorised
    // row.
    db_->OnDataSet("Q_NotaImpressaCancelamento").Do([](const ExecutedStatement& s) {
        return ScriptAnswer::MakeRows({Col("ID_NOTA_FISCAL", ftFloat), Col("SITUACAO", ftString, 1), Col("JUSTIFICATIVA_CANCELAMENTO", ftString, 200),
                                       Col("DATA_CANCELAMENTO", ftDateTime)},
                                      {{s.Param(QStringLiteral("ID_NOTA_FISCAL")).ToDouble(), "A", Null, Variant(EncodeDate(2026, 12, 17))}});
    });
    db_->OnContaining("FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM").Returns({Col("QTDE", ftInteger)}, {{0}});
    db_->OnDataSet("Q_ValidaRecepcaoFisica").Returns({Col("QTDE", ftInteger)}, {{1}});  // closed receptions
    auto f = TelaCancelamento({{10, 3}, {11, 2}});
    // With this off, and the bulletin quantity at 0 above, the selection checks let both invoices
    // through.
    f->vSigSif = false;
    f->TabSheetRomaneio->TabVisible(true);
    f->PageControl1->ActivePage(f->TabSheetNFe);
    // Makes sure the panel is visible to begin with; otherwise finding it hidden at the end would
    // prove nothing.
    ASSERT_TRUE(f->PnlProtocolo->Visible());
    dialogs_.Expect(QStringLiteral("Deseja realmente Cancelar esta(s) Nota(s)?"), mrYes);
    modal_.On("TF_eDocCancelamento", [&](TForm& form) {
        // The form creates this dialog itself, so the test reaches it through the handler's
        // argument.
        auto& d = static_cast<TF_eDocCancelamento&>(form);
        EXPECT_TRUE(d.vVariosDocumentosComLeitor);
        TQuery& sel = *f->Q_NFeSelecionada;
        // Types a different reception in each row, 300 + id: 310 for invoice 10 and 311 for
        // invoice 11.
        for (sel.First(); !sel.Eof(); sel.Next()) {
            sel.Edit();
            sel.FieldByName(QStringLiteral("id_recepcao_produto")).AsInteger(300 + sel.FieldByName(QStringLiteral("id_nota_fiscal")).AsInteger());
            sel.Post();
        }
        d.MemoJustificativaCancelamento->Text(QStringLiteral("Formulario impresso com defeito"));
        d.SpeedButton3->Click();
        return d.ModalResult();
    });
    // Runs the whole path from the button: selection checks, question, dialog and database
    // cancellation.
    f->BtnCancelaIntegral->Click();
    QStringList recepcoes;
    for (const ExecutedStatement* st : db_->FindAll(QStringLiteral("PKG_NOTA_FISCAL.CANCELAR_NFE")))
        recepcoes << QStringLiteral("%1:%2").arg(st->Param("id_nota_fiscal").ToInt()).arg(st->Param("id_recepcao_fisica").ToString());
    // Exactly one call per invoice, in row order. A reception shared by both, or taken from the
    // current row only, would show the same number twice.
    EXPECT_EQ(recepcoes, QStringList({"10:310", "11:311"}));
    EXPECT_TRUE(f->GroupCancelamento->Visible());
    EXPECT_EQ(f->GroupCancelamento->Height(), 50);
    EXPECT_FALSE(f->PnlProtocolo->Visible());
}
