// Service invoices (NFS-e) through the manager server: the TX2 text of the generic
// pattern and of the city with its own layout, the lot and its reply lines, resolving in
// two tries, the server's handle and the discard. An error of one invoice is logged and
// the next one goes on.
#include "edoc/common/U_eDocTelaNFe.h"
#include "edoc/common/U_NFSe.h"
#include "edoc/common/U_TX2.h"
#include "platform/core/ExceptionText.h"
#include "edoc/manager/U_eDoc.h"
#include "edoc/common/U_eDocSetaChaveNFSe.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Timer.h"
#include "platform/print/Extenso.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>

namespace {
} // namespace

// Creates the queries that the TX2 generation uses without testing for null, so it has to run
// before the first gerarNFSe. The helper takes the pointer by reference, which is how each new
// query ends up in its member.
void TF_eDoc::CriaConsultasNFSe()
{
    auto consulta = [this](TQuery*& q, const char* nome, const QStringList& l) { q = NovaConsultaEdoc(this, nome, l); };
    // The statements are the ones the native screen shares.
    consulta(Q_DadosImpressaoNFSe, "Q_DadosImpressaoNFSe", SqlDadosImpressaoNFSe());
    consulta(Q_FaturaNFSe, "Q_FaturaNFSe", SqlFaturaNFSe());
    consulta(Q_TagsNFSe, "Q_TagsNFSe", SqlTagsNFSe());
    consulta(Q_TagsNFSeBirigui, "Q_TagsNFSeBirigui", SqlTagsNFSeBirigui());
    consulta(Q_ItensNFSeBirigui, "Q_ItensNFSeBirigui", SqlItensNFSeBirigui());
}

// Takes the city from the company's settings, which must be open. The lot, the XML export and the
// e-mail send it in the registered spelling.
QString TF_eDoc::cidadeEmpresaNFSe() const { return TextoCampo(*Q_Parametros, QStringLiteral("CIDADE")).trimmed(); }

// Chooses between the two TX2 layouts. The comparison is made in capitals, so the way the city was
// typed in the register doesn't matter.
bool TF_eDoc::layoutProprioNFSe() const { return cidadeEmpresaNFSe().toUpper() == kCidadeLayoutProprioNFSe; }

// ---------------------------------------------------------------- the TX2 of one NFS-e

void TF_eDoc::gerarNFSe(TNFe& nfe)
{
    const double id = nfe.id_nota;
    nfe.NFe = QStringList();
    // A reference to the list just emptied: every line added below goes straight into nfe, and
    // nothing from an earlier generation remains.
    QStringList& l = nfe.NFe;
    l << QStringLiteral("INCLUIRRPS");
    ReabreConsulta(*Q_DadosImpressaoNFSe, {{"ID_NOTA_FISCAL", Variant(id)}});
    const QString texto = DadosImpressaoNFSe(*Q_DadosImpressaoNFSe);
    // An empty text reaches the tags query as null and not as an empty string.
    const Variant dados = texto.isEmpty() ? Variant(Null) : Variant(texto);
    // The user's printer preference, as the NF-e text writes it.
    const Variant impressora = impressoraPreferenciaTX2();
    const bool proprio = layoutProprioNFSe();
    TQuery* tags = proprio ? Q_TagsNFSeBirigui : Q_TagsNFSe;
    ReabreConsulta(*tags, {{"ID_NOTA_FISCAL", Variant(id)}, {"DADOS_IMPRESSAO", dados}});
    adicionarTags(l, *tags);
    if (!impressora.IsNull()) l << QStringLiteral("IMPRESSORA=") + impressora.ToString();
    // Collected here but placed later, since the two layouts put these lines in different
    // positions.
    QStringList emails;
    {
        QStringList destinatario, transportadora;
        enderecosEmailFaturamento(id, destinatario, transportadora);
        if (!destinatario.isEmpty() && !transportadora.isEmpty()) {
            // With addresses on both sides the carrier goes in copy. With just one side, the
            // branch below makes that side the main recipient: no customer and a carrier with two
            // addresses give a single EmailDestinatario with both, joined by a semicolon.
            emails << QStringLiteral("EmailDestinatario=") + destinatario.join(QLatin1Char(';'))
                   << QStringLiteral("EmailCCo=") + transportadora.join(QLatin1Char(';'));
        } else if (!destinatario.isEmpty() || !transportadora.isEmpty()) {
            emails << QStringLiteral("EmailDestinatario=") + (destinatario.isEmpty() ? transportadora : destinatario).join(QLatin1Char(';'));
        }
        // The subject and body go only with an address. The RPS number has another field name in
        // each layout's tags query, hence the choice by layout.
        if (!emails.isEmpty())
            emails << QStringLiteral("Assunto=NOTA FISCAL DE SERVICO ELETRONICA : ") + TextoCampo(*tags, proprio ? QStringLiteral("Numerort") : QStringLiteral("NumeroRps"))
                   << QStringLiteral("Texto=Segue em anexo o XML e o PDF da Nota Fiscal de Serviço Eletrônica ");
    }
    if (!proprio) {
        // The generic layout ends here: SALVARRPS closes the block after the e-mail lines, and
        // neither titles nor services are added separately.
        l << emails << QStringLiteral("SALVARRPS");
    } else {
        l << QStringLiteral("SALVARRPS");
        ReabreConsulta(*Q_FaturaNFSe, {{"ID_NOTA_FISCAL", Variant(id)}});
        // The title groups only for an invoice paid in more than one title.
        if (Q_FaturaNFSe->RecordCount() > 1)
            adicionarBlocosTX2(l, QStringLiteral("INCLUIRFATURA"), QStringLiteral("SALVARFATURA"), *Q_FaturaNFSe);
        ReabreConsulta(*Q_ItensNFSeBirigui, {{"ID_NOTA_FISCAL", Variant(id)}});
        adicionarBlocosTX2(l, QStringLiteral("INCLUIRSERVICO"), QStringLiteral("SALVARSERVICO"), *Q_ItensNFSeBirigui);
        l << emails;
    }
    GravaTX2NFe(nfe, kGravacaoTX2NFeManager);
}

// ---------------------------------------------------------------- replies

// The fields come in the order the NFS-e consultation asks them (no status code); the word
// goes through the manager's table, its key field is the integration id.
TRetornoManager TF_eDoc::lerRetornoNFSe(const QString& linha)
{
    // Starts from the shared reading of the line and then replaces its message and situation with
    // the manager's own interpretation.
    TRetornoManager r = LeRetornoLinhaNFSe(linha, delimitador);
    // With no delimiter configured the line is split at "|". value() gives an empty text for a
    // position that does not exist, so a short line yields empty fields and no failure.
    const QStringList campos = linha.split(delimitador.isEmpty() ? QStringLiteral("|") : delimitador);
    // Positions count from 0, so the message is the third field and the situation word the fourth.
    // The message goes in before the table is applied, as that call takes it as well.
    r.descricaoRetorno = campos.value(2);
    r.situacao = SituacaoPalavraManager(campos.value(3).trimmed(), r.descricaoRetorno, false, false);
    const QString palavra = r.situacao.toUpper();
    // Both words mean, for this screen, an invoice to take back: "D" makes atualizarSituacaoNFSe
    // discard it in the manager and return it to typing.
    if (palavra == QStringLiteral("REGISTRADA") || palavra == QStringLiteral("PENDENTE")) r.situacao = QStringLiteral("D");
    r.descricaoSituacao = r.situacao;
    // Without a message of its own, the situation stands in for it in the log.
    if (r.descricaoRetorno.trimmed().isEmpty()) r.descricaoRetorno = r.descricaoSituacao;
    return r;
}

// Carries the situation letter of a reply over to the invoice. A letter not listed here changes
// nothing in the database.
void TF_eDoc::atualizarSituacaoNFSe(TRetornoManager& retorno)
{
    const double id = retorno.id_documento;
    const QString s = retorno.situacao;
    if (s == QStringLiteral("A")) {
        setarSituacaoNFeAutorizada(retorno);
    } else if (s == QStringLiteral("G")) {
        setarSituacaoNFeDenegada(id);
    } else if (s == QStringLiteral("C")) {
        setarSituacaoNFeCancelada(id, retorno.chaveAcesso, retorno.protocoloCancelamento, retorno.dataCancelamento);
    } else if (s == QStringLiteral("P")) {
        setarSituacaoNFeProcessamento(id);
    } else if (s == QStringLiteral("D")) {
        // The discard comes first on purpose: if it raises, the invoice isn't returned to typing
        // while the manager still holds it.
        descartarNFSe(id);
        setarSituacaoNFeDigitacao(id);
    }
}

// Finds the manager's handle by CNPJ and integration id, asking for at most one record. No result
// is an error here, so callers never get the "NENHUM" text as a handle.
QString TF_eDoc::obterHandleNFSe(double id)
{
    const QString cnpj = TextoCampo(*Q_Parametros, QStringLiteral("CNPJ"));
    const QString resposta = ManagerGet(QStringLiteral("/ManagerAPIWeb/nfse/consulta?limite=1&Campos=handle&Visao=TspdNFSe&Filtro=cnpj=")
                                        + CodificaURL(cnpj) + QStringLiteral("+and+idintegracao=") + QString::number(qint64(id)));
    if (resposta.toUpper().contains(QStringLiteral("NENHUM")))
        throw Exception(QStringLiteral("NFSe não encontrada no Manager e-Doc! CNPJ ") + cnpj + QStringLiteral("Código Integração: ")
                        + QString::number(qint64(id)));
    return resposta.trimmed();
}

// The manager's discard is named for the city with its own layout, whatever the company's city.
void TF_eDoc::descartarNFSe(double id)
{
    // The handle is looked up first, so an invoice the manager doesn't know fails before the
    // discard is sent. Every error but an abort is raised again with the operation named in front
    // of its message.
    try {
        const QString handle = obterHandleNFSe(id);
        validaException(ManagerPost(QStringLiteral("/ManagerAPIWeb/nfse/descarta"),
                                    {CampoManager(QStringLiteral("NomeCidade"), QStringLiteral("Birigui")), CampoManager(QStringLiteral("handle"), handle)}));
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Problemas ao descartar NFse do Manager e-Doc!") + ExceptionText(e));
    }
}

// One reply line read, applied and logged; an error stops only its invoice.
void TF_eDoc::aplicarRetornoNFSe(const QString& linha, TQuery* selecao)
{
    // The line is checked, read, applied and only then logged, so the log shows a return that has
    // already reached the database. An abort isn't treated as the error of one invoice: it goes up
    // and ends the run.
    try {
        validaException(linha);
        TRetornoManager r = lerRetornoNFSe(linha);
        atualizarSituacaoNFSe(r);
        exibirRetorno(r, QStringLiteral("NFS-e"));
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        exibirLog(ExceptionText(e), clRed);
        remarcarSelecionadas(selecao);
    }
}

// Finds an invoice without its handle or integration id, by the RPS number and series within the
// company's CNPJ. It serves the lot, when the server already has the RPS, and the resolve command.
// An error reply raises and isn't returned.
QString TF_eDoc::consultarNFSePorRps(const QString& numero, const QString& serie)
{
    const QString r = ManagerGet(CaminhoConsultaNFSe() + QStringLiteral("&Visao=TspdNFSe&Filtro=cnpj=") + CodificaURL(TextoCampo(*Q_Parametros, QStringLiteral("CNPJ")))
                                 + QStringLiteral("+and+nrps=") + CodificaURL(numero) + QStringLiteral("+and+serie=") + CodificaURL(serie));
    validaException(r);
    return r;
}

// ---------------------------------------------------------------- the lot

void TF_eDoc::enviarLoteNFSe(TQuery* selecao)
{
    // Builds one text with all the selected invoices and sends it in a single request after the
    // loop, so an exception while one invoice is being built leaves before anything is sent. The
    // reply is then handled line by line through the functions set up below.
    exibirLog(QStringLiteral("Montando lote de envio NFSe..."), clBlack);
    const bool proprio = layoutProprioNFSe();
    // Lot header, which must precede the invoices. The pattern name is sent only for the generic
    // layout; with the city's own layout the city name alone goes.
    QStringList lote{QStringLiteral("formato=tx2")};
    if (!proprio) lote << QStringLiteral("padrao=TecnoNFSe");
    lote << QStringLiteral("nomecidade=") + cidadeEmpresaNFSe();
    QString ultimoNumero;
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
        const double id = selecao->FieldByName(QStringLiteral("id_nota_fiscal")).AsFloat();
        // The invoice is put in processing before its text is generated, and the grid is refreshed
        // so that the number read further down is the current one.
        setarSituacaoNFeProcessamento(id);
        atualizarNumeracaoGrid(selecao);
        TNFe nfe;
        nfe.id_nota = int32_t(id);
        gerarNFSe(nfe);
        lote << nfe.NFe;
        // After the loop it holds the number of the last invoice in the lot, which every number
        // dialog then suggests.
        ultimoNumero = selecao->FieldByName(QStringLiteral("numero_documento")).AsString();
        exibirLog(QStringLiteral("NFSe ") + ultimoNumero + QStringLiteral(" adicionada ao lote."), clBlack);
    }
    exibirLog(QStringLiteral("Enviando Lote...aguardando retorno..."), clBlack);
    const QString resposta = ManagerPost(QStringLiteral("/ManagerAPIWeb/nfse/envia"), {CampoManager(QStringLiteral("arquivo"), textoTX2(lote))});
    // The reading ends at the first line without a handle, a blank one too.
    TRetornoLoteNFSeTela r;
    // The server has the RPS already: it is followed up by number and series.
    r.jaExiste = [this](const QString& linha) {
        // The line brings both values in parentheses: one with rps(15) and série(1) leads to a
        // consultation for number 15 and series 1.
        return consultarNFSePorRps(EntreParentesesNFSe(linha, QStringLiteral("rps(")), EntreParentesesNFSe(linha, QStringLiteral("série(")));
    };
    r.handle = [this](const QString& linha) {
        // The empty delimiter is tested apart because indexOf finds an empty text at position 0,
        // which would make every handle empty. Without a delimiter in the line, the whole line is
        // the handle.
        const int p = delimitador.isEmpty() ? -1 : linha.indexOf(delimitador);
        return (p >= 0 ? linha.left(p) : linha).trimmed();
    };
    // Holds ultimoNumero by reference, so it may only be called before enviarLoteNFSe returns.
    r.resolve = [this, &ultimoNumero](const QString& handle) {
        // Every line with a handle asks the user for the NFS-e number, whatever the city.
        {
            // The inner block destroys the dialog before the requests below begin.
            TF_eDocSetaChaveNFSe chave(this);
            chave.edNFSe->Text(ultimoNumero);
            chave.ShowModal();
        }
        ManagerPost(QStringLiteral("/ManagerAPIWeb/nfse/resolve"),
                    {CampoManager(QStringLiteral("NomeCidade"), QStringLiteral("BiriguiSP")), CampoManager(QStringLiteral("Handle"), handle)});
        // The resolve request's own reply isn't the result: the line to apply comes from a new
        // consultation by handle.
        return ManagerGet(CaminhoConsultaNFSe() + QStringLiteral("&visao=TspdNFSe&Filtro=handle=") + CodificaURL(handle));
    };
    // A line that fails stops only its own NFS-e: the next line follows.
    r.aplica = [this, selecao](const QString& linha) { aplicarRetornoNFSe(linha, selecao); };
    r.remarca = [this](TQuery* s) { remarcarSelecionadas(s); };
    LeRetornoLoteNFSeTelaEdoc(*this, selecao, resposta, r);
}

// ---------------------------------------------------------------- resolve

void TF_eDoc::resolverNFSe(TQuery* selecao)
{
    // Passes the steps of the resolution to the shared routine: search by integration id, search
    // by number and series, test whether a reply found something (no "NENHUM" in it), apply a
    // line, return to typing and restore the marks. Only the second search checks the reply for
    // errors itself; a line from the first is checked in aplicarRetornoNFSe.
    ResolveNFSeTelaEdoc(
        *this, selecao,
        {[this](double id) {
             return ManagerGet(CaminhoConsultaNFSe() + QStringLiteral("&visao=TspdNFSe&Filtro=idintegracao=") + QString::number(qint64(id)));
         },
         [this](TQuery& s) {
             return consultarNFSePorRps(s.FieldByName(QStringLiteral("numero_documento")).AsString(), s.FieldByName(QStringLiteral("serie")).AsString());
         },
         [](const QString& resposta) { return !resposta.toUpper().contains(QStringLiteral("NENHUM")); },
         [this, selecao](const QString& linha) { aplicarRetornoNFSe(linha, selecao); }, [this](double id) { setarSituacaoNFeDigitacao(id); },
         [this](TQuery* s) { remarcarSelecionadas(s); }});
}

// ---------------------------------------------------------------- the tab and its commands

void TF_eDoc::gerenciarNFSe(int32_t chaveClausulaIn)
{
    // Prepares the screen for service invoices and shows it; the lines after ShowModal run only
    // once the user has closed it.
    MostraSoAba(TabSheetNFSe);
    btnExportaRomaneioExcel->Visible(false);
    btnComprovante->Visible(false);
    ReabreConsulta(*Q_NFSe, {{"ID_NOTA_FISCAL", Variant(chaveClausulaIn)}});
    Panel4->Visible(true);
    // With no invoice the screen isn't shown at all, and neither parameters nor certificate are
    // read.
    if (Q_NFSe->IsEmpty()) {
        MessageDlg(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"), mtWarning, mbOK);
        return;
    }
    // The company comes from the invoice, so the list has to be open and not empty by now. The
    // e-doc settings, the certificate check and the contingency reasons below depend on these
    // parameters.
    AbreParametros(Q_NFSe->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsVariant());
    setarParametrosEDoc();
    // Without a server address there is nobody to ask about the certificate.
    if (!ServerURL.isEmpty()) VerificaVencimentoCertificado(QStringLiteral("nfse"));
    CarregaMotivosContingencia(telaEdoc(), TextoCampo(*Q_Parametros, QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA")));
    // A company that does not use electronic invoices gets the paper mode; the others get the
    // manager panel.
    if (NumeroCampo(*Q_ParametrosVendas, QStringLiteral("UTILIZA_NFE")) != 1) {
        ModoPapel();
    } else {
        Panel1->Visible(true);
        Pnl_Impressao->Visible(false);
        Height(600);
    }
    ShowModal();
    // The list stays in edit state once the screen closes, as the other tabs leave theirs.
    if (Q_NFSe->Active() && !Q_NFSe->IsEmpty()) Q_NFSe->Edit();
    // The tab sends in the normal mode only.
    comboModo->Items().Clear();
    comboModo->Items().Add(QStringLiteral("Normal"));
    comboModo->ItemIndex(0);
}

// Makes no request: the service has no status here, so the labels get fixed texts and the mode is
// locked on Normal. The button acts as the throttle, as in the other tabs.
void TF_eDoc::consultarStatusNFSe()
{
    if (!btnAtualizaStatus->Enabled()) return;
    btnAtualizaStatus->Enabled(false);
    // The empty text never contains the expiry phrase, so this call just hides a warning left by
    // another tab.
    verificarCertificadoVencido(QString());
    btnAtualizaStatus->Enabled(false);  // hiding the panel freed the buttons
    lblAmbiente->Caption(QStringLiteral("Produção"));
    // An empty combo is left alone, as it has no item 0 to select.
    if (comboModo->Items().Count() > 0) comboModo->ItemIndex(0);
    comboModo->Enabled(false);
    GroupBoxMotivoContingencia->Visible(false);
    lblSefaz->Caption(QStringLiteral("-"));
    lblScan->Caption(QStringLiteral("-"));
    TimerAtualizaStatus->Enabled(false);
}

// Downloads the XML of one invoice into the folder given, named by its number, and then writes it
// again as UTF-8. A missing invoice, an unusable number and a file that can't be read or written
// all raise.
void TF_eDoc::exportarXmlNFSe(double id, const QString& pasta)
{
    ReabreConsulta(*Q_cancelamento, {{"ID_NOTA_FISCAL", Variant(id)}});
    if (Q_cancelamento->IsEmpty()) throw Exception(QStringLiteral("NFSe não encontrada: ") + QString::number(id, 'f', 0));
    // The number names the file: only digits may, so that no row leads it out of the folder.
    const QString numero = Q_cancelamento->FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString();
    static const QRegularExpression soDigitosNFSe(QStringLiteral("^[0-9]+$"));
    if (!soDigitosNFSe.match(numero).hasMatch()) throw Exception(QStringLiteral("Número de NFSe inválido: ") + numero);
    const QString emissao = FormatDateTime(QStringLiteral("dd/mm/yyyy"), Q_cancelamento->FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime());
    // The service works by ranges, so the same date and the same number are given as start and end
    // to narrow it to one invoice.
    const QString resposta = ManagerPost(QStringLiteral("/ManagerAPIWeb/nfse/exportaxml"),
                                         {CampoManager(QStringLiteral("DtInicial"), emissao), CampoManager(QStringLiteral("DtFinal"), emissao),
                                          CampoManager(QStringLiteral("NInicial"), numero), CampoManager(QStringLiteral("NFinal"), numero),
                                          CampoManager(QStringLiteral("Tipo"), QStringLiteral("EMISSAO")),
                                          CampoManager(QStringLiteral("NomeCidade"), cidadeEmpresaNFSe()),
                                          CampoManager(QStringLiteral("URL"), QStringLiteral("1")),
                                          CampoManager(QStringLiteral("CNPJ"), TextoCampo(*Q_Parametros, QStringLiteral("CNPJ")))})
                                 .trimmed();
    validaException(resposta);
    // The reply is not the XML: it is what baixarArquivoManager takes to fetch the file, and the
    // path it returns is the one used from here on.
    const QString destino = baixarArquivoManager(resposta, QDir(pasta).filePath(numero + QStringLiteral(".xml")));
    QFile arquivo(destino);
    if (!arquivo.open(QIODevice::ReadOnly)) throw Exception(QStringLiteral("Não foi possível ler o arquivo ") + destino);
    // Bytes that are not valid UTF-8 become replacement characters when the text passes through
    // QString.
    const QString xml = QString::fromUtf8(arquivo.readAll());
    arquivo.close();
    // The content is already in memory, so the file can be emptied; Truncate prevents the tail of
    // a longer old content from staying behind the new one.
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + destino);
    arquivo.write(xml.toUtf8());
}

// The letter 'E' makes the common run check the selection for sending and generate the boletos
// afterwards.
void TF_eDoc::enviarNFSeFacade(TQuery* selecao)
{
    executaLoteNFSe(selecao, QLatin1Char('E'), [this](TQuery* s) { enviarLoteNFSe(s); });
}

// With 'R' the same run ends after the resolution, with no boletos.
void TF_eDoc::resolverNFSeFacade(TQuery* selecao)
{
    executaLoteNFSe(selecao, QLatin1Char('R'), [this](TQuery* s) { resolverNFSe(s); });
}

// Common run of the send and resolve commands: checks the selection, sets the status, executes and
// restores the marks. A refused selection returns before anything is touched.
void TF_eDoc::executaLoteNFSe(TQuery* selecao, QChar operacao, const std::function<void(TQuery*)>& executa)
{
    if (!verificaSelecaoEnvio(operacao)) return;
    // Done before the progress is cleared, so nothing written up to this point is mixed with the
    // log of the run.
    if (!selecao->IsEmpty()) consultarStatusNFSe();
    RichProgresso->Clear();
    // A step's error is logged in red and the run goes on; an abort puts the marks back first.
    const auto passo = [&](const std::function<void()>& f) {
        try {
            f();
        } catch (const EAbort&) {
            remarcarSelecionadas(selecao);
            throw;
        } catch (const std::exception& e) {
            exibirLog(ExceptionText(e), clRed);
        }
    };
    passo([&] { executa(selecao); });
    exibirLog(QString(), clBlack);
    // The sent service invoices have receivable titles too: their boletos follow the send.
    if (operacao == QLatin1Char('E')) passo([&] { gerarBoletosFacade(selecao); });
    remarcarSelecionadas(selecao);
}

// ---------------------------------------------------------------- e-mail

void TF_eDoc::verificaSelecaoReenviarEmailNFSe(TQuery* selecao)
{
    // Accepts only authorised (A) and cancelled (C) invoices and aborts otherwise, so the caller
    // needs no result to test.
    if (selecao->IsEmpty()) {
        MessageDlg(QStringLiteral("Atenção! Selecione uma NFS-e para prosseguir! "), mtWarning, mbOK);
        Abort();
    }
    // The whole selection is read before refusing, so that one message names them all: numbers 10
    // to 13 with situations A, P, C and D give "11,13".
    QStringList recusadas;
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
        const QString s = selecao->FieldByName(QStringLiteral("situacao")).AsString();
        if (s != QStringLiteral("A") && s != QStringLiteral("C")) recusadas << selecao->FieldByName(QStringLiteral("numero_documento")).AsString();
    }
    if (recusadas.isEmpty()) return;
    MessageDlg(QStringLiteral("Para a(s) NFSe(s) ") + recusadas.join(QLatin1Char(','))
                   + QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de NFSes Autorizadas ou "
                                    "Canceladas! "),
               mtWarning, mbOK);
    Abort();
}

// Resend command: it validates, asks for confirmation and sends with the operation buttons
// blocked. Validation comes before the buttons are touched, so its abort leaves them as they were.
void TF_eDoc::gerenciaReenvioemailsNFSe(TQuery* selecao)
{
    verificaSelecaoReenviarEmailNFSe(selecao);
    if (MessageDlg(QStringLiteral("Deseja reenviar o email da NFS-e?"), mtConfirmation, mbYesNo) != mrYes) return;
    RichProgresso->Clear();
    habilitaBotoesOperacao(false, false);
    try {
        gerenciaEnvioemailsNFSe(selecao);
    } catch (...) {
        habilitaBotoesOperacao(true, false);
        throw;
    }
    habilitaBotoesOperacao(true, false);
}

void TF_eDoc::gerenciaEnvioemailsNFSe(TQuery* selecao)
{
    // Goes back to the first row because the validation leaves the selection at its end.
    for (selecao->First(); !selecao->Eof(); selecao->Next())
        enviarEmailNFSe(selecao->FieldByName(QStringLiteral("chave_acesso")).AsString(), selecao->FieldByName(QStringLiteral("id_nota_fiscal")).AsFloat(),
                        selecao->FieldByName(QStringLiteral("id_entidade_dest")).AsFloat(),
                        selecao->FieldByName(QStringLiteral("numero_documento")).AsString(), selecao->FieldByName(QStringLiteral("nome_dest")).AsString());
}

// Sends one invoice to each address registered for its recipient, one request per address. The
// access key isn't used: the manager is addressed by handle. Errors other than an abort are logged
// and not raised, so the loop in gerenciaEnvioemailsNFSe goes on to the next invoice.
void TF_eDoc::enviarEmailNFSe(const QString&, double id, double entidade, const QString& numero, const QString& nome)
{
    try {
        exibirLog(QStringLiteral("Configurando envio de email..."), clBlack);
        exibirLog(QStringLiteral("Carregando parâmetros..."), clBlack);
        ReabreConsulta(*Q_email, {{"ID_ENTIDADE", Variant(entidade)}});
        // With no address the warning is logged and the loop below has nothing to go through; it
        // doesn't count as an error.
        if (Q_email->IsEmpty())
            exibirLog(QStringLiteral("Não existe email cadastrado para destinatário: ") + nome + QStringLiteral(", nota :") + numero, clRed);
        for (Q_email->First(); !Q_email->Eof(); Q_email->Next()) {
            QString texto;
            for (const auto& [campo, valor] :
                 std::initializer_list<std::pair<QString, QString>>{
                     {QStringLiteral("EmailTomador"), Q_email->FieldByName(QStringLiteral("EMAIL")).AsString()},
                     {QStringLiteral("Handle"), obterHandleNFSe(id)},
                     {QStringLiteral("CNPJ"), TextoCampo(*Q_Parametros, QStringLiteral("CNPJ"))},
                     {QStringLiteral("NomeCidade"), cidadeEmpresaNFSe()},
                     {QStringLiteral("EmailCCo"), QString()},
                     {QStringLiteral("EmailCC"), QString()},
                     {QStringLiteral("Assunto"), QStringLiteral("Envio de Nota de Serviço Eletronica - ") + numero},
                     {QStringLiteral("Texto"), QStringLiteral("Segue em anexo o XML e o PDF da Nota de Servico Eletronica, numero documento: ") + numero}})
                texto += campo + QStringLiteral("=") + valor + QStringLiteral("\r\n");
            exibirLog(QStringLiteral("Enviando email..."), clBlack);
            // The lines go as one encoded text, each value inside it encoded by the form.
            const QString retorno = IdHTTP1->Post(ServerURL + QStringLiteral("/ManagerAPIWeb/nfse/email"), QStringList{CodificaURL(texto)});
            exibirLog(QStringLiteral("Recuperando retorno..."), clBlack);
            // An error in the reply must raise before the green line, which reports the e-mail as
            // sent.
            validaException(retorno);
            exibirLog(retorno + QStringLiteral("! Nota: ") + numero + QStringLiteral(" ! Destinatário :") + nome, clGreen);
        }
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        habilitaBotoesOperacao(true, true);
        exibirLog(ExceptionText(e), clRed);
    }
}
