#pragma once

#include "toolkit/TGraphic.h"

/// A PNG picture, decoded with libpng: any bit depth and colour type, transparency laid on
/// white. A header declaring more than kMaxPixels is refused before any pixel is decoded;
/// damaged or truncated data raises EInvalidGraphic.
class TPNGImage : public TGraphic {
public:
    TPNGImage() = default;
    std::unique_ptr<TGraphic> Clone() const override;

protected:
    void Decode(const std::uint8_t* data, std::size_t size) override;
};
