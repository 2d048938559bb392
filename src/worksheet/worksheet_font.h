// The font every text of a worksheet is drawn in; the system's font configuration picks the
// nearest installed face (DejaVu Sans on a plain Debian).
#pragma once

namespace dudedur {

inline constexpr const char* kWorksheetFontName = "Verdana";

// Every character a worksheet prints: a font that lacks any of them would draw empty boxes.
inline constexpr const char* kWorksheetCharacters =
    "Zestaw nr: 0123456789 ()+-•:=_ Strona Odpowiedzi do zadań Dudedur ąćęłńóśźżĄĆĘŁŃÓŚŹŻ";

}  // namespace dudedur
