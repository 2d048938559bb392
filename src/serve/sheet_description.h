// A version of a sheet as the page needs it to show it: its code and address, its pages and their
// size, where each exercise stands on its page (for clicks that draw another), and its warnings.
#pragma once

#include <string>
#include <vector>

namespace dudedur {
struct Worksheet;
}

namespace dudedur::serve {

// The sheet's address on the server: "/kod/" and the code.
std::string SheetAddress(const std::string& code);

// The JSON object of `version` with `code`:
//   {"kod":…,"adres":"/kod/…","strony":N,"stronaOdpowiedzi":N,"szerokosc":W,"wysokosc":H,
//    "wiersze":[{"strona":1,"zestaw":0,"wiersz":0,"x":…,"y":…,"szer":…,"wys":…},…],
//    "ostrzezenia":[…]}
// with the page's size in points and each exercise's band (ProblemRowPlaces) as fractions of the
// page's width and height, page by page. Without the closing brace when `open`, so that a caller
// can add members.
std::string DescribeVersion(const Worksheet& version, const std::string& code,
                            const std::vector<std::string>& warnings, bool open = false);

}  // namespace dudedur::serve
