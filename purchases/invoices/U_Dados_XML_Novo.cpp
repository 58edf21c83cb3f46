/*
 * Builds the form from its embedded description, with no controls bound and no handlers set, and
 * defines the variable F_Dados_XML_Novo through which it is reached.
 */
#include "purchases/invoices/U_Dados_XML_Novo.h"
#include "platform/ui/FormReader.h"

TFormSlot<TF_Dados_XML_Novo> F_Dados_XML_Novo;

namespace {
const char* const kDescricaoDadosXmlNovo =
#include "purchases/invoices/U_Dados_XML_Novo.dfm.inc"
    ;
} // namespace

TF_Dados_XML_Novo::TF_Dados_XML_Novo(TComponent* owner) : TF_Single_Form(owner)
{
    TFormBuilder(*this, QString::fromUtf8(kDescricaoDadosXmlNovo), QStringLiteral("purchases/invoices/U_Dados_XML_Novo.dfm"));
    DoCreate();
}

TF_Dados_XML_Novo::~TF_Dados_XML_Novo() { BeforeDestruction(); }
