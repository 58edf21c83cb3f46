#pragma once
// Amounts written out in Portuguese words ("um milhão de reais", "vinte e um mil
// trezentos e quarenta e cinco reais e sessenta e sete centavos").
#include <QtCore/QString>

class TExtenso {
public:
    double Value = 0;
    // Currency names; blank names give the bare number in words ("quinze").
    QString MoedaSingular = QStringLiteral("real");
    QString MoedaPlural = QStringLiteral("reais");
    QString CentavoSingular = QStringLiteral("centavo");
    QString CentavoPlural = QStringLiteral("centavos");

    // The amount rounded to cents, in words; negative amounts start with "menos".
    QString Text() const;
};

QString ValorPorExtenso(double valor);
// A whole number in words, masculine ("dois mil e vinte e seis").
QString NumeroPorExtenso(long long n);
