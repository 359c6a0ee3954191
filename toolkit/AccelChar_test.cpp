/*
 * Checks the '&' accelerator rules at two levels: StripAccelChars as plain text, then real
 * controls by their painted pixels. The second test paints a control with a plain caption and
 * again with a marked one; equal bytes mean the mark changed nothing in the drawing. Controls are
 * made, painted and deleted one at a time on the fixture's form.
 */
#include "testsupport/ControlsTest.h"
#include "toolkit/AccelChar.h"
#include "toolkit/TButton.h"
#include "toolkit/TCheckBox.h"
#include "toolkit/TGroupBox.h"
#include "toolkit/TLabel.h"
#include "toolkit/TPanel.h"
#include "toolkit/TRadioButton.h"
#include "toolkit/TSpeedButton.h"

#include <functional>
#include <vector>

namespace {

class AccelChar : public ControlsTest {
protected:
    /// The form's pixels after painting it now.
    std::vector<unsigned char> Pixels()
    {
        form->PaintPicture();
        cairo_surface_t* surface = form->Picture().Surface();
        // Cairo requires a flush before the pixel memory is read directly, or pending drawing
        // could be absent from the copy.
        cairo_surface_flush(surface);
        auto const* data = cairo_image_surface_get_data(surface);
        // Copies whole rows, stride padding included, so the result outlives the next repaint and
        // can be compared with it.
        return { data,
            data + cairo_image_surface_get_stride(surface) * cairo_image_surface_get_height(surface) };
    }
};

} // namespace

TEST(AccelCharText, MarksAreDroppedAndDoubledOnesDrawOne)
{
    struct Case {
        const char* caption;
        const char* drawn;
    };
    // "&&&A" takes two steps: the first '&' is skipped and the second drawn, then the third is
    // skipped and 'A' drawn.
    for (Case c : std::vector<Case> {
             { "&Zastosuj", "Zastosuj" },
             { "Plik && Edycja", "Plik & Edycja" },
             { "&&&A", "&A" },
             { "A&", "A" },
             { "&", "" },
             { "", "" },
             { "bez znaku", "bez znaku" },
         })
        EXPECT_EQ(StripAccelChars(c.caption), c.drawn) << c.caption;
}

TEST_F(AccelChar, CaptionedControlsDrawTheCaptionWithoutTheMark)
{
    struct Case {
        const char* kind;
        std::function<TControl*()> make;
    };
    // Factories instead of finished controls, because the cases share the same spot on the form.
    std::vector<Case> cases {
        { "button", [this] { return Make<TButton>(10, 10, 120, 30); } },
        { "check box", [this] { return Make<TCheckBox>(10, 10, 120, 20); } },
        { "radio button", [this] { return Make<TRadioButton>(10, 10, 120, 20); } },
        { "group box", [this] { return Make<TGroupBox>(10, 10, 150, 80); } },
        { "panel", [this] { return Make<TPanel>(10, 10, 120, 30); } },
        { "speed button", [this] { return Make<TSpeedButton>(10, 10, 120, 30); } },
        { "label", [this] { return Make<TLabel>(10, 10, 120, 20); } },
    };
    for (Case const& c : cases) {
        TControl* control = c.make();
        control->SetCaption("Zastosuj");
        auto const plain = Pixels();
        control->SetCaption("&Zastosuj");
        EXPECT_EQ(Pixels(), plain) << c.kind;
        delete control;
    }
}
