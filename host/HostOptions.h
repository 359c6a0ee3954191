#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

/// The command line of kolaris:
///
///     kolaris [--train] [--patient NAME] [--scale N] [--params A,B] [--quit-after-ms N]
///     kolaris --headless [--screen WxH] [--params A,B] [--set NAME=VALUE]... [--script FILE]
///             [--snapshot-dir DIR] [--results-json FILE] [--max-seconds N]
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
    int MaxSeconds = 7200; ///< virtual seconds after which a headless training counts as hung
    int QuitAfterMs = 0;   ///< window mode: close the window after this long (0: never), for checks
    bool Train = false;    ///< window mode: start a training as soon as the window shows
    std::string Patient;   ///< --patient NAME: whose training it is (accepted, not used yet)
    double Scale = 0;      ///< --scale N: the host's forms painted N times larger (0: the desktop's)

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
