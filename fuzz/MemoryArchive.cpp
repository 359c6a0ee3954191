/*
 * Keeps one memfd open under its /proc/self/fd path and refills it on request; Write truncates it
 * first, so a shorter input keeps no tail of a longer one.
 */
#include "fuzz/MemoryArchive.h"

#include "testsupport/TempAppData.h"

#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

MemoryArchive::MemoryArchive()
    : m_fd(memfd_create("fuzz_archive", 0))
    , m_path("/proc/self/fd/" + std::to_string(m_fd))
{
}

MemoryArchive::~MemoryArchive()
{
    if (m_fd >= 0)
        close(m_fd);
}

bool MemoryArchive::Write(const void* data, std::size_t size)
{
    if (m_fd < 0 || ftruncate(m_fd, 0) != 0)
        return false;
    return pwrite(m_fd, data, size, 0) == static_cast<ssize_t>(size);
}

void SilenceLog()
{
    static TempAppData folders("fuzz_log", TempAppData::Suite::Missing);
}
