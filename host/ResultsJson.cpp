/*
 * Turns one results record into JSON text by adding its fields one by one to a JsonWriter. The
 * order of the Add calls is the order of the members, which the test checks, so a new field goes
 * at its place in the record.
 */
#include "host/ResultsJson.h"

#include "host/JsonWriter.h"
#include "module/records/TrnResults.h"
#include "toolkit/SysUtils.h"

std::string ResultsJson(const TRN_RESULTS& r)
{
    JsonWriter json;
    json.Add("StartTime", r.StartTime);
    json.Add("CzasPracy", r.CzasPracy);
    json.Add("CzasPrzerw", r.CzasPrzerw);
    // The braces widen the field to 64 bits and refuse to compile if it ever became a type that
    // could lose its value here, such as a double.
    json.Add("HostParam1", std::int64_t { r.HostParam1 });
    json.Add("HostParam2", std::int64_t { r.HostParam2 });
    json.Add("LevelStart", std::int64_t { r.LevelStart });
    json.Add("LevelStop", std::int64_t { r.LevelStop });
    json.Add("Correct", std::int64_t { r.Correct });
    json.Add("Incorrect", std::int64_t { r.Incorrect });
    json.Add("Total", std::int64_t { r.Total });
    json.Add("TimeExp", std::int64_t { r.TimeExp });
    json.Add("Pauses", std::int64_t { r.Pauses });
    json.Add("Extra", std::int64_t { r.Extra });
    json.Add("Corrections", std::int64_t { r.Corrections });
    json.Add("Score", double { r.Score });
    json.Add("MinTime", double { r.MinTime });
    json.Add("MaxTime", double { r.MaxTime });
    json.Add("AvgTime", double { r.AvgTime });
    json.Add("Script", Cp1250ToUtf8(r.Script.Text()));
    json.Add("Props", Cp1250ToUtf8(r.Props.Text()));
    json.Add("Percent", r.Percent);
    json.Add("UsrBreak", std::int64_t { r.UsrBreak });
    return json.Text();
}
