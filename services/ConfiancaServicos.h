#pragma once
// The trusted authorities every HTTPS client of the outside services takes: the module's
// setting integracoes/CAFile (NORVA_INTEGRACOES_CAFILE), a PEM file added to the
// system's certificates. Certificates are always verified.
#include "platform/net/Http.h"
#include "shell/ModuleSettings.h"

inline void AplicaConfiancaIntegracoes(TIdSSLOptions& ssl)
{
    ssl.VerifyPeer = true;
    const QString ca = ModuleSettings::IntegracoesCAFile();
    if (!ca.isEmpty()) ssl.CAFile = ca;
}
