/*
 * Holds one process-wide clock function that the reader, the setter and the scoped fixed clock
 * share.
 */
#include "finance/boleto/gbRelogio.h"
#include <QtCore/QDateTime>

namespace {
// Built on first call, so static initialisers elsewhere may use it.
TgbRelogio& Relogio()
{
    static TgbRelogio relogio;
    return relogio;
}
} // namespace

TDateTime AgoraBoleto()
{
    const TgbRelogio& r = Relogio();
    return r ? r() : TDateTime::FromQDateTime(QDateTime::currentDateTime());
}

void DefinirRelogioBoleto(TgbRelogio relogio)
{
    Relogio() = std::move(relogio);
}

TgbRelogioFixo::TgbRelogioFixo(TDateTime momento) : anterior_(Relogio())
{
    Relogio() = [momento] { return momento; };
}

TgbRelogioFixo::~TgbRelogioFixo()
{
    // Nested objects must end in reverse order of creation, or a stale clock returns.
    Relogio() = std::move(anterior_);
}
