#include "platform/RegularFile.h"

#include "platform/OutputFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

/// Owns a descriptor until it is handed to stdio.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return m_fd; }
    // Leaves -1 behind, which the destructor ignores.
    int Release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

} // namespace

FileHandle OpenRegularFile(const std::filesystem::path& path, FileAccess access, std::string& reason)
{
    const bool append = access == FileAccess::Append;
    if (append) {
        // The words for a FIFO, a folder or a link to nothing, before open() says "No such
        // device or address" of a FIFO nobody reads.
        reason = OutputPathProblem(path);
        if (!reason.empty())
            return nullptr;
    }
    int flags = (append ? O_WRONLY | O_APPEND : O_RDONLY) | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    int opened = ::open(path.c_str(), flags);
    // A missing file is made only where nothing lies under its name: O_EXCL never follows
    // a symbolic link, so a link to nothing cannot make a file wherever it points.
    if (opened < 0 && append && errno == ENOENT) {
        opened = ::open(path.c_str(), flags | O_CREAT | O_EXCL, 0644);
        if (opened < 0 && errno != EEXIST) {
            reason = NewFileProblem(errno);
            return nullptr;
        }
    }
    // Another writer made it in between.
    if (opened < 0 && append && errno == EEXIST)
        opened = ::open(path.c_str(), flags);
    Descriptor fd(opened);
    if (fd.Get() < 0) {
        reason = std::strerror(errno);
        return nullptr;
    }
    struct stat status { };
    if (::fstat(fd.Get(), &status) != 0) {
        reason = std::strerror(errno);
        return nullptr;
    }
    if (!S_ISREG(status.st_mode)) {
        reason = "not a regular file";
        return nullptr;
    }
    // Non-blocking was only for the opening; reads and writes of a regular file never wait.
    ::fcntl(fd.Get(), F_SETFL, ::fcntl(fd.Get(), F_GETFL) & ~O_NONBLOCK);
    FileHandle file(::fdopen(fd.Get(), append ? "a" : "rb"));
    if (!file) {
        reason = std::strerror(errno);
        return nullptr;
    }
    fd.Release();
    return file;
}

bool ReadRegularFile(
    const std::filesystem::path& path, std::uint64_t maxBytes, std::string& bytes, std::string& reason)
{
    FileHandle file = OpenRegularFile(path, FileAccess::Read, reason);
    if (!file)
        return false;
    struct stat status { };
    if (::fstat(::fileno(file.get()), &status) != 0) {
        reason = std::strerror(errno);
        return false;
    }
    // A file of exactly maxBytes is still accepted.
    if (static_cast<std::uint64_t>(status.st_size) > maxBytes) {
        reason = "larger than " + std::to_string(maxBytes) + " bytes";
        return false;
    }
    bytes.assign(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t read = std::fread(bytes.data(), 1, bytes.size(), file.get());
    // A file that shrank after the size was taken gives a short read and fails; an empty file
    // reads 0 of 0 bytes and succeeds.
    if (read != bytes.size() || std::ferror(file.get())) {
        reason = "read error";
        return false;
    }
    return true;
}
