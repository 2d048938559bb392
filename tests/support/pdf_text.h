// The text of a real PDF document, character by character, as mutool reads it back: where each
// character stands on its page, in the page canvas's units, its font size and whether it is red;
// and the rectangles stroked on each page.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dudedur::testing {

struct PdfCharacter {
    double x = 0;         // left edge, canvas units from the page's left edge
    double right = 0;     // right edge
    double baseline = 0;  // canvas units from the page's top edge
    double top = 0;       // of the character's cell, the font's ascent above the baseline
    double bottom = 0;    // and its descent below
    double size = 0;      // of the font, in points
    bool red = false;
    std::string text;  // one character, UTF-8
};

// One line of text: the characters that share a baseline, from left to right.
struct PdfLine {
    double baseline = 0;
    std::vector<PdfCharacter> characters;

    // The text with every run of blanks, and every gap wider than a blank, made one space, and no
    // blanks at the ends.
    std::string Text() const;
    // The text without any blank.
    std::string Compact() const;
    // Compact() with each red character in square brackets, e.g. "1)8+1=[9]".
    std::string CompactMarked() const;
    // The room left to write after `label` (blanks ignored, as in Compact()): the width from the
    // first to the last of the underscores that follow it; 0 when the line has no such label.
    double RoomAfter(std::string_view label) const;
    // Whether the line is an exercise's row: it begins with its number and ")", as "12)3+4=__".
    bool IsNumberedRow() const;
};

// A closed path of four corners stroked on a page, in canvas units.
struct PdfRectangle {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

struct PdfPage {
    double width = 0;  // canvas units
    double height = 0;
    // A character drawn again at the same place (the frame of a page that holds two sets) is
    // kept once.
    std::vector<PdfCharacter> characters;
    std::vector<PdfRectangle> rectangles;

    // The lines made of the characters whose left edge lies in [left, right), top to bottom.
    std::vector<PdfLine> Lines(double left = -1e9, double right = 1e9) const;
};

// What overlaps on `page`, each described for a test's message: two characters whose cells cross
// by more than `tolerance` units each way (on one baseline, by more than a kerning), a rectangle
// that crosses a character's cell or another rectangle. Blanks are left out. Empty when nothing
// overlaps.
std::vector<std::string> Overlaps(const PdfPage& page, double tolerance = 0.5);

// Reads every page of the document at `path` with `mutool draw -F stext`, and its rectangles with
// `mutool draw -F trace`. An unreadable document gives no pages.
std::vector<PdfPage> ReadPdfPages(const std::string& path);

// The exercise rows of a page, compacted ("1)3+6=__"), top to bottom.
std::vector<std::string> NumberedRows(const PdfPage& page);
// The text of every line of the pages, a line each.
std::string AllText(const std::vector<PdfPage>& pages);
// The sheet code in the footer of each page that has one ("Kod arkusza: 1E39-…"), in page order.
std::vector<std::string> SheetCodes(const std::vector<PdfPage>& pages);

}  // namespace dudedur::testing
