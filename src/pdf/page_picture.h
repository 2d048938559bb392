// A page drawn as a picture instead of on a PDF page: a white image of the page's size at a chosen
// resolution, drawn through a page canvas in the same canvas units, fonts and text layout as the
// PDF, so the picture shows what the printed page will show.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "common/status.h"
#include "pdf/Pdfhdr.h"
#include "pdf/page_canvas.h"

namespace dudedur {

class PangoCanvas;

// The pixels of one page: 24-bit RGB, white where nothing was drawn.
class PagePicture {
  public:
    PagePicture(cairo_surface_t* surface, double dotsPerInch)
        : surface_(surface), dotsPerInch_(dotsPerInch) {}

    // The image, for a caller that shows or compares it; owned by the picture.
    cairo_surface_t* Surface() const { return surface_.get(); }
    // The picture as PNG data, its resolution recorded in it.
    Result<std::string> PngData() const;
    // Writes the picture as a PNG file, replacing one of that name whole or not at all.
    Status WritePng(const std::string& path) const;

  private:
    struct SurfaceUnref {
        void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    };
    std::unique_ptr<cairo_surface_t, SurfaceUnref> surface_;
    double dotsPerInch_;
};

// Draws pages as pictures. Keeps its canvas, and with it the laid-out texts, from page to page.
class PictureDrawer {
  public:
    PictureDrawer();
    ~PictureDrawer();
    PictureDrawer(const PictureDrawer&) = delete;
    PictureDrawer& operator=(const PictureDrawer&) = delete;

    // What draws one page: the canvas, and the page's width and height in canvas units as the
    // PDF document component gives them.
    using DrawPage = std::function<void(PageCanvas& canvas, int32_t width, int32_t height)>;

    // A picture of a page of `size` points at `dotsPerInch`, with `draw` drawn on it. Each side is
    // the page's length in inches times the resolution, rounded up to a whole pixel, as PDF
    // viewers render a page.
    PagePicture Draw(PagePoints size, double dotsPerInch, const DrawPage& draw);

  private:
    std::unique_ptr<PangoCanvas> canvas_;
};

}  // namespace dudedur
