#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Positions found by name, for the loader's category headers: one flat table of slots and
/// one text holding every name, so a material of many thousands of categories is indexed
/// without an allocation per name and looked up in constant time.
class NameIndex {
public:
    /// The position kept for name, and false; or, for a name not seen yet, position kept
    /// for it from now on, and true. Names are compared byte for byte; any name, the empty
    /// one included, may be kept.
    std::pair<std::size_t, bool> TryEmplace(std::string_view name, std::size_t position);

    /// Forgets every name.
    void Clear();

    /// Names kept.
    std::size_t Size() const { return m_count; }

private:
    struct Slot {
        std::size_t hash = 0;
        std::size_t offset = 0; ///< where the name starts in m_names
        std::size_t length = 0;
        std::size_t position = 0;
        bool used = false;
    };

    std::string_view NameOf(const Slot& slot) const
    {
        return std::string_view(m_names).substr(slot.offset, slot.length);
    }
    /// The slot of name (hash given), or the free slot where it belongs.
    Slot& Find(std::string_view name, std::size_t hash);
    void Grow();

    std::vector<Slot> m_slots; ///< a power of two of them, at most three quarters used
    std::string m_names;
    std::size_t m_count = 0;
};
