/*
 * Fits a worksheet page to a preview pane and draws it. The pane's resolution comes from the paper
 * size in points. The page is then drawn at that resolution, and the rows' positions are measured
 * on the same canvas so that clicks can be matched to exercises.
 */
#include "worksheet/page_preview.h"

#include <algorithm>

#include "pdf/Pdfhdr.h"
#include "worksheet/worksheet.h"

namespace dudedur {
namespace {

constexpr double kPointsPerInch = 72;
// Keeps a side rounded up to whole pixels within the pane.
constexpr double kRoundingMargin = 1e-6;

}  // namespace

double FittingDotsPerInch(const Worksheet& worksheet, int32_t width, int32_t height) {
    const Paper paper = WorksheetPaper(worksheet);
    const PagePoints size = NamedPageSize(paper.size, paper.orientation);
    // This gives pixels per inch along the width. For example, 800 pixels for a page 600 points
    // wide gives 800 × 72 / 600 = 96.
    const double across = width * kPointsPerInch / size.width;
    const double down = height * kPointsPerInch / size.height;
    // The smaller ratio makes both sides fit. Shrinking it by one millionth keeps rounding up to
    // whole pixels inside the pane, and a tiny pane still gets at least 1 dot per inch.
    return std::max(std::min(across, down) * (1 - kRoundingMargin), 1.0);
}

PagePreview DrawPagePreview(PictureDrawer& drawer, const Worksheet& worksheet, int32_t page,
                            double dotsPerInch) {
    const Paper paper = WorksheetPaper(worksheet);
    std::vector<RowPlace> rows;
    PagePicture picture =
        drawer.Draw(NamedPageSize(paper.size, paper.orientation), dotsPerInch,
                    [&](PageCanvas& canvas, int32_t width, int32_t height) {
                        DrawWorksheetPage(canvas, worksheet, page, width, height);
                        // Rows are measured right after drawing, on the same canvas and size, so
                        // their positions match the picture.
                        rows = ProblemRowPlaces(canvas, worksheet, page, width, height);
                    });
    return {std::move(picture), dotsPerInch, std::move(rows)};
}

}  // namespace dudedur
