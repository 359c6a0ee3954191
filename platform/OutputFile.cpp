/*
 * Replaces a file as a whole: the new content goes to a temporary file beside the target and takes
 * the target's name by a rename, so a failed write leaves the old content in place. Open must
 * succeed before the stream is used, and Commit finishes the work; without a successful Commit the
 * destructor deletes the temporary file. WriteOutputFile and WriteOutputFileWith run this sequence
 * for bytes in memory and for a callback that writes to a path.
 */
#include "platform/OutputFile.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Long enough to tell the temporary file's target at a glance, short enough that the
// decorations never push a name past the system's limit.
constexpr std::size_t kTemporaryNameBytes = 64;
constexpr int kTemporaryAttempts = 100;

std::string ErrorText(int error)
{
    return std::strerror(error);
}

/// What a file that is there but no regular file is, for the message.
std::string KindProblem(mode_t mode)
{
    if (S_ISFIFO(mode))
        return "it is a FIFO, not a regular file";
    if (S_ISDIR(mode))
        return "it is a folder, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "it is a device, not a regular file";
    if (S_ISSOCK(mode))
        return "it is a socket, not a regular file";
    return "it is not a regular file";
}

/// The regular file a symbolic link leads to, so the link itself survives the rename.
std::filesystem::path FollowLink(const std::filesystem::path& path)
{
    // lstat looks at the link itself, where stat would look through it. If the link cannot be
    // resolved, the path is returned as given.
    struct stat link { };
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
        return path;
    std::error_code ec;
    std::filesystem::path resolved = std::filesystem::canonical(path, ec);
    return ec ? path : resolved;
}

// Makes the rename durable, since the new name is an entry of the folder and not part of the
// file's data. Failures are ignored, as the file is already in place.
void SyncFolder(const std::filesystem::path& folder)
{
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

std::string OutputPathProblem(const std::filesystem::path& path)
{
    if (path.empty())
        return "no file name given";
    struct stat status { };
    if (::stat(path.c_str(), &status) != 0) {
        // Copied at once, because the lstat below may overwrite errno. stat follows links, so
        // ENOENT together with an lstat that finds a link means a dangling link; a plain missing
        // file is fine and gives an empty text.
        int error = errno;
        struct stat link { };
        if (error == ENOENT && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
            return "it is a symbolic link to nothing";
        if (error == ENOENT)
            return {};
        if (error == ELOOP)
            return "it is a loop of symbolic links";
        return ErrorText(error);
    }
    if (!S_ISREG(status.st_mode))
        return KindProblem(status.st_mode);
    // Renaming over a read-only file would undo the protection its owner gave it.
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EROFS))
        return "the file is read-only";
    return {};
}

std::string NewFileProblem(int error)
{
    if (error == ENOENT)
        return "its folder does not exist";
    if (error == EACCES || error == EPERM || error == EROFS)
        return "its folder cannot be written: " + ErrorText(error);
    return ErrorText(error);
}

OutputFile::OutputFile(std::filesystem::path target, OutputSync sync)
    : m_target(std::move(target))
    , m_sync(sync)
{
}

OutputFile::~OutputFile()
{
    m_file.reset();
    if (!m_committed && !m_temporary.empty())
        ::unlink(m_temporary.c_str());
}

bool OutputFile::Open(std::string& reason)
{
    reason = OutputPathProblem(m_target);
    if (!reason.empty())
        return false;
    // Resolved before the folder is taken, so the temporary file lies beside the real file and the
    // rename stays within one folder.
    m_target = FollowLink(m_target);
    std::filesystem::path folder = m_target.parent_path();
    if (folder.empty())
        folder = ".";
    std::string name = m_target.filename().string().substr(0, kTemporaryNameBytes);
    // The process id separates processes and the atomic serial separates calls within one, e.g.
    // .report.txt.4321-0.part for report.txt.
    static std::atomic<unsigned> s_serial { 0 };
    int fd = -1;
    for (int attempt = 0; attempt < kTemporaryAttempts && fd < 0; ++attempt) {
        // O_EXCL with O_NOFOLLOW: the temporary file is always one this call made, never
        // something already lying under its name.
        m_temporary = folder
            / ("." + name + "." + std::to_string(::getpid()) + "-" + std::to_string(s_serial++) + ".part");
        fd = ::open(
            m_temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0644);
        if (fd < 0 && errno != EEXIST) {
            reason = NewFileProblem(errno);
            // Cleared so that the destructor does not unlink a file this object did not make.
            m_temporary.clear();
            return false;
        }
    }
    if (fd < 0) {
        reason = "no temporary file could be made beside it";
        m_temporary.clear();
        return false;
    }
    // A replaced file passes its permission bits on to the new one; a new target keeps 0644 less
    // the umask.
    struct stat existing { };
    if (::stat(m_target.c_str(), &existing) == 0)
        ::fchmod(fd, existing.st_mode & 0777);
    m_file.reset(::fdopen(fd, "wb"));
    if (!m_file) {
        reason = ErrorText(errno);
        ::close(fd);
        return false;
    }
    return true;
}

bool OutputFile::Commit(std::string& reason)
{
    if (!m_file) {
        reason = "the file was not opened";
        return false;
    }
    // The order matters: fflush hands the stdio buffer to the system, fsync (Durable only) puts it
    // on disk, and the rename comes after both. The first error is the one reported.
    int error = 0;
    if (std::fflush(m_file.get()) != 0 || std::ferror(m_file.get()))
        error = errno ? errno : EIO;
    else if (m_sync == OutputSync::Durable && ::fsync(::fileno(m_file.get())) != 0)
        error = errno;
    // release() gives up ownership so the deleter does not close the stream again; a second Commit
    // then finds no file and fails.
    if (std::fclose(m_file.release()) != 0 && error == 0)
        error = errno;
    if (error != 0) {
        reason = "writing failed: " + ErrorText(error);
        return false;
    }
    // The target may have changed since Open; a rename would replace a FIFO or a folder
    // without a word.
    reason = OutputPathProblem(m_target);
    if (!reason.empty())
        return false;
    if (std::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        reason = ErrorText(errno);
        return false;
    }
    m_committed = true;
    if (m_sync == OutputSync::Durable)
        SyncFolder(m_target.parent_path().empty() ? "." : m_target.parent_path());
    return true;
}

bool WriteOutputFile(
    const std::filesystem::path& path, std::string_view bytes, std::string& reason, OutputSync sync)
{
    OutputFile file(path, sync);
    if (!file.Open(reason))
        return false;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file.Stream()) != bytes.size()) {
        reason = "writing failed: " + ErrorText(errno);
        return false;
    }
    return file.Commit(reason);
}

bool WriteOutputFileWith(const std::filesystem::path& path,
    const std::function<bool(const std::filesystem::path&)>& write, std::string& reason, OutputSync sync)
{
    OutputFile file(path, sync);
    if (!file.Open(reason))
        return false;
    // The callback writes by path while this object's own stream stays open and unused. It must
    // flush what it wrote before returning, because Commit flushes just its own stream, and its
    // fsync covers the callback's bytes only if they went into this same file, not a replacement.
    if (!write(file.TemporaryPath())) {
        reason = "the file could not be written";
        return false;
    }
    return file.Commit(reason);
}
