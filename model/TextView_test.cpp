#include "model/TextView.h"

#include "model/TextStore.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace {

// Only a store makes a view, so no view can be left pointing into a string that is gone.
static_assert(!std::is_constructible_v<TextView, std::string>);
static_assert(!std::is_constructible_v<TextView, std::string_view>);
static_assert(!std::is_constructible_v<TextView, const char*>);
static_assert(!std::is_assignable_v<TextView&, std::string>);
static_assert(!std::is_assignable_v<TextView&, std::string&>);
static_assert(!std::is_assignable_v<TextView&, const char*>);
// A copy of the bytes must be asked for.
static_assert(!std::is_convertible_v<TextView, AnsiString>);
static_assert(std::is_constructible_v<AnsiString, TextView>);

TEST(TextView, ComparesAndConvertsByteForByte)
{
    TextStore store;
    TextView dom = store.Keep("dom");
    EXPECT_EQ(dom, "dom");
    EXPECT_EQ(dom, std::string("dom"));
    EXPECT_EQ(std::string_view("dom"), dom);
    EXPECT_NE(dom, "Dom");
    EXPECT_NE(dom, "dom ");
    EXPECT_EQ(dom, store.Keep("dom"));
    EXPECT_EQ(AnsiString(dom), "dom");
    EXPECT_EQ(TextView(), "");
    EXPECT_TRUE(TextView().empty());

    std::ostringstream out;
    out << dom;
    EXPECT_EQ(out.str(), "dom");
}

} // namespace
