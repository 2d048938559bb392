#include "worksheet/worksheet.h"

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

}  // namespace

Worksheet MakeWorksheet(Dudedur& catalogue, const WorksheetOptions& options, bool threeArguments,
                        std::time_t documentTime, RandomSource& random) {
    Worksheet worksheet{.options = options,
                        .threeArguments = threeArguments,
                        .documentTime = documentTime,
                        .sets = {},
                        .repeatsRanOut = false};
    catalogue.ClearSets();
    RepeatGuard draws(options.repeats);
    for (int32_t i = 0; i < options.setCount; ++i) {
        draws.StartSet();
        WorksheetSet set;
        Zestaw zestaw;
        for (int32_t j = 0; j < options.problemsPerSet; ++j) {
            const Dudedur::Drawn drawn = draws.Draw(catalogue, random);
            const BlankPosition blank = UniqueBlank(
                drawn.problem,
                ChooseBlank(random, options.form == ExerciseForm::kArgument, threeArguments),
                threeArguments);
            set.rows.push_back({drawn.problem, drawn.group, drawn.index, blank});
            zestaw.Add(drawn.group, drawn.index, blank);
        }
        catalogue.AddSet(zestaw);
        worksheet.sets.push_back(std::move(set));
    }
    worksheet.repeatsRanOut = draws.RanOut();
    return worksheet;
}

}  // namespace dudedur
