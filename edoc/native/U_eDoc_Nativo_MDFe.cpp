// MDF-e on the native screen: the TX2 text (the tag queries and the walk over the groups
// are the manager screen's too, edoc/common/U_TX2MDFe), the technical notes in force,
// the send of the selection one synchronous request at a time under one batch number per
// press, the resolve by consultation and the writers of each SEFAZ answer.
#include "xml/retornos/U_RetornoSefaz.h"
#include "edoc/common/U_TX2.h"
#include "edoc/common/U_TX2MDFe.h"
#include "edoc/common/U_eDoc_MDFeComum.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grids.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_SQL.h"
#include <QtCore/QFile>
#include <memory>

namespace {

// Closes the head query when the text is built, also on failure.
struct TFechaCabecalhoMDFeNativo {
    TQuery& q;
    ~TFechaCabecalhoMDFeNativo() { q.Close(); }
};

} // namespace

void TF_eDoc_Nativo::criarConsultasMDFe()
{
    CriaConsultasTagsMDFe(*this);
    // The billing addresses of the manifest's recipients (of its CT-e, its invoices and its
    // other documents) and of its issuer, with the company's mail settings.
    CriaConsultaTransporte(this, Q_MDFeEmail, "Q_MDFeEmail",
                                 {"SELECT DISTINCT EE.EMAIL, P.SERVIDOR_SMTP, P.EMAIL_REMETENTE, P.PORTA_SMTP, P.USUARIO_AUT_SMTP, P.SENHA_EMAIL",
                                  "  FROM NORVA_VEN.ENTIDADE_EMAIL EE, NORVA_NFE.PARAMETROS P",
                                  " WHERE EE.TIPO_MAIL = 'FA' AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA",
                                  "   AND EE.ID_ENTIDADE IN (SELECT C.DESTINATARIO_ID_ENTIDADE FROM NORVA_FIS.MDFE_DOCUMENTO D, NORVA_FIS.CTE C",
                                  "                           WHERE D.ID_MDFE = :ID_MDFE AND C.ID_CTE = D.ID_CTE",
                                  "                          UNION SELECT NF.ID_ENTIDADE_DEST FROM NORVA_FIS.MDFE_DOCUMENTO D, NORVA_NFE.NOTA_FISCAL NF",
                                  "                           WHERE D.ID_MDFE = :ID_MDFE AND NF.ID_NOTA_FISCAL = D.ID_NOTA_FISCAL",
                                  "                          UNION SELECT D.DESTINATARIO_ID_ENTIDADE FROM NORVA_FIS.MDFE_DOCUMENTO D",
                                  "                           WHERE D.ID_MDFE = :ID_MDFE AND D.ID_CTE IS NULL AND D.ID_NOTA_FISCAL IS NULL",
                                  "                          UNION SELECT M.EMITENTE_ID_ENTIDADE FROM NORVA_FIS.MDFE M WHERE M.ID_MDFE = :ID_MDFE)"});
}

// ---------------------------------------------------------------- technical notes

bool TF_eDoc_Nativo::buscarEmpresaModeloMDFe(double id_mdfe, Variant& empresa, QString& modelo)
{
    TQuery q(kDataBase);
    q.SQL.Add(QStringLiteral("SELECT M.CODIGO_EMPRESA, NVL(M.MODELO_CODIGO_DOCUMENTO, '58') MODELO FROM NORVA_FIS.MDFE M WHERE M.ID_MDFE = :id_mdfe"));
    q.ParamByName(QStringLiteral("id_mdfe")).AsFloat(id_mdfe);
    q.Open();
    if (q.IsEmpty()) return false;
    empresa = q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsVariant();
    modelo = q.FieldByName(QStringLiteral("MODELO")).AsString();
    return true;
}

TDateTime TF_eDoc_Nativo::buscarDataVigenciaNotaTecnicaMDFe(const QString& codigo, double versao, double id_mdfe)
{
    Variant empresa;
    QString modelo;
    if (!buscarEmpresaModeloMDFe(id_mdfe, empresa, modelo)) return EncodeDate(2021, 1, 1);
    return buscarVigenciaNotaTecnica(codigo, modelo, letraAmbienteNFe(), versao, empresa);
}

int TF_eDoc_Nativo::notaTecnicaVigenteMDFe(const QString& codigo, double versao, double id_mdfe)
{
    // In force from the day after the layout's first date up to the server's moment.
    const TDateTime vigencia = buscarDataVigenciaNotaTecnicaMDFe(codigo, versao, id_mdfe);
    return vigencia.value > EncodeDate(2021, 1, 1).value && vigencia.value <= DataServidor().value ? 1 : 0;
}

int TF_eDoc_Nativo::notaTecnica2021001Vigente(double id_mdfe) { return notaTecnicaVigenteMDFe(QStringLiteral("2021.001"), 1.01, id_mdfe); }

// ---------------------------------------------------------------- TX2

double TF_eDoc_Nativo::buscarNumeroLoteMDFe() { return ProximoSequencial(QStringLiteral("norva_fis.sq_mdfe_numero_lote")); }

void TF_eDoc_Nativo::gerarTX2MDFe(TMDFe& mdfe, double lote)
{
    mdfe.MDFe.clear();
    if (!Q_Parametros->Active()) abrirParametros();
    const QString hash = NumeroCampo(*Q_Parametros, QStringLiteral("ENVIA_HASH_RESP_TECNICO")) == 1
                             ? hashCSRTResponsavelTecnico(mdfe.chave_acesso)
                             : QString();
    QStringList l;
    {
        TFechaCabecalhoMDFeNativo fecha{*Q_TagsMDFe};
        ReabreConsulta(*Q_TagsMDFe, {{"id_mdfe", Variant(mdfe.id_mdfe)}, {"hashCSRT", Variant(hash)}});
        const QString chave = Q_TagsMDFe->IsEmpty() ? QString() : Q_TagsMDFe->FieldByName(QStringLiteral("id_3")).AsString().mid(4, 44);
        if (chave.trimmed().isEmpty()) throw Exception(QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
        mdfe.chave_acesso = chave;
        l << QStringLiteral("incluirenviMDFe") << QStringLiteral("idLote=") + QString::number(qint64(lote)) << QStringLiteral("versao=3.00");
        adicionarCamposTX2(l, *Q_TagsMDFe);
        l << QStringLiteral("salvarenviMDFe");
    }
    EscreveGruposTX2MDFeTela(*this, l, mdfe.id_mdfe, notaTecnica2021001Vigente(mdfe.id_mdfe),
                          notaTecnicaVigenteMDFe(QStringLiteral("2021.002"), 1.02, mdfe.id_mdfe),
                          notaTecnicaVigenteMDFe(QStringLiteral("2022.001"), 1, mdfe.id_mdfe));
    mdfe.MDFe = l;
    gravarTX2MDFe(mdfe);
}

void TF_eDoc_Nativo::gravarTX2MDFe(const TMDFe& mdfe) { GravaTX2Transporte(kSqlGravaTX2MDFe, "id_mdfe", mdfe.id_mdfe, mdfe.MDFe); }

// ---------------------------------------------------------------- send

bool TF_eDoc_Nativo::validarAcaoMDFe(QChar operacao)
{
    const bool envio = operacao == QLatin1Char('E');
    if (Q_MDFeSelecionado->IsEmpty()) {
        MessageDlg(QStringLiteral("Atenção! Selecione um MDFe para prosseguir! "), mtWarning, mbOK);
        return false;
    }
    const QString exigida = envio ? QStringLiteral("D") : QStringLiteral("P");
    for (Q_MDFeSelecionado->First(); !Q_MDFeSelecionado->Eof(); Q_MDFeSelecionado->Next())
        if (Q_MDFeSelecionado->FieldByName(QStringLiteral("SITUACAO_MDFE")).AsString() != exigida) {
            MessageDlg(envio ? QStringLiteral("Atenção! Somente é permitido enviar MDFe em Digitação!\rUtilize o botão resolver caso tenha MDFe em "
                                              "Processamento.")
                             : QStringLiteral("Atenção! Somente é permitido resolver MDFe em Processamento!\rUtilize o botão enviar caso tenha MDFe "
                                              "em Digitação."),
                       mtWarning, mbOK);
            return false;
        }
    if (envio && retornaFormaEmissaoMDFe().codigo == 2 && retornaMotivoContingencia().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "), mtWarning, mbOK);
        return false;
    }
    return true;
}

void TF_eDoc_Nativo::verificarNotasMDFe(TQuery* selecao)
{
    TQuery q(kDataBase);
    q.SQL.Add(QStringLiteral("SELECT COUNT(*) QTDE FROM NORVA_FIS.MDFE M, NORVA_MAT.NOTA_SAIDA NS, NORVA_NFE.NOTA_FISCAL NF"));
    q.SQL.Add(QStringLiteral(" WHERE M.ID_MDFE = :id_mdfe AND NS.SEQUENCIAL_ROMANEIO = M.SEQUENCIAL_ROMANEIO AND NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL"));
    q.SQL.Add(QStringLiteral("   AND NVL(NF.SITUACAO, ' ') NOT IN ('A', 'T', 'C') AND NOT (NF.SITUACAO = 'D' AND NVL(NF.FORMA_EMISSAO, 1) = 2)"));
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
        q.Close();
        q.ParamByName(QStringLiteral("id_mdfe")).AsFloat(selecao->FieldByName(QStringLiteral("ID_MDFE")).AsFloat());
        q.Open();
        if (q.Fields[0].AsInteger() > 0)
            Recusa(QStringLiteral("Atenção! Não foi possível transmitir MDFe: Documento ") + selecao->FieldByName(QStringLiteral("NUMERO_MDFE")).AsString()
                           + QStringLiteral("\rPossui nota(s) em que a situação não está Autorizada, Cancelada ou Contingência."), mtWarning);
    }
}

void TF_eDoc_Nativo::processarEnvioMDFe(TQuery* selecao)
{
    verificarNotasMDFe(selecao);
    if (!validarAcaoMDFe(QLatin1Char('E'))) return;
    ExecutaRemarcandoNaTela(
        *this, [&] {
            RichProgresso->Clear();
            TRetornoManager retorno;
            enviarLoteMDFe(selecao, retorno);
            exibirLog(QString(), clBlack);
            atualizarSelecaoMDFe({});
        },
        [&] { atualizarSelecaoMDFe({}); }, TRemarcacao::NaFalhaSemAbort);
}

void TF_eDoc_Nativo::enviarLoteMDFe(TQuery* selecao, TRetornoManager& retorno)
{
    exibirLog(QStringLiteral("Montando lote de envio MDFe..."), clBlack);
    const double lote = buscarNumeroLoteMDFe();
    // The rows as the grid shows them, groups expanded, each found in the selection by its
    // id; the first failure ends the walk.
    for (const Variant& linha : LinhasMarcadas(*cxGridDBTVMDFe, QStringLiteral("ID_MDFE"))) {
        if (!selecao->Locate(QStringLiteral("ID_MDFE"), linha)) continue;
        TMDFe mdfe;
        QStringList tx2{QStringLiteral("Formato=tx2")};
        mdfe.id_mdfe = selecao->FieldByName(QStringLiteral("ID_MDFE")).AsInteger();
        mdfe.chave_acesso = selecao->FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString();
        const QString chaveLinha = mdfe.chave_acesso;
        setarFormaEmissaoMDFe(mdfe);
        setarMDFeEmProcessamento(mdfe.id_mdfe);
        gerarTX2MDFe(mdfe, lote);
        tx2 << mdfe.MDFe;
        exibirLog(QStringLiteral("MDFe ") + selecao->FieldByName(QStringLiteral("NUMERO_MDFE")).AsString() + QStringLiteral(" adicionado ao lote."),
                  clBlack);
        exibirLog(QStringLiteral("Enviando Lote...aguardando retorno da SEFAZ"), clBlack);
        const QString xml = spdMDFe->ConverterTx2ParaXml(textoTX2(tx2));
        const QString assinado = spdMDFe->AssinarMDFe(xml);
        const QString resposta = spdMDFe->EnviarMDFeSincrono(assinado);
        validaException(resposta);
        TRetornoManager lido;
        LeRetornoEnvioCTeMDFe(resposta, lido);
        std::unique_ptr<QStringList> xmlResposta(lido.XML);
        lido.XML = nullptr;
        LeSituacaoProtocoloCTeMDFe(resposta, lido);
        if (lido.chaveAcesso.isEmpty()) lido.chaveAcesso = chaveLinha;
        const QString arquivo = spdMDFe->GetDiretorioXmlDestinatario() + chaveLinha + QStringLiteral("-mdfe.xml");
        if (QFile::exists(arquivo)) {
            QFile f(arquivo);
            if (f.open(QIODevice::ReadOnly)) setarXMLMDFe(mdfe.id_mdfe, QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')));
        }
        tratarRetornoDocumento(mdfe.id_mdfe, lido, retorno, retornaFormaEmissaoMDFe().descricao);
        atualizarSituacaoMDFe(retorno, false);
        exibirRetornoMDFe(retorno);
    }
    selecionarMDFe();
    verificaSelecaoReenviarEmailMDFe(Q_MDFeSelecionado, true);
    gerenciaReenvioEmailsMDFe(Q_MDFeSelecionado, true);
}

void TF_eDoc_Nativo::exibirRetornoMDFe(const TRetornoManager& retorno)
{
    const QString& s = retorno.situacao;
    const QString inicio = QStringLiteral("MDFe: ") + retorno.numero_documento + QStringLiteral(" : Resultado: ");
    if (s == QStringLiteral("C") || (s == QStringLiteral("P") && retorno.descricaoFormaEmissao == QStringLiteral("CONTINGENCIA"))) {
        exibirLog(inicio + retorno.descricaoRetorno, clGreen);
        return;
    }
    const QString texto = inicio + retorno.codigoRetorno.trimmed() + QStringLiteral("  ") + retorno.descricaoRetorno;
    if (s == QStringLiteral("P") || s == QStringLiteral("D") || s == QStringLiteral("G")) exibirLog(texto, clRed);
    else if (s == QStringLiteral("A") || s == QStringLiteral("E")) exibirLog(texto, clGreen);
    else exibirLog(texto, clBlack);
}

// ---------------------------------------------------------------- resolve

void TF_eDoc_Nativo::consultarMDFe(const QString& chave, TRetornoManager& retorno, double id)
{
    const QString resposta = spdMDFe->ConsultarMDFe(chave);
    TRetornoManager lido;
    LeRetornoConsultaComponente(resposta, chave, QStringLiteral("chMDFe"), lido);
    std::unique_ptr<QStringList> xml(lido.XML);
    montarRetornoDocumento(lido, retorno, id);
}

void TF_eDoc_Nativo::processarResolucaoMDFe(TQuery* selecao)
{
    if (!PermiteResolveNoModoNormal(telaEdoc(), retornaFormaEmissaoMDFe().codigo)) return;
    if (!validarAcaoMDFe(QLatin1Char('R'))) return;
    ExecutaRemarcandoNaTela(
        *this, [&] {
            for (selecao->First(); !selecao->Eof(); selecao->Next()) {
                TRetornoManager retorno;
                resolverMDFe(selecao->FieldByName(QStringLiteral("ID_MDFE")).AsFloat(), selecao->FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString(),
                             retorno);
                exibirLog(QString(), clBlack);
            }
            atualizarSelecaoMDFe({});
        },
        [&] { atualizarSelecaoMDFe({}); }, TRemarcacao::NaFalhaSemAbort);
}

void TF_eDoc_Nativo::resolverMDFe(double id, const QString& chave, TRetornoManager& retorno)
{
    try {
        exibirLog(QStringLiteral("Consultando MDFe ..."), clBlack);
        TRetornoManager consultado;
        consultarMDFe(chave, consultado, id);
        const QString s = consultado.situacao.toUpper();
        if (s.isEmpty() || s == QStringLiteral("P") || s == QStringLiteral("REGISTRADA") || s == QStringLiteral("ENVIADA")
            || s == QStringLiteral("REJEITADA")) {
            exibirLog(QStringLiteral("Setando parâmetros ..."), clBlack);
            exibirLog(QStringLiteral("Resolvendo MDFe..."), clBlack);
            TRetornoManager entrada = consultado;
            entrada.situacao = consultado.codigoRetorno;
            entrada.descricaoSituacao = consultado.descricaoRetorno;
            tratarRetornoDocumento(id, entrada, consultado, QString());
        }
        exibirLog(QStringLiteral("Processando retorno..."), clBlack);
        atualizarSituacaoMDFe(consultado, true);
        exibirRetornoMDFe(consultado);
        retorno = consultado;
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        exibirLog(ExceptionText(e), clRed);
    }
}

// ---------------------------------------------------------------- state writes

void TF_eDoc_Nativo::atualizarSituacaoMDFe(const TRetornoManager& retorno, bool fromResolve)
{
    const QString& s = retorno.situacao;
    const double id = retorno.id_documento;
    if (s == QStringLiteral("E")) setarMDFeEncerrada(retorno);
    else if (s == QStringLiteral("A")) setarMDFeAutorizada(retorno);
    else if (s == QStringLiteral("G")) setarSituacaoMDFeDenegado(id);
    else if (s == QStringLiteral("C")) setarSituacaoMDFeCancelado(retorno.chaveAcesso, retorno.xmlDestinatario, retorno.dataCancelamento, id);
    else if (s == QStringLiteral("P")) setarMDFeEmProcessamento(id);
    else if (s == QStringLiteral("D") && fromResolve) setarSituacaoMDFeDigitacao(id);
}

void TF_eDoc_Nativo::setarMDFeEmProcessamento(double id_mdfe) { GravaMDFeProcessamento(id_mdfe); }

void TF_eDoc_Nativo::setarMDFeAutorizada(const TRetornoManager& retorno) { GravaMDFeAutorizada(retorno); }

void TF_eDoc_Nativo::setarSituacaoMDFeDenegado(double id_mdfe) { GravaMDFeDenegada(id_mdfe); }

void TF_eDoc_Nativo::setarSituacaoMDFeCancelado(const QString&, const QString& xml, const QString& dataCancelamento, double id_mdfe)
{
    ExecutaPassoTransporte(QStringLiteral("BEGIN NORVA.PKG_RPL.ENABLE_REPLICATION_MODE;"
                                          " UPDATE NORVA_FIS.MDFE SET SITUACAO_MDFE = 'C', USUARIO_CANCELAMENTO = USER,"
                                          " XML_CANCELAMENTO = NVL(:xml, XML_CANCELAMENTO),"
                                          " DATA_CANCELAMENTO = TO_DATE(:data_cancelamento, 'DD/MM/YYYY HH24:MI:SS') WHERE ID_MDFE = :id_mdfe;"
                                          " NORVA.PKG_RPL.DISABLE_REPLICATION_MODE; EXCEPTION WHEN OTHERS THEN NORVA.PKG_RPL.DISABLE_REPLICATION_MODE; RAISE; END;"),
                           {{QStringLiteral("xml"), xml.isEmpty() ? Variant() : Variant(xml)},
                            {QStringLiteral("data_cancelamento"), Variant(dataCancelamento)},
                            {QStringLiteral("id_mdfe"), Variant(id_mdfe)}},
                           QStringLiteral("Problemas ao setar a MDFe Cancelado\r"));
}

void TF_eDoc_Nativo::setarSituacaoMDFeDigitacao(double id_mdfe) { GravaMDFeDigitacao(id_mdfe); }

void TF_eDoc_Nativo::setarMDFeEncerrada(const TRetornoManager& retorno) { GravaMDFeEncerrada(retorno); }

void TF_eDoc_Nativo::setarXMLMDFe(double id_mdfe, const QStringList& xml)
{
    const QString texto = xml.join(QLatin1Char('\n'));
    if (texto.trimmed().isEmpty()) return;
    GravaXmlTransporte(kSqlGravaXmlMDFe, "id_mdfe", id_mdfe, texto, QStringLiteral("Problemas ao setar o XML no MDFe!\r"));
}

// ---------------------------------------------------------------- e-mail and export

void TF_eDoc_Nativo::verificaSelecaoReenviarEmailMDFe(TQuery* selecao, bool pEnviandoAposAutorizacao)
{
    if (pEnviandoAposAutorizacao) return;
    RecusaSelecaoForaDasSituacoes(*selecao, QStringLiteral("SITUACAO_MDFE"), QStringLiteral("NUMERO_MDFE"), {QStringLiteral("A")},
                                  QStringLiteral("Para a(s) mdfe(s) "),
                                  QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de MDFes Autorizadas! "),
                                  kSelecioneMDFe);
}

void TF_eDoc_Nativo::gerenciaReenvioEmailsMDFe(TQuery* selecao, bool pEnviandoAposAutorizacao)
{
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
        if (pEnviandoAposAutorizacao && selecao->FieldByName(QStringLiteral("SITUACAO_MDFE")).AsString() != QStringLiteral("A")) continue;
        enviarEmailMDFe(selecao->FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString(), selecao->FieldByName(QStringLiteral("ID_MDFE")).AsFloat(),
                        !pEnviandoAposAutorizacao, selecao->FieldByName(QStringLiteral("ARQUIVO_MDFE")).AsString().split(QLatin1Char('\n')),
                        selecao->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsVariant(), selecao->FieldByName(QStringLiteral("NUMERO_MDFE")).AsString());
    }
}

void TF_eDoc_Nativo::enviarEmailMDFe(const QString& chave, double id_mdfe, bool exibirProgresso, const QStringList& xml, const Variant& empresa,
                                     const QString& numero)
{
    try {
        const TArquivosEmailTransporte arquivos = PreparaArquivosEmailTransporte(GetNomeDiretorioTemp(), chave, xml);
        spdMDFe->ExportarMDFe(xml.join(QLatin1Char('\n')), QString(), arquivos.pdf, 1);
        if (exibirProgresso) {
            exibirLog(QStringLiteral("Configurando envio de email..."), clBlack);
            exibirLog(QStringLiteral("Carregando parâmetros..."), clBlack);
        }
        ReabreConsulta(*Q_MDFeEmail, {{"CODIGO_EMPRESA", empresa}, {"ID_MDFE", Variant(id_mdfe)}});
        for (Q_MDFeEmail->First(); !Q_MDFeEmail->Eof(); Q_MDFeEmail->Next()) {
            if (exibirProgresso) exibirLog(QStringLiteral("Enviando email..."), clBlack);
            DefineEmailTransporte(spdMDFe->EmailSettings, *Q_MDFeEmail, QStringLiteral("Envio de Manifesto Eletrônico de Documentos Fiscais"),
                                  QStringLiteral("Segue em anexo o XML e o PDF do Manifesto Eletrônico de Documentos Fiscais"));
            const QString email = Q_MDFeEmail->FieldByName(QStringLiteral("EMAIL")).AsString();
            spdMDFe->EnviaEmailXMLMDFe(arquivos.xml, arquivos.pdf, email);
            if (exibirProgresso) {
                exibirLog(QStringLiteral("Recuperando retorno..."), clBlack);
                exibirLog(QStringLiteral("! MDFe: ") + numero + QStringLiteral(" ! Destinatário :") + email, clGreen);
            }
        }
        Q_MDFeEmail->Close();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        Q_MDFeEmail->Close();
        habilitarBotoes(true, false);
        if (exibirProgresso) exibirLog(ExceptionText(e), clRed);
    }
}

void TF_eDoc_Nativo::verificaSelecaoExportaXMLMDFe(TQuery* selecao)
{
    RecusaSelecaoForaDasSituacoes(
        *selecao, QStringLiteral("SITUACAO_MDFE"), QStringLiteral("NUMERO_MDFE"), {QStringLiteral("A"), QStringLiteral("C")}, QStringLiteral("O(s) MDFe(s) "),
        QStringLiteral(" selecionado(s) não podem ser exportados! Somente é permitido exportar XML de MDFes Autorizados ou Cancelados! "), kSelecioneMDFe);
}
