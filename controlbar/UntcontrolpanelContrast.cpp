// High-contrast feedback on the control bar, for patients with low vision: the status text
// black in a light box with the verdict's colour only as its frame, and the info box black
// on white with its text as large as the bar allows. Off by default: the bar then looks as
// it always did.

#include "controlbar/ControlButton.h"
#include "controlbar/Untcontrolpanel.h"

#include "toolkit/FontFit.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TLabel.h"
#include "toolkit/TShape.h"

#include <algorithm>
#include <memory>

namespace {

constexpr TColor kBoxWhite = RGB(255, 255, 255);
constexpr TColor kBoxYellow = RGB(255, 255, 0);
constexpr TColor kFrameGreen = RGB(0, 128, 0);
constexpr TColor kFrameRed = RGB(255, 0, 0);
/// The widest line of the info box's two columns, for the fit.
constexpr const char* kWidestInfoLine = "Czas do końca: 00:00:00";
/// The labels of the info box's rows 1..6 (caption, value) and the level number's index.
constexpr int kInfoRowLabels = 12;
constexpr int kLevelNumber = 12;
constexpr int kInfoRowsPerColumn = 3;

/// The largest font size at which label, showing text, stays inside width x height.
int FitLabel(TLabel& label, const AnsiString& text, int width, int height)
{
    label.SetAutoSize(true);
    label.SetCaption(text);
    return LargestFittingSize(1, 400, label.Font().Size(), [&](int size) {
        label.Font().SetSize(size);
        return label.Width() <= width && label.Height() <= height;
    });
}

} // namespace

void ControlPanel::BoxStatus(int kind)
{
    if (!m_statusLabel || kind < StatusGood || kind > StatusDoneRight)
        return;
    TLabel* label = m_statusLabel;
    label->Font().SetColor(clBlack);
    const int pad = std::max(4, Height() / 20);
    auto* box = new TShape(this);
    box->SetParent(this);
    const TColor ground = kind == StatusWrong ? kBoxYellow : kBoxWhite;
    box->Brush().SetColor(ground);
    box->Pen().SetColor(kind == StatusGood ? kFrameGreen : kind == StatusWrong ? kFrameRed : clBlack);
    box->Pen().SetWidth(std::max(3, Height() / 30));
    box->SetBounds(
        label->Left() - 3 * pad, label->Top() - pad, label->Width() + 6 * pad, label->Height() + 2 * pad);
    m_statusBox = box;
    // The text stands on the box's own colour.
    label->SetTransparent(false);
    label->SetColor(ground);
    label->BringToFront();
}

void ControlPanel::ContrastInfoBox()
{
    TPanel* box = m_panelInfo;
    if (!box || std::any_of(m_infoLabels.begin(), m_infoLabels.end(), [](TLabel* l) { return !l; }))
        return;
    box->SetColor(kBoxWhite);
    // The box takes the free part of the bar left of the centred buttons.
    if (m_done)
        box->SetWidth(std::max(box->Width(), m_done->Left() - 8 - box->Left()));
    for (TLabel* label : m_infoLabels)
        label->Font().SetColor(clBlack);

    const int inner = box->Height() - 8;
    TLabel* number = m_infoLabels[kLevelNumber];
    // The level number alone fills the box's height, which is more than twice the buttons'.
    const int numberSize = FitLabel(*number, "23", box->Width() - 8, inner);
    number->Font().SetSize(numberSize);
    number->SetAutoSize(false);
    number->SetCaption("");
    number->SetBounds(4, 0, box->Width() - 8, box->Height());
    number->SetLayout(tlCenter);

    // Everything: three rows in each of two columns, one size for all of them.
    const int columnWidth = (box->Width() - 16) / 2;
    const int rowHeight = inner / kInfoRowsPerColumn;
    std::unique_ptr<TLabel> probe(new TLabel(box));
    probe->SetParent(box);
    probe->Font().Assign(m_infoLabels[1]->Font());
    probe->Font().SetStyle(fsBold);
    const int size = FitLabel(*probe, Utf8ToCp1250(kWidestInfoLine), columnWidth, rowHeight);
    for (int pair = 0; pair < kInfoRowLabels / 2; ++pair) {
        TLabel* caption = m_infoLabels[2 * pair];
        TLabel* value = m_infoLabels[2 * pair + 1];
        const int left = 8 + (pair / kInfoRowsPerColumn) * columnWidth;
        const int top = 4 + (pair % kInfoRowsPerColumn) * rowHeight;
        caption->Font().SetSize(size);
        caption->SetLeft(left);
        caption->SetTop(top);
        value->Font().SetSize(size);
        value->Font().SetStyle(fsBold);
        value->SetLeft(caption->Left() + caption->Width() + size / 2);
        value->SetTop(top);
        value->SetHeight(caption->Height());
        value->SetWidth(std::max(left + columnWidth - value->Left(), 0));
    }
}
