#include "pdf/pango_canvas.h"

#include <cmath>
#include <functional>

#include "pdf/Pdfhdr.h"

namespace dudedur {

PangoCanvas::PangoCanvas() = default;

PangoCanvas::~PangoCanvas() {
    layouts_.clear();
    if (pango_ != nullptr) g_object_unref(pango_);
}

PangoContext* PangoCanvas::Context() {
    // Made at the first text, not with the canvas: pango's font map starts loading the font
    // configuration on a thread of its own, which a window that only holds a document component
    // would pay for while it starts.
    if (pango_ != nullptr) return pango_;
    // One context for measuring and drawing, independent of any page, with hinting off: widths
    // are those of the font's outlines, not of a screen's pixels.
    pango_ = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(pango_, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(pango_, FALSE);
    return pango_;
}

size_t PangoCanvas::LayoutKeyHash::operator()(const LayoutKey& key) const {
    const size_t style = (key.style.bold ? 1u : 0u) | (key.style.italic ? 2u : 0u) |
                         (key.style.underline ? 4u : 0u) | (key.style.strikeOut ? 8u : 0u);
    size_t hash = std::hash<std::string>{}(key.text);
    for (const size_t part :
         {std::hash<std::string>{}(key.family), std::hash<int32_t>{}(key.size), style}) {
        hash ^= part + 0x9e3779b97f4a7c15u + (hash << 6) + (hash >> 2);
    }
    return hash;
}

const PangoCanvas::TextLayout& PangoCanvas::Layout(std::string_view text) {
    LayoutKey key{font.name, font.size, font.style, std::string(text)};
    if (const auto found = layouts_.find(key); found != layouts_.end()) return found->second;
    // Distinct texts are few; a caller that makes up new ones without end only costs a fresh
    // start now and then.
    constexpr size_t kMostLayouts = 4096;
    if (layouts_.size() >= kMostLayouts) layouts_.clear();

    PangoLayout* layout = pango_layout_new(Context());
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, font.name.c_str());
    // Points to canvas units: the canvas's 1/96 inch is what pango sees as a device unit.
    pango_font_description_set_absolute_size(
        description, font.size * double{kCanvasUnitsPerInch} / 72.0 * PANGO_SCALE);
    pango_font_description_set_weight(description,
                                      font.style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(description,
                                     font.style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);

    PangoAttrList* attributes = pango_attr_list_new();
    if (font.style.underline)
        pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (font.style.strikeOut)
        pango_attr_list_insert(attributes, pango_attr_strikethrough_new(TRUE));
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);

    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    TextLayout laidOut{std::unique_ptr<PangoLayout, LayoutUnref>(layout)};
    pango_layout_get_extents(layout, nullptr, &laidOut.logical);
    laidOut.unknownGlyphs = pango_layout_get_unknown_glyphs_count(layout);
    return layouts_.emplace(std::move(key), std::move(laidOut)).first->second;
}

void PangoCanvas::TextOut(int32_t x, int32_t y, std::string_view text) {
    const TextLayout& laidOut = Layout(text);
    if (context_ == nullptr) return;
    cairo_set_source_rgb(context_, font.color.red / 255.0, font.color.green / 255.0,
                         font.color.blue / 255.0);
    cairo_move_to(context_, x, y);
    pango_cairo_show_layout(context_, laidOut.layout.get());
}

int32_t PangoCanvas::TextWidth(std::string_view text) {
    return static_cast<int32_t>(std::lround(Layout(text).logical.width / double{PANGO_SCALE}));
}

int32_t PangoCanvas::TextHeight(std::string_view text) {
    return static_cast<int32_t>(std::lround(Layout(text).logical.height / double{PANGO_SCALE}));
}

bool PangoCanvas::CanShow(std::string_view text) { return Layout(text).unknownGlyphs == 0; }

void PangoCanvas::MoveTo(int32_t x, int32_t y) {
    penX_ = x;
    penY_ = y;
}

void PangoCanvas::LineTo(int32_t x, int32_t y) {
    if (context_ != nullptr) {
        cairo_new_path(context_);
        cairo_set_source_rgb(context_, 0, 0, 0);
        cairo_set_line_width(context_, 1.0);
        // Through the middle of the unit-wide pixel row (or column) the line covers, as a screen
        // pen draws; along the line it starts and ends at the given points.
        const double acrossX = x == penX_ ? 0.5 : 0.0;
        const double acrossY = y == penY_ ? 0.5 : 0.0;
        cairo_move_to(context_, penX_ + acrossX, penY_ + acrossY);
        cairo_line_to(context_, x + acrossX, y + acrossY);
        cairo_stroke(context_);
    }
    penX_ = x;
    penY_ = y;
}

void PangoCanvas::StrokeRectangle(int32_t left, int32_t top, int32_t width, int32_t height) {
    if (context_ == nullptr) return;
    cairo_new_path(context_);
    cairo_set_source_rgb(context_, 0, 0, 0);
    cairo_set_line_width(context_, 1.0);
    // Through the middle of the unit-wide pixel rows and columns of the outline, as LineTo draws.
    cairo_rectangle(context_, left + 0.5, top + 0.5, width, height);
    cairo_stroke(context_);
}

}  // namespace dudedur
