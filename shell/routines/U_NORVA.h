#pragma once
// The module's shared routines, for a screen that uses all of them at once. Each group
// has its own header:
//   Rotinas.h              text, digits, check digits, digests
//   U_NORVA_BD.h           database look-ups, session facts, hand-over keys, audit log
//   U_NORVA_Retorno.h      e-document result records
//   U_NORVA_SQL.h          SQL text stretches, dataset and transaction helpers
//   U_NORVA_Tela.h         control walks, focus, tool bars, grid export
//   U_NORVA_Arquivos.h     files, folders, libraries, PDF merge
//   U_NORVA_Preferencias.h per-user check-box preferences
//   U_NORVA_Negocio.h      business checks and look-ups
//   U_NORVA_Fiscal.h       CNPJ, CPF and access key
//   U_NORVA_Boleto.h       boleto checks and the string scrambler
//   U_NORVA_Tributos.h     purchase-item ICMS and tax look-ups
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_Arquivos.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Boleto.h"
#include "shell/routines/U_NORVA_Fiscal.h"
#include "shell/routines/U_NORVA_Negocio.h"
#include "shell/routines/U_NORVA_Preferencias.h"
#include "shell/routines/U_NORVA_Retorno.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "shell/routines/U_NORVA_Tela.h"
#include "shell/routines/U_NORVA_Tributos.h"
