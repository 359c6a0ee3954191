#pragma once

#include "toolkit/Exception.h"

/// Raised when picture data cannot be decoded (not a bitmap, a damaged JPEG, …).
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};
