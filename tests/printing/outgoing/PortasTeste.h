#pragma once
// The printer ports of a test and the billing screen printing straight to them.
#include "billing/invoiced/U_Nota_Faturada.h"
#include "platform/print/PortService.h"
#include "platform/print/RecordingBackend.h"
#include <QtCore/QFile>
#include <memory>

// LPT1 to LPT3 as the files /tmp/<prefixo>-lptN.prn, in the settings file `ini` the port
// service now reads; false when that file cannot be written.
inline bool PortasEmArquivos(const QString& ini, const char* prefixo)
{
    QFile f(ini);
    if (!f.open(QIODevice::WriteOnly)) return false;
    QByteArray texto = "[Portas]\n";
    for (int n = 1; n <= 3; ++n) texto += "LPT" + QByteArray::number(n) + "=file:/tmp/" + prefixo + "-lpt" + QByteArray::number(n) + ".prn\n";
    f.write(texto);
    f.close();
    TPortService::Instance().SetConfigFile(ini);
    return true;
}

// The billing screen printing into `gravador`, its set-up accepted and the preview's print
// button pressed.
inline TF_Nota_Faturada* TelaImprimindoNasPortas(const std::shared_ptr<TRDGravador>& gravador)
{
    auto* tela = new TF_Nota_Faturada(nullptr);
    tela->RDprint.SetSaida(gravador);
    tela->RDprint.SetupHook = [](TRDprint&) { return true; };
    tela->RDprint.PreviewHook = [](TRDprint& rd, const TPrintJob& j) { rd.EnviarParaSaida(j); };
    return tela;
}
