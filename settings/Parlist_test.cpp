#include "settings/Parlist.h"

#include "toolkit/TCheckBox.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TEdit.h"
#include "toolkit/TGroupBox.h"
#include "toolkit/TLabel.h"
#include "toolkit/TPanel.h"
#include "toolkit/TRadioButton.h"
#include "toolkit/TRadioGroup.h"
#include "toolkit/TUpDown.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

TEST(ParametryNaTekst, SortsByNameBytewiseAndEndsEveryPair)
{
    struct Case {
        LPAR list;
        const char* text;
    };
    const Case cases[] = {
        { {}, "" },
        { { { "B", "12" }, { "A", "1" } }, "A=1; B=12; " },
        // Upper case sorts before lower case, CP1250 letters (bytes above 0x7F) after both.
        { { { "b", "1" }, { "\xB9", "2" }, { "Z", "3" } }, "Z=3; b=1; \xB9=2; " },
        // Nothing is escaped.
        { { { "X", "a=b; c" } }, "X=a=b; c; " },
        // Equal names keep their order.
        { { { "N", "first" }, { "N", "second" } }, "N=first; N=second; " },
    };
    for (const auto& c : cases) {
        LPAR list = c.list;
        AnsiString text = "stale";
        ParametryNaTekst(list, text);
        EXPECT_EQ(text, c.text);
        EXPECT_TRUE(std::is_sorted(
            list.begin(), list.end(), [](const PARAM& a, const PARAM& b) { return a.first < b.first; }));
    }
}

/// A check box of a class of its own: not one of the listed kinds.
class TOwnCheckBox : public TCheckBox {
public:
    using TCheckBox::TCheckBox;
};

// A panel holding one control of every kind, some of them in a nested panel and a group
// box, owned by the panel itself.
class ParlistTest : public testing::Test {
protected:
    ParlistTest()
        : m_root(std::make_unique<TPanel>(nullptr))
    {
    }

    template <class T>
    T* Add(TWinControl* parent, const char* name)
    {
        auto* control = new T(m_root.get());
        control->SetName(name);
        control->SetParent(parent);
        return control;
    }

    AnsiString Text()
    {
        LPAR list { { "left", "over" } };
        ZbierzParametry(m_root.get(), list);
        AnsiString text;
        ParametryNaTekst(list, text);
        return text;
    }

    std::unique_ptr<TPanel> m_root;
};

TEST_F(ParlistTest, ListsValueControlsAtAnyDepthInNameOrder)
{
    EXPECT_EQ(Text(), "");

    Add<TCheckBox>(m_root.get(), "A")->SetChecked(true);
    Add<TEdit>(m_root.get(), "B")->SetText("12");
    EXPECT_EQ(Text(), "A=1; B=12; ");

    auto* inner = Add<TPanel>(m_root.get(), "P");
    auto* box = Add<TGroupBox>(inner, "G");
    Add<TRadioButton>(box, "AA");
    auto* combo = Add<TComboBox>(inner, "C");
    combo->SetStyle(csDropDownList);
    combo->Items().Add("raz");
    combo->Items().Add("dwa");
    combo->SetItemIndex(1);
    auto* spin = Add<TUpDown>(box, "D");
    spin->SetMax(50);
    spin->SetPosition(7);
    auto* group = Add<TRadioGroup>(m_root.get(), "E");
    group->Items().Add("x");
    group->Items().Add("y");
    group->SetItemIndex(1);
    // Neither labels nor classes derived from a listed kind carry a value.
    Add<TLabel>(inner, "L");
    Add<TOwnCheckBox>(inner, "O")->SetChecked(true);

    EXPECT_EQ(Text(), "A=1; AA=0; B=12; C=dwa; D=7; E=1; ");
}

TEST_F(ParlistTest, KorygujPolaBringsSpinnerEditsIntoRange)
{
    struct Case {
        const char* text;
        const char* after;
    };
    const Case cases[] = {
        { "150", "100" },
        { "5", "10" },
        { "-5", "10" },
        { "99999999999999999999", "100" },
        { "60", "60" },
        // Empty, or a non-number whose box never lost the focus: left as it is.
        { "", "" },
        { "abc", "abc" },
        { "1 0", "1 0" },
    };
    auto* inner = Add<TPanel>(m_root.get(), "P");
    auto* edit = Add<TEdit>(inner, "E");
    auto* spin = Add<TUpDown>(inner, "U");
    spin->SetMin(10);
    spin->SetMax(100);
    spin->SetAssociate(edit);
    for (const auto& c : cases) {
        spin->SetPosition(50);
        edit->SetText(c.text);
        KorygujPola(m_root.get());
        EXPECT_EQ(edit->Text(), c.after) << '"' << c.text << '"';
    }
    // The spinner follows a corrected box, so the listed parameters agree with it.
    edit->SetText("150");
    KorygujPola(m_root.get());
    EXPECT_EQ(spin->Position(), 100);
}

} // namespace
