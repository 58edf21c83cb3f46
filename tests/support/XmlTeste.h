#pragma once
// What the XML tests share: the message of the failure a call raises.
#include "platform/core/Exceptions.h"
#include <QtCore/QString>

namespace xmlteste {

// The message of the Exception `f` throws; "<no exception>" when it throws none.
template <class F>
QString MessageOf(F&& f) {
    try {
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QStringLiteral("<no exception>");
}

}  // namespace xmlteste
