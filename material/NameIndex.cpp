/*
 * Maps names to positions with an open-addressing hash table whose slots point into one string of
 * joined names. TryEmplace makes room, then Find gives either the slot of the name or the free
 * slot to fill.
 */
#include "material/NameIndex.h"

#include <functional>

namespace {

constexpr std::size_t kFirstSlots = 64;

} // namespace

std::pair<std::size_t, bool> NameIndex::TryEmplace(std::string_view name, std::size_t position)
{
    // Must precede Find, which needs a free slot and a non-empty table. With 64 slots, 48 names
    // fit; the 49th gives 196 > 192 and doubles the table.
    if ((m_count + 1) * 4 > m_slots.size() * 3)
        Grow();
    std::size_t hash = std::hash<std::string_view>()(name);
    Slot& slot = Find(name, hash);
    if (slot.used)
        return { slot.position, false };
    slot = Slot { hash, m_names.size(), name.size(), position, true };
    m_names += name;
    ++m_count;
    return { position, true };
}

void NameIndex::Clear()
{
    m_slots.clear();
    m_names.clear();
    m_count = 0;
}

NameIndex::Slot& NameIndex::Find(std::string_view name, std::size_t hash)
{
    // Linear probing: the table is never full, so a free slot ends every walk.
    std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        Slot& slot = m_slots[i];
        if (!slot.used || (slot.hash == hash && NameOf(slot) == name))
            return slot;
    }
}

void NameIndex::Grow()
{
    std::vector<Slot> old = std::move(m_slots);
    m_slots.assign(old.empty() ? kFirstSlots : old.size() * 2, Slot {});
    std::size_t mask = m_slots.size() - 1;
    for (const Slot& slot : old) {
        if (!slot.used)
            continue;
        // The names in old are distinct, so the kept hash is enough and no name is compared.
        std::size_t i = slot.hash & mask;
        while (m_slots[i].used)
            i = (i + 1) & mask;
        m_slots[i] = slot;
    }
}
