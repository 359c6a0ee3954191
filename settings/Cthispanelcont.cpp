/*
 * Builds the module's settings panel in code and ties its controls together with click rules.
 * Buduj lays out the common groups and the module's own ones in a fixed order, because later steps
 * read controls and the panel height left by earlier ones. From then on clicks drive it: a handler
 * enters Rule, changes the controls that depend on the clicked one and, where needed, calls the
 * Apply methods, which work out checked and enabled states afresh. Clicks raised by those changes
 * start no further rule, so each rule must carry out all its consequences itself.
 */
#include "settings/Cthispanelcont.h"

#include "platform/MaterialLevels.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TCheckBox.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TEdit.h"
#include "toolkit/TLabel.h"
#include "toolkit/TPanel.h"
#include "toolkit/TRadioButton.h"
#include "toolkit/TUpDown.h"

namespace {

// A free function, because it supplies the base constructor's argument before the form's own
// members exist. It sets every field, even those equal to their defaults, so a changed default in
// PanelOptions does not alter this form.
PanelOptions ModuleOptions()
{
    PanelOptions options;
    options.WierszPowtorzen = false;
    options.WierszMinZadan = false;
    options.WierszInformacji = true;
    options.WidocznyCkPoziom = true;
    options.WidocznyCkCzasTreningu = false;
    options.WidocznyCkCzasReakcji = true;
    options.WidocznyCkLiczbaPoprawek = false;
    options.WidocznyCkLiczbaPowtPrez = true;
    return options;
}

/// Gives spinner a new range and position, and its edit box the position's text.
void ApplyRange(TUpDown* spinner, TEdit* edit, int min, int max, int position)
{
    // The position belongs to the new range, so both limits are in place before it is set.
    spinner->SetMin(min);
    spinner->SetMax(max);
    spinner->SetPosition(position);
    if (edit != nullptr)
        edit->SetText(IntToStr(position));
}

} // namespace

CThisPanelCont::CThisPanelCont(TComponent* owner)
    : CBasePanelCont(owner, ModuleOptions())
{
}

// Run it once per form: each run creates new controls, points the fields at them and makes the
// panel taller. A null panel builds nothing; a null form gives the panel without dialog buttons,
// for embedding.
void CThisPanelCont::Buduj(TPanel* panel, TComponent* owner, TForm* form, bool keepColour, TColor groupColour)
{
    if (panel == nullptr)
        return;
    if (!keepColour)
        panel->SetColor(PanelColour);
    panel->SetBevelOuter(bvNone);
    RozmiarCzcionkiList = UstalCzcionke();
    panel->Font().SetName("Arial");
    panel->Font().SetSize(RozmiarCzcionkiList);

    // The negative values have the height and row step computed. Five fixed rows plus the
    // information row make k = 6, so the height is trunc(7.1 * 25) = 177 and the step trunc(177 /
    // 7.3) = 24.
    BudujUstawienia(panel, owner, groupColour, -1, -1);
    ApplyRange(UDPoziom, EPoziom, 1, kMaterialLevels, 1);
    ApplyRange(UDCzasReakcji, ECzasReakcji, 1, 5, 1);
    UDLiczbaPoprawek->SetMin(0);

    BuildAids(panel, owner, groupColour);
    BuildWorkingMode(panel, owner, groupColour);
    BuildHints(panel, owner, groupColour);
    BuildMaterial(panel, owner, groupColour);
    BuildTaskOptions(panel, owner, groupColour);
    // Brings the dependent controls in line with the starting check boxes; it needs the hints and
    // material groups to exist. The reaction time already has the single-sentence range from
    // above, hence false.
    ApplyMode(false);
    ApplyMaterial();

    // Levels and sets exclude each other: after a click on either check box exactly one of the two
    // is checked. The handler of CkZestawy mirrors this one.
    CkPoziom->OnClick = [this](TObject*) {
        Rule([this] {
            CkZestawy->SetChecked(!CkPoziom->Checked());
            ApplyMaterial();
        });
    };

    BudujProgi(panel, owner, groupColour);
    BudujInfZwrotna(panel, owner, groupColour);
    BudujInfOBledzie(panel, owner, groupColour);
    BudujUrzadzenia(panel, owner, groupColour);
    BuildLook(panel, owner, groupColour);
    BuildSpokenCue(panel, owner, groupColour);

    // Has to follow the last group, since only controls already on the panel get the prefix. The
    // "%" label, built without a name, is given a number first.
    NadajNazwy(panel, "Gapfill");

    BudujPrzyciski(panel, form);
    // Replaces the size BudujPrzyciski chose but keeps the position; the height is 485 + 80 = 565.
    if (form != nullptr)
        form->SetBounds(form->Left(), form->Top(), 630, 485 + LookStripHeight);
}

void CThisPanelCont::BuildAids(TPanel* panel, TComponent* owner, TColor groupColour)
{
    const int w = 185;
    PPomoce = NewGroup(panel, owner, groupColour, "PPomoce", "Pomoce", 225, 105, w, 120);
    CkBrakujaceLitery
        = NewCheckBox(PPomoce, owner, "CkBrakujaceLitery", "brakujące litery", w / 12, 28, 3 * w / 5, false);
    // The row fills the group from left to right: the edit box spans 125 to 150, the spinner
    // starts at 150, and the "%" label follows 3 pixels after it. The 21 and 24 are the heights
    // NewEdit and NewSpinner give, used to centre both on the check box.
    EBrakujaceLitery = NewEdit(PPomoce, owner, "EBrakujaceLitery", w - 60,
        CkBrakujaceLitery->Top() + (CkBrakujaceLitery->Height() - 21) / 2, 25, "50");
    UDBrakujaceLitery = NewSpinner(PPomoce, owner, "UDBrakujaceLitery", w - 35,
        CkBrakujaceLitery->Top() + (CkBrakujaceLitery->Height() - 24) / 2, 10, 100, 50, 5, EBrakujaceLitery);
    NewLabel(PPomoce, owner, "", "%", UDBrakujaceLitery->Left() + UDBrakujaceLitery->Width() + 3,
        CkBrakujaceLitery->Top());
    CkLiteryNaEkranie
        = NewCheckBox(PPomoce, owner, "CkLiteryNaEkranie", "litery na ekranie", w / 12, 48, 4 * w / 5, false);
    CkBrakujaceSamogloski = NewCheckBox(
        PPomoce, owner, "CkBrakujaceSamogloski", "brakujące samogłoski", w / 12, 68, 4 * w / 5, false);
    CkRozsypankaLiterowa = NewCheckBox(
        PPomoce, owner, "CkRozsypankaLiterowa", "rozsypanka literowa", w / 12, 88, 4 * w / 5, false);

    CkBrakujaceLitery->OnClick = [this](TObject*) {
        Rule([this] { EnableBy(CkBrakujaceLitery, EBrakujaceLitery, UDBrakujaceLitery); });
    };
    CkLiteryNaEkranie->OnClick = [this](TObject*) { Rule([this] { OneKeyboard(CkLiteryNaEkranie); }); };
    CkRozsypankaLiterowa->OnClick = [this](TObject*) { Rule([this] { OneKeyboard(CkRozsypankaLiterowa); }); };
    CkBrakujaceSamogloski->OnClick = [this](TObject*) { Rule([this] { ApplyVowels(); }); };
    // Has its own saved text, apart from ZapisanyTekst of the common groups. An entry of 5 is
    // below the minimum of 10, so the text from before the edit comes back.
    GuardEdit(EBrakujaceLitery, UDBrakujaceLitery, SavedMissingLettersText);
}

void CThisPanelCont::ApplyVowels()
{
    // Text that is not a number counts as 0 and so leaves the missing-letters aid alone.
    if (CkBrakujaceSamogloski->Checked() && StrToIntDef(Trim(EBrakujaceLitery->Text()), 0) == 100) {
        CkBrakujaceLitery->SetChecked(false);
        // Called directly because the click raised by SetChecked is ignored while this rule runs.
        EnableBy(CkBrakujaceLitery, EBrakujaceLitery, UDBrakujaceLitery);
    }
    OneKeyboard(CkBrakujaceSamogloski);
}

// Switching the clicked aid off also passes through here, which is harmless: the other two are off
// already. All three may therefore be off.
void CThisPanelCont::OneKeyboard(TCheckBox* clicked)
{
    for (TCheckBox* ck : { CkLiteryNaEkranie, CkBrakujaceSamogloski, CkRozsypankaLiterowa }) {
        if (ck != clicked)
            ck->SetChecked(false);
    }
}

void CThisPanelCont::BuildWorkingMode(TPanel* panel, TComponent* owner, TColor groupColour)
{
    const int w = 185;
    const int h = 70;
    PTrybPracy = NewGroup(panel, owner, groupColour, "PTrybPracy", "Tryb pracy", 225, 15, w, h);
    RBPojedyncze = NewRadio(
        PTrybPracy, owner, "RBPojedyncze", "pojedyncze zdania", w / 8, 7 * h / 20, 4 * w / 5, true);
    RBGrupy = NewRadio(PTrybPracy, owner, "RBGrupy", "grupy zdań", w / 8, 13 * h / 20, 4 * w / 5, false);
    for (TRadioButton* rb : { RBPojedyncze, RBGrupy })
        rb->OnClick = [this](TObject*) { Rule([this] { ApplyMode(true); }); };
}

// A change of mode discards the reaction time entered: 3 in single sentences becomes 4 in the
// range 4 to 20, and going back gives 1 in the range 1 to 5. For groups the picture keeps its
// check mark and becomes selectable.
void CThisPanelCont::ApplyMode(bool changeTime)
{
    const bool single = RBPojedyncze->Checked();
    if (single)
        CkObrazek->SetChecked(true);
    CkObrazek->SetEnabled(!single);
    if (changeTime) {
        if (single)
            ApplyRange(UDCzasReakcji, ECzasReakcji, 1, 5, 1);
        else
            ApplyRange(UDCzasReakcji, ECzasReakcji, 4, 20, 4);
    }
    ApplyCaption();
}

void CThisPanelCont::BuildHints(TPanel* panel, TComponent* owner, TColor groupColour)
{
    const int w = 200;
    const int h = 118;
    // Placed from the panel's bottom edge: 133 less the height of 118 leaves a margin of 15. It
    // must be built before BuildLook makes the panel taller.
    PPodpowiedzi
        = NewGroup(panel, owner, groupColour, "PPodpowiedzi", "Podpowiedzi", 15, panel->Height() - 133, w, h);
    CkLitera = NewCheckBox(
        PPodpowiedzi, owner, "CkLitera", "pierwsza litera", w / 8, 6 * h / 25, 4 * w / 5, false);
    CkPierwszaSylaba = NewCheckBox(
        PPodpowiedzi, owner, "CkPierwszaSylaba", "pierwsza sylaba", w / 8, 10 * h / 25, 3 * w / 5, false);
    CkObrazek = NewCheckBox(PPodpowiedzi, owner, "CkObrazek", "obrazek", w / 8, 14 * h / 25, 3 * w / 5, true);
    CkPodpisObrazka = NewCheckBox(
        PPodpowiedzi, owner, "CkPodpisObrazka", "podpis obrazka", w / 8, 18 * h / 25, 4 * w / 5, false);

    // The first letter and the first syllable are alternative hints.
    CkLitera->OnClick = [this](TObject*) {
        // Only checking clears the other hint, so both can be off.
        Rule([this] {
            if (CkLitera->Checked())
                CkPierwszaSylaba->SetChecked(false);
        });
    };
    CkPierwszaSylaba->OnClick = [this](TObject*) {
        Rule([this] {
            if (CkPierwszaSylaba->Checked())
                CkLitera->SetChecked(false);
        });
    };
    CkObrazek->OnClick = [this](TObject*) { Rule([this] { ApplyCaption(); }); };
}

void CThisPanelCont::ApplyCaption()
{
    // The selected set matters only while sets are in use. The null test covers a call made before
    // BuildMaterial.
    const bool captionless
        = CkZestawy != nullptr && CkZestawy->Checked() && CBKategoria->ItemIndex() == CaptionlessSet;
    const bool allowed = CkObrazek->Checked() && !captionless;
    // The check mark is not restored when the caption becomes allowed again; the user has to set
    // it anew.
    if (!allowed)
        CkPodpisObrazka->SetChecked(false);
    CkPodpisObrazka->SetEnabled(allowed);
}

void CThisPanelCont::BuildMaterial(TPanel* panel, TComponent* owner, TColor groupColour)
{
    const int w = 200;
    PMaterial = NewGroup(panel, owner, groupColour, "PMaterial", "Materiał ćwiczeniowy", 15, 196, w, 75);
    CkZestawy = NewCheckBox(PMaterial, owner, "CkZestawy", "Zestawy", 12, 23, 4 * w / 5, false);
    // The order and number of items are tied to the constants: the ninth, at index 8, is
    // CaptionlessSet, and ShippedSetCount must equal the count here.
    CBKategoria = NewList(PMaterial, owner, "CBKategoria", 30, 43,
        { "Ludzie", "Owoce i warzywa", "Jedzenie", "Dom", "Klimat", "Ubrania", "Transport",
            "Przedmioty rozne", "Okreslenia" },
        0);
    CBKategoria->SetWidth(140);

    CkZestawy->OnClick = [this](TObject*) {
        Rule([this] {
            CkPoziom->SetChecked(!CkZestawy->Checked());
            ApplyMaterial();
        });
    };
    CBKategoria->OnChange = [this](TObject*) { Rule([this] { ApplyCaption(); }); };
}

// Needs the list from Buduj. Presence is judged by the item count, so a repeated call neither adds
// a second entry nor deletes a shipped set.
void CThisPanelCont::ShowOwnSet(bool shown)
{
    TStrings& items = CBKategoria->Items();
    const bool present = items.Count() > ShippedSetCount;
    if (shown == present)
        return;
    if (shown) {
        items.Add(Utf8ToCp1250(OwnSetName));
        return;
    }
    // Moves the selection off index 9 before that entry is deleted.
    if (CBKategoria->ItemIndex() == ShippedSetCount)
        CBKategoria->SetItemIndex(0);
    items.Delete(ShippedSetCount);
    ApplyCaption();
}

void CThisPanelCont::ApplyMaterial()
{
    const bool sets = CkZestawy->Checked();
    CBKategoria->SetEnabled(sets);
    UDPoziom->SetEnabled(!sets);
    EPoziom->SetEnabled(!sets);
    // Switching between levels and sets can change whether the caption is allowed, even with the
    // same set selected.
    ApplyCaption();
}

void CThisPanelCont::BuildTaskOptions(TPanel* panel, TComponent* owner, TColor groupColour)
{
    const int w = 175;
    POpcjeZadania = NewGroup(panel, owner, groupColour, "POpcjeZadania", "Opcje zadania", 420, 175, w, 50);
    CkCofanie
        = NewCheckBox(POpcjeZadania, owner, "CkCofanie", "płynne kasowanie", w / 11, 25, 40 * w / 50, false);
}

void CThisPanelCont::BuildLook(TPanel* panel, TComponent* owner, TColor groupColour)
{
    // The other groups keep their places: the strip is added below them.
    const int top = panel->Height() - 5;
    panel->SetHeight(panel->Height() + LookStripHeight);
    const int w = 395;
    PWyglad = NewGroup(panel, owner, groupColour, "PWyglad", "Wygląd", 15, top, w, LookStripHeight - 10);
    LRozmiarTekstu = NewLabel(PWyglad, owner, "LRozmiarTekstu", "wielkość tekstu", 15, 27);
    // The items match TextSizes index by index: item 2, "150 %", goes with TextSizes[2]. Change
    // both together.
    CBRozmiarTekstu
        = NewList(PWyglad, owner, "CBRozmiarTekstu", 110, 22, { "100 %", "125 %", "150 %", "200 %" }, 0);
    CkWysokiKontrast
        = NewCheckBox(PWyglad, owner, "CkWysokiKontrast", "wysoki kontrast", 215, 26, 160, false);
    CkKolorOdpowiedzi = NewCheckBox(
        PWyglad, owner, "CkKolorOdpowiedzi", "pokazana odpowiedź w osobnym kolorze", 15, 47, w - 30, false);
}

void CThisPanelCont::BuildSpokenCue(TPanel* panel, TComponent* owner, TColor groupColour)
{
    // The right column of the strip the appearance group opened.
    const int left = PWyglad->Left() + PWyglad->Width() + 10;
    const int w = panel->Width() - left - 15;
    PMowa = NewGroup(panel, owner, groupColour, "PMowa", "Mowa", left, PWyglad->Top(), w, PWyglad->Height());
    CkPodpowiedzSluchowa
        = NewCheckBox(PMowa, owner, "CkPodpowiedzSluchowa", "Podpowiedź słuchowa", 10, 26, w - 15, false);
    CkCaleZdanie = NewCheckBox(PMowa, owner, "CkCaleZdanie", "całe zdanie", 10, 47, w - 15, false);
}
