#include "host/Outbox.h"

#include "platform/OutputFile.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace {

/// Another host of the user holds the outbox only for one read or write of it.
constexpr auto kLockWait = std::chrono::seconds(5);
/// Years of trainings that never reached a store fit well below this.
constexpr off_t kMaxOutboxBytes = off_t { 512 } * 1024 * 1024;

/// Owns a descriptor.
class Descriptor {
public:
    explicit Descriptor(int fd = -1)
        : m_fd(fd)
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(Descriptor&& other) noexcept
        : m_fd(std::exchange(other.m_fd, -1))
    {
    }
    Descriptor& operator=(Descriptor&&) = delete;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return m_fd; }
    bool Valid() const { return m_fd >= 0; }

private:
    int m_fd { -1 };
};

/// Opens one of the outbox's own files: never through a symlink, never blocking (a FIFO put
/// in its place would otherwise hang the host), and only when it is a regular file. The
/// descriptor is in blocking mode again when given back. Invalid, with the reason, else.
Descriptor OpenOwnFile(const std::filesystem::path& path, int flags, std::string& reason)
{
    // The words for a FIFO, a folder or a link to nothing, before open() gives its own.
    if ((flags & O_ACCMODE) != O_RDONLY) {
        reason = OutputPathProblem(path);
        if (!reason.empty())
            return Descriptor();
    }
    Descriptor fd(::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600));
    if (!fd.Valid()) {
        reason = errno == ELOOP ? "it is a symbolic link" : std::strerror(errno);
        return Descriptor();
    }
    struct stat status { };
    if (::fstat(fd.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        reason = "not a regular file";
        return Descriptor();
    }
    ::fcntl(fd.Get(), F_SETFL, ::fcntl(fd.Get(), F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool WriteAll(int fd, std::string_view bytes, std::string& reason)
{
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            reason = written < 0 ? std::strerror(errno) : "nothing could be written";
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// Makes a name that was made, renamed or removed in folder last through a crash.
void SyncFolder(const std::filesystem::path& folder)
{
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Valid())
        ::fsync(fd.Get());
}

/// The outbox's lock, held while it lives; the lock file is never removed, so every host
/// locks the same file.
class OutboxLock {
public:
    OutboxLock(const std::filesystem::path& outbox, std::string& reason)
        : m_fd(OpenOwnFile(outbox.string() + ".lock", O_RDWR | O_CREAT, reason))
    {
        if (!m_fd.Valid()) {
            reason = "its lock file " + outbox.string() + ".lock cannot be opened: " + reason;
            return;
        }
        auto deadline = std::chrono::steady_clock::now() + kLockWait;
        while (::flock(m_fd.Get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) {
                reason = std::string("it cannot be locked: ") + std::strerror(errno);
                return;
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                reason = "another program holds its lock file " + outbox.string() + ".lock";
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        m_held = true;
    }
    ~OutboxLock()
    {
        if (m_held)
            ::flock(m_fd.Get(), LOCK_UN);
    }
    OutboxLock(const OutboxLock&) = delete;
    OutboxLock& operator=(const OutboxLock&) = delete;

    bool Held() const { return m_held; }

private:
    Descriptor m_fd;
    bool m_held { false };
};

/// The whole outbox; empty when there is none. False with the reason when it cannot be read.
bool ReadOutbox(const std::filesystem::path& file, std::string& bytes, std::string& reason)
{
    bytes.clear();
    Descriptor fd(OpenOwnFile(file, O_RDONLY, reason));
    if (!fd.Valid())
        return errno == ENOENT;
    struct stat status { };
    if (::fstat(fd.Get(), &status) != 0 || status.st_size > kMaxOutboxBytes) {
        reason = "it is larger than " + std::to_string(kMaxOutboxBytes) + " bytes";
        return false;
    }
    bytes.resize(static_cast<std::size_t>(status.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t got = ::read(fd.Get(), bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    return true;
}

/// Appends bytes to file (made when missing), flushed to the disk.
bool AppendDurably(const std::filesystem::path& file, std::string_view bytes, std::string& reason)
{
    // Read too: the last byte tells whether a torn write must be ended first.
    Descriptor fd(OpenOwnFile(file, O_RDWR | O_APPEND | O_CREAT, reason));
    if (!fd.Valid())
        return false;
    struct stat status { };
    ::fstat(fd.Get(), &status);
    std::string separator;
    if (status.st_size > 0) {
        // A write torn by a crash must not swallow the next record: it is ended first.
        char last = '\n';
        if (::pread(fd.Get(), &last, 1, status.st_size - 1) == 1 && last != '\n')
            separator = "\n";
    }
    if (!WriteAll(fd.Get(), separator + std::string(bytes), reason))
        return false;
    if (::fsync(fd.Get()) != 0) {
        reason = std::strerror(errno);
        return false;
    }
    if (status.st_size == 0)
        SyncFolder(file.parent_path());
    return true;
}

/// Replaces file by bytes through a new file renamed into place; removes it when bytes is
/// empty.
bool ReplaceDurably(const std::filesystem::path& file, const std::string& bytes, std::string& reason)
{
    if (!bytes.empty())
        return WriteOutputFile(file, bytes, reason, OutputSync::Durable);
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) {
        reason = std::strerror(errno);
        return false;
    }
    SyncFolder(file.parent_path());
    return true;
}

} // namespace

Outbox::Outbox(std::filesystem::path file)
    : m_file(std::move(file))
{
}

std::filesystem::path Outbox::UnreadableFile() const
{
    return m_file.string() + ".unreadable";
}

std::filesystem::path Outbox::RefusedFile() const
{
    return m_file.parent_path() / (m_file.stem().string() + "-refused" + m_file.extension().string());
}

bool Outbox::Append(const OutboxRecord& record, std::string& reason) const
{
    OutboxLock lock(m_file, reason);
    if (!lock.Held())
        return false;
    return AppendDurably(m_file, OutboxLine(record), reason);
}

bool Outbox::Pending() const
{
    struct stat status { };
    return ::lstat(m_file.c_str(), &status) == 0 && status.st_size > 0;
}

std::size_t Outbox::Count(const std::function<bool(const OutboxRecord&)>& mine) const
{
    return Records(mine).size();
}

std::vector<OutboxRecord> Outbox::Records(const std::function<bool(const OutboxRecord&)>& mine) const
{
    std::vector<OutboxRecord> records;
    if (!Pending())
        return records;
    std::string bytes;
    std::string reason;
    {
        OutboxLock lock(m_file, reason);
        if (!lock.Held() || !ReadOutbox(m_file, bytes, reason))
            return records;
    }
    for (std::size_t start = 0; start < bytes.size();) {
        std::size_t end = bytes.find('\n', start);
        std::size_t next = end == std::string::npos ? bytes.size() : end + 1;
        if (auto record = ParseOutboxLine(std::string_view(bytes.data() + start, next - start));
            record && mine(*record))
            records.push_back(std::move(*record));
        start = next;
    }
    return records;
}

bool Outbox::Deliver(const std::function<bool(const OutboxRecord&)>& mine,
    const std::function<void(const std::vector<OutboxRecord>&)>& take, Delivery& done,
    std::string& reason) const
{
    return DeliverSettingAside(
        mine,
        [&take](const std::vector<OutboxRecord>& records) {
            take(records);
            return std::vector<Refusal> {};
        },
        done, reason);
}

bool Outbox::DeliverSettingAside(const std::function<bool(const OutboxRecord&)>& mine,
    const std::function<std::vector<Refusal>(const std::vector<OutboxRecord>&)>& take, Delivery& done,
    std::string& reason) const
{
    done = {};
    if (!Pending())
        return true;
    // Any number of hosts may deliver at once: each takes what it read, and what another
    // host appended meanwhile stays.
    std::string taken;
    {
        OutboxLock lock(m_file, reason);
        if (!lock.Held() || !ReadOutbox(m_file, taken, reason))
            return false;
    }
    std::vector<OutboxRecord> records;
    std::vector<std::string> lines; // each record's own line, as records
    std::string unreadable;
    std::string others; // records meant for another store stay
    for (std::size_t start = 0; start < taken.size();) {
        std::size_t end = taken.find('\n', start);
        std::size_t next = end == std::string::npos ? taken.size() : end + 1;
        std::string_view line(taken.data() + start, next - start);
        std::string whole = std::string(line) + (end == std::string::npos ? "\n" : "");
        if (auto record = ParseOutboxLine(line); record && !mine(*record)) {
            others += whole;
        } else if (record) {
            records.push_back(std::move(*record));
            lines.push_back(std::move(whole));
        } else if (line.find_first_not_of(" \t\r\n") != std::string_view::npos) {
            unreadable += whole;
        }
        start = next;
    }
    std::vector<Refusal> refusals;
    if (!records.empty())
        refusals = take(records);
    std::string refused;
    for (std::size_t n = 0; n < records.size(); ++n) {
        auto refusal = std::find_if(refusals.begin(), refusals.end(),
            [&](const Refusal& r) { return r.TrainingId == records[n].Training.Id; });
        if (refusal != refusals.end())
            refused += RefusedLine(lines[n], refusal->Reason);
    }

    OutboxLock lock(m_file, reason);
    std::string now;
    if (!lock.Held() || !ReadOutbox(m_file, now, reason))
        return false;
    // Only hosts holding the lock change the file, and they only append; a file that no
    // longer starts with what was taken was delivered by another host meanwhile.
    if (now.compare(0, taken.size(), taken) != 0)
        return true;
    if (!unreadable.empty() && !AppendDurably(UnreadableFile(), unreadable, reason))
        return false;
    // Kept before the outbox lets them go: a crash in between leaves them in both.
    if (!refused.empty() && !AppendDurably(RefusedFile(), refused, reason))
        return false;
    if (!ReplaceDurably(m_file, others + now.substr(taken.size()), reason))
        return false;
    auto lineCount = [](const std::string& text) {
        return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    };
    done.Refused = lineCount(refused);
    done.Records = records.size() - done.Refused;
    done.Unreadable = lineCount(unreadable);
    return true;
}
