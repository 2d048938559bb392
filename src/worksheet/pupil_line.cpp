#include "worksheet/pupil_line.h"

#include <string>
#include <string_view>

#include "pdf/page_canvas.h"
#include "worksheet/expression_drawing.h"
#include "worksheet/text_fitting.h"
#include "worksheet/worksheet_font.h"

namespace dudedur {
namespace {

constexpr int32_t kFieldGap = 16;  // between a field's room and the next label
constexpr int32_t kLineGap = 4;    // between the two lines
constexpr int32_t kSmallestNameSize = 7;
constexpr std::string_view kNameLabel = "Imię i nazwisko: ";

// Draws the label and the pupil's name within `width`: smaller, then cut, when it must be.
void DrawName(PageCanvas& canvas, int32_t left, int32_t top, const std::string& name,
              int32_t width) {
    const int32_t size = canvas.font.size;
    const std::string line =
        FitToWidth(canvas, std::string(kNameLabel), name, "", width, kSmallestNameSize);
    canvas.TextOut(left, top, line);
    canvas.font.size = size;
}

void SetPupilLineFont(PageCanvas& canvas, const PupilLineLook& look) {
    canvas.font.name = kWorksheetFontName;
    canvas.font.size = look.fontSize;
    canvas.font.charset = kCharsetCentralEuropean;
    canvas.font.color = kBlack;
    canvas.font.style = {};
}

// A label followed by underscores reaching at least `room` beyond it.
std::string Field(PageCanvas& canvas, const std::string& label, int32_t room) {
    std::string underscores = "_";
    while (canvas.TextWidth(underscores) < room) underscores += '_';
    return label + underscores;
}

// The fields of each line, from the left.
struct PupilLines {
    std::string name;
    std::string date;
    std::string score;
};

PupilLines Lines(PageCanvas& canvas, int32_t problems, const PupilLineLook& look) {
    return {.name = Field(canvas, std::string(kNameLabel), look.nameRoom),
            .date = Field(canvas, "Data: ", look.dateRoom),
            .score = Field(canvas, "Wynik: ", look.scoreRoom) + " / " + NumberText(problems)};
}

}  // namespace

void DrawPupilLine(PageCanvas& canvas, int32_t left, int32_t top, int32_t problems,
                   const PupilLineLook& look, int32_t width, const std::string& name) {
    SetPupilLineFont(canvas, look);
    const PupilLines lines = Lines(canvas, problems, look);
    if (name.empty()) {
        canvas.TextOut(left, top, lines.name);
    } else {
        DrawName(canvas, left, top, name, width);
    }
    const int32_t second = top + canvas.TextHeight("hp") + kLineGap;
    canvas.TextOut(left, second, lines.date);
    canvas.TextOut(left + canvas.TextWidth(lines.date) + kFieldGap, second, lines.score);
}

int32_t PupilLineHeight(PageCanvas& canvas, const PupilLineLook& look) {
    SetPupilLineFont(canvas, look);
    return 2 * canvas.TextHeight("hp") + kLineGap;
}

}  // namespace dudedur
