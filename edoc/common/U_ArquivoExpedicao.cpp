/*
 * Turns the rows of a shipment query into a text, CSV or JSON file and queues that file as the
 * attachment of a notification. The caller reads the layout's letter and fields, has the data
 * statement built from them, opens it and hands over the dataset, which is then written cell by
 * cell through rule A, rule B or the JSON branch. Cells and layout fields are paired by position
 * alone, so the field list has to keep its order from the statement to the file. Many masks are
 * applied by small database queries, so writing needs the connection named by kDataBase.
 */
#include "edoc/common/U_ArquivoExpedicao.h"

#include "platform/core/Codec.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

namespace {

const QString kSqlFormatoLayoutExpedicao =
    QStringLiteral("SELECT FORMATO FROM NORVA_VEN.LAYOUT_ARQUIVO_EXP_REC WHERE ID_LAYOUT_ARQUIVO_EXP_REC = :PARAMETRO");
// FM drops the padding of TO_CHAR, LPAD holds the result to the mask's length and TRIM takes the
// blanks off again: 12.5 under 0000.00 gives 0012.50, and 5 under 999 gives 5.
const QString kSqlMascaraNumeroExpedicao =
    QStringLiteral(" SELECT TRIM(LPAD(TO_CHAR(:VALOR,'FM'||:MASCARA),LENGTH(TO_CHAR(:MASCARA)))) FROM DUAL");
const QString kSqlMascaraDataHoraExpedicao =
    QStringLiteral(" SELECT TO_CHAR(TO_DATE(:VALOR,'DD/MM/YYYY HH24:MI:SS'),:MASCARA) FROM DUAL ");
// The value padded with blanks, or cut, to the mask's length.
const QString kSqlCompletaTextoExpedicao = QStringLiteral(" SELECT  RPAD(:VALOR, :TAMANHO) as RESULTADO FROM DUAL ");
// The view's own columns: a statement that reads no row but names them.
const QString kSqlColunasDadosExpedicao = QStringLiteral("SELECT V.* FROM NORVA_VEN.V_DADOS_LAYOUT_ARQUIVO_EXP_REC V WHERE 1 = 0");
// The outer joins would keep a company without an auto text, but the plain test on process 7 drops
// that row, as it does an auto text of another process.
const QStringList kSqlAutoTextoExpedicao{
    QStringLiteral("SELECT P.ID_AUTO_TEXTO_EXPED_FAT_EMAIL, PN.REMETENTE_DEFAULT, AT.MENSAGEM, AT.ASSUNTO"),
    QStringLiteral("  FROM NORVA_VEN.PARAMETROS P, NORVA.AUTO_TEXTO AT, NORVA.PROCESSO_NOTIFICACAO PN"),
    QStringLiteral(" WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND AT.ID_AUTO_TEXTO(+) = P.ID_AUTO_TEXTO_EXPED_FAT_EMAIL"),
    QStringLiteral("   AND PN.ID_PROCESSO_NOTIFICACAO(+) = AT.ID_PROCESSO_NOTIFICACAO AND PN.ID_PROCESSO_NOTIFICACAO = 7"),
};
// The literal 7 is the process that the auto text statement looks for, so the two have to change
// together. TABELA and CHAVE point back to the invoice.
const QStringList kSqlInsereNotificacaoExpedicao{
    QStringLiteral("INSERT INTO NORVA.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO, TIPO, REMETENTE,"),
    QStringLiteral("       DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA)"),
    QStringLiteral("VALUES (:ID_NOTIFICACAO, 7, SYSDATE, :USUARIO_CRIACAO, 'E', :REMETENTE, :DESTINATARIO, :ASSUNTO, :MENSAGEM, 0,"),
    QStringLiteral("        'NORVA_NFE.NOTA_FISCAL', :CHAVE, :CODIGO_EMPRESA)"),
};
const QStringList kSqlInsereAnexoExpedicao{
    QStringLiteral("INSERT INTO NORVA.NOTIFICACAO_ANEXO (ID_NOTIFICACAO_ANEXO, ID_NOTIFICACAO, ANEXO, NOME_ARQUIVO)"),
    QStringLiteral("VALUES (:ID_NOTIFICACAO_ANEXO, :ID_NOTIFICACAO, :ANEXO, :NOME_ARQUIVO)"),
};

// Returns the first column of the first row, or a null string when there is no row. Each cell
// masked by the database costs one query here: 200 rows with 5 such cells mean 1000 queries.
QString expedicaoValorDual(const QString& texto, const std::vector<std::pair<QString, Variant>>& valores)
{
    TQuery q(kDataBase);
    q.SQL.Text(texto);
    for (const auto& [nome, valor] : valores) q.ParamByName(nome).Value(valor);
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields[0].AsString();
}

// Only these four types take the number path; an integer column is handled as text, by its display
// name and mask.
bool expedicaoNumerica(const TField& f)
{
    const TFieldType t = f.DataType();
    return t == ftFloat || t == ftCurrency || t == ftBCD || t == ftFMTBcd;
}
// The names are the layout's display names, compared as written; only the hour test
// ignores case.
bool expedicaoTextoFixo(const QString& nome) { return nome.left(10) == QStringLiteral("Texto Fixo"); }
bool expedicaoData(const QString& nome) { return nome.startsWith(QStringLiteral("Data")); }
// HORA may stand anywhere in the name, so "Data e Hora" passes the date test too and the order of
// the tests decides: rule A takes it as a date, rule B as an hour.
bool expedicaoHora(const QString& nome) { return nome.toUpper().contains(QStringLiteral("HORA")); }
bool expedicaoZeros(const QString& nome) { return nome.startsWith(QStringLiteral("Zeros")); }

// Rule step 1 of both rules: a number by its mask, a null one under a "9" mask a blank.
QString expedicaoNumero(const TField& f, const QString& m)
{
    if (f.IsNull() && m.startsWith(QLatin1Char('9'))) return QStringLiteral(" ");
    return ArquivoExpedicao::aplicaMascaraNumero(m, f.AsFloat());
}

// Step 3: a text that reads as a date is written with the mask as a date format; else a
// mask with "9" lays the text in by the edit-mask formatter.
// "Reads as a date" is the short date format: day/month/year, a short year widened, and a
// day/month alone taken in the current year.
bool expedicaoLeData(const QString& t, TDateTime& d) { return TryStrToDate(t, d); }

QString expedicaoPasso3(const QString& t, const QString& m, bool fixo, bool mascaraEdicao)
{
    TDateTime d;
    // The mask is read here as a FormatDateTime picture, not as a database format model. The test
    // looks at the text and not at the column, so 05/03 in a plain text column counts as a date
    // too.
    if (expedicaoLeData(t, d)) return FormatDateTime(m, d);
    // The suffix says that the text comes without the mask's literal characters and that missing
    // places are blanks: 12345678 under 99.999-999 becomes 12.345-678. For a fixed text the mask
    // is the text itself, so it stays out.
    if (mascaraEdicao && m.contains(QLatin1Char('9')) && !fixo) return FormatMaskText(m + QStringLiteral(";0; "), t);
    return t;
}

// Rule A: the padded value.
QString expedicaoRegraA(const TField& f, const QString& nome, const QString& m)
{
    if (expedicaoNumerica(f)) return expedicaoNumero(f, m);
    const bool fixo = expedicaoTextoFixo(nome);
    QString t;
    if (fixo)
        t = m;
    else if (expedicaoData(nome))
        t = f.AsString();
    else if (expedicaoHora(nome))
        t = ArquivoExpedicao::aplicaMascaraDataHora(f.AsString(), m);
    else if (!m.startsWith(QLatin1Char('0')) && !m.startsWith(QLatin1Char('9')))
        t = ArquivoExpedicao::completaTextoMascara(f.AsString(), m);
    else
        t = ArquivoExpedicao::aplicaMascaraNumero(m, f.IsNull() ? 0.0 : f.AsString().toDouble());
    return expedicaoPasso3(t, m, fixo, true);
}

// Rule B: the delimited value with separator s; the T format (s ",") tests zeros before
// time, lays nothing into edit masks and keeps its separator inside fixed texts.
QString expedicaoRegraB(const TField& f, const QString& nome, const QString& m, QChar s)
{
    if (expedicaoNumerica(f)) return expedicaoNumero(f, m).trimmed();
    const bool formatoT = s == QLatin1Char(',');
    const bool fixo = expedicaoTextoFixo(nome);
    QString t;
    if (fixo)
        t = formatoT ? m : QString(m).replace(s, QLatin1Char(' '));
    else if (formatoT && expedicaoZeros(nome))
        t = m;
    else if (expedicaoHora(nome))
        t = ArquivoExpedicao::aplicaMascaraDataHora(f.AsString(), m);
    else if (expedicaoZeros(nome))
        t = m;
    else
        t = f.AsString().replace(QLatin1Char(','), QLatin1Char('.'));
    return expedicaoPasso3(t, m, fixo, !formatoT).trimmed();
}

// Writes one value, naming its column when its mask refuses it.
using TCamposExpedicao = std::vector<ArquivoExpedicao::TCampoLayout>;

// Takes the rule as a callable so that both rules share one error handling, which reports the
// column counted from 1. Past the end of the layout a cell falls back to the column's own name and
// an empty mask.
template <class F>
QString expedicaoCelula(TDataSet& dados, const TCamposExpedicao& campos, int i, F&& regra)
{
    const TField& f = dados.Fields[i];
    const QString nome = i < int(campos.size()) ? campos[size_t(i)].descricao : f.FieldName();
    const QString m = i < int(campos.size()) ? campos[size_t(i)].formato : QString();
    try {
        return regra(f, nome, m);
    } catch (const std::exception& e) {
        throw ArquivoExpedicao::EFormatoExpedicao(i + 1, nome, QString::fromUtf8(e.what()));
    }
}

QStringList expedicaoLinhasTexto(TDataSet& dados, QChar formato, const TCamposExpedicao& campos)
{
    const QChar s = formato == QLatin1Char('P') ? QLatin1Char(';') : formato == QLatin1Char('I') ? QLatin1Char('|') : QLatin1Char(',');
    QStringList linhas;
    for (dados.First(); !dados.Eof(); dados.Next()) {
        QString linha;
        for (int i = 0; i < dados.FieldCount(); ++i) {
            const auto regraA = [](const TField& f, const QString& nome, const QString& m) { return expedicaoRegraA(f, nome, m); };
            const auto regraB = [s](const TField& f, const QString& nome, const QString& m) { return expedicaoRegraB(f, nome, m, s); };
            if (formato == QLatin1Char('F')) {
                linha += expedicaoCelula(dados, campos, i, regraA);
            } else if (formato == QLatin1Char('T')) {
                const QString t = expedicaoCelula(dados, campos, i, regraB);
                // A decimal comma from a mask such as 0000,00 would split the cell, so 0012,50 is
                // written as 0012.50.
                linha += i == 0 ? t : QStringLiteral(",") + QString(t).replace(QLatin1Char(','), QLatin1Char('.'));
            } else if (i == 0) {
                linha += expedicaoCelula(dados, campos, i, regraA).trimmed();
            } else {
                linha += s + expedicaoCelula(dados, campos, i, regraB);
            }
        }
        linhas << linha;
    }
    return linhas;
}

// The heading comes from the layout and the cells from the dataset, so both need the same columns
// in the same order. Without rows the heading is still written.
QStringList expedicaoLinhasCsv(TDataSet& dados, const TCamposExpedicao& campos)
{
    QStringList nomes;
    for (const auto& c : campos) nomes << c.descricao;
    QStringList linhas{nomes.join(QLatin1Char(';'))};
    for (dados.First(); !dados.Eof(); dados.Next()) {
        QStringList celulas;
        for (int i = 0; i < dados.FieldCount(); ++i) {
            // Texts are trimmed; a number keeps its rule-A text, so a null one stays one blank.
            const QString t = expedicaoCelula(dados, campos, i, [](const TField& f, const QString& nome, const QString& m) {
                return expedicaoRegraA(f, nome, m);
            });
            celulas << (expedicaoNumerica(dados.Fields[i]) ? t : t.trimmed());
        }
        linhas << celulas.join(QLatin1Char(';'));
    }
    return linhas;
}

// One JSON value as text (a string escaped, a number as JSON writes it).
QString expedicaoJsonValor(const QJsonValue& v)
{
    // The value is wrapped in an array because a JSON document holds an array or an object; the
    // two brackets are then cut off.
    const QByteArray a = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(a.mid(1, a.size() - 2));
}

// The members are written in the layout's column order (a JSON object of Qt's would sort
// them by name); a null number is 0.
QString expedicaoJson(TDataSet& dados, const TCamposExpedicao& campos)
{
    QStringList objetos;
    for (dados.First(); !dados.Eof(); dados.Next()) {
        QStringList membros;
        for (int i = 0; i < dados.FieldCount(); ++i) {
            const TField& f = dados.Fields[i];
            const QString nome = i < int(campos.size()) ? campos[size_t(i)].descricao : f.FieldName();
            const QString m = i < int(campos.size()) ? campos[size_t(i)].formato : QString();
            QJsonValue valor;
            // The mask plays no part for a number: 12.50 goes out as the JSON number 12.5.
            if (expedicaoNumerica(f)) {
                valor = f.IsNull() ? 0.0 : f.AsFloat();
            } else {
                const QString t = expedicaoTextoFixo(nome) ? m : f.AsString();
                TDateTime d;
                // Only a text that reads as a date takes the mask; another text is written whole,
                // whatever the mask's length.
                valor = expedicaoLeData(t, d) ? FormatDateTime(m, d) : t;
            }
            membros << expedicaoJsonValor(nome) + QLatin1Char(':') + expedicaoJsonValor(valor);
        }
        objetos << QLatin1Char('{') + membros.join(QLatin1Char(',')) + QLatin1Char('}');
    }
    return QLatin1Char('[') + objetos.join(QLatin1Char(',')) + QLatin1Char(']');
}

// Encodes all lines in memory, then opens the file once and replaces what it held. A short write
// raises the same error as a failed open.
void expedicaoGravaLinhas(const QString& caminho, const QStringList& linhas)
{
    QByteArray bytes;
    for (const QString& l : linhas) bytes += EncodeText(l, TextEncoding::Cp1252) + "\r\n";
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) || arquivo.write(bytes) != bytes.size())
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo %1").arg(caminho));
}

}  // namespace

namespace ArquivoExpedicao {

// The letter is compared exactly: a lower-case one is not a format.
QString extensaoFormato(const QString& formato)
{
    const QString f = formato.trimmed();
    if (f == QStringLiteral("T") || f == QStringLiteral("P") || f == QStringLiteral("F") || f == QStringLiteral("I")) return QStringLiteral(".txt");
    if (f == QStringLiteral("E")) return QStringLiteral(".csv");
    if (f == QStringLiteral("J")) return QStringLiteral(".json");
    return QString();
}

QString lerFormatoLayoutExpedicao(const Variant& idLayout)
{
    return expedicaoValorDual(kSqlFormatoLayoutExpedicao, {{QStringLiteral("PARAMETRO"), idLayout}}).trimmed();
}

QString aplicaMascaraNumero(const QString& mascara, double numero)
{
    // The statement adds its own FM and works with a point, so the mask is adjusted first and the
    // comma put back afterwards: 12.5 under 0000,00 is asked as 0000.00, returns as 0012.50 and
    // leaves as 0012,50.
    const QString m2 = QString(mascara).replace(QLatin1Char(','), QLatin1Char('.')).remove(QStringLiteral("FM"));
    QString r = expedicaoValorDual(kSqlMascaraNumeroExpedicao, {{QStringLiteral("VALOR"), Variant(numero)}, {QStringLiteral("MASCARA"), Variant(m2)}});
    if (mascara.contains(QLatin1Char(','))) r.replace(QLatin1Char('.'), QLatin1Char(','));
    return r;
}

QString aplicaMascaraDataHora(const QString& valor, const QString& mascara)
{
    return expedicaoValorDual(kSqlMascaraDataHoraExpedicao,
                              {{QStringLiteral("VALOR"), Variant(valor)},
                               {QStringLiteral("MASCARA"), Variant(QString(mascara).replace(QLatin1Char(','), QLatin1Char('.')))}});
}

QString completaTextoMascara(const QString& valor, const QString& mascara)
{
    // RPAD of an empty text is null in Oracle whatever the length, so one blank is sent and grows
    // to the full width.
    return expedicaoValorDual(kSqlCompletaTextoExpedicao,
                              {{QStringLiteral("VALOR"), Variant(valor.isEmpty() ? QStringLiteral(" ") : valor)},
                               {QStringLiteral("TAMANHO"), Variant(int(mascara.size()))}});
}

const QStringList& sqlPreferenciasExpedicao()
{
    static const QStringList sql{
        QStringLiteral("SELECT C.ENVIAR_ARQUIVO_EXPEDICAO_EMAIL, C.ID_LAYOUT_ARQUIVO_EXP_REC"),
        QStringLiteral("  FROM NORVA_FIN.CLIENTE C, NORVA_VEN.ENTIDADE E"),
        QStringLiteral(" WHERE C.ID_ENTIDADE = E.ID_ENTIDADE AND E.ID_ENTIDADE = :ID_ENTIDADE_DEST"),
    };
    return sql;
}

const QStringList& sqlVerificaLayoutExp()
{
    // An active expedition layout brings no row, so an empty result means there is no objection to
    // it.
    static const QStringList sql{
        QStringLiteral("SELECT CASE WHEN L.ATIVO = 0 THEN 'A' ELSE 'B' END TIPO FROM NORVA_VEN.LAYOUT_ARQUIVO_EXP_REC L"),
        QStringLiteral(" WHERE L.ID_LAYOUT_ARQUIVO_EXP_REC = :ID_LAYOUT_ARQUIVO_EXP_REC AND (L.ATIVO = 0 OR (L.ATIVO = 1 AND L.EXPEDICAO = 0))"),
    };
    return sql;
}

const QStringList& sqlLayoutArquivoCampos()
{
    // ORDEM fixes the position that later pairs each column with its name and mask. The join is an
    // inner one, so a field without a display entry is left out of the file.
    static const QStringList sql{
        QStringLiteral("SELECT LC.CAMPO, D.DESCRICAO, LC.FORMATO FROM NORVA_VEN.LAYOUT_EXP_REC_CAMPOS LC, NORVA_VEN.V_EXP_EXPEDICAO_CAMPOS_DISP D"),
        QStringLiteral(" WHERE LC.ID_LAYOUT_ARQUIVO_EXP_REC = :ID_LAYOUT_ARQUIVO_EXP_REC AND D.CAMPO = LC.CAMPO"),
        QStringLiteral(" ORDER BY LC.ORDEM"),
    };
    return sql;
}

QStringList colunasDadosExpedicao()
{
    // Opening the statement brings the column list although it has no rows. Upper case matters
    // because montaConsultaExpedicao compares the names exactly.
    TQuery q(kDataBase);
    q.SQL.Text(kSqlColunasDadosExpedicao);
    q.Open();
    QStringList colunas;
    for (int i = 0; i < q.FieldCount(); ++i) colunas << q.Fields[i].FieldName().toUpper();
    return colunas;
}

// Needs at least one field, since SELECT must name a column. The fields' order becomes the
// columns' order, and the caller has to bind ID_NOTA_FISCAL before opening the statement.
QString montaConsultaExpedicao(const std::vector<TCampoLayout>& campos, const QStringList& colunasView)
{
    QStringList linhas{QStringLiteral("SELECT")};
    for (size_t i = 0; i < campos.size(); ++i) {
        const QString campo = campos[i].campo.trimmed().toUpper();
        // The layout row names a column; anything else would be pasted into the statement.
        if (!colunasView.contains(campo))
            throw EFormatoExpedicao(int(i) + 1, campos[i].descricao, QStringLiteral("campo %1 inexistente nos dados da expedição").arg(campos[i].campo));
        // A double quote would end the quoted alias early, so it becomes a single one.
        const QString alias = QString(campos[i].descricao).replace(QLatin1Char('"'), QLatin1Char('\''));
        linhas << (i == 0 ? QStringLiteral("  TMP.") : QStringLiteral(" ,TMP.")) + campo + QStringLiteral(" AS \"") + alias + QLatin1Char('"');
    }
    linhas << QStringLiteral(" FROM ( SELECT V.*") << QStringLiteral("          FROM NORVA_VEN.V_DADOS_LAYOUT_ARQUIVO_EXP_REC V ")
           << QStringLiteral("         WHERE V.ID_NOTA_FISCAL = :ID_NOTA_FISCAL ") << QStringLiteral("        ) TMP");
    return linhas.join(QLatin1Char('\n'));
}

bool gravarArquivoExpedicao(TDataSet& dados, const QString& formato, const std::vector<TCampoLayout>& campos, const QString& caminho)
{
    const QString f = formato.trimmed();
    if (extensaoFormato(f).isEmpty()) return false;
    // The lines are complete before the file is opened, so a value refused by its mask leaves an
    // existing file as it was.
    if (f == QStringLiteral("E"))
        expedicaoGravaLinhas(caminho, expedicaoLinhasCsv(dados, campos));
    else if (f == QStringLiteral("J"))
        expedicaoGravaLinhas(caminho, {expedicaoJson(dados, campos)});
    else
        expedicaoGravaLinhas(caminho, expedicaoLinhasTexto(dados, f.at(0), campos));
    return true;
}

TAutoTextoExpedicao lerAutoTextoExpedicao(const Variant& codigoEmpresa)
{
    TQuery q(kDataBase);
    q.SQL.Assign(kSqlAutoTextoExpedicao);
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(codigoEmpresa);
    q.Open();
    TAutoTextoExpedicao t;
    // Without a row encontrado stays false and the texts stay empty, so the flag has to be looked
    // at before anything is queued.
    if (q.IsEmpty()) return t;
    t.encontrado = true;
    t.remetente = q.FieldByName(QStringLiteral("REMETENTE_DEFAULT")).AsString();
    t.assunto = q.FieldByName(QStringLiteral("ASSUNTO")).AsString();
    t.mensagem = q.FieldByName(QStringLiteral("MENSAGEM")).AsString();
    return t;
}

void gravarNotificacaoExpedicao(const TNotificacaoExpedicao& n, const TAutoTextoExpedicao& texto, bool notificacaoSeGravaSozinha)
{
    // Reading the file before the transaction starts means that one which cannot be opened leaves
    // no notification behind.
    QFile arquivo(n.caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) throw Exception(QStringLiteral("Não foi possível ler o arquivo %1").arg(n.caminho));
    const QByteArray anexo = arquivo.readAll();
    // Takes the text by value because replace changes it in place; the tag is also found in lower
    // case.
    auto pedido = [&n](QString t) { return t.replace(QStringLiteral("<NUMERO_PEDIDO>"), n.numeroPedido, Qt::CaseInsensitive); };

    TDatabase* db = TDatabase::FindDatabase(kDataBase);
    if (!db) throw Exception(QStringLiteral("Banco de dados %1 não encontrado").arg(kDataBase));
    TOwnTransaction tx(*db);
    const double id = ProximoSequencial(QStringLiteral("NORVA.SQ_NOTIFICACAO"));
    TQuery q(kDataBase);
    q.SQL.Assign(kSqlInsereNotificacaoExpedicao);
    q.ParamByName(QStringLiteral("ID_NOTIFICACAO")).AsFloat(id);
    q.ParamByName(QStringLiteral("USUARIO_CRIACAO")).AsString(UsuarioAtual().trimmed());
    q.ParamByName(QStringLiteral("REMETENTE")).AsString(texto.remetente);
    q.ParamByName(QStringLiteral("DESTINATARIO")).AsString(n.email);
    q.ParamByName(QStringLiteral("ASSUNTO")).AsString(pedido(texto.assunto));
    q.ParamByName(QStringLiteral("MENSAGEM")).AsMemo(pedido(texto.mensagem));
    q.ParamByName(QStringLiteral("CHAVE")).AsString(n.idNotaFiscal);
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(n.codigoEmpresa);
    // The flag decides how far a failure reaches: with it the notification is already committed
    // when the attachment is tried, without it tx is committed only after the attachment's insert
    // has gone through.
    if (notificacaoSeGravaSozinha) {
        q.ExecSQL();
        tx.Commit();
    } else {
        q.ExecSQL();
    }
    TOwnTransaction txAnexo(*db);
    TQuery a(kDataBase);
    a.SQL.Assign(kSqlInsereAnexoExpedicao);
    a.ParamByName(QStringLiteral("ID_NOTIFICACAO_ANEXO")).AsFloat(ProximoSequencial(QStringLiteral("NORVA.SQ_NOTIFICACAO_ANEXO")));
    a.ParamByName(QStringLiteral("ID_NOTIFICACAO")).AsFloat(id);
    a.ParamByName(QStringLiteral("ANEXO")).AsBlob(anexo);
    a.ParamByName(QStringLiteral("NOME_ARQUIVO")).AsString(QFileInfo(n.caminho).fileName());
    a.ExecSQL();
    txAnexo.Commit();
    if (!notificacaoSeGravaSozinha) tx.Commit();
}

}  // namespace ArquivoExpedicao

namespace ArquivoExpedicao {

QString motivoLayoutExpedicao(const Variant& layout, const Variant& entidade, bool inativo)
{
    return QStringLiteral("Arquivo Expedição não enviado porque o Layout ") + layout.ToString()
           + QStringLiteral(" parametrizado nas Preferências do Cliente ") + entidade.ToString()
           + (inativo ? QStringLiteral(" não está Ativo.") : QStringLiteral(" não é do tipo Expedição."));
}

// The extern declarations in the header give these two texts external linkage; a const at
// namespace level would otherwise be private to this source file.
const QString kSemDadosExpedicao = QStringLiteral(
    "Arquivo Layout Da Expedição não foi gerado, pois não existe dados de Expedição por Leitora para envio do Arquivo por E-mail!");
const QString kSemAutoTextoExpedicao = QStringLiteral(
    "Não foi possível enviar o arquivo da Expedição por E-mail, porque o Auto Texto não foi configurado! Por favor, verifique os "
    "Parâmetros Comerciais, aba Faturamento / Arquivo Expedição!");

}  // namespace ArquivoExpedicao
