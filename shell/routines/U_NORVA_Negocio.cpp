#include "shell/routines/U_NORVA_Negocio.h"

Currency ArredondaInteiro(Currency valor)
{
    const int64_t unidades = valor.Raw();
    int64_t inteiro = unidades / 10000; // truncates toward zero
    if (unidades % 10000 >= 5000) ++inteiro;
    return Currency::FromRaw(inteiro * 10000);
}
