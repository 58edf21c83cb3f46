#pragma once
// The general boleto form: every bank without a form of its own.
#include "finance/boleto/forms/gbBoletoForm.h"

class TBoleto : public TBoletoForm {
    NF_CLASS(TBoleto, TBoletoForm)
public:
    TBoleto();
    QStringList LogosDaFaixa(TFaixaBoleto f) const override;
    QString LogoDoBanco(TFaixaBoleto f, const QString& banco) const override;
    // The bank word of a code's logo ("341" -> "Itau"); empty when the bank has none.
    static QString PalavraLogo(const QString& banco);
};
