/*
 * Fixes the shared editor to G5 and lets a caller answer the deletion question in advance through
 * Pergunta and Retorno.
 */
#include "framework/bases/C_DetailGrid5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"

TF_DetailGrid5::TF_DetailGrid5(TComponent* owner) : TDetailGridNucleo(owner, G5) {}

void TF_DetailGrid5::ExcluiRegistro(TQuery& MTable, bool Pergunta, int Retorno)
{
    ExcluiNucleo(MTable, Pergunta, Retorno);
}

void TF_DetailGrid5::CliqueTitulo(TColumn* Column)
{
    OrdenaPelaColuna(Column, false);
}
