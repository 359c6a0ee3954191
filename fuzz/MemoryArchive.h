#pragma once

#include <string>

/// An archive file that lives in memory only (a memfd), so a fuzz input can be opened by
/// path without touching the disk. One per process, rewritten for every input.
class MemoryArchive {
public:
    MemoryArchive();
    ~MemoryArchive();
    MemoryArchive(const MemoryArchive&) = delete;
    MemoryArchive& operator=(const MemoryArchive&) = delete;

    /// Replaces the file's content; false when it cannot be written.
    bool Write(const void* data, std::size_t size);
    /// The path through which the file opens.
    const std::string& Path() const { return m_path; }

private:
    int m_fd = -1;
    std::string m_path;
};

/// Points the application-data folder at a fresh one without the host family's folder (a
/// TempAppData, removed at exit), so fuzzing writes no log files: lines are dropped as on a
/// machine without the suite.
void SilenceLog();
