#pragma once

#include "toolkit/TGraphic.h"

/// A JPEG picture, decoded with libjpeg(-turbo). Damaged or truncated data raises
/// EInvalidGraphic; the decoder's own error path never leaves the process in a bad state.
class TJPEGImage : public TGraphic {
public:
    TJPEGImage() = default;
    std::unique_ptr<TGraphic> Clone() const override;

    /// With box > 0 the next pictures decode at the decoder's smallest reduced scale (1/2,
    /// 1/4 or 1/8) that still covers box x box, else at full size: a large photo shown small
    /// then decodes in a fraction of the time. 0 (the default) decodes at full size.
    void SetScaleBox(int box) { m_scaleBox = box < 0 ? 0 : box; }
    /// The size of the picture the file holds, upright, whatever scale it was decoded at.
    int FullWidth() const { return m_fullWidth; }
    int FullHeight() const { return m_fullHeight; }

protected:
    void Decode(const std::uint8_t* data, std::size_t size) override;

private:
    int m_scaleBox { 0 };
    int m_fullWidth { 0 };
    int m_fullHeight { 0 };
};
