#include "toolkit/Fonts.h"

#include <fontconfig/fontconfig.h>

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
</fontconfig>
)";

bool LoadRules()
{
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config)
        return false;
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kRules), FcTrue)) {
        FcConfigDestroy(config);
        return false;
    }
    // FcConfigSetCurrent takes its own reference.
    bool ok = FcConfigSetCurrent(config);
    FcConfigDestroy(config);
    return ok;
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
