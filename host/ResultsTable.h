#pragma once

#include "host/ReceivedTraining.h"
#include "toolkit/TCustomControl.h"

#include <vector>

/// The host's list of the trainings received in this run: one header line and one line
/// per training, newest last. The table keeps its own copy of the records it shows.
class TResultsTable : public TCustomControl {
public:
    explicit TResultsTable(TComponent* owner);

    void AddTraining(const ReceivedTraining& training);
    int RowCount() const { return static_cast<int>(m_rows.size()); }

    /// The column headings (CP1250).
    static const std::vector<AnsiString>& Headings();
    /// One line of the table for a record (CP1250), in the order of Headings().
    static std::vector<AnsiString> Cells(const TRN_RESULTS& record);

protected:
    void Paint() override;

private:
    std::vector<std::vector<AnsiString>> m_rows;
};
