/*
 * Keeps the message and its UTF-8 copy, which what() points into, in step.
 */
#include "platform/core/Exceptions.h"

Exception::Exception(const QString& message) : message_(message), utf8_(message.toUtf8()) {}

void Exception::SetMessage(const QString& message)
{
    message_ = message;
    utf8_ = message.toUtf8();
}

void Abort()
{
    throw EAbort();
}
