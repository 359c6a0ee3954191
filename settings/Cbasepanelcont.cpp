/*
 * Builds the groups of a training's settings form and keeps their values consistent while they are
 * edited. Each Buduj method makes one panel through the New helpers, stores its controls in
 * members and connects the handlers, doing nothing when it gets no panel. A typed value passes
 * through GuardEdit into its spinner, and the thresholds then push each other apart and rewrite
 * their edits from the spinners. The panel must have its final size before the groups placed from
 * its bottom edge and the dialog buttons are built, and NadajNazwy reaches just the controls that
 * exist when it runs.
 */
#include "settings/Cbasepanelcont.h"

#include "settings/FieldCheck.h"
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
constexpr int kCheckBoxHeight = 17;
constexpr int kEditHeight = 21;
constexpr int kEditWidth = 25;
constexpr int kSpinnerWidth = 17;
constexpr int kSpinnerHeight = 24;
constexpr int kListWidth = 80;
constexpr int kListHeight = 24;

// The basic settings group.
constexpr int kSettingsLeft = 15;
constexpr int kSettingsTop = 15;
constexpr int kSettingsWidth = 200;

// The thresholds keep at least this many percent between them.
constexpr int kThresholdGap = 15;

/// Top of a control of height h centred on a row of height rowHeight starting at top.
int Centre(int top, int rowHeight, int h)
{
    // A control taller than its row starts above it: an edit of 21 on a row of 17 at top 30 gives
    // 30 + (-4) / 2 = 28, and a spinner of 24 gives 27, as the division drops the fraction.
    return top + (rowHeight - h) / 2;
}

// The texts in this source are UTF-8, while the controls are given code page 1250.
AnsiString Cp(const char* utf8)
{
    return Utf8ToCp1250(utf8);
}

/// A check box or radio button on its group, one row high, in the group's colour.
template <class Toggle>
Toggle* NewSwitch(TPanel* group, TComponent* owner, const char* name, const char* descriptionUtf8, int left,
    int top, int width, bool checked)
{
    auto* toggle = new Toggle(owner);
    toggle->SetName(name);
    toggle->SetParent(group);
    toggle->SetBounds(left, top, width, kCheckBoxHeight);
    toggle->SetCaption(Cp(descriptionUtf8));
    toggle->SetColor(group->Color());
    toggle->SetChecked(checked);
    return toggle;
}

} // namespace

CBasePanelCont::CBasePanelCont(TComponent* owner, const PanelOptions& options)
    : TForm(owner)
    , Options(options)
{
    // NewList reads this size, so it has to be set before the first list is built.
    RozmiarCzcionkiList = UstalCzcionke();
}

int CBasePanelCont::UstalCzcionke()
{
    return TScreen::PixelsPerInch() > 96 ? 7 : 9;
}

int CBasePanelCont::SettingsHeight() const
{
    // The extra 1.1 rows leave room for the title and the bottom margin. Five rows give 6.1 * 25 =
    // 152, eight give 9.1 * 25 = 227, with the fraction dropped.
    return int((RowCount() + 1.1) * 25);
}

int CBasePanelCont::RowStep(int groupHeight) const
{
    // Dividing by slightly more than the row count keeps the last row inside the group: 152 / 6.3
    // gives a step of 24, and so does 227 / 9.3 for eight rows.
    return int(groupHeight / (RowCount() + 1.3));
}

int CBasePanelCont::RowCount() const
{
    // The five are the four check box rows and the tempo row; each option adds one. The number
    // must agree with the rows BudujUstawienia places, or the height and the step no longer fit
    // them.
    return 5 + int(Options.WierszPowtorzen) + int(Options.WierszMinZadan) + int(Options.WierszInformacji);
}

// ---------------------------------------------------------------------------------------
// Building blocks

TPanel* CBasePanelCont::NewGroup(TWinControl* panel, TComponent* owner, TColor groupColour, const char* name,
    const char* titleUtf8, int left, int top, int width, int height)
{
    auto* group = new TPanel(owner);
    group->SetName(name);
    group->SetParent(panel);
    group->SetBounds(left, top, width, height);
    group->SetBevelOuter(bvNone);
    group->SetBevelInner(bvNone);
    group->SetColor(groupColour);

    auto* background = new TShape(owner);
    background->SetParent(group);
    background->SetBounds(0, 0, width, height);
    background->Brush().SetColor(groupColour);

    auto* title = new TLabel(owner);
    title->SetParent(group);
    title->SetTransparent(true);
    // The title takes a copy of the group's font before the underline is set, so the group's own
    // font stays plain.
    title->Font().Assign(group->Font());
    title->Font().SetStyle(TFontStyles() << fsUnderline);
    title->SetCaption(Cp(titleUtf8));
    // The width depends on the font and the caption, so the title is centred after both are set. A
    // title 120 wide in a group of 200 starts at 40.
    title->SetLeft((width - title->Width()) / 2);
    title->SetTop(2);
    return group;
}

TCheckBox* CBasePanelCont::NewCheckBox(TPanel* group, TComponent* owner, const char* name,
    const char* descriptionUtf8, int left, int top, int width, bool checked)
{
    return NewSwitch<TCheckBox>(group, owner, name, descriptionUtf8, left, top, width, checked);
}

TRadioButton* CBasePanelCont::NewRadio(TPanel* group, TComponent* owner, const char* name,
    const char* descriptionUtf8, int left, int top, int width, bool checked)
{
    return NewSwitch<TRadioButton>(group, owner, name, descriptionUtf8, left, top, width, checked);
}

TLabel* CBasePanelCont::NewLabel(
    TPanel* group, TComponent* owner, const char* name, const char* descriptionUtf8, int left, int top)
{
    auto* label = new TLabel(owner);
    label->SetName(name);
    label->SetParent(group);
    label->SetTransparent(true);
    label->SetCaption(Cp(descriptionUtf8));
    label->SetLeft(left);
    label->SetTop(top);
    return label;
}

TEdit* CBasePanelCont::NewEdit(
    TPanel* group, TComponent* owner, const char* name, int left, int top, int width, const char* text)
{
    auto* edit = new TEdit(owner);
    edit->SetName(name);
    edit->SetParent(group);
    edit->SetBounds(left, top, width, kEditHeight);
    edit->SetColor(clInfoBk);
    edit->SetCtl3D(false);
    edit->SetText(text);
    return edit;
}

TUpDown* CBasePanelCont::NewSpinner(TPanel* group, TComponent* owner, const char* name, int left, int top,
    int min, int max, int position, int step, TEdit* edit)
{
    auto* spinner = new TUpDown(owner);
    spinner->SetName(name);
    spinner->SetParent(group);
    spinner->SetBounds(left, top, kSpinnerWidth, kSpinnerHeight);
    // The range goes in before the position, so that the position is judged against this field's
    // limits and not the defaults. The edit is tied last, when the values are final.
    spinner->SetMin(min);
    spinner->SetMax(max);
    spinner->SetIncrement(step);
    spinner->SetPosition(position);
    spinner->SetAssociate(edit);
    return spinner;
}

TComboBox* CBasePanelCont::NewList(TPanel* group, TComponent* owner, const char* name, int left, int top,
    std::initializer_list<const char*> itemsUtf8, int position)
{
    auto* combo = new TComboBox(owner);
    combo->SetName(name);
    combo->SetParent(group);
    combo->SetBounds(left, top, kListWidth, kListHeight);
    // The user can pick an entry but not type one, so the lists need no check like GuardEdit's.
    combo->SetStyle(csDropDownList);
    combo->SetColor(clInfoBk);
    combo->SetCtl3D(false);
    combo->Font().Assign(group->Font());
    // Set after Assign, which would otherwise overwrite the size with the group's.
    combo->Font().SetSize(RozmiarCzcionkiList);
    for (const char* element : itemsUtf8)
        combo->Items().Add(Cp(element));
    // The index counts from 0 and needs the entries to be present already.
    combo->SetItemIndex(position);
    return combo;
}

void CBasePanelCont::AttachHint(const char* hintUtf8, std::initializer_list<TControl*> controls)
{
    const AnsiString hint = Cp(hintUtf8);
    for (TControl* control : controls) {
        if (control != nullptr)
            control->SetHint(hint);
    }
}

void CBasePanelCont::EnableBy(TCheckBox* ck, TEdit* edit, TUpDown* spinner)
{
    // Without a check box there is nothing to follow, so the edit and the spinner keep their
    // state.
    if (ck == nullptr)
        return;
    if (edit != nullptr)
        edit->SetEnabled(ck->Checked());
    if (spinner != nullptr)
        spinner->SetEnabled(ck->Checked());
}

void CBasePanelCont::ShowError(const AnsiString& message)
{
    // The message is passed on as it comes, so the caller supplies it in code page 1250; just the
    // title is converted here.
    Application->MessageBox(message, Cp("Błąd"), MB_OK | MB_ICONERROR);
}

void CBasePanelCont::GuardEdit(
    TEdit* edit, TUpDown* spinner, AnsiString& saved, void (CBasePanelCont::*afterValid)(int))
{
    if (edit == nullptr || spinner == nullptr)
        return;
    // The text is remembered on entry so that a rejected value can be undone on exit. The handlers
    // keep a reference to saved, which must therefore outlive them; fields may share one buffer as
    // long as one field's exit comes before the next one's entry.
    edit->OnEnter = [edit, &saved](TObject*) { saved = Trim(edit->Text()); };
    edit->OnExit = [this, edit, spinner, &saved, afterValid](TObject*) {
        const AnsiString text = Trim(edit->Text());
        edit->SetText(text);
        int valueText = 0;
        // The limits are read from the spinner at the moment of leaving, so a later change of its
        // range applies here too.
        const FieldVerdict verdict = CheckField(text, spinner->Min(), spinner->Max(), valueText);
        if (verdict != FieldVerdict::Valid) {
            ShowError(FieldMessage(verdict, text, spinner->Min(), spinner->Max()));
            // A field entered with "30" and left with a rejected text shows "30" again. The
            // spinner has not been touched, so the two still agree.
            edit->SetText(saved);
            return;
        }
        spinner->SetPosition(valueText);
        // Called after the spinner has its new position, because the threshold methods passed here
        // read the spinners and would otherwise write the old value back into the edit.
        if (afterValid != nullptr)
            (this->*afterValid)(valueText);
    };
}

// ---------------------------------------------------------------------------------------
// Basic settings

/// One row of the basic settings group with a check box (or a label instead), a spinner
/// and an edit box; the member pointers say which fields receive its controls.
struct CBasePanelCont::SettingsRow {
    // These are pointers to members, not controls: BuildRow creates a control and stores it
    // through them, so one routine fills different fields.
    TCheckBox* CBasePanelCont::*ck;
    // Filled just for a row whose check box is hidden.
    TLabel* CBasePanelCont::*label;
    TUpDown* CBasePanelCont::*spinner;
    TEdit* CBasePanelCont::*edit;
    // BuildRow puts "Ck", "L", "E" or "UD" before it, so "Poziom" yields the control names
    // "CkPoziom" and "EPoziom".
    const char* name; // without the kind prefix
    const char* description;
    bool checked;
    int min;
    int max;
    int position;
    const char* hint;
};

namespace {

// Columns of the basic settings group.
constexpr int kCheckBoxLeft = kSettingsWidth / 12;
// The columns must not overlap: the check box runs from 16 to 149, the edit from 153 to 178, and
// the spinner from 178 to 195 in a group of 200.
constexpr int kCheckBoxWidth = 4 * kSettingsWidth / 6;
constexpr int kSpinnerLeft = kSettingsWidth - 22;
constexpr int kEditLeft = kSettingsWidth - 47;

} // namespace

void CBasePanelCont::BudujUstawienia(
    TWinControl* panel, TComponent* owner, TColor groupColour, int groupHeight, int rowStep)
{
    if (panel == nullptr)
        return;
    // A negative height or step asks for the computed one; zero is taken as given. The step
    // follows the chosen height, so a taller group spreads its rows. With no optional rows the
    // height is 152 and the step 24, which puts the fixed rows at 29, 53, 77 and 101.
    const int h = groupHeight < 0 ? SettingsHeight() : groupHeight;
    const int d = rowStep < 0 ? RowStep(h) : rowStep;
    const int w = kSettingsWidth;

    PUstawieniaPodstawowe = NewGroup(panel, owner, groupColour, "PUstawieniaPodstawowe",
        "Ustawienia podstawowe", kSettingsLeft, kSettingsTop, w, h);
    PUstawieniaPodstawowe->SetHint(Cp("Ustawienia podstawowe."));

    // Shapes in the group colour that the group has always carried.
    const struct {
        int left, top, width, height;
    } decorations[] = { { 0, 0, w, 70 }, { 0, h - 70, w, 70 }, { 1, h / 5, w - 2, 3 * h / 4 } };
    for (const auto& o : decorations) {
        auto* shape = new TShape(owner);
        shape->SetParent(PUstawieniaPodstawowe);
        shape->SetBounds(o.left, o.top, o.width, o.height);
        shape->Brush().SetColor(groupColour);
        shape->Pen().SetColor(groupColour);
        // The shapes cover large parts of the group, so they go behind the title and the other
        // controls.
        shape->SendToBack();
    }

    const SettingsRow rows[] = {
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
    // Paired with rows by index: a row added, removed or moved there needs the same change here
    // and in the loop's bound.
    const bool visible[] = { Options.WidocznyCkPoziom, Options.WidocznyCkCzasTreningu,
        Options.WidocznyCkCzasReakcji, Options.WidocznyCkLiczbaPoprawek };
    // Counting starts at 1 because the first step of height belongs to the title.
    for (int n = 1; n <= 4; ++n)
        BuildRow(PUstawieniaPodstawowe, owner, rows[n - 1], n * d + 5, visible[n - 1], false);

    // The optional rows follow the four fixed ones; each later row moves down by the rows
    // present before it, so no two rows share a place.
    int next = 5;
    // The place advances just when a row is really built. With the information row alone, it takes
    // place 5 and the tempo row 6; with all three options the tempo row stands at 8.
    if (Options.WierszMinZadan)
        BuildMinTasksRow(PUstawieniaPodstawowe, owner, next++ * d + 5);
    if (Options.WierszPowtorzen) {
        const SettingsRow repeats { &CBasePanelCont::CkLiczbaPowtPrez, &CBasePanelCont::LLiczbaPowtPrez,
            &CBasePanelCont::UDLiczbaPowtPrez, &CBasePanelCont::ELiczbaPowtPrez, "LiczbaPowtPrez",
            "Dod. prez. słuch.", true, 0, 4, 2,
            "Maksymalna liczba dostępnych\nodtworzeń prezentacji dźwiękowej\ndla pojedyńczego zadania." };
        // The last argument makes the edit read-only, so this value changes through the spinner
        // and needs no check on exit.
        BuildRow(
            PUstawieniaPodstawowe, owner, repeats, next++ * d + 5, Options.WidocznyCkLiczbaPowtPrez, true);
    }
    if (Options.WierszInformacji)
        BuildInfoRow(PUstawieniaPodstawowe, owner, next++ * d + 6);
    // The tempo row depends on no option and takes the first free place, which makes it the last
    // row.
    BuildTempoRow(PUstawieniaPodstawowe, owner, next * d + 6);
}

void CBasePanelCont::BuildRow(
    TPanel* group, TComponent* owner, const SettingsRow& row, int top, bool visibleCheckBox, bool readOnly)
{
    const AnsiString name = row.name;
    // The joined name is a temporary that lives until the end of this call, so its c_str() must
    // not be kept for later.
    TCheckBox* ck = NewCheckBox(group, owner, ("Ck" + name).c_str(), row.description, kCheckBoxLeft, top,
        kCheckBoxWidth, row.checked);
    this->*row.ck = ck;
    // A hidden check box is still created, because its state goes on deciding whether the edit and
    // the spinner are enabled. The label takes over its text.
    if (!visibleCheckBox) {
        ck->SetVisible(false);
        this->*row.label
            = NewLabel(group, owner, ("L" + name).c_str(), row.description, kCheckBoxLeft, top + 1);
    }
    // The edit is created before the spinner, which is tied to it.
    TEdit* edit = NewEdit(group, owner, ("E" + name).c_str(), kEditLeft,
        Centre(top, kCheckBoxHeight, kEditHeight), kEditWidth, IntToStr(row.position).c_str());
    edit->SetReadOnly(readOnly);
    this->*row.edit = edit;
    TUpDown* spinner = NewSpinner(group, owner, ("UD" + name).c_str(), kSpinnerLeft,
        Centre(top, kCheckBoxHeight, kSpinnerHeight), row.min, row.max, row.position, 1, edit);
    this->*row.spinner = spinner;
    AttachHint(row.hint, { ck, spinner, edit });

    // The handler below is not yet connected, so the starting state is applied by hand.
    // "CzasReakcji" starts unchecked, and its edit and spinner therefore start disabled.
    EnableBy(ck, edit, spinner);
    ck->OnClick = [this, ck, edit, spinner](TObject*) {
        // While RuleRunning() holds, a click leaves the edit and the spinner as they are.
        if (!RuleRunning())
            EnableBy(ck, edit, spinner);
    };
    if (!readOnly)
        GuardEdit(edit, spinner, ZapisanyTekst);
}

void CBasePanelCont::BuildMinTasksRow(TPanel* group, TComponent* owner, int top)
{
    // This row has no check box, so its edit and spinner are not switched off here. The starting
    // value stands twice, as the edit's text and the spinner's position, and both must be changed
    // together.
    LMinLiczbaZadan = NewLabel(group, owner, "LMinLiczbaZadan", "Min. liczba zadań", kCheckBoxLeft, top + 1);
    EMinLiczbaZadan = NewEdit(group, owner, "EMinLiczbaZadan", kEditLeft,
        Centre(top, kCheckBoxHeight, kEditHeight), kEditWidth, "1");
    UDMinLiczbaZadan = NewSpinner(group, owner, "UDMinLiczbaZadan", kSpinnerLeft,
        Centre(top, kCheckBoxHeight, kSpinnerHeight), 1, 100, 1, 1, EMinLiczbaZadan);
    AttachHint("Minimalna liczba wykonanych zadań\npotrzebnych do kwalifikacji poziomu.",
        { LMinLiczbaZadan, UDMinLiczbaZadan, EMinLiczbaZadan });
    GuardEdit(EMinLiczbaZadan, UDMinLiczbaZadan, ZapisanyTekst);
}

void CBasePanelCont::BuildInfoRow(TPanel* group, TComponent* owner, int top)
{
    LInformacja = NewLabel(group, owner, "LInformacja", "Informacja", kCheckBoxLeft, top);
    // Automatic sizing is switched off first, as it would replace the fixed width with that of the
    // text.
    LInformacja->SetAutoSize(false);
    LInformacja->SetWidth(4 * kSettingsWidth / 5);
    // The list runs from 116 to 196, inside the group's 200. Index 1 selects "poziom".
    CBInfoPanel = NewList(group, owner, "CBInfoPanel", LInformacja->Left() + 100,
        Centre(top, LInformacja->Height(), kListHeight), { "brak", "poziom", "wszystko" }, 1);
    AttachHint("Informacja wyswietlana na pasku\nkontrolnym cwiczenia.", { LInformacja, CBInfoPanel });
}

void CBasePanelCont::BuildTempoRow(TPanel* group, TComponent* owner, int top)
{
    LSzybkosc = NewLabel(group, owner, "LSzybkosc", "Tempo zadania", kCheckBoxLeft, top);
    // Index 1 selects "normalne", the middle tempo.
    CBSzybkosc = NewList(
        group, owner, "CBSzybkosc", kCheckBoxLeft + 100, top - 2, { "wolne", "normalne", "szybkie" }, 1);
    AttachHint("Opóźnienia pomiędzy zdarzeniami podczas zadania.", { LSzybkosc, CBSzybkosc });
}

// ---------------------------------------------------------------------------------------
// Level thresholds

void CBasePanelCont::BudujProgi(TWinControl* panel, TComponent* owner, TColor groupColour)
{
    if (panel == nullptr)
        return;
    const int wt = 185;
    const int ht = 120;
    // The group hangs from the panel's bottom edge: 135 less its height of 120 leaves a margin of
    // 15. The panel's height is read once, so a later resize does not move the group.
    PRegulacjaPoziomuTrudnosci = NewGroup(panel, owner, groupColour, "PRegulacjaPoziomuTrudnosci",
        "Progi poziomu trudności", 225, panel->Height() - 135, wt, ht);
    PRegulacjaPoziomuTrudnosci->SetHint(Cp("Progi poziomu trudności"));
    auto* group = PRegulacjaPoziomuTrudnosci;

    // With a height of 120 this gives (120 - 24 - 20) * n / 3 + 10, so the three rows start at 35,
    // 60 and 86.
    const auto rowTop = [&](int n) { return (ht - ht / 5 - ht / 6) * n / 3 + ht / 12; };
    const int labelLeft = wt / 5;
    const int editLeft = 3 * wt / 5;
    // The 25 is the edit's width, so the spinner at 136 touches the edit that starts at 111.
    const int spinnerLeft = 3 * wt / 5 + 25;
    const int percentLeft = 4 * wt / 5 + 10;

    // The edit and the spinner come as references to the member pointers, which are thus filled
    // before the handlers below use them.
    const auto row = [&](int n, const char* description, const char* editName, const char* spinnerName,
                         int min, int max, int position, const char* hint, TEdit*& edit, TUpDown*& spinner) {
        const int top = rowTop(n);
        // The label gets an empty name; NadajNazwy gives such controls a number.
        TLabel* label = NewLabel(group, owner, "", description, labelLeft, top);
        edit = NewEdit(group, owner, editName, editLeft, Centre(top, label->Height(), kEditHeight),
            kEditWidth, IntToStr(position).c_str());
        spinner = NewSpinner(group, owner, spinnerName, spinnerLeft,
            Centre(top, label->Height(), kSpinnerHeight), min, max, position, 1, edit);
        NewLabel(group, owner, "", "%", percentLeft, top);
        AttachHint(hint, { label, spinner, edit });
    };
    // The two ranges are shifted by the threshold gap: 15 to 100 here, 0 to 85 below. Pushing the
    // other threshold thus stays in its range even at the ends: an upper of 15 allows a lower of
    // 0, and a lower of 85 an upper of 100.
    row(1, "wyższy", "EPoziomWyzszy", "UDPoziomWyzszy", 15, 100, 80,
        "Procent poprawnych odpowiedzi koniecznych\ndo klasyfikacji na poziom wyższy.", EPoziomWyzszy,
        UDPoziomWyzszy);
    row(2, "niższy", "EPoziomNizszy", "UDPoziomNizszy", 0, 85, 60,
        "Procent poprawnych odpowiedzi, poniżej którego\nnastępuje klasyfikacja na poziom niższy.",
        EPoziomNizszy, UDPoziomNizszy);

    const int top3 = rowTop(3);
    TLabel* current = NewLabel(group, owner, "", "aktualny", labelLeft, top3);
    // The width of 42 covers the edit and spinner columns together, 25 + 17, as this row has no
    // spinner.
    EPoziomAktualny = NewEdit(
        group, owner, "EPoziomAktualny", editLeft, Centre(top3, current->Height(), kEditHeight), 42, "60-80");
    EPoziomAktualny->SetReadOnly(true);
    NewLabel(group, owner, "", "%", percentLeft, top3);

    // Connected after both rows exist, because a change of one threshold may move the other one's
    // spinner.
    UDPoziomWyzszy->OnClick
        = [this](TObject*, TUDBtnType) { UpperThresholdChanged(UDPoziomWyzszy->Position()); };
    UDPoziomNizszy->OnClick
        = [this](TObject*, TUDBtnType) { LowerThresholdChanged(UDPoziomNizszy->Position()); };
    // A typed threshold takes the same path as a click on the arrows, once GuardEdit has accepted
    // it.
    GuardEdit(EPoziomWyzszy, UDPoziomWyzszy, ZapisanyTekst, &CBasePanelCont::UpperThresholdChanged);
    GuardEdit(EPoziomNizszy, UDPoziomNizszy, ZapisanyTekst, &CBasePanelCont::LowerThresholdChanged);
}

void CBasePanelCont::UpperThresholdChanged(int valueText)
{
    // The threshold just changed wins and the other gives way. With the lower at 60, an upper of
    // 70 moves it to 55, while an upper of 75 leaves it, as a distance of exactly 15 is allowed.
    if (UDPoziomNizszy->Position() > valueText - kThresholdGap)
        UDPoziomNizszy->SetPosition(valueText - kThresholdGap);
    RefreshThresholds();
}

void CBasePanelCont::LowerThresholdChanged(int valueText)
{
    // The mirror case: with the upper at 80, a lower of 70 moves it to 85.
    if (UDPoziomWyzszy->Position() < valueText + kThresholdGap)
        UDPoziomWyzszy->SetPosition(valueText + kThresholdGap);
    RefreshThresholds();
}

void CBasePanelCont::RefreshThresholds()
{
    // The spinners hold the valid values and the edits are rewritten from them, so a threshold
    // that was pushed shows its new number too.
    const int lower = UDPoziomNizszy->Position();
    const int upper = UDPoziomWyzszy->Position();
    EPoziomNizszy->SetText(IntToStr(lower));
    EPoziomWyzszy->SetText(IntToStr(upper));
    // The current level lies strictly between the thresholds: 55 and 70 are shown as "56-69". The
    // gap of 15 keeps the first number below the second.
    EPoziomAktualny->SetText(IntToStr(lower + 1) + "-" + IntToStr(upper - 1));
}

// ---------------------------------------------------------------------------------------
// Devices, feedback, error information

void CBasePanelCont::BudujUrzadzenia(TWinControl* panel, TComponent* owner, TColor groupColour)
{
    if (panel == nullptr)
        return;
    const int w = 175;
    const int h = 120;
    PUrzadzeniaPeryferyjne = NewGroup(panel, owner, groupColour, "PUrzadzeniaPeryferyjne",
        "Urządzenia peryferyjne", 420, panel->Height() - 135, w, h);
    auto* group = PUrzadzeniaPeryferyjne;
    // The tops are twelfths of the height of 120, so the four boxes stand at 30, 50, 70 and 90,
    // clear of the title.
    CkKlawiatura
        = NewCheckBox(group, owner, "CkKlawiatura", "klawiatura", w / 8, 3 * h / 12, 4 * w / 5, true);
    CkPanel = NewCheckBox(group, owner, "CkPanel", "panel", w / 8, 5 * h / 12, 4 * w / 5, false);
    CkMysz = NewCheckBox(group, owner, "CkMysz", "mysz", w / 8, 7 * h / 12, 4 * w / 5, true);
    CkEkran = NewCheckBox(group, owner, "CkEkran", "ekran dotykowy", w / 8, 9 * h / 12, 4 * w / 5, false);
    for (TCheckBox* ck : { CkKlawiatura, CkPanel, CkMysz, CkEkran })
        ck->OnClick = [this, ck](TObject*) { RestoreDevice(ck); };
}

void CBasePanelCont::RestoreDevice(TCheckBox* clicked)
{
    // At least one input device stays chosen: a training needs some way to answer.
    for (TCheckBox* ck : { CkKlawiatura, CkPanel, CkMysz, CkEkran }) {
        // One checked box is enough, and the click stands.
        if (ck->Checked())
            return;
    }
    // All four are clear, so the click has just cleared the last one and is undone. Should this
    // raise OnClick again, the nested call finds the box checked and returns.
    clicked->SetChecked(true);
}

void CBasePanelCont::BudujInfZwrotna(TWinControl* panel, TComponent* owner, TColor groupColour)
{
    if (panel == nullptr)
        return;
    const int w = 175;
    // Placed at 15 with a height of 86, this group ends at 101, just above the error group at 108.
    // A taller one would need that group moved.
    const int h = 86;
    PInformacjaZwrotna = NewGroup(
        panel, owner, groupColour, "PInformacjaZwrotna", "Inf. zwrotna o wykonaniu", 420, 15, w, h);
    auto* group = PInformacjaZwrotna;
    // These boxes have no click handler, so unlike the devices all of them may be cleared.
    CkInformacjaWzrokowa
        = NewCheckBox(group, owner, "CkInformacjaWzrokowa", "wzrokowa", w / 8, 6 * h / 20, 4 * w / 5, true);
    CkInformacjaSluchowa
        = NewCheckBox(group, owner, "CkInformacjaSluchowa", "słuchowa", w / 8, 10 * h / 20, 4 * w / 5, false);
    CkInformacjaZmianyPoziomu = NewCheckBox(
        group, owner, "CkInformacjaZmianyPoziomu", "zmiana poziomu", w / 8, 14 * h / 20, 4 * w / 5, false);
}

void CBasePanelCont::BudujInfOBledzie(TWinControl* panel, TComponent* owner, TColor groupColour)
{
    if (panel == nullptr)
        return;
    const int w = 175;
    const int h = 62;
    PInformacjaOBledzie
        = NewGroup(panel, owner, groupColour, "PInformacjaOBledzie", "Informacja o błędzie", 420, 108, w, h);
    auto* group = PInformacjaOBledzie;
    // The two radio buttons share the group as parent, which makes them exclude each other; one
    // starts checked, so a choice exists from the beginning.
    RBDetekcja = NewRadio(group, owner, "RBDetekcja", "detekcja", w / 8, 7 * h / 20, 4 * w / 5, true);
    RBAnaliza = NewRadio(group, owner, "RBAnaliza", "analiza", w / 8, 13 * h / 20, 4 * w / 5, false);
}

// ---------------------------------------------------------------------------------------
// Dialog buttons and names

void CBasePanelCont::BudujPrzyciski(TPanel* panel, TForm* form)
{
    if (panel == nullptr || form == nullptr)
        return;
    const int buttonWidth = 80;
    // The position is taken from the panel as it stands now, so the panel must be placed and sized
    // before this call.
    const int top = panel->Top() + panel->Height() + 8;
    const auto button = [&](const char* name, const char* description, int left, TModalResult result) {
        auto* b = new TButton(form);
        b->SetName(name);
        b->SetParent(form);
        // Unlike the other captions this one is not converted, so the texts passed in have to stay
        // plain ASCII. The "&" marks the shortcut letter.
        b->SetCaption(description);
        b->SetBounds(left, top, buttonWidth, 25);
        // The result closes a form shown modally and tells its caller which button was used.
        b->SetModalResult(result);
        b->Font().SetName("MS Sans Serif");
        b->Font().SetSize(8);
        return b;
    };
    const int right = panel->Left() + panel->Width();
    BZastosuj = button("BZastosuj", "&Zastosuj", right - buttonWidth, mrOk);
    // Enter presses this button, and Escape the one below.
    BZastosuj->SetDefault(true);
    // Placed leftwards from the panel's right edge: for an edge at 600, "BZastosuj" takes 520 to
    // 600 and "BAnuluj" 432 to 512, leaving 8 between them.
    BAnuluj = button("BAnuluj", "&Anuluj", right - buttonWidth - 8 - buttonWidth, mrCancel);
    BAnuluj->SetCancel(true);

    form->SetBorderStyle(bsDialog);
    form->SetPosition(poScreenCenter);
    form->SetBorderWidth(8);
    form->SetColor(clBtnFace);
    // Switched on after the buttons are in place, so the form's size takes them in.
    form->SetAutoSize(true);
    panel->SetBevelInner(bvLowered);
    panel->SetBevelOuter(bvNone);
}

void CBasePanelCont::NadajNazwy(TWinControl* holder, const AnsiString& prefix)
{
    if (holder == nullptr)
        return;
    for (int i = 0; i < holder->ControlCount(); ++i) {
        TControl* control = holder->Controls(i);
        // A nameless control gets a number first, so that the prefix alone does not become the
        // name of several controls. The counter is a member and runs on through nested groups and
        // later calls.
        if (control->Name().empty())
            control->SetName(IntToStr(LicznikNazw++));
        // The prefix is added to whatever name is there, so a second run over the same holder
        // would add it twice.
        control->SetName(prefix + control->Name());
        // The children of panels and group boxes are renamed too; other containers get a new name
        // themselves, but their contents are left alone.
        if (dynamic_cast<TPanel*>(control) != nullptr || dynamic_cast<TGroupBox*>(control) != nullptr)
            NadajNazwy(static_cast<TWinControl*>(control), prefix);
    }
}
