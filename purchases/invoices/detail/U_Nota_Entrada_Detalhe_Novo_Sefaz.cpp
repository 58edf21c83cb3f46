// The typed access key checked against the company's store of the documents issued to it:
// the XML storage service (IKVT) lists each stored document with its SEFAZ situation, and
// the e-document manager fetches new documents from SEFAZ into that store on request. The
// outcome is shown beside the key and kept in ErroChaveAcessoSefaz, which the browser's
// save reads.
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchases/import/U_Dados_XML_Novo.h"
#include "services/manager/U_ProtocoloManager.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Timer.h"
#include "platform/net/Http.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_p.h"
#include "services/ConfiancaServicos.h"
#include "services/kvt/U_KVT.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_SQL.h"
#include <QtCore/QDate>
#include <QtCore/QThread>

namespace NotaEntradaDetalheSQL {

// The e-document parameters of the company of the login.
QString ParametrosEDoc()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ p.xml_usuario, p.xml_host, p.xml_porta, p.xml_grupo, p.xml_senha, p.edoc_serie_scan,\n"
        "       p.edoc_motivos_contingencia, p.edoc_delimitador, norva.so_numero(e.cgc) cnpj, p.identificacao_ambiente_nfe,\n"
        "       uf.fuso_horario\n"
        "  FROM norva_nfe.parametros p\n"
        "  JOIN norva_fis.empresa e ON e.codigo_empresa = p.codigo_empresa\n"
        "  JOIN norva_mat.estado uf ON uf.uf = e.uf\n"
        " WHERE p.codigo_empresa = norva.pkg_norva.get_empresa");
}

} // namespace NotaEntradaDetalheSQL

namespace {
constexpr int kLimiteNotasDestinadas = 50;
constexpr int kDiasAntesEntrada = 15;

// A key goes to the storage only as digits: any other character would also change the filter
// the service builds from it.
bool ChaveSoDigitos(const QString& chave)
{
    if (chave.isEmpty()) return false;
    for (const QChar c : chave)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

QString TextoEDoc(TQuery& q, const char* campo) { return q.FieldByName(QLatin1String(campo)).AsString(); }
} // namespace

// The key's check's steps: its result on the SEFAZ label.
struct SefazNotaEntrada {
    using Tela = TF_Nota_Entrada_Detalhe_Novo;
    // A red (or blue) result on the SEFAZ label; a failure also shows the error mark.
    static void ResultadoSefaz(Tela& janela, const QString& texto, TColor cor, bool falha);
};

void TF_Nota_Entrada_Detalhe_Novo::PreparaSefaz()
{
    Q_ParametrosEDoc.Name(QStringLiteral("Q_ParametrosEDoc"));
    Q_ParametrosEDoc.SQL.Text(NotaEntradaDetalheSQL::ParametrosEDoc());
    IdHTTP1 = std::make_shared<TIdHTTP>();
    IdHTTP1->ProtocolVersion = pv1_0;
    IdHTTP1->AllowCookies = true;
    IdHTTP1->Request.ContentType = QStringLiteral("*/*");
    IdHTTP1->Request.Accept = QStringLiteral("text/html, */*");
    IdHTTP1->Request.UserAgent = QStringLiteral("Mozilla/3.0 (compatible; Indy Library)");
    // An https manager is verified against the system's and the module's authorities.
    AplicaConfiancaIntegracoes(IdHTTP1->SSLOptions);
    SBConsultaSEFAZ->OnClick = [this](TObject* s) { SBConsultaSEFAZClick(s); };
    SBSinconizaSEFAZ->OnClick = [this](TObject* s) { SBSinconizaSEFAZClick(s); };
    TimerSefaz->OnTimer = [this] { TimerSefazTimer(TimerSefaz); };
}

void SefazNotaEntrada::ResultadoSefaz(TF_Nota_Entrada_Detalhe_Novo& janela, const QString& texto, TColor cor, bool falha)
{
    janela.LblResultadoSefaz->Caption(QString());
    Application->ProcessMessages();
    if (janela.PausaResultadoSefazMs > 0) QThread::msleep(static_cast<unsigned long>(janela.PausaResultadoSefazMs));
    janela.LblResultadoSefaz->Repaint();
    janela.LblResultadoSefaz->Font().Color(cor);
    janela.LblResultadoSefaz->Caption(texto);
    janela.LblResultadoSefaz->Repaint();
    if (falha) {
        janela.SBResultadoSefazErro->Visible(true);
        janela.SBResultadoSefazOk->Visible(false);
    }
}

void TF_Nota_Entrada_Detalhe_Novo::SBConsultaSEFAZClick(TObject*)
{
    SBResultadoSefazOk->Visible(false);
    SBResultadoSefazErro->Visible(false);
    LblResultadoSefaz->Caption(QString());
    LblResultadoSefaz->Visible(false);
    SolicitaSincronismoSefaz();
}

void TF_Nota_Entrada_Detalhe_Novo::SBSinconizaSEFAZClick(TObject*)
{
    SBResultadoSefazOk->Visible(false);
    SBResultadoSefazErro->Visible(false);
    LblResultadoSefaz->Caption(QString());
    LblResultadoSefaz->Visible(false);
    ConsultaNotaArmazenada();
}

void TF_Nota_Entrada_Detalhe_Novo::TimerSefazTimer(TObject*)
{
    if (!LblResultadoSefaz->Visible()) return;
    LblResultadoSefaz->Caption(QString());
    LblResultadoSefaz->Visible(false);
    LblResultadoSefaz->Font().Color(clWindowText);
}

void TF_Nota_Entrada_Detalhe_Novo::CarregaParametrosXml()
{
    // The e-document parameters.
    Q_ParametrosEDoc.Close();
    Q_ParametrosEDoc.Open();
    // Each missing parameter is named in turn; the label keeps the last one.
    const bool completo =
        ParametrosXmlCompletos(Q_ParametrosEDoc, [this](const QString& aviso) { SefazNotaEntrada::ResultadoSefaz(*this, aviso, clRed, false); });
    const QString cnpj = Q_ParametrosEDoc.IsEmpty() ? QString() : TextoEDoc(Q_ParametrosEDoc, "CNPJ");
    // A missing one refuses.
    if (!completo) throw Exception(QStringLiteral("Atenção! Host não configurado para CNPJ ") + cnpj);
    LblResultadoSefaz->Caption(QString());
    LblResultadoSefaz->Color(clBtnFace);
    // The cookie carries the manager's password: https unless the manager is on this
    // machine, and an http address off it refused (a host that names its scheme keeps it).
    ServerURL = EnderecoManagerEdoc(TextoEDoc(Q_ParametrosEDoc, "XML_HOST"), TextoEDoc(Q_ParametrosEDoc, "XML_PORTA"),
                                    TextoEDoc(Q_ParametrosEDoc, "XML_SENHA"), QStringLiteral("XML_HOST"));
    // The password travels only in this header, which the client never writes to a log.
    IdHTTP1->Request.CustomHeaders.Clear();
    IdHTTP1->Request.CustomHeaders.Add(CookieManagerEdoc(cnpj, TextoEDoc(Q_ParametrosEDoc, "XML_GRUPO"), TextoEDoc(Q_ParametrosEDoc, "XML_USUARIO"),
                                                         TextoEDoc(Q_ParametrosEDoc, "XML_SENHA")));
}

void TF_Nota_Entrada_Detalhe_Novo::SolicitaSincronismoSefaz()
{
    // The last answer cleared.
    SBResultadoSefazOk->Visible(false);
    SBResultadoSefazErro->Visible(false);
    TimerSefaz->Enabled(false);
    LblResultadoSefaz->Visible(true);
    CarregaParametrosXml();
    // Not found until SEFAZ says otherwise.
    ErroChaveAcessoSefaz = QStringLiteral("NÃO LOCALIZADA");
    LblResultadoSefaz->Font().Color(clBlack);
    LblResultadoSefaz->Caption(QStringLiteral("Enviando solicitação a Sefaz...(esse processo demora um pouco)"));
    LblResultadoSefaz->Repaint();
    const QString delimitador = TextoEDoc(Q_ParametrosEDoc, "EDOC_DELIMITADOR");
    // The timer runs again however the request ends.
    struct Religa {
        TTimer* t;
        ~Religa() { t->Enabled(true); }
    } religa{TimerSefaz};
    // The request.
    QStringList formulario{QStringLiteral("arquivo=") + CodificaURL(QStringLiteral("Documento=dfe"))};
    const QString retorno = IdHTTP1->Post(ServerURL + QStringLiteral("/ManagerAPIWeb/nfe/envia"), formulario);
    formulario.clear();
    // The reply's code.
    SincronizaTecnoSpeed = 1;
    // The first code wins: a reply with a 138 and a 137 item counts as 138.
    if (retorno.contains(QStringLiteral("138") + delimitador)) {
        SefazNotaEntrada::ResultadoSefaz(*this, QStringLiteral("Existem mais documentos, por favor repita a operação."), clRed, false);
        ConsultaNotaArmazenada();
    } else if (retorno.contains(QStringLiteral("137") + delimitador)) {
        SefazNotaEntrada::ResultadoSefaz(*this, QStringLiteral("Sincronismo OK. Não existem mais documentos para sincronizar."), clBlue, false);
        ConsultaNotaArmazenada();
    } else if (retorno.contains(QStringLiteral("656") + delimitador)) {
        SefazNotaEntrada::ResultadoSefaz(*this, QStringLiteral("Consumo indevido, tente mais tarde."), clRed, false);
    } else if (retorno.contains(QStringLiteral("EXCEPTION"))) {
        QString texto = retorno;
        texto.remove(QStringLiteral("EXCEPTION,EspdAPIWebAuthenticationException,"));
        SefazNotaEntrada::ResultadoSefaz(*this, texto, clRed, true);
    } else {
        QString texto = retorno;
        if (!delimitador.isEmpty()) texto.replace(delimitador, QStringLiteral("\r"));
        SefazNotaEntrada::ResultadoSefaz(*this, texto, clRed, true);
    }
}

void TF_Nota_Entrada_Detalhe_Novo::ConsultaNotaArmazenada()
{
    // The cursor and the timer come back however the query ends.
    TimerSefaz->Enabled(false);
    struct Religa {
        TTimer* t;
        ~Religa() { t->Enabled(true); }
    } religa{TimerSefaz};
    TCursorGuard cursor;
    // A key that is not all digits is not sent.
    const QString armazenada = Campo("CHAVE_ACESSO_NFE").AsString();
    const QString chave = armazenada.trimmed();
    if (!ChaveSoDigitos(chave)) return;
    CarregaParametrosXml();
    // The storage takes the manager's login (Basic), which goes only by TLS off this machine:
    // over plain http to another host the call goes without it, as it always did.
    auto rio = std::make_shared<THTTPRIO>();
    AplicaConfiancaIntegracoes(rio->HTTP().SSLOptions);
    std::shared_ptr<WS_MDE::IKVT> servico = GetIKVT(false, QString(), rio);
    if (!IsPlainHttpOffThisMachine(rio->URL)) {
        rio->HTTPWebNode.UserName = TextoEDoc(Q_ParametrosEDoc, "XML_USUARIO");
        rio->HTTPWebNode.Password = TextoEDoc(Q_ParametrosEDoc, "XML_SENHA");
    }
    // The period the destined documents are searched in.
    const TField& entrada = Campo("DATA_ENTRADA");
    const TField& emissao = Campo("DATA_EMISSAO");
    const QDate ate = entrada.IsNull() ? QDate::currentDate() : entrada.AsDateTime().ToQDate();
    const QDate de = !entrada.IsNull() && !emissao.IsNull() ? emissao.AsDateTime().ToQDate() : ate.addDays(-kDiasAntesEntrada);
    const QString formato = QStringLiteral("dd/MM/yyyy");
    // The filter carries the key as stored: only blanks can stand around its digits.
    const WS_MDE::NFeStructArray notas =
        servico->ConsultaNotasDestinadas(TextoEDoc(Q_ParametrosEDoc, "XML_GRUPO"), TextoEDoc(Q_ParametrosEDoc, "CNPJ"), de.toString(formato),
                                         ate.toString(formato), kLimiteNotasDestinadas, QStringLiteral(" chave like '") + armazenada + QLatin1Char('\''));
    // The last element of the key decides.
    for (const WS_MDE::NFeStruct& nota : notas) {
        if (nota.Get_chave().trimmed() != chave) continue;
        const QString situacao = nota.Get_situacao();
        if (situacao != QLatin1String("AUTORIZADA")) {
            LblResultadoSefaz->Visible(true);
            SefazNotaEntrada::ResultadoSefaz(*this, QStringLiteral("Nota Cancelada na SEFAZ!"), clRed, true);
            ErroChaveAcessoSefaz = situacao;
            MessageDlg(QStringLiteral("Não é permitido gravar essa Nota pois ela se encontra ") + situacao +
                           QStringLiteral(" na SEFAZ! Por favor, verifique!"),
                       mtError, mbOK, 0);
        } else {
            LblResultadoSefaz->Visible(false);
            SBResultadoSefazErro->Visible(false);
            SBResultadoSefazOk->Visible(true);
            ErroChaveAcessoSefaz = QStringLiteral("N");
        }
    }
    // None found: synchronise, or told.
    if (!notas.empty()) return;
    if (SincronizaTecnoSpeed != 0) {
        LblResultadoSefaz->Visible(true);
        SefazNotaEntrada::ResultadoSefaz(*this, QStringLiteral("Nota não localizada na SEFAZ! Tente a opção Sincronizar!"), clRed, true);
        ErroChaveAcessoSefaz = QStringLiteral("NÃO LOCALIZADA");
        SincronizaTecnoSpeed = 0;
        MessageDlg(QStringLiteral("Nota não localizada na SEFAZ! Pode ser que existam Documentos que não foram sincronizados!") +
                       QStringLiteral("\r") +
                       QStringLiteral("Por favor, informe a Data de Entrada e Emissão da nota, verifique clicando no botão") +
                       QStringLiteral("\r") + QStringLiteral("\"Sincronizar com SEFAZ\"") + QStringLiteral(" e repita a operação! "),
                   mtError, mbOK, 0);
    } else {
        SolicitaSincronismoSefaz();
    }
}
