// The catalogues a sheet draws from: one for each different set of generation options among its
// parts, each part paired with its own. Made once for a definition and shared, read-only, by every
// sheet made from it (a redraw in the preview, the versions of a class sheet), on any thread.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "common/status.h"
#include "model/sweep.h"
#include "worksheet/worksheet.h"

namespace dudedur {

class Dudedur;
struct SheetDefinition;

class SheetCatalogues {
  public:
    // Indexes the catalogues of `definition`'s parts; `progress` moves once through all the sweeps.
    // Refuses when no exercise fits a part (kNoProblemFitsMessage, "Część 2: …" on a sheet in
    // parts), or none of a part's chosen operations (NoExerciseOf). Touches no shared state.
    static Result<SheetCatalogues> Index(const SheetDefinition& spec,
                                         const SweepProgress& progress = {});

    // The parts in order with their catalogues, as MakeWorksheet takes them.
    std::span<const PartSource> Parts() const { return parts_; }
    // The catalogue of each different set of generation options, in the order of first use.
    std::span<const std::shared_ptr<const Dudedur>> Catalogues() const { return catalogues_; }

  private:
    std::vector<std::shared_ptr<const Dudedur>> catalogues_;
    std::vector<PartSource> parts_;
};

// The refusal when the options leave no exercise at all (ranges the window does not offer).
inline constexpr const char* kNoProblemFitsMessage =
    "Żadne zadanie nie pasuje do wybranych opcji.\n\nZwiększ zakresy liczb lub wybierz inne "
    "działania.";

}  // namespace dudedur
