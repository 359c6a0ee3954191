#include "model/TextStore.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace {

// Added texts are few and short: the first block is small, and blocks grow up to a size
// that keeps the memory a material of odd lines needs close to what it uses.
constexpr std::size_t kFirstBlock = 256;
constexpr std::size_t kLargestBlock = 64 * 1024;

// Whether p lies in [first, first + size); std::less orders pointers into different
// objects too.
bool Within(const char* p, const char* first, std::size_t size)
{
    std::less<const char*> less;
    return size > 0 && !less(p, first) && less(p, first + size);
}

} // namespace

TextStore::TextStore(std::vector<char> text)
    : m_text(std::move(text))
{
}

TextView TextStore::Copy(std::string_view text)
{
    if (text.empty())
        return {};
    char* out = Allocate(text.size(), 1);
    m_added += text.size();
    std::memcpy(out, text.data(), text.size());
    return TextView(std::string_view(out, text.size()));
}

TextView TextStore::Join(std::span<const std::string_view> words, Spaces spaces)
{
    if (words.empty())
        return {};
    if (TextView joined = JoinedInPlace(words, spaces); !joined.empty())
        return joined;

    std::size_t length = words.size() - 1 + (spaces != Spaces::None);
    for (std::string_view word : words)
        length += word.size();
    if (length == 0)
        return {};
    char* out = Allocate(length, 1);
    m_added += length;
    TextView joined(std::string_view(out, length));
    if (spaces == Spaces::Before)
        *out++ = ' ';
    for (std::size_t k = 0; k < words.size(); ++k) {
        std::memcpy(out, words[k].data(), words[k].size());
        out += words[k].size();
        if (k + 1 < words.size() || spaces == Spaces::After)
            *out++ = ' ';
    }
    return joined;
}

TextView TextStore::JoinedInPlace(std::span<const std::string_view> words, Spaces spaces) const
{
    // An empty first word is no byte of the store to start from.
    if (words.front().empty())
        return {};
    std::string_view bytes = Holding(words.front().data());
    if (bytes.empty())
        return {};
    // Positions within bytes: every byte is read only once it is known to lie there.
    std::size_t first = static_cast<std::size_t>(words.front().data() - bytes.data());
    if (spaces == Spaces::Before && (first == 0 || bytes[--first] != ' '))
        return {};
    std::size_t i = first + (spaces == Spaces::Before);
    for (std::size_t k = 0; k < words.size(); ++k) {
        std::string_view word = words[k];
        if (i >= bytes.size() || word.data() != bytes.data() + i || word.size() > bytes.size() - i)
            return {};
        i += word.size();
        bool spaceFollows = k + 1 < words.size() || spaces == Spaces::After;
        if (spaceFollows && (i >= bytes.size() || bytes[i++] != ' '))
            return {};
    }
    return TextView(bytes.substr(first, i - first));
}

std::string_view TextStore::HoldingAdded(const char* p) const
{
    // The newest block first: a text just built is read again at once.
    for (auto block = m_blocks.rbegin(); block != m_blocks.rend(); ++block) {
        if (Within(p, block->bytes.get(), block->size))
            return { block->bytes.get(), block->size };
    }
    return {};
}

char* TextStore::Allocate(std::size_t size, std::size_t alignment)
{
    // A new block starts at the allocator's alignment, which is enough for any list.
    auto padding = [&](const Block& block) { return (alignment - block.size % alignment) % alignment; };
    if (m_blocks.empty()
        || m_blocks.back().capacity - m_blocks.back().size < size + padding(m_blocks.back())) {
        std::size_t capacity
            = m_blocks.empty() ? kFirstBlock : std::min(2 * m_blocks.back().capacity, kLargestBlock);
        capacity = std::max(capacity, size);
        m_blocks.push_back(Block { std::make_unique_for_overwrite<char[]>(capacity), 0, capacity });
    }
    Block& block = m_blocks.back();
    block.size += padding(block);
    char* out = block.bytes.get() + block.size;
    block.size += size;
    return out;
}
