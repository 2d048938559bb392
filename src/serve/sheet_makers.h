// The threads that make sheets for the server: as many as the machine has cores. More would only
// share the cores and hold more memory, each with the fonts and layouts its drawing keeps, while
// the workers that read and write connections need none. Work is taken in the order it was
// asked for, so that no request waits behind later ones and the slowest answers under load stay
// close to the typical.
#pragma once

#include <functional>

#include "serve/web_answer.h"

namespace dudedur::serve {

// Runs `make` on a sheet maker and waits for its answer; an exception it throws comes back here.
WebAnswer OnSheetMaker(std::function<WebAnswer()> make);

}  // namespace dudedur::serve
