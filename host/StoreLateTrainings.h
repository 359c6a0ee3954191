#pragma once

#include "host/Outbox.h"

#include <vector>

class ResultsStore;

/// Stores trainings that arrived late (from the outbox) as ResultsStore::AddLateTrainings
/// does, in one transaction while the store takes them all. When the store refuses a row for
/// what it holds (StoreError::Refused), each training is tried alone: every other one is
/// stored, and those refused are given back with the store's words, so one training the
/// store will never take does not hold back the rest. An outage (locked, full, lost) throws
/// the StoreError, as AddLateTrainings does; what was stored by then stays, and is taken
/// once by its id when handed in again.
std::vector<Outbox::Refusal> StoreLateTrainings(
    ResultsStore& store, const std::vector<OutboxRecord>& records, bool wait);
