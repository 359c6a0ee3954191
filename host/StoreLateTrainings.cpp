/*
 * Tries the whole batch in one call first and goes through the trainings singly only after a
 * refusal; an error that is no refusal leaves for the caller at either stage.
 */
#include "host/StoreLateTrainings.h"

#include "host/ResultsStore.h"
#include "host/StoreError.h"

std::vector<Outbox::Refusal> StoreLateTrainings(
    ResultsStore& store, const std::vector<OutboxRecord>& records, bool wait)
{
    try {
        store.AddLateTrainings(records, wait);
        return {};
    } catch (const StoreError& error) {
        if (!error.Refused())
            throw;
        // A batch of one was already tried alone, so its refusal is the answer.
        if (records.size() == 1)
            return { { records.front().Training.Id, error.what() } };
    }
    // Rare enough that a transaction per training costs nothing worth saving.
    std::vector<Outbox::Refusal> refused;
    for (const OutboxRecord& record : records) {
        try {
            store.AddLateTrainings({ record }, wait);
        } catch (const StoreError& error) {
            if (!error.Refused())
                throw;
            refused.push_back({ record.Training.Id, error.what() });
        }
    }
    return refused;
}
