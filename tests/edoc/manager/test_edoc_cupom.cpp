// Point-of-sale coupons through the manager screen, over the scripted database, with a
// loopback fake manager for the company (NFC-e, NF-e) and another at the PDV's SAT
// address: the SAT's TX2 text and replies, the settings checks, the consult reading, the
// coupon log, the NFC-e send, the cancellation's transaction and the modes.
#include "edoc/common/U_SAT.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/net/Http.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "tests/edoc/manager/EnvioNFeScript.h"

using namespace envio_nfe_teste;

namespace {

// Both fakes compare against this one value, and it is assembled from the EDOC_GRUPO,
// EDOC_USUARIO, EDOC_SENHA and CNPJ columns scripted in ScriptPdvCupom, so the two places must
// change together. The password holds characters that also separate cookie fields; it travels
// unescaped, which is why the text ends in two semicolons: one from the password and one closing
// the field.
const QByteArray kCookieCupom = "ManagerAPIWeb=cnpj=12345678000199&grupo=LOJA&usuario=pdv&senha=s3&nha;;";
// A 44-digit access key, the width of the CHAVE_ACESSO column. Its last digit, 6, is what the
// situation table expects as digitoChaveAcesso, and the 35th digit, 1, is the emission type; the
// offline-key test uses a key with 9 in that place.
const QString kChaveCupom = QStringLiteral("35261212345678000199650010000001231000001236");

// The defaults form a complete row that passes the settings checks. A test copies it and blanks
// only the fields it is about, so a new required setting needs a valid default here or the
// unrelated SAT tests begin to fail.
struct ConfiguracaoSAT {
    QString porta = QStringLiteral("0");  // replaced by the SAT fake's port
    QString ip = QStringLiteral("127.0.0.1");
    QString delimitador = QStringLiteral("|");
    QString softwareHouse = QStringLiteral("11222333000181");
    QString versao = QStringLiteral("0.07");
    QString modelo = QStringLiteral("59");
    QString assinatura = QStringLiteral("SGR-SAT");
    // With 1 the coupon has an identified customer and the address fields below are checked; with
    // 0 they may all be empty.
    int informado = 1;
    QString uf = QStringLiteral("SP"), municipio = QStringLiteral("Birigui"), bairro = QStringLiteral("Centro"),
            endereco = QStringLiteral("Rua A");
};

// Shared fixture. Production code talks to two loopback servers and to a scripted database whose
// coupon row is drawn from situacao_, chave_ and tipoEmissao_. A test therefore steers a scenario
// by changing these members and the scripted replies, then reads back the requests received, the
// statements executed and the lines of the log control.
class CupomEDoc : public ::testing::Test {
protected:
    // Has to stay repeatable: some tests clear the database rules and call it again in mid-test to
    // restore the common ones. It also resets both fakes, so replies scripted before such a call
    // have to be scripted again.
    void SetUp() override
    {
        sat_.cookie = kCookieCupom;
        manager_.cookie = kCookieCupom;
        manager_.Reinicia();
        sat_.Reinicia();
        // Statements without a rule are not tolerated, so a test that takes a new path through the
        // code has to script the queries and writes of that path, even those whose answer does not
        // matter to it.
        db_->AllowUnmatched(false);
        db_->OnDataSet("Q_Parametros_NFCe_DBE")
            .Returns(ColunasParametrosNFCe(), ParametrosNFCeDaLoja(manager_.server.Port(), QStringLiteral("E")));
        // Ties situacao_ to the status writes of the code under test, so a later read of the
        // coupon sees the new status and a test can check the member directly after a call.
        SituacaoDoCupomSegueAsEscritas(db_, situacao_);
        // The row is built on each execution instead of being fixed here. A test may thus set
        // chave_ or tipoEmissao_ long after SetUp, and a status write made halfway through a send
        // shows up in the next read of the coupon.
        db_->OnDataSet("Q_NFCe").Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("SITUACAO", ftString, 1), Col("CHAVE_ACESSO", ftString, 44), Col("TIPO_EMISSAO_NFCE", ftInteger),
                                           Col("SITUACAO_CUPOM_IGNORADO", ftString, 1)},
                                          {{situacao_, chave_, tipoEmissao_, "N"}});
        });
        // Rules match on a fragment of the statement, so "SET LOG_OPERACAO" answers for both
        // LOG_OPERACAO_VENDA and LOG_OPERACAO_ENVIO. Each of these writes reports one affected
        // row.
        for (const char* passo : {"SET SITUACAO = :SITUACAO", "SET TXT2", "SET LOG_OPERACAO", "SET XML_SEFAZ", "SET DATA_EMISSAO",
                                  "SET CANCELAMENTO_PROTOCOLO"})
            db_->OnContaining(QString::fromLatin1(passo)).Affects(1);
        db_->OnDataSet("Q_existeCST900_NFCe").Returns({Col("EXISTE", ftFloat)}, {{Variant(Null)}});
        // Echoes the requested status in the description, "Desc A" for "A", which lets a test tell
        // which status the code asked about and not merely that it asked.
        db_->OnContaining("NORVA_PDV.DESCRICAO_SITUACAO(:SITUACAO)").Do([](const ExecutedStatement& st) {
            return ScriptAnswer::MakeRows({Col("DESCRICAO", ftString, 100)}, {{"Desc " + st.Param("SITUACAO").ToString()}});
        });
        db_->OnContaining("SELECT CODIGO_PAIS_EMPRESA FROM NORVA.CONFIG_NORVA").Returns({Col("CODIGO_PAIS_EMPRESA", ftInteger)}, {{1058}});
    }

    // Returns a form already configured for the company, with a new log control in fita_. The form
    // owns that control, so fita_ is valid only while the returned pointer lives, and each call
    // points fita_ at a new, empty control. The origin decides later whether log lines are written
    // to the database.
    std::unique_ptr<TF_eDoc> Tela(TOrigemEnvio_Log origem = oePDV)
    {
        auto f = std::make_unique<TF_eDoc>(static_cast<TComponent*>(nullptr));
        // Has to precede any send: it loads the scripted parameter row, which holds the port of
        // manager_, and sets the server address and the cookie that the requests use.
        f->setarParametrosEDocNFCe(1, tcDBE, 3, origem);
        fita_ = new TRichEdit(f.get());
        return f;
    }

    // Scripts the single PDV row behind the SAT settings. A port of "0" is swapped for the real
    // port of the SAT fake, while any other text, including an empty one, goes through unchanged
    // so that a missing port can be tested. Values are matched to columns by position, so a column
    // added above needs its value at the same place in the row.
    void ScriptPdvCupom(const ConfiguracaoSAT& c)
    {
        db_->OnDataSet("Q_PDV_CUPOM")
            .Returns({Col("SEQUENCIAL_PDV", ftFloat), Col("NUMERO_CUPOM", ftString, 10), Col("SITUACAO", ftString, 1),
                      Col("SAT_PORTA", ftString, 6), Col("SAT_IP", ftString, 100), Col("SAT_DELIMITADOR", ftString, 3),
                      Col("NFCE_IMPRESSORA", ftString, 60), Col("SAT_SERIE", ftString, 10), Col("FORMA_IMPRESSAO", ftString, 1),
                      Col("CNPJ_SOFTWARE_HOUSE", ftString, 14), Col("SAT_VERSAO", ftString, 10), Col("SAT_ID_MODELO_DOCUMENTO", ftString, 10),
                      Col("SAT_SIGN_AC", ftString, 400), Col("INFORMADO_CLIENTE", ftInteger), Col("CLI_UF", ftString, 2),
                      Col("CLI_MUNI", ftString, 60), Col("CLI_BAIRRO", ftString, 60), Col("CLI_END", ftString, 60),
                      Col("EDOC_GRUPO", ftString, 30), Col("EDOC_USUARIO", ftString, 30), Col("EDOC_SENHA", ftString, 30), Col("CNPJ", ftString, 14)},
                     {{3.0, "123", "D", c.porta == "0" ? QString::number(sat_.server.Port()) : c.porta, c.ip, c.delimitador, "Caixa 1",
                       "900001", "E", c.softwareHouse, c.versao, c.modelo, c.assinatura, c.informado, c.uf, c.municipio, c.bairro,
                       c.endereco, "LOJA", "pdv", "s3&nha;", "12345678000199"}});
    }

    // The SAT's tags of a coupon without customer: a blank IM_C13, accents and a two-line value.
    void ScriptTagsSAT()
    {
        // Column order is the order of the lines in the text. FIM is the end mark, and DEPOIS
        // stands after it with a value that would show up in the body if reading went on. The null
        // xLgr_G02 has to vanish completely, unlike the blank IM_C13, which still gives a line.
        db_->OnDataSet("Q_TagsSAT")
            .Returns({Col("versaoDadosEnt_A03", ftString, 10), Col("IM_C13", ftString, 1), Col("XNOME_E04", ftString, 60),
                      Col("xLgr_G02", ftString, 60), Col("infCpl_Z02", ftString, 60), Col("FIM", ftString, 1), Col("DEPOIS", ftString, 5)},
                     {{"0.07", " ", QStringLiteral("Açougue Ëxito nº 1"), Variant(Null), "primeira\r\nsegunda", Variant(Null), "nunca"}});
        // Two rows, because each item needs its own INCLUIRITEM and SALVARITEM pair; a single row
        // would not show whether the block is closed and opened again between items.
        db_->OnDataSet("Q_TagsSatItem")
            .Returns({Col("nItem_H02", ftInteger), Col("xProd_I04", ftString, 60), Col("FIM", ftString, 1)},
                     {{1, QStringLiteral("Picanha maturada"), Variant(Null)}, {2, QStringLiteral("Linguiça"), Variant(Null)}});
        // The null cAdmC_WA05 sits between a filled field and FIM, so the payment block also
        // proves that a null skips one tag without ending the block.
        db_->OnDataSet("Q_TagsRecebCupom")
            .Returns({Col("cMP_WA03", ftString, 2), Col("vMP_WA04", ftString, 20), Col("cAdmC_WA05", ftString, 3), Col("FIM", ftString, 1)},
                     {{"01", "57.50", Variant(Null), Variant(Null)}});
    }

    // Scripts the three steps of a successful send: the post, the consult by integration id and
    // the print request. The id 77 is part of the consult address, so tests using these replies
    // must send coupon 77. The printer name "Caixa 1" comes from the PDV row and appears in the
    // address as "Caixa+1".
    void RespostasSAT(const QString& envio, const QString& consulta)
    {
        sat_.Responde("POST", "/ManagerAPIWeb/nfce/envia", envio);
        sat_.Responde("GET", "/ManagerAPIWeb/nfce/consultaoffline?consulta=sat&filtro=idintegracao=77", consulta);
        sat_.Responde("GET",
                      QStringLiteral("/ManagerAPIWeb/nfce/imprime?ChaveNota=") + kChaveCupom + "&Url=0&ModoImpressao=impressora&Impressora=Caixa+1&quantidade=1",
                      "OK");
    }

    // Reads the control of the latest Tela call; before the first call fita_ is null and this must
    // not be used.
    QStringList Fita() const
    {
        QStringList l;
        for (int i = 0; i < fita_->Lines().Count(); ++i) l << fita_->Lines().Strings(i);
        return l;
    }
    // Builds a consult reply in which position carries the meaning: the third field is the status,
    // the fifth and sixth are date and time, and the seventh is the document number. The single
    // letters are filler. With "06000" the code is expected to read number 4567 and 17/12/2026
    // 10:15:00.
    static QString ConsultaSAT(const QString& stat)
    {
        return kChaveCupom + QStringLiteral("|x|") + stat + QStringLiteral("|y|2026-12-17|10:15:00|4567|a|b|Autorizado");
    }
    // The body of the SAT send: one line, the whole text percent-encoded.
    static QStringList LinhasSAT(const QByteArray& corpo)
    {
        // Plus signs become spaces before the percent decoding. In the other order an encoded
        // plus, "%2B", would first turn into "+" and then wrongly into a space. The copy is needed
        // because the replacement works in place.
        QByteArray v = corpo;
        v.replace('+', ' ');
        return QUrl::fromPercentEncoding(v).split(QStringLiteral("\r\n"));
    }

    // Two servers of the same kind, so a test can prove which address was used: NFC-e traffic must
    // reach this one, and the SAT traffic must reach sat_, whose port is in the PDV row.
    FakeManagerNFe manager_;
    FakeManagerNFe sat_;
    ScopedScriptedDatabase db_;
    // Holds the messages a test expects to be shown. Each has to be registered before the call
    // that shows it.
    DialogScript dialogs_;
    TRichEdit* fita_ = nullptr;
    // Starts as "D", in typing, the state in which a coupon may be sent. "P" is in processing, "A"
    // authorised and "C" cancelled.
    QString situacao_ = QStringLiteral("D");
    QString chave_ = kChaveCupom;
    int tipoEmissao_ = 1;
};

} // namespace

// The CF-e TX2 stops at FIM, skips null tags, writes a blank one as "name=", replaces the
// accents and joins a value of two lines; the reply is consulted and the coupon written.
TEST_F(CupomEDoc, TheSatTextAndItsSendingRoad)
{
    ScriptPdvCupom({});
    ScriptTagsSAT();
    // The post's reply carries only a status and a text. The number 4567 and the emission date
    // exist solely in the consult reply, so finding them in the result proves that the consult was
    // made and read.
    RespostasSAT("135|" + kChaveCupom + "|06000|Emitido com sucesso", ConsultaSAT("06000"));
    auto f = Tela();
    const TRetornoManager r = f->EnviarCFeSAT(77, fita_, {1, "Normal", ""}, TeCFE);
    EXPECT_EQ(r.situacao, "A");
    // The SAT's 06000 is translated to 100, the code used for an authorised NFC-e, so callers can
    // treat both kinds of document alike.
    EXPECT_EQ(r.codigoRetorno, "100");
    EXPECT_EQ(r.descricaoRetorno, QStringLiteral("Autorizado o uso da CFe pelo SAT."));
    EXPECT_EQ(r.numero_documento, "4567");
    const auto envios = sat_.Pedidos("POST", "/ManagerAPIWeb/nfce/envia");
    // A fatal check, because the lines below index the first element and would read past the end
    // of an empty list.
    ASSERT_EQ(envios.size(), 1);
    EXPECT_EQ(envios[0].Header("cookie"), kCookieCupom);
    // Compares the whole body, so order counts as well as content. The line break inside
    // infCpl_Z02 has become one space, "nº 1" has become "n. 1", neither null tag has left a line,
    // and the printer stands after the payment part but before the closing SALVAR.
    EXPECT_EQ(LinhasSAT(envios[0].body),
              (QStringList{"Formato=tx2", "IdIntegracao=77", "INCLUIR", "versaoDadosEnt_A03=0.07", "IM_C13=", "XNOME_E04=Acougue Exito n. 1",
                           "infCpl_Z02=primeira segunda", "INCLUIRITEM", "nItem_H02=1", "xProd_I04=Picanha maturada", "SALVARITEM",
                           "INCLUIRITEM", "nItem_H02=2", "xProd_I04=Linguica", "SALVARITEM", "INCLUIRPARTE=PAGAMENTO", "cMP_WA03=01",
                           "vMP_WA04=57.50", "SALVARPARTE=PAGAMENTO", "Impressora=Caixa 1", "SALVAR"}));
    // The last status write is the one that leaves the coupon in its final state. Its date is one
    // parameter joined from two reply fields: 2026-12-17 and 10:15:00 give "17/12/2026 10:15:00".
    const ExecutedStatement* atualiza = db_->FindLast("SET SITUACAO = :SITUACAO");
    ASSERT_NE(atualiza, nullptr);
    EXPECT_EQ(atualiza->Param("SITUACAO").ToString(), "A");
    EXPECT_EQ(atualiza->Param("NUMERO_DOCUMENTO").ToString(), "4567");
    EXPECT_EQ(atualiza->Param("DATA_EMISSAO").ToString(), "17/12/2026 10:15:00");
    EXPECT_TRUE(Fita().contains("   Início do Envio da CFe ao SAT"));
    EXPECT_TRUE(Fita().contains("      Autorizado o uso da CFe"));
    EXPECT_EQ(sat_.Pedidos("GET", "/ManagerAPIWeb/nfce/imprime").size(), 1);
    // The password is in the cookie only, never in the stored log.
    for (const ExecutedStatement& st : db_->Executed())
        if (st.HasParam("LOG")) EXPECT_FALSE(st.Param("LOG").ToString().contains("s3&nha")) << st.SQL.toStdString();
}

// Replies that fail: each is logged in red and returned, the text stays stored, and the
// coupon keeps "P" (the SAT did not authorise it).
TEST_F(CupomEDoc, FailedSatRepliesLeaveTheCouponInProcessing)
{
    const QString delimitador = QStringLiteral(
        "O Delimitador de arquivo, para documentos do tipo CFE, configurado no sitema está diferente do Delimitador configurado no ZoredUzar, por favor verifique.");
    struct Caso {
        const char* nome;
        QString envio;
        QString consulta;
        QString erro;
    };
    // The first four rows fail at the post, yet their consult would answer 06000. If the code went
    // on to consult after a bad post, the coupon would be written as authorised and the status
    // check below would catch it. Only the last row has an accepted post and fails at the consult.
    // For the manager exception, just the third part of the reply survives, behind a space.
    const Caso casos[] = {
        {"no delimiter", "135;chave;06000;ok", ConsultaSAT("06000"), delimitador},
        {"status other than 06000", "135|" + kChaveCupom + "|06001|Rejeitado", ConsultaSAT("06000"),
         "Problema ao Enviar CFe ao SAT: 135|" + kChaveCupom + "|06001|Rejeitado"},
        {"empty reply", "", ConsultaSAT("06000"), "Problema ao Enviar CFe ao SAT: O retorno não foi preenchido pelo SAT"},
        {"a manager exception", "EXCEPTION|EspdManSatException|SAT desligado", ConsultaSAT("06000"), " SAT desligado"},
        {"consult without the coupon", "135|" + kChaveCupom + "|06000|ok", "nenhum registro foi encontrado",
         "O Cupom Consultado não foi encontrado no SAT."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        sat_.Reinicia();
        ScriptPdvCupom({});
        ScriptTagsSAT();
        RespostasSAT(c.envio, c.consulta);
        // Executed statements pile up over all the cases, so each case looks only at those from
        // this index on. Without it, the text stored by the first case would satisfy the check for
        // the others.
        const size_t antes = db_->Executed().size();
        auto f = Tela();
        const TRetornoManager r = f->EnviarCFeSAT(77, fita_, {1, "Normal", ""}, TeCFE);
        const QString esperado = QStringLiteral("Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.\r") + c.erro;
        EXPECT_EQ(r.descricaoRetorno, esperado);
        EXPECT_TRUE(Fita().join(QStringLiteral("\n")).contains(c.erro)) << Fita().join(QStringLiteral("\n")).toStdString();
        bool texto = false, situacao = false;
        // Two facts are gathered from this case's statements: the text must have been stored even
        // though the send failed, and the parameterised status write must not have happened.
        for (size_t i = antes; i < db_->Executed().size(); ++i) {
            texto = texto || db_->Executed()[i].Normalized.contains("SET TXT2");
            situacao = situacao || db_->Executed()[i].Normalized.contains("SET SITUACAO = :SITUACAO");
        }
        EXPECT_TRUE(texto);
        EXPECT_FALSE(situacao);
    }
}

// A consult whose status is neither 06000 nor 07000 gives nothing and writes nothing;
// 07000 is the cancellation.
TEST_F(CupomEDoc, TheSatConsultStatuses)
{
    struct Caso {
        const char* stat;
        QString situacao, codigo;
    };
    for (const Caso& c : {Caso{"06000", "A", "100"}, Caso{"07000", "C", "101"}, Caso{"08000", "", ""}}) {
        SCOPED_TRACE(c.stat);
        sat_.Reinicia();
        ScriptPdvCupom({});
        sat_.Responde("GET", "/ManagerAPIWeb/nfce/consultaoffline?consulta=sat&filtro=idintegracao=77", ConsultaSAT(c.stat));
        // The count covers the whole test, so the expected 1, 1 and 0 writes are measured as the
        // difference around each consult.
        const int antes = db_->Count("SET SITUACAO = :SITUACAO");
        // Needs the PDV row scripted first, since constructing the object already reads and checks
        // the SAT settings. No form is involved, which shows the consult works without a screen.
        TSAT sat(77, tcDBE);
        const TRetornoManager r = sat.ConsultarCFeSAT();
        EXPECT_EQ(r.situacao, c.situacao);
        EXPECT_EQ(r.codigoRetorno, c.codigo);
        EXPECT_EQ(db_->Count("SET SITUACAO = :SITUACAO") - antes, c.situacao.isEmpty() ? 0 : 1);
    }
}

// Missing SAT settings raise their message, in order, before any log line or write.
TEST_F(CupomEDoc, MissingSatSettingsAreRefusedInOrder)
{
    struct Caso {
        const char* nome;
        // Receives the complete defaults and blanks what the case is about.
        std::function<void(ConfiguracaoSAT&)> muda;
        QString mensagem;
    };
    // Several rows blank two settings at once to pin the order of the checks: with port and
    // delimiter both missing, the port's message must come first, and with UF and address both
    // missing, the UF's. The software house holds a single space, so a value made only of blanks
    // has to count as missing too.
    const Caso casos[] = {
        {"port", [](ConfiguracaoSAT& c) { c.porta = ""; c.delimitador = ""; },
         "Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT."},
        {"delimiter", [](ConfiguracaoSAT& c) { c.delimitador = ""; c.versao = ""; },
         "O delimitador de campo utilizado na leitura do arquivo de retorno não está configurado na norva_pdv.parametros campo sat_delimitador."},
        {"software house", [](ConfiguracaoSAT& c) { c.softwareHouse = " "; }, "O CNPJ da Software House não está parametrizado."},
        {"version", [](ConfiguracaoSAT& c) { c.versao = ""; c.assinatura = ""; }, "A versão do SAT utilizado não está parametrizada."},
        {"model", [](ConfiguracaoSAT& c) { c.modelo = ""; }, "O modelo de documento utilizado para o SAT não está parametrizado."},
        {"signature", [](ConfiguracaoSAT& c) { c.assinatura = ""; }, "A assinatura do SAT não está parametrizada."},
        {"customer's UF", [](ConfiguracaoSAT& c) { c.uf = ""; c.endereco = ""; },
         "A UF do cliente não foi informada. Por favor verifique se o CEP do cliente está cadastrado."},
        {"customer's address", [](ConfiguracaoSAT& c) { c.endereco = ""; },
         "O endereço do cliente não foi informado. Por favor verifique se o endereço está informado no cadastro do cliente."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ConfiguracaoSAT cfg;
        c.muda(cfg);
        // Clearing drops the fixture's own rules along with the previous case's PDV row, so SetUp
        // runs again before the row for this case is scripted. Swapping these steps would lose the
        // new row.
        db_->ClearRules();
        SetUp();
        ScriptPdvCupom(cfg);
        auto f = Tela();
        // Taken after the form is opened, so that only writes caused by the send can change the
        // count.
        const int escritas = db_->Count("UPDATE NORVA_PDV.CUPOM");
        // The exception is caught by hand because its exact text matters. Reaching the line after
        // the call means nothing was raised, which has to fail the test explicitly.
        try {
            f->EnviarCFeSAT(77, fita_, {1, "Normal", ""}, TeCFE);
            ADD_FAILURE() << "no refusal";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.mensagem);
        }
        EXPECT_EQ(fita_->Lines().Count(), 0);
        EXPECT_EQ(db_->Count("UPDATE NORVA_PDV.CUPOM"), escritas);
    }
    // A coupon without customer is not asked for an address.
    ConfiguracaoSAT semCliente;
    // The same empty UF that is refused for an identified customer must pass here, because the
    // flag is 0. Constructing the object is enough, as that is where the checks run.
    semCliente.informado = 0;
    semCliente.uf = semCliente.municipio = semCliente.bairro = semCliente.endereco = "";
    db_->ClearRules();
    SetUp();
    ScriptPdvCupom(semCliente);
    EXPECT_NO_THROW(TSAT(77, tcDBE));
}

// The manager's consult reply: situation words, description overrides in order, "NULL".
TEST_F(CupomEDoc, TheCouponSituationTable)
{
    struct Caso {
        const char* palavra;
        const char* descricao;
        const char* situacao;
    };
    // The description can outrank the situation word: AUTORIZADA with "lote em processamento"
    // gives P, and REJEITADA gives D for an ordinary rejection but P for a duplicate or for a note
    // SEFAZ does not have. A description containing "null" in any letter case gives P for
    // RECEBIDA, while CANCELADA stays C. A word without a translation, REGISTRADA, comes back
    // unchanged.
    const Caso casos[] = {
        {"AUTORIZADA", "Autorizado o uso", "A"},
        {"CANCELADA", "Cancelamento homologado", "C"},
        {"DENEGADA", "Uso denegado", "G"},
        {"REJEITADA", "Rejeicao: CNPJ", "D"},
        {"INUTILIZADA", "Inutilizada", "D"},
        {"REGISTRADA", "Registrada offline", "REGISTRADA"},
        {"AUTORIZADA", "lote em processamento", "P"},
        {"REJEITADA", "Rejeicao: Duplicidade de NF-e", "P"},
        {"CANCELADA", "retorno null", "C"},
        {"RECEBIDA", "motivo NuLL", "P"},
        {"REJEITADA", "NFC-e não consta na base de dados da SEFAZ", "P"},
    };
    auto f = Tela();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.palavra) + " / " + c.descricao);
        // Thirteen fields in the order of the Campos list that the consult requests: key second,
        // status code third, description fourth, situation word fifth, cancellation protocol
        // twelfth and XML last. The two dates are left empty, which must not shift the fields
        // after them.
        const QString linha = QStringLiteral("135|") + kChaveCupom + "|100|" + QString::fromUtf8(c.descricao) + "|" + c.palavra
                              + "|Sim|a@b.com|||123|1|999|<xml/>";
        const TRetornoManager r = f->lerRetornoConsultaCupom(linha, 77);
        EXPECT_EQ(r.situacao, QString::fromLatin1(c.situacao));
        // The description is looked up for the final status, after any override: AUTORIZADA with a
        // lot in processing must give "Desc P", not "Desc A".
        EXPECT_EQ(r.descricaoSituacao, QStringLiteral("Desc ") + c.situacao);
        EXPECT_EQ(r.digitoChaveAcesso, "6");
        EXPECT_EQ(r.protocoloCancelamento, "999");
        EXPECT_EQ(r.xmlDestinatario, "<xml/>");
    }
}

// Who writes the coupon log: only a coupon key, and only the point of sale or "Gravar";
// the stored content holds the line just logged.
TEST_F(CupomEDoc, TheCouponLogWriteRule)
{
    struct Caso {
        const char* nome;
        TOrigemEnvio_Log origem;
        QString texto;
        double id;
        bool controle;
        const char* coluna;  // null: nothing written
    };
    // The rows differ in coupon id, origin and presence of a control. An id of 0 means there is no
    // coupon to write to. The control picks the column: with one the line belongs to the sale log,
    // without one to the sending log.
    const Caso casos[] = {
        {"no coupon", oePDV, "Enviando", 0, true, nullptr},
        {"screen, ordinary line", oeGerenciadoreDOC, "Enviando", 77, true, nullptr},
        {"point of sale", oePDV, "Enviando", 77, true, "LOG_OPERACAO_VENDA"},
        {"sending thread", oeThreadEnvio, "Enviando", 77, true, "LOG_OPERACAO_VENDA"},
        {"without control", oePDV, "Enviando", 77, false, "LOG_OPERACAO_ENVIO"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto f = Tela(c.origem);
        const int antes = db_->Count("SET LOG_OPERACAO");
        // Passing null for the control is a supported call, not an error: the text is then stored
        // directly.
        f->RegistrarLogNFCe(c.texto, c.controle ? fita_ : nullptr, c.id);
        EXPECT_EQ(db_->Count("SET LOG_OPERACAO") - antes, c.coluna ? 1 : 0);
        if (c.coluna) {
            const ExecutedStatement* st = db_->FindLast("SET LOG_OPERACAO");
            EXPECT_TRUE(st->Normalized.contains(QString::fromLatin1(c.coluna)));
            // The control's content as it was before the line; without a control, the text.
            EXPECT_EQ(st->Param("LOG").ToString().contains("Enviando"), !c.controle);
        }
        // The line is shown, indented by three spaces, even in the two cases where nothing is
        // stored; showing and storing are decided separately.
        if (c.controle) EXPECT_EQ(Fita(), QStringList{"   Enviando"});
    }
    // "Gravar" from the screen adds the control to the stored log and is never shown.
    db_->OnContaining("SELECT LOG_OPERACAO_VENDA FROM NORVA_PDV.CUPOM").Returns({Col("LOG_OPERACAO_VENDA", ftMemo)}, {{Variant(Null)}});
    auto f = Tela(oeGerenciadoreDOC);
    // From the screen an ordinary line is only shown. "Gravar" acts as a command: it stores what
    // the control already holds, so it has to come after the lines it is meant to save.
    f->RegistrarLogNFCe("Resolvido", fita_, 77);
    f->RegistrarLogNFCe("Gravar", fita_, 77);
    EXPECT_EQ(Fita(), QStringList{"   Resolvido"});
    EXPECT_TRUE(db_->FindLast("SET LOG_OPERACAO_VENDA")->Param("LOG").ToString().contains("Resolvido"));
    // A log the database refuses is raised with its cause, and its line is not shown.
    db_->OnContaining("SET LOG_OPERACAO_VENDA").Fails("ORA-01654: tablespace cheio");
    // Replaces fita_ with the control of a new form, so the emptiness checked at the end concerns
    // this failed line and not those logged through f.
    auto g = Tela(oePDV);
    try {
        g->RegistrarLogNFCe("Enviando", fita_, 77);
        ADD_FAILURE() << "the failed write was not raised";
    } catch (const Exception& e) {
        EXPECT_TRUE(ExceptionText(e).startsWith("Ocorreu o seguinte erro ao tentar gerar o log no banco de dados: "));
        EXPECT_TRUE(ExceptionText(e).contains("tablespace cheio"));
    }
    EXPECT_TRUE(Fita().isEmpty()) << Fita().join("\n").toStdString();
}

// The NFC-e send: only a typed coupon, the reason in contingency, and FS-DA "REGISTRADA"
// with 999 counts as sent and printed, and is written back as typed.
TEST_F(CupomEDoc, SendingAnNfceByItsOutcome)
{
    ScriptTextoCupom(db_, manager_);
    db_->OnContaining("SET TIPO_EMISSAO_NFCE").Affects(1);
    // The NFC-e path can consult through two addresses, this one sorted by handle in descending
    // order and the other limited to one record. Both get the same reply in each case, so the
    // outcome does not depend on which one the code picks.
    const QString consulta = QStringLiteral(
        "/ManagerAPIWeb/nfce/consulta?&Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nnf,"
        "serie,nprotcanc,xmldestinatario&Visao=TspdNFCe&Filtro=chave=") + kChaveCupom + "&Ordem=handle%20desc";
    struct Caso {
        const char* nome;
        QString situacaoCupom;
        TFormaEmissao forma;
        QString resposta;
        bool resultado;
        int envios;
        const char* escrita;  // the last situation written after the send
        QString aviso;
        // When both checks fail, both warnings are expected, one after the other: the first
        // failure does not cut the second check short.
        QString aviso2 = {};  // a second check that also fails warns as well
    };
    // The expected result and the stored status are separate columns because they can disagree.
    // FS-DA returns true yet leaves the coupon at D, whereas a lot still in processing returns
    // false and leaves it at P. A reason made of one space counts as no reason, and in the refused
    // cases no request may reach the manager.
    const Caso casos[] = {
        {"typed, authorised", "D", {1, "Normal", ""}, "135|" + kChaveCupom + "|100|Autorizado|AUTORIZADA||||17/12/2026 10:00:00|123|1|", true, 1,
         "SET SITUACAO = 'A'", ""},
        {"normal mode, still in processing", "D", {1, "Normal", ""}, "135|" + kChaveCupom + "|105|Lote em processamento|ENVIADA||||||1|", false, 1,
         "SET SITUACAO = 'P'", ""},
        {"FS-DA registered", "D", {5, "FS-DA", "Sem internet"}, "135|" + kChaveCupom + "|999|Registrada|REGISTRADA||||||1|", true, 1,
         "SET SITUACAO = 'D'", ""},
        {"in processing", "P", {1, "Normal", ""}, "", false, 0, nullptr,
         "Atenção! Somente é permitido enviar NFCe em Digitação!\rUtilize o botão resolver caso tenha NFCe em Processamento."},
        {"contingency without reason", "D", {5, "FS-DA", " "}, "", false, 0, nullptr, "Atenção! Informe o motivo da Contingência para prosseguir! "},
        {"in processing and without reason", "P", {5, "FS-DA", " "}, "", false, 0, nullptr,
         "Atenção! Somente é permitido enviar NFCe em Digitação!\rUtilize o botão resolver caso tenha NFCe em Processamento.",
         "Atenção! Informe o motivo da Contingência para prosseguir! "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Only the recorded requests are emptied; the replies scripted by ScriptTextoCupom have to
        // survive for the next case. The number of sends is thereby counted per case.
        manager_.server.Requests.clear();
        manager_.Substitui("GET", consulta, c.resposta);
        manager_.Responde("GET", QStringLiteral("/ManagerAPIWeb/nfce/consulta?limite=1&Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,"
                                                "email,dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario&Visao=TspdNFCe&Filtro=chave=")
                                     + kChaveCupom,
                          c.resposta);
        situacao_ = c.situacaoCupom;
        // Keeps the emission type in the coupon row equal to the mode being sent, so a case does
        // not accidentally test a mismatch between the two.
        tipoEmissao_ = c.forma.codigo;
        if (!c.aviso.isEmpty()) dialogs_.Expect(c.aviso);
        if (!c.aviso2.isEmpty()) dialogs_.Expect(c.aviso2);
        auto f = Tela();
        const size_t antes = db_->Executed().size();
        EXPECT_EQ(f->EnviarNFCe(77, fita_, c.forma, teNFCE), c.resultado);
        EXPECT_EQ(manager_.Pedidos("POST", "/ManagerAPIWeb/nfce/envia").size(), c.envios);
        if (c.envios) {
            const QStringList tx2 = LinhasArquivo(manager_.Pedidos("POST", "/ManagerAPIWeb/nfce/envia")[0].body);
            EXPECT_EQ(tx2.mid(0, 3), (QStringList{"Formato=tx2", "NumLote=40", "INCLUIR"}));
            QString ultima;
            // A send can write more than one status, so the loop keeps overwriting the result and
            // ends with the last write. Checking only that the expected statement was present
            // would miss a later write that undid it.
            for (size_t i = antes; i < db_->Executed().size(); ++i)
                for (const char* s : {"SET SITUACAO = 'A'", "SET SITUACAO = 'P'", "SET SITUACAO = 'D'"})
                    if (db_->Executed()[i].Normalized.contains(QString::fromLatin1(s))) ultima = QString::fromLatin1(s);
            EXPECT_EQ(ultima, QString::fromLatin1(c.escrita));
        }
        // Sets the lot sequence back to 40, because the next case expects "NumLote=40" again.
        db_->SetSequence("NORVA_PDV.SQ_NUMERO_LOTE_NFCE", 40);
    }
}

// The cancellation marks the coupon C in a transaction of the FireDAC connection and keeps
// it only when the consult says C; a closed cash refuses it before the manager is asked.
TEST_F(CupomEDoc, CancellingACouponCommitsOnlyAConfirmedCancel)
{
    db_->OnDataSet("Q_Cancelamento_NFCe").Returns({Col("SITUACAO", ftString, 1), Col("CHAVE_ACESSO", ftString, 44)}, {{"A", kChaveCupom}});
    // The cancellation date comes from the database, not from the local clock. Midnight of the
    // scripted day is what appears below as "17/12/2026 00:00:00".
    db_->OnContaining("SELECT SYSDATE \"Data\" FROM DUAL").Returns({Col("Data", ftDateTime)}, {{Variant(EncodeDate(2026, 12, 17))}});
    const QString consulta = QStringLiteral(
        "/ManagerAPIWeb/nfce/consulta?limite=1&Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,"
        "nnf,serie,nprotcanc,xmldestinatario&Visao=TspdNFCe&Filtro=chave=") + kChaveCupom;
    struct Caso {
        const char* nome;
        int fechamentos;
        QString palavra;
        bool confirma;
        bool aborta;
    };
    // In the first two cases the manager accepts the cancel request with the same reply; only the
    // situation word in the following consult differs. This isolates the rule that the consult,
    // and not the reply to the request, decides whether the cancellation is kept.
    for (const Caso& c : {Caso{"confirmed", 0, "CANCELADA", true, false}, Caso{"not confirmed", 0, "AUTORIZADA", false, false},
                          Caso{"cash closed", 1, "CANCELADA", false, true}}) {
        SCOPED_TRACE(c.nome);
        manager_.Reinicia();
        // A count above zero means the cash is already closed for this coupon.
        db_->OnContaining("FROM NORVA_PDV.FECHAMENTO F").Returns({Col("QTDE", ftInteger)}, {{c.fechamentos}});
        manager_.Responde("POST", "/ManagerAPIWeb/nfce/cancela", "135260000077777|135|Evento registrado");
        manager_.Substitui("GET", consulta, "135|" + kChaveCupom + "|135|Cancelado|" + c.palavra + "||||||1|135260000077777");
        if (c.aborta) dialogs_.Expect(QStringLiteral("Ocorreu um erro durante o cancelamento do Cupom! Fechamento de caixa já realizado."));
        auto f = Tela();
        const size_t antes = db_->Executed().size();
        // The user sees the scripted message first, and the operation then ends with EAbort, so
        // callers have to expect an exception and not a return value.
        if (c.aborta) EXPECT_THROW(f->CancelarNFCe(77, kChaveCupom, "Desistencia", fita_, "caixa", teNFCE), EAbort);
        else f->CancelarNFCe(77, kChaveCupom, "Desistencia", fita_, "caixa", teNFCE);
        const ExecutedStatement* cancela = nullptr;
        for (size_t i = antes; i < db_->Executed().size(); ++i)
            if (db_->Executed()[i].Normalized.contains("SET SITUACAO = 'C'")) cancela = &db_->Executed()[i];
        EXPECT_EQ(manager_.Pedidos("POST", "/ManagerAPIWeb/nfce/cancela").size(), c.aborta ? 0 : 1);
        if (c.aborta) {
            EXPECT_EQ(cancela, nullptr);
            // No request was made in this case, so the checks below, which index the first
            // request, do not apply.
            continue;
        }
        ASSERT_NE(cancela, nullptr);
        // Commit and rollback are both checked, so a transaction that is simply left open fails
        // the test in either case.
        EXPECT_EQ(cancela->Committed(), c.confirma);
        EXPECT_EQ(cancela->RolledBack(), !c.confirma);
        EXPECT_EQ(cancela->Param("CANCELAMENTO_DATA").ToString(), "17/12/2026 00:00:00");
        if (c.confirma) {
            EXPECT_EQ(db_->FindLast("SET CANCELAMENTO_PROTOCOLO")->Param("PROTOCOLO").ToString(), "135260000077777");
            EXPECT_TRUE(Fita().contains("      Evento Registrado e Vinculado a NFCe!"));
        } else {
            EXPECT_TRUE(Fita().contains("      Evento registrado"));
        }
        const auto pedido = manager_.Pedidos("POST", "/ManagerAPIWeb/nfce/cancela")[0];
        EXPECT_EQ(CampoPost(pedido.body, "ChaveNota"), kChaveCupom);
        EXPECT_EQ(CampoPost(pedido.body, "Grupo"), "LOJA");
    }
}

// Voiding: the reply is read as protocol, code and description; a reply with "|102|" or a
// rejection raises when asked to, with the text after the second delimiter.
TEST_F(CupomEDoc, VoidingRaisesOnStatus102AndRejectionsWhenAsked)
{
    db_->OnContaining("SELECT SYSDATE \"Data\" FROM DUAL").Returns({Col("Data", ftDateTime)}, {{Variant(EncodeDate(2026, 12, 17))}});
    auto f = Tela();
    manager_.Substitui("POST", "/ManagerAPIWeb/nfce/inutiliza", "135|102|Inutilizacao de numero homologado");
    // With the flag false even a reply that would raise is returned to the caller, split into code
    // and description.
    const TRetornoManager r = f->InutilizarNFCe("1", "10", "12", "Falha no PDV", false, teNFCE);
    EXPECT_EQ(r.codigoRetorno, "102");
    EXPECT_EQ(r.descricaoRetorno, "Inutilizacao de numero homologado");
    const auto pedido = manager_.Pedidos("POST", "/ManagerAPIWeb/nfce/inutiliza")[0];
    // The year is sent with two digits and taken from the scripted database date: 2026 gives "26".
    EXPECT_EQ(CampoPost(pedido.body, "Ano"), "26");
    EXPECT_EQ(CampoPost(pedido.body, "NFIni"), "10");
    try {
        f->InutilizarNFCe("1", "10", "12", "Falha no PDV", true, teNFCE);
        ADD_FAILURE() << "102 not raised";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Inutilizacao de numero homologado"));
    }
    manager_.Substitui("POST", "/ManagerAPIWeb/nfce/inutiliza", "135|241|Rejeição: numeração já inutilizada");
    try {
        f->InutilizarNFCe("1", "10", "12", "Falha no PDV", true, teNFCE);
        ADD_FAILURE() << "no refusal";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Rejeição: numeração já inutilizada"));
    }
    // The rejection scripted above is still in place. The same reply that has just raised must
    // pass silently when raising is not requested.
    EXPECT_NO_THROW(f->InutilizarNFCe("1", "10", "12", "Falha no PDV", false, teNFCE));
}

// Modes and status: "9" goes to the manager as "10"; a status reply's markers; reasons.
TEST_F(CupomEDoc, ModesStatusAndContingencyReasons)
{
    auto f = Tela();
    // Maps the application's mode codes to the names in the manager's address: "1" stays "1", "5"
    // becomes "FSDA" and "9" becomes "10". Only the mapped address is scripted for each mode.
    for (const auto& [modo, nome] : {std::pair<const char*, const char*>{"1", "1"}, {"5", "FSDA"}, {"9", "10"}}) {
        manager_.Responde("GET", QStringLiteral("/ManagerAPIWeb/nfce/modo?modo=") + nome, "OK");
        f->SetarModoManagerNFCe(modo);
        EXPECT_EQ(manager_.Pedidos("GET", QByteArray("/ManagerAPIWeb/nfce/modo?modo=") + nome).size(), 1) << modo;
    }
    // Values are cut out between markers. AMBIENTE ends at the bar, and the four characters right
    // after SCAN= and NORMAL= are not part of the result, so "xxxxOffline" gives "Offline". FSDA
    // as the current mode is reported as 1, and a reply with no mode marker gives 0.
    const TStatusNFCe s = f->ValidarStatusNFCe("[Status]\r\nAMBIENTE=Homologação|MODOATUAL=FSDA|SCAN=xxxxOffline;NORMAL=xxxxOnline[Estatística]");
    EXPECT_EQ(s.Ambiente, QStringLiteral("Homologação"));
    EXPECT_EQ(s.Modo, 1);
    EXPECT_EQ(s.SitScan, "Offline");
    EXPECT_EQ(s.SitSefaz, "Online");
    EXPECT_EQ(f->ValidarStatusNFCe("AMBIENTE=Produção|").Modo, 0);
    auto* combo = new TComboBox(f.get());
    f->CarregarMotivosContingenciaNFCe(combo);
    EXPECT_EQ(combo->Items().Count(), 2);
    EXPECT_EQ(combo->Items().Strings(1), "Queda de energia");
    // No reason may be selected in advance, so the user has to choose one.
    EXPECT_EQ(combo->ItemIndex(), -1);
}

// A company without settings leaves the previous address and cookie in place.
TEST_F(CupomEDoc, SettingsWithoutARowKeepThePreviousOnes)
{
    auto f = Tela();
    const QString endereco = f->ServerURL;
    // The dataset has a column but no rows, which is how a company without parameters looks to the
    // code.
    db_->OnDataSet("Q_Parametros_NFCe_DBE").Returns({Col("EDOC_HOST", ftString, 100)}, {});
    f->setarParametrosEDocNFCe(2, tcDBE, 0, oePDV);
    EXPECT_EQ(f->ServerURL, endereco);
    // The whole header text is compared, so the test also fails if the second call appends another
    // cookie line beside the first.
    EXPECT_EQ(f->IdHTTP1->Request.CustomHeaders.Text().trimmed(), QStringLiteral("Cookie: ") + QString::fromLatin1(kCookieCupom));
}

// The XML wrapper and the "]]>" ends.
TEST(CupomXml, TheSefazXmlIsUnwrapped)
{
    EXPECT_EQ(TF_eDoc::extrairXMLRetorno("<![CDATA[<nfe/>]]>"), "<nfe/>");
    // Without the opening wrapper just the first "]]>" is removed; the second one remains in the
    // result.
    EXPECT_EQ(TF_eDoc::extrairXMLRetorno("<nfe/>]]>x]]>"), "<nfe/>x]]>");
    // Covers lower and upper case letters; the ordinal sign turns into a full stop, as in the "n.
    // 1" of the SAT text.
    EXPECT_EQ(TF_SAT::ReplaceCaracteres(QStringLiteral("çËºÃõ")), "cE.Ao");
}

namespace {

// Adds the SAT settings, the coupon tags and the database date to the base fixture, so tests that
// cancel or re-send script only the SAT's replies.
class CupomSATAcoes : public CupomEDoc {
protected:
    void SetUp() override
    {
        // Comes first because it turns on the strict matching, resets the SAT fake and installs
        // the common rules on which the additions below build.
        CupomEDoc::SetUp();
        ScriptPdvCupom({});
        ScriptTagsSAT();
        db_->OnContaining("SELECT SYSDATE \"Data\" FROM DUAL").Returns({Col("Data", ftDateTime)}, {{Variant(EncodeDate(2026, 12, 17))}});
    }
};

} // namespace

// The SAT's cancel keeps the coupon cancelled only with 07000; a closed cash refuses it
// before the SAT is asked. The justification is not sent.
TEST_F(CupomSATAcoes, CancellingACfeKeepsOnlyAConfirmedCancel)
{
    db_->OnDataSet("Q_Cancelamento_NFCe").Returns({Col("SITUACAO", ftString, 1), Col("CHAVE_ACESSO", ftString, 44)}, {{"A", kChaveCupom}});
    struct Caso {
        const char* nome;
        int fechamentos;
        QString resposta;
        bool confirma;
    };
    // The closed-cash row is given a reply that would confirm the cancellation, so a request that
    // slipped through would be visible. The refused row differs from the confirmed one only in
    // status, 07001 against 07000.
    for (const Caso& c : {Caso{"confirmed", 0, "135|07000|Cupom cancelado", true}, Caso{"refused", 0, "135|07001|Prazo excedido", false},
                          Caso{"cash closed", 1, "135|07000|Cupom cancelado", false}}) {
        SCOPED_TRACE(c.nome);
        sat_.Reinicia();
        db_->OnContaining("FROM NORVA_PDV.FECHAMENTO F").Returns({Col("QTDE", ftInteger)}, {{c.fechamentos}});
        sat_.Responde("POST", "/ManagerAPIWeb/nfce/cancela", c.resposta);
        auto f = Tela();
        const size_t antes = db_->Executed().size();
        if (c.fechamentos) {
            dialogs_.Expect(QStringLiteral("Ocorreu um erro durante o cancelamento do Cupom! Fechamento de caixa já realizado."));
            EXPECT_THROW(f->CancelarCFe(77, kChaveCupom, "Desistencia", fita_, "caixa", TeCFE), EAbort);
            EXPECT_TRUE(sat_.Pedidos("POST", "/ManagerAPIWeb/nfce/cancela").isEmpty());
            continue;
        }
        f->CancelarCFe(77, kChaveCupom, "Desistencia", fita_, "caixa", TeCFE);
        const ExecutedStatement* cancela = nullptr;
        for (size_t i = antes; i < db_->Executed().size(); ++i)
            if (db_->Executed()[i].Normalized.contains("SET SITUACAO = 'C'")) cancela = &db_->Executed()[i];
        ASSERT_NE(cancela, nullptr);
        EXPECT_EQ(cancela->Committed(), c.confirma);
        EXPECT_EQ(cancela->RolledBack(), !c.confirma);
        const auto pedido = sat_.Pedidos("POST", "/ManagerAPIWeb/nfce/cancela");
        ASSERT_EQ(pedido.size(), 1);
        // The body has a single line with the key. Comparing the complete list is what shows that
        // "Desistencia" is left out.
        EXPECT_EQ(LinhasSAT(pedido[0].body), QStringList{"chavenota=" + kChaveCupom});
        EXPECT_EQ(Fita().contains("      Evento Registrado e Vinculado a CFe!"), c.confirma);
        if (!c.confirma) EXPECT_TRUE(Fita().join("\n").contains("Problema ao Cancelar CFe pelo SAT."));
    }
}

// Re-sending: a coupon the SAT authorised is not sent again; one it does not know, left
// in processing, goes back to typing and is sent.
TEST_F(CupomSATAcoes, ResendingACfe)
{
    const QString consulta = QStringLiteral("/ManagerAPIWeb/nfce/consultaoffline?consulta=sat&filtro=idintegracao=77");
    // The consult comes before any sending. As it already answers 06000, the call succeeds and
    // brings the coupon up to date without a post.
    sat_.Responde("GET", consulta, ConsultaSAT("06000"));
    auto f = Tela();
    EXPECT_TRUE(f->ReenviarCFe(77, fita_, {1, "Normal", ""}, "caixa", TeCFE));
    EXPECT_TRUE(sat_.Pedidos("POST", "/ManagerAPIWeb/nfce/envia").isEmpty());
    EXPECT_TRUE(Fita().contains("   Atualização realizada!"));

    sat_.Reinicia();
    situacao_ = "P";
    // The replies for one address are scripted in the order they are needed: the first consult
    // does not find the coupon, which opens the way to a new send, and the consult after the post
    // finds it authorised.
    sat_.Responde("GET", consulta, "Nenhum registro foi encontrado");
    sat_.Responde("GET", consulta, ConsultaSAT("06000"));
    RespostasSAT("135|" + kChaveCupom + "|06000|Emitido", ConsultaSAT("06000"));
    EXPECT_TRUE(f->ReenviarCFe(77, fita_, {1, "Normal", ""}, "caixa", TeCFE));
    EXPECT_EQ(sat_.Pedidos("POST", "/ManagerAPIWeb/nfce/envia").size(), 1);
    // The member still reads "P" although the send succeeded, so it cannot serve here to check the
    // authorisation; the return value does that.
    EXPECT_EQ(situacao_, "P");  // typing, then processing again for the send
    EXPECT_GE(db_->Count("SET SITUACAO = 'D'"), 1);
}

// A resolve that fails with the manager's stand-by does not discard and puts the coupon
// back to typing; a re-send of a coupon cancelled at the manager records it and is false.
TEST_F(CupomEDoc, ResolveFailuresAndACancelledResend)
{
    const QString porChave = QStringLiteral(
        "/ManagerAPIWeb/nfce/consulta?limite=1&Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,"
        "nnf,serie,nprotcanc,xmldestinatario&Visao=TspdNFCe&Filtro=chave=") + kChaveCupom;
    manager_.Responde("GET", porChave, "135|" + kChaveCupom + "|105|Em processamento|P||||||1|");
    manager_.Responde("POST", "/ManagerAPIWeb/nfce/resolve", "EXCEPTION|EspdManNFCeStandByException|Manager em espera");
    auto f = Tela();
    // The reply comes back even so: the pending-rejection rule reads the stand-by in it.
    EXPECT_EQ(f->ResolverNFCe(77, kChaveCupom, fita_, teNFCE), "EXCEPTION|EspdManNFCeStandByException|Manager em espera");
    EXPECT_TRUE(f->exceptionStandBy);
    EXPECT_TRUE(manager_.Pedidos("POST", "/ManagerAPIWeb/nfce/descarta").isEmpty());
    // The coupon must not stay stuck in processing after a failed resolve, since only one in
    // typing can be sent again.
    EXPECT_EQ(situacao_, "D");
    // Any other failure discards the document at the manager.
    manager_.Substitui("POST", "/ManagerAPIWeb/nfce/resolve", "EXCEPTION|EspdManNFCeException|Falha");
    manager_.Substitui("POST", "/ManagerAPIWeb/nfce/descarta", "OK");
    f->ResolverNFCe(77, kChaveCupom, fita_, teNFCE);
    EXPECT_FALSE(f->exceptionStandBy);
    EXPECT_EQ(manager_.Pedidos("POST", "/ManagerAPIWeb/nfce/descarta").size(), 1);
    EXPECT_EQ(CampoPost(manager_.Pedidos("POST", "/ManagerAPIWeb/nfce/descarta")[0].body, "chaveNota"), kChaveCupom);
    // A resolve request that fails at the HTTP level is a failure like any other.
    manager_.Substitui("POST", "/ManagerAPIWeb/nfce/resolve", "erro interno", 500);
    // The previous resolve left the coupon in typing, so it is put back in processing; otherwise
    // the check for "D" below would pass without any write.
    situacao_ = "P";
    f->ResolverNFCe(77, kChaveCupom, fita_, teNFCE);
    // The fake has not been reset since the previous discard, so the total is two: one for the
    // exception and one for the HTTP error.
    EXPECT_EQ(manager_.Pedidos("POST", "/ManagerAPIWeb/nfce/descarta").size(), 2);
    EXPECT_EQ(situacao_, "D");

    manager_.Substitui("GET", porChave, "135|" + kChaveCupom + "|135|Cancelamento homologado|CANCELADA|||17/12/2026 11:00:00|||1|9");
    // The database says authorised while the manager says cancelled. The call must adopt the
    // manager's state and record the cancellation with a default reason, as no user typed one.
    situacao_ = "A";
    EXPECT_FALSE(f->ReenviarNFCe(77, fita_, {1, "Normal", ""}, "caixa", teNFCE, 0));
    EXPECT_EQ(db_->FindLast("SET SITUACAO = 'C'")->Param("CANCELAMENTO_MOTIVO").ToString(), "Cancelamento da NFCe");
}

// Means of payment 16 to 19 before the technical note's date: a red line in the screen's
// log with the date and the environment, and the text is not built (nothing is sent).
TEST_F(CupomEDoc, IntermediaryPaymentCodesBeforeTheNotesDateStopTheText)
{
    db_->OnContaining("FROM NORVA_PDV.CUPOM C, NORVA_PDV.MODELO_DOCUMENTO_EFD M").Returns({Col("CODIGO_EMPRESA", ftInteger), Col("CODIGO", ftString, 2)}, {{1, "65"}});
    db_->OnContaining("datavigencianotatecnica(:CODTECNICO").Returns({Col("DATA_VIGENCIA", ftDateTime)}, {{Variant(EncodeDate(2099, 1, 1))}});
    db_->OnContaining("SEQUENCIAL_CATEGORIA_PEDIDO VALOR FROM NORVA_PDV.CUPOM").Returns({Col("VALOR", ftString, 10)}, {{"7"}});
    db_->OnContaining("FROM NORVA_PDV.CATEGORIA_PEDIDO WHERE").Returns({Col("VALOR", ftString, 20)}, {{"99888777000166"}});
    db_->OnDataSet("Q_ParteNFCe").Returns({Col("tPag_YA02", ftString, 2), Col("vPag_YA03", ftString, 10), Col("ID_CUPOM", ftFloat)},
                                          {{"17", "10.00", 77.0}});
    auto f = Tela();
    // The environment is taken from this label and ends up in the message, so it has to be set
    // before the payment text is built.
    f->lblAmbiente->Caption(QStringLiteral("Homologação"));
    QStringList tx2{"INCLUIR", "indIntermed_B25c=1"};
    // Payment code 17 lies in the restricted range and the scripted validity date is in 2099, so
    // building stops. The list is passed in by reference and has already lost its intermediary
    // line when the exception leaves.
    EXPECT_THROW(f->gerarPagamentoTX2Cupom(tx2, 77), EAbort);
    EXPECT_EQ(tx2, QStringList{"INCLUIR"});  // the note is not in force: no intermediary line
    // The note's date is read by the coupon data's own query, on their connection.
    const ExecutedStatement* vigencia = db_->FindLast("datavigencianotatecnica(:CODTECNICO");
    ASSERT_NE(vigencia, nullptr);
    EXPECT_EQ(vigencia->DataSetName, QStringLiteral("Q_VigenciaNotaTecnicaNFCe"));
    // This warning goes to the form's own progress control, not to fita_, so it is read from
    // there.
    QStringList log;
    for (int i = 0; i < f->RichProgresso->Lines().Count(); ++i) log << f->RichProgresso->Lines().Strings(i);
    EXPECT_TRUE(log.contains(QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia "
                                            "01/01/2099 00:00:00 para o ambiente de Homologação.")))
        << log.join("\n").toStdString();
}

// The intermediary line stays only once the database server's date reached the note's
// validity: the client's clock, past it, does not count.
TEST_F(CupomEDoc, TheIntermediaryLineFollowsTheServersDate)
{
    db_->OnContaining("FROM NORVA_PDV.CUPOM C, NORVA_PDV.MODELO_DOCUMENTO_EFD M").Returns({Col("CODIGO_EMPRESA", ftInteger), Col("CODIGO", ftString, 2)}, {{1, "65"}});
    // The server's date, 1 March 2021, is before this validity of 1 June 2021, while the clock of
    // the machine running the test is after both. Only a comparison with the server's date removes
    // the line.
    db_->OnContaining("datavigencianotatecnica(:CODTECNICO").Returns({Col("DATA_VIGENCIA", ftDateTime)}, {{Variant(EncodeDate(2021, 6, 1))}});
    db_->OnContaining("SELECT SYSDATE \"Data\" FROM DUAL").Returns({Col("Data", ftDateTime)}, {{Variant(EncodeDate(2021, 3, 1))}});
    db_->OnContaining("SEQUENCIAL_CATEGORIA_PEDIDO VALOR FROM NORVA_PDV.CUPOM").Returns({Col("VALOR", ftString, 10)}, {{"7"}});
    db_->OnContaining("FROM NORVA_PDV.CATEGORIA_PEDIDO WHERE").Returns({Col("VALOR", ftString, 20)}, {{"99888777000166"}});
    // Code 01 is outside the range 16 to 19, so the building runs to its end without EAbort and
    // just the intermediary line is affected.
    db_->OnDataSet("Q_ParteNFCe").Returns({Col("tPag_YA02", ftString, 2), Col("vPag_YA03", ftString, 10), Col("ID_CUPOM", ftFloat)},
                                          {{"01", "10.00", 77.0}});
    db_->OnDataSet("Q_Parte_YB").Returns({Col("CNPJ_YB02", ftString, 14), Col("CHAVE", ftString, 5)}, {});
    auto f = Tela();
    QStringList tx2{"INCLUIR", "indIntermed_B25c=1"};
    f->gerarPagamentoTX2Cupom(tx2, 77);
    EXPECT_FALSE(tx2.contains(QStringLiteral("indIntermed_B25c=1"))) << tx2.join("\n").toStdString();
    const ExecutedStatement* partes = db_->FindLast(QStringLiteral("ENVIOU_B25C"));
    ASSERT_NE(partes, nullptr);
    // The query for the parts is told whether the line was sent, so the text and the data read for
    // it agree; "0" matches the line removed above.
    EXPECT_EQ(partes->Param("ENVIOU_B25C").ToString(), QStringLiteral("0"));
}

// A coupon whose key was made offline (emission type 9) sent in the normal mode asks the
// manager to ignore its mode; an e-mail without addresses does nothing at all.
TEST_F(CupomEDoc, AnOfflineKeyInTheNormalModeAndTheEmail)
{
    // Empty datasets are enough here, since the test looks at the last two lines of the text and
    // not at the coupon's data.
    for (const char* q : {"Q_TagsNFCe", "Q_TagsNFCe_Soma_Totais", "Q_TagsNFCeItem", "Q_ParteNFCe", "Q_Parte_YB"})
        db_->OnDataSet(QString::fromLatin1(q)).Returns({Col("campo", ftString, 10), Col("ID_CUPOM", ftFloat)}, {});
    db_->OnContaining("FROM NORVA_PDV.CUPOM C, NORVA_PDV.MODELO_DOCUMENTO_EFD M").Returns({Col("CODIGO_EMPRESA", ftInteger), Col("CODIGO", ftString, 2)}, {{1, "65"}});
    db_->OnContaining("datavigencianotatecnica(:CODTECNICO").Returns({Col("DATA_VIGENCIA", ftDateTime)}, {{Variant(EncodeDate(2020, 6, 1))}});
    db_->OnContaining("SEQUENCIAL_CATEGORIA_PEDIDO VALOR FROM NORVA_PDV.CUPOM").Returns({Col("VALOR", ftString, 10)}, {});
    db_->OnContaining("FROM NORVA_PDV.CATEGORIA_PEDIDO WHERE").Returns({Col("VALOR", ftString, 10)}, {});
    db_->OnContaining("SELECT EMAIL FROM NORVA_PDV.CUPOM").Returns({Col("EMAIL", ftString, 10)}, {{Variant(Null)}});
    // Differs from the usual key in the 35th digit, 9 for offline emission. The coupon row keeps
    // emission type 1, so the mismatch lies between the key and the requested mode.
    chave_ = QStringLiteral("35261212345678000199650010000001239000001230");
    manager_.Responde("GET", "/ManagerAPIWeb/nfce/modo?GetConfig=1", "NumeroAutomatico=0");
    manager_.Responde("POST", "/ManagerAPIWeb/nfce/envia", "OK");
    manager_.Responde("GET", QStringLiteral("/ManagerAPIWeb/nfce/consulta?&Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,"
                                            "dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario&Visao=TspdNFCe&Filtro=chave=")
                                 + chave_ + "&Ordem=handle%20desc",
                      "135|" + chave_ + "|100|Autorizado|AUTORIZADA||||17/12/2026 10:00:00|123|1|");
    auto f = Tela();
    f->lblAmbiente->Caption(QStringLiteral("Produção"));
    EXPECT_TRUE(f->EnviarNFCe(77, fita_, {1, "Normal", ""}, teNFCE));
    // value(0) gives an empty request if nothing was sent, so a missing post shows up as a failed
    // comparison and not as an access past the end.
    const QStringList tx2 = LinhasArquivo(manager_.Pedidos("POST", "/ManagerAPIWeb/nfce/envia").value(0).body);
    EXPECT_EQ(tx2.value(tx2.size() - 2), "SALVAR");
    // The instruction has to follow SALVAR, outside the document itself.
    EXPECT_EQ(tx2.last(), "ignorarmodo=true");

    // Drops the lines logged by the send, so the count of zero below speaks only for the e-mail
    // call.
    fita_->Lines().Clear();
    // No address is passed and the coupon's stored EMAIL is null as well, so there is no recipient
    // from either source: no request and no log line may result.
    f->EnviarEmailNFCe(77, QString(), chave_, fita_, teNFCE);
    EXPECT_EQ(fita_->Lines().Count(), 0);
    EXPECT_TRUE(manager_.Pedidos("POST", "/ManagerAPIWeb/nfce/email").isEmpty());
    manager_.Responde("POST", "/ManagerAPIWeb/nfce/email", "E-mail enviado");
    f->EnviarEmailNFCe(77, "a@b.com", chave_, fita_, teNFCE);
    const auto email = manager_.Pedidos("POST", "/ManagerAPIWeb/nfce/email");
    ASSERT_EQ(email.size(), 1);
    // The e-mail body uses the same one-line percent encoding as the SAT text, so the same decoder
    // applies.
    EXPECT_EQ(LinhasSAT(email[0].body), (QStringList{"EmailDestinatario=a@b.com", "ChaveNota=" + chave_}));
    EXPECT_TRUE(Fita().contains("      E-mail enviado para: a@b.com"));
}
