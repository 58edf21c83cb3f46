// Banco Original: the rules of bank 246.
#include "finance/boleto/banks/gbCobComum.h"

using namespace gbcob;

namespace {

class TgbBanco212 final : public TgbBancoFamilia246 {
public:
    TgbBanco212() : TgbBancoFamilia246("212", Arquivos::Erro, QStringLiteral(" Banco Original S/A")) {}
};

} // namespace

GBCOB_REGISTRAR(TgbBanco212)
