#include "toolkit/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// The file fontconfig picks for the pattern (a family with fontconfig's style words).
std::string MatchedFile(const char* pattern)
{
    FcPattern* p = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    FcConfigSubstitute(nullptr, p, FcMatchPattern);
    FcDefaultSubstitute(p);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, p, &result);
    FcChar8* file = nullptr;
    std::string path;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
        path = reinterpret_cast<const char*>(file);
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(p);
    return path.substr(path.rfind('/') + 1);
}

} // namespace

// Only the pinned files are known, so no folder of the system is ever scanned.
TEST(Fonts, TheConfigurationHoldsOnlyThePinnedFiles)
{
    ASSERT_TRUE(PinFonts());
    FcFontSet* system = FcConfigGetFonts(nullptr, FcSetSystem);
    EXPECT_TRUE(!system || system->nfont == 0);
    FcFontSet* pinned = FcConfigGetFonts(nullptr, FcSetApplication);
    ASSERT_NE(pinned, nullptr);
    EXPECT_GE(pinned->nfont, 2);
    EXPECT_LE(pinned->nfont, 8);
}

TEST(Fonts, EachFamilyAndStyleFindsItsFile)
{
    ASSERT_TRUE(PinFonts());
    struct Case {
        const char* pattern;
        const char* file;
    };
    const Case cases[] = {
        { "Arial", "LiberationSans-Regular.ttf" },
        { "Arial:bold", "LiberationSans-Bold.ttf" },
        { "Arial:italic", "LiberationSans-Italic.ttf" },
        { "MS Sans Serif", "LiberationSans-Regular.ttf" },
        { "Verdana", "DejaVuSans.ttf" },
        { "Verdana:bold", "DejaVuSans-Bold.ttf" },
        // A family the rules do not name falls back to DejaVu Sans.
        { "Tahoma", "DejaVuSans.ttf" },
        { "", "DejaVuSans.ttf" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchedFile(c.pattern), c.file) << c.pattern;
}
