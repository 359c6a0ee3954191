/*
 * Builds the exercise form in code and ties its life to single trainings. The constructor makes
 * the lasting controls and loads the material; on failure it only sets MaterialFailed, which makes
 * showing or resizing the form close it. FormShow then creates what one training needs (bar,
 * cells, picture frame), maximises the form, applies the settings and starts the countdown timer.
 * FormClose stops the timers, delivers the results and deletes those objects again, so the form
 * can be shown anew. FormResize recomputes the row geometry and puts the task back to its starting
 * state.
 */
#include "screen/Mainform.h"

#include "speech/SpokenWords.h"

// The exercise form itself: its components, construction, showing, resizing, painting and
// closing. A task on the screen is in MainformTask.cpp; input, checking, the training flow
// and the automatic run mode have their own files.

#include "controlbar/Infopanel.h"
#include "controlbar/Untcontrolpanel.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/SoundPlayer.h"
#include "screen/ExerciseScale.h"
#include "screen/Kbdpanel.h"
#include "settings/Panelcont.h"
#include "toolkit/Colors.h"
#include "toolkit/DateTime.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TApplication.h"
#include "toolkit/TButton.h"
#include "toolkit/TCheckBox.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TPanel.h"
#include "toolkit/TScreen.h"
#include "toolkit/TShape.h"
#include "toolkit/TTimer.h"

#include <algorithm>
#include <cmath>

namespace {

// A TColor keeps red in the lowest byte and blue in the highest: 164 * 65536 + 210 * 256 + 125 =
// 10801789.
constexpr TColor kFormColor = 10801789;       // RGB 125, 210, 164
constexpr TColor kGapColor = 11133817;        // RGB 121, 227, 169
constexpr TColor kCellColor = 15531007;       // RGB 255, 251, 236
constexpr TColor kPictureFrameColor = 0x8000; // RGB 0, 128, 0

/// Seconds since 1970 on the application's clock, so a headless run draws the same tasks
/// every time.
std::uint32_t CalendarSeconds()
{
    constexpr double UnixEpoch = 25569.0; // 1970-01-01 as a day count
    // A day count cannot hold most seconds exactly in binary, so the product is rounded, not cut:
    // 25570.5 gives 1.5 * 86400 = 129600.
    return static_cast<std::uint32_t>(std::llround((Now() - UnixEpoch) * 86400.0));
}

// Owner and parent are separate on purpose: the owner frees the label, while the parent is the
// control it is shown in.
TLabel* MakeLabel(TComponent* owner, TWinControl* parent, const AnsiString& name)
{
    auto* label = new TLabel(owner);
    label->SetName(name);
    label->SetParent(parent);
    return label;
}

// An invisible button used as an event channel: code raises it with Click(), as TKbdPanel does
// with its notifiers, and the OnClick set by the caller receives it.
TButton* MakeNotifier(TGapfillFormMain* form, const char* name, bool enabled, int tabOrder)
{
    auto* button = new TButton(form);
    button->SetName(name);
    button->SetParent(form);
    button->SetVisible(false);
    button->SetEnabled(enabled);
    button->SetTabOrder(tabOrder);
    return button;
}

TTimer* MakeTimer(TComponent* owner, const char* name, bool enabled, unsigned interval, TNotifyEvent handler)
{
    auto* timer = new TTimer(owner);
    timer->SetName(name);
    timer->SetEnabled(enabled);
    timer->SetInterval(interval);
    timer->OnTimer = std::move(handler);
    return timer;
}

} // namespace

// Default visibility keeps the symbol exported from a shared library even when the build hides
// symbols. It starts null, so a user must expect no form.
__attribute__((visibility("default"))) TGapfillFormMain* GapfillFormMain = nullptr;

TGapfillFormMain::TGapfillFormMain(TComponent* owner)
    : TForm(owner)
{
    CreateComponents();
    // Only a result of 1 counts as success. After a failure the row arrays and Summary below are
    // never set, so code that uses them has to test MaterialFailed first, as FormShow and
    // FormResize do.
    if (Context.LoadMaterial() != 1) {
        MaterialFailed = true;
        return;
    }
    // These arrays copy the pointers, so they can be filled only after CreateComponents has made
    // the controls. They let the rows be handled by index.
    RowLabels = { LZdanie0, LZdanie1, LZdanie2, LZdanie3 };
    GapShapes = { SWyraz0, SWyraz1, SWyraz2, SWyraz3 };
    SuffixLabels = { LSpec0, LSpec1, LSpec2, LSpec3 };
    // Without an exercise there is no picture to look for, and the module is refused.
    if (Context.HasExercises())
        Context.CheckResources();
    // Made once and kept for the life of the form, unlike the bar, which each showing creates
    // afresh.
    Summary = new InfoPanel(this);
    Summary->SetParent(this);
    Summary->Hide();
    Srand(CalendarSeconds());
}

TGapfillFormMain::~TGapfillFormMain()
{
    // The controls belong to the form, which frees them before the context goes.
    DestroyComponents();
}

void TGapfillFormMain::CreateComponents()
{
    SetName("GapfillFormMain");
    SetBorderStyle(bsNone);
    SetClientWidth(791);
    SetClientHeight(498);
    SetColor(kFormColor);
    Font().SetName("Arial");
    Font().SetHeight(-37);
    SetCaption("GapfillFormMain");
    // With key preview the form's own key handlers run before those of the focused control.
    SetKeyPreview(true);

    LInfo = MakeLabel(this, this, "LInfo");
    LInfo->SetAutoSize(false);
    LInfo->SetBounds(0, 0, 791, 82);
    LInfo->SetAlignment(taCenter);
    LInfo->SetLayout(tlCenter);
    LInfo->Font().SetName("Arial");
    LInfo->Font().SetHeight(-17);
    LInfo->SetCaption("LInfo");

    CenterPanel = new TPanel(this);
    CenterPanel->SetName("CenterPanel");
    CenterPanel->SetParent(this);
    CenterPanel->SetAlign(alClient);
    CenterPanel->SetBevelOuter(bvNone);
    CenterPanel->SetColor(kFormColor);
    CenterPanel->SetCaption("");

    // Must follow the creation of CenterPanel, which is the parent of the controls made there.
    CreateTaskComponents();

    BPressNotifier = MakeNotifier(this, "BPressNotifier", false, 1);
    BPressNotifier->OnClick = [this](TObject* sender) { BPressNotifierClick(sender); };
    BEscapeNotifier = MakeNotifier(this, "BEscapeNotifier", false, 3);
    BEscapeNotifier->OnClick = [this](TObject* sender) { BEscapeNotifierClick(sender); };
    BActiveNotifier = MakeNotifier(this, "BActiveNotifier", true, 2);
    BActiveNotifier->OnClick = [this](TObject* sender) { BActiveNotifierClick(sender); };

    TimerSec = MakeTimer(this, "TimerSec", false, 1000, [this](TObject* sender) { TimerSecTimer(sender); });
    TimerOpoznienie = MakeTimer(
        this, "TimerOpoznienie", true, 150, [this](TObject* sender) { TimerOpoznienieTimer(sender); });
    TimerTics = MakeTimer(this, "TimerTics", false, 400, [this](TObject* sender) { TimerTicsTimer(sender); });
    SpeechTimer = MakeTimer(this, "SpeechTimer", false, 10, [this](TObject*) { PlaySpokenCue(); });

    // The handlers are attached last, so the size and property changes above cannot call into a
    // form whose controls do not all exist yet.
    OnShow = [this](TObject* sender) { FormShow(sender); };
    OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };
    OnKeyDown = [this](TObject* sender, WORD& key, TShiftState shift) { FormKeyDown(sender, key, shift); };
    OnKeyUp = [this](TObject* sender, WORD& key, TShiftState shift) { FormKeyUp(sender, key, shift); };
    OnKeyPress = [this](TObject* sender, char& key) { FormKeyPress(sender, key); };
    OnResize = [this](TObject* sender) { FormResize(sender); };
    OnPaint = [this](TObject* sender) { FormPaint(sender); };
}

void TGapfillFormMain::CreateTaskComponents()
{
    LWyraz = MakeLabel(this, CenterPanel, "LWyraz");
    LWyraz->SetAlignment(taCenter);
    LWyraz->SetAnchors(akLeft | akRight | akBottom);
    LWyraz->SetColor(clBlue);
    LWyraz->Font().SetName("Arial");
    LWyraz->Font().SetHeight(-29);
    LWyraz->Font().SetColor(clRed);
    LWyraz->SetTransparent(true);
    LWyraz->SetLayout(tlCenter);

    LDobrzeZle = MakeLabel(this, CenterPanel, "LDobrzeZle");
    LDobrzeZle->SetAutoSize(false);
    LDobrzeZle->SetBounds(320, 440, 222, 49);
    LDobrzeZle->SetAlignment(taCenter);
    LDobrzeZle->SetCaption("Dobrze");
    LDobrzeZle->Font().SetName("Arial");
    LDobrzeZle->Font().SetHeight(-53);
    LDobrzeZle->SetTransparent(true);
    LDobrzeZle->SetLayout(tlCenter);

    Image = new TImage(this);
    Image->SetName("Image");
    Image->SetParent(CenterPanel);
    // The picture fills its square as far as its shape allows, centred in it.
    Image->SetProportional(true);
    Image->SetStretch(true);
    Image->SetCenter(true);

    // Pointers to the named members let one loop create them all: r = 2 fills LZdanie2, SWyraz2
    // and LSpec2. Four are listed per array, so a larger GridRows needs more members here;
    // otherwise the loop would write through a null entry.
    std::array<TLabel**, GridRows> before { &LZdanie0, &LZdanie1, &LZdanie2, &LZdanie3 };
    std::array<TShape**, GridRows> gaps { &SWyraz0, &SWyraz1, &SWyraz2, &SWyraz3 };
    std::array<TLabel**, GridRows> after { &LSpec0, &LSpec1, &LSpec2, &LSpec3 };
    for (int r = 0; r < GridRows; ++r) {
        TLabel* beforeGap = MakeLabel(this, CenterPanel, "LZdanie" + std::to_string(r));
        beforeGap->SetAlignment(taRightJustify);
        beforeGap->SetTransparent(true);
        beforeGap->SetLayout(tlCenter);
        *before[r] = beforeGap;

        auto* gap = new TShape(this);
        gap->SetName("SWyraz" + std::to_string(r));
        gap->SetParent(CenterPanel);
        gap->SetAnchors(akTop | akRight);
        gap->Brush().SetColor(kGapColor);
        *gaps[r] = gap;

        TLabel* afterGap = MakeLabel(this, CenterPanel, "LSpec" + std::to_string(r));
        afterGap->SetAutoSize(false);
        afterGap->SetWidth(127);
        afterGap->SetHeight(42);
        afterGap->SetTransparent(true);
        afterGap->SetLayout(tlCenter);
        *after[r] = afterGap;
    }

    PParent = new TPanel(this);
    PParent->SetName("PParent");
    PParent->SetParent(CenterPanel);
    PParent->SetBounds(0, 0, 791, 16);
    PParent->SetAlign(alCustom);
    PParent->SetAnchors(akTop);
    PParent->SetBevelOuter(bvNone);
    PParent->SetParentColor(true);
    PParent->SetCaption("");
}

// ---- the cell controls of a training -----------------------------------------------------------

void TGapfillFormMain::CreateCells()
{
    // Each cell is three controls of its own, made in stacking order: highlight frame, box, then
    // the transparent letter on top. Only the letter has a mouse handler. All start hidden.
    for (int r = 0; r < GridRows; ++r) {
        for (int c = 0; c < GridCells; ++c) {
            auto* frame = new TShape(this);
            frame->SetParent(CenterPanel);
            frame->Hide();
            frame->Brush().SetColor(kCellColor);
            frame->Pen().SetWidth(8);
            frame->Pen().SetColor(TaskControls::CursorFrameColor);
            Podswietlenia[r][c] = frame;

            auto* box = new TShape(this);
            box->SetParent(CenterPanel);
            box->Hide();
            box->Brush().SetColor(kCellColor);
            Kratki[r][c] = box;

            auto* letter = new TLabel(this);
            letter->SetParent(CenterPanel);
            letter->Hide();
            letter->SetAutoSize(false);
            letter->SetTransparent(true);
            letter->SetAlignment(taCenter);
            letter->SetLayout(tlCenter);
            letter->OnMouseDown = [this](TObject* sender, TMouseButton button, TShiftState shift, int x,
                                      int y) { LabelMouseDown(sender, button, shift, x, y); };
            EtykietyLiter[r][c] = letter;
        }
    }
    RamkaObrazka = new TShape(this);
    RamkaObrazka->SetParent(CenterPanel);
    RamkaObrazka->Pen().SetColor(kPictureFrameColor);
    RamkaObrazka->Pen().SetWidth(8);
    // Filled with the panel's own colour, so that only the green border stands out.
    RamkaObrazka->Brush().SetColor(CenterPanel->Color());
    // Created after the other controls, it would otherwise lie over the picture and the cells.
    RamkaObrazka->SendToBack();
}

void TGapfillFormMain::FreeCells()
{
    // Deleting a null pointer does nothing, and each entry is set to null afterwards, so a
    // repeated call or a partly filled grid does no harm.
    for (int r = 0; r < GridRows; ++r) {
        for (int c = 0; c < GridCells; ++c) {
            delete Podswietlenia[r][c];
            delete Kratki[r][c];
            delete EtykietyLiter[r][c];
            Podswietlenia[r][c] = nullptr;
            Kratki[r][c] = nullptr;
            EtykietyLiter[r][c] = nullptr;
        }
    }
    // Cleared together with the cells, so that none of them is left pointing at a freed control.
    CurLetter = nullptr;
    CurBox = nullptr;
    CurFrame = nullptr;
}

AnsiString TGapfillFormMain::ArchivePath()
{
    return (HostProgramFolder() / CGapfiller::ArchiveName).string();
}

// ---- show, resize, paint, close ------------------------------------------------------------------

void TGapfillFormMain::FormShow(TObject*)
{
    if (MaterialFailed) {
        Close();
        return;
    }
    // The bar's owner is the form's owner, not the form itself; FormClose deletes it explicitly.
    Bar = new ControlPanel(Owner(), ArchivePath());
    Bar->SetParent(this);
    Bar->Hide();
    Context.StartTraining();
    Keyboard = nullptr;
    // A provisional pace that is valid as a divisor until the settings are read further down.
    Tempo = 1;
    DisplayStart = Time();
    // A training starts unbroken; without this an Esc of the previous one would be
    // reported again.
    UserBreak = false;
    // Cells stored before a failure remain in the arrays, where FreeCells finds them.
    try {
        CreateCells();
    } catch (const std::exception&) {
        ShowMessage(Utf8ToCp1250("Błąd alokacji pamięci!"));
        Close();
        return;
    }
    // Beyond the screens the exercise was made for, it keeps its proportions: laid out on
    // the design screen's units and painted larger (the desktop's own scale where it asks for
    // more).
    SetFullScreenScale(ExerciseScale(Screen->Width(), Screen->Height(), Application->PixelScale()));
    // Setting the state the window already has would bring no size change, so the layout is then
    // run by hand. The cells must exist by now, because FormResize goes through their frames.
    if (WindowState() == wsMaximized)
        FormResize(this);
    else
        SetWindowState(wsMaximized);
    // Maximised, the form counts in the units it paints at.
    Summary->PlaceOnScreen(ScreenExtent());
    // The bar, the cursor, the pace and the level below all read Context.Settings, so this call
    // has to stay ahead of them.
    Context.SpisanieUstawien();
    BuildBar();
    CenterPanel->Hide();
    // On a touch screen the pointer only gets in the way; the host restores it if it wants.
    if (Context.Settings.Ekran)
        Screen->SetCursor(crNone);
    Bar->Show();

    TrainingOver = false;
    // The pace divides countdowns; a settings panel without a chosen pace means slow.
    Tempo = std::clamp(Context.Settings.Tempo, 1, 3);
    // The setting counts from zero and the level from one: 0 becomes level 1.
    StartLevel = Context.Settings.Poziom + 1;
    Losowane.fill(0);
    LayoutScreen();
    InfoFont();
    LInfo->SetCaption(Utf8ToCp1250("Proszę wpisać brakujące litery."));
    // Played asynchronously, so the countdown below starts while the sentence is still being
    // spoken.
    if (Context.Settings.InformacjaSluchowa)
        Context.Archive.PlayWave(Utf8ToCp1250("Proszę wpisać brakujące litery.wav"), SND_ASYNC, false);
    // The countdown and the state are set before the timer is enabled, so the first tick finds
    // both ready.
    Context.Task.Odliczanie = 5;
    Context.Task.Stan = StateStart;
    TimerSec->SetEnabled(true);
}

void TGapfillFormMain::BuildBar()
{
    // The bar takes the bottom eighth. The same rounded quotient gives both top and height, so no
    // gap is left: a height of 1083 gives 135 and a top of 948, and 948 + 135 = 1083.
    Bar->SetBounds(0, ClientHeight() - ClientHeight() / 8, ClientWidth(), ClientHeight() / 8);
    Bar->SetInfoMode(Context.Settings.InfoNaPasku);
    Bar->SetHighContrast(Context.Settings.WysokiKontrast);
    // The settings panel may not exist; the null test comes first, and the bar then has no clock.
    const bool clock = GapfillPanelForm != nullptr && GapfillPanelForm->CkCzasReakcji->Checked();
    const bool speaker = SpokenCueReady();
    Bar->BuildLayout(10, speaker, clock, clock ? 40 : 30, true, true);
    Bar->SetControlsCursor(Cursor());
    Bar->SetInfoText(1, "Zapel., pis.");
    // 255 is pure red, as red is the lowest byte of a TColor.
    Bar->SetButtonsFontColor(255);
    Bar->SetButtonsColor(clWhite);
    Bar->SetButtonsFrameWidth(3);
    Bar->SetClickHandler(5, [this](TObject* sender) { SBTakClick(sender); });
    Bar->SetClickHandler(6, [this](TObject* sender) { SBNieClick(sender); });
    Bar->SetClickHandler(7, [this](TObject* sender) { SBGotoweClick(sender); });
    // Button 3 gets a handler only when the layout above was built with a speaker.
    if (speaker)
        Bar->SetClickHandler(3, [this](TObject*) { SpeakCue(); });
    Bar->ShowStatus(ControlPanel::StatusNone);
}

void TGapfillFormMain::FormClose(TObject*, TCloseAction&)
{
    // Timers stop before anything is deleted, so that no tick can reach a freed control or the
    // released speech object.
    TimerSec->SetEnabled(false);
    // A closed form takes no ticks: the animation and the automatic mode stop with it.
    TimerOpoznienie->SetEnabled(false);
    TimerTics->SetEnabled(false);
    SpeechTimer->SetEnabled(false);
    Speech.reset();
    SpokenCueProblemSaid = false;
    // Results go out while the cells, the keyboard and the bar still exist.
    DeliverResults();
    FreeCells();
    delete Keyboard;
    Keyboard = nullptr;
    delete RamkaObrazka;
    RamkaObrazka = nullptr;
    // The pointer is set to null as well, because FormResize tests it to learn whether there is a
    // bar.
    delete Bar;
    Bar = nullptr;
}

void TGapfillFormMain::FormResize(TObject*)
{
    // Size changes before the form is shown are ignored; FormShow brings about the layout itself.
    if (!Visible())
        return;
    // Without material the row arrays were never filled, and the loop below would use their
    // labels.
    if (MaterialFailed) {
        Close();
        return;
    }
    LWyraz->Hide();
    const int H = Height();
    // The space under the picture, less 4, is split into six bands, of which the rows take the
    // first ones. With H = 1080, a picture top of 20 and height of 400, b = 656 / 6 = 109, so row
    // 0 starts at 420 and row 1 at 529.
    const int b = (H - PictureRect.Height - PictureRect.Top - 4) / 6;
    for (int r = 0; r < GridRows; ++r) {
        RowRects[r] = CPolozenia { PictureRect.Height + PictureRect.Top + r * b, 0, Width(), b };
        RowLabelRects[r] = CPolozenia { 5, 0, 0, b / 2 };
        RowLabelRects[r].Zastosuj(RowLabels[r]);
        // Frames exist only between CreateCells and FreeCells, while a resize may come at other
        // times, hence the null test.
        for (TShape* frame : Podswietlenia[r]) {
            if (frame != nullptr)
                frame->SetParent(CenterPanel);
        }
    }
    LInfo->SetWidth(Width());
    LInfo->SetTop((Height() - LInfo->Height()) / 2);
    // Likewise, the bar exists only from show to close.
    if (Bar != nullptr)
        Bar->SetButtonVisible(false, "PGotowe");
    LDobrzeZle->SetWidth(Width());
    LDobrzeZle->SetLeft(0);
    LDobrzeZle->Hide();
    // Called directly for its effect on DrawnIndex; it paints nothing.
    FormPaint(this);
    // Whatever the task was doing, it starts again when the countdown next runs out.
    Context.Task.Stan = StateStart;
}

void TGapfillFormMain::FormPaint(TObject*)
{
    // While the seconds timer runs, a repaint must not disturb the index; with the timer stopped,
    // it goes back to 0.
    if (!TimerSec->Enabled())
        Context.DrawnIndex = 0;
}
