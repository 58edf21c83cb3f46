#pragma once
// The library's start-up, the host exports and their helpers.
#include "module/HostContract.h"
#include <QtCore/QString>

class TF_Faturamento;

// The library's main block: creates the module-wide objects, once, at load.
void InicializaBiblioteca();
// Reads and deletes the hand-over rows; returns one "NAME=value" line per row.
QString LeParametrosSessao();
// Shows an already created billing screen; modal: refuses when the server's clock is
// more than 0.125 day away from the local one.
void MostraFaturamento(TF_Faturamento* Form, bool Modal);

extern "C" {
void DBSync(void* unused1, void* handle, void* unused3);
void executa_faturamento(void* unused, unsigned char Modal);
void executa_nota_entrada(void* unused, unsigned char Modal);
void LibExit();
}
