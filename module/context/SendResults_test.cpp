/*
 * Runs the hand-over of a finished training to the host and the closing log line. Training()
 * prepares a context with an open block; SendResults then closes it, finishes the record and
 * passes it to a callback that keeps what it received. The tests read the kept record, because the
 * context's own is started afresh before SendResults returns.
 */
#include "module/context/SendResults.h"

#include "model/Mytime.h"
#include "module/context/ClosingLine.h"
#include "module/context/Gapfiller.h"
#include "testsupport/ShellFixture.h"

namespace {

class SendResultsTest : public ShellFixture {
protected:
    /// A context in a training whose open block holds tasks.
    CGapfiller& Training(std::vector<CWyniki> tasks)
    {
        WriteArchive(Material());
        // Built only after the archive is written, since construction opens it.
        m_context.emplace();
        m_context->StartTraining();
        InitResults(m_context->Results);
        m_context->TaskResults = std::move(tasks);
        return *m_context;
    }

    std::optional<CGapfiller> m_context;
};

// Levels are zero-based and times are whole seconds; corrections and pauses keep their defaults.
CWyniki Task(int level, int seconds, bool correct, bool timedOut)
{
    CWyniki w;
    w.Poziom = level;
    w.CzasZadania = SekundyNaCzas(seconds);
    w.Poprawna = correct;
    w.KoniecCzasu = timedOut ? 1 : 0;
    return w;
}

TEST_F(SendResultsTest, HandsTheFinishedRecordOverOnceAndStartsItAfresh)
{
    // Level index 2 is reported as 3. The wrong answer was given in time, so its 20 seconds are
    // the maximum.
    CGapfiller& context = Training({ Task(2, 10, true, false), Task(2, 20, false, false) });
    context.Results.HostParam1 = 4;

    SendResults(context, &Receive, 99.0, false);

    ASSERT_EQ(s_received.size(), 1u);
    const TRN_RESULTS& r = s_received[0].Record;
    EXPECT_EQ(r.HostParam1, 4);
    EXPECT_EQ(r.Total, 2);
    EXPECT_EQ(r.Correct, 1);
    EXPECT_EQ(r.LevelStart, 3);
    EXPECT_EQ(r.LevelStop, 3);
    EXPECT_FLOAT_EQ(r.MinTime, 10.0f);
    EXPECT_FLOAT_EQ(r.MaxTime, 20.0f);
    EXPECT_DOUBLE_EQ(r.Percent, 99.0);
    EXPECT_EQ(r.UsrBreak, 0);
    EXPECT_TRUE(context.TaskResults.empty());
    EXPECT_TRUE(context.BlockResults.empty());
    EXPECT_EQ(context.Results.Total, 0);
    EXPECT_EQ(context.Results.LevelStart, 100);
    EXPECT_EQ(context.Results.HostParam1, 4) << "the host's values stay until the next training";
}

TEST_F(SendResultsTest, ATrainingWhoseEveryTaskTimedOutReportsMinTimeOne)
{
    // With no answer in time there is no shortest time to report, and the host receives 1 instead
    // of the starting value of 60.
    CGapfiller& context = Training({ Task(0, 60, false, true), Task(0, 60, false, true) });

    SendResults(context, &Receive, 0.0, true);

    ASSERT_EQ(s_received.size(), 1u);
    const TRN_RESULTS& r = s_received[0].Record;
    EXPECT_EQ(r.Total, 2);
    EXPECT_EQ(r.TimeExp, 2);
    EXPECT_FLOAT_EQ(r.MinTime, 1.0f);
    EXPECT_FLOAT_EQ(r.MaxTime, 0.0f);
    EXPECT_FLOAT_EQ(r.AvgTime, 0.0f);
    EXPECT_EQ(r.UsrBreak, 1);
}

TEST_F(SendResultsTest, WithoutACallbackTheResultsAreStillFinishedAndDropped)
{
    // The missing callback must not leave the task behind for the next training.
    CGapfiller& context = Training({ Task(0, 5, true, false) });
    SendResults(context, nullptr, 0.0, false);
    EXPECT_TRUE(context.TaskResults.empty());
    EXPECT_EQ(context.Results.Total, 0);
}

TEST(ClosingLine, ListsTheTrainingInItsFixedOrder)
{
    TRN_RESULTS r {};
    InitResults(r);
    r.Total = 7;
    // 3723 seconds are 3600 + 120 + 3, hence 01:02:03.
    r.CzasPracy = SekundyNaCzas(3723);
    r.Props = TextHandle::Make("Poziom=5;Tempo=1;");
    // The settings text brings its own semicolons and none is added after it. Once it is released,
    // Script therefore follows Props= directly.
    EXPECT_EQ(Cp1250ToUtf8(ClosingLine(r, 99.0, true)),
        "Zamknięcie: Ekranow=7;CzasPracy=01:02:03;Percent=99;UsrBreak=1;Props=Poziom=5;Tempo=1;Script=;");
    r.Props.Release();
    EXPECT_EQ(Cp1250ToUtf8(ClosingLine(r, 0.0, false)),
        "Zamknięcie: Ekranow=7;CzasPracy=01:02:03;Percent=0;UsrBreak=0;Props=Script=;");
}

} // namespace
