/*
 * Checks the JSON of one record by searching the text, first for the order of the names, then for
 * some members with their values.
 */
#include "host/ResultsJson.h"

#include "module/records/TrnResults.h"
#include "toolkit/SysUtils.h"

#include <gtest/gtest.h>

namespace {

TEST(ResultsJson, NamesEveryFieldInRecordOrderWithUtf8Texts)
{
    TRN_RESULTS record {};
    // Supplies the values the test does not set itself, such as LevelStart 100 and MinTime 60
    // expected below.
    InitResults(record);
    record.StartTime = 46378.5;
    record.HostParam1 = -7;
    record.HostParam2 = 2147483647;
    record.UsrBreak = 1;
    record.Percent = 99.0;
    record.Props = TextHandle::Make(Utf8ToCp1250("Poziom=5;Kategoria=Łódź \"x\""));

    std::string json = ResultsJson(record);
    // Released before the first ASSERT, which would leave the test at once on a failure.
    record.Props.Release();

    const char* names[] = { "StartTime", "CzasPracy", "CzasPrzerw", "HostParam1", "HostParam2", "LevelStart",
        "LevelStop", "Correct", "Incorrect", "Total", "TimeExp", "Pauses", "Extra", "Corrections", "Score",
        "MinTime", "MaxTime", "AvgTime", "Script", "Props", "Percent", "UsrBreak" };
    std::size_t previous = 0;
    for (const char* name : names) {
        // The quotes and the colon keep "Correct" from being found inside "Incorrect" or
        // "Corrections".
        std::size_t at = json.find("\"" + std::string(name) + "\":");
        ASSERT_NE(at, std::string::npos) << name;
        EXPECT_GE(at, previous) << name << " out of order";
        previous = at;
    }
    for (const char* member : { "\"StartTime\": 46378.5", "\"HostParam1\": -7", "\"HostParam2\": 2147483647",
             "\"LevelStart\": 100", "\"LevelStop\": 0", "\"MinTime\": 60", "\"Script\": \"\"",
             "\"Props\": \"Poziom=5;Kategoria=Łódź \\\"x\\\"\"", "\"Percent\": 99", "\"UsrBreak\": 1" })
        EXPECT_NE(json.find(member), std::string::npos) << member << " in\n" << json;
}

} // namespace
