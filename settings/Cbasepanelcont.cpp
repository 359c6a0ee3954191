/*
 * Builds the groups of a training's settings panel in code and wires the rules that keep their
 * values consistent. The group builders place controls with the small factory methods and store
 * them in members; those that take a parent panel do nothing when it is null. Check boxes enable
 * or disable the fields of their row, edit boxes are checked on leaving against the range of their
 * spinner, and the two difficulty thresholds push each other apart. A parent panel needs its final
 * size before the groups that hang from its bottom edge are built, and the dialog buttons are
 * placed from the panel's final bounds.
 */
#include "settings/Cbasepanelcont.h"

#include "settings/Walidacja.h"
#include "toolkit/MessageBoxFlags.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TApplication.h"
#include "toolkit/TButton.h"
#include "toolkit/TCheckBox.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TEdit.h"
#include "toolkit/TGroupBox.h"
#include "toolkit/TLabel.h"
#include "toolkit/TPanel.h"
#include "toolkit/TRadioButton.h"
#include "toolkit/TScreen.h"
#include "toolkit/TShape.h"
#include "toolkit/TUpDown.h"

namespace {

// Sizes shared by every group's controls.
constexpr int kWysokoscCheckBoxa = 17;
constexpr int kWysokoscEdycji = 21;
constexpr int kSzerokoscEdycji = 25;
constexpr int kSzerokoscSpinnera = 17;
constexpr int kWysokoscSpinnera = 24;
constexpr int kSzerokoscListy = 80;
constexpr int kWysokoscListy = 24;

// The basic settings group.
constexpr int kLewaUstawien = 15;
constexpr int kGoraUstawien = 15;
constexpr int kSzerokoscUstawien = 200;

// The thresholds keep at least this many percent between them.
constexpr int kOdstepProgow = 15;

/// Top of a control of height h centred on a row of height wiersz starting at top.
int Wysrodkuj(int top, int wiersz, int h)
{
    // Also works when the control is taller than the row: the difference is then negative and
    // moves the control up. For a row of 17 an edit box of 21 lands at top - 2 and a spinner of 24
    // at top - 3, as integer division drops the half.
    return top + (wiersz - h) / 2;
}

// The literals in this file are UTF-8 while the controls take Windows-1250 text, so a caption or
// hint with Polish letters has to pass through here before it is set.
AnsiString Cp(const char* utf8)
{
    return Utf8ToCp1250(utf8);
}

/// A check box or radio button on its group, one row high, in the group's colour.
template <class Przelacznik>
Przelacznik* NowyPrzelacznik(TPanel* grupa, TComponent* owner, const char* nazwa, const char* opisUtf8,
    int left, int top, int width, bool zaznaczony)
{
    auto* przelacznik = new Przelacznik(owner);
    przelacznik->SetName(nazwa);
    przelacznik->SetParent(grupa);
    przelacznik->SetBounds(left, top, width, kWysokoscCheckBoxa);
    przelacznik->SetCaption(Cp(opisUtf8));
    // The colour is copied once, so the group must already have its colour; a later change of the
    // group's colour does not reach the switch.
    przelacznik->SetColor(grupa->Color());
    // The state is set before any builder attaches OnClick, so the initial value does not run a
    // handler while the other controls of the row are still missing.
    przelacznik->SetChecked(zaznaczony);
    return przelacznik;
}

} // namespace

CBasePanelCont::CBasePanelCont(TComponent* owner, const OpcjePanelu& opcje)
    : TForm(owner)
    , Opcje(opcje)
{
    // NowaLista reads this size, so it is settled before any group can be built.
    RozmiarCzcionkiList = UstalCzcionke();
}

int CBasePanelCont::UstalCzcionke()
{
    // The lists keep a fixed size in pixels while text of a given point size grows with the screen
    // density, so above 96 pixels per inch a smaller size is used.
    return TScreen::PixelsPerInch() > 96 ? 7 : 9;
}

// Height that fits the title and the rows at about 25 pixels each. Five rows give 6.1 * 25 = 152
// after truncation, eight rows give 227.
int CBasePanelCont::WysokoscUstawien() const
{
    return int((LiczbaWierszy() + 1.1) * 25);
}

// Distance between row tops for a given height, the inverse of WysokoscUstawien with a little more
// room left at the bottom. A height of 152 with five rows gives 152 / 6.3 = 24, so the last row
// starts near 126 and still ends inside the group.
int CBasePanelCont::KrokWiersza(int wysokosc) const
{
    return int(wysokosc / (LiczbaWierszy() + 1.3));
}

int CBasePanelCont::LiczbaWierszy() const
{
    // Five stands for the four fixed rows and the pace row; each option that is on adds one. A new
    // optional row must be counted here too, or the group comes out too short for it.
    return 5 + int(Opcje.WierszPowtorzen) + int(Opcje.WierszMinZadan) + int(Opcje.WierszInformacji);
}

// ---------------------------------------------------------------------------------------
// Building blocks

TPanel* CBasePanelCont::NowaGrupa(TWinControl* panel, TComponent* owner, TColor kolorGrupy, const char* nazwa,
    const char* tytulUtf8, int left, int top, int width, int height)
{
    auto* grupa = new TPanel(owner);
    grupa->SetName(nazwa);
    grupa->SetParent(panel);
    grupa->SetBounds(left, top, width, height);
    grupa->SetBevelOuter(bvNone);
    grupa->SetBevelInner(bvNone);
    grupa->SetColor(kolorGrupy);

    // The background shape and the title are created without a name; NadajNazwy later gives such
    // controls a number.
    auto* tlo = new TShape(owner);
    tlo->SetParent(grupa);
    tlo->SetBounds(0, 0, width, height);
    tlo->Brush().SetColor(kolorGrupy);

    auto* tytul = new TLabel(owner);
    tytul->SetParent(grupa);
    tytul->SetTransparent(true);
    tytul->Font().Assign(grupa->Font());
    // The underline is set after Assign, which would otherwise overwrite the style with that of
    // the group's font.
    tytul->Font().SetStyle(TFontStyles() << fsUnderline);
    tytul->SetCaption(Cp(tytulUtf8));
    // The label's width depends on its font and caption, so centring has to wait until both are
    // set.
    tytul->SetLeft((width - tytul->Width()) / 2);
    tytul->SetTop(2);
    return grupa;
}

TCheckBox* CBasePanelCont::NowyCheckBox(TPanel* grupa, TComponent* owner, const char* nazwa,
    const char* opisUtf8, int left, int top, int width, bool zaznaczony)
{
    return NowyPrzelacznik<TCheckBox>(grupa, owner, nazwa, opisUtf8, left, top, width, zaznaczony);
}

TRadioButton* CBasePanelCont::NowyRadio(TPanel* grupa, TComponent* owner, const char* nazwa,
    const char* opisUtf8, int left, int top, int width, bool zaznaczony)
{
    return NowyPrzelacznik<TRadioButton>(grupa, owner, nazwa, opisUtf8, left, top, width, zaznaczony);
}

// The name may be empty, as for the labels of the threshold group, which no member keeps.
TLabel* CBasePanelCont::NowaEtykieta(
    TPanel* grupa, TComponent* owner, const char* nazwa, const char* opisUtf8, int left, int top)
{
    auto* etykieta = new TLabel(owner);
    etykieta->SetName(nazwa);
    etykieta->SetParent(grupa);
    etykieta->SetTransparent(true);
    etykieta->SetCaption(Cp(opisUtf8));
    etykieta->SetLeft(left);
    etykieta->SetTop(top);
    return etykieta;
}

// The text is set as given, without the conversion used for captions; the callers pass plain
// digits and ASCII.
TEdit* CBasePanelCont::NowaEdycja(
    TPanel* grupa, TComponent* owner, const char* nazwa, int left, int top, int width, const char* tekst)
{
    auto* edycja = new TEdit(owner);
    edycja->SetName(nazwa);
    edycja->SetParent(grupa);
    edycja->SetBounds(left, top, width, kWysokoscEdycji);
    edycja->SetColor(clInfoBk);
    edycja->SetCtl3D(false);
    edycja->SetText(tekst);
    return edycja;
}

// The range is set before the position so that the start value is judged against the spinner's own
// limits, not the default ones. The edit box is attached last, when the spinner already holds its
// final value.
TUpDown* CBasePanelCont::NowySpinner(TPanel* grupa, TComponent* owner, const char* nazwa, int left, int top,
    int min, int max, int pozycja, int krok, TEdit* edycja)
{
    auto* spinner = new TUpDown(owner);
    spinner->SetName(nazwa);
    spinner->SetParent(grupa);
    spinner->SetBounds(left, top, kSzerokoscSpinnera, kWysokoscSpinnera);
    spinner->SetMin(min);
    spinner->SetMax(max);
    spinner->SetIncrement(krok);
    spinner->SetPosition(pozycja);
    spinner->SetAssociate(edycja);
    return spinner;
}

TComboBox* CBasePanelCont::NowaLista(TPanel* grupa, TComponent* owner, const char* nazwa, int left, int top,
    std::initializer_list<const char*> elementyUtf8, int pozycja)
{
    auto* lista = new TComboBox(owner);
    lista->SetName(nazwa);
    lista->SetParent(grupa);
    lista->SetBounds(left, top, kSzerokoscListy, kWysokoscListy);
    lista->SetStyle(csDropDownList);
    lista->SetColor(clInfoBk);
    lista->SetCtl3D(false);
    lista->Font().Assign(grupa->Font());
    // Assign copies the size of the group's font as well, so the list's own size has to be set
    // after it.
    lista->Font().SetSize(RozmiarCzcionkiList);
    for (const char* element : elementyUtf8)
        lista->Items().Add(Cp(element));
    // An index can be selected only once the items are there; it counts from zero, so 1 selects
    // the second entry.
    lista->SetItemIndex(pozycja);
    return lista;
}

// Gives one hint to several controls, converting the text once. Null entries are skipped, so a row
// may pass a control it does not have.
void CBasePanelCont::NadajPodpowiedz(const char* podpowiedzUtf8, std::initializer_list<TControl*> kontrolki)
{
    const AnsiString podpowiedz = Cp(podpowiedzUtf8);
    for (TControl* kontrolka : kontrolki) {
        if (kontrolka != nullptr)
            kontrolka->SetHint(podpowiedz);
    }
}

// Makes the edit box and spinner follow the check box. Without a check box their state is left as
// it is, and either of the two may be null.
void CBasePanelCont::WlaczWedlug(TCheckBox* ck, TEdit* edycja, TUpDown* spinner)
{
    if (ck == nullptr)
        return;
    if (edycja != nullptr)
        edycja->SetEnabled(ck->Checked());
    if (spinner != nullptr)
        spinner->SetEnabled(ck->Checked());
}

// The message is shown as given, so the caller must supply it in the encoding of the controls;
// only the title is converted here.
void CBasePanelCont::PokazBlad(const AnsiString& komunikat)
{
    Application->MessageBox(komunikat, Cp("Błąd"), MB_OK | MB_ICONERROR);
}

// Remembers the text when the field is entered and judges it when the field is left. The text is
// held by reference, so the string must outlive the edit box. The fields can share ZapisanyTekst
// because only one has the focus at a time and leaving one comes before entering the next. The
// optional poPoprawnej runs only after an accepted value.
void CBasePanelCont::PilnujEdycji(
    TEdit* edycja, TUpDown* spinner, AnsiString& zapisany, void (CBasePanelCont::*poPoprawnej)(int))
{
    if (edycja == nullptr || spinner == nullptr)
        return;
    edycja->OnEnter = [edycja, &zapisany](TObject*) { zapisany = Trim(edycja->Text()); };
    edycja->OnExit = [this, edycja, spinner, &zapisany, poPoprawnej](TObject*) {
        const AnsiString tekst = Trim(edycja->Text());
        edycja->SetText(tekst);
        int wartosc = 0;
        // The limits are read from the spinner at the moment of leaving, so a range changed after
        // building is respected without attaching the handlers again.
        const OcenaPola ocena = OcenPole(tekst, spinner->Min(), spinner->Max(), wartosc);
        if (ocena != OcenaPola::Poprawna) {
            PokazBlad(KomunikatPola(ocena, tekst, spinner->Min(), spinner->Max()));
            // Only the text has to be restored, since the spinner has not been moved yet. If 90 is
            // refused in a field that held 30, both show 30 again.
            edycja->SetText(zapisany);
            return;
        }
        // The spinner must hold the new value before the follow-up runs, because OdswiezProgi
        // rewrites the edit boxes from the spinner positions and would bring the old number back.
        spinner->SetPosition(wartosc);
        if (poPoprawnej != nullptr)
            (this->*poPoprawnej)(wartosc);
    };
}

// ---------------------------------------------------------------------------------------
// Basic settings

/// One row of the basic settings group with a check box (or a label instead), a spinner
/// and an edit box; the member pointers say which fields receive its controls.
struct CBasePanelCont::WierszUstawien {
    TCheckBox* CBasePanelCont::*ck;
    TLabel* CBasePanelCont::*etykieta;
    // Pointers to members let one routine fill different fields of the panel, so a new row needs
    // only a table entry and its members.
    TUpDown* CBasePanelCont::*spinner;
    TEdit* CBasePanelCont::*edycja;
    // BudujWiersz puts Ck, L, E or UD in front, so Poziom yields CkPoziom, LPoziom, EPoziom and
    // UDPoziom.
    const char* nazwa; // without the kind prefix
    const char* opis;
    // Also decides whether the edit box and spinner start enabled: the reaction time row starts
    // with false, so its two fields are disabled at first.
    bool zaznaczony;
    int min;
    int max;
    int pozycja;
    const char* podpowiedz;
};

namespace {

// Columns of the basic settings group.
constexpr int kLewaCk = kSzerokoscUstawien / 12;
// With a group width of 200 the check box covers 16 to 149 and stops just before the edit box at
// 153, so the two do not overlap.
constexpr int kSzerokoscCk = 4 * kSzerokoscUstawien / 6;
constexpr int kLewaSpinnera = kSzerokoscUstawien - 22;
// The edit box is 25 wide and starts 25 to the left of the spinner, so 153 + 25 = 178 lets them
// touch. Changing the edit width means moving one of these columns.
constexpr int kLewaEdycji = kSzerokoscUstawien - 47;

} // namespace

// Builds the basic settings group and its rows from top to bottom. A negative wysokosc or
// krokWiersza asks for the computed value. With a null panel the members keep what they held
// before.
void CBasePanelCont::BudujUstawienia(
    TWinControl* panel, TComponent* owner, TColor kolorGrupy, int wysokosc, int krokWiersza)
{
    if (panel == nullptr)
        return;
    const int h = wysokosc < 0 ? WysokoscUstawien() : wysokosc;
    // The step comes from the height actually used, so a caller who gives only a height gets rows
    // spread over that height.
    const int d = krokWiersza < 0 ? KrokWiersza(h) : krokWiersza;
    const int w = kSzerokoscUstawien;

    PUstawieniaPodstawowe = NowaGrupa(panel, owner, kolorGrupy, "PUstawieniaPodstawowe",
        "Ustawienia podstawowe", kLewaUstawien, kGoraUstawien, w, h);
    PUstawieniaPodstawowe->SetHint(Cp("Ustawienia podstawowe."));

    // Shapes in the group colour that the group has always carried.
    const struct {
        int left, top, width, height;
    } ozdoby[] = { { 0, 0, w, 70 }, { 0, h - 70, w, 70 }, { 1, h / 5, w - 2, 3 * h / 4 } };
    for (const auto& o : ozdoby) {
        auto* ksztalt = new TShape(owner);
        ksztalt->SetParent(PUstawieniaPodstawowe);
        ksztalt->SetBounds(o.left, o.top, o.width, o.height);
        ksztalt->Brush().SetColor(kolorGrupy);
        ksztalt->Pen().SetColor(kolorGrupy);
        // The shapes are created after the group's title, and the first one covers the strip where
        // the title stands. Sending them to the back keeps the title readable.
        ksztalt->SendToBack();
    }

    const WierszUstawien wiersze[] = {
        { &CBasePanelCont::CkPoziom, &CBasePanelCont::LPoziom, &CBasePanelCont::UDPoziom,
            &CBasePanelCont::EPoziom, "Poziom", "Poziom trudności", true, 1, 100, 1,
            "Początkowy poziom trudności." },
        { &CBasePanelCont::CkCzasTreningu, &CBasePanelCont::LCzasTreningu, &CBasePanelCont::UDCzasTreningu,
            &CBasePanelCont::ECzasTreningu, "CzasTreningu", "Czas treningu [min]", true, 5, 60, 30,
            "Ilość czasu przeznaczonego na trening." },
        { &CBasePanelCont::CkCzasReakcji, &CBasePanelCont::LCzasReakcji, &CBasePanelCont::UDCzasReakcji,
            &CBasePanelCont::ECzasReakcji, "CzasReakcji", "Czas reakcji [min]", false, 1, 5, 3,
            "Maksymalna ilość czasu przeznaczona\nna rozwiązanie pojedyńczego zadania." },
        { &CBasePanelCont::CkLiczbaPoprawek, &CBasePanelCont::LLiczbaPoprawek,
            &CBasePanelCont::UDLiczbaPoprawek, &CBasePanelCont::ELiczbaPoprawek, "LiczbaPoprawek",
            "Liczba poprawień", true, 1, 3, 2,
            "Maksymalna liczba dopuszczalnych poprawek\ndla pojedyńczego zadania." },
    };
    // Same order as the table above, because one index picks the row and its visibility; reorder
    // both together.
    const bool widoczne[] = { Opcje.WidocznyCkPoziom, Opcje.WidocznyCkCzasTreningu,
        Opcje.WidocznyCkCzasReakcji, Opcje.WidocznyCkLiczbaPoprawek };
    // Row n starts n steps down, which leaves the place of row 0 to the title. With a step of 24
    // the four rows start at 29, 53, 77 and 101.
    for (int n = 1; n <= 4; ++n)
        BudujWiersz(PUstawieniaPodstawowe, owner, wiersze[n - 1], n * d + 5, widoczne[n - 1], false);

    // The optional rows follow the four fixed ones; each later row moves down by the rows
    // present before it, so no two rows share a place.
    int nastepny = 5;
    // The counter moves on only when a row is really built. With just the repetitions row on, that
    // row takes place 5 and the pace row 6; with all three options on, the pace row takes place 8.
    if (Opcje.WierszMinZadan)
        BudujWierszMinZadan(PUstawieniaPodstawowe, owner, nastepny++ * d + 5);
    if (Opcje.WierszPowtorzen) {
        const WierszUstawien powtorzenia { &CBasePanelCont::CkLiczbaPowtPrez,
            &CBasePanelCont::LLiczbaPowtPrez, &CBasePanelCont::UDLiczbaPowtPrez,
            &CBasePanelCont::ELiczbaPowtPrez, "LiczbaPowtPrez", "Dod. prez. słuch.", true, 0, 4, 2,
            "Maksymalna liczba dostępnych\nodtworzeń prezentacji dźwiękowej\ndla pojedyńczego zadania." };
        // The last argument makes the edit box read-only, so this number changes through the
        // spinner and needs no check on leaving.
        BudujWiersz(PUstawieniaPodstawowe, owner, powtorzenia, nastepny++ * d + 5,
            Opcje.WidocznyCkLiczbaPowtPrez, true);
    }
    // Offset 6 instead of 5, because this row passes its top straight to the label, while the
    // other rows put their labels one pixel below the row top. The labels thus sit at the same
    // height in their rows.
    if (Opcje.WierszInformacji)
        BudujWierszInformacji(PUstawieniaPodstawowe, owner, nastepny++ * d + 6);
    BudujWierszTempa(PUstawieniaPodstawowe, owner, nastepny * d + 6);
}

// Creates the controls of one row and stores them through the member pointers of the entry. The
// label member is assigned only when the check box is hidden; otherwise it keeps its earlier
// value.
void CBasePanelCont::BudujWiersz(TPanel* grupa, TComponent* owner, const WierszUstawien& wiersz, int top,
    bool widocznyCk, bool tylkoOdczyt)
{
    const AnsiString nazwa = wiersz.nazwa;
    TCheckBox* ck = NowyCheckBox(
        grupa, owner, ("Ck" + nazwa).c_str(), wiersz.opis, kLewaCk, top, kSzerokoscCk, wiersz.zaznaczony);
    this->*wiersz.ck = ck;
    if (!widocznyCk) {
        // The check box exists even when hidden, since its state still decides whether the fields
        // are enabled; the label takes over its text and place.
        ck->SetVisible(false);
        this->*wiersz.etykieta
            = NowaEtykieta(grupa, owner, ("L" + nazwa).c_str(), wiersz.opis, kLewaCk, top + 1);
    }
    TEdit* edycja = NowaEdycja(grupa, owner, ("E" + nazwa).c_str(), kLewaEdycji,
        Wysrodkuj(top, kWysokoscCheckBoxa, kWysokoscEdycji), kSzerokoscEdycji,
        IntToStr(wiersz.pozycja).c_str());
    edycja->SetReadOnly(tylkoOdczyt);
    this->*wiersz.edycja = edycja;
    TUpDown* spinner = NowySpinner(grupa, owner, ("UD" + nazwa).c_str(), kLewaSpinnera,
        Wysrodkuj(top, kWysokoscCheckBoxa, kWysokoscSpinnera), wiersz.min, wiersz.max, wiersz.pozycja, 1,
        edycja);
    this->*wiersz.spinner = spinner;
    NadajPodpowiedz(wiersz.podpowiedz, { ck, spinner, edycja });

    // Applied once by hand, because the handler below reacts only to later clicks.
    WlaczWedlug(ck, edycja, spinner);
    ck->OnClick = [this, ck, edycja, spinner](TObject*) {
        // While RegulaTrwa() returns true, a click leaves the edit box and spinner in the state
        // they already have.
        if (!RegulaTrwa())
            WlaczWedlug(ck, edycja, spinner);
    };
    if (!tylkoOdczyt)
        PilnujEdycji(edycja, spinner, ZapisanyTekst);
}

// This row has no check box, so nothing here disables its fields; the value runs from 1 to 100 and
// starts at 1.
void CBasePanelCont::BudujWierszMinZadan(TPanel* grupa, TComponent* owner, int top)
{
    LMinLiczbaZadan = NowaEtykieta(grupa, owner, "LMinLiczbaZadan", "Min. liczba zadań", kLewaCk, top + 1);
    EMinLiczbaZadan = NowaEdycja(grupa, owner, "EMinLiczbaZadan", kLewaEdycji,
        Wysrodkuj(top, kWysokoscCheckBoxa, kWysokoscEdycji), kSzerokoscEdycji, "1");
    UDMinLiczbaZadan = NowySpinner(grupa, owner, "UDMinLiczbaZadan", kLewaSpinnera,
        Wysrodkuj(top, kWysokoscCheckBoxa, kWysokoscSpinnera), 1, 100, 1, 1, EMinLiczbaZadan);
    NadajPodpowiedz("Minimalna liczba wykonanych zadań\npotrzebnych do kwalifikacji poziomu.",
        { LMinLiczbaZadan, UDMinLiczbaZadan, EMinLiczbaZadan });
    PilnujEdycji(EMinLiczbaZadan, UDMinLiczbaZadan, ZapisanyTekst);
}

void CBasePanelCont::BudujWierszInformacji(TPanel* grupa, TComponent* owner, int top)
{
    LInformacja = NowaEtykieta(grupa, owner, "LInformacja", "Informacja", kLewaCk, top);
    // Automatic sizing is switched off first, or the label would fit its width to the caption and
    // not keep the one set next.
    LInformacja->SetAutoSize(false);
    LInformacja->SetWidth(4 * kSzerokoscUstawien / 5);
    // The list starts at 116 and is 80 wide, so it ends at 196, inside the group of 200, in the
    // same column as the pace list. Index 1 preselects "poziom".
    CBInfoPanel = NowaLista(grupa, owner, "CBInfoPanel", LInformacja->Left() + 100,
        Wysrodkuj(top, LInformacja->Height(), kWysokoscListy), { "brak", "poziom", "wszystko" }, 1);
    NadajPodpowiedz("Informacja wyswietlana na pasku\nkontrolnym cwiczenia.", { LInformacja, CBInfoPanel });
}

void CBasePanelCont::BudujWierszTempa(TPanel* grupa, TComponent* owner, int top)
{
    LSzybkosc = NowaEtykieta(grupa, owner, "LSzybkosc", "Tempo zadania", kLewaCk, top);
    CBSzybkosc = NowaLista(
        grupa, owner, "CBSzybkosc", kLewaCk + 100, top - 2, { "wolne", "normalne", "szybkie" }, 1);
    NadajPodpowiedz("Opóźnienia pomiędzy zdarzeniami podczas zadania.", { LSzybkosc, CBSzybkosc });
}

// ---------------------------------------------------------------------------------------
// Level thresholds

void CBasePanelCont::BudujProgi(TWinControl* panel, TComponent* owner, TColor kolorGrupy)
{
    if (panel == nullptr)
        return;
    const int wt = 185;
    const int ht = 120;
    // The group hangs from the bottom: 135 minus its height of 120 leaves a margin of 15. The
    // position is computed once, so the panel needs its final height beforehand.
    PRegulacjaPoziomuTrudnosci = NowaGrupa(panel, owner, kolorGrupy, "PRegulacjaPoziomuTrudnosci",
        "Progi poziomu trudności", 225, panel->Height() - 135, wt, ht);
    PRegulacjaPoziomuTrudnosci->SetHint(Cp("Progi poziomu trudności"));
    auto* grupa = PRegulacjaPoziomuTrudnosci;

    // Row tops for a height of 120 are 76 * n / 3 + 10, that is 35, 60 and 86 for rows 1 to 3.
    // Multiplying before dividing keeps the rounding loss below one pixel.
    const auto topWiersza = [&](int n) { return (ht - ht / 5 - ht / 6) * n / 3 + ht / 12; };
    const int lewaEtykiety = wt / 5;
    const int lewaEdycji = 3 * wt / 5;
    const int lewaSpinnera = 3 * wt / 5 + 25;
    const int lewaProcentu = 4 * wt / 5 + 10;

    // The last two parameters are references to member pointers, so the new controls end up in the
    // members used by the handlers below.
    const auto wiersz = [&](int n, const char* opis, const char* nazwaE, const char* nazwaUD, int min,
                            int max, int pozycja, const char* podpowiedz, TEdit*& edycja, TUpDown*& spinner) {
        const int top = topWiersza(n);
        TLabel* etykieta = NowaEtykieta(grupa, owner, "", opis, lewaEtykiety, top);
        edycja = NowaEdycja(grupa, owner, nazwaE, lewaEdycji,
            Wysrodkuj(top, etykieta->Height(), kWysokoscEdycji), kSzerokoscEdycji, IntToStr(pozycja).c_str());
        spinner = NowySpinner(grupa, owner, nazwaUD, lewaSpinnera,
            Wysrodkuj(top, etykieta->Height(), kWysokoscSpinnera), min, max, pozycja, 1, edycja);
        NowaEtykieta(grupa, owner, "", "%", lewaProcentu, top);
        NadajPodpowiedz(podpowiedz, { etykieta, spinner, edycja });
    };
    // The two ranges are shifted by 15, the least gap between the thresholds, so the partner
    // always has room to move: the higher one at 15 allows the lower at 0, and the lower one at 85
    // allows the higher at 100. Change these limits together with kOdstepProgow.
    wiersz(1, "wyższy", "EPoziomWyzszy", "UDPoziomWyzszy", 15, 100, 80,
        "Procent poprawnych odpowiedzi koniecznych\ndo klasyfikacji na poziom wyższy.", EPoziomWyzszy,
        UDPoziomWyzszy);
    wiersz(2, "niższy", "EPoziomNizszy", "UDPoziomNizszy", 0, 85, 60,
        "Procent poprawnych odpowiedzi, poniżej którego\nnastępuje klasyfikacja na poziom niższy.",
        EPoziomNizszy, UDPoziomNizszy);

    const int top3 = topWiersza(3);
    TLabel* aktualny = NowaEtykieta(grupa, owner, "", "aktualny", lewaEtykiety, top3);
    // The width of 42 equals an edit box of 25 plus a spinner of 17, so this field ends level with
    // the rows above. It is read-only because OdswiezProgi derives its text.
    EPoziomAktualny = NowaEdycja(grupa, owner, "EPoziomAktualny", lewaEdycji,
        Wysrodkuj(top3, aktualny->Height(), kWysokoscEdycji), 42, "60-80");
    EPoziomAktualny->SetReadOnly(true);
    NowaEtykieta(grupa, owner, "", "%", lewaProcentu, top3);

    UDPoziomWyzszy->OnClick
        = [this](TObject*, TUDBtnType) { ProgWyzszyZmieniony(UDPoziomWyzszy->Position()); };
    UDPoziomNizszy->OnClick
        = [this](TObject*, TUDBtnType) { ProgNizszyZmieniony(UDPoziomNizszy->Position()); };
    // Typed values take the same route as spinner clicks, so the gap is enforced whichever way a
    // threshold changes.
    PilnujEdycji(EPoziomWyzszy, UDPoziomWyzszy, ZapisanyTekst, &CBasePanelCont::ProgWyzszyZmieniony);
    PilnujEdycji(EPoziomNizszy, UDPoziomNizszy, ZapisanyTekst, &CBasePanelCont::ProgNizszyZmieniony);
}

// Lowers the other threshold when it comes too close. With 60 and 80, moving the higher one to 70
// sets the lower to 55; moving it to 75 leaves 60, as the gap is then exactly 15. Must run only
// after BudujProgi has created the spinners.
void CBasePanelCont::ProgWyzszyZmieniony(int wartosc)
{
    if (UDPoziomNizszy->Position() > wartosc - kOdstepProgow)
        UDPoziomNizszy->SetPosition(wartosc - kOdstepProgow);
    OdswiezProgi();
}

// The mirror case: with 60 and 80, raising the lower threshold to 75 moves the higher one to 90.
void CBasePanelCont::ProgNizszyZmieniony(int wartosc)
{
    if (UDPoziomWyzszy->Position() < wartosc + kOdstepProgow)
        UDPoziomWyzszy->SetPosition(wartosc + kOdstepProgow);
    OdswiezProgi();
}

// Rewrites both edit boxes, not just the one changed, since the other threshold may have been
// pushed as well.
void CBasePanelCont::OdswiezProgi()
{
    const int nizszy = UDPoziomNizszy->Position();
    const int wyzszy = UDPoziomWyzszy->Position();
    EPoziomNizszy->SetText(IntToStr(nizszy));
    EPoziomWyzszy->SetText(IntToStr(wyzszy));
    // The range shown leaves out both thresholds: 60 and 80 give "61-79". The gap of 15 keeps the
    // first number below the second.
    EPoziomAktualny->SetText(IntToStr(nizszy + 1) + "-" + IntToStr(wyzszy - 1));
}

// ---------------------------------------------------------------------------------------
// Devices, feedback, error information

void CBasePanelCont::BudujUrzadzenia(TWinControl* panel, TComponent* owner, TColor kolorGrupy)
{
    if (panel == nullptr)
        return;
    const int w = 175;
    const int h = 120;
    PUrzadzeniaPeryferyjne = NowaGrupa(panel, owner, kolorGrupy, "PUrzadzeniaPeryferyjne",
        "Urządzenia peryferyjne", 420, panel->Height() - 135, w, h);
    auto* grupa = PUrzadzeniaPeryferyjne;
    CkKlawiatura
        = NowyCheckBox(grupa, owner, "CkKlawiatura", "klawiatura", w / 8, 3 * h / 12, 4 * w / 5, true);
    CkPanel = NowyCheckBox(grupa, owner, "CkPanel", "panel", w / 8, 5 * h / 12, 4 * w / 5, false);
    CkMysz = NowyCheckBox(grupa, owner, "CkMysz", "mysz", w / 8, 7 * h / 12, 4 * w / 5, true);
    CkEkran = NowyCheckBox(grupa, owner, "CkEkran", "ekran dotykowy", w / 8, 9 * h / 12, 4 * w / 5, false);
    // The handlers are attached after the four boxes exist, because PrzywrocUrzadzenie reads them
    // all on any click.
    for (TCheckBox* ck : { CkKlawiatura, CkPanel, CkMysz, CkEkran })
        ck->OnClick = [this, ck](TObject*) { PrzywrocUrzadzenie(ck); };
}

// Runs after the click has already changed the box. With keyboard and mouse ticked, clearing the
// keyboard passes because the mouse remains; clearing the mouse next leaves nothing ticked, so the
// mouse is ticked again.
void CBasePanelCont::PrzywrocUrzadzenie(TCheckBox* klikniety)
{
    // At least one input device stays chosen: a training needs some way to answer.
    for (TCheckBox* ck : { CkKlawiatura, CkPanel, CkMysz, CkEkran }) {
        if (ck->Checked())
            return;
    }
    // If setting the state raises the click event again, the loop finds this box ticked and
    // returns at once, so the calls do not run on.
    klikniety->SetChecked(true);
}

void CBasePanelCont::BudujInfZwrotna(TWinControl* panel, TComponent* owner, TColor kolorGrupy)
{
    if (panel == nullptr)
        return;
    const int w = 175;
    const int h = 86;
    // The group ends at 15 + 86 = 101, seven pixels above the error information group at 108. Its
    // height cannot grow much without moving that one.
    PInformacjaZwrotna = NowaGrupa(
        panel, owner, kolorGrupy, "PInformacjaZwrotna", "Inf. zwrotna o wykonaniu", 420, 15, w, h);
    auto* grupa = PInformacjaZwrotna;
    CkInformacjaWzrokowa
        = NowyCheckBox(grupa, owner, "CkInformacjaWzrokowa", "wzrokowa", w / 8, 6 * h / 20, 4 * w / 5, true);
    CkInformacjaSluchowa = NowyCheckBox(
        grupa, owner, "CkInformacjaSluchowa", "słuchowa", w / 8, 10 * h / 20, 4 * w / 5, false);
    CkInformacjaZmianyPoziomu = NowyCheckBox(
        grupa, owner, "CkInformacjaZmianyPoziomu", "zmiana poziomu", w / 8, 14 * h / 20, 4 * w / 5, false);
}

void CBasePanelCont::BudujInfOBledzie(TWinControl* panel, TComponent* owner, TColor kolorGrupy)
{
    if (panel == nullptr)
        return;
    const int w = 175;
    const int h = 62;
    PInformacjaOBledzie
        = NowaGrupa(panel, owner, kolorGrupy, "PInformacjaOBledzie", "Informacja o błędzie", 420, 108, w, h);
    auto* grupa = PInformacjaOBledzie;
    // The two radio buttons share one parent, so choosing one clears the other; exactly one starts
    // chosen.
    RBDetekcja = NowyRadio(grupa, owner, "RBDetekcja", "detekcja", w / 8, 7 * h / 20, 4 * w / 5, true);
    RBAnaliza = NowyRadio(grupa, owner, "RBAnaliza", "analiza", w / 8, 13 * h / 20, 4 * w / 5, false);
}

// ---------------------------------------------------------------------------------------
// Dialog buttons and names

void CBasePanelCont::BudujPrzyciski(TPanel* panel, TForm* form)
{
    // The button places and the form's settings both depend on these two, so with either missing
    // nothing is built or changed.
    if (panel == nullptr || form == nullptr)
        return;
    const int szerokosc = 80;
    // Read once from the panel's bounds; a panel moved or resized later would leave the buttons
    // behind.
    const int top = panel->Top() + panel->Height() + 8;
    const auto przycisk = [&](const char* nazwa, const char* opis, int left, TModalResult wynik) {
        auto* b = new TButton(form);
        b->SetName(nazwa);
        b->SetParent(form);
        // This caption skips the conversion to Windows-1250, which works as long as the texts are
        // plain ASCII; a caption with Polish letters would need Cp. The ampersand marks the
        // shortcut letter.
        b->SetCaption(opis);
        b->SetBounds(left, top, szerokosc, 25);
        b->SetModalResult(wynik);
        b->Font().SetName("MS Sans Serif");
        b->Font().SetSize(8);
        return b;
    };
    const int prawa = panel->Left() + panel->Width();
    // The buttons are lined up from the panel's right edge leftwards with a gap of 8. For a right
    // edge of 610 this one starts at 530 and the cancel button at 442.
    BZastosuj = przycisk("BZastosuj", "&Zastosuj", prawa - szerokosc, mrOk);
    // Enter triggers this button and Escape the cancel button; their modal results tell whoever
    // showed the form which way it was closed.
    BZastosuj->SetDefault(true);
    BAnuluj = przycisk("BAnuluj", "&Anuluj", prawa - szerokosc - 8 - szerokosc, mrCancel);
    BAnuluj->SetCancel(true);

    form->SetBorderStyle(bsDialog);
    form->SetPosition(poScreenCenter);
    form->SetBorderWidth(8);
    form->SetColor(clBtnFace);
    // The form fits itself around its contents, so its size follows from the panel and the buttons
    // placed above.
    form->SetAutoSize(true);
    panel->SetBevelInner(bvLowered);
    panel->SetBevelOuter(bvNone);
}

// Puts the prefix before the names of the controls in a container, going down into panels and
// group boxes; children of other containers keep their names. The prefix is added once per control
// at any depth, but a second call on the same container would add it again.
void CBasePanelCont::NadajNazwy(TWinControl* kontener, const AnsiString& prefix)
{
    if (kontener == nullptr)
        return;
    for (int i = 0; i < kontener->ControlCount(); ++i) {
        TControl* kontrolka = kontener->Controls(i);
        // The counter is a member, so numbers go on across nested and later calls and do not
        // repeat. With the counter at 7 and prefix "A", an unnamed label becomes "7" and then
        // "A7".
        if (kontrolka->Name().empty())
            kontrolka->SetName(IntToStr(LicznikNazw++));
        kontrolka->SetName(prefix + kontrolka->Name());
        if (dynamic_cast<TPanel*>(kontrolka) != nullptr || dynamic_cast<TGroupBox*>(kontrolka) != nullptr)
            NadajNazwy(static_cast<TWinControl*>(kontrolka), prefix);
    }
}
