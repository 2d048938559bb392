#include "worksheet/pupil_line.h"

#include <string>

#include "pdf/page_canvas.h"
#include "worksheet/expression_drawing.h"
#include "worksheet/worksheet_font.h"

namespace dudedur {
namespace {

constexpr int32_t kFontSize = 9;
constexpr int32_t kFieldGap = 12;  // between a field's room and the next label

}  // namespace

void DrawPupilLine(PageCanvas& canvas, int32_t left, int32_t top, int32_t problems,
                   const std::string& name) {
    canvas.font.name = kWorksheetFontName;
    canvas.font.size = kFontSize;
    canvas.font.charset = kCharsetCentralEuropean;
    canvas.font.color = kBlack;
    canvas.font.style = {};

    // Each field: its label, then underscores as the room to write; the score ends in "/ P".
    const std::string fields[] = {
        name.empty() ? "Imię i nazwisko: __________________" : "Imię i nazwisko: " + name,
        "Data: __________",
        "Wynik: _____ / " + NumberText(problems),
    };
    int32_t x = left;
    for (const std::string& field : fields) {
        canvas.TextOut(x, top, field);
        x += canvas.TextWidth(field) + kFieldGap;
    }
}

}  // namespace dudedur
