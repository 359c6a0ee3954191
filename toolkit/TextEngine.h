#pragma once
// Toolkit-internal: text measuring and drawing through Pango, with the font descriptions and
// text layouts kept for reuse (a repaint of the same screen lays out nothing again).

#include "toolkit/ControlTypes.h"
#include "toolkit/TFont.h"
#include "toolkit/TSize.h"
#include "toolkit/TextCode.h"

#include <cairo.h>

#include <memory>
#include <string_view>

class TextEngine {
public:
    /// The process's engine; pins the fonts before Pango starts. It lives until the process
    /// ends (it is never destroyed, so no exit waits for its fonts to be freed).
    static TextEngine& Instance();

    /// Extent of the text (CP1250 unless code says otherwise) in font; with wrapWidth > 0 the
    /// text breaks into lines at spaces to fit that width.
    TSize Extent(
        const TFont& font, std::string_view text, int wrapWidth = -1, TextCode code = TextCode::Cp1250);
    /// Draws the text with its layout's top-left corner at (x, y) in colour. With
    /// wrapWidth > 0 the lines are aligned within that width.
    void Draw(cairo_t* cr, int x, int y, const TFont& font, std::string_view text, TColor color,
        int wrapWidth = -1, TAlignment alignment = taLeftJustify, TextCode code = TextCode::Cp1250);

    /// The em size in pixels for a font of a positive (cell) height.
    double EmForCellHeight(const AnsiString& family, int cellHeight);

    ~TextEngine();

private:
    TextEngine();
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
