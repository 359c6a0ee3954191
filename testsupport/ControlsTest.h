#pragma once
// Test support for the controls: a headless form to put them on and a look at its pixels.

#include "testsupport/HeadlessTest.h"
#include "toolkit/FormPicture.h"
#include "toolkit/TForm.h"

#include <cairo.h>

class ControlsTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        form = new TForm(Application);
        form->SetBorderStyle(bsNone);
        form->SetBounds(0, 0, 400, 300);
        form->SetColor(clWhite);
        form->Show();
    }
    void TearDown() override { delete form; }

    template <class T>
    T* Make(int left, int top, int width, int height, TWinControl* parent = nullptr)
    {
        T* control = new T(form);
        control->SetParent(parent ? parent : form);
        control->SetBounds(left, top, width, height);
        return control;
    }

    /// The colour the form shows at client point (x, y) after painting it now.
    TColor PixelAt(int x, int y)
    {
        form->PaintPicture();
        cairo_surface_t* surface = form->Picture().Surface();
        cairo_surface_flush(surface);
        auto const* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        std::uint32_t const rgb = reinterpret_cast<const std::uint32_t*>(row)[x];
        return RGB(std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb));
    }

    TForm* form { nullptr };
};
