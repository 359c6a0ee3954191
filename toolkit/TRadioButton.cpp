/*
 * Keeps at most one radio button checked per parent, without any group object: the siblings are
 * looked up among the parent's controls each time a button becomes checked. Clicks and arrow keys
 * both end in SetChecked, which updates every button first and runs the click handler last.
 */
#include "toolkit/TRadioButton.h"

#include "toolkit/TWinControl.h"

#include <vector>

namespace {

// The result includes the button itself, and is empty without a parent.
std::vector<TRadioButton*> siblingsOf(TRadioButton& button)
{
    std::vector<TRadioButton*> result;
    TWinControl* parent = button.Parent();
    if (!parent)
        return result;
    for (int i = 0; i < parent->ControlCount(); ++i) {
        if (auto* radio = dynamic_cast<TRadioButton*>(parent->Controls(i)))
            result.push_back(radio);
    }
    return result;
}

bool isArrow(WORD key)
{
    return key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN;
}

} // namespace

TRadioButton::TRadioButton(TComponent* owner)
    : TCheckControl(owner)
{
    SetWidth(113);
}

void TRadioButton::SetChecked(bool checked)
{
    // Stops a repeated check from running the handler again.
    if (checked == m_checked)
        return;
    m_checked = checked;
    Invalidate();
    if (!checked)
        return;
    for (TRadioButton* sibling : siblingsOf(*this)) {
        if (sibling != this && sibling->m_checked) {
            // Set directly, as a sibling losing its check runs no handler.
            sibling->m_checked = false;
            sibling->Invalidate();
        }
    }
    // The base version is named on purpose: this class's Click would call SetChecked again, which
    // returns at once because the button is already checked.
    TCheckControl::Click();
}

void TRadioButton::Click()
{
    SetChecked(true);
}

bool TRadioButton::WantsKey(WORD key) const
{
    return isArrow(key);
}

void TRadioButton::KeyDown(WORD& key, TShiftState shift)
{
    TCheckControl::KeyDown(key, shift);
    // Tested after the base call, which takes the key by reference and may change it.
    if (!isArrow(key))
        return;
    // Tab order among the siblings decides what "next" is, as the focus moves that way too.
    std::vector<TRadioButton*> group;
    if (TWinControl* parent = Parent()) {
        for (TWinControl* control : parent->TabList()) {
            auto* radio = dynamic_cast<TRadioButton*>(control);
            if (radio && radio->CanFocus())
                group.push_back(radio);
        }
    }
    int const count = int(group.size());
    int index = -1;
    for (int i = 0; i < count; ++i) {
        if (group[size_t(i)] == this)
            index = i;
    }
    // Without another radio button to go to, the key is left unconsumed.
    if (index < 0 || count < 2)
        return;
    bool const forward = key == VK_RIGHT || key == VK_DOWN;
    // Zero marks the key as handled; the direction has to be read before this.
    key = 0;
    // Adding count - 1 steps back without a negative remainder: from index 0 of 3, (0 + 2) % 3 is
    // 2, the last one.
    TRadioButton* next = group[size_t((index + (forward ? 1 : count - 1)) % count)];
    next->SetFocus();
    next->SetChecked(true);
}

void TRadioButton::PaintMark(TCanvas& canvas, const TRect& rect)
{
    canvas.Pen().SetStyle(psSolid);
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetColor(clBtnShadow);
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(Enabled() ? clWindow : clBtnFace);
    canvas.Ellipse(rect);
    if (!m_checked)
        return;
    TColor const ink = Enabled() ? clWindowText : clGrayText;
    canvas.Pen().SetColor(ink);
    canvas.Brush().SetColor(ink);
    // The dot is 8 pixels smaller each way: a 13-pixel mark gets a 5-pixel dot.
    canvas.Ellipse(rect.Inflate(-4, -4));
}
