#pragma once
// The text of any exception the module catches: an Exception's own message, else what().
#include "platform/core/Exceptions.h"
#include <QtCore/QString>
#include <exception>

inline QString ExceptionText(const std::exception& e)
{
    if (const auto* x = dynamic_cast<const Exception*>(&e)) return x->Message();
    return QString::fromUtf8(e.what());
}
