/*
 * Checks that the page pictures drawn for a worksheet show the same marks as its PDF. Each page is
 * drawn by DrawWorksheetPicture and also rendered from the written PDF by the external pdftoppm
 * program at the same resolution. Both images are reduced to a map of dark pixels by InkOf, and
 * these maps are compared in both directions by Unmatched. Further tests check that
 * WriteWorksheetPictures writes one PNG per page, named by page, at 150 dpi with a pHYs chunk, and
 * that it replaces files on a rewrite and reports a folder it cannot make. SampleWorksheet gives
 * every test the same worksheet from fixed numbers.
 */
#include "worksheet/worksheet_pictures.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "indexed_catalogue.h"
#include "model/catalogue.h"
#include "model/random.h"
#include "option_tables.h"
#include "pdf/Pdfhdr.h"
#include "run_program.h"
#include "temp_folder.h"
#include "worksheet/worksheet.h"
#include "worksheet/worksheet_pages.h"
#include "worksheet/worksheet_writer.h"

namespace dudedur {
namespace {

using testing::RunProgram;
using testing::TempFolder;

// Where a picture is inked: its dark pixels, whatever the anti-aliasing around them.
struct Ink {
    int32_t width = 0;
    int32_t height = 0;
    // Row-major, indexed y * width + x, one entry per pixel.
    std::vector<bool> dark;
    // The number of true entries in dark, kept so Unmatched can divide without counting again.
    int64_t count = 0;

    // Coordinates off the image read as not dark, so Unmatched can probe the neighbours of border
    // pixels without its own bounds checks.
    bool At(int32_t x, int32_t y) const {
        return x >= 0 && y >= 0 && x < width && y < height && dark[y * width + x];
    }
};

Ink InkOf(cairo_surface_t* surface) {
    // Pending drawing must reach the surface's memory before its data is read.
    cairo_surface_flush(surface);
    Ink ink;
    ink.width = cairo_image_surface_get_width(surface);
    ink.height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    ink.dark.resize(static_cast<size_t>(ink.width) * ink.height);
    for (int32_t y = 0; y < ink.height; ++y) {
        // Rows are addressed by stride, which may be larger than width * 4 bytes.
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int32_t x = 0; x < ink.width; ++x) {
            const uint32_t pixel = row[x];
            // Cairo's 32-bit pixels keep red, green and blue in bits 16–23, 8–15 and 0–7; alpha in
            // the top byte is ignored.
            const int sum = ((pixel >> 16) & 0xff) + ((pixel >> 8) & 0xff) + (pixel & 0xff);
            // Dark when the mean channel is below 128: grey (100, 100, 100) sums to 300 < 384 and
            // is dark, while (130, 130, 130) sums to 390 and is not.
            const bool dark = sum < 3 * 128;
            ink.dark[y * ink.width + x] = dark;
            ink.count += dark ? 1 : 0;
        }
    }
    return ink;
}

// The share of `a`'s inked pixels that have no inked pixel of `b` within one pixel: 0 when the
// two show the same marks, whatever the edges' anti-aliasing; near 1 when they differ.
double Unmatched(const Ink& a, const Ink& b) {
    int64_t unmatched = 0;
    for (int32_t y = 0; y < a.height; ++y) {
        for (int32_t x = 0; x < a.width; ++x) {
            if (!a.At(x, y)) continue;
            bool near = false;
            // Looks at the 3×3 block around the pixel and stops at the first dark pixel of b, so a
            // one-pixel shift of an edge still matches.
            for (int32_t dy = -1; dy <= 1 && !near; ++dy) {
                for (int32_t dx = -1; dx <= 1 && !near; ++dx) near = b.At(x + dx, y + dy);
            }
            unmatched += near ? 0 : 1;
        }
    }
    // A picture with no ink counts as wholly unmatched, so a blank page never passes as equal.
    return a.count == 0 ? 1.0 : static_cast<double>(unmatched) / static_cast<double>(a.count);
}

// Drawn from the three-argument problems of the four operations with brackets, up to 100.
Worksheet SampleWorksheet(const WorksheetOptions& options, bool threeArguments) {
    GenerationOptions generation = testing::OperationsOnly(true, true, true, true);
    // Brackets are kept only with three arguments, so both are set to let the catalogue hold
    // bracketed problems.
    generation.threeArguments = generation.brackets = true;
    generation.addRange = generation.mulRange = 100;
    const Dudedur catalogue = testing::IndexedCatalogue(generation);
    // A fixed seed, so every run draws the same problems and the comparisons are repeatable.
    RandomSource random(31);
    return MakeWorksheet(catalogue, options, threeArguments, 1733749507, random);
}

// Owns the surface and destroys it when it goes out of scope, including when an ASSERT returns
// early from the test.
struct CairoSurface {
    cairo_surface_t* surface;
    ~CairoSurface() { cairo_surface_destroy(surface); }
};

// The pictures are drawn by the same code, in the same coordinates and fonts, as the PDF: the
// PDF's pages rendered by poppler at the same resolution show the same marks.
TEST(WorksheetPictures, MatchThePdfPagesRenderedAtTheSameResolution) {
    const struct {
        std::string name;
        WorksheetOptions options;
        bool threeArguments;
    } cases[] = {
        {"landscape, two sets to a page, three arguments",
         {.setCount = 3,
          .problemsPerSet = 18,
          .twoSetsPerPage = true,
          .form = ExerciseForm::kArgument},
         true},
        {"portrait, pupil line",
         {.setCount = 1, .twoSetsPerPage = false, .pupilLine = true},
         false},
        {"large print: boxes, the pupil's lines above the rows, portrait though two asked",
         {.setCount = 1,
          .problemsPerSet = 10,
          .twoSetsPerPage = true,
          .form = ExerciseForm::kMixed,
          .pupilLine = true,
          .largePrint = true},
         true},
    };
    // Must equal the "-r" argument passed to pdftoppm, which is written as a literal; changing one
    // alone makes the image sizes differ.
    constexpr double kDpi = 100;
    for (const auto& c : cases) {
        const Worksheet worksheet = SampleWorksheet(c.options, c.threeArguments);
        TempFolder folder;
        TRolePDF pdf;
        const Result<std::string> written =
            WriteWorksheetDocument(pdf, worksheet, {.path = folder / "sheet.pdf"});
        ASSERT_TRUE(written.ok()) << c.name << ": " << written.message();

        PictureDrawer drawer;
        std::vector<Ink> pictures;
        // All pictures are drawn before any comparison, so a page can also be compared with the
        // picture of the page before it.
        for (int32_t page = 1; page <= PageCount(worksheet); ++page) {
            pictures.push_back(
                InkOf(DrawWorksheetPicture(drawer, worksheet, page, kDpi).Surface()));
        }
        for (int32_t page = 1; page <= PageCount(worksheet); ++page) {
            const std::string where = c.name + ", page " + std::to_string(page);
            const std::string prefix = folder / ("page" + std::to_string(page));
            // -f and -l select the one page, and -singlefile writes prefix.png without a page
            // number added to the name.
            const auto run = RunProgram({"pdftoppm", "-r", "100", "-png", "-singlefile", "-f",
                                         std::to_string(page), "-l", std::to_string(page),
                                         folder / "sheet.pdf", prefix});
            ASSERT_EQ(run.exitStatus, 0) << where << ": " << run.err;
            const CairoSurface rendered{
                cairo_image_surface_create_from_png((prefix + ".png").c_str())};
            ASSERT_EQ(cairo_surface_status(rendered.surface), CAIRO_STATUS_SUCCESS) << where;
            const Ink expected = InkOf(rendered.surface);
            const Ink& picture = pictures[page - 1];
            EXPECT_EQ(picture.width, expected.width) << where;
            EXPECT_EQ(picture.height, expected.height) << where;
            // More than 1000 dark pixels, so the comparisons below are not passed by a nearly
            // empty picture.
            EXPECT_GT(picture.count, 1000) << where;
            EXPECT_LT(Unmatched(picture, expected), 0.02) << where;
            // Checked both ways: missing marks fail the first check, extra marks fail the second.
            EXPECT_LT(Unmatched(expected, picture), 0.02) << where;
            // The measure tells pages apart: the page before is far from this one.
            if (page > 1) {
                EXPECT_GT(Unmatched(pictures[page - 2], expected), 0.3) << where;
            }
        }
    }
}

TEST(WorksheetPictures, EveryPageIsWrittenAsAPngFileAt150Dpi) {
    const Worksheet worksheet =
        SampleWorksheet({.setCount = 3, .problemsPerSet = 10, .twoSetsPerPage = true}, false);
    TempFolder folder;
    const std::string target = folder / "obrazy/nowe";  // made with its parent
    const Result<std::vector<std::string>> written = WriteWorksheetPictures(worksheet, target);
    ASSERT_TRUE(written.ok()) << written.message();
    const std::vector<std::string> expected = {target + "/strona_1.png", target + "/strona_2.png",
                                               target + "/strona_3.png"};
    EXPECT_EQ(written.value(), expected);
    for (const std::string& path : expected) {
        const CairoSurface png{cairo_image_surface_create_from_png(path.c_str())};
        ASSERT_EQ(cairo_surface_status(png.surface), CAIRO_STATUS_SUCCESS) << path;
        // A4 landscape, 842 x 595 points, at 150 dots per inch.
        EXPECT_EQ(cairo_image_surface_get_width(png.surface), 1755) << path;
        // 842 / 72 × 150 = 1754.2, written as 1755; 595 / 72 × 150 = 1239.6, written as 1240.
        EXPECT_EQ(cairo_image_surface_get_height(png.surface), 1240) << path;
    }
    // The files say their resolution: a pHYs chunk right after the header, 150 dpi being 5906
    // pixels per metre both ways, with its checksum.
    const std::string png = testing::ReadFile(expected[0]);
    // The PNG signature is 8 bytes and the IHDR chunk 25 (4 length, 4 type, 13 data, 4 CRC), so
    // the next chunk starts at 33; a pHYs chunk is 4 + 4 + 9 + 4 = 21 bytes.
    ASSERT_GT(png.size(), 33u + 21u);
    const std::string chunk = png.substr(33, 21);
    const std::string typeAndData = chunk.substr(4, 13);
    // 150 / 0.0254 = 5905.5 pixels per metre, rounded to 5906 = 0x1712, stored big-endian.
    const std::string perMetre = {'\x00', '\x00', '\x17', '\x12'};  // 5906
    EXPECT_EQ(chunk.substr(0, 4), std::string({'\x00', '\x00', '\x00', '\x09'}));
    // Horizontal, then vertical, then the unit byte, where 1 means metres.
    EXPECT_EQ(typeAndData, "pHYs" + perMetre + perMetre + '\x01');
    // The PNG CRC covers the chunk's type and data but not its length: 4 + 9 = 13 bytes, stored
    // big-endian after them.
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(typeAndData.data()), 13);
    const std::string crcBytes = {static_cast<char>(crc >> 24), static_cast<char>(crc >> 16),
                                  static_cast<char>(crc >> 8), static_cast<char>(crc)};
    EXPECT_EQ(chunk.substr(17, 4), crcBytes);

    // Written again, the files are replaced, and no other file appears.
    ASSERT_TRUE(WriteWorksheetPictures(worksheet, target + "/").ok());
    // Exactly three entries, so rewriting replaced the files instead of adding new ones.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(target),
                            std::filesystem::directory_iterator()),
              3);
}

TEST(WorksheetPictures, AFolderThatCannotBeMadeIsReported) {
    const Worksheet worksheet = SampleWorksheet({.setCount = 1}, false);
    TempFolder folder;
    // A regular file where a parent folder belongs makes creating the folders fail.
    std::ofstream(folder / "plik") << "a file where the folder should be";
    const Result<std::vector<std::string>> written =
        WriteWorksheetPictures(worksheet, folder / "plik/obrazy");
    ASSERT_FALSE(written.ok());
    // rfind at position 0 returning 0 means the message starts with this text; whatever follows it
    // is not checked.
    EXPECT_EQ(written.message().rfind(
                  "Nie można zapisać obrazów stron w folderze " + (folder / "plik/obrazy"), 0),
              0u)
        << written.message();
}

}  // namespace
}  // namespace dudedur
