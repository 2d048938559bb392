// The count a sheet's options give, as the window shows it while they change ("Pasujących zadań:
// 36 · 22"), worked out whole: for the window at each change and for the web page.
#pragma once

#include <cstdint>
#include <vector>

#include "common/status.h"
#include "model/generation_options.h"
#include "settings/sheet_plan.h"
#include "worksheet/sheet_fit.h"

namespace dudedur {

struct PlanFit {
    // The sheet's count with its warnings (DescribeFit).
    FitReport sheet;
    // Each part's own, in order; the sheet's one kind when it has no parts.
    struct Part {
        int64_t exercises = 0;
        FitReport report;
    };
    std::vector<Part> parts;
};

// The fewest exercises of a kind (FewestOfAKind) among the catalogues of `kinds`, the parts' or
// the sheet's. Finding it indexes and walks each catalogue (some 20 ms for the heaviest options),
// so a front end that counts at every change keeps it, and the number of groups or pupils may
// change without finding it again.
struct KnownFewest {
    std::vector<GenerationOptions> kinds;
    int64_t fewest = 0;

    friend bool operator==(const KnownFewest&, const KnownFewest&) = default;
};

// The count of `plan` for a sheet of `versions` versions (1 for one person, the groups or the
// pupils of a class): each part's exercises, its rows in a set, the repeats scope and sets of the
// sheet's print options, and for a class sheet the fewest exercises of a kind among the parts'
// catalogues. Fails, as the window shows no count then, with the reason of a list without an
// entry (GenerationOptionsFromForm, WorksheetOptionsFromForm). With `known`, a class sheet takes
// the fewest of a kind from it when found for the same exercise options, and keeps there the one
// it finds otherwise.
Result<PlanFit> FitOfPlan(const settings::SheetPlan& plan, int32_t versions,
                          KnownFewest* known = nullptr);

}  // namespace dudedur
