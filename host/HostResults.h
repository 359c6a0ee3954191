#pragma once

#include "host/ReceivedTraining.h"

#include <functional>
#include <vector>

/// The host's receiver of training results: the callback it registers with the module,
/// and the list of the trainings received in this run of the host.
class HostResults {
public:
    /// The module's results callback: copies what the host keeps, since the record and its
    /// texts are valid only during the call, then tells OnReceived.
    static void Receive(TRN_RESULTS& results);

    /// Every training received so far, oldest first.
    static const std::vector<ReceivedTraining>& All() { return Trainings(); }
    /// Forgets every training received, before the next run.
    static void Clear() { Trainings().clear(); }

    /// Called after each training is stored.
    static inline std::function<void(const ReceivedTraining&)> OnReceived;

private:
    static std::vector<ReceivedTraining>& Trainings();
};
