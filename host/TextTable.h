#pragma once

#include "toolkit/TCustomControl.h"

#include <vector>

/// A table of texts for the host's views (CP1250): a heading line and lines below it, each
/// column as wide as its widest text, the last one taking what is left (its texts cut at the
/// edge). When the lines outgrow it, it scrolls with the up and down, page and Home/End keys
/// once clicked, and a last line says which lines show.
class TTextTable : public TCustomControl {
public:
    explicit TTextTable(TComponent* owner);

    /// Shows these lines under these headings (every line as many cells as headings).
    void SetLines(std::vector<AnsiString> headings, std::vector<std::vector<AnsiString>> lines);
    /// The lines shown.
    int LineCount() const { return static_cast<int>(m_lines.size()); }
    /// A cell's text.
    const AnsiString& Cell(int line, int column) const
    {
        return m_lines.at(static_cast<std::size_t>(line)).at(static_cast<std::size_t>(column));
    }
    /// The first line shown (0 = the first).
    int TopLine() const { return m_top; }
    /// How many lines fit below the heading.
    int VisibleLines() const;

    void KeyDown(WORD& key, TShiftState shift) override;
    bool WantsKey(WORD key) const override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;

protected:
    void Paint() override;
    void FontChanged() override;

private:
    void Measure();
    void ScrollTo(int top);
    void PaintLine(TCanvas& canvas, const std::vector<AnsiString>& cells, int top);

    std::vector<AnsiString> m_headings;
    std::vector<std::vector<AnsiString>> m_lines;
    std::vector<int> m_widths;
    int m_top { 0 };
};
