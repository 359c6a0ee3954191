/*
 * Wraps file-system calls so that failures come back as false or a shorter list, using error
 * codes. Times on disk are time_t while callers use the toolkit's local date-time, so listing
 * converts one way and setting a modification time converts the other. No state is kept between
 * calls.
 */
#include "platform/Files.h"

#include "toolkit/DateTime.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fnmatch.h>
#include <sys/stat.h>
#include <system_error>
#include <utime.h>

namespace {

TDateTime localDateTime(std::time_t t)
{
    std::tm local {};
    localtime_r(&t, &local);
    // tm counts years from 1900 and months from 0: 2 January 2026 arrives as 126, 0, 2.
    return EncodeDate(static_cast<WORD>(local.tm_year + 1900), static_cast<WORD>(local.tm_mon + 1),
               static_cast<WORD>(local.tm_mday))
        + EncodeTime(static_cast<WORD>(local.tm_hour), static_cast<WORD>(local.tm_min),
            static_cast<WORD>(local.tm_sec), 0);
}

std::time_t toTimeT(TDateTime localTime)
{
    WORD y, mo, d, h, mi, s, ms;
    DecodeDate(localTime, y, mo, d);
    DecodeTime(localTime, h, mi, s, ms);
    std::tm local {};
    local.tm_year = y - 1900;
    local.tm_mon = mo - 1;
    local.tm_mday = d;
    local.tm_hour = h;
    local.tm_min = mi;
    local.tm_sec = s;
    // A negative value lets mktime work out whether daylight saving applies at that local time.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

} // namespace

bool CreateFolder(const std::filesystem::path& folder)
{
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec))
        return true;
    return std::filesystem::create_directory(folder, ec) && !ec;
}

bool FileExists(const std::filesystem::path& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::vector<FoundFile> ListFiles(const std::filesystem::path& folder, const std::string& pattern)
{
    std::vector<FoundFile> found;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec)
        return found;
    for (const auto& entry : it) {
        // An entry that cannot be examined, perhaps because it has just been deleted, is skipped
        // and the listing goes on.
        std::error_code entryError;
        if (!entry.is_regular_file(entryError))
            continue;
        std::string name = entry.path().filename().string();
        if (fnmatch(pattern.c_str(), name.c_str(), 0) != 0)
            continue;
        struct stat st { };
        if (stat(entry.path().c_str(), &st) != 0)
            continue;
        found.push_back({ entry.path(), name, localDateTime(st.st_mtime) });
    }
    // Directory iteration has no defined order.
    std::sort(
        found.begin(), found.end(), [](const FoundFile& a, const FoundFile& b) { return a.name < b.name; });
    return found;
}

bool DeleteFile(const std::filesystem::path& path)
{
    std::error_code ec;
    // remove gives false without an error when nothing was there.
    return std::filesystem::remove(path, ec) && !ec;
}

bool SetFileModified(const std::filesystem::path& path, TDateTime localTime)
{
    struct utimbuf times { };
    // utime sets both times, so the access time is overwritten too.
    times.actime = times.modtime = toTimeT(localTime);
    return utime(path.c_str(), &times) == 0;
}
