/*
 * Walks a form's control tree for two purposes: collecting what the controls hold as name and
 * value pairs, and pulling edit boxes back into their spinners' ranges. Both walks recurse through
 * plain panels and group boxes only. The collected list is in tree order until ParametryNaTekst
 * sorts it in place and joins it into text. Collecting reads the controls as they are at that
 * moment, so corrected numbers appear only if KorygujPola has run first.
 */
#include "settings/Parlist.h"

#include "settings/Walidacja.h"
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
bool JestDokladnie(const TControl& kontrolka)
{
    // On a reference to a polymorphic object typeid gives the run-time class, so a derived control
    // compares unequal here, where dynamic_cast would accept it.
    return typeid(kontrolka) == typeid(T);
}

bool JestKontenerem(const TControl& kontrolka)
{
    return JestDokladnie<TPanel>(kontrolka) || JestDokladnie<TGroupBox>(kontrolka);
}

/// The value text of a value-bearing control, or false for any other kind.
bool Wartosc(const TControl& kontrolka, AnsiString& wartosc)
{
    if (JestDokladnie<TEdit>(kontrolka)) {
        wartosc = kontrolka.Text();
    } else if (JestDokladnie<TUpDown>(kontrolka)) {
        wartosc = IntToStr(static_cast<const TUpDown&>(kontrolka).Position());
    } else if (JestDokladnie<TComboBox>(kontrolka)) {
        wartosc = static_cast<const TComboBox&>(kontrolka).Text();
    } else if (JestDokladnie<TCheckBox>(kontrolka)) {
        wartosc = static_cast<const TCheckBox&>(kontrolka).Checked() ? "1" : "0";
    } else if (JestDokladnie<TRadioButton>(kontrolka)) {
        wartosc = static_cast<const TRadioButton&>(kontrolka).Checked() ? "1" : "0";
    } else if (JestDokladnie<TRadioGroup>(kontrolka)) {
        wartosc = IntToStr(static_cast<const TRadioGroup&>(kontrolka).ItemIndex());
    } else {
        return false;
    }
    return true;
}

void Zbierz(const TWinControl& kontener, LPAR& lista)
{
    for (int i = 0; i < kontener.ControlCount(); ++i) {
        const TControl* kontrolka = kontener.Controls(i);
        AnsiString wartosc;
        // The value test comes first, so a radio group yields its index and is not searched for
        // further controls.
        if (Wartosc(*kontrolka, wartosc))
            lista.emplace_back(kontrolka->Name(), wartosc);
        else if (JestKontenerem(*kontrolka))
            Zbierz(static_cast<const TWinControl&>(*kontrolka), lista);
    }
}

} // namespace

void ZbierzParametry(TWinControl* container, LPAR& list)
{
    // Clearing happens here because Zbierz only appends; clearing inside the recursion would drop
    // pairs already gathered from outer levels.
    list.clear();
    if (container != nullptr)
        Zbierz(*container, list);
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
        TControl* kontrolka = container->Controls(i);
        if (JestKontenerem(*kontrolka)) {
            KorygujPola(static_cast<TWinControl*>(kontrolka));
            continue;
        }
        // Unlike the exact class tests used for collecting, this cast also accepts classes derived
        // from TUpDown.
        auto* spinner = dynamic_cast<TUpDown*>(kontrolka);
        if (spinner == nullptr)
            continue;
        auto* edycja = dynamic_cast<TEdit*>(spinner->Associate());
        if (edycja == nullptr || edycja->Text().empty())
            continue;
        // Only a box whose text never left it can hold a non-number; that one stays as typed.
        long long wartosc = 0;
        // Trimming lets " 150 " count as a number. Huge entries come back capped just beyond int,
        // so the comparisons below still pick the right bound.
        if (!CzytajLiczbeNasycona(Trim(edycja->Text()), wartosc))
            continue;
        int granica = 0;
        // With a range of 10 to 100, 150 becomes 100 and 5 becomes 10, while 60 leaves both
        // controls untouched.
        if (wartosc > spinner->Max())
            granica = spinner->Max();
        else if (wartosc < spinner->Min())
            granica = spinner->Min();
        else
            continue;
        edycja->SetText(IntToStr(granica));
        spinner->SetPosition(granica);
    }
}
