// Every whole training the tests of this program run is checked here, once collected: the
// task journal the host wrote for it (one per record, with --repeat) must be there and must
// sum to the record the host printed. The training runs' own tests say nothing of it.
#include "host/RecordFields.h"
#include "host/TaskJournal.h"
#include "testsupport/TrainingRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

/// The record's number fields of one JSON record.
TRN_RESULTS RecordOf(const Json& json)
{
    TRN_RESULTS record {};
    for (const RecordField& field : RecordFields()) {
        auto value = json.find(field.Name);
        if (field.Kind != FieldKind::Text && value != json.end() && value->is_number())
            field.Set(record, value->get<double>());
    }
    return record;
}

void ExpectJournalSumsToRecord(const TrainingRun& run)
{
    Json records = Json::parse(run.Out, nullptr, false);
    if (records.is_discarded() || records.empty())
        return; // no record, so nothing to sum to (the run's own test says why)
    Json journals = Json::parse(run.Journal, nullptr, false);
    if (!records.is_array()) {
        records = Json::array({ records });
        journals = Json::array({ journals });
    }
    ASSERT_TRUE(journals.is_array() && journals.size() == records.size()) << "no journal for every record:\n"
                                                                          << run.Journal << "\n"
                                                                          << run.Err;
    for (std::size_t i = 0; i < records.size(); ++i) {
        ASSERT_TRUE(journals[i].is_object()) << "training " << i << " has no journal\n" << run.Err;
        std::string why;
        std::optional<TaskJournal> journal = ParseTaskJournal(journals[i].dump(), why);
        ASSERT_TRUE(journal) << why;
        EXPECT_EQ(JournalContradiction(*journal, RecordOf(records[i])), "") << "training " << i << "\n"
                                                                            << run.Out << "\n"
                                                                            << run.Journal;
    }
}

const bool kChecked = (TrainingFolder::OnCollected = ExpectJournalSumsToRecord, true);

} // namespace
