/*
 * Builds a worksheet by making all of its random choices up front: for every set, each part in
 * turn draws its rows from its catalogue through a repeats guard, then draws each row's form.
 * Parts that share a catalogue share one guard, so its scope spans those parts. The one-part
 * overload wraps its catalogue and options in a single part and delegates.
 */
#include "worksheet/worksheet.h"

#include <algorithm>
#include <map>

#include "model/catalogue.h"
#include "model/problem_draw.h"
#include "model/random.h"
#include "worksheet/row_form.h"

namespace dudedur {

Worksheet MakeWorksheet(std::span<const PartSource> parts, const WorksheetOptions& options,
                        std::time_t documentTime, RandomSource& random) {
    Worksheet worksheet{.options = options,
                        .parts = {},
                        .documentTime = documentTime,
                        .sets = {},
                        .repeatsRanOut = false};
    // Recomputed as the sum of the parts' problems: parts of 10 and 5 give 15, whatever the
    // caller's options held.
    worksheet.options.problemsPerSet = 0;
    // A repeats scope for each catalogue, which the parts drawn from it share.
    std::map<const Dudedur*, RepeatGuard> guards;
    for (const PartSource& source : parts) {
        worksheet.parts.push_back(source.part);
        worksheet.options.problemsPerSet += source.part.problems;
        // try_emplace keeps the first guard made for a catalogue, so a later part drawing from it
        // reuses that scope.
        guards.try_emplace(source.catalogue, options.repeats);
    }
    for (int32_t i = 0; i < options.setCount; ++i) {
        // Every guard gets StartSet before the set's first draw, in map order.
        for (auto& [catalogue, guard] : guards) guard.StartSet();
        WorksheetSet set;
        for (int32_t p = 0; p < static_cast<int32_t>(parts.size()); ++p) {
            const WorksheetPart& part = parts[p].part;
            RepeatGuard& guard = guards.at(parts[p].catalogue);
            for (int32_t j = 0; j < part.problems; ++j) {
                const Dudedur::Drawn drawn = guard.Draw(*parts[p].catalogue, random);
                const RowForm form =
                    DrawRowForm(drawn.problem, part.form, part.threeArguments, random);
                set.rows.push_back({.problem = drawn.problem,
                                    .group = drawn.group,
                                    .index = drawn.index,
                                    .blank = form.blank,
                                    .part = p,
                                    .sign = form.sign,
                                    .compared = form.compared});
            }
        }
        worksheet.sets.push_back(std::move(set));
    }
    // True when any catalogue's guard ran out, not only the one drawn from last.
    worksheet.repeatsRanOut = std::any_of(guards.begin(), guards.end(),
                                          [](const auto& entry) { return entry.second.RanOut(); });
    return worksheet;
}

Worksheet MakeWorksheet(const Dudedur& catalogue, const WorksheetOptions& options,
                        bool threeArguments, std::time_t documentTime, RandomSource& random) {
    const PartSource part{.catalogue = &catalogue,
                          .part = {.threeArguments = threeArguments,
                                   .form = options.form,
                                   .problems = options.problemsPerSet,
                                   .instruction = {}}};
    // A span of one element over the local part, which lives until the call returns.
    return MakeWorksheet(std::span(&part, 1), options, documentTime, random);
}

}  // namespace dudedur
