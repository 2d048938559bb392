// Real documents written through the component and read back with poppler, qpdf and mupdf.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "pdf/Pdfhdr.h"
#include "pdf/pango_canvas.h"
#include "platform/desktop_opener.h"
#include "platform/system_reason.h"
#include "run_program.h"
#include "scoped_environment.h"
#include "small_disk.h"
#include "temp_folder.h"

namespace dudedur {
namespace {

using testing::ReadFile;
using testing::RunProgram;
using testing::TempFolder;

// The value of a "Key:   value" line of pdfinfo.
std::string InfoField(const std::string& info, const std::string& key) {
    std::smatch match;
    const std::regex line("(^|\\n)" + key + ":\\s*([^\\n]*)");
    return std::regex_search(info, match, line) ? match[2].str() : "";
}

class CairoPdfTest : public ::testing::Test {
  protected:
    // Writes a document of `pages` pages, each with a line of text at (x, y).
    Status Write(const std::string& path, int pages, const std::string& text, int32_t x = 80,
                 int32_t y = 110) {
        pdf_.FileName = path;
        if (Status begun = pdf_.BeginDoc(); !begun.ok()) return begun;
        for (int page = 0; page < pages; ++page) {
            if (page > 0) {
                EXPECT_TRUE(pdf_.NewPage().ok());
            }
            PageCanvas& canvas = pdf_.GetCanvas();
            canvas.font.name = "Verdana";
            canvas.font.size = 14;
            canvas.TextOut(x, y, text);
            canvas.MoveTo(50, 40);
            canvas.LineTo(pdf_.GetPageWidth() - 50, 40);
        }
        return pdf_.EndDoc();
    }

    TempFolder folder_;
    TRolePDF pdf_;
};

TEST_F(CairoPdfTest, WritesAValidDocumentOfEveryPageSize) {
    const struct {
        std::string name;
        TPageSize size;
        TPageOrientation orientation;
        std::string pageSize;
    } cases[] = {
        {"a4-portrait", psA4, poPortrait, "595 x 842 pts (A4)"},
        {"a4-landscape", psA4, poLandscape, "842 x 595 pts (A4)"},
        {"letter", psLetter, poPortrait, "612 x 792 pts (letter)"},
        {"legal", psLegal, poPortrait, "612 x 1008 pts"},
    };
    for (const auto& c : cases) {
        const std::string path = folder_ / (c.name + ".pdf");
        pdf_.SetPageSize(c.size);
        pdf_.SetOrientation(c.orientation);
        pdf_.Author = "© Dudedur - test";
        ASSERT_TRUE(Write(path, 3, "Zestaw nr: 1").ok()) << c.name;
        EXPECT_EQ(RunProgram({"qpdf", "--check", path}).exitStatus, 0) << c.name;
        const std::string info = RunProgram({"pdfinfo", path}).out;
        EXPECT_EQ(InfoField(info, "Pages"), "3") << c.name;
        EXPECT_EQ(InfoField(info, "Page size"), c.pageSize) << c.name;
        EXPECT_EQ(InfoField(info, "Author"), "© Dudedur - test") << c.name;
        EXPECT_EQ(InfoField(info, "Title"), "") << c.name;
        EXPECT_EQ(pdf_.GetPageCount(), 3) << c.name;
    }
}

TEST_F(CairoPdfTest, TextIsEmbeddedSearchableAndPlacedInCanvasUnits) {
    const std::string path = folder_ / "text.pdf";
    const std::string text = "Odpowiedzi do zadań: 3 • 4 Zażółć gęślą jaźń";
    ASSERT_TRUE(Write(path, 1, text, 80, 110).ok());

    const std::string fonts = RunProgram({"pdffonts", path}).out;
    EXPECT_NE(fonts.find("DejaVu"), std::string::npos) << fonts;
    // Every font line says "yes" for embedded, subset and Unicode map.
    const std::regex fontLine(
        "\\n[^\\n-][^\\n]*?\\s+(yes|no)\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+");
    int fontCount = 0;
    for (std::sregex_iterator it(fonts.begin(), fonts.end(), fontLine), end; it != end; ++it) {
        ++fontCount;
        EXPECT_EQ((*it)[1], "yes") << fonts;
        EXPECT_EQ((*it)[3], "yes") << fonts;
    }
    EXPECT_GT(fontCount, 0) << fonts;

    const std::string extracted = RunProgram({"pdftotext", path, "-"}).out;
    EXPECT_NE(extracted.find(text), std::string::npos) << extracted;

    // The text's left edge at 80 units is 60 points; its top at 110 units is 82.5 points.
    const std::string boxes = RunProgram({"pdftotext", "-bbox", path, "-"}).out;
    std::smatch word;
    ASSERT_TRUE(std::regex_search(
        boxes, word, std::regex("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>Odpowiedzi")))
        << boxes;
    EXPECT_NEAR(std::stod(word[1]), 60.0, 0.5);
    EXPECT_NEAR(std::stod(word[2]), 82.5, 3.0);
}

// One page of a document rendered by mupdf in 8-bit grey, a row after another.
struct GreyPage {
    int width = 0;
    int height = 0;
    std::string pixels;

    // The darkest value in the rectangle [x0, x1) x [y0, y1).
    int Darkest(int x0, int y0, int x1, int y1) const {
        int darkest = 255;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                darkest = std::min(darkest, static_cast<int>(static_cast<unsigned char>(
                                                pixels[static_cast<size_t>(y * width + x)])));
            }
        }
        return darkest;
    }
};

GreyPage RenderPage(const std::string& path, int page, int dpi, const std::string& folder) {
    const std::string image = folder + "/page.pgm";
    EXPECT_EQ(RunProgram({"mutool", "draw", "-q", "-r", std::to_string(dpi), "-c", "gray", "-o",
                          image, path, std::to_string(page)})
                  .exitStatus,
              0);
    const std::string data = ReadFile(image);
    GreyPage grey;
    std::istringstream header(data);
    std::string magic;
    int maximum = 0;
    header >> magic >> grey.width >> grey.height >> maximum;
    if (!header || magic != "P5" || maximum != 255) {
        ADD_FAILURE() << "not an 8-bit grey image: " << image;
        return grey;
    }
    grey.pixels = data.substr(static_cast<size_t>(header.tellg()) + 1);
    EXPECT_EQ(grey.pixels.size(), static_cast<size_t>(grey.width * grey.height)) << image;
    return grey;
}

// Every page shows what was drawn on it, black on white: nothing that a page begins with covers
// its text or its lines, on the first page or on the pages that follow.
TEST_F(CairoPdfTest, EveryPageShowsItsDrawingOnWhite) {
    const std::string path = folder_ / "pages.pdf";
    pdf_.SetPageSize(psA4);
    pdf_.SetOrientation(poPortrait);
    ASSERT_TRUE(Write(path, 3, "Zestaw nr: 1", 80, 110).ok());
    // At 96 dpi an image pixel is a canvas unit.
    for (int page = 1; page <= 3; ++page) {
        const GreyPage grey = RenderPage(path, page, 96, folder_.path());
        ASSERT_EQ(grey.width, 794) << "page " << page;
        ASSERT_EQ(grey.height, 1123) << "page " << page;
        const struct {
            const char* name;
            int x0, y0, x1, y1;
            bool inked;
        } areas[] = {
            {"text", 80, 110, 180, 130, true},
            {"line", 60, 38, 700, 43, true},
            {"top left corner", 0, 0, 40, 30, false},
            {"below the text", 0, 200, 794, 1123, false},
            {"right of the line", 750, 0, 794, 200, false},
        };
        for (const auto& area : areas) {
            const int darkest = grey.Darkest(area.x0, area.y0, area.x1, area.y1);
            if (area.inked) {
                EXPECT_LT(darkest, 64) << area.name << ", page " << page;
            } else {
                // White, but for the rasteriser's rounding where the page edge splits a pixel.
                EXPECT_GE(darkest, 250) << area.name << ", page " << page;
            }
        }
    }
}

// The same text drawn in one style after another comes out in each style: its face, and the
// rule of an underline or a strike-out, which the text's measures do not show.
TEST_F(CairoPdfTest, TheSameTextComesOutInEachStyle) {
    const struct {
        const char* name;
        FontStyle style;
        const char* face;
        bool ruled;
    } rows[] = {
        {"plain", {}, "DejaVuSans", false},
        {"underlined", {.underline = true}, "DejaVuSans", true},
        {"plain again", {}, "DejaVuSans", false},
        {"struck out", {.strikeOut = true}, "DejaVuSans", true},
        {"italic", {.italic = true}, "DejaVuSans-Oblique", false},
        {"bold", {.bold = true}, "DejaVuSans-Bold", false},
        {"bold and underlined", {.bold = true, .underline = true}, "DejaVuSans-Bold", true},
        {"plain at last", {}, "DejaVuSans", false},
    };
    constexpr int kTop = 100;
    constexpr int kRowHeight = 60;
    const std::string path = folder_ / "styles.pdf";
    pdf_.FileName = path;
    pdf_.SetPageSize(psA4);
    pdf_.SetOrientation(poPortrait);
    ASSERT_TRUE(pdf_.BeginDoc().ok());
    PageCanvas& canvas = pdf_.GetCanvas();
    canvas.font.name = "Verdana";
    canvas.font.size = 14;
    for (size_t i = 0; i < std::size(rows); ++i) {
        canvas.font.style = rows[i].style;
        canvas.TextOut(80, kTop + kRowHeight * static_cast<int32_t>(i), "Zestaw nr: 1");
    }
    ASSERT_TRUE(pdf_.EndDoc().ok());

    // The row a position in points from the page's top belongs to, or -1.
    auto rowAt = [&](double points) {
        const double units = points * 96.0 / 72.0;
        const int row = static_cast<int>(std::floor((units - kTop + 10) / kRowHeight));
        return row >= 0 && row < static_cast<int>(std::size(rows)) ? row : -1;
    };
    std::vector<std::set<std::string>> faces(std::size(rows));
    const std::string stext = RunProgram({"mutool", "draw", "-F", "stext", "-o", "-", path}).out;
    const std::regex line(
        "<line bbox=\"[-0-9.]+ ([-0-9.]+) [-0-9.]+ [-0-9.]+\"[^>]*>\\s*<font name=\"([^\"]+)\"");
    for (std::sregex_iterator it(stext.begin(), stext.end(), line), end; it != end; ++it) {
        const int row = rowAt(std::stod((*it)[1]));
        ASSERT_GE(row, 0) << it->str();
        faces[static_cast<size_t>(row)].insert((*it)[2]);
    }
    std::vector<int> rules(std::size(rows));
    const std::string trace = RunProgram({"mutool", "draw", "-F", "trace", "-o", "-", path}).out;
    const std::regex fill("<fill_path[^>]*>\\s*<moveto x=\"[-0-9.]+\" y=\"([-0-9.]+)\"");
    for (std::sregex_iterator it(trace.begin(), trace.end(), fill), end; it != end; ++it) {
        const int row = rowAt(std::stod((*it)[1]));
        if (row >= 0) ++rules[static_cast<size_t>(row)];
    }
    for (size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(faces[i], std::set<std::string>{rows[i].face}) << rows[i].name;
        EXPECT_EQ(rules[i] > 0, rows[i].ruled) << rows[i].name;
    }
}

TEST_F(CairoPdfTest, ColourReachesTheDocument) {
    const std::string path = folder_ / "colour.pdf";
    pdf_.FileName = path;
    ASSERT_TRUE(pdf_.BeginDoc().ok());
    PageCanvas& canvas = pdf_.GetCanvas();
    canvas.font.name = "Verdana";
    canvas.font.size = 8;
    canvas.TextOut(50, 50, "A");
    canvas.font.color = kRed;
    canvas.TextOut(80, 50, "B");
    canvas.font.color = kBlack;
    ASSERT_TRUE(pdf_.EndDoc().ok());
    const std::string stext = RunProgram({"mutool", "draw", "-F", "stext", "-o", "-", path}).out;
    EXPECT_NE(stext.find("color=\"#000000\" c=\"A\""), std::string::npos) << stext;
    EXPECT_NE(stext.find("color=\"#ff0000\" c=\"B\""), std::string::npos) << stext;
}

TEST_F(CairoPdfTest, MeasuresInWholeUnitsProportionalToTheFontSize) {
    PageCanvas& canvas = pdf_.GetCanvas();  // measuring needs no document
    canvas.font.name = "Verdana";
    canvas.font.size = 8;
    const int32_t small = canvas.TextWidth("Strona: 10");
    const int32_t smallHeight = canvas.TextHeight("hp");
    canvas.font.size = 16;
    EXPECT_NEAR(canvas.TextWidth("Strona: 10"), 2 * small, 2);
    EXPECT_NEAR(canvas.TextHeight("hp"), 2 * smallHeight, 2);
    EXPECT_GT(small, 0);
    EXPECT_EQ(canvas.TextWidth(""), 0);
}

// Measures stay with their font and text, in whatever order fonts and texts come: each canvas
// keeps what it laid out, and one that measured other fonts before measures as a new one does.
TEST(PangoCanvasTest, MeasuresEachFontAndTextAsAFreshCanvasDoes) {
    struct Variant {
        const char* name;
        CanvasFont font;
    };
    auto font = [](const char* family, int32_t size, FontStyle style = {}) {
        CanvasFont f;
        f.name = family;
        f.size = size;
        f.style = style;
        return f;
    };
    const Variant variants[] = {
        {"regular", font("Verdana", 12)},
        {"larger", font("Verdana", 13)},
        {"bold", font("Verdana", 12, {.bold = true})},
        {"italic", font("Verdana", 12, {.italic = true})},
        {"underlined", font("Verdana", 12, {.underline = true})},
        {"struck out", font("Verdana", 12, {.strikeOut = true})},
        {"other family", font("DejaVu Serif", 12)},
        {"red",
         [&] {
             CanvasFont f = font("Verdana", 12);
             f.color = kRed;
             return f;
         }()},
    };
    const std::string texts[] = {"Zestaw nr: 10", "mmm", "", "Ż"};
    // Width, height and whether every character shows.
    using Measure = std::tuple<int32_t, int32_t, bool>;
    auto measure = [](PageCanvas& canvas, const CanvasFont& f, const std::string& text) {
        canvas.font = f;
        return Measure{canvas.TextWidth(text), canvas.TextHeight(text), canvas.CanShow(text)};
    };
    std::map<std::pair<std::string, std::string>, Measure> fresh;
    for (const auto& v : variants) {
        for (const auto& text : texts) {
            PangoCanvas canvas;
            fresh[{v.name, text}] = measure(canvas, v.font, text);
        }
    }
    // The variants differ where a font would: otherwise this test could not tell them apart.
    auto width = [&](const std::string& variant) {
        return std::get<0>(fresh[{variant, texts[0]}]);
    };
    EXPECT_GT(width("larger"), width("regular"));
    EXPECT_GT(width("bold"), width("regular"));
    EXPECT_NE(width("other family"), width("regular"));

    PangoCanvas shared;
    for (int round = 0; round < 2; ++round) {
        for (const auto& text : texts) {
            for (const auto& v : variants) {
                EXPECT_EQ(measure(shared, v.font, text), (fresh[{v.name, text}]))
                    << v.name << ", \"" << text << "\", round " << round;
            }
        }
    }
}

TEST_F(CairoPdfTest, AFileThatCannotBeWrittenIsReportedAndLeavesNothing) {
    const std::string blocker = folder_ / "not-a-folder";
    { std::ofstream(blocker) << "x"; }
    const struct {
        std::string name;
        std::string path;
    } cases[] = {
        {"missing folder", folder_ / "missing/out.pdf"},
        {"path under a file", blocker + "/out.pdf"},
    };
    for (const auto& c : cases) {
        const Status status = Write(c.path, 1, "x");
        EXPECT_FALSE(status.ok()) << c.name;
        EXPECT_FALSE(status.message().empty()) << c.name;
        EXPECT_FALSE(std::filesystem::exists(c.path)) << c.name;
    }
    // Nothing but the blocker is left in the folder: no temporary files either.
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
        ++entries;
        EXPECT_EQ(entry.path().filename(), "not-a-folder");
    }
    EXPECT_EQ(entries, 1);
}

TEST_F(CairoPdfTest, ADocumentReplacesTheFileOnlyWhenComplete) {
    const std::string path = folder_ / "doc.pdf";
    { std::ofstream(path) << "old"; }
    ASSERT_TRUE(Write(path, 1, "nowy").ok());
    EXPECT_EQ(ReadFile(path).rfind("%PDF", 0), 0u);
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_NE(info.st_mode & S_IRGRP, 0u) << "a document is readable like any new file";
}

// A disk that fills up while the document is written: the old file of the name stays byte for
// byte and nothing is left beside it.
TEST_F(CairoPdfTest, AFailedWriteKeepsTheOldFile) {
    const std::string disk = folder_ / "disk";
    std::filesystem::create_directory(disk);
    const testing::SmallDisk smallDisk(disk);
    if (!smallDisk.mounted()) GTEST_SKIP() << smallDisk.Unavailable();
    const std::string path = disk + "/doc.pdf";
    std::string old(8000, '\0');
    for (size_t i = 0; i < old.size(); ++i) old[i] = static_cast<char>(i * 7919 % 251);
    { std::ofstream(path, std::ios::binary) << old; }
    // Many pages of text, far more than the few kilobytes left. A page may already fail to
    // begin once the disk is full; the document's end reports it.
    pdf_.FileName = path;
    Status status = pdf_.BeginDoc();
    if (status.ok()) {
        for (int page = 0; page < 60; ++page) {
            if (page > 0) static_cast<void>(pdf_.NewPage());
            PageCanvas& canvas = pdf_.GetCanvas();
            canvas.font.name = "Verdana";
            canvas.font.size = 14;
            canvas.TextOut(80, 110, "Zażółć gęślą jaźń 0123456789 " + std::to_string(page));
        }
        status = pdf_.EndDoc();
    }
    EXPECT_FALSE(status.ok());
    EXPECT_NE(status.message().find(platform::SystemReason(ENOSPC)), std::string::npos)
        << status.message();
    EXPECT_TRUE(ReadFile(path) == old) << "the old file changed";
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(disk)) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"doc.pdf"});
}

// The desktop opener gets the file name as one argument, never through a shell.
TEST(DesktopOpener, HandsTheNameOverUnchanged) {
    TempFolder folder;
    const std::string record = folder / "argv";
    const std::string script = folder / "xdg-open";
    {
        std::ofstream out(script);
        out << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << record << ".tmp'\nmv '" << record
            << ".tmp' '" << record << "'\n";
    }
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    const std::string name = folder / "it's \"my\" file; $(touch pwned) `id`.pdf";
    {
        testing::ScopedEnvironment environment;
        const char* path = std::getenv("PATH");
        environment.Set("PATH", folder.path() + ":" + (path != nullptr ? path : ""));
        static_cast<void>(platform::OpenWithDesktop(name));
    }
    for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i) usleep(10000);
    EXPECT_EQ(ReadFile(record), "1\n" + name + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));
}

}  // namespace
}  // namespace dudedur
