// The task journal as the host reads it: what it refuses, and whether it sums to the record.
#include "host/TaskJournal.h"

#include "testsupport/SourceFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

namespace {

/// The record of the journal fixture's five tasks: right, corrected, wrong after two
/// corrections, timed out, skipped (not counted).
TRN_RESULTS FixtureRecord()
{
    // Value-initialised first, so a field not named below holds its default instead of a stray
    // value.
    TRN_RESULTS record {};
    // Five tasks less the skipped one. The timed-out task counts as incorrect too, so Correct and
    // Incorrect, 2 + 2, add up to this 4.
    record.Total = 4;
    record.Correct = 2;
    record.Incorrect = 2;
    record.TimeExp = 1;
    record.Corrections = 3;
    record.Pauses = 1;
    record.LevelStart = 1;
    record.LevelStop = 2;
    record.MinTime = 1;
    record.MaxTime = 7;
    return record;
}

// JournalContradiction answers with an empty text when journal and record agree. The cases then
// spoil one field at a time and look for that field's name in the answer.
TEST(TaskJournal, TheFixtureSumsToItsRecordAndEveryCountThatDiffersIsNamed)
{
    std::string why;
    std::optional<TaskJournal> journal
        = ParseTaskJournal(ReadSourceFile("host/testdata/journal-five-tasks.json"), why);
    // An assertion and not an expectation, because the lines below dereference the journal.
    ASSERT_TRUE(journal) << why;
    EXPECT_EQ(JournalContradiction(*journal, FixtureRecord()), "");
    struct Case {
        const char* Field;
        std::function<void(TRN_RESULTS&)> Change;
    };
    const Case cases[] = {
        { "Total", [](TRN_RESULTS& r) { r.Total = 5; } },
        { "Correct", [](TRN_RESULTS& r) { r.Correct = 3; } },
        { "Incorrect", [](TRN_RESULTS& r) { r.Incorrect = 1; } },
        { "TimeExp", [](TRN_RESULTS& r) { r.TimeExp = 0; } },
        { "Corrections", [](TRN_RESULTS& r) { r.Corrections = 2; } },
        { "Pauses", [](TRN_RESULTS& r) { r.Pauses = 0; } },
        { "LevelStart", [](TRN_RESULTS& r) { r.LevelStart = 2; } },
        { "LevelStop", [](TRN_RESULTS& r) { r.LevelStop = 1; } },
        { "MinTime", [](TRN_RESULTS& r) { r.MinTime = 0; } },
        { "MaxTime", [](TRN_RESULTS& r) { r.MaxTime = 60; } },
    };
    for (const Case& c : cases) {
        // A fresh record for each case keeps one case's change out of the next, so the answer can
        // only stem from the field under test.
        TRN_RESULTS record = FixtureRecord();
        c.Change(record);
        EXPECT_NE(JournalContradiction(*journal, record).find(c.Field), std::string::npos) << c.Field;
    }
}

// Reads the fixture, writes it with TaskJournalJson and reads that text again. The two journals
// must be equal as a whole.
TEST(TaskJournal, WhatWasWrittenIsReadBack)
{
    std::string why;
    std::optional<TaskJournal> journal
        = ParseTaskJournal(ReadSourceFile("host/testdata/journal-five-tasks.json"), why);
    ASSERT_TRUE(journal) << why;
    std::optional<TaskJournal> again = ParseTaskJournal(TaskJournalJson(*journal), why);
    ASSERT_TRUE(again) << why;
    EXPECT_EQ(*again, *journal);
    // Equality would also hold if both readings lost the same value, so two values deep in the
    // journal are compared with literals. The trailing space in the typed row counts.
    EXPECT_EQ(journal->Tasks[1].Aids.GivenLetters, (std::vector<GivenLetter> { { 0, 2, "b" } }));
    EXPECT_EQ(journal->Tasks[2].Checks[1].Rows[0].Typed(), "gor ");
}

TEST(TaskJournal, AJournalThatCannotBeTrustedIsRefusedWithItsReason)
{
    struct Case {
        const char* Json;
        const char* Reason;
    };
    // Each text is refused for one reason, and the reason is matched as a part of the message, so
    // its wording around that part may change.
    const Case cases[] = {
        { "", "no JSON object" },
        { "[1, 2]", "no JSON object" },
        { R"({"journal": 2, "tasks": []})", "version 2" },
        { R"({"tasks": []})", "journal is missing" },
        { R"({"journal": 1, "tasks": [{"number": 1}]})", "shown is missing" },
        { R"({"journal": 1, "tasks": 3})", "tasks is missing or of another type" },
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(ParseTaskJournal(c.Json, why)) << c.Json;
        EXPECT_NE(why.find(c.Reason), std::string::npos) << c.Json << ": " << why;
    }
    // A task out of its place, or of a verdict no record knows, would make the sums lie.
    std::string text = ReadSourceFile("host/testdata/journal-five-tasks.json");
    for (auto [from, to, reason] : { std::tuple { "\"number\": 2,", "\"number\": 3,", "has the number 3" },
             std::tuple { "\"verdict\": \"skipped\"", "\"verdict\": \"maybe\"", "verdict maybe" } }) {
        // The change is made on a copy, so each case breaks one thing only. If the fixture no
        // longer held the searched text, find would give npos and replace would throw, so the case
        // cannot pass unnoticed.
        std::string changed = text;
        changed.replace(changed.find(from), std::string(from).size(), to);
        std::string why;
        EXPECT_FALSE(ParseTaskJournal(changed, why)) << to;
        EXPECT_NE(why.find(reason), std::string::npos) << why;
    }
    // A task with more rows checked than the store can key: no training comes near it.
    TaskJournal many { kTaskJournalVersion, std::vector<JournalTask>(1) };
    // Number and verdict are valid here, which leaves the count of rows as the only ground for
    // refusal. The acceptance at the end proves it.
    many.Tasks[0].Number = 1;
    many.Tasks[0].Verdict = "correct";
    // One row above the limit: 4096 rows where 4095 are allowed.
    many.Tasks[0].Checks.push_back({ 7, "detection", std::vector<JournalRow>(kMostRowsCheckedInATask + 1) });
    std::string why;
    EXPECT_FALSE(ParseTaskJournal(TaskJournalJson(many), why));
    EXPECT_NE(why.find("more than 4095 rows checked"), std::string::npos) << why;
    // Without that one row the task holds exactly the limit and must be accepted, so the limit
    // itself is still allowed.
    many.Tasks[0].Checks[0].Rows.pop_back();
    EXPECT_TRUE(ParseTaskJournal(TaskJournalJson(many), why)) << why;
}

} // namespace
