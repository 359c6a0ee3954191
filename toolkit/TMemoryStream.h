#pragma once

#include "toolkit/Types.h"

#include <cstddef>
#include <string>
#include <vector>

/// A growable block of bytes with a read/write position, as pictures and sounds are
/// handed around in memory. Owns its bytes.
class TMemoryStream {
public:
    enum class SeekOrigin { Beginning, Current, End };

    TMemoryStream() = default;

    /// Copies count bytes in at the position, growing the stream; returns count.
    std::size_t Write(const void* buffer, std::size_t count);
    /// Copies up to count bytes out from the position; returns how many were copied
    /// (fewer at the end of the stream, 0 past it).
    std::size_t Read(void* buffer, std::size_t count);
    /// Moves the position, clamped to 0..Size(); returns the new position.
    std::size_t Seek(long long offset, SeekOrigin origin);

    std::size_t Position() const { return m_position; }
    void SetPosition(std::size_t position)
    {
        m_position = position > m_data.size() ? m_data.size() : position;
    }
    std::size_t Size() const { return m_data.size(); }
    /// Resizes (new bytes are zero); the position stays within the new size.
    void SetSize(std::size_t size);
    /// Empties the stream; the position goes to 0.
    void Clear();

    /// The bytes; valid until the next write or resize.
    const BYTE* Memory() const { return m_data.data(); }
    BYTE* Memory() { return m_data.data(); }

    /// Replaces the content with a file's bytes (position 0); false if it cannot be read.
    bool LoadFromFile(const std::string& path);
    /// Writes the whole content to a file; false on failure.
    bool SaveToFile(const std::string& path) const;

private:
    std::vector<BYTE> m_data;
    std::size_t m_position = 0;
};
