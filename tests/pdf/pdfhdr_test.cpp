/*
 * Tests TRolePDF's page geometry and document setup over a RecordingPdfLibrary, whose Record the
 * tests read back after BeginDoc. Page size and orientation choose the width and height in points
 * handed to the library. GetPageWidth and GetPageHeight turn those points into 96ths of an inch
 * through PointsToCanvasUnits, which rounds like MulDiv.
 */
#include "pdf/Pdfhdr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "recording_pdf.h"

namespace dudedur {
namespace {

using testing::RecordingPdfLibrary;

class PdfhdrTest : public ::testing::Test {
  protected:
    PdfhdrTest() : pdf_(std::make_unique<RecordingPdfLibrary>(record_)) {}

    // Declared before pdf_, so it already exists when pdf_'s initialiser passes it to
    // RecordingPdfLibrary.
    RecordingPdfLibrary::Record record_;
    TRolePDF pdf_;
};

TEST_F(PdfhdrTest, StartsAsPortraitA4WithEmptyInformation) {
    EXPECT_EQ(pdf_.PageSize(), psA4);
    EXPECT_EQ(pdf_.Orientation(), poPortrait);
    EXPECT_EQ(pdf_.PageWidth, 595);
    EXPECT_EQ(pdf_.PageHeight, 842);
    EXPECT_TRUE(pdf_.FileName.empty() && pdf_.Author.empty() && pdf_.Title.empty() &&
                pdf_.Subject.empty() && pdf_.Keywords.empty() && pdf_.Creator.empty());
    EXPECT_EQ(pdf_.DeviceCaps(), 96);
}

TEST_F(PdfhdrTest, PageSizeAndOrientationFollowTheirOrder) {
    const struct {
        std::string name;
        std::vector<std::pair<char, int>> steps;  // 's' size, 'o' orientation, 'w'/'h' points
        int32_t width, height;
    } cases[] = {
        {"A4 portrait", {{'s', psA4}, {'o', poPortrait}}, 595, 842},
        {"A4 then landscape", {{'s', psA4}, {'o', poLandscape}}, 842, 595},
        {"landscape then Letter stays portrait", {{'o', poLandscape}, {'s', psLetter}}, 612, 792},
        {"Legal then landscape", {{'s', psLegal}, {'o', poLandscape}}, 1008, 612},
        {"landscape twice changes nothing",
         {{'s', psA4}, {'o', poLandscape}, {'o', poLandscape}},
         842,
         595},
        {"custom keeps written points", {{'w', 300}, {'h', 200}, {'s', psCustom}}, 300, 200},
        {"square is never swapped", {{'w', 500}, {'h', 500}, {'o', poLandscape}}, 500, 500},
    };
    // Each case gets a fresh TRolePDF so that no earlier step carries over. All cases share
    // record_, so only the last begun document is checked.
    for (const auto& c : cases) {
        TRolePDF pdf(std::make_unique<RecordingPdfLibrary>(record_));
        for (const auto& [kind, value] : c.steps) {
            // Order matters here: a size set after landscape gives its portrait points, so Letter
            // yields 612 x 792 even after poLandscape.
            if (kind == 's') pdf.SetPageSize(static_cast<TPageSize>(value));
            if (kind == 'o') pdf.SetOrientation(static_cast<TPageOrientation>(value));
            // The 'w' and 'h' steps write the point fields directly. psCustom keeps them, and
            // landscape on a 500 x 500 page has nothing to swap.
            if (kind == 'w') pdf.PageWidth = value;
            if (kind == 'h') pdf.PageHeight = value;
        }
        ASSERT_TRUE(pdf.BeginDoc().ok());
        EXPECT_EQ(record_.documents.back().widthPoints, c.width) << c.name;
        EXPECT_EQ(record_.documents.back().heightPoints, c.height) << c.name;
    }
}

TEST_F(PdfhdrTest, EmptyInformationReachesTheLibraryAsNull) {
    pdf_.FileName = "/tmp/x.pdf";
    pdf_.Author = "© Dudedur";
    ASSERT_TRUE(pdf_.BeginDoc().ok());
    // Set strings arrive as given, while the four left empty arrive with no value at all.
    const testing::BegunDocument& document = record_.documents.back();
    EXPECT_EQ(document.fileName, "/tmp/x.pdf");
    EXPECT_EQ(document.author, "© Dudedur");
    EXPECT_FALSE(document.title.has_value());
    EXPECT_FALSE(document.subject.has_value());
    EXPECT_FALSE(document.keywords.has_value());
    EXPECT_FALSE(document.creator.has_value());
}

TEST(PointsToCanvasUnits, MultipliesThenDividesWithRounding) {
    const struct {
        int32_t points, resolution, expected;
    } cases[] = {{595, 96, 793}, {842, 96, 1123}, {595, 120, 992}, {842, 120, 1403},
                 {612, 96, 816}, {0, 96, 0},      {1, 96, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(PointsToCanvasUnits(c.points, c.resolution), c.expected)
            << c.points << " pt at " << c.resolution;
    }
    EXPECT_EQ(MulDiv(-3, 1, 2), -2);  // half away from zero
    // With a zero divisor the result is -1, whatever is multiplied.
    EXPECT_EQ(MulDiv(7, 1, 0), -1);
    // 2000000000 * 3 does not fit in int32_t, so the product must be kept wider before 6000000000
    // / 4 = 1500000000.
    EXPECT_EQ(MulDiv(2000000000, 3, 4), 1500000000);  // 64-bit product
}

// The page size reads in 96ths of an inch whatever the screen, when the library answers 0.
TEST_F(PdfhdrTest, PageSizeReadsInCanvasUnits) {
    // Landscape swaps A4's 595 x 842 points, giving 842 points, which is 1123 units, across and
    // 595 points, which is 793 units, down.
    pdf_.SetOrientation(poLandscape);
    EXPECT_EQ(pdf_.GetPageWidth(), 1123);
    EXPECT_EQ(pdf_.GetPageHeight(), 793);
    // A point width written directly is read back at once, unswapped: 595 points gives 793 units.
    pdf_.PageWidth = 595;
    EXPECT_EQ(pdf_.GetPageWidth(), 793);
}

TEST_F(PdfhdrTest, TheCanvasAndItsFontCarryOverPages) {
    ASSERT_TRUE(pdf_.BeginDoc().ok());
    PageCanvas& first = pdf_.GetCanvas();
    first.font.name = "Verdana";
    first.font.size = 14;
    ASSERT_TRUE(pdf_.NewPage().ok());
    // NewPage keeps the same canvas object, so a font set before the page break still applies
    // after it.
    EXPECT_EQ(&pdf_.GetCanvas(), &first);
    EXPECT_EQ(pdf_.GetCanvas().font.size, 14);
    EXPECT_EQ(pdf_.GetPageCount(), 2);
}

}  // namespace
}  // namespace dudedur
