#pragma once
// Looks a configured export name up in the module's own export table, as the
// screens that print by configured name do. The look-up is case-sensitive: the
// configured name must match the export exactly.
#include <QtCore/QString>

// Null for an empty or unknown name.
void* ProcuraExportacaoModulo(const QString& exportName);

// Raises the calling screen's own ErroCarregandoDll for an empty or unknown name.
template <class ErroCarregandoDll>
void* LocalizaExportacao(const QString& exportName, const QString& message)
{
    void* p = ProcuraExportacaoModulo(exportName.trimmed());
    if (!p) throw ErroCarregandoDll(message);
    return p;
}
