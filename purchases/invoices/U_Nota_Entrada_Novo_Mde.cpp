// The recipient manifestation of the browser's XML tab: the checked keys go to the
// manifestation dialog, and on "Envia" each key's event goes to SEFAZ through the NF-e or
// CT-e component; each accepted event is kept in the key's manifestation history.
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/U_Nota_Entrada_Novo_p.h"
#include "purchases/import/U_Dados_XML_Novo.h"
#include "purchases/invoices/U_Notas_Destinadas_Mde.h"
#include "xml/retornos/U_RetornoSefaz.h"
#include "platform/core/Exceptions.h"
#include "platform/edoc/EdocSetup.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Editors.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "services/ConfiancaServicos.h"
#include <QtCore/QUrl>
#include <memory>

namespace {
// The selection check refuses more keys than this: 50 pass and 51 do not. The refusal text spells
// out the 50 itself, so the two have to change together.
constexpr int kMaximoChavesManifesto = 50;
// The NF-e component's event number of the dialog's first four positions.
constexpr int kEventoNFe[] = {2, 1, 3, 4};
// Positions count from 0 in the dialog's ComboBox1. This one and the next follow the four NF-e
// events; b_mdeClick removes both for NF-e and presets one of them for CT-e, and
// EnviarManifestacao branches on them.
constexpr int kPosicaoDesacordo = 4;
constexpr int kPosicaoCancelamentoDesacordo = 5;

QString Texto(TQuery& q, const char* campo) { return q.FieldByName(QLatin1String(campo)).AsString(); }
} // namespace

// Loads the company's row into Q_ParametrosEDoc and prepares IdHTTP1 from it. It throws when the
// settings are incomplete, so a caller that gets past it can go on reading the same query, as the
// manifestation does for time zone, CNPJ and state.
void TF_Nota_Entrada_Novo::ConectarServicoXml()
{
    // Settings belong to one company, so a selection of 0, the code of the "<Todas>" row, falls
    // back to the session's company.
    double empresa = EmpresaSelecionada();
    if (empresa <= 0) empresa = NumeroOuZero(EmpresaAtual());
    ReabreConsulta(Q_ParametrosEDoc, {{"CODIGO_EMPRESA", Variant(empresa)}});
    const bool completo = ParametrosXmlCompletos(Q_ParametrosEDoc, [this](const QString& aviso) { ExibirResultado(aviso, clRed); });
    const QString delimitador = Q_ParametrosEDoc.IsEmpty() ? QString() : Texto(Q_ParametrosEDoc, "EDOC_DELIMITADOR");
    e_delimitador = delimitador.isEmpty() ? QStringLiteral("|") : delimitador;
    const QString cnpj = Q_ParametrosEDoc.IsEmpty() ? QString() : Texto(Q_ParametrosEDoc, "CNPJ");
    // Thrown only after the CNPJ has been read, because the message names it. The reads below no
    // longer test for an empty query.
    if (!completo) throw Exception(QStringLiteral("Atenção! Host não configurado para CNPJ ") + cnpj);
    // The manifestation sends nothing to the e-document server; the client serves the import
    // forms' DANFE. The password never reaches the pane, and it goes with the client's
    // requests only over https, or plain http on this machine.
    const QString host = Texto(Q_ParametrosEDoc, "XML_HOST");
    const QString porta = Texto(Q_ParametrosEDoc, "XML_PORTA");
    ServerURL = host.trimmed().startsWith(QLatin1String("http")) ? host + QLatin1Char(':') + porta
                                                                  : QStringLiteral("http://") + host + QLatin1Char(':') + porta;
    IdHTTP1.ProtocolVersion = pv1_0;
    IdHTTP1.AllowCookies = true;
    AplicaConfiancaIntegracoes(IdHTTP1.SSLOptions);
    // The custom headers below are added, not replaced, so the request is cleared before them.
    IdHTTP1.Request.Clear();
    IdHTTP1.Request.CustomHeaders.AddValue(QStringLiteral("encode"), QStringLiteral("true"));
    IdHTTP1.Request.CustomHeaders.AddValue(QStringLiteral("cnpj"), cnpj);
    IdHTTP1.Request.CustomHeaders.AddValue(QStringLiteral("grupo"), Texto(Q_ParametrosEDoc, "XML_GRUPO"));
    const QUrl base(ServerURL);
    const QString h = base.host().toLower();
    const bool protegido = base.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 || h == QLatin1String("127.0.0.1")
                           || h == QLatin1String("localhost") || h == QLatin1String("::1");
    IdHTTP1.Request.BasicAuthentication = protegido;
    // User and password are assigned in both cases, so blanks overwrite what an earlier connection
    // to another company left here.
    IdHTTP1.Request.Username = protegido ? Texto(Q_ParametrosEDoc, "XML_USUARIO") : QString();
    IdHTTP1.Request.Password = protegido ? Texto(Q_ParametrosEDoc, "XML_SENHA") : QString();
    ExibirResultado(QStringLiteral("Conectado no e-Doc (") + ServerURL + QStringLiteral("). CNPJ: ") + cnpj, clBlack);
}

// Copies the checked rows' keys into the dialog, settles which events it may offer for their
// species, and starts the sending once the user confirms.
void TF_Nota_Entrada_Novo::b_mdeClick(TObject*)
{
    TcxGridDBBandedTableView& v = *view_ImportacaoXml;
    if (v.ViewData.RowCount() == 0) return;
    if (ContarSelecionadas() == 0) {
        ExibirResultado(QStringLiteral("Nenhuma nota foi selecionada para Manifestar!"), clRed);
        return;
    }
    // Comes before the dialog because it fills Q_ParametrosEDoc, which supplies the time zone; if
    // it throws, no dialog has been created.
    ConectarServicoXml();
    auto dialogo = std::make_unique<TF_Notas_Destinadas_Mde>(this);
    dialogo->edFuso->Text(Texto(Q_ParametrosEDoc, "FUSO_HORARIO"));
    dialogo->Memo1->Lines().Clear();
    const auto valor = [&](int linha, const char* campo) {
        return v.ViewData.Rows(linha)->Values(v.GetColumnByFieldName(QLatin1String(campo))->Index()).ToString();
    };
    int quantidade = 0;
    QString especie, referencia;
    bool misturada = false, comDesacordo = false, semDesacordo = false;
    for (int i = 0; i < v.ViewData.RowCount(); ++i) {
        // Group rows hold no document and are passed over. ImportaXml() selects "check" as 0, so a
        // row counts only after it has been set to 1.
        if (!v.ViewData.Rows(i)->IsData() || valor(i, "check") != QLatin1String("1")) continue;
        dialogo->Memo1->Lines().Add(valor(i, "CHAVE"));
        ++quantidade;
        especie = valor(i, "ESPECIE");
        if (especie != QLatin1String("CTE")) continue;
        // A disagreement beside a key without one is a mixed selection, whichever comes
        // first in the view (a key without a description sets no reference of its own).
        const QString descricao = valor(i, "MDEDESCRICAO").toUpper();
        (descricao == QLatin1String("DESACORDO") ? comDesacordo : semDesacordo) = true;
        // The first non-blank description can speak for all CT-e keys, since a selection that
        // mixes disagreement with anything else is refused below.
        if (referencia.isEmpty()) referencia = descricao;
    }
    // "Desacordo" beside a blank description sets both flags and is mixed. "Cancelamento
    // Desacordo" counts as being without a disagreement, so such a key can be disagreed with
    // again.
    misturada = comDesacordo && semDesacordo;
    redtResultado->Clear();
    if (quantidade == 0 || quantidade > kMaximoChavesManifesto) {
        ExibirResultado(QStringLiteral("Selecione no mímino 1 chave e no máximo 50 chaves."), clRed);
        return;
    }
    TComboBox& eventos = *dialogo->ComboBox1;
    if (especie == QLatin1String("NFE")) {
        // The higher position goes first: deleting 4 before 5 would move the last item down to 4
        // and leave 5 pointing past the end. The four items left line up with kEventoNFe.
        eventos.Items().Delete(kPosicaoCancelamentoDesacordo);
        eventos.Items().Delete(kPosicaoDesacordo);
        eventos.ItemIndex(0);
        eventos.Enabled(true);
    } else {
        if (misturada) {
            ExibirResultado(QStringLiteral("As chaves selecionadas estão com situação MDe Diferentes. Por favor verifique!"), clRed);
            return;
        }
        // The keys' state leaves one possible event, a cancellation for keys in disagreement and a
        // disagreement for the rest, so the box is preset and locked.
        eventos.ItemIndex(referencia == QLatin1String("DESACORDO") ? kPosicaoCancelamentoDesacordo : kPosicaoDesacordo);
        eventos.Enabled(false);
    }
    F_Notas_Destinadas_Mde = dialogo.get();
    // Declared after the dialog and therefore destroyed before it: the shared pointer is null
    // again by the time the dialog is freed, also when the sending throws.
    struct Limpa {
        TF_Notas_Destinadas_Mde*& p;
        ~Limpa() { p = nullptr; }
    } limpa{F_Notas_Destinadas_Mde};
    if (dialogo->ShowModal() == mrOk) EnviarManifestacao(especie);
}

// Sends the dialog's keys one at a time. It needs F_Notas_Destinadas_Mde set and Q_ParametrosEDoc
// loaded, which b_mdeClick ensures. A refused key is reported in red and the loop goes on; an
// exception ends the run, with the guards still restoring the screen.
void TF_Nota_Entrada_Novo::EnviarManifestacao(const QString& especie)
{
    TF_Notas_Destinadas_Mde& d = *F_Notas_Destinadas_Mde;
    // While the keys go out, the tab's commands wait: the pane's repaints let clicks through.
    const std::vector<TControl*> comandos{b_mde, btnExportarXML, btnIgnorarImportacao, btnDesfazerIgnorarImportacao,
                                          b_SelecionarTodos, b_DesmarcarTodos, b_InverterSelecao, btnLocaliza};
    // Holds each command's earlier state at the same index as in comandos, so a button that was
    // already disabled stays disabled afterwards.
    std::vector<bool> habilitados;
    for (TControl* c : comandos) {
        habilitados.push_back(c->Enabled());
        c->Enabled(false);
    }
    struct Restaura {
        TF_Nota_Entrada_Novo& f;
        const std::vector<TControl*>& comandos;
        const std::vector<bool>& habilitados;
        ~Restaura()
        {
            f.ProgressBar1->Visible(false);
            for (size_t i = 0; i < comandos.size(); ++i) comandos[i]->Enabled(habilitados[i]);
        }
    } restaura{*this, comandos, habilitados};
    TCursorGuard cursor;
    redtResultado->Clear();
    const int linhas = d.Memo1->Lines().Count();
    // Positions run from 0 to linhas - 1; qMax keeps an empty memo from giving a maximum of -1.
    ProgressBar1->Max(qMax(0, linhas - 1));
    ProgressBar1->Visible(true);
    ExibirResultado(QString(), clPurple);
    const int posicao = d.ComboBox1->ItemIndex();
    double empresa = EmpresaSelecionada();
    if (empresa <= 0) empresa = NumeroOuZero(EmpresaAtual());
    // A component without its settings file keeps no company: the company's own then stand.
    const auto fuso = [&](const TspdComponenteEdoc& c) {
        return BuscaFusoHorarioUF(c.UF.isEmpty() ? Texto(Q_ParametrosEDoc, "UF") : c.UF);
    };
    const auto cnpjDe = [&](const TspdComponenteEdoc& c) { return c.CNPJ.isEmpty() ? Texto(Q_ParametrosEDoc, "CNPJ") : c.CNPJ; };
    // NF-e events are stored as their digit, CT-e ones as "X" and "CX". The DECODEs of the lists
    // and RetornoDesacordo() match these codes, so they must change together.
    const auto registra = [&](const QString& chave, const QString& evento, const QString& retorno) {
        ExecutaTransacao(NotaEntradaNovoSQL::GravaHistoricoManifesto(),
                         {{"pv_chave", Variant(chave)}, {"pv_manifesto_tipo", Variant(evento)}, {"vv_webservice_retorno", Variant(retorno)}});
    };
    for (int i = 0; i < linhas; ++i) {
        const QString chave = d.Memo1->Lines()[i].trimmed();
        if (chave.isEmpty()) continue;
        ProgressBar1->Position(i);
        // Asked again for each key, so every event carries its own time. The text has no offset:
        // the CT-e calls append it, the NF-e call passes it as a separate argument.
        const QString dataHora = Consulta(NotaEntradaNovoSQL::DataHoraEvento())->FieldByName(QStringLiteral("DATA_HORA_EVENTO")).AsString();
        const QString aviso = QStringLiteral("Manifesto da Chave ") + chave + QStringLiteral(" - ");
        TRetornoManager retorno;
        if (especie == QLatin1String("NFE")) {
            // Position 0 gives event 2 and position 1 gives event 1; qBound keeps the index inside
            // the four entries.
            const int evento = kEventoNFe[qBound(0, posicao, 3)];
            // Text typed for the other two events is not sent.
            const QString justificativa = evento == 3 || evento == 4 ? d.Memo2->Text() : QString();
            ExibirResultado(QStringLiteral("Chave: ") + chave, clBlack);
            ExibirResultado(QStringLiteral("Enviando MDe a Sefaz..."), clBlue);
            std::unique_ptr<TspdNFe> nfe = CriaComponenteNFe(empresa);
            const QString resposta = nfe->EnviarManifestacaoDestinatario(evento, chave, cnpjDe(*nfe), justificativa, dataHora, 1, fuso(*nfe),
                                                                         QStringLiteral("91"));
            // The reply's head speaks of the batch ("128"); the event's own verdict is inside it.
            LeRetornoEvento(resposta, retorno);
            // With "128" in the head and 135 in the event, 135 decides; a reply without an event
            // falls back to the head.
            const bool doEvento = !retorno.codigoRetorno.isEmpty();
            const QString status = doEvento ? retorno.codigoRetorno : retorno.situacao;
            const QString motivo = doEvento ? retorno.descricaoRetorno : retorno.descricaoSituacao;
            // Either status counts as accepted and is kept in the history. Any other leaves no
            // row, so the key's last event stays what it was.
            if (status != QLatin1String("135") && status != QLatin1String("573")) {
                ExibirResultado(aviso + motivo + QLatin1Char('!'), clRed);
                continue;
            }
            registra(chave, QString::number(evento), resposta);
            ExibirResultado(aviso + motivo + QLatin1Char('!'), clGreen);
        } else if (posicao == kPosicaoDesacordo) {
            std::unique_ptr<TspdCTe> cte = CriaComponenteCTe(empresa);
            const QString resposta = cte->EnviarDesacordo(chave, dataHora + fuso(*cte), d.Memo2->Text(), QStringLiteral("01"));
            LeRetornoEventoCTe(resposta, retorno);
            if (retorno.situacao != QLatin1String("135") && retorno.situacao != QLatin1String("631")) {
                ExibirResultado(aviso + retorno.descricaoSituacao + QLatin1Char('!'), clRed);
                continue;
            }
            // The whole reply is stored because a later cancellation takes the protocol number out
            // of it.
            registra(chave, QStringLiteral("X"), resposta);
            ExibirResultado(aviso + retorno.descricaoSituacao + QLatin1Char('!'), clGreen);
        } else {
            // The disagreement is cancelled by the protocol SEFAZ gave it, read from the
            // reply kept with its history row; without one nothing can be sent.
            auto anterior = Consulta(NotaEntradaNovoSQL::RetornoDesacordo(), {{"chave", Variant(chave)}});
            const QString protocolo =
                anterior->IsEmpty() ? QString()
                                    : ExtraiValorTag(anterior->FieldByName(QStringLiteral("WEBSERVICE_RETORNO")).AsString(), QStringLiteral("<nProt"),
                                                     QStringLiteral("</nProt")).trimmed();
            if (protocolo.isEmpty()) {
                ExibirResultado(aviso + QStringLiteral("Protocolo do Desacordo não encontrado no histórico da chave!"), clRed);
                continue;
            }
            std::unique_ptr<TspdCTe> cte = CriaComponenteCTe(empresa);
            const QString resposta = cte->CancelarDesacordo(chave, protocolo, dataHora + fuso(*cte), QStringLiteral("01"));
            LeRetornoEventoCTe(resposta, retorno);
            // Unlike the disagreement above, a cancellation has a single accepting status.
            if (retorno.situacao != QLatin1String("135")) {
                ExibirResultado(aviso + retorno.descricaoSituacao + QLatin1Char('!'), clRed);
                continue;
            }
            registra(chave, QStringLiteral("CX"), resposta);
            ExibirResultado(aviso + retorno.descricaoSituacao + QLatin1Char('!'), clGreen);
        }
    }
}
