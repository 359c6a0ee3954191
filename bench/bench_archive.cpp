// Opening an archive of 5,000 members and looking up every name, against one plain read of
// the same file.

#include "bench/BenchRatio.h"
#include "material/Resdatfile.h"
#include "testsupport/TestArchive.h"
#include "toolkit/SysUtils.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kMemberCount = 5000;

AnsiString MemberName(int i)
{
    return "fot\\Picture_" + std::to_string(i * 7919 % kMemberCount) + ".jpg";
}

// Members added out of name order, so opening has sorting to do.
TestArchive Members()
{
    TestArchive archive;
    for (int i = 0; i < kMemberCount; ++i)
        archive.Add(MemberName(i), std::string(200, static_cast<char>(i)));
    return archive;
}

struct ArchiveFile {
    TestArchiveFile file { Members() };
    std::vector<AnsiString> names; ///< as a caller asks for them: in another letter case

    ArchiveFile()
    {
        for (int i = 0; i < kMemberCount; ++i)
            names.push_back(UpperCase(MemberName(i)));
    }
};

ArchiveFile& File()
{
    static ArchiveFile file;
    return file;
}

void PlainRead(benchmark::State& state)
{
    std::vector<char> bytes;
    for (auto _ : state) {
        std::FILE* file = std::fopen(File().file.Path().c_str(), "rb");
        std::fseek(file, 0, SEEK_END);
        bytes.resize(static_cast<std::size_t>(std::ftell(file)));
        std::fseek(file, 0, SEEK_SET);
        benchmark::DoNotOptimize(std::fread(bytes.data(), 1, bytes.size(), file));
        std::fclose(file);
        benchmark::ClobberMemory();
    }
}
ZAP_BENCHMARK(PlainRead);

void OpenAndFindEveryName(benchmark::State& state)
{
    for (auto _ : state) {
        RESDATFILE reader(File().file.Path());
        int found = 0;
        for (const AnsiString& name : File().names)
            found += reader.FindEntry(name) >= 0;
        if (found != kMemberCount)
            state.SkipWithError("a member was not found");
        benchmark::DoNotOptimize(found);
    }
}
ZAP_BENCHMARK(OpenAndFindEveryName);

} // namespace

int main(int argc, char** argv)
{
    BenchRatio reporter;
    RunBenchmarks(argc, argv, reporter);
    reporter.Print("OpenAndFindEveryName", "PlainRead");
    return 0;
}
