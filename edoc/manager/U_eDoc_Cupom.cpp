// What every coupon operation of the manager screen shares: the coupon settings, the
// coupon log, the reading of a consult reply, the situation writes, the SEFAZ XML, the
// server date and the cash-closing check. The statements run on the library's FireDAC
// connection (ConexaoFireDACCupom), each write committed at once unless the caller holds
// a transaction (the cancellation).
#include "edoc/common/U_SAT.h"
#include "edoc/manager/U_eDoc.h"
#include "edoc/common/U_eDoc_ConfiguracoesManager.h"
#include "platform/core/Clock.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/net/Http.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_SQL.h"

namespace {

// Descriptions that mean the coupon is still in the manager's hands, tested in order.
const char* const kDescricoesEmProcessamentoCupom[] = {
    "INDEVIDO", "EXISTE NFe JA AUTORIZADO", "LOTE EM PROCESSAMENTO", "DUPLICIDADE", "INVALIDCONTENTTYPE", "OPERATION TIMED OUT",
    "NAO CONSTA NA BASE DE DADOS DA SEFAZ", "NÃO CONSTA NA BASE DE DADOS DA SEFAZ", "ENVIADA", "ENVIADO",
};

// The manager's situation words and the coupon's letters.
const std::pair<const char*, const char*> kSituacoesManagerCupom[] = {
    {"AUTORIZADA", "A"}, {"CANCELADA", "C"}, {"DENEGADA", "G"}, {"REJEITADA", "D"}, {"INUTILIZADA", "D"},
};

// The order of `Campos` is a contract with lerRetornoConsultaCupom, which reads the reply by
// position: nprotenvio is index 0, situacao is 4, nprotcanc is 11. A field added in the middle
// shifts every index after it. xmldestinatario must stay last, because everything from index 12 on
// is joined back into one text.
const char* const kCamposConsultaCupom =
    "?limite=1&Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario";

} // namespace

// ---------------------------------------------------------------- queries

void TF_eDoc::CriaConsultasCupom()
{
    // The query pointer comes in by reference, so each call below fills the form's own member and
    // not a local copy.
    auto consulta = [this](TFDQuery*& q, const char* nome, std::initializer_list<const char*> linhas) {
        q = NovaConsultaCupom(this, nome, linhas);
    };
    consulta(Q_NFCe, "Q_NFCe",
             {"SELECT SITUACAO, CHAVE_ACESSO, NUMERO_CUPOM, CRIACAO_USER, TIPO_EMISSAO_NFCE, SITUACAO_CUPOM_IGNORADO",
              "  FROM NORVA_PDV.CUPOM WHERE ID_CUPOM = :P_ID_CUPOM"});
    // One row comes back per till of the company, or a single till when SEQUENCIAL_PDV is given; 0
    // switches that filter off. A contingency emission type of null or 0 is read as 9, while a
    // stored 4 stays 4. Only the sales parameters are outer joined: a company without them still
    // yields a row, with SERIE_NFE null, but one without any till yields none, and
    // setarParametrosEDocNFCe then stops early.
    consulta(Q_Parametros_NFCe_DBE, "Q_Parametros_NFCe_DBE",
             {"SELECT P.EDOC_USUARIO, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_SENHA, P.EDOC_SERIE_SCAN,",
              "       P.EDOC_MOTIVOS_CONTINGENCIA, P.EDOC_DELIMITADOR, P.VERSAO_XML_NFCE, P.VERSAO_XML, P.IMPRESSORAS_EDOC,",
              "       NORVA_PDV.SO_NUMERO(E.CGC) CNPJ, PDV.NFCE_IMPRESSORA, PDV.FORMA_IMPRESSAO, PDV.SERIE_NOTA,",
              "       PDV.CONTINGENCIA_FORMA,",
              "       DECODE(NVL(PDV.TIPO_EMISSAO_CONTINGENCIA, 0), 0, 9, PDV.TIPO_EMISSAO_CONTINGENCIA) TIPO_EMISSAO_CONTINGENCIA,",
              "       NVL(PDV.CONTINGENCIA_MOTIVO, 'Contingência OFFLINE configurada automaticamente pelo sistema') CONTINGENCIA_MOTIVO,",
              "       VE.SERIE SERIE_NFE",
              "  FROM NORVA_PDV.PARAMETROS P, NORVA_PDV.EMPRESA E, NORVA_PDV.PDV PDV, NORVA_PDV.PARAMETROS_VENDA VE",
              " WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND PDV.CODIGO_EMPRESA = P.CODIGO_EMPRESA",
              "   AND VE.CODIGO_EMPRESA (+) = P.CODIGO_EMPRESA AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA",
              "   AND (PDV.SEQUENCIAL_PDV = :SEQUENCIAL_PDV OR :SEQUENCIAL_PDV = 0)"});
    consulta(Q_Cancelamento_NFCe, "Q_Cancelamento_NFCe",
             {"SELECT CANCELAMENTO_DATA, SITUACAO, CANCELAMENTO_MOTIVO, NUMERO_CUPOM, DATA_EMISSAO, CHAVE_ACESSO, ID_CUPOM",
              "  FROM NORVA_PDV.CUPOM WHERE ID_CUPOM = :P_ID_CUPOM"});
    // MAX without GROUP BY returns one row even when no item matches, so the answer lies in EXISTE
    // being null or not, never in the row count. existeCST900Cupom relies on this.
    consulta(Q_existeCST900_NFCe, "Q_existeCST900_NFCe",
             {"SELECT MAX(I.ID_CUPOM) EXISTE FROM NORVA_PDV.CUPOM_ITEM I WHERE I.ID_CUPOM = :P_ID_CUPOM AND I.ICMS_CST = '900'"});
    CriaConsultasTX2Cupom();
}

// The first four pointers are assigned in CriaConsultasCupom, so the list is usable only after
// that has run.
QList<TQuery*> TF_eDoc::ConsultasCupom() const
{
    return {Q_NFCe, Q_Parametros_NFCe_DBE, Q_Cancelamento_NFCe, Q_existeCST900_NFCe, Q_TagsNFCe, Q_TagsNFCe_Soma_Totais,
            Q_TagsNFCeExtra, Q_TagsNFCeItem, Q_ParteNFCe};
}

// Closing first makes the query run again for the new coupon, so callers see the current row even
// if the query was already open. P_ID_CUPOM must exist in the statement of whichever query is
// passed.
void TF_eDoc::abrirCupom(TQuery* q, double idCupom)
{
    q->Close();
    q->ParamByName(QStringLiteral("P_ID_CUPOM")).AsFloat(idCupom);
    q->Open();
}

// The choice follows FtipoConexao at the moment of the call, so the same call can return another
// query after setarParametrosEDocNFCe has run with a different connection type.
TQuery* TF_eDoc::ParametrosCupom() const { return FtipoConexao == tcDBE ? static_cast<TQuery*>(Q_Parametros_NFCe_DBE) : Q_Parametros; }

// ---------------------------------------------------------------- settings

void TF_eDoc::setarParametrosEDocNFCe(int32_t empresa, TTipoConexao tipoConexao, double Sequencial_PDV,
                                      TOrigemEnvio_Log Origem_Envio_log)
{
    // Set before ParametrosCupom is called, because that method picks the query by this field. It
    // therefore takes the new value even when the company turns out to have no settings.
    FtipoConexao = tipoConexao;
    TQuery* q = ParametrosCupom();
    q->Close();
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger(empresa);
    // The till parameter is filled for the DBE query alone; with any other connection type
    // Sequencial_PDV has no effect here.
    if (tipoConexao == tcDBE) q->ParamByName(QStringLiteral("SEQUENCIAL_PDV")).AsFloat(Sequencial_PDV);
    q->Open();
    // A company without settings leaves the previous ones in place.
    if (q->IsEmpty()) return;
    auto texto = [q](const char* coluna) { return q->FieldByName(QString::fromLatin1(coluna)).AsString().trimmed(); };
    // Every column in the table must hold more than blanks, and the first one that fails raises
    // its own message. The check comes before the address and headers are touched, so an
    // incomplete configuration leaves the previous connection data as it was.
    for (const TConfiguracaoManagerEDoc& c : kConfiguracoesManagerEDoc)
        if (texto(c.coluna).isEmpty()) throw Exception(QString::fromUtf8(c.mensagem));
    ServerURL = EnderecoManager(texto("EDOC_HOST"), texto("EDOC_PORTA"), texto("EDOC_SENHA"));
    // The headers live on a shared HTTP component. Without the clearing, each call would add
    // another cookie beside that of the company set before.
    IdHTTP1->Request.CustomHeaders.Clear();
    IdHTTP1->Request.CustomHeaders.Add(CookieManager(q->FieldByName(QStringLiteral("CNPJ")).AsString(), texto("EDOC_GRUPO"),
                                                     texto("EDOC_USUARIO"), q->FieldByName(QStringLiteral("EDOC_SENHA")).AsString()));
    // Taken untrimmed, unlike the connection settings: blanks may be part of the separator, and
    // lerRetornoConsultaCupom splits the reply on exactly this text.
    delimitador = q->FieldByName(QStringLiteral("EDOC_DELIMITADOR")).AsString();
    // RegistrarLogNFCe reads this origin to decide whether an ordinary line reaches the database,
    // and whether a saved log is merged with the stored one.
    fOrigemEnvioNota = Origem_Envio_log;
}

// ---------------------------------------------------------------- the coupon log

void TF_eDoc::RegistrarLogNFCe(const QString& Ocorrencia, TRichEdit* mmFita, double idCupom)
{
    // "Gravar" is a command, not a log line: it forces the write whatever the origin and is not
    // shown in the control.
    const bool gravar = Ocorrencia == QStringLiteral("Gravar");
    // The control's content is stored as it was before this line, which is appended last.
    const auto acrescenta = [&] {
        if (mmFita && !gravar) mmFita->Lines().Add(QStringLiteral("   ") + Ocorrencia);
    };
    // Without a coupon id nothing is stored. With one, lines coming from the till or the sending
    // thread are stored as they occur; from any other origin they stay on screen until a "Gravar"
    // call.
    const bool escreve = idCupom > 0 && (fOrigemEnvioNota == oePDV || fOrigemEnvioNota == oeThreadEnvio || gravar);
    if (!escreve) {
        acrescenta();
        return;
    }
    try {
        // With no control there is no accumulated text, so the line itself replaces
        // LOG_OPERACAO_ENVIO. Calls that bring a control write to LOG_OPERACAO_VENDA instead.
        if (!mmFita) {
            ExecutaBlocoCupom(QStringLiteral("UPDATE NORVA_PDV.CUPOM SET LOG_OPERACAO_ENVIO = :LOG WHERE ID_CUPOM = :ID_CUPOM"),
                              {{QStringLiteral("LOG"), Variant(Ocorrencia)}, {QStringLiteral("ID_CUPOM"), Variant(idCupom)}}, QString());
            return;
        }
        // Taken before the new line is appended, so the column runs one line behind the screen.
        // Logging L1 stores the control without L1, logging L2 stores it with L1, and a closing
        // "Gravar" stores both.
        QString conteudo = mmFita->Lines().SaveToString();
        // The manager's control holds just its own session, so the log already stored is read
        // first and the new content goes after it. For the other origins the control's content
        // replaces the column.
        if (fOrigemEnvioNota == oeGerenciadoreDOC && gravar) {
            TFDQuery q;
            q.Connection(&ConexaoFireDACCupom());
            q.SQL.Add(QStringLiteral("SELECT LOG_OPERACAO_VENDA FROM NORVA_PDV.CUPOM WHERE ID_CUPOM = :ID_CUPOM"));
            q.ParamByName(QStringLiteral("ID_CUPOM")).AsFloat(idCupom);
            q.Open();
            // Two RTF documents can't be joined as plain strings, so a hidden control loads the
            // stored one, appends the new one and writes both out as a single document.
            TRichEdit oculto(nullptr);
            if (!q.IsEmpty() && !q.Fields[0].IsNull()) oculto.Lines().LoadFromString(q.Fields[0].AsString());
            oculto.AppendRtf(conteudo);
            conteudo = oculto.Lines().SaveToString();
        }
        ExecutaBlocoCupom(QStringLiteral("UPDATE NORVA_PDV.CUPOM SET LOG_OPERACAO_VENDA = :LOG WHERE ID_CUPOM = :ID_CUPOM"),
                          {{QStringLiteral("LOG"), Variant(conteudo)}, {QStringLiteral("ID_CUPOM"), Variant(idCupom)}}, QString());
    } catch (const std::exception& e) {
        // The exception also skips the final append, so a line whose write failed does not appear
        // in the control.
        throw Exception(QStringLiteral("Ocorreu o seguinte erro ao tentar gerar o log no banco de dados: ") + ExceptionText(e));
    }
    acrescenta();
}

// The colour is set before the line is added so that the new line takes it, then put back to plain
// black for the lines that follow. Black lines are plain; every other colour is also bold.
void TF_eDoc::RegistrarLogCorNFCe(const QString& Ocorrencia, TRichEdit* mmFita, double idCupom, TColor cor)
{
    if (mmFita) {
        mmFita->SelAttributes().Color(cor);
        mmFita->SelAttributes().Style(cor == clBlack ? 0u : static_cast<TFontStyles>(fsBold));
    }
    RegistrarLogNFCe(Ocorrencia, mmFita, idCupom);
    if (mmFita) {
        mmFita->SelAttributes().Color(clBlack);
        mmFita->SelAttributes().Style(0u);
    }
}

// ---------------------------------------------------------------- consulting a coupon

TRetornoManager TF_eDoc::consultarDocumentoPorChave(const QString& chave, TTipoEnvioNFCe TipoEnvio, double idCupom)
{
    // Everything other than teNFCE is consulted as an NF-e; this flag picks the path, the view and
    // the wording of the result.
    const bool nfe = TipoEnvio != teNFCE;
    // When a native handler is set it replaces the HTTP consult completely: its result goes back
    // as it is, without the parsing and rewording below.
    if (requisicoesNativas.consultar) return requisicoesNativas.consultar(chave, nfe, idCupom);
    const QString caminho = (nfe ? QStringLiteral("/ManagerAPIWeb/nfe/consulta") : QStringLiteral("/ManagerAPIWeb/nfce/consulta"))
                            + QString::fromLatin1(kCamposConsultaCupom)
                            + (nfe ? QStringLiteral("&Visao=TspdNFe&Filtro=chave=") : QStringLiteral("&Visao=TspdNFCe&Filtro=chave="))
                            + CodificaURL(chave);
    TRetornoManager r = lerRetornoConsultaCupom(ManagerGet(caminho), idCupom);
    // The code 100 may also arrive in the description field, so both are tested. The rewording
    // comes after lerRetornoConsultaCupom, which needs the manager's original description to work
    // out the situation.
    if (r.codigoRetorno == QStringLiteral("100") || r.codigoRetorno == QStringLiteral("150") || r.descricaoRetorno == QStringLiteral("100")) {
        if (nfe) r.descricaoRetorno = QStringLiteral("Autorizado o uso da NFe");
        else if (r.codigoRetorno == QStringLiteral("150"))
            r.descricaoRetorno = QStringLiteral("Autorizado o uso da NFCe, Autorização Fora Do Prazo");
        else r.descricaoRetorno = QStringLiteral("Autorizado o uso da NFCe");
    }
    return r;
}

TRetornoManager TF_eDoc::lerRetornoConsultaCupom(const QString& retorno, double idCupom)
{
    TRetornoManager r;
    r.id_documento = idCupom;
    // Splitting on an empty separator would cut the reply between all its characters, so without a
    // delimiter the whole reply becomes the single field 0. Reading with value() gives an empty
    // string for an index past the end, so a short reply leaves the later members empty instead of
    // failing.
    const QStringList campos = delimitador.isEmpty() ? QStringList{retorno} : retorno.split(delimitador);
    r.protocolo = campos.value(0);
    r.chaveAcesso = campos.value(1);
    r.digitoChaveAcesso = r.chaveAcesso.right(1);
    r.codigoRetorno = campos.value(2);
    r.descricaoRetorno = campos.value(3);
    r.situacao = campos.value(4);
    r.eMailEnviado = campos.value(5);
    r.destinatariosEmail = campos.value(6);
    r.dataCancelamento = campos.value(7);
    r.dataAutorizacao = campos.value(8);
    r.numero_documento = campos.value(9);
    r.serie_documento = campos.value(10);
    r.protocoloCancelamento = campos.value(11);
    // The recipient's XML may itself contain the delimiter and be split into several pieces. They
    // are joined with the same delimiter, which restores the text: with 15 pieces in all, 12, 13
    // and 14 become one XML.
    const QString resto = campos.size() > 12 ? QStringList(campos.mid(12)).join(delimitador) : QString();
    if (!resto.trimmed().isEmpty()) r.xmlDestinatario = resto;
    // Words are compared without regard to case. One that is not in the table, such as ENVIADA,
    // stays as received, and atualizarSituacaoCupom has its own branch for those.
    for (const auto& [palavra, letra] : kSituacoesManagerCupom)
        if (r.situacao.toUpper() == QString::fromLatin1(palavra)) {
            r.situacao = QString::fromLatin1(letra);
            break;
        }
    bool emProcessamento = false;
    for (const char* d : kDescricoesEmProcessamentoCupom)
        emProcessamento = emProcessamento || r.descricaoRetorno.contains(QString::fromUtf8(d), Qt::CaseInsensitive);
    // The description outranks the letter mapped above: REJEITADA first becomes D, but with
    // "Duplicidade" in the description it ends as P. A description containing NULL has the same
    // effect, except where the situation already starts with A, C or G.
    if (emProcessamento) r.situacao = QStringLiteral("P");
    else if (r.descricaoRetorno.contains(QStringLiteral("NULL"), Qt::CaseInsensitive)
             && !(r.situacao.startsWith(QLatin1Char('A')) || r.situacao.startsWith(QLatin1Char('C')) || r.situacao.startsWith(QLatin1Char('G'))))
        r.situacao = QStringLiteral("P");
    if (!r.situacao.isEmpty()) {
        // The description is extra information, so a failed lookup gives a warning and the parsed
        // reply is still returned.
        try {
            r.descricaoSituacao = buscarDescricaoSituacaoCupom(r.situacao);
        } catch (const std::exception& e) {
            MessageDlg(QStringLiteral("Ocorreu o seguinte erro ao buscar a situação da NFCe:") + ExceptionText(e), mtWarning, mbOK);
        }
    }
    return r;
}

// The wording comes from a database function, cut to 100 characters by the statement.
QString TF_eDoc::buscarDescricaoSituacaoCupom(const QString& situacao)
{
    TFDQuery q;
    q.Connection(&ConexaoFireDACCupom());
    q.SQL.Add(QStringLiteral("SELECT SUBSTR(NORVA_PDV.DESCRICAO_SITUACAO(:SITUACAO), 1, 100) DESCRICAO FROM DUAL"));
    q.ParamByName(QStringLiteral("SITUACAO")).AsString(situacao);
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields[0].AsString();
}

// ---------------------------------------------------------------- situations

void TF_eDoc::atualizarSituacaoCupom(const TRetornoManager& retorno, TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio)
{
    // Expects the letters produced by lerRetornoConsultaCupom. C matches no branch and changes
    // nothing here: a cancellation needs its date, reason and user, which
    // setarSituacaoCupomCancelado writes.
    const QString s = retorno.situacao;
    if (s == QStringLiteral("A")) {
        setarSituacaoCupomAutorizado(retorno);
    } else if (s == QStringLiteral("G")) {
        // A denied coupon also has a protocol, a date and a key to keep, and the authorised write
        // is what stores them. The denied write must come second, since it changes only the
        // letter; in the reverse order the coupon would end as A.
        setarSituacaoCupomAutorizado(retorno);
        setarSituacaoCupomDenegado(retorno.id_documento);
    } else if (s == QStringLiteral("P")) {
        setarSituacaoCupomProcessamento(retorno.id_documento);
    } else if (s == QStringLiteral("D")) {
        // The discard runs first, so if it raises an exception the coupon keeps its present
        // situation.
        DescartarNFCe(retorno.id_documento, retorno.chaveAcesso, mmFita, TipoEnvio);
        setarSituacaoCupomDigitacao(retorno.id_documento);
    } else if (s.isEmpty() || s == QStringLiteral("R") || s == QStringLiteral("ENVIADA") || s == QStringLiteral("RECEBIDA")
               || s == QStringLiteral("REGISTRADA")) {
        // A reply that gives no situation at all also lands here, so the coupon goes back to D.
        setarSituacaoCupomDigitacao(retorno.id_documento);
    }
}

// The date text must fit the DD/MM/YYYY HH24:MI:SS mask, or TO_DATE raises an error and none of
// the columns change. The workstation's own date is formatted to that same mask, where nn stands
// for the minutes.
void TF_eDoc::setarSituacaoCupomAutorizado(const TRetornoManager& retorno)
{
    ExecutaBlocoCupom(QStringLiteral("BEGIN UPDATE NORVA_PDV.CUPOM SET SITUACAO = 'A', NUMERO_PROTOCOLO = :PROTOCOLO,"
                                     " DATA_AUTORIZACAO = NVL(TO_DATE(:DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS'), SYSDATE),"
                                     " CHAVE_ACESSO = :CHAVE_ACESSO WHERE ID_CUPOM = :ID_CUPOM; END;"),
                      {{QStringLiteral("PROTOCOLO"), Variant(retorno.protocolo)},
                       // Without the manager's date the coupon is authorised at the workstation's time.
                       {QStringLiteral("DATA_AUTORIZACAO"), retorno.dataAutorizacao.trimmed().isEmpty()
                                                                ? Variant(FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), Now()))
                                                                : Variant(retorno.dataAutorizacao)},
                       {QStringLiteral("CHAVE_ACESSO"), Variant(retorno.chaveAcesso)},
                       {QStringLiteral("ID_CUPOM"), Variant(retorno.id_documento)}},
                      QStringLiteral("Ocorreu o seguinte erro ao atualizar a NFCe com autorizada: "));
}

void TF_eDoc::setarSituacaoCupomDenegado(double idCupom)
{
    ExecutaBlocoCupom(QStringLiteral("BEGIN UPDATE NORVA_PDV.CUPOM SET SITUACAO = 'G' WHERE ID_CUPOM = :ID_CUPOM; END;"),
                      {{QStringLiteral("ID_CUPOM"), Variant(idCupom)}},
                      QStringLiteral("Problemas ao setar a situação da NFCe para Denegada!\r"));
}

// Several outcomes meet in D: a rejected coupon, a voided number (both mapped to D by the word
// table), and a reply that is empty or says no more than that the document was sent, received or
// registered.
void TF_eDoc::setarSituacaoCupomDigitacao(double idCupom)
{
    ExecutaBlocoCupom(QStringLiteral("BEGIN UPDATE NORVA_PDV.CUPOM SET SITUACAO = 'D' WHERE ID_CUPOM = :ID_CUPOM; END;"),
                      {{QStringLiteral("ID_CUPOM"), Variant(idCupom)}},
                      QStringLiteral("Problemas ao setar a situação da NFCe para Digitação\r"));
}

void TF_eDoc::setarSituacaoCupomProcessamento(double idCupom)
{
    ExecutaBlocoCupom(QStringLiteral("BEGIN UPDATE NORVA_PDV.CUPOM SET SITUACAO = 'P' WHERE ID_CUPOM = :ID_CUPOM; END;"),
                      {{QStringLiteral("ID_CUPOM"), Variant(idCupom)}},
                      QStringLiteral("Problemas ao setar a situação da NFCe para Em Processamento!\r"));
}

// B comes from no manager reply: neither the word table nor atualizarSituacaoCupom produces it, so
// callers have to ask for it directly.
void TF_eDoc::setarSituacaoNFCeNaoTransmitida(double idCupom)
{
    ExecutaBlocoCupom(QStringLiteral("BEGIN UPDATE NORVA_PDV.CUPOM SET SITUACAO = 'B' WHERE ID_CUPOM = :ID_CUPOM; END;"),
                      {{QStringLiteral("ID_CUPOM"), Variant(idCupom)}},
                      QStringLiteral("Problemas ao setar a situação da NFCe para Não Transmitido\r"));
}

// Inside the caller's transaction: nothing is committed here. While the company keeps an
// active payment form of SEFAZ code 05, every receipt of the coupon is to be sent again.
void TF_eDoc::setarSituacaoCupomCancelado(const QString& data, const QString& motivo, const QString& usuario, double idCupom)
{
    TFDQuery q;
    q.Connection(&ConexaoFireDACCupom());
    // Both updates travel in one PL/SQL block, so an error in the second also undoes the first.
    // The EXISTS is not tied to the coupon or its receipts: a single active form with that code
    // anywhere in FORMA_PAGAMENTO is enough to reset every receipt of the coupon.
    q.SQL.Add(QStringLiteral("BEGIN UPDATE NORVA_PDV.CUPOM SET SITUACAO = 'C',"
                             " CANCELAMENTO_DATA = TO_DATE(:CANCELAMENTO_DATA, 'DD/MM/YYYY HH24:MI:ss'),"
                             " CANCELAMENTO_MOTIVO = :CANCELAMENTO_MOTIVO, CANCELAMENTO_USER = :CANCELAMENTO_USER,"
                             " SITUACAO_WS_OFFLINE = 'P' WHERE ID_CUPOM = :ID_CUPOM;"
                             " UPDATE NORVA_PDV.CUPOM_RECEBIMENTO SET RECEBIMENTO_ENVIADO = 0 WHERE ID_CUPOM = :ID_CUPOM"
                             " AND EXISTS (SELECT 1 FROM NORVA_PDV.FORMA_PAGAMENTO FP"
                             " WHERE FP.ATIVO = 1 AND FP.CODIGO_FORMA_PGTO_SEFAZ = '05'); END;"));
    q.ParamByName(QStringLiteral("CANCELAMENTO_DATA")).AsString(data);
    q.ParamByName(QStringLiteral("CANCELAMENTO_MOTIVO")).AsString(motivo);
    q.ParamByName(QStringLiteral("CANCELAMENTO_USER")).AsString(usuario);
    // The block names ID_CUPOM twice, but it is one parameter set once by name.
    q.ParamByName(QStringLiteral("ID_CUPOM")).AsFloat(idCupom);
    try {
        q.ExecSQL();
    } catch (const std::exception& e) {
        // The error is passed on so that the caller, who owns the transaction, can decide to roll
        // it back.
        throw Exception(ExceptionText(e));
    }
}

void TF_eDoc::gravarProtocoloCancelamentoCupom(const QString&, const QString& protocolo, double idCupom)
{
    if (!Q_Cancelamento_NFCe->Active() || Q_Cancelamento_NFCe->IsEmpty()) abrirCupom(Q_Cancelamento_NFCe, idCupom);
    ExecutaBlocoCupom(QStringLiteral("BEGIN UPDATE NORVA_PDV.CUPOM SET CANCELAMENTO_PROTOCOLO = :PROTOCOLO WHERE ID_CUPOM = :ID_CUPOM; END;"),
                      {{QStringLiteral("PROTOCOLO"), Variant(protocolo)}, {QStringLiteral("ID_CUPOM"), Variant(idCupom)}},
                      QStringLiteral("Ocorreu o seguinte erro ao atualizar no banco de dados o XML de cancelamento: "));
}

// ---------------------------------------------------------------- XML, date, cash

void TF_eDoc::GravarXMLRetornoSefaz(const QString& XMLEnvio_RetornadoSEFAZ, const QString& RetornoSEFAZ, double id_cupom)
{
    // Only the XML is stripped of its wrapper; the reply text is stored as it came.
    ExecutaBlocoCupom(QStringLiteral("UPDATE NORVA_PDV.CUPOM SET XML_SEFAZ = :XML_SEFAZ, RETORNO_SEFAZ = :RETORNO_SEFAZ WHERE ID_CUPOM = :ID_CUPOM"),
                      {{QStringLiteral("XML_SEFAZ"), Variant(extrairXMLRetorno(XMLEnvio_RetornadoSEFAZ))},
                       {QStringLiteral("RETORNO_SEFAZ"), Variant(RetornoSEFAZ)},
                       {QStringLiteral("ID_CUPOM"), Variant(id_cupom)}},
                      QStringLiteral("Ocorreu o seguinte erro ao gravar o XML de retorno: "));
}

// Works on text that begins with the CDATA opening, if it has one; text without the markers comes
// back unchanged.
QString TF_eDoc::extrairXMLRetorno(const QString& texto)
{
    QString r = texto;
    // The test includes the "<" that follows the marker, but just the nine characters of
    // "<![CDATA[" are cut, so the XML keeps its first bracket: "<![CDATA[<nfe>" becomes "<nfe>".
    if (r.toUpper().contains(QStringLiteral("<![CDATA[<"))) r.remove(0, 9);
    // The longer ending has to be tried first. If "]]>" went first, the longer text would no
    // longer match and its delimiter would remain at the end of the XML.
    for (const QString& fim : {QStringLiteral("\\\\linedelimiter]]>"), QStringLiteral("]]>")}) {
        const int p = r.indexOf(fim);
        if (p >= 0) r.remove(p, fim.size());
    }
    return r;
}

// Reads the database server's clock, which can differ from the workstation's Now(). A select from
// DUAL returns one row, so the field is read without an emptiness test.
TDateTime TF_eDoc::ServerDate()
{
    TFDQuery q;
    q.Connection(&ConexaoFireDACCupom());
    q.SQL.Add(QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL"));
    q.Open();
    return q.Fields[0].AsDateTime();
}

// Same value as ServerDate, but any failure reaches the caller as one fixed message in place of
// the driver's text.
TDateTime TF_eDoc::fDataServidor()
{
    try {
        return ServerDate();
    } catch (const std::exception&) {
        throw Exception(QStringLiteral("Erro ao buscar a Data Servidor"));
    }
}

// The till is taken from the coupon itself, and a closing counts if it is at or after the coupon's
// creation. For a coupon created at 10:00, a closing of that till at 18:00 gives true, while one
// at 09:00 does not.
bool TF_eDoc::existeFechamentoCaixa(double idCupom)
{
    TFDQuery q;
    q.Connection(&ConexaoFireDACCupom());
    q.SQL.Add(QStringLiteral("SELECT COUNT(*) QTDE FROM NORVA_PDV.FECHAMENTO F, NORVA_PDV.CUPOM C"
                             " WHERE C.ID_CUPOM = :ID_CUPOM AND F.SEQUENCIAL_PDV = C.SEQUENCIAL_PDV"
                             " AND F.DATA_FECHAMENTO >= C.CRIACAO_DATA"));
    q.ParamByName(QStringLiteral("ID_CUPOM")).AsFloat(idCupom);
    q.Open();
    return q.Fields[0].AsInteger() > 0;
}

// The null test is what decides, since the query returns a row with or without a matching item.
bool TF_eDoc::existeCST900Cupom(double idCupom)
{
    abrirCupom(Q_existeCST900_NFCe, idCupom);
    return !Q_existeCST900_NFCe->IsEmpty() && !Q_existeCST900_NFCe->FieldByName(QStringLiteral("EXISTE")).IsNull();
}
