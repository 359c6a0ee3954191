#pragma once

#include "toolkit/TGraphic.h"

/// A JPEG picture, decoded with libjpeg(-turbo). Damaged or truncated data raises
/// EInvalidGraphic; the decoder's own error path never leaves the process in a bad state.
class TJPEGImage : public TGraphic {
public:
    TJPEGImage() = default;
    std::unique_ptr<TGraphic> Clone() const override;

protected:
    void Decode(const std::uint8_t* data, std::size_t size) override;
};
