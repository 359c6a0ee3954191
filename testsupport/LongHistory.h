#pragma once
// Test support: a patient's history of any length as a clinic would gather it, for the
// history's table, chart and export at 10 trainings and at years of them.

#include "module/records/TrnResults.h"
#include "toolkit/DateTime.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

/// count trainings, newest first: on working days from 2024-01-08 on, one a day up to a
/// few hundred and more a day beyond (10,000 span about three years), with a three-week
/// summer break each year; the level climbs from 1 to 23 over the history, the share of
/// correct answers and the score wander around a rising trend, and every fifteenth training
/// was ended before its first task. The same count always gives the same history.
inline std::vector<TRN_RESULTS> LongHistory(int count)
{
    constexpr int kWorkingDaysInThreeYears = 720;
    const int perDay = std::max(1, (count + kWorkingDaysInThreeYears - 1) / kWorkingDaysInThreeYears);
    std::uint32_t seed = 12345;
    auto noise = [&seed] { // -1 .. 1
        seed = seed * 1664525u + 1013904223u;
        return static_cast<double>(seed >> 8) / double(1u << 23) - 1.0;
    };
    std::vector<TRN_RESULTS> oldestFirst;
    oldestFirst.reserve(static_cast<std::size_t>(count));
    double day = EncodeDate(2024, 1, 8); // a Monday
    while (static_cast<int>(oldestFirst.size()) < count) {
        WORD year = 0, month = 0, date = 0;
        DecodeDate(day, year, month, date);
        bool weekend = static_cast<long long>(day) % 7 < 2; // day 0 of the count was a Saturday
        bool summer = month == 7 && date >= 8 && date < 29;
        if (!weekend && !summer) {
            for (int i = 0; i < perDay && static_cast<int>(oldestFirst.size()) < count; ++i) {
                const int n = static_cast<int>(oldestFirst.size());
                const double progress = count > 1 ? double(n) / (count - 1) : 0;
                TRN_RESULTS r {};
                InitResults(r);
                r.StartTime
                    = day + EncodeTime(static_cast<WORD>(8 + i % 10), static_cast<WORD>(i * 7 % 60), 0, 0);
                r.CzasPracy = EncodeTime(0, static_cast<WORD>(8 + n % 9), static_cast<WORD>(n % 60), 0);
                if (n % 15 != 14) {
                    r.Total = 10;
                    r.Correct = std::clamp(static_cast<int>(4 + 5 * progress + 2.5 * noise()), 0, 10);
                    r.Incorrect = r.Total - r.Correct;
                    r.LevelStop = std::clamp(1 + static_cast<int>(22 * progress + 1.5 * noise()), 1, 23);
                    r.LevelStart = std::max(1, r.LevelStop - 1);
                    r.Score = static_cast<float>(
                        std::clamp(20.0 * (r.Correct - 5) + 10 * noise(), -100.0, 100.0));
                    r.MinTime = 3;
                    r.MaxTime = 14;
                    r.AvgTime = 6.5f;
                    r.Percent = 99;
                }
                oldestFirst.push_back(r);
            }
        }
        day += 1;
    }
    return { oldestFirst.rbegin(), oldestFirst.rend() };
}

/// A settings text as long as the module's panel writes one, of names the panel does not
/// have (only the newest training's text goes into the panel).
inline std::string LongSettingsText()
{
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "GapfillUstawienie" + std::to_string(i) + "=" + std::to_string(i * 7 % 23) + "; ";
    return text;
}
