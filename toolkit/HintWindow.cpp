/*
 * A borderless form with one label, sized around its text each time it is shown. ShowAt sets the
 * caption first, since the label's size gives the window's size and that decides the position.
 */
#include "toolkit/HintWindow.h"

#include "toolkit/TLabel.h"

#include <algorithm>

namespace {

constexpr int kPadding = 3;

}

HintWindow::HintWindow()
    : TForm(nullptr)
{
    SetActivates(false);
    SetBorderStyle(bsNone);
    SetColor(clInfoBk);
    m_label = new TLabel(this);
    m_label->SetParent(this);
    m_label->SetShowAccelChar(false);
    m_label->SetTransparent(true);
    m_label->Font().SetColor(clInfoText);
    m_label->SetLeft(kPadding);
    m_label->SetTop(kPadding);
}

void HintWindow::ShowAt(const AnsiString& text, TPoint screen)
{
    // "short|long": a hint window shows the short part.
    m_label->SetCaption(text.substr(0, text.find('|')));
    int width = m_label->Width() + 2 * kPadding + 1, height = m_label->Height() + 2 * kPadding;
    TSize limit = ScreenExtent();
    // The inner max keeps the upper bound from going below 0, which std::clamp does not allow.
    int left = std::clamp(screen.x, 0, std::max(limit.cx - width, 0));
    // Placed 20 below the pointer, or above it when that would not fit: at y 1050, height 20 and
    // limit 1080, the top becomes 1026.
    int top = screen.y + height + 20 > limit.cy ? std::max(screen.y - height - 4, 0) : screen.y + 20;
    SetBounds(left, top, width, height);
    Show();
}

const AnsiString& HintWindow::Text() const
{
    return m_label->Caption();
}

void HintWindow::Paint()
{
    TForm::Paint();
    Canvas().Brush().SetColor(clInfoText);
    Canvas().FrameRect(ClientRect());
}
