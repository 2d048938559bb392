#include "pdf/page_picture.h"

#include <cmath>

#include "pdf/pango_canvas.h"
#include "platform/file_replacement.h"

namespace dudedur {
namespace {

cairo_status_t AppendPng(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

int32_t Pixels(int32_t points, double dotsPerInch) {
    return static_cast<int32_t>(std::ceil(points * dotsPerInch / 72.0));
}

}  // namespace

int32_t PagePicture::PixelWidth() const { return cairo_image_surface_get_width(Surface()); }

int32_t PagePicture::PixelHeight() const { return cairo_image_surface_get_height(Surface()); }

Result<std::string> PagePicture::PngData() const {
    std::string png;
    const cairo_status_t status = cairo_surface_write_to_png_stream(Surface(), &AppendPng, &png);
    if (status != CAIRO_STATUS_SUCCESS) return Status::Error(cairo_status_to_string(status));
    return png;
}

Status PagePicture::WritePng(const std::string& path) const {
    const Result<std::string> png = PngData();
    if (!png.ok()) return png.status();
    return platform::ReplaceFileContent(path, png.value());
}

PictureDrawer::PictureDrawer() : canvas_(std::make_unique<PangoCanvas>()) {}

PictureDrawer::~PictureDrawer() = default;

PagePicture PictureDrawer::Draw(PagePoints size, double dotsPerInch, const DrawPage& draw) {
    cairo_surface_t* surface = cairo_image_surface_create(
        CAIRO_FORMAT_RGB24, Pixels(size.width, dotsPerInch), Pixels(size.height, dotsPerInch));
    cairo_t* context = cairo_create(surface);
    cairo_set_source_rgb(context, 1, 1, 1);
    cairo_paint(context);
    cairo_scale(context, dotsPerInch / kCanvasUnitsPerInch, dotsPerInch / kCanvasUnitsPerInch);
    // A fresh page: the font and pen of the last picture do not carry over.
    canvas_->font = CanvasFont{};
    canvas_->MoveTo(0, 0);
    canvas_->Bind(context);
    draw(*canvas_, PointsToCanvasUnits(size.width, kCanvasUnitsPerInch),
         PointsToCanvasUnits(size.height, kCanvasUnitsPerInch));
    canvas_->Bind(nullptr);
    cairo_destroy(context);
    cairo_surface_flush(surface);
    return PagePicture(surface);
}

}  // namespace dudedur
