#pragma once
// Test support: a throw-away folder that stands for the application-data folder and for the
// host program's folder for as long as the object lives.

#include "testsupport/TempFolder.h"

#include <filesystem>
#include <string>
#include <vector>

/// Makes a TempFolder (/tmp/<prefix>_XXXXXX) with the family folder the host makes in its
/// application-data folder ("appdata/Orvane/Kolaris"), unless told the suite is missing, and
/// an empty host folder ("host"), and points AppDataFolder() and HostProgramFolder() at them.
/// Both are given back, and the folder is removed, when the object goes.
class TempAppData {
public:
    /// Whether the family folder is made: without it the module's log drops its lines, as on
    /// a machine without the suite (benchmarks and fuzzing want no log files).
    enum class Suite { Installed, Missing };

    explicit TempAppData(const std::string& prefix = "zap_test", Suite suite = Suite::Installed);
    ~TempAppData();
    TempAppData(const TempAppData&) = delete;
    TempAppData& operator=(const TempAppData&) = delete;

    /// The folder itself.
    const std::filesystem::path& Root() const { return m_folder.Root(); }
    /// What AppDataFolder() answers.
    std::filesystem::path AppData() const { return Root() / "appdata"; }
    /// What HostProgramFolder() answers: the context looks for its archive here.
    std::filesystem::path Host() const { return Root() / "host"; }
    /// A path inside the folder.
    std::string Path(const std::string& name) const { return m_folder.Path(name); }

    /// The module's log folder (it may not exist yet).
    std::filesystem::path LogFolder() const;
    /// Every line of every log file of the module, oldest file first (UTF-8).
    std::vector<std::string> LogLines() const;
    /// The messages logged, without the time and " > ", in CP1250; a message that spans
    /// several lines comes back whole.
    std::vector<std::string> LogMessages() const;
    /// Everything the module logged, every file after the other (UTF-8).
    std::string LogText() const;
    /// The last line logged without its time stamp (UTF-8), or "" when nothing is.
    std::string LastLogLine() const;

private:
    TempFolder m_folder;
};
