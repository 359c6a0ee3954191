#pragma once
// Test support for the layers that log: a throw-away app-data folder with the module's log
// prepared in it and the clock fixed, so a test reads back exactly the lines it caused.

#include "module/log/Log.h"
#include "testsupport/FixedClock.h"
#include "testsupport/TempAppData.h"
#include "toolkit/DateTime.h"

/// A TempAppData whose clock stands at 2026-12-22 09:30:00 and whose log is prepared.
class LoggingFolder : public TempAppData {
public:
    explicit LoggingFolder(const std::string& prefix = "zap_log_test")
        : TempAppData(prefix)
    {
        LogInit(GapfillLogName);
    }

private:
    FixedClock m_clock { EncodeDate(2026, 12, 22) + EncodeTime(9, 30, 0, 0) };
};
