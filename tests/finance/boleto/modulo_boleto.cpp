// A shared library holding the boleto library linked whole, as the module library
// holds it: the test loads it and asks it for its bank classes and a bar code.
#include "finance/boleto/gbBancoRegras.h"
#include "finance/boleto/gbCobranca.h"
#include <QtCore/QByteArray>

extern "C" __attribute__((visibility("default"))) int boleto_classes_registradas()
{
    return static_cast<int>(ClassesBancoRegistradas().size());
}

extern "C" __attribute__((visibility("default"))) const char* boleto_linha_itau()
{
    static QByteArray linha;
    TgbTitulo t;
    t.Cedente.ContaBancaria.Banco.Codigo("341");
    t.Cedente.ContaBancaria.CodigoAgencia = "0057";
    t.Cedente.ContaBancaria.NumeroConta = "12345";
    t.Carteira = "110";
    t.NossoNumero = "12345678";
    t.DataVencimento = EncodeDate(2002, 5, 1);
    t.ValorDocumento = Currency::FromDouble(123.45);
    linha = t.CodigoBarra().LinhaDigitavel().toLatin1();
    return linha.constData();
}
