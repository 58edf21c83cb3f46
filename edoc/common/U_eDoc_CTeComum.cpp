#include "edoc/common/U_eDoc_CTeComum.h"

#include "edoc/common/U_DocumentosCarga.h"
#include "edoc/common/U_TX2.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/edoc/EdocComponents.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_Arquivos.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Retorno.h"
#include "shell/routines/U_NORVA_SQL.h"
#include <QtCore/QFile>

const QString kSqlGravaTX2CTe = QStringLiteral("UPDATE NORVA_FIS.CTE SET ARQUIVO_TX2 = :arquivo WHERE ID_CTE = :id_cte");
const QString kSqlGravaTX2MDFe = QStringLiteral("BEGIN UPDATE NORVA_FIS.MDFE SET ARQUIVO_TX2 = :arquivo WHERE ID_MDFE = :id_mdfe; END;");
const QString kSqlGravaXmlCTe = QStringLiteral("UPDATE NORVA_FIS.CTE SET ARQUIVO_CTE = :xml WHERE ID_CTE = :id_cte");
const QString kSqlGravaXmlMDFe = QStringLiteral("UPDATE NORVA_FIS.MDFE SET ARQUIVO_MDFE = :xml WHERE ID_MDFE = :id_mdfe");

const QString kAvisoFalhaCancelamentoCTe =
    QStringLiteral("Ocorreu um erro durante o cancelamento da CTe.\rVerifique a mensagem destacada em vermelho no campo \"Progresso\" !");

void ExecutaComFalha(const QString& falha, const std::function<void()>& passos)
{
    try {
        passos();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw Exception(falha + ExceptionText(e));
    }
}

void ExecutaPassoTransporte(const QString& bloco, const std::vector<std::pair<QString, Variant>>& valores, const QString& falha)
{
    TQuery q(kDataBase);
    ExecBlock(q, bloco, valores, falha);
}

void ExecutaPassoChave(const QString& bloco, const char* chave, double id, const QString& falha)
{
    ExecutaPassoTransporte(bloco, {{QString::fromLatin1(chave), Variant(id)}}, falha);
}

void ExecutaPassoRetorno(const QString& bloco, const char* chave, double id, const char* campoData, const QString& data, const QString& protocolo,
                         const QString& falha)
{
    ExecutaPassoTransporte(bloco,
                           {{QString::fromLatin1(campoData), Variant(data)}, {QStringLiteral("protocolo"), Variant(protocolo)},
                            {QString::fromLatin1(chave), Variant(id)}},
                           falha);
}

void GravaCTeProcessamento(double id_cte)
{
    ExecutaPassoChave(QStringLiteral("BEGIN UPDATE NORVA_FIS.CTE SET SITUACAO = 'P', USUARIO_TRANSMISSAO = TRIM(USER) WHERE ID_CTE = :id_cte; END;"), "id_cte",
                      id_cte, QStringLiteral("Problemas ao setar a CTe em processamento\r"));
}

void GravaCTeDigitacao(double id_cte)
{
    ExecutaPassoChave(QStringLiteral("BEGIN UPDATE NORVA_FIS.CTE SET SITUACAO = 'D', FORMA_EMISSAO = 1 WHERE ID_CTE = :id_cte; END;"), "id_cte", id_cte,
                      QStringLiteral("Problemas ao setar a CTe em digitação\r"));
}

void GravaCTeAutorizada(const TRetornoManager& retorno)
{
    ExecutaPassoRetorno(QStringLiteral("BEGIN UPDATE NORVA_FIS.CTE SET SITUACAO = 'A', DATA_AUTORIZACAO = TO_DATE(:data_autorizacao, 'dd/MM/YYYY HH24:MI:ss'),"
                                       " NUMERO_PROTOCOLO = :protocolo WHERE ID_CTE = :id_cte; END;"),
                        "id_cte", retorno.id_documento, "data_autorizacao", retorno.dataAutorizacao, retorno.protocolo,
                        QStringLiteral("Problemas ao setar a CTe para Autorizada\r"));
}

void GravaCTeDenegada(double id_cte, const QString& falha)
{
    ExecutaPassoChave(QStringLiteral("BEGIN NORVA.PKG_RPL.ENABLE_REPLICATION_MODE; UPDATE NORVA_FIS.CTE SET SITUACAO = 'G' WHERE ID_CTE = :id_cte;"
                                     " NORVA.PKG_RPL.DISABLE_REPLICATION_MODE; EXCEPTION WHEN OTHERS THEN NORVA.PKG_RPL.DISABLE_REPLICATION_MODE; RAISE; END;"),
                      "id_cte", id_cte, falha);
    ExecutaPassoChave(QStringLiteral("BEGIN NORVA_FIS.PKG_CTE.CANCELAR_CTE(:id_cte, SYSDATE, 'G'); END;"), "id_cte", id_cte, falha);
}

void GravaTX2Transporte(const QString& sql, const char* chave, int32_t id, const QStringList& tx2)
{
    try {
        auto q = Prepara(sql);
        q->ParamByName(QStringLiteral("arquivo")).AsMemo(textoTX2(tx2));
        q->ParamByName(QString::fromLatin1(chave)).AsInteger(id);
        ExecSQLOwnTransaction(*q);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
    }
}

void GravaXmlTransporte(const QString& sql, const char* chave, double id, const QString& xml, const QString& falha)
{
    auto q = Prepara(sql);
    q->ParamByName(QStringLiteral("xml")).AsMemo(xml);
    q->ParamByName(QString::fromLatin1(chave)).AsFloat(id);
    ExecutaComFalha(falha, [&] { ExecSQLOwnTransaction(*q); });
}

void GravaCancelamentoTransporte(const QString& sql, const char* chave, double id, const QString& protocolo, const QString& justificativa,
                                 const std::optional<QString>& dataCancelamento)
{
    auto q = Prepara(sql);
    q->ParamByName(QStringLiteral("protocolo")).AsString(protocolo);
    q->ParamByName(QStringLiteral("justificativa")).AsString(justificativa);
    if (dataCancelamento) q->ParamByName(QStringLiteral("data_cancelamento")).AsString(*dataCancelamento);
    q->ParamByName(QString::fromLatin1(chave)).AsFloat(id);
    q->ExecSQL();
}

void ExecutaEventoTransporte(TDatabase& db, const std::function<void(TOwnTransaction&)>& passos, const QString& aviso)
{
    TOwnTransaction tx(db);
    try {
        passos(tx);
        tx.Commit();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        const QString causa = ExceptionText(e);
        if (!aviso.isEmpty()) MessageDlg(aviso, mtError, mbOK);
        tx.Rollback();
        throw Exception(causa);
    }
}

TArquivosEmailTransporte PreparaArquivosEmailTransporte(const QString& pasta, const QString& chave, const QStringList& xml)
{
    if (pasta.isEmpty()) throw Exception(QStringLiteral("Não foi possível preparar a pasta temporária do usuário."));
    // The key is a stored row's: only 44 digits name the attachments.
    const TArquivosEmailTransporte arquivos{ArquivoDaChaveAcesso(pasta, chave, QStringLiteral(".xml")),
                                            ArquivoDaChaveAcesso(pasta, chave, QStringLiteral(".pdf"))};
    QFile f(arquivos.xml);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw Exception(QStringLiteral("Não foi possível gravar ") + arquivos.xml);
    f.write(xml.join(QLatin1Char('\n')).toUtf8());
    return arquivos;
}

void DefineEmailTransporte(TEmailSettings& m, TQuery& q, const QString& assunto, const QString& mensagem)
{
    auto texto = [&q](const char* c) { return q.FieldByName(QString::fromLatin1(c)).AsString(); };
    m.ServidorSmtp = texto("SERVIDOR_SMTP");
    m.Porta = q.FieldByName(QStringLiteral("PORTA_SMTP")).AsInteger();
    m.EmailRemetente = texto("EMAIL_REMETENTE");
    m.Usuario = texto("USUARIO_AUT_SMTP");
    m.Senha = texto("SENHA_EMAIL");
    m.EmailDestinatario = texto("EMAIL");
    m.CC.clear();
    m.CCo.clear();
    m.Assunto = assunto;
    m.Mensagem = mensagem;
}

QString ChaveTagsTransporte(TQuery& cabecalho, const char* chave, const Variant& id, int prefixo)
{
    ReabreConsulta(cabecalho, {{chave, id}, {"hashCSRT", Variant(QString())}});
    const QString lida = cabecalho.IsEmpty() ? QString() : cabecalho.FieldByName(QStringLiteral("ID_3")).AsString().mid(prefixo, 44);
    if (lida.trimmed().isEmpty()) {
        cabecalho.Close();
        throw Exception(QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
    }
    return lida;
}

void CriaConsultasNomeadas(TComponent* dono, QStringList (*sql)(const QString&), std::initializer_list<TConsultaNomeada> consultas)
{
    for (const TConsultaNomeada& c : consultas) c.q = NovaConsultaNomeada(dono, QString::fromLatin1(c.nome), sql(QString::fromLatin1(c.nome)));
}

void CriaConsultaTransporte(TComponent* dono, TQuery*& q, const char* nome, const QStringList& linhas)
{
    q = NovaConsultaNomeada(dono, QString::fromLatin1(nome), linhas);
}

void CriaConsultaTransporte(TComponent* dono, TQuery*& q, const char* nome, std::initializer_list<const char*> linhas)
{
    QStringList texto;
    for (const char* l : linhas) texto << QString::fromUtf8(l);
    CriaConsultaTransporte(dono, q, nome, texto);
}

void CriaConsultaTransporte(TComponent* dono, TQuery*& q, const char* nome, const char* texto)
{
    q = new TQuery(dono, kDataBase);
    q->Name(QString::fromLatin1(nome));
    q->SQL.Text(QString::fromUtf8(texto));
}

void ExecutaRemarcando(const std::function<void()>& passos, const std::function<void()>& remarca,
                       const std::function<void(const QString&, TColor)>& log, TRemarcacao quando)
{
    try {
        passos();
        if (quando == TRemarcacao::Sempre) remarca();
    } catch (const EAbort&) {
        if (quando != TRemarcacao::NaFalhaSemAbort) remarca();
        throw;
    } catch (const std::exception& e) {
        remarca();
        log(ExceptionText(e), clRed);
    }
}

TQuery* SelecionaCTeAverbacaoPendente(TQuery& pendentes, TQuery& selecao, const std::function<void(TQuery&)>& reabre)
{
    LimpaClausulaIn(1);
    pendentes.Close();
    pendentes.Open();
    for (pendentes.First(); !pendentes.Eof(); pendentes.Next()) InsereClausulaIn(1, pendentes.FieldByName(QStringLiteral("ID_CTE")).AsVariant());
    pendentes.Close();
    reabre(selecao);
    return &selecao;
}

const QString kSelecioneCTe = QStringLiteral("Atenção! Selecione uma CTe para prosseguir! ");
const QString kSelecioneMDFe = QStringLiteral("Atenção! Selecione uma MDFe para prosseguir! ");

QStringList ForaDasSituacoes(TQuery& selecao, const QString& colunaSituacao, const QString& colunaNumero, const QStringList& aceitas)
{
    QStringList numeros;
    for (selecao.First(); !selecao.Eof(); selecao.Next())
        if (!aceitas.contains(selecao.FieldByName(colunaSituacao).AsString())) numeros << selecao.FieldByName(colunaNumero).AsString();
    return numeros;
}

void RecusaSelecaoForaDasSituacoes(TQuery& selecao, const QString& colunaSituacao, const QString& colunaNumero, const QStringList& aceitas,
                                   const QString& antes, const QString& depois, const QString& vazia)
{
    const QStringList fora = ForaDasSituacoes(selecao, colunaSituacao, colunaNumero, aceitas);
    if (!fora.isEmpty()) Recusa(antes + fora.join(QLatin1Char(',')) + depois, mtWarning);
    if (selecao.IsEmpty()) Recusa(vazia, mtWarning);
}

bool ValidaSelecaoEnvioCTe(QChar operacao, const TVerificacaoEnvioCTe& v)
{
    bool ok = true;
    const bool envio = operacao == QLatin1Char('E');
    if (v.selecao.IsEmpty()) {
        MessageDlg(QStringLiteral("Atenção! Selecione um CTe para prosseguir! "), mtWarning, mbOK);
        ok = false;
    }
    ReabreConsulta(v.foraDaOperacao, {{"SITUACAO", Variant(envio ? QStringLiteral("D") : QStringLiteral("P"))}});
    const bool fora = !v.foraDaOperacao.IsEmpty();
    if (v.fechaConsultas) v.foraDaOperacao.Close();
    if (fora) {
        MessageDlg(envio ? QStringLiteral("Atenção! Somente é permitido enviar CTe fechado e em Digitação!\rUtilize o botão resolver caso tenha CTe em "
                                          "Processamento.")
                         : QStringLiteral("Atenção! Somente é permitido resolver CTe em Processamento!\rUtilize o botão enviar caso tenha CTe em "
                                          "Digitação."),
                   mtWarning, mbOK);
        ok = false;
    }
    if (v.viagens.Active() && !v.viagens.IsEmpty()) {
        QStringList pendentes;
        for (v.selecao.First(); !v.selecao.Eof(); v.selecao.Next()) {
            ReabreConsulta(v.notasDoCTe, {{"ID_CTE", v.selecao.FieldByName(QStringLiteral("ID_CTE")).AsVariant()}});
            for (v.notasDoCTe.First(); !v.notasDoCTe.Eof(); v.notasDoCTe.Next()) {
                if (v.notasDoCTe.FieldByName(QStringLiteral("SITUACAO")).AsString() != QStringLiteral("A"))
                    pendentes << QStringLiteral("CTe ") + v.selecao.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString() + QStringLiteral(" - NFe ")
                                     + v.notasDoCTe.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString();
                if (!v.todasAsNotas) break;
            }
            if (v.fechaConsultas) v.notasDoCTe.Close();
        }
        if (envio && !pendentes.isEmpty()) {
            MessageDlg(QStringLiteral("Atenção! O(s) CTe(s) possuem NFe(s) que ainda não foram Autorizadas!\rVerifique: \r") + pendentes.join(QLatin1Char(',')),
                       mtWarning, mbOK);
            ok = false;
        }
    }
    if (envio && v.formaEmissao == 5 && v.motivoContingencia.trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "), mtWarning, mbOK);
        ok = false;
    }
    return ok;
}

void VerificaSelecaoDesfazerFaturamento(TQuery& selecao, bool abaMDFe, bool abaCTe, const std::function<QString(TQuery&)>& situacao)
{
    bool algum = false;
    bool recusada = false;
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        algum = true;
        if (!LinhaIsentaDesfazerFaturamento(selecao, true) && situacao(selecao) != QStringLiteral("D")) recusada = true;
    }
    if (!algum)
        Recusa(abaMDFe  ? QStringLiteral("Selecione um MDFe para processeguir!")
               : abaCTe ? QStringLiteral("Selecione um CTe para prosseguir!")
                        : QStringLiteral("Selecione uma nota para prosseguir!"),
               mtWarning);
    if (recusada)
        Recusa(abaMDFe  ? QStringLiteral("Somente é permitido Desfazer o faturamento de MDFe´s em digitaçao!")
               : abaCTe ? QStringLiteral("Somente é permitido Desfazer o faturamento de CTe´s em digitaçao!")
                        : QStringLiteral("Somente é permitido Desfazer o faturamento de notas fiscais em digitaçao!"),
               mtWarning);
}

void ResolveCTeEdoc(TRetornoManager& retorno, const TResolveCTe& r)
{
    try {
        r.log(QStringLiteral("Consultando CTe ..."), clBlack);
        retorno = r.consulta();
        if (r.pendente(retorno)) {
            r.log(QStringLiteral("Setando parâmetros ..."), clBlack);
            r.log(QStringLiteral("Resolvendo CTe..."), clBlack);
            if (!r.resolve(retorno)) return;
        } else if (retorno.descricaoRetorno.isEmpty()) {
            retorno.descricaoRetorno = QStringLiteral("CTe Resolvido, faça as correções e transmita novamente");
        }
        r.log(QStringLiteral("Processando retorno..."), clBlack);
        r.aplica(retorno);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        r.log(ExceptionText(e), clRed);
    }
}
