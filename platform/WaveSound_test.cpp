#include "platform/WaveSound.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Found by the sound fuzz target: 51 bytes, a bare "WAVE" header whose data chunk declares
// 0x49520040 bytes. SDL allocated the declared 1.2 GB before reading.
const Bytes kDeclaresHugeData = {
    0x57,
    0x41,
    0x56,
    0x45,
    0x66,
    0x6d,
    0x74,
    0x20,
    0x10,
    0x00,
    0x00,
    0x00,
    0x01,
    0x00,
    0x01,
    0x00,
    0x40,
    0x1f,
    0x00,
    0x00,
    0x40,
    0x1f,
    0x00,
    0x00,
    0x01,
    0x00,
    0x08,
    0x00,
    0x64,
    0x61,
    0x74,
    0x61,
    0x40,
    0x00,
    0x52,
    0x49,
    0x52,
    0x49,
    0x46,
    0x46,
    0x64,
    0x00,
    0x00,
    0x46,
    0x46,
    0x64,
    0x00,
    0x00,
    0x56,
    0x45,
    0x66,
};

// An 8-bit mono 8 kHz sound of `present` samples whose RIFF and data headers declare
// `declared` samples (a file cut short).
Bytes CutShortWave(std::uint32_t present, std::uint32_t declared)
{
    auto put32 = [](Bytes& b, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(std::uint8_t(v >> (8 * i)));
    };
    auto tag = [](Bytes& b, const char* t) { b.insert(b.end(), t, t + 4); };
    Bytes b;
    tag(b, "RIFF");
    put32(b, 36 + declared);
    tag(b, "WAVE");
    tag(b, "fmt ");
    put32(b, 16);
    b.insert(b.end(), { 1, 0, 1, 0, 0x40, 0x1f, 0, 0, 0x40, 0x1f, 0, 0, 1, 0, 8, 0 });
    tag(b, "data");
    put32(b, declared);
    for (std::uint32_t i = 0; i < present; ++i)
        b.push_back(std::uint8_t(i * 7));
    return b;
}

// Watches SDL's allocations for the largest single request while it lives.
class LargestSdlAllocation {
public:
    LargestSdlAllocation()
    {
        SDL_GetMemoryFunctions(&s_malloc, &s_calloc, &s_realloc, &s_free);
        s_largest = 0;
        SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, s_free);
    }
    ~LargestSdlAllocation() { SDL_SetMemoryFunctions(s_malloc, s_calloc, s_realloc, s_free); }
    LargestSdlAllocation(const LargestSdlAllocation&) = delete;
    LargestSdlAllocation& operator=(const LargestSdlAllocation&) = delete;

    std::size_t Bytes() const { return s_largest; }

private:
    static void* Malloc(std::size_t size)
    {
        s_largest = std::max(s_largest, size);
        return s_malloc(size);
    }
    static void* Calloc(std::size_t count, std::size_t size)
    {
        s_largest = std::max(s_largest, count * size);
        return s_calloc(count, size);
    }
    static void* Realloc(void* p, std::size_t size)
    {
        s_largest = std::max(s_largest, size);
        return s_realloc(p, size);
    }

    static inline SDL_malloc_func s_malloc = nullptr;
    static inline SDL_calloc_func s_calloc = nullptr;
    static inline SDL_realloc_func s_realloc = nullptr;
    static inline SDL_free_func s_free = nullptr;
    static inline std::size_t s_largest = 0;
};

std::optional<WaveSound> LoadThroughFile(const Bytes& bytes)
{
    // One file per test, as the tests may run at once.
    std::string path = std::string(ZAP_TEST_OUTPUT_DIR) + "/WaveSound-"
        + testing::UnitTest::GetInstance()->current_test_info()->name() + ".wav";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return WaveSound::Load(path);
}

TEST(WaveSound, DeclaredChunkLengthsTakeNoMoreMemoryThanTheBytesGiven)
{
    struct Case {
        const char* name;
        Bytes bytes;
    };
    for (const Case& c : { Case { "fuzzer's find", kDeclaresHugeData },
             Case { "cut-short sound declaring 4 GiB", CutShortWave(100, 0xFFFFFF00) } }) {
        SCOPED_TRACE(c.name);
        LargestSdlAllocation largest;
        (void)WaveSound::Decode(c.bytes.data(), c.bytes.size());
        (void)LoadThroughFile(c.bytes);
        EXPECT_LT(largest.Bytes(), 64u * 1024);
    }
}

TEST(WaveSound, ASoundCutShortPlaysWhatIsThere)
{
    Bytes cut = CutShortWave(100, 8000);
    for (const std::optional<WaveSound>& sound :
        { WaveSound::Decode(cut.data(), cut.size()), LoadThroughFile(cut) }) {
        ASSERT_TRUE(sound);
        EXPECT_EQ(sound->Samples().size(), 100u);
        EXPECT_EQ(sound->Samples()[99], std::uint8_t(99 * 7));
    }
}

} // namespace
