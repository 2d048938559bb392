#include "worksheet/worksheet.h"

#include "model/catalogue.h"
#include "model/problem_draw.h"
#include "model/random.h"
#include "worksheet/row_form.h"

namespace dudedur {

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
            const RowForm form = DrawRowForm(drawn.problem, options.form, threeArguments, random);
            set.rows.push_back({.problem = drawn.problem,
                                .group = drawn.group,
                                .index = drawn.index,
                                .blank = form.blank,
                                .sign = form.sign,
                                .compared = form.compared});
            zestaw.Add(drawn.group, drawn.index, form.blank);
        }
        catalogue.AddSet(zestaw);
        worksheet.sets.push_back(std::move(set));
    }
    worksheet.repeatsRanOut = draws.RanOut();
    return worksheet;
}

}  // namespace dudedur
