// The printing screens the form audit opens, each made as its callers make it.
// (One unit per floor: two floors declare classes of one name.)
#include "audit/FormsOfTheModule.h"
#include "platform/core/Application.h"
#include "printing/certificado/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

std::vector<FormFactory> FormsPrinting()
{
    return {
        {"TF_Rel_Nota_Avulsa_Certificado_Inspecao", [] { return static_cast<TForm*>(new TF_Rel_Nota_Avulsa_Certificado_Inspecao(static_cast<TComponent*>(nullptr))); }},
    };
}
