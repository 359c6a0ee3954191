#pragma once

#include "toolkit/TCustomControl.h"
#include "toolkit/TStrings.h"
#include "toolkit/TextCode.h"

#include <memory>

class TGraphic;

/// A scrolling list of text lines, one of them marked (ItemIndex). Each line may carry a
/// small picture, drawn scaled into a square of PictureSize left of its text. The user marks
/// a line with a click, Up/Down, PageUp/PageDown, Home/End or its first letter; a mark that
/// moves runs OnClick, then OnChange. Return and a double click on a line run OnActivate.
/// The wheel scrolls; when the lines overflow, a scroll bar on the right scrolls too (its
/// arrows a line, its track a page, its thumb dragged). Setting ItemIndex in code marks
/// silently. Texts are CP1250, as every text of the toolkit, unless ItemsCode says UTF-8.
class TListBox : public TCustomControl {
public:
    /// 121 x 97, window colour, sunken border, tab stop, no lines, ItemIndex -1.
    explicit TListBox(TComponent* owner);
    ~TListBox() override;

    /// The lines; a line's object is its picture. Changing them keeps ItemIndex while it is
    /// still in range, else clears it.
    TStrings& Items() { return m_items; }
    const TStrings& Items() const { return m_items; }
    /// Gives line index a picture (null takes it away); an index out of range changes nothing.
    void SetPicture(int index, std::shared_ptr<TGraphic> picture);
    /// The picture of line index, or null.
    std::shared_ptr<TGraphic> Picture(int index) const;
    /// How the lines' bytes are read: CP1250 (the default) or UTF-8, for lines that name files.
    TextCode ItemsCode() const { return m_code; }
    void SetItemsCode(TextCode code);
    /// The side of the square each line's picture is drawn in; 0 (the default) leaves no room
    /// for pictures. Lines are as high as the square or the text, whichever is higher.
    int PictureSize() const { return m_pictureSize; }
    void SetPictureSize(int size);

    /// The marked line, or -1.
    int ItemIndex() const { return m_itemIndex; }
    /// Marks line index (out of range: none) and scrolls it into view, without events.
    void SetItemIndex(int index);
    /// The first line shown.
    int TopIndex() const { return m_top; }
    /// Scrolls so that line index comes first, as far as the lines reach.
    void SetTopIndex(int index);
    /// The height of one line in pixels.
    int ItemHeight() const;
    /// How many whole lines the box shows at once (at least 1).
    int VisibleLines() const;
    /// The line under client point p, or -1.
    int ItemAtPos(TPoint p) const;
    /// The rectangle of line index in client coordinates (it may lie outside the view).
    TRect ItemRect(int index) const;
    /// Whether the lines overflow, so the scroll bar shows.
    bool ScrollBarShown() const;

    /// Marks line index as the user does: when it differs from ItemIndex, marks it, scrolls
    /// it into view and runs OnClick, then OnChange.
    void ChooseItem(int index);

    TNotifyEvent OnChange;
    /// Return, or a double click on a line: the marked line is to be opened or taken.
    TNotifyEvent OnActivate;

    /// A click of the box itself only marks; OnClick tells that the mark moved.
    void Click() override { }
    void KeyDown(WORD& key, TShiftState shift) override;
    void KeyPress(char& key) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    bool MouseWheel(TShiftState shift, int notches, int x, int y) override;
    /// Arrows and page keys always; Return while a line is marked and someone listens.
    bool WantsKey(WORD key) const override;
    void DoEnter() override;
    void DoExit() override;

protected:
    void Paint() override;
    void FontChanged() override;
    /// A taller box shows more lines: the first one shown moves up when the last would leave room.
    void Resize() override;

private:
    void ItemsChanged();
    /// Inside the border.
    TRect Inner() const;
    /// Inner() less the scroll bar.
    TRect LinesRect() const;
    int MaxTop() const;
    void ScrollIntoView(int index);
    void PaintLine(TCanvas& canvas, int index, const TRect& line, int textRight);
    void PaintScrollBar(TCanvas& canvas);
    /// Scroll bar parts in client coordinates (empty when no bar shows).
    TRect BarRect() const;
    TRect UpArrowRect() const;
    TRect DownArrowRect() const;
    TRect TrackRect() const;
    TRect ThumbRect() const;
    /// The top line for a thumb whose upper edge stands at client y.
    int TopForThumb(int thumbTop) const;
    /// Handles a press on the scroll bar; false when p is not on it.
    bool PressScrollBar(TPoint p);

    TStrings m_items;
    int m_itemIndex { -1 };
    int m_top { 0 };
    int m_pictureSize { 0 };
    TextCode m_code { TextCode::Cp1250 };
    /// While the thumb is dragged: where in the thumb it was taken, else -1.
    int m_thumbGrip { -1 };
};
