// Service invoices (NFS-e) on the native screen: they do not go through the components
// but to the manager server as TX2 text (the statements and the reply reader are shared
// with the manager screen), one reply line per RPS; resolving consults by integration id
// and then by RPS; the manager's registered or pending ones are discarded there and go
// back to typing. An error of one invoice is logged and the next one goes on.
#include "edoc/common/U_eDocTelaNFe.h"
#include "edoc/common/U_NFSe.h"
#include "edoc/common/U_TX2.h"
#include "edoc/common/U_eDocSetaChaveNFSe.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"

namespace {

// The manager takes fixed city names for the resolve after a send and for the discard,
// whatever the company's own city.
const QString kCidadeResolveNFSeNativo = QStringLiteral("BiriguiSP");
const QString kCidadeDescarteNFSeNativo = QStringLiteral("Birigui");

} // namespace

// Has to run before the first gerarNFSe, which uses these pointers without testing them. The
// queries are created once and then reopened for each invoice with its own id.
void TF_eDoc_Nativo::criarConsultasNFSe()
{
    Q_DadosImpressaoNFSe = NovaConsultaEdoc(this, "Q_DadosImpressaoNFSe", SqlDadosImpressaoNFSe());
    Q_TagsNFSe = NovaConsultaEdoc(this, "Q_TagsNFSe", SqlTagsNFSe());
    Q_TagsNFSeBirigui = NovaConsultaEdoc(this, "Q_TagsNFSeBirigui", SqlTagsNFSeBirigui());
    Q_FaturaNFSe = NovaConsultaEdoc(this, "Q_FaturaNFSe", SqlFaturaNFSe());
    Q_ItensNFSeBirigui = NovaConsultaEdoc(this, "Q_ItensNFSeBirigui", SqlItensNFSeBirigui());
}

// Opens the parameters on demand, so it can be called at any point of the send. The blanks are
// trimmed because the result is compared as a whole with kCidadeLayoutProprioNFSe to choose the
// layout.
QString TF_eDoc_Nativo::cidadeNFSe()
{
    if (!Q_Parametros->Active()) abrirParametros();
    return Q_Parametros->FieldByName(QStringLiteral("cidade")).AsString().trimmed();
}

QString TF_eDoc_Nativo::cnpjNFSe()
{
    if (!Q_Parametros->Active()) abrirParametros();
    return Q_Parametros->FieldByName(QStringLiteral("cnpj")).AsString();
}

// ---------------------------------------------------------------- the TX2 of one NFS-e

void TF_eDoc_Nativo::gerarNFSe(TNFe& nfe)
{
    // The text is built from scratch, since the list is replaced by its opening line, so calling
    // this again for the same object does not double the content. The company's city then picks
    // one of two layouts, which differ in their queries and in the order of the groups.
    const double id = nfe.id_nota;
    nfe.NFe = QStringList{QStringLiteral("INCLUIRRPS")};
    // Opened first because its result is a parameter of the tags query in both layouts.
    ReabreConsulta(*Q_DadosImpressaoNFSe, {{"ID_NOTA_FISCAL", Variant(id)}});
    const QString dados = DadosImpressaoNFSe(*Q_DadosImpressaoNFSe);
    if (cidadeNFSe().toUpper() != kCidadeLayoutProprioNFSe) {
        // Empty print data goes as one blank in this layout and as null in the other. Oracle
        // treats an empty string as null, so the blank is what keeps the parameter from being null
        // here.
        ReabreConsulta(*Q_TagsNFSe, {{"ID_NOTA_FISCAL", Variant(id)}, {"DADOS_IMPRESSAO", Variant(dados.isEmpty() ? QStringLiteral(" ") : dados)}});
        adicionarTags(nfe.NFe, *Q_TagsNFSe);
        gerarTX2ImpressoraNFSe(nfe);
        gerarTX2EmailNFSe(nfe.NFe, id);
        // The printer and e-mail lines come before this closing line, so in the general layout
        // they belong to the RPS group.
        nfe.NFe << QStringLiteral("SALVARRPS");
    } else {
        ReabreConsulta(*Q_TagsNFSeBirigui, {{"ID_NOTA_FISCAL", Variant(id)}, {"DADOS_IMPRESSAO", dados.isEmpty() ? Variant(Null) : Variant(dados)}});
        adicionarTags(nfe.NFe, *Q_TagsNFSeBirigui);
        gerarTX2ImpressoraNFSe(nfe);
        // In this layout the RPS group closes before the titles, the services and the e-mail,
        // which follow it as lines of their own. Moving this line down would put them inside the
        // RPS.
        nfe.NFe << QStringLiteral("SALVARRPS");
        ReabreConsulta(*Q_FaturaNFSe, {{"ID_NOTA_FISCAL", Variant(id)}});
        // The title groups only for an invoice paid in more than one title.
        if (Q_FaturaNFSe->RecordCount() > 1)
            adicionarBlocosTX2(nfe.NFe, QStringLiteral("INCLUIRFATURA"), QStringLiteral("SALVARFATURA"), *Q_FaturaNFSe);
        ReabreConsulta(*Q_ItensNFSeBirigui, {{"ID_NOTA_FISCAL", Variant(id)}});
        adicionarBlocosTX2(nfe.NFe, QStringLiteral("INCLUIRSERVICO"), QStringLiteral("SALVARSERVICO"), *Q_ItensNFSeBirigui);
        gerarTX2EmailNFSe(nfe.NFe, id);
    }
    GravaTX2NFe(nfe, kGravacaoTX2NFeNativo);
}

// The user's printer when the preference asks for one other than the defaults (0 and 1).
void TF_eDoc_Nativo::gerarTX2ImpressoraNFSe(TNFe& nfe)
{
    // Without a loaded preference no line is written. With a preference of 2, for example, the
    // text gains "IMPRESSORA=" and the name stored for the user.
    if (!Q_UsuarioPreferencias->Active() || Q_UsuarioPreferencias->IsEmpty()) return;
    const TField& utiliza = Q_UsuarioPreferencias->FieldByName(QStringLiteral("utiliza_impressao_edoc"));
    if (utiliza.IsNull() || utiliza.AsInteger() == 0 || utiliza.AsInteger() == 1) return;
    nfe.NFe << QStringLiteral("IMPRESSORA=") + Q_UsuarioPreferencias->FieldByName(QStringLiteral("IMPRESSORA")).AsString();
}

// ---------------------------------------------------------------- replies and states

TRetornoManager TF_eDoc_Nativo::lerRetornoNFSe(const QString& linha) { return LeRetornoLinhaNFSe(linha, delimitador); }

// The manager answers a search without results with a text containing "nenhum", compared here in
// capitals. Everything else counts as found, an error text included, so errors have to be caught
// by validaException and not by this test.
bool TF_eDoc_Nativo::encontrouNFSe(const QString& retorno) const { return !retorno.toUpper().contains(QStringLiteral("NENHUM")); }

// Turns the situation letter of the reply into the matching change in the database, under the
// invoice id that came in the reply itself. A letter outside A, G, C, P and D changes nothing.
void TF_eDoc_Nativo::atualizarSituacaoNFSe(const TRetornoManager& retorno)
{
    const double id = retorno.id_documento;
    const QString& s = retorno.situacao;
    if (s == QStringLiteral("A")) {
        setarNFeAutorizada(retorno.protocolo, retorno.dataAutorizacao, QStringLiteral("A"), id);
    } else if (s == QStringLiteral("G")) {
        setarNFeDenegada(id);
    } else if (s == QStringLiteral("C")) {
        setarSituacaoNFeCancelada(id, retorno.protocoloCancelamento, retorno.dataCancelamento, retorno.xmlDestinatario);
    } else if (s == QStringLiteral("P")) {
        setarNFeEmProcessamento(id);
    } else if (s == QStringLiteral("D")) {
        // The manager's copy is discarded before the invoice goes back to typing. If the discard
        // fails, its exception leaves the invoice's state as it was, so an invoice does not become
        // editable while the manager still holds it.
        descartarNFSe(id);
        setarNFeEmDigitacao(id);
    }
}

// One reply line checked, read, applied and logged.
void TF_eDoc_Nativo::aplicarRetornoNFSe(const QString& linha)
{
    // Checked first so that an error line never reaches the database. The log comes last and
    // therefore shows only a result already applied.
    validaException(linha);
    const TRetornoManager r = lerRetornoNFSe(linha);
    atualizarSituacaoNFSe(r);
    exibirRetornoDocumento(r, QStringLiteral("NFS-e"));
}

QString TF_eDoc_Nativo::consultarNFSePorHandle(const QString& handle)
{
    return ManagerGet(CaminhoConsultaNFSe() + QStringLiteral("&visao=TspdNFSe&Filtro=handle=") + CodificaURL(handle));
}

// The integration id is the invoice's own id written as a whole number, the same value that
// buscarHandleNFSe searches for.
QString TF_eDoc_Nativo::consultarNFSePorIntegracao(const QString& id)
{
    return ManagerGet(CaminhoConsultaNFSe() + QStringLiteral("&visao=TspdNFSe&Filtro=idintegracao=") + CodificaURL(id));
}

// The "+" signs stand for blanks in the address, so number 15 of series 1 ends as
// "+and+nrps=15+and+serie=1". Only the values pass through CodificaURL; encoding the entire filter
// would change the separators too.
QString TF_eDoc_Nativo::consultarNFSePorRps(const QString& cnpj, const QString& numero, const QString& serie)
{
    return ManagerGet(CaminhoConsultaNFSe() + QStringLiteral("&Visao=TspdNFSe&Filtro=cnpj=") + CodificaURL(cnpj) + QStringLiteral("+and+nrps=")
                      + CodificaURL(numero) + QStringLiteral("+and+serie=") + CodificaURL(serie));
}

// The manager has the RPS already: it is followed up by the number and series it names.
QString TF_eDoc_Nativo::consultarNFSeExistente(const QString& linha)
{
    // A line holding "rps(15)" and "série(1)" is thus looked up as number 15, series 1, under the
    // company's CNPJ.
    return consultarNFSePorRps(cnpjNFSe(), EntreParentesesNFSe(linha, QStringLiteral("rps(")), EntreParentesesNFSe(linha, QStringLiteral("série(")));
}

QString TF_eDoc_Nativo::buscarHandleNFSe(double id)
{
    const QString cnpj = cnpjNFSe();
    // The cast to a whole number is needed because QString::number on a double keeps six
    // significant digits by default: 12345678 would become "1.23457e+07" and match no invoice.
    const QString integracao = QString::number(qint64(id));
    const QString resposta = ManagerGet(QStringLiteral("/ManagerAPIWeb/nfse/consulta?limite=1&Campos=handle&Visao=TspdNFSe&Filtro=cnpj=")
                                        + CodificaURL(cnpj) + QStringLiteral("+and+idintegracao=") + integracao);
    // Not found is an error here and not an empty result, because discarding and e-mailing both
    // need a handle to send on.
    if (resposta.toUpper().contains(QStringLiteral("NENHUM")))
        throw Exception(QStringLiteral("NFSe não encontrada no Manager e-Doc! CNPJ ") + cnpj + QStringLiteral("Código Integração: ") + integracao);
    return resposta.trimmed();
}

// Looks up the handle first, since the manager discards by handle and not by invoice id. EAbort
// passes through unwrapped and so stays silent, while other failures get a prefix that tells at
// which step they happened.
void TF_eDoc_Nativo::descartarNFSe(double id)
{
    try {
        const QString handle = buscarHandleNFSe(id);
        validaException(ManagerPost(QStringLiteral("/ManagerAPIWeb/nfse/descarta"),
                                    {{QStringLiteral("NomeCidade"), kCidadeDescarteNFSeNativo}, {QStringLiteral("handle"), handle}}));
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Problemas ao descartar NFse do Manager e-Doc!") + ExceptionText(e));
    }
}

// ---------------------------------------------------------------- send

void TF_eDoc_Nativo::processarEnvioNFSe(TQuery* selecao)
{
    // The boletos and the new marking come only after the batch has gone through, because an
    // exception from enviarLoteNFSe jumps over both. Such an error is logged in red and not passed
    // on, except EAbort, which must be caught before the general handler to keep its meaning.
    if (!validarAcaoNFe(QLatin1Char('E'))) return;
    try {
        RichProgresso->Clear();
        enviarLoteNFSe(selecao);
        exibirLog(QString(), clBlack);
        gerarBoletosAposEnvio(selecao);
        marcarSelecionados(selecao);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        exibirLog(ExceptionText(e), clRed);
    }
}

// All selected invoices go to the manager as one text in a single request, and the reply is then
// read line by line. The heading lines come once at the top, and the standard's name is left out
// for the city that has its own layout.
void TF_eDoc_Nativo::enviarLoteNFSe(TQuery* selecao)
{
    exibirLog(QStringLiteral("Montando lote de envio NFSe..."), clBlack);
    const QString cidade = cidadeNFSe();
    QStringList lote{QStringLiteral("formato=tx2")};
    if (cidade.toUpper() != kCidadeLayoutProprioNFSe) lote << QStringLiteral("padrao=TecnoNFSe");
    lote << QStringLiteral("nomecidade=") + cidade;
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
        TNFe nfe;
        nfe.id_nota = selecao->FieldByName(QStringLiteral("id_nota_fiscal")).AsInteger();
        setarNFeEmProcessamento(nfe.id_nota);
        atualizarNumeracaoNFe(selecao);
        // Comes after the state and the numbering have been updated, because gerarNFSe queries the
        // database again by the invoice id.
        gerarNFSe(nfe);
        lote << nfe.NFe;
        exibirLog(QStringLiteral("NFSe ") + selecao->FieldByName(QStringLiteral("numero_documento")).AsString() + QStringLiteral(" adicionada ao lote."),
                  clBlack);
    }
    exibirLog(QStringLiteral("Enviando Lote...aguardando retorno..."), clBlack);
    const QString resposta = ManagerPost(QStringLiteral("/ManagerAPIWeb/nfse/envia"), {{QStringLiteral("arquivo"), textoTX2(lote)}});
    TRetornoLoteNFSeTela r;
    r.jaExiste = [this](const QString& linha) { return consultarNFSeExistente(linha); };
    // A line that begins with the delimiter, or holds none, ends the reply.
    r.handle = [this](const QString& linha) {
        // With ";" as the delimiter, "57;15;1" gives the handle "57".
        const int p = delimitador.isEmpty() ? -1 : linha.indexOf(delimitador);
        return p >= 0 ? linha.left(p).trimmed() : QString();
    };
    // Expects selecao to stand on the invoice the handle belongs to, as its number is shown in the
    // form. After the user closes the form the manager is told to resolve the handle, and the same
    // handle is consulted at once, so the line returned carries the state after the resolve.
    r.resolve = [this, selecao](const QString& handle) {
        TF_eDocSetaChaveNFSe chave(this);
        chave.edNFSe->Text(selecao->FieldByName(QStringLiteral("numero_documento")).AsString());
        chave.ShowModal();
        ManagerPost(QStringLiteral("/ManagerAPIWeb/nfse/resolve"), {{QStringLiteral("NomeCidade"), kCidadeResolveNFSeNativo}, {QStringLiteral("Handle"), handle}});
        return consultarNFSePorHandle(handle);
    };
    r.aplica = [this](const QString& linha) { aplicarRetornoNFSe(linha); };
    r.remarca = [this](TQuery* s) { marcarSelecionados(s); };
    LeRetornoLoteNFSeTelaEdoc(*this, selecao, resposta, r);
}

// ---------------------------------------------------------------- resolve

void TF_eDoc_Nativo::processarResolucaoNFSe(TQuery* selecao)
{
    // Follows the same pattern as the send, with the action letter R and without the boletos.
    if (!validarAcaoNFe(QLatin1Char('R'))) return;
    try {
        RichProgresso->Clear();
        resolverNFSe(selecao);
        exibirLog(QString(), clBlack);
        marcarSelecionados(selecao);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        exibirLog(ExceptionText(e), clRed);
    }
}

void TF_eDoc_Nativo::resolverNFSe(TQuery* selecao)
{
    // The search by integration id comes first, and the one by number and series is the fallback.
    // Lines found are applied by the same method as the replies of a send, so both paths change
    // the state alike.
    ResolveNFSeTelaEdoc(*this, selecao,
                        {[this](double id) { return consultarNFSePorIntegracao(QString::number(qint64(id))); },
                         [this](TQuery& s) {
                             const QString resposta = consultarNFSePorRps(cnpjNFSe(), s.FieldByName(QStringLiteral("numero_documento")).AsString(),
                                                                          s.FieldByName(QStringLiteral("serie")).AsString());
                             // An error reply does not contain "nenhum", so encontrouNFSe would
                             // take it for a found invoice. Checking it here stops that.
                             validaException(resposta);
                             return resposta;
                         },
                         [this](const QString& resposta) { return encontrouNFSe(resposta); },
                         [this](const QString& linha) { aplicarRetornoNFSe(linha); }, [this](double id) { setarNFeEmDigitacao(id); },
                         [this](TQuery* s) { marcarSelecionados(s); }});
}

// ---------------------------------------------------------------- e-mail

void TF_eDoc_Nativo::enviarEmailNFSe(double id, const QString& nome, const QString& numero, double entidade)
{
    try {
        const QString assunto = QStringLiteral("Envio de Nota de Serviço Eletronica - ") + numero;
        const QString texto = QStringLiteral("Segue em anexo o XML e o PDF da Nota de Servico Eletronica, numero documento: ") + numero;
        exibirLog(QStringLiteral("Configurando envio de email..."), clBlack);
        exibirLog(QStringLiteral("Carregando parâmetros..."), clBlack);
        Q_email->Close();
        Q_email->ParamByName(QStringLiteral("ID_ENTIDADE")).AsFloat(entidade);
        Q_email->ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(Q_Parametros->FieldByName(QStringLiteral("codigo_empresa")).AsVariant());
        Q_email->Open();
        // This only warns: the loop below has no rows to go through, and the method ends without
        // sending.
        if (Q_email->IsEmpty())
            exibirLog(QStringLiteral("Não existe email cadastrado para destinatário: ") + nome + QStringLiteral(", nota :") + numero, clRed);
        // One request goes out for each address registered. The try block surrounds the whole
        // loop, so a refused address ends the sending for this invoice and the remaining ones are
        // not tried.
        for (Q_email->First(); !Q_email->Eof(); Q_email->Next()) {
            const std::vector<std::pair<QString, QString>> campos{{QStringLiteral("EmailTomador"), Q_email->FieldByName(QStringLiteral("EMAIL")).AsString()},
                                                                  {QStringLiteral("Handle"), buscarHandleNFSe(id)},
                                                                  {QStringLiteral("CNPJ"), cnpjNFSe()},
                                                                  {QStringLiteral("NomeCidade"), cidadeNFSe()},
                                                                  {QStringLiteral("EmailCCo"), QString()},
                                                                  {QStringLiteral("EmailCC"), QString()},
                                                                  {QStringLiteral("Assunto"), assunto},
                                                                  {QStringLiteral("Texto"), texto}};
            exibirLog(QStringLiteral("Enviando email..."), clBlack);
            const QString retorno = ManagerPost(QStringLiteral("/ManagerAPIWeb/nfse/email"), campos);
            exibirLog(QStringLiteral("Recuperando retorno..."), clBlack);
            validaException(retorno);
            exibirLog(retorno.trimmed() + QStringLiteral("! Nota: ") + numero + QStringLiteral(" ! Destinatário :") + nome, clGreen);
        }
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // The error ends here in the log, which lets gerenciaEnvioemailsNFSe continue with the
        // next invoice.
        habilitarBotoes(true, true);
        exibirLog(ExceptionText(e), clRed);
    }
}

// Reads from the current row on, so the caller must go to the first one before. The refused
// numbers are gathered so that one message names them all, and a single refused invoice stops the
// whole selection through Abort(). The query is left at its end.
void TF_eDoc_Nativo::verificaSelecaoReenviarEmailNFSe(TQuery* selecao)
{
    int linhas = 0;
    QStringList recusadas;
    for (; !selecao->Eof(); selecao->Next()) {
        ++linhas;
        const QString situacao = selecao->FieldByName(QStringLiteral("situacao")).AsString();
        if (!situacao.startsWith(QLatin1Char('A')) && !situacao.startsWith(QLatin1Char('C')))
            recusadas << selecao->FieldByName(QStringLiteral("numero_documento")).AsString();
    }
    if (!recusadas.isEmpty()) {
        MessageDlg(QStringLiteral("Para a(s) NFSe(s) ") + recusadas.join(QLatin1Char(','))
                       + QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de NFSes Autorizadas "
                                        "ou Canceladas! "),
                   mtWarning, mbOK);
        Abort();
    }
    if (linhas == 0) {
        MessageDlg(QStringLiteral("Atenção! Selecione uma NFS-e para prosseguir! "), mtWarning, mbOK);
        Abort();
    }
}

// The selection is checked before the question, and a refusal there leaves by EAbort with the
// progress box untouched.
void TF_eDoc_Nativo::gerenciaReenvioemailsNFSe(TQuery* selecao)
{
    selecao->First();
    verificaSelecaoReenviarEmailNFSe(selecao);
    if (MessageDlg(QStringLiteral("Deseja reenviar o email da NFS-e?"), mtConfirmation, mbYesNo) != mrYes) return;
    RichProgresso->Clear();
    gerenciaEnvioemailsNFSe(selecao);
}

// Sends without looking at the situation of the invoices, which is checked beforehand in
// gerenciaReenvioemailsNFSe. The selection is rewound because that check leaves it at the end.
void TF_eDoc_Nativo::gerenciaEnvioemailsNFSe(TQuery* selecao)
{
    habilitarBotoes(false, false);
    // The destructor gives the buttons back on every way out, including an EAbort, which
    // enviarEmailNFSe passes on.
    struct THabilitaNoFim {
        TF_eDoc_Nativo& tela;
        ~THabilitaNoFim() { tela.habilitarBotoes(true, false); }
    } habilita{*this};
    for (selecao->First(); !selecao->Eof(); selecao->Next())
        enviarEmailNFSe(selecao->FieldByName(QStringLiteral("id_nota_fiscal")).AsFloat(), selecao->FieldByName(QStringLiteral("nome_dest")).AsString(),
                        selecao->FieldByName(QStringLiteral("numero_documento")).AsString(),
                        selecao->FieldByName(QStringLiteral("id_entidade_dest")).AsFloat());
}
