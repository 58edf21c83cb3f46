// Stored boletos of the worker (written with their title, written back to disk, opened,
// merged and printed) and the e-mail notification that carries a boleto to its client.
#include "shell/routines/U_NORVA_Consulta.h"
#include "finance/boleto/U_BoletoTelasEdoc.h"
#include "finance/boleto/U_eDocImpressaoBoleto.h"
#include "framework/dialogs/U_Notify.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/os/Files.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_Arquivos.h"
#include "shell/routines/U_NORVA_BD.h"
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace {

// Set once the missing-address warnings were logged; cleared by each new worker.
bool gAvisoNotificacaoRegistrado = false;

// Stored boletos are written where the slip forms write theirs: a folder only this user
// can enter.
QString PastaBoletosArmazenados() { return PrivateTempFolder(QStringLiteral("norva-boletos")); }

// An unreadable file raises instead of giving empty bytes. GravaBoletoGerado reads through here
// before it prepares a statement, so in that case no row is written.
QByteArray ConteudoArquivoBoleto(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) throw Exception(QStringLiteral("Não foi possível ler o boleto %1.").arg(caminho));
    return f.readAll();
}

} // namespace

// The flag belongs to the process, not to a worker. PreparaConsultas calls this on its first run,
// so a new worker clears it with the first operation that needs the queries, not on construction.
void ReiniciaAvisoNotificacaoBoleto() { gAvisoNotificacaoRegistrado = false; }

bool TF_eDocImpressaoBoleto::GravaBoletoGerado(const QString& Caminho, const QString& Origem, const QStringList& Mensagem,
                                               const QString& LocalPagamento, const std::array<QString, 8>& Linhas,
                                               const QString& LinhaDigitavel, const QString& Justificativa, double Valor,
                                               double SequencialTitulo)
{
    const QByteArray conteudo = ConteudoArquivoBoleto(Caminho);
    const QString nome = QFileInfo(Caminho).fileName();
    // A nonzero item id redirects the boleto to that existing item's row. On this path no
    // TITULO_RECEBER_BOLETO row is inserted, the title's digitable line stays as it was, and
    // Origem, Mensagem, Justificativa, Valor and SequencialTitulo are not used.
    if (ID_SERASA_PEFIN_ITEM != 0) {
        auto q = Prepara(QStringLiteral("UPDATE NORVA_FIN.SERASA_PEFIN_ITEM\n"
                                        "   SET BOLETO_IMPRESSO = :BOLETO_IMPRESSO, NOME_ARQUIVO = :NOME_ARQUIVO,\n"
                                        "       LINHA_DIGITAVEL = :LINHA_DIGITAVEL,\n"
                                        "       LINHA_INSTRUCAO_1 = :L1, LINHA_INSTRUCAO_2 = :L2, LINHA_INSTRUCAO_3 = :L3, LINHA_INSTRUCAO_4 = :L4,\n"
                                        "       LINHA_INSTRUCAO_5 = :L5, LINHA_INSTRUCAO_6 = :L6, LINHA_INSTRUCAO_7 = :L7, LINHA_INSTRUCAO_8 = :L8,\n"
                                        "       LOCAL_PAGAMENTO = :LOCAL_PAGAMENTO\n"
                                        " WHERE ID_SERASA_PEFIN_ITEM = :ID_SERASA_PEFIN_ITEM"));
        q->ParamByName(QStringLiteral("BOLETO_IMPRESSO")).AsBlob(conteudo);
        q->ParamByName(QStringLiteral("NOME_ARQUIVO")).AsString(nome);
        q->ParamByName(QStringLiteral("LINHA_DIGITAVEL")).AsString(LinhaDigitavel);
        // The array counts from 0 and the parameters from 1: Linhas[0] goes to :L1 and Linhas[7]
        // to :L8.
        for (int i = 0; i < 8; ++i) q->ParamByName(QStringLiteral("L%1").arg(i + 1)).AsString(Linhas[static_cast<size_t>(i)]);
        q->ParamByName(QStringLiteral("LOCAL_PAGAMENTO")).AsString(LocalPagamento);
        q->ParamByName(QStringLiteral("ID_SERASA_PEFIN_ITEM")).AsFloat(ID_SERASA_PEFIN_ITEM);
        q->ExecSQL();
        return true;
    }
    // Generating again adds a row rather than replacing one, so a title can hold several boletos;
    // carregarBoleto picks the newest.
    auto insere = Prepara(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_RECEBER_BOLETO\n"
                                         "  (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER, NOME_ARQUIVO, BOLETO_IMPRESSO, USUARIO_CRIACAO, DATA_CRIACAO,\n"
                                         "   ORIGEM, VALOR_BOLETO, LINHA_INSTRUCAO_1, LINHA_INSTRUCAO_2, LINHA_INSTRUCAO_3, LINHA_INSTRUCAO_4,\n"
                                         "   LINHA_INSTRUCAO_5, LINHA_INSTRUCAO_6, LINHA_INSTRUCAO_7, LINHA_INSTRUCAO_8, MENSAGEM_COMPLETA, JUSTIFICATIVA)\n"
                                         "VALUES (NORVA_FIN.SQ_TITULO_RECEBER_BOLETO.NEXTVAL, :SEQUENCIAL_TITULO_RECEBER, :NOME_ARQUIVO, :BOLETO_IMPRESSO, USER, SYSDATE,\n"
                                         "   :ORIGEM, :VALOR_BOLETO, :L1, :L2, :L3, :L4, :L5, :L6, :L7, :L8, :MENSAGEM_COMPLETA, :JUSTIFICATIVA)"));
    insere->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat(SequencialTitulo);
    insere->ParamByName(QStringLiteral("NOME_ARQUIVO")).AsString(nome);
    insere->ParamByName(QStringLiteral("BOLETO_IMPRESSO")).AsBlob(conteudo);
    insere->ParamByName(QStringLiteral("ORIGEM")).AsString(Origem);
    insere->ParamByName(QStringLiteral("VALOR_BOLETO")).AsFloat(Valor);
    for (int i = 0; i < 8; ++i) insere->ParamByName(QStringLiteral("L%1").arg(i + 1)).AsString(Linhas[static_cast<size_t>(i)]);
    insere->ParamByName(QStringLiteral("MENSAGEM_COMPLETA")).AsString(Mensagem.join(QLatin1Char('\n')));
    insere->ParamByName(QStringLiteral("JUSTIFICATIVA")).AsString(Justificativa);
    auto titulo = Prepara(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET LINHA_DIGITAVEL_BOLETO = :LINHA_DIGITAVEL_BOLETO\n"
                                         " WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"));
    titulo->ParamByName(QStringLiteral("LINHA_DIGITAVEL_BOLETO")).AsString(LinhaDigitavel);
    titulo->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat(SequencialTitulo);
    // Two statements of their own, outside a transaction: a failed title update keeps
    // the stored boleto, without the title's line.
    insere->ExecSQL();
    titulo->ExecSQL();
    return true;
}

// One stored row of the title is enough, whatever its content; the blob itself is not fetched.
bool TF_eDocImpressaoBoleto::ExisteBoletoGerado(double SequencialTitulo)
{
    auto q = Prepara(QStringLiteral("SELECT 1 FROM NORVA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = :SEQ_BOLETO"));
    q->ParamByName(QStringLiteral("SEQ_BOLETO")).AsFloat(SequencialTitulo);
    q->Open();
    return !q->IsEmpty();
}

QString TF_eDocImpressaoBoleto::NomeArquivoBoleto(double SequencialTitulo)
{
    QString digitos;
    // Keeping digits alone drops separators such as the slash and colon, which a file name may not
    // hold. For title 123, a time shown as 14:07:09 contributes 140709, after "Tit123" and the
    // digits of the date.
    for (const QChar c : DateTimeToStr(Now())) if (c.isDigit()) digitos += c;
    return QStringLiteral("Tit") + FloatToStr(SequencialTitulo) + digitos + QStringLiteral(".pdf");
}

QString TF_eDocImpressaoBoleto::carregarBoleto(double SequencialTitulo)
{
    try {
        // DATA_CRIACAO has a resolution of one second, so the id breaks ties between boletos
        // stored within the same second. Only the first row is read.
        auto q = Prepara(QStringLiteral("SELECT /*PRG# 0000*/ BOLETO_IMPRESSO, NOME_ARQUIVO\n"
                                        "  FROM NORVA_FIN.TITULO_RECEBER_BOLETO\n"
                                        " WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER\n"
                                        " ORDER BY DATA_CRIACAO DESC, ID_TITULO_RECEBER_BOLETO DESC"));
        q->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat(SequencialTitulo);
        q->Open();
        if (q->IsEmpty()) return QString();
        // QFileInfo drops a directory part from the stored name before it is joined to the folder.
        // A name left empty is replaced by a generated one.
        QString nome = AjustaNomeArquivo(QFileInfo(q->FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString().trimmed()).fileName());
        if (nome.isEmpty()) nome = NomeArquivoBoleto(SequencialTitulo);
        // Joined without a separator, so the folder text has to end in one.
        const QString caminho = PastaBoletosArmazenados() + nome;
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return QString();
        // Narrowed to the owner while the file is still empty, before the boleto's data goes in.
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        const QByteArray conteudo = q->FieldByName(QStringLiteral("BOLETO_IMPRESSO")).AsBytes();
        // A short write, for example on a full disk, must not leave a truncated PDF behind that
        // could be opened or mailed.
        if (f.write(conteudo) != conteudo.size()) {
            f.remove();
            return QString();
        }
        return caminho;
    } catch (...) {
        // A database error gives the same empty path as a title without a boleto, so callers
        // cannot tell the two apart.
        return QString();
    }
}

// Visualizar alone decides between opening and printing; neither Imprimir nor the user's emission
// mode is consulted here. False covers a title without a stored boleto as well as a failure.
bool TF_eDocImpressaoBoleto::ImprimeBoletoGerado(double SequencialTitulo, bool Visualizar)
{
    try {
        const QString caminho = carregarBoleto(SequencialTitulo);
        if (caminho.isEmpty()) return false;
        return Visualizar ? AbreArquivo(caminho) : ImprimeArquivo(caminho);
    } catch (...) {
        return false;
    }
}

// Boletos holds file paths, not title keys. Exceptions are turned into false, so the caller sees a
// failed merge or print only through the result.
bool TF_eDocImpressaoBoleto::ImprimeBoletosGerados(const QStringList& Boletos)
{
    try {
        auto q = Prepara(QStringLiteral("SELECT MODO_EMISSAO_DOCUMENTO_EDOC FROM NORVA_RH.FUNCIONARIO\n"
                                        " WHERE TRIM(USERNAME) = TRIM(USER)"));
        q->Open();
        // A user without a row in FUNCIONARIO counts as not previewing.
        const bool visualiza = !q->IsEmpty() && q->FieldByName(QStringLiteral("MODO_EMISSAO_DOCUMENTO_EDOC")).AsString().trimmed() == QLatin1String("V");
        // An empty list is a failure for the receivable screen, which gets false and no dialog;
        // elsewhere the user is told and the run still counts as done.
        if (Boletos.isEmpty()) {
            if (ImpressaoBoletoPelaTelaTituloReceber) return false;
            MessageDlg(QStringLiteral("Nenhum Boleto a Ser Impresso!"), mtInformation, mbOK);
            return true;
        }
        const QString junto = JuntaArquivosPDF(Boletos, QStringLiteral("Merge.pdf"));
        // The condition is the whole "visualiza || Imprimir == 0": either the user's mode or the
        // caller's setting is enough to open the merged file instead of printing it.
        return visualiza || Imprimir == 0 ? AbreArquivo(junto) : ImprimeArquivo(junto);
    } catch (...) {
        return false;
    }
}

// Returns the entity's addresses of type FI in one text: rows x and y give "x;y", and no rows give
// an empty text. PreparaConsultas comes first because this may be the worker's first operation.
QString TF_eDocImpressaoBoleto::EmailsEntidade(const Variant& idEntidade)
{
    PreparaConsultas();
    qryEntidade.Close();
    qryEntidade.ParamByName(QStringLiteral("id_entidade")).Value(idEntidade);
    qryEntidade.Open();
    QStringList emails;
    for (qryEntidade.First(); !qryEntidade.Eof(); qryEntidade.Next())
        emails << qryEntidade.FieldByName(QStringLiteral("EMAIL")).AsString().trimmed();
    qryEntidade.Close();
    return emails.join(QLatin1Char(';'));
}

// True also means that there was nothing to do, so it is no proof that an e-mail went out. False
// comes from notificar, or from the branch that has just logged a missing address.
bool TF_eDocImpressaoBoleto::GerarNotificacaoEnvioBoleto(double SequencialTitulo, const QString& Caminho, bool Enviar)
{
    if (!Enviar) return true;
    PreparaConsultas();
    qryDadosEmail.Close();
    qryDadosEmail.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat(SequencialTitulo);
    qryDadosEmail.Open();
    // The inner lookup finds the title's company, the outer one that company's switch. The switch
    // has to be tested apart from the query: qryDadosEmail itself requires ENVIAR_EMAIL_BOLETO =
    // 1, so its being empty could mean either a company that sends no boletos, which is left in
    // silence, or one that sends them but has incomplete data, which is warned about below.
    const Variant envia = BuscaValor(QStringLiteral("NORVA_FIN.PARAMETROS"), QStringLiteral("ENVIAR_EMAIL_BOLETO"), QStringLiteral("CODIGO_EMPRESA"),
                                     QString(), BuscaValor(QStringLiteral("NORVA_FIN.TITULO_RECEBER"), QStringLiteral("CODIGO_EMPRESA"),
                                                           QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QString(), Variant(SequencialTitulo)));
    if (envia.IsNullOrEmpty() || envia.ToDouble() != 1) return true;
    if (qryDadosEmail.IsEmpty()) {
        // The warning goes to the e-document screen's log when there is one, to the receivable
        // screen as an exception, and otherwise to a dialog. After the log or the dialog the run
        // goes on, since the boleto itself is already dealt with.
        if (TelaEdocBoletoExiste()) {
            LogEdocBoleto(QStringLiteral("Esta empresa não está com parâmetros de Notificação configurados."));
        } else {
            const QString msg = QStringLiteral("ATENÇÃO! Esta empresa não está com parâmetros de Notificação configurados.");
            if (ImpressaoBoletoPelaTelaTituloReceber) throw Exception(msg);
            MessageDlg(msg, mtWarning, mbOK);
        }
        return true;
    }
    const TQuery& d = qryDadosEmail;
    auto campo = [&d](const char* c) { return d.FieldByName(QString::fromLatin1(c)).AsString().trimmed(); };
    // Reads through qryEntidade, a query of its own, so the current row of qryDadosEmail stays in
    // place for the fields below.
    const QString destinatarios = EmailsEntidade(d.FieldByName(QStringLiteral("ID_ENTIDADE")).Value());
    const QString remetente = campo("REMETENTE_DEFAULT");

    // n keeps ownership until the method returns; notificar is handed only the raw pointer, so it
    // has to be called while n is alive.
    std::unique_ptr<TNotificacoes> n(TNotificacoes::Create());
    n->chave = Variant(SequencialTitulo);
    n->tabela = QStringLiteral("NORVA_FIN.TITULO_RECEBER");
    n->remetente = remetente;
    n->destinatario = destinatarios;
    n->assunto = campo("ASSUNTO");
    n->mensagem = d.FieldByName(QStringLiteral("MENSAGEM")).AsString();
    n->nome = campo("RAZAO_SOCIAL");
    n->codigoEmpresa = d.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    n->idProcesso = d.FieldByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).Value();
    n->Entidade->idEntidade = d.FieldByName(QStringLiteral("ID_ENTIDADE")).Value();
    // Pairs of tag and qryDadosEmail column; a new pair needs its column in that SELECT. The
    // client's name is aliased there as plain RAZAO_SOCIAL, hence the last pair's differing names.
    const std::pair<const char*, const char*> marcas[] = {
        {"<EMPRESA_CNPJ>", "EMPRESA_CNPJ"}, {"<EMPRESA_RAZAO_SOCIAL>", "EMPRESA_RAZAO_SOCIAL"}, {"<EMPRESA_ENDERECO>", "EMPRESA_ENDERECO"},
        {"<EMPRESA_CEP>", "EMPRESA_CEP"},   {"<EMPRESA_UF>", "EMPRESA_UF"},                     {"<EMPRESA_CIDADE>", "EMPRESA_CIDADE"},
        {"<CLIENTE_CNPJ>", "CLIENTE_CNPJ"}, {"<CLIENTE_RAZAO_SOCIAL>", "RAZAO_SOCIAL"}};
    for (const auto& [marca, coluna] : marcas) n->Entidade->adicionarTag(Variant(QString::fromLatin1(marca)), Variant(campo(coluna)));
    // No client balances are computed for this notification, so their tags are registered with
    // empty text.
    for (const char* marca : {"<CLIENTE_LISTA_ATRASADOS>", "<CLIENTE_TOTAL_ATRASADOS>", "<CLIENTE_LISTA_VENCER>", "<CLIENTE_TOTAL_VENCER>",
                              "<CLIENTE_LISTA_ABERTOS>", "<CLIENTE_TOTAL_ABERTOS>", "<CLIENTE_LIMITE_CREDITO>", "<CLIENTE_SALDO_LIMITE_CREDITO>"})
        n->Entidade->adicionarTag(Variant(QString::fromLatin1(marca)), Variant(QString()));
    n->Entidade->adicionarTag(Variant(QStringLiteral("<TITULO_DATA_VENCIMENTO>")), Variant(campo("DATA_VENCIMENTO")));
    n->Entidade->adicionarTag(Variant(QStringLiteral("<TITULO_NUMERO_NOTA>")), Variant(campo("NOTA_SAIDA")));
    // A path from the caller spares writing the file again; without one the newest stored boleto
    // is fetched. If that fails too, the notification carries neither an attachment nor the
    // <LISTA_ANEXO> tag.
    const QString caminho = Caminho.isEmpty() ? carregarBoleto(SequencialTitulo) : Caminho;
    if (!caminho.isEmpty()) {
        auto* anexo = new TAnexo;
        anexo->nomeArquivo = QFileInfo(caminho).fileName();
        anexo->caminhoArquivo = caminho;
        anexo->tamanhoArquivo = TF_Notify::getTamanhoArquivoFormatado(caminho);
        n->ListaAnexos.emplace_back(anexo->nomeArquivo.ToString(), anexo);
        n->Entidade->adicionarTag(Variant(QStringLiteral("<LISTA_ANEXO>")), anexo->nomeArquivo);
    }
    if (!destinatarios.trimmed().isEmpty() && !remetente.isEmpty()) {
        TF_Notify notifica(this);
        return notifica.notificar(TListaNotificacoes{n.get()});
    }
    // The first title lacking an address logs the warning and returns false. Later ones, and runs
    // without an e-document screen, fall through to true with nothing logged.
    if (!gAvisoNotificacaoRegistrado && TelaEdocBoletoExiste()) {
        // Looked up only to name the invoice in the log; if no row matches, number and series are
        // left blank in the message.
        auto nf = Prepara(QStringLiteral("SELECT NF.NUMERO_DOCUMENTO, NF.SERIE\n"
                                         "  FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, NORVA_MAT.NOTA_SAIDA NS, NORVA_NFE.NOTA_FISCAL NF\n"
                                         " WHERE RT.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER\n"
                                         "   AND NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA AND NS.SITUACAO = 'I'\n"
                                         "   AND NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL AND NF.SITUACAO = 'A'"));
        nf->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat(SequencialTitulo);
        nf->Open();
        const QString numero = nf->IsEmpty() ? QString() : nf->FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString().trimmed();
        const QString serie = nf->IsEmpty() ? QString() : nf->FieldByName(QStringLiteral("SERIE")).AsString().trimmed();
        if (remetente.isEmpty())
            LogEdocBoleto(QStringLiteral("É necessário informar o email do remetente(Processo Notificação 1) para a NFe ") + numero +
                          QStringLiteral(" série ") + serie);
        // Tested independently of the sender, so a title missing both addresses logs two lines.
        if (destinatarios.trimmed().isEmpty())
            LogEdocBoleto(QStringLiteral("É necessário informar o email do destinatário(Grupo Financeiro dos emails da Entidade) para a NFe ") +
                          numero + QStringLiteral(" série ") + serie);
        gAvisoNotificacaoRegistrado = true;
        return false;
    }
    return true;
}
