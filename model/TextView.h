#pragma once

#include "toolkit/Types.h"

#include <cstddef>
#include <iosfwd>
#include <string_view>

class TextStore;

/// A text of the material (CP1250 bytes) read in place: a view of bytes a TextStore holds.
/// Only a store makes one, so a view never refers to a temporary string; it stays valid as
/// long as its store lives, which the exercise holding it keeps alive. A view copied out of
/// its exercise is valid only while that exercise (or a copy of it) lives: keep an
/// AnsiString(view) to hold the text longer.
class TextView {
public:
    /// The empty text.
    constexpr TextView() = default;

    /// The bytes, for reading them as a std::string_view.
    constexpr operator std::string_view() const { return m_text; }
    /// A copy of the bytes that lives on its own.
    explicit operator AnsiString() const { return AnsiString(m_text); }

    constexpr const char* data() const { return m_text.data(); }
    constexpr std::size_t size() const { return m_text.size(); }
    constexpr bool empty() const { return m_text.empty(); }
    constexpr const char* begin() const { return m_text.data(); }
    constexpr const char* end() const { return m_text.data() + m_text.size(); }
    /// Byte i; i must be below size().
    constexpr char operator[](std::size_t i) const { return m_text[i]; }

    /// Byte for byte, like the names of the material are compared.
    friend constexpr bool operator==(TextView a, TextView b) { return a.m_text == b.m_text; }
    friend constexpr bool operator==(TextView a, std::string_view b) { return a.m_text == b; }

private:
    friend class TextStore;
    constexpr explicit TextView(std::string_view text)
        : m_text(text)
    {
    }

    std::string_view m_text;
};

/// Writes the bytes as they are (test messages, diagnostics).
std::ostream& operator<<(std::ostream& out, TextView text);
