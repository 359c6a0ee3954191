#pragma once

#include "module/records/TrnResults.h"

#include <memory>
#include <string>

struct TaskJournal;

/// What the host keeps of one training's results: the record's values, its texts copied
/// out (UTF-8) while they were valid, and the record as JSON.
struct ReceivedTraining {
    TRN_RESULTS Record {}; ///< the values; its text handles are null, the texts are below
    std::string Props;
    std::string Script;
    std::string Json;
    /// The training's own id (TrainingId), the same in the store and in the outbox, so a
    /// training is stored once however often it is handed in; empty for none.
    std::string Id;
    /// The task journal as JSON, when the module gave one; empty otherwise.
    std::string Journal;
    /// The journal as read when it was received (ParseTaskJournal); the store takes its
    /// tasks from here, and reads Journal itself only without it (a training from the outbox).
    std::shared_ptr<const TaskJournal> Tasks;
};
