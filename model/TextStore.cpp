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

TextView TextStore::Keep(std::string_view text)
{
    if (text.empty())
        return {};
    std::string_view holding = Holding(text.data());
    if (!holding.empty() && static_cast<std::size_t>(text.data() - holding.data()) + text.size() <= holding.size())
        return TextView(text);
    char* out = Allocate(text.size());
    std::memcpy(out, text.data(), text.size());
    return TextView(std::string_view(out, text.size()));
}

TextView TextStore::Join(std::span<const std::string_view> words, Spaces spaces)
{
    if (words.empty())
        return {};
    std::size_t length = words.size() - 1 + (spaces != Spaces::None);
    for (std::string_view word : words)
        length += word.size();

    std::string_view holding = Holding(words.front().data());
    if (!holding.empty()) {
        std::size_t at = static_cast<std::size_t>(words.front().data() - holding.data());
        if (spaces == Spaces::Before && at > 0)
            --at;
        if (ReadsAsJoined(holding, at, words, spaces))
            return TextView(holding.substr(at, length));
    }

    char* out = Allocate(length);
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

bool TextStore::ReadsAsJoined(
    std::string_view bytes, std::size_t at, std::span<const std::string_view> words, Spaces spaces)
{
    // Every byte is looked at only after its position is known to lie within bytes.
    auto spaceAt = [&](std::size_t i) { return i < bytes.size() && bytes[i] == ' '; };
    std::size_t i = at;
    if (spaces == Spaces::Before && !spaceAt(i++))
        return false;
    for (std::size_t k = 0; k < words.size(); ++k) {
        std::string_view word = words[k];
        if (i >= bytes.size() || word.data() != bytes.data() + i || word.size() > bytes.size() - i)
            return false;
        i += word.size();
        if ((k + 1 < words.size() || spaces == Spaces::After) && !spaceAt(i++))
            return false;
    }
    return true;
}

std::string_view TextStore::Holding(const char* p) const
{
    if (Within(p, m_text.data(), m_text.size()))
        return { m_text.data(), m_text.size() };
    // The newest block first: a text just built is read again at once.
    for (auto block = m_blocks.rbegin(); block != m_blocks.rend(); ++block) {
        if (Within(p, block->bytes.get(), block->size))
            return { block->bytes.get(), block->size };
    }
    return {};
}

char* TextStore::Allocate(std::size_t size)
{
    if (m_blocks.empty() || m_blocks.back().capacity - m_blocks.back().size < size) {
        std::size_t capacity = m_blocks.empty() ? kFirstBlock : std::min(2 * m_blocks.back().capacity, kLargestBlock);
        capacity = std::max(capacity, size);
        m_blocks.push_back(Block { std::make_unique_for_overwrite<char[]>(capacity), 0, capacity });
    }
    Block& block = m_blocks.back();
    char* out = block.bytes.get() + block.size;
    block.size += size;
    m_added += size;
    return out;
}
