#pragma once
// The form of bank 399's unregistered charge (CNR), in the older wording.
#include "finance/boleto/forms/gbBoletoForm.h"

class TBoletoSemRegistro : public TBoletoForm {
    NF_CLASS(TBoletoSemRegistro, TBoletoForm)
public:
    TBoletoSemRegistro();
    QStringList LogosDaFaixa(TFaixaBoleto f) const override;
    QString LogoDoBanco(TFaixaBoleto f, const QString& banco) const override;
};
