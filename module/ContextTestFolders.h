#pragma once
// Test support for the context's tests: a folder of the test's own stands for the host
// program's folder and for the application-data folder, so a context finds its archive and
// writes its log where the test reads it. Both are given back when the object goes.

#include "module/log/Log.h"
#include "platform/Paths.h"
#include "toolkit/DateTime.h"
#include "toolkit/SysUtils.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

class ContextTestFolders {
public:
    /// Makes a fresh folder under /tmp named after prefix, with the family folder the host
    /// would have made in its application-data folder and an empty host folder.
    explicit ContextTestFolders(const std::string& prefix)
    {
        std::string pattern = "/tmp/" + prefix + "_XXXXXX";
        m_root = mkdtemp(pattern.data());
        if (const char* appData = std::getenv("APPDATA"))
            m_savedAppData = appData;
        std::filesystem::create_directories(m_root / "appdata" / "Orvane" / "Kolaris");
        setenv("APPDATA", (m_root / "appdata").c_str(), 1);
        std::filesystem::create_directories(Host());
        SetHostProgramFolder(Host());
    }

    ~ContextTestFolders()
    {
        if (m_savedAppData)
            setenv("APPDATA", m_savedAppData->c_str(), 1);
        else
            unsetenv("APPDATA");
        SetHostProgramFolder({});
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }

    ContextTestFolders(const ContextTestFolders&) = delete;
    ContextTestFolders& operator=(const ContextTestFolders&) = delete;

    /// The folder the context takes for the host program's.
    std::filesystem::path Host() const { return m_root / "host"; }

    /// Everything the module logged today (UTF-8), or "" when nothing is.
    std::string TodaysLog() const
    {
        std::ifstream in(LogFolder(GapfillLogName) / (DateToStr(Date()) + ".log"), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    /// The last line logged today without its time stamp, or "" when nothing is.
    std::string LastLogLine() const
    {
        std::istringstream lines(TodaysLog());
        std::string line;
        std::string last;
        while (std::getline(lines, line))
            last = line;
        const auto mark = last.find(" > ");
        return mark == std::string::npos ? last : last.substr(mark + 3);
    }

private:
    std::filesystem::path m_root;
    std::optional<std::string> m_savedAppData;
};
