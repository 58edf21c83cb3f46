// MDF-e through the fake manager: the situations a reply gives (with and without the
// resolve flag), resolving with and without a handle the manager lost, the lot with its
// reply lines read by their key, cancellation (only 135 cancels), closing where the
// emitter is, a new driver with the manifest's own protocol, e-mail per address and the
// status answer's mode.
#include "edoc/manager/U_eDoc.h"
#include "edoc/common/U_eDocCancelamento.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "tests/edoc/manager/EnvioNFeScript.h"

using namespace envio_nfe_teste;

namespace {

// The 44-digit keys carry model 58, series 001 and the numbers 45 and 46, which agree with the
// numbers the tests give to ids 1 and 2. Changing a number in a test means changing its key here
// too.
const QString kChaveMDFe1 = QStringLiteral("35261211444777000161580010000000451000000451");
const QString kChaveMDFe2 = QStringLiteral("35261211444777000161580010000000461000000462");
// Prefix of the consult for one manifest; the key is appended at the end. The answer comes back as
// a bare line split by bars, so the order of Campos must stay the order in which LinhaMDFe writes
// its fields.
const QString kConsultaMDFe = QStringLiteral(
    "/ManagerAPIWeb/mdfe/consulta?limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nmdf,"
    "serie,nprotcanc,dtencerramento,nprotenc&Filtro=chave=");
// The lot's consult is a different request from the single one: it has no limit of one line, so an
// answer may hold several manifests, and it asks for nlote last. LinhaMDFe serves both, since the
// first fourteen fields have the same order.
const QString kConsultaLoteMDFe = QStringLiteral(
    "/ManagerAPIWeb/mdfe/consulta?Campos=nprotenvio,chave,cstat,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nmdf,serie,"
    "nprotcanc,dtEncerramento,nprotenc,nlote&Filtro=chave=");
const QString kXmlMDFe = QStringLiteral("/ManagerAPIWeb/mdfe/consulta?limite=1&Campos=xml&Visao=TspdMDFe&Filtro=chave=");

// protocol|key|code|reason|word|e-mail sent|addresses|cancelled|authorised|number|series|cancel protocol|closed|closing protocol
QString LinhaMDFe(const QString& chave, const char* codigo, const char* motivo, const char* palavra, const char* numero,
                  const char* encerrada = "")
{
    // The multi-argument arg() fills all places in one pass, so a percent sign inside a reason is
    // not taken for another place. Only the reason is read as UTF-8, because it is the one value
    // that may carry accents. The three protocols end in 11111, 22222 and 33333 so that a check
    // shows which field was read.
    return QStringLiteral("135260000011111|%1|%2|%3|%4|0||18/12/2026 08:00:00|17/12/2026 09:58:12|%5|1|135260000022222|%6|135260000033333")
        .arg(chave, QString::fromLatin1(codigo), QString::fromUtf8(motivo), QString::fromLatin1(palavra), QString::fromLatin1(numero),
             QString::fromLatin1(encerrada));
}

// One manifest as the screen's queries should show it. Tests fill it by position, so {1, 45, key}
// leaves the situation at "D", in typing, and a fourth value such as "P" or "E" overrides it.
struct MDFeSelecionado {
    double id;
    int numero;
    QString chave;
    QString situacao = QStringLiteral("D");
};

// Fixture for the manifest tests. SetUp scripts answers that let a plain run through, a test
// overrides what it is about, TelaMDFe builds the form over them, and PassosMDFe turns the
// executed statements into a short list to compare.
class MDFeManager : public EnvioNFeTeste {
protected:
    void SetUp() override
    {
        EnvioNFeTeste::SetUp();
        // The lot test expects this very value as idLote=88 and repeats it in the manager's reply,
        // so the three must change together.
        db_->SetSequence(QStringLiteral("norva_fis.sq_mdfe_numero_lote"), 88);
        db_->SetSequence(QStringLiteral("NORVA_FIS.SQ_MDFE_MOTORISTA"), 5);
        // The texts are matched as fragments, so the first one covers every kind of update on the
        // manifest table that PassosMDFe tells apart.
        for (const char* passo : {"UPDATE NORVA_FIS.MDFE", "INSERT INTO NORVA_FIS.MDFE_MOTORISTA", "INSERT INTO NORVA.LOG_NORVA"})
            db_->OnContaining(QString::fromLatin1(passo)).Affects(1);
        db_->OnDataSet("Q_MDFeForaDaOperacao").Returns({Col("NUMERO_MDFE", ftInteger), Col("ID_MDFE", ftFloat)}, {});
        db_->OnDataSet("Q_MDFeNotaPendente").Returns({Col("ID_NOTA_FISCAL", ftFloat)}, {});
        // One row with a null date, which is not the same as no row: the query succeeds and the
        // date is what is absent.
        db_->OnContaining("datavigencianotatecnica(:CODTECNICO").Returns({Col("DATA_VIGENCIA", ftDateTime)}, {{Variant(Null)}});
        db_->OnContaining("NVL(MODELO_CODIGO_DOCUMENTO, '58') MODELO FROM NORVA_FIS.MDFE")
            .Returns({Col("CODIGO_EMPRESA", ftInteger), Col("MODELO", ftString, 2)}, {{1, "58"}});
        // The answer is worked out at each call because the lot test asks for two manifests
        // through the same query. Id 1 gets the first key and number 45; any other id gets the
        // second key and 46, so a test with a third manifest needs this extended.
        db_->OnDataSet("Q_TagsMDFe").Do([](const ExecutedStatement& st) {
            const double id = st.Param("id_mdfe").ToDouble();
            // The id column is 48 wide because the value is the word MDFe followed by the 44
            // digits of the key. The 3.00 given here is the versao=3.00 expected in the lot.
            return ScriptAnswer::MakeRows({Col("versao_2", ftString, 4), Col("id_3", ftString, 48), Col("nMDF_10", ftInteger), Col("ID_MDFE", ftFloat)},
                                          {{"3.00", "MDFe" + (id == 1 ? kChaveMDFe1 : kChaveMDFe2), id == 1 ? 45 : 46, id}});
        });
        // The manifest's detail groups are all empty, which keeps the lot's text short and leaves
        // the tests free of their contents.
        for (const char* q : {"Q_TagsMDFeMunicipioCarregamento", "Q_TagsMDFePercurso", "Q_TagsMunicipioDescarga", "Q_TagsMDFeLacre",
                              "Q_TagsMDFeModalRodoviario", "Q_TagsMDFeCiotRodoviario", "Q_TagsMDFeCondutor", "Q_TagsMDFeReboque",
                              "Q_TagsMDFeValePedagio", "Q_TagsMDFeContratante", "Q_TagsMDFeSeguro", "Q_TagsMDFeInfPag", "Q_TagsMDFeComp",
                              "Q_TagsMDFeInfPrazo"})
            db_->OnDataSet(QString::fromLatin1(q)).Returns({Col("campo", ftString, 10), Col("id", ftFloat)}, {});
        // The default is normal mode with manual numbering, under which a lot is accepted. The
        // automatic numbering test replaces this answer before it sends.
        manager_.Responde("GET", "/ManagerAPIWeb/mdfe/modo?GetConfig=1", "ModoOperacao=Normal\r\nNumeroAutomatico=0\r\n");
        manager_.Responde("POST", "/ManagerAPIWeb/mdfe/descarta", "OK");
    }
    // Builds the form with the given manifests both in the grid and in the selection. A test may
    // call it again for another situation; the later script then answers for the new form, so the
    // manifests wanted must be passed each time.
    std::unique_ptr<TF_eDoc> TelaMDFe(const std::vector<MDFeSelecionado>& mdfes)
    {
        // Two row sets come from one list so that the grid and the selection can't disagree on id,
        // number, situation or key.
        ScriptRows linhas, grade;
        for (const MDFeSelecionado& m : mdfes) {
            // Values go by position and must follow the column list below. The protocol ending in
            // 99999 differs from all those in LinhaMDFe, so a test can tell the manifest's own
            // protocol from one the manager reported.
            linhas.push_back({m.id, m.numero, m.situacao, m.chave, 1, 1, "135260000099999", "2026-12-17T09:58:12"});
            grade.push_back({1, m.id, m.numero, m.situacao, m.chave, 1, "11444777000161"});
        }
        db_->OnDataSet("Q_MDFeSelecionado")
            .Returns({Col("ID_MDFE", ftFloat), Col("NUMERO_MDFE", ftInteger), Col("SITUACAO_MDFE", ftString, 1), Col("CHAVE_ACESSO", ftString, 44),
                      Col("FORMA_EMISSAO", ftInteger), Col("CODIGO_EMPRESA", ftInteger), Col("NUMERO_PROTOCOLO", ftString, 20),
                      Col("DATA_HORA_EVENTO", ftString, 30)},
                     linhas);
        db_->OnDataSet("Q_MDFe").Returns({Col("SEL", ftInteger), Col("ID_MDFE", ftFloat), Col("NUMERO_MDFE", ftInteger), Col("SITUACAO_MDFE", ftString, 1),
                                          Col("CHAVE_ACESSO", ftString, 44), Col("CODIGO_EMPRESA", ftInteger), Col("EMITENTE_CNPJ", ftString, 14)},
                                         grade);
        // The form gets no owner, so the unique_ptr alone frees it. The cast gives the forwarded
        // null its pointer type, which make_unique would otherwise pass on as nullptr_t.
        auto f = std::make_unique<TF_eDoc>(static_cast<TComponent*>(nullptr));
        f->Q_MDFe->Open();
        f->setarParametrosEDoc();
        // The tab has to be visible before it can become the active page.
        f->TabSheetMDFe->TabVisible(true);
        f->PageControl1->ActivePage(f->TabSheetMDFe);
        f->carregarModosMDFe();
        f->btnAtualizaStatus->Enabled(false);  // the status was asked a moment ago
        // The selection is opened here because the tests hand it straight to the form's actions.
        f->Q_MDFeSelecionado->Open();
        return f;
    }
    // The writes of one manifest, in order.
    QStringList PassosMDFe(double id)
    {
        // Walks the executed statements in order and gives one short word for each recognised
        // write, so a test can compare the whole sequence, including what must not be there.
        QStringList r;
        for (const ExecutedStatement& st : db_->Executed()) {
            // Statements before inicio_ belong to earlier cases or to building the form. HasParam
            // is asked first so that Param is read only where the parameter exists. A statement
            // with the id written into its text is not seen here.
            if (size_t(st.Index) < inicio_ || !st.HasParam(QStringLiteral("id_mdfe")) || st.Param(QStringLiteral("id_mdfe")).ToDouble() != id) continue;
            // The fragments below are in lower case, so the text is lowered before it is searched.
            const QString n = st.Normalized.toLower();
            // This drops the log inserts but keeps the driver table, whose name begins with the
            // same text.
            if (!n.contains("norva_fis.mdfe")) continue;
            // The first match wins, so the order counts: an update holding the cancel protocol is
            // reported as C135 with its value even if it also sets the situation to 'C'. A write
            // that fits no branch is left out silently, so a new kind of write needs a branch
            // before any expected list can show it.
            if (n.contains("insert into norva_fis.mdfe_motorista")) r << "condutor=" + st.Param(QStringLiteral("nome")).ToString();
            else if (n.contains("numero_protocolo_cancelamento")) r << "C135=" + st.Param(QStringLiteral("protocolo")).ToString();
            else if (n.contains("set situacao_mdfe = 'c'")) r << "C";
            else if (n.contains("set situacao_mdfe = 'e'")) r << "E=" + st.Param(QStringLiteral("protocolo")).ToString();
            else if (n.contains("set situacao_mdfe = 'a'")) r << "A";
            else if (n.contains("set situacao_mdfe = 'g'")) r << "G";
            else if (n.contains("set situacao_mdfe = 'p'")) r << "P";
            else if (n.contains("set situacao_mdfe = 'd'")) r << "D";
            else if (n.contains("set arquivo_mdfe")) r << "xml=" + st.Param(QStringLiteral("xml")).ToString();
            else if (n.contains("set arquivo_tx2")) r << "tx2";
            else if (n.contains("set forma_emissao")) r << "forma=" + st.Param(QStringLiteral("forma_emissao")).ToString();
        }
        return r;
    }
};

} // namespace

// Each situation of a reply and what it writes: the XML first, then the situation; a
// typed reply sets typing and discards only when resolving; an error instead of the XML
// leaves the stored XML alone.
TEST_F(MDFeManager, TheSituationsOfAReply)
{
    // One row per situation: what the manager answers for the XML, the writes expected in order,
    // and how many discard requests should follow.
    struct Caso {
        const char* nome;
        const char* situacao;
        bool resolver;
        const char* xml;
        QStringList passos;
        int descartes;
    };
    const Caso casos[] = {
        {"authorised", "A", false, "<mdfeProc/>", {"xml=<mdfeProc/>", "A"}, 0},
        {"denied", "G", false, "<mdfeProc/>", {"xml=<mdfeProc/>", "G"}, 0},
        {"processing", "P", false, "<mdfeProc/>", {"xml=<mdfeProc/>", "P"}, 0},
        {"closed", "E", false, "<mdfeProc/>", {"xml=<mdfeProc/>", "E=135260000033333"}, 0},
        {"typed while sending", "D", false, "<mdfeProc/>", {"xml=<mdfeProc/>"}, 0},
        {"typed while resolving", "D", true, "<mdfeProc/>", {"xml=<mdfeProc/>", "D"}, 1},
        {"an error for the XML", "A", false, "EXCEPTION|EspdManMDFeException|sem XML", {"A"}, 0},
    };
    // One form serves every row, so each row below has to reset its own starting point.
    auto f = TelaMDFe({{1, 45, kChaveMDFe1}});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Moving the mark and emptying the request list keeps a row from counting the writes and
        // discards of the rows before it.
        inicio_ = db_->Executed().size();
        manager_.server.Requests.clear();
        // The XML answer is replaced at each row because the last one needs an error text in its
        // place; there the expected list goes from xml and A to A alone.
        manager_.Substitui("GET", kXmlMDFe + kChaveMDFe1, QString::fromLatin1(c.xml));
        TRetornoManager r;
        r.id_documento = 1;
        r.chaveAcesso = kChaveMDFe1;
        r.situacao = QString::fromLatin1(c.situacao);
        // The closing date and protocol are filled in for every situation, yet only the row with
        // "E" expects them written, as E=135260000033333. The exact lists would expose a closing
        // recorded for another situation.
        r.dataAutorizacao = QStringLiteral("17/12/2026 09:58:12");
        r.dataEncerramento = QStringLiteral("18/12/2026 08:00:00");
        r.protocoloEncerramento = QStringLiteral("135260000033333");
        f->atualizarSituacaoMDFe(r, c.resolver);
        EXPECT_EQ(PassosMDFe(1), c.passos);
        EXPECT_EQ(manager_.Pedidos("POST", "/ManagerAPIWeb/mdfe/descarta").size(), c.descartes);
    }
}

// Resolving: a manifest the manager reports authorised is settled without a resolve
// request (with the default text when the manager gave none); a failed resolve puts it
// back in typing and discards it unless the manager lost its handle.
TEST_F(MDFeManager, ResolvingWithAndWithoutTheHandle)
{
    // The consult's word decides whether a resolve request is made, and the exception class in the
    // resolve answer decides whether a discard follows.
    struct Caso {
        const char* nome;
        const char* palavra;
        const char* motivo;
        const char* resolve;  // null: no request expected
        QStringList passos;
        int descartes;
        const char* log;
    };
    // With ENVIADA the resolve request is made. A class of HandleNotFound gives D and no discard,
    // while EspdManMDFeException gives D and one discard. With AUTORIZADA the list is just A and
    // no resolve is sent.
    const Caso casos[] = {
        {"authorised", "AUTORIZADA", "Autorizado o uso do MDF-e", nullptr, {"A"}, 0, "MDFe: 45 : Resultado: 100  Autorizado o uso do MDF-e"},
        {"authorised without text", "AUTORIZADA", "", nullptr, {"A"}, 0, "MDFe Resolvido, faça as correções e transmita novamente"},
        {"handle not found", "ENVIADA", "x", "EXCEPTION|EspdManCTeHandleNotFoundException|Handle inexistente", {"D"}, 0, "Handle inexistente"},
        {"other refusal", "ENVIADA", "x", "EXCEPTION|EspdManMDFeException|Falha no resolve", {"D"}, 1, "Falha no resolve"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        manager_.server.Requests.clear();
        manager_.Substitui("GET", kConsultaMDFe + kChaveMDFe1, LinhaMDFe(kChaveMDFe1, "100", c.motivo, c.palavra, "45"));
        // Refusing the XML keeps an xml step out of the expected lists, leaving just the
        // situation.
        manager_.Substitui("GET", kXmlMDFe + kChaveMDFe1, "EXCEPTION|EspdManMDFeException|sem XML");
        if (c.resolve) manager_.Substitui("POST", "/ManagerAPIWeb/mdfe/resolve", QString::fromLatin1(c.resolve));
        // Each row gets a new form with the manifest back in processing, so no log text or state
        // passes from one row to the next.
        auto f = TelaMDFe({{1, 45, kChaveMDFe1, "P"}});
        // The mark is taken after the form is built, so the statements run while opening it are
        // not counted.
        inicio_ = db_->Executed().size();
        f->resolverMDFeFacade(f->Q_MDFeSelecionado);
        // A null resolve text stands for no request at all, so the count is checked in both
        // directions.
        EXPECT_EQ(manager_.Pedidos("POST", "/ManagerAPIWeb/mdfe/resolve").size(), c.resolve ? 1 : 0);
        EXPECT_EQ(PassosMDFe(1), c.passos);
        EXPECT_EQ(manager_.Pedidos("POST", "/ManagerAPIWeb/mdfe/descarta").size(), c.descartes);
        EXPECT_TRUE(Log(*f).join("\n").contains(QString::fromUtf8(c.log))) << Log(*f).join("\n").toStdString();
    }
}

// With the mode combo on "Contingência", resolving is refused and sending demands a reason.
TEST_F(MDFeManager, ContingencyRefusesResolveAndAsksForAReason)
{
    auto f = TelaMDFe({{1, 45, kChaveMDFe1, "P"}});
    // Item 1 is the contingency mode; the status test relies on the same positions.
    f->comboModo->ItemIndex(1);
    // A dialog has to be announced before the action that shows it. The texts are compared as
    // written, including the space at the end of the second one.
    dialogs_.Expect(QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!"));
    f->resolverMDFeFacade(f->Q_MDFeSelecionado);
    // The refusal comes before the first consult, so the manager is not even asked about the
    // manifest.
    EXPECT_TRUE(manager_.Pedidos("GET", "/ManagerAPIWeb/mdfe/consulta").isEmpty());
    dialogs_.Expect(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "));
    // The combo still stands on contingency and no reason has been given, which is what stops the
    // sending.
    f->enviarMDFeFacade(f->Q_MDFeSelecionado);
    EXPECT_TRUE(manager_.Pedidos("POST", "/ManagerAPIWeb/mdfe/envia").isEmpty());
}

// A lot: one "Formato=tx2" line, then each manifest's text under one lot number; a reply
// line holding "999" gives its key in the first field, any other in the second; a consult
// line of a manifest not selected is ignored.
TEST_F(MDFeManager, TheLotAndItsReplyLines)
{
    // Both reply shapes are in one answer: the first line starts with the lot number and has its
    // key second, and the 999 line starts with its key. Reading both at the same position would
    // lose one of the manifests.
    manager_.Responde("POST", "/ManagerAPIWeb/mdfe/envia",
                      "88|" + kChaveMDFe1 + "|103|Lote recebido\r\n" + kChaveMDFe2 + "|999|MDFe em contingencia");
    // The second line carries a key that is not in the selection, number 999. The checks at the
    // end make sure that it leaves no log line.
    manager_.Responde("GET", kConsultaLoteMDFe + kChaveMDFe1,
                      LinhaMDFe(kChaveMDFe1, "100", "Autorizado o uso do MDF-e", "AUTORIZADA", "45") + "\r\n"
                          + LinhaMDFe(QStringLiteral("35261211444777000161580010000009991000009990"), "100", "Autorizado", "AUTORIZADA", "999"));
    // The second manifest comes back as a rejected duplicate, code 204, which is expected to leave
    // it in processing rather than back in typing.
    manager_.Responde("GET", kConsultaLoteMDFe + kChaveMDFe2, LinhaMDFe(kChaveMDFe2, "204", "Rejeicao: Duplicidade", "REJEITADA", "46"));
    manager_.Responde("GET", kXmlMDFe + kChaveMDFe1, "<mdfeProc>1</mdfeProc>");
    manager_.Responde("GET", kXmlMDFe + kChaveMDFe2, "<mdfeProc>2</mdfeProc>");
    auto f = TelaMDFe({{1, 45, kChaveMDFe1}, {2, 46, kChaveMDFe2}});
    f->enviarMDFeFacade(f->Q_MDFeSelecionado);
    const auto envios = manager_.Pedidos("POST", "/ManagerAPIWeb/mdfe/envia");
    // The later lines index the first request, so the test has to stop here if none was made; the
    // log is printed to show why.
    ASSERT_EQ(envios.size(), 1) << Log(*f).join("\n").toStdString();
    const QStringList lote = LinhasArquivo(envios[0].body);
    // Just the head of the lot is compared line by line. The counts that follow cover the rest:
    // the format line once, the opening line and lot number once per manifest.
    EXPECT_EQ(lote.mid(0, 4), (QStringList{"Formato=tx2", "incluirenviMDFe", "idLote=88", "versao=3.00"}));
    EXPECT_EQ(lote.count(QStringLiteral("incluirenviMDFe")), 2);
    EXPECT_EQ(lote.count(QStringLiteral("Formato=tx2")), 1);
    EXPECT_EQ(lote.count(QStringLiteral("idLote=88")), 2);
    // The prefix without a key counts the consults of both manifests, one request for each.
    EXPECT_EQ(manager_.Pedidos("GET", kConsultaLoteMDFe.toUtf8()).size(), 2);
    // The form of emission, the processing situation and the lot's text are written first; the XML
    // and the final situation come from the manager's answers and so follow. The second manifest
    // ends with P because of its rejection.
    EXPECT_EQ(PassosMDFe(1), (QStringList{"forma=1", "P", "tx2", "xml=<mdfeProc>1</mdfeProc>", "A"}));
    EXPECT_EQ(PassosMDFe(2), (QStringList{"forma=1", "P", "tx2", "xml=<mdfeProc>2</mdfeProc>", "P"}));
    // This looks for a whole log line, unlike the checks on the joined text, which accept the
    // words anywhere.
    EXPECT_TRUE(Log(*f).contains("MDFe: 45 : Resultado: 100  Autorizado o uso do MDF-e")) << Log(*f).join("\n").toStdString();
    EXPECT_FALSE(Log(*f).join("\n").contains("MDFe: 999"));
}

// A manager with automatic numbering refuses the lot before anything is written.
TEST_F(MDFeManager, AutomaticNumberingStopsTheLot)
{
    manager_.Substitui("GET", "/ManagerAPIWeb/mdfe/modo?GetConfig=1", "ModoOperacao=Normal\r\nNumeroAutomatico=1\r\n");
    auto f = TelaMDFe({{1, 45, kChaveMDFe1}});
    f->enviarMDFeFacade(f->Q_MDFeSelecionado);
    EXPECT_TRUE(manager_.Pedidos("POST", "/ManagerAPIWeb/mdfe/envia").isEmpty());
    // The mark is not moved in this test, so even the processing situation that normally precedes
    // a sending would show up here.
    EXPECT_TRUE(PassosMDFe(1).isEmpty());
    EXPECT_TRUE(Log(*f).join("\n").contains("Operação não permitida")) << Log(*f).join("\n").toStdString();
}

// Cancellation: only 135 cancels (the protocol and the justification recorded in the
// run's transaction); any other code leaves the manifest in processing with its message
// in red; a manifest not authorised is skipped; every value is a field of its own.
TEST_F(MDFeManager, CancellationCodes)
{
    // A null answer means that the cancellation must stop before it reaches the manager, and then
    // there is no log text to compare either.
    struct Caso {
        const char* nome;
        const char* situacao;
        const char* resposta;
        QStringList passos;
        const char* log;
    };
    // In an answer the protocol is first, the code second and the reason third:
    // 135260000077777|135 gives P and then C135 with that protocol, while 0|101 stops at P.
    const Caso casos[] = {
        {"accepted", "A", "135260000077777|135|Evento registrado e vinculado a MDF-e", {"P", "C135=135260000077777"}, "Evento registrado"},
        {"refused", "A", "0|101|Cancelamento fora de prazo", {"P"}, "Cancelamento fora de prazo"},
        {"closed", "E", nullptr, {}, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        manager_.server.Requests.clear();
        // The situation has to be scripted here as well as in the selection, so both change with
        // the row.
        db_->OnDataSet("Q_CancelamentoMDFe")
            .Returns({Col("ID_MDFE", ftFloat), Col("SITUACAO_MDFE", ftString, 1), Col("CHAVE_ACESSO", ftString, 44), Col("DATA_HORA_EVENTO", ftString, 30)},
                     {{1.0, c.situacao, kChaveMDFe1, "2026-12-17T10:30:00-03:00"}});
        if (c.resposta) manager_.Substitui("POST", "/ManagerAPIWeb/mdfe/cancela", QString::fromLatin1(c.resposta));
        auto f = TelaMDFe({{1, 45, kChaveMDFe1, QString::fromLatin1(c.situacao)}});
        inicio_ = db_->Executed().size();
        // The justification is handed over before the cancellation that uses it. The "&fuso="
        // inside it is deliberate: sent without escaping, it would cut the text short and add a
        // field of its own to the request.
        f->dadosCancelamento(QStringLiteral("Carga desfeita &fuso=-02:00 pelo cliente"), QString(), 0, 0, 0, true);
        if (!c.resposta) dialogs_.Expect(QStringLiteral("Atenção! Somente é permitido cancelar uma MDFe na situação \"Autorizada\"!"));
        // Clearing the progress text leaves only what this cancellation writes.
        f->RichProgresso->Clear();
        // The cancellation may end in an exception. Catching it and writing its message to the log
        // lets the checks below read a refusal the same way as a success, and lets the loop go on.
        try {
            f->cancelarMDFe(1);
        } catch (const Exception& e) {
            f->exibirLog(e.Message(), clRed);
        }
        EXPECT_EQ(PassosMDFe(1), c.passos);
        const auto pedidos = manager_.Pedidos("POST", "/ManagerAPIWeb/mdfe/cancela");
        // The fields are read from the first request, so a wrong count has to end the test before
        // the index is used.
        ASSERT_EQ(pedidos.size(), c.resposta ? 1 : 0);
        if (c.resposta) {
            EXPECT_EQ(CampoPost(pedidos[0].body, "Justificativa"), QStringLiteral("Carga desfeita &fuso=-02:00 pelo cliente"));
            EXPECT_EQ(CampoPost(pedidos[0].body, "ChaveNota"), kChaveMDFe1);
            EXPECT_EQ(CampoPost(pedidos[0].body, "DHEvento"), QStringLiteral("2026-12-17T10:30:00-03:00"));
            // An empty fuso together with the full justification above shows that the ampersand
            // stayed inside its field.
            EXPECT_TRUE(CampoPost(pedidos[0].body, "fuso").isEmpty());
            EXPECT_TRUE(Log(*f).join("\n").contains(QString::fromUtf8(c.log))) << Log(*f).join("\n").toStdString();
        }
    }
}

// Closing sends the emitter's state and municipality as the place and the closing date,
// then records the closing the consult reports; a refusal shows its box and records nothing.
TEST_F(MDFeManager, ClosingWhereTheEmitterIs)
{
    // The state 35 and municipality 3550308 are given as the emitter's columns, and the request is
    // expected to repeat them as the place of closing.
    db_->OnDataSet("Q_EncerramentoMDFe")
        .Returns({Col("ID_MDFE", ftFloat), Col("SITUACAO_MDFE", ftString, 1), Col("CHAVE_ACESSO", ftString, 44), Col("DATA_HORA_EVENTO", ftString, 30),
                  Col("DATA_ENCERRAMENTO_MDFE", ftString, 10), Col("NUMERO_PROTOCOLO", ftString, 20), Col("EMITENTE_UF_CODIGO_IBGE", ftString, 2),
                  Col("EMITENTE_MUNICIPIO_CODIGO", ftString, 7)},
                 {{1.0, "A", kChaveMDFe1, "2026-12-17T10:30:00-03:00", "2026-12-17", "135260000099999", "35", "3550308"}});
    manager_.Responde("POST", "/ManagerAPIWeb/mdfe/encerra", "135260000033333|135|Evento registrado");
    // The sixth argument fills the closing date, and the line's last field is the closing protocol
    // 135260000033333, which the closing step must record.
    manager_.Responde("GET", kConsultaMDFe + kChaveMDFe1, LinhaMDFe(kChaveMDFe1, "100", "Encerrado", "ENCERRADA", "45", "18/12/2026 08:00:00"));
    // With the XML refused, the list holds the closing alone.
    manager_.Responde("GET", kXmlMDFe + kChaveMDFe1, "EXCEPTION|x|y");
    auto f = TelaMDFe({{1, 45, kChaveMDFe1, "A"}});
    // The action asks before it closes anything, so the answer is scripted as yes.
    dialogs_.Expect(QStringLiteral("Deseja realmente Encerrar esta(s) MDFe(s)?"), mrYes);
    f->encerrarFacade();
    const auto pedidos = manager_.Pedidos("POST", "/ManagerAPIWeb/mdfe/encerra");
    ASSERT_EQ(pedidos.size(), 1) << Log(*f).join("\n").toStdString();
    EXPECT_EQ(CampoPost(pedidos[0].body, "CodUfEncerramento"), QStringLiteral("35"));
    EXPECT_EQ(CampoPost(pedidos[0].body, "CodMunicipioEncerramento"), QStringLiteral("3550308"));
    EXPECT_EQ(CampoPost(pedidos[0].body, "DataEncerramento"), QStringLiteral("2026-12-17"));
    EXPECT_EQ(CampoPost(pedidos[0].body, "NumProtocolo"), QStringLiteral("135260000099999"));
    EXPECT_EQ(CampoPost(pedidos[0].body, "SequenciaEvento"), QStringLiteral("1"));
    EXPECT_EQ(PassosMDFe(1), (QStringList{"E=135260000033333"}));

    manager_.Substitui("POST", "/ManagerAPIWeb/mdfe/encerra", "EXCEPTION|EspdManMDFeException|Rejeicao: MDF-e ja encerrado");
    // Without a new mark the closing recorded by the first half would still be in the list and the
    // check for no writes would fail.
    inicio_ = db_->Executed().size();
    // The two boxes come in this order: the confirmation, then the error after the manager
    // refuses.
    dialogs_.Expect(QStringLiteral("Deseja realmente Encerrar esta(s) MDFe(s)?"), mrYes);
    dialogs_.Expect(QStringLiteral("Ocorreu um erro durante o Encerramento da MDFe.\rVerifique a mensagem destacada em vermelho no campo \"Progresso\" !"));
    f->encerrarFacade();
    EXPECT_TRUE(PassosMDFe(1).isEmpty());
    EXPECT_TRUE(Log(*f).join("\n").contains("Rejeicao: MDF-e ja encerrado")) << Log(*f).join("\n").toStdString();
    // The send button must be usable again after a failed closing, or the user would be locked out
    // of the screen.
    EXPECT_TRUE(f->btnEnvia->Enabled());
}

// The new driver: the selected manifest's own protocol and authorisation time, the name
// as one field; the driver is recorded. A manifest not authorised ends the walk.
TEST_F(MDFeManager, ANewDriver)
{
    // The name contains "&CPFCondutor=1" so that a name sent without escaping would clash with the
    // real CPF field.
    db_->OnDataSet("Q_DadosCondutorMDFe")
        .Returns({Col("ID_ENTIDADE", ftFloat), Col("CPF_CNPJ", ftString, 14), Col("NOME", ftString, 60)}, {{700.0, "12345678909", "JOSE & FILHOS&CPFCondutor=1"}});
    manager_.Responde("POST", "/ManagerAPIWeb/mdfe/inccond", "OK");
    auto f = TelaMDFe({{1, 45, kChaveMDFe1, "A"}});
    f->inserirCondutorMDFe(Variant(31));
    const auto pedidos = manager_.Pedidos("POST", "/ManagerAPIWeb/mdfe/inccond");
    ASSERT_EQ(pedidos.size(), 1) << Log(*f).join("\n").toStdString();
    EXPECT_EQ(CampoPost(pedidos[0].body, "NomeCondutor"), QStringLiteral("JOSE & FILHOS&CPFCondutor=1"));
    EXPECT_EQ(CampoPost(pedidos[0].body, "CPFCondutor"), QStringLiteral("12345678909"));
    // The protocol and the time are the ones TelaMDFe gives to the selected manifest,
    // 135260000099999 and 2026-12-17T09:58:12.
    EXPECT_EQ(CampoPost(pedidos[0].body, "NumProtocolo"), QStringLiteral("135260000099999"));
    EXPECT_EQ(CampoPost(pedidos[0].body, "DHEvento"), QStringLiteral("2026-12-17T09:58:12"));
    EXPECT_EQ(CampoPost(pedidos[0].body, "Documento"), QStringLiteral("ICO"));
    EXPECT_EQ(PassosMDFe(1), (QStringList{"condutor=JOSE & FILHOS&CPFCondutor=1"}));

    auto g = TelaMDFe({{1, 45, kChaveMDFe1, "E"}});
    // The requests are emptied after the second form is built, since building it may itself ask
    // the manager something.
    manager_.server.Requests.clear();
    dialogs_.Expect(QStringLiteral("Atenção! Somente é permitido inserir um novo condutor para uma MDFe na situação \"Autorizada\"!"));
    g->inserirCondutorMDFe(Variant(31));
    EXPECT_TRUE(manager_.Pedidos("POST", "/ManagerAPIWeb/mdfe/inccond").isEmpty());
    g->inserirCondutorMDFe(Variant());  // no driver chosen: nothing at all
    // This covers both calls: neither the refusal nor the empty choice may send a request of any
    // kind.
    EXPECT_TRUE(manager_.server.Requests.isEmpty());
}

// One e-mail request per billing address of the manifest's parties.
TEST_F(MDFeManager, OneEmailPerAddress)
{
    db_->OnDataSet("Q_MDFeEmail")
        .Returns({Col("ID_ENTIDADE", ftFloat), Col("EMAIL", ftString, 100)},
                 {{1.0, "a@cliente.com"}, {2.0, "b@cliente.com"}, {3.0, "c@transp.com"}});
    manager_.Responde("POST", "/ManagerAPIWeb/mdfe/email", "Email enviado");
    auto f = TelaMDFe({{1, 45, kChaveMDFe1, "A"}});
    f->gerenciaReenvioEmailsMDFe(f->Q_MDFeSelecionado);
    const auto pedidos = manager_.Pedidos("POST", "/ManagerAPIWeb/mdfe/email");
    ASSERT_EQ(pedidos.size(), 3);
    EXPECT_EQ(CampoBlocoPost(pedidos[2].body, "EmailDestinatario"), QStringLiteral("c@transp.com"));
    EXPECT_EQ(CampoBlocoPost(pedidos[0].body, "Assunto"), QStringLiteral("Envio de Manifesto Eletrônico de Documentos Fiscais"));
    EXPECT_TRUE(Log(*f).contains("Email enviado! MDFe: 45 ! Destinatário :b@cliente.com")) << Log(*f).join("\n").toStdString();
    // A cancelled manifest is refused before anything is sent.
    auto g = TelaMDFe({{1, 45, kChaveMDFe1, "C"}});
    // The box names the refused manifests by number, here 45.
    dialogs_.Expect(QStringLiteral("Para a(s) mdfe(s) 45 selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de MDFes "
                                   "Autorizadas ou Canceladas! "));
    // The check shows its box and then raises EAbort, which is how the caller is kept from going
    // on to the sending.
    EXPECT_THROW(g->verificaSelecaoReenviarEmailMDFe(g->Q_MDFeSelecionado), EAbort);
}

// The status answer: the environment and SEFAZ labels, and the mode: only "Normal" as
// the manager writes it selects the normal item ("NORMAL" in capitals the contingency).
TEST_F(MDFeManager, TheStatusAnswer)
{
    struct Caso {
        const char* modo;
        int item;
    };
    const Caso casos[] = {{"Normal", 0}, {"NORMAL", 1}, {"Contingencia", 1}};
    auto f = TelaMDFe({{1, 45, kChaveMDFe1}});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modo);
        // The bars separate the sections. The second gives the environment and the mode, and the
        // third gives the service: "0107 - Servico em Operacao" loses its leading code and the
        // label keeps the text from the dash on.
        f->validarStatusMDFe(QStringLiteral("[Status]|AMBIENTE=Homologacao;MODOATUAL=%1|NORMAL=0107 - Servico em Operacao|[Estatística]")
                                 .arg(QString::fromLatin1(c.modo)));
        EXPECT_EQ(f->comboModo->ItemIndex(), c.item);
        // The box for the reason follows the mode, visible only with the contingency item.
        EXPECT_EQ(f->GroupBoxMotivoContingencia->Visible(), c.item == 1);
        EXPECT_EQ(f->lblAmbiente->Caption(), QStringLiteral("Homologacao"));
        EXPECT_EQ(f->lblSefaz->Caption(), QStringLiteral("- Servico em Operacao"));
    }
}

// Restoring the marks after an action re-opens the tab, rolls back what an interrupted
// action left pending and marks the processed manifests again.
TEST_F(MDFeManager, RestoringTheMarksRollsBackAPendingTransaction)
{
    auto f = TelaMDFe({{1, 45, kChaveMDFe1}});
    TDatabase& db = f->Q_MDFe->Database();
    // This imitates an action that broke off halfway: a transaction is open on the form's own
    // database and one update has been run in it.
    db.StartTransaction();
    TQuery pendente(QStringLiteral("Data_Base"));
    pendente.SQL.Add(QStringLiteral("UPDATE NORVA_FIS.MDFE SET SITUACAO_MDFE = 'P' WHERE ID_MDFE = 1"));
    pendente.ExecSQL();
    f->restaurarSelecaoMDFe(f->Q_MDFeSelecionado);
    EXPECT_FALSE(db.InTransaction());
    // The id is written into the statement's text, so PassosMDFe would pass over it; it is found
    // by its text instead. The null check comes first because the result is then dereferenced.
    const ExecutedStatement* st = db_->FindLast(QStringLiteral("SET SITUACAO_MDFE = 'P' WHERE ID_MDFE = 1"));
    ASSERT_NE(st, nullptr);
    EXPECT_TRUE(st->RolledBack());
    EXPECT_EQ(f->Q_MDFe->FieldByName(QStringLiteral("SEL")).AsInteger(), 1);
}
