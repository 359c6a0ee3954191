#include "module/log/Log.h"

#include "platform/FileHandle.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "toolkit/DateTime.h"
#include "toolkit/SysUtils.h"

#include <cstdio>
#include <memory>

namespace {

// Replaces every `what` (looked for in `compared`, text itself or a same-length copy of it
// in another letter case) with `with`, going on after each replacement without rescanning
// it; the result is built once instead of shifting the rest of the text for every match.
AnsiString ReplaceAll(
    const AnsiString& text, const AnsiString& compared, const AnsiString& what, const AnsiString& with)
{
    if (what.empty())
        return text;
    AnsiString result;
    result.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at = compared.find(what); at != AnsiString::npos; at = compared.find(what, from)) {
        result.append(text, from, at - from);
        result += with;
        from = at + what.size();
    }
    result.append(text, from);
    return result;
}

AnsiString Rewrite(const AnsiString& name, const AnsiString& message)
{
    AnsiString text = ReplaceAll(message, message, "; ", ";");

    // The module's own code word carries no information in its own diary.
    if (name.size() <= 4)
        return text;
    return ReplaceAll(text, LowerCase(text), LowerCase(name.substr(4)), "");
}

// The file of the day `when` falls on, inside folder.
std::filesystem::path DayFile(const std::filesystem::path& folder, TDateTime when)
{
    AnsiString day = DateToStr(when);
    for (char& c : day) {
        if (c == '/')
            c = '-';
    }
    return folder / (day + ".log");
}

} // namespace

std::filesystem::path LogBaseDir()
{
    std::filesystem::path appData = AppDataFolder();
    if (appData.empty())
        return {};
    return appData / "Orvane" / "Kolaris";
}

std::filesystem::path LogFolder(const AnsiString& name)
{
    std::filesystem::path base = LogBaseDir();
    if (base.empty())
        return {};
    return base / "Log" / name;
}

void LogInit(const AnsiString& name)
{
    std::filesystem::path base = LogBaseDir();
    if (base.empty())
        return;
    CreateFolder(base / "Log");
    CreateFolder(LogFolder(name));
}

void LogCleanup(const AnsiString& name)
{
    std::filesystem::path folder = LogFolder(name);
    if (folder.empty())
        return;
    TDateTime today = Date();
    for (const FoundFile& file : ListFiles(folder, "*.log")) {
        if (today - file.modified > LogKeepDays)
            DeleteFile(file.path);
    }
}

void LogWrite(const AnsiString& name, const AnsiString& message)
{
    std::filesystem::path folder = LogFolder(name);
    std::error_code ec;
    if (folder.empty() || !std::filesystem::is_directory(folder, ec))
        return;
    // One reading of the clock names both the file and the line, so a line written at
    // midnight cannot land in the other day's file.
    TDateTime now = Now();
    FileHandle file(std::fopen(DayFile(folder, now).c_str(), "a"));
    if (!file)
        return;
    std::string line = Cp1250ToUtf8(TimeToStr(now) + " > " + Rewrite(name, message)) + "\n";
    std::fputs(line.c_str(), file.get());
}
