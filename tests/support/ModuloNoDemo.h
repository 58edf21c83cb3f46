#pragma once
// The host's start on its demo database as the demo's script runs it, for a test that drives
// the loaded module: the connection to the demo file (created with its demo data), the
// hand-over rows, then the module's main block and DBSync on that connection. The test's
// executable links the host's session and the module.
#include "host/HostSession.h"
#include "module/U_Library.h"

inline void CarregaModuloNoDemo(const QString& arquivo)
{
    HostOptions o;
    o.server = arquivo;
    o.user = QStringLiteral("NORVA");
    TDbHandle conexao = OpenHostConnection(o);
    WriteHandOverRows(conexao, o);
    InicializaBiblioteca();
    // The module keeps its own share of the connection.
    DBSync(nullptr, &conexao, nullptr);
}
