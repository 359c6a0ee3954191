#pragma once

#include "host/StoredTraining.h"
#include "toolkit/TCustomControl.h"

#include <vector>

/// The patient's history as the therapist reads it: one header line and one line per
/// training, newest first. Durations read hh:mm:ss; levels and answer times that a training
/// did not have read "—". The table keeps its own copy of the lines it shows; when they
/// outgrow it, the newest stay in sight.
class TResultsTable : public TCustomControl {
public:
    explicit TResultsTable(TComponent* owner);

    /// Shows these trainings, newest first.
    void SetHistory(const std::vector<StoredTraining>& newestFirst);
    int RowCount() const { return static_cast<int>(m_rows.size()); }
    /// The shown line of a row (CP1250), 0 = the newest.
    const std::vector<AnsiString>& Row(int index) const { return m_rows.at(static_cast<std::size_t>(index)); }

    /// The column headings (CP1250).
    static const std::vector<AnsiString>& Headings();
    /// One line of the table for a record (CP1250), in the order of Headings().
    static std::vector<AnsiString> Cells(const TRN_RESULTS& record);

protected:
    void Paint() override;

private:
    std::vector<std::vector<AnsiString>> m_rows;
};
