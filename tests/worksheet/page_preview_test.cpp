// A page as the preview shows it: where its exercises stand agrees with where the printed page
// puts them, and the picture fits the pane it is drawn for.
#include "worksheet/page_preview.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "defined_sheet.h"
#include "model/random.h"
#include "pdf/Pdfhdr.h"
#include "pdf_text.h"
#include "temp_folder.h"
#include "worksheet/make_sheet.h"
#include "worksheet/sheet_definition.h"
#include "worksheet/worksheet.h"
#include "worksheet/worksheet_pages.h"
#include "worksheet/worksheet_writer.h"

namespace dudedur {
namespace {

using testing::PdfLine;
using testing::PdfPage;
using testing::ReadPdfPages;
using testing::TempFolder;

Worksheet Sheet(const SheetDefinition& spec) {
    const Result<MadeSheet> made = testing::DefinedSheet(spec, {.seed = 3}, 1733749507);
    EXPECT_TRUE(made.ok()) << made.message();
    return made.ok() ? made.value().versions.front() : Worksheet{};
}

struct Layout {
    const char* name;
    int32_t problems;
    bool twoPerPage;
    bool inParts;
};

// Every row label printed on a problem page ("7)") lies in the place of that row, in its set;
// every line of words (headings, instructions, the page frame) lies in none.
TEST(ProblemRowPlacesTest, AgreeWithThePrintedRowsOnEveryLayout) {
    TempFolder folder;
    for (const Layout& layout :
         {Layout{"one per page", 15, false, false}, Layout{"two per page, 18", 18, true, false},
          Layout{"two per page, in parts", 12, true, true}}) {
        SCOPED_TRACE(layout.name);
        SheetDefinition spec;
        spec.parts.front().problems = layout.problems;
        spec.print = {
            .setCount = 3, .problemsPerSet = layout.problems, .twoSetsPerPage = layout.twoPerPage};
        if (layout.inParts) {
            GenerationOptions products;
            products.addition = false;
            products.multiplication = true;
            spec.inParts = true;
            spec.parts = {{.generation = {}, .problems = 6, .instruction = "Oblicz."},
                          {.generation = products, .problems = 6, .instruction = "Mnóż."}};
        }
        const Worksheet worksheet = Sheet(spec);
        const std::string path = folder.path() + "/sheet.pdf";
        TRolePDF pdf;
        ASSERT_TRUE(WriteWorksheetDocument(pdf, worksheet, {.path = path}).ok());
        const std::vector<PdfPage> pages = ReadPdfPages(path);
        ASSERT_EQ(static_cast<int32_t>(pages.size()), PageCount(worksheet));

        PictureDrawer drawer;
        for (int32_t page = 1; page <= PageCount(worksheet); ++page) {
            const PagePreview preview =
                DrawPagePreview(drawer, worksheet, page, kCanvasUnitsPerInch);
            if (page > ProblemPageCount(worksheet)) {
                EXPECT_TRUE(preview.rows.empty());
                continue;
            }
            int32_t labels = 0;
            const PdfPage& printed = pages[page - 1];
            // The right set begins at half the page, its labels and instructions a little
            // before.
            for (const bool right : {false, true}) {
                const double half = printed.width / 2 - 50;
                for (const PdfLine& line :
                     right ? printed.Lines(half) : printed.Lines(-1e9, half)) {
                    const std::string text = line.Compact();
                    const std::size_t bracket = text.find(')');
                    const bool label = bracket != std::string::npos && bracket > 0 &&
                                       text.find_first_not_of("0123456789") == bracket;
                    const RowPlace* place =
                        RowAt(preview.rows, static_cast<int32_t>(line.characters.front().x) + 1,
                              static_cast<int32_t>(line.baseline) - 3);
                    if (!label) {
                        // Headings, instructions and the frame: words, in no row's place. (The
                        // blank "__" of a row stands a little off its row's baseline.)
                        const bool words = std::any_of(text.begin(), text.end(), [](char c) {
                            return std::isalpha(static_cast<unsigned char>(c)) != 0;
                        });
                        if (words) {
                            EXPECT_EQ(place, nullptr) << text;
                        }
                        continue;
                    }
                    ++labels;
                    ASSERT_NE(place, nullptr) << text;
                    const int32_t set = (page - 1) * (layout.twoPerPage ? 2 : 1) + (right ? 1 : 0);
                    EXPECT_EQ(place->set, set) << text;
                    EXPECT_EQ(place->row + 1, std::stoi(text.substr(0, bracket))) << text;
                }
            }
            EXPECT_EQ(labels, static_cast<int32_t>(preview.rows.size()));
        }
    }
}

TEST(FittingDotsPerInchTest, FitsThePaperIntoThePane) {
    Worksheet landscape;
    landscape.options.twoSetsPerPage = true;
    landscape.parts = {{}};
    landscape.sets = {{}};
    Worksheet portrait = landscape;
    portrait.options.twoSetsPerPage = false;
    PictureDrawer drawer;
    for (const Worksheet* worksheet : {&landscape, &portrait}) {
        const double dpi = FittingDotsPerInch(*worksheet, 545, 366);
        const PagePreview page = DrawPagePreview(drawer, *worksheet, 2, dpi);
        const int width = cairo_image_surface_get_width(page.picture.Surface());
        const int height = cairo_image_surface_get_height(page.picture.Surface());
        EXPECT_LE(width, 545);
        EXPECT_LE(height, 366);
        // One side fills the pane, within the rounding to whole pixels.
        EXPECT_TRUE(width >= 544 || height >= 365) << width << " x " << height;
    }
}

}  // namespace
}  // namespace dudedur
