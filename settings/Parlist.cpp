/*
 * Walks a container's controls in two separate passes. ZbierzParametry gathers a pair for each
 * value-bearing control through the recursive Collect, and ParametryNaTekst then sorts that list
 * in place and joins it into one text. KorygujPola goes through the same nesting but writes to the
 * controls, so it has to run before ZbierzParametry if the list is to hold the corrected values.
 */
#include "settings/Parlist.h"

#include "settings/FieldCheck.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TCheckBox.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TEdit.h"
#include "toolkit/TGroupBox.h"
#include "toolkit/TPanel.h"
#include "toolkit/TRadioButton.h"
#include "toolkit/TRadioGroup.h"
#include "toolkit/TUpDown.h"

#include <algorithm>
#include <typeinfo>

namespace {

template <class T>
bool IsExactly(const TControl& control)
{
    // typeid sees the object's real class, so a derived class compares unequal where dynamic_cast
    // would accept it.
    return typeid(control) == typeid(T);
}

bool IsContainer(const TControl& control)
{
    return IsExactly<TPanel>(control) || IsExactly<TGroupBox>(control);
}

/// The value text of a value-bearing control, or false for any other kind.
bool Value(const TControl& control, AnsiString& valueText)
{
    if (IsExactly<TEdit>(control)) {
        valueText = control.Text();
    } else if (IsExactly<TUpDown>(control)) {
        valueText = IntToStr(static_cast<const TUpDown&>(control).Position());
    } else if (IsExactly<TComboBox>(control)) {
        valueText = static_cast<const TComboBox&>(control).Text();
    } else if (IsExactly<TCheckBox>(control)) {
        valueText = static_cast<const TCheckBox&>(control).Checked() ? "1" : "0";
    } else if (IsExactly<TRadioButton>(control)) {
        valueText = static_cast<const TRadioButton&>(control).Checked() ? "1" : "0";
    } else if (IsExactly<TRadioGroup>(control)) {
        valueText = IntToStr(static_cast<const TRadioGroup&>(control).ItemIndex());
    } else {
        return false;
    }
    return true;
}

void Collect(const TWinControl& holder, LPAR& entries)
{
    for (int i = 0; i < holder.ControlCount(); ++i) {
        const TControl* control = holder.Controls(i);
        AnsiString valueText;
        // Value is tried first, so a radio group gives one pair and is not descended into.
        if (Value(*control, valueText))
            entries.emplace_back(control->Name(), valueText);
        else if (IsContainer(*control))
            Collect(static_cast<const TWinControl&>(*control), entries);
    }
}

} // namespace

void ZbierzParametry(TWinControl* container, LPAR& list)
{
    // Cleared here and not in Collect, whose recursive calls would wipe the pairs already
    // gathered.
    list.clear();
    if (container != nullptr)
        Collect(*container, list);
}

void ParametryNaTekst(LPAR& list, AnsiString& text)
{
    std::stable_sort(list.begin(), list.end(), [](const PARAM& a, const PARAM& b) {
        // std::string compares through char_traits<char>, which orders bytes as unsigned.
        return a.first < b.first;
    });
    text.clear();
    for (const auto& [name, value] : list)
        text += name + "=" + value + "; ";
}

void KorygujPola(TWinControl* container)
{
    if (container == nullptr)
        return;
    for (int i = 0; i < container->ControlCount(); ++i) {
        TControl* control = container->Controls(i);
        if (IsContainer(*control)) {
            KorygujPola(static_cast<TWinControl*>(control));
            continue;
        }
        // Unlike Value, this cast also accepts classes derived from TUpDown.
        auto* spinner = dynamic_cast<TUpDown*>(control);
        if (spinner == nullptr)
            continue;
        auto* edit = dynamic_cast<TEdit*>(spinner->Associate());
        if (edit == nullptr || edit->Text().empty())
            continue;
        // Only a box whose text never left it can hold a non-number; that one stays as typed.
        long long valueText = 0;
        if (!ReadClampedNumber(Trim(edit->Text()), valueText))
            continue;
        int bound = 0;
        // With a range of 10 to 100, "150" gives 100, "-5" gives 10, and "60" moves on with both
        // controls untouched.
        if (valueText > spinner->Max())
            bound = spinner->Max();
        else if (valueText < spinner->Min())
            bound = spinner->Min();
        else
            continue;
        edit->SetText(IntToStr(bound));
        // The position is set too, because ZbierzParametry lists it beside the box's text and the
        // two have to agree.
        spinner->SetPosition(bound);
    }
}
