/*
 * Builds the exercise screen's control bar and switches it between its buttons and a status text.
 * BuildLayout frees the old controls, measures the bar through LayoutFrame, places icons and
 * buttons with BuildCentred or BuildRightPart, then adds the info box. The control pointers are
 * null where the current layout lacks a control, so calls for an absent clock or button do
 * nothing. ShowStatus hides the children and RestoreControls brings them back, with each child's
 * Tag telling which were hidden on purpose. Click handlers go in after BuildLayout, since a
 * rebuild frees the buttons that hold them.
 */
#include "controlbar/Untcontrolpanel.h"

#include "controlbar/BarColors.h"
#include "controlbar/BarMath.h"
#include "controlbar/Cclockmsz.h"
#include "controlbar/ControlButton.h"
#include "toolkit/FontFit.h"
#include "toolkit/Keys.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TButton.h"
#include "toolkit/TForm.h"
#include "toolkit/TGroupBox.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TRadioButton.h"
#include "toolkit/TShape.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// A TColor holds blue, green and red from the high byte to the low one, so 0x00FFFF is yellow and
// 0x0000FF, further down, is red.
constexpr TColor kButtonFace = 0x00FF00;
constexpr TColor kPressedFace = 0x00FFFF;
constexpr TColor kReleasedFace = 0xFFFFFF;
// No caption on any screen needs a font this large.
constexpr int kFontSizeLimit = 1000;
// A fit measures its text at this size first and scales from there.
constexpr int kReferenceSize = 10;
// Kept as the doubles they were written as: 100 x 0.42 must truncate to 41.
constexpr long double kButtonHeightShare = 0.42;
constexpr long double kOneHundredth = 0.01;

struct StatusKind {
    const char* textUtf8;
    TColor color;
};
// Indexed by the Status value, so the order must match StatusGood (0) to StatusDoneRight (4).
// StatusNone (5) has no entry; ShowStatus checks the range before it reads here.
constexpr StatusKind kStatusKinds[] = {
    { "DOBRZE", 0x008000 },
    { "ŹLE", 0x0000FF },
    { "MINĄŁ CZAS", 0x000000 },
    { "PROSZĘ POPRAWIĆ", 0x000000 },
    { "PRAWIDŁOWE WYKONANIE", 0x000000 },
};

struct NamedColor {
    const char* name;
    TColor color;
};
// Keyed by the component names MakeButton is given, not by captions. A button renamed there loses
// its fixed colour here and falls back to otherColor.
constexpr NamedColor kCaptionColors[] = {
    { "PTak", 0x008000 },
    { "PNie", 0x0000FF },
    { "PGotowe", 0xFF0000 },
    { "PDobrze", 0x008000 },
    { "PZle", 0x0000FF },
    { "PMinalCzas", 0xFF0000 },
    { "PDalej", 0xFF0000 },
    { "PNext", 0xFF0000 },
};

/// The caption colour a button of that name always gets, or otherColor.
TColor captionColor(const AnsiString& name, TColor otherColor)
{
    for (const auto& named : kCaptionColors) {
        if (name == named.name)
            return named.color;
    }
    return otherColor;
}

/// Shows or hides a control on purpose: its Tag marks it hidden (1) or not (0), so that
/// RestoreControls(false) after a status text keeps what was hidden this way.
void showMarked(TControl& control, bool visible)
{
    control.SetVisible(visible);
    control.SetTag(visible ? 0 : 1);
}

/// Runs f on every direct child of the bar that is a ControlButton, in child order.
template <class F>
void forEachButton(TWinControl& bar, F&& f)
{
    for (int i = 0; i < bar.ControlCount(); ++i) {
        if (auto* button = dynamic_cast<ControlButton*>(bar.Controls(i)))
            f(*button);
    }
}

bool isCentredLayout(int layout)
{
    return layout == 2 || (layout >= 10 && layout <= 14);
}

// Lays buttons out in rows inside a rectangle, each row sharing the width equally.
void placeRows(const std::vector<std::vector<ControlButton*>>& rows, const TRect& area, int gap)
{
    if (rows.empty())
        return;
    const int rowCount = static_cast<int>(rows.size());
    const int rowHeight = (area.Height() - gap * (rowCount - 1)) / rowCount;
    for (int r = 0; r < rowCount; ++r) {
        const auto& row = rows[r];
        const int n = static_cast<int>(row.size());
        if (n == 0)
            continue;
        const int cellWidth = (area.Width() - gap * (n - 1)) / n;
        const int top = area.Top + r * (rowHeight + gap);
        for (int c = 0; c < n; ++c)
            row[c]->SetBounds(area.Left + c * (cellWidth + gap), top, cellWidth, rowHeight);
    }
}

} // namespace

ControlPanel::ControlPanel(TComponent* owner, const AnsiString& archivePath)
    : TPanel(owner)
    , m_archive(archivePath)
{
    SetBevelWidth(1);
    SetBevelInner(bvRaised);
    SetBevelOuter(bvSpace);
    SetColor(kBarColor);
}

ControlPanel::~ControlPanel()
{
    // Done in the body, before the members are destroyed, because the clock was built on m_archive
    // and must go while that still exists.
    ClearControls();
}

void ControlPanel::ClearControls()
{
    // Ends because a deleted control leaves the bar's list. The info labels go with the box that
    // owns them, so they need no loop of their own.
    while (ControlCount() > 0)
        delete Controls(ControlCount() - 1);
    ForgetControls();
}

void ControlPanel::ForgetControls()
{
    // These pointers do not own their controls, and the rest of the class takes non-null to mean
    // alive. Leaving one set after ClearControls would let SetClickHandler or RemoveStatus touch
    // freed memory, so a new control pointer belongs in this list too.
    m_yes = m_no = m_done = m_right = m_wrong = m_timeUp = m_continue = m_next = nullptr;
    m_speaker = nullptr;
    m_clock = nullptr;
    m_statusLabel = nullptr;
    m_statusBox = nullptr;
    m_panelInfo = nullptr;
    m_infoLabels.fill(nullptr);
}

// The right part is a wide and starts at l0; r, t and b are its inner edges. The side margin is a
// share of a, the top margin a share of the height, and the bottom margin half the top one. For a
// bar of 1000 x 120 with a share of 40: a = 400, l0 = 600, r = 1000 - 24 = 976, t = 7 (from 7.2)
// and b = 116 (from 116.4).
ControlPanel::Frame ControlPanel::LayoutFrame() const
{
    const long double m = m_marginFactor;
    Frame f {};
    f.w = Width();
    f.h = Height();
    f.a = f.w * m_rightSharePercent / 100;
    f.l0 = f.w - f.a;
    f.r = TruncExact(f.w - f.a * m);
    f.t = TruncProduct(f.h, m);
    f.b = TruncExact(f.h - 0.5L * m * f.h);
    return f;
}

int ControlPanel::IconSide(const Frame& f, bool withSpeaker, bool withClock) const
{
    // The width is divided into one share for the buttons and one for each icon; the square icon
    // takes its share or the free height, whichever is smaller. With both icons and r = 976, l0 =
    // 600, a = 400: (376 - 48) / 3 is about 109.3, more than the 109 between t = 7 and b = 116, so
    // the side is 109. Without icons the result is -1, which PlaceIcons never uses.
    const int n = 1 + (withSpeaker ? 1 : 0) + (withClock ? 1 : 0);
    if (n <= 1)
        return -1;
    const long double m = m_marginFactor;
    const long double q = ((f.r - f.l0) - 2 * m * f.a) / n;
    return (f.b - f.t) >= q ? TruncExact(q) : f.b - f.t;
}

void ControlPanel::MakeClock(int side, int left, int top)
{
    m_clock = new CClock(this, m_archive);
    m_clock->SetParent(this);
    m_clock->SetSize(side);
    m_clock->SetLeft(left);
    m_clock->SetTop(top);
}

void ControlPanel::MakeSpeaker(int side, int left, int top)
{
    m_speaker = new TImage(this);
    m_speaker->SetParent(this);
    m_speaker->SetStretch(true);
    m_speaker->SetBounds(left, top, side, side);
    // The picture's name contains Polish letters, so it is converted from the source's UTF-8 to
    // code page 1250 before the archive looks it up.
    m_archive.LoadBitmap(Utf8ToCp1250("std\\_głośnik.bmp"), m_speaker, false);
}

int ControlPanel::PlaceIcons(const Frame& f, bool withSpeaker, bool withClock, int top)
{
    const long double m = m_marginFactor;
    const int s = IconSide(f, withSpeaker, withClock);
    // Moves leftwards past each icon and half a margin. From r = 976 with a side of 109 and a =
    // 400, the clock stands at 867 and r becomes 855; the speaker then stands at 746 and r becomes
    // 734, the right limit for the buttons.
    int r = f.r;
    if (withClock) {
        MakeClock(s, r - s, top);
        r = TruncExact(r - 0.5L * m * f.a - s);
    }
    if (withSpeaker) {
        MakeSpeaker(s, r - s, top);
        r = TruncExact(r - 0.5L * m * f.a - s);
    }
    return r;
}

ControlButton* ControlPanel::MakeButton(
    ControlButton*& slot, const char* name, const char* captionUtf8, bool centred)
{
    auto* button = new ControlButton(this);
    button->SetParent(this);
    button->SetName(name);
    button->SetCaption(Utf8ToCp1250(captionUtf8));
    // Both fonts are set because FitButtonFonts measures captions on the canvas font, and a size
    // means nothing there unless the typeface already matches.
    button->Font().SetName("Arial");
    button->Canvas().Font().SetName("Arial");
    button->SetColor(kButtonFace);
    // Only the centred layouts get press feedback. The handlers capture the bar itself, which is
    // sound because the bar owns the button and outlives it.
    if (centred) {
        button->OnMouseDown = [this](TObject* sender, TMouseButton b, TShiftState s, int x, int y) {
            ButtonMouseDown(sender, b, s, x, y);
        };
        button->OnMouseUp = [this](TObject* sender, TMouseButton b, TShiftState s, int x, int y) {
            ButtonMouseUp(sender, b, s, x, y);
        };
    }
    slot = button;
    return button;
}

void ControlPanel::BuildLayout(
    int layout, bool withSpeaker, bool withClock, int rightSharePercent, bool boldStatus, bool boldButtons)
{
    // Comes first so that no old control, status text included, survives into the new layout. An
    // unknown layout number therefore leaves the bar empty, though the share and bold settings are
    // still taken over.
    ClearControls();
    m_rightSharePercent = rightSharePercent < 10 ? 10 : rightSharePercent;
    m_boldStatus = boldStatus;
    m_boldButtons = boldButtons;
    if (layout < 0 || layout > 14)
        return;
    if (isCentredLayout(layout))
        BuildCentred(layout, withSpeaker, withClock);
    else
        BuildRightPart(layout, withSpeaker, withClock);
    BuildInfoBox();
}

void ControlPanel::BuildCentred(int layout, bool withSpeaker, bool withClock)
{
    const Frame f = LayoutFrame();
    // The returned edge is not used: the buttons here are placed from the middle of the bar and do
    // not make room for the icons.
    PlaceIcons(f, withSpeaker, withClock, f.t);

    // The first button stands in the middle, one seventh of the bar wide.
    ControlButton* primary = nullptr;
    if (layout == 10)
        primary = MakeButton(m_done, "PGotowe", "GOTOWE", true);
    else if (layout == 11 || layout == 13)
        primary = MakeButton(m_timeUp, "PMinalCzas", "MINĄŁ CZAS", true);
    else
        primary = MakeButton(m_continue, "PDalej", "DALEJ", true);
    // On a bar 1000 wide the button is 142 wide and starts at 500 - 71 = 429. The width has to be
    // set before the left edge, which is computed from it.
    primary->SetWidth(f.w / 7);
    primary->SetLeft(f.w / 2 - primary->Width() / 2);
    primary->SetTop(f.h / 16);

    // Layouts 10, 11 and 13 stack a pair to its right.
    ControlButton* upper = nullptr;
    ControlButton* lower = nullptr;
    if (layout == 10) {
        upper = MakeButton(m_yes, "PTak", "TAK", true);
        lower = MakeButton(m_no, "PNie", "NIE", true);
    } else if (layout == 11 || layout == 13) {
        upper = MakeButton(m_right, "PDobrze", "DOBRZE", true);
        lower = MakeButton(m_wrong, "PZle", "ŹLE", true);
    }
    if (upper) {
        upper->SetLeft(TruncExact(f.w * kOneHundredth + primary->Left() + primary->Width()));
        upper->SetTop(f.h / 16);
        upper->SetWidth(f.w / 8);
        lower->SetWidth(upper->Width());
        lower->SetLeft(upper->Left());
    }

    // Layouts 12 and 13 (with the speaker) and 14 put one more button to its left.
    ControlButton* left = nullptr;
    // Without the speaker, layout 12 is left with its middle button alone, the same as layout 2.
    if ((layout == 12 || layout == 13) && withSpeaker)
        left = MakeButton(m_next, "PNext", "NASTĘPNE", true);
    else if (layout == 14)
        left = MakeButton(m_timeUp, "PMinalCzas", "MINĄŁ CZAS", true);

    const int h = TruncProduct(f.h, kButtonHeightShare);
    // All captions are fitted to one eighth of the bar's width and one row's height, even that of
    // the wider, taller middle button, so the sizes stay alike across the group.
    FitButtonFonts(upper ? upper : primary, lower, upper ? primary : nullptr, left, f.w / 8, h);

    // Both branches cover the same span. For a height of 120, h is 50: the pair takes 7 to 57 and
    // 65 to 115, and a middle button beside it, or alone, runs from 7 to 115.
    const int spanTop = f.h / 16;
    const int spanBottom = f.h / 8 + h + h;
    if (upper) {
        upper->SetHeight(h);
        lower->SetHeight(h);
        upper->SetTop(f.h / 16);
        lower->SetTop(f.h / 8 + upper->Height());
        primary->SetTop(f.h / 16);
        primary->SetHeight(lower->Top() + lower->Height() - upper->Top());
    } else {
        primary->SetTop(spanTop);
        primary->SetHeight(spanBottom - spanTop);
    }
    if (left) {
        left->SetWidth(f.w / 8);
        // Read after the middle button has its final place, and after this button's own width is
        // set, since both enter the sum.
        left->SetLeft(TruncExact(primary->Left() - f.w * kOneHundredth - left->Width()));
        left->SetTop(primary->Top());
        left->SetHeight(primary->Height());
    }
}

void ControlPanel::BuildRightPart(int layout, bool withSpeaker, bool withClock)
{
    const Frame f = LayoutFrame();
    const long double m = m_marginFactor;
    const int gap = TruncProduct(f.a, 0.5L * m);
    const int left = f.l0 + TruncProduct(f.a, m);
    int right = f.r;
    int top = f.t;

    // Layouts 1 and 6 put the speaker above the first button and the clock above the
    // second; the others keep the icons at the right end of the right part.
    const bool iconsAbove = layout == 1 || layout == 6;
    if (iconsAbove && (withSpeaker || withClock)) {
        // The height splits into three rows, one for icons and two for buttons. With t = 7, b =
        // 116 and a gap of 10, the icons are (109 - 10) / 3 = 33 high and the buttons start at 50.
        // Each icon is centred in its own half, which stays empty if that icon is not wanted.
        const int rowHeight = (f.b - f.t - gap) / 3;
        const int half = (right - left - gap) / 2;
        const int side = rowHeight;
        if (withSpeaker)
            MakeSpeaker(side, left + (half - side) / 2, f.t);
        if (withClock)
            MakeClock(side, left + half + gap + (half - side) / 2, f.t);
        top = f.t + rowHeight + gap;
    } else {
        right = PlaceIcons(f, withSpeaker, withClock, f.t);
    }

    std::vector<std::vector<ControlButton*>> rows;
    // The braces are evaluated from left to right, so buttons are created, and become children of
    // the bar, in reading order. Layouts 0 and 1 hold the same buttons, as do 5 and 6; the members
    // of each pair differ in where the icons go.
    switch (layout) {
    case 0:
    case 1:
        rows = { { MakeButton(m_yes, "PTak", "TAK", false), MakeButton(m_no, "PNie", "NIE", false) },
            { MakeButton(m_done, "PGotowe", "GOTOWE", false) } };
        break;
    case 3:
        rows = { { MakeButton(m_continue, "PDalej", "DALEJ", false) } };
        break;
    case 4:
        rows = { { MakeButton(m_continue, "PDalej", "DALEJ", false),
            MakeButton(m_timeUp, "PMinalCzas", "MINĄŁ CZAS", false) } };
        break;
    case 5:
    case 6:
        rows = { { MakeButton(m_right, "PDobrze", "DOBRZE", false),
                     MakeButton(m_wrong, "PZle", "ŹLE", false) },
            { MakeButton(m_timeUp, "PMinalCzas", "MINĄŁ CZAS", false) } };
        break;
    case 7:
        rows = { { MakeButton(m_right, "PDobrze", "DOBRZE", false), MakeButton(m_wrong, "PZle", "ŹLE", false),
            MakeButton(m_timeUp, "PMinalCzas", "MINĄŁ CZAS", false) } };
        break;
    case 8:
        rows = { { MakeButton(m_right, "PDobrze", "DOBRZE", false),
                     MakeButton(m_wrong, "PZle", "ŹLE", false) },
            { MakeButton(m_timeUp, "PMinalCzas", "MINĄŁ CZAS", false) } };
        if (withSpeaker)
            rows[1].push_back(MakeButton(m_next, "PNext", "NASTĘPNE ZDANIE", false));
        break;
    case 9:
        rows = { { MakeButton(m_continue, "PDalej", "DALEJ", false) } };
        if (withSpeaker)
            rows[0].push_back(MakeButton(m_next, "PNext", "NASTĘPNE ZDANIE", false));
        break;
    // BuildLayout sends 2 and 10 to 14 to BuildCentred, so they do not arrive here. Returning
    // keeps rows.front() below from being called on an empty list.
    default:
        return;
    }
    // Must precede the font fit, which takes its limits from the first button's final size.
    placeRows(rows, TRect(left, top, right, f.b), gap);

    std::vector<ControlButton*> all;
    for (const auto& row : rows)
        all.insert(all.end(), row.begin(), row.end());
    // Pads with nulls so that all four arguments exist. Four is also the most a layout makes (8
    // with the speaker); a fifth button would be cut off here and keep an unfitted font.
    all.resize(4, nullptr);
    // The first row never has fewer buttons than the second, so its first button is as narrow as
    // any, and a caption size that suits it suits the others.
    const ControlButton* first = rows.front().front();
    FitButtonFonts(all[0], all[1], all[2], all[3], first->Width() * 9 / 10, first->Height() * 8 / 10);
}

void ControlPanel::BuildInfoBox()
{
    if (!InfoEnabled())
        return;
    CreateInfoPanel();
    static const char* const kRowCaptions[] = {
        "Moduł:", "Czas pracy:", "Czas do końca:", "Poziom trudności:", "Odp. poprawne:", "Odp. błędne:", ""
    };
    for (int row = 1; row <= 7; ++row)
        AddInfoRow(row, Utf8ToCp1250(kRowCaptions[row - 1]));
    // Has to follow the loop: the mode is applied only once all thirteen labels exist.
    ApplyInfoMode(m_infoMode);
    if (m_highContrast)
        ContrastInfoBox();
}

ControlButton* ControlPanel::SetClickHandler(int index, TNotifyEvent handler)
{
    // The position in this array is the index callers pass. Slot 3 belongs to the speaker, which
    // is no ControlButton and is handled separately; its null keeps the later indices in place.
    ControlButton* const targets[]
        = { m_right, m_wrong, m_timeUp, nullptr, m_continue, m_yes, m_no, m_done, m_next };
    if (index == 3) {
        if (m_speaker)
            m_speaker->OnClick = std::move(handler);
        return nullptr;
    }
    // The range is tested before the array is read. When this returns null the handler is dropped,
    // not kept for a later layout.
    if (index < 0 || index > 8 || !targets[index])
        return nullptr;
    targets[index]->OnClick = std::move(handler);
    return targets[index];
}

void ControlPanel::ShowStatus(int kind)
{
    if (m_statusLabel)
        RemoveStatus();
    // Hides directly and leaves the Tags alone, so RestoreControls can still tell a control hidden
    // for the status from one hidden on purpose. The label is created after this loop, or it would
    // be hidden as well.
    for (int i = 0; i < ControlCount(); ++i)
        Controls(i)->Hide();

    auto* label = new TLabel(this);
    label->SetVisible(false);
    label->SetParent(this);
    // The style first and the size it is measured at first: every size and style the label
    // passes through is a font to load.
    if (m_boldStatus)
        label->Font().SetStyle(fsBold);
    label->Font().SetName("Arial");
    label->Font().SetSize(kReferenceSize);
    label->SetAutoSize(true);
    label->SetCaption(Utf8ToCp1250("PROSZĘ POPRAWIĆ"));
    m_statusLabel = label;

    // The size is chosen on the longest usual text, whatever is shown: the largest that stays
    // inside both limits, below kFontSizeLimit (0 when even size 1 does not).
    const long double m = m_marginFactor;
    // The text may take 1 - 7 x 0.06 = 0.58 of the bar each way. A bar of 1000 x 120 gives limits
    // of 580 and 69, and the text must stay strictly below both.
    const int heightLimit = TruncExact(Height() - 7 * m * Height());
    const int widthLimit = TruncExact(Width() - 7 * m * Width());
    // Each trial changes the label's real font and relies on AutoSize to update its measures. The
    // last size tried need not be the one chosen, hence the SetSize around the search below.
    auto fits = [&](int size) {
        label->Font().SetSize(size);
        return label->Width() < widthLimit && label->Height() < heightLimit;
    };
    // Text that is 100 wide at size 10 suggests about 58 for a limit of 580. The smaller guess of
    // the two directions is taken, since both limits must hold; it is the search's starting point,
    // not its result.
    const int guess = std::min(ProportionalSize(kReferenceSize, label->Width(), widthLimit),
        ProportionalSize(kReferenceSize, label->Height(), heightLimit));
    label->Font().SetSize(LargestFittingSize(1, kFontSizeLimit - 1, guess, fits));

    label->Show();
    if (kind >= 0 && kind < 5) {
        label->SetCaption(Utf8ToCp1250(kStatusKinds[kind].textUtf8));
        label->Font().SetColor(kStatusKinds[kind].color);
    } else if (kind == StatusNone) {
        label->SetCaption(" ");
        label->Hide();
    }
    // Centred only now, because the new caption has changed the label's width.
    label->SetTop((Height() - label->Height()) / 2);
    label->SetLeft((Width() - label->Width()) / 2);
    if (m_highContrast)
        BoxStatus(kind);
}

void ControlPanel::RemoveStatus()
{
    // The box is freed even when there is no label. Clearing both pointers makes a second call
    // harmless, which RestoreControls depends on, as it calls this every time.
    delete m_statusBox;
    m_statusBox = nullptr;
    if (!m_statusLabel)
        return;
    m_statusLabel->Hide();
    delete m_statusLabel;
    m_statusLabel = nullptr;
}

void ControlPanel::RestoreControls(bool forceAll)
{
    // Must come before the loop: the status label is a child with no hidden mark, and the loop
    // would show it again.
    RemoveStatus();
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* control = Controls(i);
        if (forceAll) {
            control->Show();
            // Clearing the mark makes the change last. After HideClock, a forced restore shows the
            // clock, and later unforced ones show it too.
            control->SetTag(0);
        } else if (control->Tag() == 0) {
            control->Show();
        }
    }
}

void ControlPanel::SetClockFraction(float x)
{
    if (m_clock)
        m_clock->SetFraction(x);
}

void ControlPanel::HideClock()
{
    if (m_clock)
        showMarked(*m_clock, false);
}

void ControlPanel::ShowClock()
{
    // Takes effect at once, even while a status text is up; the same goes for SetButtonVisible.
    if (m_clock)
        showMarked(*m_clock, true);
}

void ControlPanel::SetControlsCursor(TCursor cursor)
{
    SetCursor(cursor);
    // Reaches the children present at this moment. Controls made afterwards, by a rebuild or by
    // ShowStatus, do not get this cursor from here.
    for (int i = 0; i < ControlCount(); ++i)
        Controls(i)->SetCursor(cursor);
}

int ControlPanel::AskTempo(int current)
{
    // The dialog and everything on it belong to the form, which is freed on return.
    std::unique_ptr<TForm> form(new TForm(this));
    form->SetBorderStyle(bsDialog);
    form->SetCaption("Przyspieszenie");
    form->SetBounds(0, 0, 200, 185);
    form->SetPosition(poScreenCenter);

    auto* label = new TLabel(form.get());
    label->SetParent(form.get());
    label->SetAutoSize(false);
    label->SetBounds(8, 8, 177, 20);
    label->SetCaption(Utf8ToCp1250("Określ tempo zadania:"));

    auto* group = new TGroupBox(form.get());
    group->SetParent(form.get());
    group->SetBounds(8, 28, form->Width() - 3 * 8, 85);
    group->SetCaption("Tempo");

    static const char* const kTempos[] = { "wolne (domyślne)", "normalne", "szybkie" };
    TRadioButton* radios[3] {};
    for (int i = 0; i < 3; ++i) {
        radios[i] = new TRadioButton(form.get());
        // The common parent makes the three buttons exclude one another, so marking one clears the
        // rest.
        radios[i]->SetParent(group);
        radios[i]->SetBounds(28, 18 + 20 * i, 140, 17);
        radios[i]->SetCaption(Utf8ToCp1250(kTempos[i]));
    }

    auto* ok = new TButton(form.get());
    ok->SetParent(form.get());
    ok->SetBounds(100, 120, 82, 30);
    ok->SetCaption("OK");
    ok->SetDefault(true);
    ok->SetModalResult(mrOk);

    // Guards the array index. With any other value no button starts marked, and OK then returns 0
    // unless the user picks one.
    const bool valid = current >= 1 && current <= 3;
    if (valid)
        radios[current - 1]->SetChecked(true);

    // Esc (or closing the window) leaves the pace as it was, as a dialog's Esc does; the
    // training goes on and takes the next Esc as its own.
    TForm* dialog = form.get();
    // Lets the form see keys before the focused control does, so Esc works wherever the focus is.
    // Zeroing the key stops it from being handled further.
    form->SetKeyPreview(true);
    form->OnKeyDown = [dialog](TObject*, WORD& key, TShiftState) {
        if (key != VK_ESCAPE)
            return;
        key = 0;
        dialog->SetModalResult(mrCancel);
    };
    if (form->ShowModal() == mrCancel)
        return valid ? current : 0;

    for (int i = 0; i < 3; ++i) {
        if (radios[i]->Checked())
            return i + 1;
    }
    return 0;
}

void ControlPanel::SetButtonsColor(TColor color)
{
    forEachButton(*this, [color](ControlButton& button) { button.SetColor(color); });
    Repaint();
}

void ControlPanel::SetButtonsFontColor(TColor otherColor)
{
    forEachButton(*this, [otherColor](ControlButton& button) {
        const TColor color = captionColor(button.Name(), otherColor);
        // Both fonts get the colour, as in MakeButton, so the button's font and its canvas font
        // stay in agreement.
        button.Font().SetColor(color);
        button.Canvas().Font().SetColor(color);
    });
    Repaint();
}

void ControlPanel::SetButtonsFrameWidth(int width)
{
    forEachButton(*this, [width](ControlButton& button) { button.SetFrameWidth(width); });
    Repaint();
}

void ControlPanel::SetButtonVisible(bool visible, const AnsiString& name)
{
    forEachButton(*this, [visible, &name](ControlButton& button) {
        // Compares the component name, such as "PTak", not the caption "TAK". A name the layout
        // lacks changes nothing.
        if (button.Name() == name)
            showMarked(button, visible);
    });
}

// The fitted size ends up in the canvas font alone; the button's own Font stays at size 1. Bold is
// applied before measuring because it widens the text.
void ControlPanel::FitButtonFonts(
    ControlButton* b1, ControlButton* b2, ControlButton* b3, ControlButton* b4, int maxWidth, int maxHeight)
{
    ControlButton* const buttons[] = { b1, b2, b3, b4 };
    for (ControlButton* b : buttons) {
        if (!b)
            continue;
        b->Canvas().Font().SetSize(1);
        b->Font().SetSize(1);
        if (m_boldButtons) {
            b->Canvas().Font().SetStyle(fsBold);
            b->Font().SetStyle(fsBold);
        }
    }
    // All captions grow in step, one point a pass; the pass in which the first one reaches a
    // limit is the last, and the buttons that still fitted in it have grown once more. So
    // with each caption's largest size inside the limits (below kFontSizeLimit) known, the
    // captions that reach it first end one point above it, the others two.
    int largest[4] {};
    int smallest = kFontSizeLimit;
    for (int i = 0; i < 4; ++i) {
        ControlButton* b = buttons[i];
        if (!b)
            continue;
        TCanvas& canvas = b->Canvas();
        // The added full stop leaves a little room beside the caption.
        const AnsiString text = b->Caption() + ".";
        auto fits = [&](int size) {
            canvas.Font().SetSize(size);
            TSize extent = canvas.TextExtent(text);
            return extent.cx < maxWidth && extent.cy < maxHeight;
        };
        canvas.Font().SetSize(kReferenceSize);
        const TSize extent = canvas.TextExtent(text);
        const int guess = std::min(ProportionalSize(kReferenceSize, extent.cx, maxWidth),
            ProportionalSize(kReferenceSize, extent.cy, maxHeight));
        largest[i] = LargestFittingSize(1, kFontSizeLimit - 1, guess, fits);
        smallest = std::min(smallest, largest[i]);
    }
    // Largest sizes of 14 and 20 give 15 and 16: at 15 the first caption reaches its limit, while
    // the second still fits and grows once more. The sizes must be set here in any case, as the
    // search leaves the canvas at its last trial.
    for (int i = 0; i < 4; ++i) {
        if (buttons[i])
            buttons[i]->Canvas().Font().SetSize(largest[i] > smallest ? smallest + 2 : smallest + 1);
    }
}

void ControlPanel::ButtonMouseDown(TObject* sender, TMouseButton, TShiftState, int, int)
{
    if (auto* button = dynamic_cast<ControlButton*>(sender))
        button->SetColor(kPressedFace);
}

void ControlPanel::ButtonMouseUp(TObject* sender, TMouseButton, TShiftState, int, int)
{
    // The colour after release is fixed; it does not return to the one the button had before the
    // press, whether from MakeButton or SetButtonsColor.
    if (auto* button = dynamic_cast<ControlButton*>(sender))
        button->SetColor(kReleasedFace);
}
