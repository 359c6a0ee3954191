#include "screen/Mainform.h"

// Input of the exercise form: the physical keyboard, mouse and touch on the letter cells,
// the control bar's buttons and the on-screen keyboard's notifiers, with the cursor moves
// and erasing. Answers are taken only while the task waits for them (StateAnswering); Esc
// and Pause steer the training in any state.

#include "controlbar/Untcontrolpanel.h"
#include "screen/AltLetters.h"
#include "screen/CursorMoves.h"
#include "screen/Kbdpanel.h"
#include "settings/Panelcont.h"
#include "toolkit/Keys.h"
#include "toolkit/MessageBoxFlags.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TApplication.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TLabel.h"
#include "toolkit/TShape.h"
#include "toolkit/TTimer.h"

namespace {

constexpr TColor kFrameKeyboard = 50886; // RGB 198, 198, 0

/// The modifiers of a key event, without the mouse buttons.
TShiftState Modifiers(TShiftState shift)
{
    return shift & (ssShift | ssAlt | ssCtrl);
}

bool IsLetterKey(WORD key)
{
    return key >= 'A' && key <= 'Z';
}

bool IsArrowKey(WORD key)
{
    return key == VK_LEFT || key == VK_UP || key == VK_RIGHT || key == VK_DOWN;
}

} // namespace

// ---- the physical keyboard ---------------------------------------------------------------

void TGapfillFormMain::FormKeyDown(TObject*, WORD& key, TShiftState shift)
{
    // Until the key is known to type a letter of its own, its character is not the patient's.
    KeyCharOwner = NextChar::OfLetterKey;
    if (TrainingOver)
        return;
    shift = Modifiers(shift);
    const bool ctrlOnly = shift == TShiftState(ssCtrl);
    // AltGr arrives as Ctrl+Alt: without Ctrl it counts as Alt.
    shift >> ssCtrl;
    if (TimerTics->Enabled())
        AutoStep = 0;
    if (key == VK_ESCAPE)
        EscapeKey();
    const std::int32_t state = Context.Task.Stan;
    if (state != StateAnswering && state != StatePaused)
        return;
    if (key == VK_PAUSE) {
        PauseKey();
        return;
    }
    if (state == StatePaused || TimerTics->Enabled() || !Context.Settings.Klawiatura)
        return;
    TakeKey(key, shift, ctrlOnly);
}

void TGapfillFormMain::TakeKey(WORD key, TShiftState shift, bool ctrlOnly)
{
    CAktualneCw& task = Context.Task;
    if (key != VK_DELETE)
        NotDelete = true;
    if (key != VK_BACK)
        NotBackspace = true;
    if (task.NawigacjaPanelu && Keyboard) {
        Keyboard->KeyDown(key, shift);
        if (key == VK_INSERT || key == VK_NUMPAD0)
            FocusKeyboard(false);
    }
    if (!task.NawigacjaPanelu && TakeLetterKey(key, shift))
        return;
    // The keys below type no letter; a letter that follows one came without a key.
    KeyCharOwner = NextChar::WithoutKey;
    // The keyboard takes each press once, so offering an arrow again is harmless; it keeps
    // the highlight moving when the press above only gave the keyboard its focus.
    if (IsArrowKey(key) && task.NawigacjaPanelu && Keyboard)
        Keyboard->KeyDown(key, shift);
    switch (key) {
    case VK_BACK:
        EraseBack();
        ShowCursor();
        return;
    case VK_RETURN:
        HandInAnswer();
        return;
    case VK_LEFT:
    case VK_OEM_COMMA:
        if (!task.NawigacjaPanelu && CursorLeft())
            ShowCursor();
        return;
    case VK_RIGHT:
    case VK_OEM_PERIOD:
        if (!task.NawigacjaPanelu && CursorRight())
            ShowCursor();
        return;
    case VK_UP:
        if (!PoolEmpty && Keyboard)
            task.NawigacjaPanelu = true;
        if (task.NawigacjaPanelu && Keyboard)
            Keyboard->Activate();
        return;
    case VK_DOWN:
        FocusKeyboard(false);
        task.NawigacjaPanelu = false;
        return;
    case VK_DELETE:
        EraseForward();
        ShowCursor();
        return;
    case VK_MULTIPLY:
        TempoKey();
        return;
    case VK_SPACE:
        // Space is no letter of an answer: with the spoken cue on it says the answer.
        SpeakCue();
        return;
    case VK_ADD:
        SkipTaskKey();
        return;
    case VK_F11:
        if (ctrlOnly)
            StartAutoMode();
        return;
    case VK_F12:
        if (ctrlOnly)
            ShowDiagnostics();
        return;
    default:
        // Any other key that types a character may carry a Polish letter of the layout.
        KeyCharOwner = task.NawigacjaPanelu ? NextChar::OfLetterKey : NextChar::OfOtherKey;
        return;
    }
}

bool TGapfillFormMain::TakeLetterKey(WORD key, TShiftState shift)
{
    if (!IsLetterKey(key))
        return false;
    // A held key repeats its key-down; the letter is taken once until a key is released.
    if (!LetterArmed)
        return true;
    LetterArmed = false;
    if (const char letter = KeyLetter(key, shift.Contains(ssAlt), shift.Contains(ssShift)))
        TypeLetter(letter);
    return true;
}

void TGapfillFormMain::FormKeyPress(TObject*, char& key)
{
    const NextChar owner = KeyCharOwner;
    KeyCharOwner = NextChar::WithoutKey;
    switch (owner) {
    case NextChar::OfLetterKey:
        // Letter keys type through FormKeyDown; their character (ą from AltGr+A) is not
        // typed a second time here.
        return;
    case NextChar::OfOtherKey:
        if (!IsAnswerLetter(key) || !LetterArmed)
            return;
        LetterArmed = false;
        TypeLetter(key);
        return;
    case NextChar::WithoutKey:
        TakeTextWithoutKey(key);
        return;
    }
}

bool TGapfillFormMain::TakesTypedText() const
{
    return !TrainingOver && Context.Task.Stan == StateAnswering && !TimerTics->Enabled()
        && Context.Settings.Klawiatura && !Context.Task.NawigacjaPanelu;
}

void TGapfillFormMain::TakeTextWithoutKey(char c)
{
    // No key goes down or up around such a letter, so the once-per-press rule of the keys
    // does not hold it back, nor does it hold back the keys.
    if (!IsAnswerLetter(c) || !TakesTypedText())
        return;
    // A typed letter ends a run of Backspace or Delete as any other key does.
    NotBackspace = true;
    NotDelete = true;
    TypeLetter(c);
}

void TGapfillFormMain::FormKeyUp(TObject*, WORD& key, TShiftState)
{
    if (TrainingOver || TimerTics->Enabled())
        return;
    LetterArmed = true;
    if (IsArrowKey(key) && Keyboard)
        Keyboard->KeyUp(key);
    if (key == VK_TAB && Context.Settings.Klawiatura && Keyboard)
        FocusKeyboard(!Context.Task.NawigacjaPanelu && !PoolEmpty);
    if (Keyboard)
        ColorCursorFrame(Keyboard->Focused());
}

// ---- typing, moving and erasing ------------------------------------------------------------

bool TGapfillFormMain::TypeLetter(char letter)
{
    if (!HasOpenCell() || !CurLetter)
        return false;
    CurLetter->SetCaption(AnsiString(1, letter));
    CurLetter->Show();
    CursorRight();
    ShowCursor();
    return true;
}

bool TGapfillFormMain::CursorLeft()
{
    const auto cell = PrevEditableCell(Context.Task, Context.Settings.Pojedyncze, Context.Steering);
    if (!cell)
        return false;
    Context.Steering = *cell;
    return true;
}

bool TGapfillFormMain::CursorRight()
{
    const auto cell = NextEditableCell(Context.Task, Context.Settings.Pojedyncze, Context.Steering);
    if (!cell)
        return false;
    Context.Steering = *cell;
    return true;
}

int TGapfillFormMain::CursorRow() const
{
    return Context.Settings.Pojedyncze ? 0 : Context.Steering.Wiersz;
}

bool TGapfillFormMain::CursorOnOpenCell() const
{
    return IsEditable(Context.Task, Context.Settings.Pojedyncze, CursorRow(), Context.Steering.Kolumna);
}

bool TGapfillFormMain::EraseBack()
{
    return Erase(NotBackspace, false);
}

bool TGapfillFormMain::EraseForward()
{
    return Erase(NotDelete, true);
}

bool TGapfillFormMain::Erase(bool& firstPress, bool forward)
{
    if (firstPress) {
        firstPress = false;
        // A task whose every letter is given leaves the cursor on a given cell; that letter stays.
        if (!CurLetter || !CursorOnOpenCell())
            return false;
        CurLetter->SetCaption("");
        return true;
    }
    if (!(forward ? CursorRight() : CursorLeft()))
        return false;
    ShowCursor();
    CurLetter->SetCaption("");
    return true;
}

void TGapfillFormMain::ColorCursorFrame(bool focused)
{
    const int r = CursorRow();
    const int c = Context.Steering.Kolumna;
    if (r < 0 || r >= GridRows || c < 0 || c >= GridCells || !Podswietlenia[r][c])
        return;
    Podswietlenia[r][c]->Pen().SetColor(focused ? kFrameKeyboard : TaskControls::CursorFrameColor);
}

void TGapfillFormMain::FocusKeyboard(bool focused)
{
    if (!Keyboard)
        return;
    Context.Task.NawigacjaPanelu = focused;
    if (focused)
        Keyboard->Activate();
    else
        Keyboard->Deactivate();
}

void TGapfillFormMain::HandInAnswer()
{
    for (const char* button : { "PTak", "PNie", "PGotowe" })
        Bar->SetButtonVisible(false, button);
    if (CurFrame)
        CurFrame->Hide();
    if (Keyboard) {
        FocusKeyboard(false);
        ColorCursorFrame(false);
    }
    Context.Task.Stan = StateAwaitingCheck;
    Context.Task.Odliczanie = 1 / Tempo;
}

void TGapfillFormMain::ShowDiagnostics()
{
    const CProperties& settings = Context.Settings;
    AnsiString text = Utf8ToCp1250("\nPoziom = \t");
    text += settings.Zestaw ? AnsiString("---") : IntToStr(settings.Poziom + 1);
    text += Utf8ToCp1250("\nNr ćwicz = \t") + IntToStr(Context.DrawnIndex + 1);
    text += "\nLosowane = \t" + CGapfiller::DrawnMap(Losowane);
    text += "\nKategoria = \t";
    if (settings.Zestaw) {
        const TComboBox* sets = GapfillPanelForm ? GapfillPanelForm->CBKategoria : nullptr;
        text += (sets ? sets->Text() : AnsiString()) + " (" + IntToStr(settings.Kategoria + 1) + ")";
    } else {
        text += "---";
    }
    text += "\nObrazek = \t" + Context.Task.NazwaObrazka;
    Application->MessageBox(text, Application->Title(), MB_OK | MB_ICONINFORMATION);
}

// ---- mouse and touch on the cells ----------------------------------------------------------

void TGapfillFormMain::LabelMouseDown(TObject* sender, TMouseButton button, TShiftState, int, int)
{
    StopAutoMode(); // a click ends the automatic mode, if it runs
    const CProperties& settings = Context.Settings;
    CAktualneCw& task = Context.Task;
    if (!(settings.Mysz || settings.Ekran) || task.Stan != StateAnswering)
        return;
    const CSterowanie old = Context.Steering;
    for (int r = 0; r < RowsInUse(); ++r) {
        for (int c = 0; c < CellsInUse(r); ++c) {
            if (EtykietyLiter[r][c] != sender)
                continue;
            if (task.CzyOdkryta(r, c))
                return;
            Context.Steering = CSterowanie { r, c };
            CurLetter = EtykietyLiter[r][c];
            const bool moved = r != old.Wiersz || c != old.Kolumna;
            if (moved && !task.NawigacjaPanelu) {
                ShowCursor();
                if (Keyboard)
                    ColorCursorFrame(Keyboard->Focused());
                return;
            }
            if (button == mbRight)
                CurLetter->SetCaption("");
            // With the keyboard's focus a click on a cell types the highlighted key into it.
            if (task.NawigacjaPanelu && Keyboard)
                Keyboard->KeyDown(VK_INSERT, {});
            else
                ShowCursor();
            return;
        }
    }
}

// ---- the on-screen keyboard's notifiers ----------------------------------------------------

void TGapfillFormMain::BPressNotifierClick(TObject*)
{
    if (Context.Task.Stan != StateAnswering || !Keyboard)
        return;
    const AnsiString text = LowerCase(Keyboard->CurrentLetter());
    if (text.size() == 1 || text.size() == 2) {
        for (char letter : text)
            TypeLetter(letter);
    }
    FocusKeyboard(false);
    ColorCursorFrame(false);
}

void TGapfillFormMain::BEscapeNotifierClick(TObject*)
{
    FocusKeyboard(false);
    Context.Task.NawigacjaPanelu = false;
    ColorCursorFrame(false);
}

void TGapfillFormMain::BActiveNotifierClick(TObject*)
{
    if (Context.Task.Stan != StateAnswering || !Keyboard)
        return;
    FocusKeyboard(true);
    ColorCursorFrame(true);
}

// ---- the control bar's buttons -------------------------------------------------------------

void TGapfillFormMain::SBTakClick(TObject*)
{
    StopAutoMode(); // a click ends the automatic mode, if it runs
    if (!Context.Settings.Mysz)
        return;
    // "TAK" chooses the highlighted key of the on-screen keyboard.
    if (Context.Task.NawigacjaPanelu && Keyboard)
        Keyboard->KeyDown(VK_INSERT, {});
    if (Keyboard)
        ColorCursorFrame(Keyboard->Focused());
}

void TGapfillFormMain::SBNieClick(TObject*)
{
    StopAutoMode(); // a click ends the automatic mode, if it runs
    if (!Context.Settings.Mysz || Context.Task.NawigacjaPanelu)
        return;
    if (HasOpenCell() && CurLetter) {
        CurLetter->SetCaption("");
        // Smooth erasing: repeated presses erase the answer backwards, cell by cell.
        if (Context.Settings.PlynneKasowanie)
            CursorLeft();
        ShowCursor();
    }
    if (Keyboard)
        ColorCursorFrame(Keyboard->Focused());
}

void TGapfillFormMain::SBGotoweClick(TObject*)
{
    Bar->SetButtonVisible(false, "PGotowe");
    StopAutoMode(); // a click ends the automatic mode, if it runs
    HandInAnswer();
}
