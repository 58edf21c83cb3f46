/*
 * Gathers the registration functions of the separate bank units behind a single call.
 * RegistrarBancos runs them one by one in a fixed order, and each call also makes the linker bring
 * in the unit that defines the function.
 */
#include "finance/boleto/banks/gbBancos.h"

// Each bank unit offers its registration; calling them from here keeps every unit
// in the program whether the library is linked whole or picked by reference.
void RegistrarTgbBanco707();
// These functions are declared by hand here, so a name that matches no bank unit still compiles
// and shows up only as an unresolved symbol at link time.
void RegistrarTgbBanco237();
void RegistrarTgbBanco001();
void RegistrarTgbBanco004();
void RegistrarTgbBanco275();
void RegistrarTgbBanco356();
void RegistrarTgbBanco033();
void RegistrarTgbBanco341();
void RegistrarTgbBanco453();
void RegistrarTgbBanco422();
void RegistrarTgbBanco399();
void RegistrarTgbBanco479();
void RegistrarTgbBanco409();
void RegistrarTgbBanco347();
void RegistrarTgbBanco653();
void RegistrarTgbBanco745();
void RegistrarTgbBanco748();
void RegistrarTgbBanco756();
void RegistrarTgbBanco104();
void RegistrarTgbBanco246();
void RegistrarTgbBanco212();
void RegistrarTgbBanco643();
void RegistrarTgbBanco224();
void RegistrarTgbBanco021();
void RegistrarTgbBanco604();
void RegistrarTgbBanco329();
void RegistrarTgbBanco457();
void RegistrarTgbBanco094();

// A new bank needs both a declaration above and a call here. With the declaration alone the
// program still builds, but this function does not register the bank.
void RegistrarBancos()
{
    RegistrarTgbBanco707();
    RegistrarTgbBanco237();
    RegistrarTgbBanco001();
    RegistrarTgbBanco004();
    RegistrarTgbBanco275();
    RegistrarTgbBanco356();
    RegistrarTgbBanco033();
    RegistrarTgbBanco341();
    RegistrarTgbBanco453();
    RegistrarTgbBanco422();
    RegistrarTgbBanco399();
    RegistrarTgbBanco479();
    RegistrarTgbBanco409();
    RegistrarTgbBanco347();
    RegistrarTgbBanco653();
    RegistrarTgbBanco745();
    RegistrarTgbBanco748();
    RegistrarTgbBanco756();
    RegistrarTgbBanco104();
    RegistrarTgbBanco246();
    RegistrarTgbBanco212();
    RegistrarTgbBanco643();
    RegistrarTgbBanco224();
    RegistrarTgbBanco021();
    RegistrarTgbBanco604();
    RegistrarTgbBanco329();
    RegistrarTgbBanco457();
    RegistrarTgbBanco094();
}
