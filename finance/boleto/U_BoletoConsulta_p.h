#pragma once
// A new query on "Data_Base" holding the given statement lines, for the boleto screens'
// units (one helper, so the units of one target never define it twice).
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"
#include <initializer_list>
#include <memory>

inline std::unique_ptr<TQuery> ConsultaBoleto(std::initializer_list<QString> linhas)
{
    auto q = std::make_unique<TQuery>(kDataBase);
    for (const QString& l : linhas) q->SQL.Add(l);
    return q;
}
