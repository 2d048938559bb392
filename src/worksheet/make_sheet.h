// A sheet made from its definition and its draw: every version with the code that makes it again.
// The draw is all the randomness a sheet has, so the same definition and draw make the same sheet
// in the window, its preview, the command line and from a code.
#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "worksheet/row_redraw.h"
#include "worksheet/sheet_catalogues.h"
#include "worksheet/sheet_definition.h"
#include "worksheet/worksheet.h"

namespace dudedur {

class RandomSource;

// The randomness of a sheet: the seed its exercises are drawn from, and the exercises of its
// first version drawn anew after it, in the order they were.
struct SheetDraw {
    uint64_t seed = 0;
    std::vector<RowRedraw> redraws = {};
    // Made again from a code: only that version (from 0) is made, and it carries that code,
    // which may say more than the definition does (a part's own instruction, whose text no code
    // holds). Every version otherwise.
    struct FromCode {
        int32_t version = 0;
        std::string code = {};

        friend bool operator==(const FromCode&, const FromCode&) = default;
    };
    std::optional<FromCode> fromCode = {};

    friend bool operator==(const SheetDraw&, const SheetDraw&) = default;
};

// The seed of a new sheet, drawn from `random`: below 2^32, which keeps the sheet's code short.
uint64_t NewSheetSeed(RandomSource& random);

// The draw of a sheet made from a run's seed on the command line: one person's sheet is drawn
// from that seed itself, as it always was; a class sheet from a seed drawn from it (NewSheetSeed).
SheetDraw DrawForRunSeed(const SheetDefinition& spec, uint64_t runSeed);

struct MadeSheet {
    SheetDefinition spec;
    // The redraws that changed an exercise: a redraw whose group has no other exercise is left
    // out, so that the codes hold only what matters.
    SheetDraw draw;
    // Every version in order (one for one person), each headed by its group or carrying its
    // pupil. A class sheet's versions carry their codes, printed on their pages.
    std::vector<Worksheet> versions = {};
    // The code of each version, in order; one person's sheet has one too, printed only on the
    // command line. Empty for a sheet no code can hold (more redraws than kMaxCodedRedraws).
    std::vector<std::string> codes = {};
    // What the sheet was drawn from, for the preview's redraws.
    std::shared_ptr<const SheetCatalogues> catalogues = nullptr;

    // Whether exercises had to repeat although the options forbid repeats.
    bool RepeatsRanOut() const;
};

// Makes the sheet of `definition` and `draw` from `catalogues` (SheetCatalogues::Index of the same
// definition), dated `documentTime`. The first version is drawn as MakeWorksheet draws a sheet from
// RandomSource(draw.seed); its redraws are then drawn anew in order by RedrawRow from the same
// source; then the other versions by MakeVersions from the same source, following the first. A
// pupil's sheet always has the pupil line. Takes no other random number and touches no shared
// state.
MadeSheet MakeSheet(const SheetDefinition& spec, const SheetDraw& draw,
                    std::shared_ptr<const SheetCatalogues> catalogues, std::time_t documentTime);

}  // namespace dudedur
