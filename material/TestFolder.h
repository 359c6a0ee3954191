#pragma once
// A throw-away folder for one test, with the log directed into it and the clock fixed, so
// tests can write archives and read back the log lines the module wrote.

#include "module/log/Log.h"
#include "platform/Paths.h"
#include "toolkit/DateTime.h"
#include "toolkit/SysUtils.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

class TestFolder {
public:
    TestFolder()
    {
        char pattern[] = "/tmp/material_test_XXXXXX";
        m_root = mkdtemp(pattern);
        const char* appData = std::getenv("APPDATA");
        if (appData)
            m_savedAppData = appData;
        std::filesystem::create_directories(m_root / "appdata" / "Orvane" / "Kolaris");
        setenv("APPDATA", (m_root / "appdata").c_str(), 1);
        SetClockSource([] { return EncodeDate(2026, 12, 22) + EncodeTime(9, 30, 0, 0); });
        LogInit(GapfillLogName);
    }

    ~TestFolder()
    {
        if (m_savedAppData)
            setenv("APPDATA", m_savedAppData->c_str(), 1);
        else
            unsetenv("APPDATA");
        SetClockSource({});
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }

    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    /// A path inside the folder.
    std::string Path(const std::string& name) const { return (m_root / name).string(); }

    /// The messages logged so far (without the time and " > "), in CP1250; a message that
    /// spans several lines comes back whole.
    std::vector<AnsiString> LogMessages() const
    {
        std::ifstream in(LogFolder(GapfillLogName) / "2026-12-22.log", std::ios::binary);
        std::vector<AnsiString> messages;
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind("09:30:00 > ", 0) == 0)
                messages.push_back(Utf8ToCp1250(line.substr(11)));
            else if (!messages.empty())
                messages.back() += "\n" + Utf8ToCp1250(line);
        }
        return messages;
    }

private:
    std::filesystem::path m_root;
    std::optional<std::string> m_savedAppData;
};
