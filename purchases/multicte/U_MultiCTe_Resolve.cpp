// "Resolve": the load completed on the platform. The XML of every authorised invoice not yet
// integrated is uploaded and integrated into the load, then the CT-e and the MDF-e the platform
// issued are fetched and stored (numbers, keys, situations, XML and PDF). While a cancellation is
// pending only the cancellation is consulted. The "CTe" and "MDFe" commands open or print the
// stored PDF files merged into one.
#include "purchases/multicte/U_MultiCTe.h"
#include "purchases/multicte/RegrasMultiCTe.h"
#include "purchases/multicte/U_MultiCTe_p.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Field.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "services/cargo/WSNFeCTeMDFeService.h"
#include "shell/routines/U_NORVA_Arquivos.h"
#include "shell/routines/U_NORVA_Consulta.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <cmath>

namespace {
// Completes a load in one run: btnResolveNFeClick walks the invoices, EnviaXMLNFe uploads a file
// and gets its token, IntegraNotaFiscal ties that token to the load and the order, and
// BaixaCTesCarga and BaixaMDFesCarga store what the platform issued. The service calls share
// FXMLRequest and FXMLResponse, which are cleared before a call and read by the log after it. A
// refused reply raises and skips the remaining uploads and fetches, while the import and the
// load's state still follow. The PDF commands work apart from this, on the columns the fetches
// filled, and meet in AbreDocumentosPDF.
inline QString CampoResolveMultiCTe(const char* c) { return QString::fromLatin1(c); }

// An empty situation matches neither letter, so such an invoice is left out of the upload.
bool SituacaoIntegravelMultiCTe(const QString& s) { return s == QLatin1String("A") || s == QLatin1String("T"); }

// A command's error in the box: a blank line, then the command's text, the message and ")" in red.
void ErroComandoMultiCTe(TF_MultiCTe& tela, const QString& abertura, const std::exception& e)
{
    // An Exception carries its text in Message(); any other standard exception has bytes in
    // what(), read in the local encoding. The opening text given by the callers ends in "(", which
    // the last line closes.
    const auto* erro = dynamic_cast<const Exception*>(&e);
    tela.exibirLog(QStringLiteral(" "), clBlack);
    tela.exibirLog(abertura + QStringLiteral("\n") + (erro ? erro->Message() : QString::fromLocal8Bit(e.what())) + QStringLiteral("\n)"), clRed);
}

// The day of a platform date written day/month/year with its time.
TDateTime DiaMultiCTe(const QString& texto) { return TDateTime(std::floor(StrToDateTime(texto).value)); }

// The value itself is the index into the type's member names, so that list must follow the enum's
// order from 0. The name is what SituacaoCTe and SituacaoMDFe take to find the stored letter.
template <class E>
QString NomeEnumMultiCTe(E valor)
{
    return QString::fromLatin1(TXSEnumTraits<E>::Info().Members[static_cast<int>(valor)]);
}
}  // namespace

void TF_MultiCTe::TextoParaStreamBody(const QString& texto, QByteArray& corpo) { corpo = TextoParaStreamBodyMultiCTe(texto); }

// Does not return null: each failure raises, and an invoice without its stored file does so before
// anything is sent. INTEGRADO is not touched here, so if the integration that follows fails, the
// next run uploads the same file again.
std::unique_ptr<WSNFe::TokenNF2> TF_MultiCTe::EnviaXMLNFe(double idNotaFiscal, double sequencialPedido)
{
    // The NF-e's stored file and number.
    auto nota = Consulta(MultiCTeSQL::ArquivoNFe(), {{"ID_NOTA_FISCAL", Variant(idNotaFiscal)}});
    // Without an invoice row the id takes the number's place, so the error below can still tell
    // which invoice it was.
    const QString numero = nota->IsEmpty() ? FloatToStr(idNotaFiscal) : FloatToStr(NumeroCampo(*nota, CampoResolveMultiCTe("NUMERO_DOCUMENTO")));
    if (nota->IsEmpty() || nota->FieldByName(CampoResolveMultiCTe("ARQUIVO_NFE")).IsNull())
        throw Exception(QStringLiteral("Não encontrado o Arquivo XML para a NFe: ") + numero);
    // The file as the request's body.
    QByteArray corpo;
    TextoParaStreamBody(nota->FieldByName(CampoResolveMultiCTe("ARQUIVO_NFE")).AsString(), corpo);
    // The upload.
    std::shared_ptr<WSNFe::INFe> servico = WSNFe::GetNFeService(false, URLServico(smNFe), CriaHTTPRIO());
    // Emptied before the call, so that a call that ends early cannot leave the texts of the one
    // before it for the log.
    FXMLRequest->clear();
    FXMLResponse->clear();
    const auto retorno = servico->EnviarArquivoXMLNFe(corpo);
    // A reply without its result raises here, before anything is logged.
    const int codigo = retorno->Get_CodigoMensagem();
    const QString mensagem = retorno->Get_Mensagem();
    const QString recurso = QStringLiteral("EnviarArquivoXMLNFe");
    // The log key is the invoice's id here and the order's number in IntegraNotaFiscal. The two
    // cannot meet in the log, because a row is found by key and resource together.
    const QString chave = FloatToStr(idNotaFiscal);
    const QString identificador = QStringLiteral("EnviarArquivoXMLNFe: Romaneio(") + FloatToStr(SequencialRomaneio()) + QStringLiteral(") Nota Fiscal(") +
                                  numero + QStringLiteral(")");
    // A refused reply is logged and raised.
    if (!CodigoRetornoAceitoMultiCTe(recurso, codigo)) {
        // The row is written before the raise, which leaves the method. It stays pending under
        // this invoice's id until an accepted upload closes it.
        GravaLogIntegracao(recurso, chave, true, MensagemRetornoMultiCTe(codigo, mensagem, false), identificador);
        throw Exception(ErroRetornoMultiCTe(codigo, mensagem));
    }
    // A code 500 gives the token and nothing more: no log row, no line, nothing stored.
    const QString token = retorno->Get_Objeto();
    // Code 500 gets this far only when CodigoRetornoAceitoMultiCTe accepts it for this resource;
    // otherwise the method has already raised.
    if (codigo != 500) {
        // An accepted one is logged, its item listed again.
        GravaLogIntegracao(recurso, chave, false, MensagemRetornoMultiCTe(codigo, mensagem, true), identificador);
        exibirLog(QStringLiteral("Envio do XML da NFe: ") + numero + QStringLiteral(" realizado com sucesso!"), clGreen);
        ReabreConsulta(Q_ItemMultiCTe, {{"SEQUENCIAL_ROMANEIO", Variant(SequencialRomaneio())}, {"SEQUENCIAL_PEDIDO", Variant(sequencialPedido)}});
        // The token is stored only when the order already has a row. Without one nothing is added
        // here, and the token still goes back to the caller.
        if (Q_ItemMultiCTe.Locate(QStringLiteral("SEQUENCIAL_ROMANEIO;SEQUENCIAL_PEDIDO"),
                                  std::vector<Variant>{Variant(SequencialRomaneio()), Variant(sequencialPedido)}, {})) {
            Q_ItemMultiCTe.Edit();
            Q_ItemMultiCTe.FieldByName(QStringLiteral("TOKEN_NF")).AsString(token);
            Q_ItemMultiCTe.Post();
        }
    }
    // The token of the integrated invoice.
    auto resultado = std::make_unique<WSNFe::TokenNF2>();
    // Set for code 500 too, so the caller integrates the invoice in the same way whether or not
    // this upload was logged.
    resultado->Set_Token(token);
    resultado->Set_TipoNotaFiscalIntegrada(WSNFe::TipoNotaFiscalIntegrada::Faturamento);
    return resultado;
}

// Ties an uploaded file's token to the protocols of its load and order. INTEGRADO becomes 1 only
// after the accepted reply, and that mark is what keeps the invoice out of the next run.
void TF_MultiCTe::IntegraNotaFiscal(const WSNFe::Protocolos4& protocolos, const WSNFe::TokenNF2& token, double sequencialPedido)
{
    std::shared_ptr<WSNFe::INFe> servico = WSNFe::GetNFeService(false, URLServico(smNFe), CriaHTTPRIO());
    FXMLRequest->clear();
    FXMLResponse->clear();
    const auto retorno = servico->IntegrarNotasFiscais(&protocolos, WSNFe::ArrayOfTokenNF{token});
    // A missing reply becomes code 0 with an empty message and goes through the same acceptance
    // test, where the upload would raise instead.
    const int codigo = retorno ? retorno->Get_CodigoMensagem() : 0;
    const QString mensagem = retorno ? retorno->Get_Mensagem() : QString();
    const QString recurso = QStringLiteral("IntegrarNotasFiscais");
    const QString chave = FloatToStr(sequencialPedido);
    const QString identificador = QStringLiteral("IntegrarNotasFiscais: Romaneio(") + FloatToStr(SequencialRomaneio()) + QStringLiteral(") Pedido(") +
                                  chave + QStringLiteral(") Protocolo Integracao (") + QString::number(protocolos.Get_protocoloIntegracaoPedido()) +
                                  QStringLiteral(")");
    if (!CodigoRetornoAceitoMultiCTe(recurso, codigo)) {
        GravaLogIntegracao(recurso, chave, true, MensagemRetornoMultiCTe(codigo, mensagem, false), identificador);
        throw Exception(ErroRetornoMultiCTe(codigo, mensagem));
    }
    GravaLogIntegracao(recurso, chave, false, MensagemRetornoMultiCTe(codigo, mensagem, true), identificador);
    exibirLog(QStringLiteral("Token NFe integrado com sucesso!"), clGreen);
    ReabreConsulta(Q_ItemMultiCTe, {{"SEQUENCIAL_ROMANEIO", Variant(SequencialRomaneio())}, {"SEQUENCIAL_PEDIDO", Variant(sequencialPedido)}});
    if (Q_ItemMultiCTe.IsEmpty())
        Q_ItemMultiCTe.Append();
    else
        Q_ItemMultiCTe.Edit();
    Q_ItemMultiCTe.FieldByName(QStringLiteral("INTEGRADO")).AsFloat(1);
    Q_ItemMultiCTe.Post();
}

// Fetches the load's CT-e in one call and stores each on the order row that has its protocol. The
// log is written before the documents are stored, so an error while storing leaves a log that
// already says the fetch was concluded.
void TF_MultiCTe::BaixaCTesCarga()
{
    // The destructor runs the search again on every way out: the normal end, the return without a
    // page and the raise for a refused reply. It is declared first so that it covers everything
    // below it.
    struct Busca {
        TF_MultiCTe* t;
        ~Busca() { t->B_LocalizaClick(t->B_Localiza); }
    } busca{this};
    exibirLog(QStringLiteral("Iniciando Busca de CTEs por Carga."), clBlack);
    exibirLog(QStringLiteral(" "), clBlack);
    const int protocolo = static_cast<int>(NumeroCampo(Q_Romaneio, CampoResolveMultiCTe("PROTOCOLO_INTEGRACAO")));
    std::shared_ptr<WSCTe::ICTe> servico = WSCTe::GetCTeService(false, URLServico(smCTe), CriaHTTPRIO());
    FXMLRequest->clear();
    FXMLResponse->clear();
    // The last argument is the number of invoices listed, so Q_NotasFiscais has to be open on this
    // load before the call.
    const auto retorno = servico->BuscarCTesPorCarga(protocolo, WSCTe::TipoDocumentoRetorno::Todos, 0, Q_NotasFiscais.RecordCount());
    // A reply without its result raises here, before anything is logged.
    const int codigo = retorno->Get_CodigoMensagem();
    const QString mensagem = retorno->Get_Mensagem();
    const QString recurso = QStringLiteral("BuscarCTesPorCarga");
    const QString identificador = QStringLiteral("BuscarCTesPorCarga: Romaneio(") + FloatToStr(SequencialRomaneio()) + QStringLiteral(") Protocolo Integracao (") +
                                  QString::number(protocolo) + QStringLiteral(")");
    // A refused fetch is logged with its reply.
    const QString romaneio = FloatToStr(SequencialRomaneio());
    if (!CodigoRetornoAceitoMultiCTe(recurso, codigo)) {
        // The reply is still in its buffer at this point, so a refusal is logged with the
        // platform's full answer.
        GravaLogIntegracao(recurso, romaneio, true, MensagemRetornoMultiCTe(codigo, mensagem, false), identificador);
        throw Exception(ErroRetornoMultiCTe(codigo, mensagem));
    }
    // An accepted one carries every document's XML and PDF: its log keeps only the request.
    FXMLResponse->clear();
    // Must come after the buffer is emptied. GravaLogIntegracao then stores a single blank as the
    // reply.
    GravaLogIntegracao(recurso, romaneio, false, MensagemRetornoMultiCTe(codigo, mensagem, true), identificador);
    exibirLog(QStringLiteral("Busca de CTEs por Carga realizada com sucesso!"), clGreen);
    exibirLog(QStringLiteral(" "), clBlack);
    const auto& pagina = retorno->Get_Objeto();
    // An accepted reply may come without a page. Nothing is stored then, and the search still
    // runs.
    if (!pagina) return;
    const WSCTe::ArrayOfCTe& ctes = pagina->Get_Itens();
    // Takes the smaller of the entries received and the total stated, with a negative total
    // counted as 0. Three entries with a total of 5 give 3, with a total of 2 give 2, and with a
    // total of -1 give 0, so the index stays inside the array.
    const int total = std::min(static_cast<int>(ctes.size()), std::max(0, static_cast<int>(pagina->Get_NumeroTotalDeRegistro())));
    for (int i = 0; i < total; ++i) {
        const WSCTe::CTe4& cte = ctes[static_cast<size_t>(i)];
        // Without an order protocol there is no row to update, and front() on an empty list would
        // be undefined.
        if (cte.Get_ProtocolosDePedidos().empty()) continue;
        // The first order protocol picks the row. The issue date loses its time: a value of
        // 45000.75, which is 18:00, is stored as 45000.
        auto q = Prepara(MultiCTeSQL::AtualizaCTe(), {{"PROTOCOLO_INTEGRACAO", Variant(cte.Get_ProtocolosDePedidos().front())},
                                                      {"CTE_NUMERO", Variant(cte.Get_Numero())},
                                                      {"CTE_SERIE", Variant(QString::number(cte.Get_Serie()))},
                                                      {"CTE_CHAVE_ACESSO", Variant(cte.Get_Chave())},
                                                      {"CTE_DATA_EMISSAO", Variant(DiaMultiCTe(cte.Get_DataEmissao()))},
                                                      {"CTE_SITUACAO", Variant(SituacaoCTe(NomeEnumMultiCTe(cte.Get_SituacaoCTeSefaz())))}});
        q->ParamByName(QStringLiteral("CTE_XML")).AsMemo(cte.Get_XML());
        // The PDF comes as base64 text and is stored decoded, so SalvaPDFTemporario can write the
        // column to a file as it is.
        q->ParamByName(QStringLiteral("CTE_PDF")).AsBlob(QByteArray::fromBase64(cte.Get_PDF().toLatin1()));
        // Each CT-e has its own transaction, so an error on the third leaves the first two stored.
        TOwnTransaction tx(q->Database());
        q->ExecSQL();
        tx.Commit();
    }
}

// Follows the course of BaixaCTesCarga with two differences. It asks for the PDF alone, so no XML
// is stored, and it writes to the load's row by the load's own protocol instead of one carried by
// the document. With several MDF-e in the reply the updates go to that same row, and the last one
// stands.
void TF_MultiCTe::BaixaMDFesCarga()
{
    struct Busca {
        TF_MultiCTe* t;
        ~Busca() { t->B_LocalizaClick(t->B_Localiza); }
    } busca{this};
    exibirLog(QStringLiteral("Iniciando Busca de MDFes por Carga."), clBlack);
    exibirLog(QStringLiteral(" "), clBlack);
    const int protocolo = static_cast<int>(NumeroCampo(Q_Romaneio, CampoResolveMultiCTe("PROTOCOLO_INTEGRACAO")));
    std::shared_ptr<WSMDFe::IMDFe> servico = WSMDFe::GetMDFeService(false, URLServico(smMDFe), CriaHTTPRIO());
    FXMLRequest->clear();
    FXMLResponse->clear();
    const auto retorno = servico->BuscarMDFesPorCarga(protocolo, WSMDFe::TipoDocumentoRetorno::PDF, 0, Q_NotasFiscais.RecordCount());
    const int codigo = retorno->Get_CodigoMensagem();
    const QString mensagem = retorno->Get_Mensagem();
    const QString recurso = QStringLiteral("BuscarMDFesPorCarga");
    const QString identificador = QStringLiteral("BuscarMDFesPorCarga: Romaneio(") + FloatToStr(SequencialRomaneio()) +
                                  QStringLiteral(") Protocolo Integracao (") + QString::number(protocolo) + QStringLiteral(")");
    // The log key is the load list's number, as for the CT-e; the resource name keeps the two logs
    // apart.
    const QString romaneio = FloatToStr(SequencialRomaneio());
    if (!CodigoRetornoAceitoMultiCTe(recurso, codigo)) {
        GravaLogIntegracao(recurso, romaneio, true, MensagemRetornoMultiCTe(codigo, mensagem, false), identificador);
        throw Exception(ErroRetornoMultiCTe(codigo, mensagem));
    }
    // Emptied only after acceptance, because the refusal above still needs the reply for its log.
    FXMLResponse->clear();
    GravaLogIntegracao(recurso, romaneio, false, MensagemRetornoMultiCTe(codigo, mensagem, true), identificador);
    exibirLog(QStringLiteral("Busca de MDFes por Carga realizada com sucesso!"), clGreen);
    exibirLog(QStringLiteral(" "), clBlack);
    const auto& pagina = retorno->Get_Objeto();
    if (!pagina) return;
    const WSMDFe::ArrayOfMDFe& mdfes = pagina->Get_Itens();
    // The same limit as for the CT-e: two entries with a stated total of 0 store nothing.
    const int total = std::min(static_cast<int>(mdfes.size()), std::max(0, static_cast<int>(pagina->Get_NumeroTotalDeRegistro())));
    for (int i = 0; i < total; ++i) {
        const WSMDFe::MDFe2& mdfe = mdfes[static_cast<size_t>(i)];
        auto q = Prepara(MultiCTeSQL::AtualizaMDFe(), {{"PROTOCOLO_INTEGRACAO", Variant(protocolo)},
                                                       {"MDFE_NUMERO", Variant(mdfe.Get_Numero())},
                                                       {"MDFE_SERIE", Variant(QString::number(mdfe.Get_Serie()))},
                                                       {"MDFE_CHAVE_ACESSO", Variant(mdfe.Get_Chave())},
                                                       {"MDFE_DATA_EMISSAO", Variant(DiaMultiCTe(mdfe.Get_DataEmissao()))},
                                                       {"MDFE_SITUACAO", Variant(SituacaoMDFe(NomeEnumMultiCTe(mdfe.Get_StatusMDFe())))}});
        q->ParamByName(QStringLiteral("MDFE_PDF")).AsBlob(QByteArray::fromBase64(mdfe.Get_PDF().toLatin1()));
        TOwnTransaction tx(q->Database());
        q->ExecSQL();
        tx.Commit();
    }
}

// Runs in stages, each of the first two with its own error handling: uploads and fetches, then the
// import. An error in the first is shown in the box and the import still starts, so CT-e stored by
// an earlier run can be imported even when this run's calls fail.
void TF_MultiCTe::btnResolveNFeClick(TObject*)
{
    // A disabled command does nothing, even when the handler is called directly.
    if (!btnResolveNFe->Enabled()) return;
    RichProgresso->Clear();
    // Read once, before the stages, and used again for the load's state at the end.
    const int protocoloCarga = static_cast<int>(NumeroCampo(Q_Romaneio, CampoResolveMultiCTe("PROTOCOLO_INTEGRACAO")));
    // The cancellation consulted or the load's state asked.
    try {
        // With 'E' the uploads and both fetches are skipped, but the import and the state update
        // below still run.
        if (TextoCampo(Q_Romaneio, CampoResolveMultiCTe("SITUACAO_CANCELAMENTO")) == QLatin1String("E")) {
            ConsultaCancelamentoCarga(protocoloCarga);
        } else {
            ReabreConsulta(Q_NotasFiscais, {{"SEQUENCIAL_ROMANEIO", Variant(SequencialRomaneio())}});
            // The uploads below reopen the order rows, never the list being walked.
            for (Q_NotasFiscais.First(); !Q_NotasFiscais.Eof(); Q_NotasFiscais.Next()) {
                if (!SituacaoIntegravelMultiCTe(TextoCampo(Q_NotasFiscais, CampoResolveMultiCTe("SITUACAO")))) continue;
                // This makes the command repeatable. If the third of five invoices is refused, the
                // first two already have INTEGRADO 1, and the next run begins with the third.
                if (NumeroCampo(Q_NotasFiscais, CampoResolveMultiCTe("INTEGRADO")) != 0) continue;
                const double pedido = NumeroCampo(Q_NotasFiscais, CampoResolveMultiCTe("SEQUENCIAL_PEDIDO"));
                // The upload comes first because the integration needs its token. A raise from
                // either call leaves the loop, so the later invoices wait and no document is
                // fetched in this run.
                const std::unique_ptr<WSNFe::TokenNF2> token = EnviaXMLNFe(NumeroCampo(Q_NotasFiscais, CampoResolveMultiCTe("ID_NOTA_FISCAL")), pedido);
                WSNFe::Protocolos4 protocolos;
                protocolos.Set_protocoloIntegracaoCarga(static_cast<int32_t>(NumeroCampo(Q_NotasFiscais, CampoResolveMultiCTe("PROTOCOLO_INTEGRACAO_CARGA"))));
                protocolos.Set_protocoloIntegracaoPedido(static_cast<int32_t>(NumeroCampo(Q_NotasFiscais, CampoResolveMultiCTe("PROTOCOLO_INTEGRACAO"))));
                IntegraNotaFiscal(protocolos, *token, pedido);
            }
            // A refused CT-e fetch raises, so the MDF-e are not asked for in that run.
            BaixaCTesCarga();
            BaixaMDFesCarga();
        }
    } catch (const std::exception& e) {
        ErroComandoMultiCTe(*this, QStringLiteral("Erro ao resolver a Carga. ("), e);
    }
    // Each authorised CT-e of the list becomes a purchase invoice; a refused setting ends here.
    try {
        ImportaCTesAutorizados();
    } catch (const std::exception& e) {
        ErroComandoMultiCTe(*this, QStringLiteral("Erro ao resolver a Carga. ("), e);
    }
    // The load's state, and the list again.
    AtualizaSituacaoCarga(protocoloCarga);
    // Stands outside both try blocks, like the line before it: it runs after a shown error too,
    // and an error of its own leaves the handler.
    B_LocalizaClick(B_Localiza);
}

// ---- the documents' PDF files ---------------------------------------------------------------

QString TF_MultiCTe::SalvaPDFTemporario(double chave, int tipo)
{
    // The merger needs nothing installed here; it is only checked.
    if (!DLLDisponivel(QStringLiteral("PDFSplitMerge.DLL")) || !DLLDisponivel(QStringLiteral("pdfkit.dll"))) {
        // One missing library is enough to get here; the command goes on only if this call reports
        // success.
        if (!InstalaDLLsPDF(false))
            throw Exception(QStringLiteral("É necessário Registrar as Dlls PDFSplitMerge.DLL e pdfkit.dll! Por favor, contacte o Setor de T.I. "));
    }
    // The document's stored PDF.
    auto q = Consulta(tipo == 0 ? MultiCTeSQL::PdfCTe() : MultiCTeSQL::PdfMDFe(), {{"ID_DOCUMENTO", Variant(chave)}});
    if (q->IsEmpty()) return QString();
    const QString nome = TextoCampo(*q, CampoResolveMultiCTe("NOME_ARQUIVO")).trimmed();
    // Written to the temporary folder; a document stored without its PDF gives an empty file,
    // which goes to the merge with the others.
    const QByteArray arquivo = q->FieldByName(CampoResolveMultiCTe("ARQUIVO")).AsBytes();
    // The name comes from the document's number: CT-e 1234 becomes CTe_1234.PDF. Taking the same
    // document again overwrites its file.
    const QString caminho = QDir(PastaTemporaria()).filePath(nome + QStringLiteral(".PDF"));
    QFile f(caminho);
    // A short write is refused like a file that does not open, so a cut PDF does not reach the
    // merge.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(arquivo) != arquivo.size())
        throw Exception(QStringLiteral("Falha ao gravar o arquivo PDF. ") + f.errorString());
    return caminho;
}

// With acao 0 the result is printed, otherwise it is opened; with tipo 0 the CT-e chosen in the
// list are taken, otherwise the load's single MDF-e. Errors are raised for the button handlers to
// show.
void TF_MultiCTe::AbreDocumentosPDF(int acao, int tipo)
{
    QStringList arquivos;
    if (tipo == 0) {
        // At least one CT-e chosen; each chosen one's PDF.
        if (QuantidadeSelecionada() == 0)
            throw Exception(QStringLiteral("Não foi selecionado nenhum CTe para está operação. Por favor selecione ao menos um CTe"));
        for (Q_NotasFiscais.First(); !Q_NotasFiscais.Eof(); Q_NotasFiscais.Next()) {
            if (NumeroCampo(Q_NotasFiscais, CampoResolveMultiCTe("SEL")) != 1) continue;
            // A chosen invoice without a CT-e number has no document yet and is passed over. If
            // that holds for all the chosen ones, the refusal below answers.
            if (!(NumeroCampo(Q_NotasFiscais, CampoResolveMultiCTe("CTE_NUMERO")) > 0)) continue;
            const QString arquivo = SalvaPDFTemporario(NumeroCampo(Q_NotasFiscais, CampoResolveMultiCTe("ID_ITEM_MULTICTE")), 0);
            if (!arquivo.isEmpty()) arquivos << arquivo;
        }
    } else {
        // The load's MDF-e PDF.
        const QString arquivo = SalvaPDFTemporario(NumeroCampo(Q_Romaneio, CampoResolveMultiCTe("ID_ROMANEIO_MULTICTE")), 1);
        // A load row that is not found gives no path, and the command ends in the same refusal as
        // an empty CT-e choice.
        if (!arquivo.isEmpty()) arquivos << arquivo;
    }
    // Nothing to join is refused.
    if (arquivos.isEmpty()) throw Exception(QStringLiteral("Nenhum arquivo pdf foi gerado."));
    // The PDFs joined, then printed or shown.
    const QString unido = JuntaArquivosPDF(arquivos, QStringLiteral("Merge.pdf"));
    // A single document goes through the merge too, so one path is handled here whatever the
    // number of files.
    if (acao == 0)
        ImprimeArquivo(unido);
    else
        AbreArquivo(unido);
}

void TF_MultiCTe::btnVisualizaCTeClick(TObject*)
{
    if (!btnVisualizaCTe->Enabled()) return;
    try {
        // The arguments are the action and then the document: 1 opens, 0 stands for the CT-e.
        AbreDocumentosPDF(1, 0);
    } catch (const std::exception& e) {
        ErroComandoMultiCTe(*this, QStringLiteral("Erro ao Visualizar CTe. ("), e);
    }
}

void TF_MultiCTe::btnImprimeCTeClick(TObject*)
{
    if (!btnImprimeCTe->Enabled()) return;
    try {
        AbreDocumentosPDF(0, 0);
    } catch (const std::exception& e) {
        ErroComandoMultiCTe(*this, QStringLiteral("Erro ao Imprimir CTe. ("), e);
    }
}

void TF_MultiCTe::btnVisualizaMDFeClick(TObject*)
{
    if (!btnVisualizaMDFe->Enabled()) return;
    try {
        AbreDocumentosPDF(1, 1);
    } catch (const std::exception& e) {
        ErroComandoMultiCTe(*this, QStringLiteral("Erro ao Visualizar MDFe. ("), e);
    }
}

void TF_MultiCTe::btnImprimeMDFeClick(TObject*)
{
    if (!btnImprimeMDFe->Enabled()) return;
    try {
        // The first 0 prints and the 1 takes the load's MDF-e. The error ends in the box, as in
        // the other three commands.
        AbreDocumentosPDF(0, 1);
    } catch (const std::exception& e) {
        ErroComandoMultiCTe(*this, QStringLiteral("Erro ao Imprimir MDFe. ("), e);
    }
}
