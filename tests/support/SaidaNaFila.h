#pragma once
// A dot-matrix output for the tests that print an edition through a real CUPS queue: each
// closed job is kept by the recorder (the page model) and goes out as TRDprint's own
// output sends it (ESC/P through the port service to the port's queue); what reached the
// queue's device is collected job by job, beside the page model's own bytes.
#include "platform/print/EscP.h"
#include "platform/print/RecordingBackend.h"
#include "support/CupsTestServer.h"
#include <memory>

class TSaidaNaFila : public TRDSaida {
public:
    TSaidaNaFila(std::shared_ptr<TRDGravador> gravador, const CupsTestServer& servidor)
        : gravador_(std::move(gravador)), servidor_(servidor)
    {
    }
    void Evento(const QString& nome) override { gravador_->Evento(nome); }
    void Imprimir(const TPrintJob& job, const TRDprint& origem) override
    {
        gravador_->Imprimir(job, origem);
        servidor_.Limpa();
        TEscPSaida().Imprimir(job, origem);
        Recebido += servidor_.Saida();
        Modelo += TEscPRenderer().Render(job);
        ++Trabalhos;
    }
    QByteArray Recebido;  // what the queue's device got
    QByteArray Modelo;    // the page model's bytes
    int Trabalhos = 0;

private:
    std::shared_ptr<TRDGravador> gravador_;
    const CupsTestServer& servidor_;
};
