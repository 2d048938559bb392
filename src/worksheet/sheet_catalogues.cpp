/*
 * Builds, for a sheet definition, the catalogue each part draws from, indexing one catalogue per
 * distinct set of generation options and reusing it for later parts with equal options. Parts are
 * handled in order; each either finds its options among those already indexed or indexes them,
 * reporting progress scaled across all parts. A part is refused when its catalogue is empty or
 * leaves a chosen operation without any exercise. Each accepted part is then paired with its
 * catalogue and its form, count and instruction.
 */
#include "worksheet/sheet_catalogues.h"

#include <string>

#include "model/catalogue.h"
#include "model/catalogue_index.h"
#include "model/operation_fit.h"
#include "worksheet/sheet_definition.h"
#include "worksheet/sheet_fit.h"

namespace dudedur {

Result<SheetCatalogues> SheetCatalogues::Index(const SheetDefinition& spec,
                                               const SweepProgress& progress) {
    SheetCatalogues made;
    std::vector<const GenerationOptions*> indexed;
    const auto sweeps = static_cast<int32_t>(spec.parts.size());
    for (std::size_t p = 0; p < spec.parts.size(); ++p) {
        const SheetPart& part = spec.parts[p];
        const Dudedur* catalogue = nullptr;
        for (std::size_t i = 0; i < indexed.size(); ++i) {
            // `indexed` and `catalogues_` grow together, so entry i of one matches entry i of the
            // other.
            if (*indexed[i] == part.generation) catalogue = made.catalogues_[i].get();
        }
        if (catalogue == nullptr) {
            SweepProgress partProgress;
            if (progress) {
                const auto done = static_cast<int32_t>(p);
                // The part's sweep is placed after the earlier parts' sweeps: with 3 parts, p = 1,
                // maximum 100 and position 40, the overall progress is 140 of 300.
                partProgress = [&progress, done, sweeps](int32_t position, int32_t maximum) {
                    progress(done * maximum + position, sweeps * maximum);
                };
            }
            Result<Dudedur> indexedOne = IndexCatalogue(part.generation, partProgress);
            if (!indexedOne.ok()) {
                // On a sheet in parts, ForPart names the part that failed.
                return spec.inParts ? ForPart(indexedOne.status(), p) : indexedOne.status();
            }
            // The catalogue lives on the heap, so the raw pointer kept in `parts_` stays valid as
            // `catalogues_` grows and when the result is moved or copied.
            auto built = std::make_shared<const Dudedur>(std::move(indexedOne).value());
            made.catalogues_.push_back(built);
            indexed.push_back(&part.generation);
            catalogue = built.get();
        }
        if (catalogue->ProblemCount() == 0) {
            const Status none = Status::Refusal(kNoProblemFitsMessage);
            return spec.inParts ? ForPart(none, p) : none;
        }
        // A chosen operation that no exercise fits would leave its rows to the others.
        std::vector<OperType> held;
        // Collects the operation pair of each group, which is what the check for operations
        // without an exercise compares against.
        for (int32_t g = 0; g < catalogue->GroupCount(); ++g)
            held.push_back(catalogue->GroupPair(g));
        if (const std::vector<int32_t> missing = OperationsWithoutExercise(part.generation, held);
            !missing.empty()) {
            const Status none =
                Status::Refusal(NoExerciseOf(missing.front()) +
                                ".\n\nZwiększ zakres liczb albo zmień najmniejszą "
                                "liczbę, najmniejszy wynik lub tabliczkę mnożenia.");
            return spec.inParts ? ForPart(none, p) : none;
        }
        made.parts_.push_back({.catalogue = catalogue,
                               .part = {.threeArguments = part.generation.threeArguments,
                                        .form = part.form,
                                        .problems = part.problems,
                                        .instruction = part.instruction}});
    }
    return made;
}

}  // namespace dudedur
