// How the page "Części arkusza" names a part of a sheet in its list: what the part asks for, in
// a line a teacher reads at a glance.
#pragma once

#include <cstddef>
#include <string>

#include "settings/sheet_plan.h"
#include "worksheet/blank_style.h"

namespace dudedur::app {

// The line of the part at `place` (from 0) in the list, such as
// "1. Dodawanie, do 20, z przekraczaniem – 6 zadań – „Oblicz.”": its operations, ranges and
// every other option of a part (settings::BelongsToPart) in which it differs from the defaults,
// its form unless it asks for the result, its number of problems and its instruction ("bez
// polecenia" when it has none) on a sheet whose blanks look as `drawnBlanks`.
std::string PartSummary(std::size_t place, const settings::PartOptions& part,
                        BlankStyle drawnBlanks);

// "1 zadanie", "3 zadania", "6 zadań".
std::string ProblemCount(int32_t problems);

}  // namespace dudedur::app
