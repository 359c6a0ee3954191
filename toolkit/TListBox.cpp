/*
 * Keeps a scrolling list of lines with one mark, and turns keys, mouse and wheel into changes of
 * two numbers, m_itemIndex and m_top. User input that marks a line goes through ChooseItem, which
 * fires the events, whereas SetItemIndex works silently. Geometry is not stored: line height,
 * visible lines, scroll bar parts and thumb are worked out afresh from the font, the bounds and
 * the line count at each call. Whatever changes one of these must therefore bring m_top back
 * within 0 to MaxTop.
 */
#include "toolkit/TListBox.h"

#include "toolkit/Frame3D.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TGraphic.h"
#include "toolkit/TextCut.h"

#include <algorithm>

namespace {

constexpr int kScrollBarWidth = 16;
constexpr int kMinThumb = 8;
constexpr int kWheelLines = 3;
constexpr int kTextGap = 4;
// Lighter than the face, so the thumb stands out of its track.
constexpr TColor kTrackColor = RGB(236, 234, 230);

// The first character of a line as the CP1250 letter typed to reach it, lower case.
char FirstLetter(const std::string& text, TextCode code)
{
    if (text.empty())
        return 0;
    if (code == TextCode::Cp1250)
        return LowerChar(text[0]);
    // A UTF-8 character takes at most four bytes, so the start of the line is enough and the rest
    // need not be converted.
    AnsiString const first
        = Utf8ToCp1250(text.substr(0, CharStart(text, std::min<std::size_t>(4, text.size()), code)));
    // 0 means no letter; KeyPress drops bytes up to 0x20, so it does not search for it.
    return first.empty() ? 0 : LowerChar(first[0]);
}

// The graphic's size scaled to fit a square of `side`, never enlarged, centred in it.
TRect FitSquare(const TGraphic& graphic, int left, int top, int side)
{
    // The graphic must have a width and height above zero, as both divide here. For a side of 48,
    // a 100 x 50 picture scales by 0.48 to 48 x 24 and stands 12 pixels down, while a 40 x 20 one
    // keeps its size.
    double const scale = std::min({ 1.0, double(side) / graphic.Width(), double(side) / graphic.Height() });
    // At least one pixel remains of a very flat picture: 1000 x 5 in a side of 48 would otherwise
    // round to a height of 0.
    int const width = std::max(1, int(graphic.Width() * scale + 0.5));
    int const height = std::max(1, int(graphic.Height() * scale + 0.5));
    int const x = left + (side - width) / 2;
    int const y = top + (side - height) / 2;
    return TRect(x, y, x + width, y + height);
}

} // namespace

TListBox::TListBox(TComponent* owner)
    : TCustomControl(owner)
{
    SetBounds(0, 0, 121, 97);
    SetColor(clWindow);
    SetTabStop(true);
    // Callers change the lines directly through Items(), so this hook is how the mark and the
    // scroll position follow them.
    m_items.OnChange = [this] { ItemsChanged(); };
}

TListBox::~TListBox() = default;

void TListBox::SetPicture(int index, std::shared_ptr<TGraphic> picture)
{
    m_items.SetObjects(index, std::move(picture));
}

std::shared_ptr<TGraphic> TListBox::Picture(int index) const
{
    // An object that is not a graphic gives null here, just as a missing one does.
    return std::dynamic_pointer_cast<TGraphic>(m_items.Objects(index));
}

void TListBox::SetItemsCode(TextCode code)
{
    m_code = code;
    Invalidate();
}

void TListBox::SetPictureSize(int size)
{
    m_pictureSize = std::max(0, size);
    // Lower lines let more of them fit, which reduces MaxTop and could leave m_top beyond it.
    m_top = std::min(m_top, MaxTop());
    Invalidate();
}

void TListBox::ItemsChanged()
{
    if (m_itemIndex >= m_items.Count())
        m_itemIndex = -1;
    m_top = std::clamp(m_top, 0, MaxTop());
    Invalidate();
}

void TListBox::FontChanged()
{
    TCustomControl::FontChanged();
    m_top = std::min(m_top, MaxTop());
}

void TListBox::Resize()
{
    TCustomControl::Resize();
    m_top = std::min(m_top, MaxTop());
}

int TListBox::ItemHeight() const
{
    // Measured on a canvas of its own: this is asked outside painting, and const.
    TCanvas scratch;
    scratch.Font().Assign(Font());
    int const text = scratch.TextHeight("Ag") + 2;
    // The 4 leaves two pixels above and below the square, so pictures of 48 give lines at least 52
    // high.
    return m_pictureSize > 0 ? std::max(text, m_pictureSize + 4) : text;
}

TRect TListBox::Inner() const
{
    TRect r = ClientRect();
    // In a box under 4 pixels wide or high the maxima give an empty rectangle instead of one
    // turned inside out.
    return TRect(r.Left + 2, r.Top + 2, std::max(r.Left + 2, r.Right - 2), std::max(r.Top + 2, r.Bottom - 2));
}

int TListBox::VisibleLines() const
{
    // Rounds down to whole lines; the minimum of 1 lets a box lower than one line still page and
    // scroll.
    return std::max(1, Inner().Height() / ItemHeight());
}

bool TListBox::ScrollBarShown() const
{
    return m_items.Count() > VisibleLines();
}

int TListBox::MaxTop() const
{
    return std::max(0, m_items.Count() - VisibleLines());
}

TRect TListBox::LinesRect() const
{
    TRect r = Inner();
    if (ScrollBarShown())
        r.Right = std::max(r.Left, r.Right - kScrollBarWidth);
    return r;
}

TRect TListBox::ItemRect(int index) const
{
    TRect const lines = LinesRect();
    int const height = ItemHeight();
    int const top = lines.Top + (index - m_top) * height;
    return TRect(lines.Left, top, lines.Right, top + height);
}

int TListBox::ItemAtPos(TPoint p) const
{
    TRect const lines = LinesRect();
    if (!lines.Contains(p))
        return -1;
    // The point lies within the lines, so the difference is not negative and the division gives
    // the row. A line cut off at the bottom counts too; blank space under the last line gives -1.
    int const index = m_top + (p.y - lines.Top) / ItemHeight();
    return index < m_items.Count() ? index : -1;
}

void TListBox::SetTopIndex(int index)
{
    int const top = std::clamp(index, 0, MaxTop());
    if (top == m_top)
        return;
    m_top = top;
    Invalidate();
}

void TListBox::ScrollIntoView(int index)
{
    if (index < 0)
        return;
    if (index < m_top)
        SetTopIndex(index);
    else if (index >= m_top + VisibleLines())
        SetTopIndex(index - VisibleLines() + 1);
}

void TListBox::SetItemIndex(int index)
{
    // An index out of range becomes -1, which ScrollIntoView ignores, so clearing the mark does
    // not scroll.
    int const marked = index >= 0 && index < m_items.Count() ? index : -1;
    if (marked == m_itemIndex)
        return;
    m_itemIndex = marked;
    ScrollIntoView(marked);
    Invalidate();
}

void TListBox::ChooseItem(int index)
{
    if (m_items.Count() == 0)
        return;
    // Clamping lets the key handlers pass targets beyond either end: a page past the last line
    // marks the last line.
    int const target = std::clamp(index, 0, m_items.Count() - 1);
    // Comes before the test for an unchanged mark, so choosing the marked line again brings it
    // back after the wheel has scrolled it away.
    ScrollIntoView(target);
    if (target == m_itemIndex)
        return;
    // The mark moves before the handlers run, so they read the new ItemIndex.
    SetItemIndex(target);
    if (OnClick)
        OnClick(this);
    if (OnChange)
        OnChange(this);
}

bool TListBox::WantsKey(WORD key) const
{
    switch (key) {
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_HOME:
    case VK_END:
        return true;
    case VK_RETURN:
        // The same condition under which KeyDown acts on Return; the two must change together.
        return m_itemIndex >= 0 && bool(OnActivate);
    default:
        return false;
    }
}

void TListBox::KeyDown(WORD& key, TShiftState shift)
{
    TCustomControl::KeyDown(key, shift);
    // A page is one line less than the view, so a line of context remains; the minimum of 1 keeps
    // a one-line box moving.
    int const page = std::max(1, VisibleLines() - 1);
    int const from = std::max(0, m_itemIndex);
    switch (key) {
    case VK_UP:
        ChooseItem(m_itemIndex < 0 ? 0 : m_itemIndex - 1);
        break;
    case VK_DOWN:
        ChooseItem(m_itemIndex < 0 ? 0 : m_itemIndex + 1);
        break;
    case VK_PRIOR:
        ChooseItem(from - page);
        break;
    case VK_NEXT:
        ChooseItem(from + page);
        break;
    case VK_HOME:
        ChooseItem(0);
        break;
    case VK_END:
        ChooseItem(m_items.Count() - 1);
        break;
    case VK_RETURN:
        // Returning early leaves key as it is, while a handled key is set to 0 below.
        if (m_itemIndex < 0 || !OnActivate)
            return;
        OnActivate(this);
        break;
    default:
        return;
    }
    key = 0;
}

void TListBox::KeyPress(char& key)
{
    TCustomControl::KeyPress(key);
    // Where char is signed, CP1250 letters from 0x80 up are negative and would be dropped by the
    // 0x20 test.
    auto const byte = static_cast<unsigned char>(key);
    if (byte <= 0x20 || byte == 0x7F || m_items.Count() == 0)
        return;
    // The next line after the mark whose text starts with the letter, case-blind, round.
    char const wanted = LowerChar(key);
    int const count = m_items.Count();
    for (int step = 1; step <= count; ++step) {
        // The last step comes round to the marked line itself, so a letter that only this line
        // starts with leaves the mark alone.
        int const index = (std::max(0, m_itemIndex) + step) % count;
        if (FirstLetter(m_items[index], m_code) == wanted) {
            ChooseItem(index);
            break;
        }
    }
    key = 0;
}

void TListBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    TCustomControl::MouseDown(button, shift, x, y);
    if (button != mbLeft)
        return;
    TPoint const p(x, y);
    if (PressScrollBar(p))
        return;
    int const index = ItemAtPos(p);
    if (index < 0)
        return;
    // Handlers run from here may move the mark, which is why the index is compared with it again
    // before activating.
    ChooseItem(index);
    // The first press of a pair marked the line; the second opens what it marks.
    if (shift.Contains(ssDouble) && index == m_itemIndex && OnActivate)
        OnActivate(this);
}

void TListBox::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    m_thumbGrip = -1;
    TCustomControl::MouseUp(button, shift, x, y);
}

void TListBox::MouseMove(TShiftState shift, int x, int y)
{
    TCustomControl::MouseMove(shift, x, y);
    if (m_thumbGrip < 0)
        return;
    // The button is up although no MouseUp ended the drag, so it ends here.
    if (!shift.Contains(ssLeft)) {
        m_thumbGrip = -1;
        return;
    }
    // Taking off the grip turns the pointer position into the thumb's upper edge, so the thumb
    // does not jump under the pointer.
    SetTopIndex(TopForThumb(y - m_thumbGrip));
}

bool TListBox::MouseWheel(TShiftState shift, int notches, int x, int y)
{
    (void)shift, (void)x, (void)y;
    if (!ScrollBarShown())
        return false;
    SetTopIndex(m_top - notches * kWheelLines);
    return true;
}

void TListBox::DoEnter()
{
    TCustomControl::DoEnter();
    // The marked line's colours depend on the focus, so gaining or losing it needs a repaint.
    Invalidate();
}

void TListBox::DoExit()
{
    m_thumbGrip = -1;
    TCustomControl::DoExit();
    Invalidate();
}

// ---- The scroll bar --------------------------------------------------------------------

TRect TListBox::BarRect() const
{
    if (!ScrollBarShown())
        return TRect();
    TRect const inner = Inner();
    return TRect(std::max(inner.Left, inner.Right - kScrollBarWidth), inner.Top, inner.Right, inner.Bottom);
}

TRect TListBox::UpArrowRect() const
{
    TRect const bar = BarRect();
    // Arrows are as high as the bar is wide, but at most half its height, so in a low box they do
    // not overlap.
    int const side = std::min(bar.Width(), bar.Height() / 2);
    return TRect(bar.Left, bar.Top, bar.Right, bar.Top + side);
}

TRect TListBox::DownArrowRect() const
{
    TRect const bar = BarRect();
    int const side = std::min(bar.Width(), bar.Height() / 2);
    return TRect(bar.Left, bar.Bottom - side, bar.Right, bar.Bottom);
}

TRect TListBox::TrackRect() const
{
    TRect const bar = BarRect();
    return TRect(bar.Left, UpArrowRect().Bottom, bar.Right, DownArrowRect().Top);
}

TRect TListBox::ThumbRect() const
{
    TRect const track = TrackRect();
    int const count = std::max(1, m_items.Count());
    int const length = std::min(track.Height(), std::max(kMinThumb, track.Height() * VisibleLines() / count));
    int const room = track.Height() - length;
    int const maxTop = MaxTop();
    int const offset = maxTop > 0 ? room * m_top / maxTop : 0;
    return TRect(track.Left, track.Top + offset, track.Right, track.Top + offset + length);
}

int TListBox::TopForThumb(int thumbTop) const
{
    TRect const track = TrackRect();
    int const room = track.Height() - ThumbRect().Height();
    // A thumb that fills its track cannot move, and room would be a zero divisor below.
    if (room <= 0)
        return m_top;
    int const offset = std::clamp(thumbTop - track.Top, 0, room);
    return (offset * MaxTop() + room / 2) / room;
}

bool TListBox::PressScrollBar(TPoint p)
{
    if (!BarRect().Contains(p))
        return false;
    if (UpArrowRect().Contains(p)) {
        SetTopIndex(m_top - 1);
        return true;
    }
    if (DownArrowRect().Contains(p)) {
        SetTopIndex(m_top + 1);
        return true;
    }
    TRect const thumb = ThumbRect();
    if (thumb.Contains(p)) {
        m_thumbGrip = p.y - thumb.Top;
        return true;
    }
    int const page = VisibleLines();
    // SetTopIndex clamps, so a page may overshoot either end.
    SetTopIndex(p.y < thumb.Top ? m_top - page : m_top + page);
    return true;
}

// ---- Painting ----------------------------------------------------------------------------

void TListBox::Paint()
{
    TCanvas& canvas = Canvas();
    TRect const client = ClientRect();
    FillSolid(canvas, client, Color());
    DrawFrame3D(canvas, client, FrameKind::Sunken);
    canvas.Font().Assign(Font());
    TRect const lines = LinesRect();
    // One row more than fits whole, to fill the strip left at the bottom.
    int const shown = std::min(m_items.Count() - m_top, VisibleLines() + 1);
    for (int row = 0; row < shown; ++row) {
        int const index = m_top + row;
        TRect line = ItemRect(index);
        // The part line of the last row stays inside the border.
        line.Bottom = std::min(line.Bottom, lines.Bottom);
        if (line.Top >= line.Bottom)
            break;
        PaintLine(canvas, index, line, lines.Right - 2);
    }
    PaintScrollBar(canvas);
}

void TListBox::PaintLine(TCanvas& canvas, int index, const TRect& line, int textRight)
{
    bool const marked = index == m_itemIndex;
    bool const focused = Focused();
    // The mark is the highlight while the box has the focus, a quiet grey otherwise.
    TColor const back = !marked ? Color() : focused ? clHighlight : clBtnFace;
    TColor const text = !Enabled() ? clGrayText : marked && focused ? clHighlightText : Font().Color();
    FillSolid(canvas, line, back);
    int left = line.Left + 2;
    if (m_pictureSize > 0) {
        int const top = line.Top + (ItemHeight() - m_pictureSize) / 2;
        // Empty pictures must be kept from FitSquare, which divides by their size.
        if (auto const picture = Picture(index); picture && !picture->Empty())
            canvas.StretchDraw(FitSquare(*picture, left, top, m_pictureSize), *picture);
        // Lines without a picture are indented too, so all texts start in one column.
        left += m_pictureSize + kTextGap;
    }
    AnsiString const& caption = m_items[index];
    // Uses the full line height, not that of line, which may be cut at the bottom border;
    // otherwise the text of a part line would slide up.
    int const top = line.Top + (ItemHeight() - canvas.TextHeight("Ag")) / 2;
    canvas.Font().SetColor(text);
    canvas.Brush().SetStyle(bsClear);
    canvas.TextRect(TRect(left, line.Top, textRight, line.Bottom), left, top,
        CutToWidth(canvas, caption, std::max(0, textRight - left), m_code), m_code);
}

void TListBox::PaintScrollBar(TCanvas& canvas)
{
    TRect const bar = BarRect();
    if (bar.IsEmpty())
        return;
    FillSolid(canvas, bar, kTrackColor);
    TColor const arrows = Enabled() ? clBtnText : clGrayText;
    // The arrow is drawn in the rectangle DrawFrame3D returns, so the frame has to come first.
    DrawArrow(canvas, DrawFrame3D(canvas, UpArrowRect(), FrameKind::Raised), true, arrows);
    DrawArrow(canvas, DrawFrame3D(canvas, DownArrowRect(), FrameKind::Raised), false, arrows);
    TRect const thumb = ThumbRect();
    FillSolid(canvas, thumb, clBtnFace);
    DrawFrame3D(canvas, thumb, FrameKind::Raised);
}
