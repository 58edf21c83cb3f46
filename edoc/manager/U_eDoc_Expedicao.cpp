// The expedition file on the manager screen: after the invoices of a load list are sent,
// or their e-mails sent again, every customer that asked for it gets, per invoice, a file
// of the shipped lines in its own layout, queued as a notification for each of its
// billing addresses. The file itself is built by the shared expedition-file unit.
#include "edoc/common/U_ArquivoExpedicao.h"
#include "edoc/common/U_EmailTransportadora.h"
#include "edoc/manager/U_eDoc.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include "shell/routines/U_NORVA_BD.h"

namespace {

// Takes the selected invoices one at a time and turns each into a temporary file and then into
// notifications. enviarArquivoExpedicao filters by the customer's preferences and layout,
// gerarArquivoExpedicao builds the file and walks the addresses, and gerarNotificacaoExpedicao
// stores one notification per address. The four member queries are created by
// CriaConsultasExpedicao, which has to run first, and are closed and reopened with new parameters
// as each invoice needs them. FArquivoExpedicaoGerado and FAutoTextoExpedicao carry the outcome
// back to the caller. A failure while a file is built is logged and costs that invoice only, while
// an abort ends the whole run.
const QString kSqlEmailExpedicao =
    QStringLiteral("SELECT EM.EMAIL FROM NORVA_VEN.ENTIDADE_EMAIL EM WHERE EM.ID_ENTIDADE = :ID_ENTIDADE AND EM.TIPO_MAIL = 'FA'");


}  // namespace

void TF_eDoc::CriaConsultasExpedicao()
{
    // The pointer comes in by reference, so the lambda assigns the member itself and not a copy of
    // it. The SQL travels as a list of lines, which is why the single statement of the last call
    // is wrapped in braces.
    auto consulta = [this](TQuery*& q, const char* nome, const QStringList& l) { q = NovaConsultaEdoc(this, nome, l); };
    consulta(Q_PreferenciasExpedicao, "Q_PreferenciasExpedicao", ArquivoExpedicao::sqlPreferenciasExpedicao());
    consulta(Q_VerificaLayoutExp, "Q_VerificaLayoutExp", ArquivoExpedicao::sqlVerificaLayoutExp());
    consulta(Q_LayoutArquivoCampos, "Q_LayoutArquivoCampos", ArquivoExpedicao::sqlLayoutArquivoCampos());
    consulta(Q_emailExpedicao, "Q_emailExpedicao", {kSqlEmailExpedicao});
}

void TF_eDoc::enviarArquivoExpedicao(TQuery* selecao)
{
    bool configurando = false;
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
        FArquivoExpedicaoGerado = false;
        const Variant entidade = selecao->FieldByName(QStringLiteral("ID_ENTIDADE_DEST")).AsVariant();
        Q_PreferenciasExpedicao->Close();
        Q_PreferenciasExpedicao->ParamByName(QStringLiteral("ID_ENTIDADE_DEST")).Value(entidade);
        Q_PreferenciasExpedicao->Open();
        // A customer without a preferences row did not ask for the file, so the invoice is passed
        // over without a log line.
        if (Q_PreferenciasExpedicao->IsEmpty()) continue;
        const Variant layout = Q_PreferenciasExpedicao->FieldByName(QStringLiteral("ID_LAYOUT_ARQUIVO_EXP_REC")).AsVariant();
        Q_VerificaLayoutExp->Close();
        Q_VerificaLayoutExp->ParamByName(QStringLiteral("ID_LAYOUT_ARQUIVO_EXP_REC")).Value(layout);
        Q_VerificaLayoutExp->Open();
        // This query works the other way round: a returned row is a reason to refuse the layout,
        // and no row means it can be used. TIPO "A" selects the inactive wording of the message.
        // The test comes before the e-mail flag, so a refused layout is logged even for a customer
        // whose flag is not 1.
        if (!Q_VerificaLayoutExp->IsEmpty()) {
            const bool inativo = Q_VerificaLayoutExp->FieldByName(QStringLiteral("TIPO")).AsString() == QStringLiteral("A");
            exibirLog(ArquivoExpedicao::motivoLayoutExpedicao(layout, entidade, inativo), clRed);
            continue;
        }
        if (Q_PreferenciasExpedicao->FieldByName(QStringLiteral("ENVIAR_ARQUIVO_EXPEDICAO_EMAIL")).AsInteger() != 1) continue;
        // The two opening lines appear once per run, at the first invoice that passes the filters,
        // and not at all when none does.
        if (!configurando) {
            exibirLog(QStringLiteral("Configurando Layout Da Expedição para envio de email..."), clBlack);
            exibirLog(QStringLiteral("Carregando parâmetros..."), clBlack);
            configurando = true;
        }
        Q_LayoutArquivoCampos->Close();
        Q_LayoutArquivoCampos->ParamByName(QStringLiteral("ID_LAYOUT_ARQUIVO_EXP_REC")).Value(layout);
        Q_LayoutArquivoCampos->Open();
        if (Q_LayoutArquivoCampos->IsEmpty()) continue;
        gerarArquivoExpedicao(Q_LayoutArquivoCampos, selecao->FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString(),
                              selecao->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsVariant(), selecao->FieldByName(QStringLiteral("NOME_DEST")).AsString(),
                              layout, selecao->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat(), entidade,
                              selecao->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsString());
    }
    if (FArquivoExpedicaoGerado && FAutoTextoExpedicao) exibirLog(QStringLiteral("Envio de email com o Layout da Expedição finalizado."), clBlack);
}

void TF_eDoc::gerarArquivoExpedicao(TQuery* campos, const QString& numeroDocumento, const Variant& codigoEmpresa, const QString&,
                                    const Variant& idLayout, double ID_NOTA_FISCAL, const Variant& idEntidadeDest, const QString& numeroPedido)
{
    // The addresses are loaded before the file is built but walked only afterwards. An empty list
    // does not stop the build; it is reported at the end of the method.
    Q_emailExpedicao->Close();
    Q_emailExpedicao->ParamByName(QStringLiteral("ID_ENTIDADE")).Value(idEntidadeDest);
    Q_emailExpedicao->Open();

    std::vector<ArquivoExpedicao::TCampoLayout> layout;
    // The layout rows are copied into a vector because both the SELECT and the file writer need
    // the same fields in the same order.
    for (campos->First(); !campos->Eof(); campos->Next()) {
        layout.push_back({campos->FieldByName(QStringLiteral("CAMPO")).AsString(), campos->FieldByName(QStringLiteral("DESCRICAO")).AsString(),
                          campos->FieldByName(QStringLiteral("FORMATO")).AsString()});
    }
    QString caminho;
    try {
        const QStringList colunas = ArquivoExpedicao::colunasDadosExpedicao();
        TQuery dados(kDataBase);
        dados.SQL.Text(ArquivoExpedicao::montaConsultaExpedicao(layout, colunas));
        dados.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat(ID_NOTA_FISCAL);
        dados.Open();
        // Without rows the method leaves before a path is chosen, so there is nothing on disk to
        // remove.
        if (dados.IsEmpty()) {
            exibirLog(ArquivoExpedicao::kSemDadosExpedicao, clRed);
            FArquivoExpedicaoGerado = false;
            return;
        }
        // Set before the file is written, so every handler below that swallows an error has to put
        // it back to false.
        FArquivoExpedicaoGerado = true;
        const QString formato = ArquivoExpedicao::lerFormatoLayoutExpedicao(idLayout);
        caminho = QDir(GetNomeDiretorioTemp()).filePath(QStringLiteral("EXPEDICAO_NF") + numeroDocumento + ArquivoExpedicao::extensaoFormato(formato));
        // The name depends only on the document number and the extension, so an earlier run may
        // have left a file there. With that one removed, the existence test further down can only
        // find a file written by this call.
        QFile::remove(caminho);
        gravarArquivoExpedicaoTexto(&dados, formato, layout, caminho);
    } catch (const ArquivoExpedicao::EFormatoExpedicao& e) {
        // The path is still empty when the error came before the name was built, for instance
        // while the query was being opened.
        if (!caminho.isEmpty()) QFile::remove(caminho);
        exibirLog(QStringLiteral("Este cliente está configurado para enviar arquivo da Expedição por e-mail e o Layout configurado possui o campo ")
                      + QString::number(e.Posicao()) + QStringLiteral(" - ") + e.Nome() + QStringLiteral(" com problema de formato.")
                      + QStringLiteral(" Por favor, verifique o Cadastro de Layout de Arquivo Expedição/Recepção! "),
                  clRed);
        FArquivoExpedicaoGerado = false;
        return;
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // A database failure before any value was written: this invoice only.
        if (!caminho.isEmpty()) QFile::remove(caminho);
        exibirLog(ExceptionText(e), clRed);
        FArquivoExpedicaoGerado = false;
        return;
    }
    const bool temArquivo = QFile::exists(caminho);
    // Without a file the loop does not start at all. The result of each call is not used, so an
    // address that fails does not keep the next ones from being tried.
    for (Q_emailExpedicao->First(); temArquivo && !Q_emailExpedicao->Eof(); Q_emailExpedicao->Next())
        gerarNotificacaoExpedicao(caminho, Q_emailExpedicao->FieldByName(QStringLiteral("EMAIL")).AsString(), codigoEmpresa, numeroDocumento,
                                  QString::number(ID_NOTA_FISCAL, 'f', 0), numeroPedido);
    // The file goes as soon as the loop ends, so whatever gravarNotificacaoExpedicao needs from it
    // must have been read by the time that call returns. The id above is written with format 'f'
    // and no decimals because the default format keeps six digits: 1234567 would become
    // 1.23457e+06.
    QFile::remove(caminho);
    if (Q_emailExpedicao->IsEmpty()) {
        exibirLog(QStringLiteral("Este cliente não possui email parametrizado no cadastro de entidade, para o recebimento do documento ") + numeroDocumento
                      + QStringLiteral("!"),
                  clRed);
        FArquivoExpedicaoGerado = false;
    }
}

void TF_eDoc::gravarArquivoExpedicaoTexto(TDataSet* dados, const QString& formato, const std::vector<ArquivoExpedicao::TCampoLayout>& campos,
                                          const QString& caminho)
{
    ArquivoExpedicao::gravarArquivoExpedicao(*dados, formato, campos, caminho);
}

bool TF_eDoc::gerarNotificacaoExpedicao(const QString& caminho, const QString& email, const Variant& codigoEmpresa, const QString& numeroDocumento,
                                        const QString& idNotaFiscal, const QString& numeroPedido)
{
    const ArquivoExpedicao::TAutoTextoExpedicao texto = ArquivoExpedicao::lerAutoTextoExpedicao(codigoEmpresa);
    // The flag is a member because enviarArquivoExpedicao reads it after its loop to choose
    // whether to log the closing line. It is rewritten for each address.
    FAutoTextoExpedicao = texto.encontrado;
    if (!texto.encontrado) {
        exibirLog(ArquivoExpedicao::kSemAutoTextoExpedicao, clRed);
        return false;
    }
    try {
        // Errors end here as a log line and a false result; if they escaped, the remaining
        // addresses and invoices would be lost with this one.
        ArquivoExpedicao::gravarNotificacaoExpedicao({caminho, email, codigoEmpresa, numeroDocumento, idNotaFiscal, numeroPedido}, texto);
        return true;
    } catch (const std::exception& e) {
        exibirLog(QStringLiteral("ocorreu um erro e não foi possível gerar na Notificação o Layout da Expedição Verifique: ") + ExceptionText(e), clRed);
        return false;
    }
}

void TF_eDoc::EnviarEmailTransportadora(TQuery* notas)
{
    // The shared unit reports through this callback and knows only text and an error flag; the
    // choice of log and colour stays with the screen.
    EmailTransportadora::enviarEmailTransportadora(*notas, [this](const QString& texto, bool erro) { exibirLog(texto, erro ? clRed : clBlack); });
}
