/*
 * Checks the WAVE reader against images assembled byte by byte: the PCM kinds it accepts, the
 * malformed or unsupported ones it refuses, and files cut short. Small builders make chunks and
 * format bodies, and Riff joins them into an image; their optional arguments let a header declare
 * something other than what follows it. The program's operator new is replaced so that one test
 * can record the largest single allocation made while a flag is set. Images go straight to Decode,
 * and some also pass through a file and Load.
 */
#include "platform/WaveSound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// While set, every allocation of the test program is measured: the reader allocates through
// operator new alone.
std::atomic<bool> s_watching { false };
// The largest single request seen while watching, not a total. Both atomics are
// constant-initialized, so operator new can use them even for allocations made during static
// initialization.
std::atomic<std::size_t> s_largest { 0 };

} // namespace

// Replaces the global operator new for the whole test program, so allocations inside the standard
// library's containers are seen as well.
void* operator new(std::size_t size)
{
    if (s_watching) {
        // Raises the maximum without a lock. A failed exchange reloads `largest`, so the loop ends
        // once this size is stored or another thread has stored one at least as big.
        std::size_t largest = s_largest;
        while (size > largest && !s_largest.compare_exchange_weak(largest, size)) { }
    }
    // malloc(0) may return null, which would look like a failure here, so an empty request asks
    // for one byte.
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

// GCC takes the malloc above for its own operator new's and warns of a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept
{
    // Must be free, because the memory came from malloc in the operator new above.
    std::free(p);
}

// The compiler may call this sized form instead of the plain one, so both release memory the same
// way.
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

// Found by the sound fuzz target: 51 bytes, a bare "WAVE" header whose data chunk declares
// 0x49520040 bytes. The first reader allocated the declared 1.2 GB before reading.
const Bytes kDeclaresHugeData = { 0x57, 0x41, 0x56, 0x45, 0x66, 0x6d, 0x74, 0x20, 0x10, 0x00, 0x00, 0x00,
    0x01, 0x00, 0x01, 0x00, 0x40, 0x1f, 0x00, 0x00, 0x40, 0x1f, 0x00, 0x00, 0x01, 0x00, 0x08, 0x00, 0x64,
    0x61, 0x74, 0x61, 0x40, 0x00, 0x52, 0x49, 0x52, 0x49, 0x46, 0x46, 0x64, 0x00, 0x00, 0x46, 0x46, 0x64,
    0x00, 0x00, 0x56, 0x45, 0x66 };

// Appends the low `bytes` bytes of value in little-endian order; higher bytes are dropped.
void Put(Bytes& b, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        b.push_back(std::uint8_t(value >> (8 * i)));
}

void Tag(Bytes& b, const char* tag)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(std::uint8_t(tag[i]));
}

// One chunk: its tag, the length it declares (its body's unless given), the body, the pad byte.
Bytes Chunk(const char* tag, const Bytes& body, std::int64_t declared = -1)
{
    Bytes b;
    Tag(b, tag);
    // The declared length is 64-bit so that -1 can mean "not given" while 0xFFFFFF00 still passes
    // as a real length.
    Put(b, declared < 0 ? std::uint32_t(body.size()) : std::uint32_t(declared), 4);
    b.insert(b.end(), body.begin(), body.end());
    // The pad follows the real body size and is not counted in the length: 441 bytes are declared
    // as 441 but take 442. The reader skips the same byte to find the next chunk.
    if (body.size() % 2)
        b.push_back(0);
    return b;
}

// A plain format chunk's body; the frame size is computed unless given.
Bytes Format(std::uint16_t tag, std::uint16_t channels, std::uint32_t frequency, std::uint16_t bits,
    int frameBytes = -1)
{
    // 16-bit stereo gives 2 * 16 / 8 = 4. Formats with less than a byte per sample would round
    // down to 0, so the ADPCM case passes its own frame size.
    std::uint32_t const frame = frameBytes < 0 ? channels * bits / 8 : std::uint32_t(frameBytes);
    Bytes b;
    Put(b, tag, 2);
    Put(b, channels, 2);
    Put(b, frequency, 4);
    // The reader does not look at this byte rate, so it may wrap for the 4 GHz case.
    Put(b, frequency * frame, 4);
    Put(b, frame, 2);
    Put(b, bits, 2);
    return b;
}

// An extensible format chunk's body whose sub-format GUID names the format code `kind`.
Bytes Extensible(std::uint16_t kind, std::uint16_t channels, std::uint32_t frequency, std::uint16_t bits)
{
    // The 16 plain bytes are followed by 24 more, making the 40 the reader requires; `kind` lands
    // at offset 24 and the fixed GUID tail at 26.
    Bytes b = Format(0xFFFE, channels, frequency, bits);
    // Length of what follows: 2 for the valid bits, 4 for the channel mask and 16 for the GUID.
    Put(b, 22, 2);
    Put(b, bits, 2);
    Put(b, channels == 2 ? 3 : 4, 4);
    Put(b, kind, 2);
    b.insert(b.end(), { 0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71 });
    return b;
}

// The first `count` bytes of b.
Bytes Head(Bytes b, std::size_t count)
{
    // Works on its own copy, so the caller's bytes stay whole. A count beyond the size would
    // append zeros instead of cutting.
    b.resize(count);
    return b;
}

// `count` sample bytes, each different from its neighbours.
Bytes Samples(std::size_t count)
{
    Bytes b;
    // Values step by 7 modulo 256, so a shifted or skipped byte shows up. A shorter run is a
    // prefix of a longer one, which lets tests compare with what remains after a cut.
    for (std::size_t i = 0; i < count; ++i)
        b.push_back(std::uint8_t(i * 7 + 1));
    return b;
}

// A RIFF/WAVE image of the chunks; its RIFF length as the chunks say unless given.
Bytes Riff(const std::vector<Bytes>& chunks, std::int64_t declared = -1)
{
    Bytes body;
    for (const Bytes& c : chunks)
        body.insert(body.end(), c.begin(), c.end());
    Bytes b;
    Tag(b, "RIFF");
    // The RIFF length counts the "WAVE" tag and the chunks, but not the 8 bytes before them.
    Put(b, declared < 0 ? std::uint32_t(4 + body.size()) : std::uint32_t(declared), 4);
    Tag(b, "WAVE");
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

// An 8-bit mono 8 kHz sound of `present` samples whose RIFF and data headers declare
// `declared` samples (a file cut short).
Bytes CutShortWave(std::uint32_t present, std::uint32_t declared)
{
    // The 36 covers the "WAVE" tag, the 24-byte format chunk and the data chunk's header. Even
    // with 0xFFFFFF00 declared samples the sum still fits in 32 bits.
    return Riff({ Chunk("fmt ", Format(1, 1, 8000, 8)), Chunk("data", Samples(present), declared) },
        36 + std::int64_t(declared));
}

std::optional<WaveSound> LoadThroughFile(const Bytes& bytes)
{
    // One file per test, as the tests may run at once.
    std::string path = std::string(ZAP_TEST_OUTPUT_DIR) + "/WaveSound-"
        + testing::UnitTest::GetInstance()->current_test_info()->name() + ".wav";
    // The temporary stream closes the file at the end of the statement, so Load sees all the
    // bytes. A second call in the same test overwrites the file.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return WaveSound::Load(path);
}

TEST(WaveSound, ReadsThePcmKindsItPlays)
{
    struct Case {
        const char* name;
        Bytes bytes;
        int channels;
        int bits;
        int frequency;
        std::size_t sampleBytes;
    };
    // sampleBytes is what must remain after rounding down to whole frames: 441 bytes of 16-bit
    // mono leave 440, and 42 bytes of 16-bit stereo, declared as 400, leave 40.
    const Case cases[] = {
        { "16-bit mono at 22050 Hz, as the material's sounds",
            Riff({ Chunk("fmt ", Format(1, 1, 22050, 16)), Chunk("data", Samples(441)) }), 1, 16, 22050,
            440 },
        { "8-bit stereo at 8 kHz",
            Riff({ Chunk("fmt ", Format(1, 2, 8000, 8)), Chunk("data", Samples(160)) }), 2, 8, 8000, 160 },
        { "16-bit stereo at 44.1 kHz, extensible format chunk",
            Riff({ Chunk("fmt ", Extensible(1, 2, 44100, 16)), Chunk("data", Samples(400)) }), 2, 16, 44100,
            400 },
        { "an odd chunk before the data, padded",
            Riff({ Chunk("fmt ", Format(1, 1, 11025, 8)), Chunk("LIST", Samples(3)),
                Chunk("data", Samples(50)) }),
            1, 8, 11025, 50 },
        { "a format chunk with an empty extension, after the data",
            Riff({ Chunk("data", Samples(64)),
                Chunk("fmt ",
                    [] {
                        // Two extra bytes make this body 18 long; the reader needs at least 16 and
                        // ignores the rest for plain PCM. Placing it after the data checks that
                        // chunk order does not matter.
                        Bytes f = Format(1, 2, 48000, 16);
                        Put(f, 0, 2);
                        return f;
                    }()) }),
            2, 16, 48000, 64 },
        { "streamed: the RIFF length left 0",
            Riff({ Chunk("fmt ", Format(1, 1, 16000, 16)), Chunk("data", Samples(32)) }, 0), 1, 16, 16000,
            32 },
        { "the last frame cut in half",
            Riff({ Chunk("fmt ", Format(1, 2, 22050, 16)), Chunk("data", Samples(42), 400) }), 2, 16, 22050,
            40 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<WaveSound> sound = WaveSound::Decode(c.bytes.data(), c.bytes.size());
        ASSERT_TRUE(sound);
        EXPECT_EQ(sound->Channels(), c.channels);
        EXPECT_EQ(sound->BitsPerSample(), c.bits);
        EXPECT_EQ(sound->Frequency(), c.frequency);
        EXPECT_EQ(sound->Samples(), Bytes(Samples(c.sampleBytes)));
        // For the first case, 440 bytes are 220 frames, about 9.98 ms at 22050 Hz.
        double const frames = double(c.sampleBytes) / (c.channels * c.bits / 8);
        EXPECT_DOUBLE_EQ(sound->DurationMs(), frames * 1000 / c.frequency);
    }
}

TEST(WaveSound, RefusesWhatItDoesNotPlayOrCannotBeASound)
{
    // Both chunks are valid on their own, so a case that swaps one out fails because of its
    // replacement.
    Bytes const data = Chunk("data", Samples(100));
    Bytes const fmt = Chunk("fmt ", Format(1, 1, 22050, 16));
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // Each image breaks one of the reader's conditions. The last RIFF case has 3 sample bytes
    // where a frame needs 4, so rounding to whole frames leaves nothing.
    const Case cases[] = {
        { "no RIFF at all", Bytes(64, 0x41) },
        { "a RIFF of another kind",
            [&] {
                Bytes b = Riff({ fmt, data });
                // Offset 8 holds the form tag, after "RIFF" and the length.
                std::copy_n("AVI ", 4, b.begin() + 8);
                return b;
            }() },
        { "the header alone", Riff({}) },
        { "no format chunk", Riff({ data }) },
        { "no data chunk", Riff({ fmt }) },
        { "a format chunk too short", Riff({ Chunk("fmt ", Head(Format(1, 1, 22050, 16), 14)), data }) },
        { "ADPCM", Riff({ Chunk("fmt ", Format(2, 1, 22050, 4, 256)), data }) },
        { "IEEE float", Riff({ Chunk("fmt ", Format(3, 1, 22050, 32)), data }) },
        { "extensible IEEE float", Riff({ Chunk("fmt ", Extensible(3, 1, 22050, 32)), data }) },
        { "extensible, cut short", Riff({ Chunk("fmt ", Head(Extensible(1, 1, 22050, 16), 30)), data }) },
        { "24-bit PCM", Riff({ Chunk("fmt ", Format(1, 1, 22050, 24)), data }) },
        { "three channels", Riff({ Chunk("fmt ", Format(1, 3, 22050, 16)), data }) },
        { "no channel", Riff({ Chunk("fmt ", Format(1, 0, 22050, 16)), data }) },
        { "0 Hz", Riff({ Chunk("fmt ", Format(1, 1, 0, 16)), data }) },
        { "4 GHz", Riff({ Chunk("fmt ", Format(1, 1, 0xFFFFFFFF, 16)), data }) },
        { "a frame size that does not match", Riff({ Chunk("fmt ", Format(1, 2, 22050, 16, 2)), data }) },
        { "less than one frame of samples",
            Riff({ Chunk("fmt ", Format(1, 2, 22050, 16)), Chunk("data", Samples(3)) }) },
        { "the fuzzer's bare WAVE header", kDeclaresHugeData },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(WaveSound::Decode(c.bytes.data(), c.bytes.size()));
        // Cutting a refused image in half must not make it acceptable, nor make the reader run
        // past the shorter size.
        EXPECT_FALSE(WaveSound::Decode(c.bytes.data(), c.bytes.size() / 2));
    }
    // A null pointer with a nonzero size has to be refused before any byte is read.
    EXPECT_FALSE(WaveSound::Decode(nullptr, 100));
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
        // Reset for each case, otherwise the first one's maximum would carry over into the second.
        s_largest = 0;
        // Watching covers only the decoding and the trip through the file; the images were built
        // before it starts.
        s_watching = true;
        (void)WaveSound::Decode(c.bytes.data(), c.bytes.size());
        (void)LoadThroughFile(c.bytes);
        // Switched off before the check, so that the test framework's own allocations are not
        // measured.
        s_watching = false;
        // The inputs are 51 and 144 bytes. The limit leaves room for stream and string buffers but
        // is far below either declared length.
        EXPECT_LT(s_largest.load(), 64u * 1024);
    }
}

TEST(WaveSound, ASoundCutShortPlaysWhatIsThere)
{
    // The headers promise 8000 samples but only 100 follow, so the chunk is cut to those 100.
    Bytes cut = CutShortWave(100, 8000);
    for (const std::optional<WaveSound>& sound :
        { WaveSound::Decode(cut.data(), cut.size()), LoadThroughFile(cut) }) {
        ASSERT_TRUE(sound);
        EXPECT_EQ(sound->Samples().size(), 100u);
        // The last byte present must survive: 99 * 7 + 1 = 694, which is 182 modulo 256.
        EXPECT_EQ(sound->Samples()[99], std::uint8_t(99 * 7 + 1));
    }
}

} // namespace
