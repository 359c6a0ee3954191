#include "platform/Paths.h"

#include <cerrno>
#include <cstdlib>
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

/// The folder the override or the environment names, whether it exists or not, and whether
/// it is an XDG data folder that is ours to create.
struct ConfiguredAppData {
    std::filesystem::path folder;
    bool createWhenMissing { false };
};

ConfiguredAppData configuredAppData()
{
    if (!overriddenAppData().empty())
        return { overriddenAppData() };
    if (const char* appData = nonEmptyEnv("APPDATA"))
        return { appData };
    if (const char* xdg = nonEmptyEnv("XDG_DATA_HOME"))
        return { xdg, true };
    const char* home = nonEmptyEnv("HOME");
    std::error_code ec;
    // Without a home there is nowhere a user's data belongs: the caller says so and runs on
    // without writing anything.
    if (home == nullptr || !std::filesystem::is_directory(home, ec))
        return {};
    return { std::filesystem::path(home) / ".local" / "share", true };
}

/// Makes folder and the missing folders above it, each with mode 0700 (the XDG rule for the
/// data folders an application creates). false when it still is no folder.
bool createPrivateFolders(const std::filesystem::path& folder)
{
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec))
        return true;
    if (folder.has_parent_path() && folder.parent_path() != folder
        && !createPrivateFolders(folder.parent_path()))
        return false;
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    return std::filesystem::is_directory(folder, ec);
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
    auto [folder, createWhenMissing] = configuredAppData();
    if (folder.empty())
        return {};
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec))
        return folder;
    if (createWhenMissing && createPrivateFolders(folder))
        return folder;
    return {};
}

void SetAppDataFolder(const std::filesystem::path& folder)
{
    overriddenAppData() = folder;
}
