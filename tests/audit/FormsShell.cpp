// The shell screens the form audit opens, each made as its callers make it.
// (One unit per floor: two floors declare classes of one name.)
#include "audit/FormsOfTheModule.h"
#include "platform/core/Application.h"
#include "shell/U_Erro.h"
#include "shell/U_ProcessarContabilizacaoInconsistencia.h"

std::vector<FormFactory> FormsShell()
{
    return {
        {"TF_Erro", [] { return static_cast<TForm*>(new TF_Erro(static_cast<TComponent*>(nullptr))); }},
        {"TF_ProcessarContabilizacaoInconsistencia", [] { return static_cast<TForm*>(new TF_ProcessarContabilizacaoInconsistencia(Application)); }},
    };
}
