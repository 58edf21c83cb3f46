#pragma once
// A private CUPS scheduler for the tests that print through the spooler: cupsd on a
// free loopback port with its own configuration folder (nothing of the system's
// service is read or touched), libcups of this process pointed at it. Its queues:
//   Raw_Faturamento  raw, the default, its device the file RawSaida()
//   Parada           stopped, "Sem papel na bandeja"
//   Recusa           refuses jobs
// One per test binary or fixture: Start() in SetUpTestSuite, Stop() in TearDownTestSuite.
// Where cupsd cannot start, Start() answers false and Why() says why (the test skips).
#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <gtest/gtest.h>
#include <memory>

class CupsTestServer {
public:
    static constexpr const char* kRaw = "Raw_Faturamento";
    static constexpr const char* kParada = "Parada";
    static constexpr const char* kRecusa = "Recusa";
    static constexpr const char* kMotivoParada = "Sem papel na bandeja";

    CupsTestServer();
    ~CupsTestServer();
    CupsTestServer(const CupsTestServer&) = delete;
    CupsTestServer& operator=(const CupsTestServer&) = delete;

    bool Start();
    void Stop();
    bool Running() const;
    QString Why() const { return why_; }
    QString Address() const;  // "127.0.0.1:port"

    // The file the raw queue's device writes; Saida() reads it once the queue has no job
    // left (waiting at most timeoutMs), and Limpa() removes it before the next job.
    QString RawSaida() const;
    QByteArray Saida(int timeoutMs = 10000) const;
    void Limpa() const;
    // The scheduler's own log, for a failing test's message.
    QString Log() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
    QString why_;
};

// A suite that prints through one private scheduler for all its tests; each test skips
// with the scheduler's reason where cupsd cannot start (PulaSemCupsd in SetUp).
class SuiteComCupsd : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        servidor = new CupsTestServer;
        if (!servidor->Start()) motivo = servidor->Why();
    }
    static void TearDownTestSuite()
    {
        delete servidor;
        servidor = nullptr;
        motivo.clear();
    }
    static inline CupsTestServer* servidor = nullptr;
    static inline QString motivo;
};
#define PulaSemCupsd()        \
    if (!motivo.isEmpty()) GTEST_SKIP() << "cupsd não pôde iniciar: " << motivo.toStdString()
