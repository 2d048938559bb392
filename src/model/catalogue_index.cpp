#include "model/catalogue_index.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

namespace dudedur {

CatalogueIndex::CatalogueIndex(const GenerationOptions& options, const std::vector<OperType>& pairs,
                               const SweepProgress& progress)
    : walk_(options, pairs) {
    const size_t cells = walk_.CellCount();
    before_.assign(pairs.size() * (cells + 1), 0);
    // Each pair's first kept problem as (a, b, c); the walk meets a pair's cells in order.
    std::vector<std::optional<std::array<int32_t, 3>>> first(pairs.size());
    walk_.ForEachCell(progress, [&](size_t pair, size_t cell, const CandidateCell& problems) {
        // A cell's count first stands one place after the cell, so that summing in place turns
        // the counts into the counts before each cell.
        before_[TableStart(pair) + cell + 1] = problems.Count();
        if (!first[pair]) first[pair] = {problems.a(), problems.b(), problems.FirstC()};
    });
    for (size_t pair = 0; pair < pairs.size(); ++pair) {
        int32_t* table = before_.data() + TableStart(pair);
        for (size_t k = 1; k <= cells; ++k) table[k] += table[k - 1];
        if (first[pair]) groups_.push_back({pair, table[cells]});
    }
    // The groups stand in the order in which the sweep over (a, b, c, pair, bracket mode) meets
    // their first kept problem: by that problem's (a, b, c), then in the pairs' order.
    std::stable_sort(groups_.begin(), groups_.end(), [&](const Group& x, const Group& y) {
        return *first[x.pair] < *first[y.pair];
    });
}

int64_t CatalogueIndex::ProblemCount() const {
    int64_t count = 0;
    for (const Group& group : groups_) count += group.size;
    return count;
}

DudedurZadanie CatalogueIndex::ProblemAt(int32_t group, int32_t index) const {
    const size_t pair = groups_[group].pair;
    const int32_t* table = before_.data() + TableStart(pair);
    // The cell k with table[k] <= index < table[k + 1]; table[0] is 0.
    const int32_t* const end = table + walk_.CellCount() + 1;
    const size_t cell = static_cast<size_t>(std::upper_bound(table, end, index) - table) - 1;
    return walk_.CellAt(pair, cell).At(index - table[cell]);
}

void CatalogueIndex::VisitProblems(
    int32_t group, const std::function<void(std::span<const DudedurZadanie>)>& visit) const {
    const size_t pair = groups_[group].pair;
    const int32_t* table = before_.data() + TableStart(pair);
    std::vector<DudedurZadanie> run;
    for (size_t cell = 0; cell < walk_.CellCount(); ++cell) {
        if (table[cell + 1] == table[cell]) continue;
        run.clear();
        walk_.CellAt(pair, cell).Visit([&](const DudedurZadanie& problem) {
            run.push_back(problem);
            return true;
        });
        visit(run);
    }
}

size_t CatalogueIndex::TableBytes() const {
    return before_.capacity() * sizeof(int32_t) + groups_.capacity() * sizeof(Group) +
           walk_.Pairs().capacity() * sizeof(OperType);
}

Result<Dudedur> IndexCatalogue(const GenerationOptions& options, const SweepProgress& progress) {
    const std::vector<OperType> pairs = BuildOperationPairs(options);
    if (pairs.empty()) return Status::Refusal(kNoOperationMessage);
    return Dudedur(std::make_shared<const CatalogueIndex>(options, pairs, progress));
}

}  // namespace dudedur
