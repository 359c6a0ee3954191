#include "model/TextList.h"

#include "model/TextStore.h"

#include <algorithm>

void TextList::Reserve(TextStore& store, std::size_t count)
{
    if (count > m_capacity)
        MoveTo(store.AllocateArray<TextView>(count), count);
}

void TextList::MoveTo(TextView* room, std::size_t capacity)
{
    std::copy_n(m_data, m_size, room);
    m_data = room;
    m_capacity = static_cast<std::uint32_t>(capacity);
}

void TextList::Grow(TextStore& store)
{
    // A list grown one by one from the first sentence takes room for the screen's four rows
    // first, then twice what it has.
    Reserve(store, std::max<std::size_t>(4, 2 * std::size_t { m_size }));
}
