/*
 * Copies a whole archive member or loose file into memory and serves it through std::istream. The
 * constructor fills m_buffer first and then points the get area at its first m_size bytes, so the
 * buffer must not be resized while the stream is read.
 */
#include "material/Memistream.h"

#include "material/Resdatfile.h"
#include "platform/RegularFile.h"

#include <cstdio>
#include <limits>
#include <memory>

namespace {

// The bytes of a loose file with a NUL after them, or nothing when it cannot be read whole.
bool ReadWholeFile(const AnsiString& path, std::vector<char>& bytes)
{
    std::string reason;
    FileHandle file = OpenRegularFile(std::string(path), FileAccess::Read, reason);
    if (!file || fseeko(file.get(), 0, SEEK_END) != 0)
        return false;
    off_t length = ftello(file.get());
    // One below the maximum is the most accepted, so the length and the added NUL still fit a
    // std::int32_t.
    if (length < 0 || length >= std::numeric_limits<std::int32_t>::max()
        || fseeko(file.get(), 0, SEEK_SET) != 0)
        return false;
    bytes.assign(static_cast<std::size_t>(length) + 1, '\0');
    return std::fread(bytes.data(), 1, static_cast<std::size_t>(length), file.get())
        == static_cast<std::size_t>(length);
}

} // namespace

memistream::memistream(RESDATFILE& archive, const AnsiString& name, bool fromDisk)
    : m_stream(this)
{
    Fill(archive, name, fromDisk);
    setg(m_buffer.data(), m_buffer.data(), m_buffer.data() + m_size);
}

void memistream::Fill(RESDATFILE& archive, const AnsiString& name, bool fromDisk)
{
    if (fromDisk) {
        if (!ReadWholeFile(name, m_buffer))
            return MakeMissing();
        m_size = static_cast<std::int32_t>(m_buffer.size() - 1);
        return;
    }
    int index = archive.FindEntry(name);
    if (index < 0)
        return MakeMissing();
    m_buffer.resize(archive.MemberSize(index));
    // A short read may have filled part of the buffer; MakeMissing replaces it all.
    if (!archive.ReadMember(index, m_buffer.data()))
        return MakeMissing();
    m_size = static_cast<std::int32_t>(m_buffer.size());
}

std::vector<char> memistream::Release()
{
    // A file read from disk carries a NUL after its bytes, which is not the member's.
    m_buffer.resize(static_cast<std::size_t>(m_size));
    std::vector<char> bytes = std::move(m_buffer);
    m_buffer.clear();
    m_size = 0;
    // The get area still points into the bytes just handed over; once it is cleared, further reads
    // find the end of the stream.
    setg(nullptr, nullptr, nullptr);
    return bytes;
}

void memistream::MakeMissing()
{
    m_buffer.assign(1, '\0');
    m_size = 1;
}
