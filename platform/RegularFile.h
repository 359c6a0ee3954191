#pragma once
// Opening outside files safely: only a regular file is ever opened, and never in a way that
// can block (a FIFO given as the archive, the script or a log file would otherwise hang the
// program in open()).

#include "platform/FileHandle.h"

#include <cstdint>
#include <filesystem>
#include <string>

/// How a file is to be opened.
enum class FileAccess {
    Read,   ///< binary reading, from the start
    Append, ///< writing at the end, made when missing (mode 0644 before the umask); a FIFO,
            ///< a folder, a device or a symbolic link to nothing is refused (OutputPathProblem)
};

/// Opens path as a stdio file if it is a regular file, else gives null and puts the reason
/// (the system's error text, or "not a regular file") into `reason`.
/// Opening never blocks; the file it gives is in blocking mode again. The descriptor is
/// closed on exec.
FileHandle OpenRegularFile(const std::filesystem::path& path, FileAccess access, std::string& reason);

/// Reads a whole regular file of at most maxBytes bytes into `bytes`. False with a reason
/// (UTF-8) when the file cannot be opened, is no regular file, is larger, or a read fails.
bool ReadRegularFile(
    const std::filesystem::path& path, std::uint64_t maxBytes, std::string& bytes, std::string& reason);
