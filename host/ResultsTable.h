#pragma once

#include "host/StoredTraining.h"
#include "toolkit/TCustomControl.h"

#include <vector>

/// The patient's history as the therapist reads it: one header line and one line per
/// training, newest first. Durations read hh:mm:ss; levels and answer times that a training
/// did not have read "—". The table keeps its own copy of the lines it shows; when they
/// outgrow it, it opens on the newest and scrolls with the arrow, page and Home/End keys
/// once clicked, saying which lines show.
class TResultsTable : public TCustomControl {
public:
    explicit TResultsTable(TComponent* owner);

    /// Shows these trainings, newest first.
    void SetHistory(const std::vector<StoredTraining>& newestFirst);
    /// The trainings the table shows.
    int RowCount() const { return static_cast<int>(m_rows.size()); }
    /// The shown line of a row (CP1250), 0 = the newest.
    const std::vector<AnsiString>& Row(int index) const { return m_rows.at(static_cast<std::size_t>(index)); }

    /// The first line shown (0 = the newest).
    int TopRow() const { return m_top; }
    /// How many lines fit below the heading.
    int VisibleRows() const;

    void KeyDown(WORD& key, TShiftState shift) override;
    bool WantsKey(WORD key) const override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;

    /// The column headings (CP1250).
    static const std::vector<AnsiString>& Headings();
    /// One line of the table for a record (CP1250), in the order of Headings().
    static std::vector<AnsiString> Cells(const TRN_RESULTS& record);

protected:
    void Paint() override;

private:
    void ScrollTo(int top);

    std::vector<std::vector<AnsiString>> m_rows;
    int m_top = 0;
};
