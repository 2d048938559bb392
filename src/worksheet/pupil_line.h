// The lines a pupil fills in on a problem page: name, date and score.
#pragma once

#include <cstdint>
#include <string>

namespace dudedur {

class PageCanvas;

// How the pupil's lines are printed: the font size in points, and the room left to write each
// field in, in canvas units (96 to the inch).
struct PupilLineLook {
    int32_t fontSize;
    int32_t nameRoom;
    int32_t dateRoom;
    int32_t scoreRoom;
};
// Above a set's rows in normal print: 53 mm for the name, 26 mm for the date.
inline constexpr PupilLineLook kPupilLine{10, 200, 100, 40};
// Above the rows in large print: 74 mm for the name, 37 mm for the date.
inline constexpr PupilLineLook kLargePupilLine{14, 280, 140, 56};

// Draws "Imię i nazwisko: ____" and under it "Data: ____  Wynik: ____ / P" in a black font, the
// first line's cell's top-left corner at (left, top), where P is the number of problems in the
// set; each room is a run of underscores at least as wide as the look asks. A sheet made for a
// pupil shows the pupil's name in place of the name's room, in a smaller font where the line
// would be wider than `width` canvas units, and cut short with "…" where even that is too wide.
// Sets the canvas font; the caller sets its own again before drawing anything else.
void DrawPupilLine(PageCanvas& canvas, int32_t left, int32_t top, int32_t problems,
                   const PupilLineLook& look, int32_t width, const std::string& name = {});

// How far the two lines reach down from their top. Sets the canvas font as DrawPupilLine does.
int32_t PupilLineHeight(PageCanvas& canvas, const PupilLineLook& look);

}  // namespace dudedur
