// Sending a coupon: the CF-e SAT through the PDV's SAT manager (EnviarCFeSAT, ReenviarCFe,
// CancelarCFe) and the NFC-e or the coupon's NF-e through the company's manager
// (EnviarNFCe, ResolverNFCe, ReenviarNFCe, ConsultarNFCe). The runs log every step in the
// caller's control and keep the coupon's situation by the screen's transition table.
#include "edoc/common/U_TX2.h"
#include "edoc/common/U_SAT.h"
#include "edoc/manager/U_eDoc.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/net/Http.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_SQL.h"
#include <QtCore/QElapsedTimer>
#include <memory>

namespace {

// Carries a coupon to the fiscal service and brings the answer back into its row and the log. The
// resend methods consult first, settle the coupon when an answer exists, and only otherwise
// resolve or send it. NFC-e and NF-e share one run, EnviarCupomAoManager, driven by a constant for
// each kind, while the CF-e goes through TSAT. Q_NFCe holds the coupon last opened and is shared
// by these methods, so they call abrirCupom again where a fresh row matters. A coupon is set to
// processing before its send, and EnviarNFCe accepts only situation "D", so one left in "P" must
// first be resolved or put back to typing.
const QString kTracoCupom = QStringLiteral("----------------------------------------");

// Compares whole texts, case included: "P" matches "P" but neither "p" nor "PROCESSAMENTO". An
// empty situation matches nothing unless an empty word is listed.
bool ContemUmDeCupom(const QString& texto, std::initializer_list<const char*> palavras)
{
    for (const char* p : palavras)
        if (texto == QString::fromLatin1(p)) return true;
    return false;
}

// The manager states that a failed resolve must not discard: the document is still there.
bool FalhaConhecidaManagerCupom(const QString& mensagem)
{
    // Matched as written, case included, unlike FalhaStandByCupom. ResolverNFCe skips
    // DescartarNFCe on a match, so removing an entry here would let a document that the manager
    // still holds be discarded.
    return mensagem.contains(QStringLiteral("EspdManNFCeHandleNotFoundException"))
           || mensagem.contains(QStringLiteral("O ManagerEdoc está em modo de contingência"))
           || mensagem.contains(QStringLiteral("EspdManNFCeStandByException"));
}

// Upper-cases the message first, so the exception's name is found in any casing. Both the send run
// and ResolverNFCe store the answer in exceptionStandBy, so a failure of another kind sets that
// flag to false.
bool FalhaStandByCupom(const QString& mensagem)
{
    return mensagem.toUpper().contains(QStringLiteral("ESPDMANNFCESTANDBYEXCEPTION"));
}

// The situation a send leaves, as the consultation gives it (a coupon registered in FS-DA
// too).
void GravarSituacaoEnvioCupom(TF_eDoc& tela, const TRetornoManager& r, TRichEdit* mmFita, TTipoEnvioNFCe tipo)
{
    tela.atualizarSituacaoCupom(r, mmFita, tipo);
}

} // namespace

// ---------------------------------------------------------------- CF-e SAT

TRetornoManager TF_eDoc::EnviarCFeSAT(double id_Cupom, TRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                                      TTipoEnvioNFCe TipoEnvio)
{
    // With satCupomNativo on, nothing is sent, logged or changed. The empty result has no
    // situation "A", so ReenviarCFe then reports false.
    if (satCupomNativo) return TRetornoManager();
    TSAT sat(id_Cupom, FtipoConexao);
    TRetornoManager resultado;
    resultado.id_documento = id_Cupom;
    // Written when the method is left, by return or by exception. Being declared before the try,
    // it also comes after the red line that the catch logs, so the block in the log ends in the
    // right order.
    TAoFimCupom fim([&] {
        RegistrarLogCorNFCe(QStringLiteral(" "), mmFita, id_Cupom, clBlack);
        RegistrarLogNFCe(QStringLiteral("Término do Envio da CFe ao SAT"), mmFita, id_Cupom);
        RegistrarLogNFCe(kTracoCupom, mmFita, id_Cupom);
    });
    RegistrarLogNFCe(QString(), mmFita, id_Cupom);
    RegistrarLogNFCe(kTracoCupom, mmFita, id_Cupom);
    RegistrarLogNFCe(QStringLiteral("Início do Envio da CFe ao SAT"), mmFita, id_Cupom);
    RegistrarLogNFCe(QStringLiteral(" "), mmFita, id_Cupom);
    // Set before the SAT is called, so a send that is cut short leaves a "P" that ReenviarCFe
    // recognises and puts back to typing. This call and the CST check stand outside the try: their
    // failures go to the caller instead of becoming a result.
    setarSituacaoCupomProcessamento(id_Cupom);
    const int cst900 = existeCST900Cupom(id_Cupom) ? 1 : 0;
    try {
        RegistrarLogNFCe(QStringLiteral("   Enviando arquivo..."), mmFita, id_Cupom);
        TNFCe cupom;
        cupom.id_NFCe = id_Cupom;
        cupom.TipoEnvio = TipoEnvio;
        resultado = sat.enviarCFESat(cst900, cupom, Q_Parametros_NFCe_DBE, mmFita);
        RegistrarLogNFCe(QStringLiteral("   Aguardando retorno do SAT..."), mmFita, id_Cupom);
        RegistrarLogNFCe(QStringLiteral("   Processando retorno do SAT..."), mmFita, id_Cupom);
        const QString s = resultado.situacao;
        // The colour depends on the emission mode. With codigo 1 only "A" is green, so an "R" is
        // red; with another mode "R" and "C" are green too, while a "P" is red in both cases.
        if (s == QStringLiteral("A"))
            RegistrarLogCorNFCe(QStringLiteral("   Autorizado o uso da CFe"), mmFita, id_Cupom, clGreen);
        else if (FormaEmissaoSelecionada.codigo == 1 || !ContemUmDeCupom(s, {"R", "A", "C"}))
            RegistrarLogCorNFCe(QStringLiteral("   ") + resultado.descricaoRetorno, mmFita, id_Cupom, clRed);
        else
            RegistrarLogCorNFCe(QStringLiteral("   ") + resultado.descricaoRetorno, mmFita, id_Cupom, clGreen);
    } catch (const EAbort&) {
        // An abort goes on to the caller without a log line; any other standard exception is
        // turned into a result below.
        throw;
    } catch (const std::exception& e) {
        RegistrarLogCorNFCe(QStringLiteral("   ") + ExceptionText(e), mmFita, id_Cupom, clRed);
        // When enviarCFESat throws, resultado still holds only the coupon's id, so its situation
        // stays empty and this text is the only reason the caller receives.
        resultado.descricaoRetorno = ExceptionText(e);
    }
    return resultado;
}

// Asks the SAT first, so a coupon it has already registered is not sent again. Both "A" and "C"
// end with true because there is nothing left to send; after a new send only "A" gives true. The
// two unnamed parameters have no effect, as the kind is fixed to TeCFE.
bool TF_eDoc::ReenviarCFe(double idCupom, TRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada, const QString&,
                          TTipoEnvioNFCe)
{
    abrirCupom(Q_NFCe, idCupom);
    TRetornoManager consulta;
    {
        // The braces end this TSAT before EnviarCFeSAT makes its own. Only TRegistroNaoEncontrado
        // is absorbed; any other failure of the consultation leaves the method, and no send is
        // tried without an answer.
        TSAT sat(idCupom, FtipoConexao);
        try {
            consulta = sat.ConsultarCFeSAT();
        } catch (const TRegistroNaoEncontrado&) {
            // The SAT does not know the coupon: it is sent again below.
        }
    }
    const QString situacaoCupom = Q_NFCe->FieldByName(QStringLiteral("SITUACAO")).AsString();
    if (consulta.situacao == QStringLiteral("A") || consulta.situacao == QStringLiteral("C")) {
        RegistrarLogNFCe(QStringLiteral("Atualização realizada!"), mmFita, idCupom);
        RegistrarLogNFCe(consulta.descricaoRetorno, mmFita, idCupom);
        // When the SAT's situation differs from the one loaded at the start, the row is read
        // again, so Q_NFCe does not keep the old values for whoever uses it next.
        if (situacaoCupom != consulta.situacao) abrirCupom(Q_NFCe, idCupom);
        return true;
    }
    // A coupon stuck in processing by an earlier attempt goes back to typing; EnviarCFeSAT then
    // sets it to processing again itself.
    if (situacaoCupom == QStringLiteral("P")) setarSituacaoCupomDigitacao(idCupom);
    return EnviarCFeSAT(idCupom, mmFita, FormaEmissaoSelecionada, TeCFE).situacao == QStringLiteral("A");
}

// Cancels in the system and in the SAT within one run of CancelaCupomEmTransacaoPropria, whose
// first function gives true only when the SAT answers "C". Nothing is returned, so a caller that
// needs the outcome must read the coupon's situation again.
void TF_eDoc::CancelarCFe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa, TRichEdit* mmFita,
                          const QString& UserName, TTipoEnvioNFCe)
{
    std::unique_ptr<TSAT> sat;
    // Without satCupomNativo the SAT object is made at once, before the first log line. With it,
    // the object is made inside the transaction, after the checks, so a refused cancellation never
    // creates one.
    if (!satCupomNativo) sat = std::make_unique<TSAT>(id_Cupom, FtipoConexao);
    TAoFimCupom fim([&] {
        RegistrarLogCorNFCe(kTracoCupom, mmFita, id_Cupom, clBlack);
    });
    RegistrarLogNFCe(kTracoCupom, mmFita, id_Cupom);
    RegistrarLogNFCe(QStringLiteral("Cancelando ") + QStringLiteral("CFe") + QStringLiteral("..."), mmFita, id_Cupom);
    abrirCupom(Q_Cancelamento_NFCe, id_Cupom);
    // Only "A" may be cancelled. This return skips the transaction, yet fim still closes the block
    // in the log.
    if (Q_Cancelamento_NFCe->FieldByName(QStringLiteral("SITUACAO")).AsString() != QStringLiteral("A")) {
        MessageDlg(QStringLiteral("Atenção! Somente é permitido cancelar um CFe-SAT na situação \"Autorizada\"!"), mtWarning, mbOK);
        return;
    }
    CancelaCupomEmTransacaoPropria(
        [&] {
            // Checked before any change, so a coupon whose cash closing is done keeps its row as
            // it was and the SAT is not asked.
            if (existeFechamentoCaixa(id_Cupom)) throw Exception(QStringLiteral("Fechamento de caixa já realizado."));
            // The row is marked before the SAT is asked, so a database failure stops the run while
            // the document is still valid in the SAT. The false returned below tells the helper
            // that the SAT did not confirm.
            setarSituacaoCupomCancelado(FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), fDataServidor()), Justificativa, UserName,
                                        id_Cupom);
            if (!sat) sat = std::make_unique<TSAT>(id_Cupom, FtipoConexao);
            const TRetornoManager r = sat->CancelarCFESAT(chave_Acesso, QStringLiteral("Cancelamento da CFe."));
            if (r.situacao != QStringLiteral("C")) {
                RegistrarLogCorNFCe(QStringLiteral("   ") + r.descricaoRetorno, mmFita, id_Cupom, clRed);
                return false;
            }
            RegistrarLogCorNFCe(QStringLiteral("   Evento Registrado e Vinculado a ") + QStringLiteral("CFe") + QStringLiteral("!"), mmFita,
                                id_Cupom, clGreen);
            return true;
        },
        [&](const QString& mensagem) { RegistrarLogCorNFCe(QStringLiteral("   ") + mensagem, mmFita, id_Cupom, clRed); });
}

// ---------------------------------------------------------------- NFC-e

double TF_eDoc::GerarNFCeNumeroLote(TTipoEnvioNFCe TipoEnvio)
{
    // Draws from the sequence of the document's kind; every kind other than teNFCE takes the NF-e
    // one. A drawn number is spent even when the send fails later, so gaps between lots are
    // normal.
    TFDQuery q;
    q.Connection(&ConexaoFireDACCupom());
    q.SQL.Add(TipoEnvio == teNFCE ? QStringLiteral("SELECT NORVA_PDV.SQ_NUMERO_LOTE_NFCE.NEXTVAL FROM DUAL")
                                  : QStringLiteral("SELECT NORVA_PDV.SQ_NUMERO_LOTE_NFE.NEXTVAL FROM DUAL"));
    q.Open();
    return q.Fields[0].AsFloat();
}

// Moves the emission date to the present only for a coupon without authorisation and still in its
// emission month. The access key carries the year and month of emission, so a coupon of the 31st
// sent on the 1st keeps its date, while one of the 2nd sent on the 20th gets the new one.
void TF_eDoc::atualizarDataEmissaoCupom(double idCupom)
{
    ExecutaBlocoCupom(QStringLiteral("BEGIN UPDATE NORVA_PDV.CUPOM SET DATA_EMISSAO = SYSDATE WHERE ID_CUPOM = :ID_CUPOM"
                                     " AND TO_CHAR(DATA_EMISSAO, 'MMYYYY') = TO_CHAR(SYSDATE, 'MMYYYY') AND DATA_AUTORIZACAO IS NULL; END;"),
                      {{QStringLiteral("ID_CUPOM"), Variant(idCupom)}}, QString());
}

// Both checks run, each warning its own; either failing keeps the coupon from the manager.
bool TF_eDoc::validarSituacaoEnvioCupom(QChar operacao, const TFormaEmissao& forma)
{
    // Judges the row now loaded in Q_NFCe, so the caller must open the coupon first. 'E' needs "D"
    // and 'R' needs "P"; another letter gets no situation check. In a mode other than 1 a reason
    // made only of spaces counts as empty.
    const QString situacao = Q_NFCe->FieldByName(QStringLiteral("SITUACAO")).AsString();
    bool valido = true;
    if (operacao == QLatin1Char('E') && situacao != QStringLiteral("D")) {
        MessageDlg(QStringLiteral("Atenção! Somente é permitido enviar NFCe em Digitação!\rUtilize o botão resolver caso tenha NFCe em Processamento."),
                   mtWarning, mbOK);
        valido = false;
    }
    if (operacao == QLatin1Char('R') && situacao != QStringLiteral("P")) {
        MessageDlg(QStringLiteral("Atenção! Somente é permitido resolver NFCe em Processamento!\rUtilize o botão enviar caso tenha NFCe em Digitação."),
                   mtWarning, mbOK);
        valido = false;
    }
    if (forma.codigo != 1 && forma.MotivoContingencia.trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "), mtWarning, mbOK);
        valido = false;
    }
    return valido;
}

// Prepares the row, checks it, sends it and then decides success from the database, not from the
// reply. Both updates come before the send because the header query reads the emission type and
// date from the coupon's row.
bool TF_eDoc::EnviarNFCe(double idCupom, TRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada, TTipoEnvioNFCe TipoEnvio)
{
    abrirCupom(Q_NFCe, idCupom);
    // Written only when the chosen mode differs from the stored one, and the condition on
    // ID_TRANSMITIDO leaves a coupon already transmitted with the type it was sent with.
    if (Q_NFCe->FieldByName(QStringLiteral("TIPO_EMISSAO_NFCE")).AsInteger() != FormaEmissaoSelecionada.codigo)
        ExecutaBlocoCupom(QStringLiteral("BEGIN UPDATE NORVA_PDV.CUPOM SET TIPO_EMISSAO_NFCE = :TIPO WHERE ID_CUPOM = :ID_CUPOM"
                                         " AND NVL(ID_TRANSMITIDO, 0) = 0; END;"),
                          {{QStringLiteral("TIPO"), Variant(int(FormaEmissaoSelecionada.codigo))}, {QStringLiteral("ID_CUPOM"), Variant(idCupom)}},
                          QString());
    atualizarDataEmissaoCupom(idCupom);
    if (!validarSituacaoEnvioCupom(QLatin1Char('E'), FormaEmissaoSelecionada)) return false;
    TRetornoManager r;
    // Any other kind, such as TeCFE, sends nothing here; r stays empty and the situation in the
    // database decides the result.
    if (TipoEnvio == TeNFE) r = enviarNFeCupomManager(idCupom, mmFita, FormaEmissaoSelecionada);
    else if (TipoEnvio == teNFCE) r = enviarNFCeManager(idCupom, mmFita, FormaEmissaoSelecionada);
    // The word is matched with its case. Such a text ends with false whatever the mode, before the
    // contingency rule below could turn it into true.
    if (r.descricaoRetorno.contains(QStringLiteral("Exception"))) return false;
    abrirCupom(Q_NFCe, idCupom);
    const QString s = Q_NFCe->FieldByName(QStringLiteral("SITUACAO")).AsString();
    // With codigo 1 only "A" or "G" is a success. In another mode the send counts as done in any
    // situation: a coupon left in "P" gives true with codigo 9 and false with codigo 1.
    if (s == QStringLiteral("A") || s == QStringLiteral("G")) return true;
    return FormaEmissaoSelecionada.codigo != 1;
}

namespace {

// What differs between the NFC-e run and the run of the NF-e issued for a coupon.
struct TEnvioCupomManager {
    // Also selects the lot sequence, the layout of the text and the print, and decides whether the
    // reply read is returned.
    TTipoEnvioNFCe tipo;
    const char* numeracao;      // the kind of NumeroAutomaticoManager
    // This text, inicio, termino and autorizado are read as UTF-8 and may hold accents; numeracao,
    // raiz and visao are read as Latin-1 and should stay plain ASCII.
    const char* recusaNumeracao;
    const char* inicio;
    const char* termino;
    // Must end with a slash, since "envia" and "consulta" are appended directly.
    const char* raiz;           // "/ManagerAPIWeb/nfce/" or "/ManagerAPIWeb/nfe/"
    const char* visao;
    const char* autorizado;
    bool linhaVaziaAntes;       // the NFC-e run opens with an empty line
    bool ignoraModo;            // "ignorarmodo=true" for a key of type 9 outside mode 9
};

// The values are matched to the fields by position. A field added or moved in the struct must be
// moved in both constants; swapping the two flags at the end would still compile.
const TEnvioCupomManager kEnvioNFCeCupom = {
    teNFCE, "NFCE",
    "Atenção! Operação não permitida!\r    O ducumento NFC-e está com numeração\r      automática ativa no ManagerEdoc.",
    "Início do Envio da NFCe a SEFAZ", "Término do Envio da NFCe a SEFAZ", "/ManagerAPIWeb/nfce/", "TspdNFCe",
    "   Autorizado o uso da NFCe", true, true};
const TEnvioCupomManager kEnvioNFeCupom = {
    TeNFE, "NFE",
    "Atenção! Operação não permitida!\r    O ducumento NF-e está com numeração\r      automática ativa no ManagerEdoc.",
    "Início do Envio da NFe a SEFAZ", "Término do Envio da NFe a SEFAZ", "/ManagerAPIWeb/nfe/", "TspdNFe",
    "   Autorizado o uso da NFe", false, false};

// One send run: numbering check, lot, text, send, consult after the send, situation,
// e-mail and print; every failure is logged in red and ends the run. For the NFC-e the
// result is the reply read; for the NF-e only the failure's message (the caller reads
// the coupon's situation from the database).
TRetornoManager EnviarCupomAoManager(TF_eDoc& tela, double idCupom, TRichEdit* mmFita, const TFormaEmissao& forma,
                                     const TEnvioCupomManager& k)
{
    const QString raiz = QString::fromLatin1(k.raiz);
    TRetornoManager resultado;
    resultado.id_documento = idCupom;
    // Declared before the try, so the closing lines follow the success, the refusal or the red
    // failure line alike.
    TAoFimCupom fim([&] {
        tela.RegistrarLogCorNFCe(QStringLiteral(" "), mmFita, idCupom, clBlack);
        tela.RegistrarLogNFCe(QString::fromUtf8(k.termino), mmFita, idCupom);
        tela.RegistrarLogNFCe(kTracoCupom, mmFita, idCupom);
    });
    try {
        // Refused before a lot is drawn and before the coupon is set to processing, so a manager
        // that numbers by itself leaves the coupon's situation unchanged.
        if (NumeroAutomaticoManager(tela.telaEdoc(), QString::fromLatin1(k.numeracao)) == QStringLiteral("1"))
            throw Exception(QString::fromUtf8(k.recusaNumeracao));
        TNFCe cupom;
        cupom.id_NFCe = idCupom;
        cupom.TipoEnvio = k.tipo;
        // Kept apart until the text exists, because gerarTX2Cupom replaces cupom.NFCe as a whole;
        // put there now, these two lines would be lost.
        const QStringList cabecalho{QStringLiteral("Formato=tx2"), QStringLiteral("NumLote=") + FloatToStr(tela.GerarNFCeNumeroLote(k.tipo))};
        if (k.linhaVaziaAntes) tela.RegistrarLogNFCe(QString(), mmFita, idCupom);
        tela.RegistrarLogNFCe(kTracoCupom, mmFita, idCupom);
        tela.RegistrarLogNFCe(QString::fromUtf8(k.inicio), mmFita, idCupom);
        tela.RegistrarLogNFCe(QStringLiteral(" "), mmFita, idCupom);
        // From here on the coupon is in processing, and the catch below does not put it back to
        // typing. After a failure it is taken up again by resolving or resending.
        tela.setarSituacaoCupomProcessamento(idCupom);
        tela.gerarTX2Cupom(cupom, mmFita);
        cupom.NFCe = cabecalho + cupom.NFCe;
        const QString chave = tela.Q_NFCe->FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString();
        // Position 35 of the access key, index 34, is the emission type: 2 digits of state, 4 of
        // year and month, 14 of CNPJ, 2 of model, 3 of series and 9 of number come before it. A
        // shorter key counts as type '0', so it adds no "ignorarmodo".
        const QChar tipoChave = chave.size() >= 35 ? chave.at(34) : QLatin1Char('0');
        if (k.ignoraModo && !chave.isEmpty() && tipoChave == QLatin1Char('9') && forma.codigo != 9)
            cupom.NFCe << QStringLiteral("ignorarmodo=true");
        // Stored before the request, with header lines and "ignorarmodo" included, so the text
        // that was sent can still be read when the manager gives no answer.
        tela.gravarTX2Cupom(cupom);
        tela.RegistrarLogNFCe(QStringLiteral("   Enviando arquivo..."), mmFita, idCupom);
        tela.RegistrarLogNFCe(QStringLiteral("   Aguardando retorno da SEFAZ..."), mmFita, idCupom);
        const QString envio = tela.ManagerPost(raiz + QStringLiteral("envia"), {TF_eDoc::CampoManager(QStringLiteral("arquivo"), textoTX2(cupom.NFCe))});
        tela.abrirCupom(tela.Q_NFCe, idCupom);
        // The situation comes from this consultation, not from the reply to the send. The order by
        // handle, descending, puts the newest record of the key first.
        QString consulta = tela.ManagerGet(raiz + QStringLiteral("consulta?&Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,"
                                                                 "dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario&Visao=")
                                           + QString::fromLatin1(k.visao) + QStringLiteral("&Filtro=chave=")
                                           + CodificaURL(tela.Q_NFCe->FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString())
                                           + QStringLiteral("&Ordem=handle%20desc"));
        // The pair is replaced before the single line feed, so a Windows line end becomes one
        // space and leaves no carriage return behind.
        consulta.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
        tela.RegistrarLogNFCe(QStringLiteral("   Processando retorno da SEFAZ..."), mmFita, idCupom);
        const TRetornoManager lido = tela.lerRetornoEnvioCupom(consulta, forma.descricao, k.tipo, idCupom);
        if (k.tipo == teNFCE) resultado = lido;
        tela.GravarXMLRetornoSefaz(lido.xmlDestinatario, consulta, idCupom);
        GravarSituacaoEnvioCupom(tela, lido, mmFita, k.tipo);
        // Runs after the XML and the situation are stored, so an exception raised here does not
        // undo them. The reply to the send is examined only when the consultation did not give
        // "A".
        if (lido.situacao != QStringLiteral("A")) tela.validaException(k.tipo == TeNFE ? lido.descricaoRetorno + envio : envio);
        if (lido.eMailEnviado.trimmed() == QStringLiteral("Sim"))
            tela.RegistrarLogNFCe(QStringLiteral("   E-mail enviado para: ") + lido.destinatariosEmail, nullptr, 0);
        // In contingency a document that is only registered or sent is already good for printing:
        // "REGISTRADA" with codigo 9 is logged in green and printed, while with codigo 1 it is
        // logged in red and not printed.
        const bool contingenciaAceita = forma.codigo != 1 && ContemUmDeCupom(lido.situacao, {"R", "ENVIADA", "REGISTRADA"});
        if (lido.situacao == QStringLiteral("A")) {
            tela.RegistrarLogCorNFCe(QString::fromUtf8(k.autorizado), mmFita, idCupom, clGreen);
            tela.ImprimirNFe_NFCeManagerEdoc(idCupom, lido.chaveAcesso, k.tipo, QStringLiteral("I"));
        } else if (contingenciaAceita) {
            tela.RegistrarLogCorNFCe(QStringLiteral("   ") + lido.descricaoRetorno, mmFita, idCupom, clGreen);
            tela.ImprimirNFe_NFCeManagerEdoc(idCupom, lido.chaveAcesso, k.tipo, QStringLiteral("I"));
        } else {
            tela.RegistrarLogCorNFCe(QStringLiteral("   ") + lido.descricaoRetorno, mmFita, idCupom, clRed);
        }
    } catch (const std::exception& e) {
        // Every failure of the run ends it here, the payment check's abort included.
        const QString mensagem = ExceptionText(e);
        tela.RegistrarLogCorNFCe(QStringLiteral("   ") + mensagem, mmFita, idCupom, clRed);
        tela.exceptionStandBy = FalhaStandByCupom(mensagem);
        resultado.descricaoRetorno = mensagem;
    }
    return resultado;
}

} // namespace

TRetornoManager TF_eDoc::enviarNFCeManager(double idCupom, TRichEdit* mmFita, const TFormaEmissao& forma)
{
    return EnviarCupomAoManager(*this, idCupom, mmFita, forma, kEnvioNFCeCupom);
}

TRetornoManager TF_eDoc::enviarNFeCupomManager(double idCupom, TRichEdit* mmFita, const TFormaEmissao& forma)
{
    // Only the NF-e run empties this control first; the NFC-e run adds to what is already shown.
    RichProgresso->Clear();
    return EnviarCupomAoManager(*this, idCupom, mmFita, forma, kEnvioNFeCupom);
}

// Reads the reply as a consultation and then, if the emission mode's own marks are found in it,
// overwrites codes and descriptions with those of a contingency. Without the marks the
// consultation's result is returned as it is.
TRetornoManager TF_eDoc::lerRetornoEnvioCupom(const QString& retorno, const QString& formaEmissao, TTipoEnvioNFCe TipoEnvio,
                                              double idCupom)
{
    try {
        const QString maiusculas = retorno.toUpper();
        bool contingencia = false;
        // The marks are sought in the upper-cased reply, and all those of a mode must be present:
        // "FS-DA" needs both REGISTRADA and 999. "FSDA" and "Contingencia Offline" are contingency
        // by name alone, whatever the reply says.
        if (formaEmissao == QStringLiteral("FS-DA")) contingencia = maiusculas.contains(QStringLiteral("REGISTRADA")) && maiusculas.contains(QStringLiteral("999"));
        else if (formaEmissao == QStringLiteral("DPEC"))
            contingencia = maiusculas.contains(QStringLiteral("DPEC")) && maiusculas.contains(QStringLiteral("124")) && maiusculas.contains(QStringLiteral("RECEBIDO"));
        else if (formaEmissao == QStringLiteral("OFFLINE")) contingencia = maiusculas.contains(QStringLiteral("REGISTRADA"));
        else contingencia = formaEmissao == QStringLiteral("FSDA") || formaEmissao == QStringLiteral("Contingencia Offline");
        TRetornoManager r = lerRetornoConsultaCupom(retorno, idCupom);
        if (!contingencia) return r;
        if (formaEmissao == QStringLiteral("FS-DA")) {
            r.codigoRetorno = QStringLiteral("999");
        } else if (formaEmissao == QStringLiteral("DPEC")) {
            r.codigoRetorno = QStringLiteral("124");
        } else if (formaEmissao == QStringLiteral("OFFLINE")) {
            r.situacao = QStringLiteral("R");
            r.descricaoSituacao = QStringLiteral("Em Digitação");
        } else if (r.situacao != QStringLiteral("REGISTRADA")) {
            r.situacao = QStringLiteral("P");
            r.descricaoSituacao = QStringLiteral("Processamento");
        }
        r.descricaoRetorno = (TipoEnvio == TeNFE ? QStringLiteral("NFe emitida em Contingência ") : QStringLiteral("NFCe emitida em Contingência "))
                             + formaEmissao;
        r.descricaoFormaEmissao = formaEmissao;
        return r;
    } catch (const std::exception& e) {
        // Every standard failure of the reading leaves with this heading in front of its own text;
        // in the send run it becomes the red line and the result's description.
        throw Exception(QStringLiteral("Atenção! O Manager eDoc encontrou problemas com esta NFCe! Verifique! \r") + ExceptionText(e));
    }
}

QString TF_eDoc::resolverDocumentoManager(const QString& chave, TTipoEnvioNFCe TipoEnvio)
{
    // A native screen may supply its own request; its flag is true for the NF-e. Otherwise the key
    // is posted to the manager.
    if (requisicoesNativas.resolver) return requisicoesNativas.resolver(chave, TipoEnvio == TeNFE);
    return ManagerPost(TipoEnvio == TeNFE ? QStringLiteral("/ManagerAPIWeb/nfe/resolve") : QStringLiteral("/ManagerAPIWeb/nfce/resolve"),
                       {CampoManager(QStringLiteral("chaveNota"), chave)});
}

// Asks the manager to finish a document left halfway, then stores the situation found by a new
// consultation. An unknown failure discards the document, and any failure but an abort puts the
// coupon back to typing. Returns the manager's reply, or an empty text when the document may not
// be resolved or no reply came.
QString TF_eDoc::ResolverNFCe(double id_cupom, const QString& chave_Acesso, TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio)
{
    const QString tipo = TipoEnvio == TeNFE ? QStringLiteral("NFe") : QStringLiteral("NFCe");
    // With logResolveSoNoControle on, the log lines carry 0 in place of the coupon's id.
    const double idLog = logResolveSoNoControle ? 0 : id_cupom;
    TAoFimCupom fim([&] { RegistrarLogNFCe(kTracoCupom, mmFita, 0); });
    RegistrarLogNFCe(kTracoCupom, mmFita, 0);
    RegistrarLogNFCe(QStringLiteral("Consultando a ") + tipo + QStringLiteral("..."), mmFita, 0);
    const TRetornoManager consulta = consultarDocumentoPorChave(chave_Acesso, TipoEnvio, id_cupom);
    if (!ContemUmDeCupom(consulta.situacao, {"P", "REGISTRADA", "ENVIADA", "RECEBIDA", "REJEITADA"})) {
        RegistrarLogNFCe(QStringLiteral("Somente os Cupons com a situação em: Processamento, Registrado, Enviado ou Recebido podem ser resolvidos!"),
                         mmFita, idLog);
        return QString();
    }
    QString resultado;
    try {
        RegistrarLogNFCe(QStringLiteral("Resolvendo..."), mmFita, idLog);
        // Lets the control paint the lines above before the request blocks the screen; other
        // pending events are handled here as well.
        Application->ProcessMessages();
        QElapsedTimer relogio;
        relogio.start();
        // Any failure from here on, an unanswered request too, is handled below.
        const QString resposta = resolverDocumentoManager(chave_Acesso, TipoEnvio);
        // Converts milliseconds into the fraction of a day that TDateTime holds: 90000 ms /
        // 86400000 is about 0.00104, shown as 00:01:30. It is logged before the reply is checked,
        // so a refused request shows its time too.
        RegistrarLogNFCe(QStringLiteral("Tempo de processamento Sefaz..: ")
                             + FormatDateTime(QStringLiteral("hh:nn:ss"), TDateTime(double(relogio.elapsed()) / 86400000.0)),
                         nullptr, idLog);
        Application->ProcessMessages();
        // Assigned before validaException, so the reply is returned even when it is refused.
        // ReenviarNFCe needs that: TratarRejeicaoManagerNFCe looks for the refusal in this text.
        resultado = TF_SAT::ReplaceCaracteres(resposta);
        validaException(resposta);
        const TRetornoManager depois = consultarDocumentoPorChave(chave_Acesso, TipoEnvio, id_cupom);
        atualizarSituacaoCupom(depois, mmFita, TipoEnvio);
        RegistrarLogNFCe(depois.descricaoRetorno, mmFita, idLog);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        const QString mensagem = ExceptionText(e);
        RegistrarLogNFCe(QStringLiteral("   ") + mensagem, mmFita, idLog);
        exceptionStandBy = FalhaStandByCupom(mensagem);
        // The inner try keeps a failed discard from skipping the return to typing below.
        try {
            if (!FalhaConhecidaManagerCupom(mensagem)) DescartarNFCe(id_cupom, chave_Acesso, mmFita, TipoEnvio);
        } catch (const std::exception&) {
            // The discard has logged its own failure; the coupon goes back to typing anyway.
        }
        setarSituacaoCupomDigitacao(id_cupom);
    }
    return resultado;
}

// Acts on what the manager knows of the key: authorised or cancelled settles the coupon, an
// unfinished document is resolved, another situation is only reported, and no situation at all
// leads to a new send. A coupon without a key returns false at once.
bool TF_eDoc::ReenviarNFCe(double idCupom, TRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada, const QString& UserName,
                           TTipoEnvioNFCe TipoEnvio, int docPendente)
{
    abrirCupom(Q_NFCe, idCupom);
    const QString chave = Q_NFCe->FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString();
    if (chave.isEmpty()) return false;
    const QString situacaoCupom = Q_NFCe->FieldByName(QStringLiteral("SITUACAO")).AsString();
    const TRetornoManager consulta = consultarDocumentoPorChave(chave, TipoEnvio, idCupom);
    const QString s = consulta.situacao;
    if (s == QStringLiteral("A")) {
        // The row is written only when the system disagrees, so a coupon already authorised
        // returns true without a log line.
        if (situacaoCupom != QStringLiteral("A")) {
            RegistrarLogNFCe(QStringLiteral("O Cupom está AUTORIZADO na SEFAZ e no sistema não. Será feita a atualização da situação no sistema."),
                             mmFita, idCupom);
            setarSituacaoCupomAutorizado(consulta);
            RegistrarLogNFCe(QStringLiteral("Atualização realizada!"), mmFita, idCupom);
            RegistrarLogNFCe(consulta.descricaoRetorno, mmFita, idCupom);
        }
        return true;
    }
    if (s == QStringLiteral("C")) {
        RegistrarLogNFCe(QStringLiteral("O Cupom está CANCELADO na SEFAZ e no sistema não. Será feita a atualização da situação no sistema."),
                         mmFita, idCupom);
        if (situacaoCupom != QStringLiteral("C")) {
            setarSituacaoCupomCancelado(consulta.dataCancelamento, QStringLiteral("Cancelamento da NFCe"), UserName, idCupom);
            RegistrarLogNFCe(QStringLiteral("Atualização realizada!"), mmFita, idCupom);
            RegistrarLogNFCe(consulta.descricaoRetorno, mmFita, idCupom);
        }
        return false;
    }
    if (ContemUmDeCupom(s, {"RECEBIDA", "ENVIADA", "REGISTRADA", "P"})) {
        const QString resolve = ResolverNFCe(idCupom, chave, mmFita, TipoEnvio);
        // Only for a pending document, and before the next consultation, as it works on the text
        // of the resolve and not on the situation.
        if (docPendente == 1) TratarRejeicaoManagerNFCe(resolve, idCupom);
        const TRetornoManager depois = consultarDocumentoPorChave(chave, TipoEnvio, idCupom);
        atualizarSituacaoCupom(depois, mmFita, TipoEnvio);
        return depois.situacao == QStringLiteral("A");
    }
    // A situation outside the groups above is not sent again. The result tells only whether the
    // description is free of "EXCEPTION".
    if (!s.isEmpty()) {
        const TRetornoManager depois = consultarDocumentoPorChave(chave, TipoEnvio, idCupom);
        RegistrarLogNFCe(depois.descricaoRetorno, mmFita, idCupom);
        return !depois.descricaoRetorno.toUpper().contains(QStringLiteral("EXCEPTION"));
    }
    // Reached only when the consultation gave no situation. EnviarNFCe accepts only "D", so a
    // coupon in "P" must go back to typing or the send would be refused.
    if (situacaoCupom == QStringLiteral("P")) setarSituacaoCupomDigitacao(idCupom);
    if (Q_NFCe->FieldByName(QStringLiteral("SITUACAO_CUPOM_IGNORADO")).AsString() == QStringLiteral("N") && situacaoCupom == QStringLiteral("I")) {
        setarSituacaoNFCeNaoTransmitida(idCupom);
        RegistrarLogNFCe(QStringLiteral("Documento Não encontrado. Cupom foi ANULADA"), mmFita, idCupom);
        return false;
    }
    return EnviarNFCe(idCupom, mmFita, FormaEmissaoSelecionada, TipoEnvio);
}

void TF_eDoc::TratarRejeicaoManagerNFCe(const QString& retorno, double idCupom)
{
    const QString m = retorno.toUpper();
    // The text is upper-cased, so both marks are found in any casing. Only a flag that is 1 is
    // cleared, so calling this twice changes nothing more.
    if (!m.contains(QStringLiteral("DATA-HORA DE EMISSAO ATRASADA")) && !m.contains(QStringLiteral("ESPDMANNFCESTANDBYEXCEPTION"))) return;
    ExecutaBlocoCupom(QStringLiteral("BEGIN UPDATE NORVA_PDV.CUPOM SET RESOLVER_CONTINGENCIA_OFFLINE = 0 WHERE ID_CUPOM = :ID_CUPOM"
                                     " AND RESOLVER_CONTINGENCIA_OFFLINE = 1; END;"),
                      {{QStringLiteral("ID_CUPOM"), Variant(idCupom)}}, QString());
}

// Only logs and returns the answer: unlike ReenviarNFCe, it does not call atualizarSituacaoCupom,
// so a caller that wants the situation stored must do it with the result.
TRetornoManager TF_eDoc::ConsultarNFCe(double id_Cupom, const QString& chave_Acesso, TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio)
{
    RegistrarLogNFCe(kTracoCupom, mmFita, 0);
    RegistrarLogNFCe(QStringLiteral("Consultando NFCe..."), mmFita, 0);
    RegistrarLogNFCe(QStringLiteral("   Aguardando retorno da SEFAZ..."), mmFita, 0);
    const TRetornoManager r = consultarDocumentoPorChave(chave_Acesso, TipoEnvio, id_Cupom);
    RegistrarLogNFCe(QStringLiteral("   ") + r.descricaoRetorno, mmFita, 0);
    RegistrarLogNFCe(QStringLiteral("Término da Consulta."), mmFita, 0);
    RegistrarLogNFCe(kTracoCupom, mmFita, 0);
    return r;
}
