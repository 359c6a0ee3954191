/*
 * Steps a number with two arrow buttons and keeps it in line with the associate's text. Mouse
 * presses and the repeat timer both go through Step(), which reads Position(), applies the limits,
 * stores the result with SetPosition() and then runs OnClick. Since Position() may adopt a typed
 * number, m_position can change on a mere read. An associated TEdit also holds a link back, which
 * SetAssociate() and the destructor keep up to date.
 */
#include "toolkit/TUpDown.h"

#include "toolkit/Frame3D.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TEdit.h"
#include "toolkit/TTimer.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr unsigned kFirstRepeatMs = 400;
constexpr unsigned kRepeatMs = 100;

// A whole decimal number with an optional sign and nothing else around it but blanks.
bool parseWhole(const AnsiString& text, int& value)
{
    AnsiString const trimmed = Trim(text);
    char const* first = trimmed.data();
    char const* last = first + trimmed.size();
    // std::from_chars accepts a leading minus but no plus, so the plus is skipped by hand.
    if (first != last && *first == '+')
        ++first;
    auto const [end, error] = std::from_chars(first, last, value);
    // An empty text or a number too big for int gives an error, and "12a" stops before last; " +42
    // " passes as 42.
    return error == std::errc() && end == last && first != last;
}

} // namespace

TUpDown::TUpDown(TComponent* owner)
    : TCustomControl(owner)
{
    SetBounds(0, 0, 17, 25);
    m_repeat = new TTimer(this);
    // A TTimer starts enabled, so it is stopped until a button is pressed.
    m_repeat->SetEnabled(false);
    m_repeat->OnTimer = [this](TObject*) { Repeat(); };
}

TUpDown::~TUpDown()
{
    // Clears the edit box's link, which would otherwise point to a destroyed control.
    if (auto* edit = dynamic_cast<TEdit*>(m_associate))
        edit->SetUpDown(nullptr);
}

void TUpDown::SetAssociate(TWinControl* associate)
{
    if (associate == this)
        return;
    // The old link goes before the new one is set; in the other order, passing the same edit box
    // again would leave it unlinked.
    if (auto* edit = dynamic_cast<TEdit*>(m_associate))
        edit->SetUpDown(nullptr);
    m_associate = associate;
    if (auto* edit = dynamic_cast<TEdit*>(m_associate))
        edit->SetUpDown(this);
    ShowPosition();
}

int TUpDown::Position() const
{
    int typed = 0;
    // In the range 0..100 a typed 42 becomes the position, while 250 is ignored and the last
    // position stands.
    if (m_associate && parseWhole(m_associate->Text(), typed) && typed >= m_min && typed <= m_max)
        m_position = typed;
    return m_position;
}

void TUpDown::SetPosition(int position)
{
    // std::clamp needs its lower bound first, so the limits are sorted in case Min is above Max.
    m_position = std::clamp(position, std::min(m_min, m_max), std::max(m_min, m_max));
    ShowPosition();
    Invalidate();
}

void TUpDown::ShowPosition()
{
    if (m_associate)
        m_associate->SetText(IntToStr(m_position));
}

void TUpDown::SetOrientation(TUDOrientation orientation)
{
    m_orientation = orientation;
    Invalidate();
}

void TUpDown::Step(TUDBtnType button)
{
    // The sum is made in long long so that a position near the int limits cannot overflow. From 98
    // with increment 5 and Max 100, 103 becomes 100, or Min with Wrap; the excess is not carried
    // over.
    long long next = (long long)Position() + (button == btNext ? m_increment : -m_increment);
    if (next > m_max)
        next = m_wrap ? m_min : m_max;
    if (next < m_min)
        next = m_wrap ? m_max : m_min;
    SetPosition(int(next));
    if (OnClick)
        OnClick(this, button);
}

TUDBtnType TUpDown::ButtonAt(int x, int y) const
{
    // Must split as Paint() does: at height 25, y 0 to 11 is btNext and 12 to 24 is btPrev.
    if (m_orientation == udVertical)
        return y < Height() / 2 ? btNext : btPrev;
    return x >= Width() / 2 ? btNext : btPrev;
}

void TUpDown::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    TCustomControl::MouseDown(button, shift, x, y);
    if (button != mbLeft || !Enabled())
        return;
    m_held = true;
    m_heldButton = ButtonAt(x, y);
    Invalidate();
    Step(m_heldButton);
    // Sets the long first delay again, as an earlier hold may have left the interval at 100.
    m_repeat->SetInterval(kFirstRepeatMs);
    m_repeat->SetEnabled(true);
}

void TUpDown::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button == mbLeft && m_held) {
        m_held = false;
        m_repeat->SetEnabled(false);
        Invalidate();
    }
    TCustomControl::MouseUp(button, shift, x, y);
}

void TUpDown::Repeat()
{
    // If the release arrives while Step() in MouseDown() is still running OnClick, the timer is
    // started after it; this check stops it without another step.
    if (!m_held) {
        m_repeat->SetEnabled(false);
        return;
    }
    // Re-arms from now, so a hold steps at 0, 400, 500 and 600 ms.
    m_repeat->SetInterval(kRepeatMs);
    Step(m_heldButton);
}

void TUpDown::Paint()
{
    TCanvas& canvas = Canvas();
    TRect const client = ClientRect();
    FillSolid(canvas, client, clBtnFace);
    bool const vertical = m_orientation == udVertical;
    TRect const next = vertical ? TRect(0, 0, client.Width(), client.Height() / 2)
                                : TRect(client.Width() / 2, 0, client.Width(), client.Height());
    TRect const previous = vertical ? TRect(0, client.Height() / 2, client.Width(), client.Height())
                                    : TRect(0, 0, client.Width() / 2, client.Height());
    TColor const ink = Enabled() ? clBtnText : clGrayText;
    for (auto [rect, button] : { std::pair(next, btNext), std::pair(previous, btPrev) }) {
        // Just the half that was pressed is drawn sunken, until MouseUp() clears m_held.
        bool const pressed = m_held && m_heldButton == button;
        TRect const face = DrawFrame3D(canvas, rect, pressed ? FrameKind::Pressed : FrameKind::Raised);
        DrawArrow(canvas, face, button == btNext, ink);
    }
}
