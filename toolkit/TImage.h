#pragma once

#include "toolkit/TGraphicControl.h"
#include "toolkit/TPicture.h"

/// Shows a picture. Stretch scales it to the bounds; Proportional keeps its aspect ratio and,
/// without Stretch, only ever shrinks a picture that does not fit; Center centres the result.
/// An empty picture draws nothing, so what lies behind shows through.
class TImage : public TGraphicControl {
public:
    /// 105 x 105, no picture.
    explicit TImage(TComponent* owner);

    /// Replacing the graphic repaints (and, with AutoSize, takes the picture's size).
    TPicture& Picture() { return m_picture; }

    bool Stretch() const { return m_stretch; }
    void SetStretch(bool stretch);
    bool Proportional() const { return m_proportional; }
    void SetProportional(bool proportional);
    bool Center() const { return m_center; }
    void SetCenter(bool center);
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool transparent);

    /// Where the picture is drawn, in client coordinates (empty without a picture).
    TRect DestRect() const;

protected:
    void Paint() override;
    void AdjustSize() override;

private:
    void PictureChanged();
    void SetFlag(bool& flag, bool value);

    TPicture m_picture;
    bool m_stretch { false };
    bool m_proportional { false };
    bool m_center { false };
    bool m_transparent { false };
};
