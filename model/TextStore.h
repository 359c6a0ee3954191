#pragma once

#include "model/TextView.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

/// Bytes that never move, and never change once written: the material's text, taken over
/// whole, the few texts that had to be built after it, and the exercises' lists of those
/// texts. Every view it hands out stays valid as long as the store lives.
///
/// The exercises read from one material share its store (each holds a std::shared_ptr),
/// so an exercise copied out of the material keeps its texts after the material is freed
/// or loaded again. Adding to a shared store is safe, as it moves nothing it holds.
class TextStore {
public:
    /// Where Join puts a space beside the words.
    enum class Spaces { None, Before, After };

    /// A store without a text of its own; everything it holds is added later.
    TextStore() = default;
    /// A store made with text, taken over without a copy.
    explicit TextStore(std::vector<char> text);
    TextStore(const TextStore&) = delete;
    TextStore& operator=(const TextStore&) = delete;

    /// The text the store was made with.
    TextView Text() const { return TextView(std::string_view(m_text.data(), m_text.size())); }

    /// A view of text: of those very bytes when the store holds them, else of a copy of
    /// them added to the store. The empty view for an empty text.
    TextView Keep(std::string_view text)
    {
        // Inline, as the loader keeps every text of the material this way; an empty text
        // is not looked for, as it is no text of any block.
        if (text.empty())
            return {};
        std::string_view holding = Holding(text.data());
        if (!holding.empty()
            && static_cast<std::size_t>(text.data() - holding.data()) + text.size() <= holding.size())
            return TextView(text);
        return Copy(text);
    }

    /// The words joined by single spaces, with one space before the first or after the
    /// last as `spaces` says; the empty view for no words. A view of the store's own bytes
    /// when they read exactly so (as the words of a line usually do), else of the text built
    /// in the store.
    TextView Join(std::span<const std::string_view> words, Spaces spaces);

    /// Room for count elements of T, which live (and are never moved) as long as the
    /// store; T is trivially copyable, so the store frees them without destroying them.
    template <class T>
    T* AllocateArray(std::size_t count)
    {
        static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
        T* first = reinterpret_cast<T*>(Allocate(count * sizeof(T), alignof(T)));
        std::uninitialized_value_construct_n(first, count);
        return std::launder(first);
    }

    /// Bytes of texts added after the store was made (what Keep and Join had to copy or
    /// build); the lists' room is not counted.
    std::size_t AddedBytes() const { return m_added; }

private:
    /// Storage for added texts and lists; a block is never moved or reallocated once made.
    struct Block {
        std::unique_ptr<char[]> bytes;
        std::size_t size = 0; ///< bytes filled, all of them inside some view
        std::size_t capacity = 0;
    };

    /// The filled bytes of the store that p points into (the text or one block), or an
    /// empty view when p is not in the store. The text is asked first, inline: nearly
    /// every text of the material lies in it.
    std::string_view Holding(const char* p) const
    {
        std::less<const char*> less;
        if (!m_text.empty() && !less(p, m_text.data()) && less(p, m_text.data() + m_text.size()))
            return { m_text.data(), m_text.size() };
        return HoldingAdded(p);
    }
    /// A view of a copy of text added to the store; the empty view for an empty text.
    TextView Copy(std::string_view text);
    /// Holding for the blocks.
    std::string_view HoldingAdded(const char* p) const;
    /// Join of words read in place; the empty view when they do not stand so in the store.
    TextView JoinedInPlace(std::span<const std::string_view> words, Spaces spaces) const;
    /// size new bytes of the store to fill, in one piece, at a multiple of alignment.
    char* Allocate(std::size_t size, std::size_t alignment);

    std::vector<char> m_text;
    std::vector<Block> m_blocks;
    std::size_t m_added = 0;
};
