/*
 * Measures and draws text with Pango, for one process-wide engine. Extent and Draw both get their
 * layout from Impl::Layout, which shapes a text once and then serves it from a cache keyed by
 * everything that affects its look except colour. Font descriptions and the cell height ratios
 * used by EmForCellHeight are cached beside it. The caches have no locking, so calls must not
 * overlap between threads.
 */
#include "toolkit/TextEngine.h"

#include "toolkit/CairoColor.h"
#include "toolkit/Fonts.h"
#include "toolkit/SysUtils.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

namespace {

// Enough for every text of a full exercise screen and its dialogs; beyond it the cache starts
// afresh rather than growing without bound.
constexpr std::size_t kMaxLayouts = 8192;

// Whatever changes a layout's shape must be a field here, or two different texts would share one
// layout. Colour is absent because Draw sets it on the cairo context.
struct LayoutKey {
    std::string family; ///< as the font names it (CP1250): converting it is left to a miss
    // The em size in thousandths of a pixel, so that sizes compare exactly: 13.3333 becomes 13333.
    long emMilli;
    unsigned style;
    int wrapWidth;
    int alignment;
    TextCode code;
    std::string text;

    bool operator==(const LayoutKey&) const = default;
};

// Must use only fields that operator== compares, so that equal keys get equal hashes.
struct LayoutKeyHash {
    std::size_t operator()(const LayoutKey& k) const
    {
        std::size_t h = std::hash<std::string>()(k.text);
        h = h * 31 + std::hash<std::string>()(k.family);
        h = h * 31 + std::hash<long>()(k.emMilli);
        h = h * 31 + k.style;
        h = h * 31 + std::hash<int>()(k.wrapWidth);
        h = h * 31 + std::hash<int>()(k.alignment);
        h = h * 31 + std::size_t(k.code);
        return h;
    }
};

// Pango takes well-formed UTF-8 only: a broken sequence becomes the replacement character.
std::string WellFormed(std::string_view text)
{
    if (g_utf8_validate(text.data(), gssize(text.size()), nullptr))
        return std::string(text);
    // Returns a new string that must be released with g_free, hence the copy into out.
    gchar* valid = g_utf8_make_valid(text.data(), gssize(text.size()));
    std::string out(valid);
    g_free(valid);
    return out;
}

} // namespace

// The maps hold raw Pango pointers and own one reference or description each, so entries must be
// released by hand before they are dropped.
struct TextEngine::Impl {
    PangoFontMap* fontMap { nullptr };
    PangoContext* context { nullptr };
    std::map<std::tuple<std::string, long, unsigned>, PangoFontDescription*> fonts;
    std::unordered_map<LayoutKey, PangoLayout*, LayoutKeyHash> layouts;
    std::map<std::string, double> cellRatio;

    ~Impl()
    {
        ClearLayouts();
        for (auto& [key, desc] : fonts)
            pango_font_description_free(desc);
        if (context)
            g_object_unref(context);
        if (fontMap)
            g_object_unref(fontMap);
    }

    // Any layout pointer obtained earlier may be dead after this, so callers of Layout use the
    // result at once and do not keep it.
    void ClearLayouts()
    {
        for (auto& [key, layout] : layouts)
            g_object_unref(layout);
        layouts.clear();
    }

    // Expects the family in UTF-8, unlike LayoutKey. The description returned stays owned by the
    // map.
    PangoFontDescription* Font(const std::string& family, double em, unsigned style)
    {
        auto key = std::make_tuple(family, std::lround(em * 1000), style);
        auto it = fonts.find(key);
        if (it != fonts.end())
            return it->second;
        PangoFontDescription* desc = pango_font_description_new();
        pango_font_description_set_family(desc, family.c_str());
        // An absolute size is in device units, so em is taken as pixels and the context's
        // resolution does not scale it.
        pango_font_description_set_absolute_size(desc, em * PANGO_SCALE);
        pango_font_description_set_weight(desc, (style & fsBold) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_style(desc, (style & fsItalic) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
        fonts.emplace(key, desc);
        return desc;
    }

    PangoLayout* Layout(
        const TFont& font, std::string_view text, int wrapWidth, TAlignment alignment, TextCode code)
    {
        double em = font.EmPixels();
        unsigned style = font.Style().Bits();
        // Alignment has no effect without a wrap width, so it is stored as 0 there and a text
        // drawn centred or left shares one layout.
        LayoutKey key { font.Name(), std::lround(em * 1000), style, wrapWidth,
            wrapWidth > 0 ? int(alignment) : 0, code, std::string(text) };
        auto it = layouts.find(key);
        if (it != layouts.end())
            return it->second;
        // Clearing happens before the new layout is made, so the one about to be returned is never
        // among those released.
        if (layouts.size() >= kMaxLayouts)
            ClearLayouts();

        PangoLayout* layout = pango_layout_new(context);
        pango_layout_set_font_description(layout, Font(Cp1250ToUtf8(font.Name()), em, style));
        std::string utf8 = code == TextCode::Utf8 ? WellFormed(text) : Cp1250ToUtf8(AnsiString(text));
        pango_layout_set_text(layout, utf8.c_str(), int(utf8.size()));
        if (style & (fsUnderline | fsStrikeOut)) {
            PangoAttrList* attrs = pango_attr_list_new();
            // The list takes ownership of an inserted attribute, so attributes are not freed here.
            if (style & fsUnderline)
                pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
            if (style & fsStrikeOut)
                pango_attr_list_insert(attrs, pango_attr_strikethrough_new(TRUE));
            pango_layout_set_attributes(layout, attrs);
            // The layout holds its own reference to the list, so only the local one is dropped.
            pango_attr_list_unref(attrs);
        }
        if (wrapWidth > 0) {
            // Pango widths are in units of 1/PANGO_SCALE pixel. Without this call a layout has no
            // width limit and breaks only at line breaks in the text.
            pango_layout_set_width(layout, wrapWidth * PANGO_SCALE);
            pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
            pango_layout_set_alignment(layout,
                alignment == taCenter             ? PANGO_ALIGN_CENTER
                    : alignment == taRightJustify ? PANGO_ALIGN_RIGHT
                                                  : PANGO_ALIGN_LEFT);
        }
        // The key is moved away here, so it must not be read afterwards. The map takes over the
        // reference from pango_layout_new.
        layouts.emplace(std::move(key), layout);
        return layout;
    }
};

TextEngine& TextEngine::Instance()
{
    // Kept to the very end of the process and never torn down: its fonts and layouts serve
    // until then, and freeing them one by one would only lengthen every exit. The memory
    // stays reachable through this pointer.
    static TextEngine* const engine = new TextEngine();
    return *engine;
}

TextEngine::TextEngine()
    : m_impl(std::make_unique<Impl>())
{
    PinFonts();
    // Asks for the FreeType backend and falls back to the platform's default where cairo was built
    // without it.
    m_impl->fontMap = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    if (!m_impl->fontMap)
        m_impl->fontMap = pango_cairo_font_map_new();
    m_impl->context = pango_font_map_create_context(m_impl->fontMap);
    // Unhinted metrics: text measures the same at every position and in every picture.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(m_impl->context, options);
    cairo_font_options_destroy(options);
    pango_cairo_context_set_resolution(m_impl->context, 96);
}

TextEngine::~TextEngine() = default;

TSize TextEngine::Extent(const TFont& font, std::string_view text, int wrapWidth, TextCode code)
{
    // Alignment does not change the size, so left is used. A wrapped text drawn with another
    // alignment therefore has a second cache entry.
    PangoLayout* layout = m_impl->Layout(font, text, wrapWidth, taLeftJustify, code);
    PangoRectangle logical;
    // The logical rectangle is used rather than the ink one, so spaces count in the width and an
    // empty text still has the height of a line.
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    return TSize(logical.width, logical.height);
}

void TextEngine::Draw(cairo_t* cr, int x, int y, const TFont& font, std::string_view text, TColor color,
    int wrapWidth, TAlignment alignment, TextCode code)
{
    if (!cr || text.empty())
        return;
    PangoLayout* layout = m_impl->Layout(font, text, wrapWidth, alignment, code);
    SetSourceColor(cr, color);
    // The current point becomes the top left corner of the layout, not its baseline.
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);
}

// Turns a cell height, ascent plus descent, into an em size by a ratio measured once per family.
// If a family measures 1150 at the probe size of 1000, the ratio is 1.15 and a cell of 23 gives an
// em of 20.
double TextEngine::EmForCellHeight(const AnsiString& family, int cellHeight)
{
    auto it = m_impl->cellRatio.find(family);
    double ratio = 0;
    if (it != m_impl->cellRatio.end()) {
        ratio = it->second;
    } else {
        // A large probe keeps rounding in the metrics small relative to the result.
        constexpr double probe = 1000;
        std::string utf8 = Cp1250ToUtf8(family);
        // Style 0 means the ratio comes from the regular face and serves bold and italic as well.
        PangoFontDescription* desc = m_impl->Font(utf8, probe, 0);
        PangoFontMetrics* metrics = pango_context_get_metrics(m_impl->context, desc, nullptr);
        double cell = double(pango_font_metrics_get_ascent(metrics) + pango_font_metrics_get_descent(metrics))
            / PANGO_SCALE;
        pango_font_metrics_unref(metrics);
        // A font without usable metrics gets 1.0, which avoids a division by zero below and makes
        // the em equal to the cell height.
        ratio = cell > 0 ? cell / probe : 1.0;
        m_impl->cellRatio[family] = ratio;
    }
    return cellHeight / ratio;
}
