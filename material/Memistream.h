#pragma once

#include "toolkit/Types.h"

#include <cstdint>
#include <istream>
#include <streambuf>
#include <vector>

class RESDATFILE;

/// A text member of the archive (or a loose file) as an input stream over its own copy
/// of the bytes. A member or file that cannot be had gives a stream of one NUL byte.
class memistream : private std::streambuf {
public:
    /// Reads member name of the archive, or with fromDisk the file at path name.
    memistream(RESDATFILE& archive, const AnsiString& name, bool fromDisk);
    memistream(const memistream&) = delete;
    memistream& operator=(const memistream&) = delete;

    /// The stream over the bytes; lives as long as this object.
    std::istream& Stream() { return m_stream; }

    /// The bytes the stream reads (Size() of them), owned by this object.
    const char* Data() const { return m_buffer.data(); }
    std::int32_t Size() const { return m_size; }

    /// Hands the bytes over (Size() of them) without a copy; the stream is empty afterwards.
    std::vector<char> Release();

private:
    void Fill(RESDATFILE& archive, const AnsiString& name, bool fromDisk);
    void MakeMissing();

    std::vector<char> m_buffer;
    std::int32_t m_size = 0;
    std::istream m_stream;
};
