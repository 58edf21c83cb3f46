#pragma once
// The form of bank 104: one logo per part, no CIP, the bank's service lines.
#include "finance/boleto/forms/gbBoletoForm.h"

class TBoleto104 : public TBoletoForm {
    NF_CLASS(TBoleto104, TBoletoForm)
public:
    TBoleto104();
    QStringList LogosDaFaixa(TFaixaBoleto f) const override;
    QString LogoDoBanco(TFaixaBoleto f, const QString& banco) const override;
};
