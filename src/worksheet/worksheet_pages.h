// The pages of a worksheet, drawn from the worksheet alone: its problem pages, one or two sets to
// a page, and one answers page with every set solved. The same drawing serves the PDF and the
// pictures; it takes no random number, and each page is drawn without regard to the page before.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "pdf/Pdfhdr.h"
#include "worksheet/text_fitting.h"

namespace dudedur {

class PageCanvas;
struct Worksheet;
struct WorksheetOptions;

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

// A class sheet's document: the problem pages of every version in turn, then the answers pages,
// which hold a block for every set of every version, each headed by its version's group or pupil
// and its set, ten blocks to a landscape page and twelve to a portrait one. A document of one
// version is exactly that worksheet's pages.
int32_t DocumentPageCount(std::span<const Worksheet> versions);
void DrawDocumentPage(PageCanvas& canvas, std::span<const Worksheet> versions, int32_t page,
                      int32_t width, int32_t height);

// Where an exercise stands on a problem page, in canvas units: the band of its line across its
// set's column, which reaches halfway to the lines above and below.
struct RowPlace {
    int32_t set = 0;  // into worksheet.sets
    int32_t row = 0;  // into the set's rows
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;   // excluded
    int32_t bottom = 0;  // excluded
};

// The exercises of page `page` from the top, set by set, where DrawWorksheetPage puts them on a
// canvas of the same size, measured with `canvas` (whose font it changes); none on the answers
// page or a page out of range.
std::vector<RowPlace> ProblemRowPlaces(PageCanvas& canvas, const Worksheet& worksheet, int32_t page,
                                       int32_t width, int32_t height);

// A part's instruction as the problem pages of a sheet printed with `print` show it at its
// smallest: in at most two lines across its set's column, measured on `canvas` (whose font it
// changes). The pages show every instruction whose lines here are whole, and no other whole.
WrappedText InstructionAtSmallest(PageCanvas& canvas, const WorksheetOptions& print,
                                  const std::string& instruction);

// The place among `places` that holds the point (x, y), or null.
const RowPlace* RowAt(const std::vector<RowPlace>& places, int32_t x, int32_t y);

}  // namespace dudedur
