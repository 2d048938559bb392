// The limits of a sheet that every layer holds: the settings file and a sheet file read them,
// the window's controls offer them, the command line states them, and the sheet's definition is
// refused beyond them (worksheet/sheet_definition.h).
#pragma once

#include <cstdint>

namespace dudedur {

inline constexpr int32_t kMaxSheetParts = 4;
// The rows a set holds at most, its parts together.
inline constexpr int32_t kMaxRowsPerSet = 18;
// In large print, its parts together.
inline constexpr int32_t kMaxLargePrintRows = 10;
constexpr int32_t MaxRowsPerSet(bool largePrint) {
    return largePrint ? kMaxLargePrintRows : kMaxRowsPerSet;
}
// The rows of a part that does not say how many it has: three such parts fill a set.
inline constexpr int32_t kDefaultPartProblems = 6;

// A class sheet: groups "Grupa A" to "Grupa F", or a version for each pupil of a list.
inline constexpr int32_t kLeastGroups = 2;
inline constexpr int32_t kMostGroups = 6;
inline constexpr int32_t kMostPupils = 60;
// In characters as a reader counts them (a letter and the marks on it are one), surrounding
// blanks dropped.
inline constexpr int32_t kLongestPupilName = 60;

}  // namespace dudedur
