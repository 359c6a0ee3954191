/*
 * Makes paths that an output has to refuse and lists what a folder holds, so a test can see
 * whether a refused write left something behind. Each target is made only when its function is
 * called.
 */
#include "testsupport/BadOutputTargets.h"

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

std::filesystem::path UnwritableFolder(const std::filesystem::path& folder)
{
    fs::create_directories(folder);
    // Replaces the whole mode, so the folder has to exist first; the owner can still list and
    // enter it.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    // Access still granted despite the mode means the superuser is running.
    if (::access(folder.c_str(), W_OK) == 0)
        return "/sys";
    return folder;
}

const std::vector<BadOutputTarget>& BadOutputTargets()
{
    static const std::vector<BadOutputTarget> targets {
        { "fifo",
            [](const fs::path& target) {
                ::mkfifo(target.c_str(), 0600);
                return target;
            },
            "it is a FIFO, not a regular file" },
        { "folder",
            [](const fs::path& target) {
                fs::create_directory(target);
                return target;
            },
            "it is a folder, not a regular file" },
        { "dangling link",
            [](const fs::path& target) {
                // The folder "nowhere" is not created here, which keeps the link dangling.
                fs::create_symlink(target.parent_path() / "nowhere" / "out", target);
                return target;
            },
            "it is a symbolic link to nothing" },
        { "unwritable folder",
            [](const fs::path& target) { return UnwritableFolder(target.parent_path()) / target.filename(); },
            "its folder cannot be written: " },
    };
    return targets;
}

std::vector<std::string> FolderNames(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    // A folder that cannot be opened gives an empty list instead of an exception.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no specified order.
    std::sort(names.begin(), names.end());
    return names;
}
