/*
 * Checks how a finished task becomes a result record, with a clock that moves only when told to.
 * The clock has to be installed before the task is made, because the task takes its start from it;
 * excluded time is then added, the clock advanced and the record written.
 */
#include "model/Cwyniki.h"

#include "model/Caktualnecw.h"
#include "model/Cproperties.h"
#include "testsupport/FixedClock.h"

#include <gtest/gtest.h>

TEST(CWyniki, ZapiszWynikRecordsTheTaskUnderTheSettingsInForce)
{
    struct Case {
        int corrections;
        int allowed;
        // The smaller number is recorded: 3 corrections with 2 allowed give 2, and 2 with none
        // allowed give 0.
        int recorded;
    } cases[] = { { 0, 2, 0 }, { 1, 2, 1 }, { 3, 2, 2 }, { 2, 0, 0 } };
    for (const Case& c : cases) {
        FixedClock clock(46000.5);
        CAktualneCw task; // starts its clock now
        task.Poprawki = c.corrections;
        task.LiczbaPauz = 1;
        task.DodajCzas("00:00:10");
        task.Poprawna = true;
        task.KoniecCzasu = 1;
        CProperties settings;
        settings.LiczbaPoprawek = c.allowed;
        settings.Poziom = 6;
        settings.Kategoria = 2;
        clock.AdvanceSeconds(40);

        // One record is already there, so a size of 2 shows that the call appends.
        std::vector<CWyniki> results(1);
        ZapiszWynik(results, task, settings);

        ASSERT_EQ(results.size(), 2u);
        const CWyniki& w = results.back();
        EXPECT_EQ(w.Poprawki, c.recorded) << c.corrections << "/" << c.allowed;
        EXPECT_EQ(w.LiczbaPauz, 1);
        EXPECT_NEAR(w.CzasDodatkowy, 10.0 / 86400, 1e-9);
        EXPECT_NEAR(w.CzasZadania, 30.0 / 86400, 1e-9) << "the added time is not working time";
        EXPECT_TRUE(w.Poprawna);
        EXPECT_EQ(w.KoniecCzasu, 1);
        EXPECT_EQ(w.Poziom, 6);
        EXPECT_EQ(w.Kategoria, 2);
    }
}

TEST(CWyniki, ATaskOverMidnightRecordsItsWorkingTime)
{
    // Started ten seconds before midnight, recorded thirty seconds later; the start is the
    // full date-time of the cleared task, or a time of day as a correction may set it.
    for (bool timeOfDayStart : { false, true }) {
        FixedClock clock(46000.0 + 1.0 - 10.0 / 86400);
        CAktualneCw task;
        if (timeOfDayStart)
            task.CzasStartu = Time();
        // For the time-of-day start, 20 s minus 86390 s is negative, so a day is added and 30 s
        // have passed; less the 5 s excluded, 25 s remain.
        task.DodajCzas("00:00:05");
        clock.AdvanceSeconds(30);
        std::vector<CWyniki> results;
        ZapiszWynik(results, task, CProperties());
        ASSERT_EQ(results.size(), 1u);
        EXPECT_NEAR(results[0].CzasZadania, 25.0 / 86400, 1e-9) << timeOfDayStart;
    }
}
