/*
 * Makes a folder tree for the application data and the host program, points the program's two
 * folder settings at it, and reads back the log written there. The settings are global, so only
 * one such object should live at a time. LogLines reads the files anew at each call, and the other
 * log readers build on it.
 */
#include "testsupport/TempAppData.h"

#include "platform/Paths.h"
#include "toolkit/SysUtils.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace {

/// "hh:mm:ss > ", the start of every log record.
bool StartsRecord(const std::string& line)
{
    // A '0' stands for any digit and the rest must match exactly: "12:34:56 > x" passes, and so
    // does "99:99:99 > ", as ranges are not checked. The size less the closing zero is 11.
    static constexpr char shape[] = "00:00:00 > ";
    if (line.size() < sizeof shape - 1)
        return false;
    for (std::size_t i = 0; i < sizeof shape - 1; ++i) {
        bool digitWanted = shape[i] == '0';
        bool isDigit = line[i] >= '0' && line[i] <= '9';
        if (digitWanted ? !isDigit : line[i] != shape[i])
            return false;
    }
    return true;
}

} // namespace

TempAppData::TempAppData(const std::string& prefix, Suite suite)
    : m_folder(prefix)
{
    std::filesystem::create_directories(
        suite == Suite::Installed ? AppData() / "Orvane" / "Kolaris" : AppData());
    std::filesystem::create_directories(Host());
    SetAppDataFolder(AppData());
    SetHostProgramFolder(Host());
}

TempAppData::~TempAppData()
{
    // Runs before m_folder is destroyed, so the settings let go of the paths while the folder
    // still exists.
    SetAppDataFolder({});
    SetHostProgramFolder({});
}

std::filesystem::path TempAppData::LogFolder() const
{
    return AppData() / "Orvane" / "Kolaris" / "Log" / "kol_Gapfill";
}

std::vector<std::string> TempAppData::LogLines() const
{
    std::vector<std::filesystem::path> files;
    // A log folder that does not exist yet gives no files, and so no lines, without a throw.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(LogFolder(), ignored))
        files.push_back(entry.path());
    // Directory order is unspecified; sorting by path gives the oldest first when the names sort
    // by date.
    std::sort(files.begin(), files.end());
    std::vector<std::string> lines;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> TempAppData::LogMessages() const
{
    std::vector<std::string> messages;
    for (const std::string& line : LogLines()) {
        // A line without a time stamp continues the message before it: "10:00:00 > a" and then "b"
        // give "a\nb". Such lines ahead of the first record are dropped.
        if (StartsRecord(line))
            messages.push_back(Utf8ToCp1250(line.substr(11)));
        else if (!messages.empty())
            messages.back() += "\n" + Utf8ToCp1250(line);
    }
    return messages;
}

std::string TempAppData::LogText() const
{
    std::string text;
    for (const std::string& line : LogLines())
        text += line + "\n";
    return text;
}

std::string TempAppData::LastLogLine() const
{
    std::vector<std::string> lines = LogLines();
    if (lines.empty())
        return {};
    const std::string& last = lines.back();
    // For a message of several lines this is just its last line, which has no stamp to cut.
    return StartsRecord(last) ? last.substr(11) : last;
}
