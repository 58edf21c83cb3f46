#pragma once
// The log line of a CT-e's send or resolve result and its colour, as both e-document screens
// show it: cancelled, or in contingency on FS-DA, in green with the reply's text; otherwise
// the code and the text, red for a CT-e left pending, typed or refused, green for an
// authorised one.
#include "platform/ui/Types.h"
#include "shell/routines/U_NORVA_Retorno.h"
#include <QtCore/QString>
#include <utility>

inline std::pair<QString, TColor> LinhaResultadoCTe(const TRetornoManager& retorno)
{
    const QString s = retorno.situacao;
    const QString inicio = QStringLiteral("CTe: ") + retorno.numero_documento + QStringLiteral(" : Resultado: ");
    if (s == QStringLiteral("C") || (s == QStringLiteral("P") && retorno.descricaoFormaEmissao.toUpper() == QStringLiteral("FS-DA")))
        return {inicio + retorno.descricaoRetorno, clGreen};
    const QString texto = inicio + retorno.codigoRetorno.trimmed() + QStringLiteral("  ") + retorno.descricaoRetorno;
    const TColor cor = (s == QStringLiteral("P") || s == QStringLiteral("D") || s == QStringLiteral("G")) ? clRed
                       : s == QStringLiteral("A")                                                         ? clGreen
                                                                                                          : clBlack;
    return {texto, cor};
}
