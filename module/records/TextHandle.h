#pragma once

#include "toolkit/Types.h"

#include <cstdint>
#include <cstring>

/// A text as the results record carries it across the module boundary: the 32-bit address
/// of the first character of a block [reference count i32][length i32][chars][NUL]. Blocks
/// come from an arena mapped below 2 GiB, so the address fits the record's 4-byte field on
/// a 64-bit process. A null handle is the empty text.
///
/// The handle is a plain value: copying it does not take a reference. Whoever stores a
/// handle owns one reference and gives it back with Release; a second holder takes its own
/// with AddRef. Readers (the host) only read through Text(), CStr() and Length().
class TextHandle {
public:
    /// A new text with one reference; the empty text gives the null handle.
    static TextHandle Make(const AnsiString& text);

    bool IsNull() const { return m_address == 0; }

    /// The characters, NUL-terminated; "" for the null handle.
    const char* CStr() const { return IsNull() ? "" : Chars(); }

    /// Number of characters; 0 for the null handle.
    std::int32_t Length() const { return IsNull() ? 0 : Field(LengthAt); }

    /// A copy of the text; empty for the null handle.
    AnsiString Text() const { return AnsiString(CStr(), static_cast<std::size_t>(Length())); }

    /// References held on the block; 0 for the null handle.
    std::int32_t RefCount() const { return IsNull() ? 0 : Field(RefCountAt); }

    /// One more holder of the same text. Nothing for the null handle.
    void AddRef() const;

    /// Gives back this holder's reference and makes the handle null; the block is freed
    /// with the last reference.
    void Release();

    /// The raw 32-bit field value, as the record stores it.
    std::uint32_t Address() const { return m_address; }

private:
    char* Chars() const { return reinterpret_cast<char*>(static_cast<std::uintptr_t>(m_address)); }

    /// Where the block's two i32 lie, in bytes from the first character.
    static constexpr int RefCountAt = -8;
    static constexpr int LengthAt = -4;

    std::int32_t Field(int at) const
    {
        std::int32_t value;
        std::memcpy(&value, Chars() + at, sizeof value);
        return value;
    }

    void SetField(int at, std::int32_t value) const { std::memcpy(Chars() + at, &value, sizeof value); }

    std::uint32_t m_address = 0;
};

static_assert(sizeof(TextHandle) == 4);
