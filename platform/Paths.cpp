#include "platform/Paths.h"

#include <cstdlib>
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

/// The folder the override or the environment names, whether it exists or not.
std::filesystem::path configuredAppData()
{
    if (!overriddenAppData().empty())
        return overriddenAppData();
    if (const char* appData = nonEmptyEnv("APPDATA"))
        return appData;
    if (const char* xdg = nonEmptyEnv("XDG_DATA_HOME"))
        return xdg;
    if (const char* home = nonEmptyEnv("HOME"))
        return std::filesystem::path(home) / ".local" / "share";
    return {};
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
    std::filesystem::path folder = configuredAppData();
    if (folder.empty())
        return {};
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        return {};
    return folder;
}

void SetAppDataFolder(const std::filesystem::path& folder)
{
    overriddenAppData() = folder;
}
