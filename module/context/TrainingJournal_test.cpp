// The module's task journal: what a task shown, checked and ended leaves in the JSON the
// export hands over (the sums against the record are checked on every whole training).
#include "module/context/TrainingJournal.h"

#include "testsupport/FixedClock.h"
#include "toolkit/DateTime.h"
#include "toolkit/SysUtils.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

// The literals are UTF-8 and are turned into code page 1250 here, before the exercise gets them.
// The journal must turn them back, so a word such as "żaba" shows whether it does.
CAktualneCw TaskOf(const char* before, const char* answer)
{
    CCwGapfill exercise;
    exercise.AddTexts(Utf8ToCp1250(before), "");
    exercise.AddWyraz(Utf8ToCp1250(answer));
    CAktualneCw task;
    task.Ustaw(exercise);
    return task;
}

TEST(TrainingJournal, TasksCarryTheirTextsChecksAndEndsInUtf8)
{
    const TDateTime start = EncodeDate(2026, 1, 5) + EncodeTime(9, 0, 0, 0);
    FixedClock clock(start);
    CProperties settings;
    settings.Poziom = 2;
    settings.Litery = true;
    TrainingJournal journal;
    journal.Start(start);

    // These six seconds give the first task's "shown" of 6.0, and the 1.5 added before the check
    // make its "at" 7.5: both count from the training's start, not from the task's.
    clock.AdvanceSeconds(6);
    CAktualneCw first = TaskOf("W stawie skacze ", "żaba");
    first.CzasStartu = Now();
    // Positions count from 0, so position 2 of "żaba" is the "b" that givenLetters must name.
    first.Odkryj(0, 2);
    journal.BeginTask(first, settings, { 4 }, true, "", Now());
    clock.AdvanceSeconds(1.5);
    // One cell a letter, with an empty string for a blank one. Cells 0 and 2 are the wrong ones:
    // "z" stands where "ż" belongs, and the "b" is absent.
    journal.Check(Now(), true, { { { Utf8ToCp1250("z"), "a", "", "a" }, false, { 0, 2 } } });
    journal.SpokenHint();
    journal.SpokenHint();
    std::vector<CWyniki> results;
    ZapiszWynik(results, first, settings);
    journal.FinishTask(results.back());

    CAktualneCw second = TaskOf("Wysoka ", "góra");
    journal.BeginTask(second, settings, { 4 }, false, "", Now());
    journal.SkipTask(second, settings);
    CAktualneCw third = TaskOf("Płynie ", "rzeka");
    journal.BeginTask(third, settings, { 5 }, false, "", Now());
    // The third task is neither finished nor skipped when the training closes, which is what makes
    // its verdict "unfinished".
    journal.Close(third, settings);

    Json json = Json::parse(journal.Text());
    EXPECT_EQ(json["journal"], TrainingJournal::Version);
    ASSERT_EQ(json["tasks"].size(), 3u);
    const Json& task = json["tasks"][0];
    EXPECT_EQ(task["number"], 1);
    EXPECT_EQ(task["shown"], 6.0);
    // Poziom counts from 0 and the journal from 1, so the 2 set above appears as 3.
    EXPECT_EQ(task["level"], 3);
    EXPECT_EQ(task["sentences"][0]["answer"], "żaba");
    EXPECT_EQ(task["sentences"][0]["before"], "W stawie skacze ");
    EXPECT_EQ(task["aids"]["keyboard"], "full");
    EXPECT_EQ(task["aids"]["givenLetters"], Json::parse(R"([{"row": 0, "position": 2, "letter": "b"}])"));
    EXPECT_EQ(task["checks"][0]["at"], 7.5);
    EXPECT_EQ(task["checks"][0]["by"], "detection");
    EXPECT_EQ(task["checks"][0]["rows"][0]["cells"], Json::parse(R"(["z", "a", "", "a"])"));
    EXPECT_EQ(task["checks"][0]["rows"][0]["wrongCells"], Json::parse("[0, 2]"));
    EXPECT_EQ(task["spokenHints"], 2);
    EXPECT_EQ(task["verdict"], "incorrect");
    EXPECT_EQ(json["tasks"][1]["verdict"], "skipped");
    EXPECT_EQ(json["tasks"][1]["aids"]["keyboard"], "none");
    EXPECT_EQ(json["tasks"][2]["verdict"], "unfinished");
    EXPECT_EQ(json["tasks"][2]["sentences"][0]["answer"], "rzeka");

    // The text stays the last training's until the next one closes.
    journal.Start(Now());
    EXPECT_EQ(Json::parse(journal.Text())["tasks"].size(), 3u);
}

} // namespace
