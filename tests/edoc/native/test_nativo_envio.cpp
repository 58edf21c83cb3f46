// Sending NF-e on the native screen: the rules before a send, the batch and its receipt
// polling through a clock that only counts, the results of each document with their
// contingency readings, the state writes and the resolve.
#include "EnvioNativoTeste.h"
#include "xml/retornos/U_RetornoSefaz.h"
#include "platform/core/Exceptions.h"
#include <QtCore/QDir>
#include <QtCore/QFile>

using EnvioNativo = EnvioNativoTeste;

namespace {

// Used both in the reply to the send and in the replies to the consultations, so the receipt that
// gets polled is the one the send returned.
const QString kReciboNativo = QStringLiteral("351000000000777");

// Without arguments this is an authorisation (100) for the fixture's own key, which is what lets a
// result be matched to the selected invoice. Tests that need a mismatch overwrite chave
// afterwards.
TProtocoloSefaz ProtocoloNativo(const QString& cStat = QStringLiteral("100"),
                                const QString& xMotivo = QStringLiteral("Autorizado o uso da NF-e"))
{
    TProtocoloSefaz p;
    p.chave = kChaveEnvioNativo;
    p.cStat = cStat;
    p.xMotivo = xMotivo;
    p.nProt = QStringLiteral("135260000012345");
    return p;
}

} // namespace

// The number of tries counts the repeats, not the first consultation, so a batch is consulted at
// most tentativas + 1 times. The wait is 5000 ms before the first consultation and 3000 ms before
// each further one: three tries that all answer 105 give four consultations and 5000 + 3 * 3000 =
// 14000 ms.
TEST_F(EnvioNativo, TheReceiptIsPolledUntilProcessedWithinTheTries)
{
    struct Caso {
        std::vector<bool> processado;  // each consultation's answer: 104 or still 105
        int tentativas;
        int consultas;
        long long esperaMs;
    };
    // The second case stops early because 104 arrives on its second consultation, though two tries
    // would allow a third. The fourth shows that zero tries still means one consultation, not
    // none.
    for (const Caso& c : {Caso{{true}, 2, 1, 5000}, Caso{{false, true}, 2, 2, 8000}, Caso{{false, false, false}, 2, 3, 11000},
                          Caso{{false}, 0, 1, 5000}, Caso{{false, false, false, false}, 3, 4, 14000}}) {
        SCOPED_TRACE(testing::Message() << c.tentativas << " tries, " << c.consultas << " consultations");
        sefaz_.LimpaChamadas();
        // A fresh fake for each case keeps its queue of replies and its call count apart from the
        // case before, so the count below belongs to this case alone.
        ScopedEdocFake sefaz;
        sefaz.Responde(QStringLiteral("EnviarNF"), RespostaLoteRecebido(kReciboNativo));
        for (bool pronto : c.processado)
            sefaz.Responde(QStringLiteral("ConsultarRecibo"), pronto ? RespostaReciboProcessado(kReciboNativo, {ProtocoloNativo()})
                                                                     : RespostaReciboEmProcessamento(kReciboNativo));
        // The test keeps its own pointer to the clock because the milliseconds slept are read from
        // it after the send. With the fake installed, none of these seconds are really waited.
        auto relogio = std::make_shared<FakeClock>(TDateTime(46373.5));
        ScopedClock instalado(relogio);
        auto f = TelaEnvio();
        f->FNumeroTentativas = c.tentativas;
        TRetornoManager r;
        f->enviarLoteNFe(Selecao(*f), r);
        EXPECT_EQ(sefaz.Contagem(QStringLiteral("ConsultarRecibo")), c.consultas);
        EXPECT_EQ(relogio->SleptMs(), c.esperaMs);
        // A batch still in processing after the last try leaves the result's state empty, so the
        // caller can tell it from an authorised one.
        EXPECT_EQ(r.situacao, c.processado.back() ? QStringLiteral("A") : QString());
    }
}

// Follows one invoice through the whole successful path: the state goes to P, the batch is
// converted, signed and sent, the receipt is stored and consulted, and the matching protocol
// brings the XML, the authorisation data and state A.
TEST_F(EnvioNativo, AnAuthorisedBatchStoresReceiptXmlAndAuthorisation)
{
    ScopedEdocFake sefaz;
    sefaz.Responde(QStringLiteral("EnviarNF"), RespostaLoteRecebido(kReciboNativo));
    // The reply also leaves the authorised XML in a file named after the access key. That same
    // text is expected in arquivo_nfe further down, which ties the stored document to the file.
    sefaz.Responde(QStringLiteral("ConsultarRecibo"), RespostaReciboProcessado(kReciboNativo, {ProtocoloNativo()}))
        .Grava(NomeArquivoXmlNFe(kChaveEnvioNativo), QStringLiteral("<nfeProc>autorizada</nfeProc>"));
    auto f = TelaEnvio();
    // The folder is set and created before the send, so it exists by the time the consultation's
    // reply leaves the XML file.
    f->spdNFe->DiretorioXmlDestinatario = pasta_.filePath(QStringLiteral("xml"));
    QDir().mkpath(f->spdNFe->DiretorioXmlDestinatario);
    TRetornoManager r;
    f->enviarLoteNFe(Selecao(*f), r);

    // The whole list is compared, so an extra call, a missing one or a changed order all fail.
    // Signing has to sit between the conversion and the send, because it works on the converted
    // XML and the send needs it signed.
    EXPECT_EQ(sefaz.Metodos(), QStringList({"TspdNFe.ConverterLoteParaXml", "TspdNFe.AssinarNota", "TspdNFe.EnviarNF",
                                            "TspdNFe.ConsultarRecibo"}));
    EXPECT_EQ(sefaz.Ultima(QStringLiteral("EnviarNF"))->Argumento(QStringLiteral("aNumLote")), "1");
    const QString lote = sefaz.Ultima(QStringLiteral("ConverterLoteParaXml"))->Argumento(QStringLiteral("aLote"));
    EXPECT_TRUE(lote.startsWith(QStringLiteral("INCLUIR\r\nversao_A02=4.00\r\nID_A03=NFe") + kChaveEnvioNativo)) << lote.toStdString();
    // An ordinary batch ends with SALVAR and nothing after it. The EPEC resend further down ends
    // with one more line, ignorarmodo=true, so this ending tells the two kinds of batch apart.
    EXPECT_TRUE(lote.endsWith(QStringLiteral("SALVARITEM\r\nSALVAR"))) << lote.toStdString();
    // Both states are written in this order: P marks the invoice before the outcome is known, and
    // A replaces it once the protocol has been read.
    EXPECT_EQ(Situacoes(), (std::vector<QString>{"P", "A"}));
    EXPECT_EQ(db_->Find(QStringLiteral("numero_recibo = :pNumeroRecibo"))->Param(QStringLiteral("pNumeroRecibo")), Variant(kReciboNativo));
    EXPECT_EQ(db_->Find(QStringLiteral("SET arquivo_nfe"))->Param(QStringLiteral("arquivo_nfe")).ToString(),
              "<nfeProc>autorizada</nfeProc>");
    const ExecutedStatement* autorizada = db_->Find(QStringLiteral("SET situacao = 'A'"));
    EXPECT_EQ(autorizada->Param(QStringLiteral("protocolo")), Variant(QStringLiteral("135260000012345")));
    EXPECT_EQ(autorizada->Param(QStringLiteral("data_autorizacao")), Variant(QStringLiteral("17/12/2026 10:30:00")));
    // Finding the statement is not enough: an authorisation that was executed but not committed
    // would be lost, so the commit is checked too.
    EXPECT_TRUE(autorizada->Committed());
    EXPECT_TRUE(db_->Find(QStringLiteral("SET arquivo_tx2"))->Param(QStringLiteral("tx2")).ToString().startsWith(QStringLiteral("INCLUIR")));
    EXPECT_TRUE(Log(*f).contains(QStringLiteral("1501 adicionado ao lote.")));
    // The result line shows the number as it stands in the key, padded to nine digits, while the
    // line about adding it to the batch shows plain 1501. Green marks an authorised document; the
    // other tests expect black for a batch in processing and red for failures.
    EXPECT_EQ(CorDaLinhaNativo(*f, QStringLiteral("NFe: 000001501 : Autorizado o uso da NF-e")), clGreen) << Log(*f).toStdString();
}

// Two ways a send can end without settling the invoice: the batch is processed but its protocol
// belongs to another document, or the batch is not processed within the tries.
TEST_F(EnvioNativo, AProtocolOfAnotherKeyIsSkippedAndAnUnprocessedBatchLogsTheReason)
{
    {
        ScopedEdocFake sefaz;
        TProtocoloSefaz outra = ProtocoloNativo();
        // Same issuer and series but number 9999, so the protocol is well formed and authorised
        // and differs from the invoice just by its key. Matching by position in the reply instead
        // of by key would wrongly write A here.
        outra.chave = QStringLiteral("35261211444777000161550010000099991000999912");
        sefaz.Responde(QStringLiteral("EnviarNF"), RespostaLoteRecebido(kReciboNativo));
        sefaz.Responde(QStringLiteral("ConsultarRecibo"), RespostaReciboProcessado(kReciboNativo, {outra}));
        auto f = TelaEnvio();
        TRetornoManager r;
        f->enviarLoteNFe(Selecao(*f), r);
        EXPECT_EQ(Situacoes(), (std::vector<QString>{"P"}));
    }
    ScopedEdocFake sefaz;
    sefaz.Responde(QStringLiteral("EnviarNF"), RespostaLoteRecebido(kReciboNativo));
    sefaz.Responde(QStringLiteral("ConsultarRecibo"), RespostaReciboEmProcessamento(kReciboNativo));
    auto f = TelaEnvio();
    // Zero tries leave a single consultation, so the one 105 reply queued above is enough to reach
    // the end of the polling.
    f->FNumeroTentativas = 0;
    TRetornoManager r;
    f->enviarLoteNFe(Selecao(*f), r);
    EXPECT_EQ(CorDaLinhaNativo(*f, QStringLiteral("Lote em processamento")), clBlack) << Log(*f).toStdString();
}

// Each refused case breaks one rule and expects that rule's warning. The checks after the loop
// cover the whole test, so neither the refusals nor the accepted selection may have updated an
// invoice or sent a batch.
TEST_F(EnvioNativo, TheRulesRefuseBeforeAnythingIsWritten)
{
    struct Caso {
        int quantidade;
        const char* situacao;
        int modo;  // index of the NF-e mode list; 0 Normal
        const char* aviso;
    };
    for (const Caso& c : {Caso{51, "D", 0, "Atenção! Envio não permitido, selecione no máximo 50 NFe´s"},
                          Caso{1, "P", 0, "Atenção! Somente é permitido enviar NFe em Digitação!\rUtilize o botão resolver caso "
                                          "tenha NFe em Processamento."},
                          Caso{0, "D", 0, "Atenção! Selecione uma nota para prosseguir! "}}) {
        SCOPED_TRACE(c.aviso);
        // The row count and state are set before the screen and its selection are built, because
        // the selection takes its rows from these fixture fields.
        quantidade_ = c.quantidade;
        situacao_ = QString::fromLatin1(c.situacao);
        auto f = TelaEnvio();
        // The expected text holds accented letters, so it is read as UTF-8; Latin-1, good enough
        // for the one-letter state, would garble it and the dialog would not match.
        dialogs_.Expect(QString::fromUtf8(c.aviso));
        Selecao(*f);
        EXPECT_FALSE(f->validarAcaoNFe(QLatin1Char('E')));
        // Checked inside the loop so that a warning that did not appear is reported under its own
        // case and does not carry over to the next one.
        dialogs_.VerifyAllUsed();
    }
    // The limit itself is allowed: 50 invoices pass and 51 are refused in the cases above.
    quantidade_ = 50;
    situacao_ = QStringLiteral("D");
    auto f = TelaEnvio();
    Selecao(*f);
    EXPECT_TRUE(f->validarAcaoNFe(QLatin1Char('E')));
    EXPECT_EQ(db_->FindAll(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL")).size(), 0u);
    EXPECT_EQ(sefaz_.Contagem(QStringLiteral("EnviarNF")), 0);
}

TEST_F(EnvioNativo, ThePendingInvoicesWarningNamesNoInvoice)
{
    quantidade_ = 3;
    // One invoice out of the typing state among three is enough to refuse the whole selection. Its
    // number, 1502, must not appear in the message.
    foraDoEstado_ = {1502.0};
    auto f = TelaEnvio();
    dialogs_.Expect(QStringLiteral("Atenção! Somente é permitido enviar NFe em Digitação!\rUtilize o botão resolver caso tenha NFe em "
                                   "Processamento."));
    Selecao(*f);
    EXPECT_FALSE(f->validarAcaoNFe(QLatin1Char('E')));
    EXPECT_FALSE(dialogs_.Messages().join(QString()).contains(QStringLiteral("1502")));
}

// The state write comes before the key check, so the invoice is left in P even though nothing was
// converted or sent. From there the resolve puts an invoice without a key back to typing.
TEST_F(EnvioNativo, AnInvoiceWithoutKeyIsNotSentAndStaysInProcessing)
{
    chave_.clear();
    auto f = TelaEnvio();
    f->processarEnvioNFe(Selecao(*f));
    EXPECT_EQ(CorDaLinhaNativo(*f, QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!")), clRed) << Log(*f).toStdString();
    EXPECT_EQ(sefaz_.Contagem(QStringLiteral("ConverterLoteParaXml")), 0);
    EXPECT_EQ(Situacoes(), (std::vector<QString>{"P"}));
}

// processarEnvioNFe turns the component's exception into a red log line instead of letting it out.
// P was already written, and no receipt is stored because the send returned none, so the invoice
// stays where the resolve can pick it up.
TEST_F(EnvioNativo, AFailingComponentLeavesTheInvoiceInProcessingAndLogsInRed)
{
    sefaz_.Falha(QStringLiteral("EnviarNF"), QStringLiteral("EspdNFeException: tempo esgotado"));
    auto f = TelaEnvio();
    f->processarEnvioNFe(Selecao(*f));
    EXPECT_EQ(CorDaLinhaNativo(*f, QStringLiteral("tempo esgotado")), clRed) << Log(*f).toStdString();
    EXPECT_EQ(Situacoes(), (std::vector<QString>{"P"}));
    EXPECT_EQ(db_->FindAll(QStringLiteral("numero_recibo = :pNumeroRecibo")).size(), 0u);
}

// The write of P is the gate to the rest of the send: if the database refuses it, the component is
// not called at all, and the log carries both the screen's own text and the database message.
TEST_F(EnvioNativo, AFailingStateWriteRaisesItsTextWithTheDatabaseMessage)
{
    db_->OnContaining(QStringLiteral("SET situacao = 'P'")).Fails(QStringLiteral("ORA-00054: recurso ocupado"));
    auto f = TelaEnvio();
    f->processarEnvioNFe(Selecao(*f));
    EXPECT_EQ(CorDaLinhaNativo(*f, QStringLiteral("Problemas ao setar a NFe em processamento")), clRed);
    EXPECT_TRUE(Log(*f).contains(QStringLiteral("ORA-00054: recurso ocupado"))) << Log(*f).toStdString();
    EXPECT_EQ(sefaz_.Chamadas().size(), 0u);
    EXPECT_FALSE(db_->Find(QStringLiteral("SET situacao = 'P'"))->Committed());
}

// The 44 digits are cut by position: state 2, year and month 4, CNPJ 14, model 2, series 3, number
// 9, emission form 1, random code 8, check digit 1. For the first key that is 35 2612
// 11444777000161 55 001 000001501 1 00015001 8, hence number 000001501, series 001, form 1 and
// model 55.
TEST_F(EnvioNativo, TheDocumentResultIsSlicedFromTheKey)
{
    struct Caso {
        const char* chave;
        const char* motivo;
        const char* numero;
        const char* serie;
        const char* forma;
        const char* modelo;
        bool epec;
    };
    auto f = TelaEnvio();
    // EPEC is recognised in two ways: emission form 4 on model 55, or the reason "Registrado EPEC
    // para NF-e" even with form 1. Form 4 on model 65 does not count, and neither does a reason
    // that merely mentions EPEC, such as "EPEC registrado".
    for (const Caso& c : {Caso{"35261211444777000161550010000015011000150018", "Autorizado", "000001501", "001", "1", "55", false},
                          Caso{"35261211444777000161550020000015024000150027", "Autorizado", "000001502", "002", "4", "55", true},
                          Caso{"35261211444777000161550010000015031000150030", "Registrado EPEC para NF-e", "000001503", "001", "1",
                               "55", true},
                          Caso{"35261211444777000161550010000015031000150030", "EPEC registrado", "000001503", "001", "1", "55",
                               false},
                          Caso{"35261211444777000161650010000015044000150049", "Autorizado", "000001504", "001", "4", "65", false}}) {
        SCOPED_TRACE(c.chave);
        // Both objects are new for each case, so a flag such as EPEC set by one key cannot leak
        // into the next.
        TRetornoManager entrada, r;
        entrada.chaveAcesso = QString::fromLatin1(c.chave);
        entrada.situacao = QStringLiteral("100");
        entrada.descricaoSituacao = QString::fromUtf8(c.motivo);
        entrada.protocolo = QStringLiteral("135");
        f->montarRetornoDocumento(entrada, r, 7001);
        EXPECT_EQ(r.numero_documento, c.numero);
        EXPECT_EQ(r.serie_documento, c.serie);
        EXPECT_EQ(r.formaEmissao, c.forma);
        EXPECT_EQ(r.modeloDocumento, c.modelo);
        EXPECT_EQ(r.digitoChaveAcesso, QString::fromLatin1(c.chave).right(1));
        EXPECT_EQ(r.EPEC, c.epec);
        EXPECT_EQ(r.situacao, "A");
        EXPECT_EQ(r.descricaoSituacao, "Autorizada");
        EXPECT_EQ(r.id_documento, 7001);
    }
    TRetornoManager entrada, r;
    entrada.chaveAcesso = kChaveEnvioNativo;
    entrada.descricaoSituacao = QStringLiteral("Lote recebido com um EPEC   anexo");
    entrada.situacao = QStringLiteral("1 00");
    // The inner catch checks how the message begins and throws again, so the outer macro still
    // sees the exception. Without the rethrow the macro would report that nothing was thrown.
    EXPECT_THROW(
        {
            try {
                f->montarRetornoDocumento(entrada, r, 7001);
            } catch (const Exception& e) {
                EXPECT_TRUE(e.Message().startsWith(QStringLiteral(
                    "Atenção! O Manager eDoc encontrou problemas com este documento! Verifique! \r")));
                throw;
            }
        },
        Exception);
}

// In a contingency mode the reply's text can outweigh its status. In EPEC mode, status 136 with
// 124 in the text is read as code 124 and state P, while 136 without it stays 136 and puts the
// invoice back to D. In Normal mode a 999 in the text changes nothing and 100 still gives A.
TEST_F(EnvioNativo, ContingencyRepliesAreReadAsProcessing)
{
    struct Caso {
        const char* modo;
        const char* cStat;
        const char* motivo;
        const char* codigo;
        const char* situacao;
        const char* descricao;
    };
    auto f = TelaEnvio();
    for (const Caso& c : {Caso{"FS-DA", "999", "Nota registrada 999", "999", "P", "NFe emitida em Contingência FS-DA"},
                          Caso{"CONTINGENCIA", "204", "registrada", "999", "P", "MDFe emitido em Contingência"},
                          Caso{"DPEC", "124", "DPEC recebido 124", "124", "P", "NFe emitida em Contingência DPEC"},
                          Caso{"EPEC", "136", "EPEC 124 enviado", "124", "P", "NFe emitida em Contingência EPEC"},
                          Caso{"EPEC", "136", "EPEC recebido", "136", "D", "EPEC recebido"},
                          Caso{"Normal", "100", "registrada 999", "100", "A", "registrada 999"}}) {
        SCOPED_TRACE(std::string(c.modo) + " " + c.motivo);
        TRetornoManager entrada, r;
        entrada.chaveAcesso = kChaveEnvioNativo;
        entrada.situacao = QString::fromLatin1(c.cStat);
        entrada.descricaoSituacao = QString::fromLatin1(c.motivo);
        f->tratarRetornoDocumento(7001, entrada, r, QString::fromLatin1(c.modo));
        EXPECT_EQ(r.codigoRetorno, c.codigo);
        EXPECT_EQ(r.situacao, c.situacao);
        EXPECT_EQ(r.descricaoRetorno, QString::fromUtf8(c.descricao));
        // The mode is repeated as the emission form for the replies read as processing; the D and
        // A cases make no claim about these two fields.
        if (QString::fromLatin1(c.situacao) == QStringLiteral("P")) {
            EXPECT_EQ(r.descricaoSituacao, "Processamento");
            EXPECT_EQ(r.descricaoFormaEmissao, c.modo);
        }
    }
    // An EPEC document refused with 468 is told to wait for the national sharing.
    TRetornoManager entrada, r;
    // The emission digit of this key is 4, so it is an EPEC document although the mode passed is
    // Normal. The SEFAZ reason stays first and the advice to wait is added after a carriage
    // return.
    entrada.chaveAcesso = QStringLiteral("35261211444777000161550010000015014000150015");
    entrada.situacao = QStringLiteral("468");
    entrada.descricaoSituacao = QStringLiteral("Rejeicao: NF-e com Tipo Emissao = 4, sem EPEC correspondente");
    f->tratarRetornoDocumento(7001, entrada, r, QStringLiteral("Normal"));
    EXPECT_EQ(r.descricaoRetorno, QStringLiteral("Rejeicao: NF-e com Tipo Emissao = 4, sem EPEC correspondente\rPor Favor Aguarde o "
                                                 "Compartilhamento do Evento EPEC pela Sefaz Nacional e Realize a Trasmissão da NFe "
                                                 "Novamente."));
}

// An EPEC result still in P makes atualizarSituacaoNFe start a new send of that invoice, found
// through id_documento, when its second argument is true. The states P, P, A are the result's own
// write, the resend's mark and the final authorisation.
TEST_F(EnvioNativo, AnEpecResultInProcessingIsSentAgainByItself)
{
    ScopedEdocFake sefaz;
    sefaz.Responde(QStringLiteral("EnviarNF"), RespostaLoteRecebido(kReciboNativo));
    sefaz.Responde(QStringLiteral("ConsultarRecibo"), RespostaReciboProcessado(kReciboNativo, {ProtocoloNativo()}));
    auto f = TelaEnvio();
    TRetornoManager r;
    r.situacao = QStringLiteral("P");
    r.EPEC = true;
    r.id_documento = 7001;
    f->atualizarSituacaoNFe(r, true);
    const QString texto = sefaz.Ultima(QStringLiteral("ConverterLoteParaXml"))->Argumento(QStringLiteral("aLote"));
    EXPECT_TRUE(texto.endsWith(QStringLiteral("SALVAR\r\nignorarmodo=true"))) << texto.toStdString();
    EXPECT_EQ(Situacoes(), (std::vector<QString>{"P", "P", "A"}));
    // The first call's record is cleared so that the zero below speaks just for the call with
    // false, which must not reach the component.
    sefaz.LimpaChamadas();
    f->atualizarSituacaoNFe(r, false);
    EXPECT_EQ(sefaz.Chamadas().size(), 0u);
}

// The first invoice has a key and is consulted, becoming A. The second has none, so there is
// nothing to ask the SEFAZ about and it returns to D, where it can be edited and sent again.
TEST_F(EnvioNativo, ResolveSettlesOneByOneAndPutsKeylessInvoicesBackToTyping)
{
    situacao_ = QStringLiteral("P");
    quantidade_ = 2;
    sefaz_.Responde(QStringLiteral("ConsultarNF"), RespostaConsulta(TDocumentoSefaz::dsNFe, ProtocoloNativo()));
    auto f = TelaEnvio();
    f->resolverNFeFacade(Selecao(*f));
    EXPECT_EQ(sefaz_.Ultima(QStringLiteral("ConsultarNF"))->Argumento(QStringLiteral("aNotaID")), kChaveEnvioNativo);
    EXPECT_EQ(Situacoes(), (std::vector<QString>{"A", "D"}));
    EXPECT_TRUE(Log(*f).contains(QStringLiteral("NFe Resolvida!!")));
}

// Unlike a failed send, which is logged, a failed consultation leaves resolverNFeFacade as an
// exception. The loop stops at that invoice, so a caller must expect later ones to be unsettled.
TEST_F(EnvioNativo, AConsultationThatFailsEndsTheResolve)
{
    situacao_ = QStringLiteral("P");
    quantidade_ = 2;
    sefaz_.Falha(QStringLiteral("ConsultarNF"), QStringLiteral("EspdManNFeException: sem resposta"));
    auto f = TelaEnvio();
    EXPECT_THROW(f->resolverNFeFacade(Selecao(*f)), Exception);
    // The keyless invoice after it is not reached.
    EXPECT_TRUE(Situacoes().empty());
}

TEST_F(EnvioNativo, ResolveTakesTheTagsWhenTheReplyDoesNotParse)
{
    situacao_ = QStringLiteral("P");
    // Text outside any element makes the reply invalid XML, but the four tags are complete. They
    // have to be found by searching the text, and status 100 still becomes state A.
    sefaz_.Responde(QStringLiteral("ConsultarNF"), QStringLiteral("lixo <cStat>100</cStat><nProt>135999</nProt><chNFe>") + kChaveEnvioNativo
                                                       + QStringLiteral("</chNFe><xMotivo>Autorizado</xMotivo> sem fim"));
    auto f = TelaEnvio();
    TRetornoManager r;
    f->consultarNFe(kChaveEnvioNativo, r, 7001);
    EXPECT_EQ(r.situacao, "A");
    EXPECT_EQ(r.protocolo, "135999");
    EXPECT_EQ(r.chaveAcesso, kChaveEnvioNativo);
    EXPECT_EQ(r.descricaoRetorno, "Autorizado");
}

// The mode list is replaced by a single contingency mode so that index 0 selects it. The refusal
// comes before any consultation or state write, leaving the invoice in P.
TEST_F(EnvioNativo, ResolveIsRefusedOutsideTheNormalModes)
{
    situacao_ = QStringLiteral("P");
    auto f = TelaEnvio();
    f->comboModo->Items().Clear();
    f->comboModo->Items().Add(QStringLiteral("FS-DA"));
    f->comboModo->ItemIndex(0);
    dialogs_.Expect(QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!"));
    f->resolverNFeFacade(Selecao(*f));
    EXPECT_EQ(sefaz_.Chamadas().size(), 0u);
    EXPECT_TRUE(Situacoes().empty());
}

// When the invoice has a receipt and the user confirms, one consultation of that receipt settles
// the batch in place of a consultation per invoice. Of the two rows, 7001 is in P and becomes A;
// 7002 is already A and is not written again.
TEST_F(EnvioNativo, ResolveByReceiptSettlesTheWholeBatchAfterConfirmation)
{
    situacao_ = QStringLiteral("P");
    recibo_ = kReciboNativo;
    // The rows stand for all invoices that share the receipt, including one outside the selection.
    // Each row's values follow the column order, so a column added to the query needs its value at
    // the same place in both rows.
    db_->OnContaining(QStringLiteral("WHERE NUMERO_RECIBO = :P_RECIBO"))
        .Returns({Col("qtde_nfe", ftInteger), Col("numero_recibo", ftString, 20), Col("chave_acesso", ftString, 44),
                  Col("id_nota_fiscal", ftFloat), Col("situacao", ftString, 1), Col("arquivo_nfe", ftMemo),
                  Col("numero_documento", ftFloat)},
                 {{2, kReciboNativo, kChaveEnvioNativo, 7001.0, "P", Variant(Null), 1501.0},
                  {2, kReciboNativo, QStringLiteral("35261211444777000161550010000015021000150026"), 7002.0, "A", "<x/>", 1502.0}});
    sefaz_.Responde(QStringLiteral("ConsultarRecibo"), RespostaReciboProcessado(kReciboNativo, {ProtocoloNativo()}));
    dialogs_.Expect(QStringLiteral("Deseja resolver todos os documentos em \"Processamento\" deste mesmo Lote/Recibo?"), mrYes);
    auto f = TelaEnvio();
    f->resolverNFeFacade(Selecao(*f));
    EXPECT_EQ(Situacoes(), (std::vector<QString>{"A"}));
    EXPECT_EQ(sefaz_.Contagem(QStringLiteral("ConsultarNF")), 0);
}

// The EPEC invoices sent again by their stored XML: one batch of the rows' XML, the
// receipt consulted at once and each authorised one written; a batch the SEFAZ does not
// take stops before any consultation, with no line of its own.
TEST_F(EnvioNativo, EpecInvoicesAreSentAgainByTheirStoredXml)
{
    {
        sefaz_.Responde(QStringLiteral("EnviarNF"), RespostaLoteRecebido(kReciboNativo));
        sefaz_.Responde(QStringLiteral("ConsultarRecibo"), RespostaReciboProcessado(kReciboNativo, {ProtocoloNativo()}));
        auto f = TelaEnvio();
        TQuery* selecao = Selecao(*f);
        f->enviar_nfeEpec_completo(selecao);
        EXPECT_EQ(sefaz_.Contagem(QStringLiteral("ConsultarRecibo")), 1);
        // There is no P here, unlike an ordinary send: this path writes just the authorisation.
        EXPECT_EQ(Situacoes(), (std::vector<QString>{"A"}));
    }
    // The same fixture fake serves both halves, so the consultation recorded by the first must be
    // cleared before the count of zero means anything.
    sefaz_.LimpaChamadas();
    sefaz_.Responde(QStringLiteral("EnviarNF"), RespostaLoteRejeitado(QStringLiteral("215"), QStringLiteral("Falha no schema XML")));
    auto f = TelaEnvio();
    f->enviar_nfeEpec_completo(Selecao(*f));
    EXPECT_EQ(sefaz_.Contagem(QStringLiteral("ConsultarRecibo")), 0);
    EXPECT_FALSE(Log(*f).contains(QStringLiteral("Falha no schema XML"))) << Log(*f).toStdString();
    EXPECT_FALSE(Log(*f).contains(QStringLiteral("Lote:"))) << Log(*f).toStdString();
}

// The payment side of a load list's send: the pre-authorisations are checked before the
// batch, billing, boletos and captures follow it, the invoices' boletos come after every
// send; the NF-e tab runs only the boletos. A failed batch runs none of what follows it.
TEST_F(EnvioNativo, ThePaymentStepsSurroundTheBatchInTheirOrder)
{
    // Gives the one invoice its payment data, without which the billing, boleto and capture steps
    // would have nothing to work on.
    PagamentosComUmaNota();
    const QStringList passos = {"Supplier Pay - Validando Pré-Autorizações...", "Integração Vendas Cartão - Consultando Pagamento",
                                "Montando lote de envio NFe...", "Supplier Pay - Enviando Faturamento",
                                "Supplier Pay - Solicitando Boletos", "Integração Vendas Cartão - Atualizando valor",
                                "Q_Documentos_Financeiros"};
    // Collects the steps in the order in which the log shows them. A step logged twice is listed
    // twice and breaks the comparison. The last step leaves no log line, so it is recognised by
    // its SQL and added at the end.
    auto ordem = [&passos, this](const QString& log) {
        QStringList vistos;
        for (const QString& linha : log.split(QLatin1Char('\n')))
            for (const QString& p : passos)
                if (linha.contains(p)) vistos << p;
        if (db_->FindAll(QStringLiteral("DECODE(NVL(ECP.TIPO, ECN.TIPO), 'CA', 'S', 'N') duplicata")).size() > 0) vistos << passos.last();
        return vistos;
    };
    sefaz_.Responde(QStringLiteral("EnviarNF"), RespostaLoteRecebido(kReciboNativo));
    sefaz_.Responde(QStringLiteral("ConsultarRecibo"), RespostaReciboProcessado(kReciboNativo, {ProtocoloNativo()}));
    {
        auto f = TelaEnvio();
        // The active tab decides whether the payment steps run, so the load list tab is made
        // visible and then activated before the send.
        f->TabSheetRomaneio->TabVisible(true);
        f->PageControl1->ActivePage(f->TabSheetRomaneio);
        f->processarEnvioNFe(Selecao(*f));
        EXPECT_EQ(ordem(Log(*f)), passos) << Log(*f).toStdString();
        EXPECT_EQ(Situacoes(), (std::vector<QString>{"P", "A"}));
        EXPECT_EQ(CorDaLinhaNativo(*f, QStringLiteral("Supplier Pay - Faturamento OK")), clGreen);
        EXPECT_EQ(CorDaLinhaNativo(*f, QStringLiteral("Integração Vendas Cartão - Transação OK")), clGreen);
    }
    // The boletos query is looked up in the database record, so a query left from the send before
    // would be counted for the next one.
    db_->ClearLog();
    {
        auto f = TelaEnvio();
        f->processarEnvioNFe(Selecao(*f));
        EXPECT_EQ(ordem(Log(*f)), QStringList({"Montando lote de envio NFe...", "Q_Documentos_Financeiros"})) << Log(*f).toStdString();
    }
    db_->ClearLog();
    {
        sefaz_.Falha(QStringLiteral("EnviarNF"), QStringLiteral("lote recusado"));
        auto f = TelaEnvio();
        f->TabSheetRomaneio->TabVisible(true);
        f->PageControl1->ActivePage(f->TabSheetRomaneio);
        f->processarEnvioNFe(Selecao(*f));
        // The first three steps are the two payment checks and the batch itself. The failure comes
        // at EnviarNF, so billing, captures and the boletos query are all absent.
        EXPECT_EQ(ordem(Log(*f)), passos.mid(0, 3)) << Log(*f).toStdString();
    }
}

// After a resolve the Supplier Pay billing, its boletos and the card captures run once,
// and the Supplier Pay cancellation is asked for every invoice of the selection.
TEST_F(EnvioNativo, ResolveSettlesThePaymentSideAfterTheInvoices)
{
    situacao_ = QStringLiteral("P");
    quantidade_ = 2;
    PagamentosComUmaNota();
    sefaz_.Responde(QStringLiteral("ConsultarNF"), RespostaConsulta(TDocumentoSefaz::dsNFe, ProtocoloNativo()));
    auto f = TelaEnvio();
    f->resolverNFeFacade(Selecao(*f));
    const QString log = Log(*f);
    const qsizetype resolvida = log.indexOf(QStringLiteral("NFe Resolvida!!"));
    const qsizetype faturamento = log.indexOf(QStringLiteral("Supplier Pay - Enviando Faturamento"));
    // indexOf gives -1 for a missing text, and the comparison below would then pass for any
    // billing line. The assertion stops the test first.
    ASSERT_GE(resolvida, 0) << log.toStdString();
    EXPECT_GT(faturamento, resolvida) << log.toStdString();
    EXPECT_GT(log.indexOf(QStringLiteral("Supplier Pay - Solicitando Boletos")), faturamento);
    EXPECT_GT(log.indexOf(QStringLiteral("Integração Vendas Cartão - Atualizando valor")), faturamento);
    // One query for each of the two selected invoices, including the one without a key, while the
    // billing steps run once for the whole selection.
    EXPECT_EQ(db_->FindAll(QStringLiteral("NF.DATA_CANCELAMENTO IS NOT NULL AND NF.SUPPLIER_PAY_DATA_CANCELADA IS NULL")).size(), 2u);
}
