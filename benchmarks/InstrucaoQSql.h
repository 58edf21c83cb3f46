#pragma once
// A module statement as a plain Qt SQL program would run it on the embedded database's
// file: the statement translated as the stand-in runs it, prepared and bound through
// QSqlQuery on a QSQLITE connection of the same file (the stand-in's functions and
// routines registered on its handle), and walked with next(), which makes a value of
// every column of every row as it steps. The searches' benchmarks hold the data-access
// layer to this walk.
#include "platform/core/Variant.h"
#include "platform/embedded/OracleDialect.h"
#include "platform/embedded/SqliteFunctions.h"
#include "platform/embedded/StandIn.h"
#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlDriver>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <sqlite3.h>
#include <stdexcept>
#include <utility>
#include <vector>

class InstrucaoQSql {
public:
    // `arquivo` is the database file of the embedded connection; `usuario` the session's user.
    InstrucaoQSql(const QString& arquivo, const QString& usuario) : nome_(QStringLiteral("bench_qsql"))
    {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome_);
            db.setDatabaseName(arquivo);
            if (!db.open()) throw std::runtime_error(db.lastError().text().toStdString());
            sqlite3* h = *static_cast<sqlite3* const*>(db.driver()->handle().constData());
            EmbeddedSql::RegisterOracleFunctions(h);
            EmbeddedSql::ConnectionUser(h, usuario);
            StandIn::InstallRoutines(h);
        }
    }
    ~InstrucaoQSql() { QSqlDatabase::removeDatabase(nome_); }
    InstrucaoQSql(const InstrucaoQSql&) = delete;
    InstrucaoQSql& operator=(const InstrucaoQSql&) = delete;

    // The Oracle statement as the Qt SQL driver is given it, with the values of its markers
    // (by name, without the colon), made once, outside the walk timed, as the bare floor
    // translates its statement once.
    struct Ligada {
        QString sql;
        std::vector<std::pair<QString, QVariant>> valores;
    };
    static Ligada Liga(const QString& oracle, const std::vector<std::pair<QString, Variant>>& valores)
    {
        // Qt finds the placeholders in the text itself and does not pass over comments:
        // the statement's disabled criteria are comments, and are left out.
        static const QRegularExpression comentario(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption);
        Ligada l;
        l.sql = OracleDialect::ToSqlite(oracle).remove(comentario);
        for (const auto& [nome, v] : valores) {
            const QString marca = QLatin1Char(':') + nome;
            if (!l.sql.contains(QRegularExpression(QRegularExpression::escape(marca) + QStringLiteral("\\b")))) continue;
            QVariant qv;
            if (v.IsNullOrEmpty()) qv = QVariant(QMetaType::fromType<double>());
            else if (v.IsString()) qv = v.ToString();
            else qv = v.VarType() == varDate ? v.ToDateTime().value : v.ToDouble();
            l.valores.emplace_back(marca, qv);
        }
        return l;
    }

    // Prepares and binds the statement and walks every row, adding the numbers of
    // `colunaNumero` and the lengths of `colunaTexto` (when given) to `soma`; the number of
    // rows.
    int Percorre(const Ligada& instrucao, const QString& colunaNumero, const QString& colunaTexto, double& soma) const
    {
        QSqlQuery q(QSqlDatabase::database(nome_, false));
        q.setForwardOnly(true);
        if (!q.prepare(instrucao.sql)) throw std::runtime_error(q.lastError().text().toStdString());
        for (const auto& [marca, v] : instrucao.valores) q.bindValue(marca, v);
        if (!q.exec()) throw std::runtime_error(q.lastError().text().toStdString());
        const int numero = q.record().indexOf(colunaNumero);
        const int texto = colunaTexto.isEmpty() ? -1 : q.record().indexOf(colunaTexto);
        if (numero < 0) throw std::runtime_error("no such column");
        int linhas = 0;
        while (q.next()) {
            soma += q.value(numero).toDouble();
            if (texto >= 0) soma += q.value(texto).toString().size();
            ++linhas;
        }
        return linhas;
    }

private:
    QString nome_;
};
