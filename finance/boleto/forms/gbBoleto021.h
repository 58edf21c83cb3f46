#pragma once
// The form of bank 021: the bank's logo in every part and the ASBACE key under the
// instructions.
#include "finance/boleto/forms/gbBoletoForm.h"

class TBoleto021 : public TBoletoForm {
    NF_CLASS(TBoleto021, TBoletoForm)
public:
    TBoleto021();
    QStringList LogosDaFaixa(TFaixaBoleto f) const override;
    QString LogoDoBanco(TFaixaBoleto f, const QString& banco) const override;
};
