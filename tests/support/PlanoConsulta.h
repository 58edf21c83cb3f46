#pragma once
// SQLite's query plan of a module statement on the embedded database, as the stand-in
// runs it: the Oracle text translated by the dialect, then EXPLAIN QUERY PLAN. Used by
// the tests that hold the browsers' searches to their indexes at a company's size.
//
//   const QStringList varridas = PlanoConsulta::Varreduras(demo.Conexao->Handle(), sql, {"TITULO_PAGAR"}, {"T"});
//   EXPECT_TRUE(varridas.isEmpty()) << varridas.join('\n').toStdString();
#include "platform/embedded/OracleDialect.h"
#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>
#include <sqlite3.h>
#include <stdexcept>

namespace PlanoConsulta {

// Every line of the plan ("SCAN T", "SEARCH A USING INDEX ...", "CORRELATED SCALAR
// SUBQUERY 3", ...), in SQLite's order, of a statement as SQLite runs it.
inline QStringList LinhasSqlite(sqlite3* db, const QString& sqliteSql)
{
    const QByteArray sql = (QStringLiteral("EXPLAIN QUERY PLAN ") + sqliteSql).toUtf8();
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &st, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    QStringList linhas;
    while (sqlite3_step(st) == SQLITE_ROW)
        linhas << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
    sqlite3_finalize(st);
    return linhas;
}

// The same of a module statement, translated as the stand-in runs it.
inline QStringList Linhas(sqlite3* db, const QString& oracleSql)
{
    return LinhasSqlite(db, OracleDialect::ToSqlite(oracleSql));
}

// The lines that read a whole table of `tabelas` (named without their schema, as the
// stand-in's "NORVA_FIN.TITULO_PAGAR" ends) row by row, or build a throw-away index of
// one for every run: a scan through a table's own index ("SCAN T USING INDEX ...") reads
// it all just the same. `percorridas` are the aliases the statement lists entirely by
// design (the browser shows every title), whose scan is the work asked for.
// `traduzida` is the statement as SQLite runs it (the stand-in's own statements are).
inline QStringList VarredurasSqlite(sqlite3* db, const QString& traduzida, const QStringList& tabelas, const QStringList& percorridas)
{
    static const QRegularExpression scan(QStringLiteral("^SCAN (\\S+)(?: USING .*)?$"));
    static const QRegularExpression automatica(QStringLiteral("AUTOMATIC"));
    const QStringList linhas = LinhasSqlite(db, traduzida);
    // Which table each alias of the statement names: SQLite shows the alias only.
    QStringList ruins;
    for (const QString& l : linhas) {
        if (l.contains(automatica)) {
            ruins << l;
            continue;
        }
        const auto m = scan.match(l);
        if (!m.hasMatch()) continue;
        const QString alias = m.captured(1);
        if (percorridas.contains(alias, Qt::CaseInsensitive)) continue;
        for (const QString& t : tabelas) {
            const QRegularExpression nomeia(QStringLiteral("\"[A-Z_]+\\.%1\"\\s+(?:AS\\s+)?%2\\b")
                                                .arg(QRegularExpression::escape(t), QRegularExpression::escape(alias)),
                                            QRegularExpression::CaseInsensitiveOption);
            const QRegularExpression semAlias(QStringLiteral("^(?:[A-Z_]+\\.)?%1$").arg(QRegularExpression::escape(t)),
                                              QRegularExpression::CaseInsensitiveOption);
            if (traduzida.contains(nomeia) || alias.contains(semAlias)) {
                ruins << l;
                break;
            }
        }
    }
    return ruins;
}

inline QStringList Varreduras(sqlite3* db, const QString& oracleSql, const QStringList& tabelas, const QStringList& percorridas)
{
    return VarredurasSqlite(db, OracleDialect::ToSqlite(oracleSql), tabelas, percorridas);
}

} // namespace PlanoConsulta
