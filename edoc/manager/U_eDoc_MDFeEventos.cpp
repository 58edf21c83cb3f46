// The events of authorised MDF-e and their document actions: cancellation (kept only on
// 135), closing, a new driver, the e-mail to the manifest's parties, the XML export, the
// remarks, and the MDF-e tab shown for the manifests of a load list or trip. Every value
// of a posted form is a field of its own, encoded, so that a justification or a driver's
// name cannot add fields to the request.
#include "edoc/common/U_eDoc_CTeComum.h"
#include "edoc/common/U_eDoc_MDFeComum.h"
#include "edoc/manager/U_eDoc.h"
#include "edoc/common/U_eDocCancelamento.h"
#include "edoc/common/U_eDocObservacao.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Application.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_SQL.h"

namespace {



// A refusal of the selection ends the command after its warning.
void RecusaSelecaoMDFe(TQuery* selecao, const QStringList& aceitas, const QString& antes, const QString& depois)
{
    RecusaSelecaoForaDasSituacoes(*selecao, QStringLiteral("SITUACAO_MDFE"), QStringLiteral("NUMERO_MDFE"), aceitas, antes, depois, kSelecioneMDFe);
}

bool MDFeAutorizado(TQuery& q) { return !q.IsEmpty() && q.FieldByName(QStringLiteral("SITUACAO_MDFE")).AsString() == QStringLiteral("A"); }

} // namespace

void TF_eDoc::LigaEventosMDFe()
{
    Q_Viagem->AfterScroll = [this](TDataSet* ds) { Q_ViagemAfterScroll(ds); };
}

// ---------------------------------------------------------------- cancellation

void TF_eDoc::cancelarMDFeFacade()
{
    TQuery* selecao = selecionarMDFe();
    verificaSelecaoCancelamentoMDFe(selecao);
    executaCancelamento(
        QStringLiteral("Deseja realmente Cancelar esta(s) MDFe(s)?"), true, [this] { gerenciaCancelamentoMDFe(selecionarMDFe()); },
        [this, selecao] { restaurarSelecaoMDFe(selecao); });
}

void TF_eDoc::verificaSelecaoCancelamentoMDFe(TQuery* selecao)
{
    RecusaSelecaoMDFe(selecao, {QStringLiteral("A"), QStringLiteral("E")}, QStringLiteral("Não é permitido o cancelamento da(s) MDFe(s) "),
                      QStringLiteral(" pois somente é permitido o cancelamento de MDFe Autorizadas! "));
}

void TF_eDoc::gerenciaCancelamentoMDFe(TQuery* selecao)
{
    TF_eDocCancelamento dialogo(this);
    dialogo.MemoJustificativaCancelamento->Clear();
    dialogo.validaReimpressao(QStringLiteral("0"));
    dialogo.ShowModal();
    if (!FDadosCancelamento.cancelamento_nota) return;
    consultarStatusMDFe();
    for (selecao->First(); !selecao->Eof(); selecao->Next()) cancelarMDFe(selecao->FieldByName(QStringLiteral("ID_MDFE")).AsFloat());
    restaurarSelecaoMDFe(selecao);
}

void TF_eDoc::cancelarMDFe(double id)
{
    ReabreConsulta(*Q_CancelamentoMDFe, {{"ID_MDFE", Variant(id)}});
    if (!MDFeAutorizado(*Q_CancelamentoMDFe)) {
        MessageDlg(QStringLiteral("Atenção! Somente é permitido cancelar uma MDFe na situação \"Autorizada\"!"), mtWarning, mbOK);
        return;
    }
    setarSituacaoMDFeProcessamento(id);
    retornoCancelamentoMDFe.clear();
    if (!FDadosCancelamento.cancelamento_nota) return;
    exibirLog(QStringLiteral("Configurando Cancelamento..."), clBlack);
    ExecutaEventoTransporte(Q_CancelamentoMDFe->Database(), [&](TOwnTransaction&) {
        const QStringList campos{CampoManager(QStringLiteral("ChaveNota"), TextoCampo(*Q_CancelamentoMDFe, QStringLiteral("CHAVE_ACESSO"))),
                                 CampoManager(QStringLiteral("Justificativa"), FDadosCancelamento.justificativa),
                                 CampoManager(QStringLiteral("DHEvento"), TextoCampo(*Q_CancelamentoMDFe, QStringLiteral("DATA_HORA_EVENTO")))};
        exibirLog(QStringLiteral("Carregando dados Cancelamento..."), clBlack);
        exibirLog(QStringLiteral("Recebendo Retorno..."), clBlack);
        const QString retorno = ManagerPost(QStringLiteral("/ManagerAPIWeb/mdfe/cancela"), campos);
        validaException(retorno);
        QString codigo;
        validaRetornoCancelamentoMDFe(retorno, codigo, id);
    });
}

void TF_eDoc::validaRetornoCancelamentoMDFe(const QString& retorno, QString& codigo, double id)
{
    const QStringList campos = delimitador.isEmpty() ? QStringList{retorno} : retorno.split(delimitador);
    const QString protocolo = campos.value(0).trimmed();
    codigo = campos.value(1).trimmed();
    const QString mensagem = campos.size() > 2 ? QStringList(campos.mid(2)).join(delimitador).trimmed() : QString();
    retornoCancelamentoMDFe = mensagem;
    if (codigo != QStringLiteral("135")) throw Exception(mensagem.isEmpty() ? retorno.trimmed() : mensagem);
    GravaCancelamentoTransporte(QStringLiteral("UPDATE NORVA_FIS.MDFE SET NUMERO_PROTOCOLO_CANCELAMENTO = :protocolo, JUSTIFICATIVA_CANCELAMENTO = :justificativa,"
                                               " USUARIO_CANCELAMENTO = TRIM(USER), SITUACAO_MDFE = 'C' WHERE ID_MDFE = :id_mdfe"),
                                "id_mdfe", id, protocolo, FDadosCancelamento.justificativa);
    exibirLog(QString(), clGreen);
    exibirLog(mensagem, clGreen);
}

// ---------------------------------------------------------------- closing

void TF_eDoc::btnEncerraClick(TObject*) { encerrarFacade(); }

void TF_eDoc::encerrarFacade()
{
    if (!abaMDFeVisivel()) return;
    if (MessageDlg(QStringLiteral("Deseja realmente Encerrar esta(s) MDFe(s)?"), mtConfirmation, mbYesNo) != mrYes) return;
    RichProgresso->Clear();
    habilitaBotoesOperacao(false, false);
    TQuery* selecao = nullptr;
    try {
        selecao = selecionarMDFe();
        gerenciaEncerramentoMDFe(selecao);
    } catch (const EAbort&) {
        habilitaBotoesOperacao(true, false);
        throw;
    } catch (const std::exception& e) {
        if (selecao) restaurarSelecaoMDFe(selecao);
        exibirLog(QString(), clRed);
        exibirLog(ExceptionText(e), clRed);
    }
    habilitaBotoesOperacao(true, false);
}

void TF_eDoc::gerenciaEncerramentoMDFe(TQuery* selecao)
{
    if (!selecao->IsEmpty()) consultarStatusMDFe();
    for (selecao->First(); !selecao->Eof(); selecao->Next()) encerrarMDFe(selecao->FieldByName(QStringLiteral("ID_MDFE")).AsFloat());
    restaurarSelecaoMDFe(selecao);
}

// The manifest is closed where its emitter is (the emitter's state and municipality), on
// its closing date or today.
void TF_eDoc::encerrarMDFe(double id)
{
    ReabreConsulta(*Q_EncerramentoMDFe, {{"ID_MDFE", Variant(id)}});
    if (!MDFeAutorizado(*Q_EncerramentoMDFe)) {
        MessageDlg(QStringLiteral("Atenção! Somente é permitido encerrar uma MDFe na situação \"Autorizada\"!"), mtWarning, mbOK);
        return;
    }
    exibirLog(QStringLiteral("Configurando Encerramento..."), clBlack);
    ExecutaEventoTransporte(
        Q_EncerramentoMDFe->Database(),
        [&](TOwnTransaction& tx) {
            const QString chave = TextoCampo(*Q_EncerramentoMDFe, QStringLiteral("CHAVE_ACESSO"));
            const QStringList campos{CampoManager(QStringLiteral("ChaveNota"), chave),
                                     CampoManager(QStringLiteral("DHEvento"), TextoCampo(*Q_EncerramentoMDFe, QStringLiteral("DATA_HORA_EVENTO"))),
                                     CampoManager(QStringLiteral("NumProtocolo"), TextoCampo(*Q_EncerramentoMDFe, QStringLiteral("NUMERO_PROTOCOLO"))),
                                     CampoManager(QStringLiteral("SequenciaEvento"), QStringLiteral("1")),
                                     CampoManager(QStringLiteral("DataEncerramento"), TextoCampo(*Q_EncerramentoMDFe, QStringLiteral("DATA_ENCERRAMENTO_MDFE"))),
                                     CampoManager(QStringLiteral("CodUfEncerramento"), TextoCampo(*Q_EncerramentoMDFe, QStringLiteral("EMITENTE_UF_CODIGO_IBGE"))),
                                     CampoManager(QStringLiteral("CodMunicipioEncerramento"),
                                                  TextoCampo(*Q_EncerramentoMDFe, QStringLiteral("EMITENTE_MUNICIPIO_CODIGO")))};
            exibirLog(QStringLiteral("Carregando dados Encerramento..."), clBlack);
            exibirLog(QStringLiteral("Recebendo Retorno..."), clBlack);
            const QString retorno = ManagerPost(QStringLiteral("/ManagerAPIWeb/mdfe/encerra"), campos);
            validaException(retorno);
            exibirLog(retorno, clRed);
            exibirLog(QStringLiteral("Processando retorno..."), clBlack);
            tx.Commit();
            const TRetornoManager consultado = consultarMDFe(chave, id);
            setarSituacaoMDFeEncerrado(consultado);
            exibirRetornoMDFe(consultado);
        },
        kAvisoFalhaEncerramentoMDFe);
}

// ---------------------------------------------------------------- new driver

void TF_eDoc::btnInserirCondutorClick(TObject*)
{
    selecionarMDFe();
    Variant codigo;
    pesquisarCondutor(codigo);
    inserirCondutorMDFe(codigo);
}

void TF_eDoc::pesquisarCondutor(Variant& codigo) { codigo = PesquisaCondutorMDFe(); }

// The event carries the selected manifest's own authorisation protocol and time.
void TF_eDoc::inserirCondutorMDFe(const Variant& codigo)
{
    InsereCondutorMDFeTela(
        *this, codigo,
        [](TQuery& selecao) {
            selecao.Close();
            selecao.Open();
        },
        [](TQuery& mdfe) { return MDFeAutorizado(mdfe); },
        QStringLiteral("Atenção! Somente é permitido inserir um novo condutor para uma MDFe na situação \"Autorizada\"!"),
        [this](double) { return CamposInclusaoCondutorMDFe(*Q_MDFeSelecionado, *Q_DadosCondutorMDFe); },
        [this](const std::vector<std::pair<QString, QString>>& campos) {
            QStringList codificados;
            for (const auto& [nome, valor] : campos) codificados << CampoManager(nome, valor);
            return ManagerPost(QStringLiteral("/ManagerAPIWeb/mdfe/inccond"), codificados);
        });
}

void TF_eDoc::gravarCondutorMDFe(TQuery* condutor, double id) { GravaCondutorMDFe(*condutor, id); }

// ---------------------------------------------------------------- e-mail and XML

// Only authorised manifests are e-mailed, though the warning's text names the cancelled too.
void TF_eDoc::verificaSelecaoReenviarEmailMDFe(TQuery* selecao)
{
    RecusaSelecaoMDFe(selecao, {QStringLiteral("A")}, QStringLiteral("Para a(s) mdfe(s) "),
                      QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de MDFes Autorizadas ou Canceladas! "));
}

void TF_eDoc::gerenciaReenvioEmailsMDFe(TQuery* selecao)
{
    for (selecao->First(); !selecao->Eof(); selecao->Next())
        enviarEmailMDFe(selecao->FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString(), selecao->FieldByName(QStringLiteral("ID_MDFE")).AsFloat(),
                        selecao->FieldByName(QStringLiteral("NUMERO_MDFE")).AsString());
}

void TF_eDoc::enviarEmailMDFe(const QString& chave, double id, const QString& numero)
{
    TEmailDocumento email;
    email.caminho = QStringLiteral("/ManagerAPIWeb/mdfe/email");
    email.assunto = QStringLiteral("Envio de Manifesto Eletrônico de Documentos Fiscais");
    email.texto = QStringLiteral("Segue em anexo o XML e o PDF do Manifesto Eletrônico de Documentos Fiscais");
    email.rotulo = QStringLiteral("! MDFe: ") + numero + QStringLiteral(" ! Destinatário :");
    email.rotuloComEndereco = true;
    Q_MDFeEmail->ParamByName(QStringLiteral("ID_MDFE")).AsFloat(id);
    enviarEmailDocumento(email, chave, 0, Q_MDFeEmail);
}

void TF_eDoc::verificaSelecaoExportaXMLMDFe(TQuery* selecao)
{
    RecusaSelecaoMDFe(selecao, {QStringLiteral("A"), QStringLiteral("C")}, QStringLiteral("O(s) MDFe(s) "),
                      QStringLiteral(" selecionado(s) não podem ser exportados! Somente é permitido exportar XML de MDFes Autorizados ou Cancelados! "));
}

void TF_eDoc::exportarXmlMDFe(const QString& chave, const QString& pasta)
{
    exportarXmlManager(chave, pasta, QStringLiteral("/ManagerAPIWeb/mdfe/xml?") + CampoManager(QStringLiteral("ChaveNota"), chave));
}

// ---------------------------------------------------------------- remarks

void TF_eDoc::verificaSelecaoObservacaoMDFe(TQuery* selecao)
{
    if (selecao->IsEmpty())
        Recusa(QStringLiteral("Selecione um mdfe para prosseguir!"), mtWarning);
    for (selecao->First(); !selecao->Eof(); selecao->Next())
        if (selecao->FieldByName(QStringLiteral("SITUACAO_MDFE")).AsString() != QStringLiteral("D"))
            Recusa(QStringLiteral("Somente é permitido alterar observações de MDFe em digitaçao!"), mtWarning);
    selecao->First();
}

// The remark form is handed the manifest's own situation (it locks the text of a
// cancelled document) and the manifest's remark row.
void TF_eDoc::btnObservacaoMDFeClick(TObject*)
{
    TQuery* selecao = selecionarMDFe();
    verificaSelecaoObservacaoMDFe(selecao);
    const QString tipo = abreObservacoesDocumento(selecao->FieldByName(QStringLiteral("ID_MDFE")).AsVariant(), QStringLiteral("mdf"));
    TF_eDocObservacao f(this);
    f.prc_set_situacaoDocumento(selecao->FieldByName(QStringLiteral("SITUACAO_MDFE")).AsString());
    f.prc_set_tipoObservacao(tipo);
    f.prc_set_database(&Q_Observacoes->Database());
    f.prc_set_dsObservacoes(DS_Observacoes);
    f.prc_set_telaEdoc(this);
    f.ShowModal();
}

// ---------------------------------------------------------------- manifests of a load list or trip

void TF_eDoc::Q_ViagemAfterScroll(TDataSet* ds)
{
    if (TabSheetRomaneio->TabVisible() || ds->IsEmpty()) return;
    TField* campo = ds->FindField(QStringLiteral("ID_CTE_VIAGEM"));
    if (!campo) return;
    const int viagem = campo->AsInteger();
    if (viagem == v_id_cte_viagem_mdfe) return;
    v_id_cte_viagem_mdfe = viagem;
    verificaMDFeViagem(0, viagem);
}

void TF_eDoc::verificaMDFeViagem(int romaneio, int viagem)
{
    ReabreConsulta(*Q_VerificaFatVia_MDFe, {{"sequencial_romaneio", Variant(romaneio)}, {"id_cte_viagem", Variant(viagem)}});
    const bool existe = !Q_VerificaFatVia_MDFe->IsEmpty();
    Q_VerificaFatVia_MDFe->Close();
    if (existe) habilitaEdocViagem(romaneio, viagem);
}

void TF_eDoc::habilitaEdocViagem(int romaneio, int viagem)
{
    Q_MDFe->Close();
    Q_MDFe->SQL.Assign(Q_MDFeRomaneioViagem->SQL);
    ReabreConsulta(*Q_MDFe, {{"sequencial_romaneio", Variant(romaneio)}, {"id_cte_viagem", Variant(viagem)}});
    if (!Q_MDFe->IsEmpty()) TabSheetMDFe->TabVisible(true);
}
