#pragma once
// Registers the 28 bank classes, in the order the module has always registered
// them. Called once by the registry before its first use.
void RegistrarBancos();
