#pragma once
// The state writes of an NF-e that both screens make while sending and resolving it:
// each is one PL/SQL block on "Data_Base", committed by a transaction of its own; a
// failure raises the step's text, a line break and the database's message.
#include "platform/core/Variant.h"
#include <QtCore/QString>
#include <utility>
#include <vector>

// One step. A check (`confirma` false) runs in whatever transaction is open and commits
// nothing. `falha` is the text the failure starts with, its line break included.
void ExecutaPassoNFe(const QString& bloco, const std::vector<std::pair<QString, Variant>>& valores, const QString& falha,
                     bool confirma = true);

// The invoice back in typing ('D').
void SituacaoDigitacaoNFe(double id);
// The invoice denied, by the invoice package's facade.
void SituacaoDenegadaNFe(double id);
// The carrier rule of the invoice package: a check, raised before the send.
void ValidaRegraTransportadoraNFe(double id);
