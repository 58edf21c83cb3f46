// The services screens the form audit opens, each made as its callers make it.
// (One unit per floor: two floors declare classes of one name.)
#include "audit/FormsOfTheModule.h"
#include "platform/core/Application.h"
#include "services/cep/U_CEP.h"
#include "services/integrations/U_IntegracaoMonitoramentoViagens.h"

std::vector<FormFactory> FormsServices()
{
    return {
        {"TF_CEP", [] { return static_cast<TForm*>(new TF_CEP(Application)); }},
        {"TF_IntegracaoMonitoramentoViagens", [] { return static_cast<TForm*>(new TF_IntegracaoMonitoramentoViagens(static_cast<TComponent*>(nullptr))); }},
    };
}
