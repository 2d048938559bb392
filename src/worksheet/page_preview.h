// A worksheet page as a preview shows it: its picture fitted to a pane, and where its exercises
// stand, so that a click or a selection names the exercise under it.
#pragma once

#include <cstdint>
#include <vector>

#include "pdf/page_picture.h"
#include "worksheet/worksheet_pages.h"

namespace dudedur {

struct Worksheet;

struct PagePreview {
    PagePicture picture;
    double dotsPerInch = 0;
    // The exercises of a problem page in canvas units (kCanvasUnitsPerInch to the inch); none on
    // the answers page.
    std::vector<RowPlace> rows;
};

// The largest resolution at which the worksheet's paper fits `width` x `height` pixels.
double FittingDotsPerInch(const Worksheet& worksheet, int32_t width, int32_t height);

// Page `page` (from 1 to PageCount) at `dotsPerInch`, drawn as DrawWorksheetPicture draws it.
PagePreview DrawPagePreview(PictureDrawer& drawer, const Worksheet& worksheet, int32_t page,
                            double dotsPerInch);

}  // namespace dudedur
