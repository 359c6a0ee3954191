#pragma once
// The files the program writes (results, exports, charts, snapshots): a path that is no
// regular file (a FIFO, a folder, a device, a symbolic link to nothing) is refused at once
// with a reason instead of blocking the program or being written through, and a file is
// written whole or not at all: into a fresh temporary file in the target's folder, renamed
// over the target only once every byte is out.

#include "platform/FileHandle.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

/// Why path cannot take a file the program writes or appends to, in words a message can
/// carry after "cannot write PATH: " (e.g. "it is a FIFO, not a regular file", "it is a
/// symbolic link to nothing"); empty when path is a regular file the program may write, or
/// is absent. Nothing is opened, so this never blocks. Whether the folder takes a new file
/// is learnt only by making one (OutputFile::Open).
std::string OutputPathProblem(const std::filesystem::path& path);

/// Why a new file cannot be made in a folder, from the system's error number of the attempt:
/// "its folder does not exist", "its folder cannot be written: Permission denied", or the
/// system's own words.
std::string NewFileProblem(int error);

/// Whether a finished file is forced onto the disc before it replaces the target.
enum class OutputSync {
    Durable, ///< the file and its folder entry are synced (results and exports)
    Cached,  ///< left to the system's cache (the many snapshots of a scripted run)
};

/// One file being written: Open checks the target and makes the temporary file, the caller
/// writes into Stream() (or by name into TemporaryPath(), for writers that take a name),
/// and Commit puts it in place. Without a successful Commit the temporary file is removed
/// when the object goes, and the target is left exactly as it was.
class OutputFile {
public:
    /// A file to be written at target (a symbolic link to a regular file is followed: the
    /// file it names is replaced, the link stays).
    explicit OutputFile(std::filesystem::path target, OutputSync sync = OutputSync::Durable);
    /// Removes the temporary file unless it was committed.
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    /// Refuses a target that is no regular file (OutputPathProblem), then makes an empty
    /// temporary file beside it (mode 0644 before the umask, or the target's own mode).
    /// False with the reason when either fails, e.g. "its folder cannot be written:
    /// Permission denied". Never blocks.
    bool Open(std::string& reason);

    /// The open temporary file, for writing (null before a successful Open).
    std::FILE* Stream() const { return m_file.get(); }

    /// The temporary file's path: a regular file this object made, for writers that open
    /// a file by name (it may be truncated and rewritten, never replaced).
    const std::filesystem::path& TemporaryPath() const { return m_temporary; }

    /// Flushes (and for Durable syncs) the temporary file, checks the target once more and
    /// renames the temporary file over it. False with the reason when any step fails; the
    /// target is then untouched and the temporary file gone.
    bool Commit(std::string& reason);

private:
    std::filesystem::path m_target;
    OutputSync m_sync { OutputSync::Durable };
    std::filesystem::path m_temporary;
    FileHandle m_file;
    bool m_committed { false };
};

/// Writes bytes as the whole of the file at path through an OutputFile: true when the file
/// holds exactly bytes; false with the reason when it was refused or a write failed, the
/// target then untouched.
bool WriteOutputFile(const std::filesystem::path& path, std::string_view bytes, std::string& reason,
    OutputSync sync = OutputSync::Durable);

/// The same for a writer that writes a file by name (a picture writer): write is given the
/// temporary file's path and says whether it wrote the file whole; only then is it renamed
/// over path. False with the reason ("the file could not be written" when write failed).
bool WriteOutputFileWith(const std::filesystem::path& path,
    const std::function<bool(const std::filesystem::path&)>& write, std::string& reason,
    OutputSync sync = OutputSync::Durable);
