#pragma once
// The e-document dispatcher: which screen a company's documents go through. The
// company's parameters and the components' set-up live in platform/edoc (EdocSetup.h).
#include "edoc/common/IImplementsEdoc.h"
#include "platform/edoc/EdocSetup.h"
#include <cstdint>

// Loads the company's e-document parameters and creates its screen: the manager screen
// into F_eDoc when MENSAGEIRO is exactly "M", otherwise the native screen into
// F_eDoc_Nativo with its three components set up. Every call creates a new screen,
// owned by the application. tipoDocumento does not change the choice. A database
// failure propagates and no screen is created.
void obterGerenciadorEdoc(uint8_t tipoDocumento, IImplementsEdoc*& tela, double codigoEmpresa);
