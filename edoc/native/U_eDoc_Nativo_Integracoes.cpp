// The load list followed out on the native screen: the carriers' e-mails with the
// invoices' XML and DANFE attached, the customers' expedition files, the trips to the
// monitoring services and SafeTrace, the commitment term and the spreadsheet of the
// load-list grid. The walks themselves are shared with the manager screen; this unit
// gives them the screen's selection, log and files.
#include "edoc/common/U_ArquivoExpedicao.h"
#include "edoc/common/U_EmailTransportadora.h"
#include "edoc/common/U_IntegracoesCarga.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Dialogs.h"
#include "services/integrations/U_MonitoramentoViagem.h"
#include "shell/routines/U_NORVA_Arquivos.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Tela.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

namespace {

// Reads the whole file into memory and closes it on return, so the caller may delete the file
// straight away. A file that cannot be opened raises an error instead of passing for an empty
// attachment.
QByteArray integracoesNativoLeArquivo(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) throw Exception(QStringLiteral("Não foi possível ler o arquivo ") + caminho);
    return f.readAll();
}

// The layout check of this screen: one column "QUERY", 'A' for an inactive layout, 'B' for an
// active one that is not an expedition layout; no row otherwise.
const QStringList kSqlVerificaLayoutExpNativo{
    QStringLiteral("SELECT CASE WHEN L.ATIVO = 0 THEN 'A' ELSE 'B' END AS \"QUERY\" FROM NORVA_VEN.LAYOUT_ARQUIVO_EXP_REC L"),
    QStringLiteral(" WHERE L.ID_LAYOUT_ARQUIVO_EXP_REC = :id_layout_parameto AND (L.ATIVO = 0 OR (L.ATIVO = 1 AND L.EXPEDICAO = 0))"),
};

}  // namespace

void TF_eDoc_Nativo::criarConsultasIntegracoes()
{
    // The helper takes the member pointer by reference and fills it in. These queries must exist
    // before enviarArquivosExpedicao, which only reopens them with new parameters.
    auto consulta = [this](TQuery*& q, const char* nome, const QStringList& l) { q = NovaConsultaEdoc(this, nome, l); };
    consulta(Q_PreferenciasExpedicao, "Q_PreferenciasExpedicao", ArquivoExpedicao::sqlPreferenciasExpedicao());
    consulta(Q_VerificaLayoutExp, "Q_VerificaLayoutExp", kSqlVerificaLayoutExpNativo);
    consulta(Q_LayoutArquivoCampos, "Q_LayoutArquivoCampos", ArquivoExpedicao::sqlLayoutArquivoCampos());
}

// ---------------------------------------------------------------- carrier e-mail

// Every e-mail carries, for each of its invoices that the user selected, the invoice's
// XML and its DANFE.
void TF_eDoc_Nativo::EnviarEmailTransportadora(TQuery* selecao)
{
    // The shared walk calls this with an access key and gets that invoice's attachments back. The
    // XML goes out through a temporary file, the DANFE is made from the same XML, and both are
    // read into memory.
    auto anexos = [this, selecao](const QString& chave) {
        std::vector<EmailTransportadora::TAnexoEmail> arquivos;
        // An empty key, or an invoice the user did not select, gives an empty list. Locate also
        // moves the cursor of `selecao`, the same dataset the walk receives, and the XML below is
        // read from the row it finds.
        if (chave.isEmpty() || !selecao->Locate(QStringLiteral("chave_acesso"), Variant(chave))) return arquivos;
        const QString xml = selecao->FieldByName(QStringLiteral("arquivo_nfe")).AsString();
        const QString pastaXml = ArquivoDaChaveAcesso(GetNomeDiretorioTemp(), chave, QStringLiteral(".xml"));
        {
            // The inner block closes the file, and so flushes it, before it is read back below.
            // With the file still open, the last bytes could be missing from the attachment.
            QFile f(pastaXml);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw Exception(QStringLiteral("Não foi possível gravar ") + pastaXml);
            f.write(xml.toUtf8());
        }
        const QString pdf = exportarDanfePDF(chave, xml);
        arquivos.push_back({chave + QStringLiteral(".xml"), integracoesNativoLeArquivo(pastaXml)});
        arquivos.push_back({chave + QStringLiteral(".pdf"), integracoesNativoLeArquivo(pdf)});
        // Both files can go now because the attachments hold their bytes, not their paths.
        QFile::remove(pastaXml);
        QFile::remove(pdf);
        return arquivos;
    };
    // The walk's second log argument is dropped: on this screen all of its lines appear in black.
    EmailTransportadora::enviarEmailTransportadora(*selecao, [this](const QString& texto, bool) { exibirLog(texto, clBlack); }, anexos);
}

// ---------------------------------------------------------------- expedition files

void TF_eDoc_Nativo::enviarArquivosExpedicao(TQuery* selecao)
{
    // Remembers that the two introductory lines were written. They appear once, at the first
    // customer who asks for the file, and not at all when nobody does.
    bool configurando = false;
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
        // Cleared for each invoice. gerarArquivoExpedicao raises it to 1 when it starts on the
        // file and puts it back to 0 when there is no address or something fails.
        FcontrolaExibicaoMSGExpedicao = 0;
        const Variant entidade = selecao->FieldByName(QStringLiteral("ID_ENTIDADE_DEST")).AsVariant();
        ReabreConsulta(*Q_PreferenciasExpedicao, {{"ID_ENTIDADE_DEST", entidade}});
        // A customer without preferences gets a null layout. In SQL a comparison with null is not
        // true, so the layout check below finds no row and the invoice goes on to be skipped
        // quietly.
        const Variant layout = Q_PreferenciasExpedicao->IsEmpty()
                                   ? Variant(Null)
                                   : Q_PreferenciasExpedicao->FieldByName(QStringLiteral("ID_LAYOUT_ARQUIVO_EXP_REC")).AsVariant();
        // Made whether or not the customer asks for the file: a wrong layout is told anyway.
        ReabreConsulta(*Q_VerificaLayoutExp, {{"id_layout_parameto", layout}});
        // A row here means the layout cannot be used. The reason is logged in red and the loop
        // moves on, so one bad layout does not stop the other invoices.
        if (!Q_VerificaLayoutExp->IsEmpty()) {
            const bool inativo = Q_VerificaLayoutExp->FieldByName(QStringLiteral("QUERY")).AsString() == QStringLiteral("A");
            exibirLog(ArquivoExpedicao::motivoLayoutExpedicao(layout, entidade, inativo), clRed);
            continue;
        }
        if (Q_PreferenciasExpedicao->IsEmpty()
            || Q_PreferenciasExpedicao->FieldByName(QStringLiteral("ENVIAR_ARQUIVO_EXPEDICAO_EMAIL")).AsInteger() != 1)
            continue;
        if (!configurando) {
            exibirLog(QStringLiteral("Configurando Layout Da Expedição para envio de email..."), clBlack);
            exibirLog(QStringLiteral("Carregando parâmetros..."), clBlack);
            configurando = true;
        }
        ReabreConsulta(*Q_LayoutArquivoCampos, {{"ID_LAYOUT_ARQUIVO_EXP_REC", layout}});
        // A layout without fields has nothing to write, so the invoice is passed over without a
        // message.
        if (Q_LayoutArquivoCampos->IsEmpty()) continue;
        // Kept in a member because it is not among the arguments below; gerarNotificacaoExpedicao
        // picks it up when it queues the e-mail.
        vNumeroPedidoExpedicao = selecao->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsString();
        gerarArquivoExpedicao(Q_LayoutArquivoCampos, selecao->FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString(),
                              selecao->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsVariant(), selecao->FieldByName(QStringLiteral("NOME_DEST")).AsString(),
                              layout, selecao->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat(), entidade);
    }
    if (FcontrolaExibicaoMSGExpedicao == 1 && vExisteAutoTexto) exibirLog(QStringLiteral("Envio de email com o Layout da Expedição finalizado."), clBlack);
}

// Writes the file of one invoice and queues it for each address of the customer. The addresses,
// the layout and the data are read first, and errors there go up to the caller. From the writing
// on, errors other than EAbort are logged and end this invoice alone. The unnamed text argument is
// not used.
void TF_eDoc_Nativo::gerarArquivoExpedicao(TQuery* campos, const QString& numeroDocumento, const Variant& codigoEmpresa, const QString&,
                                           const Variant& idLayout, double ID_NOTA_FISCAL, const Variant& idEntidadeDest)
{
    ReabreConsulta(*Q_email, {{"id_entidade", idEntidadeDest}, {"codigo_empresa", codigoEmpresa}});
    // The fields are copied once, in the order the query gives them, and the same list builds the
    // SELECT and drives the writer.
    std::vector<ArquivoExpedicao::TCampoLayout> layout;
    for (campos->First(); !campos->Eof(); campos->Next())
        layout.push_back({campos->FieldByName(QStringLiteral("CAMPO")).AsString(), campos->FieldByName(QStringLiteral("DESCRICAO")).AsString(),
                          campos->FieldByName(QStringLiteral("FORMATO")).AsString()});
    // Reading the invoice's data is not the file's business: its failure goes to the caller.
    // The layout's fields are taken only from the view's real columns, their names quoted.
    TQuery dados(kDataBase);
    dados.SQL.Text(ArquivoExpedicao::montaConsultaExpedicao(layout, ArquivoExpedicao::colunasDadosExpedicao()));
    dados.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat(ID_NOTA_FISCAL);
    dados.Open();
    if (dados.IsEmpty()) {
        exibirLog(ArquivoExpedicao::kSemDadosExpedicao, clRed);
        FcontrolaExibicaoMSGExpedicao = 0;
        return;
    }
    QString caminho;
    try {
        FcontrolaExibicaoMSGExpedicao = 1;
        const QString formato = buscarFormatoLayout(idLayout);
        caminho = QDir(GetNomeDiretorioTemp()).filePath(QStringLiteral("EXPEDICAO_NF") + numeroDocumento + ArquivoExpedicao::extensaoFormato(formato));
        // Takes away a file left by an earlier run under the same document number. When nothing
        // new is written, the old file would otherwise be sent as if it were this one.
        QFile::remove(caminho);
        try {
            // A written file went through every column: the last one is the current column.
            if (escreverArquivoExpedicao(&dados, formato, layout, caminho) && !layout.empty()) {
                // Positions count from 1, so a layout of three fields ends at 3. The error message
                // further down reads this pair.
                vPosicaoCampoExpedicao = int(layout.size());
                vNomeCampoExpedicao = layout.back().descricao;
            }
        } catch (const ArquivoExpedicao::EFormatoExpedicao& e) {
            // The exception knows which field broke the format. Its position and name are stored
            // before it goes on to the outer handler, which writes the message from these members.
            vPosicaoCampoExpedicao = e.Posicao();
            vNomeCampoExpedicao = e.Nome();
            throw;
        }
        // A type letter the writers do not know writes no file: each address then says so.
        for (Q_email->First(); !Q_email->Eof(); Q_email->Next())
            gerarNotificacaoExpedicao(caminho, Q_email->FieldByName(QStringLiteral("email")).AsString(), codigoEmpresa, numeroDocumento,
                                      QString::number(ID_NOTA_FISCAL, 'f', 0));
        // Removed after the last address, since each notification is given the same path.
        QFile::remove(caminho);
        if (Q_email->IsEmpty()) {
            exibirLog(QStringLiteral("Este cliente não possui email parametrizado no cadastro de entidade, para o recebimento do documento ")
                          + numeroDocumento + QStringLiteral("!"),
                      clRed);
            FcontrolaExibicaoMSGExpedicao = 0;
        }
    } catch (const EAbort&) {
        // Passed on untouched. This handler stands before the general one so that an abort does
        // not end up as a layout error in the log.
        throw;
    } catch (const std::exception& e) {
        // Whatever failed once the data was read, the line names the current column.
        if (!caminho.isEmpty()) QFile::remove(caminho);
        exibirLog(QStringLiteral("Este cliente está configurado para enviar arquivo da Expedição por e-mail e o Layout configurado possui o campo ")
                      + QString::number(vPosicaoCampoExpedicao) + QStringLiteral(" - ") + vNomeCampoExpedicao + QStringLiteral(" com problema de formato.")
                      + QStringLiteral(" Por favor, verifique o Cadastro de Layout de Arquivo Expedição/Recepção! ") + ExceptionText(e),
                  clRed);
        FcontrolaExibicaoMSGExpedicao = 0;
    }
}

QString TF_eDoc_Nativo::buscarFormatoLayout(const Variant& idLayout) { return ArquivoExpedicao::lerFormatoLayoutExpedicao(idLayout); }

bool TF_eDoc_Nativo::escreverArquivoExpedicao(TDataSet* dados, const QString& tipo, const std::vector<ArquivoExpedicao::TCampoLayout>& campos,
                                              const QString& arquivo)
{
    // True lets the caller mark the last field as the current one; a field that breaks its format
    // arrives there as EFormatoExpedicao instead.
    return ArquivoExpedicao::gravarArquivoExpedicao(*dados, tipo, campos, arquivo);
}

QString TF_eDoc_Nativo::formatarNumero(const QString& formato, double numero) { return ArquivoExpedicao::aplicaMascaraNumero(formato, numero); }

QString TF_eDoc_Nativo::formatarDataHora(const QString& valor, const QString& formato)
{
    return ArquivoExpedicao::aplicaMascaraDataHora(valor, formato);
}

// The arguments change places on the way. Both are text, so the compiler would not notice a
// mix-up.
QString TF_eDoc_Nativo::completarTexto(const QString& formato, const QString& valor) { return ArquivoExpedicao::completaTextoMascara(valor, formato); }

// One queued e-mail with the file: a failure rolls back this address's notification only.
void TF_eDoc_Nativo::gerarNotificacaoExpedicao(const QString& caminho, const QString& email, const Variant& codigoEmpresa,
                                               const QString& numeroDocumento, const QString& idNotaFiscal)
{
    // Read again for each address, and the result is kept in vExisteAutoTexto for the closing
    // message of enviarArquivosExpedicao. Without a text no notification is made.
    const ArquivoExpedicao::TAutoTextoExpedicao texto = ArquivoExpedicao::lerAutoTextoExpedicao(codigoEmpresa);
    vExisteAutoTexto = texto.encontrado;
    if (!texto.encontrado) {
        exibirLog(ArquivoExpedicao::kSemAutoTextoExpedicao, clRed);
        return;
    }
    try {
        // The notification is kept once inserted; a failing attachment is rolled back alone.
        ArquivoExpedicao::gravarNotificacaoExpedicao({caminho, email, codigoEmpresa, numeroDocumento, idNotaFiscal, vNumeroPedidoExpedicao}, texto,
                                                     true);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // Logged and not passed on, so the caller's loop goes on to the next address.
        exibirLog(QStringLiteral("ocorreu um erro e não foi possível gerar na Notificação o Layout da Expedição Verifique: ") + ExceptionText(e), clRed);
    }
}

// ---------------------------------------------------------------- trips

Variant TF_eDoc_Nativo::empresaDocumentoAtual()
{
    TQuery* q = retornaQueryDocumento();
    if (q && q->Active() && !q->IsEmpty()) {
        // The row's own company wins, even when its value is null. The screen's company is used
        // when there is no open document row or the row has no such column.
        if (TField* f = q->FindField(QStringLiteral("CODIGO_EMPRESA"))) return f->AsVariant();
    }
    return Variant(vCodigoEmpresa);
}

void TF_eDoc_Nativo::enviarXMLViagemMonitoramento()
{
    // The company comes from the current document, and progress goes to RichProgresso through the
    // monitoring log; the integration further down writes to the screen's general log instead.
    IntegracoesCarga::enviarViagemMonitoramento(empresaDocumentoAtual(),
                                                [this](const QString& t, TColor c) { EscreveLogMonitoramento(RichProgresso, t, c); });
}

void TF_eDoc_Nativo::cancelarIntegracaoViagem()
{
    IntegracoesCarga::cancelarViagemMonitoramento(empresaDocumentoAtual(),
                                                  [this](const QString& t, TColor c) { EscreveLogMonitoramento(RichProgresso, t, c); });
}

void TF_eDoc_Nativo::enviarIntegracaoMonitoramento()
{
    IntegracoesCarga::integrarMonitoramentoViagem(empresaDocumentoAtual(), [this](const QString& t, TColor c) { exibirLog(t, c); });
}

void TF_eDoc_Nativo::enviarXMLSafeTrace()
{
    IntegracoesCarga::enviarXMLSafeTrace(empresaDocumentoAtual(), [this](const QString& t, TColor c) { EscreveLogSafeTrace(RichProgresso, t, c); });
}

void TF_eDoc_Nativo::BtnMonitoramentoClick(TObject*)
{
    // Also stops a call made from code while the button is disabled.
    if (!BtnMonitoramento->Enabled()) return;
    if (MessageDlg(QStringLiteral("Confirma o envio do XML Viagem para Monitoramento?"), mtConfirmation, mbYesNo) != mrYes) return;
    // Called for its effect on the selection; the returned query is not needed. It runs after the
    // confirmation, so answering No leaves the selection as it was.
    selecionarNFe();
    enviarXMLViagemMonitoramento();
}

// ---------------------------------------------------------------- load-list buttons

void TF_eDoc_Nativo::btnTermoCompromissoClick(TObject*)
{
    const double documento = IntegracoesCarga::documentoTermoCompromisso(*Q_ParametrosVendas, empresaDocumentoAtual());
    // Key 1 also feeds the delivery receipts. It is emptied before selecting so that ids from an
    // earlier action do not mix with the load lists chosen now, and the printing comes last
    // because it works on that choice.
    LimpaClausulaIn(1);
    selecionarNFeRomaneio();
    IntegracoesCarga::imprimirTermoCompromisso(documento, IntegracoesCarga::romaneiosTermoCompromisso());
}

void TF_eDoc_Nativo::btnExportaRomaneioExcelClick(TObject*)
{
    // With no load list on screen the click does nothing and gives no message.
    if (Q_Romaneio->Active() && !Q_Romaneio->IsEmpty()) ExportaGridExcel(*DBTVRomaneio->Control());
}
