/*
 * Draws an error profile as horizontal bars. SetProfile copies the counts in the order of
 * kErrorKinds and asks for a repaint; Paint then scales each bar against the largest count.
 * PreferredHeight uses the same row measures as Paint, so a caller can reserve enough room.
 */
#include "host/ErrorBars.h"

#include "toolkit/CairoColor.h"
#include "toolkit/CanvasTarget.h"
#include "toolkit/Colors.h"
#include "toolkit/SysUtils.h"

#include <algorithm>

namespace {

constexpr int kRowHeight = 26;
constexpr int kTopMargin = 6;
constexpr int kCaptionWidth = 150;
constexpr int kCountWidth = 44;
constexpr TColor kTextColor = RGB(40, 40, 40);
constexpr TColor kTrackColor = RGB(236, 236, 236);

} // namespace

TErrorBars::TErrorBars(TComponent* owner)
    : TCustomControl(owner)
{
    SetColor(clWindow);
    Font().SetName("Arial");
    Font().SetHeight(-13);
}

int TErrorBars::PreferredHeight()
{
    return 2 * kTopMargin + static_cast<int>(std::size(kErrorKinds)) * kRowHeight;
}

void TErrorBars::SetProfile(const ErrorProfile& profile)
{
    // Slot k belongs to kErrorKinds[k], the pairing Paint relies on for its captions; the profile
    // itself need not outlive this call.
    for (std::size_t k = 0; k < m_counts.size(); ++k)
        m_counts[k] = profile.Count(kErrorKinds[k]);
    Invalidate();
}

void TErrorBars::Paint()
{
    TCanvas& canvas = Canvas();
    canvas.Brush().SetColor(Color());
    canvas.FillRect(ClientRect());
    canvas.Font() = Font();
    canvas.Font().SetColor(kTextColor);
    canvas.Brush().SetStyle(bsClear);
    const int most = *std::max_element(m_counts.begin(), m_counts.end());
    // Returning here also keeps the division by most below from dividing by zero.
    if (most == 0) {
        AnsiString none = Utf8ToCp1250("Brak błędów w zapisanych zadaniach.");
        canvas.TextOut((ClientWidth() - canvas.TextWidth(none)) / 2,
            (ClientHeight() - canvas.TextHeight(none)) / 2, none);
        return;
    }
    cairo_t* cr = canvas.Target().Context();
    const int room = std::max(ClientWidth() - kCaptionWidth - kCountWidth, 1);
    for (std::size_t k = 0; k < m_counts.size(); ++k) {
        const int top = kTopMargin + static_cast<int>(k) * kRowHeight;
        AnsiString caption = Utf8ToCp1250(ErrorKindCaption(kErrorKinds[k]));
        const int textTop = top + (kRowHeight - canvas.TextHeight(caption)) / 2;
        canvas.TextOut(4, textTop, caption);
        // A count above zero gets at least 2 pixels: with 500 pixels of room, 1 against a most of
        // 1000 would come to 0 and look like no error.
        const int length = m_counts[k] == 0 ? 0 : std::max(room * m_counts[k] / most, 2);
        if (cr != nullptr) {
            // The full-width track goes first, since the bar is painted over it from the left.
            FillColorBox(cr, kTrackColor, kCaptionWidth, top + 5, room, kRowHeight - 10);
            FillColorBox(cr, BarColor, kCaptionWidth, top + 5, length, kRowHeight - 10);
        }
        canvas.TextOut(kCaptionWidth + room + 6, textTop, IntToStr(m_counts[k]));
    }
}
