#include "edoc/common/ICuponsEdoc.h"
#include "platform/core/Exceptions.h"

namespace {
// What the manager screen lent (nothing until it does).
TCriaCuponsEdoc gCriaCupons;
} // namespace

void RegistraCuponsEdoc(TCriaCuponsEdoc cria) { gCriaCupons = std::move(cria); }

std::unique_ptr<ICuponsEdoc> CriaCuponsEdoc()
{
    if (!gCriaCupons) throw Exception(QStringLiteral("As operações de cupons não estão disponíveis."));
    return gCriaCupons();
}
