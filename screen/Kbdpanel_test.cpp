#include "screen/Kbdpanel.h"

#include "testsupport/HeadlessTest.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TButton.h"
#include "toolkit/TForm.h"
#include "toolkit/TLabel.h"
#include "toolkit/TPanel.h"
#include "toolkit/TShape.h"

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr TColor kScreenColour = 10801789; // the exercise screen's green
const AnsiString Vowels = Utf8ToCp1250(" a; ą; e; ę; i; o; u; ó; y; ");

/// A screen-sized form with the keyboard's container and the three notifier buttons,
/// counting their clicks and noting the letter the keyboard offers at each press.
class KbdPanelTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        Screen(1920, 1080);
    }
    void TearDown() override
    {
        kbd.reset();
        delete form;
    }

    void Screen(int width, int height)
    {
        kbd.reset();
        delete form;
        headless->SetScreenSize(width, height);
        form = new TForm(Application);
        form->SetBorderStyle(bsNone);
        form->SetBounds(0, 0, width, height);
        form->SetColor(kScreenColour);
        container = new TPanel(form);
        container->SetParent(form);
        container->SetParentColor(true);
        container->SetBounds(0, 0, width, height / 8);
        press = Notifier([this] { pressed.push_back(Cp1250ToUtf8(kbd->CurrentLetter())); });
        active = Notifier([this] { ++activations; });
        escape = Notifier([this] { ++escapes; });
        form->Show();
        kbd = std::make_unique<TKbdPanel>(container, press, active, escape);
    }

    TButton* Notifier(std::function<void()> onClick)
    {
        auto* button = new TButton(form);
        button->SetParent(form);
        button->SetVisible(false);
        button->SetEnabled(false);
        button->OnClick = [onClick](TObject*) { onClick(); };
        return button;
    }

    /// The letters of the shown keys, in slot order, as UTF-8.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> letters;
        for (int i = 0; i < kbd->VisibleKeys(); ++i)
            letters.push_back(Cp1250ToUtf8(kbd->KeyLabel(i)->Caption()));
        return letters;
    }

    std::string Highlighted() const { return Cp1250ToUtf8(kbd->CurrentLetter()); }

    /// Clicks the key that shows `letter` (UTF-8) and forgets the click's notification.
    void ClickKey(const std::string& letter)
    {
        for (int i = 0; i < kbd->VisibleKeys(); ++i) {
            if (Cp1250ToUtf8(kbd->KeyLabel(i)->Caption()) == letter) {
                headless->ClickControl(*kbd->Key(i));
                activations = 0;
                pressed.clear();
                return;
            }
        }
        FAIL() << "no key " << letter;
    }

    /// One key pressed and released.
    void Tap(WORD key)
    {
        kbd->KeyDown(key, {});
        kbd->KeyUp(key);
    }

    /// The keyboard as the form shows it under the picture: wider than the screen (only the
    /// shown keys count), one fourteenth of the screen high, its keys centred across.
    void PlaceUnderPicture()
    {
        container->SetBounds(0, form->Height() / 2, form->Width() * 13 / 10, form->Height() / 14);
        kbd->Layout();
        container->SetLeft(int((form->Width() - kbd->KeysWidth()) * 0.5f));
    }

    TForm* form { nullptr };
    TPanel* container { nullptr };
    TButton* press { nullptr };
    TButton* active { nullptr };
    TButton* escape { nullptr };
    std::unique_ptr<TKbdPanel> kbd;
    std::vector<std::string> pressed;
    int activations { 0 };
    int escapes { 0 };
};

} // namespace

TEST_F(KbdPanelTest, FullKeyboardNavigation)
{
    struct Case {
        const char* from;
        WORD key;
        const char* to;
        bool leaves;
    };
    Case const cases[] = {
        { "n", VK_DOWN, "ń", false },
        { "ń", VK_UP, "n", false },
        { "b", VK_DOWN, "ą", false }, // ą and ć are both one key away: the first wins
        { "ł", VK_DOWN, "ń", false },
        { "y", VK_DOWN, "ź", false },
        { "z", VK_DOWN, "ż", false },
        { "ź", VK_UP, "y", false },
        { "z", VK_RIGHT, "z", false }, // no wrapping at the end of a row
        { "ą", VK_LEFT, "ą", false },
        { "a", VK_RIGHT, "b", false },
        { "ć", VK_RIGHT, "ę", false },
        { "ż", VK_RIGHT, "ż", false },
        { "a", VK_UP, "a", false },
        { "ą", VK_DOWN, "ą", true }, // below the last row: leave, the highlight stays
        { "ó", VK_DOWN, "ó", true },
    };
    for (auto const& c : cases) {
        ClickKey(c.from);
        escapes = 0;
        Tap(c.key);
        EXPECT_EQ(Highlighted(), c.to) << c.from << " key " << c.key;
        EXPECT_EQ(escapes, c.leaves ? 1 : 0) << c.from << " key " << c.key;
    }
    kbd->EscapeOnDown = false;
    ClickKey("ą");
    escapes = 0;
    Tap(VK_DOWN);
    EXPECT_EQ(escapes, 0);
    EXPECT_EQ(Highlighted(), "ą");
}

TEST_F(KbdPanelTest, VowelKeyboardIsOneRowInAlphabetOrder)
{
    kbd->SetLetters(Vowels, true);
    EXPECT_EQ(Shown(), (std::vector<std::string> { "a", "e", "i", "o", "u", "y", "ą", "ę", "ó" }));
    EXPECT_EQ(kbd->Rows(), 1);
    EXPECT_EQ(kbd->Letters(), Vowels);
    EXPECT_EQ(Highlighted(), "a");

    std::string walked;
    for (int i = 0; i < 10; ++i) { // one step more than there are keys: it stops at the last
        walked += Highlighted();
        Tap(VK_RIGHT);
    }
    EXPECT_EQ(walked, "aeiouyąęóó");
    Tap(VK_LEFT);
    EXPECT_EQ(Highlighted(), "ę");
    Tap(VK_UP);
    EXPECT_EQ(Highlighted(), "ę");
    Tap(VK_DOWN);
    EXPECT_EQ(escapes, 1);

    kbd->ResetHighlight();
    EXPECT_EQ(Highlighted(), "a");
    Tap(VK_LEFT);
    EXPECT_EQ(Highlighted(), "a");
}

TEST_F(KbdPanelTest, DescriptorChoosesTheKeys)
{
    struct Case {
        const char* descriptor; // UTF-8
        std::vector<std::string> keys;
    };
    Case const cases[] = {
        { " m,2 a,2 ", { "a", "a", "m", "m" } },
        { " M; a; k; ", { "a", "k", "m" } }, // an upper-case first letter gets its key
        { " ł,2 ż; Ą; ", { "ł", "ł", "ą", "ż" } },
        { " a,3 a; ", { "a" } },
        { " a,x ", { "a" } },
        { " q; v; x; ", {} },
        { " ", {} },
    };
    for (auto const& c : cases) {
        kbd->SetLetters(Utf8ToCp1250(c.descriptor), false);
        EXPECT_EQ(Shown(), c.keys) << c.descriptor;
        EXPECT_EQ(Highlighted(), c.keys.empty() ? "" : c.keys.front()) << c.descriptor;
        for (int i = 0; i < KbdKeyCount; ++i)
            EXPECT_EQ(kbd->Key(i)->Visible(), i < int(c.keys.size())) << c.descriptor << " slot " << i;
    }

    // No keys at all: nothing to move to, nothing to type.
    Tap(VK_RIGHT);
    Tap(VK_LEFT);
    Tap(VK_INSERT);
    EXPECT_EQ(pressed, (std::vector<std::string> { "" }));
    EXPECT_EQ(kbd->KeysWidth(), 0.0f);

    // Back to the full keyboard; a descriptor asking for more keys than there are is cut short.
    kbd->SetLetters(std::nullopt, false);
    EXPECT_EQ(kbd->VisibleKeys(), KbdKeyCount);
    EXPECT_EQ(kbd->Rows(), 2);
    kbd->SetLetters(" a,40 b; ", false);
    EXPECT_EQ(kbd->VisibleKeys(), KbdKeyCount);
    EXPECT_EQ(Shown().back(), "a");
    // More keys than fit across go on to a second row instead of running off the edge.
    EXPECT_EQ(kbd->Rows(), 2);
    EXPECT_EQ(kbd->Key(25)->Left(), kbd->Key(1)->Left());
    EXPECT_GT(kbd->Key(25)->Top(), kbd->Key(1)->Top());
    EXPECT_LE(kbd->Key(23)->Left() + kbd->Key(23)->Width(), container->Width());
}

TEST_F(KbdPanelTest, AHeldKeyMovesOnce)
{
    kbd->Activate();
    kbd->KeyDown(VK_RIGHT, {});
    kbd->KeyDown(VK_RIGHT, {}); // the repeat of a held key, or the form offering it again
    EXPECT_EQ(Highlighted(), "b");
    kbd->KeyUp(VK_RIGHT);
    kbd->KeyDown(VK_RIGHT, {});
    EXPECT_EQ(Highlighted(), "c");
    kbd->Activate(); // re-arms without a release
    kbd->KeyDown(VK_RIGHT, {});
    EXPECT_EQ(Highlighted(), "d");
    kbd->KeyUp(VK_RIGHT);
    kbd->KeyDown('A', {}); // a letter key is not the keyboard's and does not block it
    kbd->KeyDown(VK_RIGHT, {});
    EXPECT_EQ(Highlighted(), "e");
    kbd->KeyUp(VK_TAB);
    EXPECT_EQ(escapes, 1);
}

TEST_F(KbdPanelTest, ChoosingAKeyRaisesThePressNotifier)
{
    kbd->SetLetters(" m,2 a,2 ", false);
    kbd->Activate();
    Tap(VK_RIGHT);
    Tap(VK_RIGHT);
    Tap(VK_INSERT);
    Tap(VK_NUMPAD0);
    EXPECT_EQ(pressed, (std::vector<std::string> { "m", "m" }));
    EXPECT_EQ(activations, 0);
}

TEST_F(KbdPanelTest, MouseOnAKey)
{
    kbd->SetLetters(" k; o; t; ", false);
    struct Case {
        bool mousePresses;
        bool mouseOff;
        TMouseButton button;
        int activations;
        std::vector<std::string> pressed;
        const char* highlighted;
    };
    Case const cases[] = {
        { false, false, mbLeft, 1, {}, "t" },     // gives the focus, does not type
        { true, false, mbLeft, 0, { "t" }, "t" }, // chooses at once
        { false, true, mbLeft, 0, {}, "k" },
        { false, false, mbRight, 0, {}, "k" },
    };
    for (auto const& c : cases) {
        kbd->ResetHighlight();
        activations = 0;
        pressed.clear();
        kbd->MousePresses = c.mousePresses;
        kbd->MouseOff = c.mouseOff;
        headless->ClickControl(*kbd->Key(2), c.button);
        EXPECT_EQ(activations, c.activations) << c.mousePresses << c.mouseOff;
        EXPECT_EQ(pressed, c.pressed) << c.mousePresses << c.mouseOff;
        EXPECT_EQ(Highlighted(), c.highlighted) << c.mousePresses << c.mouseOff;
    }

    // The label is on top of the face; a click on it counts as one on the key.
    kbd->MouseOff = false;
    kbd->MousePresses = true;
    pressed.clear();
    headless->ClickControl(*kbd->KeyLabel(1));
    EXPECT_EQ(pressed, (std::vector<std::string> { "o" }));
    // Hidden keys take no clicks: between the shown keys and the container's edge is nothing.
    pressed.clear();
    TShape* last = kbd->Key(2);
    TPoint const beyond
        = container->ClientToScreen(TPoint(last->Left() + 2 * last->Width(), last->Top() + 5));
    headless->Click(beyond.x, beyond.y);
    EXPECT_TRUE(pressed.empty());
}

TEST_F(KbdPanelTest, ActivateAndDeactivateColourTheHighlight)
{
    TShape* a = kbd->Key(0);
    TShape* b = kbd->Key(1);
    EXPECT_FALSE(kbd->Focused());
    EXPECT_EQ(a->Pen().Color(), TKbdPanel::FrameUnfocused);
    EXPECT_GT(a->Pen().Width(), b->Pen().Width()) << "the highlight shows before the keyboard has the focus";

    kbd->Activate();
    EXPECT_TRUE(kbd->Focused());
    EXPECT_EQ(a->Pen().Color(), TKbdPanel::FrameFocused);
    EXPECT_EQ(b->Pen().Color(), TKbdPanel::FrameNormal);
    // The highlighted face grows outwards by its wider frame: the inside stays the same.
    EXPECT_EQ(a->Width() - 2 * a->Pen().Width(), b->Width() - 2 * b->Pen().Width());

    Tap(VK_RIGHT);
    EXPECT_EQ(a->Pen().Color(), TKbdPanel::FrameNormal);
    EXPECT_EQ(b->Pen().Color(), TKbdPanel::FrameFocused);

    kbd->Deactivate();
    EXPECT_FALSE(kbd->Focused());
    EXPECT_EQ(b->Pen().Color(), TKbdPanel::FrameUnfocused);
    EXPECT_EQ(Highlighted(), "b") << "losing the focus keeps the highlight";
}

TEST_F(KbdPanelTest, KeysFitTheContainerAndTheirLetters)
{
    struct Case {
        int width;
        int height;
    };
    for (auto const& screen : { Case { 1920, 1080 }, Case { 1024, 768 }, Case { 800, 600 } }) {
        Screen(screen.width, screen.height);
        for (bool scramble : { false, true }) {
            kbd->SetLetters(scramble ? std::optional<AnsiString>(" k; o,2 t; ") : std::nullopt, true);
            std::string const what = std::to_string(screen.width) + (scramble ? " scramble" : " full");
            EXPECT_GE(kbd->FontSize(), 8) << what;
            for (int i = 0; i < kbd->VisibleKeys(); ++i) {
                TShape* face = kbd->Key(i);
                TLabel* label = kbd->KeyLabel(i);
                EXPECT_GE(face->Left(), 0) << what << " key " << i;
                EXPECT_LE(face->Left() + face->Width(), container->Width()) << what << " key " << i;
                EXPECT_GE(face->Top(), 0) << what << " key " << i;
                EXPECT_LE(face->Top() + face->Height(), container->Height()) << what << " key " << i;
                EXPECT_GE(label->Left(), face->Left() + face->Pen().Width()) << what << " key " << i;
                EXPECT_LE(label->Left() + label->Width(), face->Left() + face->Width() - face->Pen().Width())
                    << what << " key " << i;
                // Keys come out about square at the preferred height.
                EXPECT_NEAR(double(face->Height()) / face->Width(), 0.94, 0.1) << what << " key " << i;
            }
            float const expectedWidth = float(container->Width()) / 24.0f * (scramble ? 4.0f : 24.0f);
            EXPECT_NEAR(kbd->KeysWidth(), expectedWidth, 0.01f) << what;
        }
    }
}

TEST_F(KbdPanelTest, PreferredHeightOfAnEmptyContainer)
{
    container->SetHeight(0);
    kbd->Layout();
    EXPECT_GT(kbd->PreferredHeight(), 0.0f);
    container->SetHeight(int(kbd->PreferredHeight()));
    kbd->Layout();
    EXPECT_NEAR(double(kbd->Key(1)->Height()) / kbd->Key(1)->Width(), 0.94, 0.1);
}

TEST_F(KbdPanelTest, RendersLegibleKeys)
{
    for (int width : { 1920, 1024 }) {
        int const height = width == 1920 ? 1080 : 768;
        std::string const size = std::to_string(width);

        Screen(width, height);
        kbd->Activate();
        Tap(VK_RIGHT);
        headless->SaveFormPng(*form, OutputPath("kbd_full_" + size + ".png"));

        Screen(width, height);
        kbd->SetLetters(Vowels, true);
        PlaceUnderPicture();
        headless->SaveFormPng(*form, OutputPath("kbd_vowels_" + size + ".png"));

        Screen(width, height);
        kbd->SetLetters(Utf8ToCp1250(" K; o,2 t; ł; "), false);
        PlaceUnderPicture();
        kbd->Activate();
        Tap(VK_RIGHT);
        headless->SaveFormPng(*form, OutputPath("kbd_scramble_" + size + ".png"));
        EXPECT_GE(kbd->FontSize(), 20) << size;
    }
}
