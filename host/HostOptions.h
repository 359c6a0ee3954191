#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

/// The command line of kolaris:
///
///     kolaris [--train] [--patient NAME] [--scale N] [--params A,B] [--set NAME=VALUE]...
///             [--quit-after-ms N]
///     kolaris --headless [--patient NAME] [--screen WxH] [--params A,B] [--set NAME=VALUE]...
///             [--script FILE] [--snapshot-dir DIR] [--results-json FILE] [--journal-json FILE]
///             [--max-seconds N] [--repeat N] [--start-time "YYYY-MM-DD HH:MM:SS"] [--list-settings]
///     kolaris [--patient NAME] [--history] [--history-table] [--export-csv FILE [--raw]]
///             [--export-tasks FILE] [--chart FILE.png]
///             [--report FILE.pdf [--from YYYY-MM-DD] [--to YYYY-MM-DD]]
///     kolaris --patient NAME --import-words FILE.tsv [--pictures DIR]
///     kolaris --patient NAME --export-words FILE.tsv
///     kolaris --check-store
struct HostOptions {
    bool Headless = false;
    bool Help = false;
    int ScreenWidth = 1920;
    int ScreenHeight = 1080;
    std::int32_t HostParam1 = 0; ///< handed to ShowExerForm and expected back in the results
    std::int32_t HostParam2 = 0;
    std::vector<std::pair<std::string, std::string>> Settings; ///< --set NAME=VALUE, in order
    std::string ScriptFile;
    std::string SnapshotDir;
    std::string ResultsJsonFile;
    /// Headless: where the trainings' task journals go; empty: nowhere.
    std::string JournalJsonFile;
    int MaxSeconds = 7200; ///< virtual seconds after which a headless training counts as hung
    int Repeat = 1;        ///< headless: the script is played as this many trainings, one after the other
    int QuitAfterMs = 0;   ///< window mode: close the window after this long (0: never), for checks
    std::string Patient;   ///< UTF-8; empty: the patient last used
    std::string Store; ///< --store URI: sqlite:PATH or a PostgreSQL connection string; empty: the config's or
                       ///< the file
    /// Headless: when the virtual clock starts (a day count); none: the current time, to the second.
    std::optional<double> StartTime;
    bool ListSettings = false;        ///< print the settings panel's controls instead of training
    bool History = false;             ///< print the patient's history as CSV and exit
    bool HistoryTable = false;        ///< print the patient's history as the window's table shows it and exit
    std::string ExportCsvFile;        ///< write the patient's history as CSV and exit
    std::string ChartFile;            ///< draw the patient's progress chart as PNG and exit
    bool Raw = false;                 ///< the CSV files in RFC 4180 with the record's field names
    std::string ExportTasksFile;      ///< write the patient's tasks, a line per check, as CSV and exit
    std::string ReportFile;           ///< write the patient's report as PDF and exit
    std::optional<double> ReportFrom; ///< the report's first day (a day count), none: the first training's
    std::optional<double> ReportTo;   ///< the report's last day (a day count), none: the last training's
    std::string ImportWordsFile; ///< keep the own words of this file as the patient's and exit
    std::string PicturesDir;     ///< where the imported words' pictures are; empty: the file's folder
    std::string ExportWordsFile; ///< write the patient's own words into this file and exit
    /// Whether the command line imports or exports own words (and does nothing else).
    bool WantsOwnWords() const { return !ImportWordsFile.empty() || !ExportWordsFile.empty(); }
    bool CheckStore = false; ///< read every page of the results database, say whether it is whole, and exit

    /// Whether the command line asks for the history, the export or the chart, which need
    /// no training and no display.
    /// When a run without a display starts its virtual clock (a day count): --start-time, else
    /// the current time to the whole second, so that what a command dates (a training, a
    /// report) bears the true date.
    double ClockStart() const;
    bool WantsReports() const
    {
        return History || HistoryTable || !ExportCsvFile.empty() || !ChartFile.empty()
            || !ExportTasksFile.empty() || !ReportFile.empty();
    }
    bool Train = false; ///< window mode: start a training as soon as the window shows
    double Scale = 0;   ///< --scale N: the host's forms painted N times larger (0: the desktop's)

    /// Reads argv[1..argc-1]. Throws UsageError saying which argument is wrong.
    static HostOptions Parse(int argc, const char* const* argv);

    /// The text printed by --help and after a usage error.
    static const char* Usage();
};

/// A command line kolaris cannot use.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
