#pragma once
// A print output that keeps what it receives: every job printed and every step of
// the jobs (for tests and for screens that inspect a job).
#include "platform/print/RDprint.h"
#include <QtCore/QStringList>
#include <vector>

class TRDGravador : public TRDSaida {
public:
    void Evento(const QString& nome) override { eventos.append(nome); }
    void Imprimir(const TPrintJob& job, const TRDprint& origem) override;

    QStringList eventos;
    std::vector<TPrintJob> trabalhos;
    QStringList portas; // PortaComunicacao of each printed job

    // Queries on the last printed job.
    const TPrintJob& Ultimo() const;
    int Paginas() const { return trabalhos.empty() ? 0 : int(Ultimo().paginas.size()); }
    // pagina and linha and coluna count from 1.
    QString Texto(int pagina, int linha, int coluna, int n = -1) const;
    TFonte Fonte(int pagina, int linha, int coluna) const;
    QStringList PaginaComoTexto(int pagina) const;
    // Every placement of the last printed job, in order.
    std::vector<TRDChamada> Chamadas() const { return Ultimo().Chamadas(); }
};
