#include "frontend/plan_fit.h"

#include <span>

#include "frontend/form_request.h"
#include "model/catalogue_index.h"
#include "model/operation_fit.h"
#include "worksheet/sheet_versions.h"

namespace dudedur {

Result<PlanFit> FitOfPlan(const settings::SheetPlan& plan, int32_t versions) {
    // The exercises of each part, or of the sheet when it has none.
    std::vector<settings::FormOptions> kinds;
    for (const settings::PartOptions& part : plan.parts) kinds.push_back(part.options);
    if (kinds.empty()) kinds.push_back(plan.options);
    const Result<WorksheetOptions> print = WorksheetOptionsFromForm(plan.options);
    if (!print.ok()) return print.status();

    std::vector<PartFit> fits;
    int64_t fewest = 0;
    for (std::size_t place = 0; place < kinds.size(); ++place) {
        const Result<GenerationOptions> generation = GenerationOptionsFromForm(kinds[place]);
        if (!generation.ok()) {
            return plan.parts.empty() ? generation.status() : ForPart(generation.status(), place);
        }
        const OperationCount count = CountByOperation(generation.value());
        fits.push_back(
            {.exercises = count.exercises,
             .rows = plan.parts.empty() ? print.value().problemsPerSet : plan.parts[place].problems,
             .withoutExercise = count.withoutExercise});
        // Only a class sheet asks whether every version has exercises of its own in each row.
        if (versions > 1) {
            const Result<Dudedur> catalogue = IndexCatalogue(generation.value());
            if (!catalogue.ok()) continue;
            const int64_t ofKind = FewestOfAKind(catalogue.value());
            if (ofKind > 0 && (fewest == 0 || ofKind < fewest)) fewest = ofKind;
        }
    }
    const WorksheetOptions& options = print.value();
    PlanFit fit{.sheet = DescribeFit(fits, !plan.parts.empty(), options.repeats, options.setCount,
                                     versions, fewest),
                .parts = {}};
    for (const PartFit& part : fits) {
        fit.parts.push_back({.exercises = part.exercises,
                             .report = DescribeFit(std::span(&part, 1), false, options.repeats,
                                                   options.setCount, versions, fewest)});
    }
    return fit;
}

}  // namespace dudedur
