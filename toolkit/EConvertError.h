#pragma once

#include "toolkit/Exception.h"

/// Raised when a text cannot be read as the number or time it should hold.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};
