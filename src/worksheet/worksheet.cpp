#include "worksheet/worksheet.h"

#include <algorithm>
#include <map>

#include "model/blank_position.h"
#include "model/catalogue.h"
#include "model/problem_draw.h"
#include "model/random.h"

namespace dudedur {
namespace {

BlankPosition ChooseBlank(RandomSource& random, bool missingArgument, bool threeArguments) {
    if (!missingArgument) return kBlankResult;
    return threeArguments ? random.InRange(1, 3) : random.InRange(2, 3);
}

// What a catalogue keeps while the sets are drawn: its repeats scope and its entry of the set
// being drawn.
struct CatalogueDraws {
    RepeatGuard guard;
    Zestaw zestaw;
};

}  // namespace

Worksheet MakeWorksheet(std::span<const PartSource> parts, const WorksheetOptions& options,
                        std::time_t documentTime, RandomSource& random) {
    Worksheet worksheet{.options = options,
                        .parts = {},
                        .documentTime = documentTime,
                        .sets = {},
                        .repeatsRanOut = false};
    worksheet.options.problemsPerSet = 0;
    std::map<Dudedur*, CatalogueDraws> catalogues;
    for (const PartSource& source : parts) {
        worksheet.parts.push_back(source.part);
        worksheet.options.problemsPerSet += source.part.problems;
        if (catalogues
                .try_emplace(source.catalogue,
                             CatalogueDraws{RepeatGuard(options.repeats), Zestaw{}})
                .second) {
            source.catalogue->ClearSets();
        }
    }
    for (int32_t i = 0; i < options.setCount; ++i) {
        for (auto& [catalogue, draws] : catalogues) {
            draws.guard.StartSet();
            draws.zestaw.Clear();
        }
        WorksheetSet set;
        for (int32_t p = 0; p < static_cast<int32_t>(parts.size()); ++p) {
            const WorksheetPart& part = parts[p].part;
            CatalogueDraws& draws = catalogues.at(parts[p].catalogue);
            for (int32_t j = 0; j < part.problems; ++j) {
                const Dudedur::Drawn drawn = draws.guard.Draw(*parts[p].catalogue, random);
                const BlankPosition blank = UniqueBlank(
                    drawn.problem,
                    ChooseBlank(random, part.form == ExerciseForm::kArgument, part.threeArguments),
                    part.threeArguments);
                set.rows.push_back({.problem = drawn.problem,
                                    .group = drawn.group,
                                    .index = drawn.index,
                                    .blank = blank,
                                    .part = p,
                                    .sign = ComparisonSign::kNone,
                                    .compared = 0});
                draws.zestaw.Add(drawn.group, drawn.index, blank);
            }
        }
        for (auto& [catalogue, draws] : catalogues) catalogue->AddSet(draws.zestaw);
        worksheet.sets.push_back(std::move(set));
    }
    worksheet.repeatsRanOut =
        std::any_of(catalogues.begin(), catalogues.end(),
                    [](const auto& entry) { return entry.second.guard.RanOut(); });
    return worksheet;
}

Worksheet MakeWorksheet(Dudedur& catalogue, const WorksheetOptions& options, bool threeArguments,
                        std::time_t documentTime, RandomSource& random) {
    const PartSource part{.catalogue = &catalogue,
                          .part = {.threeArguments = threeArguments,
                                   .form = options.form,
                                   .problems = options.problemsPerSet,
                                   .instruction = {}}};
    return MakeWorksheet(std::span(&part, 1), options, documentTime, random);
}

}  // namespace dudedur
