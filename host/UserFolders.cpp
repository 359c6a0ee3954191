/*
 * Finds the documents and pictures folders from the environment, the user-dirs.dirs file and the
 * home folder, in that order. Both public functions go through UserFolder, which returns the first
 * candidate that is an existing directory. Nothing is kept between calls, so each one reads the
 * environment afresh.
 */
#include "host/UserFolders.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

std::filesystem::path Environment(const char* name)
{
    // getenv gives null for an unset variable, which must not reach the path's constructor.
    const char* value = std::getenv(name);
    return value != nullptr ? std::filesystem::path(value) : std::filesystem::path();
}

/// key="$HOME/Dokumenty" from user-dirs.dirs; empty when it is not there.
std::filesystem::path FromUserDirs(const std::filesystem::path& home, const std::string& name)
{
    std::filesystem::path config = Environment("XDG_CONFIG_HOME");
    if (config.empty())
        config = home / ".config";
    std::ifstream file(config / "user-dirs.dirs");
    const std::string key = name + "=\"";
    for (std::string line; std::getline(file, line);) {
        // A line that starts with the key is not empty, so back() has a character to read.
        if (line.rfind(key, 0) != 0 || line.back() != '"')
            continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        // The slash after $HOME is dropped too: joining home with "/Dokumenty", an absolute path,
        // would discard home.
        if (value.rfind("$HOME", 0) == 0)
            return home / value.substr(value.size() > 5 && value[5] == '/' ? 6 : 5);
        return value;
    }
    return {};
}

/// The folder of the XDG variable name (or its line in user-dirs.dirs) when it exists,
/// else the home folder.
std::filesystem::path UserFolder(const char* name)
{
    std::filesystem::path home = Environment("HOME");
    std::error_code error;
    for (const std::filesystem::path& candidate :
        { Environment(name), home.empty() ? home : FromUserDirs(home, name) }) {
        // With the error code passed in, a candidate that cannot be examined counts as no
        // directory instead of throwing.
        if (!candidate.empty() && std::filesystem::is_directory(candidate, error))
            return candidate;
    }
    return home;
}

} // namespace

std::filesystem::path DocumentsFolder()
{
    return UserFolder("XDG_DOCUMENTS_DIR");
}

std::filesystem::path PicturesFolder()
{
    return UserFolder("XDG_PICTURES_DIR");
}
