#include "module/log/Log.h"

#include "platform/Files.h"
#include "platform/OutputFile.h"
#include "platform/Paths.h"
#include "platform/RegularFile.h"
#include "toolkit/DateTime.h"
#include "toolkit/SysUtils.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <mutex>
#include <set>
#include <unistd.h>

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

// The quotes of code page 1250 that LogQuoted puts around a cited text.
constexpr char kOpenQuote = '\x84';
constexpr char kCloseQuote = '\x94';

AnsiString RewritePart(const AnsiString& name, const AnsiString& part)
{
    AnsiString text = ReplaceAll(part, part, "; ", ";");

    // The module's own code word carries no information in its own diary.
    if (name.size() <= 4)
        return text;
    return ReplaceAll(text, LowerCase(text), LowerCase(name.substr(4)), "");
}

// Rewrites the message outside its quoted citations: a path or a name cited in the diary
// must be found again as it is, its letters all there.
AnsiString Rewrite(const AnsiString& name, const AnsiString& message)
{
    AnsiString result;
    std::size_t from = 0;
    while (from < message.size()) {
        std::size_t open = message.find(kOpenQuote, from);
        std::size_t close = open == AnsiString::npos ? AnsiString::npos : message.find(kCloseQuote, open);
        if (close == AnsiString::npos) {
            result += RewritePart(name, message.substr(from));
            break;
        }
        result += RewritePart(name, message.substr(from, open - from));
        result.append(message, open, close + 1 - open);
        from = close + 1;
    }
    return result;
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

// The log cannot speak of itself in itself: a day's file it may not write is said once on
// the standard error, by its file name only (the rest is the app-data folder's, and the
// name is a date).
void SayRefused(const AnsiString& name, const std::filesystem::path& dayFile, const std::string& reason)
{
    static std::mutex s_mutex;
    static std::set<std::filesystem::path> s_said;
    std::lock_guard lock(s_mutex);
    if (!s_said.insert(dayFile).second)
        return;
    std::fprintf(stderr, "%s: the log file %s cannot be written: %s; the log's lines are left out\n",
        Cp1250ToUtf8(name).c_str(), dayFile.filename().c_str(), reason.c_str());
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
    // The files' times are real ones, so their age is taken against the real date, never
    // against a headless run's virtual clock.
    LogCleanupAsOf(name, std::trunc(SystemNow()));
}

void LogCleanupAsOf(const AnsiString& name, TDateTime today)
{
    std::filesystem::path folder = LogFolder(name);
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        return;
    // Every training's context asks for a clean-up; the folder is walked once a day.
    const std::filesystem::path stamp = folder / ".cleanup";
    const std::string day = DateToStr(today);
    std::string last, reason;
    if (ReadRegularFile(stamp, 64, last, reason) && last == day)
        return;
    for (const FoundFile& file : ListFiles(folder, "*.log")) {
        if (today - file.modified > LogKeepDays)
            DeleteFile(file.path);
    }
    // Losing the stamp costs one more walk of the folder tomorrow, never a log line.
    WriteOutputFile(stamp, day, reason, OutputSync::Cached);
}

AnsiString LogQuoted(const AnsiString& text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    AnsiString quoted(1, kOpenQuote);
    quoted.reserve(text.size() + 2);
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (c == kCloseQuote)
            quoted += '"';
        else if (byte < 0x20 || byte == 0x7F)
            quoted += AnsiString("\\x") + kHex[byte >> 4] + kHex[byte & 0xF];
        else
            quoted += c;
    }
    quoted += kCloseQuote;
    return quoted;
}

void LogWrite(const AnsiString& name, const AnsiString& message)
{
    std::filesystem::path folder = LogFolder(name);
    std::error_code ec;
    if (folder.empty() || !std::filesystem::is_directory(folder, ec))
        return;
    // One reading of the clock names both the file and the line, so a line written at
    // midnight cannot land in the other day's file.
    TDateTime now = DiaryNow();
    std::string reason;
    const std::filesystem::path dayFile = DayFile(folder, now);
    FileHandle file = OpenRegularFile(dayFile, FileAccess::Append, reason);
    if (!file) {
        SayRefused(name, dayFile, reason);
        return;
    }
    // The whole record goes out in one write on a file opened for appending, so records of
    // several hosts sharing one folder never interleave.
    std::string line = Cp1250ToUtf8(TimeToStr(now) + " > " + Rewrite(name, message)) + "\n";
    [[maybe_unused]] ssize_t written = ::write(::fileno(file.get()), line.data(), line.size());
}
