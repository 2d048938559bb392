/*
 * Builds the page's JSON description of one sheet version. The paper size gives the page's
 * dimensions in points and in canvas units. Each exercise row on each problem page is measured on
 * a canvas that draws nothing and becomes a band given as fractions of the page.
 */
#include "serve/sheet_description.h"

#include "pdf/Pdfhdr.h"
#include "pdf/pango_canvas.h"
#include "serve/json_text.h"
#include "worksheet/worksheet.h"
#include "worksheet/worksheet_pages.h"

namespace dudedur::serve {

std::string SheetAddress(const std::string& code) { return "/kod/" + code; }

std::string DescribeVersion(const Worksheet& version, const std::string& code,
                            const std::vector<std::string>& warnings, bool open) {
    const Paper paper = WorksheetPaper(version);
    const PagePoints size = NamedPageSize(paper.size, paper.orientation);
    // The bands are divided by these canvas dimensions, so the fractions do not depend on the
    // unit: a band that starts at a quarter of the width has x 0.25.
    const int32_t width = PointsToCanvasUnits(size.width, kCanvasUnitsPerInch);
    const int32_t height = PointsToCanvasUnits(size.height, kCanvasUnitsPerInch);
    const int32_t pages = PageCount(version);
    // Measured as the pictures are drawn, on a canvas that draws nowhere.
    PangoCanvas canvas;
    std::string rows;
    for (int32_t page = 1; page <= ProblemPageCount(version); ++page) {
        for (const RowPlace& place : ProblemRowPlaces(canvas, version, page, width, height)) {
            if (!rows.empty()) rows += ',';
            rows += "{\"strona\":" + std::to_string(page) +
                    ",\"zestaw\":" + std::to_string(place.set) +
                    ",\"wiersz\":" + std::to_string(place.row) +
                    ",\"x\":" + JsonNumber(double(place.left) / width) +
                    ",\"y\":" + JsonNumber(double(place.top) / height) +
                    ",\"szer\":" + JsonNumber(double(place.right - place.left) / width) +
                    ",\"wys\":" + JsonNumber(double(place.bottom - place.top) / height) + '}';
        }
    }
    // stronaOdpowiedzi gets the same value as strony, which is the last page's number.
    std::string json =
        "{\"kod\":" + JsonQuoted(code) + ",\"adres\":" + JsonQuoted(SheetAddress(code)) +
        ",\"strony\":" + std::to_string(pages) + ",\"stronaOdpowiedzi\":" + std::to_string(pages) +
        ",\"szerokosc\":" + std::to_string(size.width) +
        ",\"wysokosc\":" + std::to_string(size.height) + ",\"wiersze\":[" + rows +
        "],\"ostrzezenia\":" + JsonStrings(warnings);
    // When open is set, the caller appends its own members and the closing brace; SheetJson adds
    // the kody array this way.
    return open ? json : json + '}';
}

}  // namespace dudedur::serve
