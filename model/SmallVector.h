#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <ranges>
#include <stdexcept>
#include <type_traits>
#include <utility>

/// A vector that holds its first N elements inside itself and goes to the heap only beyond
/// them: the model's per-exercise lists (sentences, answer letters) are bounded by the
/// material's format, so the usual exercise needs no allocation at all, while a list built
/// by hand may still grow past the bound. Elements are contiguous; T must be default
/// constructible (the inline slots always hold an element), and a slot past size() holds a
/// default T.
template <class T, std::size_t N>
class SmallVector {
    static_assert(N > 0, "a SmallVector holds at least one element inline");

public:
    using value_type = T;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = T&;
    using const_reference = const T&;
    using pointer = T*;
    using const_pointer = const T*;
    using iterator = T*;
    using const_iterator = const T*;

    /// Elements held without an allocation.
    static constexpr std::size_t InlineCapacity = N;

    /// Empty.
    SmallVector() = default;
    /// The given elements, in order.
    SmallVector(std::initializer_list<T> items) { Append(items.begin(), items.end()); }
    /// The elements of [first, last), in order.
    template <std::input_iterator It>
    SmallVector(It first, It last)
    {
        Append(first, last);
    }

    SmallVector(const SmallVector& other) { Append(other.begin(), other.end()); }
    SmallVector(SmallVector&& other) noexcept { TakeFrom(other); }
    SmallVector& operator=(const SmallVector& other)
    {
        if (this != &other) {
            clear();
            Append(other.begin(), other.end());
        }
        return *this;
    }
    SmallVector& operator=(SmallVector&& other) noexcept
    {
        if (this != &other) {
            clear();
            TakeFrom(other);
        }
        return *this;
    }
    ~SmallVector() = default;

    /// Elements held.
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    /// Elements held before the next push allocates.
    std::size_t capacity() const { return m_heap ? m_capacity : N; }

    /// The contiguous elements.
    T* data() { return m_heap ? m_heap.get() : m_inline; }
    const T* data() const { return m_heap ? m_heap.get() : m_inline; }
    T* begin() { return data(); }
    T* end() { return data() + m_size; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + m_size; }

    /// Element i; i must be below size().
    T& operator[](std::size_t i) { return data()[i]; }
    const T& operator[](std::size_t i) const { return data()[i]; }
    /// Element i; throws std::out_of_range when there is none.
    T& at(std::size_t i) { return i < m_size ? data()[i] : OutOfRange(); }
    const T& at(std::size_t i) const { return i < m_size ? data()[i] : OutOfRange(); }
    /// The first and the last element; the list must not be empty.
    T& front() { return data()[0]; }
    const T& front() const { return data()[0]; }
    T& back() { return data()[m_size - 1]; }
    const T& back() const { return data()[m_size - 1]; }

    /// Appends one element and returns it; moves the elements to the heap when the inline
    /// slots are full (references to elements are then no longer valid).
    template <class... Args>
    T& emplace_back(Args&&... args)
    {
        // Built first, so an argument that refers to an element survives the growth.
        T item(std::forward<Args>(args)...);
        if (m_size == capacity())
            Grow(m_size + 1);
        T& slot = data()[m_size];
        slot = std::move(item);
        ++m_size;
        return slot;
    }
    void push_back(const T& item) { emplace_back(item); }
    void push_back(T&& item) { emplace_back(std::move(item)); }

    /// Removes the last element; the list must not be empty.
    void pop_back() { data()[--m_size] = T(); }

    /// Removes every element and gives back any heap block.
    void clear()
    {
        // Grow left the inline slots default when the elements went to the heap.
        if (m_heap)
            m_heap.reset();
        else
            std::fill_n(m_inline, m_size, T());
        m_capacity = 0;
        m_size = 0;
    }

    /// Element-wise equality with any range whose elements compare with T.
    template <std::ranges::input_range R>
    requires std::equality_comparable_with<const T&, std::ranges::range_reference_t<const R>>
    friend bool operator==(const SmallVector& a, const R& b) { return std::ranges::equal(a, b); }

private:
    [[noreturn]] static T& OutOfRange() { throw std::out_of_range("SmallVector::at"); }

    template <class It>
    void Append(It first, It last)
    {
        if constexpr (std::random_access_iterator<It>) {
            // Room made once, then one copy: the answer's letters come this way.
            std::size_t count = static_cast<std::size_t>(last - first);
            if (m_size + count > capacity())
                Grow(m_size + count);
            std::copy(first, last, data() + m_size);
            m_size += static_cast<std::uint32_t>(count);
        } else {
            for (; first != last; ++first)
                emplace_back(*first);
        }
    }

    // Moves the elements to a heap block of at least `needed` elements (twice the size, so
    // a list growing one by one stays linear).
    void Grow(std::size_t needed)
    {
        std::size_t capacity = std::max(needed, 2 * this->capacity());
        auto block = std::make_unique<T[]>(capacity);
        std::move(data(), data() + m_size, block.get());
        if (!m_heap)
            std::fill_n(m_inline, m_size, T());
        m_heap = std::move(block);
        m_capacity = static_cast<std::uint32_t>(capacity);
    }

    // Takes other's elements (its heap block, or moves its inline ones); other is left empty.
    void TakeFrom(SmallVector& other) noexcept
    {
        if (other.m_heap) {
            m_heap = std::move(other.m_heap);
            m_capacity = other.m_capacity;
            m_size = other.m_size;
            other.m_capacity = 0;
            other.m_size = 0;
            return;
        }
        if constexpr (std::is_trivially_copyable_v<T>) {
            // One fixed-size copy is cheaper than a loop over the used slots.
            std::copy_n(other.m_inline, N, m_inline);
        } else {
            std::move(other.m_inline, other.m_inline + other.m_size, m_inline);
        }
        m_size = other.m_size;
        other.clear();
    }

    std::unique_ptr<T[]> m_heap; ///< the elements once they outgrew the inline slots
    std::uint32_t m_size = 0;
    std::uint32_t m_capacity = 0; ///< of m_heap
    T m_inline[N] {};
};
