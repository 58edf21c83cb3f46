#pragma once
// What the host program is told to do: which database to open, which module to load,
// and whether to open the billing screen or call a print export.
#include <QtCore/QString>
#include <QtCore/QList>
#include <QtCore/QStringList>

struct HostOptions {
    QString driver = QStringLiteral("EMBEDDED"); // EMBEDDED, ODBC (Oracle), QPSQL, QSQLITE
    QString server;        // ODBC data source, PostgreSQL database or database file
    QString hostName;
    int port = -1;
    QString user;
    QString password;      // from the environment or the ini file only
    int language = 1;
    double company = 1;
    QString modulePath;
    bool modal = true;
    // The screen the host opens: "faturamento" (the billing screen) or "notas-entrada" (the
    // purchase-invoice browser, as the suite's menu opens it).
    QString screen = QStringLiteral("faturamento");
    QString printExport;   // call this print export instead of opening the billing screen
    // What the print export's caller would hand it: the documents selected under key 0,
    // the chosen rural property, the return its list stands on, the printer port.
    QList<double> printKeys;
    double printProperty = -1;
    double printCurrentReturn = -1;
    QString printerPort = QStringLiteral("LPT1");
    QString screenshot;    // grab the billing screen to this PNG and close it (for trials and tests)
    int closeAfterMs = 0;
    QString tour;          // walk the demo's billing road, saving a picture per step into this folder
    bool showHelp = false;
};

// Reads the ini file (if any), then the command line; the password comes from
// NORVA_DB_PASSWORD or the ini file, never from the command line. Raises
// EConvertError with a readable message for a bad option.
HostOptions ParseHostOptions(const QStringList& arguments, const QString& defaultIniPath);

QString HostUsage();
