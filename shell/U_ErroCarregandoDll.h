#pragma once
// ErroCarregandoDll: raised by the e-document screens when a duplicata edition of the
// boleto worker's unit cannot be run. Kept in a header of its own so that a screen with
// a local class of the same name can still include the worker.
#include "platform/core/Exceptions.h"

class ErroCarregandoDll : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "ErroCarregandoDll"; }
};
