#pragma once

#include "model/TextView.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>

class CCwGapfill;
class TextStore;
class WordList;

/// A list of texts read in place, one per sentence of an exercise: the elements live in the
/// exercise's TextStore, so a copy of the list is a copy of where they are, and it stays
/// valid as long as that store. Only the exercise adds to it (it knows the store). A copy
/// has no room beyond its elements, so what is added to either list later goes to a place
/// of its own and the other never sees it.
class TextList {
public:
    using value_type = TextView;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = const TextView&;
    using const_reference = const TextView&;
    using iterator = const TextView*;
    using const_iterator = const TextView*;

    TextList() = default;
    TextList(const TextList& other) noexcept
        : m_data(other.m_data)
        , m_size(other.m_size)
        , m_capacity(other.m_size)
    {
    }

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const TextView* begin() const { return m_data; }
    const TextView* end() const { return m_data + m_size; }
    /// Text i; i must be below size().
    const TextView& operator[](std::size_t i) const { return m_data[i]; }
    /// Text i; throws std::out_of_range when there is none.
    const TextView& at(std::size_t i) const
    {
        if (i >= m_size)
            throw std::out_of_range("TextList::at");
        return m_data[i];
    }
    const TextView& front() const { return m_data[0]; }
    const TextView& back() const { return m_data[m_size - 1]; }

private:
    friend class CCwGapfill;
    friend class WordList;

    /// Only an exercise sets its lists, together with the store they live in: a list set
    /// on its own could be left reading a store that nothing keeps.
    TextList& operator=(const TextList& other) noexcept
    {
        m_data = other.m_data;
        m_size = other.m_size;
        m_capacity = other.m_size;
        return *this;
    }

    /// Room for at least count texts, in store when it must grow.
    void Reserve(TextStore& store, std::size_t count);
    /// Moves to room (capacity texts, at least size()); the old elements stay where they
    /// are for the copies that still read them.
    void MoveTo(TextView* room, std::size_t capacity);
    /// Appends text, growing into store when the list is full.
    void Append(TextStore& store, TextView text)
    {
        if (m_size == m_capacity)
            Grow(store);
        m_data[m_size++] = text;
    }
    void Grow(TextStore& store);
    /// Empty, with no room.
    void Reset() noexcept { *this = TextList(); }

    TextView* m_data = nullptr;
    std::uint32_t m_size = 0;
    std::uint32_t m_capacity = 0;
};
