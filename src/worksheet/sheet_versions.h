// Versions of one sheet for a class: the same options, other exercises, and every version as hard
// as the first. Row j of set i has the same kind of exercise in every version (RowKind): the
// numbers differ, the difficulty does not, so a pupil cannot be given all the easy ones while a
// neighbour gets all the hard ones.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "model/zestaw.h"
#include "worksheet/worksheet.h"

namespace dudedur {

class RandomSource;

// What makes two rows the same kind of exercise: the part (and so the form and the catalogue),
// the catalogue group (the operation pair), the bracket mode, whether a step crosses a ten, and
// where the blank stands after it was moved to where one number fits.
struct RowKind {
    int32_t part = 0;
    int32_t group = 0;
    int32_t bracketMode = 0;
    bool crossesTen = false;
    BlankPosition blank = kBlankResult;

    friend bool operator==(const RowKind&, const RowKind&) = default;
};

RowKind KindOf(const WorksheetRow& row);

// `count` versions of a sheet: `first` itself, then each further one drawn from `random` after
// the ones before it. Every row of a further version is drawn from the group of the same row of
// `first`, among the problems of its kind, in this order of preference:
//   1. a problem that no version before shows in that row and that the repeats scope of the
//      sheet's options allows in the version;
//   2. one that no version before shows in that row (the scope gives way: `repeatsRanOut`);
//   3. one that the scope allows, though a version before shows it in that row;
//   4. any problem of the kind (the row of `first` is one).
// Per row, the draws: up to kVersionRowTries problems of the group at random (InRange over the
// group), the first of the first preference taken; when none is, the group's problems of the kind
// are listed in catalogue order and one of the best preference found is drawn from them (InRange
// over that list). A comparison row then draws its sign and number as the first version's rows
// do (DrawRowForm, row_form.h); any other row takes its blank from the row of `first`, without a
// draw. Nothing else is drawn, so version v depends only on `first`, `random`'s state and v.
// `parts` are the parts `first` was drawn from, with their catalogues.
inline constexpr int32_t kVersionRowTries = 64;
std::vector<Worksheet> MakeVersions(const Worksheet& first, std::span<const PartSource> parts,
                                    int32_t count, RandomSource& random);

// The fewest exercises that any kind of row with its blank at the result (RowKind) has in
// `catalogue`, among the kinds it holds at all: when a class has more versions than this, some
// versions may share an exercise in a row of that kind. Zero for an empty catalogue.
int64_t FewestOfAKind(const Dudedur& catalogue);

}  // namespace dudedur
