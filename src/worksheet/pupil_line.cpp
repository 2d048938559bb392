#include "worksheet/pupil_line.h"

#include <string>

#include "pdf/page_canvas.h"
#include "worksheet/expression_drawing.h"
#include "worksheet/worksheet_font.h"

namespace dudedur {
namespace {

constexpr int32_t kFieldGap = 16;  // between a field's room and the next label
constexpr int32_t kLineGap = 4;    // between the two lines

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

PupilLines Lines(PageCanvas& canvas, int32_t problems, const PupilLineLook& look,
                 const std::string& name) {
    return {.name = name.empty() ? Field(canvas, "Imię i nazwisko: ", look.nameRoom)
                                 : "Imię i nazwisko: " + name,
            .date = Field(canvas, "Data: ", look.dateRoom),
            .score = Field(canvas, "Wynik: ", look.scoreRoom) + " / " + NumberText(problems)};
}

}  // namespace

void DrawPupilLine(PageCanvas& canvas, int32_t left, int32_t top, int32_t problems,
                   const PupilLineLook& look, const std::string& name) {
    SetPupilLineFont(canvas, look);
    const PupilLines lines = Lines(canvas, problems, look, name);
    canvas.TextOut(left, top, lines.name);
    const int32_t second = top + canvas.TextHeight("hp") + kLineGap;
    canvas.TextOut(left, second, lines.date);
    canvas.TextOut(left + canvas.TextWidth(lines.date) + kFieldGap, second, lines.score);
}

int32_t PupilLineHeight(PageCanvas& canvas, const PupilLineLook& look) {
    SetPupilLineFont(canvas, look);
    return 2 * canvas.TextHeight("hp") + kLineGap;
}

}  // namespace dudedur
