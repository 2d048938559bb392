#include "worksheet/row_redraw.h"

#include <algorithm>
#include <vector>

#include "model/blank_position.h"
#include "model/catalogue.h"
#include "model/problem_draw.h"
#include "model/random.h"

namespace dudedur {
namespace {

// Up to this group size the problems that may come are listed and one is drawn from the list;
// in a larger group the few used ones are skipped by drawing again, which rarely happens.
constexpr int32_t kListedGroupSize = 4096;

// The indexes within `group` of `catalogue` that rows in the repeats scope already show, the
// row being replaced aside.
std::vector<int32_t> UsedInScope(const Worksheet& worksheet, std::span<const PartSource> parts,
                                 const Dudedur* catalogue, int32_t group, int32_t set,
                                 int32_t row) {
    std::vector<int32_t> used;
    const RepeatScope scope = worksheet.options.repeats;
    if (scope == RepeatScope::kAllowed) return used;
    for (int32_t i = 0; i < static_cast<int32_t>(worksheet.sets.size()); ++i) {
        if (scope == RepeatScope::kWithinSet && i != set) continue;
        const std::vector<WorksheetRow>& rows = worksheet.sets[i].rows;
        for (int32_t j = 0; j < static_cast<int32_t>(rows.size()); ++j) {
            if (i == set && j == row) continue;
            if (parts[rows[j].part].catalogue == catalogue && rows[j].group == group) {
                used.push_back(rows[j].index);
            }
        }
    }
    std::sort(used.begin(), used.end());
    return used;
}

// An index of a group of `size` problems other than `current` and not in `used` (sorted), or -1
// when there is none.
int32_t DrawOtherIndex(int32_t size, int32_t current, const std::vector<int32_t>& used,
                       RandomSource& random) {
    auto excluded = [&](int32_t index) {
        return index == current || std::binary_search(used.begin(), used.end(), index);
    };
    if (size <= kListedGroupSize) {
        std::vector<int32_t> open;
        for (int32_t index = 0; index < size; ++index) {
            if (!excluded(index)) open.push_back(index);
        }
        if (open.empty()) return -1;
        return open[random.InRange(0, static_cast<int32_t>(open.size()) - 1)];
    }
    // At most a few hundred of thousands are excluded.
    int32_t index = 0;
    do {
        index = random.InRange(0, size - 1);
    } while (excluded(index));
    return index;
}

}  // namespace

void DrawRowForm(WorksheetRow& row, const WorksheetPart& part, RandomSource& random) {
    BlankPosition drawn = kBlankResult;
    if (part.form == ExerciseForm::kArgument) {
        drawn = part.threeArguments ? random.InRange(1, 3) : random.InRange(2, 3);
    }
    row.blank = UniqueBlank(row.problem, drawn, part.threeArguments);
    row.sign = ComparisonSign::kNone;
    row.compared = 0;
}

bool RedrawRow(Worksheet& worksheet, std::span<const PartSource> parts, int32_t set, int32_t row,
               RandomSource& random) {
    if (set < 0 || set >= static_cast<int32_t>(worksheet.sets.size())) return false;
    std::vector<WorksheetRow>& rows = worksheet.sets[set].rows;
    if (row < 0 || row >= static_cast<int32_t>(rows.size())) return false;
    WorksheetRow& target = rows[row];
    const PartSource& source = parts[target.part];
    const int32_t size = source.catalogue->GroupSize(target.group);

    int32_t index = DrawOtherIndex(
        size, target.index, UsedInScope(worksheet, parts, source.catalogue, target.group, set, row),
        random);
    if (index < 0) {
        // Every other problem of the group is in use: the scope gives way, as it does when a
        // sheet is made.
        index = DrawOtherIndex(size, target.index, {}, random);
        if (index < 0) return false;
        worksheet.repeatsRanOut = true;
    }
    target.index = index;
    target.problem = source.catalogue->ProblemAt(target.group, index);
    DrawRowForm(target, source.part, random);
    return true;
}

}  // namespace dudedur
