// The window's options as the page builds its controls from them (`GET /api/opcje`): the option
// table (settings/form_options.h) in its order, with the page of the window each is on, and the
// limits of a class and of a sheet in parts.
#pragma once

#include <string>

namespace dudedur::serve {

// {"opcje":[{"klucz":…,"sekcja":…,"strona":"Ustawienia"|"Więcej opcji","etykieta":…,
//  "rodzaj":"pole"|"lista"|"liczba"|"liczby","pozycje":[…],"domyslna":…,"od":…,"do":…},…],
//  "teksty":{…},"limity":{…}}. The options of who a sheet is for are left out: the page gives
// groups and a class list with the request.
std::string OptionTableJson();

}  // namespace dudedur::serve
