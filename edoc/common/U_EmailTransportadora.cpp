/*
 * Queues the e-mail that tells a carrier which invoices travel on its load list. The run fills key
 * 15 of NORVA.CLAUSULA_IN from the argument's rows, and the main query reads through that key, so
 * the filling has to come before the opening. The rows become TNotaCarga values, agruparNotas cuts
 * them into groups, and each group gives one subject and one message for all addresses of the
 * carrier. Groups hold indexes into the row vector, not copies, so that vector must outlive them
 * and keep its order. Nothing is mailed here: the notifications are inserted with ENVIADO 0.
 */
#include "edoc/common/U_EmailTransportadora.h"

#include "platform/core/ExceptionText.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {

// Every invoice of the load lists that hold one of the run's authorised invoices (key 15),
// for carriers that take e-mails.
const QStringList kSqlTransportadora{
    QStringLiteral("SELECT NS.SEQUENCIAL_ROMANEIO, T.SEQUENCIAL_TRANSPORTADORA, T.ID_AUTO_TEXTO, T.E_MAIL, NS.SEQUENCIAL_PEDIDO, NS.NOTA_SAIDA,"),
    QStringLiteral("       NS.DATA_EMISSAO, NF.CHAVE_ACESSO, NS.PESO_BRUTO, NS.VALOR_TOTAL, R.PLACA_VEICULO, T.RAZAO_SOCIAL"),
    QStringLiteral("  FROM NORVA_MAT.NOTA_SAIDA NS, NORVA_VEN.ROMANEIO R, NORVA_VEN.TRANSPORTADORA T, NORVA_NFE.NOTA_FISCAL NF"),
    QStringLiteral(" WHERE NS.SEQUENCIAL_ROMANEIO IN (SELECT X.SEQUENCIAL_ROMANEIO FROM NORVA_MAT.NOTA_SAIDA X, NORVA.CLAUSULA_IN CI"),
    QStringLiteral("                                  WHERE CI.CHAVE = 15 AND X.ID_NOTA_FISCAL = CI.NUMERO)"),
    QStringLiteral("   AND R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO AND T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA"),
    QStringLiteral("   AND T.ENVIAR_EMAIL_TRANSPORTADORA = 1 AND NF.ID_NOTA_FISCAL(+) = NS.ID_NOTA_FISCAL"),
    QStringLiteral(" ORDER BY NS.SEQUENCIAL_ROMANEIO DESC, NS.NOTA_SAIDA"),
};
// Looked up once per group with the text id of the group's first row. ID_PROCESSO_NOTIFICACAO is
// not shown to anyone; it is copied into each notification.
const QString kSqlAutoTextoTransp =
    QStringLiteral("SELECT AT.ASSUNTO, AT.MENSAGEM, AT.ID_PROCESSO_NOTIFICACAO FROM NORVA.AUTO_TEXTO AT WHERE AT.ID_AUTO_TEXTO = :ID_AUTO_TEXTO");
// EMPRESA is tied to the rest only by its bound code, so the sender and the company name repeat
// beside each address. DISTINCT keeps an address registered twice from being queued twice. No
// address for the carrier, or no such company, both give an empty result.
const QStringList kSqlDadosEmailTransp{
    QStringLiteral("SELECT DISTINCT EM.EMAIL DESTINO, E.MAIL_FATURAMENTO_SAIDA REMETENTE, E.RAZAO_SOCIAL"),
    QStringLiteral("  FROM NORVA_VEN.TRANSPORTADORA T, NORVA_VEN.ENTIDADE_EMAIL EM, NORVA_FIS.EMPRESA E"),
    QStringLiteral(" WHERE T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA AND EM.ID_ENTIDADE = T.ID_ENTIDADE"),
    QStringLiteral("   AND E.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
};
// TRUNC(SYSDATE) stores midnight, so DATA_CRIACAO cannot order the notifications of one day.
// TABELA and CHAVE together point back to an invoice.
const QStringList kSqlInserirNotificacaoTransp{
    QStringLiteral("INSERT INTO NORVA.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO, TIPO, REMETENTE,"),
    QStringLiteral("       DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA)"),
    QStringLiteral("VALUES (:ID_NOTIFICACAO, :ID_PROCESSO_NOTIFICACAO, TRUNC(SYSDATE), TRIM(USER), 'E', :REMETENTE, :DESTINATARIO, :ASSUNTO,"),
    QStringLiteral("        :MENSAGEM, 0, 'NORVA_NFE.NOTA_FISCAL', :CHAVE, :CODIGO_EMPRESA)"),
};

// Tied to its notification by ID_NOTIFICACAO, which is why that id is drawn from the sequence and
// kept before the notification is inserted.
const QStringList kSqlInserirAnexoTransp{
    QStringLiteral("INSERT INTO NORVA.NOTIFICACAO_ANEXO (ID_NOTIFICACAO_ANEXO, ID_NOTIFICACAO, ANEXO, NOME_ARQUIVO)"),
    QStringLiteral("VALUES (:ID_NOTIFICACAO_ANEXO, :ID_NOTIFICACAO, :ANEXO, :NOME_ARQUIVO)"),
};

// Trims both ends, so padding in a column does not reach the message or the addresses. The name
// goes through Latin-1, which suits the plain ASCII column names used here.
QString emailTranspTexto(const TDataSet& q, const char* campo) { return q.FieldByName(QString::fromLatin1(campo)).AsString().trimmed(); }

// Copies the rows in the query's order. That order, load list first and invoice number next, is
// what agruparNotas relies on to find the rows of one load list side by side.
std::vector<EmailTransportadora::TNotaCarga> emailTranspLeNotas(TQuery& q)
{
    std::vector<EmailTransportadora::TNotaCarga> notas;
    for (q.First(); !q.Eof(); q.Next()) {
        EmailTransportadora::TNotaCarga n;
        // A double holds whole numbers exactly up to 2^53, so comparing two load list numbers with
        // == is exact in that range.
        n.romaneio = q.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat();
        n.transportadora = q.FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).AsFloat();
        // Kept as a Variant so that a missing id stays null. In SQL a comparison with null matches
        // no row, so such a carrier ends in the "não configurado" message.
        n.idAutoTexto = q.FieldByName(QStringLiteral("ID_AUTO_TEXTO")).AsVariant();
        n.pedido = emailTranspTexto(q, "SEQUENCIAL_PEDIDO");
        n.nota = emailTranspTexto(q, "NOTA_SAIDA");
        // The outer join lets through an invoice that has no NOTA_FISCAL row, so there may be no
        // access key here. The attachments are later requested by this value.
        n.chave = emailTranspTexto(q, "CHAVE_ACESSO");
        n.peso = emailTranspTexto(q, "PESO_BRUTO");
        n.valor = emailTranspTexto(q, "VALOR_TOTAL");
        n.placa = emailTranspTexto(q, "PLACA_VEICULO");
        n.razaoSocial = emailTranspTexto(q, "RAZAO_SOCIAL");
        const TField& data = q.FieldByName(QStringLiteral("DATA_EMISSAO"));
        // A null date leaves the QDate invalid. Its toString gives an empty text, so the message
        // then shows "Data: " with nothing after it.
        if (!data.IsNull()) n.data = data.AsDateTime().ToQDateTime().date();
        notas.push_back(n);
    }
    return notas;
}

}  // namespace

namespace EmailTransportadora {

// Walks the rows once and opens a new group when the load list changes or the current group is
// full. With 23 rows of one load list the groups are [0,10), [10,20) and [20,23), and the first
// two end in "CONTINUE...". No rows give no groups. Rows of one load list that were not adjacent
// would land in separate groups.
std::vector<TGrupoNotas> agruparNotas(const std::vector<TNotaCarga>& notas)
{
    std::vector<TGrupoNotas> grupos;
    size_t i = 0;
    while (i < notas.size()) {
        TGrupoNotas g;
        g.inicio = i;
        int contador = 0;
        // The body runs before the test, so each group takes at least one row and the outer loop
        // always moves forward.
        do {
            const TNotaCarga& n = notas[i];
            g.listaNotas += QStringLiteral("     Pedido: ") + n.pedido + QStringLiteral("\r\n") + QStringLiteral("     Nota: ") + n.nota
                            + QStringLiteral("\r\n") + QStringLiteral("     Data: ") + n.data.toString(QStringLiteral("dd/MM/yyyy"))
                            + QStringLiteral("\r\n") + QStringLiteral("     Chave de Acesso: ") + n.chave + QStringLiteral("\r\n")
                            + QStringLiteral("     Peso Bruto: ") + n.peso + QStringLiteral(" Kg ") + QStringLiteral("\r\n")
                            + QStringLiteral("     Valor Total: R$ ") + n.valor + QStringLiteral("\r\n") + QStringLiteral("\r\n");
            // Counted before the loop test: with contador at 9 one more row is taken, at 10 the
            // group closes.
            ++contador;
            ++i;
        } while (i < notas.size() && notas[i].romaneio == notas[g.inicio].romaneio && contador <= 9);
        // The count alone is not enough. Ten rows of a load list that has exactly ten also reach
        // 10, but then the next row is absent or belongs to another load list, and no marker is
        // added.
        if (contador == 10 && i < notas.size() && notas[i].romaneio == notas[g.inicio].romaneio) g.listaNotas += QStringLiteral("CONTINUE...");
        // Exclusive end, and also the start of the next group, so the groups cover the rows
        // without gaps or overlaps.
        g.fim = i;
        grupos.push_back(g);
    }
    return grupos;
}

// Works on its own copy of the text. The replacements run one after another, so a value put in
// early is searched again by the later ones. An unknown placeholder stays as it is, which lets
// <lista_dados_notas> survive until the caller fills it.
QString substituiMarcadores(QString texto, const TNotaCarga& nota, const QString& razaoEmpresa)
{
    texto.replace(QStringLiteral("<placa_veiculo>"), nota.placa, Qt::CaseInsensitive);
    // Format 'f' with no decimals prints 1234567 as "1234567"; the default number format would
    // give "1.23457e+06".
    texto.replace(QStringLiteral("<sequencial_romaneio>"), QString::number(nota.romaneio, 'f', 0), Qt::CaseInsensitive);
    texto.replace(QStringLiteral("<razao_social_empresa>"), razaoEmpresa, Qt::CaseInsensitive);
    texto.replace(QStringLiteral("<razao_social_transportadora>"), nota.razaoSocial, Qt::CaseInsensitive);
    return texto;
}

// A failure in the queries that prepare a group leaves this method and ends the run. A failure
// while queueing for one address is only logged, and the next address is tried.
void enviarEmailTransportadora(TDataSet& argumento, const TLogEmail& log, const TAnexosEmail& anexos)
{
    // Rows left under key 15 would pull load lists of other invoices into the query.
    LimpaClausulaIn(15);
    // Only rows whose situacao is "A" enter the key. With none of them the main query finds
    // nothing, and the run ends without a log line.
    for (argumento.First(); !argumento.Eof(); argumento.Next())
        if (argumento.FieldByName(QStringLiteral("situacao")).AsString() == QStringLiteral("A"))
            InsereClausulaIn(15, argumento.FieldByName(QStringLiteral("id_nota_fiscal")).AsVariant());
    // The company of the carrier's sender and each notification's key and company are the
    // argument's current row's, the last one the walk above left it on, whatever load list
    // an e-mail is about.
    const Variant chaveArgumento = argumento.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsVariant();
    const Variant empresaArgumento = argumento.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsVariant();
    TQuery q(kDataBase);
    q.Name(QStringLiteral("Q_Transportadora"));
    q.SQL.Assign(kSqlTransportadora);
    q.Open();
    if (q.IsEmpty()) return;
    log(QStringLiteral("Enviando e-mail para Transportadora ..."), false);
    const std::vector<TNotaCarga> notas = emailTranspLeNotas(q);
    for (const TGrupoNotas& g : agruparNotas(notas)) {
        // Carrier, text id, plate and carrier name depend on the load list alone, and a group
        // never spans two load lists, so the first row speaks for the whole group.
        const TNotaCarga& primeira = notas[g.inicio];
        const QString transportadora = QString::number(primeira.transportadora, 'f', 0);
        TQuery texto(kDataBase);
        texto.Name(QStringLiteral("qryAutoTexto"));
        texto.SQL.Text(kSqlAutoTextoTransp);
        texto.ParamByName(QStringLiteral("ID_AUTO_TEXTO")).Value(primeira.idAutoTexto);
        texto.Open();
        // The company's mail-server columns are the notification sender's: they are not read here.
        TQuery dados(kDataBase);
        dados.Name(QStringLiteral("Q_DadosEmailTransp"));
        dados.SQL.Assign(kSqlDadosEmailTransp);
        dados.ParamByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).AsFloat(primeira.transportadora);
        dados.ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(empresaArgumento);
        dados.Open();
        // Checked per group and ahead of the addresses: a carrier with neither text nor address
        // gets only this message, and gets it three times if its load list fills three groups.
        if (texto.IsEmpty()) {
            log(QStringLiteral("Texto de E-mail da Transportadora (") + transportadora + QStringLiteral(") não configurado!"), true);
            continue;
        }
        if (dados.IsEmpty()) {
            log(QStringLiteral("Nenhum e-mail da Transportadora (") + transportadora + QStringLiteral(") configurado!"), true);
            continue;
        }
        // Read while the query still stands on its first row; the address loop below rewinds it
        // with First.
        const QString razaoEmpresa = emailTranspTexto(dados, "RAZAO_SOCIAL");
        const QString assunto = substituiMarcadores(texto.FieldByName(QStringLiteral("ASSUNTO")).AsString(), primeira, razaoEmpresa);
        // The invoice list goes in last, so its lines are not searched for the other four
        // placeholders. The subject does not receive the list.
        const QString mensagem = substituiMarcadores(texto.FieldByName(QStringLiteral("MENSAGEM")).AsString(), primeira, razaoEmpresa)
                                     .replace(QStringLiteral("<lista_dados_notas>"), g.listaNotas, Qt::CaseInsensitive);
        // Turns true with the first committed notification, so the closing line is logged when at
        // least one address was queued, even beside error lines for others.
        bool enviado = false;
        for (dados.First(); !dados.Eof(); dados.Next()) {
            try {
                TQuery ins(kDataBase);
                ins.Name(QStringLiteral("Q_InserirNotificacao"));
                ins.SQL.Assign(kSqlInserirNotificacaoTransp);
                // Kept in a variable because the attachments below need the same number.
                const double idNotificacao = ProximoSequencial(QStringLiteral("NORVA.SQ_NOTIFICACAO"));
                ins.ParamByName(QStringLiteral("ID_NOTIFICACAO")).AsFloat(idNotificacao);
                ins.ParamByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).Value(texto.FieldByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).AsVariant());
                ins.ParamByName(QStringLiteral("REMETENTE")).AsString(emailTranspTexto(dados, "REMETENTE"));
                ins.ParamByName(QStringLiteral("DESTINATARIO")).AsString(emailTranspTexto(dados, "DESTINO"));
                ins.ParamByName(QStringLiteral("ASSUNTO")).AsString(assunto);
                ins.ParamByName(QStringLiteral("MENSAGEM")).AsMemo(mensagem);
                ins.ParamByName(QStringLiteral("CHAVE")).AsString(chaveArgumento.ToString());
                ins.ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(empresaArgumento);
                ExecSQLOwnTransaction(ins);
                enviado = true;
                // The callback is optional, and its default is an empty function. Calling that
                // would raise, so it is tested first.
                for (size_t i = g.inicio; anexos && i < g.fim; ++i) {
                    // Asked again for each address, since each notification has its own attachment
                    // rows: ten invoices and three addresses make thirty calls.
                    for (const TAnexoEmail& anexo : anexos(notas[i].chave)) {
                        TQuery a(kDataBase);
                        a.SQL.Assign(kSqlInserirAnexoTransp);
                        a.ParamByName(QStringLiteral("ID_NOTIFICACAO_ANEXO")).AsFloat(ProximoSequencial(QStringLiteral("NORVA.SQ_NOTIFICACAO_ANEXO")));
                        a.ParamByName(QStringLiteral("ID_NOTIFICACAO")).AsFloat(idNotificacao);
                        a.ParamByName(QStringLiteral("ANEXO")).AsBlob(anexo.bytes);
                        a.ParamByName(QStringLiteral("NOME_ARQUIVO")).AsString(anexo.nome);
                        ExecSQLOwnTransaction(a);
                    }
                }
            } catch (const EAbort&) {
                // An abort stops the whole run instead of being logged as one failed address.
                // Handlers are tried in order, so this one must stay ahead of the general one.
                throw;
            } catch (const std::exception&) {
                // Reached for a failed notification and for a failed attachment alike. In the
                // second case the remaining attachments of this address are skipped as well.
                log(QStringLiteral("Erro ao enviar email. Verifique os dados do Remetente e/ou Destinatário"), true);
            }
        }
        if (enviado)
            log(QStringLiteral("E-mail do Romaneio (") + QString::number(primeira.romaneio, 'f', 0) + QStringLiteral(") enviado para Transportadora (")
                    + transportadora + QStringLiteral(")."),
                false);
    }
    // Logged whenever the query found rows, even if each group was skipped or failed.
    log(QStringLiteral("Envio de email para Transportadora finalizado."), false);
}

}  // namespace EmailTransportadora
