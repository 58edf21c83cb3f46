// The output of invoices on the native screen: the e-mail of an authorised NF-e (DANFE
// PDF and XML through the NF-e component), the XML export into a folder, the preview
// (DANFE PDFs merged into one file, the conference report for what is not authorised),
// the printing of DANFE, DACTE and DAMDFE, and the actions on a received document.
#include "edoc/common/U_eDocConferenciaNFe.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "edoc/common/U_SAT.h"
#include "framework/dialogs/U_Preview.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/net/Http.h"
#include "platform/report/PPReport.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_Arquivos.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "shell/routines/U_NORVA_Listagem.h"
#include <QtCore/QDir>
#include <algorithm>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QFileInfo>

namespace {

// The recipient's billing addresses ('FA'), each with the company's mail settings.
const QStringList kSqlEmailNativo{
    QStringLiteral("SELECT EE.ID_ENTIDADE, EE.EMAIL, EE.TIPO_MAIL, EE.ID_CLIENTE_MAIL, P.SERVIDOR_SMTP, P.EMAIL_REMETENTE, P.PORTA_SMTP,"),
    QStringLiteral("       P.USUARIO_AUT_SMTP, P.SENHA_EMAIL"),
    QStringLiteral("  FROM NORVA_VEN.ENTIDADE_EMAIL EE, NORVA_NFE.PARAMETROS P"),
    QStringLiteral(" WHERE EE.ID_ENTIDADE = :ID_ENTIDADE AND EE.TIPO_MAIL = 'FA' AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    QStringLiteral(" GROUP BY EE.ID_ENTIDADE, EE.EMAIL, EE.TIPO_MAIL, EE.ID_CLIENTE_MAIL, P.SERVIDOR_SMTP, P.EMAIL_REMETENTE, P.PORTA_SMTP,"),
    QStringLiteral("          P.USUARIO_AUT_SMTP, P.SENHA_EMAIL"),
};

// The invoices under key 5 as the conference form shows them, from the invoice view: the
// taxes less their poverty-fund parts, the carrier and the volumes as the invoice's text
// carries them, the exit time of the load list (else the current time).
const QStringList kSqlDanfeConferenciaNativo{
    QStringLiteral("SELECT NF.ID_NOTA_FISCAL, NF.NUMERO_DOCUMENTO, NF.SERIE, NF.SITUACAO, DECODE(NF.TIPO_DOCUMENTO, 0, 2, 1) TIPO_DOCUMENTO,"),
    QStringLiteral("       NF.DATA_EMISSAO, TO_DATE(NF.DSAIENT, 'YYYY-MM-DD') DATA_SAIDA_ENTRADA,"),
    QStringLiteral("       NVL((SELECT TO_CHAR(MAX(R.DATA_SAIDA), 'HH24:MI:SS') FROM NORVA_MAT.NOTA_SAIDA NS, NORVA_VEN.ROMANEIO R"),
    QStringLiteral("             WHERE NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL AND R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO),"),
    QStringLiteral("           TO_CHAR(SYSDATE, 'HH24:MI:SS')) HORA_SAIDA,"),
    QStringLiteral("       NF.CHAVE_ACESSO, NF.NATUREZA_OPERACAO, E.RAZAO_SOCIAL EMITENTE,"),
    QStringLiteral("       E.ENDERECO ENDERECO_EMITENTE, E.CIDADE CIDADE_EMITENTE, E.TELEFONE TELEFONE_EMITENTE,"),
    QStringLiteral("       NORVA.FORMATA_CNPJ(E.CGC) CNPJ_EMITENTE, NF.NOME_DEST, NORVA.FORMATA_CNPJ(NF.CNPJ_CPF_DEST) CNPJ_DEST,"),
    QStringLiteral("       NF.LOGRADOURO_DEST || ', ' || NF.NUMERO_DEST ENDERECO_DEST, NF.BAIRRO_DEST, NF.MUNICIPIO_DEST CIDADE_DEST, NF.UF_DEST,"),
    QStringLiteral("       NF.CEP_DEST, NF.INSCRICAO_ESTADUAL_DEST, NF.IEST_C18 IEST_DEST, NF.FONE_E16 TELEFONE_DEST,"),
    QStringLiteral("       NF.BASE_ICMS, NF.VALOR_ICMS - NVL(NF.VALOR_FCP, 0) VALOR_ICMS, NF.VBCST_W05 BASE_ST,"),
    QStringLiteral("       NF.VALOR_ICMS_ST - NVL(NF.VALOR_FCPST, 0) - NVL(NF.VALOR_FCPSTRET, 0) VALOR_ICMS_ST, NF.VALOR_PRODUTOS,"),
    QStringLiteral("       NF.VALOR_FRETE, NF.VALOR_SEGURO, NF.VALOR_DESCONTO, NF.VALOR_IPI, NF.DESPESAS_ACESSORIAS, NF.VALOR_TOTAL,"),
    QStringLiteral("       DECODE(NF.CODIGO_MODALIDADE_FRETE, 0, '0-Emitente', 1, '1-Dest/Rem', 2, '2-Terceiros', 9, '9-Sem Frete', ' ') FRETE,"),
    QStringLiteral("       T.RAZAO_SOCIAL TRANSPORTADORA, NORVA.FORMATA_CNPJ(T.CGC) CNPJ_TRANSPORTADORA, NF.XENDER_X08 ENDERECO_TRANSPORTADORA,"),
    QStringLiteral("       NF.XMUN_X09 CIDADE_TRANSPORTADORA, NF.UF_X10 UF_TRANSPORTADORA, NF.IE_X07 IE_TRANSPORTADORA, NF.PLACA, NF.UF_PLACA,"),
    QStringLiteral("       NF.QVOL_X27 VOLUMES, NF.ESP_X28 ESPECIE_VOLUMES, NF.MARCA_X29 MARCA_VOL, NF.PESOL_X31 PESO_LIQUIDO, NF.PESO_BRUTO,"),
    QStringLiteral("       NF.OBSERVACOES, NF.INFADFISCO_Z02 INFORMACOES_FISCO,"),
    QStringLiteral("       DECODE(NF.INDPAG_B05, 0, 'PAGAMENTO A VISTA', 1, 'PAGAMENTO A PRAZO', 'OUTROS') PAGAMENTO"),
    QStringLiteral("  FROM NORVA_NFE.VW_NFE2 NF, NORVA_FIS.EMPRESA E, NORVA_VEN.TRANSPORTADORA T"),
    QStringLiteral(" WHERE NF.ID_NOTA_FISCAL IN (SELECT CI.NUMERO FROM NORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 5)"),
    QStringLiteral("   AND E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA AND T.SEQUENCIAL_TRANSPORTADORA(+) = NF.SEQUENCIAL_TRANSPORTADORA"),
    QStringLiteral(" ORDER BY NF.NUMERO_DOCUMENTO"),
};

// The stored XML of a received document.
const QStringList kSqlXmlDFeNativo{
    QStringLiteral("SELECT X.CHAVE, X.ARQUIVO_ZIP_NOME, X.ARQUIVO_XML FROM NORVA_FIS.MDE_XMLNFE X"),
    QStringLiteral(" WHERE X.CHAVE = :CHAVE AND X.ARQUIVO_XML IS NOT NULL"),
};

// Writes the text as UTF-8, replacing any file already at that path. The file is opened without
// the text flag, so line breaks go to disk exactly as they are in the string. A path that cannot
// be opened raises an exception that carries the path, and the exports and the mail rely on it to
// stop before they use a file that is not there.
void GravaTextoSaidaNativo(const QString& arquivo, const QString& texto)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw Exception(QStringLiteral("Não foi possível gravar ") + arquivo);
    f.write(texto.toUtf8());
}

// Joins the prefix, the current day and time as fourteen digits, and the PDF extension, so the
// prefix "Danfe" gives "Danfe", fourteen digits and ".pdf". In this format nn stands for minutes,
// since mm is the month. The name carries no folder.
QString NomeArquivoJuntadoNativo(const QString& prefixo)
{
    return prefixo + FormatDateTime(QStringLiteral("ddmmyyyyhhnnss"), Now()) + QStringLiteral(".pdf");
}


// The numbers of the selected invoices that are neither authorised nor cancelled: only
// those two situations may be mailed or exported.
QStringList NotasForaDeAutorizadasOuCanceladas(TQuery& selecao)
{
    QStringList numeros;
    // The walk starts from the first row whatever row was current, and leaves the query at its
    // end. Callers that read the selection afterwards have to go back to the first row themselves,
    // as gerenciaReenvioemails and gerenciaExportacao do.
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        const QString situacao = selecao.FieldByName(QStringLiteral("situacao")).AsString();
        // The test looks at the first letter, unlike the exact comparisons with "A" in the preview
        // and the printing. With situations A, P and C selected, the list gets just the number of
        // the P row; a row with no situation is listed too.
        if (!situacao.startsWith(QLatin1Char('A')) && !situacao.startsWith(QLatin1Char('C')))
            numeros << selecao.FieldByName(QStringLiteral("numero_documento")).AsString();
    }
    return numeros;
}

// The selection refused when it holds such invoices (their numbers between `antes` and
// `depois`) or nothing at all.
void RecusaNotasForaDeAutorizadasOuCanceladas(TQuery& selecao, const QString& antes, const QString& depois)
{
    // The numbers are joined by commas between the two texts, so refused invoices 101 and 103 read
    // "101,103" in the warning. An empty selection gives an empty list here and is therefore met
    // by the second test, which has its own message.
    const QStringList recusadas = NotasForaDeAutorizadasOuCanceladas(selecao);
    if (!recusadas.isEmpty()) Recusa(antes + recusadas.join(QLatin1Char(',')) + depois, mtWarning);
    if (selecao.IsEmpty()) Recusa(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "), mtWarning);
}
} // namespace

// Creates the queries first and the two reports last, because montarRelatorioConferencia binds the
// instalment and item queries to its bands by pointer. The NF-e and NFS-e reports run the same
// invoice SQL through separate query objects, each with its own current row, while they share a
// single instalment query and a single item query.
void TF_eDoc_Nativo::criarConsultasSaida()
{
    Q_email = NovaConsultaEdoc(this, "Q_email", kSqlEmailNativo);
    Q_DanfeConferencia = NovaConsultaEdoc(this, "Q_DanfeConferencia", kSqlDanfeConferenciaNativo);
    Q_DanfeConferenciaNFSe = NovaConsultaEdoc(this, "Q_DanfeConferenciaNFSe", kSqlDanfeConferenciaNativo);
    Q_DanfeConferenciaItem = NovaConsultaItemConferenciaEdoc(this, true);
    Q_DanfeConferenciaFatura = NovaConsultaFaturaConferenciaEdoc(this);
    Q_XmlDFe = NovaConsultaEdoc(this, "Q_XmlDFe", kSqlXmlDFeNativo);
    // The last argument chooses the form: false builds the full NF-e layout, true the service one,
    // which leaves out the carrier, the payment and the tax authority's notes.
    Relatorio = montarRelatorioConferencia(QStringLiteral("Relatorio"), Q_DanfeConferencia, false);
    RelatorioNFSe = montarRelatorioConferencia(QStringLiteral("RelatorioNFSe"), Q_DanfeConferenciaNFSe, true);
}

// ---------------------------------------------------------------- e-mail

void TF_eDoc_Nativo::verificaSelecaoReenviarEmail(TQuery* query, bool pEnviandoAposAutorizacao)
{
    // A send that follows an authorisation is not checked here, since its batch may hold invoices
    // that were not authorised. gerenciaReenvioemails passes over those rows one by one instead of
    // having the whole selection refused.
    if (pEnviandoAposAutorizacao) return;
    RecusaNotasForaDeAutorizadasOuCanceladas(*query, QStringLiteral("Para a(s) nota(s) "),
                                             QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de notas "
                                                            "fiscais Autorizadas ou Canceladas! "));
}

// Mails the invoices of the query one after the other. After an authorisation it takes the rows in
// situation A and works without log lines; on a resend asked for by the user it takes each row,
// cancelled ones included, and logs the progress. A mail failure is absorbed by enviarEmailNFe, so
// the next invoice still gets its turn, while a failure to prepare the attachments ends the loop.
void TF_eDoc_Nativo::gerenciaReenvioemails(TQuery* query, bool pEnviandoAposAutorizacao)
{
    for (query->First(); !query->Eof(); query->Next()) {
        if (pEnviandoAposAutorizacao && query->FieldByName(QStringLiteral("situacao")).AsString() != QStringLiteral("A")) continue;
        // The last argument is the log switch, the opposite of the flag received: a send after
        // authorisation passes false and stays quiet, a resend passes true.
        enviarEmailNFe(query->FieldByName(QStringLiteral("chave_acesso")).AsString(), query->FieldByName(QStringLiteral("id_nota_fiscal")).AsFloat(),
                       query->FieldByName(QStringLiteral("id_entidade_dest")).AsFloat(),
                       query->FieldByName(QStringLiteral("numero_documento")).AsString(), query->FieldByName(QStringLiteral("nome_dest")).AsString(),
                       query->FieldByName(QStringLiteral("codigo_empresa")).AsFloat(), query->FieldByName(QStringLiteral("arquivo_nfe")).AsString(),
                       !pEnviandoAposAutorizacao);
    }
}

QString TF_eDoc_Nativo::caminhoModeloDanfe()
{
    // The path is worked out at the first use and kept in Caminho_RTM, so a template directory
    // changed later has no effect while that field is filled. The directory is joined as it stands
    // and has to end with its separator.
    if (Caminho_RTM.isEmpty()) Caminho_RTM = spdNFe->DiretorioTemplates + QStringLiteral("Danfe\\retrato.rtm");
    return Caminho_RTM;
}

// The DANFE of a stored XML as a PDF of the temporary folder, named after the key.
QString TF_eDoc_Nativo::exportarDanfePDF(const QString& chave, const QString& xml)
{
    const QString pdf = ArquivoDaChaveAcesso(GetNomeDiretorioTemp(), chave, QStringLiteral(".pdf"));
    spdNFe->ExportarDanfe(QStringLiteral("1"), xml, caminhoModeloDanfe(), 1, pdf, false);
    return pdf;
}

// Writes the XML and the DANFE to the temporary folder, then sends both to each address that
// Q_email finds for the recipient. The files are prepared outside the try block, so their failure
// reaches the caller. A failure while reading the addresses or sending is caught here: it ends
// this invoice's remaining addresses and lets the caller go on.
void TF_eDoc_Nativo::enviarEmailNFe(const QString& chave, double id_nota_fiscal, double id_entidade, const QString& numero,
                                    const QString& nome, double codigo_empresa, const QString& xml, bool gravaLog)
{
    Q_UNUSED(id_nota_fiscal);
    // Without the files there is nothing to send: this ends the run.
    const QString pasta = GetNomeDiretorioTemp();
    if (pasta.isEmpty()) throw Exception(QStringLiteral("A pasta temporária do usuário não está disponível."));
    // Both attachments take their names from the access key, one with the .xml ending and the
    // other with .pdf, so the files of different invoices in the same run do not overwrite each
    // other.
    const QString arquivoXml = ArquivoDaChaveAcesso(pasta, chave, QStringLiteral(".xml"));
    GravaTextoSaidaNativo(arquivoXml, xml);
    const QString arquivoPdf = exportarDanfePDF(chave, xml);
    try {
        const QString assunto = QStringLiteral("NOTA FISCAL ELETRÔNICA : ") + numero;
        const QString mensagem = QStringLiteral("Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica");
        if (gravaLog) {
            exibirLog(QStringLiteral("Configurando envio de email..."), clBlack);
            exibirLog(QStringLiteral("Carregando parâmetros..."), clBlack);
        }
        // The query is closed before its parameters change and then opened again, so the addresses
        // are those of this recipient and the mail settings those of this company. In a run over
        // several invoices either of them may differ from one row to the next.
        Q_email->Close();
        Q_email->ParamByName(QStringLiteral("ID_ENTIDADE")).AsFloat(id_entidade);
        Q_email->ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(codigo_empresa);
        Q_email->Open();
        // A recipient with no billing address is no error: the log says so when logging is on, the
        // loop below has no row to go through, and the method ends normally.
        if (Q_email->IsEmpty() && gravaLog)
            exibirLog(QStringLiteral("Não  existe email cadastrado para destinatário: ") + nome + QStringLiteral(", nota :") + numero, clRed);
        for (Q_email->First(); !Q_email->Eof(); Q_email->Next()) {
            if (gravaLog) exibirLog(QStringLiteral("Enviando email..."), clBlack);
            // The settings are a reference into the component, shared by its sends, so what is
            // assigned here stays there after the mail has gone. For this reason each field is
            // filled again for each address instead of once before the loop.
            TEmailSettings& email = spdNFe->EmailSettings;
            email.ServidorSmtp = Q_email->FieldByName(QStringLiteral("SERVIDOR_SMTP")).AsString();
            email.Porta = Q_email->FieldByName(QStringLiteral("PORTA_SMTP")).AsInteger();
            email.EmailRemetente = Q_email->FieldByName(QStringLiteral("EMAIL_REMETENTE")).AsString();
            email.Usuario = Q_email->FieldByName(QStringLiteral("USUARIO_AUT_SMTP")).AsString();
            // The password reaches only the component's mail settings, never the log.
            email.Senha = Q_email->FieldByName(QStringLiteral("SENHA_EMAIL")).AsString();
            email.EmailDestinatario = Q_email->FieldByName(QStringLiteral("EMAIL")).AsString();
            // Both copy lists are emptied before each send, so copies set by an earlier use of the
            // component do not receive this invoice.
            email.CC.clear();
            email.CCo.clear();
            email.Assunto = assunto;
            email.Mensagem = mensagem;
            spdNFe->EnviarNotaDestinatarioAnexos(arquivoPdf, arquivoXml, {});
            if (gravaLog) {
                exibirLog(QStringLiteral("Recuperando retorno..."), clBlack);
                exibirLog(QStringLiteral("! Nota: ") + numero + QStringLiteral(" ! Destinatário :") + nome, clGreen);
            }
        }
    } catch (const EAbort&) {
        // An abort goes up untouched, because it stands for a deliberate stop and not for a mail
        // failure. This handler has to come before the general one, which would otherwise be able
        // to take it as an error and log it.
        throw;
    } catch (const std::exception& e) {
        // The buttons are switched back on here because the exception is not passed on. The error
        // text goes to the log when logging is on; with gravaLog false the send ends without a
        // line.
        habilitarBotoes(true, true);
        if (gravaLog) exibirLog(ExceptionText(e), clRed);
    }
}

// ---------------------------------------------------------------- XML export

void TF_eDoc_Nativo::verificaSelecaoExportaXml(TQuery* query)
{
    RecusaNotasForaDeAutorizadasOuCanceladas(*query, QStringLiteral("A(s) nota(s) "),
                                             QStringLiteral(" selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de notas fiscais "
                                                            "Autorizadas ou Canceladas! "));
}

// Walks the query and sends each row to the export of the active tab, with the stored XML read
// from that tab's own column. For an NF-e or NFS-e it passes the invoice id instead, and
// exportarXML finds the content. An NF-e, NFS-e or CT-e that fails raises an exception through
// falhaExportacaoXml, which ends the loop; files already written stay in the folder.
void TF_eDoc_Nativo::gerenciaExportacao(TQuery* query, const QString& caminho)
{
    for (query->First(); !query->Eof(); query->Next()) {
        const QString chave = query->FieldByName(QStringLiteral("chave_acesso")).AsString();
        if (abaMDFeAtiva()) exportarXmlMDFe(chave, caminho, query->FieldByName(QStringLiteral("arquivo_mdfe")).AsString());
        else if (abaCTeAtiva()) exportarXmlCTe(chave, caminho, query->FieldByName(QStringLiteral("arquivo_cte")).AsString());
        else exportarXML(chave, caminho, query->FieldByName(QStringLiteral("id_nota_fiscal")).AsFloat());
    }
}

// Ends a failed export and never returns normally: the user sees the message, the buttons are
// switched on, and the same text is raised as an exception. The export methods call it as the last
// step of their catch blocks and count on the exception to stop gerenciaExportacao from going on
// to the next row.
void TF_eDoc_Nativo::falhaExportacaoXml(const QString& mensagem)
{
    const QString texto = QStringLiteral("Problemas ao exportar XML!\r") + mensagem;
    MessageDlg(texto, mtError, mbOK);
    habilitarBotoes(true, true);
    throw Exception(texto);
}

// Gives the NF-e and CT-e exports one shared file name rule, the access key plus .xml inside the
// chosen folder. An NFS-e goes by its number instead, through arquivoXmlDoNumero.
QString TF_eDoc_Nativo::arquivoXmlDaChave(const QString& caminho, const QString& chave)
{
    return ArquivoDaChaveAcesso(caminho, chave, QStringLiteral(".xml"));
}

// Builds the file name from a document number, which is checked because it becomes part of a path.
// Number 1234 gives 1234.xml in the folder; an empty number, one with more than twenty digits, or
// one with a slash, a dot or a letter raises an exception before a path is made.
QString TF_eDoc_Nativo::arquivoXmlDoNumero(const QString& caminho, const QString& numero)
{
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,20}$"));
    if (!digitos.match(numero).hasMatch()) throw Exception(QStringLiteral("Número de documento inválido: ") + numero);
    return QDir(caminho).filePath(numero + QStringLiteral(".xml"));
}

// Writes the CT-e text handed over by the caller, without querying for it. The file name and the
// parameters are settled first and the text goes through validaException before the write, so a
// problem in these steps leaves the disk untouched and comes out through falhaExportacaoXml.
void TF_eDoc_Nativo::exportarXmlCTe(const QString& chave, const QString& caminho, const QString& xml)
{
    try {
        exibirLog(QStringLiteral("Recuperando XML"), clBlack);
        const QString arquivo = arquivoXmlDaChave(caminho, chave);
        if (!Q_Parametros->Active()) abrirParametros();
        validaException(xml);
        GravaTextoSaidaNativo(arquivo, xml);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        falhaExportacaoXml(ExceptionText(e));
    }
}

// The NF-e's stored XML, or on the NFS-e tab the manager's export of the service invoice.
void TF_eDoc_Nativo::exportarXML(const QString& chave, const QString& caminho, double id_nota_fiscal)
{
    try {
        exibirLog(QStringLiteral("Recuperando XML"), clBlack);
        if (abaNFSeAtiva()) {
            // The service invoice takes its own route inside the same try block, so a failed
            // request or download is reported by the handlers below just like a failed NF-e write.
            exportarXMLNFSe(caminho, id_nota_fiscal);
            return;
        }
        const QString arquivo = arquivoXmlDaChave(caminho, chave);
        // The invoice given (the export's current row): each invoice is written once.
        TQuery* selecao = Q_NFeSelecionada;
        // The selection already open is used again when it holds the invoice, and selecionarNFe
        // runs when it is closed or lacks that row. Locate also moves the current row. When the
        // caller is walking this same query, it lands on the row being exported, so the caller's
        // next step still goes to the following invoice.
        if (!selecao->Active() || !selecao->Locate(QStringLiteral("id_nota_fiscal"), Variant(id_nota_fiscal))) selecao = selecionarNFe();
        // Searches again because the selection may have just been replaced. An invoice missing
        // from the new one is left out without a message or a file.
        if (!selecao->Locate(QStringLiteral("id_nota_fiscal"), Variant(id_nota_fiscal))) return;
        const QString xml = selecao->FieldByName(QStringLiteral("arquivo_nfe")).AsString();
        validaException(xml);
        GravaTextoSaidaNativo(arquivo, xml);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        falhaExportacaoXml(ExceptionText(e));
    }
}

// The manager's export of one NFS-e: an address from which its XML is downloaded into
// the folder, named after its number. The manager's export takes its fixed city name,
// whatever the company's own (as its resolve and discard do).
void TF_eDoc_Nativo::exportarXMLNFSe(const QString& caminho, double id_nota_fiscal)
{
    // Q_cancelamento serves here as a lookup of one invoice by its id, giving the issue date and
    // number that the manager's request needs. It is left open on this invoice afterwards.
    Q_cancelamento->Close();
    Q_cancelamento->ParamByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat(id_nota_fiscal);
    Q_cancelamento->Open();
    if (!Q_Parametros->Active()) abrirParametros();
    const QString data = FormatDateTime(QStringLiteral("dd/mm/yyyy"), Q_cancelamento->FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime());
    const QString numero = Q_cancelamento->FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString();
    const QString arquivo = arquivoXmlDoNumero(caminho, numero);
    // The request takes a range of dates and numbers, and both ends get the same value: invoice
    // 1234 is asked for from 1234 to 1234 on its own issue day. The CNPJ comes from Q_Parametros,
    // which is why that query is opened above when it is closed.
    const QString endereco = ManagerPost(QStringLiteral("/ManagerAPIWeb/nfse/exportaxml"),
                                         {{QStringLiteral("DtInicial"), data},
                                          {QStringLiteral("DtFinal"), data},
                                          {QStringLiteral("NInicial"), numero},
                                          {QStringLiteral("NFinal"), numero},
                                          {QStringLiteral("Tipo"), QStringLiteral("EMISSAO")},
                                          {QStringLiteral("NomeCidade"), QStringLiteral("BIRIGUI")},
                                          {QStringLiteral("URL"), QStringLiteral("1")},
                                          {QStringLiteral("CNPJ"), Q_Parametros->FieldByName(QStringLiteral("cnpj")).AsString()}})
                                 .trimmed();
    // The reply is examined as a possible error text before it is treated as an address, so that
    // what the manager had to say is reported and not a download that failed for it.
    validaException(endereco);
    BaixaArquivoDoManager(*IdHTTP1, ServerURL, endereco, arquivo);
}

// ---------------------------------------------------------------- preview

// The manager's printable of a document: the address it answers is downloaded.
QString TF_eDoc_Nativo::baixarPdfManager(const QString& caminho, const QString& arquivo)
{
    // The reply is trimmed because it is used whole as an address, and a line break or space at
    // its end would become part of it.
    const QString endereco = ManagerGet(caminho).trimmed();
    return BaixaArquivoDoManager(*IdHTTP1, ServerURL, endereco, arquivo);
}

// Builds the request path shared by preview and printing, with each value encoded so that a space
// or an ampersand in a city name or series cannot break the query string. Callers append what they
// want done: "&url=1" to be answered with an address for download, "&Url=0" with the printer
// options to have it printed. The city is read from Q_Parametros, which has to be open on a row by
// then.
QString TF_eDoc_Nativo::caminhoImpressaoNFSe(TQuery* q) const
{
    return QStringLiteral("/ManagerAPIWeb/nfse/imprime?NomeCidade=") + CodificaURL(Q_Parametros->FieldByName(QStringLiteral("cidade")).AsString())
           + QStringLiteral("&NumRPS=") + CodificaURL(q->FieldByName(QStringLiteral("numero_documento")).AsString())
           + QStringLiteral("&SerieRPS=") + CodificaURL(q->FieldByName(QStringLiteral("serie")).AsString())
           + QStringLiteral("&ChaveNota=") + CodificaURL(q->FieldByName(QStringLiteral("chave_acesso")).AsString());
}

// The stored XML of an invoice, else the authorised one the component left for it
// (which is stored with the invoice then).
QString TF_eDoc_Nativo::xmlAutorizadoNFe(TQuery* q)
{
    // The stored text wins whenever there is one, and the component is not asked. If neither
    // source has the XML, the result is the empty string and nothing is stored. When the component
    // has it, the lines are saved with the invoice, so a later preview finds them in the column,
    // and are joined by line feeds for use right away.
    QString xml = q->FieldByName(QStringLiteral("arquivo_nfe")).AsString();
    if (!xml.isEmpty()) return xml;
    const QStringList arquivo = lerXmlDestinatarioNFe(q->FieldByName(QStringLiteral("chave_acesso")).AsString());
    if (arquivo.isEmpty()) return xml;
    setarXMLNFe(q->FieldByName(QStringLiteral("id_nota_fiscal")).AsFloat(), arquivo);
    return arquivo.join(QLatin1Char('\n'));
}

// Splits the selection in two. Invoices not authorised and of emission form 1 are gathered under
// key 5 for the conference report; the others become PDFs, which are merged and opened as one
// file. Situation P with form 1 goes to the report, while P with another form, or A with any form,
// goes to the PDFs. The report is tried in either case, after the PDFs.
void TF_eDoc_Nativo::visualizarDanfes()
{
    sDanfes.clear();
    try {
        // Key 5 is emptied before anything else because the conference query reads whatever ids it
        // holds. Invoices left by an earlier preview or print would otherwise show up in this
        // report, even when nothing is selected now.
        LimpaClausulaIn(5);
        habilitarBotoes(false, false);
        TQuery* selecao = selecionarNFe();
        if (selecao->IsEmpty()) {
            MessageDlg(QStringLiteral("Nenhum Documento Selecionado para ser Impresso!"), mtWarning, mbOK);
            // The abort jumps to the handler below, which logs nothing for it. The method then
            // goes on to mostrarConferencia, which finds no invoice under the emptied key 5 and
            // returns at once.
            Abort();
        }
        exibirLog(QStringLiteral("Buscando documentos eletrônicos..."), clBlack);
        for (selecao->First(); !selecao->Eof(); selecao->Next()) {
            const QString numero = selecao->FieldByName(QStringLiteral("numero_documento")).AsString();
            const QString chave = selecao->FieldByName(QStringLiteral("chave_acesso")).AsString();
            if (selecao->FieldByName(QStringLiteral("situacao")).AsString() != QStringLiteral("A")
                && selecao->FieldByName(QStringLiteral("forma_emissao")).AsInteger() == 1) {
                InsereClausulaIn(5, selecao->FieldByName(QStringLiteral("id_nota_fiscal")).AsVariant());
            } else if (abaNFSeAtiva()) {
                exibirLog(QStringLiteral("Realizando download da NFS-e ") + numero + QStringLiteral(" ..."), clBlack);
                sDanfes << baixarPdfManager(caminhoImpressaoNFSe(selecao) + QStringLiteral("&url=1"),
                                            GetNomeDiretorioTemp() + numero + QStringLiteral(".pdf"));
            } else {
                exibirLog(QStringLiteral("Realizando download da NF-e ") + numero + QStringLiteral(" ..."), clBlack);
                sDanfes << exportarDanfePDF(chave, xmlAutorizadoNFe(selecao));
            }
            // Lets the window show the log lines between downloads, which would otherwise appear
            // together at the end. Pending clicks are handled here as well, so the buttons have to
            // be switched off before the loop starts.
            Application->ProcessMessages();
        }
        // Nothing is merged when the whole selection went to the conference report. An exception
        // in the loop also skips this step, so PDFs fetched before a failure are not opened, and
        // rows after the failing one are not added to key 5.
        if (!sDanfes.isEmpty()) {
            exibirLog(QStringLiteral("Donwload realizado com sucesso, abrindo arquivo ..."), clBlack);
            // A desktop without a PDF viewer opens nothing: the log names the file.
            const QString junto = JuntaArquivosPDF(sDanfes, NomeArquivoJuntadoNativo(QStringLiteral("Danfe")));
            if (!AbreArquivo(junto)) throw Exception(QStringLiteral("Não foi possível abrir o arquivo ") + junto);
        }
    } catch (const std::exception& e) {
        // A failed download leaves the conference report of what was not authorised.
        if (!dynamic_cast<const EAbort*>(&e)) exibirLog(ExceptionText(e), clRed);
    }
    habilitarBotoes(true, false);
    mostrarConferencia(Relatorio, Q_DanfeConferencia, Q_NFeSelecionada, true);
}

// Follows the same split as visualizarDanfes, but takes its selection from selecionarNFSe, gets
// each PDF from the manager and shows the service report. Off the NFS-e tab the PDF is requested
// by access key through the manager's NF-e address, and the file is named after the key instead of
// the number.
void TF_eDoc_Nativo::visualizarNFSe()
{
    sDanfes.clear();
    try {
        LimpaClausulaIn(5);
        habilitarBotoes(false, false);
        TQuery* selecao = selecionarNFSe();
        if (selecao->IsEmpty()) {
            MessageDlg(QStringLiteral("Nenhum Documento Selecionado para ser Impresso!"), mtWarning, mbOK);
            Abort();
        }
        for (selecao->First(); !selecao->Eof(); selecao->Next()) {
            const QString numero = selecao->FieldByName(QStringLiteral("numero_documento")).AsString();
            const QString chave = selecao->FieldByName(QStringLiteral("chave_acesso")).AsString();
            if (selecao->FieldByName(QStringLiteral("situacao")).AsString() != QStringLiteral("A")
                && selecao->FieldByName(QStringLiteral("forma_emissao")).AsInteger() == 1) {
                InsereClausulaIn(5, selecao->FieldByName(QStringLiteral("id_nota_fiscal")).AsVariant());
            } else if (abaNFSeAtiva()) {
                sDanfes << baixarPdfManager(caminhoImpressaoNFSe(selecao) + QStringLiteral("&url=1"),
                                            GetNomeDiretorioTemp() + numero + QStringLiteral(".pdf"));
            } else {
                sDanfes << baixarPdfManager(QStringLiteral("/ManagerAPIWeb/nfe/imprime?ChaveNota=") + CodificaURL(chave)
                                                + QStringLiteral("&url=1&ModoImpressao=PDF"),
                                            ArquivoDaChaveAcesso(GetNomeDiretorioTemp(), chave, QStringLiteral(".pdf")));
            }
            Application->ProcessMessages();
        }
        if (!sDanfes.isEmpty()) {
            const QString junto = JuntaArquivosPDF(sDanfes, NomeArquivoJuntadoNativo(QStringLiteral("Danfe")));
            if (!AbreArquivo(junto)) throw Exception(QStringLiteral("Não foi possível abrir o arquivo ") + junto);
        }
    } catch (const std::exception& e) {
        if (!dynamic_cast<const EAbort*>(&e)) exibirLog(ExceptionText(e), clRed);
    }
    habilitarBotoes(true, false);
    // The service query is passed both as the documents and as the source of the situation, and
    // the titles stay as the report was built.
    mostrarConferencia(RelatorioNFSe, Q_DanfeConferenciaNFSe, Q_DanfeConferenciaNFSe, false);
}

// The conference report of the invoices under key 5 on screen; a cancelled invoice only
// when the company lets it be shown, titled as cancelled.
void TF_eDoc_Nativo::mostrarConferencia(TppReport* relatorio, TQuery* documentos, TQuery* situacao, bool titulos)
{
    // Reopened so that it reads the ids just put under key 5; a query left open would still show
    // the previous set. With no invoice there is nothing to preview, and the method returns before
    // it touches the buttons.
    documentos->Close();
    documentos->Open();
    if (documentos->IsEmpty()) return;
    // The situation is taken from the last row alone and decides for the whole report. With two
    // invoices, the first in situation P and the last in C, the report counts as cancelled.
    situacao->Last();
    const bool cancelada = situacao->FieldByName(QStringLiteral("situacao")).AsString() == QStringLiteral("C");
    // The company's flag is read from Q_NFeSelecionada, and the check that it is active comes
    // first so that the field is not read from a closed query. A flag of 0 refuses the preview
    // with a warning and an abort; other values, or a closed selection, let it go on.
    if (cancelada && Q_NFeSelecionada->Active() && Q_NFeSelecionada->FieldByName(QStringLiteral("NFE_TARJA_CANCELADA")).AsInteger() == 0) {
        MessageDlg(QStringLiteral("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!"), mtWarning, mbOK);
        Abort();
    }
    if (titulos) {
        if (cancelada) setarTitulosConferencia(QStringLiteral("Documento"), QStringLiteral(" "), QStringLiteral("Cancelado"));
        else setarTitulosConferencia(QStringLiteral("Documento"), QStringLiteral("para"), QStringLiteral("Conferência"));
    }
    // The same report object may have been set to the printer by imprimirNFeSelecionadas, so the
    // device is chosen again before each use.
    relatorio->DeviceType = QStringLiteral("Screen");
    habilitarBotoes(false, false);
    // The destructor switches the buttons on however the preview ends, by return or by exception.
    // It is declared before the preview window, so it runs after that window has been destroyed.
    struct THabilitaNoFim {
        TF_eDoc_Nativo& tela;
        ~THabilitaNoFim() { tela.habilitarBotoes(true, false); }
    } habilita{*this};
    TF_Preview preview(this);
    preview.Execute(relatorio);
}

// Changes the three title labels of the conference form. They keep their text from one run to the
// next, so the caller sets all three each time: "Documento", "para", "Conferência" for a check
// copy, or "Documento", a blank and "Cancelado" for a cancelled invoice.
void TF_eDoc_Nativo::setarTitulosConferencia(const QString& primeiro, const QString& segundo, const QString& terceiro)
{
    ppLabelTituloDocumento->Caption = primeiro;
    ppLabelTituloPara->Caption = segundo;
    ppLabelTituloConferencia->Caption = terceiro;
}

// ---------------------------------------------------------------- received documents

QString TF_eDoc_Nativo::obterImpressoraDFe() { return QString(); }

// Handles the current row of Q_NotasDestinadas as vTipo asks. "Exportar" saves the stored XML and
// ends there, whatever the kind of document. "Visualizar" and "Imprimir" go through the manager
// and depend on the kind: NFE and CTE have a branch each, and any other kind falls through without
// a message.
void TF_eDoc_Nativo::processarDocumentoDFe()
{
    RichProgresso->Clear();
    const QString chave = Q_NotasDestinadas->FieldByName(QStringLiteral("chave_acesso_nfe")).AsString();
    if (vTipo == QStringLiteral("Exportar")) {
        Q_XmlDFe->Close();
        Q_XmlDFe->ParamByName(QStringLiteral("CHAVE")).AsString(chave);
        Q_XmlDFe->Open();
        if (Q_XmlDFe->IsEmpty()) {
            exibirLog(QStringLiteral("Documento eletrônico ainda não disponibilizado pela Sefaz..."), clRed);
            return;
        }
        SalvarXMLDFe->Filter(QStringLiteral("Xml Files (.xml)|.xml"));
        // The name stored with the document is only the dialog's suggestion; the file is written
        // to whatever path the dialog holds once the user confirms.
        SalvarXMLDFe->FileName(Q_XmlDFe->FieldByName(QStringLiteral("ARQUIVO_ZIP_NOME")).AsString() + QStringLiteral(".xml"));
        if (SalvarXMLDFe->Execute()) GravaTextoSaidaNativo(SalvarXMLDFe->FileName(), Q_XmlDFe->FieldByName(QStringLiteral("ARQUIVO_XML")).AsString());
        exibirLog(QStringLiteral("Documento eletrônico salvo na pasta selecionada..."), clGreen);
        return;
    }
    const QString especie = Q_NotasDestinadas->FieldByName(QStringLiteral("especie")).AsString().toUpper();
    const QString numero = Q_NotasDestinadas->FieldByName(QStringLiteral("nota_entrada")).AsString();
    // Returns true when the manager's reply contains the word "exception" in any letter case,
    // after writing the reply to the log in red. Callers leave at once on true, so neither the
    // opening of a file nor the message of a finished print follows a refused request.
    auto recusaExcecao = [this](const QString& resposta) {
        if (!resposta.toUpper().contains(QStringLiteral("EXCEPTION"))) return false;
        exibirLog(resposta, clRed);
        return true;
    };
    // Asks for the address and downloads the file, but does not open it: the opening comes back as
    // a function beside the reply, so the caller can run recusaExcecao on the reply first. A
    // download error is swallowed when the reply itself reports an exception, and passed on
    // otherwise.
    auto abre = [this](const QString& caminho, const QString& arquivo, const QString& prefixo, bool avisa) {
        const QString endereco = ManagerGet(caminho).trimmed();
        // A reply that reports an exception is no address: what it says is the outcome.
        try {
            BaixaArquivoDoManager(*IdHTTP1, ServerURL, endereco, arquivo);
        } catch (const std::exception&) {
            if (!validaExceptionSemRetornarExcecao(endereco)) throw;
        }
        // The file name, prefix and flag are captured by value because the returned function is
        // called after this one has ended, when its reference parameters may no longer refer to
        // anything.
        return std::make_pair(endereco, [this, arquivo, prefixo, avisa] {
            if (avisa) exibirLog(QStringLiteral("Donwload realizado com sucesso, abrindo arquivo ..."), clGreen);
            // A single file also goes through the merge, which gives it a name with the day and
            // time, separate from the one named after the key. A file that cannot be opened is
            // only logged here, whereas the preview methods raise an exception.
            const QString junto = JuntaArquivosPDF({arquivo}, NomeArquivoJuntadoNativo(prefixo));
            if (!AbreArquivo(junto)) exibirLog(QStringLiteral("Não foi possível abrir o arquivo ") + junto, clRed);
        });
    };
    if (especie == QStringLiteral("NFE")) {
        exibirLog(QStringLiteral("Buscando documento eletrônico..."), clBlack);
        exibirLog(QStringLiteral("Realizando download da NF-e ") + numero + QStringLiteral(" ..."), clBlack);
        if (vTipo == QStringLiteral("Visualizar")) {
            auto [resposta, abrir] = abre(QStringLiteral("/ManagerAPIWeb/nfe/imprime?ChaveNota=") + CodificaURL(chave)
                                              + QStringLiteral("&url=1&ModoImpressao=PDF"),
                                          ArquivoDaChaveAcesso(GetNomeDiretorioTemp(), chave, QStringLiteral(".pdf")), QStringLiteral("Danfe"), true);
            if (recusaExcecao(resposta)) return;
            abrir();
        } else if (vTipo == QStringLiteral("Imprimir")) {
            // Here the manager does the printing, so the reply is read for an error and not used
            // as an address. The confirmation is shown only after that check.
            const QString resposta = ManagerGet(QStringLiteral("/ManagerAPIWeb/nfe/imprime?ChaveNota=") + CodificaURL(chave)
                                                + QStringLiteral("&Impressora=") + CodificaURL(obterImpressoraDFe())
                                                + QStringLiteral("&ModoImpressao=Impressora") + QStringLiteral("&quantidade=1")
                                                + QStringLiteral("&Url=0"));
            if (recusaExcecao(resposta)) return;
            MessageDlg(QStringLiteral("Documento impresso na impressora padrão!"), mtInformation, mbOK);
        }
    } else if (especie == QStringLiteral("CTE")) {
        exibirLog(QStringLiteral("Realizando download da CT-e ") + numero + QStringLiteral(" ..."), clBlack);
        if (vTipo == QStringLiteral("Visualizar")) {
            auto [resposta, abrir] = abre(QStringLiteral("/ManagerAPIWeb/cte/imprime?ChaveNota=") + CodificaURL(chave) + QStringLiteral("&url=1"),
                                          ArquivoDaChaveAcesso(GetNomeDiretorioTemp(), chave, QStringLiteral(".pdf")), QStringLiteral("Dactes"), false);
            if (recusaExcecao(resposta)) return;
            abrir();
        } else if (vTipo == QStringLiteral("Imprimir")) {
            const QString resposta = ManagerGet(QStringLiteral("/ManagerAPIWeb/cte/imprime?ChaveNota=") + CodificaURL(chave)
                                                + QStringLiteral("&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1"));
            if (recusaExcecao(resposta)) return;
            MessageDlg(QStringLiteral("Documento impresso na impressora padrão!"), mtInformation, mbOK);
        }
    }
}

// ---------------------------------------------------------------- printing

void TF_eDoc_Nativo::btnImprimeClick(TObject*) { imprimeFacade(); }

// Chooses the printing route: an imported document first, whatever the tab, then MDF-e and CT-e by
// tab, and the rest as NF-e or NFS-e. The transport routes return directly and restore the buttons
// themselves. The last route has its exceptions caught here, so the buttons are switched on below
// whether it finished, failed or was aborted.
void TF_eDoc_Nativo::imprimeFacade()
{
    if (documentoImportado()) {
        processarDocumentoImportado(QStringLiteral("Imprimir"));
        return;
    }
    switch (tipoDocumentoAba()) {
    case TTipoDocumentoPainel::MDFe: imprimirMDFeSelecionados(); return;
    case TTipoDocumentoPainel::CTe: imprimirCTeSelecionados(); return;
    default: break;
    }
    try {
        imprimirNFeSelecionadas();
    } catch (const std::exception& e) {
        // A print that stops is told in the log (what was printed stays printed); a
        // refusal has shown its own warning.
        if (!dynamic_cast<const EAbort*>(&e)) {
            exibirLog(QString(), clRed);
            exibirLog(ExceptionText(e), clRed);
        }
    }
    habilitarBotoes(true, false);
}

// Reports a print run in one of three messages. Nothing printed gives the refusal alone; some
// printed and some refused gives the refusal followed by a note that the others were printed; no
// refusal gives the confirmation. With 101 and 102 refused and 103 printed, the user sees "101,
// 102" and the second text.
void TF_eDoc_Nativo::avisarResultadoImpressao(const QStringList& recusados, bool imprimiu)
{
    const QString lista = recusados.join(QStringLiteral(", "));
    const QString recusa = QStringLiteral("Os Documentos ") + lista
                           + QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");
    if (!imprimiu) MessageDlg(recusa, mtWarning, mbOK);
    else if (!recusados.isEmpty()) MessageDlg(recusa + QStringLiteral("\r") + QStringLiteral("OS outros Documentos Selecionados foram impressos!"), mtWarning, mbOK);
    else MessageDlg(QStringLiteral("Documentos impressos na impressora padrão!"), mtInformation, mbOK);
}

// The MDF-e and CT-e print through their components; their failures reach the caller.
void TF_eDoc_Nativo::imprimirMDFeSelecionados()
{
    // For the MDF-e, situation E counts as printable beside A and C, and the situation and number
    // come from columns of its own. The selection is passed as a function so that it runs after
    // the buttons are switched off and under the guard that restores them.
    imprimirTransporteSelecionados([this] { return selecionarMDFe(); }, "SITUACAO_MDFE", {"E", "A", "C"}, "NUMERO_MDFE", "ARQUIVO_MDFE",
                                   [this](const QString& xml) { spdMDFe->ImprimirMDFe(xml, FNomeImpressora); });
}

void TF_eDoc_Nativo::imprimirCTeSelecionados()
{
    imprimirTransporteSelecionados([this] { return selecionarCTe(); }, "SITUACAO", {"A", "C"}, "numero_documento", "ARQUIVO_CTE",
                                   [this](const QString& xml) { spdCTe->ImprimirDACTE(xml, FNomeImpressora); });
}

// The loop shared by MDF-e and CT-e, with the column names, the printable situations and the print
// call given by the caller. An exception from the print call leaves the method at once: documents
// already printed stay printed, the result message is not shown, and the buttons come back through
// the destructor.
void TF_eDoc_Nativo::imprimirTransporteSelecionados(const std::function<TQuery*()>& seleciona, const char* colunaSituacao,
                                                    std::initializer_list<const char*> imprimiveis, const char* colunaNumero,
                                                    const char* colunaArquivo, const std::function<void(const QString&)>& imprime)
{
    // Declared before the buttons are switched off, so an empty selection, a failed query and a
    // failed print all pass through its destructor.
    struct THabilitaNoFim {
        TF_eDoc_Nativo& tela;
        ~THabilitaNoFim() { tela.habilitarBotoes(true, false); }
    } habilita{*this};
    habilitarBotoes(false, false);
    TQuery* selecao = seleciona();
    if (selecao->IsEmpty()) {
        MessageDlg(QStringLiteral("Nenhum Documento Selecionado para ser Impresso!"), mtWarning, mbOK);
        return;
    }
    QStringList recusados;
    bool imprimiu = false;
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
        const QString situacao = selecao->FieldByName(QString::fromLatin1(colunaSituacao)).AsString();
        const bool imprimivel = std::any_of(imprimiveis.begin(), imprimiveis.end(),
                                            [&situacao](const char* s) { return situacao == QLatin1String(s); });
        // A situation outside the list is refused only for emission form 1. For the CT-e, whose
        // list is A and C, situation P with form 1 goes to the refused numbers, while P with
        // another form is printed.
        if (!imprimivel && selecao->FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger() == 1) {
            recusados << selecao->FieldByName(QString::fromLatin1(colunaNumero)).AsString();
            continue;
        }
        imprime(selecao->FieldByName(QString::fromLatin1(colunaArquivo)).AsString());
        imprimiu = true;
    }
    avisarResultadoImpressao(recusados, imprimiu);
}

// NF-e and NFS-e: a document is printable when authorised or issued in contingency. With
// the company's PDF printing the printables become one merged PDF printed once;
// otherwise each goes to the printer. A cancelled invoice is printed from the conference
// report with the cancelled stripe when the company uses it.
void TF_eDoc_Nativo::imprimirNFeSelecionadas()
{
    // Emptied at the start because the cancelled report at the end reads its invoices from key 5,
    // and ids left by an earlier preview would be printed along with those of this run.
    LimpaClausulaIn(5);
    habilitarBotoes(false, false);
    TQuery* selecao = selecionarNFe();
    if (selecao->IsEmpty()) {
        MessageDlg(QStringLiteral("Nenhum Documento Selecionado para ser Impresso!"), mtWarning, mbOK);
        return;
    }
    selecao->First();
    // Read from the first row and applied to the whole selection, so First has to come before it.
    // The tab is likewise read once, which keeps the route the same for each row.
    const bool emPdf = selecao->FieldByName(QStringLiteral("imprime_documento_pdf")).AsInteger() != 0;
    const bool nfse = abaNFSeAtiva();
    QStringList recusados, arquivos;
    bool imprimiu = false;
    for (; !selecao->Eof(); selecao->Next()) {
        const QString situacao = selecao->FieldByName(QStringLiteral("situacao")).AsString();
        const bool imprimivel = situacao == QStringLiteral("A") || selecao->FieldByName(QStringLiteral("forma_emissao")).AsInteger() != 1;
        const QString numero = selecao->FieldByName(QStringLiteral("numero_documento")).AsString();
        if (!imprimivel) {
            // Rows that cannot be printed directly go either under key 5 or into the refused list,
            // never both. With PDF printing they go under key 5 whatever their situation; without
            // it, only a cancelled invoice whose company uses the stripe does. So without PDF
            // printing, situation C with the flag at 1 goes to key 5, and with the flag at 0 its
            // number is refused.
            if (emPdf || (situacao == QStringLiteral("C") && selecao->FieldByName(QStringLiteral("NFE_TARJA_CANCELADA")).AsInteger() == 1))
                InsereClausulaIn(5, selecao->FieldByName(QStringLiteral("id_nota_fiscal")).AsVariant());
            else
                recusados << numero;
            continue;
        }
        if (emPdf) {
            if (nfse) {
                arquivos << baixarPdfManager(caminhoImpressaoNFSe(selecao) + QStringLiteral("&url=1"),
                                             GetNomeDiretorioTemp() + numero + QStringLiteral(".pdf"));
            } else {
                // The failure text gets a line saying that the DANFE could not be obtained, since
                // the component's own message may not tell which step failed. An abort is passed
                // on unchanged, because imprimeFacade recognises it by its type and keeps it out
                // of the log.
                try {
                    arquivos << exportarDanfePDF(selecao->FieldByName(QStringLiteral("chave_acesso")).AsString(),
                                                 selecao->FieldByName(QStringLiteral("arquivo_nfe")).AsString());
                } catch (const EAbort&) {
                    throw;
                } catch (const std::exception& e) {
                    throw Exception(QStringLiteral(" Falha ao obter a DANFE da NFe!") + QStringLiteral("\r") + ExceptionText(e));
                }
            }
        } else if (nfse) {
            ManagerGet(caminhoImpressaoNFSe(selecao) + QStringLiteral("&Impressora=") + CodificaURL(QString())
                       + QStringLiteral("&ModoImpressao=Impressora") + QStringLiteral("&quantidade=1") + QStringLiteral("&Url=0"));
        } else {
            spdNFe->ImprimirDanfe(QStringLiteral("1"), selecao->FieldByName(QStringLiteral("arquivo_nfe")).AsString(), QString(), FNomeImpressora);
        }
        imprimiu = true;
    }
    // With PDF printing, paper comes out only at this point, as one job. An exception in the merge
    // or the print leaves before the result message, so the documents are not announced as
    // printed.
    if (!arquivos.isEmpty()) ImprimeArquivo(JuntaArquivosPDF(arquivos, NomeArquivoJuntadoNativo(QStringLiteral("Danfe"))));
    avisarResultadoImpressao(recusados, imprimiu);
    if (nfse) return;
    // As in mostrarConferencia, the last row decides: the report is printed when that row is
    // cancelled and its stripe flag is 1. It then covers whatever invoices key 5 holds.
    selecao->Last();
    if (selecao->FieldByName(QStringLiteral("situacao")).AsString() != QStringLiteral("C")
        || selecao->FieldByName(QStringLiteral("NFE_TARJA_CANCELADA")).AsInteger() != 1)
        return;
    // Closed and opened again to read the ids added during the loop above. The titles and the
    // printer device are then set afresh, because a preview may have left others in the same
    // report.
    Q_DanfeConferencia->Close();
    Q_DanfeConferencia->Open();
    if (Q_DanfeConferencia->IsEmpty()) return;
    setarTitulosConferencia(QStringLiteral("Documento"), QStringLiteral(" "), QStringLiteral("Cancelado"));
    Relatorio->DeviceType = QStringLiteral("Printer");
    Relatorio->Print();
}

// ---------------------------------------------------------------- the conference report

// One form for NF-e and NFS-e: the issuer with its logo and three title lines, the
// recipient, the taxes and the carrier in each invoice's group header, then its
// instalments and items, and its additional data at the group's foot.
TppReport* TF_eDoc_Nativo::montarRelatorioConferencia(const QString& nome, TQuery* documentos, bool servico)
{
    const TConferenciaNFe c = NovaConferenciaNFe(this, nome, documentos,
                                                 servico ? QStringLiteral("ppGroupHeaderBand9") : QStringLiteral("ppGroupHeaderBand2"), servico);
    TppReport* r = c.relatorio;
    TRpGroupBand* grupo = c.grupo;
    TRpImage* logo = c.logo;
    RpCampo(grupo, "ENDERECO_EMITENTE", 32, 5, 90);
    RpCampo(grupo, "CIDADE_EMITENTE", 32, 9, 60);
    RpCampo(grupo, "TELEFONE_EMITENTE", 92, 9, 30);
    RpRotulo(grupo, servico ? QStringLiteral("RPS Nº") : QStringLiteral("Nº"), 32, 13, 12);
    RpCampo(grupo, "NUMERO_DOCUMENTO", 44, 13, 25);
    RpRotulo(grupo, QStringLiteral("Série"), 70, 13, 10);
    RpCampo(grupo, "SERIE", 80, 13, 12);
    if (!servico) {
        RpRotulo(grupo, QStringLiteral("Saída: 1  Entrada: 2"), 32, 17, 36);
        RpCampo(grupo, "TIPO_DOCUMENTO", 70, 17, 8);
    }
    // The addresses of the label members are passed so that the shared routine can fill them in.
    // setarTitulosConferencia writes through those members later.
    TitulosConferenciaNFe(grupo, {&ppLabelTituloDocumento, &ppLabelTituloPara, &ppLabelTituloConferencia}, servico, false);
    RpCaixa(grupo, QStringLiteral("Natureza da Operação"), "NATUREZA_OPERACAO", 0, 21, servico ? 100 : 64);
    if (!servico) RpCaixa(grupo, QStringLiteral("Pagamento"), "PAGAMENTO", 64, 21, 36);
    RpCaixa(grupo, QStringLiteral("Chave de Acesso"), "CHAVE_ACESSO", 100, 21, 94);
    CaixasDestinatarioConferenciaNFe(grupo, servico);
    if (!servico) {
        // Below the shared boxes: the rest of the recipient and the taxes, the carrier's
        // data and the volumes.
        grupo->Height = 102;
        RpCaixa(grupo, QStringLiteral("Insc. Estadual Subst. Trib."), "IEST_DEST", 0, 78, 44);
        RpCaixa(grupo, QStringLiteral("Fone"), "TELEFONE_DEST", 44, 78, 40);
        RpCaixa(grupo, QStringLiteral("Hora Saída"), "HORA_SAIDA", 84, 78, 24);
        RpCaixa(grupo, QStringLiteral("Base ICMS ST"), "BASE_ST", 108, 78, 30, kRpFormatoValor);
        RpCaixa(grupo, QStringLiteral("CNPJ / CPF Transportador"), "CNPJ_TRANSPORTADORA", 0, 86, 40);
        RpCaixa(grupo, QStringLiteral("Endereço"), "ENDERECO_TRANSPORTADORA", 40, 86, 70);
        RpCaixa(grupo, QStringLiteral("Município"), "CIDADE_TRANSPORTADORA", 110, 86, 44);
        RpCaixa(grupo, QStringLiteral("UF"), "UF_TRANSPORTADORA", 154, 86, 10);
        RpCaixa(grupo, QStringLiteral("Inscrição Estadual"), "IE_TRANSPORTADORA", 164, 86, 30);
        RpCaixa(grupo, QStringLiteral("Quantidade"), "VOLUMES", 0, 94, 30);
        RpCaixa(grupo, QStringLiteral("Espécie"), "ESPECIE_VOLUMES", 30, 94, 44);
        RpCaixa(grupo, QStringLiteral("Marca"), "MARCA_VOL", 74, 94, 44);
        RpCaixa(grupo, QStringLiteral("Peso Líquido"), "PESO_LIQUIDO", 118, 94, 38);
    }
    // Handlers hold the form kind by value because they run while the report prints, long after
    // this method has returned. Each form needs its own pair, since the invoice id has to be read
    // from the query that its report is walking.
    grupo->BeforePrint = [this, servico](TRpBand*, bool&) {
        if (servico) ppGroupHeaderBand9BeforePrint(nullptr);
        else ppGroupHeaderBand2BeforePrint(nullptr);
    };
    // The detail band has no height and prints nothing of its own; it is there for its
    // BeforePrint, which loads the invoice's items for the sub-detail that follows. The
    // instalments are loaded earlier, by the group header.
    TRpBand* detalhe = r->AddDetailBand();
    detalhe->Height = 0;
    detalhe->BeforePrint = [this, servico](TRpBand*, bool&) {
        if (servico) ppDetailBand19BeforePrint(nullptr);
        else ppDetailBand2BeforePrint(nullptr);
    };
    TRpSubDetail* faturas = r->AddSubDetail();
    faturas->SetDataSet(Q_DanfeConferenciaFatura);
    faturas->Height = 4;
    RpCampo(faturas, "NDUP", 0, 0, 40);
    RpCampo(faturas, "DATA_VENCIMENTO", 40, 0, 30)->DisplayFormat = QStringLiteral("dd/mm/yyyy");
    RpCampo(faturas, "VDUP", 70, 0, 30, kRpFormatoValor);
    TRpSubDetail* itens = r->AddSubDetail();
    itens->SetDataSet(Q_DanfeConferenciaItem);
    itens->Height = 4;
    // The widths add up to 194, the full width of the form, so widening one column means narrowing
    // another. The order of the list is the order on paper.
    const std::pair<const char*, double> colunas[] = {{"CPROD_I02", 14}, {"XPROD_I04", 40}, {"NCM_I05", 12},    {"TAG_ICMS", 7},
                                                      {"CFOP_I08", 8},   {"UCOM_I09", 7},   {"QCOM_I10", 14},   {"VUNCOM_I10A", 14},
                                                      {"VOLUMES", 8},    {"VPROD_I11", 14}, {"VBC_N15", 13},    {"VICMS_N17", 12},
                                                      {"VIPI_O14", 11},  {"PICMS_N16", 10}, {"PIPI_O13", 10}};
    double x = 0;
    for (const auto& [coluna, largura] : colunas) {
        // Each field is half a unit narrower than its column, which keeps neighbouring values
        // apart. The first is placed at 0 with width 13.5, the second at 14 with 39.5, and the
        // third starts at 14 + 40 = 54.
        RpCampo(itens, coluna, x, 0, largura - 0.5);
        x += largura;
    }
    TRpBand* rodape = grupo->FooterBand;
    rodape->Height = 24;
    RpRotulo(rodape, QStringLiteral("DADOS ADICIONAIS"), 0, 2, 100, true);
    // On the service form the notes take the full 194. On the NF-e form they stop at 130 to leave
    // a gap of 2 before the tax authority's box, which runs from 132 to 132 + 62 = 194. Both memos
    // stretch, so a long text is not limited to the height of 16.
    auto* obs = rodape->Create<TRpDBMemo>(0, 6, servico ? 194 : 130, 16);
    obs->DataField = QStringLiteral("OBSERVACOES");
    obs->Font.Size = 7;
    obs->Stretch = true;
    if (!servico) {
        RpRotulo(rodape, QStringLiteral("RESERVADO AO FISCO"), 132, 2, 62, true);
        auto* fisco = rodape->Create<TRpDBMemo>(132, 6, 62, 16);
        fisco->DataField = QStringLiteral("INFORMACOES_FISCO");
        fisco->Font.Size = 7;
        fisco->Stretch = true;
    }
    r->BeforePrint = [this, servico, logo](TRpReport*, bool&) {
        if (servico) RelatorioNFSeBeforePrint(logo);
        else RelatorioBeforePrint(logo);
    };
    return r;
}

// The company's logo is read once per report; one that cannot be read leaves it empty.
void TF_eDoc_Nativo::RelatorioBeforePrint(TRpImage* logo) { LogotipoUmaVez(logo); }
// Uses the NF-e handler with this report's own image, since each report was built with a separate
// one.
void TF_eDoc_Nativo::RelatorioNFSeBeforePrint(TRpImage* logo) { RelatorioBeforePrint(logo); }

// Loads the instalments of the invoice whose group is starting. The query is shared with the
// service report and keeps its last invoice, so it has to be reopened for each group, or the
// instalments of the previous invoice would be printed.
void TF_eDoc_Nativo::ppGroupHeaderBand2BeforePrint(TObject*)
{
    ReabreConsulta(*Q_DanfeConferenciaFatura, {{"ID_NOTA_FISCAL", Q_DanfeConferencia->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsVariant()}});
}
// Loads the items by the id on the current row of Q_DanfeConferencia, so the report's own query
// must be on the invoice being printed when the detail band fires.
void TF_eDoc_Nativo::ppDetailBand2BeforePrint(TObject*)
{
    ReabreConsulta(*Q_DanfeConferenciaItem, {{"ID_NOTA_FISCAL", Q_DanfeConferencia->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsVariant()}});
}
// The service counterpart for instalments: it reopens the same shared query, but takes the id from
// Q_DanfeConferenciaNFSe, the query the service report walks. Reading it from the NF-e query would
// bring the instalments of another invoice, or none.
void TF_eDoc_Nativo::ppGroupHeaderBand9BeforePrint(TObject*)
{
    ReabreConsulta(*Q_DanfeConferenciaFatura,
                   {{"ID_NOTA_FISCAL", Q_DanfeConferenciaNFSe->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsVariant()}});
}
// Items of the service report, again from the shared item query with the id of the service
// report's current invoice. As both reports use this query, its content belongs to whichever band
// fired last.
void TF_eDoc_Nativo::ppDetailBand19BeforePrint(TObject*)
{
    ReabreConsulta(*Q_DanfeConferenciaItem,
                   {{"ID_NOTA_FISCAL", Q_DanfeConferenciaNFSe->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsVariant()}});
}
