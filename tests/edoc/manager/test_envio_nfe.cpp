// Sending NF-e lots to the fake manager: the situation each reply leads to, the send and
// resolve checks, failures that leave the lot in processing, and resolving.
#include "tests/edoc/manager/EnvioNFeScript.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

using namespace envio_nfe_teste;

namespace {

// One row of the transition table: the reply the manager gives for the invoice, and the steps and
// request counts that must follow from it. The steps are compared in order, so swapping two writes
// fails a case even when the final situation is the same.
struct CasoTransicaoNFe {
    const char* nome;
    QString chave;
    // The same line answers the consultation of lot 700 and of lot 701, so a case that sends twice
    // gets the same reply twice.
    QString linha;            // the lot consultation's line for the invoice
    QStringList passos;       // after the lot's own "forma=1", "P", "regra"
    // Expected number of discard POSTs. Only the rejected replies cause one.
    int descartes;
    int envios;
    // True when the consultation line carried no XML, so a separate GET by key has to fetch it.
    bool pedeXml;
};

} // namespace

// Each case sends one invoice through the whole path: form and situation written, lot posted, lot
// consulted, reply applied. The database steps and the manager's requests are then compared with
// the table.
TEST_F(EnvioNFeTeste, EachReplyLeadsToItsSituation)
{
    const QString xml = QStringLiteral("<nfeProc versao=\"4.00\"><NFe/></nfeProc>");
    const CasoTransicaoNFe casos[] = {
        {"A with the recipient's XML", kChaveA, LinhaManager(kChaveA, "AUTORIZADA", "Autorizado o uso da NF-e", xml), {"A", "xml"}, 0, 1, false},
        {"A without XML", kChaveA, LinhaManager(kChaveA, "AUTORIZADA", "Autorizado o uso da NF-e"), {"A", "xml"}, 0, 1, true},
        {"G", kChaveA, LinhaManager(kChaveA, "DENEGADA", "Uso denegado"), {"G"}, 0, 1, false},
        {"C", kChaveA, LinhaManager(kChaveA, "CANCELADA", "Cancelamento homologado"), {"C"}, 0, 1, false},
        {"ENVIADA unchanged", kChaveA, LinhaManager(kChaveA, "ENVIADA", "Lote recebido"), {}, 0, 1, false},
        {"D discarded with form 1", kChaveA, LinhaManager(kChaveA, "REJEITADA", "Rejeição: falha no schema"), {"D", "forma=1"}, 1, 1, false},
        // EPEC still in process: discarded and sent once more ignoring the mode; the
        // second reply, in process again, is not sent a third time.
        {"EPEC re-sent once", kChaveEpec, LinhaManager(kChaveEpec, "REJEITADA", "Rejeição"), {"P", "regra", "P", "P", "regra"}, 1, 2, false},
    };
    for (const CasoTransicaoNFe& c : casos) {
        SCOPED_TRACE(c.nome);
        // The fixture is reused for all rows, so the rules and the received requests of the
        // previous row are dropped and SetUp is run again by hand. Without this the request counts
        // below would add up across cases.
        db_->ClearRules();
        manager_.Reinicia();
        SetUp();
        // Both lot numbers get a reply because the EPEC case uses a second one: the first send
        // goes out as 700 and the re-send as 701.
        manager_.Responde("GET", kCamposLote + "700", c.linha + QStringLiteral("\r\n"));
        manager_.Responde("GET", kCamposLote + "701", c.linha + QStringLiteral("\r\n"));
        // The XML is on offer in every case, even where it is not wanted. The count of XML
        // requests further down therefore shows whether the code chose to ask, not whether an
        // answer existed.
        manager_.Responde("GET", QStringLiteral("/ManagerAPIWeb/nfe/xml?ChaveNota=") + c.chave, QStringLiteral("<nfeProc>buscado</nfeProc>"));
        auto f = Tela({{10, c.chave}});
        f->enviarNFeSelecionadas(f->Q_NFeSelecionada);

        // The first three steps are common to every send. For EPEC the full expected list becomes
        // forma=1, P, regra, P, regra, P, P, regra: eight steps, ending in P because the second
        // reply is still in process.
        QStringList esperado{"forma=1", "P", "regra"};
        esperado << c.passos;
        EXPECT_EQ(Passos(10).join(",").toStdString(), QStringList(esperado).join(",").toStdString());
        EXPECT_EQ(manager_.Pedidos("POST", "/ManagerAPIWeb/nfe/descarta").size(), c.descartes);
        const auto envios = manager_.Pedidos("POST", "/ManagerAPIWeb/nfe/envia");
        // The size must hold before going on, since the lines below index envios[0] and, for two
        // sends, envios[1].
        ASSERT_EQ(envios.size(), c.envios);
        const QStringList primeiro = LinhasArquivo(envios[0].body);
        EXPECT_EQ(primeiro.mid(0, 3), QStringList({"NumLote=700", "Formato=tx2", "INCLUIR"}));
        // The first send must never ignore the mode; only the repeat after the discard may.
        EXPECT_FALSE(primeiro.contains("ignorarmodo=true"));
        // The repeat is a new lot with its own number, not the old one posted again, and the
        // discard in between must name the same invoice key.
        if (c.envios == 2) {
            const QStringList segundo = LinhasArquivo(envios[1].body);
            EXPECT_EQ(segundo.first(), "NumLote=701");
            EXPECT_EQ(segundo.last(), "ignorarmodo=true");
            EXPECT_EQ(CampoPost(manager_.Pedidos("POST", "/ManagerAPIWeb/nfe/descarta")[0].body, "chaveNota"), c.chave);
        }
        EXPECT_EQ(manager_.Pedidos("GET", "/ManagerAPIWeb/nfe/xml").size(), c.pedeXml ? 1 : 0);
        // The stored XML has two possible sources: the one inside the consultation line, or the
        // fetched one when the line had none. The two texts differ, so the comparison shows which
        // was used.
        if (c.passos.contains("xml")) {
            const ExecutedStatement* st = Ultimo("SET ARQUIVO_NFE");
            ASSERT_NE(st, nullptr);
            EXPECT_EQ(st->Param("xml").ToString().toStdString(), (c.pedeXml ? QStringLiteral("<nfeProc>buscado</nfeProc>") : xml).toStdString());
            const ExecutedStatement* a = Ultimo("SET SITUACAO = 'A'");
            // Protocol and authorisation date must reach the statement that sets A, as parameters
            // of that same update, so the situation is not stored without them.
            EXPECT_EQ(a->Param("protocolo"), Variant("135260000099999"));
            EXPECT_EQ(a->Param("data_autorizacao"), Variant("17/12/2026 09:58:12"));
        }
        // Every request of the case is checked, whatever its method or address, so a new call
        // added without the session cookie fails here with its target printed.
        for (const HttpTestRequest& r : manager_.server.Requests) EXPECT_EQ(r.Header("cookie"), kCookieEnvio) << r.target.constData();
    }
}

// A lot's invoices go out in one POST; a consultation line of another key changes nothing.
TEST_F(EnvioNFeTeste, OneLotForTheSelectionAndForeignLinesAreIgnored)
{
    // A key that belongs to neither selected invoice.
    const QString estranha = QStringLiteral("35260312345678000199550010000099991000099991");
    // The foreign line comes first and the line for invoice 10 is absent. Code that matched lines
    // to invoices by position would authorise invoice 10 with the foreign reply; only matching by
    // key leaves it alone and still reaches the second line.
    manager_.Responde("GET", kCamposLote + "700",
                      LinhaManager(estranha, "AUTORIZADA", "Autorizado o uso da NF-e") + "\r\n"
                          + LinhaManager(kChaveB, "AUTORIZADA", "Autorizado o uso da NF-e", "<nfeProc>b</nfeProc>") + "\r\n");
    auto f = Tela({{10, kChaveA}, {11, kChaveB}});
    f->enviarNFeSelecionadas(f->Q_NFeSelecionada);
    const auto envios = manager_.Pedidos("POST", "/ManagerAPIWeb/nfe/envia");
    ASSERT_EQ(envios.size(), 1);
    const QStringList lote = LinhasArquivo(envios[0].body);
    EXPECT_EQ(lote.count("INCLUIR"), 2);
    EXPECT_EQ(lote.count("SALVAR"), 2);
    // The lot keeps the order of the selection, so invoice 10 is written ahead of invoice 11.
    EXPECT_EQ(lote.indexOf("ID_A03=NFe" + kChaveA) < lote.indexOf("ID_A03=NFe" + kChaveB), true);
    EXPECT_EQ(Passos(10), QStringList({"forma=1", "P", "regra"}));  // no line of its own: stays P
    EXPECT_EQ(Passos(11).join(",").toStdString(), QStringList(QStringList({"forma=1", "P", "regra", "A", "xml"})).join(",").toStdString());
    // Looks at every statement that sets A, not just the last one, so an authorisation written for
    // invoice 10 and followed by a correct one for 11 is still caught.
    for (const ExecutedStatement& st : db_->Executed())
        if (st.Normalized.toLower().contains("set situacao = 'a'")) EXPECT_EQ(st.Param("id_nota").ToDouble(), 11.0);
    // Being added to the lot is logged for both invoices, independently of whether the manager
    // later returns a line for them.
    EXPECT_TRUE(Log(*f).contains("NFe 10 adicionado ao lote."));
    EXPECT_TRUE(Log(*f).contains("NFe 11 adicionado ao lote."));
}

// A manager error instead of the XML never overwrites the stored XML.
TEST_F(EnvioNFeTeste, AnExceptionInsteadOfTheXmlStoresNothing)
{
    // Authorised, but with no XML in the line, which is what makes the code ask for it by key.
    manager_.Responde("GET", kCamposLote + "700", LinhaManager(kChaveA, "AUTORIZADA", "Autorizado o uso da NF-e"));
    manager_.Responde("GET", QStringLiteral("/ManagerAPIWeb/nfe/xml?ChaveNota=") + kChaveA, "EXCEPTION|EspdManNFeException|sem xml");
    auto f = Tela({{10, kChaveA}});
    f->enviarNFeSelecionadas(f->Q_NFeSelecionada);
    // The authorisation itself stands: the steps end at A and only the xml step is missing. A
    // failed XML fetch must not undo a situation the manager has confirmed.
    EXPECT_EQ(Passos(10).join(",").toStdString(), QStringList(QStringList({"forma=1", "P", "regra", "A"})).join(",").toStdString());
    EXPECT_EQ(Ultimo("SET ARQUIVO_NFE"), nullptr);
    // The user must not read in the log that an XML was handled when none was stored.
    for (const QString& l : Log(*f)) EXPECT_FALSE(l.contains(QStringLiteral("XML da NFe"))) << l.toStdString();
}

// Bad input: nothing reported as sent, the invoices already in processing stay there.
TEST_F(EnvioNFeTeste, FailuresLeaveTheLotInProcessing)
{
    // One way for a send to fail. The second invoice's key is part of the row because the
    // missing-key case fails while the lot is still being built, before any request to send it.
    struct Caso {
        const char* nome;
        // Runs after the reset and SetUp, so that the failing reply is the one in force when the
        // lot is sent.
        std::function<void(FakeManagerNFe&)> prepara;
        QString chaveSegunda;
        const char* mensagem;
        QStringList passosPrimeira;
        int envios;
    };
    // In the missing-key row invoice 10 still shows forma=1, P and regra although nothing was
    // posted: those steps are written while the lot is put together, before the second invoice's
    // key stops it.
    const Caso casos[] = {
        {"failed POST", [](FakeManagerNFe& m) { m.Substitui("POST", "/ManagerAPIWeb/nfe/envia", "falhou", 500); }, kChaveB, "500",
         {"forma=1", "P", "regra"}, 1},
        {"exception reply", [](FakeManagerNFe& m) { m.Substitui("POST", "/ManagerAPIWeb/nfe/envia", "EXCEPTION|EspdManNFeException|lote recusado"); },
         kChaveB, "EspdManNFeException lote recusado", {"forma=1", "P", "regra"}, 1},
        // The second invoice's text has no key: the lot stops before it is posted.
        {"missing key", [](FakeManagerNFe&) {}, QStringLiteral(" "), "Atenção! A Chave de acesso não foi gerada corretamente!",
         {"forma=1", "P", "regra"}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        db_->ClearRules();
        manager_.Reinicia();
        SetUp();
        c.prepara(manager_);
        auto f = Tela({{10, kChaveA}, {11, c.chaveSegunda}});
        f->enviarNFeSelecionadas(f->Q_NFeSelecionada);
        EXPECT_EQ(Passos(10).join(",").toStdString(), QStringList(c.passosPrimeira).join(",").toStdString());
        // Going back to D would let the user send the invoice again although the outcome of the
        // first attempt is not settled. Invoices in P go through the resolve command instead.
        EXPECT_FALSE(Passos(11).contains("D"));
        EXPECT_FALSE(Passos(10).contains("D"));
        EXPECT_EQ(manager_.Pedidos("POST", "/ManagerAPIWeb/nfe/envia").size(), c.envios);
        // With no accepted lot there is nothing to consult, so the failure has to end the
        // operation at once.
        EXPECT_TRUE(manager_.Pedidos("GET", "/ManagerAPIWeb/nfe/consulta").isEmpty());
        const QStringList log = Log(*f);
        ASSERT_FALSE(log.isEmpty());
        // The reason must be the last log line, with nothing after it that could read as success.
        // For the exception reply the class name and text appear separated by a space, not by the
        // bar used in the reply.
        EXPECT_TRUE(log.last().contains(QString::fromUtf8(c.mensagem))) << log.join("\n").toStdString();
    }
}

// The manager numbering NF-e itself: refused before anything is written.
TEST_F(EnvioNFeTeste, AutomaticNumberingRefusesBeforeAnyWrite)
{
    // Replaces the configuration reply, so the refusal depends on what the manager reports when
    // the send starts.
    manager_.Substitui("GET", "/ManagerAPIWeb/nfe/modo?GetConfig=1", "NumeroAutomatico=1\r\n");
    auto f = Tela({{10, kChaveA}});
    f->enviarNFeSelecionadas(f->Q_NFeSelecionada);
    EXPECT_TRUE(Passos(10).isEmpty());
    // Not even a lot number may be drawn: a sequence value, once taken, is not given back by a
    // rollback.
    EXPECT_EQ(db_->SequenceCurrent(QStringLiteral("NORVA_NFE.SQ_NUMERO_LOTE")), 0);
    EXPECT_TRUE(manager_.Pedidos("POST", "/ManagerAPIWeb/nfe/envia").isEmpty());
    // The log shows every line of the message.
    const QStringList log = Log(*f);
    // The message has three parts separated by carriage returns and each becomes its own log line.
    // The first part is therefore third from the end and the last part closes the log.
    ASSERT_GE(log.size(), 3);
    EXPECT_EQ(log.mid(log.size() - 3, 1), QStringList{QStringLiteral("Atenção! Operação não permitida!")});
    EXPECT_TRUE(log.last().contains(QStringLiteral("automática ativa no ManagerEdoc"))) << log.join("\n").toStdString();
    // The two entry points differ: enviarNFeSelecionadas turns the refusal into log lines, while
    // enviarLoteNFe lets the exception reach its caller. Callers of the latter must be ready to
    // catch it.
    try {
        f->enviarLoteNFe(f->Q_NFeSelecionada);
        ADD_FAILURE() << "sent";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Atenção! Operação não permitida!\r    O ducumento NF-e está com numeração\r      automática ativa no ManagerEdoc.");
    }
    EXPECT_TRUE(Passos(10).isEmpty());
}

TEST_F(EnvioNFeTeste, TheSendAndResolveChecks)
{
    // One selection and the dialogs it must raise, in order. An empty list of messages means that
    // the check passes.
    struct Caso {
        const char* nome;
        int quantas;
        const char* situacaoUma;  // of the first invoice
        bool contingencia;
        QChar operacao;
        std::vector<const char*> mensagens;
    };
    // The limits are tested on both sides, 50 passing and 51 refused. The checks do not stop at
    // the first problem: a selection in P under contingency raises both messages.
    const Caso casos[] = {
        {"51 refused", 51, "D", false, 'E', {"Atenção! Envio não permitido, selecione no máximo 50 NFe´s"}},
        {"50 pass", 50, "D", false, 'E', {}},
        {"one in P", 3, "P", false, 'E',
         {"Atenção! Somente é permitido enviar NFe em Digitação!\rUtilize o botão resolver caso tenha NFe em Processamento."}},
        {"contingency without reason", 2, "D", true, 'E', {"Atenção! Informe o motivo da Contingência para prosseguir! "}},
        {"one in P and contingency: both said", 2, "P", true, 'E',
         {"Atenção! Somente é permitido enviar NFe em Digitação!\rUtilize o botão resolver caso tenha NFe em Processamento.",
          "Atenção! Informe o motivo da Contingência para prosseguir! "}},
        {"resolve with one in D", 51, "P", false, 'R', {"Atenção! Somente é permitido resolver NFe em Processamento!\rUtilize o botão enviar caso tenha NFe em Digitação."}},
        {"empty", 0, "D", false, 'E', {"Atenção! Selecione uma nota para prosseguir! "}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        std::vector<NotaSelecionada> notas;
        // Every invoice but the first gets the situation the operation accepts, P for resolving
        // and D for sending, so the first one alone decides the situation check.
        for (int i = 0; i < c.quantas; ++i)
            notas.push_back({100.0 + i, kChaveA, i == 0 ? QString::fromLatin1(c.situacaoUma) : (c.operacao == 'R' ? QStringLiteral("P") : QStringLiteral("D"))});
        // The resolve row would otherwise hold 51 invoices in P, all acceptable. Setting the first
        // to D makes it the only offender, and the single expected message also shows that 51 is
        // not too many here.
        if (c.operacao == 'R' && c.quantas == 51) notas[0].situacao = QStringLiteral("D");
        auto f = Tela(notas);
        // The second entry selects a contingency mode while no reason has been entered, which is
        // what the check must object to.
        if (c.contingencia) {
            f->comboModo->Items().Add("Normal");
            f->comboModo->Items().Add("FS-DA");
            f->comboModo->ItemIndex(1);
        }
        for (const char* m : c.mensagens) dialogs_.Expect(QString::fromUtf8(m));
        EXPECT_EQ(f->verificaSelecaoEnvio(c.operacao), c.mensagens.empty());
        // Checked inside the loop, so an expected dialog that never appeared is reported for its
        // own case.
        dialogs_.VerifyAllUsed();
    }
    // Resolving has no count limit.
    std::vector<NotaSelecionada> emProcesso;
    // All 51 are in P, one more than a send would allow, and the check must still pass without a
    // dialog.
    for (int i = 0; i < 51; ++i) emProcesso.push_back({200.0 + i, kChaveA, QStringLiteral("P")});
    auto f = Tela(emProcesso);
    EXPECT_TRUE(f->verificaSelecaoEnvio('R'));
}

// Resolving first consults the invoice by key and, while it is not settled, posts the resolve.
// These cases make that second call fail and check where the invoice ends up.
TEST_F(EnvioNFeTeste, ResolveFailuresWithAndWithoutAnUnknownHandle)
{
    struct Caso {
        const char* nome;
        int status;
        QString resposta;
        QStringList passos;
        int descartes;
        // By default the invoice is known but still waiting, so the consultation settles nothing
        // and the resolve is needed. Only the last row replaces it with an empty reply.
        QString consulta = LinhaManager(kChaveA, "ENVIADA", "Lote em espera");
    };
    // Exceptions named by the manager return the invoice straight to D without a discard. An HTTP
    // 500 also resets the form of emission and discards the invoice at the manager.
    const Caso casos[] = {
        {"unknown handle", 200, "EXCEPTION|EspdManNFeHandleNotFoundException|handle 12 não encontrado", {"D"}, 0},
        {"expired certificate", 200, "EXCEPTION|EspdManNFeException|Certificado vencido em 01/12/2026", {"D"}, 0},
        {"server failure", 500, "erro interno", {"forma=1", "D"}, 1},
        // The manager does not know the invoice: its empty consultation still goes on to the resolve.
        {"unknown invoice", 200, "EXCEPTION|EspdManNFeHandleNotFoundException|handle não encontrado", {"D"}, 0, QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        db_->ClearRules();
        manager_.Reinicia();
        SetUp();
        manager_.Responde("GET", kCamposChave + kChaveA, c.consulta);
        manager_.Responde("POST", "/ManagerAPIWeb/nfe/resolve", c.resposta, c.status);
        auto f = Tela({{10, kChaveA, QStringLiteral("P")}});
        f->resolverNFeFacade(f->Q_NFeSelecionada);
        EXPECT_EQ(Passos(10).join(",").toStdString(), QStringList(c.passos).join(",").toStdString());
        EXPECT_EQ(manager_.Pedidos("POST", "/ManagerAPIWeb/nfe/descarta").size(), c.descartes);
        const auto resolve = manager_.Pedidos("POST", "/ManagerAPIWeb/nfe/resolve");
        // Exactly one attempt: a failed resolve is not repeated.
        ASSERT_EQ(resolve.size(), 1);
        EXPECT_EQ(CampoPost(resolve[0].body, "chaveNota"), kChaveA);
        const QStringList log = Log(*f);
        EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const QString& l) { return l.startsWith("Consultando NFe ..."); }));
    }
}

TEST_F(EnvioNFeTeste, ResolveSettlesByANewConsultationAndWithoutKeyReturnsToTyping)
{
    // Two replies for the same address are served in turn: the consultation before the resolve
    // finds the invoice waiting, the one after it finds it authorised. The OK of the resolve alone
    // does not settle the situation.
    manager_.Responde("GET", kCamposChave + kChaveA, LinhaManager(kChaveA, "ENVIADA", "Lote em espera"));
    manager_.Responde("GET", kCamposChave + kChaveA, LinhaManager(kChaveA, "AUTORIZADA", "Autorizado o uso da NF-e", "<nfeProc>r</nfeProc>"));
    manager_.Responde("POST", "/ManagerAPIWeb/nfe/resolve", "OK");
    // The second invoice is in P without an access key, so there is nothing to ask the manager
    // about and it goes back to D.
    auto f = Tela({{10, kChaveA, QStringLiteral("P")}, {11, QString(), QStringLiteral("P")}});
    f->resolverNFeFacade(f->Q_NFeSelecionada);
    EXPECT_EQ(Passos(10).join(",").toStdString(), QStringList(QStringList({"A", "xml"})).join(",").toStdString());
    EXPECT_EQ(Passos(11).join(",").toStdString(), QStringList(QStringList({"D"})).join(",").toStdString());
    EXPECT_EQ(manager_.Pedidos("GET", "/ManagerAPIWeb/nfe/consulta").size(), 2);  // none for the invoice without key
    EXPECT_TRUE(Log(*f).contains("NFe Resolvida!!"));
}

TEST_F(EnvioNFeTeste, ResolveOnlyInTheNormalMode)
{
    auto f = Tela({{10, kChaveA, QStringLiteral("P")}});
    f->comboModo->Items().Add("Normal");
    f->comboModo->Items().Add("FS-DA");
    f->comboModo->ItemIndex(1);
    dialogs_.Expect(QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!"));
    f->resolverNFeFacade(f->Q_NFeSelecionada);
    EXPECT_TRUE(Passos(10).isEmpty());
    // The mode is checked before any contact with the manager, so not even a consultation is sent.
    EXPECT_TRUE(manager_.server.Requests.isEmpty());
}

// The log line of each reply: colour and form by situation.
TEST_F(EnvioNFeTeste, TheReplyLogLines)
{
    auto f = Tela({});
    struct Caso {
        const char* situacao;
        const char* forma;
        const char* linha;
    };
    // The short form, without the return code, is for A, C and a P whose form is EPEC. The same P
    // with no form shows the code, so both fields decide.
    const Caso casos[] = {
        {"A", "", "NFe: 15 : Autorizado"},
        {"C", "", "NFe: 15 : Autorizado"},
        {"P", "EPEC", "NFe: 15 : Autorizado"},
        {"P", "", "NFe: 15 : Código 100  Autorizado"},
        {"D", "", "NFe: 15 : Código 100  Autorizado"},
        {"ENVIADA", "", "NFe: 15 : Código 100  Autorizado"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.situacao);
        TRetornoManager r;
        r.situacao = QString::fromLatin1(c.situacao);
        r.descricaoFormaEmissao = QString::fromLatin1(c.forma);
        r.numero_documento = "15";
        // The spaces around the code matter to the expected text, which has one space before 100
        // and two after it.
        r.codigoRetorno = " 100 ";
        r.descricaoRetorno = "Autorizado";
        f->exibirRetorno(r, "NFe");
        EXPECT_EQ(Log(*f).last(), QString::fromUtf8(c.linha));
    }
}

TEST_F(EnvioNFeTeste, TheRecipientsCancellationXml)
{
    const QString alvo = QStringLiteral("/ManagerAPIWeb/nfe/consulta?limite=1&Campos=xmlcancdestinatario&Visao=TspdNFe&Filtro=chave=");
    // The reply has text before and after the XML. Only the part from the opening to the closing
    // procCancNFe tag may be returned.
    manager_.Responde("GET", alvo + kChaveA, "xmlcanc: <procCancNFe><x/></procCancNFe>resto");
    manager_.Responde("GET", alvo + kChaveB, "EXCEPTION|EspdManNFeException|sem evento");
    auto f = Tela({});
    EXPECT_EQ(f->obterXmlCancelamentoDestinatario(kChaveA), "<procCancNFe><x/></procCancNFe>");
    // An exception reply gives an empty string rather than an error, so callers must treat empty
    // as no cancellation XML.
    EXPECT_EQ(f->obterXmlCancelamentoDestinatario(kChaveB), "");
    EXPECT_EQ(f->obterXmlCancelamentoDestinatario(kChaveEpec), "");  // 404
}

// The XML export: the selection check names the refused invoices; the file is the key's.
TEST_F(EnvioNFeTeste, TheXmlExport)
{
    auto f = Tela({{10, kChaveA, QStringLiteral("A")}, {11, kChaveB, QStringLiteral("D")}, {12, kChaveB, QStringLiteral("P")}});
    // The refused ids are joined by a comma without a space, and the authorised invoice 10 is not
    // among them. One refused invoice is enough to refuse the whole selection.
    dialogs_.Expect(QStringLiteral("A(s) nota(s) 11,12 selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de notas "
                                   "fiscais Autorizadas ou Canceladas! "));
    EXPECT_FALSE(f->verificaSelecaoExportacao(f->Q_NFeSelecionada));
    QTemporaryDir pasta;
    manager_.Responde("GET", QStringLiteral("/ManagerAPIWeb/nfe/xml?ChaveNota=") + kChaveA, "<nfeProc>a</nfeProc>");
    f->exportarXml(kChaveA, pasta.path(), 10);
    QFile salvo(pasta.filePath(kChaveA + ".xml"));
    ASSERT_TRUE(salvo.open(QIODevice::ReadOnly));
    // The file must hold the manager's reply byte for byte, with nothing added or re-encoded.
    EXPECT_EQ(salvo.readAll(), "<nfeProc>a</nfeProc>");
    // A key that is no key never names a file.
    dialogs_.ExpectContaining(QStringLiteral("Problemas ao exportar XML!\r"));
    EXPECT_THROW(f->exportarXml(QStringLiteral("../../etc/passwd"), pasta.path(), 10), Exception);
    // Still the one request of the valid export: the malformed key was refused before the manager
    // was asked.
    EXPECT_EQ(manager_.Pedidos("GET", "/ManagerAPIWeb/nfe/xml").size(), 1);
}

// After a failed lot the load-list grid shows the same invoices ticked again.
TEST_F(EnvioNFeTeste, AFailedLotMarksTheSelectionAgain)
{
    // Every scripted row starts with SEL 0, so a 1 found later was put there by the code and not
    // by the query. Invoice 12 was not in the lot and serves as the control.
    db_->OnContaining("CI.CHAVE = 14) AND NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL")
        .Returns({Col("SEL", ftInteger), Col("ID_NOTA_FISCAL", ftFloat), Col("CODIGO_EMPRESA", ftFloat), Col("NUMERO_DOCUMENTO", ftInteger),
                  Col("SERIE", ftInteger), Col("CHAVE_ACESSO", ftString, 44), Col("SITUACAO", ftString, 1)},
                 {{0, 10.0, 1.0, 10, 1, kChaveA, "P"}, {0, 11.0, 1.0, 11, 1, kChaveB, "P"}, {0, 12.0, 1.0, 12, 1, kChaveB, "D"}});
    manager_.Substitui("POST", "/ManagerAPIWeb/nfe/envia", "falhou", 500);
    auto f = Tela({{10, kChaveA}, {11, kChaveB}});
    // The grid's query has to be open before the send, as it would be on the screen.
    f->Q_Romaneio->Open();
    f->enviarNFeSelecionadas(f->Q_NFeSelecionada);
    std::map<double, int> marcadas;
    for (f->Q_Romaneio->First(); !f->Q_Romaneio->Eof(); f->Q_Romaneio->Next())
        marcadas[f->Q_Romaneio->FieldByName("ID_NOTA_FISCAL").AsFloat()] = f->Q_Romaneio->FieldByName("SEL").AsInteger();
    // Marks are compared by invoice id, not by row position. Exactly the two invoices of the
    // failed lot are ticked.
    EXPECT_EQ(marcadas, (std::map<double, int>{{10.0, 1}, {11.0, 1}, {12.0, 0}}));
    EXPECT_EQ(Passos(10).join(",").toStdString(), "forma=1,P,regra");
}

// A purchase order's selection with both an incoming and an outgoing invoice is refused
// before anything changes.
TEST_F(EnvioNFeTeste, APurchaseOrderSendsTheIncomingInvoiceFirst)
{
    // The last value of each row, 0 and 1, is what makes this a mixed selection; both invoices are
    // in D and would otherwise be fit to send.
    auto f = Tela({{10, kChaveA, QStringLiteral("D"), 1, 0}, {11, kChaveB, QStringLiteral("D"), 1, 1}});
    // The rule depends on the active tab, so the purchase order's page must be chosen before
    // sending.
    f->PageControl1->ActivePage(f->TabSheetOrdemCompra);
    dialogs_.Expect(QStringLiteral("Por favor, selecione e envie primeiro a Nota de Entrada e depois a Nota de Devolução!"));
    f->enviarNFeSelecionadas(f->Q_NFeSelecionada);
    EXPECT_TRUE(Passos(10).isEmpty());
    EXPECT_TRUE(Passos(11).isEmpty());
    EXPECT_TRUE(manager_.Pedidos("POST", "/ManagerAPIWeb/nfe/envia").isEmpty());
}
