/*
 * Places a picture inside a control and draws it, scaled if needed. Changes to the picture arrive
 * through its OnChange and lead to AdjustSize and a repaint; changed flags repaint through
 * SetFlag. DestRect computes the placement afresh from picture size, client size and flags, and
 * Paint draws into that rectangle.
 */
#include "toolkit/TImage.h"

#include "toolkit/TCanvas.h"

TImage::TImage(TComponent* owner)
    : TGraphicControl(owner)
{
    SetBounds(0, 0, 105, 105);
    m_picture.OnChange = [this] { PictureChanged(); };
}

void TImage::SetFlag(bool& flag, bool value)
{
    if (flag == value)
        return;
    flag = value;
    Invalidate();
}

void TImage::SetStretch(bool stretch)
{
    SetFlag(m_stretch, stretch);
}
void TImage::SetProportional(bool proportional)
{
    SetFlag(m_proportional, proportional);
}
void TImage::SetCenter(bool center)
{
    SetFlag(m_center, center);
}

void TImage::SetTransparent(bool transparent)
{
    SetFlag(m_transparent, transparent);
    if (auto* graphic = m_picture.Graphic())
        graphic->SetTransparent(transparent);
}

void TImage::AdjustSize()
{
    // Without a picture the control keeps its bounds instead of collapsing to nothing.
    if (!m_autoSize || m_picture.Width() <= 0 || m_picture.Height() <= 0)
        return;
    SetBounds(Left(), Top(), m_picture.Width(), m_picture.Height());
}

void TImage::PictureChanged()
{
    // A newly set graphic does not know the control's flag, so it is passed on here. Only true is
    // passed; otherwise the graphic keeps its own setting.
    if (m_transparent && m_picture.Graphic())
        m_picture.Graphic()->SetTransparent(true);
    AdjustSize();
    Invalidate();
}

TRect TImage::DestRect() const
{
    int width = m_picture.Width();
    int height = m_picture.Height();
    // Also keeps the division for the aspect ratio below from meeting a zero height.
    if (width <= 0 || height <= 0)
        return TRect();
    int const clientWidth = ClientWidth();
    int const clientHeight = ClientHeight();
    bool const tooBig = width > clientWidth || height > clientHeight;
    if (m_stretch || (m_proportional && tooBig)) {
        if (m_proportional) {
            double const aspect = double(width) / height;
            // Fit the longer side first, then the other if it still overflows.
            if (width > height) {
                // A 50 x 40 picture stretched in 200 x 100 has aspect 1.25: width 200 gives height
                // 160, which overflows, so height becomes 100 and width 125.
                width = clientWidth;
                height = int(clientWidth / aspect);
                if (height > clientHeight) {
                    height = clientHeight;
                    width = int(clientHeight * aspect);
                }
            } else {
                height = clientHeight;
                width = int(clientHeight * aspect);
                if (width > clientWidth) {
                    width = clientWidth;
                    height = int(clientWidth / aspect);
                }
            }
        } else {
            width = clientWidth;
            height = clientHeight;
        }
    }
    TRect result(0, 0, width, height);
    // Offsets turn negative for an unscaled picture larger than the client area: 400 wide in 200
    // starts at -100, showing its middle.
    if (m_center)
        result = result.Offset((clientWidth - width) / 2, (clientHeight - height) / 2);
    return result;
}

void TImage::Paint()
{
    TGraphic* graphic = m_picture.Graphic();
    if (!graphic || graphic->Empty())
        return;
    TRect const dest = DestRect();
    if (dest.Width() == graphic->Width() && dest.Height() == graphic->Height())
        Canvas().Draw(dest.Left, dest.Top, *graphic);
    else
        Canvas().StretchDraw(dest, *graphic);
}
