#pragma once
// The clock the boleto rules read "now" from (bank 237's current year, for one).
// Tests and callers that need a fixed moment replace it; by default it is the
// computer's local clock.
#include "platform/core/DateTime.h"
#include <functional>

using TgbRelogio = std::function<TDateTime()>;

TDateTime AgoraBoleto();
// Replaces the clock; an empty function restores the computer's clock.
void DefinirRelogioBoleto(TgbRelogio relogio);

// Sets a clock for the lifetime of the object and restores the previous one after.
class TgbRelogioFixo {
public:
    explicit TgbRelogioFixo(TDateTime momento);
    ~TgbRelogioFixo();
    TgbRelogioFixo(const TgbRelogioFixo&) = delete;
    TgbRelogioFixo& operator=(const TgbRelogioFixo&) = delete;

private:
    TgbRelogio anterior_;
};
