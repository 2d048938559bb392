// The page canvas on a cairo context, with text laid out by pango.
#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "pdf/page_canvas.h"

namespace dudedur {

class PangoCanvas : public PageCanvas {
  public:
    PangoCanvas();
    ~PangoCanvas() override;
    PangoCanvas(const PangoCanvas&) = delete;
    PangoCanvas& operator=(const PangoCanvas&) = delete;

    // Draws on `context` from now on; nullptr to draw nowhere (measuring still works).
    void Bind(cairo_t* context) { context_ = context; }

    void TextOut(int32_t x, int32_t y, std::string_view text) override;
    int32_t TextWidth(std::string_view text) override;
    int32_t TextHeight(std::string_view text) override;
    bool CanShow(std::string_view text) override;
    void MoveTo(int32_t x, int32_t y) override;
    void LineTo(int32_t x, int32_t y) override;
    void StrokeRectangle(int32_t left, int32_t top, int32_t width, int32_t height) override;

  private:
    // What a layout depends on: the font without its colour, and the text.
    struct LayoutKey {
        std::string family;
        int32_t size = 0;
        FontStyle style;
        std::string text;
        friend bool operator==(const LayoutKey&, const LayoutKey&) = default;
    };
    struct LayoutKeyHash {
        size_t operator()(const LayoutKey& key) const;
    };
    struct LayoutUnref {
        void operator()(PangoLayout* layout) const { g_object_unref(layout); }
    };
    struct TextLayout {
        std::unique_ptr<PangoLayout, LayoutUnref> layout;
        PangoRectangle logical{};  // in pango units of canvas units
        int unknownGlyphs = 0;
    };

    // The text laid out in the current font. A worksheet measures and draws the same few texts
    // (digits, signs, labels) thousands of times, so each is laid out once and kept.
    const TextLayout& Layout(std::string_view text);
    // The pango context every layout is made in, made when first asked for.
    PangoContext* Context();

    PangoContext* pango_ = nullptr;
    std::unordered_map<LayoutKey, TextLayout, LayoutKeyHash> layouts_;
    cairo_t* context_ = nullptr;
    int32_t penX_ = 0;
    int32_t penY_ = 0;
};

}  // namespace dudedur
