#pragma once

#include "toolkit/TGraphic.h"

/// A Windows bitmap: uncompressed 24-bit and 8-bit (palette) BMP, bottom-up or top-down.
/// Anything else (other depths, compression, truncated data) raises EInvalidGraphic.
class TBitmap : public TGraphic {
public:
    TBitmap() = default;
    std::unique_ptr<TGraphic> Clone() const override;

    /// Makes an empty picture of this size, filled white.
    void SetSize(int width, int height);

protected:
    void Decode(const std::uint8_t* data, std::size_t size) override;
};
