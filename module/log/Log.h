#pragma once
// The module's daily diary: one file per day and log name under the host family's
// application-data folder. Logging never fails loudly: whatever cannot be written is
// dropped, and the module carries on.

#include "toolkit/Types.h"

#include <filesystem>

/// The one log name this module writes under.
inline constexpr const char* GapfillLogName = "kol_Gapfill";

/// Log files older than this many whole days (counted from today's midnight) are deleted
/// by LogCleanup.
inline constexpr double LogKeepDays = 92;

/// The host family's folder in the application-data folder (<app data>/Orvane/Kolaris), or
/// empty when there is no application-data folder: the log is then not written at all (it
/// never goes beside the program, which may lie in a folder shared by every user).
std::filesystem::path LogBaseDir();

/// <base>/Log/<name>, or empty without a base folder.
std::filesystem::path LogFolder(const AnsiString& name);

/// Creates <base>/Log and then <base>/Log/<name>, one level each; the base folder itself is
/// never created, so without it nothing is made and later lines are dropped.
void LogInit(const AnsiString& name);

/// Deletes the *.log files of the name last modified more than LogKeepDays before today's
/// midnight, today being the real date (the system clock's, whatever the application's clock
/// says). Runs at most once a day: a stamp file ".cleanup" in the folder keeps the date of
/// the last run. Failures are ignored.
void LogCleanup(const AnsiString& name);

/// LogCleanup with `today` (a date, midnight) standing for the real date.
void LogCleanupAsOf(const AnsiString& name, TDateTime today);

/// Appends "<hh:nn:ss> > <message>" to today's file <yyyy-mm-dd>.log of the name, if its
/// folder exists and the file is a regular one (or is made); the record is written whole, in
/// one write. message is CP1250; the file is UTF-8. Before writing, every "; " becomes
/// ";" and every occurrence of the name without its first four characters is removed,
/// letter case ignored, except inside a text quoted by LogQuoted, which stands as it is.
/// Today and the time are DiaryNow()'s. A day's file that cannot take the line (a FIFO, a
/// folder, a symbolic link to nothing, a folder that takes no new file) is never waited on:
/// the line is dropped, and the first time in the process the file's name and the reason
/// are said on the standard error.
void LogWrite(const AnsiString& name, const AnsiString& message);

/// text (CP1250) between the Polish quotes „ and ”, as a message of LogWrite cites a path, a
/// member's name or a word of the material: LogWrite leaves it whole. A closing quote inside
/// text becomes '"', so the citation ends where text does, and every control character is
/// written as \xNN, so a cited text can neither end the line nor forge another.
AnsiString LogQuoted(const AnsiString& text);
