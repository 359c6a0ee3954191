#pragma once

#include "model/Cwyraz.h"
#include "model/TextList.h"
#include "model/TextView.h"

#include <cstddef>
#include <iterator>
#include <stdexcept>

class CCwGapfill;

/// The answer words of an exercise, one per sentence. They are kept as texts read in place
/// (a TextList), and every read hands out a CWyraz of its own: a word taken out of the
/// list lives on without the exercise.
class WordList {
public:
    /// Walks the words, giving each as a CWyraz value.
    class const_iterator {
    public:
        using iterator_concept = std::forward_iterator_tag;
        using iterator_category = std::input_iterator_tag;
        using value_type = CWyraz;
        using difference_type = std::ptrdiff_t;
        using reference = CWyraz;

        const_iterator() = default;
        explicit const_iterator(const TextView* at)
            : m_at(at)
        {
        }
        CWyraz operator*() const { return WordOf(*m_at); }
        const_iterator& operator++()
        {
            ++m_at;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++m_at;
            return before;
        }
        friend bool operator==(const_iterator a, const_iterator b) { return a.m_at == b.m_at; }

    private:
        const TextView* m_at = nullptr;
    };

    using value_type = CWyraz;
    using size_type = std::size_t;
    using iterator = const_iterator;

    WordList() = default;
    WordList(const WordList&) noexcept = default;

    std::size_t size() const { return m_letters.size(); }
    bool empty() const { return m_letters.empty(); }
    const_iterator begin() const { return const_iterator(m_letters.begin()); }
    const_iterator end() const { return const_iterator(m_letters.end()); }
    /// Word i; i must be below size().
    CWyraz operator[](std::size_t i) const { return WordOf(m_letters[i]); }
    /// Word i; throws std::out_of_range when there is none.
    CWyraz at(std::size_t i) const { return WordOf(m_letters.at(i)); }

private:
    friend class CCwGapfill;

    /// Only an exercise sets its lists, as TextList says.
    WordList& operator=(const WordList&) noexcept = default;

    static CWyraz WordOf(TextView letters)
    {
        CWyraz word;
        word.Litery = SmallVector<char, CWyraz::InlineLetters>(letters.begin(), letters.end());
        return word;
    }

    TextList m_letters;
};
