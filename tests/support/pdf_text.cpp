/*
 * Runs mutool on a PDF twice and parses its output one line at a time: the stext output gives each
 * page's size and characters, and the trace output gives its stroked four-corner paths, both in
 * canvas units. ReadPdfPages must build the pages first, because ReadRectangles only adds to pages
 * that already exist. PdfPage::Lines groups characters into lines sorted by baseline, and the line
 * methods and helpers below all work on those lines. Attributes are found by string search, not by
 * an XML parser.
 */
#include "pdf_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "run_program.h"

namespace dudedur::testing {
namespace {

// Canvas units are 96 to the inch, PDF points 72.
constexpr double kUnitsPerPoint = 96.0 / 72.0;
// Characters whose baselines differ by less than this share a line.
constexpr double kBaselineTolerance = 1.0;
// A gap between two characters wider than this stands for a space.
constexpr double kWordGap = 2.0;

// The key carries a leading space, so a name matches only as a whole attribute name, never as the
// tail of a longer one; a missing attribute gives empty, and a value with no closing quote runs to
// the end of the element.
std::string Attribute(std::string_view element, std::string_view name) {
    const std::string key = " " + std::string(name) + "=\"";
    const size_t start = element.find(key);
    if (start == std::string_view::npos) return {};
    const size_t valueStart = start + key.size();
    const size_t end = element.find('"', valueStart);
    return std::string(element.substr(valueStart, end - valueStart));
}

// The UTF-8 text of one character as mutool writes it: itself, a named entity or "&#xHEX;".
std::string UnescapeXml(const std::string& text) {
    // Only a text that is exactly one of these entities is replaced; other text not starting with
    // "&#" comes back unchanged.
    static const std::pair<std::string_view, std::string_view> kEntities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : kEntities) {
        if (text == entity) return std::string(character);
    }
    if (!text.starts_with("&#")) return text;
    // A reference is hexadecimal when 'x' follows "&#"; stoul stops at the closing ';', so
    // "&#xE9;" and "&#233;" both give 233.
    const bool hex = text.size() > 2 && text[2] == 'x';
    const auto code =
        static_cast<uint32_t>(std::stoul(text.substr(hex ? 3 : 2), nullptr, hex ? 16 : 10));
    std::string utf8;
    // 233 is below 0x800, so it takes two bytes: 0xC0|(233>>6) = 0xC3 and 0x80|(233&0x3F) = 0xA9.
    if (code < 0x80) {
        utf8 += static_cast<char>(code);
    } else if (code < 0x800) {
        utf8 += static_cast<char>(0xC0 | (code >> 6));
        utf8 += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        utf8 += static_cast<char>(0xE0 | (code >> 12));
        utf8 += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        utf8 += static_cast<char>(0xF0 | (code >> 18));
        utf8 += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        utf8 += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (code & 0x3F));
    }
    return utf8;
}

// The n-th number of a list such as a quad's "x0 y0 x1 y1 …".
double NumberAt(const std::string& list, int n) {
    size_t position = 0;
    // Skips n single spaces, so the list needs at least n+1 numbers separated by one space each; n
    // = 2 gives the third.
    for (int i = 0; i < n; ++i) position = list.find(' ', position) + 1;
    return std::stod(list.substr(position));
}

bool IsBlank(const PdfCharacter& character) {
    return character.text == " " || character.text == "\t" || character.text.empty();
}

// Adds to `pages` the rectangles that `mutool draw -F trace` finds stroked on each: a stroked
// path of a move, three lines and a close.
void ReadRectangles(const std::string& path, std::vector<PdfPage>& pages) {
    // When mutool fails, the pages keep their characters and get no rectangles.
    const ProgramRun run = RunProgram({"mutool", "draw", "-q", "-F", "trace", "-o", "-", path});
    if (run.exitStatus != 0) return;
    // Counts <page elements from 1, so page - 1 indexes the pages built from the stext output.
    std::size_t page = 0;
    bool inStroke = false;
    bool closed = false;
    std::vector<std::pair<double, double>> corners;
    std::string_view rest = run.out;
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        // Trace lines are indented, so leading spaces are dropped before starts_with; a line of
        // only spaces becomes empty.
        line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
        if (line.starts_with("<page ")) {
            ++page;
        } else if (line.starts_with("<stroke_path ")) {
            inStroke = true;
            closed = false;
            corners.clear();
        } else if (inStroke && (line.starts_with("<moveto ") || line.starts_with("<lineto "))) {
            corners.emplace_back(std::stod(Attribute(line, "x")) * kUnitsPerPoint,
                                 std::stod(Attribute(line, "y")) * kUnitsPerPoint);
        } else if (inStroke && line.starts_with("<closepath")) {
            closed = true;
        } else if (line.starts_with("</stroke_path>")) {
            inStroke = false;
            // Only a closed path of exactly four points counts, and only on a page that stext also
            // reported.
            if (!closed || corners.size() != 4 || page == 0 || page > pages.size()) continue;
            // The sentinels give way to the first corner, so the rectangle is the four points'
            // bounding box, whatever order they were drawn in.
            PdfRectangle rectangle{1e9, 1e9, -1e9, -1e9};
            for (const auto& [x, y] : corners) {
                rectangle.left = std::min(rectangle.left, x);
                rectangle.right = std::max(rectangle.right, x);
                rectangle.top = std::min(rectangle.top, y);
                rectangle.bottom = std::max(rectangle.bottom, y);
            }
            pages[page - 1].rectangles.push_back(rectangle);
        }
    }
}

}  // namespace

std::string PdfLine::Text() const {
    std::string text;
    // A blank only sets a pending space, and only once text has begun, so leading blanks vanish, a
    // run gives one space, and trailing blanks are never written.
    bool pendingSpace = false;
    double lastRight = 0;
    for (const PdfCharacter& character : characters) {
        if (IsBlank(character)) {
            pendingSpace = !text.empty();
            continue;
        }
        // A gap with no blank also becomes a space: a right edge at 100 followed by a left edge at
        // 103 leaves 3 units, which is more than kWordGap.
        if (pendingSpace || (!text.empty() && character.x - lastRight > kWordGap)) text += ' ';
        pendingSpace = false;
        text += character.text;
        lastRight = character.right;
    }
    return text;
}

std::string PdfLine::Compact() const {
    std::string text;
    for (const PdfCharacter& character : characters) {
        if (!IsBlank(character)) text += character.text;
    }
    return text;
}

std::string PdfLine::CompactMarked() const {
    std::string text;
    bool inRed = false;
    for (const PdfCharacter& character : characters) {
        if (IsBlank(character)) continue;
        // A bracket is written only where redness changes, so a red run shares one pair: "1)8+1="
        // followed by a red "10" gives "1)8+1=[10]"; a red end is closed after the loop.
        if (character.red != inRed) text += character.red ? '[' : ']';
        inRed = character.red;
        text += character.text;
    }
    if (inRed) text += ']';
    return text;
}

double PdfLine::RoomAfter(std::string_view label) const {
    std::string compact;
    std::vector<std::size_t> at;  // the character each byte of `compact` comes from
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (IsBlank(characters[i])) continue;
        compact += characters[i].text;
        // A character of several UTF-8 bytes fills several slots of `at` with its index, so any
        // byte offset leads back to its character.
        at.resize(compact.size(), i);
    }
    std::string wanted;
    for (const char c : label) {
        if (c != ' ') wanted += c;
    }
    const std::size_t found = compact.find(wanted);
    // An empty label must be refused, because finding an empty string succeeds at 0.
    if (found == std::string::npos || wanted.empty()) return 0;
    // Starts after the character holding the label's last byte, skips blanks, then counts the
    // underscores.
    std::size_t i = at[found + wanted.size() - 1] + 1;
    while (i < characters.size() && IsBlank(characters[i])) ++i;
    const std::size_t first = i;
    while (i < characters.size() && characters[i].text == "_") ++i;
    if (i == first) return 0;
    // From the first underscore's left edge to the last one's right edge: x 200 to right edge 230
    // gives 30 units.
    return characters[i - 1].right - characters[first].x;
}

std::vector<PdfLine> PdfPage::Lines(double left, double right) const {
    std::vector<PdfCharacter> chosen;
    for (const PdfCharacter& character : characters) {
        if (character.x >= left && character.x < right) chosen.push_back(character);
    }
    std::stable_sort(chosen.begin(), chosen.end(),
                     [](const auto& a, const auto& b) { return a.baseline < b.baseline; });
    std::vector<PdfLine> lines;
    for (const PdfCharacter& character : chosen) {
        // Each character is compared with the baseline of its line's first character, not with its
        // neighbour's: baselines 100.0, 100.6 and 101.2 make two lines, because 101.2 lies 1.2
        // from 100.0.
        if (lines.empty() ||
            std::abs(character.baseline - lines.back().baseline) >= kBaselineTolerance) {
            lines.push_back({character.baseline, {}});
        }
        lines.back().characters.push_back(character);
    }
    for (PdfLine& line : lines) {
        // Stable sorts keep characters with an equal x in baseline order.
        std::stable_sort(line.characters.begin(), line.characters.end(),
                         [](const auto& a, const auto& b) { return a.x < b.x; });
    }
    return lines;
}

std::vector<std::string> Overlaps(const PdfPage& page, double tolerance) {
    // Neighbours on one baseline may overlap by a font's kerning ("r." in the footer).
    constexpr double kKerning = 2.0;
    // Characters and rectangles share one box type, so every pair is compared once, in quadratic
    // time.
    struct Box {
        double left, top, right, bottom;
        std::string what;
        double baseline = -1;  // none for a rectangle
    };
    std::vector<Box> boxes;
    for (const PdfCharacter& c : page.characters) {
        if (IsBlank(c)) continue;
        boxes.push_back({c.x, c.top, c.right, c.bottom,
                         "\"" + c.text + "\" at (" + std::to_string(c.x) + ", " +
                             std::to_string(c.baseline) + ")",
                         c.baseline});
    }
    for (const PdfRectangle& r : page.rectangles) {
        boxes.push_back(
            {r.left, r.top, r.right, r.bottom,
             "rectangle at (" + std::to_string(r.left) + ", " + std::to_string(r.top) + ")"});
    }
    std::vector<std::string> overlaps;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const Box& a = boxes[i];
            const Box& b = boxes[j];
            // Characters are pushed before rectangles and j comes after i, so a rectangle as `a`
            // only meets rectangles; oneLine can hold only for two characters.
            const bool oneLine = a.baseline >= 0 && std::abs(a.baseline - b.baseline) < 0.01;
            const bool across = std::min(a.right, b.right) - std::max(a.left, b.left) >
                                (oneLine ? std::max(tolerance, kKerning) : tolerance);
            const bool down = std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > tolerance;
            if (across && down) overlaps.push_back(a.what + " and " + b.what);
        }
    }
    return overlaps;
}

std::vector<PdfPage> ReadPdfPages(const std::string& path) {
    const ProgramRun run = RunProgram({"mutool", "draw", "-q", "-F", "stext", "-o", "-", path});
    std::vector<PdfPage> pages;
    if (run.exitStatus != 0) return pages;
    std::string_view rest = run.out;
    // A <font> element sets the size for the characters that follow it, up to the next <font>.
    double fontSize = 0;
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        if (line.starts_with("<font ")) {
            fontSize = std::stod(Attribute(line, "size"));
        } else if (line.starts_with("<page ")) {
            PdfPage page;
            // Points times 4/3: a width of 72 points becomes 96 canvas units.
            page.width = std::stod(Attribute(line, "width")) * kUnitsPerPoint;
            page.height = std::stod(Attribute(line, "height")) * kUnitsPerPoint;
            pages.push_back(page);
        } else if (line.starts_with("<char ") && !pages.empty()) {
            PdfCharacter character;
            character.x = std::stod(Attribute(line, "x")) * kUnitsPerPoint;
            // Of the quad's numbers, index 2 (x1) is taken as the right edge, index 1 (y0) as the
            // top and index 5 (y2) as the bottom.
            character.right = NumberAt(Attribute(line, "quad"), 2) * kUnitsPerPoint;
            character.baseline = std::stod(Attribute(line, "y")) * kUnitsPerPoint;
            const std::string quad = Attribute(line, "quad");
            character.top = NumberAt(quad, 1) * kUnitsPerPoint;
            character.bottom = NumberAt(quad, 5) * kUnitsPerPoint;
            character.size = fontSize;
            character.red = Attribute(line, "color") == "#ff0000";
            character.text = UnescapeXml(Attribute(line, "c"));
            std::vector<PdfCharacter>& characters = pages.back().characters;
            // A character with the same text as an earlier one on the page, within 0.01 units in
            // both x and baseline, is skipped.
            const bool drawnAgain =
                std::any_of(characters.begin(), characters.end(), [&](const auto& earlier) {
                    return earlier.text == character.text &&
                           std::abs(earlier.x - character.x) < 0.01 &&
                           std::abs(earlier.baseline - character.baseline) < 0.01;
                });
            if (!drawnAgain) characters.push_back(character);
        }
    }
    // Runs after the text pass, because ReadRectangles skips any page beyond those already built.
    ReadRectangles(path, pages);
    return pages;
}

bool PdfLine::IsNumberedRow() const {
    const std::string text = Compact();
    const std::size_t label = text.find(')');
    // The ')' must be at index 1 or 2 and be the first non-digit: "12)3+4=__" passes, but "a)1"
    // and "123)4" do not.
    return label != std::string::npos && label > 0 && label <= 2 &&
           text.find_first_not_of("0123456789") == label;
}

std::vector<std::string> NumberedRows(const PdfPage& page) {
    std::vector<std::string> rows;
    // The lines span the whole page, so rows of two sets that share a baseline come out as one
    // line.
    for (const PdfLine& line : page.Lines()) {
        if (line.IsNumberedRow()) rows.push_back(line.Compact());
    }
    return rows;
}

std::string AllText(const std::vector<PdfPage>& pages) {
    std::string text;
    for (const PdfPage& page : pages) {
        for (const PdfLine& line : page.Lines()) text += line.Text() + "\n";
    }
    return text;
}

std::vector<std::string> SheetCodes(const std::vector<PdfPage>& pages) {
    const std::string label = "Kod arkusza: ";
    std::vector<std::string> codes;
    for (const PdfPage& page : pages) {
        for (const PdfLine& line : page.Lines()) {
            const std::string text = line.Text();
            const std::size_t at = text.find(label);
            if (at == std::string::npos) continue;
            const std::size_t begin = at + label.size();
            // The code runs to the next space, or to the line's end when there is none, because
            // substr clamps the length; only the first label on a line is read.
            codes.push_back(text.substr(begin, text.find(' ', begin) - begin));
        }
    }
    return codes;
}

}  // namespace dudedur::testing
