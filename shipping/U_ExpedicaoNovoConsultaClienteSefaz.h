#pragma once
// TF_ExpedicaoNovoConsultaClienteSefaz: "Consulta Cliente Sefaz", the check of a load
// list's clients against their state tax registration when the load list is released for
// shipping on the billing screen's Romaneio tab. It is the billing check's window under
// its own name: the load list needs the check when its orders' categories ask for one
// (CONSULTA_SIT_CLIENTE_SEFAZ, 1 when not set); the caller reads bloqueado, sMsg and
// qtdeNaoConsultado, and validarPedidosSemConsulta lets a user with the right release
// orders left without a check after a re-login.
#include "shipping/U_FaturamentoConsultaClienteSefaz.h"

class TF_ExpedicaoNovoConsultaClienteSefaz : public TF_FaturamentoConsultaClienteSefaz {
    NF_CLASS(TF_ExpedicaoNovoConsultaClienteSefaz, TF_FaturamentoConsultaClienteSefaz)
public:
    explicit TF_ExpedicaoNovoConsultaClienteSefaz(TComponent* owner = nullptr);
};
