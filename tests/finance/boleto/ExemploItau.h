#pragma once
// Itaú's example from its boleto manual: branch 0057, account 12345, portfolio 110, nosso
// número 12345678, due 2002-05-01, R$ 123,45. The bank tests check its bar code and the
// shared-library test asks the module for the same title's line.
#include "finance/boleto/gbCobranca.h"

inline TgbTitulo TituloExemploItau()
{
    TgbTitulo t;
    t.Cedente.ContaBancaria.Banco.Codigo("341");
    t.Cedente.ContaBancaria.CodigoAgencia = "0057";
    t.Cedente.ContaBancaria.NumeroConta = "12345";
    t.Carteira = "110";
    t.NossoNumero = "12345678";
    t.DataVencimento = EncodeDate(2002, 5, 1);
    t.ValorDocumento = Currency::FromDouble(123.45);
    return t;
}
