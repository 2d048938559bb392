// One page of a sheet drawn as a Qt image, with where its exercises stand: what the preview and
// its enlarged window show. Safe on any thread; each thread keeps its own drawer.
#pragma once

#include <QImage>
#include <cstdint>
#include <memory>
#include <vector>

#include "worksheet/worksheet_pages.h"

namespace dudedur {
struct Worksheet;
}  // namespace dudedur

namespace dudedur::app {

struct PagePicture {
    std::shared_ptr<const Worksheet> sheet;
    int32_t page = 0;
    QImage image;
    std::vector<RowPlace> rows;
    double pixelsPerUnit = 1;  // device-independent pixels per canvas unit
};

// Page `page` (from 1) of `sheet` at `dotsPerInch` device pixels, for a screen of
// `devicePixelRatio`.
PagePicture DrawPagePicture(std::shared_ptr<const Worksheet> sheet, int32_t page,
                            double dotsPerInch, double devicePixelRatio);

}  // namespace dudedur::app
