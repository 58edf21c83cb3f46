#pragma once
// TF_Dados_XML_Novo: "Dados XML", the XML-source form the purchase-invoice browser creates
// with itself (F_Dados_XML_Novo) for the commands of its XML tab. As yet it holds only
// its frame; the XML import grows it.
#include "framework/bases/C_Form.h"

class TF_Dados_XML_Novo : public TF_Single_Form {
    NF_CLASS(TF_Dados_XML_Novo, TF_Single_Form)
public:
    explicit TF_Dados_XML_Novo(TComponent* owner);
    ~TF_Dados_XML_Novo() override;
};

extern TFormSlot<TF_Dados_XML_Novo> F_Dados_XML_Novo;
