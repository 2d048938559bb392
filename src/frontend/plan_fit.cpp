/*
 * Works out the count and warnings a sheet's options give, for the window and the web page. The
 * sheet's print options are read first, then each part's form options, or the sheet's own when it
 * has no parts, become generation options. Each kind is counted by operation. DescribeFit then
 * reports once for the whole sheet and once for each part. Catalogues are indexed only when
 * versions is above 1, to find the fewest exercises of a kind, and a KnownFewest cache is reused
 * when the kinds match.
 */
#include "frontend/plan_fit.h"

#include <span>

#include "frontend/form_request.h"
#include "model/catalogue_index.h"
#include "model/operation_fit.h"
#include "worksheet/sheet_versions.h"

namespace dudedur {
namespace {

// The fewest exercises of a kind among the catalogues of `kinds`; 0 when none has a kind.
int64_t FewestAmong(const std::vector<GenerationOptions>& kinds) {
    // Starts at 0 so that the first positive count replaces it; catalogues that fail to index or
    // have none of a kind are skipped. For counts 12, 0, 7 the result is 7.
    int64_t fewest = 0;
    for (const GenerationOptions& kind : kinds) {
        const Result<Dudedur> catalogue = IndexCatalogue(kind);
        if (!catalogue.ok()) continue;
        const int64_t ofKind = FewestOfAKind(catalogue.value());
        if (ofKind > 0 && (fewest == 0 || ofKind < fewest)) fewest = ofKind;
    }
    return fewest;
}

}  // namespace

Result<PlanFit> FitOfPlan(const settings::SheetPlan& plan, int32_t versions, KnownFewest* known) {
    const Result<WorksheetOptions> print = WorksheetOptionsFromForm(plan.options);
    // Print options are checked before any generation options, so a count list without an entry is
    // reported first.
    if (!print.ok()) return print.status();
    const WorksheetOptions& options = print.value();
    // The exercises of each part, or of the sheet when it has none.
    std::vector<GenerationOptions> kinds;
    if (plan.parts.empty()) {
        const Result<GenerationOptions> generation = GenerationOptionsFromForm(plan.options);
        if (!generation.ok()) return generation.status();
        kinds.push_back(generation.value());
    }
    for (std::size_t place = 0; place < plan.parts.size(); ++place) {
        const Result<GenerationOptions> generation =
            GenerationOptionsFromForm(plan.parts[place].options);
        // The failing part's place goes with the error, so the window can say which part lacks an
        // entry.
        if (!generation.ok()) return ForPart(generation.status(), place);
        kinds.push_back(generation.value());
    }

    std::vector<PartFit> fits;
    // With parts, kinds holds one entry per part in order, so `place` indexes kinds and plan.parts
    // alike. Without parts the single kind takes its rows from the print options' problemsPerSet.
    for (std::size_t place = 0; place < kinds.size(); ++place) {
        const OperationCount count = CountByOperation(kinds[place]);
        fits.push_back(
            {.exercises = count.exercises,
             .rows = plan.parts.empty() ? options.problemsPerSet : plan.parts[place].problems,
             .withoutExercise = count.withoutExercise});
    }
    // Only a class sheet asks whether every version has exercises of its own in each row.
    int64_t fewest = 0;
    if (versions > 1) {
        // The cache is hit only when the kinds vector is exactly equal, so a change of versions
        // alone reuses it. With one version, known is neither read nor written and fewest stays 0.
        if (known != nullptr && known->kinds == kinds) {
            fewest = known->fewest;
        } else {
            fewest = FewestAmong(kinds);
            if (known != nullptr) *known = {.kinds = kinds, .fewest = fewest};
        }
    }
    PlanFit fit{.sheet = DescribeFit(fits, !plan.parts.empty(), options.repeats, options.setCount,
                                     versions, fewest),
                .parts = {}};
    // Each part is judged alone, as a one-element span marked as not in parts, with the sheet's
    // repeats, set count, versions and fewest.
    for (const PartFit& part : fits) {
        fit.parts.push_back({.exercises = part.exercises,
                             .report = DescribeFit(std::span(&part, 1), false, options.repeats,
                                                   options.setCount, versions, fewest)});
    }
    return fit;
}

}  // namespace dudedur
