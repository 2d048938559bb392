// The pages of a worksheet, drawn from the worksheet alone: its problem pages, one or two sets to
// a page, and one answers page with every set solved. The same drawing serves the PDF and the
// pictures; it takes no random number, and each page is drawn without regard to the page before.
#pragma once

#include <cstdint>

#include "pdf/Pdfhdr.h"

namespace dudedur {

class PageCanvas;
struct Worksheet;

// The paper: A4, portrait with one set to a page, landscape with two.
struct Paper {
    TPageSize size = psA4;
    TPageOrientation orientation = poPortrait;
};
Paper WorksheetPaper(const Worksheet& worksheet);

// The problem pages (one per set, or per two sets) and the answers page after them.
int32_t ProblemPageCount(const Worksheet& worksheet);
int32_t PageCount(const Worksheet& worksheet);

// Draws page `page` (from 1 to PageCount) on a canvas of width x height canvas units; any other
// page number draws nothing.
void DrawWorksheetPage(PageCanvas& canvas, const Worksheet& worksheet, int32_t page, int32_t width,
                       int32_t height);

}  // namespace dudedur
