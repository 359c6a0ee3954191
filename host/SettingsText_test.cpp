/*
 * Runs parameter texts through ParseSettingsText and compares the pairs, including their order,
 * with a table.
 */
#include "host/SettingsText.h"

#include <gtest/gtest.h>

namespace {

TEST(SettingsText, SplitsThePanelsTextIntoItsPairs)
{
    struct Case {
        const char* Text;
        std::vector<std::pair<std::string, std::string>> Pairs;
    };
    // In "E=a; b; c=d; " the first separator is followed by "b;", which is no name with "=", so
    // the value runs on to "a; b". "F=x=y" splits at its first "=".
    const Case cases[] = {
        { "", {} },
        { "A=1; B=12; ", { { "A", "1" }, { "B", "12" } } },
        { "A=1; B=12", { { "A", "1" }, { "B", "12" } } },
        { "E=; K=Owoce i warzywa; ", { { "E", "" }, { "K", "Owoce i warzywa" } } },
        // Values are not escaped: "; " inside a value ends it only before a name and "=".
        { "E=a; b; c=d; F=x=y; ", { { "E", "a; b" }, { "c", "d" }, { "F", "x=y" } } },
        { "garbage; A=1; ", { { "A", "1" } } },
    };
    // SettingsPair is copied into std::pair, which brings the comparison operator EXPECT_EQ needs.
    for (const Case& c : cases) {
        std::vector<std::pair<std::string, std::string>> got;
        for (const SettingsPair& pair : ParseSettingsText(c.Text))
            got.emplace_back(pair.Name, pair.Value);
        EXPECT_EQ(got, c.Pairs) << c.Text;
    }
}

} // namespace
