#pragma once
// A dot-matrix output for the tests that print an edition through a real CUPS queue: each
// closed job is kept by the recorder (the page model) and goes out as TRDprint's own
// output sends it (ESC/P through the port service to the port's queue); what reached the
// queue's device is collected job by job, beside the page model's own bytes.
#include "platform/print/EscP.h"
#include "platform/print/PortService.h"
#include "platform/print/RecordingBackend.h"
#include "support/CupsTestServer.h"
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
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

// While it lives, every printer port of a ports file of its own names the scheduler's raw
// queue and PATH is an empty folder, so no lp could be started behind the test's back.
class PortasNaFilaCrua {
public:
    PortasNaFilaCrua()
    {
        if (!dir_.isValid()) return;
        const QString ini = dir_.filePath(QStringLiteral("impressoras.ini"));
        QFile f(ini);
        if (!f.open(QIODevice::WriteOnly)) return;
        QByteArray corpo = "[Portas]\n";
        for (const char* porta : {"LPT1", "LPT2", "LPT3", "PRN"}) corpo += QByteArray(porta) + "=queue:" + CupsTestServer::kRaw + "\n";
        pronta_ = f.write(corpo) == corpo.size();
        f.close();
        TPortService::Instance().SetConfigFile(ini);
        qputenv("PATH", dir_.path().toUtf8());
    }
    ~PortasNaFilaCrua()
    {
        TPortService::Instance().SetConfigFile(QString());
        qputenv("PATH", caminho_);
    }
    PortasNaFilaCrua(const PortasNaFilaCrua&) = delete;
    PortasNaFilaCrua& operator=(const PortasNaFilaCrua&) = delete;
    bool Pronta() const { return pronta_; }

private:
    QByteArray caminho_ = qgetenv("PATH");
    QTemporaryDir dir_;
    bool pronta_ = false;
};
