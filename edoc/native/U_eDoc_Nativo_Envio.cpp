// Sending NF-e through the NF-e component in process: the rules before a send or a
// resolve, the batch with its receipt polling, the single send after an EPEC
// registration, the reading of each document's result, the state writes of the invoice
// and the resolve of invoices left in processing.
#include "edoc/common/U_eDocPassosNFe.h"
#include "xml/retornos/U_RetornoSefaz.h"
#include "platform/core/ExceptionText.h"
#include "edoc/common/U_TX2.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_BD.h"
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <memory>

namespace {

// A state write of the shared kind, its failure text given without the line break.
void ExecutaPassoEnvioNativo(const QString& bloco, const std::vector<std::pair<QString, Variant>>& valores,
                             const QString& falha, bool confirma = true)
{
    ExecutaPassoNFe(bloco, valores, falha + QStringLiteral("\r"), confirma);
}

// A failure's text in the log, one line per line of the message (the log keeps one
// paragraph per entry).
void LogaFalhaEnvioNativo(TF_eDoc_Nativo& tela, const QString& texto, TColor cor)
{
    // CRLF is folded to CR first because the pattern matches a single character: "a\r\nb" gives
    // "a" and "b", while without the fold it would also log an empty line between them.
    for (const QString& linha : QString(texto).replace(QStringLiteral("\r\n"), QStringLiteral("\r")).split(QRegularExpression(QStringLiteral("[\r\n]"))))
        tela.exibirLog(linha, cor);
}

// The key's parts by position: "NN" state, date, CNPJ, model (21-22), series (23-25),
// number (26-34), emission type (35), code, check digit (44).
QString ParteChaveNativo(const QString& chave, int inicio, int tamanho) { return chave.mid(inicio - 1, tamanho); }

} // namespace

// ---------------------------------------------------------------- rules

bool TF_eDoc_Nativo::validarAcaoNFe(QChar operacao)
{
    // 'E' means send; every other character is handled as a resolve, which the caller in this code
    // asks for with 'R'.
    const bool envio = operacao == QLatin1Char('E');
    bool permitido = true;
    // An empty selection does not return here: the remaining checks still run, and permitido
    // carries the refusal to the last line.
    if (Q_NFeSelecionada->IsEmpty()) {
        MessageDlg(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "), mtWarning, mbOK);
        permitido = false;
    }
    // The limit applies to sends only: 50 invoices pass and 51 are refused. A resolve has no upper
    // bound.
    if (envio && Q_NFeSelecionada->RecordCount() > 50) {
        MessageDlg(QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 NFe´s"), mtWarning, mbOK);
        return false;
    }
    TQuery q(kDataBase);
    q.SQL.Add(QStringLiteral("SELECT NF.NUMERO_DOCUMENTO FROM NORVA_NFE.NOTA_FISCAL NF"));
    // The ids come from NORVA.CLAUSULA_IN under CHAVE 1, not from the rows of Q_NFeSelecionada, so
    // that table has to hold the selection before this method runs.
    q.SQL.Add(QStringLiteral(" WHERE NF.ID_NOTA_FISCAL IN (SELECT CI.NUMERO FROM NORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 1)"));
    // NVL turns a null situation into a blank, which differs from both 'D' and 'P'. Without it the
    // comparison with null would be unknown in Oracle and such an invoice would escape the check.
    q.SQL.Add(QStringLiteral("   AND NVL(NF.SITUACAO, ' ') <> :situacao"));
    q.ParamByName(QStringLiteral("situacao")).AsString(envio ? QStringLiteral("D") : QStringLiteral("P"));
    q.Open();
    // The query returns the offenders, so one invoice in the wrong situation refuses the whole
    // selection.
    if (!q.IsEmpty()) {
        MessageDlg(envio ? QStringLiteral("Atenção! Somente é permitido enviar NFe em Digitação!\rUtilize o botão resolver caso tenha "
                                          "NFe em Processamento.")
                         : QStringLiteral("Atenção! Somente é permitido resolver NFe em Processamento!\rUtilize o botão enviar caso "
                                          "tenha NFe em Digitação."),
                   mtWarning, mbOK);
        return false;
    }
    // Emission form 1 needs no reason; any other form is refused on a send while the contingency
    // reason is blank.
    if (envio && retornaFormaEmissaoNFe().codigo != 1 && retornaMotivoContingencia().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "), mtWarning, mbOK);
        return false;
    }
    return permitido;
}

// ---------------------------------------------------------------- the send action

void TF_eDoc_Nativo::processarEnvioNFe(TQuery* selecao)
{
    if (!validarAcaoNFe(QLatin1Char('E'))) return;
    RichProgresso->Clear();
    // This method only fills the callbacks; EnviaNFeSelecionadasEdoc decides when each one runs.
    // They capture this and the selecao pointer, so both must outlive that call.
    TEnvioNFeTela envio;
    envio.romaneio = abaRomaneioAtiva();
    // The callback returns true whatever the validations find, so they can stop the send only by
    // throwing.
    envio.antesDoRomaneio = [this] {
        validarPreAutorizacoesSupplierPay();
        validarPreAutorizacoesCartao();
        return true;
    };
    envio.enviaLote = [this, selecao] {
        // The result object lives only for this call. What lasts from a send is what enviarLoteNFe
        // writes to the database, to selecao and to the log.
        TRetornoManager retorno;
        enviarLoteNFe(selecao, retorno);
    };
    envio.depoisDoRomaneio = [this] {
        enviarFaturamentoSupplierPay();
        solicitarBoletosSupplierPay();
        capturarTransacoesCartao();
    };
    envio.depoisDoEnvio = [this, selecao] {
        gerarBoletosAposEnvio(selecao);
        // It takes the id from the row the cursor is on, so it has to stay ahead of
        // marcarSelecionados, which walks the selection to its end.
        mostrarValePallet(selecao->FieldByName(QStringLiteral("id_nota_fiscal")).AsFloat());
        marcarSelecionados(selecao);
        monitorarViagemPosEnvio();
    };
    envio.logaFalha = [this](const QString& texto) { LogaFalhaEnvioNativo(*this, texto, clRed); };
    EnviaNFeSelecionadasEdoc(telaEdoc(), selecao, envio);
}

void TF_eDoc_Nativo::enviarLoteNFe(TQuery* selecao, TRetornoManager& retorno)
{
    // On the purchase order tab, entry invoices (type 0) and returns (type 1) may not travel in
    // the same batch. Types 0, 0 and 1 count as two entries and one return and are refused; any
    // other type adds nothing to either count.
    if (TabSheetOrdemCompra->TabVisible() && PageControl1->ActivePage() == TabSheetOrdemCompra) {
        int entradas = 0, devolucoes = 0;
        for (selecao->First(); !selecao->Eof(); selecao->Next()) {
            const int tipo = selecao->FieldByName(QStringLiteral("tipo_documento")).AsInteger();
            (tipo == 1 ? devolucoes : entradas) += tipo == 1 || tipo == 0 ? 1 : 0;
        }
        if (entradas > 0 && devolucoes > 0) {
            MessageDlg(QStringLiteral("Por favor, selecione e envie primeiro a Nota de Entrada e depois a Nota de Devolução!"), mtError,
                       mbOK);
            return;
        }
    }
    // Declared outside the try so that the normal path and both handlers can release the XML that
    // reading a receipt allocates.
    TRetornoRecibo recibo;
    try {
        exibirLog(QStringLiteral("Montando lote de envio NFe..."), clBlack);
        QStringList lote;
        TLoteNFeTela l;
        // The screen's own steps are handed to the shared batch builder as callbacks. The invoices
        // are put in processing while the batch is built, before anything goes to SEFAZ, so a send
        // that breaks halfway leaves them where the resolve accepts them.
        l.aplicaFormaEmissao = [this](TNFe& nfe) { aplicarFormaEmissaoNFe(nfe); };
        l.processamento = [this](double id) { setarNFeEmProcessamento(id); };
        l.numera = [this](TQuery& sel) { atualizarNumeracaoNFe(&sel); };
        l.geraTX2 = [this](TNFe& nfe) { gerarTX2NFe(nfe); };
        l.chaveDaSelecao = true;
        // Besides filling lote, the builder returns the number of invoices in it, which the
        // reading of the receipt needs later.
        const int quantidade = MontaLoteNFeEdoc(telaEdoc(), *selecao, lote, l);
        exibirLog(QStringLiteral("Enviando Lote...aguardando retorno da SEFAZ"), clBlack);
        TRetornoManager envio;
        {
            QString xml, assinado, resposta;
            // Each step feeds the next: the TX2 text becomes XML, the XML is signed, and the
            // signed text is sent. Anything that changes the XML has to come before AssinarNota,
            // since a signature covers the content as it was when signed.
            spdNFe->ConverterLoteParaXml(textoTX2(lote), TLoteKind::lkTXTDataSet, xml, false, TVersaoManual::pl_009n);
            spdNFe->AssinarNota(xml, assinado);
            spdNFe->EnviarNF(QStringLiteral("1"), assinado, resposta);
            // The raw answer is checked before it is parsed, so an error reported there surfaces
            // as an exception instead of being read as a result.
            validaException(resposta);
            LeRetornoEnvioCTeMDFe(resposta, envio);
            // Only the receipt number of this answer is used later, so its XML list is freed at
            // once; the pointer is cleared so that nothing can reach the freed list.
            delete envio.XML;
            envio.XML = nullptr;
        }
        exibirLog(QStringLiteral("Processando retorno..."), clBlack);

        // The receipt: first 5 s after the send, then up to FNumeroTentativas more
        // consultations FIntervaloConsultaSefaz apart while SEFAZ is still processing.
        auto consulta = [&] {
            try {
                QString resposta;
                spdNFe->ConsultarRecibo(envio.recibo, resposta);
                // The previous answer's XML is released just before recibo is filled again, and
                // only after the consultation has returned. If ConsultarRecibo throws, recibo
                // still holds the last answer that was read.
                LiberaXmlRecibo(recibo);
                LeRetornoReciboNFe(resposta, quantidade, recibo);
            } catch (const EAbort&) {
                throw;
            } catch (const std::exception&) {
                // A consultation that fails is tried again, or the invoices stay to be resolved.
            }
        };
        Sleep(5000);
        consulta();
        // 104 means SEFAZ has processed the batch. With FNumeroTentativas at 3 there are at most
        // four consultations: the one above and three here. With 0 only the first is made.
        if (recibo.cStat != QStringLiteral("104"))
            for (int tentativa = 0; tentativa < FNumeroTentativas && recibo.cStat != QStringLiteral("104"); ++tentativa) {
                // Sleep blocks the calling thread, so the longest wait is 5 seconds plus
                // FNumeroTentativas times this interval, besides the consultations themselves.
                Sleep(FIntervaloConsultaSefaz);
                consulta();
            }

        for (selecao->First(); !selecao->Eof(); selecao->Next()) {
            const double id = selecao->FieldByName(QStringLiteral("id_nota_fiscal")).AsFloat();
            // The receipt is stored even when the batch has not been processed yet:
            // resolverNFeFacade uses numero_recibo to find the invoices that were sent together.
            if (!envio.recibo.isEmpty()) setarReciboNFe(id, envio.recibo);
            const QStringList xml = lerXmlDestinatarioNFe(selecao->FieldByName(QStringLiteral("chave_acesso")).AsString());
            if (!xml.isEmpty()) setarXMLNFe(id, xml);
        }
        if (recibo.cStat == QStringLiteral("104")) {
            for (const TRetornoManager& documento : recibo.protNFe) {
                // Locate also moves selecao to the invoice this protocol belongs to, and the id
                // below is read from that row. A protocol whose key is not in the selection is
                // skipped.
                if (!selecao->Locate(QStringLiteral("chave_acesso"), Variant(documento.chaveAcesso))) continue;
                const double id = selecao->FieldByName(QStringLiteral("id_nota_fiscal")).AsFloat();
                // The order matters: this call rebuilds retorno from the protocol, the next one
                // writes the invoice's state from it, and the last one shows it. After the loop
                // retorno holds the last document handled.
                tratarRetornoDocumento(id, documento, retorno, descricaoModoEmissaoNFe());
                atualizarSituacaoNFe(retorno, true);
                exibirRetornoDocumento(retorno, QStringLiteral("NFe"));
            }
        } else {
            // Polling ended without a 104, so no situation is written: the invoices stay in
            // processing and the user sees the last reason read from SEFAZ.
            exibirLog(recibo.xMotivo, clBlack);
        }
    } catch (const EAbort&) {
        LiberaXmlRecibo(recibo);
        throw;
    } catch (const std::exception& e) {
        // The invoices already put in processing stay there: the resolve settles them.
        LiberaXmlRecibo(recibo);
        throw Exception(ExceptionText(e));
    }
    LiberaXmlRecibo(recibo);
    // The recipients get the invoices just authorised: the selection is read again for the
    // situations and XML the send has written.
    selecao->Close();
    selecao->Open();
    verificaSelecaoReenviarEmail(selecao, true);
    gerenciaReenvioemails(selecao, true);
}

void TF_eDoc_Nativo::enviarNFe(const QString& id, TRetornoManager& retorno)
{
    TRetornoRecibo recibo;
    try {
        exibirLog(QStringLiteral("Envio NFe..."), clBlack);
        TNFe nfe;
        // toInt gives 0 for text that is not a plain integer, so the caller must pass the id in
        // digits only.
        nfe.id_nota = id.toInt();
        setarNFeEmProcessamento(nfe.id_nota);
        gerarTX2NFe(nfe);
        nfe.NFe << QStringLiteral("ignorarmodo=true");
        exibirLog(QStringLiteral("Enviando NFe...aguardando retorno da SEFAZ"), clBlack);
        QString xml, assinado, resposta;
        spdNFe->ConverterLoteParaXml(textoTX2(nfe.NFe), TLoteKind::lkTXTDataSet, xml, false, TVersaoManual::pl_009);
        spdNFe->AssinarNota(xml, assinado);
        spdNFe->EnviarNF(QStringLiteral("1"), assinado, resposta);
        validaException(resposta);
        LeRetornoEnvioCTeMDFe(resposta, retorno);
        delete retorno.XML;
        retorno.XML = nullptr;
        exibirLog(QStringLiteral("Processando retorno..."), clBlack);
        // 103 means the batch was received and a receipt exists. With any other code there is
        // nothing to consult: the answer is shown and the invoice stays in processing. Returning
        // here skips no release, as recibo has not been filled yet.
        if (retorno.situacao != QStringLiteral("103")) {
            exibirRetornoDocumento(retorno, QStringLiteral("NFe"));
            return;
        }
        // The number is copied because tratarRetornoDocumento resets retorno inside the loop,
        // which would lose the receipt.
        const QString numeroRecibo = retorno.recibo;
        // Unlike the batch, there is a single consultation with no wait before it. If it brings no
        // protocol, the loop does not run and the invoice stays in processing.
        spdNFe->ConsultarRecibo(numeroRecibo, resposta);
        LeRetornoReciboNFe(resposta, 1, recibo);
        for (TRetornoManager& documento : recibo.protNFe) {
            if (!numeroRecibo.isEmpty()) setarReciboNFe(nfe.id_nota, numeroRecibo);
            const QStringList arquivo = lerXmlDestinatarioNFe(documento.chaveAcesso);
            if (!arquivo.isEmpty()) {
                setarXMLNFe(nfe.id_nota, arquivo);
                // The text read from the file replaces the one in the answer, so
                // montarRetornoDocumento takes the file's XML into xmlDestinatario.
                if (documento.XML) *documento.XML = arquivo;
            }
            tratarRetornoDocumento(nfe.id_nota, documento, retorno, descricaoModoEmissaoNFe());
            atualizarSituacaoNFe(retorno, true);
            exibirRetornoDocumento(retorno, QStringLiteral("NFe"));
        }
    } catch (const EAbort&) {
        LiberaXmlRecibo(recibo);
        throw;
    } catch (const std::exception& e) {
        LiberaXmlRecibo(recibo);
        throw Exception(ExceptionText(e));
    }
    LiberaXmlRecibo(recibo);
}

QStringList TF_eDoc_Nativo::lerXmlDestinatarioNFe(const QString& chave) const
{
    // A blank key, a missing file and a file that cannot be opened all give an empty list, which
    // callers take as nothing to store.
    if (chave.trimmed().isEmpty()) return {};
    QFile f(spdNFe->GetDiretorioXmlDestinatario() + NomeArquivoXmlNFe(chave.trimmed()));
    if (!f.exists() || !f.open(QIODevice::ReadOnly)) return {};
    QString texto = QString::fromUtf8(f.readAll());
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // An empty file still gives a list with one empty string, so isEmpty() on the result does not
    // catch it; setarXMLNFe does, by testing the joined text.
    return texto.split(QLatin1Char('\n'));
}

QString TF_eDoc_Nativo::descricaoModoEmissaoNFe() const { return retornaFormaEmissaoNFe().descricao; }

// ---------------------------------------------------------------- results

void TF_eDoc_Nativo::montarRetornoDocumento(const TRetornoManager& entrada, TRetornoManager& retorno, double id)
{
    try {
        const QString chave = entrada.chaveAcesso;
        // retorno is cleared while entrada is still to be read, so the two must be different
        // objects.
        retorno = TRetornoManager();
        retorno.chaveAcesso = chave;
        retorno.digitoChaveAcesso = chave.right(1);
        // Positions count from 1. If a key has 55 at 21-22, 001 at 23-25, 000001234 at 26-34 and 1
        // at 35, the number is "000001234", the series "001", the emission form "1" and the model
        // "55". They stay text, so leading zeros are kept.
        retorno.numero_documento = ParteChaveNativo(chave, 26, 9);
        retorno.serie_documento = ParteChaveNativo(chave, 23, 3);
        retorno.formaEmissao = ParteChaveNativo(chave, 35, 1);
        retorno.modeloDocumento = ParteChaveNativo(chave, 21, 2);
        // Only model 55 can be EPEC, and then either sign is enough: the word with a blank on both
        // sides in SEFAZ's description, or emission type 4 in the key. A model 65 key with type 4
        // gives false.
        retorno.EPEC = retorno.modeloDocumento == QStringLiteral("55")
                       && (entrada.descricaoSituacao.contains(QStringLiteral(" EPEC ")) || retorno.formaEmissao == QStringLiteral("4"));
        // situacao changes meaning between the two objects: in entrada it is SEFAZ's numeric code,
        // kept here as codigoRetorno, while in retorno it becomes the situation letter that
        // atualizarSituacaoNFe acts on.
        retorno.codigoRetorno = entrada.situacao;
        retorno.descricaoRetorno = entrada.descricaoSituacao;
        retorno.dataAutorizacao = entrada.dataAutorizacao;
        retorno.dataCancelamento = entrada.dataCancelamento;
        retorno.dataEncerramento = entrada.dataEncerramento;
        retorno.protocolo = entrada.protocolo;
        retorno.protocoloCancelamento = entrada.protocoloCancelamento;
        retorno.protocoloEncerramento = entrada.protocoloEncerramento;
        bool numero = false;
        const int cStat = entrada.situacao.trimmed().toInt(&numero);
        // An empty or non-numeric code stops here, so it is never converted into a situation.
        // Blanks around the number are accepted.
        if (!numero) throw Exception(QStringLiteral("Código de retorno inválido: ") + entrada.situacao);
        retorno.situacao = ConverteCStatSituacao(cStat);
        // The text is copied, so the list stays with entrada and whoever owns it can free it
        // afterwards.
        retorno.xmlDestinatario = entrada.XML ? entrada.XML->join(QLatin1Char('\n')) : QString();
        if (!retorno.situacao.isEmpty()) retorno.descricaoSituacao = buscarDescricaoSituacao(retorno.situacao);
        retorno.id_documento = id;
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Atenção! O Manager eDoc encontrou problemas com este documento! Verifique! \r")
                        + ExceptionText(e));
    }
}

QString TF_eDoc_Nativo::buscarDescricaoSituacao(const QString& situacao)
{
    TQuery q(kDataBase);
    q.SQL.Add(QStringLiteral("SELECT SUBSTR(NORVA_NFE.descricao_situacao(:situacao), 1, 100) descricao_situacao FROM DUAL"));
    q.ParamByName(QStringLiteral("situacao")).AsString(situacao);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("descricao_situacao")).AsString();
}

void TF_eDoc_Nativo::tratarRetornoDocumento(double id, const TRetornoManager& entrada, TRetornoManager& retorno,
                                            const QString& modo)
{
    try {
        montarRetornoDocumento(entrada, retorno, id);
        // This has to follow montarRetornoDocumento, because it adjusts the result just built.
        // Whether the contingency was registered is judged on SEFAZ's original description in
        // entrada.
        AjustaRetornoContingencia(retorno, modo, modo, ContingenciaRegistrada(modo, entrada.descricaoSituacao));
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // A failure inside montarRetornoDocumento arrives with its own heading and gets this one
        // in front, so the user sees both.
        throw Exception(QStringLiteral("Atenção! O Manager eDoc encontrou problemas com esta NFe! Verifique! \r")
                        + ExceptionText(e));
    }
}

void TF_eDoc_Nativo::atualizarSituacaoNFe(const TRetornoManager& retorno, bool reenviaEPEC)
{
    // The letter selects the write: A authorised, G denied, C cancelled, P in processing, D back
    // to typing. An empty or other letter matches no branch and leaves the invoice as it is.
    const QString& s = retorno.situacao;
    const double id = retorno.id_documento;
    if (s == QStringLiteral("A")) {
        setarNFeAutorizada(retorno.protocolo, retorno.dataAutorizacao, s, id);
    } else if (s == QStringLiteral("G")) {
        setarNFeDenegada(id);
    } else if (s == QStringLiteral("C")) {
        setarSituacaoNFeCancelada(id, retorno.protocoloCancelamento, retorno.dataCancelamento, retorno.xmlDestinatario);
    } else if (s == QStringLiteral("P")) {
        setarNFeEmProcessamento(id);
        validarRegraTransportadora(id);
        if (retorno.EPEC && reenviaEPEC) {
            // The second send fills its own result, so retorno, to which s refers, keeps the first
            // answer for the caller to show.
            TRetornoManager reenvio;
            // The cast to an integer keeps the id in plain digits. QString::number on the double
            // would write 12345678 as "1.23457e+07", which enviarNFe would turn into 0.
            enviarNFe(QString::number(static_cast<qint64>(id)), reenvio);
        }
    } else if (s == QStringLiteral("D")) {
        setarNFeEmDigitacao(id);
        // An invoice that goes back to typing also returns to emission form 1, so a contingency
        // form does not stay on it for the next send.
        setarFormaEmissaoNFe(static_cast<int32_t>(id), 1);
    }
}

// ---------------------------------------------------------------- state writes

void TF_eDoc_Nativo::setarNFeEmProcessamento(double id)
{
    // Besides the situation, this records the database user of the session as the one who
    // transmitted.
    ExecutaPassoEnvioNativo(QStringLiteral("BEGIN UPDATE NORVA_NFE.NOTA_FISCAL SET situacao = 'P', usuario_transmissao = TRIM(USER)"
                                           " WHERE ID_NOTA_FISCAL = :id_nota; END;"),
                            {{QStringLiteral("id_nota"), Variant(id)}}, QStringLiteral("Problemas ao setar a NFe em processamento"));
}

void TF_eDoc_Nativo::setarNFeAutorizada(const QString& protocolo, const QString& dataAutorizacao, const QString& situacao, double id)
{
    // Only the letter A gets past this guard, because the statement writes 'A' as a literal. The
    // date must be text in day, month, year and 24-hour order, since TO_DATE raises an error on
    // text it cannot match to the format.
    if (situacao != QStringLiteral("A")) return;
    ExecutaPassoEnvioNativo(QStringLiteral("BEGIN UPDATE NORVA_NFE.NOTA_FISCAL SET situacao = 'A',"
                                           " data_autorizacao = TO_DATE(:data_autorizacao, 'dd/MM/YYYY HH24:MI:ss'),"
                                           " numero_protocolo = :protocolo WHERE ID_NOTA_FISCAL = :id_nota; END;"),
                            {{QStringLiteral("data_autorizacao"), Variant(dataAutorizacao)},
                             {QStringLiteral("protocolo"), Variant(protocolo)},
                             {QStringLiteral("id_nota"), Variant(id)}},
                            QStringLiteral("Problemas ao setar a NFe para Autorizada"));
}

void TF_eDoc_Nativo::setarXMLNFe(double id, const QStringList& xml)
{
    const QString texto = xml.join(QLatin1Char('\n'));
    // A blank XML is ignored, so it never overwrites an arquivo_nfe already stored.
    if (texto.trimmed().isEmpty()) return;
    TQuery q(kDataBase);
    q.SQL.Add(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET arquivo_nfe = :arquivo_nfe WHERE ID_NOTA_FISCAL = :id_nota"));
    q.ParamByName(QStringLiteral("arquivo_nfe")).AsMemo(texto);
    q.ParamByName(QStringLiteral("id_nota")).AsFloat(id);
    try {
        ExecSQLOwnTransaction(q);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Problemas ao setar o XML na NFe!\r") + ExceptionText(e));
    }
}

void TF_eDoc_Nativo::setarReciboNFe(double id, const QString& recibo)
{
    // The replication mode is switched off on both paths. Without the handler a failed update
    // would leave it enabled; RAISE then passes the error on, so the caller still sees the
    // failure.
    ExecutaPassoEnvioNativo(QStringLiteral("BEGIN NORVA.pkg_rpl.enable_replication_mode;"
                                           " UPDATE NORVA_NFE.NOTA_FISCAL SET numero_recibo = :pNumeroRecibo WHERE ID_NOTA_FISCAL = :pIdNota;"
                                           " NORVA.pkg_rpl.disable_replication_mode;"
                                           " EXCEPTION WHEN OTHERS THEN NORVA.pkg_rpl.disable_replication_mode; RAISE; END;"),
                            {{QStringLiteral("pNumeroRecibo"), Variant(recibo)}, {QStringLiteral("pIdNota"), Variant(id)}},
                            QStringLiteral("Problemas ao setar o recibo na NFe! "));
}

void TF_eDoc_Nativo::setarNFeEmDigitacao(double id) { SituacaoDigitacaoNFe(id); }

void TF_eDoc_Nativo::setarNFeDenegada(double id) { SituacaoDenegadaNFe(id); }

void TF_eDoc_Nativo::validarRegraTransportadora(double id) { ValidaRegraTransportadoraNFe(id); }

void TF_eDoc_Nativo::atualizarNumeracaoNFe(TQuery* selecao)
{
    // selecao must be on the invoice just numbered: its current row gives the id here and receives
    // the new values at the end.
    const Variant id = selecao->FieldByName(QStringLiteral("id_nota_fiscal")).AsVariant();
    TQuery q(kDataBase);
    q.SQL.Add(QStringLiteral("SELECT NUMERO_DOCUMENTO, SERIE, CHAVE_ACESSO FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :id"));
    q.ParamByName(QStringLiteral("id")).Value(id);
    q.Open();
    if (q.IsEmpty()) return;
    auto copia = [&q](TDataSet& destino) {
        destino.Edit();
        // FindField gives null for a column the target query does not have, so each query takes
        // only the columns it carries.
        for (const char* c : {"NUMERO_DOCUMENTO", "SERIE", "CHAVE_ACESSO"})
            if (TField* f = destino.FindField(QString::fromLatin1(c))) f->Value(q.FieldByName(QString::fromLatin1(c)).AsVariant());
        destino.Post();
    };
    // The screen's grid shows the number and key the database gave the invoice; only
    // the rows in memory change (the queries keep their changes in the cache).
    if (TQuery* documento = retornaQueryDocumento(); documento && documento != selecao && documento->CachedUpdates()) {
        // Locate moves the cursor of the query behind the screen, so the user's row is remembered
        // and restored afterwards.
        const int marca = documento->RecNo();
        if (documento->Locate(QStringLiteral("ID_NOTA_FISCAL"), id)) copia(*documento);
        documento->RecNo(marca);
    }
    if (selecao->CachedUpdates()) copia(*selecao);
}

// ---------------------------------------------------------------- selection marks

// Reopens the screen's document query and ticks again the rows of the selection, found
// by their key column; says whether one of them is cancelled. Errors are the caller's.
bool TF_eDoc_Nativo::remarcarDocumentos(TQuery* selecao, const QString& chave)
{
    std::vector<Variant> ids;
    // The ids are gathered before the document query is reopened, since reopening it drops the
    // ticks and they have to be set again from this list.
    for (selecao->First(); !selecao->Eof(); selecao->Next()) ids.push_back(selecao->FieldByName(chave).AsVariant());
    TQuery* documento = retornaQueryDocumento();
    if (!documento) return false;
    documento->Close();
    documento->Open();
    TField* sel = documento->FindField(QStringLiteral("SEL"));
    bool cancelado = false;
    for (const Variant& id : ids) {
        // A document the reopened query no longer returns is skipped: it gets no tick and cannot
        // set cancelado.
        if (!documento->Locate(chave, id)) continue;
        // SEL is optional. Without it nothing is ticked, but the search for a cancelled document
        // still works.
        if (sel) {
            documento->Edit();
            sel->AsInteger(1);
            documento->Post();
        }
        if (TField* s = documento->FindField(QStringLiteral("SITUACAO")); s && s->AsString() == QStringLiteral("C")) cancelado = true;
    }
    return cancelado;
}

void TF_eDoc_Nativo::marcarSelecionados(TQuery* selecao)
{
    try {
        const bool cancelada = remarcarDocumentos(selecao, QStringLiteral("ID_NOTA_FISCAL"));
        // The cancellation group is only ever shown here, never hidden, and only while the NF-e
        // tab is active.
        if (cancelada && PageControl1->ActivePage() == TabSheetNFe) GroupCancelamento->Visible(true);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // A failure to restore the marks is logged and not raised, so the steps the callers run
        // afterwards still take place.
        exibirLog(ExceptionText(e), clBlack);
    }
}

void TF_eDoc_Nativo::remarcarSelecaoCTe(TQuery* selecao)
{
    try {
        // The answer about cancelled documents is not used for CT-e; only the ticks matter.
        remarcarDocumentos(selecao, QStringLiteral("ID_CTE"));
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        exibirLog(ExceptionText(e), clBlack);
    }
}

// ---------------------------------------------------------------- resolve

void TF_eDoc_Nativo::consultarNFe(const QString& chave, TRetornoManager& retorno, double id)
{
    QString resposta;
    spdNFe->ConsultarNF(chave, resposta);
    TRetornoManager lido;
    LeRetornoConsultaComponente(resposta, chave, QStringLiteral("chNFe"), lido);
    // The XML list the reader may have allocated is owned from here on, so it is freed even if
    // montarRetornoDocumento throws. By then its text has been copied into retorno.
    std::unique_ptr<QStringList> xml(lido.XML);
    montarRetornoDocumento(lido, retorno, id);
}

void TF_eDoc_Nativo::tratarResolucaoNFe(double id, const QString& chave, TRetornoManager& retorno, const TRetornoManager& consultado)
{
    try {
        if (consultado.situacao.isEmpty() || consultado.situacao == QStringLiteral("P")) {
            exibirLog(QStringLiteral("Setando parâmetros ..."), clBlack);
            exibirLog(QStringLiteral("Resolvendo NFe..."), clBlack);
        }
        exibirLog(QStringLiteral("Processando retorno..."), clBlack);
        retorno = consultado;
        // The id and key of the row fill the gaps in the consulted result. atualizarSituacaoNFe
        // writes by id_documento, so a 0 left here would aim the update at the wrong id.
        if (retorno.id_documento == 0) retorno.id_documento = id;
        if (retorno.chaveAcesso.isEmpty()) retorno.chaveAcesso = chave;
        atualizarSituacaoNFe(retorno, true);
        exibirRetornoDocumento(retorno, QStringLiteral("NFe"));
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // The failure of one invoice is logged in red and ends there, so the loops in
        // resolverNFeFacade go on with the next one. Only EAbort passes through.
        LogaFalhaEnvioNativo(*this, ExceptionText(e), clRed);
    }
}

void TF_eDoc_Nativo::resolverNFeFacade(TQuery* selecao)
{
    RichProgresso->Clear();
    const int16_t modo = retornaFormaEmissaoNFe().codigo;
    if (modo != 1 && modo != 3) {
        MessageDlg(QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!"), mtWarning, mbOK);
        return;
    }
    selecao->First();
    auto carregaXml = [this](double id, const QString& chave, const QString& arquivoAtual) {
        // An invoice that already has its XML stored is left alone; the file on disk only fills a
        // gap.
        if (!arquivoAtual.trimmed().isEmpty()) return;
        const QStringList xml = lerXmlDestinatarioNFe(chave);
        if (!xml.isEmpty()) setarXMLNFe(id, xml);
    };
    bool porLote = false;
    // Only the first row of the selection decides whether the resolve goes by receipt: it needs a
    // receipt number and has to be in processing.
    const QString numeroRecibo = selecao->IsEmpty() ? QString() : selecao->FieldByName(QStringLiteral("numero_recibo")).AsString();
    if (!numeroRecibo.trimmed().isEmpty() && selecao->FieldByName(QStringLiteral("situacao")).AsString() == QStringLiteral("P")) {
        TQuery lote(kDataBase);
        // count(1)over() repeats the total on every row, so the first row is enough to know it:
        // three invoices under one receipt give qtde_nfe 3 on each. With a count of 1 the resolve
        // goes invoice by invoice.
        lote.SQL.Add(QStringLiteral("SELECT count(1)over() qtde_nfe, numero_recibo, chave_acesso, id_nota_fiscal, situacao, arquivo_nfe, "
                                    "numero_documento FROM NORVA_NFE.NOTA_FISCAL WHERE NUMERO_RECIBO = :P_RECIBO"));
        lote.ParamByName(QStringLiteral("P_RECIBO")).AsString(numeroRecibo);
        lote.Open();
        const int quantidade = lote.IsEmpty() ? 0 : lote.FieldByName(QStringLiteral("qtde_nfe")).AsInteger();
        if (quantidade > 1) {
            // Set before the consultation and the question, so if the user answers no, or the
            // receipt is not at 104, the invoice by invoice path is skipped too.
            porLote = true;
            TRetornoRecibo recibo;
            try {
                QString resposta;
                spdNFe->ConsultarRecibo(numeroRecibo, resposta);
                LeRetornoReciboNFe(resposta, quantidade, recibo);
                if (recibo.cStat == QStringLiteral("104")
                    && MessageDlg(QStringLiteral("Deseja resolver todos os documentos em \"Processamento\" deste mesmo Lote/Recibo?"),
                                  mtConfirmation, mbYesNo) == mrYes) {
                    for (const TRetornoManager& documento : recibo.protNFe) {
                        if (!lote.Locate(QStringLiteral("chave_acesso"), Variant(documento.chaveAcesso))) continue;
                        // Of the invoices under the receipt, only those that were in processing
                        // when lote was opened are touched, even if they are not in the user's
                        // selection.
                        if (lote.FieldByName(QStringLiteral("situacao")).AsString() != QStringLiteral("P")) continue;
                        const double id = lote.FieldByName(QStringLiteral("id_nota_fiscal")).AsFloat();
                        TRetornoManager consultado, retorno;
                        // This runs outside the handler of tratarResolucaoNFe, so a protocol with
                        // an unreadable code ends the whole batch instead of being logged and
                        // passed over.
                        montarRetornoDocumento(documento, consultado, id);
                        tratarResolucaoNFe(id, documento.chaveAcesso, retorno, consultado);
                        carregaXml(id, documento.chaveAcesso, lote.FieldByName(QStringLiteral("arquivo_nfe")).AsString());
                    }
                }
            } catch (...) {
                // recibo owns raw XML lists, so they are released before the same exception,
                // EAbort included, goes on its way.
                LiberaXmlRecibo(recibo);
                throw;
            }
            LiberaXmlRecibo(recibo);
        }
    }
    if (!porLote) {
        // The resolve rules are checked only on this path; the path by receipt filters by
        // situation itself.
        if (!validarAcaoNFe(QLatin1Char('R'))) return;
        for (; !selecao->Eof(); selecao->Next()) {
            const double id = selecao->FieldByName(QStringLiteral("id_nota_fiscal")).AsFloat();
            const QString chave = selecao->FieldByName(QStringLiteral("chave_acesso")).AsString().trimmed();
            if (!chave.isEmpty()) {
                exibirLog(QStringLiteral("Consultando NFe ..."), clBlack);
                // A consultation SEFAZ does not answer ends the resolve; what was settled
                // before stays settled.
                TRetornoManager consultado, retorno;
                consultarNFe(chave, consultado, id);
                tratarResolucaoNFe(id, chave, retorno, consultado);
                carregaXml(id, chave, selecao->FieldByName(QStringLiteral("arquivo_nfe")).AsString());
            } else {
                exibirLog(QStringLiteral("Resolvendo NFe..."), clBlack);
                // Without a key there is nothing to ask SEFAZ, so the invoice goes straight back
                // to typing. Its emission form is left alone, unlike in the D branch of
                // atualizarSituacaoNFe.
                setarNFeEmDigitacao(id);
                exibirLog(QStringLiteral("NFe Resolvida!!"), clBlack);
            }
            exibirLog(QString(), clBlack);
        }
    }
    // From here on both paths meet, and these steps run even when the receipt path settled
    // nothing.
    marcarSelecionados(selecao);
    enviarFaturamentoSupplierPay();
    solicitarBoletosSupplierPay();
    capturarTransacoesCartao();
    // marcarSelecionados has left the cursor at the end, so the walk starts again from First. The
    // call is made for every selected invoice, whatever its situation.
    for (selecao->First(); !selecao->Eof(); selecao->Next())
        cancelarFaturamentoSupplierPay(selecao->FieldByName(QStringLiteral("id_nota_fiscal")).AsFloat());
}
