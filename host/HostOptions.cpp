/*
 * Turns the argument vector into a checked HostOptions, or throws UsageError at the first thing it
 * cannot accept. Parse walks the arguments once: plain switches set a flag, and the other known
 * flags consume the next argument, which small readers or helpers from other headers check before
 * or as it is stored. Rules that involve several options run after the walk, so the order of flags
 * on the command line does not affect them. ClockStart later reads the parsed start time, and
 * Usage holds the help text that has to be kept in step with what Parse accepts.
 */
#include "host/HostOptions.h"

#include "host/DayText.h"
#include "host/PatientName.h"
#include "host/StoreAddress.h"
#include "host/TerminalText.h"
#include "toolkit/DateTime.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Succeeds only when the whole text is one number that fits Int: "12" passes, while "12x", "+12",
// " 12" and an out-of-range number fail. A minus sign is accepted for signed types, so callers
// check the range themselves. After a failure value may already hold the leading digits (12 for
// "12x"), so it must not be used.
template <typename Int>
bool ReadInt(std::string_view text, Int& value)
{
    // from_chars works on a pointer range, so the text needs no terminating zero. ReadPair relies
    // on that when it passes slices from the middle of an argument.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

/// Splits "A<sep>B" into two whole numbers.
template <typename Int>
bool ReadPair(std::string_view text, char separator, Int& first, Int& second)
{
    // The split is at the first separator. A second one stays in the right half and makes ReadInt
    // fail, so "1,2,3" is refused rather than cut to 1 and 2.
    std::size_t at = text.find(separator);
    if (at == std::string_view::npos)
        return false;
    // An empty half fails too, as in "1920x". When only the second half is bad, first has already
    // been written.
    return ReadInt(text.substr(0, at), first) && ReadInt(text.substr(at + 1), second);
}

/// A scale factor from 1 to 4 ("1.5" or "1,5").
bool ReadScale(std::string_view text, double& scale)
{
    // strtod needs a zero-terminated string, which a string_view does not promise, hence the copy.
    // The copy can also be edited.
    std::string number(text);
    for (char& c : number) {
        if (c == ',')
            c = '.';
    }
    char* end = nullptr;
    scale = std::strtod(number.c_str(), &end);
    // The end check refuses trailing characters, as in "2x". The two comparisons also reject "inf"
    // and "nan", since a comparison with NaN is false. Both limits are allowed, so "1" and "4"
    // pass.
    return !number.empty() && end == number.c_str() + number.size() && scale >= 1 && scale <= 4;
}

} // namespace

// Returns a string literal, so the pointer stays valid for the whole run and the caller must not
// free it. The limits and exit codes in the text are typed by hand; a changed limit in Parse, such
// as 1 to 4 for --scale, has to be changed here as well.
const char* HostOptions::Usage()
{
    return "usage: kolaris [--train] [--patient NAME] [--scale N] [--params A,B] [--set NAME=VALUE]...\n"
           "              [--quit-after-ms N]\n"
           "       kolaris --headless [--patient NAME] [--screen WxH] [--params A,B]\n"
           "               [--set NAME=VALUE]... [--script FILE] [--snapshot-dir DIR]\n"
           "               [--results-json FILE] [--journal-json FILE] [--max-seconds N] [--repeat N]\n"
           "               [--start-time \"YYYY-MM-DD HH:MM:SS\"] [--list-settings]\n"
           "       kolaris [--patient NAME] [--history] [--history-table] [--export-csv FILE [--raw]]\n"
           "               [--export-tasks FILE] [--chart FILE.png]\n"
           "               [--report FILE.pdf [--from YYYY-MM-DD] [--to YYYY-MM-DD]]\n"
           "       kolaris --patient NAME --import-words FILE.tsv [--pictures DIR]\n"
           "       kolaris --patient NAME --export-words FILE.tsv\n"
           "       kolaris --check-store\n"
           "Every form also takes --store sqlite:PATH or --store CONNINFO (a PostgreSQL\n"
           "connection string, host=... dbname=..., or URI, postgresql://...; never a password).\n"
           "\n"
           "Without --headless kolaris opens its window; --train starts a training in it at once,\n"
           "--scale N (1 to 4) paints the host's windows N times larger than the desktop's\n"
           "GDK_SCALE or Xft.dpi would. With --headless, one training runs on a virtual\n"
           "clock that starts now (or at --start-time, which also fixes the exercise's draws),\n"
           "the script's actions happen at their seconds from the start of the training, and the\n"
           "results record is printed as JSON. Every training is kept in the results database\n"
           "under the patient (--patient, else the one last used, else \"Pacjent\"); the patient's\n"
           "last settings are applied to the settings panel first, --set values after them.\n"
           "--repeat N plays the script as N trainings with the same module and forms, as a host\n"
           "does through a day, and prints a JSON array of the N records.\n"
           "--journal-json writes the module's task journal of the training (of every training\n"
           "with --repeat, as an array; null for a training without one) to FILE.\n"
           "--list-settings prints the panel's controls with the names --set takes.\n"
           "--history prints the patient's trainings as CSV, --history-table as the window's\n"
           "table shows them, --export-csv writes them to FILE for a spreadsheet (UTF-8, ';',\n"
           "decimal commas, Polish captions; with --raw the CSV of --history), --export-tasks\n"
           "writes a line per check of every task, --chart draws the progress chart, --report\n"
           "writes the PDF report of the days from --from to --to (both included; by default\n"
           "every training); these run no training and write nothing (a patient the database\n"
           "does not know is a usage error).\n"
           "The results database is <data>/Orvane/Kolaris/kolaris.db, where <data> is the first\n"
           "set of $APPDATA, $XDG_DATA_HOME and $HOME/.local/share (in this order; made when\n"
           "missing). A training the database cannot take waits in kolaris-outbox.jsonl beside\n"
           "it and is stored with the next training stored or at the next start. --store, else\n"
           "the store= line of $XDG_CONFIG_HOME/Orvane/Kolaris/kolaris.conf (~/.config/...),\n"
           "names another store.\n"
           "Every page of the database is checked on the first\n"
           "training of a day; --check-store checks the whole file now and says whether it is whole.\n"
           "--import-words keeps the patient's own words from FILE.tsv, a word a line:\n"
           "answer<TAB>caption<TAB>level or -<TAB>picture<TAB>sentence[<TAB>sentence]... with \"...\"\n"
           "as the gap; a picture is a JPEG, PNG or BMP file in --pictures DIR (else beside FILE)\n"
           "or a shipped picture's name. Bad lines are refused with their number and reason, the\n"
           "good ones kept. --export-words writes the patient's own words the same way, their\n"
           "pictures beside FILE.\n"
           "Script lines: <s> key <VK>[+shift][+alt][+ctrl] | <s> text <text> |\n"
           "              <s> click <x> <y> [right] | <s> snapshot <name> | <s> dialog <button>\n"
           "Exit: 0 results arrived, 2 usage, 3 module missing, 4 module cannot run a training,\n"
           "      5 script or --set error, 6 --max-seconds reached, 7 training failed,\n"
           "      8 output not written, a training kept neither in the database nor in the outbox,\n"
           "      or a results database that is not whole, 9 no display,\n"
           "      10 --import-words refused some lines.\n";
}

// Starts from the defaults in the struct and returns the options only if every check passes, so a
// caller never sees a half-read command line. A repeated flag overwrites its earlier value, except
// --set, which adds another entry.
HostOptions HostOptions::Parse(int argc, const char* const* argv)
{
    HostOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string_view flag = argv[i];
        if (flag == "--headless") {
            options.Headless = true;
            continue;
        }
        // Asking for help does not end the walk: the remaining arguments are still read, and a bad
        // one still throws.
        if (flag == "--help" || flag == "-h") {
            options.Help = true;
            continue;
        }
        if (flag == "--train") {
            options.Train = true;
            continue;
        }
        if (flag == "--check-store") {
            options.CheckStore = true;
            continue;
        }
        if (flag == "--raw") {
            options.Raw = true;
            continue;
        }
        if (flag == "--list-settings" || flag == "--history" || flag == "--history-table") {
            // Binds a reference to the one field the flag stands for, so a single assignment
            // serves all three. The last choice is the fallback, so a flag added to the condition
            // above needs its own branch here or it would switch on ListSettings.
            bool& wanted = flag == "--history" ? options.History
                : flag == "--history-table"    ? options.HistoryTable
                                               : options.ListSettings;
            wanted = true;
            continue;
        }
        // This list and the chain of branches below must name the same flags. A flag with a branch
        // but missing here is refused as unknown; one listed here without a branch would swallow
        // its value and do nothing.
        bool takesValue = flag == "--screen" || flag == "--params" || flag == "--set" || flag == "--script"
            || flag == "--snapshot-dir" || flag == "--results-json" || flag == "--journal-json"
            || flag == "--max-seconds" || flag == "--quit-after-ms" || flag == "--patient"
            || flag == "--start-time" || flag == "--export-csv" || flag == "--chart" || flag == "--repeat"
            || flag == "--scale" || flag == "--export-tasks" || flag == "--report" || flag == "--from"
            || flag == "--to" || flag == "--import-words" || flag == "--export-words" || flag == "--pictures"
            || flag == "--store";
        if (!takesValue)
            throw UsageError("unknown argument '" + EchoText(flag) + "'");
        if (i + 1 >= argc)
            throw UsageError(std::string(flag) + " needs a value");
        // Takes the next argument whatever it looks like, which lets "--params -1,5" through. It
        // also means that "--script --headless" names a script called "--headless" and does not
        // switch the mode. The increment keeps the loop from reading the value as a flag.
        std::string_view value = argv[++i];
        // An empty name would only fail later, after the window or the training was started.
        bool namesAFile = flag == "--script" || flag == "--snapshot-dir" || flag == "--results-json"
            || flag == "--journal-json" || flag == "--export-csv" || flag == "--chart"
            || flag == "--export-tasks" || flag == "--report" || flag == "--import-words"
            || flag == "--export-words" || flag == "--pictures";
        // An empty string in these fields also means that the option was not given, as
        // WantsReports and WantsOwnWords test it. Accepting "" would therefore look the same as
        // leaving the flag out.
        if (namesAFile && value.empty())
            throw UsageError(std::string(flag) + " needs a file name, not an empty one");

        if (flag == "--screen") {
            // ReadPair has to come first: the range tests look at the numbers it has just stored,
            // and are skipped when it fails. The limits themselves are allowed, so 320x240 and
            // 8192x8192 pass.
            if (!ReadPair(value, 'x', options.ScreenWidth, options.ScreenHeight) || options.ScreenWidth < 320
                || options.ScreenHeight < 240 || options.ScreenWidth > 8192 || options.ScreenHeight > 8192)
                throw UsageError(
                    "--screen wants WxH between 320x240 and 8192x8192, got '" + EchoText(value) + "'");
        } else if (flag == "--params") {
            // Any pair that fits 32 bits is taken, negative numbers included.
            if (!ReadPair(value, ',', options.HostParam1, options.HostParam2))
                throw UsageError("--params wants two whole numbers A,B, got '" + EchoText(value) + "'");
        } else if (flag == "--set") {
            // Only the first '=' splits, so "a=b=c" sets a to "b=c". "a=" gives an empty value,
            // while "=b" is refused for its missing name. Whether the name exists is not checked
            // here.
            std::size_t at = value.find('=');
            if (at == std::string_view::npos || at == 0)
                throw UsageError("--set wants NAME=VALUE, got '" + EchoText(value) + "'");
            options.Settings.emplace_back(
                std::string(value.substr(0, at)), std::string(value.substr(at + 1)));
        } else if (flag == "--script") {
            // Assigning the view copies the characters, so the options do not depend on argv
            // afterwards.
            options.ScriptFile = value;
        } else if (flag == "--snapshot-dir") {
            options.SnapshotDir = value;
        } else if (flag == "--results-json") {
            options.ResultsJsonFile = value;
        } else if (flag == "--journal-json") {
            options.JournalJsonFile = value;
        } else if (flag == "--quit-after-ms") {
            // 0 is the default and means never, so it cannot be given explicitly.
            if (!ReadInt(value, options.QuitAfterMs) || options.QuitAfterMs < 1)
                throw UsageError(
                    "--quit-after-ms wants a positive whole number, got '" + EchoText(value) + "'");
        } else if (flag == "--store") {
            try {
                // Called only for its check: the result is dropped and the text itself is kept
                // below. The invalid_argument it may throw becomes a UsageError, so callers have
                // one exception type to handle for a bad address.
                StoreAddress::Parse(std::string(value));
            } catch (const std::invalid_argument& error) {
                throw UsageError(std::string("--store: ") + error.what());
            }
            options.Store = value;
        } else if (flag == "--patient") {
            // An empty answer means the name is acceptable; otherwise the answer is the reason,
            // which goes into the message.
            std::string problem = PatientNameProblem(std::string(value));
            if (!problem.empty())
                throw UsageError("--patient '" + EchoText(value) + "': " + problem);
            options.Patient = value;
        } else if (flag == "--start-time") {
            // Read into a local first, so StartTime gets a value only from a moment that was read
            // successfully. ClockStart tells "not given" by the empty optional, not by a special
            // number.
            double when = 0;
            if (!ReadMoment(value, when))
                throw UsageError("--start-time wants \"YYYY-MM-DD HH:MM:SS\", a real moment, got '"
                    + EchoText(value) + "'");
            options.StartTime = when;
        } else if (flag == "--export-csv") {
            options.ExportCsvFile = value;
        } else if (flag == "--import-words") {
            options.ImportWordsFile = value;
        } else if (flag == "--export-words") {
            options.ExportWordsFile = value;
        } else if (flag == "--pictures") {
            options.PicturesDir = value;
        } else if (flag == "--chart") {
            options.ChartFile = value;
        } else if (flag == "--export-tasks") {
            options.ExportTasksFile = value;
        } else if (flag == "--report") {
            options.ReportFile = value;
        } else if (flag == "--from" || flag == "--to") {
            // Both flags share the reading and the message; the conditional at the end picks the
            // field that receives the day.
            double day = 0;
            if (!ReadDay(value, day))
                throw UsageError(
                    std::string(flag) + " wants YYYY-MM-DD, a real day, got '" + EchoText(value) + "'");
            (flag == "--from" ? options.ReportFrom : options.ReportTo) = day;
        } else if (flag == "--repeat") {
            if (!ReadInt(value, options.Repeat) || options.Repeat < 1 || options.Repeat > 100000)
                throw UsageError(
                    "--repeat wants a whole number from 1 to 100000, got '" + EchoText(value) + "'");
        } else if (flag == "--scale") {
            // The accepted range starts at 1, so the default 0 remains free to mean that no scale
            // was given.
            if (!ReadScale(value, options.Scale))
                throw UsageError("--scale wants a number from 1 to 4, got '" + EchoText(value) + "'");
        } else if (flag == "--max-seconds") {
            if (!ReadInt(value, options.MaxSeconds) || options.MaxSeconds < 1)
                throw UsageError(
                    "--max-seconds wants a positive whole number, got '" + EchoText(value) + "'");
        }
    }
    // The checks from here on compare options with each other and must stay after the loop: "--raw
    // --export-csv FILE" is valid although --raw comes first.
    if (options.Raw && options.ExportCsvFile.empty() && options.ExportTasksFile.empty())
        throw UsageError("--raw goes with --export-csv or --export-tasks");
    if (!options.PicturesDir.empty() && options.ImportWordsFile.empty())
        throw UsageError("--pictures goes with --import-words");
    // Elsewhere an empty Patient falls back to the one last used. Own words do not get that
    // fallback, so the patient must be named.
    if (options.WantsOwnWords() && options.Patient.empty())
        throw UsageError("--import-words and --export-words need --patient NAME");
    if (options.WantsOwnWords() && (options.Headless || options.WantsReports() || options.Train))
        throw UsageError("--import-words and --export-words go with no training and no report");
    if ((options.ReportFrom || options.ReportTo) && options.ReportFile.empty())
        throw UsageError("--from and --to go with --report");
    // Both optionals are tested before they are dereferenced, as either end may be left open.
    // Equal days pass and give a report of one day.
    if (options.ReportFrom && options.ReportTo && *options.ReportFrom > *options.ReportTo)
        throw UsageError("--from is after --to");
    return options;
}

double HostOptions::ClockStart() const
{
    // A given start time is returned as it was read, without rounding.
    if (StartTime)
        return *StartTime;
    // A day has 86400 seconds, so the day count is scaled to seconds, cut down and scaled back:
    // 45000.500005 becomes 3888043200.432 seconds, then 3888043200, then 45000.5. Rounding down
    // keeps the start from lying ahead of the real time. The clock is read on each call, so two
    // calls may differ.
    return std::floor(SystemNow() * 86400.0) / 86400.0;
}
