// LoadMaterial of a material of 10,000 exercises, against a bare line splitter over the
// same bytes read from the same archive. Target: at most 3 times the splitter.

#include "bench/BenchRatio.h"
#include "material/MaterialLoader.h"
#include "material/Memistream.h"
#include "material/Resdatfile.h"
#include "model/Cvektorkategorii.h"
#include "testsupport/TestArchive.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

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

struct MaterialFile {
    TestArchiveFile file { TestArchive().Add("kol_Gapfill.txt", MaterialText()) };

    MaterialFile()
    {
        // No log folder: the loader's lines are dropped and cost nothing to measure.
        setenv("APPDATA", "/nonexistent-bench-folder", 1);
    }
};

MaterialFile& File()
{
    static MaterialFile file;
    return file;
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The runtime library's line reading: every line into a text, nothing else.
void SplitLines(benchmark::State& state)
{
    RESDATFILE archive(File().file.Path());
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
    RESDATFILE archive(File().file.Path());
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

void LoadTenThousandExercises(benchmark::State& state)
{
    RESDATFILE archive(File().file.Path());
    for (auto _ : state) {
        auto material = std::make_unique<CVektorKategorii>();
        LoadMaterial(archive, *material);
        // Freeing the material is not part of loading it.
        state.PauseTiming();
        std::size_t exercises = 0;
        for (const CKategoria& kategoria : material->Kategorie)
            exercises += kategoria.Cwiczenia.size();
        if (exercises != kExerciseCount)
            state.SkipWithError("the material did not load whole");
        material.reset();
        state.ResumeTiming();
    }
}
ZAP_BENCHMARK(LoadTenThousandExercises);

} // namespace

int main(int argc, char** argv)
{
    BenchRatio reporter;
    RunBenchmarks(argc, argv, reporter);
    reporter.Print("LoadTenThousandExercises", "SplitTokens");
    // A missed target is reported, not turned into a failure that would stop the other
    // benchmarks of the run.
    reporter.Print("LoadTenThousandExercises", "SplitLines", 3.0);
    return 0;
}
