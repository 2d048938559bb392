// The line a pupil fills in above nothing else on a problem page: name, date and score.
#pragma once

#include <cstdint>
#include <string>

namespace dudedur {

class PageCanvas;

// The width the line takes at most, in canvas units: it fits beside the second set of a
// landscape page.
inline constexpr int32_t kPupilLineWidth = 440;

// Draws "Imię i nazwisko: ____  Data: ____  Wynik: ____ / P" in a small black font, its cell's
// top-left corner at (left, top), where P is the number of problems in the set; a sheet made for
// a pupil shows the pupil's name in place of the name's room. Sets the canvas font; the caller
// sets its own again before drawing anything else.
void DrawPupilLine(PageCanvas& canvas, int32_t left, int32_t top, int32_t problems,
                   const std::string& name = {});

}  // namespace dudedur
