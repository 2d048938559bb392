#include "pdf/page_picture.h"

#include <zlib.h>

#include <cmath>

#include "pdf/pango_canvas.h"
#include "platform/file_replacement.h"

namespace dudedur {
namespace {

cairo_status_t AppendPng(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

void AppendBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift));
}

// A PNG chunk that tells viewers and word processors the picture's resolution, so that a page
// pasted into a document comes out at its printed size. Cairo writes none.
std::string ResolutionChunk(double dotsPerInch) {
    constexpr double kMetresPerInch = 0.0254;
    const auto perMetre = static_cast<uint32_t>(std::lround(dotsPerInch / kMetresPerInch));
    std::string typeAndData = "pHYs";
    AppendBigEndian(typeAndData, perMetre);  // across
    AppendBigEndian(typeAndData, perMetre);  // down
    typeAndData.push_back(1);                // the unit is the metre
    std::string chunk;
    AppendBigEndian(chunk, static_cast<uint32_t>(typeAndData.size() - 4));
    chunk += typeAndData;
    AppendBigEndian(
        chunk, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typeAndData.data()),
                                           static_cast<uInt>(typeAndData.size()))));
    return chunk;
}

int32_t Pixels(int32_t points, double dotsPerInch) {
    return static_cast<int32_t>(std::ceil(points * dotsPerInch / 72.0));
}

}  // namespace

Result<std::string> PagePicture::PngData() const {
    std::string png;
    const cairo_status_t status = cairo_surface_write_to_png_stream(Surface(), &AppendPng, &png);
    if (status != CAIRO_STATUS_SUCCESS) return Status::Error(cairo_status_to_string(status));
    // The signature (8 bytes) and the header chunk (25) come first; the resolution may follow.
    constexpr size_t kAfterHeader = 8 + 25;
    if (png.size() < kAfterHeader || png.compare(12, 4, "IHDR") != 0) {
        return Status::Error("nieoczekiwany początek danych PNG");
    }
    png.insert(kAfterHeader, ResolutionChunk(dotsPerInch_));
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
    return PagePicture(surface, dotsPerInch);
}

}  // namespace dudedur
