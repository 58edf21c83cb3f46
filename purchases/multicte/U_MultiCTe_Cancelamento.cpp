// "Cancela": the load's cancellation on the platform, asked with a reason, then consulted;
// the consultation's state is stored on the load row (Resolve consults again while it is
// pending).
#include "purchases/multicte/U_MultiCTe.h"
#include "purchases/multicte/RegrasMultiCTe.h"
#include "purchases/multicte/U_MultiCTeMotivoCancelamento.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Field.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "services/cargo/WSCargasService.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

using namespace WSCargas;

namespace {
// The stored letter of the platform's cancellation state; only a rejection keeps a reason.
QString LetraCancelamentoMultiCTe(RetornoSolicitacaoCancelamento s)
{
    // Cancelled and rejected are the final states. Being cancelled and awaiting approval both
    // leave the switch and are stored as E, as would a value not listed here, so an unknown state
    // is kept as pending.
    switch (s) {
    case RetornoSolicitacaoCancelamento::Cancelada: return QStringLiteral("C");
    case RetornoSolicitacaoCancelamento::CancelamentoRejeitado: return QStringLiteral("R");
    case RetornoSolicitacaoCancelamento::EmCancelamento:
    case RetornoSolicitacaoCancelamento::AguardandoAprovacao: break;
    }
    return QStringLiteral("E");
}

// The log row of a cancellation call is kept under the load list, named by the operation,
// the load list and the load's protocol.
QString IdentificadorCancelamentoMultiCTe(const QString& operacao, double romaneio, int protocolo)
{
    // For load list 1520 and protocol 87 the request gives "SolicitarCancelamentoDaCarga:
    // Romaneio(1520) Protocolo Integracao (87)".
    return operacao + QStringLiteral(": Romaneio(") + FloatToStr(romaneio) + QStringLiteral(") Protocolo Integracao (") +
           QString::number(protocolo) + QStringLiteral(")");
}
}  // namespace

void TF_MultiCTe::btnCancelaNFeClick(TObject*)
{
    if (!btnCancelaNFe->Enabled()) return;
    // Read once, before the dialog, so the request and the status query after it name the same
    // load.
    const int protocolo = static_cast<int>(NumeroCampo(Q_Romaneio, QStringLiteral("PROTOCOLO_INTEGRACAO")));
    auto* dialogo = new TF_MultiCTeMotivoCancelamento(this);
    // The slot and dialogo point to the same form. It is freed only after the try block, because
    // the reason is read from its memo once ShowModal has returned.
    F_MultiCTeMotivoCancelamento = dialogo;
    try {
        if (dialogo->ShowModal() == mrOk) SolicitaCancelamentoCarga(protocolo, dialogo->edtMotivo->Lines().Text(), UsuarioAtual());
    } catch (const std::exception& e) {
        // An error of the request or of the consultation ends in the progress box, so the dialog
        // is still freed and the screen still refreshed. The framework's exceptions carry their
        // own message; for others the text of what() is converted from the local encoding.
        const auto* erro = dynamic_cast<const Exception*>(&e);
        exibirLog(QStringLiteral(" "), clBlack);
        exibirLog(QStringLiteral("Erro no cancelamento da Carga. (\n") + (erro ? erro->Message() : QString::fromLocal8Bit(e.what())) +
                      QStringLiteral("\n)"),
                  clRed);
    }
    FreeAndNil(F_MultiCTeMotivoCancelamento);
    // Whatever the answer, the screen shows the load as the platform now has it.
    AtualizaSituacaoCarga(protocolo);
    B_LocalizaClick(B_Localiza);
}

// Asks for the cancellation, marks the load as pending and consults at once, since an accepted
// request does not yet tell the outcome. A refusal is thrown to the caller before the load row is
// touched.
void TF_MultiCTe::SolicitaCancelamentoCarga(int protocolo, const QString& motivo, const QString& usuario)
{
    exibirLog(QStringLiteral("Iniciando o Cancelamento da Carga."), clBlack);
    std::shared_ptr<ICargas> cargas = GetCargasService(false, URLServico(smCargas), CriaHTTPRIO());
    // Both buffers are emptied before the call, so that one ending without a reply does not leave
    // the previous call's XML looking like its own.
    FXMLRequest->clear();
    FXMLResponse->clear();
    const auto retorno = cargas->SolicitarCancelamentoDaCarga(protocolo, motivo, usuario);
    // A null reply counts as code 0 with an empty message and goes through the same acceptance
    // test as a real one.
    const int codigo = retorno ? retorno->Get_CodigoMensagem() : 0;
    const QString mensagem = retorno ? retorno->Get_Mensagem() : QString();
    const QString recurso = QStringLiteral("SolicitarCancelamentoDaCarga");
    const QString identificador = IdentificadorCancelamentoMultiCTe(recurso, SequencialRomaneio(), protocolo);
    if (!CodigoRetornoAceitoMultiCTe(recurso, codigo)) {
        // The log row is written before the throw, marked pending, so the refusal is recorded even
        // though the method ends here.
        GravaLogIntegracao(recurso, FloatToStr(SequencialRomaneio()), true, MensagemRetornoMultiCTe(codigo, mensagem, false), identificador);
        throw Exception(ErroRetornoMultiCTe(codigo, mensagem));
    }
    GravaLogIntegracao(recurso, FloatToStr(SequencialRomaneio()), false, MensagemRetornoMultiCTe(codigo, mensagem, true), identificador);
    exibirLog(QStringLiteral("Cancelamento de Carga realizada com sucesso!"), clGreen);
    exibirLog(QStringLiteral(" "), clBlack);
    AbreRomaneioMultiCTe();
    // An existing row is edited, so asking again after a rejection overwrites its state instead of
    // adding a second row.
    if (Q_RomaneioMultiCTe.IsEmpty())
        Q_RomaneioMultiCTe.Append();
    else
        Q_RomaneioMultiCTe.Edit();
    // E is posted before the consultation: if that fails, the row still shows a pending
    // cancellation that can be consulted later.
    Q_RomaneioMultiCTe.FieldByName(QStringLiteral("SITUACAO_CANCELAMENTO")).AsString(QStringLiteral("E"));
    Q_RomaneioMultiCTe.Post();
    ConsultaCancelamentoCarga(protocolo);
}

// Can be repeated while the cancellation is pending, as it needs only the protocol. Each
// successful run overwrites the row's five cancellation fields; a refused code, missing details or
// an unreadable date throws before the row is opened for editing.
void TF_MultiCTe::ConsultaCancelamentoCarga(int protocolo)
{
    exibirLog(QStringLiteral("Iniciando a Consulta do Cancelamento da Carga."), clBlack);
    std::shared_ptr<ICargas> cargas = GetCargasService(false, URLServico(smCargas), CriaHTTPRIO());
    FXMLRequest->clear();
    FXMLResponse->clear();
    const auto retorno = cargas->ConsultarDetalhesCancelamentoDaCarga(protocolo);
    const int codigo = retorno ? retorno->Get_CodigoMensagem() : 0;
    const QString mensagem = retorno ? retorno->Get_Mensagem() : QString();
    const QString recurso = QStringLiteral("ConsultarDetalhesCancelamentoDaCarga");
    const QString identificador = IdentificadorCancelamentoMultiCTe(recurso, SequencialRomaneio(), protocolo);
    if (!CodigoRetornoAceitoMultiCTe(recurso, codigo)) {
        GravaLogIntegracao(recurso, FloatToStr(SequencialRomaneio()), true, MensagemRetornoMultiCTe(codigo, mensagem, false), identificador);
        throw Exception(ErroRetornoMultiCTe(codigo, mensagem));
    }
    GravaLogIntegracao(recurso, FloatToStr(SequencialRomaneio()), false, MensagemRetornoMultiCTe(codigo, mensagem, true), identificador);
    exibirLog(QStringLiteral("Consulta do Cancelamento de Carga realizada com sucesso!"), clGreen);
    exibirLog(QStringLiteral(" "), clBlack);
    const auto& c = retorno->Get_Objeto();
    // An accepted code does not guarantee the details object. By now the call is logged as done,
    // and the load row keeps the state it had.
    if (!c) throw Exception(QStringLiteral("A consulta do cancelamento da carga não trouxe os detalhes do cancelamento."));
    // Read before the row is touched: a date the platform sends out of format changes nothing.
    const TDateTime data = StrToDateTime(c->Get_DataCancelamento());
    const QString letra = LetraCancelamentoMultiCTe(c->Get_SituacaoCancelamento());
    AbreRomaneioMultiCTe();
    if (Q_RomaneioMultiCTe.IsEmpty())
        Q_RomaneioMultiCTe.Append();
    else
        Q_RomaneioMultiCTe.Edit();
    const auto campo = [this](const char* nome) -> TField& { return Q_RomaneioMultiCTe.FieldByName(QLatin1String(nome)); };
    campo("DATA_CANCELAMENTO").AsDateTime(data);
    campo("USUARIO_CANCELAMENTO").AsString(c->Get_UsuarioERP());
    campo("MOTIVO_CANCELAMENTO").AsString(c->Get_MotivoCancelamento());
    campo("SITUACAO_CANCELAMENTO").AsString(letra);
    // Written for every state, so an old rejection reason does not outlive its rejection: a load
    // stored as R with a reason, then cancelled on a second request, ends as C with this field
    // empty.
    campo("MOTIVO_REJEICAO_CANCELAMENTO").AsString(letra == QLatin1String("R") ? c->Get_MotivoRejeicaoCancelamento() : QString());
    Q_RomaneioMultiCTe.Post();
}
