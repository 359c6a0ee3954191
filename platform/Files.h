#pragma once
// The few file-system operations the module needs: one-level folder creation, existence,
// listing by pattern with modification times, deletion. None of them throws.

#include "toolkit/Types.h"

#include <filesystem>
#include <string>
#include <vector>

/// One file found by ListFiles.
struct FoundFile {
    std::filesystem::path path; ///< full path
    std::string name;           ///< file name only
    TDateTime modified = 0;     ///< last modification, local date-time
};

/// Creates one folder whose parent exists. True when the folder exists afterwards.
bool CreateFolder(const std::filesystem::path& folder);

/// True when path names an existing regular file.
bool FileExists(const std::filesystem::path& path);

/// The regular files directly in folder whose names match the shell pattern (fnmatch:
/// '*', '?', '[...]'), sorted by name. Empty when the folder does not exist.
std::vector<FoundFile> ListFiles(const std::filesystem::path& folder, const std::string& pattern);

/// Deletes one file. True when it was deleted.
bool DeleteFile(const std::filesystem::path& path);

/// Sets a file's modification time (local date-time); for tests and tools.
bool SetFileModified(const std::filesystem::path& path, TDateTime localTime);
