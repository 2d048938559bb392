// The box that asks before a sheet is written that breaks a promise of its options (exercises
// that repeat, versions that share one, one exercise for every row): it tells what will happen and
// how to avoid it, and offers to go on or not.
#pragma once

#include <string>

class QWidget;

namespace dudedur::app {

// Shows `warning` (BrokenPromises) with a warning icon and waits: true for "Generuj mimo to",
// false for "Anuluj", Escape or the close box. "Anuluj" is the default, so that Enter writes
// nothing the teacher did not choose.
bool AskToWriteAnyway(QWidget* parent, const std::string& warning);

}  // namespace dudedur::app
