#include "module/log/Log.h"

#include "platform/Files.h"
#include "platform/Paths.h"
#include "toolkit/DateTime.h"
#include "toolkit/SysUtils.h"

#include <cstdio>
#include <memory>

namespace {

// Replaces every occurrence of `what` (found in `haystack`, a same-length view of `text`
// used for matching) with `with`, going on after each replacement without rescanning it.
void ReplaceAll(AnsiString& text, AnsiString& haystack, const AnsiString& what, const AnsiString& with)
{
    if (what.empty())
        return;
    std::size_t position = 0;
    while ((position = haystack.find(what, position)) != AnsiString::npos) {
        text.replace(position, what.size(), with);
        haystack.replace(position, what.size(), with);
        position += with.size();
    }
}

AnsiString Rewrite(const AnsiString& name, const AnsiString& message)
{
    AnsiString text = message;
    AnsiString plain = text;
    ReplaceAll(text, plain, "; ", ";");

    // The module's own code word carries no information in its own diary.
    if (name.size() <= 4)
        return text;
    AnsiString lowered = LowerCase(text);
    ReplaceAll(text, lowered, LowerCase(name.substr(4)), "");
    return text;
}

std::filesystem::path DayFile(const AnsiString& name, TDateTime when)
{
    AnsiString day = DateToStr(when);
    for (char& c : day) {
        if (c == '/')
            c = '-';
    }
    return LogFolder(name) / (day + ".log");
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

std::filesystem::path LogBaseDir()
{
    std::filesystem::path appData = AppDataFolder();
    if (appData.empty())
        return HostProgramFolder();
    return appData / "Orvane" / "Kolaris";
}

std::filesystem::path LogFolder(const AnsiString& name)
{
    return LogBaseDir() / "Log" / name;
}

void LogInit(const AnsiString& name)
{
    CreateFolder(LogBaseDir() / "Log");
    CreateFolder(LogFolder(name));
}

void LogCleanup(const AnsiString& name)
{
    TDateTime today = Date();
    for (const FoundFile& file : ListFiles(LogFolder(name), "*.log")) {
        if (today - file.modified > LogKeepDays)
            DeleteFile(file.path);
    }
}

void LogWrite(const AnsiString& name, const AnsiString& message)
{
    std::error_code ec;
    if (!std::filesystem::is_directory(LogFolder(name), ec))
        return;
    // One reading of the clock names both the file and the line, so a line written at
    // midnight cannot land in the other day's file.
    TDateTime now = Now();
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(DayFile(name, now).c_str(), "a"));
    if (!file)
        return;
    std::string line = Cp1250ToUtf8(TimeToStr(now) + " > " + Rewrite(name, message)) + "\n";
    std::fputs(line.c_str(), file.get());
}
