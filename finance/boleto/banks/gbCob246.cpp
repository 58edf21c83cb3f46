// ABC do Brasil: digit and free field over branch, portfolio, agreement and nosso número.
#include "finance/boleto/banks/gbCobComum.h"

using namespace gbcob;

namespace {

class TgbBanco246 final : public TgbBancoFamilia246 {
public:
    TgbBanco246() : TgbBancoFamilia246("246", Arquivos::Erro, QStringLiteral("ABC do Brasil")) {}
};

} // namespace

GBCOB_REGISTRAR(TgbBanco246)
