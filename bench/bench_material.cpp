// LoadMaterial against the bare reading of the same bytes from the same archive: a line
// splitter, and a tight tokenizer (target: at most 2 times the tokenizer), on a material of
// 10,000 exercises shaped like the real one. Two series show that the cost grows linearly:
// compact materials of 10,000, 40,000 and 160,000 exercises (kept under the loader's 16 MiB),
// and materials of 10,000 and 80,000 categories (each name is looked up once per header).

#include "bench/BenchRatio.h"
#include "material/MaterialLoader.h"
#include "material/Memistream.h"
#include "material/Resdatfile.h"
#include "model/Cvektorkategorii.h"
#include "testsupport/TempAppData.h"
#include "testsupport/TestArchive.h"

#include <cstdlib>
#include <malloc.h>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace {

constexpr int kExerciseCount = 10000;
constexpr int kCategoryCount = 25;

// Sentences shaped like the real material: a label, a few words, the gap, the answer.
std::string MaterialText()
{
    std::string text = "# material for measuring\n";
    int perCategory = kExerciseCount / kCategoryCount;
    for (int c = 0; c < kCategoryCount; ++c) {
        text += (c < 23 ? "POZIOM " + std::to_string(c + 1) : "KATEGORIA ZESTAW_" + std::to_string(c)) + "\n";
        for (int e = 0; e < perCategory; ++e) {
            std::string word = "wyraz" + std::to_string(e);
            if (e % 4 == 3) {
                text += "POJEDYNCZE 1 " + word + " / maly " + word + "\n";
                text += "Na stole stoi ... i patrzy na nas. " + word + "\n";
                continue;
            }
            text += "CWICZENIE 4 " + word + " / duzy " + word + "\n";
            for (int s = 1; s <= 4; ++s)
                text += std::to_string(s) + ". W ogrodzie rosnie ... obok domu. " + word + "\n";
        }
    }
    return text;
}

// exercises single-sentence exercises spread evenly over categories thematic sets; short
// lines, so 160,000 of them stay under the loader's limit.
std::string CompactMaterialText(int exercises, int categories)
{
    std::string text;
    for (int c = 0; c < categories; ++c) {
        text += "KATEGORIA Z" + std::to_string(c) + "\n";
        int first = static_cast<int>(static_cast<long long>(exercises) * c / categories);
        int last = static_cast<int>(static_cast<long long>(exercises) * (c + 1) / categories);
        for (int e = first; e < last; ++e) {
            std::string word = "w" + std::to_string(e);
            text += "POJEDYNCZE 1 " + word + "\nTo ... " + word + "\n";
        }
    }
    return text;
}

// One archive per material text, written once and kept for the whole run.
TestArchiveFile& Archive(const std::string& key, std::string (*text)())
{
    static std::map<std::string, std::unique_ptr<TestArchiveFile>> files;
    auto& file = files[key];
    if (!file) {
        // No log folder: the loader's lines are dropped and cost nothing to measure.
        static TempAppData folders("bench_material", TempAppData::Suite::Missing);
        file = std::make_unique<TestArchiveFile>(TestArchive().Add("kol_Gapfill.txt", text()));
    }
    return *file;
}

TestArchiveFile& RealArchive()
{
    return Archive("real", MaterialText);
}

template <int Exercises, int Categories>
TestArchiveFile& CompactArchive()
{
    return Archive(std::to_string(Exercises) + "/" + std::to_string(Categories),
        [] { return CompactMaterialText(Exercises, Categories); });
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The runtime library's line reading: every line into a text, nothing else.
void SplitLines(benchmark::State& state)
{
    RESDATFILE archive(RealArchive().Path());
    for (auto _ : state) {
        memistream stream(archive, "kol_Gapfill.txt", false);
        std::string line;
        std::size_t lines = 0;
        while (std::getline(stream.Stream(), line))
            ++lines;
        benchmark::DoNotOptimize(lines);
    }
}
ZAP_BENCHMARK(SplitLines);

// A tight split into tokens over the bytes in place: what no loader can do with less work.
void SplitTokens(benchmark::State& state)
{
    RESDATFILE archive(RealArchive().Path());
    for (auto _ : state) {
        memistream stream(archive, "kol_Gapfill.txt", false);
        std::string_view text(stream.Data(), static_cast<std::size_t>(stream.Size()));
        std::size_t tokens = 0;
        std::size_t i = 0;
        while (i < text.size()) {
            while (i < text.size() && IsSpace(text[i]))
                ++i;
            std::size_t start = i;
            while (i < text.size() && !IsSpace(text[i]))
                ++i;
            std::string_view token = text.substr(start, i - start);
            benchmark::DoNotOptimize(token);
            tokens += !token.empty();
        }
        benchmark::DoNotOptimize(tokens);
    }
}
ZAP_BENCHMARK(SplitTokens);

// Loads the archive's material on every iteration and checks it came whole.
void Load(benchmark::State& state, TestArchiveFile& file, int exercises)
{
    RESDATFILE archive(file.Path());
    // A tidy heap to start from: the blocks another size of material left freed would
    // otherwise slow this one down, and the figures would depend on the order they run in.
    malloc_trim(0);
    for (auto _ : state) {
        auto material = std::make_unique<CVektorKategorii>();
        LoadMaterial(archive, *material);
        // Freeing the material is not part of loading it.
        state.PauseTiming();
        std::size_t loaded = 0;
        for (const CKategoria& category : material->Kategorie)
            loaded += category.Cwiczenia.size();
        if (loaded != static_cast<std::size_t>(exercises))
            state.SkipWithError("the material did not load whole");
        material.reset();
        state.ResumeTiming();
    }
}

ZAP_BENCHMARK_CAPTURE(Load, TenThousandExercises, RealArchive(), kExerciseCount);
ZAP_BENCHMARK_CAPTURE(Load, Compact10k, CompactArchive<10000, 25>(), 10000);
ZAP_BENCHMARK_CAPTURE(Load, Compact40k, CompactArchive<40000, 25>(), 40000);
ZAP_BENCHMARK_CAPTURE(Load, Compact160k, CompactArchive<160000, 25>(), 160000);
// One exercise per category: the cost is the categories' headers and their lookup.
ZAP_BENCHMARK_CAPTURE(Load, Categories10k, CompactArchive<10000, 10000>(), 10000);
ZAP_BENCHMARK_CAPTURE(Load, Categories80k, CompactArchive<80000, 80000>(), 80000);

} // namespace

int main(int argc, char** argv)
{
    BenchRatio reporter;
    RunBenchmarks(argc, argv, reporter);
    // A missed target is reported, not turned into a failure that would stop the other
    // benchmarks of the run.
    reporter.Print("Load/TenThousandExercises", "SplitTokens", 2.0);
    reporter.Print("Load/TenThousandExercises", "SplitLines");
    // Per exercise and per category against the smallest material: near 1 when linear.
    reporter.PrintPerItem("Load/Compact40k", 40000, "Load/Compact10k", 10000);
    reporter.PrintPerItem("Load/Compact160k", 160000, "Load/Compact10k", 10000);
    reporter.PrintPerItem("Load/Categories80k", 80000, "Load/Categories10k", 10000);
    return 0;
}
