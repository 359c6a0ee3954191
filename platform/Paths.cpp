#include "platform/Paths.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <system_error>

namespace {

std::filesystem::path& overriddenFolder()
{
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path& overriddenAppData()
{
    static std::filesystem::path folder;
    return folder;
}

const char* nonEmptyEnv(const char* name)
{
    const char* value = std::getenv(name);
    return (value && *value) ? value : nullptr;
}

/// One place the application data may go: what names it (for messages), the folder, and
/// why it cannot be used when it cannot even be named.
struct DataPlace {
    std::string source;
    std::filesystem::path folder;
    std::string problem;
};

/// The places in their order; those whose variable is unset are left out.
std::vector<DataPlace> dataPlaces()
{
    if (!overriddenAppData().empty())
        return { { "the host's own setting", overriddenAppData(), {} } };
    std::vector<DataPlace> places;
    if (const char* appData = nonEmptyEnv("APPDATA"))
        places.push_back({ "$APPDATA", appData, {} });
    if (const char* xdg = nonEmptyEnv("XDG_DATA_HOME"))
        places.push_back({ "$XDG_DATA_HOME", xdg, {} });
    const char* home = nonEmptyEnv("HOME");
    std::error_code ec;
    // Without a home there is nowhere a user's data belongs: the caller says so and runs on
    // without writing anything.
    if (home == nullptr)
        places.push_back({ "$HOME", {}, "$HOME is not set" });
    else if (!std::filesystem::is_directory(home, ec))
        places.push_back({ "$HOME", {}, "$HOME names " + std::string(home) + ", which is not a folder" });
    else
        places.push_back({ "$HOME", std::filesystem::path(home) / ".local" / "share", {} });
    return places;
}

/// Makes folder and the missing folders above it, each with mode 0700 (the XDG rule for the
/// data folders an application creates). false, with errno's text, when it still is no
/// folder.
bool createPrivateFolders(const std::filesystem::path& folder, std::string& reason)
{
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec))
        return true;
    if (folder.has_parent_path() && folder.parent_path() != folder
        && !createPrivateFolders(folder.parent_path(), reason))
        return false;
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        reason = std::strerror(errno);
        return false;
    }
    if (!std::filesystem::is_directory(folder, ec)) {
        reason = folder.string() + " is not a folder";
        return false;
    }
    return true;
}

/// Makes the place usable: its folder exists afterwards. Otherwise its problem says why.
bool usable(DataPlace& place)
{
    if (!place.problem.empty())
        return false;
    std::error_code ec;
    if (std::filesystem::is_directory(place.folder, ec))
        return true;
    std::string name = place.source == "$HOME" ? "$HOME/.local/share" : place.source;
    if (std::filesystem::exists(std::filesystem::symlink_status(place.folder, ec))) {
        place.problem = name + " names " + place.folder.string() + ", which is not a folder";
        return false;
    }
    std::string reason;
    if (createPrivateFolders(place.folder, reason))
        return true;
    place.problem = name + " names " + place.folder.string() + ", which does not exist and cannot be made ("
        + reason + ")";
    return false;
}

} // namespace

std::filesystem::path HostProgramFolder()
{
    if (!overriddenFolder().empty())
        return overriddenFolder();
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return std::filesystem::current_path(ec);
    return exe.parent_path();
}

void SetHostProgramFolder(const std::filesystem::path& folder)
{
    overriddenFolder() = folder;
}

std::filesystem::path AppDataFolder()
{
    std::vector<DataPlace> places = dataPlaces();
    return usable(places.front()) ? places.front().folder : std::filesystem::path();
}

std::string AppDataProblem()
{
    std::vector<DataPlace> places = dataPlaces();
    if (usable(places.front()))
        return {};
    if (places.size() == 1 && places.front().source == "$HOME")
        return "no home folder (" + places.front().problem
            + "), and neither $APPDATA nor $XDG_DATA_HOME is set";
    return places.front().problem;
}

std::vector<std::filesystem::path> DataFolderCandidates()
{
    std::vector<std::filesystem::path> folders;
    for (DataPlace& place : dataPlaces()) {
        if (usable(place))
            folders.push_back(place.folder);
    }
    return folders;
}

void SetAppDataFolder(const std::filesystem::path& folder)
{
    overriddenAppData() = folder;
}
