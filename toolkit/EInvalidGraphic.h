#pragma once

#include "toolkit/Exception.h"

/// Raised when picture data cannot be decoded (not a bitmap, a damaged JPEG, …), or when its
/// header declares more than TGraphic::kMaxPixels (TooLarge(): refused before decoding).
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
    EInvalidGraphic(AnsiString message, bool tooLarge)
        : Exception(std::move(message))
        , m_tooLarge(tooLarge)
    {
    }

    /// The picture was refused for its size alone.
    bool TooLarge() const { return m_tooLarge; }

private:
    bool m_tooLarge { false };
};
