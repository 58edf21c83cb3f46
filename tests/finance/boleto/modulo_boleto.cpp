// A shared library holding the boleto library linked whole, as the module library
// holds it: the test loads it and asks it for its bank classes and a bar code.
#include "finance/boleto/gbBancoRegras.h"
#include "finance/boleto/gbCobranca.h"
#include "ExemploItau.h"
#include <QtCore/QByteArray>

extern "C" __attribute__((visibility("default"))) int boleto_classes_registradas()
{
    return static_cast<int>(ClassesBancoRegistradas().size());
}

extern "C" __attribute__((visibility("default"))) const char* boleto_linha_itau()
{
    static QByteArray linha;
    TgbTitulo t = TituloExemploItau();
    linha = t.CodigoBarra().LinhaDigitavel().toLatin1();
    return linha.constData();
}
