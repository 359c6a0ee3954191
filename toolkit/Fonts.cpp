#include "toolkit/Fonts.h"

#include <fontconfig/fontconfig.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <mutex>
#include <string>

namespace {

// "binding=strong" so the substitute wins over any weaker alias the system defines.
constexpr const char* kRules = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <match target="pattern">
    <test name="family" qual="any"><string>Arial</string></test>
    <edit name="family" mode="assign" binding="strong"><string>Liberation Sans</string></edit>
  </match>
  <match target="pattern">
    <test name="family" qual="any"><string>Verdana</string></test>
    <edit name="family" mode="assign" binding="strong"><string>DejaVu Sans</string></edit>
  </match>
  <match target="pattern">
    <test name="family" qual="any"><string>MS Sans Serif</string></test>
    <edit name="family" mode="assign" binding="strong"><string>Liberation Sans</string></edit>
  </match>
  <!-- Any other family, and a glyph the chosen font lacks, falls back to DejaVu Sans, as
       the usual system set-up does for sans-serif. -->
  <match target="pattern">
    <edit name="family" mode="append_last"><string>DejaVu Sans</string></edit>
  </match>
</fontconfig>
)";

// The font files the rules above pin, each looked for in the folders distributions install
// them in. Only these are given to fontconfig: no folder of the system is scanned, so a
// start with a cold font cache costs what one with a warm cache does.
constexpr const char* kPinnedFiles[] = {
    "LiberationSans-Regular.ttf",
    "LiberationSans-Bold.ttf",
    "LiberationSans-Italic.ttf",
    "LiberationSans-BoldItalic.ttf",
    "DejaVuSans.ttf",
    "DejaVuSans-Bold.ttf",
    "DejaVuSans-Oblique.ttf",
    "DejaVuSans-BoldOblique.ttf",
};
constexpr const char* kFontFolders[] = {
    "/usr/share/fonts/truetype/liberation2",
    "/usr/share/fonts/truetype/liberation",
    "/usr/share/fonts/liberation-sans",
    "/usr/share/fonts/liberation",
    "/usr/share/fonts/truetype/dejavu",
    "/usr/share/fonts/dejavu-sans-fonts",
    "/usr/share/fonts/dejavu",
    "/usr/share/fonts/TTF",
};
// Without these two no text could be drawn from the pinned files alone.
constexpr const char* kRequiredFiles[] = { "LiberationSans-Regular.ttf", "DejaVuSans.ttf" };

// The first of the folders that holds the file, as a path; empty when none does.
std::string FindFontFile(const char* name)
{
    for (const char* folder : kFontFolders) {
        std::string path = std::string(folder) + "/" + name;
        if (access(path.c_str(), R_OK) == 0)
            return path;
    }
    return {};
}

bool AddRules(FcConfig* config)
{
    return FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kRules), FcTrue);
}

// Makes config current, which takes its own reference, and drops the caller's.
bool MakeCurrent(FcConfig* config)
{
    bool ok = FcConfigSetCurrent(config);
    FcConfigDestroy(config);
    return ok;
}

// A configuration of the rules and the pinned files alone; null when a required file is
// missing or fontconfig refuses one.
FcConfig* PinnedConfig()
{
    FcConfig* config = FcConfigCreate();
    if (!config)
        return nullptr;
    bool ok = AddRules(config) && FcConfigBuildFonts(config);
    for (const char* name : kPinnedFiles) {
        std::string path = FindFontFile(name);
        bool required = std::find_if(std::begin(kRequiredFiles), std::end(kRequiredFiles),
                            [name](const char* r) { return std::strcmp(r, name) == 0; })
            != std::end(kRequiredFiles);
        if (path.empty()) {
            ok = ok && !required;
            continue;
        }
        ok = ok && FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path.c_str()));
    }
    if (!ok) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

// The system's configuration and fonts with the rules on top: for a machine that lacks the
// pinned files, so text is still drawn in the closest fonts it has.
FcConfig* SystemConfig()
{
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config && !AddRules(config)) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

bool LoadRules()
{
    FcConfig* config = PinnedConfig();
    if (!config)
        config = SystemConfig();
    return config && MakeCurrent(config);
}

} // namespace

bool PinFonts()
{
    static std::once_flag once;
    static bool ok = false;
    std::call_once(once, [] { ok = LoadRules(); });
    return ok;
}

const char* ResolvedFontFamily(const char* family)
{
    PinFonts();
    static thread_local std::string result;
    result.clear();
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    if (!pattern)
        return result.c_str();
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult res;
    FcPattern* match = FcFontMatch(nullptr, pattern, &res);
    FcChar8* name = nullptr;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
        result = reinterpret_cast<const char*>(name);
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return result.c_str();
}
