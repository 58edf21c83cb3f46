#pragma once
// Per-user screen preferences: the checked state of the check boxes of a container,
// kept as ini text in NORVA.PREFERENCIA_USUARIO (one row per database user and screen).
#include <QtCore/QString>

class TWinControl;

// Every check box inside the container, at any depth, is stored under its own name.
void GravaPreferenciasUsuario(const QString& tela, TWinControl& recipiente);
// Restores them; a box without a stored value, or with one that is not a Boolean,
// keeps its state.
void CarregaPreferenciasUsuario(const QString& tela, TWinControl& recipiente);
