#pragma once

#include "module/records/TrnResults.h"

#include <cstdint>
#include <string>

/// One training as the results store keeps it: whose it was, of which module, when it
/// started, and the record field by field with its texts (UTF-8) beside it.
struct StoredTraining {
    std::string Patient;
    std::string Module;    ///< the module's Code
    std::string Started;   ///< the start as an ISO 8601 local time, "YYYY-MM-DDThh:mm:ss"
    TRN_RESULTS Record {}; ///< the values; its text handles are null, the texts are below
    std::string Script;
    std::string Props;
    /// The store's number of the training (ResultsStore::Tasks takes it); 0 for one not in
    /// the store (still in the outbox).
    std::int64_t Key { 0 };
    /// The training's own id (TrainingId); empty for one stored before trainings had ids.
    std::string Id;
};
