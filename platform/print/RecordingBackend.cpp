/*
 * Stores a copy of each printed job and answers queries about the last one; asking for a job or
 * page that does not exist raises EListError.
 */
#include "platform/print/RecordingBackend.h"

void TRDGravador::Imprimir(const TPrintJob& job, const TRDprint& origem)
{
    // Jobs and ports are appended together, so one index finds both.
    trabalhos.push_back(job);
    portas.append(origem.PortaComunicacao);
    eventos.append(QStringLiteral("Impresso"));
}

const TPrintJob& TRDGravador::Ultimo() const
{
    if (trabalhos.empty()) throw EListError(QStringLiteral("Nenhum trabalho impresso."));
    return trabalhos.back();
}

static const TPrintPage& pagina(const TRDGravador& g, int p)
{
    const TPrintJob& j = g.Ultimo();
    if (p < 1 || p > int(j.paginas.size()))
        throw EListError(QStringLiteral("Página %1 fora do trabalho (%2 páginas).").arg(p).arg(j.paginas.size()));
    // Pages are asked for from 1 but stored from 0.
    return j.paginas[size_t(p - 1)];
}

QString TRDGravador::Texto(int p, int linha, int coluna, int n) const { return pagina(*this, p).Texto(linha, coluna, n); }
TFonte TRDGravador::Fonte(int p, int linha, int coluna) const { return pagina(*this, p).FonteEm(linha, coluna); }
QStringList TRDGravador::PaginaComoTexto(int p) const { return pagina(*this, p).Linhas(); }
