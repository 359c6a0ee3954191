/*
 * Drives TTimer through the headless application's virtual clock, so firing times can be compared
 * exactly. Advance() and RunUntil() move the clock and fire what falls due, while Sleep() moves it
 * without running handlers. The tests cover firing order, changes made inside a handler, late
 * loops, waiting limits and exceptions.
 */
#include "testsupport/HeadlessTest.h"
#include "toolkit/DateTime.h"
#include "toolkit/EIdleLoop.h"
#include "toolkit/Exception.h"
#include "toolkit/MessageBoxFlags.h"
#include "toolkit/TForm.h"
#include "toolkit/TTimer.h"

#include <string>
#include <vector>

namespace {

using TimerTest = HeadlessTest;

struct Fired {
    std::string name;
    std::int64_t at;
};

TEST_F(TimerTest, TimersFireInTimeOrderOnTheVirtualClock)
{
    TForm form(nullptr);
    std::vector<Fired> log;
    auto* fast = new TTimer(&form);
    fast->SetInterval(300);
    fast->OnTimer = [&](TObject*) { log.push_back({ "fast", headless->TickMs() }); };
    auto* slow = new TTimer(&form);
    slow->SetInterval(500);
    slow->OnTimer = [&](TObject*) { log.push_back({ "slow", headless->TickMs() }); };
    // Its interval is still the default 1000, so it would be due exactly at the end of
    // Advance(1000) if disabling had no effect.
    auto* off = new TTimer(&form);
    off->SetEnabled(false);
    off->OnTimer = [&](TObject*) { log.push_back({ "off", headless->TickMs() }); };

    headless->Advance(1000);
    std::vector<std::string> names;
    std::vector<std::int64_t> times;
    // Fired has no comparison operator, so names and times are split into lists that can be
    // compared.
    for (const Fired& f : log) {
        names.push_back(f.name);
        times.push_back(f.at);
    }
    EXPECT_EQ(names, (std::vector<std::string> { "fast", "slow", "fast", "fast", "slow" }));
    // A timer due exactly at the end still fires: slow runs at 500 and 1000, fast at 300, 600 and
    // 900.
    EXPECT_EQ(times, (std::vector<std::int64_t> { 300, 500, 600, 900, 1000 }));
    EXPECT_EQ(headless->TickMs(), 1000);
}

TEST_F(TimerTest, IntervalChangeAndDisablingInsideTheHandlerTakeEffect)
{
    TForm form(nullptr);
    auto* timer = new TTimer(&form);
    timer->SetInterval(100);
    std::vector<std::int64_t> fired;
    timer->OnTimer = [&](TObject*) {
        fired.push_back(headless->TickMs());
        if (fired.size() == 1)
            timer->SetInterval(250);
        else if (fired.size() == 3)
            timer->SetEnabled(false);
    };
    headless->Advance(2000);
    // Fire() has already set the next due time to 200 when the first handler runs;
    // SetInterval(250) re-arms from 100, which gives 350 and then 600.
    EXPECT_EQ(fired, (std::vector<std::int64_t> { 100, 350, 600 }));

    // Enabling again starts a full period from now.
    timer->SetEnabled(true);
    headless->Advance(300);
    // The clock stood at 2000 when the timer was enabled, so it is due at 2250, within the 300
    // advanced.
    EXPECT_EQ(fired.back(), 2250);
}

TEST_F(TimerTest, ABlockingWaitFiresAnOverdueTimerOnceAndNowFollowsTheClock)
{
    TForm form(nullptr);
    auto* timer = new TTimer(&form);
    timer->SetInterval(100);
    int count = 0;
    timer->OnTimer = [&](TObject*) { ++count; };
    TDateTime before = Now();
    headless->Sleep(1000); // as a synchronous sound does
    EXPECT_EQ(count, 0);
    Application->ProcessMessages();
    // Ten periods have passed, but Fire() counts the next one from the current time, so a single
    // call catches up.
    EXPECT_EQ(count, 1);
    // TDateTime counts days, so the factor 86400 turns the difference into seconds.
    EXPECT_NEAR((Now() - before) * 86400.0, 1.0, 1e-6);
}

TEST_F(TimerTest, RunUntilStepsToTheConditionStopsAtItsLimitAndRefusesToWaitForNothing)
{
    bool done = false;
    headless->Schedule(700, [&] { done = true; });
    EXPECT_TRUE(headless->RunUntil([&] { return done; }, 5000));
    EXPECT_EQ(headless->TickMs(), 700);

    TForm form(nullptr);
    auto* timer = new TTimer(&form);
    timer->SetInterval(100);
    EXPECT_FALSE(headless->RunUntil([] { return false; }, 1000));
    // The clock starts this wait at 700 and gives up 1000 later. The running timer gives the loop
    // something to wait for; once it is disabled, the same call throws.
    EXPECT_EQ(headless->TickMs(), 1700);

    timer->SetEnabled(false);
    EXPECT_THROW(headless->RunUntil([] { return false; }, 1000), EIdleLoop);
}

TEST_F(TimerTest, AnExceptionInAHandlerIsShownAndTheLoopGoesOn)
{
    TForm form(nullptr);
    auto* timer = new TTimer(&form);
    timer->SetInterval(100);
    int count = 0;
    timer->OnTimer = [&](TObject*) {
        if (++count == 1)
            throw Exception("Blad odczytu");
    };
    // Queued beforehand, because the message box opens inside Advance().
    headless->QueueMessageBoxAnswer(IDOK);
    headless->Advance(250);
    // The handler throws at 100 and runs again at 200, since Fire() sets the next due time before
    // calling it; 300 lies beyond the 250 advanced.
    EXPECT_EQ(count, 2);
    ASSERT_EQ(headless->MessageBoxes().size(), 1u);
    EXPECT_EQ(headless->MessageBoxes()[0].text, "Blad odczytu.");
    EXPECT_EQ(headless->MessageBoxes()[0].flags, MB_OK | MB_ICONERROR);
}

} // namespace
