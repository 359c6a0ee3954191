#include "module/records/TextHandle.h"

#include <sys/mman.h>

#include <array>
#include <limits>
#include <mutex>
#include <new>

namespace {

constexpr std::size_t kHeaderSize = 8; // reference count and length before the characters
constexpr std::size_t kSmallestClass = 16;
constexpr int kClassCount = 13; // 16 B .. 64 KiB
constexpr std::size_t kLargestClass = kSmallestClass << (kClassCount - 1);
constexpr std::size_t kChunkSize = 256 * 1024;
constexpr std::uintptr_t kBelow = std::uintptr_t(1) << 31;

/// Memory that a 32-bit field can address, or nullptr.
void* MapLow(std::size_t size)
{
#ifdef MAP_32BIT
    void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_32BIT, -1, 0);
#else
    void* p = mmap(reinterpret_cast<void*>(std::uintptr_t(0x10000000)), size, PROT_READ | PROT_WRITE,
        MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
#endif
    if (p == MAP_FAILED)
        return nullptr;
    if (reinterpret_cast<std::uintptr_t>(p) + size > kBelow) {
        munmap(p, size);
        return nullptr;
    }
    return p;
}

std::size_t PageRounded(std::size_t size)
{
    constexpr std::size_t page = 4096;
    return (size + page - 1) / page * page;
}

/// Size class index for a block of `size` bytes, or -1 when it gets a mapping of its own.
int ClassOf(std::size_t size)
{
    if (size > kLargestClass)
        return -1;
    int index = 0;
    for (std::size_t capacity = kSmallestClass; capacity < size; capacity <<= 1)
        ++index;
    return index;
}

/// Blocks below 2 GiB: small ones from shared chunks with one free list per power-of-two
/// size, large ones mapped one by one. A block's class follows from the text's length, so
/// blocks carry nothing beyond their reference count and length.
class LowArena {
public:
    void* Allocate(std::size_t size)
    {
        int cls = ClassOf(size);
        if (cls < 0)
            return MapLow(PageRounded(size));
        std::lock_guard lock(m_mutex);
        if (m_free[cls] == nullptr && !Refill(cls))
            return nullptr;
        void* block = m_free[cls];
        m_free[cls] = *static_cast<void**>(block);
        return block;
    }

    void Free(void* block, std::size_t size)
    {
        int cls = ClassOf(size);
        if (cls < 0) {
            munmap(block, PageRounded(size));
            return;
        }
        std::lock_guard lock(m_mutex);
        *static_cast<void**>(block) = m_free[cls];
        m_free[cls] = block;
    }

private:
    /// Cuts a new chunk into blocks of class cls. Chunks are kept for the process's life.
    bool Refill(int cls)
    {
        auto* chunk = static_cast<char*>(MapLow(kChunkSize));
        if (chunk == nullptr)
            return false;
        std::size_t capacity = kSmallestClass << cls;
        for (std::size_t offset = 0; offset + capacity <= kChunkSize; offset += capacity) {
            *reinterpret_cast<void**>(chunk + offset) = m_free[cls];
            m_free[cls] = chunk + offset;
        }
        return true;
    }

    std::mutex m_mutex;
    std::array<void*, kClassCount> m_free {};
};

LowArena& Arena()
{
    static LowArena arena;
    return arena;
}

std::size_t BlockSize(std::size_t length)
{
    return kHeaderSize + length + 1;
}

void StoreI32(char* at, std::int32_t value)
{
    std::memcpy(at, &value, sizeof value);
}

} // namespace

TextHandle TextHandle::Make(const AnsiString& text)
{
    TextHandle handle;
    if (text.empty())
        return handle;
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()) - kHeaderSize - 1)
        throw std::bad_alloc();
    auto* block = static_cast<char*>(Arena().Allocate(BlockSize(text.size())));
    if (block == nullptr)
        throw std::bad_alloc();
    StoreI32(block, 1);
    StoreI32(block + 4, static_cast<std::int32_t>(text.size()));
    std::memcpy(block + kHeaderSize, text.data(), text.size());
    block[kHeaderSize + text.size()] = '\0';
    handle.m_address = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(block + kHeaderSize));
    return handle;
}

void TextHandle::AddRef() const
{
    if (IsNull())
        return;
    SetField(RefCountAt, Field(RefCountAt) + 1);
}

void TextHandle::Release()
{
    if (IsNull())
        return;
    std::int32_t count = Field(RefCountAt) - 1;
    if (count > 0) {
        SetField(RefCountAt, count);
    } else {
        Arena().Free(Chars() - kHeaderSize, BlockSize(static_cast<std::size_t>(Length())));
    }
    m_address = 0;
}
