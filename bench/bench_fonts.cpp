// The start of text drawing (fonts set up, one text laid out and measured) in a fresh
// process, with fontconfig's cache warm and with it cold (an empty cache folder). The
// toolkit's pinned fonts against the system's whole configuration, set up the usual way,
// as the reference for what a cold cache costs otherwise. Prints cold / warm for both
// (target for the toolkit: at most 1.1).

#include "bench/BenchRatio.h"
#include "testsupport/TempFolder.h"
#include "toolkit/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

// What a process does before its first text: the fonts, then one text measured.
int MeasureText(bool pinned)
{
    if (pinned) {
        if (!PinFonts())
            return 2;
    } else {
        FcConfig* config = FcInitLoadConfigAndFonts();
        if (!config || !FcConfigSetCurrent(config))
            return 2;
        FcConfigDestroy(config);
    }
    PangoFontMap* map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    PangoContext* context = pango_font_map_create_context(map);
    PangoLayout* layout = pango_layout_new(context);
    PangoFontDescription* font = pango_font_description_from_string("Arial 12");
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, "Zażółć gęślą jaźń", -1);
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    pango_font_description_free(font);
    g_object_unref(layout);
    g_object_unref(context);
    g_object_unref(map);
    return logical.width > 0 ? 0 : 3;
}

std::string g_self;

// A fontconfig file of the system's rules and font folders whose cache lives in cacheFolder.
std::string WriteConfig(const std::filesystem::path& folder, const std::filesystem::path& cacheFolder)
{
    std::filesystem::path path = folder / "fonts.conf";
    std::ofstream(path)
        << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
        << "  <dir>/usr/share/fonts</dir>\n  <dir>/usr/local/share/fonts</dir>\n"
        << "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n"
        << "  <cachedir>" << cacheFolder.string() << "</cachedir>\n</fontconfig>\n";
    return path.string();
}

// Runs this program as a child that measures one text; false when it failed.
bool RunChild(const char* kind, const std::string& configFile)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        if (std::strncmp(*e, "FONTCONFIG_", 11) != 0)
            env.emplace_back(*e);
    }
    env.push_back("FONTCONFIG_FILE=" + configFile);
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string flag = "--measure-text";
    std::string which = kind;
    char* argv[] = { g_self.data(), flag.data(), which.data(), nullptr };
    pid_t pid;
    if (posix_spawn(&pid, g_self.c_str(), nullptr, nullptr, argv, envp.data()) != 0)
        return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Start(benchmark::State& state, const char* kind, bool cold)
{
    const TempFolder folder("bench_fonts");
    std::filesystem::path cache = folder.Root() / "cache";
    std::string config = WriteConfig(folder.Root(), cache);
    // A warm cache is one a start has filled before.
    if (!cold && !RunChild(kind, config))
        state.SkipWithError("the text was not measured");
    for (auto _ : state) {
        // Both kinds pause alike, so only the state of the cache tells them apart.
        state.PauseTiming();
        if (cold)
            std::filesystem::remove_all(cache);
        state.ResumeTiming();
        if (!RunChild(kind, config))
            state.SkipWithError("the text was not measured");
    }
}

ZAP_REPEATED(
    BENCHMARK_CAPTURE(Start, ToolkitWarm, "pinned", false)->Unit(benchmark::kMillisecond)->UseRealTime());
ZAP_REPEATED(
    BENCHMARK_CAPTURE(Start, ToolkitCold, "pinned", true)->Unit(benchmark::kMillisecond)->UseRealTime());
ZAP_REPEATED(
    BENCHMARK_CAPTURE(Start, SystemWarm, "system", false)->Unit(benchmark::kMillisecond)->UseRealTime());
ZAP_REPEATED(
    BENCHMARK_CAPTURE(Start, SystemCold, "system", true)->Unit(benchmark::kMillisecond)->UseRealTime());

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--measure-text") == 0)
        return MeasureText(std::strcmp(argv[2], "pinned") == 0);
    g_self = std::filesystem::canonical("/proc/self/exe").string();
    BenchRatio reporter;
    RunBenchmarks(argc, argv, reporter);
    reporter.Print("Start/ToolkitCold", "Start/ToolkitWarm", 1.1);
    reporter.Print("Start/SystemCold", "Start/SystemWarm");
    reporter.Print("Start/ToolkitCold", "Start/SystemCold");
    return 0;
}
