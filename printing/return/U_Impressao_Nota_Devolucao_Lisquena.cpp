// The Lisquena forms' return address for empty packages, the last piece of their packaging
// declaration (the return form and the loose invoice): the firm's own text, a setting.
#include "printing/return/EdicaoNotaDevolucao.h"
#include "shell/ModuleSettings.h"

QString EnderecoDevolucaoEmbalagemLisquena()
{
    return ModuleSettings::Value(QStringLiteral("impressao/LisquenaDevolucaoEmbalagem"), QString(), "NORVA_LISQUENA_DEVOLUCAO_EMBALAGEM");
}
