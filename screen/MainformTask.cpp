/*
 * Takes the exercise screen from one task to the next. NextTask drives it: the screen is reset and
 * the grid laid out, a task is drawn, and only then are the picture, words, keyboard and caption
 * fitted to that task and the cursor set. Layout and display work from a copy of the settings
 * adjusted by TaskSettings, while the draw works on Context.Settings itself. The cursor position
 * lives in Context.Steering; FindEmptyCell moves it, ShowCursor mirrors it in CurrentRow, CurFrame
 * and CurLetter, and each cursor move refreshes the letters of the scramble keyboard. Keyboard may
 * be null whenever no letter aid is on, so code using it checks first or relies on its caller's
 * check.
 */
#include "screen/Mainform.h"

// A task on the exercise screen: the screen reset before each task, the next task after
// the draw, the picture and its caption, the on-screen keyboard's place and letters, and
// the input cursor.

#include "controlbar/Untcontrolpanel.h"
#include "material/ResourceCheck.h"
#include "model/Cdisplaypositions.h"
#include "model/ScrambleDescriptor.h"
#include "model/ScreenGrid.h"
#include "model/TaskDraw.h"
#include "platform/Random.h"
#include "screen/CursorMoves.h"
#include "screen/Kbdpanel.h"
#include "settings/Panelcont.h"
#include "toolkit/DateTime.h"
#include "toolkit/EInvalidGraphic.h"
#include "toolkit/FontFit.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TApplication.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TEdit.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TPanel.h"
#include "toolkit/TShape.h"
#include "toolkit/TTimer.h"
#include "toolkit/TUpDown.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

/// The vowel keys of the missing-vowels aid (code page 1250).
AnsiString VowelKeys()
{
    return Utf8ToCp1250(" a; ą; e; ę; i; o; u; ó; y; ");
}

} // namespace

// ---- what is in use --------------------------------------------------------------------------

int TGapfillFormMain::RowsInUse() const
{
    // The leading :: selects the free function; without it the name would find this member, which
    // takes no arguments.
    return ::RowsInUse(Context.Task, Context.Settings.Pojedyncze);
}

int TGapfillFormMain::CellsInUse(int r) const
{
    return ::CellsInUse(Context.Task, Context.Settings.Pojedyncze, r);
}

// Decides whether a keyboard object should exist at all: LayoutScreen creates or frees it by this
// answer.
bool TGapfillFormMain::KeyboardAidOn() const
{
    const CProperties& s = Context.Settings;
    return s.Litery || s.Samogloski || s.Rozsypanka;
}

bool TGapfillFormMain::HasOpenCell() const
{
    return HasEditableCell(Context.Task, Context.Settings.Pojedyncze);
}

// Bundles the form's controls for the grid and for the placing of the words. Width and height are
// read at the moment of the call, so build a new bundle after a resize instead of keeping an old
// one.
TaskControls TGapfillFormMain::Controls() const
{
    TaskControls controls;
    controls.LZdanie = RowLabels;
    controls.SWyraz = GapShapes;
    controls.LSpec = SuffixLabels;
    controls.Kratki = Kratki;
    controls.EtykietyLiter = EtykietyLiter;
    controls.Podswietlenia = Podswietlenia;
    controls.Image = Image;
    controls.RamkaObrazka = RamkaObrazka;
    controls.PParent = PParent;
    controls.LWyraz = LWyraz;
    controls.CenterPanel = CenterPanel;
    controls.Width = Width();
    controls.Height = Height();
    controls.Font = Font();
    return controls;
}

// Works on a copy, so the forced picture and the dropped caption hold for the display alone and
// the user's own choices stay in Context.Settings for later tasks.
CProperties TGapfillFormMain::TaskSettings() const
{
    CProperties shown = Context.Settings;
    // A single sentence always comes with its picture.
    if (shown.Pojedyncze)
        shown.Obrazek = true;
    if (CaptionSwitchedOff())
        shown.PodpisObr = false;
    return shown;
}

// Without the settings panel there is no set choice or top level to compare with, so the caption
// stays as the settings have it.
bool TGapfillFormMain::CaptionSwitchedOff() const
{
    const CProperties& s = Context.Settings;
    if (GapfillPanelForm == nullptr)
        return false;
    if (s.Zestaw) {
        return GapfillPanelForm->CBKategoria->ItemIndex() == CThisPanelCont::CaptionlessSet;
    }
    // The hardest levels ask for the word without its written form under the picture.
    return s.Poziom >= 19 && s.Poziom < GapfillPanelForm->UDPoziom->Max();
}

// ---- the screen before a task ----------------------------------------------------------------

void TGapfillFormMain::LayoutScreen()
{
    PParent->Show();
    Bar->HideClock();
    // A keyboard is kept from task to task while an aid stays on; it is rebuilt only after being
    // freed.
    if (Keyboard != nullptr) {
        Keyboard->Deactivate();
        if (!KeyboardAidOn())
            FreeKeyboard();
    }
    if (KeyboardAidOn() && Keyboard == nullptr)
        CreateKeyboard();

    // Must follow the keyboard's creation or removal, because the grid reserves room according to
    // whether the object exists. If creation failed, the grid is computed for a screen without
    // keys.
    LayoutGrid();

    Bar->SetClockFraction(1.0f);
    if (Context.Settings.CzasReakcji == CProperties::NoLimit)
        Bar->HideClock();
    else
        Bar->ShowClock();

    Image->Hide();
    Bar->SetButtonVisible(false, "PTak");
    Bar->SetButtonVisible(false, "PNie");
    Bar->SetButtonVisible(false, "PGotowe");
    Bar->HideClock();
    LDobrzeZle->Hide();
    if (Keyboard != nullptr) {
        Context.Task.NawigacjaPanelu = false;
        Keyboard->Deactivate();
    }
}

void TGapfillFormMain::CreateKeyboard()
{
    try {
        Keyboard = new TKbdPanel(PParent, BPressNotifier, BActiveNotifier, BEscapeNotifier);
        // The panel needs a height before Layout can size the keys in it; LayoutGrid later places
        // the panel and lays the keys out again.
        PParent->SetHeight(static_cast<int>(Keyboard->PreferredHeight()));
        Keyboard->Layout();
        // The vowels are the same for every task, so they are set once here. The scramble's
        // letters depend on the row and come from UpdateKeyboardLetters.
        if (Context.Settings.Samogloski)
            Keyboard->SetLetters(VowelKeys(), true);
    } catch (const std::exception&) {
        FreeKeyboard();
        ShowMessage(Utf8ToCp1250("Gapfill - Błąd obiektu KbdPanel."));
    }
}

// Also serves as the clean-up of a failed creation: deleting a null pointer does nothing, and the
// panel falls back to zero height.
void TGapfillFormMain::FreeKeyboard()
{
    PParent->SetHeight(0);
    delete Keyboard;
    Keyboard = nullptr;
}

void TGapfillFormMain::LayoutGrid()
{
    const CProperties shown = TaskSettings();
    const KeyboardKind kind = KeyboardKindFor(shown, Keyboard != nullptr);
    const ScreenGrid grid
        = ScreenGrid::Compute(Width(), Height(), kind, shown.Pojedyncze, shown.RozmiarTekstu);
    grid.Apply(Controls(), kind, shown.Obrazek);
    // Kept for later steps: PlaceKeyboard and PlaceCaption measure from this rectangle, so the
    // grid must be laid out before either runs.
    PictureRect = grid.Obrazek;
    RowRects = grid.SentenceRows;
    // The keys follow their area: it was sized for the keyboard before the grid placed it.
    if (Keyboard != nullptr)
        Keyboard->Layout();
}

// ---- the next task ---------------------------------------------------------------------------

bool TGapfillFormMain::NextTask()
{
    LayoutScreen();
    CurrentRow = 0;
    TimerSec->SetEnabled(true);
    Bar->RestoreControls(true);
    Bar->ShowClock();

    // With nothing to draw, both timers end up stopped: LosujZadanie has already stopped TimerSec,
    // which was started above.
    if (!LosujZadanie()) {
        TimerTics->SetEnabled(false);
        return false;
    }
    // Taken after the draw, since the draw can change the level and the level decides whether the
    // caption is shown.
    const CProperties shown = TaskSettings();
    if (shown.Obrazek) {
        ShowPicture();
        Image->Show();
    }
    if (!shown.PodpisObr)
        LWyraz->Hide();
    if (Keyboard != nullptr)
        Keyboard->ResetHighlight();

    const TaskControls controls = Controls();
    CDisplayPositions positions(Context.Task, shown, controls, [] { return Rand(); });
    positions.Dopasuj();
    positions.Rozmiesc();
    // The full keyboard keeps the place the grid gave it. The smaller ones are placed from the
    // word positions, which exist only once Rozmiesc has run.
    if (Keyboard != nullptr && !shown.Litery)
        PlaceKeyboard(positions.Pozycja(2), positions.Pozycja(1));
    UpdateKeyboardLetters(CurrentRow);
    PlaceCaption();
    FindEmptyCell(0);

    CenterPanel->Show();
    Bar->SetButtonVisible(true, "PTak");
    Bar->SetButtonVisible(true, "PNie");
    LetterArmed = true;
    UserBreak = false;
    JournalTask(shown);
    return true;
}

// Passes on the settings as shown, not as stored, with one cell count per row in row order. The
// set name stays empty when the task comes from a level.
void TGapfillFormMain::JournalTask(const CProperties& shown)
{
    std::vector<int> cells;
    for (int r = 0; r < RowsInUse(); ++r)
        cells.push_back(CellsInUse(r));
    AnsiString set;
    if (shown.Zestaw)
        set = Context.Categories.GetKategoria(TaskDraw::CategoryIndex(shown)).Nazwa;
    Context.Journal.BeginTask(Context.Task, shown, cells, Keyboard != nullptr, set, Now());
}

bool TGapfillFormMain::LosujZadanie()
{
    TaskDraw draw(
        Context.Categories, Context.Settings, Losowane, Context.Task, Context.DrawnIndex,
        [] { return Rand(); }, [this](int count) { return Context.EvaluateBlock(count); });
    if (!draw.LosujZadanie()) {
        TimerSec->SetEnabled(false);
        return false;
    }
    // The category is worked out again after the draw, so the panel shows the level the task
    // really came from: if level 3 is used up and the draw drops to 2, the panel reads 2.
    WriteBackSettings(TaskDraw::CategoryIndex(Context.Settings));
    return true;
}

void TGapfillFormMain::WriteBackSettings(int category) const
{
    if (GapfillPanelForm == nullptr)
        return;
    TGapfillPanelForm& panel = *GapfillPanelForm;
    if (Context.Settings.Zestaw) {
        // Sets are numbered after the material levels in the category index, so subtracting their
        // count gives the position in the set list.
        panel.CBKategoria->SetItemIndex(category - TaskDraw::MaterialLevels);
    } else {
        // The index starts at 0 and the panel at 1: category 1 is shown as level 2.
        panel.UDPoziom->SetPosition(category + 1);
        panel.EPoziom->SetText(IntToStr(category + 1));
    }
    panel.CBSzybkosc->SetItemIndex(Tempo - 1);
}

void TGapfillFormMain::PlaceKeyboard(int gapLeft, int firstRowTop)
{
    const int W = Width();
    const int H = Height();
    const int pictureBottom = PictureRect.Top + PictureRect.Height;
    PParent->SetWidth(static_cast<int>(W * 1.3));
    PParent->SetHeight(ScreenGrid::BelowPictureHeight(H, Context.Settings.RozmiarTekstu));
    // The keys take their size from the panel: lay them out for its new size before their
    // width places the panel, or the row is placed by the width of the keys it had before.
    Keyboard->Layout();
    const float keysWidth = Keyboard->KeysWidth();
    // Vowels are centred on the screen: with a width of 1000 and keys 400 wide, left is 300. Other
    // letters start 10 pixels right of the gap's left edge.
    int left = Context.Settings.Samogloski ? static_cast<int>((W - keysWidth) * 0.5) : gapLeft + 10;
    // Centres the panel between the picture's bottom and the first row: 400 and 600 with a panel
    // 120 high give a top of 440.
    PParent->SetTop((firstRowTop + pictureBottom) / 2 - PParent->Height() / 2);
    // Keys that would run past the right edge are pulled back to leave 10 pixels: a client width
    // of 1000 and keys of 400 turn a left of 700 into 590. Keys wider than the screen start at 0.
    if (left > ClientWidth() - keysWidth)
        left = static_cast<int>(ClientWidth() - keysWidth - 10);
    PParent->SetLeft(std::max(left, 0));
}

void TGapfillFormMain::PlaceCaption()
{
    LWyraz->SetHeight(PictureRect.Height / 10);
    const int start = PictureRect.Width / 15;
    LWyraz->Font().SetSize(start);
    LWyraz->SetCaption(" " + Context.Task.Podpis + " ");
    // The caption shrinks until it fits the picture's width (down to 0).
    const int room = PictureRect.Width - 10;
    if (start > 0 && LWyraz->Width() > room) {
        const int guess = ProportionalSize(start, LWyraz->Width(), room);
        // Each trial changes the label's font to measure it, so the label is left at the last size
        // tried. The outer SetSize puts the chosen size back.
        LWyraz->Font().SetSize(LargestFittingSize(1, start, guess, [this, room](int size) {
            LWyraz->Font().SetSize(size);
            return LWyraz->Width() <= room;
        }));
    }
    // Placed last because the label's size depends on the final font: its bottom edge meets the
    // picture's and its middle the picture's middle.
    LWyraz->SetTop(PictureRect.Top + PictureRect.Height - LWyraz->Height());
    LWyraz->SetLeft(PictureRect.Width / 2 + PictureRect.Left - LWyraz->Width() / 2);
}

void TGapfillFormMain::ShowPicture()
{
    // For a picture named kot the archive is asked for v:\kot.jpg first and falls back to
    // fot\kot.jpg. A file in the user's own folder overrides both.
    AnsiString name = "v:\\" + Context.Task.NazwaObrazka + ".jpg";
    if (Context.Archive.FindEntry(name) < 0)
        name = "fot\\" + Context.Task.NazwaObrazka + ".jpg";
    // The own material's folder holds its pictures only; a shipped picture's name is not there.
    bool fromDisk = false;
    if (const std::filesystem::path own = OwnPictureFile(Context.OwnFolder, Context.Task.NazwaObrazka);
        !own.empty()) {
        name = own.string();
        fromDisk = true;
    }
    try {
        Context.Archive.LoadJpeg(name, Image, fromDisk);
    } catch (const EInvalidGraphic&) {
        // A picture that does not decode leaves the square empty; the task goes on.
        Image->Picture().Assign(nullptr);
    }
    Image->Show();
}

// ---- the cursor and the keyboard's letters ---------------------------------------------------

bool TGapfillFormMain::FindEmptyCell(int start)
{
    // Searches row by row from start to the last row in use and does not wrap round; a negative
    // start counts as row 0.
    for (int r = std::max(start, 0); r < RowsInUse(); ++r) {
        for (int c = 0; c < CellsInUse(r); ++c) {
            if (EtykietyLiter[r][c]->Caption().empty()) {
                Context.Steering.Wiersz = r;
                Context.Steering.Kolumna = c;
                ShowCursor();
                return true;
            }
        }
    }
    // No empty cell: the cursor stays put, but CurLetter is still matched to it. The check skips
    // tasks without a cell to type in.
    if (HasOpenCell())
        CurLetter = EtykietyLiter[Context.Steering.Wiersz][Context.Steering.Kolumna];
    return false;
}

void TGapfillFormMain::ShowCursor()
{
    if (CurFrame != nullptr)
        CurFrame->Hide();
    // Clamping protects the array lookups below, so a column of -1 shows the cursor in column 0.
    // Context.Steering itself is not corrected.
    const int r = Context.Settings.Pojedyncze ? 0 : std::clamp(Context.Steering.Wiersz, 0, GridRows - 1);
    const int c = std::clamp(Context.Steering.Kolumna, 0, GridCells - 1);
    CurrentRow = r;
    CurFrame = Podswietlenia[r][c];
    CurLetter = EtykietyLiter[r][c];
    // The order sets the stacking: the frame lies lowest, the cell's box over it and the letter on
    // top. Another order would let the box cover the letter.
    CurFrame->BringToFront();
    Kratki[r][c]->BringToFront();
    CurLetter->BringToFront();
    CurFrame->Show();
    Repaint();
    UpdateKeyboardLetters(CurrentRow);
}

void TGapfillFormMain::UpdateKeyboardLetters(int r)
{
    if (Keyboard == nullptr)
        return;
    // Cleared before the early return, so a flag from an earlier row or task cannot linger when
    // the scramble is off.
    PoolEmpty = false;
    if (!Context.Settings.Rozsypanka || r < 0 || r >= RowsInUse())
        return;

    const AnsiString withoutCursorLetter = ScrambleSet(r, AnsiString());
    // With no letters left the set is a single space, so a size below 2 means there is nothing to
    // compare the cursor's letter with.
    const AnsiString cursorLetter
        = withoutCursorLetter.size() < 2 ? AnsiString() : CursorLetterStillNeeded(r);
    const AnsiString letters = cursorLetter.empty() ? withoutCursorLetter : ScrambleSet(r, cursorLetter);
    Keyboard->SetLetters(letters, false);
    if (Trim(letters).empty())
        PoolEmpty = true;
    PlaceKeyboardUnderGap(r);
}

AnsiString TGapfillFormMain::CursorLetterStillNeeded(int r) const
{
    // The letters still to be typed: those of the editable cells, less what the cells hold.
    std::vector<AnsiString> pool;
    for (int c = 0; c < CellsInUse(r); ++c) {
        // The argument orders differ: CzyOdkryta takes the row first, GetLitera the column first.
        if (!Context.Task.CzyOdkryta(r, c))
            pool.push_back(Context.Task.GetLitera(c, r));
    }
    for (int c = 0; c < CellsInUse(r); ++c) {
        if (Context.Task.CzyOdkryta(r, c))
            continue;
        // Removes one copy per typed cell, so repeated letters are counted: for oko with one o
        // typed, k and one o remain. A letter the word lacks removes nothing.
        auto used = std::find(pool.begin(), pool.end(), EtykietyLiter[r][c]->Caption());
        if (used != pool.end())
            pool.erase(used);
    }
    const int column = std::clamp(Context.Steering.Kolumna, 0, GridCells - 1);
    const AnsiString cur = EtykietyLiter[r][column]->Caption();
    // The cursor's letter counts only if another copy is still to be typed and the keyboard
    // currently offers it. In the oko example, a cursor on the typed o returns o.
    if (cur.empty() || std::find(pool.begin(), pool.end(), cur) == pool.end()
        || Keyboard->Letters().find(cur) == AnsiString::npos)
        return AnsiString();
    return cur;
}

void TGapfillFormMain::PlaceKeyboardUnderGap(int r)
{
    // Under the gap, kept on the screen.
    const float keysWidth = Keyboard->KeysWidth();
    // The gap runs from the end of the text before it to the start of the suffix: 300 and 420 give
    // a centre of 360, and keys 200 wide then start at 260.
    const int centre = (RowLabels[r]->Left() + RowLabels[r]->Width() + SuffixLabels[r]->Left()) / 2;
    int left = static_cast<int>(centre - keysWidth * 0.5f);
    if (left > ClientWidth() - keysWidth)
        left = static_cast<int>(ClientWidth() - keysWidth - 10);
    PParent->SetLeft(std::max(left, 0));
}

AnsiString TGapfillFormMain::ScrambleSet(int r, const AnsiString& extra) const
{
    // Guards the ZnakiWyrazow lookup below: a row outside the task yields a set built from no
    // letters and no captions.
    if (r < 0 || r >= Context.Task.LiczbaZdan())
        return ::ScrambleSet({}, {}, extra);
    std::vector<AnsiString> captions;
    for (int c = 0; c < CellsInUse(r); ++c)
        captions.push_back(EtykietyLiter[r][c]->Caption());
    return ::ScrambleSet(Context.Task.ZnakiWyrazow[r].Znaki, captions, extra);
}
