/*
 * Turns the command line, an optional ini file and one environment variable into a single
 * HostOptions. Values are layered: the struct's defaults come first, then the ini file, then the
 * command line, and for the password the environment last of all. The command line is walked
 * twice, because the ini file has to be known and read before the other options can override it.
 * Names are normalized and ranges checked only after all the layers are in, so the same rules hold
 * wherever a value came from. Bad input is raised as EConvertError, with a message that names the
 * option or file.
 */
#include "host/HostOptions.h"
#include "platform/core/IniFile.h"
#include "platform/core/Exceptions.h"
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>

// Plain text kept apart from the parser: an option or default changed in ParseHostOptions or
// HostOptions has to be changed here as well.
QString HostUsage()
{
    return QStringLiteral(
        "Usage: norva_host [options]\n"
        "Opens a database, hands it to the billing module and opens the billing screen.\n\n"
        "  --config FILE      ini file ([database] driver, server, host, port, user, password;\n"
        "                     [session] language, company; [module] path)\n"
        "  --driver NAME      EMBEDDED (default: the built-in demo database), ODBC (Oracle), QPSQL, QSQLITE\n"
        "  --server NAME      ODBC data source, PostgreSQL database or database file\n"
        "  --host NAME, --port N\n"
        "  --user NAME        database user (default NORVA)\n"
        "  --language N       1 Portuguese, 2 Spanish, 3 English\n"
        "  --company N        company set into the session (DEFAULT COMPANY)\n"
        "  --module PATH      the module library (default: libfaturamento.so beside this program)\n"
        "  --screen NAME      the screen to open: faturamento (the billing screen, the default) or\n"
        "                     notas-entrada (the purchase-invoice browser \"Notas Entrada\")\n"
        "  --non-modal        open the screen without the modal flag\n"
        "  --print EXPORT     call a print export by name instead of opening the billing screen\n"
        "  --keys N,N...      the documents an owner-and-printer export prints (key 0 of the hand-over)\n"
        "  --property N       the rural property chosen for the printing\n"
        "  --current-return N the return the caller's list stands on (the firms that choose their form by it)\n"
        "  --printer-port P   the printer port of the job (default LPT1; the ports file maps it)\n"
        "  --screenshot FILE  save a picture of the billing screen and close it\n"
        "  --close-after MS   close the billing screen MS milliseconds after it shows\n"
        "  --tour FOLDER      walk the demo's billing road by itself (bill, send, print),\n"
        "                     saving a picture of each step into FOLDER, then close\n\n"
        "The password is read from the environment variable NORVA_DB_PASSWORD or from the ini file.\n");
}

namespace {
// The whole text must be a decimal integer within the range of int: "12" passes, while "12x",
// "1.5" and an empty text raise an error that names the option.
int ToInt(const QString& option, const QString& value)
{
    bool ok = false;
    const int v = value.toInt(&ok);
    if (!ok) throw EConvertError(QStringLiteral("%1 takes a whole number, not '%2'").arg(option, value));
    return v;
}
double ToNumber(const QString& option, const QString& value)
{
    bool ok = false;
    const double v = value.toDouble(&ok);
    if (!ok) throw EConvertError(QStringLiteral("%1 takes a number, not '%2'").arg(option, value));
    return v;
}
}

// arguments[0] is the program's own name, so both passes start at 1.
HostOptions ParseHostOptions(const QStringList& arguments, const QString& defaultIniPath)
{
    HostOptions o;
    QString ini = defaultIniPath;
    // First pass, looking for --config alone. When it is given more than once the last one wins,
    // and a --config with no value after it is left for the second pass to report.
    for (int i = 1; i < arguments.size(); ++i)
        if (arguments[i] == QLatin1String("--config") && i + 1 < arguments.size()) ini = arguments[i + 1];
    // A missing default ini file is normal and leaves the defaults in place. Only a path that
    // differs from the default and does not exist is an error.
    if (!ini.isEmpty() && QFileInfo::exists(ini)) {
        QSettings s(ini, QSettings::IniFormat);
        o.driver = s.value(QStringLiteral("database/driver"), o.driver).toString();
        o.server = s.value(QStringLiteral("database/server")).toString();
        o.hostName = s.value(QStringLiteral("database/host")).toString();
        // An absent port becomes -1, which WriteHandOverRows treats as not set. Text that is not a
        // number becomes 0 through toInt() and is treated there in the same way.
        o.port = s.value(QStringLiteral("database/port"), -1).toInt();
        o.user = s.value(QStringLiteral("database/user")).toString();
        // As ssh with a key others can read: a password in a file others can read is not
        // used (the environment's, where set, is the one taken anyway).
        const QString senha = s.value(QStringLiteral("database/password")).toString();
        if (!senha.isEmpty() && qEnvironmentVariableIsEmpty("NORVA_DB_PASSWORD")) {
            try {
                RefuseSecretFileReadableByOthers(ini);
            } catch (const Exception& e) {
                // Raised again as EConvertError, the one type the header promises for bad options.
                throw EConvertError(e.Message());
            }
            o.password = senha;
        }
        o.language = s.value(QStringLiteral("session/language"), 1).toInt();
        o.company = s.value(QStringLiteral("session/company"), 1).toDouble();
        o.modulePath = s.value(QStringLiteral("module/path")).toString();
    } else if (ini != defaultIniPath) {
        throw EConvertError(QStringLiteral("The ini file %1 does not exist").arg(ini));
    }
    for (int i = 1; i < arguments.size(); ++i) {
        const QString a = arguments[i];
        // Takes the next argument and moves the loop's own index past it, so that a value is not
        // read again as an option. With --port at index 3, it returns arguments[4] and leaves i at
        // 4, and the loop goes on at 5. An option standing last has no value and raises.
        auto value = [&]() -> QString {
            if (i + 1 >= arguments.size()) throw EConvertError(QStringLiteral("%1 needs a value").arg(a));
            return arguments[++i];
        };
        // The first pass has already used the path; here it only has to be stepped over, or it
        // would be refused as an unknown option.
        if (a == QLatin1String("--config")) value();
        else if (a == QLatin1String("--driver")) o.driver = value();
        else if (a == QLatin1String("--server")) o.server = value();
        else if (a == QLatin1String("--host")) o.hostName = value();
        else if (a == QLatin1String("--port")) o.port = ToInt(a, value());
        else if (a == QLatin1String("--user")) o.user = value();
        else if (a == QLatin1String("--language")) o.language = ToInt(a, value());
        else if (a == QLatin1String("--company")) o.company = ToInt(a, value());
        else if (a == QLatin1String("--module")) o.modulePath = value();
        else if (a == QLatin1String("--screen")) {
            // Trimmed and put in lower case before the comparison, so " Faturamento " is accepted
            // and stored as faturamento.
            o.screen = value().trimmed().toLower();
            if (o.screen != QLatin1String("faturamento") && o.screen != QLatin1String("notas-entrada"))
                throw EConvertError(QStringLiteral("--screen takes faturamento or notas-entrada, not '%1'").arg(o.screen));
        } else if (a == QLatin1String("--non-modal")) o.modal = false;
        else if (a == QLatin1String("--print")) o.printExport = value();
        else if (a == QLatin1String("--keys")) {
            // Empty parts are dropped, but a part holding only blanks is trimmed to an empty text
            // and refused: "10,,12" gives 10 and 12, while "10, ,12" raises. A second --keys adds
            // to the list instead of replacing it.
            for (const QString& k : value().split(QLatin1Char(','), Qt::SkipEmptyParts)) o.printKeys << ToNumber(a, k.trimmed());
        } else if (a == QLatin1String("--property")) o.printProperty = ToNumber(a, value());
        else if (a == QLatin1String("--current-return")) o.printCurrentReturn = ToNumber(a, value());
        else if (a == QLatin1String("--printer-port")) o.printerPort = value();
        else if (a == QLatin1String("--screenshot")) o.screenshot = value();
        else if (a == QLatin1String("--close-after")) o.closeAfterMs = ToInt(a, value());
        else if (a == QLatin1String("--tour")) o.tour = value();
        else if (a == QLatin1String("--help") || a == QLatin1String("-h")) o.showHelp = true;
        else if (a == QLatin1String("--password"))
            throw EConvertError(QStringLiteral("The password is not taken from the command line (others could read it); "
                                               "set NORVA_DB_PASSWORD or put it in the ini file"));
        else throw EConvertError(QStringLiteral("Unknown option %1").arg(a));
    }
    // Read last so that it overrides the ini file's password; an empty variable counts as not set.
    const QByteArray envPassword = qgetenv("NORVA_DB_PASSWORD");
    if (!envPassword.isEmpty()) o.password = QString::fromUtf8(envPassword);
    // OpenHostConnection compares driver names exactly and in capitals, so "embedded" has to
    // become EMBEDDED here. ORACLE is accepted as another name for ODBC.
    o.driver = o.driver.toUpper();
    if (o.driver == QLatin1String("ORACLE")) o.driver = QStringLiteral("ODBC");
    // Filled in here and not in the struct, because a blank user from the ini file or from --user
    // must also end up as the default.
    if (o.user.isEmpty()) o.user = QStringLiteral("NORVA");
    // Checked after both sources were read. A language in the ini file that is not a number has
    // become 0 by now and is refused here too.
    if (o.language < 1 || o.language > 3) throw EConvertError(QStringLiteral("--language takes 1, 2 or 3"));
    // The tour bills, sends and prints, answering yes to every question: never on a
    // company's own database.
    if (!o.tour.isEmpty() && o.driver.compare(QLatin1String("EMBEDDED"), Qt::CaseInsensitive) != 0)
        throw EConvertError(QStringLiteral("--tour walks the embedded demo database only"));
    return o;
}
