#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.h"
#include "platform/ui/FormReader.h"

TFormSlot<TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo> F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo;

namespace {
const char* const kDescricaoNotaEntradaDetalheHistoricoEquipamentoNovo =
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.dfm.inc"
    ;
} // namespace

TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo(TComponent* owner) : TF_DetailGrid2(owner)
{
    TFormBuilder(*this, QString::fromUtf8(kDescricaoNotaEntradaDetalheHistoricoEquipamentoNovo), QStringLiteral("purchases/invoices/detail/U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.dfm"));
    DoCreate();
}

TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::~TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo() { BeforeDestruction(); }
