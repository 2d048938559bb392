#include "app/page_picture.h"

#include <cairo.h>

#include "pdf/Pdfhdr.h"
#include "worksheet/page_preview.h"
#include "worksheet/worksheet.h"

namespace dudedur::app {

PagePicture DrawPagePicture(std::shared_ptr<const Worksheet> sheet, int32_t page,
                            double dotsPerInch, double devicePixelRatio) {
    // Each thread keeps its drawer, and with it the texts laid out before.
    thread_local PictureDrawer drawer;
    const PagePreview preview = DrawPagePreview(drawer, *sheet, page, dotsPerInch);
    cairo_surface_t* surface = preview.picture.Surface();
    QImage image(cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
                 cairo_image_surface_get_height(surface), cairo_image_surface_get_stride(surface),
                 QImage::Format_RGB32);
    image = image.copy();  // the surface goes with the drawer's picture
    image.setDevicePixelRatio(devicePixelRatio);
    return {.sheet = std::move(sheet),
            .page = page,
            .image = std::move(image),
            .rows = preview.rows,
            .pixelsPerUnit = dotsPerInch / devicePixelRatio / kCanvasUnitsPerInch};
}

}  // namespace dudedur::app
