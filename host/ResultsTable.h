#pragma once

#include "module/records/TrnResults.h"
#include "toolkit/TCustomControl.h"

#include <functional>
#include <vector>

/// The patient's history as the therapist reads it: one header line and one line per
/// training, newest first. Durations read hh:mm:ss; levels and answer times that a training
/// did not have read "—". The table keeps its own copy of the records it shows and writes
/// out only the lines in view; each column is as wide as its widest text over the whole
/// history, worked out when the history changes. When the lines outgrow it, it opens on
/// the newest and scrolls with the up and down, page and Home/End keys once clicked; when
/// the columns outgrow it, the start column stays and the others scroll with the left and
/// right keys. A last line then says which lines and columns show. A click marks the line
/// under it; Enter opens the marked line (else the top line shown), a double click the line
/// under it (OnOpenRow).
class TResultsTable : public TCustomControl {
public:
    explicit TResultsTable(TComponent* owner);

    /// Shows these trainings, newest first.
    void SetHistory(const std::vector<TRN_RESULTS>& newestFirst);
    /// The trainings the table shows.
    int RowCount() const { return static_cast<int>(m_records.size()); }
    /// The shown line of a row (CP1250), 0 = the newest.
    std::vector<AnsiString> Row(int index) const
    {
        return Cells(m_records.at(static_cast<std::size_t>(index)));
    }

    /// The line marked by a click (0 = the newest), or -1.
    int SelectedRow() const { return m_selected; }
    /// Runs when a line is opened, with its row (0 = the newest).
    std::function<void(int row)> OnOpenRow;

    /// The first line shown (0 = the newest).
    int TopRow() const { return m_top; }
    /// How many lines fit below the heading.
    int VisibleRows() const;
    /// The first column shown after the start column (1 when none is scrolled away).
    int FirstColumn() const { return m_firstColumn; }
    /// The last column that shows whole, 0-based.
    int LastVisibleColumn() const;
    /// The width of a column (its widest text and its padding).
    int ColumnWidth(int column) const { return m_widths.at(static_cast<std::size_t>(column)); }

    void KeyDown(WORD& key, TShiftState shift) override;
    bool WantsKey(WORD key) const override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void DblClick() override;

    /// The column headings (CP1250).
    static const std::vector<AnsiString>& Headings();
    /// One line of the table for a record (CP1250), in the order of Headings().
    static std::vector<AnsiString> Cells(const TRN_RESULTS& record);
    /// One cell of that line; a dash for a value that cannot be written (a damaged record).
    static AnsiString Cell(std::size_t column, const TRN_RESULTS& record);

protected:
    void Paint() override;
    void FontChanged() override;

private:
    /// Cell, which may throw for a value no text can stand for.
    static AnsiString Written(std::size_t column, const TRN_RESULTS& record);
    /// What the width of a cell's text depends on: records of one key write texts of one
    /// shape (the same characters but for the digits).
    static long long WidthKey(std::size_t column, const TRN_RESULTS& record);
    void MeasureColumns();
    void ScrollTo(int top);
    void ScrollColumnsTo(int first);
    /// The first column to scroll to that still shows the last one.
    int LastFirstColumn() const;
    /// Whether every line or every column cannot show at once.
    bool Overflows() const;
    void PaintRow(TCanvas& canvas, const std::vector<AnsiString>& cells, int top);
    /// Opens a row (OnOpenRow) when there is one.
    void Open(int row);
    void PaintWhereShown(TCanvas& canvas);

    std::vector<TRN_RESULTS> m_records;
    std::vector<int> m_widths;
    int m_top { 0 };
    int m_firstColumn { 1 };
    int m_selected { -1 };
};
