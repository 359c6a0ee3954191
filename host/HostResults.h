#pragma once

#include "host/ReceivedTraining.h"
#include "module/records/GapfillExports.h"

#include <functional>
#include <vector>

/// The host's receiver of training results: the callback it registers with the module,
/// and the list of the trainings received in this run of the host.
class HostResults {
public:
    /// The module's results callback: copies what the host keeps, since the record and its
    /// texts are valid only during the call, with the module's task journal when it has one
    /// (JournalExport) that sums to the record, then tells OnReceived. A journal that cannot
    /// be read or contradicts the record is left out, with a line on stderr saying why.
    static void Receive(TRN_RESULTS& results);

    /// The module's journal export (ModuleLibrary::GetTaskJournal), asked inside Receive;
    /// null for a module without one.
    static inline GetTaskJournalFn JournalExport = nullptr;

    /// Every training received so far, oldest first.
    static const std::vector<ReceivedTraining>& All() { return Trainings(); }
    /// Forgets every training received, before the next run.
    static void Clear() { Trainings().clear(); }

    /// Called after each training is stored.
    static inline std::function<void(const ReceivedTraining&)> OnReceived;

private:
    static std::vector<ReceivedTraining>& Trainings();
};
