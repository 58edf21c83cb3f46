// How the screen talks to the e-document manager server: its settings and cookie,
// requests and the reading of its replies.
#include "edoc/manager/U_eDoc.h"
#include "services/manager/U_ProtocoloManager.h"
#include "edoc/common/U_eDoc_ConfiguracoesManager.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StringList.h"
#include "platform/db/Query.h"
#include "platform/net/Http.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "shell/routines/U_NORVA_BD.h"

void TF_eDoc::setarParametrosEDoc(const Variant& cnpj)
{
    try {
        Q_Parametros->Close();
        TQuery* doc = queryDocumentoAtual();
        Q_Parametros->ParamByName(QStringLiteral("codigo_empresa"))
            .Value(doc ? doc->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsVariant() : Variant());
        Q_Parametros->Open();
        for (const TConfiguracaoManagerEDoc& c : kConfiguracoesManagerEDoc) {
            TField* f = Q_Parametros->FindField(QString::fromLatin1(c.coluna));
            if (Q_Parametros->IsEmpty() || !f || f->IsNull()) throw Exception(QString::fromUtf8(c.mensagem));
        }
        auto texto = [this](const char* coluna) { return Q_Parametros->FieldByName(QString::fromLatin1(coluna)).AsString(); };
        const QString cnpjEmpresa = cnpj.IsNullOrEmpty() ? texto("CNPJ") : cnpj.ToString();
        ServerURL = EnderecoManager(texto("EDOC_HOST"), texto("EDOC_PORTA"), texto("EDOC_SENHA"));
        IdHTTP1->Request.CustomHeaders.Clear();
        IdHTTP1->Request.CustomHeaders.Add(CookieManager(cnpjEmpresa, texto("EDOC_GRUPO"), texto("EDOC_USUARIO"), texto("EDOC_SENHA")));
        delimitador = texto("EDOC_DELIMITADOR");
    } catch (const std::exception& e) {
        MessageBox(QStringLiteral("Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.\r")
                       + ExceptionText(e),
                   Caption(), MB_OK | MB_ICONERROR);
    }
}

// The manager's protocol is shared with the dialogs of both screens; these stay for the
// screen's own callers.
QString TF_eDoc::CampoManager(const QString& nome, const QString& valor) { return CampoManagerEdoc(nome, valor); }

QString TF_eDoc::EnderecoManager(const QString& host, const QString& porta, const QString& senha)
{
    return EnderecoManagerEdoc(host, porta, senha);
}

QString TF_eDoc::CookieManager(const QString& cnpj, const QString& grupo, const QString& usuario, const QString& senha)
{
    return CookieManagerEdoc(cnpj, grupo, usuario, senha);
}

QString TF_eDoc::ManagerGet(const QString& caminho) { return IdHTTP1->Get(ServerURL + caminho); }

QString TF_eDoc::ManagerPost(const QString& caminho, const QStringList& campos)
{
    QStringList linhas;
    for (const QString& c : campos)
        if (!c.endsWith(QLatin1Char('='))) linhas << c;  // an empty field is left out
    return IdHTTP1->Post(ServerURL + caminho, linhas);
}

QString TF_eDoc::consultarNumeracaoAutomatica(const QString& tipo) { return NumeroAutomaticoManager(telaEdoc(), tipo); }

QString TF_eDoc::consultarDescricaoSituacao(const QString& letra) { return DescricaoSituacaoEdoc(letra); }

void TF_eDoc::carregarMotivosContingencia(const QString& motivos) { CarregaMotivosContingencia(telaEdoc(), motivos); }

bool TF_eDoc::validaExceptionSemRetornarExcecao(const QString& retorno) const
{
    return retorno.toUpper().contains(QStringLiteral("EXCEPTION"));
}

void TF_eDoc::validaException(const QString& retorno)
{
    if (!validaExceptionSemRetornarExcecao(retorno)) return;
    QString resto = retorno;
    const int primeiro = resto.indexOf(delimitador);
    if (primeiro >= 0 && !delimitador.isEmpty()) resto = resto.mid(primeiro + delimitador.size());
    const int segundo = delimitador.isEmpty() ? -1 : resto.indexOf(delimitador);
    const QString nome = segundo >= 0 ? resto.left(segundo) : resto;
    resto = segundo >= 0 ? resto.mid(segundo + delimitador.size()) : QString();
    throw Exception(nome + QStringLiteral(" ") + resto);
}

void TF_eDoc::validarModo(const QString& retorno)
{
    const int p = retorno.indexOf(delimitador);
    exibirLog((p >= 0 && !delimitador.isEmpty() ? retorno.mid(p + delimitador.size()) : retorno).trimmed(), clBlack);
}

QString TF_eDoc::SituacaoPalavraManager(const QString& situacao, const QString& descricaoRetorno, bool epec, bool abaMDFe)
{
    QString r = situacao;
    const QString palavra = situacao.toUpper();
    const bool autorizado = descricaoRetorno.toUpper().contains(QStringLiteral("AUTORIZADO")) || epec;
    if (palavra == QStringLiteral("ENCERRADA")) r = QStringLiteral("E");
    else if (palavra == QStringLiteral("AUTORIZADA")) r = QStringLiteral("A");
    else if (palavra == QStringLiteral("CANCELADA")) r = QStringLiteral("C");
    else if (palavra == QStringLiteral("DENEGADA")) r = QStringLiteral("G");
    else if (palavra == QStringLiteral("REJEITADA")) r = autorizado ? QStringLiteral("P") : QStringLiteral("D");
    else if (palavra == QStringLiteral("INUTILIZADA")) { if (!autorizado) r = QStringLiteral("D"); }
    else if (palavra == QStringLiteral("RECEBIDA")) { if (autorizado) r = QStringLiteral("P"); }
    // Whatever the word gave, these return texts say the document is still being processed.
    const QString motivo = descricaoRetorno.toUpper();
    for (const char* t : {"INDEVIDO", "EXISTE CT-E JA AUTORIZADO", "LOTE EM PROCESSAMENTO", "DUPLICIDADE"})
        if (motivo.contains(QString::fromLatin1(t))) r = QStringLiteral("P");
    if (motivo.contains(QStringLiteral("POSTERIOR A DATA/HORA")) && abaMDFe) r = QStringLiteral("P");
    return r;
}

TRetornoManager TF_eDoc::lerRetornoManager(const QString& linha, double id)
{
    try {
        if (delimitador.isEmpty()) throw Exception(QStringLiteral("Delimitador não configurado."));
        // Field by field whatever the line holds: a field the manager left out reads empty, so
        // a document it does not know (an empty line) and an 11-field CT-e reply still parse.
        const QStringList campos = linha.split(delimitador);
        auto campo = [&campos](int i) { return i < campos.size() ? campos[i] : QString(); };
        TRetornoManager r;
        r.id_documento = id;
        const bool marcaEpec = linha.contains(QStringLiteral(" EPEC "));
        r.protocolo = campo(0);
        r.chaveAcesso = campo(1);
        r.digitoChaveAcesso = r.chaveAcesso.right(1);
        r.formaEmissao = r.chaveAcesso.mid(34, 1);
        r.modeloDocumento = r.chaveAcesso.mid(20, 2);
        r.EPEC = r.modeloDocumento == QStringLiteral("55") && (marcaEpec || r.formaEmissao == QStringLiteral("4"));
        r.codigoRetorno = campo(2);
        r.descricaoRetorno = campo(3);
        r.situacao = campo(4);
        r.eMailEnviado = campo(5);
        r.destinatariosEmail = campo(6);
        r.dataCancelamento = campo(7);
        r.dataAutorizacao = campo(8);
        r.numero_documento = campo(9);
        r.serie_documento = campo(10);
        r.protocoloCancelamento = campo(11);
        TTabSheet* aba = PageControl1->ActivePage();
        if (aba == TabSheetMDFe) {
            if (campos.size() > 12) r.dataEncerramento = campos[12];
            if (campos.size() > 13) r.protocoloEncerramento = campos[13];
        } else if (campos.size() > 12 && !campos[12].trimmed().isEmpty()) {
            const QString fim = (aba == TabSheetCTe || aba == TabSheetViagem) ? QStringLiteral("</cteProc>")
                                                                             : QStringLiteral("</nfeProc>");
            // The XML field may itself hold the delimiter: it runs to the end of the line.
            QString xml = QStringList(campos.mid(12)).join(delimitador).mid(9);
            const int p = xml.indexOf(fim);
            if (p >= 0) xml = xml.left(p + fim.size());
            r.xmlDestinatario = xml;
        }
        r.situacao = SituacaoPalavraManager(r.situacao, r.descricaoRetorno, r.EPEC, aba == TabSheetMDFe);
        if (!r.situacao.isEmpty())
            r.descricaoSituacao = aba == TabSheetNFSe ? r.situacao : consultarDescricaoSituacao(r.situacao);
        return r;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Atenção! O Manager eDoc encontrou problemas com este documento! Verifique! \r")
                        + ExceptionText(e));
    }
}

