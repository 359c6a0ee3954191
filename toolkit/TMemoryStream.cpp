/*
 * Keeps a byte vector and one position shared by reading and writing: Write and Read start there
 * and advance it by the bytes they moved, while Seek only moves it. Every method leaves the
 * position between 0 and the size. The file methods ignore the position and always transfer the
 * whole content.
 */
#include "toolkit/TMemoryStream.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

std::size_t TMemoryStream::Write(const void* buffer, std::size_t count)
{
    if (count == 0)
        return 0;
    // Grows only when the end passes the present size: with 6 bytes and position 1, writing 5
    // overwrites in place.
    if (m_position + count > m_data.size())
        m_data.resize(m_position + count);
    std::memcpy(m_data.data() + m_position, buffer, count);
    m_position += count;
    return count;
}

std::size_t TMemoryStream::Read(void* buffer, std::size_t count)
{
    std::size_t available = m_position < m_data.size() ? m_data.size() - m_position : 0;
    std::size_t n = std::min(count, available);
    if (n > 0)
        std::memcpy(buffer, m_data.data() + m_position, n);
    m_position += n;
    return n;
}

std::size_t TMemoryStream::Seek(long long offset, SeekOrigin origin)
{
    long long base = origin == SeekOrigin::Beginning ? 0
        : origin == SeekOrigin::Current              ? static_cast<long long>(m_position)
                                                     : static_cast<long long>(m_data.size());
    long long target = std::clamp(base + offset, 0LL, static_cast<long long>(m_data.size()));
    m_position = static_cast<std::size_t>(target);
    return m_position;
}

void TMemoryStream::SetSize(std::size_t size)
{
    m_data.resize(size);
    m_position = std::min(m_position, size);
}

void TMemoryStream::Clear()
{
    m_data.clear();
    m_position = 0;
}

bool TMemoryStream::LoadFromFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<BYTE> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return false;
    // Replaced only after the read went through, so a failed load leaves the old bytes and
    // position.
    m_data = std::move(bytes);
    m_position = 0;
    return true;
}

bool TMemoryStream::SaveToFile(const std::string& path) const
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out.write(reinterpret_cast<const char*>(m_data.data()), static_cast<std::streamsize>(m_data.size()));
    return static_cast<bool>(out);
}
